/*
 * Calculates and checks the boxes for the refund account, the exempt revenue and the
 * payment-terminal relief in two lump-sum returns. A box passes itself to the policy P to reach
 * the boxes it depends on, so the templates hold no links or state of their own. Calculation fills
 * the account holder, the 200 % amount and the relief, while the checks compare neighbouring boxes
 * and attach messages. Most checks stop early for the S variant, and many run only when checking
 * of all errors is switched on. The relief reads the 200 % box, so that box has to hold its amount
 * by then.
 */
#pragma once
// Blocks the lump-sum returns (PIT-28, PIT-36L) share: the refund bank account, the exempt revenue of art. 21
// ust. 1 pkt 152-154 and the payment-terminal relief, and the box helpers of both trees. Each block is a
// template over a policy of its return:
//   static bool S(TFormNode*)                        the S variant
//   static constexpr bool PIT28                      the PIT-28 texts and rules (else PIT-36L)
//   static Currency Nadplata(TFormNode*)             the overpayment
//   static QString Imie(TFormNode*), Nazwisko(...)   the taxpayer's first name and surname
//   static TPFTekst* Posiadacz, Kraj, IBAN, SWIFT, Waluta(TFormNode*); TPFLogiczne* Przepisz(TFormNode*)
//   static TPFLogiczne* Ulga(TFormNode*, int pkt); TPFKwotowe* Kwota(TFormNode*, int pkt)
//   static int LiczbaPITO(TFormNode*); static int RokUrodzenia(TFormNode*) (0 when unknown)
//   static TPFKwotowe* Wydatki, Dwiescie, Ulga(TFormNode*); TPFEnum* RodzajWydatkow, RodzajPodatnika(...)
//   static std::optional<Currency> LimitDochodowy(TFormNode*, TUserMsg&, QVariantList&)   the income cap
// Each return gives its policy in its own library.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/shared_routines.h"

#include <optional>

namespace Ex2022::UBlokiRyczaltu {

// ---------------------------------------------------------------- the trees' box helpers

// A part (child) of a box as an amount.
inline TPFKwotowe* Kid(TFormNode* pBox, int pIndex) {
    // Gives nullptr for a null box, for an index past the last child and for a child that is not
    // an amount, so callers need a single test. The index must not be negative, since only the
    // upper end is compared.
    return pBox && pIndex < pBox->ChildCount() ? dynamic_cast<TPFKwotowe*>(pBox->GetChilds(pIndex)) : nullptr;
}
// The member's own type selects the cast. The member is overwritten in every case, with nullptr
// when the position is missing or holds another type, so an index has to follow the order of the
// parent's children.
template <class T> void Przypisz(T*& pMember, TFormNode* pParent, int pIndex) {
    pMember =
        pParent && pIndex < pParent->ChildCount() ? dynamic_cast<T*>(pParent->GetChilds(pIndex)) : nullptr;
}
// ---------------------------------------------------------------- refund bank account

inline bool Polska(const QString& pKraj) {
    // Letter case is ignored but spaces are not: "Polska" matches, " Polska" does not, and an
    // empty country is not Poland.
    return pKraj.toUpper() == QStringLiteral("POLSKA");
}
// The value has at least two characters and the first two are ASCII letters.
inline bool DwieLitery(const QString& v) {
    // The size is tested first, which keeps v[0] and v[1] in range for short values. A text
    // starting "PL" passes; one starting with digits or "Ł" does not.
    auto litera = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    return v.size() >= 2 && litera(v[0]) && litera(v[1]);
}
// Tells whether another part of the account data is filled in. The asking box passes itself as
// pBezPola, so its own content does not count; a null there would make all five boxes count. The
// casts give the list one element type.
template <class P> bool DaneBanku(TFormNode* n, TPoleFormularza* pBezPola) {
    for (TPoleFormularza* p :
         {static_cast<TPoleFormularza*>(P::Posiadacz(n)), static_cast<TPoleFormularza*>(P::Kraj(n)),
          static_cast<TPoleFormularza*>(P::IBAN(n)), static_cast<TPoleFormularza*>(P::SWIFT(n)),
          static_cast<TPoleFormularza*>(P::Waluta(n))})
        if (p != pBezPola && NiePuste(p)) return true;
    return false;
}

// The holder is either composed from the taxpayer's name or typed by the user, depending on the
// tick box that P::Przepisz returns.
template <class P> class TPosiadaczRachunkuT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        // In the S variant neither the text nor the result flag is touched here.
        if (P::S(this)) return;
        TPFLogiczne* przepisz = P::Przepisz(this);
        if (przepisz && przepisz->GetValue()) {
            const QString imie = P::Imie(this), nazwisko = P::Nazwisko(this);
            // The space is added only between two non-blank parts: "Jan" and "Kowalski" give "Jan
            // Kowalski", while a surname alone gets no leading space.
            const bool oba = !imie.trimmed().isEmpty() && !nazwisko.trimmed().isEmpty();
            SetIsResultField(true);
            SetValue(imie + (oba ? QStringLiteral(" ") : QString()) + nazwisko);
        } else {
            // Clearing the tick drops only the result flag. The name copied earlier stays in the
            // box as ordinary text.
            SetIsResultField(false);
        }
    }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (P::S(this) || !GetIsCheckAllErrors() || NiePuste(this)) return;
        // PIT-28 asks for the holder as soon as other account data is present; PIT-36L asks only
        // when there is also an overpayment to refund.
        if ((P::PIT28 || P::Nadplata(this) > Currency()) && DaneBanku<P>(this, this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano posiadacza rachunku.")));
    }
};

