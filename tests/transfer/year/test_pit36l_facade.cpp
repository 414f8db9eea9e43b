/*
 * Drives a PIT-36L return, and its PIT-36LS variant, through the transfer interfaces and checks
 * that the calculation model underneath holds the same annexes and figures. The small helpers at
 * the top lead from an interface pointer to the wrapper object and on to the model form it holds,
 * so that a test can compare both sides. The first two tests deal with creating, finding, linking
 * and removing annexes. The last two write amounts by analytic path, call Calculate on the set
 * once the input is complete, and only then read the results. A return lives in a set, so the
 * tests make a new set for every variant they try.
 */
#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/annexes/pitz.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_rows.h"
#include "transfer/year/year_registration.h"
#include "year_fixture.h"

namespace pit36l_facade_test {

using Ex2022::uPIT36L::TPIT36L;

// A cross-cast from the interface to the implementing class. It gives null for a null pointer and
// for an object that is not a transfer form, so a caller that dereferences the result must know
// what it passed in.
TDataTransferForm* Obj(IInterface* p) {
    return dynamic_cast<TDataTransferForm*>(p);
}
// Goes through IInterface so that one cast serves every annex interface, whatever its own type.
template <class I> TDataTransferForm* Obj(const TIntfPtr<I>& p) {
    return Obj(static_cast<IInterface*>(p.Get()));
}
// Null means that the wrapper holds some other kind of form. The pointer passed in must itself be
// a live transfer form, because the result of Obj is dereferenced unchecked.
template <class I> TPIT36L* Model(const TIntfPtr<I>& p) {
    return dynamic_cast<TPIT36L*>(Obj(p)->Form());
}
// Brings the differently typed interface pointers to one base type, which lets them be compared
// with what GetPIT returns. The result is a plain pointer that owns nothing: the smart pointer it
// came from must outlive its use, or the result must be wrapped in a new one within the same
// expression.
template <class I> IDataTransferForm* Form(const TIntfPtr<I>& p) {
    return p ? static_cast<IDataTransferForm*>(p.Get()) : nullptr;
}
// Asks the model's list, not the facade, so a wrapper without a model annex, or the reverse, shows
// up as a difference between the two counts. The node must be a TFormulDataList.
int Count(TFormNode* pList) {
    return dynamic_cast<TFormulDataList*>(pList)->GetCountWithoutCalcInvok();
}
// Reads the link from the concrete wrapper class and returns it as a plain pointer, meant for
// identity checks only.
IDataTransferPITB* Link(const TIntfPtr<IDataTransferPITZ>& p) {
    return dynamic_cast<TDataTransferPITZ*>(p.Get())->FPITB_DoTegoPITZ.Get();
}
// Both variants come back under the same interface; they differ only in the getter used, so the
// rest of a test can be written once for the two.
TIntfPtr<IDataTransferPIT36L> Zeznanie(const TIntfPtr<IDataTransferSet>& pSet, bool pS) {
    return pS ? pSet->GetPIT36LS(kogo_podatnika, true) : pSet->GetPIT36L(kogo_podatnika, true);
}

// For every annex kind in the table the test asks for an index on an empty list, first without and
// then with the create flag, and follows the result down to the model. It runs for both variants
// because they share one model class and differ by a flag.
TEST(Pit36LFacade, EveryAnnexListGrowsOnTheReturnsOwnModelList) {
    for (bool s : {false, true}) {
        SCOPED_TRACE(s ? "PIT-36LS" : "PIT-36L");
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferPIT36L> f = Zeznanie(set, s);
        ASSERT_TRUE(f);
        TPIT36L* m = Model(f);
        ASSERT_NE(m, nullptr);
        // The getter chosen in Zeznanie has to leave its mark on the model: true for PIT-36LS,
        // false for PIT-36L.
        EXPECT_EQ(m->GetSTypeFormul(), s);
        struct TCase {
            TRyco_2022 Kind;
            // Points into the model of this very return, so the table has to be built anew for
            // each variant.
            TFormNode* ModelList;
            int Index; // asked for on the empty list
            // When true, the form index a wrapper reports must equal its place in the list; when
            // false it must be 0.
            bool Place;
            const char* Caption;
        };
        // PIT/B first: PIT/BR needs one.
        const TCase cases[] = {
            {PITB, m->PIT36L_RycoB, 1, true, "PIT/B"},       {PITZG, m->PIT36L_RycoZG, 1, true, "PIT/ZG"},
            {PITO, m->PIT36L_RycoO, 1, true, "PIT/O"},       {PITDS, m->PIT36L_RycoDS, 1, true, "PIT/DS"},
            {PITBR, m->PIT36L_RycoBR, 1, true, "PIT/BR"},    {PITMIT, m->PIT36L_RycoMIT, 1, true, "PIT/MIT"},
            {PITNZI, m->PIT36L_RycoNZI, 1, true, "PIT/NZI"}, {PITPM, m->PIT36L_RycoPM, 1, true, "PIT/PM"},
            {PITIP, m->PIT36L_RycoIP, 1, true, "PIT/IP"},    {PITSE, m->PIT36L_RycoSE, 1, true, "PIT/SE"},
            {PITWZ, m->PIT36L_RycoWZ, 1, true, "PIT/WZ"},    {ORDZU, m->ORDZUy, 0, false, "ORD-ZU"},
        };
        // Annexes made in one pass stay on the return for the next ones. The PIT/BR case lives on
        // the PIT/B left by the first entry, and the counts checked after the loop rely on nothing
        // having been removed.
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Caption);
            ASSERT_NE(c.ModelList, nullptr);
            EXPECT_FALSE(f->GetPIT(c.Kind, c.Index, false, urpUspDefault));
            TIntfPtr<IDataTransferForm> last = f->GetPIT(c.Kind, c.Index, true, urpUspDefault);
            ASSERT_TRUE(last);
            // Asking for index 1 on an empty list must make places 0 and 1, so the count is 2;
            // ORD-ZU is asked for at 0 and ends with 1. The check is fatal because the loop below
            // reads the list up to that index.
            ASSERT_EQ(Count(c.ModelList), c.Index + 1);
            auto* list = dynamic_cast<TFormulDataList*>(c.ModelList);
            for (int i = 0; i <= c.Index; ++i) {
                TIntfPtr<IDataTransferForm> annex = f->GetPIT(c.Kind, i, false, urpUspDefault);
                ASSERT_TRUE(annex);
                EXPECT_EQ(annex->GetFormIndex(), c.Place ? i : 0);
                // Ties wrapper i to model item i. Equal counts alone would not notice two wrappers
                // sharing one annex or the two lists running in a different order.
                EXPECT_EQ(Obj(annex)->Form(), list->GetItem(i)) << "each wrapper over its own model annex";
                // The owner of an annex is the return's wrapper, not the set.
                EXPECT_EQ(Obj(annex)->Parent(), Obj(f));
                TRyco_2022 kind;
                ASSERT_TRUE(Supports<IDataTransferForm_>(annex.Get())->IPIT(kind));
                EXPECT_EQ(kind, c.Kind);
                EXPECT_EQ(annex->GetShortCaption(), QString::fromUtf8(c.Caption));
                EXPECT_GT(annex->ItemCount(), 0) << "its field map ran";
            }
            // With the create flag on, an index that already exists gives back the same wrapper
            // and leaves the list as long as it was.
            EXPECT_EQ(f->GetPIT(c.Kind, c.Index, true, urpUspDefault).Get(), last.Get());
            EXPECT_EQ(Count(c.ModelList), c.Index + 1);
            EXPECT_FALSE(f->GetPIT(c.Kind, c.Index + 1, false, urpUspDefault));
            // The form with person belongs to the PIT-36/37 alone.
            EXPECT_FALSE(f->GetPIT(c.Kind, kogo_podatnika, 0, false));
        }
        // The typed getters and the counts see the same lists.
        EXPECT_EQ(f->PITBCount(), 2);
        EXPECT_EQ(f->PITZGCount(), 2);
        EXPECT_EQ(f->PITOCount(), 2);
        // This count is read from the concrete class, while its neighbours are read through the
        // interface.
        EXPECT_EQ(dynamic_cast<TDataTransferPIT36L*>(f.Get())->PITDSCount(), 2);
        EXPECT_EQ(f->PITBRCount(), 2);
        EXPECT_EQ(f->PITMITCount(), 2);
        EXPECT_EQ(f->PITNZICount(), 2);
        EXPECT_EQ(f->PITPMCount(), 2);
        EXPECT_EQ(f->PITIPCount(), 2);
        EXPECT_EQ(f->PITSECount(), 2);
        EXPECT_EQ(f->PITWZCount(), 2);
        EXPECT_EQ(f->ORDZUCount(), 1);
        // Typed and untyped getters must lead to one and the same object, not to two wrappers over
        // one annex. Both sides are compared as the base interface, since two interfaces of one
        // object may have different addresses.
        EXPECT_EQ(Form(f->GetDataTransferPITB(1, false)), f->GetPIT(PITB, 1, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITZG(1, false)), f->GetPIT(PITZG, 1, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITO(1, false)), f->GetPIT(PITO, 1, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITDS(1, false)), f->GetPIT(PITDS, 1, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITBR(0, false)), f->GetPIT(PITBR, 0, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITMIT(0, false)), f->GetPIT(PITMIT, 0, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITNZI(0, false)), f->GetPIT(PITNZI, 0, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITPM(0, false)), f->GetPIT(PITPM, 0, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITIP(0, false)), f->GetPIT(PITIP, 0, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITSE(0, false)), f->GetPIT(PITSE, 0, false, urpUspDefault).Get());
        EXPECT_EQ(Form(f->GetDataTransferPITWZ(0, false)), f->GetPIT(PITWZ, 0, false, urpUspDefault).Get());
        // The model takes one correction statement.
        EXPECT_FALSE(f->GetDataTransferORDZU(1, true));
        // A refused creation must not leave an empty entry behind.
        EXPECT_EQ(f->ORDZUCount(), 1);
        // The payment order on the return's own list; the receipt without model.
        TIntfPtr<IDataTransferUSPW> order = f->GetDataTransferUSPW(0, true, urpUsp2);
        ASSERT_TRUE(order);
        EXPECT_EQ(Obj(order)->Form(), dynamic_cast<TFormulDataList*>(m->USPWy)->GetItem(0));
        EXPECT_EQ(order->GetCzyJestem(), jestem_USPW2);
        // The order made above is of the other kind, so a lookup for the first kind finds nothing,
        // although the common count below includes it.
        EXPECT_FALSE(f->GetPIT(USPW1, 0, false, urpUsp1));
        EXPECT_EQ(f->USPWCount(), 1);
        TIntfPtr<IDataTransferUPOA> upo = f->GetDataTransferUPOA(0, true);
        ASSERT_TRUE(upo);
        // The receipt exists on the facade side alone, so it cannot be checked against a model
        // list as the annexes are; its wrapper simply has no form.
        EXPECT_EQ(Obj(upo)->Form(), nullptr);
        EXPECT_EQ(f->UPOACount(), 1);
        // Kinds the return does not own.
        EXPECT_FALSE(f->GetPIT(PITD, 0, true, urpUspDefault));
        // The create flag is on in these calls, so a null result here is a refusal and not just an
        // annex that has yet to be made.
        EXPECT_FALSE(f->GetPIT(PITM, 0, true, urpUspDefault));
        EXPECT_FALSE(f->GetPIT(PIT28B, 0, true, urpUspDefault));
    }
}

