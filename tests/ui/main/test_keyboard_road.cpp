// The program used without the mouse: the menus open with F10 and Alt with their letter, a new settlement
// is made in its list with Tab, Space and Enter, the keyboard goes from the forms tree into the form, "Idź do
// pola" jumps to a box, Tab follows the boxes in their order, and the settlement is checked and printed with
// Ctrl+P and sent from the menu up to the saving it asks for.
#include "kind_commands_fixture.h"

#include "settlement/value_text.h"
#include "ui/controls/message_box.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QPushButton>

namespace test_keyboard_road {

TFormulControl* ControlOf(TWidokStronFormularzy* V, const QString& Symbol) {
    for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
        for (TFormulControl* c : p->ControlList())
            if (c->CIFRecord().Symbol == Symbol && !c->SubField()) return c;
    return nullptr;
}

QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

// The box whose editor has the keyboard, by its number, sub-boxes included ("" when none).
QString FocusedBox(TWidokStronFormularzy* V) {
    QWidget* f = QApplication::focusWidget();
    for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
        for (TFormulControl* c : p->ControlList()) {
            if (f && EditorOf(c) == f) return c->GetUserSymbol();
            for (TFormulControl* s : c->SubFieldList())
                if (f && EditorOf(s) == f) return s->GetUserSymbol();
        }
    return QString();
}

struct KeyboardRoad : KindCommands {
    TMainForm* w = nullptr;
    // A key as a person presses it: to the widget that has the keyboard.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Mods = {}) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        if (QWidget* popup = QApplication::activePopupWidget()) to = popup;
        QTest::keyClick(to, Key, Mods);
    }
    void Activate() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    QMenu* OpenMenu() {
        QMenu* open = nullptr;
        QTest::qWaitFor(
            [&] {
                open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return open != nullptr;
            },
            2000);
        return open;
    }
    // In an open menu: Down until the item of that name is the active one, then Enter.
    bool ChooseInMenu(QMenu* M, const QString& Name) {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(M, Qt::Key_Down);
            if (M->activeAction() && M->activeAction()->objectName() == Name) {
                QTest::keyClick(M, Qt::Key_Return);
                return true;
            }
        }
        return false;
    }
    // "Idź do pola": Ctrl+F, the number typed into the open list, Enter.
    bool GoTo(TWidokStronFormularzy* V, const QString& Box) {
        Press(Qt::Key_F, Qt::ControlModifier);
        QAbstractItemView* list = w->ComboFieldNumber()->view();
        if (!QTest::qWaitFor(
                [&] {
                    return list->isVisible() &&
                           QGuiApplication::focusWindow() == list->window()->windowHandle();
                },
                3000))
            return false;
        QTest::keyClicks(list, Box);
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !list->isVisible(); }, 2000)) return false;
        // The offscreen platform gives the window nothing back when the list closes; a desktop does.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return false;
        return QTest::qWaitFor([&] { return FocusedBox(V) == Box; }, 3000);
    }
    void TypeHere(const QString& Keys) {
        QWidget* e = QApplication::focusWidget();
        ASSERT_TRUE(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Keys);
        QTest::keyClick(e, Qt::Key_Tab);
    }
};

TEST_F(KeyboardRoad, TheMenusOpenWithF10AndWithAltAndTheirLetter) {
    w = Start();
    Activate();
    Press(Qt::Key_F10);
    QMenu* m = OpenMenu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m, w->MenuItem(QStringLiteral("miProgram"))->menu());
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
    struct Case {
        Qt::Key Key;
        const char* Menu;
    } cases[] = {{Qt::Key_R, "miProgram"}, {Qt::Key_P, "miPomoc"}};
    for (const Case& c : cases) {
        Activate();
        Press(c.Key, Qt::AltModifier);
        QMenu* open = OpenMenu();
        ASSERT_TRUE(open) << c.Menu;
        EXPECT_EQ(open, w->MenuItem(QLatin1String(c.Menu))->menu()) << c.Menu;
        Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
    }
    // The captions keep their own texts; only the letter is marked.
    EXPECT_EQ(w->MenuItem(QStringLiteral("miProgram"))->Text(), QStringLiteral("Rozliczenie"));
    EXPECT_EQ(w->MenuItem(QStringLiteral("miProgram"))->text(), QStringLiteral("&Rozliczenie"));
}

