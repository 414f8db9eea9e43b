/*
 * Checks the tree of holders that mirrors the forms of a settlement set, and the handlers that
 * decide from form data which returns are needed. The first tests bind a THZestaw straight to a
 * set and follow finding, creating, replacing and releasing of holders, with annexes nested under
 * their returns. Later ones drive a whole TAsystent: they fill boxes of information forms, call
 * Update and see which returns appear, or use its add and remove commands. The last test asks
 * TFormsStateCheck whether the returns hold amounts for a given person and form of taxation. The
 * set and its holders work on the same forms, so a form made through one is found through the
 * other.
 */
#include "engine_fixture.h"

#include "assistant/engine/input_forms.h"
#include "assistant/engine/state_checks.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/info-pit36l/pit8c.h"
#include "calc/y2022/info-pit36l/pitr.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace {

// Returns a plain pointer without taking a reference, so use the result only while p still holds
// the form. A null p gives null.
template <class I> IDataTransferForm* F(const TIntfPtr<I>& p) {
    return static_cast<IDataTransferForm*>(p.Get());
}

// Puts user data into the first box of a form that takes a typed amount.
bool FillSomeBox(IDataTransferForm* pForm) {
    for (int i = 0; i < pForm->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = pForm->GetItem(i);
        if (!item) continue;
        try {
            // Not every box takes an amount; one that throws is skipped and the next is tried.
            // Writes that were accepted are not undone, so several boxes may be changed by the
            // time the function returns.
            item->SetAsCurr(Currency::FromInt(100));
        } catch (...) {
            continue;
        }
        // An accepted write is not enough: the form itself must now report user data. That
        // question needs the concrete wrapper class, so a form of another class ends in false.
        if (auto* w = dynamic_cast<TDataTransferForm*>(pForm);
            w && w->Form() && !w->Form()->BrakDanychUzytkownika())
            return true;
    }
    return false;
}

// Counts direct children only and doesn't descend. The tests rely on this to tell at which level a
// form hangs: two PIT/R under a PIT-11 count 2 there and 0 at the top.
int CountOf(THolder* pHolder, THolderClass pClass) {
    int n = 0;
    for (int i = 0; i < pHolder->Count(); ++i)
        n += pHolder->Item(i)->Class() == pClass;
    return n;
}

} // namespace

TEST(HolderTree, LoadsFormsAndKeepsPITRUnderItsPIT11) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    TIntfPtr<IDataTransferPIT11> p11 = set->GetPIT11_29(kogo_podatnika, 0, true);
    ASSERT_TRUE(p11);
    ASSERT_TRUE(p11->GetDataTransferPITR(0, true));
    ASSERT_TRUE(p11->GetDataTransferPITR(1, true));
    // The forms exist before the tree is built, so the constructor has to load them.
    THZestaw z(set.Get());
    // Four forms were made, but only the scale return and the PIT-11 are top-level holders.
    EXPECT_EQ(z.Count(), 2);
    THolder* h11 = z.FHolder(THolderClass::THPIT11, kdPod, false, 0, rp_Default);
    ASSERT_NE(h11, nullptr);
    EXPECT_EQ(CountOf(h11, THolderClass::THPITR), 2);
    EXPECT_EQ(CountOf(&z, THolderClass::THPITR), 0);
    EXPECT_EQ(z.RodzajRozliczenia(), rroPodatnika);
    // Rebinding the same set keeps the holders.
    z.SetZestaw(set.Get());
    // Compares pointers, not contents: holder pointers taken before the rebinding must stay
    // usable.
    EXPECT_EQ(z.FHolder(THolderClass::THPIT11, kdPod, false, 0, rp_Default), h11);
    // With kdUndef the person is not used as a filter, so the taxpayer's PIT-11 is found.
    EXPECT_EQ(z.FHolderLast(THolderClass::THPIT11, kdUndef, false, rp_Default), h11);
}

