// The PIT/WZ annex: its tree, the computed row values and list sums, the annex number and the checks
// against the return it is attached to.

#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/annexes/pitwz_lists.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;
using Ex2022::UPITClassesNew::TIdPESELLubNIPCustom;

// Copies the box pointers as they stand, so it must run after the row has created its boxes;
// called earlier it would store unset pointers. The two part boxes of a business value are left
// out: a typed part reaches the row's checks through Wartosc, which is computed from both parts.
// This list feeds the completeness checks and the lists that TPITWZ builds for lists F to M.
void TPITWZ_FormNodeInternal::Zarejestruj() {
    FFieldList = {Nazwa, Identyfikator, SkreslenieNIP, SkresleniePESEL, NrDokumentu, DataDokumentu, Wartosc};
}

// Runs the base calculation first, then hands the two strike-out flags and the identifier to a
// shared helper, so the flags belong to the row's calculation and not to its checks.
void TPITWZ_FormNodeInternal::DoCalculate() {
    TFormNode::DoCalculate();
    ZnacznikiIdentyfikatoraWiersza(SkreslenieNIP, SkresleniePESEL, Identyfikator);
}

namespace pitwz_cpp {

// The section a list belongs to: lists 0 to 3 are business, 4 to 7 special branches, 8 to 11 sales
// of processed products. WierszeSprawdzane picks its conditions by this value.
enum TCzesc { czDG, czDSPR, czSPRZ };

// What differs between the twelve lists (0 = B ... 11 = M).
struct TOpisListy {
    // Chooses debtor or creditor wording for the name caption and for the finding about a missing
    // name. In the table it is true at even indexes and false at odd ones.
    bool Dluznik;
    TCzesc Czesc;
    const char* PodpisId;
    const char* PodpisData;
    const char* PodpisWart;
    // Caption of the box that totals the list. It is kept apart from PodpisWart because the two do
    // not use the same wording in every list.
    const char* PodpisSumy;
    // Finding used when a row holds data but no value. On business lists it goes to the part
    // carried to the return, on the other lists to the value box itself.
    const char* BrakWart;
    // Null on lists 4 to 11, whose values have no parts, so the caption builders below are meant
    // for lists 0 to 3.
    const char* RdzenCzesciWart; // business lists: stems of the part captions
    const char* RdzenCzesciSumy;
};

// These captions are macros and not constants because the table joins them with other literals at
// compile time. They are undefined right after the table, so they can't be used further down.
#define WZ_W1 "Wartość wierzytelności w części, w jakiej nie została uregulowana lub zbyta"
#define WZ_W2 "Wartość zobowiązania w części, w jakiej nie zostało uregulowane"
#define WZ_W3 "Wartość wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym"
#define WZ_W4 "Wartość zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym"
// Works by joining adjacent literals, so its argument must be a string literal and not a pointer.
// WZ_S("Wartość zobowiązania") becomes: Suma kwot z poz. "Wartość zobowiązania".
#define WZ_S(t) "Suma kwot z poz. \"" t "\""
#define WZ_B1 "Nie podano wartości wierzytelności w części, w jakiej nie została uregulowana lub zbyta."
#define WZ_B2 "Nie podano wartości zobowiązania w części, w jakiej nie zostało uregulowane."
#define WZ_B3                                                                                                \
    "Nie podano wartości wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym."
#define WZ_B4 "Nie podano wartości zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym."
#define WZ_ID_D "Identyfikator podatkowy NIP dłużnika"
#define WZ_ID_W "Identyfikator podatkowy NIP wierzyciela"
#define WZ_DATA "Data wystawienia faktury / rachunku lub zawarcia umowy"
#define WZ_PO_D "Wartość wierzytelności uregulowanej lub zbytej po roku podatkowym"
#define WZ_PO_Z "Wartość zobowiązania uregulowanego po roku podatkowym"

// The position in this table is the list number used throughout: as the template argument L, and
// as the index into FWiersze and FSumy. Moving an entry would give a list the wording and section
// of another one. Within each group of four the order is debtor unsettled, creditor unsettled,
// debtor settled, creditor settled; index 6, for example, is the settled debtor list of the
// special branches.
const TOpisListy kListy[TPITWZ::kLiczbaList] = {
    {true, czDG, WZ_ID_D, WZ_DATA, WZ_W1, WZ_S(WZ_W1), WZ_B1, WZ_W1, WZ_W1},
    {false, czDG, WZ_ID_W, "Data wystawienia faktury/rachunku lub zawarcia umowy", WZ_W2,
     WZ_S("Wartość zobowiązania"), WZ_B2, WZ_W2, WZ_W2},
    {true, czDG, WZ_ID_D, WZ_DATA,
     "Wartość wierzytelności uregulowanej lub zbytej w trakcie roku podatkowego", WZ_S(WZ_PO_D), WZ_B3, WZ_W3,
     WZ_PO_D},
    {false, czDG, WZ_ID_W, WZ_DATA, WZ_W4, WZ_S(WZ_PO_Z), WZ_B4, WZ_W4, WZ_PO_Z},
    {true, czDSPR, WZ_ID_D, WZ_DATA, WZ_W1, WZ_S(WZ_W1), WZ_B1, nullptr, nullptr},
    {false, czDSPR, WZ_ID_W, WZ_DATA, WZ_W2, WZ_S(WZ_W2), WZ_B2, nullptr, nullptr},
    {true, czDSPR, "Identyfikator podatkowyNIP dłużnika", WZ_DATA, WZ_W3, WZ_S(WZ_W3), WZ_B3, nullptr,
     nullptr},
    {false, czDSPR, WZ_ID_W, WZ_DATA, WZ_W4, WZ_S(WZ_W4), WZ_B4, nullptr, nullptr},
    {true, czSPRZ, WZ_ID_D, WZ_DATA, WZ_W1, WZ_S(WZ_W1), WZ_B1, nullptr, nullptr},
    {false, czSPRZ, WZ_ID_W, WZ_DATA, WZ_W2, WZ_S(WZ_W2), WZ_B2, nullptr, nullptr},
    {true, czSPRZ, WZ_ID_D, WZ_DATA, WZ_W3, WZ_S(WZ_W3), WZ_B3, nullptr, nullptr},
    {false, czSPRZ, "Identyfikator podatkowy NIP / numer PESEL wierzyciela", WZ_DATA, WZ_W4, WZ_S(WZ_W4),
     WZ_B4, nullptr, nullptr},
};

#undef WZ_W1
#undef WZ_W2
#undef WZ_W3
#undef WZ_W4
#undef WZ_S
#undef WZ_B1
#undef WZ_B2
#undef WZ_B3
#undef WZ_B4
#undef WZ_ID_D
#undef WZ_ID_W
#undef WZ_DATA
#undef WZ_PO_D
#undef WZ_PO_Z

// Both endings start with a space and a hyphen because they are appended directly to a stem from
// the table.
const char kNaZezn[] = " - kwota podlegająca przeniesieniu do PIT-36 / PIT-36S / PIT-36L / PIT-36LS";
const char kNaPITIP[] = " - kwota podlegająca przeniesieniu do PIT/IP";

// Decodes as UTF-8 because the table holds plain char literals with Polish letters. A null pointer
// gives a null QString.
QString Tekst(const char* p) {
    return QString::fromUtf8(p);
}

// Caption of one typed part in a row: the list's stem followed by the ending that names where the
// amount goes.
QString PodpisCzesciWart(int L, bool pNaZezn) {
    return Tekst(kListy[L].RdzenCzesciWart) + Tekst(pNaZezn ? kNaZezn : kNaPITIP);
}
// Puts the stem and the ending together inside the quotation marks, so the sum's caption quotes a
// whole part caption. It uses its own stem, as lists 2 and 3 word their sums differently from
// their rows.
QString PodpisCzesciSumy(int L, bool pNaZezn) {
    return QStringLiteral("Suma kwot z poz. \"") + Tekst(kListy[L].RdzenCzesciSumy) +
           Tekst(pNaZezn ? kNaZezn : kNaPITIP) + u'"';
}

// Whether the completeness checks of a row of the list run: check-all mode; special branches not on an
// S variant; sales of processed products only on a PIT-36 that is not a PIT-36S.
bool WierszeSprawdzane(const TFormNode* pNode, int L) {
    // Tested first, so outside check-all mode the main return isn't looked up at all.
    if (!pNode->GetIsCheckAllErrors()) return false;
    // Business lists are settled before the return is looked up, so their rows are checked even
    // when the annex has no main return.
    if (kListy[L].Czesc == czDG) return true;
    TFormularz* r = FormularzGlownyZalacznika(pNode);
    // Without a main return it can't be told whether these sections apply, so their rows stay
    // unchecked, the same as on an S variant.
    if (!r || r->GetSTypeFormul()) return false;
    // Special branches pass on the strength of the tests above; what remains is the sale section,
    // which also needs a return that implements IPITSkala. On a return without it, list 4 is
    // checked and list 8 is not.
    return kListy[L].Czesc == czDSPR || dynamic_cast<IPITSkala*>(r);
}

// Finds the row from a box directly in it and also from a part box, which sits one level deeper
// inside the value box. Callers test the result for null before using it.
TPITWZ_FormNodeInternal* WierszPola(const TFormNode* pNode) {
    return pNode->GetContextClass<TPITWZ_FormNodeInternal>();
}

// The completeness finding on a box of a row.
void BrakWWierszu(TPoleFormularza* pPole, int L, TPoleFormularza* pTestowane, const QString& pTekst) {
    // pPole receives the finding and pTestowane is the box tested for being empty. They are
    // separate parameters, though the callers here pass the same box for both.
    TPITWZ_FormNodeInternal* w = WierszPola(pPole);
    // The null test must come first, because the last condition reads the row's box list.
    // WierszeSprawdzane comes before the scan of the row, so rows of a section that doesn't apply
    // are not scanned.
    if (w && WierszeSprawdzane(pPole, L) && PolePusteWWypelnionymWierszu(w->FieldList(), pTestowane))
        pPole->AddErr(errLow, Komunikat(pTekst));
}

// The list number is a template argument, so the box needs no field for it and can look up its
// wording in kListy directly. The box templates below work the same way.
template <int L> class TNazwaWZ : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    // Keeps the base class findings and adds the completeness one after them. The wording follows
    // the Dluznik flag, so list 0 reports a missing debtor name and list 1 a missing creditor
    // name.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWWierszu(this, L, this,
                     kListy[L].Dluznik ? QStringLiteral("Nie podano nazwy dłużnika.")
                                       : QStringLiteral("Nie podano nazwy wierzyciela."));
    }
};

