/*
 * Tests the person chooser from the button click to the person stored on the button, using real
 * mouse and key events. A fake source, shared with the fixture, supplies persons and their further
 * records, and a test may change it before opening the popup. A button opens the popup, the grid
 * lists persons, and a choice either posts at once or first opens a list of variants when the
 * person has more than one record. Posting writes the context to the button that opened the popup
 * and hides it. Later tests check the frame without a popup, the chooser on a real SQLite
 * database, and the licence window.
 */
#include "../../app/database_person.h"
#include "../../app/sqlite_settings.h"
#include "kit/window_kit.h"
#include "ui_test_app.h"

#include "ui/controls/flat_progress.h"
#include "ui/controls/grid.h"
#include "ui/controls/licencja_form.h"
#include "ui/controls/message_box.h"
#include "ui/controls/osoba_context_popup.h"
#include "ui/controls/person_context_buttons.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/start_year_frame.h"
#include "ui/controls/wariant_popup.h"

#include "app/database_module.h"
#include "app/database_settings.h"
#include "app/settings_module.h"
#include "platform/rycozubdb/rycozubdb_intf.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds a person record as NAME=value lines joined by CRLF. A field without a value still gets
// its line, and the field order is fixed, so the tests can compare a whole context with one of
// these texts.
QString OsobaText(int Id, const QString& Pesel, const QString& Imie, const QString& Nazwisko,
                  const QString& Miejscowosc = {}, const QString& Ulica = {}, const QString& Dom = {},
                  const QString& Lokal = {}) {
    return QStringList{QStringLiteral("ID=%1").arg(Id),        QStringLiteral("NIP="),
                       QStringLiteral("PESEL=") + Pesel,       QStringLiteral("IMIE=") + Imie,
                       QStringLiteral("NAZWISKO=") + Nazwisko, QStringLiteral("MIEJSCOWOSC=") + Miejscowosc,
                       QStringLiteral("ULICA=") + Ulica,       QStringLiteral("NRDOMU=") + Dom,
                       QStringLiteral("NRLOKALU=") + Lokal}
        .join(QStringLiteral("\r\n"));
}

// Gives the person a single variant. Further records of the same person come from the source's
// Records, looked up by ID.
TDBOsoba MakeOsoba(int Id, const QString& Text, const QStringList& Pracownicy = {}) {
    TDBOsoba o;
    o.FPodmiotID = Id;
    o.FWarianty = {Text};
    o.FWariantsUpdated = true;
    o.FPracownicy = Pracownicy;
    o.FPracownicyUpdated = true;
    return o;
}

// A settlement database of a few persons; the office database opens when asked to.
struct FakeOsobaSource : IOsobaContextSource {
    // Connected decides whether the chooser may open; BR stands for the office database being
    // available. Tests set both before clicking a button.
    bool Connected = true, BR = false;
    int CloseBRCalls = 0;
    TDBOsoby Ryco, Biuro;
    std::map<QString, QStringList> Records;

    // Searches the whole first variant, field names included and case ignored. So "kowalski" finds
    // only Jan, but "k" finds all three persons because each text contains "NAZWISKO=". An empty
    // search returns everybody, and value(0) gives an empty text instead of failing for a person
    // without variants.
    static TDBOsoby Filter(const TDBOsoby& All, const QString& Search) {
        TDBOsoby found;
        for (const TDBOsoba& o : All)
            if (Search.isEmpty() || o.FWarianty.value(0).contains(Search, Qt::CaseInsensitive))
                found.push_back(o);
        return found;
    }
    bool CheckConnectionStability(QObject*) override { return Connected; }
    bool OpenBR() override { return BR; }
    void CloseBR() override { ++CloseBRCalls; }
    TDBOsoby GetOsobyFromRYCO(QObject*, const QString& Search) override { return Filter(Ryco, Search); }
    TDBOsoby GetOsobyFromBR(QObject*, const QString& Search) override {
        return BR ? Filter(Biuro, Search) : TDBOsoby();
    }
    // An ID without an entry yields an empty list, because operator[] creates one; such a person
    // has just the variant from the person list.
    QStringList OsobaRecords(const QString& ID) override { return Records[ID]; }
};

