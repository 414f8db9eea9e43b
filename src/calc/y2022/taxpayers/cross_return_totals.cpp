/*
 * Adds up one person's amounts over the returns of the form set and reports totals that exceed a
 * limit. Each DoCalculate runs its base calculation first, then resolves the person, the form set
 * and the joint-filing flag through TKontekst, and walks the forms, sorted by RodzajSumy. Matching
 * amounts gather in an optional, which is written into the total's own box. The limit check reads
 * that box back, so writing has to come before checking. A report only goes to the form set's
 * error list; the total itself is never cut down to the limit.
 */
#include "calc/y2022/taxpayers/cross_return_totals.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/class_ids.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/taxpayers/person_boxes.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/split_groups.h"

#include <functional>

namespace Ex2022::uPodatnicy {

namespace cross_return_totals_cpp {

constexpr int kRok = 2022;

// rzInny is the fallback for a null form and for any form not recognised by RodzajSumy; the totals
// below skip it. rzSkala covers PIT-36 and PIT-37 together, so code that needs PIT-36 alone must
// also ask JestPIT36Sumy.
enum TRodzajZeznania { rzInny, rzSkala, rzPIT28, rzPIT36L };

TRodzajZeznania RodzajSumy(TFormNode* f) {
    if (JestPITSkala(f)) return rzSkala;
    const TClassId klasa = f ? ClassIdOf(*f) : -1;
    if (klasa == ClassIdOfLiteral("TPIT28")) return rzPIT28;
    if (klasa == ClassIdOfLiteral("TPIT36L")) return rzPIT36L;
    return rzInny;
}

// Narrows rzSkala to PIT-36. A null or unrelated form fails the cast and gives false.
bool JestPIT36Sumy(TFormNode* f) {
    auto* s = dynamic_cast<IPITSkala*>(f);
    return s && s->CzyPIT36();
}

// " (first name surname)" of the aggregate's record, empty without a name.
QString Etykieta(TCalcPodatnik* p) {
    // Trimming handles a record with just one of the two names, which would otherwise leave a
    // stray space inside the brackets. The leading space belongs to the result because the
    // messages read "fizycznej%s wykazanych": with no name at all the sentence still closes up
    // correctly.
    UPITClasses::TDaneIdentyfikacyjnePodatnika* d = p->DaneIdentyfikacyjne;
    const QString t = (d->PierwszeImie->GetValue() + QLatin1Char(' ') + d->Nazwisko->GetValue()).trimmed();
    return t.isEmpty() ? t : QStringLiteral(" (") + t + QLatin1Char(')');
}

// Osoba is null when the node has no TCalcPodatnik context, and Zestaw is then null too. Wlasny
// and Przekroczenie dereference these pointers without a test, so callers return early on null
// before using them; Kazde alone copes with a missing form set.
struct TKontekst {
    TCalcPodatnik* Osoba = nullptr;
    TZestawFormularzy* Zestaw = nullptr;
    bool Razem = false;
    explicit TKontekst(const TFormNode* pNode) {
        Osoba = pNode->GetContextClass<TCalcPodatnik>();
        Zestaw = Osoba ? Osoba->Zestaw() : nullptr;
        Razem = Zestaw && Zestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
    }
    // The cast is unchecked, so each form passed in must derive from TFormularzKogoData. SumaPITO
    // calls this before looking at the kind of form, which extends that requirement to the whole
    // form set.
    bool Wlasny(TFormNode* f) const {
        return static_cast<TFormularzKogoData*>(f)->GetKogoDane() == Osoba->GetKogoDane();
    }
    void Kazde(const std::function<void(TFormNode*)>& pRob) const {
        for (int i = 0; Zestaw && i < Zestaw->FormCount(); ++i)
            pRob(Zestaw->FormAt(i));
    }
    // Reports only when the total is strictly above the limit: with a limit of 500, a total of 500
    // passes and 500.01 is reported. pSuma must be an amount box that already holds the new total.
    // pTekst needs two %s places, filled in order with the person's label and the limit as text;
    // both limit lookups use the same index and year, so the message quotes the figure compared.
    void Przekroczenie(TFormNode* pSuma, int pLimit, const QString& pTekst) const {
        auto* s = pSuma->GlobalSettings();
        if (WartoscNiePustego(static_cast<TPFKwotowe*>(pSuma)) > s->LimitPodatkowy(pLimit, kRok))
            Zestaw->AddErr(errMid, Komunikat(pTekst),
                           {Etykieta(Osoba), s->LimitPodatkowyAsText(pLimit, kRok)});
    }
};

// The person's section of a per-person pair of a PIT-36/37, found by the pair's class.
TFormNode* CzescParySumy(TFormNode* pZeznanie, const QString& pKlasaPary, TKogoDane pKogo) {
    // Gives null both when the return has no such pair and when no child of the pair belongs to
    // pKogo. Children that are not per-person data are passed over.
    TFormNode* para = PierwszyPotomekKlasy(pZeznanie, pKlasaPary);
    for (int i = 0; para && i < para->ChildCount(); ++i)
        if (auto* c = dynamic_cast<TFormulKogoData*>(para->GetChilds(i)); c && c->GetKogoDane() == pKogo)
            return c;
    return nullptr;
}

// A PIT/O total: the row of the person's group over every annex of the returns of the listed kinds.
void SumaPITO(TPFKwotowe* pSuma, std::initializer_list<TRodzajZeznania> pRodzaje,
              const std::function<TPFKwotowe*(TFormNode*)>& pWiersz, int pLimit, const QString& pTekst) {
    // In joint filing the other spouse's returns are searched too, for whichever kinds are listed.
    // This does not mix the two people, because the group taken from each annex is always the one
    // of k.Osoba. For example, annexes holding 300 and 250 for this person give 550, wherever the
    // spouse's own rows stand.
    TKontekst k(pSuma);
    if (!k.Osoba || !k.Zestaw) return;
    std::optional<Currency> s;
    k.Kazde([&](TFormNode* f) {
        if (!k.Wlasny(f) && !k.Razem) return;
        const TRodzajZeznania r = RodzajSumy(f);
        if (std::find(pRodzaje.begin(), pRodzaje.end(), r) == pRodzaje.end()) return;
        for (TPITO* a : ZalacznikiPITOZeznania(f))
            DodajKwote(s, KwotaNiePustego(pWiersz(a->OdliczeniaOdDochoduOsoby(k.Osoba->GetKogoDane()))));
    });
    // Has to stay ahead of the limit check, which compares the value stored in pSuma and not the
    // local sum.
    UstawLubOproznij(pSuma, s);
    k.Przekroczenie(pSuma, pLimit, pTekst);
}

// Looks at direct children only and needs the exact class name. The result is null for a null
// group, for no match, and for a match that is not an amount box.
TPFKwotowe* Wiersz(TFormNode* pGrupa, const char* pKlasa) {
    for (int i = 0; pGrupa && i < pGrupa->ChildCount(); ++i)
        if (pGrupa->GetChilds(i)->ClassName() == QLatin1String(pKlasa))
            return dynamic_cast<TPFKwotowe*>(pGrupa->GetChilds(i));
    return nullptr;
}

// The option of a choice under pGrupa is selected (options are found by the end of their class name).
bool Opcja(TFormNode* pGrupa, const QString& pWybor, const QString& pOpcja) {
    // Matching by ending lets one option name serve PIT-36, PIT-36L and PIT-28, whose class names
    // differ in their prefix. The first option with that ending decides, so an ending must be
    // unique within its choice. A missing choice counts as not selected.
    auto* e = dynamic_cast<TPFEnum*>(PierwszyPotomekKlasy(pGrupa, pWybor));
    for (int i = 0; e && i < e->ChildCount(); ++i)
        if (auto* o = dynamic_cast<TEnumItem*>(e->GetChilds(i)); o && o->ClassName().endsWith(pOpcja))
            return o->GetValue();
    return false;
}
bool WyborWypelniony(TFormNode* pGrupa, const QString& pWybor) {
    auto* e = dynamic_cast<TPFEnum*>(PierwszyPotomekKlasy(pGrupa, pWybor));
    return NiePuste(e);
}

// Only %1 is filled here, with the point number. The two %s places stay in the text for
// Przekroczenie to fill later.
QString TekstPunktu(int pPunkt) {
    return QStringLiteral(
               "Suma przychodów zwolnionych od podatku na podstawie art. 21 ust. 1 pkt %1 ustawy danej osoby "
               "fizycznej%s wykazanych w zeznaniach PIT przekracza limit %s zł. Popraw wprowadzone dane.")
        .arg(pPunkt);
}

// Exempt revenue summed over at least two returns (S variants neither summed nor counted).
void SumaZwolnionych(TPFKwotowe* pSuma,
                     const std::function<std::optional<Currency>(TFormNode*, TRodzajZeznania)>& pKwota,
                     int pLimit, const QString& pTekst) {
    // Unlike SumaPITO, joint filing widens the search only for scale returns; PIT-28 and PIT-36L
    // count only when they are the person's own. pKwota is therefore never called with rzInny, and
    // its callers treat whatever is not PIT-36L or PIT-28 as a scale return.
    TKontekst k(pSuma);
    if (!k.Osoba || !k.Zestaw) return;
    std::optional<Currency> s;
    int n = 0;
    k.Kazde([&](TFormNode* f) {
        if (f->GetSTypeFormul()) return;
        const TRodzajZeznania r = RodzajSumy(f);
        if (r == rzInny || (r == rzSkala && !k.Wlasny(f) && !k.Razem) || (r != rzSkala && !k.Wlasny(f)))
            return;
        DodajKwote(s, pKwota(f, r));
        // The return is counted even if pKwota found no amount in it, since n measures returns and
        // not filled fields.
        ++n;
    });
    // With a single return the total is dropped: one PIT-37 gives n = 1 and no cross-return sum,
    // while a PIT-37 and a PIT-28 give n = 2 and keep it.
    if (n < 2) s.reset();
    UstawLubOproznij(pSuma, s);
    k.Przekroczenie(pSuma, pLimit, pTekst);
}

// Adds one field per listed class name, so a name listed twice would be added twice.
std::optional<Currency> SumaKlas(TFormNode* pKorzen, const QStringList& pKlasy) {
    std::optional<Currency> s;
    for (const QString& c : pKlasy)
        DodajKwote(s, KwotaNiePustego(PoleKlasyOsoby(pKorzen, c)));
    return s;
}

} // namespace cross_return_totals_cpp

using namespace cross_return_totals_cpp;

// Covers PIT/O annexes of PIT-28 and of scale returns; those of PIT-36L are left out. The limit
// index is 62.
void TSkladkiCzlonkowskieZwiazkiZawodoweOgolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    SumaPITO(
        this, {rzPIT28, rzSkala},
        [](TFormNode* g) { return Wiersz(g, "TPITO_SkladkiCzlonkowskieZwiazkiZawodowe"); }, 62,
        QStringLiteral(
            "Suma składek członkowskich na rzecz związków zawodowych danej osoby fizycznej%s wykazanych "
            "w PIT/O przekracza limit %s zł. Popraw kwoty."));
}

