/*
 * Lets the user describe a farming branch kept with books: the form of taxation, the form of
 * activity, the branch's data and its amounts. The item wraps the engine's answers in fields,
 * UpdateFrame binds them to the named controls made by BuildForm, and UpdateFormKind shows the
 * blocks that match the ticked boxes. AfterConstruction makes the glow animations and has to run
 * before Accept, which starts them when a choice is lacking and otherwise lets the base class
 * accept. The taxpayer's share of a partnership and the amounts of an individual activity are two
 * sets of fields over the same answers.
 */
#include "assistant/ui/asystent_dspr_frame.h"

#include "assistant/ui/asystent_zaliczki_pit36l_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace uAsystentDzialySpecjalneProdukcjiRolnejFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;

// ---------------------------------------------------------------- item and collection

void TAsystentDzialySpecjalneProdukcjiRolnejItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // All pointers are cleared before the topic is checked, so an item without a topic is left
    // with nulls and not with fields of an earlier call.
    FormaOpodatSkala = FormaOpodatLiniowka = DzialalnoscJednoosobowa = DzialalnoscSpolka = nullptr;
    MiejsceProwadzenia = RodzajDzialalnosci = Numer = Rozmiar = Udzial = nullptr;
    Przychod = Koszty = DochodStrata = PrzychodSpolki = PrzychodSpolkiPodatnik = KosztySpolki = nullptr;
    KosztySpolkiPodatnik = DochodStrataSpolki = DochodStrataSpolkiPodatnik = nullptr;
    IDzialySpecjalneProdukcjiRolnej* n = FTopic.Get();
    if (!n) return;
    FormaOpodatSkala = AddField(n->GetFormaOpodatSkala());
    FormaOpodatLiniowka = AddField(n->GetFormaOpodatLiniowka());
    // Ticking the spouse's linear tax first asks whether the spouse has died.
    if (FormaOpodatLiniowka) FormaOpodatLiniowka->Przelacznik0005927b = true;
    DzialalnoscJednoosobowa = AddField(n->GetDzialalnoscJednoosobowa());
    DzialalnoscSpolka = AddField(n->GetDzialalnoscSpolka());
    MiejsceProwadzenia = AddField(n->GetMiejsceProwadzenia());
    RodzajDzialalnosci = AddField(n->GetRodzaj());
    Numer = AddField(n->GetNumer());
    Rozmiar = AddField(n->GetRozmiar());
    Udzial = AddField(n->GetUdzial());
    Przychod = AddField(n->GetPrzychod());
    Koszty = AddField(n->GetKoszty());
    DochodStrata = AddField(n->GetDochodStrata());
    PrzychodSpolki = AddField(n->GetPrzychodSpolki());
    // Takes the same GetPrzychod answer as Przychod above, and costs and income are paired in the
    // same way below. Each form of activity thus has its own field, whose messages can be switched
    // separately, while the amount is stored once.
    PrzychodSpolkiPodatnik = AddField(n->GetPrzychod());
    KosztySpolki = AddField(n->GetKosztySpolki());
    KosztySpolkiPodatnik = AddField(n->GetKoszty());
    DochodStrataSpolki = AddField(n->GetDochodStrataSpolki());
    DochodStrataSpolkiPodatnik = AddField(n->GetDochodStrata());
}

TAsystentFrameClass TAsystentDzialySpecjalneProdukcjiRolnejItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDzialySpecjalneProdukcjiRolnejFrame>();
}

