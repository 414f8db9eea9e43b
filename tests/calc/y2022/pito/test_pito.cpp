/*
 * These tests build a settlement through the fixture, attach PIT/O annexes to its returns, type
 * amounts into boxes and compare what the annex then holds. Most expectations are read after a
 * recalculation or a check pass; the calculation switch, the start value and the capping rules are
 * also asked directly. Which values exist depends on the annex's number in its list, on the kind
 * of return and on how the spouses are taxed, so the tests vary these three. A few box classes
 * declared here give the switch extra boxes to judge and let a check pass or a calculation ask it.
 */
#include "pito_fixture.h"

#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_rows.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <pugixml.hpp>

namespace pito_test {

using namespace pito_fixture;

// Boxes whose own rules come later, placed where they will live, so the switch can be asked for them.
class TPITO_pp1UlgaInternetowa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Asked on two kinds of return: the switch accepts this box on a PIT-28 and refuses it on the
// linear-rate return.
class TPITO_pp1UlgaArt27g : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// A box that asks the switch in its check, as the rows' own rules will.
class TPytajacePole : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The base check runs first, then the annex is looked up from the box. The lookup result is
    // tested because a box outside an annex has nobody to ask.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // The answer is dropped on purpose. Asking during a check pass can also attach messages to
        // boxes, and that effect is what the share purchase test counts.
        if (TPITO* o = PITOPola(this)) o->CzyWykonacObliczenia(this);
    }
};
// Derives from the asking box, so it puts its question in every check pass as well as being asked
// about directly.
class TPITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji : public TPytajacePole {
public:
    using TPytajacePole::TPytajacePole;
};
class TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_KwotaDarowizny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class PitO : public PitOSet {};

// Child positions are pinned by index, so inserting or reordering a child of the annex fails here.
// The second half shows that the number comes from the place in the list and that only no. 1
// carries totals and the maximum.
TEST_F(PitO, FreshAnnexHasItsChildrenAndNumbersFollowTheList) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika), 36);
    TPITO* a = Dodaj(r);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCaption(), "PIT/O");
    EXPECT_EQ(a->GetVersion(), "22");
    EXPECT_EQ(a->MainForm(), r);
    const QStringList klasy{"TPITO_DaneIdentyfikacyjneMalzonkow",
                            "TPITO_NieWypelniamDanychMalzonkaNaPITO",
                            "TPITO_Rok",
                            "TPITO_NrZalacznika",
                            "TOdliczeniaOdDochoduMalzonkow",
                            "TPITO_InneUlgiOdDochodu_opis",
                            "TOdliczeniaOdPodatkuMalzonkow",
                            "TPITO_OdliczeniaOdPodatku",
                            "TPITO_ppSposobObliczeniaUlgaArt27g"};
    // 9 single children, 7 donation sections, 8 child sections and 2 closing nodes make 26; the
    // loops below walk these ranges in the same order.
    ASSERT_EQ(a->ChildCount(), 26);
    for (int i = 0; i < klasy.size(); ++i)
        EXPECT_EQ(a->GetChilds(i)->ClassName(), klasy[i]) << i;
    for (int i = 9; i < 16; ++i)
        EXPECT_EQ(a->GetChilds(i)->ClassName(), "TPITO_InformacjaOObdarowanymIDarowiznie") << i;
    for (int i = 16; i < 24; ++i)
        EXPECT_EQ(a->GetChilds(i)->ClassName(), "TPITO_DaneIdentyfikacyjneDziecka") << i;
    EXPECT_EQ(a->GetChilds(24)->ClassName(), "TPITO_UlgaNaDzieciObliczanaAutomatycznie");
    EXPECT_EQ(a->GetChilds(25)->ClassName(), "TPITO_IdDaneDoStopk");
    EXPECT_EQ(B(a, 1)->ChildCount(), 21);
    EXPECT_EQ(C(a, 1)->ChildCount(), 7);
    EXPECT_EQ(a->PITO_OdliczeniaOdPodatku->ChildCount(), 5);
    EXPECT_TRUE(
        B(a, 2)->PITO_DarowiznaOdrebneUstawy->GetCaption().startsWith("Darowizny małżonka wynikające"));
    // The expected ending is built from the boxes' own numbers, so the caption has to refer to the
    // real boxes and the test holds when the numbering changes.
    EXPECT_TRUE(B(a, 1)->PITO_InneUlgiOdDochodu->GetCaption().endsWith(
        B(a, 1)->PITO_WplatyNaIKZE->NumerPola() + ", " +
        B(a, 1)->PITO_DarowiznaLimitowanaPrzeciwCOVID19->NumerPola() + " i " +
        B(a, 1)->PITO_DarowiznaLimitowanaTabletLaptop->NumerPola()));

    // The new annex gets its number only by the recalculation, which therefore has to come before
    // the number is read.
    TPITO* b = Dodaj(r);
    Przelicz(r);
    EXPECT_EQ(a->NumerZalacznika(), 1);
    EXPECT_EQ(b->NumerZalacznika(), 2);
    // On a later annex the totals and the maximum stay empty, which is a different state from an
    // amount of 0.
    EXPECT_TRUE(B(b, 1)->PITO_RazemOdliczeniaOdDochodu->GetEmpty());
    EXPECT_TRUE(C(b, 1)->PITO_RazemOdliczeniaOdPodatku->GetEmpty());
    EXPECT_TRUE(b->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetEmpty());
    // Removes annex a from the list; from here on only b is read. The recalculation that follows
    // moves b from 2 to 1 and fills the maximum that was empty a few lines earlier.
    ASSERT_TRUE(r->RycoO->RemoveItem(0));
    Przelicz(r);
    EXPECT_EQ(b->NumerZalacznika(), 1);
    EXPECT_FALSE(b->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetEmpty())
        << "no. 1 calculates";
}

