#pragma once
// The popup menus of the topic groups: the popup window with the taxpayer's frame (and the spouse's beside
// it for spouses), the four group frames with their rows, and the small "+" button with its delayed hint.
// A row's click is handed to the handler the person menu gives the popup; the popup only marks the row.

#include "assistant/ui/asystent_wrappers.h" // TMenuID, TKogoDane

#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class TAnimatedFloat;
class TShapeWidget;
namespace uComponents {
class TImage;
}
namespace uTimerInternal {
class TTimer;
}
namespace uiplatform {
class TPopup;
}

class TCustomMenuFrame;

using TMenuItemIDDynArray = std::vector<TMenuID>;
enum TMenuItemAction { mi_OpenOrNew, mi_AddNew };

struct TMenuItemInternal {
    TMenuID id = item_Unknown;
    QString c;
    int8_t max = 1; // 1: once per person; -1: several
    QAbstractButton* btn = nullptr;
    bool checked = false;
};

using TMenuItemClickEvent = std::function<void(
    QObject* Sender, TKogoDane Kogo, const TMenuItemInternal& MenuItem, TMenuItemAction menuAction)>;
// A group frame class: makes a frame of that class (owner and parent given).
using TCustomMenuFrameClass = TCustomMenuFrame* (*)(QWidget* AOwner);

struct TFrameDataRecord {
    TCustomMenuFrameClass CustomMenuFrameClass = nullptr;
    TMenuItemIDDynArray CheckedItems;
};

// The "+" of a row: a small button whose hint opens after the pointer rested on it for half a second.
class TCornerButton : public QToolButton {
public:
    explicit TCornerButton(QWidget* AOwner = nullptr);
    ~TCornerButton() override;
    QString Hint() const { return FHint; }
    void SetHint(const QString& Value);
    uTimerInternal::TTimer* HintTimer() const { return FHintTimer; }
    bool HintOpen() const;
    QLabel* HintLabel() const { return FHintLabel; }

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void HintTimerTick();
    void FreeHint();

    QString FHint;
    uiplatform::TPopup* FHintPopup = nullptr;
    QLabel* FHintLabel = nullptr;
    uTimerInternal::TTimer* FHintTimer = nullptr;
};

// A row button of a group frame: shown pressed while the person has the topic.
class TMenuRowButton : public QPushButton {
public:
    explicit TMenuRowButton(QWidget* AOwner = nullptr);
    TCornerButton* CornerButton() const { return FCornerButton; }
    TCornerButton* AddCornerButton();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TCornerButton* FCornerButton = nullptr;
};

class TCustomMenuFrame : public QWidget {
public:
    explicit TCustomMenuFrame(QWidget* AOwner = nullptr);
    ~TCustomMenuFrame() override;

    // The class the frame was made by (the popup reuses a window whose frames match its records).
    TCustomMenuFrameClass FrameClass() const { return FFrameClass; }

    void SetMenuItems(const std::vector<TMenuItemInternal>& Items);
    void UpdateButtons();
    const std::vector<TMenuItemInternal>& MenuItems() const { return FMenuItems; }
    TKogoDane Kogo() const { return FKogo; }
    virtual void SetKogo(TKogoDane Value);
    virtual bool CanWideMode() const { return false; }
    virtual double WideModeHeight() const { return 0; }
    TMenuItemIDDynArray CheckedItems() const;
    void SetCheckedItems(const TMenuItemIDDynArray& Ids);
    TMenuItemClickEvent OnClickMenu;
    bool MultiFrame() const { return FMultiFrame; }
    void SetMultiFrame(bool Value);
    int MultiIndex() const { return FMultiIndex; }
    void SetMultiIndex(int Value);
    bool WideMode() const { return FWideMode; }
    void SetWideMode(bool Value);

    // The row of an id (none when the frame has no such row).
    TMenuRowButton* ButtonOf(TMenuID Id) const;
    TShapeWidget* rBackground() const { return FrBackground; }
    QWidget* TopLayout() const { return FTopLayout; }
    QLabel* lCaption() const { return FlCaption; }
    QLabel* lMultiCaption() const { return FlMultiCaption; }
    uComponents::TImage* Image1() const { return FImage1; }
    QWidget* MainLayout() const { return FMainLayout; }
    uTimerInternal::TTimer* MenuButtonClickTimer() const { return FMenuButtonClickTimer; }
    uTimerInternal::TTimer* AddButtonClickTimer() const { return FAddButtonClickTimer; }

protected:
    // One block of segments, each a run of rows beside its vertical side heading (a "+" where a row asks
    // for one); the block goes below the last one.
    struct TSegment {
        QStringList Heading;
        std::vector<bool> Plus;
    };
    QWidget* AddBlock(const std::vector<TSegment>& Segments);
    // Lays out the blocks: one column, or (wide) the blocks of WideRight in a second column.
    void LayoutBlocks();
    void SetBaseText(const QString& Value);
    // The word after the base text: "małżonka" for the spouse, "podatnika" otherwise.
    QString PersonWord() const;
    void AddInfoIcon(const QString& HintText);
    void resizeEvent(QResizeEvent* Event) override;

