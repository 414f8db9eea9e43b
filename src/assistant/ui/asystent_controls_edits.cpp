/*
 * Binds a line edit, a memo and a check box to fields of the assistant and carries values both
 * ways. SetText brings the program's value in; gaining focus swaps the displayed text for the raw
 * input value, and leaving or pressing Enter asks the confirmations and then posts or refuses.
 * FTempValue is the baseline that tells whether leaving has anything to write, and FLockOnExit
 * stops focus changes caused by the questions from starting a second exit. When FMaxLength is
 * above zero, the text sits in FDrawText while the control has no focus, and the widget's own text
 * stays empty.
 */
#include "assistant/ui/asystent_controls.h"

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_help_autocomplete.h"
#include "assistant/ui/asystent_navigation.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "base/format_settings.h"
#include "ui/controls/color_utils.h"
#include "ui/formview/formul_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace uAsystentControls {

namespace asystent_controls_edits {

using uAsystentClasses::ftCurrency;
using uAsystentClasses::ftDate;
using uAsystentClasses::ftFloat;
using uAsystentClasses::ftInteger;

const QString SumaPrefix = QStringLiteral("Suma=");

// Live check boxes, not owned: the constructor adds each one and the destructor removes it. The
// list is a function static, so it exists by the time the first box registers.
std::vector<TCheckBox*>& CheckBoxList() {
    static std::vector<TCheckBox*> list;
    return list;
}

// Takes the separator from the program's settings once both the core and its settings exist, and
// from the calculation defaults until then.
QChar DecimalSeparator() {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings().DecimalSeparator
                                          : CalcFormatSettings().DecimalSeparator;
}

bool HasSumator(TAsystentField* Field) {
    return Field && !Field->Sumator().trimmed().isEmpty();
}

// The colour of the look: a result or read-only field grey, then hover, focus, or the most serious message.
uint32_t LookColor(TAsystentField* Field, TControlStates States, bool ReadOnlyGrey) {
    uint32_t color = FieldColorNormal;
    if (Field && (Field->IsResultField() || (ReadOnlyGrey && Field->ReadOnly()))) color = FieldColorReadOnly;
    // An exact comparison: hover counts only when it is the sole state. With both hover and focus
    // set this test fails and the focus colour wins.
    if (States == csMouseOver)
        color = FieldColorMouseOver;
    else if (States & csFocused)
        color = FieldColorFocused;
    else if (States == 0 && Field && !Field->UserMessages().empty()) {
        // Lower enum values are more serious, so the search starts at mteNull and keeps the
        // minimum. This colour replaces the grey, but only while the control is neither hovered
        // nor focused.
        TMessageTypeEnum worst = mteNull;
        for (TAsystentMessage* m : Field->UserMessages())
            worst = std::min(worst, m->MessageTypeEnum());
        color = GetMessageTypeUnfocusColor(worst);
    }
    return color;
}

void SetBaseColor(QWidget* W, uint32_t Color) {
    QPalette p = W->palette();
    p.setColor(QPalette::Base, QColor::fromRgba(Color));
    W->setPalette(p);
    W->update();
}

// The dashed grey frame the bound controls draw around their face.
void PaintDashedFrame(QWidget* W, const QRect& R) {
    QPainter p(W);
    QPen pen(QColor::fromRgba(0xFFA9A9A9), 1, Qt::DashLine);
    p.setPen(pen);
    p.drawRect(R.adjusted(0, 0, -1, -1));
}

void SetControlFont(QWidget* W) {
    QFont f = W->font();
    f.setPixelSize(18);
    W->setFont(f);
}

// The rows of the context menu of an edit or memo, rebuilt before each opening.
template <class TCtl>
void BuildEditMenu(TPopupMenuControl* Menu, TCtl* Control, bool Selection, bool CanPaste, bool Empty) {
    Menu->Clear();
    Menu->SetMenu(
        QStringLiteral("Wytnij"), Selection, false, [Control](QObject*) { Control->cut(); }, nullptr, nullptr,
        scCtrl | 'X');
    Menu->SetMenu(
        QStringLiteral("Kopiuj"), Selection, false, [Control](QObject*) { Control->copy(); }, nullptr,
        nullptr, scCtrl | 'C');
    Menu->SetMenu(
        QStringLiteral("Wklej"), CanPaste, false, [Control](QObject*) { Control->paste(); }, nullptr, nullptr,
        scCtrl | 'V');
    Menu->SetMenu(QStringLiteral("Usuń"), Selection, false,
                  [Control](QObject*) { Control->DeleteSelection(); });
    Menu->SetMenu(
        QStringLiteral("Zaznacz wszystko"), !Empty, false, [Control](QObject*) { Control->selectAll(); },
        nullptr, nullptr, scCtrl | 'A');
}

// Glow of a missing answer: 0.5 s in, 0.5 s out.
QVariantAnimation* NewGlow(QWidget* Owner, QGraphicsDropShadowEffect*& Effect, uint32_t Color) {
    Effect = new QGraphicsDropShadowEffect(Owner);
    Effect->setOffset(0, 0);
    Effect->setBlurRadius(12);
    QColor c = QColor::fromRgba(Color);
    c.setAlphaF(0);
    Effect->setColor(c);
    Owner->setGraphicsEffect(Effect);
    auto* a = new QVariantAnimation(Owner);
    a->setDuration(500);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setEasingCurve(QEasingCurve::InOutQuad);
    QGraphicsDropShadowEffect* e = Effect;
    QObject::connect(a, &QVariantAnimation::valueChanged, Owner, [e](const QVariant& v) {
        QColor col = e->color();
        col.setAlphaF(std::clamp(v.toDouble(), 0.0, 1.0));
        e->setColor(col);
    });
    return a;
}

} // namespace asystent_controls_edits

