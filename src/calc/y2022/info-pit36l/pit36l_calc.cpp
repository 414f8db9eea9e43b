// The rules of the PIT-36L boxes: business and special-branch income from the annexes, losses,
// contributions, the PIT/O deductions, the business reliefs, the PIT/WZ adjustments, the tax, the
// lump-sum taxes, the month totals, the amount payable, the annex counts and the box checks.

#include "calc/y2022/info-pit36l/pit36l_calc.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_list.h"

#include <QRegularExpression>

namespace Ex2022::uPIT36L::pit36l_calc {

namespace pit36l_calc_cpp {

// Shorthand for F36L. The rules dereference the result without a test, so they may run only on
// boxes inside a PIT-36L tree.
TPIT36L* F(TFormNode* p) {
    return F36L(p);
}
// An amount box of an annex by its class name (nothing when absent, empty or disabled).
std::optional<Currency> Kl(TFormNode* pZal, const char* pKlasa) {
    // The box is looked up by the text of its class name. A name that matches nothing is no
    // compile error: the box simply counts as absent, and so does one that is not a TPFKwotowe.
    // Renaming an annex box therefore means searching for these strings too.
    return pZal ? KwotaWlaczonegoNiePustego(
                      dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(pZal, QString::fromLatin1(pKlasa))))
                : std::nullopt;
}
// Same lookup with an absent amount taken as zero, for comparisons and arithmetic. Use Kl where an
// empty source must leave the target empty.
Currency K0(TFormNode* pZal, const char* pKlasa) {
    return Kl(pZal, pKlasa).value_or(Currency());
}
// Creates the error object that the Rozne rules return to their caller, with the number of the box
// put into the single %s of the text. A rule with nothing to say returns nullptr instead.
TError* Blad(TPoleFormularza* p, const QString& pTekst) {
    return new TError(errHigh, Komunikat(pTekst), {p->NumerPola()});
}
// The one place where the rules read the five-year box. While it is ticked, domestic revenue and
// costs come from the PIT/Z, otherwise from the PIT/B list.
bool Flaga(TPIT36L* f) {
    return f->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->GetValue();
}
// The closing PIT/B keeps the totals over the list: the last annex, while some annex is enabled.
TFormNode* ZamykajacyPITB(TPIT36L* f) {
    // The enabled count only decides whether there is a closing annex at all; the one returned is
    // picked by position. With three annexes, of which only the first is enabled, the third is
    // still the one that carries the totals.
    TFormulDataList* l = f->PIT36L_RycoB;
    return l && l->Count() > 0 && l->CountEnabled() > 0 ? l->GetItem(l->Count() - 1) : nullptr;
}
// Takes position 0 and does not look at whether the annex is enabled; callers that care test
// Wlaczone first.
TFormNode* PierwszyPITZ(TPIT36L* f) {
    return f->PIT36L_RycoZ && f->PIT36L_RycoZ->Count() > 0 ? f->PIT36L_RycoZ->GetItem(0) : nullptr;
}
TFormNode* PierwszyWlaczony(TFormulDataList* l) {
    // The test of l inside the condition makes a null list behave like an empty one.
    for (int i = 0; l && i < l->Count(); ++i)
        if (l->GetItem(i)->GetEnabled()) return l->GetItem(i);
    return nullptr;
}
int Wlaczone(TFormulDataList* l) {
    return l ? l->CountEnabled() : 0;
}
// Sum of a box over the enabled annexes of a list (empty when none counts).
std::optional<Currency> SumaZListy(TFormulDataList* l, const char* pKlasa) {
    std::optional<Currency> s;
    for (int i = 0; l && i < l->Count(); ++i)
        if (l->GetItem(i)->GetEnabled()) s = SumaObecnych(s, Kl(l->GetItem(i), pKlasa));
    return s;
}
// The PIT/O annex of the deductions: the first enabled numbered 1, else the last enabled.
TPITO* WybranyPITO(TPIT36L* f) {
    // An enabled PIT/O numbered 1 ends the search at once. Otherwise ostatni is overwritten on
    // each step, so enabled annexes numbered 2 and 3 give number 3. The deductions from income and
    // those from tax both call this, which makes them come from the same annex.
    TPITO* ostatni = nullptr;
    for (int i = 0; f->PIT36L_RycoO && i < f->PIT36L_RycoO->Count(); ++i) {
        auto* p = dynamic_cast<TPITO*>(f->PIT36L_RycoO->GetItem(i));
        if (!p || !p->GetEnabled()) continue;
        if (p->NrZalacznika() == 1) return p;
        ostatni = p;
    }
    return ostatni;
}
void Info(TPoleFormularza* p, const QString& pTekst, const QVariantList& pArg) {
    p->AddInfo(Komunikat(pTekst), pArg);
}
// Wraps an amount for the %m placeholder of a message; box numbers go to %s as text.
QVariant M(Currency v) {
    return QVariant::fromValue(v);
}
// Placeholders of a list of boxes: ", " between them and " i " before the last.
QString Lista(int pIle) {
    // One box gives "%s", two give "%s i %s", three give "%s, %s i %s", and zero gives an empty
    // text. The caller must append exactly pIle arguments in the same order.
    QString s;
    for (int i = 0; i < pIle; ++i)
        s += (i == 0          ? QString()
              : i == pIle - 1 ? QStringLiteral(" i ")
                              : QStringLiteral(", ")) +
             QStringLiteral("%s");
    return s;
}

} // namespace pit36l_calc_cpp

using namespace pit36l_calc_cpp;

// ---------------------------------------------------------------- business revenue and costs

void Oblicz_PIT36L_ppPrzychDG(TPFKwotowe* p) {
    // The closing PIT/B already holds the totals over the whole PIT/B list, so one box is read
    // here and the annexes are not added up again. When the chosen annex has no amount the box
    // becomes empty, not zero.
    TPIT36L* f = F(p);
    if (Flaga(f))
        UstawLubOproznij(p, Wlaczone(f->PIT36L_RycoZ) > 0
                                ? Kl(PierwszyPITZ(f), "TPITZ_ppKrajLacznyPrzychArt44Ust7f")
                                : std::nullopt);
    else
        UstawLubOproznij(p, Kl(ZamykajacyPITB(f), "TPITB_ppKrajLacznyPrzych"));
}
namespace pit36l_calc_cpp {
// Texts shared by several boxes, each with one %s for the number of the target box. The kBrak
// texts ask for an annex to be attached; the kZ texts are for an annex that is attached but has
// yet to be filled in.
const QString kBrakPITZ = QStringLiteral("Nie załączono załącznika PIT/Z. Do poz. %s zostanie przeniesiona "
                                         "kwota z załącznika PIT/Z - proszę załączyć "
                                         "PIT/Z i wypełnić na nim odpowiednie pozycje.");
const QString kBrakPITB = QStringLiteral("Nie załączono załącznika(-ów) PIT/B. Do poz. %s zostanie "
                                         "przeniesiona kwota z załącznika(-ów) PIT/B - proszę "
                                         "załączyć PIT/B i wypełnić na nim odpowiednie pozycje.");
const QString kBrakPITZG = QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie "
                                          "przeniesiona kwota z załącznika(-ów) PIT/ZG - proszę "
                                          "załączyć PIT/ZG i wypełnić na nim odpowiednie pozycje.");
const QString kBrakPITDS = QStringLiteral("Nie załączono załącznika(-ów) PIT/DS. Do poz. %s zostanie "
                                          "przeniesiona kwota z załącznika(-ów) PIT/DS - proszę "
                                          "załączyć PIT/DS i wypełnić na nim odpowiednie pozycje.");
const QString kBrakPITO = QStringLiteral(
    "Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona kwota z załącznika PIT/O - proszę "
    "załączyć PIT/O i wypełnić na nim odpowiednie pozycje.");
const QString kZPITO = QStringLiteral("Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. "
                                      "Proszę wypełnić odpowiednie pozycje w "
                                      "załączniku(-ach) PIT/O.");
const QString kBrakPITWZ = QStringLiteral(
    "Nie załączono załącznika PIT/WZ. Do poz. %s zostanie przeniesiona (po uwzględnieniu warunków "
    "wymienionych na "
    "zeznaniu) kwota z załącznika PIT/WZ - proszę załączyć PIT/WZ i wypełnić na nim odpowiednie pozycje.");
const QString kZPITWZ = QStringLiteral("Do poz. %s zostanie przeniesiona (po uwzględnieniu warunków "
                                       "wymienionych na zeznaniu) kwota z załącznika PIT/WZ. "
                                       "Proszę wypełnić odpowiednie pozycje w załączniku PIT/WZ.");
} // namespace pit36l_calc_cpp
// Explains where the amount should come from. It first asks the flag which annex is the source, as
// the calculation does, and then whether an enabled one exists. If the source in
// Oblicz_PIT36L_ppPrzychDG changes, this choice has to change with it, or the user is sent to the
// wrong annex.
TError* Rozne_PIT36L_ppPrzychDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (Flaga(f))
        return Blad(
            p, Wlaczone(f->PIT36L_RycoZ) == 0
                   ? kBrakPITZ
                   : QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika PIT/Z. "
                                    "Proszę wypełnić odpowiednie pozycje w załączniku PIT/Z."));
    return Blad(
        p, Wlaczone(f->PIT36L_RycoB) == 0
               ? kBrakPITB
               : QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/B. "
                                "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/B."));
}
void Oblicz_PIT36L_ppKosztyDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    // The flag selects the source just as it does for the revenue.
    if (Flaga(f))
        UstawLubOproznij(p, Wlaczone(f->PIT36L_RycoZ) == 1
                                ? Kl(PierwszyPITZ(f), "TPITZ_ppKrajLaczneKosztyArt44Ust7f")
                                : std::nullopt);
    else
        UstawLubOproznij(p, Kl(ZamykajacyPITB(f), "TPITB_ppKrajLaczneKoszty"));
}
TError* Rozne_PIT36L_ppKosztyDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (Flaga(f))
        return Blad(
            p, Wlaczone(f->PIT36L_RycoZ) == 0
                   ? kBrakPITZ
                   : QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                    "załącznika PIT/Z. Proszę wypełnić odpowiednie pozycje w załączniku "
                                    "PIT/Z."));
    return Blad(p,
                Wlaczone(f->PIT36L_RycoB) == 0
                    ? kBrakPITB
                    : QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                     "załącznika(-ów) PIT/B. Proszę wypełnić odpowiednie pozycje w "
                                     "załączniku(-ach) PIT/B."));
}
namespace pit36l_calc_cpp {
// Sums one box over the enabled PIT/ZG annexes. With PIT36L_Progresja set, an annex is skipped
// when its country box is found and IsPanstwoSzkodliwa answers true for it in 2022; an annex
// without a country box still counts. The result is empty, not zero, when no annex contributes.
std::optional<Currency> SumaZG(TPIT36L* f, const char* pKlasa) {
    std::optional<Currency> s;
    TFormulDataList* l = f->PIT36L_RycoZG;
    for (int i = 0; l && i < l->Count(); ++i) {
        TFormNode* zal = l->GetItem(i);
        if (!zal->GetEnabled()) continue;
        if (f->PIT36L_Progresja->GetValue()) {
            auto* kraj = dynamic_cast<TPFTekst*>(PierwszyPotomekKlasy(zal, QStringLiteral("TPITZG_Panstwo")));
            // The country name is trimmed first, so that stray spaces around it do not decide
            // whether the annex counts.
            if (kraj && IsPanstwoSzkodliwa(kraj->GetValue().trimmed(), 2022)) continue;
        }
        s = SumaObecnych(s, Kl(zal, pKlasa));
    }
    return s;
}
// The same foreign amount appears on two kinds of annex: the box holds the PIT/ZG sum, and this
// compares it with the total on the closing PIT/B. Empty counts as zero on both sides, so two
// missing annexes agree, while 5000 on the PIT/B without a PIT/ZG is reported. It runs only in the
// full check.
void SprawdzZagr(TPFKwotowe* p, const char* pKlasaPITB, const QString& pTekst) {
    if (!p->GetIsCheckAllErrors()) return;
    TPIT36L* f = F(p);
    if (WartoscWlaczonegoNiePustego(p) != K0(ZamykajacyPITB(f), pKlasaPITB))
        p->AddErr(errHigh, Komunikat(pTekst));
}
} // namespace pit36l_calc_cpp
// Foreign revenue and foreign costs both go through SumaZG and so skip the same annexes. The limit
// of the foreign tax later subtracts one from the other, which makes sense only while they cover
// the same countries.
void Oblicz_PIT36L_ppPrzychDGZZagr(TPFKwotowe* p) {
    UstawLubOproznij(p, SumaZG(F(p), "TPITZG_ppBPrzychDGLin"));
}
void Oblicz_PIT36L_ppKosztyDGZZagr(TPFKwotowe* p) {
    UstawLubOproznij(p, SumaZG(F(p), "TPITZG_ppBKosztyDGLin"));
}
void Sprawdz_PIT36L_ppPrzychDGZZagr(TPFKwotowe* p) {
    SprawdzZagr(
        p, "TPITB_ppZagrLacznyPrzych",
        QStringLiteral("Sumy przychodów uzyskanych z zagranicy, o których mowa w art. 30c ust. 4 i 5 ustawy "
                       "wykazane na PIT/B i PIT/ZG nie są sobie równe - popraw wprowadzone dane. Jeśli nie "
                       "załączono PIT/ZG, to dołącz go."));
}
void Sprawdz_PIT36L_ppKosztyDGZZagr(TPFKwotowe* p) {
    SprawdzZagr(p, "TPITB_ppZagrLaczneKoszty",
                QStringLiteral(
                    "Sumy kosztów uzyskania przychodów z zagranicy, o których mowa w art. 30c ust. 4 i 5 "
                    "ustawy wykazane na PIT/B i PIT/ZG nie są sobie równe - popraw wprowadzone dane. Jeśli "
                    "nie załączono PIT/ZG, to dołącz go."));
}
// A missing PIT/ZG gets the "attach it" text; an enabled one gets the request to fill in the
// revenue.
TError* Rozne_PIT36L_ppPrzychDGZZagr(TPFKwotowe* p) {
    return Blad(
        p, Wlaczone(F(p)->PIT36L_RycoZG) == 0
               ? kBrakPITZG
               : QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. "
                                "Proszę wpisać kwotę przychodu w załączniku(-ach) PIT/ZG."));
}
TError* Rozne_PIT36L_ppKosztyDGZZagr(TPFKwotowe* p) {
    return Blad(
        p, Wlaczone(F(p)->PIT36L_RycoZG) == 0
               ? kBrakPITZG
               : QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodu w "
                                "załączniku(-ach) PIT/ZG."));
}
void Oblicz_PIT36L_LacznaStrataPITZArt44Ust7F(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TFormNode* b = ZamykajacyPITB(f);
    // Three things are needed together: the flag, exactly one enabled PIT/Z and a closing PIT/B.
    // If one is missing the box is emptied, so a value from an earlier calculation cannot stay
    // behind.
    if (!Flaga(f) || Wlaczone(f->PIT36L_RycoZ) != 1 || !b) {
        p->SetEmpty(true);
        return;
    }
    TFormNode* z = PierwszyPITZ(f);
    const Currency x = K0(z, "TPITZ_LacznaStrataArt44Ust7f") + K0(b, "TPITB_ppZagrLacznyPrzych");
    const Currency y = K0(z, "TPITZ_LacznyDochodArt44Ust7f") + K0(b, "TPITB_ppZagrLaczneKoszty");
    UstawLubOproznij(p, x > y ? std::optional<Currency>(x - y) : std::nullopt);
}
// The total is empty only while all three parts are. One filled part is enough for a value, even
// when that part is 0.
void Oblicz_PIT36L_PrzychDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    UstawLubOproznij(p,
                     SumaWlaczonychNiePustych({f->PIT36L_ppPrzychDG, f->PIT36L_ppPrzychDGUtrataPrawIDoliczen,
                                               f->PIT36L_ppPrzychDGZZagr}));
}
void Oblicz_PIT36L_KosztyDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    UstawLubOproznij(p, SumaWlaczonychNiePustych({f->PIT36L_ppKosztyDG, f->PIT36L_ppKosztyDGZZagr}));
}

