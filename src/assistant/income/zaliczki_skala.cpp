/*
 * Keeps each person's advances under the tax scale and moves them between the assistant's nodes
 * and the TPITSkala return. A TZaliczkiSkala item owns source rows, families of twelve month
 * fields, totals and yes/no pairs; Tabela and Boxy map these to the return's nodes, so reading and
 * writing share one mapping. Update reads the return into the items, UpdateForms writes the items
 * out, and ClearForms empties the boxes. During a reconstruction the collection creates the items
 * from the return instead. On a joint return two items share one form, so the yearly sum and its
 * answers are mirrored between them.
 */
#include "assistant/income/zaliczki_skala.h"

#include "assistant/income/income_common.h"

#include "assistant/income/emerytura.h"
#include "assistant/income/stosunek_pracy.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/info-pit36l/pit8c.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/road_tax_months.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace zaliczki_skala_cpp {
// InitNode indexes this array by family number, so the order must follow the family constants and
// there must be an entry for each number below RodzinCount. The month number is added to the end.
const char* const kPrefiksy[] = {"PodatekArt44ust1b_",    "OdsetkiArt22eUst1_",    "ZaliczkiArt44ust1_",
                                 "ZaliczkiArt44ust1a_",   "NaleznPodatekArt30gM_", "ZaplaconPodatekArt30gM_",
                                 "ZaplaconZalArt44Ust1M_"};

// The person's month table of a family.
TRtMiesiace* Tabela(TPITSkala* s, int pRodzina, TKogoDane p) {
    // A group may be absent from the return: a missing group, or a family number without a case,
    // gives null. Callers test for that, so the same loops run unchanged over a return that has
    // none of these groups.
    switch (pRodzina) {
    case TZaliczkiSkala::PodatekArt44ust1b:
        return s->ZryczPodDochArt44Ust1bMalzonkow ? s->ZryczPodDochArt44Ust1bMalzonkow->KogoOsoby(p)
                                                  : nullptr;
    case TZaliczkiSkala::OdsetkiArt22eUst1:
        return s->OdsetkiArt22eUst1Pkt4IUst2Malzonkow ? s->OdsetkiArt22eUst1Pkt4IUst2Malzonkow->KogoOsoby(p)
                                                      : nullptr;
    case TZaliczkiSkala::ZaliczkiArt44ust1:
        return s->PIT36_NaleznZalArt44Ust1MMalzonkow ? s->PIT36_NaleznZalArt44Ust1MMalzonkow->KogoOsoby(p)
                                                     : nullptr;
    case TZaliczkiSkala::ZaliczkiArt44ust1a:
        return s->NalezneZalArt44Ust1a1cI7UstawyMalzonkow
                   ? s->NalezneZalArt44Ust1a1cI7UstawyMalzonkow->KogoOsoby(p)
                   : nullptr;
    case TZaliczkiSkala::NaleznPodatekArt30gM:
        return s->PIT36_NaleznPodatekArt30gMMalzonkow ? s->PIT36_NaleznPodatekArt30gMMalzonkow->KogoOsoby(p)
                                                      : nullptr;
    case TZaliczkiSkala::ZaplaconPodatekArt30gM:
        return s->PIT36_ZaplaconPodatekArt30gMMalzonkow
                   ? s->PIT36_ZaplaconPodatekArt30gMMalzonkow->KogoOsoby(p)
                   : nullptr;
    case TZaliczkiSkala::ZaplaconZalArt44Ust1M:
        return s->PIT36_ZaplaconZalArt44Ust1MMalzonkow ? s->PIT36_ZaplaconZalArt44Ust1MMalzonkow->KogoOsoby(p)
                                                       : nullptr;
    default:
        return nullptr;
    }
}
// The per-couple groups of the tables.
QList<TFormNode*> Pary(TPITSkala* s) {
    // Entries are not filtered, so an absent group is a null pointer in the list. The groups cover
    // both persons. A family added to Tabela needs its group here as well, or ClearForms would
    // leave its old amounts in the return.
    return {s->ZryczPodDochArt44Ust1bMalzonkow,     s->OdsetkiArt22eUst1Pkt4IUst2Malzonkow,
            s->PIT36_NaleznZalArt44Ust1MMalzonkow,  s->NalezneZalArt44Ust1a1cI7UstawyMalzonkow,
            s->PIT36_NaleznPodatekArt30gMMalzonkow, s->PIT36_ZaplaconPodatekArt30gMMalzonkow,
            s->PIT36_ZaplaconZalArt44Ust1MMalzonkow};
}
// The totals' families in the order of the item's totals.
constexpr int kRazem[4] = {TZaliczkiSkala::ZaliczkiArt44ust1, TZaliczkiSkala::NaleznPodatekArt30gM,
                           TZaliczkiSkala::ZaplaconPodatekArt30gM, TZaliczkiSkala::ZaplaconZalArt44Ust1M};