// The model's refusals hold: PIT/BR needs a PIT/B, one PIT/Z only, and the PIT/Z makes and keeps its PIT/B.
TEST(Pit36LFacade, PitZMakesAndLinksThePitBAndTheModelsRefusalsHold) {
    // One scenario runs through the whole test, and every step builds on the annexes and links
    // left by the step before, so the order of the calls matters.
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferPIT36L> f = Zeznanie(set, false);
    TPIT36L* m = Model(f);
    EXPECT_FALSE(f->GetDataTransferPITBR(0, true));
    // The refusal is checked on both sides: neither the facade nor the model may keep a half-made
    // PIT/BR.
    EXPECT_EQ(f->PITBRCount(), 0);
    EXPECT_EQ(Count(m->PIT36L_RycoBR), 0);

    TIntfPtr<IDataTransferPITZ> pitz = f->GetDataTransferPITZ(0, true);
    ASSERT_TRUE(pitz);
    EXPECT_EQ(pitz->GetFormIndex(), 0);
    // Nobody has asked for a PIT/B so far; this one came into being together with the PIT/Z.
    ASSERT_EQ(f->PITBCount(), 1);
    EXPECT_EQ(Count(m->PIT36L_RycoB), 1);
    EXPECT_EQ(Count(m->PIT36L_RycoZ), 1);
    // The link must be the very wrapper that the facade hands out for place 0, not a second one
    // over the same annex.
    EXPECT_EQ(Link(pitz), f->GetDataTransferPITB(0, false).Get());
    EXPECT_FALSE(f->GetDataTransferPITZ(1, true));
    EXPECT_EQ(f->PITZCount(), 1);
    EXPECT_EQ(Count(m->PIT36L_RycoZ), 1);
    // The same request was refused at the start. It now succeeds because the PIT/B made for the
    // PIT/Z satisfies the condition.
    EXPECT_TRUE(f->GetDataTransferPITBR(0, true));

    // Removing the linked PIT/B relinks the PIT/Z to the next one; the last one stays while a PIT/Z needs it.
    TIntfPtr<IDataTransferPITB> second = f->GetDataTransferPITB(1, true);
    // Both PIT/B wrappers are held in smart pointers before the removals, so they can still be
    // examined after the set has let go of them.
    TIntfPtr<IDataTransferPITB> first = f->GetDataTransferPITB(0, false);
    set->RemoveForm(Form(first), false);
    EXPECT_EQ(f->PITBCount(), 1);
    EXPECT_EQ(Count(m->PIT36L_RycoB), 1);
    EXPECT_EQ(Link(pitz), second.Get());
    // A removed wrapper that somebody still holds is cut off from its model: its form is null, and
    // code keeping such a pointer has to expect that.
    EXPECT_EQ(Obj(first)->Form(), nullptr);
    set->RemoveForm(Form(second), false);
    // The removal had no effect: the count is still 1 and the link still points to the remaining
    // PIT/B.
    EXPECT_EQ(f->PITBCount(), 1);
    EXPECT_EQ(Link(pitz), second.Get());
    // Without the PIT/Z (and the PIT/BR) it goes.
    set->RemoveForm(Form(pitz), false);
    set->RemoveForm(f->GetPIT(PITBR, 0, false, urpUspDefault).Get(), false);
    // The same call did nothing a few lines earlier. It works now because the annexes that
    // depended on the PIT/B were removed first.
    set->RemoveForm(Form(second), false);
    EXPECT_EQ(f->PITBCount(), 0);
    EXPECT_EQ(Count(m->PIT36L_RycoB), 0);
    EXPECT_EQ(Count(m->PIT36L_RycoZ), 0);
}

