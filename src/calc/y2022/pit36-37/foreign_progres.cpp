// The person's foreign income by the method of progression: the section box that raises the base of the tax
// rate, its method choice, the per-source sums of part A of the PIT/ZG annexes with the employment and art.
// 13 cost limits, and the employment groups and art. 13 counts both methods share.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

namespace foreign_progres_cpp {

// Tolerates a null form and answers false for it, so a caller can hand over the result of
// KontekstowyFormularzWezla unchecked and dereference the form once this has passed. True needs
// both: not a PIT-37 and GetSTypeFormul() not set.
bool PgNie37NieS(TPITSkala* z) {
    return z && !z->CzyPIT37() && !z->GetSTypeFormul();
}
// DoCalculate can run outside the calculation pass as well, so this flag decides whether a field
// may be rewritten from the annexes. ZgOgraniczArt13 relies on the opposite answer: it gives its
// information line when Calculation() is false.
bool PgLiczenie(TFormNode* n) {
    return n->GlobalSettings()->Calculation();
}
bool PgSprawdzWszystko(TFormNode* n) {
    return n->GlobalSettings()->CheckAllErrors();
}

// Keeps a choice's result mark across an automatic selection.
struct TPgZachowajWynik {
    // Borrowed pointer: the guard neither owns nor frees the field, which must outlive it.
    TPoleFormularza* Pole;
    bool Wynik;
    // Reads the mark at once and dereferences p, so null has to be ruled out before the guard is
    // built, as PgWybierz does.
    explicit TPgZachowajWynik(TPoleFormularza* p) : Pole(p), Wynik(p->GetIsResultField()) {}
    // Puts the remembered mark back when the scope ends, whatever the selection did to it in
    // between. For example, a mark that was false before the selection is false again afterwards.
    ~TPgZachowajWynik() { Pole->SetIsResultField(Wynik); }
};

// Selects an option on the program's behalf. A null choice, or one for which DochodyZewnetrzny
// answers true, is left as it stands, and PgOproznij respects the same condition when clearing.
void PgWybierz(TPFEnum* pWybor, TEnumItem* pOpcja) {
    if (!pWybor || DochodyZewnetrzny(pWybor)) return;
    // The guard needs a name so that it lives until the function returns. An unnamed temporary
    // would be destroyed at the end of this statement and restore the mark before the selection
    // had happened.
    TPgZachowajWynik z(pWybor);
    DochodyWybierz(pOpcja);
}
// Clears a choice that no longer applies. The GetEmpty test skips one that is already empty, so
// repeated calculations do not write to it again.
void PgOproznij(TPFEnum* pWybor) {
    if (pWybor && !DochodyZewnetrzny(pWybor) && !pWybor->GetEmpty()) pWybor->SetEmpty(true);
}

// First step of the employment paths, shared by the choices below and by the amounts in
// TZgKwotaSP. Path steps are class names held as text, so renaming an annex class means changing
// them here by hand; the compiler will not notice.
const QString PgkSekcjaSP = QStringLiteral("TPITZG_StosunekPracy");

// The path of an employment choice of part A or B of an annex.
QStringList PgSciezkaWyboruSP(bool pProporcja, const char* pWybor) {
    // Proportion reads part B and progression part A; the two paths differ in that letter alone.
    // pWybor is the class name without its prefix: "KosztySPIloscSP" becomes
    // "TPITZG_ppBKosztySPIloscSP" as the fifth step.
    if (pProporcja)
        return {PgkSekcjaSP, "TPITZG_BDochodSP", "TPITZG_ppBSPBezAutors50Proc",
                "TPITZG_ppBKosztySPBezAutorskDodatkInf",
                QStringLiteral("TPITZG_ppB") + QString::fromLatin1(pWybor)};
    // The same five levels for part A: "KosztySPInfoDojazd" ends the path as
    // "TPITZG_ppAKosztySPInfoDojazd".
    return {PgkSekcjaSP, "TPITZG_ADochodSP", "TPITZG_ppASPBezAutors50Proc",
            "TPITZG_ppAKosztySPBezAutorskDodatkInf",
            QStringLiteral("TPITZG_ppA") + QString::fromLatin1(pWybor)};
}

// A choice hangs under the group's Inf node, so the group is looked up through the context rather
// than with Parent(). It gives the choice access to the costs and to its sibling choices; callers
// test the result for null.
TZgGrupaSP* PgGrupaWyboru(TFormNode* pWybor) {
    return pWybor->GetContextClass<TZgGrupaSP>();
}

// Counterpart of ZgSekcjaOsoby for the proportion method. Null comes back when the node has no
// person's calculation in its context or the box is absent or of another type. Unlike
// ZgSekcjaOsoby, it needs a non-null node.
TPIT36_PodatekZaplaconyZaGranica* PgPodatekOsoby(TFormNode* pWezel) {
    auto* o = pWezel->GetContextClass<TObliczeniePodatkuOsoby>();
    return o ? dynamic_cast<TPIT36_PodatekZaplaconyZaGranica*>(o->PIT36_PodatekZaplaconyZaGranica) : nullptr;
}

// A person without the proportion box counts as "not by the program", so the employment income is
// then not recalculated.
bool PgProporcjaPrzezProgram(TFormNode* pWezel) {
    TPIT36_PodatekZaplaconyZaGranica* p = PgPodatekOsoby(pWezel);
    return p && p->PrzezProgram();
}
// The progression answer comes from the section box, whose PrzezProgram reads the method choice. A
// missing box gives false, just as for proportion.
bool PgProgresjaPrzezProgram(TFormNode* pWezel) {
    TPIT36_DochodyOsiagnieteZaGranica* s = ZgSekcjaOsoby(pWezel);
    return s && s->PrzezProgram();
}

// The art. 13 mismatch finding: the proportion text has "zaznaczono" before the first option.
QString PgTekstNiezgodnosciArt13(bool pProporcja) {
    // Leaves two %s open: the first takes the number of the field on the annex, the second that of
    // the field on the return. TZgIloscPodm::DoCheckErrors passes them in this order.
    return QStringLiteral("Przynajmniej na jednym załączniku PIT/ZG w poz. %s ") +
           (pProporcja ? QStringLiteral("zaznaczono ") : QString()) +
           QStringLiteral(
               "\"Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
               "prawnych\", a w poz. %s zaznaczono \"Z JEDNEGO stosunku prawnego\" - popraw zaznaczenia.");
}

// %1 is replaced with the point number before the message is built, so for Punkt() equal to 7 the
// text reads "art. 13 pkt 7".
const QString PgkBrakIlosciArt13 =
    QStringLiteral("Nie określono ilości stosunków prawnych dotyczących kosztów uzyskania "
                   "przychodu z tytułu źródeł przychodów wymienionych w art. 13 pkt %1 "
                   "ustawy.");

} // namespace foreign_progres_cpp

using namespace foreign_progres_cpp;

// Way from a node of the person's calculation to that person's section box. A null node, a node
// outside such a calculation and a box of another type all give null, so callers must test the
// result.
TPIT36_DochodyOsiagnieteZaGranica* ZgSekcjaOsoby(TFormNode* pWezel) {
    auto* o = pWezel ? pWezel->GetContextClass<TObliczeniePodatkuOsoby>() : nullptr;
    return o ? dynamic_cast<TPIT36_DochodyOsiagnieteZaGranica*>(o->PIT36_DochodyOsiagnieteZaGranica)
             : nullptr;
}

// ---------------------------------------------------------------- option sets

void TPIT36_IloscStosunkowPracy::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The stored option pointers are what the rest of the code works with: it compares and selects
    // ZJednegoSP and ZWieluSP by pointer. The caption is display text and can change without
    // affecting the calculation.
    ZJednegoSP = AddEnum<TSkala_ZJednegoSP>();
    ZJednegoSP->SetCaption(QStringLiteral("Z jednego stosunku pracy"));
    ZWieluSP = AddEnum<TZWieluSP>();
    ZWieluSP->SetCaption(QStringLiteral("Z wielu stosunków pracy"));
}
// BezDojazdu is the fallback PgUstalWyborSP selects when no annex shows commuting. ZDojazdem also
// influences another choice: PgUstalDodatek derives the separation allowance from it.
void TPIT36_InfoDojazd::InitializeChilds() {
    TPFEnum::InitializeChilds();
    BezDojazdu = AddEnum<TSkala_BezDojazdu>();
    BezDojazdu->SetCaption(QStringLiteral("Bez dojazdu z innej miejscowości"));
    ZDojazdem = AddEnum<TZDojazdem>();
    ZDojazdem->SetCaption(QStringLiteral("Dojazd z innej miejscowości"));
}
// Here the affirmative option is added first, unlike in the two sets above. Code that needs an
// option should use the named member and not a position in the list.
void TPIT36_DodatekZaRozlake::InitializeChilds() {
    TPFEnum::InitializeChilds();
    BylWyplDodatekZaRozlake = AddEnum<TBylWyplDodatekZaRozlake>();
    BylWyplDodatekZaRozlake->SetCaption(QStringLiteral("Był wypłacany dodatek za rozłąkę"));
    NieBylWyplDodatekZaRozlake = AddEnum<TSkala_NieBylWyplDodatekZaRozlake>();
    NieBylWyplDodatekZaRozlake->SetCaption(QStringLiteral("Nie był wypłacany dodatek za rozłąkę"));
}
// Reuses the option classes of the employment count with other captions, so a class test alone
// does not tell the two sets apart. PgTekstNiezgodnosciArt13 quotes both captions word for word;
// keep its wording in step when changing them.
void TPIT36_IloscStosunkowPrawnych::InitializeChilds() {
    TPFEnum::InitializeChilds();
    ZJednegoSP = AddEnum<TSkala_ZJednegoSP>();
    ZJednegoSP->SetCaption(QStringLiteral("Z JEDNEGO stosunku prawnego"));
    ZWieluSP = AddEnum<TZWieluSP>();
    ZWieluSP->SetCaption(
        QStringLiteral("Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu "
                       "KILKU stosunków prawnych"));
}

