// The foreign parts of revenue and costs of the income sources, summed from part B of the person's PIT/ZG
// annexes, with their typed-value findings, the foreign-pension check and the PIT/B cross-check.

#include "calc/y2022/pit36-37/foreign_parts.h"

#include "calc/framework/field_label_hook.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

// The search narrows one class at a time, so each step looks only below the node found before it
// and the same class name elsewhere in the annex is not picked up. An empty path gives back the
// starting node itself.
TFormNode* ZgWezel(TFormNode* pZalacznik, const QStringList& pSciezka) {
    TFormNode* n = DochodyZnajdzKlase(pZalacznik, QStringLiteral("TDochodyZG_PIT36"));
    // An annex without this part is searched from its own root instead of being treated as having
    // no box.
    if (!n) n = pZalacznik;
    for (const QString& k : pSciezka) {
        n = DochodyZnajdzKlase(n, k);
        // A missing step ends the walk at once, because the next search would otherwise start from
        // a null node.
        if (!n) return nullptr;
    }
    return n;
}

// The result tells "nothing entered" apart from "zero entered". Boxes that are empty, 100 and 50
// give 150; boxes that are all empty give nullopt; a single filled box holding 0 gives 0. Callers
// rely on this when they test the optional itself.
std::optional<Currency> ZgSuma(TPITSkala* pZeznanie, TKogoDane pKogo, const QStringList& pSciezka) {
    std::optional<Currency> suma;
    for (TFormNode* zal : DochodyZalacznikiZG(pZeznanie, pKogo)) {
        auto* p = NodeCast<TPFKwotowe>(ZgWezel(zal, pSciezka));
        // The sum comes into being at the first filled box, where value_or supplies the starting
        // zero.
        if (NiePuste(p)) suma = suma.value_or(Currency()) + p->GetValue();
    }
    return suma;
}

// Counts annexes, not options. pKtory is 1-based, and the loop runs on after the hit so that pIle
// receives the full count. With matching choices on the first and third of three annexes, pKtory 2
// returns the third annex's box and pIle becomes 2. If pKtory exceeds the count, the result is
// null while pIle is still set.
TPoleFormularza* ZgPierwszyWybor(TPITSkala* pZeznanie, TKogoDane pKogo, const QStringList& pSciezka,
                                 const QString& pKlasaOpcji, int* pIle, int pKtory) {
    TPoleFormularza* wynik = nullptr;
    int ile = 0;
    for (TFormNode* zal : DochodyZalacznikiZG(pZeznanie, pKogo)) {
        auto* w = NodeCast<TPFEnum>(ZgWezel(zal, pSciezka));
        if (!NiePuste(w)) continue;
        for (int i = 0; i < w->EnumCount(); ++i) {
            TEnumItem* o = w->GetItems(i);
            if (o && JestKlasy(o, pKlasaOpcji) && o->GetValue()) {
                // The count goes up before the comparison, which makes pKtory 1-based. The break
                // leaves only the option loop, so one annex counts once at most.
                if (++ile == pKtory) wynik = w;
                break;
            }
        }
    }
    if (pIle) *pIle = ile;
    return wynik;
}

bool ZgWlasna(TFormNode* pPole) {
    return PodatnikOnFormWezla(pPole);
}
// Asks about joint taxation, whereas ZgDozwolona asks whether spouse boxes may be filled in. The
// two can differ for a spouse's box, so they are not interchangeable.
bool ZgWykazana(TPITSkala* pZeznanie, TFormNode* pPole) {
    return ZgWlasna(pPole) || pZeznanie->OpodatkowanieZMalzonkiem();
}
bool ZgDozwolona(TPITSkala* pZeznanie, TFormNode* pPole) {
    return ZgWlasna(pPole) || pZeznanie->WypelnianiePolMalzonkaDozwolone();
}
QString ZgSlowo(TFormNode* pPole) {
    return ZgWlasna(pPole) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// Both branches allocate a new TError, which callers in this file pass to AddErr or return to
// their own caller. pTekst must keep three %s in the order box number, person word, person word,
// since the arguments are filled in by position.
TError* ZgKomunikatTypowany(TPoleFormularza* pPole, TPITSkala* pZeznanie, const QString& pTekst) {
    const QString w = ZgSlowo(pPole);
    const QString nr = SkalaNumerPola(pPole);
    // Annexes are looked up for the person the box belongs to, so a spouse's box is not satisfied
    // by the other person's PIT/ZG. This text has its own argument order, with the person word
    // before the box number.
    if (DochodyZalacznikiZG(pZeznanie, pPole->GetKogoPole()).isEmpty())
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie "
                                     "przeniesiona kwota z załącznika PIT/ZG %s - proszę załączyć PIT/ZG "
                                     "%s i wypełnić na nim odpowiednie pozycje.")),
            {w, nr, w, w});
    return new TError(errHigh, Komunikat(TUserMsgWeight::High, false, pTekst), {nr, w, w});
}

