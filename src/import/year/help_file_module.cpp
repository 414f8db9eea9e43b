#include "import/year/help_file_module.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"
#include "calc/framework/resources.h"
#include "import/year/html_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <zip.h>

#include <memory>

namespace help_file_module {

QString ReadText(TCalcModuleNG* Module, const QString& Name) {
    return LoadResourceTextByCodec(Name, "windows-1250", Module ? Module->GetResourceHandle() : nullptr);
}

bool HasResource(TCalcModuleNG* Module, const QString& Name) {
    return ResourceExists(Name, Module ? Module->GetResourceHandle() : nullptr);
}

struct TZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// An entry name that stays inside the target folder: relative, no "..", no backslash, no drive.
bool SafeEntryName(const QString& Name) {
    if (Name.isEmpty() || Name.startsWith(u'/') || Name.contains(u'\\') || Name.contains(u':')) return false;
    for (const QString& part : Name.split(u'/'))
        if (part == QLatin1String("..")) return false;
    return true;
}

bool IsLink(zip_t* Zip, zip_uint64_t Index) {
    zip_uint8_t os = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Zip, Index, 0, &os, &attributes) != 0) return true;
    const zip_uint32_t mode = attributes >> 16;
    return os == ZIP_OPSYS_UNIX && (mode & 0170000) == 0120000;
}

} // namespace help_file_module

THelpFileModule::THelpFileModule() = default;

THelpFileModule::~THelpFileModule() {
    try {
        DeleteHelpFiles();
    } catch (...) {
    }
}

TCalcModuleNG* THelpFileModule::CalcModuleOf(void* AOwner) const {
    if (FHooks.CalcModuleOf) return FHooks.CalcModuleOf(AOwner);
    return Core && Core->CalcModulesNG() ? Core->CalcModulesNG()->HighestModule() : nullptr;
}

bool THelpFileModule::OpenedInEncyclopedia(TCalcModuleNG* Module, const QString& WindowTitle,
                                           const QString& Topic) {
    QString address;
    if (!Module->MorvaliaAddress(TWerdaliaType::ttUndef, true, address, Topic)) return false;
    if (FHooks.OpenAddress) FHooks.OpenAddress(address, WindowTitle);
    return true;
}

bool THelpFileModule::IsFormulResourceExists(const QString& FormulSymbol, TCalcModuleNG* CalcModuleNG) {
    using help_file_module::HasResource;
    return HasResource(CalcModuleNG, FormulSymbol + QStringLiteral("_HTM")) &&
           HasResource(CalcModuleNG, FormulSymbol + QStringLiteral("i_HTM")) &&
           HasResource(CalcModuleNG, FormulSymbol + QStringLiteral("s_HTM"));
}

QString THelpFileModule::GetMapField(const QString& FormulSymbol, TCalcModuleNG* CalcModuleNG,
                                     const QString& FieldNr) {
    const QString map = FormulSymbol + QStringLiteral("_HMF");
    if (FieldNr.isEmpty() || !help_file_module::HasResource(CalcModuleNG, map)) return {};
    const QString text = help_file_module::ReadText(CalcModuleNG, map);
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (line.startsWith(FieldNr + u'=') || line.contains(u',' + FieldNr + u'=') ||
            line.startsWith(FieldNr + u',') || line.contains(u',' + FieldNr + u',')) {
            const qsizetype eq = line.indexOf(u'=');
            return eq < 0 ? QString() : line.mid(eq + 1);
        }
    }
    return {};
}

void THelpFileModule::LoadFromResources(const QString& FormulSymbol, TCalcModuleNG* CalcModuleNG) {
    using help_file_module::ReadText;
    FHTMLPages.clear();
    FHTMLPages.push_back(THTMLPage::Create(FormulSymbol + QStringLiteral(".HTM"),
                                           ReadText(CalcModuleNG, FormulSymbol + QStringLiteral("_HTM"))));
    FHTMLPages.push_back(THTMLPage::Create(FormulSymbol + QStringLiteral("i.HTM"),
                                           ReadText(CalcModuleNG, FormulSymbol + QStringLiteral("i_HTM"))));
    FHTMLPages.push_back(THTMLPage::Create(FormulSymbol + QStringLiteral("s.HTM"),
                                           ReadText(CalcModuleNG, FormulSymbol + QStringLiteral("s_HTM"))));
}

