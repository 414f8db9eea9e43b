#pragma once
// A context menu rebuilt item by item before it opens (items found again by their caption), whose chosen
// command runs from the message loop once the menu has closed.

#include "ui/controls/popups.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/tooltip_popup.h"

#include <QPointer>

#include <vector>

class QImage;

class TPopupMenuControl : public uiplatform::TPopupMenu {
public:
    explicit TPopupMenuControl(QObject* AOwner = nullptr);
    ~TPopupMenuControl() override;

    void Clear();
    // The item of that caption (case aside) under OwnerItem, or at the top level, made when there is none;
    // "-" always makes a separator. An assigned OnClick is appended to the event list.
    uComponents::TMenuItem* SetMenu(const QString& Text, bool Enabled, bool Checked,
                                    const TUiNotifyEvent& OnClick,
                                    uComponents::TMenuItem* OwnerItem = nullptr,
                                    const QImage* Bitmap = nullptr, TShortCut ShortCut = 0);
    // A copy of a visible item appended to Menu: text, click, check mark, enabled state and bitmap.
    static void CopyMenuItem(TPopupMenuControl* Menu, QAction* Item);
    // Top-level items in their order.
    std::vector<uComponents::TMenuItem*> Items() const;
    // Runs before the menu opens (the owner rebuilds it).
    TUiNotifyEvent OnPopup;
    void Popup(double X, double Y) override;
    // The command of the item chosen last (the event timer's tick).
    void FireEvent();
    uTimerInternal::TTimer* EventTimer() const { return FEventTimer; }
    int EventCount() const { return int(FEventList.size()); }

private:
    void ItemClick(QAction* Sender);

    std::vector<TEventRecord> FEventList;
    uTimerInternal::TTimer* FEventTimer;
    QPointer<QAction> FActiveItem;
};
