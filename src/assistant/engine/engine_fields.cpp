/*
 * Holds the value logic of the assistant's fields and moves values between a field, a calculation
 * form's box and JSON. Most writes meet in SetAsVariant, which records the input, stores the value
 * and sends a change notice up the tree; a parent can refuse it, and the old value then returns.
 * UpdateField pushes a field into its box and Update reads the box back after calculation. The
 * root's updating flag tells engine writes from user input, and its modified field decides whether
 * an empty value may wipe a box. The typed classes add parsing, null tests and JSON output.
 */
#include "assistant/engine/engine_nodes.h"

#include "base/format_settings.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/framework/text_values.h"

#include <QJsonObject>

namespace engine_fields_cpp {
// Two unset values are equal, and a set one differs from an unset one. Types must match before
// values are compared, so an int 1 replacing a double 1.0 counts as a change.
bool SameVariant(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    if (a.metaType() != b.metaType()) return false;
    if (a.metaType() == QMetaType::fromType<Currency>())
        return a.value<Currency>().Raw == b.value<Currency>().Raw;
    return a == b;
}

// Uses the calculation format because WriteValueToBox parses this text back with the same
// settings. An unset value gives an empty text, and booleans give 1 or 0.
QString VariantText(const QVariant& v) {
    if (!v.isValid()) return QString();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return CurrToStrF(v.value<Currency>(), ffGeneral, 4, CalcFormatSettings());
    if (v.metaType() == QMetaType::fromType<QDate>()) return DateToStr(v.toDate(), CalcFormatSettings());
    if (v.metaType() == QMetaType::fromType<double>()) return FloatToStr(v.toDouble(), CalcFormatSettings());
    if (v.metaType() == QMetaType::fromType<bool>())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString();
}

// First format tried on JSON input, with a decimal point and the month first: 12/31/2022.
TFormatSettings JSONFormat() {
    TFormatSettings f;
    f.DecimalSeparator = u'.';
    f.DateSeparator = u'/';
    f.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    return f;
}

// Second format tried, for texts with a decimal comma and dotted dates. The month still comes
// first, which matches what TAsyDate::ValueJSON writes: 12.31.2022.
TFormatSettings EngineFormat() {
    TFormatSettings f;
    f.DecimalSeparator = u',';
    f.DateSeparator = u'.';
    f.ShortDateFormat = QStringLiteral("MM.dd.yyyy");
    return f;
}

QString NumberText(const QJsonValue& v) {
    // The shortest text that reads back as the same double, so 0.1 becomes "0.1" without a tail of
    // binary digits.
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.isString()) return v.toString();
    return TJSONWrapper::QtValueText(v);
}

// Amount of a value variant (currency, or an amount text in the calculation format).
std::optional<Currency> AmountOf(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return TPFKwotowe::VariantToCurrency(v);
}
} // namespace engine_fields_cpp

// ---------------------------------------------------------------- TAsyField

TAsyField::TAsyField(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag, TEnumFieldType AType)
    : TSubNode(AParent, ATextId, AJSONTag), FFieldType(AType) {}

void* TAsyField::QueryIntf(const QUuid& IID) {
    if (IID == IAsyField::IID) return static_cast<IAsyField*>(this);
    return TSubNode::QueryIntf(IID);
}

void TAsyField::Destroy() {
    // The root keeps plain pointers to fields, so they are withdrawn before the object goes. This
    // has to precede the base Destroy, which cuts the parent link that GetAsystent climbs.
    if (TRootNode* r = GetAsystent()) {
        r->ForgetShortLockField(this);
        if (r->GetModifiedField() == this) r->SetModifiedField(nullptr);
    }
    TSubNode::Destroy();
}

void TAsyField::MarkModified() {
    TRootNode* r = GetAsystent();
    // Just the first change outside a node update is recorded; later ones leave the mark alone
    // until it is reset.
    if (r && !r->GetModifiedField() && !r->InNodeUpdating()) r->SetModifiedField(this);
}

