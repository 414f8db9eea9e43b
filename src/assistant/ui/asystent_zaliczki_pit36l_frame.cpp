/*
 * Shows and edits the advances of the PIT-36L for one person, either as a page of the assistant or
 * in a modal window cut down to chosen sections. The item wraps the engine node and turns its
 * values into fields; the frame creates its controls under fixed object names and ties them to
 * those fields by the same names. BuildForm therefore has to run before AfterConstruction, which
 * puts the sections into expanders, and UpdateFrame binds the fields last. The modal window works
 * on a temporary item over the same engine node as the person's own item.
 */
#include "assistant/ui/asystent_zaliczki_pit36l_frame.h"

#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_tree.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace asystent_zaliczki_pit36l_frame_cpp {

using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using OwnLabel = uAsystentControls::TLabel;

// Serves months and quarters alike, always with the number less one as the index: month 9 is entry
// 8, "IX", and quarter 3 is entry 2, "III".
const char* const kRzymskie[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
// One identifier for every art. 30g link of the form: the labels LInfo9, LInfo11 and LInfo12 and
// the links inside the question Label11.
const QString kArt30g = QStringLiteral("{8D933DE5-4206-43EE-9CDD-DD368ED876A4}");

// Whether the engine's collection holds a node of the interface TNode for the person.
template <class TNode, class TCol> bool HasNodeOf(const TIntfPtr<TCol>& Col, TKogoDane Kogo) {
    // A missing collection counts as having no node, so the caller need not test for it.
    if (!Col) return false;
    // Items that do not offer TNode, or that belong to the other person, are passed over; the
    // first match ends the search.
    for (int i = 0; i < Col->GetItemCount(); ++i)
        if (TIntfPtr<TNode> n = AsystentQuery<TNode>(Col->GetItem(i).Get()); n && n->GetKogo() == Kogo)
            return true;
    return false;
}

// The column head of a month: the quarter's last month names its quarter too.
QString MiesiacText(int Miesiac) {
    // Miesiac has to be 1 to 12, since it indexes the table unchecked.
    QString s = QLatin1String(kRzymskie[Miesiac - 1]);
    // Month 6 divides by 3 and takes entry 6 / 3 - 1 = 1, which gives "VI / II kwartał"; month 4
    // stays plain "IV".
    if (Miesiac % 3 == 0) s += QStringLiteral(" / %1 kwartał").arg(QLatin1String(kRzymskie[Miesiac / 3 - 1]));
    return s;
}

// The name of a month's edit: Roman ("ZaliczkiArt44ust1III") or two-digit ("NaleznPodatekArt30g03").
QString MiesiacName(const char* Prefix, int Miesiac, bool Rzymski) {
    // BuildForm names the edits with this and UpdateFrame finds them with it, so prefix and style
    // must agree in both places. Month 3 ends in "III" with Rzymski and in "03" without it.
    return QLatin1String(Prefix) + (Rzymski ? QLatin1String(kRzymskie[Miesiac - 1])
                                            : QStringLiteral("%1").arg(Miesiac, 2, 10, QLatin1Char('0')));
}

} // namespace asystent_zaliczki_pit36l_frame_cpp

namespace uAsystentZaliczkiPIT36LFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentZaliczkiArt44ust1bFrame;
using namespace asystent_zaliczki_pit36l_frame_cpp;

namespace {
// An engine field that is null yields a null pointer, not an empty TAsystentField, so users of the
// rows must expect null members.
TAsystentField* NewField(TAsystentItem* Item, IAsyField* Field) {
    return Field ? NewAsystentObject<TAsystentField>(Item, Field) : nullptr;
}
// Lets the rows pass the engine's smart pointers directly. The cast to IAsyField* selects the
// overload above, where null is handled.
template <class T> TAsystentField* NewField(TAsystentItem* Item, const TIntfPtr<T>& Field) {
    return NewField(Item, static_cast<IAsyField*>(Field.Get()));
}
} // namespace

// ---------------------------------------------------------------- rows

void TZaliczkiZrodloBase::CreateFields(IZaliczkiZrodloBase* Node) {
    // Cleared before the test, so a call with a null node also drops the pointers left by an
    // earlier call.
    Przychod = Koszty = Dochod = Strata = nullptr;
    if (!Node) return;
    Przychod = NewField(AsystentZaliczkiPIT36LItem, Node->GetPrzychod());
    Koszty = NewField(AsystentZaliczkiPIT36LItem, Node->GetKoszty());
    Dochod = NewField(AsystentZaliczkiPIT36LItem, Node->GetDochod());
    Strata = NewField(AsystentZaliczkiPIT36LItem, Node->GetStrata());
}

