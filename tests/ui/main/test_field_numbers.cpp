// The "Pole:" list names the boxes by the numbers printed on the form, and shows the focused box's number.
#include "main_form_fixture.h"

#include "ui/formview/control_interface.h"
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
    // A window with a return of the kind and its annex of the other kind, the annex shown.
    void WithAnnex(TRyco_2022 ReturnKind, TRyco_2022 Kind, TMainForm*& W, TPITFormul*& Annex) {
        TPITFormul* r = nullptr;
        W = WithForm(ReturnKind, r);
        ASSERT_TRUE(r);
        Annex = r->AddSubFormul(cFormulSymbols()[Kind].Symbol, kogo_podatnika);
        ASSERT_TRUE(Annex);
        ASSERT_NO_FATAL_FAILURE(ShowFormView(W, Annex));
    }
    // The number typed into the opened "Pole:" list and Enter, until the focused box has that number.
    static void ChooseFromPoleList(TMainForm* W, const QString& Number) {
        QComboBox* combo = W->ComboFieldNumber();
        ASSERT_GE(Entries(combo).indexOf(Number), 0) << Entries(combo).join(u' ').toStdString();
        combo->setFocus();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return list->isVisible() && QGuiApplication::focusWindow() == list->window()->windowHandle();
            },
            5000));
        QTest::keyClicks(list, Number);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
        ASSERT_SOON_LONG(FocusedNumber(W) == Number);
    }
    static QString FocusedNumber(TMainForm* W) {
        IFormulControl* c = W->RozliczenieCore()->FocusedControl();
        return dynamic_cast<TFormulControl*>(c) && c->DataTransferItem()
                   ? c->DataTransferItem()->GetUserSymbol()
                   : QString();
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
    TMainForm* w = nullptr;
    TPITFormul* pito = nullptr;
    ASSERT_NO_FATAL_FAILURE(WithAnnex(PIT37, PITO, w, pito));
    ASSERT_NO_FATAL_FAILURE(ChooseFromPoleList(w, QStringLiteral("31b")));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// A sub-panel taller than the view still shows the box it was opened for: PIT/B 7a, chosen from the list,
// sits inside the visible part of the view, and so does the box Tab goes to from it.
TEST_F(FieldNumbers, ABoxOfASubPanelTallerThanTheViewIsScrolledIntoSight) {
    TMainForm* w = nullptr;
    TPITFormul* pitb = nullptr;
    ASSERT_NO_FATAL_FAILURE(WithAnnex(PIT36, PITB, w, pitb));
    TWidokStronFormularzy* view = w->ActivePageView();
    const auto focused = [&]() -> QWidget* {
        auto* c = dynamic_cast<TFormulControl*>(w->RozliczenieCore()->FocusedControl());
        return c && c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr;
    };
    const auto inSight = [&](QWidget* Edit) {
        const QRect r(Edit->mapTo(view->viewport(), QPoint(0, 0)), Edit->size());
        return view->viewport()->rect().contains(r);
    };
    ASSERT_NO_FATAL_FAILURE(ChooseFromPoleList(w, QStringLiteral("7a")));
    QWidget* edit = focused();
    ASSERT_TRUE(edit);
    // The panel really is taller than the view: otherwise nothing here needs a scroll.
    QWidget* panel = edit->parentWidget() ? edit->parentWidget()->parentWidget() : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->height(), view->viewport()->height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(edit)) << edit->mapTo(view->viewport(), QPoint(0, 0)).y() << " of "
                               << view->viewport()->height();

    // Tab goes on inside the panel, and the box it reaches is shown too.
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_SOON_LONG(FocusedNumber(w) != QLatin1String("7a"));
    QWidget* next = focused();
    ASSERT_TRUE(next);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(next)) << qPrintable(FocusedNumber(w)) << ' '
                               << next->mapTo(view->viewport(), QPoint(0, 0)).y() << " of "
                               << view->viewport()->height();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

} // namespace test_field_numbers
