#include "../controls/ui_test_app.h"
#include "kit/window_kit.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/callouts.h"
#include "ui/controls/start_layout_buttons.h"
#include "ui/controls/start_year_frame.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/main/create_rozliczenie_frame.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/dll_base_module.h"
#include "base/exception.h"
#include "calc/framework/settlement_structure.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

#include <gtest/gtest.h>

namespace {

// The window the frame works for: its controller on the year's module; it counts what the frame asks.
class TTestMainWindow : public TMainFormInternal {
public:
    // The core has to exist before a module can be set on it, and the frame reads both, so the
    // window is complete before any frame is made for it.
    explicit TTestMainWindow(TCalcModulesNG* Modules) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        resize(1000, 700);
    }
    // Frees the settlement while the window and its core are still whole; the base destructor runs
    // only after this body.
    ~TTestMainWindow() override { RozliczenieCore()->FreeAndNilRozliczenie(); }
    // A text in ThrowOnShow turns this call into a failure in the middle of creation. Shown then
    // keeps its old value, since the throw comes before the assignment.
    bool SetRozliczenieVisible(bool Value) override {
        if (!ThrowOnShow.isEmpty()) throw ERycoError(ThrowOnShow);
        Shown = Value;
        return true;
    }
    // Counts the question and gives the prepared answer: in these tests 1 lets an edit go on and 2
    // cancels it. GuardAsked at 0 therefore proves that the frame did not ask.
    int CanEditSentFormul(const QString&, TPITFormul*, IFormulControl*) override {
        ++GuardAsked;
        return GuardAnswer;
    }
    // A counter instead of a flag shows unpaired calls: a forgotten unlock leaves 1, one unlock
    // too many gives -1, and 0 means that the calls balance.
    void LockInterface() override { ++Locks; }
    void UnlockInterface() override { --Locks; }
    void ClearFormulTab() override { ++TabsCleared; }
    // Texts sent through the window are kept and answered with 0 at once, so nothing blocks the
    // test. The boxes that CloseNextBox reads are real modal widgets and do not come this way.
    int MessageBox(const QString& Text, const QString&, int, const QStringList&) override {
        Messages << Text;
        return 0;
    }
    QStringList Messages;
    QString ThrowOnShow;
    bool Shown = false;
    int GuardAnswer = 1, GuardAsked = 0, Locks = 0, TabsCleared = 0;
};

