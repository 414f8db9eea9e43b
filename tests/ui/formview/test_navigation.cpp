/*
 * Runs the forms tree, its menus and the tab strip together in a window with a real settlement, by
 * sending mouse and key events and reading back rows, captions and forms. TNavigationWindow keeps
 * a page view for each form in the tree: a tree update frees and makes views and then refreshes
 * the tabs, and a change of the active view refreshes the tabs again. Helpers such as TreeRows,
 * MenuRows and TabCaptions turn the widgets into string lists to compare. Forms added directly to
 * the settlement show up only after UpdateTree(), and Settle() then waits for the tree's timers.
 * Much of the work runs after the event that asked for it, so results are awaited with WaitFor.
 */
#include "../controls/ui_test_app.h"
#include "base/child_of.h"
#include "kit/window_kit.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/render_thread.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/dll_base_module.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/settlement_structure.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "transfer/year/year_wrappers.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/message_box.h"
#include "ui/controls/svg_classes.h"
#include "ui/controls/text_hint_helper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace test_navigation {

// The form view's test window: the forms tree on the left, the page views beside it. It keeps a page
// view for every form the tree shows, as the main window will.
using TMakeRozliczenie =
    std::function<std::unique_ptr<TRozliczenie>(IRozliczenieCore*, TDataTransfer_RodzajRozliczenia)>;

class TNavigationWindow : public TMainFormInternal {
public:
    // Make lets a test supply its own settlement; an empty one gives a plain TRozliczenie_2022.
    // The controller has to come first, then its module, then the settlement built on it, and
    // after these the tree and the tabs that show it.
    TNavigationWindow(TCalcModulesNG* Modules, TDataTransfer_RodzajRozliczenia Kind,
                      const TMakeRozliczenie& Make) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(Make
                                              ? Make(RozliczenieCore(), Kind)
                                              : std::make_unique<TRozliczenie_2022>(RozliczenieCore(), Kind));
        FTree = new TFormulTree(this, this);
        FTree->OnFormulTreeUpdate = [this](QObject* Sender) { FormulTreeOnUpdate(Sender); };
        FTree->OnItemClick = [this](QObject* Sender) { FormulTreeOnItemClick(Sender); };
        FTree->OnFormulSkalaChange = [this](QObject* Sender, TPITFormul* F, bool& CanChange) {
            FormulTreeOnSkalaChange(Sender, F, CanChange);
        };
        FTabs = new TFormulTabControl(this);
        // The second argument is the key under which the destructor removes this handler again.
        RozliczenieCore()->OnWidokStronFormularzyActiveChange().Add([this](void*) { FTabs->Update(); }, this);
        // Comes after the tree and the tabs are made, because resizeEvent uses both pointers
        // unchecked.
        resize(1100, 800);
    }
    ~TNavigationWindow() override {
        // The handler is removed first, since it calls FTabs, which is deleted next, and freeing
        // views can still change the active one. The settlement goes last, because views and tree
        // rows point to its forms.
        RozliczenieCore()->OnWidokStronFormularzyActiveChange().Remove(this);
        delete FTabs;
        FreeViews();
        delete FTree;
        RozliczenieCore()->FreeAndNilRozliczenie();
    }

    TRozliczenie* R() const { return RozliczenieCore()->Rozliczenie(); }
    // Kind is used directly as an index into cFormulSymbols(), so it must be one of the form kind
    // constants.
    TFormulCollection* Collection(int Kind) const {
        return R()->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
    }
    // Gives null when the settlement has no collection of this kind. The tree is not told about
    // the new form; a test calls UpdateTree() itself.
    TPITFormul* Add(int Kind, TKogoDanePIT Kogo = kogo_podatnika) {
        TFormulCollection* c = Collection(Kind);
        return c ? c->AddExternal(Kogo) : nullptr;
    }
    // The window's direct children are the one register of views, so a deleted view drops out
    // without further work.
    QList<TWidokStronFormularzy*> Views() const {
        return ChildrenOf<TWidokStronFormularzy>(this, QString(), Qt::FindDirectChildrenOnly);
    }
    TWidokStronFormularzy* ViewOf(TPITFormul* F) const {
        for (TWidokStronFormularzy* v : Views())
            if (v->GetFormul() == F) return v;
        return nullptr;
    }
    // Views() returns a separate list, so deleting the children does not disturb the loop over
    // them.
    void FreeViews() { qDeleteAll(Views()); }
    // Undo as the window runs it: the views go first, the tree follows the settlement.
    bool Undo() {
        // Undo may replace the form objects, so form pointers taken before the call must be
        // fetched again by the caller.
        FreeViews();
        const bool done = R()->Undo({});
        FTree->UpdateTree();
        return done;
    }

    // TMainFormInternal
    TFormulTree* FormulTree() const override { return FTree; }
    void FormulTreeUpdate() override { FTree->UpdateTree(); }
    void FormulTreeClear() override { FTree->Clear(); }
    void FormulTreeSelect(TPITFormul* Formul) override { FTree->SelectFormul(Formul); }
    void ClearFormulTab() override { FreeViews(); }
    // The overloads for a widget stay the base's (nothing here lists one).
    using TMainFormInternal::AddPopupToESCClose;
    using TMainFormInternal::RemovePopupToESCClose;
    void AddPopupToESCClose(QObject* Control) override { FPopups.push_back(Control); }
    void RemovePopupToESCClose(QObject* Control) override { std::erase(FPopups, QPointer<QObject>(Control)); }
    // Records why editing was asked for, "A" for adding, "S" for a change of kind and "D" for
    // deleting, and answers with FSentAnswer. With 1 the action goes on, with 0 it stops.
    int CanEditSentFormul(const QString& Text, TPITFormul*, IFormulControl*) override {
        FSentModes << Text;
        return FSentAnswer;
    }
    // Lock and unlock are counted against each other; the tests expect zero again after every kind
    // of ending, refusals included.
    void LockInterface() override { ++FLocks; }
    void UnlockInterface() override { --FLocks; }
    // Old views go first, then missing ones are made, and the tabs are refreshed last, when rows
    // and views agree again. The loop runs over a copy of the list, so a view can be deleted
    // inside it.
    void FormulTreeOnUpdate(QObject*) override {
        ++FTreeUpdates;
        // A view per form row; a view whose form left the tree goes.
        for (TWidokStronFormularzy* v : Views())
            if (!FTree->GetTreeViewItemByFormul(v->GetFormul())) delete v;
        for (TFormulTreeViewItem* row : FTree->TreeViewItems())
            if (row->PITFormul() && !ViewOf(row->PITFormul())) {
                auto* v = new TWidokStronFormularzy(this, this);
                v->setGeometry(310, 30, 780, 760);
                // New views start hidden; a view is shown when its form becomes the active one.
                v->setVisible(false);
                v->AddFormul(row->PITFormul());
            }
        FTabs->Update();
    }
    // Counts the request and sets the edited state, so a test can play a user who changed the set
    // of forms or one who left it alone.
    void miModyfikujZestaw() override {
        ++FModifyAsked;
        SetEdited(FModifyLeavesEdited);
    }
    void FormulTreeOnItemClick(QObject* Sender) override {
        // Rows without a form, such as the person groups, are passed over.
        if (auto* row = dynamic_cast<TFormulTreeViewItem*>(Sender); row && row->PITFormul())
            RozliczenieCore()->WidokStronFormularzyActiveByFormul(row->PITFormul());
    }
    // The views of the forms go before the change; the rebuild makes them again.
    void FormulTreeOnSkalaChange(QObject*, TPITFormul*, bool& CanChange) override {
        ++FSkalaAsked;
        // CanChange carries the window's answer back to the tree. The views are freed only on a
        // yes, so a refusal leaves them as they were.
        CanChange = FSkalaAllowed;
        if (CanChange) FreeViews();
    }
    // Guarded pointers: an entry whose object has been deleted reads as null and does not dangle.
    std::vector<QPointer<QObject>> FPopups;

    TFormulTree* FTree;
    TFormulTabControl* FTabs;
    QStringList FSentModes;
    int FSentAnswer = 1;
    int FLocks = 0, FTreeUpdates = 0, FSkalaAsked = 0, FModifyAsked = 0;
    bool FSkalaAllowed = true, FModifyLeavesEdited = false;