// The country describes a foreign account, so Poland is reported here. An empty country is
// accepted unless a SWIFT code has been given.
template <class P> class TKrajSiedzibyBankuT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (P::S(this) || !GetIsCheckAllErrors()) return;
        if (NiePuste(this) && Polska(GetValue()))
            AddErr(errLow, Komunikat(QStringLiteral("Kraj siedziby banku (oddziału) uzupełnić wyłącznie, gdy "
                                                    "wskazano rachunek zagraniczny.")));
        // This is the counterpart of the SWIFT box's own check: a code without a country is
        // reported here, a foreign country without a code is reported there.
        if (NiePuste(P::SWIFT(this)) && !NiePuste(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano kraju siedziby banku (oddziału) pomimo podania "
                                            "kodu SWIFT (dla rachunku zagranicznego).")));
    }
};

// Checks the account number at two levels: the country prefix depends on the overpayment and on
// checking of all errors, the check-digit test on neither.
template <class P> class TNumerIBANT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // The number is put through NumerIBANDoZapisu before the base class stores it, so the checks
    // below work on that form and not on the text as typed.
    void SetValue(const QString& v) override { TPFTekst::SetValue(NumerIBANDoZapisu(v)); }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (P::S(this)) return;
        const QString nr = GetValue();
        const TUserMsg dwieLitery =
            Komunikat(QStringLiteral("W przypadku wysyłki elektronicznej numer rachunku IBAN powinien "
                                     "zaczynać się od dwuliterowego kodu "
                                     "kraju."));
        if (GetIsCheckAllErrors()) {
            // Without an overpayment an empty number is accepted and only a filled one must start
            // with two letters. With an overpayment, and some other account box filled, a missing
            // number is reported as well.
            if (P::Nadplata(this) <= Currency()) {
                if (NiePuste(this) && !DwieLitery(nr)) AddErr(errLow, dwieLitery);
            } else if (DaneBanku<P>(this, this)) {
                if (!NiePuste(this))
                    AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru IBAN.")));
                else if (!DwieLitery(nr))
                    AddErr(errLow, dwieLitery);
            }
        }
        TPFTekst* kraj = P::Kraj(this);
        // Only accounts held in Poland are verified, and an empty country counts as Poland. The
        // order of the tests matters, because kraj is read only after NiePuste has accepted it.
        if (NiePuste(this) && (!NiePuste(kraj) || Polska(kraj->GetValue())) && CheckIBANCode(nr) != 0)
            AddErr(errMid, Komunikat(QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.")));
    }
};

// The code is required for foreign accounts only, so its checks depend on the country box.
template <class P> class TKodSWIFTT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (P::S(this) || !GetIsCheckAllErrors()) return;
        TPFTekst* kraj = P::Kraj(this);
        // An empty country or Poland means a domestic account, for which neither presence nor
        // length of the code is examined.
        if (!NiePuste(kraj) || Polska(kraj->GetValue())) return;
        // A missing code is reported for both returns, but the length rule applies to PIT-28
        // alone: 7 or 12 characters are reported, while 8 to 11 pass, 9 and 10 included.
        if (!NiePuste(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral("W przypadku rachunku zagranicznego należy podać kod SWIFT.")));
        else if (P::PIT28 && (GetValue().size() < 8 || GetValue().size() > 11))
            AddErr(errLow, Komunikat(QStringLiteral("Kod SWIFT powinien mieć od 8 do 11 znaków (wymaganie "
                                                    "e-wysyłki) - popraw dane.")));
    }
};

