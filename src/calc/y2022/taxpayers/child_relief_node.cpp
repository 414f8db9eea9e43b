/*
 * Splits the child relief between two people on their PIT-36/37 returns and keeps two related
 * choices in step on their annexes. The relief node first runs the calculation of each person's
 * relief field, then adds up the shared amounts of the child sections and takes one of two routes.
 * A joint settlement is shared out directly in the node, while a separate one goes through a
 * helper class that picks a full, zero, own or common split for each spouse. Both routes apply an
 * income test when an annex lists exactly one child, and both write section deductions first and
 * per-person totals afterwards. Two further nodes copy the method choice and the half-split option
 * from one spouse to the other, and the closing function registers all three nodes.
 */
#include "calc/y2022/taxpayers/child_relief_node.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_child_relief.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

namespace PO = Ex2022::PITOClasses;

namespace child_relief_node_cpp {

constexpr int kRokWezla = 2022;
// Child sections are numbered from 1, so loops over an annex run from 1 to kSekcje inclusive.
constexpr int kSekcje = TPITO::PITO_DaneIdentyfikacyjneDziecka_Max;

// The sum stays nullopt until a non-empty node is met, which keeps "no amount anywhere" distinct
// from a sum of zero. Adding an empty node and then 50 gives 50; adding empty nodes alone leaves
// nullopt.
void DodajWezla(std::optional<Currency>& s, TPFKwotowe* p) {
    if (NiePuste(p)) s = s.value_or(Currency()) + p->GetValue();
}
// Anything other than kdPod maps to kdPod, so kdUndef does too.
TKogoDane DrugaOsoba(TKogoDane k) {
    return k == kdPod ? kdMal : kdPod;
}

struct TKontekst {
    TZestawFormularzy* Z = nullptr;
    // When set, Zeznania ignores the person asked for and lists the returns of both; Wlasne is not
    // affected.
    bool Razem = false;
    // The PIT-36/37 of a person (every one in a joint settlement).
    QList<TFormNode*> Zeznania(TKogoDane k) const { return ZeznaniaSkalaOsoby(Z, Razem ? kdUndef : k); }
    // In a separate settlement this gives the same list as Zeznania. The two differ only while
    // Razem is set.
    QList<TFormNode*> Wlasne(TKogoDane k) const { return ZeznaniaSkalaOsoby(Z, k); }
    TFormNode* Glowne(TKogoDane k) const {
        const QList<TFormNode*> l = Zeznania(k);
        return l.isEmpty() ? nullptr : l.first();
    }
    // The first PIT-36/37 of the person that has annexes, and its first listed annex.
    TPITO* PierwszyZAneksami(TKogoDane k) const {
        for (TFormNode* f : Zeznania(k))
            if (const QList<TPITO*> l = AneksyZeznania(f); !l.isEmpty()) return l.first();
        return nullptr;
    }
};

// Looks for the annex numbered 1, wherever it stands in the list. PierwszyZAneksami instead takes
// whichever annex is listed first, so the two can return different objects.
TPITO* PierwszyAneks(TFormNode* f) {
    for (TPITO* a : AneksyZeznania(f))
        if (a->NumerZalacznika() == 1) return a;
    return nullptr;
}
TPITO_OdliczeniePITOsobaFizyczna* KolumnaOsoby(TPITO* a, int s, TKogoDane k) {
    return SekcjaDziecka(a, s)->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(k);
}
// This field plays two roles in a run: it holds the person's maximum before sharing, and the
// sharing then overwrites it with the sum of the granted deductions.
TPFKwotowe* MaksOsoby(TPITO* a, TKogoDane k) {
    PO::TPITO_UlgaNaDzieci* w = UlgaNaDzieciOsoby(a, k);
    return w ? w->PITO_ppUlgaNaDzieci : nullptr;
}
// A person without a relief group on this annex contributes a default Currency, so sums over
// annexes need no special case.
Currency Dochod(TPITO* a, TKogoDane k) {
    PO::TPITO_UlgaNaDzieci* w = UlgaNaDzieciOsoby(a, k);
    return w ? WartoscNiePustego(w->PITO_DochodWarunkujacyOdliczUlgiNaDzieci) : Currency();
}
// Reads the income choice from the main field or, with pKopia1, from its _pod copy. The result is
// -1 when there is no annex, the field has another type or nothing is chosen, so -1 never collides
// with the choices 0, 1 and 2 tested by the callers.
int WyborDochodu(TPITO* a, bool pKopia1) {
    auto* e =
        a ? dynamic_cast<TPITO_pp3UlgaNaDzieci*>(a->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci) : nullptr;
    TPFEnum* c = e && pKopia1 ? static_cast<TPFEnum*>(e->PITO_pp3UlgaNaDzieci_pod) : e;
    return !NiePuste(c) ? -1 : c->GetValue();
}

// The set-level income test of person k; variant B sums the incomes as the joint option does.
bool TestDochodowy(const TKontekst& c, TKogoDane k, bool pWariantB) {
    TGlobalSettings* g = c.Z->GlobalSettings();
    // Collects the annexes numbered 1 that list exactly one child. Messages go only to these, so a
    // person with more children can fail the test without any message being added.
    QList<TPITO*> jednoDziecko;
    bool laczny = false;
    for (TFormNode* f : c.Zeznania(k))
        if (TPITO* a = PierwszyAneks(f)) {
            if (LiczbaDzieci(a) == 1) jednoDziecko << a;
            // One return with choice 0 is enough to switch the whole test to the summed income.
            laczny = laczny || WyborDochodu(a, false) == 0;
        }
    auto sumaLaczna = [&] {
        Currency d;
        for (TFormNode* f : c.Zeznania(k)) {
            const QList<TPITO*> l = AneksyZeznania(f);
            // The second person's income counts only if the _pod copy on the first listed annex of
            // this return has choice 0. The decision is taken once per return and applies to all
            // its annexes.
            const bool kol2 = !l.isEmpty() && WyborDochodu(l.first(), true) == 0;
            for (TPITO* a : l) {
                PO::TOdliczeniaOdPodatku* g1 =
                    a->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1);
                PO::TOdliczeniaOdPodatku* g2 =
                    a->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2);
                d = d + Dochod(a, g1->GetKogoDane());
                if (kol2) d = d + Dochod(a, g2->GetKogoDane());
            }
        }
        return d;
    };
    auto komunikat = [&](const QString& t, int pLimit) {
        for (TPITO* a : jednoDziecko)
            if (TPFKwotowe* p = MaksOsoby(a, k))
                p->AddErr(errInfo, Ex2022::Komunikat(t), {g->LimitPodatkowyAsText(pLimit, kRokWezla)});
    };
    // Choice 0 is settled here and ignores pWariantB, because it uses the summed income in either
    // case. An income equal to the limit still passes, here and in the comparisons below.
    if (laczny) {
        if (sumaLaczna() <= g->LimitPodatkowy(18, kRokWezla)) return true;
        komunikat(QStringLiteral(
                      "Ponieważ kwota dochodów rodziców/opiekunów wykazana na PIT i pomniejszona o składki "
                      "ZUS przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje."),
                  18);
        return false;
    }
    const QList<TFormNode*> wlasne = c.Wlasne(k);
    // In a joint settlement a person may have no return of their own; the first return of the
    // joint list then supplies the choice and the income.
    TFormNode* wlasne1 = wlasne.isEmpty() ? c.Glowne(k) : wlasne.first();
    TPITO* a1 = PierwszyAneks(wlasne1);
    const int wybor = WyborDochodu(a1, false);
    // Evaluated lazily, so a missing choice passes below without any income being read.
    auto dochod = [&] { return pWariantB ? sumaLaczna() : Dochod(a1, k); };
    // Choice 2 is measured against limit entry 19, whereas choices 0 and 1 use entry 18. The
    // number given to komunikat must match the one in the comparison, or the message would quote a
    // different limit.
    if (wybor == 2) {
        if (dochod() <= g->LimitPodatkowy(19, kRokWezla)) return true;
        komunikat(
            QStringLiteral("Ponieważ kwota dochodów wykazana na PIT i pomniejszona o składki ZUS przekracza "
                           "limit %s zł odliczenie ulgi na dziecko nie przysługuje."),
            19);
        return false;
    }
    // With no usable choice the criterion is assumed to be met: the result is true, and a
    // low-level message is put on those copies of the field that take part in the calculation.
    if (wybor != 1) {
        const TUserMsg msg = Ex2022::Komunikat(QStringLiteral(
            "Nie zaznaczono kwadratu w poz. %s, program przyjął, że spełnione jest kryterium dochodowe "
            "warunkujące prawo do ulgi w przypadku wychowywania jednego dziecka."));
        for (TPITO* a : jednoDziecko) {
            auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(a->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
            for (TPFEnum* kop : {static_cast<TPFEnum*>(e->PITO_pp3UlgaNaDzieci_pod),
                                 static_cast<TPFEnum*>(e->PITO_pp3UlgaNaDzieci_mal)})
                if (a->CzyWykonacObliczenia(kop)) kop->AddErr(errLow, msg, {kop->NumerPola()});
        }
        return true;
    }
    if (dochod() <= g->LimitPodatkowy(18, kRokWezla)) return true;
    komunikat(
        QStringLiteral(
            "Ponieważ kwota dochodów osoby samotnie wychowującej dziecko wykazana na PIT i pomniejszona "
            "o składki ZUS przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje."),
        18);
    return false;
}

