#pragma once
// The JSON documents exchanged with extension libraries: boxes with their sumator rows, lists of boxes, and
// one form. Pairs keep the order in which they were set; the text is compact ASCII (characters outside
// 0x20..0x7F as \uXXXX).

#include "app/utils/json_helpers.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// A JSON value that keeps its object pairs in order.
struct TExtJSONValue {
    enum class TKind { Null, Bool, Number, String, Array, Object };
    // Made out of line: inline, clang with libstdc++ would need the pair of the pairs below complete while
    // this type is still being defined.
    TExtJSONValue();
    TExtJSONValue(const TExtJSONValue&);
    TExtJSONValue(TExtJSONValue&&) noexcept;
    TExtJSONValue& operator=(const TExtJSONValue&);
    TExtJSONValue& operator=(TExtJSONValue&&) noexcept;
    ~TExtJSONValue();
    TKind Kind = TKind::Null;
    bool Bool = false;
    double Number = 0;
    QString String;
    std::vector<TExtJSONValue> Items;
    std::vector<std::pair<QString, TExtJSONValue>> Pairs;

    const TExtJSONValue* Find(const QString& Key) const;
    // The pair's value, appended as null when missing.
    TExtJSONValue& At(const QString& Key);
    QString Write() const;
    // False when Text is not JSON.
    static bool Parse(const QString& Text, TExtJSONValue& Value);
    static TExtJSONValue Str(const QString& Text);
};

// A view of one object of a document (the document owns it); a view of an array element stays valid until
// the next element is added to that array.
class TExtJSONObject {
public:
    explicit TExtJSONObject(TExtJSONValue* Value) : FValue(Value) {}
    TExtJSONValue* Value() const { return FValue; }

    QString ReadString(const QString& Name) const;
    bool ReadBoolean(const QString& Name, bool Default) const;
    int ReadInt(const QString& Name, int Default) const;
    void WriteString(const QString& Name, const QString& Value);
    // Writes the literal true only; false removes the pair.
    void WriteTrue(const QString& Name, bool Value);
    bool IsTrue(const QString& Name) const;
    QString AsJSON() const { return FValue->Write(); }
    bool SaveToFile(const QString& FileName) const;
    // Replaces the object by the file's; false (nothing changed) when the file is missing or holds no object.
    bool LoadFromFile(const QString& FileName);
    // The checks of the program's JSON routines, on this object.
    bool Validate(const QString& FieldName, TJSONType FieldType) const;
    bool Validate(const TJSONValidateRecord& Record) const;
    bool Validate(const TJSONValidateArray& Fields) const;
    bool Validate(const TJSONValidateArray& Fields, const TNotValidProc& NotValid) const;

protected:
    // The array of that name (a pair of another kind is replaced); elements are made objects.
    TExtJSONValue& Array(const QString& Name);
    int ArrayCount(const QString& Name) const;
    TExtJSONValue* ArrayItem(const QString& Name, int Index) const;

    TExtJSONValue* FValue;
};

class TSumatorItemJSON : public TExtJSONObject {
public:
    using TExtJSONObject::TExtJSONObject;
    QString Description() const { return ReadString(QStringLiteral("Description")); }
    void SetDescription(const QString& V) { WriteString(QStringLiteral("Description"), V); }
    QString Value() const { return ReadString(QStringLiteral("Value")); }
    void SetValue(const QString& V) { WriteString(QStringLiteral("Value"), V); }
    bool Calculated() const { return IsTrue(QStringLiteral("Calculated")); }
    void SetCalculated(bool V) { WriteTrue(QStringLiteral("Calculated"), V); }
};

class TSumatorJSON : public TExtJSONObject {
public:
    using TExtJSONObject::TExtJSONObject;
    TSumatorItemJSON AddSumatorItem();
    int SumatorCount() const { return ArrayCount(QStringLiteral("Sumator")); }
    // Nothing (a null value) outside the array.
    TSumatorItemJSON GetSumatorItem(int Index) const {
        return TSumatorItemJSON(ArrayItem(QStringLiteral("Sumator"), Index));
    }
};

class TFieldJSON : public TSumatorJSON {
public:
    using TSumatorJSON::TSumatorJSON;
    QString Analytic() const { return ReadString(QStringLiteral("Analytic")); }
    void SetAnalytic(const QString& V) { WriteString(QStringLiteral("Analytic"), V); }
    QString InputValue() const { return ReadString(QStringLiteral("InputValue")); }
    void SetInputValue(const QString& V) { WriteString(QStringLiteral("InputValue"), V); }
    QString OutputValue() const { return ReadString(QStringLiteral("OutputValue")); }
    void SetOutputValue(const QString& V) { WriteString(QStringLiteral("OutputValue"), V); }
    bool IsResultField() const { return IsTrue(QStringLiteral("IsResult")); }
    void SetIsResultField(bool V) { WriteTrue(QStringLiteral("IsResult"), V); }
};

class TFieldsJSON : public TExtJSONObject {
public:
    using TExtJSONObject::TExtJSONObject;
    TFieldJSON AddField();
    int FieldCount() const { return ArrayCount(QStringLiteral("Fields")); }
    TFieldJSON GetField(int Index) const { return TFieldJSON(ArrayItem(QStringLiteral("Fields"), Index)); }
};

class TFormulJSON : public TFieldsJSON {
public:
    using TFieldsJSON::TFieldsJSON;
    QString Symbol() const { return ReadString(QStringLiteral("Symbol")); }
    void SetSymbol(const QString& V) { WriteString(QStringLiteral("Symbol"), V); }
};

// A document that owns its object.
template <class T> class TExtJSONDocument {
public:
    TExtJSONDocument() { FRoot.Kind = TExtJSONValue::TKind::Object; }
    // False (and an empty object) when the text is no JSON object.
    bool Load(const QString& Text) {
        TExtJSONValue v;
        if (!TExtJSONValue::Parse(Text, v) || v.Kind != TExtJSONValue::TKind::Object) return false;
        FRoot = std::move(v);
        return true;
    }
    T Object() { return T(&FRoot); }
    QString AsJSON() const { return FRoot.Write(); }

private:
    TExtJSONValue FRoot;
};

class IDataTransferItem;
// One box as the program writes it: "Analytic" upper-cased, "InputValue", "OutputValue", "IsResult" for a
// result box, its sumator rows.
void WriteFieldJSON(TFieldJSON Field, IDataTransferItem* Item);
// One box of a document written into the item: its sumator rows when there are any, else the input text.
void ApplyFieldJSON(TFieldJSON Field, IDataTransferItem* Item);
