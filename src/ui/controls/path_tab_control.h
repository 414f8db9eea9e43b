#pragma once
// A row of chevron-shaped steps, each with a small upper text, a bold title and an icon, one of them
// selected; each step overlaps the next by 15 so that its pointed end lies over the next step. The first
// step of the main window's row can carry a drop-down of the window's settlement-kind commands.

#include "ui/controls/flat_buttons.h"
#include "ui/controls/popups.h"

#include <vector>

class TPathTabItem;

class TPathTabControl : public QWidget {
public:
    explicit TPathTabControl(QWidget* AOwner = nullptr);
    ~TPathTabControl() override;

    TPathTabItem* Add();
    const std::vector<TPathTabItem*>& TabItems() const { return FTabItems; }
    // The widths over the visible items: the first takes its share, every further one 15 more.
    void LayoutWidths();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TPathTabItem;
    std::vector<TPathTabItem*> FTabItems;
};

enum class TPathTabLook { Normal, MouseOver, Selected, Disabled };

class TPathTabItem : public QWidget {
public:
    explicit TPathTabItem(TPathTabControl* PathTabControl);
    ~TPathTabItem() override;

    TPathTabControl* PathTabControl() const { return FPathTabControl; }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool Value);
    uComponents::TImage* Icon() const { return FImage; }
    uComponents::TLabel* Label1() const { return FLabel1; }
    uComponents::TLabel* Label2() const { return FLabel2; }
    QString Label1Text() const { return FLabel1->Text(); }
    void SetLabel1Text(const QString& Value);
    QString Label2Text() const { return FLabel2->Text(); }
    void SetLabel2Text(const QString& Value);
    bool RodzajRozliczeniaButton() const { return FRodzajRozliczenia != nullptr; }
    void SetRodzajRozliczeniaButton(bool Value);
    TFlatButtonMenu* RodzajRozliczeniaButtonControl() const { return FRodzajRozliczenia; }
    // The settlement-kind menu, made on the first drop-down.
    uiplatform::TPopupMenu* PopupMenu() const { return FPopupMenu; }
    // Opens the menu of the main window's "Zmień rozliczenie" commands at the button.
    void ShowRodzajRozliczeniaMenu();
    uiplatform::TPath* ContentPath() const { return FContentPath; }
    uiplatform::TPath* BackgroundPath() const { return FBackgroundPath; }
    uiplatform::TPath* ShadowPath() const { return FShadowPath; }
    // The outline as it was last built, in item coordinates.
    QPolygonF Outline() const { return FRoot->Data(); }
    QWidget* Layout() const { return FLayout; }
    TPathTabLook LastLook() const { return FLastLook; }

    TUiNotifyEvent OnClick;
    void Click();
    void setVisible(bool Visible) override;
    void UpdateLook();

protected:
    virtual void SetNormalStyle();
    virtual void SetMouseOverStyle();
    virtual void SetSelectedStyle();
    virtual void SetDisabledStyle();

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    friend class TPathTabControl;
    void BuildOutline();
    void Relayout();
    void UpdateHeightMode();
    void FitTitleFont();
    void PlaceButton();
    void PlaceLabels();
    double TitleTextHeight() const;
    void ApplyLook(float BackgroundOpacity, TAlphaColor Background, bool BackgroundAccent, TAlphaColor Border,
                   bool BorderAccent, TAlphaColor Parts, bool PartsAccent);

    enum class TTitleAlign { Top, Client, Bottom };

    TPathTabControl* FPathTabControl;
    bool FIsSelected = false;
    uiplatform::TPath* FRoot;
    uComponents::TImage* FImage;
    QWidget* FLayout;
    uComponents::TLabel* FLabel1;
    uComponents::TLabel* FLabel2;
    uiplatform::TPath* FContentPath;
    uiplatform::TPath* FBackgroundPath;
    uiplatform::TPath* FShadowPath = nullptr;
    uComponents::TShadowEffect* FShadowEffect = nullptr;
    TFlatButtonMenu* FRodzajRozliczenia = nullptr;
    uiplatform::TPopupMenu* FPopupMenu = nullptr;
    bool FMouseOver = false;
    bool FPressed = false;
    bool FCompact = false;
    TTitleAlign FTitleAlign = TTitleAlign::Top;
    double FTitleRightMargin = 0;
    TPathTabLook FLastLook = TPathTabLook::Normal;
};