// ---------------------------------------------------------------- employment choices

namespace foreign_progres_cpp {

// The shared steps of the count and commuting choices: set from the annexes, then compared with them.
void PgUstalWyborSP(TPFEnum* pWybor, bool pProporcja, const char* pKlasaWyboru, const QString& pKlasaOpcjiZG,
                    TEnumItem* pGdyJest, TEnumItem* pInaczej) {
    // The same routine serves the count and the commuting choice. The caller supplies the annex
    // choice, the annex option to look for and the two options of the return to pick from.
    TPITSkala* z = KontekstowyFormularzWezla(pWybor);
    TZgGrupaSP* g = PgGrupaWyboru(pWybor);
    // Outside the calculation pass the choice keeps what it holds. These early returns leave the
    // value alone, in contrast to the empty-costs case below, which clears it.
    if (!g || !PgLiczenie(pWybor) || !ZgDozwolona(z, pWybor)) return;
    // The two methods are admitted by different tests: proportion by PgNie37NieS, progression by
    // ZeznaniePIT36NieS.
    if (pProporcja ? !PgNie37NieS(z) : !ZeznaniePIT36NieS(z)) return;
    // The answer matters just for limiting costs. With no costs a leftover choice would look like
    // a statement by the taxpayer, so it is cleared instead of being set to the fallback.
    if (!NiePuste(g->Koszty)) {
        PgOproznij(pWybor);
        return;
    }
    // The pointer that is returned turns into a yes or no: one annex of the person with the option
    // is enough. With two annexes, one marked "one job" and the other "many", the search for
    // TPITZG_ZWieluSP succeeds and the return gets ZWieluSP.
    const bool jest =
        ZgPierwszyWybor(z, pWybor->GetKogoPole(), PgSciezkaWyboruSP(pProporcja, pKlasaWyboru), pKlasaOpcjiZG);
    // No hit selects pInaczej, so while there are costs the choice does not stay blank, unless
    // PgWybierz holds back because of DochodyZewnetrzny.
    PgWybierz(pWybor, jest ? pGdyJest : pInaczej);
}

// pOpcje: the finding names the two options instead of the two choices.
void PgSprawdzNiezgodnosc(TPFEnum* pWybor, bool pProporcja, const char* pKlasaWyboru,
                          const QString& pKlasaOpcjiZG, TEnumItem* pWybranaNaZeznaniu, const QString& pTekst,
                          bool pOpcje = false) {
    TPITSkala* z = KontekstowyFormularzWezla(pWybor);
    // A contradiction can arise in one direction: the return says "one", "no commuting" or "not
    // paid" while an annex says the opposite. If the other option is selected on the return, there
    // is nothing to compare.
    if (!DochodyWybrane(pWybranaNaZeznaniu)) return;
    // The search returns the choice field on the annex; the cast to TPFEnum is needed to walk its
    // options below.
    auto* zg = dynamic_cast<TPFEnum*>(ZgPierwszyWybor(
        z, pWybor->GetKogoPole(), PgSciezkaWyboruSP(pProporcja, pKlasaWyboru), pKlasaOpcjiZG));
    if (!zg) return;
    // By default the message names the two choice fields. With pOpcje these numbers are replaced
    // by those of the individual options.
    QString naZG = SkalaNumerPola(zg), tutaj = SkalaNumerPola(pWybor);
    if (pOpcje) {
        // Looks for the option by class. If none matches, naZG keeps the number of the whole
        // choice, so the message still has something to name.
        for (int i = 0; i < zg->EnumCount(); ++i)
            if (TEnumItem* o = zg->GetItems(i); o && JestKlasy(o, pKlasaOpcjiZG)) naZG = SkalaNumerPola(o);
        tutaj = SkalaNumerPola(pWybranaNaZeznaniu);
    }
    // The order of the list fills the %s marks of the text: the annex field first, the field on
    // the return second. The three texts below are worded for this order.
    pWybor->AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false, pTekst), {naZG, tutaj});
}

// The three mismatch texts share one shape, with %s for the annex and then %s for the return.
// Swapping the marks in a translation or rewording would make the message point to the wrong form.
const QString PgkNiezgodnoscIlosc =
    QStringLiteral("Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"wiele\" "
                   "stosunków pracy, a w poz. %s zaznaczono \"jeden\" stosunek pracy - "
                   "popraw zaznaczenia.");
const QString PgkNiezgodnoscDojazd =
    QStringLiteral("Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"z "
                   "dojazdem\" z innej miejscowości, a w poz. %s zaznaczono \"bez dojazdu\" "
                   "z innej miejscowości - popraw zaznaczenia.");
const QString PgkNiezgodnoscDodatek =
    QStringLiteral("Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"był "
                   "wypłacany\" dodatek za rozłąkę, a w poz. %s zaznaczono \"nie był "
                   "wypłacany\" dodatek za rozłąkę - popraw zaznaczenia.");

// Unlike the other two choices, the allowance is not taken from the annexes. It follows from the
// commuting choice, which therefore has to be settled before this runs.
void PgUstalDodatek(TPIT36_DodatekZaRozlake* pWybor, bool pProporcja) {
    TPITSkala* z = KontekstowyFormularzWezla(pWybor);
    TZgGrupaSP* g = PgGrupaWyboru(pWybor);
    if (!g || !z || !PgLiczenie(pWybor) || !ZgDozwolona(z, pWybor) || z->GetSTypeFormul()) return;
    // Progression demands a PIT-36 explicitly; for proportion the exclusion of the S variant in
    // the line above is sufficient.
    if (!pProporcja && !z->CzyPIT36()) return;
    if (!NiePuste(g->Koszty)) {
        PgOproznij(pWybor);
        return;
    }
    // Commuting forces "not paid". Without commuting, both answers are possible, so an existing
    // choice stays as it is and an empty one stays empty for PgSprawdzWyborSP to report on.
    if (g->Inf && g->Inf->Dojazd && DochodyWybrane(g->Inf->Dojazd->ZDojazdem))
        PgWybierz(pWybor, pWybor->NieBylWyplDodatekZaRozlake);
}

// pRodzaj is 1 for the count, 2 for commuting and any other value for the allowance. It must agree
// with the real class of pWybor, since the static_casts below rely on it without a test at run
// time.
void PgSprawdzWyborSP(TPFEnum* pWybor, int pRodzaj, bool pProporcja) {
    TPITSkala* z = KontekstowyFormularzWezla(pWybor);
    TZgGrupaSP* g = PgGrupaWyboru(pWybor);
    // PgNie37NieS also rejects a null form, and InCheckPass keeps findings out of the other
    // passes.
    if (!g || !PgNie37NieS(z) || !pWybor->InCheckPass()) return;
    if (pRodzaj == 1) {
        // Two separate questions follow: whether the choice was made although there are costs, and
        // whether it agrees with the annexes. The second returns at once when the choice is empty,
        // so a blank choice does not produce a mismatch as well.
        ErrIfEnumEmptyA(PgSprawdzWszystko(pWybor), g->Koszty, pWybor);
        PgSprawdzNiezgodnosc(pWybor, pProporcja, "KosztySPIloscSP", QStringLiteral("TPITZG_ZWieluSP"),
                             static_cast<TPIT36_IloscStosunkowPracy*>(pWybor)->ZJednegoSP,
                             PgkNiezgodnoscIlosc);
    } else if (pRodzaj == 2) {
        ErrIfEnumEmptyB(PgSprawdzWszystko(pWybor), g->Koszty, pWybor);
        PgSprawdzNiezgodnosc(pWybor, pProporcja, "KosztySPInfoDojazd", QStringLiteral("TPITZG_ZDojazdem"),
                             static_cast<TPIT36_InfoDojazd*>(pWybor)->BezDojazdu, PgkNiezgodnoscDojazd);
    } else {
        // The allowance check additionally gets the commuting option, because the allowance
        // depends on it. Null is passed when the group has no commuting choice.
        ErrIfEnumEmptyC(PgSprawdzWszystko(pWybor), g->Koszty, pWybor,
                        g->Inf && g->Inf->Dojazd ? g->Inf->Dojazd->ZDojazdem : nullptr);
        // The last argument makes progression name the two options in the message, while
        // proportion names the two choice fields.
        PgSprawdzNiezgodnosc(pWybor, pProporcja, "KosztySPDodatekZaRozlake",
                             QStringLiteral("TPITZG_BylWyplDodatekZaRozlake"),
                             static_cast<TPIT36_DodatekZaRozlake*>(pWybor)->NieBylWyplDodatekZaRozlake,
                             PgkNiezgodnoscDodatek, !pProporcja);
    }
}

} // namespace foreign_progres_cpp

