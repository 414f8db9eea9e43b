#pragma once
// What the widget controls of the kit share: shapes of the shape kit painted on a widget, children laid
// out by align values and margins, text measuring and the user's font size factor.

#include "ui/controls/uiplatform.h"

#include <QMarginsF>
#include <QPointF>
#include <QWidget>

class QFont;
class QPainter;

namespace uiplatform {

enum TSide : uint8_t { sdTop = 1, sdLeft = 2, sdBottom = 4, sdRight = 8, sdAll = 15 };
using TSides = uint8_t;

// A rectangle whose border is drawn on the chosen sides only.
class TSidesRectangle : public TRectangle {
public:
    using TRectangle::TRectangle;
    TSides Sides() const { return FSides; }
    void SetSides(TSides Value) { FSides = Value; }

private:
    TSides FSides = sdAll;
};

// Paints the shape and its child shapes (laid out by their bounds) with their opacity; hidden ones are
// skipped. Origin is where the shape's parent coordinates start on the painter.
void PaintShapeTree(QPainter& Painter, const TControl* Shape, QPointF Origin = {});

// Where a child widget goes in its parent; most-left and most-right are placed before every other edge.
enum class TWidgetAlign { None, Top, Bottom, Left, Right, MostLeft, MostRight, Client, Contents, Center };
void SetWidgetAlign(QWidget* Widget, TWidgetAlign Align, const QMarginsF& Margins = {});
TWidgetAlign WidgetAlign(const QWidget* Widget);
QMarginsF WidgetMargins(const QWidget* Widget);
void SetWidgetMargins(QWidget* Widget, const QMarginsF& Margins);
// Lays out the aligned visible child widgets of Parent inside its rectangle less Padding.
void AlignChildWidgets(QWidget* Parent, const QMarginsF& Padding = {});

} // namespace uiplatform

// The text on one line without wrap in Font (the application's when none), bold when asked:
// x = round(2 * left + width + font size / 3), y = round(height).
QPointF CalculateTextSize(const QFont* Font, const QString& Text, bool OverrideBold = false);
// The user's font size factor (1 for normal), measured on first use; tests and the settings may set it
// (0: measure again on the next use).
double UserFontSize();
void SetUserFontSize(double Value);
bool UserFontSizeIsNormal();
