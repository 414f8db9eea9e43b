/*
 * Derives the child-relief data of each child section on a PIT/O annex: whether the section
 * counts, the birth date in force, and how many months and how much each person may claim. Ticks
 * in a person's column feed a chain in which each step reads what the previous one stored: the
 * child's number in each month, the monthly maximum, the section maximum, and the part both
 * persons claim at once. The helpers at the top find the enclosing section or column, the annexes
 * of a return and the method chosen on them. Calculations ask the annex through
 * CzyWykonacObliczenia before they store anything, and most apply only when the main return is of
 * the Skala kind. An empty field means "nothing due" and is kept apart from a stored zero
 * throughout.
 */
#include "calc/y2022/pito/pito_children.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"

namespace pito_children_cpp {

// The tax year, used both to pick the yearly limits and to judge birth dates.
constexpr int kRokUlgi = 2022;

// The search starts at the node itself and climbs through the parents, so a section passed in is
// its own result; null when no section encloses the node.
TPITO_DaneIdentyfikacyjneDziecka* SekcjaWezla(TFormNode* n) {
    for (; n; n = n->Parent())
        if (auto* s = NodeCast<TPITO_DaneIdentyfikacyjneDziecka>(n)) return s;
    return nullptr;
}
TPITO_OdliczeniePITOsobaFizyczna* KolumnaWezla(TFormNode* n) {
    for (; n; n = n->Parent())
        if (auto* s = NodeCast<TPITO_OdliczeniePITOsobaFizyczna>(n)) return s;
    return nullptr;
}
bool Skala(TPITO* o) {
    return o && RodzajGlownego(o->MainForm()) == TRodzajGlownego::Skala;
}
// A node outside any set gets rroUndefined, which matches none of the settlement kinds tested in
// this code, so those branches are simply not taken.
TEnumRodzajRozliczenia RodzajZestawuDzieci(TFormNode* n) {
    auto* z = n ? n->GetContextClass<TZestawFormularzy>() : nullptr;
    return z ? z->_RodzajRozliczenia() : rroUndefined;
}
bool WCalc(TFormNode* n) {
    return n->GlobalSettings() && n->GlobalSettings()->Calculation();
}
// The annex 1 of the list that holds pPITO.
TPITO* Pierwszy(TPITO* o) {
    // Set-wide choices are read from the annex numbered 1, whichever annex the asking field sits
    // on. A null annex gives an empty list and so null, which MetodaUlgiNaDzieci, MetodaKopii1 and
    // UlgaAutomatyczna accept.
    for (TPITO* a : AneksyZeznania(o ? o->MainForm() : nullptr))
        if (a->NumerZalacznika() == 1) return a;
    return nullptr;
}
// All annexed PIT-36/37 of the set belong to one person.
bool JednaOsoba(TFormNode* n) {
    auto* z = n->GetContextClass<TZestawFormularzy>();
    // Only a set that reports otherwise gives false; without a set the answer is true.
    return z && !z->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow() ? false : true;
}
bool RodzajJednejOsoby(TFormNode* n) {
    // The taxpayer alone and the single parent always count as one person. Spouses settling
    // separately count only when JednaOsoba confirms it, and every other kind is refused at once.
    const TEnumRodzajRozliczenia r = RodzajZestawuDzieci(n);
    if (r != rroPodatnika && r != rroOsobySamotnieWychowujacejDziecko && r != rroMalzonkowOsobno)
        return false;
    if (r != rroMalzonkowOsobno) return true;
    return JednaOsoba(n);
}
QString Tekst(TPoleFormularza* p) {
    return p ? p->GetAsText() : QString();
}

} // namespace pito_children_cpp

using namespace pito_children_cpp;

// ---------------------------------------------------------------- shared helpers

TPITO_DaneIdentyfikacyjneDziecka* SekcjaDziecka(TPITO* pPITO, int pNr) {
    // Section numbers run from 1 while the array starts at 0, so number 1 reads element 0. Numbers
    // outside 1 to the maximum give null instead of reading past the array.
    return pPITO && pNr >= 1 && pNr <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max
               ? pPITO->PITO_DaneIdentyfikacyjneDziecka[pNr - 1]
               : nullptr;
}

