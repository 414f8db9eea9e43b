/*
 * Attaches ORD-ZU statements to returns and checks what calculation makes of them: the correction
 * mark, the copied personal data, the crossed-out identifier labels, the footer text and the
 * messages. Data is typed into the return or the statement, a calculation spreads it, and the
 * tests read the resulting fields. PrzeliczBezSprawdzaniaWszystkiego calculates without the
 * check-all messages and Przelicz with true brings them out, so checks that expect a message
 * follow the latter. Comparing a field's whole list of texts also proves that no further message
 * stands there.
 */
#include "ordzu_fixture.h"

#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/identification_number.h"

namespace test_ordzu {

using namespace ordzu_test;

TEST_F(OrdZu, TreeAndCaptionsInCreationOrder) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, false);
    TORDZU* o = Dodaj(r->ORDZUy);
    EXPECT_EQ(o->GetCaption(), "ORD-ZU");
    EXPECT_EQ(o->GetVersion(), "2");
    ASSERT_EQ(o->ChildCount(), 4);
    EXPECT_EQ(o->GetChilds(0)->GetCaption(), "Nr dokumentu");
    EXPECT_EQ(o->GetChilds(1)->ClassName(), "TORDZU_Podmioty");
    EXPECT_EQ(o->GetChilds(2)->GetCaption(), "Treść uzasadnienia");
    EXPECT_EQ(o->GetChilds(3)->ClassName(), "TIdDaneDoStopk");
    ASSERT_EQ(o->ORDZU_Podmioty->ChildCount(), 2);
    EXPECT_EQ(Sekcja(o, kdPod)->GetCaption(), "Dane podatnika");
    EXPECT_EQ(Sekcja(o, kdMal)->GetCaption(), "Dane małżonka");
    const QStringList klasy = {"TORDZU_NumerID",
                               "TORDZU_SkreslenieNIP",
                               "TORDZU_SkresleniePESEL",
                               "TORDZU_NazwaPelnaNazwisko",
                               "TORDZU_NazwaSkrocPierwszeImie",
                               "TORDZU_DataUrodzenia",
                               "TORDZU_REGON"};
    TORDZU_Podmiot* s = Sekcja(o, kdPod);
    // Stops the test before the loop can ask GetChilds for a missing index, and catches an added
    // eighth child that the loop would pass over.
    ASSERT_EQ(s->ChildCount(), klasy.size());
    for (int i = 0; i < klasy.size(); ++i)
        EXPECT_EQ(s->GetChilds(i)->ClassName(), klasy[i]);
    EXPECT_EQ(r->ORDZUy->GetCaption(), "ORD-ZUy");
}

// KorektaZeznania is not set by hand here: the calculation after adding a statement turns it on
// and makes the box a result field, and the calculation after removal takes the result status away
// again.
TEST_F(OrdZu, OneStatementMakesTheReturnACorrection) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = PIT37(z, false);
    EXPECT_FALSE(r->IsKorekta());
    Dodaj(r->ORDZUy);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(r->CelZlozenia->KorektaZeznania->GetValue());
    EXPECT_TRUE(r->CelZlozenia->GetIsResultField());
    EXPECT_TRUE(r->IsKorekta());
    EXPECT_EQ(r->LiczbaORDZU(), 1);

    // A second statement is refused with its reason; the list keeps one.
    EXPECT_EQ(r->ORDZUy->AddORDZU(), nullptr);
    // Both ways of adding meet the same limit and answer with null, so a caller has to test the
    // pointer. The code 2 read below is also the one reported for a refused saved statement on
    // loading.
    EXPECT_EQ(r->ORDZUy->AddItem(), nullptr);
    EXPECT_EQ(r->ORDZUy->Count(), 1);
    EXPECT_EQ(r->ORDZUy->LastError(), 2);
    EXPECT_EQ(r->ORDZUy->LastErrorMessage(), "Do formularza można dołączyć tylko jeden załącznik ORD-ZU.");

    // Removing it marks the whole form set.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The flag has to be down first, otherwise a leftover request to calculate would satisfy the
    // check after RemoveItem by itself.
    ASSERT_FALSE(z->GetToCalculate());
    EXPECT_TRUE(r->ORDZUy->RemoveItem(0));
    EXPECT_TRUE(z->GetToCalculate());
    EXPECT_EQ(r->ORDZUy->Count(), 0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(r->CelZlozenia->GetIsResultField());
    EXPECT_NE(r->ORDZUy->AddORDZU(), nullptr);
}

