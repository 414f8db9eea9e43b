/*
 * Computes positions for a wrapping row of controls. A single routine, place, serves both
 * setGeometry, which moves the controls, and heightForWidth, which only measures, so the two
 * cannot disagree.
 */
#include "Reduvizuzereri/windows/flow_layout.h"

#include <QWidget>

namespace RycoPrep {

TFlowLayout::TFlowLayout(QWidget* Parent, int HGap, int VGap) : QLayout(Parent), FHGap(HGap), FVGap(VGap) {
    setContentsMargins(0, 0, 0, 0);
}

TFlowLayout::~TFlowLayout() {
    // The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* i = takeAt(0))
        delete i;
}

void TFlowLayout::setGeometry(const QRect& R) {
    QLayout::setGeometry(R);
    place(R, true);
}

QSize TFlowLayout::sizeHint() const {
    // one line when there is room
    int w = 0, h = 0;
    for (QLayoutItem* i : FItems) {
        if (i->isEmpty()) continue;
        w += i->sizeHint().width() + (w ? FHGap : 0);
        h = std::max(h, i->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize TFlowLayout::minimumSize() const {
    QSize s;
    for (QLayoutItem* i : FItems)
        s = s.expandedTo(i->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int TFlowLayout::place(const QRect& R, bool Apply) const {
    const QMargins m = contentsMargins();
    const QRect area = R.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x(), y = area.y(), lineH = 0;
    QList<QPair<QLayoutItem*, QPoint>> line;
    // Items wait in line until it is complete, because their common height is known only then.
    auto flush = [&] {
        if (Apply)
            for (auto& [item, at] : line)
                item->setGeometry(QRect(at, QSize(std::min(item->sizeHint().width(), area.width()), lineH)));
        line.clear();
    };
    for (QLayoutItem* i : FItems) {
        if (i->isEmpty()) continue;
        const QSize s = i->sizeHint();
        const int w = std::min(s.width(), area.width());
        // right() is x + width - 1, hence the + 1: in a width of 100 with gap 4, controls of 60
        // and 36 share a line, while 60 and 40 wrap. The first control of a line is never wrapped,
        // only narrowed to the area.
        if (!line.isEmpty() && x + w > area.right() + 1) {
            flush();
            x = area.x();
            y += lineH + FVGap;
            lineH = 0;
        }
        line << qMakePair(i, QPoint(x, y));
        lineH = std::max(lineH, i->hasHeightForWidth() ? i->heightForWidth(w) : s.height());
        x += w + FHGap;
    }
    flush();
    return y + lineH - R.y() + m.bottom();
}

} // namespace RycoPrep
