/*
 * Drives the services around a tax form's boxes the way a user or an extension would: pointer,
 * keys, menus and modal windows go in, and the checks read the data items, panels and undo index
 * that result. The fixture supplies the window and its settlement and shares one loaded dictionary
 * module between its tests. A handler for a modal window or popup menu has to be armed before the
 * action that opens it, since it runs while that window is up. The guard fields of the window
 * stand in for the user's consent to an edit and are set before each edit that depends on them.
 */
#include "kit/window_kit.h"
#include "page_view_harness.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/message_box.h"
#include "ui/formview/autocomplete_panel.h"
#include "ui/formview/control_color.h"
#include "ui/formview/field_dialogs.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/messages_callout_panel.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/pit11a40a_w1_frame.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/rycozub_ext_callback_event_field.h"
#include "ui/formview/sumator_text.h"
#include "ui/formview/tooltip_popup.h"

#include "app/calc_module_ng2022.h"
#include "app/ext_json.h"
#include "app/plugins_module.h"
#include "calc/framework/clock.h"
#include "calc/framework/dictionary_module.h"
#include "import/dict_interface.h"
#include "settlement/rozliczenie.h"
#include "settlement/value_text.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "ui/formview/field_tools_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <string>

#include <zip.h>

namespace test_field_services {
using namespace page_view_harness;

// Settings kept in memory, so usage counters written by a dictionary never leave the process.
// Reading a name that was never set gives a null string and adds no entry.
struct TDictSettings : IDictionarySettings {
    QHash<QString, QString> Values;
    QString GetListUsedCounterByName(const QString& N) override { return Values.value(N); }
    void SetListUsedCounterByName(const QString& N, const QString& V) override { Values[N] = V; }
};

// The dictionary module belongs to the suite, while its hook in the list form belongs to the
// single test: SetUp installs it and TearDown takes it out again.
struct FieldServicesTest : TPageViewFixture {
    static void SetUpTestSuite() {
        TPageViewFixture::SetUpTestSuite();
        // Loading happens on the first pass and the pointer is then kept, so a later call for the
        // suite reuses the same module. Waiting here spares the tests from finding lists that are
        // still being filled.
        if (!Dictionaries) {
            Dictionaries = new TDictionaryModule(GetAdrDictIntf(), new TDictSettings);
            Dictionaries->WaitAllLoaded();
        }
    }
    void SetUp() override {
        TPageViewFixture::SetUp();
        TFormulTooltipListForm::UseDictionaryModule(Dictionaries);
    }
    void TearDown() override {
        // Also covers a test that installed a module of its own and left early through a failed
        // assertion: the form would otherwise keep a pointer to a destroyed local object.
        TFormulTooltipListForm::UseDictionaryModule(nullptr);
        TPageViewFixture::TearDown();
    }
    // The box of the view, focused, with its text committed by Tab.
    void Commit(TFormulControl* C, const QString& Text) {
        // Focus comes first and is waited for, because the text is put into the editor of the
        // focused box. SetText changes just the editor; CommitValue is the step that carries the
        // text into the data item.
        C->SetFocus();
        ASSERT_SOON(C->IsFocused());
        C->ControlInterface()->SetText(Text);
        C->CommitValue();
    }
    static inline TDictionaryModule* Dictionaries = nullptr;
};

// mkpath creates missing parent folders and succeeds when the folder is already there, so this can
// be called again for each picture.
QString PictureDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldservices");
    QDir().mkpath(out);
    return out;
}

// Runs Action on the open context menu once it is up.
QAction* ActionOf(QMenu* M, const QString& Text) {
    // Finds the first item whose own Text() equals the caption exactly. Plain QActions fail the
    // cast and are skipped. The result is null when nothing matches, which State turns into "-".
    for (QAction* a : M->actions())
        if (auto* i = dynamic_cast<uComponents::TMenuItem*>(a); i && i->Text() == Text) return a;
    return nullptr;
}

// Clicks the middle of the item's rectangle instead of triggering the action, so the menu treats
// it as a user's click. The action must belong to this menu and the menu must be on screen.
void ClickAction(QMenu* M, QAction* A) {
    QTest::mouseClick(M, Qt::LeftButton, {}, M->actionGeometry(A).center());
}

// Packs an item into two characters: E or d for enabled or disabled, then X or a dot for checked
// or not. An enabled, unchecked item reads "E."; a missing one reads "-", so a vanished item
// changes a joined string of states.
QString State(QAction* A) {
    if (!A) return QStringLiteral("-");
    return QString(A->isEnabled() ? u'E' : u'd') + QString(A->isChecked() ? u'X' : u'.');
}

// Brings the box's page into view, where its editor stands.
bool IntoView(TWidokStronFormularzy* V, TFormulControl* C) {
    // PageNR is used directly as a zero-based index into the pages. The page is scrolled to first
    // because the editor is expected only once its page is in view; after 5 seconds without a
    // visible editor the result is false and no further scrolling is tried.
    Pages(V)[size_t(C->CIFRecord().PageNR)]->SetScrollToPage();
    if (!QTest::qWaitFor([&] { return EditorOf(C) && EditorOf(C)->isVisible(); }, 5000)) return false;
    // Wherever the box stands on its page, the view shows it.
    C->ScrollIntoView();
    return true;
}

void Hover(QWidget* W) {
    // Two moves are sent: one through the top-level window to a point 2 pixels inside the widget,
    // then one to its centre. The positions differ, so the widget sees the pointer move and not
    // merely arrive; for a box of 60 by 20 the second point is (30, 10).
    QTest::mouseMove(W->window(), W->window()->mapFromGlobal(W->mapToGlobal(QPoint(2, 2))) + QPoint(0, 0));
    QTest::mouseMove(W, QPoint(W->width() / 2, W->height() / 2));
}

// ----- findings callout and tool bar -----

TEST_F(FieldServicesTest, InvalidPeselHoveredShowsItsCalloutUnderTheBoxInTheFindingsColour) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box1 = ControlOf(v, QStringLiteral("1"));
    TFormulControl* box9 = ControlOf(v, QStringLiteral("9"));
    ASSERT_TRUE(box1 && box9);
    // With the PESEL weights 1, 3, 7, 9 repeated, the first ten digits add up to 217, so the check
    // digit would have to be 3. The text ends in 1 and is therefore an invalid number of the right
    // length.
    Commit(box1, QStringLiteral("12345678901"));
    // The focus is moved away because a focused box shows its callout by itself. With box 9
    // focused, the callout of box 1 can come from the hover alone.
    box9->SetFocus();
    ASSERT_SOON(box9->IsFocused());
    ASSERT_GT(box1->DataTransferItem()->ErrorCount(), 0);
    EXPECT_FALSE(box1->MessagesCallout());
    Hover(EditorOf(box1));
    QTest::qWait(200);
    EXPECT_FALSE(box1->MessagesCallout()) << "the callout waits 500 ms";
    ASSERT_SOON(box1->MessagesCalloutVisible());
    TMessagesCalloutPanel* c = box1->MessagesCallout();
    const QRect box = EditorOf(box1)->geometry();
    // The callout position names the side that carries the arrow. Top therefore means the panel
    // lies below the box: for a box at y 100 with height 20 the callout starts at 120.
    EXPECT_EQ(c->GetCalloutPosition(), uiplatform::TCalloutPosition::Top);
    EXPECT_EQ(c->y(), box.y() + box.height());
    TMessageTypeRec look;
    ASSERT_TRUE(GetMessageTypeRec(c->MessagesPanel()->HighestMessageType(), look));
    EXPECT_EQ(c->Shape()->Fill()->Color(), look.BackGroundColor);
    EXPECT_TRUE(c->CloseImage()->isVisibleTo(c));
    ASSERT_TRUE(c->SizeGrip());
    EXPECT_TRUE(c->Animation());
    EXPECT_GT(c->MessagesPanel()->MessageCount(), 0);
    EXPECT_EQ(box1->ControlColor()->Error(), c->MessagesPanel()->HighestMessageType());
    // The tool bar of a hovered box comes with it.
    ASSERT_TRUE(box1->TooltipPopup());
    // Gives the animation time to run before the picture is taken and the cross is clicked.
    QTest::qWait(600);
    c->grab().save(PictureDir() + QStringLiteral("/callout-pesel.png"));
    // The cross hides it, clicked where it is shown: nothing of the callout lies over it.
    QWidget* top = c->window();
    // The point is mapped to the top-level window and the click goes to the native window, so Qt
    // itself picks the receiver. A click sent straight to the cross would reach it even with
    // another widget on top; childAt checks the same thing beforehand.
    const QPoint cross = c->CloseImage()->mapTo(top, c->CloseImage()->rect().center());
    EXPECT_EQ(top->childAt(cross), c->CloseImage());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, cross);
    EXPECT_FALSE(box1->MessagesCalloutVisible());
    // The test owns the view it was given and deletes it while the fixture's window still exists.
    delete v;
}

