/*
 * Checks Polish tax, person and business numbers, bank accounts, postcodes and e-mail addresses,
 * and builds the tax micro-account from a NIP or PESEL. The number checks trim a copy, test length
 * and digits, and only then compare a weighted sum with the check digit. Everything about accounts
 * rests on IBANRemainder, used both to verify check digits and to compute them. No state is kept
 * between calls, so the routines can be called in any order.
 */
#include "calc/framework/identifier_checks.h"

#include "base/format_settings.h"

namespace identifier_checks_detail {

// Limited to 0 to 9 on purpose of DigitAt, which subtracts the code of 0; QChar::isDigit would
// also let in digits of other scripts.
bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
bool IsCapital(QChar c) {
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}
// The caller must have made sure that the position exists and holds a digit.
int DigitAt(const QString& s, int i) {
    return s.at(i).unicode() - u'0';
}

// Decides whether a text is an account number, and gives it in IBAN form ("PL" put in front of a
// domestic number). Works on an upper-cased copy.
bool RecognizeAccountForm(const QString& text, QString& iban) {
    QString s = text.toUpper();
    qsizetype b = 0;
    while (b < s.size() && (s.at(b) == u' ' || s.at(b) == u'\t'))
        ++b;
    s = s.mid(b);
    qsizetype leadingDigits = 0;
    while (leadingDigits < s.size() && IsDigit(s.at(leadingDigits)))
        ++leadingDigits;
    auto notCapitalAt = [&](qsizetype i) { return i >= s.size() || !IsCapital(s.at(i)); };
    // Two or ten leading digits followed by a separator, or by the end, mark a domestic number
    // written in groups.
    bool domestic = (leadingDigits == 2 && notCapitalAt(2)) || (leadingDigits == 10 && notCapitalAt(10));
    // Otherwise a domestic number must have no separators at all: 123456 passes, 123 456 does not.
    if (!domestic && leadingDigits >= 2) {
        domestic = true;
        for (QChar c : s)
            domestic = domestic && (IsDigit(c) || IsCapital(c));
    }
    if (domestic) {
        iban = QStringLiteral("PL") + s;
        return true;
    }
    // Anything else needs a country code and two check digits in front. When this fails too, iban
    // is left untouched.
    if (s.size() >= 4 && IsCapital(s.at(0)) && IsCapital(s.at(1)) && IsDigit(s.at(2)) && IsDigit(s.at(3))) {
        iban = s;
        return true;
    }
    return false;
}

// Counts dashes in the NIP form of RecognizeIdentifierKind: only digits and dashes allowed.
bool DigitsAndDashes(const QString& s, int& dashes) {
    dashes = 0;
    for (QChar c : s) {
        if (c == u'-')
            ++dashes;
        else if (!IsDigit(c))
            return false;
    }
    return true;
}

bool IsAsciiLetter(QChar c) {
    return (c.unicode() >= u'a' && c.unicode() <= u'z') || IsCapital(c);
}

bool EmailPartChars(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!IsAsciiLetter(c) && !IsDigit(c) && c != u'-' && c != u'.' && c != u'_') return false;
    return true;
}

} // namespace identifier_checks_detail

// Cuts spaces only, not tabs or line ends; a text of nothing but spaces becomes empty.
void TrimSpaces(QString& Text) {
    qsizetype b = 0, e = Text.size();
    while (b < e && Text.at(b) == u' ')
        ++b;
    while (e > b && Text.at(e - 1) == u' ')
        --e;
    Text = Text.mid(b, e - b);
}

// False for an empty text, so callers have to test the length as well.
bool ContainsNonDigit(const QString& Text) {
    for (QChar c : Text)
        if (!identifier_checks_detail::IsDigit(c)) return true;
    return false;
}

