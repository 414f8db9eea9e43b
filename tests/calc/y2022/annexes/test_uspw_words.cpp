/*
 * Checks how amounts turn into Polish words at three levels: one group of three digits, a whole
 * number, and a money amount with its grosze. The last argument of CyfrySlownieSkrot switches
 * between full words and three-letter codes, and the second sets how many decimal places are
 * written. The tests share no state.
 */
#include "calc/y2022/annexes/uspw_words.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

TEST(UsPwWords, AmountsInFullWords) {
    struct Przypadek {
        int64_t Grosze;
        const char* Tekst;
    };
    // Amounts are in grosze, so 123405 is 1234.05 zł. Only a group equal to 1 takes tysiąc:
    // 2200000 is 22 thousand and takes tysiące, but 10100000 is 101 thousand and takes tysięcy.
    const Przypadek przypadki[] = {
        {0, "zero 00/100"},
        {5, "zero 05/100"},
        {50, "zero 50/100"},
        {100, "jeden 00/100"},
        {1110, "jedenaście 10/100"},
        {100000, "jeden tysiąc 00/100"},
        {123405, "jeden tysiąc dwieście trzydzieści cztery 05/100"},
        {200000, "dwa tysiące 00/100"},
        {1200000, "dwanaście tysięcy 00/100"},
        {2200000, "dwadzieścia dwa tysiące 00/100"},
        {10100000, "sto jeden tysięcy 00/100"},
        {100000099, "jeden milion 99/100"},
        {500000000, "pięć milionów 00/100"},
        {200000000, "dwa miliony 00/100"},
        // Teens of a group take the third form; a group of zeros adds nothing.
        {1200000000, "dwanaście milionów 00/100"},
        {100000100, "jeden milion jeden 00/100"},
        {2000000000000, "dwadzieścia miliardów 00/100"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(CyfrySlownieSkrot(Gr(p.Grosze), 2, true).toStdString(), p.Tekst) << p.Grosze;
}

TEST(UsPwWords, ExactAmountIsRoundedToTheGroszWithoutFloatingNoise) {
    // 0.295 złoty stored exactly rounds half away from zero; 1.005 likewise (a double would give 1.00).
    EXPECT_EQ(CyfrySlownieSkrot(Currency::FromRaw(2950), 2, true), QStringLiteral("zero 30/100"));
    EXPECT_EQ(CyfrySlownieSkrot(Currency::FromRaw(10050), 2, true), QStringLiteral("jeden 01/100"));
    // Rounding carries into the złoty: raw 9999950 is 999.995 and becomes 1000.00.
    EXPECT_EQ(CyfrySlownieSkrot(Currency::FromRaw(9999950), 2, true), QStringLiteral("jeden tysiąc 00/100"));
    // The argument is the largest int64_t; ten characters are enough to check its leading group
    // and unit.
    EXPECT_EQ(KwotaSlownie(9223372036854775807LL).left(10), QStringLiteral("dziewięć t"));
}

TEST(UsPwWords, ThreeLetterCodesDigitByDigit) {
    // Each digit gets its own code, zeros included, so 05 grosze give zer*pie.
    EXPECT_EQ(CyfrySlownieSkrot(Gr(123405), 2, false), QStringLiteral("jed*dwa*trz*czt*zł*zer*pie*gr"));
    EXPECT_EQ(CyfrySlownieSkrot(Gr(67800), 0, false), QStringLiteral("sze*sie*osi*zł"));
}

TEST(UsPwWords, GroupsOfThreeDigits) {
    EXPECT_EQ(TrojkaSlownie(u'0', u'1', u'7'), QStringLiteral(" siedemnaście"));
    EXPECT_EQ(TrojkaSlownie(u'9', u'9', u'9'), QStringLiteral(" dziewięćset dziewięćdziesiąt dziewięć"));
    // One character that is not a digit empties the whole group.
    EXPECT_EQ(TrojkaSlownie(u'1', u'x', u'0'), QString());
    EXPECT_EQ(KwotaSlownie(0), QStringLiteral("zero"));
    EXPECT_EQ(KwotaSlownie(1001), QStringLiteral("jeden tysiąc jeden"));
    EXPECT_EQ(KwotaSlownie(2002002), QStringLiteral("dwa miliony dwa tysiące dwa"));
    EXPECT_EQ(KwotaSlownie(5014), QStringLiteral("pięć tysięcy czternaście"));
    EXPECT_EQ(KwotaSlownie(112000), QStringLiteral("sto dwanaście tysięcy"));
}
