/*
 * Exercises the annex lists of a PIT-28: which additions and removals they refuse, how the annexes
 * are counted, and what survives saving and reloading. A test builds a set of returns with Zestaw,
 * puts PIT-28 forms into it, edits the lists and recalculates before it reads any computed box.
 * The reload tests save the set to a pugi document, in two cases graft a second PIT/D into the
 * XML, and load it into a fresh set. A refused annex shows up as a null pointer and a message on
 * the list when added directly, and in OdrzuconeZalaczniki when loaded.
 */
#include "pit28_fixture.h"

#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/pit28/pit28b.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"

namespace test_pit28_lists {

using namespace pit28_test;
using Ex2022::uPIT28::Kid;

// The steps build on one another: the two returns share one set, and the refusals depend on which
// annexes exist at that moment, so moving a call changes the expected message.
TEST_F(PIT28Test, AnnexListsAddAndRefuse) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPIT28* f = PIT28(z);
    TPIT28* g = PIT28(z, kdMal);
    // PIT-2K needs the PIT/D on the same return.
    EXPECT_EQ(f->PIT28_Ryco2K->AddItem(), nullptr);
    EXPECT_EQ(f->PIT28_Ryco2K->LastError(), 2);
    EXPECT_EQ(f->PIT28_Ryco2K->LastErrorMessage(),
              "Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D.");
    ASSERT_NE(f->PIT28_RycoD->AddItem(), nullptr);
    // The spouse's own list is still empty here. The refusal comes from the PIT/D on the other
    // return, so the limit of one holds for the whole set and not for a single list.
    EXPECT_EQ(g->PIT28_RycoD->AddItem(), nullptr);
    EXPECT_EQ(g->PIT28_RycoD->LastErrorMessage(),
              "Do rozliczenia można dołączyć tylko jednen załącznik PIT/D");
    // A PIT/D now exists in the set but on the other return, which gives a different message from
    // the case above where no return had one.
    EXPECT_EQ(g->PIT28_Ryco2K->AddItem(), nullptr);
    EXPECT_EQ(g->PIT28_Ryco2K->LastErrorMessage(),
              "Załącznik PIT-2K należy dodać do tego samego zeznania do którego załączono PIT/D.");
    ASSERT_NE(f->PIT28_Ryco2K->AddItem(), nullptr);
    EXPECT_EQ(f->PIT28_Ryco2K->AddItem(), nullptr);
    EXPECT_EQ(f->PIT28_Ryco2K->LastErrorMessage(),
              "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.");
    // The PIT/D stays while the PIT-2K needs it; an index outside the list removes nothing.
    EXPECT_FALSE(f->PIT28_RycoD->RemoveItem(0));
    EXPECT_EQ(f->PIT28_RycoD->LastErrorMessage(), "Załącznik PIT-2K nie może istnieć bez załącznika PIT/D.");
    EXPECT_EQ(f->PIT28_RycoD->Count(), 1);
    // With one item in the list, 1 is the first index past the end.
    EXPECT_FALSE(f->PIT28_Ryco2K->RemoveItem(1));
    EXPECT_FALSE(f->PIT28_Ryco2K->RemoveItem(-1));
    // The PIT-2K has to go first; after that the same RemoveItem(0) on the PIT/D that was refused
    // above succeeds.
    EXPECT_TRUE(f->PIT28_Ryco2K->RemoveItem(0));
    EXPECT_TRUE(f->PIT28_RycoD->RemoveItem(0));
    // The other lists add their annexes.
    EXPECT_NE(f->PIT28_Ryco28A->AddItem(), nullptr);
    EXPECT_NE(f->PIT28_Ryco28B->AddItem(), nullptr);
    EXPECT_NE(f->PIT28_RycoO->AddItem(), nullptr);
    EXPECT_NE(f->ORDZUy->AddItem(), nullptr);
    EXPECT_NE(f->PITWZRy->AddItem(), nullptr);
    EXPECT_NE(f->USPWy->AddItem(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_IloscPITO->GetValue(), 1);
    EXPECT_EQ(f->PIT28_IloscPIT28B->GetValue(), 1);
    // The PIT/D was removed again, and a count of none leaves the box empty instead of showing 0.
    EXPECT_TRUE(f->PIT28_IloscPITD->GetEmpty());
}

TEST_F(PIT28Test, CountsAndPITDChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // The PIT/D is added before the PIT-2K because the reverse order would be refused, leaving
    // both counts wrong.
    f->PIT28_RycoD->AddItem();
    f->PIT28_Ryco2K->AddItem();
    Przelicz(z, true);
    EXPECT_EQ(f->PIT28_IloscPITD->GetValue(), 1);
    EXPECT_EQ(f->PIT28_IloscPIT2K->GetValue(), 1);
    // A typed housing relief with no PIT/D anywhere and nothing ticked asks for the PIT/D.
    TZestawFormularzy* z2 = Zestaw();
    TPIT28* g = PIT28(z2);
    Wpisz(g->PIT28_UlgaOdsetkowa, 100);
    Przelicz(z2, true);
    const QStringList t = Teksty(g->PIT28_UlgaOdsetkowa);
    EXPECT_TRUE(t.filter("Kwotę ulgi wpisuje się na załączniku PIT/D.").size() == 1)
        << t.join("|").toStdString();
    // Still no PIT/D is added to this set. Naming whose return and which form carries it is enough
    // to silence the message.
    g->PIT28_ZalacznikPITDDolacza->Podatnik->SetValue(true);
    g->PIT28_KodFormularzaDlaPITD->PIT28->SetValue(true);
    Przelicz(z2, true);
    EXPECT_TRUE(Teksty(g->PIT28_UlgaOdsetkowa).filter("PIT/D").isEmpty());
}

TEST_F(PIT28Test, SavedReturnWithAnnexesReloadsIdentically) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 10000);
    Wpisz(f->PIT28_pp1PrzychDG85Polska, 20000);
    Wpisz(f->PIT28_pp1PrzychNajem85Polska, 6000);
    Wpisz(f->PIT28_pp2StratyZLatUbieglychDG, 1500);
    Wpisz(f->PIT28_ppSkladkiZUS, 2500);
    // Annexes in the order of the lists: a reload numbers the nodes in document order.
    f->PIT28_Ryco28A->AddItem();
    // The second share is deliberately not exact: 33.333333 % of 3000 is 999.99999 and must round
    // to 1000, and 1200 gives 400 in the same way.
    for (double udzial : {50.0, 33.333333}) {
        auto* b = dynamic_cast<Ex2022::uPIT28B::TPIT28B*>(f->PIT28_Ryco28B->AddItem());
        auto* s = b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[0];
        s->PIT28B_Udzial->SetValue(udzial);
        Wpisz(Kid(s->Przych[0], 0), 3000);
        Wpisz(Kid(s->Przych[2], 0), 1200);
    }
    f->PIT28_RycoO->AddItem();
    auto* wzr = dynamic_cast<TPITWZR*>(f->PITWZRy->AddItem());
    wzr->Wiersz(0, 0)->Wartosc->SetValue(Zl(800));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Partnership shares: 1500 + 1000 at 3 %, 600 + 400 at 8.5 %.
    EXPECT_EQ(f->PIT28_pp1PrzychSP30Polska->GetValue(), Zl(2500));
    EXPECT_EQ(f->PIT28_pp1PrzychSP85Polska->GetValue(), Zl(1000));
    EXPECT_EQ(f->FPIT28_PrzychRazem30->GetValue(), Zl(12500));
    EXPECT_EQ(f->PIT28_PrzychRazemDGiSP85->GetValue(), Zl(21000));
    // 12500 at 3 %, 21000 at 8.5 % and 6000 of rental make 39500. The percentages below are taken
    // of this total: 12500 / 39500 = 31.65 % and 6000 / 39500 = 15.19 %.
    EXPECT_EQ(f->PIT28_RazemOgolemPrzychody->GetValue(), Zl(39500));
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem30->GetValue()), 31.65);
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazemNajem85->GetValue()), 15.19);
    EXPECT_EQ(f->PIT28_pp1StratyZLatUbieglychDG->GetValue(), Zl(1500));
    EXPECT_EQ(f->PIT28_SkladkiZUS->GetValue(), Zl(2500));
    // 39500 less the loss of 1500 and the contributions of 2500.
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniach->GetValue(), Zl(35500));
    EXPECT_EQ(f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9->GetValue(), Zl(800));
    // 800 spread by the business shares: 12500 / 33500 and 21000 / 33500.
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9->GetValue(), Zl(298.48));
    // The amounts fit shares rounded to two decimals first: 37.31 % of 800 is 298.48 (the
    // unrounded share would give 298.51) and 62.69 % is 501.52, which together restore 800. The
    // rental revenue takes no part.
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9->GetValue(), Zl(501.52));
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    // The first document was saved after a recalculation, so the copy is recalculated too before
    // the two texts are compared.
    PrzeliczBezSprawdzaniaWszystkiego(kopia);
    pugi::xml_document znow;
    kopia->SaveToDocument(znow);
    EXPECT_EQ(Tekst(znow), Tekst(doc));
    TPIT28* g = PIT28Zestawu(kopia);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PIT28_Ryco28B->Count(), 2);
    EXPECT_EQ(g->PIT28_Ryco28A->Count(), 1);
    EXPECT_EQ(g->PITWZRy->Count(), 1);
    EXPECT_TRUE(g->OdrzuconeZalaczniki().isEmpty());
    EXPECT_EQ(g->PIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9->GetValue(), Zl(501.52));
    EXPECT_EQ(g->PIT28_pp1PrzychSP30Polska->GetValue(), Zl(2500));
}

