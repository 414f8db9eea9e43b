/*
 * Builds a box's detail screen from stored component text. ReadComponentFromText fills an existing
 * scheme: it gets the parsed tree, checks the root class, sets the root's properties and then
 * makes the children depth-first through factories looked up by class name. A stored property goes
 * to the object's SetStoredProperty, which tries the class's own paths first and hands the rest
 * down to SetFMXControlProperty; a path nobody takes stops the read. Properties act at once and in
 * stored order, so a later one can override what an earlier one did. Unrounded geometry stays in
 * FControlData.Bounds, while the widget takes whole pixels.
 */
#include "ui/controls/fmx_screens.h"
#include "calc/framework/text_values.h"

#include "ui/controls/fmx_html_label.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/svg_icon.h"

#include "base/exception.h"
#include "base/format_settings.h"

#include <QHash>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <memory>
#include <mutex>

namespace fmx_screens {

// Property paths, set members and choice values are compared through this, so their letter case
// does not matter.
bool Is(const QString& Path, const char* Name) {
    return Path.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0;
}

// One of the names, by its position; raises naming the property otherwise.
int Choice(const TFMXValue& Value, const QString& Property, std::initializer_list<const char*> Names) {
    // The result indexes a table or is cast to an enum by the callers, so Names must stand in
    // exactly that order: "Center" among Leading, Center, Trailing gives 1.
    const QString v = Value.AsIdent(Property);
    int i = 0;
    for (const char* n : Names) {
        if (fmx_screens::Is(v, n)) return i;
        ++i;
    }
    // Reached when no name matched. The call has to raise, since there is no index to return after
    // it.
    FMXPropertyError(Property, Value.Line, QStringLiteral("nieznana wartość %1").arg(v));
}

// Rounds each of the four numbers by itself: x 10.4 with width 20.6 becomes 10 and 21. Callers
// pass the kept fractions every time, so rounding does not add up over repeated changes.
void ApplyBounds(QWidget* Control, const QRectF& Bounds) {
    Control->setGeometry(int(std::lround(Bounds.x())), int(std::lround(Bounds.y())),
                         int(std::lround(Bounds.width())), int(std::lround(Bounds.height())));
}

struct TRegisteredClass {
    QString Name;
    TFMXClassFactory Factory;
};

// Held inside a function so that the vector exists on first use, even when a registration runs
// during static initialisation elsewhere.
std::vector<TRegisteredClass>& Registry() {
    static std::vector<TRegisteredClass> r;
    return r;
}

// The pointer leads into the registry's vector, so it holds only until another class is added;
// look the class up again rather than keep it.
const TRegisteredClass* FindClass(const QString& Name) {
    for (const TRegisteredClass& c : Registry())
        if (c.Name.compare(Name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Applies the properties in the order of the text. An object that is not an IFMXStoredObject
// accepts none, so its first property raises; with no properties it passes.
void ApplyProperties(QObject* Object, const TFMXObjectText& Text) {
    auto* stored = dynamic_cast<IFMXStoredObject*>(Object);
    for (const TFMXProperty& p : Text.Properties) {
        bool known = false;
        try {
            known = stored && stored->SetStoredProperty(p.Path, p.Value);
        } catch (const ERycoError& e) {
            // A value error names the property and line but not the class, so the class name is
            // put in front here.
            throw ERycoError(QStringLiteral("%1: %2").arg(Text.ClassName, e.Message()));
        }
        if (!known)
            throw ERycoError(QStringLiteral("Klasa %1 nie ma właściwości %2 (wiersz %3)")
                                 .arg(Text.ClassName, p.Path)
                                 .arg(p.Line));
    }
}

// Goes depth-first: a control gets its own properties before its children are made, and the list
// in Root runs parent, its descendants, next sibling. Parent becomes the Qt parent, while Root
// stays the scheme at every depth.
void ReadChildren(TFMXEditorScheme* Root, QWidget* Parent, const TFMXObjectText& Text) {
    for (const auto& child : Text.Children) {
        const TRegisteredClass* c = FindClass(child->ClassName);
        if (!c)
            throw ERycoError(QStringLiteral("Nie odnaleziono klasy %1 (wiersz %2)")
                                 .arg(child->ClassName)
                                 .arg(child->Line));
        QWidget* w = c->Factory(Parent);
        if (!child->Name.isEmpty()) w->setObjectName(child->Name);
        // Listed before its properties are set, so that a control whose property raises is still
        // among the scheme's components.
        Root->AddComponent(w);
        ApplyProperties(w, *child);
        ReadChildren(Root, w, *child);
    }
}

} // namespace fmx_screens

// ----- shared properties -----

bool SetFMXControlProperty(QWidget* Control, TFMXControlData& Data, const QString& Path,
                           const TFMXValue& Value) {
    // Called only in the two size branches, so the sign check does not touch positions, which may
    // be negative.
    const auto size = [&] {
        const double v = Value.AsNumber(Path);
        if (v < 0) FMXPropertyError(Path, Value.Line, QStringLiteral("ujemny rozmiar"));
        return v;
    };
    // These four branches change the kept rectangle and fall through to ApplyBounds at the end;
    // the others return early. Moving an edge keeps the size and setting a size keeps the left top
    // corner, so the four may come in any order.
    if (fmx_screens::Is(Path, "Position.X"))
        Data.Bounds.moveLeft(Value.AsNumber(Path));
    else if (fmx_screens::Is(Path, "Position.Y"))
        Data.Bounds.moveTop(Value.AsNumber(Path));
    else if (fmx_screens::Is(Path, "Size.Width"))
        Data.Bounds.setWidth(size());
    else if (fmx_screens::Is(Path, "Size.Height"))
        Data.Bounds.setHeight(size());
    else if (fmx_screens::Is(Path, "Size.PlatformDefault")) {
        // Read only so that a value which is not a boolean raises; nothing is kept.
        Value.AsBool(Path);
        return true;
    } else if (fmx_screens::Is(Path, "TabOrder")) {
        Data.TabOrder = Value.AsInt(Path);
        return true;
    } else if (fmx_screens::Is(Path, "Visible")) {
        Data.Visible = Value.AsBool(Path);
        Control->setHidden(!Data.Visible);
        return true;
    } else if (fmx_screens::Is(Path, "HitTest")) {
        Control->setAttribute(Qt::WA_TransparentForMouseEvents, !Value.AsBool(Path));
        return true;
    } else if (fmx_screens::Is(Path, "Cursor")) {
        // Runs parallel to the names below. Entry 0 just holds the place of crDefault, which
        // unsets the cursor so that the widget shows its parent's.
        static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::ArrowCursor, Qt::PointingHandCursor,
                                                 Qt::IBeamCursor, Qt::SizeAllCursor};
        const int c =
            fmx_screens::Choice(Value, Path, {"crDefault", "crArrow", "crHandPoint", "crIBeam", "crSizeAll"});
        if (c == 0)
            Control->unsetCursor();
        else
            Control->setCursor(shapes[c]);
        return true;
    } else if (fmx_screens::Is(Path, "StyleLookup")) {
        Data.StyleLookup = Value.AsString(Path);
        return true;
    } else if (fmx_screens::Is(Path, "StyledSettings")) {
        Data.StyledSettings = Value.AsSet(Path);
        return true;
    } else if (fmx_screens::Is(Path, "Touch.InteractiveGestures")) {
        Data.InteractiveGestures = Value.AsSet(Path);
        return true;
    } else {
        return false;
    }
    fmx_screens::ApplyBounds(Control, Data.Bounds);
    return true;
}

// A cross-cast from the widget to the interface beside it in TFMXControl; a null Control gives
// null as well.
const TFMXControlData* FMXControlData(const QWidget* Control) {
    const auto* s = dynamic_cast<const IFMXStoredObject*>(Control);
    return s ? s->StoredControlData() : nullptr;
}

// False means that the path is not one of the three, which lets the callers go on with || to the
// next group of properties.
bool TFMXAnalysisHolder::SetAnalysisProperty(const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "GUID"))
        FAnalysisProperties.GUID = Value.AsString(Path);
    else if (fmx_screens::Is(Path, "AnalysisClassName"))
        FAnalysisProperties.AnalysisClassName = Value.AsString(Path);
    else if (fmx_screens::Is(Path, "Description"))
        FAnalysisProperties.Description = Value.AsString(Path);
    else
        return false;
    return true;
}

