#pragma once
// What an import holds: a settlement XML, a compressed settlement, NG data, an F3I container, the text
// import format, a spreadsheet or the old text format; with the tax year where the data show it.

#include <QString>

namespace uRycoNGReader {

enum TImportDataType : quint8 {
    idtUnknown = 0,
    idtSettlementXML = 1,
    idtCompressedSettlement = 2,
    idtNGData = 3,
    idtF3IFile = 4,
    idtTextImport = 5,
    idtSpreadsheet = 6,
    idtOldText = 7,
};

// dataYear is written only when the data show a year.
quint8 RecognizeImportDataType(const QString& fileNameOrStartData, quint16& dataYear);
// The tests on a text; fileExtension (with its dot) is given when the text came from a file.
quint8 RecognizeImportText(const QString& text, const QString* fileExtension, quint16& dataYear);

} // namespace uRycoNGReader
