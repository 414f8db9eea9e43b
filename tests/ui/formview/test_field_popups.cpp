/*
 * Opens the modal choice list and the calendar and works them from inside while the opening call
 * is still waiting. A callback is handed to WhenModal before the call; it gets hold of the window,
 * types or clicks, and stores what it saw in locals that are mostly checked after the call
 * returns. The callback also has to bring the window to an end, or the call would not come back.
 * The suite shares one dictionary module, and choosing an entry can move it in its list, so
 * entries are recognised by key or name and not by their old index.
 */
#include "../controls/ui_test_app.h"
#include "kit/window_kit.h"
#include "ui/formview/formul_tooltip_calendar_form.h"
#include "ui/formview/formul_tooltip_list_form.h"

#include "calc/framework/clock.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/resources.h"
#include "import/dict_interface.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace test_field_popups {
// Keeps the usage counters in memory for the whole suite, so usage counted in one test is still
// there in the next. A name not stored yet reads as an empty string.
struct TSettings : IDictionarySettings {
    QHash<QString, QString> Values;
    QString GetListUsedCounterByName(const QString& N) override { return Values.value(N); }
    void SetListUsedCounterByName(const QString& N, const QString& V) override { Values[N] = V; }
};

struct FieldPopupsTest : ::testing::Test {
    static void SetUpTestSuite() {
        EnsureTestApp();
        // The module is given the settings pointer, so the settings are made first. Loading is
        // waited for because the tests index straight into the lists.
        Settings = new TSettings;
        Module = new TDictionaryModule(GetAdrDictIntf(), Settings);
        Module->WaitAllLoaded();
    }
    // The form takes its module through a static call, so it is set before each test and cleared
    // after it.
    void SetUp() override { TFormulTooltipListForm::UseDictionaryModule(Module); }
    void TearDown() override { TFormulTooltipListForm::UseDictionaryModule(nullptr); }
    static inline TSettings* Settings = nullptr;
    static inline TDictionaryModule* Module = nullptr;
};

// Walks groups and children in tree order and leaves out hidden rows. The number under
// Qt::UserRole tells entries from the rest: a negative one marks a row that cannot be chosen,
// which is dropped unless ChoosableOnly is false.
QStringList Rows(QTreeWidget* L, bool ChoosableOnly = true) {
    QStringList r;
    for (QTreeWidgetItemIterator it(L); *it; ++it)
        if (!(*it)->isHidden() && (!ChoosableOnly || (*it)->data(0, Qt::UserRole).toInt() >= 0))
            r << (*it)->text(0);
    return r;
}

void TypeSearch(TFormulTooltipListForm* F, const QString& Text) {
    // Emptying the box first keeps an earlier search out of the new one. The wait after typing
    // runs the event loop, so the delay timer can fire and the caller reads a list that is already
    // narrowed.
    F->SearchEdit()->clear();
    QTest::keyClicks(F->SearchEdit(), Text);
    (void)QTest::qWaitFor([&] { return !F->SearchTimer()->isActive(); });
}

// The calendar's day cell of the shown month.
QPoint DayCell(QCalendarWidget* C, int Day, QTableView*& View) {
    View = C->findChild<QTableView*>();
    QAbstractItemModel* m = View->model();
    // The grid opens with the last days of the month before, so a day number can occur twice.
    // Matching starts at the first 1: for 28 in March 2022, the cell of 28 February is passed
    // over.
    bool inMonth = false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const int d = m->index(r, c).data().toInt();
            if (d == 1) inMonth = true;
            // The point is in viewport coordinates, so callers click on View->viewport() and not
            // on the view itself.
            if (inMonth && d == Day) return View->visualRect(m->index(r, c)).center();
        }
    return {};
}

