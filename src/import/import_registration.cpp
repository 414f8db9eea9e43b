/*
 * Registers six import functions, each under the text of its own name, and does so a single time
 * however often the routine is called.
 */
#include "import/import_registration.h"
#include "import/pfr_reader.h"

#include "import/dict_interface.h"
#include "import/ng_exports.h"
#include "platform/export_table.h"

#include <mutex>

void RejestrujEksportyImportu() {
    static std::once_flag once;
    // Concurrent callers wait here until the first run ends; if it throws, the flag stays unset
    // and the next call registers again.
    std::call_once(once, [] {
        using platform::RegisterExportFunction;
        RegisterExportFunction(QStringLiteral("GetDictionaryIntf"), &GetDictionaryIntf);
        RegisterExportFunction(QStringLiteral("ReadNGFile"), &ReadNGFile);
        RegisterExportFunction(QStringLiteral("ReadNGBufferString"), &ReadNGBufferString);
        RegisterExportFunction(QStringLiteral("RecognizeImportDataType"), &RecognizeImportDataType);
        RegisterExportFunction(QStringLiteral("FreeNGText"), &FreeNGText);
        RegisterExportFunction(QStringLiteral("OpenFormAndReadXML"), &OpenFormAndReadXML);
    });
}
