/*
 * Puts four kinds of field over a form page: multi-line text, tick boxes, filled rectangles and
 * links. Each takes its place and size from its control's CIFRecord times the scale given to
 * SetControlScale. The memo and the tick box pass keys through FilterKey first and hand a changed
 * value to the control with CommitValue, while DoEnter and DoExit tell it about the focus. The
 * memo fits its text in two steps that must keep their order: WrapText measures the lines into
 * FWordWrap, then FitText picks a font from them. Links have no value; they light up together with
 * their partners on the page and open a text when clicked.
 */
#include "ui/formview/formul_editors.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "settlement/formul.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/kit_shapes.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

#include <cmath>

namespace formul_editors {

// The square of a check box with its caption beside it: as high as a line of the caption and a little more.
double CheckSquareSide(const QWidget& Box) {
    return QFontMetricsF(Box.font()).height() + 5;
}

// Room the memo keeps around its text.
constexpr int MemoMargin = 1;

// Backgrounds are on by default: without the core or its settings the answer is true, and a
// settings object is needed to turn them off.
bool EnableControlBackground() {
    return !Core || !Core->FormulSettings() || Core->FormulSettings()->EnableControlBackground;
}

// The products stay in floating point and are rounded once, at the end, so the rounding error does
// not grow with the scale.
QRect ScaledRecord(const TCIFRecord& Rec, float Scale) {
    return QRectF(Rec.PosX * Scale, Rec.PosY * Scale, Rec.Width * Scale, Rec.Height * Scale).toRect();
}

// Draws a cross whose ends stay 3 pixels inside the corners: in a 20 by 20 box at the origin the
// strokes run from (3, 3) to (17, 17) and from (3, 17) to (17, 3).
void PaintCheckMark(QPainter& P, const QRectF& R) {
    P.setPen(QPen(QColor::fromRgba(FieldColorCheckMark), 1));
    P.drawLine(R.topLeft() + QPointF(3, 3), R.bottomRight() - QPointF(3, 3));
    P.drawLine(R.bottomLeft() + QPointF(3, -3), R.topRight() + QPointF(-3, 3));
}

} // namespace formul_editors

// ----- TFormulMemo -----

TFormulMemo::TFormulMemo(TFormulControl* FormulControl, const QString& StyleLookup)
    : TFormulWidgetEditor<uComponents::TMemo>(FormulControl, StyleLookup) {
    FPITFormul = FormulControl ? FormulControl->PITFormul() : nullptr;
    setFrameShape(QFrame::NoFrame);
    // Nothing may scroll inside the box, so text that is too long has to be made to fit by
    // FitText.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    document()->setDocumentMargin(formul_editors::MemoMargin);
    // The viewport must not fill itself: paintEvent draws the style on it first, and the text goes
    // on top.
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    FStyle = CreateTextBoxStyle(this);
    FForeground = dynamic_cast<uiplatform::TBrush*>(FStyle->FindStyleResource(QStringLiteral("foreground")));
    if (FPITFormul)
        FPITFormul->FormulVisualProperty().OnFormulPropertyChange().Add([this](void*) { UpdateFont(); },
                                                                        this);
    // Comes last, because it uses both FPITFormul and FForeground set above.
    UpdateFont();
}

TFormulMemo::~TFormulMemo() {
    // The handler added in the constructor captures this object, so it has to go before the object
    // does; the object itself is the key it was added under.
    if (FPITFormul) FPITFormul->FormulVisualProperty().OnFormulPropertyChange().Remove(this);
}

void TFormulMemo::UpdateFont() {
    ApplyFormulFont(this, FPITFormul, FForeground);
    viewport()->update();
}

void TFormulMemo::LayoutStyle() {
    LayoutTextBoxStyle(FStyle, QSizeF(size()), formul_editors::MemoMargin);
}

void TFormulMemo::resizeEvent(QResizeEvent* Event) {
    uComponents::TMemo::resizeEvent(Event);
    LayoutStyle();
}

