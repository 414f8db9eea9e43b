#include "calc/framework/calc_messages.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/class_ids.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_parts.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace pito_switch_cpp {

// The sets of boxes the switch excludes. B1 marks the member of B that counts only on a PIT-36L or a
// PIT-36S.
enum TZbior : uint32_t {
    zA = 1u << 0,
    zB = 1u << 1,
    zB1 = 1u << 2,
    zC = 1u << 3,
    zD = 1u << 4,
    zE = 1u << 5,
    zF = 1u << 6,
    zG = 1u << 7,
    zH = 1u << 8,
    zI = 1u << 9,
    zJ = 1u << 10,
    zK1 = 1u << 11,
    zK2 = 1u << 12,
    zL = 1u << 13,
};

// Position of a box: 1 or 2 by the nearest person group of the annex, 0 for an annex-wide box.
int Pozycja(TFormNode* pPole, TFormNode* pPITO) {
    for (TFormNode* n = pPole; n && n != pPITO; n = n->Parent())
        if (n->HasNodeKind(nkKogoData)) return static_cast<TFormulKogoData*>(n)->PodatnikOnForm() ? 1 : 2;
    return 0;
}

// A (class, position) pair as the key of the sets' tables.
quint64 Klucz(TClassId pKlasa, int pPozycja) {
    return quint64(uint32_t(pKlasa)) << 2 | quint64(pPozycja);
}

// The class a box is found by in the tables. The spouse's copy of the income condition is of the taxpayer's
// copy's class: its field tells it apart, under the name the sets give it.
TClassId KlasaWTabeli(TFormNode* pPole) {
    static const TClassId kKopiaMalzonka = ClassIdOfName(QStringLiteral("TPITO_pp3UlgaNaDzieci_mal"));
    if (auto* e = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(pPole->Parent());
        e && e->PITO_pp3UlgaNaDzieci_mal == pPole)
        return kKopiaMalzonka;
    return ClassIdOf(*pPole);
}

