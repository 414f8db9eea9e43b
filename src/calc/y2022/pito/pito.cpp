/*
 * Builds the PIT/O annex as a tree of form nodes and gives the rest of the calculation access to
 * its boxes. Free functions find the annexes of a main return and classify that return, which
 * decides the wording of messages and whether monument boxes are results. TPITO creates the
 * sections, and TPITOPodatnik reads and clears the child-relief boxes of one column. Some methods
 * choose a column by person, others by position, where the first position belongs to the annex's
 * own person; on a spouse's annex the two differ.
 */
#include "calc/y2022/pito/pito.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_child_relief.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_monument.h"
#include "calc/y2022/pito/pito_parts.h"
#include "calc/y2022/pito/pito_rehab.h"

using Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej;
namespace PO = Ex2022::PITOClasses;

namespace pito_cpp {

// Any code other than kdPod maps to kdPod, so the result is always one of the two spouses.
TKogoDane Druga(TKogoDane p) {
    return p == kdPod ? kdMal : kdPod;
}

// The list of the main return's PIT/O annexes.
TFormulDataList* ListaPITO(TFormNode* pMainForm) {
    // TPITSkala holds its list in a member, while for other returns the list is looked up among
    // the direct children. A return without such a list gives nullptr, which callers treat as
    // having no annexes.
    if (!pMainForm) return nullptr;
    if (auto* r = NodeCast<TPITSkala>(pMainForm)) return r->RycoO;
    for (int i = 0; i < pMainForm->ChildCount(); ++i)
        if (auto* l = NodeCast<TRycoO>(pMainForm->GetChilds(i))) return l;
    return nullptr;
}

} // namespace pito_cpp

using namespace pito_cpp;

// ---------------------------------------------------------------- unit routines

TFormulDataList* ListaZalacznikowPITO(TFormNode* pMainForm) {
    return ListaPITO(pMainForm);
}

// Skala stands for both PIT-36 and PIT-37, which callers tell apart with CzyPIT37(). PIT-28 and
// PIT-36L are recognised by exact class name, so a class derived from them would count as Inny. A
// null form is Inny too.
TRodzajGlownego RodzajGlownego(TFormNode* pMainForm) {
    if (!pMainForm) return TRodzajGlownego::Inny;
    if (NodeCast<TPITSkala>(pMainForm)) return TRodzajGlownego::Skala;
    if (pMainForm->ClassName() == QStringLiteral("TPIT28")) return TRodzajGlownego::PIT28;
    if (pMainForm->ClassName() == QStringLiteral("TPIT36L")) return TRodzajGlownego::PIT36L;
    return TRodzajGlownego::Inny;
}

// Climbs from the box itself through its parents to the enclosing PIT/O. A node outside such an
// annex gives nullptr.
TPITO* PITOPola(TFormNode* pPole) {
    for (TFormNode* n = pPole; n; n = n->Parent())
        if (n->HasNodeKind(nkZalacznik))
            if (auto* p = NodeCast<TPITO>(n)) return p;
    return nullptr;
}

