// Every entry the join records (each one-box amount, the account and its holder, the income condition of the
// child relief, the PIT/D and its persons' parts), each edited on the joint return between the join and the
// split back in each way a person can, and joined again after a change on one own return: the own returns'
// amounts sum to what the joint return holds, each own return's tax is the same data's typed straight, the
// taxpayer's box names what passed to him beyond the persons' shares, and the three roads agree.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_one_box.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

#include "settlement/formul.h"
#include "settlement/rules_2022.h"

#include "transfer/converter/konwerter_drogi.h"
#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test_konwerter_record_cpp {

using konwerter_drogi::cDrogi;
using konwerter_drogi::TDroga;
using konwerter_drogi::TDrogaRozliczenia;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;
using konwerter_kit::Opakowanie;
using konwerter_kit::Pole;
using konwerter_kit::Tekst;
using konwerter_kit::WpiszTekst;
using konwerter_kit::Znak;
using konwerter_kit::Zwrot;

using TSet = TIntfPtr<IDataTransferSet>;

// The box of each one-box class, by its analytic path after "Podatnik." (a class the join records and this
// table lacks fails the test).
const std::map<std::string, std::string>& Sciezki() {
    static const std::map<std::string, std::string> s = {
        {"TPIT36PIT37_OdsetkiOdKredytu", "PIT36PIT37_OdsetkiOdKredytu.Kwota"},
        {"TPIT36PIT37_DochodPoOdliczeniach", "PIT36PIT37_DochodPoOdliczeniach.Kwota"},
        {"TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu", "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.Kwota"},
        {"TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu",
         "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_OdliczeniaMieszkanioweOdDochodu.Kwota"},
        {"TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych",
         "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych."
         "Kwota"},
    };
    return s;
}

// The amount of the box (-1: empty).
int64_t Kwota(const TSet& pSet, TKogoDanePIT pKogo, const std::string& pSciezka) {
    auto* p = dynamic_cast<TPFKwotowe*>(Pole(pSet, pKogo, pSciezka.c_str()));
    return p && !p->GetEmpty() ? p->GetValue().Trunc() : -1;
}

void Wpisz(const TSet& pSet, TKogoDanePIT pKogo, const std::string& pSciezka, int pKwota) {
    auto* p = dynamic_cast<TPFKwotowe*>(Pole(pSet, pKogo, pSciezka.c_str()));
    ASSERT_TRUE(p) << pSciezka;
    if (pKwota < 0) {
        p->SetEmpty(true);
    } else {
        p->SetValue(Currency::FromInt(pKwota));
        if (p->GetIsResultField()) p->SetCalcLockByUser(true);
    }
    Licz(pSet);
}

std::string Notatka(const TSet& pSet, const std::string& pSciezka) {
    TDataTransferForm_* w = Opakowanie(pSet, kogo_podatnika);
    TPoleFormularza* p = Pole(pSet, kogo_podatnika, pSciezka.c_str());
    TDataTransferItem* item = w && p ? w->FindItemByPF(p) : nullptr;
    return item ? item->GetNote().toStdString() : "(brak)";
}

// What a person does to the joint one box after the join (-1: nothing).
struct TEdycja {
    const char* Nazwa;
    int Kwota; // typed on the joint return (-2: nothing, -1: emptied)
};