// The taxpayer gets a NIP and the spouse a PESEL, so one statement shows both crossings-out: the
// NIP strikes "numer PESEL", the PESEL strikes "NIP". The data is typed before the statement
// exists, so a new statement has to pick up what the return already holds.
TEST_F(OrdZu, JointReturnSynchronisesBothSectionsAndTheFooterReadsThem) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = PIT37(z, true);
    const QString nip = Nip(QStringLiteral("123456788"));
    const QString pesel = Pesel(QStringLiteral("8505041234"));
    Wpisz(z, Dane(r, kdPod)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, nip);
    Wpisz(z, Dane(r, kdPod)->Nazwisko, QStringLiteral("Kowalski"));
    Wpisz(z, Dane(r, kdPod)->PierwszeImie, QStringLiteral("Jan"));
    Wpisz(z, Dane(r, kdMal)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, pesel);
    Wpisz(z, Dane(r, kdMal)->Nazwisko, QStringLiteral("Kowalska"));
    Wpisz(z, Dane(r, kdMal)->PierwszeImie, QStringLiteral("Anna"));
    TORDZU* o = Dodaj(r->ORDZUy);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    TORDZU_Podmiot* pod = Sekcja(o, kdPod);
    TORDZU_Podmiot* mal = Sekcja(o, kdMal);
    EXPECT_EQ(pod->ORDZU_NumerID->GetValue(), nip);
    EXPECT_EQ(pod->ORDZU_NazwaPelnaNazwisko->GetValue(), "Kowalski");
    EXPECT_EQ(pod->ORDZU_NazwaSkrocPierwszeImie->GetValue(), "Jan");
    EXPECT_EQ(mal->ORDZU_NumerID->GetValue(), pesel);
    EXPECT_EQ(mal->ORDZU_NazwaPelnaNazwisko->GetValue(), "Kowalska");
    // No birth date is typed. It comes from the PESEL, whose first six digits 850504 give year 85,
    // month 05, day 04; a month without an added offset means the 1900s.
    EXPECT_EQ(mal->ORDZU_DataUrodzenia->GetDate(), QDate(1985, 5, 4));
    EXPECT_TRUE(pod->ORDZU_SkresleniePESEL->GetValue());
    EXPECT_TRUE(mal->ORDZU_SkreslenieNIP->GetValue());
    EXPECT_EQ(o->IdDaneDoStopk->GetValue(), nip + " Kowalski Jan, " + pesel + " Kowalska Anna");
    // The return's own footer box is the form set's one, reading the return's blocks.
    EXPECT_EQ(r->IdDaneDoStopk->GetValue(), o->IdDaneDoStopk->GetValue());

    // A change on the return reaches the statement.
    Wpisz(z, Dane(r, kdMal)->Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(mal->ORDZU_NazwaPelnaNazwisko->GetValue(), "Nowak");
    EXPECT_EQ(o->IdDaneDoStopk->GetValue(), nip + " Kowalski Jan, " + pesel + " Nowak Anna");
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(mal->ORDZU_NazwaPelnaNazwisko).isEmpty());
}

