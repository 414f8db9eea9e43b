/*
 * Checks the NIP-7 form with its three lists of attached sheets: row numbering, values the form
 * computes, address copying, findings, and saving and loading. A test makes a fresh set, adds the
 * form, types into boxes, recalculates and then reads; a change typed after a calculation needs
 * another one before its findings are read. MaKomunikat looks at the first finding with the given
 * text and compares its weight, so a false result can mean a wrong weight as well as no finding.
 * Checks that a finding is absent therefore go through Teksty. Texts that name a box take its
 * number from NumerPola(), so they follow the form's numbering.
 */
#include "calc/y2022/capital-foreign/nip7.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "stmtb_fixture.h"

namespace stmtb_test {

namespace {

// Gives the ordinal shown in a sheet row. The cast is unchecked, so the number box must stay the
// row's first child. pWiersz counts from 0 while the ordinals carry on from the rows printed on
// the form: row 0 of the first B.2 sheet gives 2. Call it after a calculation, which is when the
// rows are numbered.
int Lp(TNIP7Arkusz* a, int pWiersz) {
    return static_cast<TPFNumeryczne*>(a->Wiersze[pWiersz]->GetChilds(0))->GetValue();
}

} // namespace

TEST_F(Stmtb, NewNIP7HasEmptySheetListsAndNoIdentifierInputsInItsBlock) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->GetCaption(), QStringLiteral("NIP-7"));
    EXPECT_EQ(f->FNIP7IdZagrList->Count(), 0);
    EXPECT_EQ(f->FNIP7AdrDzialList->Count(), 0);
    EXPECT_EQ(f->FNIP7RachDzialList->Count(), 0);
    // The three marks follow the lists: an empty list leaves its mark off. Attaching a sheet turns
    // it on, as the numbering test shows.
    EXPECT_FALSE(f->NIP7_CzescIdZagr->GetValue());
    EXPECT_FALSE(f->NIP7_CzescAdrDzial->GetValue());
    EXPECT_FALSE(f->NIP7_CzescRachDzial->GetValue());
    // This form has separate boxes for the two identifiers, NIP7_IdNIP and NIP7_PESEL, so the
    // inputs in the shared identification block are off.
    EXPECT_FALSE(f->DaneIdentyfikacyjne->NrIdent->NIPEnabled());
    EXPECT_FALSE(f->DaneIdentyfikacyjne->NrIdent->PESELEnabled());
    // The first children keep their order: the three lists, then the NIP box.
    EXPECT_EQ(f->GetChilds(0), f->FNIP7IdZagrList);
    // The lists take places 0 to 2, so the NIP box comes at 3. The test on too many sheets in a
    // file relies on this order when it takes the form's first child as the B.2 list.
    EXPECT_EQ(f->GetChilds(3), f->NIP7_IdNIP);
    EXPECT_EQ(f->GetChilds(f->ChildCount() - 1), f->IdDaneDoStopk);
    // Box classes name the boxes in messages and field maps.
    const std::pair<TFormNode*, const char*> klasy[] = {
        {f->NIP7_OsProwDG, "TNIP7_OsProwDG"},
        {f->NIP7_ZmianaSeriaINrDokStwierdzTozsamosc, "TNIP7_ZmianaSeriaINrDokStwierdzTozsamosc"},
        {f->Email, "TEmail"},
        {f->PozostDaneIdentOsFiz->SeriaINrDokStwierdzTozsamosc, "TSeriaINrDokStwierdzTozsamosc"},
        {f->NIP7_AdresStalegoWykonywDzialaln->Ulica, "TNIP7UlicaAdresZKrajemNoSynchro"},
        {f->NIP7_PrzedsiebiorZagranicz, "TNIP7_PrzedsiebiorZagranicz"},
        {f->RezygnacjaRach, "TRezygnacjaRach"},
        {f->DaneIdentyfikacyjne, "TNIP7_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"}};
    // The pointers are held as TFormNode*, so the name has to come from the object's own class and
    // not from the type of the pointer.
    for (const auto& [n, k] : klasy)
        EXPECT_EQ(n->ClassName(), QString::fromLatin1(k));
    EXPECT_EQ(f->PozostDaneIdentOsFiz->SeriaINrDokStwierdzTozsamosc->GetMaxLen(), 16);
    EXPECT_EQ(f->NIP7_NrWEwidLubWRejestr->GetMaxLen(), 11);
}

