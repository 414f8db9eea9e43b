#pragma once
// The suggestion list under a box: one row per remembered value, the row under the pointer or chosen by
// the keys highlighted, each with a button that opens the dictionary editor.

#include "ui/formview/formul_rectangle.h"

#include <QStringList>

#include <vector>

class QLabel;
class TAutoCompletePanel;
class TFormulControl;
namespace uTimerInternal {
class TTimer;
}

class TAutoCompletePanelItem : public uFormulComponents::TRectangle {
public:
    TAutoCompletePanelItem(TAutoCompletePanel* ComboBoxList, const QString& Text);
    ~TAutoCompletePanelItem() override;
    QString Text() const;
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    QLabel* Caption() const { return FCaption; }
    uFormulComponents::TRectangle* EditButton() const { return FEditButton; }
    // Caption height plus its margins.
    int RowHeight() const;
    void SetFontSize(double Size);

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void EditClick();
    TAutoCompletePanel* FComboBoxList;
    QLabel* FCaption;
    bool FSelected = false;
    uFormulComponents::TRectangle* FEditButton;
};

class TAutoCompletePanel : public uFormulComponents::TRectangle {
public:
    static constexpr double RowFontSize = 12;
    explicit TAutoCompletePanel(TFormulControl* FormulControl);
    ~TAutoCompletePanel() override;

    TFormulControl* FormulControl() const { return FFormulControl; }
    void Update(const QStringList& Texts);
    void UpdatePosition();
    int ItemIndex() const;
    void SetItemIndex(int Value);
    QString GetValue(int Index) const;
    int Count() const { return int(FItemList.size()); }
    TAutoCompletePanelItem* Item(int Index) const { return FItemList.at(size_t(Index)); }
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }
    // The scale the panel shows at: the box's zoom times 1.6 (times 1 on a sub-field panel).
    double PanelScale() const;
    int ItemIndexOf(const TAutoCompletePanelItem* Item) const;
    void ItemSelected(TAutoCompletePanelItem* Item);
    void ItemRemoved(TAutoCompletePanelItem* Item);
    void FitHeight();

protected:
    // A press on the list stays here: the box keeps its editing.
    void mousePressEvent(QMouseEvent* Event) override;

private:
    TFormulControl* FFormulControl;
    uTimerInternal::TTimer* FResizeTimer;
    std::vector<TAutoCompletePanelItem*> FItemList;
};
