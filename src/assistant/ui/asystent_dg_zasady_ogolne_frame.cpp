/*
 * Builds the assistant's form for business income, domestic or foreign, and ties it to a tree item
 * holding the values. CreateFields wraps the topic's values in field objects, UpdateFrame binds
 * these to controls found by object name, and UpdateLayouts and UpdateActivityLayouts then show or
 * hide parts from the check boxes' states. Construction has two phases: BuildForm creates the
 * controls, then AfterConstruction looks them up to attach glows and help. The names used while
 * building must therefore match the later look-ups letter for letter. Accept reaches the base
 * class only when the required choices have been made.
 */
#include "assistant/ui/asystent_dg_zasady_ogolne_frame.h"

#include "assistant/ui/asystent_zaliczki_pit36l_frame.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace uAsystentDGZasadyOgolneFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::THelpController;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;
using uAsystentFormRows::NewCaption;
using uAsystentFormRows::TFormRow;
using uAsystentFormRows::TFormRowBuilder;
using uAsystentFormRows::TRowLook;

namespace {

// This line and the three texts below are the pieces that TekstPomocy joins. They hold Polish
// letters, so they are read with QString::fromUtf8; a Latin-1 conversion would garble them.
const char* const kNieWykazuje = "Podatnik nie wykazuje przychodów, kosztów, dochodów/strat:";
// The %1 is where TekstPomocy puts the cited article, as plain text or as a link. One arg() call
// fills it, so a second numbered marker would stay unfilled in the help.
const char* const kStrefa =
    "- z działalności gospodarczej prowadzonej na terenie specjalnej strefy ekonomicznej na podstawie "
    "zezwolenia, o którym mowa w %1 z dnia 20 października 1994 r. o specjalnych strefach "
    "ekonomicznych (Dz. U. z 2020 r. poz. 1670, z późn. zm.) lub na podstawie decyzji o wsparciu wydanej "
    "zgodnie z przepisami ustawy z dnia 10 maja 2018 r. o wspieraniu nowych inwestycji (Dz. U. z 2020 r. "
    "poz. 1752), jeżeli poniósł z tej działalności stratę w roku podatkowym,";
const char* const kZagranica = "- z działalności gospodarczej prowadzonej za granicą, o których mowa w %1,";
const char* const kPITIP = "- które wykazuje w załączniku PIT/IP.";

// The help texts of the three text buttons: A (foreign), B (domestic, with links), C (no line on abroad).
QString TekstPomocy(char Wariant) {
    // 'A' gives four lines: the opening sentence, the zone, the activity abroad and the
    // attachment. 'B' gives the same four with the two article citations as links. 'C' gives
    // three, without the line on abroad. Any other letter acts like 'A'.
    const QString crlf = QStringLiteral("\r\n");
    QString art16 = QStringLiteral("art. 16 ust. 1 ustawy");
    QString art27 = QStringLiteral("art. 27 ust. 8 ustawy");
    if (Wariant == 'B') {
        art16 =
            QStringLiteral("<a href=\"art. 16 ust. 1 ustawy\">{F787E4AF-43D8-4835-A297-AE4F308513CA}</a>");
        art27 =
            QStringLiteral("<a href=\"art. 27 ust. 8 ustawy\">{E09EE8A3-6078-4259-8EFE-EAD26EA4E8B7}</a>");
    }
    const QString zagranica = QString::fromUtf8(kZagranica).arg(art27);
    QString s = QString::fromUtf8(kNieWykazuje) + crlf + QString::fromUtf8(kStrefa).arg(art16) + crlf;
    if (Wariant != 'C') s += zagranica + crlf;
    return s + QString::fromUtf8(kPITIP);
}

// Each comma here ends one line of the help text, and literals without a comma between them merge
// into one line. The array gives six lines, which AfterConstruction joins with line breaks for
// Label24. A dropped comma would still compile but would run two lines together.
const char* const kSkladkiInfo[] = {
    "Nieodliczone od dochodu składki na ubezpieczenia społeczne zaliczone do kosztów uzyskania przychodów.",
    "Pozycję tą wypełniają podatnicy prowadzący pozarolniczą działalność gospodarczą wyłącznie na podstawie "
    "przepisów ustawy z dnia 6 marca 2018 r. - Prawo przedsiębiorców (Dz. U. z 2022 r. poz. 162) lub innych "
    "przepisów szczególnych, tj. osoby, o których mowa w art. 8 ust. 6 pkt 1 ustawy z dnia 13 października "
    "1998 r. o systemie ubezpieczeń społecznych (Dz. U. z 2022 r. poz. 423, z późn. zm.).",
    "Pozycji tej nie wypełniają:",
    "1) podatnicy prowadzący działalność gospodarczą przez mniej niż 60 dni kalendarzowych,",
    "2) podatnicy będący jednocześnie wspólnikami spółki jawnej, komandytowej lub partnerskiej,",
    "3) podatnicy prowadzący publiczną lub niepubliczną szkołę, inną formę wychowania przedszkolnego, "
    "placówkę lub ich zespół, na podstawie przepisów ustawy z dnia 14 grudnia 2016 r. - Prawo oświatowe "
    "(Dz. U. z 2022 r. poz. 1082).",
};

// Decides from the text in the edit and not from the item, so it follows what is typed. Case and
// outer spaces don't matter: " polska " becomes "POLSKA" and gives false, while "Niemcy" gives
// true. An empty text, and a missing edit, count as foreign.
bool KrajZagraniczny(TEdit* Kraj) {
    return !Kraj || Kraj->text().trimmed().toUpper() != u"POLSKA";
}

// A caption over its edit, with the help button at the caption's right.
QVBoxLayout* DGNadPolem(QWidget* Parent, const QString& Caption, const char* CaptionName, QWidget* Edit,
                        QWidget* Help = nullptr) {
    // The layout is returned without a parent; the caller must add it to a layout of its own. The
    // caption is created on Parent and can be found there by CaptionName, as UpdateFrame does to
    // hide Label35. Without Help the caption stands alone in its row.
    auto* c = new QVBoxLayout;
    c->setSpacing(1);
    auto* top = new QHBoxLayout;
    top->addWidget(NewCaption(Parent, Caption, CaptionName));
    top->addStretch(1);
    if (Help) top->addWidget(Help);
    c->addLayout(top);
    c->addWidget(Edit);
    return c;
}

// An amount edit; a name may carry a Polish letter.
TEdit* DGPole(QWidget* Parent, const char* Name, int Tag, int Width = 130) {
    TEdit* e = NewEdit(Parent, Name, Tag);
    // The name is set again from UTF-8 because "SpolkaUdział" is not plain ASCII. UpdateFrame
    // looks that edit up with a Unicode literal, and the look-up succeeds only if the stored name
    // decodes to the same letters.
    e->setObjectName(QString::fromUtf8(Name));
    e->setFixedWidth(Width);
    return e;
}

// The names and Tags of a block's two buttons: the tax paid abroad and the contributions.
struct TDGPrzyciski {
    // The Rect names belong to the rectangles around the buttons, the other names to the buttons
    // themselves. UpdateLayouts hides the tax button by its rectangle, while BuildForm connects
    // the click by the button's name. The callers fill this struct by position, so reordering the
    // fields would mix up names without a compile error.
    const char* PodatekRect;
    const char* Podatek;
    int PodatekTag;
    const char* SkladkiRect;
    const char* Skladki;
    int SkladkiTag;
};

// The column of a block's two buttons at its right.
QVBoxLayout* DGPrzyciski(QWidget* Parent, const TDGPrzyciski& P) {
    // Both blocks get their buttons from here, so the own activity and the partnership look alike
    // and differ just in names and Tags. The stretch at the end keeps the two buttons at the top
    // of the space they span in the grid.
    auto* przyciski = new QVBoxLayout;
    przyciski->setSpacing(4);
    przyciski->addWidget(NewRectangleButton(Parent, P.PodatekRect, P.Podatek,
                                            QStringLiteral("Podatek zapłacony\nza granicą"), P.PodatekTag),
                         0, Qt::AlignRight);
    przyciski->addWidget(NewSkladkiButton(Parent, P.SkladkiRect, P.Skladki, P.SkladkiTag), 0, Qt::AlignRight);
    przyciski->addStretch(1);
    return przyciski;
}

// The row of the forms of taxation with their advances' buttons, and the row of the country.
void DGFormyOpodatkowania(QWidget* top) {
    // The rows go into the block that is current in the row builder, so BuildForm has to call this
    // between the two tables: after the heading of the forms of taxation and before the rows on
    // the method.
    QHBoxLayout* formy = NewRow(top);
    formy->addWidget(NewCheckBox(top, "SkalaCheckBox", QStringLiteral("Skala podatkowa"), 0));
    formy->addWidget(
        NewRectangleButton(top, "RectangleZaliczkiSkala", "SpeedButton1", QStringLiteral("Zaliczki"), 26));
    formy->addSpacing(16);
    formy->addWidget(NewCheckBox(top, "LiniowkaCheckBox", QStringLiteral("Podatek liniowy"), 1));
    formy->addWidget(
        NewRectangleButton(top, "RectangleZaliczkiLiniowka", "SpeedButton4", QStringLiteral("Zaliczki"), 27));
    formy->addStretch(1);
    // Kraj is part of the form for a domestic item too. KodKraju, its caption and the two help
    // buttons of this row are hidden for it by UpdateFrame.
    QHBoxLayout* kraje = NewRow(top);
    kraje->setSpacing(12);
    kraje->addLayout(DGNadPolem(top, QStringLiteral("Kraj"), "Label34", DGPole(top, "Kraj", 4)));
    kraje->addLayout(DGNadPolem(top, QStringLiteral("Kod kraju"), "Label35", DGPole(top, "KodKraju", 5)));
    kraje->addWidget(NewHelpButton(top, "SpeedButton2"), 0, Qt::AlignBottom);
    kraje->addStretch(1);
    kraje->addWidget(NewHelpButton(top, "HelpButton9"), 0, Qt::AlignBottom);
}

// The own activity's heading and amounts, with the buttons of the tax paid abroad and the contributions.
void DGKwoty(QWidget* dg) {
    // The heading has a container of its own because UpdateLayouts hides Layout5 when Progresja is
    // checked, while the amounts in Layout6 must stay on view.
    auto* layout5 = new QWidget(dg);
    layout5->setObjectName(QStringLiteral("Layout5"));
    auto* l5 = new QHBoxLayout(layout5);
    l5->setContentsMargins(0, 4, 0, 0);
    l5->addWidget(NewCaption(layout5, QStringLiteral("Działalność jednoosobowa"), "Label4", true));
    l5->addWidget(NewHelpButton(layout5, "HelpButton1"));
    l5->addStretch(1);
    // The block must already have a layout here, as the pointer is used without a check; NewBlock
    // has to supply it.
    dg->layout()->addWidget(layout5);
    auto* layout6 = new QWidget(dg);
    layout6->setObjectName(QStringLiteral("Layout6"));
    auto* g = new QGridLayout(layout6);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(3);
    g->addLayout(DGNadPolem(layout6, QStringLiteral("Przychód"), "Label5", DGPole(layout6, "DGPrzychod", 8),
                            NewHelpButton(layout6, "HelpButton2")),
                 0, 0);
    g->addLayout(DGNadPolem(layout6, QStringLiteral("Koszty uzyskania przychodu"), "Label6",
                            DGPole(layout6, "DGKoszty", 9), NewHelpButton(layout6, "HelpButton3")),
                 0, 1);
    g->addLayout(DGNadPolem(layout6, QStringLiteral("Dochód"), "Label7", DGPole(layout6, "DGDochod", 10),
                            NewHelpButton(layout6, "HelpButton4")),
                 1, 0);
    // Label1 and DGStrata form a pair that UpdateLayouts shows and hides together, so a change to
    // one name has to be made there as well.
    g->addLayout(DGNadPolem(layout6, QStringLiteral("Strata"), "Label1", DGPole(layout6, "DGStrata", 11)), 1,
                 1);
    // The amounts fill columns 0 and 1 of two rows. Column 2 is empty and takes the spare width,
    // which pushes the buttons in column 3, spanning both rows, to the right edge.
    g->addLayout(DGPrzyciski(layout6, {"RectanglePodatekDG", "SpeedButton7", 30, "RectangleSkladki",
                                       "SpeedButton5", 28}),
                 0, 3, 2, 1);
    g->setColumnStretch(2, 1);
    dg->layout()->addWidget(layout6);
}

// The partnership: its name, the person's share and tax identifier, and the amounts of the partnership and
// of the person.
void DGSpolka(QWidget* spolka) {
    // Layout3 holds what describes the partnership, and Layout4 holds the amounts. They are
    // separate widgets so that UpdateLayouts can hide the first by name.
    auto* layout3 = new QWidget(spolka);
    layout3->setObjectName(QStringLiteral("Layout3"));
    auto* l3 = new QVBoxLayout(layout3);
    l3->setContentsMargins(0, 4, 0, 0);
    l3->setSpacing(3);
    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(NewCaption(layout3, QStringLiteral("Spółka"), "Label9", true));
    naglowek->addWidget(NewHelpButton(layout3, "HelpButton5"));
    naglowek->addStretch(1);
    l3->addLayout(naglowek);
    l3->addLayout(DGNadPolem(layout3, QStringLiteral("Nazwa spółki"), "Label11",
                             DGPole(layout3, "SpolkaNazwa", 14, 420)));
    auto* dane = new QHBoxLayout;
    dane->setSpacing(12);
    // The share is built by hand and not with DGNadPolem because the "%" sign must sit right
    // beside the edit, and that helper puts a single widget under the caption.
    auto* udzial = new QHBoxLayout;
    udzial->setSpacing(3);
    udzial->addWidget(DGPole(layout3, "SpolkaUdział", 15, 80));
    udzial->addWidget(NewCaption(layout3, QStringLiteral("%"), "Label13"));
    auto* udzialCol = new QVBoxLayout;
    udzialCol->setSpacing(1);
    udzialCol->addWidget(NewCaption(layout3, QStringLiteral("Udział podatnika"), "Label12"));
    udzialCol->addLayout(udzial);
    dane->addLayout(udzialCol);
    dane->addLayout(DGNadPolem(layout3, QStringLiteral("Identyfikator podatkowy NIP"), "Label14",
                               DGPole(layout3, "SpolkaIdentyfikatorPodatkowy", 16)));
    dane->addStretch(1);
    l3->addLayout(dane);
    // These two switches are bound in UpdateFrame to IgnorujUdzialProcentPrzych and
    // IgnorujUdzialProcentKoszty. Their texts say that they leave the percentage share out for
    // revenue and for costs, each on its own.
    l3->addWidget(NewCheckBox(layout3, "cbIgnorujUdzialProcentPrzych",
                              QStringLiteral("Ignoruj udział procentowy w przychodzie"), 12));
    l3->addWidget(NewCheckBox(layout3, "cbIgnorujUdzialProcentKoszty",
                              QStringLiteral("Ignoruj udział procentowy w kosztach uzyskania przychodu"),
                              13));
    spolka->layout()->addWidget(layout3);
    auto* layout4 = new QWidget(spolka);
    layout4->setObjectName(QStringLiteral("Layout4"));
    auto* g = new QGridLayout(layout4);
    g->setContentsMargins(0, 4, 0, 0);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(3);
    g->addWidget(NewCaption(layout4, QStringLiteral("spółki"), "Label15", true), 0, 2, Qt::AlignCenter);
    g->addWidget(NewCaption(layout4, QStringLiteral("podatnika"), "Label16", true), 0, 3, Qt::AlignCenter);
    // Each entry is one row of the grid: a caption, an optional help button, the partnership's
    // edit and the person's edit. The edits' names are looked up again in UpdateFrame, so both
    // lists must spell them alike. The Tags are given out by hand and are not in row order: the
    // income row has 21 and 23, the loss row 22 and 24.
    const struct {
        const char* Caption;
        const char* Help;
        const char* Spolki;
        int SpolkiTag;
        const char* Podatnika;
        int PodatnikaTag;
    } wiersze[] = {
        {"Przychód", "HelpButton6", "SpolkaPrzychod", 17, "SpolkaPrzychodPodanik", 18},
        {"Koszty uzyskania przychodu", "HelpButton7", "SpolkaKoszty", 19, "SpolkaKosztyPodatnik", 20},
        {"Dochód", "HelpButton8", "SpolkaDochod", 21, "SpolkaDochodPodatnik", 23},
        {"Strata", nullptr, "SpolkaStrata", 22, "SpolkaStrataPodatnik", 24},
    };
    // Row 0 holds the two column headings, so the amounts start at row 1. After the four entries r
    // is 5, which is the number of rows used, headings included.
    int r = 1;
    for (const auto& w : wiersze) {
        g->addWidget(NewCaption(layout4, QString::fromUtf8(w.Caption)), r, 0);
        // The loss row has no help button; its null pointer leaves column 1 empty, so the edits
        // still line up with the rows above.
        if (w.Help) g->addWidget(NewHelpButton(layout4, w.Help), r, 1);
        g->addWidget(DGPole(layout4, w.Spolki, w.SpolkiTag), r, 2);
        g->addWidget(DGPole(layout4, w.Podatnika, w.PodatnikaTag), r, 3);
        ++r;
    }
    // With r equal to 5 the buttons' column spans rows 0 to 4, and it keeps spanning the whole
    // grid if an entry is added to the table. Column 4 is the empty one that stretches.
    g->addLayout(DGPrzyciski(layout4, {"RectanglePodatekSpolka", "SpeedButton8", 31, "RectangleSkladki2",
                                       "SpeedButton6", 29}),
                 0, 5, r, 1);
    g->setColumnStretch(4, 1);
    spolka->layout()->addWidget(layout4);
}

// The tables of the frame's rows, with the row kinds' names at hand.
namespace rows {

using enum uAsystentFormRows::TRowKind;

// The table ends inside the block TopLayout, which is the block that BuildForm then hands to
// DGFormyOpodatkowania. A further Block entry at the end would send those rows, and the rows of
// kFormy, elsewhere. Designated initializers must follow the order in which TFormRow declares its
// members.
const TFormRow kNaglowek[] = {
    {.Kind = Block, .Key = "LayoutTopText"},
    {.Kind = Line,
     .Text = "Pozarolnicza działalność gospodarcza",
     .Help = "SpeedButton3",
     .Key2 = "Label10",
     .Bold = true},
    {.Kind = Block, .Key = "TopLayout"},
    {.Kind = Heading, .Text = "Forma opodatkowania", .Key = "Label2"},
};

// This table opens no Block, so its rows continue in TopLayout below the rows added by hand. A
// Checks row makes two check boxes: Key, Tag and Text describe the first, Key2, Tag2 and Text2 the
// second. The Tags on the whole frame run from 0 to 31 without a repeat, so a new control needs a
// number outside that range.
const TFormRow kFormy[] = {
    {.Kind = Line,
     .Text = "Metoda unikania podwójnego opodatkowania ",
     .More = "LabelUnikaniePomoc",
     .MoreText = "Pomoc w wyborze >",
     .Key2 = "Label8",
     .Bold = true},
    {.Kind = Checks,
     .Text = "Odliczenia proporcjonalnego",
     .Key = "Proporcja",
     .Tag = 7,
     .Help = "HelpButton",
     .Key2 = "Progresja",
     .Tag2 = 6,
     .Text2 = "Wyłączenia z progresją"},
    {.Kind = Heading, .Text = "Forma działalności gospodarczej", .Key = "Label3"},
    {.Kind = Checks,
     .Text = "Działalność jednoosobowa",
     .Key = "DGCheckbox",
     .Tag = 2,
     .Key2 = "SpolkaCheckbox",
     .Tag2 = 3,
     .Text2 = "Spółka"},
};

// A block of its own, because UpdateFrame hides Layout7 as a whole and HeightBlocks lists it.
// BuildForm fills it by hand.
const TFormRow kSkladki[] = {{.Kind = Block, .Key = "Layout7"}};

} // namespace rows

} // namespace