// A stored value wins over the rows. With neither, the empty sumator returns an unset variant, so
// the field reads as empty.
QVariant TAsyField::GetAsVariant() {
    if (FValue.isValid()) return FValue;
    return FSumator.Sum();
}

// Central setter. It records who wrote the value, drops the sumator rows, stores the value and
// then asks the parents through Changed. A refusal puts the previous value back.
void TAsyField::SetAsVariant(const QVariant& Value) {
    using namespace engine_fields_cpp;
    QVariant v = Value;
    if (FFieldType == ftBoolean) {
        const bool b = v.isValid() && v.toBool();
        // For a boolean, unset and false are the same. Setting true on true, or false on an unset
        // field, ends here; a stored false goes on so that it can be turned into unset.
        if (GetAsVariant().toBool() == b && (b || !FValue.isValid())) return;
        v = b;
    }
    FLastUpdateBy = lubExternal;
    TRootNode* r = GetAsystent();
    bool inputChanged = false;
    // Input is recorded outside node updates, so values written by the engine while it updates
    // don't replace what was entered.
    if (!(r && r->InNodeUpdating())) {
        inputChanged = !SameVariant(FInputVariant, v);
        FInputVariant = v;
        FInputString = VariantText(v);
    }
    FSumator.Clear();
    const bool valueChanged = !SameVariant(FValue, v);
    // The same value with a different recorded input still goes on and notifies; both must be
    // unchanged to stop here.
    if (!valueChanged && !inputChanged) return;
    MarkModified();
    FPreviousValue = FValue;
    // False is stored as unset, which keeps an unticked boolean empty for GetAsVariant and the
    // null tests.
    if (FFieldType == ftBoolean && !v.toBool()) {
        FValue = QVariant();
        FInputVariant = QVariant();
    } else {
        FValue = v;
    }
    const bool savedLoaded = FValueLoadedFromCalcs;
    // Lowered before the notice, so that listeners see a directly set value. The saved flag comes
    // back if they refuse.
    FValueLoadedFromCalcs = false;
    bool accept = true;
    Changed(this, this, accept);
    if (!accept) {
        FValue = FPreviousValue;
        // The refused input is dropped, not replaced by the earlier input.
        FInputString.clear();
        FInputVariant = QVariant();
        FValueLoadedFromCalcs = savedLoaded;
    }
    // Runs after a possible refusal, so the handler sees the final value.
    if (FOnSetEmpty && !FValue.isValid()) FOnSetEmpty(this);
}

void TAsyField::SetLocked(bool Value) {
    // An unset lock means no one has decided yet, so the first SetLocked(false) still counts as a
    // change and notifies.
    if (!FLocked.isValid() || FLocked.toBool() != Value) {
        FLocked = Value;
        bool accept = true;
        Changed(this, this, accept);
    }
}

// Switches between "undecided" and an explicit state. True removes an assigned lock, false turns
// an undecided one into an explicit false, and the other two combinations do nothing. A refusal
// restores the old lock.
void TAsyField::SetLockedUnasigned(bool Value) {
    const QVariant old = FLocked;
    if (Value && FLocked.isValid())
        FLocked = QVariant();
    else if (!Value && !FLocked.isValid())
        FLocked = false;
    else
        return;
    bool accept = true;
    Changed(this, this, accept);
    if (!accept) FLocked = old;
}

void TAsyField::SetSumator(const QString& Value) {
    const QString oldText = FSumator.GetValue();
    const QVariant oldValue = FValue;
    const bool oldLoaded = FValueLoadedFromCalcs;
    // Throws on a malformed row before the field has changed, since the sumator swaps its rows in
    // after parsing them all.
    FSumator.SetValue(Value);
    // The sum is stored beside the rows, so readers get it without adding again. An unreadable row
    // leaves the value unset.
    FValue = FSumator.Sum();
    FValueLoadedFromCalcs = false;
    MarkModified();
    bool accept = true;
    Changed(this, this, accept);
    if (!accept) {
        // The old rows were saved as text and are parsed again here.
        FSumator.SetValue(oldText);
        FValue = oldValue;
        FValueLoadedFromCalcs = oldLoaded;
    }
}

