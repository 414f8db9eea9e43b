/*
 * Ties each schema element to one value in the data tree and shows it as an edit box or a caption.
 * Init places a control in its container, lets Prepare build the widgets and registers it with the
 * controls manager. An edit box switches between two texts: the stored input while it has the
 * focus and the prepared output otherwise. Leaving the box commits changed text, recalculates the
 * schema and shows the output again, while changes made elsewhere come in through DataChanged.
 * FEditOrgText is the baseline that tells user input from text set by the code.
 */
#include "Reduvizuzereri/windows/data_form_controls.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/utils.h"
#include "Reduvizuzereri/windows/complex_controls.h"
#include "Reduvizuzereri/windows/prep_ui.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace RycoPrep {

namespace data_form_controls_cpp {
// A path that cannot be parsed, or a negative item number, gives 0, so the calculation calls get a
// usable number in every case.
int itemNumOf(const QString& Path) {
    try {
        return std::max(0, TDataPath(Path).ItemNum());
    } catch (...) {
        return 0;
    }
}
// Only the listed characters can be typed.
class TCharFilter : public QValidator {
public:
    TCharFilter(const QString& Chars, QObject* Parent) : QValidator(Parent), FChars(Chars) {}
    // An empty text passes the loop and is Acceptable, so a box can be cleared. Only the
    // characters are judged here; whether they form a proper number or date is left to the commit.
    State validate(QString& Input, int&) const override {
        for (QChar c : Input)
            if (!FChars.contains(c)) return Invalid;
        return Acceptable;
    }

private:
    QString FChars;
};
} // namespace data_form_controls_cpp

// ---- TSimpleControl

TSimpleControl::TSimpleControl(const TComplexControlInternal& ParentComplex, TSimpleDef* ElementDef,
                               TKogoData Kogo)
    : TCustomControlElement(nullptr), FParentComplex(ParentComplex), FSimpleDef(ElementDef), FKogo(Kogo) {
    setObjectName(ElementDef->GetName());
}

// Kept apart from the constructor, from which a derived Prepare could not be reached. AddChild
// must come first, because the edit controls look at parentWidget() in Prepare to choose their
// arrangement.
void TSimpleControl::Init() {
    FParentComplex.AddChild(this);
    Prepare();
    setFocusPolicy(Qt::NoFocus);
    if (ControlManager()) ControlManager()->RegisterSimpleControl(this);
}

// Reaches the manager through its pointer, so controls must be destroyed before their manager.
TSimpleControl::~TSimpleControl() {
    if (ControlManager()) ControlManager()->UnregisterSimpleControl(this);
}

TPITType TSimpleControl::PITType() const {
    return ControlManager() ? ControlManager()->PITType() : PIT_NoType;
}

// Null means there is no manager, no data or no value at this path, and callers have to test for
// it. A value that is found is prepared on the way out.
TValueData* TSimpleControl::GetValueData(bool Create) {
    TRycoData* d = ControlManager() ? ControlManager()->RycoData() : nullptr;
    if (!d) return nullptr;
    TValueData* v = d->GetValueData(GetDataPath(), Create);
    if (v) FSimpleDef->PrepareValue(v, true, false);
    return v;
}

// The caller owns the result, which is looked up by name and not by this control's path.
std::unique_ptr<TValueData> TSimpleControl::GetTemporaryValue(const QString& Name) {
    TRycoData* d = ControlManager() ? ControlManager()->RycoData() : nullptr;
    return d ? d->GetValueDataTemp(Name) : nullptr;
}

bool TSimpleControl::TakesOwnLine() {
    return FSimpleDef->Attributes()->IsAttribute(QStringLiteral("MAXLEN"));
}

// Worked out on each call and not stored, so the path follows the item's current Index(). Outside
// a repeated item the index is 0; inside one it counts from 1, so an item whose Index() is 2 gives
// 3.
QString TSimpleControl::GetDataPathFor(TPITType T) {
    int index = 0;
    if (auto* content = qobject_cast<TComplexControlContent*>(FParentComplex.FControl))
        if (auto* item = dynamic_cast<TComplexControl::TItemRec*>(content->parentWidget()))
            index = item->Index() + 1;
    return FSimpleDef->GetDataPath(index, FKogo, T);
}

