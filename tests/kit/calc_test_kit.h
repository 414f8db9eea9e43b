#pragma once
// What the calculation tests share: the money and message helpers, the recalculation of a settlement, a
// fixture that owns the form sets a test makes, and one registration of every class of the year's forms.

#include "calc/y2022/formset/form_set.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <vector>

// Registers every form and box class of the year's form libraries (once per process).
void RejestrujKlasyRokuDoTestow();

// Recalculates the settlement the node belongs to.
void Przelicz(TFormNode* pNode);
// The same with the settlement's check-all switch set first (the switch of the whole tree).
void Przelicz(TFormNode* pNode, bool pSprawdzWszystko);

// A test's form sets, freed when the test ends.
class TZestawyFixture : public ::testing::Test {
protected:
    void TearDown() override;
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj = rroPodatnika);

    std::vector<TZestawFormularzy*> FZestawy;
};