namespace pit36l_calc_cpp {
// Where the business result comes from: a PIT/Z, the closing PIT/B, or nowhere. The two Brak
// values also say which annex the user should be asked for.
enum class TZrodloDG { Z, B, BrakZ, BrakB };
TZrodloDG ZrodloDG(TPIT36L* f, Currency& D, Currency& S) {
    // An attached PIT/Z wins before the flag is even read. D and S are written only in the cases
    // that return Z or B, so callers pass them in as zero and must not rely on them after BrakZ or
    // BrakB.
    if (TFormNode* z = PierwszyPITZ(f)) {
        D = K0(z, "TPITZ_LacznyDochodArt44Ust7f");
        S = K0(z, "TPITZ_LacznaStrataArt44Ust7f");
        return TZrodloDG::Z;
    }
    // With the flag ticked and no PIT/Z the search ends here. Falling through to the PIT/B would
    // present its result as that of the PIT/Z.
    if (Flaga(f)) return TZrodloDG::BrakZ;
    if (f->PIT36L_RycoB->Count() > 0) {
        TFormNode* b = f->PIT36L_RycoB->GetItem(f->PIT36L_RycoB->Count() - 1);
        D = K0(b, "TPITB_LacznyDochod");
        S = K0(b, "TPITB_LacznaStrata");
        return TZrodloDG::B;
    }
    return TZrodloDG::BrakB;
}
// A box with no annex behind it: the message when its value differs, then a zero empties it.
void BezZalacznika(TPFKwotowe* p, const std::optional<Currency>& pU, const QString& pTekst, bool pPorownaj) {
    // With pPorownaj the message appears only when the box differs from pU, nothing counting as 0:
    // 500 against 300 is reported and kept. Without it each filled value is reported.
    if (NiePuste(p) && (!pPorownaj || WartoscWlaczonegoNiePustego(p) != pU.value_or(Currency())))
        p->AddErr(errHigh, Komunikat(pTekst), {p->NumerPola()});
    // Comes after the message, because the test above needs the value. With pPorownaj only a zero
    // is emptied; without it the box is emptied whatever it held.
    if (NiePuste(p) && (!pPorownaj || WartoscWlaczonegoNiePustego(p) == Currency())) p->SetEmpty(true);
}
} // namespace pit36l_calc_cpp

// U is the amount added back after a lost right. Income D of 10000 with U of 500 gives 10500. With
// neither income nor loss the result is U. A loss S of 3000 is covered by U first: U of 5000
// leaves an income of 2000, while U of 1000 leaves 0 here and a loss of 2000 in PIT36L_StrataDG.
void Oblicz_PIT36L_DochodDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    Currency D, S;
    const std::optional<Currency> U = KwotaWlaczonegoNiePustego(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen);
    switch (ZrodloDG(f, D, S)) {
    case TZrodloDG::Z:
    case TZrodloDG::B:
        if (D > Currency())
            p->SetValue(D + U.value_or(Currency()));
        else if (S == Currency())
            p->SetValue(U.value_or(Currency()));
        else
            p->SetValue(U.value_or(Currency()) < S ? Currency() : *U - S);
        return;
    // The PIT/Z is missing, so nothing is written: a value already in the box is compared with U,
    // and only a zero is cleared.
    case TZrodloDG::BrakZ:
        BezZalacznika(p, U, kBrakPITZ, true);
        return;
    case TZrodloDG::BrakB:
        // Here the box takes U before the comparison, so the call that follows mainly turns a zero
        // back into an empty box.
        UstawLubOproznij(p, U);
        BezZalacznika(p, U, kBrakPITB, true);
        return;
    }
}
// Counterpart of Oblicz_PIT36L_DochodDG, with the same source and the same U. A loss of 3000 less
// U of 1000 gives 2000, and U of 5000 gives 0. Without income or loss the result is a plain 0, not
// an empty box. The two rules must share out U in the same way, or it would be counted twice or
// lost.
void Oblicz_PIT36L_StrataDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    Currency D, S;
    const Currency U = WartoscWlaczonegoNiePustego(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen);
    switch (ZrodloDG(f, D, S)) {
    case TZrodloDG::Z:
    case TZrodloDG::B:
        if (D > Currency())
            UstawLubOproznij(p, S > Currency() ? std::optional<Currency>(S) : std::nullopt);
        else if (S > Currency())
            p->SetValue(ZeroGdyUjemna(S - U));
        else
            p->SetValue(Currency());
        return;
    // Without an annex a loss has nothing to rest on. Passing false means that a value found here
    // is reported and then emptied, whatever it was.
    case TZrodloDG::BrakZ:
        BezZalacznika(p, std::nullopt, kBrakPITZ, false);
        return;
    case TZrodloDG::BrakB:
        BezZalacznika(p, std::nullopt, kBrakPITB, false);
        return;
    }
}
namespace pit36l_calc_cpp {
// Reports an empty advance beside filled revenue, only in the full check and at low level. An
// entered 0 counts as filled, which is why the message tells the user to type it.
void SprawdzZaliczke(TPFKwotowe* pZaliczka, TPFKwotowe* pPrzychod) {
    if (pZaliczka->GetIsCheckAllErrors() && !NiePuste(pZaliczka) && NiePuste(pPrzychod))
        pZaliczka->AddErr(
            errLow,
            Komunikat(QStringLiteral("Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, "
                                     "wpisz 0.")),
            {QStringLiteral("należnej zaliczki"), QStringLiteral("należnej zaliczki")});
}
} // namespace pit36l_calc_cpp
// Looks at the domestic revenue box alone, so foreign revenue by itself does not ask for an
// advance.
void Sprawdz_PIT36L_ZaliczkaDG(TPFKwotowe* p) {
    SprawdzZaliczke(p, F(p)->PIT36L_ppPrzychDG);
}
void Sprawdz_PIT36L_ZaliczkaDSPR(TPFKwotowe* p) {
    SprawdzZaliczke(p, F(p)->PIT36L_ppPrzychDSPR);
}

// ---------------------------------------------------------------- special branches

void Oblicz_PIT36L_ppPrzychDSPR(TPFKwotowe* p) {
    // Reads one PIT/DS, the first enabled, and does not add up the list. The costs are read from
    // the same annex, so the two figures belong together. Without an enabled annex both become
    // empty.
    UstawLubOproznij(p, Kl(PierwszyWlaczony(F(p)->PIT36L_RycoDS), "TPITDS_LacznyPrzych"));
}
TError* Rozne_PIT36L_ppPrzychDSPR(TPFKwotowe* p) {
    return Blad(
        p, Wlaczone(F(p)->PIT36L_RycoDS) == 0
               ? kBrakPITDS
               : QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/DS. "
                                "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/DS."));
}
void Oblicz_PIT36L_KosztyDSPR(TPFKwotowe* p) {
    UstawLubOproznij(p, Kl(PierwszyWlaczony(F(p)->PIT36L_RycoDS), "TPITDS_LaczneKoszty"));
}
TError* Rozne_PIT36L_KosztyDSPR(TPFKwotowe* p) {
    return Blad(p,
                Wlaczone(F(p)->PIT36L_RycoDS) == 0
                    ? kBrakPITDS
                    : QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                     "załącznika(-ów) PIT/DS. Proszę wypełnić odpowiednie pozycje w "
                                     "załączniku(-ach) PIT/DS."));
}
void Oblicz_PIT36L_PrzychDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    UstawLubOproznij(
        p, SumaWlaczonychNiePustych({f->PIT36L_ppPrzychDSPR, f->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen}));
}
// Unlike the business income, this one is computed on the form from revenue and costs. Revenue of
// 800 and costs of 500 give an income of 300 and an empty loss. When both are equal, income and
// loss both show 0, because each rule includes equality. With neither figure present both boxes
// are empty.
void Oblicz_PIT36L_DochodDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (!NiePuste(f->PIT36L_PrzychDSPR) && !NiePuste(f->PIT36L_KosztyDSPR)) {
        p->SetEmpty(true);
        return;
    }
    const Currency P = WartoscWlaczonegoNiePustego(f->PIT36L_PrzychDSPR),
                   K = WartoscWlaczonegoNiePustego(f->PIT36L_KosztyDSPR);
    UstawLubOproznij(p, K <= P ? std::optional<Currency>(P - K) : std::nullopt);
}
// Mirror of the income rule. The two comparisons have to stay complementary, so that an income and
// a loss are never both above zero.
void Oblicz_PIT36L_StrataDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (!NiePuste(f->PIT36L_PrzychDSPR) && !NiePuste(f->PIT36L_KosztyDSPR)) {
        p->SetEmpty(true);
        return;
    }
    const Currency P = WartoscWlaczonegoNiePustego(f->PIT36L_PrzychDSPR),
                   K = WartoscWlaczonegoNiePustego(f->PIT36L_KosztyDSPR);
    UstawLubOproznij(p, P <= K ? std::optional<Currency>(K - P) : std::nullopt);
}

// ---------------------------------------------------------------- losses, contributions, PIT/O

namespace pit36l_calc_cpp {
// The losses of earlier years; the check pass only attaches the message.
void Straty(TPFKwotowe* p, bool pKomunikat) {
    // One routine serves calculation and check, so that both reach the same decision. The entered
    // losses are capped to the income: business income alone on a PIT-36LS, otherwise both incomes
    // together. Losses of 12000 against an income of 9000 give 9000 and a message quoting 12000.
    // The message goes to an entry box: the business one when filled, else the special-branch one.
    TPIT36L* f = F(p);
    TPFKwotowe* ld = f->PIT36L_ppStratyZLatUbieglychDG;
    TPFKwotowe* ls = f->PIT36L_ppStratyZLatUbieglychDSPR;
    const QString tekst =
        QStringLiteral("Kwotę strat z lat ubiegłych (tj. kwotę %m zł) skorygowano do wysokości dochodu.");
    std::optional<Currency> v;
    TPFKwotowe* naKomunikat = nullptr;
    Currency kwota;
    const Currency ID = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG),
                   IS = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR);
    if (f->GetSTypeFormul()) {
        if (NiePuste(ld)) {
            if (ID < WartoscWlaczonegoNiePustego(ld)) {
                v = ZeroGdyUjemna(ID);
                naKomunikat = ld;
                kwota = WartoscWlaczonegoNiePustego(ld);
            } else
                v = WartoscWlaczonegoNiePustego(ld);
        }
    } else if (NiePuste(ld) || NiePuste(ls)) {
        const Currency T = WartoscWlaczonegoNiePustego(ld) + WartoscWlaczonegoNiePustego(ls), I = ID + IS;
        if (T > I) {
            // A negative income gives a deduction of 0, never a negative one.
            v = ZeroGdyUjemna(I);
            naKomunikat = NiePuste(ld) ? ld : ls;
            kwota = T;
        } else
            v = T;
    }
    // The check pass leaves before the assignment below, so checking never changes the amount.
    if (pKomunikat) {
        if (naKomunikat) Info(naKomunikat, tekst, {M(kwota)});
        return;
    }
    UstawLubOproznij(p, v);
}
// What is left for further deductions once earlier losses are taken. It uses the capped loss, not
// the entered one, so that box has to be up to date first. The result can be negative; callers
// bring it up to zero.
Currency DochodMinusStraty(TPIT36L* f) {
    return WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) +
           WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR) -
           WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych);
}
// Only for the PIT-36LS; in the other variant the box is left untouched. Calculation writes and
// stays silent, while the check reports and does not write. An entered 7000 with 5000 left gives
// 5000, and the message quotes the 7000.
void StrataZmarlego(TPFKwotowe* p, bool pKomunikat) {
    TPIT36L* f = F(p);
    if (!f->GetSTypeFormul()) return;
    TPFKwotowe* q = f->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds;
    if (!NiePuste(q)) {
        if (!pKomunikat) p->SetEmpty(true);
        return;
    }
    const Currency m = DochodMinusStraty(f);
    if (WartoscWlaczonegoNiePustego(q) <= m) {
        if (!pKomunikat) p->SetValue(WartoscWlaczonegoNiePustego(q));
        return;
    }
    if (pKomunikat)
        Info(q,
             QStringLiteral(
                 "Kwotę strat nieodliczoną przez zmarłego przedsiębiorcę (tj. kwotę %m zł) skorygowano "
                 "do wysokości dochodu pomniejszonego o straty z lat ubiegłych."),
             {M(WartoscWlaczonegoNiePustego(q))});
    else
        p->SetValue(ZeroGdyUjemna(m));
}
} // namespace pit36l_calc_cpp

