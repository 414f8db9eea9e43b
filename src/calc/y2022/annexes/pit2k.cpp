/*
 * Builds the tree of the PIT/2K annex and checks its boxes one by one; it calculates no amounts. A
 * box finds its annex through Zalacznik2K and reads its neighbours there, so the findings depend
 * on the kind of investment and on the other amounts and years. TPIT2K_RodzajInwestycji::Budowa
 * decides whether the construction years are required. Missing data is reported in check-all mode,
 * mostly through BrakWTrybieWszystkich. TRyco2K creates the annexes and puts them in the list of
 * the return.
 */
#include "calc/y2022/annexes/pit2k.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/place_boxes.h"

using Ex2022::kPodpisPapierowyMalzonka;
using Ex2022::kPodpisPapierowyPodatnika;

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TABSRok;

namespace pit2k_cpp {

// Null when the node has no PIT/2K above it, which is why the callers test the result before
// reading other boxes.
TPIT2K* Zalacznik2K(const TFormNode* pNode) {
    return pNode->GetContextClass<TPIT2K>();
}

// A node outside a PIT/2K counts as no construction, so it asks for no starting year.
bool Budowa(const TFormNode* pNode) {
    TPIT2K* a = Zalacznik2K(pNode);
    return a && a->PIT2K_RodzajInwestycji->Budowa();
}

// An empty box is a finding in check-all mode alone, so a half-filled annex is not flooded with
// messages while it is being typed.
void BrakWTrybieWszystkich(TPoleFormularza* pPole, const QString& pTekst) {
    if (pPole->GetEmpty() && pPole->GetIsCheckAllErrors()) pPole->AddErr(errLow, Komunikat(pTekst));
}

} // namespace pit2k_cpp

using namespace pit2k_cpp;

// ---------------------------------------------------------------- boxes

class TBudowaBudynkuMieszkaln : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TWniesienieWkladuBudowlanegoLubMieszkaniow : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZakupNowoWybudowBudynMieszkLubLokMieszk : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNadbudLubRozbudBudynNaCeleMieszkLubPrzebud : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPIT2K_PoniesioneWydatki : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        BrakWTrybieWszystkich(
            this, QStringLiteral("Nie podano kwoty łącznych wydatków poniesionych na inwestycję."));
    }
};

class TPIT2K_PoniesioneWydatkiVAT : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT2K* a = Zalacznik2K(this);
        // The comparison needs both amounts. A missing total is reported by its own box, so it is
        // not treated as zero here, which would flag every positive invoiced amount.
        if (!a || GetEmpty() || a->PIT2K_PoniesioneWydatki->GetEmpty() || !GetIsCheckAllErrors()) return;
        // The invoiced part may equal the total: 1000,00 of 1000,00 passes, 1200,00 of 1000,00
        // gives the finding.
        if (a->PIT2K_PoniesioneWydatki->GetValue() < GetValue())
            AddErr(
                errLow,
                Komunikat(QStringLiteral(
                    "Podano wyższą kwotę wydatków udokumentowanych fakturami wystawionymi przez podatników "
                    "podatku od towarów i usług od kwoty łącznych wydatków poniesionych na inwestycję.")));
    }
};

class TPIT2K_RokRozpoczeciaBudowy : public TABSRok {
public:
    using TABSRok::TABSRok;
    void DoCheckErrors() override {
        TABSRok::DoCheckErrors();
        // The starting year is asked for when something is built or extended; for a purchase or a
        // cooperative contribution an empty box gives no finding.
        if (Budowa(this))
            BrakWTrybieWszystkich(this, QStringLiteral("Nie podano roku rozpoczęcia inwestycji."));
    }
};

