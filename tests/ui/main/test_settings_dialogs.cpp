// The program settings dialog, its internet settings and its field-value dictionaries, driven by keys and
// clicks on a real application object.

#include "main_form_fixture.h"

#include "../../app/sqlite_settings.h"
#include "full_disk.h"

#include "kit/local_server.h"

#include "app/database_module.h"
#include "app/field_history.h"
#include "app/utils/font_style.h"
#include "kit/window_kit.h"
#include "services/app/app_services_settings.h"
#include "services/https_client.h"
#include "services/services_settings.h"
#include "ui/controls/db_path_form.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_menu.h"
#include "ui/controls/history_field_frame.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/internet_settings_form.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/settings_form.h"
#include "ui/controls/ucomponents.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>

using uMainForm::TMainForm;

namespace test_settings_dialogs {

// Fixes the group argument to "dialogs", so a test gives just the picture's own name. A test that
// runs its cases in a loop passes the same name on every pass.
void Picture(QWidget* W, const QString& Name) {
    kit::Picture(W, QStringLiteral("dialogs"), Name);
}

// Shown and active, so that its controls take the focus.
void ShowForm(QWidget& F) {
    F.show();
    F.activateWindow();
    // Activation is granted by the window system some time after the request, and a child widget
    // has the keyboard focus only in an active window. The wait bridges that gap; being an EXPECT,
    // a timeout is recorded and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&F));
}

// A page of a QTabWidget is hidden until it is the current one, so its controls can be clicked or
// focused only after this call. The short wait runs the event loop, which lets the new page be
// shown and laid out first.
void SelectTab(TSettingsForm* F, QWidget* Tab) {
    F->TabControl2->setCurrentWidget(Tab);
    QTest::qWait(10);
}

// The dictionary of that name chosen in the frame's combo box, by keys.
void ChooseSlownik(THistoryFieldFrame* Frame, const QString& Name) {
    uComponents::TComboBox* c = Frame->SlownikiComboBox();
    const int i = c->findText(Name);
    // findText() gives -1 for an unknown name, and setCurrentIndex(-1) would silently clear the
    // choice. The ASSERT leaves just this helper: the calling test continues with the old choice.
    ASSERT_GE(i, 0) << Name.toStdString();
    c->setFocus();
    c->setCurrentIndex(i);
}

// The in-place editor fills its value's row, also once the list has laid the row out at its own width,
// and its text starts where its picture ends.
void ExpectEditorFillsTheRow(TFlatSearchEdit* E) {
    QWidget* row = E->parentWidget();
    // The two widths could agree at some small size before the list is laid out, hence the lower
    // bound of 200 as well. qWaitFor() keeps processing events while it polls, for up to 2000 ms,
    // so the layout can happen meanwhile.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return row->width() > 200 && row->width() == row->parentWidget()->width(); }, 2000))
        << "row " << row->width() << " in a list " << row->parentWidget()->width();
    // geometry() is in the parent's coordinates and the parent is the row, so it can be compared
    // directly with the row's own rect(), which starts at 0,0.
    EXPECT_EQ(E->geometry(), row->rect());
    ASSERT_TRUE(E->Image()->isVisible());
    const QRect picture = E->Image()->geometry(), text = E->Edit()->geometry();
    EXPECT_GT(picture.width(), 0);
    // QRect::right() is left + width - 1. A picture at 0 that is 20 wide has right() 19, so the
    // text may start at 20; in an editor 300 wide the text has to end at 299.
    EXPECT_GE(text.left(), picture.right() + 1)
        << "picture " << picture.left() << "-" << picture.right() << ", text from " << text.left();
    EXPECT_EQ(text.right(), E->width() - 1);
}

// Reads the running core's dictionary, not the dialog's list, and looks the symbol up anew on each
// call, so it also works after a restart of the core. An unknown symbol gives an empty list just
// like a dictionary without values, so an isEmpty() check cannot tell the two apart.
QStringList Values(const QString& Symbol) {
    QStringList r;
    TFieldSymbol* s = Core->FieldHistoryModule()->GetFieldSymbol(Symbol);
    for (int i = 0; s && i < s->Items()->Count(); ++i)
        r << s->Items()->GetItem(i)->Value();
    return r;
}

// Adds the password cipher to the main form fixture, for settings that hold a proxy password. The
// order is mirrored: the base is set up before the cipher is installed, and the cipher is replaced
// by an empty one before the base is torn down.
struct SettingsDialogTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        InstallProgramPasswordCipher();
    }
    void TearDown() override {
        SetPasswordCipher({});
        MainFormTest::TearDown();
    }
};