namespace foreign_parts_cpp {

// When a row computes.
enum class TWarunek { Nie36SNie37, Pit36NieS, Pit36NieSPusty, Pit36, DzialOsob, Zawsze, Zbycie };
// Which typed-value finding it gives.
enum class TBramka { G1, G2, G3, G4, G5, G6, Emerytura };

// One table row ties a box to its source path and to two separate decisions: Warunek controls
// whether DoCalculate fills the box, Bramka controls whether a differing typed value is reported.
// Changing one does not change the other.
struct TWiersz {
    QStringList Sciezka;
    TWarunek Warunek;
    // When true, DoCalculate stops right after the base calculation unless the global
    // Calculation() setting is on, leaving the box's value as it was.
    bool TylkoObliczenia;
    TBramka Bramka;
    // Picks the wording of the finding: revenue when true, costs when false.
    bool Przychod;
};

// These four constants are the shared path steps of rows 1 to 6, which differ in the branch they
// take and in the last class.
const QString kSP = QStringLiteral("TPITZG_StosunekPracy");
const QString kBSP = QStringLiteral("TPITZG_BDochodSP");
const QString kBez = QStringLiteral("TPITZG_ppBSPBezAutors50Proc");
const QString kZ50 = QStringLiteral("TPITZG_ppBSPZAutors50Proc");

// Row numbers are 1-based positions in the table, so row 19, the pension box, is kWiersze[18]. pNr
// must lie between 1 and 25, as it indexes the array directly. The order is fixed by the numbers
// in the header's class list and by the rows 7, 8 and 19 named in DoCheckErrors; inserting or
// moving a row means changing those too.
const TWiersz& Wiersz(int pNr) {
    static const TWiersz kWiersze[25] = {
        {{kSP, kBSP, kBez, "TPITZG_ppBPrzychSP"}, TWarunek::Nie36SNie37, false, TBramka::G1, true},
        {{kSP, kBSP, kZ50, "TPITZG_ppBPrzychSP50ProcKoszty"},
         TWarunek::Nie36SNie37,
         false,
         TBramka::G1,
         true},
        {{kSP, kBSP, kBez, "TPITZG_ppBKosztySPAutorskie"}, TWarunek::Pit36NieS, false, TBramka::G2, false},
        {{kSP, kBSP, kBez, "TPITZG_ppBKosztySPBilety"}, TWarunek::Pit36NieS, false, TBramka::G2, false},
        {{kSP, kBSP, kBez, "TPITZG_ppBKosztySPKw"}, TWarunek::Pit36NieSPusty, false, TBramka::G2, false},
        {{kSP, kBSP, kZ50, "TPITZG_ppBKosztySP50Proc"}, TWarunek::Pit36NieS, false, TBramka::G2, false},
        {{"TPITZG_DG", "TPITZG_BDochodDG", "TPITZG_ppBPrzychDG"}, TWarunek::Pit36, false, TBramka::G3, true},
        {{"TPITZG_DG", "TPITZG_BDochodDG", "TPITZG_ppBKosztyDG"}, TWarunek::Pit36, false, TBramka::G3, false},
        {{"TPITZG_DzialOsob", "TPITZG_BDochodDzialOsob", "TPITZG_ppBPrzychDzialOsob"},
         TWarunek::DzialOsob,
         false,
         TBramka::G2,
         true},
        {{"TPITZG_DzialOsob", "TPITZG_BDochodDzialOsob", "TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw"},
         TWarunek::Pit36NieS,
         false,
         TBramka::G2,
         false},
        {{"TPITZG_DzialOsob", "TPITZG_BDochodDzialOsob", "TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw"},
         TWarunek::Pit36NieS,
         false,
         TBramka::G2,
         false},
        {{"TPITZG_DzialOsob", "TPITZG_BDochodDzialOsob", "TPITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw"},
         TWarunek::Pit36NieS,
         false,
         TBramka::G2,
         false},
        {{"TPITZG_Najem", "TPITZG_BDochodNajem", "TPITZG_ppBPrzychNajem"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         true},
        {{"TPITZG_Najem", "TPITZG_BDochodNajem", "TPITZG_ppBKosztyNajem"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         false},
        {{"TPITZG_Prawa", "TPITZG_BDochodPrawa", "TPITZG_ppBPrzychPrawa50ProcKoszty"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         true},
        {{"TPITZG_Prawa", "TPITZG_BDochodPrawa", "TPITZG_ppBPrzychPrawa"},
         TWarunek::Pit36,
         true,
         TBramka::G3,
         true},
        {{"TPITZG_Prawa", "TPITZG_BDochodPrawa", "TPITZG_ppBKosztyPrawa50Proc"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         false},
        {{"TPITZG_Prawa", "TPITZG_BDochodPrawa", "TPITZG_ppBKosztyPrawa"},
         TWarunek::Pit36,
         true,
         TBramka::G3,
         false},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp1BPrzychEmer"},
         TWarunek::Zawsze,
         false,
         TBramka::Emerytura,
         true},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp7BInneZrodla"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         true},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp8BInneZrodla"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G4,
         false},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp5BInneZrodla"},
         TWarunek::Zbycie,
         false,
         TBramka::G5,
         true},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp6BInneZrodla"},
         TWarunek::Zbycie,
         false,
         TBramka::G6,
         false},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp9BInneZrodla"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         true},
        {{"TPITZG_InneZrodlaIEmer", "TPITZG_BDochodInneZrodlaIEmer", "TPITZG_pp10BInneZrodla"},
         TWarunek::Pit36NieS,
         true,
         TBramka::G2,
         false},
    };
    return kWiersze[pNr - 1];
}

bool Wlasna(TFormNode* pPole) {
    return ZgWlasna(pPole);
}
bool MozeBycWykazana(TPITSkala* z, TFormNode* pPole) {
    return ZgWykazana(z, pPole);
}
bool Dozwolona(TPITSkala* z, TFormNode* pPole) {
    return ZgDozwolona(z, pPole);
}
QString Slowo(TFormNode* pPole) {
    return ZgSlowo(pPole);
}

// The text chosen by pPrzychod is used only when the person has a PIT/ZG; without one,
// ZgKomunikatTypowany substitutes its own wording.
TError* KomunikatZG(TCzescZagraniczna* pPole, TPITSkala* z, bool pPrzychod) {
    return ZgKomunikatTypowany(
        pPole, z,
        pPrzychod
            ? QStringLiteral(
                  "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG %s. Proszę "
                  "wypełnić odpowiednie pozycje w załączniku(-ach) PIT/ZG %s.")
            : QStringLiteral(
                  "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z załącznika(-ów) "
                  "PIT/ZG %s. Proszę wpisać kwotę kosztów uzyskania przychodu w załączniku(-ach) PIT/ZG "
                  "%s."));
}

// The sibling box of a class under the same parent.
TPoleFormularza* Rodzenstwo(TFormNode* pPole, const QString& pKlasa) {
    // The search starts at the parent, and a box without a parent yields null.
    TFormNode* rodzic = pPole->Parent();
    return rodzic ? NodeCast<TPoleFormularza>(DochodyZnajdzKlase(rodzic, pKlasa)) : nullptr;
}

// Reports a ticked "only foreign pension" flag when no pension amount is found in any of three
// places: this box, the E3 box beside it, or part A of the person's annexes. One filled place is
// enough to stay silent.
void SprawdzEmerytury(TCzescZagraniczna* pPole, TPITSkala* z) {
    if (!z->CzyPIT36() || z->GetSTypeFormul() || !pPole->GlobalSettings()->CheckAllErrors()) return;
    TDodatkoweInformacjePodatnika* inf =
        z->DodatkoweInformacje ? z->DodatkoweInformacje->Osoby(pPole->GetKogoPole()) : nullptr;
    TPFLogiczne* flaga = inf ? inf->PIT36_InfDodat_PrzychWylacznieZEmerZagr : nullptr;
    // Only a flag that is filled in and true calls for the check.
    if (!NiePuste(flaga) || !flaga->GetValue()) return;
    auto* e3 = NodeCast<TPFKwotowe>(Rodzenstwo(pPole, QStringLiteral("TPIT36_ppE3PrzychInneZrodla")));
    // This path leads to the annex's part A (ADochod), while row 19 sums part B (BDochod), so a
    // pension entered only in part A is also noticed.
    const QStringList sciezkaA = {"TPITZG_InneZrodlaIEmer", "TPITZG_ADochodInneZrodlaIEmer",
                                  "TPITZG_pp1APrzychEmer"};
    // The last operand tests whether a sum exists, not its size, so a part A box filled with 0
    // counts as an entry.
    if (NiePuste(pPole) || NiePuste(e3) || ZgSuma(z, pPole->GetKogoPole(), sciezkaA)) return;
    // The annex box number of the person's first PIT/ZG (empty without one).
    QString nrZG;
    // The annexes serve here only to find a box number for the message, and the first one is
    // enough for that.
    const QList<TFormNode*> zal = DochodyZalacznikiZG(z, pPole->GetKogoPole());
    if (!zal.isEmpty())
        if (auto* p = NodeCast<TPoleFormularza>(ZgWezel(zal.first(), sciezkaA))) {
            // The annex's printed label, found by the box's analytic in the PIT/ZG map.
            nrZG = ConvertAnalyticToFieldNumber(
                QStringLiteral("PITZG.PITZG_ADochodInneZrodlaIEmer.PITZG_pp1APrzychEmer.Kwota"));
            // When the map yields no label, the box's own number is used.
            if (nrZG.isEmpty()) nrZG = p->NumerPola();
        }
    pPole->AddErr(
        errMid,
        Komunikat(TUserMsgWeight::Mid, true,
                  QStringLiteral("W poz. %s lub %s, lub poz. %s na PIT/ZG nie wpisano kwoty emerytury - "
                                 "renty zagranicznej albo niepotrzebnie zaznaczono kwadrat w poz. %s.")),
        {SkalaNumerPola(pPole), SkalaNumerPola(e3), nrZG, SkalaNumerPola(flaga)});
}

// Compares the foreign business total in this box with the matching total on PIT/B, revenue for
// row 7 and costs for row 8. It is skipped when spouse boxes are not allowed for this person.
void SprawdzPITB(TCzescZagraniczna* pPole, TPITSkala* z, bool pPrzychod) {
    if (!pPole->GlobalSettings()->CheckAllErrors() || !Dozwolona(z, pPole)) return;
    TPIT36_RycoB* lista = z->RycoB ? z->RycoB->RycoBOsoby(pPole->GetKogoPole()) : nullptr;
    // Takes the last PIT/B in the person's list, for example GetItem(2) of three. The Count() test
    // keeps an empty list from asking for index -1.
    TFormNode* pitb = lista && lista->Count() > 0 ? lista->GetItem(lista->Count() - 1) : nullptr;
    const QString klasa =
        pPrzychod ? QStringLiteral("TPITB_ppZagrLacznyPrzych") : QStringLiteral("TPITB_ppZagrLaczneKoszty");
    const Currency x = WartoscNiePustego(pitb ? DochodyZnajdzKwote(pitb, klasa) : nullptr);
    // Equality is required without any tolerance, so 1000 here against 999 on PIT/B gives the
    // finding.
    if (WartoscNiePustego(pPole) == x) return;
    const QString w = Slowo(pPole);
    const QString tekst =
        pPrzychod
            ? QStringLiteral(
                  "Sumy przychodów uzyskanych z zagranicy, o których mowa w art. 27 ust. 9 i 9a ustawy "
                  "wykazane na PIT/B %s i PIT/ZG %s nie są sobie równe - popraw wprowadzone dane. Jeśli "
                  "nie załączono PIT/ZG %s, to dołącz go.")
            : QStringLiteral(
                  "Sumy kosztów uzyskania przychodów z zagranicy, o których mowa w art. 27 ust. 9 i 9a "
                  "ustawy wykazane na PIT/B %s i PIT/ZG %s nie są sobie równe - popraw wprowadzone dane. "
                  "Jeśli nie załączono PIT/ZG %s, to dołącz go.");
    pPole->AddErr(errHigh, Komunikat(TUserMsgWeight::High, true, tekst), {w, w, w});
}

} // namespace foreign_parts_cpp

