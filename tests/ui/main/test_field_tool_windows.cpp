// The main window's note entry on a real PIT-37: the focused box's notes, kept in the file and undone,
// and the users' questions entry, off without a collection for the year.
#include "base/child_of.h"
#include "file_commands_fixture.h"

#include "app/core.h"
#include "import/year/help_file_module.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/expander_flat_button.h"
#include "ui/formview/formul_tooltip_note_form.h"
#include "ui/main/field_tool_windows.h"
#include "ui/main/main_form_windows.h"

#include <QPlainTextEdit>

using uComponents::TMenuItem;
using uMainForm::TMainForm;
namespace test_field_tool_windows {

using namespace file_commands_fixture;

// Checks the note and help windows by driving a real main window: menu entries are triggered, and
// whatever modal window comes up is answered by a handler set beforehand. The fixture registers
// the tool windows on top of the base set-up and unregisters the note and help-search ones before
// the base tear-down, so the next test starts without them. One test follows a note from the
// focused box through undo, redo, saving and reopening. The other starts the core with a replaced
// help module and checks what the help entries show when that module has been given no texts.
struct FieldToolWindowsTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        RegisterFieldToolWindows();
    }
    void TearDown() override {
        RegisterMainFormWindow(uMainFormWindows::cFormulNoteForm, nullptr);
        RegisterMainFormWindow(uMainFormWindows::cHelpSearchForm, nullptr);
        MainFormTest::TearDown();
    }
};

TEST_F(FieldToolWindowsTest, TheFocusedBoxsNoteIsSavedWithTheFileAndUndone) {
    StartCore();
    TMainForm* w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    TPITFormul* pit37 = AddForm(w, PIT37);
    ASSERT_TRUE(pit37);
    w->FormulTreeUpdate();
    TypeIntoBox(w, QStringLiteral("52"), QStringLiteral("100"));
    // Back onto box 52, which the Tab left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    TMenuItem* menu = w->MenuItem(QStringLiteral("miNotatka"));
    ASSERT_TRUE(menu);
    // The entry depends on which box has the focus, so its state is refreshed after the focus has
    // moved back and before it is read.
    w->UpdateFieldMenu();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->Text(), QStringLiteral("Notatka do aktywnego pola"));
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miPytaniaUzytkownikow"))->isEnabled());
    QStringList headers;
    // Set before the trigger below, which does not return until the modal window has closed; that
    // is why the handler may fill the local list by reference.
    WhenModal([&](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Notatki"));
        TFormulTooltipNoteForm* n = TFormulTooltipNoteForm::Current();
        for (TNoteExpander* p : n->ExpanderList())
            headers << p->ExpandButton()->Text();
        // Nothing is clicked first, so the window must open with the cursor already in the note of
        // box 52; text landing in the form's note would fail the check on the box.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("umowa z maja"));
        m->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools/notatki-okno.png"));
        QTest::mouseClick(n->ZapiszButton(), Qt::LeftButton);
    });
    menu->trigger();
    EXPECT_EQ(headers,
              (QStringList{QStringLiteral("Notatka do formularza"), QStringLiteral("Notatka do pola 52")}));
    EXPECT_EQ(Item(FirstPIT37(w), cBox52)->GetNote(), QStringLiteral("umowa z maja"));
    // Ctrl+Z takes the note away, Ctrl+Shift+Z brings it back.
    w->MenuItem(QStringLiteral("miCofnij"))->trigger();
    EXPECT_TRUE(Item(FirstPIT37(w), cBox52)->GetNote().isEmpty());
    w->MenuItem(QStringLiteral("miPrzywroc"))->trigger();
    EXPECT_EQ(Item(FirstPIT37(w), cBox52)->GetNote(), QStringLiteral("umowa z maja"));

    // The name is given without an extension; the file is expected under the name with the
    // extension added.
    const QString file = dir.filePath(QStringLiteral("notatka"));
    ChooseInNextFileDialog(file);
    w->MenuItem(QStringLiteral("miZapisz"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(file + cExt));
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    QTest::qWait(20);
    w->MenuItem(QStringLiteral("miHistory0"))->trigger();
    ASSERT_TRUE(w->RozliczenieVisible());
    // The form is looked up again because closing and reopening replaced the settlement that the
    // earlier pointer came from.
    EXPECT_EQ(Item(FirstPIT37(w), cBox52)->GetNote(), QStringLiteral("umowa z maja"));
}

TEST_F(FieldToolWindowsTest, HelpItemsWithoutTheirTextsSaySoInTheirWindow) {
    auto& factory = CoreFactories().Modules[TCoreModuleKind::cmHelpFile];
    const auto saved = factory;
    // This module gets its window hooks and nothing else. The replacement has to be in place
    // before the core starts, and the previous factory is put back straight afterwards.
    factory = [](TCore&) -> std::shared_ptr<void> {
        auto m = std::make_shared<THelpFileModule>();
        InstallBrowserWindowHooks(*m);
        return m;
    };
    StartCore();
    CoreFactories().Modules[TCoreModuleKind::cmHelpFile] = saved;
    TMainForm* w = NewWindow();
    ASSERT_TRUE(Core->Module(TCoreModuleKind::cmHelpFile));
    QList<QUrl> opened;
    // Addresses are recorded instead of reaching a browser, and true reports them as opened.
    platform::ShellServices().OpenUrl = [&](const QUrl& U) {
        opened << U;
        return true;
    };
    for (const char* item : {"miJakiFormularzWybrac", "miLimityIWskazniki", "miOPodatkuOdOsobFizycznych"}) {
        TMenuItem* m = w->MenuItem(QLatin1String(item));
        ASSERT_TRUE(m) << item;
        m->trigger();
        auto* form = ChildOf<TFormulTooltipWebBrowserForm>(w);
        ASSERT_TRUE(form || !opened.isEmpty()) << item; // a window, or the encyclopedia's page
        if (!form) continue;
        const QString text = form->WebBrowser()->toPlainText();
        EXPECT_FALSE(text.trimmed().isEmpty()) << item;
        if (QLatin1String(item) == QLatin1String("miOPodatkuOdOsobFizycznych")) {
            EXPECT_TRUE(text.contains(QStringLiteral("nie jest dołączony do tej wersji programu")))
                << qPrintable(text);
        }
        form->close();
        // Closing alone may leave the object among the window's children, where the next round's
        // search could find it instead of a new one.
        delete form;
    }
    platform::ShellServices().OpenUrl = nullptr;
}

} // namespace test_field_tool_windows
