/*
 * Answers enter as JSON, become one item per person in the test collection, and from there open
 * returns and produce a result that is twice the amount. The environment has to register the topic
 * before a root is created, and withdraws it after each test. Calculate runs the whole path
 * through the exported function, while tests that need to steer the settlement question hand the
 * scripted dialogs to a root of their own.
 */
#pragma once
// A small test topic (one item per person with one field of each kind and a result), a converter that
// makes an empty set of the asked kind, and a question interface that answers from a script.

#include "assistant/engine/asystent.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/engine/holder_tree.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/transfer_exports.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

class TTestItem : public TKogoNode {
public:
    TTestItem(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TTestItem"), QString(), AKogo) {}
    // The fields are made here and not in the constructor, so the pointers are null until this has
    // run. The order of creation is the order of the keys in the JSON output, which puts Wynik
    // after the answers.
    void InitNode() override {
        TKogoNode::InitNode();
        Kwota = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Kwota"));
        Tak = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("Tak"));
        Data = NewAsyNode<TAsyDate>(this, QString(), QStringLiteral("Data"));
        Opis = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("Opis"));
        Liczba = NewAsyNode<TAsyInteger>(this, QString(), QStringLiteral("Liczba"));
        Wynik = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Wynik"));
        // Marks the field as a result: it is written as an object with IsResult, and stays in
        // output limited to results.
        Wynik->SetIsResult(true);
    }
    // The result: twice the amount, once the forms were rewritten.
    void Update() override {
        TKogoNode::Update();
        // Without an amount nothing is written, so Wynik keeps the value it had.
        if (auto a = Kwota->Amount()) {
            // The former state is put back afterwards, so an update running inside an outer
            // notification does not end it early.
            const bool saved = Wynik->ChangeNotificationProcessing();
            Wynik->SetChangeNotificationProcessing(true);
            // Doubling the raw value avoids a detour through floating point: 92.67 gives exactly
            // 185.34.
            Wynik->SetAsVariant(QVariant::fromValue(Currency::FromRaw(a->Raw * 2)));
            Wynik->SetChangeNotificationProcessing(saved);
        }
    }
    TAsyCurrency* Kwota = nullptr;
    TAsyBoolean* Tak = nullptr;
    TAsyDate* Data = nullptr;
    uAstSystem::TAsyText* Opis = nullptr;
    TAsyInteger* Liczba = nullptr;
    TAsyCurrency* Wynik = nullptr;
};

class TTestCol : public TAsyCollection {
public:
    explicit TTestCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("Test"), QStringLiteral("TestTopic")) {}
    int GetItemMax() override { return 2; }
    TSubNode* CreateItem(const QString&) override { return NewAsyNode<TTestItem>(this, kdPod); }
    // Gives null when the person already has an item, which keeps the collection at one item per
    // person. The node is created inside the callback, so its creation is part of the notified
    // addition.
    TTestItem* Add(TKogoDane pKogo) {
        if (GetItemByKogo(pKogo)) return nullptr;
        return static_cast<TTestItem*>(AddNotified([&] { return NewAsyNode<TTestItem>(this, pKogo); }));
    }
    void AddItemFromJSON(const QJsonValue& e) override {
        if (!e.isObject()) return;
        // The person may be a plain string or, as in detailed output, an object with a Value. Both
        // are accepted, so detailed output can be fed back in. Anything else drops the item.
        QJsonValue k = e.toObject().value(QStringLiteral("Kogo"));
        if (k.isObject()) k = k.toObject().value(QStringLiteral("Value"));
        if (!k.isString()) return;
        const TKogoDane kogo = k.toString() == u"Podatnik"   ? kdPod
                               : k.toString() == u"Malzonek" ? kdMal
                                                             : kdUndef;
        if (kogo == kdUndef) return;
        // The item joins the collection before its fields are filled, because
        // RequiredRodzajRozliczenia looks the spouse up there once an amount is set.
        TTestItem* item = Add(kogo);
        AssignItemJSON(item, TJSONWrapper::QtValueText(e));
    }
    // Only a filled spouse amount matters: rroPodatnika becomes rroMalzonkowRazem, while
    // rroMalzonkowOsobno is returned unchanged. A spouse item without an amount requires nothing.
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override {
        auto* m = static_cast<TTestItem*>(GetItemByKogo(kdMal));
        if (m && !m->Kwota->DeepNull() && Kind != rroMalzonkowOsobno) return rroMalzonkowRazem;
        return Kind;
    }
    // Each person with an amount gets a PIT-36/PIT-37 of its own return.
    void UpdateForms() override {
        TAsyCollection::UpdateForms();
        THZestaw* z = GetHolder();
        for (TSubNode* i : Items()) {
            auto* t = static_cast<TTestItem*>(i);
            if (z && !t->Kwota->GetIsNull()) {
                // In a joint settlement the spouse's amount goes to the taxpayer's return, so
                // kdMal becomes kdPod. In other kinds each person keeps their own.
                const TKogoDane k =
                    t->Kogo() == kdMal && z->RodzajRozliczenia() == rroMalzonkowRazem ? kdPod : t->Kogo();
                z->FHolder(THolderClass::THPITSkala, k, true, 0, rp_PIT37);
            }
        }
    }
    void Update() override {
        TAsyCollection::Update();
        for (TSubNode* i : Items())
            i->Update();
    }
};

