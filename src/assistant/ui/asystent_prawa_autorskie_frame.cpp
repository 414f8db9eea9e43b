/*
 * Shows a person's revenue and costs from authors' rights, at home or abroad, in one form that
 * changes its shape. The item wraps the engine's answers as fields; the frame builds the controls
 * of both sides once, from row tables and some hand-made grids, and later finds them again by
 * object name. On an update it binds the item's fields to the side in use, then SetVariant shows
 * that side's blocks and UpdateLayout picks the inner parts and the height. Names tie the tables
 * to the binding code, so a changed name has to be changed in both.
 */
#include "assistant/ui/asystent_prawa_autorskie_frame.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentPrawaAutorskieFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

namespace {

using uAsystentFormRows::NewCaption;
using uAsystentFormRows::NewGrid;
using uAsystentFormRows::NewPart;
using uAsystentFormRows::TFormRow;
using uAsystentFormRows::TFormRowBuilder;
using uAsystentFormRows::TRowLook;

const char* const kArt18 = "art. 18 ustawy";
const char* const kArt22 = "art. 22 ust. 9 pkt 1-3 ustawy";
const char* const kArt27g = "art. 27g ustawy";

// One of the two columns of amounts: its heading with the link, and the revenue and costs edits.
struct TPrawaKolumna {
    const char* Heading;
    const char* HeadingName;
    const char* Link;
    const char* LinkText;
    const char* Przychod;
    // Tags run down a column before they go to the next: 5 and 6 on the left, 7 and 8 on the
    // right.
    int PrzychodTag;
    const char* Koszty;
    int KosztyTag;
};
using TPrawaKolumny = TPrawaKolumna[2];

// The grid of the two columns with their headings, each a text that wraps followed by its link.
QGridLayout* PrawaKolumny(QWidget* Parent, const TPrawaKolumny& Kolumny) {
    QGridLayout* g = NewGrid(Parent, 16, 1);
    for (int c = 0; c < 2; ++c) {
        // Heading and link share one widget, so they take a single grid cell and row 0 can align
        // the two headings by their tops even when one wraps to more lines.
        auto* w = new QWidget(Parent);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(NewLabel(w, QString::fromUtf8(Kolumny[c].Heading), Kolumny[c].HeadingName));
        auto* r = new QHBoxLayout;
        r->addWidget(NewLink(w, Kolumny[c].Link, QString::fromUtf8(Kolumny[c].LinkText)));
        r->addStretch(1);
        l->addLayout(r);
        g->addWidget(w, 0, c, Qt::AlignTop);
    }
    return g;
}

// The revenue and the costs under each heading, each with its caption.
void PrawaKwoty(QGridLayout* G, QWidget* Parent, const TPrawaKolumny& Kolumny) {
    // Rows 1 to 4 follow the heading row made by PrawaKolumny, so G has to come from there. For
    // the right column of kOgolneKolumny (c = 1) this puts Przychod50Proc at row 2 and
    // Koszty50Proc at row 4 of column 1.
    for (int c = 0; c < 2; ++c) {
        G->addWidget(NewCaption(Parent, QStringLiteral("Przychód")), 1, c);
        G->addWidget(NewEdit(Parent, Kolumny[c].Przychod, Kolumny[c].PrzychodTag), 2, c);
        G->addWidget(NewCaption(Parent, QStringLiteral("Koszty uzyskania przychodów")), 3, c);
        G->addWidget(NewEdit(Parent, Kolumny[c].Koszty, Kolumny[c].KosztyTag), 4, c);
        G->setColumnStretch(c, 1);
    }
}

// The tables of the frame's rows, with the row kinds' names at hand.
namespace rows {

using enum uAsystentFormRows::TRowKind;

const TFormRow kZagranica[] = {{.Kind = Block, .Key = "lZagranica"}};

const TFormRow kOgolne[] = {{.Kind = Block, .Key = "lOgolne"}, {.Kind = Part, .Key = "lOgolneInternal"}};
const TPrawaKolumny kOgolneKolumny = {
    {"Prawa autorskie i inne prawa, o których mowa w", "Label3", "lInfo1", kArt18, "Przychod", 5, "Koszty",
     6},
    {"Prawa autorskie i inne prawa, do których osoba stosuje 50% koszty uzyskania przychodów na podstawie",
     "Label4", "lInfo2", kArt22, "Przychod50Proc", 7, "Koszty50Proc", 8}};
// Kept apart from the row that fills it, because BuildForm sets the part's margins between the two
// builds.
const TFormRow kPodatek[] = {{.Kind = Part, .Key = "lOgolneJakisPodatek"}};
const TFormRow kPodatekKwota[] = {{.Kind = Line,
                                   .Text = "Podatek zapłacony za granicą od dochodów, o których mowa w",
                                   .Key = "Podatek",
                                   .Tag = 9,
                                   .Link = "lInfo7",
                                   .LinkText = "art. 27 ust. 9 i 9a ustawy",
                                   .Key2 = "Label12"}};

// Ends with an open part: the heading, the grid of amounts and the tax row built after it all land
// in lZagranicaUlgaAbol, so hiding that part hides them together.
const TFormRow kUlga[] = {
    {.Kind = Block, .Key = "lZagranica2"},
    {.Kind = Part, .Key = "lCalyDochod"},
    {.Kind = Check,
     .Text = "Cały dochód i podatek zapłacony za granicą z tego tytułu umożliwia obliczenie\nulgi, o której "
             "mowa w",
     .Key = "UlgaAbolObliczanie",
     .Tag = 10,
     .Link = "lInfo3",
     .LinkText = kArt27g},
    {.Kind = Part, .Key = "lZagranicaUlgaAbol"},
};
const TFormRow kUlgaNaglowek[] = {{.Kind = Line,
                                   .Text = "Kwoty umożliwiające obliczenie ulgi, o której mowa w",
                                   .Link = "lInfo4",
                                   .LinkText = kArt27g,
                                   .Key2 = "Label5",
                                   .Bold = true}};
const TPrawaKolumny kUlgaKolumny = {
    {"- dot. praw autorskich i innych praw, o których mowa w", "Label6", "lInfo5", kArt18, "UlgaAbolPrzychod",
     11, "UlgaAbolKoszty", 12},
    {"- dot. praw autorskich i innych praw, do których osoba stosuje 50% koszty uzyskania przychodów na "
     "podstawie",
     "Label7", "lInfo6", kArt22, "UlgaAbolPrzychod50Proc", 13, "UlgaAbolKoszty50Proc", 14}};
const TFormRow kUlgaPodatek[] = {
    {.Kind = Line,
     .Text = "Kwota podatku od dochodu umożliwiającego obliczenie ulgi, o której mowa w",
     .Key = "UlgaAbolPodatek",
     .Tag = 15,
     .Link = "lInfo8",
     .LinkText = kArt27g,
     .Key2 = "Label8"}};

const TFormRow kPolska[] = {{.Kind = Block, .Key = "lPolska"}};

// Here Link and More carry the names of the two button rectangles that ButtonRectangles looks up,
// not a link. The second button has the lower tag, 19 against 20. The check box gets a block of
// its own because it is shown for domestic income alone, while the buttons stay for both sides.
const TFormRow kPrzyciski[] = {
    {.Kind = Block, .Key = "lOgolneGuzicz"},
    {.Kind = Buttons,
     .Text = "Zaliczki",
     .Key = "SpeedButton4",
     .Tag = 20,
     .Link = "RectangleZaliczki",
     .More = "RectangleSkladki",
     .Key2 = "SpeedButton1",
     .Tag2 = 19,
     .Text2 = "Składki\nZUS / KRUS"},
    {.Kind = Block, .Key = "LPolskaBottom"},
    {.Kind = Check,
     .Text = "W polu \"Należna zaliczka ...\" podano także kwoty trafiające TYLKO na PIT-36,\ntj. zaliczki "
             "przekazane płatnikowi (spółce nieruchomościowej)",
     .Key = "KwotyTylkoNa36",
     .Tag = 21},
};

} // namespace rows

} // namespace

