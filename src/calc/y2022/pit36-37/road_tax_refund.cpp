// The additional child-relief refund and the contributions that cap it.

#include "calc/y2022/pit36-37/road_tax_refund.h"

#include "calc/framework/field_label_hook.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_variant_form.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace road_tax_refund_cpp {

// Null both for a missing return and for one that stands outside a form set; the helpers below
// treat the two alike.
TZestawFormularzy* Zestaw(TPITSkala* r) {
    return r ? r->GetContextClass<TZestawFormularzy>() : nullptr;
}

// The income-tax returns of the set in form order, this one included. Without a form set the list
// is empty and does not even hold r, so the annex lists built on it are empty too.
QList<TPITSkala*> Zeznania(TPITSkala* r) {
    QList<TPITSkala*> l;
    if (TZestawFormularzy* z = Zestaw(r))
        for (int i = 0; i < z->FormCount(); ++i)
            if (auto* f = NodeCast<TPITSkala>(z->FormAt(i))) l << f;
    return l;
}
// The first return of the set whose person differs from this one's.
TPITSkala* InneZeznanie(TPITSkala* r) {
    // The person is compared as well as the pointer, so a second return of the same person, such
    // as a PIT-37 beside a PIT-36, is passed over.
    for (TPITSkala* f : Zeznania(r))
        if (f != r && f->GetKogoDane() != r->GetKogoDane()) return f;
    return nullptr;
}
// Separate and joint settlement are two distinct answers, and both are false for the remaining
// kinds of settlement or without a form set. Code must not take "not separate" to mean "joint".
bool Osobno(TPITSkala* r) {
    TZestawFormularzy* z = Zestaw(r);
    return z && z->_IsRodzajRozliczenia(rroMalzonkowOsobno);
}
bool Razem(TPITSkala* r) {
    TZestawFormularzy* z = Zestaw(r);
    return z && z->_IsRodzajRozliczenia(rroMalzonkowRazem);
}

// Walks block, pair and person, and gives null as soon as a link is missing. pPozycja is a
// position: kdPod means the return's own person, even when that person is the spouse.
TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* Osoba(TPITSkala* r, TKogoDane pPozycja) {
    auto* b = r ? r->DodatkowyZwrotZTytuluUlgiNaDzieci : nullptr;
    auto* p = b ? b->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow : nullptr;
    return p ? p->GetDodatkowyZwrotZTytuluUlgiNaDzieci(pPozycja) : nullptr;
}
TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* Roznica(TPITSkala* r, TKogoDane pPozycja) {
    auto* o = Osoba(r, pPozycja);
    return o ? o->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod : nullptr;
}
TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* Skladki(TPITSkala* r, TKogoDane pPozycja) {
    auto* o = Osoba(r, pPozycja);
    return o ? o->PIT36PIT37_SkladNaUbezpSpoleczIZdrow : nullptr;
}
// The choice is read from position 1 whichever person asks. The second person has such a box too,
// but it is disabled and has no say.
TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* Wybor(TPITSkala* r) {
    auto* d = Roznica(r, kdPod);
    return d ? d->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci : nullptr;
}
bool Samodzielnie(TPITSkala* r) {
    auto* w = Wybor(r);
    return w && w->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->GetValue();
}
// Defined as "not by hand", so a return on which nothing has been chosen is calculated
// automatically.
bool PrzezProgram(TPITSkala* r) {
    return !Samodzielnie(r);
}
QString Nr(TPoleFormularza* p) {
    return p ? SkalaNumerPola(p) : QString();
}

// The refund box's number on the return of the other kind, as the symbol registry gives it; the box's own
// number while the registry does not know it.
QString NrZwrotuNa(const char* pAnalityka, TPoleFormularza* pPole) {
    const QString nr = ConvertAnalyticToFieldNumber(QLatin1String(pAnalityka));
    return nr.isEmpty() ? SkalaNumerPola(pPole) : nr;
}

// The contributions deducted from income of a position.
TPFKwotowe* ZUS(TPITSkala* r, TKogoDane pPozycja) {
    // Looks up the person by position and returns the ppSkladkaZUS part of the contributions box,
    // not the box as a whole.
    auto* s = r ? r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(pPozycja) : nullptr;
    return s && s->PIT36PIT37_SkladkaZUS ? s->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS : nullptr;
}

// Boxes of a class in the PIT/O annexes that belong to the annex's own person (position 1) or the other.
void Dodaj(TFormNode* n, bool pPozycja1, Currency& s) {
    // Compares two flags: with pPozycja1 true it adds the boxes of the annex's own person, with
    // false those of the other one.
    if (PodatnikOnFormWezla(n) == pPozycja1) s += WartoscNiePustego(NodeCast<TPFKwotowe>(n));
}
// The boxes of the class in an annex (the annex itself, or the outermost ones below it), from the branch's
// index: the refund boxes ask this for every annex on each calculation.
void Zbierz(TFormNode* n, const QString& pKlasa, bool pPozycja1, Currency& s) {
    if (!n) return;
    // When the node itself is of the class, the search ends here. Going on to its descendants as
    // well could count an amount twice; the search below takes only the outermost matches for the
    // same reason.
    if (n->ClassName() == pKlasa) {
        Dodaj(n, pPozycja1, s);
        return;
    }
    for (TFormNode* d : TopmostDescendantsOfClass(n, pKlasa))
        Dodaj(d, pPozycja1, s);
}
// The class is matched by name. A class renamed without changing the string handed in here would
// match nothing, and the sum would quietly be 0.00.
Currency Suma(const QList<TFormNode*>& pZal, const char* pKlasa, TKogoDane pPozycja) {
    Currency s;
    const QString klasa = QString::fromLatin1(pKlasa);
    for (TFormNode* z : pZal)
        Zbierz(z, klasa, pPozycja == kdPod, s);
    return s;
}
// The child relief due, and the one deducted, of a position over a set of annexes.
Currency Nalezna(const QList<TFormNode*>& pZal, TKogoDane p) {
    return Suma(pZal, "TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci", p);
}
Currency Odliczona(const QList<TFormNode*>& pZal, TKogoDane p) {
    return Suma(pZal, "TPITO_UlgaNaDzieci", p);
}