using namespace asystent_controls_edits;

// ----- shared by the edit and the memo -----

void TAsystentTextControl::CreateTextBinding(QWidget* Self) {
    CreateBinding(Self);
    FPopupMenuControl = new TPopupMenuControl(Self);
    FPopupMenuControl->OnBeforePopup = [this](QObject*) { BuildPopupMenu(); };
    FExitTimer = new uTimerInternal::TTimer(Self);
    // The timer is not single-shot; Write stops it as its first step, so one start leads to one
    // write.
    FExitTimer->setInterval(1);
    QObject::connect(FExitTimer, &QTimer::timeout, Self, [this] { Write(); });
}

// Reads the text from where it currently lives: FDrawText for a cell-drawn control without focus,
// the widget otherwise. Reading the widget alone would give an empty string in the first case.
QString TAsystentTextControl::ShownText() const {
    QWidget* w = const_cast<TAsystentTextControl*>(this)->GetControl();
    return FMaxLength > 0 && !w->hasFocus() ? FDrawText : PlainText();
}

// False until the control has been entered once, since the starting value is recorded on the first
// focus.
bool TAsystentTextControl::IsModified() {
    return FStartValueAssigned && ShownText() != FStartValue;
}

void TAsystentTextControl::Write() {
    FExitTimer->stop();
    TAsystentField* f = AsystentField();
    if (!f) return;
    QWidget* w = GetControl();
    // Copied before the questions, because a focus change during them can move the text between
    // the widget and FDrawText.
    const QString remembered = ShownText();
    const bool ok = FAsystentControl->Confirmations();
    // The questions may have moved the focus.
    if (FMaxLength > 0 && !w->hasFocus())
        FDrawText = remembered;
    else
        SetPlainText(remembered);
    // The text is back in place before PostValue runs. A refusal leaves FInternalValue as it was
    // and empties the field's input value.
    if (ok) FInternalValue = remembered;
    FControlStates &= ~csFocused;
    if (ok)
        FAsystentControl->PostValue();
    else
        f->SetInputValue(QString());
    FAsystentControl->ControlExit();
    // The field's value, new after a write, the last one after a refusal.
    FExternalValue = AsystentField() ? AsystentField()->ShownText(true) : remembered;
    // Focus is tested again because posting and leaving may have changed it. Without focus the
    // cells get the text and the widget is emptied, otherwise both would be painted on top of each
    // other.
    if (FMaxLength > 0 && !w->hasFocus()) {
        FDrawText = FExternalValue;
        SetPlainText(QString());
    } else {
        SetPlainText(FExternalValue);
    }
}

void TAsystentTextControl::ShowContextMenu(QContextMenuEvent* Event) {
    FPopupMenuControl->Popup(Event->globalPos().x(), Event->globalPos().y());
    Event->accept();
}

void TAsystentTextControl::TakeFocusAfterClick() {
    QWidget* w = GetControl();
    w->setFocusPolicy(Qt::StrongFocus);
    if (!w->hasFocus()) w->setFocus(Qt::MouseFocusReason);
}