// Position and person part ways here. Sekcja with kdPod gives the first section, yet that section
// is bound to the spouse, because the spouse files this return.
TEST_F(OrdZu, SpousesOwnReturnBindsTheFirstSectionToTheSpouse) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    PIT37(z, false, kdPod);
    TPITSkala* r = PIT37(z, false, kdMal);
    TORDZU* o = Dodaj(r->ORDZUy);
    EXPECT_EQ(o->GetKogoDane(), kdMal);
    TORDZU_Podmiot* pierwsza = Sekcja(o, kdPod);
    TORDZU_Podmiot* druga = Sekcja(o, kdMal);
    EXPECT_EQ(pierwsza->GetCaption(), "Dane podatnika");
    EXPECT_EQ(pierwsza->GetKogoDane(), kdMal);
    EXPECT_TRUE(pierwsza->PodatnikOnForm());
    EXPECT_EQ(druga->GetKogoDane(), kdPod);
    // PodmiotByKogoData searches by the bound person, so its answers are the reverse of Sekcja's:
    // kdMal finds the first section, kdPod the second.
    EXPECT_EQ(o->ORDZU_Podmioty->PodmiotByKogoData(kdMal), pierwsza);
    EXPECT_EQ(o->ORDZU_Podmioty->PodmiotByKogoData(kdPod), druga);
    EXPECT_EQ(o->ORDZU_Podmioty->GetPodmiotByIndex(kdUndef), nullptr);
    // The filer's section follows the spouse's own data.
    Wpisz(z, Dane(r, kdPod)->Nazwisko, QStringLiteral("Zielińska"));
    EXPECT_EQ(pierwsza->ORDZU_NazwaPelnaNazwisko->GetValue(), "Zielińska");
}

// Whether the second section is in use follows from the kind of taxation, not from its being
// filled. Out of use, it keeps typed text to itself and reports filled boxes as needless; in use,
// it synchronises with the return and its contents are checked.
TEST_F(OrdZu, SpouseSectionOfAnIndividualReturnIsOutOfUseUntilJointTaxation) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = PIT37(z, false);
    TORDZU* o = Dodaj(r->ORDZUy);
    TORDZU_Podmiot* mal = Sekcja(o, kdMal);
    Wpisz(z, mal->ORDZU_NazwaPelnaNazwisko, QStringLiteral("Kowalska"));
    Wpisz(z, mal->ORDZU_REGON, QStringLiteral("123"));
    EXPECT_FALSE(mal->ORDZU_NazwaPelnaNazwisko->Synchronization());
    EXPECT_TRUE(Dane(r, kdMal)->Nazwisko->GetValue().isEmpty());
    Przelicz(z, true);
    const QString zbedny = QStringLiteral(
        "Zbędnie wypełniono poz. %1 - formularza nie załączono do wspólnego zeznania małżonków.");
    EXPECT_EQ(Teksty(mal->ORDZU_NazwaPelnaNazwisko),
              QStringList{zbedny.arg(mal->ORDZU_NazwaPelnaNazwisko->NumerPola())});
    EXPECT_EQ(Teksty(mal->ORDZU_REGON), QStringList{zbedny.arg(mal->ORDZU_REGON->NumerPola())});
    EXPECT_TRUE(Teksty(mal->ORDZU_NumerID).isEmpty()); // an empty box out of use is not reported
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(mal->ORDZU_NazwaPelnaNazwisko).isEmpty()); // check-all only

    // Joint taxation with a deceased spouse puts the section in use and synchronises it.
    z->RodzajRozliczeniaBox()->RozliczenieMalzonkowRazem->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The checks below mean nothing unless the two choices above, calculated one after the other,
    // really gave joint taxation.
    ASSERT_TRUE(r->OpodatkowanieZMalzonkiem());
    EXPECT_TRUE(mal->ORDZU_NazwaPelnaNazwisko->Synchronization());
    Wpisz(z, Dane(r, kdMal)->Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(mal->ORDZU_NazwaPelnaNazwisko->GetValue(), "Nowak");
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(mal->ORDZU_NazwaPelnaNazwisko)
                     .contains(zbedny.arg(mal->ORDZU_NazwaPelnaNazwisko->NumerPola())));
    // The typed "123" has not changed since the first check. Out of use it counted as needless;
    // now it is tested as a REGON and fails, and the earlier message has to be gone.
    EXPECT_EQ(Teksty(mal->ORDZU_REGON), QStringList{"Wpisano błędny REGON."});
}

