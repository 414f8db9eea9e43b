// The PIT-36L form: variant, caption, annex lists and their refusals, recreating annexes from a saved
// element, the fill test, the month boxes, the form's own checks and the blocks it builds itself.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT36L {

// Climbs from pNode itself through its parents until a TPIT36L turns up, so the form may be passed
// as well as any box below it. A null node, or one outside such a form, gives null. The const_cast
// lets code that holds a const node still receive a form it can change.
TPIT36L* F36L(const TFormNode* pNode) {
    for (const TFormNode* n = pNode; n; n = n->Parent())
        if (auto* f = dynamic_cast<const TPIT36L*>(n)) return const_cast<TPIT36L*>(f);
    return nullptr;
}
// A node with no PIT-36L form above it gives false, the same answer as a node in the PIT-36L
// variant, so false alone does not prove that a form was found.
bool S36L(const TFormNode* pNode) {
    TPIT36L* f = F36L(pNode);
    return f && f->GetSTypeFormul();
}

// ---------------------------------------------------------------- shared-block policy

QString TPolitykaPIT36L::Imie(TFormNode* n) {
    // The form, the identification block and the box are each tested before use, so a missing link
    // ends in an empty string. An empty result can therefore mean an unfilled name or a block that
    // has not been built.
    TPIT36L* f = F36L(n);
    auto* d = f ? f->DaneIdentyfikacyjne : nullptr;
    auto* t = d ? dynamic_cast<TPFTekst*>(d->PierwszeImie) : nullptr;
    return t ? t->GetValue() : QString();
}
QString TPolitykaPIT36L::Nazwisko(TFormNode* n) {
    // Same chain of tests as in Imie, with an empty string when any link is missing.
    TPIT36L* f = F36L(n);
    auto* d = f ? f->DaneIdentyfikacyjne : nullptr;
    auto* t = d ? dynamic_cast<TPFTekst*>(d->Nazwisko) : nullptr;
    return t ? t->GetValue() : QString();
}
int TPolitykaPIT36L::RokUrodzenia(TFormNode* n) {
    TPIT36L* f = F36L(n);
    auto* d = f ? f->DaneIdentyfikacyjne : nullptr;
    // Zero stands for an unknown year. The date is read only after the box is known to be filled,
    // so callers must treat 0 as "no birth date" and not calculate an age from it.
    if (!d || !NiePuste(d->DataUrodzenia)) return 0;
    return d->DataUrodzenia->GetDate().year();
}
// Returns the ceiling for a corrected deduction, with the message and box numbers that explain it.
// Expects n to lie below a PIT-36L form. Each text has one more %s than arg has numbers: the first
// placeholder, the box being corrected, is not supplied here. The order of the numbers in arg must
// follow the order of the remaining placeholders.
std::optional<Currency> TPolitykaPIT36L::LimitDochodowy(TFormNode* n, TUserMsg& m, QVariantList& arg) {
    TPIT36L* f = F36L(n);
    // The four reliefs reduce the ceiling in every branch, so they are summed once. Their box
    // numbers are collected below in the same order and appended last to arg, where the texts
    // expect them.
    const Currency ulgi = WartoscWlaczonegoNiePustego(f->PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj) +
                          WartoscWlaczonegoNiePustego(f->PIT36L_OdliczZTytKosztProdProbnArt26ga) +
                          WartoscWlaczonegoNiePustego(f->PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb) +
                          WartoscWlaczonegoNiePustego(f->PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha);
    const QVariantList numeryUlg = {f->PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj->NumerPola(),
                                    f->PIT36L_OdliczZTytKosztProdProbnArt26ga->NumerPola(),
                                    f->PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb->NumerPola(),
                                    f->PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha->NumerPola()};
    // PIT-36LS has a single ceiling: business income less earlier losses, the loss the deceased
    // had not deducted, the PIT/O deductions and the reliefs. The DSPR income and the ZUS and
    // health contributions used further down do not enter it.
    if (f->GetSTypeFormul()) {
        m = Komunikat(
            QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o "
                           "odliczenia z poz. %s, %s, %s, %s, %s, %s i %s."));
        arg = {f->PIT36L_DochodDG->NumerPola(), f->PIT36L_StratyZLatUbieglych->NumerPola(),
               f->PIT36L_StrataNieodliczPrzezZmarlPrzeds->NumerPola(),
               f->PIT36L_OdliczenOdDochodZPITO->NumerPola()};
        arg << numeryUlg;
        return WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) -
               (WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych) +
                WartoscWlaczonegoNiePustego(f->PIT36L_StrataNieodliczPrzezZmarlPrzeds) +
                WartoscWlaczonegoNiePustego(f->PIT36L_OdliczenOdDochodZPITO) + ulgi);
    }
    // The first of two candidates for PIT-36L: both incomes less losses, contributions, PIT/O
    // deductions and reliefs. The lower of the two candidates is returned.
    const Currency a = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) +
                       WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR) -
                       (WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych) +
                        WartoscWlaczonegoNiePustego(f->PIT36L_SkladkiZUS) +
                        WartoscWlaczonegoNiePustego(f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2) +
                        WartoscWlaczonegoNiePustego(f->PIT36L_OdliczenOdDochodZPITO) + ulgi);
    // The second candidate looks at business income alone, so DSPR income cannot raise the ceiling
    // above it. With business income 100, losses 50 and reliefs 10, DSPR income of 20 gives a = 60
    // and b = 90, so 60 is returned. With DSPR income of 80, a becomes 120 and 90 is returned.
    const Currency b = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) - ulgi;
    // On a tie the shorter message for b is used; the amount is the same either way.
    if (a < b) {
        m = Komunikat(
            QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s pomniejszonej "
                           "o odliczenia z poz. %s, %s, %s, %s, %s, %s, %s i %s."));
        arg = {f->PIT36L_DochodDG->NumerPola(),
               f->PIT36L_DochodDSPR->NumerPola(),
               f->PIT36L_StratyZLatUbieglych->NumerPola(),
               f->PIT36L_SkladkiZUS->NumerPola(),
               f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2->NumerPola(),
               f->PIT36L_OdliczenOdDochodZPITO->NumerPola()};
        arg << numeryUlg;
        return a;
    }
    m = Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o "
                                 "odliczenia z poz. %s, %s, %s i %s."));
    arg = {f->PIT36L_DochodDG->NumerPola()};
    arg << numeryUlg;
    return b;
}

