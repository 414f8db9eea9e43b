/*
 * Supplies the input widgets of the wizard windows: an edit that filters keys, reads dates,
 * amounts and whole numbers and shows hints and errors over itself, with a check box, scroll boxes
 * and a suggestion list. A typed key passes keyPressEvent and then TextEdited, which refreshes the
 * overlays and the suggestions. Entering and leaving the edit queue DoEnter and DoExit; the latter
 * reformats the text, compares PESEL and birth date, feeds the history and calls OnExit last.
 * UpdateDisplay may run at any moment, as it derives the overlays from the text, the errors and
 * the focus.
 */
#include "wizard-opwz/opwz_controls.h"

#include "app/core.h"
#include "app/field_history.h"
#include "app/settings_module.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/text_values.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_tooltip_calendar_form.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/sumator_text.h"

#include <QFocusEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace opwz_controls_cpp {

QColor Argb(uint32_t C) {
    // The alpha byte counts here; a QColor constructed directly from the number would ignore it.
    return QColor::fromRgba(C);
}

const TFormatSettings& FormulFormats() {
    // Stands in while the core or its settings do not exist yet; it is built once, at the first
    // call.
    static const TFormatSettings fallback = CalcFormatSettings();
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings() : fallback;
}

TSettingsModule* Settings() {
    return Core ? Core->SettingsModule() : nullptr;
}

void PaintDefaultGradient(QPainter& P, const QRectF& R) {
    QLinearGradient g(R.topLeft(), R.bottomLeft());
    g.setColorAt(0, Argb(0xFFDDE7F5));
    g.setColorAt(1, Argb(0xFFF4FCFE));
    P.fillRect(R, g);
}

// The field's formats at creation: the system's with "-" dates, no short date format, "," decimals and
// no thousands separator.
TFormatSettings FieldFormats() {
    // A copy, so a field can change its separators without touching the program's formats.
    TFormatSettings fs = FormulFormats();
    fs.DateSeparator = u'-';
    // The empty format also has a meaning later: DoExit leaves such a date as typed, and
    // keyPressEvent does not replace its separators.
    fs.ShortDateFormat.clear();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = QChar();
    return fs;
}

// A date format as the reading routines take it: an empty one reads as the program's own.
TFormatSettings DateFormats(TFormatSettings Fs) {
    if (Fs.ShortDateFormat.isEmpty()) Fs.ShortDateFormat = FormulFormats().ShortDateFormat;
    return Fs;
}

void SetOpacity(QWidget* W, double Value) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(W->graphicsEffect());
    // Full opacity removes the effect instead of setting it to 1, so the widget paints directly
    // again. Below that the installed effect is reused.
    if (Value >= 1) {
        if (e) W->setGraphicsEffect(nullptr);
        return;
    }
    if (!e) {
        e = new QGraphicsOpacityEffect(W);
        W->setGraphicsEffect(e);
    }
    e->setOpacity(Value);
}

} // namespace opwz_controls_cpp

namespace UOPWZControls {

using namespace opwz_controls_cpp;

// ----- rectangle and callout -----

TOPWZRectangle::TOPWZRectangle(QWidget* Parent) : QWidget(Parent) {
    // The rectangle lies over a control, so clicks have to pass through to what is underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TOPWZRectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A colour of zero means that this part is not drawn; the same goes for Stroke.
    if (Fill) p.fillRect(rect(), Argb(Fill));
    if (Stroke) {
        QPen pen(Argb(Stroke));
        if (Dotted) pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // drawRect puts its right and bottom lines one pixel past the given size, so a 100 by 20
        // widget needs a 99 by 19 rectangle to show all four sides.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

TOPWZCallout::TOPWZCallout(QWidget* Parent, const QImage& Picture) : QWidget(Parent), FPicture(Picture) {
    setFixedSize(CalloutWidth, CalloutHeight);
    setCursor(Qt::PointingHandCursor);
    // A click must not take the focus from the field: leaving it would run DoExit, which hides the
    // callout.
    setFocusPolicy(Qt::NoFocus);
    SetOpacity(this, FRestOpacity);
}

void TOPWZCallout::SetRestOpacity(double Value) {
    FRestOpacity = Value;
    SetOpacity(this, Opacity());
}

void TOPWZCallout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The body and its pointer to the right, at the field.
    const QRectF body(0.5, 0.5, width() - PointerLength - 1, height() - 1);
    QPainterPath path;
    path.addRect(body);
    QPainterPath tip;
    const double mid = height() / 2.0;
    tip.moveTo(body.right(), mid - 4);
    tip.lineTo(width() - 0.5, mid);
    tip.lineTo(body.right(), mid + 4);
    tip.closeSubpath();
    path = path.united(tip);
    p.save();
    p.setClipPath(path);
    PaintDefaultGradient(p, rect());
    // The clip has to go before the outline is drawn, or it would cut off the outer half of the
    // line.
    p.restore();
    p.setPen(Argb(0xFF808080));
    p.drawPath(path);
    if (!FPicture.isNull()) {
        const QRectF area(1, 1, 22 - 2, height() - 2);
        // The picture keeps its proportions and is then centred: where the height allows it, 40 by
        // 20 becomes 20 by 10.
        QSizeF s = FPicture.size().scaled(area.size().toSize(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(area.x() + (area.width() - s.width()) / 2,
                           area.y() + (area.height() - s.height()) / 2, s.width(), s.height()),
                    FPicture);
    }
}

void TOPWZCallout::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    FHover = true;
    SetOpacity(this, Opacity());
}

void TOPWZCallout::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    FHover = false;
    SetOpacity(this, Opacity());
}

void TOPWZCallout::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    // A press that is dragged off the callout and released outside does nothing.
    if (rect().contains(Event->position().toPoint()) && OnClick) OnClick();
}

