/*
 * Drives a real main window through the fixture and checks how it follows the settlement held by
 * its core: showing and hiding, closing, locking, several windows, saved placement, page views,
 * and undo. A test first starts the core and then opens a window, because settings stored
 * beforehand are to be read at that start. Message boxes are answered by arming the reply before
 * the action that opens the box, and their texts gather in boxTexts, which a test compares or
 * clears. Some effects arrive only through the event loop, so the tests wait for a condition and
 * then assert it, letting the assertion report a timeout.
 */
#include "main_form_fixture.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/year/year_forms.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"

#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QScreen>
#include <QScrollBar>

using uComponents::TMenuItem;
using uMainForm::TMainForm;

namespace {
// A closed window may be destroyed through a deferred delete, which would otherwise stay queued
// until an event loop handles it. Flushing those events first makes the QPointer null by the time
// it is read, so the answer does not depend on timing.
bool Alive(const QPointer<TMainForm>& W) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !W.isNull();
}
} // namespace

TEST_F(MainFormTest, ShowingMakesANewOneTaxpayerSettlementAndHidingAnUnchangedOneAsksNothing) {
    StartCore();
    TMainForm* w = NewWindow();
    int broadcasts = 0;
    // The listener is registered under this as its key and captures a local counter by reference,
    // so it has to be removed with the same key before the test body ends.
    w->OnRozliczenieVisible().Add([&](void*) { ++broadcasts; }, this);
    EXPECT_TRUE(w->SetRozliczenieVisible(true));
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->RodzajRozliczenia(), rrPodatnika);
    // One call to show the settlement must notify listeners exactly once, although title, menus
    // and tabs all change with it.
    EXPECT_EQ(broadcasts, 1);
    EXPECT_TRUE(w->RozliczenieArea()->isVisible());
    EXPECT_FALSE(w->StartLayout()->isVisible());
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - Nowe rozliczenie")))
        << qPrintable(w->windowTitle());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miZapisz"))->isEnabled());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miEdycja"))->isEnabled());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miRodzajRozliczenia"))->isVisible());
    EXPECT_EQ(w->MenuItem(QStringLiteral("miRodzajRozliczenia"))->Text(),
              QStringLiteral("Rozliczenie indywidualne"));
    EXPECT_TRUE(w->TabItem(1)->TabItemChecked());
    EXPECT_EQ(w->TabItem(1)->TabItemText(), QStringLiteral("Rozliczenie indywidualne"));

    // The return value tells whether the requested state was reached, so true here means the
    // settlement really was hidden. With nothing modified no question may appear, and the core
    // lets go of the settlement as well.
    EXPECT_TRUE(w->SetRozliczenieVisible(false));
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie());
    EXPECT_TRUE(w->StartLayout()->isVisible());
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("Nowe rozliczenie")));
    w->OnRozliczenieVisible().Remove(this);
}

TEST_F(MainFormTest, HidingAModifiedSettlementAsksTheSaveQuestion) {
    StartCore();
    TMainForm* w = NewWindow();
    struct TCase {
        QString Answer;
        bool StaysShown;
    };
    // A save whose file dialog is cancelled did not complete and keeps the settlement.
    const TCase cases[] = {{QStringLiteral("Anuluj"), true},
                           {QStringLiteral("Zapisz"), true},
                           {QStringLiteral("Nie zapisuj"), false}};
    // One settlement serves all three answers. The order of the cases matters: the two that keep
    // it come first, and "Nie zapisuj", which drops it, must be last.
    w->SetRozliczenieVisible(true);
    // Adding a form is what makes the settlement count as modified; without it the hide would go
    // through silently.
    ASSERT_TRUE(AddForm(w, PIT37));
    for (const TCase& c : cases) {
        // Cleared on every pass so that the comparison below sees just the one question of this
        // answer.
        boxTexts.clear();
        // Focus is put on a known control because the question box takes it away; after a refused
        // hide it must be back there.
        w->AllErrorsCheckBox()->setFocus();
        AnswerNextBox(c.Answer);
        if (c.Answer == QLatin1String("Zapisz")) CancelNextFileDialog();
        // For "Anuluj" and "Zapisz" StaysShown is true, so the call must return false; for "Nie
        // zapisuj" it must return true.
        EXPECT_EQ(w->SetRozliczenieVisible(false), !c.StaysShown) << qPrintable(c.Answer);
        EXPECT_EQ(boxTexts, QStringList({"Czy zapisać aktualne rozliczenie?"})) << qPrintable(c.Answer);
        EXPECT_EQ(w->RozliczenieVisible(), c.StaysShown) << qPrintable(c.Answer);
        if (c.StaysShown) {
            EXPECT_EQ(w->focusWidget(), w->AllErrorsCheckBox()) << qPrintable(c.Answer);
        }
    }
}

