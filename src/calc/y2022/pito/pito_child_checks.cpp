/*
 * Checks the child section of a PIT/O annex for entries that contradict or lack one another and
 * puts messages on its boxes; no amounts are written. The section's check weighs the child's
 * identity, the ticked months or whole year and the 4+ family box against each other, for position
 * 1 and, on a joint return, position 2. The main form decides which of them count: PIT-36L and
 * PIT-28 look at the 4+ box alone, the scale returns at all of them. The PESEL and birth date
 * boxes have checks of their own and reach their neighbours through the parent section.
 */
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"

using Ex2022::Komunikat;

namespace pito_child_checks_cpp {

// Chosen when both months and a 4+ box are ticked without child data; kMiesiace and k4Plus serve
// when just one of the two is. The %s takes the position number of the box that carries the
// message.
const char* const kMiesiace4Plus = "W poz. %s zaznaczono miesiąc(-e), za które przysługuje odliczenie ulgi "
                                   "na dzieci oraz zaznaczono kwadrat \"tak\" "
                                   "dot. ulgi dla rodzin 4+, a nie wpisano danych dziecka. Wpisz numer "
                                   "PESEL, a w przypadku dzieci urodzonych za "
                                   "granicą i nieposiadających numeru PESEL podaj: imię, nazwisko oraz datę "
                                   "urodzenia, albo usuń zaznaczenie(-a).";
const char* const kMiesiace = "W poz. %s zaznaczono miesiąc(-e), za które przysługuje odliczenie ulgi na "
                              "dziecko, a nie wpisano danych dziecka. "
                              "Wpisz numer PESEL, a w przypadku dzieci urodzonych za granicą i "
                              "nieposiadających numeru PESEL podaj: imię, "
                              "nazwisko oraz datę urodzenia albo usuń zaznaczenie(-a).";
// Second text handed to Komunikat beside kMiesiace. It names no position, so it has no %s.
const char* const kMiesiaceAsy =
    "Zaznaczono miesiąc(-e), za które przysługuje odliczenie na dziecko a nie wpisano danych dziecka. Wpisz "
    "numer "
    "PESEL, a w przypadku braku tego numeru imię, nazwisko oraz datę urodzenia albo usuń zaznaczenie(-a).";
const char* const k4Plus = "W poz. %s zaznaczono kwadrat \"tak\" dot. ulgi dla rodzin 4+, a nie wpisano "
                           "danych dziecka. Wpisz numer PESEL, a "
                           "w przypadku dzieci urodzonych za granicą i nieposiadających numeru PESEL podaj: "
                           "imię, nazwisko oraz datę "
                           "urodzenia, albo usuń zaznaczenie.";
const char* const kBrakMiesiecy = "Nie określono miesięcy, za które przysługuje odliczenie ulgi na dzieci "
                                  "(zaznacz odpowiedni(-e) kwadrat(-y)).";
const char* const kBrakMiesiecyAsy =
    "Nie określono miesięcy, za które przysługuje odliczenie ulgi na dziecko.";
const char* const kBrakMiesiecyLub4 = "Nie określono miesięcy, za które przysługuje odliczenie ulgi na "
                                      "dzieci lub/i nie zaznaczono kwadratu(-ów) dot. "
                                      "ulgi dla rodzin 4+ (zaznacz odpowiedni(-e) kwadrat(-y)).";

} // namespace pito_child_checks_cpp

using namespace pito_child_checks_cpp;