void TAsystentDzialySpecjalneProdukcjiRolnejItem::UpdateControls() {
    // A field that does not exist counts as not ticked.
    const auto value = [](TAsystentField* F) { return F && F->AsVariant().toBool(); };
    const bool spolka = value(DzialalnoscSpolka);
    // The three partnership totals are in neither list, so their messages are not switched here.
    // With only DzialalnoscSpolka ticked, PrzychodSpolkiPodatnik reports messages and Przychod
    // does not, although both stand for one answer; with both boxes ticked, both report.
    for (TAsystentField* f : {DochodStrataSpolkiPodatnik, PrzychodSpolkiPodatnik, KosztySpolkiPodatnik})
        if (f) f->SetEnabledMessages(spolka);
    const bool jednoosobowa = value(DzialalnoscJednoosobowa);
    for (TAsystentField* f : {Przychod, Koszty, DochodStrata})
        if (f) f->SetEnabledMessages(jednoosobowa);
    // A call made while the base update is still running stops here. It has already refreshed the
    // message switches above, but it does not enter the base class again, which could otherwise
    // recurse without end.
    if (FUpdate) return;
    FUpdate = true;
    // The guard clears the flag however the method is left, by an exception as well; a flag left
    // set would block all later base updates of this item.
    const auto clear = qScopeGuard([this] { FUpdate = false; });
    TAsystentNodeItem::UpdateControls();
}

QString TAsystentDzialySpecjalneProdukcjiRolnejCollection::Caption() {
    // ItemCaption appends the name suffix to this text, so it has no space at the end, unlike the
    // menu path.
    return PerKogo(FKogo, QStringLiteral("Działy specjalne produkcji rolnej z księgami podatnika"),
                   QStringLiteral("Działy specjalne produkcji rolnej z księgami małżonka"));
}

QString TAsystentDzialySpecjalneProdukcjiRolnejCollection::GUID() {
    // The taxpayer's identifier comes first and the spouse's second, as in Caption.
    return PerKogo(FKogo, QStringLiteral("8E64E6BE8F5D44C6B350487A55B485AC"),
                   QStringLiteral("D4035403DED540519A8CA439C4D1C426"));
}

// ---------------------------------------------------------------- frame

TAsystentDzialySpecjalneProdukcjiRolnejFrame::TAsystentDzialySpecjalneProdukcjiRolnejFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

