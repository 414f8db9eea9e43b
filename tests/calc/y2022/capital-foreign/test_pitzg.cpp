/*
 * Tests the PIT/ZG annex on several returns: its node tree, captions, lookup of boxes by class
 * name, and saving and loading. Annexes come from the fixture's AneksPIT36 and Dodaj, or straight
 * from a return's RycoZG list. The boxes that other forms find by class name have to be the ones
 * the annex's own pointers hold, so the tree tests and the lookup test guard the same structure
 * from two sides. The save test compares sets only after recalculating them, since totals depend
 * on that pass.
 */
#include "pitzg_fixture.h"

#include <pugixml.hpp>
#include <sstream>

namespace test_pitzg {

using namespace pitzg_test;

namespace {

// Written raw, without indentation or line breaks added, so two sets can be compared as plain
// strings.
std::string Tekst(TZestawFormularzy* z) {
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// Lists direct children only, in child order; deeper levels need a call of their own.
QStringList Klasy(TFormNode* n) {
    QStringList l;
    for (int i = 0; i < n->ChildCount(); ++i)
        l << n->GetChilds(i)->ClassName();
    return l;
}

} // namespace

// Pins the order in which nodes are created, because positions and node numbers both follow from
// it. A node added in the middle shifts every index after it.
TEST_F(PitZg, NewAnnexHasItsTreeInCreationOrder) {
    TPITZG* z = AneksPIT36();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetCaption(), "PIT/ZG");
    EXPECT_EQ(z->Version(), "5b");
    EXPECT_EQ(Klasy(z), (QStringList{"TDaneIdentyfikacyjneOsobyFizycznej", "TPITZG_Rok", "TPITZG_Panstwo",
                                     "TPITZG_KodKraju", "TDochodyZG_PIT36", "TDochodyZG_PIT36L",
                                     "TDochodyZG_PIT38", "TDochodyZG_PIT39", "TIdDaneDoStopk"}));
    EXPECT_EQ(z->DaneIdentyfikacyjne->GetCaption(), "Dane identyfikacyjne osoby fizycznej");
    // Eight of the nine parts compare by class name alone, so a swapped pair of nodes fails here
    // even when the pointers still work.
    EXPECT_EQ(Klasy(z->PIT36),
              (QStringList{"TPITZG_StosunekPracy", "TPITZG_DG", "TPITZG_DzialOsob", "TPITZG_Najem",
                           "TPITZG_Prawa", "TPITZG_InneZrodlaIEmer", "TPITZG_RazemPrzychArt27Ust8",
                           "TPITZG_RazemPrzychArt27Ust9i9a", "TPITZG_RazemPodatekZaplaconyZaGranica"}));
    TPITZG_ppBSPBezAutors50Proc* b = z->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
    EXPECT_EQ(b->ChildCount(), 15);
    // Takes children 6 to 10 of the 15: the income box and the cost boxes that follow it.
    EXPECT_EQ(Klasy(b).mid(6, 5),
              (QStringList{"TPITZG_ppBPrzychSP", "TPITZG_ppBKosztySPKw", "TPITZG_ppBKosztySPBilety",
                           "TPITZG_ppBKosztySPAutorskie", "TPITZG_ppBKosztySPKwPoLimicie"}));
    TPITZG_BDochodInneZrodlaIEmer* inne = z->PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    EXPECT_EQ(inne->ChildCount(), 19);
    // The three replaced boxes stay plain children; the fields hold their replacements.
    EXPECT_EQ(inne->GetChilds(6)->ClassName(), "TKwota2Nieujemna");
    // The live boxes stand further down the list than the plain one at 6, and the fields must
    // point at them, not at the plain one.
    EXPECT_EQ(inne->GetChilds(11), inne->PITZG_pp10BInneZrodla);
    EXPECT_EQ(inne->GetChilds(13), inne->PITZG_ppBInneZrodlaPrakAbsStazUczn);
    TPITZG_PodatekInneZrodlaIEmer* pod = z->PIT36->InneZrodla->PITZG_PodatekInneZrodlaIEmer;
    EXPECT_EQ(pod->ChildCount(), 8);
    // The tax part follows the same pattern: a plain box remains at 3 and the live one is the
    // child at 5.
    EXPECT_EQ(pod->GetChilds(3)->ClassName(), "TKwota2Nieujemna");
    EXPECT_EQ(pod->GetChilds(5), pod->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba);
    EXPECT_EQ(z->ListKomunikatPITZGaPIT36Zwolnion().size(), 28);
    EXPECT_EQ(z->ListaNieWypelnianychPolPITZGPIT36LS().size(), 6);
    // Catches a list that took in a pointer which was never set.
    EXPECT_FALSE(z->ListaNieWypelnianychPolPITZGPIT36S().contains(nullptr));
    // The income box of part B must stay out of this list, or it would count among the boxes left
    // unfilled on that variant.
    EXPECT_FALSE(z->ListaNieWypelnianychPolPITZGPIT36S().contains(b->PITZG_ppBPrzychSP));