TEST(HolderTree, AnnexFindOrCreate) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> pit = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    ASSERT_TRUE(pit->GetDataTransferPITO(0, true));
    THZestaw z(set.Get());
    THolder* hs = z.PITSkala(kdPod);
    ASSERT_NE(hs, nullptr);
    // Only the annex with index 0 exists. Without the create flag, index 1 gives null and changes
    // nothing.
    EXPECT_EQ(hs->FHolder(THolderClass::THPITO, kdUndef, false, 1, rp_Default), nullptr);
    THolder* o = hs->FHolder(THolderClass::THPITO, kdUndef, true, 1, rp_Default);
    ASSERT_NE(o, nullptr);
    // A created holder goes to the end of its parent's list, which keeps the positions of those
    // already there.
    EXPECT_EQ(hs->Item(hs->Count() - 1), o);
    EXPECT_EQ(CountOf(hs, THolderClass::THPITO), 2);
    // Classes the form cannot create give none.
    EXPECT_EQ(hs->FHolder(THolderClass::THPIT11, kdUndef, true, 0, rp_Default), nullptr);
}

TEST(HolderTree, AnnexTablesOfTheOtherReturns) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> pit = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    // The SSER hangs under the scale return and has annexes of its own, which gives the tree a
    // third level to load.
    TIntfPtr<IDataTransferSSER> sser = pit->GetDataTransferSSER(kogo_podatnika, 0, true);
    ASSERT_TRUE(sser);
    ASSERT_TRUE(sser->GetDataTransferSSERA(0, true));
    ASSERT_TRUE(pit->GetDataTransferUSPW(0, true, urpUspDefault));
    TIntfPtr<IDataTransferPIT36L> l = set->GetPIT36L(kogo_podatnika, true);
    ASSERT_TRUE(l->GetDataTransferPITZG(0, true));
    ASSERT_TRUE(set->GetPIT28(kogo_podatnika, true)->GetDataTransferPIT28B(0, true));
    ASSERT_TRUE(set->GetNIP7(kogo_podatnika, true)->GetDataTransferNIP7AdrDzial(0, true));
    THZestaw z(set.Get());
    // Loading: an SSER brings its own annexes, USP-W sits under the scale return.
    THolder* hs = z.PITSkala(kdPod);
    ASSERT_NE(hs, nullptr);
    THolder* hSser = hs->FHolder(THolderClass::THSSER, kdUndef, false, 0, rp_Default);
    ASSERT_NE(hSser, nullptr);
    EXPECT_EQ(CountOf(hSser, THolderClass::THSSERA), 1);
    // The SSER holder creates annexes itself, so the search for a form must start at its direct
    // parent.
    EXPECT_NE(hSser->FHolder(THolderClass::THSSEA, kdUndef, true, 0, rp_Default), nullptr);
    EXPECT_EQ(CountOf(hs, THolderClass::THUSPW), 1);
    THolder* hl = z.FHolder(THolderClass::THPIT36L, kdPod, false, 0, rp_Default);
    ASSERT_NE(hl, nullptr);
    EXPECT_EQ(CountOf(hl, THolderClass::THPITZG), 1);
    THolder* h28 = z.FHolder(THolderClass::THPIT28, kdPod, false, 0, rp_Default);
    ASSERT_NE(h28, nullptr);
    EXPECT_EQ(CountOf(h28, THolderClass::THPIT28B), 1);
    THolder* h7 = z.FHolder(THolderClass::THNIP7, kdPod, false, 0, rp_Default);
    ASSERT_NE(h7, nullptr);
    EXPECT_EQ(CountOf(h7, THolderClass::THNIP7AdrDzial), 1);
    // Creating per table: the PIT-36L creates a PIT/B but no PIT/MIT; PIT-38 and PIT-16A their annexes.
    EXPECT_NE(hl->FHolder(THolderClass::THPITB, kdUndef, true, 0, rp_Default), nullptr);
    EXPECT_EQ(hl->FHolder(THolderClass::THPITMIT, kdUndef, true, 0, rp_Default), nullptr);
    EXPECT_NE(h28->FHolder(THolderClass::THUSPW, kdUndef, true, 0, rp_Default), nullptr);
    THolder* h38 = z.FHolder(THolderClass::THPIT38, kdPod, true, 0, rp_Default);
    ASSERT_NE(h38, nullptr);
    EXPECT_NE(h38->FHolder(THolderClass::THPITZG, kdUndef, true, 0, rp_Default), nullptr);
    EXPECT_EQ(h38->FHolder(THolderClass::THPITO, kdUndef, true, 0, rp_Default), nullptr);
    THolder* h16 = z.FHolder(THolderClass::THPIT16A, kdPod, true, 0, rp_Default);
    ASSERT_NE(h16, nullptr);
    EXPECT_NE(h16->FHolder(THolderClass::THORDZU, kdUndef, true, 0, rp_Default), nullptr);
    // A new holder over the same set finds what the first one made.
    THZestaw again(set.Get());
    THolder* hl2 = again.FHolder(THolderClass::THPIT36L, kdPod, false, 0, rp_Default);
    ASSERT_NE(hl2, nullptr);
    // The PIT/B and the PIT/ZG were made through holders of the first tree. Finding them from a
    // fresh tree shows that creating a holder puts the form into the set as well.
    EXPECT_EQ(CountOf(hl2, THolderClass::THPITB), 1);
    EXPECT_EQ(
        CountOf(again.FHolder(THolderClass::THPIT38, kdPod, false, 0, rp_Default), THolderClass::THPITZG), 1);
    // Translate names a node of the bound form set by its identifier.
    TFormularz* f = hs->Form();
    ASSERT_NE(f, nullptr);
    // The scale return is one form that serves both kinds, hence a name with both numbers. An
    // identifier that no form carries gives an empty text, not an exception.
    EXPECT_EQ(z.Translate(QString(), f->ID()), QStringLiteral("PIT-36 (25) i PIT-37 (24)"));
    EXPECT_TRUE(z.Translate(QString(), -12345).isEmpty());
}

