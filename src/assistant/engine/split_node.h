#pragma once
// The split of the deductions that come from information forms: where a person's split boxes hold an
// amount for the scale return or the PIT-28, that return and its PIT/O are made; without the input forms
// the boxes are emptied.

#include "assistant/engine/engine_nodes.h"

class TPodzialKwot : public TSubNode {
public:
    explicit TPodzialKwot(TSysNode* AParent) : TSubNode(AParent, QString(), QString()) {}
    void UpdateForms() override;
};
