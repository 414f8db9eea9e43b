/*
 * Decides which fields an import may take, fills in authorisation amounts, and translates form and
 * field symbols. TImportManager keeps one TImportOldFileCache per form symbol, and the cache asks
 * the manager for the import type. Filter lists, symbol maps and the sorted form map are built on
 * first use and then reused. The import methods themselves only report here that they are not
 * defined.
 */
#include "settlement/import_manager.h"
#include "calc/framework/text_values.h"

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/kwoty_autoryzacyjne.h"
#include "settlement/rozliczenie.h"

#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "calc/framework/resources.h"

#include "base/exception.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>

namespace import_manager {

const TResourceModule* ResourceHandle(IRozliczenieCore* Core) {
    ICalcModuleNG* m = Core ? Core->ActiveCalcModule() : nullptr;
    return m ? m->GetResourceHandle() : nullptr;
}

// "TRUE" in any case, "-1" and "1" count as true; every other text is false.
bool ValueTrue(const pugi::xml_node& Field) {
    const QString v = XmlAttr(Field, "VALUE").toUpper();
    return v == QLatin1String("TRUE") || v == QLatin1String("-1") || v == QLatin1String("1");
}

} // namespace import_manager

using namespace import_manager;

// The symbol is kept in upper case because CanImportAnalytic compares it exactly.
TImportOldFileCache::TImportOldFileCache(IRozliczenieCore* RozliczenieCore, const QString& FormulSymbol,
                                         TImportManager* Manager)
    : FRozliczenieCore(RozliczenieCore), FManager(Manager), FFormulSymbol(FormulSymbol.toUpper()) {}

