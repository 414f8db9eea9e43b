#pragma once
// The count of annexes of the list an annex belongs to (PIT/MIT, PIT/PM), written only on a return of
// either kind; the symbol names the annex in the findings.

#include "calc/framework/number_boxes.h"

class TLiczbaZalacznikowListy : public TPFNumeryczne {
public:
    TLiczbaZalacznikowListy(TFormNode* AParent, const QString& ACaption, bool AEnabled,
                            const QString& pSymbol);
    void DoCalculate() override;
    void DoCheckErrors() override;
    TError* ValueNotEqualMessage() override;

private:
    QString FSymbol;
};
