// The PIT-28 form: variant, caption, the blocks built by the form itself, the annex lists and their
// refusals, recreating annexes from a saved element, the fill test and the shared arithmetic of its boxes.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28a.h"
#include "calc/y2022/pit28/pit28b.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_list.h"

#include <algorithm>

namespace Ex2022::uPIT28 {

// ---------------------------------------------------------------- arithmetic

TPIT28* F28(const TFormNode* pNode) {
    // The search begins with the node itself, so passing the form returns that form. It ends in
    // null for a null node or one that hangs under no PIT-28, hence the null checks in the
    // callers. The const_cast lets read-only callers get a form they can still write to.
    for (const TFormNode* n = pNode; n; n = n->Parent())
        if (auto* f = dynamic_cast<const TPIT28*>(n)) return const_cast<TPIT28*>(f);
    return nullptr;
}
bool S28(const TFormNode* pNode) {
    TPIT28* f = F28(pNode);
    // A node outside any form counts as the ordinary PIT-28, not as an error.
    return f && f->GetSTypeFormul();
}
QVariant WartoscPolaZalacznika(TFormNode* pZal, const QString& pKlasa) {
    // A PIT-28/B annex is asked through CzescRazem, while other annexes are searched for a
    // descendant of the given class that must be a money box. When neither gives a box the result
    // is an invalid QVariant, which is distinct from an amount of zero.
    auto* b = dynamic_cast<uPIT28B::TPIT28B*>(pZal);
    auto* p = b ? b->CzescRazem(pKlasa) : dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(pZal, pKlasa));
    return p ? p->GetAsVariant() : QVariant();
}
// Adds one box over the enabled PIT-28/B annexes. The optional stays unset until some annex yields
// an amount, so "nothing entered" differs from 0: annexes giving 100 and nothing, plus a disabled
// one with 50, make 100, while a list without amounts gives no value.
std::optional<Currency> SumaZPIT28B(TFormNode* pBox, const QString& pKlasa) {
    TPIT28* f = F28(pBox);
    std::optional<Currency> s;
    if (!f || !f->PIT28_Ryco28B) return s;
    for (int i = 0; i < f->PIT28_Ryco28B->Count(); ++i) {
        TFormNode* zal = f->PIT28_Ryco28B->GetItem(i);
        if (!zal->GetEnabled()) continue;
        // A value that does not convert to money is skipped and leaves the sum unset if it was so
        // before.
        if (auto v = TPFKwotowe::VariantToCurrency(WartoscPolaZalacznika(zal, pKlasa)))
            s = s.value_or(Currency()) + *v;
    }
    return s;
}

// Share of one revenue in the form's two revenue totals taken together, in percent rounded to
// 0.01. With 300 in the numerator and totals of 700 and 200 the result is 300 / 900 * 100 = 33.33.
// An empty numerator empties the share whatever pZero says.
void UdzialWeWszystkich(TPFProcent* pUdzial, TPFKwotowe* pLicznik, TPIT28* f, bool pZero) {
    if (!NiePuste(pLicznik)) {
        pUdzial->SetEmpty(true);
        return;
    }
    const Currency d = WartoscWlaczonegoNiePustego(f->PIT28_RazemOgolemPrzychody) +
                       WartoscWlaczonegoNiePustego(f->PIT28_Art17PrzychodyOgolem);
    // This branch keeps the division below from a zero denominator. pZero only chooses how that
    // case is shown, as 0 or as an empty box.
    if (d == Currency()) {
        if (pZero)
            pUdzial->SetValue(0);
        else
            pUdzial->SetEmpty(true);
        return;
    }
    // The quotient is worked out in long double and rounded once at the end, so no money rounding
    // enters between the steps.
    const long double q = pLicznik->GetValue().ToLongDouble() / d.ToLongDouble() * 100.0L;
    pUdzial->SetValue(RoundToDigitCurrEps(rtNearest, 0.01, q).ToLongDouble());
}
// Counterpart of UdzialWeWszystkich for a single denominator box and a result kept in a money box.
// An empty numerator or a zero denominator leaves the share empty, never 0. For 1 out of 3 it
// stores 33.33.
void UdzialKwotowy(TPFKwotowe* pUdzial, TPFKwotowe* pLicznik, TPFKwotowe* pMianownik) {
    const Currency d = WartoscWlaczonegoNiePustego(pMianownik);
    if (!NiePuste(pLicznik) || d == Currency()) {
        pUdzial->SetEmpty(true);
        return;
    }
    pUdzial->SetValue(RoundToDigitCurrEps(rtNearest, 0.01,
                                          pLicznik->GetValue().ToLongDouble() / d.ToLongDouble() * 100.0L));
}
// Same guards as UdzialKwotowy, but the quotient goes to the percent box without being rounded
// here, so 1 out of 3 is passed on as 33.333...
void UdzialProcentowy(TPFProcent* pUdzial, TPFKwotowe* pLicznik, TPFKwotowe* pMianownik) {
    const Currency d = WartoscWlaczonegoNiePustego(pMianownik);
    if (!NiePuste(pLicznik) || d == Currency()) {
        pUdzial->SetEmpty(true);
        return;
    }
    pUdzial->SetValue(pLicznik->GetValue().ToLongDouble() / d.ToLongDouble() * 100.0L);
}

// ---------------------------------------------------------------- losses, contributions, deductions

namespace pit28_form_cpp {
// A typed amount capped: the amount when it fits, else the cap (0 when the cap is not above 0).
Currency Przytnij(Currency pKwota, Currency pLimit, bool& pPrzycieto) {
    // The comparison is strict, so an amount equal to the cap is not reported as trimmed. For 500
    // against 300 the result is 300 with the flag set, for 500 against -20 it is 0 with the flag
    // set, and for 300 against 300 it is 300 with the flag clear. Callers use the flag to decide
    // on a note.
    pPrzycieto = pKwota > pLimit;
    return pPrzycieto ? ZeroGdyUjemna(pLimit) : pKwota;
}
Currency Art17BezDwoch(TPIT28* f) {
    // Nine rate boxes make up this part of the business cap. PIT28_Przych20art17 is left out
    // because StrataSPPRiZ counts it in its own cap, and having it in both would let the same
    // revenue absorb two losses.
    return WartoscWlaczonegoNiePustego(f->PIT28_Przych30art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych55art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych85art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych100art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych120art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych125art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych140art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych170art17) +
           WartoscWlaczonegoNiePustego(f->PIT28_Przych150art17);
}
Currency WszystkiePrzychody(TPIT28* f) {
    // Common revenue base of the caps on total losses, the deceased's loss, contributions and
    // PIT/O deductions, and the starting point of PrzychodPoOdliczeniach. A change here moves all
    // of these together.
    return WartoscWlaczonegoNiePustego(f->PIT28_RazemOgolemPrzychody) +
           WartoscWlaczonegoNiePustego(f->PIT28_Art17PrzychodyOgolem);
}
} // namespace pit28_form_cpp

