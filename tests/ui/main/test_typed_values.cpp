// What a person types into the boxes of a return stays what was typed, and is judged for what it is: the
// organisation's number by its form while the register is absent, amounts written with a thousands space,
// the identification number with its spaces after the file is read again.
#include "main_form_fixture.h"

#include "settlement/value_text.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QAbstractItemView>

using uMainForm::TMainForm;

namespace test_typed_values {

TFormulControl* ControlOf(TWidokStronFormularzy* V, const QString& Symbol) {
    for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
        for (TFormulControl* c : p->ControlList())
            if (c->CIFRecord().Symbol == Symbol && !c->SubField()) return c;
    return nullptr;
}

QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

QStringList PanelTexts(uFormulComponents::TMessagesPanel* P) {
    QStringList out;
    for (int i = 0; i < P->MessageCount(); ++i)
        out << P->GetMessage(i)->Text;
    return out;
}

struct TypedValuesTest : MainFormTest {
    TMainForm* w = nullptr;
    TWidokStronFormularzy* v = nullptr;

    TPITFormul* OpenWith(TRyco_2022 Kind) {
        StartCore();
        w = NewWindow();
        OpenNew(w);
        TPITFormul* f = AddForm(w, Kind);
        w->FormulTreeUpdate();
        EXPECT_TRUE(f);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->ActivePageView() != nullptr; }, 5000));
        v = w->ActivePageView();
        return f;
    }
    // The box clicked as a person clicks it, the text typed over what it held, Tab to leave it.
    void Type(const QString& Box, const QString& Keys) {
        TFormulControl* c = ControlOf(v, Box);
        ASSERT_TRUE(c) << Box.toStdString();
        std::vector<TStronaFormularza*>& pages = v->Formularze().front()->StronyFormularza();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pages.front()->Bitmap().isNull(); }, 10000));
        TStronaFormularza* page = pages[size_t(c->CIFRecord().PageNR)];
        page->SetScrollToPage();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->Bitmap().isNull(); }, 10000));
        c->ScrollIntoView();
        QWidget* e = EditorOf(c);
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->isVisible(); }, 5000)) << Box.toStdString();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, e->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }, 3000)) << Box.toStdString();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Keys);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // "Idź do pola" (Ctrl+F) from wherever the focus is, the number typed into the open list, Enter.
    bool GoTo(const QString& Box) {
        TFormulControl* c = ControlOf(v, Box);
        if (!c) return false;
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        QAbstractItemView* list = w->ComboFieldNumber()->view();
        // The offscreen platform activates the list's window late and gives nothing back when it closes.
        if (!QTest::qWaitFor(
                [&] {
                    return list->isVisible() &&
                           QGuiApplication::focusWindow() == list->window()->windowHandle();
                },
                3000)) {
            ADD_FAILURE() << "the list of box numbers did not open: " << list->isVisible();
            return false;
        }
        QTest::keyClicks(list, Box);
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !list->isVisible(); }, 2000)) {
            ADD_FAILURE() << "the list stayed open";
            return false;
        }
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return false;
        const bool focused = QTest::qWaitFor([&] { return EditorOf(c)->hasFocus(); }, 3000);
        if (!focused)
            ADD_FAILURE() << "box " << Box.toStdString() << " not focused; combo shows "
                          << w->ComboFieldNumber()->currentText().toStdString();
        return focused;
    }
    // Typed over what the box held, Tab to leave it.
    void TypeHere(const QString& Keys) {
        QWidget* e = QApplication::focusWidget();
        ASSERT_TRUE(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Keys);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QString Value(const QString& Box) { return GetItemValueText(ControlOf(v, Box)->DataTransferItem()); }
};

