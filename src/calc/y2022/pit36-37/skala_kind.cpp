/*
 * Keeps the return's kind and its taxation method in step with the form set. A change of kind
 * refreshes the fields that depend on PIT-36 or PIT-37. The method is calculated from the form
 * set's settlement type, and for spouses settling jointly also from the spouse's deceased mark.
 * That mark lives in the spouse's person record with a copy in the method node, and the chosen
 * option is written back to both. The error check then reports choices that do not suit a single
 * parent's return.
 */
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

// ---------------------------------------------------------------- return kind

void TPITSkala_Rok::DoCalculate() {
    TPFNumeryczne::DoCalculate();
    SetValue(kRokPodatkowy);
}

void TPITSkala_CzymJestem::InitializeChilds() {
    TPFEnum::InitializeChilds();
    JestemPIT37 = AddEnum<TPITSkala_JestemPIT37>();
    JestemPIT37->SetCaption(QStringLiteral("PIT-37"));
    JestemPIT36 = AddEnum<TPITSkala_JestemPIT36>();
    JestemPIT36->SetCaption(QStringLiteral("PIT-36"));
}

// Emptying the return keeps its kind.
void TPITSkala_CzymJestem::SetDeepEmpty(bool) {}

// The new value is stored before the refresh, so the update sees the new kind. The refresh runs on
// each call, even when the value is unchanged, and is skipped when the node has no return or the
// return has no updating node yet.
void TPITSkala_CzymJestem::SetValue(uint8_t v) {
    TPFEnum::SetValue(v);
    if (TPITSkala* zeznanie = KontekstowyFormularzWezla(this))
        if (zeznanie->PITSkala_AktualizacjaPolPIT36PIT37)
            zeznanie->PITSkala_AktualizacjaPolPIT36PIT37->AktualizacjaPolPIT36PIT37();
}

void TPITSkala_CzymJestemDlaPIT36::InitializeChilds() {
    TPFEnum::InitializeChilds();
    JestemPIT36 = AddEnum<TPITSkala__JestemPIT36>();
    JestemPIT36S = AddEnum<TPITSkala__JestemPIT36S>();
}

// The choice between PIT-36 and PIT-36S also survives emptying, since the base class's version is
// not called.
void TPITSkala_CzymJestemDlaPIT36::SetDeepEmpty(bool) {}

// ---------------------------------------------------------------- taxation method

void TPIT36PIT37_SposOpodatkowania::InitializeChilds() {
    // DoCalculate and DoCheckErrors use the four options without null checks, so this must have
    // run before either of them.
    TPFEnum::InitializeChilds();
    OpodatkowIndywidualne = AddEnum<TOpodatkowIndywidualne>();
    OpodatkowIndywidualne->SetCaption(QStringLiteral("OpodatkowIndywidualne"));
    OpodatkowWspolnieZMalzonkiemZyjacym = AddEnum<TOpodatkowWspolnieZMalzonkiemZyjacym>();
    OpodatkowWspolnieZMalzonkiemZyjacym->SetCaption(QStringLiteral("OpodatkowWspolnieZMalzonkiemZyjacym"));
    OpodatkowWspolnieZMalzonkiemZmarlym = AddEnum<TOpodatkowWspolnieZMalzonkiemZmarlym>();
    OpodatkowWspolnieZMalzonkiemZmarlym->SetCaption(QStringLiteral("OpodatkowWspolnieZMalzonkiemZmarlym"));
    OpodatkowJakoOsSamotnieWychowDzieci = AddEnum<TOpodatkowJakoOsSamotnieWychowDzieci>();
    OpodatkowJakoOsSamotnieWychowDzieci->SetCaption(QStringLiteral("OpodatkowJakoOsSamotnieWychowDzieci"));
}

namespace skala_kind_cpp {

// The spouse's deceased mark of the form set's person record, which travels with the persons.
TPFLogiczne* ZnacznikZmarlego(const TFormNode* pNode) {
    Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika* rekord = Ex2022::RekordOsoby(pNode, kdMal);
    return rekord ? rekord->MalzonekZmarl : nullptr;
}

} // namespace skala_kind_cpp

using namespace skala_kind_cpp;

// The person record wins when it is there; the node's own copy answers only without one.
bool TPIT36PIT37_SposOpodatkowania::MalzonekZmarl() const {
    TPFLogiczne* znacznik = ZnacznikZmarlego(this);
    return znacznik ? znacznik->GetValue() : FMalzonekZmarl;
}

// The record is written only when its value differs, but the own copy is always updated, so it
// holds the latest mark if the record cannot be reached later. No recalculation is requested here,
// which lets DoCalculate call this method.
void TPIT36PIT37_SposOpodatkowania::ZapiszMalzonekZmarl(bool v) {
    TPFLogiczne* znacznik = ZnacznikZmarlego(this);
    if (znacznik && znacznik->GetValue() != v) znacznik->SetValue(v);
    FMalzonekZmarl = v;
}

void TPIT36PIT37_SposOpodatkowania::SetMalzonekZmarl(bool v) {
    // Both places must already hold the value to stop here. If the record says true and the own
    // copy false, setting true still goes on and aligns them.
    if (v == MalzonekZmarl() && v == FMalzonekZmarl) return;
    ZapiszMalzonekZmarl(v);
    SetToCalculate(true);
}