// ----- edit -----

TEdit::TEdit(QWidget* AOwner) : QLineEdit(AOwner), FS(FieldFormats()) {
    FUpdateErrorLabelTimer = new uTimerInternal::TTimer(this);
    FUpdateErrorLabelTimer->setSingleShot(true);
    // The short delay lets the error label take its text and size before FitErrorLabel measures
    // it.
    FUpdateErrorLabelTimer->setInterval(1);
    FUpdateErrorLabelTimer->stop();
    connect(FUpdateErrorLabelTimer, &QTimer::timeout, this, [this] { FitErrorLabel(); });
    // Qt sends textEdited for the user's changes only, and textChanged for those made by code too.
    // So suggestions and the modified mark follow typing, while the overlays follow both.
    connect(this, &QLineEdit::textEdited, this, [this] { TextEdited(); });
    connect(this, &QLineEdit::textChanged, this, [this] { UpdateDisplay(); });
}

// The callouts and the suggestion list are children of other widgets and would outlive the field
// if they were not deleted here. The error label is a child of the error rectangle, so it has to
// go first; the other order would delete it twice.
TEdit::~TEdit() {
    delete FIntLabel;
    delete FIntFocusedLabel;
    delete FErrlabel;
    delete FErrRect;
    delete FFocusRect;
    delete FSumatorCalloutRectangle.data();
    delete FCalendarCalloutRectangle.data();
    delete FSlownikPanel.data();
}

// Replaces the filter of accepted characters, except for es_text, which leaves the present one.
// Characters added by SetDecimalSeparator are lost here, so the style has to be set before the
// separator.
void TEdit::SetEditStyle(TEditStyle Value) {
    FEditStyle = Value;
    switch (Value) {
    case es_date:
        FFilterChar = QStringLiteral("0123456789-/.");
        break;
    case es_curr:
        FFilterChar = QStringLiteral("0123456789.,");
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case es_int:
        FFilterChar = QStringLiteral("0123456789");
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case es_text:
        break;
    }
}

void TEdit::SetShortDateFormat(const QString& Value) {
    // Comes first because it resets the filter, to which the format's separator is added below.
    SetEditStyle(es_date);
    FS.ShortDateFormat = Value;
    if (Value.isEmpty()) {
        FIntFocusedText.clear();
        return;
    }
    FIntFocusedText = DateFormatHint(Value);
    FFilterChar = QStringLiteral("0123456789-/.") + FS.DateSeparator;
}

// Turns a format into the hint shown in the empty focused field. A repeated character counts once,
// so dd-mm-rrrr gives dzień-miesiąc-rok; characters other than the hyphen and the day, month and
// year letters add nothing.
QString TEdit::DateFormatHint(const QString& Format) {
    QString out;
    QChar last;
    for (const QChar c : Format) {
        if (c == last) continue;
        last = c;
        if (c == u'-')
            out += u'-';
        else if (c == u'd' || c == u'D')
            out += QStringLiteral("dzień");
        else if (c == u'm' || c == u'M')
            out += QStringLiteral("miesiąc");
        else if (c == u'r' || c == u'R' || c == u'y' || c == u'Y')
            out += QStringLiteral("rok");
    }
    return out;
}

void TEdit::SetDecimalSeparator(QChar Value) {
    FS.DecimalSeparator = Value;
    // Keys are filtered after their separator is replaced, so the new separator has to be among
    // the accepted characters.
    FFilterChar += Value;
}

void TEdit::SetSlownikSymbol(const QString& Value) {
    FSlownikSymbol = Value;
    // Suggestions and history both need the field symbol; without the core or its history module
    // none is looked up.
    if (!Value.isEmpty())
        if (TFieldHistoryModule* h = Core ? Core->FieldHistoryModule() : nullptr)
            FFieldSymbol = h->GetFieldSymbol(Value);
}

// Called on the date field with its PESEL field as the argument. The link is set in both
// directions, so leaving either field repeats the comparison.
void TEdit::SetPESELField(TEdit* Value) {
    FPESELField = Value;
    if (Value) Value->FDataUrField = this;
}

void TEdit::SetErrorText(const QString& Value) {
    FErrorText = Value;
    UpdateDisplay();
}

void TEdit::SetErrorTextTemp(const QString& Value) {
    FErrorTextTemp = Value;
    UpdateDisplay();
}

void TEdit::SetIntLabelText(const QString& Value) {
    FIntLabelText = Value;
    UpdateDisplay();
}

void TEdit::SetText(const QString& Value) {
    // Unlike a plain setText, this counts as a modification when the text differs, and it drops
    // the temporary error. DoExit uses setText so that mere reformatting is not taken for a
    // change.
    if (Value != text()) FIsmodified = true;
    setText(Value);
    FErrorTextTemp.clear();
    UpdateDisplay();
}

