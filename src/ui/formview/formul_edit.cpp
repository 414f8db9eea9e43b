#include "ui/formview/formul_edit.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "calc/framework/text_values.h"
#include "settlement/formul.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace formul_edit {

TFormulEditBeep& Beep() {
    static TFormulEditBeep beep = &QApplication::beep;
    return beep;
}

// The key typed into a total is given to its first sub-box on screen that takes typing, which gets the focus.
bool TypeIntoSubBox(TFormulControl* Total, QKeyEvent* Event) {
    for (TFormulControl* sub : Total->SubFieldList()) {
        IControlInterface* i = sub ? sub->ControlInterface() : nullptr;
        QWidget* e = i ? i->GetControl() : nullptr;
        if (!e || !e->isVisible() || !e->isEnabled() || i->GetReadOnly()) continue;
        sub->SetFocus();
        if (!e->hasFocus()) return false;
        QKeyEvent key(Event->type(), Event->key(), Event->modifiers(), Event->text());
        QApplication::sendEvent(e, &key);
        return true;
    }
    return false;
}

// The platform edit keeps this much room left and right of its text.
constexpr int TextMargin = 2;

QChar DecimalSeparator() {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings().DecimalSeparator
                                          : QChar(u',');
}

int DataTypeOf(TFormulControl* C) {
    IDataTransferItem* item = C ? C->DataTransferItem() : nullptr;
    return item ? int(item->DataType()) & 0x7F : -1;
}

bool AddDataToFooter() {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetAddDataToFooter();
}

// Lowers the font until its line fits the height less 2, at most ten steps of 0.1, when the user's size is
// not 1.
void CompensateUserFontSize(QFont& Font, double Height) {
    if (UserFontSizeIsNormal()) return;
    for (int i = 0; i < 10 && QFontMetricsF(Font).height() > Height - 2; ++i)
        SetFontPixelSize(Font, FontPixelSize(Font) - 0.1);
}

} // namespace formul_edit

// A pasted amount comes with what stood around it (blanks of any kind, a tab of a spreadsheet cell, "zł",
// brackets): they go or stay as they are (the typed road reads brackets as a negative), and only the amount
// between them is looked at. Its dots group thousands when each
// stands before three digits; otherwise a last one before one, two or four and more digits is the decimal
// separator and the others group. A text of any other shape stays as it is, for the typed road to read or
// refuse.
QString PastedAmountText(const QString& Text, QChar DecimalSeparator) {
    static const QRegularExpression around(
        QStringLiteral("\\A(\\(?\\s*[+-]?)([\\d.]+(?:,\\d*)?)(\\s*(?:zł)?\\s*\\)?)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(QStringLiteral("\\A[1-9]\\d{0,2}(?:\\.\\d{3})+(?:,\\d*)?\\z"));
    static const QRegularExpression decimal(
        QStringLiteral("\\A(\\d+|[1-9]\\d{0,2}(?:\\.\\d{3})+)\\.(\\d{1,2}|\\d{4,})\\z"));
    const QString t = WithPlainBlanks(Text).trimmed();
    const QRegularExpressionMatch m = around.match(t);
    if (!m.hasMatch()) return t;
    QString amount = m.captured(2);
    if (grouped.match(amount).hasMatch()) {
        amount.remove(u'.');
    } else if (const QRegularExpressionMatch d = decimal.match(amount); d.hasMatch()) {
        amount = QString(d.captured(1)).remove(u'.') + DecimalSeparator + d.captured(2);
    }
    return m.captured(1) + amount + m.captured(3);
}

TFormulEdit::TFormulEdit(TFormulControl* FormulControl, const QString& StyleLookup)
    : TFormulWidgetEditor<QLineEdit>(FormulControl, StyleLookup) {
    FPITFormul = FormulControl ? FormulControl->PITFormul() : nullptr;
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    FStyle = CreateTextBoxStyle(this);
    FForeground = dynamic_cast<uiplatform::TBrush*>(FStyle->FindStyleResource(QStringLiteral("foreground")));
    LayoutStyle();
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (Editing()) FTextTemp = Text;
    });
    FRemoveOnSettingsSave = FormulControl && FormulControl->CIFRecord().Symbol == QLatin1String("700");
    if (FRemoveOnSettingsSave && Core && Core->SettingsModule())
        Core->SettingsModule()->OnSave().Add([this](void*) { SettingsSaved(); }, this);
    if (FPITFormul)
        FPITFormul->FormulVisualProperty().OnFormulPropertyChange().Add([this](void*) { UpdateFont(); },
                                                                        this);
    UpdateFont();
}

