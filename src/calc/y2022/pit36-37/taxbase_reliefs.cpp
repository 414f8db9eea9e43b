// Business reliefs from income and the payment terminal relief.

#include "calc/y2022/pit36-37/taxbase_reliefs.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_income_after.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

#include <cstdlib>

using Ex2022::Komunikat;

// Gives each relief's entry box a type of its own with no added behaviour. The user's figure stays
// in this box, while the enclosing relief box holds the figure after limits.
#define RYCO_ULGA_WPIS(Klasa)                                                                                \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
RYCO_ULGA_WPIS(TPIT36_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha)
RYCO_ULGA_WPIS(TPIT36_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj)
RYCO_ULGA_WPIS(TPIT36_ppOdliczZTytKosztProdProbnArt26ga)
RYCO_ULGA_WPIS(TPIT36_ppOdliczZTytKUPCelZwiekszPrzychArt26gb)
RYCO_ULGA_WPIS(TPIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd)
RYCO_ULGA_WPIS(TPIT36_ppOdliczZTytKUPRobotyzacArt52jb)
#undef RYCO_ULGA_WPIS

namespace taxbase_reliefs_cpp {

// These four numbers are keys into the yearly limits, passed to TbLimit and LimitPodatkowyAsText.
// They are not amounts in złoty.
constexpr int kLimit26gb = 68;
constexpr int kLimit26hdUst1Pkt1 = 70;
constexpr int kLimit26hdUst1Pkt2 = 71;
constexpr int kLimit26hdUst2 = 72;

// A missing box gives an empty string, so the argument list keeps its length and still matches the
// placeholders.
QString Nr(TPoleFormularza* p) {
    return p ? SkalaNumerPola(p) : QString();
}

// "Skorygowano ..." naming the income box and n subtracted boxes.
QString TekstCiecia(int n) {
    // The text carries n + 2 placeholders, and the caller must supply as many arguments. With n =
    // 0 it ends after the income box, n = 1 adds "z poz. %s", and n = 3 adds "%s, %s i %s".
    QString t = QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s");
    if (n > 0) {
        QStringList p;
        for (int i = 0; i < n; ++i)
            p << QStringLiteral("%s");
        // The last placeholder is taken off first because it is joined with "i" instead of a
        // comma. The list can't be empty here, as n is above zero.
        const QString ostatni = p.takeLast();
        t += QStringLiteral(" pomniejszonej o odliczenia z poz. ") +
             (p.isEmpty() ? ostatni : p.join(QStringLiteral(", ")) + QStringLiteral(" i ") + ostatni);
    }
    return t + QStringLiteral(".");
}

// Takes two arguments: the box number, then the limit already formatted as text.
QString TekstLimitu() {
    return QStringLiteral("Skorygowano kwotę w poz. %s do wysokości limitu %s zł.");
}

// 10 % of an amount, half away from zero to whole grosze.
Currency DziesiecProcent(Currency v) {
    // One grosz is 100 raw units. For 123,45 the raw value 1234500 plus 500, divided by 1000,
    // gives 1235, and times 100 gives 123500, which is 12,35. Integer division drops the
    // remainder, so the rounding is done on the magnitude and the sign is put back afterwards.
    const int64_t r = v.Raw;
    const int64_t a = (std::llabs(r) + 500) / 1000 * 100;
    return Currency::FromRaw(r < 0 ? -a : a);
}

} // namespace taxbase_reliefs_cpp

using namespace taxbase_reliefs_cpp;

// May return null. DoCalculate stops in that case before it calls Wczesniejsze, whose overrides
// use the group without testing it.
TOdliczeniaOdDochoduOsoby* TUlgaDzialalnosci::Grupa() const {
    return GetContextClass<TOdliczeniaOdDochoduOsoby>();
}

// Supplies the amount from which the income cap starts. Returning true means the amount was
// already cut to a limit and that the text and arguments for that message are filled in.
bool TUlgaDzialalnosci::Poczatek(Currency& pS, QString&, QVariantList&) {
    pS = FWpis->GetValue();
    return false;
}

// Second ceiling, applied after the income cap. An override returns true only when it lowered the
// amount, and must then fill in the text and arguments.
bool TUlgaDzialalnosci::DalszyLimit(Currency&, QString&, QVariantList&) {
    return false;
}

