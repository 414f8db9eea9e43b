#pragma once
// The form set's first generator: the PIT/D information of PIT-28 and PIT-36/37 (who attaches it, to which
// return, the spouse's data, the PIT/D and PIT/2K counts), the housing reliefs of the right PIT/D carried
// into both returns, the PIT-36 cost limits over the domestic and foreign parts, and the PIT-16A check.

#include "calc/framework/node_tree.h"

class TZestawFormularzy;
class TPITSkala;

namespace Ex2022::uPodatnicy {

class TMiniGenerator : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void DoCalculate() override;

private:
    void LimityKosztow(TZestawFormularzy* pZestaw);
    void InformacjaPITD(TZestawFormularzy* pZestaw, TFormNode* pZeznanie, bool pPIT28);
    void UlgiMieszkanioweWPIT28(TZestawFormularzy* pZestaw, TFormNode* pZeznanie);
    void UlgiMieszkanioweWPITSkala(TZestawFormularzy* pZestaw, TPITSkala* pZeznanie);
    void KontrolaPIT16A(TZestawFormularzy* pZestaw, TKogoDane pKogo);
};

} // namespace Ex2022::uPodatnicy

void RejestrujMiniGenerator();