// On a joint PIT-37 Tab from the spouse's date of birth asks first whether the spouse lives at the
// taxpayer's address (27a, in the published order of the boxes), then reaches the spouse's country and the
// address.
TEST_F(KeyboardRoad, TabFromTheSpousesDateOfBirthReachesTheSameAddressBoxAndTheSpousesCountry) {
    w = Start();
    Open(w, rrMalzonkowRazem);
    Activate();
    ASSERT_SOON_LONG(w->ActivePageView());
    TWidokStronFormularzy* v = w->ActivePageView();
    ASSERT_TRUE(GoTo(v, QStringLiteral("26")));
    QStringList walked{FocusedBox(v)};
    for (int i = 0; i < 3; ++i) {
        Press(Qt::Key_Tab);
        QTest::qWait(20);
        walked << FocusedBox(v);
    }
    EXPECT_EQ(walked.join(u' '), QStringLiteral("26 27a 27 28"));
}

// Where a key pressed in the window goes: its focused widget.
QWidget* In(QWidget* Window) {
    return Window->focusWidget() ? Window->focusWidget() : Window;
}

// In the program's message box: Tab to the button of that caption, Space (none such: Escape).
void AnswerWithKeys(QWidget* M, const QString& Caption, QStringList& Seen) {
    auto* box = dynamic_cast<TMessageBoxForm*>(M);
    if (!box) return;
    Seen << box->LabelText()->text();
    M->activateWindow();
    QTest::qWaitForWindowActive(M);
    for (int i = 0; i < 6; ++i) {
        auto* b = qobject_cast<QPushButton*>(M->focusWidget());
        if (b && b->text() == Caption) {
            QTest::keyClick(b, Qt::Key_Space);
            return;
        }
        QTest::keyClick(M->focusWidget() ? M->focusWidget() : M, Qt::Key_Tab);
    }
    QTest::keyClick(M, Qt::Key_Escape);
}