// Reading also writes the lasting error: it is cleared for an empty or readable text and set
// otherwise. Zero comes back for an empty field, a real zero and an unreadable text alike, so only
// the error tells the last one apart.
Currency TEdit::Curr() {
    const QString t = text().trimmed();
    if (t.isEmpty()) {
        SetErrorText(QString());
        return Currency();
    }
    // Blanks between thousands, which some amount fields take, are read too.
    Currency v;
    if (TryReadPlainAmountText(t, v)) {
        SetErrorText(QString());
        return v;
    }
    SetErrorText(QStringLiteral("Nie rozpoznaję kwoty"));
    return Currency();
}

void TEdit::SetCurr(Currency Value) {
    // With two decimals and the comma as separator, 12.5 is written as 12,50.
    SetText(CurrToStrF(Value, ffFixed, FDec, FS));
}

QDate TEdit::Date() {
    const QString t = text().trimmed();
    if (t.isEmpty()) {
        SetErrorText(QString());
        return QDate();
    }
    QDate d;
    // The field's own format may be empty, and DateFormats then puts the program's in its place.
    // An unreadable text gives an invalid date and sets the error.
    if (TryStrToDate(t, d, DateFormats(FS)) && d.isValid()) {
        SetErrorText(QString());
        return d;
    }
    SetErrorText(QStringLiteral("Nie rozpoznaję daty"));
    return QDate();
}

void TEdit::SetDate(const QDate& Value) {
    // An invalid date empties the field.
    SetText(Value.isValid() ? DateToStr(Value, DateFormats(FS)) : QString());
}

int TEdit::Int() {
    const QString t = text().trimmed();
    if (t.isEmpty()) {
        SetErrorText(QString());
        return 0;
    }
    bool ok = false;
    // Read as 64 bits first and then checked against the range of int: 3000000000 converts but is
    // refused, giving 0 and an error.
    const qlonglong v = t.toLongLong(&ok);
    // Digits beyond 32 bits do not read.
    if (ok && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        SetErrorText(QString());
        return int(v);
    }
    SetErrorText(QStringLiteral("Nie rozpoznaję liczby"));
    return 0;
}

void TEdit::SetInt(int Value) {
    SetText(QString::number(Value));
}

// Runs on the date field. Without a linked PESEL field it does nothing; with an empty PESEL or one
// with a wrong checksum there is nothing to compare, and only an earlier mismatch error is
// removed.
void TEdit::ComparePESELToDate() {
    if (!FPESELField) return;
    const QString pesel = FPESELField->text().trimmed();
    if (!pesel.isEmpty() && CheckPESEL(pesel)) {
        QDate d;
        const bool read = TryStrToDate(text().trimmed(), d, FormulFormats()) && d.isValid();
        // An empty or unreadable date counts as a mismatch too when the PESEL is valid.
        if (!read || d != PESELToDate(pesel)) {
            SetErrorText(PESELMismatchText());
            return;
        }
    }
    // Only the mismatch message is cleared, so an error set by Date or by a form stays.
    if (FErrorText == PESELMismatchText()) SetErrorText(QString());
}

void TEdit::keyPressEvent(QKeyEvent* Event) {
    // The form's handler sees the key first; when it returns true, neither the edit nor the
    // suggestion list gets it.
    if (OnKeyDown && OnKeyDown(Event)) {
        Event->accept();
        return;
    }
    const QString typed = Event->text();
    const QChar ch = typed.size() == 1 ? typed[0] : QChar();
    // A blank typed into an empty field is swallowed, so the text does not start with a space.
    if (text().trimmed().isEmpty() && ch == u' ') {
        setText(QString());
        Event->accept();
        return;
    }
    // Characters the field does not take are dropped; the separators a user may type become the field's.
    if (!ch.isNull() && ch.isPrint() && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // In a date field with a format, a typed dot or slash becomes the field's separator: with
        // the hyphen, 1.2 is entered as 1-2. In an amount both comma and dot become the decimal
        // separator.
        QChar put = ch;
        if (FEditStyle == es_date && !FS.ShortDateFormat.isEmpty() &&
            (ch == u'-' || ch == u'.' || ch == u'/'))
            put = FS.DateSeparator;
        else if (FEditStyle == es_curr && (ch == u',' || ch == u'.'))
            put = FS.DecimalSeparator;
        // An empty filter takes any character. The check is made on the replaced character, not on
        // the one typed.
        if (!FFilterChar.isEmpty() && !FFilterChar.contains(put)) {
            Event->accept();
            return;
        }
        if (put != ch) {
            // The line edit inserts the text carried by the event, so a substitute event with the
            // same key and the new character is passed on. Its accepted state is copied back to
            // the real event.
            QKeyEvent replaced(Event->type(), Event->key(), Event->modifiers(), QString(put),
                               Event->isAutoRepeat(), ushort(Event->count()));
            QLineEdit::keyPressEvent(&replaced);
            Event->setAccepted(replaced.isAccepted());
        } else {
            QLineEdit::keyPressEvent(Event);
        }
    } else {
        QLineEdit::keyPressEvent(Event);
    }
    const int key = Event->key();
    // An open list reacts to its keys after the edit has had them. Enter takes the selected
    // suggestion and ends here, because Accept runs DoExit with its own PESEL comparison.
    if (FSlownikPanel && FSlownikPanel->IsOpen()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FSlownikPanel->Accept();
            return;
        }
        if (key == Qt::Key_Escape)
            FSlownikPanel->Close();
        else if (key == Qt::Key_Up)
            FSlownikPanel->SelectPrev();
        else if (key == Qt::Key_Down)
            FSlownikPanel->SelectNext();
    }
    if (text().trimmed().isEmpty() && ch == u' ') setText(QString());
    // Enter in the PESEL field checks the birth date at once, without waiting for the field to be
    // left.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FDataUrField) FDataUrField->ComparePESELToDate();
}