bool SetFMXTextSettingsProperty(uComponents::TLabel* Label, const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "Text")) {
        Label->SetText(Value.AsString(Path));
    } else if (fmx_screens::Is(Path, "TextSettings.Font.Size")) {
        const double v = Value.AsNumber(Path);
        // Accepts sizes above 0 up to and including 200.
        if (v <= 0 || v > 200)
            FMXPropertyError(Path, Value.Line, QStringLiteral("rozmiar czcionki poza zakresem"));
        Label->SetFontSize(v);
    } else if (fmx_screens::Is(Path, "TextSettings.Font.Family")) {
        // Starts from the label's current font, so that size and style set by earlier properties
        // remain.
        QFont f = Label->font();
        f.setFamily(Value.AsString(Path));
        Label->setFont(f);
    } else if (fmx_screens::Is(Path, "TextSettings.Font.Style")) {
        QFont f = Label->font();
        // The stored set is the whole style, so flags it leaves out must go: [fsBold] on an italic
        // label gives bold only, and an empty set gives plain text.
        f.setBold(false), f.setItalic(false), f.setUnderline(false), f.setStrikeOut(false);
        for (const QString& s : Value.AsSet(Path)) {
            if (fmx_screens::Is(s, "fsBold"))
                f.setBold(true);
            else if (fmx_screens::Is(s, "fsItalic"))
                f.setItalic(true);
            else if (fmx_screens::Is(s, "fsUnderline"))
                f.setUnderline(true);
            else if (fmx_screens::Is(s, "fsStrikeOut"))
                f.setStrikeOut(true);
            else
                FMXPropertyError(Path, Value.Line, QStringLiteral("nieznany styl %1").arg(s));
        }
        Label->setFont(f);
        // Bold or italic text differs in width, so the label measures itself again after the
        // change.
        Label->UpdateAutoSize();
    } else if (fmx_screens::Is(Path, "TextSettings.FontColor")) {
        Label->SetFontColor(Value.AsColor(Path));
    } else if (fmx_screens::Is(Path, "TextSettings.HorzAlign")) {
        static const Qt::Alignment a[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        Label->SetTextAlign(a[fmx_screens::Choice(Value, Path, {"Leading", "Center", "Trailing"})]);
    } else if (fmx_screens::Is(Path, "TextSettings.VertAlign")) {
        static const Qt::Alignment a[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        Label->SetVertTextAlign(a[fmx_screens::Choice(Value, Path, {"Leading", "Center", "Trailing"})]);
    } else if (fmx_screens::Is(Path, "TextSettings.WordWrap")) {
        Label->SetWordWrap(Value.AsBool(Path));
    } else {
        return false;
    }
    return true;
}

// ----- platform shapes -----

namespace FMXObjects {

TShape::TShape(QWidget* Parent)
    : TFMXControl(Parent), FFill(new uiplatform::TBrush(this, 0xFFE0E0E0)),
      FStroke(new uiplatform::TStrokeBrush(this)) {
    // The shapes may paint just an outline or a line; what they leave unpainted should show what
    // lies behind them.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TShape::SetStrokeDash(Qt::PenStyle Value) {
    FStrokeDash = Value;
    update();
}

// Thickness 0 has to become NoPen here, because Qt draws a pen of width 0 as a one-pixel line.
// Kinds other than None draw in the plain stroke colour.
QPen TShape::StrokePen() const {
    if (FStroke->Kind() == uiplatform::TBrushKind::None || FStroke->Thickness() <= 0) return QPen(Qt::NoPen);
    QPen pen(QColor::fromRgba(FStroke->Color()), FStroke->Thickness());
    pen.setStyle(FStrokeDash);
    return pen;
}

bool TShape::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    // Evaluated only by the Fill.Kind and Stroke.Kind branches; called for another path it would
    // raise on a value such as a colour.
    const auto kind = [&] {
        static const uiplatform::TBrushKind k[] = {
            uiplatform::TBrushKind::None, uiplatform::TBrushKind::Solid, uiplatform::TBrushKind::Gradient};
        return k[fmx_screens::Choice(Value, Path, {"None", "Solid", "Gradient"})];
    };
    if (fmx_screens::Is(Path, "Fill.Color"))
        FFill->SetColor(Value.AsColor(Path));
    else if (fmx_screens::Is(Path, "Fill.Kind"))
        FFill->SetKind(kind());
    else if (fmx_screens::Is(Path, "Stroke.Color"))
        FStroke->SetColor(Value.AsColor(Path));
    else if (fmx_screens::Is(Path, "Stroke.Kind"))
        FStroke->SetKind(kind());
    else if (fmx_screens::Is(Path, "Stroke.Thickness"))
        FStroke->SetThickness(float(Value.AsNumber(Path)));
    else if (fmx_screens::Is(Path, "Stroke.Dash")) {
        static const Qt::PenStyle s[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                         Qt::DashDotDotLine};
        SetStrokeDash(s[fmx_screens::Choice(Value, Path, {"Solid", "Dash", "Dot", "DashDot", "DashDotDot"})]);
    } else
        return TFMXControl::SetStoredProperty(Path, Value);
    // One repaint request for all of the shape's own paths; those handed to the base return before
    // it.
    update();
    return true;
}

void TRectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Fill()->Kind() != uiplatform::TBrushKind::None) p.fillRect(rect(), QColor::fromRgba(Fill()->Color()));
    const QPen pen = StrokePen();
    if (pen.style() == Qt::NoPen) return;
    p.setPen(pen);
    // A pen is centred on its path, so half its width is taken off each side to keep the stroke
    // inside the widget. A 100 x 40 rectangle with thickness 2 is drawn from (1, 1) to (99, 39).
    const double h = pen.widthF() / 2;
    p.drawRect(QRectF(rect()).adjusted(h, h, -h, -h));
}

