// Fuzz harness of the help pages: the first byte chooses an instruction (its page, frame page, summary page
// and box anchor map, as parts of the input) or a zipped help folder; what is read is laid out in the
// temporary folder and removed again, and the page text goes through the link conversions.
#include "calc/framework/resources.h"
#include "import/folder_module.h"
#include "import/year/help_file_module.h"
#include "import/year/html_pages.h"
#include "kit/fuzz/fuzz_parts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void WriteResource(const QString& Path, const QByteArray& Bytes) {
    QFile f(Path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir res, tmp;
    static TFolderModule* module = [] {
        SetHTMLTempFolderWithoutCore(tmp.path());
        return new TFolderModule(res.path());
    }();
    if (size == 0 || !res.isValid() || !tmp.isValid()) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    ClearResourceCache();
    THelpFileModule help;
    if (data[0] % 2 == 0) {
        static const char* const names[] = {"PITD_HTM", "PITDI_HTM", "PITDS_HTM", "PITD_HMF"};
        const QList<QByteArray> parts = FuzzParts(bytes, qsizetype(std::size(names)));
        for (size_t i = 0; i < std::size(names); ++i)
            WriteResource(QDir(res.path()).filePath(QString::fromLatin1(names[i])), parts[qsizetype(i)]);
        const QString nr = QString::number(data[0] / 2);
        (void)THelpFileModule::GetMapField(QStringLiteral("PITD"), module, nr);
        (void)help.CreateHelpFiles(QStringLiteral("PIT/D"), QStringLiteral("PITD"), module, nr);
        help.DeleteHelpFiles();
        const QString text = QString::fromUtf8(bytes);
        for (int mode = 0; mode < 3; ++mode)
            (void)ConvertHTMLLinks(module, text, mode);
        (void)ConvertHelpFileLinks(text);
        (void)PrepareHTMLForWeb(text);
        (void)ReplaceTaxYearTag(module, text);
    } else {
        WriteResource(QDir(res.path()).filePath(QStringLiteral("POMOC_ZIP")), bytes);
        const QString folder = help.ExtractToTemp(module, QStringLiteral("POMOC_ZIP"));
        if (!folder.isEmpty()) QDir(folder).removeRecursively();
    }
    DeleteTempHTMLFiles();
    return 0;
}
