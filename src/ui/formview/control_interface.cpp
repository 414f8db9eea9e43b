/*
 * Holds what the editors on a form page share: a style tree of named shapes and its painting,
 * fonts taken from the form, and TFormulEditorBase, which ties an editor widget to its
 * TFormulControl. CreateTextBoxStyle makes the shapes, LayoutTextBoxStyle sizes them and
 * PaintFormulStyle draws them. A mouse press has to go through HandPressToPage before
 * HandMoveToPage and ReleaseEndsDrag, because these share FMouseDownPoint and FPressHanded. The
 * focus methods compare Qt's focus reason with the control the core records as focused, and the
 * key methods report whether a key was used or may pass.
 */
#include "ui/formview/control_interface.h"

#include "app/rozliczenie_core.h"

#include "settlement/formul.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace control_interface {

// fromRgba keeps the alpha byte of 0xAARRGGBB; constructing a QColor straight from the number
// would make it opaque.
QColor ArgbColor(uiplatform::TAlphaColor C) {
    return QColor::fromRgba(C);
}

// Missing entries are off and any text other than an empty one, 0 or false is on: "1,0,True" gives
// bold and underline, no italic, and no strikeout because index 3 is past the end.
bool StyleOn(const QStringList& Styles, int Index) {
    if (Index >= Styles.size()) return false;
    const QString v = Styles[Index].trimmed().toLower();
    return !v.isEmpty() && v != QLatin1String("0") && v != QLatin1String("false");
}

} // namespace control_interface

// Starts with neither fill nor stroke, so the shape draws nothing until one of them gets a kind.
TFormulStyleRectangle::TFormulStyleRectangle(QObject* Parent, const QString& Name)
    : uiplatform::TRectangle(Parent) {
    setObjectName(Name);
    Fill()->SetKind(uiplatform::TBrushKind::None);
    Stroke()->SetKind(uiplatform::TBrushKind::None);
}

// Draws only the direct children of Root that are shapes: layouts among them are skipped, together
// with whatever they contain.
void PaintFormulStyle(QPainter& Painter, const uiplatform::TControl* Root) {
    using control_interface::ArgbColor;
    if (!Root || !Root->Visible()) return;
    for (const uiplatform::TControl* c : Root->Controls()) {
        const auto* s = dynamic_cast<const uiplatform::TShape*>(c);
        if (!s || !s->Visible()) continue;
        const QRectF r = s->BoundsRect();
        Painter.save();
        // Multiplied with the painter's current opacity, so 0.5 on a half-opaque painter gives
        // 0.25. The save and restore around each shape keep this from building up.
        Painter.setOpacity(Painter.opacity() * s->Opacity());
        if (s->Fill()->Kind() != uiplatform::TBrushKind::None)
            Painter.fillRect(r, ArgbColor(s->Fill()->Color()));
        const uiplatform::TStrokeBrush* st = s->Stroke();
        if (st->Kind() != uiplatform::TBrushKind::None && st->Thickness() > 0) {
            const auto* f = dynamic_cast<const TFormulStyleRectangle*>(s);
            QPen pen(ArgbColor(st->Color()), st->Thickness());
            pen.setStyle(f ? f->Dash : Qt::SolidLine);
            Painter.setPen(pen);
            Painter.setBrush(Qt::NoBrush);
            const double h = st->Thickness() / 2;
            // A pen is centred on its path, so the path moves in by half the thickness: a border
            // of 1.5 is drawn 0.75 inside and stays within the bounds.
            const QRectF b = r.adjusted(h, h, -h, -h);
            if (f && f->BottomOnly)
                Painter.drawLine(b.bottomLeft(), b.bottomRight());
            else
                Painter.drawRect(b);
        }
        Painter.restore();
    }
}

void PaintEmptyBoxCrossOut(QPainter& Painter, TPITFormul* Formul, const QSizeF& Size,
                           uiplatform::TAlphaColor Color) {
    if (!Formul) return;
    TFormulVisualProperty& v = Formul->FormulVisualProperty();
    if (!v.PrzekreslaniePustychPol() || v.PrzekreslaniePustychPolNaEkranie()) return;
    Painter.save();
    Painter.setPen(QPen(QColor::fromRgba(Color), 1));
    const double w = Size.width(), h = Size.height();
    // Lines end 3 pixels from the edges: a 100 by 20 box gets (3, 3) to (97, 17) and (3, 17) to
    // (97, 3) for the cross, or a single line at y = 10 for any other kind.
    if (v.PrzekreslaniePustychPolEnum() == fvefvCross) {
        Painter.drawLine(QPointF(3, 3), QPointF(w - 3, h - 3));
        Painter.drawLine(QPointF(3, h - 3), QPointF(w - 3, 3));
    } else
        Painter.drawLine(QPointF(3, h / 2), QPointF(w - 3, h / 2));
    Painter.restore();
}

