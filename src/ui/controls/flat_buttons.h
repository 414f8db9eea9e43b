#pragma once
// The program's flat buttons: a white box with a light grey border, a soft gradient, an optional
// 16-pixel icon and a centred caption, drawn by state; the menu entry variant and the red delete ones.

#include "ui/controls/ucomponents.h"

enum class TFlatButtonLook { None, Normal, Disabled, MouseOver, Pressed, Focused };

class TFlatButton : public uComponents::TSpeedButton {
public:
    explicit TFlatButton(QWidget* AOwner = nullptr);
    ~TFlatButton() override;

    uiplatform::TSidesRectangle* Content() const { return FContent; }
    uiplatform::TSidesRectangle* Background() const { return FBackground; }
    uComponents::TImage* Icon() const { return FIcon; }
    uComponents::TLabel* Caption() const { return FCaption; }
    uComponents::TSpeedButton* SpeedButton() const { return FSpeedButton; }
    void CreateCaption();
    void CreateIcon();
    // The picture goes into the button's icon, left of the caption (none: the icon goes).
    void AssignBitmap(const QImage* Bitmap) override;
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    float AutoSizeMinWidth() const { return FAutoSizeMinWidth; }
    void SetAutoSizeMinWidth(float Value);
    TNotifyEventList& OnClickList();
    // The click handler and then the click list; a button with neither opens its hint.
    void Click() override;
    // The caption's text (the caption is made on first write).
    void SetText(const QString& Value);
    QString Text() const;
    virtual float CalculateWidth();
    void UpdateStyle();
    // The look the last UpdateStyle chose.
    TFlatButtonLook LastLook() const { return FLastLook; }

protected:
    virtual void CreateContent();
    virtual void UpdateAutoSizeWidth();
    virtual float GetAutoSizeExtraWidth() { return 0; }
    virtual void SetNormalStyle();
    virtual void SetDisabledStyle() {}
    virtual void SetMouseOverStyle() { SetFocusedStyle(); }
    virtual void SetPressedStyle() {}
    virtual void SetFocusedStyle() {}
    void UpdateDefaultLook() override;

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    uiplatform::TLayout* FRoot;
    uiplatform::TSidesRectangle* FContent = nullptr;
    uiplatform::TSidesRectangle* FBackground = nullptr;
    uComponents::TImage* FIcon = nullptr;
    uComponents::TLabel* FCaption = nullptr;
    bool FAutoSize = false;
    float FAutoSizeMinWidth = 0;
    std::unique_ptr<TNotifyEventList> FOnClickList;
    uComponents::TSpeedButton* FSpeedButton = nullptr;
    TFlatButtonLook FLastLook = TFlatButtonLook::None;
    bool FInAutoSize = false;
    bool FMouseOver = false;
};

class TFlatButtonDelete : public TFlatButton {
public:
    using TFlatButton::TFlatButton;

protected:
    void SetNormalStyle() override;
    void SetFocusedStyle() override;
};

class TFlatButtonMenu : public TFlatButton {
public:
    explicit TFlatButtonMenu(QWidget* AOwner = nullptr, TFABitmap* FABitmap = nullptr);
    static TFlatButtonMenu* CreateBitmap(QWidget* AOwner, const QImage& Bitmap);
    ~TFlatButtonMenu() override;

    bool IsChecked() const { return FIsChecked; }
    void SetIsChecked(bool Value) { DoSetIsChecked(Value); }
    TUiNotifyEvent OnChecked;
    TNotifyEventList& OnChangeList();

protected:
    virtual void DoSetIsChecked(bool Value);
    void SetNormalStyle() override;
    void SetDisabledStyle() override;
    void SetPressedStyle() override;
    void SetFocusedStyle() override;

private:
    bool FIsChecked = false;
    std::unique_ptr<TNotifyEventList> FOnChangeList;
};

class TFlatButtonMenuDelete : public TFlatButtonMenu {
public:
    // The base's look is set before this class exists: its own icon colour comes once it does.
    explicit TFlatButtonMenuDelete(QWidget* AOwner = nullptr, TFABitmap* FABitmap = nullptr)
        : TFlatButtonMenu(AOwner, FABitmap) {
        UpdateStyle();
    }

protected:
    void SetNormalStyle() override;
    void SetFocusedStyle() override;
};

// The grey clear button of the search box.
class TFlatButtonMenuClear : public TFlatButtonMenu {
public:
    // The base's look is set before this class exists: its own icon colour comes once it does.
    explicit TFlatButtonMenuClear(QWidget* AOwner = nullptr, TFABitmap* FABitmap = nullptr)
        : TFlatButtonMenu(AOwner, FABitmap) {
        UpdateStyle();
    }

protected:
    void SetNormalStyle() override;
    void SetFocusedStyle() override;
};

// The width a flat button needs to show its caption's widest line, its picture and their margins.
int FlatButtonContentWidth(const TFlatButton* Button);
// A flat button placed by a layout: its auto size (caption, picture and margins) becomes its fixed size.
void FitFlatButtonToLayout(TFlatButton* Button, int Height);
