/*
 * Checks that a settlement's forms obey the year's structure and keep their data and persons when
 * they are built, moved, copied, read back, or imported from other documents. The fixture
 * registers factories from MakeWith, which take each data form from the settlement's own set, and
 * then puts the year's classes back because the registry is shared between suites. A typical test
 * adds forms through YearCollection, writes to items of their data forms, runs Calculate, and
 * compares items again or passes GetXML into SetXML of a second settlement. The fake core steers
 * the rest: dialog answers, the import manager and the hidden messages are set on it before the
 * call they affect.
 */
#include "year_fakes.h"

#include "settlement/hidden_messages.h"
#include "settlement/import_manager.h"
#include "settlement/rules_2022.h"
#include "settlement/settlement_xml.h"
#include "settlement/spouses_xml.h"
#include "settlement/value_text.h"

#include "base/currency.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/settlement_structure.h"
#include "kit/amount_texts.h"
#include "transfer/year/person_view.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

// Instances over the set's own getter of the form kind (index = the person's next position).
template <class T, class G> TPITFormulFactory MakeWith(G Getter) {
    // Returning null means that no instance is made. That happens without a settlement or a set,
    // when the getter gives no form, and when the form is already in the collection.
    return [Getter](TFormulCollection* c, TKogoDanePIT kogo) -> std::unique_ptr<TPITFormul> {
        TRozliczenie* r = c->Rozliczenie();
        IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
        if (!set) return nullptr;
        // The person's present count serves as the next index: with two forms held, index 2 is
        // requested. The last argument is true except while the settlement is loading from the
        // calculation.
        auto typed = Getter(set, kogo, c->GetCountKogoDanePIT(kogo), !r->LoadingFromCalc());
        IDataTransferForm* form = typed.Get();
        // Keeps one instance for one data form, even if the getter hands out the same form again.
        if (!form || c->DataTransferFormExistsInCollection(form)) return nullptr;
        return std::make_unique<T>(c, kogo, form);
    };
}

// The factories below replace those of the shared registration for these class names. They differ
// in which getter of the set they call and in which requests they turn down.
struct TStructureFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    void SetUp() override {
        RegisterTestFormClasses();
        RegisterFormClass(QStringLiteral("TPIT11_2022"),
                          MakeWith<uRozliczenie::TPIT11>([](IDataTransferSet* s, TKogoDanePIT k, int i,
                                                            bool c) { return s->GetPIT11_28(k, i, c); }));
        // Two GUIDs, the first for the taxpayer and the second for the spouse, let a help page
        // name both the form and the person.
        RegisterFormClass(QStringLiteral("TPIT8C_2022"),
                          MakeWith<uRozliczenie::TPIT8C>([](IDataTransferSet* s, TKogoDanePIT k, int i,
                                                            bool c) { return s->GetPIT8C(k, i, c); }),
                          QStringLiteral("{8C-PODATNIK}"), QStringLiteral("{8C-MALZONEK}"));
        RegisterFormClass(
            QStringLiteral("TPIT40A11A_2022"),
            MakeWith<uRozliczenie::TPIT40A11A>(
                [](IDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPIT40A11A(k, i, c); }));
        RegisterFormClass(
            QStringLiteral("TPITRB_2022"),
            MakeWith<uRozliczenie::TPITRB>([](IDataTransferSet* s, TKogoDanePIT k, int i, bool c) {
                // This getter takes no position because a person has one such form, so any index
                // above 0 has to be turned down here.
                return i == 0 ? s->GetPITRB(k, c) : nullptr;
            }));
        RegisterFormClass(QStringLiteral("TPITOP_2022"),
                          MakeWith<uRozliczenie::TPITOP>([](IDataTransferSet* s, TKogoDanePIT k, int i,
                                                            bool c) { return s->GetPITOP(k, i, c); }));
        RegisterFormClass(
            QStringLiteral("TPITOPBIS_2022"),
            MakeWith<uRozliczenie::TPITOPBIS>([](IDataTransferSet* s, TKogoDanePIT k, int i, bool c) {
                // This getter takes no person. Without the check a request for the spouse would be
                // answered with the taxpayer's form.
                return k == kogo_podatnika ? s->GetPITOPBIS(i, c) : nullptr;
            }));
        Core.Module = &Module;
    }
    // The other suites see the year's own classes again.
    void TearDown() override { RejestrujKlasyRozliczenia2022(); }
};

// Skips items marked as duplicates and returns null when the type does not occur. It serves tests
// that need some box of a type and should not depend on its number.
TIntfPtr<IDataTransferItem> FirstOfType(IDataTransferForm* form, TDataTransferType type) {
    for (int i = 0; i < form->ItemCount(); ++i)
        if (auto item = form->GetItem(i); item && item->DataType() == type && !item->GetIsDuplikat())
            return item;
    return nullptr;
}

} // namespace

// Walks one PIT-37 through adding and deleting and watches how the structure entry's count and the
// permissions of PIT-36 follow.
TEST_F(TStructureFixture, CollectionsFollowTheCountsAndConditionsOfTheStructure) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TFormulCollection* pit37 = YearCollection(r, PIT37);
    TFormulCollection* pit36 = YearCollection(r, PIT36);
    ASSERT_TRUE(r.XMLRozliczenie());
    // The entry holds the structure's rules for this collection. Its count follows the instances,
    // 0 to 1 and back to 0 below, and the permissions are worked out from such counts.
    TXMLFormul* entry = pit37->GetXMLFormul();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->FType, QStringLiteral("P37_29"));
    EXPECT_FALSE(entry->GetParentFormul());
    EXPECT_TRUE(pit37->GetCanAdd(kogo_podatnika));
    EXPECT_FALSE(pit37->GetCanAdd(kogo_malzonka)); // not enabled for the spouse in kind 1
    EXPECT_TRUE(pit36->GetCanAdd(kogo_podatnika));

    TPITFormul* f = pit37->AddExternal(kogo_podatnika);
    ASSERT_TRUE(f);
    EXPECT_EQ(entry->GetCount(0), 1);
    EXPECT_FALSE(pit37->GetCanAdd(kogo_podatnika)); // at most one
    EXPECT_FALSE(pit36->GetCanAdd(kogo_podatnika)); // a PIT-36 only without a PIT-37
    // The annex collection binds the entry under its owner's entry.
    TXMLFormul* pito = f->FormulCollections().Items(0)->GetXMLFormul();
    ASSERT_TRUE(pito);
    EXPECT_EQ(pito->FType, QStringLiteral("PO_27"));
    EXPECT_EQ(pito->GetParentFormul(), entry);
    EXPECT_TRUE(f->GetCanAddSubFormul(kogo_podatnika));

    // One deletion lifts both obstacles: the PIT-37 limit is free again and the condition on
    // PIT-36 is met.
    pit37->Delete(f);
    EXPECT_EQ(entry->GetCount(0), 0);
    EXPECT_TRUE(pit36->GetCanAdd(kogo_podatnika));
    // A collection the year's structure does not hold has no entry and adds nothing by the rules.
    EXPECT_FALSE(YearCollection(r, PITOPBIS)->GetXMLFormul());
    EXPECT_FALSE(YearCollection(r, PITOPBIS)->GetCanAdd(kogo_podatnika));
}

