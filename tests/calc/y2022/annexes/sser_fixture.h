#pragma once
// A PIT-36 with the real zone settlement SSE-R and its SSE/A and SSE-R/A annexes.

#include "annexes_fixture_pitd.h"

#include "calc/y2022/annexes/ssea.h"
#include "calc/y2022/annexes/sser.h"
#include "kit/calc_test_kit.h"

namespace sser_fixture {

using namespace pitd_fixture;

class SserSet : public AnnexSet {
protected:
    static void SetUpTestSuite() {
        // Saved files compare whole: the year's set aggregates hold boxes that a reload marks as typed (the
        // file's reading rule) and no rule writes again.
        ZachowajRejestrSuity();
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPITD();
        RejestrujKlasyPIT2K();
        RejestrujKlasyPITM();
        RejestrujKlasySSER();
    }
    static TSSER* SSER(TPITSkala* r, TKogoDane k = kdPod) {
        return dynamic_cast<TSSER*>(r->SSERy->SSERyOsoby(k)->AddItem());
    }
    static bool MaBlad(TFormNode* n, const QString& t) { return Teksty(n).contains(t); }
};

} // namespace sser_fixture
