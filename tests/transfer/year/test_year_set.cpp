/*
 * Drives the 2022 form set through its transfer interfaces and checks both sides of it: the
 * wrappers handed to a client and the calculation model behind them. Each test builds its own set
 * with NowyZestaw, then asks getters for forms; their bool argument decides between creating a
 * missing form and only looking one up. Wrappers are reference counted and may outlive the model,
 * the removal of their form or the set itself, so many checks hold a wrapper on purpose and look
 * at it again after such a step. Model() and FormCount() reach past the interfaces to show what
 * the model still holds.
 */
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "transfer/year/person_view.h"
#include "year_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <functional>

namespace year_set_test {

// Creation is on, so this is not a plain lookup: if the person already has a PIT-37 wrapper, the
// same request switches that wrapper to PIT-36.
TIntfPtr<IDataTransferPITSkala> PIT36(const TIntfPtr<IDataTransferSet>& pSet,
                                      TKogoDanePIT pKogo = kogo_podatnika) {
    return pSet->GetPITSkala(pKogo, true, rp_PIT36);
}

// Null comes back in two cases: pForm is null, or the wrapper has lost its model. Tests of
// detached wrappers rely on the second. A non-null pForm must be a TDataTransferForm.
TFormularz* Model(IDataTransferForm* pForm) {
    return pForm ? dynamic_cast<TDataTransferForm*>(pForm)->Form() : nullptr;
}

// Counts forms in the model, not wrappers, so it can differ from the FormCount() of the set. The
// class name must match exactly; each comparison adds 0 or 1.
int FormCount(TZestawFormularzy* pZestaw, const QString& pClass) {
    int n = 0;
    for (int i = 0; i < pZestaw->FormCount(); ++i)
        n += pZestaw->FormAt(i)->ClassName() == pClass;
    return n;
}

// A joint settlement keeps one return, reached by both persons. GetPITSkala refuses the spouse
// even with creation on, while GetPIT accepts the spouse and gives the shared form.
TEST(YearSet, JointSettlementHasOnePit37ForBothPersons) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    EXPECT_EQ(set->GetRodzajRozliczenia(), rrMalzonkowRazem);
    EXPECT_FALSE(set->GetPITSkala(kogo_malzonka, true, rp_PIT37));
    TIntfPtr<IDataTransferForm> pit37 = set->GetPIT(PIT37, kogo_malzonka, 0, true);
    ASSERT_TRUE(pit37);
    // Creation is off here, so the taxpayer's wrapper must already exist: the request made for the
    // spouse created it. Comparing addresses proves it is one object, not two equal ones.
    EXPECT_EQ(pit37.Get(), Formularz(set->GetPITSkala(kogo_podatnika, false, rp_Default)).Get());
    EXPECT_EQ(pit37->GetShortCaption(), QStringLiteral("PIT-37"));
    // Creation is on in both calls, yet neither may add a form: there is no second PIT-37 at index
    // 1, and GetPIT does not turn the joint return into a PIT-36S.
    EXPECT_FALSE(set->GetPIT(PIT37, kogo_podatnika, 1, true));
    EXPECT_FALSE(set->GetPIT(PIT36S, kogo_podatnika, 0, true));
    // The other person's boxes are on the joint form.
    EXPECT_TRUE(pit37->FindItemByAnalytic(
        QStringLiteral("PIT37.PIT36PIT37.Malzonek.PIT36PIT37_OdliczeniaOdPodatku.Kwota")));
}