// Anna and AnnaWroclaw share ID 8 and PESEL and differ only in the address, which makes them two
// variants of one person. The missing flat, street and house numbers of the others exercise the
// address formatting.
const QString Jan = OsobaText(7, "80010112345", "Jan", "Kowalski", "Kraków", "Długa", "5", "3");
const QString Anna = OsobaText(8, "85020254321", "Anna", "Nowak", "Gdańsk", "", "12", "");
const QString AnnaWroclaw = OsobaText(8, "85020254321", "Anna", "Nowak", "Wrocław", "Krótka", "1", "");
const QString Piotr = OsobaText(9, "90030367890", "Piotr", "Wiśniewski", "Łódź", "Polna", "", "");

struct OsobaChooser : ::testing::Test {
    void SetUp() override {
        EnsureTestApp();
        source = std::make_shared<FakeOsobaSource>();
        // The order here is the row order the tests rely on: row 0 is Jan, 1 is Anna, 2 is Piotr.
        source->Ryco = {MakeOsoba(7, Jan), MakeOsoba(8, Anna), MakeOsoba(9, Piotr)};
        // Anna's first record repeats her variant in the list above. The chooser shows it once, so
        // she has two variants, not three.
        source->Records["8"] = {Anna, AnnaWroclaw};
        SetOsobaContextSource(source);
        window = std::make_unique<QWidget>();
        window->resize(928, 600);
        frame = new TStartYearFrame(window.get());
        frame->setGeometry(0, 0, 928, 584);
        frame->Layout2->show(); // the start screen shows the person buttons when the database has persons
        window->show();
        // Key presses and focus checks need a window that is on screen and active, so both are
        // arranged before any test body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        podatnik = frame->GetContextOsobaButton(kogo_podatnika);
        malzonek = frame->GetContextOsobaButton(kogo_malzonka);
        popup = frame->OsobaContextPopup();
        ASSERT_TRUE(popup);
        chooser = popup->OsobaContextFrame();
        grid = chooser->DataGrid();
        // Only the taxpayer's button is counted; choices made for the spouse do not change posts.
        podatnik->OnPost = [this](QObject*) { ++posts; };
    }
    void TearDown() override {
        // A test that failed halfway may leave the popup open or locked. The lock is lifted first
        // so that the hide can take effect, and the window goes while the source is still set.
        popup->SetLockSetVisible(false);
        popup->SetVisible(false);
        window.reset();
        SetOsobaContextSource(nullptr);
    }
    void Open(TOsobaContextButton* B) {
        B->click();
        // The popup does not have to be visible when click() returns, so this waits for it.
        // Handling the pending events afterwards lets focus and layout settle before the test
        // looks at them.
        ASSERT_SOON(popup->isVisible());
        QApplication::processEvents();
    }
    // The centre is in viewport coordinates, so clicks must be sent to the grid's viewport and not
    // to the grid.
    QPoint Cell(int Row, int Col = 0) const {
        return grid->visualRect(grid->model()->index(Row, Col)).center();
    }
    void ClickRow(int Row) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Cell(Row)); }
    // Keys go where the focus of the chooser is, as a user's keys would.
    void Key(Qt::Key K) {
        // A focus widget outside the popup is ignored and the popup gets the key itself. While the
        // variant list is open the focus stays in the search box, so keys still travel through the
        // chooser.
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == popup ? f : static_cast<QWidget*>(popup), K);
    }

    // The chooser holds the same object, so changes made here during a test are seen at its next
    // request.
    std::shared_ptr<FakeOsobaSource> source;
    std::unique_ptr<QWidget> window;
    // The frame is a child of the window, and the pointers below are taken from it; none of them
    // may be used once the window is reset.
    TStartYearFrame* frame = nullptr;
    TOsobaContextButton* podatnik = nullptr;
    TOsobaContextButton* malzonek = nullptr;
    TOsobaContextPopup* popup = nullptr;
    TOsobaContextFrame* chooser = nullptr;
    TGridInternal* grid = nullptr;
    int posts = 0;
};

