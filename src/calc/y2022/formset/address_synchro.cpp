/*
 * Spreads address values between the taxpayer's and spouse's records and the address boxes of the
 * set's forms. A calculation that finds both records gathers a TStan and takes one of three paths:
 * assistant, form just added, or edit. The first two snapshot the records into FPodAdr and FMalAdr
 * and write the boxes from those; the edit path starts at the box being typed into and copies
 * outwards through SynchronizujPola. The same-address option steers all three: the joint return's
 * spouse section stays blank while the spouse's other boxes can take the taxpayer's address. The
 * error check only reads boxes and attaches messages.
 */
#include "calc/y2022/formset/address_synchro.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"

namespace Ex2022::UPITClasses {

// Finds the field through the type's index in TypyCzesciAdresu, so the array must keep that list's
// order and length: index 2 gives Powiat. The pointer leads into this record and lives no longer
// than it.
QVariant* TAdresRec::Pole(const QString& pTyp) {
    QVariant* fields[] = {&Kraj,   &Wojewodztwo, &Powiat,      &Gmina,       &Ulica,
                          &NrDomu, &NrLokalu,    &Miejscowosc, &KodPocztowy, &Poczta};
    const int i = TypyCzesciAdresu().indexOf(pTyp);
    return i >= 0 ? fields[i] : nullptr;
}

namespace address_synchro_cpp {

// Typing inside these two classes starts no copy in cases 3 and 5 of PrzebiegEdycji. The test
// concerns the source only; SynchronizujPola does not apply it to targets.
bool WMiejscuWykluczonym(TFormNode* pBox) {
    return WewnatrzKlasy(pBox, QStringLiteral("TZAP3_AdresDoDoreczen")) ||
           WewnatrzKlasy(pBox, QStringLiteral("TPITCFC_ZagrJednKontrolowana"));
}

// A box outside the synchronisation is emptied here, not left alone, so a caller that must keep
// its content has to test Synchronizowane first, as SynchronizujPola does.
void Przypisz(TPoleFormularza* pBox, const QVariant& pValue) {
    if (pBox->Synchronizowane())
        pBox->SetAsVariant(pValue);
    else
        pBox->SetEmpty(true);
    pBox->SetIsResultField(false);
}

// Unlike Przypisz, this leaves a box outside the synchronisation as it is.
void Wyczysc(TPoleFormularza* pBox) {
    if (!pBox->Synchronizowane()) return;
    pBox->SetEmpty(true);
    pBox->SetIsResultField(false);
}

// A missing box reads as an empty text, so it compares equal to a box whose text is empty.
QString Tekst(TPoleFormularza* pBox) {
    return pBox ? pBox->GetAsVariant().toString() : QString();
}

bool WszystkiePuste(const QList<TPoleFormularza*>& pParts) {
    for (TPoleFormularza* p : pParts)
        if (NiePuste(p)) return false;
    return true;
}

// The parts in the order country, voivodeship, county, municipality, locality, street, house, flat, postal
// code, post office.
QList<TPoleFormularza*> PorzadekPorownania(const QList<TPoleFormularza*>& p) {
    // Index 7, the locality, moves ahead of street, house and flat. The list must hold all ten
    // parts.
    return {p[0], p[1], p[2], p[3], p[7], p[4], p[5], p[6], p[8], p[9]};
}

QList<TPoleFormularza*> CzesciRekordu(TDaneIdentyfikacyjnePodatnika* pRec) {
    QList<TPoleFormularza*> list;
    for (TPFTekst* t : pRec->CzesciAdresu())
        list << t;
    return list;
}

// Pairs parts and types by position, so CzesciAdresu must follow the order of TypyCzesciAdresu.
// The types come from that same list, which is why the result of Pole is used without a null test.
// Later writes to the boxes do not change the snapshot.
TAdresRec Migawka(TDaneIdentyfikacyjnePodatnika* pRec) {
    TAdresRec r;
    const QList<TPoleFormularza*> parts = CzesciRekordu(pRec);
    for (int i = 0; i < parts.size(); ++i)
        *r.Pole(TypyCzesciAdresu()[i]) = parts[i]->GetAsVariant();
    r.AdresMalzonkaTakiSam = pRec->AdresZamieszMalzonkTakiSamJakPodatn->GetAsVariant();
    return r;
}

} // namespace address_synchro_cpp

using namespace address_synchro_cpp;

// What one run sees of the form set.
struct TAdresSynchro::TStan {
    TZestawFormularzy* Z = nullptr;
    TDaneIdentyfikacyjnePodatnika* T = nullptr;
    TDaneIdentyfikacyjnePodatnika* S = nullptr;
    // DoCalculate resets this to null unless both address sections exist, so a test of R also
    // covers RPod and RMal.
    TFormNode* R = nullptr;
    TAdresZKrajem* RPod = nullptr;
    TAdresZKrajem* RMal = nullptr;
    // The box holding the short lock, taken as the one the user is typing into; null when there is
    // none, so each use tests it or compares against it.
    TPoleFormularza* L = nullptr;
    bool Razem = false;