QString THelpFileModule::CreateHelpFiles(const QString& FormulName, const QString& FormulSymbol,
                                         TCalcModuleNG* CalcModuleNG, const QString& NrPola) {
    const QString anchor = GetMapField(FormulSymbol, CalcModuleNG, NrPola);
    if ((!NrPola.isEmpty() && anchor.isEmpty()) || !IsFormulResourceExists(FormulSymbol, CalcModuleNG))
        return {};
    // One plain folder name: no separators, no "." or ".." of its own.
    QString folderName = FormulName;
    folderName.remove(QRegularExpression(QStringLiteral("[#%&*:?/\\\\|]")));
    folderName = folderName.trimmed();
    if (folderName.isEmpty() || folderName == QLatin1String(".") || folderName == QLatin1String(".."))
        folderName = QStringLiteral("pomoc");
    const QString folder = HTMLTempFolder() + folderName;
    if (!QDir().mkpath(folder))
        throw ERycoError(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
    const QString path = folder + u'/';
    LoadFromResources(FormulSymbol, CalcModuleNG);
    const THTMLPage* main = nullptr;
    THTMLPage* index = nullptr;
    for (THTMLPage& p : FHTMLPages) {
        if (p.Name.contains(QLatin1String("i.HTM")))
            index = &p;
        else if (p.Name.contains(QLatin1String(".HTM")) && !p.Name.contains(QLatin1String("s.HTM")))
            main = &p;
    }
    if (!anchor.isEmpty() && main && index) {
        const qsizetype at = index->HTML.toUpper().indexOf(main->Name.toUpper());
        if (at >= 0) index->HTML.insert(at + main->Name.size(), u'#' + anchor);
    }
    SavePagesToFiles(CalcModuleNG, path);
    return index ? path + index->Name : QString();
}

QString THelpFileModule::CreateHelpFiles(TCalcModuleNG* CalcModule, const QString& ResourceName) {
    const QString text = help_file_module::ReadText(CalcModule, ResourceName);
    const QString fileName = HTMLTempFolder() + QFileInfo(ResourceName).fileName() + QStringLiteral(".HTML");
    WriteHTMLFile(fileName, text);
    return fileName;
}

void THelpFileModule::SavePagesToFiles(TCalcModuleNG* CalcModule, const QString& PathFile) {
    if (FHTMLPages.empty()) return;
    struct TTargetTop {
        TTargetTop() { LinksTargetTop = true; }
        ~TTargetTop() { LinksTargetTop = false; }
    } targetTop;
    for (THTMLPage& p : FHTMLPages) {
        p.CurrentFilePath = PathFile;
        const QString text =
            p.HTML.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))).join(QStringLiteral("\r\n"));
        WriteHTMLFile(PathFile + p.Name, ConvertHTMLLinks(CalcModule, ReplaceProgramName(text), 0));
    }
}

void THelpFileModule::DeleteHelpFiles() {
    QString folder;
    for (const THTMLPage& p : FHTMLPages) {
        if (p.CurrentFilePath.isEmpty()) continue;
        if (QFile::exists(p.CurrentFilePath + p.Name)) QFile::remove(p.CurrentFilePath + p.Name);
        folder = p.CurrentFilePath;
    }
    if (!folder.isEmpty()) QDir().rmdir(folder); // stays when it holds other files
    FHTMLPages.clear();
    DeleteTempHTMLFiles();
}

QString THelpFileModule::GetFileNameFromResourceName(const QString& ResourceName) {
    return HTMLTempFolder() +
           QFileInfo(ResourceName).fileName().replace(QStringLiteral("_ZIP"), QStringLiteral(".zip"));
}

