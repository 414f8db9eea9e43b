/*
 * Computes the monument relief row of PIT/O and shares the spouses' joint expenses between their
 * returns. A person's own payments, works and acquisition are cut to the room left by the part B
 * deductions counted earlier. For the joint amounts, TPITO_UlgaNaZabytki_PodzialKwot measures the
 * remaining room, picks a rule for each spouse and lets Rozdziel write the shares, which the row's
 * total picks up. KolejnoscWiersza ties both halves together: a box reads the ones before it, so
 * the joint kinds have to be split in the order 0, 1, 2.
 */
#include "calc/y2022/pito/pito_monument.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"

#include <optional>

namespace pito_monument_cpp {

using namespace Ex2022::PITOClasses;

constexpr int kRokZabytki = 2022;
constexpr int kLimitNabycia = 64;

// Gives podatnika only for a group whose PodatnikOnForm() holds; a null node or one without a
// person group yields małżonka.
QString SlowoZabytku(const TFormNode* p) {
    auto* g = p ? p->GetContextClass<TFormulKogoData>() : nullptr;
    return g && g->PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}
const QString kKropki =
    QStringLiteral("\r\n(w miejsce kropek należy rozumieć: podatnika lub małżonka - w zależności od "
                   "kolumny)");

// The sixteen rows of part B counted before the monument row.
QList<TPFKwotowe*> PrzedZabytkami(TOdliczeniaOdDochodu* g) {
    // Relies on LancuchCzesciB listing its rows in counting order: a row inserted among the first
    // sixteen pushes another out of the sum.
    return LancuchCzesciB(g).mid(0, 16);
}

// The row's boxes in the order of deduction: payments, works, acquisition, then the three joint shares.
QList<TPFKwotowe*> KolejnoscWiersza(TPITO_UlgaNaZabytki* w) {
    // The index in this list is the position used by Przed, Pozostalo and KomunikatPrzyciecia: 0
    // to 2 are the person's own boxes, 3 + pWiersz is the joint share of kind pWiersz. Reordering
    // changes which box gets the room first.
    return {w->PITO_pp1UlgaNaZabytkiDoOdliczenia,
            w->PITO_pp2UlgaNaZabytkiDoOdliczenia,
            w->PITO_pp3UlgaNaZabytkiDoOdliczenia,
            w->DoOdliczenia[0],
            w->DoOdliczenia[1],
            w->DoOdliczenia[2]};
}

// The deductions counted before position pPozycja (0-5) of the row, and whether any holds a value.
struct TPrzed {
    Currency Suma;
    bool Wypelnione = false;
};
// Position 4, for instance, takes the sixteen part B rows plus payments, works, acquisition and
// the first joint share, but not the box at 4 itself. A row outside a TOdliczeniaOdDochodu group
// gives a zero sum and an unset flag.
TPrzed Przed(TPITO_UlgaNaZabytki* w, int pPozycja) {
    TPrzed p;
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(w->Parent());
    if (!g) return p;
    QList<TPFKwotowe*> l = PrzedZabytkami(g) + KolejnoscWiersza(w).mid(0, pPozycja);
    for (TPFKwotowe* b : l) {
        p.Suma += WartoscNiePustego(b);
        p.Wypelnione = p.Wypelnione || !b->GetEmpty();
    }
    return p;
}
// With a ceiling of 1000, 700 in part B and 200 of own payments, works have 100 left. The result
// is negative when earlier deductions exceed the ceiling, so callers have to deal with that.
Currency Pozostalo(TPITO_UlgaNaZabytki* w, int pPozycja) {
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(w->Parent());
    return g ? WartoscNiePustego(g->PITO_MaxKwOdliczeniaOdDochodu) - Przed(w, pPozycja).Suma : Currency();
}

// The cut message naming the deductions counted before that stand lower on the form.
void KomunikatPrzyciecia(TPITO_UlgaNaZabytki* w, int pPozycja, TPoleFormularza* pPole) {
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(w->Parent());
    TPITO* o = PITOPola(w);
    if (!g || !o) return;
    QList<TPoleFormularza*> nizej;
    const QList<TPFKwotowe*> k = KolejnoscWiersza(w);
    for (int i = 0; i < pPozycja; ++i)
        nizej << k[i];
    nizej << g->PITO_WydatkiNaNabycieObjecieUdzialowAkcji << g->PITO_InneUlgiOdDochodu;
    KomunikatSkorygowanoOdliczenie(Przed(w, pPozycja).Wypelnione, pPole, o->MainForm(),
                                   QStringLiteral("części B oraz odliczenia z poz. ") + OdwolaniaPol(nizej) +
                                       QStringLiteral("."),
                                   g->PodatnikOnForm());
}

// Own payments (position 0), works (1) or acquisition (2) to deduct.
class TWlasneDoOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Picks the entry box below and must match this box's index in KolejnoscWiersza, otherwise the
    // box would count itself or miss an earlier one.
    virtual int Pozycja() const = 0;
    void DoCalculate() override {
        TPITO* o = PITOPola(this);
        if (o && !o->CzyWykonacObliczenia(this)) return;
        TKwota2Nieujemna::DoCalculate();
        auto* w = dynamic_cast<TPITO_UlgaNaZabytki*>(Parent());
        // Only annex no. 1 carries the deduction; on other annexes the box stays as the base
        // calculation left it.
        if (!o || !w || o->NumerZalacznika() != 1) return;
        TKwota2Nieujemna* e = Pozycja() == 0   ? w->PITO_pp1UlgaNaZabytki
                              : Pozycja() == 1 ? w->PITO_pp2UlgaNaZabytki
                                               : w->PITO_pp3UlgaNaZabytki;
        if (e->GetEmpty()) {
            // An empty entry gives an empty box, not 0, so the row's total can stay empty too.
            SetEmpty(true);
            return;
        }
        const Currency l = Pozostalo(w, Pozycja()), v = e->GetValue();
        // The cap is tested only when the room exceeds it; otherwise cutting to the room already
        // keeps the value within the cap. With a cap of 500 and an entry of 600, room of 800 gives
        // 500 and a note about the cap, while room of 300 falls through and gives 300 with the cut
        // message.
        if (Pozycja() == 2) {
            const Currency c = GlobalSettings()->LimitPodatkowy(kLimitNabycia, kRokZabytki);
            if (l > c) {
                if (v > c) {
                    SetValue(c);
                    e->AddErr(
                        errInfo,
                        Ex2022::Komunikat(QStringLiteral("W poz. %s kwotę wydatków %s na odpłatne nabycie "
                                                         "zabytku nieruchomego wpisanego do "
                                                         "rejestru zabytków lub udziału w takim zabytku "
                                                         "skorygowano do górnego limitu %s zł.")),
                        {e->NumerPola(), SlowoZabytku(this),
                         GlobalSettings()->LimitPodatkowyAsText(kLimitNabycia, kRokZabytki)});
                } else
                    SetValue(v);
                return;
            }
        }
        if (l < Currency())
            SetValue(Currency());
        else if (v <= l)
            SetValue(v);
        else {
            SetValue(l);
            KomunikatPrzyciecia(w, Pozycja(), e);
        }
    }
};

} // namespace pito_monument_cpp