TEST_F(Stmtb, SheetRowsContinueTheNumberingOfTheFormAndAreRenumberedAfterRemoval) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    TNIP7IdZagr* b1 = f->FNIP7IdZagrList->AddNIP7IdZagr();
    TNIP7IdZagr* b2 = f->FNIP7IdZagrList->AddNIP7IdZagr();
    TNIP7AdrDzial* c = f->FNIP7AdrDzialList->AddNIP7AdrDzial();
    TNIP7RachDzial* d = f->FNIP7RachDzialList->AddNIP7RachDzial();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(b1->Wiersze.size(), 26);
    EXPECT_EQ(Lp(b1, 0), 2);
    EXPECT_EQ(Lp(b1, 25), 27);
    EXPECT_EQ(Lp(b2, 0), 28);
    EXPECT_EQ(c->Wiersze.size(), 5);
    EXPECT_EQ(Lp(c, 0), 4);
    EXPECT_EQ(Lp(c, 4), 8);
    EXPECT_EQ(d->Wiersze.size(), 14);
    EXPECT_EQ(Lp(d, 0), 2);
    EXPECT_EQ(Lp(d, 13), 15);
    EXPECT_TRUE(f->NIP7_CzescIdZagr->GetValue());
    // The sheet has no footer text of its own but points at the form's, so the two cannot differ.
    EXPECT_EQ(b1->IdDaneDoStopk, f->IdDaneDoStopk);
    // This takes out b1, which is not read after this point. b2 becomes the first sheet, and after
    // the next calculation its ordinals have dropped by 26, from 28 to 2.
    ASSERT_TRUE(f->FNIP7IdZagrList->RemoveItem(0));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Lp(b2, 0), 2);
    EXPECT_EQ(Lp(b2, 25), 27);
}

TEST_F(Stmtb, SheetListsTakeNinetyNineSheets) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    for (int i = 0; i < 99; ++i)
        ASSERT_NE(f->FNIP7AdrDzialList->AddNIP7AdrDzial(), nullptr);
    // The hundredth sheet gives null, sets the list's error to 2 and leaves the count at 99.
    // Loading a file with too many sheets reports the same code.
    EXPECT_EQ(f->FNIP7AdrDzialList->AddNIP7AdrDzial(), nullptr);
    EXPECT_EQ(f->FNIP7AdrDzialList->LastError(), 2);
    EXPECT_EQ(f->FNIP7AdrDzialList->Count(), 99);
}

TEST_F(Stmtb, AccountingOfficeNameJoinsSurnameAndFirstName) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    // The rows cover both names, the surname alone and neither. The second shows that the joining
    // space is added only between two names: the result is "Kowalska" with nothing after it. The
    // rows share one form, so each must overwrite both boxes.
    struct {
        const char* nazwisko;
        const char* imie;
        const char* wynik;
    } const przypadki[] = {{"Kowalska", "Anna", "Kowalska Anna"}, {"Kowalska", "", "Kowalska"}, {"", "", ""}};
    for (const auto& p : przypadki) {
        f->NIP7_NazwaLubNazwProwadzDokumRachunk->SetValue(QString::fromUtf8(p.nazwisko));
        f->NIP7_ImieProwadzDokumRachunk->SetValue(QString::fromUtf8(p.imie));
        PrzeliczBezSprawdzaniaWszystkiego(z);
        EXPECT_EQ(f->NIP7_NazwaLubNazwIImieProwadzDokumRachunk->GetValue(), QString::fromUtf8(p.wynik))
            << p.nazwisko;
    }
    // Depends on the last row of the table being the one with two empty names: the joined box must
    // then count as empty, not just hold a text of no length.
    EXPECT_TRUE(f->NIP7_NazwaLubNazwIImieProwadzDokumRachunk->GetEmpty());
}

