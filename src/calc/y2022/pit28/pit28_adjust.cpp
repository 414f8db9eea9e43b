// Revenue increases and decreases for receivables and liabilities (from the PIT/WZR annex), spread over
// the rates by their revenue shares, with the decreases of earlier years.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit28/pit28_boxes.h"

namespace Ex2022::uPIT28 {

namespace pit28_adjust_cpp {

// Turns the PIT/WZR sums of the last annex in the list into increases and decreases of revenue.
// SumaWZR feeds the two totals, CzescStawki and CzescArt17 spread a total over the rates by share,
// and LacznaCzesci adds the parts up again. PrzychodPoZmianach and its art. 17 counterpart then
// apply them to the revenue after deductions, and the sum of that caps the decreases of earlier
// years in NieodliczoneOgolem. Functions pass results on only through the boxes of the form, so
// the boxes a function reads have to be calculated before it. The tables share one rate order, and
// the S variant leaves out their first entry, rate 20.
TPFKwotowe* TPIT28::*const kZwiekszStawki[10] = {
    &TPIT28::PIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8,
    &TPIT28::PIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8,
};
// LacznaCzesci walks either this table or kZwiekszStawki through one pointer, and
// PrzychodPoZmianach uses one index for both, so a rate has to stand at the same place in each.
TPFKwotowe* TPIT28::*const kZmniejszStawki[10] = {
    &TPIT28::PIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9,
    &TPIT28::PIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9,
};
TPFKwotowe* TPIT28::*const kNieodlStawki[10] = {
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych20,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych30,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych55,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych85,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych100,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych120,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych125,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych140,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych150,
    &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych170,
};
// The entries added up by LacznyPrzychodPoZmianach. Rate 20 has to stay first, because the S
// variant skips it by starting at index 1.
TPFKwotowe* TPIT28::*const kPoZmianachStawki[10] = {
    &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz20,  &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz30,
    &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz55,  &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz85,
    &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz100, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz120,
    &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz125, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz140,
    &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz150, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz170,
};
// At 85 and 125 these are the DGiSP boxes, not the Najem ones. That matches ZmniejszenieOgolem,
// which takes the two Najem boxes out of its limit outside the S variant.
TPFKwotowe* TPIT28::*const kPoOdliczStawki[10] = {
    &TPIT28::PIT28_PrzychPoOdlicz20,       &TPIT28::PIT28_PrzychPoOdlicz30,  &TPIT28::PIT28_PrzychPoOdlicz55,
    &TPIT28::PIT28_PrzychPoOdlicz85DGiSP,  &TPIT28::PIT28_PrzychPoOdlicz100, &TPIT28::PIT28_PrzychPoOdlicz120,
    &TPIT28::PIT28_PrzychPoOdlicz125DGiSP, &TPIT28::PIT28_PrzychPoOdlicz140, &TPIT28::PIT28_PrzychPoOdlicz150,
    &TPIT28::PIT28_PrzychPoOdlicz170,
};
// The shares CzescStawki uses outside the S variant; the S variant takes kUdzialR instead.
TPFProcent* TPIT28::*const kUdzialSPRZiDG[10] = {
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem20SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem30SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem55SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem85SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem100SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem120SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem125SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem140SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem150SPRZiDG,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem170SPRZiDG,
};
TPFProcent* TPIT28::*const kUdzialR[10] = {
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem20,       &TPIT28::PIT28_UdzialProcentowyPrzychRazem30,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem55,       &TPIT28::PIT28_UdzialProcentowyPrzychRazemDGiSP85,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem100,      &TPIT28::PIT28_UdzialProcentowyPrzychRazem120,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazemDGiSP125, &TPIT28::PIT28_UdzialProcentowyPrzychRazem140,
    &TPIT28::PIT28_UdzialProcentowyPrzychRazem150,      &TPIT28::PIT28_UdzialProcentowyPrzychRazem170,
};

// Gives the place of a rate in the tables above, for example 3 for rate 85 (8.5 %). The list here
// has to keep the order of those tables.
int IndeksStawki(int r) {
    static const int kStawki[10] = {20, 30, 55, 85, 100, 120, 125, 140, 150, 170};
    for (int i = 0; i < 10; ++i)
        if (kStawki[i] == r) return i;
    // An unknown rate gives -1, which callers have to test before they index a table with it.
    return -1;
}
TPFKwotowe* SumaKlasy(TFormNode* pZal, const char* pKlasa) {
    // The cast gives null when the node found is not an amount box.
    return dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(pZal, QString::fromLatin1(pKlasa)));
}
// The spread of a total by a share, in grosze (nothing when the share is empty or 0).
std::optional<Currency> Rozloz(TPFKwotowe* pSuma, TPFProcent* pUdzial) {
    // "Nothing" is kept apart from an amount of 0, so that CzescArt17 can leave such a rate out of
    // its sum.
    if (!NiePuste(pSuma) || !NiePuste(pUdzial) || pUdzial->GetValue() == 0) return std::nullopt;
    // Each part is rounded on its own, so the parts need not add up to the total. With 100.01 and
    // shares of 33.33, 33.33 and 33.34 they are 33.33, 33.33 and 33.34, together 100.00.
    return RoundToDigitCurrEps(rtNearest, 0.01,
                               pSuma->GetValue().ToLongDouble() * pUdzial->GetValue() / 100.0L);
}
// What differs between the three kinds of art. 17 amounts, so that CzescArt17 can handle them with
// one routine. Rola is a pointer to a member that is itself a pointer to a member: the first step
// picks the role within a rate, the second finds the box on the form.
struct TArt17 {
    TPFKwotowe* Suma;
    TPFEnum* Sposob;
    PKwotaPIT28 TStawka17::*Rola;
    QString BrakWartosci, BrakSposobu;
};
TArt17 Art17(TPIT28* f, TRodzajArt17 pRodzaj) {
    switch (pRodzaj) {
    case raZwiekszenie:
        return {f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8,
                f->PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8, &TStawka17::Zwiekszenie,
                QStringLiteral(
                    "Nie podano wartości zobowiązań i wierzytelności zwiększających przychody określone "
                    "przez organ podatkowy na podstawie art. 17 ustawy."),
                QStringLiteral(
                    "Nie wybrano sposobu obliczenia wartości zobowiązań i wierzytelności zwiększających "
                    "przychody określone przez organ podatkowy na podstawie art. 17 ustawy.")};
    case raZmniejszenie:
        return {f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9,
                f->PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9, &TStawka17::Zmniejszenie,
                QStringLiteral(
                    "Nie podano wartości wierzytelności i zobowiązań zmniejszających przychody określone "
                    "przez organ podatkowy na podstawie art. 17 ustawy."),
                QStringLiteral(
                    "Nie wybrano sposobu obliczenia wartości wierzytelności i zobowiązań zmniejszających "
                    "przychody określone przez organ podatkowy na podstawie art. 17 ustawy.")};
    // Serves raNieodliczone, and as the default it also makes the function return a value on every
    // path.
    default:
        return {
            f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, f->PIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17,
            &TStawka17::Nieodliczone,
            QStringLiteral("Nie podano odliczeń od przychodów określonych przez organ podatkowy na podstawie "
                           "art. 17 ustawy."),
            QStringLiteral("Nie wybrano sposobu obliczenia odliczeń od przychodów określonych przez organ "
                           "podatkowy na podstawie art. 17 ustawy.")};
    }
}
// False also when the box is null or of another class, so CzescArt17 then calculates by itself.
bool Samodzielnie(TPFEnum* pSposob) {
    auto* s = dynamic_cast<TPIT28_SposobObliczenia*>(pSposob);
    return s && s->ObliczanaSamodzielnie->GetValue();
}
// Unlike Samodzielnie, this tells whether either option is marked; it is false when the user has
// not chosen yet.
bool SposobWybrany(TPFEnum* pSposob) {
    auto* s = dynamic_cast<TPIT28_SposobObliczenia*>(pSposob);
    return s && (s->ObliczanaSamodzielnie->GetValue() || s->ObliczanaPrzezProgram->GetValue());
}
// Manual mode: a value the calculation left is cleared and the box takes what the user types.
void TrybReczny(TPFKwotowe* pBox) {
    // Only a value left by the calculation is removed. Without this test each recalculation would
    // wipe out what the user typed.
    if (pBox->GetLastUpdateBy() == lubCalculations) pBox->SetEmpty(true);
    pBox->SetIsResultField(false);
}

} // namespace pit28_adjust_cpp