TEST_F(FieldPopupsTest, CountryListPreselectsTheValueAndNarrowsAsLettersAreTyped) {
    const int de = Module->Kraje().IndexOfCompareValue(QStringLiteral("DE"));
    ASSERT_GE(de, 0);
    const QString name = Module->Kraje().GetItem(de)->NazwaKraju;
    QString selected;
    QStringList narrowed, withoutPolska;
    // Starts as true so that the later check for false fails if the callback did not run.
    bool second = true;
    WhenModal([&](QWidget* m) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Lista wyboru dla pola 12"));
        EXPECT_TRUE(f->SearchEdit()->hasFocus());
        selected = f->List()->currentItem() ? f->List()->currentItem()->text(0) : QString();
        EXPECT_EQ(f->EntryCount(), Module->Kraje().Count());
        int other = -1;
        // While one list is open, a request for a second has to return false at once, without a
        // window of its own.
        second = TFormulTooltipListForm::ShowTooltipListForm(m, QString(), QString(), ltKraj, other);
        // Mixed case shows that the search ignores case; the rows are compared in upper case
        // below.
        TypeSearch(f, QStringLiteral("nIe"));
        narrowed = Rows(f->List());
        f->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools/lista-kraje.png"));
        QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
    });
    int index = -1;
    EXPECT_FALSE(
        TFormulTooltipListForm::ShowTooltipListForm(nullptr, QStringLiteral("12"), name, ltKraj, index));
    EXPECT_FALSE(second);
    EXPECT_EQ(selected, QStringLiteral("DE - ") + name);
    // An empty result would pass the loop below without checking anything, so it is ruled out
    // first.
    ASSERT_FALSE(narrowed.isEmpty());
    for (const QString& r : narrowed)
        EXPECT_TRUE(r.toUpper().contains(QStringLiteral("NIE"))) << r.toStdString();
    EXPECT_LT(narrowed.size(), Module->Kraje().Count());

    WhenModal([&](QWidget*) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        TypeSearch(f, QStringLiteral("pol"));
        withoutPolska = Rows(f->List());
        QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
    });
    TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), QString(), ltKrajWithoutPolska, index);
    for (const QString& r : withoutPolska)
        EXPECT_FALSE(r.endsWith(QStringLiteral(" - POLSKA"))) << r.toStdString();
    // No callback is set up for this call: for ltNull it must return false without opening a
    // window.
    EXPECT_FALSE(TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), QString(), ltNull, index));
}

// A list opened on a box's value keeps that value chosen once the search delay has passed: Return a moment
// later still takes it.
TEST_F(FieldPopupsTest, AListOpenedOnAValueKeepsItChosenAfterTheSearchDelay) {
    // An entry a third of the way down is used so that a selection falling back to the first row
    // would be noticed.
    TDMGmina* g = Module->Gminy().GetItem(Module->Gminy().Count() / 3);
    QString before, after;
    WhenModal([&](QWidget*) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        before = f->List()->currentItem() ? f->List()->currentItem()->text(0) : QString();
        (void)QTest::qWaitFor([&] { return !f->SearchTimer()->isActive(); });
        after = f->List()->currentItem() ? f->List()->currentItem()->text(0) : QString();
        KeyToFocus(f, Qt::Key_Return);
        // If Return did not take the entry, closing here lets the call return, and the test fails
        // instead of hanging.
        if (f->isVisible()) f->close();
    });
    int index = -1;
    EXPECT_TRUE(
        TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), g->NazwaGminy, ltGmina, index));
    EXPECT_EQ(before, g->NazwaGminy);
    EXPECT_EQ(after, g->NazwaGminy);
    ASSERT_GE(index, 0);
    // The index is looked up again after the choice and compared by name, since counting the usage
    // may have moved the entry.
    EXPECT_EQ(Module->Gminy().GetItem(index)->NazwaGminy, g->NazwaGminy);
}

TEST_F(FieldPopupsTest, TaxOfficeNameOrAddressIsChosenAndCountedUsageMovesTheEntry) {
    TDMUrzadSkarbowe& us = Module->UrzedySkarbowe();
    ASSERT_GT(us.Count(), 3);
    TDMUrzadSkarbowy* office = us.GetItem(3);
    // The code is copied before anything is chosen, as it is what identifies the office once the
    // list has been reordered.
    const QString kod = office->KodUS;
    int index = -1;
    bool addressSelected = false;
    WhenModal([&](QWidget*) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        // An office is a parent row with its name and a child row with its address. Opening on an
        // address has to select the child and expand the parent, or the chosen row would be out of
        // sight.
        QTreeWidgetItem* row = f->List()->currentItem();
        addressSelected =
            row && row->parent() && row->text(0) == office->Adres && row->parent()->isExpanded();
        KeyToFocus(f, Qt::Key_Return);
    });
    ASSERT_TRUE(TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), office->Adres, ltUS, index));
    EXPECT_TRUE(addressSelected);
    // The index is that of the office in both cases; this flag tells which row was taken, false
    // for the address and true for the name.
    EXPECT_FALSE(WybranoNazweUrzedu);
    // The list counts usage: the chosen office moved, and the index is its new place.
    EXPECT_EQ(us.GetItem(index)->KodUS, kod);
    WhenModal([&](QWidget*) {
        QTest::mouseClick(TFormulTooltipListForm::Current()->WybierzButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), us.GetItem(index)->Nazwa,
                                                            ltUS, index));
    EXPECT_TRUE(WybranoNazweUrzedu);
    EXPECT_EQ(us.GetItem(index)->KodUS, kod);
}