// ---------------------------------------------------------------- item and collection

void TAsystentPrawaAutorskieItem::CreateWspolneFields() {
    // FTopic is used without a check, so it must be set before this runs; CreateFields makes sure
    // of that for the domestic side.
    FPrzychod = AddField(FTopic->GetPrzychod());
    FPrzychod50Proc = AddField(FTopic->GetPrzychod50Proc());
    FKoszty = AddField(FTopic->GetKoszty());
    FKoszty50Proc = AddField(FTopic->GetKoszty50Proc());
}

// The pointers are cleared before the base class runs, so that none survives from an earlier call
// and nothing set during the base call is wiped afterwards. The foreign side stops after the base
// call, since its fields are made in CreateZagranicaFields; going on would add the shared amounts
// here as well as there.
void TAsystentPrawaAutorskieItem::CreateFields() {
    FPrzychod = FPrzychod50Proc = FKoszty = FKoszty50Proc = nullptr;
    FDochod = FStrata = FZaliczka = FKwotyTylkoNa36 = nullptr;
    FUlgaAbolObliczanie = FUlgaAbolPrzychod = FUlgaAbolPrzychod50Proc = nullptr;
    FUlgaAbolKoszty = FUlgaAbolKoszty50Proc = FUlgaAbolPodatek = nullptr;
    TAsystentPrzychodyItem::CreateFields();
    if (!FTopic || Zagranica()) return;
    CreateWspolneFields();
    // The domestic answers sit on a separate interface. When the topic does not offer it, income,
    // loss, advance and switch stay null, while the shared amounts above are already wrapped.
    if (TIntfPtr<IPrawaAutorskiePolska> p = AsystentQuery<IPrawaAutorskiePolska>(FTopic.Get())) {
        FDochod = AddField(p->GetDochod());
        FStrata = AddField(p->GetStrata());
        FZaliczka = AddField(p->GetZaliczka());
        FKwotyTylkoNa36 = AddField(p->GetKwotyTylkoNa36());
    }
}