protected:
    void resizeEvent(QResizeEvent* Event) override {
        // The tree keeps a fixed 300 on the left and the tabs take the rest of the width at their
        // own height. A window 420 wide leaves the tabs 120.
        TMainFormInternal::resizeEvent(Event);
        FTree->setGeometry(0, 0, 300, height());
        FTabs->setGeometry(300, 0, width() - 300, FTabs->height());
    }
    void keyPressEvent(QKeyEvent* Event) override {
        // While a popup is registered, Escape belongs to the popups and does not reach the base
        // class.
        if (Event->key() == Qt::Key_Escape && !FPopups.empty()) {
            for (auto it = FPopups.rbegin(); it != FPopups.rend(); ++it)
                if (auto* p = dynamic_cast<uiplatform::TPopup*>(it->data()))
                    p->ClosePopup();
                else if (auto* w = qobject_cast<QWidget*>(it->data()))
                    w->hide();
            return;
        }
        TMainFormInternal::keyPressEvent(Event);
    }
};

// Runs the event loop until the condition holds (false after Ms); QTRY_ would end a gtest test silently.
bool WaitFor(const std::function<bool()>& Condition, int Ms = 3000) {
    QElapsedTimer t;
    t.start();
    // The condition is tried before the clock, so one that already holds returns at once without
    // running the event loop.
    while (!Condition()) {
        if (t.elapsed() > Ms) return false;
        QTest::qWait(5);
    }
    return true;
}

QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/navigation");
    QDir().mkpath(out);
    return out;
}

// The rows of a menu as "text" ("-text" for a separator, "+" for a change mark, "*" for a check mark,
// "!" for a disabled row).
QStringList MenuRows(const TFormulMenu* M) {
    QStringList out;
    for (TFormulMenuItem* r : M->FormulMenuItemList()) {
        // The marks are added in a fixed order: a present form that can be changed and is checked
        // reads "PIT-37+*", a kind that cannot be added reads "PIT-36!".
        QString t = r->IsSeparator() ? u'-' + r->Text() : r->Text();
        if (r->ChangeFormulEnabled()) t += u'+';
        if (r->Checked()) t += u'*';
        if (!r->IsSeparator() && !r->isEnabled()) t += u'!';
        out << t;
    }
    return out;
}

// Skips separators, so a group title with the same text is not taken for the row. Gives null when
// no row matches.
TFormulMenuItem* MenuRow(const TFormulMenu* M, const QString& Text) {
    for (TFormulMenuItem* r : M->FormulMenuItemList())
        if (!r->IsSeparator() && r->Text().trimmed() == Text) return r;
    return nullptr;
}

// What a message box showed, and the press of one of its buttons.
struct TBoxSeen {
    QString Text;
    QStringList Buttons;
    // Grows with each box and is not reset by AnswerBox, so tests wait for the next value when one
    // TBoxSeen serves several boxes.
    int Count = 0;
};
// Must be called before the action that opens the box, because the answer is given from inside the
// box's modal loop. Seen is held by reference and has to live until then, while Press is copied.
void AnswerBox(TBoxSeen& Seen, const QString& Press) {
    WhenModal([&Seen, Press](QWidget* M) {
        auto* box = dynamic_cast<TMessageBoxForm*>(M);
        ++Seen.Count;
        Seen.Buttons.clear();
        if (box) {
            Seen.Text = box->LabelText()->text();
            // The list of buttons is read from its end, which gives the order the tests compare
            // with, such as "Tak" and then "Nie".
            for (auto it = box->Buttons().rbegin(); it != box->Buttons().rend(); ++it)
                Seen.Buttons << (*it)->text();
            if (kit::Press(box, Press)) return;
        }
        // Reached when the window is no message box or has no such button; closing it keeps the
        // test from waiting in the modal loop for ever.
        M->close();
    });
}

struct NavigationTest : ::testing::Test {
    static void SetUpTestSuite() {
        EnsureTestApp();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
    void SetUp() override {
        // The settings root, the program folder and the SVG library are global, so they are set
        // before the modules are made and the tests do not depend on what ran earlier.
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        ReleaseSVGLibrary();
        SetTextHintPopupFactory({}); // no hint windows over the pictures
        modules = std::make_unique<TCalcModulesNG>();
    }
    void TearDown() override {
        // The window goes first, then the event loop gets a turn for deletions left pending, and
        // the modules go last because the window's controller uses one of them.
        window.reset();
        QTest::qWait(1);
        modules.reset();
        // With the window gone, no view may still hold a page background. FreeAll comes after the
        // check, so a background left over fails this test and does not reach the next one.
        EXPECT_TRUE(TFormularzPDF::List().empty());
        TFormularzPDF::FreeAll();
        ReleaseSVGLibrary();
        platform::TSettingsStore::SetRootFolder(QString());
    }
    TNavigationWindow* Open(TDataTransfer_RodzajRozliczenia Kind, const TMakeRozliczenie& Make = {}) {
        // The new window is built before the assignment destroys the old one, so in a test that
        // calls Open repeatedly two windows exist for a moment.
        window = std::make_unique<TNavigationWindow>(modules.get(), Kind, Make);
        window->show();
        return window.get();
    }
    // Until the list box's own timers are quiet.
    void Settle() {
        QTest::qWait(5);
        // A fatal assertion leaves only this function, which is why callers wrap Settle() in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(WaitFor([this] { return !window->FTree->TreeView()->IsTimersEnabled(); }, 2000));
    }
    QTemporaryDir dir;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<TNavigationWindow> window;
};

// The rows of the tree in display order, each indented by its level ("  PIT/O").
QStringList TreeRows(TFormulTree* T) {
    QStringList out;
    for (TListBoxItemInternal* i : T->TreeView()->GlobalItems())
        out << QString(i->Level() * 2, u' ') + i->Text();
    return out;
}

QStringList TabCaptions(TFormulTabControl* T) {
    QStringList out;
    for (int i = 0; i < T->MainHeader()->Count(); ++i)
        out << T->MainHeader()->GetItem(i)->Text()->Text();
    return out;
}

// An empty string means that no tab is selected.
QString SelectedTab(TFormulTabControl* T) {
    TFormulTabControlItem* s = T->MainHeader()->Selected();
    return s ? s->Text()->Text() : QString();
}

// Asks each tab whether it stands for the form, which does not depend on captions; null when none
// does.
TFormulTabControlItem* TabOf(TFormulTabControl* T, TPITFormul* F) {
    for (int i = 0; i < T->MainHeader()->Count(); ++i)
        if (T->MainHeader()->GetItem(i)->IsFormulExists(F)) return T->MainHeader()->GetItem(i);
    return nullptr;
}

// Hovers the form's row and clicks one of its buttons.
void ClickRowButton(TFormulTree* T, TPITFormul* F,
                    uFormulComponents::TRectangle* (TFormulTreeViewItem::*Button)() const) {
    // The button is passed as a pointer to a member function, so one helper serves the add, delete
    // and change buttons. The assertions inside end only the helper, so callers wrap it.
    TFormulTreeViewItem* row = T->GetTreeViewItemByFormul(F);
    ASSERT_TRUE(row);
    // Two moves: a move to where the pointer already is reaches no one.
    QTest::mouseMove(row, QPoint(29, row->height() / 2));
    QTest::mouseMove(row, QPoint(30, row->height() / 2));
    uFormulComponents::TRectangle* b = (row->*Button)();
    // The button has to be showing once the pointer is over the row; otherwise the click below
    // would land on something else.
    ASSERT_TRUE(b->isVisible());
    // Routed by place, as the pointer's click is: nothing of the row may stand over the button.
    QWidget* top = b->Button()->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      b->Button()->mapTo(top, b->Button()->rect().center()));
}

