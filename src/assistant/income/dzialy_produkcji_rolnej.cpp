/*
 * Moves special-branches entries between the assistant's items and the tax forms, in both
 * directions. Outside reconstruction the items are the source: UpdateForms finds the return and,
 * for the first collection, the PIT/DS section of each item, then writes or binds the boxes.
 * During reconstruction Update reads the boxes and adds an item for each filled section or revenue
 * box. The collections also tell the caller which kind of settlement and which scale form their
 * items require. Both directions must agree on the boxes and on whose data sits where, so a change
 * to one needs the matching change to the other.
 */
#include "assistant/income/dzialy_produkcji_rolnej.h"

#include "assistant/income/dg_zasady_ogolne.h"
#include "calc/framework/form_box.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace dzialy_produkcji_rolnej_cpp {
// Gives null for a null holder and for a form of another class, so callers test a single result.
TPITDS* DSOf(THolder* h) {
    return h ? dynamic_cast<TPITDS*>(h->Form()) : nullptr;
}
// There is no range check: ds must not be null and n must be 0 to 2. Callers get n from a loop up
// to 3 or from a remainder by 3.
TPITDS_DaneDotyczaceDSPRIndywid* Indywid(TPITDS* ds, int n) {
    TPITDS_DaneDotyczaceDSPRIndywid* s[] = {ds->PITDS_DaneDotyczaceDSPRIndywid_1,
                                            ds->PITDS_DaneDotyczaceDSPRIndywid_2,
                                            ds->PITDS_DaneDotyczaceDSPRIndywid_3};
    return s[n];
}
TPITDS_DaneDotyczaceDSPRWspolLubSp* Wspol(TPITDS* ds, int n) {
    TPITDS_DaneDotyczaceDSPRWspolLubSp* s[] = {ds->PITDS_DaneDotyczaceDSPRWspolLubSp_1,
                                               ds->PITDS_DaneDotyczaceDSPRWspolLubSp_2,
                                               ds->PITDS_DaneDotyczaceDSPRWspolLubSp_3};
    return s[n];
}
// Text made only of spaces counts as missing, and so does a node that is null or not a text box.
bool MaTekst(TFormNode* n) {
    auto* t = dynamic_cast<TPFTekst*>(n);
    return t && !t->GetEmpty() && !t->GetValue().trimmed().isEmpty();
}
// Tests whether the box was filled at all, while NieZerowy below uses the null test of the node;
// both give false for a null node.
bool NiePusty(TFormNode* n) {
    return n && !n->GetEmpty();
}
bool NieZerowy(TFormNode* n) {
    return n && !n->GetDeepNull();
}
// With pPozycja true, pKogo names a position on the return; with false it names a person, and the
// form finds the place. The two differ on a spouse's own return, where the spouse's data sits at
// the kdPod position. Any missing link on the way gives null.
TFormNode* PrzychodBezKsiag(TPITSkala* s, TKogoDane pKogo, bool pPozycja) {
    auto* para = s ? s->DochodyDSPR : nullptr;
    auto* o = !para ? nullptr : pPozycja ? para->GetDochody(pKogo) : para->DochodyOsoby(pKogo);
    return o && o->PIT36_PrzychDSPR ? o->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR : nullptr;
}
// An element names only its person; one without it is skipped.
void AddKogoFromJSON(TIncomeCol* pCol, const QJsonValue& pElement) {
    const TKogoDane kogo = KogoFromJSON(pElement);
    if (kogo == kdUndef) return;
    // The person is fixed when the item is created, and the remaining answers are assigned
    // afterwards; if AddItem gives null, the element is dropped.
    if (TIncomeItem* i = pCol->AddItem(true, kogo))
        TAsyNode::AssignItemJSON(i, TJSONWrapper::QtValueText(pElement));
}
} // namespace dzialy_produkcji_rolnej_cpp

// ---------------------------------------------------------------- branches on PIT/DS

