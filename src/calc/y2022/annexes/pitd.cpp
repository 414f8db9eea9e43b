/*
 * Calculates and checks the PIT/D annex: loan interest, housing expenses under acquired rights and
 * savings in a housing savings bank, each worked out from input boxes that hang under its result
 * box. The last two are summed with deductions left uncovered in earlier years. Each resulting
 * total is divided into a PIT-28 part typed by the user and a PIT-36/PIT-37 remainder, and each
 * part is split between two persons. Boxes reach one another through the enclosing annex, and the
 * TParaUdzialow constants tie a part to its total and its two shares. The calculation methods
 * write values, while the check methods shown here just add findings.
 */
#include "calc/y2022/annexes/pitd.h"

#include "calc/framework/calc_messages.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"

using Ex2022::Komunikat;

namespace pitd_cpp {

// These two texts feed the captions and messages. The range check on the completion year of the
// investment has 2022 as a number of its own, so the two must be kept in step.
const QString kRok = QStringLiteral("2022");
const QString kRokPoprz = QStringLiteral("2021");

// Gives null when the node has no TPITD around it, so callers test the result or pass it to
// Udzial, which accepts null. OgolemPary and OgolemGrupy dereference it and need a real annex.
TPITD* Zalacznik(const TFormNode* pNode) {
    return pNode->GetContextClass<TPITD>();
}
// The first PIT/2K of the return that owns the annex.
TFormNode* PierwszyPIT2KZeznania(TFormNode* pZalacznik);

// a × b / c on money, exact, rounded half away from zero to the ten-thousandth.
Currency MnozDziel(Currency a, Currency b, Currency c) {
    // Raw counts ten-thousandths, so the scale of one factor cancels against the divisor's and the
    // quotient is again a raw amount. The 128-bit product keeps two large 64-bit amounts from
    // overflowing. The divisor must not be zero; the callers here rule that out beforehand.
    const __int128 licznik = static_cast<__int128>(a.Raw) * b.Raw;
    const __int128 mianownik = c.Raw;
    __int128 q = licznik / mianownik;
    const __int128 r = licznik % mianownik;
    const __int128 r2 = (r < 0 ? -r : r) * 2;
    const __int128 m = mianownik < 0 ? -mianownik : mianownik;
    // Division truncates towards zero, so a remainder of half the divisor or more moves the
    // quotient one step further from zero, in the direction of its sign. For 2 × 1 / 3 the raw
    // quotient is 6666 with remainder 20000; doubled it is 40000, not below 30000, so the result
    // is 0.6667.
    if (r2 >= m) q += ((licznik < 0) != (mianownik < 0)) ? -1 : 1;
    return Currency::FromRaw(static_cast<int64_t>(q));
}

// pProcent per cent of an amount, rounded to grosze.
Currency Procent(Currency c, int pProcent) {
    // For an amount in whole grosze the intermediate result is exact, as a per cent of a grosz is
    // one ten-thousandth; the one real rounding is DoGroszy. 19 per cent of 100.05 gives 19.0095,
    // then 19.01.
    return DoGroszy(MnozDziel(c, Currency::FromInt(pProcent), Currency::FromInt(100)));
}

// The part left for PIT-36/PIT-37 after the part taken in PIT-28.
void CzescPoPIT28(TPFKwotowe* pWynik, TPFKwotowe* pOgolem, TPFKwotowe* pPIT28) {
    // With neither box filled the result is left empty rather than zero, so an unused deduction
    // does not appear as 0.00.
    if (!NiePuste(pOgolem) && !NiePuste(pPIT28)) {
        pWynik->SetEmpty(true);
        return;
    }
    const Currency ogolem = DoGroszy(WartoscNiePustego(pOgolem));
    const Currency pit28 = WartoscNiePustego(pPIT28);
    // A PIT-28 part above the total gives zero, not a negative remainder: 1000 less 300 leaves
    // 700, 1000 less 1200 leaves 0. The excess itself is reported by SprawdzPIT28.
    pWynik->SetValue(ZeroGdyUjemna(ogolem - pit28));
}

// The split of a total between the two persons: the share the user has just typed keeps its value, the
// other one takes the rest.
void Podziel(Currency pOgolem, TPFKwotowe* pUdzial1, TPFKwotowe* pUdzial2) {
    // With both shares empty there is no split to keep up, and the total is not handed to either
    // person by default.
    if (!pUdzial1 || !pUdzial2 || (!NiePuste(pUdzial1) && !NiePuste(pUdzial2))) return;
    // Typed by the person: a share a reading left locked was not just typed, and the shares stay as they
    // were saved.
    const auto wpisany = [](TPFKwotowe* pUdzial) { return pUdzial->ShortLockTyped(); };
    // Clearing the typed share clears the other one too, so no half of a former split is left
    // behind. Otherwise, of a total of 1000 a typed 400 leaves 600, and a typed 1200 leaves 0,
    // after which SprawdzUdzial reports the sum as too high.
    auto reszta = [pOgolem](TPFKwotowe* pWpisany, TPFKwotowe* pDrugi) {
        if (!NiePuste(pWpisany)) {
            pDrugi->SetEmpty(true);
            return;
        }
        const Currency r = DoGroszy(pOgolem - pWpisany->GetValue());
        pDrugi->SetValue(ZeroGdyUjemna(r));
    };
    // The first share yields when the second holds a short lock, so a locked second share is not
    // overwritten; if that second share counts as typed, it decides and the first takes the rest.
    // A calculation lock on the share to be written stops its branch as well.
    if (wpisany(pUdzial1) && !pUdzial2->ShortLock() && !pUdzial2->GetCalcLock())
        reszta(pUdzial1, pUdzial2);
    else if (wpisany(pUdzial2) && !pUdzial1->GetCalcLock())
        reszta(pUdzial2, pUdzial1);
    // Reached also when neither branch rewrote a share, so both boxes lose the result mark on each
    // pass that gets beyond the early return.
    pUdzial1->SetIsResultField(false);
    pUdzial2->SetIsResultField(false);
}

// The six pairs of shares, in the order of the person node's boxes.
enum TParaUdzialow { puOdsetki28, puOdsetki3637, puPrawa28, puPrawa3637, puPod28, puPod3637 };

// Maps a pair constant to the box of one person. OgolemPary is its counterpart on the annex side,
// and the two switches must agree case by case, or a share would be compared with another pair's
// total. The last pair is handled by the default branch, so a new constant without its own case
// would silently land there.
TKwota2Nieujemna* UdzialOsoby(TPITD_DaneOsobyFizycznej* pOsoba, int pPara) {
    if (!pOsoba) return nullptr;
    switch (pPara) {
    case puOdsetki28:
        return pOsoba->PITD_KwotaOdliczOdDoch_Odsetki_PIT28;
    case puOdsetki3637:
        return pOsoba->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37;
    case puPrawa28:
        return pOsoba->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28;
    case puPrawa3637:
        return pOsoba->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37;
    case puPod28:
        return pOsoba->PITD_KwotaOdliczOdPod_PIT28;
    default:
        return pOsoba->PITD_KwotaOdliczOdPod_PIT36PIT37;
    }
}

TKwota2Nieujemna* OgolemPary(TPITD* a, int pPara) {
    switch (pPara) {
    case puOdsetki28:
        return a->PITD_OdliczOdDoch_Odsetki_PIT28;
    case puOdsetki3637:
        return a->PITD_OdliczOdDoch_Odsetki_PIT36PIT37;
    case puPrawa28:
        return a->PITD_OdliczOdDoch_PrawaNabyte_PIT28;
    case puPrawa3637:
        return a->PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37;
    case puPod28:
        return a->PITD_OdliczOdPod_PIT28;
    default:
        return a->PITD_OdliczOdPod_PIT36PIT37;
    }
}

// The total a pair's PIT-28 and PIT-36/PIT-37 parts come from: the interest, the deductions from income,
// the deductions from tax.
TPFKwotowe* OgolemGrupy(TPITD* a, int pPara) {
    // Relies on the order of TParaUdzialow: the PIT-28 and PIT-36/PIT-37 constants of one
    // deduction stand next to each other, so 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2.
    // Reordering the enumeration would attach parts to the wrong totals.
    switch (pPara / 2) {
    case 0:
        return a->PITD_OdliczOdDoch_Odsetki;
    case 1:
        return a->PITD_OgolemDoOdliczeniaOdDochodu;
    default:
        return a->PITD_OgolemDoOdliczeniaOdPodatku;
    }
}

// Null when there is no annex, when the node of the two persons has not been created yet, or when
// the person has no node in it. Podziel and SprawdzUdzial give up on a null share.
TKwota2Nieujemna* Udzial(TPITD* a, TKogoDane pPozycja, int pPara) {
    return a && a->PITD_DaneMalzonkow
               ? UdzialOsoby(a->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(pPozycja), pPara)
               : nullptr;
}

// Some return of the form set is the given kind.
bool JestZeznanie(TFormNode* pNode, bool pPIT37) {
    // Walks the forms of the whole set, not just the return that owns the annex. Forms that do not
    // implement IPITSkala are passed over, and without a form set the answer is false.
    TZestawFormularzy* z = Ex2022::ZestawWezla(pNode);
    for (int i = 0; z && i < z->FormCount(); ++i)
        if (auto* s = dynamic_cast<IPITSkala*>(z->FormAt(i)))
            if (pPIT37 ? s->CzyPIT37() : s->CzyPIT36()) return true;
    return false;
}

// The second identification node holds data; with pCalyBlok the strike-outs count too.
bool DaneMalzonkaPodane(TPITD* a, bool pCalyBlok) {
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* d =
        a->PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdMal);
    if (!d) return false;
    // DaneMalzonkaPuste does not look at the NIP and PESEL strike-outs, so they are tested here on
    // their own; a block with just a strike-out ticked counts as given when pCalyBlok is set.
    if (pCalyBlok && (d->NrIdent->SkreslenieNIP->GetValue() || d->NrIdent->SkresleniePESEL->GetValue()))
        return true;
    return !a->DaneMalzonkaPuste();
}