    // Node numbers grow in depth-first order.
    int poprzedni = -1;
    bool rosnace = true;
    Przejdz(z, [&](TFormNode* n) {
        // The comparison is strict, so a repeated number fails as well, and the start at -1 lets
        // the first node be numbered 0. The flag gathers the result so that one early slip gives a
        // single failure and not one for every node.
        rosnace = rosnace && n->ID() > poprzedni;
        poprzedni = n->ID();
    });
    EXPECT_TRUE(rosnace);
}

// Compares captions, the order of the options in each group, and the mark on three boxes that are
// found in different ways.
TEST_F(PitZg, CaptionsOptionsAndBoxNumbers) {
    TPITZG* z = AneksPIT36();
    TPITZG_ADochodPrawa* a = z->PIT36->Prawa->PITZG_ADochodPrawa;
    TPITZG_BDochodPrawa* b = z->PIT36->Prawa->PITZG_BDochodPrawa;
    // The expected caption is built from the current number of the income box, so it keeps up when
    // the boxes are renumbered.
    EXPECT_EQ(a->PITZG_ppAKosztyPrawa->GetCaption(),
              QStringLiteral("Koszty uzyskania przychodu z poz.") + a->PITZG_ppAPrzychPrawa->NumerPola());
    EXPECT_EQ(b->PITZG_ppBKosztyPrawa->GetCaption(),
              QStringLiteral("Koszty uzyskania przychodu z poz. ") + b->PITZG_ppBPrzychPrawa->NumerPola());
    EXPECT_EQ(z->PIT36->StosunekPracy->PITZG_ADochodSP->GetCaption(), "Dochód z art. 27 ust. 8 ustawy");
    EXPECT_EQ(z->PIT38->PITZG_DochodWalutWirtual->GetCaption(),
              "Dochód, o którym mowa w art. 30b ust.5e i 5f ustawy");
    // Only the end of this long caption is compared, including the \r\n that breaks the line
    // inside it.
    EXPECT_TRUE(
        z->PIT36->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->PITZG_ppBPrzychSPArt21Ust1Pkt152
            ->GetCaption()
            .endsWith(
                QStringLiteral("wynikające z:\r\nulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 "
                               "ustawy")));
    auto* tick = z->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
    // The placement for the tax shows the same caption as the tick it belongs to.
    EXPECT_EQ(tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek->GetCaption(),
              tick->GetCaption());
    TPITZG_KosztySPDodatkInf* inf =
        z->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc->DodatkInf;
    // Options are fetched by position, so their order in the group is part of what is tested: the
    // first is the simple case, the second its opposite.
    EXPECT_EQ(inf->KosztySPIloscSP->GetItems(0)->GetCaption(), "Z jednego stosunku pracy");
    EXPECT_EQ(inf->KosztySPInfoDojazd->GetItems(0)->GetCaption(), "Bez dojazdu z innej miejscowości");
    EXPECT_EQ(inf->KosztySPDodatekZaRozlake->GetItems(0)->ClassName(), "TPITZG_NieBylWyplDodatekZaRozlake");
    EXPECT_EQ(inf->KosztySPDodatekZaRozlake->GetItems(1)->GetCaption(), "Był wypłacany dodatek za rozłąkę");
    // The group itself has no caption; the text is carried by its options.
    EXPECT_TRUE(inf->KosztySPIloscSP->GetCaption().isEmpty());
    EXPECT_EQ(z->PIT36->DzialOsob->PITZG_BDochodDzialOsob->Art13Pkt9IloscPodm->GetItems(1)->ClassName(),
              "TPITZG_ZKilkuStosunkowPrawnych");
    // A braced list in a range-for needs one common type, hence the casts. The first box has no
    // named field used here and is reached as child 2 of the node that holds DodatkInf.
    for (TPoleFormularza* p :
         {static_cast<TPoleFormularza*>(inf->Parent()->GetChilds(2)),
          static_cast<TPoleFormularza*>(z->PIT36->DzialOsob->PITZG_ADochodDzialOsob->KosztyDzialOsob),
          static_cast<TPoleFormularza*>(z->PIT36L->PITZG_DochodDGLin->PITZG_ppBKosztyDGLinObliczenie)})
        EXPECT_TRUE(p->ZmiennaFormularza()) << p->ClassName().toStdString();
}

// Every class the return and later forms look up resolves to the live box, never to a replaced or
// second-set twin.
TEST_F(PitZg, EveryClassNameReadByOtherFormsResolvesToTheLiveBox) {
    // The lookup takes the first node of a class in the tree, so a leftover twin placed ahead of
    // the live box would be returned in its place without any error.
    TPITZG* z = AneksPIT36();
    TDochodyZG_PIT36* c = z->PIT36;
    auto* aSP = c->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
    auto* bSP = c->StosunekPracy->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
    auto* aIn = c->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
    auto* bIn = c->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    auto* pIn = c->InneZrodla->PITZG_PodatekInneZrodlaIEmer;
    auto* aDO = c->DzialOsob->PITZG_ADochodDzialOsob;
    auto* bDO = c->DzialOsob->PITZG_BDochodDzialOsob;
    // Each entry pairs a class name with the pointer the annex itself holds. Comparing pointers,
    // not values, is what exposes a twin, since two empty boxes would look equal.
    const std::vector<std::pair<const char*, TFormNode*>> pola = {
        {"TPITZG_RazemPrzychArt27Ust8", c->PITZG_RazemPrzychArt27Ust8},
        {"TPITZG_RazemPodatekZaplaconyZaGranica", c->PITZG_RazemPodatekZaplaconyZaGranica},
        {"TPITZG_ppASPBezAutors50Proc", aSP},
        {"TPITZG_ppASPZAutors50Proc", c->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPZAutors50Proc},
        {"TPITZG_ppBPrzychSP", bSP->PrzychSP},
        {"TPITZG_ppBKosztySPKw", bSP->KosztySPKw},
        {"TPITZG_ppBKosztySPBilety", bSP->KosztySPBilety},
        {"TPITZG_ppBKosztySPKwPoLimicie", bSP->KosztySPKwPoLimicie},
        {"TPITZG_ppBKosztySPIloscSP", bSP->DodatkInf->KosztySPIloscSP},
        {"TPITZG_ppBKosztySPInfoDojazd", bSP->DodatkInf->KosztySPInfoDojazd},
        {"TPITZG_ppBKosztySPDodatekZaRozlake", bSP->DodatkInf->KosztySPDodatekZaRozlake},
        {"TPITZG_APrzychDGArt27Ust8", c->DG->PITZG_APrzychDGArt27Ust8},
        {"TPITZG_ppAPrzychDG", c->DG->PITZG_ADochodDG->PITZG_ppAPrzychDG},
        {"TPITZG_ppAKosztyDG", c->DG->PITZG_ADochodDG->PITZG_ppAKosztyDG},
        {"TPITZG_ppAPrzychDzialOsob", aDO->PrzychDzialOsob},
        {"TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8", aDO->PrzychDzialOsobUmZlecArt13Pkt8},
        {"TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw", aDO->Art13Pkt7Kw},
        {"TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw", aDO->PITZG_ppAKosztyDzialOsob_Art13Pkt9Kw},
        {"TPITZG_ppBPrzychDzialOsob", bDO->PITZG_ppBPrzychDzialOsob},
        {"TPITZG_ppBKosztyDzialOsob", bDO->PITZG_ppBKosztyDzialOsob},
        {"TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm", bDO->Art13Pkt7IloscPodm},
        {"TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm", bDO->Art13Pkt9IloscPodm},
        {"TPITZG_ppAPrzychNajem", c->Najem->PITZG_ADochodNajem->PITZG_ppAPrzychNajem},
        {"TPITZG_ppAKosztyNajem", c->Najem->PITZG_ADochodNajem->PITZG_ppAKosztyNajem},
        {"TPITZG_ppBPrzychNajem", c->Najem->PITZG_BDochodNajem->PITZG_ppBPrzychNajem},
        {"TPITZG_ppBKosztyNajem", c->Najem->PITZG_BDochodNajem->PITZG_ppBKosztyNajem},
        {"TPITZG_ppAPrzychPrawa", c->Prawa->PITZG_ADochodPrawa->PITZG_ppAPrzychPrawa},
        {"TPITZG_ppAKosztyPrawa", c->Prawa->PITZG_ADochodPrawa->PITZG_ppAKosztyPrawa},
        {"TPITZG_ppAPrzychPrawa50ProcKoszty", c->Prawa->PITZG_ADochodPrawa->PITZG_ppAPrzychPrawa50ProcKoszty},
        {"TPITZG_pp1APrzychEmer", aIn->PITZG_pp1APrzychEmer},
        {"TPITZG_pp4AInneZrodla", aIn->PITZG_pp4AInneZrodla},
        {"TPITZG_pp6AInneZrodla", aIn->PITZG_pp6AInneZrodla},
        {"TPITZG_pp9AInneZrodla", aIn->PITZG_pp9AInneZrodla},
        {"TPITZG_pp10AInneZrodla", aIn->PITZG_pp10AInneZrodla},
        {"TPITZG_ppAPrzychSprzPrzetProdRoslZwierz", aIn->PITZG_ppAPrzychSprzPrzetProdRoslZwierz},
        {"TPITZG_ppAKUPSprzPrzetProdRoslZwierz", aIn->PITZG_ppAKUPSprzPrzetProdRoslZwierz},
        {"TPITZG_ppAInneZrodlaPrakAbsStazUczn", aIn->PITZG_ppAInneZrodlaPrakAbsStazUczn},
        {"TPITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns", aIn->PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns},
        {"TPITZG_pp7BInneZrodla", bIn->PITZG_pp7BInneZrodla},
        {"TPITZG_pp8BInneZrodla", bIn->PITZG_pp8BInneZrodla},
        {"TPITZG_pp10BInneZrodla", bIn->PITZG_pp10BInneZrodla},
        {"TPITZG_ppBPrzychSprzPrzetProdRoslZwierz", bIn->PITZG_ppBPrzychSprzPrzetProdRoslZwierz},
        {"TPITZG_ppBKUPSprzPrzetProdRoslZwierz", bIn->PITZG_ppBKUPSprzPrzetProdRoslZwierz},
        {"TPITZG_ppBInneZrodlaPrakAbsStazUczn", bIn->PITZG_ppBInneZrodlaPrakAbsStazUczn},
        {"TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba", pIn->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba},
        {"TPITZG_ppBPrzychDGLin", z->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin},
        {"TPITZG_PodatekDGLin", z->PIT36L->PITZG_PodatekDGLin},
        {"TPITZG_ppBPrzychPapiery", z->PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery},
        {"TPITZG_PodatekWalutWirtual", z->PIT38->PITZG_PodatekWalutWirtual},
        {"TPITZG_ppBSumaOdpisowAmort", z->PIT39->PITZG_DochodNieruchomosci->PITZG_ppBSumaOdpisowAmort},
        {"TPITZG_PodatekNieruchomosci", z->PIT39->PITZG_PodatekNieruchomosci},
    };
    // EXPECT lets the loop go on after a mismatch, and the class name in the message says which
    // entry failed.
    for (const auto& [klasa, pole] : pola)
        EXPECT_EQ(PierwszyKlasy(z, QString::fromLatin1(klasa)), pole) << klasa;
}

// Saves a return with two annexes, adds an element no class matches, loads it into a fresh set and
// then saves and loads once more.
TEST_F(PitZg, AnnexesSaveAndLoadBackEqualAndAnUnknownElementIsSkipped) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    TPITZG* z = Dodaj(r);
    // Two annexes with different countries show that the order in the list survives and that
    // values do not cross over.
    TPITZG* drugi = Dodaj(r);
    drugi->Panstwo->SetValue(QStringLiteral("Francja"));
    // Written straight into the tick: the placements stay unticked, also after loading.
    drugi->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn->SetValue(true);
    z->Panstwo->SetValue(QStringLiteral("Niemcy"));
    auto* sp = z->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
    sp->DodatkInf->ZWieluSP->SetValue(true);
    // The costs are set above the limit on purpose: 9000 is cut to 4500, which gives the total
    // 30000 - 4500 = 25500 checked below.
    sp->KosztySPKw->SetValue(Zl(9000));
    sp->PrzychSP->SetValue(Zl(30000));
    auto* tick = z->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
    // Ticking one placement also turns on the main tick and the tax placement, as the checks after
    // loading show. The second annex was ticked the other way round, from the main tick, and its
    // placements stay off.
    tick->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod->SetValue(true);
    z->PIT36->Prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa->SetValue(Zl(400));
    Przelicz(zs);
    // Stops here if the starting figures are wrong, because the checks on the copy would then say
    // nothing about loading.
    ASSERT_EQ(z->PIT36->PITZG_RazemPrzychArt27Ust8->GetValue(), Zl(25500));