// Builds the controls from top to bottom and then connects the buttons. The names given here are
// the only link to the rest of the class: UpdateFrame, UpdateFormKind, HeightBlocks,
// ButtonRectangles and FillControlList all look controls up by them.
void TAsystentDzialySpecjalneProdukcjiRolnejFrame::BuildForm() {
    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const auto bold = [](QLabel* L) {
        // The label's font can only be read in place, so a copy is changed and set back; size and
        // family stay as they were.
        QFont f = L->font();
        f.setBold(true);
        L->setFont(f);
        return L;
    };
    // A caption over its edit.
    const auto over = [](QWidget* Parent, const QString& Caption, QWidget* Edit) {
        auto* c = new QVBoxLayout;
        c->setSpacing(1);
        c->addWidget(NewLabel(Parent, Caption));
        c->addWidget(Edit);
        return c;
    };

    QWidget* topText = NewBlock(main, "LayoutTopText");
    NewRow(topText)->addWidget(bold(NewLabel(topText, QStringLiteral("Działy specjalne produkcji rolnej"))));

    QWidget* top = NewBlock(main, "TopLayout");
    // TopLayout only holds Layout3 and Layout2, which are blocks themselves, so its own margins
    // are removed to keep them from adding to the inner ones.
    top->layout()->setContentsMargins(0, 0, 0, 0);
    // The cast, like those for Layout2 and SpolkaLayout below, relies on NewBlock giving each
    // block a QVBoxLayout.
    auto* topColumn = static_cast<QVBoxLayout*>(top->layout());
    QWidget* layout3 = NewBlock(topColumn, "Layout3");
    {
        NewRow(layout3)->addWidget(bold(NewLabel(layout3, QStringLiteral("Forma opodatkowania"))));
        QHBoxLayout* formy = NewRow(layout3);
        formy->addWidget(NewCheckBox(layout3, "SkalaCheckBox", QStringLiteral("Skala podatkowa"), 0));
        formy->addSpacing(16);
        formy->addWidget(NewCheckBox(layout3, "LiniowkaCheckBox", QStringLiteral("Podatek liniowy"), 1));
        formy->addStretch(1);
        NewRow(layout3)->addWidget(
            bold(NewLabel(layout3, QStringLiteral("Forma działalności gospodarczej"))));
        QHBoxLayout* dzial = NewRow(layout3);
        dzial->addWidget(NewCheckBox(layout3, "DGCheckbox", QStringLiteral("Indywidualna"), 2));
        dzial->addSpacing(16);
        TCheckBox* spolka = NewCheckBox(layout3, "SpolkaCheckbox",
                                        QStringLiteral("Wspólnie z innym podatnikiem(-kami) lub w formie "
                                                       "spółki niebędącej osobą prawną"),
                                        3);
        // The stretch gives this long caption the rest of the row.
        dzial->addWidget(spolka, 1);
    }
    QWidget* layout2 = NewBlock(topColumn, "Layout2");
    {
        auto* r = new QHBoxLayout;
        r->setSpacing(12);
        static_cast<QVBoxLayout*>(layout2->layout())->addLayout(r);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(3);
        TEdit* miejsce = NewEdit(layout2, "MiejsceProwadzenia", 4);
        miejsce->setFixedWidth(272);
        // The address and the kind of production span both columns, while the number and the size
        // below take one each.
        g->addLayout(over(layout2, QStringLiteral("Miejsce prowadzenia działu (adres)"), miejsce), 0, 0, 1,
                     2);
        TEdit* rodzaj = NewEdit(layout2, "RodzajDzialalnosci", 5);
        rodzaj->setFixedWidth(272);
        g->addLayout(over(layout2, QStringLiteral("Rodzaj produkcji"), rodzaj), 1, 0, 1, 2);
        g->addLayout(over(layout2, QStringLiteral("Numer działu"), NewEdit(layout2, "Numer", 6)), 2, 0);
        g->addLayout(over(layout2, QStringLiteral("Rozmiar"), NewEdit(layout2, "Rozmiar", 7)), 2, 1);
        auto* udzial = new QVBoxLayout;
        udzial->setSpacing(1);
        // Label12, Label13 and the Udzial edit are named because UpdateFormKind shows them for a
        // partnership only. The other captions in this block are not looked up and have no name.
        udzial->addWidget(NewLabel(layout2, QStringLiteral("Udział podatnika"), "Label12"));
        auto* u = new QHBoxLayout;
        u->setSpacing(3);
        TEdit* udzialEdit = NewEdit(layout2, "Udzial", 8);
        udzialEdit->setFixedWidth(80);
        u->addWidget(udzialEdit);
        u->addWidget(NewLabel(layout2, QStringLiteral("%"), "Label13"));
        u->addStretch(1);
        udzial->addLayout(u);
        g->addLayout(udzial, 3, 0);
        r->addLayout(g);
        r->addStretch(1);
        auto* przyciski = new QVBoxLayout;
        przyciski->setSpacing(4);
        // The three buttons are children of Layout2, so they disappear with it whatever their own
        // visibility is.
        przyciski->addWidget(NewSkladkiButton(layout2, "RectangleSkladki", "SpeedButton5", 20), 0,
                             Qt::AlignRight);
        przyciski->addWidget(NewRectangleButton(layout2, "RectangleZaliczkiSkala", "SpeedButton1",
                                                QStringLiteral("Zaliczki"), 18),
                             0, Qt::AlignRight);
        przyciski->addWidget(NewRectangleButton(layout2, "RectangleZaliczkiLiniowka", "SpeedButton2",
                                                QStringLiteral("Zaliczki"), 19),
                             0, Qt::AlignRight);
        przyciski->addStretch(1);
        r->addLayout(przyciski);
    }
    QWidget* dg = NewBlock(main, "DGLayout");
    {
        QHBoxLayout* r = NewRow(dg);
        r->setSpacing(12);
        r->addLayout(over(dg, QStringLiteral("Przychód"), NewEdit(dg, "DGPrzychod", 9)));
        r->addLayout(over(dg, QStringLiteral("Koszty uzyskania przychodu"), NewEdit(dg, "DGKoszty", 10)));
        r->addLayout(over(dg, QStringLiteral("Dochód / strata"), NewEdit(dg, "DGDochodStrata", 11)));
        r->addStretch(1);
    }
    QWidget* spolka = NewBlock(main, "SpolkaLayout");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(3);
        static_cast<QVBoxLayout*>(spolka->layout())->addLayout(g);
        // One entry for each column of the partnership block: the heading, the caption and name of
        // the total, and the name of the taxpayer's share. Tag goes to the total and Tag + 1 to
        // the share, giving 12 and 13, 14 and 15, 16 and 17, so the tags must step by two and stay
        // below the 18 used by the first advances button.
        const struct {
            const char* Caption;
            const char* Razem;
            const char* Laczny;
            int Tag;
            const char* Podatnika;
        } wiersze[] = {
            {"Przychód", "łączny", "SpolkaPrzychod", 12, "SpolkaPrzychodPodanik"},
            {"Koszty uzyskania przychodu", "łączne", "SpolkaKoszty", 14, "SpolkaKosztyPodatnik"},
            {"Dochód / strata", "łączny(-na)", "SpolkaDochodStrata", 16, "SpolkaDochodStrataPodatnik"},
        };
        int col = 0;
        for (const auto& w : wiersze) {
            // The table holds plain char strings with Polish letters, which have to be decoded as
            // UTF-8.
            g->addWidget(NewLabel(spolka, QString::fromUtf8(w.Caption)), 0, col);
            g->addLayout(over(spolka, QString::fromUtf8(w.Razem), NewEdit(spolka, w.Laczny, w.Tag)), 1, col);
            g->addLayout(over(spolka, QStringLiteral("podatnika"), NewEdit(spolka, w.Podatnika, w.Tag + 1)),
                         2, col);
            ++col;
        }
        // The entries fill columns 0 to 2; the empty column 3 takes the spare width and keeps them
        // to the left. A fourth entry would need this index moved.
        g->setColumnStretch(3, 1);
    }
    main->addStretch(1);

    // Connected last, since the buttons are found by name and must already exist.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { SpeedButton1Click(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton2")), &QAbstractButton::clicked, this,
            [this] { SpeedButton2Click(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton5")), &QAbstractButton::clicked, this,
            [this] { SpeedButton5Click(); });
}

