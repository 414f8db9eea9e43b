/*
 * Builds the tree of a PIT/M annex and gives its boxes their sums and checks. InitializeChilds
 * creates two groups of three source rows; UtworzWiersz makes the boxes of a row and hands them
 * pointers to one another, so the typed boxes can check their neighbours and the income and loss
 * boxes can calculate from revenue and costs. Totals then take pointers to the row boxes, the
 * second group's income and advance are halved, and the last two totals join both groups. Because
 * pointers are handed over while the tree is built, a box has to exist before the total that reads
 * it.
 */
#include "calc/y2022/annexes/pitm.h"

#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_routines.h"

#include <QList>
#include <type_traits>

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TDochod;
using Ex2022::UPITClasses::TKoszty;
using Ex2022::UPITClasses::TPrzychody;
using Ex2022::UPITClasses::TStrata;
using Ex2022::UPITClasses::TZaliczkaNalezna;

namespace pitm_cpp {

// Row captions are prefixes: UtworzWiersz appends a box caption to them, so the revenue box of the
// first row reads "Najem lub dzierżawa", a line break, then "Przychód". Each prefix ends with its
// own \r\n; without it the two parts would run together.
const QString kNajem = QStringLiteral("Najem lub dzierżawa\r\n");
const QString kPrawa = QStringLiteral("Prawa majątkowe\r\n");
const QString kInne =
    QStringLiteral("Inne źródła, niewymienione w wierszach:\r\n- Renty krajowe i zagraniczne,\r\n"
                   "- Najem lub dzierżawa,\r\n- Prawa majątkowe\r\n");
// These box captions carry no line break because they are used in two places: after a row prefix
// that already ends with one, and at the start of the totals' captions, where the suffix brings
// its own separator.
const QString kPrzychod = QStringLiteral("Przychód");
const QString kKoszty = QStringLiteral("Koszty uzyskania przychodów");
const QString kDochod = QStringLiteral("Dochód");
const QString kStrata = QStringLiteral("Strata");
const QString kZaliczka = QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika");

// The annex's return is a PIT-37 (the advance is then the one the payer collected).
bool NaPIT37(TFormNode* pNode) {
    // The walk starts at the parent, so pNode itself is not tested, and the nearest ancestor that
    // is an IPITSkala decides. With no such ancestor the answer is false, and the checks then run
    // as for a return that is not a PIT-37.
    for (TFormNode* f = pNode->Parent(); f; f = f->Parent())
        if (auto* s = dynamic_cast<IPITSkala*>(f)) return s->CzyPIT37();
    return false;
}

// Selects the check that a typed box runs. Income and loss need no role, as they are calculated by
// TPITMWynikWiersza.
enum TRola { rPrzychod, rKoszty, rZaliczka };

} // namespace pitm_cpp

using namespace pitm_cpp;

// Revenue, costs and advance of a row: typed by the user, each reports what its row lacks.
template <class TBase> class TPITMWejscieWiersza : public TBase {
public:
    using TBase::TBase;
    // Must be called once the row's boxes exist. The box is handed the whole row, itself included,
    // and its role tells DoCheckErrors which of the pointers to use.
    void UstawWiersz(TRola pRola, TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pZaliczka) {
        FRola = pRola;
        FPrzychod = pPrzychod;
        FKoszty = pKoszty;
        FZaliczka = pZaliczka;
    }
    // The base class's own checks run first; the row check is added to them and does not replace
    // them.
    void DoCheckErrors() override {
        TBase::DoCheckErrors();
        // The flag is passed on and not tested here, so the shared routines decide what is
        // reported outside a full check.
        const bool wszystkie = this->GetIsCheckAllErrors();
        switch (FRola) {
        case rPrzychod:
            // FZaliczka is null in the letting rows, which have no advance box, so the routine
            // called here has to cope with a null advance.
            ErrPrzychodyEmpty(wszystkie, NaPIT37(this), this, FZaliczka, FKoszty);
            break;
        case rKoszty:
            // Costs are checked against revenue alone; neither the advance nor the kind of return
            // plays a part.
            ErrKosztyEmpty(wszystkie, this, FPrzychod);
            break;
        case rZaliczka:
            // The kind of return is needed here as well as for revenue, since on a PIT-37 the
            // advance is the one collected by the payer.
            ErrZaliczkaEmpty(wszystkie, NaPIT37(this), this, FPrzychod);
            break;
        }
    }

private:
    // Until UstawWiersz has run, the box counts as a revenue box with no neighbours, so a new box
    // class must be wired before its first check.
    TRola FRola = rPrzychod;
    // Pointers to boxes of the same row, one of them this box itself. They are borrowed from the
    // annex's tree and are not deleted here.
    TPFKwotowe* FPrzychod = nullptr;
    TPFKwotowe* FKoszty = nullptr;
    TPFKwotowe* FZaliczka = nullptr;
};

