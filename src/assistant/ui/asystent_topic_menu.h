#pragma once
// The person menus at the top of the topic tree: per person a collapsible list of five rows (income in
// Poland, income abroad, deductions and reliefs, advances and contributions, identification data), one
// person open at a time; for spouses, or when the tree is wide, one combined list whose rows are split into
// a taxpayer half and a spouse half. A group row opens its popup group menu; a topic chosen there opens.

#include "assistant/ui/asystent_group_menu.h"
#include "transfer/data_transfer_intf.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class TAnimatedFloat;
class TShapeWidget;
namespace uComponents {
class TImage;
}
namespace uMainForm {
class TMainForm;
}

// A row button of the menus: bold, left-aligned, without a focus border.
class TAsystentMenuRowButton : public QPushButton {
public:
    explicit TAsystentMenuRowButton(QWidget* AOwner = nullptr);
    // Where the last press lay (the combined rows split by it).
    std::function<void(QMouseEvent*)> OnMousePress;
    std::function<void()> OnMouseEnter, OnMouseLeave;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
};

class TAsystentMenuFrame : public QWidget {
public:
    using TOnExpandEvent = std::function<void(TAsystentMenuFrame* Sender, double NewHeight)>;
    TAsystentMenuFrame(QWidget* AOwner, uMainForm::TMainForm* MainForm);
    ~TAsystentMenuFrame() override;

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    bool AnimationRunning() const;
    bool AnimationEnabled() const { return FAnimationEnabled; }
    void SetAnimationEnabled(bool Value) { FAnimationEnabled = Value; }
    TKogoDane Kogo() const { return FKogo; }
    void SetKogo(TKogoDane Value) { FKogo = Value; }
    std::function<void(TAsystentMenuFrame*)> OnCollapse, OnAnimation, OnEndAnimation;
    TOnExpandEvent OnExpand;

    void SpeedButton1Click();
    // The four group rows, in order; Sender places the popup.
    void SpeedButton2Click(QWidget* Sender = nullptr);
    void SpeedButton3Click(QWidget* Sender = nullptr);
    void SpeedButton4Click(QWidget* Sender = nullptr);
    void SpeedButton5Click(QWidget* Sender = nullptr);
    void btnDaneIdentyfikacyjneClick();
    // The popup's click handler.
    void MenuItemClick(QObject* Sender, TKogoDane Kogo, const TMenuItemInternal& MenuItem,
                       TMenuItemAction menuAction);
    // The ids the person has (topic collections with items, input forms of the tree).
    TMenuItemIDDynArray CheckedIds(TKogoDane Kogo) const;

    double HeaderHeight() const;
    double FullHeight() const;
    TShapeWidget* Rectangle1() const { return FRectangle1; }
    uComponents::TImage* Image1() const { return FImage1; }
    QLabel* Label1() const { return FLabel1; }
    QPushButton* SpeedButton1() const { return FSpeedButton1; }
    QWidget* Rectangle2() const { return FRectangle2; }
    TAsystentMenuRowButton* btnPrzychodyWPolsce() const { return FbtnPrzychodyWPolsce; }
    TAsystentMenuRowButton* btnPrzychodyZagraniczne() const { return FbtnPrzychodyZagraniczne; }
    TAsystentMenuRowButton* btnUlgiOdliczenia() const { return FbtnUlgiOdliczenia; }
    TAsystentMenuRowButton* btnZaliczki() const { return FbtnZaliczki; }
    TAsystentMenuRowButton* btnDaneIdentyfikacyjne() const { return FbtnDaneIdentyfikacyjne; }
    TAnimatedFloat* ExpandAnimation() const { return FExpandAnimation; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ShowGroup(QWidget* Sender, TCustomMenuFrameClass Pod, TCustomMenuFrameClass Mal);
    void AnimationStep(double Value, bool Growing, double Target);
    std::vector<QWidget*> Rows() const;

    uMainForm::TMainForm* FMainForm;
    bool FExpanded = true;
    TAnimatedFloat* FExpandAnimation;
    bool FAnimationEnabled = true;
    TKogoDane FKogo = kdUndef;
    TShapeWidget* FRectangle1;
    uComponents::TImage* FImage1;
    QLabel* FLabel1;
    QPushButton* FSpeedButton1;
    QWidget* FRectangle2;
    std::vector<QWidget*> FRows;
    TAsystentMenuRowButton* FbtnPrzychodyWPolsce;
    TAsystentMenuRowButton* FbtnPrzychodyZagraniczne;
    TAsystentMenuRowButton* FbtnUlgiOdliczenia;
    TAsystentMenuRowButton* FbtnZaliczki;
    TAsystentMenuRowButton* FbtnDaneIdentyfikacyjne;
};

class TAsystentMenuContainerFrame : public QWidget {
public:
    TAsystentMenuContainerFrame(QWidget* AOwner, uMainForm::TMainForm* MainForm);

    void UpdateMenuToRodzajRozliczenia(TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    void OpenPodatnik(bool Animation);
    QWidget* GridCellItem() const { return FGridCellItem; }
    void SetGridCellItem(QWidget* Value);

    TAsystentMenuFrame* AsystentMenuFrame1() const { return FAsystentMenuFrame1; }
    TAsystentMenuFrame* AsystentMenuFrame2() const { return FAsystentMenuFrame2; }
    QWidget* LayoutPodatnikMalzonek() const { return FLayoutPodatnikMalzonek; }
    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    TAsystentMenuRowButton* btnDaneIdentyfikacyjne() const { return FCombined[0]; }
    TAsystentMenuRowButton* btnPrzychodyWPolsce() const { return FCombined[1]; }
    TAsystentMenuRowButton* btnPrzychodyZagraniczne() const { return FCombined[2]; }
    TAsystentMenuRowButton* btnUlgiOdliczenia() const { return FCombined[3]; }
    TAsystentMenuRowButton* btnZaliczki() const { return FCombined[4]; }
    TKogoDane PressedKogo() const { return FKogo; }
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia() const { return FRodzajRozliczenia; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FrameResize();
    void SetContainerHeight(double Value);
    void FrameExpand(TAsystentMenuFrame* Sender, double NewHeight);
    void FrameEndAnimation();
    void CombinedPress(TAsystentMenuRowButton* Button, QMouseEvent* Event);
    void CombinedClick(int Row);
    void CombinedEnter(int Row);
    void CombinedLeave(int Row);
    double CombinedHeight() const;
    void LayoutCombined();

    uMainForm::TMainForm* FMainForm;
    TAsystentMenuFrame* FAsystentMenuFrame1;
    TAsystentMenuFrame* FAsystentMenuFrame2;
    QWidget* FLayoutPodatnikMalzonek;
    QLabel* FLabel1;
    QLabel* FLabel2;
    std::vector<TShapeWidget*> FCombinedRows;
    std::vector<TAsystentMenuRowButton*> FCombined;
    QPointer<QWidget> FGridCellItem;
    bool FResizeLock = false;
    TDataTransfer_RodzajRozliczenia FRodzajRozliczenia = rrUndefined;
    TKogoDane FKogo = kdPod;
    bool FSetHightAnimation = false;
};