void TAsyField::SetInputValue(const QString& Value) {
    FInputString = Value;
    if (FCalcField) FCalcField->SetImputValue(Value);
}

void TAsyField::Clear() {
    FValue = QVariant();
    FInputString.clear();
    FInputVariant = QVariant();
    // The answer is not read afterwards, so clearing can't be refused, and the field isn't marked
    // as modified.
    bool accept = false;
    Changed(this, this, accept);
}

void TAsyField::DeepClear() {
    TSubNode::DeepClear();
    // Goes through the setter, unlike Clear, so this change is marked and a parent can refuse it.
    SetAsVariant(QVariant());
}

void TAsyField::ClearForms() {
    TSubNode::ClearForms();
    // The box belongs to a form, not to the field, so the pointer must be dropped before the forms
    // go.
    FCalcField = nullptr;
}

// Copies the errors of a box into the field's messages, leaving out plain information and texts
// already present. AcceptErrorMessage is asked about the box's own errors, not about those of its
// choice group.
void TAsyField::LoadErrorMessages(TPoleFormularza* Box) {
    auto addFrom = [this](TFormNode* pNode, bool pAsk) {
        TErrors* errs = pNode->GetErrors();
        if (!errs) return;
        for (int i = 0; i < errs->Count(); ++i) {
            TError* e = errs->GetError(i);
            if (e->GetWeight() == errInfo) continue;
            const QString text = e->GetTextAsystent();
            if (FUserMessages->HasText(text)) continue;
            if (pAsk && !AcceptErrorMessage(e)) continue;
            FUserMessages->Add(text, AsyWeightOf(e->GetWeight()));
        }
    };
    addFrom(Box, true);
    // Errors of a choice group are shown at its first enabled option, so they don't repeat at the
    // others. With options A (disabled), B and C, B takes them and C gets none.
    if (auto* parent = dynamic_cast<TPFEnum*>(Box->Parent())) {
        for (int i = 0; i < parent->EnumCount(); ++i) {
            TEnumItem* opt = parent->GetItems(i);
            if (opt && opt->GetEnabled()) {
                if (opt == Box) addFrom(parent, false);
                break;
            }
        }
    }
}