using namespace pit28_adjust_cpp;

TFormNode* ZalacznikWZR(TPIT28* f) {
    TFormulDataList* l = f->PITWZRy;
    // With at least one enabled annex the list is not empty, so the index of the last item below
    // is valid. That last item need not be the enabled one.
    if (!l || l->CountEnabled() <= 0) return nullptr;
    return l->GetItem(l->Count() - 1);
}

// Adds up the annex sums for one direction, or gives nothing when there is no annex to read.
// Outside the S variant the two SPRZ sums are added to the two basic ones.
std::optional<Currency> SumaWZR(TPIT28* f, bool pZmniejszenie) {
    TFormNode* zal = ZalacznikWZR(f);
    if (!zal) return std::nullopt;
    const bool s = f->GetSTypeFormul();
    // The pairs are crossed between the directions: a decrease takes WierzytDluzNieUreg with
    // ZobowWierzUregWRok, an increase takes ZobowWierzNieUreg with WierzytDluzUregWRok.
    if (pZmniejszenie)
        return s ? SumaWlaczonychNiePustych({SumaKlasy(zal, "TPITWZR_SumaKwWartWierzytDluzNieUreg"),
                                             SumaKlasy(zal, "TPITWZR_SumaKwWartZobowWierzUregWRok")})
                 : SumaWlaczonychNiePustych({SumaKlasy(zal, "TPITWZR_SumaKwWartWierzytDluzNieUreg"),
                                             SumaKlasy(zal, "TPITWZR_SumaKwWartZobowWierzUregWRok"),
                                             SumaKlasy(zal, "TPITWZR_SumaKwWartWierzytDluzNieUregSPRZ"),
                                             SumaKlasy(zal, "TPITWZR_SumaKwWartZobowWierzUregWRokSPRZ")});
    return s ? SumaWlaczonychNiePustych({SumaKlasy(zal, "TPITWZR_SumaKwWartZobowWierzNieUreg"),
                                         SumaKlasy(zal, "TPITWZR_SumaKwWartWierzytDluzUregWRok")})
             : SumaWlaczonychNiePustych({SumaKlasy(zal, "TPITWZR_SumaKwWartZobowWierzNieUreg"),
                                         SumaKlasy(zal, "TPITWZR_SumaKwWartWierzytDluzUregWRok"),
                                         SumaKlasy(zal, "TPITWZR_SumaKwWartZobowWierzNieUregSPRZ"),
                                         SumaKlasy(zal, "TPITWZR_SumaKwWartWierzytDluzUregWRokSPRZ")});
}

