/*
 * Drives the PIT-28 wrapper through its interfaces and compares what it reports with the lists of
 * the calculation model below it. The helpers go from interface pointer to wrapper object to
 * model, so a test can look at both sides of one call. The flag passed to a getter decides whether
 * a missing form is made or nil comes back, and the tests use the second way as a plain lookup.
 * PIT/D and PIT/2K are followed across the returns of a set, where making one on a return can take
 * it from another, so the order of the calls is part of what is tested.
 */
#include "calc/framework/form_bases.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/annexes/uspw.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito_list.h"
#include "transfer/year/year_registration.h"
#include "year_fixture.h"

namespace pit28_wrapper_test {

using Ex2022::uPIT28::TPIT28;

// A cast from interface to implementing class: null stays null, and an object that is not a
// TDataTransferForm gives null too.
TDataTransferForm* Obj(IInterface* p) {
    return dynamic_cast<TDataTransferForm*>(p);
}
// The upcast to IInterface makes the inner call pick the plain overload, so the run-time cast is
// written once for every interface type.
template <class I> TDataTransferForm* Obj(const TIntfPtr<I>& p) {
    return Obj(static_cast<IInterface*>(p.Get()));
}
// The wrapper is dereferenced unchecked, so callers assert the interface first. Null comes back
// when the wrapper has no model or one of another class.
template <class I> TPIT28* Model28(const TIntfPtr<I>& p) {
    return dynamic_cast<TPIT28*>(Obj(p)->Form());
}
TPITSkala* ModelSkala(const TIntfPtr<IDataTransferPITSkala>& p) {
    return dynamic_cast<TPITSkala*>(Obj(p)->Form());
}
// Takes the plain node type because the model's list fields are handed in as TFormNode. The cast
// result is not checked, so the node has to be a TFormulDataList.
int Count(TFormNode* pList) {
    return dynamic_cast<TFormulDataList*>(pList)->GetCountWithoutCalcInvok();
}
// Brings the different form interfaces to one pointer type, for comparing addresses and for
// RemoveForm; an empty pointer stays null.
template <class I> IDataTransferForm* Form(const TIntfPtr<I>& p) {
    return p ? static_cast<IDataTransferForm*>(p.Get()) : nullptr;
}
// Adds each comparison as 0 or 1. The class name must match exactly, so a form reporting a derived
// class's name is not counted.
int FormsOfClass(TZestawFormularzy* pZestaw, const QString& pClass) {
    int n = 0;
    for (int i = 0; i < pZestaw->FormCount(); ++i)
        n += pZestaw->FormAt(i)->ClassName() == pClass;
    return n;
}

// The variant is held by the model, not just by the wrapper: a change made through SetCzymJestem
// is read back from both sides.
TEST(Pit28Wrapper, VariantsOnTheRealModel) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_podatnika, true);
    ASSERT_TRUE(pit28);
    TPIT28* model = Model28(pit28);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->CzymJestem->PIT28->GetValue());
    EXPECT_EQ(pit28->GetCzymJestem(), cjPIT28_PIT28);
    TRyco_2022 kind;
    ASSERT_TRUE(pit28->IPIT(kind));
    EXPECT_EQ(kind, PIT28);
    EXPECT_EQ(pit28->GetShortCaption(), QStringLiteral("PIT-28"));
    // Compares addresses: the general getter has to hand back the wrapper already made, not a
    // second one over the same model.
    EXPECT_EQ(set->GetPIT(PIT28, kogo_podatnika, 0, false).Get(), Form(pit28));

    pit28->SetCzymJestem(cjPIT28_PIT28S);
    EXPECT_EQ(pit28->GetCzymJestem(), cjPIT28_PIT28S);
    EXPECT_TRUE(model->GetSTypeFormul());
    EXPECT_FALSE(model->CzymJestem->PIT28->GetValue());
    pit28->SetCzymJestem(cjPIT28_Default); // anything but the S variant is PIT-28
    EXPECT_EQ(pit28->GetCzymJestem(), cjPIT28_PIT28);
    EXPECT_FALSE(model->GetSTypeFormul());

    // The S getter makes its own wrapper with the S variant chosen on its model.
    TIntfPtr<IDataTransferPIT28> pit28s = set->GetPIT28S(kogo_malzonka, true);
    ASSERT_TRUE(pit28s);
    EXPECT_TRUE(Model28(pit28s)->GetSTypeFormul());
    EXPECT_EQ(Model28(pit28s)->GetKogoForm(), kdMal);
    EXPECT_EQ(pit28s->GetCzymJestem(), cjPIT28_PIT28S);
    ASSERT_TRUE(pit28s->IPIT(kind));
    EXPECT_EQ(kind, PIT28S);
    EXPECT_EQ(pit28s->GetShortCaption(), QStringLiteral("PIT-28S"));
    // The spouse's return exists as PIT-28S, yet neither the general getter asked for PIT28S nor
    // the PIT-28 getter finds it when creating is off.
    EXPECT_FALSE(set->GetPIT(PIT28S, kogo_malzonka, 0, false));
    EXPECT_FALSE(set->GetPIT28(kogo_malzonka, false));
}