TEST_F(FieldPopupsTest, CommunesNarrowUnderTheirDistrictAndVoivodeshipWithoutEmptyGroups) {
    TDMGmina* g = Module->Gminy().GetItem(Module->Gminy().Count() / 2);
    // Five letters are enough to narrow the list while leaving the commune in it; a shorter name
    // is used whole.
    const QString part = g->NazwaGminy.left(5);
    bool groupsHold = true, found = false, groupChoiceRefused = false;
    WhenModal([&](QWidget*) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        TypeSearch(f, part.toLower());
        for (int t = 0; t < f->List()->topLevelItemCount(); ++t) {
            QTreeWidgetItem* woj = f->List()->topLevelItem(t);
            // Counts children and not visible ones, so a group left without entries must be gone
            // from the tree, not just hidden.
            groupsHold = groupsHold && woj->childCount() > 0;
            for (int p = 0; p < woj->childCount(); ++p) {
                QTreeWidgetItem* pow = woj->child(p);
                groupsHold = groupsHold && pow->childCount() > 0;
                // All three names are compared, because communes in different districts can share
                // a name.
                for (int c = 0; c < pow->childCount(); ++c)
                    if (pow->child(c)->text(0) == g->NazwaGminy && pow->text(0) == g->NazwaPowiatu &&
                        woj->text(0) == g->NazwaWojewodztwa)
                        found = true;
            }
        }
        // A voivodeship row is only a heading. Choosing it must leave the window open, so the
        // callback then closes it with the other button.
        f->List()->setCurrentItem(f->List()->topLevelItem(0));
        QTest::mouseClick(f->WybierzButton(), Qt::LeftButton);
        groupChoiceRefused = f->isVisible();
        QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
    });
    int index = -1;
    EXPECT_FALSE(TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), QString(), ltGmina, index));
    EXPECT_TRUE(found);
    EXPECT_TRUE(groupsHold);
    EXPECT_TRUE(groupChoiceRefused);
}

// A search that leaves one entry has chosen it: Return in the search takes it, also when pressed before the
// search's delay has run; of a tax office its name, of a commune the commune under its groups. A search
// leaving several entries chooses none and Return leaves the list open.
TEST_F(FieldPopupsTest, ASearchLeavingOneEntryHasChosenItAndReturnTakesIt) {
    // The keys typed are plain letters.
    const auto plain = [](const QString& T) {
        // A name with a letter such as ł, which is 322, is ruled out.
        return std::all_of(T.begin(), T.end(), [](QChar C) { return C.unicode() < 128; });
    };
    const auto unique = [&plain](auto& List, auto Text) {
        for (int i = 0; i < List.Count(); ++i) {
            if (!plain(Text(List.GetItem(i)))) continue;
            int same = 0;
            // The candidate is counted too, so 1 means that no other name contains it. With NIGER
            // and NIGERIA in a list, NIGER gets 2 and is skipped, while NIGERIA gets 1.
            for (int j = 0; j < List.Count(); ++j)
                same += Text(List.GetItem(j)).toUpper().contains(Text(List.GetItem(i)).toUpper());
            if (same == 1) return i;
        }
        return -1;
    };
    TDMKraje& kraje = Module->Kraje();
    const int country = unique(kraje, [](TDMKraj* k) { return k->NazwaKraju; });
    TDMUrzadSkarbowe& us = Module->UrzedySkarbowe();
    // A plain part of an office's name that no other office holds (the list takes "-" and "+" for folding).
    int office = -1;
    QString officePart;
    static const QRegularExpression notTyped(QStringLiteral("[^ 0-9A-Za-z.,/]"));
    for (int i = 0; i < us.Count() && office < 0; ++i)
        for (const QString& piece : us.GetItem(i)->Nazwa.split(notTyped)) {
            const QString part = piece.trimmed().toUpper();
            // Short pieces are skipped as poor search texts. The outer loop stops by itself once
            // office is set.
            if (part.size() < 4) continue;
            int holding = 0;
            // The search covers names and addresses, so both are looked at. The || adds 1 at most
            // for an office that holds the part in both.
            for (int j = 0; j < us.Count(); ++j)
                holding += us.GetItem(j)->Adres.toUpper().contains(part) ||
                           us.GetItem(j)->Nazwa.toUpper().contains(part);
            if (holding == 1) {
                office = i;
                officePart = part;
                break;
            }
        }
    TDMGminy& gminy = Module->Gminy();
    const int commune = unique(gminy, [](TDMGmina* g) { return g->NazwaGminy; });
    ASSERT_GE(country, 0);
    ASSERT_GE(office, 0);
    ASSERT_GE(commune, 0);
    // Choosing counts usage, which moves an entry: the entry taken is told by its key.
    const auto key = [&](TListType Kind, int Index) {
        // An index of -1 gives an empty key, the same value a case uses for "nothing taken".
        if (Index < 0) return QString();
        if (Kind == ltUS) return us.GetItem(Index)->KodUS;
        if (Kind == ltGmina)
            return gminy.GetItem(Index)->NazwaGminy + u'|' + gminy.GetItem(Index)->NazwaPowiatu;
        return kraje.GetItem(Index)->KodKraju;
    };
    struct TCase {
        TListType Kind;
        QString Search;
        bool WaitForSearch;
        QString Taken; // the key of the entry Return takes; empty: none
        QString Shown; // the row chosen after the search
    };
    const QString countryRow =
        kraje.GetItem(country)->KodKraju + QStringLiteral(" - ") + kraje.GetItem(country)->NazwaKraju;
    // Keys and row texts are copied here, before the first choice can reorder a list. The second
    // case does not wait for the search, so its row text is left empty and is not compared.
    const std::vector<TCase> cases{
        {ltKraj, kraje.GetItem(country)->NazwaKraju.toLower(), true, key(ltKraj, country), countryRow},
        {ltKraj, kraje.GetItem(country)->NazwaKraju, false, key(ltKraj, country), QString()},
        {ltUS, officePart.toLower(), true, key(ltUS, office), us.GetItem(office)->Nazwa},
        {ltGmina, gminy.GetItem(commune)->NazwaGminy, true, key(ltGmina, commune),
         gminy.GetItem(commune)->NazwaGminy},
        {ltKraj, QStringLiteral("ni"), true, QString(), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Search.toStdString());
        QString shown;
        bool leftOpen = false;
        WhenModal([&](QWidget*) {
            TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
            QTest::keyClicks(f->SearchEdit(), c.Search);
            if (c.WaitForSearch) {
                (void)QTest::qWaitFor([&] { return !f->SearchTimer()->isActive(); });
                shown = f->List()->currentItem() ? f->List()->currentItem()->text(0) : QString();
            }
            QTest::keyClick(f->SearchEdit(), Qt::Key_Return);
            // Whether Return closed the window is noted before the button closes it; otherwise an
            // open list could not be told from a taken entry.
            leftOpen = f->isVisible();
            if (leftOpen) QTest::mouseClick(f->ZamknijButton(), Qt::LeftButton);
        });
        int index = -1;
        const bool taken =
            TFormulTooltipListForm::ShowTooltipListForm(nullptr, QString(), QString(), c.Kind, index);
        if (c.WaitForSearch) {
            EXPECT_EQ(shown, c.Shown);
        }
        EXPECT_EQ(taken, !c.Taken.isEmpty());
        EXPECT_EQ(leftOpen, c.Taken.isEmpty());
        // The index counts only when the call returned true, so it is not turned into a key
        // otherwise.
        EXPECT_EQ(taken ? key(c.Kind, index) : QString(), c.Taken);
        if (c.Kind == ltUS) {
            EXPECT_TRUE(WybranoNazweUrzedu);
        }
    }
}