void TEdit::TextEdited() {
    FIsmodified = true;
    UpdateDisplay();
    // Suggestions while typing, when the user wants them.
    TSettingsModule* s = Settings();
    if (!FFieldSymbol || !s || !s->GetAutoComplete()) return;
    // The list is made at the first edit, when the field already stands in the window that becomes
    // the list's parent.
    if (!FSlownikPanel) FSlownikPanel = new TSlownikPanel(this);
    FSlownikPanel->Update();
}

// Widgets made while the application moves the focus break its focus chain: what entering and leaving
// show is done once the move is over.
void TEdit::focusInEvent(QFocusEvent* Event) {
    // Reset at once and not in the queued DoEnter, so that the mark covers changes made from this
    // moment on.
    FIsmodified = false;
    FErrorTextTemp.clear();
    QLineEdit::focusInEvent(Event);
    // With this as its context, the queued call is dropped if the field is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        this, [this] { DoEnter(); }, Qt::QueuedConnection);
}

// Shows the state of the focused field: hints and frame are refreshed, the callouts appear and an
// enclosing scroll box moves to the field. The form's handler comes last.
void TEdit::DoEnter() {
    UpdateDisplay();
    ShowCallouts(true);
    BringIntoView(this);
    if (OnEnter) OnEnter();
}

// A click into the open list must not end the editing yet; Accept calls DoExit itself once the
// suggestion is in the field.
void TEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    // A click into the suggestions keeps the list until the item takes it.
    if (FSlownikPanel && FSlownikPanel->IsOpen() && FSlownikPanel->underMouse()) return;
    QMetaObject::invokeMethod(
        this, [this] { DoExit(); }, Qt::QueuedConnection);
}

// Closes an edit, reached from a loss of focus or from an accepted suggestion. The text is brought
// to the field's format before the comparison and the history see it, and OnExit runs last, so the
// form's handler finds the final text and errors.
void TEdit::DoExit() {
    if (FSlownikPanel) FSlownikPanel->Close();
    ShowCallouts(false);
    FErrorTextTemp.clear();
    if (FEditStyle == es_date && !FS.ShortDateFormat.isEmpty()) {
        // Reading sets or clears the error tested next; a date that does not read stays as typed
        // for the user to correct.
        const QDate d = Date();
        if (FErrorText.isEmpty()) {
            const QString t = d.isValid() ? DateToStr(d, FS) : QString();
            if (t != text()) setText(t);
        }
    } else if (FEditStyle == es_curr && !text().trimmed().isEmpty()) {
        // An empty amount is skipped above, so it stays empty and does not turn into a formatted
        // zero.
        const Currency v = Curr();
        setText(CurrToStrF(v, ffFixed, FDec, FS));
    } else if (FEditStyle == es_int && !text().trimmed().isEmpty()) {
        const int v = Int();
        setText(QString::number(v));
    }
    UpdateDisplay();
    ComparePESELToDate();
    // This field may be the PESEL of a linked date field, whose error depends on the text just
    // entered.
    if (FDataUrField) FDataUrField->ComparePESELToDate();
    AddToFieldHistory();
    UpdateDisplay();
    if (OnExit) OnExit();
}

void TEdit::AddToFieldHistory() {
    // A read-only symbol is not added to; blank text is not stored either.
    if (!FFieldSymbol || FFieldSymbol->ReadOnly()) return;
    const QString t = text();
    if (t.trimmed().isEmpty()) return;
    TSettingsModule* s = Settings();
    // With the limit on and a length of 3, Jan is not stored but Anna is.
    if (s && s->GetAutoCompleteMoreThan() && t.size() <= s->GetAutoCompleteLength()) return;
    FFieldSymbol->Items()->Add(t);
}

void TEdit::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    for (QWidget* w : std::initializer_list<QWidget*>{FIntLabel, FIntFocusedLabel, FErrRect, FFocusRect})
        if (w) w->setGeometry(rect());
    if (FErrlabel) {
        // The label's new size changes how its text wraps, so the fitting is started again.
        FErrlabel->setGeometry(2, 0, width() - 2, height() - 2);
        FUpdateErrorLabelTimer->start();
    }
    PlaceCallout(FSumatorCalloutRectangle);
    PlaceCallout(FCalendarCalloutRectangle);
}

void TEdit::moveEvent(QMoveEvent* Event) {
    QLineEdit::moveEvent(Event);
    // The callouts belong to the field's parent, so they do not move along with the field by
    // themselves.
    PlaceCallout(FSumatorCalloutRectangle);
    PlaceCallout(FCalendarCalloutRectangle);
}

// Each step compares what should be shown with what exists and creates or deletes its overlay, so
// repeated calls do no harm.
void TEdit::UpdateDisplay() {
    UpdateIntLabel();
    UpdateIntFocusedLabel();
    UpdateErrorLabel();
    UpdateFocusRect();
}

QLabel* TEdit::MakeHintLabel(const QString& Text, bool OwnAlignment) {
    auto* l = new QLabel(Text, this);
    // The label covers the field, so mouse clicks must fall through to the edit.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setContentsMargins(2, 0, 0, 2);
    l->setAlignment(OwnAlignment ? alignment() : Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Text));
    l->setPalette(pal);
    SetOpacity(l, 0.6);
    l->setGeometry(rect());
    l->show();
    return l;
}

