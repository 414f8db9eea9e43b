/*
 * Exercises the path from income to tax base on the scale return: past losses, contributions,
 * deductions, base changes from PIT/WZ, additions to tax, exempt revenue and the refund account's
 * currency. A typical test types amounts into source boxes, locks computed ones so they keep a
 * chosen value, calls Przelicz(R), then reads the limited boxes and the messages left on the entry
 * boxes. Small node classes supply the PIT-40A/PIT-11A form and the person data that the return
 * reads. They are registered before the fixture's form sets are created, because the sets build
 * their nodes from that registry.
 */
#include "calc/framework/box_sums.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitm.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_tax.h"
#include "kit/calc_test_kit.h"
#include "kit/scale_return_fixture.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace taxbase_test {

// Boxes of forms and sections built elsewhere, named as the return model reads them.
#define TB_BOX(Klasa)                                                                                        \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
TB_BOX(TZwrotSkladkaZdrowotna)
TB_BOX(TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37)
TB_BOX(TLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154)
TB_BOX(TPIT36PIT37_Nadplata)
#undef TB_BOX
class TSkresleniePIT40A : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TSkresleniePIT11A : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// The PIT-40A/PIT-11A information form with the boxes the return reads.
class TPIT40A11A : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // The title that is struck out is the one that does not apply: SkresleniePIT11A alone makes
    // the form a PIT-40A, SkresleniePIT40A alone a PIT-11A.
    TPFLogiczne* SkresleniePIT40A = nullptr;
    TPFLogiczne* SkresleniePIT11A = nullptr;
    TKwota2Nieujemna* ZwrotSkladkaZdrowotna = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        SkresleniePIT40A = CreateObj<TSkresleniePIT40A>(this);
        SkresleniePIT11A = CreateObj<TSkresleniePIT11A>(this);
        ZwrotSkladkaZdrowotna = CreateObj<TZwrotSkladkaZdrowotna>(this);
    }
};

// The split of the PIT-11 contributions between returns: counts the requests to recalculate it.
class TPodzialSkladekZUSRazemPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    int Zadania = 0;
    // Counts only requests to calculate, not the calls that clear the flag. The base still
    // receives both, so the box calculates as usual.
    void SetToCalculate(bool v) override {
        if (v) ++Zadania;
        TKwota2Nieujemna::SetToCalculate(v);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
            CreateObj<TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>(this);
    }
};

// The person aggregate with the contribution boxes of the PIT-11 data.
class TTestCalcPodatnik : public TFormNode, public ICalcPodatnik {
public:
    using TFormNode::TFormNode;
    // Podzial holds the contributions to deduct on the return and Zwolnione those on exempt
    // revenue; the tests fill them as if PIT-11 data had been entered.
    TPodzialSkladekZUSRazemPITWejsc* Podzial = nullptr;
    TKwota2Nieujemna* Zwolnione = nullptr;
    TFormNode* PITSkala() override { return nullptr; }
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override { return {}; }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Podzial = CreateObj<TPodzialSkladekZUSRazemPITWejsc>(this);
        Zwolnione = CreateObj<TLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154>(this);
    }
};
class TTestPodatnicy : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    // Indexed directly by TKogoDane. Only the kdPod and kdMal slots are filled, the remaining one
    // stays null.
    TTestCalcPodatnik* Osoby[3] = {};
    // Any other person gets null, which also keeps the index inside the array.
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod || k == kdMal ? Osoby[k] : nullptr; }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Osoby[kdPod] = CreateObj<TTestCalcPodatnik>(this);
        Osoby[kdMal] = CreateObj<TTestCalcPodatnik>(this);
    }
};