// Owns what a test works on. The frame is a raw pointer deleted by TearDown, while the modules and
// the window are held by unique_ptr and released there in a fixed order. The frame is not made in
// SetUp, because a test may first put a settlement into the core or want edit mode.
struct CreateFrame : ::testing::Test {
    // The application comes first, since no widget can exist without it. The year and converter
    // registrations serve the whole suite; the converter factory is cleared again when the suite
    // ends.
    static void SetUpTestSuite() {
        EnsureTestApp();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    // The settings and program folders are set before the modules and the window are built, so
    // that nothing built here works with the settings of the person running the tests. If the
    // temporary folder fails, GoogleTest skips the test body but still runs TearDown, where the
    // null pointers need no work.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        modules = std::make_unique<TCalcModulesNG>();
        window = std::make_unique<TTestMainWindow>(modules.get());
    }
    // The window is shown and waited for because visibility checks, focus and pictures need an
    // exposed window. The handler only counts, and created becoming 1 is the sign of a finished
    // creation that tests wait for.
    void MakeFrame(bool EditMode = false) {
        frame = new TCreateRozliczenieFrame(window.get(), EditMode, window.get());
        frame->setGeometry(0, 0, 1000, 700);
        frame->OnCreateRozliczenie = [this](QObject*) { ++created; };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The order matters: the frame works on the window and its core, and the core has one of the
    // modules set as active. Deleting a null frame does nothing.
    void TearDown() override {
        delete frame;
        window.reset();
        modules.reset();
        // The temporary folder disappears with the fixture, so the process-wide root must not go
        // on pointing at it.
        platform::TSettingsStore::SetRootFolder(QString());
    }
    // Read anew from the core on each call, because creation can put another settlement there. It
    // is null until one exists, which the test with nothing ticked relies on.
    TRozliczenie* Settlement() const { return window->RozliczenieCore()->Rozliczenie(); }
    // The row of the entry whose type begins so, for the person, in the tree.
    static TOsobaListBoxItemLayout* Row(TRozliczenieTree* Tree, const QString& TypePrefix,
                                        TKogoDanePIT Kogo) {
        // The first match wins, and null means that the tree has no such row for the person. The
        // prefix leaves the rest of the type open. A row belongs to the current tree, so look it
        // up again after changing the kind instead of keeping the pointer.
        for (TRozliczenieTreeItem* t : Tree->EntryItems())
            if (t->XMLFormul()->FType.startsWith(TypePrefix))
                for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                    if (r->Kogo() == Kogo) return r;
        return nullptr;
    }
    // Returns -1 when the settlement has no such collection and 0 when the collection is empty, so
    // a failed check tells the two apart. A settlement must exist, as it is used without a null
    // check.
    int Instances(const QString& Symbol) const {
        TFormulCollection* c = Settlement()->FormulCollections().GetCollectionBySymbol(Symbol);
        return c ? c->Count() : -1;
    }
    // The press goes to the button's background child; with no position given, QTest clicks its
    // middle.
    void ClickBackground(TStartLayoutButton* B) { QTest::mouseClick(B->Background(), Qt::LeftButton); }
    // The next message box is read into Text and closed.
    static void CloseNextBox(QString& Text) {
        // Must be called before the action that opens the box, because a modal box holds up the
        // code behind it until it is closed. The texts of all its labels are joined, so tests look
        // for a part of the text. Text is captured by reference and has to live until the box has
        // come.
        WhenModal([&Text](QWidget* m) {
            for (QLabel* l : m->findChildren<QLabel*>())
                Text += l->text();
            m->close();
        });
    }
    // The pictures saved here are for looking at; no test compares them. mkpath also succeeds when
    // the folder already exists.
    static QString OutDir() {
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/main");
        QDir().mkpath(out);
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<TTestMainWindow> window;
    TCreateRozliczenieFrame* frame = nullptr;
    int created = 0;
};

TEST_F(CreateFrame, YearTabOffersTheKindsAndTheirLinksSelectTheTabs) {
    MakeFrame();
    // Kind 0 stands for the year tab, where no kind has been chosen yet; kinds 1 to 4 have tabs of
    // their own.
    EXPECT_EQ(frame->RodzajRozliczenia(), 0);
    EXPECT_EQ(frame->YearTab()->Text(), "2022 r.");
    ClickBackground(frame->YearTab());
    EXPECT_TRUE(frame->StartYearFrameVisible());
    EXPECT_FALSE(frame->FormArea()->isVisible());
    EXPECT_EQ(frame->CreateRozliczenieButton()->Text(), "Wybierz rozliczenie");
    EXPECT_TRUE(frame->CreateRozliczenieButton()->DropDownVisible());
    // Gives the layout and painting a moment to settle before the picture is taken.
    QTest::qWait(50);
    window->grab().save(OutDir() + "/create_frame_year.png");

    QTest::mouseClick(frame->StartYearFrame()->RazemLabel, Qt::LeftButton);
    EXPECT_EQ(frame->RodzajRozliczenia(), 3);
    EXPECT_TRUE(frame->KindTab(3)->TabItemChecked());
    EXPECT_FALSE(frame->StartYearFrameVisible());
    EXPECT_EQ(frame->CreateRozliczenieButton()->Text(), "Utwórz rozliczenie");

    // The kinds list of the year tab: Up from none goes to the last entry, Down from the last to the first.
    ClickBackground(frame->YearTab());
    // The popup's entries count from 0 and the kinds from 1. Up from no highlight gives 3, Down
    // wraps to 0, another Down gives 1, and Return on entry 1 selects kind 2.
    TCreateRozliczenieButton* b = frame->CreateRozliczenieButton();
    kit::Click(b);
    // The popup need not be open when the click returns, and keys sent before that would miss it.
    ASSERT_SOON(b->Popup()->isVisible());
    QTest::keyClick(b->Popup(), Qt::Key_Up);
    EXPECT_EQ(b->HighlightedIndex(), 3);
    QTest::keyClick(b->Popup(), Qt::Key_Down);
    EXPECT_EQ(b->HighlightedIndex(), 0);
    QTest::keyClick(b->Popup(), Qt::Key_Down);
    QTest::keyClick(b->Popup(), Qt::Key_Return);
    EXPECT_FALSE(b->Popup()->isVisible());
    EXPECT_EQ(frame->RodzajRozliczenia(), 2);
}

TEST_F(CreateFrame, NothingTickedCreatesNothing) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    ASSERT_EQ(frame->RodzajRozliczenia(), 1);
    QString text;
    CloseNextBox(text);
    kit::Click(frame->CreateRozliczenieButton());
    ASSERT_SOON(!text.isEmpty());
    EXPECT_TRUE(text.contains("Rozliczenie musi zawierać dokumenty. Wybierz odpowiedni formularz."))
        << text.toStdString();
    // Lets the event loop run before looking: a creation queued by mistake would otherwise start
    // after the checks and go unnoticed.
    QTest::qWait(20);
    EXPECT_EQ(Settlement(), nullptr);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(window->Locks, 0);
}

TEST_F(CreateFrame, KindOneCreatesThePIT37Ticked) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    TRozliczenieTree* tree = frame->NewFormulTreePodatnik();
    EXPECT_EQ(frame->NewFormulTreeMalzonek(), nullptr);
    TOsobaListBoxItemLayout* pit37 = Row(tree, "P37_", kogo_podatnika);
    ASSERT_NE(pit37, nullptr);
    ASSERT_NE(pit37->CheckBox(), nullptr);
    // Clicks near the left edge, on the tick mark itself. The box can be wider than its text, so
    // its middle may lie outside the part that reacts to the mouse.
    QTest::mouseClick(pit37->CheckBox(), Qt::LeftButton, {}, QPoint(6, pit37->CheckBox()->height() / 2));
    EXPECT_GE(frame->GetFormulCount(), 1);
    QTest::qWait(50);
    window->grab().save(OutDir() + "/create_frame_kind1.png");
    kit::Click(frame->CreateRozliczenieButton());
    // These two hold straight after the click, before the event loop has done the work: the frame
    // has locked the window and changed the button's text, while the settlement is still to come.
    EXPECT_EQ(frame->CreateRozliczenieButton()->Text(), "Tworzenie rozliczenia...");
    EXPECT_EQ(window->Locks, 1);
    ASSERT_SOON(created == 1);
    ASSERT_NE(Settlement(), nullptr);
    EXPECT_EQ(int(Settlement()->RodzajRozliczenia()), 1);
    EXPECT_GE(Instances(cFormulSymbols()[size_t(TRyco_2022::PIT37)].Symbol), 1);
    EXPECT_TRUE(window->Shown);
    EXPECT_EQ(window->Locks, 0);
    // There was no settlement to replace, so there was nothing to ask about.
    EXPECT_EQ(window->GuardAsked, 0);
    EXPECT_EQ(frame->CreateRozliczenieButton()->Text(), "Utwórz rozliczenie");
    EXPECT_TRUE(frame->CreateRozliczenieButton()->isEnabled());
}