// The pattern of the six choice classes: the base step runs first, then a shared routine with the
// method flag, false for progression. The annex option TPITZG_ZWieluSP is paired with ZWieluSP
// here, and the same names appear again in PgSprawdzWyborSP; change them together, or calculation
// and check will look at different annex fields.
void TPIT36_ZagranicaKosztySPIloscSPMetProgres::DoCalculate() {
    TPIT36_IloscStosunkowPracy::DoCalculate();
    PgUstalWyborSP(this, false, "KosztySPIloscSP", QStringLiteral("TPITZG_ZWieluSP"), ZWieluSP, ZJednegoSP);
}
void TPIT36_ZagranicaKosztySPIloscSPMetProgres::DoCheckErrors() {
    TPIT36_IloscStosunkowPracy::DoCheckErrors();
    PgSprawdzWyborSP(this, 1, false);
}
// One annex with commuting makes the whole return "with commuting"; without a hit BezDojazdu is
// selected.
void TPIT36_ZagranicaKosztySPInfoDojazdMetProgres::DoCalculate() {
    TPIT36_InfoDojazd::DoCalculate();
    PgUstalWyborSP(this, false, "KosztySPInfoDojazd", QStringLiteral("TPITZG_ZDojazdem"), ZDojazdem,
                   BezDojazdu);
}
void TPIT36_ZagranicaKosztySPInfoDojazdMetProgres::DoCheckErrors() {
    TPIT36_InfoDojazd::DoCheckErrors();
    PgSprawdzWyborSP(this, 2, false);
}
// Goes through PgUstalDodatek and not PgUstalWyborSP, because the value depends on the sibling
// choice rather than on a search of the annexes.
void TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres::DoCalculate() {
    TPIT36_DodatekZaRozlake::DoCalculate();
    PgUstalDodatek(this, false);
}
void TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres::DoCheckErrors() {
    TPIT36_DodatekZaRozlake::DoCheckErrors();
    PgSprawdzWyborSP(this, 3, false);
}
// The flag true moves the search to part B, takes the costs from the proportion group and applies
// PgNie37NieS as the admission test.
void TPIT36_ZagranicaKosztySPIloscSPMetProporcjon::DoCalculate() {
    TPIT36_IloscStosunkowPracy::DoCalculate();
    PgUstalWyborSP(this, true, "KosztySPIloscSP", QStringLiteral("TPITZG_ZWieluSP"), ZWieluSP, ZJednegoSP);
}
void TPIT36_ZagranicaKosztySPIloscSPMetProporcjon::DoCheckErrors() {
    TPIT36_IloscStosunkowPracy::DoCheckErrors();
    PgSprawdzWyborSP(this, 1, true);
}
void TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon::DoCalculate() {
    TPIT36_InfoDojazd::DoCalculate();
    PgUstalWyborSP(this, true, "KosztySPInfoDojazd", QStringLiteral("TPITZG_ZDojazdem"), ZDojazdem,
                   BezDojazdu);
}
void TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon::DoCheckErrors() {
    TPIT36_InfoDojazd::DoCheckErrors();
    PgSprawdzWyborSP(this, 2, true);
}
void TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon::DoCalculate() {
    TPIT36_DodatekZaRozlake::DoCalculate();
    PgUstalDodatek(this, true);
}
void TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon::DoCheckErrors() {
    TPIT36_DodatekZaRozlake::DoCheckErrors();
    PgSprawdzWyborSP(this, 3, true);
}

// ---------------------------------------------------------------- employment amounts and groups

void TZgKwotaSP::DoCalculate() {
    // The base step comes first, so what is set below has the last word.
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // Returns without clearing: in a pass or on a form where the field is not calculated, the last
    // value remains.
    if (!PgLiczenie(this) || !PgNie37NieS(z)) return;
    // Progression sums part A of the annexes. Proportion does not read the annexes here but takes
    // the foreign part already held in the person's employment income.
    if (!Proporcja()) {
        // The index is Rodzaj() - 1, so Rodzaj() must lie between 1 and 6; nothing checks this.
        // The order must match both the group choice below and the switch of the proportion
        // branch.
        static const char* const kPola[6] = {
            "TPITZG_ppAPrzychSP",          "TPITZG_ppAKosztySPKw",           "TPITZG_ppAKosztySPBilety",
            "TPITZG_ppAKosztySPAutorskie", "TPITZG_ppAPrzychSP50ProcKoszty", "TPITZG_ppAKosztySP50Proc"};
        // Kinds 1 to 4 belong to the group without 50% costs, 5 and 6 to the one with them. Kind
        // 5, for instance, reads TPITZG_ppAPrzychSP50ProcKoszty under TPITZG_ppASPZAutors50Proc.
        const char* grupa = Rodzaj() <= 4 ? "TPITZG_ppASPBezAutors50Proc" : "TPITZG_ppASPZAutors50Proc";
        UstawLubOproznij(
            this, ZgSuma(z, GetKogoPole(), {PgkSekcjaSP, "TPITZG_ADochodSP", grupa, kPola[Rodzaj() - 1]}));
        return;
    }
    TDochodyStosunekPracy* sp =
        z->DochodyStosunekPracy ? z->DochodyStosunekPracy->DochodyOsoby(GetKogoPole()) : nullptr;
    // Without an employment source for this person the field keeps its value; it is not emptied.
    if (!sp) return;
    TKwota2Nieujemna* zrodlo = nullptr;
    switch (Rodzaj()) {
    case 1:
        zrodlo = sp->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr;
        break;
    case 2:
        zrodlo = sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36_ppKosztySPKwZagr;
        break;
    case 3:
        zrodlo = sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPZagrBilety;
        break;
    case 4:
        zrodlo = sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPAutorskie->PIT36_ppKosztySPAutorskieZagr;
        break;
    case 5:
        zrodlo = sp->PIT36PIT37_PrzychSP50ProcKoszty->PIT36_ppPrzychSP50ProcKosztyZagr;
        break;
    // Takes kind 6, the 50% costs; any unexpected kind would land here as well.
    default:
        zrodlo = sp->PIT36PIT37_KosztySP50Proc->PIT36_ppKosztySP50ProcZagr;
        break;
    }
    // A list of one: the single source is carried over through the same helper that forms the
    // larger sums.
    DochodyUstawSume(this, {zrodlo});
}

void TZgKosztyPoLimicieSP::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* g = dynamic_cast<TZgGrupaSP*>(Parent());
    // Proportion limits the costs in both passes, progression in the calculation pass alone. The
    // parent must be the group, because the uncapped costs and the choices are reached through it.
    if (!g || !g->Inf || !PgNie37NieS(z) || (!Proporcja() && !PgLiczenie(this))) return;
    TPIT36_IloscStosunkowPracy* ilosc = g->Inf->Ilosc;
    TPIT36_InfoDojazd* dojazd = g->Inf->Dojazd;
    // The limit depends on both choices, so they have to be settled beforehand. Mind the argument
    // order: commuting comes before the count here, whereas ErrKosztyPracyLimit and
    // KosztyPracyPrzekraczajaLimit take the count first.
    ObliczKosztyPracyZLimitem(dojazd, ilosc, dojazd->ZDojazdem, GlobalSettings(), this, g->Koszty,
                              ilosc->ZJednegoSP, ilosc->ZWieluSP, dojazd->BezDojazdu);
}

void TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres::InitializeChilds() {
    TZgInfSP::InitializeChilds();
    // One child, two pointers: the specific member keeps the exact type, while Ilosc is the
    // base-class view used by code shared between the methods. Without the second assignment that
    // shared code would not find the child. The pattern repeats in the groups below.
    Ilosc = PIT36_ZagranicaKosztySPIloscSPMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPIloscSPMetProgres>(this);
    Dojazd = PIT36_ZagranicaKosztySPInfoDojazdMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPInfoDojazdMetProgres>(this);
    Dodatek = PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres>(this);
}
void TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon::InitializeChilds() {
    TZgInfSP::InitializeChilds();
    // Fills the same three shared pointers with the proportion classes, so TZgKosztyPoLimicieSP
    // and the checks need no knowledge of the method when reading the choices.
    Ilosc = PIT36_ZagranicaKosztySPIloscSPMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPIloscSPMetProporcjon>(this);
    Dojazd = PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon>(this);
    Dodatek = PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon>(this);
}

