#pragma once
// The verdicts of a document import into the settlement database, as the report window lists them.

#include "platform/rycozubdb/import_result.h"

#include <QString>

#include <vector>

// One item tried by an import: the comma text that described it and its verdict.
struct TImportRecordResult {
    QString CommaTextData;
    TImportResult ImportResult = ir_unknown;
};
using TImportRecordResultArray = std::vector<TImportRecordResult>;