namespace Ex2022::PITOClasses {

class TPITO_pp1UlgaNaZabytki : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp2UlgaNaZabytki : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp3UlgaNaZabytki : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The joint inputs: kept equal across the PIT/O annexes of the set while they belong to the form's own
// person, or to a joint PIT-36/37; result fields while the split does not apply.
class TPITO_Zabytki_Kwota : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Asked on each call instead of being stored, so the answer follows the current state of the
    // set. The cast is there because the query takes a non-const node.
    bool GetIsResultField() const override {
        return CzyPolaZabytkowWynikowe(const_cast<TPITO_Zabytki_Kwota*>(this));
    }

protected:
    void DoCalculate() override;
};
class TPITO_Zabytki_Logiczne : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool GetIsResultField() const override {
        return CzyPolaZabytkowWynikowe(const_cast<TPITO_Zabytki_Logiczne*>(this));
    }

protected:
    void DoCalculate() override;
};

// The column of the form's own person qualifies on its own. The spouse's column does so only on an
// annex of a PIT-36/37 in a joint settlement; on a PIT-28 or PIT-36L annex it is left out even
// then.
bool SynchronizacjaZabytku(TFormNode* pPole) {
    auto* g = pPole->GetContextClass<TFormulKogoData>();
    TPITO* o = PITOPola(pPole);
    return (g && g->PodatnikOnForm()) ||
           (o && RodzajGlownego(o->MainForm()) == TRodzajGlownego::Skala && Ex2022::RozliczenieRazem(pPole));
}
void TPITO_Zabytki_Kwota::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // Decided anew in each calculation, since the kind of settlement can change after the box was
    // created.
    SetSynchronization(SynchronizacjaZabytku(this));
}
void TPITO_Zabytki_Logiczne::DoCalculate() {
    TPFLogiczne::DoCalculate();
    SetSynchronization(SynchronizacjaZabytku(this));
}

class TPITO_pp1aUlgaNaZabytki : public TPITO_Zabytki_Kwota {
public:
    using TPITO_Zabytki_Kwota::TPITO_Zabytki_Kwota;
    QString SynchroTypes() override { return QStringLiteral("{2E763652-F07A-4C35-A596-F2E8D71A0D38}"); }
};
class TPITO_pp2aUlgaNaZabytki : public TPITO_Zabytki_Kwota {
public:
    using TPITO_Zabytki_Kwota::TPITO_Zabytki_Kwota;
    QString SynchroTypes() override { return QStringLiteral("{01B8B799-3DEC-425F-AB67-F7EA677DB757}"); }
};
class TPITO_pp3aUlgaNaZabytki : public TPITO_Zabytki_Kwota {
public:
    using TPITO_Zabytki_Kwota::TPITO_Zabytki_Kwota;
    QString SynchroTypes() override { return QStringLiteral("{DF4EA19F-BF6F-49BA-BBC6-ABC5B67920AD}"); }
};
class TPITO_pp4aUlgaNaZabytki : public TPITO_Zabytki_Logiczne {
public:
    using TPITO_Zabytki_Logiczne::TPITO_Zabytki_Logiczne;
    QString SynchroTypes() override { return QStringLiteral("{18780088-5D62-48D5-BC76-287B60FAF188}"); }
};