void TLine::SetLineType(TLineType Value) {
    FLineType = Value;
    update();
}

bool TLine::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (!fmx_screens::Is(Path, "LineType")) return TShape::SetStoredProperty(Path, Value);
    // The position is cast straight to TLineType, so the names must follow the order of that enum.
    SetLineType(TLineType(fmx_screens::Choice(Value, Path, {"Diagonal", "Top", "Left", "Bottom", "Right"})));
    return true;
}

void TLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPen pen = StrokePen();
    if (pen.style() == Qt::NoPen) return;
    p.setPen(pen);
    // Edge lines are moved in by half the thickness so that their full width is seen: at height 20
    // and thickness 2 the bottom line runs at y = 19. The diagonal goes from corner to corner
    // without it.
    const double h = pen.widthF() / 2, w = width(), ht = height();
    switch (FLineType) {
    case TLineType::Diagonal:
        p.drawLine(QPointF(0, 0), QPointF(w, ht));
        break;
    case TLineType::Top:
        p.drawLine(QPointF(0, h), QPointF(w, h));
        break;
    case TLineType::Left:
        p.drawLine(QPointF(h, 0), QPointF(h, ht));
        break;
    case TLineType::Bottom:
        p.drawLine(QPointF(0, ht - h), QPointF(w, ht - h));
        break;
    case TLineType::Right:
        p.drawLine(QPointF(w - h, 0), QPointF(w - h, ht));
        break;
    }
}

} // namespace FMXObjects

