#pragma once
// The boxes of one form by class name, answered from the index of the form's shape: the aggregate reads many
// boxes of each information form by class dozens of times per calculation.

#include "calc/framework/class_literal.h"

class TFormNode;

namespace Ex2022::uPodatnicy {

class TIndeksKlas {
public:
    explicit TIndeksKlas(TFormNode* pForm) : FForma(pForm) {}
    // The first descendant of the class (depth first, in child order), inside the first section of the
    // section class when one is given (a section is a child of the form); nullptr when there is none.
    // The names are literals of the callers' tables: each pair is resolved once per shape of the form.
    TFormNode* Wezel(TClassLiteral pSekcja, TClassLiteral pPole) const;
    TFormNode* Forma() const { return FForma; }

private:
    TFormNode* FForma;
};

} // namespace Ex2022::uPodatnicy
