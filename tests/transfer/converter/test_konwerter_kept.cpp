// What the persons typed kept through a change of kind, judged by what the converted settlement computes and
// shows: the couple's mortgage interest on a joint PIT-37, the attorney, the refund account typed, the
// widow's taxation with her deceased spouse and the spouse's free texts of her own return.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace test_konwerter_kept_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;
using konwerter_kit::Opakowanie;
using konwerter_kit::Pole;
using konwerter_kit::Zwrot;

using TSet = TIntfPtr<IDataTransferSet>;

// Typed as a person types it: the value, then the calculation.
void Wpisz(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka, const QVariant& pWartosc) {
    TPoleFormularza* p = Pole(pSet, pKogo, pSciezka);
    ASSERT_TRUE(p) << pSciezka;
    if (auto* kwota = dynamic_cast<TPFKwotowe*>(p))
        kwota->SetValue(Currency::FromInt(pWartosc.toInt()));
    else
        p->SetAsVariant(pWartosc);
    Licz(pSet);
}

QString Tekst(TPoleFormularza* pPole) {
    if (!pPole || pPole->GetEmpty()) return {};
    if (auto* kwota = dynamic_cast<TPFKwotowe*>(pPole))
        return QString::number(kwota->GetValue().ToDouble(), 'f', 2);
    return pPole->GetAsVariant().toString();
}

std::string Tekst(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka) {
    return Tekst(Pole(pSet, pKogo, pSciezka)).toStdString();
}

// The settlement after a change of kind, calculated as the window takes it.
TSet Na(const TSet& pSet, uint8_t pRodzaj) {
    TSet cel = Konwertuj(pSet, pRodzaj);
    if (cel) cel->Calculate();
    return cel;
}

const char* const cPrzychod = "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cPrzychodMalzonka = "Malzonek.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cOdsetki = "Podatnik.PIT36PIT37_OdsetkiOdKredytu.Kwota";
const char* const cOdsetkiMalzonka = "Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota";
const char* const cMieszkaniowe =
    "Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_OdliczeniaMieszkanioweOdDochodu.Kwota";
const char* const cMieszkanioweMalzonka =
    "Malzonek.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_OdliczeniaMieszkanioweOdDochodu.Kwota";
const char* const cPodstawa = "PIT36PIT37_PodstawaObliczeniaPodatku.Kwota";
const char* const cPodatek = "PIT36PIT37_PodatekNalezny.Kwota";

// ---------------------------------------------------------------- the couple's housing deductions

// What each person typed of revenue and housing deductions on the own return.
struct TOsoba {
    int Przychod, Odsetki, Mieszkaniowe;
};

struct TLaczenieOdsetek {
    const char* Nazwa;
    TRodzajPowiazan Jego, Jej;
    TOsoba On, Ona;
};

// The same data typed straight into a joint return of the kind: the couple's housing deductions in the one
// box a joint PIT-37 reads (its taxpayer's), on a PIT-36 each person's own.
TSet WprostWspolny(TRodzajPowiazan pRodzaj, const TOsoba& pOn, const TOsoba& pOna) {
    TSet set = Nowy(3);
    if (!set->GetPITSkala(kogo_podatnika, true, pRodzaj)) return nullptr;
    Licz(set);
    auto wpisz = [&](const char* pSciezka, int pKwota) {
        if (pKwota) Wpisz(set, kogo_podatnika, pSciezka, pKwota);
    };
    wpisz(cPrzychod, pOn.Przychod);
    wpisz(cPrzychodMalzonka, pOna.Przychod);
    if (pRodzaj == rp_PIT37) {
        wpisz(cOdsetki, pOn.Odsetki + pOna.Odsetki);
        wpisz(cMieszkaniowe, pOn.Mieszkaniowe + pOna.Mieszkaniowe);
    } else {
        wpisz(cOdsetki, pOn.Odsetki);
        wpisz(cOdsetkiMalzonka, pOna.Odsetki);
        wpisz(cMieszkaniowe, pOn.Mieszkaniowe);
        wpisz(cMieszkanioweMalzonka, pOna.Mieszkaniowe);
    }
    set->Calculate();
    return set;
}

TEST(KonwerterZachowuje, LaczenieLiczyOdsetkiIWydatkiMieszkanioweObojga) {
    const TLaczenieOdsetek przypadki[] = {
        {"jej odsetki, dwa PIT-37", rp_PIT37, rp_PIT37, {0, 0, 0}, {20000, 1234, 0}},
        {"jego odsetki, dwa PIT-37", rp_PIT37, rp_PIT37, {0, 1234, 0}, {20000, 0, 0}},
        {"odsetki obojga, dwa PIT-37", rp_PIT37, rp_PIT37, {30000, 1000, 0}, {20000, 1234, 0}},
        {"jej wydatki mieszkaniowe, dwa PIT-37", rp_PIT37, rp_PIT37, {10000, 0, 0}, {20000, 0, 700}},
        {"jej odsetki, jego PIT-36", rp_PIT36, rp_PIT37, {10000, 0, 0}, {20000, 1234, 0}},
        {"jej odsetki na jej PIT-36", rp_PIT37, rp_PIT36, {10000, 0, 0}, {20000, 1234, 0}},
    };
    for (const TLaczenieOdsetek& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = Nowy(4);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, c.Jego));
        ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, c.Jej));
        Licz(set);
        const std::pair<TKogoDanePIT, TOsoba> osoby[] = {{kogo_podatnika, c.On}, {kogo_malzonka, c.Ona}};
        for (auto [kogo, o] : osoby) {
            if (o.Przychod) Wpisz(set, kogo, cPrzychod, o.Przychod);
            if (o.Odsetki) Wpisz(set, kogo, cOdsetki, o.Odsetki);
            if (o.Mieszkaniowe) Wpisz(set, kogo, cMieszkaniowe, o.Mieszkaniowe);
        }
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        const TRodzajPowiazan rodzaj = c.Jego == rp_PIT36 || c.Jej == rp_PIT36 ? rp_PIT36 : rp_PIT37;
        TSet wprost = WprostWspolny(rodzaj, c.On, c.Ona);
        ASSERT_TRUE(wprost);
        for (const char* s : {cPodstawa, cPodatek})
            EXPECT_EQ(Tekst(razem, kogo_podatnika, s), Tekst(wprost, kogo_podatnika, s)) << s;
        // Nothing of hers stands where the joint PIT-37 does not read it.
        if (rodzaj == rp_PIT37)
            for (const char* s : {cOdsetkiMalzonka, cMieszkanioweMalzonka})
                EXPECT_EQ(Tekst(razem, kogo_podatnika, s), "") << s;
    }
}