// Finds the person's group under the individual amounts node and returns its first child. The
// result is null when the node, a matching group with children, or an amount field in first place
// is missing, so callers check it before writing.
TPFKwotowe* SumaIndywidualna(TZestawFormularzy* z, TKogoDane k) {
    for (int i = 0; z->IndywidualnaKwUlgiNaDzieci && i < z->IndywidualnaKwUlgiNaDzieci->ChildCount(); ++i)
        if (auto* g = dynamic_cast<TFormulKogoData*>(z->IndywidualnaKwUlgiNaDzieci->GetChilds(i));
            g && g->GetKogoDane() == k && g->ChildCount() > 0)
            return dynamic_cast<TPFKwotowe*>(g->GetChilds(0));
    return nullptr;
}

// ---------------------------------------------------------------- separate settlement

class TPodzialOsobny {
public:
    TPodzialOsobny(const TKontekst& c, TPITO_KwWspolnaUlgaNaDzieci* w) : C(c), Wezel(w) {}
    void Wykonaj(const std::optional<Currency>& pRazem);

private:
    // Held by reference, so the context has to outlive this object. DoCalculate meets this by
    // using a local context and a temporary that ends with the call to Wykonaj.
    const TKontekst& C;
    TPITO_KwWspolnaUlgaNaDzieci* Wezel;
    // One return whose annex number 1 is set to automatic relief makes the person automatic.
    bool Automat(TKogoDane k) const {
        for (TFormNode* f : C.Wlasne(k))
            if (UlgaAutomatyczna(PierwszyAneks(f))) return true;
        return false;
    }
    bool Samodzielnie(TKogoDane k) const { return MetodaKopii1(PierwszyAneks(C.Glowne(k))) == 0; }
    bool JednoDziecko(TKogoDane k) const {
        for (TFormNode* f : C.Wlasne(k))
            if (LiczbaDzieci(PierwszyAneks(f)) == 1) return true;
        return false;
    }
    // Writes the total of one return only: the first whose first listed annex has at least one
    // child. Later returns of the person are not touched because the loop ends there.
    void Sumuj(TKogoDane k) {
        for (TFormNode* f : C.Wlasne(k)) {
            const QList<TPITO*> l = AneksyZeznania(f);
            if (l.isEmpty() || LiczbaDzieci(l.first()) <= 0) continue;
            if (TPFKwotowe* p = MaksOsoby(l.first(), k)) UstawLubOproznij(p, SumaOdliczenOsoby(f, k));
            return;
        }
    }
    // Calculates one person without looking at what the other spouse deducts: the part above the
    // shared amount is granted in full and the shared amount is halved.
    void Wlasne(TKogoDane k) {
        TFormNode* f = C.Glowne(k);
        TPITO* a1 = PierwszyAneks(f);
        if (!a1 || LiczbaDzieci(a1) < 0) return;
        // The income test matters only for exactly one child. With two or more it is not even
        // called, so it adds no messages.
        if (LiczbaDzieci(a1) != 1 || TestDochodowy(C, k, false)) {
            bool byla = false;
            for (TPITO* a : AneksyZeznania(f))
                for (int s = 1; s <= kSekcje; ++s) {
                    TPITO_OdliczeniePITOsobaFizyczna* kol = KolumnaOsoby(a, s, k);
                    const Currency S = WartoscNiePustego(kol->PITO_MaxKwUlgiNaDzieckoZSekcji);
                    if (S <= Currency()) continue;
                    byla = true;
                    const Currency W = WartoscNiePustego(SekcjaDziecka(a, s)->PITO_MaxKwUlgiNaDzieckoWspolna);
                    const Currency h = PolowaDoGroszy(W);
                    TPFKwotowe* d = kol->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
                    // With a section maximum S of 1112 and a shared amount W of 1000, h is 500 and
                    // the deduction is 1112 - 1000 + 500 = 612. When S equals W the result is h
                    // alone, and when W is zero it is the whole of S.
                    d->SetValue(W != S ? S - W + h : h);
                    if (W > Currency())
                        d->AddErr(
                            errInfo,
                            Ex2022::Komunikat(QStringLiteral(
                                "W ramach wspólnej kwoty ulgi w kwocie %f zł os. fizycznej przypisano %f zł. "
                                "Ponieważ drugi z małżonków oblicza ulgę samodzielnie należy pilnować aby "
                                "nie "
                                "odliczył on większej kwoty niż kwota pozostała do odliczenia z części "
                                "wspólnej na "
                                "to dziecko.")),
                            {QVariant::fromValue(W), QVariant::fromValue(h)});
                }
            // The total is refreshed only if some section was written; otherwise the earlier total
            // stays in place.
            if (byla) Sumuj(k);
        } else if (ZerujOdliczeniaOsoby(f, k))
            if (TPFKwotowe* p = MaksOsoby(a1, k)) p->SetValue(Currency());
    }
    // Gives the person the whole section maximum, including the shared part. This fits only when
    // the other spouse gets zero, as otherwise the shared amount would be deducted twice.
    void Pelne(TKogoDane k) {
        TFormNode* f = C.Glowne(k);
        for (TPITO* a : AneksyZeznania(f))
            for (int s = 1; s <= kSekcje; ++s) {
                TPITO_OdliczeniePITOsobaFizyczna* kol = KolumnaOsoby(a, s, k);
                UstawLubOproznij(
                    kol->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
                    kol->PITO_MaxKwUlgiNaDzieckoZSekcji->GetEmpty()
                        ? std::nullopt
                        : std::optional<Currency>(kol->PITO_MaxKwUlgiNaDzieckoZSekcji->GetValue()));
            }
        const QList<TPITO*> l = AneksyZeznania(f);
        if (!l.isEmpty())
            if (TPFKwotowe* p = MaksOsoby(l.first(), k)) UstawLubOproznij(p, SumaOdliczenOsoby(f, k));
    }
    // The total is computed after the section deductions have been cleared, so that it reflects
    // the cleared state.
    void Zero(TKogoDane k) {
        TFormNode* f = C.Glowne(k);
        ZerujOdliczeniaOsoby(f, k);
        for (TPITO* a : AneksyZeznania(f))
            if (a->NumerZalacznika() == 1)
                if (TPFKwotowe* p = MaksOsoby(a, k)) UstawLubOproznij(p, SumaOdliczenOsoby(f, k));
    }
    // Room left for this relief: the maximum tax deduction less the other reliefs of the first
    // person's column and less what pSuma already holds. Since pSuma grows as children are
    // processed, the room must be read again for each child.
    Currency Miejsce(TKogoDane k, TPFKwotowe* pSuma) const {
        TPITO* a = C.PierwszyZAneksami(k);
        if (!a) return Currency();
        PO::TOdliczeniaOdPodatku* g = a->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1);
        const Currency m = WartoscNiePustego(a->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku) -
                           WartoscNiePustego(g->PITO_UlgaZaWyszkolenieUczniow) -
                           WartoscNiePustego(g->PITO_SkladkiZUSAktywiz) -
                           WartoscNiePustego(g->PITO_UlgaArt27g) -
                           WartoscNiePustego(g->PITO_InneUlgiOdPodatku) - WartoscNiePustego(pSuma);
        return ZeroGdyUjemna(m);
    }
    void Wspolne();
};

