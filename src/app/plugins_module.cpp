/*
 * Loads the extension libraries found in one folder and looks up which of their items serves a
 * given form field. Each file that loads, exports the entry function and hands out a list becomes
 * an entry of the vector; the rest are logged and dropped. Lookups walk the vector in load order,
 * which is file name order. Objects obtained from a library are reference counted and their code
 * lives inside it, so they must be released before the library is unloaded.
 */
#include "app/plugins_module.h"

#include "app/utils/dll_base_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

namespace plugins_module_cpp {
Q_LOGGING_CATEGORY(lcPlugins, "ryco.plugins")
const QString cSuffix = QStringLiteral(".RycoZubExt.so");
} // namespace plugins_module_cpp

using namespace plugins_module_cpp;

TPluginLibrary::~TPluginLibrary() {
    // The list goes first: its _Release runs code of the library, which is no longer mapped after
    // unload.
    if (FRycoZubIntfList) FRycoZubIntfList->_Release();
    FRycoZubIntfList = nullptr;
    if (FHandle) FHandle->unload();
}

void TPluginLibrary::TryToLoad(std::vector<std::unique_ptr<TPluginLibrary>>& Plugins,
                               const QString& FileName) {
    std::unique_ptr<TPluginLibrary> p(new TPluginLibrary());
    p->FHandle = std::make_unique<QLibrary>(FileName);
    if (!p->FHandle->load()) {
        qCInfo(lcPlugins).noquote() << "Pominięto bibliotekę rozszerzeń" << FileName
                                    << p->FHandle->errorString();
        return;
    }
    auto get = reinterpret_cast<TGetRycoZubIntfList>(p->FHandle->resolve("GetRycoZubIntfList"));
    if (!get) {
        qCInfo(lcPlugins).noquote() << "Pominięto bibliotekę rozszerzeń bez GetRycoZubIntfList:" << FileName;
        p->FHandle->unload();
        return;
    }
    IRycoZubIntfList* list = nullptr;
    get(&list);
    if (!list) {
        qCInfo(lcPlugins).noquote() << "Biblioteka rozszerzeń nie oferuje nic:" << FileName;
        p->FHandle->unload();
        return;
    }
    // The list now belongs to p, whose destructor releases it. The early returns above leave this
    // field null, so nothing is released for them.
    p->FRycoZubIntfList = list;
    p->FFileName = QFileInfo(FileName).fileName();
    Plugins.push_back(std::move(p));
}

TPluginsModule::TPluginsModule(const QString& Folder) {
    const QDir dir(Folder.isEmpty() ? TDLLBaseModule::ProgramFolder() : Folder);
    if (!dir.exists()) return;
    // Regular files of the folder itself, by full path, in name order.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& f : files) {
        // The suffix is compared without regard to case, and symbolic links are skipped even when
        // they point to a regular file.
        if (!f.fileName().endsWith(cSuffix, Qt::CaseInsensitive) || f.isSymLink() || !f.isFile()) continue;
        TPluginLibrary::TryToLoad(FPlugins, f.absoluteFilePath());
    }
}

TPluginsModule::~TPluginsModule() {
    // Removes from the back, so libraries are unloaded in the reverse of their load order.
    while (!FPlugins.empty())
        FPlugins.pop_back();
}

void TPluginsModule::ForEachFieldExtItem(const QString& FormSymbol, const QString& Analytic,
                                         const std::function<bool(IRycoZubIntfItem*)>& Visit) const {
    for (const auto& lib : FPlugins) {
        IRycoZubIntfList* list = lib->RycoZubIntfList();
        const int n = list ? list->GetCount() : 0;
        for (int i = 0; i < n; ++i) {
            TAdopted<IRycoZubIntfItem> item(list->GetItem(i));
            if (!item.P) continue;
            TAdopted<IRycoZubExtInfo> info(item.P->GetInfo());
            if (!info.P || info.P->GetKind() != cRycoZubExtKindField) continue;
            void* field = nullptr;
            // A field object returned here carries its own reference, which TAdopted gives back at
            // the end of the pass.
            if (!info.P->QueryInterface(IRycoZubExtField::IID, &field) || !field) continue;
            TAdopted<IRycoZubExtField> f(static_cast<IRycoZubExtField*>(field));
            if (!f.P->IsFieldSupported(ExtText(FormSymbol), ExtText(Analytic))) continue;
            // The item is released after this pass, so a visitor must take its own reference to
            // whatever it keeps. False ends the whole search; true moves on to the next library
            // through the break below.
            if (!Visit(item.P)) return;
            break;
        }
    }
}

IRycoZubExt* TPluginsModule::FindFieldExt(const QString& FormSymbol, const QString& Analytic,
                                          QString* Caption) const {
    IRycoZubExt* ext = nullptr;
    ForEachFieldExtItem(FormSymbol, Analytic, [&](IRycoZubIntfItem* item) {
        // This reference is not released here: it passes to the caller with the return value.
        ext = item->GetExt();
        if (ext && Caption) {
            TAdopted<IRycoZubExtInfo> extInfo(ext->GetInfo());
            *Caption = extInfo.P ? ExtString(extInfo.P->GetCaption()) : QString();
        }
        // False stops at the first match, even when its GetExt gave nullptr.
        return false;
    });
    return ext;
}
