/*
 * Reads fields of parsed JSON objects with type checks, turns values into text, and loads and
 * saves whole JSON files. IntegerOf decides what counts as an integer for the validators,
 * JSONGetInt and the text of numbers alike, so a change there reaches them all. Validation runs
 * from a field list down to single fields, while the getters look up their own field and need no
 * validation first.
 */
#include "app/utils/json_helpers.h"

#include "base/exception.h"
#include "base/safe_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <limits>

namespace json_helpers {

// The number as an exact integer when it is one and fits the range.
bool IntegerOf(const QJsonValue& v, qint64 lo, qint64 hi, qint64& out) {
    if (!v.isDouble()) return false;
    // The variant holds LongLong for a number stored as an integer, which keeps all 64 bits; going
    // through a double would turn 9007199254740993 into 9007199254740992.
    const QVariant var = v.toVariant();
    if (var.typeId() == QMetaType::LongLong) {
        out = var.toLongLong();
    } else {
        const double d = v.toDouble();
        // The upper bound is exclusive because 2^63 doesn't fit qint64 while -2^63 does; outside
        // these limits the cast below would be undefined. 3.0 passes, 3.5 fails.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2233720368547758e18 ||
            d >= 9.2233720368547758e18)
            return false;
        out = qint64(d);
    }
    return out >= lo && out <= hi;
}

} // namespace json_helpers

QString JSONValueText(const QJsonValue& Value) {
    switch (Value.type()) {
    case QJsonValue::String:
        return Value.toString();
    case QJsonValue::Bool:
        return Value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Double: {
        qint64 i;
        if (json_helpers::IntegerOf(Value, std::numeric_limits<qint64>::min(),
                                    std::numeric_limits<qint64>::max(), i))
            return QString::number(i);
        // The shortest digits that read back as the same double, so 0.1 gives "0.1".
        return QString::number(Value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(Value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(Value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

// A missing field fails for every type. TString asks only for a non-empty text, so the number 5
// passes and "" fails.
bool JSONValidateField(const QJsonObject& Obj, const QString& FieldName, TJSONType FieldType) {
    if (!Obj.contains(FieldName)) return false;
    const QJsonValue v = Obj.value(FieldName);
    qint64 i;
    switch (FieldType) {
    case TJSONType::TJObject:
        return v.isObject();
    case TJSONType::TArray:
        return v.isArray();
    case TJSONType::TString:
        return !JSONValueText(v).isEmpty();
    case TJSONType::TInteger:
        // 2147483648 fails here but passes as TInt64.
        return json_helpers::IntegerOf(v, INT32_MIN, INT32_MAX, i);
    case TJSONType::TInt64:
        return json_helpers::IntegerOf(v, std::numeric_limits<qint64>::min(),
                                       std::numeric_limits<qint64>::max(), i);
    case TJSONType::TDouble:
        return v.isDouble() && std::isfinite(v.toDouble());
    }
    return false;
}

bool JSONValidateRecordItem(const QJsonObject& Obj, const TJSONValidateRecord& Record) {
    return JSONValidateField(Obj, Record.FieldName, Record.FieldType);
}

bool JSONValidateWithCallback(const QJsonObject& Obj, const TJSONValidateArray& Fields,
                              const TNotValidProc& Proc) {
    // No early exit: Proc hears of each failing field, in list order.
    bool all = true;
    for (const auto& f : Fields) {
        if (!JSONValidateRecordItem(Obj, f)) {
            all = false;
            if (Proc) Proc(f.FieldName);
        }
    }
    return all;
}

bool JSONValidate(const QJsonObject& Obj, const TJSONValidateArray& Fields) {
    // nullptr becomes an empty std::function, which the callee tests before calling.
    return JSONValidateWithCallback(Obj, Fields, nullptr);
}

// Default stands in for a missing key only; a present value that isn't a boolean, such as 1, gives
// false.
bool JSONGetBool(const QJsonObject& Obj, const QString& Name, bool Default) {
    if (!Obj.contains(Name)) return Default;
    const QJsonValue v = Obj.value(Name);
    return v.isBool() && v.toBool();
}

// Here a wrong type or a number outside 32 bits also gives Default, as 3000000000 does.
int JSONGetInt(const QJsonObject& Obj, const QString& Name, int Default) {
    qint64 i;
    if (Obj.contains(Name) && json_helpers::IntegerOf(Obj.value(Name), INT32_MIN, INT32_MAX, i))
        return int(i);
    return Default;
}

QString JSONGetString(const QJsonObject& Obj, const QString& Name) {
    if (!Obj.contains(Name)) return {};
    return JSONValueText(Obj.value(Name));
}

std::optional<QJsonValue> JSONLoadFromFile(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    // JSONSaveToFile puts this mark in front of the text.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError) return std::nullopt;
    if (doc.isObject()) return QJsonValue(doc.object());
    if (doc.isArray()) return QJsonValue(doc.array());
    return std::nullopt;
}

void JSONSaveToFile(const QJsonObject& Obj, const QString& FileName) {
    TSafeFileWriter f(FileName);
    if (!f.Open())
        throw ERycoError(QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(FileName) + f.ReasonText());
    // Commit runs only after a successful Write; failure of either raises the error.
    if (!f.Write("\xEF\xBB\xBF" + QJsonDocument(Obj).toJson(QJsonDocument::Compact) + "\r\n") || !f.Commit())
        throw ERycoError(f.ErrorText());
}
