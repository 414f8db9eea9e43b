/*
 * Checks the USPW payment slip of a PIT-37 return: its defaults, the account it pays to, the
 * amount in words, texts that run over two lines, and its messages. Tests enter values with Wpisz
 * and often read the effect at once, while messages are read after a calculation of the whole set.
 * Przelicz with true also reports what has not been filled in, whereas
 * PrzeliczBezSprawdzaniaWszystkiego leaves such reports out but still finds wrong entries. A field
 * may be computed or typed, and GetIsResultField tells which of the two holds at the moment.
 */
#include "uspw_fixture.h"

namespace test_uspw {

using namespace uspw_test;

TEST_F(UsPw, NewSlipTreeAndDefaults) {
    EXPECT_EQ(FSlip->GetCaption(), "Wpłata gotówkowa / Polecenie przelewu na rachunek organu podatkowego");
    EXPECT_EQ(FSlip->GetKogoDane(), kdPod);
    // The order is part of the check: the list is compared with the children index by index, after
    // a fatal test that both have the same length.
    const QStringList klasy = {"TUSPW_US1",
                               "TUSPW_US2",
                               "TUSPW_NrRachunku",
                               "TUSPW_Kwota",
                               "TUSPW_FormaPlatnosci",
                               "TUSPW_NrRachunkuLubKwotaSlownie",
                               "TUSPW_Nazwa1",
                               "TUSPW_Nazwa2",
                               "TUSPW_Identyfikator",
                               "TUSPW_TypIdentyfikatora",
                               "TUSPW_Okres",
                               "TUSPW_SymbolFormularza",
                               "TUSPW_IdentyfikacjaZobowiazania",
                               "TUSPW_PieczecDataPodpisZobowiazanego",
                               "TCzymJestemUSPW"};
    ASSERT_EQ(FSlip->ChildCount(), klasy.size());
    for (int i = 0; i < klasy.size(); ++i)
        EXPECT_EQ(FSlip->GetChilds(i)->ClassName(), klasy[i]) << i;
    EXPECT_EQ(FSlip->CzymJestemUSPW->Odcinek(), 1);
    // A new slip lets the program fill in the micro-account, so tests of a typed account must
    // change this answer first.
    EXPECT_TRUE(FSlip->USPW_NrRachunku->ppNrRachunkuCzyGenerow->TakMikrorachPodatk->GetValue());
    EXPECT_EQ(FSlip->USPW_Okres->GetValue(), "22R");
    // Any number of slips; the class is also made by name.
    EXPECT_NE(FZeznanie->USPWy->AddItem(), nullptr);
    // Two, because the slip made by the fixture is already in the list.
    EXPECT_EQ(FZeznanie->USPWy->Count(), 2);
    TFormularz* f = TFormRegistry::Create(QStringLiteral("TUSPW"), FZeznanie->USPWy, kdPod);
    // The cast shows that the registry made the slip's own class and not merely some form.
    EXPECT_NE(dynamic_cast<TUSPW*>(f), nullptr);
}

TEST_F(UsPw, MicroAccountFromTheNipOrPesel) {
    TUSPW_NrRachunku* konto = FSlip->USPW_NrRachunku;
    // Nine digits go in and a NIP has ten, so the helper supplies the last one. The assertion
    // below stops the test if the number is not valid.
    const QString nip = Nip(QStringLiteral("526025027"));
    ASSERT_TRUE(CheckNIP(nip));
    Wpisz(FSlip->USPW_Identyfikator, nip);
    EXPECT_EQ(konto->GetValue(), Mikrorachunek(nip));
    // A Polish account number without the country code has 26 digits.
    EXPECT_EQ(konto->GetValue().size(), 26);
    EXPECT_TRUE(konto->GetIsResultField());
    const QString pesel = QStringLiteral("85050412340");
    ASSERT_TRUE(CheckPESEL(pesel));
    // Replacing the identifier must replace the account as well, so the one derived from the NIP
    // may not linger.
    Wpisz(FSlip->USPW_Identyfikator, pesel);
    EXPECT_EQ(konto->GetValue(), Mikrorachunek(pesel));

    // Neither a valid NIP nor a valid PESEL: no account, still computed, and the question reports it.
    Wpisz(FSlip->USPW_Identyfikator, QStringLiteral("12345"));
    EXPECT_TRUE(konto->GetEmpty());
    // Whether the field is computed depends on the answer to the question, not on whether an
    // account could be worked out.
    EXPECT_TRUE(konto->GetIsResultField());
    Przelicz(FZestaw, true);
    const QString brak =
        QStringLiteral("Wybrano automatyczne uzupełnienie numeru mikrorachunku podatkowego na "
                       "podstawie NIP lub PESEL, a w poz. %1 nie podano prawidłowego NIP lub PESEL.")
            .arg(FSlip->USPW_Identyfikator->NumerPola());
    // The question explains why there is no account, and the account field separately reports that
    // it is blank.
    EXPECT_TRUE(Teksty(konto->ppNrRachunkuCzyGenerow->TakMikrorachPodatk).contains(brak));
    EXPECT_TRUE(Teksty(konto).contains("Nie podano numeru rachunku bankowego organu podatkowego."));
    // The lighter calculation has to withdraw the earlier message, not just refrain from adding a
    // new one.
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_FALSE(Teksty(konto->ppNrRachunkuCzyGenerow->TakMikrorachPodatk).contains(brak));
}

TEST_F(UsPw, OwnAccountWhenTheProgramDoesNotFillIt) {
    TUSPW_NrRachunku* konto = FSlip->USPW_NrRachunku;
    TUSPW_ppNrRachunkuCzyGenerow* pytanie = konto->ppNrRachunkuCzyGenerow;
    const QString nip = Nip(QStringLiteral("526025027"));
    Wpisz(FSlip->USPW_Identyfikator, nip);
    // Without an account present at this point, the check that the new answer removes it would
    // pass for no reason.
    ASSERT_FALSE(konto->GetEmpty());
    // The computed account goes, and with a NIP the payment must go to the micro-account.
    Wpisz(pytanie->NieUzupelnSamodzieln, true);
    EXPECT_TRUE(konto->GetEmpty());
    EXPECT_FALSE(konto->GetIsResultField());
    const QString mikro =
        QStringLiteral("W poz. %1 podano PESEL lub NIP, więc wpłata / przelew musi być dokonana na "
                       "mikrorachunek podatkowy podatnika.")
            .arg(FSlip->USPW_Identyfikator->NumerPola());
    EXPECT_TRUE(Teksty(pytanie->NieUzupelnSamodzieln).contains(mikro));
    // A typed account keeps its digits without blanks and dashes, and stays.
    const QString rachunek = QStringLiteral("61 1090 1014-0000 0712 1981 2874");
    Wpisz(konto, rachunek);
    EXPECT_EQ(konto->GetValue(), "61109010140000071219812874");
    // A recalculation must not put the micro-account back, although the valid NIP is still there.
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_EQ(konto->GetValue(), "61109010140000071219812874");
    EXPECT_TRUE(Teksty(konto).isEmpty());
    // Only the last digit differs, 5 in place of 4, which breaks the modulo 97 check of the
    // account number.
    Wpisz(konto, QStringLiteral("61109010140000071219812875"));
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_EQ(Teksty(konto), QStringList{"Błędny numer rachunku."});
}

TEST_F(UsPw, AmountInWordsForACashPaymentAndThePayersAccountForATransfer) {
    TUSPW_NrRachunkuLubKwotaSlownie* pole = FSlip->USPW_NrRachunkuLubKwotaSlownie;
    // The raw value counts ten-thousandths of a złoty: 12 340 500 is 1 234.05, which the words
    // below confirm.
    Wpisz(FSlip->USPW_Kwota, Currency::FromRaw(12340500));
    Przelicz(FZestaw, true);
    // With neither form crossed out the slip cannot tell cash from transfer, and this is reported
    // on the cash option.
    EXPECT_TRUE(Teksty(FSlip->USPW_FormaPlatnosci->WplataKwotyDoOrganuPodatk)
                    .contains("Nie skreślono żadnej z form płatności."));
    // The transfer crossed out: cash, so the amount in words.
    Wpisz(FSlip->USPW_FormaPlatnosci->PrzelewKwotyDoOrganuPodatk, true);
    EXPECT_EQ(pole->GetValue(), "jeden tysiąc dwieście trzydzieści cztery 05/100");
    Wpisz(FSlip->USPW_Kwota, Currency::FromInt(2000000));
    EXPECT_EQ(pole->GetValue(), "dwa miliony 00/100");
    // The cash payment crossed out: a transfer, the words go and the payer's account is asked for.
    Wpisz(FSlip->USPW_FormaPlatnosci->WplataKwotyDoOrganuPodatk, true);
    EXPECT_TRUE(pole->GetEmpty());
    EXPECT_FALSE(pole->GetIsResultField());
    Przelicz(FZestaw, true);
    // The comparison takes the whole list, so no message about the amount in words may remain.
    EXPECT_EQ(Teksty(pole), QStringList{"Nie podano numeru rachunku bankowego zobowiązanego."});
    Wpisz(pole, QStringLiteral("61109010140000071219812874"));
    // The amount is still set, and a recalculation must not write its words over the typed
    // account.
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_EQ(pole->GetValue(), "61109010140000071219812874");
}

TEST_F(UsPw, LongOfficeAndPayerTextsGoOnOverTwoLines) {
    const QString sześćdziesiąt = QString(60, u'x');
    // An old second line is put in first, so that the check below proves it is cleared when the
    // new text fits into the first.
    Wpisz(FSlip->USPW_US2, QStringLiteral("poprzednia"));
    Wpisz(FSlip->USPW_US1, sześćdziesiąt);
    EXPECT_EQ(FSlip->USPW_US1->GetValue(), sześćdziesiąt);
    EXPECT_TRUE(FSlip->USPW_US2->GetEmpty());
    const QString dlugi = QStringLiteral("NACZELNIK DRUGIEGO MAZOWIECKIEGO URZĘDU SKARBOWEGO W WARSZAWIE DLA "
                                         "DUŻYCH PODATNIKÓW");
    Wpisz(FSlip->USPW_US1, dlugi);
    EXPECT_FALSE(FSlip->USPW_US2->GetEmpty());
    // Joining the lines with one blank gives back the full text, so the cut falls at a blank
    // between words and no characters are lost.
    EXPECT_EQ(FSlip->USPW_US1->GetValue() + " " + FSlip->USPW_US2->GetValue(), dlugi);
    // Emptying the first line empties the second.
    Wpisz(FSlip->USPW_US1, QString());
    EXPECT_TRUE(FSlip->USPW_US2->GetEmpty());

    const QString adres =
        QStringLiteral("KOWALSKI JAN, UL. DŁUGA 12 M. 4, 00-950 WARSZAWA, WOJEWÓDZTWO MAZOWIECKIE, "
                       "POLSKA");
    Wpisz(FSlip->USPW_Nazwa1, adres);
    EXPECT_EQ(FSlip->USPW_Nazwa1->GetValue() + " " + FSlip->USPW_Nazwa2->GetValue(), adres);
    // SetEmpty is called directly here, without Wpisz, so the calculation that follows is what has
    // to clear the second line.
    FSlip->USPW_Nazwa1->SetEmpty(true);
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_TRUE(FSlip->USPW_Nazwa2->GetEmpty());

    // While a settlement loads, and while its loaded values are set again after the loading's calculation, a
    // stored first line is kept as it was.
    TGlobalSettings* gs = FZestaw->GlobalSettings();
    // Both flags must have the same effect, so the steps run once per setter through a member
    // function pointer.
    for (const auto& [name, set] : {std::pair{"loading", &TGlobalSettings::SetLoadingData},
                                    std::pair{"loaded values", &TGlobalSettings::SetSettingLoadedValue}}) {
        SCOPED_TRACE(name);
        // Starts each round from an empty first line, so that the second is empty too and any text
        // found there comes from a split in this round.
        FSlip->USPW_US1->SetEmpty(true);
        (gs->*set)(true);
        // The same long text was split above. Under the flag it must stay whole, and switching the
        // flag off must not split it afterwards.
        FSlip->USPW_US1->SetValue(dlugi);
        (gs->*set)(false);
        EXPECT_EQ(FSlip->USPW_US1->GetValue(), dlugi);
        EXPECT_TRUE(FSlip->USPW_US2->GetEmpty());
    }
}

TEST_F(UsPw, TypedValuesThatDifferFromTheReturnsAreReported) {
    const QString komunikat =
        QStringLiteral("Wpis w poz. %1 jest niezgodny z danymi pochodzącymi z zeznania PIT-37.");
    // The period the slip computes.
    Wpisz(FSlip->USPW_Okres, QStringLiteral("21R"));
    FSlip->USPW_Okres->SetCalcLockByUser(true);
    Przelicz(FZestaw, true);
    EXPECT_EQ(FSlip->USPW_Okres->GetValue(), "21R");
    ASSERT_EQ(Teksty(FSlip->USPW_Okres), QStringList{komunikat.arg(FSlip->USPW_Okres->NumerPola())});
    EXPECT_EQ(FSlip->USPW_Okres->GetErrors()->GetError(0)->GetWeight(), errHigh);

    // The office the filler writes: reported only while the account is not the micro-account.
    auto* wypelniacz = TFormNode::CreateObj<TWypelniaczTestowy>(FSlip, QString(), true);
    wypelniacz->Slip = FSlip;
    wypelniacz->Urzad = QStringLiteral("URZĄD SKARBOWY CENTRUM ROZLICZENIOWE");
    wypelniacz->SetToCalculate(true);
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_EQ(FSlip->USPW_US1->GetValue(), wypelniacz->Urzad);
    Wpisz(FSlip->USPW_US1, QStringLiteral("URZĄD SKARBOWY W RADOMIU"));
    FSlip->USPW_US1->SetCalcLockByUser(true);
    wypelniacz->SetToCalculate(true);
    Przelicz(FZestaw, true);
    // The micro-account is still selected, so the office typed by the user may differ without a
    // message.
    EXPECT_FALSE(Teksty(FSlip->USPW_US1).contains(komunikat.arg(FSlip->USPW_US1->NumerPola())));
    // Only the answer changes between the two checks, so the message that appears afterwards
    // depends on it alone.
    Wpisz(FSlip->USPW_NrRachunku->ppNrRachunkuCzyGenerow->NieUzupelnSamodzieln, true);
    wypelniacz->SetToCalculate(true);
    Przelicz(FZestaw, true);
    EXPECT_TRUE(Teksty(FSlip->USPW_US1).contains(komunikat.arg(FSlip->USPW_US1->NumerPola())));

    // The payer's identifier counts as computed while the filler's value stands.
    TUSPW_Identyfikator* id = FSlip->USPW_Identyfikator;
    wypelniacz->Identyfikator = Nip(QStringLiteral("526025027"));
    wypelniacz->SetToCalculate(true);
    PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    EXPECT_EQ(id->GetValue(), wypelniacz->Identyfikator);
    EXPECT_TRUE(id->GetIsResultField());
    // A valid PESEL, so what is reported is only that it differs from the filler's NIP. The lock
    // makes the typed number outlast the filler's next run.
    Wpisz(id, QStringLiteral("85050412340"));
    id->SetCalcLockByUser(true);
    wypelniacz->SetToCalculate(true);
    Przelicz(FZestaw, true);
    EXPECT_EQ(id->GetValue(), "85050412340");
    EXPECT_TRUE(Teksty(id).contains(komunikat.arg(id->NumerPola())));
}

TEST_F(UsPw, IdentifierChecksByItsType) {
    TUSPW_Identyfikator* id = FSlip->USPW_Identyfikator;
    // Nothing has been entered yet, so the required fields have to report that they are blank.
    Przelicz(FZestaw, true);
    EXPECT_TRUE(Teksty(id).contains("Nie podano NIP lub identyfikatora uzupełniającego zobowiązanego."));
    EXPECT_TRUE(Teksty(FSlip->USPW_TypIdentyfikatora).contains("Nie podano typu identyfikatora."));
    EXPECT_TRUE(Teksty(FSlip->USPW_Kwota).contains("Nie podano kwoty."));
    EXPECT_TRUE(Teksty(FSlip->USPW_US1).contains("Nie podano nazwy organu podatkowego."));
    EXPECT_TRUE(Teksty(FSlip->USPW_Nazwa1).contains("Nie podano nazwy i adresu zobowiązanego."));
    EXPECT_TRUE(
        Teksty(FSlip->USPW_SymbolFormularza).contains("Nie podano symbolu formularza lub płatności."));
    // A null message means that the identifier must raise none.
    struct Przypadek {
        const char* Typ;
        const char* Id;
        const char* Komunikat;
    };
    // The wrong numbers differ from valid ones in the check digit. For 123456785 the weighted sum
    // is 192 and 192 mod 11 = 5, so 6 at the end fails. The same wrong PESEL passes under X, as
    // the type decides which check applies.
    const Przypadek przypadki[] = {
        {"N", "5260250275", "Wpisano błędny NIP."},          {"N", "5260250274", nullptr},
        {"R", "123456786", "Wpisano błędny REGON."},         {"R", "123456785", nullptr},
        {"P", "85050412348", "Wpisano błędny numer PESEL."}, {"X", "85050412348", nullptr}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Id);
        // The type goes in before the number, and messages are read only after both, so the
        // previous number under the new type does not matter.
        Wpisz(FSlip->USPW_TypIdentyfikatora, QString::fromLatin1(p.Typ));
        Wpisz(id, QString::fromLatin1(p.Id));
        EXPECT_EQ(Teksty(id), p.Komunikat ? QStringList{QString::fromUtf8(p.Komunikat)} : QStringList{});
        EXPECT_FALSE(id->GetIsResultField()); // typed by the user
    }
}

