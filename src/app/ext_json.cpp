/*
 * Builds, reads and writes the JSON exchanged with extensions, and moves box contents between that
 * JSON and the program's data items. Text is parsed by Qt and copied into a TExtJSONValue tree;
 * the way out uses the writer here, which keeps the pairs in vector order. The TExtJSONObject
 * views hold just a pointer into such a tree, so copying a view copies no data and a write through
 * it changes the document. A view may hold null: its readers then give defaults and its writers do
 * nothing, but AsJSON and Array need a real value. ApplyFieldJSON and WriteFieldJSON are the two
 * ends of the path for one box.
 */
#include "app/ext_json.h"

#include "base/safe_file.h"
#include "settlement/value_text.h"
#include "transfer/data_transfer_intf.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ext_json_cpp {
void WriteString(const QString& S, QString& Out) {
    Out += u'"';
    for (const QChar c : S) {
        switch (c.unicode()) {
        case u'"':
            Out += QStringLiteral("\\\"");
            break;
        case u'\\':
            Out += QStringLiteral("\\\\");
            break;
        case u'/':
            Out += QStringLiteral("\\/");
            break;
        case u'\b':
            Out += QStringLiteral("\\b");
            break;
        case u'\t':
            Out += QStringLiteral("\\t");
            break;
        case u'\n':
            Out += QStringLiteral("\\n");
            break;
        case u'\f':
            Out += QStringLiteral("\\f");
            break;
        case u'\r':
            Out += QStringLiteral("\\r");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() > 0x7F)
                Out += QStringLiteral("\\u%1")
                           .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                           .toUpper()
                           .replace(QStringLiteral("\\U"), QStringLiteral("\\u"));
            else
                Out += c;
        }
    }
    Out += u'"';
}

// Appends to Out and calls itself for nested values, so one buffer serves the whole tree. No
// spaces or line breaks are added.
void Write(const TExtJSONValue& V, QString& Out) {
    using K = TExtJSONValue::TKind;
    switch (V.Kind) {
    case K::Null:
        Out += QStringLiteral("null");
        break;
    case K::Bool:
        Out += V.Bool ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case K::Number:
        // Seventeen significant digits are enough to read back the same double, at the price of
        // longer text: 0.1 is written as 0.10000000000000001, while 5 stays 5.
        Out += QString::number(V.Number, 'g', 17);
        break;
    case K::String:
        WriteString(V.String, Out);
        break;
    case K::Array:
        Out += u'[';
        for (size_t i = 0; i < V.Items.size(); ++i) {
            if (i) Out += u',';
            Write(V.Items[i], Out);
        }
        Out += u']';
        break;
    case K::Object:
        Out += u'{';
        for (size_t i = 0; i < V.Pairs.size(); ++i) {
            if (i) Out += u',';
            WriteString(V.Pairs[i].first, Out);
            Out += u':';
            Write(V.Pairs[i].second, Out);
        }
        Out += u'}';
        break;
    }
}

// Copies a Qt value and everything below it. A JSON null matches none of the branches and keeps
// the default kind, Null.
TExtJSONValue FromQt(const QJsonValue& J) {
    TExtJSONValue v;
    using K = TExtJSONValue::TKind;
    if (J.isBool()) {
        v.Kind = K::Bool;
        v.Bool = J.toBool();
    } else if (J.isDouble()) {
        v.Kind = K::Number;
        v.Number = J.toDouble();
    } else if (J.isString()) {
        v.Kind = K::String;
        v.String = J.toString();
    } else if (J.isArray()) {
        v.Kind = K::Array;
        for (const QJsonValue& e : J.toArray())
            v.Items.push_back(FromQt(e));
    } else if (J.isObject()) {
        v.Kind = K::Object;
        const QJsonObject o = J.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            v.Pairs.emplace_back(it.key(), FromQt(it.value()));
    }
    return v;
}
} // namespace ext_json_cpp

TExtJSONValue::TExtJSONValue() = default;
TExtJSONValue::TExtJSONValue(const TExtJSONValue&) = default;
TExtJSONValue::TExtJSONValue(TExtJSONValue&&) noexcept = default;
TExtJSONValue& TExtJSONValue::operator=(const TExtJSONValue&) = default;
TExtJSONValue& TExtJSONValue::operator=(TExtJSONValue&&) noexcept = default;
TExtJSONValue::~TExtJSONValue() = default;

// Compares names exactly, case included, and gives the first match. The pointer goes into Pairs,
// so adding or removing a pair can invalidate it.
const TExtJSONValue* TExtJSONValue::Find(const QString& Key) const {
    for (const auto& p : Pairs)
        if (p.first == Key) return &p.second;
    return nullptr;
}