// ---------------------------------------------------------------- hand-made boxes

void TPIT36L_CzymJestem::InitializeChilds() {
    // The two options exist only after this has run. GetSTypeFormul reads JestemPIT36LS without
    // testing it, so this option must be created before the variant is asked for.
    TPFEnum::InitializeChilds();
    JestemPIT36L = AddEnum<TPIT36L_JestemPIT36L>();
    JestemPIT36LS = AddEnum<TPIT36L_JestemPIT36LS>();
}

void TPIT36L_UrzadSkarbowy::DoCheckErrors() {
    UPITClasses::TUrzadSkarbowy::DoCheckErrors();
    ErrIfNumerOnList0010978(this);
}

void TPIT36L_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
    UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
    // Applies only to PIT-36LS and only during the full check. There the return concerns a
    // deceased entrepreneur, whose NIP is required.
    if (!S36L(this) || !GetIsCheckAllErrors()) return;
    TPoleFormularza* nr = NrIdent ? NrIdent->NumerIdentyfikacyjnyOsobyFizycznej : nullptr;
    // The error is raised when the number does pass as a PESEL, because that shows the wrong kind
    // of identifier was entered.
    if (nr && CheckPESEL(nr->GetAsText()))
        nr->AddErr(errMid,
                   Komunikat(QStringLiteral("W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych "
                                            "załącznikach, należy wpisać identyfikator podatkowy NIP "
                                            "zmarłego przedsiębiorcy.")));
}

// Refuses to remove the last PIT/B while a PIT/Z or PIT/BR still depends on it. With two PIT/B and
// one PIT/Z, the first removal passes this guard and the second is refused until the PIT/Z is
// gone. This is the counterpart of the tests in AddPITZ and AddPITBR, which demand a PIT/B before
// adding.
bool TPIT36L_RycoB::RemoveItem(int index) {
    // Clears the error left by an earlier refusal, so that after this call a nonzero code belongs
    // to this attempt.
    SetLastError(0, QString());
    TPIT36L* f = F36L(this);
    if (f && Count() == 1) {
        // PIT/Z is tested before PIT/BR, so when both are present the user is told about PIT/Z
        // first.
        if (f->PIT36L_RycoZ && f->PIT36L_RycoZ->Count() > 0) {
            SetLastError(2, QStringLiteral("Załącznik PIT/Z nie może istnieć bez załącznika PIT/B."));
            return false;
        }
        if (f->PIT36L_RycoBR && f->PIT36L_RycoBR->Count() > 0) {
            SetLastError(2, QStringLiteral("Załącznik PIT/BR nie może istnieć bez załącznika PIT/B."));
            return false;
        }
    }
    return TRycoB::RemoveItem(index);
}
// Two conditions come before the base class creates anything: a PIT/B must exist and no PIT/Z may
// be present yet. A refusal returns null and leaves the reason in the last error.
// SprawdzCzescCPITZ relies on the limit of one when it reads only item 0.
TPITZ* TPIT36L_RycoZ::AddPITZ() {
    SetLastError(0, QString());
    TPIT36L* f = F36L(this);
    if (f && (!f->PIT36L_RycoB || f->PIT36L_RycoB->Count() == 0)) {
        SetLastError(2, QStringLiteral("Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B."));
        return nullptr;
    }
    if (Count() == 1) {
        SetLastError(2, QStringLiteral("Możliwe jest dodanie tylko jednego załącznika PIT/Z."));
        return nullptr;
    }
    return TRycoZ::AddPITZ();
}
// Needs a PIT/B first, as PIT/Z does, but sets no limit here on the number of PIT/BR.
TPITBR* TPIT36L_RycoBR::AddPITBR() {
    SetLastError(0, QString());
    TPIT36L* f = F36L(this);
    if (f && (!f->PIT36L_RycoB || f->PIT36L_RycoB->Count() == 0)) {
        SetLastError(2, QStringLiteral("Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B."));
        return nullptr;
    }
    return TRycoBR::AddPITBR();
}

