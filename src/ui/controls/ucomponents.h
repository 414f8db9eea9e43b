#pragma once
// The program's own versions of the platform controls: effects that obey the shadow setting, menu items
// with identifiers and their JSON for other processes, the callout, the image with icons and frame
// animations, the label with links and Alt letters, check boxes that size to their text, the speed button
// with its hint and shortcut, the scroll box, the memo, the combo box and the button that size themselves.

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/html_label.h"
#include "ui/controls/kit_shapes.h"

#include "calc/framework/notify_event_list.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <vector>

class TFABitmap;
class TIconsModule;
class TTextHintHelper;

// The icons of the application object; a module of the kit's own before the core made one (tests).
TIconsModule& KitIcons();
// The form display setting that switches shadows and glows on.
bool KitShadowsEnabled();

using TUiNotifyEvent = std::function<void(QObject* Sender)>;

// The platform's 16-bit shortcut code: virtual key, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut KeySequenceToShortCut(const QKeySequence& Sequence);
QKeySequence ShortCutToKeySequence(TShortCut ShortCut);
// The virtual key of a Qt key (0 when it has none).
int QtKeyToVirtualKey(int Key);
Qt::KeyboardModifiers ShortCutShift(TShortCut ShortCut);

// A control whose caption underlines the letter of its Alt shortcut.
class IKeyShortcut {
public:
    virtual ~IKeyShortcut() = default;
    virtual TShortCut GetShortcut() const = 0;
};

namespace uComponents {

class TShadowEffect : public QGraphicsDropShadowEffect {
public:
    explicit TShadowEffect(QObject* AOwner = nullptr);
    bool Enabled() const { return isEnabled(); }
    // Stays off while the shadow setting is off.
    void SetEnabled(bool Value);
};

class TGlowEffect : public QGraphicsDropShadowEffect {
public:
    explicit TGlowEffect(QObject* AOwner = nullptr);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value);
};

class TMenuBar;

class TMenuItem : public QAction {
public:
    struct TShortcutRecord {
        int Key = 0; // virtual key
        Qt::KeyboardModifiers Shift;
    };

    explicit TMenuItem(QObject* AOwner = nullptr, const QString& Name = {});
    ~TMenuItem() override;
    // Told of each item as it is made, before its owner connects its command (activity tracking).
    static std::function<void(TMenuItem*)>& CreateHook();

    // The MD5 of the name path, made on first read and kept.
    QString ID();
    QString AsJSON();
    QString Text() const { return FText; }
    void SetText(const QString& Value);
    void SetEnabled(bool Value);
    void SetVisible(bool Value);
    bool IsChecked() const { return isChecked(); }
    void SetIsChecked(bool Value);
    TShortCut ShortCut() const { return KeySequenceToShortCut(shortcut()); }
    void SetShortCut(TShortCut Value);
    QImage Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& Value);
    // The letter of the text that opens the item with Alt (a menu of the bar); shown underlined.
    QChar AccessKey() const { return FAccessKey; }
    void SetAccessKey(QChar Value);
    QString OverrideShortcutText() const { return FOverrideShortcutText; }
    void SetOverrideShortcutText(const QString& Value);

    void AddOverrideShortCut(int Key, Qt::KeyboardModifiers Shift);
    void RemoveOverrideShortCut(int Key, Qt::KeyboardModifiers Shift);
    int OverrideShortCutCount() const {
        return FOverrideShortcutList ? int(FOverrideShortcutList->size()) : 0;
    }
    // An override key clicks the item and is consumed (Key becomes 0).
    void DialogKey(int& Key, Qt::KeyboardModifiers Shift);

    // Makes Item the last sub-item (its parent changes, which is reported).
    void AddItem(TMenuItem* Item);
    // The same for each of Items in turn; the bar's names are read once for all of them.
    void AddItems(const std::vector<TMenuItem*>& Items);
    std::vector<TMenuItem*> Items() const;
    TMenuItem* ParentItem() const { return dynamic_cast<TMenuItem*>(parent()); }
    // The first menu bar of this kind among the parents.
    TMenuBar* MenuBar() const;
    void Click() { trigger(); }