// Qt separates the paragraphs of a cursor's selection with U+2029; it becomes the same CR LF pair
// that GetText returns.
QString TFormulMemo::GetSelText() {
    return textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"));
}

void TFormulMemo::DeleteSelection() {
    // textCursor() gives a copy, so the changed cursor is set back for the widget to follow it.
    QTextCursor c = textCursor();
    c.removeSelectedText();
    setTextCursor(c);
}

// These are the paragraphs the person typed, not the measured lines of FWordWrap. An empty text
// gives a list of one empty string.
QStringList TFormulMemo::GetItems() {
    return toPlainText().split(u'\n');
}

// Callers see CR LF while the widget holds a bare LF; SetText converts the other way.
QString TFormulMemo::GetText() {
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TFormulMemo::SetText(const QString& Value) {
    TWidokStronFormularzy* view = FFormulControl ? FFormulControl->GetWidokStronFormularzy() : nullptr;
    QString t = Value;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Capitals are applied only while the box is idle, so a text being edited keeps the letters as
    // typed.
    if (!hasFocus() && view && view->UpperCaseTexts() && FFormulControl) t = FFormulControl->UpperCaseText(t);
    // Setting the text again would reset the caret and the undo history, so an equal text is left
    // alone.
    if (t != toPlainText()) setPlainText(t);
    WrapText();
    FitText();
}

// Gives the font at full size and width, not the one FitText last set. Measuring with the squeezed
// font would make each fit start from the previous one.
QFont TFormulMemo::MeasureFont() const {
    QFont f = font();
    f.setStretch(QFont::Unstretched);
    // FFontSize is 0 until SetControlScale works it out; until then the current size serves.
    SetFontPixelSize(f, FFontSize > 0 ? FFontSize : FontPixelSize(f));
    return f;
}

// Breaks lines at spaces, starting with the caret's line. The part cut off becomes the next line
// and is measured in turn; the first line that needs no break ends the walk, and the rest pass
// unchanged. With room for 8 equal characters, "aaa bbb ccc" overflows at the first "c", so it
// becomes "aaa bbb " and "ccc". Returns true when at least one line was broken.
bool TFormulMemo::WrapLines(const QString& Text, int CaretPosition, double Width, const QFont& Font,
                            QString& Result) {
    const QFontMetricsF m(Font);
    QStringList lines = QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    // A final break leaves an empty last piece after the split. It is dropped for the walk and put
    // back as CR LF at the end.
    const bool endsWithBreak = Text.endsWith(u'\n');
    if (endsWithBreak && !lines.isEmpty()) lines.removeLast();
    // The line of the caret: lines above it are taken as they are.
    int line = 0;
    // The extra 1 counts the line break itself, and a caret right at a line's end belongs to that
    // line. With "abc" and "de", caret 3 stays on the first line and caret 4 moves to the second.
    for (int pos = 0; line < lines.size() - 1 && pos + lines[line].size() < CaretPosition; ++line)
        pos += int(lines[line].size()) + 1;
    bool broke = false;
    while (line < lines.size()) {
        const QString& l = lines[line];
        qsizetype lastSpace = -1, breakAt = -1;
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (l[i] == u' ') lastSpace = i;
            // A break needs a space seen so far: a single long word runs past the width and stays
            // whole, and FitText narrows the font for it.
            if (m.horizontalAdvance(l.left(i + 1)) > Width && lastSpace >= 0) {
                breakAt = lastSpace;
                break;
            }
        }
        if (breakAt < 0) break;
        // Must be copied before the next statement, since l refers to the very list element that
        // is overwritten there.
        const QString rest = l.mid(breakAt + 1);
        lines[line] = l.left(breakAt + 1);
        lines.insert(line + 1, rest);
        broke = true;
        ++line;
    }
    Result = lines.join(QStringLiteral("\r\n"));
    if (endsWithBreak) Result += QStringLiteral("\r\n");
    return broke;
}

