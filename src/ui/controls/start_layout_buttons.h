#pragma once
// Large flat buttons of the new-settlement screen and its row of painted tabs, of which exactly one is
// selected; a tab shows small icons and a caption that may wrap to two lines.

#include "ui/controls/ucomponents.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class TFABitmap;
class TStartLayoutButton;
class TStartLayoutTabControl;

using TStartLayoutButtonList = std::vector<TStartLayoutButton*>;

// The background of a start-layout button: the part that takes the pointer and the click.
class TStartLayoutBackground : public QWidget {
public:
    explicit TStartLayoutBackground(QWidget* AOwner);
    TAlphaColor Fill() const { return FFill; }
    void SetFill(TAlphaColor Value);
    std::function<void()> OnClick, OnMouseEnter, OnMouseLeave, OnMouseMove;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TAlphaColor FFill = 0x00FFFFFF;
};

class TStartLayoutButton : public QWidget, public IKeyShortcut {
public:
    TStartLayoutButton(QWidget* AOwner, TStartLayoutButtonList* StartLayoutButtonList);
    ~TStartLayoutButton() override;

    TStartLayoutBackground* Background() const { return FBackground; }
    uComponents::TLabel* Label() const { return FLabel; }
    TUiNotifyEvent OnClick;
    TShortCut Shortcut() const { return FShortcut; }
    void SetShortcut(TShortCut Value);
    TShortCut GetShortcut() const override { return FShortcut; }
    // Shortcuts of the button's action; when one equals the button's, the action takes the key.
    std::vector<TShortCut> ActionShortCuts;
    bool IsMouseOverInternal() const { return FIsMouseOverInternal; }

    // The window's key handling before the controls had the key, and after it.
    void DialogKey(int& Key, Qt::KeyboardModifiers Shift);
    void AfterDialogKey(int& Key, Qt::KeyboardModifiers Shift);

    virtual void SetMouseOverLook();
    virtual void SetNormalLook();
    virtual void BackgroundMouseEnter();
    virtual void BackgroundMouseLeave();
    virtual void BackgroundMouseMove();
    virtual void BackgroundClick();
    virtual void SetShortCutButtonsVisible(bool) {}

protected:
    virtual void CreateContent();
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void WatchWindowKeys();

    TStartLayoutButtonList* FStartLayoutButtonList;
    TStartLayoutBackground* FBackground = nullptr;
    uComponents::TLabel* FLabel = nullptr;
    bool FIsMouseOverInternal = false;
    TShortCut FShortcut = 0;
    QPointer<QWidget> FWatchedWindow;
};

class TStartLayoutTabButton : public TStartLayoutButton {
public:
    using TStartLayoutTabButtonOnSelect = std::function<void(TStartLayoutTabButton* Sender, bool& CanSelect)>;

    explicit TStartLayoutTabButton(TStartLayoutTabControl* StartLayoutTabControl);
    ~TStartLayoutTabButton() override;

    TStartLayoutTabControl* StartLayoutTabControl() const { return FStartLayoutTabControl; }
    void AddFaBitmap(TFABitmap* Icon);
    const std::vector<QImage>& BitmapToDrowList() const { return FBitmapToDrowList; }
    bool TabItemChecked() const { return FIsSelected; }
    void SetTabItemChecked(bool Value);
    TStartLayoutTabButtonOnSelect TabItemOnChange;
    int TabItemMaxWidth() const { return FTabItemMaxWidth; }
    void SetTabItemMaxWidth(int Value) { FTabItemMaxWidth = Value; }
    QString Text() const { return FText; }
    void SetText(const QString& Value);
    bool Bold() const { return FBold; }
    void SetBold(bool Value) { FBold = Value, update(); }
    // The font size the last paint used (the caption shrinks to 11 when it wraps).
    qreal PaintedFontSize() const { return FPaintedFontSize; }

    void SetMouseOverLook() override {}
    void SetNormalLook() override {}
    void BackgroundMouseEnter() override;
    void BackgroundMouseLeave() override;
    void BackgroundClick() override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void UpdateBitmaps(bool Repaint);

    TStartLayoutTabControl* FStartLayoutTabControl;
    std::vector<TFABitmap*> FFaBitmapList;
    std::vector<QImage> FBitmapToDrowList;
    bool FIsSelected = false;
    int FTabItemMaxWidth = 0;
    QString FText;
    bool FBold = false;
    qreal FPaintedFontSize = 0;
};

class TStartLayoutTabControl : public QWidget {
public:
    explicit TStartLayoutTabControl(QWidget* AOwner = nullptr);
    ~TStartLayoutTabControl() override;

    TStartLayoutTabButton* AddTabButton(const QString& Text);
    const std::vector<TStartLayoutTabButton*>& StartLayoutTabButtonList() const {
        return FStartLayoutTabButtonList;
    }
    TNotifyEventList& OnSelectChange() { return FOnSelectChange; }
    // The selected tab, or none.
    TStartLayoutTabButton* Selected() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TStartLayoutTabButton;
    void UpdateWidths();

    std::vector<TStartLayoutTabButton*> FStartLayoutTabButtonList;
    TNotifyEventList FOnSelectChange;
};
