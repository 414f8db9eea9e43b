// PIT/ZG business figures from the foreign rows of the person's PIT/B annexes, and the country lookup.

#include "calc/y2022/capital-foreign/pitzg_business.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <QHash>

#include <optional>
#include <vector>

namespace pitzg_business_cpp {

// One foreign row of a PIT/B section.
struct TWiersz {
    TPFTekst* Kraj;
    TPFKwotowe* Przychod;
    TPFKwotowe* Koszty;
    TPFKwotowe* Zwolnione[3];
};
using Ex2022::Komunikat;
using TSekcja = std::array<TWiersz, 6>;

std::array<TSekcja, 3> Sekcje(TPITB* b) {
    std::array<TSekcja, 3> s{};
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
    TPITB_PrzychDG* p = dg->PITB_PrzychDG;
    s[0][0] = {p->PITB_ppZagrKraj,
               p->PITB_ppZagrPrzychDG,
               dg->PITB_KosztyDG->PITB_ppZagrKosztyDG,
               {p->PITB_ppZagrPrzychDGArt21Ust1Pkt152, p->PITB_ppZagrPrzychDGArt21Ust1Pkt153,
                p->PITB_ppZagrPrzychDGArt21Ust1Pkt154}};
    for (int i = 0; i < 5; ++i) {
        TPITB_ZagranicaDG* z = dg->PITB_ZagranicaDG[i];
        s[0][i + 1] = {z->PITB_ppZagrKraj,
                       z->PITB_ppZagrPrzychDG,
                       z->PITB_ppZagrKosztyDG,
                       {z->PITB_ppZagrPrzychDGArt21Ust1Pkt152, z->PITB_ppZagrPrzychDGArt21Ust1Pkt153,
                        z->PITB_ppZagrPrzychDGArt21Ust1Pkt154}};
    }
    int n = 1;
    for (TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* sp :
         {b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1,
          b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2}) {
        TPITB_PrzychPodatnika* pp = sp->PITB_PrzychPodatnika;
        s[n][0] = {pp->PITB_ppZagrPrzychIKosztPodatnikaKraj,
                   pp->PITB_ppZagrPrzychPodatnika,
                   sp->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika,
                   {pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152,
                    pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153,
                    pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154}};
        for (int i = 0; i < 5; ++i) {
            TPITB_ZagranicaSPiPodatn* z = sp->PITB_ZagranicaSPiPodatn[i];
            s[n][i + 1] = {z->PITB_ppZagrPrzychIKosztPodatnikaKraj,
                           z->PITB_ppZagrPrzychPodatnika,
                           z->PITB_ppZagrKosztyPodatnika,
                           {z->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152,
                            z->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153,
                            z->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154}};
        }
        ++n;
    }
    return s;
}

TPFKwotowe* Kwota(const TWiersz& w, TPITZGKwotaPITB k) {
    switch (k) {
    case TPITZGKwotaPITB::Przychod:
        return w.Przychod;
    case TPITZGKwotaPITB::Koszty:
        return w.Koszty;
    case TPITZGKwotaPITB::Pkt152:
        return w.Zwolnione[0];
    case TPITZGKwotaPITB::Pkt153:
        return w.Zwolnione[1];
    case TPITZGKwotaPITB::Pkt154:
        return w.Zwolnione[2];
    }
    return nullptr;
}

void Dodaj(std::optional<Currency>& s, TPFKwotowe* p) {
    if (NiePuste(p)) s = s.value_or(Currency()) + p->GetValue();
}
std::optional<Currency> Wartosc(TPFKwotowe* p) {
    if (!NiePuste(p)) return std::nullopt;
    return p->GetValue();
}
// Box values compared with an empty box differing from 0.
bool RozneWartosci(TPFKwotowe* a, TPFKwotowe* b) {
    return Wartosc(a) != Wartosc(b);
}
// Numbers compared with empty as 0.
bool RozneLiczby(TPFKwotowe* a, TPFKwotowe* b) {
    return Wartosc(a).value_or(Currency()) != Wartosc(b).value_or(Currency());
}

QString TekstPrzychodu() {
    return QStringLiteral(
        "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/B%s. Proszę wypełnić "
        "odpowiednie pozycje w załączniku(-ach) PIT/B%s.");
}
QString TekstKosztow() {
    return QStringLiteral(
        "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z załącznika(-ów) "
        "PIT/B%s. Proszę wpisać kwotę kosztów uzyskania przychodu w załączniku(-ach) PIT/B%s.");
}
QString TekstBrakuPITB() {
    return QStringLiteral(
        "Nie załączono załącznika(-ów) PIT/B%s. Do poz. %s zostanie przeniesiona kwota z załącznika "
        "PIT/B%s - proszę załączyć PIT/B%s i wypełnić na nim odpowiednie pozycje.");
}
QString TekstBrakuKraju() {
    return QStringLiteral(
        "Nie podano nazwy państwa uzyskania dochodu z zagranicy na PIT/B - uzupełnij brakujące dane "
        "(poz. %s jest obliczana na podstawie danych z PIT/B).");
}

// The person in the messages: " podatnika" or " małżonka" under a PIT-36/PIT-37, else nothing.
QString Osoba(TPITZG* z) {
    if (!dynamic_cast<TPITSkala*>(z->MainForm())) return QString();
    return z->GetKogoDane() == kdMal ? QStringLiteral(" małżonka") : QStringLiteral(" podatnika");
}

// The list is read through Count(), so that a PIT/B added or removed (the last one too, whose rows leave no
// reader to tell) marks the walker to be calculated again.
QList<TPITB*> Zalaczniki(TFormulDataList* l) {
    QList<TPITB*> w;
    if (!l) return w;
    const int n = l->Count();
    for (int i = 0; i < n; ++i)
        if (auto* b = dynamic_cast<TPITB*>(l->GetItem(i))) w << b;
    return w;
}

// The PIT/B list of the return the annex belongs to.
TFormulDataList* ListaPITB(TPITZG* z, bool pLiniowy) {
    TFormularz* f = z->MainForm();
    if (pLiniowy) {
        auto* l = dynamic_cast<IPIT36LZalaczniki*>(f);
        return l ? dynamic_cast<TFormulDataList*>(l->ListaZalacznikow(QStringLiteral("TPITB"))) : nullptr;
    }
    auto* r = dynamic_cast<TPITSkala*>(f);
    return r && r->RycoB ? r->RycoB->RycoBOsoby(z->GetKogoDane()) : nullptr;
}

// The first return of the form set whose PIT/B rows feed the exempt parts of the person.
TFormulDataList* ListaPITBZwolnien(TPITZG* z, bool pLiniowy) {
    auto* zestaw = z->GetContextClass<TZestawFormularzy>();
    if (!zestaw) return nullptr;
    const TKogoDane k = z->GetKogoDane();
    const bool razem = !pLiniowy && zestaw->_IsRodzajRozliczenia(rroMalzonkowRazem);
    for (int i = 0; i < zestaw->FormCount(); ++i) {
        TFormularzKogoData* f = zestaw->FormAt(i);
        if (!f || f->GetSTypeFormul() || (!razem && f->GetKogoDane() != k)) continue;
        if (pLiniowy) {
            if (auto* l = dynamic_cast<IPIT36LZalaczniki*>(f))
                return dynamic_cast<TFormulDataList*>(l->ListaZalacznikow(QStringLiteral("TPITB")));
        } else if (auto* r = dynamic_cast<TPITSkala*>(f)) {
            return r->RycoB ? r->RycoB->RycoBOsoby(k) : nullptr;
        }
    }
    return nullptr;
}

// The rows' countries upper-cased, kept by the row's place in a walk of the PIT/B list with the text they
// came from: every box of every PIT/ZG walks the same rows, and upper-casing each name on each walk took
// most of the calculation. A changed text (or another list) is upper-cased again. Each upper-cased name
// also gets a number, the same for the same name, so a walk compares numbers instead of texts.
class TKrajeWielkimi {
public:
    const QString& Kraj(size_t pWiersz, const QString& pKraj) { return Wpis(pWiersz, pKraj).Wielkimi; }
    int Numer(size_t pWiersz, const QString& pKraj) { return Wpis(pWiersz, pKraj).Numer; }
    int NumerNazwy(const QString& pWielkimi) {
        const auto it = FNumery.constFind(pWielkimi);
        if (it != FNumery.constEnd()) return it.value();
        const int n = int(FNumery.size());
        FNumery.insert(pWielkimi, n);
        return n;
    }

private:
    struct TKraj {
        QString Tekst, Wielkimi;
        int Numer = -1;
    };
    TKraj& Wpis(size_t pWiersz, const QString& pKraj) {
        if (pWiersz >= FKraje.size()) FKraje.resize(pWiersz + 1);
        TKraj& k = FKraje[pWiersz];
        if (k.Numer >= 0 && k.Tekst.constData() == pKraj.constData() && k.Tekst.size() == pKraj.size())
            return k;
        if (k.Numer < 0 || k.Tekst != pKraj) {
            k.Wielkimi = pKraj.toUpper();
            k.Numer = NumerNazwy(k.Wielkimi);
        }
        // The same text in another string is kept too, so that the next read compares one pointer.
        k.Tekst = pKraj;
        return k;
    }
    std::vector<TKraj> FKraje;
    QHash<QString, int> FNumery;
};

TKrajeWielkimi& KrajeWielkimi() {
    thread_local TKrajeWielkimi k;
    return k;
}

// The sum of the amount over the rows of the annex's country; empty when no filled row matches.
std::optional<Currency> SumaKraju(const QList<TPITB*>& pZal, const QString& pPanstwo, TPITZGKwotaPITB k) {
    TKrajeWielkimi& kraje = KrajeWielkimi();
    std::optional<Currency> s;
    size_t n = 0;
    for (TPITB* b : pZal)
        for (const TSekcja& sek : Sekcje(b))
            for (const TWiersz& w : sek)
                if (kraje.Kraj(n++, w.Kraj->GetValue()) == pPanstwo) Dodaj(s, Kwota(w, k));
    return s;
}
Currency SumaWszystkich(const QList<TPITB*>& pZal, TPITZGKwotaPITB k) {
    std::optional<Currency> s;
    for (TPITB* b : pZal)
        for (const TSekcja& sek : Sekcje(b))
            for (const TWiersz& w : sek)
                Dodaj(s, Kwota(w, k));
    return s.value_or(Currency());
}

// The kinds a list's rows are summed for: revenue and costs from the return's own list, the exempt parts
// from the list of the person's first return.
constexpr unsigned KwotyGlowne = 1u << int(TPITZGKwotaPITB::Przychod) | 1u << int(TPITZGKwotaPITB::Koszty);
constexpr unsigned KwotyZwolnione = 1u << int(TPITZGKwotaPITB::Pkt152) | 1u << int(TPITZGKwotaPITB::Pkt153) |
                                    1u << int(TPITZGKwotaPITB::Pkt154);

// The column's sums kept by its section, brought up to date through the engine (so that the box reading
// them links to the section); nullptr when they are not known for the list now.
const std::optional<Currency>* SumaSekcji(TPITZG* z, bool pLiniowy, TFormulDataList* pLista,
                                          TPITZGKwotaPITB k) {
    TFormNode* w = nullptr;
    const TPITZGSumyPITB* sumy = nullptr;
    if (pLiniowy) {
        w = z->PIT36L;
        sumy = z->PIT36L ? &z->PIT36L->SumyPITB : nullptr;
    } else if (z->PIT36 && z->PIT36->DG) {
        w = z->PIT36->DG;
        sumy = &z->PIT36->DG->SumyPITB;
    }
    if (!w) return nullptr;
    TGlobalSettings* gs = w->GlobalSettings();
    // While loading nothing is calculated on a read; a section on the stack is in the middle of its walk.
    if (gs->LoadingData() || w->GetStates().Contains(s_Calculating) || w->GetStates().Contains(s_Checking))
        return nullptr;
    w->BeforeRead();
    return sumy->Suma(pLista, k, gs->StructureGeneration());
}

std::optional<Currency> SumaKolumny(TPITZG* z, bool pLiniowy, TFormulDataList* pLista, TPITZGKwotaPITB k) {
    if (const std::optional<Currency>* s = SumaSekcji(z, pLiniowy, pLista, k)) return *s;
    return SumaKraju(Zalaczniki(pLista), z->Panstwo->GetValue().toUpper(), k);
}

bool CzyPIT36(TPITZG* z) {
    auto* r = dynamic_cast<TPITSkala*>(z->MainForm());
    return r && r->PITSkala_CzymJestem && r->PITSkala_CzymJestem->JestemPIT36->GetValue();
}

} // namespace pitzg_business_cpp