// PIT-36 and PIT-37 are two states of one wrapper. A creating request for the other kind changes
// the wrapper the client already holds, its boxes and caption included, so box 770 found before
// the switch is gone after it.
TEST(YearSet, Pit36AndPit37SwitchInPlace) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> w = PIT36(set);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetCzyJestem(), jestem_PIT36);
    EXPECT_EQ(w->GetShortCaption(), QStringLiteral("PIT-36"));
    // The PIT-36 boxes the model holds; switched to PIT-37 the wrapper registers the PIT-37 boxes instead.
    EXPECT_GT(w->ItemCount(), 0);
    EXPECT_TRUE(w->FindItem(QStringLiteral("770")));
    TIntfPtr<IDataTransferPITSkala> same = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    EXPECT_EQ(same.Get(), w.Get());
    EXPECT_EQ(w->GetCzyJestem(), jestem_PIT37);
    EXPECT_EQ(w->GetShortCaption(), QStringLiteral("PIT-37"));
    const int items = w->ItemCount();
    EXPECT_GT(items, 0);
    EXPECT_FALSE(w->FindItem(QStringLiteral("770")));
    EXPECT_TRUE(w->FindItem(QStringLiteral("OPP_Nazwa")));
    // Asking again for the current kind must not register the boxes a second time; the item count
    // would grow if it did.
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    EXPECT_EQ(w->ItemCount(), items);
    // Without creation the kind must match.
    EXPECT_FALSE(set->GetPITSkala(kogo_podatnika, false, rp_PIT36));
    // rp_Default matches whatever kind the return has now, which makes it the way to ask whether
    // there is a return at all.
    EXPECT_TRUE(set->GetPITSkala(kogo_podatnika, false, rp_Default));
    EXPECT_TRUE(set->GetPITSkala(kogo_podatnika, false, rp_PIT37));
}

// Unlike the switch between PIT-36 and PIT-37, the S variant is matched separately: a lookup for
// rp_PIT36 does not find a PIT-36S. A new one starts with variant 2, and the variant can be
// changed afterwards.
TEST(YearSet, SVariantIsItsOwnKind) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> s = set->GetPITSkala(kogo_podatnika, true, rp_PIT36S);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetWariantS(), 2);
    EXPECT_EQ(s->GetShortCaption(), QStringLiteral("PIT-36S"));
    EXPECT_FALSE(set->GetPITSkala(kogo_podatnika, false, rp_PIT36));
    EXPECT_TRUE(set->GetPITSkala(kogo_podatnika, false, rp_PIT36S));
    TRyco_2022 kind;
    // IPIT answers whether the form has a kind and writes it to its argument; read the argument
    // only after a true result.
    EXPECT_TRUE(s->IPIT(kind));
    EXPECT_EQ(kind, PIT36S);
    s->SetWariantS(1);
    EXPECT_EQ(s->GetWariantS(), 1);
}

// The annex getter fills the list up to the index asked for. Index 2 on an empty list creates
// annexes 0, 1 and 2, so the count becomes 3; asking for 2 again returns the same object and adds
// nothing.
TEST(YearSet, AnnexGetterGrowsByIndexAndGivesFormIndexes) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> w = PIT36(set);
    auto* zestaw = Obiekt(set)->Zestaw();
    EXPECT_FALSE(w->GetDataTransferPITO(0, false));
    TIntfPtr<IDataTransferPITO> trzeci = w->GetDataTransferPITO(2, true);
    ASSERT_TRUE(trzeci);
    EXPECT_EQ(w->PITOCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->GetDataTransferPITO(i, false)->GetFormIndex(), i);
    EXPECT_EQ(w->GetDataTransferPITO(2, true).Get(), trzeci.Get());
    EXPECT_EQ(w->PITOCount(), 3);
    // Index 3 equals the count, one past the last annex, so without creation there is nothing to
    // return.
    EXPECT_FALSE(w->GetDataTransferPITO(3, false));
    EXPECT_EQ(trzeci->GetShortCaption(), QStringLiteral("PIT/O"));
    auto* skala = dynamic_cast<TPITSkala*>(Model(Formularz(w).Get()));
    ASSERT_NE(skala, nullptr);
    // The model's own list must have grown in step with the wrappers, or the new annexes would
    // have nothing behind them.
    EXPECT_EQ(dynamic_cast<TFormulDataList*>(skala->RycoO)->GetCountWithoutCalcInvok(), 3);
    (void)zestaw;
    // Through the kind getter too.
    EXPECT_EQ(w->GetPIT(PITO, kogo_podatnika, 1, false).Get(),
              static_cast<IDataTransferForm*>(w->GetDataTransferPITO(1, false).Get()));
}