TEST_F(TStructureFixture, SettlementBuiltFromATemplateAndBoundToAnother) {
    auto tmpl = TXMLRozliczenie::CanCreate(static_cast<const TResourceModule*>(nullptr), rrPodatnika);
    ASSERT_TRUE(tmpl);
    TXMLFormul* p37 = nullptr;
    // The list also holds annex entries, so a main form is recognised by having no parent as well
    // as by its symbol.
    for (TXMLFormul* e : tmpl->FFormulList)
        if (e->FType == QStringLiteral("P37_29") && !e->GetParentFormul()) p37 = e;
    ASSERT_TRUE(p37);
    // Counts in the template say what to build: one PIT-37 for person 0 and, below it, two PIT/O
    // for the same person.
    p37->SetCount(0, 1);
    for (TXMLNode* c : p37->ChildNodes())
        if (auto* e = dynamic_cast<TXMLFormul*>(c); e && e->FType == QStringLiteral("PO_27"))
            e->SetCount(0, 2);

    int written = 0;
    auto r = TRozliczenie_2022::CreateStructure(&Core, tmpl.get(), [&](TPITFormul*) { ++written; });
    ASSERT_EQ(YearCollection(*r, PIT37)->Count(), 1);
    TPITFormul* pit = YearCollection(*r, PIT37)->Get(0);
    EXPECT_TRUE(pit->IsNew());
    EXPECT_EQ(pit->FormulCollections().Items(0)->GetCountKogoDanePIT(kogo_podatnika), 2);
    EXPECT_FALSE(r->CreatingXMLStructure());
    EXPECT_TRUE(r->UndoRedoSaveEnabled());
    // However many forms the template asks for, the finished structure is a single undo state, and
    // saving of states is switched on again.
    EXPECT_EQ(r->UndoRedoStates().Count(), 1);
    EXPECT_FALSE(r->OnCreateFormul()); // the event lives only while the structure is built
    r->SetIsNotNewFormuls();
    EXPECT_FALSE(pit->IsNew());

    // Bound to a kind-4 entry that keeps the spouse's PIT-37 only: the taxpayer's instance goes,
    // whatever the order of the two in the collection.
    TRozliczenie_2022 both(&Core, rrMalzonkowOsobno);
    // The spouse goes in first on purpose. The surplus form of the taxpayer then stands last, so
    // removing by person and removing from the front give different results.
    YearCollection(both, PIT37)->AddExternal(kogo_malzonka);
    YearCollection(both, PIT37)->AddExternal(kogo_podatnika);
    auto four = TXMLRozliczenie::CanCreate(static_cast<const TResourceModule*>(nullptr), rrMalzonkowOsobno);
    ASSERT_TRUE(four);
    for (TXMLFormul* e : four->FFormulList)
        if (e->FType == QStringLiteral("P37_29") && !e->GetParentFormul()) e->SetCount(1, 1);
    // Binding trims the instances to the counts of the new structure. Only SetCount(1, 1) was
    // called, so one form of person 1 stays and the form of person 0 is removed.
    both.SetXMLRozliczenie(four.get());
    ASSERT_EQ(YearCollection(both, PIT37)->Count(), 1);
    EXPECT_EQ(YearCollection(both, PIT37)->Get(0)->Kogo(), kogo_malzonka);
    EXPECT_FALSE(both.CreatingXMLStructure());
    EXPECT_FALSE(both.CreatingXMLStructureDeleteOnlyMainFormul());

    // The written-element event is raised once per element, annexes included.
    r->SetOnCreateFormul([&](TPITFormul*) { ++written; });
    // The counter is not reset after CreateStructure. The total of 3, one PIT-37 and two PIT/O,
    // therefore also says that building added nothing to it.
    r->GetXML();
    EXPECT_EQ(written, 3);
}

// Follows a PIT/B from one spouse's PIT-36 to the other's: first refused, then carried out with
// its dependent PIT/Z, and finally counted over the whole settlement.
TEST_F(TStructureFixture, PITBMovesWithItsDependentAnnexAndSwapsThePersons) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* mine = YearCollection(r, PIT36)->AddExternal(kogo_podatnika);
    TPITFormul* theirs = YearCollection(r, PIT36)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(mine && theirs);
    TPITFormul* pitb = mine->AddSubFormul(QStringLiteral("PB_20"), kogo_podatnika);
    TPITFormul* pitz = mine->AddSubFormul(QStringLiteral("PZ_11"), kogo_podatnika);
    ASSERT_TRUE(pitb && pitz);
    auto value = pitb->DataTransferForm()->FindItemByAnalytic(QStringLiteral(
        "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota"));
    ASSERT_TRUE(value);
    value->SetAsCurr(Currency::FromInt(1234));
    r.Calculate();
    // Makes sure that the calculation kept the typed amount, so that the comparison after the move
    // speaks of the move alone.
    ASSERT_EQ(value->GetAsCurr(), Currency::FromInt(1234));
    ASSERT_TRUE(pitb->GetXMLMoveFormul().contains(QStringLiteral("1234")));
    // The move makes a new instance and takes the old one away, so the box is found again by its
    // analytic.
    const QString analytic = value->GetAnalytic();

    // Both forms holding a PIT/Z that depends on the only PIT/B: refused with the message.
    TPITFormul* blocking = theirs->AddSubFormul(QStringLiteral("PZ_11"), kogo_malzonka);
    ASSERT_TRUE(blocking);
    QString message;
    EXPECT_FALSE(pitb->CanMove(theirs, message));
    EXPECT_EQ(message, QStringLiteral("Aby przenieść PIT/B, usuń załącznik PIT/Z dla jednego z formularzy."));
    TPITFormul* moved = nullptr;
    // Move applies the same condition as CanMove even when it is called directly, and leaves the
    // output pointer null when it refuses.
    EXPECT_FALSE(pitb->Move(theirs, moved));
    EXPECT_FALSE(moved);
    blocking->Delete();

    // With the second PIT/Z gone the move is allowed, and the message of the earlier refusal has
    // to be cleared.
    ASSERT_TRUE(pitb->CanMove(theirs, message));
    EXPECT_TRUE(message.isEmpty());
    // Taken right before the move: the PIT/B and the PIT/Z that follows it have to count as one
    // step of undo.
    const int states = r.UndoRedoStates().Count();
    ASSERT_TRUE(pitb->Move(theirs, moved));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->OwnerFormul(), theirs);
    EXPECT_EQ(moved->Kogo(), kogo_malzonka);
    EXPECT_EQ(mine->FormulBySymbolCount(QStringLiteral("PB_20")), 0);
    EXPECT_EQ(mine->FormulBySymbolCount(QStringLiteral("PZ_11")), 0); // the dependent annex went along
    EXPECT_EQ(theirs->FormulBySymbolCount(QStringLiteral("PZ_11"), kogo_malzonka), 1);
    EXPECT_EQ(moved->DataTransferForm()->FindItemByAnalytic(analytic)->GetAsCurr(), Currency::FromInt(1234));
    EXPECT_EQ(r.UndoRedoStates().Count(), states + 1);
    // The move has to leave the loading counter balanced and the saving of undo states switched
    // on, or later edits would not be recorded.
    EXPECT_EQ(r.LoadingDataRef(), 0);
    EXPECT_TRUE(r.UndoRedoSaveEnabled());
    // The XML of the next instance carries every box again.
    EXPECT_TRUE(theirs->GetXML().contains(QStringLiteral("VALUESTATE")));
    // A single PIT/B in the whole settlement shows that the form was moved and not copied.
    EXPECT_EQ(r.FormulListByClass<uRozliczenie::TPITB>().size(), 1u);
    EXPECT_EQ(r.FormulByClassFirst<uRozliczenie::TPITB>(kogo_malzonka), moved);
    EXPECT_EQ(r.FormulByClassCount<uRozliczenie::TPITZ>(kogo_podatnika), 0);

    // A main form does not move; a PIT/D always may.
    EXPECT_FALSE(mine->Move(theirs, moved));
}

