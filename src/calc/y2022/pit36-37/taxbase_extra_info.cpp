// The additional information of a person: declarations, the year of the art. 44 ust. 7a exemption and
// the exempt revenue of art. 21 ust. 1 pkt 148, 152, 153 and 154 with its limits.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_statements.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pit36-37/taxbase_refund_26ea.h"

using Ex2022::Komunikat;

// Each use makes a class of its own that adds nothing to its base but the inherited constructors,
// so a box can have its own type in CreateObj without repeating the body. The closing semicolon is
// part of the macro, which is why the uses below have none.
#define RYCO_TB_PLAIN(Klasa, Baza)                                                                           \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
RYCO_TB_PLAIN(TPIT36_WybMetUstalDatPowstPrzychArt14Ust1j, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybMetUstalRoznKursArt14bUst2, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybrKwartSposWplacZalArt44Ust3g, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt, TPFLogiczne)
#undef RYCO_TB_PLAIN

// The declarations of the four reliefs: checked against the birth date, the exempt amounts and the
// annexes whenever they are calculated (both passes); they never change a value.
class TPIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
};
// The exemption of art. 21 ust. 1 pkt 63a or 63b asks for the person's PIT/SE (PIT-36 only).
class TPIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};

namespace taxbase_extra_info_cpp {

// Working data for one check of one declaration box, filled by Deklaracja and passed on by
// reference. The pointers are borrowed from the form and are not released here.
struct TDeklaracja {
    TPFLogiczne* Pole = nullptr;
    TPITSkala* Zeznanie = nullptr;
    TDodatkoweInformacjePodatnika* Sekcja = nullptr;
    // The flags keep their false values when Deklaracja gives up early. PIT36S is read without
    // regard to PIT36, and ZwyklyPIT36 is not simply "PIT36 without PIT36S": it also needs the
    // JestemPIT36 box to be ticked.
    bool PIT37 = false, PIT36 = false, PIT36S = false, ZwyklyPIT36 = false;
};

// The context of a declaration box; nothing when the box's column may not be filled.
bool Deklaracja(TPFLogiczne* pPole, TDeklaracja& d) {
    // The pointers are stored before the test, so after a false result Zeznanie or Sekcja may be
    // null and the flags are not set. Callers must leave at once in that case.
    d.Pole = pPole;
    d.Zeznanie = TbZeznanie(pPole);
    // The section must be the direct parent of the box. Under another kind of parent the cast
    // gives null and the declaration goes unchecked.
    d.Sekcja = dynamic_cast<TDodatkoweInformacjePodatnika*>(pPole->Parent());
    // The order matters: the null tests stand before the call on Zeznanie.
    if (!d.Zeznanie || !d.Sekcja || !d.Zeznanie->WarunekWypelnianiaMalzonka(pPole)) return false;
    d.PIT37 = d.Zeznanie->CzyPIT37();
    d.PIT36 = d.Zeznanie->CzyPIT36();
    d.PIT36S = d.Zeznanie->GetSTypeFormul();
    // PITSkala_CzymJestemDlaPIT36 is tested for null before its box is read; without that object
    // the form does not count as an ordinary PIT-36.
    d.ZwyklyPIT36 = d.PIT36 && d.Zeznanie->PITSkala_CzymJestemDlaPIT36 &&
                    d.Zeznanie->PITSkala_CzymJestemDlaPIT36->JestemPIT36->GetValue();
    return true;
}

// The year of the person's birth date; an empty date counts as 1899.
int RokUrodzenia(const TDeklaracja& d) {
    // Each link may be missing: no identification data, no entry for this person or no date field
    // all end in an invalid QDate, just like an empty date.
    auto* dane =
        d.Zeznanie->DaneIdentyfikacyjneOsobyFizycznej
            ? d.Zeznanie->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(TbOsoba(d.Pole))
            : nullptr;
    // The fallback year acts differently in the two age checks. 1899 <= 1995 holds, so a ticked
    // pkt 148 box without a birth date gets the age message; 1899 >= 1963 does not, so the pkt 154
    // box stays silent.
    const QDate data = dane && dane->DataUrodzenia ? dane->DataUrodzenia->GetDate() : QDate();
    return data.isValid() ? data.year() : 1899;
}

// Lists the amount boxes that belong to one relief. The order is also the order of the position
// numbers in the messages, and the length must fit the chosen text: pkt 148 gives four boxes, the
// others three, or four with pZDG.
QList<TPoleFormularza*> Kwoty(const TDeklaracja& d, int pPunkt, bool pZDG) {
    TDodatkoweInformacjePodatnika* s = d.Sekcja;
    // Picks the part of an income group that belongs to the relief. A number other than 148, 152
    // or 153 falls through to Pkt154.
    auto czesc = [pPunkt](TTbPrzychodZwolniony* t) -> TPoleFormularza* {
        return pPunkt == 148 ? t->Pkt148 : pPunkt == 152 ? t->Pkt152 : pPunkt == 153 ? t->Pkt153 : t->Pkt154;
    };
    // Pkt 148 ignores pZDG: its fourth box is the one for graduate practice and pupil
    // traineeships, which has no parts and is taken whole.
    if (pPunkt == 148)
        return {czesc(s->PIT36PIT37_PrzychZwolnOdPodatStosPrac),
                czesc(s->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8),
                s->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn,
                czesc(s->PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn)};
    QList<TPoleFormularza*> l{czesc(s->PIT36PIT37_PrzychZwolnOdPodatStosPrac),
                              czesc(s->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8),
                              czesc(s->PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn)};
    if (pZDG) l << czesc(s->PIT36_PrzychZwolnOdPodatZPDG);
    return l;
}

bool JakasWypelniona(const QList<TPoleFormularza*>& pPola) {
    // There is no early return, and the call stands to the left of ||. With the operands swapped,
    // a filled first box would stop the reading of those after it, and a later change in them
    // might not bring this check back.
    bool jest = false;
    for (TPoleFormularza* p : pPola)
        jest = NiePuste(p) || jest; // every box read, so each becomes a provider
    return jest;
}

void Dolacz(const TDeklaracja& d, TErrorWeight pWaga, TUserMsgWeight pMsg, bool pWszystko,
            const QString& pTekst, const QList<TPoleFormularza*>& pPola, const QVariantList& pDalej = {}) {
    // The arguments follow the placeholders of the text: first the declaration's own position,
    // then the listed boxes, then pDalej. Three boxes make four arguments, which is what kB3 and
    // kC3 take; four boxes make five, for kB4 and kC4.
    QVariantList args{SkalaNumerPola(d.Pole)};
    for (TPoleFormularza* p : pPola)
        args << (p ? SkalaNumerPola(p) : QString());
    args << pDalej;
    d.Pole->AddErr(pWaga, Komunikat(pMsg, pWszystko, pTekst), args);
}

// In these four texts the first placeholder is the declaration box and the rest are the amount
// boxes in the order given by Kwoty. A placeholder added or removed here needs the same change in
// the list passed to B or C.
const QString kB3 =
    QStringLiteral("Zaznaczono kwadrat w poz. %s, a nie podano kwoty przychodu objętego zwolnieniem "
                   "przynajmniej w jednej z poz. %s i/lub %s i/lub %s.");
const QString kB4 =
    QStringLiteral("Zaznaczono kwadrat w poz. %s, a nie podano kwoty przychodu objętego zwolnieniem "
                   "przynajmniej w jednej z poz. %s i/lub %s i/lub %s i/lub %s. Program dopuszcza "
                   "wpisanie kwot przychodów objętych zwolnieniem na załącznikach (PIT/B i/lub PIT/ZG) w "
                   "części \"Przychody zwolnione\" - wtedy odpowiednią pozycję na zeznaniu obliczy "
                   "program.");
const QString kC3 =
    QStringLiteral("Nie zaznaczono kwadratu w poz. %s pomimo wypełnienia przynajmniej jednej z poz. %s, "
                   "%s, %s (dane wykazane przez użytkownika lub/i przeniesione przez program z "
                   "formularza(-y) PIT-11 lub/i PIT-40A/11A).");
const QString kC4 =
    QStringLiteral("Nie zaznaczono kwadratu w poz. %s pomimo wypełnienia przynajmniej jednej z poz. %s, "
                   "%s, %s, %s (dane wykazane przez użytkownika lub/i przeniesione przez program z "
                   "formularza(-y) PIT-11 lub/i PIT-40A/11A).");

// For a ticked box without an amount. pCztery must agree with the length of pPola: true for four
// boxes, false for three, since it only chooses the text.
void B(const TDeklaracja& d, const QList<TPoleFormularza*>& pPola, bool pCztery) {
    Dolacz(d, errLow, TUserMsgWeight::Low, true, pCztery ? kB4 : kB3, pPola);
}
// The opposite case, an amount without a tick. The rule for pCztery is the same as in B.
void C(const TDeklaracja& d, const QList<TPoleFormularza*>& pPola, bool pCztery) {
    Dolacz(d, errLow, TUserMsgWeight::Low, true, pCztery ? kC4 : kC3, pPola);
}

// Ticked: B when no amount is filled; not ticked: C when one is (three amounts on PIT-37, four on an
// ordinary PIT-36; on PIT-37 the business box is not looked at).
void SprawdzKwoty(const TDeklaracja& d, int pPunkt, bool pInnyZwrotB4) {
    // The tick and the amounts must agree, so two of the four combinations are silent: ticked with
    // an amount, and unticked with none. pInnyZwrotB4 concerns the missing amount alone: it lets
    // that message out on a form other than PIT-37 which is not an ordinary PIT-36.
    const bool zaznaczone = d.Pole->GetValue();
    if (d.PIT37) {
        const QList<TPoleFormularza*> trzy = Kwoty(d, pPunkt, false);
        const bool jest = JakasWypelniona(trzy);
        if (zaznaczone && !jest)
            B(d, trzy, false);
        else if (!zaznaczone && jest)
            C(d, trzy, false);
        return;
    }
    const QList<TPoleFormularza*> cztery = Kwoty(d, pPunkt, true);
    // Worked out before the kind of form is tested, so the boxes are read even where no message
    // can follow.
    const bool jest = JakasWypelniona(cztery);
    if (zaznaczone && !jest && (d.ZwyklyPIT36 || pInnyZwrotB4))
        B(d, cztery, true);
    else if (!zaznaczone && jest && d.ZwyklyPIT36)
        C(d, cztery, true);
}

} // namespace taxbase_extra_info_cpp