// The inner block drops every reference the client had. The lookup after it has creation off, so
// finding the return and both annexes shows that the set keeps them itself.
TEST(YearSet, ReleasingClientReferencesKeepsFormsAndAnnexes) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    {
        TIntfPtr<IDataTransferPITSkala> w = PIT36(set);
        w->GetDataTransferPITO(0, true);
        w->GetDataTransferORDZU(0, true);
    }
    TIntfPtr<IDataTransferPITSkala> w = set->GetPITSkala(kogo_podatnika, false, rp_Default);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->PITOCount(), 1);
    EXPECT_EQ(w->ORDZUCount(), 1);
    EXPECT_EQ(FormCount(Obiekt(set)->Zestaw(), QStringLiteral("TPITSkala")), 1);
}

// Runs once per value of onlyTransfer. In both rounds the set forgets the wrapper; with false the
// model form goes too, with true it stays together with its annex.
TEST(YearSet, RemoveFormTakesTheModelUnlessOnlyTheViewGoes) {
    for (bool onlyTransfer : {false, true}) {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TZestawFormularzy* zestaw = Obiekt(set)->Zestaw();
        TIntfPtr<IDataTransferPITSkala> w = PIT36(set);
        TIntfPtr<IDataTransferPITO> pito = w->GetDataTransferPITO(0, true);
        // Fetched before the removal, because the wrapper is detached by it. The pointer is used
        // afterwards only in the onlyTransfer round, where the model form survives.
        auto* skala = dynamic_cast<TPITSkala*>(Model(Formularz(w).Get()));
        set->RemoveForm(Formularz(w).Get(), onlyTransfer);
        EXPECT_EQ(set->FormCount(), 0);
        EXPECT_FALSE(set->GetPITSkala(kogo_podatnika, false, rp_Default));
        EXPECT_EQ(FormCount(zestaw, QStringLiteral("TPITSkala")), onlyTransfer ? 1 : 0);
        if (onlyTransfer) {
            EXPECT_EQ(dynamic_cast<TFormulDataList*>(skala->RycoO)->GetCountWithoutCalcInvok(), 1);
        }
        // The wrappers a client holds are detached.
        EXPECT_EQ(w->ChildFormCount(), 0);
        EXPECT_EQ(dynamic_cast<TDataTransferForm*>(pito.Get())->Parent(), nullptr);
    }
}

// The sweep goes by client references: a form or annex stays as long as a client holds its
// wrapper.
TEST(YearSet, RemoveFormWithoutDataTransferSweepsWhatNobodyHolds) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> w = PIT36(set);
    // Index 1 creates annexes 0 and 1. The returned pointer is dropped at once, so annex 1 is the
    // one without a holder when the sweep runs; annex 0 is held by the next line.
    w->GetDataTransferPITO(1, true);
    TIntfPtr<IDataTransferPITO> held = w->GetDataTransferPITO(0, false);
    set->RemoveFormWithoutDataTransfer();
    // The held return and its held annex stay; the other annex goes, model included.
    EXPECT_EQ(w->PITOCount(), 1);
    EXPECT_EQ(w->GetDataTransferPITO(0, false).Get(), held.Get());
    // Both references must be released before the second sweep, since a held return would survive
    // it as it did the first.
    held.Reset();
    w.Reset();
    set->RemoveFormWithoutDataTransfer();
    EXPECT_EQ(set->FormCount(), 0);
    EXPECT_EQ(FormCount(Obiekt(set)->Zestaw(), QStringLiteral("TPITSkala")), 0);
}