TEST_F(OsobaChooser, AltPAndAltMOpenTheChooserForTheirPersonAndEscapeClosesIt) {
    // Puts the focus inside the frame but away from the person buttons, so the shortcut alone has
    // to find its button.
    frame->IndywidualnieLabel->setFocus();
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    ASSERT_SOON(popup->isVisible());
    EXPECT_EQ(popup->ActiveButton(), podatnik);
    // Laid over the frame, a little wider, with the window behind dimmed; one tab only.
    EXPECT_EQ(popup->pos(), frame->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(popup->width(), frame->width() + 8);
    ASSERT_TRUE(popup->Background());
    EXPECT_EQ(popup->Background()->parentWidget(), window.get());
    // The office database is not available here, so the tab area is hidden and only the settlement
    // persons can be listed.
    EXPECT_FALSE(chooser->Rectangle2->isVisibleTo(chooser));
    EXPECT_FALSE(chooser->Layout2->isVisibleTo(chooser));
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Identyfikator podatkowy");
    EXPECT_EQ(grid->item(0, 0)->text(), "80010112345");
    EXPECT_EQ(grid->item(0, 4)->text(), "Długa 5/3");
    // The button has no context yet, so no row is selected on opening.
    EXPECT_EQ(grid->Selected(), -1);

    Key(Qt::Key_Escape);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_FALSE(popup->Background());
    // Closing the popup calls CloseBR even though OpenBR had returned false.
    EXPECT_EQ(source->CloseBRCalls, 1);
    EXPECT_EQ(posts, 0);

    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    ASSERT_SOON(popup->isVisible());
    EXPECT_EQ(popup->ActiveButton(), malzonek);
    Key(Qt::Key_Escape);
    ASSERT_SOON(!popup->isVisible());
    // Escape posts nothing, so neither person has gained a context.
    EXPECT_TRUE(podatnik->Context().isEmpty());
    EXPECT_TRUE(malzonek->Context().isEmpty());
}

TEST_F(OsobaChooser, APersonChosenByMouseBecomesTheContextAndIsSelectedOnReopening) {
    Open(podatnik);
    // The folder must exist before the picture is saved. The picture is for looking at; no check
    // depends on it.
    QDir().mkpath(RYCO_TEST_OUTPUT_DIR "/controls");
    ClickRow(2);
    EXPECT_EQ(grid->Selected(), 2);
    EXPECT_TRUE(grid->SelectionInternal()->Visible());
    popup->grab().save(RYCO_TEST_OUTPUT_DIR "/controls/osoba_context_popup.png");
    // Piotr has a single record, so the button posts at once without a variant list.
    QTest::mouseClick(chooser->PostButton(), Qt::LeftButton);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(podatnik->Context(), Piotr);
    EXPECT_EQ(podatnik->ContextPodmiotID(), 9);
    // The label carries name and PESEL but leaves the address out.
    EXPECT_EQ(podatnik->Label2()->Text(), "Piotr Wiśniewski PESEL: 90030367890");

    // Reopened on the same tab: the person's row is selected again; a double click takes another.
    Open(podatnik);
    EXPECT_EQ(grid->Selected(), 2);
    // A double click both selects the row and posts it, so Jan replaces Piotr without a press of
    // the button.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, Cell(0));
    ASSERT_SOON(!popup->isVisible());
    EXPECT_EQ(podatnik->Context(), Jan);
    EXPECT_EQ(posts, 2);

    // "Ustaw pustą wartość" empties the context.
    Open(podatnik);
    QTest::mouseClick(chooser->EmptyButton(), Qt::LeftButton);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_TRUE(podatnik->Context().isEmpty());
    // Emptying resets the ID together with the text, and it counts as a post: the third after
    // Piotr and Jan.
    EXPECT_EQ(podatnik->ContextPodmiotID(), 0);
    EXPECT_EQ(podatnik->Label2()->Text(), "(wybierz)");
    EXPECT_EQ(posts, 3);
}

TEST_F(OsobaChooser, KeysOfTheSearchBoxMoveThroughTheTableAndEnterChooses) {
    Open(malzonek);
    // The chooser opens with the focus in the search box, so the arrow keys below are typed there
    // and passed on to the grid.
    ASSERT_EQ(QApplication::focusWidget(), chooser->SearchEdit()->Edit());
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    // The selection starts at -1, so the first Down gives row 0 and the second row 1. The Down and
    // Up that follow go to 2 and back.
    EXPECT_EQ(grid->Selected(), 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(grid->Selected(), 1);
    // Anna has two records in the person table: the variant list opens under her row.
    Key(Qt::Key_Return);
    TWariantPopup* w = chooser->WariantPopup();
    ASSERT_SOON(w->IsOpen());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(w->ListBoxInternal()->GlobalCount(), 2);
    // The list height follows the real entry height, so it is measured instead of written down as
    // a number.
    const int entry = w->ListBoxInternal()->ItemByGlobalIndex(0)->height();
    EXPECT_EQ(w->Size().height(), 2 * entry + 9 + 13 + 2);
    EXPECT_EQ(w->Size().width(), grid->viewport()->width());
    // Anna is in row 1, so the lower edge of her row lies two row heights below the top of the
    // viewport, provided the grid is not scrolled.
    EXPECT_EQ(w->PopupForm()->y(), grid->viewport()->mapToGlobal(QPoint(0, 2 * grid->RowHeight())).y());
    EXPECT_EQ(w->ListBoxInternal()->Selected()->GlobalIndex(), 0);
    // The second entry goes under the first; keys reach the list from the search box.
    Key(Qt::Key_Down);
    EXPECT_EQ(w->ListBoxInternal()->Selected()->GlobalIndex(), 1);
    EXPECT_EQ(w->ListBoxInternal()->Selected()->Text(), "Anna Nowak PESEL: 85020254321 Krótka 1 Wrocław");
    Key(Qt::Key_Return);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_FALSE(w->IsOpen());
    // The context is the chosen variant's text and not the one in the grid row, while the ID is
    // still the person's 8.
    EXPECT_EQ(malzonek->Context(), AnnaWroclaw);
    EXPECT_EQ(malzonek->ContextPodmiotID(), 8);
    EXPECT_TRUE(podatnik->Context().isEmpty());

    // Next time the entry of the current context is the selected one; Escape closes only the list.
    QTest::qWait(150); // the list does not reopen within 100 ms of closing
    Open(malzonek);
    EXPECT_EQ(grid->Selected(), 1);
    Key(Qt::Key_Return);
    ASSERT_SOON(w->IsOpen());
    // Both variants belong to ID 8, so the ID alone could not tell them apart; the list finds the
    // entry that matches the current context.
    EXPECT_EQ(w->ListBoxInternal()->Selected()->GlobalIndex(), 1);
    Key(Qt::Key_Escape);
    ASSERT_SOON(!w->IsOpen());
    EXPECT_TRUE(popup->isVisible());
}

// A search that leaves one person has chosen them: Return in the search takes the row, also when pressed
// before the search's delay has run. Several rows left: none is chosen and Return says to choose one.
TEST_F(OsobaChooser, ASearchLeavingOnePersonHasChosenThemAndReturnTakesThem) {
    // The note "choose a row" is closed as soon as it shows, and remembered.
    QStringList notes;
    // The note is modal and would block the key press that brings it up. A repeating timer also
    // covers the first two searches, where no note is expected and waiting for one would be wrong.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&notes] {
        if (auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            notes << box->LabelText()->text();
            box->close();
        }
    });
    closer.start();
    Open(podatnik);
    QTest::keyClicks(chooser->SearchEdit()->Edit(), "kowalski");
    ASSERT_SOON(grid->RowCount() == 1);
    // No arrow key was pressed: the search itself selected the only row left.
    EXPECT_EQ(grid->Selected(), 0);
    EXPECT_TRUE(grid->SelectionInternal()->Visible());
    Key(Qt::Key_Return);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_EQ(podatnik->Context(), Jan);

    Open(podatnik);
    // Selecting everything first makes the typing replace whatever the box still holds from the
    // last search.
    chooser->SearchEdit()->Edit()->selectAll();
    QTest::keyClicks(chooser->SearchEdit()->Edit(), "niewski");
    // Sent without waiting for the grid, so Return has to apply the typed search first; otherwise
    // it would act on the rows of the old one.
    Key(Qt::Key_Return);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_EQ(podatnik->Context(), Piotr);
    // Both choices so far went through without the note, which shows that Return did find a
    // selected row.
    EXPECT_EQ(notes, QStringList());

    // The spouse has no context of her own to find again.
    Open(malzonek);
    chooser->SearchEdit()->Edit()->selectAll();
    QTest::keyClicks(chooser->SearchEdit()->Edit(), "k");
    // The single letter matches "NAZWISKO=" in each record, so all three rows stay and none is
    // picked for the user.
    ASSERT_SOON(grid->RowCount() == 3);
    EXPECT_FALSE(grid->SelectionInternal()->Visible());
    Key(Qt::Key_Return);
    ASSERT_SOON(!notes.isEmpty());
    EXPECT_EQ(notes, QStringList{"Aby wybrać kontekst, zaznacz dane z powyższej tabeli."});
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(malzonek->Context().isEmpty());
}