// ----- icon strip -----

TFMXEditorIcons::TFMXEditorIcons(QWidget* AOwner) : FOwner(AOwner) {}

// Both are held by QPointer, which turns null when Qt has already destroyed the widget with its
// parent, so nothing is deleted twice. Deleting the buttons first also clears their pointers
// before the image goes.
TFMXEditorIcons::~TFMXEditorIcons() {
    // The buttons belong to the served control, the image to its parent; neither outlives the control here.
    for (auto& b : FTestButtons)
        delete b.data();
    delete FImage.data();
}

// Made late because place and width come from the owner's geometry, which is known only after its
// stored properties are set.
void TFMXEditorIcons::CreateImage() {
    if (FImage) return;
    // Scaled 0.6 as drawn: the platform scales the whole strip, here its size does.
    constexpr double scale = 0.6;
    // The strip is a sibling of the owner, since Qt clips a child to its parent and the strip lies
    // below the control. Only an owner without a parent holds the strip itself.
    QWidget* parent = FOwner->parentWidget() ? FOwner->parentWidget() : FOwner;
    FImage = new uComponents::TImage(parent);
    const QPoint at =
        parent == FOwner ? QPoint(0, FOwner->height()) : FOwner->pos() + QPoint(0, FOwner->height());
    // Example: an owner at (10, 20) of 100 x 30 gets its strip at (10, 50), 60 wide and 14 high,
    // as 24 x 0.6 = 14.4 is rounded.
    FImage->setGeometry(at.x(), at.y(), int(std::lround(FOwner->width() * scale)),
                        int(std::lround(24 * scale)));
    FImage->setVisible(FOwner->hasFocus());
}

// Can be called repeatedly: an image or button that still exists is kept, and just the missing
// ones are made. The buttons stand at x = 0, 14, 28 and 42.
void TFMXEditorIcons::CreateTestButtons() {
    CreateImage();
    constexpr int size = 14; // 24 scaled 0.6
    for (size_t i = 0; i < FTestButtons.size(); ++i) {
        if (FTestButtons[i]) continue;
        auto* b = new uComponents::TSpeedButton(FImage);
        // A click that took the focus would send the placeholder a focusOutEvent, which hides this
        // strip.
        b->setFocusPolicy(Qt::NoFocus);
        b->SetStyleLookup(QStringLiteral("infotoolbutton"));
        b->setGeometry(int(i) * size, 0, size, FImage->height());
        b->show();
        FTestButtons[i] = b;
    }
}

// isHidden tells the strip's own state, so this can be true while the window around it is not on
// screen yet; isVisible would be false then.
bool TFMXEditorIcons::Visible() const {
    return FImage && !FImage->isHidden();
}

// Makes the strip if need be, also when Value is false, so Image() is not null afterwards.
void TFMXEditorIcons::SetVisible(bool Value) {
    CreateTestButtons();
    FImage->setVisible(Value);
    // Siblings made after the strip lie above it in Qt's stacking order and would cover it.
    if (Value) FImage->raise();
}