TEST_F(Stmtb, MainBusinessAddressIsCopiedFromTheResidenceOnRequest) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    auto* zam = f->DaneIdentyfikacyjne->AdresZamieszkania;
    zam->Kraj->SetValue(QStringLiteral("POLSKA"));
    zam->Ulica->SetValue(QStringLiteral("Długa"));
    zam->Miejscowosc->SetValue(QStringLiteral("Gdańsk"));
    zam->Poczta->SetValue(QStringLiteral("Gdańsk"));
    // The tick is the request to copy: the calculation then fills the business address from the
    // residence typed above.
    f->NIP7BrakAdresStalegoWykonywDzialaln->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    auto* a = f->NIP7_AdresStalegoWykonywDzialaln;
    EXPECT_EQ(a->Ulica->GetValue(), QStringLiteral("Długa"));
    EXPECT_EQ(a->Miejscowosc->GetValue(), QStringLiteral("Gdańsk"));
    EXPECT_EQ(a->Poczta->GetValue(), QStringLiteral("Gdańsk"));
    // The copied street is not marked as a result field, unlike the income parts the levy return
    // takes from other returns, and the test goes on to type over it.
    EXPECT_FALSE(a->Ulica->GetIsResultField());
    // The box stays ticked, so a street that differs from the residence contradicts the request.
    // The finding goes on the box that was changed and tells the user to untick first.
    a->Ulica->SetValue(QStringLiteral("Krótka"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(MaKomunikat(
        a->Ulica,
        QStringLiteral("Zaznaczono \"Nie jest możliwe wskazanie adresu stałego miejsca wykonywania "
                       "działalności\" - program przepisuje adres zamieszkania. Jeśli chcesz "
                       "zmienić adres, odznacz kwadrat."),
        errMid));
}

TEST_F(Stmtb, PurposeAgainstTitleAndIdentifiers) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    const QString brakNIP = QStringLiteral("Nie podano identyfikatora podatkowego NIP pomimo zaznaczenia "
                                           "\"zgłoszenie aktualizacyjne\" w poz. %1.")
                                .arg(f->NIP7_PrzeznFormul_ZgloszenIdent->NumerPola());
    // An update needs a NIP, but its absence is reported under check-all and not in the plain
    // calculation, so a form still being filled in gets no finding for it.
    f->NIP7_PrzeznFormul_ZgloszenAktual->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(Teksty(f->NIP7_IdNIP).contains(brakNIP));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(f->NIP7_IdNIP, brakNIP, errLow));

    f->NIP7_PrzeznFormul_ZgloszenIdent->SetValue(true);
    // The helper is given nine digits; a NIP has ten, the last being a check digit. This is the
    // reverse case: an identification filing is for someone who has no NIP yet, so giving one is
    // reported, and already in the plain calculation.
    f->NIP7_IdNIP->SetValue(Nip(QStringLiteral("526025027")));
    // Strikes out in the form's title the very purpose chosen above, which sets up the second
    // contradiction.
    f->NIP7_ZgloszenIdentSkr->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(
        MaKomunikat(f->NIP7_IdNIP,
                    QStringLiteral("Podano identyfikator podatkowy NIP pomimo zaznaczenia \"zgłoszenie "
                                   "identyfikacyjne\" w poz. %1.")
                        .arg(f->NIP7_PrzeznFormul_ZgloszenIdent->NumerPola()),
                    errMid));
    const QString skreslone =
        QStringLiteral("W tytule formularza skreślono \"zgłoszenie identyfikacyjne\", a w poz. %1 "
                       "wybrano \"zgłoszenie identyfikacyjne\" - popraw dane.")
            .arg(f->NIP7_PrzeznFormul_ZgloszenIdent->NumerPola());
    // The same text and weight go on both purpose boxes, so the user sees the clash at either of
    // them.
    EXPECT_TRUE(MaKomunikat(f->NIP7_PrzeznFormul_ZgloszenIdent, skreslone, errMid));
    EXPECT_TRUE(MaKomunikat(f->NIP7_PrzeznFormul_ZgloszenAktual, skreslone, errMid));
}