// The result follows the order of the annex list, and child numbering in TPITO_NrDzieckaMiesiacami
// depends on that order. A return without a list gives an empty result, so callers can loop
// without a check.
QList<TPITO*> AneksyZeznania(TFormNode* pMainForm) {
    QList<TPITO*> l;
    TFormulDataList* lista = ListaZalacznikowPITO(pMainForm);
    if (lista) l.reserve(lista->Count());
    for (int i = 0; lista && i < lista->Count(); ++i)
        if (auto* a = NodeCast<TPITO>(lista->GetItem(i))) l.append(a);
    return l;
}

// kdUndef as the person selects the Skala returns of everybody in the set; any other code must
// match the return's own person exactly.
QList<TFormNode*> ZeznaniaSkalaOsoby(TFormNode* pZestaw, TKogoDane pKogo) {
    QList<TFormNode*> l;
    auto* z = NodeCast<TZestawFormularzy>(pZestaw);
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (RodzajGlownego(f) == TRodzajGlownego::Skala && (pKogo == kdUndef || f->GetKogoDane() == pKogo))
            l.append(f);
    }
    return l;
}

// True for joint taxation with a living or with a deceased spouse; a null return or one that is
// not a TPITSkala gives false.
bool OpodatkowanieWspolne(TFormNode* pMainForm) {
    auto* r = NodeCast<TPITSkala>(pMainForm);
    if (!r || !r->PIT36PIT37_SposOpodatkowania) return false;
    return r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue() ||
           r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue();
}

namespace pito_children_cpp {
// -1 marks "nothing chosen", because 0 is a real choice that callers compare against.
int Wybor(TPFEnum* e) {
    return !NiePuste(e) ? -1 : e->GetValue();
}
} // namespace pito_children_cpp

int MetodaUlgiNaDzieci(TPITO* o) {
    return o && o->PITO_OdliczeniaOdPodatku ? Wybor(o->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci) : -1;
}
// Reads the choice nested under the method field, not the method itself; a missing link anywhere
// on the way also ends as -1.
int MetodaKopii1(TPITO* o) {
    auto* e = o && o->PITO_OdliczeniaOdPodatku
                  ? NodeCast<TPITO_pp1UlgaNaDzieci>(o->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci)
                  : nullptr;
    return e ? Wybor(e->PITO_pp1UlgaNaDzieci_pod) : -1;
}
bool UlgaAutomatyczna(TPITO* o) {
    return o && o->PITO_UlgaNaDzieciObliczanaAutomatycznie &&
           o->PITO_UlgaNaDzieciObliczanaAutomatycznie->GetValue();
}
int LiczbaDzieci(TPITO* o) {
    TABSLiczba* l =
        o && o->PITO_OdliczeniaOdPodatku ? o->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci : nullptr;
    // An empty count becomes -1, so callers can tell it from an entered 0.
    return !NiePuste(l) ? -1 : l->GetValue();
}

// Looks for the section in the given annexes that describes the same child as w, skipping w
// itself. Surname, first name, PESEL, birth date and the required-data flag must all agree, names
// without regard to letter case. Two empty fields count as equal, so two blank sections would
// match each other; the caller in TPITO_MaxKwUlgiNaDzieckoWspolna therefore first requires that
// some data was entered.
TPITO_DaneIdentyfikacyjneDziecka* ZnajdzDziecko(const QList<TPITO*>& pAneksy,
                                                TPITO_DaneIdentyfikacyjneDziecka* w) {
    auto tekst = [](TPFTekst* p) -> QString { return p->GetEmpty() ? QString() : p->GetValue(); };
    for (TPITO* a : pAneksy)
        for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
            TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaDziecka(a, i);
            if (!s || s == w) continue;
            if (QString::compare(tekst(s->PITO_NazwiskoDziecka), tekst(w->PITO_NazwiskoDziecka),
                                 Qt::CaseInsensitive) == 0 &&
                QString::compare(tekst(s->PITO_ImieDziecka), tekst(w->PITO_ImieDziecka),
                                 Qt::CaseInsensitive) == 0 &&
                tekst(s->PITO_PESELDziecka) == tekst(w->PITO_PESELDziecka) &&
                s->PITO_DataUrDziecka->GetValue() == w->PITO_DataUrDziecka->GetValue() &&
                s->PITO_WymaganeDaneDziecka->GetValue() == w->PITO_WymaganeDaneDziecka->GetValue())
                return s;
        }
    return nullptr;
}