// The boxes of one source row in one person's column: revenue, costs, income, loss, advance.
struct TBoxy {
    // A box stays null when the source has no such column, or when its section is missing from the
    // return.
    TFormNode* Przychod = nullptr;
    TFormNode* Koszty = nullptr;
    TFormNode* Dochod = nullptr;
    TFormNode* Strata = nullptr;
    TFormNode* Zaliczka = nullptr;
    TFormNode* Grupa = nullptr;
};
// Rows are recognised by comparing pointers with the members of i, so pRow must belong to that
// same item; a row of another item matches no branch and gives all nulls. The braced values follow
// the field order of TBoxy, so a column that a source lacks still needs its nullptr as a
// placeholder.
TBoxy Boxy(TPITSkala* s, TZaliczkiSkala* i, TZaliczkiZrodloBase* pRow, TKogoDane p) {
    TBoxy b;
    if (pRow == i->FStosunekPracy && s->DochodyStosunekPracy)
        if (auto* d = s->DochodyStosunekPracy->DochodyOsoby(p))
            b = {d->PIT36PIT37_PrzychSP, d->PIT36PIT37_KosztySP, d->PIT36PIT37_DochodSP,
                 d->PIT36PIT37_StrataSP, d->PIT36PIT37_ZalSP,    d};
    // A pension has neither costs nor loss, hence the nulls in the second and fourth places.
    // Without the first of them the income box would land in Koszty.
    if (pRow == i->FEmeryturaKraj && s->DochodyEmerytura)
        if (auto* d = s->DochodyEmerytura->DochodyOsoby(p))
            b = {d->PIT36PIT37_PrzychEmer, nullptr, d->PIT36PIT37_DochodEmer, nullptr,
                 d->PIT36PIT37_ZalEmer,    d};
    if (pRow == i->FDzialGosp && s->DochodyDG)
        if (auto* d = s->DochodyDG->DochodyOsoby(p))
            b = {d->PIT36_PrzychDG, d->PIT36_KosztyDG, d->PIT36_DochodDG,
                 d->PIT36_StrataDG, d->PIT36_ZalDG,    d};
    if (pRow == i->FDSPR && s->DochodyDSPR)
        if (auto* d = s->DochodyDSPR->DochodyOsoby(p))
            b = {d->PIT36_PrzychDSPR, d->PIT36_KosztyDSPR, d->PIT36_DochodDSPR,
                 d->PIT36_StrataDSPR, d->PIT36_ZalDSPR,    d};
    if (pRow == i->FDzialOsob && s->DochodyDzialOsob)
        if (auto* d = s->DochodyDzialOsob->DochodyOsoby(p))
            b = {d->PIT36PIT37_PrzychDzialOsob, d->PIT36PIT37_KosztyDzialOsob, d->PIT36PIT37_DochodDzialOsob,
                 d->PIT36PIT37_StrataDzialOsob, d->PIT36PIT37_ZalDzialOsob,    d};
    // The fifth place is null: no advance box is mapped for this row, while its revenue, costs,
    // income and loss are read as usual.
    if (pRow == i->FNajem && s->DochodyNajem)
        if (auto* d = s->DochodyNajem->DochodyOsoby(p))
            b = {d->PIT36_PrzychNajem,
                 d->PIT36_KosztyNajem,
                 d->PIT36_DochodNajem,
                 d->PIT36_StrataNajem,
                 nullptr,
                 d};
    if (pRow == i->FPrawaAutor && s->DochodyPrawa)
        if (auto* d = s->DochodyPrawa->DochodyOsoby(p))
            b = {d->PIT36PIT37_PrzychPrawa, d->PIT36PIT37_KosztyPrawa, d->PIT36PIT37_DochodPrawa,
                 d->PIT36PIT37_StrataPrawa, d->PIT36PIT37_ZalPrawa,    d};
    if (pRow == i->FOdplatneZbycie && s->DochodyOdplatZbycInnychRzeczy)
        if (auto* d = s->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(p))
            b = {d->PIT36_PrzychOdplatZbycInnychRzeczy,
                 d->PIT36_KosztyOdplatZbycInnychRzeczy,
                 d->PIT36_DochodOdplatZbycInnychRzeczy,
                 d->PIT36_StrataOdplatZbycInnychRzeczy,
                 nullptr,
                 d};
    if (pRow == i->FInneZrodla && s->DochodyInneZrodla)
        if (auto* d = s->DochodyInneZrodla->DochodyOsoby(p))
            b = {d->PIT36PIT37_PrzychInneZrodla, d->PIT36PIT37_KosztyInneZrodla,
                 d->PIT36PIT37_DochodInneZrodla, d->PIT36PIT37_StrataInneZrodla,
                 d->PIT36PIT37_ZalInneZrodla,    d};
    return b;
}
// Rows that exist on a PIT-36 only.
bool Tylko36(TZaliczkiSkala* i, TZaliczkiZrodloBase* pRow) {
    // ReadFrom passes over these rows when the return is not a PIT-36. They are skipped, not
    // emptied, so their fields keep what they held before.
    return pRow == i->FDzialGosp || pRow == i->FDSPR || pRow == i->FNajem || pRow == i->FOdplatneZbycie;
}
TDodatkoweInformacjePodatnika* Dodatkowe(TPITSkala* s, TKogoDane p) {
    return s->DodatkoweInformacje ? s->DodatkoweInformacje->DodatkoweInformacjeOsoby(p) : nullptr;
}
// There is one such sum for the whole return and not one per person, unlike the lookups that take
// a TKogoDane. The two items of a couple therefore have to agree on it.
TPIT36_SumaWplaconychZaliczek* Suma(TPITSkala* s) {
    return s->KwDoZaplaty ? s->KwDoZaplaty->PIT36_SumaWplaconychZaliczek : nullptr;
}
// The couple's section, the person's part and the inner group may each be missing; the first null
// met ends the walk with null.
TFormNode* AbsStazUczn(TPITSkala* s, TKogoDane p) {
    auto* o = s->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow
                  ? s->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(p)
                  : nullptr;
    return o && o->PIT36PIT37_PrzychPrakAbsStazUczn
               ? o->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn
               : nullptr;
}
void Disable(TAsyField* f) {
    if (f) f->SetEnabled(false);
}
// Index 0 is the yes item and 1 the no item. The count test protects the index: when the question
// has one item, i = 1 gives null. A null table is accepted too, so the result of Tabela can be
// passed straight in.
TEnumItem* Opcja(TRtMiesiace* t, int i) {
    return t && t->Pytanie() && t->Pytanie()->EnumCount() > i ? t->Pytanie()->GetItems(i) : nullptr;
}
} // namespace zaliczki_skala_cpp

using namespace zaliczki_skala_cpp;

// Each class answers for its own IID and hands the rest to its base, so a request climbs the
// chain. The static_cast must happen before the pointer becomes void*: with several bases the
// interface part may lie at another address than this, and a void* can no longer be adjusted.
void* TZaliczki::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczki::IID) return static_cast<IZaliczki*>(this);
    return TKogoNode::QueryIntf(IID);
}

// ---------------------------------------------------------------- rows

void TZaliczkiZrodloBase::InitNode() {
    // The base call comes first in the InitNode methods here, so inherited fields exist before a
    // subclass adds its own. The four amounts below travel one way: ReadFrom fills them from the
    // return, and WriteTo takes just the row's advance back.
    TSubNode::InitNode();
    FPrzychod = NewAsyNode<TPoleDisabled>(this, QStringLiteral("Przychod"));
    FKoszty = NewAsyNode<TPoleDisabled>(this, QStringLiteral("Koszty"));
    FDochod = NewAsyNode<TPoleDisabled>(this, QStringLiteral("Dochod"));
    FStrata = NewAsyNode<TPoleDisabled>(this, QStringLiteral("Strata"));
}

void TZaliczkiZrodloBase::ClearSourceValues() {
    // Advance() may be null for a row, hence the test. An empty QVariant empties the field rather
    // than writing a zero, which matters because NothingToWrite and RequiredSkalaTypeOfItem ask
    // whether fields are empty.
    for (TAsyCurrency* f : {FPrzychod, FKoszty, FDochod, FStrata, Advance()})
        if (f) f->SetAsVariant(QVariant());
}

void* TZaliczkiZrodloBase::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiZrodloBase::IID) return static_cast<IZaliczkiZrodloBase*>(this);
    return TSubNode::QueryIntf(IID);
}

void TZaliczkiZrodlo::InitNode() {
    TZaliczkiZrodloBase::InitNode();
    FZaliczka = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Zaliczka"));
}

void* TZaliczkiZrodlo::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiZrodlo::IID) return static_cast<IZaliczkiZrodlo*>(this);
    return TZaliczkiZrodloBase::QueryIntf(IID);
}

void TZaliczkiZrodloArt22Ust9::InitNode() {
    TZaliczkiZrodlo::InitNode();
    FPrzychod50Proc = NewAsyNode<TPoleDisabled>(this, QStringLiteral("Przychod50Proc"));
    FKoszty50Proc = NewAsyNode<TPoleDisabled>(this, QStringLiteral("Koszty50Proc"));
}

void* TZaliczkiZrodloArt22Ust9::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiZrodloArt22Ust9::IID) return static_cast<IZaliczkiZrodloArt22Ust9*>(this);
    return TZaliczkiZrodlo::QueryIntf(IID);
}

void TZaliczkiDzialOsob::InitNode() {
    TZaliczkiZrodlo::InitNode();
    FPrzychDzialOsobUmZlecArt13Pkt8 = NewAsyNode<TAsyCurrency>(
        this, QString(), QStringLiteral("PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8"));
    FKosztyDzialOsobUmZlecArt13Pkt8 = NewAsyNode<TAsyCurrency>(
        this, QString(), QStringLiteral("PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8"));
}