// Does not go through SprawdzKwoty, because this relief has four boxes on PIT-37 too, has its own
// text for a missing amount, and is checked on a PIT-36 whether or not ZwyklyPIT36 is set. The
// base calculation comes first, so the checks look at the value it leaves.
void TPIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148::DoCalculate() {
    using namespace taxbase_extra_info_cpp;
    TPFLogiczne::DoCalculate();
    TDeklaracja d;
    if (!Deklaracja(this, d) || !(d.PIT37 || (d.PIT36 && !d.PIT36S))) return;
    const QList<TPoleFormularza*> kwoty = Kwoty(d, 148, false);
    // Read before the branches, so the amounts are consulted even when the age message ends the
    // method.
    const bool jest = JakasWypelniona(kwoty);
    if (GetValue()) {
        // A person born in 1995 turned 26 in 2021, before the tax year 2022. One born in 1996
        // turns 26 during 2022 and may still have exempt revenue from before the birthday, so 1996
        // passes.
        if (RokUrodzenia(d) <= 1995) {
            Dolacz(
                d, errHigh, TUserMsgWeight::High, false,
                QStringLiteral(
                    "Kwadrat w poz. %s dotyczy przychodów otrzymanych do ukończenia 26. roku życia - popraw "
                    "dane (np. w polu na datę urodzenia)."),
                {});
            // The age message stands alone: while the birth date contradicts the tick, a missing
            // amount is not reported as well.
            return;
        }
        // The text has six placeholders: this box, four amounts and an ending. On PIT-37 the
        // ending is an empty string, but it must still be passed to fill the last place.
        if (!jest)
            Dolacz(d, errLow, TUserMsgWeight::Low, true,
                   QStringLiteral(
                       "Zaznaczono kwadrat w poz. %s, a nie podano kwoty przychodu objętego zwolnieniem "
                       "przynajmniej w jednej z poz. %s i/lub %s i/lub %s i/lub %s.%s"),
                   kwoty,
                   {d.PIT37
                        ? QString()
                        : QStringLiteral(
                              " Program dopuszcza wpisanie kwot przychodów objętych zwolnieniem na "
                              "załącznikach (PIT/ZG) w części \"Przychody zwolnione\" - wtedy odpowiednią "
                              "pozycję na zeznaniu obliczy program.")});
    } else if (jest) {
        // The four-box text fits on PIT-37 as well, since Kwoty returns four boxes for pkt 148 on
        // both forms.
        C(d, kwoty, true);
    }
}

void TPIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152::DoCalculate() {
    using namespace taxbase_extra_info_cpp;
    TPFLogiczne::DoCalculate();
    TDeklaracja d;
    // This relief has no age or annex condition here, only the agreement of tick and amounts. With
    // false as the last argument, a form that is neither PIT-37 nor an ordinary PIT-36 has its
    // boxes read but gets no message.
    if (Deklaracja(this, d)) SprawdzKwoty(d, 152, false);
}

void TPIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153::DoCalculate() {
    using namespace taxbase_extra_info_cpp;
    TPFLogiczne::DoCalculate();
    TDeklaracja d;
    // The annex test that follows needs an existing RycoO with a count of 0; a null RycoO raises
    // nothing. Its message does not end the method, so one tick can bring both the PIT/O message
    // and the one about missing amounts.
    if (!Deklaracja(this, d) || d.PIT36S) return;
    // The number of children in the PIT/O is not examined.
    if (GetValue() && d.Zeznanie->RycoO && d.Zeznanie->RycoO->Count() == 0)
        Dolacz(
            d, errMid, TUserMsgWeight::Mid, true,
            QStringLiteral(
                "W przypadku zaznaczenia kwadratu w poz. %s należy do zeznania dołączyć PIT/O z wypełnioną "
                "częścią E zawierającą dane co najmniej czworga dzieci uprawniających do ulgi dla rodzin "
                "4+."),
            {});
    // True lets the missing-amount message appear on a PIT-36 that is not marked as an ordinary
    // one. The message about a missing tick still needs ZwyklyPIT36.
    SprawdzKwoty(d, 153, true);
}

void TPIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154::DoCalculate() {
    using namespace taxbase_extra_info_cpp;
    TPFLogiczne::DoCalculate();
    TDeklaracja d;
    // The year limit below follows from the lower age: someone born in 1962 reaches 60 in 2022,
    // while someone born in 1963 is 59 at most in that year.
    if (!Deklaracja(this, d) || !(d.PIT37 || d.ZwyklyPIT36)) return;
    // The person's sex is not examined: every birth year up to 1962 is accepted.
    if (GetValue() && RokUrodzenia(d) >= 1963)
        Dolacz(
            d, errHigh, TUserMsgWeight::High, false,
            QStringLiteral("Kwadrat w poz. %s dotyczy przychodów otrzymanych po ukończeniu 60. roku życia w "
                           "przypadku kobiety i 65. roku życia w przypadku mężczyzny - popraw dane."),
            {});
    // Unlike in the pkt 148 check, the amounts are compared even after an age message. The guard
    // above has left just PIT-37 and ordinary PIT-36, so the last argument makes no difference
    // here.
    SprawdzKwoty(d, 154, false);
}

// Runs with the error checks and not with the calculation, unlike the four relief declarations. It
// asks for the annex of the person in whose column the box stands.
void TPIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b::DoCheckErrors() {
    using namespace taxbase_extra_info_cpp;
    TPFLogiczne::DoCheckErrors();
    TDeklaracja d;
    if (!Deklaracja(this, d) || d.PIT37 || !GetValue()) return;
    const TKogoDane k = TbOsoba(this);
    // A missing RycoSE and a missing entry for the person both give null, which counts as no
    // annex.
    TPIT36_RycoSE* se = d.Zeznanie->RycoSE ? d.Zeznanie->RycoSE->RycoSEOsoby(k) : nullptr;
    if (se && se->Count() > 0) return;
    const bool wlasna = TbOsobaWlasna(this);
    TPIT36PIT37_SposOpodatkowania* sposob = d.Zeznanie->PIT36PIT37_SposOpodatkowania;
    // A form without the taxation-method section counts as not joint. Joint taxation with a living
    // spouse and with a deceased one are treated alike.
    const bool wspolnie = sposob && (sposob->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue() ||
                                     sposob->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue());
    // The spouse's column matters only under joint taxation; the person's own column is checked in
    // either case.
    if (!wlasna && !wspolnie) return;
    // The ending begins with a space because it follows "PIT/SE" directly: the text closes with
    // "PIT/SE podatnika." or "PIT/SE małżonka.", and on PIT-36S with "PIT/SE.".
    const QString osoba = d.PIT36S ? QString()
                          : wlasna ? QStringLiteral(" podatnika")
                                   : QStringLiteral(" małżonka");
    // There are no amount boxes to name, so the list is empty and the ending goes in as the
    // further argument, filling the second placeholder.
    Dolacz(d, errLow, TUserMsgWeight::Low, true,
           QStringLiteral("W przypadku zaznaczenia kwadratu w poz. %s należy wypełnić załącznik PIT/SE%s."),
           {}, {osoba});
}

// The year of the art. 44 ust. 7a exemption: always the user's entry.
class TPIT36_RokZwolnieniaArt44Ust7a : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    // The lower bound is only 0; whether the year fits the five-year rule is judged in
    // DoCheckErrors.
    int32_t Min() override { return 0; }
    void AfterCalculate() override {
        TPFNumeryczne::AfterCalculate();
        // Set after the base step, so that whatever the base does with the flag, the box ends up
        // as an entry and not a result.
        SetIsResultField(false);
    }

protected:
    void DoCheckErrors() override;
};