QString TSimpleControl::GetDataPath() {
    return GetDataPathFor(PITType());
}

// Both arguments are bit sets over the element types: a type with value 3 is tested with the mask
// 8. Excluded wins over Required, and a Required of 0 accepts every type that is not excluded.
bool TSimpleControl::SimpleControlsExists(unsigned Required, unsigned Excluded) const {
    const unsigned t = 1u << unsigned(FSimpleDef->Type());
    if (Excluded & t) return false;
    return !Required || (Required & t);
}

void TSimpleControl::SetTopGap(int G) {
    setContentsMargins(contentsMargins().left(), G, contentsMargins().right(), contentsMargins().bottom());
}

void TSimpleControl::Prepare() {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Returns the number of values deleted, 0 or 1. A path that leads to a node other than a value is
// left alone, so no whole branch is removed from here.
int TSimpleControl::DeleteDataValues() {
    TRycoData* d = ControlManager() ? ControlManager()->RycoData() : nullptr;
    TTreeDataNode* n = nullptr;
    if (!d || !d->FindNode(GetDataPath(), n) || !n->IsValueNode()) return 0;
    d->DeletePath(n->Path());
    return 1;
}

// A value that does not exist counts as empty here and as unmodified in IsDataModified.
bool TSimpleControl::IsDataEmpty() {
    TValueData* v = GetValueData(false);
    return !v || v->IsEmpty(QStringList());
}

bool TSimpleControl::IsDataModified() {
    TValueData* v = GetValueData(false);
    return v && v->IsChanged();
}

void TSimpleControl::Recalculate(TValueData* V) {
    TControlsManager* m = ControlManager();
    if (!m || !m->RycoDataDef()) return;
    QString err;
    m->RycoDataDef()->Calculate(m->RycoData(), V, data_form_controls_cpp::itemNumOf(GetDataPath()), FKogo,
                                PITType(), m->FormDef(), false, err);
    // The messages are gathered during Calculate, so they can be shown only after it.
    m->ShowInfoMessages();
}

// ---- TEdit

// A window that only loses and regains activation (a warning over it, another program) keeps the box in
// edit: nothing is committed or shown anew, so what was typed stays to be corrected.
void TEdit::focusInEvent(QFocusEvent* E) {
    QLineEdit::focusInEvent(E);
    if (E->reason() != Qt::ActiveWindowFocusReason) Q_EMIT Entered();
}

void TEdit::focusOutEvent(QFocusEvent* E) {
    QLineEdit::focusOutEvent(E);
    // A popup, such as the box's own context menu, does not end the edit either, so nothing is
    // committed while it is open.
    if (E->reason() != Qt::PopupFocusReason && E->reason() != Qt::ActiveWindowFocusReason) Q_EMIT Exited();
}

// Asks the window for its focus child instead of using hasFocus(), which turns false when the
// window loses activation. The box thus stays in edit behind a message box.
bool TEdit::InEdit() const {
    return window() && window()->focusWidget() == this;
}

// ---- TCustomEditElement

void TCustomEditElement::Prepare() {
    TSimpleControl::Prepare();
    const bool ownLine = TakesOwnLine() || !qobject_cast<TRowControl*>(parentWidget());
    auto* layout = ownLine && !qobject_cast<TFloatEdit*>(this)
                       ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                       : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setSpacing(3);
    FLabel = new QLabel(this);
    const QString cpt = FSimpleDef->Caption().AsText_format(FKogo, 0);
    if (!cpt.trimmed().isEmpty()) {
        FLabel->setText(cpt);
        FLabel->setWordWrap(true);
    } else {
        FLabel->hide();
    }
    FEdit = new TEdit(this);
    FEdit->setObjectName(QStringLiteral("edit"));
    connect(FEdit, &TEdit::Entered, this, &TCustomEditElement::EditEnter);
    connect(FEdit, &TEdit::Exited, this, &TCustomEditElement::EditExit);
    layout->addWidget(FLabel);
    layout->addWidget(FEdit, 0, Qt::AlignLeft);
    // Comes after the layout is filled, because TFloatEdit takes the label and box out of it
    // again, and before the width is applied, because each kind sets FEditOrgExtWidth here.
    PrepareKind();
    FEdit->setFixedWidth(FEditOrgExtWidth);
    ShowText(GetOutputText(true));
    // a test calculation of the element: its result is not shown here
    TControlsManager* m = ControlManager();
    // Fetched after GetOutputText, which may just have created a global value.
    TValueData* v = GetValueData(false);
    if (m && m->RycoData()) {
        QString err;
        FSimpleDef->CalcElement(m->RycoData(), v,
                                data_form_controls_cpp::itemNumOf(v ? v->Path() : GetDataPath()), FKogo,
                                PITType(), true, err, false);
    }
    // Reads the text in the box, so it has to follow ShowText.
    ApplyEnabled();
    FEdit->setReadOnly(IsResultData());
    FEdit->setFocusPolicy(Qt::StrongFocus);
    if (v) SetErrorMark(this, v->ErrRec());
    // The baseline is taken last, so that the text filled in above does not pass for user input.
    FEditOrgText = FEdit->text();
}

void TCustomEditElement::SetCharFilter(const QString& Chars) {
    FEdit->setValidator(new data_form_controls_cpp::TCharFilter(Chars, FEdit));
}

// Measures the sample in the box's current font and adds 12 pixels. Prepare applies the width
// later, so a call after PrepareKind would have no effect.
void TCustomEditElement::SetBoxWidthOf(const QString& Sample) {
    FEditOrgExtWidth = FEdit->fontMetrics().horizontalAdvance(Sample) + 12;
}

void TCustomEditElement::ShowText(const QString& T) {
    FEdit->setText(T);
}

// The box is disabled only when the value is disabled and no text is shown. A disabled value that
// still has text stays reachable, so it can be read and cleared.
void TCustomEditElement::ApplyEnabled() {
    FEdit->setEnabled(IsValueEnabled() || !FEdit->text().trimmed().isEmpty());
}

// More than a getter: it also updates the error mark and the read-only state of the box, and may
// create a value.
QString TCustomEditElement::GetOutputText(bool GenErrOutputText) {
    TValueData* v = GetValueData(false);
    // A global value can exist without a node at this control's path. If the lookup by name finds
    // a filled one, the node is requested here, and created only when the manager allows it, which
    // the data window grants to the main PIT type. The temporary value only answers whether there
    // is something to show; v never points into it.
    if (!v && FSimpleDef->IsGlobalData()) {
        std::unique_ptr<TValueData> temp = GetTemporaryValue(FSimpleDef->GetName());
        if (temp && !temp->IsEmpty(QStringList()) && ControlManager())
            v = GetValueData(ControlManager()->GetAutoCreateGlobalValueData());
    }
    if (!v) {
        // Removes a mark left by a value that has since been deleted.
        ClearErrorMark(FEdit);
        return QString();
    }
    FSimpleDef->PrepareValue(v, GenErrOutputText, true);
    SetErrorMark(FEdit, v->ErrRec(), true);
    SetReadOnly(v->IsResultfield());
    return v->OutputText();
}

QString TCustomEditElement::GetInputText() {
    TValueData* v = GetValueData(false);
    return v ? FSimpleDef->DecodeInputText(v->InputText()) : QString();
}

// Creates the value if needed, stores the encoded text and lets PrepareValue judge it, so the mark
// reflects the new input. GetInputText reverses the encoding with DecodeInputText.
QString TCustomEditElement::SetInputText(const QString& Text) {
    TValueData* v = GetValueData(true);
    if (!v) return QString();
    v->ErrClear();
    v->SetInputText(FSimpleDef->EncodeInputText(Text));
    FSimpleDef->PrepareValue(v, true, false);
    SetErrorMark(FEdit, v->ErrRec(), true);
    return v->OutputText();
}

// Compares with the baseline set by Prepare, RefreshValue, CommitInput and DataChanged, not with
// the stored value.
bool TCustomEditElement::IsInputModified() {
    return FEdit->text() != FEditOrgText;
}

// A missing value counts as enabled; otherwise nothing could be typed into an element that has no
// data yet.
bool TCustomEditElement::IsValueEnabled() {
    TValueData* v = GetValueData(false);
    return !v || v->IsEnabled();
}

bool TCustomEditElement::GetReadOnly() {
    return FEdit->isReadOnly();
}

void TCustomEditElement::SetReadOnly(bool Value) {
    FEdit->setReadOnly(Value);
    // Tab passes over a read-only box, but a click still focuses it, so its text can be selected
    // and copied.
    FEdit->setFocusPolicy(Value ? Qt::ClickFocus : Qt::StrongFocus);
    if (Value && !FReadOnlyRect) {
        FReadOnlyRect = new QWidget(FEdit);
        FReadOnlyRect->setObjectName(QStringLiteral("readOnlyShade"));
        // The shade lies on top of the box, so clicks have to pass through it to the text below.
        // Its alpha of 0x2A, 42 of 255, lets the text show through.
        FReadOnlyRect->setAttribute(Qt::WA_TransparentForMouseEvents);
        FReadOnlyRect->setAutoFillBackground(true);
        QPalette p = FReadOnlyRect->palette();
        p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80, 0x2A));
        FReadOnlyRect->setPalette(p);
        FReadOnlyRect->setGeometry(FEdit->rect());
        FReadOnlyRect->show();
    } else if (!Value && FReadOnlyRect) {
        delete FReadOnlyRect;
        FReadOnlyRect = nullptr;
    }
}

