/*
 * Connects the engine's child relief to a form with check boxes, count buttons and one frame per
 * child. The item wraps the engine node, turns its values into fields and holds the children's
 * collection, while the frame binds those fields to controls that it finds by object name.
 * Accepting or cancelling first runs the base frame's step for the relief and then carries the
 * same decision to the children and closes their frames. Two numbers steer this: the count of
 * children when the frame was made tells whether something changed, and the count of saved
 * children tells which ones a cancel removes. Steps that may destroy the item are followed by a
 * test of its alive token before the item is used again.
 */
#include "assistant/ui/asystent_ulga_na_dzieci_frame.h"

#include "app/utils/utils.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace uAsystentUlgaNaDzieciFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TCheckBox;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;
using uAsystentUlgaNaDzieciDzieckoFrame::TUlgaNaDzieciDzieckoAsystentItem;

namespace asystent_ulga_na_dzieci_frame_cpp {

// The check boxes of the frame in the item's field order.
const char* const kPola[13] = {"KwotaDzielonaMiedzyMalzonkow",
                               "PodatnikSposobObliczaniaSamodzielnie",
                               "PodatnikSposobObliczaniaPrzezProgramMiesiace",
                               "PodatnikSposobObliczaniaPrzezProgram",
                               "MalzonekSposobObliczaniaSamodzielnie",
                               "MalzonekSposobObliczaniaPrzezProgramMiesiace",
                               "MalzonekSposobObliczaniaPrzezProgram",
                               "PodatnikDochodMalzonkowWZwiazkuPrzezCalyRok",
                               "PodatnikDochodOsSamotnieWychowujacejDziecko",
                               "PodatnikDochodOsNiePozostajacejWZwiazku",
                               "MalzonekDochodMalzonkowWZwiazkuPrzezCalyRok",
                               "MalzonekDochodOsSamotnieWychowujacejDziecko",
                               "MalzonekDochodOsNiePozostajacejWZwiazku"};

// Gives the object name under which a count button is both created and looked up, so the two sides
// cannot drift apart: 3 gives "Button3", while 11, the open-ended choice, gives
// "ButtonWiecejDzieci".
QString CountButtonName(int Count) {
    return Count == 11 ? QStringLiteral("ButtonWiecejDzieci")
                       : QStringLiteral("Button") + QString::number(Count);
}

} // namespace asystent_ulga_na_dzieci_frame_cpp

// ---------------------------------------------------------------- item

TUlgaNaDzieciAsystentItem::~TUlgaNaDzieciAsystentItem() {
    // The member is cleared before the object is freed, so code that runs during the freeing finds
    // null here and not a half-destroyed item.
    if (UlgaNaDzieciAsystentDodatkowyZwrotItem)
        std::exchange(UlgaNaDzieciAsystentDodatkowyZwrotItem, nullptr)->Free();
}

// Runs again from AssignIntf whenever the item gets another node. The twelve per-person fields are
// made only when the engine returns both the taxpayer's and the spouse's node; the shared check
// box for splitting the amount does not depend on them.
void TUlgaNaDzieciAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    if (!FTopic) return;
    FKwotaDzielonaMiedzyMalzonkow = AddField(FTopic->GetKwotaDzielonaMiedzyMalzonkow());
    TIntfPtr<IUlgaNaDzieciPodatnik> pod = FTopic->GetPodatnik();
    TIntfPtr<IUlgaNaDzieciPodatnik> mal = FTopic->GetMalzonek();
    if (pod && mal) {
        FPodatnikSposobObliczaniaSamodzielnie = AddField(pod->GetSposobObliczaniaSamodzielnie());
        FPodatnikSposobObliczaniaPrzezProgramMiesiace =
            AddField(pod->GetSposobObliczaniaPrzezProgramMiesiace());
        FPodatnikSposobObliczaniaPrzezProgram = AddField(pod->GetSposobObliczaniaPrzezProgram());
        FMalzonekSposobObliczaniaSamodzielnie = AddField(mal->GetSposobObliczaniaSamodzielnie());
        FMalzonekSposobObliczaniaPrzezProgramMiesiace =
            AddField(mal->GetSposobObliczaniaPrzezProgramMiesiace());
        FMalzonekSposobObliczaniaPrzezProgram = AddField(mal->GetSposobObliczaniaPrzezProgram());
        FPodatnikDochodMalzonkowWZwiazkuPrzezCalyRok =
            AddField(pod->GetDochodMalzonkowWZwiazkuPrzezCalyRok());
        FPodatnikDochodOsSamotnieWychowujacejDziecko =
            AddField(pod->GetDochodOsSamotnieWychowujacejDziecko());
        FPodatnikDochodOsNiePozostajacejWZwiazku = AddField(pod->GetDochodOsNiePozostajacejWZwiazku());
        FMalzonekDochodMalzonkowWZwiazkuPrzezCalyRok =
            AddField(mal->GetDochodMalzonkowWZwiazkuPrzezCalyRok());
        FMalzonekDochodOsSamotnieWychowujacejDziecko =
            AddField(mal->GetDochodOsSamotnieWychowujacejDziecko());
        FMalzonekDochodOsNiePozostajacejWZwiazku = AddField(mal->GetDochodOsNiePozostajacejWZwiazku());
        // The spouse's fields are marked as such here, because the same getters serve both persons
        // and the field would not otherwise be told whose value it holds. A field that was not
        // created is skipped.
        for (TAsystentField* f :
             {FMalzonekSposobObliczaniaSamodzielnie, FMalzonekSposobObliczaniaPrzezProgramMiesiace,
              FMalzonekSposobObliczaniaPrzezProgram, FMalzonekDochodMalzonkowWZwiazkuPrzezCalyRok,
              FMalzonekDochodOsSamotnieWychowujacejDziecko, FMalzonekDochodOsNiePozostajacejWZwiazku})
            if (f) f->SetKogo(kdMal);
    }
    // Made once and kept when the fields are rebuilt: AssignIntf points the existing item at the
    // new node, and the destructor frees it.
    if (!UlgaNaDzieciAsystentDodatkowyZwrotItem) {
        UlgaNaDzieciAsystentDodatkowyZwrotItem =
            NewAsystentObject<TUlgaNaDzieciAsystentDodatkowyZwrotItem>(this, FTopic.Get());
        UlgaNaDzieciAsystentDodatkowyZwrotItem->ShowModalForm = true;
    }
}

