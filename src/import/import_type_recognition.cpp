/*
 * Works out what kind of import a file or a text holds by looking for markers, and picks up the
 * tax year on the way. A spreadsheet is told by its extension alone; other files have their
 * beginning decoded and then pass the same tests as a text given directly. The tests run in a
 * fixed order and the first match decides.
 */
#include "import/import_type_recognition.h"

#include "import/f3i_file.h"

#include "base/size_limit.h"

#include <QFile>
#include <QFileInfo>

#include <climits>

namespace import_type_recognition {

// A year written as up to four digits; anything else reads as 0.
quint16 YearOf(const QString& text) {
    if (text.isEmpty()) return 0;
    quint16 year = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return 0;
        // Callers cut the text to four characters, so the value stays within 9999 and fits
        // quint16: "2015" goes 2, 20, 201, 2015.
        year = quint16(year * 10 + (c.unicode() - u'0'));
    }
    return year;
}

} // namespace import_type_recognition

namespace uRycoNGReader {

// A year marker that is found without digits behind it sets dataYear to 0; when the marker is
// missing, the caller's value stays.
quint8 RecognizeImportText(const QString& text, const QString* fileExtension, quint16& dataYear) {
    if (text.startsWith(QStringLiteral("XMLBufferStringPtr_"))) return idtSettlementXML;
    if (text.startsWith(QStringLiteral("RycoNGBufferStringPtr_"))) return idtNGData;
    if (text.startsWith(QStringLiteral("ziP\x01"))) return idtCompressedSettlement;
    // Byte FF of code page 1250 decodes to U+02D9, so this marker matches decoded text, not raw
    // bytes.
    static const QString f3iMarker = QString(3, QChar(0x02D9)) + QStringLiteral("F3I_V_");
    if (text.startsWith(f3iMarker)) {
        // The year sits in the extension behind the dot and four more characters: ".abcd2015"
        // gives 2015.
        if (fileExtension) dataYear = import_type_recognition::YearOf(fileExtension->mid(5, 4));
        return idtF3IFile;
    }
    // From here on a marker counts anywhere and in either case, so the exact prefixes above take
    // precedence over words that merely occur in the content.
    const QString upper = text.toUpper();
    if (upper.contains(QStringLiteral("[ROZLICZENIE]")) || upper.contains(QStringLiteral("[FORM:")))
        return idtTextImport;
    if (upper.contains(QStringLiteral("<ROZLICZENIE "))) {
        const QString key = QStringLiteral("ROKROZLICZENIA=\"");
        const qsizetype at = upper.indexOf(key);
        if (at >= 0) dataYear = import_type_recognition::YearOf(upper.mid(at + key.size(), 4));
        return idtSettlementXML;
    }
    if (upper.contains(QStringLiteral("[BEGINDATA]"))) {
        const qsizetype at = upper.indexOf(QStringLiteral("RYCO"));
        if (at >= 0) dataYear = import_type_recognition::YearOf(upper.mid(at + 4, 4));
        return idtNGData;
    }
    // Both markers somewhere after the very first character.
    if (upper.indexOf(QStringLiteral("SYMBOL=PIT5_15")) > 0 &&
        upper.indexOf(QStringLiteral("[FORM_1]")) > 0) {
        const qsizetype at = upper.indexOf(QStringLiteral("DATE=01"));
        // Skips the seven characters of the marker and two more: "DATE=01012015" gives 2015.
        if (at >= 0) dataYear = import_type_recognition::YearOf(upper.mid(at + 9, 4));
        return idtOldText;
    }
    return idtUnknown;
}

quint8 RecognizeImportDataType(const QString& fileNameOrStartData, quint16& dataYear) {
    // No file name holds a NUL or is longer than a path may be; such a text is data, not a path.
    if (!fileNameOrStartData.isEmpty() && fileNameOrStartData.size() <= PATH_MAX &&
        !fileNameOrStartData.contains(QChar(0))) {
        const QFileInfo info(fileNameOrStartData);
        if (info.isFile()) {
            const QString name = info.fileName();
            const qsizetype dot = name.lastIndexOf(u'.');
            const QString extension = dot >= 0 ? name.mid(dot) : QString();
            // Comparing four characters covers ".xlsx" as well as ".xls"; the file itself is not
            // opened.
            if (extension.left(4).compare(QStringLiteral(".XLS"), Qt::CaseInsensitive) == 0)
                return idtSpreadsheet;
            QFile file(fileNameOrStartData);
            if (!file.open(QIODevice::ReadOnly)) return idtUnknown;
            // Markers beyond the first 1000 bytes go unseen.
            const QString start = F3IDecode1250(file.read(1000));
            return RecognizeImportText(start, &extension, dataYear);
        }
    }
    // A text over the size limit is typed by its beginning: its reader refuses it whole.
    if (fileNameOrStartData.size() > RozliczenieSizeLimit)
        return RecognizeImportText(fileNameOrStartData.first(RozliczenieSizeLimit), nullptr, dataYear);
    return RecognizeImportText(fileNameOrStartData, nullptr, dataYear);
}

} // namespace uRycoNGReader
