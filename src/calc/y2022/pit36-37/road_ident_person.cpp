#include "calc/y2022/pit36-37/road_ident_person.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace road_ident_person_cpp {

bool IpZmarly(TPITSkala* r) {
    return r->PIT36PIT37_SposOpodatkowania &&
           r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue();
}

} // namespace road_ident_person_cpp

TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
    TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania(TFormNode* AParent, TKogoDane AKogoDane,
                                                                  bool APodatnikOnForm,
                                                                  const QString& ACaption, bool)
    : TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania(AParent, AKogoDane, APodatnikOnForm,
                                                                 ACaption) {}

void TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate() {
    TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !(PodatnikOnForm() || r->WypelnianiePolMalzonkaDozwolone())) return;
    NrIdent->SetDefaultSkreslenia();
    SetDefaultDataUrodzenia();
}

void TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
    using namespace road_ident_person_cpp;
    TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    if (!PodatnikOnForm() && !r->WypelnianiePolMalzonkaDozwolone()) {
        r->AddMessages(this);
        return;
    }
    const bool drugaZmarla = !PodatnikOnForm() && IpZmarly(r);
    NrIdent->CheckNumerIdentyfikacyjny();
    CheckNazwisko();
    CheckPierwszeImie();
    CheckDataUrodzenia();
    auto* a = AdresZamieszkania;
    if (!drugaZmarla) {
        a->CheckWojewodztwo();
        a->CheckPowiat();
        a->CheckGmina();
        a->CheckPoczta();
        a->CheckKodPocztowy();
        a->CheckKraj();
        a->CheckNrDomu();
        a->CheckMiejscowosc();
    }
    const bool wszystko = GlobalSettings()->CheckAllErrors();
    // A deceased spouse's address is only tested for an invalid Polish postal code.
    if (drugaZmarla && wszystko && a->Kraj->GetValue().toUpper() == QStringLiteral("POLSKA") &&
        NiePuste(a->KodPocztowy) && !CheckKodPocztowy(a->KodPocztowy->GetValue()))
        a->KodPocztowy->AddErr(errMid, Komunikat(TUserMsgWeight::Mid, true,
                                                 QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
    auto* id = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
    if (wszystko && r->GetSTypeFormul() && CheckPESEL(id->GetValue()))
        id->AddErr(
            errMid,
            Komunikat(
                TUserMsgWeight::Mid, true,
                QStringLiteral("W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych załącznikach, "
                               "należy wpisać identyfikator podatkowy NIP zmarłego przedsiębiorcy.")));
}

QString TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania::CaptionOsoby(int pPozycja) const {
    return pPozycja == 1 ? QStringLiteral("Dane podatnika") : QStringLiteral("Dane małżonka");
}

void TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania::DoCalculate() {
    TSkalaPara::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    const bool s = r && r->GetSTypeFormul();
    for (TKogoDane p : {kdPod, kdMal})
        if (auto* d = GetDaneIdentyfikacyjne(p)) {
            d->NrIdent->SetNIPEnabled(true);
            d->NrIdent->SetPESELEnabled(!s);
        }
    // The required marks are states, which the check pass cannot write: set here.
    auto* d = GetDaneIdentyfikacyjne(kdMal);
    if (!r || !d) return;
    // Identification data are asked for only where they are checked (not on the forms page), as the
    // taxpayer's are.
    auto* z = GetContextClass<TZestawFormularzy>();
    const bool dozwolone =
        r->WypelnianiePolMalzonkaDozwolone() && (!z || z->GetKomunikatyDanychIdentyfikacyjnychAktywne());
    TFormNode* const wymagane[] = {d->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, d->PierwszeImie,
                                   d->Nazwisko, d->DataUrodzenia};
    for (TFormNode* n : wymagane)
        n->SetRequired(dozwolone);
    // The spouse's address is checked as the taxpayer's is, by the address checks (which know the
    // same-address option): a required mark would give each missing part a second finding, would hold
    // while the option is ticked, and would ask for a flat number that many addresses do not have.
}

void TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania::DoCheckErrors() {
    // The spouse's boxes filled where the return does not allow them are reported by the spouse's block
    // itself (its DoCheckErrors adds the same message to every box below it). Adding it here too made every
    // such box a check client of two nodes, and the check pass then re-ran each box for each of them,
    // doubling the work with every filled box.
    TSkalaPara::DoCheckErrors();
}