void PITZGObliczKwoteDG(TKwota2Nieujemna* pX, TKwota2Nieujemna* pK, TPITZGKwotaPITB pKwota, bool pLiniowy) {
    using namespace pitzg_business_cpp;
    TPITZG* z = pX->GetContextClass<TPITZG>();
    if (!z) return;
    const bool przychod = pKwota == TPITZGKwotaPITB::Przychod;
    auto wynik = [&] {
        if (przychod && !pLiniowy) pX->SetIsResultField(true);
    };
    if (!pLiniowy) {
        auto* zestaw = z->GetContextClass<TZestawFormularzy>();
        if (zestaw && zestaw->Mirror_UlgaAbolicyjna) return;
    }
    TFormularz* f = z->MainForm();
    const bool warunek = pLiniowy ? dynamic_cast<IPIT36LZalaczniki*>(f) != nullptr
                                  : dynamic_cast<TPITSkala*>(f) && (przychod || CzyPIT36(z));
    if (!warunek) {
        pX->SetEmpty(true);
        wynik();
        return;
    }
    TFormulDataList* lista = ListaPITB(z, pLiniowy);
    UstawLubOproznij(pK, SumaKolumny(z, pLiniowy, lista, pKwota));
    if (!pX->ShortLock() && !pX->GetCalcLockByUser()) UstawLubOproznij(pX, Wartosc(pK));
    wynik();
    if (!RozneWartosci(pX, pK)) return;
    const QList<TPITB*> zal = Zalaczniki(lista);
    const QString s = Osoba(z);
    const QString tekst = przychod ? TekstPrzychodu() : TekstKosztow();
    if (zal.isEmpty()) {
        pX->AddErr(errHigh, Komunikat(TekstBrakuPITB()), {s, pX->NumerPola(), s, s});
        return;
    }
    TKrajeWielkimi& kraje = KrajeWielkimi();
    size_t n = 0;
    int wiersz1 = 0;
    bool dalsze = false, zagranica = false;
    for (TPITB* b : zal)
        for (const TSekcja& sek : Sekcje(b)) {
            bool kwoty = false, kraj = false;
            for (int i = 0; i < 6; ++i) {
                const bool w = NiePuste(sek[i].Przychod) || NiePuste(sek[i].Koszty);
                kwoty = kwoty || w;
                if (w && i == 0) ++wiersz1;
                if (w && i > 0) dalsze = true;
                const QString k = sek[i].Kraj->GetValue();
                // Upper-cased, as the exempt parts and the PIT/B's own check compare it.
                kraj = kraj || (!k.isEmpty() && kraje.Kraj(n, k) != QStringLiteral("POLSKA"));
                ++n;
            }
            zagranica = zagranica || (kraj && kwoty);
        }
    const bool c = wiersz1 == 1 || dalsze;
    if (!c) {
        pX->AddErr(errHigh, Komunikat(tekst), {pX->NumerPola(), s, s});
    } else if (zagranica) {
        UstawLubOproznij(pX, Wartosc(pK));
    } else if (Wartosc(pX).value_or(Currency()) == SumaWszystkich(zal, pKwota) && NiePuste(pX)) {
        pX->AddErr(errHigh, Komunikat(TekstBrakuKraju()), {pX->NumerPola()});
    } else {
        pX->AddErr(errHigh, Komunikat(tekst), {pX->NumerPola(), s, s});
    }
}

