/*
 * Works out the child relief row of PIT/O, from the sections of the single children to the amount
 * deducted from tax. The number of children is counted from the sections; with exactly one, income
 * is gathered from the returns in the set and tested against a limit. The maximum box fills the
 * deductions in the sections and sums them per person over all annexes of the return. The row on
 * annex 1 then cuts that sum to what the deduction limit leaves after the other rows, with the
 * taxpayer served before the spouse.
 */
#include "calc/y2022/pito/pito_child_relief.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

namespace PO = Ex2022::PITOClasses;

namespace pito_child_relief_cpp {

// The year passed to both the numeric limit and its text form, so the limit compared and the limit
// shown in a message belong together.
constexpr int kRokRow3 = 2022;

// Climbs from the node itself towards the root and stops at the first group found; null if there
// is none above.
PO::TOdliczeniaOdPodatku* GrupaC(TFormNode* n) {
    for (; n; n = n->Parent())
        if (auto* g = NodeCast<PO::TOdliczeniaOdPodatku>(n)) return g;
    return nullptr;
}
PO::TPITO_UlgaNaDzieci* Wiersz3(TFormNode* n) {
    for (; n; n = n->Parent())
        if (auto* g = NodeCast<PO::TPITO_UlgaNaDzieci>(n)) return g;
    return nullptr;
}
TZestawFormularzy* ZestawRow3(TFormNode* n) {
    return n->GetContextClass<TZestawFormularzy>();
}
TEnumRodzajRozliczenia RodzajRozliczeniaRow3(TFormNode* n) {
    auto* z = ZestawRow3(n);
    // Without a set the kind is rroUndefined, which matches none of the kinds tested below.
    return z ? z->_RodzajRozliczenia() : rroUndefined;
}
QString LimitTekst3(TFormNode* n, int k) {
    return n->GlobalSettings()->LimitPodatkowyAsText(k, kRokRow3);
}

// The person's amount box of a form, by class name, or none.
TPFKwotowe* PoleOsoby(TFormNode* pKorzen, const QString& pKlasa, TKogoDane pKogo, bool pOsoby) {
    // Depth-first search that returns the first match. With pOsoby false the person is ignored,
    // which suits forms that belong to one person; a joint return needs true, or the first
    // spouse's box would serve for both. A box of the wrong person is passed over and the search
    // goes on.
    for (int i = 0; pKorzen && i < pKorzen->ChildCount(); ++i) {
        TFormNode* c = pKorzen->GetChilds(i);
        if (c->ClassName() == pKlasa)
            if (auto* p = NodeCast<TPFKwotowe>(c); p && (!pOsoby || p->GetKogoDane() == pKogo)) return p;
        if (TPFKwotowe* d = PoleOsoby(c, pKlasa, pKogo, pOsoby)) return d;
    }
    return nullptr;
}
// The optional keeps "no amount found" apart from a sum of 0: an empty box leaves s as it was.
// With pPodloga a negative amount is raised to 0 before it is added, so -300 makes an empty s 0;
// without it s becomes -300.
void DodajKw3(std::optional<Currency>& s, TPFKwotowe* p, bool pPodloga = false) {
    if (!NiePuste(p)) return;
    Currency v = p->GetValue();
    if (pPodloga && v < Currency()) v = Currency();
    s = s.value_or(Currency()) + v;
}
TFormularzKogoData* PierwszaForma(TZestawFormularzy* z, const QString& pKlasa, TKogoDane pKogo,
                                  bool pDowolna) {
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        // "TPITSkala" is matched by the kind of main form and not by class name, so it finds any
        // scale return; other names must equal the class name exactly.
        const bool klasa = pKlasa == QStringLiteral("TPITSkala") ? RodzajGlownego(f) == TRodzajGlownego::Skala
                                                                 : f->ClassName() == pKlasa;
        if (klasa && (pDowolna || f->GetKogoDane() == pKogo)) return f;
    }
    return nullptr;
}

// Row r (1, 2, 4, 5; 3 is row 3) of position p of an annex.
TPFKwotowe* WierszC(TPITO* o, int r, int p) {
    PO::TOdliczeniaOdPodatku* g = o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p);
    switch (r) {
    case 1:
        return g->PITO_UlgaZaWyszkolenieUczniow;
    case 2:
        return g->PITO_SkladkiZUSAktywiz;
    case 3:
        return g->PITO_UlgaNaDzieci;
    case 4:
        return g->PITO_UlgaArt27g;
    // Any number other than 1 to 4 ends here, so callers must pass 5 for this row and nothing
    // beyond it.
    default:
        return g->PITO_InneUlgiOdPodatku;
    }
}

} // namespace pito_child_relief_cpp

