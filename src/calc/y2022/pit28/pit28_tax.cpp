// PIT-28 from revenue after deductions to the amount payable: deductions spread by rate, the health
// contributions, tax bases and lump sums by rate, tax paid abroad, tax due, advances, payable/overpaid.

#include "base/format_settings.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28_shared_policy.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_list.h"

#include <cmath>
#include <iterator>

namespace Ex2022::uPIT28 {

// ---------------------------------------------------------------- exact arithmetic

Currency Ulamek(Currency v, int64_t pLicznik, int64_t pMianownik, int64_t pKrokRaw) {
    // v × licznik / mianownik rounded half away from zero to a step of the raw unit, all in integers.
    const __int128 num = static_cast<__int128>(v.Raw) * pLicznik;
    // The step is folded into the divisor, so the quotient counts whole steps and is multiplied
    // back at the end. With a raw value of 12345, 30/1000 and step 100: 370350 / 100000 gives 3,
    // the remainder 70350 rounds it up to 4, and the result is 400 raw. Neither pMianownik nor
    // pKrokRaw may be zero.
    const __int128 den = static_cast<__int128>(pMianownik) * pKrokRaw;
    // The sign is set aside because integer division cuts toward zero and the ++q below must move
    // away from it. For -150 / 100 the absolute quotient 1 becomes 2, and the result is -2 steps.
    const bool ujemna = (num < 0) != (den < 0);
    const __int128 an = num < 0 ? -num : num;
    const __int128 ad = den < 0 ? -den : den;
    __int128 q = an / ad;
    // Doubling the remainder compares it with half the divisor without a fraction. 128 bits leave
    // room for the product of two 64-bit factors and for this doubling.
    if ((an % ad) * 2 >= ad) ++q;
    return Currency::FromRaw(static_cast<int64_t>((ujemna ? -q : q) * pKrokRaw));
}
// Spreads an amount by a percentage share. Rounding the share to a whole number first removes
// binary noise: 33.33 becomes exactly 3333, and 1000 × 3333 / 10000 gives 333.30.
Currency ProcentKwoty(Currency v, long double pProcent) {
    // The share holds two decimals: take it as hundredths of a per cent.
    const int64_t setne = std::llround(pProcent * 100.0L);
    return Ulamek(v, setne, 10000, 100);
}
// The rate is per mille so that 5.5% and 12.5% stay whole numbers, 55 and 125. A base of 2000 at
// 55 gives 110. RyczaltArt17 also passes five times a rate here.
Currency RyczaltOdPodstawy(Currency pPodstawa, int pStawkaPromile) {
    return Ulamek(pPodstawa, pStawkaPromile, 1000, 100);
}

namespace pit28_tax_cpp {

using PKw = TPFKwotowe* TPIT28::*;
using PPr = TPFProcent* TPIT28::*;

// The values index kTekst in OdliczenieStawki, so the order here and the order of the texts there
// must change together.
enum TKomLiniiRycz { klZlF, klM, klMZl };

// One lump-sum rate line of the form.
struct TLiniaRycz {
    int Stawka; // per mille
    // Zdrowotna is null in the 2% row and in the two rental rows; PoZmianach and Nieodliczone are
    // null in the rental rows only. Test the pointer or the row's flags before applying one of
    // these to a form, since using a null member pointer is undefined behaviour.
    PKw Odliczenie, BezLimitu, Przychod, PoOdliczeniu, Zdrowotna, PoZmianach, Nieodliczone, Podstawa, Ryczalt;
    // The percentage of the total deductions that falls on this rate's revenue, read by
    // OdliczenieStawki.
    PPr Udzial;
    // True when the row takes part in the totals while GetSTypeFormul() is true. It is false for
    // the 2% row and both rental rows.
    bool WS;
    // Picks the wording of the notice shown when the deduction is cut down to the revenue.
    TKomLiniiRycz Kom;
    // Rental rows have no increase or decrease step, so PodstawaStawki takes their base straight
    // from the revenue after deductions.
    bool Najem;
};

// Rows are found by position with TLiniaRyczaltu as the index, not by rate: 85 and 125 each occur
// twice, once for business and once for rental.
const TLiniaRycz kLinieRycz[] = {
    {20, &TPIT28::PIT28_OdliczenieOd20, &TPIT28::PIT28_OdliczenieOd20BezLimitu, &TPIT28::PIT28_PrzychRazem20,
     &TPIT28::PIT28_PrzychPoOdlicz20, nullptr, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz20,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych20, &TPIT28::PIT28_PodstObliczRyczalt20,
     &TPIT28::PIT28_Ryczalt20, &TPIT28::PIT28_UdzialProcentowyPrzychRazem20, false, klZlF, false},
    {30, &TPIT28::PIT28_OdliczenieOd30, &TPIT28::PIT28_OdliczenieOd30BezLimitu, &TPIT28::FPIT28_PrzychRazem30,
     &TPIT28::PIT28_PrzychPoOdlicz30, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd30,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz30, &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych30,
     &TPIT28::PIT28_PodstObliczRyczalt30, &TPIT28::PIT28_Ryczalt30,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem30, true, klM, false},
    {55, &TPIT28::PIT28_OdliczenieOd55, &TPIT28::PIT28_OdliczenieOd55BezLimitu, &TPIT28::PIT28_PrzychRazem55,
     &TPIT28::PIT28_PrzychPoOdlicz55, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd55,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz55, &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych55,
     &TPIT28::PIT28_PodstObliczRyczalt55, &TPIT28::PIT28_Ryczalt55,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem55, true, klM, false},
    {85, &TPIT28::PIT28_OdliczenieOd85DGiSP, &TPIT28::PIT28_OdliczenieOd85DGiSPBezLimitu,
     &TPIT28::PIT28_PrzychRazemDGiSP85, &TPIT28::PIT28_PrzychPoOdlicz85DGiSP,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd85, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz85,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych85, &TPIT28::PIT28_PodstObliczRyczalt85DGiSP,
     &TPIT28::PIT28_Ryczalt85DGiSP, &TPIT28::PIT28_UdzialProcentowyPrzychRazemDGiSP85, true, klM, false},
    {85, &TPIT28::PIT28_OdliczenieOd85Najem, &TPIT28::PIT28_OdliczenieOd85NajemBezLimitu,
     &TPIT28::PIT28_PrzychRazemNajem85, &TPIT28::PIT28_PrzychPoOdlicz85Najem, nullptr, nullptr, nullptr,
     &TPIT28::PIT28_PodstObliczRyczalt85Najem, &TPIT28::PIT28_Ryczalt85Najem,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazemNajem85, false, klMZl, true},
    {100, &TPIT28::PIT28_OdliczenieOd100, &TPIT28::PIT28_OdliczenieOd100BezLimitu,
     &TPIT28::PIT28_PrzychRazem100, &TPIT28::PIT28_PrzychPoOdlicz100,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd100, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz100,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych100, &TPIT28::PIT28_PodstObliczRyczalt100,
     &TPIT28::PIT28_Ryczalt100, &TPIT28::PIT28_UdzialProcentowyPrzychRazem100, true, klM, false},
    {120, &TPIT28::PIT28_OdliczenieOd120, &TPIT28::PIT28_OdliczenieOd120BezLimitu,
     &TPIT28::PIT28_PrzychRazem120, &TPIT28::PIT28_PrzychPoOdlicz120,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd120, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz120,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych120, &TPIT28::PIT28_PodstObliczRyczalt120,
     &TPIT28::PIT28_Ryczalt120, &TPIT28::PIT28_UdzialProcentowyPrzychRazem120, true, klM, false},
    {125, &TPIT28::PIT28_OdliczenieOd125DGiSP, &TPIT28::PIT28_OdliczenieOd125DGiSPBezLimitu,
     &TPIT28::PIT28_PrzychRazemDGiSP125, &TPIT28::PIT28_PrzychPoOdlicz125DGiSP,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd125, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz125,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych125, &TPIT28::PIT28_PodstObliczRyczalt125DGiSP,
     &TPIT28::PIT28_Ryczalt125DGiSP, &TPIT28::PIT28_UdzialProcentowyPrzychRazemDGiSP125, true, klM, false},
    {125, &TPIT28::PIT28_OdliczenieOd125Najem, &TPIT28::PIT28_OdliczenieOd125NajemBezLimitu,
     &TPIT28::PIT28_PrzychRazemNajem125, &TPIT28::PIT28_PrzychPoOdlicz125Najem, nullptr, nullptr, nullptr,
     &TPIT28::PIT28_PodstObliczRyczalt125Najem, &TPIT28::PIT28_Ryczalt125Najem,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazemNajem125, false, klMZl, true},
    {140, &TPIT28::PIT28_OdliczenieOd140, &TPIT28::PIT28_OdliczenieOd140BezLimitu,
     &TPIT28::PIT28_PrzychRazem140, &TPIT28::PIT28_PrzychPoOdlicz140,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd140, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz140,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych140, &TPIT28::PIT28_PodstObliczRyczalt140,
     &TPIT28::PIT28_Ryczalt140, &TPIT28::PIT28_UdzialProcentowyPrzychRazem140, true, klM, false},
    {150, &TPIT28::PIT28_OdliczenieOd150, &TPIT28::PIT28_OdliczenieOd150BezLimitu,
     &TPIT28::PIT28_PrzychRazem150, &TPIT28::PIT28_PrzychPoOdlicz150,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd150, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz150,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych150, &TPIT28::PIT28_PodstObliczRyczalt150,
     &TPIT28::PIT28_Ryczalt150, &TPIT28::PIT28_UdzialProcentowyPrzychRazem150, true, klM, false},
    {170, &TPIT28::PIT28_OdliczenieOd170, &TPIT28::PIT28_OdliczenieOd170BezLimitu,
     &TPIT28::PIT28_PrzychRazem170, &TPIT28::PIT28_PrzychPoOdlicz170,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd170, &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz170,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych170, &TPIT28::PIT28_PodstObliczRyczalt170,
     &TPIT28::PIT28_Ryczalt170, &TPIT28::PIT28_UdzialProcentowyPrzychRazem170, true, klM, false},
};

} // namespace pit28_tax_cpp

// The 2% row holds null for both health-contribution boxes and for the business share, so loops
// over this table must skip it or test the pointer before using those members. In each row the
// uncapped deduction box stands before the capped one, the reverse of kLinieRycz.
const TStawka17 kStawki17[] = {
    {20, &TPIT28::PIT28_Przych20art17, &TPIT28::PIT28_OdliczenieOd20Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd20Art17, &TPIT28::PIT28_PrzychPoOdlicz20Art17, nullptr, nullptr,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz20Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych20Art17, &TPIT28::PIT28_PodstObliczRyczalt20Art17,
     &TPIT28::PIT28_RyczaltPrzychod20Art17, &TPIT28::PIT28_RyczaltKarny20Art17, &TPIT28::PIT28_Ryczalt20Art17,
     &TPIT28::PIT28_UdzialProcentowyPrzych20art17, nullptr,
     &TPIT28::PIT28_WartZwiekszPrzych20Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych20Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem20Art17SPRZiDG},
    {30, &TPIT28::PIT28_Przych30art17, &TPIT28::PIT28_OdliczenieOd30Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd30Art17, &TPIT28::PIT28_PrzychPoOdlicz30Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd30Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz30Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych30Art17, &TPIT28::PIT28_PodstObliczRyczalt30Art17,
     &TPIT28::PIT28_RyczaltPrzychod30Art17, &TPIT28::PIT28_RyczaltKarny30Art17, &TPIT28::PIT28_Ryczalt30Art17,
     &TPIT28::PIT28_UdzialProcentowyPrzych30art17, &TPIT28::PIT28_UdzialProcentowyPrzychRazem30Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych30Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych30Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem30Art17SPRZiDG},
    {55, &TPIT28::PIT28_Przych55art17, &TPIT28::PIT28_OdliczenieOd55Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd55Art17, &TPIT28::PIT28_PrzychPoOdlicz55Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd55Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz55Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych55Art17, &TPIT28::PIT28_PodstObliczRyczalt55Art17,
     &TPIT28::PIT28_RyczaltPrzychod55Art17, &TPIT28::PIT28_RyczaltKarny55Art17, &TPIT28::PIT28_Ryczalt55Art17,
     &TPIT28::PIT28_UdzialProcentowyPrzych55art17, &TPIT28::PIT28_UdzialProcentowyPrzychRazem55Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych55Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych55Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem55Art17SPRZiDG},
    {85, &TPIT28::PIT28_Przych85art17, &TPIT28::PIT28_OdliczenieOd85Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd85Art17, &TPIT28::PIT28_PrzychPoOdlicz85Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd85Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz85Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych85Art17, &TPIT28::PIT28_PodstObliczRyczalt85Art17,
     &TPIT28::PIT28_RyczaltPrzychod85Art17, &TPIT28::PIT28_RyczaltKarny85Art17, &TPIT28::PIT28_Ryczalt85Art17,
     &TPIT28::PIT28_UdzialProcentowyPrzych85art17, &TPIT28::PIT28_UdzialProcentowyPrzychRazem85Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych85Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych85Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem85Art17SPRZiDG},
    {100, &TPIT28::PIT28_Przych100art17, &TPIT28::PIT28_OdliczenieOd100Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd100Art17, &TPIT28::PIT28_PrzychPoOdlicz100Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd100Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz100Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych100Art17, &TPIT28::PIT28_PodstObliczRyczalt100Art17,
     &TPIT28::PIT28_RyczaltPrzychod100Art17, &TPIT28::PIT28_RyczaltKarny100Art17,
     &TPIT28::PIT28_Ryczalt100Art17, &TPIT28::PIT28_UdzialProcentowyPrzych100art17,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem100Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych100Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych100Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem100Art17SPRZiDG},
    {120, &TPIT28::PIT28_Przych120art17, &TPIT28::PIT28_OdliczenieOd120Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd120Art17, &TPIT28::PIT28_PrzychPoOdlicz120Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd120Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz120Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych120Art17, &TPIT28::PIT28_PodstObliczRyczalt120Art17,
     &TPIT28::PIT28_RyczaltPrzychod120Art17, &TPIT28::PIT28_RyczaltKarny120Art17,
     &TPIT28::PIT28_Ryczalt120Art17, &TPIT28::PIT28_UdzialProcentowyPrzych120art17,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem120Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych120Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych120Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem120Art17SPRZiDG},
    {125, &TPIT28::PIT28_Przych125art17, &TPIT28::PIT28_OdliczenieOd125Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd125Art17, &TPIT28::PIT28_PrzychPoOdlicz125Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd125Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz125Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych125Art17, &TPIT28::PIT28_PodstObliczRyczalt125Art17,
     &TPIT28::PIT28_RyczaltPrzychod125Art17, &TPIT28::PIT28_RyczaltKarny125Art17,
     &TPIT28::PIT28_Ryczalt125Art17, &TPIT28::PIT28_UdzialProcentowyPrzych125art17,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem125Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych125Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych125Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem125Art17SPRZiDG},
    {140, &TPIT28::PIT28_Przych140art17, &TPIT28::PIT28_OdliczenieOd140Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd140Art17, &TPIT28::PIT28_PrzychPoOdlicz140Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd140Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz140Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych140Art17, &TPIT28::PIT28_PodstObliczRyczalt140Art17,
     &TPIT28::PIT28_RyczaltPrzychod140Art17, &TPIT28::PIT28_RyczaltKarny140Art17,
     &TPIT28::PIT28_Ryczalt140Art17, &TPIT28::PIT28_UdzialProcentowyPrzych140art17,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem140Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych140Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych140Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem140Art17SPRZiDG},
    {150, &TPIT28::PIT28_Przych150art17, &TPIT28::PIT28_OdliczenieOd150Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd150Art17, &TPIT28::PIT28_PrzychPoOdlicz150Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd150Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz150Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych150Art17, &TPIT28::PIT28_PodstObliczRyczalt150Art17,
     &TPIT28::PIT28_RyczaltPrzychod150Art17, &TPIT28::PIT28_RyczaltKarny150Art17,
     &TPIT28::PIT28_Ryczalt150Art17, &TPIT28::PIT28_UdzialProcentowyPrzych150art17,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem150Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych150Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych150Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem150Art17SPRZiDG},
    {170, &TPIT28::PIT28_Przych170art17, &TPIT28::PIT28_OdliczenieOd170Art17BezLimitu,
     &TPIT28::PIT28_OdliczenieOd170Art17, &TPIT28::PIT28_PrzychPoOdlicz170Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd170Art17,
     &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu,
     &TPIT28::PIT28_PrzychPoZwiekszIZmniejsz170Art17,
     &TPIT28::PIT28_WartNieodlWPoprzedLatZmniejszPrzych170Art17, &TPIT28::PIT28_PodstObliczRyczalt170Art17,
     &TPIT28::PIT28_RyczaltPrzychod170Art17, &TPIT28::PIT28_RyczaltKarny170Art17,
     &TPIT28::PIT28_Ryczalt170Art17, &TPIT28::PIT28_UdzialProcentowyPrzych170art17,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem170Art17DG,
     &TPIT28::PIT28_WartZwiekszPrzych170Art17Art11Ust4Pkt2Ust8,
     &TPIT28::PIT28_WartZmniejszPrzych170Art17Art11Ust4Pkt1Ust9,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem170Art17SPRZiDG},
};
static_assert(std::size(kStawki17) == 10, "the ten rates of the revenue determined under art. 17");

namespace pit28_tax_cpp {

// The business rates of the health-contribution deduction.
struct TLiniaZdrow {
    // Czesc is the capped result and BezLimitu the amount before the cap. Udzial is a percentage
    // kept in an amount box, unlike the TPFProcent share in TLiniaRycz. Przychod and Odliczenie
    // together set the cap.
    PKw Czesc, BezLimitu, Udzial, Przychod, Odliczenie;
};
// There is no row for 2% or for rental revenue, which match the null Zdrowotna entries in
// kLinieRycz. Rows are found by comparing boxes, so their order carries no meaning.
const TLiniaZdrow kLinieZdrow[] = {
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd30, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem30DG, &TPIT28::FPIT28_PrzychRazem30,
     &TPIT28::PIT28_OdliczenieOd30},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd55, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem55DG, &TPIT28::PIT28_PrzychRazem55,
     &TPIT28::PIT28_OdliczenieOd55},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd85, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem85DG, &TPIT28::PIT28_PrzychRazemDGiSP85,
     &TPIT28::PIT28_OdliczenieOd85DGiSP},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd100, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem100DG, &TPIT28::PIT28_PrzychRazem100,
     &TPIT28::PIT28_OdliczenieOd100},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd120, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem120DG, &TPIT28::PIT28_PrzychRazem120,
     &TPIT28::PIT28_OdliczenieOd120},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd125, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem125DG, &TPIT28::PIT28_PrzychRazemDGiSP125,
     &TPIT28::PIT28_OdliczenieOd125DGiSP},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd140, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem140DG, &TPIT28::PIT28_PrzychRazem140,
     &TPIT28::PIT28_OdliczenieOd140},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd150, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem150DG, &TPIT28::PIT28_PrzychRazem150,
     &TPIT28::PIT28_OdliczenieOd150},
    {&TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd170, &TPIT28::PIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu,
     &TPIT28::PIT28_UdzialProcentowyPrzychRazem170DG, &TPIT28::PIT28_PrzychRazem170,
     &TPIT28::PIT28_OdliczenieOd170},
};