TEST(HolderTree, SwitchesPIT37ToPIT36) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    ASSERT_TRUE(set->GetPIT11_29(kogo_podatnika, 0, true));
    THZestaw z(set.Get());
    THolder* old = z.PITSkala(kdPod);
    // rp_Default accepts whichever kind is there, so even with the create flag set the existing
    // holder comes back.
    EXPECT_EQ(z.FHolder(THolderClass::THPITSkala, kdPod, true, 0, rp_Default), old);
    // Asking for the other kind changes the return instead of adding a second one. The holder now
    // stands last, behind the PIT-11, while it stood before it on loading, so don't rely on the
    // old pointer after this call.
    THolder* h = z.FHolder(THolderClass::THPITSkala, kdPod, true, 0, rp_PIT36);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(z.Item(z.Count() - 1), h);
    EXPECT_EQ(CountOf(&z, THolderClass::THPITSkala), 1);
    EXPECT_EQ(Supports<IDataTransferPITSkala>(h->Formularz())->GetCzyJestem(), jestem_PIT36);
}

TEST(HolderTree, LastHolderOfThePerson) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowRazem);
    THZestaw z(set.Get());
    // With no PIT-11 in the set, the create flag makes FHolderLast produce the first one.
    THolder* first = z.FHolderLast(THolderClass::THPIT11, kdMal, true, rp_Default);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->KogoDane(), kdMal);
    // Forms of one class are added in index order, 1 and then 2, beside the one at index 0.
    z.FHolder(THolderClass::THPIT11, kdMal, true, 1, rp_Default);
    THolder* third = z.FHolder(THolderClass::THPIT11, kdMal, true, 2, rp_Default);
    const int count = z.Count();
    // The create flag is set, but a last form exists, so it is returned and the count stays the
    // same. Nothing is appended to a list that isn't empty.
    EXPECT_EQ(z.FHolderLast(THolderClass::THPIT11, kdMal, true, rp_Default), third);
    EXPECT_EQ(z.Count(), count);
    // All three belong to the spouse; asking for the taxpayer must not return one of them.
    EXPECT_EQ(z.FHolder(THolderClass::THPIT11, kdPod, false, 0, rp_Default), nullptr);
}

