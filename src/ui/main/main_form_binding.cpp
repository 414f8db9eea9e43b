// The main window's settlement binding: showing, replacing and releasing the settlement with the save
// question, the window list and its captions, new windows, placement, closing, tabs and pages.

#include "app/rycoprep_module.h"
#include "ui/main/edeklaracje_wizard_form.h"
#include "ui/main/main_form.h"
#include "ui/main/splash_screen.h"
#include "ui/main/update_notice.h"

#include "app/core.h"
#include "app/history_open_files_module.h"
#include "app/process_message_receiver.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/zakonczenie_table.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

namespace main_form_binding_cpp {

using uComponents::TMenuItem;

// Anything outside 2 to 4 falls to the individual caption. That covers 1 and also the 0 that
// UpdateKindMenu passes when no settlement is open.
QString KindCaption(int Kind) {
    switch (Kind) {
    case 2:
        return QStringLiteral("Rozliczenie os. samotnie wychowującej dziecko");
    case 3:
        return QStringLiteral("Rozliczenie małżonków razem");
    case 4:
        return QStringLiteral("Rozliczenie małżonków osobno");
    default:
        return QStringLiteral("Rozliczenie indywidualne");
    }
}

// The saved layout code: 1 to 6 pages in a row, 7 in a line.
int PagesInRowOf(TWidokStronyMode Mode) {
    // FormActivate holds the inverse, so both must change together. The arithmetic needs the page
    // modes to follow wsm1Page without gaps: two steps past wsm1Page is stored as 3, and 3 is read
    // back as wsm1Page + 3 - 1.
    return Mode == TWidokStronyMode::wsmLine ? 7 : int(Mode) - int(TWidokStronyMode::wsm1Page) + 1;
}

// A disabled toolbar part is drawn faded (its buttons paint their pictures as they are).
void SetPanelEnabled(QWidget* Panel, bool Value) {
    Panel->setEnabled(Value);
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(Panel->graphicsEffect());
    // The effect is made on the first call and belongs to the panel from then on; later calls find
    // it and only change its opacity.
    if (!fade) {
        fade = new QGraphicsOpacityEffect(Panel);
        Panel->setGraphicsEffect(fade);
    }
    fade->setOpacity(Value ? 1.0 : 0.35);
}

// Windows of the list that are not a TMainForm are skipped, so positions here need not match those
// in MainFormList(). Without Core the result is empty.
std::vector<uMainForm::TMainForm*> MainForms() {
    std::vector<uMainForm::TMainForm*> r;
    if (Core)
        for (::TMainFormBase* w : Core->MainFormList())
            if (auto* m = dynamic_cast<uMainForm::TMainForm*>(w)) r.push_back(m);
    return r;
}

} // namespace main_form_binding_cpp