// This checks only the number of rows. Two swapped rows would still compile, but LiniaRycz would
// then find a different box at the index and return null, and the calculation would leave the box
// untouched.
static_assert(std::size(kLinieRycz) == lr170 + 1, "one row per rate line, in the order of TLiniaRyczaltu");
// The line of a box; nothing when the box is not (yet) that line's box of its form.
const TLiniaRycz* LiniaRycz(TPIT28* f, TLiniaRyczaltu pLinia, PKw TLiniaRycz::*pRola, TFormNode* pBox) {
    // pRola is a pointer to a member that is itself a pointer to a form member, hence the double
    // step: l->*pRola picks the role in the row, and f->* turns it into the actual box. Pass only
    // a role that is filled in that row. pLinia must be a valid index, as it is not checked.
    const TLiniaRycz* l = &kLinieRycz[pLinia];
    return f && f->*(l->*pRola) == pBox ? l : nullptr;
}
// Matches either the capped or the uncapped box, so ZdrowotnaPrzedLimitem and ZdrowotnaStawki can
// both find their row from the box being calculated. f must not be null; both callers test it
// first.
const TLiniaZdrow* LiniaZdrowPola(TPIT28* f, TFormNode* pBox) {
    for (const TLiniaZdrow& l : kLinieZdrow)
        if (f->*l.Czesc == pBox || f->*l.BezLimitu == pBox) return &l;
    return nullptr;
}

// Keeps an empty or disabled share apart from a share of zero. The callers depend on that: no
// share empties the deduction, while a zero share gives a deduction of zero.
std::optional<long double> ProcPola(TPFProcent* p) {
    if (!NiePuste(p) || !p->GetEnabled()) return std::nullopt;
    return static_cast<long double>(p->GetValue());
}
// The result is empty only when no operand has a value. If a is empty but something in b is
// filled, the subtraction starts from zero: empty minus 50 gives -50, which UstawNieujV then shows
// as 0 instead of an empty box.
std::optional<Currency> RoznicaV(TPFKwotowe* a, std::initializer_list<TPFKwotowe*> b) {
    std::optional<Currency> s = KwotaWlaczonegoNiePustego(a);
    for (TPFKwotowe* p : b)
        if (auto v = KwotaWlaczonegoNiePustego(p)) s = s.value_or(Currency()) - *v;
    return s;
}
// Clamps a negative amount to zero but passes emptiness through, so a box with no input behind it
// is not shown as 0.
void UstawNieujV(TPFKwotowe* p, const std::optional<Currency>& v) {
    UstawLubOproznij(p, v ? std::optional<Currency>(ZeroGdyUjemna(*v)) : std::nullopt);
}
// dynamic_cast gives null both for a null pointer and for a field of another type, and either one
// counts as not calculated by hand.
bool SamodzielnieSp(TPFEnum* pSposob) {
    auto* s = dynamic_cast<TPIT28_SposobObliczenia*>(pSposob);
    return s && s->ObliczanaSamodzielnie->GetValue();
}
// One field set to own calculation is enough to switch the whole art. 17 section to manual entry.
// Per-rate figures are then not worked out, so PodstawaArt17 and RyczaltArt17 leave their totals
// to the user.
bool TrybRecznyArt17(TPIT28* f) {
    return SamodzielnieSp(f->PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8) ||
           SamodzielnieSp(f->PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9) ||
           SamodzielnieSp(f->PIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17);
}
// Gives an empty string for null and for nodes that are not form fields.
QString NrPolaWezla(TFormNode* p) {
    auto* pole = dynamic_cast<TPoleFormularza*>(p);
    return pole ? pole->NumerPola() : QString();
}
// i counts from zero. A missing field or an index past the last option reads as not selected.
bool OpcjaWybrana(TPFEnum* p, int i) {
    return p && i < p->EnumCount() && p->GetItems(i)->GetValue();
}
// Wraps the amount with its own type, so the message code receives a Currency and not a ready-made
// text.
QVariant KwArg(Currency v) {
    return QVariant::fromValue(v);
}

} // namespace pit28_tax_cpp

using namespace pit28_tax_cpp;

// ---------------------------------------------------------------- deductions by rate

void OdliczenieStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia) {
    TPIT28* f = F28(pBox);
    const TLiniaRycz* l = LiniaRycz(f, pLinia, &TLiniaRycz::Odliczenie, pBox);
    // In the S variant the rows with WS false are left as they are, neither calculated nor
    // emptied.
    if (!l || (f->GetSTypeFormul() && !l->WS)) return;
    const auto udzial = ProcPola(f->*l->Udzial);
    // Without total deductions, or without a share for this rate, there is nothing to spread, so
    // the box is empty and not zero.
    if (!NiePuste(f->PIT28_OdliczeniaOgolem) || !udzial) {
        pBox->SetEmpty(true);
        return;
    }
    // The uncapped share is stored in its own box before the limit is applied. With deductions of
    // 5000 and a share of 40% it is 2000; if the revenue is only 1500, this box gets 1500 and the
    // notice quotes the 2000.
    const Currency przed = ProcentKwoty(WartoscWlaczonegoNiePustego(f->PIT28_OdliczeniaOgolem), *udzial);
    (f->*l->BezLimitu)->SetValue(przed);
    TPFKwotowe* przychod = f->*l->Przychod;
    if (WartoscWlaczonegoNiePustego(przychod) < przed) {
        pBox->SetValue(WartoscWlaczonegoNiePustego(przychod));
        // The texts follow the order of TKomLiniiRycz and differ in how the amount is written: %f
        // with "zł", %m alone, and %m with "zł". Both arguments keep the same order in all three,
        // the amount first and then the item number.
        static const QString kTekst[] = {
            QStringLiteral(
                "Skorygowano kwotę wydatków podlegających odliczeniu (tj. kwotę %f zł) do wysokości "
                "kwoty przychodu z poz. %s."),
            QStringLiteral("Skorygowano kwotę wydatków podlegających odliczeniu (tj. kwotę %m) do wysokości "
                           "kwoty przychodu z poz. %s."),
            QStringLiteral(
                "Skorygowano kwotę wydatków podlegających odliczeniu (tj. kwotę %m zł) do wysokości "
                "kwoty przychodu z poz. %s.")};
        pBox->AddInfo(Komunikat(kTekst[l->Kom]), {KwArg(przed), przychod->NumerPola()});
    } else {
        pBox->SetValue(przed);
    }
}

// Does for the art. 17 revenue what OdliczenieStawki does for one rate, but in a single call: it
// fills the uncapped and capped boxes of each rate in use and puts the sum of the capped ones in
// pBox.
void OdliczenieArt17(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    bool jest = false;
    // A first pass only finds out whether some rate has a share at all. The second pass cannot
    // tell this as it goes, because it writes zeros for rates that have none.
    for (const TStawka17& a : kStawki17)
        if ((!s || a.Stawka != 20) && ProcPola(f->*a.Udzial)) jest = true;
    // Per-rate boxes are emptied together with the total, so that amounts from an earlier
    // calculation do not stay behind and reach PrzychPoOdliczArt17.
    if (!NiePuste(f->PIT28_OdliczeniaOgolem) || !jest) {
        for (const TStawka17& a : kStawki17) {
            if (s && a.Stawka == 20) continue;
            (f->*a.BezLimitu)->SetEmpty(true);
            (f->*a.Odliczenie)->SetEmpty(true);
        }
        pBox->SetEmpty(true);
        return;
    }
    Currency suma;
    for (const TStawka17& a : kStawki17) {
        if (s && a.Stawka == 20) continue;
        std::optional<Currency> przed;
        const auto udzial = ProcPola(f->*a.Udzial);
        // A missing share and a zero share are treated alike here: the uncapped box is emptied,
        // while the capped one gets 0 further down.
        if (udzial.value_or(0) != 0)
            przed = ProcentKwoty(WartoscWlaczonegoNiePustego(f->PIT28_OdliczeniaOgolem), *udzial);
        UstawLubOproznij(f->*a.BezLimitu, przed);
        TPFKwotowe* przychod = f->*a.Przychod;
        TPFKwotowe* odl = f->*a.Odliczenie;
        // The cap works per rate, and what is cut off is not moved to another rate. Shares of 600
        // and 400 against revenues of 500 and 900 give 500 + 400 = 900, not 1000.
        if (przed && WartoscWlaczonegoNiePustego(przychod) < *przed) {
            odl->SetValue(WartoscWlaczonegoNiePustego(przychod));
            pBox->AddInfo(Komunikat(QStringLiteral("Skorygowano kwotę wydatków podlegających odliczeniu (tj. "
                                                   "kwotę %m) do wysokości kwoty przychodu z poz. %s.")),
                          {KwArg(*przed), przychod->NumerPola()});
        } else {
            odl->SetValue(przed.value_or(Currency()));
        }
        // The sum is taken from the box just written, so a disabled box adds nothing.
        suma += WartoscWlaczonegoNiePustego(odl);
    }
    pBox->SetValue(suma);
}

// Revenue less the deduction and, outside the S variant, less the health part. It reads what
// OdliczenieStawki and ZdrowotnaStawki put in their boxes, so those must be up to date first.
void PrzychPoOdliczStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia) {
    TPIT28* f = F28(pBox);
    const TLiniaRycz* l = LiniaRycz(f, pLinia, &TLiniaRycz::PoOdliczeniu, pBox);
    if (!l) return;
    const bool s = f->GetSTypeFormul();
    if (s && l->Stawka == 20) return;
    if (s && l->Najem && l->Stawka == 125) return;
    // The pointer test keeps the 2% and rental rows, which have no health box, out of the
    // three-operand form below.
    const bool zdrow = !s && l->Zdrowotna;
    UstawNieujV(pBox, zdrow ? RoznicaV(f->*l->Przychod, {f->*l->Odliczenie, f->*l->Zdrowotna})
                            : RoznicaV(f->*l->Przychod, {f->*l->Odliczenie}));
}

// Fills the art. 17 revenue after deductions for each rate and totals it. It relies on the
// per-rate boxes written by OdliczenieArt17 and ZdrowotnaArt17.
void PrzychPoOdliczArt17(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    std::optional<Currency> suma;
    for (const TStawka17& a : kStawki17) {
        if (s && a.Stawka == 20) continue;
        TPFKwotowe* c = f->*a.PoOdliczeniu;
        // The 2% row must take this branch in both variants because its Zdrowotna pointer is null.
        // The S variant takes it because no health contributions are deducted there.
        if (s || a.Stawka == 20)
            UstawNieujV(c, RoznicaV(f->*a.Przychod, {f->*a.Odliczenie}));
        else
            UstawNieujV(c, RoznicaV(f->*a.Przychod, {f->*a.Odliczenie, f->*a.Zdrowotna}));
        // suma stays empty until the first rate with a value, so a section with no data gives an
        // empty total and not 0.
        if (auto v = KwotaWlaczonegoNiePustego(c)) suma = suma.value_or(Currency()) + *v;
    }
    UstawLubOproznij(pBox, suma);
}

// Adds the separate rate lines and then the art. 17 total as one figure. The art. 17 rates must
// not be added one by one as well, or they would count twice.
void PrzychPoOdliczLacznie(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    std::optional<Currency> suma;
    for (const TLiniaRycz& l : kLinieRycz) {
        // Rows outside the S variant are skipped even if their boxes still hold amounts.
        if (s && !l.WS) continue;
        if (auto v = KwotaWlaczonegoNiePustego(f->*l.PoOdliczeniu)) suma = suma.value_or(Currency()) + *v;
    }
    if (auto v = KwotaWlaczonegoNiePustego(f->PIT28_PrzychPoOdliczArt17))
        suma = suma.value_or(Currency()) + *v;
    UstawLubOproznij(pBox, suma);
}

// ---------------------------------------------------------------- health contributions

void SkladkaZdrowotna(TPFKwotowe* pBox) {
    // Caps the contributions entered by the user at the business revenue. The entry itself is not
    // changed, only the result box: an entry of 3000 with revenue of 2500 gives 2500.
    TPIT28* f = F28(pBox);
    if (!f || f->GetSTypeFormul()) return;
    TPFKwotowe* wpis = f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a;
    if (!NiePuste(wpis)) {
        pBox->SetEmpty(true);
        return;
    }
    if (WartoscWlaczonegoNiePustego(f->PIT28_OgolKwPrzychDG) < WartoscWlaczonegoNiePustego(wpis)) {
        pBox->SetValue(WartoscWlaczonegoNiePustego(f->PIT28_OgolKwPrzychDG));
        // The notice is attached to the entry, where the user typed the larger amount, while its
        // text names the result box that holds the corrected one.
        wpis->AddInfo(Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości przychodów z "
                                               "pozarolniczej działalności gospodarczej.")),
                      {pBox->NumerPola()});
    } else {
        pBox->SetValue(WartoscWlaczonegoNiePustego(wpis));
    }
}

// Joins the capped contributions from SkladkaZdrowotna with the payment-terminal amount. This
// joint total is what ZdrowotnaPrzedLimitem and ZdrowotnaArt17 then spread over the rates.
void OdliczeniaZdrowotneOgolem(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || f->GetSTypeFormul()) return;
    UstawLubOproznij(pBox, SumaWlaczonychNiePustych({f->PIT28_SkladkUbezpZdrowotnArt11Ust1a,
                                                     f->PIT28_TerminalPlatniczyArt11Ust3a}));
}

// Works out one rate's part of the joint health and terminal deduction before any cap. The result
// goes to the BezLimitu box, from which ZdrowotnaStawki takes it.
void ZdrowotnaPrzedLimitem(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    const TLiniaZdrow* l = f ? LiniaZdrowPola(f, pBox) : nullptr;
    if (!l) return;
    const Currency udzial = WartoscWlaczonegoNiePustego(f->*l->Udzial);
    // The box is emptied in the S variant, without a total, and for an empty or zero share, so
    // ZdrowotnaStawki in turn sees nothing to cap.
    if (f->GetSTypeFormul() || !NiePuste(f->PIT28_OdliczeniaOgolemArt11Ust1aIUst3a) ||
        !NiePuste(f->*l->Udzial) || udzial == Currency()) {
        pBox->SetEmpty(true);
        return;
    }
    // The share is a percentage held in an amount box (two decimals).
    pBox->SetValue(Ulamek(WartoscWlaczonegoNiePustego(f->PIT28_OdliczeniaOgolemArt11Ust1aIUst3a), udzial.Raw,
                          100 * Currency::Scale, 100));
}

// Caps the part from ZdrowotnaPrzedLimitem at what is left of the rate's revenue once the ordinary
// deduction is taken. OdliczenieStawki has to fill its box before this one, since the ordinary
// deduction has priority.
void ZdrowotnaStawki(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    const TLiniaZdrow* l = f ? LiniaZdrowPola(f, pBox) : nullptr;
    if (!l || f->GetSTypeFormul()) return;
    TPFKwotowe* przed = f->*l->BezLimitu;
    if (!NiePuste(przed)) {
        pBox->SetEmpty(true);
        return;
    }
    TPFKwotowe* przychod = f->*l->Przychod;
    TPFKwotowe* odl = f->*l->Odliczenie;
    // With revenue of 2000 and an ordinary deduction of 1700 the limit is 300. A part of 500 is
    // cut to 300 with a notice, while a part of 250 passes unchanged. When the ordinary deduction
    // has used up the revenue the result is 0, and no notice is given.
    const Currency limit = WartoscWlaczonegoNiePustego(przychod) - WartoscWlaczonegoNiePustego(odl);
    if (WartoscWlaczonegoNiePustego(przed) <= limit)
        pBox->SetValue(WartoscWlaczonegoNiePustego(przed));
    else if (!NiePuste(przychod) || limit <= Currency())
        pBox->SetValue(Currency());
    else {
        pBox->SetValue(limit);
        pBox->AddInfo(
            Komunikat(QStringLiteral("Skorygowano kwotę odliczeń na podstawie art. 11 ust. 1a i 3a "
                                     "ustawy (tj. kwotę %m zł) do wysokości kwoty przychodu z poz. %s "
                                     "pomniejszonej o kwotę z poz. %s.")),
            {KwArg(WartoscWlaczonegoNiePustego(przed)), przychod->NumerPola(), odl->NumerPola()});
    }
}