bool TImportOldFileCache::CanImport(const QString& Analytic) {
    QString path = Analytic;
    // The marker is cut out wherever it stands and in any case: "Box_Parent" is looked up as
    // "Box".
    path.remove(QStringLiteral("_parent"), Qt::CaseInsensitive);
    TImportManager* manager = FManager           ? FManager
                              : FRozliczenieCore ? FRozliczenieCore->ImportManager()
                                                 : nullptr;
    // The list restricts only imports from the previous year; with no manager or another type,
    // every field passes.
    if (!manager || manager->ImportType() != itPrieviousYear) return true;
    if (FImportFileExists == ifeUndef) {
        // Set before the lookup, so a missing or blank resource is tried only once.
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
    // A form without a list imports nothing from the previous year.
    if (!FAnalytics) return false;
    // An asterisk asks only whether the form has a list at all.
    if (path == QLatin1String("*")) return true;
    return FAnalytics->contains(path.toUpper());
}

TImportManager::TImportManager(IRozliczenieCore* RozliczenieCore, int RokKwotyAutoryzujacej)
    : FRozliczenieCore(RozliczenieCore) {
    // -1 and above are taken as given. A lower value means the year before the active module's tax
    // year, so 2023 gives 2022, or -1 if there is no module.
    if (RokKwotyAutoryzujacej >= -1) {
        FRokKwotyAutoryzujacej = RokKwotyAutoryzujacej;
    } else {
        ICalcModuleNG* m = RozliczenieCore ? RozliczenieCore->ActiveCalcModule() : nullptr;
        FRokKwotyAutoryzujacej = m ? m->RokPodatkowy() - 1 : -1;
    }
}

TImportManager::~TImportManager() = default;

void TImportManager::ImportKwotaAutoryzacyjna(TPITFormul* PITFormul, const pugi::xml_node& FieldNode) {
    // Amounts are taken only from the one year chosen in the constructor.
    if (!FieldNode || !PITFormul || FImportingYear != FRokKwotyAutoryzujacej) return;
    if (!FGetOnlyKwotyAutoryzacyjne && !FImportWithKwotyAutoryzacyjne) return;
    TRozliczenie* r = PITFormul->Rozliczenie();
    if (!r) return;
    const QString analytic = XmlAttr(FieldNode, "ANALYTIC").toUpper();
    TImportKwotaAytoryzacyjnaList* list = r->EnsureKwotaAutoryzacyjnaList();
    TImportKwotaAytoryzacyjna* chosen = nullptr;
    // Stops at the first entry that matches both the field and the person.
    for (int i = 0; i < list->Count() && !chosen; ++i) {
        TImportKwotaAytoryzacyjna* c = list->Items(i);
        if (c->Analytic() == analytic && PITFormul->GetIsKogoWspolny(c->Kogo())) chosen = c;
    }
    if (!chosen) return;
    // For this form the amount counts only if both strike-out fields are present, the PIT40A one
    // is not true and the PIT11A one is. The loop searches the siblings of the amount's node and
    // keeps the first hit of each.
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
    // An unreadable amount clears the entry, so an earlier value doesn't remain.
    if (TryReadPlainAmountText(XmlAttr(FieldNode, "VALUE"), value))
        chosen->SetCurrency(
            CurrToStr(value, CalcFormatSettings()).replace(QLatin1Char('.'), QLatin1Char(',')));
    else
        chosen->SetCurrency(QString());
}

bool TImportManager::CanImportAnalytic(const QString& FormulSymbol, const QString& Analytic) {
    // The filter is bypassed while only authorisation amounts are being collected.
    if (!FImportAnalyticFilter || FGetOnlyKwotyAutoryzacyjne) return true;
    const QString symbol = FormulSymbol.toUpper();
    for (const auto& c : FImportOldFileCacheList)
        if (c->FormulSymbol() == symbol) return c->CanImport(Analytic);
    FImportOldFileCacheList.push_back(std::make_unique<TImportOldFileCache>(FRozliczenieCore, symbol, this));
    return FImportOldFileCacheList.back()->CanImport(Analytic);
}

TRozliczenie* TImportManager::Rozliczenie() const {
    return FRozliczenieCore ? FRozliczenieCore->CurrentRozliczenie() : nullptr;
}

// The reference is to a member that the next call clears and refills; copy it to keep the result.
const QStringList& TImportManager::GetSettings(const QString& XML) {
    FSettings.clear();
    LoadImportSettings(XML, FSettings);
    return FSettings;
}

QString TImportManager::NotDefined(const QString& Operation, bool TwoBlanks) const {
    if (TRozliczenie* r = Rozliczenie())
        return QStringLiteral("Metoda %1%2dla %3 roku nie została zdefiniowana")
            .arg(Operation, TwoBlanks ? QStringLiteral("  ") : QStringLiteral(" "), r->Rok());
    return QStringLiteral("Metoda %1 dla danego roku nie została zdefiniowana").arg(Operation);
}

// Like the four import methods after it, this returns null and gives the reason in Msg, so callers
// must test the result before using it.
std::unique_ptr<TRozliczenie> TImportManager::ImportFromXML(const QString&, int, QString& Msg, int) {
    Msg = NotDefined(QStringLiteral("ImportFromXML"));
    return nullptr;
}

std::unique_ptr<TRozliczenie> TImportManager::ImportPrieviousYear(TRozliczenie*, const QString&, QString& Msg,
                                                                  TRozliczenie*) {
    Msg = NotDefined(QStringLiteral("ImportPrieviousYear"));
    return nullptr;
}

std::unique_ptr<TRozliczenie> TImportManager::ImportOldRyco(const QString&, QString& Msg) {
    Msg = NotDefined(QStringLiteral("ImportOldRyco"));
    return nullptr;
}

std::unique_ptr<TRozliczenie> TImportManager::ImportIniText(const QString&, TImportTextSource, QString& Msg) {
    Msg = NotDefined(QStringLiteral("ImportIniText"), true);
    return nullptr;
}

std::unique_ptr<TRozliczenie> TImportManager::ImportXlsFile(const QString&, int, QString& Msg) {
    Msg = NotDefined(QStringLiteral("ImportXlsFile"));
    return nullptr;
}

QString TImportManager::GetCurrentFormulSymbol(const QString& OldRycoSymbol) {
    // Each index entry is the upper-case name, "=", and the line's position in the map. Once
    // built, the index isn't refreshed if the map changes.
    if (FFormulMapSymbolsSort.isEmpty() && !FFormulMapSymbols.isEmpty()) {
        for (int i = 0; i < FFormulMapSymbols.size(); ++i)
            FFormulMapSymbolsSort << FFormulMapSymbols[i].section(QLatin1Char('='), 0, 0).toUpper() +
                                         QLatin1Char('=') + QString::number(i);
        FFormulMapSymbolsSort.sort();
    }
    // The "=" is part of the key, so "PIT3" doesn't match an entry for "PIT36".
    const QString key = OldRycoSymbol.toUpper() + QLatin1Char('=');
    auto it = std::lower_bound(FFormulMapSymbolsSort.cbegin(), FFormulMapSymbolsSort.cend(), key);
    // Several lines of one name: the first line of the map wins.
    int best = -1;
    for (; it != FFormulMapSymbolsSort.cend() && it->startsWith(key); ++it) {
        const int line = it->mid(key.size()).toInt();
        if (best < 0 || line < best) best = line;
    }
    return best < 0 ? QString() : FFormulMapSymbols[best].section(QLatin1Char('='), 1);
}

QString TImportManager::GetConvertSymbolToAnalytic(const QString& FormulSymbol, const QString& FieldSymbol) {
    const QString symbol = FormulSymbol.toUpper();
    QStringList* map = nullptr;
    for (const auto& m : FMapSymbolsList)
        if (!m->isEmpty() && m->first().toUpper() == symbol) map = m.get();
    if (!map) {
        const TResourceModule* module = ResourceHandle(FRozliczenieCore);
        QString resource = symbol;
        // The borrowed map is still stored under ZAP3_4, so the next call finds it.
        if (symbol == QLatin1String("ZAP3_4") && !ResourceExists(QStringLiteral("ZAP3_4"), module))
            resource = QStringLiteral("ZAP3_3");
        auto list = std::make_unique<QStringList>();
        const QString name = resource + QStringLiteral("_MAPSYMBOLS");
        if (ResourceExists(name, module))
            for (const QString& l : LoadResourceTextByCodec(name, "UTF-8", module).split(QLatin1Char('\n')))
                if (!l.trimmed().isEmpty()) list->append(l.trimmed());
        // The first element names the list's form. It also keeps a list without a resource from
        // being empty, so that form isn't loaded again.
        list->prepend(symbol);
        // Stays valid after the move, because the vector holds pointers and the list itself
        // doesn't move.
        map = list.get();
        FMapSymbolsList.push_back(std::move(list));
    }
    // Starts at 1 to skip the form symbol.
    for (int i = 1; i < map->size(); ++i) {
        // Three quoted, comma-separated fields: box symbol, printed symbol, analytic path.
        QStringList f = (*map)[i].split(QLatin1Char(','));
        for (QString& x : f) {
            x = x.trimmed();
            if (x.size() >= 2 && x.startsWith(QLatin1Char('"')) && x.endsWith(QLatin1Char('"')))
                x = x.mid(1, x.size() - 2);
        }
        // Either symbol may match, with case respected. Lines with fewer than three fields are
        // passed over.
        if (f.size() >= 3 && (f[0] == FieldSymbol || f[1] == FieldSymbol)) return f[2];
    }
    return {};
}

// "dir/return.ryco2010" gives "2010" and "return.RycoNG2015" gives "2015". The remainder isn't
// checked to be a number: ".xml" gives "xml".
QString TImportManager::GetRokFromExtOldRycoFile(const QString& FileName) {
    const QString base = FileName.section(QLatin1Char('/'), -1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    QString ext = base.mid(dot);
    ext.remove(QLatin1Char('.'));
    ext.remove(QStringLiteral("RYCO"), Qt::CaseInsensitive);
    ext.remove(QStringLiteral("NG"), Qt::CaseInsensitive);
    return ext;
}

bool TImportManager::IsOldRycoFile(const QString& FileName) {
    // Names with these two prefixes are answered from the name alone, without opening a file.
    if (FileName.startsWith(QStringLiteral("RycoNGBufferStringPtr_"))) return true;
    if (FileName.startsWith(QStringLiteral("XMLBufferStringPtr_"))) return false;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw ERycoError(
            QStringLiteral("Nie można otworzyć pliku \"%1\". %2").arg(FileName, f.errorString()));
    const QByteArray head = f.read(9);
    // The literal is split because a hexadecimal escape takes every hex digit after it and would
    // swallow the "F3". A file shorter than nine bytes yields a shorter head and compares unequal.
    return head == QByteArray("\xFF\xFF\xFF"
                              "F3I_V_",
                              9);
}
