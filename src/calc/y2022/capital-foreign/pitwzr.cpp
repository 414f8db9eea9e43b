// The PIT/WZR annex: its tree, the list sums on the last annex, the annex number and the checks.

#include "calc/y2022/capital-foreign/pitwzr.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/pitwz_lists.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/place_boxes.h"

#include <type_traits>

// Assigns the whole list instead of appending, so a second call leaves no duplicates. The order
// matters: the annex copies it into its own field list, where the first filled box gets the
// finding.
void TPITWZR_FormNodeInternal::Zarejestruj() {
    FFieldList = {Nazwa, Identyfikator, SkreslenieNIP, SkresleniePESEL, NrDokumentu, DataDokumentu, Wartosc};
}

// The base calculation runs first, so the helper that receives the two strike-out marks and the
// identifier works on the values of the current pass.
void TPITWZR_FormNodeInternal::DoCalculate() {
    TFormNode::DoCalculate();
    ZnacznikiIdentyfikatoraWiersza(SkreslenieNIP, SkresleniePESEL, Identyfikator);
}

namespace pitwzr_cpp {

using Ex2022::Komunikat;

// What differs between the eight lists (0 = B ... 7 = I).
struct TOpisListyWZR {
    // True when the rows name a debtor, false when they name a creditor. It selects the caption of
    // the name box and the text reported when the name is missing.
    bool Dluznik;
    // Empty in the four sale lists, whose rows carry no caption of their own.
    const char* PodpisWiersza;
    const char* PodpisId;
    const char* PodpisData;
    const char* PodpisWart;
    const char* PodpisSumy;
    // Text of the finding on an empty value box; it has to describe the same amount as PodpisWart.
    const char* BrakWart;
};

// These texts are macros rather than constants because WZR_S joins its argument with neighbouring
// literals, which the language does only for string literals.
#define WZR_W1 "Wartość wierzytelności w części, w jakiej nie została uregulowana lub zbyta"
#define WZR_W2 "Wartość zobowiązania w części, w jakiej nie zostało uregulowane"
#define WZR_W3 "Wartość wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym"
#define WZR_W4 "Wartość zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym"
// Puts the caption of the value box in quotation marks after a fixed lead, so WZR_S(WZR_W2)
// becomes one literal made of that lead and the full text of WZR_W2.
#define WZR_S(t) "Suma kwot z poz. \"" t "\""
#define WZR_B1 "Nie podano wartości wierzytelności w części, w jakiej nie została uregulowana lub zbyta."
#define WZR_B2 "Nie podano wartości zobowiązania w części, w jakiej nie zostało uregulowane."
#define WZR_B3                                                                                               \
    "Nie podano wartości wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym."
#define WZR_B4 "Nie podano wartości zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym."
#define WZR_ID_D "Identyfikator podatkowy NIP dłużnika"
#define WZR_ID_W "Identyfikator podatkowy NIP wierzyciela"
#define WZR_DATA "Data wystawienia faktury / rachunku lub zawarcia umowy"
#define WZR_RD "DANE DOTYCZĄCE DŁUŻNIKA I WIERZYTELNOŚCI"
#define WZR_RW "DANE DOTYCZĄCE WIERZYCIELA I ZOBOWIĄZANIA"

// Indexed by the template argument L of the classes below, so the order of entries is the order of
// the lists: entry 0 is B, entry 5 is G. An entry left out would still compile and leave null
// pointers at the end of the table.
const TOpisListyWZR kListyWZR[TPITWZR::kLiczbaList] = {
    {true, WZR_RD, WZR_ID_D, WZR_DATA, WZR_W1, WZR_S(WZR_W1), WZR_B1},
    {false, WZR_RW, WZR_ID_W, "Data wystawienia faktury/rachunku lub zawarcia umowy", WZR_W2, WZR_S(WZR_W2),
     WZR_B2},
    {true, WZR_RD, WZR_ID_D, WZR_DATA,
     "Wartość wierzytelności uregulowanej lub zbytej w trakcie roku podatkowego", WZR_S(WZR_W3), WZR_B3},
    {false, WZR_RW, WZR_ID_W, WZR_DATA, WZR_W4, WZR_S(WZR_W4), WZR_B4},
    {true, "", WZR_ID_D, WZR_DATA, WZR_W1,
     WZR_S("Wartość wierzytelnościw części, w jakiej nie została uregulowana lub zbyta"), WZR_B1},
    {false, "", WZR_ID_W, WZR_DATA, WZR_W2, WZR_S(WZR_W2), WZR_B2},
    {true, "", WZR_ID_D, WZR_DATA, WZR_W3, WZR_S(WZR_W3), WZR_B3},
    {false, "", "Identyfikator podatkowy NIP / numer PESEL wierzyciela", WZR_DATA, WZR_W4, WZR_S(WZR_W4),
     WZR_B4},
};

#undef WZR_W1
#undef WZR_W2
#undef WZR_W3
#undef WZR_W4
#undef WZR_S
#undef WZR_B1
#undef WZR_B2
#undef WZR_B3
#undef WZR_B4
#undef WZR_ID_D
#undef WZR_ID_W
#undef WZR_DATA
#undef WZR_RD
#undef WZR_RW

// The table keeps its Polish texts as UTF-8 bytes, so they must be decoded as UTF-8; a Latin-1
// conversion would garble the accented letters.
QString TekstWZR(const char* p) {
    return QString::fromUtf8(p);
}

// Business lists (B-E) hold signed amounts, the sale lists non-negative ones.
template <int L> using TKwotaWZR = std::conditional_t<(L < 4), TPFKwotowe, TKwota2Nieujemna>;

// The completeness finding on a box of a row, in check-all mode. Business rows: the box is empty while
// another of name, identifier, number, date and value is filled. Sale rows (not on PIT-28S): the box is
// empty while any other box of the row, the marks included, holds data.
void BrakWWierszuWZR(TPoleFormularza* pPole, int L, const QString& pTekst) {
    // The row is found from the box itself, so a box that does not sit in a PIT/WZR row gets no
    // finding, and neither does any box outside check-all mode.
    auto* w = pPole->GetContextClass<TPITWZR_FormNodeInternal>();
    if (!w || !pPole->GetIsCheckAllErrors()) return;
    bool brak = false;
    // Each box reports only its own emptiness. With just the name filled in a business row, the
    // number, date and value boxes each add one finding. The strike-out marks are left out of the
    // comparison, so a mark alone does not make the row count as started.
    if (L < 4) {
        if (pPole->GetEmpty())
            for (TPoleFormularza* p :
                 {static_cast<TPoleFormularza*>(w->Nazwa), static_cast<TPoleFormularza*>(w->Identyfikator),
                  static_cast<TPoleFormularza*>(w->NrDokumentu),
                  static_cast<TPoleFormularza*>(w->DataDokumentu), static_cast<TPoleFormularza*>(w->Wartosc)})
                brak = brak || (p != pPole && !p->GetEmpty());
    } else {
        // On a PIT-28S the sale part must stay blank, which TPITWZR::DoCheckErrors() reports, so
        // asking there for the remaining boxes would contradict it. Without a main form there is
        // no finding either.
        TFormularz* r = FormularzGlownyZalacznika(pPole);
        brak = r && !r->GetSTypeFormul() && PolePusteWWypelnionymWierszu(w->FieldList(), pPole);
    }
    if (brak) pPole->AddErr(errLow, Komunikat(pTekst));
}

// The index L ties the box to its entry in kListyWZR, so one body serves all eight lists and the
// table decides between debtor and creditor.
template <int L> class TNazwaWZR : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    // The checks of the text box itself run first; the completeness finding is added to whatever
    // they report.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWWierszuWZR(this, L,
                        kListyWZR[L].Dluznik ? QStringLiteral("Nie podano nazwy dłużnika.")
                                             : QStringLiteral("Nie podano nazwy wierzyciela."));
    }
};