// ----- scheme -----

TFMXEditorScheme::TFMXEditorScheme(QWidget* Parent) : TFMXControl(Parent) {
    // A default that a StyleLookup in the text replaces.
    FControlData.StyleLookup = QStringLiteral("FMXEditorScheme1Style1");
}

TFMXEditorScheme::~TFMXEditorScheme() = default;

bool TFMXEditorScheme::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "Title")) {
        FTitle = Value.AsString(Path);
        return true;
    }
    return SetAnalysisProperty(Path, Value) || TFMXControl::SetStoredProperty(Path, Value);
}

// Handlers set on the old buttons go with them, so the click events must be set again after this
// call. The entries of the deleted buttons stay in FComponents as null pointers, which
// Components() skips.
void TFMXEditorScheme::CreateControls() {
    delete FNextButton.data();
    delete FPrevButton.data();
    delete FInfoButton.data();
    // Anchored to the right and the bottom: X = width - Index x button width - Gap, Y = height - 22 - 10.
    const auto make = [this](const char* Name, const char* Style, int Index, int Gap) {
        auto* b = new uComponents::TSpeedButton(this);
        b->setObjectName(QLatin1String(Name));
        b->SetStyleLookup(QLatin1String(Style));
        b->resize(25, 22);
        // Uses the size at this moment; resizeEvent keeps the distance later. A scheme of 400 x
        // 300 gets Next at x = 365, Info at 335 and Prev at 305, 5 apart, all at y = 268.
        b->move(width() - Index * b->width() - Gap, height() - b->height() - 10);
        b->show();
        FComponents.emplace_back(b);
        return b;
    };
    FNextButton = make("NextButton", "arrowrighttoolbutton", 1, 10);
    FInfoButton = make("InfoButton", "infotoolbutton", 2, 15);
    FPrevButton = make("PrevButton", "arrowlefttoolbutton", 3, 20);
}

TUiNotifyEvent TFMXEditorScheme::NextButtonOnClick() const {
    return FNextButton ? FNextButton->OnClick : TUiNotifyEvent();
}
// Has no effect while the button is not made, so CreateControls must come first; the other two
// setters follow the same rule.
void TFMXEditorScheme::SetNextButtonOnClick(const TUiNotifyEvent& Value) {
    if (FNextButton) FNextButton->OnClick = Value;
}
TUiNotifyEvent TFMXEditorScheme::PrevButtonOnClick() const {
    return FPrevButton ? FPrevButton->OnClick : TUiNotifyEvent();
}
void TFMXEditorScheme::SetPrevButtonOnClick(const TUiNotifyEvent& Value) {
    if (FPrevButton) FPrevButton->OnClick = Value;
}
TUiNotifyEvent TFMXEditorScheme::InfoButtonOnClick() const {
    return FInfoButton ? FInfoButton->OnClick : TUiNotifyEvent();
}
void TFMXEditorScheme::SetInfoButtonOnClick(const TUiNotifyEvent& Value) {
    if (FInfoButton) FInfoButton->OnClick = Value;
}

// Starts at the parent, so the scheme does not own itself, and climbs the whole chain, so controls
// nested in other controls count too.
bool TFMXEditorScheme::Owns(const QWidget* Component) const {
    for (const QWidget* p = Component ? Component->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p == this) return true;
    return false;
}

// Drops entries whose widget was destroyed and those now parented outside the scheme; FComponents
// itself is left as it is.
std::vector<QWidget*> TFMXEditorScheme::Components() const {
    std::vector<QWidget*> out;
    for (const QPointer<QWidget>& c : FComponents)
        if (c && Owns(c)) out.push_back(c);
    return out;
}

void TFMXEditorScheme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor::fromRgba(0xFFD3D3D3));
    // Qt draws the right and bottom sides of an integer rectangle one pixel beyond it, so without
    // the -1 they would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFMXEditorScheme::resizeEvent(QResizeEvent* Event) {
    TFMXControl::resizeEvent(Event);
    // Qt's first resize event carries the invalid old size (-1, -1); the difference to it would
    // push the buttons off by the whole size of the scheme.
    if (!Event->oldSize().isValid()) return;
    const QSize d = Event->size() - Event->oldSize();
    // Moves the buttons by the change in size: from 400 x 300 to 420 x 310 each goes 20 right and
    // 10 down. Buttons not made yet are passed over.
    for (uComponents::TSpeedButton* b : {FNextButton.data(), FInfoButton.data(), FPrevButton.data()})
        if (b) b->move(b->pos() + QPoint(d.width(), d.height()));
}

// ----- placeholders -----

TFMXEditorEdit::TFMXEditorEdit(QWidget* Parent) : TFMXPlaceholder(Parent) {
    SetEditType(etText);
}