TEST(HolderTree, ReleasingForms) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> pit = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TIntfPtr<IDataTransferPITB> b = pit->GetDataTransferPITB(kogo_podatnika, 0, true);
    TIntfPtr<IDataTransferPITZ> pz = pit->GetDataTransferPITZ(kogo_podatnika, 0, true);
    ASSERT_TRUE(b && pz);
    // Only the PIT/Z gets data. The PIT/B stays empty, so that its survival below has to come from
    // its neighbour.
    ASSERT_TRUE(FillSomeBox(F(pz)));
    TIntfPtr<IDataTransferPIT11> p11 = set->GetPIT11_29(kogo_podatnika, 0, true);
    TIntfPtr<IDataTransferPIT8C> p8c = set->GetPIT8C(kogo_podatnika, 0, true);
    // Gives up the test's own references to the annexes, so that they don't take part in keeping
    // the forms during the release.
    b.Reset();
    pz.Reset();
    THZestaw z(set.Get());
    THolder* hs = z.PITSkala(kdPod);
    ASSERT_NE(hs, nullptr);
    // The return holding the annexes gets data too; otherwise it would be a candidate for release
    // itself, and its annexes with it.
    ASSERT_TRUE(FillSomeBox(hs->Formularz()));
    z.ReleaseAllEmptyForms();
    EXPECT_EQ(CountOf(hs, THolderClass::THPITB), 1); // kept beside a PIT/Z with data
    EXPECT_EQ(CountOf(hs, THolderClass::THPITZ), 1);
    EXPECT_EQ(CountOf(&z, THolderClass::THPIT11), 1); // information forms are never released here
    EXPECT_EQ(CountOf(&z, THolderClass::THPIT8C), 1);
    // A spouse's annex is found only with no person or the spouse.
    EXPECT_EQ(hs->FHolder(THolderClass::THPITB, kdMal, false, 0, rp_Default), nullptr);
    EXPECT_NE(hs->FHolder(THolderClass::THPITB, kdUndef, false, 0, rp_Default), nullptr);
}

TEST(HolderTree, FormsCreatedWhileBoundAreReleased) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    THZestaw z(set.Get());
    THolder* h = z.FHolder(THolderClass::THPITSkala, kdPod, true, 0, rp_PIT37);
    ASSERT_NE(h, nullptr);
    // Forms created through a bound tree carry this mark from the start, and the release below
    // goes by it.
    ASSERT_TRUE(h->Form()->CreatedByAsystent());
    THolder* p11 = z.FHolder(THolderClass::THPIT11, kdPod, true, 0, rp_Default);
    ASSERT_NE(p11, nullptr);
    p11->Form()->SetCreatedByAsystent(false); // added on the user's request
    // The marked PIT-37 disappears from the tree and from the set. The PIT-11 survives both calls:
    // its mark was cleared, and the release of empty forms leaves information forms alone.
    z.ReleaseFormsCreatedByAssistant();
    z.ReleaseAllEmptyForms();
    EXPECT_EQ(z.PITSkala(kdPod), nullptr);
    EXPECT_FALSE(set->GetPITSkala(kogo_podatnika, false, rp_Default));
    EXPECT_EQ(CountOf(&z, THolderClass::THPIT11), 1);
    // Unbinding clears the mark of what is left.
    TFormularz* f = p11->Form();
    // The mark is put back by hand so that its clearing can be seen. f is fetched before
    // unbinding, because afterwards the tree has no holders to ask; the set still keeps the form.
    f->SetCreatedByAsystent(true);
    z.SetZestaw(nullptr);
    EXPECT_FALSE(f->CreatedByAsystent());
    EXPECT_EQ(z.Count(), 0);
}