// Looks up the row, decides by its condition, then writes the annex sum. There are two ways of not
// computing: a plain return leaves the current value in place, while SetEmpty clears it. Which one
// applies depends on the row's condition, so the early exits are not interchangeable.
void TCzescZagraniczna::DoCalculate() {
    using namespace foreign_parts_cpp;
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    // The inner Wiersz() is the virtual method giving the row number; the outer one is the table
    // lookup. The namespace must be spelled out because the member name hides the function.
    const TWiersz& w = foreign_parts_cpp::Wiersz(Wiersz());
    if (w.TylkoObliczenia && !GlobalSettings()->Calculation()) return;
    const bool pit36 = z->CzyPIT36(), pit37 = z->CzyPIT37(), s = z->GetSTypeFormul();
    const bool sprawdzanie = InCheckPass();
    bool licz = false;
    switch (w.Warunek) {
    case TWarunek::Nie36SNie37:
        licz = !s && !pit37;
        // A spouse's box that is not allowed is only reported here; the sum is still computed,
        // unlike under DzialOsob, which returns.
        if (!s && sprawdzanie && !Dozwolona(z, this)) KomunikatPolaWypelnionegoPrzezUzytkownika(z, this);
        break;
    case TWarunek::Pit36NieS:
        licz = pit36 && !s;
        break;
    case TWarunek::Pit36NieSPusty:
        // Same test as Pit36NieS, but failing it clears the box instead of leaving its old value.
        licz = pit36 && !s;
        if (!licz) {
            SetEmpty(true);
            return;
        }
        break;
    case TWarunek::Pit36:
        licz = pit36;
        break;
    case TWarunek::DzialOsob:
        if (s) return;
        // Stops before the sum, so a box that is not allowed keeps its value, and the message
        // comes only in the check pass.
        if (!Dozwolona(z, this)) {
            if (sprawdzanie) KomunikatPolaWypelnionegoPrzezUzytkownika(z, this);
            return;
        }
        licz = pit36;
        break;
    case TWarunek::Zawsze:
        licz = true;
        break;
    case TWarunek::Zbycie:
        // These rows need at least one PIT/ZG besides the right form and person. Without an annex
        // the box is cleared, so no earlier amount stays behind.
        if (!pit36 || s || !Dozwolona(z, this) || DochodyZalacznikiZG(z, GetKogoPole()).isEmpty()) {
            SetEmpty(true);
            return;
        }
        licz = true;
        break;
    }
    if (!licz) return;
    // The optional is passed on as it is: annexes whose boxes are all empty lead to "no value" and
    // not to a sum of 0.
    UstawLubOproznij(this, ZgSuma(z, GetKogoPole(), w.Sciezka));
    // The pension box gives its typed-value finding itself.
    if (w.Bramka == TBramka::Emerytura && sprawdzanie && pit36 && !s && AddErrorValueNotEqual()) {
        const bool maZG = !DochodyZalacznikiZG(z, GetKogoPole()).isEmpty();
        // Without an annex the finding is given for either person; with one, a spouse's box is
        // reported only on a joint return.
        if (!maZG || MozeBycWykazana(z, this)) AddErr(KomunikatZG(this, z, true));
    }
}