// Handles the health deduction for the art. 17 revenue in one call. For each rate it works out the
// share in business revenue, the uncapped part and the capped part, in that order, because each
// step reads the box written by the one before. pBox gets the sum of the capped parts.
void ZdrowotnaArt17(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    // The S variant has no such deduction, so the total is emptied and the rates are not visited.
    if (f->GetSTypeFormul()) {
        pBox->SetEmpty(true);
        return;
    }
    TPFKwotowe* razem = f->PIT28_OdliczeniaOgolemArt11Ust1aIUst3a;
    std::optional<Currency> suma;
    for (const TStawka17& a : kStawki17) {
        // Skips the 2% row, whose health and share pointers are all null.
        if (!a.Zdrowotna) continue;
        TPFKwotowe* czesc = f->*a.Zdrowotna;
        if (!NiePuste(razem)) {
            czesc->SetEmpty(true);
            continue;
        }
        TPFProcent* udz = f->*a.UdzialDG;
        TPFKwotowe* przychod = f->*a.Przychod;
        // The divisor is the whole business revenue of the form, not just the art. 17 part.
        // Revenue of 25000 out of 100000 gives a share of 25.00%, and of a joint deduction of 4000
        // this rate then gets 1000.
        const Currency dg = WartoscWlaczonegoNiePustego(f->PIT28_OgolKwPrzychDG);
        // A zero total is excluded here because it is the divisor; the share is then emptied.
        if (NiePuste(przychod) && dg != Currency())
            udz->SetValue(RoundToDigitCurrEps(rtNearest, 0.01,
                                              WartoscWlaczonegoNiePustego(przychod).ToLongDouble() /
                                                  dg.ToLongDouble() * 100.0L)
                              .ToLongDouble());
        else
            udz->SetEmpty(true);
        TPFKwotowe* przed = f->*a.ZdrowBezLimitu;
        // The share is read back from its box, so a disabled share field counts as no share, and
        // the part is worked out from the share rounded to two decimals.
        const auto u = ProcPola(udz);
        if (u && *u != 0)
            przed->SetValue(ProcentKwoty(WartoscWlaczonegoNiePustego(razem), *u));
        else
            przed->SetEmpty(true);
        if (!NiePuste(przed)) {
            czesc->SetEmpty(true);
            continue;
        }
        // The per-rate deduction comes from OdliczenieArt17, which must have run first. The same
        // three outcomes follow as in ZdrowotnaStawki: the whole part, zero, or the limit with a
        // notice.
        const Currency limit =
            WartoscWlaczonegoNiePustego(przychod) - WartoscWlaczonegoNiePustego(f->*a.Odliczenie);
        if (WartoscWlaczonegoNiePustego(przed) <= limit)
            czesc->SetValue(WartoscWlaczonegoNiePustego(przed));
        else if (!NiePuste(przychod) || limit <= Currency())
            czesc->SetValue(Currency());
        else {
            czesc->SetValue(limit);
            // The notice hangs on the total box, since one call serves the whole table, and it
            // names the item with the art. 17 deduction total instead of a per-rate one. Several
            // rates can each add their own notice.
            pBox->AddInfo(Komunikat(QStringLiteral(
                              "Skorygowano kwotę odliczeń na podstawie art. 11 ust. 1a i 3a ustawy "
                              "(tj. kwotę %m zł) do wysokości kwoty przychodu z poz. %s pomniejszonej "
                              "o kwotę wydatków przypadających na ten przychód uwzględniony w poz. "
                              "%s.")),
                          {KwArg(WartoscWlaczonegoNiePustego(przed)), przychod->NumerPola(),
                           f->PIT28_OdliczenieOdArt17->NumerPola()});
        }
        if (auto v = KwotaWlaczonegoNiePustego(czesc)) suma = suma.value_or(Currency()) + *v;
    }
    UstawLubOproznij(pBox, suma);
}

// ---------------------------------------------------------------- tax bases and lump sums

void PodstawaStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia) {
    // The base is the revenue after increases and decreases, less the amount not deducted in
    // earlier years. With 10000 and 1500 it is 8500; with 1000 and 1500 it is 0.
    TPIT28* f = F28(pBox);
    const TLiniaRycz* l = LiniaRycz(f, pLinia, &TLiniaRycz::Podstawa, pBox);
    if (!l) return;
    const bool s = f->GetSTypeFormul();
    // Rental rows must be handled before the subtraction below, because their PoZmianach and
    // Nieodliczone pointers are null.
    if (l->Najem) {
        // The base is copied as it stands. It needs no clamp, since PrzychPoOdliczStawki has
        // already clamped the source box to zero or more.
        if (!s) UstawLubOproznij(pBox, KwotaWlaczonegoNiePustego(f->*l->PoOdliczeniu));
        return;
    }
    if (s && l->Stawka == 20) return;
    UstawNieujV(pBox, RoznicaV(f->*l->PoZmianach, {f->*l->Nieodliczone}));
}

// Applies the row's per mille rate to the base box that PodstawaStawki filled. A base of 10000 in
// the 8.5% row gives 850.
void RyczaltStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia) {
    TPIT28* f = F28(pBox);
    const TLiniaRycz* l = LiniaRycz(f, pLinia, &TLiniaRycz::Ryczalt, pBox);
    if (!l || (f->GetSTypeFormul() && l->Stawka == 20)) return;
    const auto podstawa = KwotaWlaczonegoNiePustego(f->*l->Podstawa);
    // No base leaves the lump sum empty, while a base of zero gives 0. RyczaltRazem keeps the same
    // distinction in the total.
    if (!podstawa) {
        pBox->SetEmpty(true);
        return;
    }
    pBox->SetValue(RyczaltOdPodstawy(*podstawa, l->Stawka));
}

namespace pit28_tax_cpp {
// Hands a calculated box over to the user. A value left by the calculation is cleared so that it
// cannot pass for the user's own figure, while a value from another source is kept. Calling it
// again is harmless for that reason.
void TrybRecznyPola(TPFKwotowe* pBox) {
    if (pBox->GetLastUpdateBy() == lubCalculations && !pBox->GetEmpty()) pBox->SetEmpty(true);
    pBox->SetIsResultField(false);
}
// The three item numbers fill the three %s of the "samodzielnie" messages, in this order.
QVariantList NumerySposobow(TPIT28* f) {
    return {f->PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8->NumerPola(),
            f->PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9->NumerPola(),
            f->PIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17->NumerPola()};
}
} // namespace pit28_tax_cpp

// Writes the base for each rate and their sum, unless the user has chosen to work out the art. 17
// figures alone. In that case the box becomes an entry field and only a missing value is reported.
void PodstawaArt17(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    // The S variant ignores the manual choice and always calculates.
    if (!s && TrybRecznyArt17(f)) {
        TrybRecznyPola(pBox);
        // The missing figure is reported only in a full check, and only when there is revenue or
        // an undeducted amount that a base would have to come from.
        if (pBox->GetIsCheckAllErrors() && pBox->GetEmpty() &&
            (NiePuste(f->PIT28_PrzychPoZwiekszIZmniejszArt17) ||
             NiePuste(f->PIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17)))
            pBox->AddErr(
                errHigh,
                Komunikat(QStringLiteral(
                    "Nie podano przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy "
                    "po odliczeniach i w poz. %s i/lub %s i/lub %s zaznaczono sposób obliczenia "
                    "\"samodzielnie\" - w takim przypadku trzeba samodzielnie obliczyć także tą kwotę.")),
                NumerySposobow(f));
        return;
    }
    // Makes the box a result again after a possible earlier manual mode, before the calculated sum
    // is written.
    pBox->SetIsResultField(true);
    std::optional<Currency> suma;
    for (const TStawka17& a : kStawki17) {
        if (s && a.Stawka == 20) continue;
        TPFKwotowe* p = f->*a.Podstawa;
        // The per-rate base is stored first and then read back for the sum, so RyczaltArt17 later
        // works from the same clamped figures.
        UstawNieujV(p, RoznicaV(f->*a.PoZmianach, {f->*a.Nieodliczone}));
        if (auto v = KwotaWlaczonegoNiePustego(p)) suma = suma.value_or(Currency()) + *v;
    }
    UstawLubOproznij(pBox, suma);
}

// For each rate this takes the lower of two amounts: five times the normal rate on the base, and
// 75% of the revenue. It follows the same manual switch as PodstawaArt17 and reads the bases that
// function writes.
void RyczaltArt17(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    if (!s && TrybRecznyArt17(f)) {
        TrybRecznyPola(pBox);
        // A missing manual lump sum matters only when there is a base, so an empty base raises no
        // error here.
        if (pBox->GetIsCheckAllErrors() && pBox->GetEmpty() && NiePuste(f->PIT28_PodstObliczRyczaltArt17))
            pBox->AddErr(
                errHigh,
                Komunikat(QStringLiteral(
                    "Nie podano ryczałtu od przychodów określonych przez organ podatkowy na podstawie "
                    "art. 17 ustawy i w poz. %s i/lub %s i/lub %s zaznaczono sposób obliczenia "
                    "\"samodzielnie\" - w takim przypadku trzeba samodzielnie obliczyć także tą kwotę.")),
                NumerySposobow(f));
        return;
    }
    pBox->SetIsResultField(true);
    // With no total base the total lump sum is empty and the per-rate figures are not worked out.
    if (!NiePuste(f->PIT28_PodstObliczRyczaltArt17)) {
        pBox->SetEmpty(true);
        return;
    }
    std::optional<Currency> suma;
    for (const TStawka17& a : kStawki17) {
        if (s && a.Stawka == 20) continue;
        TPFKwotowe* zPrzychodu = f->*a.RyczaltPrzychod;
        TPFKwotowe* karny = f->*a.RyczaltKarny;
        TPFKwotowe* r = f->*a.Ryczalt;
        // The ceiling is 75% of the revenue itself, before deductions, not of the base. Revenue of
        // 1000 gives 750.
        UstawLubOproznij(zPrzychodu, KwotaWlaczonegoNiePustego(f->*a.Przychod)
                                         ? std::optional<Currency>(Ulamek(
                                               WartoscWlaczonegoNiePustego(f->*a.Przychod), 75, 100, 100))
                                         : std::nullopt);
        // Five times the rate stays in per mille: the 17% row gives 850 and the 3% row gives 150.
        UstawLubOproznij(karny, KwotaWlaczonegoNiePustego(f->*a.Podstawa)
                                    ? std::optional<Currency>(RyczaltOdPodstawy(
                                          WartoscWlaczonegoNiePustego(f->*a.Podstawa), 5 * a.Stawka))
                                    : std::nullopt);
        // With revenue and base both 1000, the 17% row compares 850 with 750 and takes 750, while
        // the 3% row compares 150 with 750 and takes 150. On equal amounts the result is the same
        // either way.
        UstawLubOproznij(r, WartoscWlaczonegoNiePustego(karny) > WartoscWlaczonegoNiePustego(zPrzychodu)
                                ? KwotaWlaczonegoNiePustego(zPrzychodu)
                                : KwotaWlaczonegoNiePustego(karny));
        if (auto v = KwotaWlaczonegoNiePustego(r)) suma = suma.value_or(Currency()) + *v;
    }
    UstawLubOproznij(pBox, suma);
}

// Adds the lump sums of the separate rates and the art. 17 total. The box stays empty when none of
// them has a value, and RyczaltOdPrzychEwid relies on that to tell an untouched form from one with
// a zero lump sum.
void RyczaltRazem(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    std::optional<Currency> suma;
    for (const TLiniaRycz& l : kLinieRycz) {
        // Leaves out the 2% and rental rows in the S variant, as PrzychPoOdliczLacznie does.
        if (s && !l.WS) continue;
        if (auto v = KwotaWlaczonegoNiePustego(f->*l.Ryczalt)) suma = suma.value_or(Currency()) + *v;
    }
    if (auto v = KwotaWlaczonegoNiePustego(f->PIT28_RyczaltArt17)) suma = suma.value_or(Currency()) + *v;
    UstawLubOproznij(pBox, suma);
}

