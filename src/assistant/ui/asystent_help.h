#pragma once
// Small companions of the assistant's bound controls: a help entry (what one help link or button shows)
// and the context menu of the edits.

#include "ui/formview/popup_menu_control.h"

#include <QPointer>

namespace uAsystentControls {

enum THelpType { htPlikiPomocy, htPodstawaPrawna, htResourceHTML, htResourceHTML2, htText };

// One help entry; the owner is the control that runs it, lying on a main window.
class THelpController {
public:
    THelpController(QObject* AOwner, THelpType HelpType);
    THelpType HelpType() const { return FHelpType; }
    QObject* Owner() const { return FOwner; }
    void Event(QObject* Sender);

    QString Caption;
    QString Analytic;
    QString Text;
    QString HTMLIndex;

private:
    QPointer<QObject> FOwner;
    THelpType FHelpType;
};

// The form view's context menu that stays shut while disabled and tells its owner before it opens.
class TPopupMenuControl : public ::TPopupMenuControl {
public:
    explicit TPopupMenuControl(QObject* AOwner = nullptr) : ::TPopupMenuControl(AOwner) {}
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    TUiNotifyEvent OnBeforePopup;
    void Popup(double X, double Y) override;

private:
    bool FEnabled = true;
};

} // namespace uAsystentControls
