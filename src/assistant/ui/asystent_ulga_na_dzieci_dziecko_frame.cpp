/*
 * Edits one child of the relief: identity data and, for each of two persons, a whole-year mark,
 * twelve months and two amounts. The child item sits in a collection owned by the relief's item
 * and reaches the relief through that chain. Field changes are passed up the same way, and the
 * frame hands Accept and Cancel to the relief's frame instead of saving by itself. When a child's
 * frame shows its accept bar, it first hides those of the relief and the other children, so the
 * bar follows the child being worked on.
 */
#include "assistant/ui/asystent_ulga_na_dzieci_dziecko_frame.h"

#include "assistant/ui/asystent_ulga_na_dzieci_frame.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentUlgaNaDzieciDzieckoFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using OwnLabel = uAsystentControls::TLabel;
using uAsystentUlgaNaDzieciFrame::TAsystentUlgaNaDzieciFrame;
using uAsystentUlgaNaDzieciFrame::TUlgaNaDzieciAsystentItem;

namespace asystent_ulga_na_dzieci_dziecko_frame_cpp {

// Used for captions, with the index starting at 0: month 1 is kRzymskie[0]. The object names carry
// the Arabic number instead.
const char* const kRzymskie[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Gives the prefix of object names, hence the spelling without Polish letters; the visible
// "Małżonek" is written separately. BuildForm and UpdateFrame both compose names with it, so they
// agree: Osoba(1) with "Miesiac" and 3 gives "MalzonekMiesiac3".
QString Osoba(int P) {
    return P == 0 ? QStringLiteral("Podatnik") : QStringLiteral("Malzonek");
}

} // namespace asystent_ulga_na_dzieci_dziecko_frame_cpp

// ---------------------------------------------------------------- item

void TUlgaNaDzieciDzieckoAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    if (!FTopic) return;
    FPesel = AddField(FTopic->GetPesel());
    FImie = AddField(FTopic->GetImie());
    FNazwisko = AddField(FTopic->GetNazwisko());
    FDataUrodzenia = AddField(FTopic->GetDataUrodzenia());
    const TIntfPtr<IUlgaNaDzieciDzieckoPodatnikInfo> persons[2] = {FTopic->GetPodatnik(),
                                                                   FTopic->GetMalzonek()};
    for (int p = 0; p < 2; ++p) {
        const TIntfPtr<IUlgaNaDzieciDzieckoPodatnikInfo>& o = persons[p];
        // A missing person is skipped, and the other one still gets a full set of fields.
        if (!o) continue;
        FOdliczenieCalyRok[p] = AddField(o->GetOdliczenieCalyRok());
        // The node counts months from 1 and the array from 0, so FMiesiac[p][0] is January and m =
        // 11 asks for month 12.
        for (int m = 0; m < 12; ++m)
            FMiesiac[p][m] = AddField(o->GetOdliczenieMiesiac(uint8_t(m + 1)));
        FPrzyslugujacaKwota[p] = AddField(o->GetPrzyslugujacaKwota());
        FppPrzyslugujacaKwota[p] = AddField(o->GetppPrzyslugujacaKwota());
        // The spouse's fields are marked here; the taxpayer's and the child's identity fields keep
        // what they were created with. Single answers can be absent, hence the null tests.
        if (p == 1) {
            for (TAsystentField* f :
                 {FOdliczenieCalyRok[1], FPrzyslugujacaKwota[1], FppPrzyslugujacaKwota[1]})
                if (f) f->SetKogo(kdMal);
            for (TAsystentField* f : FMiesiac[1])
                if (f) f->SetKogo(kdMal);
        }
    }
}

TAsystentFrameClass TUlgaNaDzieciDzieckoAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentUlgaNaDzieciDzieckoFrame>();
}

// Climbs two levels: the child's owner is the collection, and the collection's owner is the
// relief's item. The result is null when a link is missing or the upper owner has another type, so
// callers test it.
TUlgaNaDzieciAsystentItem* TUlgaNaDzieciDzieckoAsystentItem::UlgaItem() const {
    return Owner() ? dynamic_cast<TUlgaNaDzieciAsystentItem*>(Owner()->Owner()) : nullptr;
}

// A child still marked new does not lower the relief's count of saved children. FIsNew and the
// owner chain are read after the base Delete, so this object has to outlast that call.
void TUlgaNaDzieciDzieckoAsystentItem::Delete() {
    TAsystentNodeItem::Delete();
    if (!FIsNew)
        if (TUlgaNaDzieciAsystentItem* u = UlgaItem()) u->DecSavedChildsCount();
}