// 72 points over 96 dots make the factor 0.75, so 16 pixels become 12 points. The floor is there
// because QFont rejects point sizes of zero or less.
void SetFontPixelSize(QFont& Font, double Size) {
    // Point sizes carry fractions; the form view draws at 96 logical dots per inch.
    Font.setPointSizeF(std::max(0.1, Size) * 0.75);
}

// The inverse of SetFontPixelSize. pointSizeF is -1 for a font that was set in pixels, and then
// the pixel size is returned.
double FontPixelSize(const QFont& Font) {
    return Font.pointSizeF() > 0 ? Font.pointSizeF() / 0.75 : Font.pixelSize();
}

// Leaves the font's size alone. Without a form the preset colour stays, the family becomes Arial
// and all four styles are off, since splitting an empty text gives one empty entry.
void AssignFormulFont(TPITFormul* Formul, QFont& Font, uiplatform::TAlphaColor& Color) {
    QString family, styles;
    Color = 0xFF00008B;
    if (Formul) {
        TFormulVisualProperty& v = Formul->FormulVisualProperty();
        family = v.EffectiveFontFamilly();
        styles = v.EffectiveFontStyles();
        Color = v.EffectiveFontColorARGB();
    }
    Font.setFamily(family.isEmpty() ? QStringLiteral("Arial") : family);
    const QStringList s = styles.split(u',');
    Font.setBold(control_interface::StyleOn(s, 0));
    Font.setItalic(control_interface::StyleOn(s, 1));
    Font.setUnderline(control_interface::StyleOn(s, 2));
    Font.setStrikeOut(control_interface::StyleOn(s, 3));
}

void ApplyFormulFont(QWidget* Widget, TPITFormul* Formul, uiplatform::TBrush* Foreground) {
    // Starting from the widget's own font keeps the size it already has.
    QFont f = Widget->font();
    uiplatform::TAlphaColor color = 0;
    AssignFormulFont(Formul, f, color);
    Widget->setFont(f);
    if (Foreground) Foreground->SetColor(color);
    QPalette p = Widget->palette();
    // All three groups are set, so the text colour does not change when the window is inactive or
    // the editor disabled. The transparent base lets what is painted behind the text show through.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Text, QColor::fromRgba(color));
        p.setColor(g, QPalette::Base, Qt::transparent);
    }
    Widget->setPalette(p);
    Widget->update();
}

// The names are looked up as text: TControlColor asks for background, content1, podkreslenie and
// foreground. Renaming one here makes that lookup return null, and the part is silently left
// unpainted.
uiplatform::TLayout* CreateTextBoxStyle(QObject* Owner) {
    auto* style = new uiplatform::TLayout(Owner);
    new TFormulStyleRectangle(style, QStringLiteral("background"));
    new TFormulStyleRectangle(style, QStringLiteral("content1"));
    auto* underline = new TFormulStyleRectangle(style, QStringLiteral("podkreslenie"));
    underline->BottomOnly = true;
    underline->Dash = Qt::DotLine;
    underline->Stroke()->SetKind(uiplatform::TBrushKind::Solid);
    underline->Stroke()->SetColor(0xFF808080);
    underline->SetVisible(false);
    (new uiplatform::TLayout(style))->setObjectName(QStringLiteral("content"));
    (new uiplatform::TLayout(style))->setObjectName(QStringLiteral("font"));
    (new uiplatform::TBrush(style, 0xFF00008B))->setObjectName(QStringLiteral("foreground"));
    return style;
}

// Only content is inset, and only at the sides: a margin of 4 in a box 100 wide leaves it from 4
// to 96, while the others fill the box.
void LayoutTextBoxStyle(uiplatform::TLayout* Style, const QSizeF& Size, double TextMargin) {
    const QRectF r(QPointF(0, 0), Size);
    Style->SetBounds(r);
    for (uiplatform::TControl* c : Style->Controls())
        c->SetBounds(c->objectName() == QLatin1String("content") ? r.adjusted(TextMargin, 0, -TextMargin, 0)
                                                                 : r);
}

