/*
 * Runs a decision tree given as a flat list of edges, where a record links a parent step to a
 * child step under a condition. The runner calls a step and then scans the whole list for edges
 * leaving it. It works depth first, so one child's subtree finishes before the next sibling
 * starts.
 */
#include "calc/y2022/pit36-37/ea_calc_records.h"

#include "base/exception.h"

#include <QString>

TCalcProc CalcProc(std::function<void(bool&)> pProc) {
    return std::make_shared<const std::function<void(bool&)>>(std::move(pProc));
}

TEACalcRecord TEACalcRecord::Create(const TCalcProc& Parent, const TCalcProc& Child, TCTTest CT) {
    TEACalcRecord r;
    r.Parent = Parent;
    r.Child = Child;
    r.CT = CT;
    r.ParentPointer = &Parent;
    r.ChildPointer = &Child;
    return r;
}

namespace ea_calc_records_cpp {

void Uruchom(const std::vector<TEACalcRecord>& pRecords, const TCalcProc& pStep, const void* pId,
             size_t pDepth) {
    // A chain is a tree; deeper than its edge count means a step leads back to itself.
    if (pDepth > pRecords.size()) throw ERycoError(QStringLiteral("Zapętlony łańcuch reguł obliczeniowych"));
    // A step that leaves the answer alone counts as false: its False and Default records run, its
    // True ones do not.
    bool answer = false;
    if (pStep && *pStep) (*pStep)(answer);
    for (const TEACalcRecord& r : pRecords) {
        if (r.ParentPointer != pId) continue;
        const bool pass = r.CT == TCTTest::Default || (r.CT == TCTTest::True && answer) ||
                          (r.CT == TCTTest::False && !answer);
        if (pass) Uruchom(pRecords, r.Child, r.ChildPointer, pDepth + 1);
    }
}

} // namespace ea_calc_records_cpp

void WykonajEACalcRecords(std::vector<TEACalcRecord> pRecords) {
    if (pRecords.empty()) return;
    const TEACalcRecord root = pRecords.front();
    ea_calc_records_cpp::Uruchom(pRecords, root.Parent, root.ParentPointer, 0);
}
