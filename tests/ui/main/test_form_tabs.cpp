// The form tabs over the page views: in a window too narrow for their names each tab shows its name cut
// with "…", a PIT-11 keeping its payer at the end, and gives the whole name as its tooltip; a wide window
// shows the whole names.
#include "main_form_fixture.h"
#include "window_steps.h"

#include "ui/formview/form_tab_control.h"

#include <QHelpEvent>
#include <QToolTip>

using uMainForm::TMainForm;

namespace test_form_tabs {

using window_steps::EditorOf;

struct FormTabsTest : MainFormTest, window_steps::TWindowSteps {
    TFormulTabControlItem* TabOf(TPITFormul* F) const {
        TFormulTabControlHeader* tabs = w->FormulTabControl()->MainHeader();
        for (int i = 0; i < tabs->Count(); ++i)
            if (tabs->GetItem(i)->IsFormulExists(F)) return tabs->GetItem(i);
        return nullptr;
    }
    // The PIT-11's tab clicked, its payer's description typed and left with Tab.
    void TypePayer(TPITFormul* Pit11, const QString& Payer) {
        TFormulTabControlItem* tab = TabOf(Pit11);
        ASSERT_TRUE(tab);
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, tab->height() / 2));
        ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == Pit11);
        TFormulControl* box = w->ActivePageView()->FindControlByAnalytic(
            QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"));
        ASSERT_NO_FATAL_FAILURE(FocusBox(box));
        QTest::keyClicks(EditorOf(box), Payer);
        QTest::keyClick(EditorOf(box), Qt::Key_Tab);
        ASSERT_SOON_LONG(TabOf(Pit11) && TabOf(Pit11)->BaseText().endsWith(Payer));
    }
    // The tooltip the tab gives when the pointer rests on its middle.
    static QString TooltipShown(TFlatTabControlItem* Tab) {
        QToolTip::hideText();
        const QPoint middle = Tab->rect().center();
        QWidget* under = Tab->childAt(middle) ? Tab->childAt(middle) : Tab;
        const QPoint local = under->mapFrom(Tab, middle);
        QHelpEvent e(QEvent::ToolTip, local, under->mapToGlobal(local));
        QApplication::sendEvent(under, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(FormTabsTest, NarrowTabsCutTheirNamesKeepingThePayerAndTellTheWholeName) {
    StartCore();
    w = NewWindow();
    w->resize(950, 780);
    OpenNew(w);
    TPITFormul* pit36 = AddForm(w, PIT36);
    ASSERT_TRUE(pit36 && AddAnnex(pit36, PITB) && AddAnnex(pit36, PITO));
    TPITFormul* first = AddForm(w, PIT11_29);
    TPITFormul* second = AddForm(w, PIT11_29);
    ASSERT_TRUE(first && second);
    w->FormulTreeUpdate();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QString payers[] = {QStringLiteral("Alfa Sp. z o.o."), QStringLiteral("Beta Sp. z o.o.")};
    ASSERT_NO_FATAL_FAILURE(TypePayer(first, payers[0]));
    ASSERT_NO_FATAL_FAILURE(TypePayer(second, payers[1]));
    TFormulTabControlHeader* row = w->FormulTabControl()->MainHeader();
    row->grab().save(OutDir() + QStringLiteral("/form_tabs_narrow.png"));

    QStringList shown;
    for (TPITFormul* f : {first, second}) {
        TFormulTabControlItem* tab = TabOf(f);
        ASSERT_TRUE(tab);
        const QString whole = tab->BaseText();
        EXPECT_TRUE(whole.startsWith(QStringLiteral("PIT-11(29)"))) << whole.toStdString();
        shown << tab->ShownText();
        // The cut name fits its label.
        EXPECT_LE(QFontMetrics(tab->Text()->font()).horizontalAdvance(tab->ShownText()),
                  tab->Text()->width());
        EXPECT_TRUE(tab->ShownText().contains(QChar(0x2026))) << tab->ShownText().toStdString();
        EXPECT_EQ(tab->toolTip(), whole);
        EXPECT_EQ(TooltipShown(tab), whole);
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].endsWith(payers[0])) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].endsWith(payers[1])) << shown[1].toStdString();

    // Wide, every tab shows its whole name and needs no tooltip.
    w->resize(1600, 780);
    ASSERT_SOON_LONG(row->width() > 1200);
    row->grab().save(OutDir() + QStringLiteral("/form_tabs_wide.png"));
    for (int i = 0; i < row->Count(); ++i) {
        TFormulTabControlItem* tab = row->GetItem(i);
        EXPECT_EQ(tab->ShownText(), tab->BaseText());
        EXPECT_TRUE(tab->toolTip().isEmpty()) << tab->toolTip().toStdString();
    }
    QToolTip::hideText();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

} // namespace test_form_tabs
