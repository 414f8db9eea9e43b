/*
 * Paints a checkable button as a rounded track with a round knob that changes side with the state.
 * Checked state and toggling stay with QAbstractButton, and paintEvent derives the picture from
 * that state and the focus on each repaint.
 */
#include "ui/guides/przewodnik_controls.h"

#include "ui/guides/przewodnik_data_module.h"

#include <QPainter>

namespace uPrzewodnikControls {

TSwitch::TSwitch(QWidget* Parent) : QAbstractButton(Parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void TSwitch::SetIsChecked(bool Value) {
    if (Value != isChecked()) setChecked(Value);
}

void TSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool on = isChecked();
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(on ? QColor(0xC8, 0xE6, 0xC9) : QColor(0xEE, 0xEE, 0xEE));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const qreal k = r.height() - 4;
    // While on, the knob stops short of the tick's square: at 54 by 22 it spans x 15 to 31 and the
    // square starts at 33.
    const QRectF knob(on ? r.right() - k - 2 - r.height() : r.left() + 2, r.top() + 2, k, k);
    p.setBrush(hasFocus() ? QColor(0x33, 0x66, 0x99) : QColor(0x60, 0x60, 0x60));
    p.drawEllipse(knob);
    if (on) {
        const QImage tick = TPrzewodnikDataModule::Instance().Picture(2);
        const QRectF t(r.right() - r.height(), r.top(), r.height(), r.height());
        if (!tick.isNull()) p.drawImage(t.adjusted(3, 3, -3, -3), tick);
    }
}

} // namespace uPrzewodnikControls