// Box 52 shows the order of colours from the bottom: summed rows alone give none, and a note then
// gives the note colour. Box 1 shows that a note does not replace the colour of an error.
TEST_F(FieldServicesTest, NotesColourTheBoxOnlyWithoutWorseFindingsAndSumatorsNever) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* box1 = ControlOf(v, QStringLiteral("1"));
    ASSERT_TRUE(box52 && box1);
    IDataTransferItem* i52 = box52->DataTransferItem();
    // The row goes straight to the data item, past the box, so UpdateControls has to run before
    // the colour is read. The stored row "a,10,0" comes back from GetSumatorText as "a: 10".
    ASSERT_TRUE(StoreSumatorText(i52, QStringLiteral("\"a,10,0\"")));
    window->RozliczenieCore()->UpdateControls();
    EXPECT_EQ(box52->ControlColor()->Error(), mteNull) << "summed rows give no colour";
    EXPECT_TRUE(box52->GetSumatorText().contains(QStringLiteral("a: 10")));
    i52->SetNote(QStringLiteral("uwaga"));
    window->RozliczenieCore()->UpdateControls();
    EXPECT_EQ(box52->ControlColor()->Error(), mteNote);
    Commit(box1, QStringLiteral("12345678901"));
    box1->DataTransferItem()->SetNote(QStringLiteral("uwaga"));
    box52->SetFocus();
    ASSERT_SOON(box52->IsFocused());
    // Worse findings have smaller values in the message type order, so "less than mteNote" means
    // that the error outranks the note.
    EXPECT_LT(box1->ControlColor()->Error(), mteNote) << "a worse finding keeps its colour";
    // Focused: the callout lists the rows after "Sumator:" and the note.
    ASSERT_TRUE(box52->MessagesCalloutVisible());
    // The messages are joined with a bar between them, so the checks below do not depend on their
    // order, and a text cannot match by running over from one message into the next.
    QStringList texts;
    for (int i = 0; i < box52->MessagesCallout()->MessagesPanel()->MessageCount(); ++i)
        texts << box52->MessagesCallout()->MessagesPanel()->GetMessage(i)->Text;
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("Sumator: \r\na: 10")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("Notatka: \r\nuwaga")));
    EXPECT_FALSE(box52->MessagesCallout()->Animation()) << "a focused box's callout does not fade";
    delete v;
}

// Works on a callout built by hand, with LayoutPass called directly, so each step of the layout
// can be checked without hovering or waiting for a timer. The editor is moved to the edges to
// create the narrow cases.
TEST_F(FieldServicesTest, CalloutKeepsInsideTheContentAndTurnsItsArrowAtTheBottom) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(box52);
    QWidget* editor = EditorOf(box52);
    QWidget* page = box52->StronaFormularza();
    QWidget* content = v->Content();
    // Near the right edge: the right edges meet.
    editor->move(page->width() - editor->width(), editor->y());
    auto* c = new TMessagesCalloutPanel(box52);
    c->LayoutPass();
    EXPECT_EQ(c->ContentRect().x() + c->width(), content->width());
    EXPECT_GE(c->width(), 100);
    // The least height has to hold the grip, the arrow and 5 pixels more, or the grip would not
    // fit into the panel's body.
    EXPECT_GE(c->height(), TFormulSizeGrip::GripSize + int(c->Shape()->CalloutLength()) + 5);
    // In a callout this low the grip stands beside the cross, not over it: the cross takes the click.
    EXPECT_EQ(c->childAt(c->CloseImage()->geometry().center()), c->CloseImage());
    // Near the bottom of the content: the arrow goes down and the next pass puts the callout above.
    const QPoint bottom = page->mapFrom(content, QPoint(0, content->height() - editor->height() - 2));
    // Leaves 2 pixels under the editor: in a content 800 high, an editor 20 high starts at 778 and
    // ends at 798. No callout fits below it, which is what forces the turn. The point is converted
    // because the editor is placed in page coordinates.
    editor->move(20, bottom.y());
    c->SetCalloutPosition(uiplatform::TCalloutPosition::Top);
    c->LayoutPass();
    EXPECT_EQ(c->GetCalloutPosition(), uiplatform::TCalloutPosition::Bottom);
    c->LayoutPass();
    EXPECT_EQ(c->y() + c->height(), editor->y());
    // The grip drags the size while the button is down; a button up anywhere ends it.
    c->SetAnimation(false);
    c->LayoutPass();
    const QSize before = c->size();
    TFormulSizeGrip* grip = c->SizeGrip();
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(grip->ResizeTimer()->isActive());
    // The same grip point that was pressed, in screen coordinates, because ResizeStep measures the
    // drag from the press to the position it is given.
    const QPoint start = grip->mapToGlobal(QPoint(5, 5));
    grip->ResizeStep(start + QPoint(40, 0), true);
    EXPECT_EQ(c->width(), before.width() + 40);
    // The second argument tells whether the button is still down. The step before moved 40 pixels
    // with the button held, so the width grew by 40; this one is 80 pixels away with the button
    // up, so it stops the timer and the width stays at plus 40, not plus 80.
    grip->ResizeStep(start + QPoint(80, 0), false);
    EXPECT_FALSE(grip->ResizeTimer()->isActive());
    EXPECT_EQ(c->width(), before.width() + 40);
    // The callout goes before the view that holds its box.
    delete c;
    delete v;
}

