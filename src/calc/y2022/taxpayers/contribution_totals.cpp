/*
 * Adds up the contributions, exempt revenue and refunds shown on a person's payer forms and
 * settles what the total boxes may hold. The exempt revenue steers the rest: with none, the PIT-11
 * amounts pass straight through, while a positive sum makes ObliczKwotySkladek compare the annual
 * return with the payer forms before it divides anything. That method fills three boxes together:
 * all contributions, the deductible part and the part paid on exempt revenue. Refunds take two
 * steps, since DecyzjaZwrotow only decides and KomunikatyZwrotow reports its result. An unset
 * optional amount means nothing was entered, which empties a box instead of writing 0.
 */
#include "calc/y2022/taxpayers/contribution_totals.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/taxpayers/class_index.h"
#include "calc/y2022/taxpayers/person_boxes.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/split_groups.h"

#include <QHash>
#include <QSet>

namespace Ex2022::uPodatnicy {

namespace contribution_totals_cpp {

// The person is found by climbing from the box through its context, so a box outside a person's
// branch has none; the callers test the result before using it.
TCalcPodatnik* OsobaSkladek(const TFormNode* pNode) {
    return pNode->GetContextClass<TCalcPodatnik>();
}

// Adds the person's named outputs; a null person gives 0. The names are passed without the leading
// T, which is put back only for the fallback search by class.
Currency SumaWyjsc(TCalcPodatnik* p, std::initializer_list<TClassLiteral> pKlasy) {
    Currency s;
    if (!p) return s;
    // The names are literals: made into texts once per thread, not on every sum.
    thread_local QHash<const char*, QString> nazwy;
    for (TClassLiteral l : pKlasy) {
        // The key is the address of the literal, not its text. This holds only for strings that
        // live as long as the program; equal texts at two addresses merely get two entries.
        const char* k = l.Text();
        auto it = nazwy.constFind(k);
        if (it == nazwy.constEnd()) it = nazwy.insert(k, QString::fromLatin1(k));
        const QString& nazwa = *it;
        // The person's own lookup by name comes first. If it knows no such box, the amount is read
        // from the box of class T plus the name inside the exempt and taxable revenue section.
        TPFKwotowe* b = p->KwotaZwolnionaDo26RokuZycia(nazwa);
        s += b ? WartoscNiePustego(b)
               : WartoscPolaKlasy(p->GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia(),
                                  QStringLiteral("T") + nazwa);
    }
    return s;
}

// The person's section of a per-person pair of the return, found by the pair's class.
TFormNode* CzescOsoby(TFormNode* pZeznanie, const QString& pKlasaPary, TKogoDane pKogo) {
    // Gives nullptr when the return has no pair of that class, or when the pair has no part for
    // the person.
    auto* para = NodeCast<TSkalaParaMalzonkow>(PierwszyPotomekKlasy(pZeznanie, pKlasaPary));
    return para ? para->OsobaBezwzgledna(pKogo) : nullptr;
}

bool JestPIT36Skladek(TFormNode* pZeznanie) {
    auto* s = NodeCast<IPITSkala>(pZeznanie);
    return s && s->CzyPIT36();
}

// The person's PIT-40A/11A forms whose one title is struck out; pTylko40A keeps those used as PIT-40A,
// pTylko11A those used as PIT-11A.
QList<TFormNode*> FormyPIT40A11A(TCalcPodatnik* p, bool pTylko40A, bool pTylko11A) {
    QList<TFormNode*> wszystkie, out;
    p->PIT40A11AExists(&wszystkie);
    for (TFormNode* f : wszystkie) {
        auto* s = NodeCast<UPITClasses::IPIT40A11AZastapienie>(f);
        // Equal marks mean that neither title or both are struck out, so the use of the form is
        // undecided and it is left out of every sum built on this list.
        if (!s || s->SkresleniePIT40A() == s->SkresleniePIT11A()) continue;
        // The struck title is the one that does not apply: a form with PIT-11A struck out serves
        // as a PIT-40A.
        const bool jest40A = s->SkresleniePIT11A();
        // With both flags false the forms of both uses are kept; the refund and health totals ask
        // for them that way.
        if ((pTylko40A && !jest40A) || (pTylko11A && jest40A)) continue;
        out.append(f);
    }
    return out;
}

// Some amount box of the form, other than the excluded classes, holds a non-zero amount.
bool MaKwoty(TFormNode* pNode, const QSet<QString>& pPomin) {
    // Searches depth first and stops at the first hit. An excluded class is skipped together with
    // everything below it, and a negative amount counts as well as a positive one.
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (pPomin.contains(c->ClassName())) continue;
        if (auto* k = NodeCast<TPFKwotowe>(c); NiePuste(k) && k->GetValue() != Currency()) return true;
        if (MaKwoty(c, pPomin)) return true;
    }
    return false;
}

// Income beside the single PIT-40A on the person's PIT-11A and PIT-11 forms, or a scholarship, as the
// refunds total reads it: a refund on a PIT-11A counts, contributions on a PIT-11 do not.
bool InnyDochod(TCalcPodatnik* p) {
    for (TFormNode* f : FormyPIT40A11A(p, false, true))
        if (MaKwoty(f, {QStringLiteral("TSkladkaZdrowotna")})) return true;
    // These are the contribution and advance boxes that must not count as income. A PIT-11 on
    // which nothing else is filled therefore leaves the person without other income.
    const QSet<QString> pomin11{QStringLiteral("TPIT11_pp1SkladkaZUS"),
                                QStringLiteral("TPIT11_pp2SkladkaZUS"),
                                QStringLiteral("TPIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami"),
                                QStringLiteral("TPIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami"),
                                QStringLiteral("TPIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami"),
                                QStringLiteral("TPIT11_SkladkaZUSPrzychodZwolniony"),
                                QStringLiteral("TSkladkaZdrowotna"),
                                QStringLiteral("TPIT11_SkladkaCzlonkowskaZwiazkiZawodowe"),
                                QStringLiteral("TPIT11_SkladkaZUS"),
                                QStringLiteral("TPIT11_ZaliczkaUmowaZlec")};
    QList<TFormNode*> pit11;
    p->PIT11Exists(&pit11);
    for (TFormNode* f : pit11)
        if (MaKwoty(f, pomin11)) return true;
    // The scholarship total counts only when the person has at least one PIT-11.
    return !pit11.isEmpty() && WartoscNiePustego(p->LacznaKwWyplStypendiumArt21Ust1Pkt40b) != Currency();
}

QString DopelniaczSkladek(TCalcPodatnik* p) {
    // The genitive form, for messages that say whose form is meant; MianownikSkladek gives the
    // nominative for those where the person is the subject.
    return p->PodatnikCaption(dekDopKogoCzego);
}
QString MianownikSkladek(TCalcPodatnik* p) {
    return p->GetKogoDane() == kdPod ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
}

void DoZestawu(TCalcPodatnik* p, const QString& pTekst, const QVariantList& pArgs) {
    // Messages go to the whole form set and not to a box, because they concern several forms at
    // once. Without a set they are dropped.
    if (TZestawFormularzy* z = p->Zestaw()) z->AddErr(errMid, Komunikat(pTekst), pArgs);
}

} // namespace contribution_totals_cpp

