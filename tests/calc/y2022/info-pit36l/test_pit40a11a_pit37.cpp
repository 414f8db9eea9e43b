// A PIT-37 reads the real PIT-40A/11A forms of its person.
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "info_fixture_8c.h"

#include "calc/framework/box_sums.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pit36-37/taxbase_tax.h"
#include "kit/calc_test_kit.h"

namespace test_pit40a11a_pit37 {

using namespace info8c_test;
using Ex2022::uPIT40A11A::TPIT40A11A;

namespace {

// Puts several information forms next to one return, so that the tests see which forms feed which
// row of the return's sums.
class PIT40A11AOnPit37 : public InfoSuite {
protected:
    static void SetUpTestSuite() {
        // The return reads the person's information forms through the real person aggregate.
        RejestrujRokDlaSuity();
    }
    // Adds a form for the given person and ticks the heading opposite to the wanted kind: pPIT40A
    // strikes out PIT-11A. It does not recalculate, so the caller must do so before reading the
    // return.
    TPIT40A11A* Forma(TZestawFormularzy* z, TKogoDane k, bool pPIT40A, double pZasilek, double pZwrot) {
        auto* f = Dodaj<TPIT40A11A>(z, "TPIT40A11A", k);
        (pPIT40A ? f->PIT40A11A_SkresleniePIT11A : f->PIT40A11A_SkresleniePIT40A)->SetValue(true);
        f->PrzychodZasilekPieniezny->SetValue(Zl(pZasilek));
        f->ZwrotSkladkaZdrowotna->SetValue(Zl(pZwrot));
        return f;
    }
    // Finds a row of a box's sum by its description. The result is an invalid QVariant when there
    // is no such row, which a test can use to prove absence.
    static QVariant Pozycja(TPFKwotowe* p, const char* pOpis) {
        return p->Sumator()->SumCalculatedByDescription(QString::fromLatin1(pOpis));
    }
};

TEST_F(PIT40A11AOnPit37, OtherSourcesRowAndTaxAdditions) {
    TZestawFormularzy* z = Zestaw();
    auto* r = Dodaj<TPITSkala>(z, "TPITSkala");
    ASSERT_NE(r, nullptr);
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Forma(z, kdPod, false, 1234.56, 20); // PIT-11A
    Forma(z, kdPod, false, 100, 0.5);    // PIT-11A
    Forma(z, kdPod, true, 999, 70);      // PIT-40A: its cash benefits are no "Dane z PIT-11A"
    TPIT40A11A* obie = Forma(z, kdPod, true, 5, 5);
    // The locks have to be set before the second tick; without them the recalculation would untick
    // one heading and the form would join one of the rows.
    obie->PIT40A11A_SkresleniePIT40A->SetCalcLockByUser(true);
    obie->PIT40A11A_SkresleniePIT11A->SetCalcLockByUser(true);
    obie->PIT40A11A_SkresleniePIT40A->SetValue(true); // both struck out: read by neither row
    Przelicz(r);
    ASSERT_TRUE(obie->PIT40A11A_SkresleniePIT11A->GetValue());

    auto* inne = r->DochodyInneZrodla->DochodyOsoby(kdPod);
    TKwota2Nieujemna* przychod = inne->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
    // 1234.56 + 100 = 1334.56. The 999 of the PIT-40A and the 5 of the form with both headings
    // struck out are left out.
    EXPECT_EQ(Pozycja(przychod, "Dane z PIT-11A").value<Currency>(), Zl(1334.56));
    // This description is the beginning of the one above, so the check also shows that the lookup
    // does not accept a partial match.
    EXPECT_FALSE(Pozycja(przychod, "Dane z PIT-11").isValid());
    EXPECT_EQ(przychod->GetValue(), Zl(1334.56));
    EXPECT_EQ(inne->PIT36PIT37_DochodInneZrodla->GetValue(), Zl(1334.56));

    auto* dol =
        r->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)->PIT36PIT37_ppDoliczeniaDoPodatku;
    // The health contribution refunds are split by kind: 70 from the PIT-40A, 20 + 0.5 from the
    // two PIT-11A forms, 90.5 together. The 5 of the doubly struck form appears in neither row.
    EXPECT_EQ(Pozycja(dol, "Dane z PIT-40A").value<Currency>(), Zl(70));
    EXPECT_EQ(Pozycja(dol, "Dane z PIT-11A").value<Currency>(), Zl(20.5));
    EXPECT_EQ(dol->GetValue(), Zl(90.5));

    // the other person's forms stay out of a return of one person
    z->RodzajRozliczeniaBox()->SetValue(rroMalzonkowOsobno);
    Przelicz(r);
    // Had the spouse's form been read, the revenue below would be 1335.56.
    Forma(z, kdMal, false, 1, 1);
    Przelicz(r);
    EXPECT_EQ(przychod->GetValue(), Zl(1334.56));
}

} // namespace

} // namespace test_pit40a11a_pit37