namespace pit36l_form_cpp {
// Takes a month from 1 to 12; 0 gives an empty string. The index is not checked, so a value
// outside 0 to 12 would read past the table.
QString Rzymska(int pMiesiac) {
    static const char* const kRzymskie[] = {"",    "I",    "II", "III", "IV", "V",  "VI",
                                            "VII", "VIII", "IX", "X",   "XI", "XII"};
    return QString::fromLatin1(kRzymskie[pMiesiac]);
}
// The month in Roman numerals, with the quarter after every third month.
QString MiesiacZKwartalem(int pMiesiac) {
    // Read as UTF-8 because "ł" does not exist in Latin-1, unlike the plain letters in Rzymska.
    static const char* const kKwartaly[] = {"", " / I kwartał", " / II kwartał", " / III kwartał",
                                            " / IV kwartał"};
    QString s = Rzymska(pMiesiac);
    // Months 3, 6, 9 and 12 close a quarter. For 6 the remainder is 0 and 6 / 3 = 2, which gives
    // "VI / II kwartał"; 5 stays "V".
    if (pMiesiac % 3 == 0) s += QString::fromUtf8(kKwartaly[pMiesiac / 3]);
    return s;
}
} // namespace pit36l_form_cpp

using namespace pit36l_form_cpp;

// Month is indexed by calendar month from 1 to 12, and slot 0 is not filled here. The boxes start
// with empty captions, which a derived class sets through NazwijMiesiace.
void TKwotaCNieujemnaMonthArray::InitializeChilds() {
    TFormNode::InitializeChilds();
    for (int m = 1; m <= 12; ++m)
        Month[m] = CreateObj<TKwotaCNieujemna>(this, QString());
}
// Joins the prefix and the Roman numeral with a space, so "Podatek" and month 3 give "Podatek
// III". All twelve boxes must already exist.
void TKwotaCNieujemnaMonthArray::NazwijMiesiace(const QString& pPrefix) {
    for (int m = 1; m <= 12; ++m)
        Month[m]->SetCaption(pPrefix + QStringLiteral(" ") + Rzymska(m));
}
void TPIT36L_ZryczPodDochArt44Ust1b::InitializeChilds() {
    // The base call creates the boxes that the next line names, so the order cannot be swapped.
    TKwotaCNieujemnaMonthArray::InitializeChilds();
    NazwijMiesiace(QStringLiteral("Podatek"));
}
void TPIT36L_OdsetkiArt22eUst1Pkt4IUst2::InitializeChilds() {
    TKwotaCNieujemnaMonthArray::InitializeChilds();
    NazwijMiesiace(QStringLiteral("Odsetki"));
}

namespace pit36l_form_cpp {
// Passed as a callback to CopyKwotaWhenOptionSelected, to build the error for a paid box whose
// amount differs from the calculated one. The number is read from the box it is given, so one
// function serves every month of both paid series.
TError* KomunikatMiesiacaZaplaconego(TPoleFormularza* pPole) {
    return new TError(
        errHigh,
        Komunikat(QStringLiteral("W poz. %s wartość niezgodna z obliczoną - patrz dokonane zaznaczenie "
                                 "w podpolu z kolumny \"I\" dla analogicznego tytułu zapłaconych "
                                 "kwot.")),
        {pPole->NumerPola()});
}
// The month's due box copied while the switch says "Tak".
void KopiujMiesiac(TPFKwotowe* pZaplacony, TPFKwotowe* const* pZaplacone, TPFKwotowe* const* pNalezne,
                   TPFEnum* pPrzelacznik) {
    // A box does not know its own month, so it is found by comparing pointers. If the calculating
    // box is pZaplacone[4], its source is pNalezne[4]. Both arrays must therefore use the same 1
    // to 12 indexing. A box not found in the array is left alone.
    for (int m = 1; m <= 12; ++m)
        if (pZaplacone[m] == pZaplacony) {
            CopyKwotaWhenOptionSelected(pPrzelacznik, pNalezne[m], pZaplacony, KomunikatMiesiacaZaplaconego);
            return;
        }
}
} // namespace pit36l_form_cpp

