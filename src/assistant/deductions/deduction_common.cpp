/*
 * Connects the deduction answers to the tax forms: it works out which return, which PIT/O annex
 * and which position a person's amounts belong to, and moves values between answer fields and form
 * boxes. Umiesc does the placing, taking the person of the return from OsobaFormularza and the
 * position from PozycjaGalezi. The Czesc functions then reach the part of an annex for a position
 * or a person. Absent annexes come back as null, and Wczytaj and Zapisz ignore null ends, so the
 * steps can be chained. Nothing here keeps state between calls.
 */
#include "assistant/deductions/deduction_common.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/spouse_flags.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "transfer/year/data_transfer_set.h"

#include <QJsonObject>

namespace uAstOdliczenia {

TKogoDane KogoZJSON(const QJsonValue& pElement) {
    if (!pElement.isObject()) return kdUndef;
    const QJsonObject o = pElement.toObject();
    QJsonValue k;
    // Scans the keys because QJsonObject's own lookup is case-sensitive; "kogo" and "KOGO" must
    // match too.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key().compare(QLatin1String("Kogo"), Qt::CaseInsensitive) == 0) {
            k = it.value();
            break;
        }
    // Unwraps one level: {"Kogo": {"Value": "Malzonek"}} leaves k as "Malzonek", which gives
    // kdMal. Without a Value key k stays an object and the string test below rejects it.
    if (k.isObject()) {
        const QJsonObject ko = k.toObject();
        for (auto it = ko.begin(); it != ko.end(); ++it)
            if (it.key().compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0) {
                k = it.value();
                break;
            }
    }
    // Also catches an absent Kogo key, since a default QJsonValue is null and not a string.
    if (!k.isString()) return kdUndef;
    const QString s = k.toString();
    if (s.compare(QLatin1String("Podatnik"), Qt::CaseInsensitive) == 0) return kdPod;
    if (s.compare(QLatin1String("Malzonek"), Qt::CaseInsensitive) == 0) return kdMal;
    return kdUndef;
}

// Any gap on the way from the node to the person's record answers false, as does a flag left
// empty; only a filled-in true counts.
bool MalzonekZmarl(const TAsyNode* pNode) {
    THZestaw* z = pNode ? pNode->GetHolder() : nullptr;
    TDataTransferSet* s = z ? z->GetZestaw() : nullptr;
    TZestawFormularzy* zf = s ? s->Zestaw() : nullptr;
    if (!zf) return false;
    auto* d = Ex2022::RekordOsoby(zf, kdMal);
    return d && d->MalzonekZmarl && !d->MalzonekZmarl->GetEmpty() && d->MalzonekZmarl->GetValue();
}

QString TekstZmarlyKwota() {
    // Both placeholders carry the number 1, so the single arg call fills the year in twice. The
    // ##...## marker stays in the returned text.
    return QStringLiteral(
               "Określono, że małżonek zmarł w trakcie %1 r. lub po upływie %1 r. przed złożeniem zeznania "
               "podatkowego i podano kwotę na module \"##NazwaFormatkiAsystent##\" trafiającą na odrębne "
               "zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego jej "
               "odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.")
        .arg(2022);
}

QString TekstZmarlyDane() {
    return QStringLiteral(
               "Określono, że małżonek zmarł w trakcie %1 r. lub po upływie %1 r. przed złożeniem zeznania "
               "podatkowego i podano dane na module \"##NazwaFormatkiAsystent##\" trafiające na odrębne "
               "zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego jej "
               "odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.")
        .arg(2022);
}

void DodajKomunikat(TAsyField* pField, const QString& pText) {
    if (pField && pField->UserMessages()) pField->UserMessages()->Add(pText, uAsyWeight::err_Mid);
}

// The cast yields null when the holder's form is of another kind, so callers test a single result.
TPITO* PITOHoldera(const THolder* pHolder) {
    return pHolder ? dynamic_cast<TPITO*>(pHolder->Form()) : nullptr;
}

TPITO* PierwszyPITO(THolder* pHolder) {
    return pHolder ? PITOHoldera(pHolder->FHolder(THolderClass::THPITO, kdUndef, false, 0, rp_Default))
                   : nullptr;
}

// Stops at the first index without a holder; a holder whose form is not a TPITO is skipped without
// ending the walk. The lookup must not create (false), or there would always be a next annex.
void DlaKazdegoPITO(THolder* pHolder, const std::function<void(TPITO*)>& pFn) {
    if (!pHolder) return;
    for (int i = 0;; ++i) {
        THolder* h = pHolder->FHolder(THolderClass::THPITO, kdUndef, false, i, rp_Default);
        if (!h) break;
        if (TPITO* p = PITOHoldera(h)) pFn(p);
    }
}

void DlaKazdegoPITOZestawu(THZestaw* pZestaw, const std::function<bool(THolder*)>& pFilter,
                           const std::function<void(THolder*, TPITO*)>& pFn) {
    if (!pZestaw) return;
    for (int i = 0; i < pZestaw->Count(); ++i) {
        THolder* h = pZestaw->Item(i);
        // An empty std::function converts to false, so passing no filter accepts each holder.
        if (pFilter && !pFilter(h)) continue;
        DlaKazdegoPITO(h, [&](TPITO* p) { pFn(h, p); });
    }
}

// Needs a non-null holder; the signature fits pFilter of DlaKazdegoPITOZestawu.
bool JestSkalaLub28(THolder* pHolder) {
    return pHolder->Class() == THolderClass::THPITSkala || pHolder->Class() == THolderClass::THPIT28;
}