// The common four values come from the base; the advance needs the wider interface
// IZaliczkiZrodlo, asked of the same node. When the node does not offer it, Zaliczka stays null
// and the other fields keep their values.
void TZaliczkiZrodlo::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodloBase::CreateFields(Node);
    Zaliczka = nullptr;
    if (TIntfPtr<IZaliczkiZrodlo> n = AsystentQuery<IZaliczkiZrodlo>(Node))
        Zaliczka = NewField(AsystentZaliczkiPIT36LItem, n->GetZaliczka());
}

// Same pattern as TZaliczkiZrodlo, but the advance comes from IZaliczkiDGLiniowka and lands in a
// member of another name, which UpdateFrame binds to the edit ZaliczkaNaleznaDG.
void TZaliczkiDGLiniowka::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodloBase::CreateFields(Node);
    ZaliczkaNaleznaDG = nullptr;
    if (TIntfPtr<IZaliczkiDGLiniowka> n = AsystentQuery<IZaliczkiDGLiniowka>(Node))
        ZaliczkaNaleznaDG = NewField(AsystentZaliczkiPIT36LItem, n->GetZaliczkaNalezna());
}

// ---------------------------------------------------------------- item and collection

TAsystentZaliczkiPIT36LItem::TAsystentZaliczkiPIT36LItem(TAsystentBaseClass* AOwner, IZaliczkiPIT36L* ANode)
    : TAsystentNodeItem(AOwner, ANode), DzialGosp(std::make_unique<TZaliczkiDGLiniowka>(this)),
      DSPR(std::make_unique<TZaliczkiZrodlo>(this)) {}

TAsystentZaliczkiPIT36LItem::~TAsystentZaliczkiPIT36LItem() = default;

// Can be run again: all pointers are reset first and then filled from the engine node. The one-off
// values and the monthly arrays belong to the item itself, while the two income sources are
// delegated to the row objects made in the constructor.
void TAsystentZaliczkiPIT36LItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Fills all slots with null, including slot 0, which no month uses and which therefore stays
    // null.
    for (TMiesiace* m : {&PodatekArt44ust1b, &OdsetkiArt22eUst1, &ZaliczkiArt44ust1, &NaleznPodatekArt30gM,
                         &ZaplaconPodatekArt30gM, &ZaplaconZalArt44Ust1Pkt1M})
        m->fill(nullptr);
    ZaliczkiArt44ust1Razem = NaleznPodatekArt30gMRazem = ZaplaconPodatekArt30gMRazem =
        ZaplaconZalArt44Ust1Pkt1Razem = ZaliczkiWplacone = ZaplaconPodatekArt30gCzyRowneTak =
            ZaplaconPodatekArt30gCzyRowneNie = ZaplaconZalArt44Ust1CzyRowneTak =
                ZaplaconZalArt44Ust1CzyRowneNie = nullptr;
    // Without an engine node the rows have to be cleared too, or they would keep pointers from an
    // earlier run; everything else is already null here.
    if (!FTopic) {
        DzialGosp->CreateFields(nullptr);
        DSPR->CreateFields(nullptr);
        return;
    }
    // The rows use the raw pointer only during the call and do not store it, so the item's own
    // node remains the one lasting reference.
    DzialGosp->CreateFields(FTopic->GetDzialGosp().Get());
    DSPR->CreateFields(FTopic->GetDSPR().Get());
    // Reads months 1 to 12 into the slots of the same number, so slot 5 is May. Get is called with
    // the engine's month type, converted from the plain number.
    const auto months = [&](TMiesiace& Fields, auto Get) {
        for (int m = 1; m <= 12; ++m)
            Fields[size_t(m)] = AddField(Get(TMiesiac(m)));
    };
    months(ZaliczkiArt44ust1, [&](TMiesiac m) { return FTopic->GetZaliczkiArt44ust1(m); });
    ZaliczkiArt44ust1Razem = AddField(FTopic->GetZaliczkiArt44ust1Razem());
    months(NaleznPodatekArt30gM, [&](TMiesiac m) { return FTopic->GetNaleznPodatekArt30gM(m); });
    NaleznPodatekArt30gMRazem = AddField(FTopic->GetNaleznPodatekArt30gRazem());
    ZaplaconPodatekArt30gCzyRowneTak = AddField(FTopic->GetZaplaconPodatekArt30gCzyRowneTak());
    ZaplaconPodatekArt30gCzyRowneNie = AddField(FTopic->GetZaplaconPodatekArt30gCzyRowneNie());
    months(ZaplaconPodatekArt30gM, [&](TMiesiac m) { return FTopic->GetZaplaconPodatekArt30gM(m); });
    ZaplaconPodatekArt30gMRazem = AddField(FTopic->GetZaplaconPodatekArt30gRazem());
    ZaplaconZalArt44Ust1CzyRowneTak = AddField(FTopic->GetZaplaconZalArt44Ust1CzyRowneTak());
    ZaplaconZalArt44Ust1CzyRowneNie = AddField(FTopic->GetZaplaconZalArt44Ust1CzyRowneNie());
    months(ZaplaconZalArt44Ust1Pkt1M, [&](TMiesiac m) { return FTopic->GetZaplaconZalArt44Ust1Pkt1M(m); });
    ZaplaconZalArt44Ust1Pkt1Razem = AddField(FTopic->GetZaplaconZalArt44Ust1Pkt1Razem());
    ZaliczkiWplacone = AddField(FTopic->GetZaliczkiWplacone());
    months(PodatekArt44ust1b, [&](TMiesiac m) { return FTopic->GetPodatekArt44ust1b(m); });
    months(OdsetkiArt22eUst1, [&](TMiesiac m) { return FTopic->GetOdsetkiArt22eUst1(m); });
}

