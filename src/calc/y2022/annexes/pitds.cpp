// The PIT/DS annex: its tree, its computed boxes and the checks of its branches.

#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/annex_number_box.h"

#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/money.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <QLocale>

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;
using Ex2022::UPITClasses::TIdDaneDoStopk;

namespace pitds_cpp {

// An empty box leaves the sum as it is, so a run over nothing but empty boxes ends as nullopt,
// which is different from zero. Boxes holding nothing, 100,00 and 0,00 take the sum from nullopt
// to 100,00 and leave it there; a lone 0,00 already makes it a filled zero.
void DsDodaj(std::optional<Currency>& pSuma, TPFKwotowe* p) {
    if (NiePuste(p)) pSuma = pSuma.value_or(Currency()) + p->GetValue();
}
// A minus b; empty when both are empty.
std::optional<Currency> DsRoznica(TPFKwotowe* a, TPFKwotowe* b) {
    // One filled side is enough for a result, and the empty one then counts as zero: no revenue
    // against costs of 300,00 gives -300,00.
    if (!NiePuste(a) && !NiePuste(b)) return std::nullopt;
    return WartoscNiePustego(a) - WartoscNiePustego(b);
}
// Climbs from a box to the annex around it through the node context. TDsSumaListy tests the result
// for null, while DsWynik uses it directly and so needs a box that sits inside a TPITDS.
TPITDS* DsZal(const TFormNode* p) {
    return p->GetContextClass<TPITDS>();
}

// The branch number against the dictionary, whatever the letter case.
bool DsNumerZnany(const QString& pNumer) {
    TDictionaryModule* m = GetDictionaryModule();
    // Without a dictionary module no number is recognised, and DsSprawdzOpis then reports a filled
    // number as not matching the table.
    if (!m) return false;
    // The typed text is upper-cased once here and the dictionary entry inside the loop, so "a1"
    // finds "A1". Nothing is trimmed: a trailing space in the typed number makes it a different
    // number.
    const QString k = pNumer.toUpper();
    TDMNumerWyboruDSPRList& l = m->NumerWyboruDSPRRecords();
    for (int i = 0; i < l.Count(); ++i)
        if (l.GetItem(i)->Numer.toUpper() == k) return true;
    return false;
}

// More than two decimals in the shortest text that reads back as the stored share.
bool DsPonadDwaMiejsca(long double pUdzial) {
    // The C locale writes the decimal separator as a point, which the search below depends on.
    // With a locale that writes a comma no point would be found and any share would pass as having
    // few decimals.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest text that restores the same double carries no binary noise. A fixed long
    // precision would print 33.33 with a tail of stray digits and make it look like more than two
    // decimals.
    const QString t = c.toString(static_cast<double>(pUdzial), 'f', QLocale::FloatingPointShortest);
    const int kropka = t.indexOf(QLatin1Char('.'));
    // "33.33" has 5 characters and the point at index 2, so 5 - 2 - 1 = 2 decimals and the answer
    // is false; "33.333" gives 6 - 2 - 1 = 3 and true. A whole share such as "50" has no point and
    // is false at once.
    return kropka >= 0 && t.size() - kropka - 1 > 2;
}

// The taxpayer's part of a joint amount; empty unless both the share and the amount are filled.
std::optional<Currency> DsUdzial(TPFDouble* pUdzial, TPFKwotowe* pKwota) {
    // Both factors are needed here, unlike in DsRoznica: a missing share must not be read as 0%,
    // which would put a filled 0,00 in the taxpayer's box.
    if (!NiePuste(pUdzial) || !NiePuste(pKwota)) return std::nullopt;
    // The share enters with its stored decimals and the product alone is rounded to grosze. A
    // share of 33.335% of 1000,00 gives 333,35, where a share rounded first to 33.34% would give
    // 333,40.
    return RoundTo2DecimalsCurr(pUdzial->GetValue() / 100.0L * pKwota->GetValue().ToLongDouble());
}

// The descriptive boxes of a branch, common to both parts.
struct TDsOpis {
    // The struct borrows boxes that belong to a branch node, and DsSprawdzOpis dereferences the
    // four of them without a test. Both DoCheckErrors methods fill it by position, and the first
    // three members share one type, so swapping two of them would still compile but put messages
    // on the wrong box.
    TPFTekst* Miejsce;
    TPFTekst* Rodzaj;
    TPFTekst* Numer;
    TPFNumeryczne* Rozmiar;
};

// Checks of the descriptive boxes; pInne tells whether a box other than the four is filled.
void DsSprawdzOpis(const TDsOpis& o, bool pInne) {
    // The flags are read once, before any message is added. A box is reported as missing only if
    // something else in the branch is filled, so a wholly empty branch passes in silence, while a
    // branch with just a size of 5 gets three messages: place, kind and number.
    const bool m = NiePuste(o.Miejsce), r = NiePuste(o.Rodzaj), n = NiePuste(o.Numer),
               s = NiePuste(o.Rozmiar);
    if (!m && (r || n || s || pInne))
        o.Miejsce->AddErr(errLow,
                          Komunikat(QStringLiteral("Nie podano miejsca prowadzenia działu (adresu).")));
    if (!r && (m || n || s || pInne))
        o.Rodzaj->AddErr(errLow, Komunikat(QStringLiteral("Nie podano rodzaju produkcji.")));
    // Missing and unknown exclude each other: the dictionary is asked about a filled number only,
    // so an empty box does not get the message about the table as well.
    if (!n && (m || r || s || pInne))
        o.Numer->AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru działu.")));
    else if (n && !DsNumerZnany(o.Numer->GetValue()))
        o.Numer->AddErr(errLow,
                        Komunikat(QStringLiteral(
                            "Wpisany numer działu nie jest zgodny z tablicą wyboru podpiętą do pola.")));
    // A size of 0 is accepted as filled; a value below zero is what the second message reports.
    if (!s && (m || r || n || pInne))
        o.Rozmiar->AddErr(errLow, Komunikat(QStringLiteral("Nie podano rozmiaru.")));
    else if (s && o.Rozmiar->GetValue() < 0)
        o.Rozmiar->AddErr(errLow, Komunikat(QStringLiteral("W poz. %s wpisano ujemny rozmiar.")),
                          {o.Rozmiar->NumerPola()});
}

// One of a pair of amounts empty while the other is filled.
void DsBrakPary(TPFKwotowe* pPusty, TPFKwotowe* pWypelniony, const QString& pTekst) {
    // The message goes to the empty box, where the user has to act, but its two %s take the filled
    // box first and the empty one second, so the texts passed in must name them in that order. A
    // typed 0,00 counts as filled and ends the report.
    if (!NiePuste(pPusty) && NiePuste(pWypelniony))
        pPusty->AddErr(errLow, Komunikat(pTekst), {pWypelniony->NumerPola(), pPusty->NumerPola()});
}

class TPITDS_Rok : public Ex2022::UPITClasses::TRok {
public:
    using TRok::TRok;
    // Replaces the lower bound of the base year box with 0; the rest of its behaviour stays as
    // inherited.
    int32_t Min() override { return 0; }
};

class TPITDS_NrZalacznika : public TNrZalacznikaWLiscie<TPITDS> {
public:
    using TNrZalacznikaWLiscie<TPITDS>::TNrZalacznikaWLiscie;
};

// Gives a box a type of its own while leaving the constructors and behaviour of its base
// unchanged. A box that has to calculate or check something cannot use it and is written out as a
// full class, as the ones further down are.
#define PITDS_POLE(Klasa, Baza)                                                                              \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
// The amounts take a base for non-negative values, but the size is a plain TPFNumeryczne, which is
// why DsSprawdzOpis tests its sign by itself.
PITDS_POLE(TPITDS_MiejsceProwadzeniaDSPRIndywid, TPFTekst)
PITDS_POLE(TPITDS_RodzajDSPRIndywid, TPFTekst)
PITDS_POLE(TPITDS_NrDSPRIndywid, TPFTekst)
PITDS_POLE(TPITDS_RozmiarDSPRIndywid, TPFNumeryczne)
PITDS_POLE(TPITDS_PrzychDSPRIndywid, TKwota2Nieujemna)
PITDS_POLE(TPITDS_KosztyDSPRIndywid, TKwota2Nieujemna)
PITDS_POLE(TPITDS_MiejsceProwadzeniaDSPRWspolLubSp, TPFTekst)
PITDS_POLE(TPITDS_RodzajDSPRWspolLubSp, TPFTekst)
PITDS_POLE(TPITDS_NrDSPRWspolLubSp, TPFTekst)
PITDS_POLE(TPITDS_RozmiarDSPRWspolLubSp, TPFNumeryczne)
PITDS_POLE(TPITDS_PrzychDSPRWspolLubSp, TKwota2Nieujemna)
PITDS_POLE(TPITDS_KosztyDSPRWspolLubSp, TKwota2Nieujemna)
#undef PITDS_POLE

class TPITDS_DochodStrataDSPRIndywid : public TKwota2 {
public:
    using TKwota2::TKwota2;
    // The context lookup yields the branch that holds this very box, so one class serves the three
    // branches of part B. The base is TKwota2 because a loss is kept as a negative amount: 1000,00
    // of revenue and 1250,00 of costs give -250,00.
    void DoCalculate() override {
        auto* s = GetContextClass<TPITDS_DaneDotyczaceDSPRIndywid>();
        UstawLubOproznij(this, DsRoznica(s->PITDS_PrzychDSPRIndywid, s->PITDS_KosztyDSPRIndywid));
    }
};

// A share in percent kept to nine decimals.
class TPITDS_UdzialDSPRWspolLubSp : public TPFDouble {
public:
    using TPFDouble::TPFDouble;
    // Nine decimals let a third be entered as 33,333333333, and DsUdzial then works on that value
    // and not on 33,33.
    double Digit() override { return 1e-9; }
    uint8_t RoundType() override { return 1; }
    void DoCheckErrors() override {
        TPFDouble::DoCheckErrors();
        // An empty share is no fault in itself. Whether it is missing depends on the other boxes
        // of the branch, so the branch's DoCheckErrors decides that.
        if (GetEmpty()) return;
        const long double u = GetValue();
        // Both limits are inclusive: 0 and 100 pass.
        if (u < 0)
            AddErr(errMid, Komunikat(QStringLiteral("Wpisany procent udziału nie może być ujemny.")));
        else if (u > 100)
            AddErr(errMid, Komunikat(QStringLiteral("Wpisany procent udziału przekracza 100.")));
        // Stands apart from the range test, since a share within the limits may have many decimals
        // too. The message has the weight Info, because such a share is legal: the calculation
        // here uses 33.333, while the electronic form carries it rounded to two places.
        if (DsPonadDwaMiejsca(u))
            AddErr(Komunikat(TUserMsgWeight::Info, false,
                             QStringLiteral(
                                 "W poz. %s dopuszczono wprowadzenie udziału podatnika z dowolną ilością "
                                 "miejsc po przecinku (w celu wykonania dokładnych obliczeń), a wysyłka "
                                 "do systemu e-Deklaracje zaokrągla tę wartość do dwóch miejsc po "
                                 "przecinku.")),
                   {NumerPola()});
    }
};

class TPITDS_PrzychDSPRPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // A share of 25% and joint revenue of 8000,00 give 2000,00. Clearing either of them empties
    // this box, and the branch then adds nothing to the revenue total on the first annex.
    void DoCalculate() override {
        auto* s = GetContextClass<TPITDS_DaneDotyczaceDSPRWspolLubSp>();
        UstawLubOproznij(this, DsUdzial(s->PITDS_UdzialDSPRWspolLubSp, s->PITDS_PrzychDSPRWspolLubSp));
    }
};
class TPITDS_KosztyDSPRPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The costs are rounded by themselves, separately from the revenue, and follow the same rule:
    // without a share there is no amount.
    void DoCalculate() override {
        auto* s = GetContextClass<TPITDS_DaneDotyczaceDSPRWspolLubSp>();
        UstawLubOproznij(this, DsUdzial(s->PITDS_UdzialDSPRWspolLubSp, s->PITDS_KosztyDSPRWspolLubSp));
    }
};
class TPITDS_DochodStrataDSPRWspolLubSp : public TKwota2 {
public:
    using TKwota2::TKwota2;
    // Works on the joint amounts as entered, so it shows a result even while the share is still
    // missing.
    void DoCalculate() override {
        auto* s = GetContextClass<TPITDS_DaneDotyczaceDSPRWspolLubSp>();
        UstawLubOproznij(this, DsRoznica(s->PITDS_PrzychDSPRWspolLubSp, s->PITDS_KosztyDSPRWspolLubSp));
    }
};
class TPITDS_DochodStrataDSPRPodatnika : public TKwota2 {
public:
    using TKwota2::TKwota2;
    // Subtracts two amounts that are already rounded, so the result can differ by a grosz from the
    // share of the joint result. At 33%, 0,05 and 0,01 become 0,02 and 0,00, which leaves 0,02,
    // while 33% of the joint 0,04 would be 0,01.
    void DoCalculate() override {
        auto* s = GetContextClass<TPITDS_DaneDotyczaceDSPRWspolLubSp>();
        UstawLubOproznij(this, DsRoznica(s->PITDS_PrzychDSPRPodatnika, s->PITDS_KosztyDSPRPodatnika));
    }
};