// Adds no behaviour to the identifier box; L only gives each list a type of its own.
template <int L> class TIdWZR : public Ex2022::UPITClassesNew::TIdPESELLubNIPCustom {
public:
    using Ex2022::UPITClassesNew::TIdPESELLubNIPCustom::TIdPESELLubNIPCustom;
};

// The message is the same for debtor and creditor lists, so L matters here only for choosing
// between the business and the sale rule.
template <int L> class TNrWZR : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWWierszuWZR(this, L, QStringLiteral("Nie podano numeru faktury / rachunku / umowy."));
    }
};

// As with the document number, one text fits all lists and L only selects the completeness rule.
template <int L> class TDataWZR : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        BrakWWierszuWZR(this, L,
                        QStringLiteral("Nie podano daty wystawienia faktury / rachunku lub zawarcia umowy."));
    }
};

template <int L> class TWartWZR : public TKwotaWZR<L> {
public:
    using TBase = TKwotaWZR<L>;
    using TBase::TBase;
    // A negative amount of the sale part is kept as 0.
    void SetValue(Currency v) override {
        // An amount of -5.00 set in list F (L = 4) is stored as 0.00, while in list B (L = 0) it
        // stays -5.00. The clamp must come before the base setter, which would otherwise receive
        // the negative amount.
        if (L >= 4 && v < Currency()) v = Currency();
        TBase::SetValue(v);
    }

protected:
    void DoCheckErrors() override {
        TBase::DoCheckErrors();
        // Unlike the number and the date, the value has a different meaning in each list, so its
        // message comes from the table.
        BrakWWierszuWZR(this, L, TekstWZR(kListyWZR[L].BrakWart));
    }
};

