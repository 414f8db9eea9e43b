/*
 * Draws the flat buttons from a small shape tree and restyles them by state. Mouse, focus and
 * enabled events lead to UpdateStyle, which picks one look and calls its virtual hook; subclasses
 * override the hooks to change borders and icon colours. Caption and icon are child widgets made
 * on demand, and whichever comes second makes room for the other. With auto size on, a caption
 * that changes width passes through UpdateAutoSizeWidth to the button's own width. Border and icon
 * colours go through the shared ColorManager, and the destructor unregisters their objects there.
 */
#include "ui/controls/flat_buttons.h"

#include "ui/controls/icons_module.h"

#include "app/utils/controls_host.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace flat_buttons {

// The application has a main window (the platform's main form).
bool MainFormExists() {
    if (ControlsHost() && ControlsHost()->HasMainForms()) return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TMainFormBase*>(w)) return true;
    return false;
}

constexpr TAlphaColor BorderColor = 0xFFD3D3D3;
constexpr TAlphaColor DeleteColor = 0xFFE74C3C;

void SetIconColor(uComponents::TImage* Icon, TAlphaColor Color) {
    if (Icon) ColorManager().SetObjectColor(Icon, Color);
}

constexpr QRgb FocusFrameColor = 0xFF505050;

} // namespace flat_buttons

TFlatButton::TFlatButton(QWidget* AOwner)
    : uComponents::TSpeedButton(AOwner), FRoot(new uiplatform::TLayout(this)) {
    SetStyleLookup(QStringLiteral("SpeedButtonNoVisible"));
    FAutoSizeMinWidth = 0;
    // The virtual calls here reach TFlatButton's own versions, so a subclass with another look has
    // to restyle after this constructor.
    CreateContent();
    UpdateStyle();
}

TFlatButton::~TFlatButton() {
    TColorManager& m = ColorManager();
    if (FIcon) m.UnregisterObject(FIcon);
    m.UnregisterObject(FContent->Fill());
    m.UnregisterObject(FContent->Stroke());
    m.UnregisterObject(FBackground->Fill());
    m.UnregisterObject(FBackground->Stroke());
}

void TFlatButton::CreateContent() {
    FContent = new uiplatform::TSidesRectangle(FRoot);
    FContent->setObjectName(QStringLiteral("Content"));
    FContent->SetAlign(uiplatform::TAlignLayout::Contents);
    FContent->SetHitTest(false);
    FContent->Fill()->SetColor(0xFFFFFFFF);
    FBackground = new uiplatform::TSidesRectangle(FContent);
    FBackground->setObjectName(QStringLiteral("Background"));
    FBackground->SetAlign(uiplatform::TAlignLayout::Client);
    // One pixel in from every side, so the border drawn by Content stays uncovered.
    FBackground->SetMargins(QMarginsF(1, 1, 1, 1));
    FBackground->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FBackground->SetHitTest(false);
    // Lies over the whole button, so it must let the mouse through and take no focus; the press
    // and release handlers set its down state by hand.
    FSpeedButton = new uComponents::TSpeedButton(this);
    FSpeedButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSpeedButton->setFocusPolicy(Qt::NoFocus);
    uiplatform::SetWidgetAlign(FSpeedButton, uiplatform::TWidgetAlign::Contents);
}

TNotifyEventList& TFlatButton::OnClickList() {
    if (!FOnClickList) FOnClickList = std::make_unique<TNotifyEventList>();
    return *FOnClickList;
}

void TFlatButton::Click() {
    if (!OnClick && (!FOnClickList || FOnClickList->Count() == 0)) {
        uComponents::TSpeedButton::Click();
        return;
    }
    // A handler may delete the button; the guard is then null and the click list, gone with it, is
    // not touched.
    QPointer<TFlatButton> self(this);
    if (OnClick) OnClick(this);
    if (self && FOnClickList) FOnClickList->BroadCast(this);
}

