// The tax computation group, the tax additions from PIT-40A/PIT-11A and the currency of the refund account.

#include "calc/y2022/pit36-37/taxbase_tax.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_totals.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

// Passes the spouse's position of the pair to the return's AddMessages, but only when that return
// does not allow the spouse's boxes to be filled. Nothing happens when the pair has no return.
void TbKomunikatyDrugiejOsoby(TSkalaParaMalzonkow* pPara) {
    TPITSkala* r = KontekstowyFormularzWezla(pPara);
    if (r && !r->WypelnianiePolMalzonkaDozwolone()) r->AddMessages(pPara->OsobaPozycji(kdMal));
}

// Defines an amount box that adds nothing to TKwota2Nieujemna but a type of its own. The inherited
// constructors let CreateObj build it from a parent and a caption.
#define RYCO_TB_PLAIN(Klasa)                                                                                 \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
RYCO_TB_PLAIN(TPIT36PIT37_SkladkaZdrowotna)
#undef RYCO_TB_PLAIN

// The computed tax, additions, tax and deductions from tax: road_tax_tax.h.

void TObliczeniePodatku::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc =
        CreateObj<TPIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc>(
            this, QStringLiteral("Dochód do opodatkowania"));
    PIT36PIT37_PodstawaObliczeniaPodatku =
        CreateObj<TPIT36PIT37_PodstawaObliczeniaPodatku>(this, QStringLiteral("Podstawa obliczenia podatku"));
    PIT36PIT37_ObliczonyPodatek = CreateObj<TPIT36PIT37_ObliczonyPodatek>(this);
    PIT36PIT37_DoliczeniaDoPodatku =
        CreateObj<TPIT36PIT37_DoliczeniaDoPodatku>(this, QStringLiteral("Doliczenia do podatku"));
    PIT36_Podatek = CreateObj<TPIT36_Podatek>(this, QStringLiteral("Podatek"));
}

void TObliczeniePodatkuOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_DochodyOsiagnieteZaGranica = CreateObj<TPIT36_DochodyOsiagnieteZaGranica>(
        this, QStringLiteral(
                  "Dochody osiągnięte za granicą, o które jest zwiększona podstawa obliczenia podatku do "
                  "ustalenia stopy procentowej"));
    PIT36_PodatekZaplaconyZaGranica = CreateObj<TPIT36_PodatekZaplaconyZaGranica>(
        this,
        QStringLiteral("Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy - możliwy do "
                       "odliczenia przeliczony na złote"));
}

// Takes the person from pGrupaOsoby and walks that person's PIT/ZG list in order. Amounts are not
// summed: with boxes that are empty, 200 and 300 the result is the box holding 200. The result is
// nullptr when there is no list or no annex has the box filled. The box still belongs to its
// annex.
TPFKwotowe* ZnajdzRazemPrzychArt27Ust8(TPITSkala* pZeznanie, TFormNode* pGrupaOsoby) {
    TSkalaListaZalacznikow* l = TbListaPITZG(pZeznanie, TbOsoba(pGrupaOsoby));
    if (!l) return nullptr;
    for (int i = 0; i < l->Count(); ++i) {
        TFormNode* czesc = TbZnajdzKlase(l->GetItem(i), QStringLiteral("TDochodyZG_PIT36"));
        // An annex without the PIT-36 part is searched as a whole, so the amount is still found
        // there.
        TPFKwotowe* p =
            TbKwotaKlasy(czesc ? czesc : l->GetItem(i), QStringLiteral("TPITZG_RazemPrzychArt27Ust8"));
        if (NiePuste(p)) return p;
    }
    return nullptr;
}

// ---------------------------------------------------------------- tax additions

namespace taxbase_tax_cpp {
// A missing box, or one that is not a logical field, reads as false, the same as an unticked one.
bool TakNie(TFormNode* pForm, const char* pKlasa) {
    auto* p = dynamic_cast<TPFLogiczne*>(TbZnajdzKlase(pForm, QString::fromLatin1(pKlasa)));
    return p && p->GetValue();
}
} // namespace taxbase_tax_cpp

TPIT36_OdliczeniaOdPodatkuOsoby* TPIT36PIT37_ppDoliczeniaDoPodatku::Osoba() const {
    return GetContextClass<TPIT36_OdliczeniaOdPodatkuOsoby>();
}

// Rebuilds the calculated items from the PIT-40A/PIT-11A forms of one person in the form set. With
// calculation switched off it returns before the clearing, so the existing items stay as they are.
void TPIT36PIT37_ppDoliczeniaDoPodatku::DoCalculate() {
    using namespace taxbase_tax_cpp;
    TKwota2Nieujemna::DoCalculate();
    if (!GlobalSettings()->Calculation()) return;
    // Clearing comes before the exits below, so a box that no longer qualifies does not keep items
    // from an earlier pass.
    Sumator()->ClearCalculated(this, ID());
    TPITSkala* r = TbZeznanie(this);
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!r || !zestaw) return;
    const bool razem = zestaw->_IsRodzajRozliczenia(rroMalzonkowRazem);
    // Outside a joint settlement only the return's own person gets additions. In a joint one each
    // person's box collects the forms of that same person.
    if (!TbOsobaWlasna(this) && !razem) return;
    const TKogoDane kto = razem ? TbOsoba(this) : r->GetKogoDane();
    // An unset sum means that no form contributed and suppresses the item, which a plain zero
    // could not express.
    std::optional<Currency> pit40a, pit11a;
    for (int i = 0; i < zestaw->FormCount(); ++i) {
        TFormularzKogoData* f = zestaw->FormAt(i);
        if (!f || !JestKlasy(f, QStringLiteral("TPIT40A11A")) || f->GetKogoDane() != kto) continue;
        const bool s40 = TakNie(f, "TSkresleniePIT40A");
        const bool s11 = TakNie(f, "TSkresleniePIT11A");
        std::optional<Currency> v =
            SumaNiePustych({TbKwotaKlasy(f, QStringLiteral("TZwrotSkladkaZdrowotna"))});
        if (!v) continue;
        // The form counts as the kind whose name is not struck out, so exactly one mark must be
        // set. Two forms of 100 and 50 with only PIT-11A struck out give one PIT-40A item of 150.
        // With both marks or neither, the amount is left out of both sums.
        if (!s40 && s11)
            pit40a = pit40a.value_or(Currency()) + *v;
        else if (s40 && !s11)
            pit11a = pit11a.value_or(Currency()) + *v;
    }
    if (pit40a) SumatorAdd(TbKw(*pit40a), QStringLiteral("Dane z PIT-40A"), true);
    if (pit11a) SumatorAdd(TbKw(*pit11a), QStringLiteral("Dane z PIT-11A"), true);
}

