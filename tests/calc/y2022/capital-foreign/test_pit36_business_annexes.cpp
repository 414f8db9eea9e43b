// A PIT-36 with the business annexes together: two PIT/B with German and French rows, a PIT/ZG for
// Germany, a PIT/Z in its five-year case, a PIT/BR and a PIT/DS, before and after a save and load.

#include "pitzg_fixture.h"

#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitz.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <pugixml.hpp>

namespace pitzg_test {

// The fixture extends the PIT/ZG one with a writer for the foreign rows of a PIT/B and a reader
// that takes five results at once, so that the state before saving and after loading can be
// compared value by value.
class Pit36Business : public PitZg {
protected:
    // Index 0 is the first foreign row, whose income and costs sit in two separate nodes, with the
    // country in the income node. From 1 on, country, income and costs share the entry i - 1 of
    // PITB_ZagranicaDG, so index 3 writes entry 2.
    static void Zagr(TPITB* b, int i, const char* pKraj, int64_t pPrzych, int64_t pKoszty) {
        auto* dg = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        TPFTekst* kraj =
            i == 0 ? dg->PITB_PrzychDG->PITB_ppZagrKraj : dg->PITB_ZagranicaDG[i - 1]->PITB_ppZagrKraj;
        kraj->SetValue(QString::fromUtf8(pKraj));
        Wpisz(i == 0 ? dg->PITB_PrzychDG->PITB_ppZagrPrzychDG
                     : dg->PITB_ZagranicaDG[i - 1]->PITB_ppZagrPrzychDG,
              pPrzych);
        Wpisz(i == 0 ? dg->PITB_KosztyDG->PITB_ppZagrKosztyDG
                     : dg->PITB_ZagranicaDG[i - 1]->PITB_ppZagrKosztyDG,
              pKoszty);
    }
    struct TWyniki {
        int64_t ZgPrzych, ZgKoszty, DochodDG, DochodDSPR, BR43;
    };
    // Takes the first PIT/ZG and the first PIT/BR of the return. The casts are used unchecked, so
    // a caller must make sure that both lists hold an item; after a load the counts are asserted
    // first for that reason.
    static TWyniki Odczytaj(TPITSkala* r) {
        auto* zg = dynamic_cast<TPITZG*>(r->RycoZG->RycoZGOsoby(kdPod)->GetItem(0));
        auto* br = dynamic_cast<TPITBR*>(r->RycoBR->RycoBROsoby(kdPod)->GetItem(0));
        TPITZG_BDochodDG* b = zg->PIT36->DG->PITZG_BDochodDG;
        return {Odczyt(b->PITZG_ppBPrzychDG), Odczyt(b->PITZG_ppBKosztyDG),
                Odczyt(r->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG),
                Odczyt(r->DochodyDSPR->DochodyOsoby(kdPod)->PIT36_DochodDSPR),
                Odczyt(br->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG)};
    }
};

TEST_F(Pit36Business, ForeignColumnBAddBackAndSpecialProductionSurviveASaveAndLoad) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
        ->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
    auto* lb = r->RycoB->RycoBOsoby(kdPod);
    auto* b1 = dynamic_cast<TPITB*>(lb->AddPITB());
    auto* b2 = dynamic_cast<TPITB*>(lb->AddPITB());
    ASSERT_TRUE(b1 && b2);
    Wpisz(b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG, 10000);
    Wpisz(b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG, 4000);
    Zagr(b1, 0, "Niemcy", 3000, 1000);
    Zagr(b1, 1, "Francja", 2000, 500);
    Zagr(b2, 0, "NIEMCY", 1500, 500);
    // Index 3 leaves rows 1 and 2 of this annex blank, and the 700 and 100 still have to reach the
    // totals. The upper-case and lower-case country names check that letter case does not split a
    // country.
    Zagr(b2, 3, "francja", 700, 100);
    auto* zg = Dodaj(r);
    zg->Panstwo->SetValue(QStringLiteral("Niemcy"));
    auto* z = dynamic_cast<TPITZ*>(r->RycoZ->RycoZOsoby(kdPod)->AddPITZ());
    ASSERT_NE(z, nullptr);
    Wpisz(z->PITZ_KwotaSplatyKredytuPodatkowego, 1500);
    auto* br = dynamic_cast<TPITBR*>(r->RycoBR->RycoBROsoby(kdPod)->AddPITBR());
    ASSERT_NE(br, nullptr);
    Wpisz(br->KosztyKwalifikowane[0], 2000);
    auto* ds = dynamic_cast<TPITDS*>(r->RycoDS->RycoDSOsoby(kdPod)->AddPITDS());
    ASSERT_NE(ds, nullptr);
    Wpisz(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid, 8000);
    Wpisz(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_KosztyDSPRIndywid, 3000);
    Przelicz(zs);

    // PIT/B total income: 17 200 - 6 100 = 11 100; with the PIT/Z add-back of 1 500: 12 600.
    const TWyniki przed = Odczytaj(r);
    // Only the German rows count here, from both PIT/B: 3 000 + 1 500 income and 1 000 + 500
    // costs. The French rows enter the PIT/B total alone.
    EXPECT_EQ(przed.ZgPrzych, 4500);
    EXPECT_EQ(przed.ZgKoszty, 1500);
    EXPECT_EQ(Odczyt(z->PITZ_DochodZPITB), 11100);
    EXPECT_EQ(przed.DochodDG, 12600);
    EXPECT_EQ(przed.DochodDSPR, 5000);
    EXPECT_EQ(przed.BR43, 2000);

    pugi::xml_document doc;
    zs->SaveToDocument(doc);
    TZestawFormularzy* nowy = Zestaw();
    nowy->LoadFromNode(doc.document_element());
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoB->RycoBOsoby(kdPod)->Count(), 2);
    ASSERT_EQ(w->RycoZG->RycoZGOsoby(kdPod)->Count(), 1);
    ASSERT_EQ(w->RycoBR->RycoBROsoby(kdPod)->Count(), 1);
    // The loaded set is calculated again before it is read, so the figures compared have been
    // through its own calculation from the loaded boxes.
    Przelicz(nowy);
    const TWyniki po = Odczytaj(w);
    EXPECT_EQ(po.ZgPrzych, przed.ZgPrzych);
    EXPECT_EQ(po.ZgKoszty, przed.ZgKoszty);
    EXPECT_EQ(po.DochodDG, przed.DochodDG);
    EXPECT_EQ(po.DochodDSPR, przed.DochodDSPR);
    EXPECT_EQ(po.BR43, przed.BR43);
}

} // namespace pitzg_test