void TEdit::UpdateIntLabel() {
    // The resting hint gives way to an error, to text and, in the focused field, to the date hint,
    // so the two hints do not overlap.
    const bool show = ErrorText().isEmpty() && !FIntLabelText.isEmpty() && text().trimmed().isEmpty() &&
                      !(hasFocus() && !FIntFocusedText.isEmpty());
    if (!show) {
        delete FIntLabel;
        FIntLabel = nullptr;
        return;
    }
    if (!FIntLabel) {
        FIntLabel = MakeHintLabel(FIntLabelText, false);
        QFont f = font();
        f.setPointSizeF(12);
        f.setItalic(true);
        f.setBold(false);
        FIntLabel->setFont(f);
    }
    FIntLabel->setText(FIntLabelText);
}

void TEdit::UpdateIntFocusedLabel() {
    // Here even a blank hides the hint, while the resting hint above ignores blanks.
    const bool show = !FIntFocusedText.isEmpty() && text().isEmpty() && hasFocus();
    if (!show) {
        delete FIntFocusedLabel;
        FIntFocusedLabel = nullptr;
        return;
    }
    if (!FIntFocusedLabel) {
        FIntFocusedLabel = MakeHintLabel(FIntFocusedText, true);
        QFont f = font();
        f.setItalic(true);
        FIntFocusedLabel->setFont(f);
    }
    FIntFocusedLabel->setText(FIntFocusedText);
}

void TEdit::UpdateErrorLabel() {
    const QString error = ErrorText();
    // An error is hidden while the user edits, because its yellow rectangle would cover the text;
    // it returns when the focus leaves.
    if (error.isEmpty() || hasFocus()) {
        // The label is a child of the rectangle and has to be deleted before it.
        delete FErrlabel;
        FErrlabel = nullptr;
        delete FErrRect;
        FErrRect = nullptr;
        FUpdateErrorLabelTimer->stop();
        return;
    }
    if (!FErrRect) {
        FErrRect = new TOPWZRectangle(this);
        FErrRect->Fill = 0xFFFFFF00;
        FErrRect->setGeometry(rect());
        FErrRect->show();
    }
    if (!FErrlabel) {
        FErrlabel = new QLabel(FErrRect);
        FErrlabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        FErrlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FErrlabel->setWordWrap(true);
        QFont f = font();
        // A font sized in pixels reports -1 points, so the lower bound keeps the size valid.
        f.setPointSizeF(std::max(1.0, f.pointSizeF() - 1));
        f.setBold(true);
        FErrlabel->setFont(f);
        QPalette pal = FErrlabel->palette();
        pal.setColor(QPalette::WindowText, Argb(0xFF8B0000));
        FErrlabel->setPalette(pal);
        // The label stays invisible until FitErrorLabel has found its size, so the text is not
        // seen shrinking.
        SetOpacity(FErrlabel, 0.0);
        FErrlabel->show();
    }
    if (FErrlabel->text() != error) FErrlabel->setText(error);
    FErrlabel->setGeometry(2, 0, width() - 2, height() - 2);
    FUpdateErrorLabelTimer->start();
}

void TEdit::FitErrorLabel() {
    FUpdateErrorLabelTimer->stop();
    // The error may have been cleared between the start of the timer and this call.
    if (!FErrlabel) return;
    QFont f = FErrlabel->font();
    // The wrapped text gets smaller until it fits the field.
    while (f.pointSizeF() > 1 && FErrlabel->heightForWidth(FErrlabel->width()) > height()) {
        f.setPointSizeF(f.pointSizeF() - 1);
        FErrlabel->setFont(f);
    }
    // Shown even when the text still does not fit at the smallest size.
    SetOpacity(FErrlabel, 1.0);
}

void TEdit::UpdateFocusRect() {
    if (!hasFocus()) {
        delete FFocusRect;
        FFocusRect = nullptr;
        return;
    }
    if (!FFocusRect) {
        FFocusRect = new TOPWZRectangle(this);
        FFocusRect->Stroke = 0xFF000000;
        FFocusRect->Dotted = true;
        FFocusRect->setGeometry(rect());
        FFocusRect->show();
    }
}

TOPWZCallout* TEdit::MakeCallout(bool Sumator) {
    // The callout stands beside the field, outside its rectangle, so it needs the field's parent
    // to live in. A field without a parent gets none.
    QWidget* host = parentWidget();
    if (!host) return nullptr;
    const TIconsModule& icons = KitIcons();
    const QImage* picture = Sumator ? icons.Sum : icons.Calendar;
    auto* c = new TOPWZCallout(host, picture ? *picture : QImage());
    c->setObjectName(Sumator ? QStringLiteral("SumatorCallout") : QStringLiteral("CalendarCallout"));
    c->OnClick = [this, Sumator] { Sumator ? SumatorClick() : CalendarClick(); };
    c->hide();
    return c;
}

void TEdit::PlaceCallout(TOPWZCallout* Callout) {
    if (!Callout) return;
    // Centred on a field taller than the callout; beside a lower one both tops are level.
    const int y = height() > TOPWZCallout::CalloutHeight ? (height() - TOPWZCallout::CalloutHeight) / 2 : 0;
    Callout->move(x() - TOPWZCallout::CalloutWidth, this->y() + y);
}