TEST_F(Stmtb, PKDAndREGONForms) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    const QString zly = QStringLiteral("Wpisano niepoprawny kod PKD.");
    const QString dlugi = QStringLiteral("Tekst jest zbyt długi. Maksymalna długość tekstu to 7 zn.");
    // Dots, a dash and a space are accepted as separators, so "47-11 Z", 7 characters long, is a
    // good code. "47112Z" fits the length but ends in five digits and a letter, where four are
    // wanted. "47.11.ZZ" has 8 characters and gets both findings, for the code and for the length.
    struct {
        const char* kod;
        bool dobry;
        bool zaDlugi;
    } const przypadki[] = {{"4711Z", true, false},
                           {"47.11.Z", true, false},
                           {"47-11 Z", true, false},
                           {"47112Z", false, false},
                           {"47.11.ZZ", false, true}};
    for (const auto& p : przypadki) {
        f->NIP7_KodPKD->SetValue(QString::fromUtf8(p.kod));
        Przelicz(z, true);
        EXPECT_EQ(Teksty(f->NIP7_KodPKD).contains(zly), !p.dobry) << p.kod;
        EXPECT_EQ(Teksty(f->NIP7_KodPKD).contains(dlugi), p.zaDlugi) << p.kod;
    }
    // 14 digits go over the limit of 9 here. The length finding does not stop the check of the
    // number itself, so both are expected, with different weights.
    f->NIP7_NrIdentREGON->SetValue(QStringLiteral("12345678901234"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(MaKomunikat(f->NIP7_NrIdentREGON,
                            QStringLiteral("Tekst jest zbyt długi. Maksymalna długość tekstu to 9 zn."),
                            errLow));
    EXPECT_TRUE(MaKomunikat(f->NIP7_NrIdentREGON, QStringLiteral("Wpisano błędny numer REGON."), errMid));
}

// The four length limits of the application, in any mode, with the form's own text (no box number).
TEST_F(Stmtb, NIP7LengthFindingsAreTheFormsOwnText) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    const std::pair<TPFTekst*, int> pola[] = {
        {static_cast<TPFTekst*>(f->PozostDaneIdentOsFiz->SeriaINrDokStwierdzTozsamosc), 16},
        {f->NIP7_NrIdentREGON, 9},
        {f->NIP7_KodPKD, 7},
        {f->NIP7_NrWEwidLubWRejestr, 11}};
    for (auto [pole, max] : pola) {
        // The assertions are shared by four boxes, so the class name is added to a failure to tell
        // which one it was.
        SCOPED_TRACE(pole->ClassName().toStdString());
        const QString tekst =
            QStringLiteral("Tekst jest zbyt długi. Maksymalna długość tekstu to %1 zn.").arg(max);
        // One character over the limit, for example 17 for the limit of 16. The run of ones need
        // not be a valid code or number, so other findings may appear on the box; the checks below
        // look just at texts about length.
        pole->SetValue(QString(max + 1, u'1'));
        PrzeliczBezSprawdzaniaWszystkiego(z);
        EXPECT_TRUE(MaKomunikat(pole, tekst, errLow));
        // Guards against a second length finding in other words, which would tell the user the
        // same thing twice on one box.
        for (const QString& t : Teksty(pole))
            EXPECT_FALSE(t.contains(QStringLiteral("zbyt długi")) && t != tekst) << t.toStdString();
        // The limit itself is allowed: exactly max characters must leave no length finding.
        pole->SetValue(QString(max, u'1'));
        PrzeliczBezSprawdzaniaWszystkiego(z);
        for (const QString& t : Teksty(pole))
            EXPECT_FALSE(t.contains(QStringLiteral("zbyt długi"))) << t.toStdString();
    }
}