void* TZaliczkiDzialOsob::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiDzialOsob::IID) return static_cast<IZaliczkiDzialOsob*>(this);
    return TZaliczkiZrodlo::QueryIntf(IID);
}

void TZaliczkiInneZrodla::InitNode() {
    TZaliczkiZrodlo::InitNode();
    FPrzychodAbsStazUczn = NewAsyNode<TPoleDisabled>(this, QStringLiteral("PrzychodAbsStazUczn"));
}

void* TZaliczkiInneZrodla::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiInneZrodla::IID) return static_cast<IZaliczkiInneZrodla*>(this);
    return TZaliczkiZrodlo::QueryIntf(IID);
}

// This row extends the base directly and so has FZaliczkaNalezna in place of FZaliczka. Code that
// handles rows in general must go through Advance() and not assume either field.
void TZaliczkiDzialGosp::InitNode() {
    TZaliczkiZrodloBase::InitNode();
    FDochodDG = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("DochodDG"));
    FDochodDG->SetReadOnly(true);
    FZaliczkaNalezna = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("ZaliczkaNalezna"));
}

void* TZaliczkiDzialGosp::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiDzialGosp::IID) return static_cast<IZaliczkiDzialGosp*>(this);
    return TZaliczkiZrodloBase::QueryIntf(IID);
}

void TZaliczkiPrzychodyZwolnioneOdPodatku::InitNode() {
    TZaliczki::InitNode();
    // The exempt revenues are read-only in the assistant, yet they travel both ways: ReadFrom
    // loads them and WriteTo passes them back to the return.
    auto ro = [this](const char* pTag) {
        auto* f = NewAsyNode<TAsyCurrency>(this, QString(), QString::fromLatin1(pTag));
        f->SetReadOnly(true);
        return f;
    };
    FStosPrac = ro("PrzychStosPracDotArt21Ust1Pkt148");
    FUmZlec = ro("PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148");
    FPrakAbs = ro("PrzychPrakAbsStazUcznDotArt21Ust1Pkt148");
}

void* TZaliczkiPrzychodyZwolnioneOdPodatku::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPrzychodyZwolnioneOdPodatku::IID)
        return static_cast<IZaliczkiPrzychodyZwolnioneOdPodatku*>(this);
    return TZaliczki::QueryIntf(IID);
}

// ---------------------------------------------------------------- item

void* TZaliczkiSkala::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiSkala::IID) return static_cast<IZaliczkiSkala*>(this);
    return TZaliczki::QueryIntf(IID);
}

// Builds the item's whole tree at once. Rows(), NothingToWrite, ReadFrom and WriteTo use these
// pointers without a null test, so none of them may run before this.
void TZaliczkiSkala::InitNode() {
    TZaliczki::InitNode();
    FPrzychodyZwolnione = NewAsyNode<TZaliczkiPrzychodyZwolnioneOdPodatku>(this);
    FStosunekPracy = NewAsyNode<TZaliczkiZrodloArt22Ust9>(this, QStringLiteral("StosunekPracy"));
    FEmeryturaKraj = NewAsyNode<TZaliczkiZrodlo>(this, QStringLiteral("EmeryturaKraj"));
    FDzialGosp = NewAsyNode<TZaliczkiDzialGosp>(this, QStringLiteral("DzialGosp"));
    FDSPR = NewAsyNode<TZaliczkiZrodlo>(this, QStringLiteral("DSPR"));
    FDzialOsob = NewAsyNode<TZaliczkiDzialOsob>(this, QStringLiteral("DzialOsob"));
    FNajem = NewAsyNode<TZaliczkiZrodlo>(this, QStringLiteral("Najem"));
    FPrawaAutor = NewAsyNode<TZaliczkiZrodloArt22Ust9>(this, QStringLiteral("PrawaAutor"));
    FOdplatneZbycie = NewAsyNode<TZaliczkiZrodlo>(this, QStringLiteral("OdplatneZbycie"));
    FInneZrodla = NewAsyNode<TZaliczkiInneZrodla>(this, QStringLiteral("InneZrodla"));
    auto cur = [this](const char* t) {
        return NewAsyNode<TAsyCurrency>(this, QString(), QString::fromLatin1(t));
    };
    auto yes = [this](const char* t) {
        return NewAsyNode<TAsyBoolean>(this, QString(), QString::fromLatin1(t));
    };
    FZaliczkiWplacone = cur("ZaliczkiWplacone");
    FZaliczkiWplaconePodatnik = cur("ZaliczkiWplaconePodatnik");
    FDodatkTak = yes("ZaliczkiWplacone_DodatkDzialan_Tak");
    FDodatkNie = yes("ZaliczkiWplacone_DodatkDzialan_Nie");
    // The array is indexed [family][month - 1], while the node name carries the month counted from
    // 1: f = 0 and m = 2 fills FMiesiace[0][2] with the node PodatekArt44ust1b_3. The outer loop
    // is the month, so the nodes of all families for month 1 are created before those of month 2.
    for (int m = 0; m < 12; ++m)
        for (int f = 0; f < RodzinCount; ++f)
            FMiesiace[f][m] = NewAsyNode<TAsyCurrency>(
                this, QString(), QString::fromLatin1(kPrefiksy[f]) + QString::number(m + 1));
    // Must stay in the order of kRazem, because ReadFrom and WriteTo pair FRazem[r] with the
    // family kRazem[r]. Swapping two entries in one place would put a total into another table.
    FRazem = {cur("ZaliczkiArt44ust1Razem"), cur("NaleznPodatekArt30gMRazem"),
              cur("ZaplaconPodatekArt30gMRazem"), cur("ZaplaconZalArt44Ust1MRazem")};
    for (TAsyCurrency* r : FRazem)
        r->SetIsResult(true);
    // Yes sits at the even and no at the odd index, so question q uses q * 2 and q * 2 + 1. For q
    // = 1 these are 2 and 3, the pair for the ZaplaconZalArt44Ust1M table.
    FCzyRowne = {yes("ZaplaconPodatekArt30gCzyRowneTak"), yes("ZaplaconPodatekArt30gCzyRowneNie"),
                 yes("ZaplaconZalArt44Ust1CzyRowneTak"), yes("ZaplaconZalArt44Ust1CzyRowneNie")};
}

// The loops that clear, read and write go through this list, so a new row must be added here, and
// to Boxy if it has boxes in the return.
std::vector<TZaliczkiZrodloBase*> TZaliczkiSkala::Rows() const {
    return {FStosunekPracy, FEmeryturaKraj, FDzialGosp,      FDSPR,      FDzialOsob,
            FNajem,         FPrawaAutor,    FOdplatneZbycie, FInneZrodla};
}

// Null when the parent is not a scale collection; callers have to test it.
TZaliczkiSkalaCol* TZaliczkiSkala::Col() const {
    return dynamic_cast<TZaliczkiSkalaCol*>(FParent);
}

// pRodzina is used as an index without a check, so it must lie between 0 and RodzinCount - 1.
bool TZaliczkiSkala::AllMonthsEmpty(int pRodzina) const {
    for (TAsyCurrency* f : FMiesiace[pRodzina])
        if (!f->GetEmpty()) return false;
    return true;
}

