/*
 * Carries the sale of other property between its items and the forms: home amounts to the PIT-36,
 * foreign ones to the PIT/ZG annexes. Small lookup functions find the boxes and return null where
 * a section is absent, so the collection methods never walk the form tree themselves. UpdateForms
 * writes home items first and then foreign ones, ClearForms empties what those writes can fill,
 * and the Reconstruct methods create items from boxes that hold data. The method flags of a
 * foreign item decide which group of annex boxes is used in each direction.
 */
#include "assistant/income/odplatne_zbycie.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"

namespace odplatne_zbycie_cpp {
// The annex boxes of one method: revenue, costs, tax (none for progression).
struct TZbycieZG {
    TFormNode *Przychod = nullptr, *Koszty = nullptr, *Podatek = nullptr;
};
// Returns the boxes of exactly one method, or nulls if the annex or its section is absent. The
// numbering is shifted by one between the groups: revenue and costs are 4 and 5 under progression
// but 5 and 6 under proportion, so the names cannot be carried over by changing the letter alone.
TZbycieZG ZbycieZG(TPITZG* zg, bool pProgresja) {
    TZbycieZG r;
    TPITZG_InneZrodlaIEmer* i = zg && zg->PIT36 ? zg->PIT36->InneZrodla : nullptr;
    if (!i) return r;
    if (pProgresja && i->PITZG_ADochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp4AInneZrodla;
        r.Koszty = i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp5AInneZrodla;
    } else if (!pProgresja && i->PITZG_BDochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp5BInneZrodla;
        r.Koszty = i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp6BInneZrodla;
        r.Podatek = i->PITZG_PodatekInneZrodlaIEmer
                        ? i->PITZG_PodatekInneZrodlaIEmer->PITZG_pp2PodatekOdplatneZbycie
                        : nullptr;
    }
    return r;
}
// The return s must not be null, as it is read at once. The result may be null, which KrajPrzych
// and KrajKoszty accept. With pPozycja true, k means a place in the return, otherwise a person.
TPIT36_OdplatZbycInnychRzeczy* ZbycieOsoba(TPITSkala* s, TKogoDane k, bool pPozycja) {
    if (!s->DochodyOdplatZbycInnychRzeczy) return nullptr;
    return pPozycja ? s->DochodyOdplatZbycInnychRzeczy->GetDochody(k)
                    : s->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(k);
}
// Gives only the domestic box of the revenue row, and null if the person's section or the row is
// absent, so callers can chain it after ZbycieOsoba without a test.
TFormNode* KrajPrzych(TPIT36_OdplatZbycInnychRzeczy* d) {
    return d && d->PIT36_PrzychOdplatZbycInnychRzeczy ? d->PIT36_PrzychOdplatZbycInnychRzeczy->Kraj : nullptr;
}
TFormNode* KrajKoszty(TPIT36_OdplatZbycInnychRzeczy* d) {
    return d && d->PIT36_KosztyOdplatZbycInnychRzeczy ? d->PIT36_KosztyOdplatZbycInnychRzeczy->Kraj : nullptr;
}
} // namespace odplatne_zbycie_cpp

void TOdplatneZbycieRzeczyArt10::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FKoszty = Cur(QStringLiteral("Koszty"));
}

void* TOdplatneZbycieRzeczyArt10::QueryIntf(const QUuid& IID) {
    if (IID == IOdplatneZbycieRzeczyArt10::IID) return static_cast<IOdplatneZbycieRzeczyArt10*>(this);
    return TIncomeItem::QueryIntf(IID);
}

// The message concerns only an item of the spouse. The base checks run in either case, so this
// test adds to them and does not replace them.
void TOdplatneZbycieRzeczyArt10::CheckErrors() {
    // The spouse's own return is not filed for a deceased spouse.
    if (Kogo() == kdMal && MalzonekZmarl(this))
        FUserMessages->Add(ZmarlyMalzonekTekst(), uAsyWeight::err_Mid);
    TIncomeItem::CheckErrors();
}

// WriteZagranica reads FProporcja and FProgresja without a null test, so both have to be created
// here before the item is used. The base step comes first and supplies revenue and costs.
void TOdplatneZbycieRzeczyArt10Zagranica::InitNode() {
    TOdplatneZbycieRzeczyArt10::InitNode();
    InitKraj();
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TOdplatneZbycieRzeczyArt10Zagranica::QueryIntf(const QUuid& IID) {
    if (IID == IOdplatneZbycieRzeczyArt10Zagranica::IID)
        return static_cast<IOdplatneZbycieRzeczyArt10Zagranica*>(this);
    return TOdplatneZbycieRzeczyArt10::QueryIntf(IID);
}

// ---------------------------------------------------------------- collection

void* TOdplatneZbycieRzeczyArt10Col::QueryIntf(const QUuid& IID) {
    if (IID == IOdplatneZbycieRzeczyArt10Col::IID) return static_cast<IOdplatneZbycieRzeczyArt10Col*>(this);
    return TIncomeCol::QueryIntf(IID);
}

TIncomeItem* TOdplatneZbycieRzeczyArt10Col::MakeItem(bool pPolska, TKogoDane pKogo) {
    // The choice made here is what the static casts in the write and reconstruct methods rely on.
    // A new item class has to derive from the class they cast to.
    if (pPolska) return NewAsyNode<TOdplatneZbycieRzeczyArt10Polska>(this, pKogo);
    return NewAsyNode<TOdplatneZbycieRzeczyArt10Zagranica>(this, pKogo);
}

TIntfPtr<IOdplatneZbycieRzeczyArt10> TOdplatneZbycieRzeczyArt10Col::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TOdplatneZbycieRzeczyArt10*>(AddItem(true, pKogo));
}

