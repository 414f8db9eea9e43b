/*
 * Checks the rules that tie a return to its annexes: a PIT/Z brings a PIT/B and a PIT/2K brings a
 * PIT/D, each linked to the form that needs it, and a removal relinks, is refused or takes forms
 * along. The tests create a set, ask it for a return and then fetch annexes by person, index and a
 * flag that allows creation. Many checks look at both the wrapper counts and the model's own
 * lists, because a wrapper can be detached while its model form remains.
 */
#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "year_fixture.h"

namespace annex_rules_test {

TPITSkala* Model(const TIntfPtr<IDataTransferPITSkala>& p) {
    // Goes from the interface to the wrapper and on to its model form. The first cast is
    // dereferenced unchecked, so the pointer must not be empty.
    return dynamic_cast<TPITSkala*>(dynamic_cast<TDataTransferForm*>(p.Get())->Form());
}
int Count(TFormNode* pList) {
    // The node has to be a TFormulDataList, since the result of the cast is used without a check.
    return dynamic_cast<TFormulDataList*>(pList)->GetCountWithoutCalcInvok();
}
TDataTransferPITZ* AsPITZ(const TIntfPtr<IDataTransferPITZ>& p) {
    return dynamic_cast<TDataTransferPITZ*>(p.Get());
}
IDataTransferPITB* Link(const TIntfPtr<IDataTransferPITZ>& p) {
    // Returns the linked PIT/B as a plain pointer without a reference; the tests use it to compare
    // identity.
    return AsPITZ(p)->FPITB_DoTegoPITZ.Get();
}

TEST(AnnexRules, PitZOfTheSpouseOnAJointReturnMakesAndLinksHerPitB) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TIntfPtr<IDataTransferPITZ> pitz = pit36->GetDataTransferPITZ(kogo_malzonka, 0, true);
    ASSERT_TRUE(pitz);
    EXPECT_EQ(pit36->PITZCount(kogo_malzonka), 1);
    // The PIT/B was made by the call for the PIT/Z, and for the same person: the spouse has one
    // and the taxpayer none.
    ASSERT_EQ(pit36->PITBCount(kogo_malzonka), 1);
    EXPECT_EQ(pit36->PITBCount(kogo_podatnika), 0);
    EXPECT_EQ(Link(pitz), pit36->GetDataTransferPITB(kogo_malzonka, 0, false).Get());
    EXPECT_EQ(Count(Model(pit36)->RycoB->OsobaBezwzgledna(kdMal)), 1);
    EXPECT_EQ(Count(Model(pit36)->RycoZ->OsobaBezwzgledna(kdMal)), 1);
    // The client lets everything go: both stay.
    pitz.Reset();
    pit36.Reset();
    // With creation off this can only find the return the set has kept, so the counts below cannot
    // come from a new one.
    pit36 = set->GetPITSkala(kogo_podatnika, false, rp_Default);
    EXPECT_EQ(pit36->PITBCount(kogo_malzonka), 1);
    EXPECT_EQ(pit36->PITZCount(kogo_malzonka), 1);
}

TEST(AnnexRules, RemovingTheLinkedPitBRelinksThePitZToTheNextOne) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TIntfPtr<IDataTransferPITZ> pitz = pit36->GetDataTransferPITZ(kogo_podatnika, 0, true);
    // The PIT/Z has already made the PIT/B at index 0, so the second one is asked for at index 1.
    TIntfPtr<IDataTransferPITB> second = pit36->GetDataTransferPITB(kogo_podatnika, 1, true);
    TIntfPtr<IDataTransferPITB> first = pit36->GetDataTransferPITB(kogo_podatnika, 0, false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Link(pitz), first.Get());
    // The local pointer still holds the removed wrapper, so its address cannot be reused by
    // another form while the links are compared.
    set->RemoveForm(first.Get(), false);
    EXPECT_EQ(pit36->PITBCount(kogo_podatnika), 1);
    EXPECT_EQ(Link(pitz), second.Get());
    EXPECT_EQ(Count(Model(pit36)->RycoB->OsobaBezwzgledna(kdPod)), 1);
    // The model keeps the last PIT/B while a PIT/Z needs it: the removal is refused, the link stays.
    set->RemoveForm(second.Get(), false);
    EXPECT_EQ(pit36->PITBCount(kogo_podatnika), 1);
    EXPECT_EQ(Link(pitz), second.Get());
}

