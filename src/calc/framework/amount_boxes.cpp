/*
 * Holds a box's amount unrounded in FValue and rounds it on reading. Text, variants, floating
 * numbers and stored attributes are each turned into money and meet in SetValue, where the
 * non-negative kinds clamp before StoreValue applies the store rule. Once the box's sum has rows,
 * reading takes the sum's total instead, and the sum writes that total back through SetAsVariant.
 * Marks for unreadable input are set after the store or the emptying, since storing clears marks
 * of its own.
 */
#include "calc/framework/amount_boxes.h"

#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"

#include <cmath>
#include <pugixml.hpp>

namespace amount_boxes_cpp {

constexpr long double RawLimit = 9223372036854775807.0L;

// A number in złoty as money; nullopt outside the money range.
std::optional<Currency> ZlotyToMoney(long double pNumber) {
    const long double raw = std::nearbyint(pNumber * Currency::Scale);
    // Written as a negated test so that NaN, which fails both comparisons, is refused too; the
    // cast below needs a value that fits.
    if (!(raw <= RawLimit && raw >= -RawLimit)) return std::nullopt;
    return Currency::FromRaw(static_cast<int64_t>(raw));
}

// Amount text of the snapshot: exact money text first (what we write), a floating text otherwise.
std::optional<Currency> ReadStoredAmount(const QString& pText) {
    Currency c;
    if (TryStrToCurr(pText, c, CalcFormatSettings())) return c;
    long double v = 0;
    if (TryStrToFloat(pText, v, CalcFormatSettings())) return ZlotyToMoney(v);
    return std::nullopt;
}

QString MoneyText(Currency pValue) {
    return CurrencyToGeneralText(pValue);
}

} // namespace amount_boxes_cpp

TPFKwotowe::TPFKwotowe(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {}

uint8_t TPFKwotowe::RoundType() {
    return rtNearest;
}

// Runs the read hook first, except while loading, so that a pending calculation can bring the
// amount up to date. Rows win over the stored value, and a sum without a total reads as zero. A
// disabled box also reads as zero, though FValue keeps its amount.
Currency TPFKwotowe::GetValue() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    if (FSumatorHasRows) {
        const QVariant sum = ExistingSumator()->Sum();
        return sum.isNull() ? Currency() : sum.value<Currency>();
    }
    // A stored 12.346 reads as 12.35 with a step of 0.01 and as 12 with a step of 1; InputValue
    // still gives 12.346.
    if (FStates.Contains(s_Enabled)) return RoundCurrToDigit(RoundType(), Digit(), FValue);
    return Currency();
}

bool TPFKwotowe::StoreRuleHolds() {
    // The sum's own write is let out first: otherwise the user rows tested below would count
    // against the very total they make.
    if (SumatorInUpdate()) return false;
    return FShortLock || GetCalcLock() || !GetCalcEnabled() || SumatorUserRows();
}

void TPFKwotowe::SetValue(Currency v) {
    StoreValue(v);
}

// Tells a calculated write from an entered one. A calculated amount is rounded to the box's step
// before it is compared and stored; an entered one is kept as given, so 99.996 stays 99.996 until
// it is read.
void TPFKwotowe::StoreValue(Currency v) {
    const bool calc = InCalculation();
    const bool takenOver = calc && FGlobalSettings->Calculation() && !FShortLock && !GetCalcLock();
    if (takenOver) DropUnreadText();
    ClearUnreadMarks(!calc || takenOver, true);
    const bool checkPass = InCheckPass();
    const Currency w = calc ? RoundCurrToDigit(RoundType(), Digit(), v) : v;
    const bool userRows = SumatorUserRows();
    // User rows make a calculated amount differ even when the figures agree, because the rows are
    // the user's and not the rule's.
    const bool differs = calc ? (w != FValue || userRows) : (v != FValue);
    // Taken before the store, which can change the state.
    const bool wasEmpty = FStates.Contains(s_IsEmpty);
    // The base class picks one of the two actions: the first stores the amount, the second only
    // puts it aside, with the sum's rows as text, for SetLoadedValue.
    const bool stored = ApplyStoreRule(
        differs,
        [&] {
            FValue = w;
            FErrorValueDiff = Currency();
        },
        [&] {
            RareAmount().LoadedValue = v;
            RareAmount().LoadedSumatorValue = SumatorText();
        });
    if (checkPass) return;
    // The difference is held minus calculated: a box keeping 100 against a calculated 120 records
    // -20. ValueNotEqualMessage reports it.
    if (calc && !stored && (differs || wasEmpty) && FAddErrorValueNotEqual) FErrorValueDiff = FValue - w;
    if (calc && !differs && !wasEmpty) FErrorValueDiff = Currency();
    // The handler is told what the box now holds, which need not be `v` when the store was
    // refused. Calculated changes wait for AfterCalculate.
    if (!calc && OnChange()) OnChange()(false, QVariant::fromValue(FValue));
}