// Keeps the base kind's other behaviour and substitutes its own error check.
template <class P> class TWalutaRachunkuT : public UPITClasses::TWalutaProwadzonRachun {
public:
    using UPITClasses::TWalutaProwadzonRachun::TWalutaProwadzonRachun;
    // Replaces the check of the base kind.
    void DoCheckErrors() override {
        // The call names TPFTekst on purpose: going through the direct base would bring back the
        // currency check that this class replaces.
        if (P::S(this)) {
            TPFTekst::DoCheckErrors();
            return;
        }
        // The currency matters only for a refund, so nothing is checked without an overpayment or
        // while the other account boxes are all empty.
        if (P::Nadplata(this) <= Currency() || !DaneBanku<P>(this, this)) return;
        // An unknown code is reported in every check, a missing one only when all errors are
        // checked.
        if (NiePuste(this) && !IsKodWaluty(GetValue()))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Podano błędną walutę, w której prowadzony jest rachunek.")));
        else if (!NiePuste(this) && GetIsCheckAllErrors())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano waluty, w której prowadzony jest rachunek.")));
    }
};

// ---------------------------------------------------------------- exempt revenue, art. 21 ust. 1 pkt 152-154

template <class P, int FPkt> class TUlgaArt21T : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    // FPkt is fixed at compile time and selects both the texts and the extra rule. A ticked box is
    // tested against the taxpayer's data, an unticked one against the matching amount.
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        if (P::S(this)) return;
        const bool all = GetIsCheckAllErrors();
        const QString koniec =
            P::PIT28 ? QStringLiteral(" ustawy o podatku dochodowym.") : QStringLiteral(" ustawy.");
        if (GetValue()) {
            // Only the number of PIT/O annexes is tested here. The message mentions part E and
            // four children, but their presence is not examined at this point.
            if (FPkt == 153 && all && P::LiczbaPITO(this) == 0)
                AddErr(errMid,
                       Komunikat(QStringLiteral(
                           "W przypadku zaznaczenia kwadratu w poz. %s należy do zeznania dołączyć PIT/O z "
                           "wypełnioną częścią E zawierającą dane co najmniej czworga dzieci uprawniających "
                           "do ulgi dla rodzin 4+.")),
                       {NumerPola()});
            // Someone born in 1963 turns 60 in 2023, after tax year 2022, so 1963 is the first
            // year reported and 1962 passes. An unknown year is 0 and passes too. The limit
            // follows the lower of the two ages in the message, as sex is not consulted.
            if (FPkt == 154 && P::RokUrodzenia(this) >= 1963)
                AddErr(errHigh,
                       Komunikat(QStringLiteral(
                           "Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy, "
                           "dotyczy przychodów otrzymanych po ukończeniu 60. roku życia w przypadku "
                           "kobiety i 65. roku życia w przypadku mężczyzny - popraw dane.")));
        } else if (all && NiePuste(P::Kwota(this, FPkt))) {
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie zaznaczono kwadratu w poz. %s pomimo podania kwoty ") +
                             NazwaUlgi() + QStringLiteral(", o której mowa w art. 21 ust. 1 pkt ") +
                             QString::number(FPkt) + koniec),
                   {NumerPola()});
        }
    }
    // The names are in the genitive because they follow "kwoty" in the message. Values other than
    // 152 and 153 get the senior relief's name.
    QString NazwaUlgi() const {
        return FPkt == 152   ? QStringLiteral("ulgi na powrót")
               : FPkt == 153 ? QStringLiteral("ulgi dla rodzin 4+")
                             : QStringLiteral("ulgi dla pracujących seniorów");
    }
};