TEST_F(PIT28Test, RefusedPITDOnReloadIsReported) {
    // A saved set whose two PIT-28 each hold a PIT/D: the second is refused on reload and reported.
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPIT28* f = PIT28(z);
    TPIT28* m = PIT28(z, kdMal);
    f->PIT28_RycoD->AddItem();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    // Only the first return holds a PIT/D, so the first match is that one. AddItem would refuse a
    // second, which is why the duplicate is made in the XML.
    pugi::xml_node pitd = doc.find_node([](pugi::xml_node n) { return std::string(n.name()) == "TPITD"; });
    ASSERT_TRUE(pitd);
    // The spouse's PIT/D list is the fourth list of her return.
    pugi::xml_node drugi;
    int n28 = 0;
    // The counter moves only on TPIT28 elements, because the name is tested first. The spouse's
    // return was added second, so the second match is hers.
    for (pugi::xml_node n : doc.document_element().children())
        if (std::string(n.name()) == "TPIT28" && ++n28 == 2) drugi = n;
    ASSERT_TRUE(drugi);
    // A list is saved as an element named "node" followed by its ID. The search runs inside the
    // second return only, so an element of the same name in the first cannot be hit.
    const std::string lista = "node" + std::to_string(m->PIT28_RycoD->ID());
    pugi::xml_node el = drugi.find_node([&](pugi::xml_node n) { return lista == n.name(); });
    ASSERT_TRUE(el);
    el.append_copy(pitd);
    TZestawFormularzy* kopia = Zestaw(rroMalzonkowOsobno);
    kopia->LoadFromNode(doc.document_element());
    TPIT28* g = PIT28Zestawu(kopia, kdPod);
    TPIT28* h = PIT28Zestawu(kopia, kdMal);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(h, nullptr);
    // The return loaded first keeps its PIT/D; the later one loses its copy and records the class
    // and the code of the refusal.
    EXPECT_EQ(g->PIT28_RycoD->Count(), 1);
    EXPECT_EQ(h->PIT28_RycoD->Count(), 0);
    ASSERT_EQ(h->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(h->OdrzuconeZalaczniki()[0].Klasa, "TPITD");
    EXPECT_EQ(h->OdrzuconeZalaczniki()[0].Kod, 2);
    EXPECT_TRUE(g->OdrzuconeZalaczniki().isEmpty());
}

TEST_F(PIT28Test, PITDOnPIT28AndPIT37OnReload) {
    // A saved set with a PIT/D on the PIT-28 and a copy under the PIT-37: only one is recreated, the other is
    // reported by the return that refused it.
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    f->PIT28_RycoD->AddItem();
    auto* skala = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    ASSERT_NE(skala, nullptr);
    // The scale form serves more than one return kind, so the test ticks PIT-37 before saving.
    skala->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    pugi::xml_node pitd = doc.find_node([](pugi::xml_node n) { return std::string(n.name()) == "TPITD"; });
    pugi::xml_node skalaEl =
        doc.find_node([](pugi::xml_node n) { return std::string(n.name()) == "TPITSkala"; });
    ASSERT_TRUE(pitd);
    ASSERT_TRUE(skalaEl);
    const std::string lista = "node" + std::to_string(skala->RycoD->ID());
    pugi::xml_node el = skalaEl.find_node([&](pugi::xml_node n) { return lista == n.name(); });
    ASSERT_TRUE(el);
    el.append_copy(pitd);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    TPIT28* g = PIT28Zestawu(kopia);
    TPITSkala* s = nullptr;
    for (int i = 0; i < kopia->FormCount(); ++i)
        if (auto* p = dynamic_cast<TPITSkala*>(kopia->FormAt(i))) s = p;
    ASSERT_NE(g, nullptr);
    ASSERT_NE(s, nullptr);
    // The sums leave open which of the two returns keeps the annex; the test fixes only that one
    // PIT/D survives and one refusal is recorded.
    EXPECT_EQ(g->ZalacznikiPITD().size() + s->ZalacznikiPITD().size(), 1);
    EXPECT_EQ(g->OdrzuconeZalaczniki().size() + s->OdrzuconeZalaczniki().size(), 1);
}

} // namespace test_pit28_lists
