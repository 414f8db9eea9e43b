#pragma once
// Decision chains of the return's boxes: a test step, then the steps chosen by its answer. Built and run
// inside one DoCalculate; nothing survives the run.
//
//   TCalcProc test = CalcProc([&](bool& r) { r = CzyPIT37(); });
//   TCalcProc wyczysc = CalcProc([&](bool&) { SetEmpty(true); });
//   WykonajEACalcRecords({TEACalcRecord::Create(test, wyczysc, TCTTest::True), ...});
// A step is told apart by the variable holding it, so a step reached by several edges lives in one variable.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using TCalcProc = std::shared_ptr<const std::function<void(bool&)>>;

TCalcProc CalcProc(std::function<void(bool&)> pProc);

enum class TCTTest : uint8_t { Default = 0, True = 1, False = 2 };

struct TEACalcRecord {
    TCalcProc Parent;
    TCalcProc Child;
    TCTTest CT = TCTTest::Default;
    const void* ParentPointer = nullptr;
    const void* ChildPointer = nullptr;

    static TEACalcRecord Create(const TCalcProc& Parent, const TCalcProc& Child,
                                TCTTest CT = TCTTest::Default);
};

// Runs the chain rooted at the first record's parent: after each step, every record of that step whose
// test passes runs its child, in array order. An empty array runs nothing. A step's exception ends the run.
void WykonajEACalcRecords(std::vector<TEACalcRecord> pRecords);
