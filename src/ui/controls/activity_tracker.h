#pragma once
// The application's analytics: what happens in the user interface reaches the activity listener as it
// happens (the start, the exit, activated windows, focused controls and the commands of menus).

#include <QObject>

class QAction;
class QWidget;
class TApplicationActivityListener;

class TApplicationActivityTracker : public QObject {
public:
    // Watches the application from now on; the listener hears the start at once.
    explicit TApplicationActivityTracker(TApplicationActivityListener* Listener);
    // The listener hears the exit, unless the application already quit its loop.
    ~TApplicationActivityTracker() override;
    TApplicationActivityTracker(const TApplicationActivityTracker&) = delete;
    TApplicationActivityTracker& operator=(const TApplicationActivityTracker&) = delete;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Watch(QAction* Action);
    void WatchCommands(QWidget* Window);
    void ActionTriggered();
    void FocusChanged(QWidget* Old, QWidget* Now);
    void Exit();

    TApplicationActivityListener* FListener;
    bool FExited = false;
};