// The children's collection has to be the first one this item holds, because Dzieci() looks at the
// front of the list and nowhere else. Without a topic, or without children from the engine, no
// collection is made.
void TUlgaNaDzieciAsystentItem::CreateCollections() {
    TAsystentNodeItem::CreateCollections();
    if (TIntfPtr<IUlgaNaDzieciDzieckoCol> dzieci = FTopic ? FTopic->GetDzieci() : nullptr)
        NewAsystentObject<TUlgaNaDzieciDzieckoAsystentCollection>(this, dzieci.Get());
}

// Returns null when there are no collections or the first one is of another type, so callers test
// the result before using it.
TUlgaNaDzieciDzieckoAsystentCollection* TUlgaNaDzieciAsystentItem::Dzieci() const {
    return FAsystentCollections.empty()
               ? nullptr
               : dynamic_cast<TUlgaNaDzieciDzieckoAsystentCollection*>(FAsystentCollections.front());
}

// Moves the item to another engine node while keeping its wrapper objects. The old topic is
// dropped first, so a node that is not a child relief leaves the item without a topic and the
// method ends there.
void TUlgaNaDzieciAsystentItem::AssignIntf(IAsyNode* AAsyNode) {
    FTopic.Reset();
    TIntfPtr<IUlgaNaDzieci> node = AsystentQuery<IUlgaNaDzieci>(AAsyNode);
    if (!node) return;
    // The topic must be set before the fields are rebuilt, since CreateFields makes no relief
    // fields without one. Pointers to the old fields are invalid after this, which is why
    // UpdateFrame binds the controls anew each time.
    FTopic = node;
    DestroyFields();
    CreateFields();
    // The extra refund item and the children's collection are not rebuilt with the fields, so each
    // has to be handed its part of the new node.
    if (UlgaNaDzieciAsystentDodatkowyZwrotItem)
        UlgaNaDzieciAsystentDodatkowyZwrotItem->AssignIntf(node.Get());
    if (TUlgaNaDzieciDzieckoAsystentCollection* c = Dzieci())
        if (TIntfPtr<IUlgaNaDzieciDzieckoCol> dzieci = node->GetDzieci()) c->AssignIntf(dzieci.Get());
    TAsystentTopicItem::AssignIntf(AAsyNode);
}

void TUlgaNaDzieciAsystentItem::RemoveIntf() {
    TAsystentNodeItem::RemoveIntf();
}

void TUlgaNaDzieciAsystentItem::AfterCreateFrame() {
    TAsystentNodeItem::AfterCreateFrame();
    // Counted when the frame is made: asking an open frame again keeps the children added since.
    QWidget* frame = FAsystentFrame ? FAsystentFrame->FrameWidget() : nullptr;
    // The frame pointer remembers for which frame the count was taken. With no frame the
    // comparison is passed over and the count is taken afresh.
    if (frame && frame == FChildsCountFrame) return;
    FChildsCountFrame = frame;
    TUlgaNaDzieciDzieckoAsystentCollection* c = Dzieci();
    FChildsCount = c ? unsigned(c->Count()) : 0;
}

