#pragma once
// Speech bubbles in the accent colour with a pointed tip on one side: the body of the program's hints
// and text popups, and the form description with its brochure button.

#include "ui/controls/uiplatform.h"

#include <QMarginsF>
#include <QPainterPath>
#include <QPoint>
#include <QWidget>

#include <functional>

class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
namespace uTimerInternal {
class TTimer;
}

// The bubble: its shape (tip side, length, width, offset, radii, fill and border) is the platform's
// callout rectangle, drawn by this widget.
class TFlatCallout : public QWidget {
public:
    explicit TFlatCallout(QWidget* Owner = nullptr);
    ~TFlatCallout() override;

    uiplatform::TCalloutRectangle* Shape() const { return FShape; }
    virtual void SetCalloutPosition(uiplatform::TCalloutPosition Value);
    virtual uiplatform::TCalloutPosition GetCalloutPosition() const;
    // Rounded corners: bit 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    enum : uint8_t { crTopLeft = 1, crTopRight = 2, crBottomLeft = 4, crBottomRight = 8, crAll = 15 };
    uint8_t Corners() const { return FCorners; }
    void SetCorners(uint8_t Value);
    QMarginsF Padding() const { return FShape->Padding(); }
    void SetPadding(const QMarginsF& Value) { FShape->SetPadding(Value); }
    // Width and height as the shape has them (fractions kept); the widget takes them rounded.
    double CalloutWidthF() const { return FShape->Width(); }
    double CalloutHeightF() const { return FShape->Height(); }
    void SetSizeF(double Width, double Height);
    QGraphicsDropShadowEffect* ShadowEffect() const { return FShadowEffect; }
    // The outline of the bubble with its tip, in widget coordinates.
    QPainterPath Outline() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    uiplatform::TCalloutRectangle* FShape;
    QGraphicsDropShadowEffect* FShadowEffect;
    uint8_t FCorners = crAll;
};

// A bubble with one line of white text.
class TTextFlatCallout : public TFlatCallout {
public:
    explicit TTextFlatCallout(QWidget* Owner = nullptr);

    QLabel* Caption() const { return FCaption; }
    QMarginsF CaptionMargins() const { return FCaptionMargins; }
    void SetCaptionMargins(const QMarginsF& Value);
    // The caption's size as laid out (fractions kept).
    QSizeF CaptionSize() const { return FCaptionSize; }

    void SetCalloutPosition(uiplatform::TCalloutPosition Value) override;
    virtual void SetText(const QString& Text);
    virtual void UpdateSize();
    virtual void CaptionResize();

protected:
    QMarginsF FCaptionMargins{10, 2, 10, 2};
    QSizeF FCaptionSize;

private:
    QLabel* FCaption;
};

// The description of a form offered for a new settlement, with a brochure button when the year has one.
class TTextFlatCalloutCreateRozliczenieItem : public TTextFlatCallout {
public:
    explicit TTextFlatCalloutCreateRozliczenieItem(QWidget* Owner = nullptr);

    // "caption,symbol,name" as comma text.
    void SetText(const QString& Text) override;
    void UpdateSize() override;
    void CaptionResize() override;

    QWidget* Container() const { return FContainer; }
    QPushButton* MoreButton() const { return FMoreButton; }
    QString FormulSymbol() const { return FFormulSymbol; }
    QString FormulName() const { return FFormulName; }
    // Whether the year module of the owner's window has the brochure (replaceable in tests).
    static std::function<bool(QWidget* Callout, const QString& Symbol)>& BrochureExists();

private:
    void BrochureClick();

    QWidget* FContainer;
    QPushButton* FMoreButton;
    QString FFormulSymbol;
    QString FFormulName;
    QMarginsF FContainerMargins{10, 2, 10, 2};
    double FContainerHeight = 22;
    bool FContainerAtTop = false;
};

// The grip in the bottom right corner of a callout (its owner and parent) by which the user drags it larger
// or smaller; it follows the pointer while the left button is held, also outside the grip. What the callout
// does after a resize is the derived grip's.
class TCalloutSizeGrip : public QWidget {
public:
    static constexpr int GripSize = 15;
    explicit TCalloutSizeGrip(TFlatCallout* Callout);
    // At the bottom right corner, above the tip when the tip is at the bottom.
    void UpdatePosition();
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }
    // One tick of the drag, with the pointer's screen position and whether the left button is down.
    void ResizeStep(const QPoint& MousePos, bool LeftDown);

protected:
    virtual void CalloutResized() = 0;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TFlatCallout* FCallout;
    uTimerInternal::TTimer* FResizeTimer;
    QPoint FMousePos;
    int FStartX = 0, FStartY = 0;
    int FStartMessagesCalloutPanelWidth = 0;
};

// The outline of a callout shape with its tip, in the shape's own coordinates; Corners as TFlatCallout's.
QPainterPath CalloutOutline(const uiplatform::TCalloutRectangle& Shape,
                            uint8_t Corners = TFlatCallout::crAll);

// The text's one-line size in the font: X := round(2 x left + width + size / 3), Y := round(height).
QSizeF CalculateTextSize(const QFont& Font, const QString& Text, bool OverrideBold);