// A total over the whole list, computed on the first annex only; elsewhere it keeps what it holds and
// reports a filled value.
class TDsSumaListy : public TKwota2Nieujemna {
public:
    // The flag pPrzychod picks the boxes to add up, revenue when true and costs when false, so
    // both totals walk the list in the same way and cannot drift apart.
    TDsSumaListy(TFormNode* AParent, const QString& ACaption, bool AEnabled, bool pPrzychod)
        : TKwota2Nieujemna(AParent, ACaption, AEnabled), FPrzychod(pPrzychod) {}
    void DoCalculate() override {
        TPITDS* z = DsZal(this);
        TFormulDataList* l = z ? z->ListaWlasna() : nullptr;
        // Leaves before touching the box on a later annex. Emptying it here would wipe the very
        // value that DoCheckErrors has to report there.
        if (!l || !z->Pierwszy()) return;
        std::optional<Currency> s;
        for (int i = 0; i < l->GetCountWithoutCalcInvok(); ++i) {
            auto* d = dynamic_cast<TPITDS*>(l->GetItem(i));
            // List items of another class are skipped and do not end the loop.
            if (!d) continue;
            // The branches are named one by one, so a further branch in TPITDS would have to be
            // added to this list, or to the one below, to be counted.
            for (auto* b : {d->PITDS_DaneDotyczaceDSPRIndywid_1, d->PITDS_DaneDotyczaceDSPRIndywid_2,
                            d->PITDS_DaneDotyczaceDSPRIndywid_3})
                DsDodaj(s, FPrzychod ? b->PITDS_PrzychDSPRIndywid : b->PITDS_KosztyDSPRIndywid);
            // Part C adds the taxpayer's part and not the joint amount: joint revenue of 10000,00
            // at a share of 40% adds 4000,00.
            for (auto* c : {d->PITDS_DaneDotyczaceDSPRWspolLubSp_1, d->PITDS_DaneDotyczaceDSPRWspolLubSp_2,
                            d->PITDS_DaneDotyczaceDSPRWspolLubSp_3})
                DsDodaj(s, FPrzychod ? c->PITDS_PrzychDSPRPodatnika : c->PITDS_KosztyDSPRPodatnika);
        }
        // If no box in the whole list was filled, s is still nullopt and the total is emptied, not
        // set to 0,00.
        UstawLubOproznij(this, s);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITDS* z = DsZal(this);
        // Pierwszy is also false for an annex that stands in no list, so a filled total is
        // reported there too.
        if (z && !z->Pierwszy() && NiePuste(this))
            AddErr(errLow, Komunikat(QStringLiteral("Poz. %s wypełnia się tylko na pierwszym PIT/DS.")),
                   {NumerPola()});
    }

private:
    bool FPrzychod;
};