void TPITO_DaneIdentyfikacyjneDziecka::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this)) return;
    const TRodzajGlownego rodzaj = RodzajGlownego(o->MainForm());
    // Both positions are fetched up front, but k2 is consulted on a joint return only.
    TPITO_OdliczeniePITOsobaFizyczna* k1 = PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1);
    TPITO_OdliczeniePITOsobaFizyczna* k2 = PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2);
    const bool pesel = NiePuste(PITO_PESELDziecka), imie = NiePuste(PITO_ImieDziecka),
               nazwisko = NiePuste(PITO_NazwiskoDziecka), data = NiePuste(PITO_DataUrDziecka);
    // One filled box is enough to count as child data. Whether the data is complete is a separate
    // question, answered by kompletnosc.
    const bool dane = pesel || imie || nazwisko || data;
    // A PESEL number settles the identity by itself. Without it, each of the other three boxes is
    // reported when it is empty while another one is filled: a surname alone gives messages for
    // the first name and the birth date. With all of them empty nothing is added here, and the
    // callers report that case through dane.
    auto kompletnosc = [&] {
        if (pesel) return;
        if ((imie || data) && !nazwisko)
            PITO_NazwiskoDziecka->AddErr(errLow,
                                         Komunikat(QString::fromUtf8("Nie podano nazwiska dziecka.")));
        if ((nazwisko || data) && !imie)
            PITO_ImieDziecka->AddErr(errLow, Komunikat(QString::fromUtf8("Nie podano imienia dziecka.")));
        if ((nazwisko || imie) && !data)
            PITO_DataUrDziecka->AddErr(errLow,
                                       Komunikat(QString::fromUtf8("Nie podano daty urodzenia dziecka.")));
    };
    auto rok = [](TPITO_OdliczeniePITOsobaFizyczna* k) { return k->PITO_OdliczenieCalyRok; };
    auto plus = [](TPITO_OdliczeniePITOsobaFizyczna* k) { return k->PITO_UlgaDlaRodzin4Plus->GetValue(); };
    auto odl = [](TPITO_OdliczeniePITOsobaFizyczna* k) {
        return NiePuste(k->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci);
    };

    // For these returns the 4+ box of position 1 and the child data must come together, and months
    // are not looked at. Data without the tick is errMid, the tick without data errLow. The return
    // at the end keeps the month checks for scale returns from running.
    if (rodzaj == TRodzajGlownego::PIT36L || rodzaj == TRodzajGlownego::PIT28) {
        if (!plus(k1)) {
            if (dane)
                k1->PITO_UlgaDlaRodzin4Plus->AddErr(
                    errMid, Komunikat(QString::fromUtf8("Nie zaznaczono kwadratu dot. ulgi dla rodzin 4+ "
                                                        "pomimo podania danych identyfikacyjnych "
                                                        "dziecka.")));
        } else {
            kompletnosc();
            if (!dane)
                k1->PITO_UlgaDlaRodzin4Plus->AddErr(errLow, Komunikat(QString::fromUtf8(k4Plus)),
                                                    {k1->PITO_UlgaDlaRodzin4Plus->NumerPola()});
        }
        return;
    }
    if (rodzaj != TRodzajGlownego::Skala) return;
    const bool wspolne = OpodatkowanieWspolne(o->MainForm());
    if (GetIsCheckAllErrors()) {
        // Ticks in position 2 count on a joint return only, so leftovers there cannot start these
        // checks on an individual one.
        const bool zgloszone =
            wspolne ? (k1->ZaznaczonoCokolwiek() || k2->ZaznaczonoCokolwiek() || plus(k1) || plus(k2))
                    : (k1->ZaznaczonoCokolwiek() || plus(k1));
        if (zgloszone) {
            kompletnosc();
            if (!dane) {
                QList<TPITO_OdliczeniePITOsobaFizyczna*> kol{k1};
                if (wspolne) kol << k2;
                bool miesiace = false, cztery = false;
                for (auto* k : kol) {
                    miesiace = miesiace || k->ZaznaczonoCokolwiek();
                    cztery = cztery || plus(k);
                }
                // The message goes to a single box. Ticked months win over a 4+ box in either
                // position, and position 1 goes before position 2. With just the 4+ box ticked in
                // position 1 and March in position 2, the target is March of position 2, and the
                // text is the one for both kinds of tick, since miesiace and cztery are gathered
                // over both positions.
                TPoleFormularza* cel = nullptr;
                for (auto* k : kol)
                    if (!cel) cel = k->FirstCheckedYearOrMonth();
                if (!cel)
                    for (auto* k : kol)
                        if (!cel && plus(k)) cel = k->PITO_UlgaDlaRodzin4Plus;
                // The search may end without a box, and NumerPola() below needs one.
                if (cel) {
                    if (miesiace && cztery)
                        cel->AddErr(errLow, Komunikat(QString::fromUtf8(kMiesiace4Plus)), {cel->NumerPola()});
                    else if (miesiace)
                        cel->AddErr(errLow,
                                    Komunikat(QString::fromUtf8(kMiesiace), QString::fromUtf8(kMiesiaceAsy)),
                                    {cel->NumerPola()});
                    else
                        cel->AddErr(errLow, Komunikat(QString::fromUtf8(k4Plus)), {cel->NumerPola()});
                }
            }
        } else if (dane) {
            // Child data is there but nothing is ticked. With a deduction entered the text asks
            // for months alone; without one it offers the 4+ box as well.
            if (!wspolne) {
                if (odl(k1))
                    rok(k1)->AddErr(errMid, Komunikat(QString::fromUtf8(kBrakMiesiecy),
                                                      QString::fromUtf8(kBrakMiesiecyAsy)));
                else
                    rok(k1)->AddErr(errMid, Komunikat(QString::fromUtf8(kBrakMiesiecyLub4)));
            } else {
                // Each spouse with a deduction gets the message on their own whole-year box. If
                // neither has one, a single message goes to position 1.
                for (auto* k : {k1, k2})
                    if (odl(k))
                        rok(k)->AddErr(errMid, Komunikat(QString::fromUtf8(kBrakMiesiecy),
                                                         QString::fromUtf8(kBrakMiesiecyAsy)));
                if (!odl(k1) && !odl(k2))
                    rok(k1)->AddErr(errMid, Komunikat(QString::fromUtf8(kBrakMiesiecyLub4)));
            }
        }
        // A typed deduction without months under the typed method.
        TPITO* pierwszy = nullptr;
        // The method is read from the annex numbered 1, which need not be the annex holding this
        // section, so sections on later annexes follow the same choice.
        for (TPITO* a : AneksyZeznania(o->MainForm()))
            if (!pierwszy && a->NumerZalacznika() == 1) pierwszy = a;
        if (MetodaKopii1(pierwszy) == 0 && !WUzyciu()) {
            const TUserMsg m = Komunikat(QString::fromUtf8(
                "Podano kwotę przysługującego odliczenia z tytułu ulgi na dzieci, a nie określono "
                "wymaganych danych dziecka i liczby miesięcy, za które przysługuje odliczenie (zaznacz "
                "odpowiedni(-e) kwadrat(-y))."));
            // A couple gets one message: on position 1 if it has a deduction, otherwise on
            // position 2. Months ticked by either spouse suppress it.
            if (wspolne) {
                if ((odl(k1) || odl(k2)) && !k1->ZaznaczonoCokolwiek() && !k2->ZaznaczonoCokolwiek())
                    (odl(k1) ? k1 : k2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->AddErr(errMid, m);
            } else if (odl(k1) && !k1->ZaznaczonoCokolwiek())
                k1->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->AddErr(errMid, m);
        }
    }
    // A deduction due without months, in any mode.
    if (wspolne) {
        if (!dane) return;
        // Each spouse takes the role of a in turn. With March ticked for k1 and a deduction but no
        // months for k2, the pair (k2, k1) puts the message on k2's whole-year box. The condition
        // needs a tick somewhere, which the branch for unticked child data excludes, so the two do
        // not report the same box twice.
        for (auto [a, b] : {std::pair{k1, k2}, std::pair{k2, k1}})
            if (!a->ZaznaczonoCokolwiek() && (plus(a) || plus(b) || b->ZaznaczonoCokolwiek()) && odl(a))
                rok(a)->AddErr(
                    errMid, Komunikat(QString::fromUtf8(kBrakMiesiecy), QString::fromUtf8(kBrakMiesiecyAsy)));
    } else if (!k1->ZaznaczonoCokolwiek() && plus(k1) && dane && odl(k1))
        rok(k1)->AddErr(errMid,
                        Komunikat(QString::fromUtf8(kBrakMiesiecy), QString::fromUtf8(kBrakMiesiecyAsy)));
}