// Turns the entry into the deductible amount in three steps: Poczatek gives the start, the income
// left after other deductions caps it, and DalszyLimit may cut it again. At most one message
// results, from the last step that cut the amount.
void TUlgaDzialalnosci::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    // When the spouse condition fails, the method returns with the box as it stands instead of
    // clearing it.
    if (!r || !r->WarunekWypelnianiaMalzonka(this)) return;
    // No entry means an empty box, not a zero.
    if (r->CzyPIT37() || !NiePuste(FWpis)) {
        SetEmpty(true);
        return;
    }
    TOdliczeniaOdDochoduOsoby* g = Grupa();
    if (!g) return;
    const bool s = r->GetSTypeFormul();
    // The estate's return reads its own person throughout.
    const TKogoDane k = s ? r->GetKogoDane() : TbOsoba(this);
    TOdliczeniaOdDochoduOsoby* o = s ? r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(k) : g;
    auto* st = r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(k);
    TPFKwotowe* dg = TbDochodZrodla(r, TbZrodlo::DG, k);
    // Without a loss group these pointers stay null, and Nr later prints them as empty text.
    TPFKwotowe* czesc = st ? st->PIT36_DochodPoOdliczenCzesc : nullptr;
    TPFKwotowe* straty = st ? st->PIT36_StratyZLatUbieglych : nullptr;
    TPFKwotowe* zmarly = st ? st->PIT36_StratNieodliczPrzezZmarlPrzeds : nullptr;
    TPFKwotowe* odl = o ? o->PIT36PIT37_OdliczeniaOdDochodu : nullptr;

    Currency c;
    QString tekstLimitu;
    QVariantList argLimitu;
    // The limit message is held back, because the income cap below may cut further and its message
    // then takes over.
    const bool limitCzeka = Poczatek(c, tekstLimitu, argLimitu);
    // Reliefs form a fixed order: 26ha, 26e, 26ga, 26gb, 26hd, 52jb. Each one subtracts those
    // before it, so the same income isn't used twice. A relief must not list a later one, or the
    // two calculations would depend on each other.
    const QList<TKwota2Nieujemna*> e = Wczesniejsze();
    Currency sumaE;
    for (TKwota2Nieujemna* p : e)
        sumaE += WartoscNiePustego(p);

    Currency cap;
    // The order of the arguments follows the placeholders in TekstCiecia: this box, the income
    // box, then the subtracted boxes.
    QVariantList arg{SkalaNumerPola(this)};
    if (!s) {
        // Two ceilings compete and the lower one wins. With 50 000 in czesc, 5 000 in odl, 10 000
        // of earlier reliefs and 40 000 in dg, the first gives 35 000 and the second 30 000, so
        // the cap is 30 000 and the message names dg. On a tie the second is named as well.
        const Currency a = WartoscNiePustego(czesc) - WartoscNiePustego(odl) - sumaE;
        const Currency b = WartoscNiePustego(dg) - sumaE;
        if (a < b) {
            cap = a;
            arg << Nr(czesc) << Nr(odl);
        } else {
            cap = b;
            arg << Nr(dg);
        }
    } else {
        // Here there is a single ceiling: losses and other deductions are taken straight from the
        // source income.
        cap = WartoscNiePustego(dg) -
              (WartoscNiePustego(straty) + WartoscNiePustego(zmarly) + WartoscNiePustego(odl) + sumaE);
        arg << Nr(dg) << Nr(straty) << Nr(zmarly) << Nr(odl);
    }
    // Added last in both branches, since the earlier reliefs lower the cap whichever ceiling was
    // chosen.
    for (TKwota2Nieujemna* p : e)
        arg << Nr(p);

    Currency wynik = c;
    QString tekst;
    QVariantList argumenty;
    // An entry equal to the cap passes unchanged. The cap can fall below zero when deductions
    // exceed the income, hence ZeroGdyUjemna before it is used as the result.
    if (c > cap) {
        wynik = ZeroGdyUjemna(cap);
        // The first two arguments are this box and the income box; the rest are subtracted. Five
        // arguments therefore give n = 3.
        tekst = TekstCiecia(int(arg.size()) - 2);
        argumenty = arg;
    } else if (limitCzeka) {
        tekst = tekstLimitu;
        argumenty = argLimitu;
    }
    QString tekstDalszy;
    QVariantList argDalszy;
    // Receives the amount already cut by income. If it cuts again, its message replaces the
    // earlier one, so the text names the limit that decided the result.
    if (DalszyLimit(wynik, tekstDalszy, argDalszy)) {
        tekst = tekstDalszy;
        argumenty = argDalszy;
    }
    // The result is stored here, but the message hangs on the entry box, where the user typed the
    // figure. An empty text means nothing was corrected.
    SetValue(wynik);
    if (!tekst.isEmpty()) FWpis->AddErr(errInfo, Komunikat(TUserMsgWeight::Info, false, tekst), argumenty);
}

