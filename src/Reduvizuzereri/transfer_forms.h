#pragma once
// Output form contents: per person a tree of main returns, their numbered contents, box values and annexes,
// with the merging of forms of one kind whose key boxes agree.

#include "Reduvizuzereri/transfer_analiza.h"

#include <QHash>
#include <QMultiMap>
#include <memory>
#include <vector>

namespace RycoPrep {

class TTransferField;
class TTransferFormContent;
class TTransferForm;
class TTransferForms;

// The tree is held by shared references; back links are plain pointers.
using ITransferField = std::shared_ptr<TTransferField>;
using ITransferFormContent = std::shared_ptr<TTransferFormContent>;
using ITransferForm = std::shared_ptr<TTransferForm>;
using ITransferForms = std::shared_ptr<TTransferForms>;

class TTransferField {
public:
    TTransferField(const QString& sourceID, TTransferFormContent* formContent,
                   const QVector<TAnalytic>& analytics, const TFieldNumOrSymbol& numOrSymbol,
                   const TValue& value, const QString& inputText, const QString& outputText, bool isAddValue,
                   bool isFieldKey);

    const QString& InputText() const { return FInputText; }
    const QString& OutputText() const { return FOutputText; }
    const TValue& Value() const { return FValue; }
    const TAnalytics& Analytics() const { return FAnalytics; }
    const TFieldNumOrSymbol& NumOrSymbol() const { return FNumOrSymbol; }
    TSimpleType Type() const { return FType; }
    bool IsAddValue() const { return FIsAddValue; }
    bool IsFieldKey() const { return FIsFieldKey; }
    const QString& SourceID() const { return FSourceID; }
    TTransferFormContent* FormContent() const { return FFormContent; }
    bool SameFieldAndValue(const TTransferField* field) const;

private:
    TTransferFormContent* FFormContent;
    TAnalytics FAnalytics;
    TFieldNumOrSymbol FNumOrSymbol;
    TValue FValue;
    QString FInputText;
    QString FOutputText;
    TSimpleType FType = tekst;
    QString FSourceID;
    bool FIsAddValue = false;
    bool FIsFieldKey = false;
};

struct TTransferFields {
    QVector<ITransferField> FTransferFields;
    int Count() const { return int(FTransferFields.size()); }
    bool Exists(const TTransferField* field) const;
    bool SameFieldsAndValues(const TTransferFields& other) const;
    TTransferFields operator+(const ITransferField& f) const;
    TTransferFields operator+(const TTransferFields& o) const;
};

class TTransferFormContent {
public:
    TTransferFormContent(TTransferForm* transferForm, int num);
    virtual ~TTransferFormContent() = default;

    virtual TRycoZubTransferAnaliza* TransferAnaliza() const;
    ITransferForm GetFormByName(const QString& name, const TRycoZubFormConst& formConst,
                                TPITFormType pitFormType, bool create);
    int Num() const { return FNum; }
    const QVector<ITransferForm>& Forms() const { return FForms; }
    const QVector<ITransferField>& Fields() const { return FFields; }
    bool GetFormsByFamily(const QString& familyName, QVector<ITransferForm>& forms) const;
    ITransferField AddField(const QString& sourceID, const TAnalytic& analytic,
                            const TFieldNumOrSymbol& numOrSymbol, const TValue& value,
                            const QString& inputText, const QString& outputText, bool isAddValue,
                            bool isFieldKey);
    ITransferField AddField(const QString& sourceID, const QVector<TAnalytic>& analytics,
                            const TFieldNumOrSymbol& numOrSymbol, const TValue& value,
                            const QString& inputText, const QString& outputText, bool isAddValue,
                            bool isFieldKey);
    bool FindField(const TAnalytic& analytic, ITransferField& field) const;
    void MergeFormsByFieldKey();
    bool FindFieldKeyFields(TTransferFields& fields) const;
    void RemoveFields(const TTransferFields& fields);
    TTransferForm* TransferForm() const { return FTransferForm; }
    void RemoveForm(int index) {
        FForms.removeAt(index);
        FFormIndexCount = -1;
    }

private:
    ITransferForm getOrCreateOne(const QString& name, const TRycoZubFormConst& formConst,
                                 TPITFormType pitFormType, bool create);
    void append(const ITransferField& f);

    TTransferForm* FTransferForm;
    QVector<ITransferForm> FForms;
    QVector<ITransferField> FFields;
    QMultiMap<QString, TTransferField*> FFieldSortByAnalytic; // lower-case path
    int FNum;
    QMap<QString, ITransferField> FFixValueFields; // by the lower-cased box path
    QHash<QString, int> FFormIndex;                // lower-case name -> first position in FForms
    int FFormIndexCount = -1;
    friend class TTransferForm;
};

class TTransferForm {
public:
    TTransferForm(TTransferFormContent* parentFormContent, const QString& name,
                  const TRycoZubFormConst& formConst, TPITFormType pitFormType);

    // Every content in order; the empty ones before a far number are made here when not asked for before.
    const QVector<ITransferFormContent>& Contents() const;
    // The contents made so far in order: the others are empty (no boxes, no annexes) until asked for.
    const QVector<ITransferFormContent>& MadeContents() const { return FFormContents; }
    int ContentCount() const { return FCount; }
    ITransferFormContent FirstContent() const { return FCount > 0 ? contentAt(0) : nullptr; }
    ITransferFormContent GetContentByNum(int num);
    const QString& Name() const { return FName; }
    const TRycoZubFormConst& RycoZubFormConst() const { return FRycoZubFormConst; }
    TPITFormType PITFormType() const { return FPITFormType; }
    TPITType PITType() const { return PITFormTypePITType(FPITFormType); }
    bool FindFieldKeyFields(TTransferFields& fields) const;
    void MergeItems();
    void MergeForm(TTransferForm* form);
    void RemoveFields(const TTransferFields& fields);
    TTransferFormContent* ParentFormContent() const { return FParentFormContent; }

private:
    ITransferFormContent contentAt(int position) const;
    int numberAt(int position) const;

    TTransferFormContent* FParentFormContent;
    // The contents made, in order, with their positions among all FCount contents. A content's number follows
    // from its position: FNumbering holds where each run of consecutive numbers starts and its first number.
    mutable QVector<ITransferFormContent> FFormContents;
    mutable std::vector<int> FPositions;
    int FCount = 0;
    std::vector<std::pair<int, int>> FNumbering;
    QString FName;
    TRycoZubFormConst FRycoZubFormConst;
    TPITFormType FPITFormType;
};

class TTransferForms : public TTransferFormContent {
public:
    explicit TTransferForms(TRycoZubTransferAnaliza* transferAnaliza)
        : TTransferFormContent(nullptr, 0), FTransferAnaliza(transferAnaliza) {}
    TRycoZubTransferAnaliza* TransferAnaliza() const override { return FTransferAnaliza; }

private:
    TRycoZubTransferAnaliza* FTransferAnaliza;
};

} // namespace RycoPrep
