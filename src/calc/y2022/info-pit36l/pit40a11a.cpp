/*
 * Calculates and checks the PIT-40A/11A form as a tree of box objects, where a box finds its form
 * through Formularz and reads its neighbours through the form's pointers. InitializeChilds builds
 * the tree and fills those pointers, so it has to finish before a box calculates or checks itself.
 * The two heading strike-outs steer the rest: "PIT-11A" crossed out alone makes the form a
 * PIT-40A, whose base, difference and settled advance are then computed, while in the other three
 * states those boxes are emptied. Checking goes through SprawdzPole, which a checking box calls
 * with itself as the argument, so a finding lands on the box it concerns.
 */
#include "calc/y2022/info-pit36l/pit40a11a.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/info_split_switch.h"
#include "calc/y2022/info-pit36l/pit8c.h"

#include <optional>

namespace Ex2022::uPIT40A11A {

namespace pit40a11a_cpp {

TPIT40A11A* Formularz(const TFormNode* n) {
    // Works for the boxes nested in the maternity group too, whose direct parent is the group node
    // and not the form. The result is tested for null by the callers before use.
    return n->GetContextClass<TPIT40A11A>();
}

const QString kBrakPrzychodu = QStringLiteral("Nie podano kwoty przychodu (dochodu).");

// Missing-revenue and missing-advance rules, attached by the box they concern.
void BrakPrzychodu(TPoleFormularza* p, TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka) {
    // Nothing is reported when both boxes of the pair are empty. With an advance of 50 and no
    // revenue, the finding goes to the revenue box; the reverse case belongs to BrakZaliczki.
    if (p == pPrzychod && !NiePuste(pPrzychod) && NiePuste(pZaliczka))
        p->AddErr(Komunikat(TUserMsgWeight::Low, true, kBrakPrzychodu));
}
void BrakZaliczki(TPoleFormularza* p, TPFKwotowe* pZaliczka, TPFKwotowe* pPrzychod) {
    // The leading :: is needed: it picks the shared message function, while the bare name would
    // find this three-argument function and fail to compile.
    if (p == pZaliczka && !NiePuste(pZaliczka) && NiePuste(pPrzychod)) p->AddErr(::BrakZaliczki());
}

// A row a PIT-40A does not use: the finding goes to the first filled box of the list (pDomyslny when none
// is filled), and only that box attaches it.
void Niepotrzebnie(TPIT40A11A* f, TPoleFormularza* p, bool pWarunek, std::initializer_list<TPFKwotowe*> pCele,
                   TPoleFormularza* pDomyslny, const QString& pTekst) {
    // The calls for different rows are independent, so a row without data simply drops out here.
    if (!pWarunek) return;
    TPoleFormularza* cel = pDomyslny;
    // List order sets the priority. With 42a empty and both 42b and 42c filled, the search stops
    // at 42b, and the check of 42c adds nothing.
    for (TPFKwotowe* c : pCele)
        if (NiePuste(c)) {
            cel = c;
            break;
        }
    // Each checking box repeats the same search and compares the outcome with itself, which gives
    // one finding per row however many of its boxes are filled. A null target matches no box, so a
    // null pDomyslny means silence when the list is empty of data. A target must derive from
    // TPolePIT40A11A, otherwise its check never gets here and the finding is lost.
    if (cel == p) p->AddErr(errMid, Komunikat(pTekst), {f->PIT40A11A_SkresleniePIT11A->NumerPola()});
}

// Fills only %1 with the row name. The %s stays in the text for AddErr, which gets the number of
// the "PIT-11A" box from Niepotrzebnie.
QString Wiersz(const QString& pNazwa) {
    return QStringLiteral("Niepotrzebnie podano dane w wierszu \"%1\" (skreślono \"PIT-11A\" w poz. %s).")
        .arg(pNazwa);
}

// Every check of the form whose finding lands on box p.
void SprawdzPole(TPoleFormularza* p) {
    // The pointer p serves as the identity of the box: the rules below compare it with the form's
    // members, and those about other boxes do nothing. A new rule therefore also needs its box to
    // be of a checking class.
    TPIT40A11A* f = Formularz(p);
    if (!f) return;
    const bool s40 = f->PIT40A11A_SkresleniePIT40A->GetValue(),
               s11 = f->PIT40A11A_SkresleniePIT11A->GetValue();
    // The same condition as TPIT40A11A::TrybPIT40A, so a change to one has to be made in the other
    // as well.
    const bool tryb = s11 && !s40;
    // This box carries the findings for both headings, since the "PIT-11A" box is of a plain class
    // and does not call SprawdzPole. That avoids reporting the same conflict twice.
    if (p == f->PIT40A11A_SkresleniePIT40A) {
        if (!s40 && !s11)
            p->AddErr(errLow, Komunikat(QStringLiteral(
                                  "Nie skreślono żadnej możliwości: \"PIT-40A\" lub \"PIT-11A\".")));
        else if (s40 && s11)
            p->AddErr(errMid,
                      Komunikat(QStringLiteral("Skreślono jednocześnie: \"PIT-40A\" i \"PIT-11A\".")));
        return;
    }
    // Only a form that is clearly a PIT-40A contradicts the replacement tick. With neither or both
    // headings crossed out, the heading box already has its own finding and this one stays quiet.
    if (p == f->PIT40A11A_ZastapieniePIT40A) {
        if (f->PIT40A11A_ZastapieniePIT40A->GetValue() && tryb)
            p->AddErr(errLow,
                      Komunikat(QStringLiteral(
                          "Zaznaczono \"Zastąpienie PIT-40A\", a nie skreślono \"PIT-40A\" - popraw dane.")));
        return;
    }
    // The pension row is used by both variants, so its pair of rules runs before the split on
    // tryb.
    BrakPrzychodu(p, f->PrzychodEmerytKraj, f->ZaliczkaEmerytKraj);
    BrakZaliczki(p, f->ZaliczkaEmerytKraj, f->PrzychodEmerytKraj);
    // The due tax is typed in rather than computed, and the difference counts a missing amount as
    // zero. Without this finding an empty box would pass as a tax of 0.
    if (p == f->PIT40A11APodatekNalezny) {
        if (tryb && !NiePuste(f->PIT40A11APodatekNalezny))
            p->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kwoty podatku należnego.")));
        return;
    }
    if (p == f->RoznicaPodatekNalAZaliczka) {
        const std::optional<Currency> r = KwotaWlaczonegoNiePustego(f->RoznicaPodatekNalAZaliczka);
        // A negative difference means that the advances exceeded the tax: tax 1000 and advances
        // 1200 give -200 and the finding, while equal amounts give 0 and none. The optional is
        // tested first, because a disabled or empty box yields no amount to compare.
        if (tryb && r && *r < Currency())
            p->AddErr(
                errHigh,
                Komunikat(QStringLiteral(
                    "Zgodnie z art. 34 ust. 7 pkt 6 ustawy o podatku dochodowym od osób fizycznych obowiązek "
                    "sporządzenia PIT-40A przez organ rentowy nie dotyczy podatników, u których suma "
                    "zaliczek "
                    "pobranych w roku podatkowym przewyższa kwotę podatku obliczonego przez organ rentowy za "
                    "ten rok.")));
        return;
    }
    // Also covers a form with neither or both headings crossed out. The benefit rows may be filled
    // here, so only the missing half of a revenue and advance pair is reported.
    if (!tryb) {
        BrakPrzychodu(p, f->PrzychodZasilekPieniezny, f->ZaliczkaZasilekPieniezny);
        BrakZaliczki(p, f->ZaliczkaZasilekPieniezny, f->PrzychodZasilekPieniezny);
        BrakPrzychodu(p, f->Poz38, f->Poz39);
        BrakZaliczki(p, f->Poz39, f->Poz38);
        // Emptiness is judged on the total in box 40, but the finding is put on 40a, because the
        // class of box 40 does not call SprawdzPole. The message names both parts, as filling
        // either one would satisfy the rule.
        if (p == f->Poz40a && !NiePuste(f->Poz40) && NiePuste(f->Poz41))
            p->AddErr(
                Komunikat(TUserMsgWeight::Low, true,
                          QStringLiteral("Nie podano kwoty przychodu (dochodu) w poz. %s lub/i w poz. %s.")),
                {f->Poz40a->NumerPola(), f->Poz40b->NumerPola()});
        BrakZaliczki(p, f->Poz41, f->Poz40);
        // Same pattern as for box 40: the total decides, and 42a carries the finding for its three
        // parts.
        if (p == f->Poz42a && !NiePuste(f->Poz42) && NiePuste(f->Poz43))
            p->AddErr(
                Komunikat(
                    TUserMsgWeight::Low, true,
                    QStringLiteral(
                        "Nie podano kwoty przychodu (dochodu) w poz. %s lub/i w poz. %s lub/i w poz. %s.")),
                {f->Poz42a->NumerPola(), f->Poz42b->NumerPola(), f->Poz42c->NumerPola()});
        BrakZaliczki(p, f->Poz43, f->Poz42);
        return;
    }
    // From here on the form is a PIT-40A, where the benefit rows should be empty. The revenue box
    // takes the finding if it is filled; with only an advance present the default, the advance
    // box, takes it.
    Niepotrzebnie(f, p, NiePuste(f->PrzychodZasilekPieniezny) || NiePuste(f->ZaliczkaZasilekPieniezny),
                  {f->PrzychodZasilekPieniezny}, f->ZaliczkaZasilekPieniezny,
                  Wiersz(QStringLiteral(
                      "Zasiłki pieniężne z ubezpieczenia społecznego, inne niż zasiłki macierzyńskie")));
    Niepotrzebnie(f, p, NiePuste(f->Poz38) || NiePuste(f->Poz39), {f->Poz38}, f->Poz39,
                  Wiersz(QStringLiteral(
                      "Zasiłki macierzyńskie otrzymane przez podatnika do ukończenia 26. roku życia")));
    // The parts are listed instead of the total, which cannot show a finding. With 40a empty, 40b
    // at 300 and box 41 at 50, the finding goes to 40b.
    Niepotrzebnie(
        f, p, NiePuste(f->Poz40) || NiePuste(f->Poz41), {f->Poz40a, f->Poz40b}, f->Poz41,
        Wiersz(QStringLiteral("Zasiłki macierzyńskie otrzymane przez kobietę po ukończeniu 60. roku życia "
                              "albo mężczyznę po ukończeniu 65. roku życia")));
    // The advance stands last in the list instead of being the default; the effect is the same,
    // since box 43 is reached only when the three parts are empty.
    Niepotrzebnie(f, p, NiePuste(f->Poz42) || NiePuste(f->Poz43), {f->Poz42a, f->Poz42b, f->Poz42c, f->Poz43},
                  nullptr, Wiersz(QStringLiteral("Zasiłki macierzyńskie pozostałe")));
    // Part E gets a single finding for its five boxes. The condition can be plain true because the
    // list itself decides: with all five empty the target stays null and nothing is reported.
    Niepotrzebnie(
        f, p, true, {f->Poz46, f->Poz47, f->Poz48, f->Poz49, f->PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100},
        nullptr,
        QStringLiteral("Niepotrzebnie podano dane w części \"E. Informacja o przychodach zwolnionych od "
                       "podatku\" (skreślono \"PIT-11A\" w poz. %s)."));
}

} // namespace pit40a11a_cpp

using namespace pit40a11a_cpp;

// A box that takes part in the form's checks.
template <class TBaza> class TPolePIT40A11A : public TBaza {
public:
    using TBaza::TBaza;
    // The checks of the base amount or tick box run first, then the rules of this form are added.
    // A box of a plain base class keeps only its own checks.
    void DoCheckErrors() override {
        TBaza::DoCheckErrors();
        SprawdzPole(this);
    }
};

// ---------------------------------------------------------------- headings

// Of the two heading strike-outs the one the user ticked last wins.
void SkreslenieWzajemne(TPFLogiczne* pPole, TPFLogiczne* pDrugie) {
    // Each heading box calls this with the roles swapped and clears only itself, never the other
    // one. The value is left alone when the other box is not ticked, does not report ShortLock, or
    // when this box has its calc lock set.
    if (pDrugie->GetValue() && pDrugie->ShortLock() && !pPole->GetCalcLock()) pPole->SetValue(false);
    // Even after being cleared by the calculation the box remains an input, so the user can tick
    // it again.
    pPole->SetIsResultField(false);
}

// One of the pair of mutually exclusive headings, and the one that derives from the checking
// class, so it reports for both.
class TSkresleniePIT40A : public TPolePIT40A11A<TPFLogiczne> {
public:
    using TPolePIT40A11A<TPFLogiczne>::TPolePIT40A11A;
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        if (TPIT40A11A* f = Formularz(this)) SkreslenieWzajemne(this, f->PIT40A11A_SkresleniePIT11A);
    }
};
// The other half of the pair. It gives way to "PIT-40A" in the same manner but has no checks of
// this form attached.
class TSkresleniePIT11A : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        if (TPIT40A11A* f = Formularz(this)) SkreslenieWzajemne(this, f->PIT40A11A_SkresleniePIT40A);
    }
};
// Follows the headings: the title of the annual calculation is crossed out when "PIT-40A" alone
// is. With both or neither crossed out the value is false, so an undecided form has neither of the
// two long titles crossed out.
class TSkreslenieRoczneObliczPodatku : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        if (TPIT40A11A* f = Formularz(this)) {
            SetIsResultField(true);
            SetValue(f->PIT40A11A_SkresleniePIT40A->GetValue() && !f->PIT40A11A_SkresleniePIT11A->GetValue());
        }
    }
};
// Mirror image of the box above, with the condition used by TrybPIT40A: the information title is
// crossed out exactly when the form is a PIT-40A.
class TSkreslenieInforOdOrgRentowego : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        if (TPIT40A11A* f = Formularz(this)) {
            SetIsResultField(true);
            SetValue(f->PIT40A11A_SkresleniePIT11A->GetValue() && !f->PIT40A11A_SkresleniePIT40A->GetValue());
        }
    }
};
// A plain tick for the user; it derives from the checking class so that SprawdzPole can compare it
// with the headings.
class TZastapieniePIT40A : public TPolePIT40A11A<TPFLogiczne> {
public:
    using TPolePIT40A11A<TPFLogiczne>::TPolePIT40A11A;
};

