// The join's record of who brought what, through what people do between a join and a split back: a figure of
// the one box typed over, the account's holder changed, the income condition of the child relief, a PIT/D
// replaced or retyped, and the record read from a file. Each case walks the three roads of a change of kind.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_join_record.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/rules_2022.h"

#include "transfer/converter/konwerter_drogi.h"
#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>
#include <vector>

namespace test_konwerter_zapis_cpp {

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

const char* const cPrzychod = "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cPrzychodMalzonka = "Malzonek.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cDochod = "Podatnik.PIT36PIT37_DochodPoOdliczeniach.Kwota";
const char* const cDochodMalzonka = "Malzonek.PIT36PIT37_DochodPoOdliczeniach.Kwota";
const char* const cPodatek = "PIT36PIT37_PodatekNalezny.Kwota";

// Typed as a person types it; a box the program computes, typed over, is locked by the user.
void Wpisz(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka, int pKwota) {
    auto* p = dynamic_cast<TPFKwotowe*>(Pole(pSet, pKogo, pSciezka));
    ASSERT_TRUE(p) << pSciezka;
    p->SetValue(Currency::FromInt(pKwota));
    if (p->GetIsResultField()) p->SetCalcLockByUser(true);
    Licz(pSet);
}

// Spouses apart, each with an own return of the kind and that revenue.
TSet Osobno(int pJego, int pJej, TRodzajPowiazan pRodzaj = rp_PIT37) {
    TSet set = Nowy(4);
    if (!set->GetPITSkala(kogo_podatnika, true, pRodzaj) || !set->GetPITSkala(kogo_malzonka, true, pRodzaj))
        return {};
    Licz(set);
    Wpisz(set, kogo_podatnika, cPrzychod, pJego);
    Wpisz(set, kogo_malzonka, cPrzychod, pJej);
    set->Calculate();
    return set;
}

// ---------------------------------------------------------------- the one box

// A figure of the one box typed over by one person on the own return: the joint PIT-37 holds the sum of what
// each own return holds, typed or computed, and a split back gives each person the own figure again.
TEST(KonwerterZapisPolaczenia, JednoPoleSumujeWpisanaIObliczona) {
    struct TPrzypadek {
        const char* Nazwa;
        int Jego, Jej; // income after deductions typed over (0: computed)
        std::string JegoPodatek, JejPodatek;
    };
    const TPrzypadek przypadki[] = {
        {"jej dochód wpisany", 0, 59000, "7200.00", "3480.00"},
        {"jego dochód wpisany", 89000, 0, "7080.00", "3600.00"},
    };
    for (TDroga droga : cDrogi)
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = Osobno(90000, 60000);
            ASSERT_TRUE(set);
            if (c.Jego) Wpisz(set, kogo_podatnika, cDochod, c.Jego);
            if (c.Jej) Wpisz(set, kogo_malzonka, cDochod, c.Jej);
            set->Calculate();
            ASSERT_EQ(Tekst(set, kogo_podatnika, cPodatek), c.JegoPodatek);
            ASSERT_EQ(Tekst(set, kogo_malzonka, cPodatek), c.JejPodatek);
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            // 90 000 + 59 000 (or 89 000 + 60 000): half 74 500, 2 × (8 940 − 3 600).
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cDochod), "149000.00");
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cPodatek), "10680.00");
            ASSERT_TRUE(r.Na(4));
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cPodatek), c.JegoPodatek);
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_malzonka, cPodatek), c.JejPodatek);
            // The figure a person did not type is the program's again.
            auto* jego = Pole(r.Zestaw(), kogo_podatnika, cDochod);
            auto* jej = Pole(r.Zestaw(), kogo_malzonka, cDochod);
            ASSERT_TRUE(jego && jej);
            EXPECT_EQ(jego->GetCalcLockByUser(), c.Jego != 0);
            EXPECT_EQ(jej->GetCalcLockByUser(), c.Jej != 0);
        }
}

// A joint PIT-36 of his revenue 90 000 and hers 60 000, with one more amount typed, calculated.
TSet WspolnyPIT36(const char* pSciezka, int pKwota) {
    TSet set = Nowy(3);
    if (!set->GetPITSkala(kogo_podatnika, true, rp_PIT36)) return {};
    Licz(set);
    Wpisz(set, kogo_podatnika, cPrzychod, 90000);
    Wpisz(set, kogo_podatnika, cPrzychodMalzonka, 60000);
    Wpisz(set, kogo_podatnika, pSciezka, pKwota);
    set->Calculate();
    return set;
}