TAsystentFrameClass TAsystentZaliczkiPIT36LItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentZaliczkiPIT36LFrame>();
}

// The modal copy gets a short title; the item in the tree keeps the one of its base class.
QString TAsystentZaliczkiPIT36LItem::Caption() {
    return ShowModalForm ? QStringLiteral("Zaliczki") : TAsystentNodeItem::Caption();
}

// Finds the person's own item, makes a temporary second item over its engine node and opens that
// one as a window. What is edited there goes to the same node as on the normal page. When a step
// on the way finds nothing, the call returns silently and no window appears.
void TAsystentZaliczkiPIT36LItem::ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                                            const TZaliczkiPIT36LShowModalTypes& Types) {
    if (!AsystentItem) return;
    uAsystent::TAsystent* a = AsystentItem->Asystent();
    if (!a) return;
    // A value being typed is committed first.
    a->KillFocusControl();
    // Both tests are needed: the list a->Zaliczki can hold collections of other kinds, and the
    // taxpayer and the spouse are told apart by MenuKogo.
    TAsystentZaliczkiPIT36LCollection* col = nullptr;
    for (TAsystentCollection* c : a->Zaliczki)
        if (auto* z = dynamic_cast<TAsystentZaliczkiPIT36LCollection*>(c); z && z->MenuKogo() == Kogo) {
            col = z;
            break;
        }
    if (!col) return;
    // The first item is taken if there is one; an empty collection gets a new item only while
    // MaxCount allows it. With a count of 0 and a limit of 1 an item is added, with a limit of 0
    // the result is null. An added item is not removed afterwards.
    TAsystentItem* item = col->Count() > 0                 ? col->Item(0)
                          : col->Count() < col->MaxCount() ? col->AddItem()
                                                           : nullptr;
    // The cast of a null item gives null as well, so this one test covers no item, an item of
    // another class and an item without an engine node.
    auto* own = dynamic_cast<TAsystentZaliczkiPIT36LItem*>(item);
    if (!own || !own->Topic()) return;
    TAsystentTree* tree = a->AsystentTree;
    // The tree stays locked from before the temporary item exists until after it is freed: the
    // guards run in reverse order, so release comes first and unlock second, on every way out. The
    // tree may be absent, hence both tests.
    if (tree) tree->SetLockUpdate(true);
    auto unlock = qScopeGuard([tree] {
        if (tree) tree->SetLockUpdate(false);
    });
    // Owned by the calling item, not by the person's collection, so the collection's count does
    // not change.
    auto* temporary = NewAsystentObject<TAsystentZaliczkiPIT36LItem>(AsystentItem, own->Topic());
    auto release = qScopeGuard([temporary] { temporary->Free(); });
    // The flag and the set of sections must be in place before CreateFrame, because the frame's
    // first UpdateFrame reads both to decide what it shows. Later changes to the set would have no
    // effect on that frame.
    temporary->ShowModalForm = true;
    temporary->FZaliczkiPIT36LShowModalTypes = Types;
    temporary->CreateFrame(nullptr);
}

// The static is built on the first call and lives on, so the returned reference stays valid for
// callers that keep it.
const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TAsystentZaliczkiPIT36LCollection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zaliczki - PIT-36L podatnika"),
        QStringLiteral("Zaliczki - PIT-36L małżonka"),
        QStringLiteral("38AEF2C9838744F880DEC4760F86B8E2"),
        QStringLiteral("5BA1A8EFD59B4AA5B04155EAC372CA31"),
        zaliczki_pit36L,
        QStringLiteral("\"Zaliczki PIT-36L\"")};
    return info;
}

// ---------------------------------------------------------------- frame

TAsystentZaliczkiPIT36LFrame::TAsystentZaliczkiPIT36LFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    // The controls have to exist before AfterConstruction, which looks them up by name and uses
    // several of them at once.
    BuildForm();
}