private:
    friend class TMenuBar;
    QString NamePath() const;
    void NotifyChange();
    void ApplyShortcuts();
    void UpdateShownText();

    QString FID;
    std::unique_ptr<std::vector<TShortcutRecord>> FOverrideShortcutList;
    QString FOverrideShortcutText;
    QString FText;
    QChar FAccessKey;
    QImage FBitmap;
    std::unique_ptr<QMenu> FSubMenu;
    TShortCut FShortCut = 0;
};

class TMenuBar : public QMenuBar {
public:
    explicit TMenuBar(QWidget* AOwner = nullptr);
    ~TMenuBar() override;

    TNotifyEventList& OnChange();
    bool OnChangeTimerMode() const { return FOnChangeTimerMode; }
    void SetOnChangeTimerMode(bool Value) { FOnChangeTimerMode = Value; }
    uTimerInternal::TTimer* OnChangeTimer() const { return FOnChangeTimer; }
    void NotifyChange(TMenuItem* Sender);
    QString AsJSON();
    // Clicks the first item (depth first) with the ID; false when there is none.
    bool DoClickByItemID(const QString& ID);
    // Adds a top-level item; a name that is empty or taken in this bar is made unique first.
    void AddItem(TMenuItem* Item);
    std::vector<TMenuItem*> Items() const;
    // Gives each of Items (and its sub-items), in turn, a name unused elsewhere in the bar.
    void EnsureUniqueNames(const std::vector<TMenuItem*>& Items);

private:
    uTimerInternal::TTimer* FOnChangeTimer = nullptr;
    std::unique_ptr<TNotifyEventList> FOnChange;
    bool FOnChangeTimerMode = true;
    QPointer<TMenuItem> FOnChangeTimerSender;
    int FNameCounter = 0;
};

// A callout shape whose padding follows its tip, with an optional shadow and accent border.
class TCalloutRectangleInternal : public uiplatform::TCalloutRectangle {
public:
    explicit TCalloutRectangleInternal(QObject* AOwner = nullptr);
    ~TCalloutRectangleInternal() override;
    bool AutoPadding() const { return FAutoPadding; }
    void SetAutoPadding(bool Value);
    void SetCalloutLength(float Value);
    void SetCalloutPosition(uiplatform::TCalloutPosition Value);
    bool MainColorStroke() const { return FMainColorStrike; }
    void SetMainColorStroke(bool Value);
    TShadowEffect* ShadowEffect() const { return FShadowEffect; }
    bool Shadow() const { return FShadowEffect != nullptr; }
    void SetShadow(bool Value);
    bool MainColorShadow() const { return FMainColorShadow; }
    void SetMainColorShadow(bool Value);

private:
    void UpdatePadding();
    void ColorShadow();

    bool FAutoPadding = false;
    bool FMainColorStrike = false;
    TShadowEffect* FShadowEffect = nullptr;
    bool FMainColorShadow = false;
};

class TImage : public QWidget, public IAccentColored {
public:
    explicit TImage(QWidget* AOwner = nullptr);
    ~TImage() override;

    const QImage& Bitmap() const { return FBitmap; }
    // A plain picture, shown in its own colours (the mask, if any, is dropped).
    void SetBitmap(const QImage& Value);
    QString GifResName() const { return FGifResName; }
    void SetGifResName(const QString& Name);
    uint32_t GifTime() const { return FGifTime; }
    void SetGifTime(uint32_t Value);
    int GifCurrentFrameIndex() const { return FGifCurrentFrameIndex; }
    void SetGifCurrentFrameIndex(int Value);
    void GifStart();
    void GifStop();
    bool IsGifRunning() const;
    int GifFrameCount() const { return int(FGifFrameList.size()); }
    int GifAssignedFrameIndex() const { return FGifAssignedFrameIndex; }
    uTimerInternal::TTimer* GifTimer() const { return FGifTimer; }
    // One frame step at the given tick count (the timer passes the system's).
    void GifFrameStep(uint32_t Now);