class TaxBase : public TZeznanieSkaliTest {
protected:
    static void SetUpTestSuite() {
        // The year's own registration comes first; the form and the aggregate node of these tests
        // are added after it, so that the sets created later contain them.
        RejestrujRokDlaSuity();
        RegisterFormClass<TPIT40A11A>(QStringLiteral("TPIT40A11A"));
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) -> TFormNode* {
            return TFormNode::CreateObj<TTestPodatnicy>(p);
        });
    }
    // Other suites of the binary keep the plain aggregate node: the kit's TearDownTestSuite gives it back.
    TTestCalcPodatnik* Podatnik(TZestawFormularzy* pZestaw, TKogoDane pKogo) {
        // Gives null when the set holds a different aggregate node, so callers assert the result
        // before using it.
        auto* p = dynamic_cast<TTestPodatnicy*>(pZestaw->Podatnicy);
        return p ? p->Osoby[pKogo] : nullptr;
    }
    TPIT40A11A* PIT40A11A(TZestawFormularzy* pZestaw, TKogoDane pKogo, bool pSkreslony40A, bool pSkreslony11A,
                          std::optional<double> pZwrot) {
        // Can be called repeatedly for one person, adding a further form each time. Without pZwrot
        // the refund box stays empty, which is not the same as 0.
        auto* f = Dodaj<TPIT40A11A>(pZestaw, QStringLiteral("TPIT40A11A"), pKogo);
        if (!f) return nullptr;
        f->SkresleniePIT40A->SetValue(pSkreslony40A);
        f->SkresleniePIT11A->SetValue(pSkreslony11A);
        if (pZwrot) f->ZwrotSkladkaZdrowotna->SetValue(Zl(*pZwrot));
        return f;
    }
    static QVariant Pozycja(TPFKwotowe* pPole, const QString& pOpis) {
        // Adds up the box's sum rows that carry this description. The result is an invalid
        // QVariant when there is no such row, which tells "no item" from an item of 0.
        return pPole->Sumator()->SumCalculatedByDescription(pOpis);
    }
    void PIT37() { R->PITSkala_CzymJestem->JestemPIT37->SetValue(true); }
    static QStringList Teksty(TFormNode* pNode) {
        QStringList l;
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            l << pNode->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // Looks for a fragment, so a test can name just the part of a message that identifies it.
    static bool Zawiera(TFormNode* pNode, const QString& pCzesc) {
        for (const QString& t : Teksty(pNode))
            if (t.contains(pCzesc)) return true;
        return false;
    }
    TKwota2Nieujemna* RazemDochod() {
        return R->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod;
    }
    TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* Podstawa() {
        return R->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->DochodyOsoby(kdPod);
    }
    TPIT36_StratyZLatUbieglych* Straty() {
        return R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36_StratyZLatUbieglych;
    }
    // The PIT/D amount of the housing deduction from income, before its cap.
    static TKwota2Nieujemna* Mieszkaniowe(TOdliczeniaOdDochoduOsoby* o) {
        // Children are taken by position: 0 is the entered amount, 1 the part left for following
        // years. A child created ahead of them would shift both helpers to the wrong box.
        return dynamic_cast<TKwota2Nieujemna*>(o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu->GetChilds(0));
    }
    static TKwota2Nieujemna* NaLataNastepne(TOdliczeniaOdDochoduOsoby* o) {
        return dynamic_cast<TKwota2Nieujemna*>(o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu->GetChilds(1));
    }
};

TEST_F(TaxBase, DgLossChainTakesPitWzAmountsIntoLossOrBase) {
    auto* dg = R->DochodyDG->DochodyOsoby(kdPod)->PIT36_StrataDG;
    auto* wz = dynamic_cast<TPITWZ*>(R->RycoWZ->RycoWZOsoby(kdPod)->AddPITWZ());
    ASSERT_NE(wz, nullptr);
    // List B adds to the loss and list C takes from it. 1000 + 300 - 500 leaves 800 to deduct and
    // nothing to add to the base. With 1000 - 1500 the loss is used up and the remaining 500 is
    // added to the base. Without a loss, the 700 goes straight to the part that increases the
    // base. std::nullopt means that the box must be empty, not 0.
    struct {
        double strata, zwieksz, zmniejsz;
        std::optional<double> doOdliczenia, doliczenie, czescZwieksz;
    } przypadki[] = {
        {1000, 300, 500, 800, 0, std::nullopt},
        {1000, 0, 1500, 0, 500, std::nullopt},
        {0, 0, 700, std::nullopt, std::nullopt, 700}, // no loss: the base changes instead
    };
    for (const auto& p : przypadki) {
        dg->SetValue(Zl(p.strata));
        dg->SetCalcLockByUser(true); // typed over the computed amount
        // Unpaid claims (list B) increase the loss, unpaid obligations (list C) decrease it.
        wz->Wiersz(0, 0)->WartoscNaZezn->SetValue(Zl(p.zwieksz));
        wz->Wiersz(1, 0)->WartoscNaZezn->SetValue(Zl(p.zmniejsz));
        Przelicz(R);
        auto* g = Podstawa();
        // Keeps an empty box apart from a zero one, which reading the value alone would not do.
        auto wartosc = [](TPFKwotowe* b) -> std::optional<double> {
            if (b->GetEmpty()) return std::nullopt;
            return b->GetValue().ToDouble();
        };
        EXPECT_EQ(wartosc(g->StrataPoZmniejszDoOdliczWKolejnLat[0]), p.doOdliczenia) << p.strata;
        EXPECT_EQ(wartosc(g->KwDoliczenDoPodstOblPodat[0]), p.doliczenie) << p.strata;
        EXPECT_EQ(wartosc(g->ZwiekszPodst[0]), p.czescZwieksz) << p.strata;
    }
}

// An empty-aware sum adds the boxes as variants: a disabled part adds nothing, also when the user's sum rows
// keep it from reading empty.
TEST_F(TaxBase, ADisabledPartWithTheUsersSumRowsAddsNothingToTheLostRights) {
    auto* g = Podstawa();
    g->PIT36_pp1UtrataPrawDoOdliczen->SetValue(Zl(100));
    // The row gives the second part 50 of its own, so it does not read as empty. It is disabled
    // afterwards, and the total must come to 100, not 150.
    g->PIT36_pp2UtrataPrawDoOdliczen->Sumator()->AddItem(QStringLiteral("50"), QStringLiteral("wiersz"), 0,
                                                         false);
    g->PIT36_pp2UtrataPrawDoOdliczen->SetEnabled(false);
    Przelicz(R);
    // Confirms that the recalculation has not enabled the part again; otherwise the sum below
    // would prove nothing.
    ASSERT_FALSE(g->PIT36_pp2UtrataPrawDoOdliczen->GetEnabled());
    EXPECT_EQ(g->PIT36_UtrataPrawDoOdliczen->GetValue(), Zl(100));
}

