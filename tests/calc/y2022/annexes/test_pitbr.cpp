/*
 * Checks the PIT/BR annex on a PIT-36 and, for one limit, on a PIT-36L: its tree, its computed
 * boxes and the findings attached to its fields. A test types amounts into an annex, recalculates
 * the whole return and then reads the annex, since results depend on its neighbours: the PIT/B
 * supplies the income, and the first PIT/BR governs the ones after it. Odczyt gives -1 for an
 * empty box, which keeps "empty" apart from a computed zero. Przelicz and Wszystkie both refresh
 * the findings, so they must run after the last input and before a check.
 */
#include "annexes_fixture_pitb.h"

#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/yes_no_boxes.h"

namespace annexes_pitb_test {

class PitBR : public PitBFixture {
protected:
    // The list's own error message is printed if no annex was added. EXPECT is used because a
    // function returning a value can't contain ASSERT, so the pointer is returned even after a
    // failure.
    static TPITBR* DodajBR(TPITSkala* r) {
        auto* l = r->RycoBR->RycoBROsoby(kdPod);
        auto* z = dynamic_cast<TPITBR*>(l->AddPITBR());
        EXPECT_NE(z, nullptr) << l->LastErrorMessage().toStdString();
        return z;
    }
    // A PIT-36 with a PIT/B whose income is typed, and one PIT/BR.
    TPITBR* NaPIT36(double pDochod, TPITSkala** pR = nullptr) {
        TPITSkala* r = PIT36();
        TPITB* b = DodajB(r);
        // Revenue is typed with no costs, so the PIT/B income equals pDochod.
        Wpisz(b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG, pDochod);
        // Tests that recalculate need the return as well as the annex; the others leave pR out.
        if (pR) *pR = r;
        return DodajBR(r);
    }
};

TEST_F(PitBR, TreeCaptionsAndFirstSheetList) {
    TPITBR* z = NaPIT36(0);
    EXPECT_EQ(z->GetCaption(), "PIT/BR");
    EXPECT_EQ(z->GetVersion(), "3");
    // With 60 children the last index is 59. The class names checked at 0, 12, 42 and 59 pin the
    // order, so a node inserted or moved between them shows up here.
    ASSERT_EQ(z->ChildCount(), 60);
    EXPECT_EQ(z->GetChilds(0)->ClassName(), "TPITBR_NrDokumentu");
    EXPECT_EQ(z->GetChilds(12)->ClassName(), "TPITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR");
    EXPECT_EQ(z->GetChilds(42)->ClassName(), "TPITBR_KwDochZZalaczPITB");
    EXPECT_EQ(z->GetChilds(59)->ClassName(), "TPITBR_IdDaneDoStopk");
    EXPECT_EQ(z->PITBR_DaneIdentyfikacyjne->NrIdent->GetCaption(), "Identyfikator podatkowy NIP podatnika");
    EXPECT_TRUE(z->KosztyKwalifikowane[5]->GetCaption().endsWith(u"badawczo-rozwojowego\""));
    EXPECT_TRUE(z->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst->GetCaption().contains(u"\r\n"));
    // This caption holds the characters "+#13#10+" as plain text, while the one above holds a real
    // line break; the two must not be made alike.
    EXPECT_TRUE(z->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst->GetCaption().contains(u"\"+#13#10+\""));
    // The choice boxes count with their two options.
    EXPECT_EQ(z->FieldList().size(), 70);
    // The computed limit is a member of the annex but stays out of its field list, so it doesn't
    // count among the 70.
    EXPECT_FALSE(z->FieldList().contains(z->PITBR_KwArt26eaUst1I2MaxPIT36));
    EXPECT_EQ(z->PITBR_DaneJednostkiNaukowej_2->PITBR_AdresSiedzibyJednostkiNaukowej->ChildCount(), 9);
}

TEST_F(PitBR, Art26eaLimitOnBothReturns) {
    // Max is 12% of K42 - K43, never below zero: (10000 - 4000) * 12% = 720, equal amounts give 0,
    // and 3000 - 5000 also gives 0 rather than a negative limit.
    struct Row {
        double K42, K43, Max;
    } rows[] = {{10000, 4000, 720}, {4000, 4000, 0}, {3000, 5000, 0}};
    for (const Row& row : rows) {
        TPITSkala* r = nullptr;
        TPITBR* z = NaPIT36(100000, &r);
        Wpisz(z->KosztyKwalifikowane[0], row.K42);
        Wpisz(z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG, row.K43);
        Przelicz(r);
        EXPECT_EQ(Odczyt(z->PITBR_RazemLaczneOdliczenia), row.K42);
        EXPECT_EQ(Odczyt(z->PITBR_KwArt26eaUst1I2MaxPIT36), row.Max) << row.K42;
        // The limit belonging to the other kind of return stays empty, not zero.
        EXPECT_EQ(Odczyt(z->PITBR_KwArt26eaUst1I2MaxPIT36L), -1);
    }
    TPIT36L* l = PIT36L();
    // The PIT/B is added before the PIT/BR, which takes its income from there.
    l->PIT36L_RycoB->AddItem();
    TPITBR* z = l->PIT36L_RycoBR->AddPITBR();
    ASSERT_NE(z, nullptr);
    // Index 1 feeds the PITBR_RazemKKZCBR total, unlike index 0 used above. The PIT-36L limit
    // takes 19%: (10000 - 4000) * 19% = 1140.
    Wpisz(z->KosztyKwalifikowane[1], 10000);
    Wpisz(z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG, 4000);
    Przelicz(l);
    EXPECT_EQ(Odczyt(z->PITBR_RazemKKZCBR), 10000);
    EXPECT_EQ(Odczyt(z->PITBR_KwArt26eaUst1I2MaxPIT36L), 1140);
    EXPECT_EQ(Odczyt(z->PITBR_KwArt26eaUst1I2MaxPIT36), -1);
}

TEST_F(PitBR, TypedArt26eaAmountAgainstTheLimit) {
    TPITSkala* r = nullptr;
    TPITBR* z = NaPIT36(100000, &r);
    Wpisz(z->KosztyKwalifikowane[0], 4000);
    Wpisz(z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG, 4000);
    // Costs and deduction are both 4000, so the limit is 0 and a typed 0 matches it; the 5 typed
    // later does not.
    Wpisz(z->PITBR_KwArt26eaUst1I2, 0);
    Wszystkie(r);
    EXPECT_EQ(z->PITBR_KwArt26eaUst1I2->ErrorCount(), 0) << Bledy(z->PITBR_KwArt26eaUst1I2).toStdString();
    Wpisz(z->PITBR_KwArt26eaUst1I2, 5);
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(z->PITBR_KwArt26eaUst1I2, "różną od 12% różnicy kwot z poz."))
        << Bledy(z->PITBR_KwArt26eaUst1I2).toStdString();
    // Entering -1 leaves the box unfilled, which brings the finding that electronic filing needs
    // it.
    Wpisz(z->PITBR_KwArt26eaUst1I2, -1);
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(z->PITBR_KwArt26eaUst1I2, "E-wysyłka wymaga wypełnienia poz."));
    // That finding depends on this switch: with it off, the same unfilled box has no errors after
    // a recalculation.
    r->SetIsCheckAllErrors(false);
    Przelicz(r);
    EXPECT_EQ(z->PITBR_KwArt26eaUst1I2->ErrorCount(), 0);
}