void TCustomEditElement::SetFocus() {
    if (FEdit->isEnabled() && FEdit->isVisible()) FEdit->setFocus(Qt::OtherFocusReason);
}

// Force, or a box in edit, shows the input as it was stored; otherwise the prepared output and its
// error mark are shown. The baseline is renewed in both cases, so a refresh never counts as
// typing.
void TCustomEditElement::RefreshValue(bool Force) {
    TValueData* v = GetValueData(false);
    if (Force || FEdit->InEdit()) {
        QString t = GetInputText();
        // CommitInput stores this marker for a box the user has emptied. It must not appear as
        // text, so it is cleared, and the output text is shown in its place.
        if (t == QLatin1String("!empty")) t.clear();
        ShowText(!t.isEmpty() ? t : GetOutputText(false));
    } else {
        ShowText(GetOutputText(true));
        if (v) SetErrorMark(FEdit, v->ErrRec(), true);
    }
    ApplyEnabled();
    FEditOrgText = FEdit->text();
}

void TCustomEditElement::EditEnter() {
    RefreshValue(true);
    // Follows RefreshValue, which can set a mark again through GetOutputText.
    ClearErrorMark(FEdit);
    ShowValues(true);
}

void TCustomEditElement::EditExit() {
    ShowValues(false);
    // The commit must read the box before the output text replaces it, or formatted text would be
    // taken for input.
    CommitInput();
    ShowText(GetOutputText(true));
}