TEST(AnnexRules, Pit2KWithoutPitDMakesThePitDFirstAndLinksIt) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TIntfPtr<IDataTransferPIT2K> pit2k = pit36->GetDataTransferPIT2K(0, true);
    ASSERT_TRUE(pit2k);
    // No PIT/D was asked for; it comes from the call for the PIT/2K.
    ASSERT_EQ(pit36->PITDCount(), 1);
    EXPECT_EQ(dynamic_cast<TDataTransferPIT2K*>(pit2k.Get())->FPITD_DoTegoPIT2K.Get(),
              pit36->GetDataTransferPITD(0, false).Get());
    // The model keeps a PIT/D while a PIT/2K needs it: the removal is refused and nothing changes.
    set->RemoveForm(pit36->GetDataTransferPITD(0, false).Get(), false);
    EXPECT_EQ(pit36->PITDCount(), 1);
    EXPECT_EQ(pit36->PIT2KCount(), 1);
    EXPECT_EQ(Count(Model(pit36)->RycoD), 1);
    // Without the PIT/2K the PIT/D goes.
    set->RemoveForm(pit2k.Get(), false);
    // The PIT/D can go only after the PIT/2K; in the other order the removal would be refused as
    // above.
    set->RemoveForm(pit36->GetDataTransferPITD(0, false).Get(), false);
    EXPECT_EQ(pit36->PITDCount(), 0);
    EXPECT_EQ(Count(Model(pit36)->RycoD), 0);
    EXPECT_EQ(Count(Model(pit36)->Ryco2K), 0);
}

TEST(AnnexRules, OnePitDWithItsPit2KPerSettlement) {
    // Runs the same takeover with model forms removed and with them kept.
    for (bool noRemove : {false, true}) {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
        TIntfPtr<IDataTransferPITSkala> pod = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
        TIntfPtr<IDataTransferPITSkala> mal = set->GetPITSkala(kogo_malzonka, true, rp_PIT36);
        ASSERT_TRUE(pod && mal);
        TIntfPtr<IDataTransferPIT2K> k = pod->GetDataTransferPIT2K(0, true);
        // Fetches, without creating, the PIT/D that came with the PIT/2K. Holding it keeps the
        // wrapper alive, so its detached state can be read later.
        TIntfPtr<IDataTransferPITD> d = pod->GetDataTransferPITD(0, false);
        ASSERT_TRUE(k && d);
        EXPECT_EQ(Count(Model(pod)->RycoD), 1);
        set->SetNoRemoveForms(noRemove);
        // Asking for a PIT/D on the spouse's return is what strips the taxpayer's.
        TIntfPtr<IDataTransferPITD> nowy = mal->GetDataTransferPITD(0, true);
        // Either way the taxpayer's lists are emptied and their wrappers detached.
        EXPECT_EQ(pod->PITDCount(), 0);
        EXPECT_EQ(pod->PIT2KCount(), 0);
        EXPECT_EQ(dynamic_cast<TDataTransferForm*>(d.Get())->Parent(), nullptr);
        // With removal off only the wrappers go: the wrapper count is 0 while the model still
        // lists 1.
        EXPECT_EQ(Count(Model(pod)->RycoD), noRemove ? 1 : 0);
        EXPECT_EQ(Count(Model(pod)->Ryco2K), noRemove ? 1 : 0);
        if (noRemove) {
            // The kept model PIT/D is the settlement's one: the model refuses a second.
            EXPECT_FALSE(nowy);
            continue;
        }
        ASSERT_TRUE(nowy);
        // With removal on the model form is gone too, so the wrapper still held here has lost it.
        EXPECT_EQ(dynamic_cast<TDataTransferForm*>(d.Get())->Form(), nullptr);
        EXPECT_EQ(mal->PITDCount(), 1);
        // A PIT/2K on the taxpayer takes the spouse's PIT/D with it and makes the taxpayer's own.
        pod->GetDataTransferPITD(0, true);
        EXPECT_EQ(mal->PITDCount(), 0);
        ASSERT_TRUE(pod->GetDataTransferPIT2K(0, true));
        // The PIT/2K uses the PIT/D made just before, so the count stays at 1.
        EXPECT_EQ(pod->PITDCount(), 1);
        EXPECT_EQ(pod->PIT2KCount(), 1);
    }
}

