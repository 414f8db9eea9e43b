#include "calc/y2022/pit36-37/road_ident_office.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace road_ident_office_cpp {

Ex2022::UPITClasses::TUrzadSkarbowyPodatnika* UoUrzadOsoby(ICalcPodatnik* pOsoba) {
    return pOsoba ? dynamic_cast<Ex2022::UPITClasses::TUrzadSkarbowyPodatnika*>(pOsoba->UrzadSkarbowyOsoby())
                  : nullptr;
}

bool UoZaznaczony(ICalcPodatnik* pOsoba) {
    TPFLogiczne* f = pOsoba ? pOsoba->TenUrzadWykazNaWspolnymRozliczeniu() : nullptr;
    return f && f->GetValue();
}

} // namespace road_ident_office_cpp

void TPITSkalaUrzadSkarbowy::InitializeChilds() {
    TPFTekst240::InitializeChilds();
    if (GetCaption().isEmpty()) SetCaption(QStringLiteral("Nazwa Urzędu Skarbowego"));
    KodUS = CreateObj<Ex2022::UPITClasses::TKodUS>(this);
}

void TPITSkalaUrzadSkarbowy::DoCalculate() {
    using namespace road_ident_office_cpp;
    TPFTekst240::DoCalculate();
    auto* z = GetContextClass<TZestawFormularzy>();
    ICalcPodatnik* pod = Ex2022::AgregatOsoby(this, kdPod);
    ICalcPodatnik* mal = Ex2022::AgregatOsoby(this, kdMal);
    const bool zPod = UoZaznaczony(pod), zMal = UoZaznaczony(mal);
    if ((!zPod && !zMal) || !z || !z->_IsRodzajRozliczenia(rroMalzonkowRazem)) {
        SetSynchronization(true);
        return;
    }
    SetSynchronization(false);
    auto* urzad = UoUrzadOsoby(zMal ? mal : pod);
    if (urzad) {
        // Typed, the office goes to the person as the person's own value (written here by the rule, it would
        // be the rule's, and no box would hold what the person typed), and comes back from there as the
        // rule's result, as the file opened anew has it. Only the calculation writes: run again by the check
        // pass, the write would mark the partners for another check, and a finding on them would bring this
        // box's check back, without end.
        if (ShortLock() && GlobalSettings()->Calculation()) {
            urzad->SetValue(GetValue());
            urzad->SetIsResultField(false);
            urzad->SetLastUpdateBy(lubExternal);
            // The person's other office boxes (a PIT-OP, a PIT-28) follow, as they follow an office typed
            // into one of them: left behind, the one read last would give its office back to the person when
            // the file is opened again.
            GlobalSettings()->PerformChange(urzad);
        }
        SetValue(urzad->GetValue());
    }
    SetIsResultField(false);
}

void TPITSkalaUrzadSkarbowy::DoCheckErrors() {
    TPFTekst240::DoCheckErrors();
    auto* z = GetContextClass<TZestawFormularzy>();
    if (GetEmpty() && GlobalSettings()->CheckAllErrors() && z &&
        z->GetKomunikatyDanychIdentyfikacyjnychAktywne())
        AddErr(errLow, Komunikat(TUserMsgWeight::Low, true,
                                 QStringLiteral("Nie podano urzędu, do którego jest adresowane zeznanie.")));
    ErrIfNumerOnList0010978(this);
    ErrIfSpozaListy(this, true);
}

QString TPITSkalaUrzadSkarbowy::GetContextData() {
    auto* k = GetContextClass<IKogoDane>();
    const TKogoDane kogo = k ? k->GetKogoDane() : kdUndef;
    if (kogo == kdPod) return QStringLiteral("{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}");
    if (kogo == kdMal) return QStringLiteral("{7DFE8B52-8F1D-426B-B12E-18ADF556493F}");
    return {};
}

QString TPITSkalaUrzadSkarbowy::SynchroTypes() {
    return Ex2022::UPITClasses::kTypUrzadSkarbowy;
}