// Takes the PIT/O deductions off the lump sum. OdliczeniaRyczaltuPITO has already limited them to
// that sum, so the clamp matters only for amounts that did not come through it.
void RyczaltPoOdliczeniach(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    UstawNieujV(pBox,
                RoznicaV(f->PIT28_RyczaltOdPrzychodowEwidencjonowanych, {f->PIT28_OdliczeniaRyczaltuPITO}));
}

// An "of which" amount cannot exceed the whole. If it does, only a low-level error is added in a
// full check and the amount is left as entered. An empty whole reads as 0, so a positive part is
// then reported too.
void SprawdzWTymDoliczenie(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (f && pBox->GetIsCheckAllErrors() && NiePuste(pBox) &&
        WartoscWlaczonegoNiePustego(f->PIT28_DoliczeniaDoRyczaltu) < WartoscWlaczonegoNiePustego(pBox))
        pBox->AddErr(errLow,
                     Komunikat(QStringLiteral("Kwota \"w tym doliczenie wynikające ...\" jest większa od "
                                              "kwoty \"Doliczenia do ryczałtu\".")));
}

// ---------------------------------------------------------------- tax paid abroad

namespace pit28_tax_cpp {
// What must be non-zero before the limit is worked out: the foreign revenue, the total, the lump sum.
enum TStrazZagr { sF, sFiR, sR, sLF };
// The tax paid abroad on one rate's revenue: the box, its foreign revenue (one or two parts), the lump sum
// and the total revenue of the limit, the guard and the rate's words in the message.
struct TBlokZagr {
    // T is the tax the user entered. F1 and F2 add up to the foreign revenue, and F2 is null in
    // rows with a single source. L / R is the effective rate by which that revenue is multiplied
    // to get the limit.
    PKw T, F1, F2, L, R;
    TStrazZagr Straz;
    // Chooses the longer message about art. 17. Tekst in those rows is therefore just the rate,
    // while in the others it is a whole phrase.
    bool Art17;
    // The text holds Polish letters, so it must go through fromUtf8 before it is joined to a
    // QString.
    const char* Tekst;
    // TylkoPIT28 drops the row from the S variant before anything is checked. With both flags
    // false, as in the rental rows, the S variant still checks the row and adds its messages but
    // leaves the amount out of the total.
    bool TylkoPIT28, LiczonyWS;
};
// Order does not affect the sum, only the order in which notices are added. Here 14% and 12.5%
// stand out of rate order, and 17% comes before 15%.
const TBlokZagr kBlokiZagr[] = {
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych20, &TPIT28::PIT28_pp1PrzychRazem20Zagranica, nullptr,
     &TPIT28::PIT28_Ryczalt20, &TPIT28::PIT28_PrzychRazem20, sR, false, "objętych ryczałtem według stawki 2%",
     true, false},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych30, &TPIT28::PIT28_pp1PrzychRazem30Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem30Zagranica, &TPIT28::PIT28_Ryczalt30, &TPIT28::FPIT28_PrzychRazem30, sF,
     false, "objętych ryczałtem według stawki 3%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych55, &TPIT28::PIT28_pp1PrzychRazem55Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem55Zagranica, &TPIT28::PIT28_Ryczalt55, &TPIT28::PIT28_PrzychRazem55, sF,
     false, "objętych ryczałtem według stawki 5,5%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85, &TPIT28::PIT28_pp1PrzychRazemNajem85Zagranica,
     nullptr, &TPIT28::PIT28_Ryczalt85Najem, &TPIT28::PIT28_PrzychRazemNajem85, sFiR, false,
     "z najmu objętych ryczałtem według stawki 8,5%", false, false},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85, &TPIT28::PIT28_pp1PrzychRazemDGiSP85Zagranica,
     &TPIT28::PIT28_pp2PrzychRazemDGiSP85Zagranica, &TPIT28::PIT28_Ryczalt85DGiSP,
     &TPIT28::PIT28_PrzychRazemDGiSP85, sF, false, "z działalności objętych ryczałtem według stawki 8,5%",
     false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych100, &TPIT28::PIT28_pp1PrzychRazem100Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem100Zagranica, &TPIT28::PIT28_Ryczalt100, &TPIT28::PIT28_PrzychRazem100, sR,
     false, "objętych ryczałtem według stawki 10%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych120, &TPIT28::PIT28_pp1PrzychRazem120Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem120Zagranica, &TPIT28::PIT28_Ryczalt120, &TPIT28::PIT28_PrzychRazem120, sR,
     false, "objętych ryczałtem według stawki 12%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych140, &TPIT28::PIT28_pp1PrzychRazem140Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem140Zagranica, &TPIT28::PIT28_Ryczalt140, &TPIT28::PIT28_PrzychRazem140, sR,
     false, "objętych ryczałtem według stawki 14%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125, &TPIT28::PIT28_pp1PrzychRazemNajem125Zagranica,
     nullptr, &TPIT28::PIT28_Ryczalt125Najem, &TPIT28::PIT28_PrzychRazemNajem125, sFiR, false,
     "z najmu objętych ryczałtem według stawki 12,5%", false, false},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125, &TPIT28::PIT28_pp1PrzychRazemDGiSP125Zagranica,
     &TPIT28::PIT28_pp2PrzychRazemDGiSP125Zagranica, &TPIT28::PIT28_Ryczalt125DGiSP,
     &TPIT28::PIT28_PrzychRazemDGiSP125, sF, false, "z działalności objętych ryczałtem według stawki 12,5%",
     false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych170, &TPIT28::PIT28_pp1PrzychRazem170Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem170Zagranica, &TPIT28::PIT28_Ryczalt170, &TPIT28::PIT28_PrzychRazem170, sR,
     false, "objętych ryczałtem według stawki 17%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych150, &TPIT28::PIT28_pp1PrzychRazem150Zagranica,
     &TPIT28::PIT28_pp2PrzychRazem150Zagranica, &TPIT28::PIT28_Ryczalt150, &TPIT28::PIT28_PrzychRazem150, sR,
     false, "objętych ryczałtem według stawki 15%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17, &TPIT28::PIT28_pp1Przych20art17Zagranica,
     nullptr, &TPIT28::PIT28_Ryczalt20Art17, &TPIT28::PIT28_Przych20art17, sR, true, "2%", true, false},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych30art17, &TPIT28::PIT28_pp1Przych30art17SpZagranica,
     &TPIT28::PIT28_pp1Przych30art17InneZagranica, &TPIT28::PIT28_Ryczalt30Art17,
     &TPIT28::PIT28_Przych30art17, sLF, true, "3%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych55art17, &TPIT28::PIT28_pp1Przych55art17SpZagranica,
     &TPIT28::PIT28_pp1Przych55art17InneZagranica, &TPIT28::PIT28_Ryczalt55Art17,
     &TPIT28::PIT28_Przych55art17, sLF, true, "5,5%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych85art17, &TPIT28::PIT28_ppPrzych85art17DGSpZagranica,
     &TPIT28::PIT28_ppPrzych85art17DGInneZagranica, &TPIT28::PIT28_Ryczalt85Art17,
     &TPIT28::PIT28_Przych85art17, sLF, true, "8,5%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych100art17, &TPIT28::PIT28_pp1Przych100art17SpZagranica,
     &TPIT28::PIT28_pp1Przych100art17InneZagranica, &TPIT28::PIT28_Ryczalt100Art17,
     &TPIT28::PIT28_Przych100art17, sLF, true, "10%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych120art17, &TPIT28::PIT28_pp1Przych120art17SpZagranica,
     &TPIT28::PIT28_pp1Przych120art17InneZagranica, &TPIT28::PIT28_Ryczalt120Art17,
     &TPIT28::PIT28_Przych120art17, sLF, true, "12%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych125art17, &TPIT28::PIT28_pp1Przych125art17SpZagranica,
     &TPIT28::PIT28_pp1Przych125art17InneZagranica, &TPIT28::PIT28_Ryczalt125Art17,
     &TPIT28::PIT28_Przych125art17, sLF, true, "12,5%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych140art17, &TPIT28::PIT28_pp1Przych140art17SpZagranica,
     &TPIT28::PIT28_pp1Przych140art17InneZagranica, &TPIT28::PIT28_Ryczalt140Art17,
     &TPIT28::PIT28_Przych140art17, sLF, true, "14%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych170art17, &TPIT28::PIT28_pp1Przych170art17SpZagranica,
     &TPIT28::PIT28_pp1Przych170art17InneZagranica, &TPIT28::PIT28_Ryczalt170Art17,
     &TPIT28::PIT28_Przych170art17, sLF, true, "17%", false, true},
    {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych150art17, &TPIT28::PIT28_pp1Przych150art17SpZagranica,
     &TPIT28::PIT28_pp1Przych150art17InneZagranica, &TPIT28::PIT28_Ryczalt150Art17,
     &TPIT28::PIT28_Przych150art17, sLF, true, "15%", false, true},
};
} // namespace pit28_tax_cpp

// Limits the tax paid abroad separately for each rate and adds up what may be credited. Unused
// room under one rate's limit does not help another rate.
void PodatekZagranicaRazem(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool s = f->GetSTypeFormul();
    std::optional<Currency> suma;
    for (const TBlokZagr& b : kBlokiZagr) {
        if (s && b.TylkoPIT28) continue;
        TPFKwotowe* t = f->*b.T;
        // A rate with no foreign tax entered is passed over silently, even if it shows foreign
        // revenue.
        if (!NiePuste(t)) continue;
        bool pokazany = false;
        Currency fz;
        // The null test must come first because single-source rows have no F2. A box with an
        // entered zero counts as shown, so it avoids the error below.
        for (PKw p : {b.F1, b.F2})
            if (p && NiePuste(f->*p)) {
                pokazany = true;
                fz += WartoscWlaczonegoNiePustego(f->*p);
            }
        // Tax without the revenue it was paid on gives no limit, so the rate adds nothing to the
        // sum. The error itself appears only in a full check.
        if (!pokazany) {
            if (t->GetIsCheckAllErrors())
                t->AddErr(
                    errMid,
                    Komunikat(QStringLiteral("Nie wykazano kwoty przychodu uzyskanego za granicą, "
                                             "pomimo podania kwoty podatku (od przychodów ") +
                              (b.Art17 ? QStringLiteral("określonych przez organ podatkowy na podstawie "
                                                        "art. 17 ustawy objętych ryczałtem według stawki ")
                                       : QString()) +
                              QString::fromUtf8(b.Tekst) + QStringLiteral(").")));
            continue;
        }
        // The lump sum comes from the per-rate result boxes, so RyczaltStawki and RyczaltArt17
        // must have filled them first.
        const Currency l = WartoscWlaczonegoNiePustego(f->*b.L), r = WartoscWlaczonegoNiePustego(f->*b.R);
        bool straz = true;
        switch (b.Straz) {
        case sF:
            straz = fz != Currency();
            break;
        case sFiR:
            straz = fz != Currency() && r != Currency();
            break;
        case sR:
            straz = r != Currency(); // no division by a zero total
            break;
        case sLF:
            straz = l != Currency() && fz != Currency();
            break;
        }
        // A failed guard skips the rate without a message, and its tax is not credited.
        if (!straz) continue;
        // The limit is the part of the rate's lump sum that falls on the foreign revenue. Foreign
        // revenue of 1000, a lump sum of 300 and total revenue of 4000 give 75.00: tax of 60 is
        // credited in full, and tax of 90 is cut to 75 with a notice.
        const Currency m =
            RoundToDigitCurrEps(rtNearest, 0.01, fz.ToLongDouble() * l.ToLongDouble() / r.ToLongDouble());
        Currency c;
        if (WartoscWlaczonegoNiePustego(t) <= m) {
            c = RoundCurrToDigitEps(rtNearest, 0.01, WartoscWlaczonegoNiePustego(t));
        } else {
            c = m;
            // The notice is attached to the entered tax and names both the form item and this box.
            // The limit is formatted to two decimals here because the text takes it through %s.
            t->AddInfo(Komunikat(QStringLiteral("W poz. %s skorygowano kwotę z poz. %s do wysokości limitu "
                                                "wynikającego z przepisów (tj. do kwoty %s zł).")),
                       {f->PIT28_PodatekZaplaconyZaGranica->NumerPola(), t->NumerPola(),
                        CurrToStrF(m, ffNumber, 2, CalcFormatSettings())});
        }
        if (!s || b.LiczonyWS) suma = suma.value_or(Currency()) + c;
    }
    // If no rate added anything, suma is still empty and so is the box.
    UstawNieujV(pBox, suma);
}