namespace uMainForm {

using namespace main_form_binding_cpp;

// ----- settlement shown and hidden -----

void TMainForm::DoSetRozliczenieVisible(bool Value) {
    // Shows or releases the settlement. The method returns nothing: a refusal (the assistant,
    // "Anuluj", a save that did not happen) shows only in FRozliczenieVisible keeping its value,
    // and FormCloseQuery reads exactly that. Asking for the present state does nothing, except
    // while FCreating is set, when a new settlement replaces the one shown.
    if (Value == FRozliczenieVisible && !FCreating) return;
    // Closing the settlement or the window asks about the assistant's data on its document.
    if (!Value && !LeaveAsystentPage()) return;
    // A pause of the summary's ends here too: the views shown next are laid out.
    const bool resizeWas = FWidokStronFormularzyResizeEnabled || FFormulResizePaused;
    // With the pause cleared, the ResumeFormulResize reached through SetPodsumowanieVisible(false)
    // below finds nothing to resume. Resizing therefore stays off until this method restores it
    // itself, so each way out from here on has to put resizeWas back.
    FFormulResizePaused = false;
    FWidokStronFormularzyResizeEnabled = false;
    StopUpdateControlsTimer();
    TRozliczenieCore* core = RozliczenieCore();
    // A guarded pointer, since the control may be gone by the time the question is answered.
    QPointer<QWidget> focused = QApplication::focusWidget();
    // Answer codes, shared with ShowSaveMessageBox: 0 saves first, 1 goes on without saving, 2
    // keeps the settlement open. Starting at 1 lets a show, or the closing of an unchanged
    // settlement, pass with no question.
    int answer = 1;
    if (!Value && core->Rozliczenie() && !FCreating && core->Rozliczenie()->Modified()) {
        core->FormulControlResetFocus();
        answer = ShowSaveMessageBox();
    } else if (const QString changed =
                   !Value && core->Rozliczenie() && !FCreating ? FileChangedBehind() : QString();
               !changed.isEmpty()) {
        // Saved, but its file was written over since: the window's settlement is in no file.
        core->FormulControlResetFocus();
        answer = ShowChangedFileCloseBox(changed);
        // Set before Zapisz runs below, and cleared once the settlement is really being switched,
        // so the consent does not carry over to the next one.
        FOverwriteAgreed = answer == 0;
    }
    const auto restoreResize = [&] { FWidokStronFormularzyResizeEnabled = resizeWas; };
    if (answer == 2) {
        if (focused) focused->setFocus();
        restoreResize();
        return;
    }
    if (answer == 0) {
        Zapisz();
        // A save can end without a file, and then the settlement stays open with its name and
        // contents untouched. Nothing above this point has released anything yet.
        if (!FSaved) {
            restoreResize();
            return;
        }
    }
    TBusyCursorScope busy;
    // The name and stamp are dropped on showing as well as on hiding. Code that shows a settlement
    // read from a file must therefore call SetCurrentFileName after this method, or the title
    // reads "Nowe rozliczenie".
    FCurrentFileName.clear();
    FFileStamp = {};
    FOverwriteAgreed = false;
    // Changed before the pages are switched below. With false already here, SetPodsumowanieVisible
    // and SetCoDalejVisible neither move the message panel back to the forms nor arm the update
    // timer for a settlement about to go.
    FRozliczenieVisible = Value;
    // While this flag is up, TabStripBeforeChange and TabStripChange return at once, so checking
    // the forms tab here switches no page and asks nothing.
    FSyncingTabStrip = true;
    FTabItems[1]->SetTabItemChecked(true);
    FSyncingTabStrip = false;
    if (Value) {
        // The stored setting wins over the button. The value then goes to the button, the
        // controller, the menu item and the settlement's data set, which must agree.
        const bool all = Core && Core->SettingsModule() ? Core->SettingsModule()->GetCheckAllErrors()
                                                        : FAllErrors->isChecked();
        FAllErrors->setChecked(all);
        core->SetCheckAllErrors(all);
        if (TMenuItem* m = MenuItem(QStringLiteral("miWszystkieBledy"))) m->SetIsChecked(all);
        // A settlement already placed in the controller is kept; a new one is made only when there
        // is none. The requested kind is forced into range: 0 becomes 1 and 9 becomes 4.
        if (!core->Rozliczenie()) {
            const int kind = std::clamp(FNewRodzajRozliczenia, 1, 4);
            core->SetRozliczenie(
                std::make_unique<TRozliczenie_2022>(core, TDataTransfer_RodzajRozliczenia(kind)));
        }
        TRozliczenie* r = core->Rozliczenie();
        if (IDataTransferSet* set = r->CustomDataTransferSet()) set->SetCheckAllErrors(all);
        r->SetOnUndoRedoSave([this](TRozliczenie*) { UpdateUndoRedoItems(); });
        UpdateFormsTabCaption();
        UpdateUndoRedoItems();
        UpdatePrintSendEnabled();
        UpdateKindMenu();
        FormulTreeUpdate();
        FSaved = false;
        // Kept nowhere yet: closing it asks to save.
        if (!r->MarkedUnsaved()) r->ResetModified();
        // The flag is read and cleared in one step, so the mark goes to this settlement alone and
        // not to the next one shown.
        if (std::exchange(FOpenedFromText, false)) r->MarkUnsaved();
    } else {
        // The forms tab is selected for the next settlement: the summary and the closing page go with the
        // settlement they showed (their rows point into it).
        SetPodsumowanieVisible(false);
        SetCoDalejVisible(false);
        FOpenedFromText = false;
        // The tab, the tree and the field lists are emptied while the settlement still exists;
        // SetRozliczenie(nullptr) comes only after them.
        ClearFormulTab();
        FormulTreeClear();
        FFieldsList.clear();
        FComboFieldNumber->clear();
        // The handler captures this window, so it is taken off before the settlement is let go.
        if (TRozliczenie* r = core->Rozliczenie()) r->SetOnUndoRedoSave(nullptr);
        // The database record goes with the settlement: the next one shown here is saved as a record of its
        // own, never over this one.
        core->SetRozliczenie(nullptr);
        core->HiddenMessagesModule()->ClearThisSession();
        core->RefreshMessagePanel();
        UpdateHistoryFiles();
    }
    if (!FClosing) {
        UpdateEnabledButtons();
        UpdatePrintSendEnabled();
        AlignTabStrip();
        UpdateUndoRedoItems();
    }
    if (!FClosing) {
        for (const char* name : {"miEdycja", "miDokument"})
            if (TMenuItem* m = MenuItem(QLatin1String(name))) m->SetEnabled(Value);
        UpdateFieldMenu();
        UpdateWidokMenu();
        // The splash screen runs only while no settlement is shown. The IsRunning check keeps a
        // repeated hide from starting it a second time.
        if (FSplashScreen) {
            FSplashScreen->setVisible(!Value);
            if (Value)
                FSplashScreen->Stop();
            else if (!FSplashScreen->IsRunning())
                FSplashScreen->Start();
        }
        if (!Value) core->RestoreActiveCalcModule();
        // The captions of every window follow (a window's own lock is left alone here).
        for (TMainForm* w : MainForms())
            w->UpdateWindowCaption();
        // Sent after the menus, the captions and the splash screen are up to date, but before page
        // resizing is switched back on.
        if (Value) FOnRozliczenieVisible.BroadCast(this);
    }
    if (!FRozliczenieVisible) FOverrideSaveAsQuery = false;
    if (!(FClosing && !FRozliczenieVisible) && resizeWas != FWidokStronFormularzyResizeEnabled) {
        // Resizing comes back only now that the contents are settled, and just the active view is
        // laid out. A window closing with its settlement gone skips this step.
        FWidokStronFormularzyResizeEnabled = resizeWas;
        for (TWidokStronFormularzy* v : PageViews())
            if (v->Active()) {
                v->RefreshAllComponents(false);
                break;
            }
    }
}

// Gives 0 for saving, 1 for discarding and 2 for any other outcome. The answer is recognised by
// the button's caption, so a changed caption has to be changed in the comparison too, or the
// button would count as a cancel.
int TMainForm::ShowSaveMessageBox() {
    const QString r =
        TMessageBoxForm::Show(this, QApplication::applicationDisplayName(),
                              QStringLiteral("Czy zapisać aktualne rozliczenie?"), KitIcons().Question,
                              {TMessageBoxButton::Create(QStringLiteral("Zapisz"), true, true, true),
                               TMessageBoxButton::Create(QStringLiteral("Nie zapisuj"), false, false, true),
                               TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
    if (r == QLatin1String("Zapisz")) return 0;
    if (r == QLatin1String("Nie zapisuj")) return 1;
    return 2;
}

// Replaces the open settlement with one read from text, without the save question and without
// touching the file name. Blank text is ignored before anything is cleared.
void TMainForm::AssignRozliczenie(const QString& XML) {
    if (XML.trimmed().isEmpty()) return;
    TRozliczenieCore* core = RozliczenieCore();
    ClearFormulTab();
    FormulTreeClear();
    // Half of a pair: LoadModifiedAndRedoUndo is called on the new settlement once it is in place.
    // This half has to run before SetRozliczenie replaces the old one.
    if (TRozliczenie* old = core->Rozliczenie()) old->SaveModifiedAndRedoUndo();
    // Read first: a text that cannot be read leaves the open settlement as it was.
    std::unique_ptr<TRozliczenie> fresh = TRozliczenie_2022::Recreate(core, XML);
    core->SetRozliczenie(std::move(fresh));
    TRozliczenie* r = core->Rozliczenie();
    r->LoadModifiedAndRedoUndo();
    // The handler belongs to the settlement object, so each new object needs it set again;
    // otherwise the undo and redo items would stop following the edits.
    r->SetOnUndoRedoSave([this](TRozliczenie*) { UpdateUndoRedoItems(); });
    // The text read is no edit in progress: the state an undo goes back to is the settlement as it is shown,
    // calculated without the short lock the reading left on a box.
    if (IDataTransferSet* set = r->CustomDataTransferSet()) set->RemoveShortLocks();
    r->SaveUndoRedoState(false, QString());
    UpdateKindMenu();
    UpdateFormsTabCaption();
    FormulTreeUpdate();
    // A summary on screen was built from the replaced settlement, so its frames are made again.
    if (FPodsumowanieVisible) UpdatePodsumowaniePodzialKwotFrame();
}

// The title is refreshed through MainFormListChanged, which goes over the windows in the list and
// rebuilds this window's list of open windows. That call also gives back one level of this
// window's interface lock.
void TMainForm::SetCurrentFileName(const QString& Value) {
    FCurrentFileName = Value;
    MainFormListChanged();
    UpdateEnabledButtons();
}

// ----- window list -----

void TMainForm::SetMainFormIndex(int Value) {
    // The index counts from 0, as in MainFormList(); the caption adds 1 to it.
    FMainFormIndex = Value;
    UpdateWindowCaption();
}

void TMainForm::UpdateWindowCaption() {
    QString caption = Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                                     : QApplication::applicationDisplayName();
    if (FRozliczenieVisible) {
        // A title is one line: a line break or another control character of a file's name shows as a blank.
        QString name = FCurrentFileName.trimmed();
        for (QChar& c : name)
            if (c.category() == QChar::Other_Control) c = u' ';
        caption += QStringLiteral(" - ") + (name.isEmpty() ? QStringLiteral("Nowe rozliczenie") : name);
    }
    // The number appears only with several windows: in the second of two, a file "a.xml" gives the
    // program name followed by " - a.xml (2)". With no settlement shown the file part is left out
    // and the number stays.
    if (Core && Core->MainFormList().size() > 1) caption += QStringLiteral(" (%1)").arg(FMainFormIndex + 1);
    setWindowTitle(caption);
}

void TMainForm::MainFormListChanged() {
    if (!Core) return;
    const auto& list = Core->MainFormList();
    // Indexes go out first, because each one refreshes its window's title and the menu below
    // copies those titles.
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* m = dynamic_cast<TMainForm*>(list[i])) m->SetMainFormIndex(int(i));
    // Only this window's own menu is rebuilt, from nothing, so each window needs its own call to
    // have a current list.
    if (TMenuItem* open = MenuItem(QStringLiteral("miOtwarteOkna"))) {
        for (TMenuItem* i : open->Items())
            delete i;
        open->SetVisible(list.size() > 1);
        if (list.size() > 1)
            for (size_t i = 0; i < list.size(); ++i) {
                auto* m = dynamic_cast<TMainForm*>(list[i]);
                if (!m) continue;
                // The menu item may outlive the window it names, so the click checks a guarded
                // pointer first.
                QPointer<TMainForm> target = m;
                TMenuItem* item =
                    AddMenu(open, QStringLiteral("miOkno%1").arg(i), m->windowTitle(), 0, [target] {
                        if (target) target->SetForegroundWindow();
                    });
                item->SetIsChecked(m == this);
            }
    }
    // Has to follow the change of miOtwarteOkna above: UpdateWidokMenu reads that item's
    // visibility to decide whether the whole menu is enabled.
    UpdateWidokMenu();
    // NoweOkno takes a lock level and does not give it back itself; this call returns one. In the
    // base class an unlock with no lock held does nothing.
    SetLockInterface(false);
}

::TMainFormBase* TMainForm::NoweOkno() {
    SetLockInterface(true);
    // FormCloseQuery refuses to close a window while this is set. The first FormActivate of a
    // window clears it, so it must be raised before the new window is shown.
    if (Core) Core->FAddingNewWindow = true;
    auto* w = new TMainForm(qApp, true);
    if (Core && Core->RycoProcessMessageReceiver())
        Core->RycoProcessMessageReceiver()->OnMainFormBeforeCreated(w);
    w->show();
    return w;
}

// ----- activation, placement and closing -----

void TMainForm::FormActivate() {
    // The block runs once in a window's life, at its first activation. Later activations only
    // restore the focus and make this the current window.
    if (!FWindowCreated) {
        ApplyPlacement();
        TSettingsModule* s = Core ? Core->SettingsModule() : nullptr;
        if (s && s->GetRememberPagesInRow() && s->GetPagesInRow() > 0) {
            // Turns the code of PagesInRowOf back into a mode: 3 gives wsm1Page + 2, and 7 or more
            // gives the line mode. Zero and negative values were ruled out above, so the default
            // mode stays.
            const int n = s->GetPagesInRow();
            RozliczenieCore()->SetWidokStronyMode(
                n >= 7 ? TWidokStronyMode::wsmLine
                       : TWidokStronyMode(int(TWidokStronyMode::wsm1Page) + std::min(n, 6) - 1));
            UpdateWidokStronyModeMarks();
        }
        FTopMenu->setVisible(true);
        FMenuBar->setVisible(!FMenuBarHide);
        if (Core) {
            Core->FAddingNewWindow = false;
            if (Core->RycoProcessMessageReceiver())
                Core->RycoProcessMessageReceiver()->BroadCastFormActive(this);
        }
        if (FUpdateNotice) FUpdateNotice->StartupCheck();
    }
    LoadFocusedFormulField();
    FWindowCreated = true;
    if (Core) Core->SetCurrentMainForm(this);
}

// Applies the stored place at the first activation. A coordinate of -1 means nothing is stored,
// and then both the position and the size are left as they are; maximizing is still decided
// separately.
void TMainForm::ApplyPlacement() {
    if (!::RestoreMainWindowPosition || !Core || !Core->SettingsModule()) return;
    TSettingsModule* s = Core->SettingsModule();
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (s->GetWindowPosX() != -1 && s->GetWindowPosY() != -1) {
        QRect g = geometry();
        if (!FDefaultPosOnly) {
            int x = s->GetWindowPosX(), y = s->GetWindowPosY();
            // A window that would stick out on the right is centred instead. On an area of 1920
            // starting at 0, x = 1500 with width 1000 ends at 2500, so x becomes 460. With width
            // 2200 centring gives -140, which is raised to 0, and the width is then cut to 1920.
            // Height works the same way.
            if (x + g.width() > area.right() + 1) x = qRound((area.width() - g.width()) / 2.0);
            if (y + g.height() > area.bottom() + 1) y = qRound((area.height() - g.height()) / 2.0);
            g.moveTo(std::max(0, x), std::max(0, y));
        }
        g.setWidth(std::min(g.width(), area.width()));
        g.setHeight(std::min(g.height(), area.height()));
        setGeometry(g);
    }
    // Comes after setGeometry, so the window has its normal rectangle to return to when it is
    // un-maximized.
    if (s->GetMaximized()) showMaximized();
}

void TMainForm::closeEvent(QCloseEvent* Event) {
    // Starts as a refusal: if the query inside Guarded does not run to its end, the window stays
    // open.
    bool can = false;
    Guarded([&] { can = FormCloseQuery(); });
    if (!can) {
        Event->ignore();
        return;
    }
    Guarded([this] { FormClose(); });
    Event->accept();
    hide();
    // Deletion waits for the event loop, because the window is still handling its own close event
    // here.
    deleteLater();
}

// More than a question: when nothing blocks the closing, it releases the settlement, with the save
// question that may bring. The data assistant is asked only afterwards, so a refusal there leaves
// the window open with no settlement in it.
bool TMainForm::FormCloseQuery() {
    // No window closes while a sending runs: its answers are saved into the file as they come.
    const bool allowed = !GetLockInterface() && !(Core && Core->FAddingNewWindow) && !FCreatingRozliczenie &&
                         !TEDeklaracjeWizardForm::Current();
    if (!allowed) return false;
    SetRozliczenieVisible(false);
    // Derived from the result of the call above: a cancelled save question leaves the settlement
    // visible, and that alone keeps the window open.
    FClosing = !FRozliczenieVisible;
    // The last window asks the data assistant, once the program holds its interface.
    if (FClosing && Core && Core->MainFormList().size() == 1 && Core->RycoPrepModuleIsLoaded() &&
        Core->RycoPrepModule()->HasIntfs())
        FClosing = Core->RycoPrepModule()->GetRycoPrepIntfs()->CanClosePrepWindow(FRycoPrepID);
    return FClosing;
}

void TMainForm::FormClose() {
    DisableTimers();
    TSettingsModule* s = Core ? Core->SettingsModule() : nullptr;
    if (s) {
        if (s->GetRememberWindowPos()) {
            s->SetMaximized(isMaximized());
            // A maximized window records only that it is maximized, so the last normal rectangle
            // survives in the settings.
            if (!isMaximized()) {
                // The client rectangle, as the placement at the next start takes it.
                s->SetWindowPosX(geometry().x());
                s->SetWindowPosY(geometry().y());
                s->SetWidth(width());
                s->SetHeight(height());
            }
        }
        if (s->GetRememberPagesInRow()) s->SetPagesInRow(PagesInRowOf(RozliczenieCore()->WidokStronyMode()));
        s->SetFormulZoom(RozliczenieCore()->Zoom());
        // Only the window's own values go; everything else stays as stored.
        TSettingsRecord& t = s->TempRecord();
        // Must be a copy: t is a reference to the temporary record, which the next line overwrites
        // with the main one. The window's values are then put back from this copy.
        const TSettingsRecord kept = t;
        t = s->MainRecord();
        t.Maximized = kept.Maximized, t.WindowPosX = kept.WindowPosX, t.WindowPosY = kept.WindowPosY;
        t.Width = kept.Width, t.Height = kept.Height, t.PagesInRow = kept.PagesInRow,
        t.FormulZoom = kept.FormulZoom;
        // The window closes even when its placement cannot be remembered.
        if (s->GetRememberWindowPos() || s->GetRememberPagesInRow()) s->SaveBestEffort();
    }
    // When the closing window is the application's main one, that role passes to the second entry
    // of the list, provided it is a TMainForm.
    if (Core && Core->MainFormList().size() >= 2 && ApplicationMainForm() == this)
        for (TMainForm* w : MainForms())
            if (w == Core->MainFormList()[1]) SetApplicationMainForm(w);
}

// FormClose calls this first, because the window lives on until its deferred deletion and a timer
// could still fire in between.
void TMainForm::DisableTimers() {
    if (FMessagesPanel) FMessagesPanel->StopTimers();
    if (FMessageClickTimer) FMessageClickTimer->stop();
}

void TMainForm::DeactiveAllFormulResize() {
    // Off already: a show or hide of the settlement under way restores it itself.
    if (!FWidokStronFormularzyResizeEnabled) return;
    FWidokStronFormularzyResizeEnabled = false;
    // Tells a temporary pause from resizing that is off for another reason; ResumeFormulResize
    // switches it on again only after a pause.
    FFormulResizePaused = true;
}

void TMainForm::ResumeFormulResize() {
    if (!FFormulResizePaused) return;
    FFormulResizePaused = false;
    FWidokStronFormularzyResizeEnabled = true;
    // Views made meanwhile (a kind change, the receipts) were never laid out: the shown one is now, the
    // others when they are brought up.
    if (TWidokStronFormularzy* v = ActivePageView()) v->RefreshAllComponents(false);
}

void TMainForm::SaveFocusedFormulField() {
    // Noted before the two calls below, the second of which moves the focus to the window itself.
    // A focused control of another window, such as a dialog, is not kept.
    FFocusedInternal = QApplication::focusWidget();
    if (FFocusedInternal && FFocusedInternal->window() != this) FFocusedInternal = nullptr;
    RozliczenieCore()->FormulControlResetFocus();
    setFocus();
}

void TMainForm::LoadFocusedFormulField() {
    if (!FFocusedInternal) return;
    QWidget* w = FFocusedInternal;
    // Cleared at once, so the focus is restored a single time and later activations leave it where
    // the user put it.
    FFocusedInternal = nullptr;
    if (w->isVisible() && w->isEnabled()) w->setFocus();
    // Puts the cursor at the end of the text with nothing selected, so typing goes on instead of
    // replacing the contents.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->end(false);
    FocusedControlChanged(RozliczenieCore()->FocusedControl());
}

// ----- tabs and pages -----

void TMainForm::TabStripBeforeChange(QObject* Sender, bool NextValue, bool& DoChange) {
    if (FSyncingTabStrip) return;
    // Set only during the probe of CanAsystentVisible: the change is refused, so asking does not
    // move the strip.
    if (FCheckingOnTabControlBeforeChange) {
        DoChange = false;
        setFocus();
    }
    if (Sender == FTabItems[0] && NextValue) {
        DoChange = false;
        TMessageBoxForm::Show(this, QApplication::applicationDisplayName(), AsystentWPrzygotowaniuText(),
                              KitIcons().Info,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
    }
    // Records the verdict for CanAsystentVisible. It comes last, after both refusals above have
    // had their effect on DoChange.
    if (NextValue) FCheckingOnTabControlBeforeChangeResult = DoChange;
}

// Asks by trying: it checks the first tab with the probe flag up and takes the verdict that
// TabStripBeforeChange leaves behind. The result is preset to false, which also covers the case
// where the handler is not reached.
bool TMainForm::CanAsystentVisible() {
    FCheckingOnTabControlBeforeChange = true;
    FCheckingOnTabControlBeforeChangeResult = false;
    FTabItems[0]->SetTabItemChecked(true);
    FCheckingOnTabControlBeforeChange = false;
    return FCheckingOnTabControlBeforeChangeResult;
}

// True when there is no assistant to leave; otherwise its LeavePage decides and may refuse.
bool TMainForm::LeaveAsystentPage() {
    IAsystentController* a = RozliczenieCore() ? RozliczenieCore()->Asystent() : nullptr;
    return !a || a->LeavePage();
}

// There is no flag of its own: the assistant counts as visible for as long as the controller holds
// one.
bool TMainForm::GetAsystentVisible() const {
    return RozliczenieCore() && RozliczenieCore()->Asystent();
}

void TMainForm::SetAsystentMessagesVisible(bool Value) {
    if (FAsystentMessageBackground) FAsystentMessageBackground->setVisible(Value);
    if (FMessageBackground) FMessageBackground->setVisible(!Value);
}

// Goes through a click on the tab instead of setting a state, so showing can still be refused
// there. False does nothing.
void TMainForm::DoSetAsystentVisible(bool Value) {
    if (Value) FTabItems[0]->Click();
}

void TMainForm::TabStripChange() {
    if (FSyncingTabStrip) return;
    TBusyCursorScope busy;
    // The names stand in the order of FTabItems: 0 assistant, 1 forms, 2 summary, 3 closing page.
    // AlignTabStrip repeats this list and relies on the same order.
    const QString items[] = {QStringLiteral("miAsystent"), QStringLiteral("miRozliczenie"),
                             QStringLiteral("miPodsumowanie"), QStringLiteral("miZakonczenie")};
    for (int i = 0; i < 4; ++i)
        if (TMenuItem* m = MenuItem(items[i])) m->SetIsChecked(FTabItems[size_t(i)]->TabItemChecked());
    if (FTabItems[2]->TabItemChecked())
        SetPodsumowanieVisible(true);
    else if (FTabItems[3]->TabItemChecked())
        SetCoDalejVisible(true);
    else {
        SetPodsumowanieVisible(false);
        SetCoDalejVisible(false);
        if (FTabItems[1]->TabItemChecked()) FormulTreeUpdate();
    }
    AlignTabStrip();
}

// Works in the opposite direction to TabStripChange: the page flags decide which tab and menu item
// are checked. After a refused or partial switch it brings the strip back in line with what is
// shown. The first tab is not among its choices.
void TMainForm::AlignTabStrip() {
    FSyncingTabStrip = true;
    const int at = FPodsumowanieVisible ? 2 : FCoDalejVisible ? 3 : 1;
    FTabItems[size_t(at)]->SetTabItemChecked(true);
    FSyncingTabStrip = false;
    const QString items[] = {QStringLiteral("miAsystent"), QStringLiteral("miRozliczenie"),
                             QStringLiteral("miPodsumowanie"), QStringLiteral("miZakonczenie")};
    for (int i = 0; i < 4; ++i)
        if (TMenuItem* m = MenuItem(items[i])) m->SetIsChecked(i == at);
    FFormulyPage->setVisible(at == 1);
}

void TMainForm::ShowFormsPage() {
    SetPodsumowanieVisible(false);
    SetCoDalejVisible(false);
    AlignTabStrip();
}

bool TMainForm::TabItemRozliczenieChecked() const {
    return FTabItems[1]->TabItemChecked();
}

bool TMainForm::GetPodsumowanieVisible() const {
    return FPodsumowanieVisible;
}

void TMainForm::SetPodsumowanieVisible(bool Value) {
    // This check also stops the summary and the closing page from calling each other without end.
    // Each setter calls the other only when showing, and only to hide it.
    if (Value == FPodsumowanieVisible) return;
    TBusyCursorScope busy;
    StopUpdateControlsTimer();
    TRozliczenieCore* core = RozliczenieCore();
    if (Value) {
        core->FormulControlResetFocus();
        // Has to come before the summary is built below, since hiding the closing page deletes
        // FPodsumowanieFrame.
        SetCoDalejVisible(false);
    }
    FPodsumowanieVisible = Value;
    FPodsumowanie->setVisible(Value);
    // The message mode is switched before Calculate, so the recalculation already runs in the mode
    // of the page being shown.
    core->SetKomunikatyPodsumowanie(Value);
    if (TRozliczenie* r = core->Rozliczenie()) {
        r->Calculate();
        core->UpdateControls();
    }
    UpdatePodsumowaniePodzialKwotFrame();
    for (QWidget* w :
         {FPagesSettings, static_cast<QWidget*>(FComboFieldNumber), static_cast<QWidget*>(FPoleMenuLabel),
          static_cast<QWidget*>(FLockButton), static_cast<QWidget*>(FNoteButton),
          static_cast<QWidget*>(FSumatorButton), FPageMenuPanel})
        w->setEnabled(!Value);
    // Leaving the summary is not enough to enable these: when it is hidden because the settlement
    // is closing, FRozliczenieVisible is already false and they stay off.
    for (const char* name : {"miEdycja", "miDokument"})
        if (TMenuItem* m = MenuItem(QLatin1String(name))) m->SetEnabled(!Value && FRozliczenieVisible);
    if (Value)
        SetMessagesPanelParent(TMessagesPanelPlace::mppPodsumowanie);
    else if (FRozliczenieVisible && !FCoDalejVisible)
        SetMessagesPanelParent(TMessagesPanelPlace::mppFormularze);
    UpdateWidokMenu();
    UpdatePrintSendEnabled();
    AlignTabStrip();
    if (!Value) ResumeFormulResize();
    if (!Value && FRozliczenieVisible) ArmUpdateControlsTimer();
}

TPodsumowanieFrame* TMainForm::PodsumowanieFrame() const {
    return dynamic_cast<TPodsumowanieFrame*>(FPodsumowanieFrame);
}

void TMainForm::ClearPodsumowanieFrames() {
    FPodsumowanieTabFrameIndex = 0;
    if (!FPodsumowanie) return;
    // The summary's own controls leave the Tab list; the closing page's buttons stay in it.
    std::erase_if(FPodsumowanieTabControlList,
                  [this](const QPointer<QWidget>& w) { return !w || FPodsumowanie->isAncestorOf(w); });
    if (TPodsumowanieFrame* p = PodsumowanieFrame()) p->FreeFrames();
}

// Makes the frame match FPodsumowanieVisible: hidden deletes it, shown creates it if needed and
// fills it again. It can be called at any time to rebuild a summary already on screen.
void TMainForm::UpdatePodsumowaniePodzialKwotFrame() {
    ClearPodsumowanieFrames();
    if (!FPodsumowanieVisible) {
        delete FPodsumowanieFrame;
        // A plain pointer, so it is cleared by hand; the creation below and PodsumowanieFrame()
        // both test it.
        FPodsumowanieFrame = nullptr;
        return;
    }
    if (!FPodsumowanieFrame) {
        // The summary frame of the year, when the year has one; else the page holds the panel alone.
        const QString cls = RozliczenieCore()->PodsumowanieFrameClass();
        FPodsumowanieFrame = cls.isEmpty() ? nullptr : CreateMainFormFrame(cls, FPodsumowanie);
        // The page takes what the messages above it leave.
        if (FPodsumowanieFrame)
            static_cast<QVBoxLayout*>(FPodsumowanie->layout())->addWidget(FPodsumowanieFrame, 1);
        if (FMessagesPanel && FMessagesPanelPlace == TMessagesPanelPlace::mppPodsumowanie)
            FMessagesPanel->SetAutoHeight(FPodsumowanieFrame != nullptr, true);
    }
    TPodsumowanieFrame* page = PodsumowanieFrame();
    // Null when the year has no summary frame, and also when the frame created is of another
    // class. The page then works without the steps below.
    if (!page) return;
    page->CreateFrames();
    page->LockControls();
    page->CreateThread();
}

void TMainForm::UpdatePodsumowanieCheckboxes() {
    if (TPodsumowanieFrame* p = PodsumowanieFrame()) p->UpdateCheckboxes();
}

void TMainForm::UpdatePodsumowanieTablesKwotyNewDilayFrame() {
    if (TPodsumowanieFrame* p = PodsumowanieFrame()) p->UpdateThreadDilay();
}

bool TMainForm::CoDalejVisible() const {
    return FCoDalejVisible;
}

// Shows or hides the closing page by the same steps as SetPodsumowanieVisible. The table is
// generated last, after the recalculation, so its rows come from current figures.
void TMainForm::SetCoDalejVisible(bool Value) {
    if (Value == FCoDalejVisible) return;
    StopUpdateControlsTimer();
    TRozliczenieCore* core = RozliczenieCore();
    if (Value) SetPodsumowanieVisible(false);
    FCoDalejVisible = Value;
    FCoDalej->setVisible(Value);
    if (!Value && FPodsumowanieFrame) {
        delete FPodsumowanieFrame;
        FPodsumowanieFrame = nullptr;
    }
    // The rows point into the settlement: they live only while the page is shown.
    if (!Value) ZakonczenieTable()->FreeRows();
    core->SetKomunikatyPodsumowanie(Value);
    if (TRozliczenie* r = core->Rozliczenie()) {
        r->Calculate();
        core->UpdateControls();
    }
    if (Value) {
        SetMessagesPanelParent(TMessagesPanelPlace::mppCoDalej);
        RefreshMessagesFromAllForm();
        ZakonczenieTable()->GenerateTable();
    } else if (FRozliczenieVisible && !FPodsumowanieVisible)
        SetMessagesPanelParent(TMessagesPanelPlace::mppFormularze);
    UpdateWidokMenu();
    UpdatePrintSendEnabled();
    AlignTabStrip();
    if (!Value && FRozliczenieVisible) ArmUpdateControlsTimer();
}

// Puts the update off to the event loop. Starting a running timer restarts it, so several calls in
// a row end in one UpdateControls.
void TMainForm::ArmUpdateControlsTimer() {
    if (!FUpdateControlsTimer) {
        FUpdateControlsTimer = new uTimerInternal::TTimer(this);
        FUpdateControlsTimer->setInterval(1);
        FUpdateControlsTimer->setSingleShot(true);
        QObject::connect(FUpdateControlsTimer, &QTimer::timeout, this, [this] {
            Guarded([this] {
                // Checked again when the timer fires, because the settlement may have been hidden
                // since it was armed.
                if (FRozliczenieVisible) RozliczenieCore()->UpdateControls();
            });
        });
    }
    FUpdateControlsTimer->start();
}

void TMainForm::StopUpdateControlsTimer() {
    if (FUpdateControlsTimer) FUpdateControlsTimer->stop();
}

// ----- enabling -----

void TMainForm::UpdateEnabledButtons() {
    const bool shown = FRozliczenieVisible;
    const auto enable = [this](const char* Name, bool Value) {
        if (TMenuItem* m = MenuItem(QLatin1String(Name))) m->SetEnabled(Value);
    };
    for (const char* n : {"miNoweRozliczenie", "miOtworz", "miImportZPoprzednichLat"})
        enable(n, true);
    // miDrukuj and miWyslij get only a first value here. UpdatePrintSendEnabled also asks for a
    // page to print, so it has to run after this method, as it does in DoSetRozliczenieVisible.
    for (const char* n : {"miZmienRozliczenie", "miZapisz", "miZapiszJako", "miDrukuj", "miWyslij",
                          "miExport", "miZamknijRozliczenie"})
        enable(n, shown);
    for (QWidget* w : {FFieldMenuPanel, FMessageErrorsPanel, FPagesSettings, FPageMenuPanel, FPrintSendPanel})
        SetPanelEnabled(w, shown);
    const bool exchange =
        Core && Core->SettingsModule() && Core->SettingsModule()->GetFilesExchangeFolderActive();
    enable("miSaveFileToExchangeFolder", shown && exchange);
    enable("miZmienNazwe", !FCurrentFileName.trimmed().isEmpty());
    for (const char* n : {"miImportFilesFromExchangeFolder", "miInstrukcjaProgramu"})
        if (TMenuItem* m = MenuItem(QLatin1String(n))) m->SetVisible(false);
    const int recent =
        Core && Core->HistoryOpenFilesModule() ? Core->HistoryOpenFilesModule()->GetCount() : 0;
    enable("miOstatnioOtwierane", recent > 0);
    // Depends on the settlement existing, not on its being shown, unlike the items above.
    FNoteButton->setEnabled(RozliczenieCore()->Rozliczenie() != nullptr);
    FStartLayout->setVisible(!shown);
    FRozliczenie->setVisible(shown);
    if (TMenuItem* m = MenuItem(QStringLiteral("miRodzajRozliczenia"))) m->SetVisible(shown);
    if (TMenuItem* m = MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))) {
        const int kind =
            RozliczenieCore()->Rozliczenie() ? int(RozliczenieCore()->Rozliczenie()->RodzajRozliczenia()) : 0;
        // Kinds 3 and 4 are the two for married couples, joint and separate. With no settlement
        // the kind is 0 and the item is off.
        m->SetEnabled(kind == 3 || kind == 4);
    }
}

void TMainForm::UpdatePrintSendEnabled() {
    // A shown settlement is not enough: a form view must be active, or the summary or the closing
    // page open. The toolbar, the menu and the closing page's own buttons all take this one value.
    const bool on = FRozliczenieVisible && (ActivePageView() || FPodsumowanieVisible || FCoDalejVisible);
    FButtonPrint->setEnabled(on);
    FButtonSend->setEnabled(on);
    for (const char* n : {"miDrukuj", "miWyslij"})
        if (TMenuItem* m = MenuItem(QLatin1String(n))) m->SetEnabled(on);
    for (const char* n : {"btnPrintRozliczenie", "btnSendToEdekRozliczenie"})
        if (QWidget* w = FCoDalej->findChild<QWidget*>(QLatin1String(n))) w->setEnabled(on);
}

void TMainForm::UpdateUndoRedoItems() {
    // While an assistant is open, undo and redo belong to it, and the settlement's own history is
    // not consulted.
    if (IAsystentController* a = RozliczenieCore()->Asystent()) {
        if (TMenuItem* m = MenuItem(QStringLiteral("miCofnij"))) m->SetEnabled(a->CanUndo());
        if (TMenuItem* m = MenuItem(QStringLiteral("miPrzywroc"))) m->SetEnabled(a->CanRedo());
        return;
    }
    TRozliczenie* r = FRozliczenieVisible ? RozliczenieCore()->Rozliczenie() : nullptr;
    if (TMenuItem* m = MenuItem(QStringLiteral("miCofnij"))) m->SetEnabled(r && r->CanUndo());
    if (TMenuItem* m = MenuItem(QStringLiteral("miPrzywroc"))) m->SetEnabled(r && r->CanRedo());
}

void TMainForm::UpdateKindMenu() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    const int kind = r ? int(r->RodzajRozliczenia()) : 0;
    if (TMenuItem* m = MenuItem(QStringLiteral("miRodzajRozliczenia"))) m->SetText(KindCaption(kind));
    SetCheckBoxRodzajRozliczenia(kind);
}