// FZagranica is read unchecked after the base call, so it must be set by the time that call
// returns.
void TAsystentPrawaAutorskieItem::CreateZagranicaFields() {
    CreateWspolneFields();
    TAsystentPrzychodyItem::CreateZagranicaFields();
    FUlgaAbolObliczanie = AddField(FZagranica->GetUlgaAbolObliczanie());
    FUlgaAbolPrzychod = AddField(FZagranica->GetUlgaAbolPrzychod());
    FUlgaAbolPrzychod50Proc = AddField(FZagranica->GetUlgaAbolPrzychod50Proc());
    FUlgaAbolKoszty = AddField(FZagranica->GetUlgaAbolKoszty());
    FUlgaAbolKoszty50Proc = AddField(FZagranica->GetUlgaAbolKoszty50Proc());
    FUlgaAbolPodatek = AddField(FZagranica->GetUlgaAbolPodatek());
}

TAsystentFrameClass TAsystentPrawaAutorskieItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentPrawaAutorskieFrame>();
}

QString TAsystentPrawaAutorskieCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Prawa autorskie podatnika"),
                   QStringLiteral("Prawa autorskie małżonka"));
}

// Person and side together choose one of four identifiers, so the taxpayer's domestic collection
// is told apart from the spouse's and from either foreign one.
QString TAsystentPrawaAutorskieCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("4E565DC7676B478AB5FDB78D8FA44BAA"),
                       QStringLiteral("35CCF7D928554140AA05BD633DD417A0"));
    return PerKogo(FKogo, QStringLiteral("C871B52DAE154F90B4CF8BCE33495989"),
                   QStringLiteral("CCAB0C1A97864284A25E1E11093CC7BF"));
}

// ---------------------------------------------------------------- frame

TAsystentPrawaAutorskieFrame::TAsystentPrawaAutorskieFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

