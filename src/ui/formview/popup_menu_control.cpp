/*
 * Builds a context menu item by item and delays the chosen command until the menu's own event
 * handling is over. SetMenu finds or makes an item and stores its command in FEventList; a click
 * goes to ItemClick, which remembers the item and starts a one-shot timer, and FireEvent then
 * looks up the command and runs it. Popup calls OnPopup first, so the owner can refill the menu
 * before it is shown. Items made by CopyMenuItem bypass the list and trigger the action they were
 * copied from.
 */
#include "ui/formview/popup_menu_control.h"

#include "ui/controls/base_windows.h"

#include <QImage>
#include <QMenu>
#include <QTimer>

using uComponents::TMenuItem;

TPopupMenuControl::TPopupMenuControl(QObject* AOwner)
    : uiplatform::TPopupMenu(AOwner), FEventTimer(new uTimerInternal::TTimer(this)) {
    FEventTimer->setInterval(1);
    FEventTimer->setSingleShot(true);
    QObject::connect(FEventTimer, &QTimer::timeout, this, [this] { FireEvent(); });
}

TPopupMenuControl::~TPopupMenuControl() {
    FEventList.clear();
    FEventTimer->stop();
}

void TPopupMenuControl::Clear() {
    // With the list emptied, a choice still waiting for the timer finds no command and is dropped.
    FEventList.clear();
    for (QAction* a : Menu()->actions()) {
        Menu()->removeAction(a);
        // An item may be the one whose command runs now.
        if (a->parent() == this) a->deleteLater();
    }
}

std::vector<TMenuItem*> TPopupMenuControl::Items() const {
    std::vector<TMenuItem*> r;
    for (QAction* a : Menu()->actions())
        if (auto* i = dynamic_cast<TMenuItem*>(a)) r.push_back(i);
    return r;
}

TMenuItem* TPopupMenuControl::SetMenu(const QString& Text, bool Enabled, bool Checked,
                                      const TUiNotifyEvent& OnClick, TMenuItem* OwnerItem,
                                      const QImage* Bitmap, TShortCut ShortCut) {
    TMenuItem* item = nullptr;
    const bool separator = Text == QLatin1String("-");
    // Separators share the caption "-", so a search would find the first one again instead of
    // adding another.
    if (!separator)
        for (TMenuItem* i : OwnerItem ? OwnerItem->Items() : Items())
            if (i->Text().compare(Text, Qt::CaseInsensitive) == 0) {
                item = i;
                break;
            }
    if (!item) {
        item = new TMenuItem(this);
        // A separator keeps no caption: a style would draw it as a section's title.
        if (!separator) item->SetText(Text);
        item->setSeparator(separator);
        if (OwnerItem)
            OwnerItem->AddItem(item);
        else
            Menu()->addAction(item);
        // Connected only when the item is made, so one that is found again still reports each
        // click once.
        QObject::connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
    }
    item->SetEnabled(Enabled);
    // An item once checkable stays so: set first with Checked and later without, it keeps its
    // check box and is shown unticked.
    item->setCheckable(Checked || item->isCheckable());
    item->SetIsChecked(Checked);
    item->SetShortCut(ShortCut);
    // A shortcut shown in a context menu is a hint: the main window's menu gives the keys.
    item->setShortcutContext(Qt::WidgetShortcut);
    // Without a bitmap an item found again keeps the one it has.
    if (Bitmap) item->SetBitmap(Bitmap->copy());
    // FireEvent takes the first record of an item, so the order of this list matters.
    if (OnClick) FEventList.push_back(TEventRecord::Create(item, OnClick));
    return item;
}

void TPopupMenuControl::CopyMenuItem(TPopupMenuControl* Menu, QAction* Item) {
    if (!Menu || !Item || !Item->isVisible()) return;
    // The target menu is the parent, which lets its Clear delete the copy.
    auto* copy = new TMenuItem(Menu);
    if (Item->isSeparator()) {
        copy->setSeparator(true);
        Menu->Menu()->addAction(copy);
        return;
    }
    auto* source = dynamic_cast<TMenuItem*>(Item);
    copy->SetText(source ? source->Text() : Item->text());
    copy->setCheckable(Item->isCheckable());
    copy->SetIsChecked(Item->isChecked());
    copy->SetEnabled(Item->isEnabled());
    if (source && !source->Bitmap().isNull()) copy->SetBitmap(source->Bitmap().copy());
    // The key is shown only: the window's own item keeps it, and two live holders of one key make Qt
    // refuse it as ambiguous.
    if (!Item->shortcut().isEmpty())
        copy->SetOverrideShortcutText(Item->shortcut().toString(QKeySequence::NativeText));
    // The copied item's own command, once the menu has closed.
    QPointer<QAction> target(Item);
    QObject::connect(copy, &QAction::triggered, Menu, [target] {
        // The pointer is guarded because the original item may be destroyed before the tick.
        QTimer::singleShot(1, target, [target] {
            if (target) target->trigger();
        });
    });
    Menu->Menu()->addAction(copy);
}

void TPopupMenuControl::Popup(double X, double Y) {
    if (OnPopup) OnPopup(this);
    uiplatform::TPopupMenu::Popup(X, Y);
}

// The latest click replaces one still waiting for the timer.
void TPopupMenuControl::ItemClick(QAction* Sender) {
    FEventTimer->stop();
    FActiveItem = Sender;
    FEventTimer->start();
}

void TPopupMenuControl::FireEvent() {
    FEventTimer->stop();
    QAction* active = FActiveItem;
    // The guarded pointer is null when nothing was chosen yet or the item has been deleted since.
    if (!active) return;
    for (const TEventRecord& r : FEventList)
        if (r.pObject == active) {
            // The command is copied because it may call Clear, which destroys the record it came
            // from. For the same reason the loop is left right after the call.
            const TUiNotifyEvent command = r.NotifyEvent;
            try {
                command(active);
            } catch (...) {
                // An exception is reported here and does not travel on into Qt's event loop.
                ReportToolFailure(parent(), "Polecenie menu pola:");
            }
            return;
        }
}
