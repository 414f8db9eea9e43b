/*
 * Builds a return with its annexes through the fixture's helpers, recalculates it and reads the
 * results on both the annexes and the return. One filler and one checker carry the larger test:
 * the checker runs on the fresh return and again on a copy loaded from an XML document held in
 * memory, so both must give the same figures. Inputs have to be in place before Przelicz runs,
 * because the checks read what it has worked out. A smaller test follows identification data from
 * the return to its annexes.
 */
#include "annexes_fixture_pitb.h"

#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/pit36-37/road_ident_person.h"

#include <pugixml.hpp>

namespace annexes_pitb_test {

// A PIT-36 with three PIT/B (part B on the first, a partnership on the second), a PIT/WZ pair and a PIT/IP:
// the return's business figures, art. 26i amounts and 5 % tax come from the annexes and stay after a save and
// load of the form set.
class PitBEndToEnd : public PitBFixture {
protected:
    // The incomes can be worked out by hand: 10000 - 4000 = 6000 on the first PIT/B and 50% of
    // (6000 - 2000) = 2000 on the second. The third stays blank, so any total found on it must
    // come from the other annexes.
    static void Wypelnij(TPITSkala* r) {
        std::vector<TPITB*> b;
        for (int i = 0; i < 3; ++i)
            b.push_back(DodajB(r));
        b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(
            Zl(10000));
        b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(
            Zl(4000));
        auto* s = b[1]->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
        s->PITB_NazwaSpolki->SetValue(QStringLiteral("Spółka jawna"));
        s->PITB_Udzial->SetValue(50);
        s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zl(6000));
        s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zl(2000));
        TPITIP* ip = DodajIP(r);
        // This is the base of the 5% tax: 8000 gives the 400 expected on the return. The 1000
        // entered next is added to the income on the last PIT/B instead.
        ip->PITIP_KwDochOblArt30caUst4->SetValue(Zl(8000));
        ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1
            ->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a->SetValue(Zl(1000));
        // Unpaid claims (list B) on the first PIT/WZ, unpaid obligations (list C) on the second: with an
        // income and no loss they change the base; the sums sit on the last annex.
        TPITWZ* wz1 = DodajWZ(r);
        TPITWZ* wz2 = DodajWZ(r);
        wz1->Wiersz(0, 0)->WartoscNaZezn->SetValue(Zl(300));
        wz2->Wiersz(1, 0)->WartoscNaZezn->SetValue(Zl(700));
        Przelicz(r);
    }
    // A failed ASSERT leaves this helper but not the test that called it, and it compiles here
    // because the function returns void.
    static void Sprawdz(TPITSkala* r) {
        auto* lista = r->RycoB->RycoBOsoby(kdPod);
        ASSERT_EQ(lista->Count(), 3);
        auto* ostatni = dynamic_cast<TPITB*>(lista->GetItem(2));
        ASSERT_NE(ostatni, nullptr);
        EXPECT_EQ(Odczyt(ostatni->PITB_LacznyDochodPrzedDolicz), 8000);
        EXPECT_EQ(Odczyt(ostatni->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1), 1000);
        // 6000 + 2000 from the business and the partnership, plus the 1000 from the PIT/IP.
        EXPECT_EQ(Odczyt(ostatni->PITB_LaczneKwoty->PITB_LacznyDochod), 9000);
        auto* dg = r->DochodyDG->DochodyOsoby(kdPod);
        // Own revenue of 10000 plus half of the partnership's 6000; the PIT/IP amount raises the
        // income but not this revenue.
        EXPECT_EQ(Odczyt(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG), 13000);
        EXPECT_EQ(Odczyt(dg->PIT36_DochodDG), 9000);
        EXPECT_EQ(Odczyt(r->KwotaDoZaplatyMalzonkow->KwotaDoZaplatyOsoby(kdPod)->PIT36_PodatekWykazWPITIP),
                  400);
        auto* wz = r->RycoWZ->RycoWZOsoby(kdPod);
        ASSERT_EQ(wz->Count(), 2);
        auto* ostatniWZ = dynamic_cast<TPITWZ*>(wz->GetItem(1));
        EXPECT_EQ(Odczyt(ostatniWZ->SumaNaZezn(0)), 300);
        EXPECT_EQ(Odczyt(ostatniWZ->SumaNaZezn(1)), 700);
        auto* podstawa = r->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->DochodyOsoby(kdPod);
        EXPECT_EQ(Odczyt(podstawa->ZmniejszPodst[0]), 300);
        EXPECT_EQ(Odczyt(podstawa->ZwiekszPodst[0]), 700);
    }
};

TEST_F(PitBEndToEnd, AnnexIdentificationFollowsTheReturn) {
    TPITSkala* r = PIT36();
    r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdPod)->Nazwisko->SetValue(
        QStringLiteral("Nowak"));
    TPITB* b = DodajB(r);
    TPITIP* ip = DodajIP(r);
    // The surname was typed on the return alone, so the annexes can show it only after this call.
    Przelicz(r);
    EXPECT_EQ(b->DaneIdentyfikacyjne->Nazwisko->GetValue(), QStringLiteral("Nowak"));
    EXPECT_EQ(ip->DaneIdentyfikacyjne->Nazwisko->GetValue(), QStringLiteral("Nowak"));
    EXPECT_EQ(b->DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetCaption(),
              QStringLiteral("Identyfikator podatkowy NIP"));
    EXPECT_FALSE(b->DaneIdentyfikacyjne->NrIdent->PESELEnabled());
}

TEST_F(PitBEndToEnd, BusinessIncomeAndIpTaxFromRealAnnexesSurviveSaving) {
    TPITSkala* r = PIT36();
    Wypelnij(r);
    Sprawdz(r);

    pugi::xml_document doc;
    r->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    TZestawFormularzy* nowy = Zestaw();
    nowy->LoadFromNode(doc.document_element());
    ASSERT_EQ(nowy->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    // A rejected annex would make the totals below wrong for a reason they don't show, so this is
    // checked first.
    ASSERT_TRUE(w->OdrzuconeZalaczniki().isEmpty());
    Przelicz(w);
    Sprawdz(w);
    // Index 1 is the partnership annex, so this also needs the annexes to load in the order they
    // were added.
    auto* s = dynamic_cast<TPITB*>(w->RycoB->RycoBOsoby(kdPod)->GetItem(1))
                  ->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
    EXPECT_EQ(s->PITB_NazwaSpolki->GetValue(), QStringLiteral("Spółka jawna"));
    EXPECT_EQ(Odczyt(s->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika), 3000);
}

} // namespace annexes_pitb_test