TEST_F(OsobaChooser, WybierzOverTheOpenVariantListTakesItsEntry) {
    Open(podatnik);
    ClickRow(1);
    // Anna has two records, so the first press of the button opens the list instead of posting.
    QTest::mouseClick(chooser->PostButton(), Qt::LeftButton);
    TWariantPopup* w = chooser->WariantPopup();
    ASSERT_SOON(w->IsOpen());
    QTest::mouseClick(w->ListBoxInternal()->ItemByGlobalIndex(1), Qt::LeftButton);
    // A click in the list takes effect on a later timer tick, so the selection is awaited before
    // going on.
    ASSERT_SOON(w->ListBoxInternal()->Selected() == w->ListBoxInternal()->ItemByGlobalIndex(1));
    ASSERT_TRUE(popup->isVisible());
    ASSERT_TRUE(w->IsOpen());
    // The pointer over "Wybierz" keeps the list open through the press.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The test's click does not bring an enter event that can be relied on here, so one is sent by
    // hand; the lock it sets is checked before the press.
    QApplication::sendEvent(chooser->PostButton(), &enter);
    EXPECT_TRUE(w->VisibleLock());
    QTest::mouseClick(chooser->PostButton(), Qt::LeftButton);
    ASSERT_SOON(!popup->isVisible());
    // The entry picked in the list was posted, not the record shown in the grid row.
    EXPECT_EQ(podatnik->Context(), AnnaWroclaw);
}