void Oblicz_PIT36L_StratyZLatUbieglych(TPFKwotowe* p) {
    Straty(p, false);
}
// Repeats the decision of Straty for its message. Outside the S variant it then reports sources
// named without an amount; the rule of the source text below covers the opposite case.
void Sprawdz_PIT36L_StratyZLatUbieglych(TPFKwotowe* p) {
    Straty(p, true);
    TPIT36L* f = F(p);
    if (p->GetIsCheckAllErrors() && !f->GetSTypeFormul() && !NiePuste(p) &&
        NiePuste(f->PIT36L_StratyZLatUbieglych_zrodla))
        p->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie wpisano kwoty strat z lat ubiegłych lub niepotrzebnie "
                                           "wymieniono źródła powstania strat.")));
}
void Sprawdz_PIT36L_StratyZLatUbieglych_zrodla(TPFTekst* p) {
    TPIT36L* f = F(p);
    if (p->GetIsCheckAllErrors() && !f->GetSTypeFormul() && !NiePuste(p) &&
        NiePuste(f->PIT36L_StratyZLatUbieglych))
        p->AddErr(errLow,
                  Komunikat(QStringLiteral("Wpisano kwotę strat z lat ubiegłych, ale nie wymieniono ich "
                                           "źródeł.")));
}
// Straty caps only the sum, so each part is also held against the income of its own source.
// Business income of 10000 and special-branch income of 5000 let an entered business loss of 12000
// pass the sum, yet it is reported here. The amount itself is not changed.
void Sprawdz_PIT36L_ppStratyZLatUbieglychDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (NiePuste(p) && WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) < WartoscWlaczonegoNiePustego(p))
        p->AddErr(
            errLow,
            Komunikat(QStringLiteral("W poz. %s należy zmniejszyć odliczaną kwotę straty z lat ubiegłych (z "
                                     "pozarolniczej działalności gospodarczej) do wysokości dochodu z "
                                     "pozarolniczej działalności gospodarczej, czyli do kwoty %m.")),
            {p->NumerPola(), M(WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG))});
}
// The same test for the special branches, skipped on a PIT-36LS because that loss does not enter
// its sum.
void Sprawdz_PIT36L_ppStratyZLatUbieglychDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (!f->GetSTypeFormul() && NiePuste(p) &&
        WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR) < WartoscWlaczonegoNiePustego(p))
        p->AddErr(
            errLow,
            Komunikat(QStringLiteral("W poz. %s należy zmniejszyć odliczaną kwotę straty z lat ubiegłych (z "
                                     "działów specjalnych produkcji rolnej) do wysokości dochodu z działów "
                                     "specjalnych produkcji rolnej, czyli do kwoty %m.")),
            {p->NumerPola(), M(WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR))});
}
void Oblicz_PIT36L_StrataNieodliczPrzezZmarlPrzeds(TPFKwotowe* p) {
    StrataZmarlego(p, false);
}
void Sprawdz_PIT36L_StrataNieodliczPrzezZmarlPrzeds(TPFKwotowe* p) {
    StrataZmarlego(p, true);
}
// Social contributions come after the losses. An entered 6000 with 4500 left gives 4500. Unlike
// the loss rules, this one attaches its message during the calculation, to the entry box. A
// PIT-36LS returns at once and the box keeps its state.
void Oblicz_PIT36L_SkladkiZUS(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    TPFKwotowe* e = f->PIT36L_pp1SkladkiZUS;
    if (!NiePuste(e)) {
        p->SetEmpty(true);
        return;
    }
    const Currency m = DochodMinusStraty(f);
    if (WartoscWlaczonegoNiePustego(e) <= m) {
        p->SetValue(WartoscWlaczonegoNiePustego(e));
        return;
    }
    p->SetValue(ZeroGdyUjemna(m));
    Info(e,
         QStringLiteral("Kwotę składek na ubezpieczenia społeczne (tj. kwotę %m zł) skorygowano do wysokości "
                        "dochodu pomniejszonego o straty z lat ubiegłych."),
         {M(WartoscWlaczonegoNiePustego(e))});
}
// Next in the chain after the social contributions, so their deducted amount is subtracted as
// well. The entered amount is child 0. Here the S variant empties the box instead of leaving it.
void Oblicz_PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* e = Kid(p, 0);
    if (f->GetSTypeFormul() || !NiePuste(e)) {
        p->SetEmpty(true);
        return;
    }
    const Currency c = DochodMinusStraty(f) - WartoscWlaczonegoNiePustego(f->PIT36L_SkladkiZUS);
    Currency wynik = WartoscWlaczonegoNiePustego(e);
    bool dochodowy = false;
    if (wynik > c) {
        wynik = ZeroGdyUjemna(c);
        dochodowy = true;
    }
    // The yearly limit is applied to what the income cap has left. With 20000 entered, 15000 left
    // and a limit of 10000 the result would be 10000. When both caps bite, only the limit is
    // reported, since it set the final amount.
    const Currency limit = p->GlobalSettings()->LimitPodatkowy(69, 2022);
    if (wynik > limit) {
        wynik = limit;
        Info(e, QStringLiteral("Skorygowano kwotę w poz. %s do wysokości limitu %s zł."),
             {p->NumerPola(), p->GlobalSettings()->LimitPodatkowyAsText(69, 2022)});
    } else if (dochodowy)
        Info(e,
             QStringLiteral(
                 "Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s pomniejszonej o "
                 "odliczenia z poz. %s i %s."),
             {p->NumerPola(), f->PIT36L_DochodDG->NumerPola(), f->PIT36L_DochodDSPR->NumerPola(),
              f->PIT36L_StratyZLatUbieglych->NumerPola(), f->PIT36L_SkladkiZUS->NumerPola()});
    p->SetValue(wynik);
}
// Takes the income deductions from one PIT/O and caps them to what the earlier deductions leave.
// On a PIT-36LS these are the losses and the deceased entrepreneur's loss; otherwise the losses
// and both kinds of contributions, taken from both incomes.
void Oblicz_PIT36L_OdliczenOdDochodZPITO(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPITO* pito = WybranyPITO(f);
    if (!pito) {
        p->SetEmpty(true);
        return;
    }
    const std::optional<Currency> t = pito->RazemOdliczeniaOdDochodu(kdPod);
    Currency c;
    bool wszystkiePuste = false;
    // Each branch below appends its box numbers in the order in which its text uses %s. Changing a
    // text means changing the list beside it.
    QVariantList arg = {p->NumerPola(), f->PIT36L_DochodDG->NumerPola()};
    QString tekst;
    if (f->GetSTypeFormul()) {
        c = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) -
            (WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych) +
             WartoscWlaczonegoNiePustego(f->PIT36L_StrataNieodliczPrzezZmarlPrzeds));
        wszystkiePuste = !NiePuste(f->PIT36L_DochodDG) && !NiePuste(f->PIT36L_StratyZLatUbieglych) &&
                         !NiePuste(f->PIT36L_StrataNieodliczPrzezZmarlPrzeds);
        arg << f->PIT36L_StratyZLatUbieglych->NumerPola()
            << f->PIT36L_StrataNieodliczPrzezZmarlPrzeds->NumerPola();
        tekst = QStringLiteral(
            "Skorygowano kwotę w poz. %s do wysokości dochodu z poz. %s pomniejszonego o kwoty z "
            "poz. %s i %s.");
    } else {
        c = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) +
            WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR) -
            (WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych) +
             WartoscWlaczonegoNiePustego(f->PIT36L_SkladkiZUS) +
             WartoscWlaczonegoNiePustego(f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2));
        wszystkiePuste = !NiePuste(f->PIT36L_DochodDG) && !NiePuste(f->PIT36L_DochodDSPR) &&
                         !NiePuste(f->PIT36L_StratyZLatUbieglych) && !NiePuste(f->PIT36L_SkladkiZUS) &&
                         !NiePuste(f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2);
        arg << f->PIT36L_DochodDSPR->NumerPola() << f->PIT36L_StratyZLatUbieglych->NumerPola()
            << f->PIT36L_SkladkiZUS->NumerPola() << f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2->NumerPola();
        tekst = QStringLiteral(
            "Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s pomniejszonej o kwoty "
            "z poz. %s, %s i %s.");
    }
    // With 5000 left and 8000 on the PIT/O the box takes 5000, and the message names the boxes
    // that formed the limit. The message is put on this box, because the entered amounts are on
    // the annex.
    if (t.value_or(Currency()) > c) {
        p->SetValue(wszystkiePuste ? Currency() : ZeroGdyUjemna(c));
        Info(p, tekst, arg);
    } else
        UstawLubOproznij(p, t);
}
// Asks the form's own list of PIT/O annexes whether one exists: none gives the request to attach
// it, otherwise the request to fill it in.
TError* Rozne_PIT36L_OdliczenOdDochodZPITO(TPFKwotowe* p) {
    return Blad(p, F(p)->ZalacznikiPITO().isEmpty() ? kBrakPITO : kZPITO);
}

// ---------------------------------------------------------------- business reliefs