TEST_F(TypedValuesTest, ANumberOfTheOrganisationIsJudgedByItsFormWhileTheRegisterIsAbsent) {
    OpenWith(PIT37);
    Type(QStringLiteral("52"), QStringLiteral("60000"));
    ASSERT_EQ(Value(QStringLiteral("52")), QStringLiteral("60000"));
    uFormulComponents::TMessagesPanel* panel = w->MessagesPanel();
    const QString notFound = QStringLiteral("nie został odnaleziony w aktualnym wykazie");
    const QString form = QStringLiteral("Numer KRS składa się z 10 cyfr");
    const auto has = [&](const QString& Text) { return PanelTexts(panel).filter(Text).size() > 0; };
    ASSERT_TRUE(GoTo(QStringLiteral("147")));
    TypeHere(QStringLiteral("0000123456"));
    ASSERT_EQ(Value(QStringLiteral("147")), QStringLiteral("0000123456"));
    QTest::qWait(50);
    EXPECT_FALSE(has(notFound)) << PanelTexts(panel).join(u'\n').toStdString();
    EXPECT_FALSE(has(form));
    // Back with Shift+Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return EditorOf(ControlOf(v, QStringLiteral("147")))->hasFocus(); }, 3000));
    TypeHere(QStringLiteral("12ab"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return has(form); }, 3000))
        << PanelTexts(panel).join(u'\n').toStdString();
    EXPECT_FALSE(has(notFound));
    w->grab().save(OutDir() + QStringLiteral("/krs_form_message.png"));
}

// A form opened again draws its pages at once from the pictures kept of the first time; a box typed into on a
// page not yet in sight is still brought into view, as the first time.
TEST_F(TypedValuesTest, ABoxOnAPageDrawnBeforeIsBroughtIntoViewAsTheFirstTime) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenWith(PIT37);
        Type(QStringLiteral("52"), QStringLiteral("60000"));
        EXPECT_EQ(Value(QStringLiteral("52")), QStringLiteral("60000"));
        w->RozliczenieCore()->Rozliczenie()->ResetModified();
        delete w;
        w = nullptr;
    }
}

// The counts of the forms page and of the closing page differ, and the window says why: the forms page does
// not check the identification data, the closing page and "Sprawdź błędy" do.
TEST_F(TypedValuesTest, TheErrorCountsSayWhatTheyCoverOnEachPage) {
    OpenWith(PIT38);
    ASSERT_TRUE(GoTo(QStringLiteral("1")));
    TypeHere(QStringLiteral("44051401359"));
    const auto count = [&] {
        const QString t = w->MessageLabel()->Text();
        return t.section(u' ', 1, 1).remove(u',').toInt();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w->MessageLabel()->Text().startsWith(QStringLiteral("Błędy: ")); }, 3000));
    const int onForm = count();
    EXPECT_TRUE(w->MessageScopeLabel()->isVisible());
    EXPECT_TRUE(w->MessageScopeLabel()->Text().contains(QStringLiteral("bez danych identyfikacyjnych")));
    EXPECT_TRUE(w->MessageLabel()->toolTip().contains(QStringLiteral("Sprawdź błędy")));
    // The closing page counts the missing name, office and address as well.
    QTest::mouseClick(w->TabItem(3), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count() > onForm; }, 5000))
        << w->MessageLabel()->Text().toStdString();
    EXPECT_TRUE(w->MessageScopeLabel()->Text().startsWith(QStringLiteral("Uwagi całego rozliczenia")));
    EXPECT_TRUE(w->MessageScopeLabel()->isVisible());
    QTest::qWait(50);
    w->grab().save(OutDir() + QStringLiteral("/counts_closing_page.png"));
    // Back on the forms page the count and its text are the forms page's again.
    QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count() == onForm; }, 5000))
        << w->MessageLabel()->Text().toStdString();
    EXPECT_TRUE(w->MessageScopeLabel()->Text().contains(QStringLiteral("bez danych identyfikacyjnych")));
    w->grab().save(OutDir() + QStringLiteral("/counts_forms_page.png"));
}

// "Idź do pola" to a total made of its sub-boxes (PIT-11 30 and 95): what is typed there goes into the first
// sub-box, and the total follows, instead of the keys going nowhere.
TEST_F(TypedValuesTest, AnAmountTypedAfterGoingToATotalOfSubBoxesGoesIntoItsFirstSubBox) {
    OpenWith(PIT11_29);
    for (const char* box : {"30", "95"}) {
        SCOPED_TRACE(box);
        TFormulControl* total = ControlOf(v, QLatin1String(box));
        ASSERT_TRUE(total);
        ASSERT_TRUE(GoTo(QLatin1String(box)));
        ASSERT_FALSE(total->SubFieldList().empty());
        // Each key to the widget that has the focus, as the keyboard sends it.
        for (const QChar c : QStringLiteral("5000"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(GetItemValueText(total->SubFieldList().front()->DataTransferItem()),
                  QStringLiteral("5000"));
        EXPECT_EQ(Value(QLatin1String(box)), QStringLiteral("5000"));
    }
}

} // namespace test_typed_values