TEST(KonwerterZapisTabela, KazdaKwotaJednegoPolaPoKazdejEdycjiSumujeSieDoWspolnej) {
    for (const char* klasa : skala_one_box::JednoPole())
        ASSERT_TRUE(Sciezki().count(klasa)) << klasa;
    const TEdycja edycje[] = {
        {"bez zmian", -2}, {"podniesiona", 3000}, {"obniżona", 500}, {"opróżniona", -1}};
    const int jego = 1000, jej = 1234;
    for (const auto& [klasa, sciezka] : Sciezki())
        for (const TEdycja& e : edycje) {
            std::map<TDroga, std::vector<int64_t>> wyniki;
            for (TDroga droga : cDrogi) {
                SCOPED_TRACE(klasa + ", " + e.Nazwa + ", " + konwerter_drogi::Nazwa(droga));
                const std::string s = "Podatnik." + sciezka;
                TSet set = Nowy(4);
                ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
                ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, rp_PIT37));
                Licz(set);
                Wpisz(set, kogo_podatnika, "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota",
                      90000);
                Wpisz(set, kogo_malzonka, "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota",
                      60000);
                Wpisz(set, kogo_podatnika, s, jego);
                Wpisz(set, kogo_malzonka, s, jej);
                set->Calculate();
                TDrogaRozliczenia r(set, droga);
                ASSERT_TRUE(r.Na(3));
                EXPECT_EQ(Kwota(r.Zestaw(), kogo_podatnika, s), jego + jej);
                if (e.Kwota > -2)
                    ASSERT_TRUE(r.Edytuj([&](const TSet& z) { Wpisz(z, kogo_podatnika, s, e.Kwota); }));
                const int64_t wspolna = Kwota(r.Zestaw(), kogo_podatnika, s);
                ASSERT_TRUE(r.Na(4));
                const int64_t on = Kwota(r.Zestaw(), kogo_podatnika, s),
                              ona = Kwota(r.Zestaw(), kogo_malzonka, s);
                const std::string n = Notatka(r.Zestaw(), s);
                wyniki[droga] = {on, ona};
                if (e.Kwota == -1 && klasa != "TPIT36PIT37_DochodPoOdliczeniach") {
                    // Emptied: nothing of it comes back.
                    EXPECT_EQ(on, -1);
                    EXPECT_EQ(ona, -1);
                    EXPECT_EQ(n, "");
                    continue;
                }
                if (e.Kwota == -1) continue; // a computed figure emptied is the program's again
                // Beyond the shares, or all of it when the shares no longer fit: his, and his box says so.
                const bool udzialy = wspolna >= jego + jej;
                const int64_t przeszla = udzialy ? wspolna - jego - jej : wspolna;
                if (udzialy || klasa != "TPIT36PIT37_DochodPoOdliczeniach") {
                    EXPECT_EQ(std::max<int64_t>(on, 0) + std::max<int64_t>(ona, 0), wspolna);
                } else {
                    // A figure the program computes: hers is her own return's again, of her own data.
                    EXPECT_EQ(on, wspolna);
                    EXPECT_FALSE(Pole(r.Zestaw(), kogo_malzonka, s.c_str())->GetCalcLockByUser());
                }
                if (przeszla > 0)
                    EXPECT_NE(n.find("kwota " + QString::number(przeszla).toStdString()), std::string::npos)
                        << n;
                else
                    EXPECT_EQ(n, "");
            }
            EXPECT_EQ(wyniki[TDroga::Rozliczenie], wyniki[TDroga::Eksport]) << klasa << ", " << e.Nazwa;
            EXPECT_EQ(wyniki[TDroga::ZapisIOdczyt], wyniki[TDroga::Eksport]) << klasa << ", " << e.Nazwa;
        }
}

} // namespace test_konwerter_record_cpp