class TPITO_pp1UlgaNaZabytkiDoOdliczenia : public pito_monument_cpp::TWlasneDoOdliczenia {
public:
    using TWlasneDoOdliczenia::TWlasneDoOdliczenia;

protected:
    int Pozycja() const override { return 0; }
};
class TPITO_pp2UlgaNaZabytkiDoOdliczenia : public pito_monument_cpp::TWlasneDoOdliczenia {
public:
    using TWlasneDoOdliczenia::TWlasneDoOdliczenia;

protected:
    int Pozycja() const override { return 1; }
};
class TPITO_pp3UlgaNaZabytkiDoOdliczenia : public pito_monument_cpp::TWlasneDoOdliczenia {
public:
    using TWlasneDoOdliczenia::TWlasneDoOdliczenia;

protected:
    int Pozycja() const override { return 2; }
};
// The joint shares have no calculation of their own: Rozdziel writes them and WyczyscPolaWspolne
// empties them.
class TPITO_pp1aUlgaNaZabytkiDoOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp2aUlgaNaZabytkiDoOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp3aUlgaNaZabytkiDoOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Holds the room left for a joint share, never written below 0 by ObliczMaksymalneKwoty, and read
// when the amount is divided.
class TPITO_pp1aUlgaNaZabytkiMaxKwOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp2aUlgaNaZabytkiMaxKwOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp3aUlgaNaZabytkiMaxKwOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The share before it was cut to the room or the cap. It can be larger than the amount to deduct,
// and Rozdziel attaches its messages to it.
class TPITO_pp1aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp2aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_pp3aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

void TPITO_UlgaNaZabytki::InitializeChilds() {
    using namespace pito_monument_cpp;
    TKwota2Nieujemna::InitializeChilds();
    const QString fundusz = QStringLiteral("poniesione na wpłaty na fundusz remontowy wspólnoty "
                                           "mieszkaniowej lub spółdzielni mieszkaniowej utworzony, "
                                           "zgodnie z odrębnymi przepisami, dla zabytku nieruchomego "
                                           "wpisanego do rejestru zabytków lub znajdującego się "
                                           "w ewidencji zabytków");
    const QString prace =
        QStringLiteral("poniesione na prace konserwatorskie, restauratorskie lub roboty budowlane w "
                       "zabytku nieruchomym wpisanym do rejestru zabytków lub znajdującym się ");
    const QString nabycie = QStringLiteral(
        "na odpłatne nabycie zabytku nieruchomego wpisanego do rejestru zabytków lub udziału w takim "
        "zabytku, pod "
        "warunkiem że podatnik na nabytą nieruchomość poniósł wydatek na prace konserwatorskie, "
        "restauratorskie lub "
        "roboty budowlane w zabytku nieruchomym wpisanym do rejestru zabytków lub znajdującym się ");
    const QString c1 = QStringLiteral("Wydatki ... ") + fundusz;
    const QString c2 = QStringLiteral("Wydatki ... ") + prace + QStringLiteral("ewidencji zabytków");
    const QString c3 = QStringLiteral("Wydatki ... ") + nabycie + QStringLiteral("ewidencji zabytków");
    const QString polowa = QStringLiteral(" - do podziału w dowolnej proporcji lub po połowie");
    PITO_pp1UlgaNaZabytki = CreateObj<TPITO_pp1UlgaNaZabytki>(this, c1 + kKropki);
    PITO_pp2UlgaNaZabytki = CreateObj<TPITO_pp2UlgaNaZabytki>(this, c2 + kKropki);
    PITO_pp3UlgaNaZabytki = CreateObj<TPITO_pp3UlgaNaZabytki>(this, c3 + kKropki);
    PITO_ppAaUlgaNaZabytki[0] = CreateObj<TPITO_pp1aUlgaNaZabytki>(
        this, QStringLiteral("Wspólne wydatki małżonków ") + fundusz + polowa);
    PITO_ppAaUlgaNaZabytki[1] =
        CreateObj<TPITO_pp2aUlgaNaZabytki>(this, QStringLiteral("Wspólne wydatki małżonków ") + prace +
                                                     QStringLiteral("w ewidencji zabytków") + polowa);
    PITO_ppAaUlgaNaZabytki[2] =
        CreateObj<TPITO_pp3aUlgaNaZabytki>(this, QStringLiteral("Wspólne wydatki małżonków ") + nabycie +
                                                     QStringLiteral("w ewidencji zabytków") + polowa);
    PITO_pp4aUlgaNaZabytki = CreateObj<TPITO_pp4aUlgaNaZabytki>(
        this, QStringLiteral("Wspólne kwoty wydatków dziel pomiędzy małżonków PO POŁOWIE"));
    const QString doOdl = QStringLiteral(" - DO ODLICZENIA");
    PITO_pp1UlgaNaZabytkiDoOdliczenia =
        CreateObj<TPITO_pp1UlgaNaZabytkiDoOdliczenia>(this, c1 + doOdl + kKropki);
    PITO_pp3UlgaNaZabytkiDoOdliczenia =
        CreateObj<TPITO_pp3UlgaNaZabytkiDoOdliczenia>(this, c3 + doOdl + kKropki);
    PITO_pp2UlgaNaZabytkiDoOdliczenia =
        CreateObj<TPITO_pp2UlgaNaZabytkiDoOdliczenia>(this, c2 + doOdl + kKropki);
    const QString dla =
        QStringLiteral("Kwota DO ODLICZENIA dla .... w ramach wspólnie poniesionych wydatków przez "
                       "małżonków ");
    // Drops the leading poniesione and its space, because dla already speaks of poniesionych
    // wydatków; nabycie lacks that word, so k13 takes it whole.
    const QString k11 = dla + fundusz.mid(QStringLiteral("poniesione ").size()) + kKropki;
    const QString k12 = dla + prace.mid(QStringLiteral("poniesione ").size()) +
                        QStringLiteral("w ewidencji zabytków") + kKropki;
    const QString k13 = QStringLiteral("Kwota DO ODLICZENIA dla .... w ramach wspólne wydatki małżonków ") +
                        nabycie + QStringLiteral("w ewidencji zabytków") + kKropki;
    DoOdliczenia[0] = CreateObj<TPITO_pp1aUlgaNaZabytkiDoOdliczenia>(this, k11);
    DoOdliczenia[1] = CreateObj<TPITO_pp2aUlgaNaZabytkiDoOdliczenia>(this, k12);
    DoOdliczenia[2] = CreateObj<TPITO_pp3aUlgaNaZabytkiDoOdliczenia>(this, k13);
    MaxKwOdliczenia[0] = CreateObj<TPITO_pp1aUlgaNaZabytkiMaxKwOdliczenia>(this);
    MaxKwOdliczenia[1] = CreateObj<TPITO_pp2aUlgaNaZabytkiMaxKwOdliczenia>(this);
    MaxKwOdliczenia[2] = CreateObj<TPITO_pp3aUlgaNaZabytkiMaxKwOdliczenia>(this);
    PrzedPrzycieciem[0] = CreateObj<TPITO_pp1aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem>(this, k11);
    PrzedPrzycieciem[1] = CreateObj<TPITO_pp2aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem>(this, k12);
    PrzedPrzycieciem[2] = CreateObj<TPITO_pp3aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem>(this, k13);
}

