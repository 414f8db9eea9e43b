#pragma once
// The frame in which the user picks the kind of a settlement and the forms it holds, and creates it (or
// changes the set of the open one): a row of tabs, the year page, and per kind a tree of the forms the
// settlement structure offers, one row per person with a tick or a count.

#include "ui/controls/flat_buttons.h"
#include "ui/controls/list_box_internal.h"

#include "calc/framework/notify_event_list.h"
#include "transfer/data_transfer_intf.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class TCreateRozliczenieFrame;
class TFlatProgressBar;
class TMainFormInternal;
class TPITFormul;
class TRozliczenieTree;
class TStartLayoutTabButton;
class TStartLayoutTabControl;
class TStartYearFrame;
class TXMLFormul;
class TXMLFormulGroup;
class TXMLRozliczenie;

class TRozliczenieTreeItem;

// One person's row of an entry: a tick (and the S variant's), or a count with plus and minus.
class TOsobaListBoxItemLayout : public QWidget {
public:
    TOsobaListBoxItemLayout(TRozliczenieTreeItem* ListBoxItem, const QString& Text, TKogoDanePIT Kogo);
    ~TOsobaListBoxItemLayout() override;

    TKogoDanePIT Kogo() const { return FKogo; }
    QString Text() const { return FText; }
    void SetText(const QString& Value);
    int GetCount() const;
    void SetCount(int Value);
    void CreateControls();
    void UpdateFromStructure();
    void ApplyCount(int Value);
    // The main tick, else the count field; false when the row takes no focus.
    bool FocusControl();

    QCheckBox* CheckBox() const { return FCheckBox; }
    QCheckBox* CheckBoxSType() const { return FCheckBoxSType; }
    QCheckBox* CheckBoxZmarly() const { return FCheckBoxZmarly; }
    QLineEdit* Edit() const { return FEdit; }
    TFlatButtonMenu* AddButton() const { return FAddButton; }
    TFlatButtonMenu* RemoveButton() const { return FRemoveButton; }
    TFlatButtonMenuDelete* DeleteButton() const { return FDeleteButton; }
    TFlatButtonMenu* PreviewButton() const { return FPreviewButton; }
    TFlatButtonMenu* InfoButton() const { return FInfoButton; }
    // Preview and info shown beside the row's tick, plus and minus opaque; or all of them put away.
    void SetRowButtonsShown(bool Value);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CheckBoxChange(QObject* Sender);
    void ApplyEstateRules(QObject* Sender);
    void StepCount(int Delta);
    TXMLFormul* XMLFormul() const;
    TRozliczenieTree* Tree() const;

    TRozliczenieTreeItem* FListBoxItem;
    TKogoDanePIT FKogo;
    QString FText;
    QCheckBox* FCheckBox = nullptr;
    QCheckBox* FCheckBoxSType = nullptr;
    QCheckBox* FCheckBoxZmarly = nullptr;
    QLabel* FLabel = nullptr;
    QLineEdit* FEdit = nullptr;
    TFlatButtonMenu* FAddButton = nullptr;
    TFlatButtonMenu* FRemoveButton = nullptr;
    TFlatButtonMenuDelete* FDeleteButton = nullptr;
    QTimer* FDeleteTimer = nullptr;
    bool FLockOnChange = false;
    TFlatButtonMenu* FInfoButton = nullptr;
    TFlatButtonMenu* FPreviewButton = nullptr;
};

class TRozliczenieTreeItem : public TListBoxItemInternal {
public:
    TRozliczenieTreeItem(TRozliczenieTree* InternalListBox, TXMLFormul* XMLFormul);
    ~TRozliczenieTreeItem() override;