namespace pito_cpp {
// Writes the description of the tax that the message refers to. For a return of kind Inny, which
// includes a missing annex or main return, pTekst keeps the caller's text. The other cases can use
// glowny without a null test, because RodzajGlownego returns Inny for null.
void Opis(TFormNode* pNode, QString& pTekst, bool pPomniejszony) {
    TPITO* pito = PITOPola(pNode);
    TFormNode* glowny = pito ? pito->MainForm() : nullptr;
    QString t;
    switch (RodzajGlownego(glowny)) {
    case TRodzajGlownego::Skala: {
        auto* r = static_cast<TPITSkala*>(glowny);
        if (r->CzyPIT37())
            t = pPomniejszony
                    ? QStringLiteral("sumy obliczonego podatku i doliczeń do podatku wykazanych w zeznaniu "
                                     "PIT-37 pomniejszonej")
                    : QStringLiteral("sumy obliczonego podatku i doliczeń wykazanych w zeznaniu PIT-37");
        else
            t = r->GetSTypeFormul() ? QStringLiteral("podatku wykazanego w zeznaniu PIT-36S")
                                    : QStringLiteral("podatku wykazanego w zeznaniu PIT-36");
        break;
    }
    case TRodzajGlownego::PIT28:
        t = glowny->GetSTypeFormul() ? QStringLiteral("ryczałtu wykazanego w zeznaniu PIT-28S")
                                     : QStringLiteral("ryczałtu wykazanego w zeznaniu PIT-28");
        break;
    case TRodzajGlownego::PIT36L:
        t = glowny->GetSTypeFormul() ? QStringLiteral("podatku wykazanego w zeznaniu PIT-36LS")
                                     : QStringLiteral("podatku wykazanego w zeznaniu PIT-36L");
        break;
    case TRodzajGlownego::Inny:
        return;
    }
    // The reduced PIT-37 text already carries its own feminine ending, which agrees with "sumy",
    // so it must not get a second one. A reduced PIT-28 text becomes "ryczałtu wykazanego w
    // zeznaniu PIT-28 pomniejszonego".
    if (pPomniejszony && !t.endsWith(QStringLiteral("pomniejszonej"))) t += QStringLiteral(" pomniejszonego");
    pTekst = t;
}
} // namespace pito_cpp

void OpisPodatkuZeznania(TFormNode* pNode, QString& pTekst) {
    Opis(pNode, pTekst, false);
}
void OpisPodatkuZeznaniaPomniejszonego(TFormNode* pNode, QString& pTekst) {
    Opis(pNode, pTekst, true);
}

// Counts the PIT/O annexes of each spouse by kind of main return and tests them against the
// settlement type. The answer is true unless the spouses' annexes meet the joint or the separate
// condition below, and also when the node has no form set.
bool CzyPolaZabytkowWynikowe(TFormNode* pNode) {
    auto* zestaw = pNode ? pNode->GetContextClass<TZestawFormularzy>() : nullptr;
    if (!zestaw) return true;
    int s[3] = {}, l[3] = {}, p[3] = {};
    for (int i = 0; i < zestaw->FormCount(); ++i) {
        TFormularzKogoData* f = zestaw->FormAt(i);
        const TKogoDane k = f ? f->GetKogoDane() : kdUndef;
        // Only these two codes may index the counters. The test also drops null entries, which
        // were given kdUndef above.
        if (k != kdPod && k != kdMal) continue;
        TFormulDataList* lista = ListaPITO(f);
        const int n = lista ? lista->Count() : 0;
        switch (RodzajGlownego(f)) {
        case TRodzajGlownego::Skala:
            s[k] += n;
            break;
        case TRodzajGlownego::PIT36L:
            l[k] += n;
            break;
        case TRodzajGlownego::PIT28:
            p[k] += n;
            break;
        case TRodzajGlownego::Inny:
            break;
        }
    }
    const TEnumRodzajRozliczenia rodzaj = zestaw->_RodzajRozliczenia();
    // In a joint settlement one annex to a scale return of either spouse is enough. Without it
    // both spouses need an annex to a PIT-36L or PIT-28: one on the taxpayer's PIT-28 and none for
    // the spouse leaves this false.
    const bool razem =
        rodzaj == rroMalzonkowRazem &&
        (s[kdPod] > 0 || s[kdMal] > 0 || ((l[kdPod] > 0 || p[kdPod] > 0) && (l[kdMal] > 0 || p[kdMal] > 0)));
    // In a separate settlement each spouse needs at least one annex, whichever of the three kinds
    // of return it belongs to.
    const bool osobno = rodzaj == rroMalzonkowOsobno && (l[kdPod] > 0 || p[kdPod] > 0 || s[kdPod] > 0) &&
                        (l[kdMal] > 0 || p[kdMal] > 0 || s[kdMal] > 0);
    return !razem && !osobno;
}

// ---------------------------------------------------------------- identification