namespace {
// A settlement with its root, as the input form tests need it. The first Update runs on the empty
// set, so returns seen later come from what the test adds. The destructor unbinds the set before
// the members are destroyed.
struct TInputRun {
    TIntfPtr<IDataTransferSet> Set;
    uAstSystem::TAsystent* Root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> Ref{static_cast<IAsystent*>(Root)};
    explicit TInputRun(TDataTransfer_RodzajRozliczenia pKind) : Set(NewSet(pKind)) {
        Root->SetZestaw(Set.Get());
        Root->Update();
    }
    ~TInputRun() { Root->ReleseZestaw(); }
    template <class T> T* Add(THolderClass pClass, TKogoDane pKogo) {
        // The result is used without a check, so call this only for classes the top-level holder
        // can create. A wrong T shows as a null result from the cast.
        THolder* h = Root->Holder()->FHolder(pClass, pKogo, true, 0, rp_Default);
        h->Form()->SetCreatedByAsystent(false);
        return dynamic_cast<T*>(h->Form());
    }
    bool Has(THolderClass pClass, TKogoDane pKogo) {
        return Root->Holder()->FHolder(pClass, pKogo, false, 0, rp_Default) != nullptr;
    }
};
} // namespace

TEST(InputForms, PIT11WithDataMakesThePIT37) {
    TInputRun run(rrPodatnika);
    auto* p11 = run.Add<Ex2022::uPIT11::TPIT11>(THolderClass::THPIT11, kdPod);
    ASSERT_NE(p11, nullptr);
    run.Root->Update();
    EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdPod)); // an empty PIT-11 asks for nothing
    // One filled box is enough. The form was already there during the previous Update, so the
    // return made by the next one comes from the data.
    p11->PIT11_SkladkaZUS->SetValue(Currency::FromInt(300));
    run.Root->Update();
    EXPECT_TRUE(run.Has(THolderClass::THPITSkala, kdPod));
}