    pugi::xml_document doc;
    zs->SaveToDocument(doc);
    // The search goes depth first and returns the first match, so the stray element lands in the
    // first annex.
    pugi::xml_node el =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TPITZG"; });
    ASSERT_TRUE(el);
    // Added after saving, so it exists only in the document and the original set knows nothing of
    // it.
    el.append_child("TPITZG_Nieznany").append_attribute("id") = "999999";
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    ASSERT_EQ(kopia->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(kopia->FormAt(0));
    ASSERT_NE(w, nullptr);
    // The copy is recalculated before its totals are read, in the same way as the original was.
    Przelicz(kopia);
    TPIT36_RycoZG* l = w->RycoZG->RycoZGOsoby(kdPod);
    // Both annexes have to be there, as the second is fetched by index and cast without a check.
    ASSERT_EQ(l->Count(), 2);
    auto* z2 = dynamic_cast<TPITZG*>(l->GetItem(0));
    ASSERT_NE(z2, nullptr);
    // The node number is kept through saving and loading, not given out anew.
    EXPECT_EQ(z2->ID(), z->ID());
    EXPECT_EQ(z2->Panstwo->GetValue(), "Niemcy");
    auto* drugi2 = static_cast<TPITZG*>(l->GetItem(1));
    EXPECT_EQ(drugi2->Panstwo->GetValue(), "Francja");
    auto* tickDrugi = drugi2->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
    EXPECT_TRUE(tickDrugi->GetValue());
    // Loading must not spread the main tick to the placements, or the saved state would change
    // merely by being opened.
    EXPECT_FALSE(tickDrugi->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod->GetValue());
    EXPECT_EQ(z2->PIT36->PITZG_RazemPrzychArt27Ust8->GetValue(), Zl(25500));
    // The limited cost agrees with the total above: 9000 was entered and 4500 counts.
    EXPECT_EQ(z2->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc->KosztySPKwPoLimicie
                  ->GetValue(),
              Zl(4500));
    // A computed box deep in the tree keeps its number as well, so an element skipped in loading
    // has not shifted the numbering.
    EXPECT_EQ(
        z2->PIT36->StosunekPracy->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc->KosztySPKwPoLimicie->ID(),
        sp->KosztySPKwPoLimicie->ID());
    auto* tick2 = z2->PIT36->Prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
    EXPECT_TRUE(tick2->GetValue());
    EXPECT_TRUE(tick2->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek->GetValue());
    // With the tick on, the whole income of 400 goes into this box, although the test never set it
    // directly.
    EXPECT_EQ(z2->PIT36->Prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa->WTymDoUlgiAbolicyjn->GetValue(),
              Zl(400));
    // The unknown element is dropped in loading and does not come back when the copy is saved.
    EXPECT_EQ(Tekst(kopia).find("TPITZG_Nieznany"), std::string::npos);

    // Saved again, the document no longer changes.
    pugi::xml_document dok2;
    kopia->SaveToDocument(dok2);
    // The third set is loaded from the copy's own document. Equal text shows that one more round
    // of loading, calculating and saving adds nothing and loses nothing.
    TZestawFormularzy* trzecia = Zestaw();
    trzecia->LoadFromNode(dok2.document_element());
    Przelicz(trzecia);
    EXPECT_EQ(Tekst(trzecia), Tekst(kopia));
}

// The capital return's list hands out an annex on request, while the list of a return made with
// the false flag refuses and returns null.
TEST_F(PitZg, ListsOfOtherReturnsAlwaysCreateThePit37OneRefuses) {
    TZestawFormularzy* zs = Zestaw();
    // Built directly and not through Zeznanie, which yields a TPITSkala.
    auto* r38 = TFormNode::CreateObj<TZeznanieKapitalowe>(zs, kdPod, QStringLiteral("PIT-38"), true, nullptr);
    TFormNode* a = r38->RycoZG->AddItem();
    ASSERT_NE(dynamic_cast<TPITZG*>(a), nullptr);
    EXPECT_EQ(r38->RycoZG->Count(), 1);
    // The annex takes the person from the return it was added to, here kdPod.
    EXPECT_EQ(static_cast<TPITZG*>(a)->GetKogoDane(), kdPod);
    // This return gets a set of its own. It has the same class as the one in the save test, so the
    // flag alone decides whether its list gives out an annex.
    TPITSkala* r37 = Zeznanie(Zestaw(), false);
    EXPECT_EQ(r37->RycoZG->RycoZGOsoby(kdPod)->AddPITZG(), nullptr);
}

} // namespace test_pitzg