// ---------------------------------------------------------------- end to end

struct TDane {
    // One array entry per PIT/B. Revenue less costs gives 60 000 and 30 000, together the 90 000
    // of business income that the test expects.
    double PrzychodB[2] = {100000, 50000};
    double KosztyB[2] = {40000, 20000};
    double Termomodernizacja = 700;
    double Zdrowotne = 5000;         // PIT-36L only
    double ZaplaconaZaliczka = 1000; // each month
};

// Filled by position in Odczytaj. The members share one type, so the compiler would not notice two
// of them swapped: a change of order here has to be made there as well.
struct TWynik {
    Currency DochodDG, DochodPoOdliczeniach, Podstawa, Podatek, PodatekNalezny, Wplaty, DoZaplaty, Nadplata,
        ZPITO;
};

// Reads the result boxes straight from the model, for the facade route and the model route alike,
// so any difference must come from how the data got in. It calculates nothing itself and has to be
// called after a calculation.
TWynik Odczytaj(TPIT36L* f) {
    return {f->PIT36L_DochodDG->GetValue(),
            f->PIT36L_DochodPoOdliczeniach->GetValue(),
            f->PIT36L_PodstawaObliczeniaPodatku->GetValue(),
            f->PIT36L_ObliczonyPodatek->GetValue(),
            f->PIT36L_PodatekNalezny->GetValue(),
            f->PIT36L_SumaWplatDokonPrzezPodatn->GetValue(),
            f->PIT36L_KwotaDoZaplaty->GetValue(),
            f->PIT36L_Nadplata->GetValue(),
            f->PIT36L_OdliczenOdDochodZPITO->GetValue()};
}