// The interest given by the PIT/D annexes the persons attached to their own PIT-37s.
struct TOdsetkiPITD {
    const char* Nazwa;
    int JegoOgolem, JegoWlasne, JejOgolem, JejWlasne; // 0: no PIT/D of the person
};

// Spouses apart, each with an own PIT-37 of that revenue.
TSet OsobnePIT37(const QVariant& pJego, const QVariant& pJej) {
    TSet set = Nowy(4);
    if (!set->GetPITSkala(kogo_podatnika, true, rp_PIT37) || !set->GetPITSkala(kogo_malzonka, true, rp_PIT37))
        return {};
    Licz(set);
    Wpisz(set, kogo_podatnika, cPrzychod, pJego);
    Wpisz(set, kogo_malzonka, cPrzychod, pJej);
    return set;
}

// The total and the parts of the filer and of the other person (0: not typed).
void WpiszPITD(const TSet& pSet, TKogoDanePIT pKogo, int pOgolem, int pWlasne, int pDrugiego = 0) {
    if (!pOgolem && !pWlasne && !pDrugiego) return;
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* d = w ? w->GetAnnex(PITD, pKogo, 0, true) : nullptr;
    ASSERT_TRUE(d);
    Licz(pSet);
    const std::pair<const char*, int> kwoty[] = {
        {"PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota", pOgolem},
        {"PITD.Podatnik.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota", pWlasne},
        {"PITD.Malzonek.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota", pDrugiego}};
    for (auto [sciezka, kwota] : kwoty) {
        if (!kwota) continue;
        TDataTransferItem* item = d->FindItemByAnalyticObj(QLatin1String(sciezka));
        auto* p = item ? dynamic_cast<TPFKwotowe*>(item->PFBox()) : nullptr;
        ASSERT_TRUE(p) << sciezka;
        p->SetValue(Currency::FromInt(kwota));
        Licz(pSet);
    }
}

// Her PIT/D joined: the joint PIT-37 takes its interest in its one box.
TEST(KonwerterZachowuje, LaczenieLiczyOdsetkiZJejPITD) {
    const TOdsetkiPITD przypadki[] = {
        {"jej PIT/D, kwota ogółem", 0, 0, 1234, 0},
        {"jej PIT/D, kwota jej", 0, 0, 1234, 1234},
    };
    for (const TOdsetkiPITD& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = OsobnePIT37(30000, 20000);
        ASSERT_TRUE(set);
        WpiszPITD(set, kogo_podatnika, c.JegoOgolem, c.JegoWlasne);
        WpiszPITD(set, kogo_malzonka, c.JejOgolem, c.JejWlasne);
        // Each own return deducts its person's interest.
        EXPECT_EQ(Tekst(set, kogo_malzonka, cOdsetki), "1234.00");
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        TSet wprost = WprostWspolny(rp_PIT37, {30000, c.JegoOgolem, 0}, {20000, c.JejOgolem, 0});
        ASSERT_TRUE(wprost);
        for (const char* s : {cOdsetki, cPodstawa, cPodatek})
            EXPECT_EQ(Tekst(razem, kogo_podatnika, s), Tekst(wprost, kogo_podatnika, s)) << s;
    }
}

// The one PIT/D of a couple (a settlement holds one), attached by one person, with the persons' parts or
// without: her own return reads her part, or the totals when the annex is hers and has no parts.
struct TPITDPary {
    const char* Nazwa;
    TRodzajPowiazan Rodzaj;
    TKogoDanePIT Dolacza;
    int JegoPrzychod, JejPrzychod;
    int Ogolem, Skladajacego, Drugiego; // the total and the parts of the filer and the other (0: none)
    // A joint PIT-37 keeps no parts of its own: split, the taxpayer's own return takes the totals.
    bool PodzialDlaPodatnika;
};

int Kwota(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka) {
    auto* p = dynamic_cast<TPFKwotowe*>(Pole(pSet, pKogo, pSciezka));
    return p && !p->GetEmpty() ? static_cast<int>(p->GetValue().ToDouble()) : 0;
}

// The interest parts of the joint return's PIT/D, his and hers, as they stand.
std::vector<std::string> CzesciPITD(const TSet& pSet, TKogoDanePIT pKogo = kogo_podatnika) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* d = w ? w->GetAnnex(PITD, pKogo, 0, false) : nullptr;
    std::vector<std::string> czesci;
    for (const char* s : {"PITD.Podatnik.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota",
                          "PITD.Malzonek.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota"}) {
        TDataTransferItem* item = d ? d->FindItemByAnalyticObj(QLatin1String(s)) : nullptr;
        czesci.push_back(item ? Tekst(item->PFBox()).toStdString() : "(brak)");
    }
    return czesci;
}