void TPITO_DaneIdentyfikacyjneMalzonkow::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    // The first block describes the annex's own person and the second the other spouse. On a
    // spouse's annex FDane[0] therefore carries kdMal and FDane[1] carries kdPod, although the
    // first caption still reads "Dane podatnika".
    const TKogoDane ja = GetKogoDane() == kdPod ? kdPod : kdMal;
    FDane[0] =
        CreateObj<TPITO_DaneIdentyfikacyjneOsobyFizycznej>(this, ja, true, QStringLiteral("Dane podatnika"));
    FDane[1] = CreateObj<TPITO_DaneIdentyfikacyjneOsobyFizycznej>(this, Druga(ja), false,
                                                                  QStringLiteral("Dane małżonka"));
}

// Selects by position: 1 is the annex's own person and any other number gives the second block.
TPITO_DaneIdentyfikacyjneOsobyFizycznej*
TPITO_DaneIdentyfikacyjneMalzonkow::GetDaneIdentyfikacyjne(int KogoDane) {
    return KogoDane == 1 ? FDane[0] : FDane[1];
}

// Selects by person, not by position. On a spouse's annex kdPod returns FDane[1], while position 1
// returns FDane[0]. A code that does not match the first block falls through to the second.
TPITO_DaneIdentyfikacyjneOsobyFizycznej*
TPITO_DaneIdentyfikacyjneMalzonkow::DaneIdentyfikacyjneOsoby(TKogoDane pKogoDane) {
    return FDane[0]->GetKogoDane() == pKogoDane ? FDane[0] : FDane[1];
}

// Fills in defaults first and then, for the other spouse only, applies the waiver. This order
// matters, because the waiver has to empty values that the defaults may just have set.
void TPITO_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
    TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
    TPITO* pito = PITOPola(this);
    if (!pito) return;
    // The NIP and PESEL marks are set as a pair, so a single one closed to calculation leaves both
    // untouched.
    if (pito->CzyWykonacObliczenia(NrIdent->SkreslenieNIP) &&
        pito->CzyWykonacObliczenia(NrIdent->SkresleniePESEL))
        NrIdent->SetDefaultSkreslenia();
    // The birth date gets its default only on annex number 1; further annexes, and those without a
    // number, do not receive it.
    if (pito->NumerZalacznika() == 1 && pito->CzyWykonacObliczenia(DataUrodzenia)) SetDefaultDataUrodzenia();
    if (PodatnikOnForm()) return;
    // The waiver of PIT/O no. 1 of the return empties the spouse's data on every annex of the list.
    TPITO* pierwszy = nullptr;
    // The annex is found by its entered number, not by its place in the list. An empty number
    // reads as 0 and cannot match.
    if (TFormulDataList* l = ListaPITO(pito->MainForm()))
        for (int i = 0; i < l->Count() && !pierwszy; ++i)
            if (auto* o = NodeCast<TPITO>(l->GetItem(i)); o && o->NumerZalacznika() == 1) pierwszy = o;
    if (!pierwszy || !pierwszy->BezDanychMalzonka()) return;
    for (TPoleFormularza* p :
         QList<TPoleFormularza*>{NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, NrIdent->SkreslenieNIP,
                                 NrIdent->SkresleniePESEL, Nazwisko, PierwszeImie, DataUrodzenia}) {
        // Boxes locked by the user keep their content in spite of the waiver.
        if (!p || p->GetCalcLockByUser() || p->ShortLock()) continue;
        p->SetEmpty(true);
        p->SetIsResultField(false);
    }
}

// ---------------------------------------------------------------- the annex

TPITO::TPITO(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
             pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/O") : ACaption, AEnable,
                         pNode) {
    // Null means not looked up yet; MainForm() fills it on demand.
    FMainForm = nullptr;
}

TPITO::~TPITO() = default;