// Takes an absolute person and gathers the PIT/O annexes of all that person's returns. Relief
// split between a PIT-36 and a PIT-37 of one person is thus seen as a whole.
QList<TFormNode*> ZalacznikiOsoby(TPITSkala* r, TKogoDane pKogo) {
    QList<TFormNode*> l;
    for (TPITSkala* f : Zeznania(r))
        if (f->GetKogoDane() == pKogo) l << f->ZalacznikiPITO();
    return l;
}
QList<TFormNode*> WszystkieZalaczniki(TPITSkala* r) {
    QList<TFormNode*> l;
    for (TPITSkala* f : Zeznania(r))
        l << f->ZalacznikiPITO();
    return l;
}

// Empties a value the calculation left, keeps a typed one.
void Wyczysc(TPoleFormularza* p) {
    // The result mark is removed in both cases, so a typed amount that is kept is no longer shown
    // as calculated.
    if (p->GetLastUpdateBy() != lubExternal) p->SetEmpty(true);
    p->SetIsResultField(false);
}

} // namespace road_tax_refund_cpp

using namespace road_tax_refund_cpp;

// ---------------------------------------------------------------- block and persons

void TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci::InitializeChilds() {
    TFormNode::InitializeChilds();
    TPITSkala* r = GetContextClass<TPITSkala>();
    // The pair takes its first person from the return; outside a return it falls back to the
    // taxpayer. It is created with the refund box before any caption, because the captions quote
    // the numbers of both.
    PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow =
        CreateObj<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow>(this, r ? r->GetKogoDane() : kdPod,
                                                                        false, QString(), true);
    PIT36PIT37_PrzyslugKwRoznicy =
        CreateObj<TPIT36PIT37_PrzyslugKwRoznicy>(this, QStringLiteral("Przysługująca kwota różnicy"));
    // A shortcut to a child of the refund box. It can be read at once because that child is
    // created in the box's own InitializeChilds.
    PIT36PIT37_ppPrzyslugKwRoznicy = PIT36PIT37_PrzyslugKwRoznicy->PIT36PIT37_ppPrzyslugKwRoznicy;

    auto* para = PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
    auto* r1 =
        para->GetDodatkowyZwrotZTytuluUlgiNaDzieci(kdPod)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
    const QString nrR = r1->NumerPola();
    const QString nrK = PIT36PIT37_PrzyslugKwRoznicy->NumerPola();
    // Both persons' options quote the same range, from the first person's difference box to the
    // refund box.
    for (TKogoDane p : {kdPod, kdMal}) {
        auto* w = para->GetDodatkowyZwrotZTytuluUlgiNaDzieci(p)
                      ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
                      ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
        w->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->SetCaption(
            QStringLiteral("Kwoty w poz. ") + nrR + QStringLiteral(" - ") + nrK +
            QStringLiteral(
                " będą obliczone automatycznie na podstawie danych z dołączonego(-ych) załącznika(-ów) - "
                "dotyczy sytuacji gdy oboje małżonkowie byli rodzicami, opiekunami prawnymi, rodzicami "
                "zastępczymi wszystkich dzieci wymienionych w części E na PIT/O przez cały rok podatkowy i "
                "pozostawali w związku małżeńskim przez cały rok podatkowy (także w sytuacji gdy podatnik "
                "zawarł związek małżeński przed rozpoczęciem roku podatkowego a jego małżonek zmarł w "
                "trakcie roku podatkowego)"));
        w->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->SetCaption(
            QStringLiteral("Kwoty w poz. ") + nrR + QStringLiteral(" - ") + nrK +
            QStringLiteral(" będą obliczone samodzielnie - "
                           "dotyczy pozostałych sytuacji"));
    }
    // This caption repeats the beginning of the automatic option's text, so a change of wording
    // there has to be made here as well.
    PIT36PIT37_ppPrzyslugKwRoznicy->SetCaption(
        QStringLiteral(
            "Przysługująca kwota różnicy z odrębnego PIT-36 / PIT-37 małżonka (dotyczy przypadku gdy w "
            "poz. ") +
        SkalaNumerPola(r1->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci) +
        QStringLiteral(" wybrano \"Kwoty w poz. ") + nrR + QStringLiteral(" - ") + nrK +
        QStringLiteral(" będą obliczone automatycznie na podstawie danych ...\")"));
    // Only the first person's choice is the user's.
    para->GetDodatkowyZwrotZTytuluUlgiNaDzieci(kdMal)
        ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci
        ->SetEnabled(false);
}

void TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_SkladNaUbezpSpoleczIZdrow = CreateObj<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow>(
        this, QStringLiteral("Składki na ubezpieczenia społeczne i zdrowotne"));
    PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod =
        CreateObj<TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod>(
            this,
            QStringLiteral(
                "Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym"));
}