TEST_F(Stmtb, DeliveryAddressEqualToResidenceOrForeign) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    auto* zam = f->DaneIdentyfikacyjne->AdresZamieszkania;
    zam->Kraj->SetValue(QStringLiteral("POLSKA"));
    zam->Miejscowosc->SetValue(QStringLiteral("Gdańsk"));
    zam->NrDomu->SetValue(QStringLiteral("5"));
    auto* d = f->NIP7_AdresDoDoreczen;
    d->Kraj->SetValue(QStringLiteral("polska"));
    // Letter case differs in the country and the town, including the Polish letter in "GDAŃSK",
    // and the addresses must still count as equal. A comparison that folds only ASCII letters
    // would miss this one.
    d->Miejscowosc->SetValue(QStringLiteral("GDAŃSK"));
    d->NrDomu->SetValue(QStringLiteral("5"));
    f->NIP7_AdresDoDoreczenWybor->Tak->SetValue(true);
    Przelicz(z, true);
    const QString taki =
        QStringLiteral("Adres do doręczeń podaje się tylko wtedy gdy jest inny niż adres miejsca "
                       "zamieszkania.");
    // On a failure this prints the findings of the country box and of the address group, which
    // shows whether the text is missing or landed on the other node.
    EXPECT_TRUE(MaKomunikat(d->Kraj, taki, errLow))
        << Teksty(d->Kraj).join("|").toStdString() << Teksty(d).join("|").toStdString();
    // One differing box is enough to make it another address: 7 in place of 5 takes the finding
    // away.
    d->NrDomu->SetValue(QStringLiteral("7"));
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(d->Kraj).contains(taki));

    const QString polska = QStringLiteral("E-wysyłka pozwala wpisać tylko kraj \"Polska\" w tym adresie.");
    auto* s = f->NIP7_AdresSkrytkiPocztowej;
    // A foreign country alone does not yet count as an address. The e-filing finding appears once
    // a further box, here the street, is filled.
    s->Kraj->SetValue(QStringLiteral("NIEMCY"));
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(s->Kraj).contains(polska));
    s->Ulica->SetValue(QStringLiteral("Hauptstraße"));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(s->Kraj, polska, errMid));
}

TEST_F(Stmtb, BusinessDataWithoutStatusGetOneFindingOnTheFirstFilledBox) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    const QString msg =
        QStringLiteral("Podano dane dotyczące prowadzonej samodzielnie działalności gospodarczej a w "
                       "poz. %1 nie zaznaczono kwadratu nr 1, 2 lub 6 - popraw dane.")
            .arg(f->NIP7_OsProwDG->NumerPola());
    // A box deep in the third of the further addresses, so the search for business data has to go
    // through the whole array and not stop at its first entry.
    auto* lokal = f->NIP7_AdresPozostWykonywDzialaln[2]->NrLokalu;
    lokal->SetValue(QStringLiteral("3"));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(lokal, msg, errMid));
    // The date comes before the further addresses in the search, so the finding moves to it and
    // leaves the premises number, though that box is still filled. One finding stands for the
    // whole group.
    f->NIP7_DataDzialaln->SetDate(QDate(2022, 3, 1));
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(lokal).contains(msg));
    EXPECT_TRUE(MaKomunikat(f->NIP7_DataDzialaln, msg, errMid));

    // Bank accounts have a finding of their own, with another text, which goes on the account
    // number box.
    auto* nr = f->RachBankDoZwrotPodatNadpl->NrRachBank;
    nr->SetValue(QStringLiteral("PL61109010140000071219812874"));
    Przelicz(z, true);
    EXPECT_TRUE(
        MaKomunikat(nr,
                    QStringLiteral("Podano rachunki związane z prowadzoną działalnością a w poz. %1 nie "
                                   "zaznaczono kwadratu nr 1, 2 lub 6 - popraw dane.")
                        .arg(f->NIP7_OsProwDG->NumerPola()),
                    errMid));
    f->NIP7_OsProwDG->SetValue(true);
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(nr).contains(msg));
}