TFormulEdit::~TFormulEdit() {
    if (FRemoveOnSettingsSave && Core && Core->SettingsModule())
        Core->SettingsModule()->OnSave().Remove(this);
    if (FPITFormul) FPITFormul->FormulVisualProperty().OnFormulPropertyChange().Remove(this);
}

void TFormulEdit::LayoutStyle() {
    LayoutTextBoxStyle(FStyle, QSizeF(size()), formul_edit::TextMargin);
}

void TFormulEdit::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    LayoutStyle();
}

void TFormulEdit::UpdateFont() {
    ApplyFormulFont(this, FPITFormul, FForeground);
}

void TFormulEdit::SettingsSaved() {
    setVisible(true);
}

void TFormulEdit::setVisible(bool Visible) {
    QLineEdit::setVisible(FRemoveOnSettingsSave ? formul_edit::AddDataToFooter() : Visible);
}

int TFormulEdit::MaxLength() const {
    return FFormulControl ? FFormulControl->CIFRecord().MaxLength : 0;
}

bool TFormulEdit::FitsCells(const QString& Text) const {
    const int M = MaxLength();
    return M > 0 && (Text.isEmpty() || double(Text.size()) / M < CIFMaxLengthLimit);
}

bool TFormulEdit::CellMode() const {
    return !Editing() && FitsCells(text());
}

QString TFormulEdit::FormatText(const QString& Value, bool Add) const {
    if (!FPITFormul || !FFormulControl) return Value;
    return FPITFormul->FormatText(FFormulControl->AnalyticClassName(), Value,
                                  FFormulControl->SubField() ? 1 : 0, Add ? faAdd : faRemove);
}

QString TFormulEdit::AddSumPrefix(const QString& Text) const {
    IDataTransferItem* item = FFormulControl ? FFormulControl->DataTransferItem() : nullptr;
    if (Editing() && item && !FFormulControl->FSumatorError &&
        !item->GetSumatorObliczeniowki().trimmed().isEmpty())
        return QStringLiteral("Suma=") + Text;
    return Text;
}

void TFormulEdit::SetText(const QString& Value) {
    const int M = MaxLength();
    if (Editing() || M <= 0 || !FitsCells(Value)) {
        if (Editing()) {
            FTextTemp = AddSumPrefix(Value);
            setText(FTextTemp);
        } else {
            const QString s = !FUnfocusText.trimmed().isEmpty() ? FUnfocusText : FormatText(Value, true);
            FTextTemp = s;
            // The idle source of a box with character boxes, so that a long text reads back as shown.
            if (M > 0) FDrawText = s;
            setText(FFormulControl ? FFormulControl->UpperCaseText(s) : s);
        }
        FitText();
    } else {
        const QString s = FormatText(Value, true);
        FDrawText = FFormulControl ? FFormulControl->UpperCaseText(s) : s;
        setText(QString());
        update();
    }
}

QString TFormulEdit::GetText() {
    const int M = MaxLength();
    const bool focused = Editing();
    const QString source = focused || M <= 0 ? FTextTemp : FDrawText;
    const qsizetype L = source.size();
    if (focused || M <= 0 || (L >= 1 && double(L) / M >= CIFMaxLengthLimit))
        return QString(source).remove(QStringLiteral("Suma="));
    return FormatText(FDrawText, false);
}