// ---------------------------------------------------------------- payer's amounts

class TPrzychodEmerytKraj : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
// Besides taking part in the paired check with the revenue, this advance is subtracted in the
// difference box and added back in the settled advance.
class TZaliczkaEmerytKraj : public TPolePIT40A11A<TKwotaCNieujemna> {
public:
    using TPolePIT40A11A<TKwotaCNieujemna>::TPolePIT40A11A;
};
// Forms a pair with the advance box below. Outside the PIT-40A variant a gap in the pair is
// reported, and within it any data in the row is.
class TPrzychodZasilekPieniezny : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TZaliczkaZasilekPieniezny : public TPolePIT40A11A<TKwotaCNieujemna> {
public:
    using TPolePIT40A11A<TKwotaCNieujemna>::TPolePIT40A11A;
};
// Entered by the user and deducted from the pension revenue in TPodstObliczPodatku. No rule of
// SprawdzPole concerns it, so the plain amount class is enough.
class TZwrotPotracenieArt34Ust10Ust10b : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TSkladkaZdrowotna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TZwrotSkladkaZdrowotna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Last candidate for the part E finding: it takes the finding only when boxes 46 to 49 are all
// empty.
class TPrzychodZwolArt21Ust1Pkt2Pkt75Pkt100 : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};

