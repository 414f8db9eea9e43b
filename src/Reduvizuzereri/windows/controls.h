#pragma once
// Small controls of the plug-in's windows: a tree in which only one tree of a window holds a selection and
// the space bar ticks the selected item, its item, and the frame a window lays over the focused control.

#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

class QTimer;

namespace RycoPrep::Controls {

class TTreeViewItem;

class TTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TTreeView(QWidget* Parent = nullptr);
    TTreeViewItem* Selected() const;
    void SetSelected(QTreeWidgetItem* Item);
    TTreeViewItem* GetTreeViewItem(int Index) const;
    bool SelectionTimerActive() const { return FSelTimer != nullptr; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void SelTimerTick();
    QTimer* FSelTimer = nullptr;
};

class TTreeViewItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    TTreeView* TreeView() const { return qobject_cast<TTreeView*>(treeWidget()); }
    TTreeViewItem* GetTreeViewItem(int Index) const { return static_cast<TTreeViewItem*>(child(Index)); }
};

// A frame in the selection colour, one unit outside the control it is placed on; the mouse goes through.
class TFocusRect : public QWidget {
    Q_OBJECT
public:
    explicit TFocusRect(QWidget* Parent = nullptr);
    // Places the frame on Control (in Control's parent); none hides it.
    void PlaceOn(QWidget* Control);
    QWidget* Target() const { return FTarget; }
    QColor StrokeColor() const { return FStroke; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void follow();
    QPointer<QWidget> FTarget;
    QColor FStroke;
};

} // namespace RycoPrep::Controls