// Carries the decrease from the annex, but no more than the revenue it can be set against. What
// does not fit is picked up by NierozliczoneNaKolejneLata, which compares the full annex sum with
// the decrease really used.
void ZmniejszenieOgolem(TPFKwotowe* pBox, TPIT28* f) {
    if (!ZalacznikWZR(f)) {
        pBox->SetEmpty(true);
        return;
    }
    // A missing sum counts as 0, so an annex without amounts can lead to a box showing 0 rather
    // than an empty one.
    const Currency d = SumaWZR(f, true).value_or(Currency());
    const bool s = f->GetSTypeFormul();
    TPFKwotowe* x = f->PIT28_PrzychodPoOdliczeniachLacznie;
    TPFKwotowe* y = f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8;
    TPFKwotowe* z = f->PIT28_PrzychPoOdlicz85Najem;
    TPFKwotowe* w = f->PIT28_PrzychPoOdlicz125Najem;
    // With neither revenue nor an increase there is nothing to reduce, so the box is emptied. The
    // user is told only when the annex did hold an amount that is dropped here.
    if (!NiePuste(x) && !NiePuste(y)) {
        pBox->SetEmpty(true);
        if (d > Currency()) {
            QString warunek =
                QStringLiteral("suma kwot z poz. ") + x->NumerPola() + QStringLiteral(" i ") + y->NumerPola();
            // The quoted condition has to name the same boxes as the limit below, which outside
            // the S variant also subtracts z and w.
            if (!s)
                warunek += QStringLiteral(" pomniejszona o sumę kwot z poz. ") + z->NumerPola() +
                           QStringLiteral(" i ") + w->NumerPola();
            pBox->AddInfo(Komunikat(QStringLiteral(
                              "Skorygowano kwotę w poz. %s do postaci pustego pola (zgodnie z opisem "
                              "przed polem: \"Poz. %s wypełnia się, jeżeli %s jest większa od 0.\").")),
                          {pBox->NumerPola(), pBox->NumerPola(), warunek});
        }
        return;
    }
    // Example outside the S variant: x 1000, y 200, z 100 and w 50 give a limit of 1050. A
    // decrease of 1300 is then cut to 1050, while one of exactly 1050 passes without a message.
    Currency limit = WartoscWlaczonegoNiePustego(x) + WartoscWlaczonegoNiePustego(y);
    if (!s) limit -= WartoscWlaczonegoNiePustego(z) + WartoscWlaczonegoNiePustego(w);
    if (d <= limit) {
        pBox->SetValue(d);
        return;
    }
    pBox->SetValue(limit);
    if (s)
        pBox->AddInfo(
            Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s.")),
            {pBox->NumerPola(), x->NumerPola(), y->NumerPola()});
    else
        pBox->AddInfo(
            Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                                     "pomniejszonej o sumę kwot z poz. %s i %s.")),
            {pBox->NumerPola(), x->NumerPola(), y->NumerPola(), z->NumerPola(), w->NumerPola()});
}