void TDzialySpecjalneProdukcjiRolnej::InitNode() {
    TIncomeItem::InitNode();
    FFormaOpodatSkala = Bool(QStringLiteral("FormaOpodatSkala"));
    FFormaOpodatLiniowka = Bool(QStringLiteral("FormaOpodatLiniowka"));
    FDzialalnoscJednoosobowa = Bool(QStringLiteral("DzialalnoscJednoosobowa"));
    FDzialalnoscSpolka = Bool(QStringLiteral("DzialalnoscSpolka"));
    FMiejsceProwadzenia = Text(QStringLiteral("MiejsceProwadzenia"));
    FRodzaj = Text(QStringLiteral("Rodzaj"));
    FNumer = Text(QStringLiteral("Numer"));
    FRozmiar = NewAsyNode<TAsyInteger>(this, QString(), QStringLiteral("Rozmiar"));
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FKoszty = Cur(QStringLiteral("Koszty"));
    FDochodStrata = Cur(QStringLiteral("DochodStrata"));
    FUdzial = NewAsyNode<TAsyFloat>(this, QString(), QStringLiteral("Udzial"));
    FPrzychodSpolki = Cur(QStringLiteral("PrzychodSpolki"));
    FKosztySpolki = Cur(QStringLiteral("KosztySpolki"));
    FDochodStrataSpolki = Cur(QStringLiteral("DochodStrataSpolki"));
}

void* TDzialySpecjalneProdukcjiRolnej::QueryIntf(const QUuid& IID) {
    // The cast has to come before the conversion to void*: with several base classes the interface
    // part can lie at another address than the object, and void* can no longer be adjusted.
    if (IID == IDzialySpecjalneProdukcjiRolnej::IID)
        return static_cast<IDzialySpecjalneProdukcjiRolnej*>(this);
    return TIncomeItem::QueryIntf(IID);
}

// Makes each pair of choices exclusive by clearing the other one when one becomes true. Clearing a
// choice does not set its partner, so both may be false, which CheckErrors reports. Setting the
// partner to false cannot loop, because a change to false meets none of the conditions.
void TDzialySpecjalneProdukcjiRolnej::ChangedPairs(TSysNode* Node) {
    if (Node == FFormaOpodatSkala && Skala())
        FFormaOpodatLiniowka->SetValue(false);
    else if (Node == FFormaOpodatLiniowka && Liniowka())
        FFormaOpodatSkala->SetValue(false);
    if (Node == FDzialalnoscJednoosobowa && Jednoosobowa())
        FDzialalnoscSpolka->SetValue(false);
    else if (Node == FDzialalnoscSpolka && Spolka())
        FDzialalnoscJednoosobowa->SetValue(false);
}

// These four answers have no box in the PIT/DS sections; they decide which return and which
// section an item goes to.
bool TDzialySpecjalneProdukcjiRolnej::KeepsOwnAnswer(TAsyField* pField) {
    return pField == FFormaOpodatSkala || pField == FFormaOpodatLiniowka ||
           pField == FDzialalnoscJednoosobowa || pField == FDzialalnoscSpolka;
}

void TDzialySpecjalneProdukcjiRolnej::CheckErrors() {
    TKogoNode::CheckErrors();
    // The missing choices are reported only when full checking is on, and each message is attached
    // to the first field of its pair.
    if (CheckAllErrorsOn(this)) {
        if (!Skala() && !Liniowka())
            FFormaOpodatSkala->UserMessages()->Add(QStringLiteral("Nie wybrano formy opodatkowania."),
                                                   uAsyWeight::err_Mid);
        if (!Jednoosobowa() && !Spolka())
            FDzialalnoscJednoosobowa->UserMessages()->Add(
                QStringLiteral("Nie wybrano formy działalności gospodarczej."), uAsyWeight::err_Mid);
    }
    // This check runs whether or not full checking is on. It concerns only the spouse's linear-tax
    // items, as scale items can go on a joint return. The single arg() call replaces both %1
    // markers with the year.
    if (Kogo() == kdMal && Liniowka() && MalzonekZmarl(this))
        FFormaOpodatLiniowka->UserMessages()->Add(
            QStringLiteral(
                "Określono, że małżonek zmarł w trakcie %1 r. lub po upływie %1 r. przed złożeniem zeznania "
                "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem \"podatek "
                "liniowy\" - "
                "za osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań. Usuń dane "
                "trafiające "
                "na odrębne zeznania lub zmień na \"skala podatkowa\".")
                .arg(2022),
            uAsyWeight::err_Mid);
}

