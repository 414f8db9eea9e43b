#pragma once
// The wrapper of one answer field of the engine: converts between the text a control shows and the value
// the engine stores, per field kind, and starts the whole refresh of the screen when it is written.

#include "assistant/ui/asystent_wrappers.h"

class QWidget;

namespace uAsystentClasses {
// The wrapper's own field kinds (not the engine's).
enum TFieldType { ftUndef, ftField, ftText, ftCurrency, ftFloat, ftInteger, ftDate, ftBoolean, ftEnum };
} // namespace uAsystentClasses

// The text a field showed last; writing the same text again does nothing.
class TAsystentValue {
public:
    const QString& Value() const { return FValue; }
    void SetValue(const QString& AValue) {
        FValue = AValue;
        FAssigned = true;
    }
    bool Assigned() const { return FAssigned; }

private:
    QString FValue;
    bool FAssigned = false;
};

// What a field knows of the control binding bound to it (the bindings of the controls derive from it).
class TAsystentFieldControlLink {
public:
    virtual ~TAsystentFieldControlLink() {
        if (OnFree) OnFree(this);
    }
    virtual QWidget* Control() const = 0;
    std::function<void(TAsystentFieldControlLink*)> OnFree;
};

class TAsystentField : public TAsystentBaseClass {
public:
    TAsystentField(TAsystentBaseClass* AOwner, IAsyField* AAsyField);
    ~TAsystentField() override;

    IAsyField* AsyField() const { return FAsyField.Get(); }
    std::function<void(TAsystentField*)> OnFree;
    std::function<void(TAsystentField*)> OnChange, OnChangeInternal, OnChangeTrackingInternal;
    bool EnabledControl = true;
    bool IsMessageVisibleInMainList = true;
    TKogoDane Kogo() const { return FKogo; }
    // A topic without a person names the spouse's fields itself.
    void SetKogo(TKogoDane Value) { FKogo = Value; }
    bool Przelacznik0005927b = false;
    bool Pole0005927c = false;

    TAsystentFieldControlLink* AsystentControl() const { return FAsystentControl; }
    void SetAsystentControl(TAsystentFieldControlLink* Value);

    QVariant AsVariant();
    void SetAsVariant(const QVariant& Value);
    QString InputValue();
    void SetInputValue(const QString& Value);
    QString Note();
    void SetNote(const QString& Value);
    QString Sumator();
    void SetSumator(const QString& Value);
    bool SumatorEnabled();
    bool ReadOnly();
    bool IsResultField();
    bool IsEmpty();
    bool Enabled();
    uAsystentClasses::TFieldType FieldType() const;
    QString OutputFormat();
    double Digit();
    int EnumCount();
    int EnumIndex();
    void SetEnumIndex(int Value);
    QString GetEnumCaption(int Index);

    QString AsText();
    void SetAsText(const QString& Value);
    // The text with the output format applied ("zł" after an amount).
    QString AsFormatText();
    // The text typed that the field refused to write (a date that does not exist); empty otherwise. The
    // control keeps showing it and the field's message says why, until the field is written again.
    const QString& RejectedText() const { return FRejectedText; }
    // What the control shows: the refused text, else the value (with its output format when Formatted).
    QString ShownText(bool Formatted);

    void UpdateUserMessages() override;
    void UpdateControls() override;
    void RemoveIntf() override;
    // Random answers for a field the user may change (tests; a seeded generator is passed in).
    void SetRandomData(const std::function<int(int Bound)>& Random);

    // Whether the same text was written or shown last.
    const TAsystentValue& LastValue() const { return FLastValue; }

protected:
    void Construct() override;

private:
    void WriteValue(const QString& Value);
    void RejectInput(const QString& Value);

    TAsystentValue FLastValue;
    QString FRejectedText;
    bool FFormated = false;
    TIntfPtr<IAsyField> FAsyField;
    TIntfPtr<IAsyCurrency> FAsyCurrency;
    TIntfPtr<IAsyText> FAsyText;
    TIntfPtr<IAsyFloat> FAsyFloat;
    TIntfPtr<IAsyInteger> FAsyInteger;
    TIntfPtr<IAsyDate> FAsyDate;
    TIntfPtr<IAsyBoolean> FAsyBoolean;
    TAsystentFieldControlLink* FAsystentControl = nullptr;
    TKogoDane FKogo = kdUndef;
};

// The date text of the assistant's answers: "dd-MM-yyyy", empty for no date.
QString AsystentDateToStr(const QDate& Date);
// The message of a typed date the field did not write.
extern const char* const kAsystentBlednaData;
// The message of a typed amount the field did not write.
extern const char* const kAsystentBlednaKwota;