class TPITDS_LacznyPrzych : public TDsSumaListy {
public:
    // The argument true turns the shared sum into the revenue total; TPITDS_LaczneKoszty passes
    // false for the costs.
    TPITDS_LacznyPrzych(TFormNode* AParent, const QString& ACaption, bool AEnabled)
        : TDsSumaListy(AParent, ACaption, AEnabled, true) {}
};
class TPITDS_LaczneKoszty : public TDsSumaListy {
public:
    TPITDS_LaczneKoszty(TFormNode* AParent, const QString& ACaption, bool AEnabled)
        : TDsSumaListy(AParent, ACaption, AEnabled, false) {}
};

// Income (pDochod) or loss of the totals: equal totals give 0 in both.
void DsWynik(TPFKwotowe* pPole, bool pDochod) {
    TPITDS* z = DsZal(pPole);
    // With both totals empty there is nothing to settle, so income and loss are emptied too. This
    // is the usual state of later annexes, where the totals stay unfilled.
    if (!NiePuste(z->PITDS_LacznyPrzych) && !NiePuste(z->PITDS_LaczneKoszty)) {
        pPole->SetEmpty(true);
        return;
    }
    const Currency p = WartoscNiePustego(z->PITDS_LacznyPrzych), k = WartoscNiePustego(z->PITDS_LaczneKoszty);
    // Revenue of 800,00 and costs of 500,00 give an income of 300,00 and an empty loss. Both
    // comparisons include equality, so 500,00 against 500,00 shows 0,00 in either box.
    if (pDochod)
        UstawLubOproznij(pPole, k <= p ? std::optional<Currency>(p - k) : std::nullopt);
    else
        UstawLubOproznij(pPole, k >= p ? std::optional<Currency>(k - p) : std::nullopt);
}