// Reports only what the user types: changes without focus, or made while the lock is held during
// focus entry, are passed over.
void TAsystentTextControl::TrackChange(bool Skip) {
    TAsystentField* f = AsystentField();
    if (Skip || !GetControl()->hasFocus() || FLockOnChangeTracking || !f || !f->OnChangeTrackingInternal)
        return;
    f->OnChangeTrackingInternal(f);
}

// ----- edit -----

TEdit::TEdit(QWidget* AOwner) : QLineEdit(AOwner) {
    SetControlFont(this);
    // The native frame is off because paintEvent draws a dashed one.
    setFrame(false);
    CreateTextBinding(this);
    FFocusNextTimer = new uTimerInternal::TTimer(this);
    // Moving on waits for the timer, so the focus is not changed again from inside the focus event
    // that started it.
    FFocusNextTimer->setInterval(1);
    QObject::connect(FFocusNextTimer, &QTimer::timeout, this, [this] {
        FFocusNextTimer->stop();
        if (FAsystent) FAsystent->FocusNextControl(ControlTag(this));
    });
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

// The binding is released first. The timers are only stopped, as they are children of the edit and
// go with it.
TEdit::~TEdit() {
    FreeBinding();
    FExitTimer->stop();
    FFocusNextTimer->stop();
}

bool TEdit::IsNumberField() const {
    TAsystentField* f = AsystentField();
    const auto t = f ? f->FieldType() : uAsystentClasses::ftUndef;
    return t == ftCurrency || t == ftFloat || t == ftInteger;
}

void TEdit::SetAsystentField(TAsystentField* Value) {
    const auto t = Value ? Value->FieldType() : uAsystentClasses::ftUndef;
    setAlignment(t == ftCurrency ? Qt::AlignRight | Qt::AlignVCenter
                 : t == ftDate   ? Qt::AlignHCenter | Qt::AlignVCenter
                                 : Qt::AlignLeft | Qt::AlignVCenter);
    // A date is drawn in ten cells. This is set before the field is attached, so any text that
    // arrives during the attachment already follows the rule for cells.
    if (t == ftDate) SetDrawMaxLength(10);
    FAsystentControl->SetAsystentField(Value);
}

// Zero means an ordinary edit. A positive value turns on drawing in cells and gives their number,
// which grows if the text is longer.
void TEdit::SetDrawMaxLength(int Value) {
    FMaxLength = Value;
    update();
}

// Places the program's value according to focus and cells, then sets the baseline for DoExit. If
// the user has typed 12 in a number field and a refresh brings 5, the edit keeps 12 but FTempValue
// becomes 5; on leaving, 12 differs from 5 and is written.
void TEdit::SetText(const QString& Value) {
    TAsystentField* f = AsystentField();
    const bool focused = hasFocus();
    const bool sumatorResult = FAsystentControl && FAsystentControl->SumatorNotEmpty();
    if (!Value.trimmed().isEmpty()) {
        if (FMaxLength == 0 || focused) {
            // The user is typing a number: the program's refresh leaves it.
            const bool keep =
                focused && !text().trimmed().isEmpty() && !sumatorResult && !HasSumator(f) && IsNumberField();
            if (!keep) {
                QLineEdit::setText(Value);
                setCursorPosition(0);
                // A sum result is also stored as the field's input, so that entering the edit
                // later brings up the same value.
                if (sumatorResult && f) f->SetInputValue(Value);
            }
            if (focused && FMaxLength > 0) FDrawText = Value;
        } else {
            QLineEdit::setText(QString());
            FDrawText = Value;
            update();
        }
    } else if (FMaxLength == 0 || focused) {
        // The last input is remembered before the text is cleared.
        if (f) FInternalValue = f->InputValue();
        QLineEdit::setText(QString());
    } else {
        FDrawText.clear();
        update();
    }
    if (OnChange) OnChange(this);
    // The baseline is the incoming value while the user is inside. Outside, a cell-drawn edit
    // prefers the raw input and falls back on the drawn text, and an ordinary edit takes what it
    // shows.
    if (!Value.trimmed().isEmpty() && focused)
        FTempValue = Value;
    else if (FMaxLength > 0)
        FTempValue = f && !f->InputValue().trimmed().isEmpty() ? f->InputValue() : FDrawText;
    else
        FTempValue = text();
}

QString TEdit::GetText() {
    QString t = FMaxLength > 0 && !hasFocus() ? FDrawText : text();
    // With FPesel set the dashes are dropped from the result only, so 123-45 is returned as 12345
    // while the display keeps them.
    if (FPesel) t.remove(u'-');
    return t;
}

void TEdit::SetCaretPosition(int Pos) {
    setSelection(Pos, 0);
    setCursorPosition(Pos);
}

void TEdit::UpdateColor() {
    TAsystentField* f = AsystentField();
    // An edit with a sum formula is locked as well, because its text is a result. Without a field
    // the read-only flag is left alone.
    if (f) setReadOnly(f->ReadOnly() || HasSumator(f) || !isEnabled());
    if (!isEnabled()) FControlStates = 0;
    FColor = LookColor(f, FControlStates, true);
    FFirstColorUpdate = false;
    SetBaseColor(this, FColor);
}

void TEdit::focusInEvent(QFocusEvent* Event) {
    // A disabled edit reached while the assistant is moving the focus hands it on to the next
    // control. DoEnter is skipped, so csFocused stays unset and the later focus loss does not run
    // DoExit.
    if (!isEnabled() && FAsystent && FAsystent->FocusingControl) {
        FFocusNextTimer->start();
        return;
    }
    // Entering rewrites the text several times; the lock keeps those rewrites from being reported
    // as typing.
    FLockOnChangeTracking = true;
    QLineEdit::focusInEvent(Event);
    // During an exit or its questions the focus may come back for a moment, and the text must not
    // be rebuilt then. The selection comes last because setting the text would clear it.
    if (!FLockOnExit) DoEnter();
    selectAll();
    FLockOnChangeTracking = false;
}

void TEdit::DoEnter() {
    TAsystentField* f = AsystentField();
    // The currency mark goes while the amount is edited: "25,00 zł" becomes "25,00". The baseline
    // follows, so removing the mark does not by itself count as a change.
    if (f && f->FieldType() == ftCurrency) {
        QString t = text();
        t.remove(QStringLiteral("zł"));
        t = t.trimmed();
        QLineEdit::setText(t);
        FTempValue = t;
    }
    FControlStates |= csFocused;
    FAsystentControl->ControlEnter();
    // Brings the text back from the cells to the widget, where it can be edited. The steps below
    // rely on text() being filled.
    if (FMaxLength > 0) {
        SetPlainText(FDrawText);
        FDrawText.clear();
    }
    if (f) {
        if (HasSumator(f)) {
            QString t = text();
            // The prefix is removed before it is added, so a repeated entry gives "Suma=5" again
            // and not "Suma=Suma=5".
            t.remove(SumaPrefix);
            FInternalValue = SumaPrefix + t;
            QLineEdit::setText(FInternalValue);
        } else if (!text().trimmed().isEmpty()) {
            // The raw input replaces the formatted display for editing. If there is no input yet,
            // the displayed text becomes the input.
            if (!f->InputValue().trimmed().isEmpty())
                QLineEdit::setText(f->InputValue());
            else
                f->SetInputValue(text());
        } else {
            QLineEdit::setText(f->InputValue());
        }
    }
    // Recorded once, after the replacements above, so IsModified compares with what the user first
    // had to edit.
    if (!FStartValueAssigned) {
        FStartValue = text();
        FStartValueAssigned = true;
    }
    UpdateColor();
}

void TEdit::focusOutEvent(QFocusEvent* Event) {
    // The flag check skips focus losses without a matching DoEnter, and the lock skips those
    // caused by the questions.
    if (!FLockOnExit && (FControlStates & csFocused)) DoExit();
    QLineEdit::focusOutEvent(Event);
}

void TEdit::DoExit() {
    TAsystentField* f = AsystentField();
    // Held until the end, because Write can open questions that move the focus.
    FLockOnExit = true;
    QString t = text();
    t.remove(SumaPrefix);
    QLineEdit::setText(t);
    FControlStates &= ~csFocused;
    FAsystentControl->ControlExit();
    // Must come before Write: the focus is already gone at this point, so ShownText reads
    // FDrawText.
    if (FMaxLength > 0) {
        FDrawText = text();
        QLineEdit::setText(QString());
    }
    const QString now = FMaxLength > 0 ? FDrawText : text();
    // Writes on a real change, and also when a displayed zero was never an input. With baseline
    // "0" and an empty input value, leaving the edit untouched still writes "0" as the answer.
    if (now != FTempValue ||
        (FTempValue == QLatin1String("0") && f && f->InputValue() != QLatin1String("0"))) {
        Write();
        UpdateColor();
    } else if (f && FMaxLength == 0) {
        // Nothing changed, so the raw input shown during editing gives way to the field's
        // formatted text.
        QLineEdit::setText(f->ShownText(true));
    } else if (f && f->ShownText(true).trimmed().isEmpty()) {
        FDrawText.clear();
    }
    FLockOnExit = false;
    UpdateColor();
}

// Posts without leaving the edit. The text is passed in and put back after the questions, in case
// a focus change or a refresh altered it meanwhile; the lock keeps DoExit from posting it a second
// time.
void TEdit::EnterKey(const QString& TextBefore) {
    FLockOnExit = true;
    const bool ok = FAsystentControl->ConfirmDeceasedSpouse() && FAsystentControl->ConfirmSpouseData() &&
                    FAsystentControl->CheckFormulRequire();
    if (ok) {
        QLineEdit::setText(TextBefore);
        if (FMaxLength > 0) FDrawText = TextBefore;
        FAsystentControl->PostValue();
    } else {
        FAsystentControl->UpdateControl();
    }
    FLockOnExit = false;
}

void TEdit::keyPressEvent(QKeyEvent* Event) {
    // Tested before the switch so that every paste shortcut of the platform goes through the
    // amount handling.
    if (Event->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        Event->accept();
        return;
    }
    const QString before = text();
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QLineEdit::keyPressEvent(Event);
        // The suggestion is accepted first, so text() below already includes it.
        FAsystentControl->AutoCompleteAccept(true);
        // What the questions see and what is posted: the text as Enter left it.
        EnterKey(text());
        Event->accept();
        break;
    }
    case Qt::Key_Escape:
        FAsystentControl->ResetFocus();
        Event->accept();
        break;
    case Qt::Key_Up:
        FAsystentControl->AutoCompletePrior();
        Event->accept();
        break;
    case Qt::Key_Down:
        FAsystentControl->AutoCompleteNext();
        Event->accept();
        break;
    default:
        QLineEdit::keyPressEvent(Event);
        // Suggestions are refreshed only when the key changed the text, so moving the caret does
        // not reopen them. Inline completion also needs a printable character; otherwise Backspace
        // would have the deleted ending filled in again.
        if (!FDictionarySymbol.isEmpty() && text() != before) FAsystentControl->UpdateAutoComplete();
        if (!Event->text().isEmpty() && Event->text().at(0).isPrint()) FAsystentControl->InlineComplete();
        break;
    }
    if (HasSumator(AsystentField())) FAsystentControl->PulseTooltip();
}

