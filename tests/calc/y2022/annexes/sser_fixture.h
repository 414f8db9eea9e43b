#pragma once
// A PIT-36 with the real zone settlement SSE-R and its SSE/A and SSE-R/A annexes.

#include "annexes_fixture_pitd.h"

#include "calc/y2022/annexes/ssea.h"
#include "calc/y2022/annexes/sser.h"

namespace sser_fixture {

using namespace pitd_fixture;

class SserSet : public AnnexSet {
protected:
    static void SetUpTestSuite() {
        AnnexSet::SetUpTestSuite();
        RejestrujKlasySSER();
    }
    static TSSER* SSER(TPITSkala* r, TKogoDane k = kdPod) {
        return dynamic_cast<TSSER*>(r->SSERy->SSERyOsoby(k)->AddItem());
    }
    static bool MaBlad(TFormNode* n, const QString& t) { return Teksty(n).contains(t); }
};

} // namespace sser_fixture
