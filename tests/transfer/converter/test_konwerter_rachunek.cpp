// The refund account of a PIT-37 through a change of kind: the joint return holds one account, which the
// person who reports it brings, and a split gives it to the own return of the person who reports it.

#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include "settlement/rozliczenie_2022.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

namespace test_konwerter_rachunek_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;
using konwerter_kit::TRozliczenieTestowe;

TPITSkala* Zwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, bool pUtworz = false,
                 TRodzajPowiazan pRodzaj = rp_PIT37) {
    auto* w = dynamic_cast<TDataTransferForm_*>(pSet->GetPITSkala(pKogo, pUtworz, pRodzaj).Get());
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
    TKonto jejNaSiebie = cJego;
    jejNaSiebie.Posiadacz = QStringLiteral("Anna Nowak");
    const TLaczenie przypadki[] = {
        {"tylko jego konto", true, cJego, true, cBrak, false, cJego, false},
        {"on nie zgłasza, ona zgłasza swoje", true, cBrak, false, cJej, true, cJej, true},
        {"on nie zgłasza swojego, ona zgłasza swoje", true, cJego, false, cJej, true, cJej, true},
        {"on zgłasza, ona ma konto bez zgłoszenia", true, cJego, true, cJej, false, cJego, false},
        {"oboje zgłaszają to samo konto", true, cJego, true, cJego, true, cJego, true},
        {"oboje zgłaszają, różni ich tylko waluta", true, cJego, true, jejWPLN, true, jejWPLN, true},
        {"on zgłasza puste konto, ona swoje", true, cBrak, true, cJej, true, cJej, true},
        {"oboje zgłaszają różne konta", true, cJego, true, cJej, true, cJego, false},
        // One bank account, each with the own name as its holder: two accounts to the refund's rule.
        {"oboje zgłaszają ten sam numer, każde na siebie", true, cJego, true, jejNaSiebie, true, cJego,
         false},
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
    // A joint PIT-36 whose persons each keep a PIT-36 splits into two own PIT-36s by the same rule.
    for (const bool pit36 : {false, true})
        for (const TPodzial& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + (pit36 ? ", PIT-36" : ", PIT-37"));
            TIntfPtr<IDataTransferSet> set = Nowy(3);
            TPITSkala* wspolny = Zwrot(set, kogo_podatnika, true, pit36 ? rp_PIT36 : rp_PIT37);
            ASSERT_TRUE(wspolny);
            ASSERT_EQ(wspolny->CzyPIT36(), pit36);
            if (pit36) wspolny->PopFormPod = wspolny->PopFormMal = pfPIT36;
            Wpisz(wspolny, cJej);
            Zglasza(wspolny, false)->SetValue(c.OnZglasza);
            Zglasza(wspolny, true)->SetValue(c.OnaZglasza);
            TIntfPtr<IDataTransferSet> cel = Konwertuj(set, uint8_t(c.Na));
            ASSERT_TRUE(cel);
            TPITSkala* jego = Zwrot(cel, kogo_podatnika);
            ASSERT_TRUE(jego);
            EXPECT_EQ(jego->CzyPIT36(), pit36);
            EXPECT_EQ(Opis(Konto(jego)), Opis(c.Jego));
            EXPECT_EQ(Zglasza(jego, false)->GetValue(), c.OnZglasza);
            EXPECT_FALSE(Zglasza(jego, true)->GetValue());
            if (c.Na != 4) continue;
            TPITSkala* jej = Zwrot(cel, kogo_malzonka);
            ASSERT_TRUE(jej);
            EXPECT_EQ(jej->CzyPIT36(), pit36);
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

void WpiszZnaki(TPITSkala* f, std::pair<bool, bool> pZnaki) {
    auto* e = f->PIT36PIT37_PosiadaczRachunku->PIT36PIT37_ppPosiadaczRachunkuPrzepisz;
    e->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz->SetValue(pZnaki.first);
    e->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz->SetValue(pZnaki.second);
}

// Each own return names its holder: the own person or the spouse. The joint return holds one mark, the
// taxpayer's side of it, so the marks wait in the join's record: the split back gives each own return its
// mark with its account, and the other return takes none of it.
struct TZnakiOsob {
    const char* Nazwa;
    TKonto Jego;
    std::pair<bool, bool> JegoZnaki;
    TKonto Jej;
    std::pair<bool, bool> JejZnaki;
    TKogoDane ZglaszaWspolne; // who reports the account, typed on the joint return
    TKonto JegoPo, JejPo;
    std::pair<bool, bool> JegoZnakiPo, JejZnakiPo;
};

TEST(KonwerterRachunek, PodzialPoPolaczeniuOddajeKazdemuJegoZnakPosiadaczaZJegoKontem) {
    const std::pair<bool, bool> brak{}, sam{true, false}, malzonek{false, true};
    const TZnakiOsob przypadki[] = {
        {"jej konto, posiadaczem jej małżonek", cBrak, brak, cJej, malzonek, kdUndef, cBrak, cJej, brak,
         malzonek},
        {"jej konto, posiadaczem ona", cBrak, brak, cJej, sam, kdUndef, cBrak, cJej, brak, sam},
        {"bez konta, posiadaczem jej małżonek", cBrak, brak, cBrak, malzonek, kdUndef, cBrak, cBrak, brak,
         malzonek},
        // The account he reports on the joint return goes to him; her mark of it does not come back.
        {"jej konto zgłoszone na wspólnym przez niego", cBrak, brak, cJej, malzonek, kdPod, cJej, cBrak, brak,
         brak},
        {"jego konto, posiadaczem jego małżonka", cJego, malzonek, cBrak, brak, kdUndef, cJego, cBrak,
         malzonek, brak},
        {"jego konto, posiadaczem on", cJego, sam, cBrak, brak, kdUndef, cJego, cBrak, sam, brak},
        {"bez konta, posiadaczem jego małżonka", cBrak, malzonek, cBrak, brak, kdUndef, cBrak, cBrak,
         malzonek, brak},
        {"jego konto zgłoszone na wspólnym przez nią", cJego, malzonek, cBrak, brak, kdMal, cBrak, cJego,
         brak, brak},
        {"jego konto, posiadaczem każde siebie", cJego, sam, cBrak, sam, kdUndef, cJego, cBrak, sam, sam},
        {"jego konto, posiadaczem każde małżonka", cJego, malzonek, cBrak, malzonek, kdUndef, cJego, cBrak,
         malzonek, malzonek},
        {"jego konto, posiadaczem ona", cJego, malzonek, cBrak, sam, kdUndef, cJego, cBrak, malzonek, sam},
    };
    for (TDroga droga : {TDroga::Eksport, TDroga::Rozliczenie, TDroga::ZapisIOdczyt})
        for (const TZnakiOsob& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", droga " + std::to_string(int(droga)));
            TIntfPtr<IDataTransferSet> set = Nowy(4);
            TPITSkala* jego = Zwrot(set, kogo_podatnika, true);
            TPITSkala* jej = Zwrot(set, kogo_malzonka, true);
            ASSERT_TRUE(jego && jej);
            Licz(set);
            WpiszZnaki(jego, c.JegoZnaki);
            WpiszZnaki(jej, c.JejZnaki);
            Licz(set);
            Wpisz(jego, c.Jego);
            Wpisz(jej, c.Jej);
            Licz(set);
            ASSERT_EQ(ZnakiPosiadacza(jego), c.JegoZnaki);
            ASSERT_EQ(ZnakiPosiadacza(jej), c.JejZnaki);
            TIntfPtr<IDataTransferSet> osobno = PodzialPoPolaczeniu(set, droga, [&](TPITSkala* pWspolny) {
                ASSERT_TRUE(pWspolny);
                if (c.ZglaszaWspolne != kdUndef) Zglasza(pWspolny, c.ZglaszaWspolne == kdMal)->SetValue(true);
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
