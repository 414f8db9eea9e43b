// The program used without the mouse: the menus open with F10 and Alt with their letter, a new settlement
// is made in its list with Tab, Space and Enter, the keyboard goes from the forms tree into the form, "Idź do
// pola" jumps to a box, Tab follows the boxes in their order, and the settlement is checked and printed with
// Ctrl+P, and sent from the menu to the tests' gateway with every window of the sending answered by keys, up
// to the receipt attached.
#include "kind_commands_fixture.h"

#include "closing_table_fixture.h"

#include "calc/framework/dictionary_module.h"
#include "settlement/value_text.h"
#include "ui/controls/list_box_internal.h"
#include "ui/controls/message_box.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/strona_formularza.h"
#include "ui/main/edeklaracje_wizard_form.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

namespace test_keyboard_road {

// A wait on the list and the focus ends as soon as they are there; its limit only matters on a machine busy
// with other builds, where a window's first paint can take seconds.
constexpr int kLoadedWait = 15000;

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

// Answers every window of a sending with keys, as each comes up: the save question with Enter, the save
// window with the file's name and Enter, the e-filing window's pages with Enter (the amount typed first), the
// receipt's notice with Enter. A window the keys do not move on is noted and closed.
struct TKeyboardAnswers {
    QStringList Seen;
    QString Stuck;
    QString FileName;
    QTimer Timer;
    QPointer<QWidget> Last;
    int LastState = -1, Tries = 0;
    bool Done = false;
    explicit TKeyboardAnswers(const QString& Name) : FileName(Name) {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
        Timer.start();
    }
    bool Finished() const { return Done || !Stuck.isEmpty(); }
    static QString FirstLine(TListBoxInternal* L) {
        return L->Items().empty() ? QString() : L->Items().front()->Text();
    }
    static QWidget* Focused(QWidget* M) { return M->focusWidget() ? M->focusWidget() : M; }
    // True while the window waits in the state already answered (keys that did not move it on are noted
    // after ten seconds); a new one is brought to the keyboard first.
    bool Answered(QWidget* M, int State) {
        if (M == Last && State == LastState) {
            if (++Tries == 1000) Stuck = QStringLiteral("no way on from ") + Seen.value(Seen.size() - 1);
            return true;
        }
        Last = M, LastState = State, Tries = 0;
        M->activateWindow();
        if (QTest::qWaitForWindowActive(M)) return false;
        Stuck = QStringLiteral("not active: ") + QString::fromLatin1(M->metaObject()->className());
        return true;
    }
    void Tick() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || !Stuck.isEmpty()) return;
        using W = TEDeklaracjeWizardForm;
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
            if (Answered(m, 0)) return;
            const QString text = box->LabelText()->text();
            Seen << QStringLiteral("box: ") + text;
            if (text.startsWith(QStringLiteral("Dołączono UPO"))) Done = true;
            QTest::keyClick(Focused(m), Qt::Key_Return);
            return;
        }
        if (auto* d = qobject_cast<QFileDialog*>(m)) {
            if (Answered(m, 0)) return;
            Seen << QStringLiteral("file: ") + d->objectName();
            QTest::keyClick(Focused(m), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Focused(m), FileName);
            QTest::keyClick(Focused(m), Qt::Key_Return);
            return;
        }
        auto* w = dynamic_cast<W*>(m);
        if (!w) {
            if (Answered(m, 0)) return;
            Stuck = QStringLiteral("unexpected window: ") + QString::fromLatin1(m->metaObject()->className());
            return;
        }
        if (!w->IsWaiting() || Answered(m, w->WaitCount())) return;
        switch (w->Page()) {
        case W::pgPlan:
            Seen << QStringLiteral("plan: ") + FirstLine(w->PlanList());
            QTest::keyClick(Focused(m), Qt::Key_Return);
            break;
        case W::pgKwota:
            Seen << QStringLiteral("kwota: ") + w->PersonLabel()->text();
            QTest::keyClicks(Focused(m), QStringLiteral("12 345,67"));
            QTest::keyClick(Focused(m), Qt::Key_Return);
            break;
        case W::pgResult:
            Seen << QStringLiteral("result: ") + FirstLine(w->ResultList());
            QTest::keyClick(Focused(m), Qt::Key_Return);
            break;
        case W::pgProgress:
            break;
        }
    }
};