// ---------------------------------------------------------------- the five reliefs of one rule

void TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha::InitializeChilds() {
    // FWpis has to be set in this method, because DoCalculate reads the entry through that base
    // pointer for whichever relief it runs.
    TUlgaDzialalnosci::InitializeChilds();
    FWpis = CreateObj<TPIT36_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha>(
        this, QStringLiteral(
                  "Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność sportową, "
                  "kulturalną oraz wspierającą szkolnictwo wyższe i naukę, na podstawie art. 26ha ustawy"));
}
// First in the order, so nothing is subtracted ahead of it.
QList<TKwota2Nieujemna*> TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha::Wczesniejsze() const {
    return {};
}
bool TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha::DalszyLimit(Currency&, QString&, QVariantList&) {
    return false;
}

void TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj::InitializeChilds() {
    TUlgaDzialalnosci::InitializeChilds();
    FWpis = CreateObj<TPIT36_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(
        this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność "
                             "badawczo-rozwojową, na podstawie art. 26e ustawy"));
}
QList<TKwota2Nieujemna*> TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj::Wczesniejsze() const {
    TOdliczeniaOdDochoduOsoby* g = Grupa();
    return {g->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha};
}
bool TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj::DalszyLimit(Currency&, QString&, QVariantList&) {
    return false;
}

void TPIT36_OdliczZTytKosztProdProbnArt26ga::InitializeChilds() {
    TUlgaDzialalnosci::InitializeChilds();
    FWpis = CreateObj<TPIT36_ppOdliczZTytKosztProdProbnArt26ga>(
        this, QStringLiteral(
                  "Odliczenie z tytułu kosztów produkcji próbnej nowego produktu i wprowadzenia na rynek "
                  "nowego produktu, na podstawie art. 26ga ustawy"));
}
// The order of the list is also the order in which the box numbers appear in the message.
QList<TKwota2Nieujemna*> TPIT36_OdliczZTytKosztProdProbnArt26ga::Wczesniejsze() const {
    TOdliczeniaOdDochoduOsoby* g = Grupa();
    return {g->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
            g->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj};
}
// Caps the relief at 10 % of the source income. With an income of 80 000 the limit is 8 000: an
// amount of 9 500 becomes 8 000, while exactly 8 000 stays and gives no message. The person is
// picked by the same rule as in DoCalculate, so both ceilings rest on the same income. DoCalculate
// has already made sure that the return exists.
bool TPIT36_OdliczZTytKosztProdProbnArt26ga::DalszyLimit(Currency& pR, QString& pTekst, QVariantList& pArg) {
    TPITSkala* r = TbZeznanie(this);
    const TKogoDane k = r->GetSTypeFormul() ? r->GetKogoDane() : TbOsoba(this);
    TPFKwotowe* dg = TbDochodZrodla(r, TbZrodlo::DG, k);
    const Currency l = DziesiecProcent(WartoscNiePustego(dg));
    if (pR <= l) return false;
    pR = l;
    // The doubled percent sign prints as one, as the text also carries %s placeholders.
    pTekst =
        QStringLiteral("Skorygowano kwotę w poz. %s do wysokości 10%% dochodu osiągniętego z pozarolniczej "
                       "działalności gospodarczej z poz. %s.");
    pArg = {SkalaNumerPola(this), Nr(dg)};
    return true;
}

void TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb::InitializeChilds() {
    TUlgaDzialalnosci::InitializeChilds();
    FWpis = CreateObj<TPIT36_ppOdliczZTytKUPCelZwiekszPrzychArt26gb>(
        this,
        QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych w celu zwiększenia "
                       "przychodów ze sprzedaży produktów, na podstawie art. 26gb ustawy"));
}
QList<TKwota2Nieujemna*> TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb::Wczesniejsze() const {
    TOdliczeniaOdDochoduOsoby* g = Grupa();
    return {g->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
            g->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj, g->PIT36_OdliczZTytKosztProdProbnArt26ga};
}
bool TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb::DalszyLimit(Currency& pR, QString& pTekst,
                                                              QVariantList& pArg) {
    // The same key serves the comparison and the printed limit; change both together, or the
    // message will quote a different limit from the one applied.
    const Currency l = TbLimit(this, kLimit26gb);
    if (pR <= l) return false;
    pR = l;
    pTekst = TekstLimitu();
    pArg = {SkalaNumerPola(this), GlobalSettings()->LimitPodatkowyAsText(kLimit26gb, 2022)};
    return true;
}