// Checks the year together with the tick for the exemption used in one of the five preceding
// years: a tick needs a year, and the year must be near enough to 2022.
void TPIT36_RokZwolnieniaArt44Ust7a::DoCheckErrors() {
    TPFNumeryczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!InCheckPass() || !r) return;
    const bool wlasna = TbOsobaWlasna(this);
    // Word forms for the two messages: t1 ends the one about a missing year, t2 and t3 say in the
    // other whose exemption it is and who used it. They differ by grammatical case, so one cannot
    // stand in for the other.
    QString t1, t2, t3;
    // On PIT-36S t1 stays empty and the user of the exemption is named as the deceased
    // entrepreneur. This branch comes first, so it wins over the choice by column.
    if (r->CzyPIT36() && r->GetSTypeFormul()) {
        t2 = QStringLiteral("podatnika");
        t3 = QStringLiteral("zmarły przedsiębiorca");
    } else if (wlasna) {
        t1 = QStringLiteral(" dotyczący podatnika");
        t2 = QStringLiteral("podatnika");
        t3 = QStringLiteral("podatnik");
    } else {
        t1 = QStringLiteral(" dotyczący małżonka");
        t2 = QStringLiteral("małżonka");
        t3 = QStringLiteral("małżonek");
    }
    // The method does not return here: a spouse's column that may not be filled still goes through
    // the checks below.
    if (!wlasna && !r->WypelnianiePolMalzonkaDozwolone()) KomunikatPolaWypelnionegoPrzezUzytkownika(r, this);
    TDodatkoweInformacjePodatnika* a = r->DodatkoweInformacje->DodatkoweInformacjeOsoby(TbOsoba(this));
    // Without the tick the year is not judged at all, whatever it holds; on PIT-37 the rule does
    // not apply.
    if (r->CzyPIT37() || !a || !a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->GetValue()) return;
    if (GetEmpty()) {
        // Either entry may be the wrong one, so the message names both positions. It does not
        // depend on CheckAllErrors, unlike the range test below.
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, false,
                         QStringLiteral(
                             "Nie wypełniono poz. %s albo w poz. %s niepotrzebnie zaznaczono kwadrat%s.")),
               {SkalaNumerPola(this), SkalaNumerPola(a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a), t1});
    } else if (GlobalSettings()->CheckAllErrors() && (GetValue() > 2021 || GetValue() <= 2016)) {
        // Years 2017 to 2021 pass. An exemption used in 2017 is added back in 2018 to 2022, which
        // still takes in this tax year; one used in 2016 ended with 2021, and one used in 2022
        // starts only in 2023.
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral(
                          "Zwolnienie %s, o którym mowa w art. 44 ust.7a ustawy, można doliczać przez 5 lat "
                          "następujących bezpośrednio po roku, w którym %s korzystał ze zwolnienia.")),
            {t2, t3});
    }
}