// The gate of UpdateForms: an item for which this is true is skipped before a return is even asked
// for. One filled advance, month, total or answer is enough to let it through.
bool TZaliczkiSkala::NothingToWrite() {
    for (TAsyCurrency* f :
         {FPrzychodyZwolnione->FStosPrac, FPrzychodyZwolnione->FUmZlec, FPrzychodyZwolnione->FPrakAbs})
        if (!f->GetEmpty()) return false;
    for (TZaliczkiZrodloBase* r : Rows())
        if (TAsyCurrency* a = r->Advance(); a && !a->GetEmpty()) return false;
    TRootNode* root = GetAsystent();
    TAsyNode* modified = root ? root->GetModifiedField() : nullptr;
    // A paid sum counts here just when it is the field modified in the assistant. One that merely
    // came from the return, while another field was edited, is no reason to write. Without a root,
    // modified is null and neither sum counts.
    for (TAsyCurrency* f : {FZaliczkiWplacone, FZaliczkiWplaconePodatnik})
        if (!f->GetEmpty() && f == modified) return false;
    if (FDodatkTak->GetValue() || FDodatkNie->GetValue()) return false;
    for (int f = 0; f < RodzinCount; ++f)
        if (!AllMonthsEmpty(f)) return false;
    for (TAsyCurrency* r : FRazem)
        if (!r->GetEmpty()) return false;
    for (TAsyBoolean* b : FCzyRowne)
        if (b->GetValue()) return false;
    return true;
}

// Works out which return the person's data call for. A filled month, total or equality answer, or
// content in one of the three rows tested first, gives rp_PIT36. Other content gives rp_PIT37, and
// an empty item makes no demand with rp_Default. For example, an employment advance alone gives
// rp_PIT37; adding one month amount turns the result into rp_PIT36.
TPITSkalaRodzajPowiazan TZaliczkiSkala::RequiredSkalaTypeOfItem() {
    bool pit36 = !FDzialGosp->DeepEmpty() || !FDSPR->DeepEmpty() || !FNajem->DeepEmpty();
    for (int f : {PodatekArt44ust1b, OdsetkiArt22eUst1, ZaliczkiArt44ust1, ZaliczkiArt44ust1a,
                  NaleznPodatekArt30gM, ZaplaconPodatekArt30gM, ZaplaconZalArt44Ust1M})
        pit36 = pit36 || !AllMonthsEmpty(f);
    for (TAsyCurrency* r : FRazem)
        pit36 = pit36 || !r->GetEmpty();
    for (TAsyBoolean* b : FCzyRowne)
        pit36 = pit36 || b->GetValue();
    if (pit36) return rp_PIT36;
    return DeepEmpty() ? rp_Default : rp_PIT37;
}

// The return may be shared by a couple, so each target is looked up by this item's own person and
// the spouse's columns stay untouched. A section that is missing from the return is skipped.
void TZaliczkiSkala::WriteTo(TPITSkala* s) {
    const TKogoDane p = Kogo();
    if (TDodatkoweInformacjePodatnika* d = Dodatkowe(s, p)) {
        Write(FPrzychodyZwolnione->FStosPrac, ExemptTarget(d->PIT36PIT37_PrzychZwolnOdPodatStosPrac));
        Write(FPrzychodyZwolnione->FUmZlec, ExemptTarget(d->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8));
        Write(FPrzychodyZwolnione->FPrakAbs, ExemptTarget(d->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn));
    }
    for (TZaliczkiZrodloBase* r : Rows())
        if (TAsyCurrency* a = r->Advance()) Write(a, Boxy(s, this, r, p).Zaliczka);
    for (int m = 1; m <= 12; ++m)
        for (int f = 0; f < RodzinCount; ++f)
            if (TRtMiesiace* t = Tabela(s, f, p)) Write(Miesiac(f, m), t->GetKwotyWMiesiacach(m));
    // Just four of the families have a total in the item. For r = 2, FRazem[2] goes to the total
    // of the ZaplaconPodatekArt30gM table.
    for (int r = 0; r < 4; ++r)
        if (TRtMiesiace* t = Tabela(s, kRazem[r], p)) Write(FRazem[r], t->Razem());
    // The two equality questions as pairs: yes, else no, else both (no choice left).
    for (int q = 0; q < 2; ++q) {
        TRtMiesiace* t = Tabela(s, q == 0 ? ZaplaconPodatekArt30gM : ZaplaconZalArt44Ust1M, p);
        TEnumItem* tak = Opcja(t, 0);
        TEnumItem* nie = Opcja(t, 1);
        if (!tak || !nie) continue;
        TAsyBoolean* a = FCzyRowne[q * 2];
        TAsyBoolean* b = FCzyRowne[q * 2 + 1];
        // Both answers are sent first and the one that is set is sent again, so it has the last
        // word on the question. With yes set the order is yes, no, yes; with no set it is yes, no,
        // no. Without the repeat, the update of the unset no would come after the yes.
        a->UpdateField(tak, false, false);
        b->UpdateField(nie, false, false);
        if (a->GetValue()) {
            a->UpdateField(tak, false, false);
        } else if (b->GetValue()) {
            b->UpdateField(nie, false, false);
        } else {
            a->UpdateField(tak, false, false);
            b->UpdateField(nie, false, false);
        }
    }
}