TEST_F(PitBR, IncomeCapFromTheLastPitB) {
    // K43 is the smaller of income and costs: costs of 5000 are cut to the income of 3000, while
    // costs of 2000 fit and stay whole.
    struct Row {
        double Dochod, K42, K43;
    } rows[] = {{3000, 5000, 3000}, {3000, 2000, 2000}};
    for (const Row& row : rows) {
        TPITSkala* r = nullptr;
        TPITBR* z = NaPIT36(row.Dochod, &r);
        Wpisz(z->KosztyKwalifikowane[2], row.K42);
        Przelicz(r);
        EXPECT_EQ(Odczyt(z->PITBR_KwDochZZalaczPITB), row.Dochod);
        EXPECT_EQ(Odczyt(z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG), row.K43) << row.K42;
    }
    // No PIT/B left: the income is empty with its finding, and 43 follows it.
    TPITSkala* r = nullptr;
    TPITBR* z = NaPIT36(3000, &r);
    auto* b = r->RycoB->RycoBOsoby(kdPod);
    // The qualified name calls the base list's RemoveItem directly, whatever the derived list
    // declares under that name.
    b->TSkalaListaZalacznikow::RemoveItem(0);
    Wpisz(z->KosztyKwalifikowane[2], 5000);
    Przelicz(r);
    EXPECT_EQ(Odczyt(z->PITBR_KwDochZZalaczPITB), -1);
    // The costs of 5000 are still there, but without an income the deduction is left empty instead
    // of falling to 0 or rising to 5000.
    EXPECT_EQ(Odczyt(z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG), -1);
    EXPECT_EQ(Ile(z->PITBR_KwDochZZalaczPITB, errHigh), 1);
    EXPECT_TRUE(Zawiera(z->PITBR_KwDochZZalaczPITB, "Nie załączono załącznika(-ów) PIT/B"));
}