// The checks of one share pair, made by the share box of one person node (each owner of the split
// checks attaches its findings to that share).
void SprawdzUdzial(TKwota2Nieujemna* pUdzial, int pPara) {
    // Runs for the shares of both persons, while each finding concerns the pair as a whole. The
    // conditions on the node and the person below therefore choose which share speaks for the
    // pair.
    TPITD* a = Zalacznik(pUdzial);
    auto* osoba = pUdzial->GetContextClass<TPITD_DaneOsobyFizycznej>();
    if (!a || !osoba) return;
    // Two separate questions: whether this node is not the one of the taxpayer on the form, and
    // whether it belongs to kdMal. The rules below use one or the other, so they cannot be swapped
    // freely.
    const bool drugiWezel = !osoba->PodatnikOnForm();
    const bool osoba2 = osoba->GetKogoDane() == kdMal;
    TKwota2Nieujemna* u1 = Udzial(a, kdPod, pPara);
    TKwota2Nieujemna* u2 = Udzial(a, kdMal, pPara);
    TKwota2Nieujemna* ogolem = OgolemPary(a, pPara);
    if (!u1 || !u2 || !ogolem) return;
    const Currency suma = DoGroszy(WartoscNiePustego(u1)) + WartoscNiePustego(u2);
    const Currency calosc = WartoscNiePustego(ogolem);
    const bool ktorys = NiePuste(u1) || NiePuste(u2);
    // The interest part in PIT-28 tolerates an excess of one raw unit, 0.0001. An excess of one
    // grosz is 100 raw units and is still reported. The other pairs accept no excess at all.
    const bool ponad = pPara == puOdsetki28 ? suma - calosc > Currency::FromRaw(1) : suma > calosc;
    const bool ponizej = calosc > suma;
    const bool razem = Ex2022::RozliczenieRazem(pUdzial);
    const bool wszystkie = pUdzial->GetIsCheckAllErrors();
    // A missing split is reported only in a full check, when both shares are empty, the spouse's
    // data are given and there is a positive amount to split. Findings on filled shares do not
    // wait for the full check.
    auto brak = [&](bool pCalyBlok) {
        return !ktorys && wszystkie && DaneMalzonkaPodane(a, pCalyBlok) && calosc > Currency();
    };
    // The messages are lambdas so that each is built only when a rule below calls for it. The
    // argument lists must follow the placeholders in order: both shares, the total, then the
    // difference. The difference is taken so that it is positive where the message is used.
    auto M1 = [&] {
        pUdzial->AddErr(
            errMid,
            Komunikat(QStringLiteral(
                "Suma kwot z poz. %s i %s jest większa od kwoty z poz. %s o %m. Kwoty należy skorygować.")),
            {u1->NumerPola(), u2->NumerPola(), ogolem->NumerPola(), (suma - calosc).ToDouble()});
    };
    // The text names the two shares twice, first as the sum and then as the boxes to update, hence
    // the repeated pair at the end of the arguments.
    auto M2 = [&] {
        pUdzial->AddErr(
            errInfo,
            Komunikat(QStringLiteral("Suma kwot z poz. %s i %s jest mniejsza od kwoty z poz. %s o %m zł. "
                                     "Sprawdź czy nie należy zaktualizować kwot podziału w poz. %s i/lub "
                                     "%s.")),
            {u1->NumerPola(), u2->NumerPola(), ogolem->NumerPola(), (calosc - suma).ToDouble(),
             u1->NumerPola(), u2->NumerPola()});
    };
    auto M3 = [&] {
        pUdzial->AddErr(errMid,
                        Komunikat(QStringLiteral(
                            "Podano dane małżonka i wypełniono poz. %s, a nie wypełniono poz. %s i/lub %s.")),
                        {ogolem->NumerPola(), u1->NumerPola(), u2->NumerPola()});
    };
    auto M4 = [&] {
        pUdzial->AddErr(
            errMid,
            Komunikat(QStringLiteral("Na PIT-37 wybrano rozliczenie małżonków RAZEM - w takiej sytuacji "
                                     "nie wypełnia się poz. %s i %s.")),
            {u1->NumerPola(), u2->NumerPola()});
    };
    auto M5 = [&] {
        pUdzial->AddErr(
            errMid,
            Komunikat(QStringLiteral("Wypełniono poz. %s, a nie wypełniono poz. %s i/lub %s - popraw dane.")),
            {ogolem->NumerPola(), u1->NumerPola(), u2->NumerPola()});
    };
    auto M6 = [&] {
        pUdzial->AddErr(
            errMid,
            Komunikat(QStringLiteral(
                "Wybrano rozliczenie małżonków RAZEM - w takiej sytuacji nie wypełnia się poz. %s i %s.")),
            {u1->NumerPola(), u2->NumerPola()});
    };
    // The PIT-36/PIT-37 parts of the deductions from income.
    auto czesc3637 = [&] {
        // Joint settlement changes what is expected. With a PIT-37 in the set a filled split is
        // itself the finding and replaces the one for a sum that is too low, though an excess is
        // still reported beside it. With empty shares, joint settlement and a PIT-36 in the set,
        // the missing split is reported for a positive total, whether or not the spouse's data are
        // given.
        if (ktorys) {
            if (ponad) M1();
            if (JestZeznanie(pUdzial, true) && razem)
                M4();
            else if (ponizej)
                M2();
        } else if (wszystkie) {
            if (razem) {
                if (JestZeznanie(pUdzial, false) && calosc > Currency()) M5();
            } else if (brak(false)) {
                M3();
            }
        }
    };
    // Over, else under the total; both empty and spouse data given: the split is missing.
    auto pelna = [&] {
        if (ktorys) {
            if (ponad)
                M1();
            else if (ponizej)
                M2();
        } else if (brak(false)) {
            M3();
        }
    };
    switch (pPara) {
    case puOdsetki28:
        // The one pair for which strike-outs alone count as spouse's data. A sum that is too low
        // is not reported by this rule; that is left to the kdMal rule after it.
        if (drugiWezel) {
            if (ktorys && ponad)
                M1();
            else if (!ktorys && brak(true))
                M3();
        }
        if (osoba2) pelna();
        break;
    case puOdsetki3637:
    case puPrawa3637:
        if (osoba2) czesc3637();
        break;
    case puPrawa28:
    case puPod28:
        // Second node and total-box owners: the second node's rule covers the total box's.
        if (drugiWezel) pelna();
        break;
    case puPod3637:
        // Joint settlement is reported here for any filled share, without asking which return is
        // in the set, and takes the place of the finding for a low sum. The low sum itself is left
        // to the second node. With empty shares and joint settlement nothing is reported, since no
        // split is expected.
        if (drugiWezel || osoba2) {
            if (ktorys) {
                if (ponad) M1();
                if (razem)
                    M6();
                else if (ponizej && drugiWezel)
                    M2();
            } else if (!razem && brak(false)) {
                M3();
            }
        }
        break;
    }
}