    TXMLFormul* XMLFormul() const { return FXMLFormul; }
    TRozliczenieTree* Tree() const;
    const std::vector<TOsobaListBoxItemLayout*>& OsobaLayoutList() const { return FOsobaLayoutList; }
    QWidget* ContentLayout() const { return FContentLayout; }
    void SetText(const QString& Value) override;
    void CreateChildren();
    // The instances of a collection entry get their items (and lose them).
    void FormulCreated(TXMLFormul* Formul);
    void UpdateBackgroundColor();
    // Shows this item's row buttons and puts away those of every other entry of the tree.
    void ShowRowButtons();
    QTimer* MouseMoveTimer() const { return FMouseMoveTimer; }
    // The fill the refresh chose: accent when a form of the entry is chosen, else white, grey when disabled.
    TAlphaColor BackgroundColor() const { return FBackgroundColor; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;

private:
    friend class TOsobaListBoxItemLayout;
    void LayoutRows();
    void MouseMoveTimerTimer();

    TXMLFormul* FXMLFormul;
    QWidget* FContentLayout = nullptr;
    std::vector<TOsobaListBoxItemLayout*> FOsobaLayoutList;
    TAlphaColor FBackgroundColor = 0xFFFFFFFF;
    QTimer* FMouseMoveTimer = nullptr;
};

class TRozliczenieTreeGroupItem : public TListBoxItemInternal {
public:
    TRozliczenieTreeGroupItem(TRozliczenieTree* InternalListBox, TXMLFormulGroup* XMLFormulGroup);
    ~TRozliczenieTreeGroupItem() override;
    TXMLFormulGroup* XMLFormulGroup() const { return FXMLFormulGroup; }
    QLabel* Caption() const { return FCaption; }
    QLabel* OsobaCaption() const { return FOsobaCaption; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TXMLFormulGroup* FXMLFormulGroup;
    QLabel* FCaption = nullptr;
    QLabel* FOsobaCaption = nullptr;
};

class TRozliczenieTree : public TListBoxInternal {
public:
    TRozliczenieTree(QWidget* AOwner, TKogoDanePIT Kogo, TCreateRozliczenieFrame* CreateRozliczenieFrame);

    TCreateRozliczenieFrame* CreateRozliczenieFrame() const { return FCreateRozliczenieFrame; }
    TKogoDanePIT Kogo() const { return FKogo; }
    int RodzajRozliczenia() const { return FRodzajRozliczenia; }
    TXMLRozliczenie* XMLRozliczenie() const { return FXMLRozliczenie; }
    void SetXMLRozliczenie(TXMLRozliczenie* Value);
    TRozliczenieTree* OtherRozliczenieTree() const { return FOtherRozliczenieTree; }
    void SetOtherRozliczenieTree(TRozliczenieTree* Value) { FOtherRozliczenieTree = Value; }
    void RefreshRozliczenieTree();
    // Every entry item, depth first.
    std::vector<TRozliczenieTreeItem*> EntryItems() const;
    TRozliczenieTreeItem* ItemOf(TXMLFormul* XMLFormul) const;
    void TreeKeyDown(int Key);
    // Up and Down from a row: the next entry shown on the screen in that direction gets the selection and
    // its row's focus; an entry folded away is passed over. Without From, the first (Direction 1) or last
    // (-1) such entry. False when there is none.
    bool FocusNeighbour(TRozliczenieTreeItem* From, int Direction);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    TCreateRozliczenieFrame* FCreateRozliczenieFrame;
    TKogoDanePIT FKogo;
    int FRodzajRozliczenia = 1;
    bool FBroadCast = true;
    TXMLRozliczenie* FXMLRozliczenie = nullptr;
    TRozliczenieTree* FOtherRozliczenieTree = nullptr;
};

// The create button; on the year tab it opens a list of the kinds instead.
class TCreateRozliczenieButton : public TFlatButton {
public:
    explicit TCreateRozliczenieButton(TCreateRozliczenieFrame* CreateRozliczenieFrame);
    bool DropDownVisible() const { return FDropDownVisible; }
    void SetDropDownVisible(bool Value);
    void Click() override;
    QWidget* Popup() const { return FPopup; }
    // The highlighted entry of the kinds list, -1 for none.
    int HighlightedIndex() const { return FHighlighted; }

protected:
    float GetAutoSizeExtraWidth() override { return FDropDownVisible ? 15 : 0; }
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ChooseEntry(int Index);
    void Highlight(int Index);

    TCreateRozliczenieFrame* FCreateRozliczenieFrame;
    uComponents::TImage* FDropDownButton = nullptr;
    QWidget* FPopup = nullptr;
    std::vector<QLabel*> FEntries;
    int FHighlighted = -1;
    bool FDropDownVisible = false;
};

class TCreateRozliczenieFrame : public QFrame {
public:
    using TOnShowFormulPreview = std::function<void(QWidget* Control, TXMLFormul* XMLFormul)>;

    TCreateRozliczenieFrame(QWidget* AOwner, bool EditMode, TMainFormInternal* MainForm);
    ~TCreateRozliczenieFrame() override;