struct KeyboardRoad : KindCommands {
    TMainForm* w = nullptr;
    std::unique_ptr<closing_table_fixture::TTestGateway> Gateway;
    std::function<int(const QString&, const QString&, int)> Shell;
    void SetUp() override {
        KindCommands::SetUp();
        // E-filing to the tests' gateway with the program's own definitions; the notices as the program shows
        // them.
        RejestrujEFiling();
        ForgetEFormZubLibKwoty();
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath(QStringLiteral("none.ini")));
        TEDeklaracjeWizardForm::RegisterWindow();
        Gateway = std::make_unique<closing_table_fixture::TTestGateway>(dir.path());
        Gateway->ReceiptAfterPolls = 1;
        // The receipt comes at the second request: the gateway's 300 ms for the wait would end it first on a
        // loaded machine (the wait ends as soon as the receipt is there).
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             eformzublib::cEFormSettingsKey, QStringLiteral("PollTimeoutMs"),
                                             QStringLiteral("20000"));
        Shell = platform::ShellServices().MessageBox;
        platform::ShellServices().MessageBox = ShowAppMessageBoxForm;
    }
    void TearDown() override {
        platform::ShellServices().MessageBox = Shell;
        Gateway.reset();
        SetEFormZubLibWizard(nullptr);
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        KindCommands::TearDown();
    }
    QString File() const { return dir.filePath(QStringLiteral("zeznanie.Ryco2022Kvo")); }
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
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return open != nullptr;
            },
            2000));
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
    // "Idź do pola": Ctrl+F, the number typed into the open list, Enter; the box reached is Lands (an option
    // of a box is reached by the box's number), else the one of that number.
    // Ctrl+F: the list of box numbers open and taking the keys (nullptr when it does not come).
    QAbstractItemView* OpenBoxList() {
        Press(Qt::Key_F, Qt::ControlModifier);
        QAbstractItemView* list = w->ComboFieldNumber()->view();
        const bool open = QTest::qWaitFor(
            [&] {
                return list->isVisible() && QGuiApplication::focusWindow() == list->window()->windowHandle();
            },
            kLoadedWait);
        return open ? list : nullptr;
    }
    bool GoTo(TWidokStronFormularzy* V, const QString& Box, const QString& Lands = {}) {
        QAbstractItemView* list = OpenBoxList();
        if (!list) return false;
        // The number typed, then Down until the list shows it chosen, as a person checks before Enter.
        QTest::keyClicks(list, Box);
        for (int i = 0; i < 200 && list->currentIndex().data().toString() != Box; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !list->isVisible(); }, kLoadedWait)) return false;
        // The offscreen platform gives the window nothing back when the list closes; a desktop does.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, kLoadedWait)) return false;
        return QTest::qWaitFor([&] { return FocusedBox(V) == (Lands.isEmpty() ? Box : Lands); }, kLoadedWait);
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

// Alt with a menu's letter opens that menu wherever the keyboard is: in a box of every kind (the box keeps
// its value), on the forms tree, on the tabs.
TEST_F(KeyboardRoad, AltAndAMenusLetterOpensTheMenuFromABoxTheTreeAndTheTabs) {
    w = Start();
    Open(w, rrPodatnika);
    Activate();
    ASSERT_SOON_LONG(w->ActivePageView());
    TWidokStronFormularzy* v = w->ActivePageView();
    const auto opens = [&](const char* Where) {
        Press(Qt::Key_P, Qt::AltModifier);
        QMenu* open = OpenMenu();
        EXPECT_EQ(open, w->MenuItem(QStringLiteral("miPomoc"))->menu()) << Where;
        Press(Qt::Key_Escape);
        if (QApplication::activePopupWidget()) Press(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000)) << Where;
    };
    // The identifier (text), the tax office (a list), the date of birth, the purpose (a check box), an
    // amount.
    for (const char* box : {"1", "9", "14", "6_1", "52"}) {
        const QString symbol = QLatin1String(box);
        TFormulControl* c = nullptr;
        for (TStronaFormularza* p : v->Formularze().front()->StronyFormularza())
            for (TFormulControl* b : p->ControlList())
                if (!c && EditorOf(b) && b->GetUserSymbol() == symbol) c = b;
        ASSERT_TRUE(c) << box;
        Activate();
        c->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FocusedBox(v) == symbol; }, 2000)) << box;
        // Halfway through typing, as a person reaches for the menu: what was typed stays, the letter is not
        // typed.
        const bool edit = c->ControlInterface()->GetControlType() == ctFormulEdit;
        const QString before = GetItemValueText(c->DataTransferItem());
        if (edit) Press(Qt::Key_4);
        opens(box);
        const QString shown = c->ControlInterface()->GetText();
        if (edit)
            EXPECT_TRUE(shown.startsWith(u'4')) << box << ": " << shown.toStdString();
        else
            EXPECT_EQ(GetItemValueText(c->DataTransferItem()), before) << box;
        EXPECT_FALSE(shown.contains(u'p', Qt::CaseInsensitive)) << box;
    }
    Activate();
    w->FormulTree()->TreeView()->setFocus();
    opens("tree");
    Activate();
    w->FormulTabControl()->setFocus();
    opens("tabs");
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