void TEdit::PasteFromClipboard() {
    if (isReadOnly()) return;
    TAsystentField* f = AsystentField();
    // The pasted piece alone is an amount's text, as in a box of a form.
    if (f && f->FieldType() == ftCurrency)
        insert(PastedAmountText(QGuiApplication::clipboard()->text(), DecimalSeparator()));
    else
        paste();
}

// del() removes the selection, or the next character if there is none; the menu row is enabled
// only with a selection.
void TEdit::DeleteSelection() {
    del();
}

void TEdit::BuildPopupMenu() {
    BuildEditMenu(FPopupMenuControl, this, hasSelectedText(), ClipboardHasText(), text().isEmpty());
}

void TEdit::contextMenuEvent(QContextMenuEvent* Event) {
    ShowContextMenu(Event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* Event) {
    QLineEdit::mouseReleaseEvent(Event);
    TakeFocusAfterClick();
}

void TEdit::enterEvent(QEnterEvent* Event) {
    QLineEdit::enterEvent(Event);
    Hovered(true);
}

void TEdit::leaveEvent(QEvent* Event) {
    QLineEdit::leaveEvent(Event);
    Hovered(false);
}

void TEdit::changeEvent(QEvent* Event) {
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange && FAsystentControl) UpdateColor();
}