void TFMXEditorEdit::SetEditType(TEditType Value) {
    FEditType = Value;
    UpdateDisplayText();
}

// Derives the shown text from FInputValue and never writes back to it, so it can run any number of
// times. An empty value returns before the alignment is set; focusInEvent sets it when typing
// starts.
void TFMXEditorEdit::UpdateDisplayText() {
    if (FInputValue.isEmpty()) {
        setText(QString());
        return;
    }
    if (FEditType == etText) {
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setText(FInputValue);
    } else {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Currency amount; // one that does not read shows as nothing
        (void)TryReadPlainAmountText(FInputValue, amount);
        // Two decimals, in the calculation's own format settings rather than the system's.
        setText(CurrToStrF(amount, ffCurrency, 2, CalcFormatSettings()));
    }
}

bool TFMXEditorEdit::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "EditType")) {
        // The position is cast to TEditType, so the names keep the enum's order.
        SetEditType(TEditType(fmx_screens::Choice(Value, Path, {"etText", "etCurrency"})));
        return true;
    }
    return SetAnalysisProperty(Path, Value) || TFMXControl::SetStoredProperty(Path, Value);
}

// Puts the typed value back in place of the formatted one. Without this focusOutEvent would take
// the formatted amount as the new input.
void TFMXEditorEdit::focusInEvent(QFocusEvent* Event) {
    setAlignment((FEditType == etText ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    setText(FInputValue);
    TFMXPlaceholder::focusInEvent(Event);
}

void TFMXEditorEdit::focusOutEvent(QFocusEvent* Event) {
    // The text must be taken before UpdateDisplayText replaces it with the display form.
    FInputValue = text();
    UpdateDisplayText();
    TFMXPlaceholder::focusOutEvent(Event);
}

bool TFMXEditorMemo::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    return SetAnalysisProperty(Path, Value) || TFMXControl::SetStoredProperty(Path, Value);
}

bool TFMXEditorCheckBox::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "Text"))
        SetText(Value.AsString(Path));
    else if (fmx_screens::Is(Path, "TextSettings.WordWrap"))
        FWordWrap = Value.AsBool(Path);
    else
        return SetAnalysisProperty(Path, Value) || TFMXControl::SetStoredProperty(Path, Value);
    return true;
}

bool TFMXEditorComboBox::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    return SetAnalysisProperty(Path, Value) || TFMXControl::SetStoredProperty(Path, Value);
}

// ----- label -----

TFMXEditorLabel::TFMXEditorLabel(QWidget* Parent) : TFMXControl(Parent) {
    // The label's own font, size, style, colour and alignment; the platform's labels wrap.
    SetStyledFontSize(false);
    SetWordWrap(true);
}

// An unchanged value returns at once and so leaves colour, style and hit test alone. A change
// overwrites all three, so in a stored screen a FontColor before IsLink is lost, while one after
// it wins.
void TFMXEditorLabel::SetIsLink(bool Value) {
    if (Value == FIsLink) return;
    FIsLink = Value;
    SetFontColor(Value ? 0xFF0000FF : 0xFF000000);
    QFont f = font();
    f.setBold(false), f.setStrikeOut(false);
    f.setItalic(Value), f.setUnderline(Value);
    setFont(f);
    // A link needs the mouse for its clicks and hover; a label that stops being one lets the mouse
    // through.
    SetHitTest(Value);
}

void TFMXEditorLabel::SetTextAlign(TFMXEditorLabelTextAlign Value) {
    if (Value == FTextAlign) return;
    FTextAlign = Value;
    static const Qt::Alignment a[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // Qualified because this class's own SetTextAlign hides the base's. The table follows the
    // order of ltaLeft, ltaCenter, ltaRight.
    uComponents::TLabel::SetTextAlign(a[Value]);
}

void TFMXEditorLabel::SetDragMode(bool Value) {
    if (Value == DragMode()) return;
    if (!Value) {
        delete FDragModeRectangle;
        // DragMode() is answered from this pointer, so it must be null once the frame is gone.
        FDragModeRectangle = nullptr;
        return;
    }
    FDragModeRectangle = new FMXObjects::TRectangle(this);
    // Without a fill just the outline is drawn, and the label's text stays readable beneath the
    // frame.
    FDragModeRectangle->Fill()->SetKind(uiplatform::TBrushKind::None);
    FDragModeRectangle->Stroke()->SetColor(0xFFDC143C);
    // The frame covers the whole label and would otherwise take the mouse events meant for it.
    FDragModeRectangle->SetHitTest(false);
    FDragModeRectangle->setGeometry(rect());
    // Qt does not show a child added to an already visible parent by itself.
    FDragModeRectangle->show();
}

// Tries the label's own three paths, then the analysis properties, the text settings and at last
// the shared ones; each step runs only when the one before gave false.
bool TFMXEditorLabel::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "IsLink"))
        SetIsLink(Value.AsBool(Path));
    else if (fmx_screens::Is(Path, "TextAlign"))
        SetTextAlign(
            TFMXEditorLabelTextAlign(fmx_screens::Choice(Value, Path, {"ltaLeft", "ltaCenter", "ltaRight"})));
    else if (fmx_screens::Is(Path, "DragMode"))
        SetDragMode(Value.AsBool(Path));
    else
        return SetAnalysisProperty(Path, Value) || SetFMXTextSettingsProperty(this, Path, Value) ||
               TFMXControl::SetStoredProperty(Path, Value);
    return true;
}