// "Kwota z poz. %s jest większa od kwoty odliczeń z poz. %s! ..." on a PIT-28 part above its total.
void SprawdzPIT28(TPFKwotowe* pCzesc, TPFKwotowe* pOgolem) {
    // An empty part is not compared. The total is rounded to grosze first, and a part equal to it
    // passes.
    if (NiePuste(pCzesc) && DoGroszy(WartoscNiePustego(pOgolem)) < pCzesc->GetValue())
        pCzesc->AddErr(
            errMid,
            Komunikat(QStringLiteral("Kwota z poz. %s jest większa od kwoty odliczeń z poz. %s! Należy "
                                     "zmniejszyć kwotę z poz. %s.")),
            {pCzesc->NumerPola(), pOgolem->NumerPola(), pCzesc->NumerPola()});
}

// The input boxes are children of the interest amount, but they reach it by way of the annex; a
// null result makes their checks stop.
TPITD_OdliczOdDoch_Odsetki* Odsetki(const TFormNode* p) {
    TPITD* a = Zalacznik(p);
    return a ? a->PITD_OdliczOdDoch_Odsetki : nullptr;
}

TPITD_WydatkiMieszkaniowe* Wydatki(const TFormNode* p) {
    TPITD* a = Zalacznik(p);
    return a ? a->PITD_WydatkiMieszkaniowe : nullptr;
}

} // namespace pitd_cpp

using namespace pitd_cpp;

// ---------------------------------------------------------------- leaf boxes

class TPITD_OrzeczenieSeparacji : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        TPITD* a = Zalacznik(this);
        // Any filled share counts, the taxpayer's own included, because PodzialWypelniony looks at
        // both persons. Under separation each spouse files alone and there is nothing to split.
        if (a && GetValue() && (!a->DaneMalzonkaPuste() || a->PodzialWypelniony()))
            AddErr(
                errHigh,
                Komunikat(QStringLiteral(
                    "Jeśli w stosunku do małżonków została orzeczona separacja (trwająca w roku podatkowym), "
                    "należy wypełnić dwa odrębne zeznania podatnika i nie podawać na PIT/D danych i kwot "
                    "małżonka.")));
    }
};

class TPITD_ppRokZakonczeniaInwestycji : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    // The box accepts years well before 2002, so that such a year reaches the check below and gets
    // its explanation.
    int32_t Min() override { return 0; }
    void DoCheckErrors() override;
};

class TPITD_ppKwotaKredytu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITD_ppKwotaZaplaconychOdsetek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITD_OdliczOdDoch_Odsetki* o = Odsetki(this);
        // Only where the interest rule reaches the comparison of N with W.
        if (!o || NiePuste(o->PITD_ppKwotaUlgiObliczonaSamodzielnie) ||
            o->PITD_ppRokZakonczeniaInwestycji->GetEmpty() ||
            (!NiePuste(o->PITD_ppKwotaKredytu) && !NiePuste(o->PITD_ppKwotaZaplaconychOdsetek)))
            return;
        TPFKwotowe* w = o->PITD_ppLacznaKwotaPoniesionychWydatkow;
        if (NiePuste(this) && NiePuste(w) && w->GetValue() < GetValue())
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Kwota przeznaczona na wydatki niepodlegające odliczeniu sfinansowana częścią kredytu "
                       "(pożyczki) jest większa od łącznej kwoty wydatków poniesionych w związku z "
                       "inwestycją.")));
    }
};

class TPITD_ppLacznaKwotaPoniesionychWydatkow : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITD_OdliczOdDoch_Odsetki* o = Odsetki(this);
        // The reduction for non-deductible spending needs the total expenses as its divisor.
        // Without a positive total Odliczenie leaves the interest unreduced, and this warning
        // tells the user why the result may be too high.
        if (o && WartoscNiePustego(this) <= Currency() &&
            WartoscNiePustego(o->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz) > Currency())
            AddErr(
                errLow,
                Komunikat(
                    QStringLiteral("Podano kwotę wydatków niepodlegających odliczeniu sfinansowaną częścią "
                                   "kredytu (pożyczki). Aby program mógł poprawnie obliczyć kwotę odsetek od "
                                   "kredytu (pożyczki) przypadającą do odliczenia w ") +
                    kRok +
                    QStringLiteral(" r., należy podać łączną kwotę wydatków poniesionych w związku z "
                                   "inwestycją.")));
    }
};