    int RodzajRozliczenia() const { return FRodzajRozliczenia; }
    void SetRodzajRozliczenia(int Value);
    void UpdateRodzajRozliczenia();
    void UpdateTreeView(const QString& TreeValues);
    bool ZeZmarlymMalzonkiem() const;
    void SetZeZmarlymMalzonkiem(bool Value);
    bool StartYearFrameVisible() const;
    void SetStartYearFrameVisible(bool Value);
    TXMLRozliczenie* XMLRozliczenie() const { return FXMLRozliczenie.get(); }
    bool EditMode() const { return FEditMode; }
    TMainFormInternal* MainForm() const { return FMainForm; }
    bool UpdatingTreeView() const { return FUpdatingTreeView; }
    int GetFormulCount() const;
    // The deceased-spouse flag of the settlement open in the window.
    bool OpenRozliczenieMalzonekZmarl() const;

    TUiNotifyEvent OnCreateRozliczenie;
    TOnShowFormulPreview OnShowFormulPreview;
    TNotifyEventList& OnRodzajRozliczeniaChange() { return FOnRodzajRozliczeniaChange; }
    TNotifyEventList& OnTabChange() { return FOnTabChange; }

    TCreateRozliczenieButton* CreateRozliczenieButton() const { return FCreateRozliczenieButton; }
    TFlatButton* ClearButton() const { return FClearButton; }
    TStartYearFrame* StartYearFrame() const { return FStartYearFrame; }
    TStartLayoutTabControl* StartLayoutTabControl() const { return FStartLayoutTabControl; }
    TStartLayoutTabButton* YearTab() const { return FYearTab; }
    TStartLayoutTabButton* KindTab(int Kind) const;
    TRozliczenieTree* NewFormulTreePodatnik() const { return FNewFormulTreePodatnik; }
    TRozliczenieTree* NewFormulTreeMalzonek() const { return FNewFormulTreeMalzonek; }
    TFlatProgressBar* ProgressBar() const { return FProgressBar; }
    QWidget* FormArea() const { return Layout1; }
    QWidget* ProgressArea() const { return Layout10; }
    bool CreatingRozliczenie() const { return FCreatingRozliczenie; }

    void CreateRozliczenieButtonClick();
    void ClearButtonClick();
    void ActiveCalcModuleChange();

private:
    void RodzajTabSelect(TStartLayoutTabButton* Tab, int Kind, bool& CanSelect);
    void YearTabSelect();
    void StartYearLabelClick(QObject* Sender);
    void CreateRozliczenieTimerTimer();
    // The window's settlement takes the frame's choice, converted first when the kind changed.
    void ApplyStructure(TMainFormInternal* Window, const std::function<void(TPITFormul*)>& Progress,
                        bool MarkDeceased);
    void RefreshTrees();
    QString YearCaption() const;
    void FinishCreation(bool Cancelled);

    QWidget* Layout4 = nullptr;
    QWidget* Layout5 = nullptr;
    QWidget* Layout3 = nullptr;
    QWidget* Layout2 = nullptr;
    QWidget* Layout6 = nullptr;
    QWidget* Layout10 = nullptr;
    QWidget* Layout1 = nullptr;
    QWidget* Layout8 = nullptr;
    QWidget* Layout9 = nullptr;
    QWidget* Rectangle1 = nullptr;
    QWidget* Layout12 = nullptr;

    TMainFormInternal* FMainForm;
    bool FEditMode;
    std::unique_ptr<TXMLRozliczenie> FXMLRozliczenie;
    int FRodzajRozliczenia = 0;
    int FRodzajRozliczeniaPreviousTab = 0;
    // "Tak" to the no-spouse question: the switch goes off on the settlement that converts to a spouses'
    // kind.
    bool FNoSpouseSwitchOff = false;
    QString FTreeValues;
    QTimer* FCreateRozliczenieTimer = nullptr;
    int FFormulCount = 0;
    bool FUpdatingTreeView = false;
    bool FCreatingRozliczenie = false;
    bool FZeZmarlymMalzonkiem = false;
    TStartYearFrame* FStartYearFrame = nullptr;
    TStartLayoutTabControl* FStartLayoutTabControl = nullptr;
    TStartLayoutTabButton* FYearTab = nullptr;
    TStartLayoutTabButton* FIndywidualne = nullptr;
    TStartLayoutTabButton* FSamotnie = nullptr;
    TStartLayoutTabButton* FRazem = nullptr;
    TStartLayoutTabButton* FOsobno = nullptr;
    TRozliczenieTree* FNewFormulTreePodatnik = nullptr;
    TRozliczenieTree* FNewFormulTreeMalzonek = nullptr;
    TCreateRozliczenieButton* FCreateRozliczenieButton = nullptr;
    TFlatButton* FClearButton = nullptr;
    TFlatProgressBar* FProgressBar = nullptr;
    TNotifyEventList FOnRodzajRozliczeniaChange;
    TNotifyEventList FOnTabChange;
};
