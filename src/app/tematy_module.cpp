/*
 * Finds the question collection of the active calculation module's year among its resources,
 * copies it to memory and parses it into a TTematy. Reload does all the work, and the constructor
 * runs it once. FActive, FTematy and FMemoryStream change together, so an inactive module holds no
 * tree.
 */
#include "app/tematy_module.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "base/exception.h"
#include "calc/framework/resources.h"

#include <QDebug>

TTematyModule::TTematyModule(TRozliczenieCore* RozliczenieCore) : FRozliczenieCore(RozliczenieCore) {
    Reload();
}

TTematyModule::~TTematyModule() = default;

bool TTematyModule::Reload() {
    TCalcModuleNG* m = FRozliczenieCore ? FRozliczenieCore->ActiveCalcModuleNG() : nullptr;
    // For the year 2023 the name is "OpracPytanUzytkownik2023_XML"; it is looked up in upper case.
    const QString name = m ? QStringLiteral("OpracPytanUzytkownik") + QString::number(m->RokPodatkowy()) +
                                 QStringLiteral("_XML")
                           : QString();
    // The shortcut needs FActive as well: after a failed load the name is already noted, and a new
    // call must try again.
    if (!name.isEmpty() && name == FLastLoadResName && FActive) return true;
    // Pointers obtained from Tematy() end here.
    FTematy.reset();
    FMemoryStream.reset();
    FActive = false;
    FLastLoadResName = name;
    if (!m) return false;
    const TResourceModule* res = m->GetResourceHandle();
    if (!ResourceExists(name.toUpper(), res)) return false;
    try {
        FMemoryStream = std::make_unique<QByteArray>();
        CopyResourceToStream(name.toUpper(), *FMemoryStream, res);
        auto tematy = std::make_unique<uTematy::TTematy>();
        tematy->Open(FMemoryStream.get());
        // The tree is handed over after Open has succeeded, so an exception cannot leave a
        // half-read one in the member.
        FTematy = std::move(tematy);
        FActive = true;
    } catch (const std::exception& e) {
        qWarning().noquote()
            << QStringLiteral("Pytania użytkowników (%1): %2").arg(name, QString::fromUtf8(e.what()));
        FTematy.reset();
        FMemoryStream.reset();
    }
    return FActive;
}

bool TTematyModule::GetIsGUIDExists(const QString& Text) const {
    if (Text.isEmpty() || !FTematy) return false;
    return FTematy->Find(Text)->Count() > 0;
}