// Setting the settlement kind it already has leaves the forms alone; a different kind discards
// them. Wrappers and items held by the client stay valid objects but lose their model, and then
// read as empty.
TEST(YearSet, ClearAndKindChangeLeaveHeldWrappersWithoutModel) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPITSkala> w = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TIntfPtr<IDataTransferItem> item = w->FindItem(137);
    ASSERT_TRUE(item);
    set->SetRodzajRozliczenia(rrPodatnika);
    EXPECT_TRUE(set->GetPITSkala(kogo_podatnika, false, rp_Default));
    set->SetRodzajRozliczenia(rrMalzonkowOsobno);
    EXPECT_EQ(set->GetRodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_FALSE(set->GetPITSkala(kogo_podatnika, false, rp_Default));
    EXPECT_EQ(set->FormCount(), 0);
    EXPECT_EQ(Model(Formularz(w).Get()), nullptr);
    EXPECT_TRUE(item->GetIsEmpty());
    item->SetAsCurr(Zl(5)); // a dead binding writes nowhere
    set->Clear();
    EXPECT_EQ(set->GetRodzajRozliczenia(), rrUndefined);
    // After Clear the kind is rrUndefined, and even a creating request gives nothing until a kind
    // is set again.
    EXPECT_FALSE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    set->SetRodzajRozliczenia(rrPodatnika);
    EXPECT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
}

// The pointers are declared outside the inner block so that they outlive the set. The wrappers
// must then have no model and no children, yet still answer simple questions: the caption remains
// PIT-37.
TEST(YearSet, AWrapperHeldPastTheSetsEndHasNoModel) {
    TIntfPtr<IDataTransferPITSkala> w;
    TIntfPtr<IDataTransferItem> item;
    TIntfPtr<IDataTransferPITO> pito;
    TIntfPtr<IPodatnik> pod;
    {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        set->SetNoRemoveForms(true); // the form set goes with the set anyway
        w = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        item = w->FindItem(137);
        pito = w->GetDataTransferPITO(0, true);
        pod = set->GetPodatnik(kogo_podatnika);
        pod.Reset(); // the views belong to the set
    }
    EXPECT_EQ(Model(Formularz(w).Get()), nullptr);
    EXPECT_EQ(Model(pito.Get()), nullptr);
    EXPECT_EQ(w->ChildFormCount(), 0);
    EXPECT_TRUE(item->GetIsEmpty());
    EXPECT_EQ(w->GetShortCaption(), QStringLiteral("PIT-37"));
}

TEST(YearSet, ListGettersOfTheSet) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    EXPECT_FALSE(set->GetDSF1(kogo_podatnika, 0, false));
    // A failed lookup must leave no trace; the form count would show an empty form created on the
    // way.
    EXPECT_EQ(set->FormCount(), 0);
    // The lists of the set fill up like the annex lists: index 2 makes three forms, with indexes 0
    // to 2.
    TIntfPtr<IDataTransferPIT11> trzeci = set->GetPIT11_28(kogo_podatnika, 2, true);
    ASSERT_TRUE(trzeci);
    for (int i = 0; i < 3; ++i) {
        TIntfPtr<IDataTransferPIT11> p = set->GetPIT11_28(kogo_podatnika, i, false);
        EXPECT_EQ(p->GetFormIndex(), i);
        EXPECT_EQ(Model(p.Get())->Version(), QStringLiteral("28"));
    }
    TRyco_2022 kind;
    EXPECT_TRUE(Supports<IDataTransferForm_>(trzeci.Get())->IPIT(kind));
    // The kind reads PIT11_26 although the getter and the model version say 28, so the version
    // cannot be told from the kind.
    EXPECT_EQ(kind, PIT11_26);
    // A negative index gives null even with creation on.
    EXPECT_FALSE(set->GetPIT11_28(kogo_podatnika, -1, true));
    // A single form of the person gets the items of its map.
    TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_podatnika, true);
    ASSERT_TRUE(pit28);
    EXPECT_GT(pit28->ItemCount(), 0);
    EXPECT_EQ(pit28->GetShortCaption(), QStringLiteral("PIT-28"));
    TIntfPtr<IDataTransferPITDZ> dz = set->GetPITDZ(kogo_podatnika, true);
    ASSERT_TRUE(dz);
    // A PIT-DZ has no kind, so IPIT returns false and its argument is not looked at; the form
    // symbol identifies the form instead.
    EXPECT_FALSE(Supports<IDataTransferForm_>(dz.Get())->IPIT(kind));
    EXPECT_EQ(dz->GetFormSymbol(), QStringLiteral("PIT-DZ"));
}

