/*
 * Keeps per-person totals for a form set that may hold returns of both spouses: IKZE payments, the
 * internet relief and the child relief. The first two are summed from the person's rows in the
 * PIT/O annexes and compared with the yearly limits, and messages go to the form set; the child
 * relief box is only cleared here for others to fill. Each total sits in a person's group, and a
 * couple node holds one group for the taxpayer and one for the spouse. RejestrujSumyMalzonkow
 * registers a factory for each couple node under its class name.
 */
#include "calc/y2022/taxpayers/couple_totals.h"

#include <vector>

#include "calc/framework/amount_boxes.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace couple_totals_cpp {

using Ex2022::KontekstOsoby;
using Ex2022::MaKlase;
using Ex2022::OsobaWezla;
using Ex2022::ZestawWezla;

// The year is used for the limit lookups and for deciding who is a minor, so both move together
// when it changes.
constexpr int kRok = 2022;
// The kLimit values are keys passed to LimitPodatkowy together with the year, not amounts.
constexpr int kLimitIKZE = 4;
constexpr int kLimitIKZEDzialalnosc = 5;
constexpr int kLimitInternet = 17;
// Under 18 at the end of the year.
constexpr int kPierwszyRokUrodzeniaMaloletniego = kRok - 17;

// Every descendant of the class, not looking inside a match.
void Potomkowie(TFormNode* pNode, const QString& pKlasa, QList<TFormNode*>& pOut) {
    pOut.append(TopmostDescendantsOfClass(pNode, pKlasa));
}

// The person's own box of the class inside a node (the first one).
TFormNode* PoleOsoby(TFormNode* pNode, const QString& pKlasa, TKogoDane pKogo) {
    // An annex or return may hold the same class once for each spouse, so the owner of each match
    // is checked and the first one of the person wins.
    QList<TFormNode*> all;
    Potomkowie(pNode, pKlasa, all);
    for (TFormNode* b : all)
        if (OsobaWezla(b) == pKogo) return b;
    return nullptr;
}

bool Razem(TZestawFormularzy* z) {
    // Needs a set; the callers test for one beforehand.
    return z->_RodzajRozliczenia() == rroMalzonkowRazem;
}

// The person's PIT/O annexes: those of the person's PIT-28, of every PIT-36/37 and of the person's PIT-36L.
QList<TFormNode*> AneksyPITO(TZestawFormularzy* z, TKogoDane pKogo) {
    QList<TFormNode*> out;
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool swoj = f->GetKogoDane() == pKogo;
        // A PIT-36/37 is taken whoever it is assigned to, since a joint return carries rows of
        // both spouses; PoleOsoby later picks the right row. The other two returns must belong to
        // the person.
        if (Ex2022::JestPITSkala(f) ||
            (swoj && (MaKlase(f, QStringLiteral("TPIT28")) || MaKlase(f, QStringLiteral("TPIT36L")))))
            Potomkowie(f, QStringLiteral("TPITO"), out);
    }
    return out;
}

// A missing box, or one that holds no amount, counts as 0, so sums need no test of their own.
Currency Kwota(TFormNode* pBox) {
    auto* k = dynamic_cast<TPFKwotowe*>(pBox);
    return k ? k->GetValue() : Currency();
}

// Tells a filled zero from an empty or missing box, which Kwota cannot do.
bool Wypelnione(TFormNode* pBox) {
    auto* p = dynamic_cast<TPoleFormularza*>(pBox);
    return NiePuste(p);
}

// Sums the person's row of the class over the person's PIT/O annexes into the box; empties it when the
// person has no PIT/O. Answers whether there was any annex.
bool SumaZPITO(TPFKwotowe* pBox, const QString& pKlasaWiersza, TKogoDane pKogo) {
    // The answer tells whether there are annexes, not whether there is an amount. A zero sum
    // empties the box but still gives true, and the callers go on to their checks.
    const QList<TFormNode*> aneksy = AneksyPITO(ZestawWezla(pBox), pKogo);
    if (aneksy.isEmpty()) {
        pBox->SetEmpty(true);
        return false;
    }
    Currency sum;
    for (TFormNode* a : aneksy)
        sum += Kwota(PoleOsoby(a, pKlasaWiersza, pKogo));
    if (sum == Currency())
        pBox->SetEmpty(true);
    else
        pBox->SetValue(sum);
    return true;
}

// The result starts with a space because the messages put %s directly after a word. With both
// names blank it is empty and the sentence still reads correctly; with one of them blank the trim
// removes the spare space.
QString Przyrostek(const QString& pImie, const QString& pNazwisko) {
    const QString s = (pImie + u' ' + pNazwisko).trimmed();
    return s.isEmpty() ? QString() : QStringLiteral(" (") + s + u')';
}

