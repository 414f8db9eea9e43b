#pragma once
// A hint text shown in a callout popup beside its control, and the link-like button that makes an
// organisation's registry number the default one.

#include "ui/controls/ucomponents.h"

#include <QPointer>

#include <functional>
#include <memory>

// What the helper asks of the popup that shows the hint (the popups of the kit provide it).
class ITextHintPopup {
public:
    virtual ~ITextHintPopup() = default;
    // Opens with the popup's own timing (after the pointer rested over the target).
    virtual void Show() = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetIsOpen(bool Value) = 0;
    // The popup calls it once it closed; the helper then releases it.
    std::function<void()> OnClose;
};

struct TTextHintPopupParams {
    QWidget* PlacementTarget = nullptr;
    QString HintClass;
    Qt::Alignment TextAlign = Qt::AlignHCenter;
    QString Text;
    bool IgnoreSelfMouseOver = false;
    uiplatform::TCalloutPosition Position = uiplatform::TCalloutPosition::Bottom;
};
using TTextHintPopupFactory = std::function<std::unique_ptr<ITextHintPopup>(const TTextHintPopupParams&)>;
// The kit's hint popup unless a test puts its own; an empty factory makes no hint.
void SetTextHintPopupFactory(TTextHintPopupFactory Factory);
const TTextHintPopupFactory& TextHintPopupFactory();

// Owned by its target: freed with it.
class TTextHintHelper : public QObject {
public:
    TTextHintHelper(QWidget* PlacementTarget, uiplatform::TCalloutPosition Position, Qt::Alignment TextAlgin,
                    const QString& Text);
    ~TTextHintHelper() override;

    void Show();
    bool IsOpen() const;
    void SetIsOpen(bool Value);
    ITextHintPopup* HintPopup() const { return FHintPopup.get(); }
    QWidget* PlacementTarget() const { return FHintPlacementTarget; }

    uiplatform::TCalloutPosition Position() const { return FPosition; }
    void SetPosition(uiplatform::TCalloutPosition Value) { FPosition = Value; }
    QString Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    QString HintClass() const { return FHintClass; }
    void SetHintClass(const QString& Value) { FHintClass = Value; }
    Qt::Alignment TextAlgin() const { return FTextAlgin; }
    void SetTextAlgin(Qt::Alignment Value) { FTextAlgin = Value; }
    bool IgnoreSelfMouseOver() const { return FIgnoreSelfMouseOver; }
    void SetIgnoreSelfMouseOver(bool Value) { FIgnoreSelfMouseOver = Value; }
    bool DontCloseOnClick() const { return FDontCloseOnClick; }
    void SetDontCloseOnClick(bool Value) { FDontCloseOnClick = Value; }

private:
    bool CreatePopup();

    std::unique_ptr<ITextHintPopup> FHintPopup;
    QWidget* FHintPlacementTarget;
    uiplatform::TCalloutPosition FPosition;
    QString FText;
    QString FHintClass = QStringLiteral("TTextFlatCallout");
    Qt::Alignment FTextAlgin;
    bool FIgnoreSelfMouseOver = false;
    bool FDontCloseOnClick = true;
};

class TDefaultOPPButton : public QWidget {
public:
    explicit TDefaultOPPButton(QWidget* AOwner = nullptr);
    static QString OPPDefaultKRSMessage();

    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool Value);
    TUiNotifyEvent OnClick;
    void Click();
    uComponents::TLabel* DefaultLabel() const { return FDefaultLabel; }
    uComponents::TImage* InfoIcon() const { return FInfoIcon; }
    TTextHintHelper* DefaultKRSHint() const { return FDefaultKRSHint; }
    uTimerInternal::TTimer* TimerClick() const { return FTimerClick; }

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateLook();

    uTimerInternal::TTimer* FTimerClick = nullptr;
    bool FIsDefault = false;
    uComponents::TLabel* FDefaultLabel;
    uComponents::TImage* FInfoIcon;
    TTextHintHelper* FDefaultKRSHint;
};