namespace pit36l_calc_cpp {
// The order of these values is the order of deduction, because Wczesniejsze compares them with <.
// Moving one changes which reliefs reduce the limit of the others. It differs from the order on
// the form, where 26ha stands after 26gb.
enum TUlga { u26ha, uBR, u26ga, u26gb, u26hd, u52jb };
TPFKwotowe* PoleUlgi(TPIT36L* f, TUlga u) {
    switch (u) {
    case u26ha:
        return f->PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha;
    case uBR:
        return f->PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj;
    case u26ga:
        return f->PIT36L_OdliczZTytKosztProdProbnArt26ga;
    case u26gb:
        return f->PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb;
    case u26hd:
        return f->PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd;
    case u52jb:
        return f->PIT36L_OdliczZTytKUPRobotyzacArt52jb;
    }
    return nullptr;
}
// The reliefs before one in the chain, in the order of the form (R&D, 26ga, 26gb, 26ha, 26hd).
QList<TPFKwotowe*> Wczesniejsze(TPIT36L* f, TUlga u) {
    // For u26gb the result is R&D, 26ga and 26ha; for u26ha it is empty; for u52jb it holds all
    // five. The loop runs in form order only so that a message lists the boxes as the user sees
    // them.
    QList<TPFKwotowe*> l;
    for (TUlga k : {uBR, u26ga, u26gb, u26ha, u26hd})
        if (k < u) l << PoleUlgi(f, k);
    return l;
}
// Shared by the five wrappers below. It finds the tightest limit for the entered amount, prepares
// the text for that limit, applies the extra cap of 26ga or 26gb, and writes the result. An empty
// entry empties the deduction before any limit is looked at.
void Ulga(TPFKwotowe* p, TUlga u) {
    TPIT36L* f = F(p);
    TPFKwotowe* e = Kid(p, 0);
    if (!NiePuste(e)) {
        p->SetEmpty(true);
        return;
    }
    const QList<TPFKwotowe*> wcz = Wczesniejsze(f, u);
    // Adds the deducted amounts of the earlier reliefs, not the entered ones, so each relief sees
    // only what was really used before it.
    Currency sumaWcz;
    for (TPFKwotowe* w : wcz)
        sumaWcz += WartoscWlaczonegoNiePustego(w);
    const Currency ID = WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG);
    Currency c;
    QString tekst;
    QVariantList arg = {p->NumerPola(), f->PIT36L_DochodDG->NumerPola()};
    QList<TPFKwotowe*> odliczenia;
    bool krotki = false;
    if (f->GetSTypeFormul()) {
        // The S variant has a single limit: business income less the losses, the deceased
        // entrepreneur's loss, the PIT/O deductions and the earlier reliefs.
        c = ID - (WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych) +
                  WartoscWlaczonegoNiePustego(f->PIT36L_StrataNieodliczPrzezZmarlPrzeds) +
                  WartoscWlaczonegoNiePustego(f->PIT36L_OdliczenOdDochodZPITO) + sumaWcz);
        odliczenia = {f->PIT36L_StratyZLatUbieglych, f->PIT36L_StrataNieodliczPrzezZmarlPrzeds,
                      f->PIT36L_OdliczenOdDochodZPITO};
        odliczenia << wcz;
        tekst = QStringLiteral(
            "Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o odliczenia z "
            "poz. ");
    } else {
        // Outside the S variant there are two limits. The first takes both incomes less all
        // earlier deductions. With 50000 and 10000 of income, 25000 of losses, contributions and
        // PIT/O, and 5000 of earlier reliefs it is 30000.
        const Currency a = ID + WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR) -
                           (WartoscWlaczonegoNiePustego(f->PIT36L_StratyZLatUbieglych) +
                            WartoscWlaczonegoNiePustego(f->PIT36L_SkladkiZUS) +
                            WartoscWlaczonegoNiePustego(f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2) +
                            WartoscWlaczonegoNiePustego(f->PIT36L_OdliczenOdDochodZPITO) + sumaWcz);
        // The second limit is business income less the earlier reliefs, 45000 in that example. It
        // keeps a relief for business costs from being set against special-branch income.
        const Currency b = ID - sumaWcz;
        // The smaller limit wins and also decides the message, so that the text names the boxes
        // which really caused the cap. When both are equal, the shorter explanation is used.
        if (a < b) {
            c = a;
            arg << f->PIT36L_DochodDSPR->NumerPola();
            odliczenia = {f->PIT36L_StratyZLatUbieglych, f->PIT36L_SkladkiZUS,
                          f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2, f->PIT36L_OdliczenOdDochodZPITO};
            odliczenia << wcz;
            tekst = QStringLiteral(
                "Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s pomniejszonej o "
                "odliczenia z poz. ");
        } else {
            c = b;
            // 26ha is first in the chain, so the second limit is the business income itself and
            // there is no list of deductions to print.
            krotki = u == u26ha;
            odliczenia = wcz;
            tekst = krotki ? QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.")
                           : QStringLiteral(
                                 "Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o "
                                 "odliczenia z poz. ");
        }
    }
    // The text is still open at its end: it receives one placeholder per deduction, and the same
    // list is then appended to the arguments. Both come from odliczenia, which keeps their numbers
    // equal.
    if (!krotki) {
        tekst += Lista(odliczenia.size()) + QStringLiteral(".");
        for (TPFKwotowe* o : odliczenia)
            arg << o->NumerPola();
    }
    Currency wynik = WartoscWlaczonegoNiePustego(e);
    bool przycieto = false;
    if (wynik > c) {
        przycieto = true;
        // In the short case the limit is the business income with nothing subtracted; otherwise a
        // limit below zero counts as zero.
        wynik = krotki ? ID : ZeroGdyUjemna(c);
    }
    bool dodatkowy = false;
    if (u == u26ga) {
        // 26ga may also not exceed 10 % of the business income, rounded to the grosz: 123456.78
        // gives 12345.68. It is compared with the already capped amount, so the lower of the two
        // caps holds.
        const Currency x = RoundToDigitCurr(rtNearest, 0.01, ID.ToLongDouble() * 0.1L);
        if (wynik > x) {
            wynik = x;
            dodatkowy = true;
            Info(e,
                 QStringLiteral(
                     "Skorygowano kwotę w poz. %s do wysokości 10%% dochodu osiągniętego z pozarolniczej "
                     "działalności gospodarczej z poz. %s."),
                 {p->NumerPola(), f->PIT36L_DochodDG->NumerPola()});
        }
    } else if (u == u26gb) {
        // 26gb has a yearly amount limit taken from the settings, again applied after the income
        // cap.
        const Currency x = p->GlobalSettings()->LimitPodatkowy(68, 2022);
        if (wynik > x) {
            wynik = x;
            dodatkowy = true;
            Info(e, QStringLiteral("Skorygowano kwotę w poz. %s do wysokości limitu %s zł."),
                 {p->NumerPola(), p->GlobalSettings()->LimitPodatkowyAsText(68, 2022)});
        }
    }
    // The entry box gets at most one message. When the extra cap has set the amount, the income
    // cap is no longer the reason and stays unmentioned.
    if (przycieto && !dodatkowy) Info(e, tekst, arg);
    p->SetValue(wynik);
}
} // namespace pit36l_calc_cpp

void Oblicz_PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha(TPFKwotowe* p) {
    Ulga(p, u26ha);
}
void Oblicz_PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj(TPFKwotowe* p) {
    Ulga(p, uBR);
}
void Oblicz_PIT36L_OdliczZTytKosztProdProbnArt26ga(TPFKwotowe* p) {
    Ulga(p, u26ga);
}
void Oblicz_PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb(TPFKwotowe* p) {
    Ulga(p, u26gb);
}
void Oblicz_PIT36L_OdliczZTytKUPRobotyzacArt52jb(TPFKwotowe* p) {
    Ulga(p, u52jb);
}

// Closes the chain of deductions: incomes less losses, contributions, PIT/O and the six reliefs.
// The S variant leaves out special-branch income and contributions and subtracts the deceased
// entrepreneur's loss instead. A deduction added to the chain has to be added here as well, or it
// would be capped but never subtracted.
void Oblicz_PIT36L_DochodPoOdliczeniach(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    const bool s = f->GetSTypeFormul();
    QList<TPFKwotowe*> plus = {f->PIT36L_DochodDG};
    QList<TPFKwotowe*> minus = {f->PIT36L_StratyZLatUbieglych};
    if (s)
        minus << f->PIT36L_StrataNieodliczPrzezZmarlPrzeds;
    else {
        plus << f->PIT36L_DochodDSPR;
        minus << f->PIT36L_SkladkiZUS << f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2;
    }
    minus << f->PIT36L_OdliczenOdDochodZPITO;
    for (TUlga u : {uBR, u26ga, u26gb, u26ha, u26hd, u52jb})
        minus << PoleUlgi(f, u);
    // Remembers whether at least one box involved is filled. An untouched form then gives an empty
    // result, while deductions that use up the whole income give 0.
    bool cos = false;
    Currency v;
    for (TPFKwotowe* x : plus) {
        cos = cos || NiePuste(x);
        v += WartoscWlaczonegoNiePustego(x);
    }
    for (TPFKwotowe* x : minus) {
        cos = cos || NiePuste(x);
        v -= WartoscWlaczonegoNiePustego(x);
    }
    UstawLubOproznij(p, cos ? std::optional<Currency>(ZeroGdyUjemna(v)) : std::nullopt);
}

// ---------------------------------------------------------------- lost deductions

namespace pit36l_calc_cpp {
// The parts are children 0 and 1 of the total. On a PIT-36LS the box is left as it is.
void DwieCzesci(TPFKwotowe* p) {
    if (S36L(p)) return;
    UstawLubOproznij(p, SumaWlaczonychNiePustych({Kid(p, 0), Kid(p, 1)}));
}
// The part of a lost deduction w that reduces the loss l, which is the smaller of the two: w of
// 500 and l of 300 give 300. Without a loss there is nothing to reduce and the box is empty.
void ZmniejszenieStraty(TPFKwotowe* p, TPFKwotowe* w, TPFKwotowe* l) {
    if (S36L(p)) return;
    if (!NiePuste(w) || WartoscWlaczonegoNiePustego(l) <= Currency())
        p->SetEmpty(true);
    else
        p->SetValue(WartoscWlaczonegoNiePustego(w) < WartoscWlaczonegoNiePustego(l)
                        ? WartoscWlaczonegoNiePustego(w)
                        : WartoscWlaczonegoNiePustego(l));
}
// The rest of the same lost deduction, which raises the tax base: w of 500 less l of 300 gives
// 200, and without a loss the whole 500. Together with ZmniejszenieStraty it always adds up to w,
// so the two have to be changed together.
void ZwiekszeniePodstawy(TPFKwotowe* p, TPFKwotowe* w, TPFKwotowe* l) {
    if (S36L(p)) return;
    if (!NiePuste(w))
        p->SetEmpty(true);
    else if (WartoscWlaczonegoNiePustego(l) <= Currency())
        p->SetValue(WartoscWlaczonegoNiePustego(w));
    else
        p->SetValue(WartoscWlaczonegoNiePustego(w) < WartoscWlaczonegoNiePustego(l)
                        ? Currency()
                        : WartoscWlaczonegoNiePustego(w) - WartoscWlaczonegoNiePustego(l));
}
// What remains of the loss after that reduction. A loss of 300 reduced by 100 leaves 200; reduced
// by 300 it leaves an empty box, not a zero. The PIT/WZ rules start from this figure.
void StrataPoZmniejszeniach(TPFKwotowe* p, TPFKwotowe* l, TPFKwotowe* z) {
    if (S36L(p)) return;
    UstawLubOproznij(
        p, WartoscWlaczonegoNiePustego(l) > Currency() &&
                   WartoscWlaczonegoNiePustego(z) < WartoscWlaczonegoNiePustego(l)
               ? std::optional<Currency>(WartoscWlaczonegoNiePustego(l) - WartoscWlaczonegoNiePustego(z))
               : std::nullopt);
}
} // namespace pit36l_calc_cpp

void Oblicz_PIT36L_OdliczeniaDoKtorychUtraconoPrawo(TPFKwotowe* p) {
    DwieCzesci(p);
}
void Oblicz_PIT36L_ZwiekszPodstObliczPodat(TPFKwotowe* p) {
    DwieCzesci(p);
}
// The DG and DSPR wrappers differ only in the boxes they pass. Reduction, increase and remaining
// loss of one source must be given the same pair of boxes.
void Oblicz_PIT36L_ZmniejszenieStratyDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    ZmniejszenieStraty(p, f->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, f->PIT36L_StrataDG);
}
void Oblicz_PIT36L_ZmniejszenieStratyDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    ZmniejszenieStraty(p, f->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR, f->PIT36L_StrataDSPR);
}
void Oblicz_PIT36L_ZwiekszPodstObliczPodatDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    ZwiekszeniePodstawy(p, f->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, f->PIT36L_StrataDG);
}
void Oblicz_PIT36L_ZwiekszPodstObliczPodatDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    ZwiekszeniePodstawy(p, f->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR, f->PIT36L_StrataDSPR);
}
void Oblicz_PIT36L_StrataDGPoZmniejszeniach(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    StrataPoZmniejszeniach(p, f->PIT36L_StrataDG, f->PIT36L_ZmniejszenieStratyDG);
}
void Oblicz_PIT36L_StrataDSPRPoZmniejszeniach(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    StrataPoZmniejszeniach(p, f->PIT36L_StrataDSPR, f->PIT36L_ZmniejszenieStratyDSPR);
}

// ---------------------------------------------------------------- PIT/WZ adjustments and the tax base

namespace pit36l_calc_cpp {
// Counts the attached PIT/WZ statements whether enabled or not; a missing list counts as 0.
int LiczbaWZ(TPIT36L* f) {
    return f->PIT36L_RycoWZ ? f->PIT36L_RycoWZ->Count() : 0;
}
// Adds two named boxes over the attached PIT/WZ statements. Absent amounts are skipped, so the sum
// is empty when no statement has either of them.
std::optional<Currency> SumaWZ(TPFKwotowe* p, const char* a, const char* b) {
    TPIT36L* f = F(p);
    std::optional<Currency> s;
    for (int i = 0; i < LiczbaWZ(f); ++i) {
        TFormNode* z = f->PIT36L_RycoWZ->GetItem(i);
        s = SumaObecnych(s, SumaObecnych(Kl(z, a), Kl(z, b)));
    }
    return s;
}
// The loss that the PIT/WZ amounts act on. On a PIT-36LS the reduction for lost deductions does
// not run, so the loss is taken directly; otherwise the reduced loss is used.
TPFKwotowe* StrataDGDoWZ(TPIT36L* f) {
    return f->GetSTypeFormul() ? f->PIT36L_StrataDG : f->PIT36L_StrataDGPoZmniejszeniach;
}
TError* RozneWZ(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    return Blad(p, LiczbaWZ(f) == 0 ? kBrakPITWZ : kZPITWZ);
}
// What a PIT/WZ sum changes: the loss while the loss it starts from is above zero, else the tax base.
enum class TZmianaWZ { Straty, Podstawy };
// The sum moved into the box when there are PIT/WZ statements and the change is of the box's kind.
void ZmianaWZ(TPFKwotowe* p, TZmianaWZ pZmiana, TPFKwotowe* pStrata, TPFKwotowe* pSuma) {
    // The same sum is offered to a loss box and to a base box, and the comparison lets exactly one
    // accept it. With a loss of 1000 the Straty box takes the sum and the Podstawy box is emptied;
    // with a loss of 0 or none it is the other way round. This keeps an amount from being used
    // twice.
    TPIT36L* f = F(p);
    UstawLubOproznij(p, LiczbaWZ(f) > 0 &&
                                (WartoscWlaczonegoNiePustego(pStrata) > Currency()) ==
                                    (pZmiana == TZmianaWZ::Straty) &&
                                NiePuste(pSuma)
                            ? KwotaWlaczonegoNiePustego(pSuma)
                            : std::nullopt);
}
// Of the business loss (DG), or of the special branches' loss (DSPR; none on a PIT-36LS).
void ZmianaWZDG(TPFKwotowe* p, TZmianaWZ pZmiana, TPFKwotowe* pSuma) {
    ZmianaWZ(p, pZmiana, StrataDGDoWZ(F(p)), pSuma);
}
// The special-branch version leaves the box alone on a PIT-36LS and tests that source's own loss,
// so the two sources may go different ways on one form.
void ZmianaWZDSPR(TPFKwotowe* p, TZmianaWZ pZmiana, TPFKwotowe* pSuma) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    ZmianaWZ(p, pZmiana, f->PIT36L_StrataDSPRPoZmniejszeniach, pSuma);
}
// The change of the base in all: the business part alone on a PIT-36LS; empty without a PIT/WZ.
void ZmianaPodstawyRazem(TPFKwotowe* p, TPFKwotowe* pDG, TPFKwotowe* pDSPR) {
    // Tests for a statement first, so removing the last PIT/WZ clears the total even if a part
    // still holds an older value.
    TPIT36L* f = F(p);
    if (LiczbaWZ(f) == 0)
        p->SetEmpty(true);
    else if (f->GetSTypeFormul())
        UstawLubOproznij(p, KwotaWlaczonegoNiePustego(pDG));
    else
        UstawLubOproznij(p, SumaWlaczonychNiePustych({pDG, pDSPR}));
}
// What of a loss exceeds the other box (nothing below zero); empty while both are.
void NadwyzkaStraty(TPFKwotowe* p, TPFKwotowe* pZ, TPFKwotowe* pMinus) {
    // Used in both directions with the arguments swapped. A loss of 1200 and a decrease of 1500
    // leave a loss of 0 one way and a surplus of 300 the other way, which goes to the tax base.
    UstawLubOproznij(p, NiePuste(pZ) || NiePuste(pMinus)
                            ? std::optional<Currency>(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(pZ) -
                                                                    WartoscWlaczonegoNiePustego(pMinus)))
                            : std::nullopt);
}
} // namespace pit36l_calc_cpp

