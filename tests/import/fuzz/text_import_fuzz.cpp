// Fuzz harness of the text import: the bytes as the import text (UTF-8 and code page 1250), through the
// reader and through its exported form.
#include "import/f3i_file.h"
#include "import/ng_exports.h"
#include "import/year/import_registration.h"
#include "import/year/text_import.h"
#include "transfer/year/symbol_registry.h"
#include "transfer/year/year_registration.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        RejestrujKlasyRoku2022();
        EnsureSymbolRegistry();
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString name, xml, error;
    quint8 rodzaj = 0;
    uRycoNGReader::ReadTextData(QString::fromUtf8(bytes), name, xml, rodzaj, error);
    const QString ansi = F3IDecode1250(bytes);
    char16_t* outName = nullptr;
    char16_t* outXml = nullptr;
    char16_t* outErr = nullptr;
    uint8_t kind = 0;
    ReadTextData(reinterpret_cast<const char16_t*>(ansi.utf16()), &outName, &outXml, &kind, &outErr);
    FreeNGText(outName);
    FreeNGText(outXml);
    FreeNGText(outErr);
    return 0;
}