// A different number of children is enough to count as a change, otherwise each child is asked.
// With 2 children when the frame was made and 1 added since, 3 differs from 2 and the answer is
// true without looking at the children.
bool TUlgaNaDzieciAsystentItem::IsChildsModified() {
    TUlgaNaDzieciDzieckoAsystentCollection* c = Dzieci();
    if (!c) return false;
    if (unsigned(c->Count()) != FChildsCount) return true;
    for (TAsystentItem* i : c->AsystentItems())
        if (i->IsModified()) return true;
    return false;
}

// Counts the children that no longer carry the new mark. The result is used as an index limit in
// DeleteNotSavedChilds, so it relies on saved children standing before the unsaved ones in the
// collection.
void TUlgaNaDzieciAsystentItem::SaveChildsCount() {
    int saved = 0;
    if (TUlgaNaDzieciDzieckoAsystentCollection* c = Dzieci())
        for (int i = 0; i < c->Count(); ++i)
            if (!c->Child(i)->IsNew()) ++saved;
    FSavedChildsCount = saved;
}

// Removes the children that stand after the saved ones. With 2 saved out of 5, the indexes 4, 3
// and 2 go and 0 and 1 stay.
void TUlgaNaDzieciAsystentItem::DeleteNotSavedChilds() {
    TUlgaNaDzieciDzieckoAsystentCollection* c = Dzieci();
    if (!c) return;
    // The children kept are the saved ones: a child going here does not lower their number.
    const int saved = FSavedChildsCount;
    // Walking from the end keeps the lower indexes valid while children disappear from the
    // collection.
    for (int i = c->Count() - 1; i >= saved; --i) {
        TUlgaNaDzieciDzieckoAsystentItem* d = c->Child(i);
        // Delete takes the node out of the engine and needs the wrapper alive, so Free comes
        // second.
        d->Delete();
        d->Free();
    }
    // Puts back the number that deleting may have lowered, but never above the children really
    // present: 3 saved with 2 left gives 2.
    FSavedChildsCount = std::min(saved, c->Count());
}

// Keeps the index limit in step when a saved child is deleted. It stops at zero, because a
// negative limit would make DeleteNotSavedChilds ask for children below index 0.
void TUlgaNaDzieciAsystentItem::DecSavedChildsCount() {
    if (FSavedChildsCount > 0) --FSavedChildsCount;
}

// The saved count is renewed with each save, so a later LoadAsText returns to the children present
// at this moment.
void TUlgaNaDzieciAsystentItem::SaveAsText() {
    TAsystentNodeItem::SaveAsText();
    SaveChildsCount();
}

// Unsaved children go before the base class restores the values, so the restoring starts from the
// set of children that was last saved.
void TUlgaNaDzieciAsystentItem::LoadAsText() {
    DeleteNotSavedChilds();
    TAsystentNodeItem::LoadAsText();
}

// Moves the accept and cancel bar to the relief: the children's bars are hidden first, then the
// relief shows its own if it or a child has changed. The sender is not used, so AddChildren can
// pass null. Without an open frame there is no bar to manage.
void TUlgaNaDzieciAsystentItem::OnFieldChanged(TAsystentField*) {
    if (!FAsystentFrame) return;
    if (TUlgaNaDzieciDzieckoAsystentCollection* c = Dzieci())
        for (TAsystentItem* i : c->AsystentItems())
            if (i->AsystentFrame()) i->AsystentFrame()->SetAcceptCancelContentVisible(false);
    FAsystentFrame->SetAcceptCancelContentVisible(IsModified() || IsChildsModified());
}

TAsystentFrameClass TUlgaNaDzieciAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentUlgaNaDzieciFrame>();
}

// The engine makes the node first and the wrapper is built around it. Null comes back when there
// is no engine collection or it gives no node, so no wrapper exists without a node.
TAsystentItem* TUlgaNaDzieciAsystentCollection::CreateNewItem() {
    if (!FTopicCol) return nullptr;
    TIntfPtr<IUlgaNaDzieci> node = FTopicCol->Add();
    if (!node) return nullptr;
    return NewAsystentObject<TUlgaNaDzieciAsystentItem>(this, node.Get(), true);
}

// ---------------------------------------------------------------- frame

TAsystentUlgaNaDzieciFrame::TAsystentUlgaNaDzieciFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    BuildForm();
}

// The children's collection has a frame of its own, which is taken down together with the relief's
// frame. The relief may already be without an item or a collection, hence both tests.
TAsystentUlgaNaDzieciFrame::~TAsystentUlgaNaDzieciFrame() {
    if (TUlgaNaDzieciAsystentItem* u = Ulga())
        if (TUlgaNaDzieciDzieckoAsystentCollection* c = u->Dzieci()) c->DestroyCollectionFrame();
}