// A box of the one person a form is of, or of its return's taxpayer, by the ending of its analytic; with a
// block (".Malzonek."), that block's.
IDataTransferItem* PersonBox(TPITFormul* Form, const QString& Ending, const char* Block = nullptr) {
    // The result is a plain pointer, null when no box fits. Tests look the box up again after a
    // move instead of keeping it, because the form behind it is replaced.
    IDataTransferForm* f = Form->DataTransferForm();
    for (int i = 0; f && i < f->ItemCount(); ++i) {
        auto item = f->GetItem(i);
        const QString a = item ? item->GetAnalytic() : QString();
        // The wanted ending has to follow the identification part directly, so number or date
        // boxes elsewhere in the form are passed over.
        if (!a.endsWith(QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej") + Ending)) continue;
        if (Block ? a.contains(QLatin1String(Block))
                  : rules_2022::PersonIdentityBox(a) || a.contains(QStringLiteral(".Podatnik.")))
            return item.Get();
    }
    return nullptr;
}
// Finds the box with the person's number. Callers use the result without a null check, so it is
// meant for forms that are known to have the box.
IDataTransferItem* PersonNumber(TPITFormul* Form, const char* Block = nullptr) {
    return PersonBox(Form, QStringLiteral(".NumerID.Tekst"), Block);
}

TEST_F(TStructureFixture, AMovedPITBAndItsDependentsTakeTheOtherPersonAndLeaveTheirsAlone) {
    // Every annex the structure makes depend on the PIT/B goes along with it; none may bring the person it
    // left to the other return's person.
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* mine = YearCollection(r, PIT36)->AddExternal(kogo_podatnika);
    TPITFormul* theirs = YearCollection(r, PIT36)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(mine && theirs);
    TPITFormul* pitb = mine->AddSubFormul(QStringLiteral("PB_20"), kogo_podatnika);
    ASSERT_TRUE(pitb && pitb->GetXMLFormul());
    QStringList dependents;
    // The annexes come from the structure itself: each condition that refers to the PIT/B leads to
    // the entry that owns it. The order of the tests matters, since an annex already listed must
    // not reach AddSubFormul a second time, and one that cannot be added is left out.
    for (TXMLCondition* c : pitb->GetXMLFormul()->FDependentConditionList)
        if (TXMLFormul* d = c->OwnFormul();
            d && !dependents.contains(d->FType) && mine->AddSubFormul(d->FType, kogo_podatnika))
            dependents << d->FType;
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(dependents.isEmpty());
    const QString his = QStringLiteral("44051401458"), hers = QStringLiteral("02070803628");
    PersonNumber(mine)->SetAsString(his);
    PersonNumber(theirs)->SetAsString(hers);
    r.Calculate();
    // The numbers were typed on the main forms only, so this also confirms that the calculation
    // carries them into the annexes before anything is moved.
    for (const QString& d : dependents)
        ASSERT_EQ(PersonNumber(mine->FormulBySymbolFirst(d, kogo_podatnika))->GetAsString(), his)
            << d.toStdString();

    TPITFormul* moved = nullptr;
    ASSERT_TRUE(pitb->Move(theirs, moved));
    ASSERT_TRUE(moved);
    // The calculation is where a number left over in a moved annex could reach the other return,
    // so both main forms are compared after it.
    r.Calculate();
    EXPECT_EQ(PersonNumber(theirs)->GetAsString(), hers);
    EXPECT_EQ(PersonNumber(mine)->GetAsString(), his);
    EXPECT_EQ(PersonNumber(moved)->GetAsString(), hers);
    for (const QString& d : dependents) {
        TPITFormul* f = theirs->FormulBySymbolFirst(d, kogo_malzonka);
        ASSERT_TRUE(f) << d.toStdString();
        EXPECT_EQ(PersonNumber(f)->GetAsString(), hers) << d.toStdString();
    }
    // Read back, the settlement still has the two persons it had.
    TRozliczenie_2022 back(&Core, rrMalzonkowOsobno);
    // A wrong person could also hide in the saved text. Reading it into a new settlement shows
    // that the annexes do not change the main form's person there either.
    back.SetXML(r.GetXML());
    back.Calculate();
    // The spouse's PIT-36 was added second, so it is found at position 1 after reading back.
    EXPECT_EQ(PersonNumber(YearCollection(back, PIT36)->Get(1))->GetAsString(), hers);
}

TEST_F(TStructureFixture, AMovedAnnexsPersonDataFollowTheReturnsPersonAsAnAddedOnesDo) {
    // The annex takes its new return's person as an annex added there takes it: the birth date read from
    // the PESEL stays the calculation's and follows the PESEL, in the window and read back alike.
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit36 = YearCollection(r, PIT36)->AddExternal(kogo_podatnika);
    TPITFormul* pit36l = YearCollection(r, PIT36L)->AddExternal(kogo_podatnika);
    // The null test keeps the test from crashing when the PIT-36 could not be added; the assertion
    // below then reports it.
    TPITFormul* pitb = pit36 ? pit36->AddSubFormul(QStringLiteral("PB_20"), kogo_podatnika) : nullptr;
    ASSERT_TRUE(pit36l && pitb);
    const QString date = QStringLiteral(".DataUr.Data"), number = QStringLiteral(".NumerID.Tekst");
    PersonNumber(pit36)->SetAsString(QStringLiteral("44051401458"));
    r.Calculate();
    // Only the PESEL was entered. Its first digits 44 05 14 give 14 May 1944, so a date in the
    // annex comes from the calculation.
    ASSERT_EQ(GetItemValueText(PersonBox(pitb, date)), QStringLiteral("14-05-1944"));
    // The states are recorded from the annex where it was first added. The moved annex is measured
    // against them, so the test need not know which states they are.
    const TDataTransferValueState computed = PersonBox(pitb, date)->GetValueState();
    const TDataTransferValueState typed = PersonBox(pitb, number)->GetValueState();

    TPITFormul* moved = nullptr;
    ASSERT_TRUE(pitb->Move(pit36l, moved));
    ASSERT_TRUE(moved);
    r.Calculate();
    EXPECT_EQ(PersonBox(moved, date)->GetValueState(), computed);
    EXPECT_EQ(PersonBox(moved, number)->GetValueState(), typed);

    // The PESEL is changed on the PIT-36 although the annex now hangs under the PIT-36L, as both
    // returns have the same taxpayer. Digits 02 07 08 mean 8 July 1902, since a month without an
    // offset belongs to the 1900s. A date carried over as if typed would still say 1944.
    PersonNumber(pit36)->SetAsString(QStringLiteral("02070803628"));
    r.Calculate();
    EXPECT_EQ(GetItemValueText(PersonBox(moved, date)), QStringLiteral("08-07-1902"));
    EXPECT_EQ(PersonBox(moved, date)->GetValueState(), computed);
    TRozliczenie_2022 back(&Core, rrPodatnika);
    back.SetXML(r.GetXML());
    back.Calculate();
    // Comparing the whole text also covers value states, which a comparison of single values would
    // miss.
    EXPECT_EQ(back.GetXML(), r.GetXML());
}

TEST_F(TStructureFixture, APITDMovedBetweenTheSpousesOwnReturnAndTheJointOneKeepsEachPersonsData) {
    // A PIT/D's taxpayer block is its return's person, on a joint return the taxpayer: moved from her own
    // PIT-28 to the joint PIT-37 her block becomes the spouse's, and back again.
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    TPITFormul* joint = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    TPITFormul* hers = YearCollection(r, PIT28)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(joint && hers);
    // The test depends on the PIT-37 being a joint form in this kind; otherwise the person blocks
    // would have no reason to change.
    ASSERT_TRUE(joint->GetXMLFormul() && joint->GetXMLFormul()->FWspolny);
    TPITFormul* pitd = hers->AddSubFormul(QStringLiteral("PD_30A"), kogo_malzonka);
    ASSERT_TRUE(pitd);
    const QString his = QStringLiteral("44051401458"), herNumber = QStringLiteral("02070803628");
    // The numbers a form's two persons' blocks hold, first the taxpayer's block.
    const auto numbers = [&](TPITFormul* F) {
        return std::make_pair(PersonNumber(F, ".Podatnik.")->GetAsString(),
                              PersonNumber(F, ".Malzonek.")->GetAsString());
    };
    PersonNumber(joint, ".Podatnik.")->SetAsString(his);
    PersonNumber(joint, ".Malzonek.")->SetAsString(herNumber);
    r.Calculate();
    // On her own PIT-28 she is the return's person, so the taxpayer block of the PIT/D holds her
    // number and the spouse block holds his: the reverse of the joint return.
    ASSERT_EQ(numbers(pitd), std::make_pair(herNumber, his));

    TPITFormul* moved = nullptr;
    // Going to the joint form the two blocks have to change places, from (hers, his) to (his,
    // hers). The joint form's own numbers must stay as they were.
    ASSERT_TRUE(pitd->Move(joint, moved));
    ASSERT_TRUE(moved);
    r.Calculate();
    EXPECT_EQ(numbers(joint), std::make_pair(his, herNumber));
    EXPECT_EQ(numbers(moved), std::make_pair(his, herNumber));

    TPITFormul* back = nullptr;
    // The way back needs the same exchange in reverse, so a move that swapped in one direction
    // only would fail here.
    ASSERT_TRUE(moved->Move(hers, back));
    ASSERT_TRUE(back);
    r.Calculate();
    EXPECT_EQ(numbers(joint), std::make_pair(his, herNumber));
    EXPECT_EQ(numbers(back), std::make_pair(herNumber, his));
}

// X occurs for both persons, so the two names are exchanged while the values and the order of the
// fields stay. Y has no counterpart of the other person and keeps its name, and the field marked
// EMPTY is left out. The whole text is compared, so nothing else may change.
TEST(MovedXML, PersonsSwapOnlyWherePairedAndEmptyFieldsDrop) {
    const QString in = QStringLiteral("<FORMUL NAME=\"PB_20\" KOGO=\"0\"><FORMULDATA>"
                                      "<FIELD ANALYTIC=\"A.Podatnik.X.Kwota\" VALUE=\"1\"/>"
                                      "<FIELD ANALYTIC=\"A.Malzonek.X.Kwota\" VALUE=\"2\"/>"
                                      "<FIELD ANALYTIC=\"A.podatnik.Y.Kwota\" VALUE=\"3\"/>"
                                      "<FIELD EMPTY=\"true\" ANALYTIC=\"A.Z\" VALUESTATE=\"0\"/>"
                                      "</FORMULDATA></FORMUL>");
    const QString out = TPITFormul::SwapPersonsInMovedXML(in);
    EXPECT_EQ(out, QStringLiteral("<FORMUL NAME=\"PB_20\" KOGO=\"0\"><FORMULDATA>"
                                  "<FIELD ANALYTIC=\"A.Malzonek.X.Kwota\" VALUE=\"1\"/>"
                                  "<FIELD ANALYTIC=\"A.Podatnik.X.Kwota\" VALUE=\"2\"/>"
                                  "<FIELD ANALYTIC=\"A.podatnik.Y.Kwota\" VALUE=\"3\"/>"
                                  "</FORMULDATA></FORMUL>"));
}

// Takes one PIT-37 through its messages, its change fingerprint and its texts for sending, then
// through switches that act on the whole settlement.
TEST_F(TStructureFixture, MessagesFingerprintAndSendingTexts) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit);
    r.CustomDataTransferSet()->SetCheckAllErrors(true);
    r.Calculate();
    const QList<TDataTransferErrorWeight> all = {err_Info, err_Low, err_Mid, err_High};
    // An empty list of weights selects no message, whatever the form reports.
    EXPECT_FALSE(pit->IsErrorMessageFormul({}, true));
    ASSERT_EQ(pit->IsErrorMessageFormul(all, true), pit) << "a fresh PIT-37 has messages";
    EXPECT_EQ(YearCollection(r, PIT37)->IsErrorMessageFormul(all), pit);

    // Every message hidden: not counted while hidden messages are not checked.
    THiddenMessagesModule hidden(&Core);
    IDataTransferForm* form = pit->DataTransferForm();
    for (int i = 0; i < form->ItemCount(); ++i)
        for (int e = 0; e < form->GetItem(i)->ErrorCount(); ++e)
            hidden.Add(form->GetItem(i)->GetError(e)->GetText(), hmm_ThisSession);
    Core.Hidden = &hidden;
    Core.CheckHidden = false;
    EXPECT_FALSE(pit->IsErrorMessage(all, false));
    Core.CheckHidden = true;
    EXPECT_TRUE(pit->IsErrorMessage(all, false));
    // The module is a local object, so the core has to let go of it before it is destroyed.
    Core.Hidden = nullptr;

    // Fingerprint: typed values count, a lock does not.
    pit->SaveModified();
    EXPECT_FALSE(pit->IsModified());
    auto item = form->FindItem(52);
    // Toggled instead of set, so that the lock certainly changes whatever it was before.
    item->SetCalcLockByUser(!item->GetCalcLockByUser());
    EXPECT_FALSE(pit->IsModified());
    item->SetAsCurr(Currency::FromInt(777));
    EXPECT_TRUE(pit->IsModified());
    EXPECT_FALSE(r.InGettingModified());

    // Sending texts: text lines joined by "ţ", cleared afterwards.
    auto name = r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetUlica();
    auto text = FirstOfType(form, dtt_Text);
    ASSERT_TRUE(text && name);
    text->SetAsString(QStringLiteral("ab\r\ncd"));
    pit->SaveDataToSend();
    EXPECT_EQ(pit->FixedText(text->GetAnalytic()), QStringLiteral("abţcd"));
    // Preparing the texts puts the set into a special mode, which must not stay on afterwards.
    EXPECT_FALSE(r.CustomDataTransferSet()->GetSavingDataToSend());
    pit->LoadDataFromSend();
    EXPECT_TRUE(pit->FixedText(text->GetAnalytic()).isEmpty());

    // Settlement-wide switches.
    r.AddEditAfterSendTimeStamp();
    // The stamp needs box 600. On a form without that box it stays empty even after the call, so
    // the expected value is taken from the form.
    EXPECT_EQ(r.IsEditAfterSendTimeStampEmpty(), !form->FindItem(600));
    pit->SetPrintFormul(false);
    r.SetAllFormulToPrint();
    EXPECT_TRUE(pit->PrintFormul());
    EXPECT_FALSE(r.PodatnikBezMalzonka()); // no rule class names the box here
    EXPECT_EQ(r.RozliczCzyje(), rc_RozliczOsobaFizyczna);
    const QString before = r.GetXML();
    // The call must leave the saved settlement exactly as it was, down to the text.
    r.ToCalculate();
    EXPECT_EQ(r.GetXML(), before);
}