std::vector<QWidget*> TAsystentDzialySpecjalneProdukcjiRolnejFrame::HeightBlocks() const {
    // DGLayout and SpolkaLayout are listed even though UpdateFormKind may have hidden them.
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("TopLayout")),
            Control(QStringLiteral("DGLayout")), Control(QStringLiteral("SpolkaLayout"))};
}

std::vector<QWidget*> TAsystentDzialySpecjalneProdukcjiRolnejFrame::ButtonRectangles() const {
    // Both advances buttons are listed, whichever form of taxation is ticked.
    return {Control(QStringLiteral("RectangleSkladki")), Control(QStringLiteral("RectangleZaliczkiSkala")),
            Control(QStringLiteral("RectangleZaliczkiLiniowka"))};
}

void TAsystentDzialySpecjalneProdukcjiRolnejFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    CheckBox(QStringLiteral("DGCheckbox"))->SetAutoSize(true);
    // The animations stay null until this point, and Accept hands them to StartGlow without a
    // check.
    FSkalaCheckBoxGlowAnimation = MakeGlow(CheckBox(QStringLiteral("SkalaCheckBox")));
    FLiniowkaCheckBoxGlowFloatAnimation = MakeGlow(CheckBox(QStringLiteral("LiniowkaCheckBox")));
    FDGCheckboxGlowFloatAnimation = MakeGlow(CheckBox(QStringLiteral("DGCheckbox")));
    FSpolkaCheckboxGlowFloatAnimation = MakeGlow(CheckBox(QStringLiteral("SpolkaCheckbox")));
    // The object names let the animations be found through Qt's object tree as well as through the
    // accessors.
    FSkalaCheckBoxGlowAnimation->setObjectName(QStringLiteral("SkalaCheckBoxGlowAnimation"));
    FLiniowkaCheckBoxGlowFloatAnimation->setObjectName(QStringLiteral("LiniowkaCheckBoxGlowFloatAnimation"));
    FDGCheckboxGlowFloatAnimation->setObjectName(QStringLiteral("DGCheckboxGlowFloatAnimation"));
    FSpolkaCheckboxGlowFloatAnimation->setObjectName(QStringLiteral("SpolkaCheckboxGlowFloatAnimation"));
    // Only the two activity boxes are connected here. A change of the form of taxation reaches the
    // layout through UpdateFrame.
    for (const char* name : {"DGCheckbox", "SpolkaCheckbox"})
        connect(CheckBox(QLatin1String(name)), &QCheckBox::toggled, this, [this] { UpdateFormKind(); });
    Edit(QStringLiteral("Numer"))->SetListType(ltNumerWyboruDSPR);
    // The toggled signal comes only on a change, so the first state of the blocks has to be set by
    // hand.
    UpdateFormKind();
}

