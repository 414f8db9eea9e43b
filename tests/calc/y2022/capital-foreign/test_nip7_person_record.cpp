// The person's date of birth in the set's person record when the person has only NIP-7 applications.

#include "../formset/identification_fixture.h"
#include "calc/y2022/capital-foreign/nip7.h"
#include "calc/y2022/capital-foreign/pitop.h"
#include "calc/y2022/capital-foreign/zap3.h"
#include "calc/y2022/formset/address_groups.h"
#include "stmtb_fixture.h"

namespace stmtb_test {

namespace {

// The test aggregates hold the person records; restored to a plain node afterwards so that the other
// tests of this program keep sets without them.
struct TZAgregatami {
    TZAgregatami() {
        Ex2022::UPITClasses::RejestrujWezlyIdentyfikacji();
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) -> TFormNode* {
            return TFormNode::CreateObj<tid::TPodatnicy>(p);
        });
    }
    ~TZAgregatami() {
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"),
                              [](TFormNode* p) -> TFormNode* { return TFormNode::CreateObj<TFormNode>(p); });
    }
};

} // namespace

TEST_F(Stmtb, PersonRecordDateOfBirthFollowsTheNIP7Application) {
    TZAgregatami agregaty;
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TNIP7>(z, "TNIP7");
    TFormNode* data = tid::Rekord(z, kdPod)->DataUrodzenia;
    const QString brak = QStringLiteral("Nie podano daty urodzenia.");
    const QString zmiana = QStringLiteral("Nie podano daty urodzenia pomimo zaznaczenia \"Zmiana\".");
    // An identification application without a PESEL needs the date.
    f->NIP7_PrzeznFormul_ZgloszenIdent->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(data, brak, errLow));
    f->NIP7_PESEL->SetValue(Pesel(QStringLiteral("8808081234")));
    Przelicz(z, true);
    EXPECT_FALSE(Teksty(data).contains(brak));
    // An update needs it when its change is marked.
    f->NIP7_PrzeznFormul_ZgloszenAktual->SetValue(true);
    f->NIP7_ZmianaDataUrodzenia->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(data, zmiana, errLow));
    // Next to another form the plain rule holds.
    Dodaj<TPITOP>(z, "TPITOP");
    z->InvalidateBranch();
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(data, brak, errLow));
    EXPECT_FALSE(Teksty(data).contains(zmiana));
}

TEST_F(Stmtb, ZAP3ResidenceAddressFollowsThePersonButItsDeliveryAddressDoesNot) {
    TZAgregatami agregaty;
    TZestawFormularzy* z = Zestaw();
    auto* n = Dodaj<TNIP7>(z, "TNIP7");
    auto* f = Dodaj<TZAP3>(z, "TZAP3");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    n->DaneIdentyfikacyjne->AdresZamieszkania->Ulica->SetValue(QStringLiteral("Polna"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->DaneIdentyfikacyjneIAdres->AdresZamieszkania->Ulica->GetValue(), QStringLiteral("Polna"));
    EXPECT_TRUE(f->ZAP3_AdresDoDoreczen->Ulica->GetEmpty());
}

} // namespace stmtb_test