// The dialog is modal, so trigger() returns only after it has closed. The checks are therefore
// handed to WhenModal() beforehand and run inside the dialog's own event loop; what was saved is
// checked after trigger() returns.
TEST_F(SettingsDialogTest, TheMenuOpensTheDialogOnGeneralAndEnterSavesWhatAFreshModuleReadsBack) {
    // Written before StartCore(), so that the core starts with these values. The version check is
    // on, so that clicking it off has something to clear, and print mode 2 is one in which the
    // "don't show" box can be used.
    StoreSettings([](TSettingsModule& s) {
        s.SetCheckNewVersionOnStartup(true);
        s.SetAutoDownloadNewVersion(true);
        s.SetPrintMode(2);
        s.SetDontShowPrintMode(true);
    });
    StartCore();
    TMainForm* w = NewWindow();
    uComponents::TMenuItem* item = w->MenuItem(QStringLiteral("miUstawienia"));
    ASSERT_TRUE(item->isEnabled());
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    // Taken from the installed fonts, since the combo box can only select a family it lists and no
    // particular font can be counted on.
    const QString family = families.last();
    // An ASSERT inside the lambda ends just the lambda. This flag lets the test itself stop when
    // no settings dialog came up.
    bool seen = false;
    WhenModal([&](QWidget* M) {
        auto* f = dynamic_cast<TSettingsForm*>(M);
        ASSERT_TRUE(f);
        seen = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Ustawienia programu"));
        EXPECT_EQ(f->TabControl2->currentWidget(), f->tiOgolne);
        EXPECT_FALSE(f->TabControl2->isTabVisible(f->TabControl2->indexOf(f->tiBazaDanych)));
        EXPECT_FALSE(f->TabControl2->isTabVisible(f->TabControl2->indexOf(f->tiFolderWymiany)));
        EXPECT_TRUE(f->rbPrintMode2->isChecked());
        EXPECT_TRUE(f->DontShowPrintMode->isEnabled());
        EXPECT_TRUE(f->DontShowPrintMode->isChecked());
        Picture(f, QStringLiteral("settings-general"));
        SelectTab(f, f->tiInternet);
        EXPECT_TRUE(f->cbAutoDownloadNewVersionRYCONG->isChecked());
        kit::ClickLeft(f->cbCheckNewVersionOnStartupRYCONG);
        EXPECT_FALSE(f->cbCheckNewVersionOnStartupRYCONG->isChecked());
        // Clicking the version check off both disables and clears the boxes that depend on it; the
        // automatic one was checked a moment ago. The casts give the braced list a single element
        // type, which a range-based for needs.
        for (QCheckBox* c : {static_cast<QCheckBox*>(f->cbAutoDownloadNewVersionRYCONG),
                             static_cast<QCheckBox*>(f->cbDownloadNewVersionViaBrowser)}) {
            EXPECT_FALSE(c->isEnabled());
            EXPECT_FALSE(c->isChecked());
        }
        SelectTab(f, f->tiEdycjaPol);
        kit::ClickLeft(f->rbFontColorBlack);
        EXPECT_TRUE(f->rbFontColorBlack->isChecked());
        f->FontComboBox()->setFocus();
        f->FontComboBox()->setCurrentIndex(f->FontComboBox()->findText(family));
        QTest::mouseClick(f->BoldButton(), Qt::LeftButton);
        EXPECT_TRUE(f->BoldButton()->IsChecked());
        Picture(f, QStringLiteral("settings-fields"));
        // Enter is pressed in an ordinary check box, not on the save button, to show that the form
        // itself takes the key as saving.
        f->cbAddDataToFooter->setFocus();
        QTest::keyClick(f->cbAddDataToFooter, Qt::Key_Return);
    });
    item->trigger();
    ASSERT_TRUE(seen);
    // A module of its own reads the stored settings, so values that had only changed in the core's
    // memory would not pass.
    TSettingsModule fresh;
    EXPECT_FALSE(fresh.GetCheckNewVersionOnStartup());
    EXPECT_FALSE(fresh.GetAutoDownloadNewVersion());
    EXPECT_EQ(fresh.GetPrintMode(), 2);
    EXPECT_EQ(fresh.SettingsFont().FontColor(), ffcBlack);
    EXPECT_EQ(fresh.SettingsFont().Familly(), family);
    // Equality, not a bit test: bold is set and no other style is.
    EXPECT_EQ(fresh.SettingsFont().FStyles, uint8_t(fsBold));
    // The open settlement's default font follows.
    EXPECT_EQ(w->RozliczenieCore()->FormFontColor(), int(ffcBlack));
    EXPECT_EQ(w->RozliczenieCore()->FormFontFamilly(), family);
    // Only the first character is compared, the one that is 1 once bold is on; the rest of the
    // styles text is left open.
    EXPECT_TRUE(w->RozliczenieCore()->FormFontStyles().startsWith(u'1'));
}

TEST_F(SettingsDialogTest, EscapeAndCancelChangeNothing) {
    StoreSettings([](TSettingsModule& s) { s.SetRememberWindowPos(true); });
    StartCore();
    TMainForm* w = NewWindow();
    // The setting is stored once, before the loop. The second pass finds the box checked again
    // only because the first pass changed nothing.
    for (const bool escape : {true, false}) {
        WhenModal([&](QWidget* M) {
            auto* f = dynamic_cast<TSettingsForm*>(M);
            ASSERT_TRUE(f);
            kit::ClickLeft(f->cbRememberWindowPos);
            EXPECT_FALSE(f->cbRememberWindowPos->isChecked());
            SelectTab(f, f->tiEdycjaPol);
            kit::ClickLeft(f->rbFontColorBlack);
            if (escape)
                KeyToFocus(f, Qt::Key_Escape);
            else
                QTest::mouseClick(f->CancelButton(), Qt::LeftButton);
        });
        w->MenuItem(QStringLiteral("miUstawienia"))->trigger();
        // Both copies are looked at, the stored one through a new module and the one in the core's
        // memory. The font colour was never stored by this test, so blue is what the settings give
        // by themselves.
        TSettingsModule fresh;
        EXPECT_TRUE(fresh.GetRememberWindowPos()) << escape;
        EXPECT_EQ(fresh.SettingsFont().FontColor(), ffcBlue) << escape;
        EXPECT_TRUE(Core->SettingsModule()->GetRememberWindowPos());
    }
}