TEST_F(MainFormTest, ClosingTheOnlyWindowWithAModifiedSettlementAsksAndCancelKeepsItOpen) {
    StartCore();
    // Held in a QPointer because the second close destroys the window, and a plain pointer could
    // not show that.
    QPointer<TMainForm> w = NewWindow();
    w->SetRozliczenieVisible(true);
    ASSERT_TRUE(AddForm(w, PIT37));
    AnswerNextBox(QStringLiteral("Anuluj"));
    w->close();
    EXPECT_EQ(boxTexts, QStringList({"Czy zapisać aktualne rozliczenie?"}));
    // Asserted rather than expected, since the lines below dereference the window.
    ASSERT_TRUE(Alive(w));
    EXPECT_TRUE(w->isVisible());
    AnswerNextBox(QStringLiteral("Nie zapisuj"));
    w->close();
    EXPECT_FALSE(Alive(w));
    EXPECT_TRUE(Core->MainFormList().empty());
}

TEST_F(MainFormTest, LocksNestAndALockedWindowRefusesToClose) {
    StartCore();
    QPointer<TMainForm> w = NewWindow();
    for (int i = 0; i < 3; ++i)
        w->SetLockInterface(true);
    // Locks are counted, not merely switched on: three calls need three releases. After two
    // releases the count is 1 and the window is still locked; the third brings it to 0 and removes
    // the layer.
    EXPECT_EQ(w->LockInterfaceRef(), 3);
    ASSERT_TRUE(w->LockInterfaceLayer());
    // The layer has to cover the whole client area, or controls left outside it could still be
    // clicked.
    EXPECT_EQ(w->LockInterfaceLayer()->geometry(), w->rect());
    w->close();
    EXPECT_TRUE(Alive(w));
    w->SetLockInterface(false);
    w->SetLockInterface(false);
    EXPECT_TRUE(w->GetLockInterface());
    w->SetLockInterface(false);
    EXPECT_FALSE(w->GetLockInterface());
    EXPECT_FALSE(w->LockInterfaceLayer());
    // One release too many must leave the count at 0. Were it to reach -1, the next lock would
    // only bring it back to 0 and lock nothing.
    w->SetLockInterface(false);
    EXPECT_EQ(w->LockInterfaceRef(), 0);
    w->SetLockInterface(true);
    EXPECT_EQ(w->LockInterfaceRef(), 1);
    w->SetLockInterface(false);
    w->close();
    EXPECT_FALSE(Alive(w));
}

TEST_F(MainFormTest, TheAssistantTabIsRefusedWithItsMessageAndTheProbeChangesNothing) {
    StartCore();
    TMainForm* w = NewWindow();
    w->SetRozliczenieVisible(true);
    EXPECT_FALSE(w->TabItemAsystent()->isVisibleTo(w));
    AnswerNextBox(QStringLiteral("Zamknij"));
    w->MenuItem(QStringLiteral("miAsystent"))->trigger();
    // The refusal shows one message and leaves the tab that was checked before as it was.
    EXPECT_EQ(boxTexts, QStringList({TMainForm::AsystentWPrzygotowaniuText()}));
    EXPECT_TRUE(w->TabItem(1)->TabItemChecked());
    EXPECT_FALSE(w->TabItem(0)->TabItemChecked());
    AnswerNextBox(QStringLiteral("Zamknij"));
    // The probe shows the message too, so it needs an armed answer of its own, and the total rises
    // from 1 to 2.
    EXPECT_FALSE(w->CanAsystentVisible());
    EXPECT_EQ(boxTexts.size(), 2);
    EXPECT_TRUE(w->TabItem(1)->TabItemChecked());
}