// ---------------------------------------------------------------- the section

void TPITO_DaneIdentyfikacyjneDziecka::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITO_MaxKwUlgiNaDzieckoWspolna =
        CreateObj<TPITO_MaxKwUlgiNaDzieckoWspolna>(this, QStringLiteral("PITO_MaxKwUlgiNaDzieckoWspolna"));
    PITO_WymaganeDaneDziecka = CreateObj<TPITO_WymaganeDaneDziecka>(this);
    PITO_NazwiskoDziecka = CreateObj<TPITO_NazwiskoDziecka>(this, QStringLiteral("Nazwisko"));
    PITO_PESELDziecka = CreateObj<TPITO_PESELDziecka>(this, QStringLiteral("PESEL"));
    PITO_DataUrDziecka = CreateObj<TPITO_DataUrDziecka>(this, QStringLiteral("Data urodzenia"));
    PITO_ImieDziecka = CreateObj<TPITO_ImieDziecka>(this, QStringLiteral("Pierwsze imię"));
    PITO_DefDataUrodzeniaDziecka = CreateObj<TPITO_DefDataUrodzeniaDziecka>(this);
    TPITO* o = GetContextClass<TPITO>();
    // Any code other than kdMal, or no annex at all, is treated as kdPod, so the columns below
    // always start from one of the two spouses.
    const TKogoDane k = o && o->GetKogoDane() == kdMal ? kdMal : kdPod;
    PITO_OdliczeniePITMalzonkow = CreateObj<TPITO_OdliczeniePITMalzonkow>(this, k, true, QString());
}

// Finds the position by comparing pointers and returns it counted from 1, ready for SekcjaDziecka;
// 0 means the section is not among those of its annex.
int TPITO_DaneIdentyfikacyjneDziecka::Numer() {
    TPITO* o = GetContextClass<TPITO>();
    for (int i = 1; o && i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i)
        if (SekcjaDziecka(o, i) == this) return i;
    return 0;
}

// One filled field is enough here, unlike TPITO_WymaganeDaneDziecka, which wants the PESEL or the
// full set of names and date.
bool TPITO_DaneIdentyfikacyjneDziecka::PodanoDaneDziecka() {
    return !PITO_PESELDziecka->GetEmpty() || !PITO_NazwiskoDziecka->GetEmpty() ||
           !PITO_ImieDziecka->GetEmpty() || PITO_DataUrDziecka->GetValue() > 0;
}

TPoleFormularza* TPITO_DaneIdentyfikacyjneDziecka::FirstNotEmptyIdentyficationField() {
    // The list order sets the priority: PESEL, first name, surname, then birth date.
    for (TPoleFormularza* p : QList<TPoleFormularza*>{PITO_PESELDziecka, PITO_ImieDziecka,
                                                      PITO_NazwiskoDziecka, PITO_DataUrDziecka})
        if (!p->GetEmpty()) return p;
    return nullptr;
}

TPoleFormularza* TPITO_DaneIdentyfikacyjneDziecka::FirstCheckedYearOrMountIdx(int p) {
    // 1 or 2 asks just that column; any other number tries column 1 and then column 2, which is
    // how FirstCheckedYearOrMountOso gets its answer for a code that is neither spouse.
    if (p == 1 || p == 2) return PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(p)->FirstCheckedYearOrMonth();
    if (TPoleFormularza* b = PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->FirstCheckedYearOrMonth())
        return b;
    return PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)->FirstCheckedYearOrMonth();
}

TPoleFormularza* TPITO_DaneIdentyfikacyjneDziecka::FirstCheckedYearOrMountOso(TKogoDane p) {
    if (p == kdPod || p == kdMal)
        return PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(p)->FirstCheckedYearOrMonth();
    return FirstCheckedYearOrMountIdx(0);
}

void TPITO_OdliczeniePITMalzonkow::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    // The first column belongs to the annex's own person and the second to the other spouse. On an
    // annex of kdMal the first column is thus kdMal and the second kdPod, so code that needs a
    // given person must use OdliczeniePITOsoby and not the position.
    const TKogoDane ja = GetKogoDane() == kdPod ? kdPod : kdMal;
    FKol[0] = CreateObj<TPITO_OdliczeniePITOsobaFizyczna>(this, ja, true, QStringLiteral("podatnik"));
    FKol[1] = CreateObj<TPITO_OdliczeniePITOsobaFizyczna>(this, ja == kdPod ? kdMal : kdPod, false,
                                                          QStringLiteral("małżonek"));
}

