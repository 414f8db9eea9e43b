// Fuzz harness of the import dialog's file recognition and of the readers it then runs: the bytes as a file
// (its extension chosen by the first byte) typed by the year module's exported recognition and tested for the
// old container, as the dialog does, then read as the dialog reads that type (the text import, the old
// container, or the settlement file of this or an earlier year) into a settlement of the year; the same bytes
// as the clipboard's text of the text import.
#include "../../settlement/year_fakes.h"

#include "base/exception.h"
#include "import/ng_exports.h"
#include "import/year/text_import.h"
#include "settlement/import_manager_2022.h"
#include "settlement/settlement_xml.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString TakeText(char16_t* Text) {
    const QString s = Text ? QString::fromUtf16(Text) : QString();
    FreeNGText(Text);
    return s;
}

// The year's module with the readers the program binds from its own exports.
class TReadingModule : public TFakeCalcModule {
public:
    bool ReadNGFileData(const QString& FileName, uint8_t& RodzajRozliczenia, QString& XML,
                        QString& Error) override {
        char16_t *xml = nullptr, *error = nullptr;
        RodzajRozliczenia = 0;
        const bool ok =
            ReadNGFile(reinterpret_cast<const char16_t*>(FileName.utf16()), &RodzajRozliczenia, &xml, &error);
        XML = TakeText(xml);
        Error = TakeText(error);
        return ok;
    }
    bool ReadTextDataText(const QString& Text, QString& Name, QString& XML, uint8_t& RodzajRozliczenia,
                          QString& Messages) override {
        char16_t *name = nullptr, *xml = nullptr, *messages = nullptr;
        RodzajRozliczenia = 0;
        const bool ok = ReadTextData(reinterpret_cast<const char16_t*>(Text.utf16()), &name, &xml,
                                     &RodzajRozliczenia, &messages);
        Name = TakeText(name);
        XML = TakeText(xml);
        Messages = TakeText(messages);
        return ok;
    }
};

struct TDialog {
    QTemporaryDir Dir;
    TReadingModule Module;
    TFakeRozliczenieCore Core;
    std::unique_ptr<TImportManager_2022> Manager;
    TDialog() {
        RegisterTestFormClasses();
        Core.Module = &Module;
        // The question about a wrong checksum answered "yes", as a user may.
        Core.Answer = TMessageAnswer::Tak;
        Manager = std::make_unique<TImportManager_2022>(&Core);
    }
};

// What the dialog's worker does with a source of that type; a refusal is its report.
void ReadAsTheDialogDoes(TDialog& D, const QString& Name, uint8_t Type, uint16_t Year) {
    QString message;
    std::unique_ptr<TRozliczenie> r;
    if (Type == 0 || ((Type == 3 || Type == 4) && Year < 2017) || ((Type == 5 || Type == 6) && Year < 2020))
        return;
    if (Type == 5) {
        r = D.Manager->ImportIniText(Name, TImportTextSource::File, message);
    } else if (Type == 6) {
        r = D.Manager->ImportXlsFile(Name, 0, message);
    } else if (TImportManager::IsOldRycoFile(Name)) {
        r = D.Manager->ImportOldRyco(Name, message);
    } else {
        QString xml, error;
        if (!ReadRozliczenieXMLFile(&D.Core, Name, xml, error)) return;
        if (GetRokRozliczeniaFromXML(xml).trimmed() == QLatin1String("2022"))
            r = TRozliczenie_2022::Recreate(&D.Core, xml);
        else
            r = D.Manager->ImportPrieviousYear(nullptr, xml, message, nullptr);
    }
    if (r) (void)r->GetXML();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TDialog dialog;
    static const char* const extensions[] = {".RYCO2021NG", ".xml", ".txt", ".f3i", ".R2022KVO", ""};
    if (size == 0 || !dialog.Dir.isValid()) return 0;
    const QString name = dialog.Dir.filePath(
        QStringLiteral("plik") + QString::fromLatin1(extensions[data[0] % std::size(extensions)]));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    uint16_t year = 2022;
    const uint8_t type = RecognizeImportDataType(reinterpret_cast<const char16_t*>(name.utf16()), &year);
    // The same bytes as start data handed over in place of a name.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    uint16_t textYear = 2022;
    const uint8_t textType =
        RecognizeImportDataType(reinterpret_cast<const char16_t*>(text.utf16()), &textYear);
    try {
        ReadAsTheDialogDoes(dialog, name, type, year);
        // The clipboard's text of the text import goes to the reader as it is.
        if (textType == 5) {
            QString message;
            if (auto r = dialog.Manager->ImportIniText(text, TImportTextSource::Text, message))
                (void)r->GetXML();
        }
    } catch (const ERycoError&) {
    } catch (const std::exception&) {
    }
    QFile::remove(name);
    return 0;
}