class TPITD_ppKwotaUlgiObliczonaSamodzielnie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Three checks in turn: a missing year, a year outside the permitted range, and a year that
// differs from the one in the PIT-2K annex. Each later check presupposes that the earlier one
// found nothing.
void TPITD_ppRokZakonczeniaInwestycji::DoCheckErrors() {
    TPFNumeryczne::DoCheckErrors();
    TPITD_OdliczOdDoch_Odsetki* o = Odsetki(this);
    if (!o) return;
    TPFKwotowe* k = o->PITD_ppKwotaKredytu;
    TPFKwotowe* v = o->PITD_ppKwotaZaplaconychOdsetek;
    TPFKwotowe* n = o->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz;
    TPFKwotowe* w = o->PITD_ppLacznaKwotaPoniesionychWydatkow;
    if (GetEmpty()) {
        // An amount calculated by the user makes the other inputs irrelevant, so the year is not
        // demanded then. Without such an amount, a single filled input is enough to ask for it.
        if (!NiePuste(o->PITD_ppKwotaUlgiObliczonaSamodzielnie) &&
            (NiePuste(k) || NiePuste(v) || NiePuste(n) || NiePuste(w)))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Nie wpisano roku zakończenia inwestycji mieszkaniowej.")));
        return;
    }
    const int rok = GetValue();
    // Both ends belong to the range: 2002 and 2022 pass, 2001 and 2023 do not. This finding is
    // made even when the user has entered an amount of their own.
    const bool wZakresie = rok >= 2002 && rok <= 2022;
    if (!wZakresie)
        AddErr(errMid,
               Komunikat(QStringLiteral(
                   "Odliczenie stosuje się, jeżeli inwestycja dotyczy budynku mieszkalnego lub "
                   "lokalu mieszkalnego, którego budowa została zakończona w latach 2002-%d.")),
               {2022});
    // The search starts at the interest node and climbs to the return. No return or no PIT-2K
    // gives null, and the comparison is skipped.
    auto* pit2k = dynamic_cast<TPIT2K*>(PierwszyPIT2KZeznania(o));
    if (!pit2k || WartoscNiePustego(o->PITD_ppKwotaUlgiObliczonaSamodzielnie) > Currency() || !wZakresie)
        return;
    // Without any positive input the year has no effect on a deduction, so a difference from the
    // PIT-2K is not worth reporting.
    if (!(WartoscNiePustego(k) > Currency() || WartoscNiePustego(v) > Currency() ||
          WartoscNiePustego(n) > Currency() || WartoscNiePustego(w) > Currency()))
        return;
    TPFNumeryczne* koniec = pit2k->PIT2K_RokZakonczeniaBudowy;
    if (!koniec->GetEmpty() && koniec->GetValue() != rok)
        AddErr(errMid,
               Komunikat(QStringLiteral("Rok zakończenia inwestycji wpisany w poz. %s jest niezgodny z "
                                        "podanym w załączniku PIT-2K.")),
               {NumerPola()});
}

class TPITD_WydatkiMieszkaniowe_opis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPITD_WydatkiMieszkaniowe* w = Wydatki(this);
        // Tests the limited amount, not the amount entered by the user: if the limit has reduced
        // the deduction to zero, no description is asked for.
        if (w && WartoscNiePustego(w) > Currency() && GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie wpisano rodzaju wydatków poniesionych w ") + kRok +
                                     QStringLiteral(" r. pomimo wpisania kwoty wydatków.")));
    }
};

class TPITD_ppPrzyslugujacyLimitOdliczen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITD_WydatkiMieszkaniowe* w = Wydatki(this);
        // A missing limit makes the calculated deduction zero, so expenses entered without it
        // would have no effect, and the user is told here.
        if (w && WartoscNiePustego(w->PITD_ppPoniesioneWydatkiMieszkaniowe) > Currency() && GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Wpisano kwotę wydatków poniesionych w ") + kRok +
                             QStringLiteral(" r. pomimo niepodania limitu przysługującego w latach 1992-") +
                             kRok + QStringLiteral(".")));
    }
};

class TPITD_ppWykorzystanyLimitOdliczen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITD_WydatkiMieszkaniowe* w = Wydatki(this);
        // In the same situation TPITD_WydatkiMieszkaniowe::DoCalculate sets the deduction to zero;
        // this finding explains that zero.
        if (w && NiePuste(this) &&
            DoGroszy(WartoscNiePustego(w->PITD_ppPrzyslugujacyLimitOdliczen)) < GetValue())
            AddErr(errMid,
                   Komunikat(QStringLiteral("Kwota limitu odliczeń wykorzystanego w latach 1992-") +
                             kRokPoprz +
                             QStringLiteral(" przekracza przysługujący limit odliczeń w latach 1992-") +
                             kRok + QStringLiteral(".")));
    }
};

class TPITD_ppPoniesioneWydatkiMieszkaniowe : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITD* a = Zalacznik(this);
        TPITD_WydatkiMieszkaniowe* w = Wydatki(this);
        if (!a || !w || !GetIsCheckAllErrors()) return;
        TPFKwotowe* lp = w->PITD_ppPrzyslugujacyLimitOdliczen;
        TPFKwotowe* lw = w->PITD_ppWykorzystanyLimitOdliczen;
        // Informs that DoCalculate has cut the amount. With a limit of 10000, of which 7000 is
        // used, 3000 remains, so expenses of 5000 trigger the message and 3000 goes into the
        // deduction. A used limit above the whole limit is excluded, because its own box reports
        // that.
        if (NiePuste(this) && (NiePuste(lp) || NiePuste(lw)) &&
            WartoscNiePustego(lw) <= WartoscNiePustego(lp) &&
            GetValue() > DoGroszy(DoGroszy(WartoscNiePustego(lp)) - WartoscNiePustego(lw)))
            AddErr(errInfo,
                   Komunikat(QStringLiteral("Pełna kwota wydatków mieszkaniowych poniesionych w ") + kRok +
                             QStringLiteral(" roku (na zasadzie praw nabytych) przekracza przysługujący "
                                            "limit. Kwota wydatków mieszkaniowych poniesionych w ") +
                             kRok + QStringLiteral(" roku została ograniczona do przysługującego limitu.")));
        // The reverse of the check in the description box: there an amount lacks its description,
        // here a description lacks its amount.
        if (!NiePuste(w) && !a->PITD_WydatkiMieszkaniowe_opis->GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie wpisano kwot wydatków mieszkaniowych poniesionych w ") +
                             kRok +
                             QStringLiteral(" r. pomimo wpisania rodzaju wydatku mieszkaniowego (na zasadzie "
                                            "praw nabytych).")));
    }
};

class TPITD_OdliczBezPokryciaWDochodzie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITD_OgolemDoOdliczeniaOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The interest deduction is not part of this sum; it has its own pair of PIT-28 and
        // PIT-36/PIT-37 boxes, taken straight from the interest result. The box is emptied, not
        // set to zero, when there is nothing to add.
        if (TPITD* a = Zalacznik(this))
            UstawLubOproznij(
                this, SumaNiePustych({a->PITD_WydatkiMieszkaniowe, a->PITD_OdliczBezPokryciaWDochodzie}));
    }
};