TEST_F(OsobaChooser, EightVariantsShowFiveAtOnceAndScroll) {
    QStringList eight;
    for (int i = 0; i < 8; ++i)
        eight << OsobaText(9, "90030367890", "Piotr", "Wiśniewski", QStringLiteral("Miasto %1").arg(i));
    // The eight records differ from Piotr's own in the city, so none is merged with it and the
    // list gets 1 + 8 entries.
    source->Records["9"] = eight;
    Open(podatnik);
    ClickRow(2);
    Key(Qt::Key_Return);
    TWariantPopup* w = chooser->WariantPopup();
    ASSERT_SOON(w->IsOpen());
    // Piotr's own record and the eight others.
    ASSERT_EQ(w->ListBoxInternal()->GlobalCount(), 9);
    const int entry = w->ListBoxInternal()->ItemByGlobalIndex(0)->height();
    // Nine entries exist but the height is that of five, which leaves the rest to scrolling.
    EXPECT_EQ(w->Size().height(), 5 * entry + 9 + 13 + 2);
    Key(Qt::Key_End);
    EXPECT_EQ(w->ListBoxInternal()->Selected()->GlobalIndex(), 8);
    ASSERT_SOON(w->ListBoxInternal()->verticalScrollBar()->value() > 0);
}

TEST_F(OsobaChooser, RefusalsKeepThePopupAsItWas) {
    // No connection: the source has told the user; nothing opens.
    source->Connected = false;
    podatnik->click();
    // Nothing can be awaited when the popup must stay hidden, so the test allows it some time to
    // appear wrongly.
    QTest::qWait(50);
    EXPECT_FALSE(popup->isVisible());
    source->Connected = true;

    Open(podatnik);
    // "Wybierz" without a selected row says so and leaves the chooser open.
    QString text;
    // Set up before the click, because the note is modal and the click does not return until the
    // note is closed.
    WhenModal([&](QWidget* m) {
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) text = box->LabelText()->text();
        m->close();
    });
    QTest::mouseClick(chooser->PostButton(), Qt::LeftButton);
    EXPECT_EQ(text, "Aby wybrać kontekst, zaznacz dane z powyższej tabeli.");
    QApplication::processEvents();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(posts, 0);

    // A search without matches: "Brak danych." and no "Wybierz".
    QTest::keyClicks(chooser->SearchEdit()->Edit(), "Zzz");
    ASSERT_SOON(grid->RowCount() == 0);
    EXPECT_TRUE(chooser->NoDataLabel()->isVisibleTo(chooser));
    EXPECT_EQ(chooser->NoDataLabel()->Caption()->Text(), "Brak danych.");
    EXPECT_FALSE(chooser->PostButton()->isEnabled());
    // Replaces the search text in one step. Anna is found again, so the label goes and the button
    // is enabled again.
    chooser->SearchEdit()->Edit()->setText("nowak");
    ASSERT_SOON(grid->RowCount() == 1);
    EXPECT_FALSE(chooser->NoDataLabel()->isVisibleTo(chooser));
    EXPECT_TRUE(chooser->PostButton()->isEnabled());
}