using namespace contribution_totals_cpp;

// ---------------------------------------------------------------- exempt revenue of the reliefs

Currency PrzychodZwolnionyE3(TCalcPodatnik* pOsoba) {
    // The three outputs of the young relief without the maternity benefit. The health
    // contributions on exempt revenue depend on this narrower sum.
    return SumaWyjsc(pOsoba,
                     {"RazemPrzychodZwolnionySPUlgaDlaMlodych", "RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych",
                      "RazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych"});
}

Currency PrzychodZwolnionyE16(TCalcPodatnik* pOsoba) {
    // Three outputs from E3 and thirteen listed here make the sixteen. The maternity benefit of
    // the young relief comes in here, so it must not be added to E3 as well.
    return PrzychodZwolnionyE3(pOsoba) +
           SumaWyjsc(
               pOsoba,
               {"RazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych", "RazemPrzychodZwolnionySPPowrotZZagr",
                "RazemPrzychodZwolnionyUmowaZlecPowrotZZagr",
                "RazemPrzychodZwolnionyPrakAbsStazUcznPowrotZZagr",
                "RazemPrzychodZwolnionyZasilekMacPowrotZZagr", "RazemPrzychodZwolnionySPUlgaRodzina4Plus",
                "RazemPrzychodZwolnionyUmowaZlecRodzina4Plus",
                "RazemPrzychodZwolnionyPrakAbsStazUcznRodzina4Plus",
                "RazemPrzychodZwolnionyZasilekMacRodzina4Plus", "RazemPrzychodZwolnionySPWiekEmerytalny",
                "RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny",
                "RazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny",
                "RazemPrzychodZwolnionyZasilekMacWiekEmerytalny"});
}

