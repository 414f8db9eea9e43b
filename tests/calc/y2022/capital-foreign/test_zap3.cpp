/*
 * Covers the ZAP-3 form: cleaning of the account number, checks that compare several boxes,
 * copying of the holder's name, and saving and loading. Values go in through SetValue, a pass over
 * the set runs the rules, and messages are then read from the box that should carry them, mostly
 * with their severity. Only the IBAN clean-up happens in SetValue itself, before any pass. The
 * last test concerns a rule of the whole set, whose message stands on the set node rather than on
 * a form.
 */
#include "calc/y2022/capital-foreign/zap3.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "stmtb_fixture.h"

namespace stmtb_test {

TEST_F(Stmtb, ZAP3IBANIsStrippedOnlyWhenValid) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TZAP3>(z, "TZAP3");
    // Both spaces and hyphens are removed, at once and without a recalculation.
    f->ZAP3_NumerIBAN->SetValue(QStringLiteral("PL61 1090-1014 0000 0712 1981 2874"));
    EXPECT_EQ(f->ZAP3_NumerIBAN->GetValue(), QStringLiteral("PL61109010140000071219812874"));
    // Only the check digits differ from the valid number, 62 for 61, so the IBAN remainder modulo
    // 97 is 2 instead of 1. A number that fails stays exactly as typed, spaces included, so the
    // user can find the slip.
    const QString zly = QStringLiteral("PL62 1090 1014 0000 0712 1981 2874");
    f->ZAP3_NumerIBAN->SetValue(zly);
    EXPECT_EQ(f->ZAP3_NumerIBAN->GetValue(), zly);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    const QString msg = QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.");
    EXPECT_TRUE(MaKomunikat(f->ZAP3_NumerIBAN, msg, errMid));
    // A foreign account is not checked, but needs its SWIFT code.
    f->ZAP3_KrajSiedzibyBanku->SetValue(QStringLiteral("NIEMCY"));
    Przelicz(z, true);
    // The box still holds the wrong number; only the bank's country has changed. Teksty ignores
    // severity, so the message must be absent at every level.
    EXPECT_FALSE(Teksty(f->ZAP3_NumerIBAN).contains(msg));
    EXPECT_TRUE(MaKomunikat(f->ZAP3_KodSWIFT,
                            QStringLiteral("Nie podano kodu SWIFT dla rachunku zagranicznego."), errLow));
    // The box number comes from the form, so the expected text follows a change in numbering.
    const QString dlugosc =
        QStringLiteral("W przypadku wysyłki elektronicznej kod SWIFT w poz. %1 powinien mieć od 8 "
                       "do 11 znaków.")
            .arg(f->ZAP3_KodSWIFT->NumerPola());
    // Eight characters plus the branch code 500 make 11, the longest length accepted. The next
    // value has 12 and must be reported.
    f->ZAP3_KodSWIFT->SetValue(QStringLiteral("DEUTDEFF500"));
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(f->ZAP3_KodSWIFT).contains(dlugosc));
    f->ZAP3_KodSWIFT->SetValue(QStringLiteral("DEUTDEFF5000"));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(f->ZAP3_KodSWIFT, dlugosc, errLow));
    // "polska" in any case: the country is reported and the account is domestic again.
    f->ZAP3_KrajSiedzibyBanku->SetValue(QStringLiteral("polska"));
    Przelicz(z, true);
    EXPECT_TRUE(
        MaKomunikat(f->ZAP3_KrajSiedzibyBanku,
                    QStringLiteral("Kraj siedziby banku (oddziału) wypełnia się wyłącznie dla rachunku "
                                   "zagranicznego - popraw wprowadzone dane."),
                    errLow));
    // The wrong number typed earlier was never replaced, so its message returns without another
    // edit.
    EXPECT_TRUE(MaKomunikat(f->ZAP3_NumerIBAN, msg, errMid));
}

TEST_F(Stmtb, ZAP3HolderIsCopiedOnRequest) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TZAP3>(z, "TZAP3");
    f->DaneIdentyfikacyjneIAdres->PierwszeImie->SetValue(QStringLiteral("Jan"));
    f->DaneIdentyfikacyjneIAdres->Nazwisko->SetValue(QStringLiteral("Nowak"));
    // The name is copied during the pass, not when the box is ticked, so a recalculation must come
    // before the read.
    f->ZAP3_PosiadaczRachunkuPrzepisz->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->ZAP3_PosiadaczRachunku->GetValue(), QStringLiteral("Jan Nowak"));
    // With no first name the result is the surname alone, without a leading space.
    f->DaneIdentyfikacyjneIAdres->PierwszeImie->SetEmpty(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->ZAP3_PosiadaczRachunku->GetValue(), QStringLiteral("Nowak"));
    // The box is unticked before the holder is typed. The next pass must then leave the typed text
    // alone, and the field must no longer count as a result.
    f->ZAP3_PosiadaczRachunkuPrzepisz->SetValue(false);
    f->ZAP3_PosiadaczRachunku->SetValue(QStringLiteral("Jan i Anna Nowak"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->ZAP3_PosiadaczRachunku->GetValue(), QStringLiteral("Jan i Anna Nowak"));
    EXPECT_FALSE(f->ZAP3_PosiadaczRachunku->GetIsResultField());
    EXPECT_FALSE(f->DaneIdentyfikacyjneIAdres->NrIdent->NIPEnabled());
    EXPECT_TRUE(f->DaneIdentyfikacyjneIAdres->NrIdent->PESELEnabled());
    EXPECT_FALSE(f->DaneIdentyfikacyjneIAdres->DataUrodzenia->GetEnabled());
}