// Creates the two column adapters, which this object owns until BeforeDestruction. ClearFields
// uses them without a null test, so it may run only between these two calls.
void TPITO::AfterConstruction() {
    FPitPodatnik = new TPITOPodatnik(this, true);
    FPitMalznek = new TPITOPodatnik(this, false);
    TZalacznikKogoData::AfterConstruction();
    // A new annex takes part in the split of the spouses' joint monument amounts.
    if (auto* z = GetContextClass<TZestawFormularzy>(); z && z->FPITO_UlgaNaZabytki_PodzialKwot)
        z->FPITO_UlgaNaZabytki_PodzialKwot->SetToCalculate(true);
    // ... and in the child relief of the settlement.
    if (auto* z = GetContextClass<TZestawFormularzy>(); z && z->PITO_KwWspolnaUlgaNaDzieci)
        z->PITO_KwWspolnaUlgaNaDzieci->SetToCalculate(true);
}

// The base class finishes first, then the adapters are released. Resetting both pointers keeps
// them from pointing at deleted objects.
void TPITO::BeforeDestruction() {
    TZalacznikKogoData::BeforeDestruction();
    delete FPitPodatnik;
    delete FPitMalznek;
    FPitPodatnik = FPitMalznek = nullptr;
}

void TPITO::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/O"));
    SetVersion(QStringLiteral("22"));
    FMainForm = GetContextMainForm();
    DaneIdentyfikacyjne = CreateObj<TPITO_DaneIdentyfikacyjneMalzonkow>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // Both identifiers are enabled for both positions, as either spouse may be identified by NIP
    // or by PESEL.
    for (int p = 1; p <= 2; ++p) {
        DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(p)->NrIdent->SetNIPEnabled(true);
        DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(p)->NrIdent->SetPESELEnabled(true);
    }
    PITO_NieWypelniamDanychMalzonkaNaPITO = CreateObj<TPITO_NieWypelniamDanychMalzonkaNaPITO>(
        this, QStringLiteral("Nie wypełniam danych małżonka na PIT/O"));
    Rok = CreateObj<TPITO_Rok>(this, QStringLiteral("Rok"));
    PITO_NrZalacznika = CreateObj<TPITO_NrZalacznika>(this, QStringLiteral("Nr załącznika"));
    PITO_OdliczeniaOdDochoduMalzonkow = CreateObj<PO::TOdliczeniaOdDochoduMalzonkow>(
        this, GetKogoDane(), true, QStringLiteral("Odliczenia od dochodu (przychodu)"));
    PITO_InneUlgiOdDochodu_opis =
        CreateObj<TPITO_InneUlgiOdDochodu_opis>(this, QStringLiteral("Podać rodzaj:"));
    PITO_OdliczeniaOdPodatkuMalzonkow = CreateObj<PO::TOdliczeniaOdPodatkuMalzonkow>(
        this, GetKogoDane(), true, QStringLiteral("Odliczenia od podatku małżonków"));
    PITO_OdliczeniaOdPodatku =
        CreateObj<TPITO_OdliczeniaOdPodatku>(this, QStringLiteral("Odliczenia od podatku"));
    PITO_ppSposobObliczeniaUlgaArt27g = CreateObj<TPITO_ppSposobObliczeniaUlgaArt27g>(this);
    for (TFormNode*& d : PITO_InformacjaOObdarowanymIDarowiznie)
        d = CreateObj<TPITO_InformacjaOObdarowanymIDarowiznie>(this, QStringLiteral("Obdarowany"));
    // The loop variable is a reference, so the array slots themselves are filled. ZawieraDaneOsoby
    // uses each section without a null test and relies on no slot being left empty.
    for (TPITO_DaneIdentyfikacyjneDziecka*& d : PITO_DaneIdentyfikacyjneDziecka)
        d = CreateObj<TPITO_DaneIdentyfikacyjneDziecka>(this);
    PITO_UlgaNaDzieciObliczanaAutomatycznie = CreateObj<TPITO_UlgaNaDzieciObliczanaAutomatycznie>(
        this, QStringLiteral("PITO_UlgaNaDzieciObliczanaAutomatycznie"));
    IdDaneDoStopk = CreateObj<TPITO_IdDaneDoStopk>(this);
    ZbudujZbiory();
}

bool TPITO::GetSTypeFormul() {
    TFormNode* glowny = GetContextMainForm();
    return glowny && glowny->GetSTypeFormul();
}

