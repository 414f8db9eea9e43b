#pragma once
// The e-filing adapter: queues the forms of a settlement with the names the e-form library needs, finds
// each form kind's e-filing definition, hands the library the data text, runs its wizard and keeps, per
// queued form, the result text, status and reference number the library reports.

#include "services/efiling/edek_forms.h"
#include "transfer/data_transfer_base.h"
#include "transfer/year/transfer_exports.h"

#include <memory>

class QLibrary;

namespace USendToEDeklaracje {

// The library file, loaded by full path from the program's folder when the program does not carry it.
inline const QString cEFormZubLibFile = QStringLiteral("libeFormZubLib.so");

class TEFormZub : public UDataTransferImpl::TMainInterfacedObject,
                  public virtual ICustomSendToEDeklaracjeEx,
                  public IEFormZubLibOnSaveData {
public:
    explicit TEFormZub(ICustomDataTransferSet* ASet);
    explicit TEFormZub(const QString& AData);
    ~TEFormZub() override;

    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return TMainInterfacedObject::_AddRef(); }
    int _Release() override { return TMainInterfacedObject::_Release(); }

    bool AddForm(IDataTransferForm* MainForm, const QString& FormSymbol, const QString& FormAlias,
                 const QString& Caption, const QString& UPOData) override;
    bool AddForm(IDataTransferForm* MainForm, const QString& FormSymbol, const QString& FormAlias,
                 const QString& Caption, const QString& UPOData, const QString& DIGXName) override;
    bool AddChildForm(IDataTransferForm* MainForm, IDataTransferForm* Childform,
                      const QString& ChildFormSymbol, const QString& ChildFormAlias,
                      const QString& Caption) override;
    bool SendToEDeklaracje(intptr_t ParentWindow) override;
    QString eDekStatus(IDataTransferForm* Form) override;
    QString eDekNrRef(IDataTransferForm* Form) override;
    QString eDekUPOData(IDataTransferForm* Form) override;
    bool GetLastError(int& errID, QString& errText) override;
    void Clear() override;
    void SetUPOPrint(IEFormZubLibUPOPrint* UPOPrint) override { FUPOPrint = UPOPrint; }
    void SetGetKwotaPop(IEFormZubLibGetKwotaPop* GetKwotaPop) override { FGetKwotaPop = GetKwotaPop; }
    void SetOnSaveData(ISendToEdeklaracje_OnSaveData* OnSaveData) override { FOnSaveData = OnSaveData; }
    IEFormZubLibMainIntf* Intf() override;
    QString GetDIGX(const TResourceModule* Module, const QString& FormSymbol) override;
    QString GetDIGX(const TResourceModule* Module, const QString& FormSymbol,
                    const QString& DIGXName) override;
    void* GetReadStatusProc() override;

    // Called by the library while its wizard runs.
    void SaveFormData(const QString& ID, const QString& Unused) override;

    // The program's INI file holding the section "edeklaracje" (tests point it elsewhere).
    static QString ProgramIniFile();
    static void SetProgramIniFile(const QString& FileName);
    // The module whose data resources hold the definitions (nil: the program's own).
    static void SetDIGXModule(const TResourceModule* Module);

private:
    void ReadFormResult(TRForms& Form);
    bool StoreResultText(TRForms& Form, const QString& Text);
    TRForms* FindMain(IDataTransferForm* Form) const;

    std::unique_ptr<QLibrary> Flib;
    TIntfPtr<IEFormZubLibMainIntf> FIntf;
    TDIGXList FDIGXList;
    TFormsList FForms;
    TIntfPtr<ICustomDataTransferSet> FSet;
    QString FData;
    TErrors FErrors;
    TIntfPtr<IEFormZubLibUPOPrint> FUPOPrint;
    TIntfPtr<IEFormZubLibGetKwotaPop> FGetKwotaPop;
    TIntfPtr<ISendToEdeklaracje_OnSaveData> FOnSaveData;
};

} // namespace USendToEDeklaracje

namespace Ex2022::USendToEDeklaracjeForYear {

class TEFormZub : public USendToEDeklaracje::TEFormZub,
                  public virtual ISendToEDeklaracje,
                  public virtual ISendToEDeklaracjeEx {
public:
    explicit TEFormZub(IDataTransferSet* ASet);
    explicit TEFormZub(const QString& AData) : USendToEDeklaracje::TEFormZub(AData) {}
    int QueryInterface(const QUuid& IID, void** Obj) override;
};

} // namespace Ex2022::USendToEDeklaracjeForYear

// Installs the bridge's pieces behind the facade's adapter exports and the receipt refresh.
void RejestrujEFiling();
