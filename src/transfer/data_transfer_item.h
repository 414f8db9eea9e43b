#pragma once
// Data-transfer items: one box of one form as the rest of the program sees it. A bound item reads and
// writes through to its model box (held by a weak handle: once the box is freed the item acts as one
// without a box); an unbound item holds its own value and messages. Items register their sub-items here.

#include "calc/framework/node_handle.h"
#include "transfer/data_transfer_base.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TPoleFormularza;
class TErrors;
class TDataTransferForm;
class TDataTransferSumator;
class TCustomDataTransferSet;

class TDataTransferItem : public TDataTransfer, public virtual IDataTransferItem {
public:
    TDataTransferItem();
    ~TDataTransferItem() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;

    // --- values (the kinds give their own; the base raises the abstract-call error) ---
    QString GetAsText() override { AbstractCallError(); }
    void SetAsText(const QString& Value) override { AbstractCallError(); }
    QString GetAsString() override { AbstractCallError(); }
    void SetAsString(const QString& Value) override { AbstractCallError(); }
    int32_t GetAsInt() override { AbstractCallError(); }
    void SetAsInt(int32_t Value) override { AbstractCallError(); }
    long double GetAsFloat() override { AbstractCallError(); }
    void SetAsFloat(long double Value) override { AbstractCallError(); }
    Currency GetAsCurr() override { AbstractCallError(); }
    void SetAsCurr(Currency Value) override { AbstractCallError(); }
    TDataTransferDateTime GetAsDate() override { AbstractCallError(); }
    void SetAsDate(TDataTransferDateTime Value) override { AbstractCallError(); }
    TSetOfByte GetAsBits() override { AbstractCallError(); }
    void SetAsBits(const TSetOfByte& Value) override { AbstractCallError(); }
    bool GetAsBool() override { AbstractCallError(); }
    void SetAsBool(bool Value) override { AbstractCallError(); }
    bool GetModified() override { AbstractCallError(); }
    virtual void RestoreValueFromBuffer() { AbstractCallError(); }
    TIntfPtr<IDataTransferItem> GetSubField(int Index) override;
    void SetCalcLock(bool Value) override { AbstractCallError(); }
    bool GetCalcLock() override { AbstractCallError(); }
    void SetCalcLockByUser(bool Value) override { AbstractCallError(); }
    bool GetCalcLockByUser() override { AbstractCallError(); }
    bool GetIsEmpty() override { AbstractCallError(); }
    virtual bool GetIsDeepEmpty() { AbstractCallError(); }
    void SetIsEmpty(bool Value) override { AbstractCallError(); }
    void SetInputValue(const QString& Value) override { AbstractCallError(); }
    QString GetInputValue() override { AbstractCallError(); }
    bool GetEnabled() override { AbstractCallError(); }
    void SetNote(const QString& Value) override { FNote = Value; }
    QString GetNote() override { return FNote; }
    QString GetSumatorObliczeniowki() override { return QString(); }
    void SetSumatorObliczeniowki(const QString& Value) override {}
    virtual void SetExcludeValueProp(bool Value) {}
    virtual bool GetExcludeValueProp() { return false; }
    void SetValueState(TDataTransferValueState Value) override {}
    TDataTransferValueState GetValueState() override { return vs_undefined; }
    TDataTransferType DataType() override { AbstractCallError(); }
    TKogoDane_transfer KogoDane() override { AbstractCallError(); }
    QString Caption() override { AbstractCallError(); }
    void ClearModified() override { AbstractCallError(); }
    int SubfieldCount() override { return static_cast<int>(FSubFields.size()); }
    bool IsResultField() override { AbstractCallError(); }
    virtual bool IsSubfield(TDataTransferItem* AField, bool AllLevel) { return false; }
    virtual void SetInitValue(const QVariant& Value) {}

