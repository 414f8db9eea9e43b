// The assistant's four questions, answered by mouse and keys; and the PIT-40A/11A question of the forms
// tree's add menu in a real main window.
#include "../../ui/main/main_form_fixture.h"

#include "assistant/ui/asystent_dialog_forms.h"
#include "test_kit.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/formul_menu.h"
#include "ui/main/main_form_windows.h"

#include <QLabel>
#include <QRadioButton>

namespace test_asystent_dialog_forms {

using uMainForm::TMainForm;

// A failed ASSERT here returns from this helper alone, so the calling action carries on and the
// question stays open. A null Window is allowed: the cast then gives null and the message reads
// "no window".
void ClickButton(QWidget* Window, const QString& Text) {
    auto* form = dynamic_cast<TAsystentQuestionForm*>(Window);
    ASSERT_TRUE(form) << (Window ? Window->metaObject()->className() : "no window");
    QPushButton* b = form->ButtonByText(Text);
    ASSERT_TRUE(b) << Text.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// What a question answers when Action has run on its window.
template <class Show> int Answer(Show ShowIt, std::function<void(QWidget*)> Action) {
    // The action is queued before ShowIt, because ShowIt returns only when the question has been
    // answered and nothing after it could reach the window.
    WhenModal([Action](QWidget* m) {
        Action(m);
        // Whatever the action left open goes, so the test never hangs.
        QTimer::singleShot(500, m, [m] {
            // The window is the timer's context object, so the timer is dropped if the window is
            // destroyed within the 500 ms. The visibility test covers a window that is closed but
            // not yet deleted.
            if (m->isVisible()) m->close();
        });
    });
    // Each question has its own answer type; the cast to int lets one helper and one table column
    // compare them all.
    return int(ShowIt());
}

struct DialogFormsTest : ::testing::Test {
    // Runs once, ahead of the suite's first test, since no widget can be created before the
    // application object exists.
    static void SetUpTestSuite() { EnsureMainFormTestApp(); }
};

// Each row shows one question, leaves it one way and compares the answer. "Utwórz" has no row for
// the "skala" question because it needs a kind chosen first;
// ReturnKindCanBeCreatedOnlyOnceAKindIsChosen covers it.
TEST_F(DialogFormsTest, EveryButtonSetsItsAnswerAndAnyOtherCloseKeepsTheInitialOne) {
    struct TCase {
        const char* Window;
        std::function<int()> Show;
        QString Button; // empty: closed without a button
        int Expected;
    };
    // The four lambdas turn differently typed calls into the one signature that the Show field can
    // hold.
    const auto acceptCancel = [] { return int(ShowAsystentItemAcceptCancelDialog(nullptr)); };
    const auto remove = [] { return int(ShowAsystentItemDeleteDialog(nullptr)); };
    const auto pit40 = [] { return int(TPIT40A10ADialog::ShowDialog(nullptr)); };
    const auto skala = [] { return int(ShowSkalaRyczaltCreateDialog(nullptr)); };
    const TCase cases[] = {
        {"accept", acceptCancel, Q("Akceptuj"), aiacdAccept},
        {"accept", acceptCancel, Q("Anuluj"), aiacdCancel},
        {"accept", acceptCancel, Q("Wróć do edycji"), aiacdBack},
        {"accept", acceptCancel, QString(), aiacdBack},
        {"delete", remove, Q("Usuń"), aiddAccept},
        {"delete", remove, Q("Anuluj"), aiddCancel},
        {"delete", remove, QString(), aiddCancel},
        {"pit40", pit40, Q("PIT-40A"), uPIT40A10ADialog_PIT40A},
        {"pit40", pit40, Q("PIT-11A"), uPIT40A10ADialog_PIT11A},
        {"pit40", pit40, Q("Anuluj"), uPIT40A10ADialog_Cancel},
        {"pit40", pit40, QString(), uPIT40A10ADialog_Cancel},
        {"skala", skala, Q("Anuluj"), csrdrCancel},
        {"skala", skala, QString(), csrdrCancel},
    };
    for (const TCase& c : cases) {
        // The placeholder differs from the expected caption, so a run whose action never saw the
        // window fails the title check below.
        QString title = QStringLiteral("-");
        Qt::WindowFlags flags;
        // Capturing locals by reference works because Answer returns after the question has ended.
        // Title and flags are read before answering, while the window is still there.
        const int got = Answer(c.Show, [&](QWidget* m) {
            title = m->windowTitle();
            flags = m->windowFlags();
            // A row with QString() closes the window directly, which gives aiacdBack for "accept"
            // and the cancel value for the other questions.
            if (c.Button.isEmpty())
                m->close();
            else
                ClickButton(m, c.Button);
        });
        EXPECT_EQ(got, c.Expected) << c.Window << " " << c.Button.toStdString();
        // Captioned with the application name, without the title bar's buttons.
        EXPECT_EQ(title, Q("Ryco 2022 Asystent"));
        // The mask joins the close, minimize and maximize hints, so the check fails if even one of
        // them is set.
        EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    }
    // The window goes with the answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deletions requested with deleteLater wait as posted events, so they are flushed by the call
    // above before asking whether a modal window remains.
    EXPECT_FALSE(QApplication::activeModalWidget());
}

// Everything is measured inside the action, while the window is laid out on screen, and compared
// after it has closed.
TEST_F(DialogFormsTest, WindowsShowTheirTextsInTheirSizesWithTheButtonsLeftToRight) {
    struct TCase {
        std::function<int()> Show;
        QSize Size;
        QString Text;
        QStringList Buttons;
    };
    const TCase cases[] = {
        {[] { return int(ShowAsystentItemAcceptCancelDialog(nullptr)); },
         QSize(331, 110),
         Q("Co zrobić ze zmienionymi danymi?"),
         {Q("Akceptuj"), Q("Anuluj"), Q("Wróć do edycji")}},
        {[] { return int(ShowAsystentItemDeleteDialog(nullptr)); },
         QSize(350, 106),
         Q("Czy na pewno usunąć wybrany element?"),
         {Q("Usuń"), Q("Anuluj")}},
        {[] { return int(ShowSkalaRyczaltCreateDialog(nullptr)); },
         QSize(380, 145),
         Q("Wybierz rodzaj formularza do utworzenia"),
         {Q("Anuluj"), Q("Utwórz")}},
        {[] { return int(TPIT40A10ADialog::ShowDialog(nullptr)); },
         QSize(469, 121),
         Q("Określ czym jest ten formularz:"),
         {Q("PIT-40A"), Q("PIT-11A"), Q("Anuluj")}},
    };
    for (const TCase& c : cases) {
        QSize size;
        QStringList texts, buttons;
        std::vector<int> lefts;
        // The answer is ignored: this test closes each window without choosing and looks at its
        // layout alone.
        Answer(c.Show, [&](QWidget* m) {
            size = m->size();
            // findChildren searches all levels, so labels inside nested containers are measured
            // too.
            for (QLabel* l : m->findChildren<QLabel*>()) {
                texts << l->text();
                // The whole text fits its place, nothing is cut off.
                if (!l->text().isEmpty()) {
                    // The height of a wrapped label depends on its width, so it is computed for
                    // the width the label really has; a single-line label can use its size hint.
                    EXPECT_LE(l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height(),
                              l->height())
                        << l->text().toStdString();
                }
                // Width matters just for unwrapped text, as wrapped text breaks into more lines
                // and is covered by the height check.
                if (!l->text().isEmpty() && !l->wordWrap()) {
                    EXPECT_LE(l->sizeHint().width(), l->width());
                }
            }
            for (QPushButton* b : dynamic_cast<TAsystentQuestionForm*>(m)->Buttons()) {
                buttons << b->text();
                // A button's own x is relative to its parent, which may be a nested container.
                // Mapping its corner to the window puts all buttons in one coordinate system.
                lefts.push_back(b->mapTo(m, QPoint(0, 0)).x());
                // Every button lies in the bottom strip, right of the text's place.
                EXPECT_GE(b->mapTo(m, QPoint(0, 0)).y(), m->height() - TAsystentQuestionForm::ButtonsHeight);
            }
            m->close();
        });
        EXPECT_EQ(size, c.Size) << c.Text.toStdString();
        // The window may hold further labels, so the expected text has to appear somewhere among
        // them rather than be the sole one.
        EXPECT_TRUE(texts.join(u'\n').contains(c.Text)) << texts.join(u'|').toStdString();
        EXPECT_EQ(buttons, c.Buttons);
        // The captions were compared in list order; rising left edges show that the same order
        // holds on screen.
        EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    }
}

// The action works through the keys in a fixed order, each step relying on the focus left by the
// one before.
TEST_F(DialogFormsTest, DeleteQuestionFocusesCancelTakesItsArrowsAndEscapeAndIsNotReentrant) {
    QStringList focus;
    int nested = -1;
    const int got = Answer([] { return ShowAsystentItemDeleteDialog(nullptr); },
                           [&](QWidget* m) {
                               auto* d = dynamic_cast<TAsystentItemDeleteDialog*>(m);
                               ASSERT_TRUE(d);
                               // Reading "text" as a property gives the caption of whichever
                               // widget has the focus without casting it to a button class.
                               focus << QApplication::focusWidget()->property("text").toString();
                               KeyToFocus(m, Qt::Key_Left);
                               focus << QApplication::focusWidget()->property("text").toString();
                               KeyToFocus(m, Qt::Key_Right);
                               focus << QApplication::focusWidget()->property("text").toString();
                               // A second request while the question is up answers at once, without a window.
                               nested = int(ShowAsystentItemDeleteDialog(nullptr));
                               // The refused request must leave the first question as the active
                               // modal window, otherwise the keys below would go elsewhere.
                               EXPECT_EQ(QApplication::activeModalWidget(), m);
                               // Moves the focus back to "Usuń", so that Escape is tried with the
                               // accepting button focused.
                               KeyToFocus(m, Qt::Key_Left);
                               KeyToFocus(m, Qt::Key_Escape);
                           });
    // The three entries are the focus at the start, after Left and after Right: "Anuluj", then
    // "Usuń", then "Anuluj" again.
    EXPECT_EQ(focus, QStringList({Q("Anuluj"), Q("Usuń"), Q("Anuluj")}));
    EXPECT_EQ(nested, int(aiddCancel));
    // Escape cancels even with "Usuń" focused.
    EXPECT_EQ(got, int(aiddCancel));
    // The flag is down again: the next question shows.
    EXPECT_EQ(Answer([] { return ShowAsystentItemDeleteDialog(nullptr); },
                     [](QWidget* m) { ClickButton(m, Q("Usuń")); }),
              int(aiddAccept));
}

TEST_F(DialogFormsTest, ReturnKindCanBeCreatedOnlyOnceAKindIsChosen) {
    struct TCase {
        const char* Radio; // nullptr: none chosen
        int Expected;
    };
    for (const TCase& c : {TCase{nullptr, csrdrCancel}, TCase{"SkalaRadioButton", csrdrSkala},
                           TCase{"RyczaltRadioButton", csrdrRyczalt}}) {
        // enabledAtFirst starts as the opposite of what is expected, so an action that stops early
        // cannot pass that check.
        bool enabledAtFirst = true, enabledAfter = false;
        const int got = Answer(
            [] { return ShowSkalaRyczaltCreateDialog(nullptr); },
            [&](QWidget* m) {
                auto* d = dynamic_cast<TCreateSkalaRyczaltDialog*>(m);
                ASSERT_TRUE(d);
                EXPECT_FALSE(d->SkalaRadioButton()->isChecked() || d->RyczaltRadioButton()->isChecked());
                enabledAtFirst = d->CreateButton()->isEnabled();
                // A click on the disabled button does nothing.
                QTest::mouseClick(d->CreateButton(), Qt::LeftButton);
                // Still visible means that the click on the disabled button did not end the
                // question.
                EXPECT_TRUE(d->isVisible());
                // On its circle, where a person clicks.
                if (auto* radio = d->findChild<QRadioButton*>(QLatin1String(c.Radio ? c.Radio : "-")))
                    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
                // Read before the next click, which ends the question. In the row without a radio
                // the lookup by "-" finds nothing, so the button must still be disabled here.
                enabledAfter = d->CreateButton()->isEnabled();
                // Without a kind "Utwórz" cannot end the question, so that row leaves through
                // "Anuluj" and expects csrdrCancel.
                if (c.Radio)
                    QTest::mouseClick(d->CreateButton(), Qt::LeftButton);
                else
                    ClickButton(m, Q("Anuluj"));
            });
        EXPECT_FALSE(enabledAtFirst);
        EXPECT_EQ(enabledAfter, c.Radio != nullptr);
        EXPECT_EQ(got, c.Expected) << (c.Radio ? c.Radio : "none");
    }
}

TEST_F(DialogFormsTest, PensionFormQuestionClosesOnEscape) {
    EXPECT_EQ(Answer([] { return TPIT40A10ADialog::ShowDialog(nullptr); },
                     [](QWidget* m) { KeyToFocus(m, Qt::Key_Escape); }),
              int(uPIT40A10ADialog_Cancel));
}

// Runs the same question from the real add menu. The helpers below use w without checking it, so a
// test has to set it before calling them.
struct PensionFormInTheTreeTest : MainFormTest {
    TMainForm* w = nullptr;
    void SetUp() override {
        MainFormTest::SetUp();
        TPIT40A10ADialog::RegisterWindow();
    }
    // The window registration is made by static and free calls, not held in the fixture, so it is
    // set back to null for the tests that follow.
    void TearDown() override {
        MainFormTest::TearDown();
        RegisterMainFormWindow(uMainFormWindows::cPIT40A10ADialog, nullptr);
    }
    // Sends the click to the native window at the widget's centre, so Qt picks the receiver by
    // position as for a real mouse; a widget covering the target would get the click instead. The
    // window must already be shown, since windowHandle() is null without a native window.
    static void ClickByPlace(QWidget* W) {
        QWidget* top = W->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, W->mapTo(top, W->rect().center()));
    }
    // Opens the tree's add menu and clicks the row that starts with Row.
    void ClickAddRow(const QString& Row) {
        TFormulTree* tree = w->FormulTree();
        TFormulMenu* m = tree->FormulMenu();
        // A menu left from an earlier call may still be closing, and clicking the button too soon
        // would not give a fresh one.
        ASSERT_SOON_LONG(!m->IsOpen() && tree->AddFormulButton()->isVisible());
        ClickByPlace(tree->AddFormulButton());
        // The pointer may still rest on a view that grew under it: the button's own click then.
        if (!QTest::qWaitFor([&] { return m->IsOpen(); }, 1000))
            QTest::mouseClick(tree->AddFormulButton(), Qt::LeftButton);
        ASSERT_SOON_LONG(m->IsOpen());
        TFormulMenuItem* row = nullptr;
        QStringList rows;
        for (TFormulMenuItem* i : m->FormulMenuItemList()) {
            if (i->IsSeparator()) continue;
            rows << i->Text().trimmed();
            // The first matching row wins, and a prefix is enough because the caption may go on
            // after it. All captions are gathered so that a failure can list them.
            if (!row && i->Text().trimmed().startsWith(Row)) row = i;
        }
        ASSERT_TRUE(row) << rows.join(u'|').toStdString();
        ClickByPlace(row);
    }
    int PensionForms() const {
        return int(w->RozliczenieCore()->Rozliczenie()->FormulListByClass<uRozliczenie::TPIT40A11A>().size());
    }
    // The tick of the newest form's box: -1 without the form or the box.
    int Ticked(const char* Name) const {
        // New forms are expected at the end of the list, so back() is the one just added.
        auto list = w->RozliczenieCore()->Rozliczenie()->FormulListByClass<uRozliczenie::TPIT40A11A>();
        if (list.empty()) return -1;
        // For the name PIT40A11A_SkresleniePIT40A the path becomes
        // PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny.
        TIntfPtr<IDataTransferItem> item = list.back()->DataTransferForm()->FindItemByAnalytic(
            QStringLiteral("PIT40A11Awer21.PIT40A11A.") + QLatin1String(Name) + QStringLiteral(".Logiczny"));
        return item ? int(item->GetAsBool()) : -1;
    }
};

// The three rounds share one settlement, so the number of forms goes 0, 1, 2 and each round
// depends on the one before.
TEST_F(PensionFormInTheTreeTest, AddMenuAsksWhatTheFormIsAndMarksTheAnswer) {
    StartCore();
    w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // "Anuluj" adds nothing.
    QString asked;
    // The handler must be in place before the menu row is clicked, as the click is what brings the
    // question up.
    WhenModal([&](QWidget* m) {
        if (auto* d = dynamic_cast<TPIT40A10ADialog*>(m)) asked = d->Text()->text();
        ClickButton(m, Q("Anuluj"));
    });
    ClickAddRow(Q("PIT-40A/11A"));
    ASSERT_SOON_LONG(!asked.isEmpty());
    EXPECT_TRUE(asked.startsWith(Q("Określ czym jest ten formularz:"))) << asked.toStdString();
    // An absent form gives no event to wait for, so the loop runs a little longer to let a late
    // one appear before counting.
    QTest::qWait(100);
    EXPECT_EQ(PensionForms(), 0);

    // "PIT-11A" crosses out the title PIT-40A; "PIT-40A" the other one.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    WhenModal([](QWidget* m) { ClickButton(m, Q("PIT-11A")); });
    ClickAddRow(Q("PIT-40A/11A"));
    ASSERT_SOON_LONG(PensionForms() == 1);
    EXPECT_EQ(Ticked("PIT40A11A_SkresleniePIT40A"), 1);
    // Zero means that the box exists and is not ticked; a missing form or box would give -1 and
    // fail.
    EXPECT_EQ(Ticked("PIT40A11A_SkresleniePIT11A"), 0);

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    WhenModal([](QWidget* m) { ClickButton(m, Q("PIT-40A")); });
    ClickAddRow(Q("PIT-40A/11A"));
    // The second form is added beside the first, so Ticked now reads the second one and the two
    // boxes change places.
    ASSERT_SOON_LONG(PensionForms() == 2);
    EXPECT_EQ(Ticked("PIT40A11A_SkresleniePIT11A"), 1);
    EXPECT_EQ(Ticked("PIT40A11A_SkresleniePIT40A"), 0);
}

} // namespace test_asystent_dialog_forms