// A failed lookup is not remembered: while the pointer is null, each call tries again.
TFormNode* TPITO::MainForm() {
    if (!FMainForm) FMainForm = GetContextMainForm();
    return FMainForm;
}

// Returns 0 for an annex without a number, so comparisons with 1 fail for it.
int TPITO::NumerZalacznika() {
    return NiePuste(PITO_NrZalacznika) ? PITO_NrZalacznika->GetValue() : 0;
}

bool TPITO::BezDanychMalzonka() {
    return PITO_NieWypelniamDanychMalzonkaNaPITO && PITO_NieWypelniamDanychMalzonkaNaPITO->GetValue();
}

// pPozycja is a position written as a person code: kdPod means the first block, which on a
// spouse's annex holds the spouse's data.
TFormNode* TPITO::DaneIdentyfikacyjneBloku(TKogoDane pPozycja) {
    return DaneIdentyfikacyjne ? DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(pPozycja == kdPod ? 1 : 2)
                               : nullptr;
}

namespace pito_cpp {
// A box of the child sections by its class name; nullptr until the child sections hold their boxes.
TPoleFormularza* PoleDziecka(TFormNode* pSekcja, const QString& pKlasa) {
    if (!pSekcja) return nullptr;
    for (int i = 0; i < pSekcja->ChildCount(); ++i)
        if (pSekcja->GetChilds(i)->ClassName() == pKlasa)
            return NodeCast<TPoleFormularza>(pSekcja->GetChilds(i));
    return nullptr;
}
TFormNode* Sekcja(TPITO* o, int pIndex) {
    // Section numbers start at 1 while the array starts at 0. A number out of range gives nullptr,
    // which PoleDziecka passes on as a missing box.
    return pIndex >= 1 && pIndex <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max
               ? o->PITO_DaneIdentyfikacyjneDziecka[pIndex - 1]
               : nullptr;
}
// The per-person child of a pair node (a node whose children are person groups).
TFormNode* OsobaPary(TFormNode* pPara, TKogoDane pKogo) {
    for (int i = 0; pPara && i < pPara->ChildCount(); ++i)
        if (auto* g = NodeCast<TFormulKogoData>(pPara->GetChilds(i)); g && g->GetKogoDane() == pKogo)
            return g;
    return nullptr;
}
TFormNode* PotomekKlasy(TFormNode* pNode, const QString& pKlasa) {
    return FirstDescendantOfClass(pNode, pKlasa);
}
} // namespace pito_cpp

TPoleFormularza* TPITO::PITO_PESELDziecka(int pIndex) {
    return PoleDziecka(Sekcja(this, pIndex), QStringLiteral("TPITO_PESELDziecka"));
}
TPoleFormularza* TPITO::PITO_ImieDziecka(int pIndex) {
    return PoleDziecka(Sekcja(this, pIndex), QStringLiteral("TPITO_ImieDziecka"));
}
TPoleFormularza* TPITO::PITO_NazwiskoDziecka(int pIndex) {
    return PoleDziecka(Sekcja(this, pIndex), QStringLiteral("TPITO_NazwiskoDziecka"));
}
TPoleFormularza* TPITO::PITO_DataUrDziecka(int pIndex) {
    return PoleDziecka(Sekcja(this, pIndex), QStringLiteral("TPITO_DataUrDziecka"));
}

// Turns a person into a position on this annex. On a spouse's annex the codes are swapped: kdMal
// asks for the kdPod column, the first one, and kdPod for the second.
TPITOPodatnik* TPITO::Podatnik(TKogoDane pKD) {
    if (GetKogoDane() == kdPod) return PitPodatnik(pKD);
    return PitPodatnik(pKD == kdPod ? kdMal : kdPod);
}

// Empties the children's identity boxes here and leaves the relief choices, months and amounts to
// the two adapters, so both columns are cleared.
void TPITO::ClearFields() {
    for (int i = 1; i <= PITO_DaneIdentyfikacyjneDziecka_Max; ++i)
        for (TPoleFormularza* p :
             {PITO_PESELDziecka(i), PITO_ImieDziecka(i), PITO_NazwiskoDziecka(i), PITO_DataUrDziecka(i)})
            if (p) p->SetEmpty(true);
    FPitPodatnik->ClearFields();
    FPitMalznek->ClearFields();
}

