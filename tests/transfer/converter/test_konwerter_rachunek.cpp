// The refund account of a PIT-37 through a change of kind: the joint return holds one account, which the
// person who reports it brings, and a split gives it to the own return of the person who reports it.

#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include "settlement/rozliczenie_2022.h"
#include "settlement/year_fakes.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

namespace test_konwerter_rachunek_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;

TPITSkala* Zwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, bool pUtworz = false) {
    auto* w = dynamic_cast<TDataTransferForm_*>(pSet->GetPITSkala(pKogo, pUtworz, rp_PIT37).Get());
    if (!w && !pUtworz)
        w = dynamic_cast<TDataTransferForm_*>(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
    return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
}

// An account as typed: holder, country of the branch, IBAN, SWIFT, currency; empty when none.
struct TKonto {
    QString Posiadacz, Kraj, IBAN, SWIFT, Waluta;
    bool operator==(const TKonto&) const = default;
};

const TKonto cBrak{};
const TKonto cJego{QStringLiteral("Jan Nowak"), QStringLiteral("DE"),
                   QStringLiteral("DE89370400440532013000"), QStringLiteral("COBADEFFXXX"),
                   QStringLiteral("EUR")};
const TKonto cJej{QStringLiteral("Anna Nowak"), QStringLiteral("FR"),
                  QStringLiteral("FR1420041010050500013M02606"), QStringLiteral("PSSTFRPPXXX"),
                  QStringLiteral("EUR")};

void Wpisz(TPITSkala* f, const TKonto& k) {
    auto pisz = [](TPoleFormularza* p, const QString& v) {
        if (!v.isEmpty()) p->SetAsVariant(v);
    };
    pisz(f->PIT36PIT37_PosiadaczRachunku, k.Posiadacz);
    pisz(f->PIT36PIT37_KrajSiedzibyBankuOddz, k.Kraj);
    pisz(f->PIT36PIT37_PelnyNumerRach->PIT36PIT37_NumerIBAN, k.IBAN);
    pisz(f->PIT36PIT37_PelnyNumerRach->PIT36PIT37_KodSWIFT, k.SWIFT);
    pisz(f->PIT36PIT37_WalutaProwadzonRachun, k.Waluta);
}

TKonto Konto(TPITSkala* f) {
    if (!f) return {QStringLiteral("(brak zwrotu)"), {}, {}, {}, {}};
    auto t = [](TPoleFormularza* p) { return p->GetEmpty() ? QString() : p->GetAsVariant().toString(); };
    return {t(f->PIT36PIT37_PosiadaczRachunku), t(f->PIT36PIT37_KrajSiedzibyBankuOddz),
            t(f->PIT36PIT37_PelnyNumerRach->PIT36PIT37_NumerIBAN),
            t(f->PIT36PIT37_PelnyNumerRach->PIT36PIT37_KodSWIFT), t(f->PIT36PIT37_WalutaProwadzonRachun)};
}

std::string Opis(const TKonto& k) {
    return (k.Posiadacz + "|" + k.Kraj + "|" + k.IBAN + "|" + k.SWIFT + "|" + k.Waluta).toStdString();
}

TPFLogiczne* Zglasza(TPITSkala* f, bool pMalzonek) {
    TPIT36PIT37_OsobaZglaszajacaRachunek* r = f->PIT36PIT37_OsobaZglaszajacaRachunek;
    return pMalzonek ? static_cast<TPFLogiczne*>(r->PIT36PIT37_MalzonekZglaszajRachunek)
                     : r->PIT36PIT37_PodatnikZglaszajRachunek;
}

// Two own PIT-37s (or one of them) joined: the joint return's account and the spouse's flag.
struct TLaczenie {
    const char* Nazwa;
    bool JegoZwrot;
    TKonto Jego;
    bool OnZglasza;
    TKonto Jej;
    bool OnaZglasza;
    TKonto Wspolne;
    bool WspolneOnaZglasza;
};

TEST(KonwerterRachunek, LaczenieDajeKontoTegoKtoJeZglasza) {
    TKonto jejWPLN = cJego;
    jejWPLN.Posiadacz = QStringLiteral("Jan Nowak");
    jejWPLN.Waluta = QStringLiteral("PLN");
    const TLaczenie przypadki[] = {
        {"tylko jego konto", true, cJego, true, cBrak, false, cJego, false},
        {"on nie zgłasza, ona zgłasza swoje", true, cBrak, false, cJej, true, cJej, true},
        {"on nie zgłasza swojego, ona zgłasza swoje", true, cJego, false, cJej, true, cJej, true},
        {"on zgłasza, ona ma konto bez zgłoszenia", true, cJego, true, cJej, false, cJego, false},
        {"oboje zgłaszają to samo konto", true, cJego, true, cJego, true, cJego, true},
        {"oboje zgłaszają, różni ich tylko waluta", true, cJego, true, jejWPLN, true, jejWPLN, true},
        {"on zgłasza puste konto, ona swoje", true, cBrak, true, cJej, true, cJej, true},
        {"oboje zgłaszają różne konta", true, cJego, true, cJej, true, cJego, false},
        {"tylko ona ma zwrot", false, cBrak, false, cJej, true, cJej, true},
    };
    for (const TLaczenie& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TIntfPtr<IDataTransferSet> set = Nowy(4);
        if (c.JegoZwrot) {
            TPITSkala* jego = Zwrot(set, kogo_podatnika, true);
            ASSERT_TRUE(jego);
            Wpisz(jego, c.Jego);
            Zglasza(jego, false)->SetValue(c.OnZglasza);
        }
        TPITSkala* jej = Zwrot(set, kogo_malzonka, true);
        ASSERT_TRUE(jej);
        Wpisz(jej, c.Jej);
        Zglasza(jej, false)->SetValue(c.OnaZglasza);
        TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
        ASSERT_TRUE(razem);
        TPITSkala* wspolny = Zwrot(razem, kogo_podatnika);
        ASSERT_TRUE(wspolny);
        EXPECT_EQ(Opis(Konto(wspolny)), Opis(c.Wspolne));
        EXPECT_EQ(Zglasza(wspolny, false)->GetValue(), c.OnZglasza);
        EXPECT_EQ(Zglasza(wspolny, true)->GetValue(), c.WspolneOnaZglasza);
    }
}

// A joint PIT-37 split, or returned to the taxpayer alone: whose own return takes the account.
struct TPodzial {
    const char* Nazwa;
    int Na;
    bool OnZglasza, OnaZglasza;
    TKonto Jego, Jej;
};

TEST(KonwerterRachunek, RozdzielenieDajeKontoTemuKtoJeZglasza) {
    const TPodzial przypadki[] = {
        {"zgłasza podatnik", 4, true, false, cJej, cBrak},
        {"zgłasza małżonek", 4, false, true, cBrak, cJej},
        {"zgłaszają oboje", 4, true, true, cJej, cJej},
        // Nobody reports it yet: an unfinished entry each own return keeps.
        {"nikt nie zgłasza", 4, false, false, cJej, cJej},
        {"zgłasza małżonek, zwrot podatnika", 1, false, true, cJej, cBrak},
        {"zgłasza małżonek, samotnie wychowujący", 2, false, true, cJej, cBrak},
    };
    for (const TPodzial& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TPITSkala* wspolny = Zwrot(set, kogo_podatnika, true);
        ASSERT_TRUE(wspolny);
        Wpisz(wspolny, cJej);
        Zglasza(wspolny, false)->SetValue(c.OnZglasza);
        Zglasza(wspolny, true)->SetValue(c.OnaZglasza);
        TIntfPtr<IDataTransferSet> cel = Konwertuj(set, uint8_t(c.Na));
        ASSERT_TRUE(cel);
        TPITSkala* jego = Zwrot(cel, kogo_podatnika);
        ASSERT_TRUE(jego);
        EXPECT_EQ(Opis(Konto(jego)), Opis(c.Jego));
        EXPECT_EQ(Zglasza(jego, false)->GetValue(), c.OnZglasza);
        EXPECT_FALSE(Zglasza(jego, true)->GetValue());
        if (c.Na != 4) continue;
        TPITSkala* jej = Zwrot(cel, kogo_malzonka);
        ASSERT_TRUE(jej);
        EXPECT_EQ(Opis(Konto(jej)), Opis(c.Jej));
        EXPECT_EQ(Zglasza(jej, false)->GetValue(), c.OnaZglasza);
        EXPECT_FALSE(Zglasza(jej, true)->GetValue());
    }
}

// Whose name the holder box copies: {the own person's, the other person's}.
std::pair<bool, bool> ZnakiPosiadacza(TPITSkala* f) {
    if (!f) return {};
    auto* e = f->PIT36PIT37_PosiadaczRachunku->PIT36PIT37_ppPosiadaczRachunkuPrzepisz;
    return {e->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz->GetValue(),
            e->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz->GetValue()};
}

// A join and a split back: by the export, by the settlement's own change, and with the joint settlement
// saved and opened again between the two.
enum class TDroga { Eksport, Rozliczenie, ZapisIOdczyt };

struct TRozliczenieTestowe {
    TFakeCalcModule Modul;
    TFakeRozliczenieCore Core;
    TRozliczenieTestowe() {
        RegisterTestFormClasses();
        Modul.Transform = true;
        Core.Module = &Modul;
    }
};

TIntfPtr<IDataTransferSet> PodzialPoPolaczeniu(const TIntfPtr<IDataTransferSet>& pSet, TDroga pDroga,
                                               const std::function<void(TPITSkala*)>& pNaWspolnym) {
    if (pDroga == TDroga::Eksport) {
        TIntfPtr<IDataTransferSet> razem = Konwertuj(pSet, 3);
        if (!razem) return nullptr;
        Licz(razem);
        pNaWspolnym(Zwrot(razem, kogo_podatnika));
        Licz(razem);
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
        if (osobno) Licz(osobno);
        return osobno;
    }
    static TRozliczenieTestowe t;
    TRozliczenie_2022 r(&t.Core, pSet.Get());
    r.ConvertRodzajRozliczenia(rrMalzonkowRazem);
    TIntfPtr<IDataTransferSet> razem(r.CustomDataTransferSet());
    pNaWspolnym(Zwrot(razem, kogo_podatnika));
    r.Calculate();
    if (pDroga == TDroga::Rozliczenie) {
        r.ConvertRodzajRozliczenia(rrMalzonkowOsobno);
        return TIntfPtr<IDataTransferSet>(r.CustomDataTransferSet());
    }
    std::unique_ptr<TRozliczenie_2022> otwarty = TRozliczenie_2022::Recreate(&t.Core, r.GetXML());
    if (!otwarty) return nullptr;
    otwarty->ConvertRodzajRozliczenia(rrMalzonkowOsobno);
    return TIntfPtr<IDataTransferSet>(otwarty->CustomDataTransferSet());
}

// Her own return names her spouse as the holder of her account. The joint return holds the taxpayer's own
// mark in that place, so her mark waits in the join's record: the split back gives it to her own return
// with her account, and his return takes neither.
struct TZnakJej {
    const char* Nazwa;
    TKonto Jej;
    std::pair<bool, bool> JejZnaki;
    bool OnZglaszaWspolne; // typed on the joint return: he reports its account
    TKonto JegoPo, JejPo;
    std::pair<bool, bool> JegoZnakiPo, JejZnakiPo;
};

TEST(KonwerterRachunek, PodzialPoPolaczeniuOddajeJejZnakPosiadaczaZJejKontem) {
    const TZnakJej przypadki[] = {
        {"jej konto, posiadaczem jej małżonek", cJej, {false, true}, false, cBrak, cJej, {}, {false, true}},
        {"jej konto, posiadaczem ona", cJej, {true, false}, false, cBrak, cJej, {}, {true, false}},
        {"bez konta, posiadaczem jej małżonek", cBrak, {false, true}, false, cBrak, cBrak, {}, {false, true}},
        // The account he reports on the joint return goes to him; her mark of it does not come back.
        {"jej konto zgłoszone na wspólnym przez niego", cJej, {false, true}, true, cJej, cBrak, {}, {}},
    };
    for (TDroga droga : {TDroga::Eksport, TDroga::Rozliczenie, TDroga::ZapisIOdczyt})
        for (const TZnakJej& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", droga " + std::to_string(int(droga)));
            TIntfPtr<IDataTransferSet> set = Nowy(4);
            ASSERT_TRUE(Zwrot(set, kogo_podatnika, true));
            TPITSkala* jej = Zwrot(set, kogo_malzonka, true);
            ASSERT_TRUE(jej);
            Licz(set);
            auto* e = jej->PIT36PIT37_PosiadaczRachunku->PIT36PIT37_ppPosiadaczRachunkuPrzepisz;
            e->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz->SetValue(c.JejZnaki.first);
            e->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz->SetValue(c.JejZnaki.second);
            Licz(set);
            Wpisz(jej, c.Jej);
            Licz(set);
            ASSERT_EQ(ZnakiPosiadacza(jej), c.JejZnaki);
            TIntfPtr<IDataTransferSet> osobno = PodzialPoPolaczeniu(set, droga, [&](TPITSkala* pWspolny) {
                ASSERT_TRUE(pWspolny);
                if (c.OnZglaszaWspolne) Zglasza(pWspolny, false)->SetValue(true);
            });
            ASSERT_TRUE(osobno);
            TPITSkala* jegoPo = Zwrot(osobno, kogo_podatnika);
            TPITSkala* jejPo = Zwrot(osobno, kogo_malzonka);
            ASSERT_TRUE(jegoPo && jejPo);
            EXPECT_EQ(Opis(Konto(jegoPo)), Opis(c.JegoPo));
            EXPECT_EQ(Opis(Konto(jejPo)), Opis(c.JejPo));
            EXPECT_EQ(ZnakiPosiadacza(jegoPo), c.JegoZnakiPo);
            EXPECT_EQ(ZnakiPosiadacza(jejPo), c.JejZnakiPo);
        }
}

} // namespace test_konwerter_rachunek_cpp