// Positions are relative to the annex's owner, persons are absolute. Position 1 is the taxpayer on
// the taxpayer's annex but the spouse on the spouse's annex, and position 2 is the other one.
TEST_F(PitO, PositionAndPersonGettersOfBothPersons) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITO* pod = Dodaj(Zeznanie(z, 37, kdPod));
    TPITO* mal = Dodaj(Zeznanie(z, 37, kdMal));
    EXPECT_EQ(pod->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1),
              pod->OdliczeniaOdDochoduOsoby(kdPod));
    EXPECT_EQ(mal->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->GetKogoDane(), kdMal);
    EXPECT_EQ(mal->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1)->GetKogoDane(), kdMal);
    // On the spouse's annex the taxpayer is found at position 2; code that equated position 1 with
    // the taxpayer would fail here.
    EXPECT_EQ(mal->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(kdPod),
              mal->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2));
    // Podatnik counts from the annex's owner while PitPodatnik takes the person literally: on the
    // spouse's annex, asking the first for kdPod gives the same as asking the second for kdMal.
    EXPECT_EQ(mal->Podatnik(kdPod), mal->PitPodatnik(kdMal));
    EXPECT_EQ(mal->PitPodatnik(kdPod), mal->PitPodatnik(kdPod));
    EXPECT_TRUE(mal->PitPodatnik(kdPod)->Podatnik());
    EXPECT_EQ(pod->Podatnik(kdPod), pod->PitPodatnik(kdPod));

    EXPECT_FALSE(pod->ZawieraDaneOsoby(kdPod));
    // Position 2 of the taxpayer's annex belongs to the spouse, so this amount must count as the
    // spouse's data and leave the taxpayer's answer at false.
    C(pod, 2)->PITO_InneUlgiOdPodatku->SetValue(Zl(10));
    C(pod, 2)->PITO_InneUlgiOdPodatku->SetCalcLockByUser(true);
    EXPECT_TRUE(pod->ZawieraDaneOsoby(kdMal));
    EXPECT_FALSE(pod->ZawieraDaneOsoby(kdPod));
}

// Of the waiver's start value, the monument flag and the phrases of the tax.
TEST_F(PitO, WaiverStartMonumentFlagAndTaxPhrases) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* p28 = Forma<TPIT28>(z, "TPIT28");
    ASSERT_NE(p28, nullptr);
    TPITO* a = p28->PIT28_RycoO->AddPITO();
    TPITO* b = p28->PIT28_RycoO->AddPITO();
    Przelicz(z);
    NaS(p28, true);
    a->PITO_NieWypelniamDanychMalzonkaNaPITO->DoInitializeTransferValue();
    b->PITO_NieWypelniamDanychMalzonkaNaPITO->DoInitializeTransferValue();
    EXPECT_TRUE(a->PITO_NieWypelniamDanychMalzonkaNaPITO->GetValue());
    EXPECT_FALSE(b->PITO_NieWypelniamDanychMalzonkaNaPITO->GetValue())
        << "only annex no. 1 starts from the S flag";
    QString t;
    OpisPodatkuZeznaniaPomniejszonego(B(a, 1), t);
    EXPECT_EQ(t, "ryczałtu wykazanego w zeznaniu PIT-28S pomniejszonego");
    NaS(p28, false);
    // The first initialisation left this box at true. It is emptied so that the false expected
    // below comes from the second initialisation.
    a->PITO_NieWypelniamDanychMalzonkaNaPITO->SetEmpty(true);
    a->PITO_NieWypelniamDanychMalzonkaNaPITO->DoInitializeTransferValue();
    EXPECT_FALSE(a->PITO_NieWypelniamDanychMalzonkaNaPITO->GetValue());
    OpisPodatkuZeznania(a, t);
    EXPECT_EQ(t, "ryczałtu wykazanego w zeznaniu PIT-28");

    TZestawFormularzy* razem = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(razem, 37);
    TPITO* o = Dodaj(r);
    EXPECT_FALSE(CzyPolaZabytkowWynikowe(o));
    OpisPodatkuZeznania(o, t);
    EXPECT_EQ(t, "sumy obliczonego podatku i doliczeń wykazanych w zeznaniu PIT-37");
    // With separate returns the flag is true as long as one of the two returns has an annex, and
    // turns false once the second return gets its own. Under joint taxation above it is false with
    // a single annex.
    TZestawFormularzy* osobno = Zestaw(rroMalzonkowOsobno);
    TPITO* tylkoPod = Dodaj(Zeznanie(osobno, 36));
    Zeznanie(osobno, 36, kdMal);
    EXPECT_TRUE(CzyPolaZabytkowWynikowe(tylkoPod));
    // Index 1 is the spouse's return, the second one added to this settlement, so the order of the
    // two additions above matters.
    Dodaj(dynamic_cast<TPITSkala*>(osobno->FormAt(1)));
    EXPECT_FALSE(CzyPolaZabytkowWynikowe(tylkoPod));
}