// ---------------------------------------------------------------- a person's column

void TPITO_OdliczeniePITOsobaFizyczna::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    PITO_OdliczenieCalyRok = CreateObj<TPITO_OdliczenieCalyRok>(this, QStringLiteral("cały rok albo"));
    PITO_OdliczenieMiesiacami = CreateObj<TPITO_OdliczenieMiesiacami>(this);
    PITO_MaxKwUlgiNaDzieckoZSekcji = CreateObj<TPITO_MaxKwUlgiNaDzieckoZSekcji>(this);
    PITO_PrzyslugOdliczenieZTytUlgiNaDzieci = CreateObj<TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci>(
        this, QStringLiteral("Przysługujące odliczenie z tytułu ulgi na dzieci"));
    PITO_MaxKwUlgiNaDzieckoMiesiacami = CreateObj<TPITO_MaxKwUlgiNaDzieckoMiesiacami>(this);
    PITO_NrDzieckaMiesiacami = CreateObj<TPITO_NrDzieckaMiesiacami>(this);
    PITO_LiczbaMiesiecyUlgaNaDzieci = CreateObj<TPITO_LiczbaMiesiecyUlgaNaDzieci>(
        this,
        QStringLiteral("Liczba miesięcy, za które przysługuje odliczenie z tytułu ulgi na dzieci (w tym "
                       "niepełnych)"));
    PITO_UlgaDlaRodzin4Plus = CreateObj<TPITO_UlgaDlaRodzin4Plus>(this);
}

TPoleFormularza* TPITO_OdliczeniePITOsobaFizyczna::FirstCheckedYearOrMonth() const {
    // The whole-year box comes first; a month is looked for only when the year is not ticked.
    if (PITO_OdliczenieCalyRok->GetValue()) return PITO_OdliczenieCalyRok;
    return PITO_OdliczenieMiesiacami->FirstCheckedMounth();
}

// A ticked year covers every month, so month-by-month code can ask here without treating the year
// separately.
bool TPITO_OdliczeniePITOsobaFizyczna::Zaznaczono(int m) const {
    return PITO_OdliczenieCalyRok->GetValue() || PITO_OdliczenieMiesiacami->GetMiesiac(m)->GetValue();
}

// Keeps the whole-year box and the month boxes from being ticked together. With the year unticked
// there is nothing to settle and the method leaves early.
void TPITO_OdliczeniePITOsobaFizyczna::DoCalculate() {
    TFormulKogoData::DoCalculate();
    bool edytowanyMiesiac = false;
    // Only a ticked month counts as an edit against the year; unticking a month does not clear the
    // year.
    for (TPFLogiczne* m : PITO_OdliczenieMiesiacami->List())
        if (m->GetValue() && m->ShortLock()) edytowanyMiesiac = true;
    TPFLogiczne* rok = PITO_OdliczenieCalyRok;
    if (!rok->GetValue()) return;
    // The most recent edit wins.
    if (rok->ShortLock()) {
        // The year was edited last, so each ticked month is cleared and no longer marked as a
        // result.
        for (TPFLogiczne* m : PITO_OdliczenieMiesiacami->List())
            if (m->GetValue()) {
                m->SetValue(false);
                m->SetIsResultField(false);
            }
    } else if (edytowanyMiesiac && !rok->GetCalcLock()) {
        // A month was edited last, so the year gives way, unless its calculation lock is set. If
        // neither side was just edited, both stay as they are and Zaznaczono lets the year decide.
        rok->SetValue(false);
        rok->SetIsResultField(false);
    }
}