// Builds four blocks one under another. Their object names, like those of the controls, are the
// keys by which UpdateFrame, UpdateHeight and the accessors find them later, so renaming one here
// means renaming it there too.
void TAsystentUlgaNaDzieciFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const auto block = [&](const char* Name) {
        auto* w = new QWidget(area);
        w->setObjectName(QLatin1String(Name));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(8, 4, 8, 4);
        l->setSpacing(2);
        main->addWidget(w);
        return w;
    };
    const auto label = [](QWidget* Parent, const QString& Text, const QString& Name) {
        auto* l = new QLabel(Text, Parent);
        l->setObjectName(Name);
        l->setWordWrap(true);
        return l;
    };
    const auto link = [](QWidget* Parent, const char* Name, const QString& Text) {
        auto* l = new OwnLabel(Parent);
        l->setObjectName(QLatin1String(Name));
        l->SetText(Text);
        return l;
    };
    const auto check = [](QWidget* Parent, const char* Name, const QString& Text, int Tag) {
        auto* c = new TCheckBox(Parent);
        c->setObjectName(QLatin1String(Name));
        c->SetCaption(Text);
        // Tags follow the order on the form: 1 for the split box, 2 to 7 for the taxpayer, 8 to 13
        // for the spouse, 14 for the extra refund button and 15 to 25 for the count buttons.
        c->setProperty("Tag", Tag);
        return c;
    };
    // A button in its rectangle with the default background.
    const auto button = [](QWidget* Parent, const QString& Name, const QString& Text, int Tag) {
        auto* r = new TShapeWidget(Parent);
        r->setObjectName(Name + QStringLiteral("Rectangle"));
        SetDefaultBackgroundGradient(r->Shape());
        r->Shape()->Stroke()->SetColor(0xFF808080);
        auto* l = new QHBoxLayout(r);
        l->setContentsMargins(1, 1, 1, 1);
        auto* b = new TSpeedButton(r);
        b->setObjectName(Name);
        b->setText(Text);
        b->setProperty("Tag", Tag);
        // Strong focus lets the button be reached with the Tab key as well as by a click.
        b->setFocusPolicy(Qt::StrongFocus);
        // The button fills its rectangle (it has no size of its own).
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        l->addWidget(b);
        // The width follows the caption with 20 pixels to spare and is at least 30: a digit 7
        // pixels wide would give 27, so the button becomes 30 wide.
        const int w = b->fontMetrics().horizontalAdvance(Text) + 20;
        r->setFixedSize(std::max(w, 30), 26);
        return r;
    };

    QWidget* top = block("UlgaTopLayout");
    {
        auto* v = static_cast<QVBoxLayout*>(top->layout());
        auto* uwaga =
            link(top, "Label2",
                 QStringLiteral("UWAGA: przypadki uniemożliwiające obliczenie ulgi prorodzinnej przez "
                                "program  "));
        v->addWidget(uwaga);
        auto* r = new QHBoxLayout;
        r->setSpacing(6);
        TCheckBox* dziel = check(top, "KwotaDzielonaMiedzyMalzonkow",
                                 QStringLiteral("Wspólną kwotę ulgi dziel pomiędzy małżonków PO POŁOWIE"), 1);
        dziel->SetAutoSize(true);
        r->addWidget(dziel);
        r->addWidget(link(top, "Label1", QStringLiteral("więcej >")));
        r->addStretch(1);
        auto* help = new TSpeedButton(top);
        help->setObjectName(QStringLiteral("HelpButton1"));
        help->setFixedSize(22, 22);
        r->addWidget(help);
        v->addLayout(r);
    }
    QWidget* middle = block("UlgaMiddleLayout");
    {
        auto* v = static_cast<QVBoxLayout*>(middle->layout());
        // Both persons get the same group of controls, the taxpayer first. Only the names, the
        // person heading and the starting tag differ.
        for (int p = 0; p < 2; ++p) {
            const bool pod = p == 0;
            const int tag = pod ? 2 : 8;
            QLabel* osoba = label(middle, pod ? QStringLiteral("Podatnik") : QStringLiteral("Małżonek"),
                                  pod ? QStringLiteral("LabelPodatnik") : QStringLiteral("LabelMalzonek"));
            QFont bold = osoba->font();
            bold.setBold(true);
            osoba->setFont(bold);
            osoba->setWordWrap(false);
            v->addSpacing(4);
            v->addWidget(osoba);
            v->addWidget(label(middle, QStringLiteral("Sposób obliczania ulgi na dzieci"),
                               QStringLiteral("LabelSposob") + (pod ? u'P' : u'M')));
            // The name table holds the three calculation methods of both persons first and then
            // their income conditions, so its index is not the tag. The spouse's first income
            // condition is entry 10 but has tag 8 + 3 = 11.
            const char* const* names = asystent_ulga_na_dzieci_frame_cpp::kPola;
            v->addWidget(check(middle, names[pod ? 1 : 4], QStringLiteral("samodzielnie"), tag));
            v->addWidget(check(middle, names[pod ? 2 : 5],
                               QStringLiteral("przez program na podst. ilości pełnych miesięcy"), tag + 1));
            v->addWidget(check(middle, names[pod ? 3 : 6],
                               QStringLiteral("przez program j.w. oraz wszystkie PIT-y małżonków / opiekunów "
                                              "dołączono do rozliczenia"),
                               tag + 2));
            v->addWidget(label(middle, QStringLiteral("Dodatkowe warunki odliczenia ulgi na jedno dziecko "),
                               QStringLiteral("LabelWarunki") + (pod ? u'P' : u'M')));
            v->addWidget(label(middle, QStringLiteral("Dochód po odliczeniu składek ZUS/KRUS:"),
                               QStringLiteral("LabelDochod") + (pod ? u'P' : u'M')));
            v->addWidget(
                check(middle, names[pod ? 7 : 10],
                      QStringLiteral("\"łączny\" - małżonków będących w związku małż. przez cały rok nie "
                                     "przekracza kwoty 112 tys. zł"),
                      tag + 3));
            v->addWidget(check(middle, names[pod ? 8 : 11],
                               QStringLiteral("os. samotnie wychowującej dziecko nie przekracza 112 tys. zł"),
                               tag + 4));
            v->addWidget(check(middle, names[pod ? 9 : 12],
                               QStringLiteral("os. niebędącej w związku małż., (także przez część roku) nie "
                                              "przekracza kwoty 56 tys. zł"),
                               tag + 5));
        }
    }
    QWidget* przycisk = block("UlgaButtonLayout");
    {
        auto* r = new QHBoxLayout;
        r->addWidget(button(przycisk, QStringLiteral("DodatkowyZwrotButton"),
                            QStringLiteral("Dodatkowy zwrot z tytułu ulgi na dzieci"), 14));
        r->addStretch(1);
        static_cast<QVBoxLayout*>(przycisk->layout())->addLayout(r);
        // The button is looked up by name, so this line has to follow its creation above.
        DodatkowyZwrotButton()->OnClick = [this](QObject*) { DodatkowyZwrotButtonClick(); };
    }
    QWidget* ilosc = block("UlgaIloscDzieciLayout");
    {
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        QLabel* l3 =
            label(ilosc, QStringLiteral("Ilość dzieci do odliczenia ulgi:"), QStringLiteral("Label3"));
        l3->setWordWrap(false);
        r->addWidget(l3);
        for (int n = 1; n <= 11; ++n) {
            r->addWidget(button(ilosc, asystent_ulga_na_dzieci_frame_cpp::CountButtonName(n),
                                n == 11 ? QStringLiteral("więcej dzieci >") : QString::number(n), 14 + n));
            // The number is captured by value, so each button keeps its own count after the loop
            // has ended. The last button adds 11 children at once.
            CountButton(n)->OnClick = [this, n](QObject*) { AddChildren(n); };
        }
        r->addStretch(1);
        static_cast<QVBoxLayout*>(ilosc->layout())->addLayout(r);
    }
}