// This pair of PIT/WZ boxes raises the loss or lowers the base. The next rule sums the opposite
// pair, which lowers the loss or raises the base. Swapping the class names would reverse the sign
// of the adjustment.
void Oblicz_PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L(TPFKwotowe* p) {
    UstawLubOproznij(p, SumaWZ(p, "TPITWZ_ppSumaKwWartWierzytDluzNieUregNaZezn",
                               "TPITWZ_ppSumaKwWartZobowWierzUregWRokNaZezn"));
}
void Oblicz_PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L(TPFKwotowe* p) {
    UstawLubOproznij(p, SumaWZ(p, "TPITWZ_ppSumaKwWartZobowWierzNieUregNaZezn",
                               "TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaZezn"));
}
// The special branches have their own boxes on the PIT/WZ, so their sums stay separate from the
// business ones.
void Oblicz_PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L(TPFKwotowe* p) {
    if (S36L(p)) return;
    UstawLubOproznij(
        p, SumaWZ(p, "TPITWZ_SumaKwWartWierzytDluzNieUregDSPR", "TPITWZ_SumaKwWartZobowWierzUregWRokDSPR"));
}
void Oblicz_PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L(TPFKwotowe* p) {
    if (S36L(p)) return;
    UstawLubOproznij(
        p, SumaWZ(p, "TPITWZ_SumaKwWartZobowWierzNieUregDSPR", "TPITWZ_SumaKwWartWierzytDluzUregWRokDSPR"));
}
void Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG(TPFKwotowe* p) {
    ZmianaWZDG(p, TZmianaWZ::Straty, F(p)->PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L);
}
TError* Rozne_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG(TPFKwotowe* p) {
    return RozneWZ(p);
}
// Adds the increase to the loss chosen by StrataDGDoWZ, the same one ZmianaWZDG tested. With a
// different starting loss the increase could be accepted because of one figure and added to
// another.
void Oblicz_PIT36L_StrataPoZwiekszDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    UstawLubOproznij(p,
                     SumaWlaczonychNiePustych({StrataDGDoWZ(f), f->PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG}));
}
void Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG(TPFKwotowe* p) {
    ZmianaWZDG(p, TZmianaWZ::Straty, F(p)->PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L);
}
TError* Rozne_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG(TPFKwotowe* p) {
    return RozneWZ(p);
}
// The loss that may be carried to later years, after the PIT/WZ increase and decrease. A decrease
// larger than the loss gives 0.
void Oblicz_PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    NadwyzkaStraty(p, f->PIT36L_StrataPoZwiekszDG, f->PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG);
}
// The previous rule with the arguments reversed: the part of the decrease that found no loss to
// reduce. It enters the tax base in Oblicz_PIT36L_PodstawObliczPodatkCzescZwZm.
void Oblicz_PIT36L_KwDoliczenDoPodstOblPodatDG(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    NadwyzkaStraty(p, f->PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG, f->PIT36L_StrataPoZwiekszDG);
}
void Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR(TPFKwotowe* p) {
    ZmianaWZDSPR(p, TZmianaWZ::Straty, F(p)->PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L);
}
// On a PIT-36LS the box is not calculated, so there is no difference to explain.
TError* Rozne_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR(TPFKwotowe* p) {
    return S36L(p) ? nullptr : RozneWZ(p);
}
void Oblicz_PIT36L_StrataPoZwiekszDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    UstawLubOproznij(p, SumaWlaczonychNiePustych({f->PIT36L_StrataDSPRPoZmniejszeniach,
                                                  f->PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR}));
}
void Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR(TPFKwotowe* p) {
    ZmianaWZDSPR(p, TZmianaWZ::Straty, F(p)->PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L);
}
TError* Rozne_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR(TPFKwotowe* p) {
    return S36L(p) ? nullptr : RozneWZ(p);
}
void Oblicz_PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    NadwyzkaStraty(p, f->PIT36L_StrataPoZwiekszDSPR, f->PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR);
}
void Oblicz_PIT36L_KwDoliczenDoPodstOblPodatDSPR(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    NadwyzkaStraty(p, f->PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR, f->PIT36L_StrataPoZwiekszDSPR);
}
// First stage of the tax base: the income after deductions plus the amounts that exceeded a loss.
// The lost deductions and the special-branch surplus join only outside the S variant, because
// their rules do not run on a PIT-36LS and old values could otherwise enter the base.
void Oblicz_PIT36L_PodstawObliczPodatkCzescZwZm(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul())
        UstawLubOproznij(p, SumaWlaczonychNiePustych(
                                {f->PIT36L_DochodPoOdliczeniach, f->PIT36L_KwDoliczenDoPodstOblPodatDG}));
    else
        UstawLubOproznij(
            p, SumaWlaczonychNiePustych({f->PIT36L_DochodPoOdliczeniach, f->PIT36L_ZwiekszPodstObliczPodat,
                                         f->PIT36L_KwDoliczenDoPodstOblPodatDG,
                                         f->PIT36L_KwDoliczenDoPodstOblPodatDSPR}));
}
// Offers the same sum as Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG, but accepts it only when
// there is no loss to reduce.
void Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG(TPFKwotowe* p) {
    ZmianaWZDG(p, TZmianaWZ::Podstawy, F(p)->PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L);
}
void Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR(TPFKwotowe* p) {
    ZmianaWZDSPR(p, TZmianaWZ::Podstawy,
                 F(p)->PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L);
}
void Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    ZmianaPodstawyRazem(p, f->PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG,
                        f->PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR);
}
TError* Rozne_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7(TPFKwotowe* p) {
    return RozneWZ(p);
}
// Counterpart of Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG: the sum that would raise a loss
// lowers the base when there is none.
void Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG(TPFKwotowe* p) {
    ZmianaWZDG(p, TZmianaWZ::Podstawy, F(p)->PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L);
}
void Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR(TPFKwotowe* p) {
    ZmianaWZDSPR(p, TZmianaWZ::Podstawy,
                 F(p)->PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L);
}
void Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    ZmianaPodstawyRazem(p, f->PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG,
                        f->PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR);
}
TError* Rozne_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8(TPFKwotowe* p) {
    return RozneWZ(p);
}
// Second stage of the base: 40000 plus an increase of 2000 less a decrease of 50000 gives 0, not a
// negative base. It is empty only while all three boxes are.
void Oblicz_PIT36L_PodstOblPodatPoZwiekszZmniejsz(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* a = f->PIT36L_PodstawObliczPodatkCzescZwZm;
    TPFKwotowe* b = f->PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7;
    TPFKwotowe* c = f->PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8;
    UstawLubOproznij(p, NiePuste(a) || NiePuste(b) || NiePuste(c)
                            ? std::optional<Currency>(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(a) +
                                                                    WartoscWlaczonegoNiePustego(b) -
                                                                    WartoscWlaczonegoNiePustego(c)))
                            : std::nullopt);
}
// Decreases left over from earlier years, entered in child 0. They can use up the base but not go
// below it: 8000 entered against a base of 5000 gives 5000 and a message on the entry box.
void Oblicz_PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* e = Kid(p, 0);
    TPFKwotowe* podst = f->PIT36L_PodstOblPodatPoZwiekszZmniejsz;
    if (!NiePuste(e)) {
        p->SetEmpty(true);
        return;
    }
    if (WartoscWlaczonegoNiePustego(e) > WartoscWlaczonegoNiePustego(podst)) {
        p->SetValue(WartoscWlaczonegoNiePustego(podst));
        Info(e, QStringLiteral("Kwotę odliczenia skorygowano do wysokości kwoty z poz. %s."),
             {podst->NumerPola()});
    } else
        p->SetValue(WartoscWlaczonegoNiePustego(e));
}
// Third stage, the base less that deduction. A deduction larger than the base gives 0, and a base
// without a deduction passes through unchanged.
void Oblicz_PIT36L_PodstOblPodatPoOdlicz(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* n = f->PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat;
    TPFKwotowe* podst = f->PIT36L_PodstOblPodatPoZwiekszZmniejsz;
    if (!NiePuste(n) && !NiePuste(podst)) {
        p->SetEmpty(true);
        return;
    }
    p->SetValue(WartoscWlaczonegoNiePustego(n) <= WartoscWlaczonegoNiePustego(podst)
                    ? WartoscWlaczonegoNiePustego(podst) - WartoscWlaczonegoNiePustego(n)
                    : Currency());
}
// Copies the last stage unrounded. Rounding waits for the next box, so the form shows both
// figures.
void Oblicz_PIT36L_PodstawObliczPodatkPrzedZaokragl(TPFKwotowe* p) {
    UstawLubOproznij(p, KwotaWlaczonegoNiePustego(F(p)->PIT36L_PodstOblPodatPoOdlicz));
}

// ---------------------------------------------------------------- tax

