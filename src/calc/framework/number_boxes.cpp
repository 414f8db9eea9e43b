/*
 * Implements form boxes that hold a double, a 32-bit whole number or a date, the date kept as a
 * count of days. Text, variants and saved attributes are converted to the kind's own type and then
 * go through its SetValue, which hands ApplyStoreRule a changed flag and two ways to store: into
 * FValue, or into FLoadedValue for a later replay. Reads first call BeforeRead unless data is
 * loading, and GetValue gives 0 for a disabled box. Input that cannot be accepted leaves 0 or an
 * empty box plus a mark, and the marks must be set after SetValue because SetValue begins by
 * clearing them. The shared template at the end does the saving, loading and replaying.
 */
#include "calc/framework/number_boxes.h"

#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"

#include <cfloat>
#include <cmath>
#include <pugixml.hpp>
#include <type_traits>

namespace number_boxes_cpp {

TUserMsg Msg(const QString& pDef) {
    TUserMsg m;
    m.Def = pDef;
    return m;
}

// A bound as money text; bounds beyond the money range are written as numbers.
QString BoundText(long double pBound) {
    // The range test is done on the scaled long double, before the cast, because casting a value
    // outside int64_t is undefined. A bound such as DBL_MAX therefore takes the FloatToStr path.
    const long double raw = std::nearbyint(pBound * Currency::Scale);
    if (raw <= 9223372036854775807.0L && raw >= -9223372036854775807.0L)
        return CurrencyToGeneralText(Currency::FromRaw(static_cast<int64_t>(raw)));
    return FloatToStr(pBound, CalcFormatSettings());
}

bool ParseInt32(const QString& pText, int32_t& pValue) {
    bool ok = false;
    const int v = pText.toInt(&ok);
    if (ok) pValue = v;
    return ok;
}

// Day number 0 of the date boxes: 31-12-1899 is 1 and 01-01-1900 is 2.
const QDate& DayZero() {
    static const QDate zero(1899, 12, 30);
    return zero;
}

// The value as the whole-number and date kinds read it: brought up to date first (not while loading), 0 while
// the box is disabled.
template <class TValue> TValue EnabledValue(TPoleFormularza* pBox, const TValue& pValue) {
    if (!pBox->GlobalSettings()->LoadingData()) pBox->BeforeRead();
    return pBox->GetStates().Contains(s_Enabled) ? pValue : 0;
}

// For int32_t this overload is preferred to the template below, so a saved "12.5" is refused for a
// whole-number box instead of being read as a float and rounded.
bool ParseSaved(const QString& pText, int32_t& pValue) {
    return ParseInt32(pText, pValue);
}
// A saved value in the kind's own type.
template <class TValue> bool ParseSaved(const QString& pText, TValue& pValue) {
    return TryStrToFloat(pText, pValue, CalcFormatSettings());
}

} // namespace number_boxes_cpp

// ================================================================ TPFDouble

TPFDouble::TPFDouble(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPFLiczbaBaza(AParent, ACaption, AEnabled) {}

long double TPFDouble::MaxInclusive() {
    return DBL_MAX;
}
long double TPFDouble::MinInclusive() {
    return -DBL_MAX;
}
uint8_t TPFDouble::RoundType() {
    return rtNearest;
}

QString TPFDouble::OutputFormat() {
    return DecimalPlaces(FValue) > 2 ? QStringLiteral("0.##############")
                                     : QStringLiteral("0.00#############");
}

// The tolerance follows the smaller magnitude but never drops below 1e-19. For two values near
// 1000 it is about 1e-16; when one of them is 0 it is 1e-19, so 0 and 1e-18 count as different.
bool TPFDouble::CompareValue(long double Value2, long double Value1) {
    const long double eps = std::max(std::min(std::fabs(Value2), std::fabs(Value1)) * 1e-19L, 1e-19L);
    return std::fabs(Value2 - Value1) <= eps;
}

long double TPFDouble::GetValue() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    if (!FStates.Contains(s_Enabled)) return 0;
    // Rounds only the returned copy; FValue keeps its full precision. A Digit() of 0 means no
    // rounding, and the 1e-9 threshold keeps such a step out of the rounding call.
    if (FGetValueRoundEnabled && Digit() > 1e-9) return RoundToDigitExt(RoundType(), Digit(), FValue);
    return FValue;
}