// Reports a title without an amount. The title box below checks the reverse case, so an incomplete
// pair gives one message, placed on the empty box.
void TPIT36PIT37_ppDoliczeniaDoPodatku::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPIT36_OdliczeniaOdPodatkuOsoby* o = Osoba();
    if (!InCheckPass() || !GlobalSettings()->CheckAllErrors() || !o) return;
    if (GetEmpty() && NiePuste(o->PIT36PIT37_ppTytulDoliczeniaDoPodatku))
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Dla %s nie podano kwoty doliczenia do podatku pomimo podania tytułu.")),
            {TbSlowoOsoby(this)});
}

void TPIT36PIT37_ppTytulDoliczeniaDoPodatku::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    auto* o = GetContextClass<TPIT36_OdliczeniaOdPodatkuOsoby>();
    if (!InCheckPass() || !GlobalSettings()->CheckAllErrors() || !o) return;
    if (GetEmpty() && NiePuste(o->PIT36PIT37_ppDoliczeniaDoPodatku))
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Dla %s nie podano tytułu pomimo podania kwoty doliczenia do podatku.")),
            {TbSlowoOsoby(this)});
}

// The amount and title boxes reach each other through this node in their checks, so both have to
// be created here and stored in these members.
void TPIT36_OdliczeniaOdPodatkuOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_SkladkaZdrowotna =
        CreateObj<TPIT36PIT37_SkladkaZdrowotna>(this, QStringLiteral("Składki na ubezpieczenie zdrowotne"));
    PIT36PIT37_OdliczeniaOdPodatku = CreateObj<TPIT36PIT37_OdliczeniaOdPodatku>(
        this,
        QStringLiteral("Odliczenia od podatku - wykazane w części: odliczenia od podatku załącznika PIT/O"));
    PIT36PIT37_ppDoliczeniaDoPodatku = CreateObj<TPIT36PIT37_ppDoliczeniaDoPodatku>(this);
    PIT36PIT37_TytulDoliczeniaDoPodatku =
        CreateObj<TPIT36PIT37_TytulDoliczeniaDoPodatku>(this, QStringLiteral("Tytuł"));
    PIT36PIT37_ppTytulDoliczeniaDoPodatku = CreateObj<TPIT36PIT37_ppTytulDoliczeniaDoPodatku>(this);
}

// ---------------------------------------------------------------- account currency

void TPIT36PIT37_WalutaProwadzonRachun::DoCheckErrors() {
    // Replaces the required-value rule of the base box.
    TPITSkala* r = TbZeznanie(this);
    // There is nothing to check outside the checking pass, without a return or its payment
    // section, or when GetSTypeFormul() is true for the return.
    if (!InCheckPass() || !r || r->GetSTypeFormul() || !r->KwDoZaplaty) return;
    // Either a positive overpayment or a positive total refund is enough; with neither, the
    // currency is not examined.
    const bool zwrot =
        WartoscNiePustego(TbKwotaKlasy(r->KwDoZaplaty, QStringLiteral("TPIT36PIT37_Nadplata"))) >
            Currency() ||
        WartoscNiePustego(TbKwotaKlasy(r->KwDoZaplaty, QStringLiteral("TPIT36PIT37_LacznaKwZwrotu"))) >
            Currency();
    if (!zwrot) return;
    // One filled entry among these is enough to treat the account as declared. Without one, even a
    // wrong currency code passes silently.
    const QList<TFormNode*> rachunek{
        TbZnajdzKlase(r->PIT36PIT37_OsobaZglaszajacaRachunek,
                      QStringLiteral("TPIT36PIT37_PodatnikZglaszajRachunek")),
        TbZnajdzKlase(r->PIT36PIT37_OsobaZglaszajacaRachunek,
                      QStringLiteral("TPIT36PIT37_MalzonekZglaszajRachunek")),
        static_cast<TFormNode*>(r->PIT36PIT37_KrajSiedzibyBankuOddz),
        static_cast<TFormNode*>(r->PIT36PIT37_PosiadaczRachunku),
        TbZnajdzKlase(r->PIT36PIT37_PelnyNumerRach, QStringLiteral("TPIT36PIT37_NumerIBAN")),
        TbZnajdzKlase(r->PIT36PIT37_PelnyNumerRach, QStringLiteral("TPIT36PIT37_KodSWIFT"))};
    bool jest = false;
    for (TFormNode* n : rachunek)
        jest = jest || NiePuste(n);
    // An empty currency raises no message here. With a refund of 100 and an IBAN given, only a
    // non-empty text that IsKodWaluty rejects is reported.
    if (jest && !GetEmpty() && !IsKodWaluty(GetValue()))
        AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false,
                                 QStringLiteral("Podano błędną walutę, w której prowadzony jest rachunek.")));
}