void Oblicz_PIT36L_PodstawaObliczeniaPodatku(TPFKwotowe* p) {
    // The base is brought to whole złoty before the tax is taken. The exactness of the tax
    // computation below depends on this.
    const std::optional<Currency> v =
        KwotaWlaczonegoNiePustego(F(p)->PIT36L_PodstawObliczPodatkPrzedZaokragl);
    UstawLubOproznij(p, v ? std::optional<Currency>(DoZlotych(*v)) : std::nullopt);
}
void Oblicz_PIT36L_ObliczonyPodatek(TPFKwotowe* p) {
    // A base of 45678 gives 8678.82. Multiplying before dividing matters, because Raw is an
    // integer and dividing first could drop digits.
    const std::optional<Currency> v = KwotaWlaczonegoNiePustego(F(p)->PIT36L_PodstawaObliczeniaPodatku);
    // 19 % of whole złoty is exact in ten-thousandths; only the grosz rounding remains.
    UstawLubOproznij(p, v ? std::optional<Currency>(DoGroszy(Currency::FromRaw(v->Raw * 19 / 100)))
                          : std::nullopt);
}
// Reports a title without an amount; the next rule reports an amount without a title. Both stay
// silent outside the full check.
void Sprawdz_PIT36L_DoliczeniaDoPodatku(TPFKwotowe* p) {
    if (p->GetIsCheckAllErrors() && NiePuste(F(p)->PIT36L_TytulDoliczeniaDoPodatku) && !NiePuste(p))
        p->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie podano kwoty doliczenia do podatku pomimo podania tytułu.")));
}
void Sprawdz_PIT36L_TytulDoliczeniaDoPodatku(TPFTekst* p) {
    if (p->GetIsCheckAllErrors() && NiePuste(F(p)->PIT36L_DoliczeniaDoPodatku) && !NiePuste(p))
        p->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie podano tytułu pomimo podania kwoty doliczenia do podatku.")));
}
// Sums the foreign tax over the PIT/ZG list without going through SumaZG: each annex is visited
// and its tax box added when filled. The box is first marked as a result field, since its value
// comes from the annexes.
void Oblicz_PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5(TPFKwotowe* p) {
    p->SetIsResultField(true);
    TPIT36L* f = F(p);
    TFormulDataList* l = f->PIT36L_RycoZG;
    if (!l || l->Count() == 0) {
        p->SetEmpty(true);
        return;
    }
    std::optional<Currency> s;
    for (int i = 0; i < l->Count(); ++i) {
        auto* t = dynamic_cast<TPFKwotowe*>(
            PierwszyPotomekKlasy(l->GetItem(i), QStringLiteral("TPITZG_PodatekDGLin")));
        if (NiePuste(t)) s = s.value_or(Currency()) + t->GetValue();
    }
    UstawLubOproznij(p, s);
}
// An empty box gets no message at all; a filled one is told whether to attach a PIT/ZG or to enter
// the tax on it.
TError* Rozne_PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5(TPFKwotowe* p) {
    if (!NiePuste(p)) return nullptr;
    TFormulDataList* l = F(p)->PIT36L_RycoZG;
    return Blad(
        p,
        !l || l->Count() == 0
            ? QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie przeniesiona kwota "
                             "z załącznika(-ów) PIT/ZG - proszę załączyć PIT/ZG i wypełnić na nim "
                             "odpowiednie pozycje.")
            : QStringLiteral("Do poz. %s zostanie przeniesiona kwota podatku z załącznika(-ów) PIT/ZG. "
                             "Proszę wpisać kwotę podatku w załączniku(-ach) PIT/ZG."));
}
// Credits foreign tax up to the share of the Polish tax that falls on foreign income. It also
// writes the separate limit box, which is emptied first so that each early return leaves no limit
// from an earlier calculation.
void Oblicz_PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* limit = f->PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5;
    limit->SetEmpty(true);
    TPFKwotowe* t = f->PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5;
    if (!NiePuste(t)) {
        p->SetEmpty(true);
        return;
    }
    TPFKwotowe* rz = f->PIT36L_ppPrzychDGZZagr;
    // Foreign tax without foreign revenue has no income to be credited against. The error is
    // placed on the revenue box, where the figure is missing, and the credit becomes 0.
    if (!NiePuste(rz)) {
        rz->AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "Nie wykazano w poz. %s kwoty przychodu uzyskanego za granicą pomimo podania "
                       "kwoty podatku.")),
                   {rz->NumerPola()});
        p->SetValue(Currency());
        return;
    }
    const Currency RZ = WartoscWlaczonegoNiePustego(rz),
                   KZ = WartoscWlaczonegoNiePustego(f->PIT36L_ppKosztyDGZZagr),
                   O = WartoscWlaczonegoNiePustego(f->PIT36L_ObliczonyPodatek);
    // Foreign costs that reach the revenue leave no foreign income, so nothing can be credited.
    if (RZ <= KZ) {
        p->SetValue(Currency());
        return;
    }
    const Currency dochod =
        WartoscWlaczonegoNiePustego(f->PIT36L_DochodDG) +
        (f->GetSTypeFormul() ? Currency() : WartoscWlaczonegoNiePustego(f->PIT36L_DochodDSPR));
    // Besides being the right answer without income, this keeps the division below from having a
    // zero or negative divisor.
    if (dochod <= Currency()) {
        p->SetValue(Currency());
        return;
    }
    // Foreign income times the tax, divided by the total income, to the grosz. With 30000 of
    // foreign revenue, 10000 of costs, a tax of 19000 and an income of 100000 the limit is 3800.
    // Foreign tax of 5000 is then credited as 3800, and 3000 in full.
    limit->SetValue(RoundToDigitCurr(rtNearest, 0.01,
                                     (RZ - KZ).ToLongDouble() * O.ToLongDouble() / dochod.ToLongDouble()));
    const Currency l = WartoscWlaczonegoNiePustego(limit);
    p->SetValue(l <= WartoscWlaczonegoNiePustego(t) ? l : WartoscWlaczonegoNiePustego(t));
}
// Tax plus additions less the foreign credit: 19000 plus 500 less 3800 gives 15700. The result
// does not fall below zero, and the box is empty only while all three are.
void Oblicz_PIT36L_Podatek(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* o = f->PIT36L_ObliczonyPodatek;
    TPFKwotowe* d = f->PIT36L_DoliczeniaDoPodatku;
    TPFKwotowe* z = f->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5;
    if (!NiePuste(o) && !NiePuste(d) && !NiePuste(z)) {
        p->SetEmpty(true);
        return;
    }
    p->SetValue(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(o) + WartoscWlaczonegoNiePustego(d) -
                              WartoscWlaczonegoNiePustego(z)));
}
// Uses the same PIT/O as the income deductions and caps its tax deductions to the tax. A tax of
// 2000 with 2500 of deductions gives 2000, so the deduction alone never produces a refund.
void Oblicz_PIT36L_OdliczenOdPodatkuZPITO(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPITO* pito = WybranyPITO(f);
    if (!pito) {
        p->SetEmpty(true);
        return;
    }
    const std::optional<Currency> t = pito->RazemOdliczeniaOdPodatku(kdPod);
    if (WartoscWlaczonegoNiePustego(f->PIT36L_Podatek) < t.value_or(Currency())) {
        p->SetValue(WartoscWlaczonegoNiePustego(f->PIT36L_Podatek));
        Info(p, QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty podatku z poz. %s."),
             {p->NumerPola(), f->PIT36L_Podatek->NumerPola()});
    } else
        UstawLubOproznij(p, t);
}
TError* Rozne_PIT36L_OdliczenOdPodatkuZPITO(TPFKwotowe* p) {
    return Blad(p, F(p)->ZalacznikiPITO().isEmpty() ? kBrakPITO : kZPITO);
}
// A single filled box is enough for a result; the missing one counts as zero.
void Oblicz_PIT36L_PodatekPoOdliczeniu(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* t = f->PIT36L_Podatek;
    TPFKwotowe* o = f->PIT36L_OdliczenOdPodatkuZPITO;
    UstawLubOproznij(p, NiePuste(t) || NiePuste(o)
                            ? std::optional<Currency>(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(t) -
                                                                    WartoscWlaczonegoNiePustego(o)))
                            : std::nullopt);
}
// The tax due is rounded to whole złoty here, after the deductions, which are not rounded to złoty
// themselves.
void Oblicz_PIT36L_PodatekNalezny(TPFKwotowe* p) {
    const std::optional<Currency> v = KwotaWlaczonegoNiePustego(F(p)->PIT36L_PodatekPoOdliczeniu);
    UstawLubOproznij(p, v ? std::optional<Currency>(DoZlotych(*v)) : std::nullopt);
}

// ---------------------------------------------------------------- advances

void Oblicz_PIT36L_SumaNaleznychZaliczekZaRok(TPFKwotowe* p) {
    // Sums the advances due, not those paid. The amount payable uses the payments, so these two
    // totals must not be exchanged.
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul())
        UstawLubOproznij(p, KwotaWlaczonegoNiePustego(f->PIT36L_ZaliczkaDG));
    else
        UstawLubOproznij(p, SumaWlaczonychNiePustych({f->PIT36L_ZaliczkaDG, f->PIT36L_ZaliczkaDSPR}));
}
// This box and the next split one difference by its sign. A tax of 9000 and advances of 10000 give
// 0 here and 1000 there. As soon as either figure is filled, both boxes hold a value.
void Oblicz_PIT36L_RoznicaPomPodatkiemNalASumaZaliczek(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* a = f->PIT36L_PodatekNalezny;
    TPFKwotowe* b = f->PIT36L_SumaNaleznychZaliczekZaRok;
    UstawLubOproznij(p, NiePuste(a) || NiePuste(b)
                            ? std::optional<Currency>(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(a) -
                                                                    WartoscWlaczonegoNiePustego(b)))
                            : std::nullopt);
}
void Oblicz_PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* a = f->PIT36L_PodatekNalezny;
    TPFKwotowe* b = f->PIT36L_SumaNaleznychZaliczekZaRok;
    UstawLubOproznij(p, NiePuste(a) || NiePuste(b)
                            ? std::optional<Currency>(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(b) -
                                                                    WartoscWlaczonegoNiePustego(a)))
                            : std::nullopt);
}

// ---------------------------------------------------------------- lump-sum taxes

void Oblicz_PIT36L_ZryczPodDochArt29_30_30a(TPFKwotowe* p) {
    if (S36L(p)) return;
    UstawLubOproznij(p, SumaWlaczonychNiePustych({Kid(p, 0), Kid(p, 1)}));
}
void Oblicz_PIT36L_ZryczPodObliczOdPrzychPozaRP(TPFKwotowe* p) {
    if (S36L(p)) return;
    UstawLubOproznij(p, SumaWlaczonychNiePustych({Kid(p, 0), Kid(p, 1)}));
}
// Credits foreign tax against lump-sum tax part by part. Tax of 100 with 150 paid abroad counts
// 100, and tax of 200 with 50 paid abroad counts 50, so the result is 150. Comparing only the
// totals would let the surplus of one part cover the other.
void Oblicz_PIT36L_PodatekZaplZaGranicaArt30aUst9(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    // Both arrays are matched by index: czesci[0] belongs to zrycz[0] and czesci[1] to zrycz[1].
    TPFKwotowe* czesci[] = {f->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9,
                            f->PIT36L_pp2PodatekZaplZaGranicaArt30aUst9};
    TPFKwotowe* zrycz[] = {f->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP,
                           f->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP};
    if (!NiePuste(czesci[0]) && !NiePuste(czesci[1])) {
        p->SetEmpty(true);
        return;
    }
    Currency suma;
    for (int i = 0; i < 2; ++i) {
        if (!NiePuste(czesci[i])) continue;
        const Currency zi = WartoscWlaczonegoNiePustego(zrycz[i]);
        if (zi < WartoscWlaczonegoNiePustego(czesci[i])) {
            suma += zi;
            // The cap is applied in each pass, but it is explained only in the full check.
            if (p->GetIsCheckAllErrors())
                Info(czesci[i],
                     QStringLiteral(
                         "Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. %s (tj. kwotę %m) do "
                         "wysokości kwoty z poz. %s (tj. kwoty %m)."),
                     {p->NumerPola(), czesci[i]->NumerPola(), M(WartoscWlaczonegoNiePustego(czesci[i])),
                      zrycz[i]->NumerPola(), M(zi)});
        } else
            suma += WartoscWlaczonegoNiePustego(czesci[i]);
    }
    p->SetValue(suma);
}
// Lump-sum tax left after the foreign credit, again for each part by itself. A part that is empty
// on both sides is skipped, and one with more tax abroad than at home counts as 0.
void Oblicz_PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    std::optional<Currency> s;
    TPFKwotowe* podatki[] = {f->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP,
                             f->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP};
    TPFKwotowe* zagr[] = {f->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9,
                          f->PIT36L_pp2PodatekZaplZaGranicaArt30aUst9};
    for (int i = 0; i < 2; ++i) {
        if (!NiePuste(podatki[i]) && !NiePuste(zagr[i])) continue;
        // The first part keeps its grosze while the second is rounded to whole złoty. So 80.25
        // from the first part and 150 from the second give 230.25, and a fraction in the sum can
        // come only from the first part. The note in PIT36L_InneInformacje depends on this.
        const Currency r =
            WartoscWlaczonegoNiePustego(podatki[i]) < WartoscWlaczonegoNiePustego(zagr[i]) ? Currency()
            : i == 0
                ? DoGroszy(WartoscWlaczonegoNiePustego(podatki[i]) - WartoscWlaczonegoNiePustego(zagr[i]))
                : DoZlotych(WartoscWlaczonegoNiePustego(podatki[i]) - WartoscWlaczonegoNiePustego(zagr[i]));
        s = s.value_or(Currency()) + r;
    }
    UstawLubOproznij(p, s);
}
namespace pit36l_calc_cpp {
// Raw counts ten-thousandths of a złoty, so a remainder modulo 10000 means grosze: 230.25 answers
// true, 230.00 and 0 answer false.
bool NieCalyZloty(Currency v) {
    return v > Currency() && v.Raw % 10000 != 0;
}
} // namespace pit36l_calc_cpp
// Explains an amount with grosze to the user. It tests the same condition that adds the note in
// PIT36L_InneInformacje, so message and note appear together.
void Sprawdz_PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica(TPFKwotowe* p) {
    if (p->GetIsCheckAllErrors() && !S36L(p) && NieCalyZloty(WartoscWlaczonegoNiePustego(p)))
        Info(p,
             QStringLiteral(
                 "Kwota została obliczona z uwzględnieniem przypisu 5) - szczegóły w tekście pomocy "
                 "dołączonym do pola."),
             {});
}
// Takes the tax from the first PIT/IP on the list alone.
void Oblicz_PIT36L_PodatekWykazWPITIP(TPFKwotowe* p) {
    TFormulDataList* l = F(p)->PIT36L_RycoIP;
    UstawLubOproznij(p, l && l->Count() > 0
                            ? Kl(l->GetItem(0), "TPITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz")
                            : std::nullopt);
}
TError* Rozne_PIT36L_PodatekWykazWPITIP(TPFKwotowe* p) {
    TFormulDataList* l = F(p)->PIT36L_RycoIP;
    return Blad(
        p, l && l->Count() > 0
               ? QStringLiteral("Do poz. %s zostanie przeniesiona kwota z załącznika PIT/IP. Proszę wypełnić "
                                "odpowiednie pozycje w załączniku PIT/IP.")
               : QStringLiteral("Nie załączono załącznika PIT/IP. Do poz. %s zostanie przeniesiona kwota z "
                                "załącznika PIT/IP - proszę załączyć PIT/IP i wypełnić na nim odpowiednie "
                                "pozycje."));
}

// ---------------------------------------------------------------- month totals, payable, overpayment