TEST_F(MainFormTest, NoweOknoNumbersTheCaptionsAndReleasesTheLockOfTheWindowThatAsked) {
    StartCore();
    TMainForm* first = NewWindow();
    EXPECT_FALSE(first->windowTitle().contains(u'('));
    auto* second = dynamic_cast<TMainForm*>(first->NoweOkno());
    ASSERT_TRUE(second);
    // The flag is still set when NoweOkno returns; it is cleared later, while events run, and by
    // then the lock on the window that asked must be released.
    EXPECT_TRUE(Core->FAddingNewWindow);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(second));
    (void)QTest::qWaitFor([&] { return !Core->FAddingNewWindow; });
    EXPECT_FALSE(Core->FAddingNewWindow);
    EXPECT_FALSE(first->GetLockInterface());
    // Captions are numbered only while more than one window is open, so the first window, plain a
    // moment ago, gains its number here.
    EXPECT_TRUE(first->windowTitle().endsWith(QStringLiteral(" (1)"))) << qPrintable(first->windowTitle());
    EXPECT_TRUE(second->windowTitle().endsWith(QStringLiteral(" (2)"))) << qPrintable(second->windowTitle());
    TMenuItem* open = first->MenuItem(QStringLiteral("miOtwarteOkna"));
    EXPECT_TRUE(open->isVisible());
    ASSERT_EQ(open->Items().size(), 2u);
    // The check mark in this menu belongs to the window that owns the menu, even though the
    // current window is already the second one.
    EXPECT_TRUE(open->Items()[0]->isChecked());
    EXPECT_FALSE(open->Items()[1]->isChecked());
    EXPECT_EQ(Core->CurrentMainForm(), second);

    // The application's window hands its role to the second one; the current one is the last left.
    EXPECT_EQ(TMainForm::ApplicationMainForm(), first);
    // A separate QPointer watches the deletion, as first dangles once the window is gone and must
    // not be used after the close.
    QPointer<TMainForm> gone = first;
    first->close();
    EXPECT_FALSE(Alive(gone));
    EXPECT_EQ(TMainForm::ApplicationMainForm(), second);
    EXPECT_EQ(Core->CurrentMainForm(), second);
    // With one window left, both the number and the list of open windows disappear again.
    EXPECT_FALSE(second->windowTitle().contains(u'(')) << qPrintable(second->windowTitle());
    EXPECT_FALSE(second->MenuItem(QStringLiteral("miOtwarteOkna"))->isVisible());
}