// Creates all controls in code. Their object names are the only link to the rest of the frame:
// AfterConstruction and UpdateFrame look them up by text, so a name changed here has to be changed
// there too, and the compiler will not notice a mismatch.
void TAsystentZaliczkiPIT36LFrame::BuildForm() {
    QWidget* area = ClientArea();
    // Receives no widgets in this method; the sections are only children of the area until
    // AfterConstruction hands them to CreateSectionExpander.
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const auto layout = [&](const char* Name) {
        auto* w = new QWidget(area);
        w->setObjectName(QLatin1String(Name));
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(8, 4, 8, 6);
        v->setSpacing(4);
        // Hidden until the section's expander takes charge of it.
        w->hide();
        return w;
    };
    const auto label = [](QWidget* Parent, const QString& Text, const char* Name = nullptr) {
        auto* l = new QLabel(Text, Parent);
        l->setWordWrap(true);
        if (Name) l->setObjectName(QLatin1String(Name));
        return l;
    };
    const auto link = [](QWidget* Parent, const char* Name, const QString& Text) {
        auto* l = new OwnLabel(Parent);
        l->setObjectName(QLatin1String(Name));
        l->SetText(Text);
        return l;
    };
    const auto edit = [](QWidget* Parent, const QString& Name, int Width = 88) {
        auto* e = new TEdit(Parent);
        e->setObjectName(Name);
        e->setFixedSize(Width, 22);
        return e;
    };
    const auto check = [](QWidget* Parent, const char* Name, const QString& Text) {
        auto* c = new TCheckBox(Parent);
        c->setObjectName(QLatin1String(Name));
        c->SetCaption(Text);
        return c;
    };
    // A text with its legal basis beside it.
    const auto basis = [&](QWidget* Parent, const QString& Text, const char* Link, const QString& LinkText) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(label(Parent, Text), 1);
        h->addWidget(link(Parent, Link, LinkText), 0, Qt::AlignTop);
        // QLayout offers no public addLayout, hence the cast. It is unchecked, so Parent must have
        // a QVBoxLayout, as the widgets made by layout and part do.
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(h);
    };
    // Twelve months in two rows of six, each under its head, and the sum after them when there is one.
    const auto grid = [&](QWidget* Parent, const char* Name, const char* Prefix, bool Rzymski,
                          const char* Razem) {
        auto* w = new QWidget(Parent);
        if (Name) w->setObjectName(QLatin1String(Name));
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(2);
        for (int m = 1; m <= 12; ++m) {
            // Each row of months takes two grid rows, the head and the edit below it. Month 8
            // gives 7 / 6 * 2 = 2 and 7 % 6 = 1: head in row 2, edit in row 3, second column.
            const int row = (m - 1) / 6 * 2, col = (m - 1) % 6;
            QLabel* head = label(w, MiesiacText(m));
            // label turns wrapping on; a head such as "XII / IV kwartał" is to stay on one line.
            head->setWordWrap(false);
            head->setAlignment(Qt::AlignCenter);
            g->addWidget(head, row, col);
            g->addWidget(edit(w, MiesiacName(Prefix, m, Rzymski)), row + 1, col);
        }
        // The months fill grid rows 0 to 3, so the sum goes to row 4 across all six columns. A
        // null Razem leaves that row out.
        if (Razem) {
            auto* h = new QHBoxLayout;
            h->addStretch(1);
            h->addWidget(label(w, QStringLiteral("Razem:")));
            h->addWidget(edit(w, QLatin1String(Razem), 120));
            g->addLayout(h, 4, 0, 1, 6);
        }
        Parent->layout()->addWidget(w);
        return w;
    };
    const auto rows = [&](QWidget* Parent, std::initializer_list<std::pair<const char*, const char*>> Rows) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setColumnStretch(0, 1);
        int r = 0;
        for (auto [text, name] : Rows) {
            // The captions hold Polish letters as UTF-8 and would be garbled if read as Latin-1;
            // the control names are plain ASCII, so Latin-1 is enough for them.
            g->addWidget(label(Parent, QString::fromUtf8(text)), r, 0);
            g->addWidget(edit(Parent, QLatin1String(name), 130), r, 1);
            ++r;
        }
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(g);
    };
    // Returns the question's label so that the caller can adjust it further, as is done for the
    // links in Label11.
    const auto takNie = [&](QWidget* Parent, const char* Name, const QString& Question, const char* Tak,
                            const char* Nie) {
        auto* h = new QHBoxLayout;
        QLabel* q = label(Parent, Question, Name);
        h->addWidget(q, 1);
        h->addWidget(check(Parent, Tak, QStringLiteral("Tak")), 0, Qt::AlignTop);
        h->addWidget(check(Parent, Nie, QStringLiteral("Nie")), 0, Qt::AlignTop);
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(h);
        return q;
    };

    QWidget* dg = layout("LDzialalnoscGospodarcza");
    rows(dg, {{"Przychód", "DGPrzychod"},
              {"Koszty uzyskania przychodu", "DGKoszty"},
              {"Dochód", "DGDochod"},
              {"Strata", "DGStrata"},
              {"Należna zaliczka", "ZaliczkaNaleznaDG"}});
    QWidget* dspr = layout("LDSPR");
    rows(dspr, {{"Przychód", "DSPRPrzychod"},
                {"Koszty uzyskania przychodu", "DSPRKoszty"},
                {"Dochód", "DSPRDochod"},
                {"Strata", "DSPRStrata"},
                {"Zaliczka", "DSPRZaliczka"}});

    QWidget* zal = layout("LZaliczkiArt44ust1");
    {
        auto* top = new QHBoxLayout;
        top->addStretch(1);
        // Its explanatory text is attached in AfterConstruction.
        top->addWidget(link(zal, "Label10", QStringLiteral("więcej >")));
        static_cast<QVBoxLayout*>(zal->layout())->addLayout(top);
        const auto part = [&](const char* Name) {
            auto* w = new QWidget(zal);
            w->setObjectName(QLatin1String(Name));
            auto* v = new QVBoxLayout(w);
            v->setContentsMargins(0, 2, 0, 2);
            v->setSpacing(2);
            zal->layout()->addWidget(w);
            return w;
        };
        QWidget* l1 = part("Layout1");
        basis(l1, QStringLiteral("Zaliczki należne, o których mowa w"), "LInfo8",
              QStringLiteral("art. 44 ust. 1 pkt 1 ustawy"));
        grid(l1, nullptr, "ZaliczkiArt44ust1", true, "ZaliczkiArt44ust1Razem");
        QWidget* l2 = part("Layout2");
        basis(l2, QStringLiteral("Należny podatek, o którym mowa w"), "LInfo9",
              QStringLiteral("art. 30g ustawy"));
        // These edits have no "M" before the number ("NaleznPodatekArt30g03"), unlike the paid
        // ones below ("ZaplaconPodatekArt30gM03"). UpdateFrame repeats the same difference.
        grid(l2, nullptr, "NaleznPodatekArt30g", false, "NaleznPodatekArt30gRazem");
        QWidget* l3 = part("Layout3");
        QLabel* l11 = takNie(
            l3, "Label11",
            QStringLiteral("Czy w całym roku podatkowym kwoty miesięczne / kwartalne ZAPŁACONYCH podatków, o "
                           "których mowa w <a href=dwda>art. 30g ustawy</a> równe były NALEŻNYM podatkom, o "
                           "którym mowa w <a href=dwda>art. 30g ustawy</a>?"),
            "ZaplaconPodatekArt30gCzyRowneTak", "ZaplaconPodatekArt30gCzyRowneNie");
        // The question's links open the legal basis.
        l11->setTextFormat(Qt::RichText);
        // Makes only the links react to the mouse; the text cannot be selected.
        l11->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The href in the text is a mere placeholder: the handler ignores it and opens the same
        // legal basis for both links. Passing this as context ends the connection together with
        // the frame.
        connect(l11, &QLabel::linkActivated, this, [] { ShowArt30gLegalBasis(); });
        basis(l3, QStringLiteral("Zapłacony podatek, o którym mowa w"), "LInfo11",
              QStringLiteral("art. 30g ustawy"));
        grid(l3, nullptr, "ZaplaconPodatekArt30gM", false, "ZaplaconPodatekArt30gMRazem");
        QWidget* l4 = part("Layout4");
        takNie(l4, "Label15",
               QStringLiteral(
                   "Czy w całym roku podatkowym kwoty miesięczne / kwartalne ZAPŁACONYCH zaliczek równe były "
                   "NALEŻNYM zaliczkom?"),
               "ZaplaconZalArt44Ust1CzyRowneTak", "ZaplaconZalArt44Ust1CzyRowneNie");
        basis(l4, QStringLiteral("Zapłacone zaliczki, w tym podatek, o którym mowa w"), "LInfo12",
              QStringLiteral("art. 30g ustawy"));
        grid(l4, nullptr, "ZaplaconZalArt44Ust1M", false, "ZaplaconZalArt44Ust1MRazem");
    }

    QWidget* suma = layout("LSumaZaliczek");
    {
        auto* h = new QHBoxLayout;
        // The %s stands in the label until the first UpdateFrame, since the person is not known
        // while the form is being built.
        h->addWidget(label(suma, QStringLiteral("Suma wpłat dokonanych przez %s"), "Label110"), 1);
        h->addWidget(edit(suma, QStringLiteral("SumaWplaconychZaliczek"), 130));
        static_cast<QVBoxLayout*>(suma->layout())->addLayout(h);
    }
    QWidget* ryczalt = layout("LPodatekArt44ust1b");
    basis(ryczalt, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w"), "LInfo6",
          QStringLiteral("art. 44 ust. 1b ustawy"));
    // This table and the one for interest have no sum, so null is passed for it.
    grid(ryczalt, nullptr, "PodatekArt44ust1b", true, nullptr);
    QWidget* odsetki = layout("LOdsetkiArt22eUst1");
    basis(odsetki, QStringLiteral("Odsetki naliczone zgodnie z"), "LInfo7",
          QStringLiteral("art. 22e ust. 1 pkt 4 i ust. 2 ustawy"));
    grid(odsetki, nullptr, "OdsetkiArt22eUst1", true, nullptr);
}