class TPITD_ppWykorzystanyLimit_KasaMieszk : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITD_ppKwotaDalszychWydatkow_KasaMieszk : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITD_ppKwotaSplaconychOdsetek_KasaMieszk : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITD_WydatkiMieszkaniowe* w = Wydatki(this);
        if (!w || !NiePuste(this)) return;
        TPFKwotowe* p = w->PITD_ppPoniesioneWydatkiMieszkaniowe;
        const Currency o = DoGroszy(GetValue());
        // The repaid interest is meant to be contained in the full expenses, so it may equal them
        // but not exceed them. With expenses of 1000 and interest of 1200 the message gives the
        // difference, 200.
        if (WartoscNiePustego(p) < o)
            AddErr(errMid,
                   Komunikat(
                       QStringLiteral("Kwota spłaconych w ") + kRok +
                           QStringLiteral(" r. odsetek od kredytu bankowego lub pożyczki z zakładu pracy "
                                          "otrzymanych w latach 1992-1993 na cele ") +
                           QStringLiteral("mieszkaniowe jest większa od pełnej kwoty wydatków mieszkaniowych "
                                          "poniesionych w ") +
                           kRok +
                           QStringLiteral(" r. (na zasadzie praw nabytych) wykazanych w poz. %s o %s zł."),
                       QString()),
                   {p->NumerPola(), CurrencyToGeneralText(o - WartoscNiePustego(p))});
    }
};

class TPITD_KwotaOdliczBezPokryciaWLatachUbieglych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITD_OgolemDoOdliczeniaOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // This total is what the tax pair is divided from; OgolemGrupy returns it for puPod28 and
        // puPod3637.
        if (TPITD* a = Zalacznik(this))
            UstawLubOproznij(this, SumaNiePustych({a->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa,
                                                   a->PITD_KwotaOdliczBezPokryciaWLatachUbieglych}));
    }
};

// The part of a deduction taken in PIT-28: typed by the user, split between the persons, not above its
// total.
template <int Para> class TPITD_CzescPIT28 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITD* a = Zalacznik(this);
        // The box does not compute its own value, which is the user's. Its calculation just keeps
        // the two shares in step with it, and a missing annex is dealt with inside Udzial and
        // Podziel.
        Podziel(WartoscNiePustego(this), Udzial(a, kdPod, Para), Udzial(a, kdMal, Para));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        if (TPITD* a = Zalacznik(this)) SprawdzPIT28(this, OgolemGrupy(a, Para));
    }
};

// The part left for PIT-36/PIT-37; the tax part is split by the person nodes.
template <int Para> class TPITD_CzescPIT36PIT37 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITD* a = Zalacznik(this);
        if (!a) return;
        // Para - 1 is the PIT-28 constant of the same deduction, since in TParaUdzialow it stands
        // directly before the PIT-36/PIT-37 one. The template must therefore be given only the
        // odd-valued constants.
        CzescPoPIT28(this, OgolemGrupy(a, Para), OgolemPary(a, Para - 1));
        if (Para != puPod3637)
            Podziel(WartoscNiePustego(this), Udzial(a, kdPod, Para), Udzial(a, kdMal, Para));
    }
};

// Each box gets its own class, and the template argument is all that sets it apart. That constant
// decides which total limits the box and which shares it writes, so a wrong one would make it
// overwrite another pair.
class TPITD_OdliczOdDoch_Odsetki_PIT28 : public TPITD_CzescPIT28<puOdsetki28> {
public:
    using TPITD_CzescPIT28::TPITD_CzescPIT28;
};
class TPITD_OdliczOdDoch_Odsetki_PIT36PIT37 : public TPITD_CzescPIT36PIT37<puOdsetki3637> {
public:
    using TPITD_CzescPIT36PIT37::TPITD_CzescPIT36PIT37;
};
class TPITD_OdliczOdDoch_PrawaNabyte_PIT28 : public TPITD_CzescPIT28<puPrawa28> {
public:
    using TPITD_CzescPIT28::TPITD_CzescPIT28;
};
class TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37 : public TPITD_CzescPIT36PIT37<puPrawa3637> {
public:
    using TPITD_CzescPIT36PIT37::TPITD_CzescPIT36PIT37;
};
class TPITD_OdliczOdPod_PIT28 : public TPITD_CzescPIT28<puPod28> {
public:
    using TPITD_CzescPIT28::TPITD_CzescPIT28;
};
class TPITD_OdliczOdPod_PIT36PIT37 : public TPITD_CzescPIT36PIT37<puPod3637> {
public:
    using TPITD_CzescPIT36PIT37::TPITD_CzescPIT36PIT37;
};

// One person's share of an annex total; the share checks the split of its pair.
template <int Para> class TPITD_Udzial : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        SprawdzUdzial(this, Para);
    }
};

// The constant must match the member that UdzialOsoby returns for it. Otherwise this box would
// examine another pair and show that pair's findings as its own.
class TPITD_KwotaOdliczOdDoch_Odsetki_PIT28 : public TPITD_Udzial<puOdsetki28> {
public:
    using TPITD_Udzial::TPITD_Udzial;
};
class TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37 : public TPITD_Udzial<puOdsetki3637> {
public:
    using TPITD_Udzial::TPITD_Udzial;
};
class TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28 : public TPITD_Udzial<puPrawa28> {
public:
    using TPITD_Udzial::TPITD_Udzial;
};
class TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37 : public TPITD_Udzial<puPrawa3637> {
public:
    using TPITD_Udzial::TPITD_Udzial;
};
class TPITD_KwotaOdliczOdPod_PIT28 : public TPITD_Udzial<puPod28> {
public:
    using TPITD_Udzial::TPITD_Udzial;
};
class TPITD_KwotaOdliczOdPod_PIT36PIT37 : public TPITD_Udzial<puPod3637> {
public:
    using TPITD_Udzial::TPITD_Udzial;
};

// ---------------------------------------------------------------- identification

bool TPITD_DaneIdentyfikacyjneOsobyFizycznej::Obslugiwany() {
    if (PodatnikOnForm()) return true;
    // The spouse's node is defaulted once not deeply empty, and checked when some of its data is given,
    // except under separation.
    if (GlobalSettings()->Calculation()) return !GetDeepEmpty();
    // Separation matters only outside calculation. The spouse's block then goes without checks of
    // its own, and data left in it are reported by the separation box instead.
    TPITD* a = Zalacznik(this);
    return !(a && a->PITD_OrzeczenieSeparacji->GetValue()) &&
           Ex2022::UPITClasses::BlokMaDaneIdentyfikacyjne(this);
}

void TPITD_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
    // The base calculation comes first, so that values it may put into the spouse's block are
    // still removed below.
    TDaneIdentyfikacyjneOsobyZalacznika::DoCalculate();
    TPITD* a = Zalacznik(this);
    if (PodatnikOnForm() || !a || !a->PITD_OrzeczenieSeparacji->GetValue()) return;
    // Under separation the spouse's data do not belong on the annex; what the user typed stays.
    for (TPoleFormularza* p : std::initializer_list<TPoleFormularza*>{
             NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, NrIdent->SkreslenieNIP, NrIdent->SkresleniePESEL,
             Nazwisko, PierwszeImie, DataUrodzenia}) {
        // Entries locked by the user are kept even though they do not belong here; the separation
        // box then reports them as an error, so typed data do not vanish without notice.
        if (p->GetCalcLockByUser() || p->ShortLock()) continue;
        p->SetEmpty(true);
        p->SetIsResultField(false);
    }
}

// ---------------------------------------------------------------- shares

