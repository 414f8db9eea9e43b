/*
 * Keeps the selection to one tree per window and makes the focus frame follow its control. A tree
 * that gains focus clears the others and, if it has no current item, starts a short timer that
 * selects its first top-level item. The frame becomes a sibling of its target and tracks it
 * through an event filter, which has to be moved whenever the target changes.
 */
#include "Reduvizuzereri/windows/controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace RycoPrep::Controls {

TTreeView::TTreeView(QWidget* Parent) : QTreeWidget(Parent) {
    setHeaderHidden(true);
    setColumnCount(1);
}

// The cast requires that the tree is filled with TTreeViewItem objects; without a current item the
// result is null.
TTreeViewItem* TTreeView::Selected() const {
    return static_cast<TTreeViewItem*>(currentItem());
}

void TTreeView::SetSelected(QTreeWidgetItem* Item) {
    setCurrentItem(Item);
    if (Item) Item->setSelected(true);
}

TTreeViewItem* TTreeView::GetTreeViewItem(int Index) const {
    return static_cast<TTreeViewItem*>(topLevelItem(Index));
}

void TTreeView::focusInEvent(QFocusEvent* Event) {
    QTreeWidget::focusInEvent(Event);
    // Only one tree of the window holds a selection.
    if (QWidget* w = window())
        for (TTreeView* other : w->findChildren<TTreeView*>())
            if (other != this) {
                other->clearSelection();
                // clearSelection leaves the current item in place, and Selected() would still
                // return it.
                other->setCurrentItem(nullptr);
            }
    if (!currentItem() && topLevelItemCount() > 0 && !FSelTimer) {
        FSelTimer = new QTimer(this);
        FSelTimer->setSingleShot(true);
        FSelTimer->setInterval(10);
        connect(FSelTimer, &QTimer::timeout, this, &TTreeView::SelTimerTick);
        FSelTimer->start();
    }
}

void TTreeView::SelTimerTick() {
    FSelTimer->deleteLater();
    FSelTimer = nullptr;
    // Tested again because an item may have become current during the 10 ms wait; that choice is
    // kept.
    if (!currentItem() && topLevelItemCount() > 0) SetSelected(topLevelItem(0));
}

void TTreeView::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Space && Event->modifiers() == Qt::NoModifier) {
        if (QTreeWidgetItem* i = currentItem(); i && (i->flags() & Qt::ItemIsUserCheckable))
            i->setCheckState(0, i->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        Event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(Event);
}

TFocusRect::TFocusRect(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QLineEdit probe;
    FStroke = probe.palette().color(QPalette::Highlight);
    hide();
}

void TFocusRect::PlaceOn(QWidget* Control) {
    if (FTarget) FTarget->removeEventFilter(this);
    FTarget = Control;
    if (!Control || !Control->parentWidget()) {
        hide();
        return;
    }
    // Reparenting comes first: it hides the widget, hence the later show(), and follow() needs the
    // coordinates of the new parent.
    setParent(Control->parentWidget());
    Control->installEventFilter(this);
    follow();
    show();
    raise();
}

void TFocusRect::follow() {
    // A target at (10, 10) sized 100 by 20 gets a frame at (9, 9) sized 102 by 22.
    if (FTarget) setGeometry(FTarget->geometry().adjusted(-1, -1, 1, 1));
}

bool TFocusRect::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FTarget && (Event->type() == QEvent::Move || Event->type() == QEvent::Resize)) follow();
    if (Watched == FTarget && Event->type() == QEvent::Hide) hide();
    // False lets the target still receive the event.
    return false;
}

void TFocusRect::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor fill = FStroke;
    fill.setAlpha(0x0D);
    p.setPen(QPen(FStroke, 2));
    p.setBrush(fill);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace RycoPrep::Controls