// The per-person rows of parts B and C by the sets they belong to (A and E for both persons, B and D
// for position 2, C for position 1).
struct TWiersz {
    const char* Klasa;
    uint32_t Zbiory;
};
const TWiersz kWiersze[] = {
    {"TPITO_Limit6ProcDarowizn", zB | zC | zD | zE},
    {"TPITO_DarowiznaLimitowanaPozytekPubliczny", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaPozytekPubliczny", zA | zB | zD},
    {"TPITO_DarowiznaLimitowanaKultReligijny", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaKultReligijny", zA | zB | zD},
    {"TPITO_DarowiznaLimitowanaKrwiodawstwo", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaKrwiodawstwo", zA | zB | zD},
    {"TPITO_DarowiznaLimitowanaKsztalcenieZawodowe", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaKsztalcenieZawodowe", zA | zB | zD},
    {"TPITO_DarowiznaLimitowanaOdbudowPalacKamienic", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaOdbudowPalacKamienic", zA | zB | zD},
    {"TPITO_DarowiznaLimitowanaPrzeciwCOVID19", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaPrzeciwCOVID19", zA | zB | zD},
    {"TPITO_DarowiznaLimitowanaTabletLaptop", zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaLimitowanaTabletLaptop", zA | zB | zD},
    {"TPITO_DarowiznaOdrebneUstawy", zA | zB | zC | zD | zE},
    {"TPITO_pp1DarowiznaOdrebneUstawy", zA | zB | zD},
    {"TPITO_Rehabilitacyjne", zA | zB | zC | zD | zE},
    {"TPITO_pp1Rehabilitacyjne", zA | zB | zD},
    {"TPITO_ppRehabNieObliczajAutomatem", zA | zB | zD},
    {"TPITO_PieluchomajtkiPodkladyDoOdliczenia", zA | zB | zD},
    {"TPITO_PiesAsystujacyDoOdliczenia", zA | zB | zD},
    {"TPITO_SamochodOsobowyDoOdliczenia", zA | zB | zD},
    {"TPITO_PrzewodnikDoOdliczenia", zA | zB | zD},
    {"TPITO_OdliczeniaRehabilitacyjneBezLimitu", zA | zB | zD},
    {"TPITO_ZwrotSwiadczen", zA | zB | zC | zD | zE},
    {"TPITO_pp1ZwrotSwiadczen", zA},
    {"TPITO_UlgaInternetowa", zA | zB | zC | zD | zE},
    {"TPITO_ppUlgaInternetowa", zA},
    {"TPITO_pp1UlgaInternetowa", zA},
    {"TPITO_Termomodernizacja", zA | zB | zC | zD | zE},
    {"TPITO_pp1Termomodernizacja", zA},
    {"TPITO_WplatyNaIKZE", zA | zB | zC | zD | zE},
    {"TPITO_ppWplatyNaIKZE", zA},
    {"TPITO_ppWplatyNaIKZEProwadzPozarolDzial", zA},
    {"TPITO_SkladkiCzlonkowskieZwiazkiZawodowe", zA | zB | zC | zD | zE},
    {"TPITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe", zA | zB | zC | zD | zE},
    {"TPITO_UlgaNaZabytki", zA | zB | zC | zD | zE},
    {"TPITO_pp1UlgaNaZabytki", zA},
    {"TPITO_pp2UlgaNaZabytki", zA},
    {"TPITO_pp3UlgaNaZabytki", zA},
    {"TPITO_pp1aUlgaNaZabytki", zA},
    {"TPITO_pp2aUlgaNaZabytki", zA},
    {"TPITO_pp3aUlgaNaZabytki", zA},
    {"TPITO_pp4aUlgaNaZabytki", zA},
    {"TPITO_pp1UlgaNaZabytkiDoOdliczenia", zB | zD | zE},
    {"TPITO_pp2UlgaNaZabytkiDoOdliczenia", zB | zD | zE},
    {"TPITO_pp3UlgaNaZabytkiDoOdliczenia", zB | zD | zE},
    {"TPITO_pp1aUlgaNaZabytkiDoOdliczenia", zE},
    {"TPITO_pp2aUlgaNaZabytkiDoOdliczenia", zE},
    {"TPITO_pp3aUlgaNaZabytkiDoOdliczenia", zE},
    {"TPITO_pp1aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem", zE},
    {"TPITO_pp2aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem", zE},
    {"TPITO_pp3aUlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem", zE},
    {"TPITO_WydatkiNaNabycieObjecieUdzialowAkcji", zA | zB | zC | zD | zE},
    {"TPITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji", zA},
    {"TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji", zA | zB | zD | zE},
    {"TPITO_InneUlgiOdDochodu", zA | zB | zC | zD | zE},
    {"TPITO_pp1InneUlgiOdDochodu", zA},
    {"TPITO_ppInneUlgiOdDochodu_opis", zA | zB | zC | zD | zE},
    {"TPITO_RazemOdliczeniaOdDochodu", zB | zC | zD | zE},
    {"TPITO_MaxKwOdliczeniaOdDochodu", zB | zC | zD | zE},
    {"TPITO_UlgaZaWyszkolenieUczniow", zA | zB | zC | zD | zE},
    {"TPITO_pp1UlgaZaWyszkolenieUczniow", zA},
    {"TPITO_SkladkiZUSAktywiz", zA | zB | zC | zD | zE},
    {"TPITO_pp1SkladkiZUSAktywiz", zA},
    {"TPITO_UlgaNaDzieci", zD | zE},
    {"TPITO_ppUlgaNaDzieci", zD},
    {"TPITO_pp2UlgaNaDzieci", zD},
    {"TPITO_UlgaArt27g", zA | zB | zC | zD | zE},
    {"TPITO_pp1UlgaArt27g", zA | zB1 | zD},
    {"TPITO_ppSkladkSpolecznDotUlgArt27g", zA | zB | zD},
    {"TPITO_pp1UlgaArt27gPrzedLimitem", zA | zB | zD},
    {"TPITO_pp1UlgaArt27gJakieZrodla", zA | zB | zD},
    {"TPITO_InneUlgiOdPodatku", zA | zB | zC | zD | zE},
    {"TPITO_pp1InneUlgiOdPodatku", zA},
    {"TPITO_ppInneUlgiOdPodatku_opis", zA | zB | zC | zD | zE},
    {"TPITO_RazemOdliczeniaOdPodatku", zB | zC | zD | zE},
    {"TPITO_KwotaDarowizny", zB | zD},
};

// Sets that apply to a person's column only.
constexpr uint32_t kTylkoPozycja1 = zC;
constexpr uint32_t kTylkoPozycja2 = zB | zB1 | zD;

void Dodaj(QHash<quint64, uint32_t>& pZbiory, const QString& pKlasa, int pPozycja, uint32_t pZbior) {
    pZbiory[Klucz(ClassIdOfName(pKlasa), pPozycja)] |= pZbior;
}
void Dodaj(QHash<quint64, uint32_t>& pZbiory, std::initializer_list<const char*> pKlasy,
           std::initializer_list<int> pPozycje, uint32_t pZbior) {
    for (const char* k : pKlasy)
        for (int p : pPozycje)
            Dodaj(pZbiory, QString::fromLatin1(k), p, pZbior);
}

// The tag of the boxes' sets among the data kept per shape of a form.
const char kRodzajZbiorowPol = 0;

const QString kM8 =
    QStringLiteral("Poz. %s nie wypełniają podatnicy składający załącznik PIT/O wraz z zeznaniem %s");

// The box already carries the message (its texts are formatted, so the fixed part is compared).
bool MaKomunikatM8(TFormNode* pNode) {
    const QString czesc =
        QStringLiteral(" nie wypełniają podatnicy składający załącznik PIT/O wraz z zeznaniem PIT-28");
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        if (pNode->GetErrors()->GetError(i)->GetText().endsWith(czesc)) return true;
    return false;
}

} // namespace pito_switch_cpp

using namespace pito_switch_cpp;

void TPITO::ZbudujZbiory() {
    // The table is the same for every annex; each annex keeps its own (implicitly shared) copy.
    static const std::pair<QHash<quint64, uint32_t>, QHash<quint64, uint32_t>> kTabele = [] {
        QHash<quint64, uint32_t> z, g;
        for (const TWiersz& w : kWiersze) {
            const QString k = QString::fromLatin1(w.Klasa);
            Dodaj(z, k, 1, w.Zbiory & ~kTylkoPozycja2);
            Dodaj(z, k, 2, w.Zbiory & ~kTylkoPozycja1);
        }
        // Annex-wide members.
        Dodaj(z, {"TPITO_NieWypelniamDanychMalzonkaNaPITO"}, {0}, zA | zL);
        Dodaj(z, {"TPITO_pp1UlgaNaDzieci", "TPITO_pp1UlgaNaDzieci_pod", "TPITO_pp3UlgaNaDzieci_pod"}, {0},
              zA | zF);
        Dodaj(z, {"TPITO_pp1UlgaNaDzieci_mal", "TPITO_pp3UlgaNaDzieci_mal"}, {0}, zA | zD | zF);
        Dodaj(z, {"TPITO_ppSposobObliczeniaUlgaArt27g_mal"}, {0}, zB | zD);
        Dodaj(z,
              {"TPITO_InneUlgiOdDochodu_opis", "TPITO_MaxKwOdliczeniaOdPodatku",
               "TPITO_InneUlgiOdPodatku_opis"},
              {0}, zC | zE);
        Dodaj(z, {"TPITO_LiczbaDzieci"}, {0}, zE | zF);
        // Identification data.
        Dodaj(g, {"TPITO_DaneIdentyfikacyjneOsobyFizycznej"}, {1}, zA);
        Dodaj(z, {"TPITO_DaneIdentyfikacyjneOsobyFizycznej"}, {1}, zA);
        Dodaj(z, {"TNazwisko", "TPierwszeImie", "TDataUrodzenia"}, {1, 2}, zE | zL);
        Dodaj(z, {"TNazwisko", "TPierwszeImie", "TDataUrodzenia"}, {2}, zK2);
        Dodaj(z, {"TNumerIdentyfikacyjny", "TSkreslenieNIP", "TSkresleniePESEL"}, {2}, zK1);
        // Child relief, by child section.
        Dodaj(z, {"TPITO_MaxKwUlgiNaDzieckoWspolna"}, {0}, zF);
        const std::initializer_list<const char*> osoba{"TPITO_OdliczeniePITOsobaFizyczna",
                                                       "TPITO_OdliczenieCalyRok",
                                                       "TPITO_MaxKwUlgiNaDzieckoZSekcji",
                                                       "TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci",
                                                       "TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci",
                                                       "TPITO_LiczbaMiesiecyUlgaNaDzieci"};
        const std::initializer_list<const char*> miesiace{
            "TPITO_OdliczenieMiesiacami", "TPITO_MaxKwUlgiNaDzieckoMiesiacami", "TPITO_NrDzieckaMiesiacami"};
        Dodaj(z, osoba, {1, 2}, zF);
        Dodaj(g, miesiace, {1, 2}, zF);
        Dodaj(z, osoba, {2}, zH);
        Dodaj(g, miesiace, {2}, zH);
        Dodaj(z, {"TPITO_UlgaDlaRodzin4Plus"}, {2}, zF | zH);
        Dodaj(z, {"TPITO_UlgaDlaRodzin4Plus"}, {1}, zG);
        Dodaj(z, {"TPITO_UlgaNaDzieci"}, {1, 2}, zF);
        Dodaj(z,
              {"TPITO_DaneIdentyfikacyjneDziecka", "TPITO_WymaganeDaneDziecka", "TPITO_NazwiskoDziecka",
               "TPITO_PESELDziecka", "TPITO_ImieDziecka", "TPITO_DataUrDziecka",
               "TPITO_DefDataUrodzeniaDziecka"},
              {0}, zG);
        // Donations of the spouse, share purchases of the annex's person.
        Dodaj(z, {"TPITO_KwotaDarowizny"}, {2}, zI);
        Dodaj(z,
              {"TPITO_WydatkiNaNabycieObjecieUdzialowAkcji", "TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji"},
              {1}, zJ);
        return std::pair{z, g};
    }();
    FZbiory = kTabele.first;
    FZbioryGrup = kTabele.second;
}

uint32_t TPITO::Zbiory(TFormNode* pPole) {
    // A box's sets follow from the shape of the annex only: kept while the shape of the annex's form lasts.
    TBranchShapes::TEntry& wpis = GlobalSettings()->BranchData(&kRodzajZbiorowPol, this);
    if (!wpis.Data) wpis.Data = std::make_shared<QHash<const TFormNode*, uint32_t>>();
    auto& znane = *static_cast<QHash<const TFormNode*, uint32_t>*>(const_cast<void*>(wpis.Data.get()));
    if (auto it = znane.constFind(pPole); it != znane.constEnd()) return *it;
    const uint32_t z = ObliczZbiory(pPole);
    znane.insert(pPole, z);
    return z;
}

uint32_t TPITO::ObliczZbiory(TFormNode* pPole) {
    if (pPole == this) return FZbiory.value(Klucz(ClassIdOf(*pPole), 0));
    // The box and the groups it lies in, up to the annex (or the root for a box outside it), top first: each
    // one's position is that of the nearest person group at or above it.
    int glebokosc = 0;
    for (TFormNode* w = pPole; w && w != this; w = w->Parent())
        ++glebokosc;
    TFormNode* krotki[24];
    std::vector<TFormNode*> dlugi;
    TFormNode** lancuch = krotki;
    if (glebokosc > int(std::size(krotki))) {
        dlugi.resize(size_t(glebokosc));
        lancuch = dlugi.data();
    }
    int n = 0;
    for (TFormNode* w = pPole; w && w != this; w = w->Parent())
        lancuch[n++] = w;
    uint32_t z = 0;
    int pozycja = 0;
    for (int i = glebokosc - 1; i >= 0; --i) {
        TFormNode* w = lancuch[i];
        if (w->HasNodeKind(nkKogoData)) pozycja = static_cast<TFormulKogoData*>(w)->PodatnikOnForm() ? 1 : 2;
        const quint64 klucz = Klucz(KlasaWTabeli(w), pozycja);
        // Whole groups pass their sets to everything inside them.
        if (auto it = FZbioryGrup.constFind(klucz); it != FZbioryGrup.constEnd()) z |= *it;
        if (i == 0) z |= FZbiory.value(klucz);
    }
    return z;
}

bool TPITO::CzyWykonacObliczenia(TFormNode* pPole) {
    const bool wynik = CzyWykonacObliczenia2(pPole, true);
    // An amount the switch takes from the calculation keeps only what the person typed: what a calculation
    // left there before (while the annex was no. 1, or its return of another kind) is no figure any more,
    // else the box would show it or not by the order in which the annex was filled.
    auto* k = wynik ? nullptr : dynamic_cast<TPFKwotowe*>(pPole);
    if (k && GlobalSettings()->TopCalculating() == k && !k->InCheckPass() && !k->GetCalcLock() &&
        !k->ShortLock()) {
        if (k->GetLastUpdateBy() == lubCalculations && !k->GetEmpty()) k->SetEmpty(true);
        k->SetIsResultField(false);
    }
    return wynik;
}

bool TPITO::CzyWykonacObliczenia2(TFormNode* pPole, bool Calculate) {
    if (!Calculate) {
        SprawdzKomunikatyOgraniczen();
        return false;
    }
    if (!pPole) return true;
    // A node asking for each of a row of like boxes (the twelve months of a column) gets one answer: boxes of
    // one class under one parent share their sets (a person group takes its position from itself, so it is
    // asked each time), and while nothing a body can see has changed since the last answer (the check
    // count), asking again would read the same values and learn links already held.
    TGlobalSettings* g = GlobalSettings();
    TFormNode* pytajacy = g->LoadingData() ? nullptr : g->TopCalculating();
    const bool rzad = pytajacy && pPole != this && !pPole->HasNodeKind(nkKogoData);
    // The last box is compared by class only once all else matches: the unchanged count also says it exists.
    if (rzad && FOstatnia.Pytajacy == pytajacy && FOstatnia.Rodzic == pPole->Parent() &&
        FOstatnia.Epoka == g->CheckEpoch() && FOstatnia.Linki == g->LinkEpoch() &&
        FOstatnia.Obliczenia == g->Calculation() &&
        (FOstatnia.Pole == pPole || KlasaWTabeli(FOstatnia.Pole) == KlasaWTabeli(pPole)))
        return FOstatnia.Wynik;
    FOstatnia.Pytajacy = nullptr;
    bool wlasna = false; // the answer's messages concern the box itself
    const bool wynik = Odpowiedz(pPole, wlasna);
    if (rzad && !wlasna)
        FOstatnia = {pytajacy,       pPole->Parent(),  pPole, g->CheckEpoch(),
                     g->LinkEpoch(), g->Calculation(), wynik};
    return wynik;
}

bool TPITO::Odpowiedz(TFormNode* pPole, bool& pWlasna) {
    const uint32_t z = Zbiory(pPole);
    pWlasna = (z & (zK1 | zK2 | zL)) != 0;
    // A box in none of the sets is calculated whatever the annex and its return say, so nothing below needs
    // reading; only a PIT-28's share purchases are looked at for every asking box.
    if (z == 0 && RodzajGlownego(MainForm()) != TRodzajGlownego::PIT28) return true;
    const bool nr1 = NumerZalacznika() == 1;
    if (!nr1 && (z & zA)) return false;
    auto* pole = NodeCast<TPoleFormularza>(pPole);
    auto wypelnione = [&] { return NiePuste(pole); };
    const bool zrzeczenie = nr1 && BezDanychMalzonka();
    if (zrzeczenie && (z & zK1)) {
        if (wypelnione())
            pole->AddErr(
                errMid,
                Ex2022::Komunikat(QStringLiteral("W poz. %s zaznaczono kwadrat \"Nie wypełniam danych "
                                                 "małżonka na PIT/O\", a podano dane małżonka.")),
                {PITO_NieWypelniamDanychMalzonkaNaPITO->NumerPola()});
        return false;
    }
    if (!nr1 && (z & zL)) {
        if (wypelnione())
            pole->AddErr(errLow,
                         Ex2022::Komunikat(
                             QStringLiteral("W kolejnych załącznikach PIT/O nie należy wypełniać poz. %s.")),
                         {pole->NumerPola()});
        return false;
    }
    if (zrzeczenie && (z & zK2)) {
        if (wypelnione())
            pole->AddErr(
                errMid,
                Ex2022::Komunikat(QStringLiteral("W poz. %s zaznaczono kwadrat \"Nie wypełniam danych "
                                                 "małżonka na PIT/O\", a podano dane małżonka.")),
                {PITO_NieWypelniamDanychMalzonkaNaPITO->NumerPola()});
        return false;
    }
    TFormNode* glowny = MainForm();
    const TRodzajGlownego rodzaj = RodzajGlownego(glowny);
    const bool s = glowny && glowny->GetSTypeFormul();
    auto* skala = rodzaj == TRodzajGlownego::Skala ? static_cast<TPITSkala*>(glowny) : nullptr;
    const bool ograniczony = rodzaj == TRodzajGlownego::PIT28 || rodzaj == TRodzajGlownego::PIT36L ||
                             (skala && skala->CzyPIT36() && s);
    if (ograniczony) {
        bool wynik = true;
        if (z & (zF | zB)) wynik = false;
        if ((z & zG) && s) wynik = false;
        if ((z & zB1) && (rodzaj == TRodzajGlownego::PIT36L || (skala && s))) wynik = false;
        if (rodzaj == TRodzajGlownego::PIT28 && !s && nr1) {
            if (z & zJ) wynik = false;
            // Share purchases are not deducted on a PIT-28: the first filled of the person's boxes says so.
            if (auto* g = PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)) {
                const QList<TFormNode*> pola{
                    Ex2022::PierwszyPotomekKlasy(
                        g, QStringLiteral("TPITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji")),
                    Ex2022::PierwszyPotomekKlasy(
                        g, QStringLiteral("TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji")),
                    g->PITO_WydatkiNaNabycieObjecieUdzialowAkcji};
                for (TFormNode* n : pola)
                    if (auto* p = NodeCast<TPoleFormularza>(n); NiePuste(p)) {
                        // Every asking box reaches this: the message is attached to that box once.
                        if (!MaKomunikatM8(p))
                            p->AddErr(errMid, Ex2022::Komunikat(kM8),
                                      {p->NumerPola(), QStringLiteral("PIT-28")});
                        break;
                    }
            }
        }
        if (!nr1 && (z & zC)) wynik = false;
        return wynik;
    }
    if (skala) {
        const bool indywidualnie = !skala->OpodatkowanieZMalzonkiem();
        if (!nr1 && ((z & zE) || (indywidualnie && (z & zI)))) return false;
        if (nr1 && indywidualnie && (z & zD)) return false;
        if (indywidualnie && (z & zH)) return false;
    }
    return true;
}