// The calculation switch, box by box.
TEST_F(PitO, SwitchAnswersBySets) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* a = Dodaj(r);
    TPITO* b = Dodaj(r);
    Przelicz(r);
    // The box is created under position 1 of the second annex, because the expected refusal
    // depends on which annex it belongs to.
    auto* internet = TFormNode::CreateObj<TPITO_pp1UlgaInternetowa>(B(b, 1));
    auto* darowizna = TFormNode::CreateObj<TPITO_KwotaDarowizny>(
        TFormNode::CreateObj<TFormulKogoData>(b->PITO_InformacjaOObdarowanymIDarowiznie[0], kdPod, true));
    EXPECT_TRUE(b->CzyWykonacObliczenia(nullptr));
    EXPECT_FALSE(b->CzyWykonacObliczenia(internet)) << "set A on a later annex";
    EXPECT_FALSE(b->CzyWykonacObliczenia(B(b, 1)->PITO_DarowiznaLimitowanaPozytekPubliczny)) << "set E";
    // Donation details are still calculated on a second annex, unlike the set A and set E boxes
    // just asked.
    EXPECT_TRUE(b->CzyWykonacObliczenia(darowizna));
    EXPECT_TRUE(a->CzyWykonacObliczenia(B(a, 2)->PITO_RazemOdliczeniaOdDochodu)) << "joint taxation";

    // Spouse's month of the child relief (set H) and spouse's total (set D) under individual taxation.
    TPFLogiczne* kwiecien = a->PITO_DaneIdentyfikacyjneDziecka[2]
                                ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)
                                ->PITO_OdliczenieMiesiacami->GetMiesiac(4);
    EXPECT_TRUE(a->CzyWykonacObliczenia(kwiecien));
    // Nothing is recalculated after this change. The same two boxes that were accepted above must
    // be refused at once, so the switch may not keep an answer from before the change.
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(false);
    EXPECT_FALSE(a->CzyWykonacObliczenia(B(a, 2)->PITO_RazemOdliczeniaOdDochodu));
    EXPECT_FALSE(a->CzyWykonacObliczenia(kwiecien));
    EXPECT_TRUE(a->CzyWykonacObliczenia(B(a, 1)->PITO_RazemOdliczeniaOdDochodu));

    // Lump-sum and linear-rate returns.
    auto* p28 = Forma<TPIT28>(z, "TPIT28");
    TPITO* c = p28->PIT28_RycoO->AddPITO();
    Przelicz(z);
    auto* pp1 = TFormNode::CreateObj<TPITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji>(B(c, 1));
    auto* pp2 = TFormNode::CreateObj<TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji>(B(c, 1));
    auto* art27g = TFormNode::CreateObj<TPITO_pp1UlgaArt27g>(C(c, 2));
    TFormNode* dziecko = c->PITO_DaneIdentyfikacyjneDziecka[0]->PITO_NazwiskoDziecka;
    // The whole row and its pp2 part are calculated only on a PIT-28S, pp1 on both variants, and a
    // child's surname only on a plain PIT-28.
    const struct {
        bool S;
        TFormNode* Pole;
        bool Wynik;
    } przypadki[] = {{false, pp1, true},
                     {false, pp2, false},
                     {false, B(c, 1)->PITO_WydatkiNaNabycieObjecieUdzialowAkcji, false},
                     {true, pp1, true},
                     {true, pp2, true},
                     {true, B(c, 1)->PITO_WydatkiNaNabycieObjecieUdzialowAkcji, true},
                     {false, art27g, true},
                     {false, dziecko, true},
                     {true, dziecko, false}};
    for (const auto& p : przypadki) {
        // The variant is set anew for each case because the table moves from plain to S, back to
        // plain and to S again; a case must not inherit the variant of the one before.
        NaS(p28, p.S);
        EXPECT_EQ(c->CzyWykonacObliczenia(p.Pole), p.Wynik)
            << p.Pole->ClassName().toStdString() << " S=" << p.S;
    }
    TPIT36L* l = Forma<TPIT36L>(z, "TPIT36L");
    TPITO* d = l->PIT36L_RycoO->AddPITO();
    Przelicz(z);
    EXPECT_FALSE(d->CzyWykonacObliczenia(TFormNode::CreateObj<TPITO_pp1UlgaArt27g>(C(d, 2))));
}