// One table drives the same growth check over five kinds of annex. Asking for index n on an empty
// list makes the ones before it as well, so index 2 leaves three annexes.
TEST(Pit28Wrapper, AnnexListsGrowOnTheModelLists) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_podatnika, true);
    ASSERT_TRUE(pit28);
    TPIT28* model = Model28(pit28);
    struct TCase {
        TRyco_2022 Kind;
        TFormNode* ModelList;
        int Index;  // asked for on the empty list
        bool Place; // new wrappers take their place as form index
        const char* Caption;
    };
    // The model lists are read from this return's model, so the table has to be built after the
    // return exists. The indexes used here give the counts checked after the loop: 2 gives 3, 1
    // gives 2 and 0 gives 1.
    const TCase cases[] = {
        {PIT28B, model->PIT28_Ryco28B, 2, true, "PIT-28/B"}, {PITO, model->PIT28_RycoO, 2, true, "PIT/O"},
        {PITWZR, model->PITWZRy, 1, false, "PIT/WZR"},       {ORDZU, model->ORDZUy, 0, false, "ORD-ZU"},
        {PITD, model->PIT28_RycoD, 0, false, "PIT/D"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        // Looking up on the empty list must not create anything; otherwise the count checked after
        // the creating call would prove nothing.
        EXPECT_FALSE(pit28->GetPIT(c.Kind, c.Index, false, urpUspDefault));
        TIntfPtr<IDataTransferForm> last = pit28->GetPIT(c.Kind, c.Index, true, urpUspDefault);
        ASSERT_TRUE(last);
        ASSERT_EQ(Count(c.ModelList), c.Index + 1);
        auto* list = dynamic_cast<TFormulDataList*>(c.ModelList);
        for (int i = 0; i <= c.Index; ++i) {
            TIntfPtr<IDataTransferForm> annex = pit28->GetPIT(c.Kind, i, false, urpUspDefault);
            ASSERT_TRUE(annex);
            // For kinds without a place the index stays 0 even on a later annex: the second
            // PIT/WZR, at i = 1, still reports 0.
            EXPECT_EQ(annex->GetFormIndex(), c.Place ? i : 0);
            EXPECT_EQ(Obj(annex)->Form(), list->GetItem(i)) << "each wrapper over its own model annex";
            TRyco_2022 kind;
            ASSERT_TRUE(Supports<IDataTransferForm_>(annex.Get())->IPIT(kind));
            EXPECT_EQ(kind, c.Kind);
            EXPECT_EQ(annex->GetShortCaption(), QString::fromUtf8(c.Caption));
        }
        // The same call again adds nothing; one past the end without creating is nil.
        EXPECT_EQ(pit28->GetPIT(c.Kind, c.Index, true, urpUspDefault).Get(), last.Get());
        EXPECT_EQ(Count(c.ModelList), c.Index + 1);
        EXPECT_FALSE(pit28->GetPIT(c.Kind, c.Index + 1, false, urpUspDefault));
    }
    EXPECT_EQ(pit28->PIT28BCount(), 3);
    EXPECT_EQ(pit28->PITOCount(), 3);
    EXPECT_EQ(pit28->PITWZRCount(), 2);
    EXPECT_EQ(pit28->ORDZUCount(), 1);
    // The model takes one correction statement: a second one is refused and nothing grows.
    EXPECT_FALSE(pit28->GetDataTransferORDZU(1, true));
    EXPECT_EQ(pit28->ORDZUCount(), 1);
    EXPECT_EQ(pit28->PITDCount(), 1);
    // The typed getter and the general one must lead to the same wrapper, so both are asked for an
    // annex in the middle or at the end of its list.
    EXPECT_EQ(pit28->GetDataTransferPIT28B(1, false).Get(),
              pit28->GetPIT(PIT28B, 1, false, urpUspDefault).Get());
    EXPECT_EQ(pit28->GetDataTransferPITWZR(1, false).Get(),
              pit28->GetPIT(PITWZR, 1, false, urpUspDefault).Get());

    // The receipt has no model; the payment order both kinds.
    TIntfPtr<IDataTransferUPOA> upo = pit28->GetDataTransferUPOA(0, true);
    ASSERT_TRUE(upo);
    EXPECT_EQ(Obj(upo)->Form(), nullptr);
    EXPECT_EQ(pit28->UPOACount(), 1);
    TIntfPtr<IDataTransferUSPW> order = pit28->GetDataTransferUSPW(0, true, urpUsp2);
    ASSERT_TRUE(order);
    EXPECT_EQ(Obj(order)->Form(), dynamic_cast<TFormulDataList*>(model->USPWy)->GetItem(0));
    EXPECT_EQ(order->GetCzyJestem(), jestem_USPW2);
    // The single order was made as the second kind, so index 0 finds it under USPW2 and gives nil
    // under USPW1.
    EXPECT_TRUE(pit28->GetPIT(USPW2, 0, false, urpUsp2));
    EXPECT_FALSE(pit28->GetPIT(USPW1, 0, false, urpUsp1));
    EXPECT_EQ(pit28->USPWCount(), 1);

    // Kinds the return does not own, and the form with person, give nil.
    EXPECT_FALSE(pit28->GetPIT(PITB, 0, true, urpUspDefault));
    EXPECT_FALSE(pit28->GetPIT(PIT28A, 0, true, urpUspDefault));
    EXPECT_FALSE(pit28->GetPIT(PITD, kogo_podatnika, 0, false));
    EXPECT_FALSE(pit28->GetPIT(PITB, kogo_podatnika, 0, true));
}

