// Entries marked for deletion leave no gaps in their lists.
#include "Reduvizuzereri/data.h"

#include <gtest/gtest.h>

namespace test_marked_and_errors {

using namespace RycoPrep;

TEST(PrepDeleteMarked, TheLaterItemsOfAListMoveUp) {
    TRycoData d(2022, -1);
    for (int n = 1; n <= 4; ++n)
        d.SetStringValue(QStringLiteral("\\SA:*\\F#P\\Item[%1]\\nazwa").arg(n), QStringLiteral("w%1").arg(n),
                         QStringLiteral("w%1").arg(n));
    d.MarkToDelete(QStringLiteral("\\SA:*\\F#P\\Item[1]"), true);
    d.MarkToDelete(QStringLiteral("\\SA:*\\F#P\\Item[3]"), true);
    d.DeleteMarkedToDeleted(false);
    auto value = [&d](int Item) {
        TValueData* v = d.GetValueData(QStringLiteral("\\SA:*\\F#P\\Item[%1]\\nazwa").arg(Item), false);
        return v ? v->ValueAsJSONString() : QStringLiteral("(brak)");
    };
    EXPECT_EQ(value(1), QStringLiteral("w2"));
    EXPECT_EQ(value(2), QStringLiteral("w4"));
    EXPECT_FALSE(d.NodeExists(QStringLiteral("\\SA:*\\F#P\\Item[3]")));
}

} // namespace test_marked_and_errors