TEST_F(MainFormTest, PlacementPagesInARowAndZoomComeBackAtTheNextStart) {
    // Stored before the core starts, so that the first window is already placed from these values.
    StoreSettings([](TSettingsModule& s) {
        s.SetWindowPosX(40), s.SetWindowPosY(30), s.SetWidth(1000), s.SetHeight(700);
    });
    StartCore();
    QPointer<TMainForm> w = NewWindow();
    EXPECT_EQ(w->geometry(), QRect(40, 30, 1000, 700));
    w->RozliczenieCore()->SetWidokStronyMode(TWidokStronyMode::wsm3Page);
    w->RozliczenieCore()->SetZoom(20);
    // Differs from the stored rectangle in position and size, so finding it after the restart
    // proves that it was saved and not merely left over.
    w->setGeometry(100, 90, 1100, 720);
    w->close();
    ASSERT_FALSE(Alive(w));
    // Ends the first run. What the next StartCore returns must therefore come from the stored
    // settings, not from objects still in memory.
    TCore::Finalize();

    StartCore();
    const TSettingsModule* s = Core->SettingsModule();
    EXPECT_EQ(s->GetWindowPosX(), 100);
    EXPECT_EQ(s->GetWidth(), 1100);
    // The layout is kept as a number of pages in a row, so wsm3Page comes back as 3.
    EXPECT_EQ(s->GetPagesInRow(), 3);
    EXPECT_EQ(s->GetFormulZoom(), 20);
    TMainForm* again = NewWindow();
    EXPECT_EQ(again->geometry(), QRect(100, 90, 1100, 720));
    EXPECT_EQ(again->RozliczenieCore()->WidokStronyMode(), TWidokStronyMode::wsm3Page);
    EXPECT_EQ(again->RozliczenieCore()->Zoom(), 20);

    // A window of "Nowe okno" keeps the platform's place; a saved place beyond the right edge is centred.
    auto* other = dynamic_cast<TMainForm*>(again->NoweOkno());
    ASSERT_TRUE(other);
    (void)QTest::qWaitFor([&] { return other->geometry().topLeft() != QPoint(100, 90); });
    EXPECT_NE(other->geometry().topLeft(), QPoint(100, 90));
}

TEST_F(MainFormTest, ASavedPlaceBeyondTheRightEdgeIsCentredAndTheSizeIsCutToTheScreen) {
    StoreSettings([](TSettingsModule& s) {
        s.SetWindowPosX(1500), s.SetWindowPosY(20), s.SetWidth(1000), s.SetHeight(3000);
    });
    StartCore();
    TMainForm* w = NewWindow();
    const QRect area = w->screen()->availableGeometry();
    // Dividing by 2.0 keeps the half pixel for qRound. For an area 1281 wide, (1281 - 1000) / 2.0
    // is 140.5 and gives 141, where integer division would give 140.
    EXPECT_EQ(w->geometry().x(), qRound((area.width() - 1000) / 2.0));
    // The stored height of 3000 is meant to exceed the screen. Only an upper bound is checked, as
    // the exact height depends on the platform.
    EXPECT_LE(w->height(), area.height());
}