// Uses a bar of its own instead of the one the box makes, so that the set of tools is decided
// here. An assigned visibility handler is what gives the bar its button; with none assigned, Show
// leaves the bar hidden.
TEST_F(FieldServicesTest, ToolBarBuildsItsButtonsInOrderAndSurvivesAFailingTool) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(box52);
    TTooltipPopup bar(box52);
    bar.Show();
    EXPECT_FALSE(bar.Visible()) << "no tool, no bar";
    bool ran = false;
    bar.OnClickSpecialFunctionButtonVisible = [&](QObject*) {
        throw ERycoError(QStringLiteral("awaria narzędzia"));
    };
    // Assigned after the special function handler, yet its button is expected first: the order
    // comes from the bar and not from the order of assignment.
    bar.OnClickNoteButtonVisible = [&](QObject*) { ran = true; };
    bar.Show();
    ASSERT_TRUE(bar.Visible());
    ASSERT_EQ(bar.Buttons().size(), 2u);
    EXPECT_EQ(bar.Buttons()[0], bar.NoteButton());
    EXPECT_TRUE(bar.SpecialFunctionButton()->ButtonBitmap().isNull());
    // Left of the box, tip pointing at it, wide enough for its buttons, which stand inside it and show.
    EXPECT_EQ(bar.CalloutPanel()->x() + bar.CalloutPanel()->width(), EditorOf(box52)->x());
    int buttons = 0;
    for (auto* b : bar.Buttons()) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_GT(b->width(), 0);
        EXPECT_TRUE(bar.CalloutPanel()->rect().contains(b->geometry()));
        buttons += b->width();
    }
    EXPECT_GT(bar.CalloutPanel()->width(), buttons);
    bar.CalloutPanel()->grab().save(PictureDir() + QStringLiteral("/toolbar-52.png"));
    QString shown;
    // The error thrown by the tool has to end as a message box with the same text, and the bar
    // must still work afterwards. The text is copied before the box is closed, and the handler
    // closes it because the modal loop would otherwise keep waiting.
    WhenModal([&](QWidget* m) {
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) shown = box->LabelText()->text();
        m->close();
    });
    QTest::mouseClick(bar.SpecialFunctionButton(), Qt::LeftButton);
    ASSERT_SOON(!shown.isEmpty());
    EXPECT_EQ(shown, QStringLiteral("awaria narzędzia"));
    QTest::mouseClick(bar.NoteButton(), Qt::LeftButton);
    ASSERT_SOON(ran);
    // At the page's left edge the bar goes below the box.
    EditorOf(box52)->move(0, EditorOf(box52)->y());
    bar.Show();
    EXPECT_EQ(bar.CalloutPanel()->GetCalloutPosition(), uiplatform::TCalloutPosition::Top);
    EXPECT_EQ(bar.CalloutPanel()->y(), EditorOf(box52)->y() + EditorOf(box52)->height());
    // The bar is a local object and outlives the view, so it is hidden while the box and its
    // editor still exist.
    bar.Hide();
    delete v;
}

// ----- tools -----

TEST_F(FieldServicesTest, TaxOfficeBoxOffersItsListAndWritesTheChosenOffice) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box9 = ControlOf(v, QStringLiteral("9"));
    ASSERT_TRUE(box9);
    box9->SetFocus();
    ASSERT_SOON(box9->IsFocused());
    ASSERT_TRUE(box9->TooltipPopup() && box9->TooltipPopup()->Visible());
    ASSERT_TRUE(box9->TooltipPopup()->ListButton());
    v->grab().save(PictureDir() + QStringLiteral("/toolbar-9.png"));
    QString chosen;
    bool ran = false;
    // Each way out of this handler ends the modal window, also when the wrong window came up or
    // the list is empty. Without that the modal loop would not return and the failure would show
    // up as a hang.
    WhenModal([&](QWidget* m) {
        ran = true;
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        if (!f) {
            ADD_FAILURE() << "modal: " << m->metaObject()->className() << " "
                          << m->windowTitle().toStdString();
            m->close();
            return;
        }
        QTreeWidgetItem* first = f->List()->topLevelItem(0);
        if (!first) {
            ADD_FAILURE() << "the office list is empty";
            f->close();
            return;
        }
        f->List()->setCurrentItem(first);
        // The name is copied before the click, since the click accepts the choice and closes the
        // form with its rows.
        chosen = first->text(0);
        QTest::mouseClick(f->WybierzButton(), Qt::LeftButton);
        (void)m;
    });
    QTest::mouseClick(box9->TooltipPopup()->ListButton(), Qt::LeftButton);
    // Both conditions are needed: ran becomes true at the start of the handler, while the form is
    // still open and nothing has been written yet.
    ASSERT_SOON(ran && !QApplication::activeModalWidget());
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_SOON(GetItemValueText(box9->DataTransferItem()) == chosen);
    // The box is the window's focused box again, as before the list: its colour, "Pole:" and its tools
    // follow. (A desktop gives the window back its activation when the list closes; the offscreen platform
    // does not.)
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_SOON(box9->IsFocused());
    EXPECT_EQ(window->RozliczenieCore()->FocusedControl(), box9);
    EXPECT_EQ(box9->ControlColor()->ControlState(), csFocused);
    delete v;
}

// Over empty lists (a build or a load without the register data) each list box opens its list empty, and
// neither the keys nor "Wybierz" write anything.
TEST_F(FieldServicesTest, ListBoxesOverEmptyListsOpenThemEmptyAndWriteNothing) {
    TDictionaryModule empty(nullptr);
    // Replaces the module installed by SetUp. The list form keeps a pointer to this local object,
    // so the shared module is put back before the end of the test.
    TFormulTooltipListForm::UseDictionaryModule(&empty);
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    const std::pair<const char*, TListType> boxes[] = {
        {"9", ltUS}, {"15", ltKraj}, {"16", ltWojewodztwo}, {"17", ltPowiat}, {"18", ltGmina}};
    for (const auto& [symbol, kind] : boxes) {
        SCOPED_TRACE(symbol);
        TFormulControl* box = ControlOf(v, QString::fromLatin1(symbol));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->ListType(), kind);
        // Starts at -1 so that a handler which never counted the rows cannot pass for an empty
        // list.
        int rows = -1;
        bool ran = false;
        WhenModal([&](QWidget* m) {
            ran = true;
            TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
            if (!f) {
                m->close();
                return;
            }
            rows = f->List()->topLevelItemCount();
            // Moves, a selection and an accept, sent with no current row to act on. Afterwards a
            // letter is typed and FillList is called directly, so the filtered list is tried too
            // without waiting for the search timer.
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Plus, Qt::Key_Space, Qt::Key_End, Qt::Key_Return})
                QTest::keyClick(f->SearchEdit(), k);
            QTest::keyClicks(f->SearchEdit(), QStringLiteral("a"));
            f->FillList();
            QTest::keyClick(f->SearchEdit(), Qt::Key_Return);
            QTest::mouseClick(f->WybierzButton(), Qt::LeftButton);
            // "Wybierz" may leave the form open when there is no row to choose, so the close
            // button is pressed just for a form that is still visible.
            if (f->isVisible()) QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
        });
        // The office box through its tool bar's list button, the others as F2 opens them.
        if (kind == ltUS) {
            box->SetFocus();
            ASSERT_SOON(box->IsFocused());
            ASSERT_TRUE(box->TooltipPopup() && box->TooltipPopup()->ListButton());
            QTest::mouseClick(box->TooltipPopup()->ListButton(), Qt::LeftButton);
        } else
            box->ShowListTooltip();
        ASSERT_SOON(ran && !QApplication::activeModalWidget());
        EXPECT_EQ(rows, 0);
        EXPECT_TRUE(GetItemValueText(box->DataTransferItem()).isEmpty());
    }
    TFormulTooltipListForm::UseDictionaryModule(Dictionaries);
    delete v;
}