namespace pit36l_calc_cpp {
// pMiesiace must point to an array of 13 pointers, of which index 0 is not read. Empty months are
// skipped, and a year without a filled month gives an empty total.
void SumaMiesiecy(TPFKwotowe* p, TPFKwotowe* const* pMiesiace) {
    std::optional<Currency> s;
    for (int m = 1; m <= 12; ++m)
        s = SumaObecnych(s, KwotaWlaczonegoNiePustego(pMiesiace[m]));
    UstawLubOproznij(p, s);
}
// One signed figure for both result boxes: positive means payable, negative overpaid. Tax of 9000
// and other items of 500 less payments of 12000 give -2500, an overpayment of 2500. Lump-sum taxes
// join only outside the S variant. Keeping the sum in one place ensures that the two boxes cannot
// contradict each other.
Currency DoZaplatyMinusNadplata(TPIT36L* f) {
    Currency x = WartoscWlaczonegoNiePustego(f->PIT36L_PodatekNalezny) +
                 WartoscWlaczonegoNiePustego(f->PIT36L_RoznicaNalPodArt30gAPodatNalezn) +
                 WartoscWlaczonegoNiePustego(f->PIT36L_PodatekWykazWPITIP) +
                 WartoscWlaczonegoNiePustego(f->PIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c) -
                 WartoscWlaczonegoNiePustego(f->PIT36L_SumaWplatDokonPrzezPodatn);
    if (!f->GetSTypeFormul())
        x += WartoscWlaczonegoNiePustego(f->PIT36L_ZryczPodDochArt29_30_30a) +
             WartoscWlaczonegoNiePustego(f->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica);
    return x;
}
// Writes one side of the signed sum and gives the other side 0 rather than leaving it empty. With
// -2500 the amount payable is 0 and the overpayment 2500.
void Wynik(TPFKwotowe* p, bool pDoZaplaty) {
    TPIT36L* f = F(p);
    // The box class can work in whole złoty or in grosze, so its mode is set before the value is
    // written. The rounding below uses the same condition; the two must agree.
    if (auto* k = dynamic_cast<TKwota2NieujemnaORTKwotaCNieujemna*>(p)) k->SetRounded(f->GetSTypeFormul());
    const Currency x = DoZaplatyMinusNadplata(f);
    const Currency v = pDoZaplaty ? x : -x;
    p->SetValue(v > Currency() ? (f->GetSTypeFormul() ? DoZlotych(v) : DoGroszy(v)) : Currency());
}
} // namespace pit36l_calc_cpp
void Oblicz_PIT36L_NaleznZalArt44Ust1Pkt1Razem(TPFKwotowe* p) {
    SumaMiesiecy(p, F(p)->PIT36L_NaleznZalArt44Ust1Pkt1M);
}
void Oblicz_PIT36L_NaleznPodatekArt30gRazem(TPFKwotowe* p) {
    SumaMiesiecy(p, F(p)->PIT36L_NaleznPodatekArt30gM);
}
void Oblicz_PIT36L_ZaplaconPodatekArt30gRazem(TPFKwotowe* p) {
    SumaMiesiecy(p, F(p)->PIT36L_ZaplaconPodatekArt30gM);
}
void Oblicz_PIT36L_ZaplaconZalArt44Ust1Pkt1Razem(TPFKwotowe* p) {
    SumaMiesiecy(p, F(p)->PIT36L_ZaplaconZalArt44Ust1Pkt1M);
}
// Total of what was actually paid in the year, from the two paid month rows. This is the amount
// subtracted in DoZaplatyMinusNadplata.
void Oblicz_PIT36L_SumaWplatDokonPrzezPodatn(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    UstawLubOproznij(p, SumaWlaczonychNiePustych(
                            {f->PIT36L_ZaplaconPodatekArt30gRazem, f->PIT36L_ZaplaconZalArt44Ust1Pkt1Razem}));
}
// Only the excess over the tax due counts, because the tax due is already in the final sum.
// Monthly tax of 12000 and tax due of 9000 give 3000, and both together make 12000 again. Monthly
// tax below the tax due adds nothing.
void Oblicz_PIT36L_RoznicaNalPodArt30gAPodatNalezn(TPFKwotowe* p) {
    TPIT36L* f = F(p);
    TPFKwotowe* a = f->PIT36L_NaleznPodatekArt30gRazem;
    TPFKwotowe* b = f->PIT36L_PodatekNalezny;
    UstawLubOproznij(p, NiePuste(a) || NiePuste(b)
                            ? std::optional<Currency>(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(a) -
                                                                    WartoscWlaczonegoNiePustego(b)))
                            : std::nullopt);
}
void Oblicz_PIT36L_KwotaDoZaplaty(TPFKwotowe* p) {
    Wynik(p, true);
}
void Oblicz_PIT36L_Nadplata(TPFKwotowe* p) {
    Wynik(p, false);
}

// ---------------------------------------------------------------- other information

namespace pit36l_calc_cpp {
const QRegularExpression& WzorNoty() {
    // One sentence at a time, whatever box number it names, so the user's words around it stay.
    static const QRegularExpression w(
        QStringLiteral("Kwotę w poz\\. \\S* obliczono z zastosowaniem przypisu 5\\)\\."));
    // The static object is compiled once, on first use, and shared by later calls.
    return w;
}
// Removing a note from the middle of a text leaves two spaces side by side; they are joined to one
// and the ends trimmed. Double spaces typed by the user are joined as well.
QString BezNoty(const QString& pTekst) {
    QString t = pTekst;
    t.remove(WzorNoty());
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t.trimmed();
}
} // namespace pit36l_calc_cpp
void Oblicz_PIT36L_InneInformacje(TPFTekst* p) {
    // The box mixes the user's own text with a generated note, so it is left alone during a check
    // and while it is locked.
    if (p->InCheckPass() || p->GetCalcLock() || p->ShortLock()) return;
    TPIT36L* f = F(p);
    // The old note is taken out first and added again only if still needed. Without this, each
    // calculation would append another copy, and a note would outlive its reason.
    QString t = BezNoty(p->GetValue());
    const Currency r = WartoscWlaczonegoNiePustego(f->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica);
    if (!f->GetSTypeFormul() && NieCalyZloty(r)) {
        // The printed number comes from the registry of the data-transfer view; without it, the box's token.
        QString nr = ConvertAnalyticToFieldNumber(
            QStringLiteral("rPIT36L.PIT36L.PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica.Kwota"));
        // The fallback keeps the note complete; WzorNoty accepts either form of number, so both
        // can be removed later.
        if (nr.isEmpty()) nr = f->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica->NumerPola();
        const QString nota =
            QStringLiteral("Kwotę w poz. ") + nr + QStringLiteral(" obliczono z zastosowaniem przypisu 5).");
        t = t.isEmpty() ? nota : t + QStringLiteral(" ") + nota;
    }
    // A text left as it is, or a box left empty, keeps whose it is.
    if (t.isEmpty()) {
        if (!p->GetEmpty()) p->SetEmpty(true);
    } else if (p->GetEmpty() || t != p->GetValue()) {
        p->SetValue(t);
    }
    // The box stays the user's field even when a note was added: it is not marked as calculated
    // and does not complain when its text differs.
    p->SetIsResultField(false);
    p->SetValueNotEqualMessageEnabled(false);
}

// ---------------------------------------------------------------- annex counts

namespace pit36l_calc_cpp {
// pWlaczone chooses between enabled and attached annexes. The count and the message of one annex
// kind must pass the same value, or the message could contradict the number shown.
int Liczba(TFormulDataList* l, bool pWlaczone) {
    return !l ? 0 : pWlaczone ? l->CountEnabled() : l->Count();
}
void UstawLiczbe(TABSLiczba* p, TFormulDataList* l, bool pWlaczone) {
    const int n = Liczba(l, pWlaczone);
    // No annexes give an empty box instead of a printed 0.
    if (n == 0)
        p->SetEmpty(true);
    else
        p->SetValue(n);
}
TError* RoznaLiczba(TABSLiczba* p, TFormulDataList* l, bool pWlaczone, const QString& pJest,
                    const QString& pBrak) {
    // With annexes attached the text pJest receives the box number and the entered count. With
    // none attached only a positive entry is wrong and gets pBrak; an entry of 0 or nothing
    // produces no error.
    if (Liczba(l, pWlaczone) > 0)
        return new TError(errHigh, Komunikat(pJest), {p->NumerPola(), p->GetValue()});
    if (p->GetValue() > 0) return new TError(errHigh, Komunikat(pBrak), {p->NumerPola()});
    return nullptr;
}
QString Niezgodna(const char* pSymbol) {
    return QStringLiteral("Podano liczbę załączników niezgodną z ilością faktycznie załączonych ") +
           QString::fromLatin1(pSymbol) + QStringLiteral(" do tego zeznania.");
}
QString BrakZadnego(const char* pSymbol) {
    const QString s = QString::fromLatin1(pSymbol);
    return QStringLiteral("Podano liczbę załączników ") + s +
           QStringLiteral(", a faktycznie nie załączono do zestawu żadnego załącznika ") + s +
           QStringLiteral(".");
}
// The same sentence as BrakZadnego without the word "żadnego".
QString Brak(const char* pSymbol) {
    const QString s = QString::fromLatin1(pSymbol);
    return QStringLiteral("Podano liczbę załączników ") + s +
           QStringLiteral(", a faktycznie nie załączono do zestawu załącznika ") + s + QStringLiteral(".");
}
} // namespace pit36l_calc_cpp

// Passes true, so only enabled annexes count. Of the rules below, those for PIT/Z, PIT/WZ and
// PIT/SE pass false and count each attached annex.
void Oblicz_PIT36L_IloscPITB(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoB, true);
}
TError* Rozne_PIT36L_IloscPITB(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoB, true, Niezgodna("PIT/B"), BrakZadnego("PIT/B"));
}
void Oblicz_PIT36L_IloscPITZ(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoZ, false);
}
TError* Rozne_PIT36L_IloscPITZ(TABSLiczba* p) {
    TFormulDataList* l = F(p)->PIT36L_RycoZ;
    // An attached PIT/Z gets its own text, because the form allows just one. That settles the case
    // of a positive count, so the text for it can be passed as empty in the call below.
    if (Liczba(l, false) > 0)
        return new TError(
            errLow, Komunikat(QStringLiteral("W poz. %s wpisano %d. Można załączyć tylko jeden PIT/Z.")),
            {p->NumerPola(), p->GetValue()});
    return RoznaLiczba(p, l, false, QString(), Brak("PIT/Z"));
}
void Oblicz_PIT36L_IloscPITWZ(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoWZ, false);
}
TError* Rozne_PIT36L_IloscPITWZ(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoWZ, false, Niezgodna("PIT/WZ"), Brak("PIT/WZ"));
}
void Oblicz_PIT36L_IloscPITSE(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoSE, false);
}
TError* Rozne_PIT36L_IloscPITSE(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoSE, false, Niezgodna("PIT/SE"), Brak("PIT/SE"));
}
void Oblicz_PIT36L_IloscPITZG(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoZG, true);
}
TError* Rozne_PIT36L_IloscPITZG(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoZG, true, Niezgodna("PIT/ZG"), BrakZadnego("PIT/ZG"));
}
void Oblicz_PIT36L_IloscPITBR(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoBR, true);
}
TError* Rozne_PIT36L_IloscPITBR(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoBR, true, Niezgodna("PIT/BR"), BrakZadnego("PIT/BR"));
}
void Oblicz_PIT36L_IloscPITDS(TABSLiczba* p) {
    // On a PIT-36LS neither the count nor its message applies, and the box is left as it is.
    if (S36L(p)) return;
    UstawLiczbe(p, F(p)->PIT36L_RycoDS, true);
}
TError* Rozne_PIT36L_IloscPITDS(TABSLiczba* p) {
    if (S36L(p)) return nullptr;
    return RoznaLiczba(p, F(p)->PIT36L_RycoDS, true, Niezgodna("PIT/DS"), BrakZadnego("PIT/DS"));
}
void Oblicz_PIT36L_IloscPITMIT(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoMIT, true);
}
TError* Rozne_PIT36L_IloscPITMIT(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoMIT, true, Niezgodna("PIT/MIT"), Brak("PIT/MIT"));
}
void Oblicz_PIT36L_IloscPITIP(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoIP, true);
}
TError* Rozne_PIT36L_IloscPITIP(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoIP, true, Niezgodna("PIT/IP"), BrakZadnego("PIT/IP"));
}
void Oblicz_PIT36L_IloscPITPM(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoPM, true);
}
TError* Rozne_PIT36L_IloscPITPM(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoPM, true, Niezgodna("PIT/PM"), BrakZadnego("PIT/PM"));
}
void Oblicz_PIT36L_IloscPITO(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoO, true);
}
TError* Rozne_PIT36L_IloscPITO(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoO, true, Niezgodna("PIT/O"), BrakZadnego("PIT/O"));
}
void Oblicz_PIT36L_IloscPITNZI(TABSLiczba* p) {
    UstawLiczbe(p, F(p)->PIT36L_RycoNZI, true);
}
TError* Rozne_PIT36L_IloscPITNZI(TABSLiczba* p) {
    return RoznaLiczba(p, F(p)->PIT36L_RycoNZI, true, Niezgodna("PIT/NZI"), BrakZadnego("PIT/NZI"));
}

// ---------------------------------------------------------------- exempt revenue (art. 21 ust. 1 pkt
// 152-154)