// Returns the value's error if it is graver than et_Info, even when nothing was typed this time,
// so an older error is still reported.
TErrRec TCustomEditElement::CommitInput() {
    TErrRec err;
    if (IsInputModified()) {
        // Deleting the "100" in a box leaves an empty text that differs from the baseline, and
        // "!empty" is stored. This keeps a deliberately emptied value apart from a blank input.
        SetInputText(FEdit->text().isEmpty() ? QStringLiteral("!empty") : FEdit->text());
        Recalculate(GetValueData(false));
        FEditOrgText = FEdit->text();
    }
    // The value is fetched again after the recalculation, so the error reported is the one that
    // holds afterwards.
    if (TValueData* v = GetValueData(false); v && v->ErrRec().FErrType > et_Info) err = v->ErrRec();
    return err;
}

void TCustomEditElement::DataChanged(TValueData* Node) {
    ++DataChangedCalls;
    // A box in edit is left alone, so a recalculation cannot overwrite what is being typed;
    // EditExit shows the new output later.
    if (!Node || !FEdit || FEdit->InEdit()) return;
    ShowText(GetOutputText(true));
    ApplyEnabled();
    FEditOrgText = FEdit->text();
    SetErrorMark(this, Node->ErrRec());
}

// Builds one line per PIT type and a total. Text reaches the panel only for a numeric element with
// at least two counted entries; in all other cases it stays empty and the panel is hidden. Values
// of 100 and 50 under two types give two lines, a separator and a RAZEM line for 150.
void TCustomEditElement::ShowValues(bool Show) {
    TControlsManager* m = ControlManager();
    if (!m) return;
    QString text;
    if (Show) {
        const TSimpleType type = FSimpleDef->Type();
        const bool money =
            type == kwota || type == kwotaC || type == kwotaNU || type == kwotaG || type == kwotaGG;
        const bool percent = type == procent || type == procent10;
        const bool numeric = money || percent || type == liczba;
        TValue sum;
        bool first = true;
        int n = 0;
        QStringList lines;
        TRycoData* d = m->RycoData();
        for (int t = PIT_Skala; t <= PIT_RyczaltS; ++t) {
            TValueData* v = d ? d->GetValueData(GetDataPathFor(TPITType(t)), false) : nullptr;
            if (v) {
                FSimpleDef->PrepareValue(v, false, false);
                lines << v->OutputText() + QStringLiteral(" ( ") + PITTypeCaption(TPITType(t)) +
                             QStringLiteral(" )");
                if (!v->IsEmpty(QStringList()) && numeric) {
                    // The first value is copied and not added, so the sum never starts from an
                    // unset TValue.
                    sum = first ? v->Value() : _AddValues(sum, v->Value());
                    first = false;
                    ++n;
                }
            } else if (TPITType(t) == PITType()) {
                lines << QStringLiteral("... ( ") + PITTypeCaption(TPITType(t)) + QStringLiteral(" )");
                // The current type counts even without a value, since the user is about to enter
                // one. A single 100 under another type then makes n equal 2, and the panel opens
                // with a total of 100.
                ++n;
            }
        }
        if (n >= 2 && numeric) {
            lines << QStringLiteral("---------");
            QString out, err;
            FSimpleDef->ValueToOutput(sum, true, FKogo, out, false, err);
            lines << out + QStringLiteral(" ( RAZEM )");
            text = lines.join(QLatin1Char('\n'));
        }
    }
    m->ShowValuesPanel(Show && !text.isEmpty(), FSimpleDef, text, FEdit);
}