// ---------------------------------------------------------------- item and collection

TDGZasadyOgolneAsystentItem::TDGZasadyOgolneAsystentItem(TAsystentBaseClass* AOwner,
                                                         IDzialGospZasadyOgolne* ADGZasadyOgolne)
    : TAsystentPolskaNodeItem(AOwner, ADGZasadyOgolne) {
    // FUpdate is the mark against re-entry that UpdateControls sets while the base class is
    // running.
    FUpdate = false;
}

// The handler on the country captures this, so it has to be taken off before the item is gone. The
// base class's list of fields still exists while this body runs, which the search in
// ClearFieldRefs relies on.
TDGZasadyOgolneAsystentItem::~TDGZasadyOgolneAsystentItem() {
    ClearFieldRefs();
}

// Drops the item's pointers to its fields without deleting the fields. Kraj may already point to a
// destroyed object, so its address is first looked for in FAsystentFields and is used just when
// found there. A second call is harmless, since the pointers are null by then.
void TDGZasadyOgolneAsystentItem::ClearFieldRefs() {
    // The country's handler goes only while its wrapper lives.
    if (Kraj && std::find(FAsystentFields.begin(), FAsystentFields.end(), Kraj) != FAsystentFields.end())
        Kraj->OnUpdateList().Remove(this);
    // A new field member has to be added to this list too, or it would keep its old address after
    // the fields are created anew.
    for (TAsystentField** f : {&FormaOpodatSkala,
                               &FormaOpodatLiniowka,
                               &DzialalnoscJednoosobowa,
                               &DzialalnoscSpolka,
                               &Kraj,
                               &KodKraju,
                               &Proporcja,
                               &Progresja,
                               &Przychod,
                               &Koszty,
                               &Dochod,
                               &Strata,
                               &NazwaSpolki,
                               &Udzial,
                               &IdentyfikatorPodatkowy,
                               &PrzychodSpolki,
                               &PrzychodSpolkiPodatnik,
                               &KosztySpolki,
                               &KosztySpolkiPodatnik,
                               &DochodSpolki,
                               &StrataSpolki,
                               &DochodSpolkiPodatnik,
                               &StrataSpolkiPodatnik,
                               &IgnorujUdzialProcentPrzych,
                               &IgnorujUdzialProcentKoszty,
                               &PITB_NieodlOdDochSklSpoleczZaliczDoKUP})
        *f = nullptr;
}