// An increase has no upper limit, so the annex sum is carried over as it is. A sum of 0 leaves the
// box empty.
void ZwiekszenieOgolem(TPFKwotowe* pBox, TPIT28* f) {
    const std::optional<Currency> v = SumaWZR(f, false);
    if (ZalacznikWZR(f) && v && *v > Currency())
        pBox->SetValue(*v);
    else
        pBox->SetEmpty(true);
}

// Builds a new TError whose text depends on the state of the form: without a usable annex the user
// is asked to attach one, otherwise to fill in the one that is there. A box outside a PIT-28
// counts as having no annex.
TError* KomunikatPITWZR(TPoleFormularza* pBox) {
    TPIT28* f = F28(pBox);
    const bool brak = !f || !ZalacznikWZR(f);
    return new TError(
        errHigh,
        Komunikat(brak ? QStringLiteral("Nie załączono załącznika(-ów) PIT/WZR. Do poz. %s zostanie "
                                        "przeniesiona kwota z załącznika PIT/WZR - proszę załączyć "
                                        "PIT/WZR i wypełnić na nim odpowiednie pozycje.")
                       : QStringLiteral("Do poz. %s zostanie przeniesiona kwota z załącznika PIT/WZR. "
                                        "Proszę wypełnić odpowiednie pozycje w załączniku(-ach) "
                                        "PIT/WZR.")),
        {pBox->NumerPola()});
}

// Gives one rate its part of pSuma: a total of 5000 with a share of 12.50 % gives 625.00.
void CzescStawki(TPFKwotowe* pBox, TPFKwotowe* pSuma, int pStawka, TPIT28* f) {
    const bool s = f->GetSTypeFormul();
    const int i = IndeksStawki(pStawka);
    // For an unknown rate, and for rate 20 in the S variant, the box is left as it was and not
    // emptied.
    if (i < 0 || (s && pStawka == 20)) return;
    UstawLubOproznij(pBox, Rozloz(pSuma, f->*(s ? kUdzialR : kUdzialSPRZiDG)[i]));
}