// A joint PIT-36 with her column typed over, swapped to a PIT-37: the one box holds both columns.
TEST(KonwerterZapisPolaczenia, ZamianaNaPIT37SumujeKolumnyWpisanaIObliczona) {
    TSet set = WspolnyPIT36(cDochodMalzonka, 59000);
    ASSERT_TRUE(set);
    ASSERT_EQ(Tekst(set, kogo_podatnika, cPodatek), "10680.00");
    ASSERT_EQ(Tekst(set, kogo_podatnika, cDochod), "90000.00");
    ASSERT_EQ(Tekst(set, kogo_podatnika, cDochodMalzonka), "59000.00");
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    Licz(set);
    set->Calculate();
    ASSERT_TRUE(Zwrot(set, kogo_podatnika)->CzyPIT37());
    EXPECT_EQ(Tekst(set, kogo_podatnika, cDochod), "149000.00");
    EXPECT_EQ(Tekst(set, kogo_podatnika, cPodatek), "10680.00");
    // Swapped back: each column its own figure, his the program's.
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    Licz(set);
    set->Calculate();
    EXPECT_EQ(Tekst(set, kogo_podatnika, cDochod), "90000.00");
    EXPECT_EQ(Tekst(set, kogo_podatnika, cDochodMalzonka), "59000.00");
    EXPECT_FALSE(Pole(set, kogo_podatnika, cDochod)->GetCalcLockByUser());
    EXPECT_EQ(Tekst(set, kogo_podatnika, cPodatek), "10680.00");
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// ---------------------------------------------------------------- the account's holder

const char* const cIBAN = "PIT36PIT37_PelnyNumerRach.PIT36PIT37_NumerIBAN.Tekst";
const char* const cPosiadacz = "PIT36PIT37_PosiadaczRachunku.Tekst";
const QString cJegoIBAN = QStringLiteral("DE89370400440532013000");

// Whose name the holder box copies: {the own person's, the other person's}.
std::pair<bool, bool> Znaki(TPITSkala* f) {
    return f ? std::make_pair(Znak(f, false)->GetValue(), Znak(f, true)->GetValue())
             : std::make_pair(true, true);
}

// His own PIT-37 with his account; the persons named on their own returns as the program writes names.
TSet JegoKonto(bool pPosiadaczMalzonka) {
    TSet set = Osobno(90000, 60000);
    if (!set) return {};
    const std::pair<TKogoDanePIT, std::pair<const char*, const char*>> osoby[] = {
        {kogo_podatnika, {"JAN", "NOWAK"}}, {kogo_malzonka, {"ANNA", "NOWAK"}}};
    for (auto [kogo, imie] : osoby) {
        WpiszTekst(set, kogo, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst",
                   QString::fromLatin1(imie.first));
        WpiszTekst(set, kogo, "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst",
                   QString::fromLatin1(imie.second));
    }
    TPITSkala* jego = Zwrot(set, kogo_podatnika);
    Znak(jego, pPosiadaczMalzonka)->SetValue(true);
    Licz(set);
    // His own return does not know her name: he types it.
    if (pPosiadaczMalzonka) WpiszTekst(set, kogo_podatnika, cPosiadacz, QStringLiteral("Anna Nowak"));
    WpiszTekst(set, kogo_podatnika, cIBAN, cJegoIBAN);
    set->Calculate();
    return set;
}

// The own return that gets the account names the holder the joint return names; the other names none. A
// holder typed on an own return is the joint return's holder written as the program writes names.
TEST(KonwerterZapisPolaczenia, PosiadaczRachunkuTenKtoregoNazywaZwrotWspolny) {
    struct TPrzypadek {
        const char* Nazwa;
        bool PosiadaczMalzonka; // his mark on his own return: his spouse holds the account
        bool ZmianaNaWspolnym;  // on the joint return the holder changed to his spouse
        std::string JegoPosiadacz;
        std::pair<bool, bool> JegoZnaki;
    };
    const TPrzypadek przypadki[] = {
        {"posiadacz zmieniony na wspólnym", false, true, "ANNA NOWAK", {false, true}},
        {"posiadaczem jego żona, bez zmian", true, false, "ANNA NOWAK", {false, true}},
    };
    for (TDroga droga : cDrogi)
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = JegoKonto(c.PosiadaczMalzonka);
            ASSERT_TRUE(set);
            ASSERT_EQ(Tekst(set, kogo_podatnika, cPosiadacz),
                      c.PosiadaczMalzonka ? "Anna Nowak" : "JAN NOWAK");
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            if (c.ZmianaNaWspolnym)
                ASSERT_TRUE(r.Edytuj([](const TSet& s) {
                    Znak(Zwrot(s, kogo_podatnika), false)->SetValue(false);
                    Znak(Zwrot(s, kogo_podatnika), true)->SetValue(true);
                }));
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cPosiadacz), "ANNA NOWAK");
            ASSERT_TRUE(r.Na(4));
            const TSet osobno = r.Zestaw();
            EXPECT_EQ(Tekst(osobno, kogo_podatnika, cIBAN), cJegoIBAN.toStdString());
            EXPECT_EQ(Tekst(osobno, kogo_podatnika, cPosiadacz), c.JegoPosiadacz);
            EXPECT_EQ(Znaki(Zwrot(osobno, kogo_podatnika)), c.JegoZnaki);
            EXPECT_EQ(Tekst(osobno, kogo_malzonka, cIBAN), "");
            EXPECT_EQ(Tekst(osobno, kogo_malzonka, cPosiadacz), "");
            EXPECT_EQ(Znaki(Zwrot(osobno, kogo_malzonka)), std::make_pair(false, false));
        }
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// ---------------------------------------------------------------- the income condition of the child relief