TEST_F(MainFormTest, EveryFormGetsAPageViewWithItsPageShortcutsAndTabItems) {
    StartCore();
    TMainForm* w = NewWindow();
    w->SetRozliczenieVisible(true);
    TPITFormul* pit37 = AddForm(w, PIT37);
    TPITFormul* pit36 = AddForm(w, PIT36);
    ASSERT_TRUE(pit37 && pit36);
    // Brings the tree and the page views in line with the forms just added, before the views are
    // counted.
    w->FormulTreeUpdate();
    const auto views = w->PageViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(w->MenuItem(QStringLiteral("miZakladki"))->Items().size(), 2u);
    TWidokStronFormularzy* active = w->ActivePageView();
    ASSERT_TRUE(active);
    // The form added first is the one shown, although another was added after it.
    EXPECT_EQ(active->GetFormul(), pit37);
    EXPECT_TRUE(active->isVisible());

    const int pages = int(active->Formularze().front()->StronyFormularza().size());
    // The count is taken from the form itself, but at least three pages are needed for index 2
    // below and for Ctrl+3.
    ASSERT_GE(pages, 3);
    ASSERT_EQ(int(w->ShortCutButtonList().size()), pages);
    // text() carries the shortcut hint after the caption, while Text() gives the caption alone.
    // With 5 pages they read "Strona 1/5        Ctrl+1" and "Strona 3/5".
    EXPECT_EQ(w->ShortCutButtonList()[0]->text(), QStringLiteral("Strona 1/%1        Ctrl+1").arg(pages));
    EXPECT_EQ(w->ShortCutButtonList()[2]->Text(), QStringLiteral("Strona 3/%1").arg(pages));
    TMenuItem* strony = w->MenuItem(QStringLiteral("miStrony"));
    ASSERT_EQ(int(strony->Items().size()), pages);
    EXPECT_EQ(strony->Items()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));

    // Ctrl+3 scrolls to the third page.
    QTest::qWait(50);
    const int before = active->verticalScrollBar()->value();
    QTest::keyClick(w, Qt::Key_3, Qt::ControlModifier);
    (void)QTest::qWaitFor([&] { return active->verticalScrollBar()->value() > before; });
    EXPECT_GT(active->verticalScrollBar()->value(), before);

    // The tab item of the second form shows its view; its pages start again at 1.
    w->MenuItem(QStringLiteral("miZakladki"))->Items()[1]->trigger();
    ASSERT_EQ(w->ActivePageView()->GetFormul(), pit36);
    EXPECT_TRUE(w->ShortCutButtonList()[0]->text().startsWith(QStringLiteral("Strona 1/")));
    EXPECT_GT(w->ComboFieldNumber()->count(), 10);

    // Layout and zoom follow the menu.
    w->MenuItem(QStringLiteral("miPages2"))->trigger();
    // The core holds the layout and the menu mirrors it: choosing one entry must also uncheck the
    // other.
    EXPECT_EQ(w->RozliczenieCore()->WidokStronyMode(), TWidokStronyMode::wsm2Page);
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miPages2"))->isChecked());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miPages1"))->isChecked());
    const int zoom = w->RozliczenieCore()->Zoom();
    w->MenuItem(QStringLiteral("miPowieksz"))->trigger();
    // Compared with the value read just before, since the step is relative: from 20 it would go to
    // 30.
    EXPECT_EQ(w->RozliczenieCore()->Zoom(), zoom + 10);
    w->MenuItem(QStringLiteral("miDopasuj"))->trigger();
    EXPECT_EQ(w->RozliczenieCore()->Zoom(), 0);

    // A form leaving the settlement takes its view along.
    // (as the tree deletes a confirmed row: under a lock the delete timer releases)
    w->LockInterface();
    // pit36 must not be used after this, because the form is deleted once the timer fires. It was
    // the active one, so the view has to fall back to pit37.
    w->FormulTree()->StartDeletion(w->FormulTree()->GetTreeViewItemByFormul(pit36));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->PageViews().size() == 1u; }));
    EXPECT_FALSE(w->GetLockInterface());
    EXPECT_EQ(w->PageViews().size(), 1u);
    EXPECT_EQ(w->ActivePageView()->GetFormul(), pit37);
}

TEST_F(MainFormTest, TheSummaryAndClosingPagesLockTheViewAndEditCommands) {
    StartCore();
    TMainForm* w = NewWindow();
    w->SetRozliczenieVisible(true);
    ASSERT_TRUE(AddForm(w, PIT37));
    w->FormulTreeUpdate();
    QTest::mouseClick(w->TabItem(3), Qt::LeftButton);
    // Zoom is disabled on this page already; the edit menu is checked on the next one, and
    // returning to tab 1 must enable both.
    EXPECT_TRUE(w->CoDalejVisible());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miPowieksz"))->isEnabled());
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    EXPECT_TRUE(w->PodsumowanieVisible());
    // The two pages exclude each other, so opening one closes the other without a separate call.
    EXPECT_FALSE(w->CoDalejVisible());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miEdycja"))->isEnabled());
    QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
    EXPECT_FALSE(w->PodsumowanieVisible());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miEdycja"))->isEnabled());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miPowieksz"))->isEnabled());
}

TEST_F(MainFormTest, FoldingTheTreeAndUnfoldingItBringsBackItsWidth) {
    StartCore();
    TMainForm* w = NewWindow();
    w->SetRozliczenieVisible(true);
    QTest::qWait(20);
    // Taken after a short wait so that the layout has settled; this is the exact width that
    // unfolding must restore, while the folded panel is 22 wide.
    const int width = w->LeftContent()->width();
    EXPECT_GE(width, 220);
    EXPECT_LE(width, 500);
    w->SetLeftPanelVisible(false);
    (void)QTest::qWaitFor([&] { return w->LeftContent()->width() == 22; });
    EXPECT_EQ(w->LeftContent()->width(), 22);
    w->SetLeftPanelVisible(true);
    (void)QTest::qWaitFor([&] { return w->LeftContent()->width() == width; });
    EXPECT_EQ(w->LeftContent()->width(), width);
}