void TPITO_PESELDziecka::DoCheckErrors() {
    Ex2022::UPITClasses::TPesel::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    auto* s = dynamic_cast<TPITO_DaneIdentyfikacyjneDziecka*>(Parent());
    if (!o || !s || RodzajGlownego(o->MainForm()) == TRodzajGlownego::Inny || GetNull() || GetEmpty()) return;
    if (!CheckPESEL(GetValue()))
        AddErr(errMid, Komunikat(QString::fromUtf8("Wpisano błędny numer PESEL dziecka.")));
    // Independent of the validity test above: a wrong number beside a filled name gets both
    // messages. One filled neighbour is enough.
    if (!s->PITO_NazwiskoDziecka->GetEmpty() || !s->PITO_ImieDziecka->GetEmpty() ||
        !s->PITO_DataUrDziecka->GetEmpty())
        AddErr(
            errLow,
            Komunikat(
                QString::fromUtf8(
                    "W części E wystarczy wpisać numer PESEL dziecka albo imię, nazwisko i datę urodzenia."),
                QString::fromUtf8("W odniesieniu do danego dziecka wystarczy podać jego numer PESEL albo "
                                  "imię, nazwisko i datę "
                                  "urodzenia dziecka (w przypadku braku tego numeru).")));
}

void TPITO_DataUrDziecka::DoCheckErrors() {
    TPFData::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    auto* s = dynamic_cast<TPITO_DaneIdentyfikacyjneDziecka*>(Parent());
    // A value of 0 or less counts as no date, so there is nothing to compare.
    if (!o || !s || !GetIsCheckAllErrors() || !o->CzyWykonacObliczenia(this) || GetValue() <= 0) return;
    const QString pesel = s->PITO_PESELDziecka->GetEmpty() ? QString() : s->PITO_PESELDziecka->GetValue();
    // CheckPESEL stands first so that PESELToDate is asked only about a number that has passed it.
    // The message sits on the date and names the position of the PESEL box.
    if (CheckPESEL(pesel) && PESELToDate(pesel) != GetDate())
        AddErr(errLow,
               Komunikat(
                   QString::fromUtf8("Data urodzenia dziecka i numer PESEL podany w poz. %s są niezgodne.")),
               {s->PITO_PESELDziecka->NumerPola()});
}