void TPIT36_ZagranicaSPBezAutors50ProcMetProgres::InitializeChilds() {
    TZgGrupaSP::InitializeChilds();
    Przychod = PIT36_ZagranicaPrzychodSPMetProgres = DochodyPole<TPIT36_ZagranicaPrzychodSPMetProgres>(this);
    Koszty = PIT36_ZagranicaKosztySPKwMetProgres = DochodyPole<TPIT36_ZagranicaKosztySPKwMetProgres>(this);
    // Koszty holds the entered or summed costs and PoLimicie the amount left after the limit. Both
    // are kept because the income calculation and the limit message need the two side by side.
    PoLimicie = PIT36_ZagranicaKosztySPKwPoLimicieMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres>(this);
    Inf = PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres>(this);
    Bilety = PIT36_ZagranicaKosztySPBiletyMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPBiletyMetProgres>(this);
    Autorskie = PIT36_ZagranicaKosztySPAutorskieMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztySPAutorskieMetProgres>(this);
}
void TPIT36_ZagranicaSPBezAutors50ProcProporcjon::InitializeChilds() {
    TZgGrupaSP::InitializeChilds();
    // Same roles as in the progression group; the child classes differ, and through them the
    // source of the amounts.
    Przychod = PIT36_ZagranicaPrzychodSPMetProporcjon =
        DochodyPole<TPIT36_ZagranicaPrzychodSPMetProporcjon>(this);
    Koszty = PIT36_ZagranicaKosztySPKwMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPKwMetProporcjon>(this);
    PoLimicie = PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon>(this);
    Inf = PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon>(this);
    Bilety = PIT36_ZagranicaKosztySPBiletyMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPBiletyMetProporcjon>(this);
    Autorskie = PIT36_ZagranicaKosztySPAutorskieMetProporcjon =
        DochodyPole<TPIT36_ZagranicaKosztySPAutorskieMetProporcjon>(this);
}
void TPIT36_ZagranicaSPZAutors50ProcMetProgres::InitializeChilds() {
    TZgGrupaSP50::InitializeChilds();
    // Revenue and costs of the 50% group stand alone: there is no capped field and no choice here,
    // as the employment limit concerns the other group.
    Przychod50 = PIT36_ZagranicaPrzychodSP50ProcMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodSP50ProcMetProgres>(this);
    Koszty50 = PIT36_Zagranica50ProcKosztySPMetProgres =
        DochodyPole<TPIT36_Zagranica50ProcKosztySPMetProgres>(this);
}
void TPIT36_ZagranicaSPZAutors50ProcMetProporcjon::InitializeChilds() {
    TZgGrupaSP50::InitializeChilds();
    Przychod50 = PIT36_ZagranicaPrzychodSP50ProcMetProporcjon =
        DochodyPole<TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon>(this);
    Koszty50 = PIT36_Zagranica50ProcKosztySPMetProporcjon =
        DochodyPole<TPIT36_Zagranica50ProcKosztySPMetProporcjon>(this);
}

void TPIT36_ZagranicaDochodSPMetProgres::InitializeChilds() {
    TZgDochodSP::InitializeChilds();
    // TZgDochodSP does nothing until both groups are set, so a derived class has to assign Grupa
    // and Grupa50 alike.
    Grupa = PIT36_ZagranicaSPBezAutors50ProcMetProgres =
        DochodyPole<TPIT36_ZagranicaSPBezAutors50ProcMetProgres>(this);
    Grupa50 = PIT36_ZagranicaSPZAutors50ProcMetProgres =
        DochodyPole<TPIT36_ZagranicaSPZAutors50ProcMetProgres>(this);
}
void TPIT36_ZagranicaDochodSPMetProporcjon::InitializeChilds() {
    TZgDochodSP::InitializeChilds();
    Grupa = PIT36_ZagranicaSPBezAutors50ProcProporcjon =
        DochodyPole<TPIT36_ZagranicaSPBezAutors50ProcProporcjon>(this);
    Grupa50 = PIT36_ZagranicaSPZAutors50ProcMetProporcjon =
        DochodyPole<TPIT36_ZagranicaSPZAutors50ProcMetProporcjon>(this);
}

void TZgDochodSP::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // A missing group ends the calculation early; past this point both can be dereferenced.
    if (!PgNie37NieS(z) || !Grupa || !Grupa50) return;
    // Each method asks its own box whether the program is to compute the income. The same person
    // can have one method calculated by the program and the other entered by hand.
    if (!(Proporcja() ? PgProporcjaPrzezProgram(this) : PgProgresjaPrzezProgram(this))) {
        // The progression income goes with the user's choice; the proportion income keeps its last value.
        if (!Proporcja()) SetEmpty(true);
        return;
    }
    // Receives the uncapped costs and the capped ones, since PoLimicie already reflects the limit
    // while Koszty is the amount before it. It works on fields that must be up to date by now;
    // this field is passed last.
    ObliczKwotePoOdliczeniach(Grupa->Przychod, Grupa->Koszty, Grupa->Bilety, Grupa->PoLimicie,
                              Grupa50->Koszty50, Grupa50->Przychod50, Grupa->Autorskie, this);
}

void TZgDochodSP::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!PgNie37NieS(z) || !Grupa || !Grupa->Inf || !InCheckPass()) return;
    // Doubles as the switch for the message: it stays null when the user computes the amount, and
    // then nothing is reported about a limit the program did not apply.
    TPoleFormularza* informuj = nullptr;
    if (Proporcja()) {
        TPIT36_PodatekZaplaconyZaGranica* p = PgPodatekOsoby(this);
        // For proportion the message is attached to the first field of the tax-paid-abroad box,
        // for progression to the section box itself, not to this inner income field.
        if (p && p->PrzezProgram()) informuj = p->PIT36_pp1PodatekZaplaconyZaGranica;
    } else if (PgProgresjaPrzezProgram(this)) {
        informuj = ZgSekcjaOsoby(this);
    }
    if (!informuj) return;
    TPIT36_IloscStosunkowPracy* ilosc = Grupa->Inf->Ilosc;
    TPIT36_InfoDojazd* dojazd = Grupa->Inf->Dojazd;
    // Takes the count before the commuting choice, the reverse of the order in
    // TZgKosztyPoLimicieSP::DoCalculate.
    ErrKosztyPracyLimit(ilosc, dojazd, dojazd->ZDojazdem, GlobalSettings(), informuj, Grupa->PoLimicie,
                        Grupa->Bilety, Grupa->Koszty, ilosc->ZJednegoSP, ilosc->ZWieluSP, dojazd->BezDojazdu);
}

// ---------------------------------------------------------------- part A sums