// Reads the calculated box back into the field: value first, then input text, flags, note,
// messages and formats. The order matters, because SetAsVariant changes some of the members that
// are overwritten afterwards.
void TAsyField::Update(TPoleFormularza* Box, bool LoadMessages) {
    TPoleFormularza* box = Box ? Box : FCalcField;
    if (!box) {
        // Without a box, a sum made up of calculated rows is out of date and is dropped. One row
        // entered by hand is enough to keep the rows and the value.
        if (!FSumator.IsEmpty() && FSumator.AllCalculated()) {
            FSumator.Clear();
            FValue = QVariant();
        }
    } else {
        const QVariant old = GetAsVariant();
        if (box->GetEmpty()) {
            SetAsVariant(QVariant());
        } else {
            switch (FFieldType) {
            case ftText:
                // A text box's own value (the node text is the branch's "id=value" form).
                if (auto* t = dynamic_cast<TPFTekst*>(box))
                    SetAsVariant(t->GetValue());
                else
                    SetAsVariant(box->GetAsText());
                break;
            case ftFloat:
                // A box of another class leaves the value as it was; the integer, date and boolean
                // cases work the same way.
                if (auto* d = dynamic_cast<TPFDouble*>(box)) SetAsVariant(static_cast<double>(d->GetValue()));
                break;
            case ftInteger:
                if (auto* n = dynamic_cast<TPFNumeryczne*>(box))
                    SetAsVariant(static_cast<int>(n->GetValue()));
                break;
            case ftDate:
                if (auto* d = dynamic_cast<TPFData*>(box)) SetAsVariant(d->GetDate());
                break;
            case ftBoolean:
                // The cast relies on the type tag: a field marked ftBoolean must be a TAsyBoolean.
                if (auto* l = dynamic_cast<TPFLogiczne*>(box))
                    static_cast<TAsyBoolean*>(this)->SetValue(l->GetValue());
                break;
            case ftCurrency:
                // Rows come first, then the typed formula, then the box's plain amount, so the
                // most detailed form of an entry survives the round trip.
                if (box->Sumator() && !box->Sumator()->GetValue().isEmpty()) {
                    SetSumator(box->Sumator()->GetValue());
                } else if (!box->GetImputValue().isEmpty()) {
                    QString t = box->GetImputValue();
                    // Spaces that group digits are removed before evaluation: "1 200" becomes
                    // "1200". The result is stored as text, which is why AmountOf and
                    // WriteValueToBox also accept amount texts.
                    t.remove(u' ');
                    QString computed;
                    CalculateFormulaText(t, CalcFormatSettings(), computed);
                    SetAsVariant(computed);
                } else if (auto* k = dynamic_cast<TPFKwotowe*>(box)) {
                    SetAsVariant(QVariant::fromValue(k->GetValue()));
                }
                break;
            default:
                break;
            }
        }
        const QVariant now = GetAsVariant();
        // Marks a value that the calculation replaced with another of the same type. Going from
        // 100 to 120 sets the flag; filling an empty field doesn't, because the types differ. It
        // must follow the setter, which lowers the flag.
        if (old.metaType() == now.metaType() && !engine_fields_cpp::SameVariant(old, now))
            FValueLoadedFromCalcs = true;
        FInputString = box->GetImputValue();
        FInputVariant = FInputString;
        // A result box can't be edited here even when the form has it enabled.
        SetEnabled(box->GetEnabled() && !box->GetIsResultField());
        FIsResult = box->GetIsResultField();
        FLocked = box->GetCalcLockByUser();
        FNote = box->Note();
        // Tests the two flags assigned just above, so it can't move before them.
        if (LoadMessages && FEnabled && !FIsResult) LoadErrorMessages(box);
        LoadFormat(box);
        LoadDigits(box);
        // Replaces the external mark left by SetAsVariant with the box's own origin.
        FLastUpdateBy = box->GetLastUpdateBy();
    }
    FCalcFieldForTest = box;
    // The box is not kept after loading, so a later Update without a box takes the no-box path
    // above.
    FCalcField = nullptr;
}

// Picks the setter by the box's class and the value's type, so the order of the tests decides. For
// text, number and amount boxes, an empty field clears the box when it is the modified field and
// otherwise leaves the box's content alone.
void TAsyField::WriteValueToBox(TPoleFormularza* Box) {
    TRootNode* r = GetAsystent();
    const bool modified = r && r->GetModifiedField() == this;
    const QVariant v = GetAsVariant();
    const QString text = engine_fields_cpp::VariantText(v);
    try {
        if (auto* t = dynamic_cast<TPFTekst*>(Box)) {
            if (v.isValid())
                t->SetValue(text);
            else if (modified)
                t->SetEmpty(true);
        } else if (FValue.isValid() && FValue.metaType() == QMetaType::fromType<QString>()) {
            // An amount kept as text, such as a computed formula, goes through the box's own text
            // parser.
            Box->SetAsText(FValue.toString());
        } else if (!FSumator.IsEmpty() && Box->Sumator()) {
            // Hands over the rows instead of the total, so the box keeps the breakdown.
            Box->Sumator()->SetValue(FSumator.GetValue());
        } else if (auto* d = dynamic_cast<TPFDouble*>(Box)) {
            long double x = 0;
            if (v.isValid() && TryStrToFloat(text, x, CalcFormatSettings()))
                d->SetValue(x);
            else if (v.isValid() || modified)
                Box->SetAsText(text);
        } else if (auto* opt = dynamic_cast<TEnumItem*>(Box)) {
            // Unticking empties the whole group, so it is done just when this option is the chosen
            // one. With A chosen, writing a false B changes nothing; otherwise B would wipe A.
            if (v.toBool())
                opt->SetValue(true);
            else if (opt->GetValue())
                if (auto* parent = dynamic_cast<TPFEnum*>(opt->Parent())) parent->SetEmpty(true);
        } else if (dynamic_cast<TPFLogiczne*>(Box)) {
            Box->SetAsVariant(v.toBool());
        } else if (dynamic_cast<TPFData*>(Box) && v.metaType() == QMetaType::fromType<QDate>()) {
            Box->SetAsVariant(v);
        } else if (dynamic_cast<TPFTekst*>(Box)) {
            Box->SetAsVariant(v);
        } else if (v.isValid() || modified) {
            if (auto* k = dynamic_cast<TPFKwotowe*>(Box);
                k && v.metaType() == QMetaType::fromType<Currency>())
                k->SetValue(v.value<Currency>());
            else
                Box->SetAsText(text);
        }
    } catch (...) {
        // If a typed setter throws, the text is tried as the last resort; a throw from here
        // reaches the caller.
        Box->SetAsText(text);
    }
}