TExtJSONValue& TExtJSONValue::At(const QString& Key) {
    for (auto& p : Pairs)
        if (p.first == Key) return p.second;
    // The new pair goes to the end, which keeps the order of setting. Growing the vector may move
    // the other pairs, so references from earlier At calls must not be used afterwards.
    Pairs.emplace_back(Key, TExtJSONValue());
    return Pairs.back().second;
}

QString TExtJSONValue::Write() const {
    QString out;
    ext_json_cpp::Write(*this, out);
    return out;
}

bool TExtJSONValue::Parse(const QString& Text, TExtJSONValue& Value) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(Text.toUtf8(), &error);
    // Returns before Value is touched, so a failed parse leaves the caller's value as it was.
    if (error.error != QJsonParseError::NoError) return false;
    // The top level may be an object or an array; callers that need an object check Kind
    // themselves, as LoadFromFile does.
    Value = doc.isObject() ? ext_json_cpp::FromQt(doc.object()) : ext_json_cpp::FromQt(doc.array());
    return true;
}

TExtJSONValue TExtJSONValue::Str(const QString& Text) {
    TExtJSONValue v;
    v.Kind = TKind::String;
    v.String = Text;
    return v;
}

// A pair of another kind is treated like a missing one: the number 5 under this name gives an
// empty string, not "5". ReadBoolean and ReadInt follow the same rule with their Default.
QString TExtJSONObject::ReadString(const QString& Name) const {
    const TExtJSONValue* v = FValue ? FValue->Find(Name) : nullptr;
    return v && v->Kind == TExtJSONValue::TKind::String ? v->String : QString();
}

bool TExtJSONObject::ReadBoolean(const QString& Name, bool Default) const {
    const TExtJSONValue* v = FValue ? FValue->Find(Name) : nullptr;
    return v && v->Kind == TExtJSONValue::TKind::Bool ? v->Bool : Default;
}

int TExtJSONObject::ReadInt(const QString& Name, int Default) const {
    const TExtJSONValue* v = FValue ? FValue->Find(Name) : nullptr;
    // The cast drops the fraction, so 2.9 is read as 2.
    return v && v->Kind == TExtJSONValue::TKind::Number ? int(v->Number) : Default;
}

void TExtJSONObject::WriteString(const QString& Name, const QString& Value) {
    if (FValue) FValue->At(Name) = TExtJSONValue::Str(Value);
}

void TExtJSONObject::WriteTrue(const QString& Name, bool Value) {
    if (!FValue) return;
    if (Value) {
        TExtJSONValue& v = FValue->At(Name);
        // The fresh value clears whatever the pair held before, such as array items or text,
        // before it becomes a Bool.
        v = TExtJSONValue();
        v.Kind = TExtJSONValue::TKind::Bool;
        v.Bool = true;
    } else {
        std::erase_if(FValue->Pairs, [&](const auto& P) { return P.first == Name; });
    }
}

bool TExtJSONObject::IsTrue(const QString& Name) const {
    return ReadBoolean(Name, false);
}

bool TExtJSONObject::SaveToFile(const QString& FileName) const {
    // The null check must come first, since AsJSON uses the pointer unchecked. Latin-1 loses
    // nothing here because the writer has already escaped every character above 0x7F.
    return FValue && SafeWriteFile(FileName, AsJSON().toLatin1());
}

bool TExtJSONObject::LoadFromFile(const QString& FileName) {
    QFile f(FileName);
    if (!FValue || !f.open(QIODevice::ReadOnly)) return false;
    // Parsed into a local value and moved in after both checks, so a bad file cannot leave the
    // object half replaced.
    TExtJSONValue v;
    if (!TExtJSONValue::Parse(QString::fromUtf8(f.readAll()), v) || v.Kind != TExtJSONValue::TKind::Object)
        return false;
    *FValue = std::move(v);
    return true;
}

namespace ext_json_cpp {
// The validation routines work on Qt objects, so the value is written to text and parsed again for
// each check. A null view is checked as an empty object.
QJsonObject AsQtObject(const TExtJSONValue* Value) {
    return Value ? QJsonDocument::fromJson(Value->Write().toUtf8()).object() : QJsonObject();
}
} // namespace ext_json_cpp

bool TExtJSONObject::Validate(const QString& FieldName, TJSONType FieldType) const {
    return JSONValidateField(ext_json_cpp::AsQtObject(FValue), FieldName, FieldType);
}

bool TExtJSONObject::Validate(const TJSONValidateRecord& Record) const {
    return JSONValidateRecordItem(ext_json_cpp::AsQtObject(FValue), Record);
}

bool TExtJSONObject::Validate(const TJSONValidateArray& Fields) const {
    return JSONValidate(ext_json_cpp::AsQtObject(FValue), Fields);
}