// The base calculation runs first and the copy from the due box follows. A box outside a PIT-36L
// form gets the base calculation only.
void TPIT36L_ZaplaconPodatekArt30gMiesiac::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    if (TPIT36L* f = F36L(this))
        KopiujMiesiac(this, f->PIT36L_ZaplaconPodatekArt30gM, f->PIT36L_NaleznPodatekArt30gM,
                      f->PIT36L_ZaplaconPodatekArt30gCzyRowne);
}
// Works like the art. 30g box, but pairs the paid advances with the due advances and has its own
// switch, so the two series can be copied independently.
void TPIT36L_ZaplaconZalArt44Ust1Miesiac::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    if (TPIT36L* f = F36L(this))
        KopiujMiesiac(this, f->PIT36L_ZaplaconZalArt44Ust1Pkt1M, f->PIT36L_NaleznZalArt44Ust1Pkt1M,
                      f->PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne);
}

void TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow::InitializeChilds() {
    TPFEnum::InitializeChilds();
    AddEnum<TWydatkiOkreslWArt26hdUst1Ustawy>()->SetCaption(
        QStringLiteral("Wydatki określone w art. 26hd ust. 1 ustawy o podatku dochodowym"));
    AddEnum<TWydatkiOkreslWArt26hdUst2Ustawy>()->SetCaption(
        QStringLiteral("Wydatki określone w art. 26hd ust. 2 ustawy o podatku dochodowym"));
}
void TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    // The rule lives in a shared template. TPolitykaPIT36L is the type argument through which that
    // template is bound to this form.
    UBlokiRyczaltu::SprawdzRodzajWydatkow<TPolitykaPIT36L>(this);
}
void TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika::InitializeChilds() {
    TPFEnum::InitializeChilds();
    AddEnum<TPodatnZwolnZObowProwadzEwidenSprzedaz>()->SetCaption(QStringLiteral(
        "Podatnik zwolniony z obowiązku prowadzenia ewidencji sprzedaży na rzecz osób fizycznych "
        "nieprowadzących działalności gospodarczej oraz rolników ryczałtowych przy zastosowaniu kas "
        "rejestrujących, zgodnie z przepisami o podatku od towarów i usług"));
    AddEnum<TPodatnikInnyNizPowyzej>()->SetCaption(QStringLiteral("Podatnik inny niż określony powyżej"));
}
void TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    UBlokiRyczaltu::SprawdzRodzajPodatnika<TPolitykaPIT36L>(this);
}

// ---------------------------------------------------------------- the form

TPIT36L::~TPIT36L() = default;

