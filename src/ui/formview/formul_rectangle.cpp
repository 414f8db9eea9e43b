/*
 * Turns one shape widget into a tab, a tab strip, a check box or an icon button. SetComponentType
 * chooses the role, and BuildParts creates the child controls the first time that role is set.
 * Tabs act through their parent: checking one asks the strip's veto handler, unchecks the sibling
 * tabs, then notifies the strip and the tab itself. Clicks on the bare rectangle and on a tab's
 * covering button both end in Click. The text, value and bitmap accessors work on the built parts,
 * so the type has to be set before them.
 */
#include "ui/formview/formul_rectangle.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"

#include <QMouseEvent>

namespace uFormulComponents {

namespace {
constexpr TAlphaColor TabBarColor = 0xFFD3D3D3;

// Passes the entering and leaving of a button to handlers taken over from its rectangle.
class TEnterLeaveFilter : public QObject {
public:
    // The button becomes the filter's parent and so frees it.
    TEnterLeaveFilter(QObject* Button, TUiNotifyEvent Enter, TUiNotifyEvent Leave)
        : QObject(Button), FEnter(std::move(Enter)), FLeave(std::move(Leave)) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Enter && FEnter) FEnter(Watched);
        if (Event->type() == QEvent::Leave && FLeave) FLeave(Watched);
        // False lets the button go on handling the event, so its own hover look still works.
        return false;
    }

private:
    TUiNotifyEvent FEnter, FLeave;
};
} // namespace

TRectangle::TRectangle(QWidget* AOwner) : TShapeWidget(AOwner) {}

// Destroying the filter object is enough to detach it from the button. The pointer is null when no
// filter was made or its button has already gone, and deleting null does nothing.
void TRectangle::DropMouseEnterLeave() {
    OnMouseEnter = nullptr;
    OnMouseLeave = nullptr;
    delete FEnterLeaveFilter.data();
}

TRectangle::~TRectangle() {
    // SetTabItemChecked hands this brush to the colour manager. The bar is a child widget, freed
    // by the base destructor after this body, so the brush still exists here.
    if (FTabItemRectangle) ColorManager().UnregisterObject(FTabItemRectangle->Shape()->Fill());
}

// The fill and stroke are cleared on every call, even when the type stays the same. The parts are
// built once per type: FBuiltTypes holds one bit for each, so ctButton (4) sets 1 << 4 = 16, and
// setting that type again later finds the bit and keeps the existing parts.
void TRectangle::SetComponentType(TComponentType Value) {
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    update();
    if (Value == FComponentType) return;
    FComponentType = Value;
    const uint8_t bit = uint8_t(1u << int(Value));
    if (FBuiltTypes & bit) return;
    FBuiltTypes |= bit;
    BuildParts(Value);
}

