#include "calc/y2022/pit36-37/aggr_mini_generator.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_annex_counts.h"
#include "calc/y2022/pit36-37/skala_sections.h"

namespace aggr_mini_generator_cpp {
// One when the list holds an annex, else empty: these counts are never typed as 0.
void UstawLiczbe(TABSLiczba* pPole, TFormulDataList* pLista) {
    if (!pPole)
        return;
    if (pLista && pLista->Count() > 0)
        pPole->SetValue(1);
    else
        pPole->SetEmpty(true);
}
} // namespace aggr_mini_generator_cpp

void TMiniGenerator::DoCalculate() {
    TFormNode::DoCalculate();
    auto* zestaw = dynamic_cast<TZestawFormularzy*>(Parent());
    if (!zestaw || !GlobalSettings()->Calculation())
        return;
    // Reading the set's count makes a form added later recalculate this node.
    zestaw->Count();
    // The person's return is the first scale-rate return of that person in the set's order.
    for (TKogoDane kogo : {kdPod, kdMal})
        if (auto* r = dynamic_cast<TPITSkala*>(zestaw->FindFormKogo(QStringLiteral("TPITSkala"), kogo)))
            UstalLiczbyPITDIPIT2K(r);
}

void TMiniGenerator::UstalLiczbyPITDIPIT2K(TPITSkala* pZeznanie) {
    using namespace aggr_mini_generator_cpp;
    UstawLiczbe(pZeznanie->PIT36PIT37_IloscPITD, pZeznanie->RycoD);
    UstawLiczbe(pZeznanie->PIT36PIT37_IloscPIT2K, pZeznanie->Ryco2K);
}

void RejestrujMiniGenerator() {
    RejestrujWezelZestawu(QStringLiteral("TMiniGenerator"),
                          [](TFormNode* pParent) -> TFormNode* { return TFormNode::CreateObj<TMiniGenerator>(pParent); });
}