template <int L> class TSumaWZR : public TSumaListyZalacznikow<TPITWZR, TKwotaWZR<L>> {
public:
    using TSumaListyZalacznikow<TPITWZR, TKwotaWZR<L>>::TSumaListyZalacznikow;

protected:
    // Gives the share of one annex, its two rows of list L; the base class combines the annexes.
    // With 100 and 50 on the first annex and only 30 on the second, the shares are 150 and 30, and
    // the last annex shows 180. The optional result lets an annex with nothing to add differ from
    // one whose rows add up to 0.
    std::optional<Currency> SumaZalacznika(TPITWZR* pZal) override {
        return SumaWlaczonychNiePustych({pZal->Wiersz(L, 0)->Wartosc, pZal->Wiersz(L, 1)->Wartosc});
    }
    // Goes with the text below, which tells the user that a sum belongs on the last annex only.
    TErrorWeight WagaUsuniecia() const override { return errHigh; }
    QString TekstUsuniecia() const override {
        return QStringLiteral("Poz. \"Suma kwot z ...\" wypełnia się tylko na ostatnim załączniku PIT/WZR - "
                              "patrz: przypis 3).");
    }
};

template <int L, class TNazwa, class TId, class TNr, class TData, class TWart>
class TWierszWZR : public TPITWZR_FormNodeInternal {
public:
    using TPITWZR_FormNodeInternal::TPITWZR_FormNodeInternal;

protected:
    // Builds one row from the five box types given as template arguments; the two strike-out marks
    // are the same plain type in every list.
    void InitializeChilds() override {
        TPITWZR_FormNodeInternal::InitializeChilds();
        // Captions come from the table by L, while the box types come from the template arguments,
        // so both must name the same list.
        const TOpisListyWZR& o = kListyWZR[L];
        Nazwa = CreateObj<TNazwa>(this, o.Dluznik ? QStringLiteral("Nazwa dłużnika")
                                                  : QStringLiteral("Nazwa wierzyciela"));
        Identyfikator = CreateObj<TId>(this, TekstWZR(o.PodpisId));
        SkreslenieNIP = CreateObj<TPFLogiczne>(this, QStringLiteral("Skreśl: \"NIP\""));
        SkresleniePESEL = CreateObj<TPFLogiczne>(this, QStringLiteral("Skreśl: \"numer PESEL\""));
        NrDokumentu = CreateObj<TNr>(this, QStringLiteral("Numer faktury / rachunku / umowy"));
        DataDokumentu = CreateObj<TData>(this, TekstWZR(o.PodpisData));
        Wartosc = CreateObj<TWart>(this, TekstWZR(o.PodpisWart));
        // Must stay last: it copies the seven pointers as they are at that moment, and a box
        // created afterwards would be null in the list and missed by the sale checks.
        Zarejestruj();
    }
};