TEST_F(OsobaChooser, TheOfficeTabListsVariantsAndEmployeesUnderAHeader) {
    // Must be set before opening, since the popup asks for the office database at that point.
    source->BR = true;
    // The person has one variant and two employees. The second employee has no CAPTION line,
    // unlike the first.
    source->Biuro = {
        MakeOsoba(20, "CAPTION=Biuro Rachunkowe\r\nID=20\r\nIMIE=Ewa",
                  {"CAPTION=Marek\r\nIMIE=Marek\r\nNAZWISKO=Zając", "IMIE=Ola\r\nNAZWISKO=Mazur"})};
    Open(podatnik);
    ASSERT_TRUE(chooser->Rectangle2->isVisibleTo(chooser));
    // The office tab has its own layout of one column, so the grid is checked again after the
    // switch.
    chooser->TabControl1->setCurrentIndex(TOsobaContextFrame::TabBiuro);
    ASSERT_EQ(grid->columnCount(), 1);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Opis");
    ASSERT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "Biuro Rachunkowe");
    ClickRow(0);
    Key(Qt::Key_Return);
    TWariantPopup* w = chooser->WariantPopup();
    ASSERT_SOON(w->IsOpen());
    TListBoxInternal* list = w->ListBoxInternal();
    // The four entries are the office's own variant, the "Pracownicy" header and the two
    // employees, in that order.
    ASSERT_EQ(list->GlobalCount(), 4);
    ASSERT_TRUE(dynamic_cast<TPracownicyListBoxItem*>(list->ItemByGlobalIndex(1)));
    EXPECT_EQ(list->ItemByGlobalIndex(1)->Text(), "Pracownicy");
    // Every second entry shaded, the header counted.
    auto* first = dynamic_cast<TWariantListBoxItem*>(list->ItemByGlobalIndex(0));
    auto* second = dynamic_cast<TWariantListBoxItem*>(list->ItemByGlobalIndex(2));
    auto* third = dynamic_cast<TWariantListBoxItem*>(list->ItemByGlobalIndex(3));
    ASSERT_TRUE(first && second && third);
    // Odd positions are shaded. The header takes position 1, so the employee at 2 stays plain and
    // the one at 3 is shaded; without counting the header it would be the other way round.
    EXPECT_EQ(first->EntryBackground()->Fill()->Kind(), uiplatform::TBrushKind::None);
    EXPECT_EQ(second->EntryBackground()->Fill()->Kind(), uiplatform::TBrushKind::None);
    EXPECT_EQ(third->EntryBackground()->Fill()->Kind(), uiplatform::TBrushKind::Solid);
    // The header is skipped by the keys and refuses a click.
    Key(Qt::Key_Down);
    EXPECT_EQ(list->Selected(), second);
    EXPECT_EQ(first->EntryBackground()->Sides(), uiplatform::sdBottom); // the header lies between
    Key(Qt::Key_Down);
    EXPECT_EQ(list->Selected(), third);
    // The selected entry loses its bottom line, and so does the entry directly above it. Moving
    // back up gives the third entry its line again.
    EXPECT_EQ(second->EntryBackground()->Sides(), 0);
    EXPECT_EQ(third->EntryBackground()->Sides(), 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(second->EntryBackground()->Sides(), 0);
    EXPECT_EQ(third->EntryBackground()->Sides(), uiplatform::sdBottom);
    list->ItemByGlobalIndex(1)->SetIsSelected(true);
    // The header refused, and the refusal left the earlier selection in place.
    EXPECT_EQ(list->Selected(), second);
    Key(Qt::Key_Return);
    ASSERT_SOON(!popup->isVisible());
    EXPECT_EQ(podatnik->Context(), "CAPTION=Marek\r\nIMIE=Marek\r\nNAZWISKO=Zając");
    EXPECT_EQ(podatnik->ContextTabItemIndex(), TOsobaContextFrame::TabBiuro);
    // The text is the employee's, but the ID is that of the office person the employee belongs to.
    EXPECT_EQ(podatnik->ContextPodmiotID(), 20);
}