    // --- registration data ---
    QString GetSymbol() override { return FSymbol; }
    QString GetUserSymbol() override;
    int GetnrPola() override { return FNrPola; }
    QString GetAnalytic() override { return FAnatytic; }
    TIntfPtr<IDataTransferItem> GetParentItem() override;
    TDataTransferItem* ParentItem() const { return FParent; }
    TIntfPtr<IDataTransferForm> GetMainForm() override;
    TDataTransferForm* Form() const { return FForm; }
    int AliasCount() override { return static_cast<int>(FAliases.size()); }
    QString GetAlias(int Index) override;
    void AddAlias(const QString& Alias) { FAliases.append(Alias); }
    bool GetIsDuplikat() override { return FIsDuplikat; }
    bool IsDuplikat() const { return FIsDuplikat; }
    TIntfPtr<IDataTransferItem> GetSourceItem() override { return FSourceItem; }
    void SetFormattedValue(const QString& Value) override { FFormattedValue = Value; }
    QString GetFormattedValue() override { return FFormattedValue; }
    TIntfPtr<IDataTransferSumator> GetSumator() override;
    // The item's form has a set that initialises values, is not loading data, and the item is deep empty.
    bool InitValue();
    // A box registered under the item takes its own initial value when InitValue holds; the item's
    // emptiness is read only for a box that has such a value.
    void InitializeBoxValue(TPoleFormularza* pBox);
    TCustomDataTransferSet* ZestawInternal() const { return FZestawInternal; }
    void SetZestawInternal(TCustomDataTransferSet* v) { FZestawInternal = v; }
    // The set the item's messages are read through: its form's, else the internal one.
    TCustomDataTransferSet* ItemZestaw() const;
    const std::vector<TDataTransferItem*>& SubFields() const { return FSubFields; }

    // --- sub-item registration ---
    TDataTransferItem* AddEx(const QString& Symbol, TDataTransferItem* DataTransferItem,
                             const QString& Analytic);
    TDataTransferItem* AddEx(const QString& Symbol, TPoleFormularza* PoleFormularza, const QString& Analytic);
    TDataTransferItem* AddEx(const QString& Symbol, const QString& UserSymbol, const QString& Analytic,
                             TPoleFormularza* PoleFormularza);
    virtual TDataTransferItem* AddSubfield(TDataTransferItem* SubField);
    virtual TDataTransferItem* AddSubfield(const QString& Symbol, const QString& UserSymbol,
                                           const QString& AnalyticID, TPoleFormularza* Box);
    virtual TDataTransferItem* AddSubfield(const QString& Symbol, const QString& UserSymbol, bool ADuplikat,
                                           const QString& AnalyticID, TDataTransferItem* SubField);
    virtual TDataTransferItem* AddSubfield(const QString& Symbol, TPoleFormularza* Box,
                                           const QString& AnalyticID);
    virtual TDataTransferItem* AddSubfield(const QString& Symbol, TDataTransferItem* SubField,
                                           const QString& AnalyticID);
    virtual TDataTransferItem* AddSubfield(int nrPola, const QString& UserSymbol, const QString& AnalyticID,
                                           TPoleFormularza* Box);
    virtual TDataTransferItem* AddSubfield(int nrPola, const QString& UserSymbol, const QString& AnalyticID,
                                           TDataTransferItem* SubField);
    virtual TDataTransferItem* AddSubfield(int nrPola, TPoleFormularza* Box, const QString& AnalyticID);
    virtual TDataTransferItem* AddSubfield(int nrPola, TDataTransferItem* SubField,
                                           const QString& AnalyticID);

    // The bound model box (none for an unbound item or once the box is gone).
    virtual TPoleFormularza* PFBox() const { return nullptr; }
    // Made for a model box (true even once the box is gone).
    virtual bool BoundToBox() const { return false; }

protected:
    friend class TDataTransferForm;

    // Its form lets it go: no pointer to the form or to other items stays.
    virtual void LeaveForm() {
        FForm = nullptr;
        FParent = nullptr;
        FSubFields.clear();
    }

    std::vector<TDataTransferItem*> FSubFields;
    QString FSymbol;
    int FNrPola = 0;
    QString FUserSymbol;
    QString FAnatytic;
    QString FNote;
    QString FOldSumatorObliczniowki;
    TDataTransferSumator* FDataTransferSumator = nullptr;
    TDataTransferForm* FForm = nullptr;
    TDataTransferItem* FParent = nullptr;
    QString FFormattedValue;
    bool FBuffIsEmpty = true;
    TCustomDataTransferSet* FZestawInternal = nullptr;
    QStringList FAliases;
    bool FIsDuplikat = false;
    TIntfPtr<IDataTransferItem> FSourceItem;
    bool FAddExMode = false;
};

class TDataTransferItemWithPF : public TDataTransferItem {
public:
    explicit TDataTransferItemWithPF(TPoleFormularza* APF);

    TPoleFormularza* PF() const;
    TPoleFormularza* PFBox() const override { return PF(); }
    bool BoundToBox() const override { return true; }