// A node that asks the switch for every box of an annex in tree order, each box twice: after the box
// before it (a row of like boxes shares one answer) and again after asking for the annex itself.
class TPytajacyOWszystkie : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Has to be set before the node is calculated. While it is null no question is asked and the
    // counter stays 0.
    TPITO* Aneks = nullptr;
    QStringList Rozne;
    int Pytania = 0;

protected:
    // The questions are put from inside a calculation, and both results are reset first, so a
    // repeated calculation reports its own run instead of adding to the last.
    void DoCalculate() override {
        TFormNode::DoCalculate();
        Rozne.clear();
        Pytania = 0;
        if (Aneks) Pytaj(Aneks);
    }

private:
    // Walks depth first, parent before children. The last question about each box is about the box
    // itself, so the next box's first question directly follows its predecessor in tree order.
    void Pytaj(TFormNode* n) {
        for (int i = 0; i < n->ChildCount(); ++i) {
            TFormNode* c = n->GetChilds(i);
            const bool poSasiedzie = Aneks->CzyWykonacObliczenia(c);
            // Puts an unrelated question in between, so the second question about the box cannot
            // reuse the answer given for its neighbour.
            Aneks->CzyWykonacObliczenia(Aneks);
            // Records the class name when the two answers differ, which makes a failure show which
            // kind of box shares an answer wrongly.
            if (Aneks->CzyWykonacObliczenia(c) != poSasiedzie) Rozne << c->ClassName();
            // Counts boxes, not calls: the switch is called three times for each box counted.
            ++Pytania;
            Pytaj(c);
        }
    }
};

// The switch answers a box asked right after its like neighbours as it answers it alone, on the first and a
// later annex, jointly and separately taxed, with the spouse's data waived.
TEST_F(PitO, SwitchAnswersARowOfLikeBoxesAsEachAlone) {
    // Two kinds of taxation, two annexes and two waiver states give eight runs.
    for (const TEnumRodzajRozliczenia rodzaj : {rroMalzonkowRazem, rroMalzonkowOsobno}) {
        TZestawFormularzy* z = Zestaw(rodzaj);
        TPITSkala* r = Zeznanie(z, 36);
        TPITO* a = Dodaj(r);
        TPITO* b = Dodaj(r);
        Przelicz(z);
        for (TPITO* o : {a, b})
            for (const bool zrzeczenie : {false, true}) {
                // The waiver is set on annex no. 1 in every run, also when the later annex is the
                // one being asked.
                a->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(zrzeczenie);
                // Each run gets its own probe, so its counter and list belong to one annex and one
                // waiver state.
                auto* p = TFormNode::CreateObj<TPytajacyOWszystkie>(z);
                p->Aneks = o;
                p->SetToCalculate(true);
                Przelicz(z);
                // Without this bound the test would also pass when nothing was asked, since the
                // list of differences would be empty then too.
                EXPECT_GT(p->Pytania, 1000);
                EXPECT_TRUE(p->Rozne.isEmpty())
                    << p->Rozne.join(' ').toStdString() << " annex " << o->NumerZalacznika();
            }
    }
}

// A surname box that asks the switch in its check, as the annex checks do.
class TNazwisko : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (TPITO* o = PITOPola(this)) Odpowiedz = o->CzyWykonacObliczenia(this);
    }
    // Starts at true so that a later false proves both that the check ran and that the switch
    // refused the box.
    bool Odpowiedz = true;
};

// The waiver on annex no. 1 empties the spouse's identification and marks what is still typed.
TEST_F(PitO, WaiverEmptiesTheSpousesDataAndMarksFilledBoxes) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = Zeznanie(z, 36);
    TPITO* a = Dodaj(r);
    TPITO* b = Dodaj(r);
    auto* mal = a->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
    mal->Nazwisko->SetValue(QStringLiteral("Nowak"));
    mal->DataUrodzenia->SetAsText(QStringLiteral("01-05-1980"));
    // Without the lock the date would be emptied like the surname, and there would be no filled
    // box left to mark.
    mal->DataUrodzenia->SetCalcLockByUser(true);
    a->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
    // An extra surname box on the second annex, needed because its own check asks the switch and
    // keeps the answer for the test.
    auto* nazwisko2 = TFormNode::CreateObj<TNazwisko>(b->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2));
    nazwisko2->SetValue(QStringLiteral("Kowalski"));
    // The messages read below arise in the check, so a plain recalculation is not enough here.
    Sprawdz(r);
    EXPECT_TRUE(mal->Nazwisko->GetEmpty());
    EXPECT_FALSE(mal->DataUrodzenia->GetEmpty()) << "locked by the user";
    EXPECT_FALSE(a->CzyWykonacObliczenia(mal->DataUrodzenia));
    EXPECT_TRUE(Teksty(mal->DataUrodzenia).join('|').contains("a podano dane małżonka"))
        << Teksty(mal->DataUrodzenia).join('|').toStdString();
    EXPECT_FALSE(nazwisko2->Odpowiedz);
    EXPECT_TRUE(
        Teksty(nazwisko2).join('|').contains("W kolejnych załącznikach PIT/O nie należy wypełniać poz."));
}

