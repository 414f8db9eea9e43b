/*
 * Checks how TPITRB halves the qualifying costs, caps the results at the business income, carries
 * a remainder forward and behaves in its estate variant. The chain runs from the cost rows to
 * their sum, to half of it limited by the income, then to the year's deduction with earlier costs
 * added and limited again, and last to the remainder. The income is typed, or computed from the
 * person's returns when "Tak" is set. Marking SkresleniePITRB alone selects the estate variant,
 * which changes the address and signature rules.
 */
#include "stmta_fixture.h"

#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pitrb.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit36-37/road_ident_person.h"
#include "test_kit.h"

namespace test_pitrb {

using namespace stmta_test;

namespace {

class PitRb : public Stmta {
protected:
    // Sets the PIT-RBS mark, leaving the ordinary variant that the amount tests need. Without a
    // mark the form would carry a heading finding.
    TPITRB* RB(TZestawFormularzy* z) {
        TPITRB* f = Dodaj<TPITRB>(z, "TPITRB");
        f->SkresleniePITRBS->SetValue(true);
        return f;
    }
};

// The two texts belong to two separate limits: this one to the halved costs, the next one to the
// year's deduction that also includes costs from earlier years.
const QString kKorekta4 = QStringLiteral("Skorygowano łączne koszty kwalifikowane podlegające odliczeniu w "
                                         "roku podatkowym na podstawie art. 52jb ust. "
                                         "1 i 2 ustawy do wysokości dochodu uzyskanego w roku podatkowym z "
                                         "pozarolniczej działalności gospodarczej.");
const QString kKorekta6 =
    QStringLiteral("Skorygowano koszty kwalifikowane do odliczenia w roku podatkowym na podstawie art. 52jb "
                   "ustawy do wysokości "
                   "dochodu uzyskanego w roku podatkowym z pozarolniczej działalności gospodarczej.");

} // namespace

TEST_F(PitRb, HalfOfTheTotalCappedAtTheIncome) {
    TZestawFormularzy* z = Zestaw();
    TPITRB* f = RB(z);
    EXPECT_EQ(f->GetCaption(), "PIT-RB/RBS");
    // Both amounts are odd, but their sum of 100002 gr is even and halves exactly to 50001.
    // Halving row by row and rounding up would give 30001 + 20001 = 50002, so the test shows that
    // the sum is halved.
    f->PITRB_KosztKwalif[0]->SetValue(Gr(60001));
    f->PITRB_KosztKwalif[7]->SetValue(Gr(40001));
    // An income far above the costs keeps both limits out of play, so the calculated and the
    // limited half are equal.
    f->PITRB_DochodPozarolnDG->SetValue(Zl(100000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITRB_RazemKosztKwalif->GetValue(), Gr(100002));
    EXPECT_EQ(f->PITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc->GetValue(), Gr(50001));
    EXPECT_EQ(f->PITRB_LaczneKosztKwalifArt52jbUst1I2->GetValue(), Gr(50001));
    f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8->SetValue(Zl(50));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The half of 50001 gr plus 5000 gr from earlier years makes 55001 gr.
    EXPECT_EQ(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->GetValue(), Gr(55001));

    // Costs removed: the half, the relief and the deduction of the year go empty.
    for (TKwota2Nieujemna* k : f->PITRB_KosztKwalif)
        k->SetEmpty(true);
    f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8->SetEmpty(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PITRB_RazemKosztKwalif->GetEmpty());
    EXPECT_TRUE(f->PITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc->GetEmpty());
    EXPECT_TRUE(f->PITRB_LaczneKosztKwalifArt52jbUst1I2->GetEmpty());
    EXPECT_TRUE(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->GetEmpty());
}

TEST_F(PitRb, EmptyIncomeGivesZeroWithBothCorrectionsAndTheMissingIncome) {
    TZestawFormularzy* z = Zestaw();
    TPITRB* f = RB(z);
    // Half of 1000 is 500, and an empty income limits it to zero. Both limits act, hence the two
    // correction texts, and the missing income is reported on its own box.
    f->PITRB_KosztKwalif[2]->SetValue(Zl(1000));
    Przelicz(z, true);
    EXPECT_EQ(f->PITRB_LaczneKosztKwalifArt52jbUst1I2->GetValue(), Currency());
    // The zero has to be a written amount and not an empty field, so both are checked. TPITCSR
    // differs here: its limited total goes empty when the income is empty.
    EXPECT_FALSE(f->PITRB_LaczneKosztKwalifArt52jbUst1I2->GetEmpty());
    EXPECT_EQ(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->GetValue(), Currency());
    EXPECT_TRUE(MaTekst(f->PITRB_LaczneKosztKwalifArt52jbUst1I2, kKorekta4));
    EXPECT_TRUE(MaTekst(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb, kKorekta6));
    EXPECT_TRUE(MaTekst(f->PITRB_DochodPozarolnDG,
                        QStringLiteral("Nie podano dochodu uzyskanego przez podatnika w roku podatkowym z "
                                       "pozarolniczej działalności gospodarczej.")));
    EXPECT_FALSE(Teksty(f->PITRB_CzyObliczDochodPozarolnDG->Tak).isEmpty());
}

TEST_F(PitRb, IncomeFromThePersonsPIT36AndPIT36L) {
    TZestawFormularzy* z = Zestaw();
    TPITSkala* r = Skala(z, true, Zl(30000));
    // Confirms that the 30000 stands in the taxpayer's column before the form reads it, so a later
    // failure points at TPITRB and not at the setup.
    ASSERT_EQ(r->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG->GetValue(), Zl(30000));
    TPITRB* f = RB(z);
    f->PITRB_CzyObliczDochodPozarolnDG->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITRB_DochodPozarolnDG->GetValue(), Zl(30000));
    EXPECT_TRUE(f->PITRB_DochodPozarolnDG->GetIsResultField());
    auto* l = Dodaj<TPIT36L>(z, "TPIT36L");
    l->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Zl(5000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITRB_DochodPozarolnDG->GetValue(), Zl(35000));

    // "Nie" empties the computed income; a typed one stays.
    f->PITRB_CzyObliczDochodPozarolnDG->Nie->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PITRB_DochodPozarolnDG->GetEmpty());
    EXPECT_FALSE(f->PITRB_DochodPozarolnDG->GetIsResultField());
    // With "Nie" chosen the recalculation no longer writes to this field, so a typed amount
    // survives it.
    f->PITRB_DochodPozarolnDG->SetValue(Zl(777));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITRB_DochodPozarolnDG->GetValue(), Zl(777));
}

