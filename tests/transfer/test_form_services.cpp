// Whole-form operations: locks, snapshots, the boxes a calculation changed, form parts, JSON, child forms.

#include "transfer_fixture.h"

#include "base/exception.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(TransferFormServices, LockAllBoxesSkipsBitsOfASetAndCountsTheRest) {
    TTransferFixture f;
    const int locked = f.Wrapper->SetCalcLockAllFields(true, false, false);
    int bitsInSets = 0;
    for (int i = 0; i < f.Wrapper->ItemCount(); ++i)
        if (auto* flag = dynamic_cast<TDataTransferBool*>(f.Wrapper->Item(i)); flag && flag->BitSet())
            ++bitsInSets;
    EXPECT_EQ(locked, f.Wrapper->ItemCount() - bitsInSets);
    EXPECT_TRUE(f.Form->Income->GetCalcLock());
    EXPECT_TRUE(f.Item("UPO")->GetCalcLock());
    EXPECT_FALSE(f.Form->Yes1->GetCalcLock());
    f.Wrapper->SetCalcLockAllFields(false, false, false);
    f.Wrapper->ClearModified();
    f.Item("11")->SetAsCurr(Currency::FromInt(1));
    f.Form->Costs->SetValue(Currency::FromInt(2));
    // The costs, and the income computed from them, are modified.
    EXPECT_EQ(f.Wrapper->SetCalcLockAllFields(true, true, false), 2);
    EXPECT_TRUE(f.Form->Costs->GetCalcLock());
    EXPECT_TRUE(f.Form->Income->GetCalcLock());
    EXPECT_FALSE(f.Form->Revenue->GetCalcLock());
}

TEST(TransferFormServices, ASnapshotRestoresValuesAndLocksWhatDiffered) {
    TTransferFixture f;
    f.Item("1")->SetAsString(QStringLiteral("Kowalski"));
    f.Item("10")->SetAsCurr(Currency::FromInt(1000));
    f.Item("30")->SetAsInt(3);
    f.Item("32")->SetAsDate(TPFData::DateToDays(QDate(2022, 3, 4)));
    f.Item("6")->SetAsString(QStringLiteral("3"));
    f.Item("5")->SetAsBool(true);
    const TFormValues snapshot = f.Wrapper->GetFormValues();
    // Sub-items come first and again on their own: 12a, 12b, then 12, ..., 12a, 12b.
    int i12 = -1;
    for (size_t i = 0; i < snapshot.size(); ++i)
        if (snapshot[i].nrPola == 12) i12 = int(i);
    ASSERT_GE(i12, 2);
    EXPECT_EQ(snapshot[size_t(i12 - 2)].nrPola, 12001);
    EXPECT_EQ(snapshot[size_t(i12 - 1)].nrPola, 12002);

    f.Item("1")->SetAsString(QStringLiteral("Nowak"));
    f.Item("10")->SetIsEmpty(true);
    f.Item("30")->SetAsInt(4);
    f.Item("6")->SetAsString(QStringLiteral("1"));
    f.Item("5")->SetAsBool(false);
    f.Item("20")->SetAsCurr(Currency::FromInt(5)); // empty in the snapshot
    f.Wrapper->SetFormValues(snapshot, false, true);
    EXPECT_EQ(f.Form->Surname->GetValue(), "Kowalski");
    EXPECT_EQ(f.Form->Revenue->GetValue(), Currency::FromInt(1000));
    EXPECT_EQ(f.Form->Count->GetValue(), 3);
    EXPECT_EQ(f.Form->Date->GetDate(), QDate(2022, 3, 4));
    EXPECT_TRUE(f.Form->Choice->C->GetValue());
    EXPECT_TRUE(f.Form->Flag->GetValue());
    EXPECT_TRUE(f.Form->Amounts[0]->GetEmpty());
    EXPECT_TRUE(f.Form->Surname->GetCalcLock());
    EXPECT_TRUE(f.Form->Amounts[0]->GetCalcLock());
    // A value equal to the snapshot's is written and not locked.
    EXPECT_FALSE(f.Form->Date->GetCalcLock());
    EXPECT_FALSE(f.Form->Box12->GetCalcLock());

    // Only the non-empty records, without locks, into a fresh wrapper over a second model form.
    auto* other = TFormNode::CreateObj<TModelForm>(f.Model, kdMal);
    auto* w2 = new TDataTransferForm(f.Set, 1, other);
    FillModelForm(w2, other);
    other->Amounts[1]->SetValue(Currency::FromInt(9));
    w2->SetFormValues(snapshot, true, true);
    EXPECT_EQ(other->Surname->GetValue(), "Kowalski");
    EXPECT_EQ(other->Amounts[1]->GetValue(), Currency::FromInt(9));
    EXPECT_TRUE(other->Surname->GetCalcLock());
    // A record of another kind or an unknown analytic is skipped.
    TRFormValue wrongKind;
    wrongKind.analitics = QStringLiteral("PITT.Dane.Nazwisko.Tekst");
    wrongKind.DataType = dtt_Integer;
    wrongKind.IsEmpty = false;
    wrongKind.AsInt = 5;
    TRFormValue unknown = wrongKind;
    unknown.analitics = QStringLiteral("nic");
    w2->SetFormValues({wrongKind, unknown}, false, false);
    EXPECT_EQ(other->Surname->GetValue(), "Kowalski");
}