TEST_F(SettingsDialogTest, DownloadAndPrintModeOptionsFollowTheirRules) {
    // The rows are filled by position: three stored options, whether the browser box is then
    // clicked, the enabled state expected after that, and the two values expected from storage
    // after saving.
    struct TCase {
        const char* Name;
        bool Check, Auto, Browser; // stored
        bool ClickBrowser;         // then clicked
        bool AutoEnabled, BrowserEnabled, SavedAuto, SavedBrowser;
    };
    // In the third row the automatic box is stored on and the browser box off. Clicking the
    // browser box disables the automatic one, and saving stores automatic off and browser on. The
    // second row reaches the same end from storage alone, without a click. The first row shows
    // that a check stored off does not disable the boxes, unlike clicking it off in the open
    // dialog.
    const TCase cases[] = {
        {"the check stored off leaves both enabled", false, false, false, false, true, true, false, false},
        {"the browser box stored on disables the automatic one", true, false, true, false, false, true, false,
         true},
        {"checking the browser box clears the automatic one", true, true, false, true, false, true, false,
         true},
        {"the automatic box alone", true, true, false, false, true, true, true, false},
    };
    for (const TCase& c : cases) {
        StoreSettings([&](TSettingsModule& s) {
            s.SetCheckNewVersionOnStartup(c.Check);
            s.SetAutoDownloadNewVersion(c.Auto);
            s.SetDownloadNewVersionViaBrowser(c.Browser);
            // Print mode 0 does not go with a stored "don't show": the form shows that box
            // disabled and unchecked, and saving writes it back as false. With mode 2 the same
            // stored value is shown checked and enabled.
            s.SetPrintMode(0);
            s.SetDontShowPrintMode(true);
        });
        StartCore();
        {
            // The inner block destroys the form before the results are read and before the core it
            // works on is finalized.
            TSettingsForm f;
            ShowForm(f);
            EXPECT_FALSE(f.DontShowPrintMode->isEnabled()) << c.Name;
            EXPECT_FALSE(f.DontShowPrintMode->isChecked()) << c.Name;
            SelectTab(&f, f.tiInternet);
            if (c.ClickBrowser) kit::ClickLeft(f.cbDownloadNewVersionViaBrowser);
            EXPECT_EQ(f.cbAutoDownloadNewVersionRYCONG->isEnabled(), c.AutoEnabled) << c.Name;
            EXPECT_EQ(f.cbDownloadNewVersionViaBrowser->isEnabled(), c.BrowserEnabled) << c.Name;
            QTest::mouseClick(f.SaveButton(), Qt::LeftButton);
        }
        TSettingsModule fresh;
        EXPECT_EQ(fresh.GetAutoDownloadNewVersion(), c.SavedAuto) << c.Name;
        EXPECT_EQ(fresh.GetDownloadNewVersionViaBrowser(), c.SavedBrowser) << c.Name;
        EXPECT_FALSE(fresh.GetDontShowPrintMode()) << c.Name;
        EXPECT_EQ(fresh.GetPrintMode(), 0) << c.Name;
        // Ends this case's core, so that the next row's StoreSettings() and StartCore() begin with
        // a new one.
        TCore::Finalize();
    }
}

// The combo box has no entry for a font that is not installed, so its index is -1. Saving must
// take that as "not changed": writing the empty choice would lose a family that may exist on
// another computer.
TEST_F(SettingsDialogTest, AnUnknownFontFamilyLeavesNoChoiceAndSavingKeepsIt) {
    StoreSettings(
        [](TSettingsModule& s) { s.SettingsFont().FFamilly = QStringLiteral("Nieznana Czcionka 123"); });
    StartCore();
    {
        TSettingsForm f;
        ShowForm(f);
        EXPECT_EQ(f.FontComboBox()->currentIndex(), -1);
        QTest::mouseClick(f.SaveButton(), Qt::LeftButton);
    }
    TSettingsModule fresh;
    EXPECT_EQ(fresh.SettingsFont().Familly(), QStringLiteral("Nieznana Czcionka 123"));
}

