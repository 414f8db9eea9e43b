// The assistant's own undo history in a real window: snapshots per accepted topic, undo and redo through
// the window's commands and keys, the bound of the history, and the restore that keeps the open frames.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "ui/controls/ucomponents.h"

#include <QFileInfo>
#include <QTest>

namespace test_asystent_undo {

using namespace assistant_fixture;

struct AsystentUndoTest : AssistantFixture {
    // An accepted answer of the taxpayer's relief: the amount, then the snapshot a frame's acceptance takes.
    void Accept(const QString& Skala) {
        TTestInternetItem* item = InternetItem(kdPod);
        ASSERT_NE(item, nullptr);
        item->Skala()->SetAsText(Skala);
        A->SaveUndoRedo();
    }
    // The relief's amount on screen, empty without an item.
    QString Shown() {
        TTestInternetCollection* c = Internet(kdPod);
        if (!c || c->Count() == 0) return {};
        return static_cast<TTestInternetItem*>(c->Item(0))->Skala()->AsFormatText();
    }
    bool Enabled(const char* Name) { return W->MenuItem(QLatin1String(Name))->isEnabled(); }
    void Key(Qt::KeyboardModifiers Modifiers) {
        W->activateWindow();
        QTest::keyClick(W, Qt::Key_Z, Modifiers);
    }
};

TEST_F(AsystentUndoTest, TheWindowsKeysUndoAnAcceptanceAndRedoIt) {
    ASSERT_EQ(A->FRedoUndoXMLList.size(), 1);
    EXPECT_FALSE(Enabled("miCofnij"));
    EXPECT_FALSE(Enabled("miPrzywroc"));
    Accept(QStringLiteral("760"));
    EXPECT_TRUE(Enabled("miCofnij"));

    Key(Qt::ControlModifier);
    // The shown state equals the newest snapshot: nothing is added, the state before the acceptance comes
    // back.
    EXPECT_EQ(A->FRedoUndoXMLList.size(), 2);
    EXPECT_EQ(A->FRedoUndoIndex, 0);
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
    EXPECT_FALSE(Enabled("miCofnij"));
    EXPECT_TRUE(Enabled("miPrzywroc"));
    EXPECT_TRUE(Engine()->GetZestaw()->GetAsystentAktywny());

    Key(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(A->FRedoUndoIndex, 1);
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
    EXPECT_TRUE(Enabled("miCofnij"));
    EXPECT_FALSE(Enabled("miPrzywroc"));

    // Undo after the redo shows the state before the acceptance again, not the state on screen.
    Key(Qt::ControlModifier);
    EXPECT_EQ(A->FRedoUndoIndex, 0);
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
    Key(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
}

TEST_F(AsystentUndoTest, UndoWithNothingToUndoChangesNothing) {
    TTestInternetItem* item = InternetItem(kdPod);
    item->Skala()->SetAsText(QStringLiteral("100"));
    EXPECT_FALSE(A->Undo(true));
    A->Redo();
    EXPECT_EQ(A->FRedoUndoXMLList.size(), 1);
    EXPECT_EQ(A->FRedoUndoIndex, 0);
    EXPECT_EQ(Shown(), QStringLiteral("100,00 zł"));
}

TEST_F(AsystentUndoTest, UnacceptedAnswersBecomeTheNewestStateAndCanBeRedone) {
    Accept(QStringLiteral("760"));
    InternetItem(kdPod)->Skala()->SetAsText(QStringLiteral("900"));
    ASSERT_TRUE(A->Undo(true));
    // The present is kept above the accepted state and the step goes back before the acceptance.
    EXPECT_EQ(A->FRedoUndoXMLList.size(), 3);
    EXPECT_EQ(A->FRedoUndoIndex, 0);
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
    A->Redo();
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
    A->Redo();
    EXPECT_EQ(Shown(), QStringLiteral("900,00 zł"));
    EXPECT_FALSE(Enabled("miPrzywroc"));
}

TEST_F(AsystentUndoTest, ASnapshotAfterAnUndoFollowsAllOthers) {
    Accept(QStringLiteral("760"));
    ASSERT_TRUE(A->Undo(true));
    Accept(QStringLiteral("300"));
    EXPECT_EQ(A->FRedoUndoXMLList.size(), 3);
    EXPECT_EQ(A->FRedoUndoIndex, 2);
    // Going back walks through the state that had been undone.
    ASSERT_TRUE(A->Undo(true));
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
    ASSERT_TRUE(A->Undo(true));
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
}

TEST_F(AsystentUndoTest, TheHistoryKeepsTheNewestTwentyAndNothingWhileLocked) {
    for (int i = 1; i <= 21; ++i)
        Accept(QString::number(i));
    EXPECT_EQ(A->FRedoUndoXMLList.size(), 20);
    EXPECT_EQ(A->FRedoUndoIndex, 19);
    ++A->FLockSaveRedoUndo;
    A->SaveUndoRedo();
    --A->FLockSaveRedoUndo;
    Core->FormulSettings()->AsystentSaveUndoRedo = false;
    A->SaveUndoRedo();
    Core->FormulSettings()->AsystentSaveUndoRedo = true;
    EXPECT_EQ(A->FRedoUndoXMLList.size(), 20);
    // The oldest kept state is the second acceptance: the page's first state and "1" are gone.
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(A->Undo(true));
    EXPECT_EQ(Shown(), QStringLiteral("2,00 zł"));
    EXPECT_FALSE(A->Undo(true));
}

TEST_F(AsystentUndoTest, TheLockedUndoDoesNothing) {
    Accept(QStringLiteral("760"));
    A->LockUndo = true;
    EXPECT_FALSE(A->Undo(true));
    A->UndoInternal();
    A->LockUndo = false;
    EXPECT_EQ(A->FRedoUndoIndex, 1);
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
}

TEST_F(AsystentUndoTest, TheInternalRestoreKeepsTheWrappersAndTheOpenFrame) {
    Accept(QStringLiteral("760"));
    TTestInternetItem* spouse = InternetItem(kdMal);
    ASSERT_NE(spouse, nullptr);
    spouse->CreateFrame(nullptr);
    QPointer<QWidget> frame(FrameOf(spouse));
    ASSERT_TRUE(frame);
    AnswerNextBox(QStringLiteral("Wspólne"));
    spouse->Skala()->SetAsText(QStringLiteral("100"));
    ASSERT_EQ(Kind(), rrMalzonkowRazem);
    ASSERT_TRUE(A->RodzajRozliczeniaChanged);
    A->UndoInternal();
    // The snapshot before the conversion, with the same wrappers and frame.
    EXPECT_EQ(Kind(), rrPodatnika);
    EXPECT_TRUE(frame);
    EXPECT_EQ(InternetItem(kdMal), spouse);
    ASSERT_TRUE(spouse->AsyNode());
    EXPECT_TRUE(spouse->Skala()->AsText().isEmpty());
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
    EXPECT_TRUE(Engine()->GetZestaw()->GetAsystentAktywny());
    EXPECT_EQ(A->RodzajRozliczenia, rrPodatnika);
    // The frame's own cancel would follow; leaving the page must not ask about it.
    spouse->DestroyFrame();
}

TEST_F(AsystentUndoTest, TheAllErrorsBoxReachesTheControllersSet) {
    uComponents::TCheckBox* all = W->AllErrorsCheckBox();
    ASSERT_TRUE(all->isVisibleTo(W));
    for (int i = 0; i < 2; ++i) {
        const bool before = all->isChecked();
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
        ASSERT_NE(all->isChecked(), before);
        EXPECT_EQ(Engine()->GetZestaw()->GetCheckAllErrors(), all->isChecked());
    }
}

TEST_F(AsystentUndoTest, SavingFromThePageLeavesItWithoutAskingAndTheFileHoldsTheAnswers) {
    TTestInternetItem* item = InternetItem(kdPod);
    item->CreateFrame(nullptr);
    ASSERT_TRUE(FrameOf(item));
    item->Skala()->SetAsText(QStringLiteral("760"));
    ASSERT_TRUE(item->IsModified());
    const QString file = dir.filePath(QStringLiteral("z-asystenta.Ryco2022Kvo"));
    W->SetCurrentFileName(file);
    // The open changed topic is accepted without the question: the save goes on.
    W->MenuItem(QStringLiteral("miZapisz"))->trigger();
    A = nullptr;
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
    EXPECT_EQ(W->RozliczenieCore()->Asystent(), nullptr);
    EXPECT_TRUE(W->Saved());
    ASSERT_TRUE(QFileInfo::exists(file));

    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    EXPECT_EQ(W->RozliczenieCore()->Rozliczenie(), nullptr);
    W->OpenFile(file);
    ASSERT_NE(W->RozliczenieCore()->Rozliczenie(), nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
}

TEST_F(AsystentUndoTest, TheCommandsGoBackToTheDocumentWhenThePageCloses) {
    Accept(QStringLiteral("760"));
    W->MenuItem(QStringLiteral("miCofnij"))->trigger();
    EXPECT_EQ(Internet(kdPod)->Count(), 0);
    W->MenuItem(QStringLiteral("miPrzywroc"))->trigger();
    EXPECT_EQ(Shown(), QStringLiteral("760,00 zł"));
    ASSERT_TRUE(uAsystent::TAsystent::CloseAsystentPage(W));
    A = nullptr;
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Enabled("miCofnij"), r->CanUndo());
    EXPECT_EQ(Enabled("miPrzywroc"), r->CanRedo());
}

} // namespace test_asystent_undo