void TDGZasadyOgolneAsystentItem::CreateFields() {
    // The base class goes first and the old pointers are cleared after it, so that the code below
    // starts from nulls. ClearFieldRefs can cope with wrappers that no longer exist by then.
    TAsystentPolskaNodeItem::CreateFields();
    ClearFieldRefs();
    IDzialGospZasadyOgolne* n = FTopic.Get();
    // Without a topic the pointers stay null, which is why the other methods here test a field
    // before using it.
    if (!n) return;
    FormaOpodatSkala = AddField(n->GetFormaOpodatSkala());
    FormaOpodatLiniowka = AddField(n->GetFormaOpodatLiniowka());
    // A deceased spouse's linear switch is asked about first.
    if (FormaOpodatLiniowka) FormaOpodatLiniowka->Przelacznik0005927b = true;
    DzialalnoscJednoosobowa = AddField(n->GetDzialalnoscJednoosobowa());
    DzialalnoscSpolka = AddField(n->GetDzialalnoscSpolka());
    Kraj = AddField(n->GetKraj());
    KodKraju = AddField(n->GetKodKraju());
    // The method of avoiding double taxation concerns a foreign item alone. For a domestic one
    // both fields stay null, and UpdateControls reads that as unchecked.
    if (!Polska()) {
        Progresja = AddField(n->GetProgresja());
        Proporcja = AddField(n->GetProporcja());
    }
    Przychod = AddField(n->GetPrzychod());
    Koszty = AddField(n->GetKoszty());
    Dochod = AddField(n->GetDochod());
    Strata = AddField(n->GetStrata());
    IgnorujUdzialProcentPrzych = AddField(n->GetIgnorujUdzialProcentPrzych());
    IgnorujUdzialProcentKoszty = AddField(n->GetIgnorujUdzialProcentKoszty());
    NazwaSpolki = AddField(n->GetNazwaSpolki());
    Udzial = AddField(n->GetUdzial());
    IdentyfikatorPodatkowy = AddField(n->GetIdentyfikatorPodatkowy());
    PrzychodSpolki = AddField(n->GetPrzychodSpolki());
    // The person's four amounts in the partnership block come from the same getters as Przychod,
    // Koszty, Dochod and Strata. They are further fields over the same values, kept apart so that
    // UpdateControls can switch the messages of each block by itself.
    PrzychodSpolkiPodatnik = AddField(n->GetPrzychod());
    KosztySpolki = AddField(n->GetKosztySpolki());
    KosztySpolkiPodatnik = AddField(n->GetKoszty());
    DochodSpolki = AddField(n->GetDochodSpolki());
    StrataSpolki = AddField(n->GetStrataSpolki());
    DochodSpolkiPodatnik = AddField(n->GetDochod());
    StrataSpolkiPodatnik = AddField(n->GetStrata());
    PITB_NieodlOdDochSklSpoleczZaliczDoKUP = AddField(n->GetPITB_NieodlOdDochSklSpoleczZaliczDoKUP());
    // A typed country renames the item in the tree at once.
    if (Kraj) Kraj->OnUpdateList().Add([this](void*) { UpdateTreeItemCaption(); }, this);
}