// The identifier decides which label is struck: one taken for a PESEL strikes "NIP", one taken for
// a NIP strikes "numer PESEL". A wrong check digit does not alter that choice, it just adds a
// message. An entry that fits neither leaves the labels as they were set by hand.
TEST_F(OrdZu, IdentifierCrossingsOutAndChecks) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = static_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    ASSERT_NE(f, nullptr);
    TORDZU_Podmiot* s = Sekcja(Dodaj(f->ORDZUy), kdPod);
    const QString nip = Nip(QStringLiteral("526025027"));
    const QString zlyNip = nip.left(9) + QString::number((nip.right(1).toInt() + 1) % 10);
    const QString pesel = Pesel(QStringLiteral("0123056789"));
    // The ten digits 0123056789 have a weighted sum of 199, so the check digit is 1 and the wrong
    // number ends in 2. The modulo turns a 9 into 0, which keeps the length unchanged.
    const QString zlyPesel = pesel.left(10) + QString::number((pesel.right(1).toInt() + 1) % 10);
    const QString numer = s->ORDZU_NumerID->NumerPola();
    struct Przypadek {
        QString Id;
        bool RecznieNIP, RecznieOba; // crossings-out set by hand before the calculation
        bool SkrNIP, SkrPESEL;
        QString Komunikat;
    };
    const QString nieRozpoznany =
        QStringLiteral("Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL.");
    // The "ABC123" rows differ just in the marks made by hand: with none the entry is not
    // recognised, with "NIP" struck it counts as a wrong PESEL, and with both struck the
    // contradiction itself is reported. A NIP with dashes grouped 3-2-2-3 must pass like plain
    // digits.
    const std::vector<Przypadek> przypadki = {
        {zlyPesel, false, false, true, false, "Wpisano błędny numer PESEL."},
        {pesel, false, false, true, false, ""},
        {nip.left(3) + "-" + nip.mid(3, 2) + "-" + nip.mid(5, 2) + "-" + nip.mid(7), false, false, false,
         true, ""},
        {zlyNip, false, false, false, true, "Wpisano błędny NIP."},
        {"ABC123", false, false, false, false, nieRozpoznany},
        {"ABC123", true, false, true, false, "Wpisano błędny numer PESEL."},
        {"ABC123", false, true, true, true,
         "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer PESEL\"."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Id.toStdString());
        // The rows share one section, so both marks are written anew for a row; otherwise marks
        // calculated for the previous identifier would pass for ones made by hand.
        s->ORDZU_SkreslenieNIP->SetValue(p.RecznieNIP || p.RecznieOba);
        s->ORDZU_SkresleniePESEL->SetValue(p.RecznieOba);
        s->ORDZU_NumerID->SetValue(p.Id);
        PrzeliczBezSprawdzaniaWszystkiego(z);
        EXPECT_EQ(s->ORDZU_SkreslenieNIP->GetValue(), p.SkrNIP);
        EXPECT_EQ(s->ORDZU_SkresleniePESEL->GetValue(), p.SkrPESEL);
        Przelicz(z, true);
        EXPECT_EQ(Teksty(s->ORDZU_NumerID), p.Komunikat.isEmpty() ? QStringList{} : QStringList{p.Komunikat});
        PrzeliczBezSprawdzaniaWszystkiego(z);
    }
    Q_UNUSED(numer);

    // Clearing the identifier un-crosses the label it had crossed out.
    Wpisz(z, s->ORDZU_NumerID, pesel);
    ASSERT_TRUE(s->ORDZU_SkreslenieNIP->GetValue());
    Wpisz(z, s->ORDZU_NumerID, QString());
    EXPECT_FALSE(s->ORDZU_SkreslenieNIP->GetValue());
    Wpisz(z, s->ORDZU_NumerID, nip);
    ASSERT_TRUE(s->ORDZU_SkresleniePESEL->GetValue());
    Wpisz(z, s->ORDZU_NumerID, QString());
    EXPECT_FALSE(s->ORDZU_SkresleniePESEL->GetValue());
    EXPECT_FALSE(s->ORDZU_SkreslenieNIP->GetValue());
    Przelicz(z, true);
    EXPECT_EQ(Teksty(s->ORDZU_NumerID),
              QStringList{"Nie podano identyfikatora podatkowego NIP / numer PESEL."});
    z->SetKomunikatyDanychIdentyfikacyjnychAktywne(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(s->ORDZU_NumerID).isEmpty());
}

