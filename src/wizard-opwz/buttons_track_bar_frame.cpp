/*
 * Keeps a row of checkable buttons in step with one selected number. A changed bound rebuilds the
 * whole row through Rebuild and Place, while SetValue only moves the pressed state. A user's click
 * goes to ButtonClicked, which updates FValue and then calls FOnTracking. SetValue does not cause
 * that call, because setChecked never emits Qt's clicked signal.
 */
#include "wizard-opwz/buttons_track_bar_frame.h"

#include <QPainter>
#include <QToolButton>

namespace UButtonsTrackBarFrame {

TButtonsTrackBarFrame::TButtonsTrackBarFrame(QWidget* AOwner) : QFrame(AOwner) {
    setObjectName(QStringLiteral("ButtonsTrackBarFrame"));
    resize(642, 27);
    setMinimumHeight(27);
}

TButtonsTrackBarFrame::~TButtonsTrackBarFrame() {
    // The buttons go before the frame.
    for (QToolButton* b : FButtons)
        delete b;
    FButtons.clear();
}

void TButtonsTrackBarFrame::SetMin(int Value) {
    if (Value == FMin) return;
    FMin = Value;
    Rebuild();
}

void TButtonsTrackBarFrame::SetMax(int Value) {
    if (Value == FMax) return;
    FMax = Value;
    Rebuild();
}

void TButtonsTrackBarFrame::SetValue(int Value) {
    if (Value == FValue) return;
    FValue = Value;
    for (QToolButton* b : FButtons)
        b->setChecked(b->property("Tag").toInt() == Value);
}

// FMin above FMax leaves the row empty. FValue survives a rebuild, so its button comes up pressed
// again if the new range still holds it.
void TButtonsTrackBarFrame::Rebuild() {
    for (QToolButton* b : FButtons)
        delete b;
    FButtons.clear();
    for (int n = FMin; n <= FMax; ++n) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("tb") + QString::number(n));
        b->setText(QString::number(n));
        b->setProperty("Tag", n);
        b->setCheckable(true);
        b->setChecked(n == FValue);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, b] { ButtonClicked(b); });
        b->show();
        FButtons.push_back(b);
    }
    Place();
}

// Integer division sets one width for all: 10 buttons in 642 pixels get 64 each, and 2 pixels stay
// free at the right.
void TButtonsTrackBarFrame::Place() {
    if (FButtons.empty()) return;
    const int w = width() / int(FButtons.size());
    for (size_t k = 0; k < FButtons.size(); ++k)
        FButtons[k]->setGeometry(int(k) * w, 0, w, height());
}

// Qt has already toggled the button here, so isChecked gives the new state. Dropping the selection
// returns before FOnTracking.
void TButtonsTrackBarFrame::ButtonClicked(QToolButton* Button) {
    if (!Button->isChecked()) {
        // A second click on the selected number drops the selection.
        FValue = -1;
        return;
    }
    FValue = Button->property("Tag").toInt();
    for (QToolButton* b : FButtons)
        if (b != Button) b->setChecked(false);
    if (FOnTracking) FOnTracking(Button);
}

void TButtonsTrackBarFrame::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    Place();
}

void TButtonsTrackBarFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(QColor(0x80, 0x80, 0x80));
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace UButtonsTrackBarFrame