TEST(Pit28Wrapper, AModelThatRefusesAPit28BGivesWhatAReadingCallGives) {
    // This test builds its model directly instead of through NowyZestaw, so it registers the
    // year's classes itself before CreateObj.
    RejestrujKlasyRoku2022();
    // A model without form set above it makes no PIT-28/B.
    auto* model = TFormNode::CreateObj<TPIT28>(nullptr, kdPod);
    {
        // The inner block ends the wrapper's life before the model it points to is freed by hand
        // below.
        TIntfPtr<IDataTransferPIT28> pit28(new TDataTransferPIT28(nullptr, 0, model));
        EXPECT_FALSE(pit28->GetDataTransferPIT28B(0, true));
        // Index 2 would need three annexes in a row; the refusal must end the growth and leave
        // both counts at 0.
        EXPECT_FALSE(pit28->GetDataTransferPIT28B(2, true));
        EXPECT_EQ(pit28->PIT28BCount(), 0);
        EXPECT_EQ(Count(model->PIT28_Ryco28B), 0);
        // Lists that need no form set still grow.
        EXPECT_TRUE(pit28->GetDataTransferPITWZR(0, true));
    }
    model->Free();
}

// Run with form removal allowed and then with it held back. The wrappers leave the PIT-37 in both
// runs, while its model lists are emptied only in the first.
TEST(Pit28Wrapper, PitDOnThePit28DropsThePit37sPit2KAndPitD) {
    for (bool noRemove : {false, true}) {
        SCOPED_TRACE(noRemove);
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferPITSkala> pit37 = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_podatnika, true);
        ASSERT_TRUE(pit37 && pit28);
        TIntfPtr<IDataTransferPIT2K> k = pit37->GetDataTransferPIT2K(0, true);
        // Creating is off here: the PIT/2K call above has already made the PIT/D it belongs to.
        TIntfPtr<IDataTransferPITD> d = pit37->GetDataTransferPITD(0, false);
        ASSERT_TRUE(k && d);
        // Set after the PIT-37 has its annexes, so the flag bears on the clearing done by the next
        // call.
        set->SetNoRemoveForms(noRemove);
        TIntfPtr<IDataTransferPITD> nowy = pit28->GetDataTransferPITD(0, true);
        EXPECT_EQ(pit37->PITDCount(), 0);
        EXPECT_EQ(pit37->PIT2KCount(), 0);
        // The test's own pointers keep the two dropped wrappers alive, so their missing parent can
        // still be read.
        EXPECT_EQ(Obj(d)->Parent(), nullptr);
        EXPECT_EQ(Obj(k)->Parent(), nullptr);
        EXPECT_EQ(Count(ModelSkala(pit37)->RycoD), noRemove ? 1 : 0);
        EXPECT_EQ(Count(ModelSkala(pit37)->Ryco2K), noRemove ? 1 : 0);
        if (noRemove) {
            // The PIT-37's model keeps the settlement's PIT/D: the PIT-28's model refuses a second one.
            EXPECT_FALSE(nowy);
            EXPECT_EQ(pit28->PITDCount(), 0);
            EXPECT_EQ(Count(Model28(pit28)->PIT28_RycoD), 0);
            continue;
        }
        ASSERT_TRUE(nowy);
        EXPECT_EQ(Obj(d)->Form(), nullptr);
        EXPECT_EQ(pit28->PITDCount(), 1);
        EXPECT_EQ(Count(Model28(pit28)->PIT28_RycoD), 1);
        // Its PIT/2K belongs to its own PIT/D.
        TIntfPtr<IDataTransferPIT2K> k28 = pit28->GetDataTransferPIT2K(0, true);
        ASSERT_TRUE(k28);
        EXPECT_EQ(dynamic_cast<TDataTransferPIT2K*>(k28.Get())->FPITD_DoTegoPIT2K.Get(), nowy.Get());
        // The PIT/2K joined the PIT/D made before it; a count of 2 would mean it had brought
        // another.
        EXPECT_EQ(pit28->PITDCount(), 1);
        EXPECT_EQ(Count(Model28(pit28)->PIT28_Ryco2K), 1);
    }
}