// Stacks the blocks from top to bottom in the order of the builds. A table opens its containers,
// then rows.Current() gives the one the hand-made grid goes into, so it has to be read before the
// next Build moves on.
void TAsystentPrawaAutorskieFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    TRowLook look;
    look.LineSpacing = 4;
    look.ButtonSpacing = 8;
    look.OneLineBeforeLink = true;
    TFormRowBuilder rows([main](const char* Name) { return NewBlock(main, Name); }, look);

    // The country and the method.
    rows.Build(rows::kZagranica);
    {
        QWidget* zagr = rows.Current();
        QGridLayout* g = NewGrid(zagr, 8, 6);
        g->addWidget(NewCaption(zagr, QStringLiteral("Kraj"), "Label14"), 0, 0);
        g->addWidget(NewEdit(zagr, "Kraj", 1), 0, 1);
        g->addWidget(NewCaption(zagr, QStringLiteral("Kod kraju"), "Label15"), 1, 0);
        g->addWidget(NewEdit(zagr, "KodKraju", 2), 1, 1);
        auto* metoda = new QHBoxLayout;
        metoda->addWidget(
            NewCaption(zagr, QStringLiteral("Metoda unikania podwójnego opodatkowania "), "Label16", true));
        metoda->addStretch(1);
        metoda->addWidget(NewLink(zagr, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        metoda->addWidget(NewHelpButton(zagr, "HelpButton1"));
        g->addLayout(metoda, 0, 2);
        auto* metody = new QHBoxLayout;
        metody->addWidget(NewCheckBox(zagr, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 3));
        metody->addWidget(NewCheckBox(zagr, "Progresja", QStringLiteral("Wyłączenia z progresją"), 4));
        metody->addStretch(1);
        g->addLayout(metody, 1, 2);
        g->setColumnStretch(2, 1);
    }

    // The amounts of both sides and, abroad under the proportional deduction, the tax paid there.
    rows.Build(rows::kOgolne);
    {
        QWidget* internal = rows.Current();
        QGridLayout* g = PrawaKolumny(internal, rows::kOgolneKolumny);
        g->addWidget(NewHelpButton(internal, "SpeedButton3"), 0, 2, Qt::AlignTop | Qt::AlignRight);
        PrawaKwoty(g, internal, rows::kOgolneKolumny);
        auto* wiecej = new QHBoxLayout;
        wiecej->addStretch(1);
        wiecej->addWidget(NewLink(internal, "Label2", QStringLiteral("więcej >")));
        // The cast is not checked at run time: the part's layout has to be a QVBoxLayout, which
        // places this line under the grid.
        static_cast<QVBoxLayout*>(internal->layout())->addLayout(wiecej);
    }
    rows.Build(rows::kPodatek);
    // The gap of 6 above the tax row belongs to the part, so it disappears with the part when
    // UpdateLayout hides it.
    rows.Current()->layout()->setContentsMargins(0, 6, 0, 0);
    rows.Build(rows::kPodatekKwota);

    // The abolition relief: the switch, and without it the amounts the relief is computed from.
    rows.Build(rows::kUlga);
    rows.Current()->layout()->setContentsMargins(0, 4, 0, 0);
    rows.Build(rows::kUlgaNaglowek);
    {
        QWidget* ulga = rows.Current();
        QGridLayout* g = PrawaKolumny(ulga, rows::kUlgaKolumny);
        PrawaKwoty(g, ulga, rows::kUlgaKolumny);
    }
    rows.Build(rows::kUlgaPodatek);

    // The domestic results.
    rows.Build(rows::kPolska);
    {
        QWidget* polska = rows.Current();
        QGridLayout* g = NewGrid(polska, 8, 3);
        g->addWidget(NewCaption(polska, QStringLiteral("Dochód"), "Label9"), 0, 0);
        g->addWidget(NewEdit(polska, "Dochod", 16), 0, 1);
        g->addWidget(NewCaption(polska, QStringLiteral("Strata"), "Label10"), 1, 0);
        g->addWidget(NewEdit(polska, "Strata", 17), 1, 1);
        g->addWidget(NewLabel(polska,
                              QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika\r\nlub "
                                             "przekazana płatnikowi (spółce nieruchomościowej)"),
                              "Label11"),
                     2, 0);
        g->addWidget(NewEdit(polska, "Zaliczka", 18), 2, 1, Qt::AlignBottom);
        g->setColumnStretch(0, 1);
    }

    // The contributions and the advances, and the advances handed to the payer, which go to PIT-36 only.
    rows.Build(rows::kPrzyciski);
    main->addStretch(1);

    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { SpeedButton4Click(); });
}