TEST_F(FieldServicesTest, CommuneFromItsListFillsTheAddressWithOneUndoState) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* gmina = ControlOf(v, QStringLiteral("18"));
    ASSERT_TRUE(gmina);
    ASSERT_EQ(gmina->ListType(), ltGmina);
    TRozliczenie* r = window->PIT37()->Rozliczenie();
    const int undo = r->UndoRedoIndex();
    TDMGmina* expected = nullptr;
    WhenModal([&](QWidget*) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        // Typing starts the search timer and the rows are filtered when it fires. The tree is
        // walked after that, because the hidden flags would still belong to the unfiltered list
        // before.
        QTest::keyClicks(f->SearchEdit(), QStringLiteral("Krak"));
        (void)QTest::qWaitFor([&] { return !f->SearchTimer()->isActive(); });
        // Looks for a visible row without children whose user data is not negative. That number is
        // then the index into Gminy(), so the record behind the row can be compared with what the
        // boxes receive, without parsing the row's text.
        for (QTreeWidgetItemIterator it(f->List()); *it; ++it)
            if (!(*it)->isHidden() && (*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toInt() >= 0 &&
                (*it)->text(0).endsWith(u"Kraków")) {
                f->List()->setCurrentItem(*it);
                expected = Dictionaries->Gminy().GetItem((*it)->data(0, Qt::UserRole).toInt());
                break;
            }
        // Lists the rows that were visible, so a failed search tells what the filter left, then
        // closes the form to end the modal loop.
        if (!expected) {
            for (QTreeWidgetItemIterator it(f->List()); *it; ++it)
                if (!(*it)->isHidden()) ADD_FAILURE() << "shown: " << (*it)->text(0).toStdString();
            f->close();
            return;
        }
        QTest::mouseClick(f->WybierzButton(), Qt::LeftButton);
    });
    // Returns after the form has closed, so expected is already filled on the next line and no
    // wait is needed.
    gmina->ShowListTooltip();
    ASSERT_TRUE(expected);
    IDataTransferForm* form = window->PIT37()->DataTransferForm();
    // One choice in box 18 fills four boxes: the commune itself, the country in 15, the
    // voivodeship in 16 and the county in 17.
    EXPECT_EQ(GetItemValueText(form->FindItem(QStringLiteral("18")).Get()), expected->NazwaGminy);
    EXPECT_EQ(GetItemValueText(form->FindItem(QStringLiteral("15")).Get()), QStringLiteral("Polska"));
    EXPECT_EQ(GetItemValueText(form->FindItem(QStringLiteral("16")).Get()), expected->NazwaWojewodztwa);
    EXPECT_EQ(GetItemValueText(form->FindItem(QStringLiteral("17")).Get()), expected->NazwaPowiatu);
    // The one calculation after the choice carries every written part into the person's record.
    TIntfPtr<IPodatnik> person = r->CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    ASSERT_TRUE(person);
    EXPECT_EQ(GetItemValueText(person->GetKraj().Get()), QStringLiteral("Polska"));
    EXPECT_EQ(GetItemValueText(person->GetWojewodztwo().Get()), expected->NazwaWojewodztwa);
    EXPECT_EQ(GetItemValueText(person->GetPowiat().Get()), expected->NazwaPowiatu);
    EXPECT_EQ(GetItemValueText(person->GetGmina().Get()), expected->NazwaGminy);
    EXPECT_EQ(r->UndoRedoIndex(), undo + 1) << "one undo state for the whole choice";
    EXPECT_FALSE(window->RozliczenieCore()->FLockFormulControl);
    ASSERT_TRUE(r->Undo({}));
    // The form is fetched again after the undo, so the boxes are read from the state that Undo put
    // in place and not through the earlier reference.
    form = window->PIT37()->DataTransferForm();
    for (const char* box : {"15", "16", "17", "18"})
        EXPECT_TRUE(GetItemValueText(form->FindItem(QString::fromLatin1(box)).Get()).isEmpty()) << box;
    delete v;
}

TEST_F(FieldServicesTest, RightClickOnBox52OpensItsMenuAndTheLockItemLocksIt) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(box52);
    ASSERT_TRUE(IntoView(v, box52));
    QStringList captions;
    QString states;
    // Everything is read from the menu before the click at the end, because the click closes the
    // menu and its items may go with it.
    WhenPopupMenu([&](QMenu* m) {
        for (QAction* a : m->actions())
            if (auto* i = dynamic_cast<uComponents::TMenuItem*>(a))
                captions << (a->isSeparator() ? QStringLiteral("-") : i->Text());
        for (const char* t : {"Wytnij", "Kopiuj", "Wklej", "Usuń", "Zaznacz wszystko",
                              "Wybierz tekst z listy", "Otwórz sumator", "Edytuj notatkę", "Otwórz kalendarz",
                              "Zablokuj przeliczanie pola", "Pomoc merytoryczna", "Zamknij edycję pola"})
            states += State(ActionOf(m, QString::fromUtf8(t))) + u' ';
        m->grab().save(PictureDir() + QStringLiteral("/menu-52.png"));
        ClickAction(m, ActionOf(m, QStringLiteral("Zablokuj przeliczanie pola")));
    });
    // Through the window, as the platform delivers it: the window turns the press into the context menu.
    QWindow* win = EditorOf(box52)->window()->windowHandle();
    const QPoint at = EditorOf(box52)->mapTo(EditorOf(box52)->window(), QPoint(5, 5));
    QTest::mousePress(win, Qt::RightButton, {}, at);
    QTest::mouseRelease(win, Qt::RightButton, {}, at);
    ASSERT_SOON(!states.isEmpty());
    // One pair for each of the twelve captions, in the order of the list above. Paste, the
    // sumator, the note, the lock and closing the edit are enabled, the third, seventh, eighth,
    // tenth and twelfth; none is checked. A missing caption would put "-" in place of its pair.
    EXPECT_EQ(states, QStringLiteral("d. d. E. d. d. d. E. E. d. E. d. E. ")) << states.toStdString();
    // The lock is waited for, since a menu command runs from a timer after the menu has closed and
    // not within the click.
    ASSERT_SOON(box52->GetLock());
    EXPECT_FALSE(captions.contains(QStringLiteral("Usuń sumator")));
    EXPECT_EQ(captions.last(), QStringLiteral("Zamknij edycję pola"));
    // Locked: the item unlocks, checked; the tool bar offers the lock too.
    box52->UpdatePopupMenuControl();
    uComponents::TMenuItem* lock = nullptr;
    for (auto* i : box52->PopupMenuControl()->Items())
        if (i->Text() == u"Odblokuj przeliczanie pola") lock = i;
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->isChecked());
    box52->SetFocus();
    ASSERT_SOON(box52->TooltipPopup() && box52->TooltipPopup()->LockButton());
    delete v;
}