bool CheckPESEL(const QString& Text) {
    using namespace identifier_checks_detail;
    QString s = Text;
    TrimSpaces(s);
    if (s.size() != 11 || ContainsNonDigit(s)) return false;
    static const int w[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += w[i] * DigitAt(s, i);
    // The outer remainder turns 10 into 0: a sum of 101 asks for the digit 9, a sum of 100 for 0.
    return DigitAt(s, 10) == (10 - sum % 10) % 10;
}

// Needs only the first six digits and does not test the check digit. An impossible date gives a
// null QDate.
QDate PESELToDate(const QString& Text) {
    using namespace identifier_checks_detail;
    QString s = Text;
    TrimSpaces(s);
    if (s.size() < 6 || s.size() > 11 || ContainsNonDigit(s)) return {};
    int year = DigitAt(s, 0) * 10 + DigitAt(s, 1);
    int month = DigitAt(s, 2) * 10 + DigitAt(s, 3);
    const int day = DigitAt(s, 4) * 10 + DigitAt(s, 5);
    // The century is coded in the month: 022715 has month 27, so it means 15 July 2002. Months
    // outside the shifted ranges fall to the 1900s, where a value such as 35 makes the date
    // invalid.
    if (month >= 21 && month <= 32) {
        month -= 20;
        year += 2000;
    } else if (month >= 41 && month <= 52) {
        month -= 40;
        year += 2100;
    } else if (month >= 61 && month <= 72) {
        month -= 60;
        year += 2200;
    } else if (month >= 81 && month <= 92) {
        month -= 80;
        year += 1800;
    } else {
        year += 1900;
    }
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

bool PESELMatchesDate(const QString& Text, const QDate& Date) {
    // A number that fails CheckPESEL counts as matching, so a true answer does not mean that the
    // number is right.
    if (!CheckPESEL(Text)) return true;
    return PESELToDate(Text) == Date;
}

int PESELSex(const QString& Text) {
    using namespace identifier_checks_detail;
    QString s = Text;
    TrimSpaces(s);
    if ((s.size() != 10 && s.size() != 11) || ContainsNonDigit(s)) return 0;
    // The tenth digit tells the sex, odd for a man (1) and even for a woman (2); ten digits are
    // therefore enough, and 0 means it cannot be told.
    return DigitAt(s, 9) % 2 == 1 ? 1 : 2;
}

QString PESELSexText(int Sex) {
    if (Sex == 1) return QStringLiteral("mężczyzna");
    if (Sex == 2) return QStringLiteral("kobieta");
    return {};
}

bool CheckNIP(const QString& Text) {
    using namespace identifier_checks_detail;
    QString s = Text;
    TrimSpaces(s);
    if (s.size() == 12 || s.size() == 15) s.remove(0, 2); // country prefix, not tested
    if (s.size() == 13) {
        // 1-based positions of the three dashes, as people write them: 3-3-2-2 or 3-2-2-3
        auto removeDashAt = [&s](int pos) {
            if (pos <= s.size() && s.at(pos - 1) == u'-') {
                s.remove(pos - 1, 1);
                return true;
            }
            return false;
        };
        // Dashes are taken out from the right, so the positions further left still hold. In
        // 3-3-2-2 they stand at 11, 8 and 4, in 3-2-2-3 at 10, 7 and 4.
        if (!removeDashAt(11) && !removeDashAt(10)) return false;
        if (!removeDashAt(8) && !removeDashAt(7)) return false;
        if (!removeDashAt(4)) return false;
    }
    if (s.size() != 10 || ContainsNonDigit(s)) return false;
    static const int w[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += w[i] * DigitAt(s, i);
    // The digits 123456321 give the sum 118 and the rest 8, so the tenth digit must be 8.
    const int rest = sum % 11;
    if (rest == 10) return false; // no NIP is issued with such a sum
    return DigitAt(s, 9) == rest;
}

bool CheckREGON(const QString& Text) {
    using namespace identifier_checks_detail;
    QString s = Text;
    TrimSpaces(s);
    // Accepts a dash between the first nine digits and the rest of a longer number.
    if (s.size() >= 10 && s.at(9) == u'-') s.remove(9, 1);
    if (s.size() < 9 || s.size() > 14 || ContainsNonDigit(s)) return false;
    static const int w[8] = {8, 9, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += w[i] * DigitAt(s, i);
    // Here a rest of 10 counts as 0, unlike in CheckNIP. 12345678 gives 192, rest 5, so the ninth
    // digit must be 5. Digits after the ninth are not tested.
    return DigitAt(s, 8) == (sum % 11) % 10;
}

// Expects capitals, with the country code and check digits as the first four characters, since
// these are moved to the end by position. Other characters, spaces and small letters among them,
// are skipped.
int IBANRemainder(const QString& Text) {
    using namespace identifier_checks_detail;
    const QString s = Text.mid(4) + Text.left(4);
    int r = 0;
    for (QChar c : s) {
        if (IsDigit(c)) {
            // Taking the remainder at every digit keeps r below 97, so a number of any length
            // cannot overflow.
            r = (10 * r + (c.unicode() - u'0')) % 97;
        } else if (IsCapital(c)) {
            // Letters count as two digits, A as 10 up to Z as 35; P is fed in as 2 and then 5.
            const int v = c.unicode() - u'A' + 10;
            r = (10 * r + v / 10) % 97;
            r = (10 * r + v % 10) % 97;
        }
    }
    return r;
}

int IBANCheckDigits(const QString& Country, const QString& Account) {
    const QString country = Country.isEmpty() ? QStringLiteral("PL") : Country;
    if (country.size() != 2) return -1;
    // With 00 in place of the check digits, the remainder 0 to 96 gives 98 down to 2, the value
    // that brings the finished number to remainder 1. A country code of the wrong length has given
    // -1 before this.
    return 98 - IBANRemainder((country + QStringLiteral("00") + Account).toUpper());
}

QString PLCheckDigitsText(const QString& Account) {
    // Pads to two places, so 7 becomes 07.
    return QStringLiteral("%1").arg(IBANCheckDigits(QStringLiteral("PL"), Account), 2, 10, QLatin1Char('0'));
}

// Gives 0 for a correct number, -1 for wrong check digits and -2 for a text that does not have the
// form of an account number.
int CheckIBANCode(const QString& Text) {
    QString iban;
    if (!identifier_checks_detail::RecognizeAccountForm(Text.toUpper(), iban)) return -2;
    return IBANRemainder(iban) == 1 ? 0 : -1;
}

bool CheckBankAccount(const QString& Text) {
    QString s = Text;
    TrimSpaces(s);
    const int code = CheckIBANCode(s);
    // Only a recognised number with wrong check digits fails; a text of another form, also an
    // empty one, passes.
    return code == 0 || code == -2;
}

bool CheckKodPocztowy(const QString& Text) {
    using namespace identifier_checks_detail;
    QString s = Text;
    TrimSpaces(s);
    if (s.isEmpty()) return true;
    if (s.size() == 5) return !ContainsNonDigit(s);
    if (s.size() == 6 && (s.at(2) == u'-' || s.at(2) == u' '))
        return !ContainsNonDigit(s.left(2)) && !ContainsNonDigit(s.mid(3));
    return false;
}

// Judges by form alone, without check digits or trimming: 0 empty, 1 unknown, 2 NIP, 3 PESEL.
int RecognizeIdentifierKind(const QString& Text) {
    using namespace identifier_checks_detail;
    if (Text.isEmpty()) return 0;
    if (Text.size() == 11 && !ContainsNonDigit(Text)) return 3;
    int dashes = 0;
    const qsizetype n = Text.size();
    // The dash count is compared only after DigitsAndDashes has filled it in, so the order of the
    // conditions matters.
    if ((n == 10 || n == 13) && DigitsAndDashes(Text, dashes) && dashes == (n == 10 ? 0 : 3)) return 2;
    if ((n == 12 || n == 15) && DigitsAndDashes(Text.mid(2), dashes) && dashes == (n == 12 ? 0 : 3)) return 2;
    return 1;
}

bool CheckEmail(const QString& Text) {
    using namespace identifier_checks_detail;
    const QString s = Text.trimmed();
    const qsizetype at = s.indexOf(u'@');
    if (at < 0 || !s.contains(u'.')) return false;
    const QString local = s.left(at), domain = s.mid(at + 1);
    if (!EmailPartChars(local) || !EmailPartChars(domain)) return false;
    const qsizetype dot = domain.indexOf(u'.') + 1; // 1-based, 0 when none
    // At least two characters must follow the first dot: a.pl has dot 2 and size 4 and passes, a.p
    // has size 3 and fails.
    return dot <= domain.size() - 2;
}

bool GenerateMikrorachunek(const QString& Identifier, int& Kind, QString& Digits, QString& Account,
                           QString& Info) {
    using namespace identifier_checks_detail;
    // The outputs are cleared first, so after a failure Account is empty, Info holds the reason
    // and Digits the digits found.
    Digits.clear();
    Account.clear();
    Info.clear();
    for (QChar c : Identifier)
        if (IsDigit(c)) Digits += c;
    // A Kind of 2 or 3 from the caller is kept; a lower one is replaced by what the digits look
    // like, and the caller sees the result.
    if (Kind < 2) Kind = RecognizeIdentifierKind(Digits);
    switch (Kind) {
    case 0:
        Info = QStringLiteral("Numer podatkowy nie został wpisany.");
        return false;
    case 2:
        if (Digits.size() != 10 || !CheckNIP(Digits)) {
            Info = QStringLiteral("Numer NIP: %1 jest błędny.").arg(Identifier);
            return false;
        }
        Account = QStringLiteral("101000712222") + Digits;
        Info = QStringLiteral("Mikrorachunek podatkowy wygenerowano z numeru:\r\nNIP = %1").arg(Digits);
        break;
    case 3:
        if (Digits.size() != 11 || !CheckPESEL(Digits)) {
            Info = QStringLiteral("Numer PESEL: %1 jest błędny.").arg(Identifier);
            return false;
        }
        Account = QStringLiteral("101000712221") + Digits;
        Info = QStringLiteral("Mikrorachunek podatkowy wygenerowano z numeru:\r\nPESEL = %1\r\ndata "
                              "urodzenia = %2\r\npłeć = %3")
                   .arg(Digits, DateToStr(PESELToDate(Digits), CalcFormatSettings()),
                        PESELSexText(PESELSex(Digits)));
        break;
    default:
        Info = QStringLiteral("Nie rozpoznano numeru podatkowego.");
        return false;
    }
    // The 12 fixed digits with a NIP make 22 and with a PESEL 23; zeros fill them to 24, and the
    // two check digits in front make 26. The zeros must be there before the check digits are
    // computed.
    Account = Account.leftJustified(24, u'0');
    Account = PLCheckDigitsText(Account) + Account;
    return true;
}

bool PaymentSymbolAccountCode(const QString& Symbol, bool AsCode, QString& Code) {
    struct Group {
        const char* Symbols[5];
        const char* AsCode;
        const char* Negative;
    };
    static const Group groups[] = {
        {{"CIT"}, "1000000", "-1"},
        {{"VAT", "GL", "POG", "VAI", "VAP"}, "2000000", "-2"},
        {{"PIT", "PPL", "PPD", "PPE", "PPW"}, "3000000", "-3"},
        {{"IND"}, "7000000", "-4"},
    };
    // Only the first three characters count, so PIT-37 is looked up as PIT and gives 3000000 or
    // -3.
    const QString key = Symbol.left(3).toUpper();
    for (const Group& g : groups)
        for (const char* sym : g.Symbols)
            if (sym && key == QLatin1String(sym)) {
                Code = QLatin1String(AsCode ? g.AsCode : g.Negative);
                return true;
            }
    Code.clear();
    return false;
}

void AccountForPaymentSymbol(const QString& Account, const QString& Symbol, bool Recompute, QString& Result) {
    // Set first, so an unknown symbol gives the account back unchanged.
    Result = Account;
    QString code;
    if (!PaymentSymbolAccountCode(Symbol, Recompute, code)) return;
    // For recomputing, Account must come without its check digits: new ones are computed over
    // account and code together and put in front.
    if (Recompute)
        Result = PLCheckDigitsText(Account + code) + Account + code;
    else
        Result = Account + code;
}
