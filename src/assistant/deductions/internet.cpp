/*
 * Carries the internet relief of each person between the assistant and the PIT/O annexes of the
 * scale return and PIT-28. Sekcja finds the relief's section for a position in the annex, and
 * Kwota and Flaga take the amount box and the tick box from it, giving null when the section is
 * missing. Odbuduj fills the items from those boxes, UpdateForms writes them back and ClearForms
 * empties them.
 */
#include "assistant/deductions/deduction_topics.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

using namespace uAstOdliczenia;

namespace internet_cpp {
Ex2022::PITOClasses::TPITO_UlgaInternetowa* Sekcja(TPITO* p, int pPozycja) {
    auto* c = CzescDochodu(p, pPozycja);
    return c ? dynamic_cast<Ex2022::PITOClasses::TPITO_UlgaInternetowa*>(c->PITO_UlgaInternetowa) : nullptr;
}
TPoleFormularza* Kwota(TPITO* p, int pPozycja) {
    auto* s = Sekcja(p, pPozycja);
    return s ? s->Wpis : nullptr;
}
TPFLogiczne* Flaga(TPITO* p, int pPozycja) {
    auto* s = Sekcja(p, pPozycja);
    return s ? s->PITO_ppUlgaInternetowa : nullptr;
}
// Either box is enough, so a ticked box without an amount still brings the item back.
bool MaDane(TPITO* p, int pPozycja) {
    return NiePusty(Flaga(p, pPozycja)) || NiePusty(Kwota(p, pPozycja));
}
void Czytaj(TInternet* i, TAsyCurrency* pKwota, TPITO* p, int pPozycja) {
    // The amount goes to the branch's own field, while the answer is shared by both branches. A
    // tick read from the PIT-28 thus survives an unticked box on the scale return.
    Wczytaj(pKwota, Kwota(p, pPozycja));
    // An unticked box leaves the answer as it is.
    if (TPFLogiczne* f = Flaga(p, pPozycja); f && !f->GetEmpty() && f->GetValue())
        Wczytaj(i->FKorzystalRokPoprzedni, f);
}
} // namespace internet_cpp

void TInternet::Update() {
    TKogoNode::Update();
    OdswiezPola(this, {FKorzystalRokPoprzedni, FSkala, FRyczalt});
}

void TInternet::CheckErrors() {
    TKogoNode::CheckErrors();
    // The answer about the previous year needs an amount in at least one branch; the message is
    // attached to the scale amount.
    if (FKorzystalRokPoprzedni->GetValue() && FSkala->GetEmpty() && FRyczalt->GetEmpty())
        DodajKomunikat(
            FSkala, QStringLiteral("Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu."));
    if (FKogo == kdMal && MalzonekZmarl(this) && !FRyczalt->GetEmpty())
        DodajKomunikat(FRyczalt, TekstZmarlyKwota());
}

void TInternetCol::Odbuduj(THZestaw* pZestaw) {
    using namespace internet_cpp;
    const TEnumRodzajRozliczenia rr = pZestaw->RodzajRozliczenia();
    for (int n = 0; n < pZestaw->Count(); ++n) {
        THolder* h = pZestaw->Item(n);
        TPITO* p = PierwszyPITO(h);
        if (!p) continue;
        const TKogoDane k = h->KogoDane();
        if (h->Class() == THolderClass::THPIT28) {
            if (MaDane(p, 1))
                if (TInternet* i = Wez(k)) Czytaj(i, i->FRyczalt, p, 1);
        } else if (h->Class() == THolderClass::THPITSkala) {
            if (MaDane(p, 1))
                if (TInternet* i = Wez(k)) Czytaj(i, i->FSkala, p, 1);
            // The spouse's half of a joint return lies in position 2 of the filer's annex and goes
            // to the spouse's item.
            if (k == kdPod && rr == rroMalzonkowRazem && MaDane(p, 2))
                if (TInternet* i = Wez(kdMal)) Czytaj(i, i->FSkala, p, 2);
        }
    }
}

void TInternetCol::UpdateForms() {
    using namespace internet_cpp;
    TAsyCollection::UpdateForms();
    const std::vector<TSubNode*> items = FItems;
    for (TSubNode* s : items) {
        auto* i = static_cast<TInternet*>(s);
        for (TGalaz g : {TGalaz::Ryczalt, TGalaz::Skala}) {
            // The answer is written only alongside an amount: a branch without one is skipped
            // before its return is looked up.
            if (i->Kwota(g)->DeepEmpty()) continue;
            const TMiejsce m = Umiesc(this, g, i->Kogo(), rp_PIT37);
            if (!m.PITO) continue;
            Zapisz(i->Kwota(g), Kwota(m.PITO, m.Pozycja));
            Zapisz(i->FKorzystalRokPoprzedni, Flaga(m.PITO, m.Pozycja));
        }
    }
}

void TInternetCol::ClearForms() {
    using namespace internet_cpp;
    TAsyCollection::ClearForms();
    DlaKazdegoPITOZestawu(GetHolder(), &JestSkalaLub28, [](THolder*, TPITO* p) {
        // Both positions are emptied whatever the settlement kind, so a spouse's entry from an
        // earlier joint settlement does not linger.
        for (int poz : {1, 2}) {
            if (TPFLogiczne* f = Flaga(p, poz)) f->SetEmpty(true);
            if (TPoleFormularza* k = Kwota(p, poz)) k->SetEmpty(true);
        }
    });
}

TEnumRodzajRozliczenia TInternetCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    for (TSubNode* s : FItems) {
        auto* i = static_cast<TInternet*>(s);
        // One amount of the spouse in either branch settles it: a joint settlement, unless the
        // spouses already file separately. The answer about the previous year does not count here.
        if (i->Kogo() == kdMal && (!i->FSkala->DeepNull() || !i->FRyczalt->DeepNull()))
            return Kind != rroMalzonkowOsobno ? rroMalzonkowRazem : Kind;
    }
    return Kind;
}