using namespace pit28_form_cpp;

// The typed loss stays untouched in its pp2 box and pBox receives the amount that fits in the
// business revenue. An empty entry gives an empty result, so a blank form does not show zeros.
void StrataDG(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* wpis = f->PIT28_pp2StratyZLatUbieglychDG;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    bool przycieto = false;
    // The cap joins business revenue, partnership revenue and the art. 17 revenue from
    // Art17BezDwoch. With 400, 100 and 50 there, a typed loss of 600 is cut to 550.
    const Currency limit = WartoscWlaczonegoNiePustego(f->PIT28_OgolemPrzychodDG) +
                           WartoscWlaczonegoNiePustego(f->PIT28_OgolemPrzychodSP) + Art17BezDwoch(f);
    pBox->SetValue(Przytnij(WartoscWlaczonegoNiePustego(wpis), limit, przycieto));
    // The note is placed on the typed box and quotes the typed amount, since the trimmed one is
    // already visible in pBox.
    if (przycieto)
        wpis->AddInfo(
            Komunikat(QStringLiteral("Kwotę strat z lat ubiegłych z działalności gospodarczej (tj. kwotę %m) "
                                     "skorygowano do wysokości przychodu z tego źródła.")),
            {QVariant::fromValue(WartoscWlaczonegoNiePustego(wpis))});
}
// Works like StrataDG, but the cap is the rental revenue total alone, so a rental loss cannot use
// up business revenue.
void StrataNajem(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* wpis = f->PIT28_pp2StratyZLatUbieglychNajem;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    bool przycieto = false;
    pBox->SetValue(Przytnij(WartoscWlaczonegoNiePustego(wpis),
                            WartoscWlaczonegoNiePustego(f->PIT28_OgolemPrzychodNajem), przycieto));
    if (przycieto)
        wpis->AddInfo(
            Komunikat(QStringLiteral("Kwotę strat z lat ubiegłych z najmu, podnajmu, dzierżawy, "
                                     "poddzierżawy lub innych umów o podobnym charakterze (tj. kwotę %m) "
                                     "skorygowano do wysokości przychodu z tego źródła.")),
            {QVariant::fromValue(WartoscWlaczonegoNiePustego(wpis))});
}
// Works like StrataDG for the sale of processed products. The 20 box of art. 17 belongs to this
// cap, which is the counterpart of its absence from Art17BezDwoch.
void StrataSPPRiZ(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* wpis = f->PIT28_pp2StratyZLatUbieglychSPPRiZ;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    bool przycieto = false;
    const Currency limit = WartoscWlaczonegoNiePustego(f->PIT28_OgolemPrzychodSprzedProdRosliZwierz) +
                           WartoscWlaczonegoNiePustego(f->PIT28_Przych20art17);
    pBox->SetValue(Przytnij(WartoscWlaczonegoNiePustego(wpis), limit, przycieto));
    if (przycieto)
        wpis->AddInfo(
            Komunikat(QStringLiteral("Kwotę strat z lat ubiegłych ze sprzedaży przetworzonych produktów "
                                     "roślinnych i zwierzęcych (tj. kwotę %f zł) skorygowano do wysokości "
                                     "przychodu z tego źródła.")),
            {QVariant::fromValue(WartoscWlaczonegoNiePustego(wpis))});
}
// Second cap, on all losses together, applied after the caps per source. Whether the box is filled
// depends on the typed pp2 boxes, while the amounts come from the pp1 boxes. With 100, 50 and 30
// in pp1 and revenue of 150, the sum of 180 is cut to 150.
void StratyRazem(TPFKwotowe* pBox, TPIT28* f) {
    const Currency limit = WszystkiePrzychody(f);
    const TUserMsg msg =
        Komunikat(QStringLiteral("Kwotę strat z lat ubiegłych skorygowano do wysokości sumy przychodów "
                                 "z poz. %s i %s."));
    const QVariantList arg = {f->PIT28_RazemOgolemPrzychody->NumerPola(),
                              f->PIT28_Art17PrzychodyOgolem->NumerPola()};
    // PIT-28S knows only the business loss here, so the rental and product losses are neither read
    // nor tested, and the branch returns before the three-way sum.
    if (f->GetSTypeFormul()) {
        if (!NiePuste(f->PIT28_pp2StratyZLatUbieglychDG)) {
            pBox->SetEmpty(true);
        } else if (WartoscWlaczonegoNiePustego(f->PIT28_pp1StratyZLatUbieglychDG) <= limit) {
            pBox->SetValue(WartoscWlaczonegoNiePustego(f->PIT28_pp1StratyZLatUbieglychDG));
        } else {
            pBox->SetValue(limit);
            f->PIT28_pp2StratyZLatUbieglychDG->AddInfo(msg, arg);
        }
        return;
    }
    TPFKwotowe* wpisy[] = {f->PIT28_pp2StratyZLatUbieglychDG, f->PIT28_pp2StratyZLatUbieglychNajem,
                           f->PIT28_pp2StratyZLatUbieglychSPPRiZ};
    // One filled entry is enough to go on. Only when all three are empty is the total left empty.
    if (std::none_of(std::begin(wpisy), std::end(wpisy), [](TPFKwotowe* p) { return NiePuste(p); })) {
        pBox->SetEmpty(true);
        return;
    }
    const Currency suma = WartoscWlaczonegoNiePustego(f->PIT28_pp1StratyZLatUbieglychDG) +
                          WartoscWlaczonegoNiePustego(f->PIT28_pp1StratyZLatUbieglychNajem) +
                          WartoscWlaczonegoNiePustego(f->PIT28_pp1StratyZLatUbieglychSPPRiZ);
    // A sum equal to the revenue is taken whole and brings no note.
    if (limit >= suma) {
        pBox->SetValue(suma);
        return;
    }
    pBox->SetValue(limit);
    // The correction concerns the total, so it is reported once, on the first filled entry.
    // Without the break the same note would appear on up to three boxes.
    for (TPFKwotowe* p : wpisy)
        if (NiePuste(p)) {
            p->AddInfo(msg, arg);
            break;
        }
}
// The deceased's loss comes after the other losses, so its cap is the revenue that
// PIT28_StratyZLatUbieglych leaves over. With revenue of 1000, losses of 700 and an entry of 400,
// the box gets 300 and the entry gets a note.
void StrataZmarlego(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* wpis = f->PIT28_pp2StratyZLatUbieglychDGZmarPrzeds;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    bool przycieto = false;
    pBox->SetValue(Przytnij(WartoscWlaczonegoNiePustego(wpis),
                            WszystkiePrzychody(f) - WartoscWlaczonegoNiePustego(f->PIT28_StratyZLatUbieglych),
                            przycieto));
    if (przycieto)
        wpis->AddInfo(
            Komunikat(QStringLiteral("Kwotę strat z lat ubiegłych z działalności gospodarczej (tj. kwotę %m "
                                     "zł) skorygowano do wysokości przychodu z tego źródła po odliczeniu "
                                     "straty z lat ubiegłych.")),
            {QVariant::fromValue(WartoscWlaczonegoNiePustego(wpis))});
}
void SkladkiZUSZPIT11(TPFKwotowe* pBox) {
    // The calculated entries are cleared before a new one is added. Otherwise each recalculation
    // would put the PIT-11 amount on the list once more.
    pBox->Sumator()->ClearCalculated(pBox, pBox->ID());
    TFormNode* osoba = PodatnikOsoby(pBox, pBox->GetKogoDane());
    // The contributions are found under the person whose data pBox holds, by class name, so the
    // string has to match that box's class. No person, no such box or an empty box adds nothing,
    // and the cleared entry stays away.
    auto* zus = dynamic_cast<TPFKwotowe*>(
        osoba ? PierwszyPotomekKlasy(osoba, QStringLiteral("TKwSkladekZUSPITWejscZTegoOdliczNaPIT28"))
              : nullptr);
    if (NiePuste(zus)) pBox->SumatorAdd(zus->GetAsVariant(), QStringLiteral("Dane z PIT-11"), true);
}
// Social contributions are limited to revenue less the losses already deducted. If nothing is
// left, Przytnij returns 0 and the note still tells the user that the typed amount was not used in
// full.
void SkladkiZUS(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* wpis = f->PIT28_ppSkladkiZUS;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    bool przycieto = false;
    pBox->SetValue(Przytnij(WartoscWlaczonegoNiePustego(wpis),
                            WszystkiePrzychody(f) - WartoscWlaczonegoNiePustego(f->PIT28_StratyZLatUbieglych),
                            przycieto));
    if (przycieto)
        wpis->AddInfo(
            Komunikat(QStringLiteral("Skorygowano kwotę składek na ubezpieczenia społeczne (tj. kwotę %m) do "
                                     "wysokości sumy przychodów pomniejszonych o kwotę z poz. %s.")),
            {QVariant::fromValue(WartoscWlaczonegoNiePustego(wpis)),
             f->PIT28_StratyZLatUbieglych->NumerPola()});
}
// Carries the deductions of the PIT/O annex into the form, limited to the revenue left after the
// earlier deductions. No matching annex empties the box, whereas an annex without a total counts
// as 0.
void OdliczeniaPITO(TPFKwotowe* pBox, TPIT28* f) {
    // Counting through the list makes the box follow annexes added or removed later.
    TPITO* pito = nullptr;
    for (int i = 0; f->PIT28_RycoO && i < f->PIT28_RycoO->Count(); ++i) {
        auto* p = dynamic_cast<TPITO*>(f->PIT28_RycoO->GetItem(i));
        // Only the enabled annex numbered 1 is taken, and the search stops there, so amounts from
        // further PIT/O annexes are not added on top.
        if (p && p->GetEnabled() && p->NrZalacznika() == 1) {
            pito = p;
            break;
        }
    }
    if (!pito) {
        pBox->SetEmpty(true);
        return;
    }
    const Currency p = pito->RazemOdliczeniaOdDochodu(kdPod).value_or(Currency());
    const bool s = f->GetSTypeFormul();
    // The deduction that goes before this one depends on the variant: the deceased's loss on
    // PIT-28S, social contributions on PIT-28. The cap and the note both use this pointer, so the
    // box numbers quoted match the arithmetic.
    TPFKwotowe* drugi = s ? f->PIT28_StratyZLatUbieglychZmarPrzeds : f->PIT28_SkladkiZUS;
    // With revenue of 1000, losses of 200 and contributions of 300 the limit is 500, so an annex
    // total of 700 is entered as 500 and a note is added.
    const Currency limit =
        WszystkiePrzychody(f) -
        (WartoscWlaczonegoNiePustego(drugi) + WartoscWlaczonegoNiePustego(f->PIT28_StratyZLatUbieglych));
    if (p <= limit) {
        pBox->SetValue(p);
        return;
    }
    // Tells a form with none of the four source boxes filled from one whose revenue is used up. In
    // the first case the box gets a plain 0, and PIT-28S returns without a note while PIT-28 goes
    // on to add it.
    const bool pusto = !NiePuste(f->PIT28_RazemOgolemPrzychody) && !NiePuste(f->PIT28_Art17PrzychodyOgolem) &&
                       !NiePuste(f->PIT28_StratyZLatUbieglych) && !NiePuste(drugi);
    pBox->SetValue(pusto ? Currency() : limit);
    if (pusto && s) return;
    pBox->AddInfo(
        Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                                 "pomniejszonej o kwoty z poz. %s i %s.")),
        {pBox->NumerPola(), f->PIT28_RazemOgolemPrzychody->NumerPola(),
         f->PIT28_Art17PrzychodyOgolem->NumerPola(), f->PIT28_StratyZLatUbieglych->NumerPola(),
         drugi->NumerPola()});
}
// Leaves two results: the signed difference in the first child box and the same value cut off at 0
// in pBox. Revenue of 1000 with deductions of 1200 gives -200 in the child, 0 in the box and a
// note. The child at index 0 must therefore be the box meant for the signed value.
void PrzychodPoOdliczeniach(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* przed = Kid(pBox, 0);
    const bool s = f->GetSTypeFormul();
    // Losses are deducted in both variants and the other boxes are added by variant. A new
    // deduction has to be put on the right branch here, or it will not lower the revenue.
    QList<TPFKwotowe*> odliczenia = {f->PIT28_StratyZLatUbieglych};
    if (s)
        odliczenia << f->PIT28_StratyZLatUbieglychZmarPrzeds << f->PIT28_OdliczeniaPITOprzychodu
                   << f->PIT28_TerminalPlatniczyArt11Ust3a;
    else
        odliczenia << f->PIT28_SkladkiZUS << f->PIT28_OdliczeniaPITOprzychodu;
    // Any filled revenue or deduction box makes the results appear, even if the amounts come to 0.
    // If all are empty, both results are emptied, so an untouched form stays blank.
    bool cos = NiePuste(f->PIT28_Art17PrzychodyOgolem) || NiePuste(f->PIT28_RazemOgolemPrzychody);
    Currency suma;
    for (TPFKwotowe* p : odliczenia) {
        cos = cos || NiePuste(p);
        suma += WartoscWlaczonegoNiePustego(p);
    }
    if (!cos) {
        przed->SetEmpty(true);
        pBox->SetEmpty(true);
        return;
    }
    const Currency x = WszystkiePrzychody(f) - suma;
    przed->SetValue(x);
    pBox->SetValue(ZeroGdyUjemna(x));
    if (x < Currency())
        pBox->AddInfo(
            Komunikat(
                QStringLiteral("Suma odliczeń od przychodów jest większa od sumy kwot z poz. %s i %s.")),
            {f->PIT28_RazemOgolemPrzychody->NumerPola(), f->PIT28_Art17PrzychodyOgolem->NumerPola()});
}