TEST_F(NavigationTest, AddBarOpensTheStructuresKindsUnderTheirGroupTitles) {
    TNavigationWindow* w = Open(rrPodatnika);
    TPITFormul* pit37 = w->Add(PIT37);
    ASSERT_TRUE(pit37);
    // Add() worked on the settlement alone, so the tree has to be told before its rows are read.
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(TreeRows(w->FTree), QStringList{"PIT-37"});
    EXPECT_FALSE(w->FTree->AddFormulRectangleMalzonek()->isVisible());
    EXPECT_EQ(w->FTree->AddFormulLabel()->Text(), QStringLiteral("Dodaj nowy formularz"));

    QTest::mouseClick(w->FTree->AddFormulButton(), Qt::LeftButton);
    TFormulMenu* m = w->FTree->FormulMenu();
    ASSERT_TRUE(m->IsOpen());
    const QStringList rows = MenuRows(m);
    // Each group title of the structure's main kinds heads its kinds once (in the order of the collections).
    std::unique_ptr<TXMLRozliczenie> structure =
        TXMLRozliczenie::CanCreate(modules->HighestModule()->GetResourceHandle(), rrPodatnika);
    ASSERT_TRUE(structure);
    // The expected titles come from the structure itself: kinds with a group that are enabled and
    // not switched off for the assistant, each title taken once however many kinds share it.
    QStringList titles;
    for (TXMLFormul* e : structure->FFormulList)
        if (TXMLFormulGroup* g = e->GetFormulGroup();
            g && e->GetEnabled(0) && !e->GetAsystentDisable() && !titles.contains(u'-' + g->FTitle))
            titles << u'-' + g->FTitle;
    QStringList seen;
    for (const QString& r : rows)
        if (r.startsWith(u'-')) seen << r;
    // Both lists are sorted, so this compares which titles appear and how often, not their order
    // in the menu.
    std::sort(seen.begin(), seen.end());
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(seen.join(u'|').toStdString(), titles.join(u'|').toStdString());
    ASSERT_TRUE(rows.size() > 3);
    EXPECT_TRUE(rows[0].startsWith(u'-'));
    // The present PIT-37 offers its change (and is checked); PIT-36 cannot be added beside it.
    EXPECT_TRUE(rows.contains(QStringLiteral("PIT-37+*"))) << rows.join(u'|').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("PIT-36!")));
    EXPECT_EQ(MenuRow(m, QStringLiteral("PIT-37"))->Hint()->Text(),
              QStringLiteral("Zamień PIT-37 na PIT-36"));
    // The row of a present form carries that form as the one to change, so choosing it swaps the
    // form and does not add a second.
    EXPECT_EQ(MenuRow(m, QStringLiteral("PIT-37"))->PITFormulToChange(), pit37);
    EXPECT_FALSE(rows.contains(QStringLiteral("PIT/O"))); // an annex, not a main form
    // Rows 25 high under each other; a titled separator's line stands in the middle of its row.
    int y = 0;
    for (TFormulMenuItem* r : m->FormulMenuItemList()) {
        EXPECT_EQ(r->geometry(), QRect(0, y, m->Width(), 25));
        y += 25;
    }
    EXPECT_EQ(m->Size(), QSize(m->Width(), y));
    TFormulMenuItem* title = m->FormulMenuItemList().front();
    ASSERT_TRUE(title->Separator());
    // Centred in the row: 4 above, 17 high and 4 below make 25, with 20 left free at each side.
    EXPECT_EQ(title->Separator()->geometry(), QRect(20, 4, m->Width() - 40, 17));
    EXPECT_TRUE(m->Container()->grab().save(QDir(OutDir()).filePath(QStringLiteral("add_menu.png"))));

    // Escape in the window closes it; the add bar opens it again, a second press closes it.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(m->IsOpen());
    EXPECT_TRUE(w->FPopups.empty());
    // A press right after closing is taken for the one that closed the menu and would not open it
    // again, so the test waits first.
    QTest::qWait(120);
    QTest::mouseClick(w->FTree->AddFormulButton(), Qt::LeftButton);
    EXPECT_TRUE(m->IsOpen());
    QTest::mouseClick(w->FTree->AddFormulButton(), Qt::LeftButton);
    EXPECT_FALSE(m->IsOpen());
    // Opening and closing the menu must leave no lock on the interface behind.
    EXPECT_EQ(w->FLocks, 0);
}

TEST_F(NavigationTest, PIT37GetsAnAnnexChangesKindWithOneUndoStateAndLosesTheAnnexOnlyWhenAsked) {
    TNavigationWindow* w = Open(rrPodatnika);
    TPITFormul* pit37 = w->Add(PIT37);
    ASSERT_TRUE(pit37);
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());

    // The PIT-37 row's add button lists its annexes; PIT/O is added below it.
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit37, &TFormulTreeViewItem::AddButton));
    TFormulMenu* m = w->FTree->FormulMenu();
    ASSERT_TRUE(m->IsOpen());
    TFormulMenuItem* pitoRow = MenuRow(m, QStringLiteral("PIT/O"));
    ASSERT_TRUE(pitoRow);
    // A row in the menu of a return carries that return, which is how the new annex gets its
    // parent.
    EXPECT_EQ(pitoRow->PITFormul(), pit37);
    const int undoBefore = w->R()->UndoRedoStates().Count();
    w->FSentModes.clear();
    QTest::mouseClick(pitoRow, Qt::LeftButton);
    EXPECT_FALSE(m->IsOpen());
    // The question about sent forms is asked once, with the mode for adding, before the annex is
    // made.
    EXPECT_EQ(w->FSentModes, QStringList{"A"});
    EXPECT_EQ(w->FLocks, 0);
    auto* pito = pit37->FormulByClassFirst<uRozliczenie::TPITO>();
    ASSERT_TRUE(pito);
    // The annex counts as new until a saved state is restored, and a new form can be deleted
    // without a question. This matters for the deletion below.
    EXPECT_TRUE(pito->IsNew());
    EXPECT_EQ(TreeRows(w->FTree), (QStringList{"PIT-37", "  PIT/O"}));
    EXPECT_EQ(w->R()->UndoRedoStates().Count(), undoBefore + 1);
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_TRUE(w->FTree->grab().save(QDir(OutDir()).filePath(QStringLiteral("tree_pit37_pito.png"))));

    // The tab strip follows the tree: the annex's tab right after its return's; a click on it brings its
    // page view to the front.
    w->FTabs->Update();
    EXPECT_EQ(TabCaptions(w->FTabs), (QStringList{"PIT-37", "PIT/O"}));
    TWidokStronFormularzy* pitoView = w->ViewOf(pito);
    ASSERT_TRUE(pitoView);
    // Activating the view directly, without a click, must also move the selection in the tabs,
    // through the handler the window registered.
    w->ViewOf(pit37)->SetActive(true);
    EXPECT_EQ(SelectedTab(w->FTabs), QStringLiteral("PIT-37"));
    QTest::mouseClick(TabOf(w->FTabs, pito), Qt::LeftButton);
    EXPECT_TRUE(pitoView->Active());
    // One view is shown at a time: bringing the annex forward hides the return's view, and the
    // selected tab and tree row follow.
    EXPECT_TRUE(pitoView->isVisible());
    EXPECT_FALSE(w->ViewOf(pit37)->isVisible());
    EXPECT_EQ(SelectedTab(w->FTabs), QStringLiteral("PIT/O"));
    EXPECT_EQ(w->FTree->TreeView()->Selected(), w->FTree->GetTreeViewItemByFormul(pito));
    EXPECT_TRUE(w->FTabs->grab().save(QDir(OutDir()).filePath(QStringLiteral("tabs_pit37_pito.png"))));
    EXPECT_TRUE(w->grab().save(QDir(OutDir()).filePath(QStringLiteral("window_pit37_pito.png"))));

    // The change button turns the PIT-37 into a PIT-36, in one undo state; the annex stays with it.
    w->FSentModes.clear();
    const int statesBefore = w->R()->UndoRedoStates().Count();
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit37, &TFormulTreeViewItem::ChangeSkalaFormulButton));
    // The click only asks for the change, which runs later from the event loop, so the row of the
    // PIT-37 can still be read here.
    EXPECT_EQ(w->FTree->GetTreeViewItemByFormul(pit37)->ChangeSkalaFormulButton()->Button()->Hint()->Text(),
              QStringLiteral("Zamień na PIT-36"));
    ASSERT_TRUE(WaitFor([&] { return bool(w->R()->FormulByClassFirst<uRozliczenie::TPIT36>()); }));
    EXPECT_EQ(w->FSentModes, QStringList{"S"});
    EXPECT_EQ(w->FSkalaAsked, 1);
    EXPECT_EQ(w->R()->FormulByClassFirst<uRozliczenie::TPIT37>(), nullptr);
    // The PIT-37 object is gone after the swap, so pit37 must not be used until it is fetched
    // again after the undo.
    auto* pit36 = w->R()->FormulByClassFirst<uRozliczenie::TPIT36>();
    EXPECT_EQ(w->R()->UndoRedoStates().Count(), statesBefore + 1);
    EXPECT_EQ(TreeRows(w->FTree), (QStringList{"PIT-36", "  PIT/O"}));
    EXPECT_TRUE(w->ViewOf(pit36));
    // The window freed all views before the change, and the tree's update made two again, one for
    // the PIT-36 and one for the annex.
    EXPECT_EQ(w->Views().size(), 2);
    EXPECT_EQ(TabCaptions(w->FTabs), (QStringList{"PIT-36", "PIT/O"}));

    // Undo brings the PIT-37 back with its annex.
    ASSERT_TRUE(w->Undo());
    ASSERT_NO_FATAL_FAILURE(Settle());
    pit37 = w->R()->FormulByClassFirst<uRozliczenie::TPIT37>();
    ASSERT_TRUE(pit37);
    EXPECT_EQ(w->R()->FormulByClassFirst<uRozliczenie::TPIT36>(), nullptr);
    EXPECT_EQ(TreeRows(w->FTree), (QStringList{"PIT-37", "  PIT/O"}));
    pito = pit37->FormulByClassFirst<uRozliczenie::TPITO>();
    ASSERT_TRUE(pito);
    // The restored annex is no longer new, which is what makes the deletion below ask first.
    EXPECT_FALSE(pito->IsNew());
    EXPECT_EQ(TabCaptions(w->FTabs), (QStringList{"PIT-37", "PIT/O"}));

    // Deleting the annex, no longer new, asks; "Nie" keeps it, "Tak" removes row and form.
    TBoxSeen box;
    // Set before the click, since the box opens in a modal loop and has to be answered from inside
    // it.
    AnswerBox(box, QStringLiteral("Nie"));
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pito, &TFormulTreeViewItem::DeleteButton));
    ASSERT_TRUE(WaitFor([&] { return box.Count == 1; })) << box.Count;
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(box.Text, QStringLiteral("Usunąć wybrany formularz PIT/O?"));
    EXPECT_EQ(box.Buttons, (QStringList{"Tak", "Nie"}));
    EXPECT_EQ(TreeRows(w->FTree), (QStringList{"PIT-37", "  PIT/O"}));
    EXPECT_EQ(w->FLocks, 0);
    const int indexBeforeDelete = w->R()->UndoRedoIndex();
    AnswerBox(box, QStringLiteral("Tak"));
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pito, &TFormulTreeViewItem::DeleteButton));
    ASSERT_TRUE(WaitFor([&] { return TreeRows(w->FTree) == QStringList{"PIT-37"}; }))
        << TreeRows(w->FTree).join(u'|').toStdString();
    EXPECT_EQ(box.Count, 2);
    EXPECT_EQ(pit37->FormulByClassFirst<uRozliczenie::TPITO>(), nullptr);
    // The deletion is one step of its own. The swap undone above could have been redone until now;
    // this new step drops it, so CanRedo() must be false.
    EXPECT_EQ(w->R()->UndoRedoIndex(), indexBeforeDelete + 1);
    EXPECT_FALSE(w->R()->CanRedo());
    EXPECT_EQ(w->Views().size(), 1);
    EXPECT_EQ(TabCaptions(w->FTabs), QStringList{"PIT-37"});
    EXPECT_FALSE(w->DeletingFormul());
    EXPECT_EQ(w->FLocks, 0);
}

