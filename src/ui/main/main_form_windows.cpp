/*
 * Two tables map a class name to a function that shows a window or builds a frame, so a caller
 * needs only the name and not the class behind it. Registration fills or clears an entry, and the
 * show and create calls look it up and run it.
 */
#include "ui/main/main_form_windows.h"

#include <QHash>

namespace main_form_windows {
// Built on first use, so a registration made during static initialisation in another unit finds it
// ready.
QHash<QString, TMainFormWindowFunc>& Windows() {
    static QHash<QString, TMainFormWindowFunc> w;
    return w;
}
QHash<QString, TMainFormFrameFunc>& Frames() {
    static QHash<QString, TMainFormFrameFunc> f;
    return f;
}
} // namespace main_form_windows

void RegisterMainFormWindow(const QString& ClassName, TMainFormWindowFunc Func) {
    // insert() overwrites, so the last function registered for a name wins.
    if (Func)
        main_form_windows::Windows().insert(ClassName, std::move(Func));
    else
        main_form_windows::Windows().remove(ClassName);
}

void RegisterMainFormFrame(const QString& ClassName, TMainFormFrameFunc Func) {
    if (Func)
        main_form_windows::Frames().insert(ClassName, std::move(Func));
    else
        main_form_windows::Frames().remove(ClassName);
}

bool IsMainFormWindowRegistered(const QString& ClassName) {
    return main_form_windows::Windows().contains(ClassName);
}

bool IsMainFormFrameRegistered(const QString& ClassName) {
    return main_form_windows::Frames().contains(ClassName);
}

int ShowMainFormWindow(const QString& ClassName, QWidget* Owner, const QString& Argument) {
    // A copy: the window may register or remove entries while it is open.
    const TMainFormWindowFunc f = main_form_windows::Windows().value(ClassName);
    // An unknown name yields an empty function, hence this test before the call.
    return f ? f(Owner, Argument) : -1;
}

QWidget* CreateMainFormFrame(const QString& ClassName, QWidget* Parent) {
    const TMainFormFrameFunc f = main_form_windows::Frames().value(ClassName);
    return f ? f(Parent) : nullptr;
}
