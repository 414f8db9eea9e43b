/*
 * Checks the rules for a person's tax identifier, KRS number, address and birth date on a single
 * taxpayer's form. A test builds a new set, changes fields, has the set recalculated, and then
 * reads field values or the message texts attached to a field. Messages and derived values are
 * read after a recalculation, so a direct SetValue needs one before its effect is asserted. The
 * KRS test does without a form and creates its field directly under the set.
 */
#include "identification_fixture.h"

#include <gtest/gtest.h>

namespace test_identification_number {

using namespace tid;

namespace {

// Keeps the set next to the form added to it, so the plain pointer f is used while z is alive. The
// accessor looks the identifier group up through f, so f must be filled in first.
struct Blok {
    SetPtr z;
    TFormaTestowa* f;
    TCustomNumerIdenyfikacyjnyOsobyFizycznej* nr() { return f->Dane->NrIdent; }
};

Blok Nowy() {
    // The form pointer starts as null because the set has to exist before AddForm can be called on
    // it.
    Blok b{MakeIdSet(rroPodatnika), nullptr};
    b.f = static_cast<TFormaTestowa*>(b.z->AddForm(QStringLiteral("TPIT38"), kdPod));
    PrzeliczBezSprawdzaniaWszystkiego(b.z.get());
    return b;
}

} // namespace

// A strike-out crosses out the label that does not apply: a NIP strikes out "PESEL" and a PESEL
// strikes out "NIP".
TEST(IdentificationNumber, StrikeOutsFollowTheShapeOfTheNumber) {
    Blok b = Nowy();
    // Starts from the wrong strike-out, so that the later false proves it was cleared and not just
    // left at its initial state.
    b.nr()->SkreslenieNIP->SetValue(true);
    // Valid despite the hyphens: the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 give a sum of 118, and 118
    // mod 11 is 8, the last digit.
    Wpisz(b.z.get(), b.nr()->NumerIdentyfikacyjnyOsobyFizycznej, QStringLiteral("123-456-32-18"));
    EXPECT_TRUE(b.nr()->SkresleniePESEL->GetValue());
    EXPECT_FALSE(b.nr()->SkreslenieNIP->GetValue());
    Wpisz(b.z.get(), b.nr()->NumerIdentyfikacyjnyOsobyFizycznej, Pesel(QStringLiteral("8501011234")));
    EXPECT_TRUE(b.nr()->SkreslenieNIP->GetValue());
    EXPECT_FALSE(b.nr()->SkresleniePESEL->GetValue());
    // The date was never typed; it comes from the PESEL's first six digits, 85 01 01, where month
    // 01 without an offset means the 1900s.
    EXPECT_EQ(b.f->Dane->DataUrodzenia->GetDate(), QDate(1985, 1, 1));
}

TEST(IdentificationNumber, MessagesOfTheNumberAndItsStrikeOuts) {
    struct Case {
        QString nr;
        bool skrNIP, skrPESEL;
        QString expected;
    };
    const QString pesel = Pesel(QStringLiteral("8501011234"));
    // 1234563219 has the length of a NIP but ends in 9 where the checksum gives 8. A case expects
    // at most one message, so the rows also fix precedence: a struck-out "NIP" is reported in
    // place of the wrong checksum, and two strike-outs in place of the unrecognised text. An empty
    // expectation means no message.
    const Case cases[] = {
        {QStringLiteral("1234563219"), false, false, QStringLiteral("Wpisano błędny NIP.")},
        {QStringLiteral("1234563219"), true, false,
         QStringLiteral("Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP.")},
        {QStringLiteral("ABC"), false, false,
         QStringLiteral("Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL.")},
        {QStringLiteral("ABC"), true, true,
         QStringLiteral(
             "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer PESEL\".")},
        {QStringLiteral("85010112349"), false, false, QStringLiteral("Wpisano błędny numer PESEL.")},
        {pesel, false, true,
         QStringLiteral("Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL.")},
        {pesel, true, false, QString()},
    };
    for (const Case& c : cases) {
        // A new set for each case keeps strike-outs, messages and the disabled calculation flag
        // from reaching the next one.
        Blok b = Nowy();
        b.nr()->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(c.nr);
        b.nr()->SkreslenieNIP->SetValue(c.skrNIP);
        b.nr()->SkresleniePESEL->SetValue(c.skrPESEL);
        // calculations off: the strike-outs stay as given, the check pass still runs
        b.z->GlobalSettings()->SetCalcEnabledFlag(false);
        Przelicz(b.z.get(), true);
        const QStringList t = Teksty(b.nr()->NumerIdentyfikacyjnyOsobyFizycznej);
        // replace() edits in place, so it works on a copy of the constant case; the field's own
        // number fills the placeholder.
        const QString expected =
            QString(c.expected)
                .replace(QStringLiteral("%s"), b.nr()->NumerIdentyfikacyjnyOsobyFizycznej->NumerPola());
        // No message is an empty list, which is not equal to a list holding one empty string.
        EXPECT_EQ(t, expected.isEmpty() ? QStringList() : QStringList{expected})
            << c.nr.toStdString() << " " << t.join(QLatin1Char('|')).toStdString();
    }
}

TEST(IdentificationNumber, EnabledKindsDriveCaptionAndStrikeOuts) {
    Blok b = Nowy();
    // With one kind left there is nothing to choose between, so the caption turns general and the
    // strike-out is disabled.
    b.nr()->SetPESELEnabled(false);
    EXPECT_EQ(b.nr()->GetCaption(), QStringLiteral("Numer identyfikacji podatkowej"));
    EXPECT_FALSE(b.nr()->SkreslenieNIP->GetEnabled());
    b.nr()->SetPESELEnabled(true);
    EXPECT_TRUE(b.nr()->SkreslenieNIP->GetEnabled());
    EXPECT_TRUE(b.nr()->SkresleniePESEL->GetEnabled());
}

TEST(IdentificationNumber, KrsIsStoredWithoutSurroundingBlanks) {
    SetPtr z = MakeIdSet(rroPodatnika);
    auto* krs = TFormNode::CreateObj<TNrKRS>(z.get());
    EXPECT_EQ(krs->GetCaption(), QStringLiteral("Numer KRS"));
    krs->SetValue(QStringLiteral("  0000012345 "));
    // Blanks go from both ends while the leading zeros stay, as the value is text.
    EXPECT_EQ(krs->GetValue(), QStringLiteral("0000012345"));
    krs->SetValue(QStringLiteral("   ")); // passed on unchanged; a text of blanks reads as empty
    EXPECT_TRUE(krs->GetEmpty());
}

TEST(AddressGroups, PartChecksFollowTheCountry) {
    Blok b = Nowy();
    TAdresZKrajem* a = b.f->Dane->AdresZamieszkania;
    a->Kraj->SetValue(QStringLiteral("POLSKA"));
    // An underscore stands where a Polish postal code has its hyphen, so the field is filled in
    // but malformed.
    a->KodPocztowy->SetValue(QStringLiteral("00_950"));
    Przelicz(b.z.get(), true);
    EXPECT_EQ(Teksty(a->Powiat), QStringList{QStringLiteral("Nie podano powiatu.")});
    EXPECT_EQ(Teksty(a->Poczta), QStringList{QStringLiteral("Nie podano poczty.")});
    EXPECT_EQ(Teksty(a->KodPocztowy), QStringList{QStringLiteral("Wpisano niepoprawny kod pocztowy.")});
    // The same contents are judged again under another country: county and postal code are no
    // longer questioned, while the missing house number still is.
    a->Kraj->SetValue(QStringLiteral("Czechy"));
    Przelicz(b.z.get(), true);
    EXPECT_TRUE(Teksty(a->Powiat).isEmpty());
    EXPECT_TRUE(Teksty(a->KodPocztowy).isEmpty());
    EXPECT_EQ(Teksty(a->NrDomu), QStringList{QStringLiteral("Nie podano numeru domu.")});
}

TEST(IdentificationData, BirthYearAfterTheTaxYearIsReportedOutsideCheckAll) {
    Blok b = Nowy();
    // One year past the 2022 tax year, the nearest year that triggers the message.
    b.f->Dane->DataUrodzenia->SetDate(QDate(2023, 1, 2));
    PrzeliczBezSprawdzaniaWszystkiego(b.z.get());
    EXPECT_EQ(
        Teksty(b.f->Dane->DataUrodzenia),
        QStringList{QStringLiteral(
            "Wpisano rok urodzenia późniejszy od roku podatkowego, za który składany jest formularz.")});
}

} // namespace test_identification_number