using namespace pito_child_relief_cpp;

PO::TPITO_UlgaNaDzieci* UlgaNaDzieciOsoby(TPITO* o, TKogoDane k) {
    PO::TOdliczeniaOdPodatku* g = o ? o->OdliczeniaOdPodatkuOsoby(k) : nullptr;
    return g ? NodeCast<PO::TPITO_UlgaNaDzieci>(g->PITO_UlgaNaDzieci) : nullptr;
}

// Adds up the person's deductions over the child sections of all annexes. If every box is empty
// the result is nullopt and not 0, so the caller can leave its own box empty: 100 and 200 on two
// annexes give 300.
std::optional<Currency> SumaOdliczenOsoby(TFormNode* pMainForm, TKogoDane k) {
    std::optional<Currency> s;
    for (TPITO* a : AneksyZeznania(pMainForm))
        for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i)
            DodajKw3(s, SekcjaDziecka(a, i)
                            ->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(k)
                            ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci);
    return s;
}

// Takes the relief away from one person. A section with a maximum gets 0, which shows that relief
// was worked out and refused; a section without one is emptied. The result tells the caller
// whether at least one 0 was written, and so whether its own box becomes 0 or empty.
bool ZerujOdliczeniaOsoby(TFormNode* pMainForm, TKogoDane k) {
    bool zero = false;
    for (TPITO* a : AneksyZeznania(pMainForm))
        for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
            TPITO_OdliczeniePITOsobaFizyczna* c =
                SekcjaDziecka(a, i)->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(k);
            if (!c->PITO_MaxKwUlgiNaDzieckoZSekcji->GetEmpty()) {
                c->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Currency());
                zero = true;
            } else
                c->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetEmpty(true);
        }
    return zero;
}

bool TestDochodowyJednegoDziecka(PO::TPITO_UlgaNaDzieci* w) {
    TPITO* o = w ? w->GetContextClass<TPITO>() : nullptr;
    // Without an annex there is nothing to test, and the relief is not refused.
    if (!o) return true;
    auto* e = NodeCast<TPITO_pp3UlgaNaDzieci>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
    TGlobalSettings* g = w->GlobalSettings();
    // -1 stands for an unmade choice and leads to the default case. The other numbers follow the
    // order in which the income options are added to the choice.
    const int wybor = !NiePuste(e) ? -1 : e->GetValue();
    auto dochod = [](PO::TPITO_UlgaNaDzieci* r) {
        return r ? WartoscNiePustego(r->PITO_DochodWarunkujacyOdliczUlgiNaDzieci) : Currency();
    };
    TPFKwotowe* maks = w->PITO_ppUlgaNaDzieci;
    const bool sprawdzanie = !g->Calculation();
    const bool zawsze = true;
    switch (wybor) {
    case 0: {
        // Spouses are tested on their combined income, so both rows must hold an up-to-date
        // income. Reaching the limit exactly still passes: with a limit of 112 000, incomes of 60
        // 000 and 52 000 are accepted and one zloty more is not.
        const Currency d = dochod(UlgaNaDzieciOsoby(o, kdPod)) + dochod(UlgaNaDzieciOsoby(o, kdMal));
        if (d <= g->LimitPodatkowy(18, kRokRow3)) return true;
        if (zawsze)
            maks->AddErr(errInfo,
                         Ex2022::Komunikat(
                             QStringLiteral("Ponieważ kwota dochodów rodziców/opiekunów wykazana na PIT i "
                                            "pomniejszona o składki ZUS przekracza limit %s zł odliczenie "
                                            "ulgi na dziecko nie przysługuje.")),
                         {LimitTekst3(w, 18)});
        return false;
    }
    case 2:
        // Only the person's own income counts here, against a different limit. The refusal message
        // is added outside calculation mode only, while the other two options add theirs in both
        // modes.
        if (dochod(w) <= g->LimitPodatkowy(19, kRokRow3)) return true;
        if (sprawdzanie)
            maks->AddErr(errInfo,
                         Ex2022::Komunikat(
                             QStringLiteral("Ponieważ kwota dochodów wykazana na PIT i pomniejszona o "
                                            "składki ZUS przekracza limit %s zł odliczenie ulgi na dziecko "
                                            "nie przysługuje.")),
                         {LimitTekst3(w, 19)});
        return false;
    case 1:
        if (dochod(w) <= g->LimitPodatkowy(18, kRokRow3)) return true;
        if (zawsze)
            maks->AddErr(errInfo,
                         Ex2022::Komunikat(
                             QStringLiteral("Ponieważ kwota dochodów osoby samotnie wychowującej dziecko "
                                            "wykazana na PIT i pomniejszona o składki ZUS przekracza limit "
                                            "%s zł odliczenie ulgi na dziecko nie przysługuje.")),
                         {LimitTekst3(w, 18)});
        return false;
    default:
        // An unmade choice does not block the relief: the test passes and the assumption is
        // reported on the main choice and its copies, wherever CzyWykonacObliczenia allows it.
        if (zawsze && e) {
            const TUserMsg msg = Ex2022::Komunikat(QStringLiteral(
                "Nie zaznaczono kwadratu w poz. %s, program przyjął, że spełnione jest kryterium "
                "dochodowe warunkujące prawo do ulgi w przypadku wychowywania jednego dziecka."));
            for (TPFEnum* c : {static_cast<TPFEnum*>(e), static_cast<TPFEnum*>(e->PITO_pp3UlgaNaDzieci_pod),
                               static_cast<TPFEnum*>(e->PITO_pp3UlgaNaDzieci_mal)})
                if (o->CzyWykonacObliczenia(c)) c->AddErr(errLow, msg, {c->NumerPola()});
        }
        return true;
    }
}