// The findings of a form and of everything under it, as texts.
void Ustalenia(TFormNode* pNode, QStringList& pTeksty) {
    for (int i = 0; pNode && i < pNode->ErrorCount(); ++i)
        pTeksty << pNode->GetErrors()->GetError(i)->GetText();
    for (int i = 0; pNode && i < pNode->ChildCount(); ++i)
        Ustalenia(pNode->GetChilds(i), pTeksty);
}

int PITDOsoby(const TSet& pSet, TKogoDanePIT pKogo) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    return w ? w->AnnexCount(PITD) : 0;
}

// Her mortgage interest on the way there and back between the own returns and a joint PIT-37: joined, the
// joint return computes as the same data typed straight, with no finding of the join's own; split back, each
// own return gets what its person brought (his tax, hers, her PIT/D under her return); joined again, the
// same joint figures.
TEST(KonwerterZachowuje, OdsetkiMalzonkaPoRozdzieleniuIPonownymLaczeniu) {
    struct TDrogaOdsetek {
        const char* Nazwa;
        bool NaZwrocie; // typed on her PIT-37, else by her PIT/D
        int JejCzesc;   // her PIT/D: her part of the interest (0: none typed)
    };
    const TDrogaOdsetek drogi[] = {
        {"na jej PIT-37", true, 0},
        {"jej PIT/D, kwota ogółem", false, 0},
        {"jej PIT/D z jej częścią", false, 1234},
    };
    for (const TDrogaOdsetek& d : drogi) {
        SCOPED_TRACE(d.Nazwa);
        TSet set = OsobnePIT37(90000, 60000);
        ASSERT_TRUE(set);
        if (d.NaZwrocie)
            Wpisz(set, kogo_malzonka, cOdsetki, 1234);
        else
            WpiszPITD(set, kogo_malzonka, 1234, d.JejCzesc);
        set->Calculate();
        auto wlasne = [](const TSet& pS) {
            return std::vector<std::string>{Tekst(pS, kogo_podatnika, cOdsetki),
                                            Tekst(pS, kogo_podatnika, cPodatek),
                                            Tekst(pS, kogo_malzonka, cOdsetki),
                                            Tekst(pS, kogo_malzonka, cPodatek),
                                            std::to_string(PITDOsoby(pS, kogo_podatnika)),
                                            std::to_string(PITDOsoby(pS, kogo_malzonka))};
        };
        const std::vector<std::string> start = wlasne(set);
        // Her own PIT/D's parts: hers first, as she typed them.
        const std::vector<std::string> jejCzesci = CzesciPITD(set, kogo_malzonka);
        EXPECT_EQ(start[1], "7200.00");
        EXPECT_EQ(start[3], "3452.00");
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        TSet wprost = WprostWspolny(rp_PIT37, {90000, 0, 0}, {60000, 1234, 0});
        ASSERT_TRUE(wprost);
        for (const char* s : {cOdsetki, cPodstawa, cPodatek})
            EXPECT_EQ(Tekst(razem, kogo_podatnika, s), Tekst(wprost, kogo_podatnika, s)) << s;
        // The joint PIT/D fills none of the persons' parts a joint PIT-37 leaves empty.
        if (!d.NaZwrocie) EXPECT_EQ(CzesciPITD(razem), (std::vector<std::string>{"", ""}));
        QStringList wspolne;
        Ustalenia(Obj(razem)->Zestaw(), wspolne);
        EXPECT_TRUE(wspolne.filter(QStringLiteral("nie wypełnia się")).isEmpty())
            << wspolne.join(u'|').toStdString();
        TSet osobno = Na(razem, 4);
        ASSERT_TRUE(osobno);
        EXPECT_EQ(wlasne(osobno), start);
        EXPECT_EQ(CzesciPITD(osobno, kogo_malzonka), jejCzesci);
        TSet znow = Na(osobno, 3);
        ASSERT_TRUE(znow);
        for (const char* s : {cOdsetki, cPodstawa, cPodatek})
            EXPECT_EQ(Tekst(znow, kogo_podatnika, s), Tekst(razem, kogo_podatnika, s)) << s;
    }
}

// What she typed on her own PIT-37, joined and split back: each own return gets its person's values, so that
// each person's tax, and the boxes she typed, stand as before (as the same data typed straight).
TEST(KonwerterZachowuje, JejWpisaneWracajaPoPolaczeniuIRozdzieleniu) {
    struct TWpis {
        const char* Nazwa;
        std::vector<std::pair<const char*, QVariant>> Pola;
    };
    const char* const cDochod = "Podatnik.PIT36PIT37_DochodPoOdliczeniach.Kwota";
    const char* const cWydatki = "Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.Kwota";
    const char* const cRachunek = "PIT36PIT37_PelnyNumerRach.PIT36PIT37_NumerIBAN.Tekst";
    const char* const cRoznica = "Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota";
    const char* const cSamodzielnie = "Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod."
                                      "PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci."
                                      "KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie.Logiczny";
    const TWpis wpisy[] = {
        {"jej dochód po odliczeniach", {{cDochod, 1234}}},
        {"jej wydatki mieszkaniowe", {{cWydatki, 1234}}},
        {"jej rachunek", {{cRachunek, QStringLiteral("PL61109010140000071219812874")}}},
        {"jej różnica ulgi na dzieci obliczona samodzielnie", {{cSamodzielnie, true}, {cRoznica, 1234}}},
    };
    for (const TWpis& w : wpisy) {
        SCOPED_TRACE(w.Nazwa);
        TSet set = OsobnePIT37(170000, 90000);
        ASSERT_TRUE(set);
        for (const auto& [sciezka, wartosc] : w.Pola) {
            Wpisz(set, kogo_malzonka, sciezka, wartosc);
            // A computed box typed is locked by the user.
            if (TPoleFormularza* p = Pole(set, kogo_malzonka, sciezka); p && p->GetIsResultField())
                p->SetCalcLockByUser(true);
        }
        set->Calculate();
        auto stan = [&](const TSet& pS) {
            std::vector<std::string> s;
            for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
                s.push_back(Tekst(pS, kogo, cPodatek));
                for (const auto& pole : w.Pola)
                    s.push_back(Tekst(pS, kogo, pole.first));
            }
            return s;
        };
        const std::vector<std::string> start = stan(set);
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        TSet osobno = Na(razem, 4);
        ASSERT_TRUE(osobno);
        EXPECT_EQ(stan(osobno), start);
    }
}