    TCustomMenuFrameClass FFrameClass = nullptr;
    std::vector<QWidget*> FBlocks;
    std::vector<size_t> FWideRight; // indexes of blocks that move to the right column in wide mode
    QString FBaseText;

private:
    void UpdateCaption();
    void MenuButtonClick(QObject* Sender);
    void AddButtonClick(QObject* Sender);
    void ClickTimerTick(bool Add);

    TKogoDane FKogo = kdUndef;
    std::vector<TMenuItemInternal> FMenuItems;
    uTimerInternal::TTimer* FMenuButtonClickTimer;
    uTimerInternal::TTimer* FAddButtonClickTimer;
    QPointer<QObject> FClickedSender;
    bool FWideMode = false;
    int FOrgWidth = 0, FOrgHeight = 0;
    bool FMultiFrame = false;
    int FMultiIndex = -1;
    TShapeWidget* FrBackground;
    QWidget* FTopLayout;
    QLabel* FlCaption;
    QLabel* FlMultiCaption;
    uComponents::TImage* FImage1;
    uComponents::TImage* FInfoImage = nullptr;
    QWidget* FMainLayout;
};

class TPrzychodyMenuFrame : public TCustomMenuFrame {
public:
    explicit TPrzychodyMenuFrame(QWidget* AOwner = nullptr);
    bool CanWideMode() const override { return true; }
    double WideModeHeight() const override;
};
class TPrzychodyZagranicaMenuFrame : public TCustomMenuFrame {
public:
    explicit TPrzychodyZagranicaMenuFrame(QWidget* AOwner = nullptr);
};
class TOdliczeniaMenuFrame : public TCustomMenuFrame {
public:
    explicit TOdliczeniaMenuFrame(QWidget* AOwner = nullptr);
};
class TZaliczkiMenuFrame : public TCustomMenuFrame {
public:
    explicit TZaliczkiMenuFrame(QWidget* AOwner = nullptr);
};

// The person variants: each sets its person and names its class for the popup.
class TPrzychodyMenuFrame_Pod : public TPrzychodyMenuFrame {
public:
    explicit TPrzychodyMenuFrame_Pod(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TPrzychodyMenuFrame_Pod(AOwner); }
};
class TPrzychodyMenuFrame_Mal : public TPrzychodyMenuFrame {
public:
    explicit TPrzychodyMenuFrame_Mal(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TPrzychodyMenuFrame_Mal(AOwner); }
};
class TPrzychodyZagranicaMenuFrame_Pod : public TPrzychodyZagranicaMenuFrame {
public:
    explicit TPrzychodyZagranicaMenuFrame_Pod(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TPrzychodyZagranicaMenuFrame_Pod(AOwner); }
};
class TPrzychodyZagranicaMenuFrame_Mal : public TPrzychodyZagranicaMenuFrame {
public:
    explicit TPrzychodyZagranicaMenuFrame_Mal(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TPrzychodyZagranicaMenuFrame_Mal(AOwner); }
};
class TOdliczeniaMenuFrame_Pod : public TOdliczeniaMenuFrame {
public:
    explicit TOdliczeniaMenuFrame_Pod(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TOdliczeniaMenuFrame_Pod(AOwner); }
};
class TOdliczeniaMenuFrame_Mal : public TOdliczeniaMenuFrame {
public:
    explicit TOdliczeniaMenuFrame_Mal(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TOdliczeniaMenuFrame_Mal(AOwner); }
};
class TZaliczkiMenuFrame_Pod : public TZaliczkiMenuFrame {
public:
    explicit TZaliczkiMenuFrame_Pod(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TZaliczkiMenuFrame_Pod(AOwner); }
};
class TZaliczkiMenuFrame_Mal : public TZaliczkiMenuFrame {
public:
    explicit TZaliczkiMenuFrame_Mal(QWidget* AOwner = nullptr);
    static TCustomMenuFrame* Create(QWidget* AOwner) { return new TZaliczkiMenuFrame_Mal(AOwner); }
};

// The borderless popup window of one or two group frames; it grows open from the clicked row downwards.
class TMenuForm : public QWidget {
public:
    explicit TMenuForm(QWidget* MainForm);
    ~TMenuForm() override;

    static void ShowMenu(QWidget* Sender, QWidget* ParentForm,
                         const std::vector<TFrameDataRecord>& FrameDataRecord,
                         const TMenuItemClickEvent& MenuItemClickEvent);
    // The menu windows alive now.
    static std::vector<TMenuForm*> MenuForms();
    // The screen height the placement keeps clear of (tests put their own; 0: the screen's).
    static int& ScreenHeightOverride();

    const std::vector<TCustomMenuFrame*>& MenuFrameList() const { return FMenuFrameList; }
    QWidget* MainForm() const { return FMainForm; }
    TAnimatedFloat* AnimatedFloat() const { return FAnimatedFloat; }
    double OrgHeight() const { return FOrgHeight; }
    QWidget* rLine() const { return FrLine; }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetMenuOpen(bool Value);

    QPointer<QWidget> FMainForm;
    std::vector<TCustomMenuFrame*> FMenuFrameList;
    TAnimatedFloat* FAnimatedFloat;
    double FOrgHeight = 0;
    QWidget* FrLine;
};