// The same data typed straight into the model, as the return's own tests do.
TWynik PrzezModel(const TDane& d, bool pS) {
    // The form is asked for by class name below, so the classes of the year are registered before
    // that.
    RejestrujKlasyRoku2022();
    TZestawFormularzy* z = TZestawFormularzy::Create(rroPodatnika);
    // The same class serves both variants; the flag set right after its creation decides which of
    // the two is calculated.
    auto* f = dynamic_cast<TPIT36L*>(z->AddForm(QStringLiteral("TPIT36L"), kdPod));
    // The fatal Google Test checks return without a value, so a function that returns figures has
    // to use the non-fatal ones.
    EXPECT_NE(f, nullptr);
    (pS ? f->CzymJestem->JestemPIT36LS : f->CzymJestem->JestemPIT36L)->SetValue(true);
    for (int i = 0; i < 2; ++i) {
        auto* b = dynamic_cast<TPITB*>(f->PIT36L_RycoB->AddItem());
        b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(
            Zl(d.PrzychodB[i]));
        b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(
            Zl(d.KosztyB[i]));
    }
    auto* o = dynamic_cast<TPITO*>(f->PIT36L_RycoO->AddItem());
    // The model-side counterpart of the analytic PITO.Podatnik.PITO_Termomodernizacja that the
    // facade test writes to.
    auto* wiersz = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(
        o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_Termomodernizacja);
    wiersz->Wpis->SetValue(Zl(d.Termomodernizacja));
    if (!pS) f->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2->SetValue(Zl(d.Zdrowotne));
    // The monthly boxes are indexed by month number, from 1 to 12, not from 0.
    for (int mc = 1; mc <= 12; ++mc)
        f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[mc]->SetValue(Zl(d.ZaplaconaZaliczka));
    f->GlobalSettings()->PerformCalculations();
    // The amounts are copied out as values before the set is freed, because the form belongs to
    // the set and must not be touched afterwards.
    TWynik w = Odczytaj(f);
    z->Free();
    return w;
}