// ---------------------------------------------------------------- box bases

void TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate() {
    UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate();
    // The defaults are set after the inherited calculation, on every recalculation.
    NrIdent->SetDefaultSkreslenia();
    SetDefaultDataUrodzenia();
}
void TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
    UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
    NrIdent->CheckNumerIdentyfikacyjny();
    CheckNazwisko();
    CheckPierwszeImie();
    CheckDataUrodzenia();
    // PIT-28S leaves the checks in this block, so the address rules below apply to PIT-28 alone.
    // This agrees with UtworzListyNiewypelnianych, which lists the address parts as not filled on
    // PIT-28S.
    if (S28(this)) {
        TPoleFormularza* nr = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
        // The error is raised when the entered number passes as a PESEL, because an enterprise in
        // inheritance is identified by the NIP of the deceased. It appears only in a full check.
        if (GetIsCheckAllErrors() && nr && CheckPESEL(nr->GetAsText()))
            nr->AddErr(errMid, Komunikat(QStringLiteral(
                                   "W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych "
                                   "załącznikach, należy wpisać identyfikator podatkowy NIP "
                                   "zmarłego przedsiębiorcy.")));
        return;
    }
    // The address block may be absent, and then its checks are skipped without an error.
    if (!AdresZamieszkania) return;
    AdresZamieszkania->CheckWojewodztwo();
    AdresZamieszkania->CheckPowiat();
    AdresZamieszkania->CheckGmina();
    AdresZamieszkania->CheckPoczta();
    AdresZamieszkania->CheckKodPocztowy();
    AdresZamieszkania->CheckKraj();
    AdresZamieszkania->CheckNrDomu();
    AdresZamieszkania->CheckMiejscowosc();
}

