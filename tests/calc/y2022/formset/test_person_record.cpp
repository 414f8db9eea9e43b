/*
 * Tests the record of personal data that a set keeps for each person, as opposed to the copies on
 * the forms. A test creates a set with one or two forms, types into the record, recalculates and
 * reads the messages or the birth date from the record's fields. Messages about gaps need two
 * things: a recalculation that checks everything and a form belonging to that person. The other
 * tests show how country, PESEL and the mark for a deceased spouse change what is asked for.
 */
#include "identification_fixture.h"

#include <gtest/gtest.h>

namespace test_person_record {

using namespace tid;

namespace {

// Keeps the set together with its form; f points into the set and must not outlive z.
struct Jedna {
    SetPtr z;
    TFormaTestowa* f;
};

// Builds a set with one form of the taxpayer and calculates it once, so that the tests start from
// a settled state.
Jedna Forma(TEnumRodzajRozliczenia kind = rroPodatnika, const char* klasa = "TPIT38") {
    Jedna j{MakeIdSet(kind), nullptr};
    j.f = static_cast<TFormaTestowa*>(j.z->AddForm(QString::fromLatin1(klasa), kdPod));
    PrzeliczBezSprawdzaniaWszystkiego(j.z.get());
    return j;
}

} // namespace

TEST(PersonRecord, MissingDataIsReportedOncePerPersonInCheckAllModeOnly) {
    SetPtr z = MakeIdSet(rroMalzonkowOsobno);
    z->AddForm(QStringLiteral("TPIT38"), kdPod);
    // Two forms use the same record, yet the comparisons below allow one message per field, not
    // one per form.
    z->AddForm(QStringLiteral("TPIT39"), kdPod);
    PrzeliczBezSprawdzaniaWszystkiego(z.get());
    TDaneIdentyfikacyjnePodatnika* pod = Rekord(z.get(), kdPod);
    // The plain recalculation reports no gaps, so a user is not troubled while still typing.
    EXPECT_TRUE(Teksty(pod->Nazwisko).isEmpty());
    Przelicz(z.get(), true);
    EXPECT_EQ(Teksty(pod->Nazwisko), QStringList{QStringLiteral("Nie podano nazwiska.")});
    EXPECT_EQ(Teksty(pod->PierwszeImie), QStringList{QStringLiteral("Nie podano pierwszego imienia.")});
    EXPECT_EQ(Teksty(pod->NrIdent),
              QStringList{QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL.")});
    EXPECT_EQ(Teksty(pod->Miejscowosc), QStringList{QStringLiteral("Nie podano miejscowości.")});
    // a foreign or empty country asks for no voivodeship; street and flat are optional
    EXPECT_TRUE(Teksty(pod->Wojewodztwo).isEmpty());
    EXPECT_TRUE(Teksty(pod->Ulica).isEmpty());
    // the spouse has no form: nothing for the spouse
    EXPECT_TRUE(Teksty(Rekord(z.get(), kdMal)->Nazwisko).isEmpty());

    // This switch outranks the mode: even with everything checked, the gaps are no longer
    // reported.
    z->SetKomunikatyDanychIdentyfikacyjnychAktywne(false);
    Przelicz(z.get(), true);
    EXPECT_TRUE(Teksty(pod->Nazwisko).isEmpty());
}

TEST(PersonRecord, PolishCountryAsksForTheAreaPartsAndAValidPostalCode) {
    Jedna j = Forma();
    TDaneIdentyfikacyjnePodatnika* pod = Rekord(j.z.get(), kdPod);
    pod->Kraj->SetValue(QStringLiteral("POLSKA"));
    // One digit short of the Polish pattern of two digits, a dash and three digits.
    pod->KodPocztowy->SetValue(QStringLiteral("0-001"));
    Przelicz(j.z.get(), true);
    EXPECT_EQ(Teksty(pod->Wojewodztwo), QStringList{QStringLiteral("Nie podano województwa.")});
    EXPECT_EQ(Teksty(pod->KodPocztowy), QStringList{QStringLiteral("Wpisano niepoprawny kod pocztowy.")});
    // The postal code is left as it was; the same text is accepted once the country is not Poland.
    pod->Kraj->SetValue(QStringLiteral("Niemcy"));
    Przelicz(j.z.get(), true);
    EXPECT_TRUE(Teksty(pod->Wojewodztwo).isEmpty());
    EXPECT_TRUE(Teksty(pod->KodPocztowy).isEmpty());
}

TEST(PersonRecord, BirthDateComesFromAValidPeselOnly) {
    struct Case {
        QString nr;
        QDate expected;
    };
    // The third number fails on its last digit: the weighted sum of the first ten is 75, which
    // calls for a 5, not a 0.
    const Case cases[] = {
        {Pesel(QStringLiteral("0123151234")), QDate(2001, 3, 15)}, // months 21-32: born 2000-2099
        {Pesel(QStringLiteral("8502301234")), QDate()},            // valid checksum, 30 February: no date
        {QStringLiteral("85010112340"), QDate()},                  // wrong check digit
    };
    for (const Case& c : cases) {
        // A new set for each number, so a date found for one case cannot remain in the next.
        Jedna j = Forma();
        TDaneIdentyfikacyjnePodatnika* pod = Rekord(j.z.get(), kdPod);
        pod->NrIdent->SetValue(c.nr);
        PrzeliczBezSprawdzaniaWszystkiego(j.z.get());
        EXPECT_EQ(pod->DataUrodzenia->GetDate(), c.expected) << c.nr.toStdString();
        if (c.expected.isValid())
            EXPECT_FALSE(pod->DataUrodzenia->GetIsResultField());
        else
            EXPECT_TRUE(pod->DataUrodzenia->GetEmpty()) << c.nr.toStdString();
    }
}

TEST(PersonRecord, TypedDateDifferentFromThePeselIsReported) {
    Jedna j = Forma();
    TDaneIdentyfikacyjnePodatnika* pod = Rekord(j.z.get(), kdPod);
    // One day later than the 15 March 2001 contained in the number below.
    pod->DataUrodzenia->SetDate(QDate(2001, 3, 16));
    pod->NrIdent->SetValue(Pesel(QStringLiteral("0123151234")));
    Przelicz(j.z.get(), true);
    const QStringList t = Teksty(pod->DataUrodzenia);
    ASSERT_EQ(t.size(), 1);
    // Only the beginning is compared; what follows "w poz." is left open.
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Data urodzenia i numer PESEL podany w poz.")))
        << t[0].toStdString();
    // The conflict is reported, but the typed date stays and is not overwritten from the PESEL.
    EXPECT_EQ(pod->DataUrodzenia->GetDate(), QDate(2001, 3, 16));
}

TEST(PersonRecord, DeceasedSpouseGetsNoAddressMessages) {
    SetPtr z = MakeIdSet(rroMalzonkowOsobno);
    z->AddForm(QStringLiteral("TPIT38"), kdMal);
    TDaneIdentyfikacyjnePodatnika* mal = Rekord(z.get(), kdMal);
    Przelicz(z.get(), true);
    // Shows that the address is asked for while the spouse is alive; without this the empty list
    // further down would prove nothing.
    EXPECT_FALSE(Teksty(mal->Miejscowosc).isEmpty());
    mal->MalzonekZmarl->SetValue(true);
    Przelicz(z.get(), true);
    EXPECT_TRUE(Teksty(mal->Miejscowosc).isEmpty());
    // The mark removes the questions about the address, not those about the name.
    EXPECT_FALSE(Teksty(mal->Nazwisko).isEmpty());
    // a separate return of the deceased spouse is reported on the set
    bool found = false;
    // The set may hold other messages too, so the text is searched for and not compared with the
    // whole list.
    for (const QString& t : Teksty(z.get()))
        found = found || t.contains(QStringLiteral("utworzono odrębne zeznania małżonka zmarłego"));
    EXPECT_TRUE(found);
}

} // namespace test_person_record