// Adds no completeness finding, unlike the name, number and date boxes; its checks are those
// inherited from TIdPESELLubNIPCustom. L only gives the identifier of each list a type of its own.
template <int L> class TIdWZ : public TIdPESELLubNIPCustom {
public:
    using TIdPESELLubNIPCustom::TIdPESELLubNIPCustom;
};

// Uses L just to decide whether the row's section is being checked; the message is the same on all
// lists.
template <int L> class TNrWZ : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWWierszu(this, L, this, QStringLiteral("Nie podano numeru faktury / rachunku / umowy."));
    }
};

// Same pattern as the document number: one message for all lists, with L deciding whether the
// check applies.
template <int L> class TDataWZ : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        BrakWWierszu(this, L, this,
                     QStringLiteral("Nie podano daty wystawienia faktury / rachunku lub zawarcia umowy."));
    }
};

// A typed part of a business row's value; the part carried to the return reports a missing value.
template <int L, bool NaZezn> class TCzescWartWZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Looks at the row's value and not at this part. A row with 100.00 typed only in the PIT/IP
    // part has a value of 100.00, so the empty part carried to the return is not reported.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // The PIT/IP part stops here, otherwise one missing value would be reported on both parts.
        if (!NaZezn) return;
        // The row is needed for its value and its other boxes; a part that finds no row adds
        // nothing.
        TPITWZ_FormNodeInternal* w = WierszPola(this);
        if (!w || !WierszeSprawdzane(this, L)) return;
        // List D tests its boxes by hand: name, identifier, document number and date count as
        // data, while the two strike-out flags do not. The other business lists leave the decision
        // to the shared helper with the full box list.
        if (L == 2) {
            // List D: the value is missing while a descriptive box of the row holds data.
            if (w->Wartosc->GetEmpty() && (!w->Nazwa->GetEmpty() || !w->Identyfikator->GetEmpty() ||
                                           !w->NrDokumentu->GetEmpty() || !w->DataDokumentu->GetEmpty()))
                AddErr(errLow, Komunikat(Tekst(kListy[L].BrakWart)));
        } else if (PolePusteWWypelnionymWierszu(w->FieldList(), w->Wartosc)) {
            // The box tested is the row's value, but the finding is placed on this part, because
            // the value is computed and the amount has to be typed here.
            AddErr(errLow, Komunikat(Tekst(kListy[L].BrakWart)));
        }
    }
};