// Part B and C totals and maxima follow the main return.
TEST_F(PitO, TotalsAndMaximaFollowTheMainReturn) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* a = Dodaj(r);
    auto* dochody = r->RazemDochodyMalzonkow;
    auto* razem1 = TbKwotaKlasy(dochody->OsobaBezwzgledna(kdPod), QStringLiteral("TPIT36PIT37_RazemDochod"));
    auto* razem2 = TbKwotaKlasy(dochody->OsobaBezwzgledna(kdMal), QStringLiteral("TPIT36PIT37_RazemDochod"));
    auto* zus1 = TbKwotaKlasy(r->OdliczeniaOdDochoduStratMalzonkow->OsobaBezwzgledna(kdPod),
                              QStringLiteral("TPIT36PIT37_SkladkaZUS"));
    // These boxes are looked up by class name, so a renamed class shows up here as a failed
    // assertion instead of a null access below.
    ASSERT_TRUE(razem1 && razem2 && zus1);
    razem1->SetValue(Zl(50000));
    razem1->SetCalcLockByUser(true);
    razem2->SetValue(Zl(20000));
    razem2->SetCalcLockByUser(true);
    zus1->SetValue(Zl(3000));
    zus1->SetCalcLockByUser(true);
    B(a, 1)->PITO_UlgaInternetowa->SetValue(Zl(700));
    B(a, 1)->PITO_UlgaInternetowa->SetCalcLockByUser(true);
    B(a, 1)->PITO_Termomodernizacja->SetValue(Zl(300));
    B(a, 1)->PITO_Termomodernizacja->SetCalcLockByUser(true);
    C(a, 2)->PITO_SkladkiZUSAktywiz->SetValue(Zl(120));
    C(a, 2)->PITO_SkladkiZUSAktywiz->SetCalcLockByUser(true);
    Przelicz(z);
    // Income of 50,000 less contributions of 3,000 leaves 47,000. The spouse has no contributions
    // entered and keeps the full 20,000.
    EXPECT_EQ(B(a, 1)->PITO_MaxKwOdliczeniaOdDochodu->GetValue(), Zl(47000));
    EXPECT_EQ(B(a, 2)->PITO_MaxKwOdliczeniaOdDochodu->GetValue(), Zl(20000));
    // 700 and 300 add up to 1,000. The spouse's column has no entries, so its total is expected
    // empty and not 0.
    EXPECT_EQ(B(a, 1)->PITO_RazemOdliczeniaOdDochodu->GetValue(), Zl(1000));
    EXPECT_TRUE(B(a, 2)->PITO_RazemOdliczeniaOdDochodu->GetEmpty());
    EXPECT_EQ(C(a, 2)->PITO_RazemOdliczeniaOdPodatku->GetValue(), Zl(120));
    EXPECT_EQ(a->RazemOdliczeniaOdDochodu(kdPod), Zl(1000));
    EXPECT_EQ(a->Termomodernizacja(kdPod), Zl(300));

    // In the middle-class relief calculator's copy the relief of both persons is subtracted as well.
    TPFKwotowe* hpn = r->Kalkulator_HPNMalzonkow->Kalkulator_HPNOsoby(kdMal)->UlgaDlaKlasySredniej;
    hpn->SetValue(Zl(1500));
    hpn->SetCalcLockByUser(true);
    dynamic_cast<TPITGlobalSettings*>(z->GlobalSettings())->SetMirror_Kalkulator_HPN(true);
    // The flag lives in the global settings and not in a box, so the maximum is invalidated by
    // hand before the recalculation.
    B(a, 1)->PITO_MaxKwOdliczeniaOdDochodu->InvalidateBranch();
    Przelicz(z);
    // 47,000 less 1,500 gives 45,500, although the relief was entered for the spouse and this is
    // the taxpayer's maximum.
    EXPECT_EQ(B(a, 1)->PITO_MaxKwOdliczeniaOdDochodu->GetValue(), Zl(45500));
    dynamic_cast<TPITGlobalSettings*>(z->GlobalSettings())->SetMirror_Kalkulator_HPN(false);

    // Neither PIT-36 nor PIT-37 chosen: the part C maximum keeps its value.
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(4000));
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    Przelicz(z);
    EXPECT_EQ(a->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetValue(), Zl(4000));
    // PIT-36 was never ticked in this return, so clearing PIT-37 leaves neither chosen. The tax
    // then rises to 5,000 while the maximum has to stay at 4,000.
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(false);
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(5000));
    Przelicz(z);
    EXPECT_EQ(a->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetValue(), Zl(4000));

    // PIT-28: only the own column, never below 0.
    auto* p28 = Forma<TPIT28>(Zestaw(rroPodatnika), "TPIT28");
    TPITO* c = p28->PIT28_RycoO->AddPITO();
    p28->PIT28_pp1PrzychDG30Polska->SetValue(Zl(10000));
    p28->PIT28_pp1Przych20art17Polska->SetValue(Zl(500));
    p28->PIT28_pp2StratyZLatUbieglychDG->SetValue(Zl(2000));
    p28->PIT28_ppSkladkiZUS->SetValue(Zl(1000));
    Przelicz(p28);
    // The four assertions fix the inputs of the maximum first, so a fault in the PIT-28 itself is
    // not mistaken for one in the annex.
    ASSERT_EQ(p28->PIT28_RazemOgolemPrzychody->GetValue(), Zl(10000));
    ASSERT_EQ(p28->PIT28_Art17PrzychodyOgolem->GetValue(), Zl(500));
    ASSERT_EQ(p28->PIT28_StratyZLatUbieglych->GetValue(), Zl(2000));
    ASSERT_EQ(p28->PIT28_SkladkiZUS->GetValue(), Zl(1000));
    // 10,000 plus 500 of Art. 17 revenue, less a loss of 2,000 and contributions of 1,000, gives
    // 7,500. The donation limit is taken before those deductions: 6 % of 10,500 is 630.
    EXPECT_EQ(B(c, 1)->PITO_MaxKwOdliczeniaOdDochodu->GetValue(), Zl(7500));
    EXPECT_EQ(B(c, 1)->PITO_Limit6ProcDarowizn->GetValue(), Zl(630))
        << "6 % of the revenue with Art. 17 revenue";
    EXPECT_TRUE(B(c, 2)->PITO_Limit6ProcDarowizn->GetEmpty());
    EXPECT_TRUE(B(c, 2)->PITO_MaxKwOdliczeniaOdDochodu->GetEmpty());
    // The maximum from tax is the PIT-28's lump sum on the recorded revenue, which the return now computes.
    ASSERT_GT(p28->PIT28_RyczaltOdPrzychodowEwidencjonowanych->GetValue(), Zl(0));
    EXPECT_EQ(c->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetValue(),
              p28->PIT28_RyczaltOdPrzychodowEwidencjonowanych->GetValue());
    // 10,500 less 2,000 and 20,000 would be -11,500; the maximum has to stop at 0.
    p28->PIT28_ppSkladkiZUS->SetValue(Zl(20000));
    Przelicz(p28);
    EXPECT_EQ(B(c, 1)->PITO_MaxKwOdliczeniaOdDochodu->GetValue(), Zl(0));
}