TEST_F(TaxBase, BaseChainWithoutPitWzAndCutPastYearsAmount) {
    auto* o = R->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod);
    // The chain runs 10000 - 1000 for housing = 9000. There is no PIT/WZ, so the increase stays
    // empty and 9000 passes on unchanged. The 12000 from past years is cut to those 9000, which
    // leaves a base of 0, and the message appears on the box where 12000 was entered.
    o->PIT36PIT37_DochodPoOdliczeniach->SetValue(Zl(10000));
    o->PIT36PIT37_DochodPoOdliczeniach->SetCalcLockByUser(true); // typed over the computed amount
    Mieszkaniowe(o)->SetValue(Zl(1000));
    auto* g = Podstawa();
    g->PIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat->SetValue(Zl(12000));
    Przelicz(R);
    EXPECT_EQ(g->PIT36_PodstawObliczPodatkCzescZwZm->GetValue(), Zl(9000));
    EXPECT_TRUE(g->PIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7->GetEmpty());
    EXPECT_EQ(g->PIT36_PodstOblPodatPoZwiekszZmniejsz->GetValue(), Zl(9000));
    EXPECT_EQ(g->PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat->GetValue(), Zl(9000));
    EXPECT_EQ(g->PIT36_PodstOblPodatPoOdlicz->GetValue(), Currency());
    EXPECT_TRUE(Zawiera(g->PIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat, QStringLiteral("skorygowano")))
        << Teksty(g->PIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat).join(u'|').toStdString();
}

TEST_F(TaxBase, PastYearsLossesLimitedToSourceAndToIncome) {
    auto* dochodDG = R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG;
    dochodDG->SetValue(Zl(3000));
    dochodDG->SetCalcLockByUser(true); // typed over the computed amount
    TPIT36_StratyZLatUbieglych* s = Straty();
    // Two limits apply in turn. The 5000 is first cut to the 3000 earned from this source, then
    // the total of losses to the 2000 of income overall. The message on the entry names the first
    // limit, 3 000,00, not the final 2000.
    s->Wpisana(tsDG)->SetValue(Zl(5000));
    RazemDochod()->SetValue(Zl(2000));
    RazemDochod()->SetCalcLockByUser(true); // typed over the computed amount
    Przelicz(R);
    EXPECT_EQ(s->Ograniczona(tsDG)->GetValue(), Zl(3000));
    EXPECT_EQ(s->PIT36_StratyZLatUbieglychOgol->GetValue(), Zl(3000));
    EXPECT_EQ(s->GetValue(), Zl(2000));
    EXPECT_NE(s->FWystapieniaKorekt & 0x0002, 0);
    EXPECT_TRUE(Zawiera(s->Wpisana(tsDG), QStringLiteral("(tj. 3 000,00) skorygowano do wysokości dochodu")))
        << Teksty(s->Wpisana(tsDG)).join(u'|').toStdString();

    // 1000 is below both limits. The correction bit has to be cleared by the next calculation, or
    // the return would go on reporting a cut that no longer happens.
    s->Wpisana(tsDG)->SetValue(Zl(1000));
    Przelicz(R);
    EXPECT_EQ(s->GetValue(), Zl(1000));
    EXPECT_EQ(s->FWystapieniaKorekt & 0x0002, 0);
}

// Each limited loss reads the income box of its own source in the income rows.
TEST_F(TaxBase, PastYearsLossOfEachSourceCutToThatSourcesIncome) {
    struct {
        int zrodlo;
        TPFKwotowe* dochod;
    } przypadki[] = {
        {tsSP, R->DochodyStosunekPracy->DochodyOsoby(kdPod)->PIT36PIT37_DochodSP},
        {tsDSPR, R->DochodyDSPR->DochodyOsoby(kdPod)->PIT36_DochodDSPR},
        {tsDzialOsob, R->DochodyDzialOsob->DochodyOsoby(kdPod)->PIT36PIT37_DochodDzialOsob},
        {tsNajem, R->DochodyNajem->DochodyOsoby(kdPod)->PIT36_DochodNajem},
        {tsPrawa, R->DochodyPrawa->DochodyOsoby(kdPod)->PIT36PIT37_DochodPrawa},
        {tsInneZrodla, R->DochodyInneZrodla->DochodyOsoby(kdPod)
                           ->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla},
    };
    TPIT36_StratyZLatUbieglych* s = Straty();
    // Total income is set far above the losses, so only the limit of the single source can cut the
    // 900 to 700.
    RazemDochod()->SetValue(Zl(100000));
    RazemDochod()->SetCalcLockByUser(true); // typed over the computed amount
    for (const auto& p : przypadki) {
        p.dochod->SetValue(Zl(700));
        p.dochod->SetCalcLockByUser(true); // typed over the computed amount
        s->Wpisana(p.zrodlo)->SetValue(Zl(900));
        Przelicz(R);
        EXPECT_EQ(s->Ograniczona(p.zrodlo)->GetValue(), Zl(700)) << p.zrodlo;
        // Emptied so that the next round has one loss only; otherwise the earlier losses would
        // stay in the total.
        s->Wpisana(p.zrodlo)->SetEmpty(true);
    }
}