TEST_F(SettingsDialogTest, DictionariesAreEditedByKeysKeptBySaveAndGivenBackByCancel) {
    StartCore();
    Core->FieldHistoryModule()
        ->GetFieldSymbol(QStringLiteral("Nazwiska"))
        ->Items()
        ->Add(QStringLiteral("Nowak"));
    Core->FieldHistoryModule()
        ->GetFieldSymbol(QStringLiteral("Ulice"))
        ->Items()
        ->Add(QStringLiteral("Długa"));
    // The cancelled pass comes first and has to give everything back, because the second pass
    // expects the same starting values: one name in Nazwiska and one street in Ulice.
    for (const bool save : {false, true}) {
        TSettingsForm f;
        ShowForm(f);
        SelectTab(&f, f.tiSlowniki);
        THistoryFieldFrame* h = f.HistoryFieldFrame;
        EXPECT_EQ(h->SlownikiComboBox()->count(), 42);
        // Nothing is chosen when the page opens, so there is no dictionary a new value could go
        // to; the button comes on with the choice.
        EXPECT_FALSE(h->AddButton()->isEnabled());
        ChooseSlownik(h, QStringLiteral("Nazwiska"));
        EXPECT_TRUE(h->AddButton()->isEnabled());
        EXPECT_EQ(h->SlownikListBox()->GlobalCount(), 1);
        // Insert adds a value, typed into its editor; Enter commits it.
        KeyToFocus(&f, Qt::Key_Insert);
        // EditingItem() is null while no value is being edited. The pointer is good for this edit
        // only: it is fetched again after Enter has ended it.
        TSlownikListBoxItem* editing = h->SlownikListBox()->EditingItem();
        ASSERT_TRUE(editing);
        EXPECT_TRUE(editing->Edit()->Edit()->hasFocus());
        EXPECT_TRUE(h->AcceptEditButton()->isVisible());
        EXPECT_FALSE(h->AddButton()->isVisible());
        KeyToFocus(&f, Qt::Key_Insert); // adding while editing does nothing
        // The row under edit already counts: "Nowak" and the new, still uncommitted value make
        // two. A second Insert that was not ignored would give three.
        EXPECT_EQ(h->SlownikListBox()->GlobalCount(), 2);
        // The new value's editor shows the adding mark, typed into as well.
        EXPECT_EQ(editing->Edit()->Image()->FABitmap(), KitIcons().FaPlus);
        QTest::keyClicks(editing->Edit()->Edit(), QStringLiteral("Kowalski"));
        // Checked after typing, so that the geometry and the mark are those of an editor in use
        // and not just of a newly opened one.
        ExpectEditorFillsTheRow(editing->Edit());
        EXPECT_EQ(editing->Edit()->Image()->FABitmap(), KitIcons().FaPlus);
        EXPECT_TRUE(kit::ShowsDrawing(editing->Edit()->Image()));
        KeyToFocus(&f, Qt::Key_Return);
        EXPECT_FALSE(h->SlownikListBox()->EditingItem());
        EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nowak", "Kowalski"}));
        // Enter on the selected value edits it; a new text with Enter replaces it.
        KeyToFocus(&f, Qt::Key_Return);
        // The value just added stays selected, so this edits "Kowalski", not "Nowak".
        editing = h->SlownikListBox()->EditingItem();
        ASSERT_TRUE(editing);
        kit::TypeOver(editing->Edit()->Edit(), QStringLiteral("NOWAK"));
        ExpectEditorFillsTheRow(editing->Edit());
        EXPECT_EQ(editing->Edit()->Image()->FABitmap(), KitIcons().FaEditRozliczenie); // the editing mark
        EXPECT_TRUE(kit::ShowsDrawing(editing->Edit()->Image()));
        KeyToFocus(&f, Qt::Key_Return);
        // "Kowalski" became "NOWAK", which equals the existing "Nowak" apart from letter case. The
        // two fall into one entry, and the older spelling stays.
        EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nowak"}))
            << "one entry for other letter case";
        // Widgets released with deleteLater() live on until their deferred delete event is
        // delivered. Delivering those events here clears them away before the list is asked for
        // its selection.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Delete removes the selected value.
        ASSERT_TRUE(h->SlownikListBox()->Selected());
        KeyToFocus(&f, Qt::Key_Delete);
        // The core's dictionary changes at once, while the dialog is still open and nothing has
        // been saved. Cancelling therefore has to restore the old values, not merely skip writing
        // the new ones.
        EXPECT_TRUE(Values(QStringLiteral("Nazwiska")).isEmpty());
        Picture(&f, QStringLiteral("settings-dictionaries"));
        // Clearing another dictionary, confirmed.
        ChooseSlownik(h, QStringLiteral("Ulice"));
        // Set up before the click, because the question box is modal and mouseClick() does not
        // return until it has been answered.
        AnswerNextBox(QStringLiteral("Tak"));
        QTest::mouseClick(h->ClearSlownikButton(), Qt::LeftButton);
        EXPECT_TRUE(Values(QStringLiteral("Ulice")).isEmpty());
        // An open edit while the dialog closes: kept with Zapisz, dropped otherwise.
        ChooseSlownik(h, QStringLiteral("Imiona"));
        KeyToFocus(&f, Qt::Key_Insert);
        ASSERT_TRUE(h->SlownikListBox()->EditingItem());
        // No Enter follows, so the editor is still open when the dialog is saved or closed.
        QTest::keyClicks(h->SlownikListBox()->EditingItem()->Edit()->Edit(), QStringLiteral("Jan"));
        if (save)
            QTest::mouseClick(f.SaveButton(), Qt::LeftButton);
        else
            f.close();
        // The form still exists here, so the values have to be back as soon as close() returns,
        // not only after the form's destructor has run.
        if (!save) {
            EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nowak"}));
            EXPECT_EQ(Values(QStringLiteral("Ulice")), QStringList({"Długa"}));
            EXPECT_TRUE(Values(QStringLiteral("Imiona")).isEmpty());
        }
    }
    // The state after the saving pass: the deleted name stays away, and the text of the unfinished
    // edit has become a value.
    EXPECT_TRUE(Values(QStringLiteral("Nazwiska")).isEmpty());
    EXPECT_EQ(Values(QStringLiteral("Imiona")), QStringList({"Jan"}));
    // Kept over a restart.
    TCore::Finalize();
    // The new core has to take its dictionaries from storage, so this tells saved values from
    // those that were only in memory.
    StartCore();
    EXPECT_TRUE(Values(QStringLiteral("Nazwiska")).isEmpty());
    EXPECT_TRUE(Values(QStringLiteral("Ulice")).isEmpty());
    EXPECT_EQ(Values(QStringLiteral("Imiona")), QStringList({"Jan"}));
}

TEST_F(SettingsDialogTest, ClearingAllDictionariesComesBackOnCancel) {
    StartCore();
    // Added before the form is made, so that the value belongs to the state which Cancel has to
    // bring back.
    Core->FieldHistoryModule()
        ->GetFieldSymbol(QStringLiteral("Nazwiska"))
        ->Items()
        ->Add(QStringLiteral("Nowak"));
    {
        TSettingsForm f;
        ShowForm(f);
        SelectTab(&f, f.tiSlowniki);
        AnswerNextBox(QStringLiteral("Tak"));
        QTest::mouseClick(f.HistoryFieldFrame->ClearAllButton(), Qt::LeftButton);
        // As with single values, clearing reaches the core before the dialog is saved; the check
        // after Cancel shows an actual restore.
        EXPECT_TRUE(Values(QStringLiteral("Nazwiska")).isEmpty());
        QTest::mouseClick(f.CancelButton(), Qt::LeftButton);
    }
    EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nowak"}));
    TCore::Finalize(); // the core's own save on the way out keeps the restored values
    StartCore();
    EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nowak"}));
}

