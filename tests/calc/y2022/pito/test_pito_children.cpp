// Part E of the PIT/O and the annex checks: the child data checks, repeated children and the
// restriction messages of the main return.
#include "pito_fixture.h"

#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_rows.h"

namespace pito_children_test {

using namespace pito_fixture;

// A PESEL opens with year, month and day, and births from 2000 to 2099 add 20 to the month: 15 25
// 05 gives 2015, 25 - 20 = 5, day 5. The last digit is a checksum, here 0 because the weighted sum
// of the first ten is 110, so a changed digit needs a new checksum.
const QString kPesel1 = QStringLiteral("15250501230"); // 5 May 2015
// Carries the same date of birth as kPesel1, so the two children differ by number and not by age.
const QString kPesel2 = QStringLiteral("15250504561");
const QString kPesel2023 = QStringLiteral("23211001235"); // 10 January 2023

class PitOChildren : public PitOSet {
protected:
    // Sections are counted from 1, as on the form, while the array starts at 0: S(o, 1) reads
    // element 0. An i of 0 would index before the array.
    static TPITO_DaneIdentyfikacyjneDziecka* S(TPITO* o, int i) {
        return o->PITO_DaneIdentyfikacyjneDziecka[i - 1];
    }
    // i is the child's section and p the person claiming: 1 for the taxpayer, 2 for the spouse.
    static TPITO_OdliczeniePITOsobaFizyczna* K(TPITO* o, int i, int p) {
        return S(o, i)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(p);
    }
    // Counts the messages on a node that contain the fragment. Expecting exactly 1 therefore also
    // catches a finding reported twice, and other findings on the same node don't disturb the
    // count.
    static int Ile(TFormNode* n, const QString& pFragment) { return Teksty(n).filter(pFragment).size(); }
};

TEST_F(PitOChildren, RepeatedChildrenAreMarkedOnTheLaterEntryOnly) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* a = Dodaj(r);
    TPITO* b = Dodaj(r);
    const QString powt = QStringLiteral("powielają się");
    // Three equal numbers rather than two: section 3 repeats both 1 and 2 and must still get a
    // single message.
    for (int i : {1, 2, 3})
        S(a, i)->PITO_PESELDziecka->SetValue(kPesel1);
    S(b, 4)->PITO_PESELDziecka->SetValue(kPesel1);
    // Same name and date of birth with another PESEL, and with no PESEL.
    S(a, 5)->PITO_PESELDziecka->SetValue(kPesel2);
    // Only section 5 also has a PESEL, so section 6 can match it by name and date alone. The typed
    // 2 January 2016 differs from the 5 May 2015 held in kPesel2, so that match can't come from
    // the PESEL's date.
    for (int i : {5, 6, 7}) {
        S(a, i)->PITO_ImieDziecka->SetValue(QStringLiteral("Ola"));
        S(a, i)->PITO_NazwiskoDziecka->SetValue(QStringLiteral("Nowak"));
        S(a, i)->PITO_DataUrDziecka->SetDate(QDate(2016, 1, 2));
    }
    // Overrides the date set in the loop; one day's difference is enough to make this another
    // child.
    S(a, 7)->PITO_DataUrDziecka->SetDate(QDate(2016, 1, 3));
    S(a, 8)->PITO_ImieDziecka->SetValue(QStringLiteral("Ola"));
    S(a, 8)->PITO_NazwiskoDziecka->SetValue(QStringLiteral("Nowak"));
    Sprawdz(z);
    EXPECT_EQ(Ile(S(a, 1)->PITO_PESELDziecka, powt), 0);
    EXPECT_EQ(Ile(S(a, 2)->PITO_PESELDziecka, powt), 1);
    EXPECT_EQ(Ile(S(a, 3)->PITO_PESELDziecka, powt), 1);
    EXPECT_EQ(Ile(S(b, 4)->PITO_PESELDziecka, powt), 1) << "across the person's annexes";
    EXPECT_EQ(Ile(S(a, 5)->PITO_PESELDziecka, powt), 0);
    EXPECT_EQ(Ile(S(a, 6)->PITO_ImieDziecka, powt), 1) << "name and date of section 5";
    EXPECT_EQ(Ile(S(a, 7)->PITO_ImieDziecka, powt), 0) << "another date of birth";
    EXPECT_EQ(Ile(S(a, 8)->PITO_ImieDziecka, powt), 0) << "no date: never repeated";
    // The message also has to name the return the annex belongs to. Calling first() is valid only
    // because the filtered list was expected to hold one entry above.
    EXPECT_TRUE(Teksty(S(a, 2)->PITO_PESELDziecka).filter(powt).first().contains(QStringLiteral("PIT-37")));
}