// A business amount made of the part carried to the return and the part carried to PIT/IP: a row's
// value (typed parts) or a list sum (computed parts).
template <int L, class TNaZezn, class TNaPITIP, bool Suma> class TKwotaZCzesciWZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Both pointers are null until InitializeChilds has run. The names matter too: TWierszWZ and
    // UtworzListe detect an amount with parts by asking whether a member NaZezn exists. Renaming
    // it would make those tests false and skip the wiring without a compile error.
    TKwota2Nieujemna* NaZezn = nullptr;
    TKwota2Nieujemna* NaPITIP = nullptr;

protected:
    // Creates the two parts as children of this amount. Suma changes nothing but the captions
    // here; whether the parts are typed or computed depends on the classes passed as TNaZezn and
    // TNaPITIP.
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        NaZezn = CreateObj<TNaZezn>(this, Suma ? PodpisCzesciSumy(L, true) : PodpisCzesciWart(L, true));
        NaPITIP = CreateObj<TNaPITIP>(this, Suma ? PodpisCzesciSumy(L, false) : PodpisCzesciWart(L, false));
    }
    // Derives the amount from its two parts after the base calculation, so a value set by the base
    // step is replaced by the sum.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The sum can also be absent, which is not the same as zero. With parts of 100.00 and
        // 20.00 the box holds 120.00; with two empty parts it is emptied, so the checks can still
        // see that the value is missing.
        UstawLubOproznij(this, SumaWlaczonychNiePustych({NaZezn, NaPITIP}));
        // Marks the box as a result, since its amount comes from the parts and not from typing.
        SetIsResultField(true);
    }
};

// The value of a business row. It takes its calculation from TKwotaZCzesciWZ and adds only the
// check below.
template <int L, class TNaZezn, class TNaPITIP>
class TWartDGWZ : public TKwotaZCzesciWZ<L, TNaZezn, TNaPITIP, false> {
public:
    using TKwotaZCzesciWZ<L, TNaZezn, TNaPITIP, false>::TKwotaZCzesciWZ;

protected:
    // Calls TKwota2Nieujemna directly, past TKwotaZCzesciWZ. That skips nothing while the class
    // between has no DoCheckErrors; if one is added there, this call has to change or it won't
    // run.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // List D reports the missing value on the value box as well.
        if (L == 2) BrakWWierszu(this, L, this, Tekst(kListy[L].BrakWart));
    }
};

// The value on lists F to M, where the amount is typed into one box and has no parts. The missing
// value is therefore reported on this box itself.
template <int L> class TWartWZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        BrakWWierszu(this, L, this, Tekst(kListy[L].BrakWart));
    }
};

// A list total of PIT/WZ: adds rows 1 and 2 of the list.
class TSumaListyWZ : public TSumaListyZalacznikow<TPITWZ, TKwota2Nieujemna> {
public:
    using TSumaListyZalacznikow::TSumaListyZalacznikow;

protected:
    // Lista and Skladnik are the two choices a derived class makes: which list to add up and which
    // amount of each row to take.
    virtual int Lista() const = 0;
    // 0 the row's value, 1 its part carried to the return, 2 its part carried to PIT/IP.
    virtual int Skladnik() const = 0;
    // Gives the amount of one annex; the base class works through the annexes. The optional result
    // lets an annex with nothing to add stay apart from one that adds up to zero.
    std::optional<Currency> SumaZalacznika(TPITWZ* pZal) override {
        // Picks the amount of row j according to Skladnik. Choices 1 and 2 need a row whose part
        // pointers are set, which TWierszWZ does for business lists alone.
        auto pole = [&](int j) -> TPFKwotowe* {
            TPITWZ_FormNodeInternal* w = pZal->Wiersz(Lista(), j);
            return Skladnik() == 0 ? w->Wartosc : Skladnik() == 1 ? w->WartoscNaZezn : w->WartoscNaPITIP;
        };
        // With 150.00 in the first row and nothing in the second the annex gives 150.00; with both
        // rows empty it gives no amount.
        return SumaWlaczonychNiePustych({pole(0), pole(1)});
    }
    // The weight that goes with the text below, which says that the sums are filled in on the last
    // annex alone.
    TErrorWeight WagaUsuniecia() const override { return errLow; }
    QString TekstUsuniecia() const override {
        return QStringLiteral(
            "Poz. \"Suma kwot z ...\" wypełnia się tylko na ostatnim załączniku - patrz: przypis 3).");
    }
};

// Totals one part of a business list over its rows. It must not be used with lists 4 to 11, whose
// rows have no part boxes to read.
template <int L, bool NaZezn> class TCzescSumyWZ : public TSumaListyWZ {
public:
    using TSumaListyWZ::TSumaListyWZ;

protected:
    int Lista() const override { return L; }
    int Skladnik() const override { return NaZezn ? 1 : 2; }
};

// Totals the row values directly, for the lists without parts. Business lists use TSumaDGWZ
// instead, which gets its amount from two part totals.
template <int L> class TSumaWZ : public TSumaListyWZ {
public:
    using TSumaListyWZ::TSumaListyWZ;

protected:
    int Lista() const override { return L; }
    int Skladnik() const override { return 0; }
};

// The sum of a business list: the total of its two parts.
template <int L, class TNaZezn, class TNaPITIP>
class TSumaDGWZ : public TKwotaZCzesciWZ<L, TNaZezn, TNaPITIP, true> {
public:
    using TKwotaZCzesciWZ<L, TNaZezn, TNaPITIP, true>::TKwotaZCzesciWZ;
};