// The constructor has already built the form, so the labels and the help button can be found by
// name here to receive their texts.
void TAsystentUlgaNaDzieciFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    FormControl<OwnLabel>(QStringLiteral("Label1"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Rodzice, opiekunowie prawni lub rodzice zastępczy pozostający w związku małżeńskim mogą "
            "odliczyć "
            "wspólną kwotę ulgi w dowolnej proporcji przez nich ustalonej. Kwotę odlicza się w częściach "
            "równych, "
            "gdy prawo do ulgi przysługuje również osobie, z którą rodzic nie pozostaje w związku "
            "małżeńskim; w "
            "pozostałych przypadkach całą kwotę odlicza ten z rodziców, u którego dziecko zamieszkuje.\r\n"
            "Zaznaczenie pola oznacza, że program podzieli wspólną kwotę ulgi pomiędzy małżonków po połowie; "
            "pole "
            "niezaznaczone oznacza podział w dowolnej proporcji."));
    FormControl<OwnLabel>(QStringLiteral("Label2"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Program nie obliczy ulgi samodzielnie, gdy:\r\n"
            "- w jednym miesiącu dziecko było pod różnymi formami opieki (kwotę ulgi liczy się wtedy za "
            "dni),\r\n"
            "- opiekę nad dzieckiem sprawowała wspólnie z podatnikiem osoba inna niż małżonek,\r\n"
            "- w rozliczeniu wspólnym małżonków każdy z nich spełnia inny warunek dochodowy,\r\n"
            "- okresy opieki małżonków nad dziećmi były różne - dzieci należy wtedy podać w kolejności, w "
            "jakiej "
            "pojawiły się w rodzinie."));
    AddHelp(FormControl<TSpeedButton>(QStringLiteral("HelpButton1")), uAsystentControls::htPlikiPomocy,
            QStringLiteral("Dodatkowe informacje"), QStringLiteral("PITO.Podatnik.PITO_UlgaNaDzieci.Kwota"));
}