void TPITO_UlgaNaZabytki::DoCalculate() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    // Tells "nothing filled" from a sum of 0: with six empty boxes the row is empty, with one box
    // at 0 and five empty it is 0.
    std::optional<Currency> s;
    for (TPFKwotowe* b : pito_monument_cpp::KolejnoscWiersza(this))
        if (!b->GetEmpty()) s = s.value_or(Currency()) + b->GetValue();
    if (s)
        SetValue(*s);
    else
        SetEmpty(true);
}

} // namespace Ex2022::PITOClasses

// ================================================================ split of the joint amounts

namespace pito_monument_cpp {

// A proportional quotient; 0 when the divisor is 0.
Currency Proporcja(Currency pKwota, Currency pCzesc, Currency pCalosc) {
    if (pCalosc == Currency()) return Currency();
    // Rounds once, at the end: 100 at 1 of 3 gives 33.33. Callers give the last recipient the
    // remainder, so rounding loses no cent.
    return RoundTo2DecimalsCurr(pKwota.ToLongDouble() * pCzesc.ToLongDouble() / pCalosc.ToLongDouble());
}
// Returns null for a missing annex, group or row, so callers can pass an unfilled slot and test
// just the result.
TPITO_UlgaNaZabytki* WierszOsoby(TPITO* a, TKogoDane k) {
    TOdliczeniaOdDochodu* g = a ? a->OdliczeniaOdDochoduOsoby(k) : nullptr;
    return g ? dynamic_cast<TPITO_UlgaNaZabytki*>(g->PITO_UlgaNaZabytki) : nullptr;
}
void UstawKw(TPFKwotowe* p, Currency v) {
    if (p) p->SetValue(v);
}

} // namespace pito_monument_cpp

using namespace pito_monument_cpp;

TPITO_UlgaNaZabytki_PodzialKwot::TPITO_UlgaNaZabytki_PodzialKwot(TFormNode* AParent, const QString& ACaption,
                                                                 bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
    // With a parent of another type the pointer is null and DoCalculate leaves after its base
    // step. Apart from Razem, the methods it calls rely on that check.
    FZestaw = dynamic_cast<TZestawFormularzy*>(AParent);
}

bool TPITO_UlgaNaZabytki_PodzialKwot::Razem() const {
    return FZestaw && FZestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
}

void TPITO_UlgaNaZabytki_PodzialKwot::DoCalculate() {
    TFormNode::DoCalculate();
    // A calculation that re-enters while the boxes are being written stops here, so the split
    // cannot start inside itself.
    if (FLocked || !FZestaw) return;
    FLocked = true;
    if (!GlobalSettings()->KonwersjaZestawu()) {
        OdswiezListyPITO();
        // The order matters: the room for works is measured after the joint payments are in
        // DoOdliczenia[0], and the room for the acquisition after both.
        for (int w = 0; w < 3; ++w)
            PodzielKwoteWspolna(w);
    }
    FLocked = false;
}