// Builds a row out of the box classes passed to it. L selects the captions here, while the checks
// use the L built into each box class. The compiler doesn't compare them, so a row given boxes of
// another list would show one list's captions and apply another list's checks.
template <int L, class TNazwa, class TId, class TNr, class TData, class TWart>
class TWierszWZ : public TPITWZ_FormNodeInternal {
public:
    using TPITWZ_FormNodeInternal::TPITWZ_FormNodeInternal;

protected:
    void InitializeChilds() override {
        TPITWZ_FormNodeInternal::InitializeChilds();
        // Refers to the constant table entry, so nothing is copied; the row keeps no link to it
        // after this method.
        const TOpisListy& o = kListy[L];
        Nazwa = CreateObj<TNazwa>(this, o.Dluznik ? QStringLiteral("Nazwa dłużnika")
                                                  : QStringLiteral("Nazwa wierzyciela"));
        Identyfikator = CreateObj<TId>(this, Tekst(o.PodpisId));
        SkreslenieNIP = CreateObj<TPFLogiczne>(this, QStringLiteral("Skreśl: \"NIP\""));
        SkresleniePESEL = CreateObj<TPFLogiczne>(this, QStringLiteral("Skreśl: \"numer PESEL\""));
        NrDokumentu = CreateObj<TNr>(this, QStringLiteral("Numer faktury / rachunku / umowy"));
        DataDokumentu = CreateObj<TData>(this, Tekst(o.PodpisData));
        // The pointer keeps its concrete type because the test below asks that type for its parts;
        // the member Wartosc is assigned separately.
        auto* w = CreateObj<TWart>(this, Tekst(o.PodpisWart));
        Wartosc = w;
        // Decided at compile time: true for TWartDGWZ, which has parts, and false for TWartWZ,
        // where the branch is dropped and the part pointers of the row are left untouched.
        if constexpr (requires { w->NaZezn; }) {
            // Copies the pointers as they are now, so this relies on CreateObj having already run
            // InitializeChilds of the value box. Otherwise the row would keep null parts and the
            // part totals would have nothing to read.
            WartoscNaZezn = w->NaZezn;
            WartoscNaPITIP = w->NaPITIP;
        }
        // Has to stay last, since it records the pointers assigned above.
        Zarejestruj();
    }
};

// ---------------------------------------------------------------- the box classes of the lists