TEST_F(CreateFrame, KindFourShowsTwoTreesAndCreatesBothPersonsForms) {
    MakeFrame();
    ClickBackground(frame->KindTab(4));
    TRozliczenieTree* p = frame->NewFormulTreePodatnik();
    TRozliczenieTree* m = frame->NewFormulTreeMalzonek();
    // Kind 4 gives the spouse a separate tree, while kind 1 has none and returns null here. The
    // loops below then check that neither tree holds a row of the other person.
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    for (TRozliczenieTreeItem* t : p->EntryItems())
        for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
            EXPECT_EQ(r->Kogo(), kogo_podatnika);
    for (TRozliczenieTreeItem* t : m->EntryItems())
        for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
            EXPECT_EQ(r->Kogo(), kogo_malzonka);
    // The tree's first item is a group heading and not a form, which is why EntryItems cannot be
    // used to reach it.
    auto* head = dynamic_cast<TRozliczenieTreeGroupItem*>(m->Items().front());
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->OsobaCaption(), nullptr);
    EXPECT_EQ(head->OsobaCaption()->text(), "Małżonek");

    TOsobaListBoxItemLayout* a = Row(p, "P37_", kogo_podatnika);
    TOsobaListBoxItemLayout* b = Row(m, "P37_", kogo_malzonka);
    ASSERT_TRUE(a && b && a->CheckBox() && b->CheckBox());
    a->CheckBox()->click();
    b->CheckBox()->click();
    // Finds the row again through the tree instead of trusting the old pointer, so the tick is
    // checked on what the tree now shows.
    EXPECT_TRUE(Row(m, "P37_", kogo_malzonka)->CheckBox()->isChecked());
    QTest::qWait(50);
    window->grab().save(OutDir() + "/create_frame_kind4.png");
    // Enter in a tree presses the create button.
    p->setFocus();
    QTest::keyClick(p, Qt::Key_Return);
    ASSERT_SOON(created == 1);
    ASSERT_NE(Settlement(), nullptr);
    EXPECT_EQ(int(Settlement()->RodzajRozliczenia()), 4);
    // Both persons' forms share one collection, so one PIT-37 for each makes at least 2.
    EXPECT_GE(Instances(cFormulSymbols()[size_t(TRyco_2022::PIT37)].Symbol), 2);
}

TEST_F(CreateFrame, TicksCarryOverFromKindThreeToKindFour) {
    MakeFrame();
    ClickBackground(frame->KindTab(3));
    TOsobaListBoxItemLayout* r = Row(frame->NewFormulTreePodatnik(), "P37_", kogo_podatnika);
    ASSERT_TRUE(r && r->CheckBox());
    r->CheckBox()->click();
    // The deceased-spouse box exists in kind 3 and is missing in kind 4. The tick on the form has
    // to survive the change, although the row is looked up afresh there.
    ASSERT_TRUE(r->CheckBoxZmarly());
    EXPECT_FALSE(frame->ZeZmarlymMalzonkiem());
    ClickBackground(frame->KindTab(4));
    ASSERT_EQ(frame->RodzajRozliczenia(), 4);
    TOsobaListBoxItemLayout* again = Row(frame->NewFormulTreePodatnik(), "P37_", kogo_podatnika);
    ASSERT_TRUE(again && again->CheckBox());
    EXPECT_TRUE(again->CheckBox()->isChecked());
    EXPECT_EQ(again->CheckBoxZmarly(), nullptr);
    EXPECT_FALSE(frame->ZeZmarlymMalzonkiem());

    // The widow link: kind 3 with every deceased-spouse box ticked.
    ClickBackground(frame->YearTab());
    // The link must set both things at once: the tab switches to 3 and the flag turns true, though
    // it was false when kind 3 was chosen by its own tab.
    QTest::mouseClick(frame->StartYearFrame()->RazemZeZmarlymLabel, Qt::LeftButton);
    EXPECT_EQ(frame->RodzajRozliczenia(), 3);
    EXPECT_TRUE(frame->ZeZmarlymMalzonkiem());
}