TEST_F(PitOChildren, ChildDataChecks) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
    TPITO* a = Dodaj(r);
    // Only a PESEL and nothing claimed.
    S(a, 1)->PITO_PESELDziecka->SetValue(kPesel1);
    // A PESEL with a first name.
    S(a, 2)->PITO_PESELDziecka->SetValue(kPesel2);
    S(a, 2)->PITO_ImieDziecka->SetValue(QStringLiteral("Jan"));
    K(a, 2, 1)->PITO_OdliczenieCalyRok->SetValue(true);
    // Born in 2023.
    S(a, 3)->PITO_PESELDziecka->SetValue(kPesel2023);
    K(a, 3, 1)->PITO_OdliczenieCalyRok->SetValue(true);
    // Born on 15 March 2022 with January and March ticked; section 5 March only.
    for (int i : {4, 5}) {
        S(a, i)->PITO_ImieDziecka->SetValue(QStringLiteral("Ala"));
        // The section number is appended to the surname (Nowak4, Nowak5), otherwise two children
        // with one name and date would count as repeated.
        S(a, i)->PITO_NazwiskoDziecka->SetValue(QStringLiteral("Nowak") + QString::number(i));
        S(a, i)->PITO_DataUrDziecka->SetDate(QDate(2022, 3, 15));
        K(a, i, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(3)->SetValue(true);
    }
    K(a, 4, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(1)->SetValue(true);
    // Months without any identity data.
    K(a, 6, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(6)->SetValue(true);
    Sprawdz(z);
    // The finding is expected on the taxpayer's whole-year box, which was left unticked, and not
    // on the PESEL that was typed.
    EXPECT_EQ(Ile(K(a, 1, 1)->PITO_OdliczenieCalyRok,
                  QStringLiteral("lub/i nie zaznaczono kwadratu(-ów) dot. ulgi dla rodzin 4+")),
              1);
    EXPECT_EQ(Ile(S(a, 2)->PITO_PESELDziecka, QStringLiteral("wystarczy wpisać numer PESEL")), 1);
    EXPECT_EQ(Ile(S(a, 2)->PITO_NazwiskoDziecka, QStringLiteral("Nie podano nazwiska")), 0) << "with a PESEL";
    EXPECT_EQ(Ile(S(a, 3)->PITO_PESELDziecka, QStringLiteral("ulga na dzieci lub/i ulga dla rodzin 4+")), 1);
    EXPECT_EQ(Ile(K(a, 4, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(1),
                  QStringLiteral("wcześniejsze od dnia urodzenia")),
              1);
    // Months are compared whole: a child born on 15 March may be claimed for March, and only
    // January, before the month of birth, is reported.
    EXPECT_EQ(Ile(K(a, 4, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(3), QStringLiteral("wcześniejsze")), 0);
    EXPECT_EQ(Ile(K(a, 5, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(3), QStringLiteral("wcześniejsze")), 0);
    TPFLogiczne* czerwiec = K(a, 6, 1)->PITO_OdliczenieMiesiacami->GetMiesiac(6);
    // ASSERT rather than EXPECT, because first() below needs a non-empty list.
    ASSERT_EQ(Ile(czerwiec, QStringLiteral("a nie wpisano danych dziecka")), 1);
    EXPECT_TRUE(Teksty(czerwiec).first().contains(czerwiec->NumerPola()));
    EXPECT_TRUE(S(a, 6)->WUzyciu()) << "months claimed without identity data";
    EXPECT_FALSE(S(a, 7)->WUzyciu());
    // A defined date of birth: the PESEL's, empty when the typed date disagrees.
    EXPECT_EQ(S(a, 1)->PITO_DefDataUrodzeniaDziecka->GetDate(), QDate(2015, 5, 5));
    // One day off the 5 May 2015 encoded in kPesel1. The set must be checked again before the
    // defined date is read, as it still holds the result of the previous pass.
    S(a, 1)->PITO_DataUrDziecka->SetDate(QDate(2015, 5, 6));
    Sprawdz(z);
    EXPECT_TRUE(S(a, 1)->PITO_DefDataUrodzeniaDziecka->GetEmpty());
    EXPECT_EQ(Ile(S(a, 1)->PITO_DataUrDziecka, QStringLiteral("są niezgodne")), 1);
}

TEST_F(PitOChildren, AnnexRestrictionAndSpouseMessages) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
    TPITO* a = Dodaj(r);
    TPITO* b = Dodaj(r);
    TPFKwotowe* leki = a->Leki(kdMal, 3);
    // Stops the test here if no such box is returned, before the pointer is used.
    ASSERT_NE(leki, nullptr);
    leki->SetValue(Zl(100));
    TPFLogiczne* kwiecien = K(a, 3, 2)->PITO_OdliczenieMiesiacami->GetMiesiac(4);
    kwiecien->SetValue(true);
    auto* nazwisko = b->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1)->Nazwisko;
    nazwisko->SetValue(QStringLiteral("Kowalski"));
    // The count is typed on the second annex and locked, so that recalculation leaves the 2 in
    // place for the check.
    b->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->SetValue(2);
    b->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->SetCalcLockByUser(true);
    Sprawdz(z);
    EXPECT_EQ(Ile(leki, QStringLiteral("niepotrzebnie wpisano odliczenia małżonka")), 1);
    EXPECT_EQ(Ile(kwiecien, QStringLiteral("Niepotrzebnie zaznaczono kwadrat(-y) małżonka w części E.3.")),
              1);
    EXPECT_EQ(Ile(nazwisko, QStringLiteral("W kolejnych załącznikach PIT/O")), 1);
    EXPECT_EQ(
        Ile(b->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci, QStringLiteral("Liczbę dzieci należy wpisać")),
        1);

    // A linear-rate return: internet relief restricted, IKZE not.
    auto* l = Forma<TPIT36L>(z, "TPIT36L");
    TPITO* c = l->PIT36L_RycoO->AddPITO();
    Przelicz(z);
    // The IKZE amount is checked alone first. With both boxes filled at once, silence about IKZE
    // could not be told from a message placed on another box.
    B(c, 1)->PITO_WplatyNaIKZE->SetValue(Zl(100));
    B(c, 1)->PITO_WplatyNaIKZE->SetCalcLockByUser(true);
    Sprawdz(z);
    EXPECT_EQ(Ile(B(c, 1)->PITO_WplatyNaIKZE, QStringLiteral("Dołączono PIT/O do PIT-36L")), 0);
    B(c, 1)->PITO_UlgaInternetowa->SetValue(Zl(100));
    B(c, 1)->PITO_UlgaInternetowa->SetCalcLockByUser(true);
    Sprawdz(z);
    EXPECT_EQ(
        Ile(B(c, 1)->PITO_UlgaInternetowa, QStringLiteral("Dołączono PIT/O do PIT-36L i wypełniono poz.")),
        1);
}

TEST_F(PitOChildren, WaiverOfTheSpouseData) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    auto* p28 = Forma<TPIT28>(z, "TPIT28");
    NaS(p28, true);
    TPITO* a = p28->PIT28_RycoO->AddPITO();
    a->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(false);
    Sprawdz(z);
    EXPECT_EQ(
        Ile(a->PITO_NieWypelniamDanychMalzonkaNaPITO, QStringLiteral("PIT/O dołączono do zeznania PIT-28S")),
        1);

    // A new set, so nothing entered for the PIT-28 case carries over. Here the spouse files a
    // PIT-36L with an annex of its own, which makes the ticked waiver on the taxpayer's annex the
    // thing to report.
    TZestawFormularzy* y = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = Zeznanie(y, 36);
    TPITO* b = Dodaj(r);
    auto* l = Forma<TPIT36L>(y, "TPIT36L", kdMal);
    l->PIT36L_RycoO->AddPITO();
    b->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
    Sprawdz(y);
    EXPECT_EQ(Ile(b->PITO_NieWypelniamDanychMalzonkaNaPITO, QStringLiteral("odznacz przełącznik")), 1);
}

TEST_F(PitOChildren, Pit36SRestrictionListsEveryFilledBoxOnTheFirst) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 36);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    TPITO* a = Dodaj(r);
    // The casts reach the row's Wpis, the box that is filled and carries the finding. static_cast
    // does no run-time check, so each row must really be of the named type.
    auto* darowizna =
        static_cast<Ex2022::PITOClasses::TWierszDarowizny*>(B(a, 1)->PITO_DarowiznaLimitowanaPozytekPubliczny)
            ->Wpis;
    auto* internet = static_cast<Ex2022::PITOClasses::TWierszPITO*>(B(a, 1)->PITO_UlgaInternetowa)->Wpis;
    darowizna->SetValue(Zl(100));
    darowizna->SetCalcLockByUser(true);
    internet->SetValue(Zl(200));
    internet->SetCalcLockByUser(true);
    Sprawdz(z);
    const QString m1 = QStringLiteral("Dołączono PIT/O do PIT-36S");
    // One message for the whole annex, placed on the donation box; the internet box stays without
    // it although it is filled too.
    ASSERT_EQ(Ile(darowizna, m1), 1);
    EXPECT_EQ(Ile(internet, m1), 0);
    const QString t = Teksty(darowizna).filter(m1).first();
    // The number followed by a comma and a space shows that the donation box is listed with
    // another after it, not just mentioned.
    EXPECT_TRUE(t.contains(darowizna->NumerPola() + QStringLiteral(", ")) &&
                t.contains(internet->NumerPola()))
        << t.toStdString();
}

} // namespace pito_children_test