// "Idź do pola" read as a person types it: each number typed into the list the moment it opens and Enter,
// one jump after the other at once; the list takes the number typed since it opened, never one joined with
// the number of the jump before (1 then 9 is box 9, not 19), and a longer number is reached through its
// shorter beginnings (1, 12, 121).
TEST_F(KeyboardRoad, ANumberTypedIntoTheBoxListAtOnceAfterTheLastJumpIsThatBox) {
    w = Start();
    Open(w, rrPodatnika);
    Activate();
    ASSERT_SOON_LONG(w->ActivePageView());
    TWidokStronFormularzy* v = w->ActivePageView();
    QStringList reached;
    for (const char* box : {"1", "9", "12", "121", "1", "19", "9"}) {
        Activate();
        QAbstractItemView* list = OpenBoxList();
        ASSERT_TRUE(list) << box;
        QTest::keyClicks(list, QLatin1String(box));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, kLoadedWait)) << box;
        Activate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return FocusedBox(v) == QLatin1String(box); }, 2000)) << box;
        reached << FocusedBox(v);
    }
    EXPECT_EQ(reached.join(u' '), QStringLiteral("1 9 12 121 1 19 9"));
}

// The pages drawn anew (a zoom with Ctrl+'+') hide their boxes until each background comes, and the box
// that had the keyboard gets it back then. A box chosen before that, with "Idź do pola" or by Ctrl+Tab in
// the next form, keeps the keyboard: what is typed next lands there, not in the box left.
TEST_F(KeyboardRoad, WhatIsTypedWhileThePagesAreDrawnAgainLandsInTheBoxChosen) {
    w = Start();
    Open(w, rrPodatnika);
    TPITFormul* pit37 = Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>();
    ASSERT_TRUE(pit37 && AddForm(w, PIT11_29));
    w->FormulTreeUpdate();
    Activate();
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit37));
    TWidokStronFormularzy* v = w->ActivePageView();
    ASSERT_TRUE(v && v->GetFormul() == pit37);
    int handed = 0;
    const auto drawn = [&handed](TWidokStronFormularzy* V) {
        for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
            if (p->Bitmap().isNull()) return false;
        return handed > 0 && !V->RenderThread();
    };
    v->OnPageRendered = [&handed](TStronaFormularza*) { ++handed; };
    ASSERT_SOON_LONG(drawn(v));

    // Within the form: Ctrl+'+' in box 1, then at once, before the drawing begins, Ctrl+F, 12, Enter.
    ASSERT_TRUE(GoTo(v, QStringLiteral("1")));
    handed = 0;
    Press(Qt::Key_Plus, Qt::ControlModifier);
    QAbstractItemView* list = w->ComboFieldNumber()->view();
    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(list->isVisible());
    QTest::keyClicks(list, QStringLiteral("12"));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_SOON_LONG(drawn(v));
    Activate();
    EXPECT_EQ(FocusedBox(v), QStringLiteral("12"));
    TypeHere(QStringLiteral("Kowalski"));
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("12"))->DataTransferItem()),
              QStringLiteral("Kowalski"));
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("1"))->DataTransferItem()), QString());

    // Into the PIT-11: Ctrl+'+' in box 56, then at once a click on the PIT-11's tab. The box left in the
    // form no longer shown does not take the keyboard; box 30 clicked takes what is typed.
    ASSERT_TRUE(GoTo(v, QStringLiteral("56")));
    Press(Qt::Key_Plus, Qt::ControlModifier);
    TFormulTabControlHeader* tabs = w->FormulTabControl()->MainHeader();
    TFormulTabControlItem* tab = nullptr;
    for (int i = 0; i < tabs->Count(); ++i)
        if (!tabs->GetItem(i)->IsFormulExists(pit37)) tab = tabs->GetItem(i);
    ASSERT_TRUE(tab);
    QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, tab->height() / 2));
    TWidokStronFormularzy* pit11 = w->ActivePageView();
    ASSERT_TRUE(pit11 && dynamic_cast<uRozliczenie::TPIT11*>(pit11->GetFormul()));
    v->OnPageRendered = nullptr;
    handed = 0;
    pit11->OnPageRendered = [&handed](TStronaFormularza*) { ++handed; };
    ASSERT_SOON_LONG(drawn(pit11));
    pit11->OnPageRendered = nullptr;
    Activate();
    EXPECT_EQ(FocusedBox(v), QString());
    QWidget* box30 = EditorOf(ControlOf(pit11, QStringLiteral("30")));
    ASSERT_TRUE(box30 && box30->isVisible());
    QTest::mouseClick(box30, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FocusedBox(pit11).startsWith(QStringLiteral("30")); }, 2000));
    TypeHere(QStringLiteral("3000"));
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("56"))->DataTransferItem()), QString());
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
    EXPECT_TRUE(QTest::qWaitForWindowActive(M));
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