TEST_F(CreateFrame, AnAnnexCountFollowsTheButtonsAndTheField) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    TRozliczenieTree* tree = frame->NewFormulTreePodatnik();
    TOsobaListBoxItemLayout* pito = Row(tree, "PO_", kogo_podatnika);
    ASSERT_TRUE(pito && pito->Edit());
    EXPECT_FALSE(pito->isEnabledTo(tree)); // an annex waits for its return
    Row(tree, "P37_", kogo_podatnika)->CheckBox()->click();
    // Ticking the return enables the annex; both rows are looked up again after that change.
    pito = Row(tree, "P37_", kogo_podatnika) ? Row(tree, "PO_", kogo_podatnika) : nullptr;
    ASSERT_TRUE(pito && pito->isEnabledTo(tree));
    TXMLFormul* f = nullptr;
    // A row does not lead to its form here, so the entry holding the row is searched for to reach
    // the count behind the field.
    for (TRozliczenieTreeItem* t : tree->EntryItems())
        if (std::find(t->OsobaLayoutList().begin(), t->OsobaLayoutList().end(), pito) !=
            t->OsobaLayoutList().end())
            f = t->XMLFormul();
    ASSERT_NE(f, nullptr);
    // One step down brings the field to 0, whatever ticking the return put there, so the two
    // additions give exactly 2. With the PIT-37 itself the frame then counts 1 + 2 = 3 forms.
    pito->RemoveButton()->click();
    EXPECT_EQ(pito->Edit()->text(), "0");
    pito->AddButton()->click();
    pito->AddButton()->click();
    EXPECT_EQ(pito->Edit()->text(), "2");
    EXPECT_EQ(f->GetCount(0), 2);
    EXPECT_EQ(frame->GetFormulCount(), 3);
    pito->Edit()->setFocus();
    // The whole text is selected so that the typed character replaces the 2. Appended to it, a 1
    // would make 21.
    pito->Edit()->selectAll();
    // No number: the ticked box stands for one; plus and minus leave the text alone.
    QTest::keyClicks(pito->Edit(), "x");
    EXPECT_EQ(f->GetCount(0), 1);
    pito->Edit()->selectAll();
    QTest::keyClicks(pito->Edit(), "1");
    EXPECT_EQ(f->GetCount(0), 1);
    QTest::qWait(50);
    window->grab().save(OutDir() + "/create_frame_annex.png");

    // Wyczyść empties every count.
    kit::Click(frame->ClearButton());
    EXPECT_EQ(frame->GetFormulCount(), 0);
    EXPECT_FALSE(Row(tree, "P37_", kogo_podatnika)->CheckBox()->isChecked());
}

TEST_F(CreateFrame, AnEmptySettlementIsReplacedWithoutTheSentQuestion) {
    // Set before the frame is made, so the frame finds an open settlement from the start. It holds
    // no forms, and that is the difference from the edit test, where the question is asked.
    window->RozliczenieCore()->SetRozliczenie(
        std::make_unique<TRozliczenie_2022>(window->RozliczenieCore(), rrPodatnika));
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    Row(frame->NewFormulTreePodatnik(), "P37_", kogo_podatnika)->CheckBox()->click();
    kit::Click(frame->CreateRozliczenieButton());
    ASSERT_SOON(created == 1);
    ASSERT_NE(Settlement(), nullptr);
    EXPECT_EQ(int(Settlement()->RodzajRozliczenia()), 1);
    EXPECT_EQ(window->GuardAsked, 0);
    EXPECT_GE(Instances(cFormulSymbols()[size_t(TRyco_2022::PIT37)].Symbol), 1);
}

