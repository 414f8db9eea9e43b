/*
 * Loads the settlement structure of kinds 1 to 4 from the program's resources and checks which
 * forms may be added, removed or counted. Tests look up entries in the tree and change them with
 * SetCount, whose first argument selects the person: 0, or 1 for the spouse. Those counts then
 * decide the conditions on other forms, the number of collection instances and the text that saves
 * the tree.
 */
#include "calc/framework/settlement_structure.h"

#include <gtest/gtest.h>

namespace {
// The same annex type can stand under several returns as separate entries, so a parent is needed
// to pick one; without it the look-up goes by type alone. The result is null when nothing matches,
// and the pointer belongs to the settlement passed in.
TXMLFormul* find(TXMLRozliczenie& r, const QString& type, const QString& parent = {}) {
    const int i =
        parent.isEmpty() ? r.FFormulList.IndexOfBySymbol(type) : r.FFormulList.IndexOfBySymbol(parent, type);
    return i < 0 ? nullptr : r.FFormulList[i];
}
} // namespace

TEST(SettlementStructure, EmbeddedResourceHasAllKindsAndTypes) {
    for (int kind = 1; kind <= 4; ++kind) {
        auto r = TXMLRozliczenie::CanCreate(ProgramResourceModule(), kind);
        ASSERT_TRUE(r) << kind;
        EXPECT_EQ(r->FFormulTypes->ChildNodes().size(), 55u);
        EXPECT_EQ(r->FFormulGroups->GetXMLFormulGroup(3)->FTitle, u"Formularze od płatnika"_qs);
        // The lower-case name is deliberate: the look-up by type ignores case.
        EXPECT_NE(find(*r, u"p37_29"_qs), nullptr);
        EXPECT_EQ(find(*r, u"P11_28"_qs), nullptr); // skipped at every level
    }
    EXPECT_FALSE(TXMLRozliczenie::CanCreate(ProgramResourceModule(), 7));
    auto k1 = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
    EXPECT_EQ(find(*k1, u"P36S_30"_qs), nullptr); // assistant-disabled returns are not top-level entries
    auto k4 = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 4);
    EXPECT_TRUE(find(*k4, u"P16A_13"_qs));
    int idx = -1;
    EXPECT_TRUE(k1->FFormulList.CzyMozeBycGlownym(u"P37_29"_qs, idx));
    EXPECT_FALSE(k1->FFormulList.CzyMozeBycGlownym(u"PO_27"_qs, idx));
    EXPECT_GE(idx, 0);
}

TEST(SettlementStructure, ConditionsOfReturnsAndAnnexes) {
    auto r = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
    TXMLFormul* p37 = find(*r, u"P37_29"_qs);
    TXMLFormul* p36 = find(*r, u"P36_30"_qs);
    TXMLFormul* pd = find(*r, u"PD_30A"_qs, u"P37_29"_qs);
    TXMLFormul* p2k = find(*r, u"P2K_9"_qs, u"P37_29"_qs);
    TXMLFormul* pdUnder28 = find(*r, u"PD_30A"_qs, u"P28_25"_qs);
    // The five entries belong to one tree, so each SetCount below changes what the others answer,
    // and the order of the steps matters.
    ASSERT_TRUE(p37 && p36 && pd && p2k && pdUnder28);
    EXPECT_TRUE(p37->GetCanAddFormul(0));
    p37->SetCount(0, 1);
    EXPECT_FALSE(p36->GetCanAddFormul(0)); // no PIT-36 beside a PIT-37
    EXPECT_FALSE(p2k->GetCanAddFormul(0)); // needs its PIT/D
    pd->SetCount(0, 1);
    EXPECT_TRUE(p2k->GetCanAddFormul(0));
    p2k->SetCount(0, 1);
    EXPECT_FALSE(pd->GetCanDeleteFormul(0)); // the PIT-2K still needs it
    p2k->SetCount(0, 0);
    EXPECT_TRUE(pd->GetCanDeleteFormul(0));
    auto* p28 = find(*r, u"P28_25"_qs);
    p28->SetCount(0, 1);
    // The PIT/D under PIT-37 still has a count of 1, and it blocks the one under PIT-28 although
    // that return is present. The limit therefore spans parents.
    EXPECT_FALSE(pdUnder28->GetCanAddFormul(0)); // one PIT/D in the settlement
    p37->SetCount(0, 0);
    // A negative count is held at zero instead of being stored.
    p37->SetCount(0, -5);
    EXPECT_EQ(p37->GetCount(0), 0);
}