TPITO* Aneks(const TSet& pSet, TKogoDanePIT pKogo, int pNr, bool pUtworz) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* a = w ? w->GetAnnex(::PITO, pKogo, pNr, pUtworz) : nullptr;
    return a ? dynamic_cast<TPITO*>(a->Form()) : nullptr;
}

TPFEnum* Warunek(const TSet& pSet, TKogoDanePIT pKogo) {
    TPITO* o = Aneks(pSet, pKogo, 0, false);
    auto* e =
        o ? dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci) : nullptr;
    return e ? e->PITO_pp3UlgaNaDzieci_pod : nullptr;
}

// The option of a person's own copy of the income condition (-1: none, -2: no PIT/O).
int Opcja(const TSet& pSet, TKogoDanePIT pKogo) {
    TPFEnum* e = Warunek(pSet, pKogo);
    return !e ? -2 : e->GetEmpty() ? -1 : int(e->GetValue());
}

// Her own PIT/O with one child for the whole year and the option "not married, 56 000" her income of 60 000
// exceeds: no relief. The joint return cannot hold her option; a split back gives it to her again.
TEST(KonwerterZapisPolaczenia, WarunekDochoduKazdegoWracaPoPolaczeniuIRozdzieleniu) {
    const int cNiezamezna = 2;
    for (TDroga droga : cDrogi)
        for (TKogoDanePIT kogo : {kogo_malzonka, kogo_podatnika}) {
            SCOPED_TRACE(std::to_string(int(kogo)) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = Osobno(kogo == kogo_podatnika ? 60000 : 90000, kogo == kogo_malzonka ? 60000 : 90000);
            ASSERT_TRUE(set);
            TPITO* o = Aneks(set, kogo, 0, true);
            ASSERT_TRUE(o);
            TPITO_DaneIdentyfikacyjneDziecka* d = o->PITO_DaneIdentyfikacyjneDziecka[0];
            d->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Ala"));
            d->PITO_NazwiskoDziecka->SetAsVariant(QStringLiteral("Nowak"));
            d->PITO_PESELDziecka->SetAsVariant(QStringLiteral("15231512345"));
            d->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(true);
            Licz(set);
            ASSERT_TRUE(Warunek(set, kogo));
            Warunek(set, kogo)->GetItems(cNiezamezna)->Check();
            Licz(set);
            set->Calculate();
            ASSERT_EQ(Opcja(set, kogo), cNiezamezna);
            ASSERT_EQ(Tekst(set, kogo, cPodatek), "3600.00");
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            ASSERT_TRUE(r.Na(4));
            EXPECT_EQ(Opcja(r.Zestaw(), kogo), cNiezamezna);
            EXPECT_EQ(Tekst(r.Zestaw(), kogo, cPodatek), "3600.00");
        }
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// ---------------------------------------------------------------- the art. 27g method

TPITO_ppSposobObliczeniaUlgaArt27g* Art27g(TPITO* pPITO) {
    return pPITO ? dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pPITO->PITO_ppSposobObliczeniaUlgaArt27g)
                 : nullptr;
}

// The own person's copy of the art. 27g method of the person's first PIT/O (-1: none, -2: no PIT/O).
int Metoda(const TSet& pSet, TKogoDanePIT pKogo) {
    auto* c = Art27g(Aneks(pSet, pKogo, 0, false));
    TPFEnum* e = c ? c->PITO_ppSposobObliczeniaUlgaArt27g_pod : nullptr;
    return !e ? -2 : e->GetEmpty() ? -1 : int(e->GetValue());
}

// Her own PIT/O states the art. 27g relief herself (500); his states no method. A joint annex holds one
// method for the couple, so his column shows hers while joined; split back, each own return has the method
// its person stated. A method changed on the joint return is the joint return's own, split as typed there:
// as annex no. 1 the joint annex keeps both copies in step, so a change of either is the couple's; as a
// later annex (its number typed) the copies stay apart, and a change of one is its person's alone. Such an
// annex holds no computed part of his, so his own return's annex is not looked at there.
TEST(KonwerterZapisPolaczenia, MetodaArt27gKazdegoWracaPoRozdzieleniu) {
    const int cSamodzielnie = 1, cPrzezProgram = 0, cBezSprawdzenia = -3;
    struct TPrzypadek {
        const char* Nazwa;
        int NaWspolnym;  // the method typed on the joint return (-1: none)
        TKogoDane Kopia; // in whose copy
        int Numer;       // the joint annex's number typed first (0: as the join left it)
        int Jego, Jej;
    };
    const TPrzypadek przypadki[] = {
        {"bez zmian", -1, kdPod, 0, -1, cSamodzielnie},
        {"zmieniona na wspólnym", cPrzezProgram, kdPod, 0, cPrzezProgram, cPrzezProgram},
        {"zmieniona w jej kopii", cPrzezProgram, kdMal, 0, cPrzezProgram, cPrzezProgram},
        {"bez zmian w załączniku nr 2", -1, kdPod, 2, cBezSprawdzenia, cSamodzielnie},
        {"zmieniona w jej kopii załącznika nr 2", cPrzezProgram, kdMal, 2, cBezSprawdzenia, cPrzezProgram},
        {"zmieniona w jego kopii załącznika nr 2", cPrzezProgram, kdPod, 2, cBezSprawdzenia, cSamodzielnie},
    };
    for (TDroga droga : cDrogi)
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = Osobno(90000, 60000);
            ASSERT_TRUE(set);
            TPITO* jego = Aneks(set, kogo_podatnika, 0, true);
            TPITO* jej = Aneks(set, kogo_malzonka, 0, true);
            ASSERT_TRUE(jego && jej);
            Licz(set);
            Art27g(jej)->PITO_ppSposobObliczeniaUlgaArt27g_pod->SetValue(cSamodzielnie);
            Licz(set);
            TPITO_UlgaArt27g* w = UlgaArt27gOsoby(jej, kdMal);
            ASSERT_TRUE(w && w->PITO_pp1UlgaArt27g);
            w->PITO_pp1UlgaArt27g->SetValue(Currency::FromInt(500));
            Licz(set);
            set->Calculate();
            ASSERT_EQ(Metoda(set, kogo_podatnika), -1);
            ASSERT_EQ(Metoda(set, kogo_malzonka), cSamodzielnie);
            const std::string jejPodatek = Tekst(set, kogo_malzonka, cPodatek);
            ASSERT_EQ(jejPodatek, "3100.00");
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            if (c.Numer > 0)
                ASSERT_TRUE(r.Edytuj([&](const TSet& s) {
                    auto* n = Aneks(s, kogo_podatnika, 0, false)->PITO_NrZalacznika;
                    n->SetValue(c.Numer);
                    n->SetCalcLockByUser(true);
                }));
            if (c.NaWspolnym >= 0)
                ASSERT_TRUE(r.Edytuj([&](const TSet& s) {
                    TPFEnum* e = Art27g(Aneks(s, kogo_podatnika, 0, false))->Osoby(c.Kopia);
                    e->SetValue(uint8_t(c.NaWspolnym));
                }));
            ASSERT_TRUE(r.Na(4));
            if (c.Jego != cBezSprawdzenia) EXPECT_EQ(Metoda(r.Zestaw(), kogo_podatnika), c.Jego);
            EXPECT_EQ(Metoda(r.Zestaw(), kogo_malzonka), c.Jej);
            if (c.NaWspolnym < 0 && c.Numer == 0)
                EXPECT_EQ(Tekst(r.Zestaw(), kogo_malzonka, cPodatek), jejPodatek);
        }
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// ---------------------------------------------------------------- a record read from a file

const char* const cOdsetki = "Podatnik.PIT36PIT37_OdsetkiOdKredytu.Kwota";
const char* const cCzescJej = "PITD.Podatnik.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota";

std::string Notatka(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TPoleFormularza* p = Pole(pSet, pKogo, pSciezka);
    TDataTransferItem* item = w && p ? w->FindItemByPF(p) : nullptr;
    return item ? item->GetNote().toStdString() : "(brak)";
}

std::string TekstPITD(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* d = w ? w->GetAnnex(PITD, pKogo, 0, false) : nullptr;
    TDataTransferItem* item = d ? d->FindItemByAnalyticObj(QLatin1String(pSciezka)) : nullptr;
    return item ? Tekst(item->PFBox()) : "(brak)";
}

// The joint settlement saved with its record changed by pZmiana, opened and split.
TSet RozdzielonyZPliku(const TSet& pOsobno, const std::function<QString(QString)>& pZmiana) {
    static konwerter_kit::TRozliczenieTestowe t;
    TRozliczenie_2022 r(&t.Core, pOsobno.Get());
    r.ConvertRodzajRozliczenia(rrMalzonkowRazem);
    r.Calculate();
    const QString xml = pZmiana(r.GetXML());
    std::unique_ptr<TRozliczenie_2022> otwarty = TRozliczenie_2022::Recreate(&t.Core, xml);
    if (!otwarty) return {};
    otwarty->ConvertRodzajRozliczenia(rrMalzonkowOsobno);
    otwarty->Calculate();
    return TSet(otwarty->CustomDataTransferSet());
}

// One entry of the saved record given another value.
std::function<QString(QString)> Wpis(const QString& pKlucz, const QString& pWartosc) {
    return [=](QString pXml) {
        const QRegularExpression re(QRegularExpression::escape(pKlucz) + QStringLiteral("=[^;\"]*"));
        EXPECT_TRUE(re.match(pXml).hasMatch()) << pKlucz.toStdString();
        return pXml.replace(re, pKlucz + u'=' + pWartosc);
    };
}

// Her mortgage interest 1 234 joined. A record read from a file is outside input: a share below 0 or above
// the amount the joint return holds, one no amount can be, or a record longer than any is not used, and the
// amount is split as one typed on the joint return: the taxpayer's, and his box says so.
TEST(KonwerterZapisPolaczenia, ZapisZPlikuKtoryNiePasujeNieJestUzywany) {
    const QString cKlucz = QStringLiteral("mal:TPIT36PIT37_OdsetkiOdKredytu");
    struct TPrzypadek {
        const char* Nazwa;
        std::function<QString(QString)> Zmiana;
    };
    const TPrzypadek przypadki[] = {
        {"udział ujemny", Wpis(cKlucz, QStringLiteral("-10000000"))},
        {"udział ponad kwotę", Wpis(cKlucz, QStringLiteral("50000000"))},
        {"udział najmniejszy", Wpis(cKlucz, QStringLiteral("-9223372036854775808"))},
        {"udział największy", Wpis(cKlucz, QStringLiteral("9223372036854775807"))},
        {"zapis ponad miarę",
         [](QString pXml) {
             return pXml.replace(QStringLiteral("zapispolaczenia=\""),
                                 QStringLiteral("zapispolaczenia=\"") +
                                     QStringLiteral("x=1;").repeated(5000));
         }},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = Osobno(90000, 60000);
        ASSERT_TRUE(set);
        Wpisz(set, kogo_malzonka, cOdsetki, 1234);
        set->Calculate();
        TSet osobno = RozdzielonyZPliku(set, c.Zmiana);
        ASSERT_TRUE(osobno);
        EXPECT_EQ(Tekst(osobno, kogo_podatnika, cOdsetki), "1234.00");
        EXPECT_EQ(Tekst(osobno, kogo_malzonka, cOdsetki), "");
        EXPECT_NE(Notatka(osobno, kogo_podatnika, cOdsetki).find("kwota 1 234,00"), std::string::npos)
            << Notatka(osobno, kogo_podatnika, cOdsetki);
    }
    // The record as saved gives her interest back to her, and no word of it.
    TSet set = Osobno(90000, 60000);
    Wpisz(set, kogo_malzonka, cOdsetki, 1234);
    set->Calculate();
    TSet osobno = RozdzielonyZPliku(set, [](QString pXml) { return pXml; });
    ASSERT_TRUE(osobno);
    EXPECT_EQ(Tekst(osobno, kogo_malzonka, cOdsetki), "1234.00");
    EXPECT_EQ(Tekst(osobno, kogo_podatnika, cOdsetki), "");
    EXPECT_EQ(Notatka(osobno, kogo_podatnika, cOdsetki), "");
}

// Her PIT/D of 1 000 with her part joined: a part read from a file that its PIT/D's total cannot hold is not
// put on her own PIT/D, which deducts its total as before.
TEST(KonwerterZapisPolaczenia, CzescPITDZPlikuKtorejSumaNieMiesciNieJestUzywana) {
    auto start = [] {
        TSet set = Osobno(90000, 60000);
        if (!set) return set;
        TDataTransferForm_* d = Opakowanie(set, kogo_malzonka)->GetAnnex(PITD, kogo_malzonka, 0, true);
        Licz(set);
        for (const char* sciezka :
             {"PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota", cCzescJej}) {
            auto* p = dynamic_cast<TPFKwotowe*>(d->FindItemByAnalyticObj(QLatin1String(sciezka))->PFBox());
            p->SetValue(Currency::FromInt(1000));
            Licz(set);
        }
        set->Calculate();
        return set;
    };
    const TSet wprost = RozdzielonyZPliku(start(), [](QString pXml) { return pXml; });
    ASSERT_TRUE(wprost);
    ASSERT_EQ(TekstPITD(wprost, kogo_malzonka, cCzescJej), "1000.00");
    const std::string podatek = Tekst(wprost, kogo_malzonka, cPodatek);
    const QString klucz = QStringLiteral("pitd0:mal:TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37");
    for (const char* wartosc : {"-50000000", "1000000000000", "-9223372036854775807", "10000001"}) {
        SCOPED_TRACE(wartosc);
        TSet osobno = RozdzielonyZPliku(start(), Wpis(klucz, QLatin1String(wartosc)));
        ASSERT_TRUE(osobno);
        EXPECT_EQ(TekstPITD(osobno, kogo_malzonka, cCzescJej), "");
        EXPECT_EQ(Tekst(osobno, kogo_malzonka, cPodatek), podatek);
    }
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// The record's one writer and one reader: what is written is read back whole, and the text older files keep
// reads as it did.
TEST(KonwerterZapisPolaczenia, ZapisCzytaSieTakJakGoZapisano) {
    TZapisPolaczenia z;
    z.JednoPole[QStringLiteral("TPIT36PIT37_OdsetkiOdKredytu")] = {{Currency::FromInt(1000), false},
                                                                   {Currency::FromInt(1234), true}};
    z.KontoJej = true;
    z.ZnakJego = true;
    z.ZnakJej = false;
    z.ZnakiWspolnego = std::make_pair(false, true);
    z.WarunekJego = 1;
    z.WarunekJej = 2;
    z.Art27gWspolna = 1;
    z.Art27gWspolnaJej = 0;
    z.Art27gJego = -1;
    z.Art27gJej = 1;
    z.PITDJej = {0, 2};
    z.PIT2KJej = {1};
    z.CzesciPITD[{2, kdMal, QStringLiteral("TPITD_KwotaOdliczOdPod_PIT36PIT37")}] = Currency::FromInt(500);
    EXPECT_TRUE(TZapisPolaczenia::ZTekstu(z.Tekst()) == z) << z.Tekst().toStdString();
    const TZapisPolaczenia stary = TZapisPolaczenia::ZTekstu(QStringLiteral(
        "konto=pod,mal;mal:TPIT36PIT37_OdsetkiOdKredytu=12340000;pod:TPIT36PIT37_OdsetkiOdKredytu=0;"
        "pito:warunekdochodu=2;pitd0=mal;art27g=1;mal:art27g=1;nieznany=1"));
    EXPECT_TRUE(stary.KontoJego && stary.KontoJej);
    ASSERT_EQ(stary.JednoPole.size(), 1u);
    EXPECT_EQ(stary.JednoPole.begin()->second.Jej.Kwota, Currency::FromInt(1234));
    EXPECT_EQ(stary.WarunekJego, std::optional<uint8_t>(2));
    EXPECT_EQ(stary.PITDJej, std::set<int>{0});
    // An older record holds the joint annex's method in the taxpayer's copy only.
    EXPECT_EQ(stary.Art27gWspolna, std::optional<int>(1));
    EXPECT_FALSE(stary.Art27gWspolnaJej);
    // A box, an annex or an option no return has is no entry.
    EXPECT_TRUE(TZapisPolaczenia::ZTekstu(QStringLiteral("pod:TNieMa=1;mal:TNieMa=1;pitd100=mal;pitd-1=mal;"
                                                         "pito:warunekdochodu=7;art27g=5"))
                    .Pusty());
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// ---------------------------------------------------------------- her PIT/D replaced or retyped

const char* const cOgolemPITD = "PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota";

void WpiszOgolemPITD(const TSet& pSet, TKogoDanePIT pKogo, int pIndeks, int pKwota) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* d = w ? w->GetAnnex(PITD, pKogo, pIndeks, true) : nullptr;
    ASSERT_TRUE(d);
    Licz(pSet);
    TDataTransferItem* item = d->FindItemByAnalyticObj(QLatin1String(cOgolemPITD));
    auto* p = item ? dynamic_cast<TPFKwotowe*>(item->PFBox()) : nullptr;
    ASSERT_TRUE(p);
    p->SetValue(Currency::FromInt(pKwota));
    Licz(pSet);
}

// Spouses apart, her PIT/D of 1 234 and, where asked, her PIT/2K.
TSet ZJejPITD(bool pPIT2K);

// Her PIT/D of 1 234 joined. What the person does to it on the joint return after the join is the joint
// return's own: a PIT/D deleted and a new one typed, or its total retyped, is split as the same joint return
// typed straight splits it (a PIT/D without the persons' parts is the taxpayer's), on every road alike.
TEST(KonwerterZapisPolaczenia, PITDZastapionyLubPrzepisanyNaWspolnymJestJegoWlasnym) {
    struct TPrzypadek {
        const char* Nazwa;
        bool Usuniety; // deleted and a new one typed, else its total retyped
        int Kwota;
        std::string JegoPodatek, JejPodatek;
    };
    const TPrzypadek przypadki[] = {
        {"usunięty i wpisany nowy", true, 800, "7104.00", "3600.00"},
        {"suma przepisana", false, 2000, "6960.00", "3600.00"},
    };
    for (TDroga droga : cDrogi)
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = ZJejPITD(false);
            ASSERT_TRUE(set);
            ASSERT_EQ(Tekst(set, kogo_malzonka, cPodatek), "3452.00");
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            ASSERT_TRUE(r.Edytuj([&](const TSet& s) {
                if (c.Usuniety) {
                    // Deleted and added through the settlement's own lists, as the window does.
                    if (TRozliczenie_2022* rr = r.Rozliczenie()) {
                        TPITFormul* zwrot = nullptr;
                        TPITFormul* pitd = nullptr;
                        for (TPITFormul* f : rr->AllPITFormulList()) {
                            if (f->FormulName().Index == int(PIT37)) zwrot = f;
                            if (f->FormulName().Index == int(PITD)) pitd = f;
                        }
                        ASSERT_TRUE(zwrot && pitd);
                        rr->DeleteFormul(pitd);
                        TFormulCollection* lista = rules_2022::CollectionOfKind(zwrot, PITD);
                        ASSERT_TRUE(lista && lista->AddExternal(kogo_podatnika));
                    } else {
                        TDataTransferForm_* d =
                            Opakowanie(s, kogo_podatnika)->GetAnnex(PITD, kogo_podatnika, 0, false);
                        ASSERT_TRUE(d);
                        s->RemoveForm(d, false);
                    }
                    Licz(s);
                }
                WpiszOgolemPITD(s, kogo_podatnika, 0, c.Kwota);
            }));
            ASSERT_TRUE(r.Na(4));
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cPodatek), c.JegoPodatek);
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_malzonka, cPodatek), c.JejPodatek);
        }
}