// Tells which of the two variants the form is: true for PIT-36LS, false for PIT-36L. It reads the
// option on each call and stores nothing, so captions, limits and checks follow a change of
// variant. Before CzymJestem exists the form counts as PIT-36L.
bool TPIT36L::GetSTypeFormul() {
    return CzymJestem && CzymJestem->JestemPIT36LS->GetValue();
}
QString TPIT36L::GetCaption() {
    return GetSTypeFormul() ? QStringLiteral("PIT-36LS") : QStringLiteral("PIT-36L");
}
bool TPIT36L::IsKorekta() {
    return CelZlozenia && CelZlozenia->KorektaZeznania->GetValue();
}
int TPIT36L::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->GetCountWithoutCalcInvok() : 0;
}
// Returns the PIT/O annexes in list order. The null test sits in the loop condition, so a form
// whose list has not been created yields an empty result.
QList<TFormNode*> TPIT36L::ZalacznikiPITO() {
    QList<TFormNode*> l;
    for (int i = 0; PIT36L_RycoO && i < PIT36L_RycoO->Count(); ++i)
        l << PIT36L_RycoO->GetItem(i);
    return l;
}
// The form belongs to one taxpayer, so the box is returned for kdPod and null for any other
// person; callers must allow for null.
TPoleFormularza* TPIT36L::UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane pPozycja) {
    return pPozycja == kdPod ? PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : nullptr;
}
// Asks whether a box is filled, not whether the total is positive, unlike CzyWypelnionePola. The
// exempt revenues of pkt 152-154 count as well as ordinary business revenue. A person other than
// the form's own gets false.
bool TPIT36L::PrzychodyDGWypelnione(TKogoDane pKogo) {
    if (pKogo != GetKogoDane()) return false;
    for (TPFKwotowe* p : {PIT36L_PrzychDG, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152,
                          PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154})
        if (NiePuste(p)) return true;
    return false;
}
TFormNode* TPIT36L::DaneIdentyfikacyjneFormy() {
    return DaneIdentyfikacyjne;
}
// PIT-36LS names only the business income box, because DochodDSPR is among the boxes that variant
// leaves unfilled. The person argument is not used.
QStringList TPIT36L::NumeryPolPodstawy6Proc(TKogoDane) {
    if (GetSTypeFormul()) return {PIT36L_DochodDG->NumerPola()};
    return {PIT36L_DochodDG->NumerPola(), PIT36L_DochodDSPR->NumerPola()};
}
// Finds an annex list by the class name of its annex, matched exactly and with case. The table is
// rebuilt on each call, so it holds the current pointers. Null can mean an unknown name or a list
// not yet created. RecreateZalaczniki holds the same set of names, so a new annex type has to be
// added in both places.
TFormNode* TPIT36L::ListaZalacznikow(const QString& k) {
    const QList<QPair<const char*, TFormNode*>> listy = {
        {"TPITB", PIT36L_RycoB},     {"TPITZ", PIT36L_RycoZ},   {"TPITZG", PIT36L_RycoZG},
        {"TPITO", PIT36L_RycoO},     {"TORDZU", ORDZUy},        {"TUSPW", USPWy},
        {"TPITDS", PIT36L_RycoDS},   {"TPITBR", PIT36L_RycoBR}, {"TPITMIT", PIT36L_RycoMIT},
        {"TPITNZI", PIT36L_RycoNZI}, {"TPITPM", PIT36L_RycoPM}, {"TPITIP", PIT36L_RycoIP},
        {"TPITSE", PIT36L_RycoSE},   {"TPITWZ", PIT36L_RycoWZ}};
    for (const auto& l : listy)
        if (k == QLatin1String(l.first)) return l.second;
    return nullptr;
}
TPoleFormularza* TPIT36L::Pole5LatZwolnienie() {
    return PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
}
TPoleFormularza* TPIT36L::PoleRokZwolnienia() {
    return PIT36L_RokZwolnieniaArt44Ust7a;
}

// Decides by the sum of the amounts, so a form holding only zeros counts as not filled in. Costs
// are part of the sum: revenue 0 and costs 500 give 500, and the form counts as filled even though
// it shows no income.
bool TPIT36L::CzyWypelnionePola() {
    Currency s;
    for (TPFKwotowe* p : {PIT36L_PrzychDG, PIT36L_KosztyDG, PIT36L_DochodDG, PIT36L_PrzychDSPR,
                          PIT36L_KosztyDSPR, PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5,
                          PIT36L_KwotaDoZaplaty, PIT36L_Nadplata, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152,
                          PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154})
        s += WartoscWlaczonegoNiePustego(p);
    return s > Currency();
}

void TPIT36L::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    // Each pair links an annex class name in the saved element to the list that receives it. TPITB
    // stands ahead of TPITBR and TPITZ, and that order should be kept: AddPITBR and AddPITZ refuse
    // while the PIT/B list is empty.
    OdtworzZalaczniki(this, {{QStringLiteral("TPITB"), PIT36L_RycoB},
                             {QStringLiteral("TPITBR"), PIT36L_RycoBR},
                             {QStringLiteral("TPITZG"), PIT36L_RycoZG},
                             {QStringLiteral("TPITZ"), PIT36L_RycoZ},
                             {QStringLiteral("TPITDS"), PIT36L_RycoDS},
                             {QStringLiteral("TORDZU"), ORDZUy},
                             {QStringLiteral("TUSPW"), USPWy},
                             {QStringLiteral("TPITO"), PIT36L_RycoO},
                             {QStringLiteral("TPITIP"), PIT36L_RycoIP},
                             {QStringLiteral("TPITPM"), PIT36L_RycoPM},
                             {QStringLiteral("TPITNZI"), PIT36L_RycoNZI},
                             {QStringLiteral("TPITMIT"), PIT36L_RycoMIT},
                             {QStringLiteral("TPITSE"), PIT36L_RycoSE},
                             {QStringLiteral("TPITWZ"), PIT36L_RycoWZ}});
}

// Builds the identification block so that only a NIP is accepted, and captions the number box to
// match. The local d keeps the derived type. NrIdent is used straight after creation, so the block
// must have built its children by then.
void TPIT36L::UtworzDaneIdentyfikacyjne(const QString& pCaption) {
    auto* d = CreateObj<TPIT36L_DaneIdentyfikacyjneOsobyFizycznej>(this, GetKogoDane(), true, pCaption);
    DaneIdentyfikacyjne = d;
    d->NrIdent->SetNIPEnabled(true);
    d->NrIdent->SetPESELEnabled(false);
    // The number box may be absent, and then the caption is skipped.
    if (d->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej)
        d->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
            QStringLiteral("Identyfikator podatkowy NIP"));
}