void TFormulMemo::WrapText() {
    const QString text = GetText();
    // An unchanged text keeps its earlier wrap unless the caller forces a new one, as
    // SetControlScale does when the width has changed under the same text.
    if (text == FTempText && !FWordWrapForce) return;
    if (auto* content = dynamic_cast<uiplatform::TControl*>(FindStyleResource(QStringLiteral("content")))) {
        // The width comes from the scaled record, less the margin on both sides and 3 pixels of
        // slack: 200 leaves 195. Before the first scaling the style's content width is used.
        const double w = (FOrgWidth > 0 ? FOrgWidth - 2 * formul_editors::MemoMargin : content->Width()) - 3;
        QString wrapped;
        if (WrapLines(text, textCursor().position(), w, MeasureFont(), wrapped)) FIncCaredPos = true;
        // The result goes only into FWordWrap, for FitText to count and measure; the text in the
        // widget is not touched.
        const QStringList l = wrapped.split(QStringLiteral("\r\n"));
        if (l != FWordWrap) FWordWrap = l;
    }
    FTempText = text;
}

void TFormulMemo::FitText() {
    if (!FindStyleResource(QStringLiteral("font")) || !FindStyleResource(QStringLiteral("content")) ||
        !FFormulControl)
        return;
    const QFontMetricsF m(MeasureFont());
    double longest = 0;
    for (const QString& l : FWordWrap)
        longest = std::max(longest, m.horizontalAdvance(l));
    // A sub-field that is not squeezed takes its real width as the base. Once it is narrowed, the
    // base stays as it was.
    if (FFormulControl->SubField() && FHorzScale == 1) FOrgWidth = float(width());
    const double c = FOrgWidth - 2 * formul_editors::MemoMargin;
    // Uses the same 3 pixels of slack as WrapText, so a line that passed there is not narrowed
    // here. With a width of 200, a longest line of 390 gives 195 / 390 = 0.5, a stretch of 50
    // percent.
    FHorzScale = longest != 0 && c - 3 != 0 && c - 3 < longest ? float((c - 3) / longest) : 1.0f;
    const int n = std::max<int>(1, int(FWordWrap.size()));
    const int maxLines = FFormulControl->CIFRecord().MaxLines;
    // The height shrinks only when there are more lines than the form allows: 5 lines where 4 are
    // allowed give 0.8. No limit, or a box not yet scaled, leaves it at 1.
    if (maxLines >= n || FOrgHeight == 0 || maxLines == 0)
        FVertScale = 1;
    else
        FVertScale = float(maxLines) / float(n);
    // The memo keeps its place on the page: all lines show, in a narrower and smaller font.
    QFont f = font();
    // Qt takes a stretch from 1 to 4000, so the rounded percentage is kept within that range.
    f.setStretch(std::clamp(int(std::lround(FHorzScale * 100)), 1, 4000));
    SetFontPixelSize(f, FFontSize * FVertScale);
    if (f != font()) setFont(f);
}

void TFormulMemo::SetControlScale(float Value) {
    FControlScale = Value;
    if (!FFormulControl) return;
    const TCIFRecord& rec = FFormulControl->CIFRecord();
    FOrgWidth = rec.Width * Value;
    FOrgHeight = rec.Height * Value;
    setGeometry(formul_editors::ScaledRecord(rec, Value));
    // The base size is three quarters of one line's share of the height: 60 pixels for 4 lines
    // give 15 each and a font of 11.25. A record without a line limit keeps the size it had.
    if (height() != 0 && rec.MaxLines != 0) FFontSize = double(FOrgHeight) / rec.MaxLines * 0.75;
    // The text is the same as at the last wrap, so without this flag WrapText would return early
    // and keep lines measured for the old scale.
    FWordWrapForce = true;
    WrapText();
    FWordWrapForce = false;
    FitText();
    FFormulControl->UpdateAutoCompletePosition();
}

void TFormulMemo::SetCaretOnStart(bool SelectAll) {
    moveCursor(QTextCursor::Start);
    if (SelectAll) selectAll();
}

void TFormulMemo::SetCaredOnEnd(bool SelectAll) {
    moveCursor(QTextCursor::End);
    if (SelectAll) selectAll();
}