// Passes the change on to the relief with a null sender, as the changed field is not one of the
// relief's own. The frame is then asked to show its bar, but it still decides for itself in
// SetAcceptCancelContentVisible.
void TUlgaNaDzieciDzieckoAsystentItem::OnFieldChanged(TAsystentField* Sender) {
    TAsystentNodeItem::OnFieldChanged(Sender);
    if (TUlgaNaDzieciAsystentItem* u = UlgaItem()) u->OnFieldChanged(nullptr);
    if (FAsystentFrame && IsModified()) FAsystentFrame->SetAcceptCancelContentVisible(true);
}

// Uses the first of these that is filled in: the PESEL, then the first name with the surname if
// there is one, then the base caption. A surname alone is not enough; with an empty first name the
// base caption is used. Text made of spaces counts as empty, because it is trimmed.
QString TUlgaNaDzieciDzieckoAsystentItem::Caption() {
    const auto text = [](TAsystentField* F) { return F ? F->AsText().trimmed() : QString(); };
    if (const QString pesel = text(FPesel); !pesel.isEmpty()) return pesel;
    const QString imie = text(FImie), nazwisko = text(FNazwisko);
    if (!imie.isEmpty()) return nazwisko.isEmpty() ? imie : imie + QLatin1Char(' ') + nazwisko;
    // The class qualifier is needed: a plain call would reach this class's own TreeItemCaption,
    // which calls Caption again without end.
    return TAsystentNodeItem::TreeItemCaption();
}

QString TUlgaNaDzieciDzieckoAsystentItem::TreeItemCaption() {
    return Caption();
}

// ---------------------------------------------------------------- collection

TUlgaNaDzieciDzieckoAsystentCollection::TUlgaNaDzieciDzieckoAsystentCollection(TAsystentBaseClass* AOwner,
                                                                               IUlgaNaDzieciDzieckoCol* ACol)
    : TAsystentTopicCollection(AOwner, ACol) {
    SetClassName(QStringLiteral("TUlgaNaDzieciDzieckoAsystentCollection"));
}

// The topic collection supplies the node first, and the item is then made around it. Without a
// collection, or when no node comes back, the result is null and no item is made.
TAsystentItem* TUlgaNaDzieciDzieckoAsystentCollection::CreateNewItem() {
    if (!FTopicCol) return nullptr;
    TIntfPtr<IUlgaNaDzieciDziecko> node = FTopicCol->Add();
    if (!node) return nullptr;
    return NewAsystentObject<TUlgaNaDzieciDzieckoAsystentItem>(this, node.Get(), true);
}

// Fetches the item by position, so it counts on CreateItemForNode placing a new item last. An
// empty collection gives null.
TAsystentItem* TUlgaNaDzieciDzieckoAsystentCollection::AddItemWidthIntf(IAsyNode* Node) {
    CreateItemForNode(Node);
    return Count() > 0 ? Item(Count() - 1) : nullptr;
}

// ---------------------------------------------------------------- frame

TAsystentUlgaNaDzieciDzieckoFrame::TAsystentUlgaNaDzieciDzieckoFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner) {
    BuildForm();
}