void TEdit::TextChanged() {
    FitText();
    // An edit with a sum formula does not report its changes.
    TrackChange(HasSumator(AsystentField()));
}

void TEdit::FitText() {
    // The text is squeezed (not cut) when it is wider than the edit: the width on screen stays.
    QFont f = font();
    // The natural width is measured without the current squeeze, otherwise each result would
    // depend on the one before.
    f.setStretch(QFont::Unstretched);
    const double textWidth = QFontMetricsF(f).horizontalAdvance(text()) + 5;
    const double content = std::max(1, width() - 6);
    // With a width of 106 the content is 100; a text measuring 120 counts as 125 with its margin,
    // giving a stretch of 80. The floor is 50, so a very long text may still not fit.
    const int stretch = textWidth > content ? std::max(50, int(100 * content / textWidth)) : 100;
    // A stretch of 0 means the font has none set and is treated as 100, which avoids a needless
    // font change.
    if (font().stretch() != stretch && !(stretch == 100 && font().stretch() == 0)) {
        f.setStretch(stretch);
        setFont(f);
    }
}

void TEdit::paintEvent(QPaintEvent* Event) {
    QLineEdit::paintEvent(Event);
    PaintDashedFrame(this, rect());
    // With focus the widget shows the text itself, so the cells are drawn only without it.
    if (FMaxLength <= 0 || hasFocus() || FDrawText.isEmpty()) return;
    // The comb: each character centred in its cell.
    QPainter p(this);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() : 18);
    p.setFont(f);
    p.setPen(QColor::fromRgba(0xFF00008B));
    const int count = int(FDrawText.size());
    // At width 200 with ten cells, each is 20 wide. Eight characters start at 0 when aligned left
    // and at 200 - 160 = 40 otherwise. Twelve characters shrink the cells to about 16.7 so that
    // they all fit.
    const double cell = double(width()) / std::max(FMaxLength, count);
    const double x0 = alignment() & Qt::AlignLeft ? 0 : width() - count * cell;
    for (int i = 0; i < count; ++i)
        p.drawText(QRectF(x0 + i * cell, 0, cell, height()), Qt::AlignCenter, QString(FDrawText.at(i)));
}

