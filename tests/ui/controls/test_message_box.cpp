/*
 * Drives the message box with keys and clicks and checks its answers, layout and focus. The modal
 * tests first queue an action through WhenBox and then call a function that blocks until the box
 * closes, so the answer arrives as that function's return value. The layout tests build the form
 * directly and call ApplySize before measuring it. The last test enters through the application's
 * own message function, which is why it installs the shell handlers first and clears the shared
 * services at its end.
 */
#include "kit/window_kit.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_handlers.h"
#include "ui_test_app.h"

#include "app/utils/utils.h"
#include "platform/shell_services.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace test_message_box {

// Runs Action on the modal box once it is up.
void WhenBox(std::function<void(TMessageBoxForm*)> Action) {
    // Call this before the blocking Show, since nothing after Show runs while the box is up. The
    // cast gives null for a modal window of another class, so an Action that uses its argument
    // relies on the message box being what opens.
    WhenModal([Action](QWidget* W) { Action(dynamic_cast<TMessageBoxForm*>(W)); });
}

void Key(TMessageBoxForm* Box, Qt::Key K) {
    KeyToFocus(Box, K);
}

TMessageBoxButton B(const char16_t* Text, bool Focused = false, bool Enabled = true) {
    return TMessageBoxButton::Create(QString::fromUtf16(Text), false, Focused, Enabled);
}

TEST(MessageBox, KeysCloseTheBoxAsTheirRulesSay) {
    EnsureTestApp();
    struct TCase {
        const char* Name;
        TMessageBoxButtonArray Buttons;
        bool EscEnabled;
        Qt::Key Key;
        bool Closes;
        QString Result;
    };
    // An empty Result means the box closed without giving a caption. The lone "Zamknij" closes on
    // Enter but returns nothing even though it is focused, while with two buttons Enter returns
    // the focused "Nie".
    const std::vector<TCase> cases = {
        {"no buttons, Enter", {}, true, Qt::Key_Return, true, {}},
        {"no buttons, Escape", {}, true, Qt::Key_Escape, true, {}},
        {"one button, Enter gives nothing", {B(u"Zamknij", true)}, true, Qt::Key_Return, true, {}},
        {"two buttons, Enter presses the focused",
         {B(u"Tak"), B(u"Nie", true)},
         true,
         Qt::Key_Return,
         true,
         "Nie"},
        {"Escape switched off", {B(u"Tak", true), B(u"Nie")}, false, Qt::Key_Escape, false, {}},
    };
    for (const TCase& c : cases) {
        bool stillOpen = false;
        WhenBox([&](TMessageBoxForm* Box) {
            Key(Box, c.Key);
            // Read before the reject below, so it tells whether the key alone closed the box. In
            // the Escape case it did not, and without the reject Show would keep blocking.
            stillOpen = Box->isVisible();
            if (stillOpen) Box->reject(); // what the window system's close does
        });
        const QString r = TMessageBoxForm::Show(nullptr, QStringLiteral("T"), QStringLiteral("Tekst"),
                                                nullptr, c.Buttons, -1, -1, c.EscEnabled);
        EXPECT_EQ(stillOpen, !c.Closes) << c.Name;
        EXPECT_EQ(r, c.Result) << c.Name;
    }
}

TEST(MessageBox, ButtonsKeepTheirOrderFocusAndArrowWalk) {
    EnsureTestApp();
    TMessageBoxForm box(nullptr, QStringLiteral("T"), QStringLiteral("Tekst"), nullptr,
                        {B(u"Tak", true), B(u"Nie", true), B(u"Anuluj", false, false)});
    box.ApplySize(-1, -1, true);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    const auto& b = box.Buttons(); // right to left
    // The array order is stored reversed: index 2 is "Tak", 1 is "Nie" and 0 is the disabled
    // "Anuluj". The x comparisons below confirm that a higher index lies further left.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[2]->text(), QStringLiteral("Tak"));
    EXPECT_LT(b[2]->x(), b[1]->x());
    EXPECT_LT(b[1]->x(), b[0]->x());
    // QRect::right() is x + width - 1, so the extra 1 makes this the true gap of 10 between the
    // last button and the edge.
    EXPECT_EQ(box.width() - b[0]->geometry().right() - 1, 10);
    EXPECT_GE(b[0]->width(), 80);
    EXPECT_FALSE(b[0]->isEnabled());
    // Of two focused buttons the first of the array keeps the focus.
    EXPECT_TRUE(b[2]->hasFocus());
    Key(&box, Qt::Key_Left); // already leftmost
    EXPECT_TRUE(b[2]->hasFocus());
    Key(&box, Qt::Key_Right);
    EXPECT_TRUE(b[1]->hasFocus());
    // A click returns the caption even where Enter would not.
    QTest::mouseClick(b[1], Qt::LeftButton);
    EXPECT_EQ(box.Result(), QStringLiteral("Nie"));
}