TEST_F(PitBR, AdditionalDeductionsAgainstTheCentreCosts) {
    TPITSkala* r = nullptr;
    TPITBR* z = NaPIT36(0, &r);
    z->PITBR_PodatPosiadStatusCBR->Tak->SetValue(true);
    // Box 26 alone is not in the base of box 34.
    Wpisz(z->KosztyKwalifikowane[13], 1000);
    // Even 1 is too much here, as the base quoted in the finding is 0,00 zł.
    Wpisz(z->PITBR_DodatKwOdliczArt26eUst7Pkt2, 1);
    Wpisz(z->PITBR_DodatKwOdliczArt26eUst7Pkt1, 1000);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(z->PITBR_DodatKwOdliczArt26eUst7Pkt2, "(tj. kwoty 0,00 zł)"))
        << Bledy(z->PITBR_DodatKwOdliczArt26eUst7Pkt2).toStdString();
    EXPECT_EQ(z->PITBR_DodatKwOdliczArt26eUst7Pkt1->ErrorCount(), 0);
    // 1000 equals 100% of the costs and passed above; one grosz more is enough for the finding.
    Wpisz(z->PITBR_DodatKwOdliczArt26eUst7Pkt1, 1000.01);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(z->PITBR_DodatKwOdliczArt26eUst7Pkt1, "100% kwoty wykazanej w poz."));
    // 1000 of costs plus the typed 1 and 1000.01: amounts over their limit are reported but still
    // summed in full.
    EXPECT_EQ(Odczyt(z->PITBR_LacznaKwOdliczArt26eUst7Pkt1I2), 2001.01);
    // CBR "nie" with costs of a centre.
    z->PITBR_PodatPosiadStatusCBR->Nie->SetValue(true);
    Przelicz(r);
    // The finding sits on the centre's cost total, not on the cost box that was filled.
    EXPECT_EQ(Ile(z->PITBR_RazemKKZCBR, errMid), 1);
}

TEST_F(PitBR, ContinuationSheets) {
    TPITSkala* r = nullptr;
    TPITBR* z1 = NaPIT36(0, &r);
    TPITBR* z2 = DodajBR(r);
    TPITBR* z3 = DodajBR(r);
    // The two entries on the second sheet are there to be reported; the 500 also shows later that
    // typed values are kept when the sheet becomes the first.
    Wpisz(z2->KosztyKwalifikowane[0], 500);
    z2->PITBR_RodzBadaniaAplikacyjne->SetValue(true);
    Wszystkie(r);
    EXPECT_EQ(z1->PITBR_LacznaLiczbaPITBR->GetValue(), 3);
    EXPECT_TRUE(z2->PITBR_LacznaLiczbaPITBR->GetEmpty());
    EXPECT_TRUE(z3->PITBR_Rok->GetEmpty());
    EXPECT_EQ(Odczyt(z2->PITBR_RazemKKBezCBR), -1) << "a continuation sheet sums nothing";
    // The casts give both fields one common type, which the braced list needs.
    for (TFormNode* p : {static_cast<TFormNode*>(z2->KosztyKwalifikowane[0]),
                         static_cast<TFormNode*>(z2->PITBR_RodzBadaniaAplikacyjne)})
        EXPECT_TRUE(Zawiera(p, "W kolejnych załącznikach PIT/BR nie należy wypełniać poz."))
            << Bledy(p).toStdString();
    EXPECT_FALSE(Zawiera(z1->KosztyKwalifikowane[0], "W kolejnych"));
    // The first-sheet checks stay off the continuation sheets.
    EXPECT_TRUE(Zawiera(z1->PITBR_PodatPosiadStatusCBR->Tak, "Nie określono czy podatnik posiadał"));
    EXPECT_FALSE(Zawiera(z2->PITBR_PodatPosiadStatusCBR->Tak, "Nie określono czy podatnik posiadał"));
    EXPECT_EQ(z3->IdDaneDoStopk->GetValue(), z1->IdDaneDoStopk->GetValue());
    // Removing the first sheet makes the next one first.
    r->RycoBR->RycoBROsoby(kdPod)->RemoveItem(0);
    // Sheet positions are worked out again here. The count falls from 3 to 2 and moves to z2,
    // whose 500 is now summed although nothing was retyped.
    Przelicz(r);
    EXPECT_TRUE(z2->CzyJestToPierwszyZalacznik());
    EXPECT_EQ(z2->PITBR_LacznaLiczbaPITBR->GetValue(), 2);
    EXPECT_EQ(Odczyt(z2->PITBR_RazemKKBezCBR), 500);
}

