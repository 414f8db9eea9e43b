#include "calc/framework/class_ids.h"

#include "calc/framework/main_interfaced_object.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <mutex>
#include <typeinfo>

namespace class_ids_cpp {

// The numbers of the process: given once and never changed, so each thread may remember what it was told.
std::mutex gMutex;
QHash<QString, TClassId> gNumbers;

TClassId Number(const QString& pName) {
    const std::lock_guard<std::mutex> lock(gMutex);
    auto it = gNumbers.constFind(pName);
    if (it != gNumbers.constEnd()) return *it;
    const TClassId id = TClassId(gNumbers.size());
    gNumbers.insert(pName, id);
    return id;
}

thread_local QHash<QString, TClassId> tNames;
thread_local QHash<const std::type_info*, TClassId> tTypes;
// A table in front of the types, large enough for the classes of a whole return: indexing a form asks every
// class of it, and a small table lost most of them to collisions.
struct TTypeSlot {
    const std::type_info* Type = nullptr;
    TClassId Id = -1;
};
constexpr int TypeSlotBits = 12;
thread_local TTypeSlot tTypeSlots[1 << TypeSlotBits];

// Literals by address: a small table in front of the names, as the same literals are asked over and over.
struct TLiteralSlot {
    const char* Name = nullptr;
    TClassId Id = -1;
};
constexpr int LiteralSlotBits = 9;
thread_local TLiteralSlot tLiteralSlots[1 << LiteralSlotBits];

} // namespace class_ids_cpp

TClassId ClassIdOfName(const QString& pName) {
    using namespace class_ids_cpp;
    auto it = tNames.constFind(pName);
    if (it != tNames.constEnd()) return *it;
    const TClassId id = Number(pName);
    tNames.insert(pName, id);
    return id;
}

TClassId ClassIdOfLiteral(TClassLiteral pLiteral) {
    using namespace class_ids_cpp;
    const char* pName = pLiteral.Text();
    TLiteralSlot& slot =
        tLiteralSlots[reinterpret_cast<uintptr_t>(pName) * 0x9E3779B97F4A7C15ull >> (64 - LiteralSlotBits)];
    if (slot.Name == pName) return slot.Id;
    const TClassId id = ClassIdOfName(QString::fromLatin1(pName));
    slot = {pName, id};
    return id;
}

TClassId ClassIdOf(const TMainInterfacedObject& pObject) {
    using namespace class_ids_cpp;
    const std::type_info* key = &typeid(pObject);
    TTypeSlot& slot =
        tTypeSlots[(reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull >> (64 - TypeSlotBits)];
    if (slot.Type == key) return slot.Id;
    auto it = tTypes.constFind(key);
    const TClassId id =
        it != tTypes.constEnd() ? *it : *tTypes.insert(key, ClassIdOfName(pObject.ClassName()));
    slot = {key, id};
    return id;
}