void TFlatButton::CreateCaption() {
    if (FCaption) return;
    FCaption = new uComponents::TLabel(this);
    FCaption->SetKeyShortcut(this);
    FCaption->SetStyledFontSize(false);
    FCaption->SetTextAlign(Qt::AlignHCenter);
    FCaption->SetVertTextAlign(Qt::AlignVCenter);
    FCaption->setFont(font());
    FCaption->SetWordWrap(false);
    // Ties the button's width to the caption's. Blank text and a caption without auto size are
    // passed over, which lets SetAutoSize change the caption's width without resizing the button.
    FCaption->OnResize = [this](uComponents::TLabel* L) {
        if (!L->Text().trimmed().isEmpty() && L->AutoSize()) UpdateAutoSizeWidth();
    };
    SetAutoSize(FAutoSize);
    UpdateDefaultLook();
    if (FIcon) {
        uiplatform::SetWidgetAlign(FIcon, uiplatform::TWidgetAlign::MostLeft, QMarginsF(5, 0, 0, 0));
        FIcon->resize(16, FIcon->height());
    }
    FCaption->show();
    uiplatform::AlignChildWidgets(this);
    UpdateStyle();
}

void TFlatButton::CreateIcon() {
    if (FIcon) return;
    FIcon = new uComponents::TImage(this);
    FIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    FIcon->resize(16, height());
    if (FCaption)
        uiplatform::SetWidgetAlign(FIcon, uiplatform::TWidgetAlign::MostLeft, QMarginsF(5, 0, 0, 0));
    else
        uiplatform::SetWidgetAlign(FIcon, uiplatform::TWidgetAlign::Client);
    FIcon->show();
    uiplatform::AlignChildWidgets(this);
    UpdateStyle();
}

void TFlatButton::AssignBitmap(const QImage* Bitmap) {
    if (!Bitmap) {
        if (FIcon) ColorManager().UnregisterObject(FIcon);
        delete FIcon;
        FIcon = nullptr;
        uiplatform::AlignChildWidgets(this);
        return;
    }
    CreateIcon();
    FIcon->SetBitmap(Bitmap->copy());
    if (FAutoSize) UpdateAutoSizeWidth();
}

void TFlatButton::SetText(const QString& Value) {
    CreateCaption();
    FCaption->SetText(Value);
}

QString TFlatButton::Text() const {
    return FCaption ? FCaption->Text() : QString();
}

void TFlatButton::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (!FCaption) return;
    if (Value) {
        FCaption->SetAutoSize(false);
        FCaption->resize(FCaption->width() + 10, FCaption->height());
    }
    if (FAutoSize)
        uiplatform::SetWidgetAlign(FCaption, uiplatform::TWidgetAlign::Left, QMarginsF(5, 0, 0, 0));
    else
        uiplatform::SetWidgetAlign(FCaption, uiplatform::TWidgetAlign::Client);
    FCaption->SetAutoSize(FAutoSize);
    uiplatform::AlignChildWidgets(this);
}

void TFlatButton::SetAutoSizeMinWidth(float Value) {
    if (Value == FAutoSizeMinWidth) return;
    FAutoSizeMinWidth = Value;
    if (FAutoSize) {
        SetAutoSize(false);
        SetAutoSize(true);
    }
}

// Fits the button to its caption: the caption's width, its left margin twice, and the icon with
// its margin. A caption of 60 with margin 5 and an icon of 16 with margin 5 give 60 + 10 + 21 =
// 91. Without an icon and with a minimum of 100, the caption is stretched to 90 and the button
// becomes 100.
void TFlatButton::UpdateAutoSizeWidth() {
    // Resizing the caption below can fire OnResize, which calls back into here; the flag ends that
    // loop at once.
    if (FInAutoSize || !FCaption) return;
    FInAutoSize = true;
    const double left = uiplatform::WidgetMargins(FCaption).left();
    double a = FCaption->width() + 2 * left;
    if (FIcon) a += FIcon->width() + uiplatform::WidgetMargins(FIcon).left();
    if (FAutoSizeMinWidth != 0 && FCaption->width() < FAutoSizeMinWidth) {
        FCaption->resize(int(FAutoSizeMinWidth - 2 * left), FCaption->height());
        a = FAutoSizeMinWidth;
    }
    resize(int(std::ceil(GetAutoSizeExtraWidth() + a)), height());
    FInAutoSize = false;
}

// Measures the text itself, not the caption's current width. An icon counts unless it was hidden
// explicitly, so a window not yet shown does not change the result. Without a main form or a
// caption it is 0.
float TFlatButton::CalculateWidth() {
    if (!flat_buttons::MainFormExists() || !FCaption) return 0;
    const QFont f = FCaption->font();
    float w =
        float(CalculateTextSize(&f, FCaption->Text()).x() + 2 * uiplatform::WidgetMargins(FCaption).left());
    if (FIcon && !FIcon->isHidden()) w += float(FIcon->width() + uiplatform::WidgetMargins(FIcon).left());
    return w;
}