TEST_F(Stmtb, MarkerTypedAgainstTheSheetListIsReported) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    // Ticked by hand while the list is empty. The mark normally follows the list, so the user's
    // value has to survive the calculation for the contradiction to be reported.
    f->NIP7_CzescAdrDzial->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(
        f->NIP7_CzescAdrDzial,
        QStringLiteral("Zaznaczono \"C.3.2.\" w poz. %1 a faktycznie nie dołączono załącznika NIP-7 "
                       "cz.C.3.2.")
            .arg(f->NIP7_CzescAdrDzial->NumerPola()),
        errLow));
    // A C.3.2 sheet without business status is reported on the sheet.
    TNIP7AdrDzial* c = f->FNIP7AdrDzialList->AddNIP7AdrDzial();
    Przelicz(z, true);
    // The finding is on the sheet itself and not on one of its boxes, since the sheet's presence
    // is what conflicts with the unmarked status. The sheet is still blank, so attaching it is
    // enough.
    EXPECT_TRUE(MaKomunikat(
        c,
        QStringLiteral("Załączono NIP-7 cz.C.3.2 a w poz. %1 na NIP-7 nie zaznaczono kwadratu nr 1, "
                       "2 lub 6 - popraw dane.")
            .arg(f->NIP7_OsProwDG->NumerPola()),
        errMid));
}

// The NIP in the footer is read from the form's own box, as the one in the identification block is
// off. Then come surname and first name, with single spaces between the parts.
TEST_F(Stmtb, FooterOfNIP7ShowsItsOwnNIPAndTheNames) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    const QString nip = Nip(QStringLiteral("526025027"));
    f->NIP7_IdNIP->SetValue(nip);
    f->DaneIdentyfikacyjne->Nazwisko->SetValue(QStringLiteral("Zielińska"));
    f->DaneIdentyfikacyjne->PierwszeImie->SetValue(QStringLiteral("Ewa"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->IdDaneDoStopk->GetValue(), nip + QStringLiteral(" Zielińska Ewa"));
}

TEST_F(Stmtb, NIP7DateOfBirthAgainstItsPESELAndTheChangeMark) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    // Held as the base type because MaKomunikat takes a TFormNode*; SetDate further down needs the
    // typed member, so that line goes through the form again.
    TFormNode* data = f->DaneIdentyfikacyjne->DataUrodzenia;
    f->NIP7_PrzeznFormul_ZgloszenAktual->SetValue(true);
    // The mark says that the birth date has changed, which makes an empty date a contradiction.
    f->NIP7_ZmianaDataUrodzenia->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(data, QStringLiteral("Nie podano daty urodzenia pomimo zaznaczenia \"Zmiana\"."),
                            errLow));
    // A PESEL begins with the birth date as year, month and day: 880808 is 8 August 1988. The date
    // typed next is the 9th, one day off, which is enough for the finding. Ten digits are passed,
    // and the eleventh of a PESEL is a check digit.
    f->NIP7_PESEL->SetValue(Pesel(QStringLiteral("8808081234")));
    f->DaneIdentyfikacyjne->DataUrodzenia->SetDate(QDate(1988, 8, 9));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(data,
                            QStringLiteral("Data urodzenia i numer PESEL podany w poz. %1 są niezgodne.")
                                .arg(f->NIP7_PESEL->NumerPola()),
                            errLow));
}