void TFMXEditorLabel::enterEvent(QEnterEvent* Event) {
    TFMXControl::enterEvent(Event);
    // Replaces a cursor set by the Cursor property, and leaveEvent then sets the arrow; labels
    // that are not links keep theirs.
    if (FIsLink) setCursor(Qt::PointingHandCursor);
}

void TFMXEditorLabel::leaveEvent(QEvent* Event) {
    TFMXControl::leaveEvent(Event);
    if (FIsLink) setCursor(Qt::ArrowCursor);
}

void TFMXEditorLabel::resizeEvent(QResizeEvent* Event) {
    TFMXControl::resizeEvent(Event);
    // The frame is a plain child without a layout, so it has to be resized along with the label.
    if (FDragModeRectangle) FDragModeRectangle->setGeometry(rect());
}

// ----- line and arrow -----

TFMXEditorLine::TFMXEditorLine(QWidget* Parent) : TLine(Parent) {
    // TLine starts as a diagonal, so the type must be set here even though the field already says
    // ltHorizontal.
    SetFMXEditorLineType(ltHorizontal);
    Stroke()->SetColor(0xFF808080);
}

void TFMXEditorLine::SetFMXEditorLineType(TFMXEditorLineType Value) {
    FFMXEditorLineType = Value;
    // A horizontal line runs along the top edge of its rectangle and a vertical one along the left
    // edge, not through the middle.
    SetLineType(Value == ltHorizontal ? FMXObjects::TLineType::Top : FMXObjects::TLineType::Left);
}

bool TFMXEditorLine::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (!fmx_screens::Is(Path, "FMXEditorLineType")) return TLine::SetStoredProperty(Path, Value);
    SetFMXEditorLineType(
        TFMXEditorLineType(fmx_screens::Choice(Value, Path, {"ltHorizontal", "ltVertical"})));
    return true;
}

TFMXEditorArrow::TFMXEditorArrow(QWidget* Parent) : TFMXControl(Parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TFMXEditorArrow::SetColor(uint32_t Value) {
    if (Value == FColor) return;
    FColor = Value;
    update();
}

void TFMXEditorArrow::SetFMXEditorArrowType(TFMXEditorArrowType Value) {
    FFMXEditorArrowType = Value;
    // Indexed by atLeft, atRight, atTop, atBottom. The drawing points right and Qt turns
    // clockwise, so 90 points down and 270 up.
    static const double angles[] = {180, 0, 270, 90};
    FRotationAngle = angles[Value];
    // A turned arrow covers its rectangle turned about the centre.
    const QRectF b = FControlData.Bounds;
    const bool across = FRotationAngle == 90 || FRotationAngle == 270;
    QRectF shown = b;
    if (across)
        shown =
            QRectF(b.center().x() - b.height() / 2, b.center().y() - b.width() / 2, b.height(), b.width());
    fmx_screens::ApplyBounds(this, shown);
    update();
}

bool TFMXEditorArrow::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (fmx_screens::Is(Path, "Color"))
        SetColor(Value.AsColor(Path));
    else if (fmx_screens::Is(Path, "FMXEditorArrowType"))
        SetFMXEditorArrowType(TFMXEditorArrowType(
            fmx_screens::Choice(Value, Path, {"atLeft", "atRight", "atTop", "atBottom"})));
    else if (!TFMXControl::SetStoredProperty(Path, Value))
        return false;
    else
        SetFMXEditorArrowType(FFMXEditorArrowType);
    return true;
}

void TFMXEditorArrow::paintEvent(QPaintEvent*) {
    TSVGIcon* arrow = KitIcons().SVGArrow;
    if (!arrow) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(FColor), 3));
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(FRotationAngle);
    // The painter is turned, so the arrow is drawn in its unturned size around the origin: a 20 x
    // 40 widget with Bounds of 40 x 20 draws at (-20, -10) with 40 x 20, which the 270 degree turn
    // fits to the widget. Without stored bounds the widget's own size serves.
    const QSizeF s = FControlData.Bounds.isEmpty() ? QSizeF(size()) : FControlData.Bounds.size();
    arrow->Draw(p, QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height()));
}