// The amount box's own check (the PIT-36L box adds its calculation from the annexes).
template <class P> void SprawdzKwoteArt21(TPoleFormularza* pKwota, int pPkt, const QString& pNazwaUlgi) {
    // Covers the opposite case to the tick box's check: the relief is ticked but its amount is
    // empty. Being a free function, it can serve an amount box with a different base class.
    if (P::S(pKwota) || !pKwota->GetIsCheckAllErrors() || NiePuste(pKwota)) return;
    TPFLogiczne* y = P::Ulga(pKwota, pPkt);
    if (!y || !y->GetValue()) return;
    const QString pkt = QString::number(pPkt);
    // The argument lists differ because the PIT-36L text has two %s places: first the tick box's
    // number, then the amount's. A change to either text must keep the number and order of its
    // arguments.
    if (P::PIT28)
        pKwota->AddErr(
            errLow,
            Komunikat(QStringLiteral("Nie podano kwoty ") + pNazwaUlgi +
                      QStringLiteral(", o której mowa w art. 21 ust. 1 pkt ") + pkt +
                      QStringLiteral(" ustawy o podatku dochodowym, pomimo zaznaczenia kwadratu w poz. %s.")),
            {y->NumerPola()});
    else
        pKwota->AddErr(
            errLow,
            Komunikat(QStringLiteral("Nie podano kwoty ") + pNazwaUlgi +
                      QStringLiteral(", o której mowa w art. 21 ust. 1 pkt ") + pkt +
                      QStringLiteral(" ustawy pomimo zaznaczenia kwadratu w poz. %s. Program dopuszcza "
                                     "wpisanie kwot przychodów objętych zwolnieniem na PIT/B w części "
                                     "\"Przychody zwolnione\" - wtedy poz. %s obliczy program.")),
            {y->NumerPola(), pKwota->NumerPola()});
}
// Ties the shared amount check to one point of the article. Its names must stay in step with
// NazwaUlgi, since both messages speak of the same relief.
template <class P, int FPkt> class TKwotaArt21T : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        SprawdzKwoteArt21<P>(this, FPkt,
                             FPkt == 152   ? QStringLiteral("ulgi na powrót")
                             : FPkt == 153 ? QStringLiteral("ulgi dla rodzin 4+")
                                           : QStringLiteral("ulgi dla pracujących seniorów"));
    }
};

// ---------------------------------------------------------------- payment-terminal relief

enum : int { kLimitTerminalUst1Pkt1 = 70, kLimitTerminalUst1Pkt2 = 71, kLimitTerminalUst2 = 72 };

// The option of a choice (0 or 1) is chosen.
inline bool Wybrano(TPFEnum* p, int i) {
    // A missing choice box or one with too few options counts as not chosen, so callers need no
    // null test of their own.
    return p && i < p->EnumCount() && p->GetItems(i)->GetValue();
}
// Distinguishes "nothing chosen" from "the other option chosen", which Wybrano alone cannot do.
inline bool WybranoCos(TPFEnum* p) {
    return Wybrano(p, 0) || Wybrano(p, 1);
}

// The 200 % box.
template <class P> class TDwiescieProcT : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPFKwotowe* e = P::Wydatki(this);
        // Option 1 of the expense type is the one that earns the double amount: 500 becomes 1,000.
        // In other cases the box is emptied, so an amount from an earlier choice does not linger.
        if (NiePuste(e) && Wybrano(P::RodzajWydatkow(this), 1))
            SetValue(e->GetValue() * 2);
        else
            SetEmpty(true);
    }
};