// A settlement made, filled, checked, printed and sent with key presses only.
TEST_F(KeyboardRoad, ASettlementIsMadeFilledCheckedPrintedAndSentWithTheKeyboardOnly) {
    w = Start();
    Activate();
    // Made: Alt+N, the kind's tab with its letter, Tab into the list, Space ticks the PIT-37, Enter makes it.
    bool made = false;
    QString why;
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        if (!d) {
            why = QStringLiteral("no settlement window");
            M->close();
            return;
        }
        TCreateRozliczenieFrame* f = d->CreateRozliczenieFrame();
        // A desktop gives the keyboard to the window that opens; the offscreen platform is told to.
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d)) {
            why = QStringLiteral("the settlement window is not active");
            d->close();
            return;
        }
        QTest::keyClick(In(d), Qt::Key_I, Qt::AltModifier);
        if (!QTest::qWaitFor([&] { return f->RodzajRozliczenia() == 1 && f->NewFormulTreePodatnik(); },
                             2000)) {
            why = QStringLiteral("Alt+I chose no kind");
            QTest::keyClick(d, Qt::Key_Escape);
            return;
        }
        TOsobaListBoxItemLayout* pit37 =
            EntryRow(f->NewFormulTreePodatnik(), QStringLiteral("P37_"), kogo_podatnika);
        for (int i = 0; i < 20 && d->focusWidget() != pit37->CheckBox(); ++i) {
            QTest::keyClick(In(d), Qt::Key_Tab);
        }
        if (d->focusWidget() != pit37->CheckBox()) {
            why = QStringLiteral("Tab does not reach the PIT-37");
            QTest::keyClick(d, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(pit37->CheckBox(), Qt::Key_Space);
        QTest::keyClick(In(d), Qt::Key_Return);
        made = true;
    });
    Press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return made || !why.isEmpty(); }, 10000));
    ASSERT_TRUE(made) << why.toStdString();
    ASSERT_SOON_LONG(w->ActivePageView() && Settlement(w));
    TWidokStronFormularzy* v = w->ActivePageView();
    ASSERT_TRUE(dynamic_cast<uRozliczenie::TPIT37*>(v->GetFormul()));
    Activate();

    // Into the form from the forms tree: Tab moves the keyboard there, Enter on the form's row into the form.
    QWidget* list = w->FormulTree()->TreeView();
    for (int i = 0; i < 60 && !list->hasFocus() && FocusedBox(v).isEmpty(); ++i)
        Press(Qt::Key_Tab);
    if (list->hasFocus()) Press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FocusedBox(v).isEmpty(); }, 3000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "no focus");

    // Filled: "Idź do pola" to box 52, the amount, Tab.
    ASSERT_TRUE(GoTo(v, QStringLiteral("52")));
    TypeHere(QStringLiteral("60000"));
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("52"))->DataTransferItem()),
              QStringLiteral("60000"));

    // Checked and printed: Ctrl+P checks first and asks; "Nie" goes on to the print window, left with Escape.
    QStringList boxes;
    bool printWindow = false, printClosedByEscape = false;
    QString printTitle;
    OnNextModal([&](QWidget* M) {
        if (dynamic_cast<TMessageBoxForm*>(M)) {
            OnNextModal([&](QWidget* P) {
                printWindow = true;
                printTitle = P->windowTitle();
                P->activateWindow();
                QTest::qWaitForWindowActive(P);
                QTest::keyClick(In(P), Qt::Key_Escape);
                printClosedByEscape = QTest::qWaitFor([P] { return !P->isVisible(); }, 2000);
                if (P->isVisible()) P->close();
            });
            AnswerWithKeys(M, QStringLiteral("Nie"), boxes);
            return;
        }
        printWindow = true;
        printTitle = M->windowTitle();
        M->activateWindow();
        QTest::qWaitForWindowActive(M);
        QTest::keyClick(In(M), Qt::Key_Escape);
        printClosedByEscape = QTest::qWaitFor([M] { return !M->isVisible(); }, 2000);
        if (M->isVisible()) M->close();
    });
    Activate();
    Press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return printWindow; }, 10000)) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes.value(0).startsWith(QStringLiteral("Uwaga: na rozliczeniu wystąpiły błędy.")))
        << boxes.join(u'|').toStdString();
    EXPECT_TRUE(printClosedByEscape) << printTitle.toStdString();
    ASSERT_SOON_LONG(!QApplication::activeModalWidget());

    // Sent: Alt+R, Down to "Wyślij", Enter; the check asks again and "Nie" goes on to the sending.
    QStringList sendBoxes;
    QString sendWindow;
    OnNextModal([&](QWidget* M) {
        if (auto* b = dynamic_cast<TMessageBoxForm*>(M);
            b && b->LabelText()->text().startsWith(QStringLiteral("Uwaga: na rozliczeniu"))) {
            OnNextModal([&](QWidget* S) {
                sendWindow = S->metaObject()->className();
                if (auto* sb = dynamic_cast<TMessageBoxForm*>(S)) sendBoxes << sb->LabelText()->text();
                S->activateWindow();
                QTest::qWaitForWindowActive(S);
                QTest::keyClick(In(S), Qt::Key_Escape);
                if (S->isVisible()) S->close();
            });
            AnswerWithKeys(M, QStringLiteral("Nie"), sendBoxes);
            return;
        }
        sendWindow = M->metaObject()->className();
        M->activateWindow();
        QTest::qWaitForWindowActive(M);
        QTest::keyClick(In(M), Qt::Key_Escape);
        if (M->isVisible()) M->close();
    });
    Activate();
    Press(Qt::Key_R, Qt::AltModifier);
    QMenu* m = OpenMenu();
    ASSERT_TRUE(m);
    ASSERT_TRUE(ChooseInMenu(m, QStringLiteral("miWyslij")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sendWindow.isEmpty(); }, 10000))
        << sendBoxes.join(u'|').toStdString();
    ASSERT_SOON_LONG(!QApplication::activeModalWidget());
    // The errors question, then the sending's next window (it asks for the settlement to be saved first): the
    // round reached it with keys alone.
    EXPECT_TRUE(sendBoxes.value(0).startsWith(QStringLiteral("Uwaga: na rozliczeniu wystąpiły błędy.")))
        << sendBoxes.join(u'|').toStdString();
    EXPECT_FALSE(sendWindow.isEmpty());
}

} // namespace test_keyboard_road