TEST(AnnexRules, PaymentOrderVariants) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TIntfPtr<IDataTransferUSPW> order = pit36->GetDataTransferUSPW(0, true, urpUsp2);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->GetCzyJestem(), jestem_USPW2);
    EXPECT_TRUE(pit36->GetDataTransferUSPW(0, false, urpUsp2));
    // In a lookup the default matches an order of either kind, while a named kind has to agree:
    // the order is of the second kind, so urpUsp1 finds nothing.
    EXPECT_TRUE(pit36->GetDataTransferUSPW(0, false, urpUspDefault));
    EXPECT_FALSE(pit36->GetDataTransferUSPW(0, false, urpUsp1));
    EXPECT_FALSE(pit36->GetDataTransferUSPW(1, false, urpUspDefault));
    // A creating call sets the kind of an existing order too.
    pit36->GetDataTransferUSPW(0, true, urpUspDefault);
    // In a creating call the default stands for the first kind, so the existing order changes from
    // jestem_USPW2 to jestem_USPW1.
    EXPECT_EQ(order->GetCzyJestem(), jestem_USPW1);
    // The cast brings both sides to the same interface, so the addresses can be compared. The call
    // may create, so it also turns the order back to the second kind.
    EXPECT_EQ(pit36->GetPIT(USPW2, 0, true, urpUsp2).Get(), static_cast<IDataTransferForm*>(order.Get()));
    EXPECT_EQ(order->GetCzyJestem(), jestem_USPW2);
    // The creating calls all used index 0 and reused the one order.
    EXPECT_EQ(pit36->USPWCount(), 1);
}

TEST(AnnexRules, KindRoutingAndKinds) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    EXPECT_TRUE(pit36->GetPIT(PITB, kogo_podatnika, 0, true));
    EXPECT_TRUE(pit36->GetPIT(ORDZU, kogo_podatnika, 0, true)); // falls through to the form without person
    EXPECT_TRUE(pit36->GetPIT(UPO, 0, true, urpUspDefault));
    // In this overload the second argument is the index, so no person is given.
    EXPECT_FALSE(pit36->GetPIT(PITB, 0, true, urpUspDefault)); // person-bound kinds need the person
    EXPECT_FALSE(pit36->GetPIT(PITCFI, kogo_podatnika, 0, true));
    TRyco_2022 kind;
    for (auto [k, caption] : {std::pair{PITB, "PIT/B"}, std::pair{ORDZU, "ORD-ZU"}, std::pair{UPO, "UPO"}}) {
        // Creation is off, so the loop depends on the three annexes made above. The UPO was made
        // without a person and is still found when one is given.
        TIntfPtr<IDataTransferForm> annex = pit36->GetPIT(k, kogo_podatnika, 0, false);
        ASSERT_TRUE(annex);
        ASSERT_TRUE(Supports<IDataTransferForm_>(annex.Get())->IPIT(kind));
        EXPECT_EQ(kind, k);
        EXPECT_EQ(annex->GetShortCaption(), QString::fromUtf8(caption));
    }
    // A return whose model chooses neither kind counts as PIT-37.
    Model(pit36)->PITSkala_CzymJestem->SetEmpty(true);
    ASSERT_TRUE(pit36->IPIT(kind));
    EXPECT_EQ(kind, PIT37);
}

} // namespace annex_rules_test