// Income or loss of a row from its revenue and costs.
template <class TBase> class TPITMWynikWiersza : public TBase {
public:
    using TBase::TBase;
    // The income and the loss box of a row get the same two sources; pStrata alone makes them
    // differ.
    void UstawWiersz(bool pStrata, TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
        FStrata = pStrata;
        FPrzychod = pPrzychod;
        FKoszty = pKoszty;
    }
    void DoCalculate() override {
        TBase::DoCalculate();
        // The two routines take their amounts in opposite order. With revenue 1000 and costs 1300
        // the loss box passes 1300, 1000 and the income box passes 1000, 1300, so swapping the
        // arguments would turn one result into the other.
        if (FStrata)
            ObliczStrate(FKoszty, FPrzychod, this);
        else
            ObliczDochod(FPrzychod, FKoszty, this);
    }

private:
    bool FStrata = false;
    TPFKwotowe* FPrzychod = nullptr;
    TPFKwotowe* FKoszty = nullptr;
};

// A total of boxes: empty when all are empty, unless the total always shows (then 0); or half of one
// total.
template <class TBase> class TPITMSuma : public TBase {
public:
    using TBase::TBase;
    // The list is copied in as pointers, not amounts, so later edits of the components are seen at
    // the next calculation. A component that is still null at this moment stays null in the list.
    void UstawSkladniki(QList<TPFKwotowe*> pSkladniki, bool pZawsze = false) {
        FSkladniki = std::move(pSkladniki);
        FZawsze = pZawsze;
    }
    // Stores the whole total as a one-element list, so DoCalculate can use the same path for sums
    // and halves. FZawsze stays false, which leaves the half empty when the whole is empty.
    void UstawPolowe(TPFKwotowe* pCalosc) {
        FSkladniki = {pCalosc};
        FPolowa = true;
    }
    void DoCalculate() override {
        TBase::DoCalculate();
        // The optional keeps "nothing entered" apart from an entered 0: boxes 3000, 1200 and empty
        // give 4200, while three empty boxes give no value at all.
        std::optional<Currency> suma = SumaNiePustych(FSkladniki);
        // Halving needs an amount, so an empty whole is skipped here; a whole of 1000 becomes 500.
        if (FPolowa && suma) suma = PolowaPrzedZaokragleniem(*suma);
        // Comes after the sum so that it fills in 0 just where no component had a value.
        if (!suma && FZawsze) suma = Currency();
        // The empty case is written explicitly; otherwise a total would keep its former amount
        // after the user cleared its components.
        if (suma)
            this->SetValue(*suma);
        else
            this->SetEmpty(true);
    }

private:
    QList<TPFKwotowe*> FSkladniki;
    // When set, the total shows 0 in place of being empty.
    bool FZawsze = false;
    // When set, FSkladniki holds the one total to be halved.
    bool FPolowa = false;
};

// The box classes from here on add no behaviour of their own: the template supplies the row logic
// and its argument the kind of amount. They exist so that each box has a distinct type, even where
// two boxes share a caption.
class TPITM_PrzychNajem : public TPITMWejscieWiersza<TPrzychody> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_KosztyNajem : public TPITMWejscieWiersza<TKoszty> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

