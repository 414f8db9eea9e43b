#include "ui/controls/activity_tracker.h"

#include "app/utils/sys_utils.h"
#include "ui/controls/ucomponents.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDateTime>
#include <QWidget>

TApplicationActivityTracker::TApplicationActivityTracker(TApplicationActivityListener* Listener)
    : FListener(Listener) {
    FListener->NotifyStartup(QDateTime::currentDateTime());
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TApplicationActivityTracker::FocusChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TApplicationActivityTracker::Exit);
    // The program's menu items are watched as they are made, so that a command is told before it runs.
    uComponents::TMenuItem::CreateHook() = [this](uComponents::TMenuItem* Item) { Watch(Item); };
    // Commands of windows made before tracking started.
    for (QWidget* w : QApplication::topLevelWidgets())
        WatchCommands(w);
}

TApplicationActivityTracker::~TApplicationActivityTracker() {
    uComponents::TMenuItem::CreateHook() = nullptr;
    qApp->removeEventFilter(this);
    Exit();
}

void TApplicationActivityTracker::Exit() {
    if (FExited) return;
    FExited = true;
    FListener->NotifyExit(QDateTime::currentDateTime());
}

void TApplicationActivityTracker::Watch(QAction* Action) {
    if (Action)
        connect(Action, &QAction::triggered, this, &TApplicationActivityTracker::ActionTriggered,
                Qt::UniqueConnection);
}

void TApplicationActivityTracker::WatchCommands(QWidget* Window) {
    // The program's own menus keep their items as children, never adding them to a widget.
    for (QAction* a : Window->findChildren<QAction*>())
        Watch(a);
    for (QAction* a : Window->actions())
        Watch(a);
}

void TApplicationActivityTracker::ActionTriggered() {
    // The command, and the window it was given in.
    FListener->NotifyEvent(QDateTime::currentDateTime(), sender(), QApplication::activeWindow());
}

void TApplicationActivityTracker::FocusChanged(QWidget* Old, QWidget* Now) {
    Q_UNUSED(Old);
    if (Now) FListener->NotifyControlFocused(QDateTime::currentDateTime(), Now);
}

bool TApplicationActivityTracker::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::WindowActivate:
        // A window passes its activation on to each of its controls; the window itself is the one told.
        if (Watched->isWidgetType() && static_cast<QWidget*>(Watched)->isWindow()) {
            FListener->NotifyWindowActivated(QDateTime::currentDateTime(), Watched);
            WatchCommands(static_cast<QWidget*>(Watched));
        }
        break;
    case QEvent::ActionAdded:
        Watch(static_cast<QActionEvent*>(Event)->action());
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}
