/*
 * Keeps the marital-status ticks of a person in step with the person's record and reports returns
 * that contradict a spouse's death. A box finds its form set with ZestawWezla; the context text of
 * the shared boxes comes from the person OsobaWezla gives. Synchronizowane decides, from the kind
 * of settlement or the surrounding form, whether a box shares its value. Values read from saved
 * data go to the record through KopiujDoRekordu, at once for the address option and after the
 * whole read for the no-spouse box. The record's own address option also enters itself in the
 * set's address list and leaves it before destruction.
 */
#include "calc/y2022/formset/spouse_flags.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/person_record.h"

namespace Ex2022::UPITClasses {

void ZarejestrujPoleAdresowe(TFormNode* pBox) {
    if (TZestawFormularzy* set = ZestawWezla(pBox)) set->ListaDanychAdresowych().append(pBox);
}

// The box is its own owner here, so it must still be alive: it is read to find the set.
void WyrejestrujPoleAdresowe(TFormNode* pBox) {
    WyrejestrujPoleAdresowe(pBox, pBox);
}

void WyrejestrujPoleAdresowe(TFormNode* pOwner, TFormNode* pBox) {
    // While the whole tree is torn down the function returns before looking for the set, so
    // neither the set nor its list is touched then.
    if (pOwner->GlobalSettings()->DestroyingTree()) return;
    if (TZestawFormularzy* set = ZestawWezla(pOwner)) set->ListaDanychAdresowych().removeOne(pBox);
}

// ---------------------------------------------------------------- had no spouse

QString TPodatnBezMalzonk::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TPodatnBezMalzonk::SetValue(bool v) {
    TPFLogiczne::SetValue(v);
    SetIsResultField(false);
    // Read back, the tick reaches the person's record as a typed one does, or a return added after an undo
    // would take the record's emptied one. Which boxes carry it is told once every value is read (a PIT/O's
    // number among them).
    if (!GlobalSettings()->LoadingData()) return;
    // v is captured by value, so the record gets the value of this call, while Synchronizowane is
    // asked only when the callback runs.
    GlobalSettings()->AfterDataRead(this, [this, v] {
        if (Synchronizowane()) KopiujDoRekordu(this, kTypPodatnBezMalzonk, v);
    });
}

// Both settlements of spouses rule sharing out first, whatever the form. Otherwise the form class
// decides: in the own person's block, a PIT/O with annex number 1 shares the tick, one with number
// 2 does not.
bool TPodatnBezMalzonk::Synchronizowane() {
    TZestawFormularzy* set = ZestawWezla(this);
    const TEnumRodzajRozliczenia kind = set ? set->_RodzajRozliczenia() : rroUndefined;
    if (kind == rroMalzonkowRazem || kind == rroMalzonkowOsobno) return false;
    TFormularz* form = GetContextForm();
    // A box with no form around it, as in a person's record, takes part in the sharing.
    if (!form) return true;
    if (MaKlase(form, QStringLiteral("TPITO"))) {
        auto* annex = dynamic_cast<IZalacznikIdentyfikacja*>(form);
        return annex && annex->NrZalacznika() == 1 && BlokWlasnejOsoby(this);
    }
    if (MaKlase(form, QStringLiteral("TPITD")) || MaKlase(form, QStringLiteral("TPIT2K")) ||
        JestPITSkala(form))
        return BlokWlasnejOsoby(this);
    return false;
}

void TPodatnBezMalzonk::DoCalculate() {
    TPFLogiczne::DoCalculate();
    // Asked again at each calculation, because the settlement kind and the annex number can change
    // after the box was built.
    SetSynchronization(Synchronizowane());
}

// ---------------------------------------------------------------- deceased spouse

void TMalzonekZmarl::SetValue(bool v) {
    TPFLogiczne::SetValue(v);
    SetIsResultField(false);
}

void TMalzonekZmarl::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TZestawFormularzy* set = ZestawWezla(this);
    if (!GetValue() || !set) return;
    // A joint return with the deceased spouse, held by either person, is the accepted case and
    // ends the check before any message.
    for (TKogoDane kogo : {kdPod, kdMal}) {
        auto* skala = dynamic_cast<IPITSkalaIdentyfikacja*>(PierwszyPITSkala(set, kogo));
        if (skala && skala->OpodatkowWspolnieZMalzonkiemZmarlym()) return;
    }
    constexpr int rok = 2022;
    bool odrebne = false;
    // Only the spouse's forms count. One match is enough, so a PIT-28 together with a PIT-38 still
    // gives a single message on the set.
    for (int i = 0; i < set->FormCount(); ++i) {
        TFormularzKogoData* f = set->FormAt(i);
        if (f->GetKogoDane() != kdMal) continue;
        for (const char* k : {"TPIT36L", "TPIT38", "TPIT39", "TPITCFC", "TPIT16A", "TPIT28", "TPITDZ"})
            if (f->ClassName() == QLatin1String(k)) odrebne = true;
    }
    if (odrebne)
        set->AddErr(
            errHigh2,
            Komunikat(QStringLiteral(
                "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
                "podatkowego i utworzono odrębne zeznania małżonka zmarłego - za osobę zmarłą nie składa się "
                "do urzędu skarbowego jej odrębnych zeznań. Usuń formularze.")),
            {rok, rok});
    // Independent of the scan above, which leaves out PIT-36 and PIT-37. The message is attached
    // to the spouse's return itself.
    if (set->_RodzajRozliczenia() == rroMalzonkowOsobno)
        if (TFormNode* skala = PierwszyPITSkala(set, kdMal))
            skala->AddErr(
                errHigh2,
                Komunikat(QStringLiteral(
                    "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem "
                    "zeznania podatkowego i utworzono odrębne zeznanie PIT-36/PIT-37 małżonka zmarłego - za "
                    "osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań a jedynie można "
                    "złożyć wspólny PIT-36/PIT-37. Usuń formularze lub zmień sposób rozliczenia.")),
                {rok, rok});
    // Also tested on its own, so one check can give up to three messages.
    if (TFormNode* zap3 = set->FindFormKogo(QStringLiteral("TZAP3"), kdMal))
        zap3->AddErr(
            errHigh2,
            Komunikat(QStringLiteral(
                "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
                "podatkowego i utworzono ZAP-3 małżonka zmarłego - za osobę zmarłą nie składa się do urzędu "
                "skarbowego jej ZAP-3. Usuń formularze.")),
            {rok, rok});
}