// Works in two modes. With pReconstruct, the months, totals and equality answers are taken from
// the return. Without it they are updated with no box as the source, so the return is not
// consulted for them. The source rows and exempt revenues are read in both modes. The yearly sum
// is loaded when either flag is set, so a spouse's item can be read with pLoadShared false and
// leave that sum to the other item.
void TZaliczkiSkala::ReadFrom(TPITSkala* s, bool pReconstruct, bool pLoadShared) {
    const TKogoDane p = Kogo();
    const bool pit36 = JestPIT36(s);
    if (TDodatkoweInformacjePodatnika* d = Dodatkowe(s, p)) {
        Read(FPrzychodyZwolnione->FStosPrac, ExemptTarget(d->PIT36PIT37_PrzychZwolnOdPodatStosPrac));
        Read(FPrzychodyZwolnione->FUmZlec, ExemptTarget(d->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8));
        Read(FPrzychodyZwolnione->FPrakAbs, ExemptTarget(d->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn));
    }
    for (TZaliczkiZrodloBase* r : Rows()) {
        if (Tylko36(this, r) && !pit36) continue;
        // The rebuild leaves the paid-disposal row alone.
        if (pReconstruct && r == FOdplatneZbycie) continue;
        const TBoxy b = Boxy(s, this, r, p);
        Read(r->FPrzychod, b.Przychod);
        Read(r->FKoszty, b.Koszty);
        Read(r->FDochod, b.Dochod);
        Read(r->FStrata, b.Strata);
        if (TAsyCurrency* a = r->Advance()) Read(a, b.Zaliczka);
        // Two rows have this type, and the type alone does not tell which section holds their
        // 50Proc boxes, so the row itself is compared again before reading.
        if (auto* a22 = dynamic_cast<TZaliczkiZrodloArt22Ust9*>(r)) {
            if (r == FStosunekPracy && s->DochodyStosunekPracy)
                if (auto* d = s->DochodyStosunekPracy->DochodyOsoby(p)) {
                    Read(a22->FPrzychod50Proc, d->PIT36PIT37_PrzychSP50ProcKoszty);
                    Read(a22->FKoszty50Proc, d->PIT36PIT37_KosztySP50Proc);
                }
            if (r == FPrawaAutor && s->DochodyPrawa)
                if (auto* d = s->DochodyPrawa->DochodyOsoby(p)) {
                    Read(a22->FPrzychod50Proc, d->PIT36PIT37_PrzychPrawa50ProcKoszty);
                    Read(a22->FKoszty50Proc, d->PIT36PIT37_KosztyPrawa50Proc);
                }
        }
        if (r == FDzialOsob && s->DochodyDzialOsob)
            if (auto* d = s->DochodyDzialOsob->DochodyOsoby(p)) {
                Read(FDzialOsob->FPrzychDzialOsobUmZlecArt13Pkt8,
                     d->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8);
                Read(FDzialOsob->FKosztyDzialOsobUmZlecArt13Pkt8,
                     d->PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8);
            }
        if (r == FInneZrodla) Read(FInneZrodla->FPrzychodAbsStazUczn, AbsStazUczn(s, p));
        if (r == FDzialGosp && s->DochodyDG)
            if (auto* d = s->DochodyDG->DochodyOsoby(p)) Read(FDzialGosp->FDochodDG, d->PIT36_DochodDGZwol);
        // Disabled after the reads above, so that this is the last word on the state of the two
        // fields.
        if (r == FEmeryturaKraj) {
            Disable(r->FPrzychod);
            Disable(r->FDochod);
        }
    }
    if (pit36) {
        // This sum belongs to the return as a whole and therefore depends on the flags. The next
        // one comes from the person's own section and is read regardless of them.
        if (TPIT36_SumaWplaconychZaliczek* sw = Suma(s))
            FZaliczkiWplacone->Update(sw, pReconstruct || pLoadShared);
        if (TDodatkoweInformacjePodatnika* d = Dodatkowe(s, p))
            Read(FZaliczkiWplaconePodatnik, d->PIT36_ppSumaWplaconychZaliczek);
        for (int m = 1; m <= 12; ++m)
            for (int f = 0; f < RodzinCount; ++f) {
                if (pReconstruct) {
                    if (TRtMiesiace* t = Tabela(s, f, p)) Read(Miesiac(f, m), t->GetKwotyWMiesiacach(m));
                } else {
                    Miesiac(f, m)->Update(nullptr, true);
                }
            }
        for (int r = 0; r < 4; ++r) {
            if (pReconstruct) {
                if (TRtMiesiace* t = Tabela(s, kRazem[r], p)) Read(FRazem[r], t->Razem());
            } else {
                FRazem[r]->Update(nullptr, true);
            }
        }
        for (int q = 0; q < 2; ++q) {
            TRtMiesiace* t = Tabela(s, q == 0 ? ZaplaconPodatekArt30gM : ZaplaconZalArt44Ust1M, p);
            if (pReconstruct) {
                Read(FCzyRowne[q * 2], Opcja(t, 0));
                Read(FCzyRowne[q * 2 + 1], Opcja(t, 1));
            } else {
                FCzyRowne[q * 2]->Update(nullptr, true);
                FCzyRowne[q * 2 + 1]->Update(nullptr, true);
            }
        }
    } else {
        // A PIT-37 does not use them: a leftover stays visible and editable.
        for (TAsyCurrency* f : {FZaliczkiWplacone, FZaliczkiWplaconePodatnik})
            if (!f->GetEmpty()) {
                f->SetEnabled(true);
                f->SetReadOnly(false);
                f->SetIsResult(false);
            }
    }
    // From here on the code runs for both kinds of return. It closes fields that the person does
    // not fill in here, and it comes after the reads so that they cannot change the state again.
    Disable(FInneZrodla->FPrzychodAbsStazUczn);
    // The casts give the braced list a single element type. The rows are of different classes, and
    // the loop could not deduce a type from the bare pointers.
    for (TZaliczkiZrodloBase* r :
         {static_cast<TZaliczkiZrodloBase*>(FDzialGosp), static_cast<TZaliczkiZrodloBase*>(FDSPR),
          static_cast<TZaliczkiZrodloBase*>(FNajem)})
        for (TAsyCurrency* f : {r->FPrzychod, r->FKoszty, r->FDochod, r->FStrata})
            Disable(f);
    Disable(FDzialGosp->FDochodDG);
    for (TAsyCurrency* r : FRazem)
        Disable(r);
}

// Used when there is no scale return to read from; otherwise the item would go on showing amounts
// of a return that is gone.
void TZaliczkiSkala::EmptyAll() {
    for (TAsyCurrency* f :
         {FPrzychodyZwolnione->FStosPrac, FPrzychodyZwolnione->FUmZlec, FPrzychodyZwolnione->FPrakAbs})
        f->SetAsVariant(QVariant());
    for (TZaliczkiZrodloBase* r : Rows())
        r->ClearSourceValues();
    // These fields exist in some row types, or in the item itself, so ClearSourceValues does not
    // reach them. A new field of that kind has to be added to this list.
    for (TAsyCurrency* f :
         {FStosunekPracy->FPrzychod50Proc, FStosunekPracy->FKoszty50Proc, FPrawaAutor->FPrzychod50Proc,
          FPrawaAutor->FKoszty50Proc, FDzialOsob->FPrzychDzialOsobUmZlecArt13Pkt8,
          FDzialOsob->FKosztyDzialOsobUmZlecArt13Pkt8, FInneZrodla->FPrzychodAbsStazUczn,
          FDzialGosp->FDochodDG, FZaliczkiWplacone, FZaliczkiWplaconePodatnik})
        f->SetAsVariant(QVariant());
    FDodatkTak->SetValue(false);
    FDodatkNie->SetValue(false);
    for (auto& rodzina : FMiesiace)
        for (TAsyCurrency* f : rodzina)
            f->SetAsVariant(QVariant());
    for (TAsyCurrency* r : FRazem)
        r->SetAsVariant(QVariant());
    for (TAsyBoolean* b : FCzyRowne)
        b->SetValue(false);
    DisableReadOnlyFields(this);
}

void TZaliczkiSkala::Update() {
    SetInitialized(true);
    TZaliczki::Update();
    // While answers are read in with the forms locked the return does not hold them yet.
    TRootNode* r = GetAsystent();
    // Without this exit the code below could find no return, reach EmptyAll and wipe the answers
    // that have just been loaded.
    if (r && r->LockUpdateForms()) return;
    THZestaw* z = GetHolder();
    TPITSkala* s = nullptr;
    if (z && z->Zestaw()) {
        // A joint return is kept under kdPod, so the spouse's item looks there too; ReadFrom still
        // picks the spouse's columns through Kogo(). In the other kinds of settlement each person
        // is the owner.
        const TKogoDane owner = z->RodzajRozliczenia() == rroMalzonkowRazem ? kdPod : Kogo();
        s = SkalaOf(z->FHolder(THolderClass::THPITSkala, owner, false, 0, rp_Default));
    }
    if (!s) {
        EmptyAll();
        return;
    }
    TZaliczkiSkalaCol* c = Col();
    // False in one case: the spouse's item on a joint return when the collection has more than one
    // item. The yearly sum is common to both, and the kdPod item loads it. A lone kdMal item gets
    // true, since no other item would load the sum.
    const bool shared = !(KindOf(this) == rroMalzonkowRazem && Kogo() == kdMal && c && c->GetItemCount() > 1);
    ReadFrom(s, false, shared);
}