class TPITWZ_NazwaDluznikNieUreg : public TNazwaWZ<0> {
public:
    using TNazwaWZ::TNazwaWZ;
};
// The index in the base is what ties a box class to its entry in kListy; the class name plays no
// part in it. All boxes of a list must carry the same index.
class TPITWZ_IdPESELLubNIPDluznikNieUreg : public TIdWZ<0> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowDluzNieUreg : public TNrWZ<0> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowDluzNieUreg : public TDataWZ<0> {
public:
    using TDataWZ::TDataWZ;
};
// The typed part that reports a missing value for list B; its counterpart for PIT/IP, with false
// as the second argument, stays silent.
class TPITWZ_ppWartWierzytDluzNieUregNaZezn : public TCzescWartWZ<0, true> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_ppWartWierzytDluzNieUregNaPITIP : public TCzescWartWZ<0, false> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
// Binds the two typed parts to the row value. The first class must be the one for the return and
// the second the one for PIT/IP, because the captions and the later totals follow that position.
class TPITWZ_WartWierzytDluzNieUreg
    : public TWartDGWZ<0, TPITWZ_ppWartWierzytDluzNieUregNaZezn, TPITWZ_ppWartWierzytDluzNieUregNaPITIP> {
public:
    using TWartDGWZ::TWartDGWZ;
};
class TPITWZ_ppSumaKwWartWierzytDluzNieUregNaZezn : public TCzescSumyWZ<0, true> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_ppSumaKwWartWierzytDluzNieUregNaPITIP : public TCzescSumyWZ<0, false> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_SumaKwWartWierzytDluzNieUreg : public TSumaDGWZ<0, TPITWZ_ppSumaKwWartWierzytDluzNieUregNaZezn,
                                                             TPITWZ_ppSumaKwWartWierzytDluzNieUregNaPITIP> {
public:
    using TSumaDGWZ::TSumaDGWZ;
};
// The row type given to UtworzListe, which creates it twice for each annex.
class TPITWZ_DaneDluznikIWierzytelNieUreg
    : public TWierszWZ<0, TPITWZ_NazwaDluznikNieUreg, TPITWZ_IdPESELLubNIPDluznikNieUreg,
                       TPITWZ_NrFaktRachUmowDluzNieUreg, TPITWZ_DataFaktRachUmowDluzNieUreg,
                       TPITWZ_WartWierzytDluzNieUreg> {
public:
    using TWierszWZ::TWierszWZ;
};
// List C is the creditor side of list B and has the same structure with index 1, so its amounts
// are also split between the return and PIT/IP.
class TPITWZ_NazwaWierzycielNieUreg : public TNazwaWZ<1> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPWierzycielaNieUreg : public TIdWZ<1> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowWierzNieUreg : public TNrWZ<1> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowWierzNieUreg : public TDataWZ<1> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_ppWartZobowWierzNieUregNaZezn : public TCzescWartWZ<1, true> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_ppWartZobowWierzNieUregNaPITIP : public TCzescWartWZ<1, false> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_WartZobowWierzNieUreg
    : public TWartDGWZ<1, TPITWZ_ppWartZobowWierzNieUregNaZezn, TPITWZ_ppWartZobowWierzNieUregNaPITIP> {
public:
    using TWartDGWZ::TWartDGWZ;
};
class TPITWZ_ppSumaKwWartZobowWierzNieUregNaZezn : public TCzescSumyWZ<1, true> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_ppSumaKwWartZobowWierzNieUregNaPITIP : public TCzescSumyWZ<1, false> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_SumaKwWartZobowWierzNieUreg : public TSumaDGWZ<1, TPITWZ_ppSumaKwWartZobowWierzNieUregNaZezn,
                                                            TPITWZ_ppSumaKwWartZobowWierzNieUregNaPITIP> {
public:
    using TSumaDGWZ::TSumaDGWZ;
};
class TPITWZ_DaneWierzycielNieUreg
    : public TWierszWZ<1, TPITWZ_NazwaWierzycielNieUreg, TPITWZ_IdPESELLubNIPWierzycielaNieUreg,
                       TPITWZ_NrFaktRachUmowWierzNieUreg, TPITWZ_DataFaktRachUmowWierzNieUreg,
                       TPITWZ_WartZobowWierzNieUreg> {
public:
    using TWierszWZ::TWierszWZ;
};
// Index 2 is list D, the one business list with rules of its own: the part carried to the return
// tests the descriptive boxes by hand, and the value box reports a missing value too.
class TPITWZ_NazwaDluznikUreg : public TNazwaWZ<2> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPDluznikUreg : public TIdWZ<2> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowDluzUreg : public TNrWZ<2> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowDluzUreg : public TDataWZ<2> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_ppWartWierzytDluzUregWRokNaZezn : public TCzescWartWZ<2, true> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_ppWartWierzytDluzUregWRokNaPITIP : public TCzescWartWZ<2, false> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_WartWierzytDluzUregWRok
    : public TWartDGWZ<2, TPITWZ_ppWartWierzytDluzUregWRokNaZezn, TPITWZ_ppWartWierzytDluzUregWRokNaPITIP> {
public:
    using TWartDGWZ::TWartDGWZ;
};
class TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaZezn : public TCzescSumyWZ<2, true> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaPITIP : public TCzescSumyWZ<2, false> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_SumaKwWartWierzytDluzUregWRok : public TSumaDGWZ<2, TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaZezn,
                                                              TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaPITIP> {
public:
    using TSumaDGWZ::TSumaDGWZ;
};
class TPITWZ_DaneDluznikIWierzytelUreg
    : public TWierszWZ<2, TPITWZ_NazwaDluznikUreg, TPITWZ_IdPESELLubNIPDluznikUreg,
                       TPITWZ_NrFaktRachUmowDluzUreg, TPITWZ_DataFaktRachUmowDluzUreg,
                       TPITWZ_WartWierzytDluzUregWRok> {
public:
    using TWierszWZ::TWierszWZ;
};
// List E is the last one whose amounts are split into two parts. It follows the general business
// check and not the special one of list D.
class TPITWZ_NazwaWierzycielUreg : public TNazwaWZ<3> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPWierzycielaUreg : public TIdWZ<3> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowWierzUreg : public TNrWZ<3> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowWierzUreg : public TDataWZ<3> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_ppWartZobowWierzUregWRokNaZezn : public TCzescWartWZ<3, true> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_ppWartZobowWierzUregWRokNaPITIP : public TCzescWartWZ<3, false> {
public:
    using TCzescWartWZ::TCzescWartWZ;
};
class TPITWZ_WartZobowWierzUregWRok
    : public TWartDGWZ<3, TPITWZ_ppWartZobowWierzUregWRokNaZezn, TPITWZ_ppWartZobowWierzUregWRokNaPITIP> {
public:
    using TWartDGWZ::TWartDGWZ;
};
class TPITWZ_ppSumaKwWartZobowWierzUregWRokNaZezn : public TCzescSumyWZ<3, true> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_ppSumaKwWartZobowWierzUregWRokNaPITIP : public TCzescSumyWZ<3, false> {
public:
    using TCzescSumyWZ::TCzescSumyWZ;
};
class TPITWZ_SumaKwWartZobowWierzUregWRok : public TSumaDGWZ<3, TPITWZ_ppSumaKwWartZobowWierzUregWRokNaZezn,
                                                             TPITWZ_ppSumaKwWartZobowWierzUregWRokNaPITIP> {
public:
    using TSumaDGWZ::TSumaDGWZ;
};
class TPITWZ_DaneWierzycielUreg
    : public TWierszWZ<3, TPITWZ_NazwaWierzycielUreg, TPITWZ_IdPESELLubNIPWierzycielaUreg,
                       TPITWZ_NrFaktRachUmowWierzUreg, TPITWZ_DataFaktRachUmowWierzUreg,
                       TPITWZ_WartZobowWierzUregWRok> {
public:
    using TWierszWZ::TWierszWZ;
};
// From list F on there are no part classes. The value is typed directly and the sum adds the row
// values, so a list needs seven classes here where a business list needs eleven.
class TPITWZ_NazwaDluznikNieUregDSPR : public TNazwaWZ<4> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPDluznikNieUregDSPR : public TIdWZ<4> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowDluzNieUregDSPR : public TNrWZ<4> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowDluzNieUregDSPR : public TDataWZ<4> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartWierzytDluzNieUregDSPR : public TWartWZ<4> {
public:
    using TWartWZ::TWartWZ;
};
// Derived from TSumaWZ, so the total itself is the one that walks the annexes, with no part totals
// beneath it.
class TPITWZ_SumaKwWartWierzytDluzNieUregDSPR : public TSumaWZ<4> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneDluznikIWierzytelNieUregDSPR
    : public TWierszWZ<4, TPITWZ_NazwaDluznikNieUregDSPR, TPITWZ_IdPESELLubNIPDluznikNieUregDSPR,
                       TPITWZ_NrFaktRachUmowDluzNieUregDSPR, TPITWZ_DataFaktRachUmowDluzNieUregDSPR,
                       TPITWZ_WartWierzytDluzNieUregDSPR> {
public:
    using TWierszWZ::TWierszWZ;
};
class TPITWZ_NazwaWierzycielNieUregDSPR : public TNazwaWZ<5> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPWierzycielaNieUregDSPR : public TIdWZ<5> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowWierzNieUregDSPR : public TNrWZ<5> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowWierzNieUregDSPR : public TDataWZ<5> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartZobowWierzNieUregDSPR : public TWartWZ<5> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartZobowWierzNieUregDSPR : public TSumaWZ<5> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneWierzycielNieUregDSPR
    : public TWierszWZ<5, TPITWZ_NazwaWierzycielNieUregDSPR, TPITWZ_IdPESELLubNIPWierzycielaNieUregDSPR,
                       TPITWZ_NrFaktRachUmowWierzNieUregDSPR, TPITWZ_DataFaktRachUmowWierzNieUregDSPR,
                       TPITWZ_WartZobowWierzNieUregDSPR> {
public:
    using TWierszWZ::TWierszWZ;
};
// Index 6 belongs to the settled debtor list of the special branches. The exception for list D
// tests for index 2 alone and doesn't reach this list.
class TPITWZ_NazwaDluznikUregDSPR : public TNazwaWZ<6> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPDluznikUregDSPR : public TIdWZ<6> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowDluzUregDSPR : public TNrWZ<6> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowDluzUregDSPR : public TDataWZ<6> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartWierzytDluzUregWRokDSPR : public TWartWZ<6> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartWierzytDluzUregWRokDSPR : public TSumaWZ<6> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneDluznikIWierzytelUregDSPR
    : public TWierszWZ<6, TPITWZ_NazwaDluznikUregDSPR, TPITWZ_IdPESELLubNIPDluznikUregDSPR,
                       TPITWZ_NrFaktRachUmowDluzUregDSPR, TPITWZ_DataFaktRachUmowDluzUregDSPR,
                       TPITWZ_WartWierzytDluzUregWRokDSPR> {
public:
    using TWierszWZ::TWierszWZ;
};
class TPITWZ_NazwaWierzycielUregDSPR : public TNazwaWZ<7> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPWierzycielaUregDSPR : public TIdWZ<7> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowWierzUregDSPR : public TNrWZ<7> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowWierzUregDSPR : public TDataWZ<7> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartZobowWierzUregWRokDSPR : public TWartWZ<7> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartZobowWierzUregWRokDSPR : public TSumaWZ<7> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneWierzycielUregDSPR
    : public TWierszWZ<7, TPITWZ_NazwaWierzycielUregDSPR, TPITWZ_IdPESELLubNIPWierzycielaUregDSPR,
                       TPITWZ_NrFaktRachUmowWierzUregDSPR, TPITWZ_DataFaktRachUmowWierzUregDSPR,
                       TPITWZ_WartZobowWierzUregWRokDSPR> {
public:
    using TWierszWZ::TWierszWZ;
};
// List J opens the sale section. Its classes are built like those of the special branches; the
// difference comes from the Czesc value at index 8, which limits the row checks to a PIT-36
// outside its S variant.
class TPITWZ_NazwaDluznikNieUregSPRZ : public TNazwaWZ<8> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPDluznikNieUregSPRZ : public TIdWZ<8> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowDluzNieUregSPRZ : public TNrWZ<8> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowDluzNieUregSPRZ : public TDataWZ<8> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartWierzytDluzNieUregSPRZ : public TWartWZ<8> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartWierzytDluzNieUregSPRZ : public TSumaWZ<8> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneDluznikIWierzytelNieUregSPRZ
    : public TWierszWZ<8, TPITWZ_NazwaDluznikNieUregSPRZ, TPITWZ_IdPESELLubNIPDluznikNieUregSPRZ,
                       TPITWZ_NrFaktRachUmowDluzNieUregSPRZ, TPITWZ_DataFaktRachUmowDluzNieUregSPRZ,
                       TPITWZ_WartWierzytDluzNieUregSPRZ> {
public:
    using TWierszWZ::TWierszWZ;
};
class TPITWZ_NazwaWierzycielNieUregSPRZ : public TNazwaWZ<9> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPWierzycielaNieUregSPRZ : public TIdWZ<9> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowWierzNieUregSPRZ : public TNrWZ<9> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowWierzNieUregSPRZ : public TDataWZ<9> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartZobowWierzNieUregSPRZ : public TWartWZ<9> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartZobowWierzNieUregSPRZ : public TSumaWZ<9> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneWierzycielNieUregSPRZ
    : public TWierszWZ<9, TPITWZ_NazwaWierzycielNieUregSPRZ, TPITWZ_IdPESELLubNIPWierzycielaNieUregSPRZ,
                       TPITWZ_NrFaktRachUmowWierzNieUregSPRZ, TPITWZ_DataFaktRachUmowWierzNieUregSPRZ,
                       TPITWZ_WartZobowWierzNieUregSPRZ> {
public:
    using TWierszWZ::TWierszWZ;
};
class TPITWZ_NazwaDluznikUregSPRZ : public TNazwaWZ<10> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPDluznikUregSPRZ : public TIdWZ<10> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowDluzUregSPRZ : public TNrWZ<10> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowDluzUregSPRZ : public TDataWZ<10> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartWierzytDluzUregWRokSPRZ : public TWartWZ<10> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartWierzytDluzUregWRokSPRZ : public TSumaWZ<10> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneDluznikIWierzytelUregSPRZ
    : public TWierszWZ<10, TPITWZ_NazwaDluznikUregSPRZ, TPITWZ_IdPESELLubNIPDluznikUregSPRZ,
                       TPITWZ_NrFaktRachUmowDluzUregSPRZ, TPITWZ_DataFaktRachUmowDluzUregSPRZ,
                       TPITWZ_WartWierzytDluzUregWRokSPRZ> {
public:
    using TWierszWZ::TWierszWZ;
};
// Index 11 is the last valid one; a further list would need a larger kLiczbaList, a new entry in
// kListy and its own call in InitializeChilds.
class TPITWZ_NazwaWierzycielUregSPRZ : public TNazwaWZ<11> {
public:
    using TNazwaWZ::TNazwaWZ;
};
class TPITWZ_IdPESELLubNIPWierzycielaUregSPRZ : public TIdWZ<11> {
public:
    using TIdWZ::TIdWZ;
};
class TPITWZ_NrFaktRachUmowWierzUregSPRZ : public TNrWZ<11> {
public:
    using TNrWZ::TNrWZ;
};
class TPITWZ_DataFaktRachUmowWierzUregSPRZ : public TDataWZ<11> {
public:
    using TDataWZ::TDataWZ;
};
class TPITWZ_WartZobowWierzUregWRokSPRZ : public TWartWZ<11> {
public:
    using TWartWZ::TWartWZ;
};
class TPITWZ_SumaKwWartZobowWierzUregWRokSPRZ : public TSumaWZ<11> {
public:
    using TSumaWZ::TSumaWZ;
};
class TPITWZ_DaneWierzycielUregSPRZ
    : public TWierszWZ<11, TPITWZ_NazwaWierzycielUregSPRZ, TPITWZ_IdPESELLubNIPWierzycielaUregSPRZ,
                       TPITWZ_NrFaktRachUmowWierzUregSPRZ, TPITWZ_DataFaktRachUmowWierzUregSPRZ,
                       TPITWZ_WartZobowWierzUregWRokSPRZ> {
public:
    using TWierszWZ::TWierszWZ;
};