TEST_F(SettingsDialogTest, SuggestionOptionsAndFocusData) {
    StoreSettings([](TSettingsModule& s) {
        s.SetAutoComplete(false);
        s.SetAutoCompleteMoreThan(true);
        s.SetAutoCompleteLength(3);
    });
    StartCore();
    Core->FieldHistoryModule()
        ->GetFieldSymbol(QStringLiteral("Nazwiska"))
        ->Items()
        ->Add(QStringLiteral("Nowak"));
    TSettingsForm f;
    ShowForm(f);
    SelectTab(&f, f.tiSlowniki);
    THistoryFieldFrame* h = f.HistoryFieldFrame;
    // The stored option is on, but suggestions as a whole are off, so the dependent box is shown
    // unchecked and disabled.
    EXPECT_FALSE(h->AutoCompleteMoreThan->isChecked());
    EXPECT_FALSE(h->AutoCompleteMoreThan->isEnabled());
    EXPECT_FALSE(h->AutoCompleteLength->isEnabled());
    // An unknown symbol leaves the combo box without a choice and does not keep an earlier one.
    h->SetFocusData(QStringLiteral("nieznany"), QString());
    EXPECT_EQ(h->SlownikiComboBox()->currentIndex(), -1);
    // Both arguments are matched without regard to letter case: "NAZWISKA" selects the dictionary
    // Nazwiska, and "nowak" opens the editor on its value "Nowak".
    h->SetFocusData(QStringLiteral("NAZWISKA"), QStringLiteral("nowak"));
    EXPECT_EQ(h->SlownikiComboBox()->currentText(), QStringLiteral("Nazwiska"));
    ASSERT_TRUE(h->SlownikListBox()->EditingItem());
    // Escape drops the change without a question.
    kit::TypeOver(h->SlownikListBox()->EditingItem()->Edit()->Edit(), QStringLiteral("Zmiana"));
    KeyToFocus(&f, Qt::Key_Escape);
    EXPECT_FALSE(h->SlownikListBox()->EditingItem());
    // While a value is being edited, Escape ends that edit alone. The dialog stays open and can
    // still be saved below.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nowak"}));
    kit::ClickLeft(h->AutoComplete);
    EXPECT_TRUE(h->AutoCompleteMoreThan->isEnabled());
    QTest::mouseClick(f.SaveButton(), Qt::LeftButton);
    EXPECT_TRUE(Core->SettingsModule()->GetAutoComplete());
    // The length field was disabled when the dialog opened, yet saving must keep the stored 3.
    EXPECT_EQ(Core->SettingsModule()->GetAutoCompleteLength(), 3);
}

TEST_F(SettingsDialogTest, ClearingAValueAsksAndConfirmingRemovesIt) {
    StartCore();
    Core->FieldHistoryModule()
        ->GetFieldSymbol(QStringLiteral("Nazwiska"))
        ->Items()
        ->Add(QStringLiteral("Nowak"));
    TSettingsForm f;
    ShowForm(f);
    SelectTab(&f, f.tiSlowniki);
    THistoryFieldFrame* h = f.HistoryFieldFrame;
    ChooseSlownik(h, QStringLiteral("Nazwiska"));
    // The list holds exactly the one value added above, so front() has an element to return.
    h->SlownikListBox()->SetSelected(h->SlownikListBox()->GlobalItems().front());
    QTest::mouseClick(h->EditButton(), Qt::LeftButton);
    ASSERT_TRUE(h->SlownikListBox()->EditingItem());
    // An emptied text counts as a wish to remove the value: even the button that cancels the edit
    // asks about it, and the answer "Usuń" deletes it.
    kit::TypeOver(h->SlownikListBox()->EditingItem()->Edit()->Edit(), QString());
    AnswerNextBox(QStringLiteral("Usuń"));
    QTest::mouseClick(h->CancelEditButton(), Qt::LeftButton);
    // The whole list is compared, so exactly one question may have been shown.
    EXPECT_EQ(boxTexts, QStringList({"Czy usunać wartość?"}));
    EXPECT_TRUE(Values(QStringLiteral("Nazwiska")).isEmpty());
    // The removed row is released by a deferred delete; without delivering it here the count could
    // still include that row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(h->SlownikListBox()->GlobalCount(), 0);
}

// A text that cannot be unpacked becomes a readable marker. It contains none of the expected keys,
// so a check that something is present fails and shows it, while a check that something is absent
// holds for the marker too.
QString Unpacked(const QString& Stored) {
    return UnpackStringBase64(Stored).value_or(QStringLiteral("(uszkodzony)"));
}