// Has three outcomes: the PIT/ZG text when the gate is open, the base class's message in some G5
// and G6 cases, or null for no message of its own.
TError* TCzescZagraniczna::ValueNotEqualMessage() {
    using namespace foreign_parts_cpp;
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return nullptr;
    const TWiersz& w = foreign_parts_cpp::Wiersz(Wiersz());
    const bool pit36 = z->CzyPIT36(), pit37 = z->CzyPIT37(), s = z->GetSTypeFormul();
    const bool wykazana = MozeBycWykazana(z, this);
    bool bramka = false;
    switch (w.Bramka) {
    case TBramka::G1:
        bramka = !s && wykazana;
        break;
    case TBramka::G2:
        bramka = pit36 && !s && wykazana;
        break;
    case TBramka::G3:
        bramka = pit36 && wykazana;
        break;
    case TBramka::G4:
        bramka = !pit37 && wykazana;
        break;
    case TBramka::G5:
        // The form test comes before the person test, so outside PIT-36, or when s is set, the
        // result is null even for a spouse's box that is not allowed.
        if (!pit36 || s) return nullptr;
        if (!Dozwolona(z, this)) return TKwota2Nieujemna::ValueNotEqualMessage();
        bramka = wykazana;
        break;
    case TBramka::G6:
        // Unlike G5, a form other than PIT-36 falls back to the base message here, and s plays no
        // part.
        if (!Dozwolona(z, this) || !pit36) return TKwota2Nieujemna::ValueNotEqualMessage();
        bramka = wykazana;
        break;
    case TBramka::Emerytura:
        return nullptr;
    }
    return bramka ? KomunikatZG(this, z, w.Przychod) : nullptr;
}

// Adds the cross-checks that compare a box with other boxes or annexes, after the base class's own
// checks and only in the check pass.
void TCzescZagraniczna::DoCheckErrors() {
    using namespace foreign_parts_cpp;
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !InCheckPass()) return;
    const int nr = Wiersz();
    // The literal numbers are table rows: 19 is the pension revenue, 7 the business revenue and 8
    // the business costs. The comparison nr == 7 doubles as the revenue flag.
    if (nr == 19)
        SprawdzEmerytury(this, z);
    else if (nr == 7 || nr == 8)
        SprawdzPITB(this, z, nr == 7);
}