// ---------------------------------------------------------------- the box classes of the lists

class TPITWZR_NazwaDluznikNieUreg : public TNazwaWZR<0> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPDluznikNieUreg : public TIdWZR<0> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowDluzNieUreg : public TNrWZR<0> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowDluzNieUreg : public TDataWZR<0> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartWierzytDluzNieUreg : public TWartWZR<0> {
public:
    using TWartWZR::TWartWZR;
};
// The index must equal that of the rows it totals, since SumaZalacznika() passes it to Wiersz().
class TPITWZR_SumaKwWartWierzytDluzNieUreg : public TSumaWZR<0> {
public:
    using TSumaWZR::TSumaWZR;
};
// The box types are matched by position: name, identifier, number, date, value. Name and number
// are both text boxes, so swapping them would compile and give each the other's message.
class TPITWZR_DaneDluznikIWierzytelNieUreg
    : public TWierszWZR<0, TPITWZR_NazwaDluznikNieUreg, TPITWZR_IdPESELLubNIPDluznikNieUreg,
                        TPITWZR_NrFaktRachUmowDluzNieUreg, TPITWZR_DataFaktRachUmowDluzNieUreg,
                        TPITWZR_WartWierzytDluzNieUreg> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaWierzycielNieUreg : public TNazwaWZR<1> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPWierzycielaNieUreg : public TIdWZR<1> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowWierzNieUreg : public TNrWZR<1> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowWierzNieUreg : public TDataWZR<1> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartZobowWierzNieUreg : public TWartWZR<1> {
public:
    using TWartWZR::TWartWZR;
};
class TPITWZR_SumaKwWartZobowWierzNieUreg : public TSumaWZR<1> {
public:
    using TSumaWZR::TSumaWZR;
};
// List C, index 1: creditor rows of the business part.
class TPITWZR_DaneWierzycielNieUreg
    : public TWierszWZR<1, TPITWZR_NazwaWierzycielNieUreg, TPITWZR_IdPESELLubNIPWierzycielaNieUreg,
                        TPITWZR_NrFaktRachUmowWierzNieUreg, TPITWZR_DataFaktRachUmowWierzNieUreg,
                        TPITWZR_WartZobowWierzNieUreg> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaDluznikUreg : public TNazwaWZR<2> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPDluznikUreg : public TIdWZR<2> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowDluzUreg : public TNrWZR<2> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowDluzUreg : public TDataWZR<2> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartWierzytDluzUregWRok : public TWartWZR<2> {
public:
    using TWartWZR::TWartWZR;
};
class TPITWZR_SumaKwWartWierzytDluzUregWRok : public TSumaWZR<2> {
public:
    using TSumaWZR::TSumaWZR;
};
// List D, index 2. It again names a debtor, as the debtor and creditor lists alternate through all
// eight.
class TPITWZR_DaneDluznikIWierzytelUreg
    : public TWierszWZR<2, TPITWZR_NazwaDluznikUreg, TPITWZR_IdPESELLubNIPDluznikUreg,
                        TPITWZR_NrFaktRachUmowDluzUreg, TPITWZR_DataFaktRachUmowDluzUreg,
                        TPITWZR_WartWierzytDluzUregWRok> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaWierzycielUreg : public TNazwaWZR<3> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPWierzycielaUreg : public TIdWZR<3> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowWierzUreg : public TNrWZR<3> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowWierzUreg : public TDataWZR<3> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartZobowWierzUregWRok : public TWartWZR<3> {
public:
    using TWartWZR::TWartWZR;
};
// The sum of a business list is signed like its rows, so 200 and -50 give 150.
class TPITWZR_SumaKwWartZobowWierzUregWRok : public TSumaWZR<3> {
public:
    using TSumaWZR::TSumaWZR;
};
class TPITWZR_DaneWierzycielUreg
    : public TWierszWZR<3, TPITWZR_NazwaWierzycielUreg, TPITWZR_IdPESELLubNIPWierzycielaUreg,
                        TPITWZR_NrFaktRachUmowWierzUreg, TPITWZR_DataFaktRachUmowWierzUreg,
                        TPITWZR_WartZobowWierzUregWRok> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaDluznikNieUregSPRZ : public TNazwaWZR<4> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPDluznikNieUregSPRZ : public TIdWZR<4> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowDluzNieUregSPRZ : public TNrWZR<4> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowDluzNieUregSPRZ : public TDataWZR<4> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartWierzytDluzNieUregSPRZ : public TWartWZR<4> {
public:
    using TWartWZR::TWartWZR;
};
class TPITWZR_SumaKwWartWierzytDluzNieUregSPRZ : public TSumaWZR<4> {
public:
    using TSumaWZR::TSumaWZR;
};
// List F, index 4, opens the sale part. From here on any filled box, a strike-out mark included,
// makes the rest of its row required, except on a PIT-28S.
class TPITWZR_DaneDluznikIWierzytelNieUregSPRZ
    : public TWierszWZR<4, TPITWZR_NazwaDluznikNieUregSPRZ, TPITWZR_IdPESELLubNIPDluznikNieUregSPRZ,
                        TPITWZR_NrFaktRachUmowDluzNieUregSPRZ, TPITWZR_DataFaktRachUmowDluzNieUregSPRZ,
                        TPITWZR_WartWierzytDluzNieUregSPRZ> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaWierzycielNieUregSPRZ : public TNazwaWZR<5> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPWierzycielaNieUregSPRZ : public TIdWZR<5> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowWierzNieUregSPRZ : public TNrWZR<5> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowWierzNieUregSPRZ : public TDataWZR<5> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartZobowWierzNieUregSPRZ : public TWartWZR<5> {
public:
    using TWartWZR::TWartWZR;
};
// The sum box of a sale list uses the same non-negative amount type as the value boxes of its
// rows.
class TPITWZR_SumaKwWartZobowWierzNieUregSPRZ : public TSumaWZR<5> {
public:
    using TSumaWZR::TSumaWZR;
};
class TPITWZR_DaneWierzycielNieUregSPRZ
    : public TWierszWZR<5, TPITWZR_NazwaWierzycielNieUregSPRZ, TPITWZR_IdPESELLubNIPWierzycielaNieUregSPRZ,
                        TPITWZR_NrFaktRachUmowWierzNieUregSPRZ, TPITWZR_DataFaktRachUmowWierzNieUregSPRZ,
                        TPITWZR_WartZobowWierzNieUregSPRZ> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaDluznikUregSPRZ : public TNazwaWZR<6> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPDluznikUregSPRZ : public TIdWZR<6> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowDluzUregSPRZ : public TNrWZR<6> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowDluzUregSPRZ : public TDataWZR<6> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartWierzytDluzUregWRokSPRZ : public TWartWZR<6> {
public:
    using TWartWZR::TWartWZR;
};
class TPITWZR_SumaKwWartWierzytDluzUregWRokSPRZ : public TSumaWZR<6> {
public:
    using TSumaWZR::TSumaWZR;
};
// List H, index 6: the value caption is the text that list D uses only inside its sum caption and
// its message.
class TPITWZR_DaneDluznikIWierzytelUregSPRZ
    : public TWierszWZR<6, TPITWZR_NazwaDluznikUregSPRZ, TPITWZR_IdPESELLubNIPDluznikUregSPRZ,
                        TPITWZR_NrFaktRachUmowDluzUregSPRZ, TPITWZR_DataFaktRachUmowDluzUregSPRZ,
                        TPITWZR_WartWierzytDluzUregWRokSPRZ> {
public:
    using TWierszWZR::TWierszWZR;
};
class TPITWZR_NazwaWierzycielUregSPRZ : public TNazwaWZR<7> {
public:
    using TNazwaWZR::TNazwaWZR;
};
class TPITWZR_IdPESELLubNIPWierzycielaUregSPRZ : public TIdWZR<7> {
public:
    using TIdWZR::TIdWZR;
};
class TPITWZR_NrFaktRachUmowWierzUregSPRZ : public TNrWZR<7> {
public:
    using TNrWZR::TNrWZR;
};
class TPITWZR_DataFaktRachUmowWierzUregSPRZ : public TDataWZR<7> {
public:
    using TDataWZR::TDataWZR;
};
class TPITWZR_WartZobowWierzUregWRokSPRZ : public TWartWZR<7> {
public:
    using TWartWZR::TWartWZR;
};
class TPITWZR_SumaKwWartZobowWierzUregWRokSPRZ : public TSumaWZR<7> {
public:
    using TSumaWZR::TSumaWZR;
};
// List I, index 7, is the only one whose identifier caption mentions PESEL as well as NIP.
class TPITWZR_DaneWierzycielUregSPRZ
    : public TWierszWZR<7, TPITWZR_NazwaWierzycielUregSPRZ, TPITWZR_IdPESELLubNIPWierzycielaUregSPRZ,
                        TPITWZR_NrFaktRachUmowWierzUregSPRZ, TPITWZR_DataFaktRachUmowWierzUregSPRZ,
                        TPITWZR_WartZobowWierzUregWRokSPRZ> {
public:
    using TWierszWZR::TWierszWZR;
};