void TAsystentUlgaNaDzieciDzieckoFrame::BuildForm() {
    using namespace asystent_ulga_na_dzieci_dziecko_frame_cpp;
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(8, 4, 8, 4);
    main->setSpacing(3);
    const auto label = [](QWidget* Parent, const QString& Text, const QString& Name) {
        auto* l = new QLabel(Text, Parent);
        l->setObjectName(Name);
        return l;
    };
    const auto edit = [area](const QString& Name, int Width, int Tag) {
        auto* e = new TEdit(area);
        e->setObjectName(Name);
        e->setFixedSize(Width, 22);
        e->setProperty("Tag", Tag);
        return e;
    };
    const auto check = [area](const QString& Name, const QString& Text, int Tag) {
        auto* c = new TCheckBox(area);
        c->setObjectName(Name);
        c->SetCaption(Text);
        c->setProperty("Tag", Tag);
        return c;
    };

    // The child's data, each caption over its edit.
    auto* dane = new QGridLayout;
    dane->setHorizontalSpacing(8);
    dane->setVerticalSpacing(1);
    const std::tuple<const char*, const char*, const char*, int> boxes[] = {
        {"PESEL", "Label1", "Pesel", 110},
        {"Pierwsze imię", "Label2", "Imie", 130},
        {"Nazwisko", "Label3", "Nazwisko", 150},
        {"Data urodzenia (dzień - miesiąc - rok)", "Label4", "DataUrodzenia", 90}};
    int column = 0;
    // The captions hold Polish letters and are decoded as UTF-8; the object names are plain ASCII,
    // for which Latin-1 is enough. The tag is column + 1, so the four edits get 1 to 4.
    for (auto [caption, captionName, name, width] : boxes) {
        dane->addWidget(label(area, QString::fromUtf8(caption), QLatin1String(captionName)), 0, column);
        dane->addWidget(edit(QLatin1String(name), width, column + 1), 1, column, Qt::AlignLeft);
        ++column;
    }
    // By now column is 4, one past the last box, so an empty column takes the spare width and the
    // edits stay on the left.
    dane->setColumnStretch(column, 1);
    main->addLayout(dane);

    auto* naglowek = new QHBoxLayout;
    naglowek->setSpacing(6);
    QLabel* miesiace =
        label(area, QStringLiteral("Miesiące, za które przysługuje odliczenie"), QStringLiteral("Label5"));
    naglowek->addWidget(miesiace);
    auto* wiecej = new OwnLabel(area);
    wiecej->setObjectName(QStringLiteral("LInfoMiesiace"));
    wiecej->SetText(QStringLiteral("więcej >"));
    naglowek->addWidget(wiecej);
    naglowek->addStretch(1);
    main->addLayout(naglowek);

    // Per person: the label, the whole year or the months, then the two amounts.
    for (int p = 0; p < 2; ++p) {
        // Each person takes 15 tags: one whole-year box, twelve months and two amounts. The
        // taxpayer's base is 5, so the months have 6 to 17 and the amounts 18 and 19. The spouse
        // starts at 5 + 15 = 20 and ends at 34.
        const QString osoba = Osoba(p);
        const int base = 5 + 15 * p;
        // This text is a first value that UpdateFrame rewrites with the person's name. The object
        // name becomes "LabelPodatnik" or "LabelMalzonek", the two that PersonLabel looks for.
        QLabel* person = label(area, p == 0 ? QStringLiteral("Podatnik") : QStringLiteral("Małżonek"),
                               QStringLiteral("Label") + osoba);
        QFont bold = person->font();
        bold.setBold(true);
        person->setFont(bold);
        main->addWidget(person);
        auto* months = new QHBoxLayout;
        months->setSpacing(2);
        months->addWidget(
            check(osoba + QStringLiteral("OdliczenieCalyRok"), QStringLiteral("cały rok albo"), base));
        for (int m = 0; m < 12; ++m)
            months->addWidget(check(osoba + QStringLiteral("Miesiac") + QString::number(m + 1),
                                    QLatin1String(kRzymskie[m]), base + 1 + m));
        months->addStretch(1);
        main->addLayout(months);
        auto* kwoty = new QGridLayout;
        kwoty->setHorizontalSpacing(8);
        kwoty->setVerticalSpacing(1);
        kwoty->addWidget(label(area, QStringLiteral("Przysługujące odliczenie z tytułu ulgi na dzieci"),
                               QStringLiteral("LabelKwota") + osoba),
                         0, 0);
        auto* pp = new OwnLabel(area);
        pp->setObjectName(QStringLiteral("LInfoppKwota") + osoba);
        pp->SetText(QStringLiteral("Kwota z tytułu ulgi na dzieci... więcej > "));
        kwoty->addWidget(pp, 0, 1);
        kwoty->addWidget(edit(osoba + QStringLiteral("PrzyslugujacaKwota"), 120, base + 13), 1, 0,
                         Qt::AlignLeft);
        kwoty->addWidget(edit(osoba + QStringLiteral("ppPrzyslugujacaKwota"), 120, base + 14), 1, 1,
                         Qt::AlignLeft);
        kwoty->setColumnStretch(2, 1);
        main->addLayout(kwoty);
    }
}

void TAsystentUlgaNaDzieciDzieckoFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    const QString pp = QStringLiteral("Kwota z tytułu ulgi na dzieci odliczana przez małżonka / drugiego "
                                      "opiekuna w części przypadającej na "
                                      "opiekę nad podanym dzieckiem w tym samym czasie.");
    // These names are "LInfoppKwota" plus the prefix from Osoba, as composed in BuildForm. The
    // lookup result is used without a test, so the spelling must match.
    for (const char* name : {"LInfoppKwotaPodatnik", "LInfoppKwotaMalzonek"})
        FormControl<OwnLabel>(QLatin1String(name))->SetAdditionalInfoLink(pp);
    FormControl<OwnLabel>(QStringLiteral("LInfoMiesiace"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Miesiące, za które przysługuje odliczenie (w tym niepełne)\r\n(zaznaczyć właściwe kwadraty)"));
    // The value history of the child's data, shared with the same data elsewhere.
    Edit(QStringLiteral("Pesel"))->SetDictionarySymbol(QStringLiteral("nip,pesel,nip_pesel"));
    Edit(QStringLiteral("Imie"))->SetDictionarySymbol(QStringLiteral("imie1"));
    Edit(QStringLiteral("Nazwisko"))->SetDictionarySymbol(QStringLiteral("nazwisko"));
    Edit(QStringLiteral("DataUrodzenia"))->SetDictionarySymbol(QStringLiteral("data_ur"));
    // A PESEL number has eleven digits.
    Edit(QStringLiteral("Pesel"))->SetDrawMaxLength(11);
    Edit(QStringLiteral("Pesel"))->SetPesel(true);
}

TUlgaNaDzieciDzieckoAsystentItem* TAsystentUlgaNaDzieciDzieckoFrame::Dziecko() const {
    return dynamic_cast<TUlgaNaDzieciDzieckoAsystentItem*>(AsystentItem());
}

// Null when there is no child, no relief item, or no frame of the expected type on the relief.
// Accept and Cancel do nothing in that case.
TAsystentUlgaNaDzieciFrame* TAsystentUlgaNaDzieciDzieckoFrame::UlgaFrame() const {
    TUlgaNaDzieciDzieckoAsystentItem* d = Dziecko();
    TUlgaNaDzieciAsystentItem* u = d ? d->UlgaItem() : nullptr;
    return u ? dynamic_cast<TAsystentUlgaNaDzieciFrame*>(u->AsystentFrame()) : nullptr;
}

QLabel* TAsystentUlgaNaDzieciDzieckoFrame::PersonLabel(TKogoDane Kogo) const {
    return FormControl<QLabel>(Kogo == kdMal ? QStringLiteral("LabelMalzonek")
                                             : QStringLiteral("LabelPodatnik"));
}

// Prepared to run repeatedly: the person labels are written whole and the handlers are attached
// once. The closing loop walks a copy of the frame list, so a change to the list itself during the
// calls does not disturb it, and leaves this frame out.
void TAsystentUlgaNaDzieciDzieckoFrame::UpdateFrame() {
    using namespace asystent_ulga_na_dzieci_dziecko_frame_cpp;
    TAsystentTopicFrame::UpdateFrame();
    TUlgaNaDzieciDzieckoAsystentItem* d = Dziecko();
    if (!d) return;
    Bind(Edit(QStringLiteral("Pesel")), d->FPesel);
    Bind(Edit(QStringLiteral("Imie")), d->FImie);
    Bind(Edit(QStringLiteral("Nazwisko")), d->FNazwisko);
    Bind(Edit(QStringLiteral("DataUrodzenia")), d->FDataUrodzenia);
    for (int p = 0; p < 2; ++p) {
        const QString osoba = Osoba(p);
        Bind(CheckBox(osoba + QStringLiteral("OdliczenieCalyRok")), d->FOdliczenieCalyRok[p]);
        for (int m = 0; m < 12; ++m)
            Bind(CheckBox(osoba + QStringLiteral("Miesiac") + QString::number(m + 1)), d->FMiesiac[p][m]);
        Bind(Edit(osoba + QStringLiteral("PrzyslugujacaKwota")), d->FPrzyslugujacaKwota[p]);
        Bind(Edit(osoba + QStringLiteral("ppPrzyslugujacaKwota")), d->FppPrzyslugujacaKwota[p]);
    }
    uAsystent::TAsystent* a = d->Asystent();
    // Starts from the bare word on each update, so names do not pile up. Without a TAsystent the
    // word stands alone.
    PersonLabel(kdPod)->setText(QStringLiteral("Podatnik") +
                                (a ? a->ImieNazwisko0005710(kdPod, 28) : QString()));
    PersonLabel(kdMal)->setText(QStringLiteral("Małżonek") +
                                (a ? a->ImieNazwisko0005710(kdMal, 28) : QString()));
    // Keeps later updates from attaching the handlers again. Edits report through the focus filter
    // and checkboxes through OnChange, and both lead to ShowOwnBarWhenAnyShows. The flag is not
    // set until a child item is present, as the method returns earlier without one.
    if (!FHandlersAttached) {
        FHandlersAttached = true;
        for (QWidget* w : ClientArea()->findChildren<QWidget*>()) {
            if (dynamic_cast<TEdit*>(w)) w->installEventFilter(this);
            if (auto* c = dynamic_cast<TCheckBox*>(w))
                c->OnChange = [this](QObject*) { ShowOwnBarWhenAnyShows(); };
        }
    }
    // The keyboard goes through the relief and all its children in one order.
    if (a)
        for (IAsystentFrame* f : std::vector<IAsystentFrame*>(a->AsystentFrameList))
            if (auto* b = dynamic_cast<TAsystentBaseFrame*>(f); b && b != this) b->ResetControlList();
}

// Merely listens: the event goes on to the base class in either case, so the edit's normal focus
// handling is not cut off here.
bool TAsystentUlgaNaDzieciDzieckoFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn && dynamic_cast<TEdit*>(Watched)) ShowOwnBarWhenAnyShows();
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