TEST(YearSet, ReceiptAndPitOpBisItems) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferUPOA> upo = set->GetUPOA(0, true);
    ASSERT_TRUE(upo);
    ASSERT_EQ(upo->ItemCount(), 17);
    EXPECT_EQ(upo->GetItem(0)->GetAnalytic(), QStringLiteral("UPOA.UpoData"));
    EXPECT_EQ(upo->FindItem(23)->GetAnalytic(), QStringLiteral("UPOA.ImieNazwiskoPodatnika"));
    EXPECT_FALSE(upo->FindItem(21));
    EXPECT_FALSE(upo->FindItem(22));
    // Item 0 is registered as UPOA.UpoData. This spelling differs only in letter case and must be
    // found as well.
    EXPECT_TRUE(upo->FindItemByAnalytic(QStringLiteral("UPOA.UPOData")));
    for (int i = 0; i < upo->ItemCount(); ++i)
        EXPECT_TRUE(upo->GetItem(i)->GetAsString().isEmpty());
    TIntfPtr<IDataTransferPITOPBIS> bis = set->GetPITOPBIS(1, true);
    ASSERT_TRUE(bis);
    // Index 1 was asked for on an empty list, but the new form reports index 0. Do not expect the
    // index passed in to be the index of the form returned.
    EXPECT_EQ(bis->GetFormIndex(), 0);
    EXPECT_EQ(bis->ItemCount(), 15);
    EXPECT_EQ(bis->FindItem(1234)->GetAnalytic(), QStringLiteral("PITOP.Data"));
    EXPECT_EQ(bis->FindItem(1235)->GetAnalytic(), QStringLiteral("PITWZ.Data"));
    // These boxes are found by text, and their number reads 0.
    for (const char* s : {"101_1", "102_1", "11_1"})
        EXPECT_EQ(bis->FindItem(QString::fromLatin1(s))->GetnrPola(), 0) << s;
    // The PIT-OP-BIS and receipt lists of the set drop what is removed.
    set->RemoveForm(bis.Get(), false);
    EXPECT_FALSE(set->GetPITOPBIS(1, false));
    // Holds both when the list is empty and when another form is at index 0; what matters is that
    // the removed one is not returned.
    EXPECT_NE(set->GetPITOPBIS(0, false).Get(), bis.Get());
}

TEST(YearSet, YearParameterIsTheLargestAmount) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferParams> params = Obiekt(set)->Params();
    const long double v = params->GetDouble(QStringLiteral("LimitDochodNiePowodujacyZaplatyPodatku"), 2022);
    // The largest 64-bit integer scaled by four decimal places, about 922337203685477.5807. The
    // comparison is exact, so the expected value has to be computed in long double as well.
    EXPECT_EQ(v, static_cast<long double>(INT64_MAX) / 10000.0L);
    // A year without this parameter reads as zero.
    EXPECT_EQ(params->GetDouble(QStringLiteral("LimitDochodNiePowodujacyZaplatyPodatku"), 2021), 0.0L);
}