// Copies the working total from PodatekZagranicaRazem to the form's own box and keeps emptiness.
// RyczaltOdPrzychEwid subtracts this copy.
void PodatekZagranica(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (f) UstawLubOproznij(pBox, KwotaWlaczonegoNiePustego(f->PIT28_ppPodatekZaplaconyZaGranica));
}

// ---------------------------------------------------------------- tax due and deductions from tax

namespace pit28_tax_cpp {
// The squares are numbered from 1 on the form and from 0 in the list of options. The texts of the
// messages use the form's numbers.
bool Kwadrat1(TPIT28* f) {
    return OpcjaWybrana(f->PIT28_CzyZwolnienie, 0);
}
bool Kwadrat2(TPIT28* f) {
    return OpcjaWybrana(f->PIT28_CzyZwolnienie, 1);
}
bool Kwadrat3(TPIT28* f) {
    return OpcjaWybrana(f->PIT28_CzyZwolnienie, 2);
}

// One rate's total revenue, the domestic and foreign exempt parts of it, and its tax base.
// KwotaNaleznegoZwolniona takes the exempt fraction from the first three and applies it to the
// base.
struct TStawkaZwolniona {
    PKw Razem, Polska, Zagranica, Podstawa;
    int Stawka;
};
// The 2% rate, rental revenue and art. 17 revenue have no row here. The foreign boxes are the same
// ones that kBlokiZagr reads as F2, so an amount entered there counts both as exempt and as
// foreign revenue.
const TStawkaZwolniona kStawkiZwolnione[] = {
    {&TPIT28::FPIT28_PrzychRazem30, &TPIT28::PIT28_pp2PrzychRazem30Polska,
     &TPIT28::PIT28_pp2PrzychRazem30Zagranica, &TPIT28::PIT28_PodstObliczRyczalt30, 30},
    {&TPIT28::PIT28_PrzychRazem55, &TPIT28::PIT28_pp2PrzychRazem55Polska,
     &TPIT28::PIT28_pp2PrzychRazem55Zagranica, &TPIT28::PIT28_PodstObliczRyczalt55, 55},
    {&TPIT28::PIT28_PrzychRazemDGiSP85, &TPIT28::PIT28_pp2PrzychRazemDGiSP85Polska,
     &TPIT28::PIT28_pp2PrzychRazemDGiSP85Zagranica, &TPIT28::PIT28_PodstObliczRyczalt85DGiSP, 85},
    {&TPIT28::PIT28_PrzychRazem100, &TPIT28::PIT28_pp2PrzychRazem100Polska,
     &TPIT28::PIT28_pp2PrzychRazem100Zagranica, &TPIT28::PIT28_PodstObliczRyczalt100, 100},
    {&TPIT28::PIT28_PrzychRazem120, &TPIT28::PIT28_pp2PrzychRazem120Polska,
     &TPIT28::PIT28_pp2PrzychRazem120Zagranica, &TPIT28::PIT28_PodstObliczRyczalt120, 120},
    {&TPIT28::PIT28_PrzychRazem140, &TPIT28::PIT28_pp2PrzychRazem140Polska,
     &TPIT28::PIT28_pp2PrzychRazem140Zagranica, &TPIT28::PIT28_PodstObliczRyczalt140, 140},
    {&TPIT28::PIT28_PrzychRazem170, &TPIT28::PIT28_pp2PrzychRazem170Polska,
     &TPIT28::PIT28_pp2PrzychRazem170Zagranica, &TPIT28::PIT28_PodstObliczRyczalt170, 170},
    {&TPIT28::PIT28_PrzychRazem150, &TPIT28::PIT28_pp2PrzychRazem150Polska,
     &TPIT28::PIT28_pp2PrzychRazem150Zagranica, &TPIT28::PIT28_PodstObliczRyczalt150, 150},
    {&TPIT28::PIT28_PrzychRazemDGiSP125, &TPIT28::PIT28_pp2PrzychRazemDGiSP125Polska,
     &TPIT28::PIT28_pp2PrzychRazemDGiSP125Zagranica, &TPIT28::PIT28_PodstObliczRyczalt125DGiSP, 125},
};
// Looks at whether a box is filled, not at its amount, so an entered zero counts as shown.
bool ZwolnionyPokazany(TPIT28* f) {
    for (const TStawkaZwolniona& z : kStawkiZwolnione)
        if (NiePuste(f->*z.Polska) || NiePuste(f->*z.Zagranica)) return true;
    return false;
}
// Empty and disabled advances add nothing, so the sum alone cannot tell "no advances entered" from
// "zeros entered". JakasZaliczka answers that question.
Currency SumaZaliczek(TPIT28* f) {
    Currency s;
    for (TPFKwotowe* z : Zaliczki(f))
        s += WartoscWlaczonegoNiePustego(z);
    return s;
}
// True as soon as one of the twelve boxes is filled, even with zero.
bool JakasZaliczka(TPIT28* f) {
    for (TPFKwotowe* z : Zaliczki(f))
        if (NiePuste(z)) return true;
    return false;
}
QString TekstW(TPIT28* f, TFormNode* pOstatni) {
    Q_UNUSED(pOstatni);
    return QStringLiteral("Zaznaczono kwadrat nr 1 w poz. %s - w tym przypadku nie wypełnia się części "
                          "zawierających poz. %s-%s i poz. %s-%s.");
}
// The order must follow the five %s in TekstW: the item with the squares, then the first and last
// item of each of the two ranges. pOstatni closes the second range and must not be null.
QVariantList ArgW(TPIT28* f, TPoleFormularza* pOstatni) {
    return {f->PIT28_CzyZwolnienie->NumerPola(), f->PIT28_SumaZaliczekWplaconych->NumerPola(),
            f->PIT28_Nadplata->NumerPola(), f->PIT28_Zaliczka01->NumerPola(), pOstatni->NumerPola()};
}
} // namespace pit28_tax_cpp

// The single list of the twelve advances, used for both the sum and the presence test, so the two
// cannot come to cover different boxes.
QList<TPFKwotowe*> Zaliczki(TPIT28* f) {
    return {f->PIT28_Zaliczka01, f->PIT28_Zaliczka02, f->PIT28_Zaliczka03, f->PIT28_Zaliczka04,
            f->PIT28_Zaliczka05, f->PIT28_Zaliczka06, f->PIT28_Zaliczka07, f->PIT28_Zaliczka08,
            f->PIT28_Zaliczka09, f->PIT28_Zaliczka10, f->PIT28_Zaliczka11, f->PIT28_Zaliczka12};
}

// Lump sum plus additions less the tax credited abroad. The box is empty only when all three are
// empty; otherwise a missing one counts as zero. 1000 + 200 - 1500 gives 0, not -300.
void RyczaltOdPrzychEwid(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    if (!NiePuste(f->PIT28_Ryczalt) && !NiePuste(f->PIT28_DoliczeniaDoRyczaltu) &&
        !NiePuste(f->PIT28_PodatekZaplaconyZaGranica)) {
        pBox->SetEmpty(true);
        return;
    }
    pBox->SetValue(ZeroGdyUjemna(WartoscWlaczonegoNiePustego(f->PIT28_Ryczalt) +
                                 WartoscWlaczonegoNiePustego(f->PIT28_DoliczeniaDoRyczaltu) -
                                 WartoscWlaczonegoNiePustego(f->PIT28_PodatekZaplaconyZaGranica)));
}

// Brings over the deductions from tax from the PIT/O annex and cuts them to the lump sum they are
// deducted from. RyczaltOdPrzychEwid must be worked out first, as it supplies that ceiling.
void OdliczeniaRyczaltuPITO(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    // Counting through the list makes the box follow annexes added or removed later.
    TPITO* pito = nullptr;
    // The list itself may be missing, hence the test in the loop condition. Only an enabled annex
    // with number 1 is taken, and the search ends at the first match, so further annexes are not
    // added up here.
    for (int i = 0; f->PIT28_RycoO && i < f->PIT28_RycoO->Count(); ++i) {
        auto* p = dynamic_cast<TPITO*>(f->PIT28_RycoO->GetItem(i));
        if (p && p->GetEnabled() && p->NrZalacznika() == 1) {
            pito = p;
            break;
        }
    }
    if (!pito) {
        pBox->SetEmpty(true);
        return;
    }
    const auto d = pito->RazemOdliczeniaOdPodatku(kdPod);
    TPFKwotowe* krok4 = f->PIT28_RyczaltOdPrzychodowEwidencjonowanych;
    // With deductions of 800 and a lump sum of 500 the box gets 500 and a notice. An empty lump
    // sum counts as 0, which cuts the whole deduction.
    if (d && WartoscWlaczonegoNiePustego(krok4) < *d) {
        UstawLubOproznij(pBox, KwotaWlaczonegoNiePustego(krok4).value_or(Currency()));
        pBox->AddInfo(
            Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty ryczałtu z poz. %s.")),
            {pBox->NumerPola(), krok4->NumerPola()});
    } else {
        // When the annex gives no amount, d is empty and so is the box.
        UstawLubOproznij(pBox, d);
    }
}

// Limits the housing deduction to the lump sum left after the PIT/O deductions. The amount before
// the limit stays in its own box, because UlgiMieszkNaLataNast needs it.
void OdliczMieszkPoLimicie(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || f->GetSTypeFormul()) return;
    TPFKwotowe* przed = f->PIT28_OdliczMieszkOdPodPrzedLimitem;
    if (!NiePuste(przed)) {
        pBox->SetEmpty(true);
        return;
    }
    pBox->SetValue(std::min(WartoscWlaczonegoNiePustego(przed),
                            WartoscWlaczonegoNiePustego(f->PIT28_RyczaltPoOdliczeniach)));
}

// The part of the housing deduction that did not fit, carried to later years. With 900 before the
// limit and a lump sum of 650, 650 is deducted and 250 appears here. If everything fitted, the box
// is empty and not 0.
void UlgiMieszkNaLataNast(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || f->GetSTypeFormul()) return;
    TPFKwotowe* przed = f->PIT28_OdliczMieszkOdPodPrzedLimitem;
    const Currency r =
        WartoscWlaczonegoNiePustego(przed) - WartoscWlaczonegoNiePustego(f->PIT28_OdliczMieszkOdPodPoLimicie);
    if (NiePuste(przed) && r > Currency())
        pBox->SetValue(r);
    else
        pBox->SetEmpty(true);
}

// Only the full form has the housing deduction; in the S variant the lump sum after deductions is
// the tax due as it stands. DoZaplatyLubNadplata starts from this box.
void KwotaNaleznegoRyczaltu(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    if (f->GetSTypeFormul())
        UstawLubOproznij(pBox, KwotaWlaczonegoNiePustego(f->PIT28_RyczaltPoOdliczeniach));
    else
        UstawNieujV(pBox, RoznicaV(f->PIT28_RyczaltPoOdliczeniach, {f->PIT28_OdliczMieszkOdPodPoLimicie}));
}