Ex2022::PITOClasses::TOdliczeniaOdDochodu* CzescDochodu(TPITO* pPITO, int pPozycja) {
    return pPITO && pPITO->PITO_OdliczeniaOdDochoduMalzonkow
               ? pPITO->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pPozycja)
               : nullptr;
}

Ex2022::PITOClasses::TOdliczeniaOdPodatku* CzescPodatku(TPITO* pPITO, int pPozycja) {
    return pPITO && pPITO->PITO_OdliczeniaOdPodatkuMalzonkow
               ? pPITO->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPozycja)
               : nullptr;
}

// Selects by person where CzescDochodu selects by position; null when the annex or its section is
// absent.
Ex2022::PITOClasses::TOdliczeniaOdDochodu* CzescDochoduOsoby(TPITO* pPITO, TKogoDane pKogo) {
    return pPITO && pPITO->PITO_OdliczeniaOdDochoduMalzonkow
               ? pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(pKogo)
               : nullptr;
}

Ex2022::PITOClasses::TOdliczeniaOdPodatku* CzescPodatkuOsoby(TPITO* pPITO, TKogoDane pKogo) {
    return pPITO && pPITO->PITO_OdliczeniaOdPodatkuMalzonkow
               ? pPITO->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pKogo)
               : nullptr;
}

// For kdMal on Skala, rroMalzonkowRazem gives kdPod and rroMalzonkowOsobno keeps kdMal. On Ryczalt
// and Liniowka the person is unchanged.
TKogoDane OsobaFormularza(THZestaw* pZestaw, TGalaz pGalaz, TKogoDane pKogo) {
    if (pGalaz == TGalaz::Skala && pKogo == kdMal && pZestaw->RodzajRozliczenia() != rroMalzonkowOsobno)
        return kdPod;
    return pKogo;
}

// In a joint settlement both spouses' scale amounts land in one return, and position 2 keeps the
// spouse's apart from the taxpayer's.
int PozycjaGalezi(THZestaw* pZestaw, TGalaz pGalaz, TKogoDane pKogo) {
    return pGalaz == TGalaz::Skala && pKogo == kdMal && pZestaw->RodzajRozliczenia() == rroMalzonkowRazem ? 2
                                                                                                          : 1;
}

TMiejsce Umiesc(TAsyNode* pTopic, TGalaz pGalaz, TKogoDane pKogo, TPITSkalaRodzajPowiazan pDomyslny,
                bool pUtworz, bool pUtworzPITO) {
    TMiejsce m;
    THZestaw* z = pTopic->GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(pTopic->GetAsystent());
    // Leaves the defaults: no return, no PIT/O, position 1. Callers have to test the pointers.
    if (!z || !root || !z->Zestaw()) return m;
    const TKogoDane k = OsobaFormularza(z, pGalaz, pKogo);
    switch (pGalaz) {
    case TGalaz::Ryczalt:
        m.Zeznanie = z->FHolder(THolderClass::THPIT28, k, pUtworz, 0, rp_Default);
        break;
    case TGalaz::Liniowka:
        m.Zeznanie = z->FHolder(THolderClass::THPIT36L, k, pUtworz, 0, rp_Default);
        break;
    case TGalaz::Skala:
        m.Zeznanie =
            z->FHolder(THolderClass::THPITSkala, k, pUtworz, 0, root->RequiredSkalaType(k, pDomyslny));
        break;
    }
    // Without a return there is no PIT/O either, even when pUtworzPITO is true.
    if (m.Zeznanie)
        m.PITO = PITOHoldera(m.Zeznanie->FHolder(THolderClass::THPITO, kdUndef, pUtworzPITO, 0, rp_Default));
    // Takes the original pKogo, not k: for the spouse's joint scale answers k is already kdPod,
    // which would give position 1 instead of 2.
    m.Pozycja = PozycjaGalezi(z, pGalaz, pKogo);
    return m;
}

void Wczytaj(TAsyField* pField, TPoleFormularza* pBox) {
    if (pField && pBox) pField->Update(pBox, true);
}

void Zapisz(TAsyField* pField, TPoleFormularza* pBox) {
    if (pField && pBox) pField->UpdateField(pBox, false, false);
}

void Wyczysc(TFormNode* pNode) {
    if (pNode) pNode->SetDeepEmpty(true);
}

bool Wypelnione(TFormNode* pNode) {
    return NiePuste(pNode);
}

bool NiePusty(TFormNode* pNode) {
    return pNode && !pNode->GetDeepEmpty();
}

bool NieNull(TFormNode* pNode) {
    return pNode && !pNode->GetDeepNull();
}

// Recurses through the answer nodes below pNode but does not mark pNode itself; children of
// another kind are not descended into.
void InicjujPola(TAsyNode* pNode) {
    for (TSysNode* c : pNode->Childs())
        if (TAsyNode* a = c->AsAsyNode()) {
            a->SetInitialized(true);
            InicjujPola(a);
        }
}

void OdswiezPola(TAsyNode* pItem, const std::vector<TAsyField*>& pFields) {
    // Marking covers the whole subtree, including nodes not listed in pFields, and comes before
    // the reads.
    InicjujPola(pItem);
    for (TAsyField* f : pFields)
        if (f) f->Update(nullptr, true);
}

} // namespace uAstOdliczenia