TIntfPtr<IOdplatneZbycieRzeczyArt10Zagranica> TOdplatneZbycieRzeczyArt10Col::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TOdplatneZbycieRzeczyArt10Zagranica*>(AddItem(false, pKogo));
}

TPITSkalaRodzajPowiazan TOdplatneZbycieRzeczyArt10Col::RequiredSkalaType(TKogoDane Kogo,
                                                                         TPITSkalaRodzajPowiazan Value) {
    return HasItemOf(KindOf(this) == rroMalzonkowRazem ? kdUndef : Kogo, true, true) ? rp_PIT36 : Value;
}

void TOdplatneZbycieRzeczyArt10Col::UpdateForms() {
    // The base update runs even when there is no holder or set of forms; only the writing below is
    // skipped then.
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, true)) {
            // Only a spouse who files separately has a return of their own. In every other case
            // the amounts go into the return of kdPod, and p tells WritePolska whose section to
            // fill there.
            const TKogoDane owner = KindOf(this) == rroMalzonkowOsobno && p == kdMal ? kdMal : kdPod;
            if (TPITSkala* s = SkalaOf(
                    z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, p, rp_PIT36))))
                WritePolska(i, s, p);
        }
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, false))
            if (THolder* h = ReturnForZagranica(p)) WriteZagranica(i, h, p);
}

void TOdplatneZbycieRzeczyArt10Col::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    using namespace odplatne_zbycie_cpp;
    auto* i = static_cast<TOdplatneZbycieRzeczyArt10*>(pItem);
    // Looked up by person and not by position, because the item knows whose income it is.
    TPIT36_OdplatZbycInnychRzeczy* d = ZbycieOsoba(pSkala, pKogo, false);
    Write(i->FPrzychod, KrajPrzych(d));
    Write(i->FKoszty, KrajKoszty(d));
}

void TOdplatneZbycieRzeczyArt10Col::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    using namespace odplatne_zbycie_cpp;
    auto* i = static_cast<TOdplatneZbycieRzeczyArt10Zagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    // An annex counts as free when this topic's boxes for the chosen method hold no user data,
    // whatever other topics have put there. Without a method the test fails for each annex.
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        if (!progresja && !proporcja) return false;
        const TZbycieZG b = ZbycieZG(z, progresja);
        return NoUserData(b.Przychod) && NoUserData(b.Koszty) && NoUserData(b.Podatek);
    });
    if (!zg) return;
    // The boxes are looked up again for the annex that was finally picked, as those in the test
    // were local to it. Say proporcja is set and progresja is not: revenue goes to box 5, costs to
    // box 6 and tax to its own box. If both flags are set, progression is used and the tax box is
    // null.
    if (progresja || proporcja) {
        const TZbycieZG b = ZbycieZG(zg, progresja);
        Write(i->FPrzychod, b.Przychod);
        Write(i->FKoszty, b.Koszty);
        Write(i->FPodatek, b.Podatek);
    }
    WriteKraj(i, zg);
}

void TOdplatneZbycieRzeczyArt10Col::ClearForms() {
    TIncomeCol::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        using namespace odplatne_zbycie_cpp;
        // The domestic section is emptied as a whole, for both persons at once. The annex boxes
        // below are emptied one by one, because other topics keep amounts in the same annex
        // section.
        DeepEmptyBox(s->DochodyOdplatZbycInnychRzeczy);
        for (TKogoDane pos : {kdPod, kdMal})
            for (TPITZG* zg : ZalacznikiZG(s, pos))
                for (bool progresja : {true, false}) {
                    const TZbycieZG b = ZbycieZG(zg, progresja);
                    for (TFormNode* n : {b.Przychod, b.Koszty, b.Podatek})
                        EmptyBox(n);
                }
    });
}

void TOdplatneZbycieRzeczyArt10Col::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja,
                                                      TKogoDane pKogo) {
    using namespace odplatne_zbycie_cpp;
    TPIT36_OdplatZbycInnychRzeczy* d = ZbycieOsoba(pSkala, pPozycja, true);
    // Leaves before AddItem when both boxes are empty, so no blank item appears. One filled box is
    // enough, and the other is then read as it stands.
    if (EmptyForAsy(KrajPrzych(d)) && EmptyForAsy(KrajKoszty(d))) return;
    if (auto* i = static_cast<TOdplatneZbycieRzeczyArt10*>(AddItem(true, pKogo))) {
        Read(i->FPrzychod, KrajPrzych(d));
        Read(i->FKoszty, KrajKoszty(d));
    }
}

void TOdplatneZbycieRzeczyArt10Col::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja,
                                                         TKogoDane pKogo) {
    using namespace odplatne_zbycie_cpp;
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja))
        for (bool progresja : {true, false}) {
            const TZbycieZG b = ZbycieZG(zg, progresja);
            if (NoUserData(b.Przychod) && NoUserData(b.Koszty) && EmptyForAsy(b.Podatek)) continue;
            if (auto* i = static_cast<TOdplatneZbycieRzeczyArt10Zagranica*>(
                    AddZagranicaFromZG(zg, pKogo, progresja))) {
                // Under progression the tax box is null, so Read receives a null box for FPodatek.
                Read(i->FPrzychod, b.Przychod);
                Read(i->FKoszty, b.Koszty);
                Read(i->FPodatek, b.Podatek);
            }
        }
}

TAsyCollection* MakeOdplatneZbycieRzeczyArt10Col(TSysNode* pRoot) {
    return NewAsyNode<TOdplatneZbycieRzeczyArt10Col>(pRoot);
}