namespace foreign_progres_cpp {

// When a part-A sum is written: A calculation pass, not PIT-37, not PIT-36S; B the same, PIT-36S too; C as A,
// otherwise emptied in the calculation pass; D both passes, person allowed, not PIT-37, not PIT-36S,
// otherwise emptied; E both passes, not PIT-37, an ordinary PIT-36 and an annex of the person.
enum class TPgKiedy { A, B, C, D, E };

struct TPgSumaA {
    TPgKiedy Kiedy;
    // A row may list several paths; TZgSumaA adds up what they yield.
    QList<QStringList> Sciezki;
};

// pNr counts from 1 and must lie between 1 and 19, as the index is not checked. It is the Wiersz()
// of the field, so position in the table is what ties a field to its annex sources.
const TPgSumaA& PgSumaA(int pNr) {
    const QString dg = "TPITZG_DG", adg = "TPITZG_ADochodDG";
    const QString dz = "TPITZG_DzialOsob", adz = "TPITZG_ADochodDzialOsob";
    const QString nj = "TPITZG_Najem", anj = "TPITZG_ADochodNajem";
    const QString pr = "TPITZG_Prawa", apr = "TPITZG_ADochodPrawa";
    const QString iz = "TPITZG_InneZrodlaIEmer", aiz = "TPITZG_ADochodInneZrodlaIEmer";
    // Built once, on the first call. A new row belongs at the end together with a larger array
    // size: inserting one in the middle would shift the later fields to the wrong sources. Rows 3,
    // 6 and 9 add two annex fields each.
    static const TPgSumaA kSumy[19] = {
        {TPgKiedy::B, {{dg, adg, "TPITZG_ppAPrzychDG"}}},
        {TPgKiedy::B, {{dg, adg, "TPITZG_ppAKosztyDG"}}},
        {TPgKiedy::A,
         {{dz, adz, "TPITZG_ppAPrzychDzialOsob"}, {dz, adz, "TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8"}}},
        {TPgKiedy::A, {{dz, adz, "TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw"}}},
        {TPgKiedy::A, {{dz, adz, "TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw"}}},
        {TPgKiedy::A,
         {{dz, adz, "TPITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw"},
          {dz, adz, "TPITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8"}}},
        {TPgKiedy::A, {{nj, anj, "TPITZG_ppAPrzychNajem"}}},
        {TPgKiedy::A, {{nj, anj, "TPITZG_ppAKosztyNajem"}}},
        {TPgKiedy::A, {{pr, apr, "TPITZG_ppAPrzychPrawa"}, {pr, apr, "TPITZG_ppAPrzychPrawa50ProcKoszty"}}},
        {TPgKiedy::A, {{pr, apr, "TPITZG_ppAKosztyPrawa"}}},
        {TPgKiedy::A, {{pr, apr, "TPITZG_ppAKosztyPrawa50Proc"}}},
        {TPgKiedy::C, {{iz, aiz, "TPITZG_pp1APrzychEmer"}}},
        {TPgKiedy::A, {{iz, aiz, "TPITZG_pp6AInneZrodla"}}},
        {TPgKiedy::A, {{iz, aiz, "TPITZG_pp7AInneZrodla"}}},
        {TPgKiedy::D, {{iz, aiz, "TPITZG_pp4AInneZrodla"}}},
        {TPgKiedy::D, {{iz, aiz, "TPITZG_pp5AInneZrodla"}}},
        {TPgKiedy::A, {{iz, aiz, "TPITZG_pp9AInneZrodla"}}},
        {TPgKiedy::A, {{iz, aiz, "TPITZG_pp10AInneZrodla"}}},
        {TPgKiedy::E, {{iz, aiz, "TPITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns"}}},
    };
    // The reference stays valid after the return because the table is static.
    return kSumy[pNr - 1];
}

// Adds amounts while keeping "empty" apart from zero. Empty and 5 give 5, empty and 0 give 0, and
// two empties stay empty, so a field is not filled with 0 where nothing was entered.
std::optional<Currency> PgSuma(std::optional<Currency> a, std::optional<Currency> b) {
    if (!a) return b;
    if (!b) return a;
    return *a + *b;
}

// Revenue − costs: empty when all are empty, never below 0.
std::optional<Currency> PgRoznica(TPFKwotowe* pPrzychod, std::initializer_list<TPFKwotowe*> pKoszty) {
    std::optional<Currency> k = SumaNiePustych(pKoszty);
    // Entered costs without revenue do not count as empty; they lead to 0 through the last line.
    if (!NiePuste(pPrzychod) && !k) return std::nullopt;
    // An empty side counts as 0. Revenue 100 and costs 150 give -50, which becomes 0; revenue 150
    // and costs 100 give 50.
    const Currency r = WartoscNiePustego(pPrzychod) - k.value_or(Currency());
    return ZeroGdyUjemna(r);
}

} // namespace foreign_progres_cpp

void TZgSumaA::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    const TPgSumaA& s = PgSumaA(Wiersz());
    bool licz = false;
    // There are three outcomes: write the sum, empty the field, or leave it alone. A, B and E
    // leave the old value when their condition fails; C and D can empty it.
    switch (s.Kiedy) {
    case TPgKiedy::A:
        licz = PgLiczenie(this) && PgNie37NieS(z);
        break;
    case TPgKiedy::B:
        licz = PgLiczenie(this) && !z->CzyPIT37();
        break;
    case TPgKiedy::C:
        // Outside the calculation pass the field is untouched; inside it, an unsuitable form
        // empties it. The order of the two tests makes that difference.
        if (!PgLiczenie(this)) return;
        if (!PgNie37NieS(z)) {
            SetEmpty(true);
            return;
        }
        licz = true;
        break;
    case TPgKiedy::D:
        // There is no test of the pass here, so the field is cleared or rewritten in either one.
        if (!ZgDozwolona(z, this) || !PgNie37NieS(z)) {
            SetEmpty(true);
            return;
        }
        licz = true;
        break;
    case TPgKiedy::E:
        // The order matters: the type of return is established before the choice of PIT-36 kind is
        // read. An annex of the person is required too, so without one an amount already in the
        // field is kept.
        licz = !z->CzyPIT37() && ZeznaniePIT36NieS(z) &&
               DochodyWybrane(z->PITSkala_CzymJestemDlaPIT36->JestemPIT36) &&
               !DochodyZalacznikiZG(z, GetKogoPole()).isEmpty();
        break;
    }
    if (!licz) return;
    // Starts as empty, not as 0, so that annexes without amounts empty the field.
    std::optional<Currency> v;
    // For row 3, a first path giving 2000 and a second giving nothing leave 2000; with 300 in the
    // second the result is 2300.
    for (const QStringList& sc : s.Sciezki)
        v = PgSuma(v, ZgSuma(z, GetKogoPole(), sc));
    UstawLubOproznij(this, v);
}

void TZgDochodZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // FPrzychod and FKoszty are filled by the derived class in InitializeChilds. Without a revenue
    // field the source is not calculated.
    if (!z || !FPrzychod) return;
    // TakzeS and TylkoDozwolona let a derived class adjust the conditions: the first keeps the
    // income on the S variant, the second ties it to ZgDozwolona. Where the source does not apply
    // the income is emptied, so an old amount cannot enter the section total.
    if (z->CzyPIT37() || (z->GetSTypeFormul() && !TakzeS()) || (TylkoDozwolona() && !ZgDozwolona(z, this))) {
        SetEmpty(true);
        return;
    }
    std::optional<Currency> k;
    // The one-element list turns a field into an optional amount, which PgSuma can add without
    // losing the difference between empty and 0.
    for (TKwota2Nieujemna* p : FKoszty)
        k = PgSuma(k, SumaNiePustych({p}));
    // Follows the rule of PgRoznica for a cost list whose length varies by class: empty when there
    // is neither revenue nor costs.
    if (!NiePuste(FPrzychod) && !k) {
        SetEmpty(true);
        return;
    }
    const Currency r = WartoscNiePustego(FPrzychod) - k.value_or(Currency());
    // A loss is cut to 0 for this source, so it cannot reduce the income of other sources in the
    // section total.
    SetValue(ZeroGdyUjemna(r));
}

void TPIT36_ZagranicaDochodDGMetProgres::InitializeChilds() {
    TZgDochodZrodla::InitializeChilds();
    FPrzychod = PIT36_ZagranicaPrzychodDGMetProgres = DochodyPole<TPIT36_ZagranicaPrzychodDGMetProgres>(this);
    PIT36_ZagranicaKosztyDGMetProgres = DochodyPole<TPIT36_ZagranicaKosztyDGMetProgres>(this);
    // Registering the field in FKoszty is what makes it count; creating the child alone would
    // leave the costs out of the income.
    FKoszty = {PIT36_ZagranicaKosztyDGMetProgres};
}
void TPIT36_ZagranicaDochodNajemMetProgres::InitializeChilds() {
    TZgDochodZrodla::InitializeChilds();
    FPrzychod = PIT36_ZagranicaPrzychodNajemMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodNajemMetProgres>(this);
    PIT36_ZagranicaKosztyNajemMetProgres = DochodyPole<TPIT36_ZagranicaKosztyNajemMetProgres>(this);
    FKoszty = {PIT36_ZagranicaKosztyNajemMetProgres};
}
void TPIT36_ZagranicaDochodPrawaAutorskieMetProgres::InitializeChilds() {
    TZgDochodZrodla::InitializeChilds();
    FPrzychod = PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres>(this);
    PIT36_ZagranicaKosztyPrawaAutorskieMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres>(this);
    PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres =
        DochodyPole<TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres>(this);
    // The one source here with two cost fields. Revenue 1000 with ordinary costs 200 and 50% costs
    // 300 gives 500.
    FKoszty = {PIT36_ZagranicaKosztyPrawaAutorskieMetProgres,
               PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres};
}
void TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres::InitializeChilds() {
    TZgDochodZrodla::InitializeChilds();
    FPrzychod = PIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres>(this);
    PIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres>(this);
    // The three other-source incomes from here on differ in their fields alone; the subtraction is
    // inherited from TZgDochodZrodla.
    FKoszty = {PIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres};
}
void TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres::InitializeChilds() {
    TZgDochodZrodla::InitializeChilds();
    FPrzychod = PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres>(this);
    PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres>(this);
    FKoszty = {PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres};
}
void TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres::InitializeChilds() {
    TZgDochodZrodla::InitializeChilds();
    FPrzychod = PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres>(this);
    PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres =
        DochodyPole<TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres>(this);
    FKoszty = {PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres};
}

