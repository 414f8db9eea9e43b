/*
 * Holds the process-wide link to the organisation module and the library flag that guards it, next
 * to symbol-list access and interface queries by GUID text. The flag must be set before
 * SetOPPModule is called, since a module passed earlier is dropped, not kept for later.
 */
#include "calc/framework/module_exports.h"

#include "base/exception.h"
#include "calc/framework/main_interfaced_object.h"

#include <QMutex>
#include <QRegularExpression>
#include <atomic>

const QUuid IOPPModule::IID = QUuid(QStringLiteral("{57BCCCB8-9F50-444E-895C-2A9F7B6A2E7B}"));

namespace module_exports_cpp {
struct TGlobal {
    QMutex Lock;
    std::shared_ptr<IOPPModule> FOPPModule;
};
TGlobal& Global() {
    static TGlobal global;
    return global;
}
std::atomic<bool> AsLibrary{false};
} // namespace module_exports_cpp

void SetApplicationType(uint8_t pType) {
    try {
        if (pType <= atAsystent) SetApplicationTypeValue(TApplicationType(pType));
    } catch (...) {
    }
}

void SetApplicationTestMode(uint8_t pMode) {
    try {
        if (pMode <= atmRelease) SetApplicationTestModeValue(TApplicationTestMode(pMode));
    } catch (...) {
    }
}

void SetRunningAsLibrary(bool v) {
    module_exports_cpp::AsLibrary.store(v);
}
bool RunningAsLibrary() {
    return module_exports_cpp::AsLibrary.load();
}

void SetOPPModule(std::shared_ptr<IOPPModule> OPPModule) {
    if (!RunningAsLibrary()) return;
    auto& g = module_exports_cpp::Global();
    QMutexLocker lock(&g.Lock);
    // A replaced module may be destroyed here with the lock held, so its destructor must not call
    // back into these two functions.
    g.FOPPModule = std::move(OPPModule);
}

std::shared_ptr<IOPPModule> GetOPPModule() {
    if (!RunningAsLibrary()) return nullptr;
    auto& g = module_exports_cpp::Global();
    QMutexLocker lock(&g.Lock);
    // The returned copy shares ownership, so the caller's module outlives a later replacement.
    return g.FOPPModule;
}

QString TFormulNameRecord::GetStdSymbol() const {
    return FStdSymbol.section(u'|', 0, 0);
}

// Counts separators plus one, so "A|B" gives 2 and "A|" also gives 2, the last symbol being empty.
int TFormulNameRecord::StdSymbolCount() const {
    return FStdSymbol.isEmpty() ? 0 : static_cast<int>(FStdSymbol.count(u'|')) + 1;
}

QString TFormulNameRecord::GetStdSymbolByIndex(int index) const {
    if (index < 0 || index >= StdSymbolCount())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
    return FStdSymbol.section(u'|', index, index);
}

namespace module_exports_cpp {
QUuid ParseGuid(const QString& pGuid) {
    static const QRegularExpression shape(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    // Checked first because QUuid turns unreadable text into a null id instead of reporting an
    // error.
    if (!shape.match(pGuid).hasMatch())
        throw ERycoError(QStringLiteral("'%1' nie jest poprawnym identyfikatorem GUID").arg(pGuid));
    return QUuid(pGuid);
}
} // namespace module_exports_cpp

bool SupportsStr(TMainInterfacedObject* pInstance, const QString& pGuid) {
    void* intf = nullptr;
    return SupportsStr(pInstance, pGuid, intf);
}

bool SupportsStr(TMainInterfacedObject* pInstance, const QString& pGuid, void*& pIntf) {
    // Parsed before the instance is looked at, so ill-formed text throws even for a null instance
    // and leaves pIntf untouched.
    const QUuid id = module_exports_cpp::ParseGuid(pGuid);
    pIntf = pInstance ? pInstance->QueryInterface(id) : nullptr;
    return pIntf != nullptr;
}