void TFlatButton::UpdateDefaultLook() {
    if (!FCaption) return;
    QFont f = FCaption->font();
    f.setBold(Default());
    FCaption->setFont(f);
    FCaption->UpdateAutoSize();
}

// Picks the look by rank: disabled, pressed, mouse over, focused, normal. A focused button under
// the mouse thus gets MouseOver. In TFlatButton itself only the normal hook sets colours; in the
// other states what was last set stays.
void TFlatButton::UpdateStyle() {
    if (!isEnabled()) {
        FLastLook = TFlatButtonLook::Disabled;
        SetDisabledStyle();
    } else if (isDown()) {
        FLastLook = TFlatButtonLook::Pressed;
        SetPressedStyle();
    } else if (FMouseOver) {
        FLastLook = TFlatButtonLook::MouseOver;
        SetMouseOverStyle();
    } else if (hasFocus()) {
        FLastLook = TFlatButtonLook::Focused;
        SetFocusedStyle();
    } else {
        FLastLook = TFlatButtonLook::Normal;
        SetNormalStyle();
    }
    update();
}

void TFlatButton::SetNormalStyle() {
    SetDefaultBackgroundGradient(FBackground);
    ColorManager().SetObjectColor(FContent->Stroke(), flat_buttons::BorderColor);
    if (FCaption) FCaption->SetFontColor(0xFF000000);
}

void TFlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    uiplatform::PaintShapeTree(p, FRoot);
    // The keyboard's stop is seen: the focused look alone is the normal one.
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgba(flat_buttons::FocusFrameColor), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // On a button of 100 by 25 the frame runs from pixel 2 to 97 across, as drawRect draws one
        // pixel beyond the width of 95; two pixels stay free on each side.
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void TFlatButton::resizeEvent(QResizeEvent* Event) {
    uComponents::TSpeedButton::resizeEvent(Event);
    // The shapes are not widgets and get no resize of their own, so the tree is laid out by hand
    // before the child widgets.
    FRoot->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
    FRoot->Realign();
    uiplatform::AlignChildWidgets(this);
}

void TFlatButton::mousePressEvent(QMouseEvent* Event) {
    FSpeedButton->setDown(true);
    uComponents::TSpeedButton::mousePressEvent(Event);
    UpdateStyle();
}

void TFlatButton::mouseReleaseEvent(QMouseEvent* Event) {
    FSpeedButton->setDown(false);
    uComponents::TSpeedButton::mouseReleaseEvent(Event);
    UpdateStyle();
}

void TFlatButton::focusInEvent(QFocusEvent* Event) {
    uComponents::TSpeedButton::focusInEvent(Event);
    UpdateStyle();
}

void TFlatButton::focusOutEvent(QFocusEvent* Event) {
    uComponents::TSpeedButton::focusOutEvent(Event);
    UpdateStyle();
}

void TFlatButton::enterEvent(QEnterEvent* Event) {
    FMouseOver = true;
    uComponents::TSpeedButton::enterEvent(Event);
    UpdateStyle();
}

void TFlatButton::leaveEvent(QEvent* Event) {
    FMouseOver = false;
    uComponents::TSpeedButton::leaveEvent(Event);
    UpdateStyle();
}

void TFlatButton::changeEvent(QEvent* Event) {
    uComponents::TSpeedButton::changeEvent(Event);
    if (Event->type() != QEvent::EnabledChange) return;
    // Disabled controls are drawn faded, as the platform does.
    if (!isEnabled()) {
        auto* e = new QGraphicsOpacityEffect(this);
        e->setOpacity(0.6);
        setGraphicsEffect(e);
    } else if (qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect())) {
        setGraphicsEffect(nullptr);
    }
    UpdateStyle();
}

// An icon made later is coloured as well, because CreateIcon ends in UpdateStyle.
void TFlatButtonDelete::SetNormalStyle() {
    TFlatButton::SetNormalStyle();
    flat_buttons::SetIconColor(Icon(), flat_buttons::DeleteColor);
}

// Serves the mouse-over state too, since the base's SetMouseOverStyle calls it.
void TFlatButtonDelete::SetFocusedStyle() {
    TFlatButton::SetFocusedStyle();
    flat_buttons::SetIconColor(Icon(), flat_buttons::DeleteColor);
}