// ---------------------------------------------------------------- the PIT-40A computation

class TPodstObliczPodatku : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    // Tax base = pension revenue less the refund deducted under art. 34. Revenue 30000 and refund
    // 500 give 29500.
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TPIT40A11A* f = Formularz(this);
        if (!f) return;
        SetIsResultField(true);
        // Left empty rather than zero, so that a PIT-11A does not show a tax base of 0.
        if (!f->TrybPIT40A()) {
            SetEmpty(true);
            return;
        }
        const std::optional<Currency> p = KwotaWlaczonegoNiePustego(f->PrzychodEmerytKraj),
                                      z = KwotaWlaczonegoNiePustego(f->ZwrotPotracenieArt34Ust10Ust10b);
        // In a PIT-40A without any amounts the base is an explicit zero, not an empty box.
        if (!p && !z) {
            SetValue(Currency());
            return;
        }
        const Currency P = p.value_or(Currency()), Z = z.value_or(Currency());
        // A refund larger than the revenue must not give a negative base: 300 - 500 = -200 passes
        // through ZeroGdyUjemna before it is stored in this non-negative box.
        SetValue(ZeroGdyUjemna(P - Z));
    }
};

class TPIT40A11APodatekNalezny : public TPolePIT40A11A<TKwotaCNieujemna> {
public:
    using TPolePIT40A11A<TKwotaCNieujemna>::TPolePIT40A11A;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TPIT40A11A* f = Formularz(this);
        if (!f) return;
        // In a PIT-40A the box is an input and the typed tax is kept. In the other states it is
        // emptied and marked as a result, so an amount typed earlier does not survive a change of
        // the headings.
        if (f->TrybPIT40A()) {
            SetIsResultField(false);
        } else {
            SetEmpty(true);
            SetIsResultField(true);
        }
    }
};