// Writes one amount and leaves the calculation to the caller. A missing path ends this function
// only and not the calling test; the failure message carries the path, which helps to find the
// wrong one among many calls.
void Wpisz(const TIntfPtr<IDataTransferForm>& pForm, const QString& pAnalityka, double pKwota) {
    TIntfPtr<IDataTransferItem> item = pForm->FindItemByAnalytic(pAnalityka);
    ASSERT_TRUE(item) << pAnalityka.toStdString();
    item->SetAsCurr(Zl(pKwota));
}

// Sends the same input by two roads, through the facade and through PrzezModel, and compares the
// results with each other and with fixed figures.
TEST(Pit36LFacade, ReturnWithTwoPitBAndAPitOFilledThroughTheFacadeReachesItsTax) {
    const TDane d;
    struct TWariant {
        bool S;
        // The common beginning of the return's analytic paths. Only its first part changes with
        // the variant; the second stays PIT36L.
        const char* Prefix;
        double Podatek, DoZaplaty; // whole złoty
    };
    // 90 000 of business income; PIT-36L less 5 000 health and 700 PIT/O: 84 300 → 16 017 (19 %);
    // PIT-36LS has no health contributions: 89 300 → 16 967; 12 000 paid in advance.
    const TWariant warianty[] = {{false, "rPIT36L.PIT36L.", 16017, 4017},
                                 {true, "rPIT36LS.PIT36L.", 16967, 4967}};
    for (const TWariant& w : warianty) {
        SCOPED_TRACE(w.Prefix);
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferPIT36L> f = Zeznanie(set, w.S);
        ASSERT_TRUE(f);
        // A second reference to the same return, under the general interface that finds fields by
        // analytic.
        TIntfPtr<IDataTransferForm> zeznanie(Form(f));
        for (int i = 0; i < 2; ++i) {
            TIntfPtr<IDataTransferPITB> b = f->GetDataTransferPITB(i, true);
            ASSERT_TRUE(b);
            TIntfPtr<IDataTransferForm> bf(Form(b));
            Wpisz(bf,
                  QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_"
                                 "ppKrajPrzychDG.Kwota"),
                  d.PrzychodB[i]);
            Wpisz(bf,
                  QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_KosztyDG.PITB_"
                                 "ppKrajKosztyDG.Kwota"),
                  d.KosztyB[i]);
        }
        TIntfPtr<IDataTransferPITO> o = f->GetDataTransferPITO(0, true);
        ASSERT_TRUE(o);
        Wpisz(TIntfPtr<IDataTransferForm>(Form(o)),
              QStringLiteral("PITO.Podatnik.PITO_Termomodernizacja.PITO_pp1Termomodernizacja.Kwota"),
              d.Termomodernizacja);
        const QString p = QLatin1String(w.Prefix);
        if (!w.S)
            Wpisz(zeznanie,
                  p + QStringLiteral("PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2.PIT36L_"
                                     "ppSkladkUbezpZdrowotnArt30cUst2Pkt2.Kwota"),
                  d.Zdrowotne);
        // The month is padded to two digits, so 3 gives M03 and 12 gives M12; an unpadded number
        // would not match the field's path.
        for (int mc = 1; mc <= 12; ++mc)
            Wpisz(zeznanie,
                  p + QStringLiteral("PIT36L_ZaplaconZalArt44Ust1Pkt1M%1.Kwota")
                          .arg(mc, 2, 10, QLatin1Char('0')),
                  d.ZaplaconaZaliczka);
        set->Calculate();

        // What the facade reads back is what the model computed, and the same as the model alone gives.
        const TWynik got = Odczytaj(Model(f));
        // Calculated in a separate set that is gone by the time the comparison starts, so the two
        // results share no form.
        const TWynik ref = PrzezModel(d, w.S);
        EXPECT_EQ(got.DochodDG, ref.DochodDG);
        EXPECT_EQ(got.ZPITO, ref.ZPITO);
        EXPECT_EQ(got.DochodPoOdliczeniach, ref.DochodPoOdliczeniach);
        EXPECT_EQ(got.Podstawa, ref.Podstawa);
        EXPECT_EQ(got.Podatek, ref.Podatek);
        EXPECT_EQ(got.PodatekNalezny, ref.PodatekNalezny);
        EXPECT_EQ(got.Wplaty, ref.Wplaty);
        EXPECT_EQ(got.DoZaplaty, ref.DoZaplaty);
        EXPECT_EQ(got.Nadplata, ref.Nadplata);

        // Agreement between the two roads would not reveal a mistake common to both, hence the
        // fixed figures as well.
        EXPECT_EQ(got.DochodDG, Zl(90000));
        EXPECT_EQ(got.ZPITO, Zl(700));
        EXPECT_EQ(got.Podatek, Zl(w.Podatek));
        EXPECT_EQ(got.PodatekNalezny, Zl(w.Podatek));
        EXPECT_EQ(got.Wplaty, Zl(12000));
        // Tax less advances: 16 017 − 12 000 = 4 017 for PIT-36L and 16 967 − 12 000 = 4 967 for
        // PIT-36LS.
        EXPECT_EQ(got.DoZaplaty, Zl(w.DoZaplaty));
        TIntfPtr<IDataTransferItem> nalezny =
            zeznanie->FindItemByAnalytic(p + QStringLiteral("PIT36L_PodatekNalezny.Kwota"));
        ASSERT_TRUE(nalezny);
        EXPECT_EQ(nalezny->GetAsCurr(), Zl(w.Podatek));
        // The same box reached by its symbol instead of its analytic must show the same amount.
        EXPECT_EQ(zeznanie->FindItem(QStringLiteral("PodatekNalezny"))->GetAsCurr(), Zl(w.Podatek));
        TIntfPtr<IDataTransferItem> doZaplaty =
            zeznanie->FindItemByAnalytic(p + QStringLiteral("PIT36L_KwotaDoZaplaty.Kwota"));
        ASSERT_TRUE(doZaplaty);
        EXPECT_EQ(doZaplaty->GetAsCurr(), Zl(w.DoZaplaty));
    }
}