namespace pit36l_calc_cpp {
// A part carried over from the annexes: PIT/B (domestic) or PIT/ZG (foreign).
void CzescZwolniona(TPFKwotowe* p, int pPkt, bool pKraj) {
    // The general message about a differing value is switched off, because the text is chosen
    // below by source and by presence of an annex.
    p->SetValueNotEqualMessageEnabled(false);
    TPIT36L* f = F(p);
    if (f->GetSTypeFormul()) return;
    p->SetIsResultField(true);
    const QString pkt = QString::number(pPkt);
    // The two lists have different types; the cast to the common base gives both branches of the
    // condition one type.
    TFormulDataList* l = pKraj ? static_cast<TFormulDataList*>(f->PIT36L_RycoB) : f->PIT36L_RycoZG;
    const bool sa = l && l->Count() > 0;
    // A locked and filled box keeps its value: the routine explains where the amount should come
    // from and returns before anything is assigned. The text depends on the source and on whether
    // such an annex is attached.
    if (p->AddErrorValueNotEqual() && p->GetCalcLock() && NiePuste(p)) {
        const QString t =
            pKraj ? (sa ? QStringLiteral(
                              "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/B. "
                              "Proszę wpisać kwotę przychodu w załączniku(-ach) PIT/B w części \"Przychody "
                              "zwolnione\".")
                        : QStringLiteral(
                              "Nie załączono załącznika(-ów) PIT/B. Do poz. %s zostanie przeniesiona kwota z "
                              "załącznika(-ów) PIT/B z części \"Przychody zwolnione\" - proszę załączyć "
                              "PIT/B i wypełnić odpowiednie pozycje."))
                  : (sa ? QStringLiteral(
                              "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. "
                              "Proszę wpisać kwotę przychodu w załączniku(-ach) PIT/B w części \"Przychody "
                              "zwolnione\".")
                        : QStringLiteral(
                              "Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie przeniesiona kwota "
                              "z załącznika(-ów) PIT/ZG z części \"Przychody zwolnione\" - proszę załączyć "
                              "PIT/ZG oraz na PIT/B wypełnić odpowiednie pozycje."));
        p->AddErr(errHigh, Komunikat(t), {p->NumerPola()});
        return;
    }
    if (!sa) {
        p->SetEmpty(true);
        return;
    }
    std::optional<Currency> s;
    for (int i = 0; i < l->Count(); ++i) {
        TFormNode* zal = l->GetItem(i);
        if (pKraj) {
            // The class name is put together from the point number, for example
            // TPITB_ppKrajPrzychDGArt21Ust1Pkt152. The temporary string lives until the end of the
            // statement, so the pointer from c_str stays valid during the call.
            s = SumaObecnych(s, Kl(zal, ("TPITB_ppKrajPrzychDGArt21Ust1Pkt" + pkt.toStdString()).c_str()));
            // The two partnership blocks carry their own part of the exempt revenue.
            const QString klasa = QStringLiteral("TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt") + pkt;
            // Kl stops at the first box of a class, but this class occurs more than once on an
            // annex, so the whole tree below it is walked. The stack replaces recursion, and
            // children are pushed from last to first so that they come off in their natural order.
            // Using Kl here would lose the later blocks.
            QList<TFormNode*> stos = {zal};
            while (!stos.isEmpty()) {
                TFormNode* n = stos.takeLast();
                for (int c = n->ChildCount() - 1; c >= 0; --c)
                    stos << n->GetChilds(c);
                if (n->ClassName() == klasa)
                    s = SumaObecnych(s, KwotaWlaczonegoNiePustego(dynamic_cast<TPFKwotowe*>(n)));
            }
        } else
            s = SumaObecnych(s, Kl(zal, ("TPITZG_ppBPrzychDGLinArt21Ust1Pkt" + pkt.toStdString()).c_str()));
    }
    UstawLubOproznij(p, s);
}
// The total can belong to the user or to the calculation. A filled total without parts stays as
// entered, and so does one last set from outside. In the remaining cases it is the sum of the
// parts, 3000 and 2000 giving 5000, or empty without parts. SetIsResultField records which case
// applied.
void KwotaZwolniona(TPFKwotowe* p) {
    p->SetValueNotEqualMessageEnabled(false);
    if (S36L(p)) return;
    TPFKwotowe* kraj = Kid(p, 0);
    TPFKwotowe* zagr = Kid(p, 1);
    const bool czesci = NiePuste(kraj) || NiePuste(zagr);
    if (!czesci && !NiePuste(p)) {
        p->SetIsResultField(false);
        return;
    }
    // This keeps a total from outside even when it disagrees with its parts; SprawdzKwoteZwolniona
    // reports the disagreement.
    if (p->GetLastUpdateBy() == lubExternal && NiePuste(p)) {
        p->SetIsResultField(false);
        return;
    }
    p->SetIsResultField(true);
    UstawLubOproznij(p, czesci ? std::optional<Currency>(WartoscWlaczonegoNiePustego(kraj) +
                                                         WartoscWlaczonegoNiePustego(zagr))
                               : std::nullopt);
}
// A calculated total equals its parts by construction, so the comparison is limited to totals set
// from outside, and only when at least one part is filled.
void SprawdzKwoteZwolniona(TPFKwotowe* p, int pPkt) {
    if (S36L(p)) return;
    TPFKwotowe* kraj = Kid(p, 0);
    TPFKwotowe* zagr = Kid(p, 1);
    if (p->GetIsCheckAllErrors() && p->GetLastUpdateBy() == lubExternal && NiePuste(p) &&
        (NiePuste(kraj) || NiePuste(zagr)) &&
        WartoscWlaczonegoNiePustego(p) !=
            WartoscWlaczonegoNiePustego(kraj) + WartoscWlaczonegoNiePustego(zagr))
        p->AddErr(
            errHigh,
            Komunikat(QStringLiteral("Suma kwot z poz. %s i %s nie jest równa kwocie z poz. %s - popraw "
                                     "dane.")),
            {kraj->NumerPola(), zagr->NumerPola(), p->NumerPola()});
    // The shared check runs whatever the comparison found. It reaches this form's boxes through
    // TPolitykaPIT36L, and pPkt selects the tick box and amount there, so it must be 152, 153 or
    // 154.
    UBlokiRyczaltu::SprawdzKwoteArt21<TPolitykaPIT36L>(p, pPkt,
                                                       pPkt == 152 ? QStringLiteral("ulgi na powrót")
                                                       : pPkt == 153
                                                           ? QStringLiteral("ulgi dla rodzin 4+")
                                                           : QStringLiteral("ulgi dla pracujących seniorów"));
}
} // namespace pit36l_calc_cpp

// In these six wrappers the number selects the point, and true means PIT/B while false means
// PIT/ZG. Both have to match the box the rule is attached to.
void Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj(TPFKwotowe* p) {
    CzescZwolniona(p, 152, true);
}
void Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr(TPFKwotowe* p) {
    CzescZwolniona(p, 152, false);
}
void Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj(TPFKwotowe* p) {
    CzescZwolniona(p, 153, true);
}
void Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr(TPFKwotowe* p) {
    CzescZwolniona(p, 153, false);
}
void Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj(TPFKwotowe* p) {
    CzescZwolniona(p, 154, true);
}
void Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr(TPFKwotowe* p) {
    CzescZwolniona(p, 154, false);
}
void Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152(TPFKwotowe* p) {
    KwotaZwolniona(p);
}
void Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153(TPFKwotowe* p) {
    KwotaZwolniona(p);
}
void Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154(TPFKwotowe* p) {
    KwotaZwolniona(p);
}
void Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152(TPFKwotowe* p) {
    SprawdzKwoteZwolniona(p, 152);
}
void Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153(TPFKwotowe* p) {
    SprawdzKwoteZwolniona(p, 153);
}
void Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154(TPFKwotowe* p) {
    SprawdzKwoteZwolniona(p, 154);
}

// ---------------------------------------------------------------- flags and other boxes

void Oblicz_PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f(TPFLogiczne* p) {
    // Mirrors the presence of a PIT/Z, enabled or not. Since the result decides the source of
    // revenue and costs, attaching or removing a PIT/Z switches those boxes as well.
    TFormulDataList* l = F(p)->PIT36L_RycoZ;
    p->SetValue(l && l->Count() > 0);
}
void Sprawdz_PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f(TPFLogiczne* p) {
    TPIT36L* f = F(p);
    TFormulDataList* l = f->PIT36L_RycoZ;
    // A ticked box without a PIT/Z is reported in each check, not only in the full one. Nothing
    // else can be tested without the annex, so the rule ends here.
    if (!l || l->Count() == 0) {
        if (p->GetValue())
            p->AddErr(
                errLow,
                Komunikat(QStringLiteral("Zaznaczono kwadrat w poz. %s, a nie dołączono do zestawu PIT/Z.")),
                {p->NumerPola()});
        return;
    }
    if (!p->GetIsCheckAllErrors()) return;
    auto* z = dynamic_cast<TPITZ*>(l->GetItem(0));
    TFormNode* c = z ? z->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy : nullptr;
    // The opposite case: the PIT/Z is attached, but its section for the added income is wholly
    // empty and the box is not ticked, so either the tick or the annex is out of place.
    if (c && c->GetDeepEmpty() && !p->GetValue())
        p->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie zaznaczono kwadratu w poz. %s lub niepotrzebnie dołączono do "
                                           "zestawu PIT/Z.")),
                  {p->NumerPola()});
}
// Compares the tick with the amount on the first PIT/BR only. A tick needs an attached PIT/BR with
// an amount above 0; without a tick such an amount is reported. On a PIT-36LS the rule is skipped.
void Sprawdz_PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea(TPFLogiczne* p) {
    TPIT36L* f = F(p);
    if (!p->GetIsCheckAllErrors() || f->GetSTypeFormul()) return;
    TFormulDataList* l = f->PIT36L_RycoBR;
    auto* br = l && l->Count() > 0 ? dynamic_cast<TPITBR*>(l->GetItem(0)) : nullptr;
    TPFKwotowe* kw = br ? br->PITBR_KwArt26eaUst1I2 : nullptr;
    if (p->GetValue()) {
        if (!br)
            p->AddErr(errLow,
                      Komunikat(QStringLiteral("Zaznaczono kwadrat w poz. %s, a nie dołączono do zestawu "
                                               "PIT/BR.")),
                      {p->NumerPola()});
        else if (WartoscWlaczonegoNiePustego(kw) <= Currency())
            p->AddErr(
                errLow,
                Komunikat(QStringLiteral("Zaznaczono kwadrat w poz. %s, a na pierwszym PIT/BR nie podano "
                                         "kwoty większej od 0,00 w poz. %s.")),
                {p->NumerPola(), kw ? kw->NumerPola() : QString()});
    } else if (br && WartoscWlaczonegoNiePustego(kw) > Currency())
        p->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie zaznaczono kwadratu w poz. %s, a na pierwszym PIT/BR podano "
                                           "kwotę w poz. %s.")),
                  {p->NumerPola(), kw->NumerPola()});
}
void Sprawdz_PIT36L_RokZwolnieniaArt44Ust7a(TABSLiczba* p) {
    if (!p->GetIsCheckAllErrors()) return;
    TPIT36L* f = F(p);
    TPFLogiczne* flaga = f->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
    const bool s = f->GetSTypeFormul();
    const QString kto = s ? QStringLiteral("zmarły przedsiębiorca") : QStringLiteral("podatnik");
    // The year and the tick have to come together; this test and the next report the two ways in
    // which one can be missing.
    if (!NiePuste(p) && flaga->GetValue())
        p->AddErr(
            errLow,
            Komunikat(QStringLiteral("Nie podano roku, w którym ") + kto +
                      QStringLiteral(" korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy albo "
                                     "niepotrzebnie zaznaczono kwadrat w poz. %s.")),
            {flaga->NumerPola()});
    if (NiePuste(p) && !flaga->GetValue())
        p->AddErr(
            errLow,
            Komunikat(
                QStringLiteral("Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok, w którym ") +
                kto + QStringLiteral(" korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy.")),
            {flaga->NumerPola()});
    // Income exempt in one year is added back over the next five. Exemption in 2017 covers 2018 to
    // 2022 and exemption in 2021 starts in 2022, so only 2017 to 2021 can concern a return for
    // 2022.
    if (NiePuste(p) && (p->GetValue() < 2017 || p->GetValue() > 2021))
        p->AddErr(errLow, Komunikat(QStringLiteral(
                              "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać "
                              "przez 5 lat następujących bezpośrednio po roku, w którym korzystano "
                              "ze zwolnienia.")));
}
void Sprawdz_PIT36L_RezygnZeStosUstalRoznKursArt14bUst2(TPFLogiczne* p) {
    TPFLogiczne* wybor = F(p)->PIT36L_WybMetUstalRoznKursArt14bUst2;
    // Choosing a method and giving it up at the same time is contradictory, and this is reported
    // in each check, with both box numbers.
    if (wybor->GetValue() && p->GetValue())
        p->AddErr(errMid, Komunikat(QStringLiteral("Zaznaczono jednocześnie poz. %s i %s.")),
                  {wybor->NumerPola(), p->NumerPola()});
}
void Sprawdz_PIT36L_WybWplacZalFormUproszczonArt44Ust6b(TPFLogiczne* p) {
    TPIT36L* f = F(p);
    TPFLogiczne* kwart = f->PIT36L_WybrKwartSposWplacZalArt44Ust3h;
    // Limited to the full check and to the PIT-36L. The two boxes are not changed; the user
    // decides which one to clear.
    if (p->GetIsCheckAllErrors() && !f->GetSTypeFormul() && p->GetValue() && kwart->GetValue())
        p->AddErr(
            errLow,
            Komunikat(QStringLiteral("E-wysyłka nie pozwala wypełnić jednocześnie poz. %s i %s - popraw "
                                     "dane.")),
            {kwart->NumerPola(), p->NumerPola()});
}
void Sprawdz_PIT36L_KorzystZeZwolnArt21Ust1Pkt63b(TPFLogiczne* p) {
    TFormulDataList* l = F(p)->PIT36L_RycoSE;
    // An attached PIT/SE is enough here, whether or not it is enabled, which agrees with the way
    // PIT36L_IloscPITSE counts.
    if (p->GetIsCheckAllErrors() && p->GetValue() && (!l || l->Count() == 0))
        p->AddErr(
            errLow,
            Komunikat(QStringLiteral("W przypadku zaznaczenia kwadratu w poz. %s należy wypełnić załącznik "
                                     "PIT/SE.")),
            {p->NumerPola()});
}
void Sprawdz_PIT36L_PodpisPodatnika(TPFTekst* p) {
    // Here a filled box is what gets reported; an empty signature passes in silence.
    if (NiePuste(p)) p->AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
}

} // namespace Ex2022::uPIT36L::pit36l_calc