void* TDzialySpecjalneProdukcjiRolnejCol::QueryIntf(const QUuid& IID) {
    if (IID == IDzialySpecjalneProdukcjiRolnejCol::IID)
        return static_cast<IDzialySpecjalneProdukcjiRolnejCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

// The domestic flag is ignored, since there is just one class of item here; that is also what
// makes the static casts of FItems in this class valid.
TIncomeItem* TDzialySpecjalneProdukcjiRolnejCol::MakeItem(bool, TKogoDane pKogo) {
    return NewAsyNode<TDzialySpecjalneProdukcjiRolnej>(this, pKogo);
}

TIntfPtr<IDzialySpecjalneProdukcjiRolnej> TDzialySpecjalneProdukcjiRolnejCol::Add(TKogoDane pKogo) {
    return static_cast<TDzialySpecjalneProdukcjiRolnej*>(AddItem(true, pKogo));
}

// An item counts only when both its form of taxation and its form of activity are chosen, the same
// condition UpdateFormsKogo uses before writing. kdUndef matches items of either person.
bool TDzialySpecjalneProdukcjiRolnejCol::HasData(TKogoDane pKogo, bool pLiniowka) {
    for (TSubNode* s : FItems) {
        auto* d = static_cast<TDzialySpecjalneProdukcjiRolnej*>(s);
        if ((pKogo == kdUndef || d->Kogo() == pKogo) && (pLiniowka ? d->Liniowka() : d->Skala()) &&
            (d->Jednoosobowa() || d->Spolka()))
            return true;
    }
    return false;
}

void TDzialySpecjalneProdukcjiRolnejCol::AddItemFromJSON(const QJsonValue& Element) {
    dzialy_produkcji_rolnej_cpp::AddKogoFromJSON(this, Element);
}

// Amounts are summed per item, not across items, and unfilled ones are skipped. Revenue 100, costs
// 40 and income 60 give 200, so the answer is true; a linear item with no amounts does not count.
bool TDzialySpecjalneProdukcjiRolnejCol::HasLiniowkaKwoty(TKogoDane pKogo) {
    for (TSubNode* s : FItems) {
        auto* d = static_cast<TDzialySpecjalneProdukcjiRolnej*>(s);
        if (d->Kogo() != pKogo || !d->Liniowka()) continue;
        int64_t suma = 0;
        for (TAsyCurrency* f : {d->FPrzychod, d->FKoszty, d->FDochodStrata, d->FPrzychodSpolki,
                                d->FKosztySpolki, d->FDochodStrataSpolki})
            if (std::optional<Currency> a = f->Amount()) suma += a->Raw;
        if (suma > 0) return true;
    }
    return false;
}

// The tests run in order and the first match wins, so reordering them changes the result. Linear
// amounts together with a spouse's item lead to separate settlement, because the linear return is
// filed per person.
TEnumRodzajRozliczenia
TDzialySpecjalneProdukcjiRolnejCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    const bool a = HasLiniowkaKwoty(kdPod), s = HasLiniowkaKwoty(kdMal), m = HasItemOf(kdMal, true, true);
    if (Kind != rroMalzonkowOsobno && m && (a || s)) return rroMalzonkowOsobno;
    // Reached with linear amounts of the taxpayer and no item of the spouse: a kind that is
    // neither joint nor separate becomes the taxpayer's own.
    if (Kind != rroMalzonkowRazem && Kind != rroMalzonkowOsobno && !m && a) return rroPodatnika;
    if (Kind != rroMalzonkowOsobno && m) return rroMalzonkowRazem;
    // Here the kind is already separate or the spouse has no item. For example, a joint kind with
    // linear amounts of the taxpayer alone skips the three tests above and becomes separate.
    if ((Kind == rroMalzonkowRazem && a) || s) return rroMalzonkowOsobno;
    return Kind;
}