// A box of the person's return model through its data-transfer item.
TPFKwotowe* Kwota(TRozliczenie* R, const QString& Sciezka) {
    // The same box lies under a different prefix in each return, so the kind of the present return
    // picks it and Sciezka is only the common tail. Null means that the return, the item or an
    // amount box behind it is missing.
    TIntfPtr<IDataTransferPITSkala> s =
        R->CustomDataTransferSet()->GetPITSkala(kogo_podatnika, false, rp_Default);
    auto* w = dynamic_cast<TDataTransferForm_*>(s.Get());
    const QString prefix = s && s->GetCzyJestem() == jestem_PIT37
                               ? QStringLiteral("PIT37.PIT36PIT37.")
                               : QStringLiteral("rPIT36.PIT36.PIT36PIT37.");
    TDataTransferItem* item = w ? w->FindItemByAnalyticObj(prefix + Sciezka) : nullptr;
    return item ? dynamic_cast<TPFKwotowe*>(item->PFBox()) : nullptr;
}

// Three answers that must not be mixed up: "brak" when there is no such box, an empty string when
// the box is empty, and otherwise the amount with two decimals, as in "1234.00".
QString Tekst(TRozliczenie* R, const char* Sciezka) {
    TPFKwotowe* k = Kwota(R, QLatin1String(Sciezka));
    return !k              ? QStringLiteral("brak")
           : k->GetEmpty() ? QString()
                           : QString::number(k->GetValue().ToDouble(), 'f', 2);
}

// The tree's swap of a joint PIT-36 to a PIT-37 takes her mortgage interest to the one box the PIT-37 reads
// (the tax as typed straight); undo gives her column back.
TEST_F(NavigationTest, JointPIT36SwappedToPIT37KeepsHerMortgageInterest) {
    TNavigationWindow* w = Open(rrMalzonkowRazem);
    TPITFormul* pit36 = w->Add(PIT36);
    ASSERT_TRUE(pit36);
    // These paths have no prefix, so the same constants serve the PIT-36 and the PIT-37; Kwota
    // adds the part that differs.
    const char* const odsetki = "Podatnik.PIT36PIT37_OdsetkiOdKredytu.Kwota";
    const char* const jejOdsetki = "Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota";
    const char* const podatek = "PIT36PIT37_PodatekNalezny.Kwota";
    const std::pair<const char*, int> wpisy[] = {
        {"Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota", 90000},
        {"Malzonek.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota", 60000},
        {jejOdsetki, 1234}};
    for (auto [sciezka, kwota] : wpisy) {
        // Each box is looked up anew inside the loop, after the calculation that followed the
        // previous entry.
        TPFKwotowe* k = Kwota(w->R(), QLatin1String(sciezka));
        ASSERT_TRUE(k) << sciezka;
        k->SetValue(Currency::FromInt(kwota));
        w->R()->CustomDataTransferSet()->Calculate();
    }
    // What was typed is where undo starts.
    w->R()->RestartUndoRedo();
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The figure to hold on to: the same tax must come out after the swap, after the undo and
    // after the redo, which shows that the interest was neither lost nor counted twice.
    EXPECT_EQ(Tekst(w->R(), podatek), QStringLiteral("10652.00"));

    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit36, &TFormulTreeViewItem::ChangeSkalaFormulButton));
    ASSERT_TRUE(WaitFor([&] { return bool(w->R()->FormulByClassFirst<uRozliczenie::TPIT37>()); }));
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The swapped form is calculated once more, so that the boxes are read from results of the new
    // form.
    w->R()->CustomDataTransferSet()->Calculate();
    EXPECT_EQ(Tekst(w->R(), odsetki), QStringLiteral("1234.00"));
    // The joint PIT-37 has no box of hers.
    EXPECT_EQ(Tekst(w->R(), jejOdsetki), QStringLiteral("brak"));
    EXPECT_EQ(Tekst(w->R(), podatek), QStringLiteral("10652.00"));
    EXPECT_TRUE(w->grab().save(QDir(OutDir()).filePath(QStringLiteral("joint_swap_pit37.png"))));

    ASSERT_TRUE(w->Undo());
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(w->R()->FormulByClassFirst<uRozliczenie::TPIT36>());
    w->R()->CustomDataTransferSet()->Calculate();
    // Empty and not "brak": the PIT-36 has a box of his own beside hers, and the undo must leave
    // it without an amount.
    EXPECT_EQ(Tekst(w->R(), odsetki), QString());
    EXPECT_EQ(Tekst(w->R(), jejOdsetki), QStringLiteral("1234.00"));
    EXPECT_EQ(Tekst(w->R(), podatek), QStringLiteral("10652.00"));
    // Redo brings the PIT-37 with the interest in its one box.
    w->FreeViews();
    ASSERT_TRUE(w->R()->Redo({}));
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(w->R()->FormulByClassFirst<uRozliczenie::TPIT37>());
    w->R()->CustomDataTransferSet()->Calculate();
    EXPECT_EQ(Tekst(w->R(), odsetki), QStringLiteral("1234.00"));
    EXPECT_EQ(Tekst(w->R(), podatek), QStringLiteral("10652.00"));
    EXPECT_EQ(w->FLocks, 0);
}