void TZaliczkiSkala::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // The fields set below can send their own notifications; the flag makes those nested calls
    // return at once. It is cleared on the exception path too, or the item would ignore all later
    // changes.
    if (FChangeNotificationProcessing) return;
    TRootNode* r = GetAsystent();
    FChangeNotificationProcessing = true;
    try {
        // While nodes are being updated, values come from the return and not from the person, so
        // the answers must not cancel each other and no sum may be emptied.
        if (!(r && r->InNodeUpdating())) {
            // Setting one answer withdraws the other, while clearing an answer leaves the other
            // alone. The person can thus end with neither set but not, by this route, with both.
            if (Node == FDodatkNie && FDodatkNie->GetValue())
                FDodatkTak->SetValue(false);
            else if (Node == FDodatkTak && FDodatkTak->GetValue())
                FDodatkNie->SetValue(false);
            // Changing to no drops both paid sums. Going back to yes does not bring them back.
            if (Node == FDodatkNie && FDodatkNie->GetValue()) {
                FZaliczkiWplacone->SetAsVariant(QVariant());
                FZaliczkiWplaconePodatnik->SetAsVariant(QVariant());
            }
            if (Node == FStosunekPracy->FZaliczka) SyncEmploymentAdvance();
        }
    } catch (...) {
        FChangeNotificationProcessing = false;
        throw;
    }
    FChangeNotificationProcessing = false;
    // Passed on after the flag is cleared, so a change that results from this call is handled as a
    // new one.
    TZaliczki::Changed(Sender, Node, Accept);
}

// Carries an edit of the employment row over to the person's employment data. The target is the
// first item ItemsOf returns; if the topic or such an item is missing, nothing happens. The
// static_cast relies on that collection holding TStosunekPracy items.
void TZaliczkiSkala::SyncEmploymentAdvance() {
    uAstSystem::TAsystent* root = RootOf(this);
    auto* sp =
        root ? dynamic_cast<TStosunekPracyCol*>(root->TopicNode(TAsyTopicRow::StosunekPracy)) : nullptr;
    if (!sp) return;
    const std::vector<TIncomeItem*> items = sp->ItemsOf(Kogo(), true);
    if (items.empty()) return;
    auto* i = static_cast<TStosunekPracy*>(items.front());
    SetQuietly(i->FZaliczka, FStosunekPracy->FZaliczka->GetAsVariant());
}

void TZaliczkiSkala::CheckErrors() {
    TZaliczki::CheckErrors();
    TZaliczkiSkalaCol* c = Col();
    if (!c) return;
    bool files37 = false;
    // With the lock on, this collection's RequiredSkalaType returns the value it is given, here
    // rp_PIT37, so its own data do not sway the answer. The result then depends on what the others
    // demand. The lock has to come off on the exception path as well, or the collection would stay
    // without a say.
    c->FLockRequiredSkalatype = true;
    try {
        TRootNode* r = GetAsystent();
        auto is37 = [&](TKogoDane p) { return r && r->RequiredSkalaType(p, rp_PIT37) == rp_PIT37; };
        // A couple filing jointly has one form, so the test must hold for both persons; otherwise
        // the item's own person decides.
        files37 = KindOf(this) == rroMalzonkowRazem ? is37(kdPod) && is37(kdMal) : is37(Kogo());
    } catch (...) {
        c->FLockRequiredSkalatype = false;
        throw;
    }
    c->FLockRequiredSkalatype = false;
    // The four fields are closed just when all of them are blank. A leftover answer or sum keeps
    // them open so that the person can still remove it, in line with the PIT-37 branch of
    // ReadFrom.
    if (files37 && !FDodatkTak->GetValue() && !FDodatkNie->GetValue() && FZaliczkiWplacone->GetEmpty() &&
        FZaliczkiWplaconePodatnik->GetEmpty())
        for (TAsyField* f : std::initializer_list<TAsyField*>{FDodatkTak, FDodatkNie, FZaliczkiWplacone,
                                                              FZaliczkiWplaconePodatnik})
            f->SetEnabled(false);
}

// Deletes the item unless the person still has other data taxed under the scale: in an income
// topic, in a received form, or in a PIT-8C with a filled advance box. Without a root nothing can
// be looked up, and the item is deleted.
void TZaliczkiSkala::Delete() {
    uAstSystem::TAsystent* root = RootOf(this);
    const TKogoDane p = Kogo();
    bool inUse = false;
    if (root) {
        for (TAsyTopicRow row :
             {TAsyTopicRow::StosunekPracy, TAsyTopicRow::Emerytura, TAsyTopicRow::DzialalnoscOsobista,
              TAsyTopicRow::NajemSkala, TAsyTopicRow::PrawaAutorskie, TAsyTopicRow::InneZrodla,
              TAsyTopicRow::DGZasadyOgolne, TAsyTopicRow::DzialySpecjalneProdukcjiRolnej,
              TAsyTopicRow::DzialySpecjalneProdukcjiRolnejBezKsiag})
            if (auto* col = dynamic_cast<TIncomeCol*>(root->TopicNode(row)))
                inUse = inUse || col->HasScaleData(p);
        THZestaw* z = GetHolder();
        if (z && z->Zestaw()) {
            // For these three forms it is enough that one exists for the person. The PIT-8C below
            // counts only if its box is filled.
            for (THolderClass k : {THolderClass::THPIT11, THolderClass::THPIT40A11A, THolderClass::THPITR})
                inUse = inUse || z->FHolder(k, p, false, 0, rp_Default) != nullptr;
            // A person may have several PIT-8C forms, so the index grows until none is found or
            // one matches. The condition also keeps the plain assignment below from overwriting a
            // true found earlier: in that case the loop is not entered. If form 0 has an empty box
            // and form 1 a filled one, it stops after i = 1 with inUse true.
            for (int i = 0; !inUse; ++i) {
                THolder* h = z->FHolder(THolderClass::THPIT8C, p, false, i, rp_Default);
                if (!h) break;
                auto* f = dynamic_cast<Ex2022::uPIT8C::TPIT8C*>(h->Form());
                inUse = f && NiePuste(f->PIT8C_StypendiumZalPobranaPrzezPlatnika);
            }
        }
    }
    if (!inUse) {
        TZaliczki::Delete();
        return;
    }
    if (root)
        if (TIntfPtr<IAsystentDialogs> d = root->GetAsystentDialogs())
            d->ShowOKDialog(
                QStringLiteral("Nie można usunąć modułu \"Zaliczki - skala") +
                (p == kdPod ? QStringLiteral(" podatnika") : QStringLiteral(" małżonka")) +
                QStringLiteral("\" - podanie tych danych jest wymagane jak istnieją inne moduły dot. "
                               "opodatkowania wg skali podatkowej."));
}

// ---------------------------------------------------------------- collection

void* TZaliczkiSkalaCol::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiSkalaCol::IID) return static_cast<IZaliczkiSkalaCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TIntfPtr<IZaliczkiSkala> TZaliczkiSkalaCol::Add(TKogoDane pKogo) {
    return static_cast<TZaliczkiSkala*>(
        AddNotified([&]() -> TSubNode* { return NewAsyNode<TZaliczkiSkala>(this, pKogo); }));
}

