/*
 * Keeps the answers about one refund in an item and shows them in a form built by hand, with a
 * taxpayer column and a spouse column. The item reads the relief's node and wraps its answers in
 * fields; the frame creates the controls in its constructor, completes links and the help button
 * in AfterConstruction, and ties controls to fields in UpdateFrame. Controls are found by object
 * name, so the names given in BuildForm must match those looked up later. Arrays per person use
 * index 0 for the taxpayer and 1 for the spouse.
 */
#include "assistant/ui/asystent_ulga_na_dzieci_dodatkowy_zwrot_frame.h"

#include "ui/controls/browser_windows.h"
#include "ui/controls/icons_module.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentUlgaNaDzieciDodatkowyZwrotFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

namespace asystent_ulga_na_dzieci_dodatkowy_zwrot_frame_cpp {

// Used for both legal-basis links of the form. HelpText repeats the same key inside its literal
// text, so the two have to be changed together.
const QString kArt21 = QStringLiteral("{9A90973F-FA2E-4CF3-BA9D-230886862A23}");

// The contributions' edits, per person: the answer each is bound to names it.
const char* const kSkladkiArt21[2] = {"PodatnikPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154",
                                      "MalzonekPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154"};
// Each name serves twice: BuildForm gives it to the edit as its object name and UpdateFrame looks
// the edit up by it. Taking both from one table keeps them from drifting apart.
const char* const kSkladkiSpoleczne[2] = {"PodatnikPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a",
                                          "MalzonekPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a"};
const char* const kSkladkiZdrowotne[2] = {"PodatnikPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow",
                                          "MalzonekPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow"};
const char* const kSkladkiRazem[2] = {"PodatnikPIT36PIT37_SkladNaUbezpSpoleczIZdrow",
                                      "MalzonekPIT36PIT37_SkladNaUbezpSpoleczIZdrow"};

} // namespace asystent_ulga_na_dzieci_dodatkowy_zwrot_frame_cpp

// ---------------------------------------------------------------- item

TUlgaNaDzieciAsystentDodatkowyZwrotItem::TUlgaNaDzieciAsystentDodatkowyZwrotItem(TAsystentBaseClass* AOwner,
                                                                                 IUlgaNaDzieci* ANode)
    : TAsystentItem(AOwner, ANode), FUlgaNaDzieci(ANode) {}

TUlgaNaDzieciAsystentDodatkowyZwrotItem::~TUlgaNaDzieciAsystentDodatkowyZwrotItem() {
    FUlgaNaDzieci.Reset();
}