// Name suffix from the identification data of the person's returns.
QString PrzyrostekZZeznan(TZestawFormularzy* z, TKogoDane pKogo) {
    // Each name is taken from the first return that has it filled, so the two may come from
    // different returns.
    QString imie, nazwisko;
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool swoj = f->GetKogoDane() == pKogo;
        if (!Ex2022::JestPITSkala(f) &&
            !(swoj && (MaKlase(f, QStringLiteral("TPIT28")) || MaKlase(f, QStringLiteral("TPIT36L")))))
            continue;
        // Looks only at the person's own box, as a joint return also holds the names of the other
        // spouse.
        auto tekst = [&](const char* pKlasa) {
            auto* p = dynamic_cast<TPoleFormularza*>(PoleOsoby(f, QLatin1String(pKlasa), pKogo));
            return p ? p->GetAsVariant().toString().trimmed() : QString();
        };
        if (imie.isEmpty()) imie = tekst("TPierwszeImie");
        if (nazwisko.isEmpty()) nazwisko = tekst("TNazwisko");
    }
    return Przyrostek(imie, nazwisko);
}

// A box kept equal across forms: the person's one nearest to the node, preferring boxes not locked
// against the calculation.
QString WartoscSynchronizowana(TFormNode* pNode, const QString& pTyp, const QString& pKontekst) {
    std::vector<TFormNode*> all;
    pNode->GlobalSettings()->GetSychroObjects(pTyp, all);
    QList<TFormNode*> kept;
    // Only boxes of the same context data belong to the same person; the others would give the
    // name of someone else.
    for (TFormNode* n : all)
        if (n->GetContextData() == pKontekst) kept.append(n);
    // Two passes: boxes without the calculation lock first, then any. Within a pass the search
    // climbs from the parent upwards, so the box sharing the closest ancestor wins. An unlocked
    // box far away is therefore preferred to a locked one nearby.
    for (bool zBlokada : {true, false})
        for (TFormNode* a = pNode->Parent(); a; a = a->Parent())
            for (TFormNode* n : kept)
                if (n->IsInContextOf(a) && (!zBlokada || !n->GetCalcLock()))
                    if (auto* p = dynamic_cast<TPoleFormularza*>(n)) return p->GetAsVariant().toString();
    return QString();
}

// ---------------------------------------------------------------- IKZE

class TWplatyNaIKZEOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;

private:
    // pMaloletni adds, for a minor who runs a business, a second test against the ordinary limit.
    void SprawdzLimity(TZestawFormularzy* z, TKogoDane pKogo, const QString& pPrzyrostek, bool pMaloletni);
};