void TFormulEdit::SetUnfocusText(const QString& Value) {
    FUnfocusText = Value;
    if (Editing() || Value.trimmed().isEmpty() || FitsCells(Value)) return;
    FTextTemp = Value;
    setText(FFormulControl ? FFormulControl->UpperCaseText(Value) : Value);
    FitText();
}

void TFormulEdit::SetTextAlign(Qt::Alignment Value) {
    setAlignment((Value & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    update();
}

void TFormulEdit::SetControlScale(float Value) {
    FControlScale = Value;
    if (!FFormulControl) return;
    const TCIFRecord& rec = FFormulControl->CIFRecord();
    // The editor keeps its rectangle on the page; a squeezed text narrows its font instead.
    FOrgWidth = rec.Width * Value;
    setGeometry(QRectF(rec.PosX * Value, rec.PosY * Value, FOrgWidth, rec.Height * Value).toRect());
    QFont f = font();
    FStartFontSize = 0.8 * rec.Height * Value;
    SetFontPixelSize(f, FStartFontSize);
    f.setStretch(QFont::Unstretched);
    setFont(f);
    FHorzScale = 1;
    FitText();
    FFormulControl->UpdateAutoCompletePosition();
}

void TFormulEdit::FitText() {
    FitTextFrom(FStartFontSize / 2);
}

void TFormulEdit::FitTextFrom(double FloorSize) {
    if (!FindStyleResource(QStringLiteral("font")) || !FindStyleResource(QStringLiteral("content"))) return;
    // A user's font size shrinks the font by steps that need not end where they started: measured each time.
    const bool normal = UserFontSizeIsNormal();
    if (normal && FFitted && FFitted->Text == text() && FFitted->Font == font() && FFitted->Size == size() &&
        FFitted->OrgWidth == FOrgWidth && FFitted->HorzScale == FHorzScale && FFitted->FloorSize == FloorSize)
        return;
    struct TRemember {
        TFormulEdit* E;
        bool Normal;
        double Floor;
        ~TRemember() {
            if (Normal)
                E->FFitted = TFitted{E->text(), E->font(), E->size(), E->FOrgWidth, E->FHorzScale, Floor};
            else
                E->FFitted.reset();
        }
    } remember{this, normal, FloorSize};
    for (;;) {
        QFont f = font();
        f.setStretch(QFont::Unstretched);
        formul_edit::CompensateUserFontSize(f, height());
        const QFontMetricsF m(f);
        const double w = m.horizontalAdvance(text() + u' ');
        if (FFormulControl && FFormulControl->SubField() && FHorzScale == 1) FOrgWidth = float(width());
        const double c = FOrgWidth - 2 * formul_edit::TextMargin;
        FHorzScale = w > c && c != 0 ? float(c / (w + 5)) : 1.0f;
        const int stretch = std::clamp(int(std::lround(FHorzScale * 100)), 1, 4000);
        f.setStretch(stretch);
        if (f != font()) setFont(f);
        // What still does not fit on one line at that scale takes a smaller font, never below the floor.
        const double fitted = m.horizontalAdvance(text() + u',') * stretch / 100.0;
        const double size = FontPixelSize(f);
        if (c <= 0 || fitted <= c || size - 0.1 < FloorSize) return;
        SetFontPixelSize(f, size - 0.1);
        f.setStretch(QFont::Unstretched);
        setFont(f);
    }
}

void TFormulEdit::SetSelStart(int Value) {
    deselect();
    setCursorPosition(Value);
}

void TFormulEdit::SetCaretOnStart(bool SelectAll) {
    setCursorPosition(0);
    if (SelectAll) selectAll();
}

void TFormulEdit::SetCaredOnEnd(bool SelectAll) {
    setCursorPosition(int(text().size()));
    if (SelectAll) selectAll();
}

void TFormulEdit::DeleteSelection() {
    if (hasSelectedText()) del();
}

void TFormulEdit::PasteFromClipboard() {
    // The pasted piece alone is an amount's text: what the box held around it is no part of it.
    if (formul_edit::DataTypeOf(FFormulControl) == dtt_Currency && !isReadOnly())
        insert(PastedAmountText(QGuiApplication::clipboard()->text(), formul_edit::DecimalSeparator()));
    else
        paste();
}

void TFormulEdit::KeyDownBeforePopupMenu(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    SentFormFilter(Key, KeyChar, Shift);
}

void TFormulEdit::AutoCompleteText(const QString& Suggestion) {
    const QString t = text();
    if (Suggestion.size() <= t.size() || !Suggestion.startsWith(t, Qt::CaseInsensitive)) return;
    setText(t + Suggestion.mid(t.size()));
    setSelection(int(t.size()), int(text().size() - t.size()));
    FProposedFrom = int(t.size());
}

bool TFormulEdit::ProposalShown() const {
    return FProposedFrom >= 0 && hasSelectedText() && selectionStart() == FProposedFrom &&
           selectionEnd() == int(text().size());
}

void TFormulEdit::TakeChosenSuggestion(bool Proposed) {
    TFormulControl* fc = FFormulControl;
    // Written as the box's own text: this runs while the box loses the focus, too.
    if (fc && fc->AutoCompleteChosen()) {
        setText(fc->GetAutoCompleteValue());
        FTextTemp = text();
    } else if (Proposed) {
        setText(text().left(FProposedFrom));
        FTextTemp = text();
    }
    if (fc) fc->CloseAutoCompletePanel();
    FProposedFrom = -1;
}

bool TFormulEdit::event(QEvent* Event) {
    // Tab moves through the form's field order, never through the platform's focus chain.
    if (Event->type() == QEvent::KeyPress && JumpKey(static_cast<QKeyEvent*>(Event), false)) return true;
    return QLineEdit::event(Event);
}

void TFormulEdit::keyPressEvent(QKeyEvent* Event) {
    // The window hands every key to the sent-form filter before the box sees it. Its question, once agreed
    // to, redraws the box: the key lands on the selection the person typed over, not behind the text.
    const int selStart = selectionStart();
    const qsizetype selLength = selectedText().size();
    const bool allSelected = selLength > 0 && selLength == text().size();
    if (!FilterKey(Event)) return;
    if (selLength > 0 && !hasSelectedText()) {
        if (allSelected)
            selectAll();
        else if (selStart + selLength <= text().size())
            setSelection(selStart, int(selLength));
    }
    TFormulControl* fc = FFormulControl;
    const QString before = text();
    const bool proposed = ProposalShown();
    // A box that takes no typing (its value is the sum of its sumator's rows) says so instead of losing the
    // key without a word; a total made of its sub-boxes hands the key to the first sub-box that takes it.
    if (isReadOnly() && !Event->text().isEmpty() && Event->text().front().isPrint() &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (fc && formul_edit::TypeIntoSubBox(fc, Event)) return;
        formul_edit::Beep()();
    }
    if (Event->matches(QKeySequence::Paste))
        PasteFromClipboard();
    else
        QLineEdit::keyPressEvent(Event);
    if (!fc) return;
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Event->accept();
        TakeChosenSuggestion(proposed);
        fc->CommitValue();
        fc->JumpToNextControl(Event->modifiers() & Qt::ShiftModifier);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F1:
        CommonKey(Event, true);
        break;
    default:
        if (!fc->CIFRecord().Symbol1.isEmpty() && text() != before) {
            fc->UpdateAutoComplete();
            // Only a typed character proposes the rest: after a deletion the text stays as the person left
            // it.
            if (!Event->text().isEmpty() && Event->text().front().isPrint())
                AutoCompleteText(fc->ProposedAutoCompleteValue());
        }
    }
    // A key that took the proposed rest in (End, an arrow) or typed over it leaves no proposal.
    if (FProposedFrom >= 0 && !ProposalShown()) FProposedFrom = -1;
    FitText();
}

void TFormulEdit::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    TFormulControl* fc = FFormulControl;
    if (!EnterReached(Event)) return;
    if (MaxLength() > 0 && (text().isEmpty() || double(text().size()) / MaxLength() < CIFMaxLengthLimit) &&
        !FDrawText.isEmpty()) {
        setText(FormatText(FDrawText, false));
        FDrawText.clear();
    }
    fc->DoEnter();
    selectAll();
}