// Sets which fields may report messages, then lets the base class update. If just
// DzialalnoscSpolka is true, the person's amounts report through the partnership's four fields and
// the other four are silent.
void TDGZasadyOgolneAsystentItem::UpdateControls() {
    // Only the answers in use report their messages.
    const auto value = [](TAsystentField* F) { return F && F->AsVariant().toBool(); };
    const bool progresja = value(Progresja);
    const bool spolka = value(DzialalnoscSpolka);
    // Progresja stands in for the own activity: with it checked the frame shows that block and
    // hides the choice of the form. The four amounts must then report even though
    // DzialalnoscJednoosobowa may be false.
    const bool jednoosobowa = value(DzialalnoscJednoosobowa) || progresja;
    for (TAsystentField* f :
         {PrzychodSpolkiPodatnik, KosztySpolkiPodatnik, DochodSpolkiPodatnik, StrataSpolkiPodatnik})
        if (f) f->SetEnabledMessages(spolka);
    for (TAsystentField* f : {Przychod, Koszty, Dochod, Strata})
        if (f) f->SetEnabledMessages(jednoosobowa);
    // With Progresja checked these two check boxes are hidden, so a message on them would ask for
    // an answer the user can't give.
    for (TAsystentField* f : {DzialalnoscJednoosobowa, DzialalnoscSpolka})
        if (f) f->SetEnabledMessages(!progresja);
    // A nested call that arrives while the base class is updating still refreshes the switches
    // above but stops here, which prevents endless recursion.
    if (FUpdate) return;
    FUpdate = true;
    // The guard clears the mark on every way out, an exception included. If it stayed set, the
    // base update would be skipped from then on.
    const auto clear = qScopeGuard([this] { FUpdate = false; });
    TAsystentPolskaNodeItem::UpdateControls();
}