Currency PrzychodZwolnionyW(TCalcPodatnik* pOsoba) {
    // The outputs come in pairs, with and without advances, for each of the four reliefs.
    // ObliczKwotySkladek compares this sum with E16 to learn whether the payers' own division
    // covers all the exempt revenue.
    return SumaWyjsc(
        pOsoba,
        {"RazemSPUmZlecPrakAbsStazUcznZwolZZal", "RazemSPUmZlecPrakAbsStazUcznZwolBezZal",
         "RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagr", "RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagr",
         "RazemSPUmZlecZasMacIInneZwolZZalRodzina4Plus", "RazemSPUmZlecZasMacIInneZwolBezZalRodzina4Plus",
         "RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalny",
         "RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalny"});
}

// ---------------------------------------------------------------- refunds decision

TDecyzjaZwrotow DecyzjaZwrotow(TCalcPodatnik* p, bool pGrupa) {
    // The default decision has no amount, no release and no message; the early returns below hand
    // it back as it is.
    TDecyzjaZwrotow d;
    if (!p) return d;
    std::optional<Currency> s;
    int n40A = 0;
    for (TFormNode* f : FormyPIT40A11A(p, false, false)) {
        DodajKwote(s, KwotaNiePustego(PoleKlasyOsoby(f, QStringLiteral("TZwrotPotracenieArt34Ust10Ust10b"))));
        // Counts the forms used as PIT-40A. Refunds on PIT-11A forms enter the sum but not this
        // count.
        auto* m = NodeCast<UPITClasses::IPIT40A11AZastapienie>(f);
        if (m && m->SkresleniePIT11A()) ++n40A;
    }
    if (!s || *s <= Currency()) return d;
    // The group evaluates the aggregate's data test as it stands; the total box its own variant.
    bool doKroku8 = n40A != 1 || (pGrupa ? p->MaDaneZInformacji() : InnyDochod(p));
    // Reached with exactly one PIT-40A and no other income found. Farming income taxed in Poland,
    // shown through PIT/R, is the last thing that can still lead to step 8.
    if (!doKroku8) {
        QList<TFormNode*> pitr;
        p->PITRGlownyZalacznikExists(&pitr);
        // With several main PIT/R forms the person's combined total is tested. With exactly one,
        // the amount is read from the form itself, and the PIT-11 forms are searched only if that
        // amount is 0.
        if (pitr.size() > 1)
            doKroku8 = WartoscNiePustego(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj) != Currency();
        else if (pitr.size() == 1) {
            QList<TFormNode*> glowne;
            p->PITRGlownyExists(&glowne);
            for (TFormNode* r : glowne)
                doKroku8 = doKroku8 ||
                           WartoscPolaKlasy(r, QStringLiteral("TRazemKwPoOdliczKwWolnychKraj")) != Currency();
            if (!doKroku8) {
                QList<TFormNode*> pit11;
                p->PIT11Exists(&pit11);
                for (TFormNode* f : pit11) {
                    auto* lista =
                        NodeCast<TFormulDataList>(PierwszyPotomekKlasy(f, ClassIdOfLiteral("TRycoR")));
                    // Both are needed: a non-empty TRycoR list on the PIT-11 and a non-zero amount
                    // of domestic PIT/R revenue.
                    if (lista && lista->Count() > 0 &&
                        WartoscPolaKlasy(f, QStringLiteral("TPIT11_PrzychodDzialOsZPITRKraj")) != Currency())
                        doKroku8 = true;
                }
            }
        }
    }
    if (!doKroku8 && !p->PITSkala()) {
        // Step 7: without PIT/O and PIT-OP nothing takes the refund over.
        if (!p->PITOPExists()) {
            d.KomunikatPITOP = true;
            d.Zwolnij = true;
        }
        // If a PIT-OP exists, the amount stays unset without a message or a release.
        return d;
    }
    // The amount is settled from here on; what follows only chooses whether to report a missing
    // PIT/O.
    d.Kwota = s;
    auto* odl =
        static_cast<TPodzialOdliczOdDochPrzychRazemPITWejsc*>(p->PodzialOdliczOdDochPrzychRazemPITWejsc);
    // While the program divides the deductions itself, a missing PIT/O is not reported here.
    if (odl->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->GetValue()) return d;
    if (!pGrupa) {
        // For the total box one PIT/O in either the PIT-36/37 or the PIT-28 is enough to keep the
        // message away.
        d.KomunikatBrakPITO = !ZeznanieMaPITONr1(p->PITSkala()) && !ZeznanieMaPITONr1(p->PIT28());
        return d;
    }
    // For the split group one PIT/O on any PIT-36/37 or PIT-28 of the set is enough. Without a set
    // the flag is raised, but DoZestawu then has nowhere to put the message.
    bool jakis = false;
    TZestawFormularzy* z = p->Zestaw();
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (JestPITSkala(f) || MaKlase(f, QStringLiteral("TPIT28"))) jakis = jakis || ZeznanieMaPITO(f);
    }
    d.KomunikatBrakPITO = !jakis;
    return d;
}