// Writes the differences of both persons in one place. In automatic mode it takes the child relief
// due less the relief deducted; in manual mode it removes only what a calculation left. The refund
// box and the contributions total read these differences, so they depend on this step.
void TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow::DoCalculate() {
    TSkalaPara::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r) return;
    auto* d1 = GetDodatkowyZwrotZTytuluUlgiNaDzieci(kdPod)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
    auto* d2 = GetDodatkowyZwrotZTytuluUlgiNaDzieci(kdMal)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
    if (!PrzezProgram(r)) {
        Wyczysc(d1);
        Wyczysc(d2);
        return;
    }
    // With no PIT/O in the set there is nothing to calculate from, and both boxes are emptied in
    // automatic mode.
    if (WszystkieZalaczniki(r).isEmpty()) {
        d1->SetEmpty(true);
        d2->SetEmpty(true);
        return;
    }
    const TKogoDane p = r->GetKogoDane();
    const QList<TFormNode*> wlasne = ZalacznikiOsoby(r, p);
    // Relief due of 3,000 with 1,800 deducted gives 1,200. When the relief was used up completely
    // the difference is 0 and the box is left empty, not filled with 0.00.
    UstawLubOproznij(d1, Nalezna(wlasne, kdPod) - Odliczona(wlasne, kdPod), TPustaGdy::NieDodatnia);
    // The second person has a difference only under joint taxation; otherwise the box is emptied,
    // so an amount from an earlier choice does not stay in the refund.
    if (TbWspolneOpodatkowanie(r))
        UstawLubOproznij(d2, Nalezna(ZalacznikiOsoby(r, kdPod), kdMal) - Odliczona(wlasne, kdMal),
                         TPustaGdy::NieDodatnia);
    else
        d2->SetEmpty(true);
}

// ---------------------------------------------------------------- differences and the choice

void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci =
        CreateObj<TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci>(this);
}

// Calculates no amount of its own. In manual mode, during a full check, it looks for relief that
// was left unused while the difference box is still empty, and warns at the box concerned.
void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || r->GetSTypeFormul()) return;
    // The pair writes (and empties) the computed value; clearing it here as well would rewrite it forever.
    if (!GetIsCheckAllErrors() || !Samodzielnie(r)) return;
    // Serves only as a sign that some income was reported. Costs are added and not subtracted
    // because nothing but "greater than zero" is asked: revenue of 500 with costs of 500 gives
    // 1,000 and passes.
    Currency sigma;
    for (TKogoDane p : {kdPod, kdMal}) {
        if (auto* a = r->DodatkoweInformacje->GetDodatkoweInformacje(p))
            for (TPFKwotowe* b : {static_cast<TPFKwotowe*>(a->PIT36PIT37_PrzychZwolnOdPodatStosPrac),
                                  static_cast<TPFKwotowe*>(a->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8),
                                  static_cast<TPFKwotowe*>(a->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn)})
                sigma += WartoscNiePustego(b);
        if (auto* g = r->RazemDochodyMalzonkow->GetDochody(p))
            sigma +=
                WartoscNiePustego(g->PIT36PIT37_RazemPrzych) + WartoscNiePustego(g->PIT36PIT37_RazemKoszty);
        if (!r->CzyPIT37())
            if (auto* m = r->DochodMaloletnichDzieciMalzonkow->GetDochody(p))
                sigma += WartoscNiePustego(m->PIT36_DochodMaloletnichDzieci);
    }
    // Contributions of at least one person must be filled as well; without them there is no amount
    // the refund could be set against, and no warning is given.
    if (sigma <= Currency() || (!NiePuste(Skladki(r, kdPod)) && !NiePuste(Skladki(r, kdMal)))) return;
    const TUserMsg msg =
        Komunikat(TUserMsgWeight::Low, true,
                  QStringLiteral("Nie podano kwoty %s - różnicy między kwotą przysługującego odliczenia a "
                                 "kwotą odliczoną w zeznaniu podatkowym."));
    const QList<TFormNode*> wszystkie = WszystkieZalaczniki(r);
    auto* d1 = Roznica(r, kdPod);
    // Due relief comes from this return's annexes, deducted relief from those of the whole set.
    // Relief of 3,000 here with 1,000 deducted on each of two returns leaves 1,000, and an empty
    // box then gets the warning.
    if (Nalezna(r->ZalacznikiPITO(), kdPod) - Odliczona(wszystkie, kdPod) > Currency() && d1->GetEmpty())
        d1->AddErr(errLow, msg, {QStringLiteral("podatnika")});
    if (TbWspolneOpodatkowanie(r)) {
        const TKogoDane q = TbOsoba(this) == kdPod ? kdMal : kdPod;
        auto* d2 = Roznica(r, kdMal);
        if (Nalezna(ZalacznikiOsoby(r, q), kdMal) - Odliczona(wszystkie, kdMal) > Currency() &&
            d2->GetEmpty())
            d2->AddErr(errLow, msg, {QStringLiteral("małżonka")});
    }
}

void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    // Only the second person's box can reach the message, and only when it is filled without joint
    // taxation. The first person's box leaves at TbOsobaWlasna.
    if (!r || !InCheckPass() || !GetIsCheckAllErrors() || r->GetSTypeFormul() || TbOsobaWlasna(this) ||
        TbWspolneOpodatkowanie(r) || GetEmpty())
        return;
    AddErr(
        errMid,
        Komunikat(TUserMsgWeight::Mid, false,
                  QStringLiteral(
                      "Poz. %s wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków.")),
        {SkalaNumerPola(this)});
}

// Adds the two options and keeps pointers to them. Neither need be selected: that state counts as
// automatic in PrzezProgram but is reported by DoCheckErrors.
void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::InitializeChilds() {
    TPFEnum::InitializeChilds();
    KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram =
        AddEnum<TSkala_KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram>();
    KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie = AddEnum<TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie>();
}

