/*
 * Keeps one table of form factories by class name for the whole process, behind a read-write lock.
 * Lookups share the lock and changes hold it alone, so a caller sees the table either before or
 * after a change. Create takes its factory out under the lock and runs it afterwards.
 */
#include "calc/framework/form_registry.h"

#include "calc/framework/form_bases.h"

#include <QHash>
#include <QReadWriteLock>

namespace form_registry_cpp {
struct Registry {
    QReadWriteLock Lock;
    QHash<QString, TFormClassFactory> Factories;
};
Registry& Instance() {
    static Registry registry;
    return registry;
}
} // namespace form_registry_cpp

void TFormRegistry::Register(const QString& pClassName, TFormClassFactory pFactory) {
    auto& r = form_registry_cpp::Instance();
    QWriteLocker lock(&r.Lock);
    // A second registration under the same name replaces the first.
    r.Factories.insert(pClassName, std::move(pFactory));
}

bool TFormRegistry::IsRegistered(const QString& pClassName) {
    auto& r = form_registry_cpp::Instance();
    QReadLocker lock(&r.Lock);
    return r.Factories.contains(pClassName);
}

TFormularz* TFormRegistry::Create(const QString& pClassName, TFormNode* AParent, TKogoDane AKogoDane,
                                  pugi::xml_node_struct* pNode) {
    auto& r = form_registry_cpp::Instance();
    TFormClassFactory factory;
    {
        QReadLocker lock(&r.Lock);
        // Copied out so that the lock is free while the factory runs: one that registers a class
        // would otherwise wait for this thread's own read lock. An unknown name gives an empty
        // function.
        factory = r.Factories.value(pClassName);
    }
    return factory ? factory(AParent, AKogoDane, pNode) : nullptr;
}

QStringList TFormRegistry::ClassNames() {
    auto& r = form_registry_cpp::Instance();
    QReadLocker lock(&r.Lock);
    QStringList names = r.Factories.keys();
    names.sort();
    return names;
}

void TFormRegistry::Unregister(const QString& pClassName) {
    auto& r = form_registry_cpp::Instance();
    QWriteLocker lock(&r.Lock);
    r.Factories.remove(pClassName);
}

QHash<QString, TFormClassFactory> TFormRegistry::Snapshot() {
    auto& r = form_registry_cpp::Instance();
    QReadLocker lock(&r.Lock);
    return r.Factories;
}

void TFormRegistry::Restore(QHash<QString, TFormClassFactory> pFactories) {
    auto& r = form_registry_cpp::Instance();
    QWriteLocker lock(&r.Lock);
    r.Factories = std::move(pFactories);
}