// Works out how much of the tax due falls on exempt revenue. Depending on the squares and the
// PIT/WZR annexes, the box is an empty result, an entry field for the user, or a calculated
// figure, and each path sets the result flag to match.
void KwotaNaleznegoZwolniona(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || f->GetSTypeFormul()) return;
    if (!ZwolnionyPokazany(f)) {
        pBox->SetIsResultField(true);
        pBox->SetEmpty(true);
        return;
    }
    if (Kwadrat2(f) && f->PITWZRy && f->PITWZRy->CountEnabled() > 0) {
        // The calculated value is cleared only on the change from result to entry. On later runs
        // the flag is already off, so what the user typed is kept.
        if (pBox->GetIsResultField()) {
            pBox->SetEmpty(true);
            pBox->SetIsResultField(false);
        }
        // This error is not limited to a full check, so it appears as soon as the box is left
        // empty in this mode.
        if (pBox->GetEmpty())
            pBox->AddErr(
                errHigh,
                Komunikat(QStringLiteral(
                    "Nie podano kwoty \"W tym kwota należnego ryczałtu OBJĘTEGO ZWOLNIENIEM na podst. "
                    "art. 21 ust. 6-13 ustawy\" - w przypadku zaznaczenia w poz. %s kwadratu nr 2 i "
                    "dołączenia PIT/WZR należy samodzielnie obliczyć tę kwotę.")),
                {f->PIT28_CzyZwolnienie->NumerPola()});
        return;
    }
    pBox->SetIsResultField(true);
    Currency e;
    for (const TStawkaZwolniona& z : kStawkiZwolnione) {
        TPFKwotowe* razem = f->*z.Razem;
        // Rates with no exempt revenue shown are left out, and so are those whose total is zero or
        // less, since that total is the divisor below.
        if (!(NiePuste(f->*z.Polska) || NiePuste(f->*z.Zagranica)) ||
            WartoscWlaczonegoNiePustego(razem) <= Currency())
            continue;
        const Currency zw =
            WartoscWlaczonegoNiePustego(f->*z.Polska) + WartoscWlaczonegoNiePustego(f->*z.Zagranica);
        // The base is split in proportion to revenue and rounded to a whole amount. With 4000
        // exempt out of 10000 and a base of 9000 the exempt base is 3600, and at 8.5% it adds 306.
        const Currency podstawa =
            RoundToDigitCurrEps(rtNearest, 1,
                                zw.ToLongDouble() / WartoscWlaczonegoNiePustego(razem).ToLongDouble() *
                                    WartoscWlaczonegoNiePustego(f->*z.Podstawa).ToLongDouble());
        e += RyczaltOdPodstawy(podstawa, z.Stawka);
    }
    const Currency ryczalt = WartoscWlaczonegoNiePustego(f->PIT28_Ryczalt);
    long double q = 0;
    // The exempt part of the lump sum as a fraction with two decimals: 250 of 1000 gives 0.25.
    // With no lump sum q stays 0, which also avoids dividing by zero.
    if (ryczalt > Currency())
        q = RoundToDigitCurrEps(rtNearest, 0.01, e.ToLongDouble() / ryczalt.ToLongDouble()).ToLongDouble();
    // When nothing was added to or taken from the lump sum after it was calculated, the exempt tax
    // can be used directly. Otherwise those changes have to be shared out, so the fraction q is
    // applied to the final tax due: 0.25 of 800 gives 200.
    const bool bezInnych = WartoscWlaczonegoNiePustego(f->PIT28_OdliczMieszkOdPodPoLimicie) <= Currency() &&
                           WartoscWlaczonegoNiePustego(f->PIT28_DoliczeniaDoRyczaltu) <= Currency() &&
                           WartoscWlaczonegoNiePustego(f->PIT28_OdliczeniaRyczaltuPITO) <= Currency() &&
                           WartoscWlaczonegoNiePustego(f->PIT28_PodatekZaplaconyZaGranica) <= Currency();
    if (bezInnych)
        pBox->SetValue(RoundCurrToDigitEps(rtNearest, 1, e));
    else
        pBox->SetValue(RoundToDigitCurrEps(
            1, 1, WartoscWlaczonegoNiePustego(f->PIT28_KwotaNaleznegoRyczaltu).ToLongDouble() * q));
}

// A part cannot exceed the whole, and the user may have typed this figure by hand. Equal amounts
// pass. The check does not wait for a full check of the form.
void SprawdzKwoteNaleznegoZwolniona(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (f && !f->GetSTypeFormul() &&
        WartoscWlaczonegoNiePustego(f->PIT28_KwotaNaleznegoRyczaltu) < WartoscWlaczonegoNiePustego(pBox))
        pBox->AddErr(errHigh,
                     Komunikat(QStringLiteral("\"W tym kwota należnego ryczałtu OBJĘTEGO ZWOLNIENIEM na "
                                              "podst. art. 21 ust. 6-13 ustawy\" nie może być wyższa od "
                                              "kwoty należnego ryczałtu.")));
}

// Checks the choice of squares against the data in three cases: square 2 without square 1, neither
// of them, and square 1. Only the first and the last go on to the checks at the end, because the
// middle branch returns in each of its paths.
void SprawdzCzyZwolnienie(TPFEnum* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || f->GetSTypeFormul()) return;
    const bool all = pBox->GetIsCheckAllErrors();
    if (!Kwadrat1(f) && Kwadrat2(f)) {
        if (all && !ZwolnionyPokazany(f))
            pBox->AddErr(errMid,
                         Komunikat(QStringLiteral(
                             "Zaznaczono kwadrat nr 2 w poz. %s. Aby program mógł wyliczyć kwotę ryczałtu do "
                             "zapłaty / nadpłaty należy wykazać kwotę przychodu zwolnionego we właściwych "
                             "podpolach części zawierającej poz. %s-%s.")),
                         {pBox->NumerPola(), f->PIT28_PrzychDG30->NumerPola(),
                          f->PIT28_UdzialProcentowyPrzych170art17->NumerPola()});
    } else if (!Kwadrat1(f)) {
        // Square 3 settles the choice, so the search for a missing answer below is not needed.
        // Exempt revenue shown alongside it gets only a low-level error.
        if (Kwadrat3(f)) {
            if (all && ZwolnionyPokazany(f))
                pBox->AddErr(
                    errLow,
                    Komunikat(QStringLiteral("Wykazano kwotę przychodu zwolnionego w części zawierającej "
                                             "poz. %s-%s i zaznaczono kwadrat nr 3 w poz. %s.")),
                    {f->PIT28_PrzychDG30->NumerPola(), f->PIT28_UdzialProcentowyPrzych170art17->NumerPola(),
                     pBox->NumerPola()});
            return;
        }
        const Currency zw152 = WartoscWlaczonegoNiePustego(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152) +
                               WartoscWlaczonegoNiePustego(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153) +
                               WartoscWlaczonegoNiePustego(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154);
        // m says whether some square has to be ticked. Advances above zero always require it.
        // Without them, a form that shows only exempt revenue under pkt 152-154 does not, and
        // otherwise a filled revenue box is enough.
        bool m = false;
        if (SumaZaliczek(f) > Currency())
            m = true;
        else if (!NiePuste(f->PIT28_RazemOgolemPrzychody) && !NiePuste(f->PIT28_Art17PrzychodyOgolem) &&
                 zw152 > Currency())
            m = false;
        else
            m = NiePuste(f->PIT28_RazemOgolemPrzychody) || NiePuste(f->PIT28_Art17PrzychodyOgolem) ||
                NiePuste(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152) ||
                NiePuste(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153) ||
                NiePuste(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154);
        if (m)
            pBox->GetItems(0)->AddErr(
                errMid, Komunikat(QStringLiteral("Nie zaznaczono żadnego z kwadratów w poz. %s.")),
                {pBox->NumerPola()});
        return;
    }
    if (!all) return;
    // Reached only with square 1 or 2 ticked. The year and the amount below belong to repaying an
    // earlier exemption, so each of them is questioned when filled together with those squares.
    if (NiePuste(f->PIT28_RokZaciagnieciaKredytuPodatkowego))
        pBox->AddErr(
            errLow,
            Komunikat(QStringLiteral(
                "Podano rok zwolnienia w poz. %s i jednocześnie w poz. %s zaznaczono kwadrat nr 1 lub 2. "
                "Zwolnienie z art. 21 ust. 6-13 ustawy przysługuje podatnikowi rozpoczynającemu "
                "pozarolniczą działalność gospodarczą.")),
            {f->PIT28_RokZaciagnieciaKredytuPodatkowego->NumerPola(), pBox->NumerPola()});
    if (NiePuste(f->PIT28_KwotaSplatyKredytuPodatkowego))
        pBox->AddErr(errLow,
                     Komunikat(QStringLiteral(
                         "Podano kwotę 20%% należnego ryczałtu w poz. %s i jednocześnie w poz. %s zaznaczono "
                         "kwadrat nr 1 lub 2. Zwolnienie z art. 21 ust. 6-13 ustawy przysługuje podatnikowi "
                         "rozpoczynającemu pozarolniczą działalność gospodarczą.")),
                     {f->PIT28_KwotaSplatyKredytuPodatkowego->NumerPola(), pBox->NumerPola()});
}

namespace pit28_tax_cpp {
// The repayment fields matter in the S variant, which does not look at the squares, and on the
// full form only with square 3.
bool SprawdzacSplate(TPIT28* f, TPoleFormularza* pBox) {
    return pBox->GetIsCheckAllErrors() && (f->GetSTypeFormul() || Kwadrat3(f));
}
} // namespace pit28_tax_cpp

// Works as a pair with SprawdzKwoteSplaty: each field reports its own absence when the other one
// is filled. With both empty neither says anything.
void SprawdzRokKredytu(TPoleFormularza* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || !SprawdzacSplate(f, pBox)) return;
    if (!NiePuste(pBox)) {
        if (NiePuste(f->PIT28_KwotaSplatyKredytuPodatkowego))
            pBox->AddErr(errLow,
                         Komunikat(QStringLiteral(
                             "Nie podano roku objętego zwolnieniem pomimo podania kwoty w poz. %s.")),
                         {f->PIT28_KwotaSplatyKredytuPodatkowego->NumerPola()});
        return;
    }
    const int rok = f->PIT28_RokZaciagnieciaKredytuPodatkowego->GetValue();
    // The permitted years are the five before 2022, both ends included, so 2017 and 2021 pass
    // while 2016 and 2022 are reported.
    if (rok < 2017 || rok > 2021)
        pBox->AddErr(errLow,
                     Komunikat(QStringLiteral("Zwolnienie, o którym mowa w art. 21 ust. 6-13 ustawy, można "
                                              "doliczać przez 5 lat następujących bezpośrednio po roku, w "
                                              "którym korzystano ze zwolnienia.")));
}

// The other half of the pair: the error lands on the empty amount and names the item with the
// year. An entered amount is not compared with anything.
void SprawdzKwoteSplaty(TPoleFormularza* pBox) {
    TPIT28* f = F28(pBox);
    if (!f || !SprawdzacSplate(f, pBox)) return;
    if (!NiePuste(pBox) && NiePuste(f->PIT28_RokZaciagnieciaKredytuPodatkowego))
        pBox->AddErr(
            errLow,
            Komunikat(QStringLiteral("Nie podano kwoty 20%% należnego ryczałtu wykazanego w zeznaniu "
                                     "składanym za rok podatkowy objęty zwolnieniem pomimo podania roku "
                                     "w poz. %s.")),
            {f->PIT28_RokZaciagnieciaKredytuPodatkowego->NumerPola()});
}

// ---------------------------------------------------------------- advances, payable, overpaid