TEST_F(OrdZu, CrossedOutLabelThatContradictsTheIdentifier) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = static_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    TORDZU_Podmiot* s = Sekcja(Dodaj(f->ORDZUy), kdPod);
    // A crossing-out the user locked stays against the calculation.
    s->ORDZU_SkresleniePESEL->SetValue(true);
    // The lock is what lets the contradiction arise: the mark outlives the calculation although
    // the entry is a PESEL, and the message then names the identifier's box.
    s->ORDZU_SkresleniePESEL->SetCalcLockByUser(true);
    Wpisz(z, s->ORDZU_NumerID, Pesel(QStringLiteral("9001011234")));
    Przelicz(z, true);
    EXPECT_EQ(Teksty(s->ORDZU_NumerID),
              QStringList{
                  QStringLiteral("Przekreślono napis \"numer PESEL\", mimo że w poz. %1 wpisano numer PESEL.")
                      .arg(s->ORDZU_NumerID->NumerPola())});
}

TEST_F(OrdZu, DateOfBirthFromThePeselAndItsChecks) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = static_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    TORDZU_Podmiot* s = Sekcja(Dodaj(f->ORDZUy), kdPod);
    TORDZU_DataUrodzenia* d = s->ORDZU_DataUrodzenia;
    Przelicz(z, true);
    EXPECT_EQ(Teksty(d), QStringList{"Nie podano daty urodzenia."});

    // The digits 022415 mean 15 April 2002: month 24 is 4 plus the 20 that PESEL adds for births
    // from 2000 to 2099. The date is filled in without becoming a result field, so the user can
    // still type another, as the next step does.
    Wpisz(z, s->ORDZU_NumerID, Pesel(QStringLiteral("0224150000")));
    EXPECT_EQ(d->GetDate(), QDate(2002, 4, 15));
    EXPECT_FALSE(d->GetIsResultField());
    Wpisz(z, d, TPFData::DateToDays(QDate(2002, 4, 16)));
    Przelicz(z, true);
    EXPECT_EQ(Teksty(d),
              QStringList{QStringLiteral("Data urodzenia i numer PESEL podany w poz. %1 są niezgodne.")
                              .arg(s->ORDZU_NumerID->NumerPola())});

    // With the identifier empty there is no PESEL for the dates to disagree with. 1 January 2022
    // still lies in the tax year and passes; 1 January 2023 is later and gets an error of weight
    // errMid.
    Wpisz(z, s->ORDZU_NumerID, QString());
    for (int rok : {2022, 2023}) {
        Wpisz(z, d, TPFData::DateToDays(QDate(rok, 1, 1)));
        Przelicz(z, true);
        EXPECT_EQ(
            Teksty(d).contains("Wpisano rok urodzenia późniejszy od roku podatkowego, za który składany jest "
                               "formularz."),
            rok == 2023);
        if (rok == 2023) {
            EXPECT_EQ(d->GetErrors()->GetError(0)->GetWeight(), errMid);
        }
    }
    Wpisz(z, s->ORDZU_REGON, QStringLiteral("123456785"));
    Przelicz(z, true);
    // The loop left the date at 1 January 2023, so the message about the late year can stand
    // beside this one; hence contains instead of a comparison of the whole list.
    EXPECT_TRUE(
        Teksty(d).contains("Podano jednocześnie datę urodzenia i REGON. W przypadku ORD-ZU załączanego do "
                           "formularzy PIT nie podaje się numeru REGON (e-wysyłka nie przyjmuje numeru "
                           "REGON)."));
    EXPECT_TRUE(Teksty(s->ORDZU_REGON).isEmpty());
}

