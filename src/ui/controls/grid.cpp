/*
 * Draws a row table whose selection bar and grey rows are shapes painted around the cells instead
 * of Qt's own highlight. The base grid turns Qt's current-cell, key, mouse and scroll events into
 * virtual calls and two platform callbacks. The derived grid uses these to keep the bar and the
 * grey rows in step with the selection, the row count and the scroll offset, and passes the events
 * on to the program's own handlers. Shape positions are viewport pixels, so whatever moves the
 * rows has to end in ReLayout.
 */
#include "ui/controls/grid.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/popups.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace uiplatform {

TGrid::TGrid(QWidget* Parent) : QTableWidget(Parent) {
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(FRowHeight);
    // Matches the lower bound of SetRowHeight, so a height of one pixel stays possible.
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The program draws the selection itself.
    QPalette p = palette();
    p.setColor(QPalette::Highlight, Qt::transparent);
    p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    setPalette(p);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int Row, int, int, int) {
        // SetSelected stores the row before it moves the current cell, so its own move ends here
        // and is not reported twice. Moves Qt makes while rows are being removed are ignored too.
        if (Row == FSelected || FSettingRows) return;
        FSelected = Row;
        if (OnPlatformSelChanged) OnPlatformSelChanged(this);
    });
}

void TGrid::SetRowCount(int Value) {
    FSettingRows = true;
    setRowCount(Value);
    FSettingRows = false;
}

void TGrid::SetRowHeight(int Value) {
    FRowHeight = std::max(1, Value);
    verticalHeader()->setDefaultSectionSize(FRowHeight);
}

void TGrid::SetSelected(int Value) {
    const bool changed = Value != FSelected;
    // Stored before setCurrentCell, because the signal handler compares against it.
    FSelected = Value;
    if (Value >= 0 && Value < rowCount())
        setCurrentCell(Value, std::max(0, currentColumn()));
    else
        setCurrentCell(-1, -1);
    viewport()->update();
    if (changed && OnPlatformSelChanged) OnPlatformSelChanged(this);
}

int TGrid::ViewportPositionY() const {
    return verticalScrollBar()->value();
}

void TGrid::SetViewportPositionY(int Value) {
    verticalScrollBar()->setValue(Value);
}

int TGrid::ContentHeight() const {
    return viewport()->height();
}

void TGrid::showEvent(QShowEvent* Event) {
    // Done on show and not in the constructor, where the virtual call would not reach a derived
    // class.
    if (!FStyleApplied) {
        FStyleApplied = true;
        ApplyStyle();
    }
    QTableWidget::showEvent(Event);
}

void TGrid::KeyDown(QKeyEvent* Event) {
    QTableWidget::keyPressEvent(Event);
}
void TGrid::MouseDown(QMouseEvent* Event) {
    QTableWidget::mousePressEvent(Event);
}
void TGrid::keyPressEvent(QKeyEvent* Event) {
    KeyDown(Event);
}
void TGrid::mousePressEvent(QMouseEvent* Event) {
    MouseDown(Event);
}

void TGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTableWidget::mouseDoubleClickEvent(Event);
    if (OnPlatformDblClick) OnPlatformDblClick(this);
}

void TGrid::paintEvent(QPaintEvent* Event) {
    const auto draw = [this](const std::vector<TRectangle*>& Shapes) {
        // The painter lives only inside this lambda: it must be finished before the table opens
        // its own on the same viewport.
        QPainter p(viewport());
        for (TRectangle* r : Shapes) {
            if (!r->Visible()) continue;
            p.setOpacity(r->Opacity());
            p.fillRect(r->BoundsRect(), QColor::fromRgba(r->Fill()->Color()));
        }
    };
    draw(BackShapes);
    QTableWidget::paintEvent(Event);
    draw(FrontShapes);
}

void TGrid::scrollContentsBy(int Dx, int Dy) {
    QTableWidget::scrollContentsBy(Dx, Dy);
    ViewportPositionChange();
}

} // namespace uiplatform

TGridInternal::TGridInternal(QWidget* Parent) : TGrid(Parent) {
    setProperty("StyleLookup", QStringLiteral("customgridstyle"));
    // The grid takes the platform callbacks for itself; outside code uses OnSelChanged and
    // OnDblClick. The layout comes first, so a handler finds the bar already on the new row.
    OnPlatformSelChanged = [this](QObject* Sender) {
        ReLayout();
        if (OnSelChanged) OnSelChanged(Sender);
    };
    OnPlatformDblClick = [this](QObject* Sender) {
        if (!OnDblClick) return;
        // The callback carries no position, so the row comes from the last press. rowAt gives -1
        // below the last row, and a double click there is dropped.
        const int row = rowAt(FDataGridLastClickPos.y());
        if (row != -1 && row <= RowCount() - 1) OnDblClick(Sender);
    };
}