// Keeps the choice equal on the two spouses' returns by copying it from the other one. A choice
// the user made here is never overwritten, and the copy does not run during a conversion of the
// form set.
void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::DoCalculate() {
    TPFEnum::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !GlobalSettings()->Calculation() || GlobalSettings()->KonwersjaZestawu()) return;
    TPITSkala* inne = InneZeznanie(r);
    // The user's lock on this box wins over the other return, and without another person's return
    // there is nothing to copy.
    if (!inne || GetCalcLockByUser() || DeepShortLock()) return;
    TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* w = Wybor(inne);
    if (!w) return;
    // Read before deciding, so that a choice the user makes on the other return reaches this one while it is
    // still the user's: else that return would follow this one again at the next calculation.
    const bool innyPusty = w->GetEmpty();
    // Without the user's choice on either return the taxpayer's leads: which was made first is not kept in
    // the file, so the settlement opened again would follow the other one.
    if (!w->GetCalcLockByUser() && !w->DeepShortLock() && r->GetKogoDane() != kdMal) return;
    // Copies three states: nothing chosen, by hand, automatic. If the taxpayer's return is set to
    // manual, the spouse's box becomes manual too; an empty choice there empties this one.
    if (innyPusty || (!w->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->GetValue() &&
                      !w->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->GetValue()))
        SetEmpty(true);
    else if (w->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->GetValue())
        KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->SetValue(true);
    else
        KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->SetValue(true);
    // A copied choice is still shown as a choice and not as a calculated result.
    SetIsResultField(false);
}

void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    // Comparing with Wybor(r) leaves only the box at position 1, so the missing choice is not
    // reported a second time for the disabled box.
    if (!r || !InCheckPass() || r->GetSTypeFormul() || Wybor(r) != this) return;
    const QList<TFormNode*> z = r->ZalacznikiPITO();
    // The choice matters only when some relief was left over. If both persons used up theirs on
    // this return's annexes, an empty choice is accepted.
    if (Nalezna(z, kdPod) - Odliczona(z, kdPod) <= Currency() &&
        Nalezna(z, kdMal) - Odliczona(z, kdMal) <= Currency())
        return;
    if (GetIsCheckAllErrors() && !KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->GetValue() &&
        !KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->GetValue())
        AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie dokonano wyboru w poz. %s.")),
               {SkalaNumerPola(this)});
}

// ---------------------------------------------------------------- refund

void TPIT36PIT37_PrzyslugKwRoznicy::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // Created here, inside the refund box, because the block reads the pointer immediately after
    // creating that box.
    PIT36PIT37_ppPrzyslugKwRoznicy = CreateObj<TPIT36PIT37_ppPrzyslugKwRoznicy>(this);
}

// Sets the additional refund: the differences of both persons, limited to their social and health
// contributions. Joint taxation uses the whole limit, other settlements first take off the refund
// shown on the spouse's separate return. In manual mode nothing is calculated; a missing or
// excessive amount is only reported.
void TPIT36PIT37_PrzyslugKwRoznicy::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || r->GetSTypeFormul()) return;
    // Clears the earlier result first, so a branch below that sets nothing leaves no old amount
    // behind. A typed value is kept at this point.
    if (GetLastUpdateBy() != lubExternal) {
        SetEmpty(true);
        SetIsResultField(false);
    }
    auto* s1p = Skladki(r, kdPod);
    auto* s2p = Skladki(r, kdMal);
    const Currency r1 = WartoscNiePustego(Roznica(r, kdPod)), r2 = WartoscNiePustego(Roznica(r, kdMal));
    const Currency s1 = WartoscNiePustego(s1p), s2 = WartoscNiePustego(s2p);
    const bool program = PrzezProgram(r);
    TZestawFormularzy* z = Zestaw(r);
    // True only for separate settlement with both spouses' returns present in the set. This
    // decides who may use the contributions limit first.
    const bool dwa = Osobno(r) && z && z->IstniejaDwaFormularzePITSkala();
    if (program && TbWspolneOpodatkowanie(r)) {
        if (r1 + r2 <= Currency()) {
            SetEmpty(true);
        } else if (r1 + r2 > s1 + s2) {
            // Differences of 1,000 and 500 against contributions of 1,200 give 1,200 and a
            // message; with contributions of 2,000 the full 1,500 is granted.
            SetValue(s1 + s2);
            AddErr(errInfo,
                   Komunikat(TUserMsgWeight::Info, false,
                             QStringLiteral(
                                 "W poz. %s skorygowano przysługującą różnicę do sumy kwot z poz. %s i %s.")),
                   {SkalaNumerPola(this), Nr(s1p), Nr(s2p)});
        } else {
            SetValue(r1 + r2);
        }
    } else if (program) {
        // Without joint taxation the pair empties the second person's difference, so r1 alone
        // decides whether there is a refund.
        if (r1 <= Currency()) {
            SetEmpty(true);
        } else {
            const bool podatnika = r->GetKogoDane() == kdPod;
            // With both returns in the set the taxpayer takes the limit first and ignores the
            // spouse's refund; the spouse's return deducts the taxpayer's. If both deducted each
            // other's amount, each result would depend on the other.
            const Currency p =
                podatnika && dwa ? Currency() : WartoscNiePustego(PIT36PIT37_ppPrzyslugKwRoznicy);
            // With contributions of 3,000 and 2,000 already refunded to the taxpayer, the spouse's
            // limit is 1,000, so a difference of 1,500 is cut to 1,000.
            const Currency limit = s1 + s2 - p;
            // The other refund can exceed the contributions given here: 1,000 less 1,500 is -500.
            // That case must come before the ordinary cut below, which would write the negative
            // limit into the box.
            if (r1 + r2 > limit && limit < Currency()) {
                SetValue(Currency());
                AddErr(errInfo,
                       Komunikat(
                           TUserMsgWeight::Info, false,
                           QStringLiteral(
                               "W poz. %s skorygowano kwotę do 0,00 - suma kwot z poz. %s PIT-36 i poz. %s "
                               "PIT-37 każdego z małżonków nie może przekroczyć sumy kwot z poz. %s i %s.")),
                       {SkalaNumerPola(this),
                        NrZwrotuNa("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota", this),
                        NrZwrotuNa("PIT37.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota", this), Nr(s1p),
                        Nr(s2p)});
            } else if (r1 + r2 > limit) {
                SetValue(limit);
                // The message mentions the deducted amount only when one could have been deducted,
                // that is, by the same condition that sets p above.
                const QString sufiks = podatnika && dwa ? QString()
                                                        : QStringLiteral(" pomniejszoną o kwotę z poz. ") +
                                                              Nr(PIT36PIT37_ppPrzyslugKwRoznicy);
                AddErr(errInfo,
                       Komunikat(
                           TUserMsgWeight::Info, false,
                           QStringLiteral(
                               "W poz. %s skorygowano przysługującą różnicę do sumy kwot z poz. %s i %s%s.")),
                       {SkalaNumerPola(this), Nr(s1p), Nr(s2p), sufiks});
            } else {
                SetValue(r1 + r2);
            }
        }
    } else if (InCheckPass() && GetIsCheckAllErrors() &&
               (NiePuste(Roznica(r, kdPod)) || NiePuste(Roznica(r, kdMal))) && GetEmpty()) {
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano przysługującej różnicy.")),
               {});
    }
    // Marks the amount as calculated in automatic mode only; in manual mode it remains the user's
    // entry.
    SetIsResultField(program);
    // The limit is not enforced on an amount entered by hand. It stays as typed and the excess
    // over s1 + s2 is reported as an error.
    if (Samodzielnie(r) && WartoscNiePustego(this) > s1 + s2)
        AddErr(errMid,
               Komunikat(TUserMsgWeight::Mid, false,
                         QStringLiteral("Kwota z poz. %s przekracza sumę kwot z poz. %s i %s.")),
               {SkalaNumerPola(this), Nr(s1p), Nr(s2p)});
}

