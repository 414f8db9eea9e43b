/*
 * Builds the summary section with the identification data, tax office and address of the taxpayer
 * and the spouse. The section makes two equal panels, hides the spouse's where it has no use,
 * gives each panel its person with SetKogo and then the settlement with SetRozliczenie, which
 * attaches the boxes. Order matters: the person selects the data, and a hidden panel is not
 * attached at all. Rows are shown or hidden by what the settlement contains, and CalculateHeight
 * then closes the gaps. The two panels know each other so that an address can be copied between
 * them.
 */
#include "summary/summary_identification.h"

#include "app/rozliczenie_core.h"
#include "import/year/html_pages.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "summary/summary_controls.h"
#include "summary/summary_page.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <algorithm>

namespace summary_identification {

using namespace uPodsumowanieBaseFrame_2022;

// The wider rows are laid out to end at this edge: 155 + 325, 170 + 310 and 115 + 365 all give
// 480.
constexpr int ContentWidth = 480;
constexpr int EditHeight = 30;

// Groups made with height 0 get their real height later from Stack. Qt's parent ownership frees
// the widget, as with the other helpers below.
QWidget* Group(QWidget* Parent, const char* Name, int Height) {
    auto* w = new QWidget(Parent);
    w->setObjectName(QLatin1String(Name));
    w->setGeometry(0, 0, ContentWidth, Height);
    return w;
}

// The height in At is ignored in favour of EditHeight, which is why callers pass 0. The tag is the
// control's place in the tab order, later shifted for the spouse by AddToTabIndex.
TEdit* Edit(QWidget* Parent, const char* Name, const QString& Hint, int Tag, QRect At) {
    auto* e = new TEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(At.x(), At.y(), At.width(), EditHeight);
    e->SetDefaultText(Hint);
    SetControlTag(e, Tag);
    return e;
}

TCheckBox* Check(QWidget* Parent, const char* Name, const QString& Text, int Tag, QRect At) {
    auto* c = new TCheckBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->SetStyleLookup(QStringLiteral("FormulCheckbox"));
    c->setText(Text);
    c->setGeometry(At);
    SetControlTag(c, Tag);
    return c;
}

uComponents::TLabel* Label(QWidget* Parent, const char* Name, const QString& Text, QRect At) {
    auto* l = new uComponents::TLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->SetText(Text);
    l->SetVertTextAlign(Qt::AlignVCenter);
    l->setGeometry(At);
    return l;
}

// The click is not wired here; the panel's constructor ties each button to its help number.
uComponents::TSpeedButton* HelpButton(QWidget* Parent, const char* Name, QPoint At) {
    auto* b = new uComponents::TSpeedButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(At.x(), At.y(), 24, 24);
    b->AssignBitmap(KitIcons().Question);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(QStringLiteral("Pomoc"));
    return b;
}

// The first form instance of the class for the person.
template <class T> TPITFormul* FirstOf(TRozliczenie* R, TKogoDanePIT Kogo) {
    // The cast also accepts classes derived from T. R must not be null; a person without such a
    // form gives null, which BoxOf accepts.
    for (TPITFormul* f : R->AllPITFormulList())
        if (dynamic_cast<T*>(f) && f->Kogo() == Kogo) return f;
    return nullptr;
}

template <class... T> bool IsOneOf(TPITFormul* F) {
    // The fold stops at the first class that fits; a null form fits none and gives false.
    return (... || (dynamic_cast<T*>(F) != nullptr));
}

// The box of the form under its path, or the one whose path ends with it.
TIntfPtr<IDataTransferItem> BoxOf(TPITFormul* Formul, const QString& Analytic, const QString& End) {
    // A null form gives an empty pointer, so the result of FirstOf can be passed on without a
    // check.
    IDataTransferForm* form = Formul ? Formul->DataTransferForm() : nullptr;
    if (!form) return {};
    if (TIntfPtr<IDataTransferItem> it = form->FindItemByAnalytic(Analytic)) return it;
    // The fallback goes through all boxes in order and takes the first whose path has the right
    // ending. The endings passed here start with a dot, so a match begins at a whole path segment
    // and not inside a longer name.
    for (int i = 0, n = form->ItemCount(); i < n; ++i)
        if (TIntfPtr<IDataTransferItem> it = form->GetItem(i); it && it->GetAnalytic().endsWith(End))
            return it;
    return {};
}

// Stacks the visible children of a group from the top; the group takes their height.
int Stack(QWidget* Group, const std::vector<QWidget*>& Children) {
    // Asks isHidden and not isVisible: before the section is on screen no child is visible, but
    // its own hidden state is already right. For the taxpayer in a joint settlement, rows of 96
    // and 58 stand at 0 and 96, the row of 28 at 154, and the group becomes 182 high.
    int y = 0;
    for (QWidget* c : Children)
        if (!c->isHidden()) {
            c->move(0, y);
            y += c->height();
        }
    Group->resize(Group->width(), y);
    return y;
}

const QString cHelp1 = QStringLiteral(
    "Składając zeznanie podatkowe, należy pamiętać o prawidłowym wskazaniu identyfikatora podatkowego, tj. "
    "NIP "
    "albo numer PESEL.<br><br>Numer PESEL podają osoby objęte rejestrem PESEL, które w roku podatkowym:<br>"
    "- nie prowadziły działalności gospodarczej,<br>- nie były zarejestrowanymi podatnikami podatku od "
    "towarów i "
    "usług,<br>- nie były płatnikami podatków ani składek na ubezpieczenia społeczne lub zdrowotne (np. jako "
    "pracodawcy).<br><br><b>Osoby, które nie spełniają chociaż jednego z powyższych warunków, wpisują "
    "NIP.</b>");
const QString cHelp2 = QStringLiteral(
    "Aktualny adres zamieszkania w dniu składania zeznania rocznego.<br><br>Adresu zamieszkania nie podają w "
    "zeznaniu rocznym podatnicy rozliczający się wyłącznie podatkiem liniowym lub w formie karty podatkowej. "
    "Nie "
    "podają go także składający raport APA-P, informację PIT-CSR/PIT-CSRS ani wyłącznie oświadczenie "
    "PIT-OP.");
// HelpText replaces %kogo% with the person; the sentence needs the genitive, podatnika or
// małżonka.
const QString cHelp3 = QStringLiteral(
    "Urząd skarbowy, przy pomocy którego właściwy dla %kogo% naczelnik urzędu skarbowego wykonuje swoje "
    "zadania."
    "<br><br>Zeznanie składa się w urzędzie skarbowym właściwym według miejsca zamieszkania w ostatnim dniu "
    "roku "
    "podatkowego (gdy zamieszkanie w Polsce ustało wcześniej, według ostatniego miejsca zamieszkania w "
    "Polsce). "
    "Osoby niemające miejsca zamieszkania w Polsce składają zeznanie w urzędzie skarbowym właściwym w "
    "sprawach "
    "opodatkowania osób zagranicznych. Małżonkowie rozliczający się wspólnie składają zeznanie w urzędzie "
    "właściwym według miejsca ich zamieszkania w ostatnim dniu roku podatkowego, a gdy mieszkają osobno, "
    "według "
    "miejsca zamieszkania jednego z nich.<br><br>Wskazany tu urząd nie jest przenoszony do PIT-16A (urząd "
    "ustala się dla niego według innych kryteriów) ani do APA-P (składanego do Szefa Krajowej Administracji "
    "Skarbowej).");
const QString cHelp4 = QStringLiteral(
    "Małżonkowie składają jeden załącznik PIT/D z danymi identyfikacyjnymi obojga, bez względu na sposób "
    "rozliczenia, chyba że została wobec nich orzeczona separacja.<br><br>Po zaznaczeniu pola separacji dane "
    "małżonka nie są przenoszone do PIT/D.");
const QString cHelp5 = QStringLiteral(
    "Małżonkowie rozliczający się wspólnie składają jeden wspólny załącznik PIT/O z danymi obojga. "
    "Małżonkowie "
    "rozliczający się osobno, jeśli oboje korzystają z odliczeń, dołączają każdy swój PIT/O z danymi obojga."
    "<br><br>Po zaznaczeniu tego pola dane małżonka nie są przenoszone do PIT/O.");

} // namespace summary_identification