// Follows one property object from subscribing to the core's settings until its destruction, and
// counts how often it announces a change.
TEST_F(TStructureFixture, VisualPropertyBroadcastsChangesOnceAndFollowsTheSettings) {
    Core.FontFamilly = QStringLiteral("Arial");
    int changes = 0;
    {
        // Lives in an inner block so that its destruction can be checked: it subscribes to
        // SettingsSave here and has to be off the list after the block, or a later broadcast would
        // call a dead object.
        TFormulVisualProperty v(&Core);
        EXPECT_EQ(Core.SettingsSave.Count(), 1);
        EXPECT_EQ(v.FontFamilly(), QStringLiteral("Arial"));
        EXPECT_TRUE(v.DefaultFont());
        v.OnFormulPropertyChange().Add([&](void*) { ++changes; });
        // The colour already has this value, so nothing is announced.
        v.SetFontColor(ffcDefault);
        EXPECT_EQ(changes, 0);
        v.SetFontColor(ffcBlack);
        EXPECT_EQ(changes, 1);
        // The value is ARGB: FF in the top byte is full opacity and the three zero bytes are
        // black.
        EXPECT_EQ(v.EffectiveFontColorARGB(), 0xFF000000u);
        // Between BeginUpdate and EndUpdate changes are only noted. The two setters raise one
        // event at the end, taking the count from 1 to 2.
        v.BeginUpdate();
        v.SetFontFamilly(QStringLiteral("Verdana"));
        v.SetPrzekreslaniePustychPol(true);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(v.EndUpdate());
        EXPECT_EQ(changes, 2);
        v.BeginUpdate();
        // The result of EndUpdate says whether something changed, so an empty pair gives false.
        EXPECT_FALSE(v.EndUpdate());
        // An empty family name does not clear the font but returns to the one in the settings.
        v.SetFontFamilly(QString());
        EXPECT_EQ(v.FontFamilly(), QStringLiteral("Arial"));
        // Saved settings reach a form that keeps the default font.
        const int before = changes;
        Core.SettingsSave.BroadCast(nullptr);
        EXPECT_EQ(changes, before + 1);
        // With the default colour the object asks the core each time, so a changed setting shows
        // without a broadcast. The result is opaque dark blue.
        v.SetFontColor(ffcDefault);
        Core.FontColor = ffcBlue;
        EXPECT_EQ(v.EffectiveFontColorARGB(), 0xFF00008Bu);
    }
    EXPECT_EQ(Core.SettingsSave.Count(), 0);
}