void SumaZaliczekWplaconych(TPFKwotowe* pBox) {
    // Depending on the yes/no question, the box is either the sum of the twelve advances or an
    // entry field. The result flag is switched on each path so that the user can type only when
    // the sum is not carried over.
    TPIT28* f = F28(pBox);
    if (!f) return;
    auto* pyt =
        dynamic_cast<UPITClasses::TPoleLogiczneTakNie*>(f->PIT28_SumaZaliczekWplaconych_DodatkDzialan);
    const bool tak = pyt && pyt->Tak->GetValue();
    if (tak) {
        pBox->SetIsResultField(true);
        // With "yes" and no advances entered the box shows 0, because SumaZaliczek starts from
        // zero.
        pBox->SetValue(SumaZaliczek(f));
        if (pBox->GetIsCheckAllErrors())
            pBox->AddInfo(
                Komunikat(QStringLiteral("Przeniesiono sumę kwot z poz. %s-%s do poz. %s.")),
                {f->PIT28_Zaliczka01->NumerPola(), f->PIT28_Zaliczka12->NumerPola(), pBox->NumerPola()});
        return;
    }
    // Clears the carried-over sum when the answer changes from "yes". Both tests are needed: once
    // the flag is off, a total typed by the user must not be erased.
    if (pBox->GetIsResultField() && pBox->GetLastUpdateBy() == lubCalculations) pBox->SetEmpty(true);
    pBox->SetIsResultField(false);
}

// Reacts to the question itself and only releases the total for entry. Nothing happens on "yes",
// since SumaZaliczekWplaconych then does the summing. A sum left by the calculation is cleared, a
// typed one stays.
void PytanieZaliczek(TPFEnum* pBox) {
    TPIT28* f = F28(pBox);
    auto* pyt = dynamic_cast<UPITClasses::TPoleLogiczneTakNie*>(pBox);
    if (!f || !pyt || pyt->Tak->GetValue()) return;
    TPFKwotowe* suma = f->PIT28_SumaZaliczekWplaconych;
    if (suma->GetLastUpdateBy() == lubCalculations && !suma->GetEmpty()) suma->SetEmpty(true);
    suma->SetIsResultField(false);
}

// One formula serves both boxes with the sign turned round, and the clamp leaves at most one of
// them above zero. With tax due of 1000, a repayment of 50 and advances of 900, 150 is payable and
// the overpayment is 0.
void DoZaplatyLubNadplata(TPFKwotowe* pBox, bool pNadplata) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const Currency n = WartoscWlaczonegoNiePustego(f->PIT28_KwotaNaleznegoRyczaltu),
                   x = WartoscWlaczonegoNiePustego(f->PIT28_ppKwotaNaleznegoRyczaltu),
                   r = WartoscWlaczonegoNiePustego(f->PIT28_KwotaSplatyKredytuPodatkowego),
                   s = WartoscWlaczonegoNiePustego(f->PIT28_SumaZaliczekWplaconych);
    const bool sv = f->GetSTypeFormul();
    if (!sv && Kwadrat1(f)) {
        pBox->SetEmpty(true);
        if (!pBox->GetEmpty())
            pBox->AddErr(errLow, Komunikat(TekstW(f, nullptr)), ArgW(f, f->PIT28_Zaliczka12));
        return;
    }
    if (!sv && Kwadrat2(f)) {
        // With square 2 the result depends on the exempt revenue, so without it the box stays
        // empty. SprawdzCzyZwolnienie tells the user what is missing.
        if (!ZwolnionyPokazany(f)) {
            pBox->SetEmpty(true);
            return;
        }
        // The exempt tax lowers what is due. With 1000 due, 400 of it exempt and advances of 900,
        // the payable amount is 0 and the overpayment is 300. The repayment r does not enter here.
        pBox->SetValue(ZeroGdyUjemna(pNadplata ? s + x - n : n - x - s));
        return;
    }
    pBox->SetValue(ZeroGdyUjemna(pNadplata ? s - (n + r) : n + r - s));
}

// Serves each of the twelve boxes. A filled advance is questioned when square 1 is ticked, and the
// December box also reports that no advances were entered at all.
void SprawdzZaliczke(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool sv = f->GetSTypeFormul();
    const bool grudzien = pBox == f->PIT28_Zaliczka12;
    if (!sv && Kwadrat1(f) && NiePuste(pBox)) {
        pBox->AddErr(errLow, Komunikat(TekstW(f, pBox)), ArgW(f, grudzien ? pBox : f->PIT28_Zaliczka12));
        return;
    }
    // Only the December box goes further, so the missing advances are reported once and not twelve
    // times.
    if (!grudzien || NiePuste(pBox) || !pBox->GetIsCheckAllErrors()) return;
    // One filled advance is enough to drop the error, and without positive total revenue no
    // advances are expected.
    if (JakasZaliczka(f) || WartoscWlaczonegoNiePustego(f->PIT28_RazemOgolemPrzychody) <= Currency()) return;
    const QVariantList arg = {f->PIT28_Zaliczka01->NumerPola(), pBox->NumerPola()};
    // The wording depends on the square: with 2 only the advances on the non-exempt part are asked
    // for. On the full form with neither 2 nor 3 ticked nothing is added here.
    if (!sv && Kwadrat2(f))
        pBox->AddErr(
            errHigh,
            Komunikat(QStringLiteral("W części zawierającej poz. %s-%s nie wpisano kwot zaliczek od części "
                                     "niezwolnionej.")),
            arg);
    else if (sv || Kwadrat3(f))
        pBox->AddErr(errHigh,
                     Komunikat(QStringLiteral("W części zawierającej poz. %s-%s nie wpisano kwot zaliczek.")),
                     arg);
}

// Compares the total with the advances above it. With square 1 a filled total is questioned and
// nothing else is checked; otherwise a missing total is reported when some advance is filled.
void SprawdzSumeZaliczek(TPFKwotowe* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool sv = f->GetSTypeFormul();
    if (!sv && Kwadrat1(f)) {
        if (NiePuste(pBox)) pBox->AddErr(errLow, Komunikat(TekstW(f, pBox)), ArgW(f, f->PIT28_Zaliczka12));
        return;
    }
    auto* pyt =
        dynamic_cast<UPITClasses::TPoleLogiczneTakNie*>(f->PIT28_SumaZaliczekWplaconych_DodatkDzialan);
    // On the full form the error applies only when the user answered "no" to carrying the sum
    // over, because with "yes" the program fills the total itself.
    const bool warunek = sv ? true : ((Kwadrat2(f) || Kwadrat3(f)) && pyt && pyt->Nie->GetValue());
    if (pBox->GetIsCheckAllErrors() && !NiePuste(pBox) && JakasZaliczka(f) && warunek)
        pBox->AddErr(errHigh,
                     Komunikat(QStringLiteral("Nie wpisano kwoty wpłaconego ryczałtu za miesiące od stycznia "
                                              "do grudnia roku podatkowego lub za I, II, III i IV kwartał "
                                              "roku podatkowego.")));
}

// Asks for an answer to the carry-over question once some advance is filled. With square 1 the
// logic is reversed: an answer that was given is questioned, since that part is not to be filled
// in.
void SprawdzPytanieZaliczek(TPFEnum* pBox) {
    TPIT28* f = F28(pBox);
    if (!f) return;
    const bool sv = f->GetSTypeFormul();
    if (!sv && Kwadrat1(f)) {
        if (NiePuste(pBox)) pBox->AddErr(errLow, Komunikat(TekstW(f, pBox)), ArgW(f, f->PIT28_Zaliczka12));
        return;
    }
    if (pBox->GetIsCheckAllErrors() && !NiePuste(pBox) && JakasZaliczka(f) &&
        (sv || Kwadrat2(f) || Kwadrat3(f)))
        pBox->AddErr(errLow, Komunikat(QStringLiteral("Nie zaznaczono żadnego z kwadratów w poz. %s.")),
                     {pBox->NumerPola()});
}

// Tells the user why a figure taken from PIT/O is missing: either no annex is attached or its
// items are not filled in. A missing form counts as no annex. The new TError is not kept here, so
// it passes to whoever receives the pointer.
TError* KomunikatPITO(TPoleFormularza* pBox) {
    TPIT28* f = F28(pBox);
    const bool brak = !f || f->ZalacznikiPITO().isEmpty();
    return new TError(
        errHigh,
        Komunikat(
            brak
                ? QStringLiteral("Nie załączono załącznika(-ów) PIT/O. Do poz. %s zostanie przeniesiona "
                                 "kwota z załącznika PIT/O - proszę załączyć PIT/O i wypełnić na nim "
                                 "odpowiednie pozycje.")
                : QStringLiteral("Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/O. Proszę "
                                 "wypełnić odpowiednie pozycje w załączniku(-ach) PIT/O.")),
        {pBox->NumerPola()});
}

} // namespace Ex2022::uPIT28

namespace Ex2022::uPIT28 {

// ---------------------------------------------------------------- the shared blocks' view of PIT-28

QString TPolitykaPIT28::Imie(TFormNode* n) {
    // Each step may be missing: the form, its identification block, or a first-name field of the
    // text type. Any gap gives an empty string.
    TPIT28* f = F28(n);
    auto* d = f ? f->DaneIdentyfikacyjneIAdres : nullptr;
    auto* t = d ? dynamic_cast<TPFTekst*>(d->PierwszeImie) : nullptr;
    return t ? t->GetValue() : QString();
}
QString TPolitykaPIT28::Nazwisko(TFormNode* n) {
    TPIT28* f = F28(n);
    auto* d = f ? f->DaneIdentyfikacyjneIAdres : nullptr;
    auto* t = d ? dynamic_cast<TPFTekst*>(d->Nazwisko) : nullptr;
    return t ? t->GetValue() : QString();
}
// 0 means that the year is unknown, so callers must test for it before working out an age.
int TPolitykaPIT28::RokUrodzenia(TFormNode* n) {
    TPIT28* f = F28(n);
    auto* d = f ? f->DaneIdentyfikacyjneIAdres : nullptr;
    if (!d || !NiePuste(d->DataUrodzenia)) return 0;
    return d->DataUrodzenia->GetDate().year();
}
// Gives the most that may be deducted and the notice to show when the amount is cut. f is used
// without a test, so n must belong to a PIT-28. Both variants return a value, and arg leaves out
// the number for the first %s, the corrected item.
std::optional<Currency> TPolitykaPIT28::LimitDochodowy(TFormNode* n, TUserMsg& m, QVariantList& arg) {
    TPIT28* f = F28(n);
    if (!f->GetSTypeFormul()) {
        m = Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości przychodów z pozarolniczej "
                                     "działalności gospodarczej pomniejszonych o kwotę z poz. %s."));
        arg = {f->PIT28_SkladkUbezpZdrowotnArt11Ust1a->NumerPola()};
        // The health contributions take their part of the business revenue first. With revenue of
        // 50000 and contributions of 3000 the limit is 47000. SkladkaZdrowotna has already capped
        // the contributions at that revenue.
        return WartoscWlaczonegoNiePustego(f->PIT28_OgolKwPrzychDG) -
               WartoscWlaczonegoNiePustego(f->PIT28_SkladkUbezpZdrowotnArt11Ust1a);
    }
    m = Komunikat(
        QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s pomniejszonej "
                       "o kwoty z poz. %s, %s i %s."));
    // These numbers fill the second and later %s: the two revenue items that are added, then the
    // three that are subtracted, in the order of the formula below.
    arg = {f->PIT28_RazemOgolemPrzychody->NumerPola(), f->PIT28_Art17PrzychodyOgolem->NumerPola(),
           f->PIT28_StratyZLatUbieglych->NumerPola(), f->PIT28_StratyZLatUbieglychZmarPrzeds->NumerPola(),
           f->PIT28_OdliczeniaPITOprzychodu->NumerPola()};
    // The S variant starts from all revenue and takes off past losses and the PIT/O deductions:
    // 100000 + 20000 - (30000 + 0 + 5000) gives 85000.
    return WartoscWlaczonegoNiePustego(f->PIT28_RazemOgolemPrzychody) +
           WartoscWlaczonegoNiePustego(f->PIT28_Art17PrzychodyOgolem) -
           (WartoscWlaczonegoNiePustego(f->PIT28_StratyZLatUbieglych) +
            WartoscWlaczonegoNiePustego(f->PIT28_StratyZLatUbieglychZmarPrzeds) +
            WartoscWlaczonegoNiePustego(f->PIT28_OdliczeniaPITOprzychodu));
}

} // namespace Ex2022::uPIT28