long double TPFKwotowe::GetAsExtended() {
    return GetValue().ToLongDouble();
}

void TPFKwotowe::SetAsExtended(long double v) {
    // Rounds before the store, so an amount entered this way loses its extra digits, unlike one
    // given to SetValue.
    SetValue(RoundToDigitCurr(RoundType(), Digit(), v));
}

Currency TPFKwotowe::NoInFormsValue() {
    if (FSumatorHasRows) {
        Currency total;
        for (int i = 0; i < ExistingSumator()->Count(); ++i) {
            const TSumatorItem* item = ExistingSumator()->GetItem(i);
            Currency c;
            // The row holding the amount from before the rules added theirs is not a calculated
            // one, so it counts here as typed.
            if (!item->Calculated() && TryStrToCurr(item->Value(), c, CalcFormatSettings())) total += c;
        }
        return total;
    }
    return GetValue();
}

QString TPFKwotowe::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    QString text = QString::number(FID) + u'=' + amount_boxes_cpp::MoneyText(FValue);
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

// Ends in one of three ways: empty text empties the box, a readable amount goes through SetValue,
// and anything else empties the box but keeps the typed text and one of the two error marks.
void TPFKwotowe::SetAsText(const QString& pValue) {
    TFormNode::SetAsText(pValue);
    if (pValue.isEmpty()) {
        SetEmpty(true);
        FAddErrorBadFormat = FAddErrorOutOfRange = false;
        return;
    }
    long double number = 0;
    bool badFormat = false, outOfRange = false;
    std::optional<Currency> amount;
    // An exponent is no amount a person types.
    const bool exponent = pValue.contains(u'e', Qt::CaseInsensitive);
    if (!exponent && (TryStrToFloat(pValue, number, CalcFormatSettings()) ||
                      TryStrToFloat(pValue, number, LocaleFormatSettings()))) {
        // "1e3" never gets here although it would parse as 1000. A number too large for money
        // parses but gives no amount, which is what separates out of range from bad format.
        amount = amount_boxes_cpp::ZlotyToMoney(number);
        outOfRange = !amount;
    } else {
        badFormat = true;
    }
    if (amount) {
        SetValue(*amount);
        FAddErrorOutOfRange = FAddErrorBadFormat = false;
        return;
    }
    // An amount that cannot be read holds no amount: nothing is reckoned from it (a 0 would be, a loss of
    // all the costs); the typed text stays as the input value with its finding, as a date's does.
    const QString typed = ImputValueEmpty() ? pValue : GetImputValue();
    // SetEmpty would otherwise drop the input text. The former lock is put back rather than
    // cleared, so a caller already holding it keeps it.
    const bool previous = FLockClearImputValue;
    FLockClearImputValue = true;
    SetEmpty(true);
    FLockClearImputValue = previous;
    SetImputValue(typed);
    FAddErrorOutOfRange = outOfRange;
    FAddErrorBadFormat = badFormat;
}

void TPFKwotowe::AfterCalculate() {
    TPoleFormularza::AfterCalculate();
    if (FGlobalSettings->Calculation() && OnChange()) {
        // The last reported amount starts at zero, so a box still at zero after its first
        // calculation is not reported. It is updated before the call, so a handler that starts
        // another calculation does not get the same change twice.
        if (Currency& reported = RareAmount().ReportedValue; FValue != reported) {
            reported = FValue;
            OnChange()(false, QVariant::fromValue(FValue));
        }
    }
}

