/*
 * Paints trees of shape controls with QPainter, arranges child widgets by alignment, and measures
 * text and the display's font scale. PaintShapeTree draws a shape and then recurses into its
 * children, turning brushes into Qt ones on the way. Alignment and margins are kept as dynamic
 * properties on the widgets, and nothing moves until AlignChildWidgets reads them. The font scale
 * is measured on first use and cached in two globals that SetUserFontSize can set or reset.
 */
#include "ui/controls/kit_shapes.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QVariant>

#include <cmath>

namespace uiplatform {

namespace {

QColor ToQColor(TAlphaColor C) {
    return QColor::fromRgba(C);
}

QBrush ToQBrush(const TBrush* Brush, const QRectF& R) {
    if (!Brush || Brush->Kind() == TBrushKind::None) return Qt::NoBrush;
    if (Brush->Kind() == TBrushKind::Solid) return QBrush(ToQColor(Brush->Color()));
    const TGradient& g = Brush->Gradient();
    // Gradient positions are fractions of the rectangle: (0, 0) to (0, 1) runs from its top edge
    // to its bottom edge whatever its size.
    auto at = [&](QPointF p) { return QPointF(R.left() + p.x() * R.width(), R.top() + p.y() * R.height()); };
    QGradient q;
    if (g.Style == TGradientStyle::Radial) {
        QRadialGradient r(R.center(), std::max(R.width(), R.height()) / 2);
        q = r;
    } else {
        q = QLinearGradient(at(g.StartPosition), at(g.StopPosition));
    }
    // Offsets are clamped because Qt ignores colour stops outside 0 to 1.
    for (const auto& p : g.Points)
        q.setColorAt(qBound(0.0, double(p.Offset), 1.0), ToQColor(p.Color));
    return QBrush(q);
}

} // namespace

void PaintShapeTree(QPainter& Painter, const TControl* Shape, QPointF Origin) {
    if (!Shape || !Shape->Visible()) return;
    const QRectF r(Origin + Shape->Position(), Shape->BoundsRect().size());
    Painter.save();
    // Opacity multiplies down the tree: a child at 0.5 inside a parent at 0.5 is painted at 0.25.
    // The restore at the end brings the old value back for the siblings.
    Painter.setOpacity(Painter.opacity() * Shape->Opacity());
    if (auto* path = dynamic_cast<const TPath*>(Shape)) {
        const QPainterPath outline = path->PathIn(r);
        Painter.setRenderHint(QPainter::Antialiasing);
        // An open path is stroked but not filled.
        if (path->Data().isClosed()) Painter.fillPath(outline, ToQBrush(path->Fill(), r));
        const TStrokeBrush* st = path->Stroke();
        // Zero thickness must be skipped, since Qt draws a pen of width 0 as a one-pixel line.
        if (st && st->Kind() != TBrushKind::None && st->Thickness() > 0)
            Painter.strokePath(outline, QPen(ToQBrush(st, r), st->Thickness()));
    } else if (auto* s = dynamic_cast<const TShape*>(Shape)) {
        const auto* rect = dynamic_cast<const TRectangle*>(Shape);
        const auto* sides = dynamic_cast<const TSidesRectangle*>(Shape);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(ToQBrush(s->Fill(), r));
        const double rx = rect ? rect->XRadius() : 0, ry = rect ? rect->YRadius() : 0;
        if (rx > 0 || ry > 0)
            Painter.drawRoundedRect(r, rx, ry);
        else
            Painter.drawRect(r);
        const TStrokeBrush* st = s->Stroke();
        if (st && st->Kind() != TBrushKind::None && st->Thickness() > 0) {
            QPen pen(ToQBrush(st, r), st->Thickness());
            // Qt's default bevel join would cut off the corners of the frame.
            pen.setJoinStyle(Qt::MiterJoin);
            Painter.setPen(pen);
            Painter.setBrush(Qt::NoBrush);
            // A pen is centred on its line, so the frame moves in by half its thickness to stay
            // within the bounds: 2 thick on a 100 by 25 shape gives a 98 by 23 rectangle.
            const double h = st->Thickness() / 2;
            const QRectF b = r.adjusted(h, h, -h, -h);
            const TSides sd = sides ? sides->Sides() : TSides(sdAll);
            // A TSidesRectangle is drawn side by side even when all four are set, so corner radii
            // do not affect its frame.
            if (sd == sdAll && !sides) {
                if (rx > 0 || ry > 0)
                    Painter.drawRoundedRect(b, rx, ry);
                else
                    Painter.drawRect(b);
            } else {
                if (sd & sdTop) Painter.drawLine(b.topLeft(), b.topRight());
                if (sd & sdBottom) Painter.drawLine(b.bottomLeft(), b.bottomRight());
                if (sd & sdLeft) Painter.drawLine(b.topLeft(), b.bottomLeft());
                if (sd & sdRight) Painter.drawLine(b.topRight(), b.bottomRight());
            }
        }
    }
    // Children are painted after their parent, hence on top of it, with positions counted from its
    // top left corner.
    for (const TControl* c : Shape->Controls())
        PaintShapeTree(Painter, c, r.topLeft());
    Painter.restore();
}

void SetWidgetAlign(QWidget* Widget, TWidgetAlign Align, const QMarginsF& Margins) {
    Widget->setProperty("ryAlign", int(Align));
    SetWidgetMargins(Widget, Margins);
}

TWidgetAlign WidgetAlign(const QWidget* Widget) {
    const QVariant v = Widget->property("ryAlign");
    // A widget never given an alignment reads as None, and AlignChildWidgets leaves it alone.
    return v.isValid() ? TWidgetAlign(v.toInt()) : TWidgetAlign::None;
}

QMarginsF WidgetMargins(const QWidget* Widget) {
    const QVariant v = Widget->property("ryMargins");
    return v.isValid() ? v.value<QMarginsF>() : QMarginsF();
}

void SetWidgetMargins(QWidget* Widget, const QMarginsF& Margins) {
    Widget->setProperty("ryMargins", QVariant::fromValue(Margins));
    if (QWidget* p = Widget->parentWidget()) p->updateGeometry();
}

// Each edge widget cuts its strip off the remaining area, so order matters. In a 200 by 100 parent
// without padding, a MostLeft child 30 wide gets the full height, a Top child 20 high then gets
// (30, 0, 170, 20), and a Client child is left with (30, 20, 170, 80).
void AlignChildWidgets(QWidget* Parent, const QMarginsF& Padding) {
    QRectF area = QRectF(QPointF(0, 0), QSizeF(Parent->size())).marginsRemoved(Padding);
    std::vector<QWidget*> kids;
    // The test is isHidden and not isVisible, so children are also arranged before the parent
    // itself is shown.
    for (QObject* o : Parent->children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w && !w->isWindow() && !w->isHidden() && WidgetAlign(w) != TWidgetAlign::None)
            kids.push_back(w);
    auto place = [](QWidget* w, const QRectF& r) {
        w->setGeometry(r.marginsRemoved(WidgetMargins(w)).toAlignedRect());
    };
    auto edge = [&](QWidget* w) {
        const QMarginsF m = WidgetMargins(w);
        // Margins count towards the strip and place takes them off again: a height of 20 with
        // margins of 5 above and below uses up 30.
        const double h = w->height() + m.top() + m.bottom(), wd = w->width() + m.left() + m.right();
        switch (WidgetAlign(w)) {
        case TWidgetAlign::Top:
            place(w, QRectF(area.left(), area.top(), area.width(), h));
            area.setTop(area.top() + h);
            break;
        case TWidgetAlign::Bottom:
            place(w, QRectF(area.left(), area.bottom() - h, area.width(), h));
            area.setBottom(area.bottom() - h);
            break;
        case TWidgetAlign::Left:
        case TWidgetAlign::MostLeft:
            place(w, QRectF(area.left(), area.top(), wd, area.height()));
            area.setLeft(area.left() + wd);
            break;
        case TWidgetAlign::Right:
        case TWidgetAlign::MostRight:
            place(w, QRectF(area.right() - wd, area.top(), wd, area.height()));
            area.setRight(area.right() - wd);
            break;
        default:
            break;
        }
    };
    // The outermost sides go first so that they span the full height; Top and Bottom share what is
    // left between them.
    for (QWidget* w : kids)
        if (WidgetAlign(w) == TWidgetAlign::MostLeft || WidgetAlign(w) == TWidgetAlign::MostRight) edge(w);
    for (QWidget* w : kids)
        if (WidgetAlign(w) != TWidgetAlign::MostLeft && WidgetAlign(w) != TWidgetAlign::MostRight) edge(w);
    // These fill or centre in the area left over, so they have to wait for all the edges. Contents
    // ignores both that area and the padding and covers the whole parent.
    for (QWidget* w : kids) {
        switch (WidgetAlign(w)) {
        case TWidgetAlign::Client:
            place(w, area);
            break;
        case TWidgetAlign::Contents:
            place(w, QRectF(QPointF(0, 0), QSizeF(Parent->size())));
            break;
        case TWidgetAlign::Center:
            w->move(QPointF(area.left() + (area.width() - w->width()) / 2,
                            area.top() + (area.height() - w->height()) / 2)
                        .toPoint());
            break;
        default:
            break;
        }
    }
}

} // namespace uiplatform

