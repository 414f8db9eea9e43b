#pragma once
// Reference-counted base of the form model. The object always holds one reference of its own, so taking
// and releasing references never frees it: its owner frees it (nodes: their parent, through Free()).

#include <QString>
#include <QUuid>
#include <atomic>

class TMainInterfacedObject {
public:
    TMainInterfacedObject() = default;
    TMainInterfacedObject(const TMainInterfacedObject&) = delete;
    TMainInterfacedObject& operator=(const TMainInterfacedObject&) = delete;
    virtual ~TMainInterfacedObject() = default;

    // Run after the most derived constructor / before the destructor (see TFormNode::CreateObj, Free).
    virtual void AfterConstruction() { FRefCount.fetch_add(1); }
    virtual void BeforeDestruction() { FRefCount.fetch_sub(1); }

    int AddRef() { return FRefCount.fetch_add(1) + 1; }
    int Release() { return FRefCount.fetch_sub(1) - 1; } // never frees
    int RefCount() const { return FRefCount.load(); }

    // Interface query by GUID; nullptr when the object does not implement it.
    virtual void* QueryInterface(const QUuid& pIID) { return nullptr; }

    // Class name without namespaces (as class names appear in logs and box placeholders).
    QString ClassName() const;

private:
    std::atomic<int> FRefCount{0};
};