// These two options decide the variant of the whole form: TPIT28::GetSTypeFormul reads the PIT28S
// one, and most rules in this code branch on it.
void TPIT28_CzymJestem::InitializeChilds() {
    TPFEnum::InitializeChilds();
    PIT28 = AddEnum<TPIT28_PIT28>();
    PIT28->SetCaption(QStringLiteral("PIT-28"));
    PIT28S = AddEnum<TPIT28_PIT28S>();
    PIT28S->SetCaption(QStringLiteral("PIT-28S"));
}
void TPIT28_CzymJestem::DoCalculate() {
    TPFEnum::DoCalculate();
    TPIT28* f = F28(this);
    // The variant affects things outside this box, so after a change the PESEL field is switched
    // and the captions are rebuilt from here.
    if (!f) return;
    if (f->DaneIdentyfikacyjneIAdres)
        f->DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(PIT28->GetValue());
    // Only direct children of the form are visited. A caption box placed deeper in the tree would
    // keep its old text after a change of variant.
    for (int i = 0; i < f->ChildCount(); ++i)
        if (auto* p = dynamic_cast<TPIT28_PFUpdateCaption*>(f->GetChilds(i))) p->UpdateCaption();
}

void TPIT28_ZalacznikPITDDolacza::InitializeChilds() {
    TPFEnum::InitializeChilds();
    Podatnik = AddEnum<TPodatnikEnumItem>();
    Podatnik->SetCaption(QStringLiteral("podatnik"));
    Malzonek = AddEnum<TMalzonekEnumItem>();
    Malzonek->SetCaption(QStringLiteral("małżonek"));
}
// Names the return to which the PIT/D is attached. TPIT28_GeneratorCalcs treats the PIT36 and
// PIT37 options alike and looks up the PIT28 one in a different way.
void TPIT28_KodFormularzaDlaPITD::InitializeChilds() {
    TPFEnum::InitializeChilds();
    PIT28 = AddEnum<TPIT28EnumItem>();
    PIT28->SetCaption(QStringLiteral("PIT-28/PIT-28S"));
    PIT36 = AddEnum<TPIT36EnumItem>();
    PIT36->SetCaption(QStringLiteral("PIT-36/PIT-36S"));
    PIT37 = AddEnum<TPIT37EnumItem>();
    PIT37->SetCaption(QStringLiteral("PIT-37"));
}
namespace pit28_form_cpp {
// Common precondition of the two checks below: an ordinary PIT-28, a full check and an existing
// PIT/D list with nothing on it. Once the form has its own PIT/D, the two questions are not
// compared. The form is written to f even when the answer is false, and it may then be null.
bool ChecksPITD(TFormNode* pBox, TPIT28*& f) {
    f = F28(pBox);
    return f && !f->GetSTypeFormul() && pBox->GetIsCheckAllErrors() && f->PIT28_RycoD &&
           f->PIT28_RycoD->Count() == 0;
}
// The first %s takes the number of the box that was ticked and the second that of the box left
// open, so the order of the arguments matters in both checks.
const QString kTylkoJedenZaznaczony =
    QStringLiteral("W poz. %s zaznaczono jeden z kwadratów, a nie określono zaznaczenia w poz. %s.");
} // namespace pit28_form_cpp
// This check and the one in TPIT28_KodFormularzaDlaPITD mirror each other. Each reports on its own
// box when only the other is ticked, so a half-answered pair gives one error, and a pair fully
// answered or fully blank gives none.
void TPIT28_ZalacznikPITDDolacza::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPIT28* f = nullptr;
    if (!ChecksPITD(this, f)) return;
    auto* kod = f->PIT28_KodFormularzaDlaPITD;
    const bool kodZazn = kod->PIT28->GetValue() || kod->PIT36->GetValue() || kod->PIT37->GetValue();
    if (kodZazn && !Podatnik->GetValue() && !Malzonek->GetValue())
        AddErr(errLow, Komunikat(kTylkoJedenZaznaczony), {kod->NumerPola(), NumerPola()});
}
void TPIT28_KodFormularzaDlaPITD::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPIT28* f = nullptr;
    if (!ChecksPITD(this, f)) return;
    auto* d = f->PIT28_ZalacznikPITDDolacza;
    if ((d->Podatnik->GetValue() || d->Malzonek->GetValue()) && !PIT28->GetValue() && !PIT36->GetValue() &&
        !PIT37->GetValue())
        AddErr(errLow, Komunikat(kTylkoJedenZaznaczony), {d->NumerPola(), NumerPola()});
}

TPIT28_PFUpdateCaption::TPIT28_PFUpdateCaption(TFormNode* AParent, const QString& ACaptionSufix)
    : TKwota2Nieujemna(AParent, QString(), true), FCaptionSufix(ACaptionSufix) {
    UpdateCaption();
}
// The variant is found by walking up the parents, so a box not yet under the form takes the
// ordinary prefix. The caption is a snapshot and has to be rebuilt when the variant changes, which
// TPIT28_CzymJestem::DoCalculate does.
void TPIT28_PFUpdateCaption::UpdateCaption() {
    SetCaption((S28(this) ? FCaptionPrefixS : FCaptionPrefix) + FCaptionSufix);
}
TPIT28_PrzychDG::TPIT28_PrzychDG(TFormNode* AParent, const QString& ACaptionSufix)
    : TPIT28_PFUpdateCaption(AParent, ACaptionSufix) {
    // The prefixes are assigned after the base constructor has already built a caption. The
    // complete text therefore appears with the next UpdateCaption call.
    FCaptionPrefix = QStringLiteral("Przychody z działalności prowadzonej na własne nazwisko ");
    FCaptionPrefixS =
        QStringLiteral("Przychody z działalności, która nie jest prowadzona w formie spółki cywilnej ");
}