void TPFDouble::SetValue(long double v) {
    ClearUnreadMarks();
    // Compared before any rounding, so a calculated 10.004 over a stored 10 asks for an error
    // check even if the rounding below brings it back to 10.
    if (!InCheckPass() && !CompareValue(v, FValue)) SetToCheckErrors(true);
    const bool calc = InCalculation();
    if (calc && !CompareValue(v, FValue) && Digit() > 1e-9) v = RoundToDigitExt(RoundType(), Digit(), v);
    // The changed flag is worked out from the rounded v: with a step of 0.01, a calculated 10.004
    // over a stored 10 is passed on as no change.
    ApplyStoreRule(
        !CompareValue(v, FValue), [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

QString TPFDouble::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    // Prints FValue itself, not GetValue(), so neither the read rounding nor the 0 of a disabled
    // box applies. Child nodes follow on their own lines.
    QString text =
        QString::number(FID) + u'=' + FormatFloat(QStringLiteral("0.####"), FValue, CalcFormatSettings());
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFDouble::SetAsText(const QString& pValue) {
    TFormNode::SetAsText(pValue);
    if (pValue.isEmpty()) {
        SetEmpty(true);
        return;
    }
    long double number = 0;
    bool badFormat = false, outOfRange = false;
    if (!TryStrToFloat(pValue, number, CalcFormatSettings()))
        badFormat = true;
    else if (number > MaxInclusive() || number < MinInclusive())
        outOfRange = true;
    // Rejected text still stores 0, so the previous number cannot stay behind and be used as if it
    // were the new entry.
    if (badFormat || outOfRange)
        SetValue(0);
    else
        SetValue(Digit() > 1e-9 ? RoundToDigitExt(RoundType(), Digit(), number) : number);
    // Assigned after SetValue, whose ClearUnreadMarks call would otherwise come after them. For
    // accepted text both become false.
    FAddErrorBadFormat = badFormat;
    FAddErrorOutOfRange = outOfRange;
}

void TPFDouble::DoCheckErrors() {
    using number_boxes_cpp::BoundText;
    TPoleFormularza::DoCheckErrors();
    // An empty box has no number to judge, so a kind with a minimum above 0 does not report an
    // unfilled box as too small.
    if (FStates.Contains(s_IsEmpty)) return;
    const long double low = MinInclusive(), high = MaxInclusive();
    if (FValue < low) {
        TUserMsg msg; // made only for a finding: the check pass runs for every box
        msg.Def = low != 0 ? QStringLiteral("Wartość nie może być mniejsza niż ") + BoundText(low) + u'.'
                           : QStringLiteral("Wartość nie może być ujemna.");
        AddErr(errMid, msg);
    }
    if (FValue > high) {
        TUserMsg msg;
        msg.Def = high != 0 ? QStringLiteral("Wartość nie może być większa od ") + BoundText(high) + u'.'
                            : QStringLiteral("Wartość nie może być dodatnia.");
        AddErr(errMid, msg);
    }
}

// Disabled and empty both give an invalid variant, which SetAsVariant turns back into an empty
// box. The long double value is narrowed to double on the way.
QVariant TPFDouble::GetAsVariant() {
    if (!GetEnabled() || GetEmpty()) return {};
    return QVariant(static_cast<double>(GetValue()));
}

void TPFDouble::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    bool ok = false;
    const double d = Value.toDouble(&ok);
    // QVariant converts text with a decimal point whatever the calc settings are, so the string
    // "12,5" fails here, stores 0 and is marked. Limits are not tested at this point; a number
    // beyond them is reported by DoCheckErrors.
    SetValue(ok ? d : 0);
    if (!ok) FAddErrorBadFormat = true;
}

void TPFProcent::DoCheckErrors() {
    TPFDouble::DoCheckErrors();
    // Read through GetValue, so a disabled box is judged as 0 and passes. Both ends, 0 and 100,
    // are accepted.
    const long double v = GetValue();
    if (v < 0 || v > 100) {
        TUserMsg msg;
        msg.Def = QStringLiteral(
            "Wpisano nieprawidłowy udział w procentach - powinien być nie większy niż 100,00 i dodatni.");
        AddErr(errMid, msg);
    }
}

uint8_t TPFProcentCFlor::RoundType() {
    return rtDown;
}

void TPFProcentCFlor::SetValue(long double v) {
    // The fraction is cut before the base compares and stores: 33.9 arrives as 33, and over a
    // stored 33 that is no change.
    TPFProcent::SetValue(std::trunc(v));
}

// ================================================================ TPFNumeryczne

TPFNumeryczne::TPFNumeryczne(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPFLiczbaBaza(AParent, ACaption, AEnabled) {}

int32_t TPFNumeryczne::GetValue() {
    return number_boxes_cpp::EnabledValue(this, FValue);
}

void TPFNumeryczne::SetValue(int32_t v) {
    ClearUnreadMarks();
    ApplyStoreRule(
        v != FValue, [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

void TPFNumeryczne::SetCalcValue(int32_t v) {
    // A calculated value is dropped silently unless a calculation is running and neither lock is
    // set. An equal value does nothing at all, so it also leaves an existing bad-format mark in
    // place.
    if (v != FValue && InCalculation() && !FShortLock && !GetCalcLock()) {
        FAddErrorBadFormat = false;
        SetValue(v);
    }
}

QString TPFNumeryczne::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    QString text = QString::number(FID) + u'=' + QString::number(FValue);
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFNumeryczne::SetAsText(const QString& pValue) {
    FAddErrorBadFormat = FAddErrorOutOfRange = false;
    TFormNode::SetAsText(pValue);
    if (pValue.isEmpty()) {
        SetEmpty(true);
        return;
    }
    bool badFormat = false, outOfRange = false;
    int32_t value = 0;
    long double number = 0;
    if (TryStrToFloat(pValue, number, CalcFormatSettings())) {
        // The text before the first comma, or failing that the first point, must itself fit 32
        // bits. "12,7" has the whole part 12 and is stored as 13.
        qsizetype cut = pValue.indexOf(u',');
        if (cut < 0) cut = pValue.indexOf(u'.');
        const QString whole = cut < 0 ? pValue : pValue.left(cut);
        int32_t part = 0;
        // Held in 64 bits so that the limits can be tested before narrowing: "2147483647,6" has a
        // whole part that fits but rounds to 2147483648, and is marked out of range.
        const int64_t rounded = RoundToWhole(rtNearest, static_cast<double>(number));
        // A value that rounds past the 32-bit range is out of range too, not wrapped.
        if (number_boxes_cpp::ParseInt32(whole.trimmed(), part) && rounded >= INT32_MIN &&
            rounded <= INT32_MAX)
            value = static_cast<int32_t>(rounded);
        else
            outOfRange = true;
    } else if (!number_boxes_cpp::ParseInt32(pValue, value)) {
        value = 0;
        // An integer text that neither parser accepts is reported as out of range; other text,
        // such as "abc", as badly formatted.
        if (IsIntegerText(pValue))
            outOfRange = true;
        else
            badFormat = true;
    }
    if (badFormat || outOfRange) {
        // SetValue comes first because it clears the marks that the next two lines set.
        SetValue(0);
        FAddErrorBadFormat = badFormat;
        FAddErrorOutOfRange = outOfRange;
    } else {
        SetValue(value);
    }
}

void TPFNumeryczne::DoCheckErrors() {
    TPoleFormularza::DoCheckErrors();
    // The stored 0 only stands in for the rejected text. With a minimum of 1, comparing it would
    // report a value that is too small although the typed one may have been too large.
    if (FAddErrorOutOfRange) return;
    if (FValue < Min())
        AddErr(errHigh, number_boxes_cpp::Msg(QStringLiteral("Wartość nie może być mniejsza od: %s")),
               {QString::number(Min())});
    else if (FValue > Max())
        AddErr(errHigh, number_boxes_cpp::Msg(QStringLiteral("Wartość przekracza: %s")),
               {QString::number(Max())});
}

QVariant TPFNumeryczne::GetAsVariant() {
    if (!GetEnabled() || GetEmpty()) return {};
    return QVariant(GetValue());
}

void TPFNumeryczne::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    bool ok = false;
    const int v = Value.toInt(&ok);
    SetValue(ok ? v : 0);
    if (!ok) FAddErrorBadFormat = true;
}

void TABSLiczba::DoCheckErrors() {
    TPFNumeryczne::DoCheckErrors();
    // The negative quantity is reported only when all errors are being checked, unlike the range
    // findings of the base check.
    if (GetIsCheckAllErrors() && GetValue() < 0)
        AddErr(errMid, number_boxes_cpp::Msg(QStringLiteral("Wpisano ujemną ilość.")));
}

// ================================================================ TPFData

TPFData::TPFData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPFLiczbaBaza(AParent, ACaption, AEnabled) {}

double TPFData::Max() {
    return DBL_MAX;
}
// Just above zero, so day number 0, which stands for no date, lies outside the range.
double TPFData::Min() {
    return 4.9e-324;
}

// An invalid date becomes 0, the number DaysToDate turns back into an invalid date. The day
// 30-12-1899 also maps to 0 and so reads back as no date.
double TPFData::DateToDays(const QDate& v) {
    return v.isValid() ? static_cast<double>(number_boxes_cpp::DayZero().daysTo(v)) : 0;
}

QDate TPFData::DaysToDate(double v) {
    // The size limit also keeps the cast to qint64 defined, as does the test for infinity and NaN.
    if (v == 0 || !std::isfinite(v) || std::fabs(v) > 3.0e6) return {};
    // floor drops the time of day towards the earlier date on both sides of day zero: 2.75 gives
    // 01-01-1900, and -0.5 gives 29-12-1899.
    return number_boxes_cpp::DayZero().addDays(static_cast<qint64>(std::floor(v)));
}

double TPFData::GetValue() {
    return number_boxes_cpp::EnabledValue(this, FValue);
}

QDate TPFData::GetDate() {
    return DaysToDate(GetValue());
}

void TPFData::SetDate(const QDate& v) {
    SetValue(DateToDays(v));
}

void TPFData::SetValue(double v) {
    // SetDateText holds this flag while it stores, so the text it has just recorded is not cleared
    // by its own write. Within a calculation the marks are cleared only when no lock stops the
    // calculation; otherwise the user's entry keeps its finding.
    if (!FLockClearImputValue) {
        const bool calc = InCalculation();
        if (!calc || (FGlobalSettings->Calculation() && !FShortLock && !GetCalcLock()))
            ClearUnreadMarks(true, false);
    }
    ApplyStoreRule(
        v != FValue, [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

QString TPFData::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    // There is no test for 0 as in DaysToDate, so a box at 0 prints 30-12-1899 as its date.
    const QDate date = number_boxes_cpp::DayZero().addDays(static_cast<qint64>(std::floor(FValue)));
    QString text = QString::number(FID) + u'=' + DateToStr(date, CalcFormatSettings());
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFData::SetAsText(const QString& pValue) {
    FAddErrorBadFormat = false;
    TFormNode::SetAsText(pValue);
    SetDateText(pValue);
}

void TPFData::SetDateText(const QString& pValue) {
    // The earlier state is put back instead of false, so a nested call does not end an outer hold.
    // The destructor does this on the early return and on an exception too.
    const bool previous = FLockClearImputValue;
    FLockClearImputValue = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FLockClearImputValue, previous};
    SetImputValue(pValue);
    if (pValue.isEmpty()) {
        SetEmpty(true);
        return;
    }
    QDate date;
    // The calc settings are tried first, so a text both formats accept is read their way, and the
    // locale's format is only a fallback.
    if (TryStrToDate(pValue, date, CalcFormatSettings()) ||
        TryStrToDate(pValue, date, LocaleFormatSettings())) {
        SetValue(DateToDays(date));
    } else {
        // A date that cannot be read holds no date: nothing is derived from it (the day number 0 would be
        // read as 30-12-1899); the typed text stays as the input value with its finding.
        SetEmpty(true);
        // Stored again after SetEmpty, so the typed text and its mark are what remains whatever
        // emptying did to them.
        SetImputValue(pValue);
        FAddErrorBadFormat = true;
    }
}

QVariant TPFData::GetAsVariant() {
    if (!GetEnabled() || GetEmpty()) return {};
    return QVariant(GetDate());
}

void TPFData::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    switch (Value.metaType().id()) {
    case QMetaType::QDate:
        SetDate(Value.toDate());
        return;
    case QMetaType::QDateTime:
        SetDate(Value.toDateTime().date());
        return;
    case QMetaType::QString:
        // SetDateText sets this mark but does not reset it for good text, so it is cleared here,
        // as SetAsText does.
        FAddErrorBadFormat = false;
        SetDateText(Value.toString());
        return;
    default: {
        bool ok = false;
        const double d = Value.toDouble(&ok);
        // Other types are taken as day numbers, so 2 means 01-01-1900. What does not convert is
        // stored as 0 and marked.
        SetValue(ok ? d : 0);
        if (!ok) FAddErrorBadFormat = true;
    }
    }
}

// ================================================================ TPFLiczbaBaza

template <class TBox, class TValue, bool KeepsInputText>
void TPFLiczbaBaza<TBox, TValue, KeepsInputText>::ClearValue() {
    // Writes the field directly, without the store rule, a change notice or any touch on the
    // marks.
    FValue = 0;
}

// Null while disabled or at 0, read as GetValue reads (brought up to date first, not while loading).
template <class TBox, class TValue, bool KeepsInputText>
bool TPFLiczbaBaza<TBox, TValue, KeepsInputText>::GetNull() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return !FStates.Contains(s_Enabled) || FValue == 0;
}

// Sets the value to 0 as a write of the box, its provenance marked first.
template <class TBox, class TValue, bool KeepsInputText>
void TPFLiczbaBaza<TBox, TValue, KeepsInputText>::SetNull(bool v) {
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    // Taken before the value is overwritten, since BeforeWrite needs to know whether there was
    // anything to change.
    const bool changed = FValue != 0;
    FValue = 0;
    BeforeWrite(changed, 0);
}

// The value attribute is empty for a disabled or empty box; a disabled one keeps no typed text either.
template <class TBox, class TValue, bool KeepsInputText>
void TPFLiczbaBaza<TBox, TValue, KeepsInputText>::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    const bool blank = !FStates.Contains(s_Enabled) || FStates.Contains(s_IsEmpty);
    // Each form must stay readable by its ParseSaved: plain digits for whole numbers, calc
    // settings for the others. The temporary byte arrays live until the end of the statement, by
    // which time pugixml has copied the text.
    if constexpr (std::is_integral_v<TValue>)
        pNode.append_attribute("value") = blank ? "" : QByteArray::number(FValue).constData();
    else
        pNode.append_attribute("value") =
            (blank ? QString() : FloatToStr(FValue, CalcFormatSettings())).toUtf8().constData();
    // Date boxes are instantiated without this attribute; SaveToNodeConvert carries their typed
    // text as "typed" instead.
    if constexpr (KeepsInputText)
        if (FStates.Contains(s_Enabled) && !ImputValueEmpty()) XmlSetAttr(pNode, "IT", GetImputValue());
}

// No saved value (an empty text) leaves the box empty; one that cannot be read also marks its format.
template <class TBox, class TValue, bool KeepsInputText>
void TPFLiczbaBaza<TBox, TValue, KeepsInputText>::LoadValue(const TNodeXmlAttrs& pAttrs) {
    const QString text = TNodeXmlAttrs::Text(pAttrs.Value);
    TValue number = 0;
    if (!text.isEmpty() && number_boxes_cpp::ParseSaved(text, number)) {
        // Goes to the concrete kind's SetValue, so its own rounding and store rule apply to loaded
        // numbers too.
        static_cast<TBox*>(this)->SetValue(number);
    } else {
        SetEmpty(true);
        if (!text.isEmpty()) FAddErrorBadFormat = true;
    }
    // Must follow the value: SetValue runs ClearUnreadMarks, which could otherwise affect the text
    // restored here.
    if constexpr (KeepsInputText)
        if (pAttrs.IT) SetImputValue(QString::fromUtf8(pAttrs.IT));
    TPoleFormularza::LoadValue(pAttrs);
}

template <class TBox, class TValue, bool KeepsInputText>
bool TPFLiczbaBaza<TBox, TValue, KeepsInputText>::SetLoadedValue() {
    return ReplayLoadedValue([this] {
        TBox* box = static_cast<TBox*>(this);
        // A value already in place is not written again, which spares a needless write.
        // LoadedValueEmptied() forces it all the same, because a loaded 0 and an emptied box at 0
        // compare as equal.
        if (!TBox::CompareValue(FLoadedValue, box->GetValue()) || LoadedValueEmptied())
            box->SetValue(FLoadedValue);
    });
}

// The template's members are defined only in this source file, so each box kind needs its
// instantiation here or its users fail to link. The last argument decides whether the typed text
// is saved and loaded as "IT".
template class TPFLiczbaBaza<TPFDouble, long double, true>;
template class TPFLiczbaBaza<TPFNumeryczne, int32_t, true>;
template class TPFLiczbaBaza<TPFData, double, false>;