// Goes from the import filter on its own, through reading a settlement under it, to taking over
// amounts from a previous year's document.
TEST_F(TStructureFixture, ImportFilterAndAuthorisationAmounts) {
    TImportManager manager(&Core);
    EXPECT_EQ(manager.RokKwotyAutoryzujacej(), 2021);
    Core.Manager = &manager;
    // Before an import type is chosen the filter lets everything through; for a previous year it
    // goes by the form's list of boxes.
    EXPECT_TRUE(manager.CanImportAnalytic(QStringLiteral("P37_29"), QStringLiteral("A.B")));
    manager.SetImportType(itPrieviousYear);
    // No list of importable boxes for the form: nothing is taken over.
    EXPECT_FALSE(manager.CanImportAnalytic(QStringLiteral("p37_29"), QStringLiteral("*")));
    manager.SetImportAnalyticFilter(false);
    EXPECT_TRUE(manager.CanImportAnalytic(QStringLiteral("P37_29"), QStringLiteral("A.B")));
    manager.SetImportAnalyticFilter(true);
    TImportOldFileCache cache(&Core, QStringLiteral("p37_29"));
    // The symbol is kept in upper case, so the spelling of the caller does not matter.
    EXPECT_EQ(cache.FormulSymbol(), QStringLiteral("P37_29"));
    EXPECT_FALSE(cache.CanImport(QStringLiteral("*")));
    EXPECT_EQ(cache.ImportFileExists(), ifeFalse);

    // A settlement read while the filter refuses the form gets no instance of it.
    TRozliczenie_2022 source(&Core, rrPodatnika);
    // The source is built without a manager so that the filter cannot interfere with adding the
    // form or writing the XML. It is put back only for the reading under test.
    Core.Manager = nullptr;
    YearCollection(source, PIT37)->AddExternal(kogo_podatnika);
    const QString xml = source.GetXML();
    Core.Manager = &manager;
    TRozliczenie_2022 filtered(&Core, rrPodatnika);
    filtered.SetXML(xml);
    EXPECT_EQ(YearCollection(filtered, PIT37)->Count(), 0);

    // Amounts of a previous-year document fill the matching candidate.
    Core.Manager = nullptr;
    // The filter follows its own manager, not the controller's.
    EXPECT_FALSE(manager.CanImportAnalytic(QStringLiteral("P38_16"), QStringLiteral("*")));
    TPITFormul* pit = YearCollection(filtered, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit);
    pugi::xml_document doc;
    // The first amount has a space between digits and a point as the decimal sign, the second is
    // no number. Both belong to candidates of the PIT-37.
    doc.load_string(
        "<FORMULDATA><FIELD ANALYTIC=\"PIT37.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota\" "
        "VALUE=\"1 234.5\"/><FIELD "
        "ANALYTIC=\"PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota\" "
        "VALUE=\"abc\"/></FORMULDATA>");
    pugi::xml_node first = doc.first_child().first_child();
    // An amount is taken only when the importing year is the authorising year, 2021, and a switch
    // is on. The first two calls each lack something, and then not even the list is created.
    manager.ImportKwotaAutoryzacyjna(pit, first); // not the authorising year yet
    EXPECT_FALSE(filtered.KwotaAutoryzacyjnaList());
    manager.SetImportingYear(2021);
    manager.ImportKwotaAutoryzacyjna(pit, first);
    EXPECT_FALSE(filtered.KwotaAutoryzacyjnaList()); // neither switch on
    manager.SetImportWithKwotyAutoryzacyjne(true);
    manager.ImportKwotaAutoryzacyjna(pit, first);
    manager.ImportKwotaAutoryzacyjna(pit, first.next_sibling());
    // The first field reaches item 7 as "1234,5", without the space and with a decimal comma. The
    // text "abc" leaves item 8 empty instead of raising an error.
    TImportKwotaAytoryzacyjnaList* list = filtered.KwotaAutoryzacyjnaList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Items(7)->Currency(), QStringLiteral("1234,5"));
    EXPECT_TRUE(list->Items(8)->IsCurrencyEmpty());
    // An imported amount reads as typed ones do: every text of the one table.
    for (const amount_texts::TAmountText& c : amount_texts::AmountTexts) {
        // Each pass reuses the same node and the same item 7, so a text has to replace the result
        // of the pass before it.
        first.attribute("VALUE").set_value(c.Text);
        manager.ImportKwotaAutoryzacyjna(pit, first);
        // NaN in the table marks a text that is no amount. It has to empty the item, not leave the
        // previous amount in it.
        if (std::isnan(c.Typed)) {
            EXPECT_TRUE(list->Items(7)->IsCurrencyEmpty()) << c.Text;
        } else {
            EXPECT_EQ(list->Items(7)->Currency(),
                      CurrToStr(Currency::FromDouble(c.Typed), CalcFormatSettings()))
                << c.Text;
        }
    }
    // The loop left the table's last text in item 7, so the known amount is imported again before
    // it is stored.
    first.attribute("VALUE").set_value("1 234.5");
    manager.ImportKwotaAutoryzacyjna(pit, first);
    filtered.StoreKwotyAutoryzacyjne();
    EXPECT_TRUE(filtered.KwotyAutoryzacyjne().contains(QStringLiteral("1234,5")));
}