// Menu entries

TFlatButtonMenu::TFlatButtonMenu(QWidget* AOwner, TFABitmap* FABitmap) : TFlatButton(AOwner) {
    setFocusPolicy(Qt::NoFocus);
    if (AOwner) uiplatform::SetWidgetAlign(this, uiplatform::TWidgetAlign::Client);
    Content()->SetSides(0);
    Content()->Fill()->SetKind(uiplatform::TBrushKind::None);
    if (FABitmap) {
        CreateIcon();
        Icon()->SetFABitmap(FABitmap);
    }
    UpdateStyle();
}

TFlatButtonMenu* TFlatButtonMenu::CreateBitmap(QWidget* AOwner, const QImage& Bitmap) {
    auto* b = new TFlatButtonMenu(AOwner);
    b->CreateIcon();
    b->Icon()->SetBitmap(Bitmap.copy());
    return b;
}

TFlatButtonMenu::~TFlatButtonMenu() = default;

TNotifyEventList& TFlatButtonMenu::OnChangeList() {
    if (!FOnChangeList) FOnChangeList = std::make_unique<TNotifyEventList>();
    return *FOnChangeList;
}

// Does not compare with the old value: setting the same value again notifies again. State and look
// are updated first, so handlers see the new ones. OnChecked hears only of checking, the change
// list of both.
void TFlatButtonMenu::DoSetIsChecked(bool Value) {
    FIsChecked = Value;
    UpdateStyle();
    if (Value && OnChecked) OnChecked(this);
    if (FOnChangeList) FOnChangeList->BroadCast(this);
}

// Clears the border first, because the pressed and focused looks leave all sides on. The gradient
// is still set but hidden by opacity 0; a checked entry gets its border back from SetFocusedStyle.
void TFlatButtonMenu::SetNormalStyle() {
    Content()->SetSides(0);
    TFlatButton::SetNormalStyle();
    Background()->SetOpacity(0);
    if (FIsChecked) SetFocusedStyle();
}

void TFlatButtonMenu::SetDisabledStyle() {
    Content()->SetSides(0);
    Background()->SetOpacity(0);
    ColorManager().SetObjectColor(Background()->Fill(), 0xFFFFFFFF);
}

void TFlatButtonMenu::SetPressedStyle() {
    Content()->SetSides(uiplatform::sdAll);
}

void TFlatButtonMenu::SetFocusedStyle() {
    Content()->SetSides(uiplatform::sdAll);
}

void TFlatButtonMenuDelete::SetNormalStyle() {
    TFlatButtonMenu::SetNormalStyle();
    flat_buttons::SetIconColor(Icon(), flat_buttons::DeleteColor);
}

void TFlatButtonMenuDelete::SetFocusedStyle() {
    TFlatButtonMenu::SetFocusedStyle();
    flat_buttons::SetIconColor(Icon(), flat_buttons::DeleteColor);
}

void TFlatButtonMenuClear::SetNormalStyle() {
    TFlatButtonMenu::SetNormalStyle();
    flat_buttons::SetIconColor(Icon(), 0xFF808080);
}

// Hovering ends here as well, so the icon stays grey under the mouse.
void TFlatButtonMenuClear::SetFocusedStyle() {
    TFlatButtonMenu::SetFocusedStyle();
    flat_buttons::SetIconColor(Icon(), 0xFF808080);
}

// Adds up 20 for margins, the widest line of the caption, and an icon of at least 16 plus 5. A
// caption of 50 gives 70, and 91 with a 16-pixel icon; a 12-pixel icon counts as 16 too.
int FlatButtonContentWidth(const TFlatButton* Button) {
    int w = 20;
    if (Button->Caption()) {
        const QFontMetrics fm(Button->Caption()->font());
        int widest = 0;
        for (const QString& line : Button->Text().split(u'\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        w += widest;
    }
    if (Button->Icon() && !Button->Icon()->isHidden()) w += std::max(16, Button->Icon()->width()) + 5;
    return w;
}

// Sizes the button once. Qt holds later resizes to a fixed size, so UpdateAutoSizeWidth can no
// longer widen it and a longer text needs another call.
void FitFlatButtonToLayout(TFlatButton* Button, int Height) {
    Button->setFixedSize(FlatButtonContentWidth(Button), Height);
}