TEST_F(OsobaChooser, LockWariantKeepsTheOfficeClosedAndTakesTheFirstVariant) {
    source->BR = true;
    // Set before opening, because the lock decides whether the office database is opened at all:
    // BR is true here and it stays closed.
    podatnik->SetLockWariant(true);
    Open(podatnik);
    EXPECT_FALSE(popup->OpenBRActive());
    EXPECT_FALSE(chooser->Rectangle2->isVisibleTo(chooser));
    ClickRow(1);
    QTest::mouseClick(chooser->PostButton(), Qt::LeftButton);
    ASSERT_SOON(!popup->isVisible());
    // Anna has two records, yet the list is not offered and her first one is posted.
    EXPECT_FALSE(chooser->WariantPopup()->IsOpen());
    EXPECT_EQ(podatnik->Context(), Anna);
}

TEST(OsobaContextFrame, CellsAndVariantCaptionsFollowTheAddressRules) {
    EnsureTestApp();
    struct Case {
        QString Ulica, Dom, Lokal, Fifth, Caption;
    };
    // Fifth is the grid's address column and Caption the entry in the variant list. A flat without
    // a house follows the street without a slash. A street alone leaves a trailing space in the
    // cell but no double space in the caption. Without a street the cell is empty, while the
    // caption still shows the house number.
    const Case cases[] = {
        {"Długa", "5", "3", "Długa 5/3", "Jan Kowalski PESEL: 1 Długa 5/3 Kraków"},
        {"Długa", "5", "", "Długa 5", "Jan Kowalski PESEL: 1 Długa 5 Kraków"},
        {"Długa", "", "3", "Długa 3", "Jan Kowalski PESEL: 1 Długa 3 Kraków"},
        {"Długa", "", "", "Długa ", "Jan Kowalski PESEL: 1 Długa Kraków"},
        {"", "5", "", "", "Jan Kowalski PESEL: 1 5 Kraków"},
    };
    auto s = std::make_shared<FakeOsobaSource>();
    SetOsobaContextSource(s);
    QWidget owner;
    TOsobaContextButton b(&owner, kogo_podatnika);
    // The frame works here without a popup. It and the button are destroyed before their owner
    // because they are declared after it, so the owner does not delete them a second time.
    TOsobaContextFrame frame(&owner, &b, nullptr);
    for (const Case& c : cases) {
        const QString text = OsobaText(1, "1", "Jan", "Kowalski", "Kraków", c.Ulica, c.Dom, c.Lokal);
        s->Ryco = {MakeOsoba(1, text)};
        frame.LoadOsoby();
        // CellValue takes the column first and then the row, the reverse of the grid's item(row,
        // column).
        EXPECT_EQ(frame.CellValue(4, 0), c.Fifth) << c.Ulica.toStdString() << c.Dom.toStdString();
        EXPECT_EQ(TOsobaContextFrame::VariantCaption(text), c.Caption);
    }
    // A person known by NIP only shows it in the first column.
    s->Ryco = {MakeOsoba(2, "ID=2\r\nNIP=1234563218\r\nPESEL= \r\nIMIE=Jan")};
    frame.LoadOsoby();
    EXPECT_EQ(frame.CellValue(0, 0), "1234563218");
    // Without a popup the taxpayer's button takes the post.
    frame.Post(QStringLiteral("ID=2\r\nIMIE=Jan"), 2);
    EXPECT_EQ(b.ContextPodmiotID(), 2);
    SetOsobaContextSource(nullptr);
}

