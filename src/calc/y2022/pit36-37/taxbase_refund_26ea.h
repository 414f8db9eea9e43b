#pragma once
// The person's request for the refund of the undeducted art. 26ea amount, checked against the first PIT/BR
// of the person.

#include "calc/framework/text_boxes.h"

class TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override;
};