namespace pit28_form_cpp {
TError* KomunikatPIT28B(TPoleFormularza* pPole) {
    TPIT28* f = F28(pPole);
    // A list holding only disabled annexes is treated like no list at all: the user is asked to
    // attach PIT-28/B. With at least one enabled annex the message asks for its boxes to be filled
    // instead.
    const bool brak = !f || !f->PIT28_Ryco28B || f->PIT28_Ryco28B->CountEnabled() <= 0;
    return new TError(
        errHigh,
        Komunikat(brak ? QStringLiteral("Nie załączono załącznika(-ów) PIT-28/B. Do poz. %s zostanie "
                                        "przeniesiona kwota z załącznika(-ów) PIT-28/B - proszę "
                                        "załączyć PIT-28/B i wypełnić na nim odpowiednie pozycje.")
                       : QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z "
                                        "załącznika(-ów) PIT-28/B. Proszę wypełnić odpowiednie "
                                        "pozycje w załączniku(-ach) PIT-28/B.")),
        {pPole->NumerPola()});
}
} // namespace pit28_form_cpp

// Same summing as SumaZPIT28B, except that WartoscNaZalaczniku lets each kind of box decide what
// it reads from an annex. The box therefore follows the annexes whenever it is recalculated.
void TPIT28_DaneZPIT28B::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPIT28* f = F28(this);
    std::optional<Currency> s;
    for (int i = 0; f && f->PIT28_Ryco28B && i < f->PIT28_Ryco28B->Count(); ++i) {
        TFormNode* zal = f->PIT28_Ryco28B->GetItem(i);
        if (!zal->GetEnabled()) continue;
        if (auto v = TPFKwotowe::VariantToCurrency(WartoscNaZalaczniku(zal))) s = s.value_or(Currency()) + *v;
    }
    // The sum is passed on as an optional, so the absence of any annex amount is not turned into
    // 0.
    UstawLubOproznij(this, s);
}
TError* TPIT28_DaneZPIT28B::ValueNotEqualMessage() {
    return KomunikatPIT28B(this);
}
TError* TPIT28_CzescSP::ValueNotEqualMessage() {
    // On PIT-28S a box for which TylkoPIT28() holds gets the inherited message, as pointing to
    // PIT-28/B would mislead the user there. In other cases the annex message is used.
    if (TylkoPIT28() && S28(this)) return TKwota2Nieujemna::ValueNotEqualMessage();
    return KomunikatPIT28B(this);
}

void TPIT28_GeneratorCalcs::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    // The check concerns a non-empty amount last written from outside. Values from other sources
    // are left alone, because only an imported amount can stand in for a PIT/D that has not been
    // filled.
    if (GetLastUpdateBy() != lubExternal || GetEmpty()) return;
    TPIT28* f = F28(this);
    if (!f) return;
    // A PIT/D on this form settles the matter at once. Otherwise the answers about where the PIT/D
    // is attached are followed through the form set. The list pointer is used without a test, so
    // UtworzListy must have run before errors are checked.
    bool komunikat = f->PIT28_RycoD->Count() > 0;
    if (!komunikat) {
        auto* zestaw = f->GetContextClass<TZestawFormularzy>();
        auto* d = f->PIT28_ZalacznikPITDDolacza;
        auto* kod = f->PIT28_KodFormularzaDlaPITD;
        // The spouse is the other one of the two person codes: on a kdPod form druga is kdMal, and
        // the other way round. The set is then searched relative to the owner of this form.
        const TKogoDane wlasna = f->GetKogoDane();
        const TKogoDane druga = wlasna == kdPod ? kdMal : kdPod;
        // Looks for a return of the given person that JestPITSkala accepts and that has at least
        // one PIT/D. A return without the annex does not end the search, and without a form set
        // the answer is false.
        auto skalaZPITD = [&](TKogoDane k) {
            for (int i = 0; zestaw && i < zestaw->FormCount(); ++i) {
                TFormularzKogoData* z = zestaw->FormAt(i);
                auto* zal = dynamic_cast<Ex2022::IZalacznikiPITOPITD*>(z);
                if (z->GetKogoDane() == k && JestPITSkala(z) && zal && !zal->ZalacznikiPITD().isEmpty())
                    return true;
            }
            return false;
        };
        const bool kod3637 = kod->PIT36->GetValue() || kod->PIT37->GetValue();
        // The options are followed only as far as they lead to an attached PIT/D. If the taxpayer
        // is ticked together with PIT-36 and the taxpayer's own PIT-36 in the set has a PIT/D, the
        // error is raised; if that return has none, the imported amount is accepted.
        if (d->Podatnik->GetValue())
            komunikat = kod3637 && skalaZPITD(wlasna);
        else if (d->Malzonek->GetValue()) {
            // The spouse's PIT-28 is fetched directly from the set, while PIT-36 and PIT-37 go
            // through the search above. A spouse without a PIT-28 gives null and thus no error.
            if (kod->PIT28->GetValue()) {
                TFormularzKogoData* inny = zestaw ? zestaw->GetPIT28(druga) : nullptr;
                auto* zal = dynamic_cast<Ex2022::IZalacznikiPITOPITD*>(inny);
                komunikat = zal && !zal->ZalacznikiPITD().isEmpty();
            } else
                komunikat = kod3637 && skalaZPITD(druga);
        }
    }
    if (komunikat)
        AddErr(errHigh,
               Komunikat(QStringLiteral(
                   "Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/D. Proszę "
                   "wypełnić odpowiednie pozycje w załączniku PIT/D.")),
               {NumerPola()});
}

void TPIT28_SposobObliczenia::InitializeChilds() {
    TPFEnum::InitializeChilds();
    ObliczanaPrzezProgram = AddEnum<TPIT28_ObliczanaPrzezProgram>();
    ObliczanaPrzezProgram->SetCaption(QStringLiteral("przez program"));
    ObliczanaSamodzielnie = AddEnum<TPIT28_ObliczanaSamodzielnie>();
    ObliczanaSamodzielnie->SetCaption(QStringLiteral("samodzielnie"));
}

// The numerator box is kept as a plain pointer and read at each calculation, so it has to live as
// long as this box does.
TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG::TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG(
    TFormNode* AParent, TPFKwotowe* PIT28_Przychnart17)
    : TPFProcent(AParent, QString(), true), FPIT28_Przychnart17(PIT28_Przychnart17) {}
void TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG::DoCalculate() {
    TPFProcent::DoCalculate();
    TPIT28* f = F28(this);
    // On PIT-28S this share is not computed; only the inherited calculation runs.
    if (!f || f->GetSTypeFormul()) return;
    UdzialProcentowy(this, FPIT28_Przychnart17, f->PIT28_OgolKwPrzychSPRZiDG);
}

// ---------------------------------------------------------------- annex lists

TFormNode* TRyco28A::AddPIT28A() {
    // The last error is reset first, so what the caller reads afterwards belongs to this attempt.
    // Outside a form set the method returns null with the error still cleared, so callers have to
    // test the pointer and not just the error code.
    SetLastError(0, QString());
    if (!GetContextClass<TZestawFormularzy>()) return nullptr;
    auto* zal = CreateObj<uPIT28A::TPIT28A>(this, GetKogoDane(), QStringLiteral("PIT-28/A"), true, nullptr);
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

TFormNode* TRyco28B::AddPIT28B() {
    // Follows the same steps as AddPIT28A. No limit on the number of annexes is applied, which is
    // why the revenue boxes sum over the whole list.
    SetLastError(0, QString());
    if (!GetContextClass<TZestawFormularzy>()) return nullptr;
    auto* zal = CreateObj<uPIT28B::TPIT28B>(this, GetKogoDane(), QStringLiteral("PIT-28/B"), true, nullptr);
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

TPITD* TPIT28_RycoD::AddPITD() {
    SetLastError(0, QString());
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!zestaw) return nullptr;
    // The limit of one PIT/D holds for the whole form set, not for this form, so an annex attached
    // to another return also causes the refusal. The reason is left in the last error with code 2.
    if (zestaw->PITDExist()) {
        SetLastError(2, QStringLiteral("Do rozliczenia można dołączyć tylko jednen załącznik PIT/D"));
        return nullptr;
    }
    return TRycoD::AddPITD();
}
bool TPIT28_RycoD::RemoveItem(int index) {
    SetLastError(0, QString());
    TPIT28* f = F28(this);
    // The last PIT/D cannot be removed while a PIT-2K is attached, since that would break the rule
    // AddPIT2K enforces on adding. The PIT-2K has to be removed first.
    if (f && Count() == 1 && f->PIT28_Ryco2K && f->PIT28_Ryco2K->Count() > 0) {
        SetLastError(2, QStringLiteral("Załącznik PIT-2K nie może istnieć bez załącznika PIT/D."));
        return false;
    }
    return TRycoD::RemoveItem(index);
}
TPIT2K* TPIT28_Ryco2K::AddPIT2K() {
    SetLastError(0, QString());
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!zestaw) return nullptr;
    // The duplicate test comes first, so a set that already has a PIT-2K gets that message whether
    // or not this form has a PIT/D.
    if (zestaw->PIT2KExist()) {
        SetLastError(2, QStringLiteral("Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K."));
        return nullptr;
    }
    TPIT28* f = F28(this);
    // The PIT/D must be on this very form. If it is not, the message below depends on whether one
    // exists elsewhere in the set, telling the user either to move to that return or to add a
    // PIT/D first.
    if (f && f->PIT28_RycoD && f->PIT28_RycoD->Count() > 0) return TRyco2K::AddPIT2K();
    SetLastError(
        2, zestaw->PITDExist()
               ? QStringLiteral(
                     "Załącznik PIT-2K należy dodać do tego samego zeznania do którego załączono PIT/D.")
               : QStringLiteral("Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D."));
    return nullptr;
}

// ---------------------------------------------------------------- the form

TPIT28::~TPIT28() = default;

bool TPIT28::GetSTypeFormul() {
    // While the variant box does not exist yet, the form counts as PIT-28, so the method can be
    // called during construction.
    return CzymJestem && CzymJestem->PIT28S->GetValue();
}
QString TPIT28::GetCaption() {
    return GetSTypeFormul() ? QStringLiteral("PIT-28S") : QStringLiteral("PIT-28");
}
// The 15 % revenue box is created twice: the form's field is the second creation, which every rule reads.
TFormNode* TPIT28::FieldNamed(const QString& pName) const {
    if (pName == QStringLiteral("PIT28_PrzychDG150")) return PIT28_PrzychDG150;
    if (pName == QStringLiteral("PIT28_PrzychDG150_21")) return PIT28_PrzychDG150_21;
    // Only the two names above are resolved; any other gives null.
    return nullptr;
}
bool TPIT28::IsKorekta() {
    return CelZlozenia && CelZlozenia->KorektaZeznania->GetValue();
}
int TPIT28::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->GetCountWithoutCalcInvok() : 0;
}
QList<TFormNode*> TPIT28::ZalacznikiPITO() {
    QList<TFormNode*> l;
    // The annexes are returned whether enabled or not, and a list not yet created gives an empty
    // result. ZalacznikiPITD works the same way, so TPIT28_GeneratorCalcs counts a disabled PIT/D
    // as attached.
    for (int i = 0; PIT28_RycoO && i < PIT28_RycoO->Count(); ++i)
        l << PIT28_RycoO->GetItem(i);
    return l;
}
QList<TFormNode*> TPIT28::ZalacznikiPITD() {
    QList<TFormNode*> l;
    for (int i = 0; PIT28_RycoD && i < PIT28_RycoD->Count(); ++i)
        l << PIT28_RycoD->GetItem(i);
    return l;
}
TPoleFormularza* TPIT28::UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane pPozycja) {
    // The box belongs to the kdPod position, and any other position gets null, which the caller
    // has to expect.
    return pPozycja == kdPod ? PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : nullptr;
}

Currency TPIT28::PrzychNajem85() {
    return WartoscWlaczonegoNiePustego(PIT28_pp1PrzychNajem85Polska) +
           WartoscWlaczonegoNiePustego(PIT28_pp1PrzychNajem85Zagranica);
}
bool TPIT28::PrzychodyDGWypelnione(TKogoDane pKogo) {
    // A PIT-28 covers one person, so a question about anyone but its owner is answered with false
    // before any box is read. For the owner one non-empty box is enough, whatever its amount,
    // unlike CzyWypelnionePola, which looks at the sum.
    if (pKogo != GetKogoDane()) return false;
    for (TPFKwotowe* p : {PIT28_OgolemPrzychodSP, PIT28_OgolemPrzychodDG, PIT28_Przych30art17,
                          PIT28_Przych55art17, PIT28_Przych85art17, PIT28_Przych100art17,
                          PIT28_Przych120art17, PIT28_Przych125art17, PIT28_Przych140art17,
                          PIT28_Przych150art17, PIT28_Przych170art17, PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152,
                          PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153, PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154})
        if (NiePuste(p)) return true;
    return false;
}
TFormNode* TPIT28::DaneIdentyfikacyjneFormy() {
    return DaneIdentyfikacyjneIAdres;
}
QStringList TPIT28::NumeryPolPodstawy6Proc(TKogoDane) {
    return {PIT28_RazemOgolemPrzychody->NumerPola(), PIT28_Art17PrzychodyOgolem->NumerPola()};
}