QString THelpFileModule::ExtractToTemp(TCalcModuleNG* CalcModule, const QString& ResourceName) {
    using namespace help_file_module;
    QString archive;
    try {
        const QString temp = HTMLTempFolder();
        archive = GetFileNameFromResourceName(ResourceName);
        if (HasResource(CalcModule, ResourceName)) {
            QByteArray bytes;
            if (!LoadResourceToStream(ResourceName, bytes,
                                      CalcModule ? CalcModule->GetResourceHandle() : nullptr))
                return {};
            if (!SafeWriteFile(archive, bytes)) return {};
        }
        int error = 0;
        std::unique_ptr<zip_t, TZipCloser> zip(
            zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error));
        if (!zip) {
            QFile::remove(archive);
            return {};
        }
        const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
        if (count <= 0 || count > MaxZipEntries) {
            QFile::remove(archive);
            return {};
        }
        // Every entry is checked before anything is written: one unsafe entry refuses the archive.
        std::vector<QString> names;
        qint64 total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
                QFile::remove(archive);
                return {};
            }
            const QString name = QString::fromUtf8(st.name);
            total += (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
            if (!SafeEntryName(name) || IsLink(zip.get(), zip_uint64_t(i)) || total > MaxZipInflatedSize) {
                QFile::remove(archive);
                return {};
            }
            names.push_back(name);
        }
        const QString base = QFileInfo(archive).completeBaseName();
        QString first = names.front();
        while (first.startsWith(u'/') || first.startsWith(u'\\'))
            first.remove(0, 1);
        while (first.endsWith(u'/') || first.endsWith(u'\\'))
            first.chop(1);
        const bool ownTopFolder = first.toUpper() == base.toUpper();
        const QString target = ownTopFolder ? temp : temp + base;
        if (!QDir().mkpath(target)) {
            QFile::remove(archive);
            return {};
        }
        const QString root = QDir(target).canonicalPath() + u'/';
        for (zip_int64_t i = 0; i < count; ++i) {
            const QString& name = names[size_t(i)];
            const QString out = QDir::cleanPath(root + name);
            if (!(out + u'/').startsWith(root)) {
                QFile::remove(archive);
                return {};
            }
            if (name.endsWith(u'/')) {
                QDir().mkpath(out);
                continue;
            }
            QDir().mkpath(QFileInfo(out).absolutePath());
            zip_file_t* zf = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
            if (!zf) {
                QFile::remove(archive);
                return {};
            }
            TSafeFileWriter f(out);
            bool ok = f.Open();
            char buffer[65536];
            qint64 written = 0;
            zip_int64_t n = 0;
            while (ok && (n = zip_fread(zf, buffer, sizeof buffer)) > 0) {
                written += n;
                ok = written <= MaxZipInflatedSize && f.Write(QByteArray(buffer, qsizetype(n)));
            }
            zip_fclose(zf);
            if (!ok || n < 0 || !f.Commit()) {
                QFile::remove(archive);
                return {};
            }
        }
        zip.reset();
        QFile::remove(archive);
        // Names differ in letter case only here: the folder as it stands on disk is given back.
        return QFileInfo(archive).absolutePath() + u'/' + (ownTopFolder ? first : base);
    } catch (...) {
        if (!archive.isEmpty()) QFile::remove(archive);
        return {};
    }
}

void THelpFileModule::ShowNotShipped(void* AOwner, const QString& WindowTitle) {
    // A help text this version does not carry: the window says so rather than nothing happening.
    if (FHooks.ShowHtml)
        FHooks.ShowHtml(AOwner, WindowTitle,
                        QStringLiteral("<p>Ten tekst pomocy nie jest dołączony do tej wersji programu.</p>"));
}

void THelpFileModule::ShowHelpMenuHtml(void* AOwner, const QString& WindowTitle, const QString& ResourceName,
                                       const QString& HTMLIndexFileName, bool NoteWhenMissing) {
    TBusyCursorScope busy;
    TCalcModuleNG* module = CalcModuleOf(AOwner);
    if (module && OpenedInEncyclopedia(module, WindowTitle, ResourceName)) return;
    const QString folder = module ? ExtractToTemp(module, ResourceName) : QString();
    const QString index = folder + u'/' + HTMLIndexFileName;
    QFile f(index);
    if (folder.isEmpty() || !help_file_module::SafeEntryName(HTMLIndexFileName) ||
        !QFileInfo(index).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (NoteWhenMissing) ShowNotShipped(AOwner, WindowTitle);
        return;
    }
    QStringDecoder decoder("windows-1250");
    QString text = decoder(f.readAll());
    f.close();
    if (FHooks.ReplaceAnalitycSymbols) text = FHooks.ReplaceAnalitycSymbols(AOwner, text);
    WriteHTMLFile(index, ReplaceProgramName(text));
    if (FHooks.ShowFile) FHooks.ShowFile(AOwner, WindowTitle, index);
}

void THelpFileModule::ShowHelpMenuPodstawaPrawna(void* AOwner, const QString& WindowTitle,
                                                 const QString& Analytic) {
    TBusyCursorScope busy;
    TCalcModuleNG* module = CalcModuleOf(AOwner);
    if (module && OpenedInEncyclopedia(module, WindowTitle, Analytic)) return;
    QString html;
    if (!module) {
        ShowNotShipped(AOwner, WindowTitle);
        return;
    }
    if (module->GetPlikiPomocy(Analytic, QString(), html, nullptr) && !html.isEmpty()) {
    } else if (module->GetPlikiPomocy(QString(), Analytic, html, nullptr) && !html.isEmpty()) {
    } else if (module->GetPodstawaPrawna(Analytic, QString(), html, nullptr) && !html.isEmpty()) {
    } else if (!(module->GetPodstawaPrawna(QString(), Analytic, html, nullptr) && !html.isEmpty())) {
        ShowNotShipped(AOwner, WindowTitle);
        return;
    }
    if (FHooks.ShowHtml) FHooks.ShowHtml(AOwner, WindowTitle, html);
}