TEST(InputForms, PITRAndPIT40A11AByTheirBoxes) {
    {
        TInputRun run(rrMalzonkowRazem);
        auto* r = run.Add<Ex2022::uPITR::TPITR>(THolderClass::THPITR, kdMal);
        ASSERT_NE(r, nullptr);
        auto* h =
            dynamic_cast<TAstObslugatorFormularzyWejsciowych*>(run.Root->ObslugatorFormularzyWejsciowych());
        // The form exists but has no amounts, and that counts as no data, so the kind of
        // settlement passes through unchanged.
        EXPECT_FALSE(h->MaDane(THolderClass::THPITR, kdMal));
        EXPECT_EQ(h->RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
        // Months are indexed from 0, so 11 is the last one. A scan that stopped early would miss
        // this amount.
        r->Miesiac[11]->KwWolnaArt21Ust1Pkt17Kraj->SetValue(Currency::FromInt(120)); // December only
        EXPECT_TRUE(h->MaDane(THolderClass::THPITR, kdMal));
        EXPECT_FALSE(h->MaDane(THolderClass::THPITR, kdPod));
        // Data of the spouse doesn't fit a settlement of one taxpayer, so that answer is raised to
        // a joint one. A separate settlement already has a place for the spouse and is left as it
        // is.
        EXPECT_EQ(h->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
        EXPECT_EQ(h->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
        run.Root->Update();
        EXPECT_TRUE(run.Has(THolderClass::THPITSkala, kdPod)); // the joint return
    }
    {
        TInputRun run(rrPodatnika);
        auto* a = run.Add<Ex2022::uPIT40A11A::TPIT40A11A>(THolderClass::THPIT40A11A, kdPod);
        ASSERT_NE(a, nullptr);
        run.Root->Update();
        EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdPod));
        // Any of the boxes the handler looks at can call for the return; here a refunded health
        // contribution of 40 does, where the empty form above did not.
        a->ZwrotSkladkaZdrowotna->SetValue(Currency::FromInt(40));
        run.Root->Update();
        EXPECT_TRUE(run.Has(THolderClass::THPITSkala, kdPod));
    }
}

TEST(InputForms, SpouseDataAsksForSpousesJointly) {
    TInputRun run(rrPodatnika);
    auto* handler =
        dynamic_cast<TAstObslugatorFormularzyWejsciowych*>(run.Root->ObslugatorFormularzyWejsciowych());
    ASSERT_NE(handler, nullptr);
    // The spouse's form held in a joint set, asked in a one-taxpayer answer.
    TInputRun joint(rrMalzonkowRazem);
    auto* p11 = joint.Add<Ex2022::uPIT11::TPIT11>(THolderClass::THPIT11, kdMal);
    p11->SkladkaZdrowotna->SetValue(Currency::FromInt(50));
    auto* jh =
        dynamic_cast<TAstObslugatorFormularzyWejsciowych*>(joint.Root->ObslugatorFormularzyWejsciowych());
    // The argument is the answer reached so far, not the kind of the set. The same handler turns
    // one taxpayer into joint spouses but keeps separate spouses.
    EXPECT_EQ(jh->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
    EXPECT_EQ(jh->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
    // The counter-check: the handler of the empty settlement has no spouse data and returns its
    // argument.
    EXPECT_EQ(handler->RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
    joint.Root->Update();
    EXPECT_TRUE(joint.Has(THolderClass::THPITSkala, kdPod)); // the joint return of the taxpayer
}

TEST(InputForms, PIT8CCapitalIncomeMakesThePIT38AndAScholarshipThePIT37) {
    {
        TInputRun run(rrPodatnika);
        auto* p8c = run.Add<Ex2022::uPIT8C::TPIT8C>(THolderClass::THPIT8C, kdPod);
        ASSERT_NE(p8c, nullptr);
        // Revenue in the first capital row calls for a PIT-38 only. The same information form can
        // lead to either return, so each block also checks that the other one stays away.
        p8c->Przychody[0]->SetValue(Currency::FromInt(1000));
        run.Root->Update();
        EXPECT_TRUE(run.Has(THolderClass::THPIT38, kdPod));
        EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdPod));
    }
    {
        TInputRun run(rrPodatnika);
        auto* p8c = run.Add<Ex2022::uPIT8C::TPIT8C>(THolderClass::THPIT8C, kdPod);
        // A scholarship belongs to the scale return. The handler names rp_PIT37 even when it
        // starts from rp_Default, so the new return gets a definite kind.
        p8c->PIT8C_WyplaconaKwStypendium->SetValue(Currency::FromInt(4000));
        run.Root->Update();
        EXPECT_TRUE(run.Has(THolderClass::THPITSkala, kdPod));
        EXPECT_FALSE(run.Has(THolderClass::THPIT38, kdPod));
        EXPECT_EQ(run.Root->ObslugatorFormularzyWejsciowych()->RequiredSkalaType(kdPod, rp_Default),
                  rp_PIT37);
    }
    {
        // An article-19 revenue without a taxation option is no capital income.
        TInputRun run(rrPodatnika);
        auto* p8c = run.Add<Ex2022::uPIT8C::TPIT8C>(THolderClass::THPIT8C, kdPod);
        p8c->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Currency::FromInt(700));
        run.Root->Update();
        EXPECT_FALSE(run.Has(THolderClass::THPIT38, kdPod));
    }
}

using FormCommands = TEngineEnv;

// Indexes in these commands count the forms of one class and person from 0. The set starts with
// two PIT-11, so the added one is number 2, and the same number then addresses its PIT/R.
TEST_F(FormCommands, AddAndRemoveInformationForms) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    ASSERT_TRUE(set->GetPIT11_29(kogo_podatnika, 0, true));
    ASSERT_TRUE(set->GetPIT11_29(kogo_podatnika, 1, true));
    auto* root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> ref(static_cast<IAsystent*>(root));
    root->SetZestaw(set.Get());
    ASSERT_TRUE(root->DodajPIT11(kogo_podatnika));
    THolder* third = root->Holder()->FHolder(THolderClass::THPIT11, kdPod, false, 2, rp_Default);
    ASSERT_NE(third, nullptr);
    // A form added by command belongs to the user, so the mark that would let the assistant
    // release it must be off.
    EXPECT_FALSE(third->Form()->CreatedByAsystent());
    EXPECT_TRUE(root->DodajPITRdoPIT11(kogo_podatnika, 2));
    EXPECT_EQ(CountOf(third, THolderClass::THPITR), 1);
    root->UsunPITRzPIT11(kogo_podatnika, 2);
    EXPECT_EQ(CountOf(third, THolderClass::THPITR), 0);
    // Three forms less the first leaves two. The remaining ones may move up, so look a form up
    // again after a removal instead of reusing its old index.
    root->UsunPIT11(kogo_podatnika, 0);
    EXPECT_EQ(CountOf(root->Holder(), THolderClass::THPIT11), 2);
    root->UsunPIT8C(kogo_podatnika, 4); // nothing there: nothing happens
    root->ReleseZestaw();
}