// The interest typed on the joint return itself, whose share nobody knows: split, the taxpayer's own return
// takes it and its box says so; what she brought to the join goes back to her.
TEST(KonwerterZachowuje, OdsetkiWpisaneNaZwrocieWspolnymIdaDoPodatnika) {
    TDataTransferForm_* w = nullptr;
    auto notatka = [&](const TSet& pS) {
        w = Opakowanie(pS, kogo_podatnika);
        TPoleFormularza* p = Pole(pS, kogo_podatnika, cOdsetki);
        TDataTransferItem* item = w && p ? w->FindItemByPF(p) : nullptr;
        return item ? item->GetNote() : QStringLiteral("(brak)");
    };
    // Typed on the joint return alone.
    TSet wspolny = WprostWspolny(rp_PIT37, {90000, 1000, 0}, {60000, 0, 0});
    ASSERT_TRUE(wspolny);
    TSet osobno = Na(wspolny, 4);
    ASSERT_TRUE(osobno);
    EXPECT_EQ(Tekst(osobno, kogo_podatnika, cOdsetki), "1000.00");
    EXPECT_EQ(Tekst(osobno, kogo_malzonka, cOdsetki), "");
    EXPECT_TRUE(notatka(osobno).contains(QStringLiteral("przeszła na zeznanie podatnika")))
        << notatka(osobno).toStdString();
    // Hers joined, then 500 more typed on the joint return.
    TSet set = OsobnePIT37(90000, 60000);
    ASSERT_TRUE(set);
    Wpisz(set, kogo_malzonka, cOdsetki, 1234);
    TSet razem = Na(set, 3);
    ASSERT_TRUE(razem);
    // Brought by her alone: back to her, and no word of it.
    TSet zPowrotem = Na(razem, 4);
    ASSERT_TRUE(zPowrotem);
    EXPECT_EQ(Tekst(zPowrotem, kogo_podatnika, cOdsetki), "");
    EXPECT_EQ(notatka(zPowrotem), QString());
    EXPECT_EQ(Tekst(razem, kogo_podatnika, cOdsetki), "1234.00");
    Wpisz(razem, kogo_podatnika, cOdsetki, 1734);
    TSet rozdzielony = Na(razem, 4);
    ASSERT_TRUE(rozdzielony);
    EXPECT_EQ(Tekst(rozdzielony, kogo_malzonka, cOdsetki), "1234.00");
    EXPECT_EQ(Tekst(rozdzielony, kogo_podatnika, cOdsetki), "500.00");
    // The note names what passed to his return: what was typed beyond her share.
    EXPECT_TRUE(notatka(rozdzielony).contains(QStringLiteral("kwota 500,00")))
        << notatka(rozdzielony).toStdString();
}