TPITSkalaRodzajPowiazan TDzialySpecjalneProdukcjiRolnejCol::RequiredSkalaType(TKogoDane Kogo,
                                                                              TPITSkalaRodzajPowiazan Value) {
    // On a joint return a scale item of either person calls for PIT-36, whichever person was asked
    // about. Otherwise only that person's items matter. Linear items never change the value.
    if (KindOf(this) == rroMalzonkowRazem)
        return HasData(kdPod, false) || HasData(kdMal, false) ? rp_PIT36 : Value;
    return HasData(Kogo, false) ? rp_PIT36 : Value;
}

void TDzialySpecjalneProdukcjiRolnejCol::UpdateForms() {
    UpdateFormsKogo(kdPod);
    UpdateFormsKogo(kdMal);
}

// Gives every complete item of one person a return, an annex and a section. Items with an
// unanswered choice are skipped and use up no section.
void TDzialySpecjalneProdukcjiRolnejCol::UpdateFormsKogo(TKogoDane pKogo) {
    using namespace dzialy_produkcji_rolnej_cpp;
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    // Scale alone, scale partnership, linear alone, linear partnership.
    int licznik[4] = {-1, -1, -1, -1};
    // Walks over a copy, so a change to FItems while the forms are being filled cannot invalidate
    // the loop.
    for (TSubNode* s : std::vector<TSubNode*>(FItems)) {
        auto* d = static_cast<TDzialySpecjalneProdukcjiRolnej*>(s);
        if (d->Kogo() != pKogo || !(d->Skala() || d->Liniowka()) || !(d->Jednoosobowa() || d->Spolka()))
            continue;
        THolder* ret = nullptr;
        if (d->Skala()) {
            // On a joint settlement the spouse's scale items go under the taxpayer's return, while
            // the annex below is still requested for the spouse.
            const TKogoDane owner =
                pKogo == kdMal && z->RodzajRozliczenia() == rroMalzonkowRazem ? kdPod : pKogo;
            ret = z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, owner, rp_PIT36));
        } else {
            ret = z->FHolder(THolderClass::THPIT36L, pKogo, true, 0, rp_Default);
        }
        if (!ret) continue;
        // Counters start at -1, so the first item gets 0. Quotient and remainder by 3 give annex
        // and section: the fourth scale item run alone has n = 3 and lands in annex 1, section 0.
        // A first partnership item has its own n = 0 and shares annex 0 with the first one.
        const int n = ++licznik[(d->Liniowka() ? 2 : 0) + (d->Spolka() ? 1 : 0)];
        TPITDS* ds = DSOf(ret->FHolder(THolderClass::THPITDS, pKogo, true, n / 3, rp_Default));
        if (!ds) continue;
        if (d->Jednoosobowa()) {
            if (TPITDS_DaneDotyczaceDSPRIndywid* sec = Indywid(ds, n % 3)) {
                Write(d->FMiejsceProwadzenia, sec->PITDS_MiejsceProwadzeniaDSPRIndywid);
                Write(d->FRodzaj, sec->PITDS_RodzajDSPRIndywid);
                Write(d->FNumer, sec->PITDS_NrDSPRIndywid);
                Write(d->FRozmiar, sec->PITDS_RozmiarDSPRIndywid);
                Write(d->FPrzychod, sec->PITDS_PrzychDSPRIndywid);
                Write(d->FKoszty, sec->PITDS_KosztyDSPRIndywid);
                // The result is bound to its box, whereas the entries above are written to theirs.
                d->FDochodStrata->Bind(sec->PITDS_DochodStrataDSPRIndywid);
            }
        } else if (TPITDS_DaneDotyczaceDSPRWspolLubSp* sec = Wspol(ds, n % 3)) {
            Write(d->FMiejsceProwadzenia, sec->PITDS_MiejsceProwadzeniaDSPRWspolLubSp);
            Write(d->FRodzaj, sec->PITDS_RodzajDSPRWspolLubSp);
            Write(d->FNumer, sec->PITDS_NrDSPRWspolLubSp);
            Write(d->FRozmiar, sec->PITDS_RozmiarDSPRWspolLubSp);
            // The person's part is the annex's: shown, never written.
            d->FPrzychod->Bind(sec->PITDS_PrzychDSPRPodatnika);
            d->FKoszty->Bind(sec->PITDS_KosztyDSPRPodatnika);
            d->FDochodStrata->Bind(sec->PITDS_DochodStrataDSPRPodatnika);
            Write(d->FUdzial, sec->PITDS_UdzialDSPRWspolLubSp);
            Write(d->FPrzychodSpolki, sec->PITDS_PrzychDSPRWspolLubSp);
            Write(d->FKosztySpolki, sec->PITDS_KosztyDSPRWspolLubSp);
            d->FDochodStrataSpolki->Bind(sec->PITDS_DochodStrataDSPRWspolLubSp);
        }
    }
}