// Each case starts from a damaged stored text, fills in the form and looks at the unpacked result.
// The part after the loop continues with what the last case stored.
TEST_F(SettingsDialogTest, InternetSettingsStoreTheProxyTextAndNeverThePlainPassword) {
    struct TCase {
        const char* Name;
        bool Same;
        QString HttpsHost;
        QString Proxy;
    };
    // One proxy for both protocols is written as a bare "host:port". Separate ones are written as
    // "http=...;https=...", and an empty port leaves out the colon as well. The line break at the
    // end of the expected text matters: it proves that nothing follows the https host.
    const TCase cases[] = {
        {"the same for https", true, {}, "Proxy=proxy.lan:3128\r\n"},
        {"https of its own without a port", false, "bezpieczny.lan",
         "Proxy=http=proxy.lan:3128;https=bezpieczny.lan\r\n"},
    };
    for (const TCase& c : cases) {
        StoreSettings([](TSettingsModule& s) { s.SetInternetSettings(QStringLiteral("uszkodzone")); });
        StartCore();
        {
            TInternetSettingsForm f;
            ShowForm(f);
            // The damaged text must not stop the dialog: it falls back to the system proxy with
            // empty, disabled address fields.
            EXPECT_FALSE(f.rbNoProxy->isChecked()) << c.Name;
            EXPECT_TRUE(f.rbSystemProxy->isChecked()) << c.Name;
            EXPECT_TRUE(f.eAddressHTTP->text().isEmpty());
            EXPECT_FALSE(f.eAddressHTTP->isEnabled());
            kit::ClickLeft(f.rbSetAppProxy);
            EXPECT_TRUE(f.eAddressHTTP->isEnabled());
            kit::TypeOver(f.eAddressHTTP, QStringLiteral("proxy.lan"));
            kit::TypeOver(f.ePortHTTP, QStringLiteral("3128"));
            // A click toggles, so it is made only when the box differs from the wanted state; the
            // test does not depend on how the box starts.
            if (f.cbCopyHTTPToHTTPS->isChecked() != c.Same) kit::ClickLeft(f.cbCopyHTTPToHTTPS);
            EXPECT_EQ(f.eAddressHTTPS->isEnabled(), !c.Same);
            if (!c.Same) kit::TypeOver(f.eAddressHTTPS, c.HttpsHost);
            kit::TypeOver(f.eUserName, QStringLiteral("jan"));
            kit::TypeOver(f.ePassword, QStringLiteral("tajne"));
            Picture(&f, QStringLiteral("internet-settings"));
            QTest::keyClick(f.ePassword, Qt::Key_Return);
            EXPECT_FALSE(f.isVisible());
        }
        // Read through a temporary module once the form is gone, so this is the stored text and
        // not the form's.
        const QString text = Unpacked(TSettingsModule().GetInternetSettings());
        EXPECT_TRUE(text.contains(c.Proxy)) << c.Name << " " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("UserName=jan\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("UseUserProxy=1\r\n")));
        EXPECT_FALSE(text.contains(QStringLiteral("tajne"))) << text.toStdString();
        TCore::Finalize();
    }
    // "Bez proxy" keeps the own proxy's details in the text, and the dialog shows them again.
    StartCore();
    {
        // The stored text is still that of the second case, with an https host of its own, and
        // that host is expected again below.
        TInternetSettingsForm f;
        ShowForm(f);
        EXPECT_TRUE(f.rbSetAppProxy->isChecked());
        // The dialog gets the password back although the stored text does not contain it in plain
        // form.
        EXPECT_EQ(f.ePassword->text(), QStringLiteral("tajne"));
        kit::ClickLeft(f.rbNoProxy);
        EXPECT_FALSE(f.eAddressHTTP->isEnabled());
        // This button accepts the dialog: the text read next already carries the new choice.
        QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    }
    const QString text = Unpacked(TSettingsModule().GetInternetSettings());
    EXPECT_TRUE(text.contains(QStringLiteral("IgnoreProxy=1\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Proxy=http=proxy.lan:3128;https=bezpieczny.lan\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("UserName=jan\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("UseUserProxy=1")));
    {
        TInternetSettingsForm f;
        ShowForm(f);
        EXPECT_TRUE(f.rbNoProxy->isChecked());
        // With "no proxy" stored, the fields start empty and the copy box checked, even though the
        // text still holds the proxy's details.
        EXPECT_TRUE(f.eAddressHTTP->text().isEmpty());
        EXPECT_TRUE(f.cbCopyHTTPToHTTPS->isChecked());
        kit::ClickLeft(f.rbSetAppProxy);
        QTest::mouseClick(f.rButtonSpeedButton1, Qt::LeftButton); // Anuluj
    }
    // Choosing the own proxy here, with its fields empty, would overwrite those details if Cancel
    // stored anything.
    EXPECT_EQ(Unpacked(TSettingsModule().GetInternetSettings()), text);
}

TEST_F(SettingsDialogTest, TheProxyButtonOpensTheInternetSettingsWhichTheHttpsClientUses) {
    // Plays a proxy that wants a login. A request without the right credentials gets 407 with a
    // Basic challenge; one carrying the Base64 form of "jan:tajne" gets the answer checked at the
    // end. That answer therefore proves that the password survived storing and was sent.
    TLocalServer proxy([](const TTestRequest& r) {
        if (r.headers.contains("Proxy-Authorization: Basic " + QByteArray("jan:tajne").toBase64()))
            return TTestResponse{200, "OK", "przez proxy"};
        TTestResponse refused{407, "Proxy Authentication Required", ""};
        refused.headers << qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"p\""));
        return refused;
    });
    StartCore();
    TSettingsForm f;
    ShowForm(f);
    SelectTab(&f, f.tiInternet);
    bool seen = false;
    WhenModal([&](QWidget* M) {
        auto* i = dynamic_cast<TInternetSettingsForm*>(M);
        ASSERT_TRUE(i);
        seen = true;
        EXPECT_EQ(i->windowTitle(), QStringLiteral("Ustawienia internetowe"));
        kit::ClickLeft(i->rbSetAppProxy);
        kit::TypeOver(i->eAddressHTTP, QStringLiteral("127.0.0.1"));
        // The port is known only at run time, from the server that is already listening.
        kit::TypeOver(i->ePortHTTP, QString::number(proxy.Port()));
        kit::TypeOver(i->eUserName, QStringLiteral("jan"));
        kit::TypeOver(i->ePassword, QStringLiteral("tajne"));
        QTest::keyClick(i->ePassword, Qt::Key_Return);
    });
    QTest::mouseClick(f.ProxyButton(), Qt::LeftButton);
    ASSERT_TRUE(seen);
    // The settings dialog is closed without saving. The internet settings are there all the same,
    // because their own dialog stored them when it was accepted.
    f.close();
    const QString stored = TSettingsModule().GetInternetSettings();
    EXPECT_FALSE(Unpacked(stored).contains(QStringLiteral("tajne")));
    auto client = CreateHTTPSClient(stored, false);
    // Names under .invalid are reserved and never resolve, so the answer can only have come
    // through the proxy. The address is plain http, for which a client hands the proxy the request
    // itself instead of asking it for a tunnel.
    EXPECT_EQ(client->Get(QStringLiteral("http://updates.invalid/x")), QStringLiteral("przez proxy"));
}

// ---- the database folder dialog

