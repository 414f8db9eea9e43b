#pragma once
// The first input form of a person (a domestic-only PIT-11 or a PIT-40A/11A) turns the person's automatic
// splits of deductions and contributions between the returns on.

#include "calc/framework/calc_types.h"

class TFormNode;

// Run at a form's creation, before the form is part of the set: only with the set as parent and not while
// the set loads.
void WlaczPodzialAutomatycznyOsoby(TFormNode* AParent, TKogoDane AKogoDane);
