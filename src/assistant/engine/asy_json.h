#pragma once
// The assistant's JSON output: an insertion-ordered value (keys in node order, which Qt's objects would
// sort), written as compact text. Input is read with Qt JSON.

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

struct TAsyJSONValue {
    enum TKind : uint8_t { jNull, jBool, jNumber, jString, jObject, jArray };
    TKind Kind = jNull;
    bool BoolValue = false;
    QString Text; // the number's JSON text or the string
    QList<QPair<QString, TAsyJSONValue>> Members;
    QList<TAsyJSONValue> Elements;

    static TAsyJSONValue Object() { return Make(jObject); }
    static TAsyJSONValue Array() { return Make(jArray); }
    static TAsyJSONValue Bool(bool b) {
        TAsyJSONValue v = Make(jBool);
        v.BoolValue = b;
        return v;
    }
    static TAsyJSONValue Number(const QString& pText) {
        TAsyJSONValue v = Make(jNumber);
        v.Text = pText;
        return v;
    }
    static TAsyJSONValue Number(double d);
    static TAsyJSONValue String(const QString& s) {
        TAsyJSONValue v = Make(jString);
        v.Text = s;
        return v;
    }
    static TAsyJSONValue FromQt(const QJsonValue& pValue);

    bool Contains(const QString& pKey) const;
    // Adds the member unless the key is already there.
    void AddIfMissing(const QString& pKey, const TAsyJSONValue& pValue);
    void Add(const QString& pKey, const TAsyJSONValue& pValue) { Members.append({pKey, pValue}); }
    void Append(const TAsyJSONValue& pValue) { Elements.append(pValue); }
    QString ToText() const;

private:
    static TAsyJSONValue Make(TKind k) {
        TAsyJSONValue v;
        v.Kind = k;
        return v;
    }
    void Write(QString& pOut) const;
};

namespace TJSONWrapper {
// One JSON value of a text, strictly (a bare number, string or literal too); nullopt when it is not JSON.
std::optional<QJsonValue> ParseValue(const QString& pText);
// A member's value as the node reader hands it on: string content, null as empty, others as JSON text.
QString MemberText(const QJsonValue& pValue);
// The JSON text of any Qt value (compact).
QString QtValueText(const QJsonValue& pValue);
} // namespace TJSONWrapper