// A box of the settlement's annex of the kind at the index, typed as a person types it.
void WpiszWZalaczniku(const TSet& pSet, TKogoDanePIT pKogo, TRyco_2022 pRodzaj, const char* pSciezka,
                      const QString& pTekst) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* d = w ? w->GetAnnex(pRodzaj, pKogo, 0, true) : nullptr;
    ASSERT_TRUE(d);
    Licz(pSet);
    TDataTransferItem* item = d->FindItemByAnalyticObj(QLatin1String(pSciezka));
    ASSERT_TRUE(item && item->PFBox()) << pSciezka;
    item->PFBox()->SetAsVariant(pTekst);
    Licz(pSet);
}

TSet ZJejPITD(bool pPIT2K) {
    TSet set = Osobno(90000, 60000);
    if (!set) return set;
    WpiszOgolemPITD(set, kogo_malzonka, 0, 1234);
    if (pPIT2K)
        WpiszWZalaczniku(set, kogo_malzonka, PIT2K, "PIT2K.PIT2K_RokRozpoczeciaBudowy.Rok",
                         QStringLiteral("2005"));
    set->Calculate();
    return set;
}

int Zalacznikow(const TSet& pSet, TKogoDanePIT pKogo, TRyco_2022 pRodzaj) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    return w ? w->AnnexCount(pRodzaj) : -1;
}