void TPIT28::DoCalculate() {
    TFormularzKogoData::DoCalculate();
    // PESEL entry follows the variant: it is open on PIT-28 and closed on PIT-28S, where the
    // identifier is the NIP of the deceased.
    if (DaneIdentyfikacyjneIAdres) DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(!GetSTypeFormul());
}

void TPIT28::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    // The shared limit of the exempt revenues is checked on PIT-28 only.
    if (GetSTypeFormul()) return;
    TPFKwotowe* zwolnione[] = {PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152,
                               PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153,
                               PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154};
    Currency suma;
    for (TPFKwotowe* p : zwolnione)
        suma += WartoscWlaczonegoNiePustego(p);
    // The three exemptions share one limit, so it is compared with their sum: each may be below it
    // and the error still appears. A sum exactly equal to the limit passes. The message further
    // down reads its text under the same key, so both calls have to change together for another
    // year.
    if (suma <= GlobalSettings()->LimitPodatkowy(61, 2022)) return;
    for (TPFKwotowe* p : zwolnione)
        if (NiePuste(p)) {
            // The first filled box carries the error for all three, and the return after it keeps
            // the same message from being repeated on the others.
            p->AddErr(errHigh,
                      Komunikat(QStringLiteral(
                          "Suma przychodów z pozarolniczej działalności gospodarczej zwolnionych "
                          "od podatku na podstawie art. 21 ust. 1 pkt 152, 153 i 154 ustawy o "
                          "podatku dochodowym wykazanych na PIT-28 przekroczyła limit %s zł - "
                          "popraw dane.")),
                      {GlobalSettings()->LimitPodatkowyAsText(61, 2022)});
            return;
        }
}

// The form counts as filled when the sum of these boxes is above 0, so boxes holding only zeros do
// not count. The rental total is not on the list, in line with the skipped rental parts of the
// foreign tax.
bool TPIT28::CzyWypelnionePola() {
    Currency s;
    for (TPFKwotowe* p :
         {PIT28_OgolemPrzychodDG, PIT28_OgolemPrzychodSP, PIT28_OgolemPrzychodSprzedProdRosliZwierz,
          PIT28_Art17PrzychodyOgolem, PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8,
          PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8, PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9,
          PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9, PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych,
          PIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17, PIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr,
          PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152, PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153,
          PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154})
        s += WartoscWlaczonegoNiePustego(p);
    // The per-rate foreign-tax parts (the rental ones excluded) count too.
    if (PIT28_PodatekZaplaconyZaGranica)
        for (int i = 0; i < PIT28_PodatekZaplaconyZaGranica->ChildCount(); ++i) {
            // Children that are not money boxes give null here and are passed over.
            auto* p = dynamic_cast<TPFKwotowe*>(PIT28_PodatekZaplaconyZaGranica->GetChilds(i));
            // The rental parts are recognised by a piece of their class name, so renaming such a
            // class or giving another one that word changes the result of the fill test.
            if (p && !p->ClassName().contains(QStringLiteral("Najem"))) s += WartoscWlaczonegoNiePustego(p);
        }
    return s > Currency();
}

void TPIT28::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    // Pairs the class name of an annex with the list that is to hold it. The names are plain
    // strings and have to stay equal to the names in the saved element. The list pointers are read
    // at this moment, so UtworzListy must come earlier. PIT/D stands before PIT-2K, the order that
    // AddPIT2K requires.
    OdtworzZalaczniki(this, {{QStringLiteral("TPIT28A"), PIT28_Ryco28A},
                             {QStringLiteral("TPIT28B"), PIT28_Ryco28B},
                             {QStringLiteral("TPITD"), PIT28_RycoD},
                             {QStringLiteral("TPIT2K"), PIT28_Ryco2K},
                             {QStringLiteral("TPITO"), PIT28_RycoO},
                             {QStringLiteral("TORDZU"), ORDZUy},
                             {QStringLiteral("TUSPW"), USPWy},
                             {QStringLiteral("TPITWZR"), PITWZRy}});
}

// Creates the annex lists with the form as their parent. The advance boxes must already exist at
// this point, because the caption at the end is put together from their current box numbers and
// would not follow a later renumbering.
void TPIT28::UtworzListy() {
    PIT28_Ryco28A = CreateObj<TRyco28A>(this, QStringLiteral("PIT-28/A"));
    PIT28_Ryco28B = CreateObj<TRyco28B>(this, QStringLiteral("PIT-28/B"));
    PIT28_RycoO = CreateObj<TRycoO>(this, QStringLiteral("PIT/O"));
    PIT28_RycoD = CreateObj<TPIT28_RycoD>(this, QStringLiteral("PIT/D"));
    PIT28_Ryco2K = CreateObj<TPIT28_Ryco2K>(this, QStringLiteral("PIT/2K"));
    ORDZUy = CreateObj<TORDZUy>(this);
    PITWZRy = CreateObj<TPITWZRy>(this);
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));
    // The transfer question of the advances names the boxes it sums (the whole year's advances for 2022).
    if (auto* pyt = PIT28_SumaZaliczekWplaconych_DodatkDzialan)
        pyt->SetCaption(
            QStringLiteral("Czy przenieść do poz. ") + PIT28_SumaZaliczekWplaconych->NumerPola() +
            QStringLiteral(" sumę kwot ryczałtu wykazanych za miesiące od stycznia do grudnia w pozycjach ") +
            QStringLiteral("od ") + PIT28_Zaliczka01->NumerPola() + QStringLiteral(" do ") +
            PIT28_Zaliczka12->NumerPola() + QStringLiteral(" lub kwot kwartalnych wykazanych w pozycjach ") +
            PIT28_Zaliczka03->NumerPola() + QStringLiteral(", ") + PIT28_Zaliczka06->NumerPola() +
            QStringLiteral(", ") + PIT28_Zaliczka09->NumerPola() + QStringLiteral(" i ") +
            PIT28_Zaliczka12->NumerPola() + QStringLiteral("?"));
}