TEST_F(CreateFrame, EditModeChangesTheKindOfTheOpenSettlement) {
    // A kind-1 settlement with a PIT-37 is open; the frame edits it into kind 4.
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    Row(frame->NewFormulTreePodatnik(), "P37_", kogo_podatnika)->CheckBox()->click();
    kit::Click(frame->CreateRozliczenieButton());
    ASSERT_SOON(created == 1);
    // A second frame follows in the same window, so the first is deleted here. Null keeps the
    // pointer from referring to a deleted frame, and the counter starts again for the next wait.
    delete frame;
    frame = nullptr;
    created = 0;

    MakeFrame(true);
    // The kind comes first because it decides which trees there are; the values are then filled
    // into them from the open settlement.
    frame->SetRodzajRozliczenia(int(Settlement()->RodzajRozliczenia()));
    frame->UpdateTreeView(Settlement()->XMLRozliczenie()->GetTreeValues());
    EXPECT_TRUE(Row(frame->NewFormulTreePodatnik(), "P37_", kogo_podatnika)->CheckBox()->isChecked());

    // Cancelled in the sent-settlement question: nothing changes and no event.
    window->GuardAnswer = 2;
    kit::Click(frame->CreateRozliczenieButton());
    // No created event comes after a cancel, so the wait is for the frame to leave its creating
    // state. The short wait after it gives a wrongly sent event time to arrive.
    ASSERT_SOON(!frame->CreatingRozliczenie());
    QTest::qWait(10);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(window->GuardAsked, 1);
    EXPECT_EQ(window->Locks, 0);

    window->GuardAnswer = 1;
    ClickBackground(frame->KindTab(4));
    // If the change of kind was refused with a message, the recorded texts explain the failure.
    ASSERT_EQ(frame->RodzajRozliczenia(), 4) << window->Messages.join("|").toStdString();
    Row(frame->NewFormulTreeMalzonek(), "P37_", kogo_malzonka)->CheckBox()->click();
    kit::Click(frame->CreateRozliczenieButton());
    ASSERT_SOON(created == 1);
    EXPECT_EQ(int(Settlement()->RodzajRozliczenia()), 4);
    EXPECT_GE(Instances(cFormulSymbols()[size_t(TRyco_2022::PIT37)].Symbol), 2);
    // The window outlives the first frame, so this count covers the first creation as well as the
    // edit.
    EXPECT_GE(window->TabsCleared, 2);
}

} // namespace

namespace {

TEST_F(CreateFrame, CollectionInstancesGetItemsAndLoseThem) {
    MakeFrame();
    QTest::keyClick(window.get(), Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(frame->RodzajRozliczenia(), 1);
    TRozliczenieTree* tree = frame->NewFormulTreePodatnik();
    TRozliczenieTreeItem* coll = nullptr;
    // Takes the first collection entry that has a count field and is enabled. An annex waiting for
    // its return is disabled, and its buttons would not react.
    for (TRozliczenieTreeItem* t : tree->EntryItems())
        if (!coll && t->XMLFormul()->GetIsCollection() && !t->OsobaLayoutList().empty() &&
            t->OsobaLayoutList()[0]->Edit() && t->OsobaLayoutList()[0]->isEnabledTo(tree))
            coll = t;
    ASSERT_TRUE(coll) << "no collection entry offered in kind 1";
    TOsobaListBoxItemLayout* row = coll->OsobaLayoutList()[0];
    // Two additions must show in both places: the count in the form's data and the number of child
    // items under the entry.
    row->AddButton()->click();
    row->AddButton()->click();
    ASSERT_EQ(coll->XMLFormul()->GetCount(0), 2);
    EXPECT_EQ(coll->Count(), 2);
    QTest::qWait(50);
    window->grab().save(OutDir() + "/create_frame_collection.png");
    auto* inst = dynamic_cast<TRozliczenieTreeItem*>(coll->Items().front());
    ASSERT_NE(inst, nullptr);
    ASSERT_EQ(inst->OsobaLayoutList().size(), 1u);
    TFlatButtonMenuDelete* del = inst->OsobaLayoutList()[0]->DeleteButton();
    ASSERT_NE(del, nullptr);
    del->click();
    // The clicked button belongs to the item that is being removed, so the item's disappearance is
    // waited for and not expected at once.
    ASSERT_SOON(coll->Count() == 1);
    EXPECT_EQ(coll->XMLFormul()->GetCount(0), 1);
    EXPECT_EQ(window->Locks, 0);
    // This row belongs to the collection entry itself and outlives its instances. Its minus takes
    // the last one away: 1 - 1 = 0.
    row->RemoveButton()->click();
    EXPECT_EQ(coll->Count(), 0);
}

TEST_F(CreateFrame, EstateFormsAndNaturalPersonFormsExcludeEachOther) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    // Collects the rows that have both variants; the rest of the test checks that a tick in one
    // row governs the others too.
    std::vector<TOsobaListBoxItemLayout*> sRows;
    for (TRozliczenieTreeItem* t : frame->NewFormulTreePodatnik()->EntryItems())
        for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
            if (r->CheckBoxSType()) sRows.push_back(r);
    ASSERT_FALSE(sRows.empty()) << "no form with an S variant in kind 1";
    TOsobaListBoxItemLayout* r = sRows.front();
    EXPECT_FALSE(r->CheckBoxSType()->isEnabled()); // a new tree: S boxes wait
    ASSERT_TRUE(r->CheckBox()->isEnabled()) << "the form is not offered";
    r->CheckBox()->click();
    for (TOsobaListBoxItemLayout* o : sRows)
        EXPECT_FALSE(o->CheckBoxSType()->isEnabled());
    // Ticking and unticking is what enables the S boxes, which start disabled in a new tree. It
    // has to come before the S click below, because click() does nothing on a disabled button.
    r->CheckBox()->click();
    for (TOsobaListBoxItemLayout* o : sRows)
        EXPECT_TRUE(o->CheckBoxSType()->isEnabled());
    // The S tick reverses the exclusion: the ordinary boxes of these rows are now the disabled
    // ones.
    r->CheckBoxSType()->click();
    EXPECT_FALSE(r->CheckBox()->isChecked());
    for (TOsobaListBoxItemLayout* o : sRows)
        EXPECT_FALSE(o->CheckBox()->isEnabled());
}

} // namespace

