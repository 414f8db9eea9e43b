#pragma once
// A root bound to a new set of a chosen kind with the deduction topics installed, the PIT/O of a return
// found through the holder tree, and the same settlement rebuilt by a second root.

#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent.h"
#include "assistant/engine/asystent_exports.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/transfer_exports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace deductions_fixture {

inline QJsonObject JsonOf(const QString& pText) {
    return QJsonDocument::fromJson(pText.toUtf8()).object();
}

// Accepts every conversion with the kind the answers require.
class TAcceptDialogs final : public IAsystentDialogs {
public:
    int QueryInterface(const QUuid&, void** Obj) override {
        if (Obj) *Obj = nullptr;
        return E_NOINTERFACE_INTF;
    }
    int _AddRef() override { return ++FRef; }
    int _Release() override {
        const int n = --FRef;
        if (n == 0) delete this;
        return n;
    }
    bool ShowCreateSkalaRyczaltDialogResult() override { return false; }
    uint8_t ShowConvertRozliczenieDialog(const QString&, bool, bool) override { return Answer; }
    bool ShowAcceptKraj(const QString&) override { return true; }
    uint8_t ShowDialogMantis0005234(const QString&) override { return 1; }
    void ShowOKDialog(const QString&) override {}
    bool ShowDialogMantis0005063(const QString&, TKogoDane) override { return true; }
    uint8_t ShowDialogMantis0005928(bool) override { return 1; }
    uint8_t ShowDialogMantis0006357(const QString&) override { return 0; }
    uint8_t Answer = 9; // accept with the kind the answers require; 2 refuses

private:
    int FRef = 0;
};

inline TIntfPtr<IDataTransferSet> NewSet(TDataTransfer_RodzajRozliczenia pKind) {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pKind);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

// A box's amount; none when it is empty.
inline std::optional<double> Kw(TPoleFormularza* pBox) {
    auto* k = dynamic_cast<TPFKwotowe*>(pBox);
    if (!NiePuste(k)) return std::nullopt;
    return static_cast<double>(k->GetValue().Raw) / 10000.0;
}

struct TRun {
    TIntfPtr<IDataTransferSet> Set;
    uAstSystem::TAsystent* Root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> Ref{static_cast<IAsystent*>(Root)};
    explicit TRun(TDataTransfer_RodzajRozliczenia pKind) : Set(NewSet(pKind)) { Bind(); }
    explicit TRun(TIntfPtr<IDataTransferSet> pSet) : Set(std::move(pSet)) { Bind(); }
    ~TRun() { Root->ReleseZestaw(); }
    void Bind() {
        Root->SetAsystentDialogs(new TAcceptDialogs);
        Root->SetZestaw(Set.Get());
        Root->Update();
    }
    void Json(const QString& pIn) { Root->SetAsJSON(pIn); }
    QJsonObject Out() { return JsonOf(Root->GetAsJSON()); }
    TDataTransfer_RodzajRozliczenia Kind() { return Root->Holder()->Zestaw()->GetRodzajRozliczenia(); }
    THolder* Return(THolderClass pClass, TKogoDane pKogo) {
        return Root->Holder()->FHolder(pClass, pKogo, false, 0, rp_Default);
    }
    TPITO* PITO(THolderClass pClass, TKogoDane pKogo, int pIndex = 0) {
        THolder* h = Return(pClass, pKogo);
        THolder* o = h ? h->FHolder(THolderClass::THPITO, kdUndef, false, pIndex, rp_Default) : nullptr;
        return o ? dynamic_cast<TPITO*>(o->Form()) : nullptr;
    }
    int PITOCount(THolderClass pClass, TKogoDane pKogo) {
        int n = 0;
        while (PITO(pClass, pKogo, n))
            ++n;
        return n;
    }
    // The topic rows of the same settlement rebuilt by a new root (this root lets the set go first).
    QJsonObject Rebuilt() {
        Root->ReleseZestaw();
        uAstSystem::TAsystent* r = NewAsyNode<uAstSystem::TAsystent>();
        TIntfPtr<IAsystent> ref(static_cast<IAsystent*>(r));
        r->SetAsystentDialogs(new TAcceptDialogs);
        r->SetZestaw(Set.Get());
        r->Update();
        const QJsonObject o = JsonOf(r->GetAsJSON());
        r->ReleseZestaw();
        Root->SetZestaw(Set.Get());
        return o;
    }
};

