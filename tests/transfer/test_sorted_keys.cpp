// The key order of the data-transfer lists is exactly Qt's case-blind order, the ASCII shortcut included.

#include "transfer/sorted_key_list.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <random>

namespace sorted_keys_test {

int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

TEST(SortedKeys, CaseFoldOrderIsQtsCaseBlindOrder) {
    const QStringList keys = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("A"),
        QStringLiteral("_"),
        QStringLiteral("Z"),
        QStringLiteral("["),
        QStringLiteral("`"),
        QStringLiteral("PIT37.X"),
        QStringLiteral("pit37.x"),
        QStringLiteral("PIT37_X"),
        QStringLiteral("PIT37.X.Kwota"),
        QStringLiteral("PIT37/Y"),
        QStringLiteral("Żółw"),
        QStringLiteral("żÓŁW"),
        QStringLiteral("Zolw"),
        QStringLiteral("abcŻ"),
        QStringLiteral("ABCż"),
        QStringLiteral("abcz"),
        QStringLiteral("abcZa"),
        QStringLiteral("ǅ"),
        QStringLiteral("ǆ"),
        QStringLiteral("ß"),
        QStringLiteral("SS"),
        QString::fromUtf16(u"\U0001D400x"),
        QString::fromUtf16(u"\U0001D401x"),
        QString::fromUtf16(u"ab\U00010400a"),
        QString::fromUtf16(u"AB\U00010428A"),
        QString::fromUtf16(u"ab\U00010401"),
        QStringLiteral("10"),
        QStringLiteral("9"),
        QStringLiteral("1_2"),
        // A sign that folds to an ASCII letter, inside and after runs of four ASCII units.
        QStringLiteral("abck"),
        QString::fromUtf16(u"ABC\u212A"),
        QStringLiteral("PIT37.Kwota.Razem"),
        QString::fromUtf16(u"pit37.\u212Awota.razem"),
        QString::fromUtf16(u"PIT37.KWOTA.RAZE\u212A"),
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

// One step of a run over a list under test and the plain hashed list: what each answered.
struct TAnswer {
    bool Threw = false;
    bool Result = false;
    int Found = -1;
    int Count = 0;
    bool operator==(const TAnswer&) const = default;
};

template <class L> TAnswer Step(L& pList, int pOp, const QString& pKey, int pValue) {
    TAnswer a;
    try {
        switch (pOp) {
        case 0:
        case 1:
            a.Result = pList.Add(pKey, pValue);
            break;
        case 2:
            a.Result = pList.Contains(pKey);
            break;
        case 3:
            pList.Set(pKey, pValue);
            break;
        case 4:
            if (pValue % 8 == 0) pList.Clear();
            break;
        default:
            break;
        }
    } catch (const ERycoError&) {
        a.Threw = true;
    }
    const int* found = pList.Find(pKey);
    a.Found = found ? *found : -1;
    a.Count = pList.Count();
    return a;
}

// Random adds, look-ups, sets and clears over pKeys answer alike in both lists.
template <class L>
void SameAnswers(L& pList, TKeyIndex<int>& pPlain, const QStringList& pKeys, unsigned pSeed,
                 int pSteps = 3000) {
    std::mt19937 random(pSeed);
    for (int i = 0; i < pSteps; ++i) {
        const int op = int(random() % 5);
        const QString& key = pKeys[int(random() % unsigned(pKeys.size()))];
        const int value = int(random() % 1000);
        SCOPED_TRACE(QStringLiteral("step %1, op %2, key %3").arg(i).arg(op).arg(key).toStdString());
        ASSERT_EQ(Step(pList, op, key, value), Step(pPlain, op, key, value));
    }
}

TEST(SortedKeys, SlotListsAnswerAsTheHashedList) {
    const QStringList known = {QStringLiteral("PIT37.Kwota.Razem"),
                               QStringLiteral("PIT37.Kwota.Razem/PIT37.A"),
                               QStringLiteral("12"),
                               QStringLiteral("12_1"),
                               QStringLiteral("Żółw"),
                               QStringLiteral("abc"),
                               QStringLiteral("abd"),
                               QString()};
    // Keys the table knows in other letter cases or folded forms, and keys it does not know.
    const QStringList others = {QStringLiteral("pit37.kwota.RAZEM"),
                                QString::fromUtf16(u"PIT37.\u212Awota.Razem"),
                                QStringLiteral("żÓŁW"),
                                QStringLiteral("ABC"),
                                QStringLiteral("x"),
                                QStringLiteral("13"),
                                QStringLiteral("PIT37.Kwota")};
    std::vector<QString> added(known.begin(), known.end());
    added.push_back(QStringLiteral("ABD")); // a repeated key keeps its first slot
    const std::shared_ptr<const TKeyTable> table = TKeyTable::Make(added);
    ASSERT_EQ(table->Keys.size(), size_t(known.size()));
    for (TKeyDuplicates duplicates : {TKeyDuplicates::Error, TKeyDuplicates::Ignore}) {
        // A form adding the table's keys in its order, and then whatever else.
        TSlotKeyIndex<int> list(duplicates);
        list.UseTable(table);
        TKeyIndex<int> plain(duplicates);
        for (int i = 0; i < known.size(); ++i) {
            ASSERT_EQ(Step(list, 0, known[i], i), Step(plain, 0, known[i], i));
            ASSERT_EQ(list.SlotOf(known[i]), i);
        }
        SameAnswers(list, plain, known + others, 1);
        // In any order from the start.
        TSlotKeyIndex<int> shuffled(duplicates);
        shuffled.UseTable(table);
        TKeyIndex<int> plainShuffled(duplicates);
        SameAnswers(shuffled, plainShuffled, known + others, 2);
        // Without a table, and recording what it adds.
        std::vector<QString> recorded;
        TSlotKeyIndex<int> bare(duplicates);
        bare.Record(&recorded);
        TKeyIndex<int> plainBare(duplicates);
        SameAnswers(bare, plainBare, known + others, 3, 40);
        bare.Record(nullptr);
        EXPECT_FALSE(recorded.empty());
    }
    // A key's slot found once answers as the key itself; a key made of two parts is found near the last one
    // added without writing it out, and only as exactly that text.
    TSlotKeyIndex<int> parts;
    parts.UseTable(table);
    for (const QString& key : known + others)
        EXPECT_EQ(parts.FindAt(parts.SlotOf(key), key), parts.Find(key));
    parts.Add(known[0], 0);
    EXPECT_EQ(parts.SlotNear(u"PIT37.Kwota.Razem", u'/', u"PIT37.A"), 1);
    EXPECT_EQ(parts.KeyOf(1), known[1]);
    EXPECT_EQ(parts.SlotNear(u"pit37.Kwota.Razem", u'/', u"PIT37.A"), -1);
    EXPECT_EQ(parts.SlotNear(u"PIT37.Kwota.Razem", u'.', u"PIT37.A"), -1);
    EXPECT_EQ(parts.SlotNear(u"PIT37.Kwota", u'/', u"PIT37.A"), -1);
    parts.Add(known[1], 1);
    parts.Add(known[2], 2);
    EXPECT_EQ(parts.SlotNear(u"12", u'_', u"1"), 3);
    EXPECT_EQ(parts.SlotNear(u"", u'_', u"1"), -1);
    // A list that has keys keeps them and takes no table.
    TSlotKeyIndex<int> used;
    used.Add(QStringLiteral("x"), 1);
    used.UseTable(table);
    EXPECT_FALSE(used.Table());
    EXPECT_EQ(*used.Find(QStringLiteral("X")), 1);
}

TEST(SortedKeys, IdentifierListsAnswerAsTheHashedList) {
    const QStringList keys = {
        QStringLiteral("5"),
        QStringLiteral("05"),
        QStringLiteral("0"),
        QStringLiteral("00"),
        QStringLiteral("TPF_id5"),
        QStringLiteral("tpf_ID5"),
        QStringLiteral("TPF_Id05"),
        QStringLiteral("TPF_id0"),
        QStringLiteral("-5"),
        QStringLiteral("X_id-5"),
        QStringLiteral("_id5"),
        QStringLiteral("id5"),
        QStringLiteral("abc"),
        QStringLiteral("5_parent"),
        QStringLiteral("TPF_id2147483647"),
        QStringLiteral("TPF_id2147483648"),
        QStringLiteral("2147483648"),
        QStringLiteral("99999999999"),
        QStringLiteral("TPF_id5x"),
        QStringLiteral("TForm_id5"),
        QString::fromUtf16(u"K\u212A_id3"),
        QStringLiteral("kk_id3"),
        QStringLiteral("A1_id7"),
        QStringLiteral("a1_ID7"),
        QString::fromUtf16(u"\u0130_id1"),
        QStringLiteral("i_id1"),
        QString(),
    };
    for (TKeyDuplicates duplicates : {TKeyDuplicates::Error, TKeyDuplicates::Ignore}) {
        TIdKeyIndex<int> list(duplicates);
        TKeyIndex<int> plain(duplicates);
        SameAnswers(list, plain, keys, 4);
    }
    // Thousands of numbers, several classes to a number: the number tables grow and probe past each other.
    QStringList many;
    for (int n = 0; n < 4000; n += 3)
        many << QString::number(n) << QStringLiteral("TPF_id%1").arg(n) << QStringLiteral("tbox_ID%1").arg(n)
             << QStringLiteral("TForm_id%1").arg(n * 7);
    for (TKeyDuplicates duplicates : {TKeyDuplicates::Error, TKeyDuplicates::Ignore}) {
        TIdKeyIndex<int> list(duplicates);
        TKeyIndex<int> plain(duplicates);
        SameAnswers(list, plain, many, 5, 30000);
    }
    // The number forms answer as the texts they stand for.
    TIdKeyIndex<int> list;
    list.AddId(QStringLiteral("TPFKwota"), 12, 1);
    list.AddBare(12, 2);
    list.AddId(QStringLiteral("TPFKwota"), -3, 3);
    list.AddBare(-3, 4);
    EXPECT_EQ(*list.Find(QStringLiteral("tpfkwota_ID12")), 1);
    EXPECT_EQ(*list.Find(QStringLiteral("12")), 2);
    EXPECT_EQ(*list.Find(QStringLiteral("TPFKwota_id-3")), 3);
    EXPECT_EQ(*list.Find(QStringLiteral("-3")), 4);
    EXPECT_EQ(*list.FindId(QStringLiteral("TPFKWOTA"), 12), 1);
    EXPECT_EQ(list.FindId(QStringLiteral("TPFKwota"), 13), nullptr);
    EXPECT_THROW(list.Add(QStringLiteral("TPFKwota_id12"), 5), ERycoError);
    EXPECT_THROW(list.AddBare(-3, 5), ERycoError);
    list.SetId(QStringLiteral("tpfkwota"), 12, 6);
    EXPECT_EQ(*list.Find(QStringLiteral("TPFKwota_id12")), 6);
    EXPECT_EQ(list.Count(), 4);
}

} // namespace sorted_keys_test