// Creates the four monthly series in two halves: for months 1-6 the due advances, due art. 30g
// tax, paid art. 30g tax and paid advances, then the same for months 7-12. SprawdzZaliczki quotes
// the due advances as two ranges of box numbers, matching these halves, so the order of the loops
// should not be changed on its own.
void TPIT36L::UtworzMiesiace() {
    const QString nz = QStringLiteral("Należna zaliczka ");
    const QString np = QStringLiteral("Należny podatek, o którym mowa w art. 30g ustawy ");
    const QString zp = QStringLiteral("Zapłacony podatek, o którym mowa w art. 30g ustawy ");
    const QString zz = QStringLiteral("Zapłacona zaliczka ");
    for (int polowa = 0; polowa < 2; ++polowa) {
        // For polowa 0 the months run from 1 to 6; for polowa 1 from 1 * 6 + 1 = 7 to 12.
        for (int m = polowa * 6 + 1; m <= polowa * 6 + 6; ++m)
            PIT36L_NaleznZalArt44Ust1Pkt1M[m] = CreateObj<TKwotaCNieujemna>(this, nz + MiesiacZKwartalem(m));
        for (int m = polowa * 6 + 1; m <= polowa * 6 + 6; ++m)
            PIT36L_NaleznPodatekArt30gM[m] = CreateObj<TKwotaCNieujemna>(this, np + MiesiacZKwartalem(m));
        // The paid boxes have classes of their own, because their DoCalculate looks the box up in
        // this very array and copies the due amount with the same index.
        for (int m = polowa * 6 + 1; m <= polowa * 6 + 6; ++m)
            PIT36L_ZaplaconPodatekArt30gM[m] =
                CreateObj<TPIT36L_ZaplaconPodatekArt30gMiesiac>(this, zp + MiesiacZKwartalem(m));
        for (int m = polowa * 6 + 1; m <= polowa * 6 + 6; ++m)
            PIT36L_ZaplaconZalArt44Ust1Pkt1M[m] =
                CreateObj<TPIT36L_ZaplaconZalArt44Ust1Miesiac>(this, zz + MiesiacZKwartalem(m));
    }
}

// These captions quote the numbers of other boxes, so those boxes must exist and have their
// numbers before the call. A caption does not follow a later change of number unless this runs
// again.
void TPIT36L::UstawPodpisyZryczaltowanego() {
    // With box numbers 10 and 11 this gives "10, 11 i w części L", the shared ending of the three
    // captions.
    const QString poz = PIT36L_ZryczPodObliczOdPrzychPozaRP->NumerPola() + QStringLiteral(", ") +
                        PIT36L_PodatekZaplZaGranicaArt30aUst9->NumerPola() + QStringLiteral(" i w części L");
    PIT36L_ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral(
            "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten "
            "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. ") +
        poz);
    PIT36L_pp1ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral(
            "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy, jeżeli "
            "podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. ") +
        poz + QStringLiteral(" (w zł i gr - zgodnie z przypisem \"5)\")"));
    PIT36L_pp2ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral(
            "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM art. 30a ust. "
            "1 pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku "
            "wykazanego w poz. ") +
        poz + QStringLiteral(" (po zaokrągleniu do pełnych złotych)"));
}

// The lists hold pointers as they are at the time of the call, so it has to come after all the
// boxes named here have been created.
void TPIT36L::UtworzListyNiewypelnianych() {
    FListaNieWypelnianychPolPIT36L = {PIT36L_ppStrataNieodliczPrzezZmarlPrzeds,
                                      PIT36L_StrataNieodliczPrzezZmarlPrzeds,
                                      PIT36L_ImieNazwPodpisZarzadcySukcesyj};
    // PIT-36LS leaves out the DSPR amounts, the contributions, the reliefs tied to a living
    // taxpayer's status and the taxpayer's signature. The PIT-36L list above is the reverse case,
    // with the succession manager's signature and the deceased's undeducted loss.
    FListaNieWypelnianychPolPIT36LS = {PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f,
                                       PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea,
                                       PIT36L_RokZwolnieniaArt44Ust7a,
                                       PIT36L_ppPrzychDSPR,
                                       PIT36L_ppPrzychDSPRUtrataPrawIDoliczen,
                                       PIT36L_PrzychDSPR,
                                       PIT36L_KosztyDSPR,
                                       PIT36L_DochodDSPR,
                                       PIT36L_StrataDSPR,
                                       PIT36L_ZaliczkaDSPR,
                                       PIT36L_ppStratyZLatUbieglychDSPR,
                                       PIT36L_pp1SkladkiZUS,
                                       PIT36L_SkladkiZUS,
                                       PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR,
                                       PIT36L_ZmniejszenieStratyDSPR,
                                       PIT36L_StrataDSPRPoZmniejszeniach,
                                       PIT36L_IloscPITDS,
                                       PosiadaWaznKDR,
                                       PIT36L_PodpisPodatnika};
}