// Collects the boxes that stay unfilled on each variant. It reads the address, the option boxes
// and the child lists directly, so the whole form has to be built first. The first list is
// assigned but the second is appended to, so a second call would enter its boxes twice.
void TPIT28::UtworzListyNiewypelnianych() {
    FListaNIEwypenianychNaPIT28 = {PIT28_ImieNazwPodpisZarzadcySukcesyj};
    QList<TFormNode*>& l = FListaNIEwypenianychNaPIT28S;
    // The address parts are left out on PIT-28S, which is why the identification block does not
    // check the address there.
    for (TPoleFormularza* p : DaneIdentyfikacyjneIAdres->AdresZamieszkania->DziesiecCzesci())
        l << p;
    // Pairs of domestic and foreign revenue for eight rates of own business and eight of
    // partnerships, 32 boxes in all. Keeping them as pairs makes it easy to see that neither half
    // of a rate is missing.
    const QList<QPair<TPFKwotowe*, TPFKwotowe*>> dg = {
        {PIT28_pp2PrzychDG30Polska, PIT28_pp2PrzychDG30Zagranica},
        {PIT28_pp2PrzychDG55Polska, PIT28_pp2PrzychDG55Zagranica},
        {PIT28_pp2PrzychDG85Polska, PIT28_pp2PrzychDG85Zagranica},
        {PIT28_pp2PrzychDG100Polska, PIT28_pp2PrzychDG100Zagranica},
        {PIT28_pp2PrzychDG120Polska, PIT28_pp2PrzychDG120Zagranica},
        {PIT28_pp2PrzychDG140Polska, PIT28_pp2PrzychDG140Zagranica},
        {PIT28_pp2PrzychDG170Polska, PIT28_pp2PrzychDG170Zagranica},
        {PIT28_pp2PrzychDG150Polska, PIT28_pp2PrzychDG150Zagranica},
        {PIT28_pp2PrzychSP30Polska, PIT28_pp2PrzychSP30Zagranica},
        {PIT28_pp2PrzychSP55Polska, PIT28_pp2PrzychSP55Zagranica},
        {PIT28_pp2PrzychSP85Polska, PIT28_pp2PrzychSP85Zagranica},
        {PIT28_pp2PrzychSP100Polska, PIT28_pp2PrzychSP100Zagranica},
        {PIT28_pp2PrzychSP120Polska, PIT28_pp2PrzychSP120Zagranica},
        {PIT28_pp2PrzychSP140Polska, PIT28_pp2PrzychSP140Zagranica},
        {PIT28_pp2PrzychSP170Polska, PIT28_pp2PrzychSP170Zagranica},
        {PIT28_pp2PrzychSP150Polska, PIT28_pp2PrzychSP150Zagranica}};
    for (const auto& p : dg)
        l << p.first << p.second;
    // Rental boxes for both rates, down to the rental total. As the total is unfilled on PIT-28S,
    // StratyRazem does not look at the rental loss in that variant.
    l << PIT28_pp1PrzychNajem85Polska << PIT28_pp1PrzychNajem85Zagranica << PIT28_pp2PrzychNajem85
      << PIT28_PrzychNajem85 << PIT28_pp1PrzychNajem125Polska << PIT28_pp1PrzychNajem125Zagranica
      << PIT28_pp2PrzychNajem125 << PIT28_PrzychNajem125 << PIT28_OgolemPrzychodNajem;
    l << PIT28_pp1PrzychSprzedProdRosliZwierz20Polska << PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica
      << PIT28_pp2PrzychSprzedProdRosliZwierz20 << PIT28_PrzychSprzedProdRosliZwierz20
      << PIT28_OgolemPrzychodSprzedProdRosliZwierz;
    l << PIT28_pp1PrzychRazem20Polska << PIT28_pp1PrzychRazem20Zagranica << PIT28_PrzychRazem20
      << PIT28_pp2PrzychRazem30Polska << PIT28_pp2PrzychRazem30Zagranica << PIT28_pp2PrzychRazem55Polska
      << PIT28_pp2PrzychRazem55Zagranica << PIT28_pp2PrzychRazemDGiSP85Polska
      << PIT28_pp2PrzychRazemDGiSP85Zagranica << PIT28_pp2PrzychRazem100Polska
      << PIT28_pp2PrzychRazem100Zagranica << PIT28_pp1PrzychRazemNajem125Polska
      << PIT28_pp1PrzychRazemNajem125Zagranica << PIT28_PrzychRazemNajem125 << PIT28_pp2PrzychRazem170Polska
      << PIT28_pp2PrzychRazem170Zagranica << PIT28_pp2PrzychRazem150Polska
      << PIT28_pp2PrzychRazem150Zagranica;
    l << PIT28_pp1Przych20art17Polska << PIT28_pp1Przych20art17Zagranica << PIT28_pp2Przych20art17
      << PIT28_Przych20art17 << PIT28_pp1Przych125art17SpPolska << PIT28_pp1Przych125art17SpZagranica
      << PIT28_pp2Przych125art17 << PIT28_Przych125art17;
    // The shares go with the revenue boxes they are computed from: a share of revenue that is not
    // filled has nothing to show.
    l << PIT28_UdzialProcentowyPrzychRazem20 << PIT28_UdzialProcentowyPrzychRazemNajem125
      << PIT28_UdzialProcentowyPrzych20art17 << PIT28_UdzialProcentowyPrzych125art17;
    // PIT28_SkladkiZUS is among these boxes, so OdliczeniaPITO and PrzychodPoOdliczeniach use the
    // deceased's loss in its place on PIT-28S. Moving a deduction on or off this list calls for a
    // look at both functions.
    l << PIT28_pp2StratyZLatUbieglychNajem << PIT28_pp2StratyZLatUbieglychSPPRiZ << PIT28_ppSkladkiZUS
      << PIT28_SkladkiZUS << PIT28_UlgaOdsetkowa << PIT28_OdliczMieszkOdPrzychPoLimicie
      << PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast;
    l << PIT28_OdliczenieOd20 << PIT28_OdliczenieOd125DGiSP << PIT28_PrzychPoOdlicz20
      << PIT28_PrzychPoOdlicz125Najem << PIT28_Ryczalt20 << PIT28_Ryczalt125DGiSP;
    // The foreign-tax parts and the housing part of the tax are created with their own boxes' rules.
    for (const char* k :
         {"TPIT28_ppPodatekZaplaconyZaGranicaPrzych20", "TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125",
          "TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17",
          "TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17"})
        l << PierwszyPotomekKlasy(PIT28_PodatekZaplaconyZaGranica, QString::fromLatin1(k));
    // The nested housing box is reached by its class name, so the string has to follow any
    // renaming of the class.
    l << PIT28_OdliczMieszkOdPodPoLimicie
      << PierwszyPotomekKlasy(PIT28_OdliczMieszkOdPodPoLimicie,
                              QStringLiteral("TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast"))
      << PIT28_IloscPITD << PIT28_IloscPIT2K;
    // The single options are listed, not the two boxes that hold them, so each tick is covered
    // separately. ChecksPITD skips PIT-28S for the same two questions.
    l << PIT28_ZalacznikPITDDolacza->Podatnik << PIT28_ZalacznikPITDDolacza->Malzonek
      << PIT28_KodFormularzaDlaPITD->PIT28 << PIT28_KodFormularzaDlaPITD->PIT36
      << PIT28_KodFormularzaDlaPITD->PIT37;
    // Takes the children present at the time of the call, so boxes added to the spouse block later
    // would be missing from the list.
    for (int i = 0; i < PIT28_InforOZalacznikachDaneMalzonka->ChildCount(); ++i)
        l << PIT28_InforOZalacznikachDaneMalzonka->GetChilds(i);
    l << PosiadaWaznKDR << PIT28_PodpisPodatnika;
}

} // namespace Ex2022::uPIT28
