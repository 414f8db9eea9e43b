#pragma once
// The base of the data-transfer set: its list of forms, the searches over all of them, and model messages
// made into IDataTransferError objects with their box references written out.

#include "transfer/data_transfer_base.h"

#include <vector>

class TDataTransferForm;
class TError;
class TFormulDataList;
class TCustomZestawFormularzy;

class TCustomDataTransferSet : public TMainInterfacedObjectWithEvents, public virtual ICustomDataTransferSet {
public:
    TCustomDataTransferSet();
    ~TCustomDataTransferSet() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;

    virtual bool GetCalcEnabled() = 0;
    virtual void SetCalcEnabled(bool Value) = 0;
    virtual void AddChildForm(TDataTransferForm* Form);
    virtual void RemoveChildForm(TDataTransferForm* Form);
    virtual void Calculate() {}
    virtual int ErrorCount() { return 0; }
    virtual TIntfPtr<IDataTransferError> GetError(int Index) { return {}; }
    virtual bool GetLoadingData() = 0;
    virtual TFormulDataList* GetFormulDataList() = 0;
    virtual TCustomZestawFormularzy* GetZestawCustom() { return nullptr; }

    void Clear() override;
    int FormCount() override { return static_cast<int>(FForms.size()); }
    TIntfPtr<IDataTransferForm> GetForms(int Index) override;
    TDataTransferForm* Forms(int Index) const;
    void SetinitializingValues(bool Value) override { FinitializingValues = Value; }
    bool GetinitializingValues() override { return FinitializingValues; }
    void SetNoRemoveForms(bool Value) override { FNoRemoveForms = Value; }
    bool GetNoRemoveForms() override { return FNoRemoveForms; }
    TIntfPtr<IDataTransferItem> FindItemByItemID(const QString& ID) override;
    TIntfPtr<IDataTransferItem> FindItemByAnalytic(const QString& Analytic) override;
    bool FindAllItemsByAnalytic(const QString& Analytic,
                                std::vector<TIntfPtr<IDataTransferItem>>& Items) override;
    bool FindByAnalytic(const QString& Analytic, QString& FieldSymbol, QString& FormClassName) override;

protected:
    bool FinitializingValues = false;
    bool FNoRemoveForms = false;
    std::vector<TDataTransferForm*> FForms;
};

// A model message as a data-transfer message; empty (err_Info) without a set.
TIntfPtr<IDataTransferError> CreateDataTransferError(TCustomDataTransferSet* Set, bool Mode,
                                                     bool UseAssistantText, const TError* Message);
// Box references "<poz_ID>" written out as the boxes' labels (qualified: with form and person).
QString ConvertPozReferences(TCustomDataTransferSet* Set, const QString& Text, bool Qualified);