TEST_F(FormCommands, SpouseFormAsksForTheConversion) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    auto* root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> ref(static_cast<IAsystent*>(root));
    auto* dialogs = new TScriptDialogs;
    root->SetAsystentDialogs(dialogs);
    root->SetZestaw(set.Get());
    // Answer 2 declines the conversion: the command returns false and the settlement stays one of
    // a single taxpayer.
    dialogs->Answer = 2;
    EXPECT_FALSE(root->DodajPIT8C(kogo_malzonka));
    EXPECT_EQ(root->GetZestaw()->GetRodzajRozliczenia(), rrPodatnika);
    // Answer 1 agrees: the settlement becomes one of separate spouses, and only then is there a
    // place for the spouse's PIT-8C. The kind is read from the set the root is bound to.
    dialogs->Answer = 1;
    EXPECT_TRUE(root->DodajPIT8C(kogo_malzonka));
    EXPECT_EQ(root->GetZestaw()->GetRodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_NE(root->Holder()->FHolder(THolderClass::THPIT8C, kdMal, false, 0, rp_Default), nullptr);
    // One question for each attempt; a refusal is not remembered, so the second attempt asks
    // again.
    EXPECT_EQ(dialogs->Asked, 2);
    root->ReleseZestaw();
}

TEST(AsystentRoot, PIT36DataKeepsTheReturnAPIT36) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    auto* root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> ref(static_cast<IAsystent*>(root));
    root->SetZestaw(set.Get());
    // The return was created as a PIT-36, but its kind alone doesn't decide: without data that
    // needs a PIT-36, the incoming PIT37 stands.
    EXPECT_EQ(root->RequiredSkalaType(kdPod, rp_PIT37), rp_PIT37); // no PIT-36 data yet: the fold
    auto* f = dynamic_cast<TPITSkala*>(root->Holder()->PITSkala(kdPod)->Form());
    ASSERT_NE(f, nullptr);
    auto* box = f->OdliczeniaOdDochoduMalzonkow->Pozycja(kdPod)->PIT36_DochodZwolnionyOdPodatku;
    box->SetValue(Currency::FromInt(500));
    box->SetLastUpdateBy(lubExternal);
    // Confirms the starting point of the next check: the form itself has to report PIT-36 data, or
    // the answer would again come from the fold.
    ASSERT_FALSE(f->BrakDanychPIT36(kdPod));
    EXPECT_EQ(root->RequiredSkalaType(kdPod, rp_PIT37), rp_PIT36);
    EXPECT_EQ(root->RequiredSkalaType(kdMal, rp_PIT37), rp_PIT37); // the spouse's own return decides for it
    root->ReleseZestaw();
}

TEST(HolderTree, CreatedPIT28IsThePlainOne) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
    THZestaw z(set.Get());
    THolder* h = z.FHolder(THolderClass::THPIT28, kdPod, true, 0, rp_Default);
    ASSERT_NE(h, nullptr);
    auto* f = dynamic_cast<Ex2022::uPIT28::TPIT28*>(h->Form());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CzymJestem->PIT28->GetValue());
    // A found PIT-28S keeps the user's variant.
    f->CzymJestem->PIT28S->SetValue(true);
    // The create flag is set here too, yet a found form is returned as it is. The default variant
    // is applied only to a new form, otherwise each lookup would undo the user's choice.
    EXPECT_EQ(z.FHolder(THolderClass::THPIT28, kdPod, true, 0, rp_Default), h);
    EXPECT_TRUE(f->CzymJestem->PIT28S->GetValue());
}

