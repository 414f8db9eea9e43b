/*
 * Checks that TPITOP wants exactly one of its parts C and D filled, then checks that a set can
 * create, save and reload TNIP7, TZAP3, TPITOP and TPITDZ. The first test drives a single form
 * through successive states, clearing or adding fields between recalculations, so its steps depend
 * on their order.
 */
#include "calc/y2022/capital-foreign/pitop.h"
#include "calc/y2022/formset/identification_new.h"
#include "stmtb_fixture.h"

namespace stmtb_test {

TEST_F(Stmtb, PITOPPartsCAndD) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITOP>(z, "TPITOP");
    const QString zadna = QStringLiteral("Nie wypełniono jednej z części C i D.");
    // This recalculation does not report unfilled parts; the same state gives the errLow findings
    // only after Przelicz(z, true).
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(Teksty(f->PITOP_WycofanieZgody).contains(zadna));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(f->PITOP_WycofanieZgody, zadna, errLow));
    EXPECT_TRUE(MaKomunikat(f->UrzadSkarbowy, QStringLiteral("Nie podano urzędu skarbowego."), errLow));

    // Other information alone counts as starting part C. The finding about both parts being empty
    // goes away, and the KRS number is asked for instead.
    f->PITOP_InneInformacje->SetValue(QStringLiteral("Na cele statutowe."));
    Przelicz(z, true);
    const QString krs = QStringLiteral("Nie podano numeru KRS.");
    EXPECT_TRUE(MaKomunikat(f->DaneOPP->KRSOPP, krs, errLow));
    EXPECT_FALSE(Teksty(f->PITOP_WycofanieZgody).contains(zadna));

    f->PITOP_InneInformacje->SetEmpty(true);
    // A KRS number fills part C and the withdrawal mark fills part D. Together they are a
    // conflict, reported as errHigh even without the full check.
    f->DaneOPP->KRSOPP->SetValue(QStringLiteral("0000270809"));
    f->PITOP_WycofanieZgody->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(MaKomunikat(f->PITOP_WycofanieZgody,
                            QStringLiteral("W przypadku wypełnienia części C nie wypełnia się części D."),
                            errHigh));

    f->PITOP_PodpisPodatnika->SetValue(QStringLiteral("Jan Nowak"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(MaKomunikat(
        f->PITOP_PodpisPodatnika,
        QStringLiteral("Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis."), errMid));

    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    auto* g = dynamic_cast<TPITOP*>(k->FormAt(0));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->PITOP_WycofanieZgody->GetValue());
    EXPECT_EQ(Xml(k), Xml(z));
}

} // namespace stmtb_test

namespace stmtb_test {

TEST_F(Stmtb, AddFormMakesTheFourFormsAndTheSetLoadsThemBack) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    const char* const klasy[] = {"TNIP7", "TZAP3", "TPITOP", "TPITDZ"};
    for (const char* k : klasy) {
        TFormNode* f = z->AddForm(QString::fromLatin1(k), kdMal);
        ASSERT_NE(f, nullptr) << k;
        EXPECT_EQ(f->ClassName(), QString::fromLatin1(k));
    }
    // One of a kind per person, except PIT-DZ.
    EXPECT_EQ(z->AddForm(QStringLiteral("TNIP7"), kdMal), nullptr);
    EXPECT_NE(z->AddForm(QStringLiteral("TPITDZ"), kdMal), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    ASSERT_EQ(k->FormCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(k->FormAt(i)->ClassName(), z->FormAt(i)->ClassName());
        EXPECT_EQ(k->FormAt(i)->GetKogoDane(), kdMal);
    }
    EXPECT_EQ(Xml(k), Xml(z));
}

} // namespace stmtb_test