void TPITD_DaneOsobyFizycznej::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    PITD_KwotaOdliczOdDoch_Odsetki_PIT28 = CreateObj<TPITD_KwotaOdliczOdDoch_Odsetki_PIT28>(
        this, QStringLiteral("Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28"));
    PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37 = CreateObj<TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37>(
        this,
        QStringLiteral("Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37"));
    // This pair has the same captions as the interest pair above. Only the class and the member
    // tell the two apart, so a caption cannot serve to identify a box.
    PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28 = CreateObj<TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28>(
        this, QStringLiteral("Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28"));
    PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37 = CreateObj<TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37>(
        this,
        QStringLiteral("Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37"));
    PITD_KwotaOdliczOdPod_PIT28 = CreateObj<TPITD_KwotaOdliczOdPod_PIT28>(
        this, QStringLiteral("Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-28"));
    PITD_KwotaOdliczOdPod_PIT36PIT37 = CreateObj<TPITD_KwotaOdliczOdPod_PIT36PIT37>(
        this,
        QStringLiteral("Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-36 lub w PIT-37"));
}

void TPITD_DaneOsobyFizycznej::DoCalculate() {
    TFormulKogoData::DoCalculate();
    TPITD* a = Zalacznik(this);
    if (!a) return;
    // The tax split is made here and not in the PIT-36/PIT-37 box, which leaves this pair out.
    // Both persons' nodes run it; with the total and the typed share unchanged, the second run
    // arrives at the same remainder.
    Podziel(WartoscNiePustego(a->PITD_OdliczOdPod_PIT36PIT37), Udzial(a, kdPod, puPod3637),
            Udzial(a, kdMal, puPod3637));
}

// ---------------------------------------------------------------- amounts with inputs

void TPITD_OdliczOdDoch_Odsetki::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITD_ppRokZakonczeniaInwestycji =
        CreateObj<TPITD_ppRokZakonczeniaInwestycji>(this, QStringLiteral("Rok zakończenia inwestycji"));
    PITD_ppKwotaKredytu = CreateObj<TPITD_ppKwotaKredytu>(
        this,
        QStringLiteral("Kwota zaciągniętego kredytu (pożyczki) udzielonego podatnikowi po dniu 1 stycznia "
                       "2002 r. a przed dniem 1 stycznia 2007 r. przeznaczona na własne potrzeby "
                       "mieszkaniowe"));
    PITD_ppKwotaZaplaconychOdsetek = CreateObj<TPITD_ppKwotaZaplaconychOdsetek>(
        this,
        QStringLiteral("Kwota zapłaconych odsetek od kredytu (pożyczki) przeznaczonego na własne potrzeby "
                       "mieszkaniowe (jeszcze nieodliczonych w poprzednich latach)"));
    PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz = CreateObj<TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz>(
        this,
        QStringLiteral("Kwota kredytu (pożyczki) przeznaczona na wydatki niepodlegające odliczeniu, zakup "
                       "gruntu"));
    PITD_ppLacznaKwotaPoniesionychWydatkow = CreateObj<TPITD_ppLacznaKwotaPoniesionychWydatkow>(
        this, QStringLiteral("Łączna kwota wydatków poniesionych w związku z inwestycją"));
    PITD_ppKwotaUlgiObliczonaSamodzielnie = CreateObj<TPITD_ppKwotaUlgiObliczonaSamodzielnie>(
        this, QStringLiteral("Kwota obliczona samodzielnie"));
}

void TPITD_OdliczOdDoch_Odsetki::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // One write of the result: empty unless a rule grants an amount.
    const std::optional<Currency> wynik = Odliczenie();
    if (wynik)
        SetValue(*wynik);
    else
        SetEmpty(true);
}

// Tries the rules in order: the user's own amount is taken as it stands, without any limit.
// Otherwise a completion year and a loan or interest are needed, the interest is reduced by the
// share of non-deductible spending, and then by the share of the loan above the limit. An absent
// value makes the caller empty the box, which differs from a result of zero.
std::optional<Currency> TPITD_OdliczOdDoch_Odsetki::Odliczenie() {
    if (NiePuste(PITD_ppKwotaUlgiObliczonaSamodzielnie))
        return PITD_ppKwotaUlgiObliczonaSamodzielnie->GetValue();
    // A missing year is reported by the year box itself.
    if (PITD_ppRokZakonczeniaInwestycji->GetEmpty()) return std::nullopt;
    TPFKwotowe* kPole = PITD_ppKwotaKredytu;
    TPFKwotowe* vPole = PITD_ppKwotaZaplaconychOdsetek;
    if (!NiePuste(kPole) && !NiePuste(vPole)) return std::nullopt;
    const Currency k = WartoscNiePustego(kPole);
    const Currency v = WartoscNiePustego(vPole);
    const Currency n = WartoscNiePustego(PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz);
    const Currency w = WartoscNiePustego(PITD_ppLacznaKwotaPoniesionychWydatkow);
    // The limit depends on the year in which the investment was completed, not on the tax year,
    // which is why an empty year ends the calculation above.
    const Currency l =
        DoGroszy(GlobalSettings()->LimitPodatkowy(6, PITD_ppRokZakonczeniaInwestycji->GetValue()));
    // Without a loan limit for the completion year (outside 2002-2022) nothing is deductible, also when
    // the non-deductible part exceeds the expenses.
    if (l == Currency()) return std::nullopt;
    // The reduction needs both the non-deductible part and the total expenses. With one of them
    // empty no proportion can be formed and the interest is taken whole.
    const bool niWOba = NiePuste(PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz) &&
                        NiePuste(PITD_ppLacznaKwotaPoniesionychWydatkow);
    // A loan above the limit earns only the interest on the part within it. If the limit were
    // 150000, a loan of 200000 with interest of 8000 would give 8000 × 150000 / 200000 = 6000. The
    // division is done just when the loan exceeds a non-zero limit.
    auto wLimicie = [&](Currency pKwota) { return k <= l ? pKwota : MnozDziel(pKwota, l, k); };
    // A non-deductible part larger than the total expenses would make the reduced interest
    // negative, so the proportion is dropped; the box of that part gives the warning.
    if (!niWOba || w < n) return wLimicie(v);
    // Reached with zero only when both filled boxes hold zero. It must stay ahead of the next
    // line, which divides by this amount.
    if (w == Currency()) return std::nullopt;
    // With 50000 non-deductible out of 200000 and interest of 8000, 2000 is taken off and 6000
    // goes on to the loan limit; with a loan of 200000 and an assumed limit of 150000 that leaves
    // 4500.
    return wLimicie(v - MnozDziel(n, v, w));
}

void TPITD_WydatkiMieszkaniowe::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITD_ppPrzyslugujacyLimitOdliczen = CreateObj<TPITD_ppPrzyslugujacyLimitOdliczen>(
        this,
        QStringLiteral("Przysługujący podatnikowi (i/lub małżonkowi) limit odliczeń w latach 1992-") + kRok);
    PITD_ppWykorzystanyLimitOdliczen = CreateObj<TPITD_ppWykorzystanyLimitOdliczen>(
        this, QStringLiteral("Limit odliczeń wykorzystany w latach 1992-") + kRokPoprz);
    PITD_ppPoniesioneWydatkiMieszkaniowe = CreateObj<TPITD_ppPoniesioneWydatkiMieszkaniowe>(
        this, QStringLiteral("Kwota wydatków mieszkaniowych poniesionych w ") + kRok +
                  QStringLiteral(" r. (na zasadzie praw nabytych) - wpisz pełną kwotę"));
}

