/*
 * Lays out and searches a tree of controls built on QObject parents. Setters that affect the
 * layout call Realign, on the parent or on the control itself; Realign places the children through
 * SetBounds, and a child whose size changed realigns its own children, so layout runs down the
 * tree. Bounds are relative to the parent, which is why the hit test subtracts positions on the
 * way down and LocalToAbsolute adds them on the way up.
 */
#include "ui/controls/uiplatform.h"

#include <QFont>
#include <QTextLayout>

namespace uiplatform {

TControl::TControl(QObject* Parent) : QObject(Parent) {}

void TControl::SetParentControl(QObject* Value) {
    // The old parent is read before setParent, since afterwards it can no longer be reached. Both
    // parents realign: one closes the gap, the other makes room.
    TControl* old = ParentControl();
    setParent(Value);
    if (old) old->Realign();
    if (TControl* p = ParentControl()) p->Realign();
}

void TControl::SetAlign(TAlignLayout Value) {
    if (FAlign == Value) return;
    FAlign = Value;
    if (TControl* p = ParentControl()) p->Realign();
}

void TControl::SetMargins(const QMarginsF& Value) {
    FMargins = Value;
    if (TControl* p = ParentControl()) p->Realign();
}

void TControl::SetPadding(const QMarginsF& Value) {
    FPadding = Value;
    Realign();
}

void TControl::SetBounds(const QRectF& Value) {
    if (FBounds == Value) return;
    // A pure move leaves the children alone, because their bounds are relative to this control.
    const bool resized = FBounds.size() != Value.size();
    FBounds = Value;
    if (resized) {
        Resized();
        Realign();
    }
}

void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    if (TControl* p = ParentControl()) p->Realign();
}

float TControl::AbsoluteOpacity() const {
    float o = FOpacity;
    for (TControl* p = ParentControl(); p; p = p->ParentControl())
        o *= p->Opacity();
    return o;
}

QPointF TControl::LocalToAbsolute(const QPointF& P) const {
    QPointF r = P + FBounds.topLeft();
    for (TControl* p = ParentControl(); p; p = p->ParentControl())
        r += p->Position();
    return r;
}

TControl* TControl::ObjectAtPoint(const QPointF& P) {
    if (!FVisible) return nullptr;
    const auto children = Controls();
    // Goes from the last child to the first, so the later of two overlapping children wins.
    // Children are asked before the control itself and even when its own hit test is off, while a
    // hidden control takes its whole subtree out of the search.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (TControl* hit = (*it)->ObjectAtPoint(P - (*it)->Position())) return hit;
    if (FHitTest && PointInObject(P)) return this;
    return nullptr;
}

bool TControl::PointInObject(const QPointF& P) const {
    return QRectF(QPointF(0, 0), FBounds.size()).contains(P);
}