// A foreign item is labelled with the kind of income and, on a second line, its country:
// "Przychód" and "NIEMCY" for that typed country. A blank country adds no second line.
// CreateFields calls UpdateTreeItemCaption on each change of the country to renew it.
QString TDGZasadyOgolneAsystentItem::TreeItemCaption() {
    if (Polska()) return TAsystentPolskaNodeItem::TreeItemCaption();
    QString s;
    if (auto* c = dynamic_cast<TDGZasadyOgolneAsystentCollection*>(Owner());
        c && (c->Kogo() == kdPod || c->Kogo() == kdMal))
        s = QStringLiteral("Przychód");
    const QString kraj = Kraj ? Kraj->AsText().trimmed() : QString();
    if (!kraj.isEmpty()) s += QStringLiteral("\r\n") + kraj;
    return s;
}

TAsystentFrameClass TDGZasadyOgolneAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDGZasadyOgolneFrame>();
}

// PerKogo picks by FKogo between the taxpayer's and the spouse's text. The caption is the same for
// the domestic and the foreign collection, while GUID tells them apart.
QString TDGZasadyOgolneAsystentCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Pozarolnicza działalność gospodarcza podatnika"),
                   QStringLiteral("Pozarolnicza działalność gospodarcza małżonka"));
}

// There are four fixed identifiers: domestic and foreign, each for the taxpayer and the spouse.
// They must stay distinct, since two collections with one identifier could not be told apart by
// it.
QString TDGZasadyOgolneAsystentCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("6CCB0D32255A4C419C5C5318CC600948"),
                       QStringLiteral("51996E8C59EF40C9819BADAAF6CB2C38"));
    return PerKogo(FKogo, QStringLiteral("4E8AA30C32E14636BA236DFDA7F4F504"),
                   QStringLiteral("55B84C0B15024E76A039DCE0BCC7EA9D"));
}

// ---------------------------------------------------------------- frame

TAsystentDGZasadyOgolneFrame::TAsystentDGZasadyOgolneFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    // The controls are created here, so they exist by the time AfterConstruction looks them up by
    // name.
    BuildForm();
}

void TAsystentDGZasadyOgolneFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    TRowLook look;
    look.CheckGap = 16;
    // The callback adds each block to main. The order of the calls below is therefore the order on
    // screen, and the contributions' block must be built after mainLayout has been added to end up
    // beneath the amounts.
    TFormRowBuilder rows([main](const char* Name) { return NewBlock(main, Name); }, look);

    // The heading, the forms of taxation and of the activity, and abroad the country and the method.
    rows.Build(rows::kNaglowek);
    DGFormyOpodatkowania(rows.Current());
    rows.Build(rows::kFormy);
    // The own activity's and the partnership's amounts.
    auto* mainLayout = new QVBoxLayout;
    mainLayout->setObjectName(QStringLiteral("MainLayout"));
    mainLayout->setSpacing(0);
    main->addLayout(mainLayout);
    DGKwoty(NewBlock(mainLayout, "DGLayout"));
    DGSpolka(NewBlock(mainLayout, "SpolkaLayout"));
    // The contributions counted as costs.
    rows.Build(rows::kSkladki);
    {
        // Current() is the block that kSkladki has just opened, so this has to follow that Build
        // directly.
        QWidget* layout7 = rows.Current();
        QHBoxLayout* r = NewRow(layout7);
        r->addWidget(NewLabel(layout7,
                              QStringLiteral("Informacja (łączna) o składkach na ubezpieczenia społeczne, "
                                             "zaliczonych do kosztów uzyskania przychodów"),
                              "Label18"),
                     1);
        r->addWidget(NewLink(layout7, "Label24", QStringLiteral("więcej >")), 0, Qt::AlignBottom);
        r->addWidget(DGPole(layout7, "PITB_NieodlOdDochSklSpoleczZaliczDoKUP", 25), 0, Qt::AlignBottom);
    }
    // Takes up the space left over at the bottom, so hiding a block doesn't spread the others
    // apart.
    main->addStretch(1);

    // The connections come last because the buttons are found by name and must already exist.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { OnZaliczkiSkalaClick(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { OnZaliczkiLiniowkaClick(); });
    // The button of the own activity passes false and the one of the partnership true, so a single
    // handler can tell which block was clicked.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton5")), &QAbstractButton::clicked, this,
            [this] { SkladkiClick(false); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton6")), &QAbstractButton::clicked, this,
            [this] { SkladkiClick(true); });
    // Both tax buttons share one handler without an argument, as the window they open depends on
    // the country and the form of taxation and not on the block.
    for (const char* name : {"SpeedButton7", "SpeedButton8"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this] { PodatekZaplaconyClick(); });
}

void TAsystentDGZasadyOgolneFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    // Accept starts these four animations to point at a choice that is missing. The glows of
    // Proporcja and Progresja are taken from the base class, as Glow shows.
    FSkalaCheckBoxGlowAnimation = MakeGlow(CheckBox(QStringLiteral("SkalaCheckBox")));
    FLiniowkaCheckBoxGlowFloatAnimation = MakeGlow(CheckBox(QStringLiteral("LiniowkaCheckBox")));
    FDGCheckboxGlowFloatAnimation = MakeGlow(CheckBox(QStringLiteral("DGCheckbox")));
    FSpolkaCheckboxGlowFloatAnimation = MakeGlow(CheckBox(QStringLiteral("SpolkaCheckbox")));
    FSkalaCheckBoxGlowAnimation->setObjectName(QStringLiteral("SkalaCheckBoxGlowAnimation"));
    FLiniowkaCheckBoxGlowFloatAnimation->setObjectName(QStringLiteral("LiniowkaCheckBoxGlowFloatAnimation"));
    FDGCheckboxGlowFloatAnimation->setObjectName(QStringLiteral("DGCheckboxGlowFloatAnimation"));
    FSpolkaCheckboxGlowFloatAnimation->setObjectName(QStringLiteral("SpolkaCheckboxGlowFloatAnimation"));

    // Checking either form of activity shows or hides its block at once and recalculates the
    // height, without waiting for a full UpdateFrame.
    for (const char* name : {"DGCheckbox", "SpolkaCheckbox"})
        connect(CheckBox(QLatin1String(name)), &QCheckBox::toggled, this,
                [this] { UpdateActivityLayouts(); });
    for (const char* name :
         {"SkalaCheckBox", "LiniowkaCheckBox", "Proporcja", "Progresja", "DGCheckbox", "SpolkaCheckbox"})
        CheckBox(QLatin1String(name))->SetAutoSize(true);

    const QString podstawa = QStringLiteral("Podstawa prawna");
    const QString info = QStringLiteral("Dodatkowe informacje");
    // The two prefixes name the sections for the own activity and for the partnership. Each help
    // button adds the name of one position to its prefix, so the help follows the field beside it.
    const QString dg = QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].");
    const QString sp = QStringLiteral("PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].");
    for (auto [name, path] : {std::pair{"HelpButton1", dg + QStringLiteral("PITB_RodzajDG.Tekst")},
                              std::pair{"HelpButton2", dg + QStringLiteral("PITB_PrzychDG.Kwota")},
                              std::pair{"HelpButton3", dg + QStringLiteral("PITB_KosztyDG.Kwota")},
                              std::pair{"HelpButton4", dg + QStringLiteral("PITB_DochodDG.Kwota")},
                              std::pair{"HelpButton5", sp + QStringLiteral("PITB_NazwaSpolki.Tekst")},
                              std::pair{"HelpButton6", sp + QStringLiteral("PITB_PrzychSP.Kwota")},
                              std::pair{"HelpButton7", sp + QStringLiteral("PITB_KosztySP.Kwota")},
                              std::pair{"HelpButton8", sp + QStringLiteral("PITB_DochodSP.Kwota")}}) {
        // Each button gets two help entries for the same path: the legal basis and additional
        // information.
        auto* b = Control<TSpeedButton>(QLatin1String(name));
        AddHelp(b, uAsystentControls::htPodstawaPrawna, podstawa, path);
        b->AddHelpMenu(uAsystentControls::htPlikiPomocy, info, path);
    }
    AddHelp(Control<TSpeedButton>(QStringLiteral("HelpButton9")), uAsystentControls::htPlikiPomocy, info,
            QStringLiteral("{5C9D92AB-BCD9-419f-B411-E7FC3C598C6A}"));
    // The letter picks the variant of TekstPomocy. SpeedButton3, with the links, is shown for a
    // domestic item, and the other two for a foreign one; UpdateFrame does the switching.
    for (auto [name, wariant] :
         {std::pair{"HelpButton", 'A'}, std::pair{"SpeedButton3", 'B'}, std::pair{"SpeedButton2", 'C'}}) {
        auto* b = Control<TSpeedButton>(QLatin1String(name));
        AddTextHelp(b, TekstPomocy(wariant));
        b->AssignBitmap(KitIcons().Info);
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    // The range covers HelpButton1 to HelpButton9, so each of these names has to exist on the
    // form. The button named plain HelpButton is handled in the loop above.
    for (int i = 1; i <= 9; ++i) {
        auto* b = Control<TSpeedButton>(QStringLiteral("HelpButton%1").arg(i));
        b->AssignBitmap(KitIcons().Info);
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    // HelpButton1 and HelpButton5, beside the two block headings, are set up like the rest and
    // then hidden; no code in this class shows them again.
    Control(QStringLiteral("HelpButton1"))->hide();
    Control(QStringLiteral("HelpButton5"))->hide();
    Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc"))
        ->AddHelpMenu(uAsystentControls::htResourceHTML2,
                      QStringLiteral("O unikaniu podwójnego opodatkowania"),
                      QStringLiteral("UmowyOUnikaniu_ZIP"), QStringLiteral("IndexUPO.html"));
    {
        QStringList lines;
        for (const char* l : kSkladkiInfo)
            lines << QString::fromUtf8(l);
        AddTextHelp(Control<OwnLabel>(QStringLiteral("Label24")), lines.join(QStringLiteral("\r\n")));
    }
    TEdit* nip = Edit(QStringLiteral("SpolkaIdentyfikatorPodatkowy"));
    // A Polish NIP has ten digits.
    nip->setMaxLength(10);
    nip->SetPesel(true);
    UpdateFrameHeight();
}

// Gives null when no item is set or when it is of another type, so callers have to test the
// result.
TDGZasadyOgolneAsystentItem* TAsystentDGZasadyOgolneFrame::Item() const {
    return dynamic_cast<TDGZasadyOgolneAsystentItem*>(AsystentItem());
}

// Reads the state on screen, not the field behind it. A missing control counts as unchecked. The
// name is taken as Latin-1, so it must be plain ASCII.
bool TAsystentDGZasadyOgolneFrame::Checked(const char* Name) const {
    TCheckBox* c = CheckBox(QLatin1String(Name));
    return c && c->isChecked();
}

// Maps a check box to its animation: four are owned by this frame and two come from the base
// class. Other names give null, so the caller must be ready for that.
QVariantAnimation* TAsystentDGZasadyOgolneFrame::Glow(const QString& CheckBoxName) const {
    if (CheckBoxName == u"SkalaCheckBox") return FSkalaCheckBoxGlowAnimation;
    if (CheckBoxName == u"LiniowkaCheckBox") return FLiniowkaCheckBoxGlowFloatAnimation;
    if (CheckBoxName == u"DGCheckbox") return FDGCheckboxGlowFloatAnimation;
    if (CheckBoxName == u"SpolkaCheckbox") return FSpolkaCheckboxGlowFloatAnimation;
    if (CheckBoxName == u"Proporcja") return ProporcjaGlowFloatAnimation();
    if (CheckBoxName == u"Progresja") return ProgresjaGlowFloatAnimation();
    return nullptr;
}

// Copies the item into the controls and then settles what is visible. The check boxes are bound
// first because the conditions below, and both layout methods at the end, read their states
// through Checked.
void TAsystentDGZasadyOgolneFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    TDGZasadyOgolneAsystentItem* i = Item();
    if (!i) return;
    Bind(CheckBox(QStringLiteral("SkalaCheckBox")), i->FormaOpodatSkala);
    Bind(CheckBox(QStringLiteral("LiniowkaCheckBox")), i->FormaOpodatLiniowka);
    Bind(CheckBox(QStringLiteral("DGCheckbox")), i->DzialalnoscJednoosobowa);
    Bind(CheckBox(QStringLiteral("SpolkaCheckbox")), i->DzialalnoscSpolka);
    Bind(Edit(QStringLiteral("Kraj")), i->Kraj);
    Bind(Edit(QStringLiteral("KodKraju")), i->KodKraju);
    // Controls that depend just on domestic or foreign are switched here. Those that also depend
    // on the typed country or on the check boxes are left to UpdateLayouts.
    const bool polska = i->Polska();
    Control(QStringLiteral("HelpButton9"))->setVisible(!polska);
    Control(QStringLiteral("SpeedButton2"))->setVisible(!polska);
    Control(QStringLiteral("HelpButton"))->setVisible(!polska);
    Control(QStringLiteral("SpeedButton3"))->setVisible(polska);
    Control(QStringLiteral("KodKraju"))->setVisible(!polska);
    Control(QStringLiteral("Label35"))->setVisible(!polska);
    Edit(QStringLiteral("Kraj"))->SetListType(ltKrajWydaniaISOMfWithoutPolska);
    Edit(QStringLiteral("Kraj"))->SetTooltipPosition(uAsystentControls::actpRight);
    Edit(QStringLiteral("KodKraju"))->SetListType(ltKodKrajuWydaniaISOMfWithoutPolska);
    Bind(Edit(QStringLiteral("KodKraju")), i->KodKraju);
    Bind(CheckBox(QStringLiteral("Proporcja")), i->Proporcja);
    Bind(CheckBox(QStringLiteral("Progresja")), i->Progresja);
    // The contributions need a form of taxation, and abroad also the proportional deduction. A
    // foreign item with LiniowkaCheckBox and Progresja checked hides the block; a domestic one
    // with LiniowkaCheckBox alone shows it.
    Control(QStringLiteral("Layout7"))
        ->setVisible((Checked("SkalaCheckBox") || Checked("LiniowkaCheckBox")) &&
                     (polska || Checked("Proporcja")));
    for (const char* name : {"Proporcja", "Progresja", "Label8", "LabelUnikaniePomoc"})
        Control(QLatin1String(name))->setVisible(!polska);
    // The own activity's and the partnership's amounts go to the return of the form checked first.
    const TStawka stawka =
        Checked("SkalaCheckBox") || !Checked("LiniowkaCheckBox") ? TStawka::Skala : TStawka::Liniowka;
    // The linear rate is passed just when LiniowkaCheckBox is checked and SkalaCheckBox is not.
    // With both checked, or with neither, the amounts are bound with Skala. This list repeats the
    // edits' names from the builders, so a renamed edit has to be changed in both places.
    for (auto [name, field] :
         {std::pair{"DGPrzychod", i->Przychod}, std::pair{"DGKoszty", i->Koszty},
          std::pair{"DGDochod", i->Dochod}, std::pair{"DGStrata", i->Strata},
          std::pair{"SpolkaPrzychod", i->PrzychodSpolki},
          std::pair{"SpolkaPrzychodPodanik", i->PrzychodSpolkiPodatnik},
          std::pair{"SpolkaKoszty", i->KosztySpolki},
          std::pair{"SpolkaKosztyPodatnik", i->KosztySpolkiPodatnik},
          std::pair{"SpolkaDochod", i->DochodSpolki}, std::pair{"SpolkaStrata", i->StrataSpolki},
          std::pair{"SpolkaDochodPodatnik", i->DochodSpolkiPodatnik},
          std::pair{"SpolkaStrataPodatnik", i->StrataSpolkiPodatnik},
          std::pair{"PITB_NieodlOdDochSklSpoleczZaliczDoKUP", i->PITB_NieodlOdDochSklSpoleczZaliczDoKUP}})
        Bind(Edit(QLatin1String(name)), field, stawka);
    Bind(CheckBox(QStringLiteral("cbIgnorujUdzialProcentPrzych")), i->IgnorujUdzialProcentPrzych);
    Bind(CheckBox(QStringLiteral("cbIgnorujUdzialProcentKoszty")), i->IgnorujUdzialProcentKoszty);
    Bind(Edit(QStringLiteral("SpolkaNazwa")), i->NazwaSpolki);
    Bind(Edit(QStringLiteral("SpolkaUdział")), i->Udzial);
    Bind(Edit(QStringLiteral("SpolkaIdentyfikatorPodatkowy")), i->IdentyfikatorPodatkowy);
    // These two calls come after the binding so that they see the item's values and not those of
    // the item shown before. UpdateActivityLayouts is last because it ends with the new height.
    UpdateLayouts();
    UpdateActivityLayouts();
}

