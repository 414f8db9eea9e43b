/*
 * Connects one engine answer with the assistant's controls, as text in both directions. Reading
 * goes through AsText, which turns the engine's variant into text by the field's type. Writing
 * goes through SetAsText to WriteValue, which either refuses the text and keeps it in
 * FRejectedText, or hands the engine both the typed text and the value, refreshes the assistant
 * and notifies the listeners. FLastValue remembers the text last shown or written, so that an
 * unchanged text is not written again. A write can end with the field itself destroyed, so every
 * step after it first checks the alive token.
 */
#include "assistant/ui/asystent_field.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent.h"
#include "base/format_settings.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/money.h"
#include "calc/framework/text_values.h"

#include <QDate>
#include <QScopeGuard>
#include <algorithm>

namespace asystent_field_cpp {

// Uses the formula settings of the running program when there are any, otherwise the calculation
// defaults, so that fields can format values even without Core.
const TFormatSettings& Settings() {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings() : CalcFormatSettings();
}

// Stands in for a stored text that cannot be read as a date.
const QString kDatePlaceholder = QStringLiteral("   - | | -   ");

// Booleans, texts and Currency values are not numbers here; callers handle them separately.
bool IsNumberVariant(const QVariant& V) {
    switch (V.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Accepts "true" and "false" in any letter case, or a whole number where anything but zero is
// true: "-1" and "2" give true, "0" gives false. For other text it returns false and leaves Value
// untouched.
bool TryTextToBool(const QString& Text, bool& Value) {
    const QString t = Text.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return Value = true, true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return Value = false, true;
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    if (!ok) return false;
    Value = n != 0;
    return true;
}

// On failure, which includes numbers beyond the range of int, Value becomes 0.
bool TryTextToInt(const QString& Text, int& Value) {
    bool ok = false;
    Value = Text.trimmed().toInt(&ok);
    return ok;
}

// True is written as -1, a form that TryTextToBool reads back as true.
QString BoolText(bool Value) {
    return Value ? QStringLiteral("-1") : QStringLiteral("0");
}

// The rounding step of an output format: 0.01 for "0.00", 1 for whole złoty.
double StepOfFormat(const QString& Format) {
    // Only the part before the first semicolon counts. For "#,##0.00;-#,##0.00" that is
    // "#,##0.00", with two places after the dot, so the step is 1 / 10 / 10 = 0.01. A format
    // without a dot gives 1.
    const QString first = Format.section(u';', 0, 0);
    const qsizetype dot = first.indexOf(u'.');
    if (dot < 0) return 1.0;
    int decimals = 0;
    for (qsizetype i = dot + 1; i < first.size() && (first[i] == u'0' || first[i] == u'#'); ++i)
        ++decimals;
    double step = 1.0;
    for (int i = 0; i < decimals; ++i)
        step /= 10.0;
    return step;
}

} // namespace asystent_field_cpp

QString AsystentDateToStr(const QDate& Date) {
    return Date.isValid() ? StoredDateText(Date) : QString();
}

const char* const kAsystentBlednaData = "Wpisano nieprawidłową datę.";
const char* const kAsystentBlednaKwota = "Wpisano nieprawidłową kwotę.";

// Asks the engine field for each typed interface; those it does not support stay null, and
// FieldType later judges by which are set.
TAsystentField::TAsystentField(TAsystentBaseClass* AOwner, IAsyField* AAsyField)
    : TAsystentBaseClass(AOwner, AAsyField) {
    FLockUpdateControls = true;
    FAsyField = AAsyField;
    FAsyText = AsystentQuery<IAsyText>(AAsyField);
    FAsyFloat = AsystentQuery<IAsyFloat>(AAsyField);
    FAsyCurrency = AsystentQuery<IAsyCurrency>(AAsyField);
    FAsyInteger = AsystentQuery<IAsyInteger>(AAsyField);
    FAsyDate = AsystentQuery<IAsyDate>(AAsyField);
    FAsyBoolean = AsystentQuery<IAsyBoolean>(AAsyField);
    // The person is taken from the nearest collection up the chain of owners; the search stops at
    // the first one.
    for (TAsystentBaseClass* o = FOwner; o; o = o->Owner())
        if (auto* c = dynamic_cast<TAsystentCollection*>(o)) {
            FKogo = c->MenuKogo();
            break;
        }
    if (auto* item = dynamic_cast<TAsystentItem*>(FOwner)) {
        // The handlers hold a plain pointer to the owning item, so the item has to outlive the
        // field.
        OnChangeInternal = [item](TAsystentField* f) { item->OnFieldChanged(f); };
        OnChangeTrackingInternal = [item](TAsystentField* f) { item->OnFieldTrackingChanged(f); };
    }
    // The field enters itself in the item's list, and the destructor takes it out again.
    if (auto* item = dynamic_cast<TAsystentBaseItem*>(FOwner)) item->AsystentFields().push_back(this);
}

void TAsystentField::Construct() {
    TAsystentBaseClass::Construct();
}

TAsystentField::~TAsystentField() {
    // Set first, so that an UpdateControls call arriving during the destruction returns at once.
    FClassState = acsDestroy;
    if (auto* item = dynamic_cast<TAsystentBaseItem*>(FOwner)) {
        auto& l = item->AsystentFields();
        // Without this the item would keep a pointer to a destroyed field.
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }
    // The control may live longer than the field, and its callback captures this field. It is
    // cleared before OnFree reports the end to others.
    if (FAsystentControl) FAsystentControl->OnFree = nullptr;
    if (OnFree) OnFree(this);
    FAsyCurrency.Reset();
    FAsyText.Reset();
    FAsyFloat.Reset();
    FAsyInteger.Reset();
    FAsyDate.Reset();
    FAsyBoolean.Reset();
    FAsyField.Reset();
}

// Keeps the link consistent from both ends: the former control loses its callback, and the new one
// clears the pointer when it is freed.
void TAsystentField::SetAsystentControl(TAsystentFieldControlLink* Value) {
    if (FAsystentControl && FAsystentControl != Value) FAsystentControl->OnFree = nullptr;
    FAsystentControl = Value;
    if (Value)
        Value->OnFree = [this](TAsystentFieldControlLink* l) {
            // Only the control still linked may clear the pointer.
            if (FAsystentControl == l) FAsystentControl = nullptr;
        };
}

QVariant TAsystentField::AsVariant() {
    return FAsyField ? FAsyField->GetAsVariant() : QVariant();
}

void TAsystentField::SetAsVariant(const QVariant& Value) {
    // A field with a non-empty Sumator is not written directly; SetAsText keeps the same rule.
    if (FAsyField && Sumator().isEmpty()) FAsyField->SetAsVariant(Value);
}

QString TAsystentField::InputValue() {
    return FAsyField ? FAsyField->GetInputValue() : QString();
}

void TAsystentField::SetInputValue(const QString& Value) {
    if (FAsyField) FAsyField->SetInputValue(Value);
}

QString TAsystentField::Note() {
    return FAsyField ? FAsyField->GetNote() : QString();
}

void TAsystentField::SetNote(const QString& Value) {
    if (FAsyField) FAsyField->SetNote(Value);
}

QString TAsystentField::Sumator() {
    return FAsyField ? FAsyField->GetSumator() : QString();
}

void TAsystentField::SetSumator(const QString& Value) {
    if (!FAsyField) return;
    FAsyField->SetSumator(Value);
    // Only the owning item is told; OnChange is not raised here.
    if (OnChangeInternal) OnChangeInternal(this);
}

bool TAsystentField::SumatorEnabled() {
    return FAsyField && FAsyField->GetSumatorEnabled();
}

bool TAsystentField::ReadOnly() {
    return FAsyField && FAsyField->GetReadOnly();
}

bool TAsystentField::IsResultField() {
    return FAsyField && FAsyField->GetIsResult();
}

bool TAsystentField::IsEmpty() {
    return !FAsyField || FAsyField->GetEmpty();
}

bool TAsystentField::Enabled() {
    return FAsyField && FAsyField->GetEnabled() && EnabledControl;
}

// Currency is tested before float because IAsyCurrency derives from IAsyFloat, so an amount could
// otherwise be taken for a plain number.
uAsystentClasses::TFieldType TAsystentField::FieldType() const {
    if (FAsyText) return uAsystentClasses::ftText;
    if (FAsyCurrency) return uAsystentClasses::ftCurrency;
    if (FAsyFloat) return uAsystentClasses::ftFloat;
    if (FAsyInteger) return uAsystentClasses::ftInteger;
    if (FAsyDate) return uAsystentClasses::ftDate;
    if (FAsyBoolean) return uAsystentClasses::ftBoolean;
    // The engine has no enumeration fields.
    return FAsyField ? uAsystentClasses::ftField : uAsystentClasses::ftUndef;
}

QString TAsystentField::OutputFormat() {
    if (FAsyCurrency) return FAsyCurrency->OutputFormat();
    if (FAsyFloat) return FAsyFloat->OutputFormat();
    return {};
}

// A field that is not numeric reports 0.01. A numeric one without a positive step of its own takes
// it from the output format, for example 1 for "0".
double TAsystentField::Digit() {
    IAsyFloat* f = FAsyCurrency ? static_cast<IAsyFloat*>(FAsyCurrency.Get()) : FAsyFloat.Get();
    if (!f) return 0.01;
    // The engine reports no step of its own: the step of the output format serves.
    const double d = f->Digit();
    return d > 0 ? d : asystent_field_cpp::StepOfFormat(f->OutputFormat());
}

int TAsystentField::EnumCount() {
    return 0;
}

int TAsystentField::EnumIndex() {
    return 0;
}

void TAsystentField::SetEnumIndex(int) {}

QString TAsystentField::GetEnumCaption(int) {
    return {};
}

// The engine may hold a value of the field's own type, another number type or text, so each case
// tries those forms in turn. Text that cannot be read gives zero, or the placeholder for a date,
// while a missing value gives an empty text.
QString TAsystentField::AsText() {
    using namespace asystent_field_cpp;
    const QVariant v = AsVariant();
    const uAsystentClasses::TFieldType type = FieldType();
    if (!v.isValid() || v.isNull()) return type == uAsystentClasses::ftEnum ? QStringLiteral("0") : QString();
    const TFormatSettings& fs = Settings();
    switch (type) {
    case uAsystentClasses::ftCurrency: {
        Currency c;
        if (v.metaType() == QMetaType::fromType<Currency>())
            c = v.value<Currency>();
        else if (IsNumberVariant(v))
            c = Currency::FromDouble(v.toDouble());
        else if (!TryReadPlainAmountText(v.toString(), c))
            c = Currency(); // text the engine could not read counts as nothing
        // Only the formatted form carries the currency sign; WriteValue strips it, so a formatted
        // amount can be typed back.
        if (FFormated) return FormatFloat(OutputFormat(), c.ToLongDouble(), fs) + QStringLiteral(" zł");
        return CurrToStr(c, fs);
    }
    case uAsystentClasses::ftFloat: {
        long double d = 0;
        if (IsNumberVariant(v))
            d = v.toDouble();
        else if (v.metaType() == QMetaType::fromType<Currency>())
            d = v.value<Currency>().ToLongDouble();
        else if (!TryReadPlainNumberText(v.toString(), d))
            d = 0;
        return FFormated ? FormatFloat(OutputFormat(), d, fs) : FloatToStr(d, fs);
    }
    case uAsystentClasses::ftInteger:
    case uAsystentClasses::ftEnum: {
        if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        int n = 0;
        // Readable text is returned as it stands, not rebuilt from the parsed number.
        return TryTextToInt(v.toString(), n) ? v.toString() : QStringLiteral("0");
    }
    case uAsystentClasses::ftDate: {
        if (v.metaType().id() == QMetaType::QDate) return AsystentDateToStr(v.toDate());
        QDate d;
        return TryTextToDate(v.toString().trimmed(), d) ? v.toString() : kDatePlaceholder;
    }
    case uAsystentClasses::ftBoolean: {
        if (v.metaType().id() == QMetaType::Bool) return BoolText(v.toBool());
        bool b = false;
        return TryTextToBool(v.toString(), b) ? BoolText(b) : QStringLiteral("0");
    }
    default:
        return v.toString();
    }
}

QString TAsystentField::AsFormatText() {
    FFormated = true;
    // The guard resets the flag even if AsText throws; otherwise later plain reads would come out
    // formatted.
    auto back = qScopeGuard([this] { FFormated = false; });
    return AsText();
}

// Skips a write that would change nothing. Refusing a text leaves FLastValue at the old value:
// after 85,00 is stored and 85.000 refused, typing 85,00 equals FLastValue, yet it has to be
// written to clear the refusal. Boolean fields are written each time.
void TAsystentField::SetAsText(const QString& AValue) {
    if (!FAsyField || !Sumator().isEmpty()) return;
    // A refused text is not what the field shows: any text written after it is written.
    if (FRejectedText.isEmpty() && FLastValue.Assigned() && FLastValue.Value() == AValue &&
        FieldType() != uAsystentClasses::ftBoolean)
        return;
    WriteValue(AValue);
}

QString TAsystentField::ShownText(bool Formatted) {
    // A refused text has precedence, so the user sees what was typed and not the value the engine
    // still holds.
    if (!FRejectedText.isEmpty()) return FRejectedText;
    return Formatted ? AsFormatText() : AsText();
}

// The engine's value is not touched; the refresh brings the refused text to the controls.
void TAsystentField::RejectInput(const QString& Value) {
    FRejectedText = Value;
    UpdateControls();
    if (uAsystent::TAsystent* a = Asystent()) a->UpdateControls();
}

void TAsystentField::UpdateUserMessages() {
    TAsystentBaseClass::UpdateUserMessages();
    // WriteValue refuses only amounts and dates, so a field that is not an amount gets the date
    // message.
    if (!FRejectedText.isEmpty())
        FUserMessages.push_back(new TAsystentMessage(
            this,
            QString::fromUtf8(FieldType() == uAsystentClasses::ftCurrency ? kAsystentBlednaKwota
                                                                          : kAsystentBlednaData),
            int(uAsyWeight::err_High)));
}

// Runs in a fixed order: strip, check, store the typed text, store the value, then refresh and
// notify. The checks come before the first call that changes the engine, so a refused text leaves
// the old value whole.
void TAsystentField::WriteValue(const QString& AValue) {
    using namespace asystent_field_cpp;
    QString value = AValue;
    const uAsystentClasses::TFieldType type = FieldType();
    // "12,50 zł" becomes "12,50"; a text of "zł" alone becomes empty and clears the field.
    if (type == uAsystentClasses::ftCurrency) value = value.remove(QStringLiteral("zł")).trimmed();
    // A date that does not exist is never written: the engine would turn it into another day or none,
    // and the value the field held would be lost.
    if (QDate d; type == uAsystentClasses::ftDate && !value.trimmed().isEmpty() && !TryTextToDate(value, d)) {
        RejectInput(value);
        return;
    }
    // So is an amount the boxes of the forms would refuse: what it evaluates to is another sum (85.000 as
    // 85,00), and nothing is to be reckoned from it.
    if (Currency c;
        type == uAsystentClasses::ftCurrency && !value.isEmpty() && !TryReadAmountText(AValue, c)) {
        RejectInput(AValue.trimmed());
        return;
    }
    // An acceptable text ends an earlier refusal, and the messages are rebuilt so that its error
    // goes away.
    if (!FRejectedText.isEmpty()) {
        FRejectedText.clear();
        UpdateUserMessages();
    }
    TBusyCursorScope busy;
    // Writing to the engine and the notifications can destroy this field. Once the token has
    // expired no member may be touched, which is why it is tested again after each such step.
    const std::weak_ptr<int> alive = AliveToken();
    SetInputValue(value);
    if (value.trimmed().isEmpty()) {
        // A blank text stores a null value, so the field becomes empty and not zero.
        FAsyField->SetAsVariant(QVariant());
    } else {
        switch (type) {
        case uAsystentClasses::ftCurrency: {
            // Replaces the raw text stored above with its normalized form.
            SetInputValue(NormalizeNumberText(value));
            Currency c;
            QString evaluated;
            // A text that yields an amount is stored as Currency; otherwise the engine receives
            // the evaluated text.
            if (ReadTypedAmountText(value, OutputFormat(), c, evaluated))
                FAsyField->SetAsVariant(QVariant::fromValue(c));
            else
                FAsyField->SetAsVariant(evaluated);
            break;
        }
        case uAsystentClasses::ftFloat: {
            const QString normalized = NormalizeNumberText(value);
            SetInputValue(normalized);
            double d = 0;
            if (TryReadNumberText(normalized, d))
                FAsyField->SetAsVariant(d);
            else
                FAsyField->SetAsVariant(value);
            break;
        }
        case uAsystentClasses::ftInteger:
        case uAsystentClasses::ftEnum: {
            int n = 0;
            if (TryTextToInt(value, n))
                FAsyField->SetAsVariant(n);
            else
                FAsyField->SetAsVariant(value);
            break;
        }
        case uAsystentClasses::ftDate: {
            QDate d;
            // The result can be ignored: a text that is not blank has already passed this same
            // test above, so d is valid here.
            TryTextToDate(value, d);
            FAsyField->SetAsVariant(AsystentDateToStr(d));
            // The typed text is set again after the value, so that it is the one that remains,
            // provided the field still exists.
            if (!alive.expired()) SetInputValue(value);
            break;
        }
        case uAsystentClasses::ftBoolean: {
            bool b = false;
            if (TryTextToBool(value, b))
                FAsyField->SetAsVariant(b);
            else
                FAsyField->SetAsVariant(value);
            if (!alive.expired()) SetInputValue(value);
            break;
        }
        default:
            FAsyField->SetAsVariant(value);
            break;
        }
    }
    if (alive.expired()) return;
    // The text is kept as it was passed in, before stripping, because SetAsText compares it with
    // the raw input.
    FLastValue.SetValue(AValue);
    // The topic tree keeps its rebuild for the end of this refresh (there is no tree in this window yet).
    if (uAsystent::TAsystent* a = Asystent()) a->UpdateControls();
    if (alive.expired()) return;
    // The owning item hears of the change before the outside listener, and either may destroy the
    // field.
    if (OnChangeInternal) OnChangeInternal(this);
    if (alive.expired()) return;
    if (OnChange) OnChange(this);
}

void TAsystentField::UpdateControls() {
    if (FClassState == acsDestroy) return;
    const QString input = InputValue();
    // The user's own input has precedence over the text made from the value, so FLastValue matches
    // what was typed whenever the engine kept it.
    FLastValue.SetValue(input.isEmpty() ? AsText() : input);
    TAsystentBaseClass::UpdateControls();
}

void TAsystentField::RemoveIntf() {
    TAsystentBaseClass::RemoveIntf();
    Free();
}

// Random is expected to return a number from 0 to Bound - 1. Values go through SetAsText and so
// pass the same checks as typed ones. Date fields are left alone, as are disabled and result
// fields.
void TAsystentField::SetRandomData(const std::function<int(int Bound)>& Random) {
    if (!Enabled() || !EnabledControl || IsResultField() || !Random) return;
    switch (FieldType()) {
    case uAsystentClasses::ftText: {
        QString s;
        // Twelve letters from a to z, since Random(26) adds 0 to 25 to the code of a.
        for (int i = 0; i < 12; ++i)
            s += QChar(u'a' + Random(26));
        SetAsText(s);
        break;
    }
    case uAsystentClasses::ftCurrency:
        SetAsText(QString::number(Random(10000)));
        break;
    case uAsystentClasses::ftFloat:
    case uAsystentClasses::ftInteger:
        SetAsText(QString::number(Random(100)));
        break;
    case uAsystentClasses::ftBoolean:
        SetAsText(QStringLiteral("-1"));
        break;
    default:
        break;
    }
}