// The reverse direction, and across persons: an annex made on the taxpayer's PIT-37 clears the
// spouse's PIT-28. Either kind has to do it, so the test runs once for PIT/D and once for PIT/2K.
TEST(Pit28Wrapper, PitDOrPit2KOnThePit37DropsThePit28Lists) {
    for (TRyco_2022 nowyRodzaj : {PITD, PIT2K}) {
        SCOPED_TRACE(nowyRodzaj);
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
        TIntfPtr<IDataTransferPITSkala> pit37 = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        // The spouse's PIT-28 holds the settlement's PIT/D with its PIT/2K (made PIT/D first).
        TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_malzonka, true);
        ASSERT_TRUE(pit37 && pit28);
        TIntfPtr<IDataTransferPIT2K> k = pit28->GetDataTransferPIT2K(0, true);
        ASSERT_TRUE(k);
        ASSERT_EQ(pit28->PITDCount(), 1);
        TIntfPtr<IDataTransferForm> nowy = pit37->GetPIT(nowyRodzaj, 0, true, urpUspDefault);
        ASSERT_TRUE(nowy);
        EXPECT_EQ(pit28->PITDCount(), 0);
        EXPECT_EQ(pit28->PIT2KCount(), 0);
        EXPECT_EQ(Obj(k)->Parent(), nullptr);
        EXPECT_EQ(Count(Model28(pit28)->PIT28_RycoD), 0);
        EXPECT_EQ(Count(Model28(pit28)->PIT28_Ryco2K), 0);
        EXPECT_EQ(pit37->PITDCount(), 1);
        // PIT/2K brings its PIT/D along, so the PIT/D count is 1 in both runs, whereas asking for
        // PIT/D alone leaves the PIT/2K count at 0.
        EXPECT_EQ(pit37->PIT2KCount(), nowyRodzaj == PIT2K ? 1 : 0);
    }
}

