#include "calc/framework/identifier_checks.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace {

TEST(IdentifierChecks, TrimAndDigits) {
    QString s = QStringLiteral("  \tab \t  ");
    TrimSpaces(s);
    EXPECT_EQ(s, QStringLiteral("\tab \t"));
    EXPECT_FALSE(ContainsNonDigit(QString()));
    EXPECT_FALSE(ContainsNonDigit(QStringLiteral("0123")));
    EXPECT_TRUE(ContainsNonDigit(QStringLiteral("12a")));
}

TEST(IdentifierChecks, Pesel) {
    const struct {
        const char* Text;
        bool Valid;
        QDate Birth;
        int Sex;
    } cases[] = {
        {"44051401359", true, QDate(1944, 5, 14), 1},
        {" 44051401359 ", true, QDate(1944, 5, 14), 1},
        {"44051401358", false, QDate(1944, 5, 14), 1}, // wrong check digit; date and sex still decode
        {"02321012344", true, QDate(2002, 12, 10), 2}, // month 32: December of 20xx
        {"01131012342", true, QDate(), 2},             // month 13: no date, still a valid number
        {"99522901232", true, QDate(2199, 12, 29), 1},
        {"02622901235", true, QDate(), 1}, // 29 February 2202 does not exist
        {"85810101246", true, QDate(1885, 1, 1), 2},
        {"4405140135", false, QDate(1944, 5, 14), 1}, // ten digits: date and sex only
        {"440514", false, QDate(1944, 5, 14), 0},
        {"44051", false, QDate(), 0},
        {"4405140135a", false, QDate(), 0},
        {"", false, QDate(), 0},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.Text);
        EXPECT_EQ(CheckPESEL(t), c.Valid) << c.Text;
        EXPECT_EQ(PESELToDate(t), c.Birth) << c.Text;
        EXPECT_EQ(PESELSex(t), c.Sex) << c.Text;
    }
    EXPECT_TRUE(PESELMatchesDate(QStringLiteral("44051401359"), QDate(1944, 5, 14)));
    EXPECT_FALSE(PESELMatchesDate(QStringLiteral("44051401359"), QDate(1944, 5, 15)));
    EXPECT_TRUE(PESELMatchesDate(QStringLiteral("44051401358"), QDate(2000, 1, 1))); // not a valid PESEL
    EXPECT_EQ(PESELSexText(1), QStringLiteral("mężczyzna"));
    EXPECT_EQ(PESELSexText(2), QStringLiteral("kobieta"));
}