bool TExtJSONObject::Validate(const TJSONValidateArray& Fields, const TNotValidProc& NotValid) const {
    return JSONValidateWithCallback(ext_json_cpp::AsQtObject(FValue), Fields, NotValid);
}

TExtJSONValue& TExtJSONObject::Array(const QString& Name) {
    // FValue is used unchecked here; AddSumatorItem and AddField test it before calling.
    TExtJSONValue& v = FValue->At(Name);
    if (v.Kind != TExtJSONValue::TKind::Array) {
        v = TExtJSONValue();
        v.Kind = TExtJSONValue::TKind::Array;
    }
    return v;
}

int TExtJSONObject::ArrayCount(const QString& Name) const {
    const TExtJSONValue* v = FValue ? FValue->Find(Name) : nullptr;
    return v && v->Kind == TExtJSONValue::TKind::Array ? int(v->Items.size()) : 0;
}

TExtJSONValue* TExtJSONObject::ArrayItem(const QString& Name, int Index) const {
    // Find is const, but the element is handed out for writing through a view, hence the cast.
    TExtJSONValue* v = FValue ? const_cast<TExtJSONValue*>(FValue->Find(Name)) : nullptr;
    if (!v || v->Kind != TExtJSONValue::TKind::Array || Index < 0 || Index >= int(v->Items.size()))
        return nullptr;
    TExtJSONValue* item = &v->Items[size_t(Index)];
    // An element that is not an object gives null, just like an index out of range, although
    // ArrayCount still counts it. Loops over the count must therefore expect empty views.
    return item->Kind == TExtJSONValue::TKind::Object ? item : nullptr;
}

namespace ext_json_cpp {
// The reference points into the array's vector, so finish filling one element before appending the
// next.
TExtJSONValue& AppendObject(TExtJSONValue& Array) {
    TExtJSONValue o;
    o.Kind = TExtJSONValue::TKind::Object;
    Array.Items.push_back(std::move(o));
    return Array.Items.back();
}
} // namespace ext_json_cpp

TSumatorItemJSON TSumatorJSON::AddSumatorItem() {
    return TSumatorItemJSON(FValue ? &ext_json_cpp::AppendObject(Array(QStringLiteral("Sumator"))) : nullptr);
}

TFieldJSON TFieldsJSON::AddField() {
    return TFieldJSON(FValue ? &ext_json_cpp::AppendObject(Array(QStringLiteral("Fields"))) : nullptr);
}

void ApplyFieldJSON(TFieldJSON Field, IDataTransferItem* Item) {
    // Rows take precedence: when there are any, InputValue is ignored. An empty "Sumator" array
    // counts as no rows, and the input text is used.
    if (Field.SumatorCount() > 0) {
        TIntfPtr<IDataTransferSumator> s = Item->GetSumator();
        // Rows for an item without a sumator are dropped, and the item stays unchanged.
        if (!s) return;
        // The document's rows replace the old ones rather than joining them; Store comes last,
        // once all rows are in.
        s->Clear();
        for (int r = 0; r < Field.SumatorCount(); ++r) {
            const TSumatorItemJSON row = Field.GetSumatorItem(r);
            // The base class must be named, because TSumatorItemJSON has its own Value, which
            // returns the row's text and hides this one.
            TExtJSONValue* element = row.TExtJSONObject::Value();
            if (!element || element->Kind != TExtJSONValue::TKind::Object) continue;
            s->Add(row.Description(), row.Value(), row.Calculated());
        }
        s->Store();
        return;
    }
    const QString input = Field.InputValue();
    SetItemValueFromText(Item, input);
    Item->SetInputValue(input);
}

// Field is passed by value but is a view, so the writes reach the caller's document. Rows are
// appended to those already there, so pass a newly added field to avoid doubled rows.
void WriteFieldJSON(TFieldJSON Field, IDataTransferItem* Item) {
    Field.SetAnalytic(Item->GetAnalytic().toUpper());
    Field.SetInputValue(Item->GetInputValue());
    Field.SetOutputValue(GetItemFormattedText(Item));
    Field.SetIsResultField(Item->IsResultField());
    TIntfPtr<IDataTransferSumator> s = Item->GetSumator();
    // The test of s stands in the loop condition, so an item without a sumator writes no rows and
    // gets no "Sumator" pair.
    for (int r = 0; s && r < s->Count(); ++r) {
        TIntfPtr<IDataTransferSumatorItem> row = s->GetItem(r);
        if (!row) continue;
        TSumatorItemJSON out = Field.AddSumatorItem();
        out.SetDescription(row->GetDescription());
        out.SetValue(row->GetValue());
        out.SetCalculated(row->GetCalculated());
    }
}