namespace uPodsumowanieBaseFrame_2022 {

using namespace summary_identification;

// ----- a person's panel -----

TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022(
    QWidget* AOwner)
    : TFrame(AOwner) {
    // The height is provisional; CalculateHeight sets the real one at the end of the constructor
    // and after each later change of the rows.
    resize(PanelWidth, 400);
    MainLayout = Group(this, "MainLayout", 0);
    Layout1 = Group(MainLayout, "Layout1", 96);
    KogoLabel = Label(Layout1, "KogoLabel", QStringLiteral("Dane identyfikacyjne podatnika"),
                      QRect(0, 0, ContentWidth, 24));
    KogoLabel->SetBold(true);
    // Tags follow the intended tab order and not the order of creation: the two annex switches
    // further down carry 1 and 2, so they come before the first name.
    Imie = Edit(Layout1, "Imie", QStringLiteral("Pierwsze imię"), 3, QRect(0, 26, 170, 0));
    Nazwisko = Edit(Layout1, "Nazwisko", QStringLiteral("Nazwisko"), 4, QRect(175, 26, 270, 0));
    NipPesel = Edit(Layout1, "NipPesel", QStringLiteral("Identyfikator podatkowy NIP / numer PESEL"), 5,
                    QRect(0, 62, 230, 0));
    DataUrodzenia =
        Edit(Layout1, "DataUrodzenia", QStringLiteral("Data urodzenia"), 6, QRect(235, 62, 150, 0));
    HelpButton1 = HelpButton(Layout1, "HelpButton1", QPoint(390, 65));
    Layout2 = Group(MainLayout, "Layout2", 58);
    Label1 = Label(Layout2, "Label1", QStringLiteral("Urząd skarbowy"), QRect(0, 0, 120, 20));
    Label2 = Label(Layout2, "Label2",
                   QStringLiteral("W aktualnym zestawie PIT-ów nazwa urzędu nie jest wymagana."),
                   QRect(120, 0, 360, 20));
    Label2->SetFontColor(0xFF808080);
    Urzad = Edit(Layout2, "Urzad", QStringLiteral("Urząd skarbowy"), 9, QRect(0, 22, 445, 0));
    HelpButton3 = HelpButton(Layout2, "HelpButton3", QPoint(450, 25));
    Layout3 = Group(MainLayout, "Layout3", 28);
    BrakWspolnosciMajatkowej =
        Check(Layout3, "BrakWspolnosciMajatkowej",
              QStringLiteral("Między małżonkami NIE było wspólności majątkowej"), 7, QRect(0, 2, 380, 24));
    BrakWspolnosciMajatkowej->SetAutoSize(true);
    BrakWspolnMajatkowLabel =
        Label(Layout3, "BrakWspolnMajatkowLabel", QStringLiteral("więcej >"), QRect(390, 2, 80, 24));
    BrakWspolnMajatkowLabel->SetIsLink(true);
    Layout4 = Group(MainLayout, "Layout4", 46);
    // The year is not known yet, so the caption keeps its rok tags until SetRozliczenie replaces
    // them for the spouse's panel, the only one that shows this row.
    MalzonekZmarl =
        Check(Layout4, "MalzonekZmarl",
              QStringLiteral("Zmarł(-a) w trakcie <rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r. "
                             "lub po upływie <rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r. "
                             "przed złożeniem zeznania podatkowego"),
              8, QRect(0, 2, 475, 42));
    MainLayout2 = Group(MainLayout, "MainLayout2", 28);
    WybierzTenUrzad =
        Check(MainLayout2, "WybierzTenUrzad",
              QStringLiteral("Ten urząd wykaż na wspólnym rozliczeniu małżonków."), 10, QRect(0, 2, 475, 24));
    // The switches have a group of their own outside MainLayout, so CalculateHeight can drop the
    // whole group when neither annex is present.
    PrzelacznikiLayout = Group(this, "PrzelacznikiLayout", 0);
    LayoutPITD = Group(PrzelacznikiLayout, "LayoutPITD", 46);
    OrzeczenieSeparacji =
        Check(LayoutPITD, "OrzeczenieSeparacji",
              QStringLiteral("W stosunku do małżonków została orzeczona separacja (trwająca w roku "
                             "podatkowym)"),
              1, QRect(0, 2, 445, 42));
    HelpButton4 = HelpButton(LayoutPITD, "HelpButton4", QPoint(450, 11));
    LayoutPITO = Group(PrzelacznikiLayout, "LayoutPITO", 28);
    NieWypelniamDanychMalzonkaNaPITO =
        Check(LayoutPITO, "NieWypelniamDanychMalzonkaNaPITO",
              QStringLiteral("Nie wypełniam danych współmałżonka na PIT/O"), 2, QRect(0, 2, 445, 24));
    HelpButton5 = HelpButton(LayoutPITO, "HelpButton5", QPoint(450, 2));
    AdresHeaderLayout = Group(this, "AdresHeaderLayout", 30);
    Label15 = Label(AdresHeaderLayout, "Label15", QStringLiteral("Aktualny adres zamieszkania"),
                    QRect(0, 5, 220, 20));
    Label15->SetBold(true);
    HelpButton2 = HelpButton(AdresHeaderLayout, "HelpButton2", QPoint(225, 3));
    auto* copy = new TShapeWidget(AdresHeaderLayout);
    copy->setObjectName(QStringLiteral("KopiujAdresRectangle"));
    copy->setGeometry(265, 2, 215, 26);
    SetDefaultBackgroundGradient(copy->Shape());
    KopiujAdresRectangle = copy;
    SpeedButton1 = new uComponents::TSpeedButton(copy);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->SetText(QStringLiteral("Kopiuj adres współmałżonka"));
    SpeedButton1->setGeometry(0, 0, 215, 26);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    // Does nothing until SetMalzonekFrame has given the panel its counterpart.
    SpeedButton1->OnClick = [this](QObject*) { KopiujAdres(); };
    // Four rows of 30 at steps of 38 (0, 38, 76 and 114) end at 144, which leaves 8 below.
    AdresLayout = Group(this, "AdresLayout", 152);
    Kraj = Edit(AdresLayout, "Kraj", QStringLiteral("Kraj"), 12, QRect(0, 0, 150, 0));
    Wojewodztwo = Edit(AdresLayout, "Wojewodztwo", QStringLiteral("Województwo"), 13, QRect(155, 0, 160, 0));
    Powiat = Edit(AdresLayout, "Powiat", QStringLiteral("Powiat"), 14, QRect(320, 0, 160, 0));
    Gmina = Edit(AdresLayout, "Gmina", QStringLiteral("Gmina"), 15, QRect(0, 38, 150, 0));
    Ulica = Edit(AdresLayout, "Ulica", QStringLiteral("Ulica"), 16, QRect(155, 38, 325, 0));
    NrDomu = Edit(AdresLayout, "NrDomu", QStringLiteral("Nr domu"), 17, QRect(0, 76, 80, 0));
    NrLokalu = Edit(AdresLayout, "NrLokalu", QStringLiteral("Nr lokalu"), 18, QRect(85, 76, 80, 0));
    Miejscowosc = Edit(AdresLayout, "Miejscowosc", QStringLiteral("Miejscowość"), 19, QRect(170, 76, 310, 0));
    KodPocztowy = Edit(AdresLayout, "KodPocztowy", QStringLiteral("Kod pocztowy"), 20, QRect(0, 114, 110, 0));
    Poczta = Edit(AdresLayout, "Poczta", QStringLiteral("Poczta"), 21, QRect(115, 114, 365, 0));
    LAdresNieWymagany = Label(this, "LAdresNieWymagany",
                              QStringLiteral("W aktualnym zestawie PIT-ów adres nie jest wymagany"),
                              QRect(0, 0, ContentWidth, 22));
    LAdresNieWymagany->SetFontColor(0xFF808080);
    // Hidden until SetAdresNieWymaganyVisible asks for it, so the first height does not count it.
    LAdresNieWymagany->hide();

    // Prepared after construction: lists, cells, links and help.
    Urzad->SetUrzadSkarbowyTooltip(true);
    NipPesel->SetDrawMaxLength(10);
    NipPesel->SetPesel(true);
    DataUrodzenia->SetCalendarTooltip(true);
    DataUrodzenia->SetDrawMaxLength(10);
    Kraj->SetKrajTooltip(true);
    Wojewodztwo->SetWojewodztwoTooltip(true);
    Powiat->SetPowiatTooltip(true);
    Gmina->SetGminaTooltip(true);
    // Each narrower unit is given the boxes of the wider ones: the voivodeship gets the country,
    // the powiat both of these, the gmina all three. All four boxes must exist by now.
    Wojewodztwo->SetKraj(Kraj);
    Powiat->SetKraj(Kraj);
    Powiat->SetWojewodztwo(Wojewodztwo);
    Gmina->SetKraj(Kraj);
    Gmina->SetWojewodztwo(Wojewodztwo);
    Gmina->SetPowiat(Powiat);
    const std::pair<uComponents::TSpeedButton*, int> helps[] = {
        {HelpButton1, 1}, {HelpButton2, 2}, {HelpButton3, 3}, {HelpButton4, 4}, {HelpButton5, 5}};
    // The number is copied into n because a structured binding cannot be captured by its plain
    // name before C++20. The numbers are the cases of HelpText.
    for (const auto& [button, number] : helps)
        button->OnClick = [this, n = number](QObject*) { ShowHelp(HelpText(n)); };
    BrakWspolnMajatkowLabel->setCursor(Qt::PointingHandCursor);
    BrakWspolnMajatkowLabel->OnLinkClick = [this](THTMLLabel*, THTMLLink*) {
        ShowHelp(BrakWspolnosciHelpText());
    };
    CalculateHeight();
}

// KopiujAdres pairs the boxes of two panels by their position here, and SetKogo builds paths from
// their object names, so a box added to the address must fit both uses.
std::vector<TEdit*> TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::AdresEdits() const {
    return {Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta};
}

// The text boxes whose content decides IsEmpty; the check boxes join them only in Controls.
std::vector<TEdit*> TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::Edits() const {
    std::vector<TEdit*> r{Imie, Nazwisko, NipPesel, DataUrodzenia, Urzad};
    for (TEdit* e : AdresEdits())
        r.push_back(e);
    return r;
}

// SetKogo and AddToTabIndex work through this list: a control left out would miss its person and
// keep the taxpayer's tab position on the spouse's panel.
std::vector<TPodsumowanieControl*> TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::Controls() const {
    std::vector<TPodsumowanieControl*> r;
    for (TEdit* e : Edits())
        r.push_back(e);
    for (TCheckBox* c : {BrakWspolnosciMajatkowej, MalzonekZmarl, WybierzTenUrzad, OrzeczenieSeparacji,
                         NieWypelniamDanychMalzonkaNaPITO})
        r.push_back(c);
    return r;
}

// Numbers outside 1 to 5 give an empty text. Text 3 depends on the person, so it is put together
// at the click and not when the button is wired.
QString TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::HelpText(int Button) const {
    switch (Button) {
    case 1:
        return cHelp1;
    case 2:
        return cHelp2;
    case 3:
        return QString(cHelp3).replace(QLatin1String("%kogo%"), FKogo == kogo_malzonka
                                                                    ? QStringLiteral("małżonka")
                                                                    : QStringLiteral("podatnika"));
    case 4:
        return cHelp4;
    case 5:
        return cHelp5;
    }
    return {};
}

QString TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::BrakWspolnosciHelpText() {
    return QStringLiteral(
        "Między małżonkami NIE było wspólności majątkowej przez:<br>- cały rok podatkowy "
        "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>,<br>- okres od dnia zawarcia "
        "związku małżeńskiego do ostatniego dnia roku podatkowego, gdy związek zawarto w ciągu roku "
        "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>.");
}

void TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::ShowHelp(const QString& Text) {
    ShowHTMLTextInBrowserForm(this, QStringLiteral("Pomoc"), Text);
}

// Must run before SetRozliczenie, which uses FKogo to pick the person's data and annexes. Besides
// the heading it gives each text box the path fragments that belong to the person.
void TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::SetKogo(TKogoDanePIT Value) {
    FKogo = Value;
    KogoLabel->SetText(Value == kogo_malzonka ? QStringLiteral("Dane identyfikacyjne małżonka")
                                              : QStringLiteral("Dane identyfikacyjne podatnika"));
    for (TPodsumowanieControl* c : Controls())
        c->SetKogo(Value);
    const QString p = Value == kogo_malzonka ? QStringLiteral("Malzonek") : QStringLiteral("Podatnik");
    // Fragments go in from the narrowest to the widest: for the spouse's first name
    // Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst, then the same without the person,
    // then the shorter .DaneIdentOsFiz.Imie.Tekst.
    const auto fragments = [](TEdit* E, std::initializer_list<QString> Passes) {
        for (const QString& f : Passes)
            E->AddAnalyticInternal(f);
    };
    const QString os = QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.");
    fragments(Imie, {p + os + QStringLiteral("Imie.Tekst"), os + QStringLiteral("Imie.Tekst"),
                     QStringLiteral(".DaneIdentOsFiz.Imie.Tekst")});
    fragments(Nazwisko, {p + os + QStringLiteral("Nazwisko.Tekst"), os + QStringLiteral("Nazwisko.Tekst"),
                         QStringLiteral(".DaneIdentOsFiz.Nazwisko.Tekst")});
    fragments(NipPesel, {p + os + QStringLiteral("NumerID.Tekst"), os + QStringLiteral("NumerID.Tekst"),
                         QStringLiteral(".DaneIdentOsFiz.IdPESELLubNIP.Tekst")});
    fragments(DataUrodzenia, {p + os + QStringLiteral("DataUr.Data"), os + QStringLiteral("DataUr.Data"),
                              QStringLiteral(".DaneIdentOsFiz.DataUrodzenia.Data")});
    for (TEdit* e : AdresEdits()) {
        // The object name is part of the path: KodPocztowy gives
        // .AdresOsobyFizycznej.KodPocztowy.Tekst. Renaming an address box would therefore change
        // which data it stands for.
        const QString x =
            QStringLiteral(".AdresOsobyFizycznej.") + e->objectName() + QStringLiteral(".Tekst");
        fragments(e, {p + x, x});
    }
    // The office's path has no person in it, so the first two fragments are the same for both
    // panels.
    fragments(Urzad,
              {QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst"),
               QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst"), QStringLiteral(".UrzadSkarbowy.Tekst")});
}

void TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::SetRozliczenie(TRozliczenie* Value) {
    FRozliczenie = Value;
    // The settlement is remembered even when the panel is hidden, but its boxes stay unattached.
    // The section must therefore hide the spouse's panel before this call, not after it.
    if (isHidden() || !Value) return;
    IDataTransferSet* set = Value->CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(FKogo) : TIntfPtr<IPodatnik>();
    // Without a transfer set or the person's data the rows keep the state they were built with,
    // and the height is not recalculated.
    if (!p) return;
    Imie->SetDataTransferItem(p->GetImie().Get());
    Nazwisko->SetDataTransferItem(p->GetNazwisko().Get());
    NipPesel->SetDataTransferItem(p->GetNrIdent().Get());
    DataUrodzenia->SetDataTransferItem(p->GetDataUrodzenia().Get());
    Kraj->SetDataTransferItem(p->GetKraj().Get());
    Wojewodztwo->SetDataTransferItem(p->GetWojewodztwo().Get());
    Powiat->SetDataTransferItem(p->GetPowiat().Get());
    Gmina->SetDataTransferItem(p->GetGmina().Get());
    Ulica->SetDataTransferItem(p->GetUlica().Get());
    NrDomu->SetDataTransferItem(p->GetNrDomu().Get());
    NrLokalu->SetDataTransferItem(p->GetNrLokalu().Get());
    Miejscowosc->SetDataTransferItem(p->GetMiescowosc().Get());
    KodPocztowy->SetDataTransferItem(p->GetKodPocztowy().Get());
    Poczta->SetDataTransferItem(p->GetPoczta().Get());
    Urzad->SetDataTransferItem(p->GetUrzadSkarbowy().Get());
    WybierzTenUrzad->SetDataTransferItem(p->GetWykazTenUrzad().Get());
    MalzonekZmarl->SetDataTransferItem(p->GetMalzonekZmarl().Get());
    BrakWspolnosciMajatkowej->SetDataTransferItem(p->GetBrakWspolnMajatkow().Get());
    // The page is looked up at the moment of the change by climbing the parents. A panel that
    // stands outside a summary page finds none, and the change then refreshes nothing.
    BrakWspolnosciMajatkowej->OnChange = [this](QObject*) {
        for (QObject* o = parent(); o; o = o->parent())
            if (auto* page = dynamic_cast<TPodsumowanieFrame_2022*>(o)) {
                page->UpdateRowsMessages();
                break;
            }
    };
    // The choice of one office for both makes sense only on a joint return.
    MainLayout2->setVisible(Value->RodzajRozliczenia() == rrMalzonkowRazem);
    // When the person has no PIT/D, FirstOf gives null, BoxOf an empty pointer and the control
    // gets no box; the row is hidden on that evidence below. The PIT/O switch works the same way.
    OrzeczenieSeparacji->SetDataTransferItem(BoxOf(FirstOf<uRozliczenie::TPITD>(Value, FKogo),
                                                   QStringLiteral("PITD.PITD_OrzeczenieSeparacji.Logiczny"),
                                                   QStringLiteral(".PITD_OrzeczenieSeparacji.Logiczny"))
                                                 .Get());
    NieWypelniamDanychMalzonkaNaPITO->SetDataTransferItem(
        BoxOf(FirstOf<uRozliczenie::TPITO>(Value, FKogo),
              QStringLiteral("PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny"),
              QStringLiteral(".PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny"))
            .Get());
    // Set on the rows themselves and not on their group: CalculateHeight reads the state of these
    // two rows to decide whether the group is shown.
    LayoutPITD->setVisible(OrzeczenieSeparacji->DataTransferItem() != nullptr);
    LayoutPITO->setVisible(NieWypelniamDanychMalzonkaNaPITO->DataTransferItem() != nullptr);
    const bool spouse = FKogo == kogo_malzonka;
    // The death and property questions concern the spouse alone, so the taxpayer's panel closes up
    // over both rows.
    Layout4->setVisible(spouse);
    Layout3->setVisible(spouse);
    if (spouse) {
        // The tax year comes from the active calculation module, reached through the main window.
        // The captions are written back with the year in place of the tags.
        uMainForm::TMainForm* main = uMainForm::TMainForm::FindMainFormByOwner(this);
        TCalcModuleNG* module =
            main && main->RozliczenieCore() ? main->RozliczenieCore()->ActiveCalcModuleNG() : nullptr;
        MalzonekZmarl->setText(ReplaceTaxYearTag(module, MalzonekZmarl->text()));
        BrakWspolnosciMajatkowej->setText(ReplaceTaxYearTag(module, BrakWspolnosciMajatkowej->text()));
    }
    // No main form of the set asks for the office's name (an empty set asks for none).
    bool officeNeeded = false;
    // Forms with an owner form are annexes and do not count. A set with nothing but a PIT-16A
    // leaves the flag false and shows the note; adding a PIT-37 hides it again.
    for (TPITFormul* f : Value->AllPITFormulList())
        if (!f->OwnerFormul() &&
            !IsOneOf<uRozliczenie::TPIT16A, uRozliczenie::TZAP3, uRozliczenie::TNIP7, uRozliczenie::TAPAP>(f))
            officeNeeded = true;
    Label2->setVisible(!officeNeeded);
    // Rows were shown and hidden above, so the panel has to be stacked anew before anyone reads
    // its height.
    CalculateHeight();
}

// The address boxes stay visible and can still be filled in; only their messages are switched off,
// so an empty address raises no complaint where no form asks for it. The note takes 22 pixels,
// hence the new height.
void TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::SetAdresNieWymaganyVisible(bool Value) {
    FAdresNieWymaganyVisible = Value;
    LAdresNieWymagany->setVisible(Value);
    for (TEdit* e : AdresEdits())
        e->SetDataTransferMessagesEnabled(!Value);
    CalculateHeight();
}

// Both the stored text and the drawn text must be blank; spaces count as blank. Check boxes have
// no say, so a panel with just a tick in it is still empty.
bool TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::IsEmpty() const {
    for (TEdit* e : Edits())
        if (!e->Text().trimmed().isEmpty() || !e->DrawText().trimmed().isEmpty()) return false;
    return true;
}

// Adds to the present tags, so a second call would shift them again. With 50 the spouse's first
// name goes from 3 to 53.
void TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::AddToTabIndex(int Value) {
    for (TPodsumowanieControl* c : Controls())
        SetControlTag(c->Widget(), ControlTag(c->Widget()) + Value);
}

// The inner groups are stacked first because their heights feed the outer pass. For a taxpayer in
// a joint settlement without annexes this gives 182 + 30 + 152 = 364, and 386 with the note about
// the address.
int TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::CalculateHeight() {
    const int switches = Stack(PrzelacznikiLayout, {LayoutPITD, LayoutPITO});
    // Must be settled before the loop below, which skips hidden groups; with neither switch in use
    // the address header moves up directly under the main rows.
    PrzelacznikiLayout->setVisible(switches > 0);
    const int main = Stack(MainLayout, {Layout1, Layout2, Layout3, Layout4, MainLayout2});
    int y = main;
    for (QWidget* g :
         {PrzelacznikiLayout, AdresHeaderLayout, AdresLayout, static_cast<QWidget*>(LAdresNieWymagany)})
        if (!g->isHidden()) {
            g->move(0, y);
            y += g->height();
        }
    resize(PanelWidth, y);
    return y;
}

void TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::KopiujAdres() {
    // The copy goes from the other panel into this one and overwrites what is here, empty boxes
    // included.
    if (!FMalzonekFrame) return;
    const std::vector<TEdit*> own = AdresEdits(), other = FMalzonekFrame->AdresEdits();
    // All texts are put in place before the first box is posted, so no calculation sees an address
    // that is half old and half new. Nine boxes are then posted with false and Poczta, the last,
    // with true.
    for (size_t i = 0; i < own.size(); ++i)
        own[i]->SetText(other[i]->Text());
    // One calculation after the last box.
    for (size_t i = 0; i + 1 < own.size(); ++i)
        own[i]->Post(false);
    own.back()->Post(true, true);
}

// ----- the section -----

bool TPodsumowanieDaneIdentyfikacyjneFrame_2022::AdresWymagany(TRozliczenie* R, TKogoDanePIT Kogo) {
    using namespace uRozliczenie;
    // No settlement means no form that asks for an address, so the panels show the note.
    if (!R) return false;
    // These forms ask for the address of the person they belong to.
    for (TPITFormul* f : R->AllPITFormulList())
        if (f->Kogo() == Kogo && IsOneOf<TPIT37, TPIT36, TPIT28, TPIT38, TPIT39, TPITCFC, TZAP3, TNIP7>(f))
            return true;
    // A joint return belongs to one person but carries the addresses of both. A PIT-37 held by the
    // taxpayer thus makes the spouse's address required too.
    if (R->RodzajRozliczenia() == rrMalzonkowRazem)
        for (TPITFormul* f : R->AllPITFormulList())
            if (IsOneOf<TPIT37, TPIT36>(f)) return true;
    // The remaining forms count for their own person alone, in a joint settlement as well.
    for (TPITFormul* f : R->AllPITFormulList())
        if (f->Kogo() == Kogo && IsOneOf<TDSF1, TPITDZ, TPITCSR, TPITRB>(f)) return true;
    return false;
}

TPodsumowanieDaneIdentyfikacyjneFrame_2022::TPodsumowanieDaneIdentyfikacyjneFrame_2022(
    QWidget* AOwner, TRozliczenie* Rozliczenie)
    : TPodsumowanieBaseFrame_2022(AOwner) {
    ItemCaption()->SetText(QStringLiteral("Dane identyfikacyjne i adres"));
    FFrame1 = new TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022(Content());
    FFrame1->setObjectName(QStringLiteral("PodsumowanieDaneIdentyfikacyjneOsobaFrame1"));
    // Both panels start 5 below the top of the content; AfterConstruction counts on that margin
    // when it sets the height.
    FFrame1->move(10, 5);
    FFrame2 = new TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022(Content());
    FFrame2->setObjectName(QStringLiteral("PodsumowanieDaneIdentyfikacyjneOsobaFrame2"));
    FFrame2->move(10 + TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::PanelWidth, 5);
    FLine = new QWidget(Content());
    FLine->setObjectName(QStringLiteral("Line"));
    // A plain QWidget paints its palette's window colour only with this switched on; without it
    // the line would not show.
    FLine->setAutoFillBackground(true);
    QPalette pal = FLine->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(0xFFD3D3D3));
    FLine->setPalette(pal);
    FLine->hide();
    SetWidthInternal(20 + 2 * TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::PanelWidth);
    // PIT/D and PIT/O carry data of both spouses, so either annex, held by either person, keeps
    // the spouse's panel in use even when the taxpayer settles alone.
    const bool annexes = Rozliczenie && (FirstOf<uRozliczenie::TPITD>(Rozliczenie, kogo_podatnika) ||
                                         FirstOf<uRozliczenie::TPITD>(Rozliczenie, kogo_malzonka) ||
                                         FirstOf<uRozliczenie::TPITO>(Rozliczenie, kogo_podatnika) ||
                                         FirstOf<uRozliczenie::TPITO>(Rozliczenie, kogo_malzonka));
    const int kind = Rozliczenie ? int(Rozliczenie->RodzajRozliczenia()) : 0;
    // Kinds 1 and 2 are the individual settlement and that of a single parent. Other kinds, and a
    // missing settlement (0), keep both panels. With one panel left there is no address to copy,
    // so the copy buttons go as well.
    if (!annexes && (kind == 1 || kind == 2)) {
        FFrame2->hide();
        SetWidthInternal(20 + TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::PanelWidth);
        FFrame1->KopiujAdresRectangle->hide();
        FFrame2->KopiujAdresRectangle->hide();
    }
    // Person first, settlement second: SetRozliczenie would otherwise attach the data of the wrong
    // person.
    FFrame1->SetKogo(kogo_podatnika);
    FFrame2->SetKogo(kogo_malzonka);
    FFrame1->SetRozliczenie(Rozliczenie);
    FFrame2->SetRozliczenie(Rozliczenie);
    // The highest tag in a panel is 21, so the spouse's run from 51 to 71 and come after all of
    // the taxpayer's.
    FFrame2->AddToTabIndex(50);
    FFrame1->SetMalzonekFrame(FFrame2);
    FFrame2->SetMalzonekFrame(FFrame1);
    // Comes after the boxes are attached and before HasErrors is asked below, so the address
    // messages are already switched on or off by then.
    FFrame1->SetAdresNieWymaganyVisible(!AdresWymagany(Rozliczenie, kogo_podatnika));
    FFrame2->SetAdresNieWymaganyVisible(!AdresWymagany(Rozliczenie, kogo_malzonka));
    const bool spouse = !FFrame2->isHidden();
    if (spouse) {
        // The line stands between the panels and is as tall as the higher one. The heights are
        // final here, since the calls above ended in CalculateHeight.
        FLine->setGeometry(10 + TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::PanelWidth - 10, 5, 1,
                           std::max(FFrame1->height(), FFrame2->height()));
        FLine->show();
    }
    // Opens the section when there is nothing entered yet or something to correct. A hidden
    // spouse's panel has no boxes attached, so the taxpayer's data then decides.
    if ((FFrame1->IsEmpty() && FFrame2->IsEmpty()) || HasErrors()) SetExpanded(true);
    AfterConstruction();
}

// Sets the height from the higher of the visible panels; a hidden spouse's panel must not stretch
// the section. The 10 covers the 5 above the panels and 5 below them.
void TPodsumowanieDaneIdentyfikacyjneFrame_2022::AfterConstruction() {
    TPodsumowanieBaseFrame_2022::AfterConstruction();
    int h = FFrame1->CalculateHeight();
    if (!FFrame2->isHidden()) h = std::max(h, FFrame2->CalculateHeight());
    SetHeightInternal(TopBar()->height() + 10 + h);
    ApplyHeight();
}

} // namespace uPodsumowanieBaseFrame_2022
