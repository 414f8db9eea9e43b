// The "Pole:" list names the boxes by the numbers printed on the form, and shows the focused box's number.
#include "main_form_fixture.h"

#include "ui/formview/formul_control.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace test_field_numbers {

using uMainForm::TMainForm;

QStringList Entries(QComboBox* C) {
    QStringList out;
    for (int i = 0; i < C->count(); ++i)
        out << C->itemText(i);
    return out;
}

struct FieldNumbers : MainFormTest {
    // A window with a new settlement holding a form of the kind, on the tree.
    TMainForm* WithForm(TRyco_2022 Kind, TPITFormul*& Form) {
        StartCore();
        TMainForm* w = NewWindow();
        OpenNew(w);
        Form = AddForm(w, Kind);
        EXPECT_TRUE(Form);
        w->FormulTreeUpdate();
        return w;
    }
};

TEST_F(FieldNumbers, ThePoleListOffersThePrintedNumbersOfTheShownForm) {
    TPITFormul* pit28 = nullptr;
    TMainForm* w = WithForm(PIT28, pit28);
    ASSERT_TRUE(pit28);
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit28) ||
                (w->ActivePageView() && w->ActivePageView()->GetFormul() == pit28));
    w->UpdateFieldsCombo();
    const QStringList entries = Entries(w->ComboFieldNumber());
    ASSERT_FALSE(entries.isEmpty());
    // Box 6a of the PIT-28 is listed as printed, once for its two options; no entry is an item's inner name
    // ("6_1", "6a_2"), and none comes twice (a number typed finds its box).
    EXPECT_TRUE(entries.contains(QStringLiteral("6a"))) << entries.join(u' ').toStdString();
    for (const QString& e : entries) {
        EXPECT_FALSE(e.contains(u'_')) << e.toStdString();
    }
    QStringList unique = entries;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The sub-boxes of a box are reached by their printed numbers too, their panel closed: PIT/O 31b (under 31)
// is listed, and choosing it in the list opens 31's panel and focuses 31b.
TEST_F(FieldNumbers, ASubBoxOfThePITOIsReachedByItsNumberFromThePoleList) {
    TPITFormul* pit37 = nullptr;
    TMainForm* w = WithForm(PIT37, pit37);
    ASSERT_TRUE(pit37);
    TPITFormul* pito = pit37->AddSubFormul(cFormulSymbols()[PITO].Symbol, kogo_podatnika);
    ASSERT_TRUE(pito);
    w->FormulTreeUpdate();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pito) ||
                (w->ActivePageView() && w->ActivePageView()->GetFormul() == pito));
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == pito);
    QComboBox* combo = w->ComboFieldNumber();
    const QStringList entries = Entries(combo);
    const int at = entries.indexOf(QStringLiteral("31b"));
    ASSERT_GE(at, 0) << entries.join(u' ').toStdString();
    combo->setFocus();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list->isVisible() && QGuiApplication::focusWindow() == list->window()->windowHandle(); },
        5000));
    QTest::keyClicks(list, QStringLiteral("31b"));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_SOON_LONG(dynamic_cast<TFormulControl*>(w->RozliczenieCore()->FocusedControl()) &&
                     w->RozliczenieCore()->FocusedControl()->DataTransferItem()->GetUserSymbol() ==
                         QLatin1String("31b"));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

} // namespace test_field_numbers
