#include "calc/framework/main_interfaced_object.h"

#include <QHash>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace main_interfaced_object_cpp {
// Per thread, so form sets calculated on worker threads share nothing mutable. Keyed by the type's record:
// hashing a pointer is cheap where hashing the type's name is not (a type met under two records is only
// demangled twice).
thread_local QHash<const std::type_info*, QString> gClassNames;
// A small table in front of it: the rules ask the names of the same few classes over and over.
struct TNameSlot {
    const std::type_info* Type = nullptr;
    QString Name;
};
constexpr int NameSlotBits = 8;
thread_local TNameSlot gNameSlots[1 << NameSlotBits];

QString Demangle(const std::type_info& pInfo) {
    int status = 0;
    char* raw = abi::__cxa_demangle(pInfo.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && raw ? raw : pInfo.name());
    std::free(raw);
    // Strip namespaces outside template arguments.
    int depth = 0, start = 0;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        else if (depth == 0 && c == u':' && i + 1 < name.size() && name[i + 1] == u':') {
            start = i + 2;
            ++i;
        }
    }
    return name.mid(start);
}
} // namespace main_interfaced_object_cpp

QString TMainInterfacedObject::ClassName() const {
    using namespace main_interfaced_object_cpp;
    const std::type_info* key = &typeid(*this);
    TNameSlot& slot =
        gNameSlots[(reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull >> (64 - NameSlotBits)];
    if (slot.Type == key) return slot.Name;
    auto it = gClassNames.constFind(key);
    slot.Name = it != gClassNames.constEnd() ? *it : *gClassNames.insert(key, Demangle(typeid(*this)));
    slot.Type = key;
    return slot.Name;
}