// Reports ticks for months before the child's birth, which can happen only for a child born in the
// tax year itself. The date comes from PITO_DefDataUrodzeniaDziecka, so a birth date known only
// from the PESEL is checked as well.
void TPITO_OdliczeniePITOsobaFizyczna::DoCheckErrors() {
    TFormulKogoData::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !s || !Skala(o) || !o->CzyWykonacObliczenia(this) || !s->WUzyciu()) return;
    const QDate d = TPFData::DaysToDate(s->PITO_DefDataUrodzeniaDziecka->GetValue());
    if (s->PITO_DefDataUrodzeniaDziecka->GetValue() <= 0 || d.year() != kRokUlgi) return;
    const QString t = QStringLiteral("Zaznaczono miesiąc(-e) wcześniejsze od dnia urodzenia dziecka.");
    if (PITO_OdliczenieCalyRok->GetValue()) {
        // The whole year is acceptable only for a January birth, since any later month leaves at
        // least one month before birth.
        if (d.month() != 1) PITO_OdliczenieCalyRok->AddErr(errMid, Ex2022::Komunikat(t));
        return;
    }
    // The month of birth itself is allowed. For a child born on 10 May the loop tests months 1 to
    // 4, and only the first wrong tick is reported.
    for (int m = 1; m < d.month(); ++m)
        if (TPFLogiczne* b = PITO_OdliczenieMiesiacami->GetMiesiac(m); b->GetValue()) {
            b->AddErr(errMid, Ex2022::Komunikat(t));
            return;
        }
}

// ---------------------------------------------------------------- derived values

void TPITO_WymaganeDaneDziecka::DoCalculate() {
    TPFLogiczne::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !s || !o->CzyWykonacObliczenia(this)) return;
    if (!Skala(o)) {
        SetEmpty(true);
        return;
    }
    // The PESEL alone is enough to identify the child; without it the first name, surname and
    // birth date are all needed.
    bool v = !s->PITO_PESELDziecka->GetEmpty() ||
             (!s->PITO_ImieDziecka->GetEmpty() && !s->PITO_NazwiskoDziecka->GetEmpty() &&
              s->PITO_DataUrDziecka->GetValue() > 0);
    if (!v) {
        TPITO_OdliczeniePITMalzonkow* k = s->PITO_OdliczeniePITMalzonkow;
        // Without identifying data, a tick still makes the section count. The second column
        // matters only under joint taxation, because otherwise the spouse's ticks do not concern
        // this return.
        v = k->GetOdliczeniePIT(1)->ZaznaczonoCokolwiek() ||
            (OpodatkowanieWspolne(o->MainForm()) && k->GetOdliczeniePIT(2)->ZaznaczonoCokolwiek());
    }
    SetValue(v);
}

// Settles which birth date the rest of the code uses, from the PESEL and the typed date. On a
// return of the Inny kind, or when the annex is not to be calculated, the field is emptied instead
// of being left alone.
void TPITO_DefDataUrodzeniaDziecka::DoCalculate() {
    TPFData::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !s) return;
    if (!o->CzyWykonacObliczenia(this) || RodzajGlownego(o->MainForm()) == TRodzajGlownego::Inny) {
        SetEmpty(true);
        return;
    }
    const QString pesel = s->PITO_PESELDziecka->GetEmpty() ? QString() : s->PITO_PESELDziecka->GetValue();
    const double data = s->PITO_DataUrDziecka->GetValue();
    double v = 0;
    // With a valid PESEL its date is taken if none was typed, or if both agree. If they differ,
    // say 3 March in the PESEL and 4 March typed, v stays 0 and the field becomes empty. A typed
    // date stands by itself only when the PESEL is absent or invalid.
    if (CheckPESEL(pesel)) {
        const double zPesel = TPFData::DateToDays(PESELToDate(pesel));
        if (data <= 0)
            v = zPesel;
        else if (data == zPesel)
            v = data;
    } else if (data > 0)
        v = data;
    if (v > 0)
        SetValue(v);
    else
        SetEmpty(true);
}

void TPITO_DefDataUrodzeniaDziecka::DoCheckErrors() {
    TPFData::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !s || !GetIsCheckAllErrors() || !o->CzyWykonacObliczenia(this)) return;
    const TRodzajGlownego r = RodzajGlownego(o->MainForm());
    // A birth in the tax year passes; the message starts with the following year, so 2022 is
    // accepted and 2023 is not.
    if (r == TRodzajGlownego::Inny || GetValue() <= 0 || TPFData::DaysToDate(GetValue()).year() <= kRokUlgi)
        return;
    // The text names the reliefs that depend on the birth year: both on a Skala return, only the
    // one for large families on the others.
    const QString ulga = r == TRodzajGlownego::Skala
                             ? QStringLiteral("ulga na dzieci lub/i ulga dla rodzin 4+")
                             : QStringLiteral("ulga dla rodzin 4+");
    const TUserMsg msg = Ex2022::Komunikat(QStringLiteral(
        "Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który dokonywane jest "
        "rozliczenie; %s dotyczy dzieci urodzonych \"przed rokiem podatkowym\" lub \"w trakcie roku "
        "podatkowego\"."));
    // The message goes to a field the user can correct, not to this derived one: the typed date if
    // present, otherwise the PESEL it was read from.
    if (s->PITO_DataUrDziecka->GetValue() > 0)
        s->PITO_DataUrDziecka->AddErr(msg, {ulga});
    else if (!s->PITO_PESELDziecka->GetEmpty())
        s->PITO_PESELDziecka->AddErr(msg, {ulga});
}