TEST(UsPwOffice, AccountOfAnOfficeFromTheDictionary) {
    QString pit;
    // Builds the expected account from 24 digits and the PIT symbol. The dictionary's second
    // office holds the same digits.
    AccountForPaymentSymbol(QStringLiteral("101010230000261395100000"), QStringLiteral("PIT"), true, pit);
    // The first office has just a ready 26-digit account. The second has both kinds, and its
    // 24-digit one is wrapped in blanks that must be ignored.
    TSlownikUrzedow slownik(
        {{"Pierwszy Urząd Skarbowy w Radomiu", "US RADOM 1", "", "77101010230000261395100000"},
         {"Urząd Skarbowy w Kozienicach", "US KOZIENICE", " 101010230000261395100000 ",
          "11111111111111111111111111"}});
    // The name comes from two lines and in small letters, so the lines are joined with a blank and
    // compared without regard to case. The account built from the 24 digits wins over the row of
    // ones.
    EXPECT_EQ(
        TUSPW::RachunekUrzedu(&slownik, QStringLiteral("urząd skarbowy w"), QStringLiteral("kozienicach")),
        pit);
    // The short name matches as well, and a second line of blanks adds nothing to it. With no
    // 24-digit number the stored account is returned unchanged.
    EXPECT_EQ(TUSPW::RachunekUrzedu(&slownik, QStringLiteral("US RADOM 1"), QStringLiteral("  ")),
              "77101010230000261395100000");
    // One different character is enough for no match, and the answer is then an empty text, as it
    // is for a null dictionary.
    EXPECT_EQ(TUSPW::RachunekUrzedu(&slownik, QStringLiteral("US RADOM 2"), QString()), QString());
    EXPECT_EQ(TUSPW::RachunekUrzedu(nullptr, QStringLiteral("US RADOM 1"), QString()), QString());
}

} // namespace test_uspw