// The year's structure without the PIT-36: a PIT-37 then has nothing to turn into.
class TRozliczenieBezPIT36 : public TRozliczenie_2022 {
public:
    // The base constructor has already filled in the collections of the year. They are cleared and
    // made again for the top-level kinds except the PIT-36, so looking that kind up finds nothing.
    TRozliczenieBezPIT36(IRozliczenieCore* Core, TDataTransfer_RodzajRozliczenia Kind)
        : TRozliczenie_2022(Core, Kind) {
        FFormulCollections->Clear();
        const TFormulNameArray& names = cFormulSymbols();
        for (int k = 0; k < int(names.size()); ++k)
            if (IsTopLevelKind(k) && k != PIT36)
                FFormulCollections->Add(std::make_unique<TFormulCollection>(
                    this, nullptr, FormulClassName(k), &names[size_t(k)], IsInputFormKind(k)));
    }
};

TEST_F(NavigationTest, KindChangeThatCannotBeDoneTouchesNothing) {
    const struct {
        const char* Name;
        bool WithoutPIT36;
        int SentAnswer;
        bool WindowAllows;
        // Tells how far the request gets. The sent-form question always comes, but the window is
        // asked only when there is a kind to change to and editing is allowed, so this is 1 in the
        // last case alone.
        int WindowAsked;
    } cases[] = {
        {"structure without PIT-36", true, 1, true, 0},
        {"sent form not to be edited", false, 0, true, 0},
        {"window cancels", false, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNavigationWindow* w =
            Open(rrPodatnika, c.WithoutPIT36 ? TMakeRozliczenie([](IRozliczenieCore* Core,
                                                                   TDataTransfer_RodzajRozliczenia Kind) {
                     return std::unique_ptr<TRozliczenie>(std::make_unique<TRozliczenieBezPIT36>(Core, Kind));
                 })
                                             : TMakeRozliczenie());
        TPITFormul* pit37 = w->Add(PIT37);
        ASSERT_TRUE(pit37);
        // Saves the settlement with its PIT-37 first, so that the count and index compared below
        // start from a state that includes the form.
        w->R()->SaveUndoRedoState(true, QString());
        w->FTree->UpdateTree();
        ASSERT_NO_FATAL_FAILURE(Settle());
        w->FSentAnswer = c.SentAnswer;
        w->FSkalaAllowed = c.WindowAllows;
        const int states = w->R()->UndoRedoStates().Count(), index = w->R()->UndoRedoIndex();
        ASSERT_NO_FATAL_FAILURE(
            ClickRowButton(w->FTree, pit37, &TFormulTreeViewItem::ChangeSkalaFormulButton));
        ASSERT_TRUE(WaitFor([&] { return !w->FSentModes.isEmpty(); }));
        EXPECT_EQ(w->FSentModes, QStringList{"S"});
        EXPECT_EQ(w->FSkalaAsked, c.WindowAsked);
        // The very same object has to be there, not an equal form made again.
        EXPECT_EQ(w->R()->FormulByClassFirst<uRozliczenie::TPIT37>(), pit37);
        EXPECT_EQ(w->R()->FormulByClassFirst<uRozliczenie::TPIT36>(), nullptr);
        EXPECT_EQ(TreeRows(w->FTree), QStringList{"PIT-37"});
        EXPECT_EQ(w->R()->UndoRedoStates().Count(), states);
        EXPECT_EQ(w->R()->UndoRedoIndex(), index);
        // The refusal must come before the views are freed; a view missing here would mean that
        // the window had already made way for the change.
        EXPECT_TRUE(w->ViewOf(pit37));
        EXPECT_EQ(w->FLocks, 0);
    }
}

TEST_F(NavigationTest, DeletionRefusalsGuardAndNewForms) {
    TNavigationWindow* w = Open(rrPodatnika);
    TPITFormul* pit37 = w->Add(PIT37);
    TPITFormul* pitd = pit37->AddSubFormul(cFormulSymbols()[PITD].Symbol, kogo_podatnika);
    TPITFormul* pit2k = pit37->AddSubFormul(cFormulSymbols()[PIT2K].Symbol, kogo_podatnika);
    ASSERT_TRUE(pitd && pit2k);
    // Both annexes are made to look old, since a form still new would be deleted without a
    // question.
    pitd->SetIsNew(false);
    pit2k->SetIsNew(false);
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(w->FTree->GetTreeViewItemByFormul(pitd) && w->FTree->GetTreeViewItemByFormul(pit2k));
    const QStringList rows = TreeRows(w->FTree);

    // The only main form: the settlement's text, and the way to the set of forms.
    TBoxSeen box;
    // The set of forms is left once with changes and once without. Either way the tree must keep
    // its rows and the interface must be unlocked.
    for (const bool leavesEdited : {true, false}) {
        SCOPED_TRACE(leavesEdited);
        w->FModifyLeavesEdited = leavesEdited;
        AnswerBox(box, QStringLiteral("Modyfikuj zestaw"));
        const int seen = box.Count;
        ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit37, &TFormulTreeViewItem::DeleteButton));
        // The count goes up while the box is still open, so the second half of the condition waits
        // until it has really closed.
        ASSERT_TRUE(WaitFor([&] { return box.Count == seen + 1 && !QApplication::activeModalWidget(); }))
            << box.Count;
        EXPECT_TRUE(box.Text.startsWith(QStringLiteral("Rozliczenie musi zawierać dokumenty.")));
        EXPECT_EQ(box.Buttons, (QStringList{"Modyfikuj zestaw", "Zamknij"}));
        EXPECT_EQ(TreeRows(w->FTree), rows);
        EXPECT_EQ(w->FLocks, 0);
    }
    EXPECT_EQ(w->FModifyAsked, 2);

    // An annex the settlement keeps: "Zamknij" alone.
    AnswerBox(box, QStringLiteral("Zamknij"));
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pitd, &TFormulTreeViewItem::DeleteButton));
    // Two boxes came from the loop above, so this one is the third.
    ASSERT_TRUE(WaitFor([&] { return box.Count == 3 && !QApplication::activeModalWidget(); })) << box.Count;
    EXPECT_TRUE(box.Text.startsWith(QStringLiteral("Aby móc usunąć załącznik PIT/D")))
        << box.Text.toStdString();
    EXPECT_EQ(box.Buttons, QStringList{"Zamknij"});
    EXPECT_EQ(TreeRows(w->FTree), rows);

    // A sent form not to be edited stays, without a question.
    w->FSentAnswer = 0;
    w->FSentModes.clear();
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit2k, &TFormulTreeViewItem::DeleteButton));
    ASSERT_TRUE(WaitFor([&] { return !w->FSentModes.isEmpty(); }));
    EXPECT_EQ(w->FSentModes, QStringList{"D"});
    // Still three: the refusal for a sent form comes before the question whether to delete.
    EXPECT_EQ(box.Count, 3);
    EXPECT_EQ(TreeRows(w->FTree), rows);
    EXPECT_EQ(w->FLocks, 0);

    // A form still new goes without the question.
    w->FSentAnswer = 1;
    // The same annex that was refused a moment ago, now new and with editing allowed, so its
    // deletion goes through without a box.
    pit2k->SetIsNew(true);
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit2k, &TFormulTreeViewItem::DeleteButton));
    ASSERT_TRUE(WaitFor([&] { return bool(!w->FTree->GetTreeViewItemByFormul(pit2k)); }));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(box.Count, 3);
    EXPECT_EQ(pit37->FormulByClassFirst<uRozliczenie::TPIT2K>(), nullptr);
    EXPECT_EQ(w->FLocks, 0);
    // Leaves no handler behind, because those set by AnswerBox refer to the local box.
    WhenModal({});
}