TEST_F(MainFormTest, UndoAfterSwitchingFormsBringsTheValueBackAndReopensTheFormShownBefore) {
    StartCore();
    TMainForm* w = NewWindow();
    w->SetRozliczenieVisible(true);
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    TPITFormul* pit37 = AddForm(w, PIT37);
    ASSERT_TRUE(AddForm(w, PIT38));
    w->FormulTreeUpdate();
    // The two saved states bracket the edit: the first holds field 52 still empty, the second
    // holds 1234. One undo therefore steps back over just this value.
    r->SaveUndoRedoState(false, QString());
    // The id is kept because undo may replace the form objects; afterwards forms are looked up by
    // id and pit37 is not touched again.
    const QString id37 = pit37->InternalID();
    pit37->DataTransferForm()->FindItem(QStringLiteral("52"))->SetAsText(QStringLiteral("1234"));
    r->SaveUndoRedoState(false, QString());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miCofnij"))->isEnabled());
    // Shows the other form before undoing, so that the undone change lies in a form that is not on
    // screen. The view must come back to the form shown here, not jump to the changed one.
    w->MenuItem(QStringLiteral("miZakladki"))->Items()[1]->trigger();
    const QString shown = w->ActivePageView()->GetFormul()->InternalID();

    w->MenuItem(QStringLiteral("miCofnij"))->trigger();
    (void)QTest::qWaitFor(
        [&] { return w->ActivePageView() && w->ActivePageView()->GetFormul()->InternalID() == shown; });
    ASSERT_TRUE(w->ActivePageView());
    EXPECT_EQ(w->ActivePageView()->GetFormul()->InternalID(), shown);
    TPITFormul* again = r->GetFormulByInternalID(id37);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->DataTransferForm()->FindItem(QStringLiteral("52"))->GetAsCurr().Raw == 0);
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miPrzywroc"))->isEnabled());
    w->MenuItem(QStringLiteral("miPrzywroc"))->trigger();
    (void)QTest::qWaitFor([&] { return r->GetFormulByInternalID(id37) != nullptr; });
    // Looked up once more instead of reusing again, which the redo may have replaced in its turn.
    TPITFormul* redone = r->GetFormulByInternalID(id37);
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->DataTransferForm()->FindItem(QStringLiteral("52"))->GetAsCurr().Trunc(), 1234);
}

// A form with an S variant (PIT/RB) is added as its ordinary variant: the window answers the settlement's
// question, which without an answer would add nothing.
TEST_F(MainFormTest, AFormWithAnSVariantIsAddedAsTheOrdinaryOne) {
    StartCore();
    TMainForm* w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    TFormulCollection* rb =
        r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PITRB)].Symbol);
    ASSERT_TRUE(rb);
    // CanAdd both asks and adds: it returns the new form, and null would mean that nothing was
    // added. No answer is armed in this test, so the choice of variant has to come from the
    // window.
    TPITFormul* f = r->CanAdd(rb, kogo_podatnika);
    ASSERT_TRUE(f);
    // The ordinary variant strikes out the S title (the estate's) and keeps its own.
    auto s = f->DataTransferForm()->FindItemByAnalytic(QStringLiteral("PITRB.SkresleniePITRBS.Logiczny"));
    auto n = f->DataTransferForm()->FindItemByAnalytic(QStringLiteral("PITRB.SkresleniePITRB.Logiczny"));
    ASSERT_TRUE(s && n);
    // True means struck out, so the two flags must be opposite for the form to name exactly one
    // title.
    EXPECT_TRUE(s->GetAsBool());
    EXPECT_FALSE(n->GetAsBool());
}