inline TAsyCollection* MakeTestCol(TSysNode* pRoot) {
    return NewAsyNode<TTestCol>(pRoot);
}

// Deletes itself, also as one of the fixtures' classes derived from it: the interface has no virtual
// destructor.
class TScriptDialogs : public IAsystentDialogs {
public:
    virtual ~TScriptDialogs() = default;
    // Offers no other interface and clears the output pointer, so a caller is not left with a
    // stale one.
    int QueryInterface(const QUuid&, void** Obj) override {
        if (Obj) *Obj = nullptr;
        return E_NOINTERFACE_INTF;
    }
    // The count starts at 0, so the creator holds no reference. The object lives from the first
    // _AddRef to the matching last _Release.
    int _AddRef() override { return ++FRef; }
    int _Release() override {
        // The count is copied first because the member is gone after the delete.
        const int n = --FRef;
        if (n == 0) delete this;
        return n;
    }
    bool ShowCreateSkalaRyczaltDialogResult() override { return false; }
    // Records the question and replies with Answer: 1 picks spouses separately, 2 refuses the
    // change. Asked counts this question alone; the other dialogs reply with fixed values.
    uint8_t ShowConvertRozliczenieDialog(const QString& Text, bool O, bool W) override {
        ++Asked;
        LastText = Text;
        LastOsobne = O;
        LastWspolne = W;
        return Answer;
    }
    bool ShowAcceptKraj(const QString&) override { return true; }
    uint8_t ShowDialogMantis0005234(const QString&) override { return 1; }
    void ShowOKDialog(const QString&) override {}
    bool ShowDialogMantis0005063(const QString&, TKogoDane) override { return true; }
    uint8_t ShowDialogMantis0005928(bool) override { return 1; }
    uint8_t ShowDialogMantis0006357(const QString&) override { return 0; }
    uint8_t Answer = 2;
    int Asked = 0;
    QString LastText;
    bool LastOsobne = false, LastWspolne = false;

private:
    int FRef = 0;
};

// A new empty form set of the kind.
inline TIntfPtr<IDataTransferSet> NewSet(TDataTransfer_RodzajRozliczenia pKind) {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pKind);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

// Text that is not a JSON object yields an empty object, so a bad reply shows up as missing keys.
inline QJsonObject JsonOf(const QString& pText) {
    return QJsonDocument::fromJson(pText.toUtf8()).object();
}

inline QString Calculate(const QString& pIn, bool pDetails = false, bool pEmpty = false,
                         bool pResultsOnly = false) {
    char16_t* out = nullptr;
    char16_t* err = nullptr;
    const bool ok = CalculateAsystentJSON(&out, reinterpret_cast<const char16_t*>(pIn.utf16()), pDetails,
                                          pEmpty, pResultsOnly, &err);
    // Both texts are copied into QStrings before the buffers are released, since the error is
    // still needed for the failure message below.
    const QString text = out ? QString::fromUtf16(out) : QString();
    const QString error = err ? QString::fromUtf16(err) : QString();
    FreeAsystentText(out);
    FreeAsystentText(err);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(ok) << error.toStdString();
    return text;
}

// Installs the test topic and the settlement-kind converter for one test.
struct TEngineEnv : public ::testing::Test {
    void SetUp() override {
        SetAsystentTopicMaker(TAsyTopicRow::DaneIdentyfikacyjne, &MakeTestCol);
        RejestrujKonwerterZestawu();
    }
    void TearDown() override {
        // The registrations are shared by all roots, so they are withdrawn before the next test.
        ClearAsystentTopicMakers();
        SetKonwerterZestawuFactory(nullptr);
    }
};