namespace road_tax_refund_cpp {
// All the person's children are known to the first PIT/O, and the taxpayer had a spouse.
bool WszystkieZnane(TPITSkala* r) {
    // Looks at the first PIT/O only. No annex, or an annex without the option, counts as "not all
    // known".
    const QList<TFormNode*> z = r->ZalacznikiPITO();
    if (z.isEmpty()) return false;
    auto* e = NodeCast<TEnumItem>(
        TbZnajdzKlase(z.first(), QStringLiteral("TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane")));
    return e && e->GetValue();
}
// Searches the return for the box by class name; when it is not found the answer is false, as if a
// spouse existed.
bool BezMalzonka(TPITSkala* r) {
    auto* p = NodeCast<TPFLogiczne>(TbZnajdzKlase(r, QStringLiteral("TPodatnBezMalzonk")));
    return p && p->GetValue();
}
} // namespace road_tax_refund_cpp

// Supplies the refund shown on the spouse's separate return, which the refund box takes off its
// limit. It is copied when that return is in the set; otherwise it is 0.00 if the data are known
// to be complete and there was a spouse, and in other cases is left to the user.
void TPIT36PIT37_ppPrzyslugKwRoznicy::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || r->GetSTypeFormul() || !GlobalSettings()->Calculation()) return;
    TZestawFormularzy* z = Zestaw(r);
    // Under joint taxation there is no separate return of the spouse, and without a chosen kind of
    // settlement it cannot be told, so neither case calculates anything.
    if (!z || z->_IsRodzajRozliczenia(rroMalzonkowRazem) || z->_IsRodzajRozliczenia(rroUndefined)) return;
    if (Osobno(r)) {
        if (Samodzielnie(r)) {
            Wyczysc(this);
            return;
        }
        if (TPITSkala* inne = InneZeznanie(r)) {
            // Copies the other return's refund, an empty one as empty. Since the taxpayer's refund
            // does not use its own copy while both returns are present, the two returns do not
            // chase each other's results.
            UstawLubOproznij(this,
                             !NiePuste(inne->PIT36PIT37_PrzyslugKwRoznicy())
                                 ? std::nullopt
                                 : std::optional<Currency>(inne->PIT36PIT37_PrzyslugKwRoznicy()->GetValue()));
            return;
        }
    } else if (Samodzielnie(r)) {
        Wyczysc(this);
        return;
    }
    // Reached when no other return was found, or when the settlement is neither joint nor
    // separate. A zero is written only if all the returns are known and the spouse exists;
    // otherwise just an earlier calculated amount is removed.
    if (!WszystkieZnane(r) || BezMalzonka(r))
        Wyczysc(this);
    else
        SetValue(Currency());
}

