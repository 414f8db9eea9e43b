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

const QDate& DayZero() {
    static const QDate zero(1899, 12, 30);
    return zero;
}

// What the three number kinds share; each keeps its value in a type of its own, 0 standing for none.

// The value as read: brought up to date first (not while loading), 0 while the box is disabled.
template <class TValue> TValue EnabledValue(TPoleFormularza* pBox, const TValue& pValue) {
    if (!pBox->GlobalSettings()->LoadingData()) pBox->BeforeRead();
    return pBox->GetStates().Contains(s_Enabled) ? pValue : 0;
}
// Null while disabled or at 0, read the same way.
template <class TValue> bool NullAtZero(TPoleFormularza* pBox, const TValue& pValue) {
    if (!pBox->GlobalSettings()->LoadingData()) pBox->BeforeRead();
    return !pBox->GetStates().Contains(s_Enabled) || pValue == 0;
}
// Sets the value to 0 as a write of the box (whose provenance the box has marked).
template <class TValue> void WriteZero(TPoleFormularza* pBox, TValue& pValue) {
    const bool changed = pValue != 0;
    pValue = 0;
    pBox->BeforeWrite(changed, 0);
}

// Writes the value attribute: empty for a disabled or empty box.
template <class TValue> void SaveNumber(TPoleFormularza* pBox, pugi::xml_node& pNode, const TValue& pValue) {
    const TFormulDataStates states = pBox->GetStates();
    const bool blank = !states.Contains(s_Enabled) || states.Contains(s_IsEmpty);
    if constexpr (std::is_integral_v<TValue>)
        pNode.append_attribute("value") = blank ? "" : QByteArray::number(pValue).constData();
    else
        pNode.append_attribute("value") =
            (blank ? QString() : FloatToStr(pValue, CalcFormatSettings())).toUtf8().constData();
}

// The saved value of a box's element: none (an empty text), read by pRead, or not readable.
enum class TSavedValue { None, Read, Bad };
template <class TRead> TSavedValue ReadSavedValue(const pugi::xml_node& pNode, TRead&& pRead) {
    const QString value = XmlAttr(pNode, "value");
    if (value.isEmpty()) return TSavedValue::None;
    return pRead(value) ? TSavedValue::Read : TSavedValue::Bad;
}

} // namespace number_boxes_cpp

// ================================================================ TPFDouble

TPFDouble::TPFDouble(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {}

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

bool TPFDouble::CompareValue(long double Value2, long double Value1) {
    const long double eps = std::max(std::min(std::fabs(Value2), std::fabs(Value1)) * 1e-19L, 1e-19L);
    return std::fabs(Value2 - Value1) <= eps;
}

long double TPFDouble::GetValue() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    if (!FStates.Contains(s_Enabled)) return 0;
    if (FGetValueRoundEnabled && Digit() > 1e-9) return RoundToDigitExt(RoundType(), Digit(), FValue);
    return FValue;
}