    bool FlagaR() { return RMal && RMal->AdresZamieszMalzonkTakiSamJakPodatn->GetValue(); }
    bool WspolnyAdres() { return Razem && R && FlagaR(); }
    // True when the spouse section has something in it and at least one part reads differently
    // from the taxpayer's. A blank section is not different, but a section with only the house
    // number filled is, if the taxpayer also has a street.
    bool MalzonekInny() {
        if (!Razem || !R || !RMal || !RPod) return false;
        const QList<TPoleFormularza*> m = RMal->DziesiecCzesci(), p = RPod->DziesiecCzesci();
        bool filled = false, differs = false;
        for (int i = 0; i < m.size(); ++i) {
            filled = filled || !m[i]->GetEmpty();
            differs = differs || Tekst(m[i]) != Tekst(p[i]);
        }
        return filled && differs;
    }
    // A part the spouse's record lacks is no other address: with the same-address option her record holds
    // only the parts the return shows, the taxpayer's may hold a post office too.
    bool RekordInny() {
        // Only filled parts of the spouse's record count: house 7 against the taxpayer's 5 is
        // another address, while an empty post office against a filled one is not.
        const QList<TPoleFormularza*> s = PorzadekPorownania(CzesciRekordu(S)),
                                      t = PorzadekPorownania(CzesciRekordu(T));
        for (int i = 0; i < s.size(); ++i)
            if (!s[i]->GetEmpty() && Tekst(s[i]) != Tekst(t[i])) return true;
        return false;
    }
    // When the option box of the joint return is itself being changed, the form is read, since the
    // spouse's record may still hold the former value. Otherwise the record decides.
    bool FlagaMalzonkaTeraz() {
        if (!Razem || !R) return false;
        if (RMal && L == RMal->AdresZamieszMalzonkTakiSamJakPodatn) return FlagaR();
        return S->AdresZamieszMalzonkTakiSamJakPodatn->GetValue();
    }
};

// The value is read once before the loop. The source must have a type and be synchronised itself,
// otherwise nothing is copied; targets that fail the same test are skipped rather than emptied.
void TAdresSynchro::SynchronizujPola(TPoleFormularza* pPoleZrodlowe, TKogoDane pKogo,
                                     TFormNode* pPominTaSekcje) {
    TZestawFormularzy* set = ZestawWezla(this);
    if (!set || !pPoleZrodlowe || !pPoleZrodlowe->Synchronizowane()) return;
    const QString typ = pPoleZrodlowe->SynchroTypes();
    if (typ.isEmpty()) return;
    const QVariant value = pPoleZrodlowe->GetAsVariant();
    // The list may change while values are written (a write never adds forms, but stay on the safe side).
    const QList<TFormNode*> list = set->ListaDanychAdresowych();
    for (TFormNode* n : list) {
        auto* b = NodeCast<TPoleFormularza>(n);
        if (!b || b == pPoleZrodlowe || b->SynchroTypes() != typ || !b->Synchronizowane()) continue;
        if (pPominTaSekcje && WewnatrzWezla(b, pPominTaSekcje)) continue;
        if (pKogo != kdUndef && b->GetKogoDane() != pKogo) continue;
        Przypisz(b, value);
    }
}

// Each part reaches only boxes of its own type. A null part is tolerated, because SynchronizujPola
// returns on it.
void TAdresSynchro::KopiujSekcje(const QList<TPoleFormularza*>& pCzesci, TKogoDane pKogo, TFormNode* pPomin) {
    for (TPoleFormularza* p : pCzesci)
        SynchronizujPola(p, pKogo, pPomin);
}

void TAdresSynchro::DoCalculate() {
    TFormNode::DoCalculate();
    if (!GlobalSettings()->Calculation()) return;
    TStan s;
    s.Z = ZestawWezla(this);
    if (!s.Z) return;
    s.T = RekordOsoby(this, kdPod);
    s.S = RekordOsoby(this, kdMal);
    if (!s.T || !s.S) return;
    auto* podatnicy = NodeCast<IPodatnicy>(s.Z->Podatnicy);
    ICalcPodatnik* pod = podatnicy ? podatnicy->GetPodatnik(kdPod) : nullptr;
    s.R = pod ? pod->PITSkala() : nullptr;
    if (auto* skala = NodeCast<IPITSkalaIdentyfikacja>(s.R)) {
        s.RPod = NodeCast<TAdresZKrajem>(skala->AdresZamieszkaniaBloku(kdPod));
        s.RMal = NodeCast<TAdresZKrajem>(skala->AdresZamieszkaniaBloku(kdMal));
    }
    // One section without the other is treated as no joint return at all, which lets the later
    // steps use both without testing each.
    if (!s.RPod || !s.RMal) s.R = nullptr;
    s.Razem = s.Z->_RodzajRozliczenia() == rroMalzonkowRazem;
    s.L = NodeCast<TPoleFormularza>(GlobalSettings()->GetShortLockField());
    // The assistant takes precedence. If a form is added while it is active, the added-form mark
    // is not cleared here and the snapshot run follows in the first calculation without the
    // assistant.
    if (s.Z->GetAsystentAktywny()) {
        PrzebiegAsystenta(s);
    } else if (s.Z->DodananoFormularz()) {
        for (TFormNode* n : s.Z->ListaDanychAdresowych())
            n->GetEmpty();
        PrzebiegMigawki(s);
        // Cleared only after the boxes are written; while the mark stays set, each calculation
        // would repeat the snapshot run instead of handling typing.
        s.Z->SetDodananoFormularz(false);
    } else {
        PrzebiegEdycji(s);
    }
}

// The cases are tried in order, and the first that matches ends the run, so the order is part of
// the rule: case 2 must see typing in the joint return's spouse section before case 3 would treat
// it as any spouse's address.
void TAdresSynchro::PrzebiegEdycji(TStan& s) {
    TPoleFormularza* L = s.L;
    auto formPart = [](TFormNode* n) { return NodeCast<TCzescAdresu>(n) != nullptr; };
    auto recordPart = [](TFormNode* n) { return NodeCast<TCzescAdresuPodatnika>(n) != nullptr; };
    const QList<TPoleFormularza*> tParts = CzesciRekordu(s.T), sParts = CzesciRekordu(s.S);

    // 1. The same-address option of a form.
    if (L && NodeCast<TAdresZamieszMalzonkTakiSamJakPodatn>(L) && s.R) {
        const QList<TPoleFormularza*> section = s.RMal->DziesiecCzesci();
        if (s.FlagaR()) {
            // Saved only while something is there. A repeated run with the option still ticked
            // finds the section already blank and must not overwrite the saved address with
            // blanks.
            if (!WszystkiePuste(section)) {
                FAdresMalzonkaPrzedZaznaczeniem.clear();
                for (TPoleFormularza* p : section)
                    FAdresMalzonkaPrzedZaznaczeniem << (p ? p->GetAsVariant() : QVariant());
            }
            // The section is blanked and then skipped as a target, so the taxpayer's address
            // reaches the spouse's other boxes without coming back here.
            for (TPoleFormularza* p : section)
                Wyczysc(p);
            KopiujSekcje(s.RPod->DziesiecCzesci(), kdMal, s.RMal);
        } else {
            // Restores only into a blank section, so an address typed since is kept. The sizes
            // differ when nothing was saved: an empty list against the section's parts.
            const bool restore =
                FAdresMalzonkaPrzedZaznaczeniem.size() == section.size() && WszystkiePuste(section);
            if (restore)
                for (qsizetype i = 0; i < section.size(); ++i)
                    if (section[i] && FAdresMalzonkaPrzedZaznaczeniem[i].isValid()) {
                        section[i]->SetAsVariant(FAdresMalzonkaPrzedZaznaczeniem[i]);
                        section[i]->SetIsResultField(false);
                    }
            FAdresMalzonkaPrzedZaznaczeniem.clear();
            // After a restore the spouse's own address goes out to the other boxes. Without one,
            // the section is copied only if it does not differ from the taxpayer's, so a blank
            // section also blanks the spouse's synchronised boxes.
            if (restore || !s.MalzonekInny()) KopiujSekcje(section, kdMal, nullptr);
        }
        // The record follows the form last, in both directions of the option.
        Przypisz(s.S->AdresZamieszMalzonkTakiSamJakPodatn, s.FlagaR());
        return;
    }
    // 2. Typing into the spouse section of the joint return while the option holds.
    if (L && s.R && s.FlagaR() && s.Razem && WewnatrzWezla(L, s.RMal) &&
        L != s.RMal->AdresZamieszMalzonkTakiSamJakPodatn) {
        // Once a part is typed, the section itself becomes the source for the spouse's other
        // boxes; when it is cleared again, the taxpayer's address returns to them.
        const QList<TPoleFormularza*> src =
            WszystkiePuste(s.RMal->DziesiecCzesci()) ? s.RPod->DziesiecCzesci() : s.RMal->DziesiecCzesci();
        KopiujSekcje(src, kdMal, s.RMal);
        return;
    }
    // 3. A spouse's address part.
    if (L && !WMiejscuWykluczonym(L) && L->GetKogoDane() == kdMal &&
        TypyCzesciAdresu().contains(L->SynchroTypes())) {
        // The whole group around the typed box is copied, not just that box. When the record is
        // the source and the option holds, the joint return's section is skipped so that it stays
        // blank.
        if (auto* g = NodeCast<TAdresZKrajem>(L->Parent()))
            KopiujSekcje(g->DziesiecCzesci(), kdMal, nullptr);
        else if (auto* rec = NodeCast<TDaneIdentyfikacyjnePodatnika>(L->Parent()))
            KopiujSekcje(CzesciRekordu(rec), kdMal, (s.Razem && s.R && s.FlagaR()) ? s.RMal : nullptr);
        return;
    }
    // 4. Shared address.
    if (s.WspolnyAdres()) {
        if (s.MalzonekInny()) {
            if (L) {
                // The lock is lifted only around the copying and must be set again before leaving,
                // here and in the branch below.
                L->SetShortLock(false);
                if (formPart(L)) SynchronizujPola(L, L->GetKogoDane(), nullptr);
                // Tested again because the copy above may have removed the difference: if the
                // spouse section reads house 7 and the taxpayer's house is changed from 5 to 7,
                // the two now agree and the taxpayer's parts go to the spouse's boxes.
                if (s.WspolnyAdres() && !s.MalzonekInny()) KopiujSekcje(tParts, kdMal, s.S);
                L->SetShortLock(true);
            }
        }
        const bool inS = L && WewnatrzWezla(L, s.S);
        // Typing in these boxes of the spouse's record is not an address change, so it must not
        // pull in the taxpayer's address; the record's own parts are sent out instead.
        const bool ident = L && (L == s.S->Nazwisko || L == s.S->PierwszeImie || L == s.S->DataUrodzenia ||
                                 L == s.S->NrIdent);
        if (inS && !ident && !s.MalzonekInny()) {
            KopiujSekcje(tParts, kdMal, s.S);
        } else if (inS) {
            KopiujSekcje(sParts, kdMal, (s.R && s.FlagaR()) ? s.RMal : nullptr);
        } else if (!s.MalzonekInny() && L) {
            L->SetShortLock(false);
            // With a shared address the typed part goes to both persons' boxes, hence kdUndef,
            // except the spouse section that the option keeps blank.
            SynchronizujPola(L, kdUndef, s.R ? s.RMal : nullptr);
            L->SetShortLock(true);
        } else if (s.MalzonekInny() && L && formPart(L)) {
            SynchronizujPola(L, L->GetKogoDane(), nullptr);
        }
        return;
    }
    // 5. Any other typed part.
    if (L && !WMiejscuWykluczonym(L) && (formPart(L) || recordPart(L)))
        SynchronizujPola(L, L->GetKogoDane(), nullptr);
}

void TAdresSynchro::PrzebiegMigawki(TStan& s) {
    // A part of the spouse's own that her record holds (typed on another of her forms, or read from a file or
    // a text into one) stays hers under the same-address option: her forms are not given the taxpayer's.
    const bool recordDiffers = s.RekordInny();
    FPodAdr = Migawka(s.T);
    // The spouse gets the taxpayer's snapshot only if neither the section nor the record holds a
    // different address.
    if (s.Razem && s.R && s.FlagaR() && !s.MalzonekInny() && !recordDiffers)
        FMalAdr = FPodAdr;
    else
        FMalAdr = Migawka(s.S);
    const bool flagNow = s.FlagaMalzonkaTeraz();
    const QList<TFormNode*> list = s.Z->ListaDanychAdresowych();
    for (TFormNode* n : list) {
        auto* b = NodeCast<TPoleFormularza>(n);
        if (!b || !b->Synchronizowane()) continue;
        const TKogoDane kogo = b->GetKogoDane();
        // Any person other than the taxpayer falls to the spouse's snapshot.
        TAdresRec& snap = kogo == kdPod ? FPodAdr : FMalAdr;
        // Such boxes are left untouched, not emptied. If the spouse's record differs, the section
        // is filled despite the option, so the differing address shows.
        const bool keepEmpty =
            kogo != kdPod && s.Razem && s.R && flagNow && WewnatrzWezla(b, s.RMal) && !recordDiffers;
        if (!keepEmpty)
            if (QVariant* v = snap.Pole(b->SynchroTypes())) Przypisz(b, *v);
        if (kogo == kdMal && b->SynchroTypes() == kTypAdresMalzonkaTakiSam)
            Przypisz(b, s.S->AdresZamieszMalzonkTakiSamJakPodatn->GetValue());
    }
}

// First brings the spouse's record in line with the option, then takes the snapshots, then writes
// the boxes. The snapshots depend on the adjusted record, so the order matters.
void TAdresSynchro::PrzebiegAsystenta(TStan& s) {
    const QList<TPoleFormularza*> tParts = CzesciRekordu(s.T), sParts = CzesciRekordu(s.S);
    auto equal = [&] {
        for (int i = 0; i < tParts.size(); ++i)
            if (Tekst(tParts[i]) != Tekst(sParts[i])) return false;
        return true;
    };
    const bool sFlag = s.S->AdresZamieszMalzonkTakiSamJakPodatn->GetValue();
    // The option with a blank spouse's record fills that record from the taxpayer's; a record with
    // any part filled is not overwritten.
    if (s.Razem && s.R && sFlag && WszystkiePuste(sParts)) {
        for (int i = 0; i < sParts.size(); ++i)
            static_cast<TPFTekst*>(sParts[i])->SetValue(Tekst(tParts[i]));
    } else if (s.Razem && s.L == s.S->AdresZamieszMalzonkTakiSamJakPodatn && s.R && equal()) {
        // Taking the option back while the records still match removes the copied address; a
        // different address fails equal() and stays.
        for (TPoleFormularza* p : sParts)
            p->SetEmpty(true);
    }
    const QVariant podFlag = FPodAdr.AdresMalzonkaTakiSam;
    FPodAdr = Migawka(s.T);
    FPodAdr.AdresMalzonkaTakiSam = podFlag; // not refreshed here: it keeps what the last snapshot saw
    if (s.Razem && s.R && sFlag && equal()) {
        FMalAdr = FPodAdr;
        // The copy above also brought the taxpayer's option value, so the spouse's is set
        // separately.
        FMalAdr.AdresMalzonkaTakiSam = true;
    } else {
        FMalAdr = Migawka(s.S);
    }
    const bool recordDiffers = s.RekordInny();
    const QList<TFormNode*> list = s.Z->ListaDanychAdresowych();
    for (TFormNode* n : list) {
        auto* b = NodeCast<TPoleFormularza>(n);
        // There is no Synchronizowane test here as in PrzebiegMigawki, so Przypisz empties
        // unsynchronised boxes of a known part type.
        if (!b) continue;
        const TKogoDane kogo = b->GetKogoDane();
        TAdresRec& snap = kogo == kdPod ? FPodAdr : FMalAdr;
        const bool keepEmpty =
            kogo != kdPod && s.Razem && s.R && sFlag && WewnatrzWezla(b, s.RMal) && !recordDiffers;
        if (!keepEmpty)
            if (QVariant* v = snap.Pole(b->SynchroTypes())) Przypisz(b, *v);
        if (b->SynchroTypes() == kTypAdresMalzonkaTakiSam)
            Przypisz(b, kogo == kdPod ? FPodAdr.AdresMalzonkaTakiSam : FMalAdr.AdresMalzonkaTakiSam);
    }
}

// Both messages concern the spouse section of the joint return and are independent of each other.
void TAdresSynchro::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TZestawFormularzy* set = ZestawWezla(this);
    auto* podatnicy = set ? NodeCast<IPodatnicy>(set->Podatnicy) : nullptr;
    ICalcPodatnik* pod = podatnicy ? podatnicy->GetPodatnik(kdPod) : nullptr;
    TFormNode* R = pod ? pod->PITSkala() : nullptr;
    auto* skala = NodeCast<IPITSkalaIdentyfikacja>(R);
    auto* RMal = skala ? NodeCast<TAdresZKrajem>(skala->AdresZamieszkaniaBloku(kdMal)) : nullptr;
    // A found RMal implies that the set and R exist too, so neither is tested again below.
    if (!RMal || R->GetSTypeFormul()) return;
    // The parts that may carry the messages, post office excluded.
    const QList<TPoleFormularza*> parts = {RMal->Kraj,     RMal->Wojewodztwo, RMal->Powiat,
                                           RMal->Gmina,    RMal->Ulica,       RMal->NrDomu,
                                           RMal->NrLokalu, RMal->Miejscowosc, RMal->KodPocztowy};
    auto firstFilled = [&](int from) -> TPoleFormularza* {
        for (int i = from; i < parts.size(); ++i)
            if (!parts[i]->GetEmpty()) return parts[i];
        return nullptr;
    };
    const bool flag = RMal->AdresZamieszMalzonkTakiSamJakPodatn->GetValue();
    if (skala->OpodatkowWspolnieZMalzonkiemZmarlym() && !skala->OpodatkowWspolnieZMalzonkiemZyjacym()) {
        // The message lands on the country if filled, else on the ticked option, else on the first
        // other filled part, starting at 1 because the country is already ruled out. With nothing
        // filled or ticked there is no message.
        TPoleFormularza* target = !RMal->Kraj->GetEmpty() ? RMal->Kraj
                                  : flag                  ? RMal->AdresZamieszMalzonkTakiSamJakPodatn
                                                          : firstFilled(1);
        if (target)
            target->AddErr(errHigh,
                           Komunikat(QStringLiteral(
                               "Adresu małżonka nie podaje się, jeśli wybrano sposób rozliczenia podatku \"w "
                               "sposób przewidziany dla wdów i wdowców\".")));
    }
    // A post office alone raises no message, as it is not among the parts searched.
    if (set->_RodzajRozliczenia() == rroMalzonkowRazem && flag)
        if (TPoleFormularza* target = firstFilled(0))
            target->AddErr(
                errHigh,
                Komunikat(QStringLiteral(
                    "Zaznaczono przełącznik \"Aktualny adres zamieszkania małżonka jest taki sam jak adres "
                    "zamieszkania podatnika, więc nie chcę wykazywać go jeszcze raz\" i podano adres "
                    "małżonka - popraw dane.")));
}

} // namespace Ex2022::UPITClasses
