/*
 * Keeps the count and the teardown state of the transfer objects. _AddRef and _Release move an
 * atomic count, and the release that brings it to zero deletes the object if FAutoFree is set;
 * Free deletes it whatever the count. FIsDestroyed is raised before either delete, so calls made
 * during teardown see it and do not delete again. QueryInterface goes from the most derived class
 * down to IInterface, and a successful answer has already been counted for the caller.
 */
#include "transfer/data_transfer_base.h"

#include "base/exception.h"
#include "calc/framework/module_exports.h"

#include <QHash>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace data_transfer_base_cpp {
// Shared by every thread: numbers stay unique when sets are built on several threads.
std::atomic<int> gIDObjCounter{0};
} // namespace data_transfer_base_cpp

namespace UDataTransferImpl {

TMainInterfacedObject::~TMainInterfacedObject() {
    FIsDestroyed = true;
    FRefCount.store(0);
}

int TMainInterfacedObject::Answer(void* pIntf, IInterface* pCounted, void** Obj) {
    *Obj = pIntf;
    // The caller owns this count and must give it back with _Release.
    pCounted->_AddRef();
    return S_OK_INTF;
}

int TMainInterfacedObject::QueryInterface(const QUuid& IID, void** Obj) {
    if (!Obj) return E_NOINTERFACE_INTF;
    *Obj = nullptr;
    if (IID == IID_IInterface) return Answer(static_cast<IInterface*>(this), this, Obj);
    return E_NOINTERFACE_INTF;
}

int TMainInterfacedObject::_AddRef() {
    return FRefCount.fetch_add(1) + 1;
}

int TMainInterfacedObject::_Release() {
    // A release that arrives during teardown changes nothing; otherwise it could reach zero again
    // and delete the object twice.
    if (FIsDestroyed) return 0;
    const int count = FRefCount.fetch_sub(1) - 1;
    if (count == 0 && FAutoFree) {
        FIsDestroyed = true;
        delete this;
    }
    return count;
}

void TMainInterfacedObject::Free() {
    if (FIsDestroyed) return;
    FIsDestroyed = true;
    FRefCount.store(0);
    delete this;
}

QString TMainInterfacedObject::ClassName() const {
    // Demangling costs far more than the lookup; every item registration asks its form's name.
    thread_local QHash<const std::type_info*, QString> names;
    // Before the hash, a slot per type's address: a registration asks a few types over and over.
    struct TRecent {
        const std::type_info* Type = nullptr;
        QString Name;
    };
    thread_local TRecent recent[64];
    const std::type_info* type = &typeid(*this);
    // The product's top six bits pick the slot, so the index runs from 0 to 63, the size of the
    // array. Two types may share a slot, hence the check of Type below.
    TRecent& r = recent[(reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 58];
    if (r.Type == type) return r.Name;
    auto it = names.constFind(type);
    if (it != names.constEnd()) {
        r.Type = type;
        r.Name = *it;
        return *it;
    }
    int status = 0;
    char* raw = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && raw ? raw : type->name());
    std::free(raw);
    const qsizetype colon = name.lastIndexOf(QStringLiteral("::"));
    if (colon >= 0) name = name.mid(colon + 2);
    names.insert(type, name);
    return name;
}

} // namespace UDataTransferImpl

TMainInterfacedObjectWithEvents::~TMainInterfacedObjectWithEvents() {
    NotifyDestroyed();
}

void TMainInterfacedObjectWithEvents::NotifyDestroyed() {
    FIsDestroyed = true;
    FRefCount.store(0);
    if (FDestroyedNotified) return;
    // A flag of its own is needed: Free and _Release set FIsDestroyed before the destructor runs,
    // when the sink has not been told yet.
    FDestroyedNotified = true;
    if (TIntfPtr<ITarkoLibInterfaceEvents> events = std::move(FEvents))
        events->ObjectDestroyed(static_cast<IInterface*>(this));
}

int TMainInterfacedObjectWithEvents::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == ITarkoLibInterface::IID)
        return Answer(static_cast<ITarkoLibInterface*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

int TDataTransfer::QueryInterface(const QUuid& IID, void** Obj) {
    return TMainInterfacedObjectWithEvents::QueryInterface(IID, Obj);
}

int TDataTransfer::QueryInterfaceStr(const QString& IID, void** Obj) {
    // The framework's GUID text rule (registry form in braces); it raises its error for any other text.
    SupportsStr(nullptr, IID);
    return QueryInterface(QUuid::fromString(IID), Obj);
}

int TDataTransfer::IDObj() {
    // Zero means not numbered yet.
    if (FID == 0) FID = data_transfer_base_cpp::gIDObjCounter.fetch_add(1) + 1;
    return FID;
}

void AbstractCallError() {
    throw ERycoError(QStringLiteral("Wywołanie metody abstrakcyjnej"));
}