// Creates the boxes of one person's section. The declarations find their section through Parent(),
// so they must be created directly under this object. The amount groups have to exist before the
// two lists at the end are built from them.
void TDodatkoweInformacjePodatnika::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_InfDodat_PrzychWylacznieZEmerZagr = CreateObj<TPIT36_InfDodat_PrzychWylacznieZEmerZagr>(
        this, QStringLiteral("uzyskiwał przychody wyłącznie z emerytury - renty zagranicznej"));
    PIT36_InfDodat_RokZwolnienieArt44Ust7a = CreateObj<TPIT36_InfDodat_RokZwolnienieArt44Ust7a>(
        this, QStringLiteral("korzysta, w roku podatkowym, za który składane jest zeznanie, ze zwolnienia na "
                             "podstawie art. 44 ust. 7a ustawy"));
    PIT36_InfDodat_5LatZwolnienieArt44Ust7a = CreateObj<TPIT36_InfDodat_5LatZwolnienieArt44Ust7a>(
        this,
        QStringLiteral("korzystał, w jednym z pięciu lat poprzedzających rok, za który składane jest "
                       "zeznanie, ze zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym, za "
                       "który składane jest zeznanie, dokonuje doliczenia na podstawie art. 44 ust. 7f "
                       "ustawy"));
    PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea = CreateObj<TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea>(
        this, QStringLiteral("występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy"));
    // This box and the APA-P one use TPFLogiczne directly, as they need no checks of their own.
    PIT36_ZrezygZWplacZaliczUproszczArt52r = CreateObj<TPFLogiczne>(
        this,
        QStringLiteral("zrezygnował w trakcie roku podatkowego z wpłacania zaliczek w formie uproszczonej na "
                       "podstawie art. 52r ustawy"));
    PIT36_ZlozylSprawozdAPAP = CreateObj<TPFLogiczne>(
        this, QStringLiteral("złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P"));
    // The caption is put together once, at creation, so FPodatnikOnForm must already say whose
    // column this is.
    PIT36_RokZwolnieniaArt44Ust7a = CreateObj<TPIT36_RokZwolnieniaArt44Ust7a>(
        this, QStringLiteral("Rok (w którym ") +
                  (FPodatnikOnForm ? QStringLiteral("podatnik") : QStringLiteral("małżonek")) +
                  QStringLiteral(" korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)"));
    PIT36_WybMetUstalDatPowstPrzychArt14Ust1j = CreateObj<TPIT36_WybMetUstalDatPowstPrzychArt14Ust1j>(
        this, QStringLiteral(
                  "wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy"));
    PIT36_WybMetUstalRoznKursArt14bUst2 = CreateObj<TPIT36_WybMetUstalRoznKursArt14bUst2>(
        this,
        QStringLiteral("wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"));
    PIT36_RezygnZeStosUstalRoznKursArt14bUst2 = CreateObj<TPIT36_RezygnZeStosUstalRoznKursArt14bUst2>(
        this, QStringLiteral("rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w "
                             "art. 14b ust. 2 ustawy"));
    PIT36_WybProwadzKsiagRachArt24aUst5 = CreateObj<TPIT36_WybProwadzKsiagRachArt24aUst5>(
        this, QStringLiteral("wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy"));
    PIT36_WybrKwartSposWplacZalArt44Ust3g = CreateObj<TPIT36_WybrKwartSposWplacZalArt44Ust3g>(
        this,
        QStringLiteral("wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy"));
    PIT36_WybWplacZalFormUproszczonArt44Ust6b = CreateObj<TPIT36_WybWplacZalFormUproszczonArt44Ust6b>(
        this, QStringLiteral(
                  "wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy"));
    PIT36PIT37_PrzychZwolnOdPodatStosPrac = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatStosPrac>(
        this,
        QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego "
                       "stosunku pracy"));
    PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8>(
        this, QStringLiteral("Przychody z umów zlecenia, o których mowa w art. 13 pkt. 8 ustawy"));
    PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn>(
        this, QStringLiteral("Przychody z praktyk absolwenckich i staży uczniowskich"));
    PIT36_ppSumaWplaconychZaliczek = CreateObj<TPIT36_ppSumaWplaconychZaliczek>(
        this, QStringLiteral(
                  "Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku, o "
                  "którym mowa w art. 30g ustawy"));
    PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148 = CreateObj<TPIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148>(this);
    PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152 = CreateObj<TPIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152>(this);
    PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153 =
        CreateObj<TPIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153>(this);
    PIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154 =
        CreateObj<TPIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154>(this);
    PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn =
        CreateObj<TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn>(this);
    PIT36_PrzychZwolnOdPodatZPDG = CreateObj<TPIT36_PrzychZwolnOdPodatZPDG>(this);
    PIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b = CreateObj<TPIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b>(this);
    PIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo>(this);
    PIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo>(this);
    PIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt>(this);
    PIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt>(this);
    PIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt>(this);

    // The base type gives access to the Pkt148 to Pkt154 parts. The pointers are copied into the
    // lists now, so the groups and their parts must already be in place.
    TTbPrzychodZwolniony* sp = PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    TTbPrzychodZwolniony* uz = PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8;
    TTbPrzychodZwolniony* zm = PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn;
    TTbPrzychodZwolniony* dg = PIT36_PrzychZwolnOdPodatZPDG;
    // The order is significant: PierwszeZDanymi walks the list from the front, so it decides which
    // box receives the message about the joint limit. These thirteen boxes serve PIT-37.
    FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9 = {
        sp->Pkt148, sp->Pkt152, sp->Pkt153,
        sp->Pkt154, uz->Pkt148, uz->Pkt152,
        uz->Pkt153, uz->Pkt154, PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn,
        zm->Pkt148, zm->Pkt152, zm->Pkt153,
        zm->Pkt154};
    // A separate copy for PIT-36; extending it leaves the first list unchanged. The business group
    // adds three parts and not four, as its Pkt148 takes no part in the checks here, which makes
    // sixteen boxes.
    FList_974CA0EE_6A1B_4835_800E_F7F02135E967 = FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9;
    FList_974CA0EE_6A1B_4835_800E_F7F02135E967 << dg->Pkt152 << dg->Pkt153 << dg->Pkt154;
}