// Empties all six sections of each annex found under every return in the set, not only those the
// current items use, so data of removed items does not stay behind.
void TDzialySpecjalneProdukcjiRolnejCol::ClearForms() {
    using namespace dzialy_produkcji_rolnej_cpp;
    TIncomeCol::ClearForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (int i = 0; i < z->Count(); ++i)
        for (THolder* a : AnnexHolders(z->Item(i), THolderClass::THPITDS, kdUndef))
            if (TPITDS* ds = DSOf(a))
                for (int n = 0; n < 3; ++n) {
                    DeepEmptyBox(Indywid(ds, n));
                    DeepEmptyBox(Wspol(ds, n));
                }
}

void TDzialySpecjalneProdukcjiRolnejCol::Update() {
    TRootNode* r = GetAsystent();
    TAsyCollection::Update();
    // Outside reconstruction the items hold the data and only refresh themselves; reading the
    // forms then would add a second copy of each item.
    if (!(r && r->Reconstruction())) {
        for (TSubNode* i : std::vector<TSubNode*>(FItems))
            i->Update();
        return;
    }
    ForEachReturnPerson(
        GetHolder(), [this](THolder* h, TKogoDane p, bool pLiniowka) { ReconstructPITDS(h, p, pLiniowka); });
}

// Within an annex the individual sections come before the partnership ones, each kind in ascending
// order. An empty section adds no item, so if only section 1 is filled, its item is written to
// section 0 next time.
void TDzialySpecjalneProdukcjiRolnejCol::ReconstructPITDS(THolder* pHolder, TKogoDane pKogo, bool pLiniowka) {
    using namespace dzialy_produkcji_rolnej_cpp;
    if (pKogo != kdPod && pKogo != kdMal) return;
    for (THolder* a : AnnexHolders(pHolder, THolderClass::THPITDS, pKogo))
        if (TPITDS* ds = DSOf(a)) {
            for (int n = 0; n < 3; ++n)
                ReconstructSekcjaIndywid(Indywid(ds, n), pKogo, pLiniowka);
            for (int n = 0; n < 3; ++n)
                ReconstructSekcjaWspol(Wspol(ds, n), pKogo, pLiniowka);
        }
}

// Restores the four choices from where the section was found, because no box stores them. Each
// pair is set to opposite values, as ChangedPairs requires.
TDzialySpecjalneProdukcjiRolnej*
TDzialySpecjalneProdukcjiRolnejCol::AddOdbudowany(TKogoDane pKogo, bool pLiniowka, bool pSpolka) {
    auto* d = static_cast<TDzialySpecjalneProdukcjiRolnej*>(AddItem(true, pKogo));
    if (!d) return nullptr;
    d->FFormaOpodatSkala->SetValue(!pLiniowka);
    d->FFormaOpodatLiniowka->SetValue(pLiniowka);
    d->FDzialalnoscJednoosobowa->SetValue(!pSpolka);
    d->FDzialalnoscSpolka->SetValue(pSpolka);
    return d;
}