TGridInternal::~TGridInternal() {
    if (FSelectionInternal) ColorManager().UnregisterObject(FSelectionInternal->Fill());
    // BackShapes holds plain pointers into FAltRowList, so it is emptied first.
    BackShapes.clear();
    FAltRowList.clear();
}

void TGridInternal::ApplyStyle() {
    if (FSelectionInternal) return;
    FSelectionInternal = new uiplatform::TRectangle(this);
    FSelectionInternal->setObjectName(QStringLiteral("SelectionInternal"));
    FSelectionInternal->SetSize(viewport()->width(), RowHeight());
    FSelectionInternal->SetVisible(false);
    FSelectionInternal->SetHitTest(false);
    FSelectionInternal->SetOpacity(0.2f);
    FSelectionInternal->Stroke()->SetKind(uiplatform::TBrushKind::None);
    ColorManager().SetObjectColor(FSelectionInternal->Fill());
    FrontShapes.push_back(FSelectionInternal);
    // Shows the bar for a selection made before the bar existed.
    SetSelected(Selected());
}

void TGridInternal::ClearColumns() {
    // From the last to the first, so the indexes still to be removed do not shift.
    for (int c = columnCount(); c-- > 0;)
        removeColumn(c);
}

void TGridInternal::SetRowCount(int Value) {
    TGrid::SetRowCount(Value);
    // The base class keeps a selection beyond the end. With row 7 selected and 5 rows left, 7 > 4
    // clears it, which also hides the bar and reports the change.
    if (Selected() > RowCount() - 1)
        SetSelected(-1);
    else
        ReLayout();
}

void TGridInternal::SetSelected(int Value) {
    // Visibility is set before the base call, because ReLayout, run from the callback in there,
    // places only a visible bar. The ReLayout at the end covers an unchanged value, for which no
    // callback runs.
    if (FSelectionInternal) FSelectionInternal->SetVisible(Value != -1 && Value <= RowCount() - 1);
    TGrid::SetSelected(Value);
    ReLayout();
}

void TGridInternal::KeyDown(QKeyEvent* Event) {
    TGrid::KeyDown(Event);
    // The signal path updates the row but not the bar's visibility; setting the same row again
    // does that without a second report.
    if (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down) SetSelected(Selected());
}

void TGridInternal::MouseDown(QMouseEvent* Event) {
    FDataGridLastClickPos = Event->position().toPoint();
    TGrid::MouseDown(Event);
    const int row = rowAt(FDataGridLastClickPos.y());
    // A press below the last row clears the selection. This happens before the popup opens, so the
    // menu finds the pressed row selected.
    SetSelected(row != -1 && row <= RowCount() - 1 ? row : -1);
    if (FPopupMenuInternal) {
        FDataGridLastClickMousePos = QCursor::pos();
        FPopupMenuInternal->Popup(FDataGridLastClickMousePos.x(), FDataGridLastClickMousePos.y());
    }
}

void TGridInternal::ReLayout() {
    const int s = ViewportPositionY(), r = RowHeight(), w = viewport()->width();
    if (FSelectionInternal && FSelectionInternal->Visible())
        FSelectionInternal->SetBounds(QRectF(0, double(Selected()) * r - s, w, r));
    BackShapes.clear();
    FAltRowList.clear();
    if (AlternatingRowBackground && FSelectionInternal) {
        const double v = double(ContentHeight()) / r;
        for (int i = 1; i < RowCount(); i += 2) {
            // Skips rows scrolled out above. With 21 pixel rows and an offset of 30, row 1 ends at
            // 42 - 30 = 12 and is kept, its top at -9.
            if ((i + 1) * r - s <= 0) continue;
            // Limits the shapes to what a view can need: a height of 100 gives v of about 4.76, so
            // at most five are made, however many rows there are.
            if (double(FAltRowList.size()) >= v) break;
            auto rect = std::make_unique<uiplatform::TRectangle>();
            rect->SetHitTest(false);
            rect->Fill()->SetColor(0xFFD3D3D3);
            rect->Stroke()->SetKind(uiplatform::TBrushKind::None);
            rect->SetBounds(QRectF(0, double(i) * r - s, w, r));
            BackShapes.push_back(rect.get());
            FAltRowList.push_back(std::move(rect));
        }
    }
    viewport()->update();
}