// ----- TFormulEditorBase -----

int TFormulEditorBase::QueryInterface(const QUuid& IID, void** Obj) {
    if (!Obj) return E_NOINTERFACE_INTF;
    if (IID == IControlInterface::IID) {
        *Obj = static_cast<IControlInterface*>(this);
        // A successful query hands out a reference, which the receiver has to give back through
        // _Release.
        _AddRef();
        return S_OK_INTF;
    }
    *Obj = nullptr;
    return E_NOINTERFACE_INTF;
}

int TFormulEditorBase::_AddRef() {
    return ++FRefCount;
}

int TFormulEditorBase::_Release() {
    // Copied to a local because deleting the widget may destroy this object too, and the count is
    // still returned afterwards.
    const int n = --FRefCount;
    if (n == 0 && FAutoFree) delete GetControl();
    return n;
}

// For a sub-field the page is that of the box owning it, so drags are followed there.
TStronaFormularza* TFormulEditorBase::PressPage() const {
    if (!FFormulControl) return nullptr;
    TFormulControl* owner = FFormulControl->OwnerFormulControl();
    return (owner ? owner : FFormulControl)->StronaFormularza();
}

void TFormulEditorBase::HandPressToPage(QWidget* Self, QMouseEvent* Event) {
    // Kept in the widget's coordinates for ReleaseEndsDrag, while the page receives global ones,
    // which do not depend on the editor.
    FMouseDownPoint = Event->position();
    FPressHanded = false;
    if (TStronaFormularza* page = PressPage()) {
        FPressHanded = true;
        page->PageMouseDown(Event->globalPosition().toPoint(), Event->button(),
                            FFormulControl->OwnerFormulControl() != nullptr);
    }
    (void)Self;
}

void TFormulEditorBase::HandMoveToPage(QMouseEvent* Event) {
    // Without a press handed over earlier, or with the left button up, the movement is plain
    // hovering and must not scroll the page.
    if (!FPressHanded || !(Event->buttons() & Qt::LeftButton)) return;
    if (TStronaFormularza* page = PressPage()) page->DragMove(Event->globalPosition().toPoint());
}

// A shift of 5 pixels along either axis makes it a drag: pressed at (10, 10), a release at (13,
// 14) is a click and one at (15, 10) is not. Scrolling is stopped in both cases.
bool TFormulEditorBase::ReleaseEndsDrag(QMouseEvent* Event) {
    FPressHanded = false;
    if (TStronaFormularza* page = PressPage()) page->StopDragScroll();
    const QPointF d = Event->position() - FMouseDownPoint;
    return std::abs(d.x()) >= 5 || std::abs(d.y()) >= 5;
}

void TFormulEditorBase::SetMouseLeftClick(bool Value) {
    if (FFormulControl) FFormulControl->FMouseLeftClick = Value;
}

// Focus coming back from another window or a popup is no new entry if the core still records this
// control as focused; with another control recorded it does count.
bool TFormulEditorBase::EnterReached(QFocusEvent* Event) const {
    TFormulControl* fc = FFormulControl;
    if (!fc) return false;
    const bool back =
        Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason;
    return !(back && fc->RozliczenieCore() && fc->RozliczenieCore()->FocusedControl() == fc);
}

// The counterpart of EnterReached: losing the focus to another window or a popup does not end the
// editing. Without a data item there is nothing to leave.
bool TFormulEditorBase::ExitReached(QFocusEvent* Event) const {
    return FFormulControl && FFormulControl->DataTransferItem() &&
           Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
}

// Delivers a focus loss by hand when the core still records this control as focused. The reason is
// one that ExitReached accepts, and sendEvent handles the event before it returns.
void TFormulEditorBase::LeaveUnfocused(QWidget* Self) {
    TFormulControl* fc = FFormulControl;
    TRozliczenieCore* core = fc ? fc->RozliczenieCore() : nullptr;
    if (!core || core->FocusedControl() != fc) return;
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(Self, &out);
}

void TFormulEditorBase::NotifyMouseEnter() {
    if (FFormulControl) FFormulControl->DoMouseEnter();
}

void TFormulEditorBase::NotifyMouseLeave() {
    if (FFormulControl) FFormulControl->DoMouseLeave();
}

void TFormulEditorBase::FocusFromContextMenu() {
    if (FFormulControl) FFormulControl->SetFocus();
}