// Has to give null for a name that is not an edit, since UpdateFrame uses that to tell edits from
// check boxes.
uAsystentControls::TEdit* TAsystentZaliczkiPIT36LFrame::Edit(const QString& Name) const {
    return FormControl<uAsystentControls::TEdit>(Name);
}
uAsystentControls::TCheckBox* TAsystentZaliczkiPIT36LFrame::CheckBox(const QString& Name) const {
    return FormControl<uAsystentControls::TCheckBox>(Name);
}
uAsystentControls::TLabel* TAsystentZaliczkiPIT36LFrame::Label(const QString& Name) const {
    return FormControl<uAsystentControls::TLabel>(Name);
}
QLabel* TAsystentZaliczkiPIT36LFrame::PlainLabel(const QString& Name) const {
    return ClientArea()->findChild<QLabel*>(Name);
}
// Used again by UpdateFrame after the sections have been put into expanders, so they must remain
// somewhere below the client area and keep their names.
QWidget* TAsystentZaliczkiPIT36LFrame::Layout(const QString& Name) const {
    return ClientArea()->findChild<QWidget*>(Name);
}

// Needs nothing from the frame, which lets the link handler call it without capturing anything.
// The controller lives just for this call.
void TAsystentZaliczkiPIT36LFrame::ShowArt30gLegalBasis() {
    uAsystentControls::THelpController help(nullptr, uAsystentControls::htPodstawaPrawna);
    help.Caption = QStringLiteral("Podstawa prawna");
    help.Analytic = kArt30g;
    help.Event(nullptr);
}