TEST_F(FieldServicesTest, SumatorFromTheMenuStoresWithOneUndoStateAndDeletingAsks) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* box52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(box52);
    ASSERT_TRUE(IntoView(v, box52));
    box52->SetFocus();
    ASSERT_SOON(box52->IsFocused());
    TRozliczenie* r = window->PIT37()->Rozliczenie();
    const int undo = r->UndoRedoIndex();
    WhenModal([&](QWidget* m) {
        TFormulTooltipSumatorForm* f = TFormulTooltipSumatorForm::Current();
        // The focused widget is asked for again before each entry, because every Tab moves the
        // focus on, from the description to the amount. The amount is typed as an expression,
        // 100+20, and is stored as 120.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("czynsz"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100+20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(f->ZapiszButton(), Qt::LeftButton);
        (void)m;
    });
    box52->ShowSumatorForm();
    // The window manager gives the window back its activation once the modal window has gone.
    QApplication::setActiveWindow(EditorOf(box52)->window());
    IDataTransferItem* item = window->PIT37()->DataTransferForm()->FindItem(QStringLiteral("52")).Get();
    EXPECT_EQ(item->GetAsCurr(), Currency::FromInt(120));
    EXPECT_EQ(r->UndoRedoIndex(), undo + 1);
    ASSERT_SOON(box52->IsFocused());
    ASSERT_TRUE(box52->MessagesCalloutVisible());
    EXPECT_TRUE(box52->MessagesCallout()->MessagesPanel()->GetMessage(0)->Text.startsWith(
        QStringLiteral("Sumator: \r\nczynsz: ")));
    ASSERT_TRUE(box52->TooltipPopup()->SumatorButton());
    // The menu now checks "Otwórz sumator" and offers to delete it.
    box52->UpdatePopupMenuControl();
    QStringList captions;
    for (auto* i : box52->PopupMenuControl()->Items())
        captions << i->Text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Usuń sumator")));
    // A refusing guard keeps the rows; "Nie" too.
    QString question;
    // Arms the reply to the next question and has to be called before each DeleteSumator. The
    // handler runs after this function has returned, so it holds the question by reference but
    // copies the button pointer, whose parameter is gone by then.
    const auto answer = [&](const char* Button) {
        WhenModal([&question, Button](QWidget* m) {
            auto* box = dynamic_cast<TMessageBoxForm*>(m);
            question = box->LabelText()->text();
            kit::Press(box, QString::fromUtf8(Button));
        });
    };
    answer("Nie");
    box52->DeleteSumator();
    EXPECT_EQ(question, QStringLiteral("Czy usunąć sumator?"));
    EXPECT_TRUE(box52->HasSumator());
    // Here 2 stands for a refusal and 1 for consent, as the outcomes show. Saying "Tak" is not
    // enough on its own: with the guard refusing, the rows stay.
    window->GuardAnswer = 2;
    answer("Tak");
    box52->DeleteSumator();
    EXPECT_TRUE(box52->HasSumator());
    window->GuardAnswer = 1;
    answer("Tak");
    box52->DeleteSumator();
    // Fetched again after the deletion, and once more after the undo, so the checks read the item
    // as it stands in the current form.
    item = window->PIT37()->DataTransferForm()->FindItem(QStringLiteral("52")).Get();
    EXPECT_TRUE(item->GetSumatorObliczeniowki().trimmed().isEmpty());
    EXPECT_FALSE(box52->HasSumator());
    // One Ctrl+Z of the settlement gives the rows back.
    ASSERT_TRUE(window->PIT37()->Rozliczenie()->Undo({}));
    item = window->PIT37()->DataTransferForm()->FindItem(QStringLiteral("52")).Get();
    EXPECT_EQ(item->GetAsCurr(), Currency::FromInt(120));
    delete v;
}

TEST_F(FieldServicesTest, YearBoxOffersTheYearPickerAndMonth3IsWrittenWithItsZero) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* rok = ControlOf(v, QStringLiteral("5"));
    TFormulControl* box52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(rok && box52);
    rok->UpdatePopupMenuControl();
    // Both strings stay empty when the item is not in the menu, so a missing calendar item fails
    // the comparison instead of passing as disabled.
    QString year, other;
    for (auto* i : rok->PopupMenuControl()->Items())
        if (i->Text() == u"Otwórz kalendarz") year = State(i);
    box52->UpdatePopupMenuControl();
    for (auto* i : box52->PopupMenuControl()->Items())
        if (i->Text() == u"Otwórz kalendarz") other = State(i);
    EXPECT_EQ(year, QStringLiteral("E."));
    EXPECT_EQ(other, QStringLiteral("d."));
    // The picker builds its years around today, so the date is fixed before it opens and released
    // after it has closed.
    SetRycoToday(QDate(2023, 3, 1));
    WhenModal([&](QWidget*) {
        TFormulTooltipYearForm* f = TFormulTooltipYearForm::Current();
        ASSERT_TRUE(f);
        // The grid starts at 1998 and has four years in a row, so row 8, column 0 is 1998 + 4 * 8
        // = 2030.
        f->StringGrid2()->setCurrentCell(8, 0); // 2030
        QTest::keyClick(f, Qt::Key_Return);
    });
    EXPECT_FALSE(rok->ControlInterface()->GetReadOnly());
    rok->ShowYearTooltip();
    SetRycoToday(QDate());
    EXPECT_EQ(GetItemValueText(rok->DataTransferItem()), QStringLiteral("2030"));
    delete v;
}

// ----- popup menu control -----