// Empties the advance of one source in the person's item. A source other than the three named
// falls through to FInneZrodla, so a new enum value needs its own branch, or it would clear that
// row. The cast on FPrawaAutor gives the conditional arms a common type.
void TZaliczkiSkalaCol::ClearZaliczka(TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo) {
    for (TSubNode* s : FItems) {
        auto* i = static_cast<TZaliczkiSkala*>(s);
        if (i->Kogo() != pKogo) continue;
        TZaliczkiZrodlo* row = pZrodlo == TZaliczkiSkalaZrodlo::StosunekPracy   ? i->FStosunekPracy
                               : pZrodlo == TZaliczkiSkalaZrodlo::EmeryturaKraj ? i->FEmeryturaKraj
                               : pZrodlo == TZaliczkiSkalaZrodlo::PrawaAutor
                                   ? static_cast<TZaliczkiZrodlo*>(i->FPrawaAutor)
                                   : i->FInneZrodla;
        row->FZaliczka->SetAsVariant(QVariant());
    }
}

// On a joint return, copies an edit of the yearly sum or of its two answers to the other spouse's
// item, in either direction, because both items describe the same form. FZaliczkiWplaconePodatnik
// is not copied, as it belongs to one person. During node updating the method returns before the
// base is called.
void TZaliczkiSkalaCol::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    TRootNode* r = GetAsystent();
    if (FChangeNotificationProcessing || (r && r->InNodeUpdating())) return;
    FChangeNotificationProcessing = true;
    try {
        auto* i = dynamic_cast<TZaliczkiSkala*>(Sender);
        if (i && KindOf(this) == rroMalzonkowRazem)
            if (auto* o = static_cast<TZaliczkiSkala*>(GetItemByKogo(i->Kogo() == kdPod ? kdMal : kdPod));
                o && o != i) {
                if (Node == i->FZaliczkiWplacone)
                    o->FZaliczkiWplacone->SetAsVariant(i->FZaliczkiWplacone->GetAsVariant());
                else if (Node == i->FDodatkTak)
                    o->FDodatkTak->SetValue(i->FDodatkTak->GetValue());
                else if (Node == i->FDodatkNie)
                    o->FDodatkNie->SetValue(i->FDodatkNie->GetValue());
            }
    } catch (...) {
        FChangeNotificationProcessing = false;
        throw;
    }
    FChangeNotificationProcessing = false;
    TAsyCollection::Changed(Sender, Node, Accept);
}

TEnumRodzajRozliczenia TZaliczkiSkalaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    Kind = TAsyCollection::RequiredRodzajRozliczenia(Kind);
    // An item for the spouse makes sense only with a couple, so the three kinds listed are raised
    // to rroMalzonkowRazem. A kind not listed, such as rroMalzonkowOsobno, passes through
    // unchanged.
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        GetItemByKogo(kdMal))
        return rroMalzonkowRazem;
    return Kind;
}

TPITSkalaRodzajPowiazan TZaliczkiSkalaCol::RequiredSkalaTypeOfPerson(TKogoDane pKogo) {
    auto* i = static_cast<TZaliczkiSkala*>(GetItemByKogo(pKogo));
    // A person without an item makes no demand, which is not the same as demanding a PIT-37.
    return i ? i->RequiredSkalaTypeOfItem() : rp_Default;
}

TPITSkalaRodzajPowiazan TZaliczkiSkalaCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // Set by CheckErrors while it asks what the rest of the assistant needs.
    if (FLockRequiredSkalatype) return Value;
    if (KindOf(this) != rroMalzonkowRazem) {
        return RequiredSkalaTypeOfPerson(Kogo);
    }
    // A couple files one form, so the stronger demand wins: rp_PIT36 first, then rp_PIT37, and
    // Value if neither spouse demands anything. With rp_PIT37 for kdPod and rp_PIT36 for kdMal the
    // result is rp_PIT36.
    const TPITSkalaRodzajPowiazan a = RequiredSkalaTypeOfPerson(kdPod);
    const TPITSkalaRodzajPowiazan b = RequiredSkalaTypeOfPerson(kdMal);
    if (a == rp_PIT36 || b == rp_PIT36) return rp_PIT36;
    if (a == rp_PIT37 || b == rp_PIT37) return rp_PIT37;
    return Value;
}

void TZaliczkiSkalaCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    // The person is the outer loop, so the kdPod item is written before the kdMal one whatever
    // their order in FItems.
    for (TKogoDane p : {kdPod, kdMal})
        for (TSubNode* s : FItems) {
            auto* i = static_cast<TZaliczkiSkala*>(s);
            if (i->Kogo() != p || i->NothingToWrite()) continue;
            // A first proposal from two advances: if either is filled it is rp_PIT36, otherwise
            // rp_PIT37. RootSkalaType turns it into the kind that is really asked for.
            const TPITSkalaRodzajPowiazan kind =
                i->FDzialGosp->FZaliczkaNalezna->GetEmpty() && i->FDSPR->FZaliczka->GetEmpty() ? rp_PIT37
                                                                                               : rp_PIT36;
            // The spouse owns a return just when the couple files separately. On a joint one,
            // owner is kdPod, and WriteTo still fills the spouse's columns.
            const TKogoDane owner =
                z->RodzajRozliczenia() == rroMalzonkowOsobno && p == kdMal ? kdMal : kdPod;
            if (TPITSkala* sk = SkalaOf(
                    z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, owner, kind))))
                i->WriteTo(sk);
        }
}

// Goes through both persons in each scale return, whether or not they have an item, so that
// amounts of a removed item do not stay behind. It empties advances, month groups and the paid sum
// here, and leaves the revenue and cost boxes alone.
void TZaliczkiSkalaCol::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        for (TKogoDane p : {kdPod, kdMal}) {
            if (s->DochodyStosunekPracy)
                if (auto* d = s->DochodyStosunekPracy->DochodyOsoby(p)) EmptyBox(d->PIT36PIT37_ZalSP);
            if (s->DochodyEmerytura)
                if (auto* d = s->DochodyEmerytura->DochodyOsoby(p)) EmptyBox(d->PIT36PIT37_ZalEmer);
            if (s->DochodyDSPR)
                if (auto* d = s->DochodyDSPR->DochodyOsoby(p)) EmptyBox(d->PIT36_ZalDSPR);
            if (s->DochodyDzialOsob)
                if (auto* d = s->DochodyDzialOsob->DochodyOsoby(p)) EmptyBox(d->PIT36PIT37_ZalDzialOsob);
            if (s->DochodyPrawa)
                if (auto* d = s->DochodyPrawa->DochodyOsoby(p)) EmptyBox(d->PIT36PIT37_ZalPrawa);
            if (s->DochodyInneZrodla)
                if (auto* d = s->DochodyInneZrodla->DochodyOsoby(p)) EmptyBox(d->PIT36PIT37_ZalInneZrodla);
            if (s->DochodyDG)
                if (auto* d = s->DochodyDG->DochodyOsoby(p)) DeepEmptyBox(d->PIT36_ZalDG);
        }
        // Outside the loop over persons, because each group holds the tables of both.
        for (TFormNode* n : Pary(s))
            DeepEmptyBox(n);
        DeepEmptyBox(Suma(s));
    });
}