// ---------------------------------------------------------------- annex number

class TPITWZ_NrZalacznika : public TNrZalacznikaListy<TPITWZ, TABSLiczba> {
public:
    using TNrZalacznikaListy::TNrZalacznikaListy;

protected:
    // The finding for an annex number that doesn't agree with the position of the annex among
    // those attached; the comparison itself is inherited.
    QString TekstNiezgodny() const override {
        return QStringLiteral(
            "Podano numer załącznika PIT/WZ niezgodny z kolejnością faktycznie załączonych PIT/WZ.");
    }
};

// Creates a list's two rows and its sum.
template <class TWiersz, class TSuma>
void UtworzListe(TPITWZ* pZal, int L, TPITWZ_FormNodeInternal* (&pWiersze)[2], TKwota2Nieujemna*& pSuma,
                 TKwota2Nieujemna** pNaZezn, TKwota2Nieujemna** pNaPITIP) {
    // The rows are passed as a reference to an array of exactly two, so the annex's own members
    // are filled in and an array of another size would not compile.
    pWiersze[0] = TFormNode::CreateObj<TWiersz>(pZal);
    pWiersze[1] = TFormNode::CreateObj<TWiersz>(pZal);
    // Held by its concrete type so that its parts can be seen below; pSuma only receives it as a
    // plain amount.
    auto* s = TFormNode::CreateObj<TSuma>(pZal, Tekst(kListy[L].PodpisSumy));
    pSuma = s;
    // The part arrays are written for business lists alone, at index L. SprawdzPITIP reads every
    // element of FSumyNaPITIP without a null test, so that array must hold no element that this
    // step leaves unset.
    if constexpr (requires { s->NaZezn; }) {
        pNaZezn[L] = s->NaZezn;
        pNaPITIP[L] = s->NaPITIP;
    }
}

} // namespace pitwz_cpp