void TEdit::StartGlowAnimation() {
    if (!FGlowAnimation) {
        FGlowAnimation = NewGlow(this, FGlowEffect, 0xFF1A5F2D);
        QObject::connect(FGlowAnimation, &QVariantAnimation::finished, this, [this] { GlowFinished(); });
    }
    FGlowRising = true;
    FGlowAnimation->setDirection(QAbstractAnimation::Forward);
    FGlowAnimation->start();
}

// Runs at the end of each half. After the rise it plays the same animation backwards; after the
// fall it resets the direction and starts again only if this edit or the frame of its item asks
// for a loop.
void TEdit::GlowFinished() {
    if (FGlowRising) {
        FGlowRising = false;
        FGlowAnimation->setDirection(QAbstractAnimation::Backward);
        FGlowAnimation->start();
        return;
    }
    FGlowRising = true;
    FGlowAnimation->setDirection(QAbstractAnimation::Forward);
    TAsystentItem* item = AsystentField() ? dynamic_cast<TAsystentItem*>(AsystentField()->Owner()) : nullptr;
    const bool frameLoops = item && item->AsystentFrame() && item->AsystentFrame()->FLoopAcceptedAnimation;
    if (FLoopGlowAnimation || frameLoops) FGlowAnimation->start();
}

// Ends the edit's own loop, not the running cycle, which still fades out. A loop asked for by the
// frame goes on.
void TEdit::StopGlowAnimation() {
    if (FGlowAnimation) FLoopGlowAnimation = false;
}

// ----- memo -----

TMemo::TMemo(QWidget* AOwner) : QPlainTextEdit(AOwner) {
    SetControlFont(this);
    CreateTextBinding(this);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { TrackChange(false); });
}

TMemo::~TMemo() {
    FreeBinding();
    FExitTimer->stop();
}

void TMemo::SetAsystentField(TAsystentField* Value) {
    FAsystentControl->SetAsystentField(Value);
}

// While the user is inside, a non-blank value leaves the text alone and only becomes the baseline,
// so the exit writes if the two differ. A blank value does clear the text, even with focus.
void TMemo::SetText(const QString& Value) {
    const bool focused = hasFocus();
    if (!Value.trimmed().isEmpty()) {
        if (!focused) {
            if (FMaxLength > 0)
                FDrawText = Value;
            else
                setPlainText(Value);
        }
    } else if (FMaxLength > 0 && !focused) {
        FDrawText.clear();
    } else {
        setPlainText(QString());
    }
    if (OnChange) OnChange(this);
    FTempValue = !Value.trimmed().isEmpty() && focused ? Value : toPlainText();
}