TEST(YearSet, SwitchesOppTextsJsonAndNestedCalculate) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    set->SetOPP_DefaultKRS(QStringLiteral("0000012345"));
    EXPECT_EQ(set->GetOPP_DefaultKRS(), QStringLiteral("0000012345"));
    // A text of blanks only counts as no number and is read back as empty.
    set->SetOPP_DefaultKRS(QStringLiteral("   "));
    EXPECT_TRUE(set->GetOPP_DefaultKRS().isEmpty());
    set->SetCheckAllErrors(true);
    EXPECT_TRUE(set->GetCheckAllErrors());
    set->SetKalkulatorHPN(true);
    EXPECT_TRUE(set->GetKalkulatorHPN());
    EXPECT_FALSE(set->GetRozliczPrzedsiebiorstwoWSpadku());
    TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    pit37->FindItem(52)->SetAsCurr(Zl(1000));
    set->Calculate();
    const QJsonObject json = QJsonDocument::fromJson(set->GetAsJSON().toUtf8()).object();
    // The JSON groups returns under their caption, with an array for each, so a single PIT-37 is
    // an array of one element.
    ASSERT_TRUE(json.value(QStringLiteral("PIT-37")).isArray());
    EXPECT_EQ(json.value(QStringLiteral("PIT-37")).toArray().size(), 1);
    // A wrapper's own hook asks the set to calculate, which returns at once inside Calculate.
    pit37->GetCalcNrPolList();
    // There is no value to compare after the nested call; getting here shows that it came back.
    SUCCEED();
}

TEST(YearSet, PersonViewReadsAndWritesThePersonRecord) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IPodatnik> pod = set->GetPodatnik(kogo_podatnika);
    TIntfPtr<IPodatnik> mal = set->GetPodatnik(kogo_malzonka);
    ASSERT_TRUE(pod && mal);
    EXPECT_NE(pod.Get(), mal.Get());
    ASSERT_TRUE(pod->GetImie());
    pod->GetImie()->SetAsString(QStringLiteral("Anna"));
    EXPECT_EQ(pod->GetImie()->GetAsString(), QStringLiteral("Anna"));
    // Both temporaries live until the end of the full expression, so equal addresses mean one
    // shared item and not a reused address.
    EXPECT_EQ(pod->GetImie().Get(), pod->GetImie().Get());
    pod->GetMiescowosc()->SetAsString(QStringLiteral("Kraków"));
    EXPECT_EQ(pod->GetMiescowosc()->GetAsString(), QStringLiteral("Kraków"));
    // The spouse of a single settlement still has a record.
    ASSERT_TRUE(mal->GetNazwisko());
    mal->GetNazwisko()->SetAsString(QStringLiteral("Nowak"));
    EXPECT_EQ(mal->GetNazwisko()->GetAsString(), QStringLiteral("Nowak"));
    EXPECT_TRUE(pod->GetUrzadSkarbowy());
    EXPECT_TRUE(pod->GetWykazTenUrzad());
    EXPECT_TRUE(pod->GetKwotyTylkoNa36());
    // Every row of the view finds its box in the person's node.
    auto* view = dynamic_cast<TPodatnik*>(pod.Get());
    // View items and PodatnikSources rows share one index, so a failure can name the box that was
    // not found.
    for (int i = 0; i < TPodatnik::cItemCount; ++i)
        EXPECT_NE(view->ItemAt(i), nullptr) << PodatnikSources()[size_t(i)].Box;
    // A new form set after a kind change: the view binds the new record.
    set->SetRodzajRozliczenia(rrMalzonkowRazem);
    // The view obtained before the change is still in use, but the name Anna was in the old
    // record, so the new one reads empty.
    EXPECT_TRUE(pod->GetImie()->GetAsString().isEmpty());
}