namespace Ex2022::PITOClasses {

void TPITO_UlgaNaDzieci::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* g = NodeCast<TFormulKogoData>(Parent());
    // A row without a group above it is captioned as the taxpayer's.
    const bool pierwsza = !g || g->PodatnikOnForm();
    PITO_ppUlgaNaDzieci = CreateObj<TPITO_ppUlgaNaDzieci>(
        this, QStringLiteral("Max kwota ulgi prorodzinnej przysługująca ") +
                  (pierwsza ? QStringLiteral("podatnikowi") : QStringLiteral("małżonkowi")) +
                  QStringLiteral(" obliczona na podst. danych z części E"));
    PITO_DochodWarunkujacyOdliczUlgiNaDzieci = CreateObj<TPITO_DochodWarunkujacyOdliczUlgiNaDzieci>(this);
    PITO_pp2UlgaNaDzieci = CreateObj<TPITO_pp2UlgaNaDzieci>(
        this, QStringLiteral("Wspólną kwotę ulgi dziel pomiędzy małżonków PO POŁOWIE"));
}

void TPITO_DochodWarunkujacyOdliczUlgiNaDzieci::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    PO::TOdliczeniaOdPodatku* grupa = GrupaC(this);
    if (!o || !grupa) return;
    const int n = LiczbaDzieci(o);
    // The box is open only if the program calculates the relief. The amount below is worked out
    // for one child on annex 1 without regard to that switch.
    SetEnabled(UlgaAutomatyczna(o) && n == 1 && o->NumerZalacznika() == 1);
    if (o->NumerZalacznika() != 1 || n != 1) return;
    TZestawFormularzy* z = ZestawRow3(this);
    const TKogoDane k = grupa->GetKogoDane();
    std::optional<Currency> s;
    if (TFormularzKogoData* f = PierwszaForma(z, QStringLiteral("TPIT38"), k, false)) {
        DodajKw3(s, PoleOsoby(f, QStringLiteral("TPIT38_RazemDochod"), k, false));
        DodajKw3(s, PoleOsoby(f, QStringLiteral("TPIT38_DochodWalutWirtual"), k, false));
    }
    TFormularzKogoData* l = PierwszaForma(z, QStringLiteral("TPIT36L"), k, false);
    // The two PIT-36L incomes are netted with each other before the floor: -500 and 200 make -300,
    // which counts as 0. A loss there therefore does not lower income from the other returns.
    if (l) {
        std::optional<Currency> d;
        DodajKw3(d, PoleOsoby(l, QStringLiteral("TPIT36L_DochodDG"), k, false));
        DodajKw3(d, PoleOsoby(l, QStringLiteral("TPIT36L_DochodDSPR"), k, false));
        if (d) s = s.value_or(Currency()) + ZeroGdyUjemna(*d);
    }
    // On a joint settlement the scale return is accepted whoever it is filed under, as it holds
    // both spouses. The person is then picked box by box through PoleOsoby.
    TFormularzKogoData* r =
        PierwszaForma(z, QStringLiteral("TPITSkala"), k, z && z->_RodzajRozliczenia() == rroMalzonkowRazem);
    if (auto* skala = NodeCast<TPITSkala>(r)) {
        // A loss on the scale return is raised to 0, while foreign income, read for PIT-36 only,
        // is added as it stands.
        DodajKw3(s, PoleOsoby(skala, QStringLiteral("TPIT36PIT37_RazemDochod"), k, true), true);
        if (skala->CzyPIT36())
            DodajKw3(s, PoleOsoby(skala, QStringLiteral("TPIT36_DochodyOsiagnieteZaGranica"), k, true));
    }
    // Contributions are taken off only if some income was found; otherwise the box ends empty
    // instead of 0. A scale income of 60 000, a PIT-36L loss counted as 0 and contributions of 8
    // 000 on the scale return give 52 000. A negative outcome becomes 0 below.
    if (s) {
        if (r) *s = *s - WartoscNiePustego(PoleOsoby(r, QStringLiteral("TPIT36PIT37_ppSkladkaZUS"), k, true));
        if (l)
            *s = *s - WartoscNiePustego(PoleOsoby(l, QStringLiteral("TPIT36L_pp1SkladkiZUS"), k, false)) -
                 WartoscNiePustego(
                     PoleOsoby(l, QStringLiteral("TPIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2"), k, false));
    }
    if (s)
        SetValue(ZeroGdyUjemna(*s));
    else
        SetEmpty(true);
}