void TPFDouble::SetValue(long double v) {
    FAddErrorBadFormat = false;
    const bool oldOutOfRange = FAddErrorOutOfRange;
    FAddErrorOutOfRange = false;
    if (!InCheckPass() && (oldOutOfRange || !CompareValue(v, FValue))) SetToCheckErrors(true);
    const bool calc = InCalculation();
    if (calc && !CompareValue(v, FValue) && Digit() > 1e-9) v = RoundToDigitExt(RoundType(), Digit(), v);
    ApplyStoreRule(
        !CompareValue(v, FValue), [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

QString TPFDouble::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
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
    if (badFormat || outOfRange)
        SetValue(0);
    else
        SetValue(Digit() > 1e-9 ? RoundToDigitExt(RoundType(), Digit(), number) : number);
    FAddErrorBadFormat = badFormat;
    FAddErrorOutOfRange = outOfRange;
}

void TPFDouble::DoCheckErrors() {
    using number_boxes_cpp::BoundText;
    TPoleFormularza::DoCheckErrors();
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

void TPFDouble::ClearValue() {
    FValue = 0;
}

bool TPFDouble::GetNull() {
    return number_boxes_cpp::NullAtZero(this, FValue);
}

void TPFDouble::SetNull(bool v) {
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    number_boxes_cpp::WriteZero(this, FValue);
}

void TPFDouble::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    number_boxes_cpp::SaveNumber(this, pNode, FValue);
    if (!ImputValueEmpty()) pNode.append_attribute("IT") = GetImputValue().toUtf8().constData();
}

void TPFDouble::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    long double number = 0;
    const number_boxes_cpp::TSavedValue saved = number_boxes_cpp::ReadSavedValue(
        pNode, [&number](const QString& v) { return TryStrToFloat(v, number, CalcFormatSettings()); });
    if (saved == number_boxes_cpp::TSavedValue::Read)
        SetValue(number);
    else
        SetEmpty(true);
    if (saved == number_boxes_cpp::TSavedValue::Bad) FAddErrorBadFormat = true;
    if (const std::optional<QString> it = XmlAttrIf(pNode, "IT")) SetImputValue(*it);
    TPoleFormularza::LoadFromNode(pNode, pOfset);
}

bool TPFDouble::SetLoadedValue() {
    return ReplayLoadedValue([this] {
        if (!CompareValue(FLoadedValue, GetValue())) SetValue(FLoadedValue);
    });
}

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
    SetValue(ok ? d : 0);
    if (!ok) FAddErrorBadFormat = true;
}

void TPFProcent::DoCheckErrors() {
    TPFDouble::DoCheckErrors();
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
    TPFProcent::SetValue(std::trunc(v));
}

// ================================================================ TPFNumeryczne