struct TDeductionsEnv : public ::testing::Test {
    void SetUp() override {
        RejestrujTematyOdliczen();
        RejestrujKonwerterZestawu();
    }
    void TearDown() override {
        ClearAsystentTopicMakers();
        SetKonwerterZestawuFactory(nullptr);
    }
};

inline Ex2022::PITOClasses::TOdliczeniaOdDochodu* Dochod(TPITO* p, int pPozycja) {
    return p->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pPozycja);
}
inline Ex2022::PITOClasses::TOdliczeniaOdPodatku* Podatek(TPITO* p, int pPozycja) {
    return p->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPozycja);
}
// The first item of a topic's JSON array for a person.
inline QJsonObject ItemOf(const QJsonObject& pRoot, const QString& pTag, const QString& pKogo) {
    for (const QJsonValue& v : pRoot.value(pTag).toArray())
        if (v.toObject().value("Kogo").toString() == pKogo) return v.toObject();
    return {};
}
// A field's value, plain or in its detailed object.
inline QJsonValue ValueOf(const QJsonObject& pItem, const QString& pTag) {
    const QJsonValue v = pItem.value(pTag);
    return v.isObject() ? v.toObject().value("Value") : v;
}

} // namespace deductions_fixture

namespace deductions_fixture {

using TBoxOf = std::function<TPoleFormularza*(TPITO*, int)>;

// One answer of a topic, where it must land, what comes back and what deleting it leaves.
struct TPlacementCase {
    const char* Name;
    TDataTransfer_RodzajRozliczenia Kind;
    TAsyTopicRow Row;
    const char* Item;    // the item's JSON object
    THolderClass Return; // the return that gets it
    TKogoDane FormPerson;
    int Position;
    TBoxOf Box;
    double Amount;
    const char* Field; // the answer as the JSON and the rebuilt settlement show it
    const char* Kogo;
};

inline QString TopicTag(TRun& pRun, TAsyTopicRow pRow) {
    return pRun.Root->TopicNode(pRow)->GetJSONTag();
}

inline void CheckPlacement(const TPlacementCase& c) {
    SCOPED_TRACE(c.Name);
    TRun run(c.Kind);
    const QString tag = TopicTag(run, c.Row);
    run.Json(QStringLiteral("{\"%1\":[%2]}").arg(tag, QString::fromUtf8(c.Item)));
    EXPECT_EQ(run.Kind(), c.Kind);
    TPITO* p = run.PITO(c.Return, c.FormPerson);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Kw(c.Box(p, c.Position)), c.Amount);
    EXPECT_EQ(Kw(c.Box(p, 3 - c.Position)), std::nullopt);
    EXPECT_EQ(ValueOf(ItemOf(run.Out(), tag, c.Kogo), c.Field).toDouble(), c.Amount);
    EXPECT_EQ(ValueOf(ItemOf(run.Rebuilt(), tag, c.Kogo), c.Field).toDouble(), c.Amount);
    auto* col = dynamic_cast<TAsyCollection*>(run.Root->TopicNode(c.Row));
    ASSERT_EQ(col->GetItemCount(), 1);
    // The rebuilt settlement made its forms anew.
    p = run.PITO(c.Return, c.FormPerson);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Kw(c.Box(p, c.Position)), c.Amount);
    // Deleting the answer empties its box (a return only the assistant made goes with it).
    col->DeleteAt(0);
    if ((p = run.PITO(c.Return, c.FormPerson))) {
        EXPECT_EQ(Kw(c.Box(p, c.Position)), std::nullopt);
    }
}

} // namespace deductions_fixture