bool TFormulMemo::event(QEvent* Event) {
    // Key presses are offered to JumpKey before the base class, which would otherwise put a Tab
    // into the text, as setTabChangesFocus is off.
    if (Event->type() == QEvent::KeyPress && JumpKey(static_cast<QKeyEvent*>(Event), false)) return true;
    return uComponents::TMemo::event(Event);
}

void TFormulMemo::wheelEvent(QWheelEvent* Event) {
    // The page view scrolls, not the box.
    Event->ignore();
}

void TFormulMemo::keyPressEvent(QKeyEvent* Event) {
    // Every key that may change the text asks the sent-form guard, as in the one-line editor.
    if (!FilterKey(Event)) return;
    TFormulControl* fc = FFormulControl;
    const int key = Event->key();
    const bool ctrl = Event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Enter takes the suggestion and commits it only while the panel is open; otherwise it reaches
    // the memo and starts a new line. Up and Down likewise move the caret unless the panel is
    // there to use them.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && fc && fc->AutoCompletePanelVisible()) {
        Event->accept();
        fc->AcceptAutoComplete(true);
        fc->CommitValue();
    } else if (key == Qt::Key_Escape || key == Qt::Key_F1 ||
               ((key == Qt::Key_Up || key == Qt::Key_Down) && fc && fc->AutoCompletePanelVisible())) {
        CommonKey(Event, true);
    } else {
        // The text is compared before and after, so keys that merely move the caret do not refresh
        // the suggestions.
        const QString before = GetText();
        uComponents::TMemo::keyPressEvent(Event);
        if (fc && !fc->CIFRecord().Symbol1.isEmpty() && GetText() != before) fc->UpdateAutoComplete();
    }
    if (ctrl && (key == Qt::Key_Up || key == Qt::Key_Down)) return;
    WrapText();
    FitText();
    // The wrap is measured, not written into the text: the caret stays where the user typed.
    FIncCaredPos = false;
    FTempText = GetText();
}

void TFormulMemo::focusInEvent(QFocusEvent* Event) {
    uComponents::TMemo::focusInEvent(Event);
    if (EnterReached(Event)) FFormulControl->DoEnter();
}

void TFormulMemo::focusOutEvent(QFocusEvent* Event) {
    uComponents::TMemo::focusOutEvent(Event);
    if (!ExitReached(Event)) return;
    // The value is handed over before the control is told that the focus has left.
    FFormulControl->CommitValue();
    FFormulControl->DoExit();
}

void TFormulMemo::mousePressEvent(QMouseEvent* Event) {
    uComponents::TMemo::mousePressEvent(Event);
    SetMouseLeftClick(false);
    PressToPage(Event);
}

void TFormulMemo::mouseReleaseEvent(QMouseEvent* Event) {
    uComponents::TMemo::mouseReleaseEvent(Event);
    if (ReleaseEndsDrag(Event)) return;
    // A click counts as a left click here only when the box did not have the focus yet.
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        SetMouseLeftClick(true);
    }
}

void TFormulMemo::paintEvent(QPaintEvent* Event) {
    {
        // This painter lives in its own block because it must end before the base class opens
        // another on the same viewport. Drawing the style first keeps it under the text.
        QPainter p(viewport());
        PaintFormulStyle(p, FStyle);
        if (!hasFocus() && toPlainText().isEmpty())
            PaintEmptyBoxCrossOut(p, FPITFormul, QSizeF(size()), FForeground->Color());
    }
    uComponents::TMemo::paintEvent(Event);
}

// ----- TFormulCheckBox -----