// Three main forms carry a statement for the same person, and the owning form decides the wording:
// PIT-DZ takes a date or a REGON and a full name or surname, while PIT-38 asks for a person's
// date, surname and first name.
TEST_F(OrdZu, OtherMainFormsAskForTheDateOrTheRegon) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* dz = dynamic_cast<TPITDZ*>(z->AddForm(QStringLiteral("TPITDZ"), kdPod));
    if (dz) dz->PITDZGlow->SetValue(true);
    auto* pit38 = static_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    auto* dsf = static_cast<TDSF1*>(z->AddForm(QStringLiteral("TDSF1"), kdPod));
    ASSERT_TRUE(dz && pit38 && dsf);
    TORDZU_Podmiot* sDz = Sekcja(Dodaj(dz->ORDZUy), kdPod);
    TORDZU_Podmiot* s38 = Sekcja(Dodaj(pit38->ORDZUy), kdPod);
    TORDZU_Podmiot* sDsf = Sekcja(Dodaj(dsf->ORDZUy), kdPod);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(sDz->ORDZU_DataUrodzenia), QStringList{"Nie podano daty urodzenia lub REGON."});
    EXPECT_EQ(Teksty(sDz->ORDZU_NazwaPelnaNazwisko), QStringList{"Nie podano nazwy pełnej lub nazwiska."});
    EXPECT_EQ(Teksty(sDz->ORDZU_NazwaSkrocPierwszeImie),
              QStringList{"Nie podano nazwy skróconej lub pierwszego imienia."});
    EXPECT_EQ(Teksty(s38->ORDZU_DataUrodzenia), QStringList{"Nie podano daty urodzenia."});
    EXPECT_EQ(Teksty(s38->ORDZU_NazwaPelnaNazwisko), QStringList{"Nie podano nazwiska."});
    EXPECT_EQ(Teksty(s38->ORDZU_NazwaSkrocPierwszeImie), QStringList{"Nie podano pierwszego imienia."});
    // Turning the identification messages off does not silence everything: PIT-38 drops its demand
    // for the date but still asks for the name, now in the wording PIT-DZ uses, and PIT-DZ goes on
    // asking for a date or REGON.
    z->SetKomunikatyDanychIdentyfikacyjnychAktywne(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(s38->ORDZU_DataUrodzenia).isEmpty());
    EXPECT_EQ(Teksty(s38->ORDZU_NazwaPelnaNazwisko), QStringList{"Nie podano nazwy pełnej lub nazwiska."});
    EXPECT_EQ(Teksty(sDz->ORDZU_DataUrodzenia), QStringList{"Nie podano daty urodzenia lub REGON."});

    // Both filled: the levy return names itself in the message. One person's date reaches all three.
    const QString regon = QStringLiteral("123456785");
    // The number must be valid, so that the date and REGON given together are the only matter
    // tested. Weights 8, 9, 2, 3, 4, 5, 6, 7 give 192, which leaves 5 modulo 11, the last digit.
    ASSERT_TRUE(CheckREGON(regon));
    Wpisz(z, sDz->ORDZU_REGON, regon);
    Wpisz(z, sDsf->ORDZU_REGON, regon);
    Wpisz(z, sDz->ORDZU_DataUrodzenia, TPFData::DateToDays(QDate(1970, 1, 2)));
    EXPECT_EQ(sDsf->ORDZU_DataUrodzenia->GetDate(), QDate(1970, 1, 2));
    Przelicz(z, true);
    const QString obaDane =
        QStringLiteral("Podano jednocześnie datę urodzenia i REGON. W przypadku ORD-ZU załączanego "
                       "do %1 nie podaje się numeru REGON (e-wysyłka nie przyjmuje numeru REGON).");
    EXPECT_EQ(Teksty(sDz->ORDZU_DataUrodzenia), QStringList{obaDane.arg("formularzy PIT")});
    EXPECT_EQ(Teksty(sDsf->ORDZU_DataUrodzenia), QStringList{obaDane.arg("DSF-1")});
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(sDz->ORDZU_DataUrodzenia).isEmpty()); // check-all only
}

// An empty statement of reasons is reported under check-all, and a single sentence is enough to
// clear the message.
TEST_F(OrdZu, ReasonsAreRequiredInCheckAllMode) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = static_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    TORDZU* o = Dodaj(f->ORDZUy);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(o->ORDZU_UzasadnPrzyczynZlozeniaKorekty),
              QStringList{"Nie podano treści uzasadnienia przyczyn złożenia korekty."});
    Wpisz(z, o->ORDZU_UzasadnPrzyczynZlozeniaKorekty, QStringLiteral("Pominięto przychód."));
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(o->ORDZU_UzasadnPrzyczynZlozeniaKorekty).isEmpty());
}

} // namespace test_ordzu