// Built on the signed amount class, unlike the neighbouring boxes, because an overpayment has to
// remain visible as a negative value for the check in SprawdzPole.
class TRoznicaPodatekNalAZaliczka : public TPolePIT40A11A<TKwotaC> {
public:
    using TPolePIT40A11A<TKwotaC>::TPolePIT40A11A;
    void DoCalculate() override {
        TKwotaC::DoCalculate();
        TPIT40A11A* f = Formularz(this);
        if (!f) return;
        SetIsResultField(true);
        if (!f->TrybPIT40A()) {
            SetEmpty(true);
            return;
        }
        const std::optional<Currency> n = KwotaWlaczonegoNiePustego(f->PIT40A11APodatekNalezny),
                                      z = KwotaWlaczonegoNiePustego(f->ZaliczkaEmerytKraj);
        // A missing amount counts as zero, so in a PIT-40A the box always gets a value: tax 1000
        // without advances gives 1000, and both empty give 0.
        SetValue(n.value_or(Currency()) - z.value_or(Currency()));
    }
};

class TZaliczkaNaPodatekZRozlZapl : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    // Advance corrected by the settlement. Advances of 1200 and a difference of -200 give 1000,
    // that is, the due tax. The difference is read from its box, so the result is right only when
    // that box has been calculated for the current amounts.
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TPIT40A11A* f = Formularz(this);
        if (!f) return;
        SetIsResultField(true);
        if (!f->TrybPIT40A()) {
            SetEmpty(true);
            return;
        }
        UstawLubOproznij(this,
                         SumaWlaczonychNiePustych({f->ZaliczkaEmerytKraj, f->RoznicaPodatekNalAZaliczka}));
    }
};