void TFormulEdit::focusOutEvent(QFocusEvent* Event) {
    // The platform edit drops the selection as it loses the focus: the proposal is known before.
    const bool proposed = ProposalShown();
    QLineEdit::focusOutEvent(Event);
    TFormulControl* fc = FFormulControl;
    if (!ExitReached(Event)) return;
    struct TLeave {
        bool& Flag;
        ~TLeave() { Flag = false; }
    } leave{FLeaving = true};
    TakeChosenSuggestion(proposed);
    FDrawText = FormatText(text(), true);
    // Only character boxes draw the text from FDrawText: a plain box keeps it in sight while a question
    // about the commit is open.
    if (MaxLength() > 0) setText(QString());
    // Where the focus went (Tab, a click): a question on the way out gives the focus back to this box.
    const QPointer<QWidget> next = window() ? window()->focusWidget() : nullptr;
    fc->CommitValue();
    fc->DoExit();
    if (next && next != this && next->isVisible() && next->isEnabled() && window()->focusWidget() == this)
        next->setFocus(Event->reason());
}

void TFormulEdit::mousePressEvent(QMouseEvent* Event) {
    QLineEdit::mousePressEvent(Event);
    SetMouseLeftClick(false);
    PressToPage(Event);
}

void TFormulEdit::mouseReleaseEvent(QMouseEvent* Event) {
    QLineEdit::mouseReleaseEvent(Event);
    if (FSelectAll) {
        selectAll();
        FSelectAll = false;
    }
    if (ReleaseEndsDrag(Event)) return;
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    SetMouseLeftClick(true);
    if (FFormulControl) FFormulControl->JumpToSubFieldIfDue();
}

