#pragma once
// The small parts the main window is built from: the owner of its assistant tab, its tab control and
// tab, the menu items of the form tabs and pages, the page shortcut button and a box-number entry.

#include "ui/controls/ucomponents.h"

#include <QPointer>
#include <QString>
#include <QTabWidget>

class TPITFormul;
class TStronaFormularza;
class TWidokStronFormularzy;

namespace uMainForm {
class TMainForm;
}

// The window's assistant tab: this edition gives the window none, so with Enabled false the tab header
// stays hidden and nothing is built.
class TAsystentControls {
public:
    TAsystentControls(uMainForm::TMainForm* MainForm, bool Enabled);
    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    bool Enabled() const { return FEnabled; }

private:
    uMainForm::TMainForm* FMainForm;
    bool FEnabled;
};

// A tab control that keeps TabsRightMargin free at the right of its tab headers.
class TTabControl : public QTabWidget {
public:
    explicit TTabControl(QWidget* AOwner = nullptr);
    int TabsRightMargin() const { return FTabsRightMargin; }
    void SetTabsRightMargin(int Value);
    // The width the headers see: reduced by the margin while they are realigned.
    int Width() const { return FRealignTabs ? width() - FTabsRightMargin : width(); }
    void RealignTabs();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    int FTabsRightMargin = 0;
    bool FRealignTabs = false;
};

// One tab: the form instance it shows and its page view (none at creation).
class TPITTabItem : public QWidget {
public:
    explicit TPITTabItem(QWidget* AOwner = nullptr) : QWidget(AOwner) {}
    TPITFormul* PITFormul = nullptr;
    QPointer<TWidokStronFormularzy> WidokStronFormularzy;
};

// An item of "Zakładki": shows its tab, or activates its page view, on the forms page.
class TTabMenuItem : public uComponents::TMenuItem {
public:
    TTabMenuItem(QObject* AOwner, uMainForm::TMainForm* MainForm);
    uMainForm::TMainForm* MainForm = nullptr;
    QPointer<TTabControl> TabControl;
    QPointer<TPITTabItem> PITTabItem;
    QPointer<TWidokStronFormularzy> WidokStronFormularzy;
    void DoClick();
};

// The page button of the pages list: caption, eight blanks and its shortcut.
class TShortCutButton : public uComponents::TSpeedButton {
public:
    // ShortCutKey null: a button without a shortcut.
    TShortCutButton(QWidget* AOwner, Qt::KeyboardModifiers ShortCutShiftState, QChar ShortCutKey,
                    TStronaFormularza* StronaFormularza);
    TStronaFormularza* StronaFormularza() const { return FStronaFormularza; }
    QChar ShortCutKey() const { return FShortCutKey; }
    Qt::KeyboardModifiers ShortCutShiftState() const { return FShortCutShiftState; }
    // "Ctrl+", "Alt+", "Shift+" in this order before the key; empty without a key.
    QString ShortCutText() const;
    // The caption alone.
    QString Text() const;
    void SetText(const QString& Caption);
    // Whether a key press with these modifiers is this button's shortcut.
    bool Matches(int Key, Qt::KeyboardModifiers Shift) const;

private:
    TStronaFormularza* FStronaFormularza;
    QChar FShortCutKey;
    Qt::KeyboardModifiers FShortCutShiftState;
};

// An item of "Strony": a click clicks its button.
class TPagesMenuItem : public uComponents::TMenuItem {
public:
    TPagesMenuItem(QObject* AOwner, TShortCutButton* ShortCutButton);
    QPointer<TShortCutButton> ShortCutButton;
};

// A box-number entry: the box's analytic path and the page view that shows it.
struct TFielsListItem {
    QString Analytic;
    QPointer<TWidokStronFormularzy> WidokStronFormularzy;
};
