#pragma once
// Form classes by name: each form library registers its classes from an explicit registration function
// (no static initialisers), so a form set can create a form from its class name.

#include "calc/framework/calc_types.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

namespace pugi {
struct xml_node_struct;
}
class TFormNode;
class TFormularz;

// Creates the form under AParent for the person (ignored by forms of no person), loading it from the
// element when one is given.
using TFormClassFactory =
    std::function<TFormularz*(TFormNode* AParent, TKogoDane AKogoDane, pugi::xml_node_struct* pNode)>;

class TFormRegistry {
public:
    // Registration happens at start-up, before form sets are built; lookups may run on any thread.
    static void Register(const QString& pClassName, TFormClassFactory pFactory);
    static bool IsRegistered(const QString& pClassName);
    // nullptr when the name is not registered.
    static TFormularz* Create(const QString& pClassName, TFormNode* AParent, TKogoDane AKogoDane = kdUndef,
                              pugi::xml_node_struct* pNode = nullptr);
    static QStringList ClassNames();
    static void Unregister(const QString& pClassName);
    // The whole registry, for a caller that gives back what it found (a test suite registering its own
    // classes or doubles under real names).
    static QHash<QString, TFormClassFactory> Snapshot();
    static void Restore(QHash<QString, TFormClassFactory> pFactories);
};

// Registers T under its class name (namespaces dropped). Person-bound classes are created with the
// person and the element; others with their parent alone.
template <class T> void RegisterFormClass(const QString& pClassName) {
    TFormRegistry::Register(pClassName,
                            [](TFormNode* AParent, TKogoDane AKogoDane, pugi::xml_node_struct* pNode) {
                                if constexpr (std::is_constructible_v<T, TFormNode*, TKogoDane, QString, bool,
                                                                      pugi::xml_node_struct*>) {
                                    return static_cast<TFormularz*>(
                                        T::template CreateObj<T>(AParent, AKogoDane, QString(), true, pNode));
                                } else {
                                    (void)AKogoDane;
                                    (void)pNode;
                                    return static_cast<TFormularz*>(T::template CreateObj<T>(AParent));
                                }
                            });
}
