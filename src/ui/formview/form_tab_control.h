#pragma once
// The strip of form tabs over the page views of a main window: one tab per form and annex of the open
// settlement in the order of the forms tree. A click brings the form's page view to the front; the tab
// of the shown view is selected. The strip keeps no pages; the settlement controller owns the views.

#include "ui/controls/flat_tab_control.h"

#include <vector>

class TFormulTabControl;
class TFormulTabControlHeader;
class TFormulTreeViewItem;
class TPITFormul;
class TRozliczenieCore;

class TFormulTabControlItem : public TFlatTabControlItem {
public:
    explicit TFormulTabControlItem(TFormulTabControlHeader* Header);
    ~TFormulTabControlItem() override;

    const std::vector<TPITFormul*>& FormulList() const { return FFormulList; }
    void AddFormul(TPITFormul* Formul);
    bool IsFormulExists(TPITFormul* Formul) const;
    TFormulTreeViewItem* FormulTreeViewItem() const { return FFormulTreeViewItem; }
    void SetFormulTreeViewItem(TFormulTreeViewItem* Value);
    const QString& BaseText() const { return FBaseText; }
    void ItemClick() override;
    QString FittedText(int Width) const override;

private:
    void RefreshCaption();
    void Unbind();

    std::vector<TPITFormul*> FFormulList;
    TRozliczenieCore* FRozliczenieCore = nullptr;
    QString FBaseText;
    // The row's first line (the form's kind), the rest (a PIT-11's payer) and the person in brackets: a cut
    // caption keeps the kind and the person whole and cuts the payer between them.
    QString FHead, FPayer, FPerson;
    TFormulTreeViewItem* FFormulTreeViewItem = nullptr;
};

class TFormulTabControlHeader : public TFlatTabControlHeader {
public:
    TFormulTabControlHeader(QWidget* AOwner, TFormulTabControl* FormulTabControl);

    TFormulTabControl* FormulTabControl() const { return FFormulTabControl; }
    TFormulTabControlItem* Add() override;
    TFormulTabControlItem* GetItem(int Index) const override;
    TFormulTabControlItem* Selected() const;
    // The next or previous tab's view to the front; false when there is none or no view is shown.
    bool JumpToNext();
    bool JumpToPrev();
    // The row's wheel: one notch moves it by a step; an event already handled is left alone.
    void MouseWheel(int WheelDelta, bool& Handled);

protected:
    TFlatTabControlItem* CreateItem() override;

private:
    bool Jump(int Direction);

    TFormulTabControl* FFormulTabControl;
};

class TFormulTabControl : public TShapeWidget {
public:
    explicit TFormulTabControl(QWidget* AOwner);
    ~TFormulTabControl() override;

    TMainFormInternal* MainForm() const { return FMainForm; }
    TFormulTabControlHeader* MainHeader() const { return FMainHeader; }
    float HeightInternal() const { return FHeightInternal; }
    bool IsEmpty() const { return GetIsEmpty(); }
    bool GetIsEmpty() const;

    // Rebuilds the tabs from the forms tree (not while a tab click runs) and selects the shown view's tab.
    void Update();
    void Clear();
    void JumpToNext();
    void JumpToPrev();
    void SetOnTabCountChange(TUiNotifyEvent Value);
    void LoadOptions() {}

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TMainFormInternal* FMainForm;
    QWidget* FRotateLayout;
    TFormulTabControlHeader* FMainHeader;
    float FHeightInternal = 24;
    TUiNotifyEvent FOnTabCountChange;
    TRozliczenieCore* FRegisteredCore = nullptr;
};
