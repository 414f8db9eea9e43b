/*
 * Declares a scrollable list box whose items form a tree, together with the item widget and the
 * label that shows an item's text. An item keeps raw pointers to its box, its parent item and its
 * children, while the box has vectors of item pointers of its own, so adding, moving or deleting
 * an item has to keep several containers in step. The two classes are friends and can reach each
 * other's private state for this. A counter in the box tells whether a batch of changes is in
 * progress.
 */
#pragma once
// The program's list box with a tree inside: items with child items to any depth, each level indented,
// parents with an expand image; one flat display order (the global list) kept equal to the depth-first
// order of the tree, selection and keyboard moves of its own, hidden collapsed branches, alternating
// rows and a deferred re-layout.

#include "ui/controls/ucomponents.h"

#include <QLabel>
#include <QScrollArea>

class QVBoxLayout;
class TListBoxInternal;

// SetText is a separate method from QLabel's setText, which is not virtual: a call to the
// inherited one goes straight to Qt and bypasses SetText.
class TListBoxItemLabel : public QLabel {
public:
    explicit TListBoxItemLabel(QWidget* Parent = nullptr) : QLabel(Parent) {}
    void SetText(const QString& Value);
    TUiNotifyEvent FOnChange;
};

class TListBoxItemInternal : public QWidget {
public:
    explicit TListBoxItemInternal(TListBoxInternal* ListBox);
    ~TListBoxItemInternal() override;

    TListBoxInternal* TreeViewInternal() const { return FTreeViewInternal; }
    uiplatform::TRectangle* Selection() const { return FSelection; }
    QWidget* TextLayout() const { return FLayout; }
    TListBoxItemLabel* TextLabel() const { return FLabel; }
    int Level() const { return FLevel; }
    TListBoxItemInternal* ParentItem() const { return FParentItem; }
    const std::vector<TListBoxItemInternal*>& Items() const { return FItems; }
    // Counts the direct children only; a grandchild is counted by its own parent. An item with two
    // children that have three each returns 2, not 8.
    int Count() const { return int(FItems.size()); }
    float MinHeight() const { return FMinHeight; }
    void SetMinHeight(float Value);
    bool CanSelect() const { return FCanSelect; }
    // Stores the flag and does nothing else, so an item that is selected at that moment stays
    // selected.
    void SetCanSelect(bool Value) { FCanSelect = Value; }
    TNotifyEventList& OnTextChange() { return FOnTextChangeList; }
    TNotifyEventList& OnDestroy() { return FOnDestroyList; }
    uiplatform::TSidesRectangle* Background() const { return FBackground; }
    uComponents::TImage* ExpandImage() const { return FExpandImage; }
    // The item's indentation: its level's, plus 20 under a parent while it shows no expand image.
    float LeftMargin() const { return FLeftMarginApplied; }

    virtual QString GetText() const;
    virtual void SetText(const QString& Value);
    // Goes through the virtual GetText, so a subclass that overrides GetText changes what this
    // returns too.
    QString Text() const { return GetText(); }
    // The item's own flag, not QWidget::isVisible(). The flag starts as true, while Qt reports a
    // widget as invisible until its window is shown, so the two can differ.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool IsExpanded() const;
    virtual void SetIsExpanded(bool Value);
    bool IsSelected() const;
    void SetIsSelected(bool Value);
    bool IsMouseOver() const;
    int GlobalIndex() const;
    QString StyleLookup() const { return {}; }
    void SetStyleLookup(const QString&) {}
    float TextWidth();

    void AddObject(TListBoxItemInternal* Item);
    void Clear();
    // A non-virtual front for SelectItem, as DoClick is for Click; a subclass changes the
    // behaviour by overriding the virtual method behind it.
    void Select() { SelectItem(); }
    virtual void SelectItem();
    void DoClick() { Click(); }
    virtual void Click();
    TUiNotifyEvent OnClick;
    virtual TListBoxItemInternal* FindNext() const;
    virtual TListBoxItemInternal* FindPrev() const;
    void ExpandAll() {}

    virtual void LabelResize();
    // This base version records the pointer only: it does not touch the parent's FItems or this
    // item's FLevel, which the caller has to keep in step.
    virtual void SetParentItem(TListBoxItemInternal* Item) { FParentItem = Item; }
    virtual void UpdateBackground();
    virtual void DoSelected();
    virtual void DoUnselected();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TListBoxInternal;
    void UpdateLeftMargin();
    void UpdateExpandImage();
    void LayoutContent();
    void SetLevel(int Value);
    bool DescendsFrom(const TListBoxItemInternal* Item) const;