// Null when the frame has no item or an item of another type; the methods that use it have a path
// for that case.
TUlgaNaDzieciAsystentItem* TAsystentUlgaNaDzieciFrame::Ulga() const {
    return dynamic_cast<TUlgaNaDzieciAsystentItem*>(AsystentItem());
}

TSpeedButton* TAsystentUlgaNaDzieciFrame::CountButton(int Count) const {
    return FormControl<TSpeedButton>(asystent_ulga_na_dzieci_frame_cpp::CountButtonName(Count));
}

TSpeedButton* TAsystentUlgaNaDzieciFrame::DodatkowyZwrotButton() const {
    return FormControl<TSpeedButton>(QStringLiteral("DodatkowyZwrotButton"));
}

// Any value other than kdMal leads to the taxpayer's label.
QLabel* TAsystentUlgaNaDzieciFrame::PersonLabel(TKogoDane Kogo) const {
    return FormControl<QLabel>(Kogo == kdMal ? QStringLiteral("LabelMalzonek")
                                             : QStringLiteral("LabelPodatnik"));
}

// Brings the form in line with the item: binds the check boxes, writes the persons' names and
// chooses which blocks show. Without a relief it stops after the base class's update.
void TAsystentUlgaNaDzieciFrame::UpdateFrame() {
    using namespace asystent_ulga_na_dzieci_frame_cpp;
    TAsystentTopicFrame::UpdateFrame();
    TUlgaNaDzieciAsystentItem* u = Ulga();
    if (!u) return;
    // This order must match kPola position by position, because the loop below pairs them by
    // index. Entry 4, for example, is the spouse's own calculation in both; swapping one side
    // alone would write a tick into the wrong field.
    TAsystentField* const pola[13] = {u->FKwotaDzielonaMiedzyMalzonkow,
                                      u->FPodatnikSposobObliczaniaSamodzielnie,
                                      u->FPodatnikSposobObliczaniaPrzezProgramMiesiace,
                                      u->FPodatnikSposobObliczaniaPrzezProgram,
                                      u->FMalzonekSposobObliczaniaSamodzielnie,
                                      u->FMalzonekSposobObliczaniaPrzezProgramMiesiace,
                                      u->FMalzonekSposobObliczaniaPrzezProgram,
                                      u->FPodatnikDochodMalzonkowWZwiazkuPrzezCalyRok,
                                      u->FPodatnikDochodOsSamotnieWychowujacejDziecko,
                                      u->FPodatnikDochodOsNiePozostajacejWZwiazku,
                                      u->FMalzonekDochodMalzonkowWZwiazkuPrzezCalyRok,
                                      u->FMalzonekDochodOsSamotnieWychowujacejDziecko,
                                      u->FMalzonekDochodOsNiePozostajacejWZwiazku};
    for (int i = 0; i < 13; ++i)
        Bind(CheckBox(QLatin1String(kPola[i])), pola[i]);
    // This method runs many times over a frame's life, while the event filters need attaching
    // once. They bring focus changes of the check boxes to eventFilter.
    if (!FHandlersAttached) {
        FHandlersAttached = true;
        for (const char* name : kPola)
            CheckBox(QLatin1String(name))->installEventFilter(this);
    }
    uAsystent::TAsystent* a = u->Asystent();
    // Without an assistant the label shows the role word alone.
    PersonLabel(kdPod)->setText(QStringLiteral("Podatnik") +
                                (a ? a->ImieNazwisko0005710(kdPod, 38) : QString()));
    PersonLabel(kdMal)->setText(QStringLiteral("Małżonek") +
                                (a ? a->ImieNazwisko0005710(kdMal, 38) : QString()));
    TUlgaNaDzieciDzieckoAsystentCollection* dzieci = u->Dzieci();
    // The form has two states. With no children only the block of count buttons shows; once there
    // is a child, that block gives way to the options and the children's collection.
    const bool has = dzieci && dzieci->Count() > 0;
    for (const char* name : {"UlgaTopLayout", "UlgaMiddleLayout", "UlgaButtonLayout"})
        Layout(QLatin1String(name))->setVisible(has);
    Layout(QStringLiteral("UlgaIloscDzieciLayout"))->setVisible(!has);
    if (dzieci) dzieci->SetVisible(has);
    // The height comes last, because it counts just the blocks left showing above.
    UpdateHeight();
}

