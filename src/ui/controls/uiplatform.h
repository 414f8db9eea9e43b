#pragma once
// The small shape kit the program's controls are built from: controls laid out by their align values,
// margins and padding; shapes with fill and stroke brushes; named child shapes as style objects.

#include <QColor>
#include <QMarginsF>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QTextLayout;

namespace uiplatform {

using TAlphaColor = uint32_t;

enum class TBrushKind { None, Solid, Gradient };
enum class TGradientStyle { Linear, Radial };

struct TGradientPoint {
    TAlphaColor Color = 0;
    float Offset = 0;
};

struct TGradient {
    std::vector<TGradientPoint> Points;
    TGradientStyle Style = TGradientStyle::Linear;
    QPointF StartPosition{0, 0};
    QPointF StopPosition{0, 1};
};

class TBrush : public QObject {
public:
    explicit TBrush(QObject* Parent = nullptr, TAlphaColor Color = 0xFFFFFFFF)
        : QObject(Parent), FKind(TBrushKind::Solid), FColor(Color) {}
    TBrushKind Kind() const { return FKind; }
    void SetKind(TBrushKind Value) { FKind = Value; }
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor Value) { FColor = Value; }
    TGradient& Gradient() { return FGradient; }
    const TGradient& Gradient() const { return FGradient; }

private:
    TBrushKind FKind;
    TAlphaColor FColor;
    TGradient FGradient;
};

class TStrokeBrush : public TBrush {
public:
    explicit TStrokeBrush(QObject* Parent = nullptr, TAlphaColor Color = 0xFF000000)
        : TBrush(Parent, Color) {}
    float Thickness() const { return FThickness; }
    void SetThickness(float Value) { FThickness = Value; }

private:
    float FThickness = 1;
};

enum class TAlignLayout { None, Top, Bottom, Left, Right, Client, Contents, Center };

// Owner and parent are one: the QObject parent. Children that are controls are laid out by Realign.
class TControl : public QObject {
public:
    explicit TControl(QObject* Parent = nullptr);

    TControl* ParentControl() const { return dynamic_cast<TControl*>(parent()); }
    void SetParentControl(QObject* Value);

    TAlignLayout Align() const { return FAlign; }
    void SetAlign(TAlignLayout Value);
    QMarginsF Margins() const { return FMargins; }
    void SetMargins(const QMarginsF& Value);
    QMarginsF Padding() const { return FPadding; }
    void SetPadding(const QMarginsF& Value);

    QRectF BoundsRect() const { return FBounds; }
    // In the parent's coordinates.
    void SetBounds(const QRectF& Value);
    QPointF Position() const { return FBounds.topLeft(); }
    void SetPosition(const QPointF& Value) { SetBounds(QRectF(Value, FBounds.size())); }
    double Width() const { return FBounds.width(); }
    double Height() const { return FBounds.height(); }
    void SetSize(double W, double H) { SetBounds(QRectF(FBounds.topLeft(), QSizeF(W, H))); }

    float Opacity() const { return FOpacity; }
    void SetOpacity(float Value) { FOpacity = qBound(0.0f, Value, 1.0f); }
    float AbsoluteOpacity() const;
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool Value) { FHitTest = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    QPointF LocalToAbsolute(const QPointF& P) const;
    // The deepest visible control with hit test under the point (in this control's coordinates).
    TControl* ObjectAtPoint(const QPointF& P);
    // The point (in this control's coordinates) lies on the control's own shape.
    virtual bool PointInObject(const QPointF& P) const;

    // Style objects are named child shapes ("background", "content1"); no cloning.
    QObject* FindStyleResource(const QString& Name) const;
    // Lays out the child controls by their align values.
    virtual void Realign();
    // Asks for the control to be drawn again; the widget that shows the shapes hooks this.
    virtual void Repaint() {}
    std::vector<TControl*> Controls() const;

protected:
    virtual void Resized() {}

private:
    TAlignLayout FAlign = TAlignLayout::None;
    QMarginsF FMargins;
    QMarginsF FPadding;
    QRectF FBounds;
    float FOpacity = 1;
    bool FHitTest = true;
    bool FVisible = true;
    bool FRealigning = false;
};

class TLayout : public TControl {
public:
    explicit TLayout(QObject* Parent = nullptr) : TControl(Parent) { SetHitTest(false); }
};

class TShape : public TControl {
public:
    explicit TShape(QObject* Parent = nullptr);
    TBrush* Fill() const { return FFill; }
    TStrokeBrush* Stroke() const { return FStroke; }

private:
    TBrush* FFill;
    TStrokeBrush* FStroke;
};

class TRectangle : public TShape {
public:
    using TShape::TShape;
    float XRadius() const { return FXRadius; }
    float YRadius() const { return FYRadius; }
    void SetRadius(float X, float Y) { FXRadius = X, FYRadius = Y; }

private:
    float FXRadius = 0;
    float FYRadius = 0;
};

// A shape drawn along an outline whose points are stretched to the shape's size (the bounds of the points
// fill its rectangle); a closed outline is filled, an open one only stroked.
class TPath : public TShape {
public:
    using TShape::TShape;
    const QPolygonF& Data() const { return FData; }
    void SetData(const QPolygonF& Value) { FData = Value; }
    // The outline stretched over the rectangle.
    QPainterPath PathIn(const QRectF& Rect) const;
    // Inside the stretched outline.
    bool PointInObject(const QPointF& P) const override;

private:
    QPolygonF FData;
};

enum class TCalloutPosition { Top, Left, Bottom, Right };

class TCalloutRectangle : public TRectangle {
public:
    using TRectangle::TRectangle;
    TCalloutPosition CalloutPosition() const { return FPosition; }
    void SetCalloutPosition(TCalloutPosition Value) { FPosition = Value; }
    float CalloutWidth() const { return FWidth; }
    void SetCalloutWidth(float Value) { FWidth = Value; }
    float CalloutLength() const { return FLength; }
    void SetCalloutLength(float Value) { FLength = Value; }
    float CalloutOffset() const { return FOffset; }
    void SetCalloutOffset(float Value) { FOffset = Value; }

private:
    TCalloutPosition FPosition = TCalloutPosition::Top;
    float FWidth = 23;
    float FLength = 11;
    float FOffset = 0;
};

// A control that presents text: the colour manager gives it its font colour.
class ITextPresenter {
public:
    virtual ~ITextPresenter() = default;
    virtual TAlphaColor FontColor() const = 0;
    virtual void SetFontColor(TAlphaColor Value) = 0;
};

class TText : public TControl, public ITextPresenter {
public:
    explicit TText(QObject* Parent = nullptr);
    ~TText() override;
    QString Text() const { return FText; }
    void SetText(const QString& Value);
    TAlphaColor FontColor() const override { return FFontColor; }
    void SetFontColor(TAlphaColor Value) override { FFontColor = Value; }
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    // The text with its font (pixel size FontSize) and its character formats (an underlined letter).
    QTextLayout& Layout();

private:
    std::unique_ptr<QTextLayout> FLayout;
    QString FText;
    TAlphaColor FFontColor = 0xFF000000;
    float FFontSize = 12;
};

} // namespace uiplatform