class TPIT2K_RokZakonczeniaBudowy : public TABSRok {
public:
    using TABSRok::TABSRok;
    void DoCheckErrors() override {
        TABSRok::DoCheckErrors();
        TPIT2K* a = Zalacznik2K(this);
        if (!a || !GetIsCheckAllErrors()) return;
        TABSRok* start = a->PIT2K_RokRozpoczeciaBudowy;
        // Both years must be given, and the same year is accepted: 2005 to 2005 passes, 2005 to
        // 2004 gives the finding. The order is checked for every kind of investment, unlike the
        // missing year below.
        if (!GetEmpty() && !start->GetEmpty() && GetValue() < start->GetValue())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Podany rok zakończenia inwestycji jest wcześniejszy od podanego "
                                            "roku rozpoczęcia inwestycji.")));
        if (a->PIT2K_RodzajInwestycji->Budowa())
            BrakWTrybieWszystkich(this, QStringLiteral("Nie podano roku zakończenia inwestycji."));
    }
};

class TPIT2K_RokKredytu : public TABSRok {
public:
    using TABSRok::TABSRok;
    void DoCheckErrors() override {
        TABSRok::DoCheckErrors();
        BrakWTrybieWszystkich(this, QStringLiteral("Nie podano roku udzielenia kredytu mieszkaniowego."));
        // Both ends of the range are allowed: 2002 and 2006 pass, 2001 and 2007 are reported. The
        // test for an empty box keeps a missing year from getting a second finding.
        if (!GetEmpty() && GetIsCheckAllErrors() && (GetValue() < 2002 || GetValue() > 2006))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Rok udzielenia kredytu mieszkaniowego nie zawiera się w przedziale 2002-2006.")));
    }
};

class TPIT2K_KwotaKredytu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        BrakWTrybieWszystkich(this, QStringLiteral("Nie podano kwoty udzielonego kredytu mieszkaniowego."));
    }
};

class TPIT2K_Podpis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // The person group above the box tells whose signature it is, which selects the taxpayer's
        // or the spouse's message. Here a filled box is the finding and an empty one passes.
        auto* osoba = GetContextClass<TPIT2K_PodpisOsobyFizycznej>();
        if (GetEmpty() || !osoba) return;
        if (osoba->GetKogoDane() == kdPod)
            AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
        else if (osoba->GetKogoDane() == kdMal)
            AddErr(errMid, Komunikat(kPodpisPapierowyMalzonka));
    }
};

class TPIT2K_ImieNazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// ---------------------------------------------------------------- kind of investment

void TPIT2K_RodzajInwestycji::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The options are added in the order the header numbers them: construction first, extension
    // and conversion fourth. Keep that order when changing captions or adding an option.
    BudowaBudynkuMieszkaln = AddEnum<TBudowaBudynkuMieszkaln>();
    BudowaBudynkuMieszkaln->SetCaption(QStringLiteral("Budowa budynku mieszkalnego"));
    WniesienieWkladuBudowlanegoLubMieszkaniow = AddEnum<TWniesienieWkladuBudowlanegoLubMieszkaniow>();
    WniesienieWkladuBudowlanegoLubMieszkaniow->SetCaption(
        QStringLiteral("Wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej na "
                       "nabycie prawa do nowo "
                       "budowanego budynku mieszkalnego albo lokalu mieszkalnego w takim budynku"));
    ZakupNowoWybudowBudynMieszkLubLokMieszk = AddEnum<TZakupNowoWybudowBudynMieszkLubLokMieszk>();
    ZakupNowoWybudowBudynMieszkLubLokMieszk->SetCaption(
        QStringLiteral("Zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim budynku "
                       "od gminy albo od "
                       "osoby, która wybudowała ten budynek w wykonywaniu działalności gospodarczej"));
    NadbudLubRozbudBudynNaCeleMieszkLubPrzebud = AddEnum<TNadbudLubRozbudBudynNaCeleMieszkLubPrzebud>();
    NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->SetCaption(QStringLiteral(
        "Nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa (przystosowanie) budynku "
        "niemieszkalnego, jego części lub pomieszczenia niemieszkalnego na cele mieszkalne, w wyniku których "
        "powstanie samodzielne mieszkanie spełniające wymagania określone w przepisach prawa budowlanego"));
    // A caption given at creation is kept; this one fills in when there is none.
    if (GetCaption().isEmpty()) SetCaption(QStringLiteral("Rodzaj inwestycji"));
}