// Wraps the hidden sections in expanders and attaches the legal references. No field is touched
// yet; all that depends on the item's values or person waits for UpdateFrame, and the flags set
// here make its one-off parts run.
void TAsystentZaliczkiPIT36LFrame::AfterConstruction() {
    FFirstUpdate = FFirstUpdateModal = true;
    FShowModalActive = false;
    FDzialalnoscGospodarczaExpander =
        CreateSectionExpander(this, QStringLiteral("Pozarolnicza działalność gospodarcza"),
                              Layout(QStringLiteral("LDzialalnoscGospodarcza")));
    FDSPRExpander = CreateSectionExpander(this, QStringLiteral("Działy specjalne produkcji rolnej"),
                                          Layout(QStringLiteral("LDSPR")));
    FZaliczkiArt44ust1Expander =
        CreateSectionExpander(this, QStringLiteral("Zaliczki z działalności gospodarczej oraz podatek ..."),
                              Layout(QStringLiteral("LZaliczkiArt44ust1")));
    // The title carries the same %s as Label110 and is completed at the same moment.
    FSumaWplaconychZaliczek = CreateSectionExpander(this, QStringLiteral("Suma wpłat dokonanych przez %s"),
                                                    Layout(QStringLiteral("LSumaZaliczek")));
    FPodatekArt44ust1bExpander =
        CreateSectionExpander(this, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w ..."),
                              Layout(QStringLiteral("LPodatekArt44ust1b")));
    FOdsetkiArt22eUst1Expander =
        CreateSectionExpander(this, QStringLiteral("Odsetki naliczone zgodnie z ..."),
                              Layout(QStringLiteral("LOdsetkiArt22eUst1")));
    AddPodstawaPrawna(Label(QStringLiteral("LInfo6")),
                      QStringLiteral("{4907F8C8-B3F9-4882-BBC1-186EC9AE61AB}"));
    AddPodstawaPrawna(Label(QStringLiteral("LInfo7")),
                      QStringLiteral("{306E2402-E7D9-448E-8FB8-C8A173570CF2}"));
    AddPodstawaPrawna(Label(QStringLiteral("LInfo8")),
                      QStringLiteral("{E8AF7707-053B-44C9-A6A4-523A65025AAF}"));
    for (const char* name : {"LInfo9", "LInfo11", "LInfo12"})
        AddPodstawaPrawna(Label(QLatin1String(name)), kArt30g);
    Label(QStringLiteral("Label10"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Pozycje dotyczące należnych zaliczek oraz zapłaconych zaliczek wypełniają również podatnicy, o "
            "których mowa w <a href=\"{4D9E818C-2405-46EA-8928-053CC4E11E61}\">art. 44 ust. 14 ustawy</a>."));
    // Comes before the change to Label11, so that the attribute set below is the last word on that
    // label.
    TAsystentTopicFrame::AfterConstruction();
    // The art. 30g question keeps its links clickable.
    PlainLabel(QStringLiteral("Label11"))->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// Records whether the engine has a node of each income source for the person of this item. The
// answer only influences which sections start expanded, and both flags are false when the engine
// cannot be reached.
void TAsystentZaliczkiPIT36LFrame::CheckSourceModules() {
    FDzialalnoscGospodarczaExists = FDSPRExists = false;
    IAsystent* root =
        AsystentItem() && AsystentItem()->Asystent() ? AsystentItem()->Asystent()->AsystentIntf() : nullptr;
    if (!root) return;
    const TKogoDane kogo = ItemKogo();
    FDzialalnoscGospodarczaExists = HasNodeOf<IDzialGospZasadyOgolne>(root->GetDGZasadyOgolne(), kogo);
    FDSPRExists = HasNodeOf<IDzialySpecjalneProdukcjiRolnej>(root->GetDzialySpecjalneProdukcjiRolnej(), kogo);
}

// Runs repeatedly. Each run binds all controls to the item's current fields, because CreateFields
// may have replaced them; texts, expansion and visibility are settled only once.
void TAsystentZaliczkiPIT36LFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentZaliczkiPIT36LItem*>(AsystentItem());
    if (!item) return;
    // The bar at the top belongs to the normal page and is left out of the modal window.
    TopBar()->setVisible(!item->ShowModalForm);
    // Takes the name of an edit or a check box, so the list below can treat both alike. A null
    // field is passed on too, which happens for all of them when the item has no engine node.
    const auto bind = [this](const QString& Name, TAsystentField* Field) {
        if (auto* e = Edit(Name))
            Bind(e, Field);
        else
            Bind(CheckBox(Name), Field);
    };
    bind(QStringLiteral("DGPrzychod"), item->DzialGosp->Przychod);
    bind(QStringLiteral("DGKoszty"), item->DzialGosp->Koszty);
    bind(QStringLiteral("DGDochod"), item->DzialGosp->Dochod);
    bind(QStringLiteral("DGStrata"), item->DzialGosp->Strata);
    bind(QStringLiteral("ZaliczkaNaleznaDG"), item->DzialGosp->ZaliczkaNaleznaDG);
    bind(QStringLiteral("DSPRPrzychod"), item->DSPR->Przychod);
    bind(QStringLiteral("DSPRKoszty"), item->DSPR->Koszty);
    bind(QStringLiteral("DSPRDochod"), item->DSPR->Dochod);
    bind(QStringLiteral("DSPRStrata"), item->DSPR->Strata);
    bind(QStringLiteral("DSPRZaliczka"), item->DSPR->Zaliczka);
    // The last argument must match the style given to grid in BuildForm: Roman for three of the
    // tables, two digits for the other three.
    for (int m = 1; m <= 12; ++m) {
        const auto i = size_t(m);
        bind(MiesiacName("ZaliczkiArt44ust1", m, true), item->ZaliczkiArt44ust1[i]);
        bind(MiesiacName("NaleznPodatekArt30g", m, false), item->NaleznPodatekArt30gM[i]);
        bind(MiesiacName("ZaplaconPodatekArt30gM", m, false), item->ZaplaconPodatekArt30gM[i]);
        bind(MiesiacName("ZaplaconZalArt44Ust1M", m, false), item->ZaplaconZalArt44Ust1Pkt1M[i]);
        bind(MiesiacName("PodatekArt44ust1b", m, true), item->PodatekArt44ust1b[i]);
        bind(MiesiacName("OdsetkiArt22eUst1", m, true), item->OdsetkiArt22eUst1[i]);
    }
    bind(QStringLiteral("ZaliczkiArt44ust1Razem"), item->ZaliczkiArt44ust1Razem);
    bind(QStringLiteral("NaleznPodatekArt30gRazem"), item->NaleznPodatekArt30gMRazem);
    bind(QStringLiteral("ZaplaconPodatekArt30gMRazem"), item->ZaplaconPodatekArt30gMRazem);
    bind(QStringLiteral("ZaplaconZalArt44Ust1MRazem"), item->ZaplaconZalArt44Ust1Pkt1Razem);
    bind(QStringLiteral("SumaWplaconychZaliczek"), item->ZaliczkiWplacone);
    bind(QStringLiteral("ZaplaconPodatekArt30gCzyRowneTak"), item->ZaplaconPodatekArt30gCzyRowneTak);
    bind(QStringLiteral("ZaplaconPodatekArt30gCzyRowneNie"), item->ZaplaconPodatekArt30gCzyRowneNie);
    bind(QStringLiteral("ZaplaconZalArt44Ust1CzyRowneTak"), item->ZaplaconZalArt44Ust1CzyRowneTak);
    bind(QStringLiteral("ZaplaconZalArt44Ust1CzyRowneNie"), item->ZaplaconZalArt44Ust1CzyRowneNie);
    bool height = false;
    // The sections are decided once per frame; later runs only rebind.
    if (FFirstUpdate) {
        // Cleared before the work starts, so an update set off from within this block does not
        // enter it again.
        FFirstUpdate = false;
        CheckSourceModules();
        // Any person other than kdMal is worded as the taxpayer.
        const QString osoba = ItemKogo() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
        QLabel* l110 = PlainLabel(QStringLiteral("Label110"));
        l110->setText(l110->text().replace(QStringLiteral("%s"), osoba));
        FSumaWplaconychZaliczek->SetText(
            FSumaWplaconychZaliczek->Text().trimmed().replace(QStringLiteral("%s"), osoba));
        if (item->ShowModalForm) {
            // The modal item's fields repeat those of the person's own item, which has the same
            // engine node, so their messages are kept out of the main list.
            for (TAsystentField* f : item->AsystentFields())
                f->IsMessageVisibleInMainList = false;
        } else {
            // Looks at edits only: a section in which just a Tak or Nie box is ticked does not
            // count as filled. It reads the controls, so the binding above has to come first.
            const auto filled = [](QWidget* Section) {
                std::vector<QWidget*> controls;
                for (QWidget* w : Section->findChildren<QWidget*>())
                    if (dynamic_cast<uAsystentControls::TEdit*>(w)) controls.push_back(w);
                return uAsystentControls::AnyControlFilled(controls);
            };
            // Opens for either income source even while its own edits are empty, because advances
            // are expected where there is such income.
            FZaliczkiArt44ust1Expander->SetIsExpanded(FDzialalnoscGospodarczaExists || FDSPRExists ||
                                                      filled(Layout(QStringLiteral("LZaliczkiArt44ust1"))));
            FOdsetkiArt22eUst1Expander->SetIsExpanded(filled(Layout(QStringLiteral("LOdsetkiArt22eUst1"))));
            FPodatekArt44ust1bExpander->SetIsExpanded(filled(Layout(QStringLiteral("LPodatekArt44ust1b"))));
            FDSPRExpander->SetIsExpanded(FDSPRExists || filled(Layout(QStringLiteral("LDSPR"))));
            FDzialalnoscGospodarczaExpander->SetIsExpanded(
                FDzialalnoscGospodarczaExists || filled(Layout(QStringLiteral("LDzialalnoscGospodarcza"))));
            // The sum follows the others: one expanded section is enough to open it. A person with
            // a DSPR node and no amounts gets that section, the advances and the sum expanded.
            bool open = false;
            for (auto* e : {FZaliczkiArt44ust1Expander, FOdsetkiArt22eUst1Expander,
                            FPodatekArt44ust1bExpander, FDSPRExpander, FDzialalnoscGospodarczaExpander})
                open = open || e->IsExpanded();
            FSumaWplaconychZaliczek->SetIsExpanded(open || filled(Layout(QStringLiteral("LSumaZaliczek"))));
            height = true;
        }
    }
    // On a modal frame's first update both one-off blocks run: the one above completes the texts,
    // this one picks the sections.
    if (item->ShowModalForm && FFirstUpdateModal) {
        FFirstUpdateModal = false;
        const auto section = [&](uAsystentControls::TAsystentExpander* E, TZaliczkiPIT36LShowModalType T) {
            if (item->FZaliczkiPIT36LShowModalTypes.contains(T)) {
                FShowModalActive = true;
                ShowModalSection(E);
            } else {
                SetSectionVisible(E, false);
            }
        };
        // The second arguments are values of TZaliczkiPIT36LShowModalType, not the item's members
        // that bear the same names.
        section(FDzialalnoscGospodarczaExpander, DzialGosp);
        section(FDSPRExpander, DSPR);
        section(FPodatekArt44ust1bExpander, PodatekArt44ust1b);
        section(FOdsetkiArt22eUst1Expander, OdsetkiArt22eUst1);
        section(FZaliczkiArt44ust1Expander, ZaliczkiArt44ust1);
        // The sum accompanies any section that was asked for. With Types holding just DSPR, that
        // section and the sum are shown and four are hidden; with an empty set all six are hidden.
        if (FShowModalActive)
            ShowModalSection(FSumaWplaconychZaliczek);
        else
            SetSectionVisible(FSumaWplaconychZaliczek, false);
        height = true;
    }
    // Done only after sections were expanded or hidden; a run that merely rebinds leaves the
    // height alone.
    if (height) UpdateFrameHeight(this, nullptr);
}

// The base class has to fill the list first. The numbers then start at 0 and follow the list's
// order, so they are valid only for the list as it was last filled.
void TAsystentZaliczkiPIT36LFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    // Every control takes its place in the list as its number, whatever it had.
    for (size_t i = 0; i < ControlList().size(); ++i)
        SetControlTag(ControlList()[i], int(i));
}

// Ties the collection class to the engine's collection interface IZaliczkiPIT36LCol; the text
// passed along repeats the class name and has to follow it when the class is renamed.
void RegisterZaliczkiPIT36LTopic() {
    RegisterTopicCollection<TAsystentZaliczkiPIT36LCollection, IZaliczkiPIT36LCol>(
        QStringLiteral("TAsystentZaliczkiPIT36LCollection"));
}

} // namespace uAsystentZaliczkiPIT36LFrame