void TAsyField::UpdateField(TPoleFormularza* Box, bool Force, bool LeaveShortLock) {
    if (Box) FCalcField = Box;
    TPoleFormularza* box = FCalcField;
    // Until SetInitialized has run, or the node was built during reconstruction, the field writes
    // nothing to forms.
    if (!box || !FInitialized) return;
    box->SetNote(FNote);
    TRootNode* r = GetAsystent();
    const bool modified = r && r->GetModifiedField() == this;
    // A result box keeps its calculated value unless this field is the modified one or the caller
    // forces the write.
    if (!box->GetIsResultField() || modified || Force) {
        WriteValueToBox(box);
        box->SetImputValue(FInputString);
    }
    if (!LeaveShortLock) box->SetShortLock(false);
    // The modified field leaves the box's origin as the box has it.
    if (!modified) box->SetLastUpdateBy(FLastUpdateBy);
}

// ---------------------------------------------------------------- JSON of a field

std::optional<TAsyJSONValue> TAsyField::BuildJSON() {
    // Returns nothing to be left out, a bare value, or an object when the field is a result or has
    // messages. With result fields only, an ordinary field that has a message gives an object with
    // Messages and no Value.
    TRootNode* r = GetAsystent();
    const bool doc = r && r->JSONGeneratingDocumentation();
    const bool hasMessages = !doc && FUserMessages && FUserMessages->ChildCount() > 0;
    const bool detailed = FIsResult || hasMessages;
    bool omit = false;
    if (r && r->JSONOutputResultFieldsOnly() && !FIsResult) omit = true;
    // A boolean isn't treated as empty, so false is written out even when empty fields are off.
    const bool empty = FFieldType != ftBoolean && GetEmpty();
    if (!(r && r->JSONOutputEmptyFields()) && empty) omit = true;
    std::optional<TAsyJSONValue> value;
    if (!omit) value = empty ? EmptyJSON() : ValueJSON();
    if (!detailed) return value;
    TAsyJSONValue o = TAsyJSONValue::Object();
    if (value) o.Add(QStringLiteral("Value"), *value);
    if (FIsResult) o.Add(QStringLiteral("IsResult"), TAsyJSONValue::Bool(true));
    if (hasMessages) {
        TAsyJSONValue a = TAsyJSONValue::Array();
        for (int i = 0; i < FUserMessages->ChildCount(); ++i) {
            TUserMessage* m = FUserMessages->Item(i);
            TAsyJSONValue e = TAsyJSONValue::Object();
            e.Add(QStringLiteral("Text"),
                  TAsyJSONValue::String(r ? r->ConvertErrorText(m->GetText()) : m->GetText()));
            e.Add(QStringLiteral("Weight"), TAsyJSONValue::String(AsyWeightName(m->GetWeight())));
            a.Append(e);
        }
        o.Add(QStringLiteral("Messages"), a);
    }
    return o;
}

