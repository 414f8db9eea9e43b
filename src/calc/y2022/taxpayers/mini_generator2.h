#pragma once
// The form set's second generator: the abolition relief of art. 27g of the PIT-36/37 through an in-memory
// copy of the set (the PIT-36L hands it to its annex's own copy), the payment orders of the returns, and
// the checks of forms that do not fit the settlement kind.

#include "calc/framework/node_tree.h"

class TZestawFormularzy;
class TPITSkala;
class TPITO;

namespace Ex2022::uPodatnicy {

class TMiniGenerator2 : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void DoCalculate() override;

private:
    void UlgaAbolicyjna(TZestawFormularzy* pZestaw);
    void UlgaAbolicyjnaPITSkala(TZestawFormularzy* pZestaw, TPITSkala* pZeznanie, TPITO* pPITO);
    void PrzelewyPodatkowe(TZestawFormularzy* pZestaw);
    void KontrolaWdowy(TZestawFormularzy* pZestaw);
    void KontrolaRodzajuRozliczenia(TZestawFormularzy* pZestaw);
};

} // namespace Ex2022::uPodatnicy

void RejestrujMiniGenerator2();