// A full PIT-36 lets business losses consume exempt business income too; PIT-36S does not.
TEST_F(TaxBase, BusinessLossCapTakesExemptIncomeOnlyOnFullPit36) {
    auto* dg = R->DochodyDG->DochodyOsoby(kdPod);
    TPIT36_StratyZLatUbieglych* s = Straty();
    RazemDochod()->SetValue(Zl(100000));
    RazemDochod()->SetCalcLockByUser(true); // typed over the computed amount
    // The casts give the braced list a single element type, as the two boxes are reached through
    // their common base.
    for (TPFKwotowe* b :
         {static_cast<TPFKwotowe*>(dg->PIT36_DochodDG), static_cast<TPFKwotowe*>(dg->PIT36_DochodDGZwol)})
        b->SetCalcLockByUser(true);
    dg->PIT36_DochodDG->SetValue(Zl(2000));
    dg->PIT36_DochodDGZwol->SetValue(Zl(500));
    // A full PIT-36 has a limit of 2000 + 500 = 2500, PIT-36S only 2000. An entry of exactly 2500
    // is not cut and brings no message, so the limit itself is still allowed. An entered 0 is
    // likewise left alone.
    struct {
        bool s;
        double wpis, wynik;
        bool ciecie;
    } przypadki[] = {{false, 3000, 2500, true},
                     {true, 3000, 2000, true},
                     {false, 2500, 2500, false},
                     {false, 0, 0, false}};
    for (const auto& p : przypadki) {
        R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(p.s);
        s->Wpisana(tsDG)->SetValue(Zl(p.wpis));
        Przelicz(R);
        EXPECT_EQ(s->Ograniczona(tsDG)->GetValue(), Zl(p.wynik)) << p.s << " " << p.wpis;
        EXPECT_EQ((s->FWystapieniaKorekt & 0x0002) != 0, p.ciecie) << p.s << " " << p.wpis;
        // The message must quote the limit that was applied. The amount goes through the formatter
        // for user messages, so its spacing and decimal comma match the text on the box.
        const QString tekst =
            QStringLiteral("z pozarolniczej działalności gospodarczej skorygowano do wysokości "
                           "dochodu z tego źródła (tj. do kwoty ") +
            FormatUserMsgText(QStringLiteral("%m"), {TbKw(Zl(p.wynik))}) + QStringLiteral(").");
        EXPECT_EQ(Zawiera(s->Wpisana(tsDG), tekst), p.ciecie)
            << Teksty(s->Wpisana(tsDG)).join(u'|').toStdString();
    }
    s->Wpisana(tsDG)->SetEmpty(true);
    Przelicz(R);
    // With the entry removed, the limited box has to be empty, whereas the entered 0 in the last
    // case gave 0.
    EXPECT_TRUE(s->Ograniczona(tsDG)->GetEmpty());
    EXPECT_EQ(s->FWystapieniaKorekt & 0x0002, 0);
}

TEST_F(TaxBase, LossSourcesOfBothPersonsJoinedIntoOneText) {
    auto* para = R->PIT36_StratyZLatUbieglychOpis->PIT36_StratyZLatUbieglychOpisMalzonkow;
    auto* t1 = para->GetStratyOpis(kdPod)->PIT36_ppStratyZLatUbieglychOpis;
    auto* t2 = para->GetStratyOpis(kdMal)->PIT36_ppStratyZLatUbieglychOpis;
    EXPECT_EQ(t1->GetCaption(), QStringLiteral("Straty z lat ubiegłych podatnika (wymienić źródła):"));
    EXPECT_EQ(t2->GetCaption(), QStringLiteral("Straty z lat ubiegłych małżonka (wymienić źródła):"));
    // Both accessors must lead to the same node, so a text set through one is seen through the
    // other.
    EXPECT_EQ(para->StratyOpisOsoby(kdMal), para->GetStratyOpis(kdMal));
    t1->SetValue(QStringLiteral("  Najem 2020 "));
    t2->SetValue(QStringLiteral(" Działalność 2021"));
    Przelicz(R);
    // Each text is trimmed and the two are joined with a comma. The second then stands
    // mid-sentence, so its first letter is lowered: " Działalność 2021" becomes "działalność
    // 2021".
    EXPECT_EQ(R->PIT36_StratyZLatUbieglychOpis->GetValue(), QStringLiteral("Najem 2020, działalność 2021"));
    t1->SetEmpty(true);
    Przelicz(R);
    // Standing alone, the spouse's text opens the sentence and keeps its capital, with no comma
    // left in front.
    EXPECT_EQ(R->PIT36_StratyZLatUbieglychOpis->GetValue(), QStringLiteral("Działalność 2021"));
    t2->SetEmpty(true);
    Przelicz(R);
    EXPECT_TRUE(R->PIT36_StratyZLatUbieglychOpis->GetEmpty());
}

