#pragma once
// The program's table: a translucent accent bar over the selected row, grey backgrounds on every second
// row, a selection that is a valid row or none, and an optional popup menu opened where it is pressed.

#include "ui/controls/uiplatform.h"

#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

class TPopupMenuInternal;

namespace uiplatform {

// The platform grid: rows of one height, scrolled by pixels, with the hooks the program's grid takes.
class TGrid : public QTableWidget {
public:
    explicit TGrid(QWidget* Parent = nullptr);

    int RowCount() const { return rowCount(); }
    // The selection stays where it was, even beyond the last row.
    virtual void SetRowCount(int Value);
    int Selected() const { return FSelected; }
    virtual void SetSelected(int Value);
    int RowHeight() const { return FRowHeight; }
    void SetRowHeight(int Value);
    bool AlternatingRowBackground = false;
    // The vertical scroll offset in pixels.
    int ViewportPositionY() const;
    void SetViewportPositionY(int Value);
    // The height of the rows' view.
    int ContentHeight() const;
    std::function<void(QObject* Sender)> OnPlatformSelChanged;
    std::function<void(QObject* Sender)> OnPlatformDblClick;
    // Shapes drawn under the cells (grid coordinates) and over them.
    std::vector<TRectangle*> BackShapes, FrontShapes;

protected:
    // Once, when the grid is first shown.
    virtual void ApplyStyle() {}
    virtual void KeyDown(QKeyEvent* Event);
    virtual void MouseDown(QMouseEvent* Event);
    virtual void MouseMove(QMouseEvent* Event) { QTableWidget::mouseMoveEvent(Event); }
    virtual void ViewportPositionChange() {}

    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override { MouseMove(Event); }
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    int FSelected = -1;
    int FRowHeight = 21;
    bool FStyleApplied = false;
    bool FSettingRows = false;
};

} // namespace uiplatform

class TGridInternal : public uiplatform::TGrid {
public:
    explicit TGridInternal(QWidget* Parent = nullptr);
    ~TGridInternal() override;

    uiplatform::TRectangle* SelectionInternal() const { return FSelectionInternal; }
    std::function<void(QObject* Sender)> OnDblClick;
    std::function<void(QObject* Sender)> OnSelChanged;
    TPopupMenuInternal* PopupMenuInternal() const { return FPopupMenuInternal; }
    void SetPopupMenuInternal(TPopupMenuInternal* Value) { FPopupMenuInternal = Value; }
    const std::vector<std::unique_ptr<uiplatform::TRectangle>>& AltRowList() const { return FAltRowList; }
    QPoint DataGridLastClickPos() const { return FDataGridLastClickPos; }
    QPoint DataGridLastClickMousePos() const { return FDataGridLastClickMousePos; }

    void SetRowCount(int Value) override;
    void SetSelected(int Value) override;
    void ClearColumns();
    // Lays the selection bar and the grey rows out for the selection and the scroll position.
    void ReLayout();
    // The style step (made when the grid is first shown; tests may call it earlier).
    void ApplyStyle() override;

protected:
    void KeyDown(QKeyEvent* Event) override;
    void MouseDown(QMouseEvent* Event) override;
    void MouseMove(QMouseEvent*) override {}
    void ViewportPositionChange() override { ReLayout(); }

private:
    uiplatform::TRectangle* FSelectionInternal = nullptr;
    QPoint FDataGridLastClickPos;
    QPoint FDataGridLastClickMousePos;
    std::vector<std::unique_ptr<uiplatform::TRectangle>> FAltRowList;
    TPopupMenuInternal* FPopupMenuInternal = nullptr;
};
