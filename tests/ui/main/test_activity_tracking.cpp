// Activity tracking as the main routine starts it: a run with a window opened from the menu and closed,
// written to the tracking file because an exception was seen.
#include "main_form_fixture.h"

#include "app/utils/sys_utils.h"
#include "base/exception.h"
#include "ui/controls/activity_tracker.h"
#include "ui/controls/ucomponents.h"

#include <QRegularExpression>

namespace test_activity_tracking {

namespace {

struct TTrackedLine {
    QString Kind, Time, Rest;
};

// "Kind: dd-MM-yyyy hh:mm:ss; the rest"; an empty kind for a line of another shape.
TTrackedLine Split(const QString& Line) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(\w+): (\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)(?:; (.*))?$)"));
    const QRegularExpressionMatch m = re.match(Line);
    if (!m.hasMatch()) return {};
    return {m.captured(1), m.captured(2), m.captured(3)};
}

} // namespace

struct ActivityTrackingTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        oldTmp = qgetenv("TMPDIR");
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
    }
    void TearDown() override {
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
        MainFormTest::TearDown();
    }
    QByteArray oldTmp;
};

TEST_F(ActivityTrackingTest, ARunWithTheAboutWindowOpenedAndClosedIsInTheFileInItsOrder) {
    StartCore();
    QString file, focused;
    bool aboutSeen = false;
    {
        TApplicationActivityListener listener;
        {
            TApplicationActivityTracker tracker(&listener);
            uMainForm::TMainForm* w = NewWindow();
            ASSERT_TRUE(w->isActiveWindow());
            WhenModal([&](QWidget* m) {
                aboutSeen = m->objectName() == QStringLiteral("Abaut_Form");
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Tab);
                if (QWidget* f = QApplication::focusWidget()) focused = f->objectName();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m,
                                Qt::Key_Escape);
            });
            uComponents::TMenuItem* about = w->MenuItem(QStringLiteral("miAbout"));
            ASSERT_TRUE(about);
            about->trigger();
            // The desktop gives the main window back its activation once the About window is gone (the
            // offscreen platform leaves that to the program).
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 2000));
            QCoreApplication::processEvents();
        }
        // What the main routine tells the listener of an exception that left the message loop.
        listener.NotifyException(QDateTime::currentDateTime(), ERycoError(QStringLiteral("Błąd testowy")));
        file = listener.GetFileName();
    }
    ASSERT_TRUE(aboutSeen);
    ASSERT_FALSE(focused.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
    std::vector<TTrackedLine> read;
    for (const QString& l : lines) {
        read.push_back(Split(l));
        EXPECT_FALSE(read.back().Kind.isEmpty()) << qPrintable(l);
    }
    ASSERT_GE(read.size(), 2u);

    // The file is named after the start, which is its first line; the exit and the exception end it.
    EXPECT_EQ(read.front().Kind, QStringLiteral("AppStart"));
    const QDateTime start = QDateTime::fromString(read.front().Time, QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    EXPECT_EQ(QFileInfo(file).fileName(), QFileInfo(ProgramFilePath()).fileName() + u'.' +
                                              start.toString(QStringLiteral("yyyy-MM-dd hhmmss")) +
                                              QStringLiteral(".Tracking.txt"));
    EXPECT_EQ(QFileInfo(file).absolutePath(),
              QFileInfo(dir.filePath(QStringLiteral("tmp"))).absoluteFilePath());
    EXPECT_EQ(read[read.size() - 2].Kind, QStringLiteral("AppExit"));
    EXPECT_EQ(read.back().Kind, QStringLiteral("Exception"));
    EXPECT_EQ(read.back().Rest, QStringLiteral("E: ERycoError; Message: Błąd testowy"));

    // In between, in this order (other focus changes may come between them): the main window, the command,
    // the About window and the control Tab moved to, the main window again.
    const QString mainForm = QStringLiteral("Sender: TMainForm, MainForm");
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("WindowActivated"), mainForm},
        {QStringLiteral("Event"), QStringLiteral("Sender: TMenuItem, miAbout; Context: TMainForm, MainForm")},
        {QStringLiteral("WindowActivated"), QStringLiteral("Sender: TAbaut_Form, Abaut_Form")},
        {QStringLiteral("ControlFocused"), QStringLiteral("Sender: QPushButton, ") + focused},
        {QStringLiteral("WindowActivated"), mainForm},
    };
    size_t at = 1;
    for (const auto& [kind, rest] : expected) {
        while (at < read.size() && !(read[at].Kind == kind && read[at].Rest == rest))
            ++at;
        EXPECT_LT(at, read.size()) << "missing in order: " << qPrintable(kind + u' ' + rest) << "\n"
                                   << qPrintable(lines.join(u'\n'));
        ++at;
    }
    // Only windows and controls are named; nothing else comes between the start and the exit.
    for (size_t i = 1; i + 2 < read.size(); ++i)
        EXPECT_TRUE(read[i].Kind == QStringLiteral("WindowActivated") ||
                    read[i].Kind == QStringLiteral("ControlFocused") ||
                    read[i].Kind == QStringLiteral("Event"))
            << qPrintable(lines[qsizetype(i)]);
    f.remove();
}

} // namespace test_activity_tracking