    QString GetAsText() override;
    void SetAsText(const QString& Value) override;
    void SetCalcLock(bool Value) override;
    bool GetCalcLock() override;
    void SetCalcLockByUser(bool Value) override;
    bool GetCalcLockByUser() override;
    bool GetIsEmpty() override;
    bool GetIsDeepEmpty() override;
    void SetIsEmpty(bool Value) override;
    void SetInputValue(const QString& Value) override;
    QString GetInputValue() override;
    bool GetEnabled() override;
    void SetNote(const QString& Value) override;
    QString GetNote() override;
    QString GetSumatorObliczeniowki() override;
    void SetSumatorObliczeniowki(const QString& Value) override;
    void SetExcludeValueProp(bool Value) override { SetExcludeValue(Value); }
    bool GetExcludeValueProp() override { return GetExcludeValue(); }
    void SetValueState(TDataTransferValueState Value) override;
    TDataTransferValueState GetValueState() override;
    TKogoDane_transfer KogoDane() override;
    QString Caption() override;
    bool IsResultField() override;
    bool IsSubfield(TDataTransferItem* AField, bool AllLevel) override;
    void SetInitValue(const QVariant& Value) override;
    int ErrorCount() override;
    TIntfPtr<IDataTransferError> GetError(int Index) override;
    virtual void SetExcludeValue(bool Value);
    bool GetExcludeValue();

protected:
    // Value state onto one box.
    static void ApplyValueState(TPoleFormularza* pBox, TDataTransferValueState Value);

    TFormNodeHandle FPF;
};

class TDataTransferItemWithoutPF : public TDataTransferItem {
public:
    TDataTransferItemWithoutPF();
    ~TDataTransferItemWithoutPF() override;

    void SetCalcLock(bool Value) override { FCalcLock = Value; }
    bool GetCalcLock() override { return FCalcLock; }
    void SetCalcLockByUser(bool Value) override { FCalcLockByUser = Value; }
    bool GetCalcLockByUser() override { return FCalcLockByUser; }
    bool GetIsEmpty() override { return FIsEmpty; }
    bool GetIsDeepEmpty() override { return GetIsEmpty(); }
    // Emptied, the item forgets what was typed into it too, as a box of the form model does.
    void SetIsEmpty(bool Value) override {
        if (Value && !FIsEmpty) FInputValue.clear();
        FIsEmpty = Value;
    }
    void SetInputValue(const QString& Value) override { FInputValue = Value; }
    QString GetInputValue() override { return FInputValue; }
    bool GetEnabled() override { return true; }
    TKogoDane_transfer KogoDane() override;
    bool IsResultField() override { return FIsResultField; }
    int ErrorCount() override;
    TIntfPtr<IDataTransferError> GetError(int Index) override;
    virtual bool SetResult(const QString& Value) { AbstractCallError(); }
    virtual bool SetResult(Currency Value) { AbstractCallError(); }

    void AddError(const QString& Text, TDataTransferErrorWeight Weight);
    void ErrorsClear();

protected:
    bool FIsEmpty = true;
    bool FCalcLock = false;
    bool FCalcLockByUser = false;
    std::unique_ptr<TErrors> FErrors;
    bool FIsResultField = false;
    QString FInputValue;
};

class TDataTransferStringWithoutPF : public TDataTransferItemWithoutPF, public virtual IDataTransferString {
public:
    int QueryInterface(const QUuid& IID, void** Obj) override;
    QString GetAsText() override { return FValue; }
    void SetAsText(const QString& Value) override { SetAsString(Value); }
    QString GetAsString() override { return FValue; }
    void SetAsString(const QString& Value) override;
    bool GetModified() override { return FModified; }
    void RestoreValueFromBuffer() override {}
    void ClearModified() override { FModified = false; }
    TDataTransferType DataType() override { return dtt_Text; }
    bool SetResult(const QString& Value) override;
    using TDataTransferItemWithoutPF::SetResult;

private:
    QString FValue;
    bool FModified = false;
};

// The item of a box, by the box's class; none for a class no item kind takes.
TDataTransferItem* CreateDataTransferItem(TPoleFormularza* pBox);
// An unbound item: only the text kind exists.
TDataTransferItem* CreateDataTransferItemWithoutPF(TDataTransferType pDataType);
// The integer value of a text (false when it is not an integer).
bool TransferTextToInt(const QString& pText, int& pValue);
// QString::number(pNumber), shared by the items that register under it.
QString TransferNumberText(int pNumber);