void PITZGObliczCzescZwolniona(TKwota2Nieujemna* pX, TKwota2Nieujemna* pK, TPITZGKwotaPITB pKwota,
                               bool pLiniowy) {
    using namespace pitzg_business_cpp;
    TPITZG* z = pX->GetContextClass<TPITZG>();
    if (!z) return;
    TFormularz* f = z->MainForm();
    const bool warunek =
        f && !f->GetSTypeFormul() &&
        (pLiniowy ? dynamic_cast<IPIT36LZalaczniki*>(f) != nullptr : z->CzyZalaczonyDoPIT36());
    if (!warunek) {
        pX->SetEmpty(true);
        return;
    }
    TFormulDataList* lista = ListaPITBZwolnien(z, pLiniowy);
    UstawLubOproznij(pK, SumaKolumny(z, pLiniowy, lista, pKwota));
    UstawLubOproznij(pX, Wartosc(pK));
    if (!RozneLiczby(pX, pK)) return;
    const QList<TPITB*> zal = Zalaczniki(lista);
    const QString s = Osoba(z);
    if (zal.isEmpty()) {
        pX->AddErr(Komunikat(TekstBrakuPITB()), {s, pX->NumerPola(), s, s});
        return;
    }
    TKrajeWielkimi& kraje = KrajeWielkimi();
    size_t n = 0;
    bool wypelniona = false, polska = false;
    for (TPITB* b : zal)
        for (const TSekcja& sek : Sekcje(b))
            for (const TWiersz& w : sek) {
                wypelniona = wypelniona || NiePuste(Kwota(w, pKwota));
                polska = polska || kraje.Kraj(n++, w.Kraj->GetValue()) == QStringLiteral("POLSKA");
            }
    if (polska && wypelniona) return;
    if (wypelniona && Wartosc(pX).value_or(Currency()) == SumaWszystkich(zal, pKwota))
        pX->AddErr(Komunikat(TekstBrakuKraju()), {pX->NumerPola()});
    else
        pX->AddErr(Komunikat(TekstPrzychodu()), {pX->NumerPola(), s, s});
}

