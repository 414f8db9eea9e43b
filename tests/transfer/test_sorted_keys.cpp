// The key order of the data-transfer lists is exactly Qt's case-blind order, the ASCII shortcut included.

#include "transfer/sorted_key_list.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace sorted_keys_test {

int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

TEST(SortedKeys, CaseFoldOrderIsQtsCaseBlindOrder) {
    const QStringList keys = {
        QString(),          QStringLiteral("a"),        QStringLiteral("A"),         QStringLiteral("_"),
        QStringLiteral("Z"), QStringLiteral("["),       QStringLiteral("`"),         QStringLiteral("PIT37.X"),
        QStringLiteral("pit37.x"), QStringLiteral("PIT37_X"), QStringLiteral("PIT37.X.Kwota"),
        QStringLiteral("PIT37/Y"), QStringLiteral("Żółw"),    QStringLiteral("żÓŁW"),      QStringLiteral("Zolw"),
        QStringLiteral("abcŻ"),    QStringLiteral("ABCż"),    QStringLiteral("abcz"),      QStringLiteral("abcZa"),
        QStringLiteral("ǅ"),       QStringLiteral("ǆ"),       QStringLiteral("ß"),         QStringLiteral("SS"),
        QString::fromUtf16(u"\U0001D400x"), QString::fromUtf16(u"\U0001D401x"),
        QString::fromUtf16(u"ab\U00010400a"), QString::fromUtf16(u"AB\U00010428A"),
        QString::fromUtf16(u"ab\U00010401"), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("1_2"),
        // A sign that folds to an ASCII letter, inside and after runs of four ASCII units.
        QStringLiteral("abck"), QString::fromUtf16(u"ABC\u212A"), QStringLiteral("PIT37.Kwota.Razem"),
        QString::fromUtf16(u"pit37.\u212Awota.razem"), QString::fromUtf16(u"PIT37.KWOTA.RAZE\u212A"),
    };
    TKeyIndex<int> index(TKeyDuplicates::Ignore);
    for (int i = 0; i < keys.size(); ++i)
        index.Add(keys[i], i);
    for (const QString& a : keys)
        for (const QString& b : keys) {
            SCOPED_TRACE((a + QStringLiteral(" | ") + b).toStdString());
            const int qt = a.compare(b, Qt::CaseInsensitive);
            EXPECT_EQ(Sign(CaseFoldCompare(a, b)), Sign(qt));
            // The hashed index takes the keys Qt calls equal as one.
            if (qt == 0) {
                EXPECT_EQ(TCaseFoldHash()(a), TCaseFoldHash()(b));
                EXPECT_EQ(*index.Find(a), *index.Find(b));
            }
        }
    TSortedKeyList<int> list;
    list.Add(QStringLiteral("PITO.Ulga"), 1);
    EXPECT_TRUE(list.Contains(QStringLiteral("pito.ULGA")));
    EXPECT_THROW(list.Add(QStringLiteral("PITO.ulga"), 2), ERycoError);
    TKeyIndex<int> strict;
    strict.Add(QStringLiteral("Żółw"), 1);
    EXPECT_THROW(strict.Add(QStringLiteral("żÓŁW"), 2), ERycoError);
    EXPECT_FALSE(strict.Contains(QStringLiteral("Zolw")));
}

} // namespace sorted_keys_test