// The relief box; the calculation's messages go to the expenses box on PIT-28, and partly to the relief
// box on PIT-36L.
template <class P> class TTerminalPlatniczyT : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The result is the smallest of the base amount, the statutory limit and the income cap,
    // applied in that order. With expenses of 3,000, a limit of 2,500 and a cap of 1,800, the box
    // gets 1,800 and only the income message is added.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPFKwotowe* e = P::Wydatki(this);
        if (!NiePuste(e)) {
            SetEmpty(true);
            return;
        }
        TPFEnum* k = P::RodzajWydatkow(this);
        TPFEnum* pod = P::RodzajPodatnika(this);
        Currency wynik = e->GetValue();
        // Holds the kind of the limit that cut the amount. It stays 0 when none did, and so serves
        // as the flag for the message below.
        int rodzajLimitu = 0;
        // This means that option 1 is chosen and option 0 is not; if both were set, option 0 would
        // win. The base is then the 200 % box and not the expenses.
        if (WybranoCos(k) && !Wybrano(k, 0)) {
            const Currency d = P::Dwiescie(this)->GetValue();
            const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitTerminalUst2, 2022);
            // An amount equal to the limit is kept without a message. Doubled expenses of 2,400
            // against a limit of 2,000 give 2,000.
            if (d <= limit)
                wynik = d;
            else {
                wynik = limit;
                rodzajLimitu = kLimitTerminalUst2;
            }
        } else if (Wybrano(k, 0) && WybranoCos(pod)) {
            // The kind of taxpayer picks one of two limits. Until it is chosen, the full expenses
            // go on to the income cap and the check of the taxpayer box asks for the choice.
            const int rodzaj = Wybrano(pod, 0) ? kLimitTerminalUst1Pkt1 : kLimitTerminalUst1Pkt2;
            const Currency limit = GlobalSettings()->LimitPodatkowy(rodzaj, 2022);
            if (e->GetValue() > limit) {
                wynik = limit;
                rodzajLimitu = rodzaj;
            }
        }
        TUserMsg m;
        QVariantList arg;
        // The policy may give no cap, which counts as zero. The same call receives m and arg, and
        // this box's number is then put in front as the first message argument.
        const Currency c = P::LimitDochodowy(this, m, arg).value_or(Currency());
        arg.prepend(NumerPola());
        TPoleFormularza* naE = e;
        bool dochodowy = false;
        // On PIT-28 a cap of zero or less gives 0 and the income message even if the amount was
        // already 0. PIT-36L reacts only when the amount exceeds the cap, and a negative cap, say
        // -300, becomes 0 there.
        if (P::PIT28) {
            if (c <= Currency()) {
                wynik = Currency();
                dochodowy = true;
            } else if (wynik > c) {
                wynik = c;
                dochodowy = true;
            }
        } else if (wynik > c) {
            wynik = ZeroGdyUjemna(c);
            dochodowy = true;
        }
        // The two messages exclude each other: once income has reduced the amount, the statutory
        // limit no longer explains the figure shown.
        if (dochodowy)
            naE->AddInfo(m, arg);
        else if (rodzajLimitu) {
            // On PIT-36L only the limit for option 0 of the taxpayer kind is reported at the
            // expenses; the other two are reported at the relief.
            TPoleFormularza* gdzie = (P::PIT28 || rodzajLimitu == kLimitTerminalUst1Pkt1) ? naE : this;
            gdzie->AddInfo(
                Komunikat(QStringLiteral("Skorygowano kwotę w poz. %s do wysokości limitu %s zł.")),
                {NumerPola(), GlobalSettings()->LimitPodatkowyAsText(rodzajLimitu, 2022)});
        }
        SetValue(wynik);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPFKwotowe* e = P::Wydatki(this);
        if (!GetIsCheckAllErrors() || NiePuste(e)) return;
        // Looks for choices made without an amount and reports them at the empty expenses box,
        // where the user has to act. The two texts differ only in the spaces before the dash, so
        // merging them would change one return's message.
        if (WybranoCos(P::RodzajWydatkow(this)) || WybranoCos(P::RodzajPodatnika(this)))
            e->AddErr(
                errLow,
                Komunikat(P::PIT28
                              ? QStringLiteral("Zaznaczono rodzaj wydatków i/lub rodzaj podatnika, a nie "
                                               "podano kwoty w poz. %s - popraw dane.")
                              : QStringLiteral("Zaznaczono rodzaj wydatków i/lub rodzaj podatnika, a nie "
                                               "podano kwoty w poz. %s  - popraw dane.")),
                {e->NumerPola()});
    }
};

// Together with the next function this works the other way round from the check above: the
// expenses are given and a choice is missing.
template <class P> void SprawdzRodzajWydatkow(TPFEnum* k) {
    if (k->GetIsCheckAllErrors() && NiePuste(P::Wydatki(k)) && !WybranoCos(k))
        k->AddErr(errLow, Komunikat(QStringLiteral("Nie określono rodzaju wydatków.")));
}
template <class P> void SprawdzRodzajPodatnika(TPFEnum* pod) {
    if (!pod->GetIsCheckAllErrors() || !NiePuste(P::Wydatki(pod))) return;
    // The kind of taxpayer belongs to expense option 0 only. With that option it is required; with
    // option 1, or with no option, a chosen kind is reported as superfluous.
    const bool ust1 = Wybrano(P::RodzajWydatkow(pod), 0);
    if (ust1 && !WybranoCos(pod))
        pod->AddErr(errLow, Komunikat(QStringLiteral("Nie określono rodzaju podatnika.")));
    else if (!ust1 && WybranoCos(pod))
        pod->AddErr(errLow,
                    Komunikat(QStringLiteral("Rodzaj podatnika określa się tylko w przypadku zaznaczenia "
                                             "\"wydatki określone w art. 26hd ust. 1 ustawy o podatku "
                                             "dochodowym\" - popraw dane.")));
}

} // namespace Ex2022::UBlokiRyczaltu
