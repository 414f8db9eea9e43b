// The PIT/ZG annex: the helpers its parts share, the annex itself and the list that makes it. Each part of
// the form has its own file (pitzg_employment.cpp ... pitzg_returns.cpp).

#include "calc/y2022/capital-foreign/pitzg_parts.h"

namespace pitzg_cpp {

// The captions the parts share are functions that return a literal, so a wording is changed here
// once for each part that calls it.
QString R8() {
    return QStringLiteral("Dochód z art. 27 ust. 8 ustawy");
}
// This text and RP cite the same provisions, art. 27 ust. 9 and 9a: one names the income, the
// other the tax paid abroad on it. A change to the citation belongs in both.
QString R9() {
    return QStringLiteral("Dochód z art. 27 ust. 9 i 9a ustawy");
}
QString RP() {
    return QStringLiteral("Podatek zapłacony za granicą od dochodów z art. 27 ust. 9 i 9a ustawy");
}

// The four relief texts start in lower case and have no full stop, because they are phrases to be
// set after the colon that ends the sentences of EX and ET.
QString L148() {
    return QStringLiteral("ulga dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy");
}
QString L152() {
    return QStringLiteral("ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy");
}
QString L153() {
    return QStringLiteral("ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy");
}
QString L154() {
    return QStringLiteral("ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy");
}

// Exempt revenue moved only to the exempt-revenue part of the PIT-36.
QString EX(const QString& pPrzedrostek, const QString& pUlga) {
    // The literal starts with a space, so the prefix must not end with one. It ends with a line
    // break, which puts the relief on its own line: "Przychody" with L152() gives "Przychody
    // uzyskane z zagranicy ... wynikające z:" and below it "ulga na powrót, ...".
    return pPrzedrostek +
           QStringLiteral(
               " uzyskane z zagranicy NIE uwzględniane w obliczeniach na PIT/ZG a przenoszone jedynie do "
               "części \"Przychody zwolnione ... art. 21 ust. 1 pkt 148, 152-154 ustawy\" na PIT-36 "
               "wynikające z:\r\n") +
           pUlga;
}
QString EX(const QString& pUlga) {
    return EX(QStringLiteral("Przychody"), pUlga);
}

QString ET(const QString& pUlga) {
    return QStringLiteral(
               "Kwoty podatku zapłaconego za granicą NIE uwzględniane w obliczeniach przypadające na "
               "przychody zwolnione w ramach:\r\n") +
           pUlga;
}

QString PrzychSP() {
    return QStringLiteral("Przychód - stosunek służbowy, stosunek pracy ...");
}
QString KosztyKUP() {
    return QStringLiteral("Koszty uzyskania przychodów");
}
QString BiletySP() {
    return QStringLiteral(
        "Wydatki (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do zakładu lub "
        "zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub komunikacji "
        "miejskiej");
}
QString AutorskieSP() {
    return QStringLiteral(
        "Faktycznie poniesione koszty uzyskania przychodów (art. 22 ust. 9 pkt 3 ustawy) z tytułu "
        "korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w "
        "rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
}
// SPBez50 and SPZ50 head the two sides of one split, revenue without and with the 50% costs. The
// article that decides it is also cited in AutorskieSP, Przych50SP and Koszty50SP, so all five
// texts have to agree.
QString SPBez50() {
    return QStringLiteral(
        "Stosunek służbowy, stosunek pracy ..., do których osoba NIE stosuje 50% kosztów uzyskania "
        "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy");
}
QString SPZ50() {
    return QStringLiteral(
        "Przychody, do których osoba stosuje 50% koszty uzyskania przychodów na podstawie art. 22 "
        "ust. 9 pkt 3 ustawy");
}
QString Przych50SP() {
    return QStringLiteral(
        "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
        "9 pkt 3 ustawy - stosunek służbowy, stosunek pracy ...");
}
QString Koszty50SP() {
    return QStringLiteral(
        "Koszty uzyskania przychodu, do których można zastosować odliczenie kosztów uzyskania "
        "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy, tj. z tytułu korzystania przez "
        "twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w rozumieniu odrębnych "
        "przepisów, lub rozporządzania przez nich tymi prawami");
}
QString DodatkInf() {
    return QStringLiteral("Informacje dotyczące kosztów uzyskania przychodów");
}
QString PrzychDG() {
    return QStringLiteral("Przychód - pozarolnicza działalność gospodarcza");
}
QString KosztyDG() {
    return QStringLiteral("Koszty uzyskania przychodu - pozarolnicza działalność gospodarcza");
}

// The annex a node sits in.
TPITZG* AneksWezla(const TFormNode* pNode) {
    return pNode->GetContextClass<TPITZG>();
}

// A node with no annex above it gives false, the same answer as an annex whose return is not
// marked PIT-36.
bool PresetPIT36(const TFormNode* pNode) {
    TPITZG* z = AneksWezla(pNode);
    return z && z->CzyZalaczonyDoPIT36();
}

} // namespace pitzg_cpp

namespace pitzg_cpp {

// Revenue less costs, 0 when the costs exceed the revenue; empty when both are empty.
void UstawRoznice(TKwota2Nieujemna* pWynik, TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
    // One filled box is enough to go on to the subtraction, so an empty result means that nothing
    // was entered, while 0 means that something was.
    if (!NiePuste(pPrzychod) && !NiePuste(pKoszty)) {
        pWynik->SetEmpty(true);
        return;
    }
    const Currency d = WartoscNiePustego(pPrzychod) - WartoscNiePustego(pKoszty);
    // A loss is cut to 0 because the target box takes no negative amounts: 100 less 130 gives 0,
    // 130 less 100 gives 30.
    pWynik->SetValue(d < Currency() ? Currency() : d);
}

// The sum of the filled parts; empty when every part is empty.
void UstawSume(TKwota2Nieujemna* pWynik, std::initializer_list<TPFKwotowe*> pCzesci) {
    // The flag is needed because the sum alone cannot tell "no part filled" from parts that add up
    // to 0. Parts of 10, empty and 5 give 15.
    bool jest = false;
    Currency s;
    for (TPFKwotowe* p : pCzesci)
        if (NiePuste(p)) {
            jest = true;
            s = s + p->GetValue();
        }
    if (jest)
        pWynik->SetValue(s);
    else
        pWynik->SetEmpty(true);
}
} // namespace pitzg_cpp

// ---------------------------------------------------------------- the annex and its list

TPITZG* TRycoZG::AddPITZG() {
    using namespace pitzg_cpp;
    // The list is the parent and passes on its own person, so an annex always belongs to the same
    // person as its list.
    auto* zal = CreateObj<TPITZG>(this, GetKogoDane(), QStringLiteral("PIT/ZG"), true, nullptr);
    // This is the base class overload that takes an item. The one without arguments calls AddPITZG
    // and would recurse.
    AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

// The general way to add an item goes through the virtual AddPITZG, so a list that overrides it
// changes both ways at once.
TFormNode* TRycoZG::AddItem() {
    using namespace pitzg_cpp;
    return AddPITZG();
}

// No child is created here; the box and part pointers stay null until InitializeChilds has run.
TPITZG::TPITZG(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
               pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/ZG") : ACaption,
                         AEnable, pNode) {}

TFormularz* TPITZG::MainForm() {
    using namespace pitzg_cpp;
    // Only a found form is kept. A failed lookup leaves the field null, so the next call tries
    // again and an annex put into a return later still finds it. Once set, the form is not looked
    // up again here, even if the annex were moved.
    if (!FMainForm) {
        try {
            FMainForm = GetContextMainForm();
        } catch (...) {
            // Outside a return (a detached annex) there is no main form yet.
            return nullptr;
        }
    }
    return FMainForm;
}

bool TPITZG::CzyZalaczonyDoPIT36() {
    using namespace pitzg_cpp;
    // The cast gives null both for a detached annex and for a return of another class, and either
    // way the answer is false. The section and its box are tested as well before the mark is read.
    auto* r = dynamic_cast<TPITSkala*>(MainForm());
    return r && r->PITSkala_CzymJestem && r->PITSkala_CzymJestem->JestemPIT36 &&
           r->PITSkala_CzymJestem->JestemPIT36->GetValue();
}

void TPITZG::InitializeChilds() {
    using namespace pitzg_cpp;
    // The base class sets up its own children first, and the annex then adds its own.
    TZalacznikKogoData::InitializeChilds();
    SetVersion(QStringLiteral("5b"));
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne osoby fizycznej"));
    // Both identifiers are switched on right after creation, which relies on CreateObj returning
    // an object whose NrIdent already exists.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    RokPodatkowy = Box<TPITZG_Rok>(this, QStringLiteral("Rok"));
    Panstwo = Box<TPITZG_Panstwo>(this, QStringLiteral("Państwo uzyskania dochodu/ przychodu"));
    PITZG_KodKraju = Box<TPITZG_KodKraju>(this, QStringLiteral("Kod kraju"));
    // All four income parts are created whatever the return is, so the choice between them is not
    // made here.
    PIT36 = Box<TDochodyZG_PIT36>(
        this,
        QStringLiteral("Dochody/przychody i podatek rozliczane w zeznaniu podatkowym PIT-36 i PIT-36S"));
    PIT36L = Box<TDochodyZG_PIT36L>(
        this, QStringLiteral("Dochody i podatek rozliczane w zeznaniu podatkowym PIT-36L"));
    PIT38 = Box<TDochodyZG_PIT38>(
        this, QStringLiteral("Dochody i podatek rozliczane w zeznaniu podatkowym PIT-38"));
    PIT39 = Box<TDochodyZG_PIT39>(
        this, QStringLiteral("Dochody i podatek rozliczane w zeznaniu podatkowym PIT-39"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString(), true);
    // This comes last because the lists hold plain pointers to nodes of the tree, and the boxes
    // and parts must exist before they can be listed.
    BudujListy();
}

void RejestrujKlasyPITZG() {
    // Registration happens when this function is called; no static object here does it on its own.
    RegisterFormClass<TPITZG>(QStringLiteral("TPITZG"));
}
