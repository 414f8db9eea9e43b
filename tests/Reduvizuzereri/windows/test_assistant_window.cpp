// The assistant's main window on the year's schema: adding data through the menu of addable items and the
// editing window, the trees, undo and redo, saving and the recent files, and the choice of output forms.
#include "windows_fixture.h"

#include "Reduvizuzereri/utils.h"
#include "Reduvizuzereri/windows/data_form.h"
#include "Reduvizuzereri/windows/data_form_controls.h"
#include "Reduvizuzereri/windows/data_tree_view.h"
#include "Reduvizuzereri/windows/datadef_menu_form.h"
#include "Reduvizuzereri/windows/prep_ui.h"
#include "Reduvizuzereri/windows/rozliczenie_form.h"
#include "Reduvizuzereri/windows/select_forms_form.h"

#include "platform/process_transport.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <atomic>

namespace test_assistant_window {

using namespace RycoPrep;

namespace {

// Drives a real TRozliczenieForm with clicks, typed keys and menu actions, then reads the result
// back from its trees, captions, message boxes and files. The fixture owns the window and replaces
// its file dialog; its helpers add data through the menu and the editing window as a user would.
// Whatever has to answer a modal window is always registered before the click or action that opens
// it. The hand-over tests add a listening program in a second thread and a private runtime folder,
// and follow one document from the choice window to a message or to an error box.
struct TAssistantWindowTest : TPrepWindowsTest {
    void SetUp() override {
        TPrepWindowsTest::SetUp();
        SetPluginResourceFolder(QString()); // the year's own schema
        // Saving never opens a real dialog here: the hook hands back whatever nextFile holds at
        // that moment, and an empty string stands for a cancelled dialog. The lambda captures this
        // fixture, so TearDown has to take it out again.
        TRozliczenieForm::FileDialog() = [this](QWidget*, bool, const QString&) { return nextFile; };
    }
    void TearDown() override {
        // The window goes first, while the dialog hook and the base fixture it may still use are
        // in place. A test that stopped before making a window leaves w null, and deleting null
        // does nothing.
        delete w;
        TRozliczenieForm::FileDialog() = nullptr;
        TPrepWindowsTest::TearDown();
    }
    // Flattens the tree depth first, a parent before its children, into the texts of column 0.
    // Calling contains() on the result therefore asks whether some row at any depth has exactly
    // that text, not whether a row includes it.
    static QStringList Texts(QTreeWidget* T) {
        QStringList out;
        // A std::function rather than a plain lambda, because the walk has to call itself by name.
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* i) {
            out << i->text(0);
            for (int c = 0; c < i->childCount(); ++c)
                walk(i->child(c));
        };
        for (int i = 0; i < T->topLevelItemCount(); ++i)
            walk(T->topLevelItem(i));
        return out;
    }
    // "+" of the taxpayer, the accelerators typed into the filter, then the editing window's Action.
    void AddThroughMenu(const QString& Keys, std::function<void(TData_form*)> Action) {
        // The handler keeps its own copies of Keys and Action, so it does not depend on how long
        // the arguments of this call live.
        WhenModal([Keys, Action](QWidget* m) {
            auto* menu = qobject_cast<TDataDefMenu_form*>(m);
            ASSERT_TRUE(menu);
            // The keys reach the tree only when FilterTimer has run out. The wait below therefore
            // needs both conditions: a stopped timer alone does not say that the keys led to a
            // form, and a selected form alone could date from before the filter was applied.
            QTest::keyClicks(menu->eFilter, Keys);
            // the filter timer takes the keys
            if (!QTest::qWaitFor([menu] { return !menu->FilterTimer->isActive() && menu->FormDefSelected(); },
                                 5000)) {
                QTreeWidgetItem* c = menu->TreeView->currentItem();
                ADD_FAILURE() << "no form for " << Keys.toStdString() << " at "
                              << (c ? c->text(0).toStdString() : "-") << " filter "
                              << menu->eFilter->text().toStdString() << " top "
                              << menu->TreeView->topLevelItemCount() << " "
                              << (menu->TreeView->topLevelItemCount()
                                      ? menu->TreeView->topLevelItem(0)->text(0).toStdString()
                                      : "");
                // The menu is closed on failure too, so the test can go on and report instead of
                // sitting behind an open modal window.
                menu->reject();
                return;
            }
            Shot(menu, QStringLiteral("menu"));
            // Registered from inside the menu's handler and before bSelect is clicked, because
            // that click is what opens the editing window. A window of another type is closed and
            // Action is not run.
            WhenModal([Action](QWidget* e) {
                auto* f = qobject_cast<TData_form*>(e);
                if (!f) {
                    e->close();
                    return;
                }
                Action(f);
            });
            QTest::mouseClick(menu->bSelect, Qt::LeftButton);
        });
        // This click starts the chain, so it comes last: menu, filter, selection, editing window,
        // Action.
        QTest::mouseClick(w->bAdd_pod, Qt::LeftButton);
    }
    // "3" PIT-36, "2" its exempt employment income: the amount typed into the form's first amount box
    // (identification data alone makes no return).
    void AddIncome(const QString& Amount) {
        AddThroughMenu(QStringLiteral("32"), [Amount](TData_form* f) {
            TKwotaEdit* box = nullptr;
            QString seen;
            // The loop does not stop at the box it picks, so that seen lists each amount box for
            // the failure message as name:read-only:visible. An entry ending in ":0:1" is a box
            // that can be typed into; the first such box is taken.
            for (TKwotaEdit* k : f->findChildren<TKwotaEdit*>()) {
                seen += QStringLiteral("%1:%2:%3 ")
                            .arg(k->objectName())
                            .arg(k->GetReadOnly())
                            .arg(k->isVisible());
                if (!box && !k->GetReadOnly() && k->isVisible()) box = k;
            }
            if (!box) {
                ADD_FAILURE() << "no amount box in " << f->windowTitle().toStdString() << ": "
                              << seen.toStdString();
                f->reject();
                return;
            }
            // The click gives the inner edit the focus, as a user would; the amount is committed
            // by accepting the window, without leaving the box first.
            QTest::mouseClick(box->Edit(), Qt::LeftButton);
            QTest::keyClicks(box->Edit(), Amount);
            QTest::mouseClick(f->bOK, Qt::LeftButton);
        });
    }
    // Made by each test itself, since some need settings in place before the constructor runs;
    // deleted in TearDown.
    TRozliczenieForm* w = nullptr;
    // The path the replaced file dialog returns next. Set it before triggering an action that
    // saves.
    QString nextFile;
};

// One continuous session: each step works on the data the step before left, so the order of the
// blocks matters.
TEST_F(TAssistantWindowTest, DataTypedInTheEditingWindowShowsInTheTreeAndUndoRedoSaveReopen) {
    w = new TRozliczenieForm;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ryco Zub - asystent danych 2022"));
    EXPECT_FALSE(w->mUndo->isEnabled());
    EXPECT_EQ(w->Tree(kd_podatnika)->topLevelItemCount(), 0);

    // "1" jumps to the identification data, "1" again to its first form
    AddThroughMenu(QStringLiteral("11"), [](TData_form* f) {
        auto* name = f->findChild<TTekstEdit*>(QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_Nazwisko"));
        ASSERT_TRUE(name);
        QTest::mouseClick(name->Edit(), Qt::LeftButton);
        QTest::keyClicks(name->Edit(), QStringLiteral("Kowalski"));
        Shot(f, QStringLiteral("editing"));
        QTest::mouseClick(f->bOK, Qt::LeftButton);
    });
    // Polled, because the tree need not be up to date the moment the helper returns. Undo and Redo
    // further down are checked without waiting, which also requires them to refresh the tree
    // before they return.
    ASSERT_SOON(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Kowalski")));
    EXPECT_TRUE(w->IsDataChanged());
    EXPECT_TRUE(w->mUndo->isEnabled());
    Shot(w, QStringLiteral("assistant"));

    w->Undo();
    EXPECT_FALSE(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Kowalski")));
    EXPECT_TRUE(w->mRedo->isEnabled());
    w->Redo();
    EXPECT_TRUE(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Kowalski")));

    // "Zapisz jako" writes the data file and names it in the caption; a recent-file item reopens it
    nextFile = dir.filePath(QStringLiteral("moje dane.InRycoZub"));
    w->mSaveAs->trigger();
    EXPECT_TRUE(QFileInfo::exists(nextFile));
    // The caption takes the file name without folder and extension: "moje dane.InRycoZub" becomes
    // "moje dane".
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ryco Zub - asystent danych 2022 - \"moje dane\""));
    // The cleared flag also matters for the next step: with unsaved changes mNew would ask a
    // question, and no answer is prepared here.
    EXPECT_FALSE(w->IsDataChanged());
    w->mNew->trigger();
    EXPECT_EQ(w->Tree(kd_podatnika)->topLevelItemCount(), 0);
    QAction* recent = nullptr;
    // The item's text is its number and the full path, so a match on "&1" also proves that the
    // file just saved heads the list.
    for (QAction* a : w->DaneMenu()->actions())
        if (a->text() == QStringLiteral("&1 - ") + nextFile) recent = a;
    ASSERT_TRUE(recent);
    recent->trigger();
    EXPECT_TRUE(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Kowalski")));
    EXPECT_FALSE(w->mUndo->isEnabled()) << "opening resets the history";

    // "Twórz" shows the taxpayer's returns
    AddIncome(QStringLiteral("5000"));
    QTest::mouseClick(w->bGenForms, Qt::LeftButton);
    TTransferSelectForms_form* choice = w->TransferSelectForms();
    ASSERT_TRUE(choice && choice->isVisible());
    EXPECT_GT(choice->TreeModel(0)->Count(), 0);
    Shot(choice, QStringLiteral("choice"));
    choice->close();
}

// A date that is no date: the box is marked, "Akceptuj" warns once and keeps the window, the next press
// takes the entry, and the tree shows the value with its error line and mark.
TEST_F(TAssistantWindowTest, AWrongEntryIsMarkedAndWarnedOnAcceptAndTheTreeMarksIt) {
    w = new TRozliczenieForm;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // These are filled in while the editing window is open and checked after it has gone, when its
    // controls can no longer be asked.
    bool stayedOpen = false;
    TErrorType mark = et_None;
    QString shownWhileOpen;
    AddThroughMenu(QStringLiteral("11"), [&](TData_form* f) {
        auto* date = f->findChild<TDateEdit*>(QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_DataUr"));
        if (!date) {
            ADD_FAILURE() << "no date of birth";
            f->reject();
            return;
        }
        QTest::mouseClick(date->Edit(), Qt::LeftButton);
        // Shaped like a date, so the box accepts every character, but February has no 31st day and
        // the conversion fails.
        QTest::keyClicks(date->Edit(), QStringLiteral("31-02-1980"));
        AnswerBox(QStringLiteral("OK"));
        QTest::mouseClick(f->bOK, Qt::LeftButton);
        // Read between the two presses of bOK: the first press warns and must leave the window
        // open, the second one below accepts the entry as it is.
        stayedOpen = f->isVisible();
        mark = ErrorMarkOf(date->Edit());
        shownWhileOpen = date->Edit()->text();
        Shot(f, QStringLiteral("editing-error"));
        QTest::mouseClick(f->bOK, Qt::LeftButton);
    });
    // Waits until the editing window is gone, so that the count of boxes covers the second press
    // as well.
    ASSERT_SOON(!w->DataForm());
    ASSERT_EQ(boxes.size(), 1) << "one warning, on the first press only";
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"31-02-1980\" nie można przetworzyć na datę")))
        << boxes[0].toStdString();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(mark, et_High);
    EXPECT_EQ(shownWhileOpen, QStringLiteral("31-02-1980"))
        << "the box keeps what was typed, to be corrected";
    // the tree: caption, value, error line; the value line carries the mark
    Data::TreeView::TTreeViewItem* valueLine = nullptr;
    // The error line can quote the typed text, so a search for the date may find two rows, the
    // value and the message below it. Rows with "nie można" are passed over, which leaves the
    // value row.
    for (QTreeWidgetItem* i :
         w->Tree(kd_podatnika)
             ->findItems(QStringLiteral("31-02-1980"), Qt::MatchContains | Qt::MatchRecursive))
        if (!i->text(0).contains(QStringLiteral("nie można")))
            valueLine = static_cast<Data::TreeView::TTreeViewItem*>(i);
    ASSERT_TRUE(valueLine) << Texts(w->Tree(kd_podatnika)).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valueLine->ErrorMark(), et_High);
    EXPECT_FALSE(valueLine->icon(0).isNull());
    ASSERT_EQ(valueLine->childCount(), 1);
    EXPECT_TRUE(valueLine->child(0)->text(0).contains(QStringLiteral("nie można przetworzyć na datę")));
    EXPECT_TRUE(valueLine->isExpanded());
    Shot(w, QStringLiteral("assistant-error"));
}

// The tree's context menu, opened with the right mouse button on a value: "Edytuj  (Enter)" opens the
// editing window on that value's box; "Usuń" deletes the form's data, which "Cofnij" brings back.
TEST_F(TAssistantWindowTest, TheTreesContextMenuEditsAndDeletesTheItemUnderTheMouse) {
    w = new TRozliczenieForm;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    AddThroughMenu(QStringLiteral("11"), [](TData_form* f) {
        auto* name = f->findChild<TTekstEdit*>(QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_Imie"));
        ASSERT_TRUE(name);
        QTest::mouseClick(name->Edit(), Qt::LeftButton);
        QTest::keyClicks(name->Edit(), QStringLiteral("Anna"));
        QTest::mouseClick(f->bOK, Qt::LeftButton);
    });
    QTreeWidget* tree = w->Tree(kd_podatnika);
    ASSERT_SOON(Texts(tree).contains(QStringLiteral("Anna")));
    auto rightClickOn = [&](const QString& Text) {
        // The match is exact and must be unique; otherwise the click could land on another row
        // that happens to show the same text.
        const QList<QTreeWidgetItem*> found = tree->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << Text.toStdString();
        // visualItemRect gives the row's present place in the viewport, so the row is scrolled
        // into view first; the point of a hidden row would lie outside the visible area.
        tree->scrollToItem(found[0]);
        const QPoint at = tree->visualItemRect(found[0]).center();
        // Sent to the native window, with the point mapped from the viewport to w, because Qt
        // raises the context menu event on that path. A click sent straight to the viewport widget
        // would deliver only the mouse events.
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, tree->viewport()->mapTo(w, at));
    };
    // select another item first: the right button selects the one under the mouse
    tree->setCurrentItem(tree->topLevelItem(0));
    QString focusedPath;
    WhenModal([&focusedPath](QWidget* m) {
        auto* f = qobject_cast<TData_form*>(m);
        if (!f) {
            m->close();
            return;
        }
        // The widget with the focus is the inner line edit, named "edit" in these controls; the
        // name from the schema sits on its parent. That parent's name is what tells which value
        // the window opened on.
        ASSERT_SOON(f->focusWidget() && f->focusWidget()->objectName() == QStringLiteral("edit"));
        auto* name = qobject_cast<TTekstEdit*>(f->focusWidget()->parentWidget());
        focusedPath = name ? name->objectName() : f->focusWidget()->parentWidget()->objectName();
        // End drops any selection and moves behind the existing text, so the typing appends:
        // "Anna" becomes "Anna-Maria" instead of being replaced.
        QTest::keyClick(f->focusWidget(), Qt::Key_End);
        QTest::keyClicks(f->focusWidget(), QStringLiteral("-Maria"));
        QTest::mouseClick(f->bOK, Qt::LeftButton);
    });
    // Both the answer to the popup menu and the handler of the editing window are waiting before
    // the right click sets things going.
    ChooseMenuItem(QStringLiteral("Edytuj  (Enter)"));
    rightClickOn(QStringLiteral("Anna"));
    ASSERT_SOON(Texts(tree).contains(QStringLiteral("Anna-Maria")));
    EXPECT_EQ(focusedPath, QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_Imie"))
        << "the editing window starts on the value's box";

    ChooseMenuItem(QStringLiteral("Usuń"));
    rightClickOn(QStringLiteral("Anna-Maria"));
    ASSERT_SOON(!Texts(tree).contains(QStringLiteral("Anna-Maria")));
    w->Undo();
    EXPECT_TRUE(Texts(tree).contains(QStringLiteral("Anna-Maria")));
}

TEST_F(TAssistantWindowTest, ChangedDataAsksBeforeItIsReplacedAndCancelKeepsIt) {
    w = new TRozliczenieForm;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    AddThroughMenu(QStringLiteral("11"), [](TData_form* f) {
        auto* name = f->findChild<TTekstEdit*>(QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_Imie"));
        ASSERT_TRUE(name);
        QTest::mouseClick(name->Edit(), Qt::LeftButton);
        QTest::keyClicks(name->Edit(), QStringLiteral("Anna"));
        QTest::mouseClick(f->bOK, Qt::LeftButton);
    });
    ASSERT_SOON(w->IsDataChanged());
    // Each AnswerBox call serves the one question raised by the mNew after it. The three rounds
    // are cancel, yes with a cancelled save, and no; only the last may remove "Anna".
    AnswerBox(QStringLiteral("Anuluj"));
    w->mNew->trigger();
    // value(0) gives an empty string when no box came up, so a missing question shows as a failed
    // comparison and not as an out-of-range access.
    EXPECT_EQ(boxes.value(0), QStringLiteral("Dane były edytowane. Czy zapisać?"));
    EXPECT_TRUE(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Anna")));
    // Yes with a cancelled save dialog keeps the data too; No lets the new data come
    nextFile.clear();
    AnswerBox(QStringLiteral("Tak"));
    w->mNew->trigger();
    EXPECT_TRUE(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Anna")));
    AnswerBox(QStringLiteral("Nie"));
    w->mNew->trigger();
    EXPECT_FALSE(Texts(w->Tree(kd_podatnika)).contains(QStringLiteral("Anna")));
}

TEST_F(TAssistantWindowTest, ANewerDefinitionFileAsksToReloadAndNoAsksAgainLater) {
    w = new TRozliczenieForm;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // the hidden "Poli&gon" menu: the conversion item without an action is hidden once the window shows
    EXPECT_FALSE(w->mPoligon->menuAction()->isVisible());
    EXPECT_EQ(w->miKonwersjaNumeracji->text(), QStringLiteral("Konwersja numeracji na rok następny"));
    EXPECT_FALSE(w->miKonwersjaNumeracji->isVisible());
    EXPECT_TRUE(w->miRozszerzoneInformacje->isCheckable());
    // the year's schema comes from the resource: nothing is watched
    EXPECT_EQ(w->FolderWatcher(), nullptr);

    QTemporaryDir defs;
    ASSERT_TRUE(defs.isValid());
    const QString file = defs.filePath(QStringLiteral("Ryco2022.xml"));
    // Rewrites the same content and sets a modification time relative to now. The calls pass -100,
    // -50 and -20, so each requested time is later than the one before, and the test need not wait
    // for the clock to move on.
    const auto writeAt = [&file](int Seconds) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<root/>");
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(Seconds), QFileDevice::FileModificationTime));
    };
    writeAt(-100);
    // The name must be set before mNew, which is what selects the schema again and starts the
    // watching. The data is unchanged, so mNew asks nothing.
    w->RycoDataDef()->SetFileName(file);
    w->mNew->trigger(); // the schema is selected again and its file watched
    ASSERT_NE(w->FolderWatcher(), nullptr);
    // The watcher is given the folder that holds the file, not the file itself.
    EXPECT_EQ(w->FolderWatcher()->WatchingPath(), QFileInfo(file).absolutePath());
    // A QPointer turns null when its object is destroyed. That is how the test tells "No", which
    // leaves this menu alive, from "Yes", which replaces it.
    QPointer<TDataDefMenu_form> menu = w->DataDefMenu();

    QString title;
    const auto answer = [&](const QString& Button) {
        // Used instead of AnswerBox because the window title is checked too. Title and text are
        // recorded before the button is pressed, as the box may be gone afterwards. Button is
        // copied, since the handler runs after answer() has returned.
        WhenModal([this, &title, Button](QWidget* m) {
            title = m->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(m)) boxes << box->text();
            kit::PressOrClose(m, Button);
        });
    };
    // Prepared before the file is written: the question comes from the watcher, at a moment the
    // test does not choose.
    answer(QStringLiteral("Nie"));
    writeAt(-50);
    ASSERT_SOON(boxes.size() == 1);
    EXPECT_EQ(title, QStringLiteral("Nowa wersja definicji danych PIT"));
    EXPECT_EQ(boxes[0], QStringLiteral("Jest nowa definicja w pliku %1.\n\nCzy przeładować?").arg(file));
    EXPECT_TRUE(menu); // No changes nothing
    // a later change asks again; Yes takes the schema again and makes the menu of addable items anew
    answer(QStringLiteral("Tak"));
    writeAt(-20);
    ASSERT_SOON(boxes.size() == 2);
    ASSERT_SOON(!menu);
    EXPECT_FALSE(w->IsDataChanged());
    EXPECT_NE(w->FolderWatcher(), nullptr);
    // the new time is remembered: the window re-armed on the same file asks nothing
    w->mNew->trigger();
    // There is no event to wait for when nothing should happen, so a wrong question is given a
    // short time to appear before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(boxes.size(), 2);
    // The definition would otherwise go on naming a file in defs, and that folder is deleted when
    // this test ends, before TearDown deletes the window.
    w->RycoDataDef()->SetFileName(QString());
}

// "/TEST" with "TESTFIELDS": the boxes the tables do not know are shown once the schema is taken, and the
// window still opens.
TEST_F(TAssistantWindowTest, UnderTestFieldsTheMissingOutputBoxesAreShown) {
    // The smallest schema that sets off the report: a single amount box assigned to number 9999 of
    // PIT37. The message expected below is made from those two parts, "PIT37:9999".
    static const char kYear[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root name="test">
  <head src="IDENT"><params><cpt>DANE</cpt></params>
    <form src="Dane"><params><cpt>Dane</cpt></params>
      <kwota name="zla"><params><PIT37_nrpp>9999</PIT37_nrpp></params></kwota>
    </form>
  </head>
</root>)";
    QFile f(dir.filePath(QStringLiteral("Ryco2022XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kYear);
    // Closing flushes the buffered text, so the window's constructor reads the whole schema.
    f.close();
    SetPluginResourceFolder(dir.path());
    // Cleared once the folder has been switched and before the window is made, so that the schema
    // comes from the file written above and not from a definition loaded earlier.
    ClearRycoDataDefs();
    const QStringList params = CmdLineParams();
    CmdLineParams() = {QStringLiteral("host"), QStringLiteral("/TEST"), QStringLiteral("TESTFIELDS")};
    // The message comes up inside the constructor, so the answer has to be ready before the window
    // is created.
    AnswerBox(QStringLiteral("OK"));
    w = new TRozliczenieForm;
    // The parameters are shared by the whole process. They are put back as soon as the constructor
    // has read them, so nothing later runs in test mode.
    CmdLineParams() = params;
    EXPECT_EQ(boxes, QStringList{QStringLiteral("TestPITFields: PIT37:9999")});
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ryco Zub - asystent danych 2022"));
}

TEST_F(TAssistantWindowTest, TheMenuFiltersByTextAndType) {
    w = new TRozliczenieForm;
    TDataDefMenu_form* menu = w->DataDefMenu();
    menu->SetKogo(kd_podatnika);
    menu->SetSourceMenu(w->PersonMenu(kd_podatnika));
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Dodaj dane wejściowe podatnika"));
    // Taken before filtering, and compared with the count after the menu has closed. Requiring
    // more than three groups makes sure that a filter leaving one has really narrowed the list.
    const int all = menu->TreeView->topLevelItemCount();
    ASSERT_GT(all, 3);
    // exec() does not return until the menu closes, so all the steps on the open menu run in this
    // handler, and its reject() is what ends exec().
    WhenModal([menu](QWidget*) {
        // four letters filter by text: only the PIT/O group stays
        QTest::keyClicks(menu->eFilter, QStringLiteral("PIT/O"));
        ASSERT_SOON(menu->TreeView->topLevelItemCount() == 1);
        EXPECT_TRUE(menu->TreeView->topLevelItem(0)->text(0).endsWith(QStringLiteral("PIT/O")));
        // deleting the filter brings everything back
        menu->eFilter->clear();
        ASSERT_SOON(menu->TreeView->topLevelItemCount() > 1);
        menu->reject();
    });
    menu->exec();
    EXPECT_EQ(menu->TreeView->topLevelItemCount(), all);
}

// A main program of this user listening in another thread, as the fallback hand-over finds it.
struct TReceiver {
    TReceiver() {
        // Created in the constructor's body, when the members declared after thread already exist;
        // the new thread uses them at once.
        thread.reset(QThread::create([this] {
            platform::TProcessTransport t(QStringLiteral("TBYFVYC8DZ122X1-KBT5-75PO-79OF-Y2329455529E"), {},
                                          424242);
            // Called in the receiver's thread while the test reads in its own, hence the lock
            // around messages.
            t.SetHandler([this](const platform::TPeerInfo&, bool, const QString& M) {
                const QMutexLocker lock(&mutex);
                messages << M;
                return true;
            });
            // Set only after the handler is installed. A test that waits for this flag can send at
            // once and no message is missed; if Listen() fails, the flag stays false and that wait
            // fails.
            listening = t.Listen();
            QEventLoop loop;
            // Each turn handles events for at most 20 ms and then looks at stop again, so the
            // destructor is not kept waiting long.
            while (!stop)
                loop.processEvents(QEventLoop::AllEvents, 20);
        }));
        thread->start();
    }
    ~TReceiver() {
        // The thread works on this object's members, so it has to be finished before they are
        // destroyed.
        stop = true;
        thread->wait();
    }
    // Returns a copy made under the lock, which the caller may read while further messages arrive.
    QStringList Messages() {
        const QMutexLocker lock(&mutex);
        return messages;
    }
    std::unique_ptr<QThread> thread;
    std::atomic<bool> listening{false}, stop{false};
    QMutex mutex;
    QStringList messages;
};

struct TFallbackTest : TAssistantWindowTest {
    // Whether a running program answers is this test's own matter: the hand-over folder and its socket live
    // in a runtime folder of this process, not one that other tests' programs listen in at the same time.
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        // Set before the base SetUp, so that everything started from there on already sees the
        // private folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        TAssistantWindowTest::SetUp();
    }
    QTemporaryDir runtime;
    QByteArray savedRuntime;
    // the assistant on its own has no program events: "Twórz rozliczenie" goes by message
    TTransferSelectForms_form* ChoiceWithASurname() {
        w = new TRozliczenieForm;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        AddThroughMenu(QStringLiteral("11"), [](TData_form* f) {
            auto* name =
                f->findChild<TTekstEdit*>(QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_Nazwisko"));
            ASSERT_TRUE(name);
            QTest::mouseClick(name->Edit(), Qt::LeftButton);
            // TypeText and not keyClicks, because keyClicks works with 8-bit Latin-1 characters
            // and the "ń" is not among them.
            TypeText(name->Edit(), QStringLiteral("Zielińska"));
            QTest::mouseClick(f->bOK, Qt::LeftButton);
        });
        AddIncome(QStringLiteral("5000"));
        QTest::mouseClick(w->bGenForms, Qt::LeftButton);
        TTransferSelectForms_form* choice = w->TransferSelectForms();
        // Only one item is ticked, so one document is handed over. The tests rely on that: one
        // message arrives, or the error box counts 1. The caller checks for null.
        if (choice) TickFirstItem(choice->TreeView_pod);
        return choice;
    }
    // Compared before and after a hand-over to show that no document was left behind. QDir sorts
    // by name by default, so equal contents give equal lists.
    static QStringList HandOverFiles() {
        return QDir(platform::TProcessTransport::DefaultFolder())
            .entryList({QStringLiteral("prep-*")}, QDir::Files);
    }
    void TearDown() override {
        // Program and wait are static and outlive the test, so they are set back here for
        // whichever test comes next.
        TTransferSelectForms_form::SetFallbackProgram(QString());
        TTransferSelectForms_form::SetFallbackWait(30000);
        TAssistantWindowTest::TearDown();
        // An empty saved value is taken to mean that the variable was not set, so it is removed
        // and not left behind as an empty string.
        if (savedRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }
};

TEST_F(TFallbackTest, ARunningProgramGetsAPrivateFileNamedInAMessage) {
    TReceiver receiver;
    ASSERT_SOON(receiver.listening);
    TTransferSelectForms_form* choice = ChoiceWithASurname();
    ASSERT_TRUE(choice);
    QTest::mouseClick(choice->bCreate, Qt::LeftButton);
    ASSERT_SOON(receiver.Messages().size() == 1);
    const QString m = receiver.Messages().front();
    EXPECT_TRUE(m.startsWith(QStringLiteral("MESSAGETYPE=NMF_CRFN,"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral(",DELETEAFTER=1")));
    // Takes what stands between "FILENAME=" and the next comma:
    // "…,FILENAME=/run/prep-1,DELETEAFTER=1" would give "/run/prep-1".
    const QString file = m.section(QStringLiteral("FILENAME="), 1).section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(QFileInfo(file).absolutePath(),
              QDir(platform::TProcessTransport::DefaultFolder()).absolutePath());
    // The document holds the taxpayer's data, so neither the group nor other users may have read
    // access to it.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Zielińska")));
    f.close();
    // TReceiver only records messages, so the test removes the file itself.
    QFile::remove(file);
    EXPECT_EQ(choice->PendingHandOvers(), 0);
}

TEST_F(TFallbackTest, WithNoProgramAnsweringTheDocumentIsReportedAndRemoved) {
    const QStringList before = HandOverFiles();
    // A program that starts without error and exits at once: the start succeeds, but nobody ever
    // listens for the message, and the wait has to run out. The 300 ms below keep that short.
    TTransferSelectForms_form::SetFallbackProgram(QStringLiteral("/bin/true"));
    TTransferSelectForms_form::SetFallbackWait(300);
    TTransferSelectForms_form* choice = ChoiceWithASurname();
    ASSERT_TRUE(choice);
    // Attached before the click, so the signal cannot be missed.
    QSignalSpy finished(choice, &TTransferSelectForms_form::HandOverFinished);
    AnswerBox(QStringLiteral("OK"));
    QTest::mouseClick(choice->bCreate, Qt::LeftButton);
    EXPECT_TRUE(choice->isVisible()) << "the window is not blocked while waiting";
    ASSERT_SOON(finished.count() == 1);
    EXPECT_EQ(boxes.value(0),
              QStringLiteral("Program Ryco Zub nie odpowiedział; nie przekazano rozliczeń: 1."));
    EXPECT_EQ(HandOverFiles(), before);
    // a program that is not there is named at once
    TTransferSelectForms_form::SetFallbackProgram(QStringLiteral("/nie/ma/Ryco2022Kvo"));
    // Emptied so that value(0) below is the box of the second attempt and not the one already
    // checked.
    boxes.clear();
    AnswerBox(QStringLiteral("OK"));
    QTest::mouseClick(choice->bCreate, Qt::LeftButton);
    // Checked straight after the click, without waiting: a program that cannot be found must be
    // reported before the click returns, not after the wait.
    EXPECT_EQ(boxes.value(0), QStringLiteral("Nie znalazłem programu Ryco Zub! (/nie/ma/Ryco2022Kvo)"));
    EXPECT_EQ(HandOverFiles(), before);
}

} // namespace

} // namespace test_assistant_window