// The numbering logic comes from the shared base, which works with the annex's place among the
// PIT/WZR annexes; this class supplies only the text for a number that does not match that order.
class TPITWZR_NrZalacznika : public TNrZalacznikaListy<TPITWZR, TPFNumeryczne> {
public:
    using TNrZalacznikaListy::TNrZalacznikaListy;

protected:
    QString TekstNiezgodny() const override {
        return QStringLiteral(
            "Podano numer załącznika PIT/WZR niezgodny z kolejnością faktycznie załączonych PIT/WZR.");
    }
};

// Creates a list's two rows (captioned in the business part) and its sum.
template <class TWiersz, class TSuma>
void UtworzListeWZR(TPITWZR* pZal, int L, TPITWZR_FormNodeInternal* (&pWiersze)[2], TPFKwotowe*& pSuma) {
    // The rows arrive as a reference to an array of exactly two and the sum as a reference to a
    // pointer, so the assignments below fill the members of the annex directly.
    const QString podpis = TekstWZR(kListyWZR[L].PodpisWiersza);
    pWiersze[0] = TFormNode::CreateObj<TWiersz>(pZal, podpis);
    pWiersze[1] = TFormNode::CreateObj<TWiersz>(pZal, podpis);
    // The sum reaches its rows through Wiersz(), so both rows have to be in place before it is
    // calculated; creating it last ensures that.
    pSuma = TFormNode::CreateObj<TSuma>(pZal, TekstWZR(kListyWZR[L].PodpisSumy));
}

} // namespace pitwzr_cpp

