/*
 * Declares the two controls with the same pair of members: an owned entry list and a menu whose
 * rows refer to those entries. Both members stay null until the first AddHelpMenu call, and code
 * tests the list for null to tell a help control from a plain one. Clicks enter through Click in
 * both classes; the label reaches it from its own mouse release, while the button overrides the
 * one of its base.
 */
#pragma once
// The assistant's help label and help button: each holds help entries and runs one when clicked, or lists
// them in a small menu when there are several.

#include "assistant/ui/asystent_help.h"

#include "ui/controls/ucomponents.h"

#include <memory>
#include <vector>

namespace uAsystentControls {

class TAsystentMenu;

class TLabel : public uComponents::TLabel {
public:
    explicit TLabel(QWidget* AOwner = nullptr);
    ~TLabel() override;

    QString AdditionalInfoLink() const { return FAdditionalInfoLink; }
    void SetAdditionalInfoLink(const QString& Value);
    // Takes ownership of the entry, so the caller must pass one made with new and must not delete
    // it. The other overloads build such an entry and end here.
    void AddHelpMenu(THelpController* HelpController);
    void AddHelpMenu(THelpType HelpType, const QString& Caption, const QString& Analytic);
    void AddHelpMenu(THelpType HelpType, const QString& Caption, const QString& ResourceName,
                     const QString& HTMLIndexFileName);
    TAsystentMenu* AsystentMenu() const { return FAsystentMenu; }
    // Null until the first entry is added. The label still owns the list, so the pointer must not
    // be kept beyond the label's life.
    const std::vector<std::unique_ptr<THelpController>>* HelpControllerList() const {
        return FHelpControllerList.get();
    }
    virtual void Click();

protected:
    void DoLinkClick(THTMLLink* Link) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void UpdateLinkLook();

    QString FAdditionalInfoLink;
    TAsystentMenu* FAsystentMenu = nullptr;
    std::unique_ptr<std::vector<std::unique_ptr<THelpController>>> FHelpControllerList;
    // True from a press on a link inside the text until the release that ends it.
    bool FLinkPressed = false;
};

class TSpeedButton : public uComponents::TSpeedButton {
public:
    explicit TSpeedButton(QWidget* AOwner = nullptr);
    ~TSpeedButton() override;

    void Click() override;
    // The button's timers stay as they are.
    void DisableTimers() {}
    void AddHelpMenu(THelpController* HelpController);
    void AddHelpMenu(THelpType HelpType, const QString& Caption, const QString& Analytic);
    // Asks for at least one entry, whereas the label treats the mere existence of its list as
    // enough.
    bool IsHelpButton() const { return FHelpControllerList && !FHelpControllerList->empty(); }
    bool EventInTimer() const { return FEventInTimer; }
    // With true, the starting value, help runs from a timer after the click; with false it runs
    // inside Click itself.
    void SetEventInTimer(bool Value) { FEventInTimer = Value; }
    TAsystentMenu* AsystentMenu() const { return FAsystentMenu; }
    uTimerInternal::TTimer* EventTimer() const { return FEventTimer; }
    uTimerInternal::TTimer* CloseMenuTimer() const { return FCloseMenuTimer; }
    // A topic frame's buttons show where the keyboard is.
    bool ShowFocusBorder() const { return FShowFocusBorder; }
    void SetShowFocusBorder(bool Value);

protected:
    void leaveEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void RunHelp();
    void CloseMenuTimerTick();

    // Set at the start of the destructor and tested by Click and RunHelp.
    bool FDestroyed = false;
    TAsystentMenu* FAsystentMenu = nullptr;
    bool FMenuOpenedByTimer = false;
    std::unique_ptr<std::vector<std::unique_ptr<THelpController>>> FHelpControllerList;
    uTimerInternal::TTimer* FCloseMenuTimer = nullptr;
    uTimerInternal::TTimer* FEventTimer = nullptr;
    bool FEventInTimer = true;
    bool FShowFocusBorder = false;
};

} // namespace uAsystentControls