// ---- the edit kinds

void TTekstEdit::PrepareKind() {
    FEditOrgExtWidth = 200;
}

// A NIP has ten digits, and the sample adds two characters of spare room. Dashes and spaces are
// let through because such numbers are often written in groups.
void TNIPEdit::PrepareKind() {
    SetBoxWidthOf(QStringLiteral("9999999999__"));
    SetCharFilter(QStringLiteral("- 0123456789"));
    FEdit->setPlaceholderText(QStringLiteral("NIP"));
}

void TPESELEdit::PrepareKind() {
    SetBoxWidthOf(QStringLiteral("99999999999__"));
    SetCharFilter(QStringLiteral("- 0123456789"));
    FEdit->setPlaceholderText(QStringLiteral("PESEL"));
}

// Sized for the longer of the two numbers, the eleven digits of a PESEL.
void TNIPPESELEdit::PrepareKind() {
    SetBoxWidthOf(QStringLiteral("99999999999__"));
    SetCharFilter(QStringLiteral(" -0123456789"));
    FEdit->setPlaceholderText(QStringLiteral("NIP lub PESEL"));
}

void TDateEdit::PrepareKind() {
    const TFormatSettings& fs = RegionalFormatSettings();
    SetBoxWidthOf(QStringLiteral("99/99/9999___"));
    // The separator comes from the regional settings, so the typed form matches the placeholder.
    SetCharFilter(QStringLiteral("0123456789") + fs.DateSeparator);
    FEdit->setPlaceholderText(DateFormatCaption(fs));
}

void TRokEdit::PrepareKind() {
    SetBoxWidthOf(QStringLiteral("9999___"));
    SetCharFilter(QStringLiteral("0123456789"));
}