QString TMemo::GetText() {
    return FMaxLength > 0 && !hasFocus() ? FDrawText : toPlainText();
}

void TMemo::UpdateColor() {
    FColor = LookColor(AsystentField(), FControlStates, false);
    FFirstColorUpdate = false;
    // The viewport paints the text area of a scrolling editor, so colouring the memo alone would
    // not show there.
    SetBaseColor(viewport(), FColor);
    SetBaseColor(this, FColor);
}

void TMemo::focusInEvent(QFocusEvent* Event) {
    FLockOnChangeTracking = true;
    QPlainTextEdit::focusInEvent(Event);
    FControlStates |= csFocused;
    FAsystentControl->ControlEnter();
    if (FMaxLength > 0) {
        setPlainText(FDrawText);
        FDrawText.clear();
    }
    // The same exchange as in the edit: raw input replaces the display, or the display becomes the
    // input when there is none.
    if (TAsystentField* f = AsystentField()) {
        if (!toPlainText().trimmed().isEmpty()) {
            if (!f->InputValue().trimmed().isEmpty())
                setPlainText(f->InputValue());
            else
                f->SetInputValue(toPlainText());
        } else {
            setPlainText(f->InputValue());
        }
    }
    if (!FStartValueAssigned) {
        FStartValue = toPlainText();
        FStartValueAssigned = true;
    }
    FLockOnChangeTracking = false;
    UpdateColor();
}

void TMemo::focusOutEvent(QFocusEvent* Event) {
    // A focus loss during Enter or a running exit is left to the base class, so the questions are
    // not asked twice.
    if (FLockOnExit) {
        QPlainTextEdit::focusOutEvent(Event);
        return;
    }
    FLockOnExit = true;
    FControlStates &= ~csFocused;
    FAsystentControl->ControlExit();
    QPlainTextEdit::focusOutEvent(Event);
    if (toPlainText() != FTempValue) Write();
    FLockOnExit = false;
    UpdateColor();
}

void TMemo::Write() {
    TAsystentTextControl::Write();
    // What was just written becomes the baseline, so leaving again without typing writes nothing.
    FTempValue = toPlainText();
}

void TMemo::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QPlainTextEdit::keyPressEvent(Event);
        FAsystentControl->AutoCompleteAccept(true);
        // Enter has already gone to the editor and a suggestion may have been accepted, so this
        // copy holds both. It is put back because the questions may have changed the text.
        const QString seen = toPlainText();
        FLockOnExit = true;
        if (FAsystentControl->Confirmations()) {
            setPlainText(seen);
            FAsystentControl->PostValue();
        } else {
            FAsystentControl->UpdateControl();
        }
        FLockOnExit = false;
        break;
    }
    case Qt::Key_Escape:
        FAsystentControl->ResetFocus();
        break;
    // Up and Down are used for the suggestions and do not reach the editor, so they do not move
    // the caret between lines.
    case Qt::Key_Up:
        FAsystentControl->AutoCompletePrior();
        break;
    case Qt::Key_Down:
        FAsystentControl->AutoCompleteNext();
        break;
    default:
        QPlainTextEdit::keyPressEvent(Event);
        break;
    }
}

void TMemo::DeleteSelection() {
    // textCursor() returns a copy, but editing through it changes the document itself.
    textCursor().removeSelectedText();
}

void TMemo::BuildPopupMenu() {
    BuildEditMenu(FPopupMenuControl, this, textCursor().hasSelection(), true, toPlainText().isEmpty());
}

void TMemo::contextMenuEvent(QContextMenuEvent* Event) {
    ShowContextMenu(Event);
}

void TMemo::mouseReleaseEvent(QMouseEvent* Event) {
    QPlainTextEdit::mouseReleaseEvent(Event);
    TakeFocusAfterClick();
}

void TMemo::enterEvent(QEnterEvent* Event) {
    QPlainTextEdit::enterEvent(Event);
    Hovered(true);
}

void TMemo::leaveEvent(QEvent* Event) {
    QPlainTextEdit::leaveEvent(Event);
    Hovered(false);
}

// ----- check box -----