void TMainForm::SetCheckBoxRodzajRozliczenia(int RodzajRozliczenia) {
    const char* items[] = {"miRozliczenieIndywidualne", "miRozliczenieOsobySamotnieWychowujacejDziecko",
                           "miRozliczenieMalzonkowRazem", "miRozliczenieMalzonkowOsobno"};
    // Kinds count from 1 and the items from 0, so kind 3 marks items[2], the joint one. Kind 0
    // matches no item and clears the mark from each. If the kit has no picture, the chosen item is
    // left without one too.
    for (int i = 0; i < 4; ++i)
        if (TMenuItem* m = MenuItem(QLatin1String(items[i])))
            m->SetBitmap(i + 1 == RodzajRozliczenia && KitIcons().MenuChecked ? *KitIcons().MenuChecked
                                                                              : QImage());
}

void TMainForm::UpdateFormsTabCaption() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    FTabItems[1]->SetTabItemText(KindCaption(r ? int(r->RodzajRozliczenia()) : 1));
}

void TMainForm::UpdateTabItems() {
    UpdateFormsTabCaption();
    AlignTabStrip();
}

void TMainForm::UpdateWidokMenu() {
    TMenuItem* w = MenuItem(QStringLiteral("miWidok"));
    if (!w) return;
    const bool shown = FRozliczenieVisible;
    // Stays false until some counted item proves visible, and then enables the whole menu. With no
    // settlement and one window it is disabled; a second window enables it through miOtwarteOkna.
    bool any = false;
    for (TMenuItem* i : w->Items()) {
        const QString n = i->objectName();
        // These entries are neither changed nor counted, so they alone do not keep the menu
        // enabled.
        if (n.startsWith(QLatin1String("miWidokNowe")) || n == QLatin1String("miWidokOtworzRozliczenie"))
            continue;
        if (n == QLatin1String("miOtwarteOkna")) {
            // Its visibility is set by MainFormListChanged from the number of windows; here it is
            // only read.
            any = any || i->isVisible();
            continue;
        }
        i->SetVisible(shown && n != QLatin1String("miAsystent"));
        any = any || i->isVisible();
    }
    w->SetEnabled(any);
    // Zoom and layout act on the form pages, so the items are off while the summary or the closing
    // page covers them.
    const bool pages = !FPodsumowanieVisible && !FCoDalejVisible;
    for (const char* n : {"miDopasuj", "miPomniejsz", "miPowieksz", "miStrony", "miUklad"})
        if (TMenuItem* m = MenuItem(QLatin1String(n))) m->SetEnabled(pages && FRozliczenieVisible);
}

} // namespace uMainForm