// Sums the payments first, then picks the limit. An adult gets the yearly limit; a minor also may
// not pay in more than was earned from employment, so the lower of the two bounds is tested.
void TWplatyNaIKZEOgolem::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TZestawFormularzy* z = ZestawWezla(this);
    const TKogoDane kogo = OsobaWezla(this);
    if (!z) return;
    const QString przyrostek = PrzyrostekZZeznan(z, kogo);
    // Without a PIT/O there are no payments, and the limits are not looked at.
    if (!SumaZPITO(this, QStringLiteral("TPITO_WplatyNaIKZE"), kogo)) return;
    const Currency suma = GetValue();

    // If several annexes give a valid date of birth, the last one counts.
    QDate urodzenie;
    for (TFormNode* a : AneksyPITO(z, kogo))
        if (auto* d = dynamic_cast<TPFData*>(PoleOsoby(a, QStringLiteral("TDataUrodzenia"), kogo)))
            if (!d->GetEmpty() && d->GetDate().isValid()) urodzenie = d->GetDate();

    // The first PIT-36/37 that covers the person: an own one, or any when the spouses settle
    // jointly.
    TFormularzKogoData* skala = nullptr;
    for (int i = 0; !skala && i < z->FormCount(); ++i)
        if (Ex2022::JestPITSkala(z->FormAt(i)) && (z->FormAt(i)->GetKogoDane() == kogo || Razem(z)))
            skala = z->FormAt(i);

    // The first birth year of a minor is 2022 - 17 = 2005. Someone born on 31 December 2004 is 18
    // by the end of the year and counts as an adult, and so does a person without a valid date.
    const bool maloletni = urodzenie.isValid() && urodzenie.year() >= kPierwszyRokUrodzeniaMaloletniego;
    if (!maloletni) {
        SprawdzLimity(z, kogo, przyrostek, false);
        return;
    }
    const bool wszystkie = GetIsCheckAllErrors();
    const TUserMsg ponadDochod = Ex2022::Komunikat(QStringLiteral(
        "Wpłaty dokonywane przez małoletniego na IKZE nie mogą przekroczyć dochodów uzyskanych przez niego w "
        "danym "
        "roku z pracy wykonywanej na podstawie umowy o pracę. Popraw wprowadzone dane. Suma wpłat na IKZE "
        "danej "
        "osoby fizycznej%s wykazanych w PIT/O przekracza ten limit. Popraw wprowadzone dane."));
    auto* pit = dynamic_cast<TPITSkala*>(skala);
    // The income of a minor is known only from PIT-36/37. Without that return the limit cannot be
    // tested, so the user is merely informed, and only during a full check.
    if (!pit) {
        if (wszystkie && suma > Currency())
            z->AddErr(
                errInfo,
                Ex2022::Komunikat(QStringLiteral(
                    "Wpłaty dokonywane przez małoletniego%s na IKZE nie mogą przekroczyć dochodów uzyskanych "
                    "przez niego w danym roku z pracy wykonywanej na podstawie umowy o pracę. Nie załączono "
                    "PIT-36 / PIT-37 dla małoletniego, więc program nie jest w stanie pilnować tego "
                    "limitu.")),
                {przyrostek});
        return;
    }
    // The sections may be absent from the return. A null box then counts as 0 in Kwota and as not
    // filled in Wypelnione.
    TPFKwotowe* zwolniony =
        pit->DodatkoweInformacje
            ? pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kogo)->PIT36PIT37_PrzychZwolnOdPodatStosPrac
            : nullptr;
    auto* sp = pit->DochodyStosunekPracy ? pit->DochodyStosunekPracy->DochodyOsoby(kogo) : nullptr;
    TPFKwotowe* przychod = sp ? sp->PIT36PIT37_PrzychSP : nullptr;
    TPFKwotowe* koszty = sp ? sp->PIT36PIT37_KosztySP : nullptr;
    // Exempt and taxable employment revenue count together, as both were earned from work; the
    // costs are deducted from their sum.
    const Currency p = Kwota(zwolniony) + Kwota(przychod);
    const Currency k = Kwota(koszty);
    // With nothing filled in, or with costs above revenue, there is no income to pay from, so any
    // positive payment is over the bound.
    if (!(Wypelnione(zwolniony) || Wypelnione(przychod) || Wypelnione(koszty)) || p < k) {
        if (wszystkie && suma > Currency()) z->AddErr(errMid, ponadDochod, {przyrostek});
        return;
    }
    // The income bound applies only where it is below the yearly limit. With revenue 6 000, costs
    // 1 500 and a limit of, say, 7 000, the income is 4 500 and payments of 5 000 are reported. An
    // income equal to the limit or above it leads to the ordinary limit test.
    const Currency dochod = p - k;
    if (!(GlobalSettings()->LimitPodatkowy(kLimitIKZE, kRok) > dochod))
        SprawdzLimity(z, kogo, przyrostek, true);
    else if (wszystkie && suma > dochod)
        z->AddErr(errMid, ponadDochod, {przyrostek});
}