// ---------------------------------------------------------------- the list and the annex

TPITWZ* TRycoWZ::AddPITWZ() {
    // The list is the parent and passes on its own person, so the annex's data and its PIT/IP
    // check refer to the same taxpayer or spouse as the list.
    auto* zal = CreateObj<TPITWZ>(this, GetKogoDane(), QStringLiteral("PIT/WZ"), true, nullptr);
    // This is the inherited overload that takes a node, not the AddItem without arguments below,
    // which calls AddPITWZ; mixing them up would lead to endless recursion.
    AddItem(zal);
    // Comes after the annex has joined the list, because its number and its sums depend on the
    // annexes in that list.
    zal->InvalidateBranch();
    return zal;
}

// Lets code that knows only the general list interface add an annex of the right type.
TFormNode* TRycoWZ::AddItem() {
    return AddPITWZ();
}

// An empty caption is replaced by the default one, so an annex created without a caption still has
// a name to show.
TPITWZ::TPITWZ(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
               pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/WZ") : ACaption,
                         AEnable, pNode) {}

// Builds the tree in stages: the base, the identification and number boxes, the twelve lists, the
// footer, and last the two box lists that DoCheckErrors searches.
void TPITWZ::InitializeChilds() {
    using namespace pitwz_cpp;
    TZalacznikKogoData::InitializeChilds();
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The identification accepts either a NIP or a PESEL, so both are switched on.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    Rok = CreateObj<Ex2022::UPITClasses::TRok_NowaAnaliza>(this, QStringLiteral("Rok"));
    PITWZ_NrZalacznika = CreateObj<TPITWZ_NrZalacznika>(this, QStringLiteral("Nr załącznika"));
    // Short names for the two part arrays. They are passed in every call below, but calls for
    // lists 4 to 11 leave them alone.
    TKwota2Nieujemna** z = FSumyNaZezn;
    TKwota2Nieujemna** p = FSumyNaPITIP;
    // The number given as L and the indexes of FWiersze and FSumy must agree with the index built
    // into the row and sum classes. The compiler doesn't check this, and a mismatch would put one
    // list's boxes in another list's place.
    UtworzListe<TPITWZ_DaneDluznikIWierzytelNieUreg, TPITWZ_SumaKwWartWierzytDluzNieUreg>(
        this, 0, FWiersze[0], FSumy[0], z, p);
    UtworzListe<TPITWZ_DaneWierzycielNieUreg, TPITWZ_SumaKwWartZobowWierzNieUreg>(this, 1, FWiersze[1],
                                                                                  FSumy[1], z, p);
    UtworzListe<TPITWZ_DaneDluznikIWierzytelUreg, TPITWZ_SumaKwWartWierzytDluzUregWRok>(this, 2, FWiersze[2],
                                                                                        FSumy[2], z, p);
    UtworzListe<TPITWZ_DaneWierzycielUreg, TPITWZ_SumaKwWartZobowWierzUregWRok>(this, 3, FWiersze[3],
                                                                                FSumy[3], z, p);
    // The special-branch lists start here; index 4 is also where the loop at the end of this
    // method begins.
    UtworzListe<TPITWZ_DaneDluznikIWierzytelNieUregDSPR, TPITWZ_SumaKwWartWierzytDluzNieUregDSPR>(
        this, 4, FWiersze[4], FSumy[4], z, p);
    UtworzListe<TPITWZ_DaneWierzycielNieUregDSPR, TPITWZ_SumaKwWartZobowWierzNieUregDSPR>(
        this, 5, FWiersze[5], FSumy[5], z, p);
    UtworzListe<TPITWZ_DaneDluznikIWierzytelUregDSPR, TPITWZ_SumaKwWartWierzytDluzUregWRokDSPR>(
        this, 6, FWiersze[6], FSumy[6], z, p);
    UtworzListe<TPITWZ_DaneWierzycielUregDSPR, TPITWZ_SumaKwWartZobowWierzUregWRokDSPR>(this, 7, FWiersze[7],
                                                                                        FSumy[7], z, p);
    // The sale lists start here, matching the limit of 8 that the loop below uses to separate the
    // two sections.
    UtworzListe<TPITWZ_DaneDluznikIWierzytelNieUregSPRZ, TPITWZ_SumaKwWartWierzytDluzNieUregSPRZ>(
        this, 8, FWiersze[8], FSumy[8], z, p);
    UtworzListe<TPITWZ_DaneWierzycielNieUregSPRZ, TPITWZ_SumaKwWartZobowWierzNieUregSPRZ>(
        this, 9, FWiersze[9], FSumy[9], z, p);
    UtworzListe<TPITWZ_DaneDluznikIWierzytelUregSPRZ, TPITWZ_SumaKwWartWierzytDluzUregWRokSPRZ>(
        this, 10, FWiersze[10], FSumy[10], z, p);
    UtworzListe<TPITWZ_DaneWierzycielUregSPRZ, TPITWZ_SumaKwWartZobowWierzUregWRokSPRZ>(
        this, 11, FWiersze[11], FSumy[11], z, p);
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
    // Starts at 4 because the business lists are allowed on every return this annex checks against
    // and need no such search.
    for (int l = 4; l < kLiczbaList; ++l) {
        // Lists 4 to 7 go to the special-branch list and 8 to 11 to the sale list. Each gets 4
        // times (2 rows of 7 boxes and 1 sum), which makes 60 boxes.
        QList<TFormNode*>& cel = l < 8 ? FDSPRList : FSPRZList;
        for (int j = 0; j < 2; ++j)
            for (TPoleFormularza* pole : FWiersze[l][j]->FieldList())
                cel << pole;
        // The sum follows its rows, so typed boxes stand ahead of the total when the list is
        // searched for its first filled box.
        cel << FSumy[l];
    }
}