TFormulCheckBox::TFormulCheckBox(TFormulControl* FormulControl, const QString& StyleLookup)
    : TFormulWidgetEditor<uComponents::TCheckBox>(FormulControl, StyleLookup) {
    FStyle = new uiplatform::TLayout(this);
    new TFormulStyleRectangle(FStyle, QStringLiteral("background1"));
    // The two strokes of the mark: shown exactly while the box is ticked.
    for (const char* name : {"lineChecked1", "lineChecked2"}) {
        auto* line = new uiplatform::TControl(FStyle);
        line->setObjectName(QString::fromLatin1(name));
        line->SetVisible(false);
    }
    // The size at scale 1, kept so that SetControlScale multiplies from it each time and repeated
    // zooming does not add up.
    FOrgFontSize = FontPixelSize(font());
    OnChange = [this](QObject*) { Changed(); };
}

void TFormulCheckBox::LayoutStyle() {
    const QRectF r(QPointF(0, 0), QSizeF(size()));
    FStyle->SetBounds(r);
    const bool plain = FStyleLookup.compare(QLatin1String("FormulCheckbox"), Qt::CaseInsensitive) == 0;
    // The plain box is a square at the left with its caption beside it, a line high, at the first line of a
    // caption of several; the page's boxes are the box itself.
    const double line = std::max(1.0, formul_editors::CheckSquareSide(*this));
    // The square is as high as a caption line but never larger than the widget. With a line of 21,
    // a box of 200 by 60 puts a 21 pixel square at the top, since 60 exceeds 31.5; a height of 25
    // centres it at 2.
    const double side = std::min({r.width(), r.height(), line});
    const double top = r.height() > 1.5 * line ? 0 : (r.height() - side) / 2;
    const QRectF box = plain ? QRectF(0, top, side, side) : r;
    for (uiplatform::TControl* c : FStyle->Controls())
        c->SetBounds(box);
}

void TFormulCheckBox::resizeEvent(QResizeEvent* Event) {
    uComponents::TCheckBox::resizeEvent(Event);
    LayoutStyle();
}

// Sets the tick, not the caption, which goes through Qt's own setText. Only "-1" means ticked. The
// lock keeps Changed from committing a value that has just been loaded.
void TFormulCheckBox::SetText(const QString& Value) {
    FLockPost = true;
    setChecked(Value == QLatin1String("-1"));
    FLockPost = false;
    update();
}

void TFormulCheckBox::SetCaption(const QString& Value) {
    FCaption = Value;
    setText(Value);
    update();
}

void TFormulCheckBox::Changed() {
    if (FLockPost) return;
    // Both setChecked and UpdateControl below may change the tick again; the lock stops that from
    // coming back in here.
    FLockPost = true;
    // Remembered before CanEditSentForm is asked, because the box may be redrawn with its stored
    // state meanwhile; an agreed edit then restores the person's tick.
    const bool state = isChecked();
    if (FFormulControl && FFormulControl->CanEditSentForm()) {
        if (isChecked() != state) setChecked(state);
        FFormulControl->CommitValue();
    } else if (FFormulControl)
        FFormulControl->UpdateControl(); // refused: the stored state again
    FLockPost = false;
    update();
}

void TFormulCheckBox::SetControlScale(float Value) {
    FControlScale = Value;
    if (!FFormulControl) return;
    setGeometry(formul_editors::ScaledRecord(FFormulControl->CIFRecord(), Value));
    QFont f = font();
    SetFontPixelSize(f, FOrgFontSize * Value);
    setFont(f);
    LayoutStyle(); // the square follows the caption's new size
}

// The size comes from the record, unrounded: a width of 15 at scale 1.5 gives 22.5, while the
// widget itself has whole pixels.
float TFormulCheckBox::GetWidth() {
    return FFormulControl ? FFormulControl->CIFRecord().Width * FControlScale : float(width());
}

float TFormulCheckBox::GetHeight() {
    return FFormulControl ? FFormulControl->CIFRecord().Height * FControlScale : float(height());
}

bool TFormulCheckBox::event(QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && JumpKey(static_cast<QKeyEvent*>(Event), true)) return true;
    return uComponents::TCheckBox::event(Event);
}

void TFormulCheckBox::keyPressEvent(QKeyEvent* Event) {
    if (!FilterKey(Event)) return;
    uComponents::TCheckBox::keyPressEvent(Event);
    if (Event->key() == Qt::Key_Escape || Event->key() == Qt::Key_F1) CommonKey(Event, false);
}