void TPITO_ppUlgaNaDzieci::Obliczenia() {
    TPITO* o = GetContextClass<TPITO>();
    PO::TOdliczeniaOdPodatku* grupa = GrupaC(this);
    auto* wiersz = NodeCast<TPITO_UlgaNaDzieci>(Parent());
    if (!o || !grupa || !wiersz) return;
    if (GlobalSettings()->Calculation() && GetIsResultField()) SetIsResultField(false);
    // When calculation is not allowed, only a value marked as a result is removed; one that is not
    // marked stays.
    if (!o->CzyWykonacObliczenia(this)) {
        if (GetIsResultField()) SetEmpty(true);
        return;
    }
    TFormNode* glowny = o->MainForm();
    const TKogoDane k = grupa->GetKogoDane();
    const int n = LiczbaDzieci(o);
    const TEnumRodzajRozliczenia r = RodzajRozliczeniaRow3(this);
    // Used for typed deductions: they are summed as they stand and the sections are not rewritten.
    auto suma = [&] {
        if (n > 0)
            UstawLubOproznij(this, SumaOdliczenOsoby(glowny, k));
        else
            SetEmpty(true);
    };
    if (RodzajGlownego(glowny) == TRodzajGlownego::Skala && o->NumerZalacznika() == 1 && n > 0) {
        TZestawFormularzy* z = ZestawRow3(this);
        // Relief can be worked out from this return alone for an individual, for a single parent,
        // and for spouses settling separately when just one of them has PIT/O annexes to a scale
        // return. In the remaining cases a joint return with typed deductions is still summed, and
        // otherwise the box is left empty.
        const bool samodzielnie = r == rroPodatnika || r == rroOsobySamotnieWychowujacejDziecko ||
                                  (r == rroMalzonkowOsobno && z &&
                                   z->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
        if (!samodzielnie) {
            if (r == rroMalzonkowRazem && !UlgaAutomatyczna(o) && MetodaUlgiNaDzieci(o) == 0)
                suma();
            else
                SetEmpty(true);
            return;
        }
    } else
        SetEmpty(true);
    // Also reached after the box was emptied above, so a path below that writes nothing leaves it
    // empty.
    if (UlgaAutomatyczna(o)) {
        // The income test applies to one child only. With another count the short circuit skips
        // it, together with the messages it would add.
        if (n != 1 || TestDochodowyJednegoDziecka(wiersz)) {
            bool jakiekolwiek = false;
            for (TPITO* a : AneksyZeznania(glowny))
                for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
                    TPITO_OdliczeniePITOsobaFizyczna* c =
                        SekcjaDziecka(a, i)->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(k);
                    TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* d = c->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
                    // No maximum in the section means no relief for that child, so an older
                    // deduction is removed and not kept in the sum.
                    if (c->PITO_MaxKwUlgiNaDzieckoZSekcji->GetEmpty()) {
                        d->SetEmpty(true);
                        continue;
                    }
                    jakiekolwiek = true;
                    const Currency s = c->PITO_MaxKwUlgiNaDzieckoZSekcji->GetValue();
                    // The deduction is the section's maximum less the amount in the deduction's
                    // own sub-box, and not below 0: 1000 less 600 gives 400, 500 less 600 gives 0.
                    const Currency inny = WartoscNiePustego(d->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci);
                    d->SetValue(ZeroGdyUjemna(s - inny));
                }
            // Must come after the loop, since it sums the deductions just written. The flag keeps
            // a return without any maximum empty.
            if (jakiekolwiek)
                UstawLubOproznij(this, SumaOdliczenOsoby(glowny, k));
            else
                SetEmpty(true);
        } else if (ZerujOdliczeniaOsoby(glowny, k))
            SetValue(Currency());
        else
            SetEmpty(true);
    } else if (MetodaUlgiNaDzieci(o) == 0)
        suma();
}