// ---------------------------------------------------------------- art. 13 counts and capped costs

namespace foreign_progres_cpp {

// Null when there is no form or no personal-activity section; callers must also expect null from
// the lookup of the person.
TPIT36PIT37_DzialOsob* PgDzialOsob(TPITSkala* z, TFormNode* pPole) {
    return z && z->DochodyDzialOsob ? z->DochodyDzialOsob->DochodyOsoby(pPole->GetKogoPole()) : nullptr;
}

// The foreign costs of art. 13 pkt 7 or 9 in the income source (proportion).
TKwota2Nieujemna* PgKosztyZagrArt13(TPITSkala* z, TFormNode* pPole, int pPunkt) {
    TPIT36PIT37_DzialOsob* d = PgDzialOsob(z, pPole);
    if (!d) return nullptr;
    TPIT36PIT37_KosztyDzialOsob* k = d->PIT36PIT37_KosztyDzialOsob;
    // Any point other than 7 is treated as 9, here and in PgKosztyAArt13, so callers must pass one
    // of the two.
    return pPunkt == 7 ? k->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr
                       : k->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr;
}

// The summed part-A costs of art. 13 pkt 7 or 9 (progression).
TKwota2Nieujemna* PgKosztyAArt13(TFormNode* pPole, int pPunkt) {
    TPIT36_DochodyOsiagnieteZaGranica* s = ZgSekcjaOsoby(pPole);
    // These are the costs before the limit. The count choice must look at them and not at the
    // capped amounts, which themselves depend on the choice.
    TPIT36_ZagranicaKosztyDzialOsobMetProgres* k =
        s ? s->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres : nullptr;
    if (!k) return nullptr;
    // The two fields have different classes; the cast gives the conditional expression a common
    // type.
    return pPunkt == 7
               ? static_cast<TKwota2Nieujemna*>(k->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres)
               : k->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres;
}

// The point number goes into the class name: point 7 with progression ends in
// "TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm". Part A or B follows the method, as in
// PgSciezkaWyboruSP.
QStringList PgSciezkaIlosciArt13(bool pProporcja, int pPunkt) {
    const QString pkt = QString::number(pPunkt);
    if (pProporcja)
        return {"TPITZG_DzialOsob", "TPITZG_BDochodDzialOsob",
                QStringLiteral("TPITZG_ppBKosztyDzialOsob_Art13Pkt%1IloscPodm").arg(pkt)};
    return {"TPITZG_DzialOsob", "TPITZG_ADochodDzialOsob",
            QStringLiteral("TPITZG_ppAKosztyDzialOsob_Art13Pkt%1IloscPodm").arg(pkt)};
}

} // namespace foreign_progres_cpp

void TZgIloscPodm::DoCalculate() {
    TPIT36_IloscStosunkowPrawnych::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // The calculation pass is not required here, unlike in PgUstalWyborSP, so the choice is also
    // refreshed when calculations run in another pass.
    if (!z || !ZgDozwolona(z, this) || z->GetSTypeFormul()) return;
    if (!Proporcja() && !z->CzyPIT36()) return;
    // Each method has its own costs: proportion those recorded as foreign in the income source,
    // progression the sums from part A.
    TKwota2Nieujemna* koszty =
        Proporcja() ? PgKosztyZagrArt13(z, this, Punkt()) : PgKosztyAArt13(this, Punkt());
    // No costs, no limit to apply: the count is cleared, and DoCheckErrors likewise stops on empty
    // costs.
    if (!NiePuste(koszty)) {
        PgOproznij(this);
        return;
    }
    // One annex with several legal relationships is enough for the higher count; otherwise the
    // single one is assumed. The cast below merely gives the two option classes a common type.
    const bool kilka = ZgPierwszyWybor(z, GetKogoPole(), PgSciezkaIlosciArt13(Proporcja(), Punkt()),
                                       QStringLiteral("TPITZG_ZKilkuStosunkowPrawnych"));
    PgWybierz(this, kilka ? static_cast<TEnumItem*>(ZWieluSP) : ZJednegoSP);
}

void TZgIloscPodm::DoCheckErrors() {
    TPIT36_IloscStosunkowPrawnych::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!InCheckPass() || !ZeznaniePIT36NieS(z)) return;
    TKwota2Nieujemna* koszty =
        Proporcja() ? PgKosztyZagrArt13(z, this, Punkt()) : PgKosztyAArt13(this, Punkt());
    if (!NiePuste(koszty)) return;
    if (Proporcja()) {
        TPIT36_PodatekZaplaconyZaGranica* p = PgPodatekOsoby(this);
        // For proportion the check waits until the second field of the tax-paid-abroad box is
        // filled; before that the count is not questioned.
        if (!p || !NiePuste(p->PIT36_pp2PodatekZaplaconyZaGranica)) return;
    }
    // Compares in the one direction that can contradict: "one" on the return against "several" on
    // an annex. The field numbers follow the order of the two %s in the text.
    if (DochodyWybrane(ZJednegoSP))
        if (TPoleFormularza* zg =
                ZgPierwszyWybor(z, GetKogoPole(), PgSciezkaIlosciArt13(Proporcja(), Punkt()),
                                QStringLiteral("TPITZG_ZKilkuStosunkowPrawnych")))
            AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false, PgTekstNiezgodnosciArt13(Proporcja())),
                   {SkalaNumerPola(zg), SkalaNumerPola(this)});
    // Reported in the full check alone, so an unfinished form does not yet show it.
    if (GetEmpty() && PgSprawdzWszystko(this)) {
        // Proportion marks the choice itself, progression the section box. The box may be missing,
        // hence the test before reporting.
        TFormNode* cel = Proporcja() ? static_cast<TFormNode*>(this) : ZgSekcjaOsoby(this);
        if (cel) cel->AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, PgkBrakIlosciArt13.arg(Punkt())));
    }
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // The fields come in pairs: the costs as summed from the annexes and the amount after the
    // limit. DoCalculate reads the first of each pair and writes the second.
    PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres =
        DochodyPole<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres>(this);
    PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres =
        DochodyPole<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres>(this);
    PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres =
        DochodyPole<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres>(this);
    PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres =
        DochodyPole<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres>(this);
    PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres =
        DochodyPole<TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres>(this);
    PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres =
        DochodyPole<TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres>(this);
}

void TPIT36_ZagranicaKosztyDzialOsobMetProgres::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // Order used by index below: 0 for point 7, 1 for point 9, 2 for the remaining points.
    TKwota2Nieujemna* capped[3] = {PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres,
                                   PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres,
                                   PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres};
    if (!z) return;
    if (!ZeznaniePIT36NieS(z)) {
        for (TKwota2Nieujemna* c : capped)
            c->SetEmpty(true);
        return;
    }
    // Tests the amounts before the limit. If all three are empty, the total and the capped fields
    // are emptied too, so earlier results do not linger after the annex amounts are removed.
    if (!SumaNiePustych({PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres,
                         PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres,
                         PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres})) {
        SetEmpty(true);
        for (TKwota2Nieujemna* c : capped)
            c->SetEmpty(true);
        return;
    }
    TPIT36_DochodyOsiagnieteZaGranica* s = ZgSekcjaOsoby(this);
    // The information about a reduced amount goes to the section box, and just when the program
    // computes the income; null tells ZgOgraniczArt13 to limit silently.
    TPoleFormularza* informuj = s && s->PrzezProgram() ? s : nullptr;
    // Each point has its own count choice and its own limit, so costs of point 7 do not use up the
    // allowance of point 9.
    ZgOgraniczArt13(capped[0], PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres,
                    s ? s->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres : nullptr, 7,
                    informuj);
    ZgOgraniczArt13(capped[1], PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres,
                    s ? s->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres : nullptr, 9,
                    informuj);
    // The remaining points are carried over without a limit.
    DochodyUstawSume(capped[2], {PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres});
    // Must follow the three steps above, as it adds their results. If point 7 is cut to the limit,
    // point 9 is empty and the rest is 1000, the total is the limit plus 1000.
    DochodyUstawSume(this, {capped[0], capped[1], capped[2]});
}

void TPIT36_ZagranicaDochodDzialOsobMetProgres::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ZagranicaPrzychodDzialOsobMetProgres =
        DochodyPole<TPIT36_ZagranicaPrzychodDzialOsobMetProgres>(this);
    PIT36_ZagranicaKosztyDzialOsobMetProgres = DochodyPole<TPIT36_ZagranicaKosztyDzialOsobMetProgres>(this);
}

void TPIT36_ZagranicaDochodDzialOsobMetProgres::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!PgNie37NieS(KontekstowyFormularzWezla(this))) return;
    // Uses the cost total after the limits, so the child costs must be calculated first. Costs
    // above the revenue give 0, in line with PgRoznica.
    UstawLubOproznij(this, PgRoznica(PIT36_ZagranicaPrzychodDzialOsobMetProgres,
                                     {PIT36_ZagranicaKosztyDzialOsobMetProgres}));
}