TEST_F(PitRb, NoReturnMeansNoComputedIncome) {
    TZestawFormularzy* z = Zestaw();
    TPITRB* f = RB(z);
    f->PITRB_CzyObliczDochodPozarolnDG->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // "Tak" without a return leaves the field empty and not a result, which differs from a
    // computed zero.
    EXPECT_TRUE(f->PITRB_DochodPozarolnDG->GetEmpty());
    EXPECT_FALSE(f->PITRB_DochodPozarolnDG->GetIsResultField());
    // A PIT-37 counts as a source too (its business income is empty).
    Skala(z, false, Currency());
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The result is now a computed zero, and the result flag tells it apart from the empty state
    // above. TPITCSR does not accept a PIT-37 as a source.
    EXPECT_EQ(f->PITRB_DochodPozarolnDG->GetValue(), Currency());
    EXPECT_TRUE(f->PITRB_DochodPozarolnDG->GetIsResultField());
}

TEST_F(PitRb, Remainder) {
    TZestawFormularzy* z = Zestaw();
    TPITRB* f = RB(z);
    // Traced through: half of 200 is 100, plus 50 from earlier years is 150, limited by the income
    // to 120. The remainder is 150 - 120 = 30.
    f->PITRB_KosztKwalif[0]->SetValue(Zl(200));
    f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8->SetValue(Zl(50));
    f->PITRB_DochodPozarolnDG->SetValue(Zl(120));
    // The remainder is computed in this test with "Tak" chosen, and the field then also explains
    // its formula by box numbers.
    f->PITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan->Tak->SetValue(true);
    Przelicz(z, true);
    ASSERT_EQ(f->PITRB_LaczneKosztKwalifArt52jbUst1I2->GetValue(), Zl(100));
    ASSERT_EQ(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->GetValue(), Zl(120));
    TKwota2Nieujemna* reszta = f->PITRB_KosztKwalifPozostDoOdliczWLatachNastep;
    EXPECT_EQ(reszta->GetValue(), Zl(30));
    EXPECT_TRUE(reszta->GetIsResultField());
    EXPECT_TRUE(
        MaTekst(reszta, QStringLiteral("Program obliczył kwotę w poz. %1 jako różnicę sumy kwot z poz. "
                                       "%2 i %3 oraz kwoty z poz. %4.")
                            .arg(reszta->NumerPola(), f->PITRB_LaczneKosztKwalifArt52jbUst1I2->NumerPola(),
                                 f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8->NumerPola(),
                                 f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->NumerPola())));
    // A typed deduction above the sum: nothing computed, and the user is told.
    f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->SetValue(Zl(200));
    // The lock holds the typed 200 against the recalculation, which would otherwise bring back
    // 120. Since 150 - 200 would be negative, the remainder is emptied and a finding explains why.
    f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->SetCalcLockByUser(true);
    Przelicz(z, true);
    EXPECT_TRUE(reszta->GetEmpty());
    EXPECT_TRUE(
        MaTekst(reszta, QStringLiteral("Kwota z poz. %1 jest większa od sumy kwot z poz. %2 i %3 - program "
                                       "nie obliczy kwoty w poz. %4.")
                            .arg(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb->NumerPola(),
                                 f->PITRB_LaczneKosztKwalifArt52jbUst1I2->NumerPola(),
                                 f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8->NumerPola(),
                                 reszta->NumerPola())));
}

