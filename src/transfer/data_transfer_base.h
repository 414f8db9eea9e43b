#pragma once
// The counted bases of the data-transfer view: the object that may free itself at a count of zero, the
// one with an events sink, the data-transfer object with its tag and number, and the message object.

#include "transfer/data_transfer_intf.h"

#include <atomic>

namespace UDataTransferImpl {

class TMainInterfacedObject : public virtual IInterface {
public:
    static inline const QUuid IID_IInterface = QUuid::fromString(u"{00000000-0000-0000-C000-000000000046}");

    TMainInterfacedObject() = default;
    TMainInterfacedObject(const TMainInterfacedObject&) = delete;
    TMainInterfacedObject& operator=(const TMainInterfacedObject&) = delete;
    virtual ~TMainInterfacedObject();

    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override;
    int _Release() override;
    int _RefCount() const { return FRefCount.load(); }
    bool IsDestroyed() const { return FIsDestroyed; }
    bool AutoFree() const { return FAutoFree; }
    void SetAutoFree(bool v) { FAutoFree = v; }
    // Frees the object now (its owner's explicit free); nothing once its destruction has begun.
    void Free();

    // Class name without namespaces.
    QString ClassName() const;

protected:
    // The object answers IID with pIntf.
    static int Answer(void* pIntf, IInterface* pCounted, void** Obj);

    bool FAutoFree = true;
    bool FIsDestroyed = false;
    std::atomic<int> FRefCount{0};
};

} // namespace UDataTransferImpl

class TMainInterfacedObjectWithEvents : public UDataTransferImpl::TMainInterfacedObject,
                                        public virtual ITarkoLibInterface {
public:
    ~TMainInterfacedObjectWithEvents() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    void SetEvents(ITarkoLibInterfaceEvents* Value) override { FEvents = Value; }
    TIntfPtr<ITarkoLibInterfaceEvents> GetEvents() override { return FEvents; }

protected:
    // Tells the events sink, once, that the object goes (the first step of every destructor that tears down).
    void NotifyDestroyed();

    TIntfPtr<ITarkoLibInterfaceEvents> FEvents;

private:
    bool FDestroyedNotified = false;
};

class TDataTransfer : public TMainInterfacedObjectWithEvents, public virtual IDataTransfer {
public:
    int QueryInterface(const QUuid& IID, void** Obj) override;
    void SetTag(uint16_t Value) override { FTag = Value; }
    uint16_t GetTag() override { return FTag; }
    int QueryInterfaceStr(const QString& IID, void** Obj) override;
    int ErrorCount() override { return 0; }
    TIntfPtr<IDataTransferError> GetError(int Index) override { return {}; }
    // The object's number, given on the first call from a counter shared by every thread (from 1).
    int IDObj();
    uint16_t Tag() const { return FTag; }

protected:
    uint16_t FTag = 0;
    int FID = 0;
};

class TDataTransferError : public UDataTransferImpl::TMainInterfacedObject,
                           public virtual IDataTransferError {
public:
    QString GetText() override { return FText; }
    QString GetTextEx() override { return FTextEx; }
    TDataTransferErrorWeight GetWeight() override { return FWeight; }
    void SetError(const QString& AText, TDataTransferErrorWeight AWeight) {
        FText = AText;
        FWeight = AWeight;
    }
    void SetTextEx(const QString& v) { FTextEx = v; }
    void SetText(const QString& v) { FText = v; }
    void SetWeight(TDataTransferErrorWeight v) { FWeight = v; }

private:
    QString FText;
    QString FTextEx;
    TDataTransferErrorWeight FWeight = err_Info;
};

// The error of an operation of another value kind (and of any operation a class leaves to a subclass).
[[noreturn]] void AbstractCallError();