// Adds up the title bar, the blocks not hidden, the bar if it shows, and the lines. A title bar of
// 24 and one block of 34 without the bar give 24 + 34 + 4 = 62.
void TAsystentUlgaNaDzieciFrame::UpdateHeight() {
    int h = TopBar()->height();
    for (const char* name :
         {"UlgaTopLayout", "UlgaMiddleLayout", "UlgaButtonLayout", "UlgaIloscDzieciLayout"}) {
        QWidget* b = Layout(QLatin1String(name));
        // isHidden reports an explicit hiding, so a block still counts while the frame itself is
        // not on screen yet; isVisible would drop it then.
        if (b->isHidden()) continue;
        QLayout* l = b->layout();
        // Wrapped labels need a width to tell their height. A block that has practically no width
        // yet borrows that of the client area.
        const int w = b->width() > 1 ? b->width() : ClientArea()->width();
        h += l->hasHeightForWidth() ? l->totalHeightForWidth(w) : l->totalSizeHint().height();
    }
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->height();
    // The frame's outline and the dashed line under the title bar.
    h += 4;
    // Setting the height can cause a resize event, which calls this method again; the comparison
    // ends that circle. The minimum is compared too, since the height may already match without
    // having been fixed.
    if (height() != h || minimumHeight() != h) setFixedHeight(h);
}

// The bar is part of the fixed height, so showing or hiding it without a new calculation would cut
// off the content or leave a gap.
void TAsystentUlgaNaDzieciFrame::SetAcceptCancelContentVisible(bool Value) {
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    UpdateHeight();
}

void TAsystentUlgaNaDzieciFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentTopicFrame::resizeEvent(Event);
    // Texts wrapped to another width change the layouts' heights.
    UpdateHeight();
}

// The extra refund button and the count buttons join the controls listed by the base class, in the
// order of the form and whether or not their block shows at the moment.
void TAsystentUlgaNaDzieciFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    ControlList().push_back(DodatkowyZwrotButton());
    for (int n = 1; n <= 11; ++n)
        ControlList().push_back(CountButton(n));
}

// When a check box of the relief gets the focus, the bar passes from the children's frames back to
// the relief, and shows there only if something has changed. The event itself goes on to the base
// class.
bool TAsystentUlgaNaDzieciFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn && dynamic_cast<TCheckBox*>(Watched))
        if (TUlgaNaDzieciAsystentItem* u = Ulga()) {
            if (TUlgaNaDzieciDzieckoAsystentCollection* c = u->Dzieci())
                for (TAsystentItem* i : c->AsystentItems())
                    if (i->AsystentFrame()) i->AsystentFrame()->SetAcceptCancelContentVisible(false);
            SetAcceptCancelContentVisible(u->IsModified() || u->IsChildsModified());
        }
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

// Adds the given number of children to the engine in one call and then makes a wrapper and a frame
// for each. Nothing happens for a count below 1 or without a relief, its node or the assistant.
void TAsystentUlgaNaDzieciFrame::AddChildren(int Count) {
    TUlgaNaDzieciAsystentItem* u = Ulga();
    if (!u || !u->UlgaNaDzieci() || Count < 1) return;
    uAsystent::TAsystent* a = u->Asystent();
    if (!a) return;
    // Taken before any work starts, because refreshing the window may run code that frees the
    // item; the token is tested before the item is used at the end.
    const std::weak_ptr<int> alive = u->AliveToken();
    {
        TBusyCursorScope busy;
        const bool oldFocus = a->LockSetFocusFirstControl;
        const bool oldUpdate = a->LockUpdateControls;
        a->LockSetFocusFirstControl = true;
        a->LockUpdateControls = true;
        // The window's locks and its one refresh come back whatever happens while adding.
        auto restore = qScopeGuard([&] {
            // Each lock is put back before the call it would hold up: the update lock before
            // UpdateControls, the focus lock before SetFocusFirstControl. Old values are restored
            // and not simply cleared, so a lock set by a caller stays in force. The early returns
            // below pass through here too.
            a->LockUpdateControls = oldUpdate;
            a->UpdateControls();
            a->LockSetFocusFirstControl = oldFocus;
            SetFocusFirstControl();
        });
        TIntfPtr<IUlgaNaDzieciDzieckoCol> col = u->UlgaNaDzieci()->GetDzieci();
        if (!col) return;
        const std::vector<TIntfPtr<IUlgaNaDzieciDziecko>> nodes = col->Add(Count);
        TUlgaNaDzieciDzieckoAsystentCollection* dzieci = u->Dzieci();
        if (!dzieci || u->AsystentCollections().front() != dzieci) return;
        // A node for which the collection gives no wrapper is passed over and gets no frame.
        for (const TIntfPtr<IUlgaNaDzieciDziecko>& node : nodes)
            if (TAsystentItem* child = dzieci->AddItemWidthIntf(node.Get())) child->CreateFrame(nullptr);
    }
    // The children made are changes of the relief: its bar offers to accept or cancel them.
    if (!alive.expired()) u->OnFieldChanged(nullptr);
}