TEST_F(SettingsDialogTest, TheDatabaseFolderDialogChecksTheChoiceAndGivesTheTrimmedPath) {
    StartCore();
    // The constructor's second argument decides whether Rectangle2 is part of the form, and the
    // form is 30 pixels higher with it. The form is never shown here, so isVisible() would be
    // false in both cases; isVisibleTo() tells whether the part would appear along with the form.
    for (const int entries : {0, 2}) {
        TDBPathForm f(nullptr, entries);
        EXPECT_EQ(f.Rectangle2->isVisibleTo(&f), entries > 0);
        EXPECT_EQ(f.height(), entries ? 165 : 135);
        EXPECT_EQ(f.width(), 633);
    }
    // Both folders end with a slash, so a file name can be appended to them directly.
    EXPECT_TRUE(TDBPathForm::DocumentsFolder().endsWith(QStringLiteral("/Dokumenty Wep/")));
    EXPECT_TRUE(TDBPathForm::ApplicationDataFolder().endsWith(QStringLiteral("/Kvo_software/R2022/")));
    const QString folder = dir.filePath(QStringLiteral("inny"));
    QDir().mkpath(folder);
    struct TCase {
        const char* Name;
        bool Other;
        QString Typed;
        QString Box; // empty: the dialog closes
    };
    // The first three rows each stop at a different check and name its message. In the last row
    // the blanks around the path are trimmed, so Result() equals the folder created above; the
    // third row's "brak" is never created.
    const TCase cases[] = {
        {"nothing chosen", false, {}, "Należy wybrać jedną z opcji."},
        {"only blanks", true, "   ", "Ścieżka nie może być pusta."},
        {"a missing folder", true, folder + "/brak", "Podany folder nie istnieje."},
        {"an existing folder with blanks around", true, "  " + folder + " ", {}},
    };
    for (const TCase& c : cases) {
        TDBPathForm f(nullptr, 1);
        ShowForm(f);
        Picture(&f, QStringLiteral("database-folder"));
        if (c.Other) {
            kit::ClickLeft(f.RadioButton4);
            EXPECT_TRUE(f.Edit()->isEnabled());
            kit::TypeOver(f.Edit()->FlatSearchEdit()->Edit(), c.Typed);
        } else {
            EXPECT_FALSE(f.Edit()->isEnabled());
        }
        // An answer is prepared only for the rows that expect a message; it must be in place
        // before Enter, since the box blocks until it is closed.
        if (!c.Box.isEmpty()) AnswerNextBox(QStringLiteral("Zamknij"));
        KeyToFocus(&f, Qt::Key_Return);
        if (c.Box.isEmpty()) {
            EXPECT_FALSE(f.isVisible()) << c.Name;
            EXPECT_EQ(f.Result(), folder) << c.Name;
        } else {
            // A refused choice leaves the dialog open, so that it can be corrected.
            EXPECT_TRUE(f.isVisible()) << c.Name;
            ASSERT_FALSE(boxTexts.isEmpty()) << c.Name;
            // takeLast() also removes the text, so a later row cannot pass on an earlier row's
            // message. The ASSERT before it is needed because takeLast() must not be called on an
            // empty list.
            EXPECT_EQ(boxTexts.takeLast(), c.Box) << c.Name;
        }
    }
}

// One choice at a time: the offered folder chosen after "inny:" takes its place, the own path's edit is off
// again, and the offered folder is the result.
TEST_F(SettingsDialogTest, TheDatabaseFolderDialogKeepsOneChoice) {
    StartCore();
    TDBPathForm f(nullptr, 1);
    ShowForm(f);
    kit::ClickLeft(f.RadioButton4);
    // A folder that does not exist: if this text still counted after another choice, Enter would
    // bring up a message instead of closing the dialog.
    kit::TypeOver(f.Edit()->FlatSearchEdit()->Edit(), QStringLiteral("/nie/ma/takiego"));
    kit::ClickLeft(f.RadioButton1);
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.RadioButton4->isChecked());
    EXPECT_FALSE(f.Edit()->isEnabled());
    // Going to the third option and back shows that the offered folders also exclude each other,
    // not just the own path.
    kit::ClickLeft(f.RadioButton3);
    EXPECT_FALSE(f.RadioButton1->isChecked());
    kit::ClickLeft(f.RadioButton1);
    QString box;
    // No message is expected, but an unexpected one would block the key press below for good. The
    // watcher notes its text, or "?" if it has no label, and closes it, so the test fails with a
    // reason instead of hanging.
    QPointer<QTimer> watcher = kit::OnNextModal([&box](QWidget* M) {
        box = M->findChild<QLabel*>() ? M->findChild<QLabel*>()->text() : QStringLiteral("?");
        M->close();
    });
    KeyToFocus(&f, Qt::Key_Return);
    // The watcher refers to the local variable box and must not outlive it. QPointer turns null if
    // the timer has already been deleted, and deleting null does nothing.
    delete watcher.data();
    EXPECT_TRUE(box.isEmpty()) << box.toStdString();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Result(), TDBPathForm::DocumentsFolder());
}

// The button beside "inny:" shows its folder, not a blank square: greyed while the choice is off, plain once
// it is on, and under the pointer.
TEST_F(SettingsDialogTest, TheDatabaseFolderDialogsFileButtonShowsItsFolder) {
    StartCore();
    TDBPathForm f(nullptr, 1);
    ShowForm(f);
    TFlatButtonMenu* button = f.Edit()->FlatIconButton();
    ASSERT_TRUE(button->Icon());
    // Makes sure the first drawing check really looks at the greyed state; the ASSERT after the
    // click does the same for the enabled one.
    ASSERT_FALSE(button->isEnabled());
    EXPECT_TRUE(kit::ShowsDrawing(button->Icon())) << "off";
    kit::ClickLeft(f.RadioButton4);
    ASSERT_TRUE(button->isEnabled());
    EXPECT_TRUE(kit::ShowsDrawing(button->Icon())) << "on";
    QTest::mouseMove(button);
    EXPECT_TRUE(kit::ShowsDrawing(button->Icon())) << "under the pointer";
    Picture(&f, QStringLiteral("database-folder-other"));
}