// Works in two passes. The first grants what is not shared and starts the running sums; the second
// goes through the taxpayer's shared children and divides each shared amount between the spouses.
void TPodzialOsobny::Wspolne() {
    // Indexed directly by the person codes, so kdPod and kdMal must stay below 3.
    TPFKwotowe* suma[3] = {};
    suma[kdPod] = SumaIndywidualna(C.Z, kdPod);
    suma[kdMal] = SumaIndywidualna(C.Z, kdMal);
    for (TKogoDane k : {kdPod, kdMal}) {
        Currency t;
        for (TFormNode* f : C.Wlasne(k))
            for (TPITO* a : AneksyZeznania(f))
                for (int s = 1; s <= kSekcje; ++s) {
                    TPITO_OdliczeniePITOsobaFizyczna* kol = KolumnaOsoby(a, s, k);
                    const Currency S = WartoscNiePustego(kol->PITO_MaxKwUlgiNaDzieckoZSekcji);
                    const Currency W = WartoscNiePustego(SekcjaDziecka(a, s)->PITO_MaxKwUlgiNaDzieckoWspolna);
                    // Only the excess over the shared amount enters the starting sum. For S = 1112
                    // and W = 1000 that is 112; the share of the 1000 is added in the second pass.
                    if (S > Currency() && W < S) t = t + (S - W);
                    // Sections with a shared amount are emptied here and filled in the second
                    // pass. Those without one get their full maximum now.
                    UstawLubOproznij(kol->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
                                     W <= Currency() && S > Currency() ? std::optional<Currency>(S)
                                                                       : std::nullopt);
                }
        if (suma[k]) suma[k]->SetValue(t);
    }
    QList<TPITO*> aneksyMal;
    for (TFormNode* f : C.Wlasne(kdMal))
        aneksyMal += AneksyZeznania(f);
    // The option comparison runs once, at the first child with a shared amount, so spouses with no
    // shared children never see the message.
    bool pierwsza = true;
    for (TFormNode* f : C.Wlasne(kdPod))
        for (TPITO* a : AneksyZeznania(f))
            for (int s = 1; s <= kSekcje; ++s) {
                TPITO_DaneIdentyfikacyjneDziecka* sek = SekcjaDziecka(a, s);
                const Currency W = WartoscNiePustego(sek->PITO_MaxKwUlgiNaDzieckoWspolna);
                if (W <= Currency()) continue;
                TPITO* aPod = C.PierwszyZAneksami(kdPod);
                TPITO* aMal = C.PierwszyZAneksami(kdMal);
                auto* pp2Pod = aPod ? UlgaNaDzieciOsoby(aPod, kdPod) : nullptr;
                auto* pp2Mal = aMal ? UlgaNaDzieciOsoby(aMal, kdMal) : nullptr;
                const bool poPolowie = pp2Pod && pp2Pod->PITO_pp2UlgaNaDzieci->GetValue();
                if (pierwsza) {
                    pierwsza = false;
                    if (!pp2Pod || !pp2Mal ||
                        pp2Pod->PITO_pp2UlgaNaDzieci->GetValue() !=
                            pp2Mal->PITO_pp2UlgaNaDzieci->GetValue()) {
                        C.Z->AddErr(
                            errMid,
                            Ex2022::Komunikat(QStringLiteral(
                                "Aby program mógł poprawnie obliczyć kwotę przysługującej ulgi na dzieci w "
                                "sekcji(-ach), dla której(-ych) dane dziecka na PIT/O podatnika i małżonka "
                                "są "
                                "takie same dane w poz. %s  na PIT/O nr 1 podatnika i małżonka muszą być "
                                "zgodne. Popraw wprowadzone dane.")),
                            {pp2Pod ? pp2Pod->PITO_pp2UlgaNaDzieci->NumerPola() : QString()});
                        // Leaves the results of the first pass as they are: shared sections stay
                        // without a deduction and Sumuj is not run for either spouse.
                        return;
                    }
                }
                Currency T;
                if (poPolowie)
                    T = PolowaDoGroszy(W);
                else {
                    const Currency mp = Miejsce(kdPod, suma[kdPod]), mm = Miejsce(kdMal, suma[kdMal]);
                    // The shared amount follows the room each spouse has left. With 300 for the
                    // taxpayer and 100 for the spouse, r is 0.75 and a shared 200 gives the
                    // taxpayer 150. If neither has room, the 0.5 avoids a division by zero.
                    const double r = (mp + mm) > Currency() ? mp.ToDouble() / (mp + mm).ToDouble() : 0.5;
                    T = DoGroszy(Currency::FromDouble(W.ToLongDouble() * r));
                }
                TPITO_OdliczeniePITOsobaFizyczna* kol = KolumnaOsoby(a, s, kdPod);
                kol->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(
                    WartoscNiePustego(kol->PITO_MaxKwUlgiNaDzieckoZSekcji) - W + T);
                // Updating the running sum here makes the room for the next child smaller, so the
                // result depends on the order of the sections.
                if (suma[kdPod]) suma[kdPod]->SetValue(WartoscNiePustego(suma[kdPod]) + T);
                if (TPITO_DaneIdentyfikacyjneDziecka* t = ZnajdzDziecko(aneksyMal, sek)) {
                    TPITO_OdliczeniePITOsobaFizyczna* km =
                        t->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdMal);
                    // The spouse gets the remainder by subtraction instead of a separately rounded
                    // share, so no grosz is lost. With a section maximum and shared amount of 200
                    // and T = 150, the spouse gets 50.
                    km->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(
                        WartoscNiePustego(km->PITO_MaxKwUlgiNaDzieckoZSekcji) - T);
                    if (suma[kdMal])
                        suma[kdMal]->SetValue(WartoscNiePustego(suma[kdMal]) +
                                              WartoscNiePustego(t->PITO_MaxKwUlgiNaDzieckoWspolna) - T);
                }
            }
    Sumuj(kdPod);
    Sumuj(kdMal);
}