void TEdit::ShowCallouts(bool Show) {
    if (Show) {
        if (FIsSumatorEnabled) {
            // Made at the first entry and only hidden afterwards, so later entries reuse it.
            if (!FSumatorCalloutRectangle) FSumatorCalloutRectangle = MakeCallout(true);
            UpdateSumatorOpacity();
        }
        if (FIsCalendarEnabled && !FCalendarCalloutRectangle) FCalendarCalloutRectangle = MakeCallout(false);
        raise();
    }
    for (TOPWZCallout* c : {FSumatorCalloutRectangle.data(), FCalendarCalloutRectangle.data()}) {
        if (!c) continue;
        PlaceCallout(c);
        c->setVisible(Show);
        // Raised after the field, which was itself raised just above.
        if (Show) c->raise();
    }
}

void TEdit::UpdateSumatorOpacity() {
    // The callout is fully visible when the field's value comes from stored rows, and half
    // transparent otherwise.
    if (FSumatorCalloutRectangle)
        FSumatorCalloutRectangle->SetRestOpacity(FInputText.startsWith(QLatin1String("SUMATOR=")) ? 1.0
                                                                                                  : 0.5);
}

void TEdit::CalendarClick() {
    const TFormatSettings& fs = FormulFormats();
    QDate d;
    // The calendar opens at the field's date, or at today when the text does not read as one.
    if (!TryStrToDate(text().trimmed(), d, fs) || !d.isValid()) d = QDate::currentDate();
    // Closing the calendar without a choice leaves the field and its input text unchanged.
    if (!ShowCalendarTooltip(this, FSlownikSymbol, d)) return;
    SetText(DateToStr(d, fs));
    FInputText = text();
}

void TEdit::SumatorClick() {
    // An input text of another origin holds no rows to continue from, so the window is not opened.
    if (!FInputText.isEmpty() && !FInputText.startsWith(QLatin1String("SUMATOR="))) return;
    // The prefix SUMATOR= has 8 characters; what follows are the rows. An empty input text gives
    // empty rows.
    QString rows = FInputText.mid(8);
    if (!TFormulTooltipSumatorForm::ShowFormModal(this, nullptr, QStringLiteral("0.00"), rows)) return;
    const Currency sum = KwotaFromSumatorText(rows);
    // A sum of zero empties the field instead of writing 0,00.
    SetText(sum.Raw == 0 ? QString() : CurrToStrF(sum, ffFixed, FDec, FormulFormats()));
    // The rows are kept with their prefix, so the next click reopens the same calculation; without
    // rows the field has no input text.
    FInputText = rows.isEmpty() ? QString() : QStringLiteral("SUMATOR=") + rows;
    UpdateSumatorOpacity();
}

// ----- check box -----

TCheckBox::TCheckBox(QWidget* AOwner) : QCheckBox(AOwner) {
    // Ticking or unticking answers the message, so it is dropped at once.
    connect(this, &QCheckBox::toggled, this, [this] { SetErrorTextTemp(QString()); });
}

TCheckBox::~TCheckBox() {
    delete FFocusRect.data();
}

// Clearing a message also clears it on the sibling boxes that show the same text: when three boxes
// ask for one choice, ticking one frees all three. The own text is emptied before the siblings are
// called, and an equal text returns at once, so the mutual calls end.
void TCheckBox::SetErrorTextTemp(const QString& Value) {
    if (Value == FErrorTextTemp) return;
    const QString old = FErrorTextTemp;
    FErrorTextTemp = Value;
    UpdateErrRect();
    if (!Value.isEmpty() || !parentWidget()) return;
    for (QObject* o : parentWidget()->children())
        if (auto* sibling = dynamic_cast<TCheckBox*>(o);
            sibling && sibling != this && sibling->FErrorTextTemp == old)
            sibling->SetErrorTextTemp(QString());
}

void TCheckBox::UpdateErrRect() {
    if (FErrorTextTemp.isEmpty()) {
        delete FErrRect;
        FErrRect = nullptr;
        return;
    }
    if (!FErrRect) {
        FErrRect = new TOPWZRectangle(this);
        FErrRect->Stroke = 0xFFFF0000;
        FErrRect->show();
    }
    FErrRect->setGeometry(rect());
}

void TCheckBox::UpdateFocusRect() {
    if (!hasFocus() || !parentWidget()) {
        delete FFocusRect.data();
        return;
    }
    if (!FFocusRect) {
        // The frame lies one pixel outside the box, so it is a child of the parent, as the box
        // itself would clip it.
        FFocusRect = new TOPWZRectangle(parentWidget());
        FFocusRect->Stroke = 0xFF000000;
        FFocusRect->Dotted = true;
        FFocusRect->show();
    }
    FFocusRect->setGeometry(geometry().adjusted(-1, -1, 1, 1));
    FFocusRect->raise();
}

void TCheckBox::focusInEvent(QFocusEvent* Event) {
    QCheckBox::focusInEvent(Event);
    // Queued for the same reason as in the edit: no widget may be created while the focus is still
    // moving.
    QMetaObject::invokeMethod(
        this,
        [this] {
            SetErrorTextTemp(QString());
            BringIntoView(this);
            UpdateFocusRect();
        },
        Qt::QueuedConnection);
}

void TCheckBox::focusOutEvent(QFocusEvent* Event) {
    QCheckBox::focusOutEvent(Event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            SetErrorTextTemp(QString());
            UpdateFocusRect();
        },
        Qt::QueuedConnection);
}