// Here PIT-36L takes the place of PIT-28 beside the scale returns, and the limit index is 63.
void TWydatkiNaNabycieObjecieUdzialowAkcjiOgolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    SumaPITO(
        this, {rzPIT36L, rzSkala},
        [](TFormNode* g) { return Wiersz(g, "TPITO_WydatkiNaNabycieObjecieUdzialowAkcji"); }, 63,
        QStringLiteral(
            "Suma kwot wydatków poniesionych na nabycie lub objęcie udziałów (akcji) w alternatywnej "
            "spółce inwestycyjnej lub spółce kapitałowej danej osoby fizycznej%s wykazanych w PIT/O "
            "przekracza limit %s zł. Popraw kwoty."));
}

void TNabycieZabytkuNieruchomegoOgolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    SumaPITO(
        this, {rzPIT28, rzSkala, rzPIT36L},
        [](TFormNode* g) {
            // The monument purchase is one item inside the relief row, so the search goes on below
            // that row; taking the row's own amount would bring in the whole relief.
            return PoleKlasyOsoby(Wiersz(g, "TPITO_UlgaNaZabytki"),
                                  QStringLiteral("TPITO_pp3UlgaNaZabytkiDoOdliczenia"));
        },
        64,
        QStringLiteral(
            "Suma wydatków poniesionych na odpłatne nabycie zabytku nieruchomego wpisanego do rejestru "
            "zabytków lub udziału w takim zabytku danej osoby fizycznej%s wykazanych w PIT/O przekracza "
            "limit %s zł. Popraw kwoty."));
}