TEST(PopupMenuControl, ItemsFoundByCaptionSeparatorsOwnAndTheFirstCommandWins) {
    EnsureTestApp();
    TPopupMenuControl m;
    int first = 0, second = 0;
    // SetMenu looks an item up by its caption without regard to case. The second call below
    // therefore returns the same item and updates its enabled and checked states, but keeps the
    // command given first.
    uComponents::TMenuItem* a = m.SetMenu(QStringLiteral("Pozycja"), true, false, [&](QObject*) { ++first; });
    uComponents::TMenuItem* b =
        m.SetMenu(QStringLiteral("POZYCJA"), false, true, [&](QObject*) { ++second; });
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(a->isChecked());
    // The dash is exempt from the lookup by caption: both calls add a line of their own, which
    // makes three items together with the first.
    m.SetMenu(QStringLiteral("-"), true, false, nullptr);
    uComponents::TMenuItem* line = m.SetMenu(QStringLiteral("-"), true, false, nullptr);
    EXPECT_EQ(m.Items().size(), 3u);
    // A separator is drawn as a line, never as a caption "-"; its copy is a separator too.
    EXPECT_TRUE(line->isSeparator());
    EXPECT_TRUE(line->text().isEmpty());
    TPopupMenuControl lines;
    TPopupMenuControl::CopyMenuItem(&lines, line);
    ASSERT_EQ(lines.Items().size(), 1u);
    EXPECT_TRUE(lines.Items()[0]->isSeparator());
    EXPECT_TRUE(lines.Items()[0]->text().isEmpty());
    // A disabled QAction ignores trigger(), and the second SetMenu call had disabled this one.
    a->setEnabled(true);
    a->trigger();
    EXPECT_TRUE(m.EventTimer()->isActive()) << "the command waits for the menu to close";
    EXPECT_EQ(first, 0);
    (void)QTest::qWaitFor([&] { return first == 1; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // A sub-item under its owner; a hidden item is not copied.
    uComponents::TMenuItem* child = m.SetMenu(QStringLiteral("Podpozycja"), true, false, nullptr, a);
    EXPECT_EQ(child->ParentItem(), a);
    TPopupMenuControl other;
    // CopyMenuItem takes any QAction, so plain ones serve as the source here.
    QAction hidden(QStringLiteral("ukryta"));
    hidden.setVisible(false);
    TPopupMenuControl::CopyMenuItem(&other, &hidden);
    EXPECT_TRUE(other.Items().empty());
    QAction shown(QStringLiteral("widoczna"));
    int copied = 0;
    QObject::connect(&shown, &QAction::triggered, [&] { ++copied; });
    TPopupMenuControl::CopyMenuItem(&other, &shown);
    ASSERT_EQ(other.Items().size(), 1u);
    // Triggering the copy has to reach the source action's own signal. It goes through the timer
    // of the menu that holds the copy, hence the wait.
    other.Items()[0]->trigger();
    ASSERT_SOON(copied == 1);
    m.Clear();
    EXPECT_TRUE(m.Items().empty());
    EXPECT_EQ(m.EventCount(), 0);
}

// ----- small dialogs -----

TEST(FieldDialogs, SumatorWarningEditsOnlyAfterYesAndEscapeRefuses) {
    EnsureTestApp();
    bool disabledFirst = false;
    // The dialog opens with its edit button disabled. Clicking it leaves the dialog open, and
    // Escape then returns the refusal.
    WhenModal([&](QWidget* m) {
        auto* d = TDialog0009572::Current();
        disabledFirst = !d->btnEdit()->isEnabled();
        QTest::mouseClick(d->btnEdit(), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()) << "a disabled button does nothing";
        QTest::keyClick(m, Qt::Key_Escape);
    });
    EXPECT_EQ(TDialog0009572::ShowDialog(nullptr), r9572DontEdit);
    EXPECT_TRUE(disabledFirst);
    WhenModal([&](QWidget*) {
        auto* d = TDialog0009572::Current();
        // Choosing yes is what enables the edit button, so the order of these two clicks matters.
        d->rbTak()->click();
        QTest::mouseClick(d->btnEdit(), Qt::LeftButton);
    });
    EXPECT_EQ(TDialog0009572::ShowDialog(nullptr), r9572Edit);
}

TEST(FieldDialogs, YearPickerGridRunsFromTenAheadBackwardsAndOpensOnce) {
    EnsureTestApp();
    SetRycoToday(QDate(2023, 6, 1));
    QString bottomRight, topLeft, selected, title;
    // Starts as true, the opposite of the expected result, so that a handler which never ran makes
    // the test fail.
    bool second = true;
    WhenModal([&](QWidget* m) {
        auto* f = TFormulTooltipYearForm::Current();
        // With today in 2023 the last cell holds 2023 + 10 = 2033. Nine rows of four make 36
        // years, so the first cell is 2033 - 35 = 1998. The current year is selected: 2023 = 1998
        // + 4 * 6 + 1, which is row 6, column 1.
        bottomRight = f->StringGrid2()->item(8, 3)->text();
        topLeft = f->StringGrid2()->item(0, 0)->text();
        selected = f->StringGrid2()->currentItem()->text();
        title = m->windowTitle();
        uint16_t y = 0;
        // Opened from inside the first picker. It has to return false at once, without a second
        // modal window that this handler would not answer.
        second = ShowYearForm(nullptr, QStringLiteral("x"), y);
        m->grab().save(PictureDir() + QStringLiteral("/rok.png"));
        f->StringGrid2()->setCurrentCell(0, 1);
        // Row 0, column 1 is one past the first cell, so the accepted year is 1999.
        QTest::mouseClick(f->YearBtnAccept(), Qt::LeftButton);
    });
    uint16_t year = 0;
    EXPECT_TRUE(ShowYearForm(nullptr, QStringLiteral("5"), year));
    // The fixed date is taken off before the checks, so it does not reach other tests even when
    // one of them fails.
    SetRycoToday(QDate());
    EXPECT_EQ(bottomRight, QStringLiteral("2033"));
    EXPECT_EQ(topLeft, QStringLiteral("1998"));
    EXPECT_EQ(selected, QStringLiteral("2023"));
    EXPECT_EQ(title, QStringLiteral("Wybierz rok do pola 5"));
    EXPECT_FALSE(second);
    EXPECT_EQ(year, 1999);
}

TEST(FieldDialogs, HistoryEditorKeepsItsLeastSizeAndPictureHelpWithoutTitleHasNoBar) {
    EnsureTestApp();
    QSize least;
    WhenModal([&](QWidget* m) {
        // Asks for less than the window permits; the size read back is the least size it keeps, at
        // least 600 by 400.
        m->resize(300, 200);
        least = m->size();
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Edycja słowników"));
        m->close();
    });
    THistoryFieldForm::ShowFormModal(nullptr, QStringLiteral("Nazwiska"), QString());
    EXPECT_GE(least.width(), 600);
    EXPECT_GE(least.height(), 400);
    bool titleShown = true;
    WhenModal([&](QWidget* m) {
        // Visibility is asked relative to the dialog, which tells whether the title bar itself was
        // hidden, whatever the state of the dialog on screen.
        titleShown = TFormulTooltipPDFHelpFileForm::Current()->RectangleTitle()->isVisibleTo(m);
        QTest::keyClick(m, Qt::Key_Escape);
    });
    TIMGRecord r;
    r.IMGFiles = {QStringLiteral("BRAK_PNG")};
    ShowPDFHelpFileForm(nullptr, r);
    EXPECT_FALSE(titleShown);
}

TEST_F(FieldServicesTest, Pit40A11AFirstPageShowsTheKindChoiceUntilOneIsTicked) {
    TPITFormul* f = window->Formul(TRyco_2022::PIT40A11A_21);
    ASSERT_TRUE(f) << "no PIT-40A/11A collection";
    TWidokStronFormularzy* v = ShownView(f);
    auto* frame = dynamic_cast<TPIT11A40A_W1Frame*>(
        Pages(v).front()->findChild<QWidget*>(QStringLiteral("PIT11A40A_W1Frame")));
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->Assigned());
    EXPECT_TRUE(frame->FrameVisible());
    frame->grab().save(PictureDir() + QStringLiteral("/pit40a-frame.png"));
    // Clicks 5 pixels from the left edge at half height, not in the centre as QTest does by
    // default. The frame does not have to be gone when the click returns, so its hiding is waited
    // for.
    QTest::mouseClick(frame->PIT40A(), Qt::LeftButton, {}, QPoint(5, frame->PIT40A()->height() / 2));
    ASSERT_SOON(!frame->FrameVisible());
    EXPECT_FALSE(frame->isVisible());
    delete v;
}

// ----- extension documents -----

// An extension's field lists, written by the test.
class TFakeField : public IRycoZubExtField {
public:
    // One form in the extension's list: the form's symbol and the addresses of the boxes it wants
    // from it.
    struct TEntry {
        std::u16string Symbol;
        std::vector<std::u16string> Analytics;
    };
    std::vector<TEntry> Entries;
    // Reference counts are ignored because the object is a local of the test, which alone decides
    // how long it lives.
    void _AddRef() override {}
    void _Release() override {}
    // Compares the text of the identifier, not its pointer, so an equal identifier from another
    // module matches as well. For other identifiers the output is set to null and the result is
    // false.
    bool QueryInterface(const char16_t* IID, void** Obj) override {
        *Obj = std::u16string(IID) == IRycoZubExtField::IID ? static_cast<IRycoZubExtField*>(this) : nullptr;
        return *Obj != nullptr;
    }
    const char16_t* GetCaption() override { return u"Test"; }
    uint8_t GetKind() override { return cRycoZubExtKindField; }
    int32_t GetFormulCount() override { return int32_t(Entries.size()); }
    // Makes a new object with its own copy of the entry at each call, so a later change to Entries
    // does not reach it. The index is not checked and must lie below GetFormulCount().
    IRycoZubExtFieldFormul* GetFormul(int32_t Index) override { return new TFormul(Entries[size_t(Index)]); }
    bool IsFieldSupported(const char16_t*, const char16_t*) override { return true; }

private:
    class TFormul : public IRycoZubExtFieldFormul {
    public:
        explicit TFormul(TEntry E) : FEntry(std::move(E)) {}
        void _AddRef() override {}
        // There is no count behind this: the first release deletes the object, and _AddRef does
        // not postpone it. The receiver must release it exactly once.
        void _Release() override { delete this; }
        bool QueryInterface(const char16_t*, void**) override { return false; }
        // Points into the object's own copy of the entry and is valid until the object is
        // released; the same holds for the analytics below.
        const char16_t* GetSymbol() override { return FEntry.Symbol.c_str(); }
        const char16_t* GetAnalytic(int32_t I) override { return FEntry.Analytics[size_t(I)].c_str(); }
        int32_t GetAnalyticCount() override { return int32_t(FEntry.Analytics.size()); }

    private:
        TEntry FEntry;
    };
};

// The extension behind a reply: its information answers the field lists, its results are kept.
class TFakeExt : public IRycoZubExt {
public:
    // Must be set before a reply is handled, as GetInfo hands it out unchanged. The fake extension
    // does not own it.
    TFakeField* Field = nullptr;
    std::vector<QString> Results;
    void _AddRef() override {}
    void _Release() override {}
    bool QueryInterface(const char16_t*, void**) override { return false; }
    IRycoZubExtInfo* GetInfo() override { return Field; }
    void Execute(intptr_t, intptr_t, const char16_t*, IRycoZubExtCallbackEvent*) override {}
    // Copies the text, up to its closing zero, so the result stays readable after the caller's
    // buffer is gone. The number of stored results shows how often the extension was answered.
    void SetResult(const char16_t* JSON) override { Results.push_back(QString::fromUtf16(JSON)); }
};

// Addresses of two boxes as an extension writes them, in mixed case. The document produced from
// the second one carries the address in capitals.
const char16_t* const cBox52 =
    u"PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char16_t* const cBox12 = u"PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst";

TEST_F(FieldServicesTest, ExtensionDocumentsAreExactTextsOfTheListedBoxes) {
    TPITFormul* f = window->PIT37();
    const QString symbol = f->FormulName().Symbol;
    TFakeField field;
    // Listed only in lower case: nothing.
    field.Entries = {{symbol.toLower().toStdU16String(), {cBox52}}};
    EXPECT_EQ(TRycoZubExtCallbackEvent_Field::CreateJSON(&field, f), QStringLiteral("{}"));
    field.Entries = {};
    EXPECT_EQ(TRycoZubExtCallbackEvent_Field::CreateJSON(&field, f), QStringLiteral("{}"));
    IDataTransferForm* form = f->DataTransferForm();
    SetItemValueFromText(form->FindItem(QStringLiteral("12")).Get(), QStringLiteral("Łącka"));
    // The document reports the typed text and the resulting value separately, so both are set here
    // to appear as InputValue and OutputValue.
    form->FindItem(QStringLiteral("12"))->SetInputValue(QStringLiteral("Łącka"));
    field.Entries = {{symbol.toStdU16String(), {cBox12, u"NIE.MA.TAKIEGO"}},
                     {symbol.toStdU16String(), {cBox52}}};
    EXPECT_EQ(TRycoZubExtCallbackEvent_Field::CreateJSON(&field, f),
              QStringLiteral(
                  "{\"Fields\":[{\"Analytic\":\"PIT37.PIT36PIT37.PODATNIK.DANEIDENTYFIKACYJNEOSOBYFIZYCZNEJ."
                  "NAZWISKO.TEKST\",\"InputValue\":\"\\u0141\\u0105cka\",\"OutputValue\":"
                  "\"\\u0141\\u0105cka\"}]}"));
}

TEST_F(FieldServicesTest, ExtensionReplyWritesOnceRecalculatesOnceAndAnswersTheFreshDocument) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TPITFormul* f = window->PIT37();
    const QString symbol = f->FormulName().Symbol;
    TFakeField field;
    field.Entries = {{symbol.toStdU16String(), {cBox52}}};
    TFakeExt ext;
    ext.Field = &field;
    TAdopted<TRycoZubExtCallbackEvent_Field> cb(TRycoZubExtCallbackEvent_Field::Create(f, window.get()));
    TRozliczenie* r = f->Rozliczenie();
    int updates = 0;
    // The address of the counter doubles as the key under which the handler is registered, and
    // Remove needs the same key later.
    window->RozliczenieCore()->OnAfterUpdateControls().Add([&](void*) { ++updates; }, &updates);
    const int undo = r->UndoRedoIndex();
    const QString box52 = QString::fromStdU16String(cBox52);
    // The field gives both an input value of 7 and two rows; the rows win, so the box ends at 10 +
    // 5 = 15. The bare number and the unknown address after it must be passed over without
    // spoiling the valid field.
    const QString reply =
        QStringLiteral("{\"Fields\":[{\"Analytic\":\"%1\",\"InputValue\":\"7\",\"Sumator\":["
                       "{\"Description\":\"a\",\"Value\":\"10\"},{\"Description\":\"b\","
                       "\"Value\":\"5\"}]},7,{\"Analytic\":\"X.Y\"}]}")
            .arg(box52);
    // utf16() gives zero-terminated text owned by the string, so the string has to stay alive and
    // unchanged during the call.
    cb.P->Notify(&ext, reinterpret_cast<const char16_t*>(reply.utf16()));
    IDataTransferItem* item = f->DataTransferForm()->FindItem(QStringLiteral("52")).Get();
    TIntfPtr<IDataTransferSumator> s = item->GetSumator();
    ASSERT_EQ(s->Count(), 2);
    EXPECT_EQ(s->GetItem(1)->GetDescription(), QStringLiteral("b"));
    EXPECT_EQ(item->GetAsCurr(), Currency::FromInt(15));
    // One reply costs one recalculation, one undo state, one question to the guard and one answer,
    // however many rows it carried.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(r->UndoRedoIndex(), undo + 1);
    EXPECT_EQ(window->GuardAsked, 1);
    ASSERT_EQ(ext.Results.size(), 1u);
    EXPECT_TRUE(
        ext.Results[0].contains(QStringLiteral("\"Sumator\":[{\"Description\":\"a\",\"Value\":\"10\"},"
                                               "{\"Description\":\"b\",\"Value\":\"5\"}]")))
        << ext.Results[0].toStdString();
    // An empty sumator array goes through the input value, which replaces the sum; a refused guard writes
    // nothing.
    const QString plain =
        QStringLiteral("{\"Fields\":[{\"Analytic\":\"%1\",\"InputValue\":\"9\",\"Sumator\":[]}]}").arg(box52);
    window->GuardAnswer = 2;
    cb.P->Notify(&ext, reinterpret_cast<const char16_t*>(plain.utf16()));
    EXPECT_EQ(ext.Results.size(), 1u);
    EXPECT_EQ(updates, 1);
    window->GuardAnswer = 1;
    cb.P->Notify(&ext, reinterpret_cast<const char16_t*>(plain.utf16()));
    ASSERT_EQ(ext.Results.size(), 2u);
    EXPECT_EQ(updates, 2);
    item = f->DataTransferForm()->FindItem(QStringLiteral("52")).Get();
    s = item->GetSumator();
    // Either form counts as no rows: a null sumator or one with nothing in it.
    EXPECT_TRUE(!s || s->Count() == 0);
    s = TIntfPtr<IDataTransferSumator>();
    EXPECT_EQ(item->GetAsCurr(), Currency::FromInt(9));
    // Not JSON, or no box of the form: nothing at all.
    for (const QString& bad : {QStringLiteral("nie json"), QStringLiteral("[1]"),
                               QStringLiteral("{\"Fields\":[{\"Analytic\":\"X\"}]}")})
        cb.P->Notify(&ext, reinterpret_cast<const char16_t*>(bad.utf16()));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ext.Results.size(), 2u);
    // Once the form is gone from the settlement, a reply is ignored.
    delete v;
    // The handler refers to a local counter while the window lives on in the fixture, so it is
    // taken off before the test ends. The view is gone already when the settlement it showed is
    // freed; the callback object remains, still bound to the removed form.
    window->RozliczenieCore()->OnAfterUpdateControls().Remove(&updates);
    window->RozliczenieCore()->FreeAndNilRozliczenie();
    cb.P->Notify(&ext, reinterpret_cast<const char16_t*>(reply.utf16()));
    EXPECT_EQ(ext.Results.size(), 2u);
}