void TUlgaNaDzieciAsystentDodatkowyZwrotItem::CreateFields() {
    TAsystentItem::CreateFields();
    // Without a node there are no answers to wrap, and the item has just what the base class
    // created.
    if (!FUlgaNaDzieci) return;
    // Wraps one answer in a field created with this item as its owner. A null answer gives a null
    // pointer instead of a field, so code that uses these members has to expect null.
    const auto add = [this](auto Field) -> TAsystentField* {
        return Field ? NewAsystentObject<TAsystentField>(this, static_cast<IAsyField*>(Field.Get()))
                     : nullptr;
    };
    // The choice of method belongs to the relief as a whole: both answers come from the node
    // itself, not from one of the persons.
    FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgram =
        add(FUlgaNaDzieci->GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram());
    FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie =
        add(FUlgaNaDzieci->GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie());
    // Either person may be missing. The three amounts of that person are then skipped here, and
    // the four contributions in the loop further down.
    TIntfPtr<IUlgaNaDzieciPodatnik> pod = FUlgaNaDzieci->GetPodatnik();
    TIntfPtr<IUlgaNaDzieciPodatnik> mal = FUlgaNaDzieci->GetMalzonek();
    if (pod) {
        FPodatnikPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod =
            add(pod->GetPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod());
        FPodatnikPIT36PIT37_ppPrzyslugKwRoznicy = add(pod->GetPIT36PIT37_ppPrzyslugKwRoznicy());
        FPodatnikPIT36PIT37_PrzyslugKwRoznicy = add(pod->GetPIT36PIT37_PrzyslugKwRoznicy());
    }
    if (mal) {
        FMalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod =
            add(mal->GetPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod());
        FMalzonekPIT36PIT37_ppPrzyslugKwRoznicy = add(mal->GetPIT36PIT37_ppPrzyslugKwRoznicy());
        FMalzonekPIT36PIT37_PrzyslugKwRoznicy = add(mal->GetPIT36PIT37_PrzyslugKwRoznicy());
    }
    // The contributions that cap the refund follow the Part's eight answers.
    const TIntfPtr<IUlgaNaDzieciPodatnik> persons[2] = {pod, mal};
    // This fixes the creation order: the method and both persons' amounts, then the taxpayer's
    // four contributions, then the spouse's four. With both persons and every answer present that
    // makes 2 + 3 + 3 + 4 + 4 = 16 fields, one for each tagged control of the form.
    for (int p = 0; p < 2; ++p) {
        if (!persons[p]) continue;
        FSkladkiArt21[p] = add(persons[p]->GetPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154());
        FSkladkiSpoleczne[p] = add(persons[p]->GetPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a());
        FSkladkiZdrowotne[p] = add(persons[p]->GetPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow());
        FSkladkiRazem[p] = add(persons[p]->GetPIT36PIT37_SkladNaUbezpSpoleczIZdrow());
    }
    // Marks the spouse's seven fields; the taxpayer's fields and the two method fields keep what
    // they were created with. The null test covers a relief without a spouse as well as single
    // missing answers.
    for (TAsystentField* f : {FMalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
                              FMalzonekPIT36PIT37_ppPrzyslugKwRoznicy, FMalzonekPIT36PIT37_PrzyslugKwRoznicy,
                              FSkladkiArt21[1], FSkladkiSpoleczne[1], FSkladkiZdrowotne[1], FSkladkiRazem[1]})
        if (f) f->SetKogo(kdMal);
}

// The order matters. The old node is let go first, so if the new one is not a child relief the
// item is left without a node and the method stops before the fields and the base class. Otherwise
// FUlgaNaDzieci is set before CreateFields, which reads the answers from it, and the old fields
// are destroyed before new ones are made. The base class gets the node last, when the fields
// already belong to it.
void TUlgaNaDzieciAsystentDodatkowyZwrotItem::AssignIntf(IAsyNode* AAsyNode) {
    FUlgaNaDzieci.Reset();
    TIntfPtr<IUlgaNaDzieci> node = AsystentQuery<IUlgaNaDzieci>(AAsyNode);
    if (!node) return;
    FUlgaNaDzieci = node;
    DestroyFields();
    CreateFields();
    TAsystentItem::AssignIntf(AAsyNode);
}

// The base class goes first, so this class still holds the relief's node while the base class does
// its part.
void TUlgaNaDzieciAsystentDodatkowyZwrotItem::RemoveIntf() {
    TAsystentItem::RemoveIntf();
    FUlgaNaDzieci.Reset();
}

// The frame made here finds its way back to the item through Zwrot, which accepts this item type
// or one derived from it.
TAsystentFrameClass TUlgaNaDzieciAsystentDodatkowyZwrotItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentUlgaNaDzieciDodatkowyZwrotFrame>();
}

// ---------------------------------------------------------------- frame

TAsystentUlgaNaDzieciDodatkowyZwrotFrame::TAsystentUlgaNaDzieciDodatkowyZwrotFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner) {
    // Has to run in the constructor, as AfterConstruction looks the controls up by name and uses
    // the results directly.
    BuildForm();
    TopBar()->hide();
}