void TAsyField::SetAsJSON(const QString& Value) {
    std::optional<QJsonValue> v = TJSONWrapper::ParseValue(Value);
    if (!v) return;
    TRootNode* r = GetAsystent();
    // A short-locked value that arrives before the root allows such locks is handed to the root as
    // raw text, and nothing is applied now.
    if (v->isObject() && v->toObject().value(QStringLiteral("shortlock")).toBool(false) && r &&
        !r->JSONShortLockEnabled()) {
        r->DeferShortLock(this, Value);
        return;
    }
    QJsonValue value = *v;
    // Unwraps the object form written by BuildJSON, so that output can serve as input; IsResult
    // and Messages are ignored.
    if (value.isObject() && value.toObject().contains(QStringLiteral("Value")))
        value = value.toObject().value(QStringLiteral("Value"));
    ApplyJSONValue(value);
}

// ---------------------------------------------------------------- typed fields

void* uAstSystem::TAsyText::QueryIntf(const QUuid& IID) {
    if (IID == IAsyText::IID) return static_cast<IAsyText*>(this);
    return TAsyField::QueryIntf(IID);
}

bool uAstSystem::TAsyText::GetIsNull() {
    return GetEmpty() || GetAsVariant().toString().isEmpty();
}

void uAstSystem::TAsyText::ApplyJSONValue(const QJsonValue& Value) {
    const QString t = TJSONWrapper::MemberText(Value);
    // An empty text clears the field without marking it as modified.
    if (t.isEmpty())
        Clear();
    else
        SetAsVariant(t);
}

TAsyJSONValue uAstSystem::TAsyText::ValueJSON() {
    return TAsyJSONValue::String(engine_fields_cpp::VariantText(GetAsVariant()));
}

bool TAsyReal::GetIsNull() {
    if (GetEmpty()) return true;
    const QVariant v = GetAsVariant();
    // A zero counts as null when it is held as Currency; a zero held as a double or as text
    // doesn't.
    return v.metaType() == QMetaType::fromType<Currency>() && v.value<Currency>().Raw == 0;
}

void TAsyReal::LoadFormat(TPoleFormularza* Box) {
    if (auto* d = dynamic_cast<TPFDouble*>(Box))
        FOutputFormat = d->OutputFormat();
    else
        FOutputFormat = QStringLiteral("0.##############");
}

void* TAsyFloat::QueryIntf(const QUuid& IID) {
    if (IID == IAsyFloat::IID) return static_cast<IAsyFloat*>(this);
    return TAsyReal::QueryIntf(IID);
}

void TAsyFloat::ApplyJSONValue(const QJsonValue& Value) {
    using namespace engine_fields_cpp;
    const QString t = NumberText(Value);
    double d = 0;
    // The JSON form is tried first, then the comma form, so "1.5" and "1,5" both give 1.5. A text
    // that fits neither leaves the field unchanged.
    if (TryStrToFloat(t, d, JSONFormat()) || TryStrToFloat(t, d, EngineFormat())) SetAsVariant(d);
}

TAsyJSONValue TAsyFloat::ValueJSON() {
    const QVariant v = GetAsVariant();
    if (auto c = engine_fields_cpp::AmountOf(v); c && v.metaType() != QMetaType::fromType<double>())
        return TAsyJSONValue::Number(static_cast<double>(c->ToLongDouble()));
    return TAsyJSONValue::Number(v.toDouble());
}