void TFormulCheckBox::mousePressEvent(QMouseEvent* Event) {
    uComponents::TCheckBox::mousePressEvent(Event);
    PressToPage(Event);
}

void TFormulCheckBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (ReleaseEndsDrag(Event)) {
        // The base release is skipped after a drag, so the box is not toggled and its pressed look
        // has to be cleared here.
        setDown(false);
        return;
    }
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    // Focused now, the release toggles the box: one click focuses and ticks.
    if (hasFocus()) uComponents::TCheckBox::mouseReleaseEvent(Event);
}

void TFormulCheckBox::focusInEvent(QFocusEvent* Event) {
    uComponents::TCheckBox::focusInEvent(Event);
    if (EnterReached(Event)) FFormulControl->DoEnter();
}

void TFormulCheckBox::focusOutEvent(QFocusEvent* Event) {
    uComponents::TCheckBox::focusOutEvent(Event);
    // Nothing is committed on the way out, because Changed already did that at each accepted tick.
    if (ExitReached(Event)) FFormulControl->DoExit();
}

void TFormulCheckBox::paintEvent(QPaintEvent* Event) {
    QPainter p(this);
    auto* background = dynamic_cast<uiplatform::TShape*>(FindStyleResource(QStringLiteral("background1")));
    const uiplatform::TAlphaColor active = FFormulControl && FFormulControl->ControlColor()
                                               ? FFormulControl->ControlColor()->ActiveColor()
                                               : 0xFFFFFFFF;
    const TMessageTypeEnum error =
        FFormulControl && FFormulControl->ControlColor() ? FFormulControl->ControlColor()->Error() : mteNull;
    const bool on = formul_editors::EnableControlBackground();
    const auto is = [this](const char* Style) {
        return FStyleLookup.compare(QLatin1String(Style), Qt::CaseInsensitive) == 0;
    };
    // This style is filled, half transparent, only while the control reports an error and
    // backgrounds are on; otherwise the shape has no fill.
    if (is("FormulCheckboxSkreslenie") && background) {
        const bool fill = on && error != mteNull;
        background->SetOpacity(fill ? 0.5f : 1.0f);
        background->Fill()->SetKind(fill ? uiplatform::TBrushKind::Solid : uiplatform::TBrushKind::None);
        background->Fill()->SetColor(active);
    }
    if (is("FormulCheckboxZaznaczenie") && on) p.fillRect(Event->rect(), QColor::fromRgba(active));
    // The strokes are brought in line with the tick at each paint, before the style is drawn, so
    // no other method has to keep them up to date.
    for (const char* name : {"lineChecked1", "lineChecked2"})
        if (auto* line = dynamic_cast<uiplatform::TControl*>(FindStyleResource(QString::fromLatin1(name))))
            line->SetVisible(is("FormulCheckbox") && isChecked());
    PaintFormulStyle(p, FStyle);
    // Without a background shape the mark spreads over the whole widget.
    const QRectF box = background ? background->BoundsRect() : QRectF(rect());
    if (isChecked()) formul_editors::PaintCheckMark(p, box);
    if (is("FormulCheckbox") && !text().isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        const QRectF caption(box.right() + 4, 0, width() - box.right() - 4, height());
        const int wrap = FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
        // A caption of several lines starts at the square's line; one taller than its box keeps its first
        // line and runs out at the bottom only.
        const bool middle = box.top() > 0 &&
                            p.fontMetrics().boundingRect(caption.toRect(), wrap, text()).height() <= height();
        // A caption at the top is moved down so that its first line is centred on the square: a
        // square of 21 at the top with a font height of 16 gives 2.5 pixels.
        const QRectF at =
            middle ? caption
                   : caption.adjusted(0, box.top() + (box.height() - p.fontMetrics().height()) / 2, 0, 0);
        p.drawText(at, Qt::AlignLeft | (middle ? Qt::AlignVCenter : Qt::AlignTop) | wrap, text());
    }
}