void TDzialySpecjalneProdukcjiRolnejCol::ReconstructSekcjaIndywid(TPITDS_DaneDotyczaceDSPRIndywid* s,
                                                                  TKogoDane pKogo, bool pLiniowka) {
    using namespace dzialy_produkcji_rolnej_cpp;
    if (!s) return;
    // One filled entry is enough. The result box is left out of the test, so a result alone does
    // not create an item.
    const bool liczy = MaTekst(s->PITDS_MiejsceProwadzeniaDSPRIndywid) ||
                       MaTekst(s->PITDS_RodzajDSPRIndywid) || MaTekst(s->PITDS_NrDSPRIndywid) ||
                       NiePusty(s->PITDS_RozmiarDSPRIndywid) || NieZerowy(s->PITDS_PrzychDSPRIndywid) ||
                       NieZerowy(s->PITDS_KosztyDSPRIndywid);
    if (!liczy || s->GetDeepNull()) return;
    if (TDzialySpecjalneProdukcjiRolnej* d = AddOdbudowany(pKogo, pLiniowka, false)) {
        Read(d->FMiejsceProwadzenia, s->PITDS_MiejsceProwadzeniaDSPRIndywid);
        Read(d->FRodzaj, s->PITDS_RodzajDSPRIndywid);
        Read(d->FNumer, s->PITDS_NrDSPRIndywid);
        Read(d->FRozmiar, s->PITDS_RozmiarDSPRIndywid);
        Read(d->FPrzychod, s->PITDS_PrzychDSPRIndywid);
        Read(d->FKoszty, s->PITDS_KosztyDSPRIndywid);
        Read(d->FDochodStrata, s->PITDS_DochodStrataDSPRIndywid);
    }
}

void TDzialySpecjalneProdukcjiRolnejCol::ReconstructSekcjaWspol(TPITDS_DaneDotyczaceDSPRWspolLubSp* s,
                                                                TKogoDane pKogo, bool pLiniowka) {
    using namespace dzialy_produkcji_rolnej_cpp;
    if (!s) return;
    // Besides the person's own amounts, the share and the partnership's totals count, so a section
    // with only those filled is still restored.
    const bool liczy = MaTekst(s->PITDS_MiejsceProwadzeniaDSPRWspolLubSp) ||
                       MaTekst(s->PITDS_RodzajDSPRWspolLubSp) || MaTekst(s->PITDS_NrDSPRWspolLubSp) ||
                       NiePusty(s->PITDS_RozmiarDSPRWspolLubSp) || NieZerowy(s->PITDS_PrzychDSPRPodatnika) ||
                       NieZerowy(s->PITDS_KosztyDSPRPodatnika) || NieZerowy(s->PITDS_UdzialDSPRWspolLubSp) ||
                       NieZerowy(s->PITDS_PrzychDSPRWspolLubSp) || NieZerowy(s->PITDS_KosztyDSPRWspolLubSp);
    if (!liczy || s->GetDeepNull()) return;
    if (TDzialySpecjalneProdukcjiRolnej* d = AddOdbudowany(pKogo, pLiniowka, true)) {
        Read(d->FMiejsceProwadzenia, s->PITDS_MiejsceProwadzeniaDSPRWspolLubSp);
        Read(d->FRodzaj, s->PITDS_RodzajDSPRWspolLubSp);
        Read(d->FNumer, s->PITDS_NrDSPRWspolLubSp);
        Read(d->FRozmiar, s->PITDS_RozmiarDSPRWspolLubSp);
        Read(d->FPrzychod, s->PITDS_PrzychDSPRPodatnika);
        Read(d->FKoszty, s->PITDS_KosztyDSPRPodatnika);
        Read(d->FDochodStrata, s->PITDS_DochodStrataDSPRPodatnika);
        Read(d->FUdzial, s->PITDS_UdzialDSPRWspolLubSp);
        Read(d->FPrzychodSpolki, s->PITDS_PrzychDSPRWspolLubSp);
        Read(d->FKosztySpolki, s->PITDS_KosztyDSPRWspolLubSp);
        Read(d->FDochodStrataSpolki, s->PITDS_DochodStrataDSPRWspolLubSp);
    }
}

// ---------------------------------------------------------------- revenue-only branches

void TDzialySpecjalneProdukcjiRolnej_BezKsiag::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
}