PO::TOdliczeniaOdDochodu* TPITO::OdliczeniaOdDochoduOsoby(TKogoDane pKogo) {
    return PITO_OdliczeniaOdDochoduMalzonkow
               ? PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(pKogo)
               : nullptr;
}
PO::TOdliczeniaOdPodatku* TPITO::OdliczeniaOdPodatkuOsoby(TKogoDane pKogo) {
    return PITO_OdliczeniaOdPodatkuMalzonkow
               ? PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pKogo)
               : nullptr;
}

// A missing group or row counts as zero, so the caller cannot tell it from an entered zero.
Currency TPITO::Termomodernizacja(TKogoDane pKogo) {
    PO::TOdliczeniaOdDochodu* g = OdliczeniaOdDochoduOsoby(pKogo);
    return g && g->PITO_Termomodernizacja ? g->PITO_Termomodernizacja->GetValue() : Currency();
}

// Months run from 1 to 12 and map to slots 0 to 11; month 3 reads slot 2. Another month, or a
// missing rehabilitation row, gives nullptr.
TPFKwotowe* TPITO::Leki(TKogoDane pKogo, int pMiesiac) {
    PO::TOdliczeniaOdDochodu* g = OdliczeniaOdDochoduOsoby(pKogo);
    auto* r = g ? NodeCast<PO::TPITO_Rehabilitacyjne>(g->PITO_Rehabilitacyjne) : nullptr;
    return r && pMiesiac >= 1 && pMiesiac <= 12 ? r->PITO_pp1Rehabilitacyjne->PITO_ppLeki[pMiesiac - 1]
                                                : nullptr;
}
TPFKwotowe* TPITO::LekiDoOdliczenia(TKogoDane pKogo, int pMiesiac) {
    PO::TOdliczeniaOdDochodu* g = OdliczeniaOdDochoduOsoby(pKogo);
    auto* r = g ? NodeCast<PO::TPITO_Rehabilitacyjne>(g->PITO_Rehabilitacyjne) : nullptr;
    return r && pMiesiac >= 1 && pMiesiac <= 12
               ? r->PITO_pp1Rehabilitacyjne->PITO_ppLekiDoOdliczenia[pMiesiac - 1]
               : nullptr;
}

// An empty entry and a missing row both count as zero.
Currency TPITO::DarowiznaKsztalcenieZawodowe(TKogoDane pKogo) {
    PO::TOdliczeniaOdDochodu* g = OdliczeniaOdDochoduOsoby(pKogo);
    auto* r = g ? NodeCast<PO::TWierszDarowizny>(g->PITO_DarowiznaLimitowanaKsztalcenieZawodowe) : nullptr;
    return r && !r->Wpis->GetEmpty() ? r->Wpis->GetValue() : Currency();
}

// Kinds 1 to 3 are slots 0 to 2 of the array and kind 4 is a separate box, so the range must be
// checked before the index is used. pPozycja is a position: kdMal selects the second column, any
// other code the first.
TPoleFormularza* TPITO::UlgaNaZabytki(TKogoDane pPozycja, int pRodzaj) {
    PO::TOdliczeniaOdDochodu* g =
        PITO_OdliczeniaOdDochoduMalzonkow
            ? PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pPozycja == kdMal ? 2 : 1)
            : nullptr;
    auto* w = g ? NodeCast<PO::TPITO_UlgaNaZabytki>(g->PITO_UlgaNaZabytki) : nullptr;
    if (!w || pRodzaj < 1 || pRodzaj > 4) return nullptr;
    return pRodzaj == 4 ? static_cast<TPoleFormularza*>(w->PITO_pp4aUlgaNaZabytki)
                        : w->PITO_ppAaUlgaNaZabytki[pRodzaj - 1];
}