void TPITO_ppUlgaNaDzieci::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    PO::TOdliczeniaOdPodatku* grupa = GrupaC(this);
    // Serves the taxpayer's group only; the row calculation adds the matching message for the
    // spouse itself.
    if (!o || !grupa || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() != 1 ||
        !grupa->PodatnikOnForm() || GetEmpty())
        return;
    // A filled box in another row, of either person, ends the check, because the row calculation
    // then reports the cut with a text that names those positions.
    for (int w : {1, 2, 4, 5})
        for (int p : {1, 2})
            if (!WierszC(o, w, p)->GetEmpty()) return;
    TPFKwotowe* m = o->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku;
    // An empty limit box counts as 0 here, so any positive relief is reported as cut.
    if (WartoscNiePustego(m) >= GetValue()) return;
    QString opis;
    OpisPodatkuZeznania(this, opis);
    AddErr(errInfo,
           Ex2022::Komunikat(
               QStringLiteral("Skorygowano kwotę odliczenia %s z tytułu ulgi na dzieci (tj. kwotę %m) do "
                              "wysokości %s.")),
           {QStringLiteral("podatnika"), QVariant::fromValue(GetValue()), opis});
}

// Decides whether the half-and-half option may be used. pWlasna adds the demand that this annex
// itself uses automatic relief; the option's own calculation asks for it, the row's refresh does
// not.
void TPITO_pp2UlgaNaDzieci::OdswiezWlaczenie(bool pWlasna) {
    TPITO* o = GetContextClass<TPITO>();
    PO::TOdliczeniaOdPodatku* grupa = GrupaC(this);
    TZestawFormularzy* z = ZestawRow3(this);
    bool wl = false;
    if (o && grupa && z) {
        // The joint amount of a separate settlement is that of the taxpayer's sections; summed here, as the
        // set node writes these options' providers while it runs.
        Currency w;
        for (TFormNode* f : ZeznaniaSkalaOsoby(z, kdPod))
            for (TPITO* a : AneksyZeznania(f))
                for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i)
                    w = w + WartoscNiePustego(SekcjaDziecka(a, i)->PITO_MaxKwUlgiNaDzieckoWspolna);
        // The split makes sense only if there is a joint amount above 0 and the spouses settle
        // separately on scale returns.
        wl = w > Currency() && z->_RodzajRozliczenia() == rroMalzonkowOsobno &&
             RodzajGlownego(o->MainForm()) == TRodzajGlownego::Skala && o->NumerZalacznika() == 1 &&
             (!pWlasna || UlgaAutomatyczna(o));
        if (wl) {
            TPITO* inny = nullptr;
            // The other spouse must calculate automatically too. The first return of another
            // person that has an annex decides; without one, inny stays null and the option is
            // closed.
            for (TFormNode* f : ZeznaniaSkalaOsoby(z, kdUndef)) {
                auto* fk = NodeCast<TFormularzKogoData>(f);
                const QList<TPITO*> l = AneksyZeznania(f);
                if (fk && fk->GetKogoDane() != grupa->GetKogoDane() && !l.isEmpty()) {
                    inny = l.first();
                    break;
                }
            }
            wl = inny && UlgaAutomatyczna(inny);
        }
    }
    SetEnabled(wl);
    // A closed option must not stay ticked, or a split chosen earlier would live on out of sight.
    if (!wl) {
        if (GetValue()) SetValue(false);
        SetIsResultField(false);
    }
}