TEST_F(TaxBase, DeceasedEntrepreneursLossCutToBusinessIncomeAfterLossesOnPit36S) {
    R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    auto* dg = R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG;
    dg->SetValue(Zl(5000));
    dg->SetCalcLockByUser(true); // typed over the computed amount
    Straty()->Wpisana(tsDG)->SetValue(Zl(1000));
    auto* box =
        R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36_StratNieodliczPrzezZmarlPrzeds;
    // The entry box is taken as the first child, and the caption check below confirms that it is
    // the right one.
    auto* wpis = dynamic_cast<TKwota2Nieujemna*>(box->GetChilds(0));
    ASSERT_NE(wpis, nullptr);
    EXPECT_EQ(wpis->GetCaption(), QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    // The limit is business income less the past losses already deducted: 5000 - 1000 = 4000. So
    // 6000 is cut to 4000 with a message, while the 3000 entered next passes whole.
    wpis->SetValue(Zl(6000));
    Przelicz(R);
    EXPECT_EQ(box->GetValue(), Zl(4000));
    EXPECT_TRUE(Zawiera(wpis, QStringLiteral("Kwotę strat nieodliczonych przez zmarłego przedsiębiorcę")))
        << Teksty(wpis).join(u'|').toStdString();
    wpis->SetValue(Zl(3000));
    Przelicz(R);
    EXPECT_EQ(box->GetValue(), Zl(3000));
    wpis->SetEmpty(true);
    Przelicz(R);
    // No entry gives an empty box, not a limit shown as an amount.
    EXPECT_TRUE(box->GetEmpty());
}

TEST_F(TaxBase, MinorsIncomeAndChildLossLimitFromFirstPitM) {
    auto* m = dynamic_cast<TPITM*>(R->RycoM->RycoMOsoby(kdPod)->AddPITM());
    ASSERT_NE(m, nullptr);
    // Rent taxed by one parent counts in full and rent shared by both parents by half: 1000 + 3001
    // / 2 = 2500.50. The odd amount shows that the half keeps its 50 grosze.
    m->PITM_PrzychNajem->SetValue(Zl(1000));
    m->PITM_KosztyNajem->SetValue(Zl(0));
    m->PITM_PrzychNajemPrawObojRodz->SetValue(Zl(3001));
    m->PITM_KosztyNajemPrawObojRodz->SetValue(Zl(0));
    R->RycoM->RycoMOsoby(kdPod)->AddPITM(); // refused: one PIT/M per person
    TPIT36_StratyZLatUbieglych* s = Straty();
    s->Wpisana(tsDzieciNajem)->SetValue(Zl(3000));
    Przelicz(R);
    auto* dzieci = R->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(kdPod)->PIT36_DochodMaloletnichDzieci;
    EXPECT_EQ(R->RycoM->RycoMOsoby(kdPod)->Count(), 1);
    EXPECT_EQ(dzieci->GetValue(), Zl(2500.50));
    // The child's rental loss is limited by the minors' income from the PIT/M, so 3000 falls to
    // 2500.50. This source sets its own correction bit, apart from the one for business losses.
    EXPECT_EQ(s->Ograniczona(tsDzieciNajem)->GetValue(), Zl(2500.50));
    EXPECT_NE(s->FWystapieniaKorekt & 0x0100, 0);
    EXPECT_TRUE(Zawiera(s->Wpisana(tsDzieciNajem), QStringLiteral("2 500,50")));
}

TEST_F(TaxBase, ContributionsCutToIncomeOnPit37) {
    PIT37();
    auto* zus = R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_SkladkaZUS;
    zus->PIT36PIT37_ppSkladkaZUS->SetValue(Zl(5000));
    RazemDochod()->SetValue(Zl(4000));
    RazemDochod()->SetCalcLockByUser(true); // typed over the computed amount
    Przelicz(R);
    // On PIT-37 the contributions are limited by total income, so 5000 becomes 4000 and the
    // message stays on the entry.
    EXPECT_EQ(zus->GetValue(), Zl(4000));
    EXPECT_TRUE(Zawiera(zus->PIT36PIT37_ppSkladkaZUS, QStringLiteral("Skorygowano kwotę składki")));
    RazemDochod()->SetEmpty(true);
    Przelicz(R);
    // Empty income acts as a limit of 0. The result has to be a real zero, not an empty box,
    // because a contribution is still entered.
    EXPECT_EQ(zus->GetValue(), Currency());
    EXPECT_FALSE(zus->GetEmpty());
}

TEST_F(TaxBase, ContributionsLimitNegativeOnPit36GivesZero) {
    auto* strat = R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod);
    strat->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS->SetValue(Zl(5000));
    R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG->SetValue(Zl(10000));
    R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG->SetCalcLockByUser(
        true); // typed over the computed amount
    // The loss of 4500 fits the business income of 10000 but exceeds the total income of 4000.
    // Nothing is left for the 5000 of contributions, and the limit must stop at 0 instead of
    // giving a negative deduction.
    strat->PIT36_StratyZLatUbieglych->Wpisana(tsDG)->SetValue(Zl(4500));
    RazemDochod()->SetValue(Zl(4000));
    RazemDochod()->SetCalcLockByUser(true); // typed over the computed amount
    Przelicz(R);
    EXPECT_EQ(strat->PIT36_StratyZLatUbieglych->GetValue(), Zl(4000));
    EXPECT_EQ(strat->PIT36PIT37_SkladkaZUS->GetValue(), Currency());
}

