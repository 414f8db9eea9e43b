// Fuzz harness of the import dialog's file recognition: the bytes as a file (its extension chosen by the
// first byte) typed by the year module's exported recognition, then tested for the old container, as the
// dialog does.
#include "base/exception.h"
#include "import/ng_exports.h"
#include "settlement/import_manager.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const char* const extensions[] = {".RYCO2021NG", ".xml", ".txt", ".f3i", ".R2022KVO", ""};
    if (size == 0 || !dir.isValid()) return 0;
    const QString name = dir.filePath(QStringLiteral("plik") +
                                      QString::fromLatin1(extensions[data[0] % std::size(extensions)]));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    uint16_t year = 2022;
    RecognizeImportDataType(reinterpret_cast<const char16_t*>(name.utf16()), &year);
    // The same bytes as start data handed over in place of a name.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    year = 2022;
    RecognizeImportDataType(reinterpret_cast<const char16_t*>(text.utf16()), &year);
    try {
        (void)TImportManager::IsOldRycoFile(name);
    } catch (const ERycoError&) {
    }
    QFile::remove(name);
    return 0;
}