// Chooses the split from two facts per spouse: whether relief is automatic and whether an annex
// lists exactly one child. A spouse who is not automatic keeps the entered deductions, and at most
// the total is refreshed.
void TPodzialOsobny::Wykonaj(const std::optional<Currency>& pRazem) {
    const bool ap = Automat(kdPod), am = Automat(kdMal);
    if (ap && am) {
        // Without a shared amount there is nothing to divide, so each spouse is calculated
        // independently.
        if (pRazem.value_or(Currency()) <= Currency()) {
            Wlasne(kdPod);
            Wlasne(kdMal);
            return;
        }
        // Both tests run up front, even if only one result is used, so messages can be added for
        // either spouse. Variant B is passed, so choices 1 and 2 are also measured against summed
        // income.
        const bool a = TestDochodowy(C, kdPod, true), b = TestDochodowy(C, kdMal, true);
        const bool c = JednoDziecko(kdPod), e = JednoDziecko(kdMal);
        enum { Dziel, Pelna, Zerowa } pod = Dziel, mal = Dziel;
        // Only a spouse with a single child can lose the relief through the test. If the taxpayer
        // has one child and fails while the spouse has several, the taxpayer gets zero and the
        // spouse the full amounts, whatever b says.
        if (c && !e) {
            if (!a) pod = Zerowa, mal = Pelna;
        } else if (c && e) {
            if (!a && b)
                pod = Zerowa, mal = Pelna;
            else if (a && !b)
                pod = Pelna, mal = Zerowa;
            else if (!a && !b)
                pod = Zerowa, mal = Zerowa;
        } else if (!c && e) {
            if (!b) pod = Pelna, mal = Zerowa;
        }
        // Dividing needs both spouses at once, so it is handled before the per-person loop. Every
        // change above sets both values, so Dziel never remains for just one of them.
        if (pod == Dziel && mal == Dziel) {
            Wspolne();
            return;
        }
        for (TKogoDane k : {kdPod, kdMal}) {
            const auto r = k == kdPod ? pod : mal;
            if (r == Pelna)
                Pelne(k);
            else if (r == Zerowa)
                Zero(k);
        }
        return;
    }
    if (ap) {
        Wlasne(kdPod);
        if (Samodzielnie(kdMal)) Sumuj(kdMal);
    } else if (am) {
        if (Samodzielnie(kdPod)) Sumuj(kdPod);
        Wlasne(kdMal);
    } else
        for (TKogoDane k : {kdPod, kdMal})
            if (Samodzielnie(k)) Sumuj(k);
}

} // namespace child_relief_node_cpp