TEST_F(TStructureFixture, OlderProgramDocumentFillsFormsAndAnnexes) {
    // This settlement only supplies the symbols of two boxes, so that the document below fits the
    // forms without having them written in.
    TRozliczenie_2022 probe(&Core, rrPodatnika);
    TPITFormul* p = YearCollection(probe, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(p);
    const QString symbol = p->DataTransferForm()->FindItem(52)->GetSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    auto pitoText = FirstOfType(
        p->FormulCollections().Items(0)->AddExternal(kogo_podatnika)->DataTransferForm(), dtt_Text);
    ASSERT_TRUE(pitoText);
    const QString pitoSymbol = pitoText->GetSymbol();

    // Both markers are filled in one arg call, so a symbol that happened to contain a marker would
    // not be replaced a second time.
    const QString doc =
        QStringLiteral("<DOC><SETTING ATTRIBUTE=\"MalzonekZmarl\"/>"
                       "<FORM SYMBOL=\"PIT37\" DESCRIPTION=\"PIT-37 podatnika\"><DATA_FIELDS>"
                       "<FIELD SYMBOL=\"%1\" VALUE=\"5000\" NOTE=\"z banku\" LOCK=\"1\"/>"
                       "<FIELD SYMBOL=\"nieznane\" VALUE=\"1\"/></DATA_FIELDS>"
                       "<CHILD_FORMS><FORM SYMBOL=\"PITO\"><DATA_FIELDS>"
                       "<FIELD SYMBOL=\"%2\" VALUE=\"a˙b\"/></DATA_FIELDS></FORM></CHILD_FORMS></FORM></DOC>")
            .arg(symbol, pitoSymbol);
    TRozliczenie_2022 r(&Core, rrPodatnika);
    // The form symbol PIT37 carries no version and still finds its collection. Fields are matched
    // by symbol, and the unknown one is passed over without stopping the import.
    r.ImportOldRycoXML(doc);
    ASSERT_EQ(YearCollection(r, PIT37)->Count(), 1);
    TPITFormul* pit = YearCollection(r, PIT37)->Get(0);
    auto item = pit->DataTransferForm()->FindItem(52);
    EXPECT_EQ(item->GetAsCurr(), Currency::FromInt(5000));
    EXPECT_EQ(item->GetNote(), QStringLiteral("z banku"));
    EXPECT_TRUE(item->GetCalcLockByUser());
    ASSERT_EQ(pit->FormulCollections().Items(0)->Count(), 1);
    auto text = pit->FormulCollections().Items(0)->Get(0)->DataTransferForm()->FindItem(pitoSymbol);
    // The older document marks a line break with the character "˙", which becomes CR LF both in
    // the value and in the input text.
    EXPECT_EQ(text->GetAsString(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(text->GetInputValue(), QStringLiteral("a\r\nb"));
    // The form must not hold on to the node of the imported document once the import is over.
    EXPECT_FALSE(pit->HasImportOldRycoXMLNode());
    EXPECT_TRUE(r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetMalzonekZmarl()->GetAsBool());
    // An import counts as loading, not as editing, and has to leave the loading counter at zero.
    EXPECT_FALSE(r.Modified());
    EXPECT_EQ(r.LoadingDataRef(), 0);

    // Persons from the description, PIT/O forms ordered by their box 4, the year's renaming rules.
    pugi::xml_document d;
    // N only identifies the forms. The PO_27 without a box 4 comes first, then the form with 1,
    // then the one with 2, which gives "cba". X has no N and adds nothing to the text.
    d.load_string(
        "<R><FORM SYMBOL=\"PITO\" N=\"a\"><DATA_FIELDS><FIELD SYMBOL=\"4\" VALUE=\"2\"/></DATA_FIELDS></FORM>"
        "<FORM SYMBOL=\"X\"/><FORM SYMBOL=\"PITO\" N=\"b\"><DATA_FIELDS><FIELD SYMBOL=\"4\" VALUE=\"1\"/>"
        "</DATA_FIELDS></FORM><FORM SYMBOL=\"PO_27\" N=\"c\"/></R>");
    pugi::xml_node root = d.first_child();
    r.SortOldRycoForms(root);
    QString order;
    for (pugi::xml_node f : root.children("FORM"))
        order += QString::fromUtf8(f.attribute("N").value());
    EXPECT_EQ(order, QStringLiteral("cba"));
    // Loading replaces the document's tree, so root and the nodes taken from it must not be used
    // from here on.
    d.load_string("<FORM DESCRIPTION=\"PIT-37 małżonka\"/>");
    EXPECT_EQ(r.GetOldRycoFormKogo(d.first_child()), kogo_malzonka);
    d.load_string("<FORM DESCRIPTION=\"PIT-37\"/>");
    EXPECT_EQ(r.GetOldRycoFormKogo(d.first_child()), kogo_podatnika);
    // Old and new names may differ in version and case: ZAP3_3 fits Z3_6 and sser_5a fits SER_5B.
    // Dropping a leading S is not enough by itself, as SSEA_3 does not fit SEA_2A.
    EXPECT_TRUE(r.OldRycoSymbolMatches(QStringLiteral("ZAP3_3"), QStringLiteral("Z3_6")));
    EXPECT_TRUE(r.OldRycoSymbolMatches(QStringLiteral("sser_5a"), QStringLiteral("SER_5B")));
    EXPECT_FALSE(r.OldRycoSymbolMatches(QStringLiteral("SSEA_3"), QStringLiteral("SEA_2A")));

    // A ZAP-3 of the older version is announced.
    TRozliczenie_2022 z(&Core, rrPodatnika);
    z.ImportOldRycoXML(QStringLiteral("<DOC><FORM SYMBOL=\"ZAP3_3\"/></DOC>"));
    // The core is shared by the whole test, so exactly one warning also means that the import
    // above raised none.
    ASSERT_EQ(Core.Warnings.size(), 1);
    EXPECT_TRUE(Core.Warnings[0].startsWith(QStringLiteral("UWAGA: ZAP-3 został utworzony")));
}

TEST_F(TStructureFixture, AddingAsksTheDialogsAndHelpPagesAddInputForms) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TFormulCollection* pit40a = YearCollection(r, PIT40A11A_21);
    // CanAdd does not just ask, it adds the form and returns it. With the fake's initial answer
    // the dialog counts as declined, so the result is null and the collection stays empty.
    EXPECT_FALSE(r.CanAdd(pit40a, kogo_podatnika));
    EXPECT_EQ(pit40a->Count(), 0);
    Core.PIT40AAnswer = uPIT40A10ADialog_PIT11A;
    TPITFormul* f = r.CanAdd(pit40a, kogo_podatnika);
    ASSERT_TRUE(f);
    auto crossed = f->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny"));
    ASSERT_TRUE(crossed);
    // One form serves as PIT-40A and PIT-11A, so choosing PIT-11A ticks the box that strikes out
    // the PIT-40A title.
    EXPECT_TRUE(crossed->GetAsBool());

    // N/S forms: the user chooses once, later instances follow the settlement.
    TFormulCollection* rb = YearCollection(r, PITRB);
    ASSERT_TRUE(rb->GetXMLFormul());
    // The PIT-40A dialogs above may have been counted too, so the counter starts again here.
    Core.DialogCalls = 0;
    // The user is asked once and, with the initial answer, nothing is added.
    EXPECT_FALSE(r.CanAdd(rb, kogo_podatnika));
    EXPECT_EQ(Core.DialogCalls, 1);
    Core.PITSAnswer = TPITSDialogResult::S;
    TPITFormul* s = r.CanAdd(rb, kogo_podatnika);
    ASSERT_TRUE(s);
    EXPECT_EQ(Core.DialogCalls, 2);
    auto sItem = s->DataTransferForm()->FindItemByAnalytic(QStringLiteral("PITRB.SkresleniePITRBS.Logiczny"));
    auto nItem = s->DataTransferForm()->FindItemByAnalytic(QStringLiteral("PITRB.SkresleniePITRB.Logiczny"));
    ASSERT_TRUE(sItem && nItem);
    // The S variant strikes out the ordinary title and keeps its own.
    EXPECT_FALSE(sItem->GetAsBool());
    EXPECT_TRUE(nItem->GetAsBool());
    // The spouse's follows the taxpayer's variant without asking.
    TRozliczenie_2022 couple(&Core, rrMalzonkowOsobno);
    TFormulCollection* rbs = YearCollection(couple, PITRB);
    // A new settlement has no earlier variant to follow, so this asks again and brings the counter
    // to 3.
    ASSERT_TRUE(couple.CanAdd(rbs, kogo_podatnika));
    // Cancel would stop the spouse's form if the dialog were shown. The form is added all the same
    // and the counter stays at 3, so the dialog was not shown.
    Core.PITSAnswer = TPITSDialogResult::Cancel;
    TPITFormul* spouse = couple.CanAdd(rbs, kogo_malzonka);
    ASSERT_TRUE(spouse);
    EXPECT_EQ(Core.DialogCalls, 3);
    EXPECT_TRUE(spouse->DataTransferForm()
                    ->FindItemByAnalytic(QStringLiteral("PITRB.SkresleniePITRB.Logiczny"))
                    ->GetAsBool());
    Core.PITSAnswer = TPITSDialogResult::S;
    // Any other collection adds without asking.
    EXPECT_TRUE(r.CanAdd(YearCollection(r, PIT37), kogo_podatnika));

    // Help pages: the taxpayer's PIT-8C page adds one; the spouse's needs a joint settlement first.
    EXPECT_FALSE(r.AddFormulByGUID(QString()));
    // The GUID was registered in upper case and is given here in lower case.
    TPITFormul* pit8c = r.AddFormulByGUID(QStringLiteral("{8c-podatnik}"));
    ASSERT_TRUE(pit8c);
    EXPECT_EQ(pit8c->OwnerFormulCollection(), YearCollection(r, PIT8C_11));
    EXPECT_EQ(TRozliczenie_2022::FormulClassByGUID(QStringLiteral("{8C-MALZONEK}"), kogo_malzonka),
              QStringLiteral("TPIT8C"));
    // In a settlement of one person the spouse's form first needs a change of kind. The fake core
    // counts that request in Converts but the settlement stays as it is, so no form is added.
    EXPECT_FALSE(r.AddFormulByGUID(QStringLiteral("{8C-MALZONEK}")));
    EXPECT_EQ(Core.Converts, 1);
    EXPECT_EQ(YearCollection(r, PIT8C_11)->Count(), 1);
}

TEST_F(TStructureFixture, ElementsPairWithInstancesByPersonAndPosition) {
    // Numbers run on through both persons: make(3, 1) gives the taxpayer 1, 2, 3 and the spouse 4,
    // make(1, 1) gives 1 and 2. No value occurs twice, so a wrongly paired form can be recognised.
    const auto make = [&](int taxpayer, int spouse) {
        auto r = std::make_unique<TRozliczenie_2022>(&Core, rrMalzonkowOsobno);
        int n = 0;
        for (int k = 0; k < taxpayer + spouse; ++k) {
            TPITFormul* f =
                YearCollection(*r, PIT11_28)->AddExternal(k < taxpayer ? kogo_podatnika : kogo_malzonka);
            EXPECT_TRUE(f);
            if (f) FirstOfType(f->DataTransferForm(), dtt_Currency)->SetAsCurr(Currency::FromInt(++n));
        }
        return r;
    };
    // Reads the values in the order of the person's own positions, independent of how the persons
    // are mixed in the collection.
    const auto values = [&](TRozliczenie& r, TKogoDanePIT kogo) {
        QStringList l;
        TFormulCollection* c = YearCollection(r, PIT11_28);
        for (int i = 0; i < c->GetCountKogoDanePIT(kogo); ++i)
            l << GetItemValueText(
                FirstOfType(c->GetInstanceOfKogo(i, kogo)->DataTransferForm(), dtt_Currency).Get());
        return l.join(QLatin1Char(' '));
    };
    auto threeAndOne = make(3, 1);
    auto oneAndOne = make(1, 1);
    const QString xml31 = threeAndOne->GetXML(), xml11 = oneAndOne->GetXML();

    // The second existing form is the spouse's, the second element in the text is the taxpayer's.
    // Pairing by place in the collection would write one person's data into the other's form, so
    // elements are paired by person and position.
    oneAndOne->SetXML(xml31);
    EXPECT_EQ(YearCollection(*oneAndOne, PIT11_28)->GetCountKogoDanePIT(kogo_podatnika), 3);
    EXPECT_EQ(YearCollection(*oneAndOne, PIT11_28)->GetCountKogoDanePIT(kogo_malzonka), 1);
    EXPECT_EQ(values(*oneAndOne, kogo_podatnika), values(*threeAndOne, kogo_podatnika));
    EXPECT_EQ(values(*oneAndOne, kogo_malzonka), values(*threeAndOne, kogo_malzonka));

    // The other direction: the taxpayer's two surplus forms have to go, and the spouse's stays
    // although it stood last.
    threeAndOne->SetXML(xml11);
    EXPECT_EQ(YearCollection(*threeAndOne, PIT11_28)->GetCountKogoDanePIT(kogo_podatnika), 1);
    EXPECT_EQ(YearCollection(*threeAndOne, PIT11_28)->GetCountKogoDanePIT(kogo_malzonka), 1);
    EXPECT_EQ(threeAndOne->GetXML(), xml11);
}

TEST_F(TStructureFixture, OldPITOPOfVersion03LoadsIntoThePITOPBISCollection) {
    TRozliczenie_2022 source(&Core, rrPodatnika);
    YearCollection(source, PIT37)->AddExternal(kogo_podatnika);
    TPITFormul* bis = YearCollection(source, PITOPBIS)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(bis);
    auto item = FirstOfType(bis->DataTransferForm(), dtt_Text);
    ASSERT_TRUE(item);
    item->SetAsString(QStringLiteral("stary"));
    QString xml, crc;
    // The text is edited below and a checksum of the original would no longer fit it, so it is
    // taken off first.
    ASSERT_TRUE(StripRozliczenieCRC(source.GetXML(), xml, crc));
    xml.replace(QStringLiteral("POPBIS_1"), QStringLiteral("POP_1"));
    QString v03 = xml;
    // The two documents differ in the version number alone, so it is the version that decides
    // which collection takes POP_1.
    v03.replace(QStringLiteral("VERSION=\"0.4\""), QStringLiteral("VERSION=\"0.3\""));

    TRozliczenie_2022 old(&Core, rrPodatnika);
    old.SetXML(v03);
    ASSERT_EQ(YearCollection(old, PITOPBIS)->Count(), 1);
    EXPECT_EQ(YearCollection(old, PITOP)->Count(), 0);
    EXPECT_EQ(YearCollection(old, PITOPBIS)
                  ->Get(0)
                  ->DataTransferForm()
                  ->FindItemByAnalytic(item->GetAnalytic())
                  ->GetAsString(),
              QStringLiteral("stary"));

    // The same name in a document of version 0.4 is the PIT-OP's.
    TRozliczenie_2022 current(&Core, rrPodatnika);
    current.SetXML(xml);
    EXPECT_EQ(YearCollection(current, PITOPBIS)->Count(), 0);
    EXPECT_EQ(YearCollection(current, PITOP)->Count(), 1);
}

TEST(JointSwap, FormsFollowTheirStructureEntriesAndTheSameAddressStays) {
    // A plain structure of the joint kind is enough here; neither a settlement nor a core takes
    // part.
    auto structure =
        TXMLRozliczenie::CanCreate(static_cast<const TResourceModule*>(nullptr), rrMalzonkowRazem);
    ASSERT_TRUE(structure);
    const QString xml = QStringLiteral(
        "<ROZLICZENIE RODZAJROZLICZENIA=\"3\"><PODZIALKWOTPODATNIK Imie=\"Jan\"/><PODZIALKWOTMALZONEK "
        "Imie=\"Ewa\"/>"
        "<ROZLICZENIEDATA><FORMULCOLLECTION NAME=\"P37_29\"><FORMUL NAME=\"P37_29\" KOGO=\"0\"><FORMULDATA>"
        "<FIELD ANALYTIC=\"PIT37.PIT36PIT37.Podatnik.X\" VALUE=\"1\"/>"
        "<FIELD ANALYTIC=\"PIT37.PIT36PIT37.Malzonek.X\" VALUE=\"2\"/>"
        "<FIELD ANALYTIC=\"PIT37.Malzonek.AdresOsobyFizycznej.AdresZamieszMalzonkTakiSamJakPodatn.Logiczny\" "
        "VALUE=\"-1\"/>"
        "<FIELD ANALYTIC=\"PIT37.Podatnik.AdresOsobyFizycznej.Ulica.Tekst\" VALUE=\"Polna\"/>"
        "</FORMULDATA><SUBFORMULS><FORMULCOLLECTION NAME=\"PO_27\"><FORMUL NAME=\"PO_27\" "
        "KOGO=\"0\"><FORMULDATA>"
        "<FIELD ANALYTIC=\"PITO.Podatnik.Y\" "
        "VALUE=\"3\"/></FORMULDATA></FORMUL></FORMULCOLLECTION></SUBFORMULS>"
        "</FORMUL></FORMULCOLLECTION><FORMULCOLLECTION NAME=\"P11_29\"><FORMUL NAME=\"P11_29\" KOGO=\"0\"/>"
        "</FORMULCOLLECTION></ROZLICZENIEDATA></ROZLICZENIE>");
    QString out;
    // This overload takes the structure in place of a predicate and reads from its entries which
    // forms are joint, annexes included. PO_27 is joint and has its boxes renamed, P11_29 is not
    // and has its KOGO changed.
    ASSERT_TRUE(ZamianaOsobNaRozliczeniu(xml, out, structure.get()));
    EXPECT_TRUE(out.contains(QStringLiteral("<PODZIALKWOTMALZONEK Imie=\"Jan\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("ANALYTIC=\"PIT37.PIT36PIT37.Malzonek.X\" VALUE=\"1\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("ANALYTIC=\"PIT37.PIT36PIT37.Podatnik.X\" VALUE=\"2\"")));
    // The address is the taxpayer's for both: its boxes stay.
    EXPECT_TRUE(out.contains(QStringLiteral("ANALYTIC=\"PIT37.Podatnik.AdresOsobyFizycznej.Ulica.Tekst\"")));
    EXPECT_TRUE(out.contains(QStringLiteral(
        "ANALYTIC=\"PIT37.Malzonek.AdresOsobyFizycznej.AdresZamieszMalzonkTakiSamJakPodatn.Logiczny\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("ANALYTIC=\"PITO.Malzonek.Y\""))); // a joint annex
    EXPECT_TRUE(out.contains(QStringLiteral("<FORMUL NAME=\"P11_29\" KOGO=\"1\"")));

    QString unknown = xml;
    // Renames both the annex collection and the form in it, so the symbol has no entry in the
    // structure. The swap has to stop there, because it cannot tell whether such an annex is
    // joint.
    unknown.replace(QStringLiteral("NAME=\"PO_27\""), QStringLiteral("NAME=\"PX_1\""));
    try {
        ZamianaOsobNaRozliczeniu(unknown, out, structure.get());
        // Reached only when no exception was thrown.
        ADD_FAILURE();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Wystapił nieznany symbol załącznika \"PX_1\"!"));
    }
}