// A name that matches no check box counts as not ticked.
bool TAsystentDzialySpecjalneProdukcjiRolnejFrame::Checked(const char* Name) const {
    TCheckBox* c = CheckBox(QLatin1String(Name));
    return c && c->isChecked();
}

void TAsystentDzialySpecjalneProdukcjiRolnejFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* i = dynamic_cast<TAsystentDzialySpecjalneProdukcjiRolnejItem*>(AsystentItem());
    // Without an item of this type neither the bindings nor the visible blocks change.
    if (!i) return;
    Bind(CheckBox(QStringLiteral("SkalaCheckBox")), i->FormaOpodatSkala);
    Bind(CheckBox(QStringLiteral("LiniowkaCheckBox")), i->FormaOpodatLiniowka);
    Bind(CheckBox(QStringLiteral("DGCheckbox")), i->DzialalnoscJednoosobowa);
    Bind(CheckBox(QStringLiteral("SpolkaCheckbox")), i->DzialalnoscSpolka);
    // Pairs each edit with its field; a name must be spelled exactly as in BuildForm, as with
    // SpolkaPrzychodPodanik. DGPrzychod and SpolkaPrzychodPodanik get different fields over the
    // same engine answer.
    for (auto [name, field] :
         {std::pair{"MiejsceProwadzenia", i->MiejsceProwadzenia},
          std::pair{"RodzajDzialalnosci", i->RodzajDzialalnosci}, std::pair{"Udzial", i->Udzial},
          std::pair{"Numer", i->Numer}, std::pair{"Rozmiar", i->Rozmiar},
          std::pair{"DGPrzychod", i->Przychod}, std::pair{"DGKoszty", i->Koszty},
          std::pair{"DGDochodStrata", i->DochodStrata}, std::pair{"SpolkaPrzychod", i->PrzychodSpolki},
          std::pair{"SpolkaPrzychodPodanik", i->PrzychodSpolkiPodatnik},
          std::pair{"SpolkaKoszty", i->KosztySpolki},
          std::pair{"SpolkaKosztyPodatnik", i->KosztySpolkiPodatnik},
          std::pair{"SpolkaDochodStrata", i->DochodStrataSpolki},
          std::pair{"SpolkaDochodStrataPodatnik", i->DochodStrataSpolkiPodatnik}})
        Bind(Edit(QLatin1String(name)), field);
    // Called after the boxes are bound, so that it sees the ticks of the current item. The
    // taxation boxes have no connection of their own, and this call is what carries their ticks
    // into the layout.
    UpdateFormKind();
}