// Joint PIT-37 with two annexes: part C of no. 1 reaches the return; after removing no. 1 the other
// carries number and totals, and a saved and reloaded settlement keeps them.
TEST_F(PitO, JointReturnTakesOverPartCOfTheFirstAnnex) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* a = Dodaj(r);
    TPITO* b = Dodaj(r);
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(3000));
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    C(a, 1)->PITO_UlgaZaWyszkolenieUczniow->SetValue(Zl(5000));
    C(a, 1)->PITO_UlgaZaWyszkolenieUczniow->SetCalcLockByUser(true);
    C(b, 1)->PITO_InneUlgiOdPodatku->SetValue(Zl(200));
    C(b, 1)->PITO_InneUlgiOdPodatku->SetCalcLockByUser(true);
    Przelicz(z);
    // This box belongs to the return and not to an annex, so the pointer can still be read after
    // annex no. 1 is removed.
    TPFKwotowe* o1 =
        r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku;
    EXPECT_EQ(o1->GetValue(), Zl(3000)) << "capped at the tax";
    ASSERT_TRUE(r->RycoO->RemoveItem(0));
    Przelicz(z);
    EXPECT_EQ(b->NumerZalacznika(), 1);
    EXPECT_EQ(b->RazemOdliczeniaOdPodatku(kdPod), Zl(200));
    // With the 5,000 gone, the return takes the 200 of the remaining annex, which is below the tax
    // and therefore not cut.
    EXPECT_EQ(o1->GetValue(), Zl(200));

    pugi::xml_document doc;
    z->SaveToDocument(doc);
    // Loading goes into a separate settlement, so nothing from the first one can make up for a
    // value missing in the saved document.
    TZestawFormularzy* nowy = Zestaw(rroMalzonkowRazem);
    nowy->LoadFromNode(doc.document_element());
    ASSERT_EQ(nowy->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoO->Count(), 1);
    // Number and totals are read after a recalculation, so they show that the reloaded entries
    // lead to the same results.
    Przelicz(nowy);
    auto* o = dynamic_cast<TPITO*>(w->RycoO->GetItem(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->NumerZalacznika(), 1);
    EXPECT_EQ(o->RazemOdliczeniaOdPodatku(kdPod), Zl(200));
    EXPECT_EQ(w->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)
                  ->PIT36PIT37_OdliczeniaOdPodatku->GetValue(),
              Zl(200));
}

} // namespace pito_test