// Her PIT/D of 1 234 and her PIT/2K joined. Any box of either typed on the joint return ends the join's
// record of them, whatever its kind: the split gives them as the joint return's own, to the taxpayer, both,
// as a settlement keeps the two on one return. Her identification there is no edit of the annex: it follows
// her, and they go back to her. So on every road, and through a record older files hold, which names a PIT/D
// by its amounts alone.
TEST(KonwerterZapisPolaczenia, ZalacznikMieszkaniowyEdytowanyNaWspolnymJestJegoWlasnym) {
    struct TPrzypadek {
        const char* Nazwa;
        TRyco_2022 Rodzaj;
        const char* Sciezka; // none: nothing edited
        const char* Wartosc;
        bool Jej; // where the two end
    };
    const TPrzypadek przypadki[] = {
        {"nic", PITD, nullptr, nullptr, true},
        {"opis wydatków PIT/D", PITD, "PITD.PITD_WydatkiMieszkaniowe_opis.Tekst", "remont", false},
        {"rok zakończenia inwestycji PIT/D", PITD,
         "PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppRokZakonczeniaInwestycji.Rok", "2015", false},
        {"orzeczenie separacji PIT/D", PITD, "PITD.PITD_OrzeczenieSeparacji.Logiczny", "1", false},
        {"jej imię na PIT/D", PITD, "PITD.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", "ANNA",
         true},
        {"rok kredytu PIT/2K", PIT2K, "PIT2K.PIT2K_RokKredytu.Rok", "2010", false},
        {"kwota kredytu PIT/2K", PIT2K, "PIT2K.PIT2K_KwotaKredytu.Kwota", "5000", false},
    };
    for (TDroga droga : cDrogi)
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = ZJejPITD(true);
            ASSERT_TRUE(set);
            ASSERT_EQ(Tekst(set, kogo_malzonka, cPodatek), "3452.00");
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            if (c.Sciezka)
                ASSERT_TRUE(r.Edytuj([&](const TSet& s) {
                    WpiszWZalaczniku(s, kogo_podatnika, c.Rodzaj, c.Sciezka, QString::fromUtf8(c.Wartosc));
                }));
            ASSERT_TRUE(r.Na(4));
            for (TRyco_2022 rodzaj : {PITD, PIT2K}) {
                EXPECT_EQ(Zalacznikow(r.Zestaw(), kogo_malzonka, rodzaj), c.Jej ? 1 : 0) << rodzaj;
                EXPECT_EQ(Zalacznikow(r.Zestaw(), kogo_podatnika, rodzaj), c.Jej ? 0 : 1) << rodzaj;
            }
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cPodatek), c.Jej ? "7200.00" : "7052.00");
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_malzonka, cPodatek), c.Jej ? "3452.00" : "3600.00");
        }
    // A record of older files: the PIT/D named by its typed amounts alone still gives it back to her, and an
    // amount retyped still ends it.
    for (const bool przepisana : {false, true}) {
        SCOPED_TRACE(przepisana ? "stary zapis, suma przepisana" : "stary zapis");
        TSet osobno = RozdzielonyZPliku(ZJejPITD(false), [&](QString pXml) {
            static const QRegularExpression odcisk(
                QStringLiteral("(pitd0:odcisk=[0-9]+:-?[0-9]+):[0-9a-f]{16}"));
            EXPECT_TRUE(pXml.contains(odcisk));
            pXml.replace(odcisk, QStringLiteral("\\1"));
            if (przepisana) {
                static konwerter_kit::TRozliczenieTestowe t;
                std::unique_ptr<TRozliczenie_2022> r = TRozliczenie_2022::Recreate(&t.Core, pXml);
                if (!r) return QString();
                TSet s(r->CustomDataTransferSet());
                WpiszOgolemPITD(s, kogo_podatnika, 0, 2000);
                r->Calculate();
                return r->GetXML();
            }
            return pXml;
        });
        ASSERT_TRUE(osobno);
        EXPECT_EQ(Zalacznikow(osobno, kogo_malzonka, PITD), przepisana ? 0 : 1);
        EXPECT_EQ(Tekst(osobno, kogo_malzonka, cPodatek), przepisana ? "3600.00" : "3452.00");
    }
}

} // namespace test_konwerter_zapis_cpp

