#pragma once
// The form set's first generator: keeps boxes of a return in step with annexes and forms elsewhere in
// the settlement. Here: the PIT/D and PIT-2K counts of the scale-rate returns.

#include "calc/framework/node_tree.h"

class TPITSkala;

class TMiniGenerator : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void DoCalculate() override;

private:
    void UstalLiczbyPITDIPIT2K(TPITSkala* pZeznanie);
};

// Registers the generator as the form set's fixed child.
void RejestrujMiniGenerator();