namespace taxbase_extra_info_cpp {

// Stops at the first filled box, so the order of the list chooses the place of the message. Null
// means that no box holds data.
TPoleFormularza* PierwszeZDanymi(const QList<TPoleFormularza*>& pPola) {
    for (TPoleFormularza* p : pPola)
        if (NiePuste(p)) return p;
    return nullptr;
}

// The lists carry the general box type, so each box is cast to the amount type before its value is
// added.
Currency SumaPol(const QList<TPoleFormularza*>& pPola) {
    Currency s;
    for (TPoleFormularza* p : pPola)
        s += WartoscNiePustego(dynamic_cast<TPFKwotowe*>(p));
    return s;
}

// One block of the relief limits: the message goes to the first box that holds data.
void SprawdzBlok(const QList<TPoleFormularza*>& pPola, Currency pLimit, const QString& pTekst,
                 TPoleFormularza* pCel = nullptr) {
    // A given pCel takes precedence. The joint limit uses this to add up whole groups while
    // showing the message at a single part.
    TPoleFormularza* cel = pCel ? pCel : PierwszeZDanymi(pPola);
    // A sum equal to the limit is accepted. With a limit of 100, boxes of 60 and 40 pass, while 60
    // and 41 bring the message. Without a box to attach it to, nothing is reported.
    if (!cel || SumaPol(pPola) <= pLimit) return;
    QVariantList args;
    for (TPoleFormularza* p : pPola)
        args << SkalaNumerPola(p);
    // The limit goes last because its %m stands in kOgon, after the position numbers. The text
    // must therefore have as many %s as pPola has boxes.
    args << TbKw(pLimit);
    cel->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, pTekst), args);
}

// Common ending of the limit messages. It starts with a space, as it is joined straight to the
// last position number.
const QString kOgon = QStringLiteral(" przekracza limit %m zł. Nadwyżka ponad kwotę objętą zwolnieniem "
                                     "podlega opodatkowaniu (należy ją wykazać w "
                                     "części \"Dochody / straty ze źródeł przychodów\").");

} // namespace taxbase_extra_info_cpp