void TPITZGSumyPITB::Oblicz(TFormNode* pWezel, bool pLiniowy) {
    using namespace pitzg_business_cpp;
    TGlobalSettings* gs = pWezel->GlobalSettings();
    if (FAktualne && !(pWezel->InCalculation() && gs->Calculation())) return;
    std::array<TLista, 2> listy{};
    std::array<unsigned, 2> kwoty{};
    int ile = 0;
    if (TPITZG* z = pWezel->GetContextClass<TPITZG>()) {
        // The person's first return is found by walking the set's forms: a return added later changes it.
        gs->StructureRead();
        TFormulDataList* glowna = ListaPITB(z, pLiniowy);
        TFormulDataList* zwolnien = ListaPITBZwolnien(z, pLiniowy);
        listy[ile].Lista = glowna;
        kwoty[ile++] = glowna == zwolnien ? KwotyGlowne | KwotyZwolnione : KwotyGlowne;
        if (glowna != zwolnien) {
            listy[ile].Lista = zwolnien;
            kwoty[ile++] = KwotyZwolnione;
        }
        TKrajeWielkimi& kraje = KrajeWielkimi();
        const int panstwo = kraje.NumerNazwy(z->Panstwo->GetValue().toUpper());
        for (int i = 0; i < ile; ++i) {
            size_t n = 0;
            for (TPITB* b : Zalaczniki(listy[size_t(i)].Lista))
                for (const TSekcja& sek : Sekcje(b))
                    for (const TWiersz& w : sek) {
                        if (kraje.Numer(n++, w.Kraj->GetValue()) != panstwo) continue;
                        for (int k = 0; k < 5; ++k)
                            if (kwoty[size_t(i)] & 1u << k)
                                Dodaj(listy[size_t(i)].Sumy[size_t(k)], Kwota(w, TPITZGKwotaPITB(k)));
                    }
        }
    }
    FListy = listy;
    FKwoty = kwoty;
    FIle = ile;
    FGeneracja = gs->StructureGeneration();
    FAktualne = true;
}

const std::optional<Currency>* TPITZGSumyPITB::Suma(TFormulDataList* pLista, TPITZGKwotaPITB pKwota,
                                                    uint64_t pGeneracja) const {
    if (!FAktualne || pGeneracja != FGeneracja) return nullptr;
    for (int i = 0; i < FIle; ++i)
        if (FListy[size_t(i)].Lista == pLista && FKwoty[size_t(i)] & 1u << int(pKwota))
            return &FListy[size_t(i)].Sumy[size_t(pKwota)];
    return nullptr;
}

void ZnajdzKraj(const QString& pNazwa, const QString& pKod, TPITZG_KrajRecord& pRekord) {
    pRekord = TPITZG_KrajRecord();
    std::optional<TPITB_KrajRecord> k;
    if (!pNazwa.trimmed().isEmpty())
        k = PITB_ZnajdzKraj(pNazwa);
    else if (!pKod.trimmed().isEmpty())
        k = PITB_ZnajdzKrajPoKodzie(pKod);
    if (!k) return;
    pRekord.NazwaKraju = k->Nazwa;
    pRekord.KodKraju = k->Kod;
}