namespace {

TEST_F(CreateFrame, HoverShowsThePreviewButtonOfOneItemOnly) {
    MakeFrame();
    TXMLFormul* previewed = nullptr;
    QWidget* control = nullptr;
    // The handler writes to locals of this test by reference, so it may be called only while the
    // test body runs.
    frame->OnShowFormulPreview = [&](QWidget* C, TXMLFormul* F) { control = C, previewed = F; };
    ClickBackground(frame->KindTab(1));
    std::vector<TRozliczenieTreeItem*> withPreview;
    for (TRozliczenieTreeItem* t : frame->NewFormulTreePodatnik()->EntryItems())
        if (!t->OsobaLayoutList().empty() && t->OsobaLayoutList()[0]->PreviewButton() && t->isVisible())
            withPreview.push_back(t);
    ASSERT_GE(withPreview.size(), 2u) << "fewer than two forms with a description";
    TRozliczenieTreeItem* a = withPreview[0];
    TRozliczenieTreeItem* b = withPreview[1];
    QTest::mouseMove(a, QPoint(a->width() / 2, a->height() / 2));
    // The enter event is sent by hand, so the hover does not depend on the platform delivering
    // pointer movement. sendEvent handles it before returning, so the checks can follow at once
    // and the same event can serve the second item.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(a, &enter);
    TOsobaListBoxItemLayout* ra = a->OsobaLayoutList()[0];
    EXPECT_TRUE(ra->PreviewButton()->isVisible());
    EXPECT_TRUE(ra->InfoButton()->isVisible());
    EXPECT_EQ(ra->InfoButton()->x(), ra->PreviewButton()->x() + 22);
    // No leave event is sent to the first item, so entering the second must itself hide the first
    // one's buttons.
    QApplication::sendEvent(b, &enter);
    EXPECT_FALSE(ra->PreviewButton()->isVisible());
    TOsobaListBoxItemLayout* rb = b->OsobaLayoutList()[0];
    ASSERT_TRUE(rb->PreviewButton()->isVisible());
    EXPECT_TRUE(rb->InfoButton()->Hint()->Text().contains(b->XMLFormul()->FType));
    // The info hint shows the form's description alone, in the callout that can carry the brochure button.
    rb->InfoButton()->Hint()->SetIsOpen(true);
    // The callout is not reached through the row, so it is searched for among the application's
    // widgets by type and visibility.
    TTextFlatCalloutCreateRozliczenieItem* callout = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = dynamic_cast<TTextFlatCalloutCreateRozliczenieItem*>(w); c && c->isVisible())
            callout = c;
    ASSERT_TRUE(callout) << "the info hint is a plain text callout";
    EXPECT_EQ(callout->Caption()->text(), b->XMLFormul()->GetMenuShortDesctription().trimmed());
    EXPECT_EQ(callout->FormulSymbol(), b->XMLFormul()->FType);
    // A callout transparent to the mouse would let clicks through, and a button inside it could
    // not be pressed.
    EXPECT_FALSE(callout->testAttribute(Qt::WA_TransparentForMouseEvents));
    rb->InfoButton()->Hint()->SetIsOpen(false);
    rb->PreviewButton()->click();
    EXPECT_EQ(previewed, b->XMLFormul());
    EXPECT_EQ(control, rb->PreviewButton());
}