class TPITDS_LacznyDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override { DsWynik(this, true); }
};
class TPITDS_LacznaStrata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override { DsWynik(this, false); }
};

// These captions are shared by the two branch classes, and kDsDzial by the six branches of an
// annex, so a changed text shows in part B and part C alike.
const QString kDsDzial = QStringLiteral("Dane dotyczące działu specjalnego produkcji rolnej");
const QString kDsMiejsce = QStringLiteral("Miejsce prowadzenia działu (adres)");
const QString kDsRodzaj = QStringLiteral("Rodzaj produkcji");
const QString kDsNumer = QStringLiteral("Numer działu");
const QString kDsRozmiar = QStringLiteral("Rozmiar");

} // namespace pitds_cpp

using namespace pitds_cpp;

// The boxes are created with the branch as their parent, which ties them to the context that their
// calculations look up. The calculations and DoCheckErrors read these pointers without a null
// test, so a box left out here would break them.
void TPITDS_DaneDotyczaceDSPRIndywid::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITDS_MiejsceProwadzeniaDSPRIndywid =
        CreateObj<TPITDS_MiejsceProwadzeniaDSPRIndywid>(this, kDsMiejsce, true);
    PITDS_RodzajDSPRIndywid = CreateObj<TPITDS_RodzajDSPRIndywid>(this, kDsRodzaj, true);
    PITDS_NrDSPRIndywid = CreateObj<TPITDS_NrDSPRIndywid>(this, kDsNumer, true);
    PITDS_RozmiarDSPRIndywid = CreateObj<TPITDS_RozmiarDSPRIndywid>(this, kDsRozmiar, true);
    PITDS_PrzychDSPRIndywid = CreateObj<TPITDS_PrzychDSPRIndywid>(this, QStringLiteral("Przychód"), true);
    PITDS_KosztyDSPRIndywid =
        CreateObj<TPITDS_KosztyDSPRIndywid>(this, QStringLiteral("Koszty uzyskania przychodu"), true);
    PITDS_DochodStrataDSPRIndywid =
        CreateObj<TPITDS_DochodStrataDSPRIndywid>(this, QStringLiteral("Dochód / strata"), true);
}