using namespace child_relief_node_cpp;

void TPITO_KwWspolnaUlgaNaDzieci::DoCalculate() {
    auto* z = dynamic_cast<TZestawFormularzy*>(Parent());
    // A set being converted is left alone entirely; not even the base calculation runs.
    if (!z || GlobalSettings()->KonwersjaZestawu()) return;
    TKwota2Nieujemna::DoCalculate();
    TKontekst c;
    c.Z = z;
    c.Razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    // Each person's maximum on every first annex, before any sharing.
    for (TKogoDane k : {kdPod, kdMal})
        for (TFormNode* f : c.Zeznania(k))
            for (TPITO* a : AneksyZeznania(f))
                if (a->NumerZalacznika() == 1)
                    if (PO::TPITO_UlgaNaDzieci* w = UlgaNaDzieciOsoby(a, k))
                        w->PITO_ppUlgaNaDzieci->Obliczenia();
    std::optional<Currency> razem;
    const QList<TFormNode*> wszystkie = ZeznaniaSkalaOsoby(z, kdUndef);
    auto wspolne = [&](const QList<TFormNode*>& pZeznania) {
        std::optional<Currency> s;
        for (TFormNode* f : pZeznania)
            for (TPITO* a : AneksyZeznania(f))
                for (int i = 1; i <= kSekcje; ++i)
                    DodajWezla(s, SekcjaDziecka(a, i)->PITO_MaxKwUlgiNaDzieckoWspolna);
        return s;
    };
    bool saAneksy = false;
    for (TFormNode* f : wszystkie)
        saAneksy = saAneksy || !AneksyZeznania(f).isEmpty();
    if (c.Razem && saAneksy) {
        razem = wspolne(wszystkie);
        // Empties deductions flagged as results of an earlier calculation and removes the flag.
        // Fields without the flag keep their values.
        if (GlobalSettings()->Calculation())
            for (TFormNode* f : wszystkie)
                for (TPITO* a : AneksyZeznania(f))
                    for (int i = 1; i <= kSekcje; ++i)
                        for (int p : {1, 2})
                            if (TPFKwotowe* d = SekcjaDziecka(a, i)
                                                    ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(p)
                                                    ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
                                d->GetIsResultField()) {
                                d->SetEmpty(true);
                                d->SetIsResultField(false);
                            }
        // The annex numbered 1 of the last return decides for the whole joint settlement, both on
        // automatic relief and on the number of children.
        TPITO* decyduje = PierwszyAneks(wszystkie.last());
        const int n = LiczbaDzieci(decyduje);
        if (decyduje && UlgaAutomatyczna(decyduje) && n > 0) {
            // With a single child both persons must pass. The second test is skipped when the
            // first fails, so messages then appear for the taxpayer only.
            if (n != 1 || (TestDochodowy(c, kdPod, false) && TestDochodowy(c, kdMal, false))) {
                std::optional<Currency> suma[3];
                for (TFormNode* f : wszystkie)
                    for (TPITO* a : AneksyZeznania(f))
                        for (int i = 1; i <= kSekcje; ++i) {
                            TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaDziecka(a, i);
                            TPITO_OdliczeniePITOsobaFizyczna* kp = KolumnaOsoby(a, i, kdPod);
                            TPITO_OdliczeniePITOsobaFizyczna* km = KolumnaOsoby(a, i, kdMal);
                            const Currency sp = WartoscNiePustego(kp->PITO_MaxKwUlgiNaDzieckoZSekcji);
                            const Currency sm = WartoscNiePustego(km->PITO_MaxKwUlgiNaDzieckoZSekcji);
                            // A section where neither person has a maximum keeps its current
                            // deductions, which still enter the sums below.
                            if (sp > Currency() || sm > Currency()) {
                                const Currency w = WartoscNiePustego(s->PITO_MaxKwUlgiNaDzieckoWspolna);
                                const Currency h = PolowaDoGroszy(w);
                                UstawLubOproznij(kp->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
                                                 sp <= Currency()
                                                     ? std::nullopt
                                                     : std::optional<Currency>(w != sp ? sp - w + h : h));
                                // The spouse's share is w - h, not a second h, so the two shares
                                // add up to exactly w even when it does not halve evenly. With sm
                                // = 1112, w = 1000 and h = 500 the spouse gets 612.
                                UstawLubOproznij(km->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
                                                 sm <= Currency()
                                                     ? std::nullopt
                                                     : std::optional<Currency>(w != sm ? sm - h : w - h));
                            }
                            DodajWezla(suma[kdPod], kp->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci);
                            DodajWezla(suma[kdMal], km->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci);
                        }
                // The same joint sums go to annex number 1 of every return. A person with no
                // deduction at all passes nullopt here, not zero.
                for (TFormNode* f : wszystkie)
                    if (TPITO* a1 = PierwszyAneks(f))
                        for (TKogoDane k : {kdPod, kdMal})
                            if (TPFKwotowe* p = MaksOsoby(a1, k)) UstawLubOproznij(p, suma[k]);
            } else
                for (TKogoDane k : {kdPod, kdMal})
                    if (ZerujOdliczeniaOsoby(wszystkie.first(), k))
                        if (TPFKwotowe* p = MaksOsoby(PierwszyAneks(wszystkie.first()), k))
                            p->SetValue(Currency());
        }
    } else if (z->_RodzajRozliczenia() == rroMalzonkowOsobno) {
        bool pod = false, mal = false;
        for (TFormNode* f : c.Wlasne(kdPod))
            pod = pod || !AneksyZeznania(f).isEmpty();
        for (TFormNode* f : c.Wlasne(kdMal))
            mal = mal || !AneksyZeznania(f).isEmpty();
        // Both spouses need annexes for a split. With only one side present razem stays nullopt.
        if (pod && mal) {
            // Unlike the joint branch, this sums the taxpayer's returns only; Wspolne likewise
            // walks the taxpayer's sections and looks up the matching child on the spouse's side.
            razem = wspolne(c.Wlasne(kdPod));
            UstawLubOproznij(this, razem);
            TPodzialOsobny(c, this).Wykonaj(razem);
        }
    }
    // Common end of all routes: the node receives the shared sum, or nullopt when no section held
    // one or no branch applied.
    UstawLubOproznij(this, razem);
}