void TPIT36_OdliczZTytKUPRobotyzacArt52jb::InitializeChilds() {
    TUlgaDzialalnosci::InitializeChilds();
    FWpis = CreateObj<TPIT36_ppOdliczZTytKUPRobotyzacArt52jb>(
        this,
        QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na robotyzację, na "
                       "podstawie art. 52jb ustawy"));
}
// Last in the order, so it gets only the income that the five other reliefs leave.
QList<TKwota2Nieujemna*> TPIT36_OdliczZTytKUPRobotyzacArt52jb::Wczesniejsze() const {
    TOdliczeniaOdDochoduOsoby* g = Grupa();
    return {g->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj, g->PIT36_OdliczZTytKosztProdProbnArt26ga,
            g->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb, g->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
            g->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd};
}
bool TPIT36_OdliczZTytKUPRobotyzacArt52jb::DalszyLimit(Currency&, QString&, QVariantList&) {
    return false;
}

// ---------------------------------------------------------------- payment terminal

namespace taxbase_reliefs_cpp {
// The child boxes reach their siblings through this enclosing group.
TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd* Terminal(TFormNode* pNode) {
    return pNode->GetContextClass<TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd>();
}
// Common gate for the three terminal checks. The return is tested first because the later
// conditions use it.
bool Sprawdzaj(TPoleFormularza* pPole) {
    TPITSkala* r = TbZeznanie(pPole);
    return r && pPole->InCheckPass() && !r->CzyPIT37() && r->WarunekWypelnianiaMalzonka(pPole);
}
} // namespace taxbase_reliefs_cpp

void TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd::InitializeChilds() {
    TUlgaDzialalnosci::InitializeChilds();
    // One object is held by two pointers: FWpis serves the shared calculation, and the named
    // member is what the sibling boxes read.
    FWpis = PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd =
        CreateObj<TPIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd>(
            this,
            QStringLiteral(
                "Odliczenie z tytułu wydatków na nabycie terminala płatniczego oraz wydatków związanych "
                "z obsługą transakcji płatniczych przy użyciu terminala płatniczego, na podstawie art. "
                "26hd ustawy"));
    PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow =
        CreateObj<TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow>(this,
                                                                           QStringLiteral("Rodzaj wydatków"));
    PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika =
        CreateObj<TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika>(
            this, QStringLiteral("Rodzaj podatnika"));
    // Filled in by its own DoCalculate from the entry and the kind of expenses.
    PIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk =
        CreateObj<TPIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk>(
            this, QStringLiteral("Kwota odpowiadająca 200% poniesionych wydatków"));
}

// The robotics relief is left out because it comes later and already subtracts this one.
QList<TKwota2Nieujemna*> TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd::Wczesniejsze() const {
    TOdliczeniaOdDochoduOsoby* g = Grupa();
    return {g->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj, g->PIT36_OdliczZTytKosztProdProbnArt26ga,
            g->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb, g->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha};
}

bool TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd::Poczatek(Currency& pS, QString& pTekst,
                                                              QVariantList& pArg) {
    // The limit depends on the kind of expenses and, for ust. 1, also on the kind of taxpayer.
    // While a needed choice is missing, the entry passes on without a limit and DoCheckErrors of
    // the choice boxes reports the gap.
    auto* w = PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow;
    auto* p = PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika;
    const Currency c = FWpis->GetValue();
    pS = c;
    if (!NiePuste(w)) return false;
    Currency por = c;
    // Starts as the ust. 2 key; the ust. 1 branch replaces it.
    int rodzaj = kLimit26hdUst2;
    if (w->WydatkiOkreslWArt26hdUst1Ustawy->GetValue()) {
        if (!NiePuste(p)) return false;
        rodzaj =
            p->PodatnZwolnZObowProwadzEwidenSprzedaz->GetValue() ? kLimit26hdUst1Pkt1 : kLimit26hdUst1Pkt2;
    } else {
        // Under ust. 2 the doubled amount is what counts, so an entry of 1 000 is compared with
        // the limit as 2 000.
        por = WartoscNiePustego(PIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk);
    }
    const Currency l = TbLimit(this, rodzaj);
    // The compared amount becomes the start, so under ust. 2 the relief can exceed the entry. If
    // the limit were 1 500, an entry of 600 would give 1 200, and an entry of 1 000 would give 1
    // 500 with a message.
    if (por <= l) {
        pS = por;
        return false;
    }
    pS = l;
    pTekst = TekstLimitu();
    pArg = {SkalaNumerPola(this), GlobalSettings()->LimitPodatkowyAsText(rodzaj, 2022)};
    return true;
}

void TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd::DoCheckErrors() {
    TUlgaDzialalnosci::DoCheckErrors();
    // Covers choices made without an amount. The choice boxes check the opposite case and return
    // when the entry is empty, so the two kinds of message don't appear together.
    if (!Sprawdzaj(this) || NiePuste(FWpis)) return;
    if (NiePuste(PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow) ||
        NiePuste(PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika))
        FWpis->AddErr(errLow,
                      Komunikat(TUserMsgWeight::Low, true,
                                QStringLiteral(
                                    "Zaznaczono rodzaj wydatków i/lub rodzaj podatnika, a nie podano kwoty w "
                                    "poz. %s - popraw dane.")),
                      {SkalaNumerPola(FWpis)});
}

void TPIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    auto* t = Terminal(this);
    // Without a return or an enclosing group, or when the spouse condition fails, the old value is
    // left alone.
    if (!r || !t || !r->WarunekWypelnianiaMalzonka(this)) return;
    TKwota2Nieujemna* wpis = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd;
    // Doubling the raw value is exact and needs no rounding: 1 234,56 gives 2 469,12. In any other
    // case the box is emptied, so a switch from ust. 2 to ust. 1 leaves no stale amount behind.
    if (!r->CzyPIT37() && NiePuste(wpis) &&
        t->PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow->WydatkiOkreslWArt26hdUst2Ustawy
            ->GetValue())
        SetValue(Currency::FromRaw(wpis->GetValue().Raw * 2));
    else
        SetEmpty(true);
}

void TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // These pointers are how Poczatek, the 200% box and the taxpayer check learn which option is
    // ticked.
    WydatkiOkreslWArt26hdUst1Ustawy = AddEnum<TWydatkiOkreslWArt26hdUst1Ustawy>();
    WydatkiOkreslWArt26hdUst1Ustawy->SetCaption(
        QStringLiteral("Wydatki określone w art. 26hd ust. 1 ustawy o podatku dochodowym"));
    WydatkiOkreslWArt26hdUst2Ustawy = AddEnum<TWydatkiOkreslWArt26hdUst2Ustawy>();
    WydatkiOkreslWArt26hdUst2Ustawy->SetCaption(
        QStringLiteral("Wydatki określone w art. 26hd ust. 2 ustawy o podatku dochodowym"));
}

void TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    auto* t = Terminal(this);
    // Reports only an entered amount with no kind chosen, the case in which Poczatek applies no
    // limit.
    if (!t || !Sprawdzaj(this) || !NiePuste(t->PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd) ||
        !GetEmpty())
        return;
    AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie określono rodzaju wydatków.")),
           {});
}

void TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // Poczatek tests just this option. Once a kind of taxpayer is chosen, the other option is
    // inferred from this one being off and leads to kLimit26hdUst1Pkt2.
    PodatnZwolnZObowProwadzEwidenSprzedaz = AddEnum<TPodatnZwolnZObowProwadzEwidenSprzedaz>();
    PodatnZwolnZObowProwadzEwidenSprzedaz->SetCaption(QStringLiteral(
        "Podatnik zwolniony z obowiązku prowadzenia ewidencji sprzedaży na rzecz osób fizycznych "
        "nieprowadzących działalności gospodarczej oraz rolników ryczałtowych przy zastosowaniu kas "
        "rejestrujących, zgodnie z przepisami o podatku od towarów i usług"));
    PodatnikInnyNizPowyzej = AddEnum<TPodatnikInnyNizPowyzej>();
    PodatnikInnyNizPowyzej->SetCaption(QStringLiteral("Podatnik inny niż określony powyżej"));
}

void TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    auto* t = Terminal(this);
    if (!t || !Sprawdzaj(this) || !NiePuste(t->PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd)) return;
    // False for ust. 2 and also when no kind of expenses is chosen. A taxpayer kind ticked alone
    // beside an amount therefore gets the second message below, next to the one about the missing
    // kind of expenses.
    const bool ust1 = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow
                          ->WydatkiOkreslWArt26hdUst1Ustawy->GetValue();
    if (ust1 && GetEmpty())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie określono rodzaju podatnika.")), {});
    else if (!ust1 && !GetEmpty())
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral(
                          "Rodzaj podatnika określa się tylko w przypadku zaznaczenia \"wydatki określone w "
                          "art. 26hd ust. 1 ustawy o podatku dochodowym\" - popraw dane.")),
            {});
}