// ---------------------------------------------------------------- the form's checks

void TPIT36L::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    SprawdzCzescCPITZ();
    // The checks of advances and art. 30g tax report annexes or parts not filled in yet, so they
    // wait for the full check. The part C check and the limit on exempt revenue run each time.
    if (GetIsCheckAllErrors()) {
        SprawdzZaliczki();
        SprawdzPodatekArt30g();
    }
    if (!GetSTypeFormul()) SprawdzLimitZwolnionych();
}

namespace pit36l_form_cpp {
// Walks the tree depth first, testing each child before going into its own children, and returns
// the first filled box in form order. Nodes that are not boxes are only passed through. Null means
// that nothing below is filled.
TFormNode* PierwszyNiepusty(TFormNode* pNode) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (dynamic_cast<TPoleFormularza*>(c) && !c->GetEmpty()) return c;
        if (TFormNode* g = PierwszyNiepusty(c)) return g;
    }
    return nullptr;
}
} // namespace pit36l_form_cpp

void TPIT36L::SprawdzCzescCPITZ() {
    if (!PIT36L_RycoZ || PIT36L_RycoZ->CountEnabled() == 0) return;
    // Only the first annex is read, since AddPITZ allows no more than one.
    auto* z = dynamic_cast<TPITZ*>(PIT36L_RycoZ->GetItem(0));
    TFormNode* c = z ? z->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy : nullptr;
    // Part C may be filled only when the exemption square is ticked on the form, so an empty part
    // or a ticked square ends the check.
    if (!c || c->GetDeepEmpty() || PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->GetValue()) return;
    // The error goes to the first filled box in part C of the annex, where the data has to be
    // removed, while the message names the square on the form.
    if (TFormNode* p = PierwszyNiepusty(c))
        p->AddErr(
            errMid,
            Komunikat(QStringLiteral("Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36L "
                                     "kwadrat w poz. %s - popraw wprowadzone dane.")),
            {PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->NumerPola()});
}