TEST(TransferFormServices, ACalculationListsTheBoxesItChanged) {
    TTransferFixture f;
    f.Recalculate();
    f.Wrapper->GetCalcNrPolList();
    f.Item("10")->SetAsCurr(Currency::FromInt(1000));
    f.Item("11")->SetAsCurr(Currency::FromInt(300));
    const std::vector<int> first = f.Wrapper->GetCalcNrPolList();
    EXPECT_NE(std::find(first.begin(), first.end(), 13), first.end());
    EXPECT_EQ(f.Form->Income->GetValue(), Currency::FromInt(700));
    // The second list holds only what the second calculation changed.
    f.Item("11")->SetAsCurr(Currency::FromInt(100));
    const std::vector<int> second = f.Wrapper->GetCalcNrPolList();
    EXPECT_NE(std::find(second.begin(), second.end(), 13), second.end());
    EXPECT_EQ(std::find(second.begin(), second.end(), 10), second.end());
    EXPECT_TRUE(f.Wrapper->GetCalcNrPolList().empty());
    EXPECT_GE(f.Set->Calculations, 3);

    // A bit of a set is reported under its set's number; an item with sub-items reports them too.
    f.Wrapper->AddCalcItem(f.Item("711_2"));
    f.Wrapper->AddCalcItem(f.Item("12"));
    f.Wrapper->AddCalcItem(f.Item("711_1"));
    EXPECT_EQ(f.Wrapper->CalcSymbolList().Entries(), QStringList({"711", "12001", "12002", "12"}));
    f.Wrapper->SetCalcEnabled(false);
    EXPECT_EQ(f.Wrapper->CalcSymbolList().Count(), 0);
}

TEST(TransferFormServices, TheCalculatedBoxListKeepsOrderAndEmptiesWhenAllAreRemoved) {
    TCalcSymbolList list;
    list.Add(QStringLiteral("12"));
    list.Add(QStringLiteral("7"));
    list.Add(QStringLiteral("12"));
    EXPECT_EQ(list.Entries(), QStringList({"12", "7"}));
    list.Remove(QStringLiteral("12"));
    EXPECT_EQ(list.Entries(), QStringList({"", "7"}));
    list.Remove(QStringLiteral("7"));
    EXPECT_EQ(list.Count(), 0);
}