void TPITD_WydatkiMieszkaniowe::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPFKwotowe* p = PITD_ppPoniesioneWydatkiMieszkaniowe;
    // Without the full amount of expenses the deduction is empty; with expenses but no limit data
    // it becomes zero. The difference matters for the total, which is emptied when its components
    // are empty.
    if (!NiePuste(p)) {
        SetEmpty(true);
        return;
    }
    if (!NiePuste(PITD_ppPrzyslugujacyLimitOdliczen) && !NiePuste(PITD_ppWykorzystanyLimitOdliczen)) {
        SetValue(Currency());
        return;
    }
    const Currency lp = DoGroszy(WartoscNiePustego(PITD_ppPrzyslugujacyLimitOdliczen));
    const Currency lw = WartoscNiePustego(PITD_ppWykorzystanyLimitOdliczen);
    // A used limit above the whole one would leave a negative remainder, so the deduction stops at
    // zero.
    if (lw > lp) {
        SetValue(Currency());
        return;
    }
    const Currency zostalo = DoGroszy(lp - lw);
    // The smaller of the expenses and the remaining limit: with 3000 left, expenses of 2000 pass
    // whole and 5000 is cut to 3000.
    SetValue(p->GetValue() <= zostalo ? p->GetValue() : zostalo);
}

void TPITD_WydatkiMieszkaniowe::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    // DoCalculate empties this box while the full expenses are missing, so a value found here in
    // that state did not come from the calculation.
    if (NiePuste(this) && !NiePuste(PITD_ppPoniesioneWydatkiMieszkaniowe))
        AddErr(errLow,
               Komunikat(QStringLiteral("Kwota przysługującego odliczenia z tytułu wydatków mieszkaniowych "
                                        "poniesionych w ") +
                         kRok +
                         QStringLiteral(" r. zostanie obliczona przez program po podaniu pełnej kwoty "
                                        "wydatków mieszkaniowych poniesionych w ") +
                         kRok + QStringLiteral(" roku (na zasadzie praw nabytych).")));
}

void TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITD_ppWykorzystanyLimit_KasaMieszk = CreateObj<TPITD_ppWykorzystanyLimit_KasaMieszk>(
        this, QStringLiteral("Limit odliczeń wykorzystany w latach ubiegłych 1992-") + kRokPoprz);
    PITD_ppKwotaDalszychWydatkow_KasaMieszk = CreateObj<TPITD_ppKwotaDalszychWydatkow_KasaMieszk>(
        this,
        QStringLiteral("Kwota dalszych wydatków poniesionych w ") + kRok +
            QStringLiteral(" r. na kontynuację systemat. gromadzenia oszczędności w kasie mieszkaniowej"));
    PITD_ppKwotaSplaconychOdsetek_KasaMieszk = CreateObj<TPITD_ppKwotaSplaconychOdsetek_KasaMieszk>(
        this, QStringLiteral("Kwota spłaconych w ") + kRok +
                  QStringLiteral(" r. odsetek od kredytu bankowego lub pożyczki z zakładu pracy ") +
                  QStringLiteral("otrzymanych w latach 1992-1993 na cele mieszkaniowe - w celu ustalenia "
                                 "przysługującego limitu odliczeń"));
}

// The deduction is 30 per cent of the further payments, held down by what is left of the overall
// limit and then by a yearly ceiling. Payments of 20000 give 6000; with 32000 already used and
// repaid interest of 1000, the limit leaves 35910 - 32000 - 190 = 3720, and that is the result.
void TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPFKwotowe* d = PITD_ppKwotaDalszychWydatkow_KasaMieszk;
    if (!NiePuste(d)) {
        SetEmpty(true);
        return;
    }
    const Currency trzydziesci = Procent(d->GetValue(), 30);
    Currency r;
    // With nothing to subtract the remaining limit would be the full 35910, which is above the
    // ceiling applied at the end, so this shortcut gives the same result as the longer path.
    if (!NiePuste(PITD_ppWykorzystanyLimit_KasaMieszk) &&
        !NiePuste(PITD_ppKwotaSplaconychOdsetek_KasaMieszk)) {
        r = trzydziesci;
    } else {
        r = DoGroszy(Currency::FromInt(35910) - WartoscNiePustego(PITD_ppWykorzystanyLimit_KasaMieszk) -
                     Procent(WartoscNiePustego(PITD_ppKwotaSplaconychOdsetek_KasaMieszk), 19));
        // The limit may be exhausted, which makes the difference negative; it is raised to zero
        // before it is compared with the 30 per cent.
        if (r < Currency()) r = Currency();
        if (r >= trzydziesci) r = trzydziesci;
    }
    const Currency limit = Currency::FromInt(11340);
    // The ceiling holds for both branches: payments of 50000 give 15000, cut to 11340.
    SetValue(r > limit ? limit : r);
}

void TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    // As with the housing expenses, the calculation empties this box when its input is missing, so
    // the value must have another source and the user is told which input to fill in.
    if (NiePuste(this) && !NiePuste(PITD_ppKwotaDalszychWydatkow_KasaMieszk))
        AddErr(
            errLow,
            Komunikat(
                QStringLiteral("Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w ") +
                kRok +
                QStringLiteral(" r. oszczędności zostanie obliczona przez program po podaniu kwoty dalszych "
                               "wydatków poniesionych w ") +
                kRok +
                QStringLiteral(" r. na kontynuację systematycznego gromadzenia oszczędności w kasie "
                               "mieszkaniowej.")));
}

// ---------------------------------------------------------------- the annex

TPITD::TPITD(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
             pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/D") : ACaption, AEnable,
                         pNode) {}

