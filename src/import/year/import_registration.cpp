/*
 * Enters the import functions in the export table under the names by which they are looked up. The
 * work is done once per process, however often and from however many threads it is called;
 * concurrent callers wait until it is finished. An exception would leave the flag unset, and the
 * next call would start again.
 */
#include "import/year/import_registration.h"
#include "import/pfr_reader.h"

#include "import/dict_interface.h"
#include "import/ng_exports.h"
#include "import/year/fields_ext_attributes.h"
#include "import/year/legal_texts.h"
#include "import/year/text_import.h"
#include "platform/export_table.h"

#include <mutex>

void RejestrujEksportyImportu() {
    static std::once_flag once;
    std::call_once(once, [] {
        using platform::RegisterExportFunction;
        RegisterExportFunction(QStringLiteral("GetDictionaryIntf"), &GetDictionaryIntf);
        RegisterExportFunction(QStringLiteral("ReadNGFile"), &ReadNGFile);
        RegisterExportFunction(QStringLiteral("ReadNGBufferString"), &ReadNGBufferString);
        RegisterExportFunction(QStringLiteral("RecognizeImportDataType"), &RecognizeImportDataType);
        RegisterExportFunction(QStringLiteral("FreeNGText"), &FreeNGText);
        // Text import, box attributes, legal-basis and help texts of the year module.
        RegisterExportFunction(QStringLiteral("ReadTextData"), &ReadTextData);
        RegisterExportFunction(QStringLiteral("GetFieldsExtAttriutes"), &GetFieldsExtAttriutes);
        RegisterExportFunction(QStringLiteral("GetPodstawaPrawna"), &GetPodstawaPrawna);
        RegisterExportFunction(QStringLiteral("GetPlikiPomocy"), &GetPlikiPomocy);
        // Returns at once: the legal texts load on their own thread, which shortens the wait of
        // the first lookup. A lookup would otherwise start the loading itself.
        uDataWrap::StartLoading();
        RegisterExportFunction(QStringLiteral("OpenFormAndReadXML"), &OpenFormAndReadXML);
    });
}