// Shows first which values of a person each clearing call touches, then how annexes are copied and
// moved between two returns.
TEST_F(TStructureFixture, PersonValuesClearedAndAnnexesCopied) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TIntfPtr<IPodatnik> p = r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    p->GetNazwisko()->SetAsString(QStringLiteral("Nowak"));
    p->GetUlica()->SetAsString(QStringLiteral("Polna"));
    p->GetUrzadSkarbowy()->SetAsString(QStringLiteral("0202"));
    p->GetKwotyTylkoNa36()->SetAsBool(true);
    // Empties the address and the tax office and leaves the name alone.
    r.ClearOsobaUrzadIAdres(kogo_podatnika);
    EXPECT_TRUE(p->GetUlica()->GetAsString().isEmpty());
    EXPECT_TRUE(p->GetUrzadSkarbowy()->GetAsString().isEmpty());
    EXPECT_EQ(p->GetNazwisko()->GetAsString(), QStringLiteral("Nowak"));
    // Read after the first clearing, so that the comparison below concerns ClearPodsumowanie
    // alone, whatever the first call did to this flag.
    const bool only36 = p->GetKwotyTylkoNa36()->GetAsBool();
    // An empty logical value can read the same as false, so whether it is empty is compared
    // separately.
    const bool only36Empty = p->GetKwotyTylkoNa36()->GetIsEmpty();
    r.ClearPodsumowanie(kogo_podatnika);
    EXPECT_TRUE(p->GetNazwisko()->GetIsEmpty());
    EXPECT_EQ(p->GetKwotyTylkoNa36()->GetAsBool(), only36);
    EXPECT_EQ(p->GetKwotyTylkoNa36()->GetIsEmpty(), only36Empty);

    TPITFormul* a = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    TPITFormul* b = YearCollection(r, PIT37)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(a && b);
    TPITFormul* pito = a->FormulCollections().Items(0)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pito);
    auto text = FirstOfType(pito->DataTransferForm(), dtt_Text);
    text->SetAsString(QStringLiteral("dziecko"));
    TPITFormul* copy = nullptr;
    // Source and target owner are the same form here, so the copy becomes a second annex beside
    // the original. The last argument receives the new instance.
    EXPECT_TRUE(r.CopySubFormul(pito, a, &copy)); // a second PIT/O under the same form
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->DataTransferForm()->FindItemByAnalytic(text->GetAnalytic())->GetAsString(),
              QStringLiteral("dziecko"));
    // Removed again so that a single PIT/O is left, and the counts after the move concern that
    // one.
    copy->Delete();
    // The template argument chooses the class of annexes and the first argument whose they are.
    // The taxpayer's PIT/O goes to the spouse's PIT-37, and none may stay behind.
    ASSERT_TRUE(r.MoveSubFormuls<uRozliczenie::TPITO>(kogo_podatnika, a, b));
    EXPECT_EQ(a->FormulBySymbolCount(cFormulSymbols()[PITO].Symbol), 0);
    TPITFormul* there = b->FormulBySymbolFirst(cFormulSymbols()[PITO].Symbol);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->DataTransferForm()->FindItemByAnalytic(text->GetAnalytic())->GetAsString(),
              QStringLiteral("dziecko"));
    // Nothing of the person to move: true, nothing changes.
    EXPECT_TRUE(r.MoveSubFormuls<uRozliczenie::TPITO>(kogo_malzonka, a, b));
}
