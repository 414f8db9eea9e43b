/*
 * Ticks a person's three automatic-split boxes when the first PIT-11 or PIT-40A/11A of that person
 * is created.
 */
#include "calc/y2022/info-pit36l/info_split_switch.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"

void WlaczPodzialAutomatycznyOsoby(TFormNode* AParent, TKogoDane AKogoDane) {
    auto* zestaw = dynamic_cast<TZestawFormularzy*>(AParent);
    if (!zestaw || zestaw->GlobalSettings()->LoadingData()) return;
    auto* podatnicy = dynamic_cast<IPodatnicy*>(zestaw->Podatnicy);
    ICalcPodatnik* podatnik = podatnicy ? podatnicy->GetPodatnik(AKogoDane) : nullptr;
    // The form being created is not in the set yet, so finding neither kind means it is the first.
    // For later forms the person's present choice stays untouched.
    if (!podatnik || podatnik->PIT11Istnieje() || podatnik->PIT40A11AIstnieje()) return;
    for (TPFLogiczne* p : {podatnik->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto(),
                           podatnik->PodzialKwSkladekZUSPITWejscObliczAuto(),
                           podatnik->PodzialKwSkladekZdrowotnychPITWejscObliczAuto()})
        if (p) {
            p->SetValue(true);
            p->SetIsResultField(false);
        }
}