TEST(TransferFormServices, ABoxNumberIsListedAsItsText) {
    TCalcSymbolList list;
    list.AddNumber(12);
    list.Add(QStringLiteral("7"));
    list.AddNumber(7);
    list.AddNumber(12);
    EXPECT_EQ(list.Entries(), QStringList({"12", "7"}));
    list.Remove(QStringLiteral("12"));
    list.AddNumber(12); // taken out, it comes back at the end
    EXPECT_EQ(list.Entries(), QStringList({"", "7", "12"}));
    list.Remove(QStringLiteral("7"));
    list.Remove(QStringLiteral("12"));
    EXPECT_EQ(list.Count(), 0);
    list.AddNumber(7);
    list.Clear();
    list.AddNumber(7);
    EXPECT_EQ(list.Entries(), QStringList({"7"}));
    // A negative number is the same entry as its text, whichever way it comes.
    list.AddNumber(-3);
    list.Add(QStringLiteral("-3"));
    list.AddNumber(-3);
    EXPECT_EQ(list.Entries(), QStringList({"7", "-3"}));
    EXPECT_EQ(list.Numbers(), std::vector<int>({7, -3}));
    list.Remove(QStringLiteral("-3"));
    list.Add(QStringLiteral("-3"));
    EXPECT_EQ(list.Entries(), QStringList({"7", "", "-3"}));
}

TEST(TransferFormServices, JsonImageOfItemsAndChildForms) {
    TModelSet* model = TFormNode::CreateObj<TModelSet>();
    auto* form = TFormNode::CreateObj<TModelForm>(model, kdPod);
    {
        TTestTransferSet set(model);
        set.SetAutoFree(false);
        auto* w = new TDataTransferForm(&set, 0, form);
        w->AddEx(QStringLiteral("5"), form->Flag, QStringLiteral("a.5"));
        EXPECT_EQ(w->GetAsJSON(), "{\"5\":false}");
        w->AddEx(QStringLiteral("10"), form->Revenue, QStringLiteral("a.10"));
        w->AddEx(QStringLiteral("11"), form->Costs, QStringLiteral("a.11"));
        w->AddEx(QStringLiteral("1"), form->Surname, QStringLiteral("a.1"));
        w->AddEx(QStringLiteral("32"), form->Date, QStringLiteral("a.32"));
        w->AddEx(QStringLiteral("6"), form->Choice, QStringLiteral("a.6"));
        w->Add(QStringLiteral("UPO"), dtt_Text, QStringLiteral("a.upo"));
        form->Costs->SetValue(Currency());
        form->Surname->SetValue(QStringLiteral("Kowalski \"K\""));
        form->Date->SetDate(QDate(2022, 12, 31));
        EXPECT_EQ(w->GetAsJSON(),
                  "{\"1\":\"Kowalski \\\"K\\\"\",\"11\":0,\"32\":\"31-12-2022\",\"5\":false}");
        // Two children with one short caption land in one array, in child order.
        auto* c1 = new TDataTransferForm(w, 0, nullptr);
        auto* c2 = new TDataTransferForm(w, 1, nullptr);
        c1->SetFormSymbol(QStringLiteral("PIT/B"));
        c2->SetFormSymbol(QStringLiteral("PIT/B"));
        c1->SetNote(QStringLiteral("x"));
        c2->Add(QStringLiteral("7"), dtt_Text, QStringLiteral("b.7"));
        EXPECT_EQ(w->ChildFormCount(), 2);
        EXPECT_EQ(set.FormCount(), 3);
        const QJsonObject json = QJsonDocument::fromJson(w->GetAsJSON().toUtf8()).object();
        EXPECT_EQ(json.value("PIT/B").toArray().size(), 2);
        EXPECT_THROW(w->GetChildForm(2), ERycoError);
        EXPECT_EQ(c2->Zestaw(), &set);
        set.Clear();
        EXPECT_EQ(set.FormCount(), 0);
        c1->Free();
        c2->Free();
    }
    model->Free();
}