void TPIT36PIT37_ppPrzyslugKwRoznicy::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !InCheckPass() || r->GetSTypeFormul()) return;
    // Under joint taxation the box must stay empty, and the questions about a missing amount
    // further down do not apply.
    if (TbWspolneOpodatkowanie(r)) {
        if (!GetEmpty())
            AddErr(
                errMid,
                Komunikat(TUserMsgWeight::Mid, false,
                          QStringLiteral(
                              "Poz. %s nie wypełnia się w przypadku wybrania łącznego opodatkowania dochodów "
                              "małżonków.")),
                {SkalaNumerPola(this)});
        return;
    }
    // Asks for the amount only when it could change the refund: automatic mode, a difference to
    // refund, contributions above zero, and data not known to be complete.
    if (GetIsCheckAllErrors() && PrzezProgram(r) && !WszystkieZnane(r) &&
        WartoscNiePustego(Roznica(r, kdPod)) > Currency() &&
        WartoscNiePustego(Skladki(r, kdPod)) + WartoscNiePustego(Skladki(r, kdMal)) > Currency() &&
        GetEmpty()) {
        TZestawFormularzy* z = Zestaw(r);
        const TKogoDane inna = r->GetKogoDane() == kdPod ? kdMal : kdPod;
        // In separate settlement the user is asked only while the set has no return in which the
        // other person shows their own data; if it has one, the amount comes from there.
        if (Osobno(r)) {
            if (z && !z->PITSkalaWKtorymPodatnikWykazujeSwojeDane(inna))
                AddErr(
                    errLow,
                    Komunikat(
                        TUserMsgWeight::Low, true,
                        QStringLiteral(
                            "Nie podano przysługującej różnicy z odrębnego PIT-36 / PIT-37 małżonka. Jeśli "
                            "małżonek nie ma takiej kwoty, wpisz 0,00.")),
                    {});
        } else if (!BezMalzonka(r)) {
            // In the other kinds of settlement the question is put unless the return says there
            // was no spouse for the whole year.
            AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Low, true,
                          QStringLiteral(
                              "Nie podano przysługującej różnicy z odrębnego PIT-36 / PIT-37 małżonka. Jeśli "
                              "wskazanej kwoty nie ma, wpisz 0,00.")),
                {});
        }
    }
    // In manual mode the amount plays no part in the refund, so a value left in the box is
    // reported.
    if (Samodzielnie(r) && !GetEmpty())
        AddErr(errLow,
               Komunikat(
                   TUserMsgWeight::Low, false,
                   QStringLiteral(
                       "Poz. %s nie wypełnia się w przypadku zaznaczenia w poz. %s kwadratu \"samodzielnie / "
                       "nie będą obliczane\".")),
               {SkalaNumerPola(this), Nr(Wybor(r))});
}

// ---------------------------------------------------------------- amounts payable

void TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    // For any other form the box is emptied, so no amount remains after a change of form.
    if (!r || !ZeznaniePIT36NieS(this)) {
        SetEmpty(true);
        return;
    }
    const Currency t = WartoscNiePustego(r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty);
    const Currency k = WartoscNiePustego(r->PIT36PIT37_PrzyslugKwRoznicy());
    // The refund first covers the tax to pay. Tax of 1,200 with a refund of 500 leaves 700; with a
    // refund of 1,500 nothing is left, and the remaining 300 appears in the total refund below.
    SetValue(ZeroGdyUjemna(t - k));
}

void TPIT36PIT37_LacznaKwZwrotu::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || r->GetSTypeFormul()) return;
    const Currency n = WartoscNiePustego(r->KwDoZaplaty->PIT36PIT37_Nadplata);
    const Currency k = WartoscNiePustego(r->PIT36PIT37_PrzyslugKwRoznicy());
    if (r->CzyPIT37()) {
        // On a PIT-37 the overpayment and the additional refund are simply added; tax to pay is
        // not set against them.
        SetValue(n + k);
        return;
    }
    const Currency t = WartoscNiePustego(r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty);
    // On the other forms the tax to pay is covered first: no overpayment, a refund of 1,500 and
    // tax of 1,200 give 300. The result is never below zero.
    SetValue(ZeroGdyUjemna(n + k - t));
}

void TPIT36PIT37_LacznaKwZwrotu::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !InCheckPass() || r->GetSTypeFormul()) return;
    // The notice concerns the additional refund, so a total that consists of ordinary overpayment
    // alone does not show it.
    if (WartoscNiePustego(this) > Currency() &&
        WartoscNiePustego(r->PIT36PIT37_PrzyslugKwRoznicy()) > Currency())
        AddErr(
            errInfo,
            Komunikat(TUserMsgWeight::Info, false,
                      QStringLiteral(
                          "Uwaga: na zeznaniu wykazano łączny zwrot, który urząd zwróci podatnikowi - część "
                          "tej kwoty dla celów społecznych uznana zostaje za dochód. Upewnij się, czy - "
                          "wykazując wszystkie dane w części E na PIT/O - nie utracisz prawa do całości lub "
                          "części zasiłku rodzinnego, dodatku do zasiłku rodzinnego itd. (ustawa z dnia 28 "
                          "listopada 2003 r. o świadczeniach rodzinnych; Dz. U. z 2022 r. poz. 615, z późn. "
                          "zm.).")),
            {});
}

// ---------------------------------------------------------------- contributions

namespace road_tax_refund_cpp {
// True when either position has a difference above zero. The contributions are needed only as the
// refund's limit, so this decides whether they are calculated and checked at all.
bool JestZwrot(TPITSkala* r) {
    return WartoscNiePustego(Roznica(r, kdPod)) > Currency() ||
           WartoscNiePustego(Roznica(r, kdMal)) > Currency();
}
TPFLogiczne* Przenies(TPITSkala* r, TKogoDane pPozycja) {
    auto* s = Skladki(r, pPozycja);
    return s ? s->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos : nullptr;
}
// Copies an empty source as empty, not as 0.00, and marks the part as calculated either way. It
// does not look at who wrote the part last, unlike Wyczysc.
void Przejmij(TPFKwotowe* pCzesc, TPFKwotowe* pZus) {
    pCzesc->SetIsResultField(true);
    if (NiePuste(pZus))
        pCzesc->SetValue(pZus->GetValue());
    else
        pCzesc->SetEmpty(true);
}
} // namespace road_tax_refund_cpp