// ----- registry and reader -----

void RegisterFMXClass(const QString& ClassName, TFMXClassFactory Factory) {
    for (fmx_screens::TRegisteredClass& c : fmx_screens::Registry())
        if (c.Name.compare(ClassName, Qt::CaseInsensitive) == 0) {
            // A name already known gets the new factory in its old place, so names stay unique and
            // the order of RegisteredFMXClasses() does not change.
            c.Factory = std::move(Factory);
            return;
        }
    fmx_screens::Registry().push_back({ClassName, std::move(Factory)});
}

QStringList RegisteredFMXClasses() {
    QStringList out;
    for (const fmx_screens::TRegisteredClass& c : fmx_screens::Registry())
        out << c.Name;
    return out;
}

// ReadComponentFromText calls this on each read. The flag keeps a factory replaced after the first
// call from being overwritten; one registered under the same name before it is replaced here.
void RegisterFMXEditorComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFMXClass(QStringLiteral("TFMXEditorScheme"), [](QWidget* p) { return new TFMXEditorScheme(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorEdit"), [](QWidget* p) { return new TFMXEditorEdit(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorMemo"), [](QWidget* p) { return new TFMXEditorMemo(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorDateEdit"),
                     [](QWidget* p) { return new TFMXEditorDateEdit(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorCheckBox"),
                     [](QWidget* p) { return new TFMXEditorCheckBox(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorComboBox"),
                     [](QWidget* p) { return new TFMXEditorComboBox(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorLabel"), [](QWidget* p) { return new TFMXEditorLabel(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorLine"), [](QWidget* p) { return new TFMXEditorLine(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorHTMLLabel"),
                     [](QWidget* p) { return new TFMXEditorHTMLLabel(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorRamka"), [](QWidget* p) { return new TFMXEditorRamka(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorImage"), [](QWidget* p) { return new TFMXEditorImage(p); });
    RegisterFMXClass(QStringLiteral("TFMXEditorArrow"), [](QWidget* p) { return new TFMXEditorArrow(p); });
    RegisterFMXClass(QStringLiteral("TLine"), [](QWidget* p) { return new FMXObjects::TLine(p); });
    RegisterFMXClass(QStringLiteral("TRectangle"), [](QWidget* p) { return new FMXObjects::TRectangle(p); });
}

namespace fmx_screens {

// A screen's text read once: every sub-field panel of a kind of box reads the same screen. A text that does
// not read is not kept and fails again.
std::shared_ptr<const TFMXObjectText> ParsedScreen(const QString& Text) {
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<const TFMXObjectText>> cache;
    {
        std::lock_guard guard(lock);
        // Copies the shared pointer while the lock is held, so the tree lives on for the caller
        // even if the cache is cleared meanwhile.
        if (const auto it = cache.constFind(Text); it != cache.constEnd()) return *it;
    }
    // Parsed without the lock, so a long text does not hold up other readers. Two threads may then
    // parse the same text; the later insert replaces an equal tree, and each caller keeps its own.
    std::shared_ptr<const TFMXObjectText> root = ParseFMXObjectText(Text);
    std::lock_guard guard(lock);
    // The screens are the module's resources: a few hundred at most.
    if (cache.size() > 500) cache.clear();
    // Reached only when parsing did not raise, so a failed text leaves no entry.
    cache.insert(Text, root);
    return root;
}

} // namespace fmx_screens

// Adds to Instance without emptying it: reading twice into the same scheme gives two sets of
// controls.
TFMXEditorScheme* ReadComponentFromText(TFMXEditorScheme* Instance, const QString& Text) {
    RegisterFMXEditorComponents();
    const std::shared_ptr<const TFMXObjectText> root = fmx_screens::ParsedScreen(Text);
    // Checked before Instance is touched, so a text with the wrong root leaves the scheme
    // unchanged. The root gets no factory call, as Instance stands for it.
    if (root->ClassName.compare(QLatin1String("TFMXEditorScheme"), Qt::CaseInsensitive) != 0)
        throw ERycoError(
            QStringLiteral("Obiekt główny ekranu jest klasy %1 zamiast TFMXEditorScheme (wiersz %2)")
                .arg(root->ClassName)
                .arg(root->Line));
    if (!root->Name.isEmpty()) Instance->setObjectName(root->Name);
    fmx_screens::ApplyProperties(Instance, *root);
    fmx_screens::ReadChildren(Instance, Instance, *root);
    return Instance;
}