TEST_F(NavigationTest, PITDMovesToAnotherReturnThroughItsMoveMenu) {
    TNavigationWindow* w = Open(rrPodatnika);
    TPITFormul* pit37 = w->Add(PIT37);
    TPITFormul* pit28 = w->Add(PIT28);
    ASSERT_TRUE(pit37 && pit28);
    TPITFormul* pitd = pit37->AddSubFormul(cFormulSymbols()[PITD].Symbol, kogo_podatnika);
    // The PIT-2K is there so that the menu has to name both annexes as moving together.
    ASSERT_TRUE(pit37->AddSubFormul(cFormulSymbols()[PIT2K].Symbol, kogo_podatnika));
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    TFormulTreeViewItem* row = w->FTree->GetTreeViewItemByFormul(pitd);
    // For this row the change button opens a menu of target returns and does not swap the kind, so
    // the row must have a move menu.
    ASSERT_TRUE(row && row->MovePITMenu());
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pitd, &TFormulTreeViewItem::ChangeSkalaFormulButton));
    EXPECT_EQ(row->ChangeSkalaFormulButton()->Button()->Hint()->Text(), QStringLiteral("Przenieś PIT/D"));
    TFormulMenu* m = row->MovePITMenu();
    ASSERT_TRUE(m->IsOpen());
    // The return that holds the annex now is not offered as a target, which leaves the PIT-28
    // alone under the title.
    EXPECT_EQ(MenuRows(m), (QStringList{"-Przenieś PIT/D i PIT-2K do:", "PIT-28"}));
    EXPECT_TRUE(m->Container()->grab().save(QDir(OutDir()).filePath(QStringLiteral("move_menu.png"))));
    QTest::mouseClick(MenuRow(m, QStringLiteral("PIT-28")), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return bool(pit28->FormulByClassFirst<uRozliczenie::TPITD>()); }));
    // The annex is moved and not copied: once the PIT-28 has it, the PIT-37 must not.
    EXPECT_EQ(pit37->FormulByClassFirst<uRozliczenie::TPITD>(), nullptr);
}

// A window manager that frames and places the menu's window lays its title bar over the pressed button and
// takes the focus from the program, which closes the menu before it is seen: no manager may handle it.
TEST_F(NavigationTest, AddAndMoveMenusOpenInWindowsNoWindowManagerHandles) {
    TNavigationWindow* w = Open(rrPodatnika);
    TPITFormul* pit37 = w->Add(PIT37);
    // The PIT-28 gives the move menu a target; without a second return there would be nowhere to
    // move the PIT/D.
    ASSERT_TRUE(pit37 && w->Add(PIT28));
    TPITFormul* pitd = pit37->AddSubFormul(cFormulSymbols()[PITD].Symbol, kogo_podatnika);
    ASSERT_TRUE(pitd);
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // IsOpen() is tested first, so the popup's window is looked at only while the menu is up.
    const auto unmanaged = [](const uiplatform::TPopup* P) {
        return P->IsOpen() && P->PopupForm()->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
    };
    TFormulMenu* m = w->FTree->FormulMenu();
    QTest::mouseClick(w->FTree->AddFormulButton(), Qt::LeftButton);
    ASSERT_TRUE(m->IsOpen());
    EXPECT_TRUE(unmanaged(m));
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_FALSE(m->IsOpen());
    QTest::qWait(120);
    // The row's add button opens the same menu object as the add bar, filled with annexes this
    // time, so both ways of opening it are checked.
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pit37, &TFormulTreeViewItem::AddButton));
    ASSERT_TRUE(m->IsOpen());
    EXPECT_TRUE(MenuRow(m, QStringLiteral("PIT/O")));
    EXPECT_TRUE(unmanaged(m));
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(ClickRowButton(w->FTree, pitd, &TFormulTreeViewItem::ChangeSkalaFormulButton));
    TFormulMenu* move = w->FTree->GetTreeViewItemByFormul(pitd)->MovePITMenu();
    ASSERT_TRUE(move->IsOpen());
    EXPECT_TRUE(unmanaged(move));
    QTest::keyClick(w, Qt::Key_Escape);
}

TEST_F(NavigationTest, SpousesSeparatelyHaveAGroupAndAnAddBarEach) {
    TNavigationWindow* w = Open(rrMalzonkowOsobno);
    ASSERT_TRUE(w->Add(PIT37, kogo_podatnika) && w->Add(PIT37, kogo_malzonka));
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // Spouses who settle separately get a group row each, with their returns one level below.
    EXPECT_EQ(TreeRows(w->FTree),
              (QStringList{"Formularze podatnika", "  PIT-37", "Formularze małżonka", "  PIT-37"}));
    EXPECT_TRUE(w->FTree->AddFormulRectangleMalzonek()->isVisible());
    QTest::mouseClick(w->FTree->AddFormulButtonMalzonek(), Qt::LeftButton);
    TFormulMenu* m = w->FTree->FormulMenu();
    ASSERT_TRUE(m->IsOpen());
    ASSERT_TRUE(MenuRow(m, QStringLiteral("PIT-37")));
    // The bar that was pressed decides the person: a form added from this menu goes to the spouse.
    EXPECT_EQ(MenuRow(m, QStringLiteral("PIT-37"))->Kogo(), kogo_malzonka);
    QTest::keyClick(w, Qt::Key_Escape);

    // A collapsed group stays collapsed through a rebuild; a locked tree is not rebuilt.
    w->FTree->TreeViewItemPodatnika()->SetIsExpanded(false);
    // The rebuild makes the rows again, so the collapsed state has to be carried over to the new
    // group row.
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FALSE(w->FTree->TreeViewItemPodatnika()->IsExpanded());
    EXPECT_TRUE(w->FTree->TreeViewItemMalzonek()->IsExpanded());
    w->FTree->SetLockUpdateTree(true);
    w->Add(PIT38, kogo_malzonka);
    w->FTree->UpdateTree();
    // Two groups and two returns. The added PIT-38 must not appear while the tree is locked, and
    // the rows under the collapsed group are counted too.
    EXPECT_EQ(w->FTree->TreeView()->GlobalCount(), 4);
    w->FTree->SetLockUpdateTree(false);
    w->FTree->UpdateTree();
    // Unlocking alone is followed by an explicit update here; the spouse's PIT-38 then makes the
    // fifth row.
    EXPECT_EQ(w->FTree->TreeView()->GlobalCount(), 5);
}

TEST_F(NavigationTest, JointSettlementOffersAFormPerSpouseAndALongDescriptionIsShortened) {
    TNavigationWindow* w = Open(rrMalzonkowRazem);
    ASSERT_TRUE(w->Add(PIT37));
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    QTest::mouseClick(w->FTree->AddFormulButton(), Qt::LeftButton);
    TFormulMenu* m = w->FTree->FormulMenu();
    ASSERT_TRUE(m->IsOpen());
    TFormulMenuItem* pit8c = MenuRow(m, QStringLiteral("PIT-8C(11)"));
    ASSERT_TRUE(pit8c);
    // In a joint settlement this kind belongs to one person, so its row leads to a sub-menu with a
    // row for each spouse.
    ASSERT_TRUE(pit8c->FormulMenu());
    EXPECT_EQ(MenuRows(pit8c->FormulMenu()), (QStringList{"Podatnika", "Małżonka"}));
    // The row itself opens its sub-menu and adds nothing.
    QTest::mouseClick(pit8c, Qt::LeftButton);
    EXPECT_TRUE(pit8c->FormulMenu()->IsOpen());
    EXPECT_EQ(w->Collection(PIT8C_11)->Count(), 0);
    // Choosing in the sub-menu closes the main menu as well and adds the form for the spouse
    // alone.
    QTest::mouseClick(MenuRow(pit8c->FormulMenu(), QStringLiteral("Małżonka")), Qt::LeftButton);
    EXPECT_FALSE(m->IsOpen());
    ASSERT_EQ(w->Collection(PIT8C_11)->GetCountKogoDanePIT(kogo_malzonka), 1);
    EXPECT_EQ(w->Collection(PIT8C_11)->GetCountKogoDanePIT(kogo_podatnika), 0);

    // The payer's name goes below the caption, shortened to 25 characters.
    TPITFormul* f = w->Collection(PIT8C_11)->GetInstanceOfKogo(0, kogo_malzonka);
    // The form itself names the field that describes it in the tree, so the test sets that field
    // without knowing which box it is.
    TIntfPtr<IDataTransferItem> name =
        FindFormFieldByAnalytic(f->DataTransferForm(), f->GetAdditionalTreeViewItemDescriptionAnalytic());
    ASSERT_TRUE(name);
    name->SetAsString(QStringLiteral("Przedsiębiorstwo Handlowe Sp. z o.o."));
    // Refreshes the caption of this one row without rebuilding the tree.
    w->FTree->UpdateCaption(f);
    TFormulTreeViewItem* row = w->FTree->GetTreeViewItemByFormul(f);
    ASSERT_TRUE(row);
    // The first two words with the space between them are exactly 25 characters, 16 + 1 + 8, so
    // the cut falls at a word's end and the dots follow it.
    EXPECT_EQ(row->Text().toStdString(), "PIT-8C(11)\r\nPrzedsiębiorstwo Handlowe...");
    EXPECT_EQ(row->TextOneLineFormat().toStdString(), "PIT-8C(11) Przedsiębiorstwo Handlowe...");
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_TRUE(w->FTree->grab().save(QDir(OutDir()).filePath(QStringLiteral("tree_joint.png"))));
}