// Works in two steps: the settlement type picks and enables options, then, for a joint settlement
// only, the deceased mark and the choice between living and deceased spouse are reconciled.
void TPIT36PIT37_SposOpodatkowania::DoCalculate() {
    TPFEnum::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul()) return;
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    // Without a form set the type is undefined: no option is checked, and all four end up disabled
    // unless a short lock stops the step.
    const TEnumRodzajRozliczenia k = zestaw ? zestaw->_RodzajRozliczenia() : rroUndefined;
    TEnumItem* const opcje[] = {OpodatkowIndywidualne, OpodatkowWspolnieZMalzonkiemZyjacym,
                                OpodatkowWspolnieZMalzonkiemZmarlym, OpodatkowJakoOsSamotnieWychowDzieci};
    // A short lock on the node or on a single option freezes the whole step, both the choice and
    // the enabling.
    bool krotka = ShortLock();
    for (TEnumItem* o : opcje)
        krotka = krotka || o->ShortLock();
    if (!krotka) {
        // Options disabled by an earlier run are enabled again before Check() is called; the
        // narrowing to the settlement type comes after the choice.
        for (TEnumItem* o : opcje)
            o->SetEnabled(true);
        switch (k) {
        case rroPodatnika:
        case rroMalzonkowOsobno:
            OpodatkowIndywidualne->Check();
            break;
        case rroOsobySamotnieWychowujacejDziecko:
            OpodatkowJakoOsSamotnieWychowDzieci->Check();
            break;
        case rroMalzonkowRazem:
            // An existing choice of either joint option is kept, so a deceased spouse is not
            // turned back into a living one here.
            if (!OpodatkowWspolnieZMalzonkiemZyjacym->GetValue() &&
                !OpodatkowWspolnieZMalzonkiemZmarlym->GetValue())
                OpodatkowWspolnieZMalzonkiemZyjacym->Check();
            break;
        default:
            break;
        }
        const bool razem = k == rroMalzonkowRazem;
        // The individual option stays open to a single parent, although the single parent's option
        // is the one checked above; DoCheckErrors reports the individual choice in that case.
        OpodatkowIndywidualne->SetEnabled(k == rroPodatnika || k == rroOsobySamotnieWychowujacejDziecko ||
                                          k == rroMalzonkowOsobno);
        OpodatkowWspolnieZMalzonkiemZyjacym->SetEnabled(razem);
        OpodatkowWspolnieZMalzonkiemZmarlym->SetEnabled(razem);
        OpodatkowJakoOsSamotnieWychowDzieci->SetEnabled(k == rroOsobySamotnieWychowujacejDziecko);
    }
    // Other settlement types leave the deceased mark as it is, so it is still there if the spouses
    // settle jointly again.
    if (k != rroMalzonkowRazem) return;
    // Without a lock the mark decides the option; with one the option stands and decides the mark
    // below. This must come before the write-back, or a mark of true would be overwritten by the
    // living option picked above.
    if (!DeepUserLock() && !DeepShortLock()) {
        if (MalzonekZmarl())
            OpodatkowWspolnieZMalzonkiemZmarlym->Check();
        else
            OpodatkowWspolnieZMalzonkiemZyjacym->Check();
    }
    // With the living option locked and a mark of true, the mark becomes false here. If neither
    // option is set, the mark does not change.
    if (OpodatkowWspolnieZMalzonkiemZmarlym->GetValue())
        ZapiszMalzonekZmarl(true);
    else if (OpodatkowWspolnieZMalzonkiemZyjacym->GetValue())
        ZapiszMalzonekZmarl(false);
}

void TPIT36PIT37_SposOpodatkowania::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!r || r->GetSTypeFormul() || !zestaw) return;
    if (zestaw->_IsRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko) &&
        OpodatkowIndywidualne->GetValue()) {
        // The %s in the message is filled with the field number that SkalaNumerPola gives for this
        // node.
        OpodatkowIndywidualne->AddErr(
            Komunikat(
                TUserMsgWeight::High, false,
                QStringLiteral("Kwadrat \"1. indywidualnie\" w poz. %s można zaznaczyć tylko w przypadku "
                               "wybrania rozliczenia indywidualnego - zmień rodzaj rozliczenia na "
                               "\"Rozliczenie indywidualne\".")),
            {SkalaNumerPola(this)});
    }
    // A single parent's return names the child in a PIT/O; a return that names none is worth a look.
    if (zestaw->_IsRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko) &&
        OpodatkowJakoOsSamotnieWychowDzieci->GetValue() && !RtPITOPodajeDziecko(r)) {
        // Raised with Mid weight, unlike the High one above, because it asks the user to check the
        // entitlement and does not call the choice wrong.
        OpodatkowJakoOsSamotnieWychowDzieci->AddErr(Komunikat(
            TUserMsgWeight::Mid, false,
            QStringLiteral("Wybrano rozliczenie osoby samotnie wychowującej dziecko, a w zeznaniu nie "
                           "podano danych żadnego dziecka (część E załącznika PIT/O) - sprawdź, czy "
                           "przysługuje ten sposób rozliczenia.")));
    }
}