// Joined, the couple's PIT/D gives the joint return what the same PIT/D typed on a joint return gives: on a
// joint PIT-36 each person's part what the person's own return deducted, on a joint PIT-37 the totals with
// the parts the persons typed and no other. Split, each own return deducts its own again.
TEST(KonwerterZachowuje, PITDParyPoLaczeniuIRozdzieleniu) {
    const TPITDPary przypadki[] = {
        {"jego PIT/D z częściami, dwa PIT-37", rp_PIT37, kogo_podatnika, 90000, 60000, 2234, 1000, 1234,
         false},
        {"jej PIT/D z częściami, dwa PIT-37", rp_PIT37, kogo_malzonka, 90000, 60000, 2234, 1234, 1000, false},
        {"jej PIT/D bez części, dwa PIT-37", rp_PIT37, kogo_malzonka, 90000, 60000, 1234, 0, 0, false},
        {"jego PIT/D bez części, dwa PIT-37", rp_PIT37, kogo_podatnika, 90000, 60000, 1000, 0, 0, false},
        {"jego PIT/D z częściami, dwa PIT-36", rp_PIT36, kogo_podatnika, 90000, 60000, 2234, 1000, 1234,
         false},
        {"jej PIT/D z częściami, dwa PIT-36", rp_PIT36, kogo_malzonka, 500, 60000, 2234, 1234, 1000, false},
        {"jej PIT/D bez części, dwa PIT-36", rp_PIT36, kogo_malzonka, 500, 60000, 1234, 0, 0, false},
        {"jego PIT/D bez części, dwa PIT-36", rp_PIT36, kogo_podatnika, 90000, 60000, 1000, 0, 0, false},
    };
    for (const TPITDPary& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = Nowy(4);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, c.Rodzaj));
        ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, c.Rodzaj));
        Licz(set);
        Wpisz(set, kogo_podatnika, cPrzychod, c.JegoPrzychod);
        Wpisz(set, kogo_malzonka, cPrzychod, c.JejPrzychod);
        WpiszPITD(set, c.Dolacza, c.Ogolem, c.Skladajacego, c.Drugiego);
        const TKogoDanePIT osoby[] = {kogo_podatnika, kogo_malzonka};
        std::map<TKogoDanePIT, std::vector<std::string>> osobno;
        // The figures of a return; a part the program sets to nothing shows 0.00 where none was typed.
        auto liczby = [](const TSet& pS, TKogoDanePIT pK) {
            return std::vector<std::string>{std::to_string(Kwota(pS, pK, cOdsetki)),
                                            std::to_string(Kwota(pS, pK, cOdsetkiMalzonka)),
                                            Tekst(pS, pK, cPodstawa), Tekst(pS, pK, cPodatek)};
        };
        for (TKogoDanePIT k : osoby)
            osobno[k] = liczby(set, k);
        // The same PIT/D typed on a joint return: a joint PIT-36 with the parts the own returns deducted.
        TSet wprost = Nowy(3);
        ASSERT_TRUE(wprost->GetPITSkala(kogo_podatnika, true, c.Rodzaj));
        Licz(wprost);
        Wpisz(wprost, kogo_podatnika, cPrzychod, c.JegoPrzychod);
        Wpisz(wprost, kogo_podatnika, cPrzychodMalzonka, c.JejPrzychod);
        const bool jego = c.Dolacza == kogo_podatnika;
        if (c.Rodzaj == rp_PIT36)
            WpiszPITD(wprost, kogo_podatnika, c.Ogolem, Kwota(set, kogo_podatnika, cOdsetki),
                      Kwota(set, kogo_malzonka, cOdsetki));
        else
            WpiszPITD(wprost, kogo_podatnika, c.Ogolem, jego ? c.Skladajacego : c.Drugiego,
                      jego ? c.Drugiego : c.Skladajacego);
        wprost->Calculate();
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        EXPECT_EQ(liczby(razem, kogo_podatnika), liczby(wprost, kogo_podatnika));
        // No part a joint PIT-37 does not fill.
        if (c.Rodzaj == rp_PIT37 && !c.Skladajacego && !c.Drugiego)
            EXPECT_EQ(CzesciPITD(razem), (std::vector<std::string>{"", ""}));
        TSet znowOsobno = Na(razem, 4);
        ASSERT_TRUE(znowOsobno);
        if (c.PodzialDlaPodatnika) {
            EXPECT_EQ(Kwota(znowOsobno, kogo_podatnika, cOdsetki), c.Ogolem);
            EXPECT_EQ(Kwota(znowOsobno, kogo_malzonka, cOdsetki), 0);
        } else {
            for (TKogoDanePIT k : osoby)
                EXPECT_EQ(liczby(znowOsobno, k), osobno[k]) << "osoba " << static_cast<int>(k);
        }
        TSet znow = Na(znowOsobno, 3);
        ASSERT_TRUE(znow);
        EXPECT_EQ(liczby(znow, kogo_podatnika), liczby(razem, kogo_podatnika));
    }
}

// ---------------------------------------------------------------- attorney

const char* const cPelnomocnik = "PIT36PIT37_ImieNazwiskoPelnomocnika.Tekst";

struct TPelnomocnik {
    const char* Nazwa;
    int Z;
    TRodzajPowiazan Rodzaj;
    const char* Jego;
    const char* Jej; // spouses apart only
    std::vector<uint8_t> Droga;
    const char* Wspolny;
};

TEST(KonwerterZachowuje, PelnomocnikNaZwrocieWspolnym) {
    const TPelnomocnik przypadki[] = {
        {"ten sam na obu PIT-37", 4, rp_PIT37, "ADAM KOWALSKI", "ADAM KOWALSKI", {3}, "ADAM KOWALSKI"},
        {"ten sam na obu PIT-36", 4, rp_PIT36, "ADAM KOWALSKI", "ADAM KOWALSKI", {3}, "ADAM KOWALSKI"},
        {"różni", 4, rp_PIT37, "ADAM KOWALSKI", "EWA NOWAK", {3}, ""},
        {"tylko na jego", 4, rp_PIT37, "ADAM KOWALSKI", "", {3}, ""},
        {"wspólny rozdzielony i złączony", 3, rp_PIT37, "ADAM KOWALSKI", nullptr, {4, 3}, "ADAM KOWALSKI"},
        {"wspólny PIT-36 rozdzielony i złączony",
         3,
         rp_PIT36,
         "ADAM KOWALSKI",
         nullptr,
         {4, 3},
         "ADAM KOWALSKI"},
        {"z rozliczenia indywidualnego", 1, rp_PIT37, "ADAM KOWALSKI", nullptr, {3}, "ADAM KOWALSKI"},
        {"z rozliczenia samotnego rodzica", 2, rp_PIT37, "ADAM KOWALSKI", nullptr, {3}, "ADAM KOWALSKI"},
    };
    for (const TPelnomocnik& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = Nowy(uint8_t(c.Z));
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, c.Rodzaj));
        if (c.Jej) ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, c.Rodzaj));
        Licz(set);
        Wpisz(set, kogo_podatnika, cPelnomocnik, QString::fromUtf8(c.Jego));
        if (c.Jej && *c.Jej) Wpisz(set, kogo_malzonka, cPelnomocnik, QString::fromUtf8(c.Jej));
        for (uint8_t na : c.Droga) {
            set = Na(set, na);
            ASSERT_TRUE(set) << int(na);
        }
        EXPECT_EQ(Tekst(set, kogo_podatnika, cPelnomocnik), c.Wspolny);
    }
}

// ---------------------------------------------------------------- refund account