void TRectangle::BuildParts(TComponentType Type) {
    using uiplatform::SetWidgetAlign;
    using uiplatform::TWidgetAlign;
    switch (Type) {
    case ctTabItem: {
        FTabItemMaxWidth = 0;
        Shape()->Fill()->SetColor(0xFFFFFFFF);
        FTabItemLabel = new uComponents::TLabel(this);
        SetWidgetAlign(FTabItemLabel, TWidgetAlign::Top);
        FTabItemLabel->SetStyledFontSize(false);
        FTabItemLabel->SetFontSize(15);
        FTabItemLabel->SetTextAlign(Qt::AlignHCenter);
        // The height comes from the size hint, so the font size has to be set before this.
        FTabItemLabel->resize(FTabItemLabel->width(), FTabItemLabel->sizeHint().height());
        FTabItemRectangle = new TRectangle(this);
        SetWidgetAlign(FTabItemRectangle, TWidgetAlign::Bottom);
        FTabItemRectangle->resize(width(), 4);
        FTabItemRectangle->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
        FTabItemRectangle->Shape()->Fill()->SetColor(TabBarColor);
        FTabItemRectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Created last, so it lies above the label and the bar and receives the tab's clicks.
        FTabSpeedButton = new uComponents::TSpeedButton(this);
        FTabSpeedButton->SetStyleLookup(QStringLiteral("SpeedButtonNoVisible"));
        SetWidgetAlign(FTabSpeedButton, TWidgetAlign::Contents);
        FTabSpeedButton->OnClick = [this](QObject*) { Click(); };
        // Child widgets added to a parent that is already visible stay hidden until shown.
        for (QWidget* w : {static_cast<QWidget*>(FTabItemLabel), static_cast<QWidget*>(FTabItemRectangle),
                           static_cast<QWidget*>(FTabSpeedButton)})
            w->show();
        break;
    }
    case ctCheckBox: {
        FCheckBox = new uComponents::TCheckBox(this);
        SetWidgetAlign(FCheckBox, TWidgetAlign::Top);
        FCheckBoxLabel = new uComponents::TLabel(FCheckBox);
        // The left margin of 18 keeps the caption clear of the check mark.
        SetWidgetAlign(FCheckBoxLabel, TWidgetAlign::Top, QMarginsF(18, 0, 0, 0));
        FCheckBoxLabel->SetWordWrap(true);
        FCheckBoxLabel->SetAutoSize(true);
        FCheckBoxLabel->OnResize = [this](uComponents::TLabel*) { CheckBoxCaptionResized(); };
        FCheckBox->installEventFilter(this); // its caption follows its width
        FCheckBox->show();
        FCheckBoxLabel->show();
        break;
    }
    case ctButton: {
        FButton = new uComponents::TSpeedButton(this);
        SetWidgetAlign(FButton, TWidgetAlign::Client);
        // The handlers as they are now; later ones go to the button directly.
        FButton->OnClick = OnClick;
        const TUiNotifyEvent enter = OnMouseEnter, leave = OnMouseLeave;
        FButtonImage = new uComponents::TImage(FButton);
        SetWidgetAlign(FButtonImage, TWidgetAlign::Client, QMarginsF(2, 2, 2, 2));
        // The image covers the button, so it has to let the mouse through to it.
        FButtonImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (enter || leave) {
            FEnterLeaveFilter = new TEnterLeaveFilter(FButton, enter, leave);
            FButton->installEventFilter(FEnterLeaveFilter);
        }
        FButton->show();
        FButtonImage->show();
        break;
    }
    default:
        break;
    }
    // Places the new parts now instead of at the next resize.
    uiplatform::AlignChildWidgets(this, Shape()->Padding());
}

bool TRectangle::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FCheckBox && Event->type() == QEvent::Resize) uiplatform::AlignChildWidgets(FCheckBox);
    return TShapeWidget::eventFilter(Watched, Event);
}

// Fits the rectangle and the check box to the wrapped caption. A caption 34 high with paddings of
// 2 and 2.5 gives 38.5, rounded up to 39. Both widths are kept, so the caption does not wrap anew
// because of this.
void TRectangle::CheckBoxCaptionResized() {
    const QMarginsF p = Shape()->Padding();
    const int h = int(std::ceil(FCheckBoxLabel->height() + p.top() + p.bottom()));
    resize(width(), h);
    FCheckBox->resize(FCheckBox->width(), h);
}

// With tab A checked, checking B asks the strip about B (true), then about A (false), as siblings
// go through this same method. A reports its change, the strip reports once, and B reports last. A
// tab already in the wanted state returns at once.
void TRectangle::SetTabItemChecked(bool Value) {
    if (Value == FTabItemChecked) return;
    auto* strip = dynamic_cast<TRectangle*>(parentWidget());
    // Only a ctTabControl parent is asked and notified, but sibling tabs are unchecked under a
    // parent of another type too.
    if (strip && strip->FComponentType != ctTabControl) strip = nullptr;
    if (strip && strip->TabControlOnBeforeChange) {
        bool doChange = true;
        strip->TabControlOnBeforeChange(this, Value, doChange);
        if (!doChange) return;
    }
    FTabItemChecked = Value;
    if (Value && parentWidget()) {
        for (QObject* o : parentWidget()->children())
            if (auto* r = dynamic_cast<TRectangle*>(o); r && r != this && r->FComponentType == ctTabItem)
                r->SetTabItemChecked(false);
        if (strip && strip->TabControlOnChange) strip->TabControlOnChange(strip);
    }
    if (FTabItemRectangle) {
        uiplatform::TBrush* fill = FTabItemRectangle->Shape()->Fill();
        if (Value)
            ColorManager().SetObjectColor(fill);
        else
            ColorManager().SetObjectColor(fill, TabBarColor);
        FTabItemRectangle->update();
    }
    if (TabItemOnChange) TabItemOnChange(this);
}