    TFABitmap* FABitmap() const { return FFABitmap; }
    void SetFABitmap(TFABitmap* Value);
    TAlphaColor FAColor() const { return FFAColor; }
    void SetFAColor(TAlphaColor Value);
    void SetAColor(TAlphaColor Value) override { SetFAColor(Value); }
    bool EnableUpdateFABitmap() const { return FEnableUpdateFABitmap; }
    void SetEnableUpdateFABitmap(bool Value) { FEnableUpdateFABitmap = Value; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void UpdateFABitmap();
    void ShowBitmap(const QImage& Value);

    uTimerInternal::TTimer* FGifTimer = nullptr;
    QString FGifResName;
    std::vector<QImage> FGifFrameList;
    int FGifCurrentFrameIndex = 0;
    int FGifAssignedFrameIndex = -1;
    bool FGifLoop = true;
    uint32_t FGifTime = 0;
    uint32_t FGifStartTime = 0;
    TFABitmap* FFABitmap = nullptr;
    // A mask nobody colours keeps its own black, so it shows on the light surfaces.
    TAlphaColor FFAColor = 0xFF000000;
    bool FEnableUpdateFABitmap = true;
    QImage FBitmap;
};

class TLabel : public THTMLLabel, public uiplatform::ITextPresenter {
public:
    explicit TLabel(QWidget* AOwner = nullptr);

    void SetText(const QString& Value);
    bool IsLink() const { return FIsLink; }
    void SetIsLink(bool Value);
    IKeyShortcut* KeyShortcut() const { return FKeyShortcut; }
    void SetKeyShortcut(IKeyShortcut* Value) { FKeyShortcut = Value, update(); }
    TUiNotifyEvent OnTextChange;
    // Fired after every change of the label's size.
    std::function<void(TLabel*)> OnResize;

    // The label takes the size of its text (its width only while it does not wrap).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    Qt::Alignment TextAlign() const { return FTextAlign; }
    void SetTextAlign(Qt::Alignment Value) { FTextAlign = Value, update(); }
    Qt::Alignment VertTextAlign() const { return FVertTextAlign; }
    void SetVertTextAlign(Qt::Alignment Value) { FVertTextAlign = Value, update(); }
    void SetWordWrap(bool Value);
    double FontSize() const { return font().pointSizeF(); }
    void SetFontSize(double Value);
    void SetBold(bool Value);
    // The font was taken out of the style: the label keeps its own size.
    bool StyledFontSize() const { return FStyledFontSize; }
    void SetStyledFontSize(bool Value) { FStyledFontSize = Value; }
    TAlphaColor FontColor() const override { return THTMLLabel::FontColor(); }
    void SetFontColor(TAlphaColor Value) override { THTMLLabel::SetFontColor(Value); }
    void UpdateAutoSize();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void TagsChanged() override;

private:
    bool FIsLink = false;
    bool FLinkHitTest = false;
    IKeyShortcut* FKeyShortcut = nullptr;
    bool FAutoSize = false;
    bool FStyledFontSize = true;
    Qt::Alignment FTextAlign = Qt::AlignLeft;
    Qt::Alignment FVertTextAlign = Qt::AlignTop;
};

// What the check box and the radio button share: sizing to the text and one change event per key or
// release that changed the state.
template <class TBase> class TToggleInternal : public TBase {
public:
    explicit TToggleInternal(QWidget* AOwner = nullptr);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    void SetText(const QString& Value);
    bool IsChecked() const { return this->isChecked(); }
    void SetIsChecked(bool Value) { this->setChecked(Value); }
    TUiNotifyEvent OnChange;
    TUiNotifyEvent OnApplyStyleLookup;
    void UpdateSize();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    template <class F> void HoldChange(F Base);
    bool FAutoSize = false;
    bool FHoldChange = false;
};

// Its width also takes the controls aligned to its right.
class TCheckBox : public TToggleInternal<QCheckBox> {
public:
    using TToggleInternal<QCheckBox>::TToggleInternal;
};

class TRadioButton : public TToggleInternal<QRadioButton> {
public:
    using TToggleInternal<QRadioButton>::TToggleInternal;
};

class TSpeedButton : public QAbstractButton, public IKeyShortcut {
public:
    explicit TSpeedButton(QWidget* AOwner = nullptr);
    ~TSpeedButton() override;