void TCheckBox::resizeEvent(QResizeEvent* Event) {
    QCheckBox::resizeEvent(Event);
    if (FErrRect) FErrRect->setGeometry(rect());
    // The frame is placed in the parent's coordinates, so it is set from geometry() and not from
    // rect().
    if (FFocusRect) FFocusRect->setGeometry(geometry().adjusted(-1, -1, 1, 1));
}

// ----- scroll boxes -----

TScrollBox::TScrollBox(QWidget* AOwner) : QScrollArea(AOwner) {}
QScrollBar* TScrollBox::HScrollBar() const {
    return horizontalScrollBar();
}
QScrollBar* TScrollBox::VScrollBar() const {
    return verticalScrollBar();
}

TVertScrollBox::TVertScrollBox(QWidget* AOwner) : TScrollBox(AOwner) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void BringIntoView(QWidget* Control) {
    if (!Control) return;
    TScrollBox* box = nullptr;
    QWidget* w = Control->parentWidget();
    // Climbs to the nearest scroll box, but not beyond the window, and gives up after 50 levels.
    for (int steps = 0; w && steps < 50; ++steps, w = w->parentWidget()) {
        if ((box = dynamic_cast<TScrollBox*>(w))) break;
        if (w->isWindow()) break;
    }
    // A vertical scroll bar is all it takes.
    if (!box || !box->widget() || !box->VScrollBar() || box->VScrollBar()->maximum() <= 0) return;
    QScrollBar* bar = box->VScrollBar();
    // The position within the scrolled content does not depend on how far it is scrolled now.
    const int y = Control->mapTo(box->widget(), QPoint(0, 0)).y();
    const int h = Control->height();
    const int H = box->viewport()->height();
    const int v = bar->value();
    // A margin of 20 pixels is kept at both edges. With a 400 high view at 0, a field at 390 and
    // 24 high gives 434 > 400 and scrolls to 38, leaving one field height below it. Upwards, a
    // field at 100 with the view at 200 scrolls to 52, two heights above it.
    if (y + h + 20 > v + H)
        bar->setValue(y - H + 2 * h);
    else if (v > y - 20)
        bar->setValue(y - 2 * h);
}

// ----- suggestions -----

TSlownikItem::TSlownikItem(TSlownikPanel* Panel, const QString& Text) : QWidget(Panel), FSlownikPanel(Panel) {
    FCaption = new QLabel(Text, this);
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCaption->setContentsMargins(3, 3, 3, 3);
    FCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FCaption->setWordWrap(false);
    FCaption->adjustSize();
    setFixedHeight(ItemHeight);
    setCursor(Qt::PointingHandCursor);
}

QString TSlownikItem::Text() const {
    return FCaption->text();
}

void TSlownikItem::SetSelected(bool Value) {
    if (FSelected == Value) return;
    FSelected = Value;
    // Only selecting tells the panel, which then deselects the others through this same method, so
    // the calls do not go round in a circle.
    if (Value) FSlownikPanel->ItemSelected(this);
    update();
}

void TSlownikItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!FSelected) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    PaintDefaultGradient(p, rect());
    p.setPen(Argb(0xFFD3D3D3));
    // The dividing lines depend on the place in the list: the first item has no line above and the
    // last none below, but a single item keeps its lower one.
    const int i = FSlownikPanel->SelectedIndex(), n = FSlownikPanel->Count();
    if (i != n - 1 || n == 1) p.drawLine(0, height() - 1, width(), height() - 1);
    if (i != 0) p.drawLine(0, 0, width(), 0);
}

void TSlownikItem::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    SetSelected(true);
}

void TSlownikItem::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    SetSelected(false);
}

void TSlownikItem::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    FSlownikPanel->ItemClicked(this);
}

// The list belongs to the window and not to the edit, so it can reach beyond the edit's rectangle.
// It takes no focus, and typing goes on in the edit.
TSlownikPanel::TSlownikPanel(TEdit* Edit) : QWidget(Edit->window()), FOwnerEdit(Edit) {
    setObjectName(QStringLiteral("SlownikPanel"));
    setFocusPolicy(Qt::NoFocus);
    auto* shadow = new uComponents::TShadowEffect(this);
    setGraphicsEffect(shadow);
    hide();
}

TSlownikPanel::~TSlownikPanel() = default;

void TSlownikPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Argb(0xFFD3D3D3));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Rebuilds the list for the text typed so far, from the field's own symbol and those linked to it.
// An empty text, a missing symbol or no match closes it.
void TSlownikPanel::Update() {
    TSettingsModule* s = Settings();
    if (!s || !s->GetAutoComplete()) return;
    const QString typed = FOwnerEdit->text();
    TFieldSymbol* symbol = FOwnerEdit->FieldSymbol();
    QStringList values;
    if (!typed.isEmpty() && symbol) {
        const QString upper = typed.toUpper();
        const auto collect = [&](TFieldSymbol* F) {
            TSymbolItems* items = F ? F->Items() : nullptr;
            for (int i = 0; items && i < items->Count(); ++i) {
                const QString v = items->GetItem(i)->Value();
                // Upper and lower case do not matter for the match, but values differing only in
                // case are both listed.
                if (v.toUpper().startsWith(upper) && !values.contains(v)) values << v;
            }
        };
        collect(symbol);
        for (TFieldSymbol* linked : symbol->FieldSymbols())
            collect(linked);
        values.sort(Qt::CaseInsensitive);
        const int most =
            Core && Core->FormulSettings() ? Core->FormulSettings()->HistoryFieldMaxItemCount() : 10;
        // Cut after sorting, so the alphabetically first values remain.
        while (values.size() > most)
            values.removeLast();
        // A single suggestion that repeats the typed text has nothing to offer.
        if (values.size() == 1 && values.first().toUpper() == upper) values.clear();
    }
    if (values.isEmpty()) {
        Close();
        return;
    }
    Rebuild(values);
    QWidget* host = parentWidget();
    // The list opens at the lower left corner of the edit, in the coordinates of the window.
    move(FOwnerEdit->mapTo(host, QPoint(0, FOwnerEdit->height())));
    show();
    raise();
}

