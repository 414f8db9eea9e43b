#pragma once
// The verdict of one item of a document import into the settlement database: what AddDocument, CheckDocument,
// ImportRecord and CheckRecord return.

#include <cstdint>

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