void TPITDS_DaneDotyczaceDSPRIndywid::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    // Without the check-all flag the checks end with those of the base, so a branch that is still
    // being filled in is not reported for its gaps.
    if (!GetIsCheckAllErrors()) return;
    const bool p = NiePuste(PITDS_PrzychDSPRIndywid), k = NiePuste(PITDS_KosztyDSPRIndywid);
    const TDsOpis o{PITDS_MiejsceProwadzeniaDSPRIndywid, PITDS_RodzajDSPRIndywid, PITDS_NrDSPRIndywid,
                    PITDS_RozmiarDSPRIndywid};
    const bool opis = NiePuste(o.Miejsce) || NiePuste(o.Rodzaj) || NiePuste(o.Numer) || NiePuste(o.Rozmiar);
    // When both amounts are missing, one common message goes to the revenue box. The two
    // DsBrakPary calls below stay silent then, because they need one filled amount.
    if (!p && !k && opis)
        PITDS_PrzychDSPRIndywid->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano przychodu i kosztów uzyskania przychodu.")));
    // A single amount, even 0,00, is enough to demand the four descriptive boxes.
    DsSprawdzOpis(o, p || k);
    // The same test runs twice with the boxes swapped. At most one of the calls can report, since
    // the first needs revenue empty and the second needs it filled.
    DsBrakPary(
        PITDS_PrzychDSPRIndywid, PITDS_KosztyDSPRIndywid,
        QStringLiteral("Podano koszty uzyskania przychodu w poz. %s, a nie podano kwoty przychodu w poz. "
                       "%s. Jeśli przychodu nie było, wpisz 0,00."));
    DsBrakPary(
        PITDS_KosztyDSPRIndywid, PITDS_PrzychDSPRIndywid,
        QStringLiteral("Podano przychód w poz. %s, a nie podano kwoty kosztów uzyskania przychodu w poz. "
                       "%s. Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00."));
}