// Income and loss classes derive from the result template, so their value is recalculated from the
// row.
class TPITM_DochodNajem : public TPITMWynikWiersza<TDochod> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_StrataNajem : public TPITMWynikWiersza<TStrata> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_PrzychPrawa : public TPITMWejscieWiersza<TPrzychody> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_KosztyPrawa : public TPITMWejscieWiersza<TKoszty> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_DochodPrawa : public TPITMWynikWiersza<TDochod> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_StrataPrawa : public TPITMWynikWiersza<TStrata> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

// First of the advance boxes. They occur in the property rights and other sources rows; letting
// has none.
class TPITM_ZalPrawa : public TPITMWejscieWiersza<TZaliczkaNalezna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_PrzychInneZrodla : public TPITMWejscieWiersza<TPrzychody> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_KosztyInneZrodla : public TPITMWejscieWiersza<TKoszty> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_DochodInneZrodla : public TPITMWynikWiersza<TDochod> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_StrataInneZrodla : public TPITMWynikWiersza<TStrata> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_ZalInneZrodla : public TPITMWejscieWiersza<TZaliczkaNalezna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

// Totals of the first group. There is one for revenue, costs, income and advance, but none for
// losses.
class TPITM_RazemKwotaPrzych : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemKwotaKoszty : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemKwotaDochod : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemKwotaZal : public TPITMSuma<TKwotaCNieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

// From here the row boxes belong to the second group. They use plain non-negative amounts as base
// where the first group uses the dedicated revenue, cost, income, loss and advance types, so
// checks living in those types do not apply here.
class TPITM_PrzychNajemPrawObojRodz : public TPITMWejscieWiersza<TKwota2Nieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_KosztyNajemPrawObojRodz : public TPITMWejscieWiersza<TKwota2Nieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_DochodNajemPrawObojRodz : public TPITMWynikWiersza<TKwota2Nieujemna> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_StrataNajemPrawObojRodz : public TPITMWynikWiersza<TKwota2Nieujemna> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_PrzychPrawaPrawObojRodz : public TPITMWejscieWiersza<TKwota2Nieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_KosztyPrawaPrawObojRodz : public TPITMWejscieWiersza<TKwota2Nieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_DochodPrawaPrawObojRodz : public TPITMWynikWiersza<TKwota2Nieujemna> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_StrataPrawaPrawObojRodz : public TPITMWynikWiersza<TKwota2Nieujemna> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_ZalPrawaPrawObojRodz : public TPITMWejscieWiersza<TKwotaCNieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_PrzychInneZrodlaPrawObojRodz : public TPITMWejscieWiersza<TKwota2Nieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_KosztyInneZrodlaPrawObojRodz : public TPITMWejscieWiersza<TKwota2Nieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_DochodInneZrodlaPrawObojRodz : public TPITMWynikWiersza<TKwota2Nieujemna> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_StrataInneZrodlaPrawObojRodz : public TPITMWynikWiersza<TKwota2Nieujemna> {
public:
    using TPITMWynikWiersza::TPITMWynikWiersza;
};

class TPITM_ZalInneZrodlaPrawObojRodz : public TPITMWejscieWiersza<TKwotaCNieujemna> {
public:
    using TPITMWejscieWiersza::TPITMWejscieWiersza;
};

class TPITM_RazemKwotaPrzychPrawObojRodz : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemKwotaKosztyPrawObojRodz : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemKwotaDochodCalyPrawObojRodz : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

// Same template as the full total; it becomes a half because UtworzPolowe sets it up through
// UstawPolowe.
class TPITM_RazemKwotaDochodPolPrawObojRodz : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemKwotaZalCalyPrawObojRodz : public TPITMSuma<TKwotaCNieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

// Has a different amount type from the total it halves: that total is in whole złoty, and half of
// an odd one, such as 101, is 50.50.
class TPITM_RazemKwotaZalPolPrawObojRodz : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_RazemDochod : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

// Takes the halved advance as a component, hence the same amount type as that half and not the
// whole-złoty one.
class TPITM_RazemZal : public TPITMSuma<TKwota2Nieujemna> {
public:
    using TPITMSuma::TPITMSuma;
};