namespace test_konwerter_zapis_cpp {

// ---------------------------------------------------------------- the split's note

// The one box changed on the joint return after the join. Raised: each person gets the own share and the
// taxpayer what was typed beyond them. Lowered below what the join put there: the record no longer holds, and
// the amount is split as one typed on the joint return, the taxpayer's. The taxpayer's box names what passed
// to his return, and only when something did.
TEST(KonwerterZapisPolaczenia, NotatkaPodzialuNazywaToCoPrzeszlo) {
    struct TPrzypadek {
        const char* Nazwa;
        int Jego, Jej, NaWspolnym;
        std::string JegoPo, JejPo, Notatka;
    };
    const TPrzypadek przypadki[] = {
        {"podniesiona", 0, 1234, 2000, "766.00", "1234.00", "kwota 766,00"},
        {"obniżona", 1000, 1234, 500, "500.00", "", "kwota 500,00"},
        {"bez zmian", 1000, 1234, 0, "1000.00", "1234.00", ""},
    };
    for (TDroga droga : cDrogi)
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = Osobno(90000, 60000);
            ASSERT_TRUE(set);
            if (c.Jego) Wpisz(set, kogo_podatnika, cOdsetki, c.Jego);
            Wpisz(set, kogo_malzonka, cOdsetki, c.Jej);
            set->Calculate();
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(3));
            if (c.NaWspolnym)
                ASSERT_TRUE(
                    r.Edytuj([&](const TSet& s) { Wpisz(s, kogo_podatnika, cOdsetki, c.NaWspolnym); }));
            ASSERT_TRUE(r.Na(4));
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_podatnika, cOdsetki), c.JegoPo);
            EXPECT_EQ(Tekst(r.Zestaw(), kogo_malzonka, cOdsetki), c.JejPo);
            const std::string n = Notatka(r.Zestaw(), kogo_podatnika, cOdsetki);
            if (c.Notatka.empty())
                EXPECT_EQ(n, "");
            else
                EXPECT_NE(n.find(c.Notatka), std::string::npos) << n;
        }
}

// A joint PIT-36 swapped to a PIT-37, its one box raised, swapped back: his column takes what was typed
// beyond her share and says so as a split does.
TEST(KonwerterZapisPolaczenia, ZamianaZPowrotemNaPIT36NazywaToCoPrzeszlo) {
    const char* const cOdsetkiMalzonka = "Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota";
    TSet set = WspolnyPIT36(cOdsetkiMalzonka, 1234);
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    Licz(set);
    set->Calculate();
    ASSERT_EQ(Tekst(set, kogo_podatnika, cOdsetki), "1234.00");
    Wpisz(set, kogo_podatnika, cOdsetki, 1334);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    Licz(set);
    set->Calculate();
    EXPECT_EQ(Tekst(set, kogo_podatnika, cOdsetki), "100.00");
    EXPECT_EQ(Tekst(set, kogo_podatnika, cOdsetkiMalzonka), "1234.00");
    const std::string n = Notatka(set, kogo_podatnika, cOdsetki);
    EXPECT_NE(n.find("kwota 100,00"), std::string::npos) << n;
}

} // namespace test_konwerter_zapis_cpp