// ----- TFormulRectangle -----

TFormulRectangle::TFormulRectangle(TFormulControl* FormulControl)
    : TShapeWidget(FormulControl ? FormulControl->StronaFormularza() : nullptr),
      TFormulEditorBase(FormulControl) {
    setVisible(false);
    // The rectangle is only a colour on the page, so clicks pass through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Shape()->SetSides(0);
    Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
}

void TFormulRectangle::UpdateLabel() {
    if (!FPIT11Label) return;
    const bool room = !FFormulControl || FFormulControl->CIFRecord().Height - 3 > 0;
    // The label needs a box more than 3 units high and, where a condition has been set, that it
    // holds. No condition means it may show.
    FPIT11Label->setVisible(room && (!FLabelShownWhen || FLabelShownWhen()));
}

void TFormulRectangle::SetFillColor(uiplatform::TAlphaColor Value) {
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::Solid);
    Shape()->Fill()->SetColor(Value);
    update();
}

void TFormulRectangle::SetFillOpacity(float Value) {
    Shape()->SetOpacity(Value);
    update();
}

void TFormulRectangle::SetControlScale(float Value) {
    FControlScale = Value;
    if (!FFormulControl) return;
    const TCIFRecord& rec = FFormulControl->CIFRecord();
    setGeometry(formul_editors::ScaledRecord(rec, Value));
    if (!FPIT11Label) return;
    // Leaves before the font size is worked out, as a box this low has no room for a label.
    if (rec.Height - 3 <= 0) {
        FPIT11Label->setVisible(false);
        return;
    }
    const bool pit40 = dynamic_cast<uRozliczenie::TPIT40A11A*>(FFormulControl->PITFormul());
    QFont f = FPIT11Label->font();
    // The height less a fixed allowance, then scaled: 24 at scale 1.5 gives 27, or 21 on a
    // TPIT40A11A form.
    SetFontPixelSize(f, (rec.Height - (pit40 ? 10 : 6)) * Value);
    f.setBold(true);
    FPIT11Label->setFont(f);
    UpdateLabel();
    // Children are aligned last, once the new geometry and label font are in place.
    uiplatform::AlignChildWidgets(this);
}

float TFormulRectangle::GetWidth() {
    return FFormulControl ? FFormulControl->CIFRecord().Width * FControlScale : float(width());
}

float TFormulRectangle::GetHeight() {
    return FFormulControl ? FFormulControl->CIFRecord().Height * FControlScale : float(height());
}

// ----- TFormulLink -----

TFormulLink::TFormulLink(TFormulControl* FormulControl)
    : TShapeWidget(FormulControl ? FormulControl->StronaFormularza() : nullptr),
      TFormulEditorBase(FormulControl) {
    setVisible(false);
    setCursor(Qt::PointingHandCursor);
    FBackground = new uFormulComponents::TRectangle(this);
    // The bottom 2 pixels stay free for the underline, whose thickness is also 2.
    uiplatform::SetWidgetAlign(FBackground, uiplatform::TWidgetAlign::Client, QMarginsF(0, 0, 0, 2));
    FBackground->Shape()->SetSides(0);
    FBackground->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FBackground->Shape()->Fill()->SetColor(ColorManager().Color());
    ColorManager().RegisterObject(FBackground->Shape()->Fill());
    FBackground->Shape()->SetOpacity(0.2f);
    // The child covers most of the link; if it took the mouse, the link would miss presses and
    // releases there.
    FBackground->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    FBackground->setVisible(false);
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->SetSides(uiplatform::sdBottom);
    Shape()->Stroke()->SetThickness(2);
    Shape()->Stroke()->SetColor(FDefaultColor);
}

TFormulLink::~TFormulLink() {
    ColorManager().UnregisterObject(FBackground->Shape()->Fill());
    ColorManager().UnregisterObject(Shape()->Fill());
    // The link may be destroyed while lit, when its stroke is still registered.
    ColorManager().UnregisterObject(Shape()->Stroke());
}