class TPITM_Rok : public Ex2022::UPITClasses::TRok {
public:
    using TRok::TRok;
    // Sets the lower limit of the year to 0 for this annex, in place of the one TRok would give.
    int32_t Min() override { return 0; }
};

// An empty caption is replaced by "PIT/M", so an annex created without one still has a title.
TPITM::TPITM(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
             pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/M") : ACaption, AEnable,
                         pNode) {}

namespace pitm_cpp {

// Carries the boxes of a new row back to InitializeChilds, which copies them into the annex's
// named fields. Zaliczka is null for a row without an advance.
struct TWiersz {
    TPFKwotowe* Przychod;
    TPFKwotowe* Koszty;
    TPFKwotowe* Dochod;
    TPFKwotowe* Strata;
    TPFKwotowe* Zaliczka;
};

// The boxes of one row in their order (revenue, costs, income, loss, and the advance where the row has
// one), wired to each other.
template <class TP, class TK, class TD, class TS, class TZ = void>
TWiersz UtworzWiersz(TFormNode* pZalacznik, const QString& pWiersz) {
    auto* p = TFormNode::CreateObj<TP>(pZalacznik, pWiersz + kPrzychod);
    auto* k = TFormNode::CreateObj<TK>(pZalacznik, pWiersz + kKoszty);
    auto* d = TFormNode::CreateObj<TD>(pZalacznik, pWiersz + kDochod);
    auto* s = TFormNode::CreateObj<TS>(pZalacznik, pWiersz + kStrata);
    TPFKwotowe* z = nullptr;
    // For a row without an advance TZ is void and this branch is not compiled; an ordinary if
    // would try to create a box of type void.
    if constexpr (!std::is_void_v<TZ>) {
        auto* zal = TFormNode::CreateObj<TZ>(pZalacznik, pWiersz + kZaliczka);
        zal->UstawWiersz(rZaliczka, p, k, zal);
        z = zal;
    }
    // Revenue and costs are wired after the optional advance box is made, because they need its
    // pointer in z; done earlier, they would hold null even in rows that have an advance.
    p->UstawWiersz(rPrzychod, p, k, z);
    k->UstawWiersz(rKoszty, p, k, z);
    // The flag picks the result: false makes this box the income, true makes the next one the
    // loss.
    d->UstawWiersz(false, p, k);
    s->UstawWiersz(true, p, k);
    return {p, k, d, s, z};
}

// Creates a total and links it to its components, which must already have been created. With
// pZawsze left false the total is empty when its components are.
template <class T>
TPFKwotowe* UtworzSume(TFormNode* pZalacznik, const QString& pCaption, QList<TPFKwotowe*> pSkladniki,
                       bool pZawsze = false) {
    auto* suma = TFormNode::CreateObj<T>(pZalacznik, pCaption);
    suma->UstawSkladniki(std::move(pSkladniki), pZawsze);
    return suma;
}

// Creates the box for half of pCalosc, which must already exist; its amount is read at calculation
// time, not here.
template <class T>
TPFKwotowe* UtworzPolowe(TFormNode* pZalacznik, const QString& pCaption, TPFKwotowe* pCalosc) {
    auto* polowa = TFormNode::CreateObj<T>(pZalacznik, pCaption);
    polowa->UstawPolowe(pCalosc);
    return polowa;
}

} // namespace pitm_cpp