// ---------------------------------------------------------------- maternity benefits

class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26Lat : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_ZaliczkaZasilekMacierzynskiPodatnikDo26Lat : public TPolePIT40A11A<TKwotaCNieujemna> {
public:
    using TPolePIT40A11A<TKwotaCNieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_ZaliczkaZasilekMacierzynskiPodatnikEmeryt : public TPolePIT40A11A<TKwotaCNieujemna> {
public:
    using TPolePIT40A11A<TKwotaCNieujemna>::TPolePIT40A11A;
};
// Box 40 = 40a + 40b.
class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmeryt : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Calculated in both variants, without asking TrybPIT40A, because the rules in SprawdzPole
    // need to know whether the row holds revenue. UstawLubOproznij takes the sum as it comes, and
    // an empty total is what makes the missing-revenue rule for 40a work.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT40A11A* f = Formularz(this)) {
            SetIsResultField(true);
            UstawLubOproznij(this, SumaWlaczonychNiePustych({f->Poz40a, f->Poz40b}));
        }
    }
};
class TPIT40A11A_ZaliczkaZasilekMacierzynskiPozostaly : public TPolePIT40A11A<TKwotaCNieujemna> {
public:
    using TPolePIT40A11A<TKwotaCNieujemna>::TPolePIT40A11A;
};
// Box 42 = 42a + 42b + 42c.
class TPIT40A11A_PrzychodZasilekMacierzynskiPozostaly : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Works like box 40, also regardless of the variant; the order of the three parts does not
    // affect the sum.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT40A11A* f = Formularz(this)) {
            SetIsResultField(true);
            UstawLubOproznij(this, SumaWlaczonychNiePustych({f->Poz42b, f->Poz42a, f->Poz42c}));
        }
    }
};
// This class and the three after it are created as boxes 46, 49, 47 and 48, in that order. They
// hold exempt benefits, enter no sum here and are checked only as part E of a PIT-40A.
class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26LatZwolniony
    : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytZwolniony
    : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_PrzychodZasilekMacierzynskiNieRezydentZwolniony : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikCzworkaDzieciZwolniony
    : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
// This class and the next two are the parts of box 42, created as 42c, 42b and 42a. Filling any of
// them in a PIT-40A makes it a candidate for the finding about the row.
class TPIT40A11A_PrzychodZasilekMacierzynskiInny : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_PrzychodZasilekMacierzynskiUlgaDlaRodzin4Plus : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
class TPIT40A11A_PrzychodZasilekMacierzynskiUlgaNaPowrot : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
// Box 40b, the second addend of box 40. It is created by the form itself and not by the maternity
// group.
class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytOpodatkowany
    : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};