const char* const cPosiadacz = "PIT36PIT37_PosiadaczRachunku.Tekst";
const char* const cKraj = "PIT36PIT37_KrajSiedzibyBankuOddz.Tekst";
const char* const cWaluta = "PIT36PIT37_WalutaProwadzonRachun.Tekst";
const char* const cIBAN = "PIT36PIT37_PelnyNumerRach.PIT36PIT37_NumerIBAN.Tekst";
const char* const cOnZglasza =
    "PIT36PIT37_OsobaZglaszajacaRachunek.PIT36PIT37_PodatnikZglaszajRachunek.Logiczny";
const char* const cOnaZglasza =
    "PIT36PIT37_OsobaZglaszajacaRachunek.PIT36PIT37_MalzonekZglaszajRachunek.Logiczny";

void WpiszKonto(const TSet& pSet, TKogoDanePIT pKogo, const char* pPosiadacz, const char* pIBAN) {
    Wpisz(pSet, pKogo, cPosiadacz, QString::fromUtf8(pPosiadacz));
    Wpisz(pSet, pKogo, cKraj, QStringLiteral("DE"));
    Wpisz(pSet, pKogo, cWaluta, QStringLiteral("EUR"));
    Wpisz(pSet, pKogo, cIBAN, QString::fromUtf8(pIBAN));
}

std::string Konto(const TSet& pSet, TKogoDanePIT pKogo) {
    if (!Zwrot(pSet, pKogo)) return "(brak zwrotu)";
    return Tekst(pSet, pKogo, cPosiadacz) + "|" + Tekst(pSet, pKogo, cKraj) + "|" +
           Tekst(pSet, pKogo, cWaluta) + "|" + Tekst(pSet, pKogo, cIBAN);
}

const char* const cJegoIBAN = "DE89370400440532013000";
const char* const cJejIBAN = "DE02120300000000202051";
const std::string cJegoKonto = "JAN NOWAK|DE|EUR|DE89370400440532013000";
const std::string cJejKonto = "ANNA NOWAK|DE|EUR|DE02120300000000202051";
const std::string cBrakKonta = "|||";

struct TKontoZmiany {
    const char* Nazwa;
    int Z;
    TRodzajPowiazan Jego, Jej; // a joint start: Jego only
    bool JegoKonto, OnZglasza, JejKonto, OnaZglasza;
    std::vector<uint8_t> Droga;
    std::string Wspolne, Wlasne[2]; // the end: a joint return, or the two own returns
    bool WspolneOnaZglasza;
};

TEST(KonwerterZachowuje, KontoWpisanePrzezOsobe) {
    const TKontoZmiany przypadki[] = {
        // An unfinished entry: nobody reports it yet, and each own return keeps it.
        {"wspólny PIT-37, nikt nie zgłasza, rozdzielony",
         3,
         rp_PIT37,
         rp_Default,
         false,
         false,
         true,
         false,
         {4},
         {},
         {cJejKonto, cJejKonto},
         false},
        {"wspólny PIT-37, nikt nie zgłasza, rozdzielony i złączony",
         3,
         rp_PIT37,
         rp_Default,
         false,
         false,
         true,
         false,
         {4, 3},
         cJejKonto,
         {},
         false},
        {"wspólny PIT-36, zgłasza ona, rozdzielony",
         3,
         rp_PIT36,
         rp_Default,
         false,
         false,
         true,
         true,
         {4},
         {},
         {cBrakKonta, cJejKonto},
         false},
        {"wspólny PIT-36, zgłasza on, rozdzielony",
         3,
         rp_PIT36,
         rp_Default,
         false,
         true,
         true,
         false,
         {4},
         {},
         {cJejKonto, cBrakKonta},
         false},
        {"jego PIT-37 i jej PIT-36 z jej kontem",
         4,
         rp_PIT37,
         rp_PIT36,
         false,
         false,
         true,
         true,
         {3},
         cJejKonto,
         {},
         true},
        {"jego PIT-36 i jej PIT-36 z jej kontem",
         4,
         rp_PIT36,
         rp_PIT36,
         false,
         false,
         true,
         true,
         {3},
         cJejKonto,
         {},
         true},
        {"jego PIT-36 z kontem i jej PIT-36 z innym, oba zgłoszone",
         4,
         rp_PIT36,
         rp_PIT36,
         true,
         true,
         true,
         true,
         {3},
         cJegoKonto,
         {},
         false},
        {"jego konto bez zgłoszenia, ona bez konta",
         4,
         rp_PIT37,
         rp_PIT37,
         true,
         false,
         false,
         false,
         {3},
         cJegoKonto,
         {},
         false},
    };
    for (const TKontoZmiany& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = Nowy(uint8_t(c.Z));
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, c.Jego));
        if (c.Z == 4) ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, c.Jej));
        Licz(set);
        const TKogoDanePIT jej = c.Z == 4 ? kogo_malzonka : kogo_podatnika;
        if (c.JegoKonto) WpiszKonto(set, kogo_podatnika, "JAN NOWAK", cJegoIBAN);
        if (c.JejKonto) WpiszKonto(set, jej, "ANNA NOWAK", cJejIBAN);
        if (c.OnZglasza) Wpisz(set, kogo_podatnika, cOnZglasza, true);
        if (c.OnaZglasza) Wpisz(set, jej, c.Z == 4 ? cOnZglasza : cOnaZglasza, true);
        for (uint8_t na : c.Droga) {
            set = Na(set, na);
            ASSERT_TRUE(set) << int(na);
        }
        if (c.Droga.back() == 3) {
            EXPECT_EQ(Konto(set, kogo_podatnika), c.Wspolne);
            EXPECT_EQ(Tekst(set, kogo_podatnika, cOnaZglasza) == "true", c.WspolneOnaZglasza);
            continue;
        }
        EXPECT_EQ(Konto(set, kogo_podatnika), c.Wlasne[0]);
        EXPECT_EQ(Konto(set, kogo_malzonka), c.Wlasne[1]);
    }
}