void TPITM::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetVersion(QStringLiteral("7a"));
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // Both NIP and PESEL are enabled here, whereas the PIT/MIT and PIT/NZI annexes switch PESEL
    // off.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    PITM_Rok = CreateObj<TPITM_Rok>(this, QStringLiteral("Rok"));

    // w is reused for every row, so its pointers have to be copied into the fields before the next
    // UtworzWiersz call overwrites them. This row leaves w.Zaliczka null and there is no field for
    // it.
    TWiersz w = UtworzWiersz<TPITM_PrzychNajem, TPITM_KosztyNajem, TPITM_DochodNajem, TPITM_StrataNajem>(
        this, kNajem);
    PITM_PrzychNajem = w.Przychod;
    PITM_KosztyNajem = w.Koszty;
    PITM_DochodNajem = w.Dochod;
    PITM_StrataNajem = w.Strata;
    w = UtworzWiersz<TPITM_PrzychPrawa, TPITM_KosztyPrawa, TPITM_DochodPrawa, TPITM_StrataPrawa,
                     TPITM_ZalPrawa>(this, kPrawa);
    PITM_PrzychPrawa = w.Przychod;
    PITM_KosztyPrawa = w.Koszty;
    PITM_DochodPrawa = w.Dochod;
    PITM_StrataPrawa = w.Strata;
    PITM_ZalPrawa = w.Zaliczka;
    w = UtworzWiersz<TPITM_PrzychInneZrodla, TPITM_KosztyInneZrodla, TPITM_DochodInneZrodla,
                     TPITM_StrataInneZrodla, TPITM_ZalInneZrodla>(this, kInne);
    PITM_PrzychInneZrodla = w.Przychod;
    PITM_KosztyInneZrodla = w.Koszty;
    PITM_DochodInneZrodla = w.Dochod;
    PITM_StrataInneZrodla = w.Strata;
    PITM_ZalInneZrodla = w.Zaliczka;
    // The totals can be made only now: the braces copy the current field values, and a field not
    // yet assigned would go in as null. Loss boxes are left out of the totals, so a loss in one
    // row does not reduce another row's income here.
    PITM_RazemKwotaPrzych = UtworzSume<TPITM_RazemKwotaPrzych>(
        this, QStringLiteral("Przychód RAZEM"), {PITM_PrzychNajem, PITM_PrzychPrawa, PITM_PrzychInneZrodla});
    PITM_RazemKwotaKoszty =
        UtworzSume<TPITM_RazemKwotaKoszty>(this, QStringLiteral("Koszty uzyskania przychodów RAZEM"),
                                           {PITM_KosztyNajem, PITM_KosztyPrawa, PITM_KosztyInneZrodla});
    PITM_RazemKwotaDochod = UtworzSume<TPITM_RazemKwotaDochod>(
        this, QStringLiteral("Dochód RAZEM"), {PITM_DochodNajem, PITM_DochodPrawa, PITM_DochodInneZrodla});
    // Two components where the other totals have three, as the letting row has no advance.
    PITM_RazemKwotaZal = UtworzSume<TPITM_RazemKwotaZal>(this, kZaliczka + QStringLiteral(" RAZEM"),
                                                         {PITM_ZalPrawa, PITM_ZalInneZrodla});

    // Second group, built like the first and with the same row captions; the box classes and the
    // fields tell the two apart.
    w = UtworzWiersz<TPITM_PrzychNajemPrawObojRodz, TPITM_KosztyNajemPrawObojRodz,
                     TPITM_DochodNajemPrawObojRodz, TPITM_StrataNajemPrawObojRodz>(this, kNajem);
    PITM_PrzychNajemPrawObojRodz = w.Przychod;
    PITM_KosztyNajemPrawObojRodz = w.Koszty;
    PITM_DochodNajemPrawObojRodz = w.Dochod;
    PITM_StrataNajemPrawObojRodz = w.Strata;
    w = UtworzWiersz<TPITM_PrzychPrawaPrawObojRodz, TPITM_KosztyPrawaPrawObojRodz,
                     TPITM_DochodPrawaPrawObojRodz, TPITM_StrataPrawaPrawObojRodz,
                     TPITM_ZalPrawaPrawObojRodz>(this, kPrawa);
    PITM_PrzychPrawaPrawObojRodz = w.Przychod;
    PITM_KosztyPrawaPrawObojRodz = w.Koszty;
    PITM_DochodPrawaPrawObojRodz = w.Dochod;
    PITM_StrataPrawaPrawObojRodz = w.Strata;
    PITM_ZalPrawaPrawObojRodz = w.Zaliczka;
    w = UtworzWiersz<TPITM_PrzychInneZrodlaPrawObojRodz, TPITM_KosztyInneZrodlaPrawObojRodz,
                     TPITM_DochodInneZrodlaPrawObojRodz, TPITM_StrataInneZrodlaPrawObojRodz,
                     TPITM_ZalInneZrodlaPrawObojRodz>(this, kInne);
    PITM_PrzychInneZrodlaPrawObojRodz = w.Przychod;
    PITM_KosztyInneZrodlaPrawObojRodz = w.Koszty;
    PITM_DochodInneZrodlaPrawObojRodz = w.Dochod;
    PITM_StrataInneZrodlaPrawObojRodz = w.Strata;
    PITM_ZalInneZrodlaPrawObojRodz = w.Zaliczka;
    // Both suffixes begin with the line break that the box captions lack.
    const QString razem = QStringLiteral("\r\nRAZEM");
    const QString polowa = QStringLiteral("\r\nPołowa kwoty");
    PITM_RazemKwotaPrzychPrawObojRodz = UtworzSume<TPITM_RazemKwotaPrzychPrawObojRodz>(
        this, kPrzychod + razem,
        {PITM_PrzychNajemPrawObojRodz, PITM_PrzychPrawaPrawObojRodz, PITM_PrzychInneZrodlaPrawObojRodz});
    PITM_RazemKwotaKosztyPrawObojRodz = UtworzSume<TPITM_RazemKwotaKosztyPrawObojRodz>(
        this, kKoszty + razem,
        {PITM_KosztyNajemPrawObojRodz, PITM_KosztyPrawaPrawObojRodz, PITM_KosztyInneZrodlaPrawObojRodz});
    PITM_RazemKwotaDochodCalyPrawObojRodz = UtworzSume<TPITM_RazemKwotaDochodCalyPrawObojRodz>(
        this, kDochod + razem,
        {PITM_DochodNajemPrawObojRodz, PITM_DochodPrawaPrawObojRodz, PITM_DochodInneZrodlaPrawObojRodz});
    // Created after the full total because it stores that pointer. Incomes of 800 and 200 make a
    // full total of 1000 and 500 here, and just this half goes on to the annex's income.
    PITM_RazemKwotaDochodPolPrawObojRodz = UtworzPolowe<TPITM_RazemKwotaDochodPolPrawObojRodz>(
        this, kDochod + polowa, PITM_RazemKwotaDochodCalyPrawObojRodz);
    PITM_RazemKwotaZalCalyPrawObojRodz = UtworzSume<TPITM_RazemKwotaZalCalyPrawObojRodz>(
        this, kZaliczka + razem, {PITM_ZalPrawaPrawObojRodz, PITM_ZalInneZrodlaPrawObojRodz});
    PITM_RazemKwotaZalPolPrawObojRodz = UtworzPolowe<TPITM_RazemKwotaZalPolPrawObojRodz>(
        this, kZaliczka + polowa, PITM_RazemKwotaZalCalyPrawObojRodz);
    // Never empty: the return adds these up.
    PITM_RazemDochod =
        UtworzSume<TPITM_RazemDochod>(this, QStringLiteral("Kwota dochodu"),
                                      {PITM_RazemKwotaDochod, PITM_RazemKwotaDochodPolPrawObojRodz}, true);
    // Takes the first group's advance in full and the second's by half: 100 and 60 give 100 + 30 =
    // 130. If both are empty the result is 0.
    PITM_RazemZal = UtworzSume<TPITM_RazemZal>(this, QStringLiteral("Kwota zaliczki"),
                                               {PITM_RazemKwotaZal, PITM_RazemKwotaZalPolPrawObojRodz}, true);
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

TPITM* TRycoM::AddPITM() {
    // The annex is created for the same person as the list, so its identification data concern
    // that person.
    auto* zal = CreateObj<TPITM>(this, GetKogoDane(), QStringLiteral("PIT/M"), true);
    // The qualified name picks the base overload that takes a finished annex; the AddItem without
    // arguments calls this method.
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

// Generic adding goes through the virtual AddPITM, so a class overriding that method changes both
// ways of adding.
TFormNode* TRycoM::AddItem() {
    return AddPITM();
}