TError* TPFKwotowe::ValueNotEqualMessage() {
    // A custom message maker decides alone, even where the standard messages are switched off. A
    // null result means there is nothing to report.
    if (FRare && FRare->CustomValueNotEqualMessage) return FRare->CustomValueNotEqualMessage(this);
    if (!FValueNotEqualMessageEnabled || !FIsResultField) return nullptr;
    // With user rows the calculated and held amounts may agree, so this message carries no
    // difference.
    if (SumatorUserRows()) return new TErrValueNotEqual2(this, NumerPola());
    return new TErrValueNotEqual(NumerPola(), FErrorValueDiff);
}

void TPFKwotowe::DoCheckErrors() {
    using amount_boxes_cpp::MoneyText;
    TPoleFormularza::DoCheckErrors();
    // The limits are tested against the stored amount, before rounding. A limit of zero gets its
    // own wording: -5 in a non-negative box is reported as negative, not as less than 0.
    const Currency low = MinInclusive();
    const Currency high = MaxInclusive();
    if (FValue < low) {
        TUserMsg msg; // made only for a finding: the check pass runs for every box
        msg.Def = low.Raw != 0 ? QStringLiteral("Kwota nie może być mniejsza niż ") + MoneyText(low) + u'.'
                               : QStringLiteral("Kwota nie może być ujemna.");
        AddErr(errMid, msg);
    }
    if (FValue > high) {
        TUserMsg msg;
        msg.Def = high.Raw != 0 ? QStringLiteral("Kwota nie może być większa od ") + MoneyText(high) + u'.'
                                : QStringLiteral("Kwota nie może być dodatnia.");
        AddErr(errMid, msg);
    }
}

void TPFKwotowe::ClearValue() {
    TPoleFormularza::ClearValue();
    FValue = Currency();
}

bool TPFKwotowe::GetNull() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    // Looks at the stored amount, not the rounded one. With rows present, FValue is the total the
    // sum last wrote back.
    return !FStates.Contains(s_Enabled) || FValue.Raw == 0;
}

void TPFKwotowe::SetNull(bool v) {
    // Only true has an effect; false does not bring an amount back.
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    const bool changed = FValue.Raw != 0;
    // Written straight to the field, past SetValue, so neither the store rule nor the change
    // handler runs here; BeforeWrite is still told whether anything changed.
    if (changed) FValue = Currency();
    BeforeWrite(changed, 0);
}

void TPFKwotowe::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    const bool enabled = FStates.Contains(s_Enabled);
    const bool empty = FStates.Contains(s_IsEmpty) && !FSumatorHasRows;
    // With rows no amount is written: LoadValue ignores it when there is a sum text and leaves the
    // total to the rows.
    if (!FSumatorHasRows) {
        const QString value = (!enabled || empty) ? QString() : amount_boxes_cpp::MoneyText(FValue);
        XmlSetAttr(pNode, "value", value);
    }
    // An amount refused keeps its text: it is all the box holds.
    const bool refused = FAddErrorBadFormat || FAddErrorOutOfRange;
    // The typed text is withheld for a disabled box and for an emptied one, unless the text was
    // refused: then the box is empty precisely because of it, and dropping it would lose the
    // entry.
    if (!enabled || (empty && !ImputValueEmpty() && !refused))
        pNode.append_attribute("IT") = "";
    else if (!ImputValueEmpty())
        XmlSetAttr(pNode, "IT", GetImputValue());
}

void TPFKwotowe::LoadValue(const TNodeXmlAttrs& pAttrs) {
    if (TNodeXmlAttrs::Text(pAttrs.Sumator).isEmpty()) {
        const QString value = TNodeXmlAttrs::Text(pAttrs.Value);
        if (value.isEmpty()) {
            SetEmpty(true);
        } else if (auto amount = amount_boxes_cpp::ReadStoredAmount(value)) {
            SetValue(*amount);
        } else {
            // A damaged amount leaves the box empty and marked; the rest of the document still loads.
            SetEmpty(true);
            FAddErrorBadFormat = true;
        }
    }
    // Comes after the amount, because emptying or storing can clear the input text.
    if (pAttrs.IT) SetImputValue(QString::fromUtf8(pAttrs.IT));
    TPoleFormularza::LoadValue(pAttrs);
}