// Works in three stages: the limit of each relief, the joint limit when at least two reliefs are
// declared, and the limit that ties exempt employment revenue to the 50% costs. The stages are
// independent, so one section can receive several messages.
void TDodatkoweInformacjePodatnika::DoCheckErrors() {
    using namespace taxbase_extra_info_cpp;
    TSkalaOsoba::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!InCheckPass() || !r) return;
    // A spouse's section that may not be filled is skipped as a whole.
    if (!FPodatnikOnForm && !r->WypelnianiePolMalzonkaDozwolone()) return;
    const bool pit37 = r->CzyPIT37();
    const bool pit36 = r->CzyPIT36() && !r->GetSTypeFormul();
    auto* sp = PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    auto* uz = PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8;
    auto* zm = PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn;
    auto* dg = PIT36_PrzychZwolnOdPodatZPDG;
    const QString cztery = QStringLiteral("Suma kwot z poz. %s, poz. %s, poz. %s i poz. %s") + kOgon;
    const QString trzy = QStringLiteral("Suma kwot z poz. %s, poz. %s i poz. %s") + kOgon;
    if (pit37 || pit36) {
        // The per-relief limits look at the amounts and not at the ticks, so an excess is reported
        // even for a relief that was not declared.
        SprawdzBlok({sp->Pkt148, uz->Pkt148, PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, zm->Pkt148},
                    TbLimit(this, 57), cztery);
        // Paired by index with the parts chosen below: 58 with Pkt152, 59 with Pkt153, 60 with
        // Pkt154. The two orders must change together.
        const int rodzaje[] = {58, 59, 60};
        for (int i = 0; i < 3; ++i) {
            auto czesc = [i](TTbPrzychodZwolniony* p) {
                return i == 0 ? p->Pkt152 : i == 1 ? p->Pkt153 : p->Pkt154;
            };
            // The business part counts on PIT-36 only, as in SprawdzKwoty; the text changes with
            // the number of boxes.
            if (pit37)
                SprawdzBlok({czesc(sp), czesc(uz), czesc(zm)}, TbLimit(this, rodzaje[i]), trzy);
            else
                SprawdzBlok({czesc(sp), czesc(uz), czesc(zm), czesc(dg)}, TbLimit(this, rodzaje[i]), cztery);
        }
        int flagi = 0;
        for (TPFLogiczne* f :
             {PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148, PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152,
              PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153, PIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154})
            flagi += f->GetValue() ? 1 : 0;
        // With a single tick the limit of that relief is enough. Ticks for pkt 148 and pkt 153,
        // for example, give flagi = 2 and bring in the joint limit.
        if (flagi >= 2) {
            // Here the group boxes themselves are added up, not their parts, giving four amounts
            // on PIT-37 and five on PIT-36.
            QList<TPoleFormularza*> razem{sp, uz, PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, zm};
            if (!pit37) razem << dg;
            // The message belongs at a part that holds data, so the target is looked up in the
            // lists of parts. Left to itself, SprawdzBlok would choose a group box from razem.
            TPoleFormularza* cel = PierwszeZDanymi(pit37 ? FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9
                                                         : FList_974CA0EE_6A1B_4835_800E_F7F02135E967);
            if (cel && PierwszeZDanymi(razem))
                SprawdzBlok(razem, TbLimit(this, 61),
                            (pit37 ? QStringLiteral("Suma kwot z poz. %s, %s, %s i %s")
                                   : QStringLiteral("Suma kwot z poz. %s, %s, %s, %s i %s")) +
                                kOgon,
                            cel);
        }
    }
    // The last stage concerns employment revenue alone and stands outside the branch above, so the
    // kind of form does not switch it off. With no exempt employment revenue there is nothing to
    // combine with the costs.
    if (!NiePuste(sp)) return;
    const TKogoDane k = TbOsoba(this);
    // The cost boxes are found by their class name given as text, so renaming such a class will
    // not be caught by the compiler here.
    TPFKwotowe* kosztySP = TbPoleZrodla(r, TbZrodlo::SP, k, QStringLiteral("TPIT36PIT37_KosztySP50Proc"));
    TPFKwotowe* kosztySPKraj =
        TbPoleZrodla(r, TbZrodlo::SP, k, QStringLiteral("TPIT36PIT37_ppKosztySP50ProcKraj"));
    TPFKwotowe* kosztyPr =
        TbPoleZrodla(r, TbZrodlo::Prawa, k, QStringLiteral("TPIT36PIT37_KosztyPrawa50Proc"));
    TPFKwotowe* kosztyPrKraj =
        TbPoleZrodla(r, TbZrodlo::Prawa, k, QStringLiteral("TPIT36PIT37_ppKrajKosztyPrawa50Proc"));
    // The two ppKraj boxes are left out of the sum; they serve only as places for the message on
    // PIT-37. With a limit of 100, costs of 30, exempt revenue of 50 and rights costs of 20 pass,
    // and 21 instead of 20 exceeds it.
    const Currency s = WartoscNiePustego(kosztySP) + WartoscNiePustego(sp) + WartoscNiePustego(kosztyPr);
    const Currency limit = TbLimit(this, 25);
    if (s <= limit) return;
    // The message goes to the rights costs first, then to the employment costs, and last to the
    // first filled exempt part. PIT-37 tries the ppKraj boxes and the other forms the plain ones;
    // an empty box passes the choice on to the next.
    TPoleFormularza* cel = nullptr;
    if (pit37 && NiePuste(kosztyPrKraj))
        cel = kosztyPrKraj;
    else if (!pit37 && NiePuste(kosztyPr))
        cel = kosztyPr;
    else if (pit37 && NiePuste(kosztySPKraj))
        cel = kosztySPKraj;
    else if (!pit37 && NiePuste(kosztySP))
        cel = kosztySP;
    else
        cel = PierwszeZDanymi({sp->Pkt148, sp->Pkt152, sp->Pkt153, sp->Pkt154});
    // Still null when the excess comes with no filled candidate, and then no message is added.
    if (cel)
        cel->AddErr(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral(
                          "W przypadku zastosowania zwolnienia, o którym mowa w art. 21 ust. 1 pkt 148 "
                          "lit. a, pkt 152 lit. a, pkt 153 lit. a oraz pkt 154 w zakresie przychodów ze "
                          "stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku "
                          "pracy, suma łącznych kosztów uzyskania przychodów, o których mowa w art. 22 "
                          "ust. 9 pkt 1-3, oraz przychodów zwolnionych od podatku na podstawie art. 21 "
                          "ust. 1 pkt 148 lit. a, pkt 152 lit. a, pkt 153 lit. a oraz pkt 154 w zakresie "
                          "przychodów ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                          "spółdzielczego stosunku pracy, nie może w roku podatkowym przekroczyć kwoty "
                          "%m zł.")),
            {TbKw(limit)});
}

// Works on the couple and not on one person's section, so it adds the messages about the second
// person after the base checks.
void TDodatkoweInformacjeMalzonkow::DoCheckErrors() {
    TSkalaPara::DoCheckErrors();
    TbKomunikatyDrugiejOsoby(this);
}