    // The click handler; without one a click opens (or toggles) the hint.
    TUiNotifyEvent OnClick;
    virtual void Click();
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    TShortCut Shortcut() const { return FShortcut; }
    void SetShortcut(TShortCut Value);
    TShortCut GetShortcut() const override { return FShortcut; }
    // Shortcuts of the button's action; a button duplicating one leaves the key to the platform.
    std::vector<TShortCut> ActionShortCuts;
    TTextHintHelper* Hint() const { return FHint; }
    QString StyleLookup() const { return FStyleLookup; }
    void SetStyleLookup(const QString& Value) { FStyleLookup = Value, update(); }
    QString Text() const { return text(); }
    void SetText(const QString& Value) { setText(Value); }
    virtual void AssignBitmap(const QImage* Bitmap);
    TImage* Image() const { return FImage; }
    QPoint LocalToScreenHook(const QPoint& Point) const { return mapToGlobal(Point); }

    // The key handling of the window before (DialogKey) and after the controls had the key.
    void DialogKey(int& Key, Qt::KeyboardModifiers Shift);
    void AfterDialogKey(int& Key, Qt::KeyboardModifiers Shift);
    TUiNotifyEvent OnApplyStyleLookupInternal;
    // Mouse events reach the button while the look of a containing control decides itself.
    bool IsPressed() const { return isDown(); }
    bool IsMouseOver() const { return underMouse(); }

protected:
    virtual void UpdateDefaultLook();
    virtual void StyleLookupApplied() {}
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void WatchWindowKeys();

    QWidget* FFocusBorder = nullptr;
    TImage* FImage = nullptr;
    uTimerInternal::TTimer* FOnClickTimer = nullptr;
    bool FTimerClick = false;
    bool FShowFocusBorder = false;
    bool FDefault = false;
    TShortCut FShortcut = 0;
    TTextHintHelper* FHint = nullptr;
    QString FStyleLookup;
    QPointer<QWidget> FWatchedWindow;
};

class TVertScrollBox : public QScrollArea {
public:
    explicit TVertScrollBox(QWidget* AOwner = nullptr);
    QScrollBar* HScrollBar() const { return horizontalScrollBar(); }
    QScrollBar* VScrollBar() const { return verticalScrollBar(); }
};

class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* AOwner = nullptr) : QPlainTextEdit(AOwner) {}
};

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* AOwner = nullptr);
    TLabel* DefaultTextLabel();
    bool HasDefaultTextLabel() const { return FDefaultTextLabel != nullptr; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    void UpdateToMaxWidthItem();
    void DoAutoSize();

private:
    void UpdateLabelVisibility();
    TLabel* FDefaultTextLabel = nullptr;
    bool FAutoSize = false;
};

class TButton : public QPushButton {
public:
    explicit TButton(QWidget* AOwner = nullptr);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    float AutoSizeMinWidth() const { return FAutoSizeMinWidth; }
    void SetAutoSizeMinWidth(float Value);
    void SetText(const QString& Value);
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();
    // The left and right margins of the button's text.
    static constexpr int TextMargins = 12;
    void DoAutoSize();

private:
    bool FAutoSize = false;
    float FAutoSizeMinWidth = 0;
    int FUpdating = 0;
};

} // namespace uComponents