void TPITO_LiczbaMiesiecyUlgaNaDzieci::DoCalculate() {
    TABSLiczba::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    auto* k = KolumnaWezla(this);
    if (!o || !k || !o->CzyWykonacObliczenia(this) || !Skala(o)) return;
    // A ticked year gives 12 and the month boxes are not looked at; otherwise each ticked month
    // adds one. Ticks for March, April and July give 3, and no ticks give an empty field, not 0.
    int n = 0;
    if (k->PITO_OdliczenieCalyRok->GetValue())
        n = 12;
    else
        for (TPFLogiczne* m : k->PITO_OdliczenieMiesiacami->List())
            n += m->GetValue() ? 1 : 0;
    if (n > 0)
        SetValue(n);
    else
        SetEmpty(true);
}

// The number is derived, so the message sends the user to the boxes it comes from, naming the year
// box and the first and last month by their field numbers. Outside a column it falls back to the
// base message.
TError* TPITO_LiczbaMiesiecyUlgaNaDzieci::ValueNotEqualMessage() {
    auto* k = KolumnaWezla(this);
    if (!k) return TABSLiczba::ValueNotEqualMessage();
    const TUserMsg msg = Ex2022::Komunikat(QStringLiteral(
        "Liczba miesięcy, za które przysługuje odliczenie z tytułu ulgi na dzieci %s jest obliczana na "
        "podstawie zaznaczenia w poz. %s lub zaznaczeń w poz. %s-%s. Należy poprawnie zaznaczyć "
        "kwadrat(-y)."));
    const QString kto = k->GetKogoDane() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    return new TError(errMid, msg,
                      {kto, k->PITO_OdliczenieCalyRok->NumerPola(),
                       k->PITO_OdliczenieMiesiacami->GetMiesiac(1)->NumerPola(),
                       k->PITO_OdliczenieMiesiacami->GetMiesiac(12)->NumerPola()});
}

// Numbers this child among the person's children separately for each month, since the number
// decides the rate of the monthly maximum.
void TPITO_NrDzieckaMiesiacami::DoCalculate() {
    TFormNode::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    auto* k = KolumnaWezla(this);
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !k || !s) return;
    bool brama = false;
    // One box open to calculation is enough to recalculate all twelve; if none is, the stored
    // numbers stay.
    for (TPITO_NrDziecka* m : FList)
        brama = brama || o->CzyWykonacObliczenia(m);
    if (!brama) return;
    if (!Skala(o) || !s->WUzyciu()) {
        for (TPITO_NrDziecka* m : FList)
            m->SetEmpty(true);
        return;
    }
    // Other sections are matched by person code, so the same person's ticks are counted whichever
    // column holds them.
    const TKogoDane kto = k->GetKogoDane();
    const QList<TPITO*> aneksy = AneksyZeznania(o->MainForm());
    for (int m = 1; m <= 12; ++m) {
        TPITO_NrDziecka* box = GetMiesiac(m);
        if (!k->Zaznaczono(m)) {
            box->SetEmpty(true);
            continue;
        }
        // The count starts at 1 for this child and grows with each earlier section in use that the
        // person ticked for the same month. If child A is claimed all year, B from May and C all
        // year, C is number 2 in January to April and number 3 from May.
        int n = 1;
        bool koniec = false;
        for (TPITO* a : aneksy) {
            for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max && !koniec; ++i) {
                TPITO_DaneIdentyfikacyjneDziecka* inna = SekcjaDziecka(a, i);
                // Sections after this one must not count, so reaching it ends the inner loop here
                // and the annex loop through koniec.
                if (inna == s) {
                    koniec = true;
                    break;
                }
                if (inna->WUzyciu() &&
                    inna->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kto)->Zaznaczono(m))
                    ++n;
            }
            if (koniec) break;
        }
        box->SetValue(n);
    }
}

