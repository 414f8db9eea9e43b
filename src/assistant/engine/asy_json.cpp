/*
 * Builds and prints the assistant's JSON values and converts to and from Qt's JSON types. FromQt
 * copies a Qt value recursively into the ordered tree, and ToText prints that tree through the
 * recursive Write. The TJSONWrapper functions work on Qt values directly; both parsing and
 * printing go through a one-element array, so that bare numbers, strings and literals are handled
 * as well.
 */
#include "assistant/engine/asy_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace asy_json_cpp {
// Escapes only what JSON demands: the quote, the backslash and control characters below 0x20.
// Polish letters and other characters go out as they are.
void WriteString(QString& pOut, const QString& s) {
    pOut += u'"';
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"':
            pOut += QStringLiteral("\\\"");
            break;
        case u'\\':
            pOut += QStringLiteral("\\\\");
            break;
        case u'\b':
            pOut += QStringLiteral("\\b");
            break;
        case u'\f':
            pOut += QStringLiteral("\\f");
            break;
        case u'\n':
            pOut += QStringLiteral("\\n");
            break;
        case u'\r':
            pOut += QStringLiteral("\\r");
            break;
        case u'\t':
            pOut += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                pOut += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                pOut += c;
        }
    }
    pOut += u'"';
}
} // namespace asy_json_cpp

TAsyJSONValue TAsyJSONValue::Number(double d) {
    // The shortest text that reads back as the same double is used, so 0.1 prints as 0.1 and not
    // with a tail of digits.
    return Number(QString::number(d, 'g', QLocale::FloatingPointShortest));
}

TAsyJSONValue TAsyJSONValue::FromQt(const QJsonValue& pValue) {
    switch (pValue.type()) {
    case QJsonValue::Bool:
        return Bool(pValue.toBool());
    case QJsonValue::Double:
        return Number(pValue.toDouble());
    case QJsonValue::String:
        return String(pValue.toString());
    case QJsonValue::Array: {
        TAsyJSONValue v = Array();
        for (const QJsonValue& e : pValue.toArray())
            v.Append(FromQt(e));
        return v;
    }
    case QJsonValue::Object: {
        // The members arrive in the key order of QJsonObject, so a converted object is sorted by
        // key; only members added later follow insertion order.
        TAsyJSONValue v = Object();
        const QJsonObject o = pValue.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            v.Add(it.key(), FromQt(it.value()));
        return v;
    }
    // Null and undefined both become a jNull value.
    default:
        return {};
    }
}

// Add does not look for an existing key, so a caller who must avoid a duplicate has to ask here
// first or use AddIfMissing.
bool TAsyJSONValue::Contains(const QString& pKey) const {
    for (const auto& m : Members)
        if (m.first == pKey) return true;
    return false;
}

void TAsyJSONValue::AddIfMissing(const QString& pKey, const TAsyJSONValue& pValue) {
    if (!Contains(pKey)) Add(pKey, pValue);
}

QString TAsyJSONValue::ToText() const {
    QString out;
    Write(out);
    return out;
}

void TAsyJSONValue::Write(QString& pOut) const {
    using namespace asy_json_cpp;
    switch (Kind) {
    case jNull:
        pOut += QStringLiteral("null");
        break;
    case jBool:
        pOut += BoolValue ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case jNumber:
        // The text is written unchecked and unquoted, so whoever builds a number from a string
        // must pass valid JSON number text.
        pOut += Text;
        break;
    case jString:
        WriteString(pOut, Text);
        break;
    case jObject: {
        pOut += u'{';
        bool first = true;
        for (const auto& m : Members) {
            if (!first) pOut += u',';
            first = false;
            WriteString(pOut, m.first);
            pOut += u':';
            m.second.Write(pOut);
        }
        pOut += u'}';
        break;
    }
    case jArray: {
        pOut += u'[';
        bool first = true;
        for (const auto& e : Elements) {
            if (!first) pOut += u',';
            first = false;
            e.Write(pOut);
        }
        pOut += u']';
        break;
    }
    }
}

std::optional<QJsonValue> TJSONWrapper::ParseValue(const QString& pText) {
    if (pText.trimmed().isEmpty()) return std::nullopt;
    QJsonParseError err;
    // The brackets let a bare value through the document parser: 12 is parsed as [12] and comes
    // back as 12. The size test rejects a list such as 1,2, which would parse as two elements.
    const QJsonDocument doc =
        QJsonDocument::fromJson((QStringLiteral("[") + pText + QStringLiteral("]")).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

QString TJSONWrapper::QtValueText(const QJsonValue& pValue) {
    QJsonArray a;
    a.append(pValue);
    QString t = QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
    // Removes the brackets of the helper array. Quotes around a string stay, since they belong to
    // the value's JSON text.
    return t.mid(1, t.size() - 2);
}

// A null member and an empty string give the same empty text, so a reader of the result cannot
// tell them apart.
QString TJSONWrapper::MemberText(const QJsonValue& pValue) {
    if (pValue.isString()) return pValue.toString();
    if (pValue.isNull() || pValue.isUndefined()) return QString();
    return QtValueText(pValue);
}