TEST_F(TaxBase, ReductionAndExemptIncomeLimits) {
    auto* o = R->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod);
    o->PIT36PIT37_DochodPoOdliczeniach->SetValue(Zl(4000));
    o->PIT36PIT37_DochodPoOdliczeniach->SetCalcLockByUser(true); // typed over the computed amount
    // Exempt income cannot exceed the income left after deductions, so 5000 is cut to 4000 and the
    // message states that amount.
    o->PIT36_DochodZwolnionyOdPodatku->SetValue(Zl(5000));
    Przelicz(R);
    EXPECT_EQ(o->PIT36_ppDochodZwolnionyOdPodatku->GetValue(), Zl(4000));
    EXPECT_TRUE(Zawiera(o->PIT36_DochodZwolnionyOdPodatku, QStringLiteral("do kwoty 4 000,00 zł")));
    EXPECT_TRUE(o->PIT36_ppDodatkowaObnizkaDochod->GetEmpty()); // reduction empty: limit untouched

    // Deductions of 12000 against 10000 leave no room, so the reduction of 100 becomes 0 and its
    // box asks for a lower entry. The exempt income is still filled in, and its box now also
    // reports that both were entered together.
    auto* czesc = R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36_DochodPoOdliczenCzesc;
    czesc->SetValue(Zl(10000));
    o->PIT36PIT37_OdliczeniaOdDochodu->SetValue(Zl(12000));
    o->PIT36_DodatkowaObnizkaDochod->SetValue(Zl(100));
    Przelicz(R);
    EXPECT_EQ(o->PIT36_ppDodatkowaObnizkaDochod->GetValue(), Currency());
    EXPECT_TRUE(Zawiera(o->PIT36_DodatkowaObnizkaDochod, QStringLiteral("Należy pomniejszyć obniżkę")));
    EXPECT_TRUE(Zawiera(o->PIT36_DochodZwolnionyOdPodatku, QStringLiteral("Jednocześnie wpisano")));
}

// Other forms look these boxes up by class name: each must be a class of that exact name.
TEST_F(TaxBase, LossAndReliefBoxesCarryTheirOwnClassNames) {
    TPIT36_StratyZLatUbieglych* s = Straty();
    // The names follow the order of the ts indexes. The array is sized by tsIlosc, so a new source
    // without a name here leaves a null entry, which reads as an empty text and fails the
    // comparison below.
    const char* const zrodla[tsIlosc] = {"SP",
                                         "DG",
                                         "DSPR",
                                         "DzialOsob",
                                         "Najem",
                                         "PrawaAutorskie",
                                         "InneZrodla",
                                         "DzialNierejestrArt20Ust1ba",
                                         "DzieciNajem",
                                         "DzieciPrawa",
                                         "DzieciInneZrodla",
                                         "SprzPrzetProdRoslZwierz"};
    for (int i = 0; i < tsIlosc; ++i) {
        const QString z = QString::fromLatin1(zrodla[i]);
        // Two boxes exist for each source: the limited one under the plain name and the entry
        // under the name with "pp".
        EXPECT_EQ(s->Ograniczona(i)->ClassName(), QStringLiteral("TPIT36_StratyZLatUbieglych") + z);
        EXPECT_EQ(s->Wpisana(i)->ClassName(), QStringLiteral("TPIT36_ppStratyZLatUbieglych") + z);
    }
    auto* a = R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
    EXPECT_EQ(a->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148->ClassName(),
              QStringLiteral("TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPrac"));
    EXPECT_EQ(a->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt153->ClassName(),
              QStringLiteral("TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8"));
    EXPECT_EQ(a->PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn->Pkt154->ClassName(),
              QStringLiteral("TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzyn"));
    // Business revenue has no part for point 148, so this pointer is null, unlike in the
    // employment group above, and code that goes through the groups has to check it.
    EXPECT_EQ(a->PIT36_PrzychZwolnOdPodatZPDG->Pkt148, nullptr);
    EXPECT_EQ(a->PIT36_PrzychZwolnOdPodatZPDG->Pkt152->ClassName(),
              QStringLiteral("TPIT36_ppPkt152PrzychZwolnOdPodatZPDG"));
}

TEST_F(TaxBase, ExemptRevenueYoungLimitGoesToFirstFilledPart) {
    PIT37();
    auto* a = R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
    // 85528 is exactly the limit, and the 0.01 in the second part takes the sum one grosz over it.
    // The sum is reported once, on the first filled part; the second must carry no message of its
    // own.
    a->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148->SetValue(Zl(85528));
    a->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt148->SetValue(Zl(0.01));
    Przelicz(R);
    EXPECT_TRUE(Zawiera(a->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148,
                        QStringLiteral("przekracza limit 85 528,00 zł")))
        << Teksty(a->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148).join(u'|').toStdString();
    EXPECT_EQ(a->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt148->ErrorCount(), 0);

    // Both parts are emptied so that only the training amount is left, and 90000 exceeds the limit
    // by itself.
    a->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8->Pkt148->SetEmpty(true);
    a->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148->SetEmpty(true);
    a->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn->SetValue(Zl(90000));
    a->PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148->SetValue(true);
    Przelicz(R);
    // one relief flag: the combined block does not run; the young block reports on the training amount
    EXPECT_TRUE(Zawiera(a->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, QStringLiteral("poz. ")));
    EXPECT_FALSE(
        Zawiera(a->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, QStringLiteral("Suma kwot z poz. %s, %s")));
}

TEST_F(TaxBase, YearOfExemptionAcceptsOnly2017To2021) {
    R->GlobalSettings()->SetCheckAllErrors(true);
    auto* a = R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
    a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
    Przelicz(R);
    // The relief is ticked but no year is given, so the message sits on the year box and points to
    // the taxpayer's square.
    EXPECT_TRUE(Zawiera(a->PIT36_RokZwolnieniaArt44Ust7a, QStringLiteral("kwadrat dotyczący podatnika.")));
    // Takes the years on both sides of each end of the range: 2017 and 2021 are still accepted,
    // 2016 and 2022 are the nearest ones refused.
    for (int rok : {2016, 2017, 2021, 2022}) {
        a->PIT36_RokZwolnieniaArt44Ust7a->SetValue(rok);
        Przelicz(R);
        EXPECT_EQ(Zawiera(a->PIT36_RokZwolnieniaArt44Ust7a, QStringLiteral("przez 5 lat")),
                  rok == 2016 || rok == 2022)
            << rok;
    }
}