void TFormulLink::paintEvent(QPaintEvent*) {
    // The underline only: dotted at rest, solid while lit.
    QPainter p(this);
    QPen pen(QColor::fromRgba(Shape()->Stroke()->Color()), Shape()->Stroke()->Thickness());
    pen.setStyle(FHighlighted ? Qt::SolidLine : Qt::DotLine);
    p.setPen(pen);
    // The pen is centred on its line, so it is raised by half its thickness to stay inside: at a
    // height of 20 it runs at 19 and covers 18 to 20.
    const double y = height() - Shape()->Stroke()->Thickness() / 2;
    p.drawLine(QPointF(0, y), QPointF(width(), y));
}

void TFormulLink::SetHighlight(bool On) {
    // A repeated call does nothing, which keeps registering and unregistering the stroke in pairs.
    if (On == FHighlighted) return;
    FHighlighted = On;
    FBackground->setVisible(On);
    if (On) {
        Shape()->Stroke()->SetColor(ColorManager().Color());
        ColorManager().RegisterObject(Shape()->Stroke());
    } else {
        // The stroke leaves the colour manager first and only then gets its resting colour.
        ColorManager().UnregisterObject(Shape()->Stroke());
        Shape()->Stroke()->SetColor(FDefaultColor);
    }
    update();
}

// Lights this link and the others on the page with the same LinkID, so a link spread over several
// boxes reacts as one. The others get SetHighlight, which changes just the one link and starts no
// search of its own.
void TFormulLink::Highlight(bool On) {
    if (On == FHighlighted) return;
    SetHighlight(On);
    // Links without an id stand alone; matching on an empty id would light up all of them at once.
    if (!FFormulControl || FFormulControl->CIFRecord().LinkID.isEmpty() ||
        !FFormulControl->StronaFormularza())
        return;
    const QString id = FFormulControl->CIFRecord().LinkID;
    for (TFormulControl* c : FFormulControl->StronaFormularza()->ControlList())
        if (c != FFormulControl && c->CIFRecord().LinkID == id)
            if (auto* link = dynamic_cast<TFormulLink*>(
                    c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr))
                link->SetHighlight(On);
}

void TFormulLink::Click() {
    if (!FFormulControl) return;
    TRozliczenieCore* core = FFormulControl->RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    QString html;
    // Nothing opens when there is no active module or it has no text for this link.
    if (!module || !module->GetPodstawaPrawna(FFormulControl->CIFRecord().Link, QString(), html, nullptr))
        return;
    ShowHTMLTextInBrowserForm(this, QStringLiteral("Podstawa prawna"), html);
}

void TFormulLink::mousePressEvent(QMouseEvent* Event) {
    SetMouseLeftClick(false);
    HandPressToPage(this, Event);
}

void TFormulLink::mouseMoveEvent(QMouseEvent* Event) {
    HandMoveToPage(Event);
}

void TFormulLink::mouseReleaseEvent(QMouseEvent* Event) {
    // A release outside the link opens nothing, so a press can be taken back by moving off before
    // letting go.
    if (ReleaseEndsDrag(Event) || !rect().contains(Event->position().toPoint())) return;
    SetMouseLeftClick(true);
    Click();
}

void TFormulLink::enterEvent(QEnterEvent* Event) {
    TShapeWidget::enterEvent(Event);
    Highlight(true);
}

void TFormulLink::leaveEvent(QEvent* Event) {
    TShapeWidget::leaveEvent(Event);
    Highlight(false);
}

void TFormulLink::SetControlScale(float Value) {
    FControlScale = Value;
    if (FFormulControl) setGeometry(formul_editors::ScaledRecord(FFormulControl->CIFRecord(), Value));
}

float TFormulLink::GetWidth() {
    return FFormulControl ? FFormulControl->CIFRecord().Width * FControlScale : float(width());
}

float TFormulLink::GetHeight() {
    return FFormulControl ? FFormulControl->CIFRecord().Height * FControlScale : float(height());
}