// Compares the due monthly advances with the advances in the income part: m holds the months, r
// their total, a the business advance and b the DSPR advance. At most one error is raised per
// call, and it is always attached to January.
void TPIT36L::SprawdzZaliczki() {
    TPFKwotowe* const* m = PIT36L_NaleznZalArt44Ust1Pkt1M;
    TPFKwotowe* r = PIT36L_NaleznZalArt44Ust1Pkt1Razem;
    TPFKwotowe* a = PIT36L_ZaliczkaDG;
    TPFKwotowe* b = PIT36L_ZaliczkaDSPR;
    QList<TPFKwotowe*> lista;
    bool wszystkiePuste = true;
    for (int i = 1; i <= 12; ++i) {
        lista << m[i];
        wszystkiePuste = wszystkiePuste && !NiePuste(m[i]);
    }
    // Months 1, 6, 7 and 12 fill "poz. %s-%s i %s-%s", because the twelve boxes form two separate
    // runs of numbers.
    const QVariantList cztery = {m[1]->NumerPola(), m[6]->NumerPola(), m[7]->NumerPola(), m[12]->NumerPola()};
    // PIT-36LS has no DSPR advance, so the months are compared with a alone and the texts do not
    // mention b.
    if (GetSTypeFormul()) {
        if (!NiePuste(a)) {
            if (!wszystkiePuste)
                m[1]->AddErr(
                    errMid,
                    Komunikat(QStringLiteral("Wykazano należne zaliczki podatnika w części zawierającej poz. "
                                             "%s-%s i %s-%s, a nie podano kwoty w poz. %s.")),
                    cztery + QVariantList{a->NumerPola()});
        } else if (!NiePuste(r)) {
            // A stated advance of zero needs no monthly amounts, so only a positive one is
            // reported.
            if (WartoscWlaczonegoNiePustego(a) > Currency())
                m[1]->AddErr(errLow,
                             Komunikat(QStringLiteral(
                                 "Nie wypełniono części zawierającej poz. %s-%s i %s-%s - należnych zaliczek "
                                 "miesięcznych/kwartalnych z pozarolniczej działalności gospodarczej.")),
                             cztery);
        } else if (WartoscWlaczonegoNiePustego(r) != WartoscWlaczonegoNiePustego(a)) {
            // A difference is tolerated only when both conditions hold: the year shows a business
            // loss and ZerowaKwotaPoDodatnich accepts the months. With r = 500, a = 300 and no
            // loss, the error is raised.
            if (WartoscWlaczonegoNiePustego(PIT36L_StrataDG) <= Currency() || !ZerowaKwotaPoDodatnich(lista))
                m[1]->AddErr(
                    errLow,
                    Komunikat(QStringLiteral("Suma należnych zaliczek podatnika z poz. %s różni się od kwoty "
                                             "z poz. %s.")),
                    {r->NumerPola(), a->NumerPola()});
        }
        return;
    }
    // For PIT-36L one filled advance is enough to go on to the comparison. An empty one then
    // counts as zero: a = 200 with b empty requires the months to total 200.
    if (!NiePuste(a) && !NiePuste(b)) {
        if (!wszystkiePuste)
            m[1]->AddErr(
                errMid,
                Komunikat(QStringLiteral("Wykazano należne zaliczki podatnika w części zawierającej poz. "
                                         "%s-%s i %s-%s, a nie podano kwoty w poz. %s i/lub poz. %s.")),
                cztery + QVariantList{a->NumerPola(), b->NumerPola()});
    } else if (!NiePuste(r)) {
        if (WartoscWlaczonegoNiePustego(a) + WartoscWlaczonegoNiePustego(b) > Currency())
            m[1]->AddErr(
                errLow,
                Komunikat(QStringLiteral(
                    "Nie wypełniono części zawierającej poz. %s-%s i %s-%s - należnych zaliczek "
                    "miesięcznych/kwartalnych z pozarolniczej działalności gospodarczej i/lub działów "
                    "specjalnych produkcji rolnej.")),
                cztery);
    } else if (WartoscWlaczonegoNiePustego(r) !=
               WartoscWlaczonegoNiePustego(a) + WartoscWlaczonegoNiePustego(b)) {
        // The same exception as for PIT-36LS, except that the losses from both sources are added,
        // so a loss from either one can satisfy the first condition.
        if (WartoscWlaczonegoNiePustego(PIT36L_StrataDG) + WartoscWlaczonegoNiePustego(PIT36L_StrataDSPR) <=
                Currency() ||
            !ZerowaKwotaPoDodatnich(lista))
            m[1]->AddErr(errMid,
                         Komunikat(QStringLiteral(
                             "Suma należnych zaliczek podatnika z poz. %s różni się od sumy kwot z "
                             "poz. %s i poz. %s.")),
                         {r->NumerPola(), a->NumerPola(), b->NumerPola()});
    }
}

void TPIT36L::SprawdzPodatekArt30g() {
    // An attached PIT/MIT justifies the art. 30g amounts, so nothing is checked then.
    if (PIT36L_IloscPITMIT->GetValue() > 0) return;
    for (TPFKwotowe* p : {PIT36L_NaleznPodatekArt30gRazem, PIT36L_ZaplaconPodatekArt30gRazem})
        if (NiePuste(p)) {
            // Only the first filled total gets the error, the due one before the paid one, so the
            // same omission is not reported twice.
            p->AddErr(errLow,
                      Komunikat(QStringLiteral("Podano kwoty należnego i/lub zapłaconego podatku, o którym "
                                               "mowa w art. 30g ustawy, a nie załączono PIT/MIT.")));
            return;
        }
}

void TPIT36L::SprawdzLimitZwolnionych() {
    TPFKwotowe* zwolnione[] = {PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152,
                               PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153,
                               PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154};
    Currency suma;
    for (TPFKwotowe* p : zwolnione)
        suma += WartoscWlaczonegoNiePustego(p);
    // Reaching the limit exactly is allowed. Were the limit 100, revenues of 40 and 60 would pass,
    // while 40 and 61 would raise the error on the first filled box.
    if (suma <= GlobalSettings()->LimitPodatkowy(61, 2022)) return;
    for (TPFKwotowe* p : zwolnione)
        if (NiePuste(p)) {
            p->AddErr(errHigh,
                      Komunikat(QStringLiteral(
                          "Suma przychodów zwolnionych od podatku na podstawie art. 21 ust. 1 pkt "
                          "152 - 154 ustawy wykazanych na PIT-36L przekroczyła limit %s zł - "
                          "popraw dane.")),
                      {GlobalSettings()->LimitPodatkowyAsText(61, 2022)});
            // The limit concerns the sum, so one error on one box is enough. Its text takes the
            // limit with the same arguments as the comparison, which keeps the two in step.
            return;
        }
}

} // namespace Ex2022::uPIT36L

// Both variants are registered under this one class name, because PIT-36L and PIT-36LS differ by
// an option inside the form and not by type.
void RejestrujKlasyPIT36L() {
    RegisterFormClass<Ex2022::uPIT36L::TPIT36L>(QStringLiteral("TPIT36L"));
}