// Beside the joint amounts this branch gets the share and the taxpayer's boxes. Those boxes reach
// the share and the joint amounts through the pointers set here, so the pointers must be assigned
// before anything is calculated.
void TPITDS_DaneDotyczaceDSPRWspolLubSp::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITDS_MiejsceProwadzeniaDSPRWspolLubSp =
        CreateObj<TPITDS_MiejsceProwadzeniaDSPRWspolLubSp>(this, kDsMiejsce, true);
    PITDS_RodzajDSPRWspolLubSp = CreateObj<TPITDS_RodzajDSPRWspolLubSp>(this, kDsRodzaj, true);
    PITDS_NrDSPRWspolLubSp = CreateObj<TPITDS_NrDSPRWspolLubSp>(this, kDsNumer, true);
    PITDS_RozmiarDSPRWspolLubSp = CreateObj<TPITDS_RozmiarDSPRWspolLubSp>(this, kDsRozmiar, true);
    PITDS_UdzialDSPRWspolLubSp =
        CreateObj<TPITDS_UdzialDSPRWspolLubSp>(this, QStringLiteral("Udział podatnika"), true);
    PITDS_PrzychDSPRWspolLubSp =
        CreateObj<TPITDS_PrzychDSPRWspolLubSp>(this, QStringLiteral("Przychód łączny"), true);
    PITDS_PrzychDSPRPodatnika = CreateObj<TPITDS_PrzychDSPRPodatnika>(
        this, QStringLiteral("Przychód przypadający na podatnika"), true);
    PITDS_KosztyDSPRWspolLubSp = CreateObj<TPITDS_KosztyDSPRWspolLubSp>(
        this, QStringLiteral("Koszty uzyskania przychodu łączne"), true);
    PITDS_KosztyDSPRPodatnika = CreateObj<TPITDS_KosztyDSPRPodatnika>(
        this, QStringLiteral("Koszty uzyskania przychodu przypadające na podatnika"), true);
    PITDS_DochodStrataDSPRWspolLubSp =
        CreateObj<TPITDS_DochodStrataDSPRWspolLubSp>(this, QStringLiteral("Dochód/strata łączny(-na)"), true);
    PITDS_DochodStrataDSPRPodatnika = CreateObj<TPITDS_DochodStrataDSPRPodatnika>(
        this, QStringLiteral("Dochód/strata przypadający(-ca) na podatnika"), true);
}

