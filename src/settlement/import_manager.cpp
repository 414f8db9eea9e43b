#include "settlement/import_manager.h"

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/kwoty_autoryzacyjne.h"
#include "settlement/rozliczenie.h"
#include "settlement/xml_attr.h"

#include "calc/framework/format_settings.h"
#include "calc/framework/resources.h"

#include <pugixml.hpp>

namespace import_manager {

const TResourceModule* ResourceHandle(IRozliczenieCore* Core) {
    ICalcModuleNG* m = Core ? Core->ActiveCalcModule() : nullptr;
    return m ? m->GetResourceHandle() : nullptr;
}

// A typed amount as the program reads it: blanks, the currency text and a dot decimal mark allowed.
bool ParseTypedCurrency(QString Text, Currency& Value) {
    Text.remove(QLatin1Char(' '));
    Text.remove(QChar(0x00A0));
    Text.remove(QStringLiteral("zł"), Qt::CaseInsensitive);
    if (!Text.contains(QLatin1Char(','))) Text.replace(QLatin1Char('.'), QLatin1Char(','));
    return TryStrToCurr(Text, Value, CalcFormatSettings());
}

bool ValueTrue(const pugi::xml_node& Field) {
    const QString v = XmlAttr(Field, "VALUE").toUpper();
    return v == QLatin1String("TRUE") || v == QLatin1String("-1") || v == QLatin1String("1");
}

} // namespace import_manager

using namespace import_manager;

TImportOldFileCache::TImportOldFileCache(IRozliczenieCore* RozliczenieCore, const QString& FormulSymbol,
                                         TImportManager* Manager)
    : FRozliczenieCore(RozliczenieCore), FManager(Manager), FFormulSymbol(FormulSymbol.toUpper()) {}

bool TImportOldFileCache::CanImport(const QString& Analytic) {
    QString path = Analytic;
    path.remove(QStringLiteral("_parent"), Qt::CaseInsensitive);
    TImportManager* manager = FManager ? FManager : FRozliczenieCore ? FRozliczenieCore->ImportManager() : nullptr;
    if (!manager || manager->ImportType() != itPrieviousYear) return true;
    if (FImportFileExists == ifeUndef) {
        FImportFileExists = ifeFalse;
        const QString name = FFormulSymbol + QStringLiteral("_FI");
        const TResourceModule* module = ResourceHandle(FRozliczenieCore);
        if (ResourceExists(name, module)) {
            QString text = LoadResourceTextByCodec(name, "windows-1250", module);
            text.remove(QLatin1Char('{'));
            text.remove(QLatin1Char('}'));
            text = text.toUpper();
            if (!text.trimmed().isEmpty()) {
                FAnalytics = std::make_unique<QStringList>();
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    const QString t = line.trimmed();
                    if (!t.isEmpty()) FAnalytics->append(t);
                }
                FImportFileExists = ifeTrue;
            }
        }
    }
    if (!FAnalytics) return false;
    if (path == QLatin1String("*")) return true;
    return FAnalytics->contains(path.toUpper());
}

TImportManager::TImportManager(IRozliczenieCore* RozliczenieCore, int RokKwotyAutoryzujacej)
    : FRozliczenieCore(RozliczenieCore) {
    if (RokKwotyAutoryzujacej >= -1) {
        FRokKwotyAutoryzujacej = RokKwotyAutoryzujacej;
    } else {
        ICalcModuleNG* m = RozliczenieCore ? RozliczenieCore->ActiveCalcModule() : nullptr;
        FRokKwotyAutoryzujacej = m ? m->RokPodatkowy() - 1 : -1;
    }
}

TImportManager::~TImportManager() = default;

void TImportManager::ImportKwotaAutoryzacyjna(TPITFormul* PITFormul, const pugi::xml_node& FieldNode) {
    if (!FieldNode || !PITFormul || FImportingYear != FRokKwotyAutoryzujacej) return;
    if (!FGetOnlyKwotyAutoryzacyjne && !FImportWithKwotyAutoryzacyjne) return;
    TRozliczenie* r = PITFormul->Rozliczenie();
    if (!r) return;
    const QString analytic = XmlAttr(FieldNode, "ANALYTIC").toUpper();
    TImportKwotaAytoryzacyjnaList* list = r->EnsureKwotaAutoryzacyjnaList();
    TImportKwotaAytoryzacyjna* chosen = nullptr;
    for (int i = 0; i < list->Count() && !chosen; ++i) {
        TImportKwotaAytoryzacyjna* c = list->Items(i);
        if (c->Analytic() == analytic && PITFormul->GetIsKogoWspolny(c->Kogo())) chosen = c;
    }
    if (!chosen) return;
    if (dynamic_cast<uRozliczenie::TPIT40A11A*>(PITFormul)) {
        pugi::xml_node pit40a, pit11a;
        for (pugi::xml_node f : FieldNode.parent().children("FIELD")) {
            const QString a = XmlAttr(f, "ANALYTIC").toUpper();
            if (!pit40a && a.contains(QLatin1String("PIT40A11A_SKRESLENIEPIT40A"))) pit40a = f;
            if (!pit11a && a.contains(QLatin1String("PIT40A11A_SKRESLENIEPIT11A"))) pit11a = f;
        }
        if (!pit40a || !pit11a || ValueTrue(pit40a) || !ValueTrue(pit11a)) return;
    }
    Currency value;
    if (ParseTypedCurrency(XmlAttr(FieldNode, "VALUE"), value))
        chosen->SetCurrency(CurrToStr(value, CalcFormatSettings()).replace(QLatin1Char('.'), QLatin1Char(',')));
    else
        chosen->SetCurrency(QString());
}

bool TImportManager::CanImportAnalytic(const QString& FormulSymbol, const QString& Analytic) {
    if (!FImportAnalyticFilter || FGetOnlyKwotyAutoryzacyjne) return true;
    const QString symbol = FormulSymbol.toUpper();
    for (const auto& c : FImportOldFileCacheList)
        if (c->FormulSymbol() == symbol) return c->CanImport(Analytic);
    FImportOldFileCacheList.push_back(std::make_unique<TImportOldFileCache>(FRozliczenieCore, symbol, this));
    return FImportOldFileCacheList.back()->CanImport(Analytic);
}