void TZaliczkiSkalaCol::Update() {
    TRootNode* r = GetAsystent();
    TAsyCollection::Update();
    // In normal work the items exist and refresh themselves. The loop runs over a copy of the
    // list, so a change to FItems during an Update cannot invalidate the iteration.
    if (!(r && r->Reconstruction())) {
        for (TSubNode* i : std::vector<TSubNode*>(FItems))
            i->Update();
        return;
    }
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    const TEnumRodzajRozliczenia kind = z->RodzajRozliczenia();
    // The kdPod return is read for both persons if it is joint. A couple filing separately has a
    // second return under kdMal, which is looked up on its own below.
    if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default))) {
        ReconstructPerson(s, kdPod);
        if (kind == rroMalzonkowRazem) ReconstructPerson(s, kdMal);
    }
    if (kind == rroMalzonkowOsobno)
        if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdMal, false, 0, rp_Default)))
            ReconstructPerson(s, kdMal);
}

// Creates an item for p if the return shows a trace of data that belong in it, and then fills it
// from the return. Looking first keeps a return without such data from producing an empty item.
void TZaliczkiSkalaCol::ReconstructPerson(TPITSkala* s, TKogoDane p) {
    const bool joint = KindOf(this) == rroMalzonkowRazem;
    // A missing box or section counts as empty, so the tests below can pass on null pointers.
    auto empty = [](TFormNode* n) { return !n || n->GetEmpty(); };
    auto deepEmpty = [](TFormNode* n) { return !n || n->GetDeepEmpty(); };
    bool data = false;
    if (s->DochodyStosunekPracy)
        if (auto* d = s->DochodyStosunekPracy->DochodyOsoby(p))
            data = !empty(d->PIT36PIT37_PrzychSP) || !empty(d->PIT36PIT37_PrzychSP50ProcKoszty) ||
                   !empty(d->PIT36PIT37_ZalSP);
    if (s->DochodyEmerytura) data = data || !deepEmpty(s->DochodyEmerytura->DochodyOsoby(p));
    if (s->DochodyDG) data = data || !deepEmpty(s->DochodyDG->DochodyOsoby(p));
    if (s->DochodyDSPR) data = data || !deepEmpty(s->DochodyDSPR->DochodyOsoby(p));
    if (s->DochodyDzialOsob)
        if (auto* d = s->DochodyDzialOsob->DochodyOsoby(p))
            data = data || !empty(d->PIT36PIT37_PrzychDzialOsob) || !empty(d->PIT36PIT37_ZalDzialOsob);
    if (s->DochodyNajem) data = data || !deepEmpty(s->DochodyNajem->DochodyOsoby(p));
    if (s->DochodyPrawa) data = data || !deepEmpty(s->DochodyPrawa->DochodyOsoby(p));
    // In this section just the advance counts; revenue alone does not lead to an item.
    if (s->DochodyInneZrodla)
        if (auto* d = s->DochodyInneZrodla->DochodyOsoby(p))
            data = data || !empty(d->PIT36PIT37_ZalInneZrodla);
    // The sum does not say whose it is, so on a joint return it is not taken as a sign that one of
    // the spouses needs an item.
    if (p == kdPod && !joint)
        if (TPIT36_SumaWplaconychZaliczek* sw = Suma(s))
            data = data || !empty(sw) ||
                   (sw->PIT36_SumaWplaconychZaliczek_DodatkDzialan &&
                    !sw->PIT36_SumaWplaconychZaliczek_DodatkDzialan->GetDeepNull());
    for (int f : {TZaliczkiSkala::PodatekArt44ust1b, TZaliczkiSkala::OdsetkiArt22eUst1,
                  TZaliczkiSkala::ZaliczkiArt44ust1, TZaliczkiSkala::ZaliczkiArt44ust1a,
                  TZaliczkiSkala::ZaplaconZalArt44Ust1M})
        data = data || !deepEmpty(Tabela(s, f, p));
    if (!data) return;
    // Outside a joint return the form has to belong to p, or one person's amounts would end up in
    // another's item. The check stands before Add, so that no blank item is left behind.
    if (s->GetKogoDane() != p && !joint) return;
    TIntfPtr<IZaliczkiSkala> added = Add(p);
    // Add returns an interface pointer, and ReadFrom belongs to the class, hence the cast. Both
    // flags are true because the new item has no values of its own yet.
    if (auto* i = dynamic_cast<TZaliczkiSkala*>(added.Get())) i->ReadFrom(s, true, true);
}

// The person is needed to create the item, so it is read from the element first. An element that
// is not an object, or that gives kdUndef, is skipped without adding anything. The element then
// goes back to text, the form in which AssignItemJSON receives it.
void TZaliczkiSkalaCol::AddItemFromJSON(const QJsonValue& Element) {
    if (!Element.isObject()) return;
    const TKogoDane kogo = KogoFromJSON(Element);
    if (kogo == kdUndef) return;
    TIntfPtr<IZaliczkiSkala> i = Add(kogo);
    AssignItemJSON(i.Get(), TJSONWrapper::QtValueText(Element));
}

// ---------------------------------------------------------------- removed sources

void ZaliczkiSkalaSourceRemoved(TAsyNode* pFrom, TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo) {
    // Empties the advance of a source once nothing that feeds it is left. The removed item must
    // already be out of its collection when this is called, or keeps() would still find it and the
    // advance would stay.
    uAstSystem::TAsystent* root = RootOf(pFrom);
    if (!root) return;
    auto* col = dynamic_cast<TZaliczkiSkalaCol*>(root->TopicNode(TAsyTopicRow::ZaliczkiSkala));
    if (!col) return;
    auto keeps = [&](TAsyTopicRow pRow, bool pPolskaOnly) {
        auto* c = dynamic_cast<TIncomeCol*>(root->TopicNode(pRow));
        // With pPolskaOnly the person's items are narrowed by the flag of ItemsOf; without it, one
        // item of the person in the topic is enough. A missing topic keeps nothing.
        return c && (pPolskaOnly ? !c->ItemsOf(pKogo, true).empty() : c->HasItem(pKogo));
    };
    bool kept = false;
    switch (pZrodlo) {
    case TZaliczkiSkalaZrodlo::StosunekPracy:
        kept = keeps(TAsyTopicRow::StosunekPracy, false);
        break;
    case TZaliczkiSkalaZrodlo::EmeryturaKraj:
        kept = keeps(TAsyTopicRow::Emerytura, true);
        break;
    case TZaliczkiSkalaZrodlo::PrawaAutor:
        kept = keeps(TAsyTopicRow::PrawaAutorskie, true);
        break;
    case TZaliczkiSkalaZrodlo::InneZrodla:
        // Three topics feed the same row, so its advance may go only when none of them has an item
        // left. One remaining item under DzialalnoscNierejestrowana, for example, is enough to
        // keep it.
        kept = keeps(TAsyTopicRow::InneZrodla, true) ||
               keeps(TAsyTopicRow::DzialalnoscNierejestrowana, false) ||
               keeps(TAsyTopicRow::PrzetworstwoRoslinIZwierzat, false);
        break;
    }
    if (!kept) col->ClearZaliczka(pKogo, pZrodlo);
}

TAsyCollection* MakeZaliczkiSkalaCol(TSysNode* pRoot) {
    return NewAsyNode<TZaliczkiSkalaCol>(pRoot);
}