void TPITDS_DaneDotyczaceDSPRWspolLubSp::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (!GetIsCheckAllErrors()) return;
    const bool p = NiePuste(PITDS_PrzychDSPRWspolLubSp), k = NiePuste(PITDS_KosztyDSPRWspolLubSp);
    const bool u = NiePuste(PITDS_UdzialDSPRWspolLubSp);
    const TDsOpis o{PITDS_MiejsceProwadzeniaDSPRWspolLubSp, PITDS_RodzajDSPRWspolLubSp,
                    PITDS_NrDSPRWspolLubSp, PITDS_RozmiarDSPRWspolLubSp};
    const bool opis = NiePuste(o.Miejsce) || NiePuste(o.Rodzaj) || NiePuste(o.Numer) || NiePuste(o.Rozmiar);
    // The share counts as content of the branch: typed alone, it brings up this message and those
    // for the four descriptive boxes.
    if (!p && !k && (opis || u))
        PITDS_PrzychDSPRWspolLubSp->AddErr(
            errLow, Komunikat(QStringLiteral(
                        "Nie podano przychodu i kosztów uzyskania przychodu wspólnych / spółki.")));
    DsSprawdzOpis(o, p || k || u);
    // Without the share DsUdzial leaves the taxpayer's amounts empty and the branch drops out of
    // the totals, so the share is demanded as soon as anything else is filled.
    if (!u && (opis || p || k))
        PITDS_UdzialDSPRWspolLubSp->AddErr(errLow,
                                           Komunikat(QStringLiteral("Nie podano udziału podatnika (w %).")));
    // The joint amounts alone are paired here. The taxpayer's amounts are derived from them and
    // need no check of their own.
    DsBrakPary(
        PITDS_PrzychDSPRWspolLubSp, PITDS_KosztyDSPRWspolLubSp,
        QStringLiteral("Podano łączne koszty uzyskania przychodu (wspólne / spółki) w poz. %s, a nie podano "
                       "łącznego przychodu (wspólnego / spółki) w poz. %s. Jeśli wspólnicy / spółka nie "
                       "osiągnęli łącznego przychodu, wpisz 0,00."));
    DsBrakPary(
        PITDS_KosztyDSPRWspolLubSp, PITDS_PrzychDSPRWspolLubSp,
        QStringLiteral("Podano łączny przychód (wspólny / spółki) w poz. %s, a nie podano łącznych kosztów "
                       "uzyskania przychodu (wspólnych / spółki) w poz. %s. Jeśli wspólnicy / spółka nie "
                       "mieli łącznych kosztów uzyskania przychodu, wpisz 0,00."));
}