// An extension's value for a box whose twin stands in a filed return (a PIT-DZ's office, the filed PIT-37's
// box 9) asks about that return too; a refusal writes nothing, and a box with no twin there asks only about
// its own form.
TEST_F(FieldServicesTest, ExtensionValueReachingAFiledReturnAsksAboutIt) {
    TPITFormul* filed = window->PIT37();
    TRozliczenie* r = filed->Rozliczenie();
    r->Calculate();
    ASSERT_TRUE(SetItemValueFromText(filed->DataTransferForm()->FindItem(QStringLiteral("9")).Get(),
                                     QStringLiteral("0271")));
    // The office is written before the reference number turns the return into a filed one. The
    // calculation after the PIT-DZ is added then brings the same office into its box 6.
    filed->SeteDekNrRef(QStringLiteral("REF1"));
    TPITFormul* dz = window->Formul(TRyco_2022::PITDZ);
    ASSERT_TRUE(dz);
    r->Calculate();
    const auto box = [](TPITFormul* F, const char* Symbol) {
        return F->DataTransferForm()->FindItem(QLatin1String(Symbol));
    };
    ASSERT_EQ(GetItemValueText(box(dz, "6").Get()), QStringLiteral("0271"));
    TFakeField field;
    field.Entries = {{dz->FormulName().Symbol.toStdU16String(), {}}};
    TFakeExt ext;
    ext.Field = &field;
    TAdopted<TRycoZubExtCallbackEvent_Field> cb(TRycoZubExtCallbackEvent_Field::Create(dz, window.get()));
    // Takes the address from the item itself, so the reply names the box exactly as the form does.
    // Each call is a separate reply with a single field.
    const auto reply = [&](const char* Symbol, const QString& Value) {
        const QString json = QStringLiteral("{\"Fields\":[{\"Analytic\":\"%1\",\"InputValue\":\"%2\"}]}")
                                 .arg(box(dz, Symbol)->GetAnalytic(), Value);
        cb.P->Notify(&ext, reinterpret_cast<const char16_t*>(json.utf16()));
    };
    window->GuardAnswer = 2;
    // The count adds up over replies, so it is set back to zero before each case.
    window->GuardAsked = 0;
    reply("112", QStringLiteral("OLA"));
    EXPECT_EQ(window->GuardAsked, 1);
    EXPECT_EQ(window->LastGuardFormul, dz);
    window->GuardAnswer = 1;
    window->GuardAsked = 0;
    reply("112", QStringLiteral("OLA"));
    EXPECT_EQ(window->GuardAsked, 1);
    EXPECT_EQ(GetItemValueText(box(dz, "112").Get()), QStringLiteral("OLA"));
    window->GuardAsked = 0;
    // Makes the guard refuse for this one form while still agreeing for the PIT-DZ. The count of 2
    // and the last form asked show that the edited form comes first and the filed return second;
    // the refusal of the second also holds back the write to the first.
    window->GuardRefuses = filed;
    reply("6", QStringLiteral("1"));
    EXPECT_EQ(window->GuardAsked, 2);
    EXPECT_EQ(window->LastGuardFormul, filed);
    EXPECT_EQ(GetItemValueText(box(dz, "6").Get()), QStringLiteral("0271"));
    EXPECT_EQ(GetItemValueText(box(filed, "9").Get()), QStringLiteral("0271"));
    window->GuardRefuses = nullptr;
    window->GuardAsked = 0;
    // With both questions answered yes, the value passes through the PIT-DZ into the filed return,
    // whose box 9 turns from 0271 into 1.
    reply("6", QStringLiteral("1"));
    EXPECT_EQ(window->GuardAsked, 2);
    EXPECT_EQ(GetItemValueText(box(filed, "9").Get()), QStringLiteral("1"));
    window->GuardAsked = 0;
    reply("6", QStringLiteral("2"));
    EXPECT_EQ(window->GuardAsked, 1) << "its edit confirmed, the return is not asked about again";
}