void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || r->GetSTypeFormul()) return;
    // In automatic mode without any difference to refund the total is emptied, whatever its parts
    // hold. The pair therefore has to set the differences before this box can be right.
    if (PrzezProgram(r) && !JestZwrot(r)) {
        SetEmpty(true);
        return;
    }
    // A disabled part counts nothing, even with the user's sum rows.
    UstawLubOproznij(this,
                     SumaWlaczonychNiePustych({PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154,
                                               PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a,
                                               PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow}));
}

void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !InCheckPass() || r->GetSTypeFormul()) return;
    TZestawFormularzy* z = Zestaw(r);
    // Neither joint nor separate settlement, and the return states that there was no spouse. Only
    // then is filling in the spouse's contributions a contradiction.
    const bool bezMalzonka = !Razem(r) && !Osobno(r) && BezMalzonka(r);
    if (JestZwrot(r) && GetIsCheckAllErrors()) {
        bool brak = false;
        QString tekst, asystent;
        if (TbOsobaWlasna(this)) {
            TPFKwotowe* zus = ZUS(r, kdPod);
            // If social contributions were deducted from income, the health part is expected too;
            // if none were deducted, any filled total will do, including a typed 0.00.
            brak =
                NiePuste(zus) ? !NiePuste(PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow) : GetEmpty();
            tekst = QStringLiteral(
                "Nie podano składek na ubezpieczenia społeczne i zdrowotne podatnika. Jeśli składek "
                "nie było, wpisz 0,00.");
        } else {
            tekst = QStringLiteral(
                "Nie podano składek na ubezpieczenia społeczne i zdrowotne małżonka - patrz przypis. "
                "Jeśli składek nie było lub nie ma zastosowania przypis, wpisz 0,00.");
            asystent = QStringLiteral(
                "Nie podano kwoty składek na ubezpieczenia społeczne i zdrowotne małżonka - patrz przypis. "
                "Jeśli kwoty nie było lub nie ma zastosowania przypis, wpisz 0,00 (przynajmniej w jednym z "
                "pól "
                "na składki z danego formularza małżonka).");
            TPITSkala* inne = nullptr;
            // Takes the first other return in the set without comparing persons; it is used only
            // in separate settlement.
            for (TPITSkala* f : Zeznania(r))
                if (f != r) {
                    inne = f;
                    break;
                }
            // In separate settlement the spouse's contributions may already stand at position 1 of
            // the spouse's own return, and then nothing is reported as missing here. In other
            // settlements the spouse's column of this return is consulted.
            if (Osobno(r) && inne && NiePuste(ZUS(inne, kdPod)))
                brak = false;
            else if (!Osobno(r) && NiePuste(ZUS(r, kdMal)))
                brak = !NiePuste(PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow);
            else
                brak = GetEmpty() && !bezMalzonka;
        }
        if (brak) {
            // The warning goes to the first part still empty, social before health. If both parts
            // are filled there is no place for it and it is dropped.
            TPoleFormularza* cel =
                !NiePuste(PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a)
                    ? static_cast<TPoleFormularza*>(PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a)
                : !NiePuste(PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow)
                    ? static_cast<TPoleFormularza*>(PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow)
                    : nullptr;
            TUserMsg msg = Komunikat(TUserMsgWeight::Low, true, tekst);
            // The second, longer text is set only for the spouse; for the return's own person it
            // stays empty.
            msg.Asy = asystent;
            if (cel) cel->AddErr(errLow, msg, {});
        }
    }
    if (!TbOsobaWlasna(this) && bezMalzonka) {
        TPFKwotowe* czesc = r->PIT36PIT37_ppPrzyslugKwRoznicy();
        // Leaves when both of the spouse's boxes are empty. The choice of target below relies on
        // it: if this total is empty, the other box is known to be filled.
        if (GetEmpty() && !NiePuste(czesc)) return;
        auto* bm = NodeCast<TPoleFormularza>(TbZnajdzKlase(r, QStringLiteral("TPodatnBezMalzonk")));
        TPoleFormularza* cel = !GetEmpty() ? static_cast<TPoleFormularza*>(this) : czesc;
        cel->AddErr(
            errMid,
            Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral("Zaznaczono \"przez cały %s rok podatnik nie miał małżonka\" (poz. %s) i "
                               "jednocześnie wypełniono pozycje małżonka (poz. %s i/lub %s) - popraw dane.")),
            {QStringLiteral("2022"), Nr(bm), SkalaNumerPola(this), Nr(czesc)});
    }
    (void)z;
}