// At most one of the two messages appears, because the decision that asks for PIT-OP returns
// before a missing PIT/O is considered.
void KomunikatyZwrotow(TCalcPodatnik* p, const TDecyzjaZwrotow& d) {
    if (d.KomunikatPITOP)
        DoZestawu(
            p,
            QStringLiteral("Na formularzu PIT-40A %s podano kwotę zwrotu (potrącenia) do odliczenia od "
                           "dochodu/przychodu, a nie utworzono załącznika(-ów) PIT/O lub formularza PIT-OP. "
                           "Dołącz załącznik PIT/O do PIT-36/PIT-37 lub utwórz formularz PIT-OP!"),
            {DopelniaczSkladek(p)});
    if (d.KomunikatBrakPITO)
        DoZestawu(p,
                  QStringLiteral(
                      "Na formularzu(-ach) PIT-40A/11A %s podano kwotę zwrotu (potrącenia) do odliczenia "
                      "od dochodu/przychodu, a nie utworzono załącznika(-ów) PIT/O. Dołącz załącznik "
                      "PIT/O do PIT-36/PIT-37 lub/i do PIT-28!"),
                  {DopelniaczSkladek(p)});
}

// ---------------------------------------------------------------- switch and global totals

void TKwSkladekZUSZdrowotnychDoOdliczObliczAuto::InitializeChilds() {
    TPFLogiczne::InitializeChilds();
    // The switch starts turned on, so the program divides the contributions until the user turns
    // it off. It is set after the base class has built the box.
    SetValue(true);
}

void TLacznaKwSkladekZUS::DoCalculate() {
    // Only marks the box as a result; its value is written by ObliczKwotySkladek of the annual
    // return group.
    TKwota2Nieujemna::DoCalculate();
    SetIsResultField(true);
}

void TLacznaKwSkladekZUS::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TCalcPodatnik* p = OsobaSkladek(this);
    if (!p || !GetIsCheckAllErrors()) return;
    // The warning covers contributions present beside exempt revenue while the automatic division
    // is off and the deductible amount is still empty. It is attached to that empty box, where the
    // user has to type, and not to this total.
    auto* zus = static_cast<TPodzialSkladekZUSRazemPITWejsc*>(p->PodzialSkladekZUSRazemPITWejsc);
    if (PrzychodZwolnionyE16(p) > Currency() && WartoscNiePustego(this) > Currency() &&
        !p->KwSkladekZUSZdrowotnychDoOdliczObliczAuto->GetValue() &&
        !NiePuste(zus->RazemKwSkladekZUSPITWejsc))
        zus->RazemKwSkladekZUSPITWejsc->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano łącznej kwoty składek na ubezpieczenia społeczne do "
                                             "odliczenia w zeznaniu rocznym.")));
}