// The hover buttons of every row that has them stand clear of the row's texts, tick boxes and count.
TEST_F(CreateFrame, ThePreviewButtonsOfAHoveredRowCoverNoneOfItsTexts) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    // The rows take the list's width once it is laid out.
    const std::vector<TRozliczenieTreeItem*> items = frame->NewFormulTreePodatnik()->EntryItems();
    ASSERT_FALSE(items.empty());
    // Before the layout has run, the rows have a width that says nothing about overlaps, so the
    // test waits for a real one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.front()->width() > 500; }, 5000))
        << items.front()->width();
    // Counts the rows actually examined: the loop skips hidden rows and those without a preview
    // button, and could otherwise pass without checking anything.
    int looked = 0;
    for (TRozliczenieTreeItem* t : frame->NewFormulTreePodatnik()->EntryItems()) {
        if (t->OsobaLayoutList().empty() || !t->isVisible()) continue;
        TOsobaListBoxItemLayout* row = t->OsobaLayoutList()[0];
        if (!row->PreviewButton()) continue;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(t, &enter);
        ASSERT_TRUE(row->PreviewButton()->isVisible());
        // A tick that takes the focus while the row is hovered shows its text in bold, which is wider: it
        // keeps the whole text, and nothing moves under the buttons.
        for (QCheckBox* tick : {row->CheckBox(), row->CheckBoxSType()}) {
            if (!tick) continue;
            std::vector<QRect> before;
            for (QWidget* c : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                before.push_back(c->geometry());
            // Sent straight to the box, so its look changes without the real focus moving or the
            // list scrolling.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(tick, &in);
            ASSERT_TRUE(tick->font().bold());
            EXPECT_GE(tick->width(), tick->sizeHint().width())
                << t->XMLFormul()->FType.toStdString() << " cuts its text";
            // A changed font can lead to a layout request that waits in the event queue. Without
            // handling it here, the second set of positions would be read too early and equal the
            // first for the wrong reason.
            QApplication::processEvents();
            std::vector<QRect> after;
            for (QWidget* c : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                after.push_back(c->geometry());
            EXPECT_EQ(after, before) << t->XMLFormul()->FType.toStdString() << ": the focus moves the row";
            const QRect buttons = row->PreviewButton()->geometry() | row->InfoButton()->geometry();
            for (QWidget* c : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!c->isVisible()) continue;
                // The row's children are mapped to the entry's coordinates, while the buttons'
                // rectangle is used as it stands. The comparison holds as long as the buttons are
                // placed directly in the entry.
                QRect r(c->mapTo(t, QPoint(0, 0)), c->size());
                // A tick box covers its text only, however wide the row makes it.
                if (qobject_cast<QCheckBox*>(c)) r.setWidth(std::min(r.width(), c->sizeHint().width()));
                EXPECT_FALSE(buttons.intersects(r))
                    << t->XMLFormul()->FType.toStdString() << " covers " << c->metaObject()->className();
            }
            // Ends the bold look before the next box is measured, so that each box starts from the
            // resting layout.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(tick, &out);
        }
        ++looked;
    }
    EXPECT_GT(looked, 2);
}

} // namespace

namespace {

TEST_F(CreateFrame, AFailureInTheCreationStepIsShownAndTheFrameRestored) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    Row(frame->NewFormulTreePodatnik(), "P37_", kogo_podatnika)->CheckBox()->click();
    // Thrown when the frame asks the window to show the settlement, a step at which the settlement
    // is already in the core, as the end of the test confirms.
    window->ThrowOnShow = "Widok rozliczenia niedostępny.";
    QString text;
    CloseNextBox(text);
    kit::Click(frame->CreateRozliczenieButton());
    ASSERT_SOON(text.contains("Widok rozliczenia niedostępny."));
    // The text is read while the box is still open; the frame can restore itself only after the
    // box has closed.
    QTest::qWait(10);
    EXPECT_FALSE(frame->CreatingRozliczenie());
    EXPECT_EQ(window->Locks, 0);
    EXPECT_TRUE(frame->CreateRozliczenieButton()->isEnabled());
    EXPECT_EQ(frame->CreateRozliczenieButton()->Text(), "Utwórz rozliczenie");
    EXPECT_TRUE(frame->FormArea()->isEnabled());
    ASSERT_NE(Settlement(), nullptr);
    // The settlement outlives the failed step, so a callback left on it could later call into work
    // that is over.
    EXPECT_FALSE(bool(Settlement()->OnCreateFormul()));
}

} // namespace

namespace {

// Walking the list with the arrow keys moves from entry to entry over the whole list and does nothing else:
// no count of any row changes, the rows of a folded entry are passed over, and no annex is made.
TEST_F(CreateFrame, TheArrowKeysWalkTheWholeListWithoutChangingAnyCount) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    TRozliczenieTree* tree = frame->NewFormulTreePodatnik();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Tells which entry holds a widget; null means that the focus is outside the list or nowhere.
    // The walk below uses this to notice when a key leads out of the list.
    const auto rowOf = [&](QWidget* F) -> TRozliczenieTreeItem* {
        for (TRozliczenieTreeItem* t : tree->EntryItems())
            for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                if (F && r->isAncestorOf(F)) return t;
        return nullptr;
    };
    // Reached as a person reaches it: Tab from the kind's tab to the first entry, ticked with Space.
    frame->KindTab(1)->setFocus();
    // At most 12 Tabs, so a focus that never reaches the list ends in the failed check below and
    // not in an endless loop.
    for (int i = 0; i < 12 && !rowOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TOsobaListBoxItemLayout* pit37 = Row(tree, "P37_", kogo_podatnika);
    ASSERT_EQ(QApplication::focusWidget(), pit37->CheckBox());
    QTest::keyClick(pit37->CheckBox(), Qt::Key_Space);
    ASSERT_TRUE(pit37->CheckBox()->isChecked());
    // One text per row, the type and its count joined by =, so a single comparison covers the
    // whole list and a failure names the changed row.
    const auto counts = [&] {
        QStringList out;
        for (TRozliczenieTreeItem* t : tree->EntryItems())
            for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                out << t->XMLFormul()->FType + u'=' + QString::number(t->XMLFormul()->GetCount(r->Kogo()));
        return out;
    };
    const QStringList before = counts();
    const int formsBefore = frame->GetFormulCount();
    QStringList hidden;
    QString last;
    // 60 steps are meant to exceed the list's length, so the walk reaches the end and goes on
    // pressing there. The last entry is then compared with the expected end: P8C_ going down, P37_
    // going back up.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        for (int i = 0; i < 60; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            QTest::keyClick(focus, key);
            QWidget* now = QApplication::focusWidget();
            TRozliczenieTreeItem* t = rowOf(now);
            ASSERT_TRUE(t) << "the focus left the list";
            // visibleRegion is also empty for a widget scrolled out of sight, so this checks that
            // the list scrolls along with the focus. The types are collected and reported together
            // after both walks.
            if (now->visibleRegion().isEmpty() || !t->isVisible()) hidden << t->XMLFormul()->FType;
            last = t->XMLFormul()->FType;
        }
        EXPECT_EQ(counts(), before) << int(key);
        EXPECT_EQ(frame->GetFormulCount(), formsBefore) << int(key);
        // The walk reaches the ends of the list.
        EXPECT_TRUE(last.startsWith(key == Qt::Key_Down ? QLatin1String("P8C_") : QLatin1String("P37_")))
            << last.toStdString();
    }
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(u' ').toStdString();
}