void TSlownikPanel::Rebuild(const QStringList& Values) {
    Clear();
    for (const QString& v : Values) {
        auto* item = new TSlownikItem(this, v);
        item->show();
        FItems.push_back(item);
    }
    FitSize();
}

void TSlownikPanel::FitSize() {
    int w = FOwnerEdit->width();
    for (TSlownikItem* i : FItems)
        w = std::max(w, i->Caption()->sizeHint().width() + 6);
    // The height covers ten rows at most, while the width follows the edit or the longest caption.
    const int shown = std::min<int>(int(FItems.size()), 10);
    resize(w, shown * TSlownikItem::ItemHeight);
    for (size_t i = 0; i < FItems.size(); ++i) {
        FItems[i]->setGeometry(0, int(i) * TSlownikItem::ItemHeight, w, TSlownikItem::ItemHeight);
        FItems[i]->Caption()->setGeometry(FItems[i]->rect());
    }
}

void TSlownikPanel::Clear() {
    for (TSlownikItem* i : FItems)
        delete i;
    FItems.clear();
}

void TSlownikPanel::Close() {
    // The items stay alive until the next Rebuild. Accept can run inside an item's own mouse
    // handler, where deleting that item would be fatal.
    hide();
}

int TSlownikPanel::SelectedIndex() const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Selected()) return int(i);
    // No selection gives -1, which SelectNext, SelectPrev and Accept rely on.
    return -1;
}

void TSlownikPanel::ItemSelected(TSlownikItem* Item) {
    for (TSlownikItem* i : FItems)
        if (i != Item && i->Selected()) i->SetSelected(false);
    // The other items are repainted as well, since the selection decides how they are drawn.
    for (TSlownikItem* i : FItems)
        i->update();
}

void TSlownikPanel::ItemClicked(TSlownikItem* Item) {
    // The arrow keys may have moved the selection since the mouse came in, so the clicked item is
    // selected again.
    Item->SetSelected(true);
    Accept();
}

void TSlownikPanel::SelectNext() {
    const int i = SelectedIndex();
    // With nothing selected the index is -1, so the first Down picks item 0; on the last item
    // nothing happens.
    if (i + 1 < Count()) FItems[size_t(i + 1)]->SetSelected(true);
}

void TSlownikPanel::SelectPrev() {
    const int i = SelectedIndex();
    // Up stops at the first item and does nothing without a selection.
    if (i > 0) FItems[size_t(i - 1)]->SetSelected(true);
}

void TSlownikPanel::Accept() {
    const int i = SelectedIndex();
    // Enter without a selected suggestion only closes the list and keeps the typed text.
    if (i < 0) {
        Close();
        return;
    }
    const QString value = FItems[size_t(i)]->Text();
    Close();
    // SetText does not send textEdited, so the taken value does not open the list again.
    FOwnerEdit->SetText(value);
    FOwnerEdit->DoExit();
}

// ----- routines -----

bool IsKnownUrzadSkarbowy(const QString& KodUS, const QString& UrzadSkarbowy) {
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    // Without the dictionary no office counts as known.
    if (!dict) return false;
    TDMUrzadSkarbowe& list = dict->UrzedySkarbowe();
    // A listed code is enough by itself. If it is empty or not listed, the text is compared with
    // the addresses and then the names, ignoring case.
    const QString kod = KodUS.trimmed();
    if (!kod.isEmpty())
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetItem(i)->KodUS == kod) return true;
    const QString us = UrzadSkarbowy.toUpper();
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Adres.toUpper() == us) return true;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Nazwa.toUpper() == us) return true;
    return false;
}

QString DigitsOnly(const QString& Text) {
    // Only the ASCII digits pass, which QChar::isDigit would not ensure: 12-345 gives 12345.
    QString out;
    for (const QChar c : Text)
        if (c >= u'0' && c <= u'9') out += c;
    return out;
}

QString GetErrorTextProp(const QObject* Component) {
    // Read through Qt's property system, so a form can ask any of its controls; a null component
    // or one without the property gives an empty text.
    const QVariant v = Component ? Component->property("ErrorText") : QVariant();
    return v.isValid() ? v.toString() : QString();
}

QString GetErrorTextTempProp(const QObject* Component) {
    const QVariant v = Component ? Component->property("ErrorTextTemp") : QVariant();
    return v.isValid() ? v.toString() : QString();
}

void SetErrorTextTempProp(QObject* Component, const QString& Text) {
    if (!Component) return;
    const QMetaObject* m = Component->metaObject();
    // setProperty with an undeclared name would add a dynamic property to the object, so controls
    // without this one are left alone.
    if (m->indexOfProperty("ErrorTextTemp") < 0) return;
    Component->setProperty("ErrorTextTemp", Text);
}

} // namespace UOPWZControls
