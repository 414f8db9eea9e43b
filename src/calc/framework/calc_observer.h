#pragma once
// An observer of the nodes whose rules run, for tests that count recalculations.
#include <functional>

class TFormNode;

// Called with each node whose calculation body runs on this thread (both passes); empty to stop.
using TCalcBodyObserver = std::function<void(TFormNode* pNode, bool pCalculationPass)>;
void SetCalcBodyObserver(TCalcBodyObserver pObserver);