TCheckBox::TCheckBox(QWidget* AOwner) : QCheckBox(AOwner) {
    CreateBinding(this);
    // A toggle counts as the user's answer only while the handler is attached; SetText detaches it
    // around its own change.
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (FHandlerAttached) Changed();
    });
    CheckBoxList().push_back(this);
    SetAutoSize(true);
}

TCheckBox::~TCheckBox() {
    // Removed from the shared list before the binding is released, so nobody walking the list
    // meets a half-destroyed box.
    std::erase(CheckBoxList(), this);
    FreeBinding();
}

void TCheckBox::SetAsystentField(TAsystentField* Value) {
    FAsystentControl->SetAsystentField(Value);
}

void TCheckBox::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    if (Value) adjustSize();
    update();
}

// Any non-zero whole number or "true" in any letter case ticks the box. So "-1", "1" and "TRUE"
// tick it, while "0", an empty text and "1.5" clear it.
void TCheckBox::SetText(const QString& Text) {
    const QString t = Text.trimmed();
    bool isNumber = false;
    const int n = t.toInt(&isNumber);
    const bool value =
        !t.isEmpty() && (isNumber ? n != 0 : t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    // A value of the program writes nothing.
    FHandlerAttached = false;
    setChecked(value);
    FHandlerAttached = true;
    update();
}

// A ticked box is "-1", which SetText reads back as ticked because it is not zero.
QString TCheckBox::GetText() {
    return isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
}

// Scrolling into view follows a mouse press only, as keyboard toggles leave FClicked unset. A
// refused answer is not posted, and the control is refreshed instead; OnChange is called in both
// cases.
void TCheckBox::Changed() {
    if (FClicked) FAsystentControl->EnsureVisible();
    FClicked = false;
    if (FAsystentControl->Confirmations())
        FAsystentControl->PostValue();
    else
        FAsystentControl->UpdateControl();
    if (OnChange) OnChange(this);
}

void TCheckBox::UpdateColor() {
    FColor = LookColor(AsystentField(), FControlStates, false);
    FFirstColorUpdate = false;
    update();
}

void TCheckBox::focusInEvent(QFocusEvent* Event) {
    QCheckBox::focusInEvent(Event);
    FocusChanged(true);
}

void TCheckBox::focusOutEvent(QFocusEvent* Event) {
    QCheckBox::focusOutEvent(Event);
    FocusChanged(false);
}

void TCheckBox::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        FAsystentControl->ResetFocus();
        Event->accept();
        return;
    }
    QCheckBox::keyPressEvent(Event);
}

void TCheckBox::mousePressEvent(QMouseEvent* Event) {
    FClicked = true;
    QCheckBox::mousePressEvent(Event);
}

void TCheckBox::enterEvent(QEnterEvent* Event) {
    QCheckBox::enterEvent(Event);
    Hovered(true);
}

void TCheckBox::leaveEvent(QEvent* Event) {
    QCheckBox::leaveEvent(Event);
    Hovered(false);
}

void TCheckBox::paintEvent(QPaintEvent* Event) {
    QCheckBox::paintEvent(Event);
    // The box in the colour of the look, framed dashed grey, with a navy check mark.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QPainter p(this);
    // Painted over the native indicator, one pixel in from the frame, so the box keeps the field's
    // colour under any style.
    p.fillRect(box.adjusted(1, 1, -1, -1), QColor::fromRgba(FColor));
    p.setPen(QPen(QColor::fromRgba(0xFFA9A9A9), 1, Qt::DashLine));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    if (isChecked()) {
        p.setPen(QPen(QColor::fromRgba(FieldColorCheckMark), 2));
        // The mark is two strokes. In a 16 by 16 box at the origin they run from (3, 8) down to
        // (7, 13), then up to (13, 3).
        const QRectF r = QRectF(box).adjusted(3, 3, -3, -3);
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.center().x() - 1, r.bottom()));
        p.drawLine(QPointF(r.center().x() - 1, r.bottom()), QPointF(r.right(), r.top()));
    }
}

void TCheckBox::StartGlowAnimation() {
    // The glow comes in once and stays.
    if (!FGlowAnimation) FGlowAnimation = NewGlow(this, FGlowEffect, 0xFFFFD700);
    FGlowAnimation->start();
}

// ----- routines -----

const std::vector<TCheckBox*>& AsystentCheckBoxes() {
    return CheckBoxList();
}

} // namespace uAsystentControls