TPFNumeryczne::TPFNumeryczne(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {}

int32_t TPFNumeryczne::GetValue() {
    return number_boxes_cpp::EnabledValue(this, FValue);
}

void TPFNumeryczne::SetValue(int32_t v) {
    FAddErrorBadFormat = FAddErrorOutOfRange = false;
    ApplyStoreRule(
        v != FValue, [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

void TPFNumeryczne::SetCalcValue(int32_t v) {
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
        qsizetype cut = pValue.indexOf(u',');
        if (cut < 0) cut = pValue.indexOf(u'.');
        const QString whole = cut < 0 ? pValue : pValue.left(cut);
        int32_t part = 0;
        const int64_t rounded = RoundToWhole(rtNearest, static_cast<double>(number));
        // A value that rounds past the 32-bit range is out of range too, not wrapped.
        if (number_boxes_cpp::ParseInt32(whole.trimmed(), part) && rounded >= INT32_MIN &&
            rounded <= INT32_MAX)
            value = static_cast<int32_t>(rounded);
        else
            outOfRange = true;
    } else if (!number_boxes_cpp::ParseInt32(pValue, value)) {
        value = 0;
        if (IsIntegerText(pValue))
            outOfRange = true;
        else
            badFormat = true;
    }
    if (badFormat || outOfRange) {
        SetValue(0);
        FAddErrorBadFormat = badFormat;
        FAddErrorOutOfRange = outOfRange;
    } else {
        SetValue(value);
    }
}

void TPFNumeryczne::DoCheckErrors() {
    TPoleFormularza::DoCheckErrors();
    if (FAddErrorOutOfRange) return;
    if (FValue < Min())
        AddErr(errHigh, number_boxes_cpp::Msg(QStringLiteral("Wartość nie może być mniejsza od: %s")),
               {QString::number(Min())});
    else if (FValue > Max())
        AddErr(errHigh, number_boxes_cpp::Msg(QStringLiteral("Wartość przekracza: %s")),
               {QString::number(Max())});
}

void TPFNumeryczne::ClearValue() {
    FValue = 0;
}

bool TPFNumeryczne::GetNull() {
    return number_boxes_cpp::NullAtZero(this, FValue);
}

void TPFNumeryczne::SetNull(bool v) {
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    number_boxes_cpp::WriteZero(this, FValue);
}

void TPFNumeryczne::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    number_boxes_cpp::SaveNumber(this, pNode, FValue);
    if (!ImputValueEmpty()) pNode.append_attribute("IT") = GetImputValue().toUtf8().constData();
}

void TPFNumeryczne::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    int32_t number = 0;
    const number_boxes_cpp::TSavedValue saved = number_boxes_cpp::ReadSavedValue(
        pNode, [&number](const QString& v) { return number_boxes_cpp::ParseInt32(v, number); });
    if (saved == number_boxes_cpp::TSavedValue::Read)
        SetValue(number);
    else
        SetEmpty(true);
    if (saved == number_boxes_cpp::TSavedValue::Bad) FAddErrorBadFormat = true;
    if (const std::optional<QString> it = XmlAttrIf(pNode, "IT")) SetImputValue(*it);
    TPoleFormularza::LoadFromNode(pNode, pOfset);
}

bool TPFNumeryczne::SetLoadedValue() {
    return ReplayLoadedValue([this] {
        if (FLoadedValue != GetValue()) SetValue(FLoadedValue);
    });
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
    if (GetIsCheckAllErrors() && GetValue() < 0)
        AddErr(errMid, number_boxes_cpp::Msg(QStringLiteral("Wpisano ujemną ilość.")));
}

// ================================================================ TPFData

TPFData::TPFData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {}

double TPFData::Max() {
    return DBL_MAX;
}
double TPFData::Min() {
    return 4.9e-324;
}

double TPFData::DateToDays(const QDate& v) {
    return v.isValid() ? static_cast<double>(number_boxes_cpp::DayZero().daysTo(v)) : 0;
}

QDate TPFData::DaysToDate(double v) {
    if (v == 0 || !std::isfinite(v) || std::fabs(v) > 3.0e6) return {};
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
    if (!FLockClearImputValue) {
        const bool calc = InCalculation();
        if (!calc || (FGlobalSettings->Calculation() && !FShortLock && !GetCalcLock()))
            FAddErrorBadFormat = false;
    }
    ApplyStoreRule(
        v != FValue, [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

QString TPFData::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    const QDate date = number_boxes_cpp::DayZero().addDays(static_cast<qint64>(std::floor(FValue)));
    QString text = QString::number(FID) + u'=' + DateToStr(date, CalcFormatSettings());
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFData::SetAsText(const QString& pValue) {
    FAddErrorBadFormat = false;
    TFormNode::SetAsText(pValue);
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
    if (TryStrToDate(pValue, date, CalcFormatSettings()) ||
        TryStrToDate(pValue, date, LocaleFormatSettings())) {
        SetValue(DateToDays(date));
    } else {
        // A date that cannot be read holds no date: nothing is derived from it (the day number 0 would be
        // read as 30-12-1899); the typed text stays as the input value with its finding.
        SetEmpty(true);
        SetImputValue(pValue);
        FAddErrorBadFormat = true;
    }
}

void TPFData::ClearValue() {
    FValue = 0;
}

bool TPFData::GetNull() {
    return number_boxes_cpp::NullAtZero(this, FValue);
}

void TPFData::SetNull(bool v) {
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    number_boxes_cpp::WriteZero(this, FValue);
}

void TPFData::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    number_boxes_cpp::SaveNumber(this, pNode, FValue);
}

void TPFData::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    double days = 0;
    const number_boxes_cpp::TSavedValue saved = number_boxes_cpp::ReadSavedValue(
        pNode, [&days](const QString& v) { return TryStrToFloat(v, days, CalcFormatSettings()); });
    if (saved == number_boxes_cpp::TSavedValue::Read)
        SetValue(days);
    else
        SetEmpty(true);
    if (saved == number_boxes_cpp::TSavedValue::Bad) FAddErrorBadFormat = true;
    TPoleFormularza::LoadFromNode(pNode, pOfset);
}

bool TPFData::SetLoadedValue() {
    return ReplayLoadedValue([this] {
        if (FLoadedValue != GetValue()) SetValue(FLoadedValue);
    });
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
    case QMetaType::QString: {
        QDate date;
        if (TryStrToDate(Value.toString(), date, CalcFormatSettings()) ||
            TryStrToDate(Value.toString(), date, LocaleFormatSettings())) {
            SetDate(date);
        } else {
            SetValue(0);
            FAddErrorBadFormat = true;
        }
        return;
    }
    default: {
        bool ok = false;
        const double d = Value.toDouble(&ok);
        SetValue(ok ? d : 0);
        if (!ok) FAddErrorBadFormat = true;
    }
    }
}