// Either hands the box to the user or fills the box of each rate and then their total. With a
// total of 1000 and shares of 10 and 15 % the rates get 100 and 150, and pBox gets 250. In manual
// mode the boxes of the rates are not touched.
void CzescArt17(TPFKwotowe* pBox, TPIT28* f, TRodzajArt17 pRodzaj) {
    const TArt17 a = Art17(f, pRodzaj);
    const bool s = f->GetSTypeFormul();
    if (!s && Samodzielnie(a.Sposob)) {
        TrybReczny(pBox);
        // A missing entry is reported only during a full check, and only when there is a total to
        // spread and at least one rate has a share.
        if (pBox->GetIsCheckAllErrors() && pBox->GetEmpty() && NiePuste(a.Suma)) {
            bool udzial = false;
            for (int i = 0; i < 10; ++i)
                udzial = udzial || NiePuste(f->*kStawki17[i].Udzial);
            if (udzial) pBox->AddErr(errMid, Komunikat(a.BrakWartosci));
        }
    } else {
        // Takes back the setting TrybReczny made, for when the user returns from manual to
        // calculated mode.
        pBox->SetIsResultField(true);
        std::optional<Currency> suma;
        for (int i = s ? 1 : 0; i < 10; ++i) {
            const TStawka17& st = kStawki17[i];
            TPFKwotowe* inst = f->*(st.*a.Rola);
            const std::optional<Currency> v = Rozloz(a.Suma, f->*(s ? st.Udzial : st.UdzialSPRZiDG));
            UstawLubOproznij(inst, v);
            // The sum starts to exist with the first part found, so "no part at all" stays
            // distinct from a sum of 0.
            if (v) suma = suma.value_or(Currency()) + *v;
        }
        UstawLubOproznij(pBox, suma);
    }
    // This has to come after pBox is filled, since only an amount that is there needs a way of
    // calculation. The message goes to the choice box, where the user can act on it.
    if (!s && !SposobWybrany(a.Sposob) && NiePuste(pBox)) a.Sposob->AddErr(errMid, Komunikat(a.BrakSposobu));
}

// Keeps the part of the annex decrease that the limit did not let through: 1300 on the annex and
// 1050 used leave 250. When everything was used the box is empty, not 0. The combined decrease has
// to be calculated first.
void NierozliczoneNaKolejneLata(TPFKwotowe* pBox, TPIT28* f) {
    const Currency d = SumaWZR(f, true).value_or(Currency());
    const Currency laczna = WartoscWlaczonegoNiePustego(f->PIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9);
    if (d > Currency() && d > laczna)
        pBox->SetValue(d - laczna);
    else
        pBox->SetEmpty(true);
}

// Adds the rates and the art. 17 amount. It sums parts already rounded, so the result can differ
// by grosze from the total they were spread from.
void LacznaCzesci(TPFKwotowe* pBox, TPIT28* f, bool pZwiekszenie) {
    const bool s = f->GetSTypeFormul();
    TPFKwotowe* TPIT28::*const* czesci = pZwiekszenie ? kZwiekszStawki : kZmniejszStawki;
    std::optional<Currency> suma;
    for (int i = s ? 1 : 0; i < 10; ++i)
        if (auto v = KwotaWlaczonegoNiePustego(f->*czesci[i])) suma = suma.value_or(Currency()) + *v;
    if (auto v = KwotaWlaczonegoNiePustego(pZwiekszenie ? f->PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8
                                                        : f->PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9))
        suma = suma.value_or(Currency()) + *v;
    UstawLubOproznij(pBox, suma);
}

void PrzychodPoZmianach(TPFKwotowe* pBox, TPIT28* f, int pStawka) {
    const int i = IndeksStawki(pStawka);
    if (i < 0 || (f->GetSTypeFormul() && pStawka == 20)) return;
    TPFKwotowe* przych = f->*kPoOdliczStawki[i];
    TPFKwotowe* zw = f->*kZwiekszStawki[i];
    TPFKwotowe* zm = f->*kZmniejszStawki[i];
    // Only when all three are empty is the result empty; a single filled box is enough to give a
    // value, even if that value is 0.
    if (!NiePuste(przych) && !NiePuste(zw) && !NiePuste(zm)) {
        pBox->SetEmpty(true);
        return;
    }
    // A decrease larger than the revenue stops at 0: 1000 + 200 - 1500 gives 0, not -300.
    pBox->SetValue(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(przych) + WartoscWlaczonegoNiePustego(zw) -
                                 WartoscWlaczonegoNiePustego(zm)));
}