namespace pito_test {

// The shared capping rules of the rows.
TEST_F(PitO, RowsShareWhatTheCapLeaves) {
    using namespace Ex2022::PITOClasses;
    TPITSkala* r = Zeznanie(Zestaw(rroMalzonkowRazem), 37);
    TPITO* a = Dodaj(r);
    auto* g = B(a, 1);
    g->PITO_MaxKwOdliczeniaOdDochodu->SetCalcLockByUser(true);
    a->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->SetCalcLockByUser(true);
    // The rows are kept as set: the rule is asked directly.
    auto ustaw = [](TKwota2Nieujemna* p, std::optional<double> v) {
        // Lifts the lock for the change and puts it back afterwards. An absent value empties the
        // box, because an empty earlier row and a row of 0 are reported differently.
        p->SetCalcLockByUser(false);
        if (v)
            p->SetValue(Zl(*v));
        else
            p->SetEmpty(true);
        p->SetCalcLockByUser(true);
    };
    // L is the 6 % limit, M the income maximum, Wczesniej an earlier row and Wpis the entry. With
    // 600, 700 and 100 the cap is already used up and the row gets 0. In row 9, 1,000 less 400
    // leaves 600 of the 900 entered; the 6 % limit would have left only 200.
    const struct {
        std::optional<double> L, M, Wczesniej, Wpis;
        int Pozycja;
        double Wynik;
        TKorektaWiersza Korekta;
    } b[] = {
        {600, 10000, {}, 500, 2, 500, TKorektaWiersza::Brak},
        {600, 10000, {}, 800, 2, 600, TKorektaWiersza::Limit6Proc},
        {1000, 1000, {}, 1500, 2, 1000, TKorektaWiersza::Dochod}, // equal caps: the income message
        {600, 10000, 700, 100, 2, 0, TKorektaWiersza::Brak},      // earlier rows past the cap
        {600, 1000, 400, 900, 9, 600, TKorektaWiersza::Dochod},   // beyond row 5 only the maximum counts
    };
    for (const auto& c : b) {
        ustaw(g->PITO_Limit6ProcDarowizn, c.L);
        ustaw(g->PITO_MaxKwOdliczeniaOdDochodu, c.M);
        ustaw(g->PITO_DarowiznaLimitowanaPozytekPubliczny, c.Wczesniej);
        const TWynikWiersza w = RegulaPozostalegoDochodu(g, c.Pozycja, Zl(*c.Wpis));
        ASSERT_TRUE(w.Wartosc);
        EXPECT_EQ(*w.Wartosc, Zl(c.Wynik)) << c.Wynik;
        EXPECT_EQ(w.Korekta, c.Korekta) << c.Wynik;
        // The flag tells whether an earlier row is filled at all, independent of whether the entry
        // was cut.
        EXPECT_EQ(w.SaWczesniejsze, c.Wczesniej.has_value());
    }
    EXPECT_FALSE(RegulaPozostalegoDochodu(g, 3, std::nullopt).Wartosc) << "an empty entry gives an empty row";

    // Part C: row 1 of position 1 and 2, then row 2 of position 1, against a tax of 1,000.
    a->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->SetValue(Zl(1000));
    C(a, 1)->PITO_UlgaZaWyszkolenieUczniow->SetValue(Zl(700));
    C(a, 1)->PITO_UlgaZaWyszkolenieUczniow->SetCalcLockByUser(true);
    // The arguments are row, then position. The 700 stored in this very box is not counted against
    // it, so 1,200 is cut to the full tax of 1,000.
    TWynikWiersza w = RegulaPozostalegoPodatku(a, 1, 1, Zl(1200));
    EXPECT_EQ(*w.Wartosc, Zl(1000));
    EXPECT_EQ(w.Korekta, TKorektaWiersza::Podatek);
    // Row 1 of position 2 comes after row 1 of position 1: 1,000 less 700 leaves 300. The reason
    // now names the reduced tax, because an earlier entry took part of it.
    w = RegulaPozostalegoPodatku(a, 1, 2, Zl(500));
    EXPECT_EQ(*w.Wartosc, Zl(300));
    EXPECT_EQ(w.Korekta, TKorektaWiersza::PodatekPomniejszony);
    C(a, 2)->PITO_UlgaZaWyszkolenieUczniow->SetValue(Zl(400));
    C(a, 2)->PITO_UlgaZaWyszkolenieUczniow->SetCalcLockByUser(true);
    // Both entries of row 1 precede row 2: 700 and 400 exceed the tax of 1,000, and the remainder
    // is 0 rather than negative.
    w = RegulaPozostalegoPodatku(a, 2, 1, Zl(50));
    EXPECT_EQ(*w.Wartosc, Zl(0)) << "nothing left";
    // Only the 700 of position 1 comes before this box, its own 400 does not count. 300 are left,
    // so 200 passes uncut.
    w = RegulaPozostalegoPodatku(a, 1, 2, Zl(200));
    EXPECT_EQ(*w.Wartosc, Zl(200));
    EXPECT_EQ(w.Korekta, TKorektaWiersza::Brak);
}

} // namespace pito_test