TEST_F(SettingsDialogTest, AnUnreachableDatabaseFolderAsksAndTheChosenFolderGetsTheDatabase) {
    // The stored path leads into a folder that is never created, so the connection cannot open its
    // database there and has to ask for another folder.
    StoreSettings([&](TSettingsModule& s) {
        StoreSQLiteConnection(&s, dir.filePath(QStringLiteral("zniknal/folder/RycoZub.sdb")));
    });
    StartCore();
    const QString folder = dir.filePath(QStringLiteral("nowy"));
    QDir().mkpath(folder);
    TDataBaseModule module(Core->SettingsModule(), QStringLiteral(RYCO_BIN_DIR "/libRycoZubDB.so"));
    // The module asks for a folder through this hook, which opens the dialog and passes on the
    // number of configured databases. It holds a reference to the module and is stored in that
    // module, so the two live equally long.
    module.Hooks().GetDBPath = [&module] {
        return TDBPathForm::GetDBPath(nullptr, module.Settings().DataBaseSettngItemList().Count());
    };
    bool asked = false;
    WhenModal([&](QWidget* M) {
        auto* f = dynamic_cast<TDBPathForm*>(M);
        ASSERT_TRUE(f);
        asked = true;
        // The extra part is visible only when that number is above zero, so this also checks that
        // the hook passed the count on.
        EXPECT_TRUE(f->Rectangle2->isVisible());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Wybór foldera dla domyślnej bazy danych (SQLite)"));
        kit::ClickLeft(f->RadioButton4);
        kit::TypeOver(f->Edit()->FlatSearchEdit()->Edit(), folder);
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    });
    // Blocks while the folder dialog is open and then goes on with the chosen folder; that is why
    // WhenModal() had to be called first.
    module.SetConnected(true);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(module.Connected()) << module.LastErrorMessage().toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/RycoZub.sdb")));
    // Closes the database before the module is destroyed at the end of the test.
    module.SetConnected(false);
}

// The application-data folder chosen at the first start holds personal data: it is made the owner's only (it
// was made 0755), and closed to others again when a later start finds it open.
TEST_F(SettingsDialogTest, TheChosenDatabaseFolderIsTheOwnersOnlyFromItsCreation) {
    // qgetenv() returns a null array for a variable that is not set and an empty one for a
    // variable set to nothing. The guard below uses the difference to restore either state
    // exactly, also when an ASSERT leaves the test early.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("dane"))));
    const auto restore = qScopeGuard([&] {
        if (dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
    });
    StoreSettings([&](TSettingsModule& s) {
        StoreSQLiteConnection(&s, dir.filePath(QStringLiteral("zniknal/folder/RycoZub.sdb")));
    });
    StartCore();
    const QString folder = TDBPathForm::ApplicationDataFolder();
    // Stops the test before anything is created if the redirection did not work, since the folder
    // would then be the user's real data folder.
    ASSERT_TRUE(folder.startsWith(dir.filePath(QStringLiteral("dane/"))));
    TDataBaseModule module(Core->SettingsModule(), QStringLiteral(RYCO_BIN_DIR "/libRycoZubDB.so"));
    module.Hooks().GetDBPath = [&module] {
        return TDBPathForm::GetDBPath(nullptr, module.Settings().DataBaseSettngItemList().Count());
    };
    WhenModal([&](QWidget* M) {
        auto* f = dynamic_cast<TDBPathForm*>(M);
        ASSERT_TRUE(f);
        // In this dialog the third option is the application-data folder, the one whose path was
        // read above.
        kit::ClickLeft(f->RadioButton3);
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    });
    module.SetConnected(true);
    ASSERT_TRUE(module.Connected()) << module.LastErrorMessage().toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("RycoZub.sdb")));
    // Octal 0700: the owner may read, write and enter the folder, the group and others nothing.
    EXPECT_EQ(PosixMode(folder), 0700);
    module.SetConnected(false);

    // Opens the folder to others for reading and entering, which is 0705, to stand for a folder
    // found open at a later start.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    // No dialog is prepared this time: the folder chosen before is kept, so connecting again
    // should not ask. The rights must be back at 0700 afterwards.
    module.SetConnected(true);
    ASSERT_TRUE(module.Connected()) << module.LastErrorMessage().toStdString();
    EXPECT_EQ(PosixMode(folder), 0700);
    module.SetConnected(false);
}

TEST_F(SettingsDialogTest, AValueOutsideTheCodePageTypedInTheDialogComesBackAfterARestart) {
    StartCore();
    {
        TSettingsForm f;
        ShowForm(f);
        SelectTab(&f, f.tiSlowniki);
        ChooseSlownik(f.HistoryFieldFrame, QStringLiteral("Nazwiska"));
        KeyToFocus(&f, Qt::Key_Insert);
        ASSERT_TRUE(f.HistoryFieldFrame->SlownikListBox()->EditingItem());
        QLineEdit* e = f.HistoryFieldFrame->SlownikListBox()->EditingItem()->Edit()->Edit();
        QTest::keyClicks(e, QStringLiteral("Nu"));
        // A line edit inserts the text carried by the key event, not the key code, so the
        // character is sent explicitly as the event's text.
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Ntilde, QStringLiteral("ñ"), Qt::NoModifier);
        QTest::keyClicks(e, QStringLiteral("ez"));
        // Enter commits the value to the dictionary, and only then is the dialog saved.
        KeyToFocus(&f, Qt::Key_Return);
        QTest::mouseClick(f.SaveButton(), Qt::LeftButton);
    }
    // The restart makes the new core read the value from storage. A character lost or replaced on
    // the way, as in "Nu?ez" or "Nunez", would fail the exact comparison below.
    TCore::Finalize();
    StartCore();
    EXPECT_EQ(Values(QStringLiteral("Nazwiska")), QStringList({"Nuñez"}));
}

} // namespace test_settings_dialogs