// Lists the blocks that stand directly in the main column. The parts inside them, such as
// lOgolneJakisPodatek, are left out because their height already counts in their block; a new
// top-level block needs an entry here.
std::vector<QWidget*> TAsystentPrawaAutorskieFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name :
         {"lZagranica", "lOgolne", "lZagranica2", "lPolska", "lOgolneGuzicz", "LPolskaBottom"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

std::vector<QWidget*> TAsystentPrawaAutorskieFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleSkladki")), Control(QStringLiteral("RectangleZaliczki"))};
}

void TAsystentPrawaAutorskieFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    // Seven links share three keys, one for each article they cite: lInfo1 and lInfo5 cite art.
    // 18, lInfo2 and lInfo6 art. 22, and lInfo3, lInfo4 and lInfo8 art. 27g. lInfo7 is not in the
    // list because it goes to AddForeignHelp below.
    for (auto [name, key] : {std::pair{"lInfo1", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}"},
                             std::pair{"lInfo5", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}"},
                             std::pair{"lInfo2", "{6711504D-8D2E-4F02-925F-8DC0B152F740}"},
                             std::pair{"lInfo6", "{6711504D-8D2E-4F02-925F-8DC0B152F740}"},
                             std::pair{"lInfo3", "{DF8589D2-8555-4F7E-A70F-A8D853235BED}"},
                             std::pair{"lInfo4", "{DF8589D2-8555-4F7E-A70F-A8D853235BED}"},
                             std::pair{"lInfo8", "{DF8589D2-8555-4F7E-A70F-A8D853235BED}"}})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)), QLatin1String(key));
    // The method's help, the choice help, the tax's legal basis and the foreign help.
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("lInfo7")),
                   Control<TSpeedButton>(QStringLiteral("SpeedButton3")));
    const QString app =
        Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString();
    if (auto* l = Control<OwnLabel>(QStringLiteral("Label2")))
        l->AddHelpMenu(uAsystentControls::htResourceHTML2, app, QStringLiteral("HelpHTML2_ZIP"),
                       QStringLiteral("HelpHTML1.html"));
    UpdateLayout();
}

void TAsystentPrawaAutorskieFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // isHidden tests whether the button itself was hidden, so the buttons are listed even while
    // the window is not on screen yet, when isVisible would still be false. They come after the
    // controls of the base class.
    for (const char* name : {"SpeedButton1", "SpeedButton4"})
        if (QWidget* b = Control(QLatin1String(name)); b && !b->isHidden()) ControlList().push_back(b);
}