namespace pito_test {

// The annex number's own messages, and person data found in the last child section only.
TEST_F(PitO, NumberMessagesAndChildDataOfAPerson) {
    TPITSkala* r = Zeznanie(Zestaw(rroMalzonkowRazem), 37);
    TPITO* a = Dodaj(r);
    Sprawdz(r);
    EXPECT_EQ(a->NumerZalacznika(), 1);
    EXPECT_TRUE(Teksty(a->PITO_NrZalacznika).isEmpty());
    // Called directly because the check pass produced no message for a correct number. The
    // returned object belongs to the caller and is deleted below once its text is compared.
    TError* e = a->PITO_NrZalacznika->ValueNotEqualMessage();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetText(), "Zawartość pola jest niezgodna z obliczonym numerem.");
    delete e;

    // A ticked month of the spouse in child section 8.
    TPFLogiczne* kwiecien = a->PITO_DaneIdentyfikacyjneDziecka[7]
                                ->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdMal)
                                ->PITO_OdliczenieMiesiacami->GetMiesiac(4);
    EXPECT_FALSE(a->ZawieraDaneOsoby(kdMal));
    // The answer changes right after the tick without a recalculation, so the search has to read
    // the boxes as they stand.
    kwiecien->SetValue(true);
    EXPECT_TRUE(a->ZawieraDaneOsoby(kdMal));
    EXPECT_FALSE(a->ZawieraDaneOsoby(kdPod));
}

} // namespace pito_test

namespace pito_test {

// A linear-rate return: its business income caps part B, its tax part C; a removal renumbers its list.
TEST_F(PitO, LinearRateReturnCapsAndRenumbers) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPIT36L* l = Forma<TPIT36L>(z, "TPIT36L");
    ASSERT_NE(l, nullptr);
    TPITO* a = l->PIT36L_RycoO->AddPITO();
    TPITO* b = l->PIT36L_RycoO->AddPITO();
    l->Dochod->SetValue(Zl(12345.67));
    l->Podatek->SetValue(Zl(2345));
    Przelicz(z);
    EXPECT_EQ(a->NumerZalacznika(), 1);
    EXPECT_EQ(b->NumerZalacznika(), 2);
    // The income is taken over with its fraction, not rounded. The spouse's column stays empty on
    // this return.
    EXPECT_EQ(B(a, 1)->PITO_MaxKwOdliczeniaOdDochodu->GetValue(), Zl(12345.67));
    EXPECT_TRUE(B(a, 2)->PITO_MaxKwOdliczeniaOdDochodu->GetEmpty());
    EXPECT_EQ(a->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetValue(), Zl(2345));
    EXPECT_TRUE(b->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetEmpty());
    QString t;
    // Asked through the second annex: the phrase depends on the return and not on the annex's
    // number.
    OpisPodatkuZeznania(b, t);
    EXPECT_EQ(t, "podatku wykazanego w zeznaniu PIT-36L");
    ASSERT_TRUE(l->PIT36L_RycoO->RemoveItem(0));
    Przelicz(z);
    EXPECT_EQ(b->NumerZalacznika(), 1);
    // The maximum that was empty on this annex as no. 2 is filled once it has become no. 1.
    EXPECT_EQ(b->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->GetValue(), Zl(2345));
}

} // namespace pito_test

namespace pito_test {

// A share purchase typed on PIT/O no. 1 of a PIT-28 is marked once, on the first filled of its boxes,
// however many boxes ask.
TEST_F(PitO, SharePurchaseOnALumpSumReturnIsMarkedOnce) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* p28 = Forma<TPIT28>(z, "TPIT28");
    TPITO* c = p28->PIT28_RycoO->AddPITO();
    // The cast is needed because the part boxes of the row are declared in the row's own class and
    // not in the type through which part B exposes it.
    auto* pp1 = static_cast<Ex2022::PITOClasses::TPITO_WydatkiNaNabycieObjecieUdzialowAkcji*>(
                    B(c, 1)->PITO_WydatkiNaNabycieObjecieUdzialowAkcji)
                    ->PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji;
    // One asking box in each person's column, so the switch is questioned more than once in the
    // same check pass.
    TFormNode::CreateObj<TPytajacePole>(B(c, 1));
    TFormNode::CreateObj<TPytajacePole>(B(c, 2));
    pp1->SetValue(Zl(100));
    // The row and its first part are both filled, so two boxes could carry the message. It has to
    // appear once on the part and not at all on the row.
    B(c, 1)->PITO_WydatkiNaNabycieObjecieUdzialowAkcji->SetValue(Zl(100));
    Sprawdz(z);
    EXPECT_EQ(Teksty(pp1).filter(QStringLiteral("wraz z zeznaniem PIT-28")).size(), 1)
        << Teksty(pp1).join('|').toStdString();
    EXPECT_TRUE(Teksty(B(c, 1)->PITO_WydatkiNaNabycieObjecieUdzialowAkcji)
                    .filter(QStringLiteral("wraz z zeznaniem"))
                    .isEmpty());
}

} // namespace pito_test