// These amounts sit in the returns themselves and not in PIT/O, so SumaPITO cannot serve. In a
// scale return the person's section of the couple's pair is found first, which keeps a joint
// return from adding the spouse's amount. PIT-36L has no such pair step and must be the person's
// own.
void TOdliczZTytKUPCelZwiekszPrzychArt26gbOgolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    TKontekst k(this);
    if (!k.Osoba || !k.Zestaw) return;
    std::optional<Currency> s;
    k.Kazde([&](TFormNode* f) {
        const TRodzajZeznania r = RodzajSumy(f);
        if (r == rzSkala && (k.Wlasny(f) || k.Razem))
            DodajKwote(s, KwotaNiePustego(
                              PoleKlasyOsoby(CzescParySumy(f, QStringLiteral("TOdliczeniaOdDochoduMalzonkow"),
                                                           k.Osoba->GetKogoDane()),
                                             QStringLiteral("TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb"))));
        else if (r == rzPIT36L && k.Wlasny(f))
            DodajKwote(s, KwotaNiePustego(PoleKlasyOsoby(
                              f, QStringLiteral("TPIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb"))));
    });
    UstawLubOproznij(this, s);
    k.Przekroczenie(
        this, 68,
        QStringLiteral("Suma kwot do odliczenia z tytułu kosztów uzyskania przychodów poniesionych w celu "
                       "zwiększenia przychodów ze sprzedaży produktów, na podstawie art. 26gb ustawy, danej "
                       "osoby fizycznej%s wykazanych w zeznaniach PIT przekracza limit %s zł. Popraw "
                       "wprowadzone dane."));
}

