// Every statement and identification form of a person in one settlement, with their nested forms, sheets
// and annexes, through the set's node XML.
#include "calc/y2022/capital-foreign/apap.h"
#include "calc/y2022/capital-foreign/nip7.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pitdz.h"
#include "calc/y2022/capital-foreign/pittp.h"
#include "stmtb_fixture.h"

namespace stmtb_test {
namespace {

TEST_F(Stmtb, EveryStatementFormWithItsListsSavesAndLoadsBackEqual) {
    TZestawFormularzy* z = Zestaw();
    for (const char* klasa : {"TPITRB", "TPITCSR", "TZAP3", "TPITOP"})
        ASSERT_NE(z->AddForm(QString::fromLatin1(klasa), kdPod), nullptr) << klasa;
    // Node numbers follow creation: a form's nested items are made before the next form, as a loaded set
    // makes them.
    auto* tp = Dodaj<TPITTPNew>(z, "TPITTPNew");
    ASSERT_NE(tp, nullptr);
    tp->RycoTPNew->AddPITTPNew();
    tp->RycoTPNew->AddPITTPNew();
    auto* apap = Dodaj<TAPAP>(z, "TAPAP");
    ASSERT_NE(apap, nullptr);
    apap->APAPy->AddAPAP();
    auto* nip7 = Dodaj<TNIP7>(z, "TNIP7");
    ASSERT_NE(nip7, nullptr);
    nip7->FNIP7IdZagrList->AddNIP7IdZagr();
    nip7->FNIP7IdZagrList->AddNIP7IdZagr();
    auto* dz = Dodaj<TPITDZ>(z, "TPITDZ");
    ASSERT_NE(dz, nullptr);
    dz->PITDZGlow->SetValue(true);
    dz->PITDZy->AddPITDZ();
    dz->PITDZy->AddPITDZ();
    auto* o = dynamic_cast<TORDZU*>(dz->ORDZUy->AddORDZU());
    ASSERT_NE(o, nullptr);
    o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("Pominięto dziecko."));
    PrzeliczBezSprawdzaniaWszystkiego(z);

    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    ASSERT_EQ(k->FormCount(), 8);
    auto* ktp = dynamic_cast<TPITTPNew*>(k->FormAt(4));
    auto* kapap = dynamic_cast<TAPAP*>(k->FormAt(5));
    auto* knip7 = dynamic_cast<TNIP7*>(k->FormAt(6));
    auto* kdz = dynamic_cast<TPITDZ*>(k->FormAt(7));
    ASSERT_TRUE(ktp && kapap && knip7 && kdz);
    EXPECT_EQ(ktp->RycoTPNew->Count(), 2);
    EXPECT_EQ(kapap->APAPy->Count(), 1);
    EXPECT_EQ(knip7->FNIP7IdZagrList->Count(), 2);
    EXPECT_EQ(kdz->PITDZy->Count(), 2);
    EXPECT_EQ(kdz->ORDZUy->Count(), 1);
    EXPECT_EQ(kdz->ID(), dz->ID()) << "node numbers come back";
    EXPECT_TRUE(Xml(k) == Xml(z)) << "saved again equal";
}

} // namespace
} // namespace stmtb_test
