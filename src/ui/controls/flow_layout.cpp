/*
 * Each resize walks the children in order, moves them into lines no wider than the widget where
 * they fit, and records the height those lines took.
 */
#include "ui/controls/flow_layout.h"

#include "ui/controls/kit_shapes.h"

#include <algorithm>
#include <cmath>

void TFlowLayout::Realign() {
    double x = 0, y = 0, lineHeight = 0;
    const double width = this->width();
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Hidden children and separate windows take no room.
        if (!w || w->isWindow() || w->isHidden()) continue;
        const QMarginsF m = uiplatform::WidgetMargins(w);
        const double outer = w->width() + m.left() + m.right();
        // A child that does not fit starts a new line, unless it is the first of its line.
        if (x > 0 && x + outer > width) {
            x = 0;
            // In a width of 100, outers 60 and 50 make 110, so the second starts a line.
            y += lineHeight;
            lineHeight = 0;
        }
        w->move(int(std::lround(x + m.left())), int(std::lround(y + m.top())));
        x += outer;
        lineHeight = std::max(lineHeight, w->height() + m.top() + m.bottom());
    }
    FContentHeight = int(std::ceil(y + lineHeight));
}

void TFlowLayout::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Realign();
}
