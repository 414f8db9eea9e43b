#pragma once
// The window that shows one topic frame modally (contributions, tax paid abroad, exempt revenue): its
// scroll box holds the frame; closing it asks about unaccepted changes; Tab moves through the controller.

#include "assistant/ui/asystent_base_frame.h"

#include "ui/controls/base_windows.h"

// A topic frame shown modally: its scroll box holds the frame; closing asks about unaccepted changes.
class TAsystentBaseForm : public TFormInternal, public IAsystentBaseForm {
public:
    TAsystentBaseForm(QWidget* AOwner, TAsystentItem* AsystentItem);
    ~TAsystentBaseForm() override;

    QWidget* FormWidget() override { return this; }
    QWidget* ScrollBox() override;
    void SetOnActivate(std::function<void()> Handler) override { FOnActivateInternal = std::move(Handler); }
    void ShowModal() override { exec(); }

    QWidget* AsystentScrollBox() const { return FAsystentScrollBox; }
    bool LockResize() const { return FLockResize; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TAsystentItem* FAsystentItem;
    std::weak_ptr<int> FAsystentItemAlive;
    QWidget* FAsystentScrollBox;
    bool FFirstRun = true, FLockResize = false, FCloseQueryLock = false;
    std::function<void()> FOnActivateInternal;
};

// Installs the base form and the collection frame as the wrappers' classes.
void RegisterAsystentBaseFrames();
