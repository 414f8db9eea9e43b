#pragma once
// The e-filing adapter as its callers see it. The callbacks for the authorisation amount and the receipt
// print are the e-form library's own (its header needs Qt only). The adapter lives in the e-filing bridge;
// the facade only creates it.

#include "calc/framework/resources.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "transfer/data_transfer_intf.h"

class ICustomSendToEDeklaracje;

// Told by the adapter when a queued form's result text changed.
class ISendToEdeklaracje_OnSaveData : public virtual IInterface {
public:
    virtual void SaveSendResult(ICustomSendToEDeklaracje* Sender, IDataTransferForm* Form,
                                const QString& Data) = 0;

protected:
    ~ISendToEdeklaracje_OnSaveData() = default;
};

class ICustomSendToEDeklaracje : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{5469CCDC-5E7B-4B19-AC8C-C7EB80358983}");
    virtual bool AddForm(IDataTransferForm* MainForm, const QString& FormSymbol, const QString& FormAlias,
                         const QString& Caption, const QString& UPOData) = 0;
    virtual bool AddChildForm(IDataTransferForm* MainForm, IDataTransferForm* Childform,
                              const QString& ChildFormSymbol, const QString& ChildFormAlias,
                              const QString& Caption) = 0;
    virtual bool SendToEDeklaracje(intptr_t ParentWindow) = 0;
    virtual QString eDekStatus(IDataTransferForm* Form) = 0;
    virtual QString eDekNrRef(IDataTransferForm* Form) = 0;
    virtual QString eDekUPOData(IDataTransferForm* Form) = 0;
    virtual bool GetLastError(int& errID, QString& errText) = 0;
    virtual void Clear() = 0;
    virtual void SetUPOPrint(IEFormZubLibUPOPrint* UPOPrint) = 0;
    virtual void SetGetKwotaPop(IEFormZubLibGetKwotaPop* GetKwotaPop) = 0;
    virtual void SetOnSaveData(ISendToEdeklaracje_OnSaveData* OnSaveData) = 0;
    // The bound e-form library (its own interface family, see platform/eformzublib); nil on failure.
    virtual IEFormZubLibMainIntf* Intf() = 0;
    // The definition text of a form symbol from the data resources of Module (nil: the program's own).
    virtual QString GetDIGX(const TResourceModule* Module, const QString& FormSymbol) = 0;
    // The library's "ReadStatus" export; nil when the adapter did not load the library file itself.
    virtual void* GetReadStatusProc() = 0;

protected:
    ~ICustomSendToEDeklaracje() = default;
};

class ICustomSendToEDeklaracjeEx : public virtual ICustomSendToEDeklaracje {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C52E93B6-203C-48AF-B133-569DEE3DEB14}");
    using ICustomSendToEDeklaracje::AddForm;
    using ICustomSendToEDeklaracje::GetDIGX;
    virtual QString GetDIGX(const TResourceModule* Module, const QString& FormSymbol,
                            const QString& DIGXName) = 0;
    virtual bool AddForm(IDataTransferForm* MainForm, const QString& FormSymbol, const QString& FormAlias,
                         const QString& Caption, const QString& UPOData, const QString& DIGXName) = 0;

protected:
    ~ICustomSendToEDeklaracjeEx() = default;
};