namespace test_konwerter_record_cpp {

const char* const cPrzychod = "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cPodatek = "PIT36PIT37_PodatekNalezny.Kwota";
const char* const cOdsetki = "Podatnik.PIT36PIT37_OdsetkiOdKredytu.Kwota";
const char* const cIBAN = "PIT36PIT37_PelnyNumerRach.PIT36PIT37_NumerIBAN.Tekst";
const char* const cPosiadacz = "PIT36PIT37_PosiadaczRachunku.Tekst";
const char* const cOgolemPITD = "PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota";
const char* const cCzescPITD = "PITD.Podatnik.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota";

// Spouses apart: his PIT-37 of revenue 90 000, hers of 60 000, and what the row types on them.
TSet Osobno(const std::function<void(const TSet&)>& pWpisy) {
    TSet set = Nowy(4);
    if (!set->GetPITSkala(kogo_podatnika, true, rp_PIT37) || !set->GetPITSkala(kogo_malzonka, true, rp_PIT37))
        return {};
    Licz(set);
    Wpisz(set, kogo_podatnika, cPrzychod, 90000);
    Wpisz(set, kogo_malzonka, cPrzychod, 60000);
    if (pWpisy) pWpisy(set);
    set->Calculate();
    return set;
}

// ---------------------------------------------------------------- the account and its holder

// His account on his own return, held by him or by his spouse; both named as the program writes names.
void JegoKonto(const TSet& pSet, bool pPosiadaczMalzonka) {
    for (auto [kogo, imie] : {std::make_pair(kogo_podatnika, "JAN"), std::make_pair(kogo_malzonka, "ANNA")}) {
        WpiszTekst(pSet, kogo, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst",
                   QString::fromLatin1(imie));
        WpiszTekst(pSet, kogo, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst",
                   QStringLiteral("NOWAK"));
    }
    Znak(Zwrot(pSet, kogo_podatnika), pPosiadaczMalzonka)->SetValue(true);
    Licz(pSet);
    WpiszTekst(pSet, kogo_podatnika, cIBAN, QStringLiteral("DE89370400440532013000"));
}

// Who holds the account on a return: {the own person, the other person}.
std::string Znaki(const TSet& pSet, TKogoDanePIT pKogo) {
    TPITSkala* f = Zwrot(pSet, pKogo);
    return f ? std::to_string(Znak(f, false)->GetValue()) + std::to_string(Znak(f, true)->GetValue())
             : "(brak)";
}

// ---------------------------------------------------------------- the income condition of the child relief

TPFEnum* Warunek(const TSet& pSet, TKogoDanePIT pKogo, bool pUtworz) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* a = w ? w->GetAnnex(::PITO, pKogo, 0, pUtworz) : nullptr;
    auto* o = a ? dynamic_cast<TPITO*>(a->Form()) : nullptr;
    if (o && pUtworz) {
        TPITO_DaneIdentyfikacyjneDziecka* d = o->PITO_DaneIdentyfikacyjneDziecka[0];
        d->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Ala"));
        d->PITO_NazwiskoDziecka->SetAsVariant(QStringLiteral("Nowak"));
        d->PITO_PESELDziecka->SetAsVariant(QStringLiteral("15231512345"));
        d->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(true);
        Licz(pSet);
    }
    auto* e =
        o ? dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci) : nullptr;
    return e ? e->PITO_pp3UlgaNaDzieci_pod : nullptr;
}

// Her own PIT/O with one child the whole year and the income condition's option.
void JejWarunek(const TSet& pSet, int pOpcja) {
    TPFEnum* e = Warunek(pSet, kogo_malzonka, !Warunek(pSet, kogo_malzonka, false));
    ASSERT_TRUE(e);
    e->GetItems(pOpcja)->Check();
    Licz(pSet);
}

std::string Opcja(const TSet& pSet, TKogoDanePIT pKogo) {
    TPFEnum* e = Warunek(pSet, pKogo, false);
    return !e ? "(brak)" : e->GetEmpty() ? "" : std::to_string(e->GetValue());
}

// ---------------------------------------------------------------- the PIT/D and its persons' parts

TPFKwotowe* KwotaPITD(const TSet& pSet, TKogoDanePIT pKogo, int pIndeks, const char* pSciezka, bool pUtworz) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* d = w ? w->GetAnnex(PITD, pKogo, pIndeks, pUtworz) : nullptr;
    if (d && pUtworz) Licz(pSet);
    TDataTransferItem* item = d ? d->FindItemByAnalyticObj(QLatin1String(pSciezka)) : nullptr;
    return item ? dynamic_cast<TPFKwotowe*>(item->PFBox()) : nullptr;
}

void WpiszPITD(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka, int pKwota) {
    TPFKwotowe* p = KwotaPITD(pSet, pKogo, 0, pSciezka, true);
    ASSERT_TRUE(p) << pSciezka;
    if (pKwota < 0)
        p->SetEmpty(true);
    else
        p->SetValue(Currency::FromInt(pKwota));
    Licz(pSet);
}

// Her own PIT/D of 1 000 with her part of it.
void JejPITD(const TSet& pSet, int pKwota) {
    WpiszPITD(pSet, kogo_malzonka, cOgolemPITD, pKwota);
    WpiszPITD(pSet, kogo_malzonka, cCzescPITD, pKwota);
}

// The totals of a person's PIT/D annexes, in whole złoty, and their sum.
std::string PITD(const TSet& pSet, TKogoDanePIT pKogo, int64_t* pSuma = nullptr) {
    std::string s;
    for (int i = 0; i < 5; ++i) {
        TPFKwotowe* p = KwotaPITD(pSet, pKogo, i, cOgolemPITD, false);
        if (!p) break;
        s += (p->GetEmpty() ? std::string("-") : std::to_string(p->GetValue().Trunc())) + ";";
        if (pSuma && !p->GetEmpty()) *pSuma += p->GetValue().Trunc();
        if (TPFKwotowe* c = KwotaPITD(pSet, pKogo, i, cCzescPITD, false); c && !c->GetEmpty())
            s += "część " + std::to_string(c->GetValue().Trunc()) + ";";
    }
    return s;
}