TEST_F(PitBR, ScientificUnitsNeedBasicResearchOnTheFirstSheet) {
    TPITSkala* r = nullptr;
    TPITBR* z1 = NaPIT36(0, &r);
    TPITBR* z2 = DodajBR(r);
    // The units are described on the second sheet, while the choice of research kind that permits
    // them is read from the first.
    z2->PITBR_DaneJednostkiNaukowej_1->PITBR_AdresSiedzibyJednostkiNaukowej->PITBR_Gmina->SetValue("Gmina");
    z2->PITBR_DaneJednostkiNaukowej_1->PITBR_AdresSiedzibyJednostkiNaukowej->PITBR_Miejscowosc->SetValue(
        "Miasto");
    z2->PITBR_DaneJednostkiNaukowej_3->PITBR_NazwaPelnaJednostkiNaukowej->SetValue("Instytut");
    Przelicz(r);
    const QString t = QStringLiteral("Nie wybrano \"badań podstawowych\"");
    EXPECT_TRUE(
        Zawiera(z2->PITBR_DaneJednostkiNaukowej_1->PITBR_AdresSiedzibyJednostkiNaukowej->PITBR_Gmina, t));
    // Two address parts are filled for this unit, but the message appears on one of them and is
    // not repeated on the other.
    EXPECT_FALSE(Zawiera(
        z2->PITBR_DaneJednostkiNaukowej_1->PITBR_AdresSiedzibyJednostkiNaukowej->PITBR_Miejscowosc, t));
    EXPECT_TRUE(Zawiera(z2->PITBR_DaneJednostkiNaukowej_3->PITBR_NazwaPelnaJednostkiNaukowej, t));
    // Basic research ticked on the first sheet: the missing parts of the address are reported instead.
    z1->PITBR_RodzBadaniaPodstawowe->SetValue(true);
    auto* a = z2->PITBR_DaneJednostkiNaukowej_1->PITBR_AdresSiedzibyJednostkiNaukowej;
    a->PITBR_Kraj->SetValue("polska");
    // A Polish postal code has the form 12-345, so this one is a digit short.
    a->PITBR_KodPocztowy->SetValue("12-34");
    Wszystkie(r);
    EXPECT_FALSE(Zawiera(a->PITBR_Gmina, t));
    EXPECT_TRUE(Zawiera(a->PITBR_Wojewodztwo, "Nie podano województwa."));
    EXPECT_TRUE(Zawiera(a->PITBR_KodPocztowy, "Wpisano niepoprawny kod pocztowy."));
    // The two units are incomplete in opposite ways: the first has an address without a name, the
    // third a name without an address. The missing part carries the finding, with PITBR_Kraj
    // standing for a whole missing address.
    EXPECT_TRUE(Zawiera(z2->PITBR_DaneJednostkiNaukowej_1->PITBR_NazwaPelnaJednostkiNaukowej,
                        "Nie podano nazwy pełnej."));
    EXPECT_TRUE(Zawiera(z2->PITBR_DaneJednostkiNaukowej_3->PITBR_AdresSiedzibyJednostkiNaukowej->PITBR_Kraj,
                        "Nie podano adresu siedziby jednostki naukowej."));
}

TEST_F(PitBR, PartnershipAndDeductionLimits) {
    TPITSkala* r = nullptr;
    TPITBR* z = NaPIT36(0, &r);
    z->PITBR_PodatPosiadStatusCBR->Nie->SetValue(true);
    // With "nie" chosen, this deduction draws a finding of its own. The 100 also exceeds the 90
    // entered below, and that second finding appears on PITBR_OdliczZTytPatenWzor, not on the box
    // typed here.
    Wpisz(z->PITBR_OdliczZTytPracRozwoj, 100);
    Wpisz(z->PITBR_SpolkaKwOdliczen->PITBR_SpolkaKwOdliczZTytBadPodstaw, 50);
    Wpisz(z->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk, 90);
    // A NIP has ten digits, so this one is rejected, yet it still counts as partnership data: the
    // name and the answer about the partnership's size become required.
    z->PITBR_DaneSpolka->PITBR_IdPodatkNIP->SetValue("123");
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(z->PITBR_OdliczZTytPracRozwoj, "zaznaczyli \"tak\"."));
    EXPECT_TRUE(Zawiera(z->PITBR_OdliczZTytPatenWzor, "Kwota odliczeń wykazanych w poz."));
    auto* s58 = z->PITBR_SpolkaKwOdliczen->PITBR_SpolkaKwOdliczZTytPatenWzor;
    EXPECT_TRUE(Zawiera(s58, "ogólna kwota odliczeń nie może przekroczyć"));
    EXPECT_FALSE(Zawiera(s58, "Kwota odliczeń wykazanych w poz.")) << "50 stays within 90";
    EXPECT_TRUE(Zawiera(z->PITBR_DaneSpolka->PITBR_NazwaPelna, "Nie podano nazwy pełnej pomimo"));
    EXPECT_TRUE(Zawiera(z->PITBR_DaneSpolka->PITBR_IdPodatkNIP, "Wpisano błędny NIP."));
    EXPECT_TRUE(
        Zawiera(z->PITBR_DaneSpolka->PITBR_SpolkaJestMikroMalySredniPrzeds->Tak, "Nie określono czy spółka"));
}

} // namespace annexes_pitb_test