// A click routed by place through the window the widget stands in, as the pointer's is: a row of a
// popup gets it only while its window is up.
void ClickByPlace(QWidget* W) {
    // The click is sent to the window with the place worked out in its coordinates, so a widget
    // covering W would receive it in its stead.
    QWidget* top = W->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, W->mapTo(top, W->rect().center()));
}

TEST_F(NavigationTest, EveryEntryOfAJointMenuAddsItsFormForThePersonItNamesByMouseAndByKeys) {
    TNavigationWindow* w = Open(rrMalzonkowRazem);
    ASSERT_TRUE(w->Add(PIT37));
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    w->activateWindow();
    // Keys are sent to the window's handle, so the window has to be the active one before the
    // first of them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    TFormulMenu* m = w->FTree->FormulMenu();
    // Does nothing to a menu that is already open, since a second press on the bar would close it.
    // Returns false if the menu fails to open in time.
    const auto open = [&] {
        // A press right after the menu closed is taken for the one that closed it.
        if (!m->IsOpen()) {
            WaitFor([&] { return !m->JustClosed(); });
            ClickByPlace(w->FTree->AddFormulButton());
        }
        return WaitFor([&] { return m->IsOpen(); });
    };
    // A kind that first asks which of its variants to add (the window here answers none) has its own tests.
    const auto asksFirst = [](TFormulCollection* C) {
        // Either the structure entry or its type may be missing, in which case only the symbol
        // decides. A kind with both analytics set asks for its variant before it adds anything.
        TXMLFormul* entry = C->GetXMLFormul();
        TXMLFormulType* type = entry ? entry->GetFormulTypeRef() : nullptr;
        return C->FormulName().Symbol.startsWith(QLatin1String("P40A_")) ||
               (type && !type->FNTypeAnalytic.isEmpty() && !type->FSTypeAnalytic.isEmpty());
    };
    // Every entry that adds: a row of its own or a spouse's row below it.
    struct TEntry {
        TFormulCollection* Collection;
        TKogoDanePIT Kogo;
        bool Sub;
    };
    // Collections and persons are kept and not menu rows, because the rows are made again each
    // time the menu opens and pointers to them would not last.
    std::vector<TEntry> entries;
    ASSERT_TRUE(open());
    for (TFormulMenuItem* r : m->FormulMenuItemList()) {
        // The order matters: separators and rows that add nothing drop out before asksFirst looks
        // into their collection.
        if (r->IsSeparator() || !r->isEnabled() || r->ChangeFormulEnabled() ||
            asksFirst(r->PITFormulCollection()))
            continue;
        // A row without a sub-menu adds by itself. A row with one only opens it, so its spouse
        // rows are recorded in its place.
        if (!r->FormulMenu()) {
            entries.push_back({r->PITFormulCollection(), r->Kogo(), false});
            continue;
        }
        for (TFormulMenuItem* s : r->FormulMenu()->FormulMenuItemList())
            if (s->isEnabled() && !s->ChangeFormulEnabled())
                entries.push_back({s->PITFormulCollection(), s->Kogo(), true});
    }
    // Asks for at least three spouse entries, so that the loop below cannot pass by having too
    // little to try.
    ASSERT_GT(std::count_if(entries.begin(), entries.end(),
                            [](const TEntry& e) { return e.Sub && e.Kogo == kogo_malzonka; }),
              2);
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return !m->IsOpen(); }));

    const auto press = [&](Qt::Key K) { QTest::keyClick(w->windowHandle(), K); };
    for (size_t i = 0; i < entries.size(); ++i) {
        const TEntry& e = entries[i];
        // Entries alternate: index 0 by mouse, index 1 by keys, and so on. Each entry is tried in
        // one of the two ways.
        const bool keys = i % 2 == 1;
        const QString what = QStringLiteral("%1 for %2 by %3")
                                 .arg(e.Collection->FormulName().Caption)
                                 .arg(int(e.Kogo))
                                 .arg(keys ? QStringLiteral("keys") : QStringLiteral("mouse"));
        const int before = e.Collection->GetCountKogoDanePIT(e.Kogo);
        ASSERT_TRUE(open()) << what.toStdString();
        // Found again by its collection, since the menu was opened anew for this entry.
        TFormulMenuItem* row = nullptr;
        for (TFormulMenuItem* r : m->FormulMenuItemList())
            if (!r->IsSeparator() && r->PITFormulCollection() == e.Collection) row = r;
        ASSERT_TRUE(row) << what.toStdString();
        TFormulMenuItem* target = row;
        if (e.Sub) {
            ASSERT_TRUE(row->FormulMenu()) << what.toStdString();
            for (TFormulMenuItem* s : row->FormulMenu()->FormulMenuItemList())
                if (s->Kogo() == e.Kogo) target = s;
            // If the target were still the row itself, no spouse row matched, and the click would
            // merely open the sub-menu.
            ASSERT_NE(target, row) << what.toStdString();
        }
        if (keys) {
            // At most one press for each row of the menu, so a row the keys cannot reach ends in
            // the assertion below and not in an endless loop.
            for (int n = 0; n < m->Count() && m->ActiveItem() != row; ++n)
                press(Qt::Key_Down);
            ASSERT_EQ(m->ActiveItem(), row) << what.toStdString();
            if (e.Sub) {
                // The right arrow opens the sub-menu, after which the Down key moves inside it.
                press(Qt::Key_Right);
                ASSERT_TRUE(row->FormulMenu()->IsOpen()) << what.toStdString();
                for (int n = 0; n < 3 && row->FormulMenu()->ActiveItem() != target; ++n)
                    press(Qt::Key_Down);
                ASSERT_EQ(row->FormulMenu()->ActiveItem(), target) << what.toStdString();
            }
            press(Qt::Key_Return);
        } else {
            if (e.Sub) {
                ClickByPlace(row);
                ASSERT_TRUE(WaitFor([&] { return row->FormulMenu()->IsOpen(); })) << what.toStdString();
            }
            ClickByPlace(target);
        }
        // Counted for the named person, so a form added for the other spouse would fail here.
        EXPECT_TRUE(WaitFor([&] { return e.Collection->GetCountKogoDanePIT(e.Kogo) == before + 1; }))
            << what.toStdString();
        EXPECT_FALSE(m->IsOpen()) << what.toStdString();
        ASSERT_NO_FATAL_FAILURE(Settle());
        // The next entry meets the settlement as the menu first offered it (some kinds exclude others).
        if (TPITFormul* added = e.Collection->GetInstanceOfKogo(before, e.Kogo)) {
            // The view shows the form about to be deleted, so it has to go first; the tree's
            // update then makes the other views again.
            w->FreeViews();
            e.Collection->Delete(added);
            w->FTree->UpdateTree();
            ASSERT_NO_FATAL_FAILURE(Settle());
        }
    }
}

