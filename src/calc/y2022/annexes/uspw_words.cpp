/*
 * Spells a slip amount as Polish words or as three-letter digit codes. CyfrySlownieSkrot rounds
 * the amount and splits it with integer arithmetic; for the full form it hands the whole part to
 * KwotaSlownie, which cuts the number into groups of three digits and has TrojkaSlownie spell each
 * from the word tables. The short form maps the digit characters straight to their codes. The
 * functions share nothing but constant tables, so they need no order of calls.
 */
#include "calc/y2022/annexes/uspw_words.h"

#include <QStringList>

namespace uspw_words_cpp {

// Every word begins with one blank, so the parts join with single blanks.
const char* const kJednosci[20] = {"",
                                   " jeden",
                                   " dwa",
                                   " trzy",
                                   " cztery",
                                   " pięć",
                                   " sześć",
                                   " siedem",
                                   " osiem",
                                   " dziewięć",
                                   " dziesięć",
                                   " jedenaście",
                                   " dwanaście",
                                   " trzynaście",
                                   " czternaście",
                                   " piętnaście",
                                   " szesnaście",
                                   " siedemnaście",
                                   " osiemnaście",
                                   " dziewiętnaście"};
// Indexed by the tens digit. Entries 0 and 1 are blank because 10 to 19 are single words, held in
// kJednosci.
const char* const kDziesiatki[10] = {"",
                                     "",
                                     " dwadzieścia",
                                     " trzydzieści",
                                     " czterdzieści",
                                     " pięćdziesiąt",
                                     " sześćdziesiąt",
                                     " siedemdziesiąt",
                                     " osiemdziesiąt",
                                     " dziewięćdziesiąt"};
const char* const kSetki[10] = {"",         " sto",      " dwieście",  " trzysta",  " czterysta",
                                " pięćset", " sześćset", " siedemset", " osiemset", " dziewięćset"};

struct TNazwyGrupy {
    const char* Pierwsza;
    const char* Druga;
    const char* Trzecia;
};
// The index is the power of a thousand. Group 0 has empty names so that it runs through the same
// code as the others. An int64_t has at most 19 digits, hence seven groups, which keeps the index
// inside the table.
const TNazwyGrupy kGrupy[8] = {{"", "", ""},
                               {" tysiąc", " tysiące", " tysięcy"},
                               {" milion", " miliony", " milionów"},
                               {" miliard", " miliardy", " miliardów"},
                               {" bilion", " biliony", " bilionów"},
                               {" biliard", " biliardy", " biliardów"},
                               {" trylion", " tryliony", " trylionów"},
                               {" tryliard", " tryliardy", " tryliardów"}};

// Read with fromLatin1, so these codes must stay plain ASCII, unlike the UTF-8 word tables.
const char* const kSkroty[10] = {"zer", "jed", "dwa", "trz", "czt", "pie", "sze", "sie", "osi", "dzi"};

QString Slowo(const char* p) {
    return QString::fromUtf8(p);
}

// The -1 lets callers reject a character before it is used as a table index.
int Cyfra(QChar c) {
    return c.isDigit() ? c.digitValue() : -1;
}

int64_t Potega10(int n) {
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace uspw_words_cpp

QString TrojkaSlownie(QChar h, QChar t, QChar u) {
    const int s = uspw_words_cpp::Cyfra(h), d = uspw_words_cpp::Cyfra(t), j = uspw_words_cpp::Cyfra(u);
    if (s < 0 || d < 0 || j < 0) return QString();
    // "215" takes kSetki[2] and kJednosci[15]: " dwieście piętnaście".
    if (d == 1)
        return uspw_words_cpp::Slowo(uspw_words_cpp::kSetki[s]) +
               uspw_words_cpp::Slowo(uspw_words_cpp::kJednosci[10 + j]);
    return uspw_words_cpp::Slowo(uspw_words_cpp::kSetki[s]) +
           uspw_words_cpp::Slowo(uspw_words_cpp::kDziesiatki[d]) +
           uspw_words_cpp::Slowo(uspw_words_cpp::kJednosci[j]);
}

QString KwotaSlownie(int64_t n) {
    if (n < 0) {
        // Only the magnitude has words; the sign must not get lost.
        const uint64_t m = 0 - static_cast<uint64_t>(n);
        const QString reszta = m > uint64_t(INT64_MAX) ? QString() : KwotaSlownie(static_cast<int64_t>(m));
        return QStringLiteral("minus ") + reszta;
    }
    // Padding on the left makes every group complete: 1234 becomes "001234", read as "234" and
    // then "001".
    QString cyfry = QString::number(n);
    while (cyfry.size() % 3 != 0)
        cyfry.prepend(u'0');
    QString wynik;
    const int grup = static_cast<int>(cyfry.size() / 3);
    for (int g = 0; g < grup; ++g) {
        const QString trojka = cyfry.mid(cyfry.size() - 3 * (g + 1), 3);
        // An empty group must not leave its name behind: 1000005 gives "jeden milion pięć", with
        // no word for thousands.
        if (trojka == QLatin1String("000")) continue;
        const uspw_words_cpp::TNazwyGrupy& nazwy = uspw_words_cpp::kGrupy[g];
        QString slowa = TrojkaSlownie(trojka[0], trojka[1], trojka[2]);
        // The singular needs the whole group to be 001; 101 takes the third form, "sto jeden
        // tysięcy". The second form follows a last digit of 2 to 4 except in the teens: 22 gives
        // "tysiące", 12 gives "tysięcy".
        if (trojka == QLatin1String("001"))
            slowa += uspw_words_cpp::Slowo(nazwy.Pierwsza);
        else if (trojka[2] >= u'2' && trojka[2] <= u'4' && trojka[1] != u'1')
            slowa += uspw_words_cpp::Slowo(nazwy.Druga);
        else
            slowa += uspw_words_cpp::Slowo(nazwy.Trzecia);
        // Groups are read from the lowest up, so each goes in front of the words gathered so far.
        wynik.prepend(slowa);
    }
    wynik = wynik.trimmed();
    return wynik.isEmpty() ? QStringLiteral("zero") : wynik;
}

QString CyfrySlownieSkrot(Currency pKwota, int pMiejsca, bool pPelna) {
    const int miejsca = qBound(0, pMiejsca, 4);
    // Raw counts ten-thousandths. For 12.345 and two places, Raw is 123450 and krok 100; adding 50
    // and dividing gives 1235, split below into 12 and 35. With four places krok is 1 and nothing
    // is rounded.
    const int64_t krok = uspw_words_cpp::Potega10(4 - miejsca);
    const int64_t mianownik = uspw_words_cpp::Potega10(miejsca);
    const bool ujemna = pKwota.Raw < 0;
    const uint64_t wartosc =
        ujemna ? 0 - static_cast<uint64_t>(pKwota.Raw) : static_cast<uint64_t>(pKwota.Raw);
    // Half away from zero at the last kept decimal.
    const uint64_t zaokraglona = (wartosc + static_cast<uint64_t>(krok / 2)) / static_cast<uint64_t>(krok);
    const uint64_t calosc = zaokraglona / static_cast<uint64_t>(mianownik);
    const uint64_t ulamek = zaokraglona % static_cast<uint64_t>(mianownik);
    // Zero padding keeps the place value: 5 hundredths become "05", not "5".
    const QString ulamekTekst =
        miejsca > 0 ? QStringLiteral("%1").arg(ulamek, miejsca, 10, QLatin1Char('0')) : QString();
    if (pPelna) {
        QString slowa = KwotaSlownie(static_cast<int64_t>(calosc));
        // The sign is added here because KwotaSlownie receives only the magnitude. Testing the
        // rounded value spares -0.004 a "minus" before "zero 00/100", while -0.05 keeps it.
        if (ujemna && zaokraglona != 0) slowa.prepend(QStringLiteral("minus "));
        if (miejsca == 0) return slowa;
        return slowa + QLatin1Char(' ') + ulamekTekst + QLatin1Char('/') + QString::number(mianownik);
    }
    const QString tekst =
        QString::number(calosc) + (miejsca > 0 ? QStringLiteral(",") + ulamekTekst : QString());
    QStringList kody;
    bool separator = false;
    for (QChar c : tekst) {
        if (c == u',') {
            kody << QStringLiteral("zł");
            separator = true;
        } else if (const int d = uspw_words_cpp::Cyfra(c); d >= 0) {
            kody << QString::fromLatin1(uspw_words_cpp::kSkroty[d]);
        }
    }
    // The unit of the last part closes the text: 12.35 gives "jed*dwa*zł*trz*pie*gr", and 12
    // without decimals gives "jed*dwa*zł".
    return kody.join(u'*') + (separator ? QStringLiteral("*gr") : QStringLiteral("*zł"));
}
