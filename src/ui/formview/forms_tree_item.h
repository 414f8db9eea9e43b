#pragma once
// One row of the forms tree: a form with its caption, or a person group. While the pointer is over it or
// it is selected it shows small buttons: add an annex, change the kind (or move a PIT/D or PIT/B),
// split the amounts, delete the form. Its background follows the form's most severe finding.

#include "ui/controls/list_box_internal.h"
#include "ui/formview/formul_rectangle.h"

#include "transfer/data_transfer_intf.h"

class TFormulCollection;
class TFormulMenu;
class TFormulTree;
class TPITFormul;

class TFormulTreeViewItem : public TListBoxItemInternal {
public:
    static constexpr int ButtonSize = 20;

    explicit TFormulTreeViewItem(TFormulTree* FormulTree);
    ~TFormulTreeViewItem() override;

    TFormulTree* FormulTree() const { return FFormulTree; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    void SetPITFormul(TPITFormul* Value);
    TFormulCollection* FormulCollection() const { return FFormulCollection; }
    void SetFormulCollection(TFormulCollection* Value) { FFormulCollection = Value; }
    TKogoDanePIT Kogo() const { return FKogo; }
    void SetKogo(TKogoDanePIT Value) { FKogo = Value; }
    // The caption on one line: each CR LF one blank, then each double blank one blank.
    QString TextOneLineFormat() const;
    bool ShowButtonsEnabled() const { return FShowButtonsEnabled; }
    void SetShowButtonsEnabled(bool Value) { FShowButtonsEnabled = Value; }

    uFormulComponents::TRectangle* ChangeSkalaFormulButton() const { return FChangeSkalaFormul; }
    uFormulComponents::TRectangle* AddButton() const { return FAddButton; }
    uFormulComponents::TRectangle* DeleteButton() const { return FDeleteButton; }
    uFormulComponents::TRectangle* InputFormulsButton() const { return FInputFormulsButton; }
    bool DeleteButtonOpaque() const;
    TFormulMenu* MovePITMenu() const { return FMovePITMenu; }
    uTimerInternal::TTimer* DeleteButtonTimer() const { return FDeleteButtonTimer; }
    uTimerInternal::TTimer* HideButtonsTimer() const { return FHideButtonsTimer; }
    // The background the finding gave (0: the style's own).
    TAlphaColor ErrorColor() const { return FErrorColor; }

    void ShowButtons();
    void HideButtons();
    // After a selection change of the list box.
    void RefreshButtons();
    // After a rebuild or a deletion of the tree.
    void UpdateInputFormulsButton();
    void UpdateMovePITMenu();
    void UpdateErrorColor();
    void UpdateBackground() override;
    void DoSelected() override;
    void DoUnselected() override;

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    uFormulComponents::TRectangle* MakeButton(int Padding, const QImage* Icon);
    void SetDeleteButtonOpaque(bool Value);
    void ButtonEnterLeave();
    void LayoutButtons();
    void HideTimerTick();
    void DeleteDialogue();
    void ChangeButtonClick();
    void MoveButtonClick();
    bool IsMenuOpen() const;
    bool IsMoveMenuOpen() const;
    void UpdateHints();

    TFormulTree* FFormulTree;
    TPITFormul* FPITFormul = nullptr;
    TFormulCollection* FFormulCollection = nullptr;
    TKogoDanePIT FKogo = kogo_podatnika;
    uFormulComponents::TRectangle* FChangeSkalaFormul;
    uFormulComponents::TRectangle* FAddButton;
    uFormulComponents::TRectangle* FDeleteButton;
    uFormulComponents::TRectangle* FInputFormulsButton;
    uTimerInternal::TTimer* FHideButtonsTimer;
    uTimerInternal::TTimer* FDeleteButtonTimer;
    bool FHideButtons = false;
    bool FShowButtonsEnabled = true;
    [[maybe_unused]] bool FInputFormul = false;
    TFormulMenu* FMovePITMenu = nullptr;
    uTimerInternal::TTimer* FMovePITMenuTimer = nullptr;
    TPITFormul* FMovePITSource = nullptr;
    TPITFormul* FMovePITDesc = nullptr;
    bool FMouseOver = false;
    TAlphaColor FErrorColor = 0;
};