// Takes over the social contributions already deducted from income while the person's transfer box
// is ticked. Unticking it removes the copied amount but keeps one the user typed.
void TPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || r->GetSTypeFormul()) return;
    if (TbOsobaWlasna(this)) {
        if (TPFLogiczne* p = Przenies(r, kdPod); p && p->GetValue())
            Przejmij(this, ZUS(r, kdPod));
        else
            Wyczysc(this);
        return;
    }
    TPFLogiczne* p = Przenies(r, kdMal);
    // In individual and single-parent settlement there is no spouse's column to copy from. Nothing
    // is transferred, and a ticked box is reported, but only during a check and not on every
    // recalculation.
    if (RtIndywidualne(this) || RtSamotnie(this)) {
        SetIsResultField(false);
        if (p && p->GetValue() && InCheckPass())
            p->AddErr(
                errMid,
                Komunikat(TUserMsgWeight::Mid, false,
                          QStringLiteral(
                              "Nie można zaznaczyć kwadratu w poz. %s w przypadku wyboru sposobu rozliczenia "
                              "\"indywidualnie\" / \"w sposób przewidziany dla osób samotnie wychowujących "
                              "dzieci\".")),
                {SkalaNumerPola(p)});
        return;
    }
    if (p && p->GetValue())
        Przejmij(this, ZUS(r, kdMal));
    else
        Wyczysc(this);
}

// Verifies that the contributions used as the refund's limit are not smaller than those deducted
// from income. Where the deducted amount is found depends on the settlement: this return for the
// own person and for joint taxation, the spouse's return for separate settlement.
void TPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !InCheckPass() || !GetIsCheckAllErrors() || r->GetSTypeFormul() || !JestZwrot(r)) return;
    const TUserMsg wlasny =
        Komunikat(TUserMsgWeight::Mid, true,
                  QStringLiteral("Składki na ubezpieczenia społeczne z poz. %s są mniejsze od składek na "
                                 "ubezpieczenia społeczne z poz. %s - popraw dane."));
    const Currency v = WartoscNiePustego(this);
    if (TbOsobaWlasna(this)) {
        // Only a smaller amount is an error: 5,000 deducted against 4,000 here is reported, while
        // equal or larger amounts pass. An empty box counts as 0.00.
        if (WartoscNiePustego(ZUS(r, kdPod)) > v)
            AddErr(errMid, wlasny, {SkalaNumerPola(this), Nr(ZUS(r, kdPod))});
        return;
    }
    if (Razem(r)) {
        if (WartoscNiePustego(ZUS(r, kdMal)) > v)
            AddErr(errMid, wlasny, {SkalaNumerPola(this), Nr(ZUS(r, kdMal))});
        return;
    }
    if (!Osobno(r)) return;
    const TKogoDane druga = r->GetKogoDane() == kdPod ? kdMal : kdPod;
    // On the other return the spouse is its own person, so the amount is read at position 1 there
    // and not at position 2.
    for (TPITSkala* f : Zeznania(r))
        if (f->GetKogoDane() == druga) {
            if (WartoscNiePustego(ZUS(f, kdPod)) > v)
                AddErr(errMid,
                       Komunikat(
                           TUserMsgWeight::Mid, true,
                           QStringLiteral(
                               "Składki na ubezpieczenia społeczne z poz. %s są mniejsze od składek na "
                               "ubezpieczenia społeczne z podpola \"Składki na ubezpieczenia społeczne, "
                               "których podstawę wymiaru stanowi dochód / przychód podlegający "
                               "opodatkowaniu\" z PIT-36 / PIT-37 ") +
                               (druga == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika")) +
                               QStringLiteral(" - popraw dane.")),
                       {SkalaNumerPola(this)});
            // Only the first return found for the other person is compared, even if the set holds
            // another.
            return;
        }
}

void TPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!GlobalSettings()->Calculation()) return;
    // Removes the rows this calculation added earlier. Without it each recalculation would add the
    // same health contributions once more.
    Sumator()->ClearCalculated(this, ID());
    // Reads the person's health contributions by absolute person; an empty source adds no row, so
    // the box is not filled with a zero.
    TPFKwotowe* z = TbPolePodatnika(this, TbOsoba(this), QStringLiteral("TLacznaKwSkladekZdrowotnych"));
    if (NiePuste(z))
        SumatorAdd(QVariant::fromValue(z->GetValue()), QStringLiteral("Dane z PIT-11 lub/i PIT-40A/11A"),
                   true);
}

// ---------------------------------------------------------------- per-person accessor

TKwota2Nieujemna* TPITSkalaPodatnik::PIT36PIT37_SkladNaUbezpSpoleczIZdrow() const {
    // The accessor hands its FKogo to the helpers as a position in the return FOwner. A missing
    // block gives null, which callers have to expect.
    return Skladki(FOwner, FKogo);
}
TKwota2Nieujemna* TPITSkalaPodatnik::PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a() const {
    auto* s = Skladki(FOwner, FKogo);
    return s ? s->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a : nullptr;
}
TKwota2Nieujemna* TPITSkalaPodatnik::PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow() const {
    auto* s = Skladki(FOwner, FKogo);
    return s ? s->PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow : nullptr;
}
TKwota2Nieujemna* TPITSkalaPodatnik::PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod() const {
    return Roznica(FOwner, FKogo);
}
TPFEnum* TPITSkalaPodatnik::PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci() const {
    auto* d = Roznica(FOwner, FKogo);
    return d ? d->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci : nullptr;
}
// Empties the person's five boxes without asking who filled them, so typed amounts and the choice
// are lost too. The refund box and the amount from the spouse's return are not among them. The
// casts give the list a single element type, since the choice is not an amount box.
void TPITSkalaPodatnik::ClearFields() {
    for (TPoleFormularza* p :
         {static_cast<TPoleFormularza*>(PIT36PIT37_SkladNaUbezpSpoleczIZdrow()),
          static_cast<TPoleFormularza*>(PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a()),
          static_cast<TPoleFormularza*>(PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow()),
          static_cast<TPoleFormularza*>(PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()),
          static_cast<TPoleFormularza*>(PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci())})
        if (p) p->SetEmpty(true);
}