// Builds the annex for the person returned by GetKogoDane. The totals and the results created here
// find each other through the fields of this class, so the fields have to be set before the first
// calculation.
void TPITDS::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/DS"));
    FVersion = QStringLiteral("2");
    PITDS_DaneIdentyfikacyjne =
        CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(this, GetKogoDane(), true, QString());
    PITDS_Rok = CreateObj<TPITDS_Rok>(this, QStringLiteral("Rok"), true);
    PITDS_NrZalacznika = CreateObj<TPITDS_NrZalacznika>(
        this, QStringLiteral("Łączna liczba składanych załączników PIT/DS"), true);
    // Three branches for each part. TDsSumaListy lists these six fields by name, so the fields and
    // its loops must change together.
    PITDS_DaneDotyczaceDSPRIndywid_1 = CreateObj<TPITDS_DaneDotyczaceDSPRIndywid>(this, kDsDzial, true);
    PITDS_DaneDotyczaceDSPRIndywid_2 = CreateObj<TPITDS_DaneDotyczaceDSPRIndywid>(this, kDsDzial, true);
    PITDS_DaneDotyczaceDSPRIndywid_3 = CreateObj<TPITDS_DaneDotyczaceDSPRIndywid>(this, kDsDzial, true);
    PITDS_DaneDotyczaceDSPRWspolLubSp_1 = CreateObj<TPITDS_DaneDotyczaceDSPRWspolLubSp>(this, kDsDzial, true);
    PITDS_DaneDotyczaceDSPRWspolLubSp_2 = CreateObj<TPITDS_DaneDotyczaceDSPRWspolLubSp>(this, kDsDzial, true);
    PITDS_DaneDotyczaceDSPRWspolLubSp_3 = CreateObj<TPITDS_DaneDotyczaceDSPRWspolLubSp>(this, kDsDzial, true);
    PITDS_LacznyPrzych = CreateObj<TPITDS_LacznyPrzych>(this, QStringLiteral("Przychody"), true);
    PITDS_LaczneKoszty =
        CreateObj<TPITDS_LaczneKoszty>(this, QStringLiteral("Koszty uzyskania przychodów"), true);
    PITDS_LacznyDochod = CreateObj<TPITDS_LacznyDochod>(this, QStringLiteral("Dochód"), true);
    PITDS_LacznaStrata = CreateObj<TPITDS_LacznaStrata>(this, QStringLiteral("Strata"), true);
    PITDS_DaneIdentyfikacyjne->NrIdent->SetCaption(QStringLiteral("Identyfikator podatkowy NIP podatnika"));
    // The taxpayer is identified here by NIP, and PESEL is switched off. The settings need the
    // identification node, so they follow its creation.
    PITDS_DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    PITDS_DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
}

TFormulDataList* TPITDS::ListaWlasna() {
    // The list is worked out from the parent at each call and not stored, so there is no copy to
    // keep up to date.
    return dynamic_cast<TFormulDataList*>(Parent());
}

bool TPITDS::Pierwszy() {
    TFormulDataList* l = ListaWlasna();
    // This answer decides which annex computes the totals, and it changes when an earlier annex is
    // removed; RemoveItem invalidates the branches for that reason.
    return l && l->ItemIndex(this) == 0;
}

int TPITDS::NumerWLiscie() {
    TFormulDataList* l = nullptr;
    // The list is reached differently for each kind of return: through RycoDS and the person on a
    // scale-rate return, by class name on a PIT-36L. The second is tried only if no scale-rate
    // return is found, and a missing list leaves l null.
    if (TPITSkala* r = PITBZeznanieSkala(this))
        l = r->RycoDS ? r->RycoDS->RycoDSOsoby(PITBOsoba(this)) : nullptr;
    else if (IPIT36LZalaczniki* z = PITBZeznanie36L(this))
        l = dynamic_cast<TFormulDataList*>(z->ListaZalacznikow(QStringLiteral("TPITDS")));
    // The third annex has index 2 and gets number 3, while an index of -1 becomes 0, the value for
    // "not found".
    return l ? l->ItemIndex(this) + 1 : 0;
}

TPITDS* TRycoDS::AddPITDS() {
    auto* d = CreateObj<TPITDS>(this, GetKogoDane(), QStringLiteral("PIT/DS"), true);
    TFormulDataListKogoData::AddItem(d);
    // Follows the insertion, since the position of the annex, and with it the answer of Pierwszy,
    // exists only once it is in the list.
    d->InvalidateBranch();
    return d;
}

bool TRycoDS::RemoveItem(int index) {
    // The removal comes first so that the loop sees the new order. The branches are invalidated
    // whatever the base returned, and that result is passed on unchanged.
    const bool usunieto = TFormulDataListKogoData::RemoveItem(index);
    // The new first annex takes over the totals; positions change.
    for (int i = 0; i < GetCountWithoutCalcInvok(); ++i)
        GetItem(i)->InvalidateBranch();
    return usunieto;
}

void RejestrujKlasyPITDS() {
    // The same text serves NumerWLiscie as the key for the list of a PIT-36L.
    RegisterFormClass<TPITDS>(QStringLiteral("TPITDS"));
}