TEST_F(TaxBase, TaxAdditionAmountAndTitleCheckedTogether) {
    R->GlobalSettings()->SetCheckAllErrors(true);
    auto* o = R->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod);
    // Only the title is given. The message belongs on the amount box, since that is the one still
    // to be filled.
    o->PIT36PIT37_ppTytulDoliczeniaDoPodatku->SetValue(QStringLiteral("Ulga"));
    Przelicz(R);
    EXPECT_TRUE(
        Zawiera(o->PIT36PIT37_ppDoliczeniaDoPodatku, QStringLiteral("Dla podatnika nie podano kwoty")));
}

TEST_F(TaxBase, TaxAdditionItemsFromPit40AAndPit11A) {
    // A form counts only when exactly one of its titles is struck out. The two ambiguous forms
    // carry 1000 each, so counting either by mistake would push the total well past the expected
    // 500.
    PIT40A11A(Z, kdPod, false, true, 300);   // PIT-40A
    PIT40A11A(Z, kdPod, true, false, 200);   // PIT-11A
    PIT40A11A(Z, kdPod, true, true, 1000);   // both struck out: neither
    PIT40A11A(Z, kdPod, false, false, 1000); // neither struck out: neither
    Przelicz(R);
    auto* dol =
        R->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)->PIT36PIT37_ppDoliczeniaDoPodatku;
    // The two kinds of form stay separate rows under their own descriptions, 300 and 200, and the
    // box shows their sum.
    EXPECT_EQ(Pozycja(dol, QStringLiteral("Dane z PIT-40A")).value<Currency>(), Zl(300));
    EXPECT_EQ(Pozycja(dol, QStringLiteral("Dane z PIT-11A")).value<Currency>(), Zl(200));
    EXPECT_EQ(dol->GetValue(), Zl(500));
    // the spouse's column of a return of one person gets no items
    auto* mal =
        R->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdMal)->PIT36PIT37_ppDoliczeniaDoPodatku;
    EXPECT_EQ(mal->Sumator()->GetCount(), 0);
    EXPECT_TRUE(mal->GetEmpty());
}

TEST_F(TaxBase, TaxAdditionItemsUnderJointSettlementComeFromEachPersonsForms) {
    // The fixture's own set covers one person, so this test builds a joint one, calculates it
    // through its own settings and frees it at the end.
    TZestawFormularzy* z = TZestawFormularzy::Create(rroMalzonkowRazem);
    auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    ASSERT_NE(r, nullptr);
    PIT40A11A(z, kdPod, false, true, 300);
    PIT40A11A(z, kdMal, true, false, 40);
    z->GlobalSettings()->PerformCalculations();
    auto* pod =
        r->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)->PIT36PIT37_ppDoliczeniaDoPodatku;
    auto* mal =
        r->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdMal)->PIT36PIT37_ppDoliczeniaDoPodatku;
    EXPECT_EQ(pod->GetValue(), Zl(300));
    // An invalid result means that the row does not exist. The spouse's PIT-11A must not appear in
    // the taxpayer's column even as 0, nor the PIT-40A in the spouse's.
    EXPECT_FALSE(Pozycja(pod, QStringLiteral("Dane z PIT-11A")).isValid());
    EXPECT_EQ(Pozycja(mal, QStringLiteral("Dane z PIT-11A")).value<Currency>(), Zl(40));
    EXPECT_FALSE(Pozycja(mal, QStringLiteral("Dane z PIT-40A")).isValid());
    z->Free();
}

TEST_F(TaxBase, ContributionsFromPit11WithUserPartReportedBackOnce) {
    PIT37();
    TTestCalcPodatnik* p = Podatnik(Z, kdPod);
    ASSERT_NE(p, nullptr);
    // The split gives the part of the PIT-11 contributions meant for this return, which must
    // arrive as a row described "Dane z PIT-11".
    p->Podzial->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetValue(Zl(3000));
    auto* zus = R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_SkladkaZUS;
    auto* wpisana = zus->PIT36PIT37_ppSkladkaZUS;
    RazemDochod()->SetValue(Zl(10000));
    RazemDochod()->SetCalcLockByUser(true); // typed over the computed amount
    Przelicz(R);
    EXPECT_EQ(Pozycja(wpisana, QStringLiteral("Dane z PIT-11")).value<Currency>(), Zl(3000));
    EXPECT_EQ(wpisana->GetValue(), Zl(3000));

    wpisana->SumatorAdd(QVariant::fromValue(Zl(500)), QString(), false); // the user's own item
    // The counter is compared with its value at this point, because the earlier calculations may
    // already have made requests.
    const int przed = p->Podzial->Zadania;
    Przelicz(R);
    EXPECT_EQ(wpisana->GetValue(), Zl(3500));
    EXPECT_EQ(zus->GetValue(), Zl(3500));
    // The row without a description is the user's part. Its change from nothing to 500 is what
    // makes the box ask the split to recalculate, and that happens once.
    EXPECT_EQ(wpisana->SumWithoutDescription.value<Currency>(), Zl(500));
    EXPECT_EQ(p->Podzial->Zadania, przed + 1);
    Przelicz(R); // the user part did not change: nothing asked
    EXPECT_EQ(p->Podzial->Zadania, przed + 1);

    // the PIT-11 amount changes: the item follows, the user part stays
    p->Podzial->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetValue(Zl(1000));
    Przelicz(R);
    EXPECT_EQ(wpisana->GetValue(), Zl(1500));
    EXPECT_EQ(p->Podzial->Zadania, przed + 1);
}