bool TPIT2K_RodzajInwestycji::Budowa() {
    // Two of the four options count as construction. The years of start and completion both take
    // their requirement from here, so a change affects both boxes.
    return BudowaBudynkuMieszkaln->GetValue() || NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->GetValue();
}

void TPIT2K_RodzajInwestycji::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    // The finding belongs to the whole group of options, as no single option can be called
    // missing.
    if (IsEmptyItems() && GetIsCheckAllErrors())
        AddErr(
            errLow,
            Komunikat(QStringLiteral(
                "Nie określono rodzaju inwestycji służącej zaspokojeniu własnych potrzeb mieszkaniowych.")));
}

// ---------------------------------------------------------------- persons

void TPIT2K_PodpisOsobyFizycznej::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    // The box is created under the person node, where TPIT2K_Podpis looks up whose signature it
    // is.
    PIT2K_Podpis = CreateObj<TPIT2K_Podpis>(this, QStringLiteral("Podpis"));
}

// ---------------------------------------------------------------- the annex and its list

TPIT2K::TPIT2K(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
               pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/2K") : ACaption,
                         AEnable, pNode) {}

void TPIT2K::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetVersion(QStringLiteral("8b"));
    SetCaption(QStringLiteral("PIT-2K"));
    // The group gets the annex's own person. From it TParaOsobZalacznika gives the first node that
    // person and the second node the other spouse.
    PIT2K_DaneIdentyfikacyjneMalzonkow =
        CreateObj<TPIT2K_DaneIdentyfikacyjneMalzonkow>(this, GetKogoDane(), true, QString(), true);
    PIT2K_RodzajInwestycji = CreateObj<TPIT2K_RodzajInwestycji>(this, QStringLiteral("Rodzaj inwestycji"));
    // The boxes are kept in the fields the checks read through Zalacznik2K, for example the total
    // here against the invoiced part below.
    PIT2K_PoniesioneWydatki = CreateObj<TPIT2K_PoniesioneWydatki>(this, QStringLiteral("Łączne wydatki"));
    PIT2K_PoniesioneWydatkiVAT = CreateObj<TPIT2K_PoniesioneWydatkiVAT>(
        this,
        QStringLiteral("Wydatki udokumentowane fakturami wystawionymi przez podatników podatku od towarów i "
                       "usług, niekorzystających ze zwolnienia od tego podatku"));
    PIT2K_RokRozpoczeciaBudowy =
        CreateObj<TPIT2K_RokRozpoczeciaBudowy>(this, QStringLiteral("Rok rozpoczęcia budowy"));
    PIT2K_RokZakonczeniaBudowy =
        CreateObj<TPIT2K_RokZakonczeniaBudowy>(this, QStringLiteral("Rok zakończenia budowy"));
    PIT2K_RokKredytu = CreateObj<TPIT2K_RokKredytu>(
        this, QStringLiteral("Rok udzielenia kredytu mieszkaniowego na realizację inwestycji"));
    PIT2K_KwotaKredytu = CreateObj<TPIT2K_KwotaKredytu>(
        this, QStringLiteral("Kwota kredytu mieszkaniowego udzielonego na realizację inwestycji"));
    PIT2K_PodpisyMalzonkow = CreateObj<TPIT2K_PodpisyMalzonkow>(this, QString(), true);
    PIT2K_ImieNazwiskoPelnomocnika = CreateObj<TPIT2K_ImieNazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

TPIT2K* TRyco2K::AddPIT2K() {
    // The new annex takes over the person of the list, so a spouse's list gets annexes of the
    // spouse.
    auto* zal = CreateObj<TPIT2K>(this, GetKogoDane(), QStringLiteral("PIT/2K"), true);
    // The annex joins the list before its branch is invalidated, so the invalidation starts from a
    // node already in its place.
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

TFormNode* TRyco2K::AddItem() {
    // Adding through the general list interface ends in AddPIT2K too, so an annex gets the same
    // person and caption by either route.
    return AddPIT2K();
}