// Turns each month's child number into that month's maximum, taken from the yearly limits of the
// tax year.
void TPITO_MaxKwUlgiNaDzieckoMiesiacami::DoCalculate() {
    TFormNode::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    auto* k = KolumnaWezla(this);
    if (!o || !k) return;
    bool brama = false;
    for (TPITO_MaxKwUlgiNaDziecko* m : FList)
        brama = brama || o->CzyWykonacObliczenia(m);
    if (!brama || !Skala(o)) return;
    TGlobalSettings* g = GlobalSettings();
    for (int m = 1; m <= 12; ++m) {
        TPITO_NrDziecka* nr = k->PITO_NrDzieckaMiesiacami->GetMiesiac(m);
        // An empty number becomes 0. It passes the tests for 1, 2 and 3 and ends in the n < 4
        // branch, which empties the box; the order of the tests matters, as that branch would
        // otherwise catch 1 to 3 too. The fourth child and each later one share one limit.
        const int n = nr->GetEmpty() ? 0 : nr->GetValue();
        TPITO_MaxKwUlgiNaDziecko* box = GetMiesiac(m);
        if (n == 1 || n == 2)
            box->SetValue(g->LimitPodatkowy(20, kRokUlgi));
        else if (n == 3)
            box->SetValue(g->LimitPodatkowy(21, kRokUlgi));
        else if (n < 4)
            box->SetEmpty(true);
        else
            box->SetValue(g->LimitPodatkowy(22, kRokUlgi));
    }
}

void TPITO_MaxKwUlgiNaDzieckoZSekcji::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    auto* k = KolumnaWezla(this);
    if (!o || !k || !o->CzyWykonacObliczenia(this) || !Skala(o)) return;
    // The sum stays unset until a month has a maximum, so a column without any months ends empty
    // and not at 0.
    std::optional<Currency> s;
    for (TPITO_MaxKwUlgiNaDziecko* m : k->PITO_MaxKwUlgiNaDzieckoMiesiacami->List())
        if (!m->GetEmpty()) s = s.value_or(Currency()) + m->GetValue();
    if (s)
        SetValue(*s);
    else
        SetEmpty(true);
}

namespace pito_children_cpp {
// The months both columns claim: the sum of the smaller monthly maxima.
std::optional<Currency> WspolneMiesiace(TPITO_OdliczeniePITOsobaFizyczna* a,
                                        TPITO_OdliczeniePITOsobaFizyczna* b) {
    // Only months where both have a positive maximum count, each with the smaller amount. If one
    // has 100 in January and February and the other 80 in February and March, only February is
    // shared and the result is 80. Without a shared month the result is empty.
    std::optional<Currency> s;
    for (int m = 1; m <= 12; ++m) {
        TPITO_MaxKwUlgiNaDziecko* x = a->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(m);
        TPITO_MaxKwUlgiNaDziecko* y = b->PITO_MaxKwUlgiNaDzieckoMiesiacami->GetMiesiac(m);
        const Currency vx = x->GetEmpty() ? Currency() : x->GetValue();
        const Currency vy = y->GetEmpty() ? Currency() : y->GetValue();
        if (vx > Currency() && vy > Currency()) s = s.value_or(Currency()) + (vy < vx ? vy : vx);
    }
    return s;
}
} // namespace pito_children_cpp

