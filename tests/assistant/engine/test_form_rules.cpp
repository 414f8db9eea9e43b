/*
 * Checks the rules that add and remove forms when the assistant's root is updated, and the form
 * control that answers questions about them. A TRun binds a fresh set to a root; the tests add
 * forms through its holder tree, fill a few boxes, call Update and look at which holders exist
 * afterwards. The form control reads the same tree, and its removal calls change both the tree and
 * the set.
 */
#include "assistant/engine/form_control.h"
#include "assistant/engine/split_node.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitop.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "engine_fixture.h"
#include "transfer/year/person_view.h"

namespace test_form_rules {
// One settlement with its root. Set must be declared first because the constructor body binds it
// to the root, and the destructor unbinds it while Ref still keeps the root alive.
struct TRun {
    TIntfPtr<IDataTransferSet> Set;
    uAstSystem::TAsystent* Root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> Ref{static_cast<IAsystent*>(Root)};
    explicit TRun(TDataTransfer_RodzajRozliczenia pKind) : Set(NewSet(pKind)) {
        Root->SetZestaw(Set.Get());
        Root->Update();
    }
    ~TRun() { Root->ReleseZestaw(); }
    THolder* Add(THolderClass pClass, TKogoDane pKogo, int pIndex = 0) {
        THolder* h = Root->Holder()->FHolder(pClass, pKogo, true, pIndex, rp_PIT37);
        // A form made through FHolder is marked as the assistant's own. Clearing the mark makes it
        // count as the user's form, which is what these rules are about.
        if (h && h->Form()) h->Form()->SetCreatedByAsystent(false);
        return h;
    }
    bool Has(THolderClass pClass, TKogoDane pKogo) {
        // The create flag is false, so asking never adds the form it asks about.
        return Root->Holder()->FHolder(pClass, pKogo, false, 0, rp_Default) != nullptr;
    }
};

TEST(FormControl, PITOPDataAndRemovals) {
    TRun run(rrPodatnika);
    TKontrolaFormularza k(run.Root->Holder());
    EXPECT_FALSE(k.CzyIstniejeFormularz(THolderClass::THPITOP, kdPod));
    EXPECT_FALSE(k.JakJestPITOPToUsun(kdPod)); // nothing to remove
    THolder* h = run.Add(THolderClass::THPITOP, kdPod);
    ASSERT_NE(h, nullptr);
    auto* op = dynamic_cast<TPITOP*>(h->Form());
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(k.CzyIstniejeFormularz(THolderClass::THPITOP, kdPod));
    EXPECT_FALSE(k.CzyIstniejeFormularz(THolderClass::THPITOP, kdMal));
    EXPECT_FALSE(TKontrolaFormularza::PITOPHasDataDW(op));
    EXPECT_FALSE(k.CzyIstniejeFormularz_i_Dane(THolderClass::THPITOP, kdPod));
    // Existence and data are separate questions: the form was already there, but only this one
    // text makes it count as filled.
    op->PITOP_InneInformacje->SetValue(QStringLiteral("Przekazanie 1,5%"));
    EXPECT_TRUE(TKontrolaFormularza::PITOPHasDataDW(op));
    EXPECT_TRUE(k.CzyIstniejeFormularz_i_Dane(THolderClass::THPITOP, kdPod));
    // Despite reading like a question, this call removes the form and returns true because there
    // was one to remove. The data in it doesn't prevent the removal.
    EXPECT_TRUE(k.JakJestPITOPToUsun(kdPod));
    EXPECT_FALSE(run.Has(THolderClass::THPITOP, kdPod));
    EXPECT_FALSE(run.Set->GetPITOP(kogo_podatnika, 0, false)); // the form left the set too
    ASSERT_NE(run.Add(THolderClass::THPITSkala, kdPod), nullptr);
    EXPECT_TRUE(k.JakJestPITSkalaToUsun(kdPod));
    EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdPod));
}

TEST(FormControl, TwoPIT40AOfThePersonRemoveItsPITOP) {
    TRun run(rrPodatnika);
    auto crossed = [&](int i) {
        auto* f = dynamic_cast<Ex2022::uPIT40A11A::TPIT40A11A*>(
            run.Add(THolderClass::THPIT40A11A, kdPod, i)->Form());
        // This tick is what makes the form count as a PIT-40A, so two calls with indexes 0 and 1
        // bring IlePIT40A to 2.
        f->PIT40A11A_SkresleniePIT11A->SetValue(true);
    };
    THolder* h = run.Add(THolderClass::THPITOP, kdPod);
    // The statement gets data first, so its later removal can't be explained by its being empty.
    dynamic_cast<TPITOP*>(h->Form())->PITOP_InneInformacje->SetValue(QStringLiteral("x"));
    crossed(0);
    run.Root->Update();
    EXPECT_TRUE(run.Has(THolderClass::THPITOP, kdPod)); // one PIT-40A: the statement stays
    crossed(1);
    EXPECT_EQ(TKontrolaFormularza(run.Root->Holder()).IlePIT40A(kdPod), 2);
    run.Root->Update();
    EXPECT_FALSE(run.Has(THolderClass::THPITOP, kdPod));
}

TEST(SplitNode, InputFormDeductionsMakeTheReturnAndItsPITO) {
    {
        TRun run(rrPodatnika);
        TIntfPtr<IPodatnik> p = run.Set->GetPodatnik(kogo_podatnika);
        ASSERT_TRUE(p);
        // Without a PIT-11 or PIT-40A/11A the split boxes are emptied.
        p->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37()->SetAsCurr(Currency::FromInt(100));
        run.Root->Update();
        // The 100 entered above is gone after Update, and since no deduction is left, no scale
        // return is made.
        EXPECT_TRUE(p->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37()->GetIsEmpty());
        EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdPod));
    }
    {
        TRun run(rrPodatnika);
        ASSERT_NE(run.Add(THolderClass::THPIT11, kdPod), nullptr);
        TIntfPtr<IPodatnik> p = run.Set->GetPodatnik(kogo_podatnika);
        // The amount is for PIT-28 alone: Update makes that return with a PIT/O beneath it and
        // leaves the scale return out.
        p->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28()->SetAsCurr(Currency::FromInt(100));
        run.Root->Update();
        THolder* h28 = run.Root->Holder()->FHolder(THolderClass::THPIT28, kdPod, false, 0, rp_Default);
        ASSERT_NE(h28, nullptr);
        // The annex is looked up on h28, not on the root's holder, because annexes hang under the
        // return they belong to.
        EXPECT_NE(h28->FHolder(THolderClass::THPITO, kdUndef, false, 0, rp_Default), nullptr);
        EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdPod));
    }
    {
        // The spouse's deduction of a joint settlement goes to the joint return.
        TRun run(rrMalzonkowRazem);
        ASSERT_NE(run.Add(THolderClass::THPIT11, kdMal), nullptr);
        TIntfPtr<IPodatnik> m = run.Set->GetPodatnik(kogo_malzonka);
        ASSERT_TRUE(m);
        // The joint return is held under the taxpayer, so the spouse's 70 must show up as a PIT/O
        // below the kdPod holder, with no separate scale return for kdMal.
        m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37()->SetAsCurr(Currency::FromInt(70));
        run.Root->Update();
        THolder* hs = run.Root->Holder()->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default);
        ASSERT_NE(hs, nullptr);
        EXPECT_NE(hs->FHolder(THolderClass::THPITO, kdUndef, false, 0, rp_Default), nullptr);
        EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdMal));
    }
}

} // namespace test_form_rules