void TWplatyNaIKZEOgolem::SprawdzLimity(TZestawFormularzy* z, TKogoDane pKogo, const QString& pPrzyrostek,
                                        bool pMaloletni) {
    const Currency suma = GetValue();
    // One mark of business activity in any annex of the person is enough to choose the business
    // limit, so the search ends at the first.
    bool dzialalnosc = false;
    for (int i = 0; !dzialalnosc && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool swoj = f->GetKogoDane() == pKogo;
        const bool skala = Ex2022::JestPITSkala(f) && (swoj || Razem(z));
        if (!skala && !(swoj && MaKlase(f, QStringLiteral("TPIT28"))) &&
            !MaKlase(f, QStringLiteral("TPIT36L")))
            continue;
        QList<TFormNode*> aneksy;
        Potomkowie(f, QStringLiteral("TPITO"), aneksy);
        for (TFormNode* a : aneksy) {
            // The mark must be the person's own: one set by the other spouse in a shared annex
            // does not change this person's limit.
            auto* mark = dynamic_cast<TPFLogiczne*>(
                PoleOsoby(a, QStringLiteral("TPITO_ppWplatyNaIKZEProwadzPozarolDzial"), pKogo));
            if (mark && mark->GetValue()) {
                dzialalnosc = true;
                break;
            }
        }
    }
    TGlobalSettings* s = GlobalSettings();
    if (dzialalnosc) {
        // A sum equal to the limit is accepted; only a greater one is reported.
        if (suma > s->LimitPodatkowy(kLimitIKZEDzialalnosc, kRok))
            z->AddErr(errMid,
                      Ex2022::Komunikat(QStringLiteral("Suma wpłat na indywidualne konto zabezpieczenia "
                                                       "emerytalnego (IKZE) danej osoby fizycznej "
                                                       "prowadzącej pozarolniczą działalność%s wykazanych w "
                                                       "PIT/O przekracza limit %s zł. Popraw "
                                                       "wprowadzone dane.")),
                      {pPrzyrostek, s->LimitPodatkowyAsText(kLimitIKZEDzialalnosc, kRok)});
        // Independent of the test above, so a minor who runs a business can get both messages.
        if (pMaloletni && suma > s->LimitPodatkowy(kLimitIKZE, kRok))
            z->AddErr(
                errMid,
                Ex2022::Komunikat(QStringLiteral(
                    "Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) dokonywanych przez "
                    "małoletniego%s wykazanych w PIT/O przekracza limit %s zł. Popraw wprowadzone dane.")),
                {pPrzyrostek, s->LimitPodatkowyAsText(kLimitIKZE, kRok)});
        // The ordinary limit below is meant for persons without a business and must not be tested
        // again here.
        return;
    }
    if (suma > s->LimitPodatkowy(kLimitIKZE, kRok))
        z->AddErr(
            errMid,
            Ex2022::Komunikat(QStringLiteral(
                "Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) danej osoby fizycznej%s "
                "wykazanych w PIT/O przekracza limit %s zł. Popraw wprowadzone dane.")),
            {pPrzyrostek, s->LimitPodatkowyAsText(kLimitIKZE, kRok)});
}

// ---------------------------------------------------------------- internet

const QString kTypImie = QStringLiteral("{3A7141AC-7675-434A-B02A-EC5D7AEBC60C}");
// The two keys select groups of synchronised boxes in GetSychroObjects; the given name and the
// surname for the internet message are read from them.
const QString kTypNazwisko = QStringLiteral("{7BB816B3-1D2C-4AD2-9CE2-15B79C4213ED}");

// Takes the name for its message from the synchronised boxes, not from the returns as the IKZE
// total does, and looks it up only once the limit is exceeded.
class TUlgaInternetowaDoOdliczeniaOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    // The key of the person. WartoscSynchronizowana compares it with the same key on other boxes,
    // so both sides have to build it alike.
    QString GetContextData() override { return KontekstOsoby(OsobaWezla(this)); }

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TZestawFormularzy* z = ZestawWezla(this);
        // Without a set or a PIT/O the box stays empty and there is nothing to compare with the
        // limit.
        if (!z || !SumaZPITO(this, QStringLiteral("TPITO_UlgaInternetowa"), OsobaWezla(this))) return;
        TGlobalSettings* s = GlobalSettings();
        if (GetValue() > s->LimitPodatkowy(kLimitInternet, kRok)) {
            const QString kontekst = GetContextData();
            const QString przyrostek =
                Przyrostek(WartoscSynchronizowana(this, kTypImie, kontekst).trimmed(),
                           WartoscSynchronizowana(this, kTypNazwisko, kontekst).trimmed());
            z->AddErr(errMid,
                      Ex2022::Komunikat(QStringLiteral(
                          "Suma kwot do odliczenia wydatków z tytułu użytkowania sieci Internet danej osoby "
                          "fizycznej%s wykazanych w PIT/O przekracza limit %s zł. Popraw wprowadzone dane.")),
                      {przyrostek, s->LimitPodatkowyAsText(kLimitInternet, kRok)});
        }
    }
};

// ---------------------------------------------------------------- individual child relief

// The child-relief nodes add their shares while they calculate; every recalculation starts from empty
// unless the user typed, loaded or transferred the value.
class TIndywidualnaKwUlgiNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Clearing has to happen before the shares are added; otherwise the total would grow with
        // each recalculation. A value marked lubExternal is left alone.
        if (GetLastUpdateBy() != lubExternal) SetEmpty(true);
    }
};

// ---------------------------------------------------------------- the pairs

class TWplatyNaIKZEOgolemOsoby : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    // Null until InitializeChilds has run; the same holds for the box pointers of the two groups
    // below.
    TWplatyNaIKZEOgolem* WplatyNaIKZEOgolem = nullptr;