// Takes over a bar that another frame is showing; it does not open the first one. If no frame
// shows a bar nothing happens, so stepping into an unchanged form stays quiet. The search ends at
// the first frame found with a visible bar.
void TAsystentUlgaNaDzieciDzieckoFrame::ShowOwnBarWhenAnyShows() {
    TAsystentItem* item = AsystentItem();
    uAsystent::TAsystent* a = item ? item->Asystent() : nullptr;
    if (!a) return;
    for (IAsystentFrame* f : a->AsystentFrameList)
        if (f->AcceptCancelContentVisible()) {
            if (f != this) SetAcceptCancelContentVisible(true);
            return;
        }
}

// Hiding, or showing without a child item, goes straight to the base class. That also keeps the
// calls between children from looping, since they pass false.
void TAsystentUlgaNaDzieciDzieckoFrame::SetAcceptCancelContentVisible(bool Value) {
    TUlgaNaDzieciDzieckoAsystentItem* d = Dziecko();
    if (!Value || !d) {
        TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
        return;
    }
    TUlgaNaDzieciAsystentItem* u = d->UlgaItem();
    const bool ulgaModified = u && (u->IsModified() || u->IsChildsModified());
    // Refuses the bar when there is nothing to accept: the child is not new, the relief and its
    // children are unmodified, and no control has changed. One of the three is enough to go on, so
    // a new child can show it before a value is entered.
    if (!d->IsNew() && !ulgaModified && !d->IsControlModified()) return;
    // The relief's bar and those of the other children are hidden before this one is shown, which
    // leaves a single bar among them.
    if (u && u->AsystentFrame()) u->AsystentFrame()->SetAcceptCancelContentVisible(false);
    if (TUlgaNaDzieciDzieckoAsystentCollection* c = u ? u->Dzieci() : nullptr)
        for (TAsystentItem* i : c->AsystentItems())
            if (i != d && i->AsystentFrame()) i->AsystentFrame()->SetAcceptCancelContentVisible(false);
    TAsystentTopicFrame::SetAcceptCancelContentVisible(true);
}

// Accepts the whole relief, not this child alone. The new mark is cleared first, so the relief's
// Accept already finds the child no longer new. Without a relief frame the method returns early
// and the mark stays.
void TAsystentUlgaNaDzieciDzieckoFrame::Accept(QObject*) {
    TUlgaNaDzieciDzieckoAsystentItem* d = Dziecko();
    TAsystentUlgaNaDzieciFrame* ulga = UlgaFrame();
    if (!d || !ulga) return;
    d->ClearIsNew();
    ulga->Accept(nullptr);
}

// Hands the cancel to the relief's frame, so it is not limited to this child. The child's new mark
// is not touched here.
void TAsystentUlgaNaDzieciDzieckoFrame::Cancel(QObject*) {
    if (TAsystentUlgaNaDzieciFrame* ulga = UlgaFrame()) ulga->Cancel(nullptr);
}

} // namespace uAsystentUlgaNaDzieciDzieckoFrame