void PrzychodPoZmianachArt17(TPFKwotowe* pBox, TPIT28* f) {
    const bool s = f->GetSTypeFormul();
    TPFEnum* zw = f->PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8;
    TPFEnum* zm = f->PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9;
    // One manual choice is enough to make this amount manual too, because CzescArt17 then no
    // longer fills the boxes of the rates that the loop below reads.
    if (!s && (Samodzielnie(zw) || Samodzielnie(zm))) {
        TrybReczny(pBox);
        if (pBox->GetIsCheckAllErrors() && pBox->GetEmpty() &&
            (NiePuste(f->PIT28_PrzychPoOdliczArt17) ||
             NiePuste(f->PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8) ||
             NiePuste(f->PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9)))
            pBox->AddErr(errHigh,
                         Komunikat(QStringLiteral(
                             "Nie podano przychodów określonych przez organ podatkowy na podstawie "
                             "art. 17 ustawy po zwiększeniach i zmniejszeniach i w poz. %s i/lub %s "
                             "zaznaczono sposób obliczenia \"samodzielnie\" - w takim przypadku "
                             "trzeba samodzielnie obliczyć także tą kwotę.")),
                         {zw->NumerPola(), zm->NumerPola()});
        return;
    }
    pBox->SetIsResultField(true);
    std::optional<Currency> suma;
    for (int i = s ? 1 : 0; i < 10; ++i) {
        const TStawka17& st = kStawki17[i];
        TPFKwotowe* przych = f->*st.PoOdliczeniu;
        TPFKwotowe* z1 = f->*st.Zwiekszenie;
        TPFKwotowe* z2 = f->*st.Zmniejszenie;
        TPFKwotowe* inst = f->*st.PoZmianach;
        if (!NiePuste(przych) && !NiePuste(z1) && !NiePuste(z2)) {
            // Emptying removes a result of an earlier run, and the rate adds nothing to the sum.
            inst->SetEmpty(true);
            continue;
        }
        // The floor at 0 works rate by rate, so a surplus decrease at one rate does not lower
        // another. With 100 - 150 at one rate and 200 at the next, the total is 200, not 150.
        const Currency x =
            ZeroGdyUjemna(WartoscWlaczonegoNiePustego(z1) + WartoscWlaczonegoNiePustego(przych) -
                          WartoscWlaczonegoNiePustego(z2));
        inst->SetValue(x);
        suma = suma.value_or(Currency()) + x;
    }
    UstawLubOproznij(pBox, suma);
}

// Sums results that are already held at 0 or above, then adds the art. 17 amount.
// NieodliczoneOgolem uses the outcome as its limit.
void LacznyPrzychodPoZmianach(TPFKwotowe* pBox, TPIT28* f) {
    std::optional<Currency> suma;
    for (int i = f->GetSTypeFormul() ? 1 : 0; i < 10; ++i)
        if (auto v = KwotaWlaczonegoNiePustego(f->*kPoZmianachStawki[i]))
            suma = suma.value_or(Currency()) + *v;
    if (auto v = KwotaWlaczonegoNiePustego(f->PIT28_PrzychPoZwiekszIZmniejszArt17))
        suma = suma.value_or(Currency()) + *v;
    UstawLubOproznij(pBox, suma);
}

// Carries the user's entry of earlier years' decreases, at most up to the combined revenue after
// changes: an entry of 800 against revenue of 500 gives 500.
void NieodliczoneOgolem(TPFKwotowe* pBox, TPIT28* f) {
    TPFKwotowe* wpis = f->PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    TPFKwotowe* laczny = f->PIT28_LacznPrzychPoZwiekszIZmniejsz;
    if (WartoscWlaczonegoNiePustego(laczny) < WartoscWlaczonegoNiePustego(wpis)) {
        pBox->SetValue(WartoscWlaczonegoNiePustego(laczny));
        // The message is attached to the entry, which keeps the typed amount; only pBox holds the
        // corrected one.
        wpis->AddInfo(
            Komunikat(QStringLiteral("Skorygowano kwotę odliczenia w poz. %s do wysokości kwoty z poz. %s.")),
            {pBox->NumerPola(), laczny->NumerPola()});
    } else
        pBox->SetValue(WartoscWlaczonegoNiePustego(wpis));
}

} // namespace Ex2022::uPIT28