TEST_F(Stmtb, ZAP3DeliveryAddressRepeatingTheResidenceAndTheSameRepresentative) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TZAP3>(z, "TZAP3");
    auto* zam = f->DaneIdentyfikacyjneIAdres->AdresZamieszkania;
    zam->Kraj->SetValue(QStringLiteral("POLSKA"));
    zam->Miejscowosc->SetValue(QStringLiteral("Kraków"));
    zam->NrDomu->SetValue(QStringLiteral("1"));
    auto* d = f->ZAP3_AdresDoDoreczen;
    // Country and town differ from the residence only in letter case, including the Polish letter
    // in KRAKÓW, and the two addresses must still count as equal.
    d->Kraj->SetValue(QStringLiteral("Polska"));
    d->Miejscowosc->SetValue(QStringLiteral("KRAKÓW"));
    d->NrDomu->SetValue(QStringLiteral("1"));
    // Ten digits go in, while a PESEL has eleven, the last being a check digit. The same result is
    // used for both people, so the identifiers are equal.
    const QString pesel = Pesel(QStringLiteral("8808081234"));
    f->DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(pesel);
    f->ZAP3_SkresleniePodpisSkladajacego->SetValue(true);
    f->ZAP3_NumerIDOsReprezentujacej->SetValue(pesel);
    Przelicz(z, true);
    EXPECT_TRUE(
        MaKomunikat(d->Miejscowosc,
                    QStringLiteral("Adres do doręczeń jest taki sam jak adres miejsca zamieszkania - w takim "
                                   "przypadku nie wypełnia się części na adres do doręczeń."),
                    errMid));
    EXPECT_TRUE(MaKomunikat(f->ZAP3_NumerIDOsReprezentujacej,
                            QStringLiteral("Wpisano taki sam identyfikator podatkowy składającego i osoby "
                                           "reprezentującej składającego - popraw dane."),
                            errMid));
    // Changing the country alone is enough for the second rule, which is reported on the country
    // box rather than on the town.
    d->Kraj->SetValue(QStringLiteral("CZECHY"));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(
        d->Kraj,
        QStringLiteral("W poz. %1 nie można wpisać innego kraju niż \"Polska\".").arg(d->Kraj->NumerPola()),
        errLow));
}

TEST_F(Stmtb, ZAP3SavesAndLoadsBack) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TZAP3>(z, "TZAP3");
    f->ZAP3_ImieOjca->SetValue(QStringLiteral("Adam"));
    f->ZAP3_NumerIBAN->SetValue(QStringLiteral("PL61109010140000071219812874"));
    Przelicz(z, true);
    // Only the father's name was given; the message goes to the empty box of the mother.
    EXPECT_TRUE(MaKomunikat(f->ZAP3_ImieMatki,
                            QStringLiteral("Nie podano imienia matki pomimo podania imienia ojca."), errLow));
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    auto* g = dynamic_cast<TZAP3*>(k->FormAt(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ZAP3_ImieOjca->GetValue(), QStringLiteral("Adam"));
    EXPECT_EQ(g->ZAP3_NumerIBAN->GetValue(), QStringLiteral("PL61109010140000071219812874"));
    // Comparing the whole XML also catches differences in boxes that are not read one by one
    // above.
    EXPECT_EQ(Xml(k), Xml(z));
}

} // namespace stmtb_test

namespace stmtb_test {

TEST_F(Stmtb, NIP7NextToZAP3OfOnePersonIsReportedBySet) {
    TZestawFormularzy* z = Zestaw();
    // The class name decides which form is made. The base type is enough here because no box of
    // either form is touched.
    Dodaj<TFormularzKogoData>(z, "TNIP7");
    Dodaj<TFormularzKogoData>(z, "TZAP3");
    z->InvalidateBranch();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The message is read from the set, since the conflict belongs to neither form alone.
    EXPECT_TRUE(Teksty(z).contains(
        QStringLiteral("Dla podatnika utworzono jednocześnie NIP-7 i ZAP-3 - odłącz jeden z "
                       "nich.")));
}

} // namespace stmtb_test
