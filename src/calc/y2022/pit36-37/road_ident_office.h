#pragma once
// The tax office the scale-rate return is addressed to: synchronised with like boxes, or taken from
// (and typed back into) the person whose office stands for the joint return.

#include "calc/framework/text_boxes.h"

class TPITSkalaUrzadSkarbowy : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    TPFTekst240* KodUS = nullptr;
    QString GetContextData() override;
    QString SynchroTypes() override;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};