bool TPFKwotowe::SetLoadedValue() {
    // The flags and the text are copied before the base call, which may use them up.
    const bool hadValue = FLoadedVarAssigned;
    const bool hadImput = FLoadedImputAssigned;
    const QString imput = hadImput ? Rare().LoadedImputValue : QString();
    TPoleFormularza::SetLoadedValue();
    if (hadValue) {
        const TRareAmount& loaded = RareAmount();
        // Loaded rows go back through the sum, which works out and writes the total itself.
        // Without them any present rows are cleared first, or the box would go on reading their
        // total.
        if (!loaded.LoadedSumatorValue.isEmpty()) {
            Sumator()->SetValue(loaded.LoadedSumatorValue);
        } else {
            if (TSumator* sum = ExistingSumator()) sum->ClearItems();
            // Equal amounts are not enough to skip the write: an emptied box and a loaded 0 both
            // read as zero.
            if (loaded.LoadedValue != GetValue() || LoadedValueEmptied()) SetValue(loaded.LoadedValue);
        }
    }
    // Last, since putting the rows back clears the input text.
    if (hadImput) AssignImputValue(imput);
    return true;
}

QVariant TPFKwotowe::GetAsVariant() {
    // No value for a disabled or empty box, so callers can tell it from a real 0.
    if (!GetEnabled() || GetEmpty()) return {};
    return QVariant::fromValue(GetValue());
}

std::optional<Currency> TPFKwotowe::VariantToCurrency(const QVariant& pValue) {
    // Money is taken as it is; plain numbers below count as whole złoty, so an integer 5 becomes
    // 50000 ten-thousandths.
    if (pValue.metaType() == QMetaType::fromType<Currency>()) return pValue.value<Currency>();
    switch (pValue.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::UChar:
        return amount_boxes_cpp::ZlotyToMoney(static_cast<long double>(pValue.toLongLong()));
    case QMetaType::Bool:
        return Currency::FromInt(pValue.toBool() ? 1 : 0);
    case QMetaType::QString: {
        const QString text = pValue.toString();
        Currency c;
        // The calculation format goes first, so text that both formats can read gets that meaning
        // whatever the user's locale.
        if (TryStrToCurr(text, c, CalcFormatSettings()) || TryStrToCurr(text, c, LocaleFormatSettings()))
            return c;
        return std::nullopt;
    }
    default: {
        bool ok = false;
        // Takes in double and whatever else Qt can convert to it; types it cannot convert give no
        // amount.
        const double d = pValue.toDouble(&ok);
        if (!ok) return std::nullopt;
        return amount_boxes_cpp::ZlotyToMoney(d);
    }
    }
}

void TPFKwotowe::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    const std::optional<Currency> amount = VariantToCurrency(Value);
    if (!amount) {
        SetValue(Currency());
        // Marked after SetValue, which clears marks while storing.
        FAddErrorBadFormat = true;
        return;
    }
    SetValue(*amount);
}

// Rounds by way of text, so the total follows the box's output format as a formula's result does:
// 10.256 becomes 10.26 with "0.00" and 10 with "0". The second format is tried only if the first
// result cannot be read back; failing both, the total stays unrounded.
Currency TPFKwotowe::RoundSumatorTotal(Currency pTotal) {
    for (const TFormatSettings* fs : {&CalcFormatSettings(), &LocaleFormatSettings()}) {
        QString text = CurrToStrF(pTotal, ffGeneral, 4, *fs), result;
        FormatFormulaValue(text, OutputFormat(), RoundType(), result, *fs, Digit());
        Currency c;
        if (TryStrToCurr(result, c, *fs)) return c;
    }
    return pTotal;
}

// ---------------------------------------------------------------- non-negative kinds

void TKwota2Nieujemna::SetValue(Currency v) {
    // A rule's -50 becomes 0, while a typed -50 stays for the check pass to report. A total
    // written by the box's own sum is let through even when negative.
    if (InCalculation() && v.Raw < 0 && !SumatorInUpdate()) v = Currency();
    StoreValue(v);
}

void TKwota1Nieujemna::SetValue(Currency v) {
    // Here a negative total from the sum is clamped as well when it is written during a
    // calculation.
    if (InCalculation() && v.Raw < 0) v = Currency();
    StoreValue(v);
}

void TKwotaCNieujemna::SetValue(Currency v) {
    if (InCalculation() && v.Raw < 0) v = Currency();
    StoreValue(v);
}