QString TRectangle::TabItemText() const {
    return FTabItemLabel ? FTabItemLabel->Text() : QString();
}

// Before the label is built the text is dropped, not kept for later.
void TRectangle::SetTabItemText(const QString& Value) {
    if (FTabItemLabel) FTabItemLabel->SetText(Value);
}

QString TRectangle::CheckBoxText() const {
    return FCheckBoxLabel ? FCheckBoxLabel->Text() : QString();
}

void TRectangle::SetCheckBoxText(const QString& Value) {
    if (FCheckBoxLabel) FCheckBoxLabel->SetText(Value);
}

bool TRectangle::CheckBoxValue() const {
    return FCheckBox && FCheckBox->isChecked();
}

void TRectangle::SetCheckBoxValue(bool Value) {
    if (FCheckBox) FCheckBox->setChecked(Value);
}

QImage TRectangle::ButtonBitmap() const {
    return FButtonImage ? FButtonImage->Bitmap() : QImage();
}

void TRectangle::SetButtonBitmap(const QImage& Value) {
    // A deep copy, so the button's picture does not depend on pixel memory held by the caller.
    if (FButtonImage) FButtonImage->SetBitmap(Value.copy());
}

void TRectangle::SetResizeRightSide(bool Value) {
    FResizeRightSide = Value;
    // Without tracking, Qt sends move events only while a button is held, and the resize cursor
    // would not appear on hovering.
    setMouseTracking(Value);
}

// OnClick runs first for every type and must not free this rectangle, because members are read
// after it. Clicking a checked tab still runs OnClick and the focus reset; SetTabItemChecked then
// changes nothing.
void TRectangle::Click() {
    if (OnClick) OnClick(this);
    if (FComponentType != ctTabItem) return;
    TBusyCursorScope busy;
    if (TMainFormInternal* w = TMainFormInternal::FindMainFormByOwner(this))
        if (TRozliczenieCore* c = w->RozliczenieCore()) c->FormulControlResetFocus();
    SetTabItemChecked(true);
}

// Hidden tabs get no share. Four visible tabs without a maximum width in a strip 401 wide get 100
// each, the fraction being cut off.
void TRectangle::TabControlResize() {
    std::vector<TRectangle*> tabs;
    for (QObject* o : children())
        if (auto* r = dynamic_cast<TRectangle*>(o); r && r->FComponentType == ctTabItem && !r->isHidden())
            tabs.push_back(r);
    int i = 0, a = 0;
    for (TRectangle* t : tabs) {
        if (t->FTabItemMaxWidth <= 0)
            ++i;
        else
            a = t->FTabItemMaxWidth;
    }
    if (i > 0 && width() != a)
        for (TRectangle* t : tabs)
            t->resize(int((width() - a) / double(i)), t->height());
    uiplatform::AlignChildWidgets(this, Shape()->Padding());
}

void TRectangle::mouseReleaseEvent(QMouseEvent* Event) {
    TShapeWidget::mouseReleaseEvent(Event);
    // A press dragged off the rectangle before the release is not a click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
}

void TRectangle::mouseMoveEvent(QMouseEvent* Event) {
    TShapeWidget::mouseMoveEvent(Event);
    if (!FResizeRightSide) return;
    // The edge zone is two pixels: at a width of 100 it starts at x = 98. Just the cursor changes
    // here.
    if (Event->position().x() >= width() - 2)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
}

void TRectangle::enterEvent(QEnterEvent* Event) {
    TShapeWidget::enterEvent(Event);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TRectangle::leaveEvent(QEvent* Event) {
    TShapeWidget::leaveEvent(Event);
    // The pointer may leave from the edge zone with the resize cursor still set.
    unsetCursor();
    if (OnMouseLeave) OnMouseLeave(this);
}

void TRectangle::resizeEvent(QResizeEvent* Event) {
    TShapeWidget::resizeEvent(Event);
    if (FTabItemRectangle) FTabItemRectangle->resize(width(), 4);
    // Resizing the tabs calls this method in each tab whose size changes, which widens its own
    // bar.
    if (FComponentType == ctTabControl) TabControlResize();
}

} // namespace uFormulComponents
