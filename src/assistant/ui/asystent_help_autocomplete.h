/*
 * A panel and its rows that work through pointers to each other: the panel creates and deletes the
 * rows, and the rows report selection, size changes and clicks back to it. The bound control fills
 * the panel with Update and reads the choice through ItemIndex and GetValue.
 */
#pragma once
// The list of remembered values shown under an assistant edit while the user types; its binding fills it,
// moves its selection and accepts from it.

#include "ui/formview/formul_rectangle.h"

#include <QStringList>

#include <vector>

class QLabel;
namespace uTimerInternal {
class TTimer;
}

namespace uAsystentControls {

class TAsystentControl;
class TAutoCompletePanel;

class TAutoCompletePanelItem : public uFormulComponents::TRectangle {
public:
    explicit TAutoCompletePanelItem(TAutoCompletePanel* ComboBoxList);
    ~TAutoCompletePanelItem() override;
    QString Text() const;
    void SetText(const QString& Value);
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    QLabel* CaptionLabel() const { return FCaption; }
    void Click() override;

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitToCaption();
    TAutoCompletePanel* FComboBoxList;
    QLabel* FCaption;
    bool FSelected = false;
};

class TAutoCompletePanel : public uFormulComponents::TRectangle {
public:
    // Factor on the row font size: 13 * 1.1 = 14.3, rounded to 14 pixels.
    static constexpr double ListScale = 1.1;
    explicit TAutoCompletePanel(TAsystentControl* AsystentControl);
    ~TAutoCompletePanel() override;

    TAsystentControl* AsystentControl() const { return FAsystentControl; }
    void Update(const QStringList& StringList);
    void UpdatePosition();
    QString GetValue(int Index) const;
    int ItemIndex() const;
    void SetItemIndex(int Value);
    int Count() const { return int(FItemList.size()); }
    // Throws std::out_of_range for a bad index, unlike GetValue.
    TAutoCompletePanelItem* Item(int Index) const { return FItemList.at(size_t(Index)); }
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;

private:
    // Rows add and remove themselves in FItemList and call the private ItemSelected and IndexOf.
    friend class TAutoCompletePanelItem;
    void ResizeTimerTick();
    void ItemSelected(TAutoCompletePanelItem* Item);
    int IndexOf(const TAutoCompletePanelItem* Item) const;

    // Not owned; the rows and UpdatePosition test it for null before use.
    TAsystentControl* FAsystentControl;
    uTimerInternal::TTimer* FResizeTimer;
    // Top to bottom order; a position here is the index used by the public methods.
    std::vector<TAutoCompletePanelItem*> FItemList;
};

} // namespace uAsystentControls