// Each question names a person and a form of taxation, and that pair selects the return to read:
// PIT-28 for foRyczalt, PIT-36L for foLiniowka and the scale return for foSkala. The three blocks
// take these in turn.
TEST(StateChecks, AmountsInTheReturns) {
    {
        TIntfPtr<IDataTransferSet> set = NewSet(rrPodatnika);
        THZestaw z(set.Get());
        // Made before the returns exist. The check keeps reading the tree it was given, so later
        // forms and amounts are seen; the tree must live as long as the check.
        TFormsStateCheck check(&z);
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt)); // no PIT-28
        auto* f = dynamic_cast<Ex2022::uPIT28::TPIT28*>(
            z.FHolder(THolderClass::THPIT28, kdPod, true, 0, rp_Default)->Form());
        ASSERT_NE(f, nullptr);
        // A return without amounts gives the same false as no return at all.
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt));
        f->PIT28_PrzychDG125->SetValue(Currency::FromInt(1000)); // the 12.5 % row counts too
        EXPECT_TRUE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt));
        // Revenue doesn't answer the questions about contributions; each of the three looks at
        // boxes of its own.
        EXPECT_FALSE(check.IstniejaKwotySkladekZdrowotnych(kdPod, foRyczalt));
        EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt));
        f->PIT28_ppSkladkiZUS->SetValue(Currency::FromInt(100));
        EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt));
    }
    {
        // The linear return of each spouse answers for that spouse.
        TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowOsobno);
        THZestaw z(set.Get());
        TFormsStateCheck check(&z);
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdMal, foLiniowka)); // no PIT-36L
        auto* f = dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(
            z.FHolder(THolderClass::THPIT36L, kdMal, true, 0, rp_Default)->Form());
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdMal, foLiniowka));
        EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdMal, foLiniowka));
        // An advance is enough to count here: no revenue was entered, yet the sources now report
        // amounts.
        f->PIT36L_ZaliczkaDSPR->SetValue(Currency::FromInt(300));
        EXPECT_TRUE(check.IstniejaKwotyWZrodlachPrzychodu(kdMal, foLiniowka));
        // Only the spouse has a PIT-36L, so the same question for the taxpayer finds nothing.
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foLiniowka));
        f->PIT36L_pp1SkladkiZUS->SetValue(Currency::FromInt(100));
        EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdMal, foLiniowka));
        // The 100 is a social contribution, and it must not be reported as a health one.
        EXPECT_FALSE(check.IstniejaKwotySkladekZdrowotnych(kdMal, foLiniowka));
    }
    {
        // The spouse of a joint settlement is read from the taxpayer's return.
        TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowRazem);
        THZestaw z(set.Get());
        TFormsStateCheck check(&z);
        // The holder is asked for under kdPod, because a joint settlement has one scale return,
        // while the amounts below go into the spouse's rows of it.
        auto* f =
            dynamic_cast<TPITSkala*>(z.FHolder(THolderClass::THPITSkala, kdPod, true, 0, rp_PIT37)->Form());
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdMal, foSkala));
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foSkala));
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdMal, foSkala));
        f->OdliczeniaOdDochoduStratMalzonkow->Osoby(kdMal)->PIT36PIT37_SkladkaZUS->SetValue(
            Currency::FromInt(200));
        // Both spouses share the form, so the check has to pick the row by person: the 200 is
        // found for kdMal and not for kdPod.
        EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdMal, foSkala));
        EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foSkala));
        // The wage of 5000 is split by person in the same way; without that, the taxpayer would
        // appear to have the spouse's income.
        f->DochodyStosunekPracy->DochodyOsoby(kdMal)->PIT36PIT37_PrzychSP->SetValue(Currency::FromInt(5000));
        EXPECT_TRUE(check.IstniejaKwotyWZrodlachPrzychodu(kdMal, foSkala));
        EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foSkala));
    }
}