TEST(IdentifierChecks, Nip) {
    const std::pair<const char*, bool> cases[] = {
        {"1234563218", true},
        {"123-456-32-18", true},
        {"123-45-63-218", true},
        {"PL1234563218", true},
        {"PL123-456-32-18", true},
        {" 1234563218 ", true},
        {"1234563217", false},
        {"123456321-8", false},
        {"123-456-3218", false},
        {"1234-56-32-18", false},
        {"12345632181", false},
        {"123456321", false},
        {"12345632a8", false},
        {"", false},
        // weighted sum with remainder 10: no NIP has it, whatever the last digit
        {"1000000160", false},
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(CheckNIP(QString::fromUtf8(text)), valid) << text;
}

TEST(IdentifierChecks, Regon) {
    const std::pair<const char*, bool> cases[] = {
        {"123456785", true},        {"12345678512347", true}, {"12345678599999", true},
        {"123456785-1234", true},   {"123456786", false},     {"12345678", false},
        {"123456785123456", false}, {"12345678a", false},     {" 123456785 ", true},
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(CheckREGON(QString::fromUtf8(text)), valid) << text;
}

TEST(IdentifierChecks, BankAccounts) {
    const std::pair<const char*, int> cases[] = {
        {"PL61109010140000071219812874", 0},
        {"pl61109010140000071219812874", 0},
        {"61 1090 1014 0000 0712 1981 2874", 0}, // domestic, grouped: tested with "PL" in front
        {"61109010140000071219812874", 0},
        {"\t 61109010140000071219812874", 0},
        {"PL 61 1090 1014 0000 0712 1981 2874", -2}, // a blank after the country code is no account form
        {"PL62109010140000071219812874", -1},
        {"62 1090 1014 0000 0712 1981 2874", -1},
        {"DE89370400440532013000", 0},
        {"DE88370400440532013000", -1},
        {"konto", -2},
        {"", -2},
    };
    for (auto [text, code] : cases)
        EXPECT_EQ(CheckIBANCode(QString::fromUtf8(text)), code) << text;
    EXPECT_TRUE(CheckBankAccount(QStringLiteral(" 61 1090 1014 0000 0712 1981 2874 ")));
    EXPECT_TRUE(CheckBankAccount(QStringLiteral("konto")));
    EXPECT_FALSE(CheckBankAccount(QStringLiteral("62109010140000071219812874")));
    EXPECT_EQ(IBANRemainder(QStringLiteral("PL61109010140000071219812874")), 1);
    EXPECT_EQ(IBANCheckDigits(QString(), QStringLiteral("109010140000071219812874")), 61);
    EXPECT_EQ(IBANCheckDigits(QStringLiteral("pl"), QStringLiteral("109010140000071219812874")), 61);
    EXPECT_EQ(IBANCheckDigits(QStringLiteral("POL"), QStringLiteral("1")), -1);
    EXPECT_EQ(PLCheckDigitsText(QStringLiteral("109010140000071219800011")), QStringLiteral("05"));
}

TEST(IdentifierChecks, PostalCodesAndKinds) {
    const std::pair<const char*, bool> codes[] = {{"00-950", true},   {"00950", true},  {"00 950", true},
                                                  {" 00-950 ", true}, {"", true},       {"   ", true},
                                                  {"00_950", false},  {"0095", false},  {"0a-950", false},
                                                  {"00-9500", false}, {"000-95", false}};
    for (auto [text, valid] : codes)
        EXPECT_EQ(CheckKodPocztowy(QString::fromUtf8(text)), valid) << text;

    const std::pair<const char*, int> kinds[] = {{"", 0},
                                                 {"44051401359", 3},
                                                 {"1234563218", 2},
                                                 {"123-456-32-18", 2},
                                                 {"PL1234563218", 2},
                                                 {"PL123-456-32-18", 2},
                                                 {"12345", 1},
                                                 {"123-4563218", 1},
                                                 {"12-3456321", 1},
                                                 {"12-34-56-321", 1},
                                                 {"PL12-34563218", 1},
                                                 {"abcdefghij", 1}};
    for (auto [text, kind] : kinds)
        EXPECT_EQ(RecognizeIdentifierKind(QString::fromUtf8(text)), kind) << text;
}

TEST(IdentifierChecks, Email) {
    const std::pair<const char*, bool> cases[] = {
        {"jan.kowalski@example.pl", true},
        {" jan@example.pl ", true},
        {"a.b@xy", true}, // "." only before "@", the part after it has two characters
        {"a.b@x", false},
        {"a@b.c", false}, // ends with "." and a single character
        {"a@bb.cc", true},
        {"ab@example", false},
        {"@example.pl", false},
        {"jan@", false},
        {"jan kowalski@example.pl", false},
        {"jan@x@example.pl", false},
        {"jan_k-1@ex-ample.com.pl", true},
        {"jań@example.pl", false},
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(CheckEmail(QString::fromUtf8(text)), valid) << text;
}

TEST(IdentifierChecks, Mikrorachunek) {
    int kind = 0;
    QString digits, account, info;
    EXPECT_TRUE(GenerateMikrorachunek(QStringLiteral("123-456-32-18"), kind, digits, account, info));
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(digits, QStringLiteral("1234563218"));
    EXPECT_EQ(account, QStringLiteral("88101000712222123456321800"));
    EXPECT_EQ(info, QStringLiteral("Mikrorachunek podatkowy wygenerowano z numeru:\r\nNIP = 1234563218"));
    EXPECT_EQ(CheckIBANCode(account), 0);

    kind = 1;
    EXPECT_TRUE(GenerateMikrorachunek(QStringLiteral("44051401359"), kind, digits, account, info));
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(account, QStringLiteral("27101000712221440514013590"));
    EXPECT_EQ(info, QStringLiteral("Mikrorachunek podatkowy wygenerowano z numeru:\r\nPESEL = 44051401359\r\n"
                                   "data urodzenia = 14-05-1944\r\npłeć = mężczyzna"));

    const struct {
        const char* Identifier;
        int KindIn;
        int KindOut;
        const char* Info;
    } failures[] = {
        {"", 0, 0, "Numer podatkowy nie został wpisany."},
        {"abc", 1, 0, "Numer podatkowy nie został wpisany."},
        {"12345", 0, 1, "Nie rozpoznano numeru podatkowego."},
        {"123-456-32-17", 0, 2, "Numer NIP: 123-456-32-17 jest błędny."},
        {"44051401359", 2, 2, "Numer NIP: 44051401359 jest błędny."}, // kind given by the caller is kept
        {"44051401358", 0, 3, "Numer PESEL: 44051401358 jest błędny."},
        {"1234563218", 7, 7, "Nie rozpoznano numeru podatkowego."},
    };
    for (const auto& f : failures) {
        kind = f.KindIn;
        account = QStringLiteral("x");
        EXPECT_FALSE(GenerateMikrorachunek(QString::fromUtf8(f.Identifier), kind, digits, account, info));
        EXPECT_EQ(kind, f.KindOut) << f.Identifier;
        EXPECT_EQ(info, QString::fromUtf8(f.Info)) << f.Identifier;
        EXPECT_TRUE(account.isEmpty()) << f.Identifier;
    }
}

TEST(IdentifierChecks, PaymentSymbols) {
    const struct {
        const char* Symbol;
        const char* Code;
        const char* Negative;
    } cases[] = {{"CIT-8", "1000000", "-1"},
                 {"vat-7", "2000000", "-2"},
                 {"GL", "2000000", "-2"},
                 {"VAP", "2000000", "-2"},
                 {"PIT-37", "3000000", "-3"},
                 {"PPL", "3000000", "-3"},
                 {"IND", "7000000", "-4"},
                 {"XYZ", "", ""},
                 {"GLX", "", ""}};
    for (const auto& c : cases) {
        QString code = QStringLiteral("x");
        EXPECT_EQ(PaymentSymbolAccountCode(QString::fromUtf8(c.Symbol), true, code), *c.Code != 0)
            << c.Symbol;
        EXPECT_EQ(code, QString::fromUtf8(c.Code)) << c.Symbol;
        PaymentSymbolAccountCode(QString::fromUtf8(c.Symbol), false, code);
        EXPECT_EQ(code, QString::fromUtf8(c.Negative)) << c.Symbol;
    }
    const QString acc = QStringLiteral("83101010230000261395100000");
    QString result;
    AccountForPaymentSymbol(acc, QStringLiteral("PIT-37"), false, result);
    EXPECT_EQ(result, acc + QStringLiteral("-3"));
    AccountForPaymentSymbol(acc, QStringLiteral("PIT-37"), true, result);
    EXPECT_EQ(result, QStringLiteral("74831010102300002613951000003000000"));
    AccountForPaymentSymbol(acc, QStringLiteral("ABC"), true, result);
    EXPECT_EQ(result, acc);
}

} // namespace