// ---------------------------------------------------------------- widow

TIntfPtr<IDataTransferBool> MalzonekZmarl(const TSet& pSet) {
    TIntfPtr<IPodatnik> p = pSet->GetPodatnik(kogo_malzonka);
    return p ? p->GetMalzonekZmarl() : nullptr;
}

bool ZeZmarlym(const TSet& pSet) {
    TPITSkala* z = Zwrot(pSet, kogo_podatnika);
    return z && z->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue();
}

TEST(KonwerterZachowuje, WspolnieZeZmarlymMalzonkiemPoRozdzieleniuIZlaczeniu) {
    for (bool wybor : {false, true}) {
        SCOPED_TRACE(wybor ? "sposób zaznaczony na zeznaniu" : "małżonek oznaczony jako zmarły");
        TSet set = Nowy(3);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
        Licz(set);
        if (wybor) {
            auto* o =
                Zwrot(set, kogo_podatnika)->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym;
            o->SetValue(true);
            o->SetCalcLockByUser(true);
        } else {
            ASSERT_TRUE(MalzonekZmarl(set));
            MalzonekZmarl(set)->SetAsBool(true);
        }
        set->Calculate();
        ASSERT_TRUE(ZeZmarlym(set));
        EXPECT_TRUE(MalzonekZmarl(set)->GetAsBool());
        TSet osobno = Na(set, 4);
        ASSERT_TRUE(osobno);
        EXPECT_TRUE(MalzonekZmarl(osobno)->GetAsBool());
        TSet razem = Na(osobno, 3);
        ASSERT_TRUE(razem);
        EXPECT_TRUE(ZeZmarlym(razem));
    }
}

// ---------------------------------------------------------------- her free texts

struct TTekstJej {
    const char* Nazwa;
    TRodzajPowiazan Jego, Jej;
    const char* Sciezka;
    const char* OnWpisal;
    const char* OnaWpisala;
    const char* Wspolny;
};

TEST(KonwerterZachowuje, LaczenieNiesieTekstyJejZwrotu) {
    const TTekstJej przypadki[] = {
        {"informacje uzupełniające, tylko jej", rp_PIT37, rp_PIT37, "PIT36PIT37_InneInformacje.Tekst", "",
         "NOTKA", "NOTKA"},
        {"informacje uzupełniające obojga", rp_PIT37, rp_PIT37, "PIT36PIT37_InneInformacje.Tekst", "UWAGA",
         "NOTKA", "UWAGA, NOTKA"},
        {"informacje uzupełniające, te same", rp_PIT37, rp_PIT37, "PIT36PIT37_InneInformacje.Tekst", "NOTKA",
         "notka", "NOTKA"},
        {"informacje uzupełniające z jej PIT-36", rp_PIT37, rp_PIT36, "PIT36PIT37_InneInformacje.Tekst", "",
         "NOTKA", "NOTKA"},
        {"cel szczegółowy 1,5%, tylko jej", rp_PIT37, rp_PIT37, "CelSzczegolowyOPP.Tekst", "", "NA LECZENIE",
         "NA LECZENIE"},
        {"numer KRS, tylko jej", rp_PIT37, rp_PIT37, "KRSOPP.Tekst", "", "0000012345", "0000012345"},
        // One organisation per return: his stays.
        {"numer KRS obojga", rp_PIT37, rp_PIT37, "KRSOPP.Tekst", "0000054321", "0000012345", "0000054321"},
        // His block names his organisation by its goal or name alone, with no number yet: it is his.
        {"cel szczegółowy 1,5% obojga", rp_PIT37, rp_PIT37, "CelSzczegolowyOPP.Tekst", "NA LECZENIE JANA",
         "NA REHABILITACJĘ", "NA LECZENIE JANA"},
        {"nazwa organizacji obojga", rp_PIT36, rp_PIT36, "KRSOPP.NazwaOPP.Tekst", "FUNDACJA A", "FUNDACJA B",
         "FUNDACJA A"},
    };
    for (const TTekstJej& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = Nowy(4);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, c.Jego));
        ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, c.Jej));
        Licz(set);
        if (*c.OnWpisal) Wpisz(set, kogo_podatnika, c.Sciezka, QString::fromUtf8(c.OnWpisal));
        Wpisz(set, kogo_malzonka, c.Sciezka, QString::fromUtf8(c.OnaWpisala));
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        EXPECT_EQ(Tekst(razem, kogo_podatnika, c.Sciezka), c.Wspolny);
    }
}

// Both typed the same shared amount of the tax computation over the program's figure, and she names her
// organisation: the joint amount is their sum however the join reads the organisations.
TEST(KonwerterZachowuje, LaczenieSumujeKwotyObokJejOrganizacji) {
    const char* const cPodstawa = "PIT36PIT37_PodstawaObliczeniaPodatku.Kwota";
    for (const char* organizacja : {"", "CelSzczegolowyOPP.Tekst", "KRSOPP.Tekst"}) {
        SCOPED_TRACE(organizacja);
        TSet set = Nowy(4);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
        ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, rp_PIT37));
        Licz(set);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TPoleFormularza* p = Pole(set, kogo, cPodstawa);
            ASSERT_TRUE(p);
            Wpisz(set, kogo, cPodstawa, 1234);
            p->SetCalcLockByUser(true);
            Licz(set);
        }
        if (*organizacja) Wpisz(set, kogo_malzonka, organizacja, QStringLiteral("0000012345"));
        TSet razem = Na(set, 3);
        ASSERT_TRUE(razem);
        EXPECT_EQ(Tekst(razem, kogo_podatnika, cPodstawa), "2468.00");
    }
}