// Reports amounts meant for PIT/IP when the return has no PIT/IP annex for the person concerned.
// How that annex is looked up depends on the kind of return.
void TPITWZ::SprawdzPITIP(TFormularz* pZeznanie) {
    bool wypelniona = false;
    // One non-empty PIT/IP sum among the business lists is enough to go on; if all are empty, no
    // PIT/IP is needed and the method ends.
    for (TKwota2Nieujemna* s : FSumyNaPITIP)
        wypelniona = wypelniona || !s->GetEmpty();
    if (!wypelniona) return;
    QString slowo;
    // This return keeps PIT/IP annexes per person, so the list is chosen by the person this annex
    // belongs to. A spouse's PIT/WZ isn't satisfied by a PIT/IP of the taxpayer.
    if (auto* skala = dynamic_cast<TPITSkala*>(pZeznanie)) {
        TFormulDataList* ip = skala->RycoIP ? skala->RycoIP->RycoIPOsoby(GetKogoDane()) : nullptr;
        // Only a list that exists and has no annexes counts as missing here; without a list the
        // word stays empty and nothing is reported.
        if (ip && ip->Count() == 0)
            slowo = GetKogoDane() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    } else if (auto* l = dynamic_cast<IPIT36LZalaczniki*>(pZeznanie)) {
        // Here the list is found by the class name of its annexes. The cast gives null when the
        // result is not such a list, and the next line treats that like an empty list. The wording
        // is always that of the taxpayer, as no person is selected.
        auto* ip = dynamic_cast<TFormulDataList*>(l->ListaZalacznikow(QStringLiteral("TPITIP")));
        if (!ip || ip->Count() == 0) slowo = QStringLiteral("podatnika");
    }
    // The word doubles as the flag: it is filled in only when a PIT/IP is missing. The message has
    // three places for it, hence the three equal arguments.
    if (!slowo.isEmpty())
        AddErr(errLow,
               Komunikat(QStringLiteral(
                   "Na PIT/WZ %s wykazano dane, które powinny być przeniesione na PIT/IP %s, a "
                   "nie załączono PIT/IP %s.")),
               {slowo, slowo, slowo});
}

// Checks the annex against its return: first the PIT/IP data, then the sections which that kind of
// return doesn't allow. WierszeSprawdzane switches off the row checks in these same cases, so a
// section that shouldn't be filled in is not also reported as incomplete.
void TPITWZ::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    TFormularz* r = FormularzGlownyZalacznika(this);
    // An annex without a main return ends here, since everything below depends on the kind of
    // return.
    if (!r) return;
    SprawdzPITIP(r);
    const bool s = r->GetSTypeFormul();
    // Required by FindFirstFilledField as its second argument; the findings below do not use it.
    QString numery;
    // On an S variant the special-branch section must be empty. One finding is placed on the first
    // filled box, not one on each. The method then goes on, so an S variant can also get the
    // finding about the sale section.
    if (s)
        if (TFormNode* pole = FindFirstFilledField({FDSPRList}, numery))
            pole->AddErr(
                errMid, Komunikat(QStringLiteral("Na PIT/WZ załączonym do zeznania przedsiębiorstwa w spadku "
                                                 "nie wypełnia się części dotyczącej działów specjalnych "
                                                 "produkcji rolnej.")));
    // The interface tells a PIT-36 from a PIT-36L, and s separates the variants of both, which
    // gives the four cases used below.
    const bool pit36 = dynamic_cast<IPITSkala*>(r) != nullptr;
    // A PIT-36 outside its S variant takes the sale part (also when the variant choice is empty).
    if (pit36 && !s) return;
    // Reached by PIT-36S, PIT-36L and PIT-36LS. The name in the message comes from the two flags:
    // with pit36 false and s true it is PIT-36LS, with both false PIT-36L.
    if (TFormNode* pole = FindFirstFilledField({FSPRZList}, numery))
        pole->AddErr(
            errMid,
            Komunikat(QStringLiteral("Na PIT/WZ załączonym do %s nie wypełnia się części dotyczącej "
                                     "sprzedaży przetworzonych produktów roślinnych i zwierzęcych.")),
            {pit36 ? QStringLiteral("PIT-36S")
             : s   ? QStringLiteral("PIT-36LS")
                   : QStringLiteral("PIT-36L")});
}

// Makes the annex class known to the form registry under its class name, so it has to run before
// anything asks the registry for that name. The string is a lookup key and not a caption, so it
// must match the name used by callers exactly.
void RejestrujKlasyPITWZ() {
    RegisterFormClass<TPITWZ>(QStringLiteral("TPITWZ"));
}