QPointF CalculateTextSize(const QFont* Font, const QString& Text, bool OverrideBold) {
    QFont f = Font ? *Font : QApplication::font();
    if (OverrideBold) f.setBold(true);
    const QFontMetricsF fm(f);
    // pointSizeF is negative for a font set in pixels, so the pixel size stands in. A third of
    // this size pads the width: an advance of 100 at size 12 gives 104.
    const double size = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
    const QRectF r(0, 0, fm.horizontalAdvance(Text), fm.height());
    return QPointF(std::round(2 * r.left() + r.width() + size / 3), std::round(r.height()));
}

namespace {
double GUserFontSize = 1;
bool GUserFontSizeAssigned = false;

// A 72-point "Ay" label against the same label at the 96 pixels that 72 points make at the standard
// resolution: the display's font scale. Needs the application's widgets; without them the scale stays 1.
double MeasureUserFontSize() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 1;
    const auto height = [](const QFont& Font) {
        QLabel label;
        label.setFont(Font);
        label.setText(QStringLiteral("Ay"));
        label.adjustSize();
        return label.height();
    };
    QFont points = QApplication::font();
    points.setPointSize(72);
    QFont pixels = points;
    pixels.setPixelSize(96);
    // At 96 dots per inch both labels come out equal and the ratio is 1; at 120 the point-sized
    // one is about a quarter taller, giving roughly 1.25.
    const int measured = height(points), standard = height(pixels);
    return measured > 0 && standard > 0 ? double(measured) / standard : 1;
}
} // namespace

double UserFontSize() {
    // The first result is kept, the fallback of 1 included, so the application object should exist
    // before the first call.
    if (!GUserFontSizeAssigned) {
        GUserFontSize = MeasureUserFontSize();
        GUserFontSizeAssigned = true;
    }
    return GUserFontSize;
}
void SetUserFontSize(double Value) {
    // A positive value replaces the measurement; zero or less clears the cache, and the next
    // UserFontSize call measures again.
    GUserFontSize = Value > 0 ? Value : 1;
    GUserFontSizeAssigned = Value > 0;
}
bool UserFontSizeIsNormal() {
    // The scale is a quotient of doubles, so it is compared with a small tolerance.
    return std::abs(UserFontSize() - 1) < 0.00001;
}