// Works out the parts that depend on the typed country, the method and the forms of taxation. A
// widget made visible here still doesn't appear while the block around it is hidden, so this
// method and UpdateActivityLayouts can each set their own level.
void TAsystentDGZasadyOgolneFrame::UpdateLayouts() {
    const bool zagraniczny = KrajZagraniczny(Edit(QStringLiteral("Kraj")));
    const bool proporcja = Checked("Proporcja");
    const bool progresja = Checked("Progresja");
    // Tax paid abroad is asked for under the proportional deduction and for a country other than
    // Poland; both conditions must hold.
    Control(QStringLiteral("RectanglePodatekDG"))->setVisible(proporcja && zagraniczny);
    Control(QStringLiteral("RectanglePodatekSpolka"))->setVisible(proporcja && zagraniczny);
    Control(QStringLiteral("RectangleZaliczkiSkala"))->setVisible(Checked("SkalaCheckBox"));
    Control(QStringLiteral("RectangleZaliczkiLiniowka"))->setVisible(Checked("LiniowkaCheckBox"));
    // With Progresja the form of activity is not asked for, so its heading, both check boxes and
    // the headers of the two blocks disappear. The amounts in Layout6 are left alone.
    for (const char* name : {"Label3", "DGCheckbox", "SpolkaCheckbox", "Layout3", "Layout5"})
        Control(QLatin1String(name))->setVisible(!progresja);
    // A loss can be entered for Poland, or abroad with the proportional deduction. "Niemcy" with
    // Progresja alone hides the edit and its caption, while "Niemcy" with Proporcja shows them.
    const bool strata = !zagraniczny || proporcja;
    Control(QStringLiteral("Label1"))->setVisible(strata);
    Control(QStringLiteral("DGStrata"))->setVisible(strata);
}

