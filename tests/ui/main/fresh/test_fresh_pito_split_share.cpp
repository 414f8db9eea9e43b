// A PIT/O added to a return whose person's information forms give it an amount: the annex's entry that takes
// the person's share of the amount holds it once, as the settlement opened anew does.
#include "fresh_check.h"

namespace test_fresh_pito_split_share {

using namespace window_steps;
using namespace fresh_check;

struct SplitShares : FreshWindowTest {};

TEST_F(SplitShares, APITOAddedToAReturnTakesTheShareOfThePersonsSplitOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-information-forms.xml"));
    ExpectFresh("opened");
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miCofnij", "undone"));
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miPrzywroc", "redone"));
    TPITFormul* annex = nullptr;
    for (TPITFormul* f : r()->AllPITFormulList())
        if (f->FormulName().Caption == QLatin1String("PIT/O")) annex = f;
    ASSERT_TRUE(annex);
    const TIntfPtr<IDataTransferItem> share = annex->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PITO.Podatnik.PITO_ZwrotSwiadczen.PITO_pp1ZwrotSwiadczen.Kwota"));
    ASSERT_TRUE(share);
    EXPECT_EQ(GetItemValueText(share.Get()).toStdString(), "2591");
}

} // namespace test_fresh_pito_split_share