void* TDzialySpecjalneProdukcjiRolnej_BezKsiag::QueryIntf(const QUuid& IID) {
    if (IID == IDzialySpecjalneProdukcjiRolnej_BezKsiag::IID)
        return static_cast<IDzialySpecjalneProdukcjiRolnej_BezKsiag*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void* TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::QueryIntf(const QUuid& IID) {
    if (IID == IDzialySpecjalneProdukcjiRolnej_BezKsiagCol::IID)
        return static_cast<IDzialySpecjalneProdukcjiRolnej_BezKsiagCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

TIncomeItem* TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::MakeItem(bool, TKogoDane pKogo) {
    return NewAsyNode<TDzialySpecjalneProdukcjiRolnej_BezKsiag>(this, pKogo);
}

TIntfPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiag>
TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::Add(TKogoDane pKogo) {
    return static_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiag*>(AddItem(true, pKogo));
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::AddItemFromJSON(const QJsonValue& Element) {
    dzialy_produkcji_rolnej_cpp::AddKogoFromJSON(this, Element);
}

TPITSkalaRodzajPowiazan
TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::RequiredSkalaType(TKogoDane Kogo,
                                                               TPITSkalaRodzajPowiazan Value) {
    // The other person's branches count only where both persons share one return.
    const bool joint = KindOf(this) == rroMalzonkowRazem;
    // On separate returns just the asked person's items count.
    if (HasData(Kogo) || (joint && (HasData(kdPod) || HasData(kdMal)))) return rp_PIT36;
    return Value;
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    // Each person's items go to the return that carries them: the spouse's own return when
    // settling separately, the taxpayer's in other cases. Items with nothing filled are skipped
    // before a return is requested for them.
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, true)) {
            if (i->DeepEmpty()) continue;
            const TKogoDane owner =
                z->RodzajRozliczenia() == rroMalzonkowOsobno && p == kdMal ? kdMal : kdPod;
            if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, owner, true, 0,
                                                  RootSkalaType(this, owner, rp_PIT36))))
                Write(static_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiag*>(i)->FPrzychod,
                      dzialy_produkcji_rolnej_cpp::PrzychodBezKsiag(s, p, false));
        }
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::ClearForms() {
    TIncomeCol::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        // Clears both positions on each scale return, whoever they belong to, hence the lookup by
        // position.
        for (TKogoDane pos : {kdPod, kdMal})
            EmptyBox(dzialy_produkcji_rolnej_cpp::PrzychodBezKsiag(s, pos, true));
    });
}

void TDzialySpecjalneProdukcjiRolnej_BezKsiagCol::Update() {
    TRootNode* r = GetAsystent();
    TAsyCollection::Update();
    if (!(r && r->Reconstruction())) {
        for (TSubNode* i : std::vector<TSubNode*>(FItems))
            i->Update();
        return;
    }
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    // Reads the box at one position and credits it to the given person; an empty box adds no item.
    auto czytaj = [&](TPITSkala* s, TKogoDane pPozycja, TKogoDane pKogo) {
        TFormNode* b = dzialy_produkcji_rolnej_cpp::PrzychodBezKsiag(s, pPozycja, true);
        if (EmptyForAsy(b)) return;
        if (auto* i = static_cast<TDzialySpecjalneProdukcjiRolnej_BezKsiag*>(AddItem(true, pKogo)))
            Read(i->FPrzychod, b);
    };
    const TEnumRodzajRozliczenia kind = z->RodzajRozliczenia();
    if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default))) {
        czytaj(s, kdPod, kdPod);
        // The second position is read only on a joint return, where it holds the spouse's revenue.
        if (kind == rroMalzonkowRazem) czytaj(s, kdMal, kdMal);
    }
    // On the spouse's own return the spouse is at the first position, so kdPod is read and the
    // item is created for kdMal.
    if (kind == rroMalzonkowOsobno)
        if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdMal, false, 0, rp_Default)))
            czytaj(s, kdPod, kdMal);
}

TAsyCollection* MakeDzialySpecjalneProdukcjiRolnejCol(TSysNode* pRoot) {
    return NewAsyNode<TDzialySpecjalneProdukcjiRolnejCol>(pRoot);
}

TAsyCollection* MakeDzialySpecjalneProdukcjiRolnej_BezKsiagCol(TSysNode* pRoot) {
    return NewAsyNode<TDzialySpecjalneProdukcjiRolnej_BezKsiagCol>(pRoot);
}