void TLacznaKwSkladekZdrowotnych::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TCalcPodatnik* p = OsobaSkladek(this);
    // Stays unset until some form gives a filled amount, so a person without health contributions
    // gets an empty box and not 0.
    std::optional<Currency> s;
    if (p) {
        QList<TFormNode*> pit11;
        p->PIT11Exists(&pit11);
        for (TFormNode* f : pit11)
            DodajKwote(s, KwotaNiePustego(PoleKlasyOsoby(f, QStringLiteral("TSkladkaZdrowotna"))));
        // Both uses of the PIT-40A/11A form count here, but a form whose use is undecided does
        // not.
        for (TFormNode* f : FormyPIT40A11A(p, false, false))
            DodajKwote(s, KwotaNiePustego(PoleKlasyOsoby(f, QStringLiteral("TSkladkaZdrowotna"))));
    }
    UstawLubOproznij(this, s);
}

// The argument is ignored: whether the box is a result follows from the person's exempt revenue
// and the automatic switch. Callers cannot force the state.
void TSumaSkladekZwolnionych::SetIsResultField(bool) {
    TCalcPodatnik* p = OsobaSkladek(this);
    bool wynik = true;
    if (p) {
        // RegulaMlodych chooses the revenue that matters: E3 for the health contributions of the
        // young relief, E16 for the social ones.
        const Currency e = RegulaMlodych() ? PrzychodZwolnionyE3(p) : PrzychodZwolnionyE16(p);
        wynik = e <= Currency() || p->KwSkladekZUSZdrowotnychDoOdliczObliczAuto->GetValue();
    }
    // The old state has to be read before the base call overwrites it. The box is emptied only at
    // the change from result to input, so a value typed afterwards survives later calculations.
    const bool byl = GetIsResultField();
    TPFKwotowe::SetIsResultField(wynik);
    if (byl && !wynik && !GetEmpty()) SetEmpty(true);
}

void TSumaSkladekZwolnionych::DoCalculate() {
    TPFKwotowe::DoCalculate();
    // The call re-evaluates the rule on every calculation, because the exempt revenue or the
    // switch may have changed.
    SetIsResultField(true);
}

// ---------------------------------------------------------------- ZUS totals