TAsyCurrency::TAsyCurrency(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
    : TAsyReal(AParent, ATextId, AJSONTag, ftCurrency) {
    FSumatorEnabled = true;
}

void* TAsyCurrency::QueryIntf(const QUuid& IID) {
    if (IID == IAsyCurrency::IID) return static_cast<IAsyCurrency*>(this);
    // A currency field also answers for the float interface. The cast matters, because the caller
    // gets a void pointer that must point at exactly that interface.
    if (IID == IAsyFloat::IID) return static_cast<IAsyFloat*>(this);
    return TAsyReal::QueryIntf(IID);
}

void TAsyCurrency::LoadFormat(TPoleFormularza* Box) {
    if (auto* k = dynamic_cast<TPFKwotowe*>(Box)) {
        FOutputFormat = k->OutputFormat();
        // Remembers the last format that came from a real amount box; the fallback below doesn't
        // touch it.
        FAssignedOutputFormat = FOutputFormat;
    } else {
        FOutputFormat = QStringLiteral("0.##############");
    }
}

std::optional<Currency> TAsyCurrency::Amount() {
    return engine_fields_cpp::AmountOf(GetAsVariant());
}

void TAsyCurrency::ApplyJSONValue(const QJsonValue& Value) {
    using namespace engine_fields_cpp;
    const QString t = NumberText(Value);
    Currency c;
    if (TryReadStoredAmountText(t, JSONFormat(), c) || TryReadStoredAmountText(t, EngineFormat(), c))
        SetAsVariant(QVariant::fromValue(c));
}

TAsyJSONValue TAsyCurrency::ValueJSON() {
    TFormatSettings f = engine_fields_cpp::JSONFormat();
    const std::optional<Currency> c = Amount();
    // The number is built from decimal text, not from a double, so an amount such as 1234.56 keeps
    // its digits. An unreadable amount is written as 0.
    return TAsyJSONValue::Number(c ? CurrToStrF(*c, ffGeneral, 4, f) : QStringLiteral("0"));
}

void* TAsyInteger::QueryIntf(const QUuid& IID) {
    if (IID == IAsyInteger::IID) return static_cast<IAsyInteger*>(this);
    return TAsyField::QueryIntf(IID);
}

bool TAsyInteger::GetIsNull() {
    return GetEmpty() || GetAsVariant().toInt() == 0;
}

void TAsyInteger::ApplyJSONValue(const QJsonValue& Value) {
    bool ok = false;
    // The whole text must be an integer: 12 is taken, while 12.5 is ignored and the old value
    // stays.
    const int n = engine_fields_cpp::NumberText(Value).trimmed().toInt(&ok);
    if (ok) SetAsVariant(n);
}

TAsyJSONValue TAsyInteger::ValueJSON() {
    return TAsyJSONValue::Number(QString::number(GetAsVariant().toInt()));
}

void* TAsyDate::QueryIntf(const QUuid& IID) {
    if (IID == IAsyDate::IID) return static_cast<IAsyDate*>(this);
    return TAsyField::QueryIntf(IID);
}

bool TAsyDate::GetIsNull() {
    // The date 30 December 1899 stands for "no date", and ValueJSON writes the same day for a
    // missing one.
    return GetEmpty() || !GetAsVariant().toDate().isValid() || GetAsVariant().toDate() == QDate(1899, 12, 30);
}

void TAsyDate::ApplyJSONValue(const QJsonValue& Value) {
    using namespace engine_fields_cpp;
    const QString t = TJSONWrapper::MemberText(Value);
    QDate d;
    // Both formats read the month first, so 02/03/2022 is 3 February.
    if (TryStrToDate(t, d, JSONFormat()) || TryStrToDate(t, d, EngineFormat())) SetAsVariant(d);
}

TAsyJSONValue TAsyDate::ValueJSON() {
    const QDate d = GetAsVariant().toDate();
    return TAsyJSONValue::String(d.isValid() ? d.toString(QStringLiteral("MM.dd.yyyy"))
                                             : QStringLiteral("12.30.1899"));
}

void* TAsyBoolean::QueryIntf(const QUuid& IID) {
    if (IID == IAsyBoolean::IID) return static_cast<IAsyBoolean*>(this);
    return TAsyField::QueryIntf(IID);
}

bool TAsyBoolean::GetIsNull() {
    return GetEmpty() || !GetAsVariant().toBool();
}

void TAsyBoolean::ApplyJSONValue(const QJsonValue& Value) {
    // Just a JSON true ticks the field; a number 1 or a text unticks it.
    SetAsVariant(Value.isBool() && Value.toBool());
}
