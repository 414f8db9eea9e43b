#pragma once
// The verdict of one item of a document import into the settlement database, as the report window lists it.

#include <QString>

#include <cstdint>
#include <vector>

enum TImportResult : uint8_t {
    ir_unknown,
    ir_OK_ToAppend,
    ir_OK_ToOwerwrite,
    ir_OwerwriteDate,
    ir_Exists,
    ir_SameExists,
    ir_ConflictBefore,
    ir_ConflictAfter,
    ir_ConflictDeleted,
    ir_Err_FileNotFound,
    ir_Err_DateOdBounds,
    ir_Err_FileNull,
    ir_Err_FileCorrupted,
    ir_Err_FileNotRyco,
    ir_Err_Indefinite
};

// One item tried by an import: the comma text that described it and its verdict.
struct TImportRecordResult {
    QString CommaTextData;
    TImportResult ImportResult = ir_unknown;
};
using TImportRecordResultArray = std::vector<TImportRecordResult>;