// The chooser on the settlement database module and its library, on an SQLite file.
TEST(OsobaChooserOnTheDatabase, ListsChoosesAndReselectsAPersonOfTheDatabase) {
    EnsureTestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the settings at the temporary folder before the settings module is created, so the
    // test neither reads nor changes the user's own.
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    {
        // The inner block ends the life of the module, the settings and the window before the
        // settings root is put back and the temporary folder is removed.
        TSettingsModule settings;
        StoreSQLiteConnection(&settings, dir.filePath(QStringLiteral("r.sdb")));
        TDataBaseModule module(&settings, QStringLiteral(RYCO_BIN_DIR "/libRycoZubDB.so"));
        // A failed ASSERT inside the helper returns only from the helper; this wrapper stops the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(SaveJanKowalski(module));
        SetOsobaContextSource(std::make_shared<TDataBaseOsobaContextSource>([&module] { return &module; }));

        QWidget window;
        window.resize(928, 600);
        auto* frame = new TStartYearFrame(&window);
        frame->setGeometry(0, 0, 928, 584);
        frame->Layout2->show();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TOsobaContextButton* b = frame->GetContextOsobaButton(kogo_podatnika);
        TOsobaContextPopup* popup = frame->OsobaContextPopup();
        TGridInternal* grid = popup->OsobaContextFrame()->DataGrid();
        b->click();
        ASSERT_SOON(popup->isVisible());
        ASSERT_EQ(grid->RowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text(), "80010112345");
        EXPECT_EQ(grid->item(0, 4)->text(), "Długa 5");
        // This window is not activated, so the keys are sent straight to the search box. Down
        // selects the only row and Return takes it, with no variant list for a single record.
        QTest::keyClick(popup->OsobaContextFrame()->SearchEdit()->Edit(), Qt::Key_Down);
        QTest::keyClick(popup->OsobaContextFrame()->SearchEdit()->Edit(), Qt::Key_Return);
        ASSERT_SOON(!popup->isVisible());
        // Reads one field instead of comparing the whole text, which here is composed by the
        // database module and not by OsobaText.
        EXPECT_EQ(TDataBaseModule::GetDaneOsobyValue(b->Context(), QStringLiteral("PESEL")), "80010112345");
        EXPECT_EQ(b->Label2()->Text(), "Jan Kowalski PESEL: 80010112345");
        // The table keys its persons by text: the row is found again by the person's ID.
        EXPECT_EQ(b->ContextPodmiotID(), 0);
        b->click();
        ASSERT_SOON(popup->isVisible());
        EXPECT_EQ(grid->Selected(), 0);
        // Hides the popup while the window and the database module still exist.
        popup->SetVisible(false);
    }
    SetOsobaContextSource(nullptr);
    platform::TSettingsStore::SetRootFolder(QString());
}

TEST(LicencjaForm, ShowsTheAgreementAndOkCloses) {
    EnsureTestApp();
    // The program carries no licence text: the viewer stays empty.
    EXPECT_EQ(TLicencjaForm::LoadLicenceAgreementText(), QString());
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    // Tells a run in which the dialog appeared and was checked from one in which the action did
    // not get that far.
    bool shown = false;
    WhenModal([&](QWidget* m) {
        auto* f = dynamic_cast<TLicencjaForm*>(m);
        ASSERT_TRUE(f);
        shown = true;
        EXPECT_EQ(f->Label2->text(), "Proszę o zapoznanie się z warunkami licencji:");
        EXPECT_TRUE(f->LicMemo->isReadOnly());
        EXPECT_FALSE(f->Footer->isVisibleTo(f));
        EXPECT_EQ(f->size(), QSize(640, 483));
        // This click ends the modal loop; ShowModalForm returns only after it.
        QTest::mouseClick(f->sbOK, Qt::LeftButton);
    });
    TLicencjaForm::ShowModalForm(&owner);
    EXPECT_TRUE(shown);
}

} // namespace