void TPITO_UlgaNaZabytki_PodzialKwot::OdswiezListyPITO() {
    // Rebuilt on each calculation, because annexes can come and go in between and these are plain
    // pointers. Index 0 stays unused, as kdPod and kdMal are 1 and 2.
    for (int k = 0; k < 3; ++k) {
        PITSkala[k] = PIT36L[k] = PIT28[k] = nullptr;
        PITSkalaList[k].clear();
        PIT36LList[k].clear();
        PIT28List[k].clear();
    }
    for (int i = 0; i < FZestaw->FormCount(); ++i) {
        TFormularzKogoData* f = FZestaw->FormAt(i);
        const TKogoDane k = f->GetKogoDane();
        if (k != kdPod && k != kdMal) continue;
        TPITO** slot = nullptr;
        QList<TPITO*>* lista = nullptr;
        switch (RodzajGlownego(f)) {
        case TRodzajGlownego::Skala:
            slot = &PITSkala[k];
            lista = &PITSkalaList[k];
            break;
        case TRodzajGlownego::PIT36L:
            slot = &PIT36L[k];
            lista = &PIT36LList[k];
            break;
        case TRodzajGlownego::PIT28:
            slot = &PIT28[k];
            lista = &PIT28List[k];
            break;
        case TRodzajGlownego::Inny:
            continue;
        }
        TFormulDataList* l = ListaZalacznikowPITO(f);
        for (int j = 0; l && j < l->Count(); ++j)
            if (auto* a = dynamic_cast<TPITO*>(l->GetItem(j))) {
                lista->append(a);
                // Annexes of any number go to the list, but only no. 1 fills the slot, which stays
                // null without it. Clearing and measuring use the list, dividing uses the slot.
                if (a->NumerZalacznika() == 1) *slot = a;
            }
    }
}

// A joint settlement needs an annex on a PIT-36/37, or else one on PIT-28 or PIT-36L for both
// spouses. A separate settlement needs at least one annex for each spouse. Other settlements never
// split.
bool TPITO_UlgaNaZabytki_PodzialKwot::PodzialMozliwy() const {
    const TEnumRodzajRozliczenia r = FZestaw->_RodzajRozliczenia();
    auto inne = [&](int k) { return !PIT36LList[k].isEmpty() || !PIT28List[k].isEmpty(); };
    if (r == rroMalzonkowRazem)
        return !PITSkalaList[kdPod].isEmpty() || !PITSkalaList[kdMal].isEmpty() ||
               (inne(kdPod) && inne(kdMal));
    if (r == rroMalzonkowOsobno)
        return (inne(kdPod) || !PITSkalaList[kdPod].isEmpty()) &&
               (inne(kdMal) || !PITSkalaList[kdMal].isEmpty());
    return false;
}

void TPITO_UlgaNaZabytki_PodzialKwot::WyczyscPolaWspolne(int pWiersz) {
    QList<TPITO*> wszystkie;
    for (int k = 1; k <= 2; ++k)
        wszystkie << PITSkalaList[k] << PIT36LList[k] << PIT28List[k];
    // Scans the annexes before changing one: a filled joint input whose ShortLock() holds stops
    // the clearing for this kind altogether, so it is never left half done.
    for (TPITO* a : wszystkie)
        for (TKogoDane k : {kdPod, kdMal})
            if (TWiersz* w = WierszOsoby(a, k); w && w->PITO_ppAaUlgaNaZabytki[pWiersz]->ShortLock() &&
                                                !w->PITO_ppAaUlgaNaZabytki[pWiersz]->GetEmpty())
                return;
    for (TPITO* a : wszystkie)
        for (TKogoDane k : {kdPod, kdMal})
            if (TWiersz* w = WierszOsoby(a, k))
                for (TPFKwotowe* b : {static_cast<TPFKwotowe*>(w->MaxKwOdliczenia[pWiersz]),
                                      static_cast<TPFKwotowe*>(w->DoOdliczenia[pWiersz]),
                                      static_cast<TPFKwotowe*>(w->PrzedPrzycieciem[pWiersz]),
                                      static_cast<TPFKwotowe*>(w->PITO_ppAaUlgaNaZabytki[pWiersz])})
                    if (!b->GetEmpty()) b->SetEmpty(true);
}

void TPITO_UlgaNaZabytki_PodzialKwot::ObliczMaksymalneKwoty(const QList<TPITO*>& pLista, TKogoDane pKogo,
                                                            int pWiersz) {
    bool liczy = false;
    // One annex no. 1 with GetSTypeFormul() false is enough to measure room for the whole list;
    // otherwise the rows get 0.
    for (TPITO* a : pLista)
        liczy = liczy || (a->NumerZalacznika() == 1 && !a->GetSTypeFormul());
    // In a joint PIT-36/37 both columns stand on the same annexes, so the taxpayer's list serves
    // the spouse as well.
    const bool obaSkala = Razem() && pKogo == kdPod && !pLista.isEmpty() &&
                          RodzajGlownego(pLista.first()->MainForm()) == TRodzajGlownego::Skala;
    for (TPITO* a : pLista) {
        QList<TKogoDane> osoby{pKogo};
        if (obaSkala) osoby << kdMal;
        for (TKogoDane k : osoby) {
            TWiersz* w = WierszOsoby(a, k);
            if (!w) continue;
            // Position 3 + pWiersz counts the own deductions and the joint shares of earlier
            // kinds. A negative rest becomes 0, because these values are later added up and used
            // as divisors.
            const Currency m = liczy ? Pozostalo(w, 3 + pWiersz) : Currency();
            w->MaxKwOdliczenia[pWiersz]->SetValue(ZeroGdyUjemna(m));
        }
    }
}

