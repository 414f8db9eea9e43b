#pragma once
// The form view's rectangle: plain by default; by its type a tab with a coloured bar, a strip sharing
// its width among its tabs, a check box with a wrapping caption, or an icon button.

#include "ui/controls/flat_progress.h"

#include <QPointer>
#include <functional>

enum TComponentType { ctDefault = 0, ctTabItem = 1, ctTabControl = 2, ctCheckBox = 3, ctButton = 4 };

// DoChange is true on entry; false vetoes the change.
using TOnBeforeChangeEvent = std::function<void(QObject* Sender, bool NextValue, bool& DoChange)>;

namespace uFormulComponents {

class TRectangle : public TShapeWidget {
public:
    explicit TRectangle(QWidget* AOwner = nullptr);
    ~TRectangle() override;

    TComponentType ComponentType() const { return FComponentType; }
    void SetComponentType(TComponentType Value);
    bool TabItemChecked() const { return FTabItemChecked; }
    void SetTabItemChecked(bool Value);
    QString TabItemText() const;
    void SetTabItemText(const QString& Value);
    TUiNotifyEvent TabItemOnChange;
    int TabItemMaxWidth() const { return FTabItemMaxWidth; }
    void SetTabItemMaxWidth(int Value) { FTabItemMaxWidth = Value; }
    TOnBeforeChangeEvent TabControlOnBeforeChange;
    TUiNotifyEvent TabControlOnChange;
    bool ResizeRightSide() const { return FResizeRightSide; }
    void SetResizeRightSide(bool Value);
    uComponents::TCheckBox* CheckBox() const { return FCheckBox; }
    QString CheckBoxText() const;
    void SetCheckBoxText(const QString& Value);
    bool CheckBoxValue() const;
    void SetCheckBoxValue(bool Value);
    QImage ButtonBitmap() const;
    void SetButtonBitmap(const QImage& Value);
    uComponents::TSpeedButton* Button() const { return FButton; }
    uComponents::TImage* ButtonImage() const { return FButtonImage; }
    uComponents::TLabel* TabItemLabel() const { return FTabItemLabel; }
    TRectangle* TabItemRectangle() const { return FTabItemRectangle; }
    uComponents::TSpeedButton* TabSpeedButton() const { return FTabSpeedButton; }
    uComponents::TLabel* CheckBoxLabel() const { return FCheckBoxLabel; }

    TUiNotifyEvent OnClick, OnMouseEnter, OnMouseLeave;
    // Drops the enter and leave handlers: for an owner about to go, since the pointer's enter reaches a
    // sibling while the owner frees its children.
    void DropMouseEnterLeave();
    virtual void Click();
    void TabControlResize();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildParts(TComponentType Type);
    void CheckBoxCaptionResized();

    TComponentType FComponentType = ctDefault;
    uComponents::TLabel* FTabItemLabel = nullptr;
    TRectangle* FTabItemRectangle = nullptr;
    uComponents::TSpeedButton* FTabSpeedButton = nullptr;
    bool FTabItemChecked = false;
    int FTabItemMaxWidth = 0;
    bool FResizeRightSide = false;
    uComponents::TLabel* FCheckBoxLabel = nullptr;
    uComponents::TCheckBox* FCheckBox = nullptr;
    uComponents::TSpeedButton* FButton = nullptr;
    uComponents::TImage* FButtonImage = nullptr;
    QPointer<QObject> FEnterLeaveFilter; // goes with its button
    uint8_t FBuiltTypes = 0;
};

} // namespace uFormulComponents