void TFormulEdit::mouseDoubleClickEvent(QMouseEvent* Event) {
    QLineEdit::mouseDoubleClickEvent(Event);
    const int t = formul_edit::DataTypeOf(FFormulControl);
    if (t == dtt_Integer || t == dtt_Float || t == dtt_Currency) FSelectAll = true;
}

void TFormulEdit::paintEvent(QPaintEvent* Event) {
    {
        QPainter p(this);
        PaintFormulStyle(p, FStyle);
    }
    QLineEdit::paintEvent(Event);
    const int M = MaxLength();
    QPainter p(this);
    const QColor color = QColor::fromRgba(FForeground->Color());
    if (!Editing() && M > 0 && FitsCells(text()) && !FDrawText.isEmpty()) {
        const qsizetype L = FDrawText.size();
        const double cell = width() && L ? (L > M ? double(width()) / L : double(width()) / M) : 0;
        const double x = (alignment() & Qt::AlignLeft) ? 0 : width() - L * cell;
        QFont f = font();
        f.setStretch(QFont::Unstretched);
        formul_edit::CompensateUserFontSize(f, height());
        p.setFont(f);
        p.setPen(color);
        for (qsizetype i = 0; i < L; ++i)
            p.drawText(QRectF(x + double(i) * cell, 0, cell, height()), Qt::AlignCenter | Qt::TextSingleLine,
                       QString(FDrawText[i]));
    }
    if (!Editing() && text().isEmpty() && FDrawText.isEmpty())
        PaintEmptyBoxCrossOut(p, FPITFormul, QSizeF(size()), FForeground->Color());
}

TFormulEditBeep SetFormulEditBeep(TFormulEditBeep Beep) {
    return std::exchange(formul_edit::Beep(), Beep ? Beep : &QApplication::beep);
}