// Matches the column by PodatnikOnForm(), so pPozycja is a position here as well. On a spouse's
// annex kdPod therefore finds the spouse's own column. A child number out of range or a missing
// column gives nullptr.
TPoleFormularza* TPITO::UlgaDlaRodzin4PlusDziecka(TKogoDane pPozycja, int pDziecko) {
    if (pDziecko < 1 || pDziecko > PITO_DaneIdentyfikacyjneDziecka_Max) return nullptr;
    TFormNode* para = PotomekKlasy(PITO_DaneIdentyfikacyjneDziecka[pDziecko - 1],
                                   QStringLiteral("TPITO_OdliczeniePITMalzonkow"));
    TFormNode* osoba = nullptr;
    for (int i = 0; para && i < para->ChildCount(); ++i)
        if (auto* g = NodeCast<TFormulKogoData>(para->GetChilds(i));
            g && g->PodatnikOnForm() == (pPozycja != kdMal))
            osoba = g;
    return NodeCast<TPoleFormularza>(PotomekKlasy(osoba, QStringLiteral("TPITO_UlgaDlaRodzin4Plus")));
}

// Searches by person through the deduction groups, the donation amounts of each recipient and the
// child sections. One node that is not deeply empty is enough. The donation's recipient data is
// not examined, since it does not belong to one spouse.
bool TPITO::ZawieraDaneOsoby(TKogoDane pKogo) {
    QList<TFormNode*> wezly{OdliczeniaOdDochoduOsoby(pKogo), OdliczeniaOdPodatkuOsoby(pKogo)};
    for (TFormNode* d : PITO_InformacjaOObdarowanymIDarowiznie)
        wezly << PotomekKlasy(
            OsobaPary(PotomekKlasy(d, QStringLiteral("TPITO_KwotaDarowiznyMalzonkow")), pKogo),
            QStringLiteral("TPITO_KwotaDarowizny"));
    for (TFormNode* w : wezly)
        if (w && !w->GetDeepNull()) return true;
    for (TPITO_DaneIdentyfikacyjneDziecka* s : PITO_DaneIdentyfikacyjneDziecka)
        if (TFormNode* o = s->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(pKogo); o && !o->GetDeepNull())
            return true;
    return false;
}

// Reads the total by position. An empty box gives nullopt, which lets the caller tell "nothing
// entered" from a total of zero.
std::optional<Currency> TPITO::RazemOdliczeniaOdDochodu(TKogoDane pPozycja) {
    auto* g = PITO_OdliczeniaOdDochoduMalzonkow
                  ? PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(pPozycja == kdPod ? 1 : 2)
                  : nullptr;
    TPFKwotowe* p = g ? g->PITO_RazemOdliczeniaOdDochodu : nullptr;
    return NiePuste(p) ? std::optional<Currency>(p->GetValue()) : std::nullopt;
}

std::optional<Currency> TPITO::RazemOdliczeniaOdPodatku(TKogoDane pPozycja) {
    auto* g = PITO_OdliczeniaOdPodatkuMalzonkow
                  ? PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPozycja == kdPod ? 1 : 2)
                  : nullptr;
    TPFKwotowe* p = g ? g->PITO_RazemOdliczeniaOdPodatku : nullptr;
    return NiePuste(p) ? std::optional<Currency>(p->GetValue()) : std::nullopt;
}

bool TPITO::PodanoDaneDzieci() {
    for (TPITO_DaneIdentyfikacyjneDziecka* d : PITO_DaneIdentyfikacyjneDziecka)
        if (d && d->PodanoDaneDziecka()) return true;
    return false;
}

// ---------------------------------------------------------------- a person's child-relief boxes

