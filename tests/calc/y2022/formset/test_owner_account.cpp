/*
 * Tests the bank account group, the newer identification block, the footer line and one check
 * between the records of two persons. Most tests build a set with a single form, type values into
 * its nodes, recalculate and compare the message texts found on the nodes. The currency table, the
 * recognition of identifiers and the joining of the footer are also called directly, without a
 * form. Which messages appear depends on the kind of recalculation: Przelicz with true checks
 * everything, while PrzeliczBezSprawdzaniaWszystkiego does not.
 */
#include "identification_fixture.h"

#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/owner_account.h"

#include <gtest/gtest.h>

namespace test_owner_account {

using namespace tid;

namespace rach {

// A form with a bank account group and a newer identification block.
class TPIT39 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
    TRachunekBankowy* Rach = nullptr;
    // Stands beside the older block that the base form provides as Dane, so one form holds two
    // sources of personal data.
    Ex2022::UPITClassesNew::TDaneIdentOsFiz* Nowe = nullptr;
    TIdDaneDoStopk* Stopka = nullptr;

protected:
    // The base call comes first, so the older block exists before the nodes added here.
    void InitializeChilds() override {
        TFormaTestowa::InitializeChilds();
        Rach = CreateObj<TRachunekBankowy>(this);
        Nowe = CreateObj<Ex2022::UPITClassesNew::TDaneIdentOsFiz>(this);
        Stopka = CreateObj<TIdDaneDoStopk>(this);
    }
};

} // namespace rach

namespace {

using TPIT39Rach = rach::TPIT39;

// The form lives in the set held by z, so f is valid only as long as this struct keeps the set.
struct Forma {
    SetPtr z;
    TPIT39Rach* f;
};

Forma Nowa() {
    Forma r{MakeIdSet(rroPodatnika), nullptr};
    // The name has to be bound to this class before AddForm creates the form, because the
    // static_cast below is unchecked and would otherwise accept another class.
    RegisterFormClass<TPIT39Rach>(QStringLiteral("TPIT39"));
    r.f = static_cast<TPIT39Rach*>(r.z->AddForm(QStringLiteral("TPIT39"), kdPod));
    PrzeliczBezSprawdzaniaWszystkiego(r.z.get());
    return r;
}

} // namespace

TEST(OwnerAccount, CurrencyCodesAreCheckedAgainstTheTable) {
    // Case does not matter, but the whole text must be one code: "PL" is only part of one and "PLN
    // USD" holds two.
    EXPECT_TRUE(IsKodWaluty(QStringLiteral("pln")));
    EXPECT_TRUE(IsKodWaluty(QStringLiteral("XAU")));
    EXPECT_FALSE(IsKodWaluty(QStringLiteral("ABC")));
    EXPECT_FALSE(IsKodWaluty(QStringLiteral("PL")));
    EXPECT_FALSE(IsKodWaluty(QStringLiteral("PLN USD")));
    Forma r = Nowa();
    EXPECT_EQ(r.f->Rach->WalutaProwadzonRachun->MaxLen(), 3);
}

TEST(OwnerAccount, BankAccountMessages) {
    {
        Forma r = Nowa();
        // The lower-case name still counts as Poland, and a domestic account must not name the
        // bank's country.
        r.f->Rach->KrajSiedzibyBanku->SetValue(QStringLiteral("polska"));
        r.f->Rach->NrRachBank->SetValue(QStringLiteral("PL61109010140000071219812874"));
        Przelicz(r.z.get(), true);
        EXPECT_EQ(Teksty(r.f->Rach->KrajSiedzibyBanku),
                  QStringList{QStringLiteral("Kraj siedziby banku (oddziału) podać wyłącznie dla rachunków "
                                             "zagranicznych - popraw wprowadzone dane.")});
        EXPECT_TRUE(Teksty(r.f->Rach->NrRachBank).isEmpty());
        const QString brak = QStringLiteral("Nie podano waluty, w której prowadzony jest rachunek.");
        EXPECT_EQ(Teksty(r.f->Rach->WalutaProwadzonRachun), QStringList{brak});
        // The text about the currency is found twice, on the field itself and on the group that
        // contains it.
        EXPECT_EQ(Teksty(r.f->Rach), QStringList{brak});
    }
    {
        // A fresh form, so that nothing typed in the domestic case influences the foreign one.
        Forma r = Nowa();
        r.f->Rach->KrajSiedzibyBanku->SetValue(QStringLiteral("Niemcy"));
        r.f->Rach->NrRachBank->SetValue(QStringLiteral("12345"));
        // Three letters that are not in the table, which gives a different message from leaving
        // the currency empty.
        r.f->Rach->WalutaProwadzonRachun->SetValue(QStringLiteral("ABC"));
        Przelicz(r.z.get(), true);
        EXPECT_EQ(Teksty(r.f->Rach->KodSWIFT),
                  QStringList{QStringLiteral("W przypadku rachunku zagranicznego należy podać kod SWIFT.")});
        // a foreign number is not tested as a Polish IBAN, only for its country letters
        EXPECT_EQ(
            Teksty(r.f->Rach->NrRachBank),
            QStringList{QStringLiteral("W przypadku wysyłki elektronicznej numer rachunku IBAN powinien "
                                       "zaczynać się od dwuliterowego kodu kraju.")});
        EXPECT_EQ(Teksty(r.f->Rach->WalutaProwadzonRachun),
                  QStringList{QStringLiteral("Podano błędną walutę, w której prowadzony jest rachunek.")});
    }
}