TEST_F(Stmtb, NIP7WithTwoSheetsSurvivesSaveAndLoad) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    f->NIP7_IdNIP->SetValue(Nip(QStringLiteral("526025027")));
    TNIP7IdZagr* b1 = f->FNIP7IdZagrList->AddNIP7IdZagr();
    TNIP7IdZagr* b2 = f->FNIP7IdZagrList->AddNIP7IdZagr();
    // Different slots are used on the two sheets, 0 on the first and 3 on the second, so swapped
    // sheets or entries moved up into empty slots would be caught after the load.
    b1->NrIdWInnychKrajach[0]->NrIdInnyKraj->SetValue(QStringLiteral("DE-1"));
    b2->NrIdWInnychKrajach[3]->NrIdInnyKraj->SetValue(QStringLiteral("FR-4"));
    f->FNIP7RachDzialList->AddNIP7RachDzial()->RachBankPozostProwadzDzialaln[1]->KodSWIFT->SetValue(
        QStringLiteral("BPKOPLPW"));
    // Row ordinals and sheet marks are computed here, so they are in place before the set is
    // copied and its XML compared.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    ASSERT_EQ(k->FormCount(), 1);
    auto* g = dynamic_cast<TNIP7*>(k->FormAt(0));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->FNIP7IdZagrList->Count(), 2);
    ASSERT_EQ(g->FNIP7RachDzialList->Count(), 1);
    auto* c1 = static_cast<TNIP7IdZagr*>(g->FNIP7IdZagrList->GetItem(0));
    auto* c2 = static_cast<TNIP7IdZagr*>(g->FNIP7IdZagrList->GetItem(1));
    EXPECT_EQ(c1->ID(), b1->ID());
    EXPECT_EQ(c2->ID(), b2->ID());
    EXPECT_EQ(c1->NrIdWInnychKrajach[0]->NrIdInnyKraj->GetValue(), QStringLiteral("DE-1"));
    EXPECT_EQ(c2->NrIdWInnychKrajach[3]->NrIdInnyKraj->GetValue(), QStringLiteral("FR-4"));
    // The loaded second sheet goes on from the first, 2 + 26 = 28, so the numbering holds in the
    // copy too.
    EXPECT_EQ(Lp(c2, 0), 28);
    EXPECT_EQ(static_cast<TNIP7RachDzial*>(g->FNIP7RachDzialList->GetItem(0))
                  ->RachBankPozostProwadzDzialaln[1]
                  ->KodSWIFT->GetValue(),
              QStringLiteral("BPKOPLPW"));
    EXPECT_EQ(Xml(k), Xml(z));
}

TEST_F(Stmtb, SheetsBeyondTheLimitInAFileAreReported) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    for (int i = 0; i < 99; ++i)
        f->FNIP7IdZagrList->AddNIP7IdZagr();
    // The list refuses a hundredth sheet, so the surplus can only be made in the saved document.
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    // One sheet more than the list takes.
    pugi::xml_node form = doc.document_element().child("TNIP7");
    // Relies on the B.2 list being the form's first child. Its last sheet is then doubled, which
    // makes 100 in the file.
    pugi::xml_node lista = form.first_child();
    lista.append_copy(lista.last_child());
    TZestawFormularzy* k = Zestaw();
    k->LoadFromNode(doc.document_element());
    auto* g = dynamic_cast<TNIP7*>(k->FormAt(0));
    ASSERT_NE(g, nullptr);
    // Loading keeps the 99 sheets that fit and goes on; the surplus one is recorded with its
    // class, the list's error code and a reason for the user, so it is not dropped silently.
    EXPECT_EQ(g->FNIP7IdZagrList->Count(), 99);
    ASSERT_EQ(k->OdrzuconeFormularze().size(), 1);
    EXPECT_EQ(k->OdrzuconeFormularze()[0].Klasa, QStringLiteral("TNIP7IdZagr"));
    EXPECT_EQ(k->OdrzuconeFormularze()[0].Kod, 2);
    EXPECT_EQ(k->OdrzuconeFormularze()[0].Powod,
              QStringLiteral("Do formularza NIP-7 można dołączyć najwyżej 99 arkuszy części B.2."));
}

} // namespace stmtb_test