// The base class goes first, then the amounts both sides share, then the fields of the side in
// use. The other side's own controls are not bound here, as SetVariant hides them. SetVariant has
// to come last: it reads the Proporcja box, whose state binding can change.
void TAsystentPrawaAutorskieFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentPrawaAutorskieItem*>(AsystentItem());
    if (!item) return;
    Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod, TStawka::Skala);
    Bind(Edit(QStringLiteral("Przychod50Proc")), item->FPrzychod50Proc, TStawka::Skala);
    Bind(Edit(QStringLiteral("Koszty")), item->FKoszty, TStawka::Skala);
    Bind(Edit(QStringLiteral("Koszty50Proc")), item->FKoszty50Proc, TStawka::Skala);
    const bool polska = item->Polska();
    if (polska) {
        Bind(Edit(QStringLiteral("Dochod")), item->FDochod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Strata")), item->FStrata, TStawka::Skala);
        Bind(Edit(QStringLiteral("Zaliczka")), item->FZaliczka, TStawka::Skala);
        Bind(CheckBox(QStringLiteral("KwotyTylkoNa36")), item->FKwotyTylkoNa36);
    } else {
        BindZagranica(*item);
        Bind(CheckBox(QStringLiteral("UlgaAbolObliczanie")), item->FUlgaAbolObliczanie);
        for (auto [name, field] : {std::pair{"UlgaAbolPrzychod", item->FUlgaAbolPrzychod},
                                   std::pair{"UlgaAbolPrzychod50Proc", item->FUlgaAbolPrzychod50Proc},
                                   std::pair{"UlgaAbolKoszty", item->FUlgaAbolKoszty},
                                   std::pair{"UlgaAbolKoszty50Proc", item->FUlgaAbolKoszty50Proc},
                                   std::pair{"UlgaAbolPodatek", item->FUlgaAbolPodatek}})
            Bind(Edit(QLatin1String(name)), field, TStawka::Skala);
    }
    SetVariant(polska);
}

// Switches whole blocks between the sides; lOgolne and the buttons serve both and stay as they
// are. For a foreign item with Proporcja checked, lZagranica, SpeedButton3 and lZagranica2 appear;
// with Proporcja off, lZagranica2 stays hidden. UpdateLayout follows the switches because it reads
// which blocks are hidden.
void TAsystentPrawaAutorskieFrame::SetVariant(bool Polska) {
    Control(QStringLiteral("lPolska"))->setVisible(Polska);
    Control(QStringLiteral("LPolskaBottom"))->setVisible(Polska);
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
    Control(QStringLiteral("SpeedButton3"))->setVisible(!Polska);
    Control(QStringLiteral("lZagranica2"))
        ->setVisible(!Polska && CheckBox(QStringLiteral("Proporcja"))->isChecked());
    UpdateLayout();
}

// Picks the inner parts. Abroad with Proporcja checked, the tax part is shown, and with
// lZagranica2 open the relief's amounts too as long as UlgaAbolObliczanie is off; checking that
// box hides them, since the whole income then serves. At home both parts are hidden.
void TAsystentPrawaAutorskieFrame::UpdateLayout() {
    // A resize can arrive before creation is finished; the layout then waits for a later call.
    if (!FAfterCreate) return;
    const bool proporcja = CheckBox(QStringLiteral("Proporcja"))->isChecked();
    // isHidden gives the block's own state. isVisible would be false until the whole window is
    // shown, and the relief's amounts would then be left hidden.
    const bool zagr2 = !Control(QStringLiteral("lZagranica2"))->isHidden();
    Control(QStringLiteral("lZagranicaUlgaAbol"))
        ->setVisible(zagr2 && proporcja && !CheckBox(QStringLiteral("UlgaAbolObliczanie"))->isChecked());
    Control(QStringLiteral("lOgolneJakisPodatek"))
        ->setVisible(!Control(QStringLiteral("lZagranica"))->isHidden() && proporcja);
    // The blocks' own heights follow their shown parts through their layouts.
    UpdateHeight();
}

// The column headings wrap, so a new width can change the number of lines and with it the height
// the form needs.
void TAsystentPrawaAutorskieFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentPrzychodyFrame::resizeEvent(Event);
    UpdateLayout();
}

void TAsystentPrawaAutorskieFrame::SpeedButton4Click() {
    ShowZaliczki({TZaliczkiSkalaShowModalType::PrawaAutor, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
}

// Ties the collection class to the engine's IPrawaAutorskieCol under a name given as text; the
// compiler does not check that text, so renaming the class leaves it behind.
void RegisterPrawaAutorskieTopic() {
    RegisterPrzychodyCollection<TAsystentPrawaAutorskieCollection, IPrawaAutorskieCol>(
        QStringLiteral("TAsystentPrawaAutorskieCollection"));
}

} // namespace uAsystentPrawaAutorskieFrame