TEST(TransferFormServices, FormPartsReceiptTextAndModelLessForms) {
    TTransferFixture f;
    ASSERT_EQ(f.Wrapper->FormPartCount(), 1);
    TIntfPtr<IFormPart> part = f.Wrapper->GetFormParts(0);
    EXPECT_EQ(part->GetCaptionShort(), "B");
    EXPECT_EQ(part->GetCaptionLong(), "Część B");
    ASSERT_EQ(part->AnalyticsIDCount(), 2);
    EXPECT_EQ(part->GetAnalyticsID(1), "PITT.Para1.Nie.Logiczny");
    EXPECT_EQ(part->GetAnalyticsID(2), "");
    EXPECT_THROW(f.Wrapper->GetFormParts(1), ERycoError);
    part.Reset();
    EXPECT_EQ(f.Wrapper->FormPartCount(), 1); // a released reference does not end the part

    f.Wrapper->SetUPOData(QStringLiteral("Type=1"));
    EXPECT_EQ(f.Form->UPOData(), "Type=1");
    EXPECT_EQ(f.Wrapper->KogoForm(), kdtPod);

    auto* bare = new TDataTransferForm(f.Wrapper, 0, nullptr);
    EXPECT_EQ(bare->GetFormParts(0), nullptr);
    EXPECT_THROW(bare->SetUPOData(QStringLiteral("x")), ERycoError);
    bare->SetUPOData(QString());
    EXPECT_EQ(bare->GetUPOData(), "");
    EXPECT_EQ(bare->KogoForm(), kdtUndef);
    EXPECT_FALSE(bare->GetCalcEnabled());
    EXPECT_EQ(bare->ErrorCount(), 0);
    bare->SetCalcEnabled(true); // a form under a form: nothing happens
    EXPECT_EQ(bare->Zestaw(), f.Set);
    std::vector<TDataTransferForm*> children{bare};
    f.Wrapper->DeleteChildForm(children, 0);
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(f.Wrapper->ChildFormCount(), 0);
}

TEST(TransferFormServices, AFormFreedByItsLastReferenceLeavesTheSet) {
    TTransferFixture f(false);
    {
        TIntfPtr<IDataTransferForm> extra(
            static_cast<IDataTransferForm*>(new TDataTransferForm(f.Set, 1, f.Form)));
        EXPECT_EQ(f.Set->FormCount(), 2);
        EXPECT_EQ(f.Set->GetForms(1).Get(), extra.Get());
        TIntfPtr<IDataTransferFormV2> v2 = Supports<IDataTransferFormV2>(extra.Get());
        EXPECT_EQ(v2, nullptr); // only the V2 class answers it
        EXPECT_NE(Supports<IDataTransferFormV2>(static_cast<IDataTransferForm*>(f.Wrapper)), nullptr);
    }
    EXPECT_EQ(f.Set->FormCount(), 1);
    EXPECT_EQ(f.Set->GetForms(-1), nullptr);
    EXPECT_EQ(f.Set->GetForms(1), nullptr);
}

namespace {
class TCountingAmount : public TKwota2 {
public:
    using TKwota2::TKwota2;
    int Resets = 0;
    void DoInitializeTransferValue() override { ++Resets; }
    bool HasTransferInitialValue() const override { return true; }
};
} // namespace

TEST(TransferFormServices, RegistrationResetsEmptyBoxesWhileTheSetInitialisesValues) {
    TTransferFixture f(false);
    auto* a = TFormNode::CreateObj<TCountingAmount>(f.Form);
    auto* b = TFormNode::CreateObj<TCountingAmount>(f.Form);
    auto* c = TFormNode::CreateObj<TCountingAmount>(f.Form);
    auto* d = TFormNode::CreateObj<TCountingAmount>(f.Form);
    b->SetValue(Currency::FromInt(1));
    f.Wrapper->AddEx(QStringLiteral("1"), a, QStringLiteral("a"));
    EXPECT_EQ(a->Resets, 0); // the set is not initialising values
    f.Set->SetinitializingValues(true);
    f.Wrapper->AddEx(QStringLiteral("2"), b, QStringLiteral("b"));
    EXPECT_EQ(b->Resets, 0); // not empty
    TDataTransferItem* item = f.Wrapper->AddEx(QStringLiteral("3"), c, QStringLiteral("c"));
    EXPECT_EQ(c->Resets, 1);
    EXPECT_TRUE(item->InitValue());
    f.Model->GlobalSettings()->SetLoadingData(true);
    f.Wrapper->AddEx(QStringLiteral("4"), d, QStringLiteral("d"));
    EXPECT_EQ(d->Resets, 0);
    EXPECT_FALSE(item->InitValue());
    f.Model->GlobalSettings()->SetLoadingData(false);
    item->SetInitValue(QVariant::fromValue(Currency::FromInt(7)));
    EXPECT_EQ(c->GetValue(), Currency::FromInt(7));
    EXPECT_TRUE(c->GetIsInitialValue());
    EXPECT_EQ(c->GetLastUpdateBy(), lubUndefined);
}