namespace pito_cpp {
TPITO_pp1UlgaNaDzieci* WyborMetody(TPITO* o) {
    return o && o->PITO_OdliczeniaOdPodatku
               ? NodeCast<TPITO_pp1UlgaNaDzieci>(o->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci)
               : nullptr;
}
TPITO_pp3UlgaNaDzieci* WyborDochodu(TPITO* o) {
    return o && o->PITO_OdliczeniaOdPodatku
               ? NodeCast<TPITO_pp3UlgaNaDzieci>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci)
               : nullptr;
}
// Combines a child section number with a column position, 1 or 2. A missing section gives nullptr,
// and the adapter methods below hand that on to their callers.
TPITO_OdliczeniePITOsobaFizyczna* Kolumna(TPITO* o, int pSekcja, int pPozycja) {
    TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaDziecka(o, pSekcja);
    return s ? s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pPozycja) : nullptr;
}
} // namespace pito_cpp

// FKogoDane is the column position, with 1 for the first. The cast gives both branches of the
// conditional the common type TPFEnum*.
TPFEnum* TPITOPodatnik::PITO_pp1UlgaNaDzieci() const {
    TPITO_pp1UlgaNaDzieci* e = WyborMetody(FPIT);
    return !e               ? nullptr
           : FKogoDane == 1 ? static_cast<TPFEnum*>(e->PITO_pp1UlgaNaDzieci_pod)
                            : e->PITO_pp1UlgaNaDzieci_mal;
}
TPFEnum* TPITOPodatnik::Dochod() const {
    TPITO_pp3UlgaNaDzieci* e = WyborDochodu(FPIT);
    return !e ? nullptr : FKogoDane == 1 ? e->PITO_pp3UlgaNaDzieci_pod : e->PITO_pp3UlgaNaDzieci_mal;
}
// This method and the next two address the income choices by index 0, 1 and 2. The order of items
// in the choice box must stay in step with them, or the relief would read the wrong family
// situation.
TEnumItem* TPITOPodatnik::DochodMalzonkowWZwiazkuPrzezCalyRok() const {
    return Dochod() ? Dochod()->GetItems(0) : nullptr;
}
TEnumItem* TPITOPodatnik::DochodOsSamotnieWychowujacejDziecko() const {
    return Dochod() ? Dochod()->GetItems(1) : nullptr;
}
TEnumItem* TPITOPodatnik::DochodOsNiePozostajacejWZwiazku() const {
    return Dochod() ? Dochod()->GetItems(2) : nullptr;
}
TPFLogiczne* TPITOPodatnik::PITO_OdliczenieCalyRok(int pSekcja) const {
    TPITO_OdliczeniePITOsobaFizyczna* k = Kolumna(FPIT, pSekcja, FKogoDane);
    return k ? k->PITO_OdliczenieCalyRok : nullptr;
}
// pMiesiac goes unchanged to GetMiesiac; ClearFields passes 1 to 12.
TPFLogiczne* TPITOPodatnik::PITO_OdliczenieMiesiac(int pSekcja, int pMiesiac) const {
    TPITO_OdliczeniePITOsobaFizyczna* k = Kolumna(FPIT, pSekcja, FKogoDane);
    return k ? k->PITO_OdliczenieMiesiacami->GetMiesiac(pMiesiac) : nullptr;
}
TKwota2Nieujemna* TPITOPodatnik::PITO_PrzyslugOdliczenieZTytUlgiNaDzieci(int pSekcja) const {
    TPITO_OdliczeniePITOsobaFizyczna* k = Kolumna(FPIT, pSekcja, FKogoDane);
    return k ? k->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci : nullptr;
}
// Resets one column across all child sections. Choices and amounts become empty, while the
// whole-year and month marks are set to false. Boxes that cannot be found are skipped, so one
// missing section does not stop the rest from being cleared.
void TPITOPodatnik::ClearFields() {
    for (TPFEnum* e : {PITO_pp1UlgaNaDzieci(), Dochod()})
        if (e) e->SetEmpty(true);
    for (int s = 1; s <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++s) {
        if (TPFLogiczne* r = PITO_OdliczenieCalyRok(s)) r->SetValue(false);
        for (int m = 1; m <= 12; ++m)
            if (TPFLogiczne* b = PITO_OdliczenieMiesiac(s, m)) b->SetValue(false);
        if (TKwota2Nieujemna* d = PITO_PrzyslugOdliczenieZTytUlgiNaDzieci(s)) d->SetEmpty(true);
    }
}