void TPITO_pp2UlgaNaDzieci::DoCalculate() {
    TPFLogiczne::DoCalculate();
    if (TPITO* o = GetContextClass<TPITO>()) o->CzyWykonacObliczenia(this);
    OdswiezWlaczenie(true);
}

void TPITO_UlgaNaDzieci::DoCalculate() {
    if (GlobalSettings()->KonwersjaZestawu()) return;
    TKwota2Nieujemna::DoCalculate();
    // Done before the guards, so the option is refreshed on later annexes as well, where the row
    // itself is not calculated.
    PITO_pp2UlgaNaDzieci->OdswiezWlaczenie(false);
    TPITO* o = GetContextClass<TPITO>();
    PO::TOdliczeniaOdPodatku* grupa = GrupaC(this);
    if (!o || !grupa || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() != 1) return;
    const bool pierwsza = grupa->PodatnikOnForm();
    const QString osoba = pierwsza ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    QString opis, opisPomn;
    OpisPodatkuZeznania(this, opis);
    OpisPodatkuZeznaniaPomniejszonego(this, opisPomn);
    QStringList poz;
    // Collects the position numbers for the message. Rows 1, 2 and 4 go in for both persons, then
    // row 5 of position 1; the last entries are added separately so that the final one can be
    // joined with "i".
    for (int w : {1, 2, 4})
        for (int p : {1, 2})
            poz << WierszC(o, w, p)->NumerPola();
    poz << WierszC(o, 5, 1)->NumerPola();
    QString pozycje = poz.join(QStringLiteral(", "));
    // The spouse's list ends with the taxpayer's own child relief, because that amount also
    // reduces what is left for the spouse.
    if (pierwsza)
        pozycje += QStringLiteral(" i ") + WierszC(o, 5, 2)->NumerPola();
    else
        pozycje += QStringLiteral(", ") + WierszC(o, 5, 2)->NumerPola() + QStringLiteral(" i ") +
                   WierszC(o, 3, 1)->NumerPola();
    TPFKwotowe* mBox = o->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku;
    TPFKwotowe* pBox = PITO_ppUlgaNaDzieci;
    // No maximum gives an empty row, not 0.
    if (pBox->GetEmpty()) {
        SetEmpty(true);
        return;
    }
    const Currency p = pBox->GetValue();
    bool puste = true;
    Currency inne;
    // Both persons' rows are added because they draw on one limit box. puste records whether the
    // boxes are empty and not whether the sum is 0, so a box holding 0 leads to the longer
    // message.
    for (int w : {1, 2, 4, 5})
        for (int q : {1, 2}) {
            puste = puste && WierszC(o, w, q)->GetEmpty();
            inne = inne + WartoscNiePustego(WierszC(o, w, q));
        }
    // The taxpayer's relief is used up first, so the taxpayer's row has to be calculated before
    // the spouse's. With a limit of 1000, other rows of 300 and maxima of 500 and 400, the
    // taxpayer gets 500 and the spouse the remaining 200.
    if (!pierwsza) {
        puste = puste && WierszC(o, 3, 1)->GetEmpty();
        inne = inne + WartoscNiePustego(WierszC(o, 3, 1));
    }
    const bool sprawdzanie = true;
    const TUserMsg krotki = Ex2022::Komunikat(QStringLiteral(
        "Skorygowano kwotę odliczenia %s z tytułu ulgi na dzieci (tj. kwotę %m) do wysokości %s."));
    // Without other deductions the row is the smaller of limit and maximum. An empty limit box
    // empties the row here, whereas in the branch below it counts as 0.
    if (puste) {
        if (mBox->GetEmpty()) {
            SetEmpty(true);
            return;
        }
        const Currency m = mBox->GetValue();
        SetValue(m < p ? m : p);
        // The taxpayer's cut is not reported here, since TPITO_ppUlgaNaDzieci::DoCheckErrors adds
        // that message.
        if (m < p && !pierwsza && sprawdzanie)
            pBox->AddErr(errInfo, krotki, {osoba, QVariant::fromValue(p), opis});
        return;
    }
    // May be negative when the other rows already exceed the limit; the row is then written as 0.
    // With a limit of 1000 and others of 1200 the remainder is -200.
    const Currency reszta = WartoscNiePustego(mBox) - inne;
    if (reszta >= p) {
        SetValue(p);
        return;
    }
    SetValue(ZeroGdyUjemna(reszta));
    if (sprawdzanie)
        pBox->AddErr(errInfo,
                     Ex2022::Komunikat(
                         QStringLiteral("Skorygowano kwotę odliczenia %s z tytułu ulgi na dzieci (tj. kwotę "
                                        "%m) do wysokości %s o odliczenia z poz. %s.")),
                     {osoba, QVariant::fromValue(p), opisPomn, pozycje});
}