void TFormulEditorBase::ShowFieldMenu(const QPoint& GlobalPos) {
    if (FFormulControl) FFormulControl->ShowPopupMenu(GlobalPos);
}

QWidget* EditorParent(TFormulControl* FormulControl) {
    return FormulControl ? FormulControl->StronaFormularza() : nullptr;
}

// Returns true when the key was used up, which holds for a jump key even without a control.
// Combinations with Ctrl or Alt are left to others.
bool TFormulEditorBase::JumpKey(QKeyEvent* Event, bool WithEnter) {
    const int k = Event->key();
    const bool tab = k == Qt::Key_Tab || k == Qt::Key_Backtab;
    const bool enter = WithEnter && (k == Qt::Key_Return || k == Qt::Key_Enter);
    if ((!tab && !enter) || (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    if (!FFormulControl) return true;
    // Qt usually reports Shift+Tab as Backtab; the Shift test also makes Shift+Enter go backwards.
    const bool reverse = k == Qt::Key_Backtab || (Event->modifiers() & Qt::ShiftModifier);
    FFormulControl->JumpToNextControl(reverse);
    return true;
}

void TFormulEditorBase::CommonKey(QKeyEvent* Event, bool Suggestions) {
    TFormulControl* fc = FFormulControl;
    if (!fc) return;
    switch (Event->key()) {
    case Qt::Key_Escape:
        Event->accept();
        // Escape works in two steps: the first press closes the messages and the suggestions, and
        // only a press with no messages visible closes the sub-box panel and gives up the focus.
        if (fc->MessagesCalloutVisible()) {
            fc->CloseAutoCompletePanel();
            fc->FreeMessagesCallout();
        } else {
            // The sub-box panel of the box closes with the focus.
            TFormulControl* box = fc->SubField() ? fc->OwnerFormulControl() : fc;
            if (TSubFieldPanel* panel = box ? box->SubFieldPanel() : nullptr; panel && panel->isVisible())
                panel->hide();
            ResetFocus();
        }
        break;
    case Qt::Key_Up:
        if (Suggestions) fc->AutoCompletePrior();
        break;
    case Qt::Key_Down:
        if (Suggestions) fc->AutoCompleteNext();
        break;
    case Qt::Key_F1:
        // Fewer than two help files open nothing here, but a sub-field then tries the box that
        // owns it.
        if (fc->HelpFilesCount() >= 2)
            fc->ShowHelpFromToolBar();
        else if (TFormulControl* owner = fc->SubField() ? fc->OwnerFormulControl() : nullptr;
                 owner && owner->HelpFilesCount() >= 2)
            owner->ShowHelpFromToolBar();
        break;
    default:
        break;
    }
}

// A refusal is reported by clearing both Key and KeyChar; anything else leaves them as they were.
void TFormulEditorBase::SentFormFilter(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    const bool ctrl = Shift & Qt::ControlModifier;
    if (ctrl && (Key == 'A' || Key == 'C' || Key == 'S')) return;
    // Virtual key codes: 8, 32 and 46 are Backspace, space and Delete. A key such as Left (37)
    // that brings no character is not counted, so CanEditSentForm is not called for it.
    const bool counted =
        Key == 8 || Key == 32 || Key == 46 || (Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z');
    if (KeyChar.isNull() && !counted) return;
    if (FFormulControl && !FFormulControl->CanEditSentForm()) {
        Key = 0;
        KeyChar = QChar();
    }
}

bool TFormulEditorBase::FilterKey(QKeyEvent* Event) {
    // A key without a virtual code (",", "-", "Ź" ...) still passes unless the guard refuses it.
    int key = QtKeyToVirtualKey(Event->key());
    // Zero is how SentFormFilter reports a refusal, so an unmapped key needs another value to be
    // told apart.
    if (key == 0) key = -1;
    // Control characters carry nothing typed, but Enter and Backspace do.
    const QString t = Event->text();
    const bool typed = !t.isEmpty() && (t.front() >= u' ' || Event->key() == Qt::Key_Return ||
                                        Event->key() == Qt::Key_Enter || Event->key() == Qt::Key_Backspace);
    // Ctrl+V carries no printable text, so its character is null, but the code of V is counted and
    // the guard is still asked.
    QChar ch = typed ? t.front() : QChar();
    SentFormFilter(key, ch, Event->modifiers());
    if (key != 0) return true;
    Event->accept();
    return false;
}