// ---------------------------------------------------------------- the list and the annex

TPITWZR* TPITWZRy::AddPITWZR() {
    // The annex joins the list before its branch is invalidated. A new annex becomes the last one,
    // and the list sums belong on the last, so a recalculation has to see it already in its place.
    auto* zal = CreateObj<TPITWZR>(this, GetKogoDane(), QStringLiteral("PIT/WZR"), true, nullptr);
    AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

// Goes through the virtual AddPITWZR(), so a derived list that overrides it changes what generic
// callers add as well.
TFormNode* TPITWZRy::AddItem() {
    return AddPITWZR();
}

TPITWZR::TPITWZR(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
                 pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/WZR") : ACaption,
                         AEnable, pNode) {}

void TPITWZR::InitializeChilds() {
    using namespace pitwzr_cpp;
    // The base must build its part first, as the boxes below are created as children of the same
    // node.
    TZalacznikKogoData::InitializeChilds();
    // The loop at the end appends, so without this a repeated initialisation would list every sale
    // box twice.
    FFieldList.clear();
    DaneIdentyfikacyjne =
        CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(this, GetKogoDane(), true);
    // Both kinds of identifier are enabled, so the taxpayer may be identified by NIP or by PESEL.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    RokPodatkowy = CreateObj<Ex2022::UPITClasses::TRok>(this);
    PITWZR_NrZalacznika = CreateObj<TPITWZR_NrZalacznika>(this, QStringLiteral("Nr załącznika"));
    // Each call names its list several times: through the two classes, the number, and the slots
    // of FWiersze and FSumy. They must all agree. The number only selects captions here, whereas
    // the classes carry their own index for checks and sums, so a mismatch would compile and mix
    // two lists.
    UtworzListeWZR<TPITWZR_DaneDluznikIWierzytelNieUreg, TPITWZR_SumaKwWartWierzytDluzNieUreg>(
        this, 0, FWiersze[0], FSumy[0]);
    UtworzListeWZR<TPITWZR_DaneWierzycielNieUreg, TPITWZR_SumaKwWartZobowWierzNieUreg>(this, 1, FWiersze[1],
                                                                                       FSumy[1]);
    UtworzListeWZR<TPITWZR_DaneDluznikIWierzytelUreg, TPITWZR_SumaKwWartWierzytDluzUregWRok>(
        this, 2, FWiersze[2], FSumy[2]);
    UtworzListeWZR<TPITWZR_DaneWierzycielUreg, TPITWZR_SumaKwWartZobowWierzUregWRok>(this, 3, FWiersze[3],
                                                                                     FSumy[3]);
    UtworzListeWZR<TPITWZR_DaneDluznikIWierzytelNieUregSPRZ, TPITWZR_SumaKwWartWierzytDluzNieUregSPRZ>(
        this, 4, FWiersze[4], FSumy[4]);
    UtworzListeWZR<TPITWZR_DaneWierzycielNieUregSPRZ, TPITWZR_SumaKwWartZobowWierzNieUregSPRZ>(
        this, 5, FWiersze[5], FSumy[5]);
    UtworzListeWZR<TPITWZR_DaneDluznikIWierzytelUregSPRZ, TPITWZR_SumaKwWartWierzytDluzUregWRokSPRZ>(
        this, 6, FWiersze[6], FSumy[6]);
    UtworzListeWZR<TPITWZR_DaneWierzycielUregSPRZ, TPITWZR_SumaKwWartZobowWierzUregWRokSPRZ>(
        this, 7, FWiersze[7], FSumy[7]);
    // Starts at 4 because only the sale part, F to I, is collected. Each list gives two rows of
    // seven boxes and then its sum, so the result holds 4 * 15 = 60 boxes. The rows must have
    // filled their own field lists by now.
    for (int l = 4; l < kLiczbaList; ++l) {
        for (int j = 0; j < 2; ++j)
            for (TPoleFormularza* pole : FWiersze[l][j]->FieldList())
                FFieldList << pole;
        FFieldList << FSumy[l];
    }
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

void TPITWZR::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    TFormularz* r = FormularzGlownyZalacznika(this);
    // Business lists are allowed on either return, so only a PIT-28S needs this check; an annex
    // without a main form is left alone.
    if (!r || !r->GetSTypeFormul()) return;
    QString numery;
    // Reports once, on the first filled box in the order of FFieldList, instead of repeating the
    // same text on each of up to 60 boxes.
    if (TFormNode* pole = FindFirstFilledField({FFieldList}, numery))
        pole->AddErr(errMid, Ex2022::Komunikat(
                                 QStringLiteral("Na PIT/WZR załączonym do PIT-28S nie wypełnia się części "
                                                "dotyczącej sprzedaży przetworzonych produktów roślinnych i "
                                                "zwierzęcych.")));
}

// Links the class to its name as a string, so the registry can find it by that name. The string
// does not follow a rename of the class and has to be changed with it by hand.
void RejestrujKlasyPITWZR() {
    RegisterFormClass<TPITWZR>(QStringLiteral("TPITWZR"));
}
