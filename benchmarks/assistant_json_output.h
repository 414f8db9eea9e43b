#pragma once
// The assistant's JSON of a benchmark's answers, plain and with details, written as bench_output.h writes
// (nothing is run unless RYCO_BENCH_OUT is set).
#include "assistant/engine/asystent_exports.h"
#include "bench_output.h"

namespace RycoBench {

inline void WriteAssistantOutputs(const QString& pName, const char16_t* pAnswers) {
    if (!WritingOutput()) return;
    for (bool details : {false, true}) {
        char16_t* out = nullptr;
        char16_t* err = nullptr;
        CalculateAsystentJSON(&out, pAnswers, details, details, false, &err);
        const QString name = pName + (details ? QStringLiteral("_details") : QString());
        WriteOutput(name + QStringLiteral(".json"), out ? QString::fromUtf16(out) : QString());
        WriteOutput(name + QStringLiteral(".err"), err ? QString::fromUtf16(err) : QString());
        FreeAsystentText(out);
        FreeAsystentText(err);
    }
}

} // namespace RycoBench