// With a comma as the decimal separator this gives "_,__", and the TKwotaEdit version gives
// "zł,gr".
QString TFloatEdit::Prompt() const {
    return QStringLiteral("_") + RegionalFormatSettings().DecimalSeparator + QStringLiteral("__");
}

QString TKwotaEdit::Prompt() const {
    return QStringLiteral("zł") + RegionalFormatSettings().DecimalSeparator + QStringLiteral("gr");
}

void TFloatEdit::PrepareKind() {
    const TFormatSettings& fs = RegionalFormatSettings();
    QString chars = QStringLiteral("-+0123456789 ") + fs.DecimalSeparator;
    // A region without a thousands separator has a null character here, which must not join the
    // permitted ones.
    if (!fs.ThousandSeparator.isNull()) chars += fs.ThousandSeparator;
    SetCharFilter(chars);
    FEdit->setPlaceholderText(Prompt());
    FEdit->setAlignment(Qt::AlignRight);
    QFont f = FEdit->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    FEdit->setFont(f);
    FEditOrgExtWidth = 150;
    // caption left, the box right, in a frame
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()); v && !qobject_cast<TRowControl*>(parentWidget())) {
        // removeWidget only takes the widgets out of the layout; they remain children of this
        // control and go into the new row. Inside a TRowControl this step is skipped, and the
        // caption stays above the box.
        v->removeWidget(FLabel);
        v->removeWidget(FEdit);
        auto* row = new QHBoxLayout;
        row->addWidget(FLabel, 1);
        row->addWidget(FEdit, 0, Qt::AlignRight | Qt::AlignVCenter);
        v->addLayout(row);
        v->setContentsMargins(4, 4, 4, 4);
    }
    // A plain QWidget subclass does not draw style sheet borders without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(objectName());
    // In a type selector "--" stands for the "::" of a namespace. Naming the classes also keeps
    // the border off the label and the edit box inside.
    setStyleSheet(QStringLiteral("RycoPrep--TFloatEdit, RycoPrep--TKwotaEdit, RycoPrep--TKwotaCEdit, "
                                 "RycoPrep--TKwotaNUEdit, RycoPrep--TKwotaGEdit, RycoPrep--TKwotaGGEdit, "
                                 "RycoPrep--TProcentEdit, RycoPrep--TProcent10Edit, RycoPrep--TLiczbaEdit "
                                 "{ border: 1px solid #808080; }"));
}

// Left-aligned while typing and right-aligned again once EditExit has committed and shown the
// output.
void TFloatEdit::EditEnter() {
    FEdit->setAlignment(Qt::AlignLeft);
    TCustomEditElement::EditEnter();
}

void TFloatEdit::EditExit() {
    TCustomEditElement::EditExit();
    FEdit->setAlignment(Qt::AlignRight);
}

// ---- caption-only elements

void TCustomTekstElement::Prepare() {
    TSimpleControl::Prepare();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FLabel = new QLabel(FSimpleDef->Caption().AsText_format(FKogo, 0), this);
    FLabel->setWordWrap(true);
    l->addWidget(FLabel);
}

void TTitleElement::Prepare() {
    // The base version creates the layout and FLabel, which the lines below change, so it has to
    // run first.
    TCustomTekstElement::Prepare();
    layout()->setContentsMargins(0, 6, 0, 6);
    QFont f = FLabel->font();
    f.setBold(true);
    FLabel->setFont(f);
    QPalette p = FLabel->palette();
    p.setColor(QPalette::WindowText, QColor(0x2F, 0x4F, 0x4F));
    FLabel->setPalette(p);
}

void TLabelElement::Prepare() {
    TCustomTekstElement::Prepare();
    QFont f = FLabel->font();
    if (FSimpleDef->Attributes()->IsAttribute(QStringLiteral("italic"))) f.setItalic(true);
    if (FSimpleDef->Attributes()->IsAttribute(QStringLiteral("bold"))) f.setBold(true);
    FLabel->setFont(f);
}

// Takes no room of its own. The base Prepare is not needed, as a fixed size already settles the
// height.
void TBRControl::Prepare() {
    setFixedSize(0, 0);
}

} // namespace RycoPrep