// The joint PIT/D deleted and a new one of that total typed, through the settlement's own lists as the window
// does (on the export's road, off the set).
bool ZastapPITD(TDrogaRozliczenia& r, int pKwota) {
    return r.Edytuj([&](const TSet& s) {
        if (TRozliczenie_2022* rr = r.Rozliczenie()) {
            TPITFormul* zwrot = nullptr;
            TPITFormul* pitd = nullptr;
            for (TPITFormul* f : rr->AllPITFormulList()) {
                if (f->FormulName().Index == int(PIT37)) zwrot = f;
                if (f->FormulName().Index == int(::PITD)) pitd = f;
            }
            ASSERT_TRUE(zwrot && pitd);
            rr->DeleteFormul(pitd);
            TFormulCollection* lista = rules_2022::CollectionOfKind(zwrot, ::PITD);
            ASSERT_TRUE(lista && lista->AddExternal(kogo_podatnika));
        } else {
            TDataTransferForm_* d = Opakowanie(s, kogo_podatnika)->GetAnnex(::PITD, kogo_podatnika, 0, false);
            ASSERT_TRUE(d);
            s->RemoveForm(d, false);
        }
        Licz(s);
        WpiszPITD(s, kogo_podatnika, cOgolemPITD, pKwota);
    });
}

// ---------------------------------------------------------------- the table

// A row: the own returns as typed, what the person does between the join and the split back, and the own
// returns a person who typed the split's outcome straight would have.
struct TWiersz {
    std::string Nazwa;
    std::function<void(const TSet&)> Start;
    std::function<bool(TDrogaRozliczenia&)> Edycja;
    std::function<void(const TSet&)> Wprost;
    // What a return holds of the row's kind: {the text compared, the amount summed (-1: none)}.
    std::function<std::pair<std::string, int64_t>(const TSet&, TKogoDanePIT)> Stan;
    const char* NotatkaSciezka = nullptr; // the box of his own return whose note names what passed
    std::string Notatka;                  // a text of that note ("": none)
};

std::pair<std::string, int64_t> Konto(const TSet& pSet, TKogoDanePIT pKogo) {
    return {Tekst(pSet, pKogo, cIBAN) + "|" + Tekst(pSet, pKogo, cPosiadacz) + "|" + Znaki(pSet, pKogo), -1};
}

std::pair<std::string, int64_t> Odsetki(const TSet& pSet, TKogoDanePIT pKogo) {
    const int64_t k = Kwota(pSet, pKogo, cOdsetki);
    return {std::to_string(k), std::max<int64_t>(k, 0)};
}

std::pair<std::string, int64_t> PITDy(const TSet& pSet, TKogoDanePIT pKogo) {
    int64_t suma = 0;
    std::string s = PITD(pSet, pKogo, &suma);
    return {s, suma};
}

std::pair<std::string, int64_t> Warunki(const TSet& pSet, TKogoDanePIT pKogo) {
    return {pKogo == kogo_malzonka ? Opcja(pSet, pKogo) : "", -1};
}

bool Nic(TDrogaRozliczenia&) {
    return true;
}

std::function<bool(TDrogaRozliczenia&)> Edytuj(std::function<void(const TSet&)> pEdycja) {
    return [=](TDrogaRozliczenia& r) { return r.Edytuj(pEdycja); };
}

// A split, her own return edited, and a join again; then what the row does on the joint return.
std::function<bool(TDrogaRozliczenia&)> PonownieRazem(std::function<void(const TSet&)> pJej,
                                                      std::function<bool(TDrogaRozliczenia&)> pPotem = Nic) {
    return [=](TDrogaRozliczenia& r) { return r.Na(4) && r.Edytuj(pJej) && r.Na(3) && pPotem(r); };
}

