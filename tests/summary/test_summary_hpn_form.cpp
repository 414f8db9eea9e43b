// The HPN calculator: which panels show for which returns, the amounts computed with the request box on,
// and the settlement left exactly as it was.
#include "summary_fixture.h"

#include "summary/summary_controls.h"
#include "summary/summary_hpn_form.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form_windows.h"

#include <QLabel>

using uMainForm::TMainForm;

namespace test_summary_hpn_form {

const QString kTak = QStringLiteral("PIT36PIT37_CzyProgrObliczHPN.Tak.Logiczny");
const QString kNie = QStringLiteral("PIT36PIT37_CzyProgrObliczHPN.Nie.Logiczny");
const QString kKwota = QStringLiteral("PIT36PIT37_WynikHPNKwota.Kwota");

struct HPNFormTest : SummaryTest {
    // A return of the person with its revenue from employment (in the relief's band the calculator answers
    // with an amount).
    static TPITFormul* AddReturn(TMainForm* W, TRyco_2022 Kind, TKogoDanePIT Kogo, int Revenue) {
        TPITFormul* f = AddForm(W, Kind, Kogo);
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        IDataTransferItem* revenue = FindItem(f, QStringLiteral("PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"));
        EXPECT_TRUE(revenue);
        if (revenue) revenue->SetAsCurr(Currency::FromInt(Revenue));
        f->Rozliczenie()->Calculate();
        return f;
    }
    static bool Bool(TPITFormul* F, const QString& End) {
        IDataTransferItem* i = FindItem(F, End);
        return i && i->GetAsBool();
    }
};

} // namespace test_summary_hpn_form
using namespace test_summary_hpn_form;

// One return whose request was Nie: the amount computed with Tak, Nie again at once, and after the dialog the
// settlement's XML as before, not modified, the results gone again.
TEST_F(HPNFormTest, ShowsTheAmountComputedWithTheRequestAndLeavesTheSettlementAsItWas) {
    TMainForm* w = NewWindow();
    TRozliczenie* r = OpenNew(w, rrPodatnika);
    TPITFormul* pit37 = AddReturn(w, PIT37, kogo_podatnika, 80000);
    ASSERT_TRUE(pit37);
    FindItem(pit37, kNie)->SetAsBool(true);
    r->Calculate();
    r->ResetModified();
    const QString before = r->GetXML();
    ASSERT_TRUE(FindItem(pit37, kKwota)->GetIsEmpty());
    {
        TKalkulatorHPNForm form(w);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Rozliczenie indywidualne"));
        const TKalkulatorRecord& p = form.Pola(kogo_podatnika);
        ASSERT_TRUE(p.Result);
        EXPECT_FALSE(form.Pola(kogo_malzonka).Result);
        EXPECT_FALSE(p.Edit->text().isEmpty());
        EXPECT_FALSE(p.Memo->toPlainText().isEmpty());
        EXPECT_TRUE(p.Edit->isReadOnly() && p.Memo->isReadOnly());
        EXPECT_TRUE(Bool(pit37, kNie));
        EXPECT_FALSE(Bool(pit37, kTak));
        EXPECT_TRUE(form.Rectangle2()->isHidden());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Grab(&form, QStringLiteral("hpn_form"));
    }
    EXPECT_EQ(r->GetXML(), before);
    EXPECT_FALSE(r->Modified());
    EXPECT_TRUE(FindItem(pit37, kKwota)->GetIsEmpty());
}