// The return's own full scenario (two PIT/B, PIT/ZG, PIT/DS, PIT/O, PIT/WZ, health contributions, the R&D
// and terminal reliefs, twelve months of advances) typed through the facade alone gives its figures.
TEST(Pit36LFacade, FullScenarioThroughTheFacadeGivesTheReturnsFigures) {
    struct TWariant {
        bool S;
        const char* Prefix;
        double DochodPoOdliczeniach, Podstawa, Podatek, PodatekNalezny, DoZaplaty;
    };
    // PIT-36L: 90 000 + 6 000 from PIT/DS − 5 000 − 700 − 2 000 − 500 = 87 800; less 1 000 from
    // PIT/WZ, 86 800; 19 % of that is 16 492; less 1 000 of foreign tax, 15 492; less 12 000 of
    // advances, 3 492. PIT-36LS leaves out the 6 000 and the 5 000: 86 800, 85 800, 16 302, 15
    // 302, 3 302.
    const TWariant warianty[] = {{false, "rPIT36L.PIT36L.", 87800, 86800, 16492, 15492, 3492},
                                 {true, "rPIT36LS.PIT36L.", 86800, 85800, 16302, 15302, 3302}};
    for (const TWariant& w : warianty) {
        SCOPED_TRACE(w.Prefix);
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferPIT36L> f = Zeznanie(set, w.S);
        ASSERT_TRUE(f);
        TIntfPtr<IDataTransferForm> zeznanie(Form(f));
        const QString p = QLatin1String(w.Prefix);
        // A row is one PIT/B: revenue, then costs.
        const double b[2][2] = {{100000, 40000}, {50000, 20000}};
        for (int i = 0; i < 2; ++i) {
            TIntfPtr<IDataTransferForm> bf(Form(f->GetDataTransferPITB(i, true)));
            Wpisz(bf,
                  QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_"
                                 "ppKrajPrzychDG.Kwota"),
                  b[i][0]);
            Wpisz(bf,
                  QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_KosztyDG.PITB_"
                                 "ppKrajKosztyDG.Kwota"),
                  b[i][1]);
        }
        // The foreign amounts are typed over what the annex would derive.
        TIntfPtr<IDataTransferForm> zg(Form(f->GetDataTransferPITZG(0, true)));
        ASSERT_TRUE(zg);
        zg->FindItemByAnalytic(QStringLiteral("PITZG.PITZG_Panstwo.Tekst"))
            ->SetAsString(QStringLiteral("Niemcy"));
        for (auto [a, v] : {std::pair{"PITZG.PITZG_DochodDGLin.PITZG_ppBPrzychDGLin.Kwota", 20000.0},
                            {"PITZG.PITZG_DochodDGLin.PITZG_ppBKosztyDGLin.Kwota", 5000.0},
                            {"PITZG.PITZG_PodatekDGLin.Kwota", 1000.0}}) {
            TIntfPtr<IDataTransferItem> item = zg->FindItemByAnalytic(QLatin1String(a));
            ASSERT_TRUE(item) << a;
            item->SetAsCurr(Zl(v));
            // Wpisz is not used here because the item is needed once more: the lock keeps the
            // typed amount from being replaced when the set is calculated.
            item->SetCalcLockByUser(true);
        }
        TIntfPtr<IDataTransferForm> ds(Form(f->GetDataTransferPITDS(0, true)));
        ASSERT_TRUE(ds);
        Wpisz(ds, QStringLiteral("PITDS.PITDS_DaneDotyczaceDSPRIndywid[1].PITDS_PrzychDSPRIndywid.Kwota"),
              10000);
        Wpisz(ds, QStringLiteral("PITDS.PITDS_DaneDotyczaceDSPRIndywid[1].PITDS_KosztyDSPRIndywid.Kwota"),
              4000);
        Wpisz(TIntfPtr<IDataTransferForm>(Form(f->GetDataTransferPITO(0, true))),
              QStringLiteral("PITO.Podatnik.PITO_Termomodernizacja.PITO_pp1Termomodernizacja.Kwota"), 700);
        TIntfPtr<IDataTransferForm> wz(Form(f->GetDataTransferPITWZ(0, true)));
        ASSERT_TRUE(wz);
        wz->FindItemByAnalytic(
              QStringLiteral("PITWZ.PITWZ_DaneDluznikIWierzytelNieUreg[1].PITWZ_NazwaDluznikNieUreg.Tekst"))
            ->SetAsString(QStringLiteral("Kontrahent"));
        wz
            ->FindItemByAnalytic(QStringLiteral(
                "PITWZ.PITWZ_DaneDluznikIWierzytelNieUreg[1].PITWZ_NrFaktRachUmowDluzNieUreg.Tekst"))
            ->SetAsString(QStringLiteral("FV 1/2022"));
        wz
            ->FindItemByAnalytic(QStringLiteral(
                "PITWZ.PITWZ_DaneDluznikIWierzytelNieUreg[1].PITWZ_DataFaktRachUmowDluzNieUreg.Data"))
            ->SetAsDate(TPFData::DateToDays(QDate(2022, 3, 1)));
        // This is the 1 000 by which the tax base ends up below the income after deductions.
        Wpisz(wz,
              QStringLiteral("PITWZ.PITWZ_DaneDluznikIWierzytelNieUreg[1].PITWZ_WartWierzytDluzNieUreg."
                             "PITWZ_ppWartWierzytDluzNieUregNaZezn.Kwota"),
              1000);
        if (!w.S)
            Wpisz(zeznanie,
                  p + QStringLiteral("PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2.PIT36L_"
                                     "ppSkladkUbezpZdrowotnArt30cUst2Pkt2.Kwota"),
                  5000);
        Wpisz(zeznanie,
              p + QStringLiteral("PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj.PIT36L_"
                                 "ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj.Kwota"),
              2000);
        Wpisz(zeznanie,
              p + QStringLiteral("PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd.PIT36L_"
                                 "ppOdliczZTytWydatkTerminalPlatniczArt26hd.Kwota"),
              500);
        // Adjacent literals join, so the list holds two paths, not six: one flag for the kind of
        // expense and one for the kind of taxpayer. Both belong to the 500 entered above.
        for (const char* a : {"PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd.PIT36L_"
                              "ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow."
                              "WydatkiOkreslWArt26hdUst1Ustawy.Logiczny",
                              "PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd.PIT36L_"
                              "ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika."
                              "PodatnikInnyNizPowyzej.Logiczny"}) {
            TIntfPtr<IDataTransferItem> item = zeznanie->FindItemByAnalytic(p + QLatin1String(a));
            ASSERT_TRUE(item) << a;
            item->SetAsBool(true);
        }
        for (int mc = 1; mc <= 12; ++mc) {
            // The two-digit month is made once and used for the advance due and the advance paid,
            // which are equal in every month.
            const QString nr = QStringLiteral("%1").arg(mc, 2, 10, QLatin1Char('0'));
            Wpisz(zeznanie, p + QStringLiteral("PIT36L_NaleznZalArt44Ust1Pkt1M%1.Kwota").arg(nr), 1000);
            Wpisz(zeznanie, p + QStringLiteral("PIT36L_ZaplaconZalArt44Ust1Pkt1M%1.Kwota").arg(nr), 1000);
        }
        Wpisz(zeznanie, p + QStringLiteral("PIT36L_ZaliczkaDG.Kwota"), 12000);
        set->Calculate();

        // Reads through the facade alone. A missing field is reported and gives −1, which none of
        // the expected figures equals, so the comparison fails too instead of crashing on a null
        // item.
        auto czytaj = [&](const char* pAnalityka) {
            TIntfPtr<IDataTransferItem> item = zeznanie->FindItemByAnalytic(p + QLatin1String(pAnalityka));
            EXPECT_TRUE(item) << pAnalityka;
            return item ? item->GetAsCurr().ToDouble() : -1;
        };
        EXPECT_EQ(czytaj("PIT36L_DochodDG.Kwota"), 90000);
        EXPECT_EQ(czytaj("PIT36L_DochodPoOdliczeniach.Kwota"), w.DochodPoOdliczeniach);
        EXPECT_EQ(czytaj("PIT36L_PodstawaObliczeniaPodatku.Kwota"), w.Podstawa);
        EXPECT_EQ(czytaj("PIT36L_ObliczonyPodatek.Kwota"), w.Podatek);
        EXPECT_EQ(czytaj("PIT36L_PodatekNalezny.Kwota"), w.PodatekNalezny);
        EXPECT_EQ(czytaj("PIT36L_KwotaDoZaplaty.Kwota"), w.DoZaplaty);
        // The amounts behind the steps of the calculation: 10 000 − 4 000 = 6 000 from PIT/DS, the
        // claim from PIT/WZ, and the foreign tax that turns 16 492 into 15 492.
        if (!w.S) {
            EXPECT_EQ(czytaj("PIT36L_DochodDSPR.Kwota"), 6000);
            EXPECT_EQ(czytaj("PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8.Kwota"), 1000);
            EXPECT_EQ(czytaj("PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5.Kwota"), 1000);
        }
        // Whole złoty in the S variant.
        EXPECT_EQ(
            dynamic_cast<TKwota2NieujemnaORTKwotaCNieujemna*>(Model(f)->PIT36L_KwotaDoZaplaty)->Rounded(),
            w.S);
    }
}

} // namespace pit36l_facade_test