std::vector<TWiersz> Wiersze() {
    const int cNiezamezna = 2, cInna = 1;
    auto konto = [](bool pMalzonka) { return [=](const TSet& s) { JegoKonto(s, pMalzonka); }; };
    auto jejOdsetki = [](int k) { return [=](const TSet& s) { Wpisz(s, kogo_malzonka, cOdsetki, k); }; };
    auto jegoOdsetki = [](int k) { return [=](const TSet& s) { Wpisz(s, kogo_podatnika, cOdsetki, k); }; };
    auto oba = [](std::function<void(const TSet&)> a, std::function<void(const TSet&)> b) {
        return [=](const TSet& s) {
            a(s);
            b(s);
        };
    };
    auto jejPITD = [](int k) { return [=](const TSet& s) { JejPITD(s, k); }; };
    auto jegoPITD = [](int k) {
        return [=](const TSet& s) { WpiszPITD(s, kogo_podatnika, cOgolemPITD, k); };
    };
    return {
        // The account and its holder: the own return that gets the account names the joint return's holder.
        {"konto bez zmian", konto(false), Nic, konto(false), Konto, nullptr, ""},
        {"konto przepisane", konto(false), Edytuj([](const TSet& s) {
             WpiszTekst(s, kogo_podatnika, cIBAN, QStringLiteral("GB82WEST12345698765432"));
         }),
         [](const TSet& s) {
             JegoKonto(s, false);
             WpiszTekst(s, kogo_podatnika, cIBAN, QStringLiteral("GB82WEST12345698765432"));
         },
         Konto, nullptr, ""},
        {"konto opróżnione", konto(false),
         Edytuj([](const TSet& s) { WpiszTekst(s, kogo_podatnika, cIBAN, {}); }),
         [](const TSet& s) {
             JegoKonto(s, false);
             WpiszTekst(s, kogo_podatnika, cIBAN, {});
         },
         Konto, nullptr, ""},
        {"posiadacz zmieniony na niego", konto(true), Edytuj([](const TSet& s) {
             Znak(Zwrot(s, kogo_podatnika), true)->SetValue(false);
             Znak(Zwrot(s, kogo_podatnika), false)->SetValue(true);
         }),
         konto(false), Konto, nullptr, ""},
        {"posiadacz: ponownie razem po zmianie jej zwrotu", konto(true), PonownieRazem(jejOdsetki(1234)),
         [](const TSet& s) {
             JegoKonto(s, true);
             WpiszTekst(s, kogo_podatnika, cPosiadacz, QStringLiteral("ANNA NOWAK"));
             Wpisz(s, kogo_malzonka, cOdsetki, 1234);
         },
         Konto, nullptr, ""},
        // The income condition: the joint return cannot hold her option, a split gives back what she typed.
        {"warunek bez zmian", [=](const TSet& s) { JejWarunek(s, cNiezamezna); }, Nic,
         [=](const TSet& s) { JejWarunek(s, cNiezamezna); }, Warunki, nullptr, ""},
        {"warunek: ponownie razem po zmianie jej zwrotu", [=](const TSet& s) { JejWarunek(s, cNiezamezna); },
         PonownieRazem([=](const TSet& s) { JejWarunek(s, cInna); }),
         [=](const TSet& s) { JejWarunek(s, cInna); }, Warunki, nullptr, ""},
        // Her PIT/D with her part: while the joint PIT/D holds what the join put there her part is hers; an
        // annex retyped or replaced on the joint return is the joint return's own, the taxpayer's.
        {"PIT/D bez zmian", jejPITD(1000), Nic, jejPITD(1000), PITDy, nullptr, ""},
        {"PIT/D podniesiony", jejPITD(1000),
         Edytuj([](const TSet& s) { WpiszPITD(s, kogo_podatnika, cOgolemPITD, 2000); }), jegoPITD(2000),
         PITDy, nullptr, ""},
        {"PIT/D obniżony", jejPITD(1000),
         Edytuj([](const TSet& s) { WpiszPITD(s, kogo_podatnika, cOgolemPITD, 500); }), jegoPITD(500), PITDy,
         nullptr, ""},
        {"PIT/D opróżniony", jejPITD(1000),
         Edytuj([](const TSet& s) { WpiszPITD(s, kogo_podatnika, cOgolemPITD, -1); }), jegoPITD(-1), PITDy,
         nullptr, ""},
        {"PIT/D usunięty i wpisany nowy", jejPITD(1000),
         [](TDrogaRozliczenia& r) { return ZastapPITD(r, 800); }, jegoPITD(800), PITDy, nullptr, ""},
        {"PIT/D: ponownie razem po zmianie jej zwrotu", jejPITD(1000), PonownieRazem(jejPITD(1500)),
         jejPITD(1500), PITDy, nullptr, ""},
        // The one box the program fills from her PIT/D, typed over on the joint return: hers as her PIT/D
        // brings it back, the taxpayer's what was typed beyond it.
        {"jedno pole z jej PIT/D podniesione",
         [](const TSet& s) { WpiszPITD(s, kogo_malzonka, cOgolemPITD, 1234); },
         Edytuj([](const TSet& s) { Wpisz(s, kogo_podatnika, cOdsetki, 2000); }),
         [](const TSet& s) {
             WpiszPITD(s, kogo_malzonka, cOgolemPITD, 1234);
             Wpisz(s, kogo_podatnika, cOdsetki, 766);
         },
         Odsetki, cOdsetki, "kwota 766,00"},
        // The one box joined again after her own return changed: the record is the second join's.
        {"jedno pole: ponownie razem po zmianie jej zwrotu", oba(jegoOdsetki(1000), jejOdsetki(1234)),
         PonownieRazem(jejOdsetki(1500)), oba(jegoOdsetki(1000), jejOdsetki(1500)), Odsetki, cOdsetki, ""},
        {"jedno pole: ponownie razem, potem podniesione", oba(jegoOdsetki(1000), jejOdsetki(1234)),
         PonownieRazem(jejOdsetki(1500),
                       [](TDrogaRozliczenia& r) {
                           return r.Edytuj([](const TSet& s) { Wpisz(s, kogo_podatnika, cOdsetki, 3000); });
                       }),
         oba(jegoOdsetki(1500), jejOdsetki(1500)), Odsetki, cOdsetki, "kwota 500,00"},
    };
}