// His PIT-36 swapped to a PIT-37 in the window keeps its losses description switched off, for a swap back
// alone: joined with her PIT-36, the joint PIT-36 (which shows that box) gets nothing of it.
TEST(KonwerterZachowuje, ZwrotZamienionyNaPIT37NieNiesieTegoCoWylaczyl) {
    const char* const cOpis = "Podatnik.PIT36_ppStratyZLatUbieglychOpis.Tekst";
    TSet set = Nowy(4);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, rp_PIT36));
    Licz(set);
    // Typed as the form view types it: the text and what was typed.
    TDataTransferItem* opis = Opakowanie(set, kogo_podatnika)
                                  ->FindItemByAnalyticObj(QStringLiteral("rPIT36.PIT36.PIT36PIT37.") + cOpis);
    ASSERT_TRUE(opis);
    opis->SetAsText(QStringLiteral("STRATA Z 2020"));
    opis->SetInputValue(QStringLiteral("STRATA Z 2020"));
    Licz(set);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    Licz(set);
    TSet razem = Na(set, 3);
    ASSERT_TRUE(razem);
    ASSERT_TRUE(Zwrot(razem, kogo_podatnika)->CzyPIT36());
    EXPECT_EQ(Tekst(razem, kogo_podatnika, cOpis), "");
    EXPECT_EQ(Pole(razem, kogo_podatnika, cOpis)->GetImputValue(), QString());
    EXPECT_EQ(Tekst(razem, kogo_podatnika, "PIT36_StratyZLatUbieglychOpis.Tekst"), "");
    // His own return swapped back shows it again.
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    Licz(set);
    EXPECT_EQ(Tekst(set, kogo_podatnika, cOpis), "STRATA Z 2020");
}

// A joint PIT-36 swapped to a PIT-37 (and back): the one box a joint PIT-37 reads takes her housing amounts
// with his, so the tax is that of the same data typed straight; the swap back, a change of kind or the record
// saved and read again give each person what they had.
TEST(KonwerterZachowuje, ZamianaWspolnegoPIT36NaPIT37NiesieJejKwotyMieszkaniowe) {
    struct TZamiana {
        const char* Nazwa;
        TOsoba On, Ona;
        int NaPIT37; // typed on the PIT-37's one box after the swap (0: none)
    };
    const TZamiana przypadki[] = {
        {"jej odsetki", {90000, 0, 0}, {60000, 1234, 0}, 0},
        {"odsetki obojga", {90000, 1000, 0}, {60000, 1234, 0}, 0},
        {"jej wydatki mieszkaniowe", {90000, 0, 0}, {60000, 0, 700}, 0},
        {"jej odsetki, dopisane na PIT-37", {90000, 0, 0}, {60000, 1234, 0}, 100},
        {"przez zapis rozliczenia", {90000, 0, 0}, {60000, 1234, 0}, -1},
    };
    for (const TZamiana& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TSet set = WprostWspolny(rp_PIT36, c.On, c.Ona);
        ASSERT_TRUE(set);
        const TSet wprost36 = WprostWspolny(rp_PIT36, c.On, c.Ona);
        if (c.On.Odsetki == 0 && c.Ona.Odsetki == 1234)
            EXPECT_EQ(Tekst(set, kogo_podatnika, cPodatek), "10652.00");
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
        Licz(set);
        set->Calculate();
        ASSERT_TRUE(Zwrot(set, kogo_podatnika)->CzyPIT37());
        const TSet wprost37 = WprostWspolny(rp_PIT37, c.On, c.Ona);
        ASSERT_TRUE(wprost37);
        for (const char* s : {cOdsetki, cMieszkaniowe, cPodstawa, cPodatek})
            EXPECT_EQ(Tekst(set, kogo_podatnika, s), Tekst(wprost37, kogo_podatnika, s)) << s;
        for (const char* s : {cOdsetkiMalzonka, cMieszkanioweMalzonka})
            EXPECT_EQ(Tekst(set, kogo_podatnika, s), "") << s;
        // A change of kind after the swap gives her own return her amounts.
        TSet osobno = Na(set, 4);
        ASSERT_TRUE(osobno);
        EXPECT_EQ(Tekst(osobno, kogo_malzonka, cOdsetki), Tekst(wprost36, kogo_podatnika, cOdsetkiMalzonka));
        EXPECT_EQ(Tekst(osobno, kogo_malzonka, cMieszkaniowe),
                  Tekst(wprost36, kogo_podatnika, cMieszkanioweMalzonka));
        TOsoba on = c.On;
        if (c.NaPIT37 > 0) {
            // Of no known share: the taxpayer's on the swap back.
            on.Odsetki += c.NaPIT37;
            Wpisz(set, kogo_podatnika, cOdsetki, on.Odsetki + c.Ona.Odsetki);
        } else if (c.NaPIT37 < 0) {
            // The record as the settlement's file keeps it, read into a return that knew nothing of it.
            pugi::xml_document doc;
            pugi::xml_node e = doc.append_child("FORMUL");
            Zwrot(set, kogo_podatnika)->ZapiszStanPolaczenia(e);
            Zwrot(set, kogo_podatnika)->ZapisPolaczenia = {};
            Zwrot(set, kogo_podatnika)->UstawStanPolaczenia(e);
        }
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
        Licz(set);
        set->Calculate();
        const TSet wprostZnow = WprostWspolny(rp_PIT36, on, c.Ona);
        for (const char* s : {cOdsetki, cOdsetkiMalzonka, cMieszkaniowe, cMieszkanioweMalzonka, cPodatek})
            EXPECT_EQ(Tekst(set, kogo_podatnika, s), Tekst(wprostZnow, kogo_podatnika, s)) << s;
    }
}

} // namespace test_konwerter_kept_cpp