// Works in two stages: first the sum, with the deduction group of each kind of return kept aside,
// then the choice of limit from the options marked in those groups. The limit depends on the kind
// of expense and, for one of the two kinds, also on the kind of taxpayer.
void TOdliczZTytWydatkTerminalPlatniczArt26hdOgolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    TKontekst k(this);
    if (!k.Osoba || !k.Zestaw) return;
    std::optional<Currency> s;
    int n = 0;
    // The position in this array is also the index into wybWydatkow and wybPodatnika below; all
    // three must keep the same order.
    TFormNode* grupy[3] = {}; // PIT-36, PIT-36L, PIT-28
    k.Kazde([&](TFormNode* f) {
        const TRodzajZeznania r = RodzajSumy(f);
        TFormNode* g = nullptr;
        int i = -1;
        // Other scale returns are shut out here, so a PIT-37 neither adds an amount nor raises n.
        if (r == rzSkala && JestPIT36Sumy(f) && (k.Wlasny(f) || k.Razem)) {
            g = PoleKlasyOsoby(
                CzescParySumy(f, QStringLiteral("TOdliczeniaOdDochoduMalzonkow"), k.Osoba->GetKogoDane()),
                QStringLiteral("TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd"));
            i = 0;
        } else if (r == rzPIT36L && k.Wlasny(f)) {
            g = PoleKlasyOsoby(f, QStringLiteral("TPIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd"));
            i = 1;
        } else if (r == rzPIT28 && k.Wlasny(f)) {
            g = PoleKlasyOsoby(f, QStringLiteral("TPIT28_TerminalPlatniczyArt11Ust3a"));
            i = 2;
        }
        if (i < 0) return;
        grupy[i] = g;
        ++n;
        DodajKwote(s, KwotaNiePustego(static_cast<TPFKwotowe*>(g)));
    });
    UstawLubOproznij(this, s);
    // The box has already been updated above, so leaving here skips only the checks.
    if (n == 0) return;
    static const QString wybWydatkow[3] = {
        QStringLiteral("TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow"),
        QStringLiteral("TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow"),
        QStringLiteral("TPIT28_ppTerminalPlatniczyRodzajWydatkow")};
    static const QString wybPodatnika[3] = {
        QStringLiteral("TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika"),
        QStringLiteral("TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika"),
        QStringLiteral("TPIT28_ppTerminalPlatniczyRodzajPodatnika")};
    // Only groups holding an amount take part in the comparison. With PIT-36 filled and PIT-28
    // empty the list is {0}, and unanswered choices in PIT-28 cannot disturb the result.
    QList<int> biora;
    for (int i = 0; i < 3; ++i)
        if (NiePuste(grupy[i])) biora << i;
    // True when every participating group has the option marked. An empty list gives false on
    // purpose of the checks below: without any amount no limit is selected.
    auto spojna = [&](const QString* pWybory, const QString& pOpcja) {
        if (biora.isEmpty()) return false;
        for (int i : biora)
            if (!Opcja(grupy[i], pWybory[i], pOpcja)) return false;
        return true;
    };
    // An empty list gives true here, the opposite of spojna, which is why the last branch below
    // tests biora.isEmpty() itself.
    auto wypelnione = [&](const QString* pWybory) {
        for (int i : biora)
            if (!WyborWypelniony(grupy[i], pWybory[i])) return false;
        return true;
    };
    const QString m5 = QStringLiteral(
        "Suma kwot do odliczenia z tytułu wydatków na nabycie terminala płatniczego oraz wydatków związanych "
        "z "
        "obsługą transakcji płatniczych przy użyciu terminala płatniczego, na podstawie art. 26hd ustawy, "
        "danej osoby "
        "fizycznej%s wykazanych w zeznaniach PIT przekracza limit %s zł. Popraw wprowadzone dane.");
    const QString m6 = QStringLiteral(
        "Brak spójności zaznaczeń dla rodzaju wydatków i/lub rodzaju podatnika w zakresie odliczenia z "
        "tytułu "
        "wydatków na nabycie terminala płatniczego oraz wydatków związanych z obsługą transakcji płatniczych "
        "przy "
        "użyciu terminala płatniczego, na podstawie art. 26hd ustawy, danej osoby fizycznej%s wykazanych w "
        "zeznaniach PIT. Popraw wprowadzone dane.");
    // This text has a single %s, for the person, and quotes no limit, so it bypasses
    // Przekroczenie.
    auto brakSpojnosci = [&] { k.Zestaw->AddErr(errMid, Komunikat(m6), {Etykieta(k.Osoba)}); };
    // Expenses under ust. 1 use limit 70 or 71 by kind of taxpayer; those under ust. 2 use 72
    // whatever the taxpayer. For example, PIT-36 and PIT-28 both marked ust. 1 but with different
    // taxpayer options match neither inner test, and with both choices answered the inconsistency
    // is reported. If a choice is still unanswered, nothing is reported.
    if (spojna(wybWydatkow, QStringLiteral("WydatkiOkreslWArt26hdUst1Ustawy"))) {
        if (spojna(wybPodatnika, QStringLiteral("PodatnZwolnZObowProwadzEwidenSprzedaz")))
            k.Przekroczenie(this, 70, m5);
        else if (spojna(wybPodatnika, QStringLiteral("PodatnikInnyNizPowyzej")))
            k.Przekroczenie(this, 71, m5);
        else if (n > 1 && wypelnione(wybPodatnika))
            brakSpojnosci();
    } else if (spojna(wybWydatkow, QStringLiteral("WydatkiOkreslWArt26hdUst2Ustawy")))
        k.Przekroczenie(this, 72, m5);
    else if (n > 1 && !biora.isEmpty() && wypelnione(wybWydatkow))
        brakSpojnosci();
}