// The tax office typed in part, its list opened with F2: the list shows the offices the typed part names;
// Enter takes the one chosen. Then the keyboard goes on where the person sends it: "Idź do pola" opens
// from the office's box, and what is typed next lands in the box chosen there, not in the office's box.
TEST_F(KeyboardRoad, ThePartOfAnOfficeTypedNarrowsItsListAndTheKeysGoOnToTheNextBoxChosen) {
    // Without a window manager the closing list gives the activation to no window of the program: here to a
    // stand-in for the desktop.
    QWidget desktop;
    desktop.setGeometry(1500, 900, 50, 50);
    desktop.show();
    w = Start();
    Open(w, rrPodatnika);
    Activate();
    ASSERT_SOON_LONG(w->ActivePageView());
    TWidokStronFormularzy* v = w->ActivePageView();
    TDMUrzadSkarbowe& offices = TFormulTooltipListForm::DictionaryModule()->UrzedySkarbowe();
    ASSERT_GT(offices.Count(), 10);
    // A part of one office's name that some others do not have.
    const QString name = offices.GetItem(offices.Count() / 2)->Nazwa;
    const QString part = name.section(u' ', -1).left(5);
    ASSERT_EQ(part.size(), 5) << name.toStdString();
    ASSERT_TRUE(GoTo(v, QStringLiteral("9")));
    QTest::keyClicks(QApplication::focusWidget(), part.toLower());
    QStringList listed;
    QString chosen;
    OnNextModal([&](QWidget* M) {
        TFormulTooltipListForm* f = TFormulTooltipListForm::Current();
        if (!f) {
            M->close();
            return;
        }
        QObject::connect(M, &QObject::destroyed, &desktop, [&desktop] { desktop.activateWindow(); });
        for (QTreeWidgetItemIterator it(f->List()); *it; ++it)
            if (!(*it)->parent() && !(*it)->isHidden()) listed << (*it)->text(0);
        M->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(M));
        QTest::keyClick(In(M), Qt::Key_Down);
        chosen = f->List()->currentItem() ? f->List()->currentItem()->text(0) : QString();
        QTest::keyClick(In(M), Qt::Key_Return);
    });
    Press(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty() && !QApplication::activeModalWidget(); },
                                kLoadedWait));
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_LT(listed.size(), offices.Count());
    const QStringList others = QStringList(listed).filter(
        QRegularExpression(QStringLiteral("^((?!%1).)*$").arg(QRegularExpression::escape(part)),
                           QRegularExpression::CaseInsensitiveOption));
    EXPECT_TRUE(others.isEmpty()) << others.size() << " of " << listed.size() << " without "
                                  << part.toStdString();
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("9"))->DataTransferItem()), chosen);
    // Nothing gives the window back its activation here (no window manager, as on the offscreen platform):
    // the program does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FocusedBox(v) == QLatin1String("9"); }, kLoadedWait));
    ASSERT_TRUE(GoTo(v, QStringLiteral("12")));
    TypeHere(QStringLiteral("Kowalski"));
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("12"))->DataTransferItem()),
              QStringLiteral("Kowalski"));
    EXPECT_EQ(GetItemValueText(ControlOf(v, QStringLiteral("9"))->DataTransferItem()), chosen);
}