// ---------------------------------------------------------------- helpers of both methods

void ZgOgraniczArt13(TKwota2Nieujemna* pCel, TPFKwotowe* pKoszty, TPIT36_IloscStosunkowPrawnych* pIlosc,
                     int pPunkt, TPoleFormularza* pInformuj) {
    // Empty costs empty the target instead of writing 0, which keeps the later sums empty as well.
    if (!NiePuste(pKoszty)) {
        pCel->SetEmpty(true);
        return;
    }
    // A missing or unanswered choice is treated as a single legal relationship.
    const bool kilka = DochodyWybrane(pIlosc ? pIlosc->ZWieluSP : nullptr);
    // Selects which limit the settings return: 3 for several relationships, 2 for one. The method
    // choice asks for the same kind 2 when it looks for overlapping annexes, so the two places
    // must agree.
    const int rodzaj = kilka ? 3 : 2;
    TGlobalSettings* gs = pCel->GlobalSettings();
    const Currency limit = gs->LimitPodatkowy(rodzaj, 2022);
    const Currency koszty = pKoszty->GetValue();
    // Costs equal to the limit pass unchanged and without a message. With a limit of 1000, costs
    // of 1000 stay 1000, while 1200 become 1000.
    if (koszty <= limit) {
        pCel->SetValue(koszty);
        return;
    }
    pCel->SetValue(limit);
    // The amount is limited in either pass, but the message is left for the pass in which
    // Calculation() is false, so it is not given during calculation.
    if (!pInformuj || gs->Calculation()) return;
    const QString tekst =
        kilka ? QStringLiteral(
                    "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 pkt %1 ustawy (tj. "
                    "kwotę %m) ograniczono do przysługującego limitu kosztów w wysokości %s zł.")
              : QStringLiteral(
                    "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego art. 13 pkt %1 "
                    "ustawy (tj. kwotę %m) ograniczono do przysługującego limitu kosztów w wysokości %s zł.");
    // arg replaces %1 alone; %m and %s remain for AddInfo, which gets the costs before the limit
    // and the limit as text, in that order.
    pInformuj->AddInfo(Komunikat(TUserMsgWeight::Info, false, tekst.arg(pPunkt)),
                       {QVariant::fromValue(koszty), gs->LimitPodatkowyAsText(rodzaj, 2022)});
}

QString ZgOpisPrzezProgram(bool pProporcja) {
    const QString nl = QStringLiteral("\r\n");
    const QString metoda = pProporcja ? QStringLiteral("metodę proporcjonalną")
                                      : QStringLiteral("metodę wyłączenia z progresją");
    // The list of points depends on the method; the rest of the text is common apart from the
    // method's name.
    const QString punkty = pProporcja ? QStringLiteral("7 i 9") : QStringLiteral("5, 7 i 9");
    return QStringLiteral(
               "Kwota dochodu będzie obliczona automatycznie na podstawie danych z dołączonego(-ych) "
               "załącznika(-ów) PIT/ZG.") +
           nl + nl +
           QStringLiteral(
               "W przypadkach wymienionych poniżej należy wpisać samodzielnie obliczoną kwotę dochodu z "
               "zagranicy:") +
           nl +
           QStringLiteral(
               "- osiągnięto przychody i poniesiono koszty uzyskania przychodów z \"Należności ze stosunku: "
               "pracy ...\" w więcej niż jednym z państw, dla których stosuje się ") +
           metoda +
           QStringLiteral(" a przedziały czasowe uzyskiwania tych przychodów \"zazębiają się\" (chodzi o "
                          "zasadność zastosowania podwyższonych limitów "
                          "kosztów uzyskania przychodów a dokonane wybory \"Z jednego stosunku pracy\" na "
                          "poszczególnych "
                          "PIT/ZG),") +
           nl +
           QStringLiteral(
               "- osiągnięto przychody i poniesiono koszty uzyskania przychodów z \"Działalność wykonywana "
               "osobiście ...\" wymienionej w art. 13 pkt ") +
           punkty + QStringLiteral(" ustawy w więcej niż jednym z państw, dla których stosuje się ") +
           metoda +
           QStringLiteral(
               " a przedziały czasowe uzyskiwania tych przychodów \"zazębiają się\" (chodzi o zasadność "
               "zastosowania podwyższonych limitów kosztów uzyskania przychodów a dokonane wybory \"Z "
               "JEDNEGO "
               "stosunku prawnego\" na poszczególnych PIT/ZG).");
}

TPoleFormularza* ZgPierwszaSuma(TPITSkala* pZeznanie, TKogoDane pKogo, const QString& pKlasa) {
    // Goes through the person's annexes in the order given and returns the field itself rather
    // than its amount, so that callers can quote its number. Annexes where the field is empty are
    // passed over.
    for (TFormNode* zal : DochodyZalacznikiZG(pZeznanie, pKogo))
        if (auto* p = dynamic_cast<TPFKwotowe*>(ZgWezel(zal, {pKlasa})); NiePuste(p)) return p;
    return nullptr;
}

void ZgSprawdzBrakMimoZG(TPoleFormularza* pPole, TPITSkala* pZeznanie, const QString& pKlasa) {
    // The full check is required because a blank field is normal while the form is being filled
    // in.
    if (!pPole->InCheckPass() || !pPole->GlobalSettings()->CheckAllErrors() || !pPole->GetEmpty()) return;
    // Complains when an annex has the amount although the field here is empty. The first number is
    // the field on the return, the second the one on the annex.
    if (TPoleFormularza* suma = ZgPierwszaSuma(pZeznanie, pPole->GetKogoPole(), pKlasa))
        pPole->AddErr(errLow,
                      Komunikat(TUserMsgWeight::Low, true,
                                QStringLiteral(
                                    "Nie wypełniono poz. %s pomimo załączenia PIT/ZG z wypełnioną poz. %s.")),
                      {SkalaNumerPola(pPole), SkalaNumerPola(suma)});
}

void ZgSprawdzBrakWyboru(TPFEnum* pWybor, TPITSkala* pZeznanie, const QString& pKlasa, TErrorWeight pWaga) {
    // Does not test the pass, so the caller has to do so;
    // TPIT36_ppDochodyOsiagnieteZaGranica::DoCheckErrors tests InCheckPass before calling.
    if (!pWybor->GlobalSettings()->CheckAllErrors() || !pWybor->GetEmpty() ||
        !ZgPierwszaSuma(pZeznanie, pWybor->GetKogoPole(), pKlasa))
        return;
    pWybor->AddErr(pWaga,
                   Komunikat(pWaga == errMid ? TUserMsgWeight::Mid : TUserMsgWeight::Low, true,
                             QStringLiteral("Nie dokonano wyboru w poz. %s.")),
                   {SkalaNumerPola(pWybor)});
}

void ZgSprawdzKilkaZG(TPoleFormularza* pMetoda, TPITSkala* pZeznanie, const QStringList& pSciezka,
                      const QString& pOpcja, const QString& pWybor) {
    int ile = 0;
    TPoleFormularza* drugi = ZgPierwszyWybor(pZeznanie, pMetoda->GetKogoPole(), pSciezka, pOpcja, &ile, 2);
    // Income periods can overlap with two annexes or more, so a single annex with the option ends
    // the check here.
    if (ile < 2 || !drugi) return;
    // %1 is the wording of the selected option and is filled in first; the two %s then take the
    // numbers of the annex field and of the method choice.
    pMetoda->AddErr(
        errLow,
        Komunikat(
            TUserMsgWeight::Low, false,
            QStringLiteral("Utworzono więcej niż jeden PIT/ZG dla danej osoby fizycznej z dokonanym "
                           "wyborem %1 w poz. %s - jeśli przedziały czasowe uzyskiwania tych przychodów "
                           "\"zazębiają się\", to w poz. %s zaznacz, że kwota będzie obliczona "
                           "\"samodzielnie\".")
                .arg(pWybor)),
        {SkalaNumerPola(drugi), SkalaNumerPola(pMetoda)});
}

// ---------------------------------------------------------------- the method choice

void TPIT36_ppDochodyOsiagnieteZaGranica::InitializeChilds() {
    TPFEnum::InitializeChilds();
    DochodyOsiagnieteZaGranicaSamodzielnie = AddEnum<TDochodyOsiagnieteZaGranicaSamodzielnie>();
    DochodyOsiagnieteZaGranicaSamodzielnie->SetCaption(
        QStringLiteral("Kwota będzie obliczona samodzielnie."));
    DochodyOsiagnieteZaGranicaPrzezProgram = AddEnum<TDochodyOsiagnieteZaGranicaPrzezProgram>();
    // The flag false picks the progression wording; the helper also supports the proportion
    // method.
    DochodyOsiagnieteZaGranicaPrzezProgram->SetCaption(ZgOpisPrzezProgram(false));
}