// Null when that return has no annex no. 1, which callers take as the return not taking part. In a
// joint settlement the spouse's PIT-36/37 row is found on the taxpayer's annex.
TPITO_UlgaNaZabytki_PodzialKwot::TWiersz*
TPITO_UlgaNaZabytki_PodzialKwot::WierszZeznania(int pSlot, TKogoDane pKogo) const {
    switch (pSlot) {
    case 0:
        return Razem() ? WierszOsoby(PITSkala[kdPod], pKogo) : WierszOsoby(PITSkala[pKogo], pKogo);
    case 1:
        return WierszOsoby(PIT36L[pKogo], pKogo);
    case 2:
        return WierszOsoby(PIT28[pKogo], pKogo);
    default:
        return nullptr;
    }
}

// Handles one joint kind: it measures the room, sums it per spouse, divides the amount between the
// spouses and passes each part with a rule to Rozdziel. pWiersz has to be 0, 1 or 2, since it
// indexes the arrays.
void TPITO_UlgaNaZabytki_PodzialKwot::PodzielKwoteWspolna(int pWiersz) {
    TFormNode* wezly[3] = {FZestaw->UlgaNaZabytkiKwDoPodzialu_pp1a, FZestaw->UlgaNaZabytkiKwDoPodzialu_pp2a,
                           FZestaw->UlgaNaZabytkiKwDoPodzialu_pp3a};
    auto* kwota = dynamic_cast<TPFKwotowe*>(wezly[pWiersz]);
    // Without an amount or a possible split, old shares have to go, otherwise they would stay in
    // the row's total.
    if (!PodzialMozliwy() || !NiePuste(kwota)) {
        WyczyscPolaWspolne(pWiersz);
        return;
    }
    auto brak = [&](TKogoDane k) {
        Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika* r = Ex2022::RekordOsoby(this, k);
        return r && NiePuste(r->BrakWspolnMajatkow);
    };
    // Either spouse's mark is enough. The message does not stop the split, which goes on below.
    if (brak(kdPod) || brak(kdMal)) {
        static const QString rodzaje[3] = {
            QStringLiteral(
                "wpłaty na fundusz remontowy wspólnoty mieszkaniowej lub spółdzielni mieszkaniowej"),
            QStringLiteral(
                "wpłaty na prace konserwatorskie, restauratorskie lub roboty budowlane w zabytku "
                "nieruchomym wpisanym do rejestru zabytków lub znajdującym się w ewidencji zabytków"),
            QStringLiteral(
                "odpłatne nabycie zabytku nieruchomego wpisanego do rejestru zabytków lub udziału w takim "
                "zabytku")};
        FZestaw->AddErr(
            errHigh,
            Ex2022::Komunikat(QStringLiteral("Na zakładce \"Podsumowanie\" zaznaczono kwadrat \"Między "
                                             "małżonkami NIE było wspólności majątkowej\" a wykazano "
                                             "wydatki poniesione na ") +
                              rodzaje[pWiersz] +
                              QStringLiteral(" - wydatki te w częściach równych lub w dowolnej proporcji "
                                             "małżonkowie mogą odliczyć jeśli istniała między nimi "
                                             "wspólność majątkowa!")));
    }
    // Must precede the summing of MaxKwOdliczenia below, which would otherwise use the room of the
    // previous calculation.
    ObliczMaksymalneKwoty(PIT28List[kdPod], kdPod, pWiersz);
    ObliczMaksymalneKwoty(PIT28List[kdMal], kdMal, pWiersz);
    ObliczMaksymalneKwoty(PIT36LList[kdPod], kdPod, pWiersz);
    ObliczMaksymalneKwoty(PIT36LList[kdMal], kdMal, pWiersz);
    if (Razem())
        ObliczMaksymalneKwoty(PITSkalaList[kdPod], kdPod, pWiersz);
    else {
        ObliczMaksymalneKwoty(PITSkalaList[kdPod], kdPod, pWiersz);
        ObliczMaksymalneKwoty(PITSkalaList[kdMal], kdMal, pWiersz);
    }
    const Currency a = kwota->GetValue();
    Currency m[3];
    // Indexed by person: room of 300 on PIT-28 and 200 on PIT-36/37 gives that spouse 500, the
    // divisor Rozdziel uses later.
    for (TKogoDane k : {kdPod, kdMal})
        for (int s = 0; s < 3; ++s)
            if (TWiersz* w = WierszZeznania(s, k)) m[k] += WartoscNiePustego(w->MaxKwOdliczenia[pWiersz]);
    auto* polowa = dynamic_cast<TPFLogiczne*>(FZestaw->UlgaNaZabytkiKwDoPodzialu_pp4a);
    const bool poPolowie = polowa && polowa->GetValue();
    Currency k1, k2;
    if (pWiersz < 2) {
        if (poPolowie) {
            // The second half is the remainder, not a second rounding, so the halves always add up
            // to the amount. Each is tested against its owner's room alone; what one spouse cannot
            // use does not move to the other.
            k1 = RoundTo2DecimalsCurr(a.ToLongDouble() * 0.5);
            k2 = a - k1;
            Rozdziel(m[kdPod] >= k1 ? rWGranicach : rZPrzycieciem, kdPod, k1, m[kdPod], Currency(), pWiersz);
            Rozdziel(m[kdMal] >= k2 ? rWGranicach : rZPrzycieciem, kdMal, k2, m[kdMal], Currency(), pWiersz);
        } else if (a <= m[kdPod] + m[kdMal]) {
            // An amount of 900 with room of 1000 and 500 gives 600 and 300, so neither spouse is
            // cut.
            k1 = Proporcja(a, m[kdPod], m[kdPod] + m[kdMal]);
            k2 = a - k1;
            Rozdziel(rWGranicach, kdPod, k1, m[kdPod], Currency(), pWiersz);
            Rozdziel(rWGranicach, kdMal, k2, m[kdMal], Currency(), pWiersz);
        } else {
            // The amount exceeds the joint room: the spouse is filled up and the excess lands with
            // the taxpayer, where it is cut. With 2000 and room of 1000 and 500, the spouse gets
            // 500 and the taxpayer 1500, of which 1000 is deducted.
            k2 = m[kdMal];
            k1 = a - k2;
            Rozdziel(rZPrzycieciem, kdPod, k1, m[kdPod], Currency(), pWiersz);
            Rozdziel(rWGranicach, kdMal, k2, m[kdMal], Currency(), pWiersz);
        }
        return;
    }
    // The joint acquisition within what the person's own acquisition leaves of its cap.
    Currency c[3];
    // The cap applies per person, and own acquisitions on the three returns use it up first: with
    // a cap of 1000 and 300 of own deductions, 700 is left for the joint amount.
    const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitNabycia, kRokZabytki);
    for (TKogoDane k : {kdPod, kdMal}) {
        Currency wlasne;
        for (int s = 0; s < 3; ++s)
            if (TWiersz* w = WierszZeznania(s, k))
                wlasne += WartoscNiePustego(w->PITO_pp3UlgaNaZabytkiDoOdliczenia);
        c[k] = ZeroGdyUjemna(limit - wlasne);
    }
    if (poPolowie) {
        k1 = RoundTo2DecimalsCurr(a.ToLongDouble() * 0.5);
        k2 = a - k1;
        const Currency kp[3] = {Currency(), k1, k2};
        for (TKogoDane k : {kdPod, kdMal}) {
            // The tighter of cap and room decides. A half of 400 with 300 left under the cap and
            // room of 500 takes rDoLimitu; with those two figures swapped it takes rZPrzycieciem.
            // A used-up cap is tested first, and then the half is recorded with nothing deducted.
            TRegula r;
            if (c[k] == Currency())
                r = rPrzypisz;
            else if (c[k] < m[k])
                r = c[k] >= kp[k] ? rWGranicach : rDoLimitu;
            else
                r = m[k] >= kp[k] ? rWGranicach : rZPrzycieciem;
            Rozdziel(r, k, kp[k], m[k], c[k], pWiersz);
        }
        return;
    }
    // Neither spouse has any cap left: the whole amount is recorded with the taxpayer, 0 with the
    // spouse, and nothing is deducted.
    if (c[kdPod] + c[kdMal] <= Currency()) {
        Rozdziel(rPrzypisz, kdPod, a, m[kdPod], c[kdPod], pWiersz);
        Rozdziel(rPrzypisz, kdMal, Currency(), m[kdMal], c[kdMal], pWiersz);
        return;
    }
    // b1 and b2 are the bounds the joint amount is compared with. With room of 500 and 600 and cap
    // remainders of 700 and 400, the last branch takes 500 and 400. r1 goes with b1: rDoLimitu
    // when b1 is a cap remainder, rZPrzycieciem when it is room.
    Currency b1, b2;
    TRegula r1;
    if (c[kdPod] >= m[kdPod] && c[kdMal] >= m[kdMal]) {
        b1 = m[kdPod], b2 = m[kdMal], r1 = rZPrzycieciem;
    } else if (c[kdPod] < m[kdPod] && c[kdMal] < m[kdMal]) {
        b1 = c[kdPod], b2 = c[kdMal], r1 = rDoLimitu;
    } else if (m[kdPod] >= c[kdPod] && m[kdMal] < c[kdMal]) {
        b1 = c[kdPod], b2 = m[kdMal], r1 = rDoLimitu;
    } else {
        b1 = m[kdPod], b2 = c[kdMal], r1 = rZPrzycieciem;
    }
    if (a <= b1 + b2) {
        k1 = Proporcja(a, b1, b1 + b2);
        k2 = a - k1;
        Rozdziel(rWGranicach, kdPod, k1, m[kdPod], c[kdPod], pWiersz);
        Rozdziel(rWGranicach, kdMal, k2, m[kdMal], c[kdMal], pWiersz);
    } else {
        // The excess again goes to the taxpayer: with bounds of 500 and 400 and 1200 to divide,
        // the spouse gets 400 and the taxpayer 800 under r1.
        k2 = b2;
        k1 = a - b2;
        Rozdziel(rWGranicach, kdMal, k2, m[kdMal], c[kdMal], pWiersz);
        Rozdziel(r1, kdPod, k1, m[kdPod], c[kdPod], pWiersz);
    }
}