// The subclass supplies just the point number, from which the field names, the message and the
// limit index follow. The index is 57 + pkt - 151, so points 152, 153 and 154 use limits 58, 59
// and 60; a new point would need its limit at the matching place.
void TPrzychZwolnOdPodatPunktuOgolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    const int pkt = Punkt();
    const QString n = QString::number(pkt);
    TKontekst k(this);
    // Needed before GetKogoDane below; SumaZwolnionych repeats the test only for the context it
    // builds itself.
    if (!k.Osoba) return;
    const TKogoDane kto = k.Osoba->GetKogoDane();
    SumaZwolnionych(
        this,
        [&](TFormNode* f, TRodzajZeznania r) -> std::optional<Currency> {
            if (r == rzPIT36L)
                return KwotaNiePustego(
                    PoleKlasyOsoby(f, QStringLiteral("TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt") + n));
            if (r == rzPIT28)
                return KwotaNiePustego(
                    PoleKlasyOsoby(f, QStringLiteral("TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt") + n));
            TFormNode* dod = CzescParySumy(f, QStringLiteral("TDodatkoweInformacjeMalzonkow"), kto);
            QStringList klasy{
                QStringLiteral("TPIT36PIT37_ppPkt%1PrzychZwolnOdPodatStosPrac").arg(pkt),
                QStringLiteral("TPIT36PIT37_ppPkt%1PrzychZwolnOdPodatUmZlecArt13Pkt8").arg(pkt),
                QStringLiteral("TPIT36PIT37_ppPkt%1PrzychZwolnOdPodatZZasilkuMacierzyn").arg(pkt)};
            // The business revenue row is looked up for PIT-36 only.
            if (JestPIT36Sumy(f)) klasy << QStringLiteral("TPIT36_ppPkt%1PrzychZwolnOdPodatZPDG").arg(pkt);
            return SumaKlas(dod, klasy);
        },
        57 + pkt - 151, TekstPunktu(pkt));
}