TEST(YearSet, VariableFieldsTreeFollowsTheModel) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TIntfPtr<IVarFieldTree> tree = set->GetVarFieldTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetNazwaKlasy(), QStringLiteral("TZestawFormularzy"));
    EXPECT_FALSE(tree->GetIsField());
    EXPECT_FALSE(tree->GetValue().isValid());
    tree->SetValue(QStringLiteral("1")); // not a box: nothing
    // Only branches that lead to variables are kept: every leaf is a variable box.
    int leaves = 0;
    // A std::function rather than auto, because the lambda has to call itself by name. The node
    // pointer passed down stays valid during the call, as the temporary returned by GetItem lives
    // until the walk returns.
    std::function<void(IVarFieldTreeNode*)> walk = [&](IVarFieldTreeNode* n) {
        if (n->ItemCount() == 0) {
            EXPECT_TRUE(n->GetIsVarField()) << n->GetNazwaKlasy().toStdString();
            ++leaves;
        }
        for (int i = 0; i < n->ItemCount(); ++i)
            walk(n->GetItem(i).Get());
    };
    for (int i = 0; i < tree->ItemCount(); ++i)
        walk(tree->GetItem(i).Get());
    // Without this check an empty tree would pass, as the walk would have tested nothing.
    EXPECT_GT(leaves, 0);
    EXPECT_FALSE(tree->GetItem(tree->ItemCount()));
    // The tree is kept across Clear and follows the model: its root now reads nil with an empty
    // object name, and its message list can still be asked for and is empty.
    set->Clear();
    EXPECT_EQ(tree->GetNazwaKlasy(), QStringLiteral("nil"));
    EXPECT_TRUE(tree->GetNazwaObiektu().isEmpty());
    EXPECT_EQ(tree->GetUsrMessages()->Count(), 0);
}

// Values written between the two SetLoadingData calls must reach the calculation, and box 137,
// which the client did not write, must be listed among the changed ones.
TEST(YearSet, LoadingDataRoutesTheLoadedValues) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    set->SetLoadingData(true);
    EXPECT_TRUE(set->GetLoadingData());
    pit37->FindItem(52)->SetAsCurr(Zl(60000));
    pit37->FindItem(53001)->SetAsCurr(Zl(3000));
    pit37->FindItem(56)->SetAsCurr(Zl(3000));
    set->SetLoadingData(false);
    EXPECT_FALSE(set->GetLoadingData());
    // The figure agrees with the 2022 tax scale: 60000 less 3000 is 57000, 12% of that is 6840,
    // and 6840 less 3600 gives 3240.
    EXPECT_EQ(pit37->FindItem(137)->GetAsCurr(), Zl(3240));
    const std::vector<int> zmienione = pit37->GetCalcNrPolList();
    EXPECT_NE(std::find(zmienione.begin(), zmienione.end(), 137), zmienione.end());
}