// The amount both persons could claim for the same child in the same months. Spouses settling
// together have both columns in this section; for spouses settling separately the child must first
// be found on the other's annexes. Every other kind of settlement leaves the field empty, and
// nothing is done unless the global settings are in calculation mode.
void TPITO_MaxKwUlgiNaDzieckoWspolna::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !s || !WCalc(this) || !o->CzyWykonacObliczenia(this)) return;
    std::optional<Currency> v;
    const TEnumRodzajRozliczenia r = RodzajZestawuDzieci(this);
    if (r == rroMalzonkowRazem) {
        if (s->WUzyciu())
            v = WspolneMiesiace(s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1),
                                s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2));
    } else if (r == rroMalzonkowOsobno && s->PodanoDaneDziecka()) {
        TFormNode* z = GetContextClass<TZestawFormularzy>();
        const TKogoDane ja = o->GetKogoDane() == kdMal ? kdMal : kdPod;
        const TKogoDane inny = ja == kdPod ? kdMal : kdPod;
        // Gathers the annexes of all Skala returns of one person in the set, so the child is found
        // whichever annex it was entered on.
        auto aneksyOsoby = [&](TKogoDane k) {
            QList<TPITO*> l;
            for (TFormNode* f : ZeznaniaSkalaOsoby(z, k))
                l += AneksyZeznania(f);
            return l;
        };
        // Both persons need at least one annex. The first columns are then compared, because
        // column 1 on each annex belongs to that annex's own person.
        const QList<TPITO*> moje = aneksyOsoby(ja), jego = aneksyOsoby(inny);
        if (!moje.isEmpty() && !jego.isEmpty())
            if (TPITO_DaneIdentyfikacyjneDziecka* t = ZnajdzDziecko(jego, s))
                v = WspolneMiesiace(s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1),
                                    t->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1));
    }
    if (v)
        SetValue(*v);
    else
        SetEmpty(true);
}

// ---------------------------------------------------------------- deductions due

void TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci = CreateObj<TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci>(
        this,
        QStringLiteral("Kwota z tytułu ulgi na dzieci odliczana przez małżonka / drugiego opiekuna w części "
                       "przypadającej na opiekę nad podanym dzieckiem w tym samym czasie"));
}

// Asks for the amount due only where the nested method choice on annex 1 is 0, the section is in
// use and this person has ticked something. An entered 0 satisfies it, as only an empty field is
// reported.
void TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    auto* k = KolumnaWezla(this);
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !k || !s || !o->CzyWykonacObliczenia(this) || !GetIsCheckAllErrors() || !Skala(o)) return;
    if (MetodaKopii1(Pierwszy(o)) == 0 && s->WUzyciu() && k->ZaznaczonoCokolwiek() && GetEmpty())
        AddErr(errLow, Ex2022::Komunikat(QStringLiteral(
                           "Nie podano kwoty przysługującego odliczenia z tytułu ulgi na dzieci.")));
}

void TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this) || !Skala(o)) return;
    // With method 2 in a one-person settlement the other carer's share is set to 0, which also
    // keeps DoCheckErrors from asking for it, since that works on empty fields only.
    if (RodzajJednejOsoby(this) && MetodaUlgiNaDzieci(Pierwszy(o)) == 2) {
        SetValue(Currency());
        return;
    }
    // A value last set by lubExternal is kept; otherwise the field is emptied, so an earlier
    // computed 0 does not remain after the method changes.
    if (GetLastUpdateBy() != lubExternal) SetEmpty(true);
    SetIsResultField(false);
}

void TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaWezla(this);
    if (!o || !s || !o->CzyWykonacObliczenia(this) || !GetIsCheckAllErrors() || !GetEmpty() || !Skala(o))
        return;
    // The other carer's amount matters only when the relief is computed automatically for one
    // person, as that person's annexes cannot supply it.
    if (!UlgaAutomatyczna(Pierwszy(o)) || !RodzajJednejOsoby(this) || !s->WUzyciu()) return;
    TPITO_OdliczeniePITOsobaFizyczna* k1 = s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1);
    TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* d1 = k1->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
    // The question is raised only when column 1 has ticks and a deduction above 0 and its own
    // amount for the other carer is still empty.
    if (!k1->ZaznaczonoCokolwiek() || d1->GetEmpty() || d1->GetValue() <= Currency() ||
        !d1->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci->GetEmpty())
        return;
    AddErr(
        errLow,
        Ex2022::Komunikat(QStringLiteral(
            "Nie podano kwoty z tytułu ulgi na dzieci odliczanej przez małżonka / drugiego opiekuna w "
            "części przypadającej na opiekę nad podanym dzieckiem w tym samym czasie; jeśli wskazana osoba "
            "nie korzysta z odliczenia wpisz 0,00.")));
}

// ---------------------------------------------------------------- the automatic flag

void TPITO_UlgaNaDzieciObliczanaAutomatycznie::DoCalculate() {
    TPFLogiczne::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this)) return;
    const int m = MetodaUlgiNaDzieci(o);
    // Only choice 0 switches the automatic calculation off; with nothing chosen the method is -1
    // and the flag is on. The choice is read from this field's own annex, while UlgaAutomatyczna
    // callers here ask annex 1.
    SetValue(!(m == 0));
}
