#pragma once
// Checks of JSON objects against expected fields, single values with defaults, JSON files.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

enum class TJSONType { TJObject, TArray, TString, TInteger, TInt64, TDouble };

struct TJSONValidateRecord {
    QString FieldName;
    TJSONType FieldType = TJSONType::TString;
    TJSONValidateRecord(QString AFieldName, TJSONType AFieldType)
        : FieldName(std::move(AFieldName)), FieldType(AFieldType) {}
};
using TJSONValidateArray = std::vector<TJSONValidateRecord>;
using TNotValidProc = std::function<void(const QString& FieldName)>;

bool JSONValidateField(const QJsonObject& Obj, const QString& FieldName, TJSONType FieldType);
bool JSONValidateRecordItem(const QJsonObject& Obj, const TJSONValidateRecord& Record);
bool JSONValidateWithCallback(const QJsonObject& Obj, const TJSONValidateArray& Fields,
                              const TNotValidProc& Proc);
bool JSONValidate(const QJsonObject& Obj, const TJSONValidateArray& Fields);
bool JSONGetBool(const QJsonObject& Obj, const QString& Name, bool Default);
int JSONGetInt(const QJsonObject& Obj, const QString& Name, int Default);
QString JSONGetString(const QJsonObject& Obj, const QString& Name);
// The text of a value: a string without its quotes, a number or literal as JSON writes it.
QString JSONValueText(const QJsonValue& Value);
// Empty when the file is missing or not valid JSON.
std::optional<QJsonValue> JSONLoadFromFile(const QString& FileName);
void JSONSaveToFile(const QJsonObject& Obj, const QString& FileName);