void TPIT36_ppDochodyOsiagnieteZaGranica::DoCalculate() {
    TPFEnum::DoCalculate();
    // The section box may show its amount as a program result just while this option is selected.
    // The mark is withdrawn here as soon as the choice changes; the box sets it again from the
    // same condition at the end of its own calculation.
    if (!DochodyWybrane(DochodyOsiagnieteZaGranicaPrzezProgram))
        if (auto* s = dynamic_cast<TPIT36_DochodyOsiagnieteZaGranica*>(Parent())) s->SetIsResultField(false);
}

void TPIT36_ppDochodyOsiagnieteZaGranica::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* s = dynamic_cast<TPIT36_DochodyOsiagnieteZaGranica*>(Parent());
    if (!z || !s || !InCheckPass() || !ZgDozwolona(z, this) || z->CzyPIT37()) return;
    // A missing method choice is reported first and with medium weight, because without it the
    // program does not compute the amount. It applies to the S variant as well, which leaves on
    // the next line.
    ZgSprawdzBrakWyboru(this, z, QStringLiteral("TPITZG_RazemPrzychArt27Ust8"), errMid);
    // When the user computes the amount, overlap has already been taken into account, so the
    // warnings below would be pointless.
    if (z->GetSTypeFormul() || DochodyWybrane(DochodyOsiagnieteZaGranicaSamodzielnie)) return;
    TZgGrupaSP* g = s->PIT36_ZagranicaDochodSPMetProgres->Grupa;
    TPIT36_IloscStosunkowPracy* ilosc = g->Inf->Ilosc;
    TPIT36_InfoDojazd* dojazd = g->Inf->Dojazd;
    // "One job" on several annexes matters if the costs exceed the limit for one job: a higher
    // limit might then be due if the periods overlap. Within the limit the count changes nothing,
    // so no warning is given.
    if (DochodyWybrane(ilosc->ZJednegoSP) &&
        KosztyPracyPrzekraczajaLimit(ilosc, dojazd, dojazd->ZDojazdem, GlobalSettings(), g->PoLimicie,
                                     g->Bilety, g->Koszty, ilosc->ZJednegoSP, ilosc->ZWieluSP,
                                     dojazd->BezDojazdu))
        ZgSprawdzKilkaZG(this, z, PgSciezkaWyboruSP(false, "KosztySPIloscSP"),
                         QStringLiteral("TPITZG_ZJednegoSP"), QStringLiteral("\"jeden\" stosunek pracy"));
    if (!z->CzyPIT36()) return;
    // Kind 2 is the limit for one legal relationship, the one ZgOgraniczArt13 applies when
    // "several" is not selected.
    const Currency limit = GlobalSettings()->LimitPodatkowy(2, 2022);
    for (int pkt : {7, 9}) {
        TPIT36_IloscStosunkowPrawnych* w =
            pkt == 7 ? static_cast<TPIT36_IloscStosunkowPrawnych*>(
                           s->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres)
                     : s->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres;
        TKwota2Nieujemna* koszty = PgKosztyAArt13(this, pkt);
        // The test for empty costs comes before GetValue because the pointer may be null. The
        // strict comparison matches ZgOgraniczArt13: costs exactly at the limit were not reduced
        // and need no warning.
        if (!DochodyWybrane(w->ZJednegoSP) || !NiePuste(koszty) || !(koszty->GetValue() > limit)) continue;
        ZgSprawdzKilkaZG(this, z, PgSciezkaIlosciArt13(false, pkt),
                         QStringLiteral("TPITZG_ZJednegoStosunkuPrawnego"),
                         QStringLiteral("\"Z JEDNEGO stosunku prawnego\""));
    }
}

// ---------------------------------------------------------------- the section box

bool TPIT36_DochodyOsiagnieteZaGranica::PrzezProgram() const {
    // Without a choice field, or with nothing selected, the answer is false, so the amount is
    // regarded as the user's.
    return PIT36_ppDochodyOsiagnieteZaGranica &&
           DochodyWybrane(PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaPrzezProgram);
}

void TPIT36_DochodyOsiagnieteZaGranica::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ZagranicaDochodSPMetProgres = DochodyPole<TPIT36_ZagranicaDochodSPMetProgres>(this);
    PIT36_ppDochodyOsiagnieteZaGranica = DochodyPole<TPIT36_ppDochodyOsiagnieteZaGranica>(this);
    PIT36_ZagranicaDochodDGMetProgres = DochodyPole<TPIT36_ZagranicaDochodDGMetProgres>(this);
    PIT36_ZagranicaDochodDzialOsobMetProgres = DochodyPole<TPIT36_ZagranicaDochodDzialOsobMetProgres>(this);
    PIT36_ZagranicaDochodNajemMetProgres = DochodyPole<TPIT36_ZagranicaDochodNajemMetProgres>(this);
    PIT36_ZagranicaDochodPrawaAutorskieMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodPrawaAutorskieMetProgres>(this);
    PIT36_ZagranicaDochodEmerytRentMetProgres = DochodyPole<TPIT36_ZagranicaDochodEmerytRentMetProgres>(this);
    PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres>(this);
    // The two art. 13 counts are children of the box and not of the cost field that uses them;
    // TPIT36_ZagranicaKosztyDzialOsobMetProgres reaches them through ZgSekcjaOsoby.
    PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres>(
            this, QStringLiteral(
                      "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
                      "wymienionych w art. 13 pkt 7 ustawy"));
    PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres>(
            this, QStringLiteral(
                      "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
                      "wymienionych w art. 13 pkt 9 ustawy"));
    PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres>(this);
    PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres>(this);
    PIT36_ZagranicaDochodSPRZMetProgres = DochodyPole<TPIT36_ZagranicaDochodSPRZMetProgres>(this);
    // The box also holds proportion fields for three kinds of income. They are created here but
    // left out of the total in DoCalculate, which adds progression incomes alone.
    PIT36_ZagranicaDochodSPRZMetProporcjon = DochodyPole<TPIT36_ZagranicaDochodSPRZMetProporcjon>(this);
    PIT36_ZagranicaDochodPrakAbsStazUcznMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodPrakAbsStazUcznMetProgres>(this);
    PIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon>(this);
    PIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres =
        DochodyPole<TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres>(this);
    PIT36_ZagranicaDochodZZasilkuMacierzynsMetProporcjon =
        DochodyPole<TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProporcjon>(this);
}

void TPIT36_DochodyOsiagnieteZaGranica::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    // Read once, so the choice of branch and the result mark at the end rest on the same answer.
    const bool przezProgram = PrzezProgram();
    if (z->CzyPIT37()) {
        SetEmpty(true);
    } else if (przezProgram) {
        // Without an annex there is no foreign income to compute, so the amount is emptied rather
        // than shown as 0. The S variant counts business income alone; the ordinary return adds
        // the twelve progression incomes, which are expected to be calculated already.
        if (DochodyZalacznikiZG(z, GetKogoPole()).isEmpty())
            SetEmpty(true);
        else if (z->GetSTypeFormul())
            DochodyUstawSume(this, {PIT36_ZagranicaDochodDGMetProgres});
        else
            DochodyUstawSume(
                this,
                {PIT36_ZagranicaDochodSPMetProgres, PIT36_ZagranicaDochodDGMetProgres,
                 PIT36_ZagranicaDochodDzialOsobMetProgres, PIT36_ZagranicaDochodNajemMetProgres,
                 PIT36_ZagranicaDochodPrawaAutorskieMetProgres, PIT36_ZagranicaDochodEmerytRentMetProgres,
                 PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres,
                 PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres,
                 PIT36_ZagranicaDochodSPRZMetProgres, PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres,
                 PIT36_ZagranicaDochodPrakAbsStazUcznMetProgres,
                 PIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres});
    } else {
        // The user's amount: a value the program had computed does not survive the switch.
        if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
        ZgSprawdzBrakMimoZG(this, z, QStringLiteral("TPITZG_RazemPrzychArt27Ust8"));
    }
    // Set on the PIT-37 branch too; the mark follows the choice and not whether an amount was
    // found.
    SetIsResultField(przezProgram);
}

TError* TPIT36_DochodyOsiagnieteZaGranica::ValueNotEqualMessage() {
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // Returning null means there is no message to show for a differing amount.
    if (!z || !ZgWykazana(z, this) || z->CzyPIT37()) return nullptr;
    // The text has three %s: the first stands for the field on the return, the other two for
    // details of the annexes.
    return ZgKomunikatTypowany(
        this, z,
        QStringLiteral("Do poz. %s zostanie przeniesiona kwota dochodu uzyskanego za granicą z "
                       "załącznika(-ów) PIT/ZG %s. Proszę wypełnić odpowiednie pozycje w "
                       "załączniku(-ach) PIT/ZG %s."));
}