TEST_F(PitRb, HeadingMarks) {
    // One row describes the two marks, the expected GetSTypeFormul result and the expected
    // finding; a null tekst means that no finding may appear.
    struct Przypadek {
        bool rb, rbs, styp;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {true, true, false, "Skreślono jednocześnie \"PIT-RB\" i \"PIT-RBS\"."},
        {false, false, false, "Nie skreślono żadnego z \"PIT-RB\" i \"PIT-RBS\"."},
        {true, false, true, nullptr},
        {false, true, false, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh set for each row keeps marks and findings of one case from reaching the next.
        TZestawFormularzy* z = Zestaw();
        TPITRB* f = Dodaj<TPITRB>(z, "TPITRB");
        f->SkresleniePITRB->SetValue(p.rb);
        f->SkresleniePITRBS->SetValue(p.rbs);
        PrzeliczBezSprawdzaniaWszystkiego(z);
        // Only the PIT-RB mark on its own gives true; both marks, no mark or the PIT-RBS mark
        // alone give false.
        EXPECT_EQ(f->GetSTypeFormul(), p.styp);
        if (p.tekst)
            EXPECT_TRUE(MaTekst(f->SkresleniePITRB, QString::fromUtf8(p.tekst)));
        else
            EXPECT_TRUE(Teksty(f->SkresleniePITRB).isEmpty());
    }
}

TEST_F(PitRb, EstateVariantChecksTheAddressAndTheSigners) {
    TZestawFormularzy* z = Zestaw();
    TPITRB* f = Dodaj<TPITRB>(z, "TPITRB");
    f->SkresleniePITRB->SetValue(true);
    const QList<TPoleFormularza*>& adres = f->DaneIdentyfikacyjne->FList();
    // The address fields are reached by position, so the size is asserted first. Indexes 4 and 7
    // must stay TPFTekst fields, because the static_cast below does not check the type.
    ASSERT_EQ(adres.size(), 9);
    static_cast<TPFTekst*>(adres[4])->SetValue(QStringLiteral("Polna"));
    static_cast<TPFTekst*>(adres[7])->SetValue(QStringLiteral("Radom"));
    f->PITRB_PodpisPodatnika->SetValue(QStringLiteral("Jan"));
    f->PITRB_ImieNazwisPodpisUprawnZaPodatn->SetValue(QStringLiteral("Anna"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Two address boxes are filled, but only the first of them, index 4, carries the finding. Its
    // text names the whole range by the first and last box, indexes 0 and 8.
    EXPECT_TRUE(
        MaTekst(adres[4], QStringLiteral("W przypadku przedsiębiorstwa w spadku nie wypełnia się poz. od "
                                         "%1 do %2.")
                              .arg(adres[0]->NumerPola(), adres[8]->NumerPola())));
    EXPECT_TRUE(Teksty(adres[7]).isEmpty());
    // Both filled signature boxes are named in a single finding, which is attached to the
    // taxpayer's signature.
    EXPECT_TRUE(MaTekst(f->PITRB_PodpisPodatnika,
                        QStringLiteral("Skreślono \"PIT-RB\" i wypełniono poz. %1, %2 - popraw dane.")
                            .arg(f->PITRB_PodpisPodatnika->NumerPola(),
                                 f->PITRB_ImieNazwisPodpisUprawnZaPodatn->NumerPola())));
}

TEST_F(PitRb, ClearingTheEstateMarkRefillsTheAddressFromThePerson) {
    Ex2022::UPITClasses::RejestrujWezlyIdentyfikacji();
    // The factory has to be registered before Zestaw builds the set, which needs a TPodatnicy node
    // holding test persons for the address to come from.
    RejestrujWezelZestawu(QStringLiteral("TPodatnicy"),
                          [](TFormNode* p) -> TFormNode* { return TFormNode::CreateObj<TOsobyTestowe>(p); });
    TZestawFormularzy* z = Zestaw();
    // Replaces the factory as soon as the set exists, so that sets built later do not get the test
    // persons.
    RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode*) -> TFormNode* { return nullptr; });
    TPITSkala* r = Skala(z, true, Currency());
    auto* blok = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdPod);
    blok->AdresZamieszkania->Miejscowosc->SetValue(QStringLiteral("Radom"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    TPITRB* f = Dodaj<TPITRB>(z, "TPITRB");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    TPoleFormularza* miejscowosc = f->DaneIdentyfikacyjne->FList()[7];
    // The town was typed in the person's block on the return, so its presence here shows that
    // recalculation copies it to the form.
    ASSERT_EQ(static_cast<TPFTekst*>(miejscowosc)->GetValue(), "Radom");
    f->SkresleniePITRB->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    miejscowosc->SetEmpty(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Under the estate mark the emptied town stays empty: recalculation does not refill it from
    // the person, and the person's own address is not emptied either.
    ASSERT_TRUE(miejscowosc->GetEmpty());
    EXPECT_EQ(blok->AdresZamieszkania->Miejscowosc->GetValue(), "Radom");
    f->SkresleniePITRB->SetValue(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Once the mark is gone the copy must run from the person to the form. In the wrong direction
    // the form's empty town would wipe out "Radom" in the person's block, so both ends are
    // checked.
    EXPECT_EQ(blok->AdresZamieszkania->Miejscowosc->GetValue(), "Radom");
    EXPECT_EQ(static_cast<TPFTekst*>(miejscowosc)->GetValue(), "Radom");
}

TEST_F(PitRb, SavesAndLoadsWithItsStatementAndSlip) {
    TZestawFormularzy* z = Zestaw();
    Skala(z, true, Zl(30000));
    TPITRB* f = RB(z);
    f->PITRB_CzyObliczDochodPozarolnDG->Tak->SetValue(true);
    // Half of 4000 is 2000, well below the computed income of 30000, so the limit does not act and
    // 2000 is expected after loading.
    f->PITRB_KosztKwalif[1]->SetValue(Zl(4000));
    auto* o = dynamic_cast<TORDZU*>(f->ORDZUy->AddORDZU());
    ASSERT_NE(o, nullptr);
    o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("Błąd w kosztach."));
    ASSERT_NE(f->USPWy->AddUSPW(), nullptr);
    ASSERT_NE(f->USPWy->AddUSPW(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The form becomes a correction through its attached ORD-ZU; no purpose box is set by hand.
    EXPECT_TRUE(f->IsKorekta());
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    auto* g = dynamic_cast<TPITRB*>(k->FindFormKogo(QStringLiteral("TPITRB"), kdPod));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->ORDZUy->Count(), 1);
    EXPECT_EQ(g->USPWy->Count(), 2);
    // The ID is kept through saving and loading, so the statement is recognised as the same one
    // and not as a new form.
    EXPECT_EQ(g->ORDZUy->GetItem(0)->ID(), o->ID());
    EXPECT_EQ(static_cast<TORDZU*>(g->ORDZUy->GetItem(0))->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetValue(),
              "Błąd w kosztach.");
    EXPECT_EQ(g->PITRB_DochodPozarolnDG->GetValue(), Zl(30000));
    EXPECT_EQ(g->PITRB_LaczneKosztKwalifArt52jbUst1I2->GetValue(), Zl(2000));
    // Saved again and loaded once more, the document no longer changes.
    pugi::xml_document drugi;
    TZestawFormularzy* k2 = Kopia(k, drugi);
    EXPECT_TRUE(Xml(k2) == Xml(k));
}

TEST_F(PitRb, EstateVariantAsksForAnIndividualSettlementAndAStatementMakesACorrection) {
    // The set is created for spouses settling separately, a kind of settlement that the estate
    // variant does not accept.
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITRB* f = Dodaj<TPITRB>(z, "TPITRB");
    const QString t = QStringLiteral(
        "Z wprowadzonych danych wynika, że jest to rozliczenie przedsiębiorstwa w spadku (utworzono PIT-28S "
        "lub/i "
        "PIT-36LS, lub/i PIT-36S, lub/i PIT-CSRS, lub/i PIT-RBS) - należy zmienić rodzaj rozliczenia na "
        "\"Rozliczenie indywidualne\".");
    f->SkresleniePITRBS->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(Teksty(z).contains(t));
    // Swapping the marks turns the same form into the estate variant. The finding appears on the
    // set and not on the form, because the kind of settlement belongs to the set.
    f->SkresleniePITRBS->SetValue(false);
    f->SkresleniePITRB->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(z).contains(t));

    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PITRB_CelZlozInform->KorektaZeznania->GetValue());
}

} // namespace test_pitrb