TEST(SettlementStructure, CollectionInstancesGrowShiftAndShrink) {
    auto r = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 4);
    TXMLFormul* p11 = find(*r, u"P11_29"_qs);
    ASSERT_TRUE(p11 && p11->GetIsCollection());
    int created = 0;
    p11->SetOnCreateFormul(0, [&](TXMLFormul*) { ++created; });
    p11->SetCount(0, 3);
    p11->SetCount(1, 3);
    EXPECT_EQ(p11->CollectionFormulList().size(), 3);
    // Going from 0 to 3 fires one event, not one for each new instance. The change for person 1
    // adds none, as the handler is registered for person 0.
    EXPECT_EQ(created, 1);
    p11->SetCount(0, 3);
    EXPECT_EQ(created, 1); // same value: no event
    p11->SetCount(0, 1);   // the spouse still has the others
    EXPECT_EQ(p11->CollectionFormulList().size(), 3);
    p11->SetCount(1, 1);
    // The list is as long as the larger of the two persons' counts: 1 and 3 keep three instances,
    // 1 and 1 leave one.
    EXPECT_EQ(p11->CollectionFormulList().size(), 1);

    p11->SetCount(0, 3);
    TXMLFormul* second = p11->CollectionFormulList()[1];
    TXMLFormul* third = p11->CollectionFormulList()[2];
    // This relies on the annex being the last child of the form in the structure.
    TXMLFormul* pr3 = dynamic_cast<TXMLFormul*>(third->ChildNodes().back());
    ASSERT_TRUE(pr3);
    pr3->SetCount(0, 1);    // PIT-R under the third instance
    // A zero set on a single instance removes that instance, and the count for person 0 falls from
    // 3 to 2.
    second->SetCount(0, 0); // remove the middle one
    ASSERT_EQ(p11->CollectionFormulList().size(), 2);
    EXPECT_EQ(p11->GetCount(0), 2);
    // The list is read again, as the removal shifts the instances and the earlier pointers may no
    // longer match their places.
    auto* prNowSecond = dynamic_cast<TXMLFormul*>(p11->CollectionFormulList()[1]->ChildNodes().back());
    EXPECT_EQ(prNowSecond->GetCount(0), 1); // the third's annex moved up
}

TEST(SettlementStructure, TreeValuesRoundTripAndJointFromSeparate) {
    auto k4 = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 4);
    find(*k4, u"P37_29"_qs)->SetCount(0, 1);
    find(*k4, u"P37_29"_qs)->SetCount(1, 1);
    find(*k4, u"P11_29"_qs)->SetCount(0, 2);
    const QString text = k4->GetTreeValues();
    EXPECT_TRUE(text.contains(u"MalzonekCount=\"1\""_qs));

    auto copy = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 4);
    copy->SetTreeValues(text);
    // Comparing the saved texts covers the whole tree, not just the counts set above.
    EXPECT_EQ(copy->GetTreeValues(), text);

    auto k3 = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 3);
    k3->SetTreeValues(text);
    // The kind reported is that of the loaded text, 4, not the 3 this settlement was created with.
    // The counts of person 0 are taken over, while the spouse's PIT-37 is dropped from 1 to 0.
    EXPECT_EQ(k3->RodzajRozliczeniaTreeValues(), 4);
    EXPECT_EQ(find(*k3, u"P37_29"_qs)->GetCount(0), 1);
    EXPECT_EQ(find(*k3, u"P37_29"_qs)->GetCount(1), 0);
    EXPECT_EQ(find(*k3, u"P11_29"_qs)->GetCount(0), 2);
    // A blank text is not ignored: it resets the counts.
    k3->SetTreeValues(u"  "_qs);
    EXPECT_EQ(find(*k3, u"P37_29"_qs)->GetCount(0), 0);
}

TEST(SettlementStructure, TitlesInDevelopmentAndPageBackgrounds) {
    auto r = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
    // The callback decides by type, and only an entry it accepts gets the suffix in its title.
    r->FIsFormulInDevelopment = [](TXMLFormul* f) { return f->FType == u"PO_27"; };
    EXPECT_EQ(find(*r, u"PO_27"_qs)->GetTitle(), u"PIT/O (w opracowaniu)"_qs);
    EXPECT_EQ(find(*r, u"P37_29"_qs)->GetTitle(), u"PIT-37"_qs);
    const QString wep = u"<DP>\"p2,2\",\"p1,1\",\"p3,3\"</DP><PAGEDEF ID=\"p1\"><RES>BG1</RES></PAGEDEF>"
                        "<PAGEDEF ID=\"p2\"><RES>BG2</RES></PAGEDEF><PAGEDEF ID=\"p3\"></PAGEDEF>"_qs;
    // The page list names p2 before p1, yet BG1 comes first; p3 has no RES element and adds no
    // name.
    EXPECT_EQ(TXMLRozliczenie::GetSVGResNamesFromWEP(wep), (QStringList{u"BG1"_qs, u"BG2"_qs}));
    EXPECT_TRUE(TXMLRozliczenie::GetSVGResNamesFromWEP(u"nothing"_qs).isEmpty());
}