// Carries the relief's decision to its children: each one saves or reloads its values, then the
// frames close. If the children's collection has no frame, nothing is done. The update lock holds
// until the last frame is gone.
void TAsystentUlgaNaDzieciFrame::AcceptCancel(bool Save) {
    TUlgaNaDzieciAsystentItem* u = Ulga();
    uAsystent::TAsystent* a = u ? u->Asystent() : nullptr;
    if (!u || !a) return;
    const bool was = a->LockAsystentControlUpdate;
    a->LockAsystentControlUpdate = true;
    auto restore = qScopeGuard([&] { a->LockAsystentControlUpdate = was; });
    TUlgaNaDzieciDzieckoAsystentCollection* c = u->Dzieci();
    if (!c || !c->AsystentBaseCollectionFrame()) return;
    // The list is copied, so both loops go over the same children even if the collection changes
    // meanwhile.
    const std::vector<TAsystentItem*> children = c->AsystentItems();
    for (TAsystentItem* i : children) {
        if (Save) {
            i->SaveAsText();
            if (auto* f = dynamic_cast<TAsystentBaseFrame*>(i->AsystentFrame())) f->SetAccepted(true);
        } else {
            i->LoadAsText();
        }
    }
    // Frames close in a second pass, after every child has saved or reloaded, because the first
    // pass still uses them to mark acceptance.
    for (TAsystentItem* i : children)
        i->DestroyFrame();
    c->DestroyCollectionFrame();
}

// The new marks are cleared before the base class accepts, since SaveChildsCount skips marked
// children. With 2 saved children and 1 added, the count becomes 3; with the mark still set it
// would stay 2, and a later cancel would delete the third.
void TAsystentUlgaNaDzieciFrame::Accept(QObject* Sender) {
    TUlgaNaDzieciAsystentItem* u = Ulga();
    if (!u) {
        TAsystentTopicFrame::Accept(Sender);
        return;
    }
    // Every child is accepted with the relief, also those added one by one: a later cancel keeps them.
    if (TUlgaNaDzieciDzieckoAsystentCollection* c = u->Dzieci())
        for (int i = 0; i < c->Count(); ++i)
            c->Child(i)->ClearIsNew();
    // The base class's step may end the item's life. In that case the method returns without
    // touching it or its children.
    const std::weak_ptr<int> alive = u->AliveToken();
    TAsystentTopicFrame::Accept(Sender);
    if (alive.expired()) return;
    // From now on Cancel restores the last accepted values and no longer removes the whole relief.
    u->IsNew = false;
    AcceptCancel(true);
}

// Chooses between two outcomes: a relief still marked as new is removed, an accepted one returns
// to its saved values and its children follow through AcceptCancel.
void TAsystentUlgaNaDzieciFrame::Cancel(QObject* Sender) {
    TUlgaNaDzieciAsystentItem* u = Ulga();
    if (!u) {
        TAsystentTopicFrame::Cancel(Sender);
        return;
    }
    if (u->IsNew) {
        // A relief never accepted goes entirely, with its children.
        if (uAsystent::TAsystent* a = u->Asystent()) a->KillFocusControl();
        // The engine node goes first and then its wrapper. The method returns at once, because the
        // item no longer exists after Free.
        u->Delete();
        u->Free();
        return;
    }
    const std::weak_ptr<int> alive = u->AliveToken();
    TAsystentTopicFrame::Cancel(Sender);
    if (!alive.expired()) AcceptCancel(false);
}

// Opens the form of the extra refund item that CreateFields prepared; without that item the click
// does nothing.
void TAsystentUlgaNaDzieciFrame::DodatkowyZwrotButtonClick() {
    TUlgaNaDzieciAsystentItem* u = Ulga();
    if (u && u->UlgaNaDzieciAsystentDodatkowyZwrotItem)
        u->UlgaNaDzieciAsystentDodatkowyZwrotItem->CreateFrame(nullptr);
}

// Makes the relief's collection known under its class name and ties it to the engine's collection
// interface.
void RegisterUlgaNaDzieciTopic() {
    RegisterTopicCollection<TUlgaNaDzieciAsystentCollection, IUlgaNaDzieciCol>(
        QStringLiteral("TUlgaNaDzieciAsystentCollection"));
}

} // namespace uAsystentUlgaNaDzieciFrame