// Box 40a, the first addend of box 40, which also carries the missing-revenue finding for the
// whole row.
class TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytZwol : public TPolePIT40A11A<TKwota2Nieujemna> {
public:
    using TPolePIT40A11A<TKwota2Nieujemna>::TPolePIT40A11A;
};

namespace pit40a11a_cpp {
// Puts quotation marks only around the joint, giving row" - "column. A message that wraps the
// caption in quotes then shows two separately quoted parts.
QString Podpis(const QString& pWiersz, const QString& pKolumna) {
    return pWiersz + QStringLiteral("\" - \"") + pKolumna;
}
const QString kPrzychod = QStringLiteral("Przychód (Dochód)");
const QString kZaliczka = QStringLiteral("Zaliczka na podatek pobrana przez płatnika");
const QString kDo26 = QStringLiteral("- otrzymane przez podatnika do ukończenia 26. roku życia");
const QString kEmeryt = QStringLiteral(
    "- otrzymane przez kobietę po ukończeniu 60. roku życia albo mężczyznę po ukończeniu 65. roku życia");
const QString kPozostale = QStringLiteral("- pozostałe");
} // namespace pit40a11a_cpp

// Groups thirteen of the maternity boxes under one node and exposes them by index. The form copies
// the pointers to its Poz members, and the calculations and checks use those members.
class TPIT40A11A_ZasilekMacierzynski : public TFormNode {
public:
    using TFormNode::TFormNode;
    // The index is the order of creation, not the printed number: P[2] is box 41 and P[3] is box
    // 40. An inserted or moved entry has to be matched by the assignments in
    // TPIT40A11A::InitializeChilds, as both sides have the same pointer type and the compiler
    // would not notice a mix-up.
    TPFKwotowe* P[13] = {};

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        P[0] =
            CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26Lat>(this, Podpis(kDo26, kPrzychod));
        P[1] =
            CreateObj<TPIT40A11A_ZaliczkaZasilekMacierzynskiPodatnikDo26Lat>(this, Podpis(kDo26, kZaliczka));
        P[2] =
            CreateObj<TPIT40A11A_ZaliczkaZasilekMacierzynskiPodatnikEmeryt>(this, Podpis(kEmeryt, kZaliczka));
        P[3] =
            CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmeryt>(this, Podpis(kEmeryt, kPrzychod));
        P[4] =
            CreateObj<TPIT40A11A_ZaliczkaZasilekMacierzynskiPozostaly>(this, Podpis(kPozostale, kZaliczka));
        P[5] =
            CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPozostaly>(this, Podpis(kPozostale, kPrzychod));
        P[6] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26LatZwolniony>(
            this,
            Podpis(QStringLiteral("- otrzymane przez podatnika do ukończenia 26. roku życia (zwolnione od "
                                  "podatku na podstawie art. 21 ust. 1 pkt 148 ustawy)"),
                   kPrzychod));
        P[7] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytZwolniony>(
            this, Podpis(QStringLiteral("- otrzymane przez podatnika posiadającego co najmniej czworo dzieci "
                                        "(zwolnione od podatku na podstawie art. 21 ust. 1 pkt 153 ustawy)"),
                         kPrzychod));
        P[8] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiNieRezydentZwolniony>(
            this,
            Podpis(QStringLiteral("- otrzymane przez podatnika, który przeniósł miejsce zamieszkania na "
                                  "terytorium Rzeczypospolitej Polskiej (zwolnione od podatku na podstawie "
                                  "art. 21 ust. 1 pkt 152 ustawy)"),
                   kPrzychod));
        P[9] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikCzworkaDzieciZwolniony>(
            this,
            Podpis(QStringLiteral("- otrzymane przez przez kobietę po ukończeniu 60. roku życia albo "
                                  "mężczyznę po ukończeniu 65. roku życia (zwolnione od podatku na podstawie "
                                  "art. 21 ust. 1 pkt 154 ustawy)"),
                   kPrzychod));
        // Has the same caption as P[5], the total of the row, so the two can be told apart by
        // index or class but not by text.
        P[10] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiInny>(this, Podpis(kPozostale, kPrzychod));
        P[11] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiUlgaDlaRodzin4Plus>(
            this,
            Podpis(QStringLiteral("- otrzymane przez podatnika posiadającego co najmniej czworo dzieci"),
                   kPrzychod));
        P[12] = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiUlgaNaPowrot>(
            this,
            Podpis(QStringLiteral("- otrzymane przez podatnika, który przeniósł miejsce zamieszkania na "
                                  "terytorium Rzeczypospolitej Polskiej"),
                   kPrzychod));
    }
};