// Between two PIT-28 returns the latest request wins, in either direction. Against a PIT-28S the
// earlier holder wins, and the later request comes back as nil.
TEST(Pit28Wrapper, SpousesPit28sShareOnePitDAndThePit28SIsNeverConsulted) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferPIT28> pod = set->GetPIT28(kogo_podatnika, true);
    TIntfPtr<IDataTransferPIT28> mal = set->GetPIT28(kogo_malzonka, true);
    ASSERT_TRUE(pod && mal);
    ASSERT_TRUE(pod->GetDataTransferPIT2K(0, true));
    // The spouse's new PIT/D takes the taxpayer's PIT/2K and PIT/D away.
    ASSERT_TRUE(mal->GetDataTransferPITD(0, true));
    EXPECT_EQ(pod->PITDCount(), 0);
    EXPECT_EQ(pod->PIT2KCount(), 0);
    EXPECT_EQ(Count(Model28(pod)->PIT28_RycoD), 0);
    // And back: the taxpayer's PIT/2K takes the spouse's PIT/D with it and makes the taxpayer's own.
    ASSERT_TRUE(pod->GetDataTransferPIT2K(0, true));
    EXPECT_EQ(mal->PITDCount(), 0);
    EXPECT_EQ(pod->PITDCount(), 1);
    EXPECT_EQ(pod->PIT2KCount(), 1);
    EXPECT_EQ(Count(Model28(mal)->PIT28_RycoD), 0);

    // A PIT-28S holding the PIT/D keeps it: the model then refuses the other return's PIT/D.
    TIntfPtr<IDataTransferSet> set2 = NowyZestaw(rrMalzonkowOsobno);
    TIntfPtr<IDataTransferPIT28> s = set2->GetPIT28S(kogo_podatnika, true);
    TIntfPtr<IDataTransferPIT28> inny = set2->GetPIT28(kogo_malzonka, true);
    TIntfPtr<IDataTransferPITSkala> pit37 = set2->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    ASSERT_TRUE(s && inny && pit37);
    ASSERT_TRUE(s->GetDataTransferPITD(0, true));
    EXPECT_FALSE(inny->GetDataTransferPITD(0, true));
    // The PIT-37 is refused just like the PIT-28, so the holder's PIT/D must still stand in both
    // wrapper and model afterwards.
    EXPECT_FALSE(pit37->GetDataTransferPITD(0, true));
    EXPECT_EQ(s->PITDCount(), 1);
    EXPECT_EQ(Count(Model28(s)->PIT28_RycoD), 1);
}

// Removal is checked on three sides: the set no longer finds the return, the model's form list has
// lost it, and wrappers still held by the test are cut off from their models.
TEST(Pit28Wrapper, RemovingThePit28TakesItsAnnexesAndModelAlong) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TZestawFormularzy* zestaw = Obiekt(set)->Zestaw();
    TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_podatnika, true);
    ASSERT_TRUE(pit28);
    TIntfPtr<IDataTransferPIT2K> k = pit28->GetDataTransferPIT2K(0, true);
    TIntfPtr<IDataTransferPITD> d = pit28->GetDataTransferPITD(0, false);
    // Index 1 makes two PIT-28/B, so the return leaves with several annexes of one kind as well as
    // single ones.
    ASSERT_TRUE(k && d && pit28->GetDataTransferPIT28B(1, true) && pit28->GetDataTransferPITO(0, true));
    // The model keeps the PIT/D while its PIT/2K exists: so does the view.
    set->RemoveForm(Form(d), false);
    EXPECT_EQ(pit28->PITDCount(), 1);
    // Clearing goes PIT/2K before PIT/D, so every model annex leaves with the return.
    ASSERT_EQ(FormsOfClass(zestaw, QStringLiteral("TPIT28")), 1);
    set->RemoveForm(Form(pit28), false);
    EXPECT_EQ(FormsOfClass(zestaw, QStringLiteral("TPIT28")), 0);
    EXPECT_FALSE(set->GetPIT28(kogo_podatnika, false));
    EXPECT_EQ(Obj(d)->Parent(), nullptr);
    // The wrappers outlive the return through the pointers held here, so they must have let go of
    // models that left with it.
    EXPECT_EQ(Obj(d)->Form(), nullptr);
    EXPECT_EQ(Obj(k)->Form(), nullptr);
    EXPECT_FALSE(zestaw->PITDExist());
}

} // namespace pit28_wrapper_test