TEST_F(CreateFrame, HomeAndEndTakeTheChoiceAndTheKeysToTheEndsOfTheList) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    TRozliczenieTree* tree = frame->NewFormulTreePodatnik();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TOsobaListBoxItemLayout* pit37 = Row(tree, "P37_", kogo_podatnika);
    ASSERT_TRUE(pit37 && pit37->CheckBox());
    pit37->CheckBox()->setFocus(Qt::TabFocusReason);
    // The entry that has the keys and the one the list shows chosen.
    const auto focused = [&]() -> TRozliczenieTreeItem* {
        for (TRozliczenieTreeItem* t : tree->EntryItems())
            if (QApplication::focusWidget() && t->isAncestorOf(QApplication::focusWidget())) return t;
        return nullptr;
    };
    // The chosen entry and the keyboard focus are kept separately, and the test requires them to
    // agree after each of End, Up and Home. A selected item that is not an entry, such as a
    // heading, gives null.
    const auto chosen = [&] { return dynamic_cast<TRozliczenieTreeItem*>(tree->Selected()); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    ASSERT_TRUE(focused());
    EXPECT_TRUE(focused()->XMLFormul()->FType.startsWith(QLatin1String("P8C_")))
        << focused()->XMLFormul()->FType.toStdString();
    EXPECT_EQ(chosen(), focused());
    // Up from the end goes on from there; Space ticks the entry that has the keys, which Home then leaves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    TRozliczenieTreeItem* aboveEnd = focused();
    ASSERT_TRUE(aboveEnd);
    EXPECT_EQ(chosen(), aboveEnd);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    ASSERT_TRUE(focused());
    EXPECT_TRUE(focused()->XMLFormul()->FType.startsWith(QLatin1String("P37_")))
        << focused()->XMLFormul()->FType.toStdString();
    EXPECT_EQ(chosen(), focused());
    // Sent to whatever has the focus, so the tick on the PIT-37 proves that Home moved the
    // keyboard and not just the highlight.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(pit37->CheckBox()->isChecked());
}

TEST_F(CreateFrame, EveryTabStopFromTheKindsTabToTheListShowsItHasTheKeys) {
    MakeFrame();
    ClickBackground(frame->KindTab(1));
    TRozliczenieTree* tree = frame->NewFormulTreePodatnik();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto inList = [&](QWidget* F) { return F && tree->isAncestorOf(F); };
    frame->KindTab(1)->setFocus(Qt::TabFocusReason);
    int stops = 0;
    // stops counts the Tabs sent. The list must be reached with 11 at most: a twelfth would end
    // the loop at 12 and fail the limit checked below.
    for (; stops < 12 && !inList(QApplication::focusWidget()); ++stops) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        // The picture has to be taken before the Tab, while the widget still has the focus; the
        // later one is taken from the same widget after the focus has left.
        const QImage focused = f->grab().toImage();
        QTest::keyClick(f, Qt::Key_Tab);
        // If Tab did not move the focus, the two pictures would show the same state and the
        // comparison would say nothing.
        ASSERT_NE(QApplication::focusWidget(), f);
        // Drawn otherwise once the keys have gone on: the stop was seen (the chosen tab, where the walk
        // starts, is told by its chosen look).
        if (f != frame->KindTab(1)) {
            EXPECT_NE(f->grab().toImage(), focused) << stops << " " << typeid(*f).name();
        }
    }
    EXPECT_TRUE(inList(QApplication::focusWidget()));
    EXPECT_LT(stops, 12);
    // The first stop in the list is an entry's tick, drawn bold while it has the keys.
    auto* box = qobject_cast<QCheckBox*>(QApplication::focusWidget());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->font().bold());
}

} // namespace