// ---------------------------------------------------------------- the form

TPIT40A11A::TPIT40A11A(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
                       pugi::xml_node_struct* pNode)
    : TFormularzInformacyjny(AParent, AKogoDane, ACaption, AEnable, pNode) {
    WlaczObliczAuto(AParent, AKogoDane);
}

// Static because the parent and the person are all it needs; it touches no box, as none has been
// created when the constructor calls it.
void TPIT40A11A::WlaczObliczAuto(TFormNode* AParent, TKogoDane AKogoDane) {
    WlaczPodzialAutomatycznyOsoby(AParent, AKogoDane);
}

// Gives false for both or neither heading crossed out, in which case the boxes of the annual
// calculation are emptied.
bool TPIT40A11A::TrybPIT40A() {
    return PIT40A11A_SkresleniePIT11A->GetValue() && !PIT40A11A_SkresleniePIT40A->GetValue();
}
// This and the next two methods answer the interface inherited from UPITClasses, so callers can
// read the ticks without knowing the box classes. They use the pointers without a null test and so
// must not be called before InitializeChilds.
bool TPIT40A11A::SkresleniePIT40A() {
    return PIT40A11A_SkresleniePIT40A->GetValue();
}
bool TPIT40A11A::SkresleniePIT11A() {
    return PIT40A11A_SkresleniePIT11A->GetValue();
}
bool TPIT40A11A::ZastapieniePIT40A() {
    return PIT40A11A_ZastapieniePIT40A->GetValue();
}

