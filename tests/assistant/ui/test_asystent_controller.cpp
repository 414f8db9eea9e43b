// The controller in a real window: opening the page over the settlement, the refresh after an answer, the
// messages about the user's input forms and leaving the page with the data handed back.

#include "assistant_fixture.h"
#include "test_kit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace test_asystent_controller {

using namespace assistant_fixture;
using TAsystentControllerTest = AssistantFixture;

// The relief answers of a person as a fresh root reads them out of the set.
QJsonObject InternetOf(IDataTransferSet* Set, const QString& Kogo) {
    // Reads the set through a root of its own, so the result shows what the set holds and not what
    // an open page still remembers. The order matters: the set is bound first, Update then fills
    // the node from it, and only after that is the JSON taken. The raw pointer is for the calls,
    // while ref holds the node until the function returns.
    uAstSystem::TAsystent* r = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> ref(static_cast<IAsystent*>(r));
    r->SetZestaw(Set);
    r->Update();
    const QJsonObject o = QJsonDocument::fromJson(r->GetAsJSON().toUtf8()).object();
    r->ReleseZestaw();
    // The first entry whose "Kogo" matches wins. With no match the caller gets an empty object,
    // whose "Skala" reads as 0.0, so a comparison with 760.0 fails instead of crashing.
    for (const QJsonValue& v : o.value(QStringLiteral("Internet")).toArray())
        if (v.toObject().value(QStringLiteral("Kogo")).toString() == Kogo) return v.toObject();
    return {};
}

// While the page is open the core has no document: Rozliczenie() is null and the set is reached
// through the engine, marked as active for the assistant.
TEST_F(TAsystentControllerTest, OpeningBindsTheSettlementsSetAndLetsTheDocumentGo) {
    TRozliczenieCore* core = W->RozliczenieCore();
    EXPECT_EQ(core->Rozliczenie(), nullptr);
    EXPECT_EQ(core->Asystent(), static_cast<IAsystentController*>(A));
    EXPECT_EQ(uAsystent::TAsystent::Of(W), A);
    EXPECT_TRUE(W->AsystentVisible());
    ASSERT_NE(Engine(), nullptr);
    ASSERT_TRUE(Engine()->GetZestaw());
    EXPECT_TRUE(Engine()->GetZestaw()->GetAsystentAktywny());
    EXPECT_EQ(Engine()->GetAsystentDialogs().Get(), A->AsystentDialogs());
    EXPECT_EQ(A->RodzajRozliczenia, rrPodatnika);
    // The registered topic for both persons in its group; topics whose classes are not registered are left
    // out.
    ASSERT_NE(Internet(kdPod), nullptr);
    ASSERT_NE(Internet(kdMal), nullptr);
    EXPECT_EQ(A->Odliczenia.size(), 2u);
    EXPECT_EQ(A->Odliczenia.Title(), QStringLiteral("Odliczenia i ulgi"));
    EXPECT_TRUE(A->Zaliczki.empty());
    // The same two collections as in Odliczenia, one for each person.
    EXPECT_EQ(A->AsystentCollections().size(), 2u);
    EXPECT_FALSE(A->LockUpdateControls);
    EXPECT_TRUE(W->AsystentMessageBackground()->isVisibleTo(W));
    EXPECT_FALSE(W->MessageBackground()->isVisibleTo(W));
}

TEST_F(TAsystentControllerTest, LeavingHandsTheAnswersBackAndReopeningReadsThemAgain) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->Skala()->SetAsText(QStringLiteral("760"));
    ASSERT_TRUE(uAsystent::TAsystent::CloseAsystentPage(W));
    // The page is closed, so the pointer is dropped. The item taken above is not used again
    // either; after reopening it is looked up anew.
    A = nullptr;
    TRozliczenieCore* core = W->RozliczenieCore();
    EXPECT_EQ(core->Asystent(), nullptr);
    EXPECT_FALSE(W->AsystentVisible());
    TRozliczenie* r = core->Rozliczenie();
    ASSERT_NE(r, nullptr);
    IDataTransferSet* set = r->CustomDataTransferSet();
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->GetAsystentAktywny());
    // The document holds the forms the answer made.
    EXPECT_TRUE(set->GetPITSkala(kogo_podatnika, false, rp_PIT37));
    // 760 typed on the page must come back from the document's set, with the page already gone.
    EXPECT_EQ(InternetOf(set, QStringLiteral("Podatnik")).value(QStringLiteral("Skala")).toDouble(), 760.0);
    EXPECT_TRUE(W->MessageBackground()->isVisibleTo(W));

    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_EQ(InternetItem(kdPod)->Skala()->AsFormatText(), QStringLiteral("760,00 zł"));
}

TEST_F(TAsystentControllerTest, ASpouseAmountAsksTheKindAndJointMakesItJoint) {
    TTestInternetItem* item = InternetItem(kdMal);
    ASSERT_NE(item, nullptr);
    // The answer is prepared before the amount is set, because the question comes up inside
    // SetAsText.
    AnswerNextBox(QStringLiteral("Wspólne"));
    item->Skala()->SetAsText(QStringLiteral("100"));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(Kind(), rrMalzonkowRazem);
    EXPECT_EQ(A->RodzajRozliczenia, rrMalzonkowRazem);
    EXPECT_TRUE(A->RodzajRozliczeniaChanged);
    // The change of kind must not lose the amount that caused it: "100" is still there as 100,00
    // zł.
    EXPECT_EQ(item->Skala()->AsFormatText(), QStringLiteral("100,00 zł"));
}

TEST_F(TAsystentControllerTest, AllErrorsReachTheEnginesSet) {
    // Switched on and then off, so neither expectation can pass merely on the set's initial value.
    A->SetAllErrors(true);
    EXPECT_TRUE(Engine()->GetZestaw()->GetCheckAllErrors());
    A->SetAllErrors(false);
    EXPECT_FALSE(Engine()->GetZestaw()->GetCheckAllErrors());
}

TEST_F(TAsystentControllerTest, LoadWrapsAnEngineItemOnceAndOnlyForItsPerson) {
    TIntfPtr<IInternetCol> col = Engine()->GetInternet();
    ASSERT_TRUE(col);
    {
        // The lock lasts to the closing brace, so the engine gets its item while the controller's
        // refresh is held back. The count of 0 afterwards shows that ending the lock wraps nothing
        // by itself.
        uAsystent::TAsystent::TLockUpdateControls lock(A);
        col->Add(kdPod);
    }
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
    Internet(kdPod)->Load();
    // The second Load finds the item already wrapped, so the count stays 1.
    Internet(kdPod)->Load();
    Internet(kdMal)->Load();
    EXPECT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_EQ(Internet(kdMal)->Count(), 0);
}

TEST_F(TAsystentControllerTest, AWindowFreedWithThePageOpenTakesTheControllerAndItsFramesAlong) {
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_NE(item, nullptr);
    item->CreateFrame(nullptr);
    QPointer<QWidget> frame(FrameOf(item));
    ASSERT_TRUE(frame);
    // Taken while the controller still exists. Like the QPointer, it watches without owning, so it
    // can't prolong the life it checks.
    const std::weak_ptr<int> alive = A->AliveToken();
    delete W;
    W = nullptr;
    A = nullptr;
    // Objects passed to deleteLater wait for an event loop, and none runs here, so their deletion
    // is forced before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.expired());
    EXPECT_FALSE(frame);
}

} // namespace test_asystent_controller