// Spreads one spouse's part over that spouse's returns, writing the share before the cut and the
// amount to deduct for each. pMaks must be the sum of the returns' room, as the proportions divide
// by it. Without an annex no. 1 nothing is written.
void TPITO_UlgaNaZabytki_PodzialKwot::Rozdziel(TRegula pRegula, TKogoDane pKogo, Currency pKwota,
                                               Currency pMaks, Currency pLimit, int pWiersz) {
    // Slots: 0 PIT-36/37, 1 PIT-36L, 2 PIT-28.
    QList<int> kolejnosc;
    switch (pRegula) {
    case rPrzypisz:
        kolejnosc = {0, 2, 1};
        break;
    case rWGranicach:
    case rDoLimitu:
        kolejnosc = {2, 1, 0};
        break;
    case rZPrzycieciem:
        // The last return also takes the excess: PIT-36/37 when there is one, otherwise PIT-28 or,
        // failing that, PIT-36L.
        kolejnosc = WierszZeznania(0, pKogo) ? QList<int>{2, 1, 0} : QList<int>{1, 2};
        break;
    }
    QList<TWiersz*> zeznania;
    for (int s : kolejnosc)
        if (TWiersz* w = WierszZeznania(s, pKogo)) zeznania << w;
    Currency przed, doOdl;
    for (int i = 0; i < zeznania.size(); ++i) {
        TWiersz* w = zeznania[i];
        const bool ostatni = i == zeznania.size() - 1;
        const Currency maks = WartoscNiePustego(w->MaxKwOdliczenia[pWiersz]);
        Currency bc, td;
        switch (pRegula) {
        case rPrzypisz:
            // The first return present records the whole amount and the others 0; no return
            // deducts any of it.
            bc = i == 0 ? pKwota : Currency();
            td = Currency();
            break;
        case rWGranicach:
            // With 100 to share and room of 100 and 200, the first return gets 33.33 and the last
            // the remaining 66.67.
            bc = ostatni ? pKwota - przed : Proporcja(pKwota, maks, pMaks);
            td = ostatni ? pKwota - doOdl : bc;
            break;
        case rZPrzycieciem:
            // Returns are filled to their room. For 1500 and room of 400 and 600, the first shows
            // 400, the last 1100 before the cut and 600 to deduct.
            bc = ostatni ? pKwota - przed : maks;
            td = maks;
            break;
        case rDoLimitu:
            // Shares follow the cap, not the amount. For 500 with 300 left under the cap and room
            // of 200 and 400, the first gets 100 in both boxes, the last 400 before the cut and
            // 200 to deduct.
            bc = ostatni ? pKwota - przed : Proporcja(pLimit, maks, pMaks);
            td = ostatni ? pLimit - doOdl : bc;
            break;
        }
        // Nothing goes negative.
        if (bc < Currency()) bc = Currency();
        if (td < Currency()) td = Currency();
        przed += bc;
        doOdl += td;
        UstawKw(w->PrzedPrzycieciem[pWiersz], bc);
        UstawKw(w->DoOdliczenia[pWiersz], td);
        // One message per spouse, on the last return, since that is where the excess was placed.
        if (!ostatni) continue;
        if (pRegula == rZPrzycieciem)
            KomunikatPrzyciecia(w, 3 + pWiersz, w->PrzedPrzycieciem[pWiersz]);
        else if (pRegula == rDoLimitu)
            w->PrzedPrzycieciem[pWiersz]->AddErr(
                errInfo,
                Ex2022::Komunikat(QStringLiteral(
                    "Skorygowano kwotę wydatków %s na odpłatne nabycie zabytku nieruchomego wpisanego do "
                    "rejestru "
                    "zabytków lub udziału w takim zabytku do górnego limitu %m zł pomniejszonego o kwotę(-y) "
                    "odliczaną(-e) z tego tytułu na poszczególnych PIT/O nr 1 %s.")),
                {SlowoZabytku(w), QVariant::fromValue(pLimit), SlowoZabytku(w)});
    }
}

// The node passed to the factory becomes the parent of the split node, whose constructor needs it
// to be the form set.
void RejestrujPodzialUlgiNaZabytki() {
    RejestrujWezelZestawu(QStringLiteral("TPITO_UlgaNaZabytki_PodzialKwot"), [](TFormNode* p) {
        return TFormNode::CreateObj<TPITO_UlgaNaZabytki_PodzialKwot>(p);
    });
}
