// A list total typed on a bad-debt annex (PIT/WZ, PIT/WZR) that is not the last of its list: the typing is
// held and reported for the pass that takes it, and the next calculation removes it. Once removed, the
// settlement holds nothing the same settlement opened anew would report.
#include "fresh_check.h"

namespace test_fresh_earlier_annex_totals {

using namespace window_steps;
using namespace fresh_check;

struct EarlierAnnexTotals : FreshWindowTest {
    // Shows the first form of the caption, by its row.
    void ShowFirst(const QString& Caption) {
        TPITFormul* first = nullptr;
        for (TPITFormul* f : r()->AllPITFormulList())
            if (!first && f->FormulName().Caption == Caption) first = f;
        ASSERT_TRUE(first) << Caption.toStdString();
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() == first) kit::Click(i);
        ASSERT_SOON_LONG(Shown() == first);
    }
};

TEST_F(EarlierAnnexTotals, ATotalTypedOnAnEarlierPITWZGoesWithoutAFindingOnceRemoved) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-36"), QStringLiteral("PIT/WZ kolejny"), {},
                                               QStringLiteral("PIT/WZ")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(ShowFirst(QStringLiteral("PIT/WZ")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("54")), QStringLiteral("1234,56")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_EQ(Value(Shown(), QStringLiteral("54")).toStdString(), "1234,56") << "held for the pass";
    ExpectFresh("typed on the first annex");
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT/B"), kogo_podatnika));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("C.2.20")), QStringLiteral("0")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("typed elsewhere");
}

TEST_F(EarlierAnnexTotals, ATotalTypedOnAnEarlierPITWZRGoesWithoutAFindingOnceRemoved) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit28.xml"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-28"), QStringLiteral("PIT/WZR")));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-28"), QStringLiteral("PIT/WZR kolejny"),
                                               {}, QStringLiteral("PIT/WZR")));
    ExpectFresh("added");
    ASSERT_NO_FATAL_FAILURE(ShowFirst(QStringLiteral("PIT/WZR")));
    const QString total = QStringLiteral("12");
    ASSERT_TRUE(
        Box(Shown(), total) &&
        Box(Shown(), total)->GetAnalytic().endsWith(QLatin1String("SumaKwWartWierzytDluzNieUreg.Kwota")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(total), QStringLiteral("1234,56")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    EXPECT_EQ(Value(Shown(), total).toStdString(), "1234,56") << "held for the pass";
    ExpectFresh("typed on the first annex");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("C.1.17")), QStringLiteral("0")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("typed elsewhere");
}

} // namespace test_fresh_earlier_annex_totals