// The boxes find each other through the members assigned here and do not test them for null. A
// member left unassigned would therefore fail at the first calculation or check that reads it.
void TPIT40A11A::InitializeChilds() {
    TFormularzInformacyjny::InitializeChilds();
    SetCaption(QStringLiteral("PIT-40A/11A"));
    SetVersion(QStringLiteral("20"));
    PIT40A11A_SkresleniePIT40A = CreateObj<TSkresleniePIT40A>(this, QStringLiteral("Skreśl \"PIT-40A\""));
    PIT40A11A_SkresleniePIT11A = CreateObj<TSkresleniePIT11A>(this, QStringLiteral("Skreśl \"PIT-11A\""));
    SkreslenieRoczneObliczPodatku = CreateObj<TSkreslenieRoczneObliczPodatku>(
        this, QStringLiteral("Skreśl \"ROCZNE OBLICZENIE PODATKU PRZEZ ORGAN RENTOWY\""));
    SkreslenieInforOdOrgRentowego = CreateObj<TSkreslenieInforOdOrgRentowego>(
        this, QStringLiteral("Skreśl: \"INFORMACJA O DOCHODACH UZYSKANYCH OD ORGANU RENTOWEGO\""));
    RokPodatkowy = CreateObj<UPITClassesNew::TRokPodatkowy>(this, QStringLiteral("Rok"));
    PIT40A11A_ZastapieniePIT40A = CreateObj<TZastapieniePIT40A>(this, QStringLiteral("Zastąpienie PIT-40A"));
    NazwaOpisPlatnika = CreateObj<UPITClassesNew::TNazwaOpisPlatnika>(
        this,
        QStringLiteral("Dane skrótowe (opis) płatnika (np. nazwa organu rentowego, nazwa skrócona, REGON)"));
    DaneIdentOsFiz = CreateObj<UPITClassesNew::TDaneIdentOsFiz>(this);
    const QString emer = QStringLiteral(
        "Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 ustawy - ");
    const QString zasil = QStringLiteral("Zasiłki pieniężne z ubezpieczenia społecznego - ");
    const QString zalicz = QStringLiteral("Zaliczka na podatek pobrana i odprowadzona przez płatnika");
    PrzychodEmerytKraj = CreateObj<TPrzychodEmerytKraj>(this, emer + QStringLiteral("Przychód (Dochód)"));
    ZaliczkaEmerytKraj = CreateObj<TZaliczkaEmerytKraj>(this, emer + zalicz);
    PrzychodZasilekPieniezny =
        CreateObj<TPrzychodZasilekPieniezny>(this, zasil + QStringLiteral("Przychód (Dochód)"));
    ZaliczkaZasilekPieniezny = CreateObj<TZaliczkaZasilekPieniezny>(this, zasil + zalicz);
    ZwrotPotracenieArt34Ust10Ust10b = CreateObj<TZwrotPotracenieArt34Ust10Ust10b>(
        this, QStringLiteral(
                  "Kwota dokonanego w roku podatkowym zwrotu (potrącenia), o którym mowa w art. 34 ust. "
                  "10-10b ustawy, nieuwzględniona przy poborze zaliczek przez organ rentowy - odliczenie od "
                  "dochodu"));
    SkladkaZdrowotna = CreateObj<TSkladkaZdrowotna>(
        this,
        QStringLiteral("Kwota składki na ubezpieczenie zdrowotne, o której mowa w art. 27b ustawy, tj. do "
                       "wysokości 7,75% podstawy jej wymiaru - odliczenie od podatku"));
    ZwrotSkladkaZdrowotna = CreateObj<TZwrotSkladkaZdrowotna>(
        this, QStringLiteral(
                  "Zwrot uprzednio zapłaconej i odliczonej składki na ubezpieczenie zdrowotne, otrzymany "
                  "bezpośrednio od organu rentowego - doliczenie do podatku"));
    PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100 = CreateObj<TPrzychodZwolArt21Ust1Pkt2Pkt75Pkt100>(
        this, QStringLiteral(
                  "Przychód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 2, 75 i 100 ustawy, np. "
                  "renty przyznane na podstawie odrębnych przepisów o zaopatrzeniu inwalidów wojennych i "
                  "wojskowych oraz ich rodzin, renty wypłacane osobom represjonowanym i członkom ich "
                  "rodzin"));
    PodstObliczPodatku = CreateObj<TPodstObliczPodatku>(this, QStringLiteral("Podstawa obliczenia podatku"));
    PIT40A11APodatekNalezny = CreateObj<TPIT40A11APodatekNalezny>(this, QStringLiteral("Podatek należny"));
    RoznicaPodatekNalAZaliczka = CreateObj<TRoznicaPodatekNalAZaliczka>(
        this, QStringLiteral("Różnica pomiędzy podatkiem należnym a sumą pobranych zaliczek, DO ZAPŁATY"));
    ZaliczkaNaPodatekZRozlZapl = CreateObj<TZaliczkaNaPodatekZRozlZapl>(
        this, QStringLiteral(
                  "Kwota zaliczki na podatek od emerytur - rent oraz innych krajowych świadczeń, o których "
                  "mowa w art. 34 ust. 7 ustawy, uwzględniająca rozliczenie kwoty do zapłaty (nadpłaty)"));
    // The typed pointer m is kept because the member is a plain TFormNode without the array P. The
    // copies below rely on the group having filled P by the time CreateObj returns.
    auto* m = CreateObj<TPIT40A11A_ZasilekMacierzynski>(this);
    PIT40A11A_ZasilekMacierzynski = m;
    // Turns creation order into printed numbers; the jumps, such as P[7] to box 49 and P[10] to
    // 42c, follow the order in which the group creates its boxes.
    Poz38 = m->P[0];
    Poz39 = m->P[1];
    Poz41 = m->P[2];
    Poz40 = m->P[3];
    Poz43 = m->P[4];
    Poz42 = m->P[5];
    Poz46 = m->P[6];
    Poz49 = m->P[7];
    Poz47 = m->P[8];
    Poz48 = m->P[9];
    Poz42c = m->P[10];
    Poz42b = m->P[11];
    Poz42a = m->P[12];
    // The two parts of box 40 are direct children of the form, while their total lies in the
    // group. The sum still works, since box 40 reaches them through the form's pointers.
    Poz40b = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytOpodatkowany>(this);
    Poz40a = CreateObj<TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytZwol>(this);
}

} // namespace Ex2022::uPIT40A11A

// The registered name is a separate literal, so renaming the C++ class does not change the name
// under which the form is registered.
void RejestrujKlasyPIT40A11A() {
    RegisterFormClass<Ex2022::uPIT40A11A::TPIT40A11A>(QStringLiteral("TPIT40A11A"));
}