// ---------------------------------------------------------------- synchronisers

namespace child_relief_node_cpp {
TPITO_pp1UlgaNaDzieci* Metoda(TPITO* a) {
    return a ? dynamic_cast<TPITO_pp1UlgaNaDzieci*>(a->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci)
             : nullptr;
}
// The method counts as edited if the main field or either of its two copies is locked.
bool EdytowanaMetoda(TPITO_pp1UlgaNaDzieci* e) {
    for (TPFEnum* c : {static_cast<TPFEnum*>(e), static_cast<TPFEnum*>(e->PITO_pp1UlgaNaDzieci_pod),
                       static_cast<TPFEnum*>(e->PITO_pp1UlgaNaDzieci_mal)})
        if (c->DeepShortLock()) return true;
    return false;
}
} // namespace child_relief_node_cpp

void TSynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym::DoCalculate() {
    TFormNode::DoCalculate();
    auto* z = dynamic_cast<TZestawFormularzy*>(Parent());
    if (!z || !GlobalSettings()->Calculation() || z->_RodzajRozliczenia() != rroMalzonkowOsobno) return;
    TKontekst c;
    c.Z = z;
    TPITO_pp1UlgaNaDzieci* pod = Metoda(c.PierwszyZAneksami(kdPod));
    TPITO_pp1UlgaNaDzieci* mal = Metoda(c.PierwszyZAneksami(kdMal));
    if (!pod || !mal) return;
    // The taxpayer wins when both sides were edited. If the taxpayer's method is not locked the
    // spouse is the source, whether or not the spouse's is locked.
    const bool zPod = EdytowanaMetoda(pod);
    TPFEnum* zrodlo = (zPod ? pod : mal)->PITO_pp1UlgaNaDzieci_pod;
    TPFEnum* cel = (zPod ? mal : pod)->PITO_pp1UlgaNaDzieci_pod;
    auto wartosc = [](TPFEnum* e) { return e->GetEmpty() ? -1 : e->GetValue(); };
    // Only choice 2 has to agree between the spouses. If the source has 2, the target gets it too;
    // if only the target has 2, it falls back to item 1. Other combinations, such as 0 and 1, are
    // left as they are.
    if (wartosc(zrodlo) == 2) {
        if (wartosc(cel) != 2) cel->GetItems(2)->Check();
    } else if (wartosc(cel) == 2)
        cel->GetItems(1)->Check();
    cel->SetIsResultField(false);
}