// ----- help of a module that carries it -----

// The year's module reading its resources from a folder.
class THelpFolderModule : public TCalcModuleNG2022 {
public:
    explicit THelpFolderModule(const QString& Root) { FModule.Root = Root; }
    // Hands out a pointer to a member, so it is valid just as long as this module object.
    const TResourceModule* GetResourceHandle() const override { return &FModule; }

private:
    TResourceModule FModule;
};

// Writes an archive with a single entry. Creating and truncating together start an empty archive
// even if the file exists. A failed open ends this helper but not the test that called it.
void WriteZip(const QString& Path, const char* Name, const QByteArray& Data) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(z);
    // The last argument, 0, leaves the buffer with the caller: libzip neither copies nor frees it.
    // The data is read in zip_close, so it must live until then.
    zip_source_t* s = zip_source_buffer(z, Data.constData(), zip_uint64_t(Data.size()), 0);
    zip_file_add(z, Name, s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    zip_close(z);
}

// Two of the three pictures of the PIT-36 tax box and the first help archive: the box offers its pictures
// (the missing one skipped), they open in the picture window, and the archive's page opens with the box's
// note.
TEST_F(FieldServicesTest, HelpTheModuleCarriesIsOfferedAndOpens) {
    QTemporaryDir res;
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The format is named because the file has no extension from which Qt could derive it; the
    // names are resource names ending in _PNG.
    ASSERT_TRUE(picture.save(res.filePath(QStringLiteral("OBLICZONYPODATEKHELP1_PNG")), "PNG"));
    ASSERT_TRUE(picture.save(res.filePath(QStringLiteral("OBLICZONYPODATEKHELP3_PNG")), "PNG"));
    WriteZip(res.filePath(QStringLiteral("HELPHTML1_ZIP")), "HelpHTML1.html",
             "<html><body>Pomoc do pola</body></html>");
    THelpFolderModule module(res.path());
    TRozliczenieCore* core = window->RozliczenieCore();
    TPITFormul* pit36 = window->Formul(TRyco_2022::PIT36);
    ASSERT_TRUE(pit36);
    TWidokStronFormularzy* v = ShownView(pit36);
    // The pages come from the program; the help from the module's folder.
    core->SetActiveCalcModule(&module);
    TFormulControl* tax = nullptr;
    QStringList near;
    // Goes through the boxes of each page and keeps the first whose address contains the tax box's
    // part. The matching addresses are gathered for the failure messages.
    for (TStronaFormularza* p : Pages(v))
        for (TFormulControl* c : p->ControlList())
            if (c->DataTransferItem() && c->DataTransferItem()->GetAnalytic().contains(
                                             QStringLiteral("PIT36PIT37_ObliczonyPodatek.Kwota"))) {
                near << c->DataTransferItem()->GetAnalytic();
                if (!tax) tax = c;
            }
    ASSERT_TRUE(tax) << qPrintable(near.join(u'|'));
    tax->LoadHelpFiles();
    EXPECT_EQ(tax->HelpFilesCount(), 1) << qPrintable(near.join(u'|'));
    // Stays at -1 if the picture window never came up, which tells that case apart from a window
    // without pictures.
    int shown = -1;
    QString title;
    WhenModal([&](QWidget* m) {
        if (TFormulTooltipPDFHelpFileForm* f = TFormulTooltipPDFHelpFileForm::Current()) {
            shown = int(f->Images().size());
            title = f->LabelTitle()->text();
            f->grab().save(PictureDir() + QStringLiteral("/help-pictures.png"));
        }
        m->close();
    });
    tax->ShowHelpFiles(nullptr, QPoint());
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(title.trimmed().startsWith(QStringLiteral("Pismo wyjaśniające"))) << qPrintable(title);

    // The archive's page, written out with the box's note, in the browser window.
    tax->ShowHelpHTML1();
    // The browser window is not modal, so the call above has returned by now and the window is
    // looked for among the visible top-level widgets.
    TFormulTooltipWebBrowserForm* browser = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = dynamic_cast<TFormulTooltipWebBrowserForm*>(w); b && b->isVisible()) browser = b;
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Dodatkowe informacje"));
    QFile page(browser->FOnShowURL.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << qPrintable(page.fileName());
    // The page is read back from the local file the browser was given. The breaks after the
    // closing html tag show where the box's note is appended.
    EXPECT_TRUE(page.readAll().contains("Pomoc do pola</body></html><br><br>"));
    browser->close();
    delete browser;
    // The module is a local object and the core lives on with the fixture's window, so the core
    // must be given another module before this one is destroyed.
    core->SetActiveCalcModule(modules->HighestModule());
    delete v;
}

} // namespace test_field_services
