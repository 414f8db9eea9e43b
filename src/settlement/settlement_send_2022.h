/*
 * Each callback object takes what it needs in its constructor and is then driven through the
 * interface it implements. The save object is given the list of forms and two events, one of which
 * has a parameter of the other's type; the amount and UPO objects are given the settlement core,
 * the latter with an event as well. All three start with a reference count of zero, so whoever
 * creates them holds no counted reference yet. They keep plain pointers to the list and the core,
 * which have to outlive them.
 */
#pragma once
// E-filing the marked forms of a settlement: the events of the sending and the three callback objects
// the e-form library calls while its wizard runs.

#include "settlement/calc_module_intf.h"
#include "transfer/year/send_edek_intf.h"

#include <atomic>
#include <functional>
#include <vector>

class TPITFormul;
class TRozliczenie;

using TSendSaveEdekEvent = std::function<bool(ICustomSendToEDeklaracje* SendToEDeklaracje,
                                              const std::vector<TPITFormul*>& FormulList,
                                              const std::function<void(TRozliczenie*)>& OnSaveSendEvent)>;
// False stops the sending.
using TOnSendErrorEvent = std::function<bool(TRozliczenie* Sender, int ErrorID, const QString& ErrorText)>;
using TOnSendUPOPrintEvent = std::function<bool(IRozliczenieCore* Sender, const QString& Status,
                                                const QString& XML, const QString& UPO)>;

// Counted without an interface identifier: handed over, never asked for.
class TSendToEdeklaracje_OnSaveData : public virtual ISendToEdeklaracje_OnSaveData {
public:
    TSendToEdeklaracje_OnSaveData(const std::vector<TPITFormul*>* FormulList,
                                  std::function<void(TRozliczenie*)> OnSaveSendEvent,
                                  TSendSaveEdekEvent OnSendSaveEdekEvent);
    virtual ~TSendToEdeklaracje_OnSaveData() = default;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return ++FRefCount; }
    int _Release() override;
    void SaveSendResult(ICustomSendToEDeklaracje* Sender, IDataTransferForm* Form,
                        const QString& Data) override;
    bool AutoFree() const { return FAutoFree; }
    void SetAutoFree(bool Value) { FAutoFree = Value; }
    bool SavedData() const { return FSavedData; }

private:
    bool FAutoFree = true;
    std::atomic<int> FRefCount{0};
    // The list itself is not copied and the defaulted destructor does not free it: the vector must
    // stay alive as long as this object may be called.
    const std::vector<TPITFormul*>* FFormulList;
    std::function<void(TRozliczenie*)> FOnSaveSendEvent;
    TSendSaveEdekEvent FOnSendSaveEdekEvent;
    bool FSavedData = false;
};

class TSendToEdeklaracje_OnGetKwota : public IEFormZubLibGetKwotaPop {
public:
    explicit TSendToEdeklaracje_OnGetKwota(IRozliczenieCore* RozliczenieCore)
        : FRozliczenieCore(RozliczenieCore) {}
    virtual ~TSendToEdeklaracje_OnGetKwota() = default;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return ++FRefCount; }
    // Only counts: reaching zero deletes nothing here, nor in the UPO object below. The creator
    // owns the object and must keep it until the library has finished with it.
    int _Release() override { return --FRefCount; }
    bool GetKwota(intptr_t ParentWindowHandle, int64_t& Kwota) override;

private:
    IRozliczenieCore* FRozliczenieCore;
    std::atomic<int> FRefCount{0};
};

class TSendToEdeklaracje_UPOPrint : public IEFormZubLibUPOPrint {
public:
    TSendToEdeklaracje_UPOPrint(IRozliczenieCore* RozliczenieCore, TOnSendUPOPrintEvent SendUPOPrintEvent)
        : FRozliczenieCore(RozliczenieCore), FSendUPOPrintEvent(std::move(SendUPOPrintEvent)) {}
    virtual ~TSendToEdeklaracje_UPOPrint() = default;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return ++FRefCount; }
    int _Release() override { return --FRefCount; }
    void Exec(intptr_t ParentWindowHandle, const QString& Status, const QString& XML,
              const QString& UPO) override;

private:
    IRozliczenieCore* FRozliczenieCore;
    TOnSendUPOPrintEvent FSendUPOPrintEvent;
    // Atomic, so that the count stays right when references are taken and dropped on different
    // threads; the other members have no such protection.
    std::atomic<int> FRefCount{0};
};
