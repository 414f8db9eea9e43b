// The office typed into the spouses' joint return goes to the record of the person it names, and the same
// person's other office boxes follow: with the joint return deleted, the office typed is what the settlement
// opened anew holds, not the one a PIT-OP or a PIT-28 kept.
#include "fresh_check.h"

#include "settlement/formul.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_office_after_joint_deleted {

struct OfficeAfterJointDeleted : FreshConverterTest, ::testing::WithParamInterface<const char*> {
    // The office box of the taxpayer's form of the caption.
    QString Office(const char* Caption) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QLatin1String(Caption) && f->Kogo() == kogo_podatnika) {
                IDataTransferForm* d = f->DataTransferForm();
                for (int i = 0; i < d->ItemCount(); ++i)
                    if (TIntfPtr<IDataTransferItem> item = d->GetItem(i);
                        item && item->GetAnalytic().contains(QStringLiteral(".Urzad")) &&
                        !item->GetAnalytic().contains(QStringLiteral("KodUS")))
                        return item->GetAsString();
            }
        return QStringLiteral("(no office box)");
    }
};

TEST_P(OfficeAfterJointDeleted, TheTypedOfficeStaysThePersons) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-separately-pit37.xml"));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QLatin1String(GetParam())));
    ASSERT_SOON_LONG(Holds(GetParam()) && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(MenuThenFresh("miRazem", "joint"));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-37"), kogo_podatnika));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("9")), QStringLiteral("00-001")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("typed into the joint return");
    EXPECT_EQ(Office(GetParam()).toStdString(), "00-001");
    ASSERT_NO_FATAL_FAILURE(DeleteRow(QStringLiteral("PIT-37"), kogo_podatnika));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    ExpectFresh("the joint return deleted");
    EXPECT_EQ(Office(GetParam()).toStdString(), "00-001");
}

INSTANTIATE_TEST_SUITE_P(Forms, OfficeAfterJointDeleted, ::testing::Values("PIT-OP", "PIT-28"));

} // namespace test_fresh_office_after_joint_deleted