TEST_F(TaxBase, ExemptRevenueContributionsFromPit11AndTheirCheck) {
    PIT37();
    R->GlobalSettings()->SetCheckAllErrors(true);
    TTestCalcPodatnik* p = Podatnik(Z, kdPod);
    ASSERT_NE(p, nullptr);
    p->Zwolnione->SetValue(Zl(800));
    auto* grupa = R->DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow
                      ->DodatkowyZwrotZTytuluUlgiNaDzieciOsoby(kdPod)
                      ->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
    TPFKwotowe* zw = grupa->PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154;
    ASSERT_NE(zw, nullptr);
    const int przed = p->Podzial->Zadania;
    Przelicz(R);
    EXPECT_EQ(zw->GetValue(), Zl(800));
    EXPECT_EQ(Pozycja(zw, QStringLiteral("Dane z PIT-11")).value<Currency>(), Zl(800));
    EXPECT_EQ(p->Podzial->Zadania, przed + 1); // the first calculation finds a value without a user part
    // Contributions on exempt revenue make no sense without the revenue itself, so the box
    // complains while the exempt revenue section is blank.
    EXPECT_TRUE(Zawiera(zw, QStringLiteral("a nie wypełniono części")));

    auto* a = R->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod);
    // One filled amount in that section is enough to remove the message. The user's part has not
    // changed, so the request count stays where it was.
    a->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn->SetValue(Zl(100));
    Przelicz(R);
    EXPECT_FALSE(Zawiera(zw, QStringLiteral("a nie wypełniono części")));
    EXPECT_EQ(p->Podzial->Zadania, przed + 1);
}

TEST(TaxBaseCurrency, CodesOfTheCurrencyDictionary) {
    EXPECT_TRUE(Ex2022::UPITClasses::IsKodWaluty(QStringLiteral("EUR")));
    // Letter case does not matter, so a lower-case code is found as well; an unknown or empty code
    // is refused.
    EXPECT_TRUE(Ex2022::UPITClasses::IsKodWaluty(QStringLiteral("pln")));
    EXPECT_TRUE(Ex2022::UPITClasses::IsKodWaluty(QStringLiteral("XDR")));
    EXPECT_FALSE(Ex2022::UPITClasses::IsKodWaluty(QStringLiteral("XYZ")));
    EXPECT_FALSE(Ex2022::UPITClasses::IsKodWaluty(QString()));
}

// Refund due, an account given: the currency must be a known code; nothing without a refund or currency.
TEST_F(TaxBase, AccountCurrencyCheckedOnTheReturn) {
    // The return's own total refund box, typed over, stands for a refund due.
    auto* nadplata = R->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu;
    // The lock keeps the typed refund through Przelicz, so each case sees exactly the refund it
    // sets.
    nadplata->SetCalcLockByUser(true);
    auto* iban = R->PIT36PIT37_PelnyNumerRach->PIT36PIT37_NumerIBAN;
    auto* waluta = R->PIT36PIT37_WalutaProwadzonRachun;
    const QString blad = QStringLiteral("Podano błędną walutę");
    // The message needs a refund above zero, an account number and a code that is filled in but
    // unknown. The first case meets these conditions, and each later one changes a single value,
    // so a failure points to the condition that was missed.
    struct {
        std::optional<double> zwrot;
        bool rachunek;
        QString kod;
        bool komunikat;
    } przypadki[] = {
        {100, true, QStringLiteral("XYZ"), true},
        {100, true, QStringLiteral("eur"), false},
        {std::nullopt, true, QStringLiteral("XYZ"), false}, // no refund due
        {0, true, QStringLiteral("XYZ"), false},
        {100, false, QStringLiteral("XYZ"), false}, // no account box filled
        {100, true, QString(), false},              // empty currency: not this box's message
    };
    for (const auto& p : przypadki) {
        // The cases share one return, so each round sets or empties all three boxes; a value left
        // from the round before would change the result.
        if (p.zwrot)
            nadplata->SetValue(Zl(*p.zwrot));
        else
            nadplata->SetEmpty(true);
        if (p.rachunek)
            iban->SetValue(QStringLiteral("DE89370400440532013000"));
        else
            iban->SetEmpty(true);
        if (p.kod.isEmpty())
            waluta->SetEmpty(true);
        else
            waluta->SetValue(p.kod);
        Przelicz(R);
        // A case without a refund is printed as -1, which keeps it apart from the case with a
        // refund of 0.
        EXPECT_EQ(Zawiera(waluta, blad), p.komunikat) << p.kod.toStdString() << " " << p.zwrot.value_or(-1);
    }
}

} // namespace taxbase_test