// A settlement made, filled, checked, printed and sent, its receipt fetched, with key presses only.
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
                EXPECT_TRUE(QTest::qWaitForWindowActive(P));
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
        EXPECT_TRUE(QTest::qWaitForWindowActive(M));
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

    // The rest of what a return needs: each box reached with "Idź do pola", typed, left with Tab; the purpose
    // and the way of settling ticked with Space.
    const std::pair<const char*, const char*> typed[] = {{"1", "5260250274"},
                                                         {"9", "0271"},
                                                         {"12", "Kowalski"},
                                                         {"13", "Jan"},
                                                         {"14", "14-05-1944"},
                                                         {"15", "Polska"},
                                                         {"16", "MAZOWIECKIE"},
                                                         {"17", "M. ST. WARSZAWA"},
                                                         {"18", "M. ST. WARSZAWA"},
                                                         {"20", "1"},
                                                         {"22", "Warszawa"},
                                                         {"23", "00-001"},
                                                         {"56", "5000"}};
    Activate();
    for (const auto& [box, text] : typed) {
        ASSERT_TRUE(GoTo(v, QLatin1String(box))) << box;
        TypeHere(QString::fromUtf8(text));
    }
    for (const auto& [box, option] : {std::pair{"6", "6_1"}, std::pair{"10", "10_1"}}) {
        ASSERT_TRUE(GoTo(v, QLatin1String(box), QLatin1String(option))) << box;
        Press(Qt::Key_Space);
    }
    const std::pair<const char*, const char*> expected[] = {
        {"1", "5260250274"}, {"12", "Kowalski"}, {"14", "14-05-1944"}, {"22", "Warszawa"}};
    for (const auto& [box, text] : expected)
        EXPECT_EQ(GetItemValueText(ControlOf(v, QLatin1String(box))->DataTransferItem()), QLatin1String(text))
            << box;

    // Sent: Alt+R, Down to "Wyślij", Enter; then every window of the sending answered with keys only: Enter
    // saves (the file's name typed in the save window), sends the plan, takes the typed amount, closes the
    // result and the notice of the receipt.
    TPITFormul* sent = v->GetFormul();
    TKeyboardAnswers answers(File());
    Activate();
    Press(Qt::Key_R, Qt::AltModifier);
    QMenu* m = OpenMenu();
    ASSERT_TRUE(m);
    ASSERT_TRUE(ChooseInMenu(m, QStringLiteral("miWyslij")));
    const bool finished =
        QTest::qWaitFor([&] { return answers.Finished() && !QApplication::activeModalWidget(); }, 30000);
    const QString seen = answers.Seen.join(u'|');
    ASSERT_TRUE(finished) << answers.Stuck.toStdString() << " " << seen.toStdString();
    EXPECT_TRUE(answers.Stuck.isEmpty()) << answers.Stuck.toStdString() << " " << seen.toStdString();
    EXPECT_EQ(Gateway->Sent.size(), 1) << seen.toStdString();
    EXPECT_TRUE(QFileInfo::exists(File())) << seen.toStdString();
    // In their order: the save question, the save window, the plan, the amount, the notice, the result.
    qsizetype at = 0;
    for (const char* step : {"Czy zapisać?", "file: ", "plan: ", "kwota: ", "Dołączono UPO", "result: "}) {
        at = seen.indexOf(QString::fromUtf8(step), at);
        EXPECT_GE(at, 0) << step << " in " << seen.toStdString();
        if (at < 0) break;
    }
    // The receipt kept with the return and attached to the forms.
    EXPECT_FALSE(sent->GeteDekNrRef().isEmpty());
    EXPECT_FALSE(sent->UPOData().isEmpty());
    TFormulCollection* upo = TZakonczenieTable::UPOCollectionOf(sent);
    ASSERT_TRUE(upo);
    EXPECT_EQ(upo->Count(), 1);
}

} // namespace test_keyboard_road
