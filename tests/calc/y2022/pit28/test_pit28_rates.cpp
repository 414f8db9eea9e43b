#include "pit28_fixture.h"

#include <cmath>

namespace test_pit28_rates {

using namespace pit28_test;
using PKw = TPFKwotowe* TPIT28::*;

// The lump-sum rates of the lump-sum act (art. 12), line by line: revenue typed into its source, the base
// rounded to whole złoty half away from zero, the lump sum base × rate in grosze with half a grosz rounded
// up. The revenue 12 344,50 zł gives the base 12 345 zł, on which 5,5 %, 8,5 % and 12,5 % end on half a
// grosz. In the S variant the 2 % line and the rental lines are not calculated.
struct TStawka {
    const char* Linia;
    PKw Przychod, Podstawa, Ryczalt;
    double RyczaltZl;
    bool WS;
};
const TStawka kStawki[] = {
    {"2%", &TPIT28::PIT28_pp1PrzychSprzedProdRosliZwierz20Polska, &TPIT28::PIT28_PodstObliczRyczalt20,
     &TPIT28::PIT28_Ryczalt20, 246.90, false},
    {"3%", &TPIT28::PIT28_pp1PrzychDG30Polska, &TPIT28::PIT28_PodstObliczRyczalt30, &TPIT28::PIT28_Ryczalt30,
     370.35, true},
    {"5,5%", &TPIT28::PIT28_pp1PrzychDG55Polska, &TPIT28::PIT28_PodstObliczRyczalt55,
     &TPIT28::PIT28_Ryczalt55, 678.98, true},
    {"8,5% business", &TPIT28::PIT28_pp1PrzychDG85Polska, &TPIT28::PIT28_PodstObliczRyczalt85DGiSP,
     &TPIT28::PIT28_Ryczalt85DGiSP, 1049.33, true},
    {"8,5% rental", &TPIT28::PIT28_pp1PrzychNajem85Polska, &TPIT28::PIT28_PodstObliczRyczalt85Najem,
     &TPIT28::PIT28_Ryczalt85Najem, 1049.33, false},
    {"10%", &TPIT28::PIT28_pp1PrzychDG100Polska, &TPIT28::PIT28_PodstObliczRyczalt100,
     &TPIT28::PIT28_Ryczalt100, 1234.50, true},
    {"12%", &TPIT28::PIT28_pp1PrzychDG120Polska, &TPIT28::PIT28_PodstObliczRyczalt120,
     &TPIT28::PIT28_Ryczalt120, 1481.40, true},
    {"12,5% business", &TPIT28::PIT28_pp1PrzychDG125Polska, &TPIT28::PIT28_PodstObliczRyczalt125DGiSP,
     &TPIT28::PIT28_Ryczalt125DGiSP, 1543.13, true},
    {"12,5% rental", &TPIT28::PIT28_pp1PrzychNajem125Polska, &TPIT28::PIT28_PodstObliczRyczalt125Najem,
     &TPIT28::PIT28_Ryczalt125Najem, 1543.13, false},
    {"14%", &TPIT28::PIT28_pp1PrzychDG140Polska, &TPIT28::PIT28_PodstObliczRyczalt140,
     &TPIT28::PIT28_Ryczalt140, 1728.30, true},
    {"15%", &TPIT28::PIT28_pp1PrzychDG150Polska, &TPIT28::PIT28_PodstObliczRyczalt150,
     &TPIT28::PIT28_Ryczalt150, 1851.75, true},
    {"17%", &TPIT28::PIT28_pp1PrzychDG170Polska, &TPIT28::PIT28_PodstObliczRyczalt170,
     &TPIT28::PIT28_Ryczalt170, 2098.65, true},
};

TEST_F(PIT28Test, EveryRateLineTaxesItsRevenueAtTheStatutoryRate) {
    for (const bool s : {false, true}) {
        for (const TStawka& r : kStawki) {
            SCOPED_TRACE(std::string(r.Linia) + (s ? " (S)" : ""));
            TZestawFormularzy* z = Zestaw();
            TPIT28* f = PIT28(z);
            NaS(f, s);
            Wpisz(f->*r.Przychod, 12344.50);
            PrzeliczBezSprawdzaniaWszystkiego(z);
            if (s && !r.WS) {
                EXPECT_TRUE((f->*r.Podstawa)->GetEmpty());
                EXPECT_TRUE((f->*r.Ryczalt)->GetEmpty());
                continue;
            }
            EXPECT_EQ((f->*r.Podstawa)->GetValue(), Zl(12345));
            EXPECT_EQ((f->*r.Ryczalt)->GetValue(), Zl(r.RyczaltZl));
        }
    }
}

} // namespace test_pit28_rates