// For every row and every road: the own returns' amounts sum to what the joint return holds, each own
// return's tax equals the same data typed straight, his note names what passed, and the roads agree.
TEST(KonwerterZapisTabela, KazdyWpisZapisuPoKazdejEdycjiDajeToCoWspolnyTrzyma) {
    for (const TWiersz& w : Wiersze()) {
        std::map<TDroga, std::vector<std::string>> wyniki;
        const TSet wprost = Osobno(w.Wprost);
        ASSERT_TRUE(wprost);
        for (TDroga droga : cDrogi) {
            SCOPED_TRACE(w.Nazwa + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = Osobno(w.Start);
            ASSERT_TRUE(set);
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            ASSERT_TRUE(w.Edycja(r));
            const auto wspolny = w.Stan(r.Zestaw(), kogo_podatnika);
            ASSERT_TRUE(r.Na(4));
            const TSet osobno = r.Zestaw();
            const auto on = w.Stan(osobno, kogo_podatnika), ona = w.Stan(osobno, kogo_malzonka);
            if (wspolny.second >= 0) EXPECT_EQ(on.second + ona.second, wspolny.second);
            EXPECT_EQ(on.first, w.Stan(wprost, kogo_podatnika).first);
            EXPECT_EQ(ona.first, w.Stan(wprost, kogo_malzonka).first);
            const std::string jegoPodatek = Tekst(osobno, kogo_podatnika, cPodatek),
                              jejPodatek = Tekst(osobno, kogo_malzonka, cPodatek);
            EXPECT_EQ(jegoPodatek, Tekst(wprost, kogo_podatnika, cPodatek));
            EXPECT_EQ(jejPodatek, Tekst(wprost, kogo_malzonka, cPodatek));
            std::string n;
            if (w.NotatkaSciezka) {
                n = Notatka(osobno, w.NotatkaSciezka);
                if (w.Notatka.empty())
                    EXPECT_EQ(n, "");
                else
                    EXPECT_NE(n.find(w.Notatka), std::string::npos) << n;
            }
            wyniki[droga] = {on.first, ona.first, jegoPodatek, jejPodatek, n};
        }
        EXPECT_EQ(wyniki[TDroga::Rozliczenie], wyniki[TDroga::Eksport]) << w.Nazwa;
        EXPECT_EQ(wyniki[TDroga::ZapisIOdczyt], wyniki[TDroga::Eksport]) << w.Nazwa;
    }
}

} // namespace test_konwerter_record_cpp
