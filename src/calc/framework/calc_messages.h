#pragma once
// Weighted findings attached to nodes by the checks. Never thrown.

#include "base/currency.h"
#include "calc/framework/main_interfaced_object.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

enum class TUserMsgWeight : uint8_t { Undefined, Info, Low, Mid, High };

enum TErrorWeight : uint8_t {
    errUndef,
    errInfo,
    errLow,
    errMid,
    errHigh,
    errHigh2,
    errInfoForNullChild,
    errLowForNullChild,
    errMidForNullChild,
    errHighForNullChild,
    errInfoForNotNullChild,
    errLowForNotNullChild,
    errMidForNotNullChild,
    errHighForNotNullChild,
    errSys
};

// A message record of the year's message table. A record with an empty Def never becomes a message.
struct TUserMsg {
    TUserMsgWeight MsgWeight = TUserMsgWeight::Undefined;
    bool CheckAllErrors = false; // shown only in check-all mode
    QString Def;                 // default text, may hold %s style placeholders
    QString DefEx;               // extended text
    QString Asy;                 // text for the data assistant
};

// Formats a message text the way message records are filled: %s, %d, %f, %.Nf, %n, %% with the
// calculation format (decimal comma, space as thousands separator).
QString FormatUserMsgText(const QString& pFormat, const QVariantList& pArgs);

class TPoleFormularza;

class TError : public TMainInterfacedObject {
public:
    TError() = default;
    TError(TErrorWeight AWeight, const TUserMsg& AMessage);
    // Def formatted with Args (unless empty), "zł zł" collapsed; DefEx, MsgWeight and CheckAllErrors empty.
    TError(TErrorWeight AWeight, const TUserMsg& pUserMessage, const QVariantList& Args);

    // A plain copy with Def, Asy and the weight.
    TError* Duplicate() const;

    QString GetText() const { return FUserMessage.Def; }
    QString GetTextEx() const { return FUserMessage.DefEx; }
    QString GetTextAsystent() const {
        return FUserMessage.Asy.isEmpty() ? FUserMessage.Def : FUserMessage.Asy;
    }
    TErrorWeight GetWeight() const { return FWeight; }
    void SetWeight(TErrorWeight v) { FWeight = v; }
    const TUserMsg& UserMessage() const { return FUserMessage; }

protected:
    TUserMsg FUserMessage;
    TErrorWeight FWeight = errUndef;
};

// Factory of a message kind without arguments (the class reference of AddErr(ErrClass)).
using TErrorClass = TError* (*)();
template <class T> TError* ErrorClassOf() {
    return new T();
}

class TErrValueNotEqual : public TError {
public:
    TErrValueNotEqual() = default;
    explicit TErrValueNotEqual(const QString& ANumerPola);
    TErrValueNotEqual(const QString& ANumerPola, Currency pValueDiff);
};

class TErrValueNotEqual2 : public TError {
public:
    TErrValueNotEqual2() = default;
    TErrValueNotEqual2(TPoleFormularza* PoleFormularza, const QString& ANumerPola);
};

class TErrSelectionNotEqual : public TError {
public:
    TErrSelectionNotEqual() = default;
    explicit TErrSelectionNotEqual(const QString& ANumerPola);
};

class TErrDataRequired : public TError {
public:
    TErrDataRequired() = default;
    explicit TErrDataRequired(const QString& AFieldCaption);
};

// The messages of one node; owns them.
class TErrors : public TMainInterfacedObject {
public:
    TErrors() = default;
    ~TErrors() override { Clear(); }
    // Takes ownership; a message with the same weight and text already present makes the new one dropped.
    void Add(TError* AError);
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TError* GetError(int Index) const { return FList.at(static_cast<size_t>(Index)).get(); }

private:
    std::vector<std::unique_ptr<TError>> FList;
};

// Decimal text of an amount difference: no thousands separator, at most four decimals, no trailing zeros.
QString CurrencyToGeneralText(Currency pValue);