// Builds the title row, the contributions and the unused relief, from top to bottom. Tags number
// the input controls in that same order from 1 to 16: contributions 1 to 8, the two checkboxes 9
// and 10, the last three rows 11 to 16. A row inserted in the middle means renumbering those below
// it.
void TAsystentUlgaNaDzieciDodatkowyZwrotFrame::BuildForm() {
    using namespace asystent_ulga_na_dzieci_dodatkowy_zwrot_frame_cpp;
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(8, 6, 8, 6);
    main->setSpacing(4);
    const auto label = [area](const QString& Text, const char* Name = nullptr) {
        auto* l = new QLabel(Text, area);
        l->setWordWrap(true);
        if (Name) l->setObjectName(QLatin1String(Name));
        return l;
    };
    // Creates a link with a text but nothing behind it. The amounts helper adds the info text at
    // once, while LInfoSposob, LInfoTytulWiecej and LPodstawaTytul get theirs in
    // AfterConstruction.
    const auto link = [area](const char* Name, const QString& Text) {
        auto* l = new OwnLabel(area);
        l->setObjectName(QLatin1String(Name));
        l->SetText(Text);
        return l;
    };
    const auto edit = [area](const char* Name, int Tag) {
        auto* e = new TEdit(area);
        e->setObjectName(QLatin1String(Name));
        e->setFixedSize(120, 22);
        e->setProperty("Tag", Tag);
        return e;
    };

    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(link("LInfoTytul", QStringLiteral("Dodatkowy zwrot z tytułu ulgi na dzieci")));
    title->addWidget(link("LInfoTytulWiecej", QStringLiteral("więcej >")));
    title->addWidget(link("LPodstawaTytul", QStringLiteral("art. 21 ust. 1 pkt 148 ustawy")));
    title->addStretch(1);
    auto* help = new TSpeedButton(area);
    help->setObjectName(QStringLiteral("HelpButton1"));
    help->setFixedSize(22, 22);
    title->addWidget(help);
    main->addLayout(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    // The caption column takes the spare width, which keeps the info links and the fixed-size
    // edits together on the right.
    grid->setColumnStretch(0, 1);
    int row = 0;
    // Adds the heading row over the two amount columns. It holds row by reference and moves it on,
    // so whatever is added next continues below.
    const auto persons = [&](const char* Pod, const char* Mal) {
        QLabel* p = label(QStringLiteral("Podatnik"), Pod);
        QLabel* m = label(QStringLiteral("Małżonek"), Mal);
        QFont f = p->font();
        f.setBold(true);
        for (QLabel* l : {p, m}) {
            l->setFont(f);
            l->setAlignment(Qt::AlignCenter);
        }
        grid->addWidget(p, row, 2);
        grid->addWidget(m, row, 3);
        ++row;
    };
    // Adds one complete row: caption, info link, the taxpayer's edit and the spouse's edit. The
    // spouse's tag is Tag + 1, so callers step by two: a row given 1 uses 1 and 2, and the next
    // starts at 3. Caption is a QWidget, which allows a composed caption as well as a plain label.
    const auto amounts = [&](QWidget* Caption, const char* Info, const QString& InfoText, const char* Pod,
                             const char* Mal, int Tag) {
        grid->addWidget(Caption, row, 0);
        OwnLabel* l = link(Info, QStringLiteral("więcej >"));
        l->SetAdditionalInfoLink(InfoText);
        grid->addWidget(l, row, 1);
        grid->addWidget(edit(Pod, Tag), row, 2);
        grid->addWidget(edit(Mal, Tag + 1), row, 3);
        ++row;
    };

    // The contributions that cap the refund.
    QLabel* skladki = label(QStringLiteral("Składki ograniczające dodatkowy zwrot"), "LabelSkladki");
    // This font is used again for the separator heading further down.
    QFont bold = skladki->font();
    bold.setBold(true);
    skladki->setFont(bold);
    // Spans the four columns and advances row in the same step, since a heading does not go
    // through the amounts helper.
    grid->addWidget(skladki, row++, 0, 1, 4);
    persons("LabelSkladkiPodatnik", "LabelSkladkiMalzonek");
    {
        // This caption contains a link of its own, so a small widget holds the plain label and the
        // legal-basis link side by side and is handed to the amounts helper as a single caption.
        auto* w = new QWidget(area);
        w->setObjectName(QStringLiteral("LayoutSkladkiArt21"));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        auto* l = new QLabel(QStringLiteral("od dochodów zwolnionych na podst."), w);
        h->addWidget(l);
        auto* podstawa = new OwnLabel(w);
        podstawa->setObjectName(QStringLiteral("LPodstawaSkladki"));
        podstawa->SetText(QStringLiteral("art. 21 ust. 1 pkt 148 ustawy"));
        h->addWidget(podstawa);
        h->addStretch(1);
        amounts(
            w, "LInfoSkladkiArt21",
            QStringLiteral("Składki na ubezpieczenia społeczne i zdrowotne zapłacone od dochodów zwolnionych "
                           "od podatku na podstawie art. 21 ust. 1 pkt 148 oraz pkt 152-154 ustawy."),
            kSkladkiArt21[0], kSkladkiArt21[1], 1);
    }
    amounts(label(QStringLiteral("społeczne z PIT-36 / PIT-37")), "LInfoSkladkiSpoleczne",
            QStringLiteral(
                "Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy, "
                "odliczone w zeznaniu PIT-36 / PIT-37."),
            kSkladkiSpoleczne[0], kSkladkiSpoleczne[1], 3);
    amounts(label(QStringLiteral("zdrowotne z PIT-36 / PIT-37")), "LInfoSkladkiZdrowotne",
            QStringLiteral("Składki na ubezpieczenie zdrowotne, o których mowa w art. 27b ust. 1 i 2 ustawy, "
                           "zapłacone w roku podatkowym od dochodów wykazanych w zeznaniu PIT-36 / PIT-37."),
            kSkladkiZdrowotne[0], kSkladkiZdrowotne[1], 5);
    // The total is an edit like the others, bound to an answer of its own; the form does not add
    // up the rows above.
    amounts(label(QStringLiteral("RAZEM")), "LInfoSkladkiRazem",
            QStringLiteral("Razem składki na ubezpieczenia społeczne i zdrowotne, do wysokości których "
                           "przysługuje dodatkowy zwrot."),
            kSkladkiRazem[0], kSkladkiRazem[1], 7);

    QLabel* separator =
        label(QStringLiteral(
                  "Przysługująca kwota niewykorzystanej (nieodliczonej w całości od podatku) ulgi na dzieci"),
              "LabelSeparator");
    separator->setFont(bold);
    grid->addWidget(separator, row++, 0, 1, 4);
    persons("LabelPodatnik", "LabelMalzonek");
    {
        grid->addWidget(label(QStringLiteral("Sposób obliczenia poniższych kwot"), "LabelSposob"), row, 0);
        grid->addWidget(link("LInfoSposob", QStringLiteral("więcej >")), row, 1);
        auto* checks = new QVBoxLayout;
        checks->setSpacing(1);
        auto* przez = new TCheckBox(area);
        // The object names of the two checkboxes end earlier than the item's field names,
        // "PrzezProgr" against "PrzezProgram". UpdateFrame looks them up in this short form, so
        // the spelling has to stay the same in both places.
        przez->setObjectName(
            QStringLiteral("FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgr"));
        przez->SetCaption(QStringLiteral("przez program"));
        przez->setProperty("Tag", 9);
        auto* sam = new TCheckBox(area);
        sam->setObjectName(QStringLiteral("FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzieln"));
        sam->SetCaption(QStringLiteral("samodzielnie / nie będą obliczane"));
        sam->setProperty("Tag", 10);
        checks->addWidget(przez);
        checks->addWidget(sam);
        // One choice holds for both persons, so the pair spans the taxpayer's and the spouse's
        // columns. The row is advanced by hand after it, as it is not built by the amounts helper.
        grid->addLayout(checks, row, 2, 1, 2);
        ++row;
    }
    amounts(
        label(QStringLiteral("Kwota niewykorzystanej ulgi")), "LInfoRoznica",
        QStringLiteral("Kwota niewykorzystanej ulgi (tj. różnica między kwotą przysługującego odliczenia a "
                       "kwotą odliczoną w zeznaniu podatkowym)."),
        "PodatnikPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod",
        "MalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod", 11);
    amounts(label(QStringLiteral("Przysługująca różnica z odrębnego PIT-36 / PIT-37 współmałżonka")),
            "LInfoppRoznica",
            QStringLiteral(
                "Przysługująca różnica z odrębnego PIT-36 / PIT-37 współmałżonka (tj. przysługująca "
                "różnica wykazana przez współmałżonka w odrębnym PIT-36 / PIT-37; pole wypełniane, jeśli "
                "jako sposób obliczenia kwot dot. niewykorzystanej ulgi na dzieci wybrano \"przez "
                "program\")."),
            "PodatnikPIT36PIT37_ppPrzyslugKwRoznicy", "MalzonekPIT36PIT37_ppPrzyslugKwRoznicy", 13);
    amounts(label(QStringLiteral("Przysługująca różnica")), "LInfoPrzyslugRoznica",
            QStringLiteral("Przysługująca różnica tj. kwota niewykorzystanej (nieodliczonej) ulgi na dzieci "
                           "ograniczona do wysokości składek na ubezpieczenia społeczne i zdrowotne."),
            "PodatnikPIT36PIT37_PrzyslugKwRoznicy", "MalzonekPIT36PIT37_PrzyslugKwRoznicy", 15);
    // The grid was created without a parent, and main takes it over here. The stretch after it
    // gathers the spare height at the bottom, so the rows stay close together at the top.
    main->addLayout(grid);
    main->addStretch(1);
}

// Completes what BuildForm left open. The results of Link and HelpButton1 are used without a test,
// so each name here must exist in BuildForm.
void TAsystentUlgaNaDzieciDodatkowyZwrotFrame::AfterConstruction() {
    using namespace asystent_ulga_na_dzieci_dodatkowy_zwrot_frame_cpp;
    TAsystentTopicFrame::AfterConstruction();
    Link(QStringLiteral("LInfoSposob"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Wybierz \"przez program\", jeśli kwoty poniżej będą obliczone automatycznie na podstawie danych "
            "z "
            "dołączonego(-ych) załącznika(-ów) - dotyczy sytuacji gdy oboje małżonkowie byli rodzicami, "
            "opiekunami prawnymi, rodzicami zastępczymi wszystkich dzieci wymienionych w części E na PIT/O "
            "przez "
            "cały rok podatkowy i pozostawali w związku małżeńskim przez cały rok podatkowy (także w "
            "sytuacji gdy "
            "podatnik zawarł związek małżeński przed rozpoczęciem roku podatkowego a jego małżonek zmarł w "
            "trakcie roku podatkowego) i mogą skorzystać z tego zwrotu.\r\nWybierz \"samodzielnie / nie będą "
            "obliczane\", jeśli kwoty poniżej będą obliczone samodzielnie / nie będą obliczane - dotyczy "
            "pozostałych sytuacji."));
    Link(QStringLiteral("LInfoTytulWiecej"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Dodatkowy zwrot z tytułu ulgi na dzieci to ta część ulgi, której nie można było odliczyć od "
            "podatku, bo podatek był za niski. Zwrot nie może przekroczyć kwoty składek na ubezpieczenia "
            "społeczne i zdrowotne podlegających odliczeniu, z pominięciem składek odliczonych w zeznaniu "
            "PIT-28 "
            "lub PIT-36L oraz wykazanych jako odliczone w PIT-16A lub PIT-19A. Małżonków pozostających w "
            "związku "
            "małżeńskim przez cały rok podatkowy ogranicza łączna kwota składek obojga małżonków."));
    // The title and the first contributions row cite the same provision, so the two links share
    // one key.
    for (const char* name : {"LPodstawaTytul", "LPodstawaSkladki"})
        AddPodstawaPrawna(Link(QLatin1String(name)), kArt21);
    TSpeedButton* help = HelpButton1();
    help->setToolTip(QStringLiteral("Pomoc"));
    help->AssignBitmap(KitIcons().Question);
    // The sender is ignored, because the handler works on the frame it captures.
    help->OnClick = [this](QObject*) { HelpButton1Click(); };
}

// Static and free of frame state, so the text can be read without a frame. The href values are
// keys in braces, of the same form as the legal-basis keys, and the first one equals kArt21. It is
// spelled out because QStringLiteral takes a literal and cannot insert a variable.
QString TAsystentUlgaNaDzieciDodatkowyZwrotFrame::HelpText() {
    return QStringLiteral(
        "<p>Wpisz składki na ubezpieczenia społeczne i zdrowotne zapłacone w roku podatkowym i podlegające "
        "odliczeniu:</p><ul><li>składki zapłacone od dochodów zwolnionych od podatku na podstawie "
        "<a href=\"{9A90973F-FA2E-4CF3-BA9D-230886862A23}\">art. 21 ust. 1 pkt 148 ustawy</a>,</li>"
        "<li>składki na ubezpieczenia społeczne, o których mowa w "
        "<a href=\"{A8BDD78D-472E-4441-8586-FF3C053DB98E}\">art. 26 ust. 1 pkt 2 i 2a ustawy</a>,</li>"
        "<li>składki na ubezpieczenie zdrowotne, o których mowa w "
        "<a href=\"{A1920FF4-5FCF-4A79-A3BA-50BB602405DE}\">art. 27b ust. 1 i 2 ustawy</a>,</li></ul>"
        "<p>pomniejszone o składki odliczone w zeznaniu PIT-36L lub PIT-28 oraz wykazane jako odliczone w "
        "PIT-16A lub PIT-19A.</p><p>Jeśli małżonkowie pozostawali w związku małżeńskim przez cały rok "
        "podatkowy, wypełnij wiersze obojga małżonków.</p>");
}

void TAsystentUlgaNaDzieciDodatkowyZwrotFrame::HelpButton1Click() {
    ShowHTMLTextInBrowserForm(this, QStringLiteral("Pomoc"), HelpText());
}

// Null when the frame has no item or one of another type; UpdateFrame then stops before binding.
TUlgaNaDzieciAsystentDodatkowyZwrotItem* TAsystentUlgaNaDzieciDodatkowyZwrotFrame::Zwrot() const {
    return dynamic_cast<TUlgaNaDzieciAsystentDodatkowyZwrotItem*>(AsystentItem());
}

// Ties the sixteen input controls to their fields once the base class has done its own update.
// Bind is also called with a null field, which happens when the node lacks an answer.
void TAsystentUlgaNaDzieciDodatkowyZwrotFrame::UpdateFrame() {
    using namespace asystent_ulga_na_dzieci_dodatkowy_zwrot_frame_cpp;
    TAsystentTopicFrame::UpdateFrame();
    TUlgaNaDzieciAsystentDodatkowyZwrotItem* z = Zwrot();
    if (!z) return;
    Bind(CheckBox(QStringLiteral("FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgr")),
         z->FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgram);
    Bind(CheckBox(QStringLiteral("FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzieln")),
         z->FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie);
    Bind(Edit(QStringLiteral("PodatnikPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod")),
         z->FPodatnikPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
    Bind(Edit(QStringLiteral("PodatnikPIT36PIT37_ppPrzyslugKwRoznicy")),
         z->FPodatnikPIT36PIT37_ppPrzyslugKwRoznicy);
    Bind(Edit(QStringLiteral("PodatnikPIT36PIT37_PrzyslugKwRoznicy")),
         z->FPodatnikPIT36PIT37_PrzyslugKwRoznicy);
    Bind(Edit(QStringLiteral("MalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod")),
         z->FMalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
    Bind(Edit(QStringLiteral("MalzonekPIT36PIT37_ppPrzyslugKwRoznicy")),
         z->FMalzonekPIT36PIT37_ppPrzyslugKwRoznicy);
    Bind(Edit(QStringLiteral("MalzonekPIT36PIT37_PrzyslugKwRoznicy")),
         z->FMalzonekPIT36PIT37_PrzyslugKwRoznicy);
    // The index picks the name and the field together, so the name tables and the item's arrays
    // must keep the same order: 1 is the spouse in both.
    for (int p = 0; p < 2; ++p) {
        Bind(Edit(QLatin1String(kSkladkiArt21[p])), z->FSkladkiArt21[p]);
        Bind(Edit(QLatin1String(kSkladkiSpoleczne[p])), z->FSkladkiSpoleczne[p]);
        Bind(Edit(QLatin1String(kSkladkiZdrowotne[p])), z->FSkladkiZdrowotne[p]);
        Bind(Edit(QLatin1String(kSkladkiRazem[p])), z->FSkladkiRazem[p]);
    }
}

} // namespace uAsystentUlgaNaDzieciDodatkowyZwrotFrame