void TPITO_LiczbaDzieci::DoCalculate() {
    TABSLiczba::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || o->NumerZalacznika() != 1 || RodzajGlownego(o->MainForm()) != TRodzajGlownego::Skala) return;
    const bool wspolne = OpodatkowanieWspolne(o->MainForm());
    int n = 0;
    for (TPITO* a : AneksyZeznania(o->MainForm()))
        for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
            TPITO_DaneIdentyfikacyjneDziecka* s = SekcjaDziecka(a, i);
            TPITO_OdliczeniePITMalzonkow* k = s->PITO_OdliczeniePITMalzonkow;
            // A child counts once even if both spouses ticked months. Position 2 is considered on
            // a joint return only, and a section in use without ticks does not count.
            if (s->WUzyciu() && (k->GetOdliczeniePIT(1)->ZaznaczonoCokolwiek() ||
                                 (wspolne && k->GetOdliczeniePIT(2)->ZaznaczonoCokolwiek())))
                ++n;
        }
    const TUserMsg msg = Ex2022::Komunikat(QStringLiteral(
        "Liczba dzieci jest obliczana na podstawie danych wykazanych w kontekście ulgi na dzieci w "
        "części(-ach) E załącznika(-ów) PIT/O. Należy poprawnie wpisać dane w części(-ach) E."));
    const bool sprawdzanie = true;
    if (n > 0) {
        // A number the user has locked is respected: if it differs from the count it stays and
        // gets a message. An empty or equal box is written with the count.
        if (GetCalcLockByUser() && !GetEmpty() && GetValue() != n) {
            if (sprawdzanie) AddErr(errMid, msg);
        } else
            SetValue(n);
        return;
    }
    // No child was counted. A number from an external source is kept and reported if it is at
    // least 1; any other is cleared.
    if (GetLastUpdateBy() == lubExternal) {
        if (!GetEmpty() && GetValue() >= 1 && sprawdzanie) AddErr(errMid, msg);
    } else if (!GetEmpty())
        SetEmpty(true);
}

void TPITO_LiczbaDzieci::DoCheckErrors() {
    TABSLiczba::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    // Only an empty box is examined; a number that differs from the sections is dealt with in the
    // calculation.
    if (!o || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() != 1 ||
        RodzajGlownego(o->MainForm()) != TRodzajGlownego::Skala || !GetEmpty())
        return;
    auto maks = [&](int p) {
        auto* w = NodeCast<TPITO_UlgaNaDzieci>(WierszC(o, 3, p));
        return w ? WartoscNiePustego(w->PITO_ppUlgaNaDzieci) : Currency();
    };
    // Relief above 0 without a number of children is the contradiction looked for. The spouse's
    // maximum matters on a joint return only.
    const bool ulga = maks(1) > Currency() || (OpodatkowanieWspolne(o->MainForm()) && maks(2) > Currency());
    if (ulga)
        AddErr(errMid,
               Ex2022::Komunikat(QStringLiteral(
                   "Nie wpisano liczby dzieci. Ilość dzieci jest obliczana na podstawie danych w części E "
                   "załącznika(-ów) PIT/O. Należy poprawnie wpisać dane dzieci w części E.")));
}

} // namespace Ex2022::PITOClasses