void TPodzialSkladekZUSRazemPITWejsc::ObliczKwotySkladek() {
    // Works through a chain of cases, each of which settles the boxes and returns: no PIT-11, no
    // exempt revenue, no annual return, a return that disagrees with the payer forms,
    // contributions entered by hand, automatic division off, no contributions, division known from
    // the payers. Only what is left is divided in proportion. The order matters, as later cases
    // rely on the earlier ones having been ruled out.
    TCalcPodatnik* p = OsobaSkladek(this);
    if (!p) return;
    TPFKwotowe* L = p->LacznaKwSkladekZUS;
    TPFKwotowe* T = RazemKwSkladekZUSPITWejsc;
    TPFKwotowe* Z = p->LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154;
    // Results of the previous calculation go first, so that none survives a branch that writes
    // nothing. Values from another source stay until a branch replaces them.
    for (TPFKwotowe* b : {L, T, Z})
        if (b->GetLastUpdateBy() == lubCalculations) b->SetEmpty(true);
    // Unlike the loop above, this empties the three boxes whatever their source, typed values
    // included.
    auto oproznij = [&] {
        for (TPFKwotowe* b : {L, T, Z})
            b->SetEmpty(true);
    };
    QList<TFormNode*> pit11;
    if (!p->PIT11Exists(&pit11)) {
        oproznij();
        return;
    }
    // A collects all contributions, D1 the deductible parts (pp1) and Z1 the parts that fall on
    // exempt revenue (pp2 and the wholly exempt box).
    std::optional<Currency> A, D1, Z1;
    for (TFormNode* f : pit11) {
        const TIndeksKlas indeks(f);
        // Without a section the box is searched for anywhere in the form, and the index spares a
        // walk through the tree for each class.
        auto k = [&indeks](TClassLiteral c) {
            return KwotaNiePustego(NodeCast<TPFKwotowe>(indeks.Wezel(nullptr, c)));
        };
        for (TClassLiteral c : TClassLiterals{"TPIT11_pp1SkladkaZUS", "TPIT11_pp2SkladkaZUS",
                                              "TPIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami",
                                              "TPIT11_SkladkaZUSPrzychodZwolniony"})
            DodajKwote(A, k(c));
        // The contributions on exempt revenue with advances enter A through one box, but D1 and Z1
        // through its pp1 and pp2 boxes. No class is added twice to the same sum.
        DodajKwote(D1, k("TPIT11_pp1SkladkaZUS"));
        DodajKwote(D1, k("TPIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami"));
        DodajKwote(Z1, k("TPIT11_pp2SkladkaZUS"));
        DodajKwote(Z1, k("TPIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami"));
        DodajKwote(Z1, k("TPIT11_SkladkaZUSPrzychodZwolniony"));
    }
    const Currency e16 = PrzychodZwolnionyE16(p);
    // Without exempt revenue nothing has to be divided: the pp1 parts are deductible as they
    // stand, and the other two boxes stay empty.
    if (e16 <= Currency()) {
        L->SetEmpty(true);
        Z->SetEmpty(true);
        UstawLubOproznij(T, D1);
        return;
    }
    TFormNode* skala = p->PITSkala();
    const bool saSkladki = A && *A > Currency();
    if (!skala) {
        // Without PIT-36 or PIT-37 the division cannot be worked out. The boxes are emptied and
        // the user is told only when there are contributions to divide.
        if (saSkladki) {
            oproznij();
            DoZestawu(p,
                      QStringLiteral(
                          "Na formularzu(-ach) PIT-11 %s wykazano przychody podlegające zwolnieniu od "
                          "podatku na podstawie art. 21 ust. 1 pkt 148 lub/i pkt 152  lub/i pkt 153 lub/i "
                          "pkt 154 ustawy, w celu poprawnego obliczenia kwot składek społecznych do "
                          "odliczenia w rozliczeniu rocznym należy dołączyć formularz PIT-36 lub PIT-37."),
                      {DopelniaczSkladek(p)});
        }
        return;
    }
    const TKogoDane kto = p->GetKogoDane();
    TFormNode* dod = CzescOsoby(skala, QStringLiteral("TDodatkoweInformacjeMalzonkow"), kto);
    // Kept apart from the business part, because the proportion at the end uses only this sum,
    // while the comparison with E16 uses both.
    Currency xBezDG;
    for (const char* c :
         {"TPIT36PIT37_PrzychZwolnOdPodatStosPrac", "TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8",
          "TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn", "TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn"})
        xBezDG += WartoscPolaKlasy(dod, QString::fromLatin1(c));
    const Currency x = xBezDG + (JestPIT36Skladek(skala)
                                     ? WartoscPolaKlasy(dod, QStringLiteral("TPIT36_PrzychZwolnOdPodatZPDG"))
                                     : Currency());
    // The return must show exactly the exempt revenue of the payer forms. With 30 000 of E16, and
    // a PIT-36 showing the same 30 000 plus 5 000 from business, x is 35 000; the boxes are
    // emptied and the user has to work out the amounts.
    if (x != e16) {
        oproznij();
        DoZestawu(p,
                  QStringLiteral(
                      "Na rozliczeniu rocznym %s wykazał kwoty przychodów zwolnionych od podatku na "
                      "podstawie art. 21 ust. 1 pkt 148 lub/i pkt 152 lub/i pkt 153 lub/i pkt 154 ustawy, "
                      "których nie wykazano na PIT-11 tej osoby - w takim przypadku kwoty składek "
                      "społecznych wykazane na PIT-ach od płatnika w części przypadającej do odliczenia "
                      "oraz kwoty składek społecznych zapłacone od przychodów zwolnionych na podst. art. 21 "
                      "ust. 1 pkt 148 lub/i pkt 152 lub/i pkt 153 lub/i pkt 154 ustawy o PDoF należy "
                      "obliczyć samodzielnie i wykazać bezpośrednio w rozliczeniu rocznym!"),
                  {MianownikSkladek(p)});
        return;
    }
    // The two boxes of the return that take contributions: the deduction from income and the one
    // used for the additional refund of the child relief.
    auto* zus = NodeCast<TTbSkladkaZPIT11>(
        PoleKlasyOsoby(CzescOsoby(skala, QStringLiteral("TOdliczeniaOdDochoduStratMalzonkow"), kto),
                       QStringLiteral("TPIT36PIT37_ppSkladkaZUS")));
    auto* dziec = NodeCast<TTbSkladkaZPIT11>(PoleKlasyOsoby(
        CzescOsoby(skala, QStringLiteral("TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow"), kto),
        QStringLiteral("TPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154")));
    // A valid, positive SumWithoutDescription is taken as contributions the person entered in the
    // return directly, beside those carried over from PIT-11.
    auto wlasne = [](TTbSkladkaZPIT11* b) {
        return b && b->SumWithoutDescription.isValid() &&
               b->SumWithoutDescription.value<Currency>() > Currency();
    };
    if (wlasne(zus) || wlasne(dziec)) {
        oproznij();
        // The boxes are emptied in either case, but the message makes sense only if the PIT-11
        // forms show contributions as well.
        if (saSkladki)
            DoZestawu(p,
                      QStringLiteral(
                          "W sytuacji gdy %s korzysta ze zwolnienia na podstawie art. 21 ust. 1 pkt 148 "
                          "lub/i pkt 152 lub/i pkt 153 lub/i pkt 154 ustawy i na rozliczeniu rocznym "
                          "samodzielnie wykazał kwoty składek społecznych, których nie wykazano na PIT-11 "
                          "tej osoby (poz. %s  lub/i poz. %s na PIT-37/36), kwoty składek społecznych "
                          "wykazane na PIT-ach od płatnika w części przypadającej do odliczenia oraz kwoty "
                          "składek społecznych zapłacone od przychodów zwolnionych należy obliczyć "
                          "samodzielnie i wykazać bezpośrednio w rozliczeniu rocznym (usuń składki "
                          "wykazane na PIT-11 %s)!"),
                      {MianownikSkladek(p), zus ? zus->NumerPola() : QString(),
                       dziec ? dziec->NumerPola() : QString(), DopelniaczSkladek(p)});
        return;
    }
    // Has to come before the test of L below, which decides whether there is anything to divide.
    UstawLubOproznij(L, A);
    if (!p->KwSkladekZUSZdrowotnychDoOdliczObliczAuto->GetValue()) {
        // With the division left to the user, both parts are cleared if either was last written by
        // the calculation, so that half of an old result does not stay beside a typed amount.
        if (T->GetLastUpdateBy() == lubCalculations || Z->GetLastUpdateBy() == lubCalculations) {
            T->SetEmpty(true);
            Z->SetEmpty(true);
        }
        return;
    }
    if (!NiePuste(L)) {
        T->SetEmpty(true);
        Z->SetEmpty(true);
        return;
    }
    // The payers' outputs cover all the exempt revenue, so their own pp1 and pp2 parts are taken
    // and no proportion is needed.
    if (PrzychodZwolnionyW(p) == e16) {
        UstawLubOproznij(T, D1);
        UstawLubOproznij(Z, Z1);
        return;
    }
    // Divided in proportion to exempt and taxable revenue; no taxable revenue and no exempt part beside
    // the business one gives no exempt share.
    const Currency l = WartoscNiePustego(L);
    const Currency przych =
        WartoscPolaKlasy(CzescOsoby(skala, QStringLiteral("TPIT36PIT37_RazemDochodyMalzonkow"), kto),
                         QStringLiteral("TPIT36PIT37_RazemPrzych"));
    // Taxable and exempt revenue together, without the exempt business revenue. It may be 0, which
    // would make the division below impossible; the exempt share then stays 0.
    const Currency dzielnik = przych + xBezDG;
    Currency s;
    if (dzielnik != Currency())
        s = RoundToDigitCurr(rtNearest, 0.01,
                             l.ToLongDouble() * xBezDG.ToLongDouble() / dzielnik.ToLongDouble());
    // The deductible part is the remainder, so the two parts add up to L whatever the rounding.
    // With L 1 000, taxable revenue 20 000 and exempt revenue 10 000, s is 1 000 * 10 000 / 30 000
    // = 333.33 and 666.67 is left to deduct.
    T->SetValue(l - s);
    if (s != Currency())
        Z->SetValue(s);
    else
        Z->SetEmpty(true);
}

} // namespace Ex2022::uPodatnicy