// Checks annexes under owners other than the main return. Removal rules differ between them, so
// the state of NoRemoveForms matters for the order of the steps.
TEST(YearSet, OtherOwnersAnnexes) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    // A PIT-R under a PIT-11 gets the version of its year.
    TIntfPtr<IDataTransferPIT11> pit11 = set->GetPIT11_29(kogo_podatnika, 0, true);
    TIntfPtr<IDataTransferForm> pitr =
        Supports<IDataTransferPITForm>(pit11.Get())->GetPIT(PITR_21, 0, true, urpUspDefault);
    ASSERT_TRUE(pitr);
    EXPECT_EQ(Model(pitr.Get())->Version(), QStringLiteral("20"));
    EXPECT_EQ(pitr->GetShortCaption(), QStringLiteral("PIT-R(21)"));
    // The NIP-7 annexes leave their model annex behind only with NoRemoveForms.
    TIntfPtr<IDataTransferNIP7> nip7 = set->GetNIP7(kogo_podatnika, true);
    auto* owner = dynamic_cast<TDataTransferForm_*>(nip7.Get());
    // Index 1 creates two annexes, which gives one to remove under each setting of NoRemoveForms.
    ASSERT_TRUE(owner->GetAnnex(NIP7B2_5, kogo_podatnika, 1, true));
    TFormularz* model = owner->GetAnnex(NIP7B2_5, kogo_podatnika, 0, false)->Form();
    ASSERT_NE(model, nullptr);
    // A weak handle can be asked whether the model is still alive; the raw pointer could not be
    // used for that once the model is gone.
    TFormNodeHandle handle = model->WeakHandle();
    set->SetNoRemoveForms(true);
    set->RemoveForm(owner->GetAnnex(NIP7B2_5, kogo_podatnika, 0, false), false);
    EXPECT_TRUE(handle.Alive());
    set->SetNoRemoveForms(false);
    // The former annex 1 has moved to index 0, so this handle watches a different model from the
    // first one.
    TFormNodeHandle second = owner->GetAnnex(NIP7B2_5, kogo_podatnika, 0, false)->Form()->WeakHandle();
    set->RemoveForm(owner->GetAnnex(NIP7B2_5, kogo_podatnika, 0, false), false);
    EXPECT_FALSE(second.Alive());
    // No wrappers remain, although the first model annex was left alive.
    EXPECT_EQ(owner->AnnexCount(NIP7B2_5), 0);
    // The receipt under any return.
    EXPECT_TRUE(Supports<IDataTransferPITForm>(nip7.Get())->GetPIT(UPO, 0, true, urpUspDefault));
    EXPECT_EQ(nip7->UPOACount(), 1);
    // The typed getters of the other owners.
    TIntfPtr<IDataTransferPIT38> pit38 = set->GetPIT38(kogo_podatnika, true);
    ASSERT_TRUE(pit38);
    TIntfPtr<IDataTransferPITZG> zg = pit38->GetDataTransferPITZG(1, true);
    ASSERT_TRUE(zg);
    EXPECT_EQ(pit38->PITZGCount(), 2);
    EXPECT_EQ(zg->GetFormIndex(), 1);
    EXPECT_EQ(pit38->GetPIT(PITZG, 0, false, urpUspDefault).Get(),
              static_cast<IDataTransferForm*>(pit38->GetDataTransferPITZG(0, false).Get()));
    TIntfPtr<IDataTransferPITCFC> cfc = set->GetPITCFC(kogo_podatnika, 0, true);
    ASSERT_TRUE(cfc);
    ASSERT_TRUE(Model(cfc.Get()));
    TIntfPtr<IDataTransferPITCFI> cfi = cfc->GetDataTransferCFI(1, true);
    ASSERT_TRUE(cfi);
    EXPECT_EQ(cfi->GetFormIndex(), 1);
    ASSERT_TRUE(Model(cfi.Get()));
    EXPECT_EQ(Model(cfi.Get())->ClassName(), QLatin1String("TPITCFI"));
    EXPECT_TRUE(cfc->GetDataTransferCFI(0, false));
    TIntfPtr<IDataTransferDSF1> dsf1 = set->GetDSF1(kogo_podatnika, 0, true);
    ASSERT_TRUE(dsf1);
    // The last argument picks the variant of the order, and the new form reports it as
    // jestem_USPW2.
    TIntfPtr<IDataTransferUSPW> order = dsf1->GetDataTransferUSPW(0, true, urpUsp2);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->GetCzyJestem(), jestem_USPW2);
    EXPECT_EQ(dsf1->USPWCount(), 1);
    // Removing the APA-P annex never removes its model annex.
    TIntfPtr<IDataTransferAPAP> apap = set->GetAPAP(kogo_podatnika, 0, true);
    TIntfPtr<IDataTransferAPAP> zal = apap->GetDataTransferAPAP(0, true);
    ASSERT_TRUE(zal);
    TFormNodeHandle zalModel = Model(zal.Get())->WeakHandle();
    // NoRemoveForms was switched off above, so the survival of this model annex comes from the
    // APA-P's own rule and not from that setting.
    set->RemoveForm(zal.Get(), false);
    EXPECT_EQ(apap->APAPCount(), 0);
    EXPECT_TRUE(zalModel.Alive());
    // The PIT-36L's lists grow on its model's own lists.
    TIntfPtr<IDataTransferPIT36L> pit36l = set->GetPIT36L(kogo_podatnika, true);
    EXPECT_TRUE(pit36l->GetDataTransferPITB(0, true));
    EXPECT_EQ(pit36l->PITBCount(), 1);
    EXPECT_TRUE(pit36l->GetDataTransferUPOA(0, true));
}

} // namespace year_set_test