protected:
    void InitializeChilds() override {
        TFormulKogoData::InitializeChilds();
        WplatyNaIKZEOgolem = CreateObj<TWplatyNaIKZEOgolem>(
            this, QStringLiteral("Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) - ze "
                                 "wszystkich formularzy danej osoby fizycznej"));
    }
};

class TUlgaInternetowaDoOdliczeniaOgolemOsoby : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TUlgaInternetowaDoOdliczeniaOgolem* UlgaInternetowaDoOdliczeniaOgolem = nullptr;

protected:
    void InitializeChilds() override {
        // The base class sets up the group before the box is added as its child.
        TFormulKogoData::InitializeChilds();
        UlgaInternetowaDoOdliczeniaOgolem = CreateObj<TUlgaInternetowaDoOdliczeniaOgolem>(
            this, QStringLiteral("Suma kwot do odliczenia wydatków z tytułu użytkowania sieci Internet - ze "
                                 "wszystkich formularzy danej osoby fizycznej"));
    }
};

class TIndywidualnaKwUlgiNaDzieciOsoby : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TIndywidualnaKwUlgiNaDzieci* IndywidualnaKwUlgiNaDzieci = nullptr;

protected:
    void InitializeChilds() override {
        TFormulKogoData::InitializeChilds();
        IndywidualnaKwUlgiNaDzieci = CreateObj<TIndywidualnaKwUlgiNaDzieci>(this);
    }
};

// A couple node: the taxpayer's and the spouse's group, handed out by person.
template <class TOsoby> class TParaOsob : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Gives nullptr for anyone other than the taxpayer or the spouse, and for both before
    // InitializeChilds has run, so the caller has to test the result.
    TOsoby* Osoby(TKogoDane pKogo) const { return pKogo == kdPod ? FPod : pKogo == kdMal ? FMal : nullptr; }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        // The taxpayer's group is created before the spouse's, which also fixes their order as
        // children of this node.
        FPod = CreateObj<TOsoby>(this, kdPod, true, QStringLiteral("Dane podatnika"));
        FMal = CreateObj<TOsoby>(this, kdMal, false, QStringLiteral("Dane małżonka"));
    }

private:
    TOsoby* FPod = nullptr;
    TOsoby* FMal = nullptr;
};

class TWplatyNaIKZEOgolemMalzonkow : public TParaOsob<TWplatyNaIKZEOgolemOsoby> {
public:
    using TParaOsob::TParaOsob;
    // Gives the person's whole group, from which the caller takes the total box; the getters of
    // the other two couple nodes work alike.
    TWplatyNaIKZEOgolemOsoby* GetWplatyNaIKZEOgolem(TKogoDane pKogo) const { return Osoby(pKogo); }
};

class TUlgaInternetowaDoOdliczeniaOgolemMalzonkow
    : public TParaOsob<TUlgaInternetowaDoOdliczeniaOgolemOsoby> {
public:
    using TParaOsob::TParaOsob;
    TUlgaInternetowaDoOdliczeniaOgolemOsoby* GetUlgaInternetowaDoOdliczeniaOgolem(TKogoDane pKogo) const {
        return Osoby(pKogo);
    }
};

class TIndywidualnaKwUlgiNaDzieciMalzonkow : public TParaOsob<TIndywidualnaKwUlgiNaDzieciOsoby> {
public:
    using TParaOsob::TParaOsob;
    TIndywidualnaKwUlgiNaDzieciOsoby* GetIndywidualnaKwUlgiNaDzieci(TKogoDane pKogo) const {
        return Osoby(pKogo);
    }
};

} // namespace couple_totals_cpp

using namespace couple_totals_cpp;

// The names must equal the class names by which the form set asks for its nodes, and each factory
// creates the node under the parent it is given.
void RejestrujSumyMalzonkow() {
    RejestrujWezelZestawu(QStringLiteral("TWplatyNaIKZEOgolemMalzonkow"),
                          [](TFormNode* p) { return TFormNode::CreateObj<TWplatyNaIKZEOgolemMalzonkow>(p); });
    RejestrujWezelZestawu(QStringLiteral("TUlgaInternetowaDoOdliczeniaOgolemMalzonkow"), [](TFormNode* p) {
        return TFormNode::CreateObj<TUlgaInternetowaDoOdliczeniaOgolemMalzonkow>(p);
    });
    RejestrujWezelZestawu(QStringLiteral("TIndywidualnaKwUlgiNaDzieciMalzonkow"), [](TFormNode* p) {
        return TFormNode::CreateObj<TIndywidualnaKwUlgiNaDzieciMalzonkow>(p);
    });
}
