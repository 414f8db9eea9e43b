// Fuzz harness of the NG reader: the same bytes as a container and as clipboard text (within the settlement's
// limit and over a small one), and for recognition.
#include "import/f3i_file.h"
#include "import/import_type_recognition.h"
#include "import/ng_exports.h"
#include "import/ng_reader.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TF3IFile::SetMaxBlockSize(8 * 1024 * 1024);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    quint8 rodzaj = 0;
    QString xml;
    QString errText;
    // With the settlement's limit and with one small enough for the inputs to reach the refusal.
    for (const qint64 limit : {RozliczenieSizeLimit, qint64(512)}) {
        try {
            QBuffer input(&bytes);
            input.open(QIODevice::ReadOnly);
            TF3IFile file(&input, false);
            uRycoNGReader::ReadNGContainer(file, QStringLiteral("fuzz"), rodzaj, xml, errText, limit);
        } catch (const ERycoError&) {
        }
    }
    const QString text = F3IDecode1250(bytes);
    uRycoNGReader::ReadNGBufferString(text, rodzaj, xml, errText);
    uRycoNGReader::ReadNGBufferString(text, rodzaj, xml, errText, 512);
    quint16 year = 0;
    uRycoNGReader::RecognizeImportText(text, nullptr, year);
    const QString extension = QStringLiteral(".RYCO2019NG");
    uRycoNGReader::RecognizeImportText(text, &extension, year);

    // The exported form, with texts crossing the border as UTF-16.
    const QString utf8Text = QString::fromUtf8(bytes);
    char16_t* outXml = nullptr;
    char16_t* outErr = nullptr;
    uint8_t kind = 0;
    ReadNGBufferString(reinterpret_cast<const char16_t*>(utf8Text.utf16()), &kind, &outXml, &outErr);
    FreeNGText(outXml);
    FreeNGText(outErr);
    return 0;
}