TEST_F(NavigationTest, TabsFollowTheTreeAndTheShownView) {
    TNavigationWindow* w = Open(rrMalzonkowOsobno);
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // Person groups alone give no tab.
    EXPECT_EQ(w->FTree->TreeView()->GlobalCount(), 2);
    EXPECT_TRUE(w->FTabs->IsEmpty());
    EXPECT_EQ(w->FTabs->MainHeader()->Selected(), nullptr);

    TPITFormul* mine = w->Add(PIT37, kogo_podatnika);
    TPITFormul* spouses = w->Add(PIT37, kogo_malzonka);
    TPITFormul* pito = mine->AddSubFormul(cFormulSymbols()[PITO].Symbol, kogo_podatnika);
    ASSERT_TRUE(mine && spouses && pito);
    int tabCounts = 0;
    w->FTabs->SetOnTabCountChange([&tabCounts](QObject*) { ++tabCounts; });
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The spouses' returns of one kind name their person.
    EXPECT_EQ(TabCaptions(w->FTabs),
              (QStringList{"PIT-37 (podatnik)", "PIT/O (podatnik)", "PIT-37 (małżonek)"}));
    EXPECT_EQ(tabCounts, 1); // one rebuild, one report
    EXPECT_EQ(w->FTabs->height(), 24);

    // No view shown: nothing selected, no jumps.
    ASSERT_EQ(w->RozliczenieCore()->ActiveWidokStronFormularzy(), nullptr);
    EXPECT_EQ(w->FTabs->MainHeader()->Selected(), nullptr);
    EXPECT_FALSE(w->FTabs->MainHeader()->JumpToNext());
    EXPECT_FALSE(w->FTabs->MainHeader()->JumpToPrev());

    // Jumps walk the tabs and stop at the ends.
    const auto shown = [w] { return w->RozliczenieCore()->ActiveWidokStronFormularzy()->GetFormul(); };
    w->ViewOf(mine)->SetActive(true);
    EXPECT_EQ(w->FTabs->MainHeader()->Selected(), w->FTabs->MainHeader()->GetItem(0));
    // The header's jump reports whether it moved. At the first tab a step back gives false and the
    // shown form stays.
    EXPECT_FALSE(w->FTabs->MainHeader()->JumpToPrev());
    EXPECT_EQ(shown(), mine);
    w->FTabs->JumpToNext();
    EXPECT_EQ(shown(), pito);
    w->FTabs->JumpToNext();
    EXPECT_EQ(shown(), spouses);
    EXPECT_EQ(w->FTabs->MainHeader()->Selected(), w->FTabs->MainHeader()->GetItem(2));
    EXPECT_FALSE(w->FTabs->MainHeader()->JumpToNext());
    EXPECT_EQ(shown(), spouses);
    w->FTabs->JumpToPrev();
    EXPECT_EQ(shown(), pito);

    // A renamed row renames its tab; a row gone leaves the caption until the next rebuild binds the new row.
    TFormulTabControlItem* tab = TabOf(w->FTabs, spouses);
    TFormulTreeViewItem* row = w->FTree->GetTreeViewItemByFormul(spouses);
    // The caption joins the lines and squeezes the double space into one, then adds the person,
    // because both spouses have a PIT-37.
    row->SetText(QStringLiteral("PIT-37\r\nJan  Kowalski"));
    EXPECT_EQ(tab->Text()->Text(), QStringLiteral("PIT-37 Jan Kowalski (małżonek)"));
    w->FTree->TreeViewItemMalzonek()->Clear();
    // The tab must let go of a row that is deleted, or it would point to freed memory until the
    // next rebuild.
    EXPECT_EQ(tab->FormulTreeViewItem(), nullptr);
    EXPECT_EQ(tab->Text()->Text(), QStringLiteral("PIT-37 Jan Kowalski (małżonek)"));
    // Under a tab click a rebuild of the tree keeps the tabs and binds them to the new rows.
    const std::vector<TFlatTabControlItem*> before = w->FTabs->MainHeader()->Items();
    // Between these two calls a press on a tab counts as under way, so the rebuild may not replace
    // the tab objects: the pressed one would be destroyed in its own event.
    w->FTabs->MainHeader()->BeginPressed();
    w->FTree->UpdateTree();
    w->FTabs->MainHeader()->EndPressed();
    EXPECT_EQ(w->FTabs->MainHeader()->Items(), before);
    EXPECT_EQ(tab->FormulTreeViewItem(), w->FTree->GetTreeViewItemByFormul(spouses));
    // The new row has its plain text again, so the caption set above is gone.
    EXPECT_EQ(tab->Text()->Text(), QStringLiteral("PIT-37 (małżonek)"));
    EXPECT_EQ(SelectedTab(w->FTabs), QStringLiteral("PIT/O (podatnik)"));

    // A tab whose form has no view: the shown view stays, the clicked tab is selected until the next Update.
    delete w->ViewOf(spouses);
    EXPECT_TRUE(w->FTabs->IsEmpty()); // freeing a view empties the strip
    w->FTabs->Update();
    // Tabs come from the rows of the tree and not from the views, so the form whose view was
    // deleted still gets one.
    ASSERT_EQ(w->FTabs->MainHeader()->Count(), 3);
    QTest::mouseClick(TabOf(w->FTabs, spouses), Qt::LeftButton);
    EXPECT_EQ(shown(), pito);
    EXPECT_EQ(w->FTabs->MainHeader()->Selected(), TabOf(w->FTabs, spouses));
    w->FTabs->Update();
    EXPECT_EQ(SelectedTab(w->FTabs), QStringLiteral("PIT/O (podatnik)"));
}

TEST_F(NavigationTest, OneWheelNotchScrollsTheTabsByAFifthOfTheirWidth) {
    TNavigationWindow* w = Open(rrPodatnika);
    TPITFormul* pit37 = w->Add(PIT37);
    for (const int k : {PITO, PITD, ORDZU})
        ASSERT_TRUE(pit37->AddSubFormul(cFormulSymbols()[size_t(k)].Symbol, kogo_podatnika));
    w->FTabs->MainHeader()->SetStateTabWidth(true);
    w->FTree->UpdateTree();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // The tree keeps 300 of the 420, and the strip is then too narrow for four tabs, so the scroll
    // bar gets a range.
    w->resize(420, 800); // tabs 120 wide
    QApplication::processEvents();
    TFlatTabContainer* box = w->FTabs->MainHeader()->Container();
    QScrollBar* bar = box->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Starts at the far right and works out the step from the container's width: 120 wide would
    // give 24.
    const int start = bar->value(), step = int(std::lround(box->width() / 5.0));
    // A positive angle of 120 is one notch away from the user, which moves the tabs back towards
    // the first.
    QWheelEvent up(QPointF(10, 10), box->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &up);
    EXPECT_EQ(bar->value(), std::max(0, start - step));
    EXPECT_TRUE(up.isAccepted());
    // An event already handled by someone else must not scroll the strip.
    bool handled = true;
    w->FTabs->MainHeader()->MouseWheel(-120, handled);
    EXPECT_EQ(bar->value(), std::max(0, start - step));
    // Now unhandled: the notch in the other direction brings the bar back to where it started and
    // sets the flag.
    handled = false;
    w->FTabs->MainHeader()->MouseWheel(-120, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(bar->value(), start);
    EXPECT_TRUE(w->FTabs->grab().save(QDir(OutDir()).filePath(QStringLiteral("tabs_scrolled.png"))));
}

// A menu rebuilt while the event of one of its rows is under way (the pointer entering a tree row refreshes
// its move menu) keeps that row until the event is over; a menu freed first takes its cleared rows with it.
TEST_F(NavigationTest, AMenuClearedDuringItsRowsEventKeepsTheRowUntilTheEventIsOver) {
    TNavigationWindow* w = Open(rrPodatnika);
    auto menu = std::make_unique<TFormulMenu>(w, w);
    // The guarded pointer turns null at the moment the row is destroyed, which makes that moment
    // visible to the test.
    QPointer<TFormulMenuItem> row = menu->Add(QStringLiteral("Pierwszy"));
    menu->Add(QStringLiteral("Drugi"));
    bool aliveAfterClear = false;
    row->OnClick = [&](QObject*) {
        // Clears the menu from inside the click of one of its own rows. Deleting that row at once
        // would destroy an object whose event handler is still running.
        menu->Clear();
        aliveAfterClear = !row.isNull();
    };
    menu->Popup();
    ASSERT_TRUE(menu->IsOpen());
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_TRUE(aliveAfterClear);
    // The menu forgets its rows at once, even though the clicked one is destroyed later.
    EXPECT_EQ(menu->Count(), 0);
    // Carries out the deletions that were put off; until then the cleared row is still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(row.isNull());

    QPointer<TFormulMenuItem> cleared = menu->Add(QStringLiteral("Trzeci"));
    menu->Clear();
    // The row is cleared but its deletion is still waiting. Freeing the menu must destroy it now,
    // before any posted event runs.
    menu.reset();
    EXPECT_TRUE(cleared.isNull());
    // Runs the waiting deletions once more, to show that none of them reaches for the row that
    // went with its menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test_navigation