// Derives all visibility from the four check boxes and keeps no state of its own, so it can be
// called at any time after BuildForm. The controls it names are used without a null check and must
// exist.
void TAsystentDzialySpecjalneProdukcjiRolnejFrame::UpdateFormKind() {
    const bool dg = Checked("DGCheckbox");
    const bool spolka = Checked("SpolkaCheckbox");
    Control(QStringLiteral("DGLayout"))->setVisible(dg);
    Control(QStringLiteral("SpolkaLayout"))->setVisible(spolka);
    for (const char* name : {"Label12", "Label13", "Udzial"})
        Control(QLatin1String(name))->setVisible(spolka);
    QWidget* layout2 = Control(QStringLiteral("Layout2"));
    // The branch's data need one tick in each group. With Skala and Spolka ticked, Layout2 and
    // SpolkaLayout are shown with the share and DGLayout is hidden; with Skala alone, Layout2 is
    // hidden too.
    const bool dane = (Checked("SkalaCheckBox") || Checked("LiniowkaCheckBox")) && (dg || spolka);
    layout2->setVisible(dane);
    layout2->setEnabled(dane);
    // Inside a hidden Layout2 this only records the wish: Qt shows the button once its parent is
    // shown.
    Control(QStringLiteral("RectangleZaliczkiSkala"))->setVisible(Checked("SkalaCheckBox"));
    Control(QStringLiteral("RectangleZaliczkiLiniowka"))->setVisible(Checked("LiniowkaCheckBox"));
    // Comes last, after the set of visible blocks is settled.
    UpdateHeight();
}

// Checks both groups before deciding, so a form with nothing ticked makes all four boxes glow at
// once. With Skala ticked and no form of activity, only the DG and Spolka boxes glow and the form
// is not accepted.
void TAsystentDzialySpecjalneProdukcjiRolnejFrame::Accept(QObject* Sender) {
    bool fault = false;
    if (!Checked("SkalaCheckBox") && !Checked("LiniowkaCheckBox")) {
        StartGlow(FSkalaCheckBoxGlowAnimation);
        StartGlow(FLiniowkaCheckBoxGlowFloatAnimation);
        fault = true;
    }
    if (!Checked("DGCheckbox") && !Checked("SpolkaCheckbox")) {
        StartGlow(FDGCheckboxGlowFloatAnimation);
        StartGlow(FSpolkaCheckboxGlowFloatAnimation);
        fault = true;
    }
    // The base class is reached only with a tick in each group; ticking both boxes of a group is
    // no obstacle here.
    if (!fault) TAsystentPrzychodyFrame::Accept(Sender);
}

void TAsystentDzialySpecjalneProdukcjiRolnejFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // These are the three buttons connected in BuildForm, added after the base class's own
    // entries.
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton5"})
        ControlList().push_back(Control(QLatin1String(name)));
}

void TAsystentDzialySpecjalneProdukcjiRolnejFrame::SpeedButton1Click() {
    // The scale advances open for two kinds, DSPR and ZaliczkiArt44ust1, through the helper
    // inherited by the frame.
    ShowZaliczki({TZaliczkiSkalaShowModalType::DSPR, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1});
}

void TAsystentDzialySpecjalneProdukcjiRolnejFrame::SpeedButton2Click() {
    auto* i = dynamic_cast<TAsystentDzialySpecjalneProdukcjiRolnejItem*>(AsystentItem());
    // The item is needed as the first argument of the window below, so without one the click does
    // nothing.
    if (!i) return;
    using namespace uAsystentZaliczkiPIT36LFrame;
    // The linear tax has its own window, opened with the item and its person. DSPR and
    // ZaliczkiArt44ust1 are that namespace's own names, not the values of
    // TZaliczkiSkalaShowModalType used for the scale.
    TAsystentZaliczkiPIT36LItem::ShowModal(i, i->NodeKogo(), {DSPR, ZaliczkiArt44ust1});
}

void TAsystentDzialySpecjalneProdukcjiRolnejFrame::SpeedButton5Click() {
    ShowSkladki();
}

void RegisterDzialySpecjalneProdukcjiRolnejTopic() {
    // Registered under a string equal to the class name; it does not follow a renaming of the
    // class.
    RegisterTopicCollection<TAsystentDzialySpecjalneProdukcjiRolnejCollection,
                            IDzialySpecjalneProdukcjiRolnejCol>(
        QStringLiteral("TAsystentDzialySpecjalneProdukcjiRolnejCollection"));
}

} // namespace uAsystentDzialySpecjalneProdukcjiRolnejFrame