// Reads the returns directly and not the per-point totals, so it does not depend on their being
// calculated first. The rule of at least two returns applies here as well, with limit index 61.
void TPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem::DoCalculate() {
    TSumaMiedzyzeznaniowa::DoCalculate();
    TKontekst k(this);
    if (!k.Osoba) return;
    const TKogoDane kto = k.Osoba->GetKogoDane();
    SumaZwolnionych(
        this,
        [&](TFormNode* f, TRodzajZeznania r) -> std::optional<Currency> {
            if (r == rzPIT36L)
                return SumaKlas(f, {QStringLiteral("TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152"),
                                    QStringLiteral("TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153"),
                                    QStringLiteral("TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154")});
            if (r == rzPIT28)
                return SumaKlas(f, {QStringLiteral("TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152"),
                                    QStringLiteral("TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153"),
                                    QStringLiteral("TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154")});
            // Scale returns are read through rows without a point number, including one for
            // PrakAbsStazUczn that the per-point totals do not read.
            TFormNode* dod = CzescParySumy(f, QStringLiteral("TDodatkoweInformacjeMalzonkow"), kto);
            QStringList klasy{QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"),
                              QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8"),
                              QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn"),
                              QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn")};
            if (JestPIT36Sumy(f)) klasy << QStringLiteral("TPIT36_PrzychZwolnOdPodatZPDG");
            return SumaKlas(dod, klasy);
        },
        61,
        QStringLiteral(
            "Suma przychodów zwolnionych od podatku na podstawie art. 21 ust. 1 pkt 148 i 152-154 ustawy "
            "danej osoby fizycznej%s wykazanych w zeznaniach PIT przekracza limit %s zł. Popraw "
            "wprowadzone dane."));
}

} // namespace Ex2022::uPodatnicy