// ---------------------------------------------------------------- same address

QString TAdresZamieszMalzonkTakiSamJakPodatn::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TAdresZamieszMalzonkTakiSamJakPodatn::SetValue(bool v) {
    TPFLogiczne::SetValue(v);
    // Read back as typed: only where the option is synchronised does it reach the person's record.
    if (GlobalSettings()->LoadingData() && Synchronizowane())
        KopiujDoRekordu(this, kTypAdresMalzonkaTakiSam, v);
}

// Both parts are needed: the box must stand in a scale return, and either the settlement is joint
// or the box lies in the block of the form's own person.
bool TAdresZamieszMalzonkTakiSamJakPodatn::Synchronizowane() {
    return FormaKlasy(this, QStringLiteral("TPITSkala")) &&
           (RozliczenieRazem(this) || BlokWlasnejOsoby(this));
}

void TAdrZamieszMalzonkTakiSamJakPodatn::AfterConstruction() {
    TPFLogiczne::AfterConstruction();
    ZarejestrujPoleAdresowe(this);
}

void TAdrZamieszMalzonkTakiSamJakPodatn::BeforeDestruction() {
    TPFLogiczne::BeforeDestruction();
    // The one-argument helper reads this box to find its set, so the removal has to come before
    // the node is gone. It takes off one entry, matching the one append made at construction.
    WyrejestrujPoleAdresowe(this);
}

QString TAdrZamieszMalzonkTakiSamJakPodatn::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

} // namespace Ex2022::UPITClasses