void TPITD::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetVersion(QStringLiteral("25"));
    PITD_DaneIdentyfikacyjneMalzonkow = CreateObj<TPITD_DaneIdentyfikacyjneMalzonkow>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"), true);
    Rok = CreateObj<Ex2022::UPITClasses::TRok>(this, QStringLiteral("Rok"));
    PITD_OrzeczenieSeparacji = CreateObj<TPITD_OrzeczenieSeparacji>(
        this,
        QStringLiteral("W stosunku do małżonków została orzeczona separacja (trwająca w roku podatkowym)"));
    PITD_OdliczOdDoch_Odsetki = CreateObj<TPITD_OdliczOdDoch_Odsetki>(
        this, QStringLiteral("Wydatki poniesione na spłatę odsetek od kredytu (pożyczki), przypadające do "
                             "odliczenia w roku podatkowym"));
    PITD_OdliczOdDoch_Odsetki_PIT28 = CreateObj<TPITD_OdliczOdDoch_Odsetki_PIT28>(
        this, QStringLiteral("Kwota wydatków przypadająca do odliczenia od przychodu w PIT-28"));
    PITD_OdliczOdDoch_Odsetki_PIT36PIT37 = CreateObj<TPITD_OdliczOdDoch_Odsetki_PIT36PIT37>(
        this, QStringLiteral("Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37"));
    PITD_WydatkiMieszkaniowe_opis = CreateObj<TPITD_WydatkiMieszkaniowe_opis>(
        this, QStringLiteral("Wydatki mieszkaniowe poniesione w roku podatkowym - \"Podać rodzaj\""));
    PITD_WydatkiMieszkaniowe = CreateObj<TPITD_WydatkiMieszkaniowe>(
        this, QStringLiteral("Kwota wydatków mieszkaniowych poniesionych w ") + kRok +
                  QStringLiteral(" r.\r\nOGRANICZONA DO PRZYSŁUGUJĄCEGO LIMITU"));
    PITD_OdliczBezPokryciaWDochodzie = CreateObj<TPITD_OdliczBezPokryciaWDochodzie>(
        this,
        QStringLiteral("Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata ubiegłe"));
    PITD_OgolemDoOdliczeniaOdDochodu = CreateObj<TPITD_OgolemDoOdliczeniaOdDochodu>(
        this, QStringLiteral("Ogółem do odliczenia w roku podatkowym"));
    PITD_OdliczOdDoch_PrawaNabyte_PIT28 = CreateObj<TPITD_OdliczOdDoch_PrawaNabyte_PIT28>(
        this, QStringLiteral("Kwota przypadająca do odliczenia od przychodu w PIT-28"));
    PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37 = CreateObj<TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37>(
        this, QStringLiteral("Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37"));
    PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa = CreateObj<TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa>(
        this, QStringLiteral(
                  "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku "
                  "podatkowym oszczędności na jednym rachunku oszczędnościowo-kredytowym i w jednym banku "
                  "prowadzącym kasę mieszkaniową"));
    PITD_KwotaOdliczBezPokryciaWLatachUbieglych =
        CreateObj<TPITD_KwotaOdliczBezPokryciaWLatachUbieglych>(this, QStringLiteral("Kwota odliczenia"));
    PITD_OgolemDoOdliczeniaOdPodatku = CreateObj<TPITD_OgolemDoOdliczeniaOdPodatku>(
        this, QStringLiteral("Ogółem do odliczenia w roku podatkowym"));
    PITD_OdliczOdPod_PIT28 = CreateObj<TPITD_OdliczOdPod_PIT28>(
        this, QStringLiteral("Kwota przypadająca do odliczenia od podatku w PIT-28"));
    PITD_OdliczOdPod_PIT36PIT37 = CreateObj<TPITD_OdliczOdPod_PIT36PIT37>(
        this, QStringLiteral("Kwota przypadająca do odliczenia od podatku w PIT-36 lub w PIT-37"));
    // The shares are created after the amount boxes that write to them, which is one reason why
    // Udzial tests this member for null.
    PITD_DaneMalzonkow =
        CreateObj<TPITD_DaneMalzonkow>(this, GetKogoDane(), true, QStringLiteral("Dane małżonków"), true);
    // This caption replaces the one given at creation because it quotes the number of a box in
    // another branch. It can be set only once both branches exist, so it has to follow their
    // creation.
    PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaSplaconychOdsetek_KasaMieszk->SetCaption(
        QStringLiteral("Kwota spłaconych w ") + kRok +
        QStringLiteral(" r. odsetek od kredytu bankowego lub pożyczki z zakładu pracy ") +
        QStringLiteral(
            "otrzymanych w latach 1992-1993 na cele mieszkaniowe (zawierająca się w kwocie z poz. ") +
        PITD_WydatkiMieszkaniowe->PITD_ppPoniesioneWydatkiMieszkaniowe->NumerPola() +
        QStringLiteral(") - w celu ustalenia przysługującego limitu odliczeń"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

bool TPITD::DaneMalzonkaPuste() {
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* d =
        PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdMal);
    // A missing spouse's node counts as empty. Four boxes decide; strike-outs are left out, and
    // DaneMalzonkaPodane adds them where a rule wants them.
    return !d || (d->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetEmpty() && d->Nazwisko->GetEmpty() &&
                  d->PierwszeImie->GetEmpty() && d->DataUrodzenia->GetEmpty());
}

bool TPITD::PodzialWypelniony() {
    // Runs over the numeric range of TParaUdzialow, so a new pair must lie between the first and
    // the last constant to be noticed here.
    for (TKogoDane k : {kdPod, kdMal})
        for (int p = puOdsetki28; p <= puPod3637; ++p)
            if (NiePuste(Udzial(this, k, p))) return true;
    return false;
}

void TPITD::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* d1 =
        PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdPod);
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* d2 =
        PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdMal);
    // The findings below are attached to boxes of both identification nodes, so both must exist.
    if (!d1 || !d2) return;
    const bool separacja = PITD_OrzeczenieSeparacji->GetValue();
    const bool bezMalzonka = d1->PodatnBezMalzonk->GetValue();
    const bool puste = DaneMalzonkaPuste();
    const bool podzial = PodzialWypelniony();
    // A split without a spouse is reported at the spouse's date of birth, one of the boxes left
    // empty. It waits for the full check, so the user may type the split first. Separation and the
    // statement of having no spouse are excluded, as their own rules cover them.
    if (!separacja && !bezMalzonka && puste && podzial && GetIsCheckAllErrors())
        d2->DataUrodzenia->AddErr(
            errLow, Komunikat(QStringLiteral(
                        "Wypełniono część \"Wniosek małżonków\", a nie podano danych małżonka.")));
    // Separation counts as a contradiction too, because it presupposes a spouse. The %s in the
    // text receives the tax year.
    if (bezMalzonka && (!puste || separacja || podzial))
        d1->PodatnBezMalzonk->AddErr(
            errHigh,
            Komunikat(QStringLiteral(
                "Jeśli zaznaczono \"przez cały %s rok podatnik nie miał małżonka\", to nie należy "
                "podawać na PIT/D danych i kwot małżonka.")),
            {kRok});
}

int TPITD::NrZalacznika() {
    auto* lista = dynamic_cast<TFormulDataList*>(Parent());
    // Numbers start at 1, while list positions start at 0. An annex whose parent is not a list is
    // treated as the first.
    return lista ? lista->ItemIndex(this) + 1 : 1;
}

bool TPITD::BezDanychMalzonka() {
    // May be asked before InitializeChilds has created the separation box; the answer is then
    // false.
    return PITD_OrzeczenieSeparacji && PITD_OrzeczenieSeparacji->GetValue();
}

TFormNode* TPITD::DaneIdentyfikacyjneBloku(TKogoDane pPozycja) {
    // Null both before the identification node has been created and when it has no block for the
    // given position, so callers must allow for it.
    return PITD_DaneIdentyfikacyjneMalzonkow
               ? PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(pPozycja)
               : nullptr;
}

// ---------------------------------------------------------------- the list

TPITD* TRycoD::AddPITD() {
    auto* zal = CreateObj<TPITD>(this, GetKogoDane(), QStringLiteral("PIT/D"), true);
    // Qualified so that the base's overload with an argument registers the annex; the AddItem
    // without arguments below leads back to this method. The branch is invalidated only after the
    // annex has joined the list.
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

TFormNode* TRycoD::AddItem() {
    return AddPITD();
}

TFormNode* pitd_cpp::PierwszyPIT2KZeznania(TFormNode* pZalacznik) {
    // Climbs from the given node itself to the nearest one that implements IPierwszyPIT2K, so any
    // node inside the annex may be passed. When the top is reached without a match the cast of
    // null gives null, and so does the method.
    TFormNode* f = pZalacznik;
    while (f && !dynamic_cast<IPierwszyPIT2K*>(f))
        f = f->Parent();
    auto* z = dynamic_cast<IPierwszyPIT2K*>(f);
    return z ? z->PierwszyPIT2K() : nullptr;
}