QPainterPath TPath::PathIn(const QRectF& Rect) const {
    QPainterPath path;
    if (FData.size() < 2) return path;
    const QRectF b = FData.boundingRect();
    // An outline from x 10 to 30 in a rectangle 100 wide has scale 5, so x 20 lands 50 from the
    // left. A flat outline gets scale 0 instead of a division by zero.
    const double sx = b.width() > 0 ? Rect.width() / b.width() : 0;
    const double sy = b.height() > 0 ? Rect.height() / b.height() : 0;
    for (qsizetype i = 0; i < FData.size(); ++i) {
        const QPointF p(Rect.left() + (FData[i].x() - b.left()) * sx,
                        Rect.top() + (FData[i].y() - b.top()) * sy);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

bool TPath::PointInObject(const QPointF& P) const {
    return FData.isClosed() && PathIn(QRectF(QPointF(0, 0), BoundsRect().size())).contains(P);
}

QObject* TControl::FindStyleResource(const QString& Name) const {
    for (QObject* c : children())
        if (c->objectName().compare(Name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

std::vector<TControl*> TControl::Controls() const {
    std::vector<TControl*> r;
    for (QObject* c : children())
        if (auto* t = dynamic_cast<TControl*>(c)) r.push_back(t);
    return r;
}

void TControl::Realign() {
    // A child's Resized hook may change the layout and call back here; the flag turns that nested
    // call into a no-op.
    if (FRealigning) return;
    FRealigning = true;
    QRectF area = QRectF(QPointF(0, 0), FBounds.size()).marginsRemoved(FPadding);
    const auto place = [](TControl* c, const QRectF& r) { c->SetBounds(r.marginsRemoved(c->Margins())); };
    const auto children = Controls();
    // Edges first, in child order, then what fills the rest.
    for (TControl* c : children) {
        if (!c->Visible()) continue;
        const QMarginsF m = c->Margins();
        // The strip includes the margins and place takes them off again, so the child keeps its
        // own height and repeated runs give the same result.
        const double h = c->Height() + m.top() + m.bottom();
        const double w = c->Width() + m.left() + m.right();
        switch (c->Align()) {
        // In an area of 200 by 100, a child 20 high with margins of 5 gets (5, 5) and 190 by 20.
        // The strip uses 30, so a Left child that follows is at most 70 high.
        case TAlignLayout::Top:
            place(c, QRectF(area.left(), area.top(), area.width(), h));
            area.setTop(area.top() + h);
            break;
        case TAlignLayout::Bottom:
            place(c, QRectF(area.left(), area.bottom() - h, area.width(), h));
            area.setBottom(area.bottom() - h);
            break;
        case TAlignLayout::Left:
            place(c, QRectF(area.left(), area.top(), w, area.height()));
            area.setLeft(area.left() + w);
            break;
        case TAlignLayout::Right:
            place(c, QRectF(area.right() - w, area.top(), w, area.height()));
            area.setRight(area.right() - w);
            break;
        default:
            break;
        }
    }
    // Several Client children get the same area and overlap. Contents ignores padding and margins;
    // Center keeps the child's size and centres it in what the edges left over.
    for (TControl* c : children) {
        if (!c->Visible()) continue;
        if (c->Align() == TAlignLayout::Client)
            place(c, area);
        else if (c->Align() == TAlignLayout::Contents)
            c->SetBounds(QRectF(QPointF(0, 0), FBounds.size()));
        else if (c->Align() == TAlignLayout::Center)
            c->SetPosition(QPointF(area.left() + (area.width() - c->Width()) / 2,
                                   area.top() + (area.height() - c->Height()) / 2));
    }
    FRealigning = false;
}

// The brushes are QObject children and die with the shape. They show up in children() but not in
// Controls(), so layout and hit tests pass them by.
TShape::TShape(QObject* Parent)
    : TControl(Parent), FFill(new TBrush(this, 0xFFFFFFFF)), FStroke(new TStrokeBrush(this, 0xFF000000)) {}

TText::TText(QObject* Parent) : TControl(Parent) {}

// Defined here because the header only forward-declares QTextLayout, and destroying the unique_ptr
// needs the full type.
TText::~TText() = default;

void TText::SetText(const QString& Value) {
    FText = Value;
    // A new text drops the formats of the old one.
    if (FLayout) {
        FLayout->setText(Value);
        FLayout->clearFormats();
    }
}

void TText::SetFontSize(float Value) {
    FFontSize = Value;
    if (FLayout) {
        QFont f = FLayout->font();
        // QFont needs a pixel size above zero, so 0.3 becomes 1 rather than 0.
        f.setPixelSize(qMax(1, qRound(Value)));
        FLayout->setFont(f);
    }
}

QTextLayout& TText::Layout() {
    // Made on first use from the stored text and size; from then on the setters update this same
    // object.
    if (!FLayout) {
        QFont f;
        f.setPixelSize(qMax(1, qRound(FFontSize)));
        FLayout = std::make_unique<QTextLayout>(FText, f);
    }
    return *FLayout;
}

} // namespace uiplatform