namespace {
// An amount its calculation fills, with an initial value of its own.
class TComputedAmount : public TKwota2 {
public:
    using TKwota2::TKwota2;
    int Resets = 0;
    void DoInitializeTransferValue() override { ++Resets; }
    bool HasTransferInitialValue() const override { return true; }

protected:
    void DoCalculate() override { SetValue(Currency::FromInt(5)); }
};
} // namespace

TEST(TransferFormServices, RegistrationJudgesABoxWithAnInitialValueByItsCalculatedEmptiness) {
    TTransferFixture f(false);
    auto* box = TFormNode::CreateObj<TComputedAmount>(f.Form);
    f.Set->SetinitializingValues(true);
    f.Wrapper->AddEx(QStringLiteral("1"), box, QStringLiteral("a"));
    EXPECT_EQ(box->Resets, 0); // empty only until calculated
    EXPECT_EQ(box->GetValue(), Currency::FromInt(5));
}

TEST(TransferFormServices, TheModelFormsJsonImage) {
    TTransferFixture f;
    f.Item("1")->SetAsString(QStringLiteral("Kowalski"));
    f.Item("10")->SetAsCurr(Currency::FromRaw(12345000));
    f.Item("30")->SetAsInt(2);
    f.Item("6_3")->SetAsBool(true);
    const QJsonObject json = QJsonDocument::fromJson(f.Wrapper->GetAsJSON().toUtf8()).object();
    EXPECT_EQ(json.value("1").toString(), "Kowalski");
    EXPECT_DOUBLE_EQ(json.value("10").toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(json.value("14").toDouble(), 1234.5); // the copy
    EXPECT_EQ(json.value("30").toInt(), 2);
    EXPECT_TRUE(json.value("6_3").toBool());
    EXPECT_FALSE(json.value("711_1").toBool());
    EXPECT_FALSE(json.contains("6"));   // bit sets write nothing
    EXPECT_FALSE(json.contains("11"));  // empty
    EXPECT_FALSE(json.contains("UPO")); // unbound
}

TEST(TransferFormServices, DestroyingATopLevelWrapperRemovesItsFormFromTheSettlement) {
    TTransferFixture f(false);
    auto* list = TFormNode::CreateObj<TModelList>(f.Model);
    f.Set->List = list;
    TModelForm* first = list->AddModel(kdPod);
    TModelForm* second = list->AddModel(kdMal);
    TFormNodeHandle firstHandle = first->WeakHandle();
    TIntfPtr<IDataTransferForm> w1(static_cast<IDataTransferForm*>(new TDataTransferForm(f.Set, 0, first)));
    TIntfPtr<IDataTransferForm> w2(static_cast<IDataTransferForm*>(new TDataTransferForm(f.Set, 1, second)));
    w1.Reset();
    EXPECT_EQ(list->GetCountWithoutCalcInvok(), 1);
    EXPECT_FALSE(firstHandle.Alive());
    f.Set->SetNoRemoveForms(true);
    w2.Reset();
    EXPECT_EQ(list->GetCountWithoutCalcInvok(), 1);
    EXPECT_EQ(list->GetItem(0), second);
}