TEST(IdentificationNew, KindByShape) {
    using namespace Ex2022::UPITClassesNew;
    struct Case {
        const char* text;
        TRodzajIdentyfikatora kind;
    };
    // Only digits and dashes decide. NIP may be grouped 3-3-2-2 or 3-2-2-3, but not 2-4-2-2. Check
    // digits play no part: 12345678901 would need a final 3 to be a valid PESEL and is still
    // recognised as one.
    const Case cases[] = {{"123-456-78-90", riNip},       {"123-45-67-890", riNip}, {"1234567890", riNip},
                          {"12-3456-78-90", riUndefined}, {"12345678901", riPesel}, {"ABC", riUndefined}};
    for (const Case& c : cases)
        EXPECT_EQ(TIdPESELLubNIPCustom::RozpoznajRodzaj(QString::fromLatin1(c.text)), c.kind) << c.text;
}

TEST(IdentificationNew, BlockSetsStrikeOutsAndBirthDateAndFooterShowsIt) {
    Forma r = Nowa();
    auto* d = r.f->Nowe;
    // Digits 01 23 15 mean 15 March 2001, since 20 is added to the month for births from 2000 to
    // 2099.
    d->IdPESELLubNIP->SetValue(Pesel(QStringLiteral("0123151234")));
    d->Nazwisko->SetValue(QStringLiteral("Nowak"));
    PrzeliczBezSprawdzaniaWszystkiego(r.z.get());
    // The kind that does not apply is struck out: with a PESEL entered, that is NIP.
    EXPECT_TRUE(d->SkreslenieNIP->GetValue());
    EXPECT_FALSE(d->SkresleniePESEL->GetValue());
    EXPECT_EQ(d->DataUrodzenia->GetDate(), QDate(2001, 3, 15));

    // the older block of the form comes first; with it empty the footer shows nothing of it
    r.f->Dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(QStringLiteral("5260250274"));
    r.f->Dane->Nazwisko->SetValue(QStringLiteral("Kowalska"));
    PrzeliczBezSprawdzaniaWszystkiego(r.z.get());
    // Once the older block is filled, the footer takes number and surname from it, and Nowak from
    // the newer block does not appear.
    EXPECT_EQ(r.f->Stopka->GetValue(), QStringLiteral("5260250274 Kowalska"));
}

TEST(FooterLine, JoinsThePersonsWithoutStrayCommas) {
    EXPECT_EQ(TIdDaneDoStopk::OutputText(QStringLiteral("1 A B"), QString()), QStringLiteral("1 A B"));
    EXPECT_EQ(TIdDaneDoStopk::OutputText(QString(), QStringLiteral("2 C D")), QStringLiteral("2 C D"));
    // The comma is added only when both persons have a text.
    EXPECT_EQ(TIdDaneDoStopk::OutputText(QStringLiteral("1 A B"), QStringLiteral("2 C D")),
              QStringLiteral("1 A B, 2 C D"));
}

TEST(CrossFormChecks, SameIdentifierOfBothPersons) {
    SetPtr z = MakeIdSet(rroMalzonkowOsobno);
    // Only the taxpayer has a form at first, so the equal identifiers on the two records are not
    // yet compared.
    z->AddForm(QStringLiteral("TPIT38"), kdPod);
    Rekord(z.get(), kdPod)->NrIdent->SetValue(QStringLiteral("5260250274"));
    Rekord(z.get(), kdMal)->NrIdent->SetValue(QStringLiteral("5260250274"));
    const QString msg =
        QStringLiteral("Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.");
    PrzeliczBezSprawdzaniaWszystkiego(z.get());
    EXPECT_FALSE(Teksty(z.get()).contains(msg)); // no spouse data in use yet
    z->AddForm(QStringLiteral("TPIT39"), kdMal);
    z->InvalidateBranch(); // adding a form does not invalidate the set's own checks
    PrzeliczBezSprawdzaniaWszystkiego(z.get());
    // The message belongs to the set, not to either record, and appears without the
    // check-everything mode.
    EXPECT_TRUE(Teksty(z.get()).contains(msg));
}

} // namespace test_owner_account
