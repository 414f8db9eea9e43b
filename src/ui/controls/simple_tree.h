#pragma once
// A light tree of text rows drawn with a vertical guide line and a short tick in front of each row. A
// clicked row becomes active (bold); within a group only one row is active; a row can show a check icon
// while active and can hold a sub-tree, indented by 10, whose rows share the groups of the main tree.

#include "ui/controls/flat_progress.h"

#include <vector>

class TTreeInternal;

class TTreeInternalItem : public QWidget {
public:
    explicit TTreeInternalItem(TTreeInternal* Tree);
    ~TTreeInternalItem() override;

    TTreeInternal* TreeInternal() const { return FTreeInternal; }
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    bool ActiveEnabled() const { return FActiveEnabled; }
    void SetActiveEnabled(bool Value);
    uComponents::TImage* Icon() const { return FIcon; }
    void CreateIcon();
    int GroupID() const { return FGroupID; }
    void SetGroupID(int Value) { FGroupID = Value; }
    bool CheckedIcon() const { return FCheckedIcon; }
    void SetCheckedIcon(bool Value);
    QWidget* Content() const { return FContent; }
    uComponents::TLabel* TextLabel() const { return FLabel; }
    QString Text() const { return FLabel->Text(); }
    void SetText(const QString& Value);
    virtual float GetItemWidth();
    // The row's click (as a click on its label).
    void ClickItem();
    TUiNotifyEvent OnClick;
    void setVisible(bool Visible) override;

protected:
    // The row's parts: its line with the tick, the icon and the label.
    void CreateContent();
    // The row's line: the whole row, or its top line when the row holds a sub-tree.
    virtual int LineHeight() const { return height(); }
    void LayoutContent();
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateCheckedIcon();

    TTreeInternal* FTreeInternal;
    bool FActive = false;
    bool FActiveEnabled = true;
    uComponents::TImage* FIcon = nullptr;
    int FGroupID = 0;
    bool FCheckedIcon = false;
    QWidget* FContent = nullptr;
    uComponents::TLabel* FLabel = nullptr;
    TShapeWidget* FTick = nullptr;
};

class TTreeInternalItemWithTree : public TTreeInternalItem {
public:
    explicit TTreeInternalItemWithTree(TTreeInternal* Tree);
    TTreeInternal* InternalTree() const { return FInternalTree; }
    float GetItemWidth() override;
    // The rows below this row, visible ones only, at any depth.
    int VisibleDescendantCount() const;
    // Height: the row's line times the visible rows below it plus its own; 0 without visible rows.
    void UpdateHeight();

protected:
    int LineHeight() const override { return 20; }
    void resizeEvent(QResizeEvent* Event) override;

private:
    TTreeInternal* FInternalTree = nullptr;
};

class TTreeInternal : public QWidget {
public:
    explicit TTreeInternal(QWidget* AOwner = nullptr);
    ~TTreeInternal() override;

    std::vector<TTreeInternalItem*>& TreeInternalItemList() { return *FTreeInternalItemList; }
    bool LineAutoSize() const { return FLineAutoSize; }
    void SetLineAutoSize(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    TShapeWidget* Line() const { return FLine; }
    QWidget* ContentLayout() const { return FContentLayout; }
    float MaxWidth() const;
    void UpdateHeight();
    void UpdateLineAutoSize();
    // Uses another tree's row list (a sub-tree shares its main tree's rows).
    void BorrowItemList(std::vector<TTreeInternalItem*>* List);
    // The rows of this tree (not of its sub-trees), in order.
    std::vector<TTreeInternalItem*> OwnRows() const;
    // The deferred sizing (Sender: the timer, or a row's label).
    void DoAutoSize(QObject* Sender);
    void RestartAutoSizeTimer();
    uTimerInternal::TTimer* AutoSizeTimer() const { return FAutoSizeTimer; }
    // Lays the rows out again after a change of their heights or visibility.
    void RealignRows();

    // Sender: the row that became active.
    TUiNotifyEvent OnActiveChange;
    TUiNotifyEvent OnUpdateHeight;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    std::vector<TTreeInternalItem*>* FTreeInternalItemList;
    bool FLineAutoSize = false;
    bool FAutoSize = false;
    bool FExternalItemList = false;
    uTimerInternal::TTimer* FAutoSizeTimer = nullptr;
    QWidget* FGuide;
    TShapeWidget* FLine;
    QWidget* FContentLayout;
};