void TSynchronizacjaPITO_pp2UlgaNaDzieci::DoCalculate() {
    TFormNode::DoCalculate();
    auto* z = dynamic_cast<TZestawFormularzy*>(Parent());
    if (!z) return;
    TPFLogiczne* zrodlo = nullptr;
    TPFLogiczne* cel = nullptr;
    for (TFormNode* f : ZeznaniaSkalaOsoby(z, kdUndef)) {
        const QList<TPITO*> l = AneksyZeznania(f);
        // Ends the search rather than skipping the return, so returns listed after one without
        // annexes are not considered.
        if (l.isEmpty()) break;
        auto* g = l.first()->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1);
        auto* w = dynamic_cast<PO::TPITO_UlgaNaDzieci*>(g->PITO_UlgaNaDzieci);
        TPFLogiczne* o = w ? w->PITO_pp2UlgaNaDzieci : nullptr;
        if (!o) continue;
        o->GetValue(); // the node depends on every option
        // The first locked option becomes the source and the first remaining one the target, in
        // whichever order they appear. A second locked option can therefore end up as the target.
        if (o->ShortLock() && !zrodlo)
            zrodlo = o;
        else if (!cel)
            cel = o;
    }
    // Checked after the loop so that the options are read in every mode. Without a locked option
    // there is no source and nothing is copied.
    if (!GlobalSettings()->Calculation() || z->_RodzajRozliczenia() != rroMalzonkowOsobno || !zrodlo ||
        !cel || !cel->GetEnabled())
        return;
    if (cel->GetValue() != zrodlo->GetValue()) cel->SetValue(zrodlo->GetValue());
    cel->SetIsResultField(false);
}

// Pairs each node name with a function that creates the matching class for the p it is given. The
// nodes can be created by name only after this has run.
void RejestrujWezlyUlgiNaDzieci() {
    RejestrujWezelZestawu(QStringLiteral("TPITO_KwWspolnaUlgaNaDzieci"),
                          [](TFormNode* p) { return TFormNode::CreateObj<TPITO_KwWspolnaUlgaNaDzieci>(p); });
    RejestrujWezelZestawu(
        QStringLiteral("TSynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym"),
        [](TFormNode* p) {
            return TFormNode::CreateObj<TSynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym>(
                p);
        });
    RejestrujWezelZestawu(QStringLiteral("TSynchronizacjaPITO_pp2UlgaNaDzieci"), [](TFormNode* p) {
        return TFormNode::CreateObj<TSynchronizacjaPITO_pp2UlgaNaDzieci>(p);
    });
}