TEST_F(FieldPopupsTest, CalendarReturnsTheClickedDayAndMonthTheMonth) {
    // The date works both ways: it gives the day selected at opening and receives the day clicked.
    QDate date(2022, 3, 15);
    QDate selected;
    WhenModal([&](QWidget* m) {
        auto* f = TFormulTooltipCalendarForm::Current();
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Kalendarz do pola 7"));
        selected = f->Calendar()->selectedDate();
        uint16_t month = 0;
        // The month chooser is refused while the calendar is open, just as a second list is.
        EXPECT_FALSE(ShowMonthTooltip(m, QString(), month));
        QTableView* view = nullptr;
        const QPoint at = DayCell(f->Calendar(), 2, view);
        // The picture is taken before the click, because a single click on a day ends the
        // calendar.
        f->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools/kalendarz.png"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(ShowCalendarTooltip(nullptr, QStringLiteral("7"), date));
    EXPECT_EQ(selected, QDate(2022, 3, 15));
    EXPECT_EQ(date, QDate(2022, 3, 2));

    WhenModal([&](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Kalendarz"));
        KeyToFocus(m, Qt::Key_Escape);
    });
    // A blank field number leaves the title without its field part. Escape makes the call return
    // false and must leave the date at 2 March.
    EXPECT_FALSE(ShowCalendarTooltip(nullptr, QStringLiteral(" "), date));
    EXPECT_EQ(date, QDate(2022, 3, 2));

    // The month chooser is given no date and opens on today, so today is pinned to make the result
    // predictable. Clicking the 9th of July 2022 gives 7; the day itself is dropped.
    SetRycoToday(QDate(2022, 7, 20));
    uint16_t month = 0;
    WhenModal([&](QWidget*) {
        auto* f = TFormulTooltipCalendarForm::Current();
        EXPECT_EQ(f->Calendar()->selectedDate(), QDate(2022, 7, 20));
        QTableView* view = nullptr;
        const QPoint at = DayCell(f->Calendar(), 9, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(ShowMonthTooltip(nullptr, QString(), month));
    // Today is reset before the check, so the pinned day does not carry over into later tests.
    SetRycoToday(QDate());
    EXPECT_EQ(month, 7);
}

} // namespace test_field_popups