    // This pointer, FRoot, FLayout and FLabel have no initial value here, so a constructor must
    // set them before anything reads them.
    TListBoxInternal* FTreeViewInternal;
    uiplatform::TLayout* FRoot;
    // Selection() hands this pointer out as it is, so a caller has to allow for null; the same
    // goes for FExpandImage and FBackground.
    uiplatform::TRectangle* FSelection = nullptr;
    uiplatform::TRectangle* FSelectionFill = nullptr;
    QWidget* FLayout;
    TListBoxItemLabel* FLabel;
    int FLevel = 0;
    int FLeftMargin = 0;
    // LeftMargin() returns this value, not FLeftMargin. With a level indentation of 40, an item
    // under a parent and without an expand image is at 60.
    float FLeftMarginApplied = 0;
    uComponents::TImage* FExpandImage = nullptr;
    TListBoxItemInternal* FParentItem = nullptr;
    // Plain pointers: destroying or clearing the vector frees no item.
    std::vector<TListBoxItemInternal*> FItems;
    float FMinHeight = 20;
    bool FCanSelect = true;
    // Starts as true because the initial 0 in FTextWidth is not a measured width.
    bool FTextWidthNeedToRecalc = true;
    float FTextWidth = 0;
    TNotifyEventList FOnTextChangeList;
    TNotifyEventList FOnDestroyList;
    uiplatform::TSidesRectangle* FBackground = nullptr;
    bool FVisible = true;
    bool FLabelResizeAttached = true;
    bool FInPlatformList = false;
};

class TListBoxInternal : public QScrollArea {
public:
    explicit TListBoxInternal(QWidget* AOwner = nullptr);
    ~TListBoxInternal() override;

    const std::vector<TListBoxItemInternal*>& GlobalItems() const { return FGlobalItems; }
    int GlobalCount() const { return int(FGlobalItems.size()); }
    const std::vector<TListBoxItemInternal*>& Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    TNotifyEventList& OnSelectedList();
    // Lets a caller ask whether the list exists without calling OnSelectedList(), which has to
    // return a reference even though the pointer starts as null.
    bool HasOnSelectedList() const { return FOnSelectedList != nullptr; }
    uTimerInternal::TTimer* RealignTimer() const { return FRealignTimer; }
    uTimerInternal::TTimer* ClickTimer() const { return FClickTimer; }
    uTimerInternal::TTimer* ScrollToItemTimer() const { return FScrollToItemTimer; }
    TListBoxItemInternal* ScrollToItem() const { return FScrollToItem; }
    bool IsDestroying() const { return FIsDestroying; }
    TUiNotifyEvent OnSelect, OnUnselect, OnDblClick;
    bool HorizontalBarCalculateTextEnabled() const { return FHorizontalBarCalculateTextEnabled; }
    void SetHorizontalBarCalculateTextEnabled(bool Value) { FHorizontalBarCalculateTextEnabled = Value; }
    bool BackgroundItemsEnabled() const { return FBackgroundItemsEnabled; }
    void SetBackgroundItemsEnabled(bool Value);
    TListBoxItemInternal* Selected() const;
    virtual void SetSelected(TListBoxItemInternal* Value);
    bool IsTimersEnabled() const;
    int ItemIndex() const { return FItemIndex; }
    // Plain assignment: it selects nothing and does not check the value against the number of
    // items.
    void SetItemIndex(int Value) { FItemIndex = Value; }
    QString StyleLookup() const { return FStyleLookup; }
    QWidget* Content() const { return FContent; }

    void AddObject(TListBoxItemInternal* Item);
    void InsertObject(int Index, TListBoxItemInternal* Item);
    void Unselect();
    void CollapseAll();
    void ExpandAll() {}
    TListBoxItemInternal* ItemByGlobalIndex(int Index) const;
    TListBoxItemInternal* ItemByText(const QString& Text) const;
    void ResetRealignTimer();
    virtual void UpdateBackgroundItems(bool Force);
    // A counter rather than a flag, so updates can nest: after two calls it is 2, and IsUpdating()
    // holds for as long as it is above 0. Pair each call with EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    // Frees every item.
    void Clear();
    // The key handling; Key and KeyChar are cleared when the box used them.
    void KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    friend class TListBoxItemInternal;
    void RealignTick();
    void ClickTick();
    void ScrollTick();
    void MoveSelection(int Direction);
    void PlatformInsert(int Index, TListBoxItemInternal* Item);
    void PlatformRemove(TListBoxItemInternal* Item);
    void TakeOutOfParent(TListBoxItemInternal* Item);
    void SetItemShown(TListBoxItemInternal* Item, bool Value);
    bool ItemsOverlap() const;

    std::vector<TListBoxItemInternal*> FGlobalItems;
    std::vector<TListBoxItemInternal*> FItems;
    std::unique_ptr<TNotifyEventList> FOnSelectedList;
    uTimerInternal::TTimer* FRealignTimer;
    uTimerInternal::TTimer* FClickTimer;
    uTimerInternal::TTimer* FScrollToItemTimer;
    // This and FClickedItem refer to items without owning them. When an item is deleted, a pointer
    // to it here has to be reset, or a later use would reach freed memory.
    TListBoxItemInternal* FScrollToItem = nullptr;
    TListBoxItemInternal* FClickedItem = nullptr;
    int FItemIndex = -1;
    bool FIsDestroying = false;
    bool FHorizontalBarCalculateTextEnabled = false;
    bool FDblClickEnabled = false;
    bool FDoDblClickOnMouseUp = false;
    bool FBackgroundItemsEnabled = false;
    bool FBackgroundItemsToUpdate = false;
    int FUpdateCount = 0;
    QString FStyleLookup;
    QWidget* FContent;
    QVBoxLayout* FContentLayout;
};