TEST(MessageBox, OneLineTextIsCentredBesideTheImage) {
    EnsureTestApp();
    TMessageBoxForm box(nullptr, QStringLiteral("T"), QStringLiteral("Zapisano."), nullptr, {B(u"OK", true)});
    box.ApplySize(-1, -1, true);
    // With -1 for both sizes and a short text the form keeps its design size; the second form
    // shows that explicit sizes are taken as given.
    EXPECT_EQ(box.width(), TMessageBoxForm::DesignWidth);
    EXPECT_EQ(box.height(), TMessageBoxForm::DesignHeight);
    EXPECT_TRUE(box.LabelText()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(box.LabelText()->alignment() & Qt::AlignVCenter);
    // The label starts after the left margin of 10, the image and a gap of 5, although this box
    // was given no image of its own.
    EXPECT_EQ(box.LabelText()->x(), 10 + TMessageBoxForm::ImageWidth + 5);
    TMessageBoxForm fixed(nullptr, QStringLiteral("T"), QStringLiteral("Zapisano."), nullptr,
                          {B(u"OK", true)});
    fixed.ApplySize(500, 150, true);
    EXPECT_EQ(fixed.width(), 500);
    EXPECT_EQ(fixed.height(), 150);
}

TEST(MessageBox, DataBaseErrorBoxAnswersByItsButtons) {
    EnsureTestApp();
    QStringList captions;
    int width = 0;
    WhenBox([&](TMessageBoxForm* Box) {
        // Buttons() runs right to left, so the reverse walk collects the captions in reading
        // order.
        for (auto it = Box->Buttons().rbegin(); it != Box->Buttons().rend(); ++it)
            captions.append((*it)->text());
        Key(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(TMessageBoxForm::ShowDataBaseError(nullptr, QStringLiteral("T"),
                                                 QStringLiteral("Brak połączenia."), false, false),
              sdber_Close);
    EXPECT_EQ(captions, QStringList{QStringLiteral("Zamknij")});

    // The actions append to the shared list, so the first box's "Zamknij" has to go before the
    // second run.
    captions.clear();
    WhenBox([&](TMessageBoxForm* Box) {
        width = Box->width();
        for (auto it = Box->Buttons().rbegin(); it != Box->Buttons().rend(); ++it)
            captions.append((*it)->text());
        // The leftmost button has the focus.
        EXPECT_TRUE(Box->Buttons().back()->hasFocus());
        // From the focused leftmost button one step right reaches "Spróbuj ponownie", and Space
        // presses it, hence sdber_TryAgain.
        Key(Box, Qt::Key_Right);
        Key(Box, Qt::Key_Space);
    });
    EXPECT_EQ(TMessageBoxForm::ShowDataBaseError(nullptr, QStringLiteral("T"),
                                                 QStringLiteral("Brak połączenia."), true, true),
              sdber_TryAgain);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Przejdź do ustawień"),
                                     QStringLiteral("Spróbuj ponownie"), QStringLiteral("Zamknij")}));
    EXPECT_EQ(width, 400);
}

TEST(MessageBox, CoreMessageBoxesShowAsTheProgramsBox) {
    EnsureTestApp();
    struct TCase {
        int Flags;
        QStringList Buttons;
        int Focused;
        int Closed;
    };
    // Closed is the result given when the box is dismissed without a button. For 0x24, with only
    // "Tak" and "Nie", it is 0, and the loop below expects Escape to be off exactly in that case.
    // Adding 0x100 or 0x200 moves the focus to index 1 or 2.
    const std::vector<TCase> cases = {
        {0x40, {"OK"}, 0, 1},
        {0x21 | 0x100, {"OK", "Anuluj"}, 1, 2},
        {0x24, {"Tak", "Nie"}, 0, 0},
        {0x23 | 0x200, {"Tak", "Nie", "Anuluj"}, 2, 2},
        {0x15, {"Ponów próbę", "Anuluj"}, 0, 2},
    };
    for (const TCase& c : cases) {
        const TAppMessageBoxSpec s = AppMessageBoxSpec(c.Flags);
        EXPECT_EQ(s.Buttons, c.Buttons) << c.Flags;
        EXPECT_EQ(s.Focused, c.Focused) << c.Flags;
        EXPECT_EQ(s.ClosedResult, c.Closed) << c.Flags;
        EXPECT_EQ(s.EscEnabled, c.Closed != 0) << c.Flags;
    }
    // Has to come before ShowAppMessageBox, which reaches the form through the installed handlers.
    InstallControlKitHandlers();
    QString title, text;
    WhenBox([&](TMessageBoxForm* Box) {
        title = Box->windowTitle();
        text = Box->LabelText()->text();
        Key(Box, Qt::Key_Right); // Tak -> Nie
        Key(Box, Qt::Key_Space);
    });
    // The caller gets a numeric code and not the caption: "Nie" was pressed, so 7 comes back.
    EXPECT_EQ(ShowAppMessageBox(QStringLiteral("Usunąć formularz?"), QStringLiteral("Ryco"), 0x24),
              7); // IDNO
    EXPECT_EQ(title, QStringLiteral("Ryco"));
    EXPECT_EQ(text, QStringLiteral("Usunąć formularz?"));
    // The busy cursor and the clipboard are real now.
    PushBusyCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // One pop undoes the one push and leaves no override cursor behind for later tests.
    PopBusyCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(SetClipboardText(QStringLiteral("PIT-37")));
    EXPECT_EQ(GetClipboardText(), QStringLiteral("PIT-37"));
    // The services are shared by the whole process; resetting them keeps the installed handlers
    // from leaking into other tests.
    platform::ShellServices() = {};
}

} // namespace test_message_box