// Under Progresja the own activity's block is shown whatever its check box says, and the
// partnership's is hidden. Otherwise each block follows its own check box, so both can be open
// together. The height is recalculated last, once the visible blocks are known.
void TAsystentDGZasadyOgolneFrame::UpdateActivityLayouts() {
    QWidget* dg = Control(QStringLiteral("DGLayout"));
    QWidget* spolka = Control(QStringLiteral("SpolkaLayout"));
    if (Checked("Progresja")) {
        dg->setVisible(true);
        spolka->setVisible(false);
    } else {
        dg->setVisible(Checked("DGCheckbox"));
        spolka->setVisible(Checked("SpolkaCheckbox"));
    }
    UpdateFrameHeight();
}

void TAsystentDGZasadyOgolneFrame::UpdateFrameHeight() {
    UpdateHeight();
}

// Lists the form's blocks from top to bottom, hidden ones included. A block added in BuildForm
// belongs here as well.
std::vector<QWidget*> TAsystentDGZasadyOgolneFrame::HeightBlocks() const {
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("TopLayout")),
            Control(QStringLiteral("DGLayout")), Control(QStringLiteral("SpolkaLayout")),
            Control(QStringLiteral("Layout7"))};
}

// These are the rectangles around the six text buttons, not the buttons themselves, which
// FillControlList adds to the control list.
std::vector<QWidget*> TAsystentDGZasadyOgolneFrame::ButtonRectangles() const {
    std::vector<QWidget*> r;
    for (const char* name : {"RectangleZaliczkiSkala", "RectangleZaliczkiLiniowka", "RectangleSkladki",
                             "RectangleSkladki2", "RectanglePodatekDG", "RectanglePodatekSpolka"})
        r.push_back(Control(QLatin1String(name)));
    return r;
}

// Extends the base class's list and doesn't replace it. The six names are the buttons whose clicks
// BuildForm connects.
void TAsystentDGZasadyOgolneFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    for (const char* name :
         {"SpeedButton1", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"})
        ControlList().push_back(Control(QLatin1String(name)));
}

// Checks the answers before the base class accepts. All tests run even after one has failed, so
// that everything missing glows at once. This is why AcceptZagranica stands to the left of the ||
// at the end: with fault tested first, a missing form of taxation would hide the faults in the
// country and the method.
void TAsystentDGZasadyOgolneFrame::Accept(QObject* Sender) {
    bool fault = false;
    if (!Checked("SkalaCheckBox") && !Checked("LiniowkaCheckBox")) {
        StartGlow(FSkalaCheckBoxGlowAnimation);
        StartGlow(FLiniowkaCheckBoxGlowFloatAnimation);
        fault = true;
    }
    // Progresja exempts the user from this choice because UpdateLayouts hides both check boxes
    // then; asking for it would block the form with no way to answer.
    if (!Checked("Progresja") && !Checked("DGCheckbox") && !Checked("SpolkaCheckbox")) {
        StartGlow(FDGCheckboxGlowFloatAnimation);
        StartGlow(FSpolkaCheckboxGlowFloatAnimation);
        fault = true;
    }
    // The country and the method of a foreign item glow too, and a blank country is told.
    if (!AcceptZagranica() || fault) return;
    TAsystentTopicFrame::Accept(Sender);
}

void TAsystentDGZasadyOgolneFrame::OnZaliczkiSkalaClick() {
    TDGZasadyOgolneAsystentItem* i = Item();
    if (!i) return;
    // The braces pass two kinds together, the business activity and the advances, and the linear
    // handler below does the same with the names of its own namespace.
    ShowZaliczki({TZaliczkiSkalaShowModalType::DzialGosp, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1});
}

void TAsystentDGZasadyOgolneFrame::OnZaliczkiLiniowkaClick() {
    TDGZasadyOgolneAsystentItem* i = Item();
    if (!i) return;
    using namespace uAsystentZaliczkiPIT36LFrame;
    // The linear advances open through a static call and not through a method of the frame, so the
    // item and its person are passed explicitly.
    TAsystentZaliczkiPIT36LItem::ShowModal(i, i->NodeKogo(), {DzialGosp, ZaliczkiArt44ust1});
}

void TAsystentDGZasadyOgolneFrame::SkladkiClick(bool Drugi) {
    if (!Item()) return;
    ShowSkladki(Drugi && !Checked("SkalaCheckBox") ? TSkladkiZUSFocusType::Liniowka
                                                   : TSkladkiZUSFocusType::Skala);
}

// Reached from the buttons of both blocks. The country is read from the edit, so the text now on
// screen is passed along, and the last argument says whether the linear rate is checked. Without
// an item or its assistant the click does nothing.
void TAsystentDGZasadyOgolneFrame::PodatekZaplaconyClick() {
    TDGZasadyOgolneAsystentItem* i = Item();
    if (!i) return;
    if (uAsystent::TAsystent* a = i->Asystent())
        a->ShowPodatekZaplaconyZagranica(i, Edit(QStringLiteral("Kraj"))->text(),
                                         Checked("LiniowkaCheckBox"));
}

// Ties the collection class to its topic interface under a text name. It has to be called from
// outside, as nothing here runs it by itself.
void RegisterDGZasadyOgolneTopic() {
    RegisterPrzychodyCollection<TDGZasadyOgolneAsystentCollection, IDzialGospZasadyOgolneCol>(
        QStringLiteral("TDGZasadyOgolneAsystentCollection"));
}

} // namespace uAsystentDGZasadyOgolneFrame
