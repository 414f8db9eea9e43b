// A joint PIT-36/PIT-37 split into the spouses' own returns: which return each gets and what travels with it.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

namespace test_konwerter_split_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;
using konwerter_kit::Szukaj;

TDataTransferForm_* Wrapper(IInterface* p) {
    return dynamic_cast<TDataTransferForm_*>(p);
}

TPITSkala* Zwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    TDataTransferForm_* w = Wrapper(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
    return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
}

// The part of a per-couple section that belongs to the person.
TFormNode* CzescOsoby(TFormNode* pSekcja, TKogoDane pKogo) {
    if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pSekcja)) return para->OsobaBezwzgledna(pKogo);
    for (int i = 0; pSekcja && i < pSekcja->ChildCount(); ++i) {
        TFormNode* c = pSekcja->GetChilds(i);
        if (auto* k = dynamic_cast<TFormulKogoData*>(c); k && !dynamic_cast<TFormularz*>(c) &&
                                                         !dynamic_cast<TPoleFormularza*>(c) &&
                                                         k->GetKogoDane() == pKogo)
            return c;
    }
    return nullptr;
}

// The first box the user can type among the node's own boxes (and their boxes).
TPoleFormularza* PoleDoWpisania(TFormNode* pNode) {
    if (auto* p = dynamic_cast<TPoleFormularza*>(pNode); p && !p->GetIsResultField()) return p;
    for (int i = 0; i < pNode->ChildCount(); ++i)
        if (auto* c = dynamic_cast<TPoleFormularza*>(pNode->GetChilds(i)))
            if (TPoleFormularza* p = PoleDoWpisania(c)) return p;
    return nullptr;
}

void Wpisz(TPoleFormularza* pPole) {
    if (auto* kwota = dynamic_cast<TPFKwotowe*>(pPole))
        kwota->SetValue(Currency::FromInt(123));
    else if (auto* tak = dynamic_cast<TPFLogiczne*>(pPole))
        tak->SetValue(true);
    else
        pPole->SetAsVariant(QStringLiteral("Strata 2020"));
}

QString Tekst(TPoleFormularza* pPole) {
    if (!pPole || pPole->GetEmpty()) return {};
    if (auto* kwota = dynamic_cast<TPFKwotowe*>(pPole))
        return QString::number(kwota->GetValue().ToDouble(), 'f', 2);
    return pPole->GetAsVariant().toString();
}

// The child indexes from a node down to one of its descendants.
std::vector<int> Droga(TFormNode* pOd, TFormNode* pDo) {
    std::vector<int> droga;
    for (TFormNode* n = pDo; n && n != pOd; n = n->Parent()) {
        TFormNode* rodzic = n->Parent();
        for (int i = 0; rodzic && i < rodzic->ChildCount(); ++i)
            if (rodzic->GetChilds(i) == n) droga.insert(droga.begin(), i);
    }
    return droga;
}

TFormNode* Idz(TFormNode* pOd, const std::vector<int>& pDroga) {
    for (int i : pDroga)
        pOd = pOd && i < pOd->ChildCount() ? pOd->GetChilds(i) : nullptr;
    return pOd;
}

// One node of the data only a PIT-36 carries: its section, the node in the person's part (empty: a box of the
// part itself) and the box to type, when it is not the node.
struct TWiersz {
    const char* Sekcja;
    const char* Wezel;
};

const TWiersz cWiersze[] = {
    {"TDodatkoweInformacjeMalzonkow", ""},
    {"TDochodyStosunekPracyMalzonkow", "TPIT36_ppPrzychSPZagr"},
    {"TDochodyStosunekPracyMalzonkow", "TPIT36_ppPrzychSP50ProcKosztyZagr"},
    {"TDochodyStosunekPracyMalzonkow", "TPIT36_ppKosztySPKwZagr"},
    {"TDochodyStosunekPracyMalzonkow", "TPIT36_ppKosztySPAutorskieZagr"},
    {"TDochodyStosunekPracyMalzonkow", "TPIT36_ppKosztySP50ProcZagr"},
    {"TPIT36_DGMalzonkow", ""},
    {"TPIT36_DSPRMalzonkow", ""},
    {"TPIT36PIT37_DzialOsobMalzonkow", "TPIT36_ppZagrPrzychDzialOsob"},
    {"TPIT36PIT37_DzialOsobMalzonkow", "TPIT36_ppKosztyDzialOsob_Art13Pkt7"},
    {"TPIT36PIT37_DzialOsobMalzonkow", "TPIT36_ppKosztyDzialOsob_Art13Pkt9"},
    {"TPIT36PIT37_DzialOsobMalzonkow", "TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr"},
    {"TPIT36PIT37_DzialOsobMalzonkow", "TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr"},
    {"TPIT36PIT37_DzialOsobMalzonkow", "TPIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr"},
    {"TPIT36_NajemMalzonkow", ""},
    {"TPIT36PIT37_PrawaMalzonkow", "TPIT36_ppZagrPrzychPrawa50ProcKoszty"},
    {"TPIT36PIT37_PrawaMalzonkow", "TPIT36_ppZagrPrzychPrawa"},
    {"TPIT36PIT37_PrawaMalzonkow", "TPIT36_ppZagrKosztyPrawa50Proc"},
    {"TPIT36PIT37_PrawaMalzonkow", "TPIT36_ppZagrKosztyPrawa"},
    {"TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow", "TPIT36PIT37_PrzychPrakAbsStazUczn"},
    {"TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow", "TPIT36PIT37_ppKrajPrzychPrakAbsStazUczn"},
    {"TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow", "TPIT36_ppZagrPrzychPrakAbsStazUczn"},
    {"TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow", "TPIT36PIT37_PrzychZZasilkuMacierzyns"},
    {"TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow", "TPIT36PIT37_ppKrajPrzychZZasilkuMacierzyns"},
    {"TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow", "TPIT36_ppZagrPrzychZZasilkuMacierzyns"},
    {"TPIT36PIT37_InneZrodlaMalzonkow", "TPIT36_ppE1PrzychInneZrodla"},
    {"TPIT36PIT37_InneZrodlaMalzonkow", "TPIT36_ppZagrPrzychInneZrodla"},
    {"TPIT36PIT37_InneZrodlaMalzonkow", "TPIT36_ppZagrKosztyInneZrodla"},
    {"TPIT36PIT37_InneZrodlaMalzonkow", "TPIT36_DochodPozostaleInneZrodla"},
    {"TPIT36_DochodMaloletnichDzieciMalzonkow", ""},
    {"TPIT36_StratyZLatUbieglychOpisMalzonkow", "TPIT36_ppStratyZLatUbieglychOpis"},
    {"TOdliczeniaOdDochoduStratMalzonkow", "TPIT36_StratyZLatUbieglych"},
    {"TOdliczeniaOdDochoduMalzonkow", "TPIT36_DodatkowaObnizkaDochod"},
    {"TOdliczeniaOdDochoduMalzonkow", "TPIT36_DochodZwolnionyOdPodatku"},
    {"TOdliczeniaOdDochoduMalzonkow", "TPIT36_ppOdsetkiOdKredytu"},
    {"TOdliczeniaOdDochoduMalzonkow", "TPIT36_ppWydatkiMieszkDoOdliczOdDochodu"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_PrzychDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_KosztyDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_DochodDzialNierejestrArt20Ust1ba"},
    {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", "TPIT36_StrataDzialNierejestrArt20Ust1ba"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_PrzychSprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_ppKrajPrzychSprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_ppZagrPrzychSprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_KosztySprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_ppKrajKosztySprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_ppZagrKosztySprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_DochodSprzPrzetProdRoslZwierz"},
    {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", "TPIT36_StrataSprzPrzetProdRoslZwierz"},
    {"TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow", ""},
    {"TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow", "TPIT36_PodstawObliczPodatkCzescZwZm"},
    {"TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow", "TPIT36_PodstOblPodatPoZwiekszZmniejsz"},
    {"TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow", "TPIT36_PodstOblPodatPoOdlicz"},
    {"TPIT36_KwotaDoZaplatyMalzonkow", ""},
    {"TPIT36_ZryczPodDochArt44Ust1bMalzonkow", ""},
    {"TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow", ""},
    {"TPIT36_NaleznZalArt44Ust1MMalzonkow", ""},
    {"TPIT36_NaleznPodatekArt30gMMalzonkow", ""},
    {"TPIT36_ZaplaconPodatekArt30gMMalzonkow", ""},
    {"TPIT36_ZaplaconZalArt44Ust1MMalzonkow", ""},
    {"TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow", ""},
};

// A joint PIT-36 made directly as joint (no record of the returns before).
struct TWspolny {
    TIntfPtr<IDataTransferSet> Set = Nowy(3);
    TIntfPtr<IDataTransferPITSkala> W = Set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TPITSkala* Zwrot = W ? dynamic_cast<TPITSkala*>(Wrapper(W.Get())->Form()) : nullptr;
    void Licz() { Obj(Set)->Zestaw()->GetNextModifedObject(); }
};

TEST(KonwerterRozdzielenie, DaneTylkoPIT36MalzonkaDajaJejPIT36) {
    for (const TWiersz& w : cWiersze) {
        SCOPED_TRACE(std::string(w.Sekcja) + " " + w.Wezel);
        TWspolny z;
        ASSERT_TRUE(z.Zwrot && z.Zwrot->CzyPIT36());
        TFormNode* sekcja = Szukaj(z.Zwrot, QLatin1String(w.Sekcja));
        TFormNode* czesc = CzescOsoby(sekcja, kdMal);
        ASSERT_TRUE(czesc);
        TFormNode* wezel = *w.Wezel ? Szukaj(czesc, QLatin1String(w.Wezel)) : czesc;
        ASSERT_TRUE(wezel);
        // As the user sees the return: a computed node holds his data when he locked his own value in it.
        z.Licz();
        TPoleFormularza* pole = PoleDoWpisania(wezel);
        const bool zablokuj = !pole;
        if (!pole) pole = dynamic_cast<TPoleFormularza*>(wezel);
        for (int i = 0; !pole && i < wezel->ChildCount(); ++i)
            pole = dynamic_cast<TPoleFormularza*>(wezel->GetChilds(i));
        ASSERT_TRUE(pole);
        Wpisz(pole);
        if (zablokuj) pole->SetCalcLockByUser(true);
        z.Licz();
        const QString wartosc = Tekst(pole);
        ASSERT_FALSE(wartosc.isEmpty());
        const std::vector<int> droga = Droga(czesc, pole);

        TIntfPtr<IDataTransferSet> osobno = Konwertuj(z.Set, 4);
        ASSERT_TRUE(osobno);
        TPITSkala* mal = Zwrot(osobno, kogo_malzonka);
        ASSERT_TRUE(mal);
        EXPECT_TRUE(mal->CzyPIT36());
        // Her own return holds the value in its first part.
        TFormNode* cel = Idz(CzescOsoby(Szukaj(mal, QLatin1String(w.Sekcja)), kdMal), droga);
        ASSERT_TRUE(cel);
        EXPECT_EQ(cel->ClassName(), pole->ClassName());
        EXPECT_EQ(Tekst(dynamic_cast<TPoleFormularza*>(cel)), wartosc);
    }
}

TEST(KonwerterRozdzielenie, ZalacznikTylkoPIT36MalzonkaDajeJejPIT36) {
    for (TRyco_2022 k : {PITB, PITM, PITZG, PITZ, SSER, PITDS, PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ}) {
        SCOPED_TRACE(int(k));
        TWspolny z;
        ASSERT_TRUE(Wrapper(z.W.Get())->GetAnnex(k, kogo_malzonka, 0, true));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(z.Set, 4);
        ASSERT_TRUE(osobno);
        TPITSkala* mal = Zwrot(osobno, kogo_malzonka);
        ASSERT_TRUE(mal);
        EXPECT_TRUE(mal->CzyPIT36());
    }
    // With nothing of the kind the spouse files a PIT-37.
    TWspolny z;
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(z.Set, 4);
    ASSERT_TRUE(osobno && Zwrot(osobno, kogo_malzonka));
    EXPECT_FALSE(Zwrot(osobno, kogo_malzonka)->CzyPIT36());
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

TDataTransferForm_* WrapperZwrotu(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    return Wrapper(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
}

TORDZU* ORDZU(TDataTransferForm_* pZwrot, int pIndeks, bool pUtworz) {
    TDataTransferForm_* w = pZwrot ? pZwrot->GetAnnex(::ORDZU, kogo_podatnika, pIndeks, pUtworz) : nullptr;
    return w ? dynamic_cast<TORDZU*>(w->Form()) : nullptr;
}

QString Nazwisko(TORDZU* pORDZU, TKogoDane pPozycja) {
    return pORDZU->ORDZU_Podmioty->GetPodmiotByIndex(pPozycja)
        ->ORDZU_NazwaPelnaNazwisko->GetAsVariant()
        .toString();
}

TEST(KonwerterRozdzielenie, KazdyWlasnyZwrotDostajeSwojeORDZU) {
    for (TRodzajPowiazan rodzaj : {rp_PIT37, rp_PIT36}) {
        SCOPED_TRACE(int(rodzaj));
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TDataTransferForm_* wspolny = Wrapper(set->GetPITSkala(kogo_podatnika, true, rodzaj).Get());
        ASSERT_TRUE(wspolny);
        TORDZU* o = ORDZU(wspolny, 0, true);
        ASSERT_TRUE(o);
        o->ORDZU_Podmioty->GetPodmiotByIndex(kdPod)->ORDZU_NazwaPelnaNazwisko->SetAsVariant(
            QStringLiteral("Nowak"));
        o->ORDZU_Podmioty->GetPodmiotByIndex(kdMal)->ORDZU_NazwaPelnaNazwisko->SetAsVariant(
            QStringLiteral("Nowakowa"));
        o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetAsVariant(QStringLiteral("Błąd w poz. 41"));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno);
        const std::pair<TKogoDanePIT, const char*> osoby[] = {{kogo_podatnika, "Nowak"},
                                                              {kogo_malzonka, "Nowakowa"}};
        for (auto [kogo, nazwisko] : osoby) {
            SCOPED_TRACE(int(kogo));
            TDataTransferForm_* wlasny = WrapperZwrotu(osobno, kogo);
            ASSERT_TRUE(wlasny);
            EXPECT_EQ(wlasny->AnnexCount(::ORDZU), 1);
            TORDZU* wlasne = ORDZU(wlasny, 0, false);
            ASSERT_TRUE(wlasne);
            // The person's own subject stands first; the other person's is not his to correct.
            EXPECT_EQ(Nazwisko(wlasne, kdPod), QString::fromLatin1(nazwisko));
            EXPECT_TRUE(Nazwisko(wlasne, kdMal).isEmpty());
            EXPECT_EQ(wlasne->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetAsVariant().toString(),
                      QStringLiteral("Błąd w poz. 41"));
        }
    }
}

// The children of the spouse's own PIT/O and of the taxpayer's after a split.
int Dzieci(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    TDataTransferForm_* w = WrapperZwrotu(pSet, pKogo);
    int n = 0;
    for (int i = 0; w && i < w->AnnexCount(PITO); ++i)
        if (auto* pito = dynamic_cast<TPITO*>(w->GetAnnex(PITO, kogo_podatnika, i, false)->Form()))
            for (TPITO_DaneIdentyfikacyjneDziecka* d : pito->PITO_DaneIdentyfikacyjneDziecka)
                n += d && !d->GetDeepNull() ? 1 : 0;
    return n;
}

TEST(KonwerterRozdzielenie, DzieckoIdzieDoTegoKtoZadaUlgi) {
    using TUstaw = std::function<void(TPITO_OdliczeniePITOsobaFizyczna*)>;
    struct TPrzypadek {
        const char* Nazwa;
        TUstaw Ustaw;
        bool PIT36;
        bool Malzonka; // the spouse claims the child, else the taxpayer takes the named child
    };
    const TPrzypadek przypadki[] = {
        {"caly rok", [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_OdliczenieCalyRok->SetValue(true); },
         true, true},
        {"miesiac",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) {
             b->PITO_OdliczenieMiesiacami->GetMiesiac(7)->SetValue(true);
         },
         true, true},
        {"kwota",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) {
             b->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Currency::FromInt(500));
         },
         false, true},
        {"rodzina 4+ na PIT-37",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_UlgaDlaRodzin4Plus->SetValue(true); }, false,
         true},
        {"rodzina 4+ na PIT-36",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_UlgaDlaRodzin4Plus->SetValue(true); }, true,
         false},
        // A box the program fills is no claim.
        {"liczba miesiecy",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_LiczbaMiesiecyUlgaNaDzieci->SetAsVariant(3); },
         true, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TDataTransferForm_* w =
            Wrapper(set->GetPITSkala(kogo_podatnika, true, p.PIT36 ? rp_PIT36 : rp_PIT37).Get());
        auto* zwrot = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
        ASSERT_TRUE(zwrot);
        zwrot->PopFormPod = p.PIT36 ? pfPIT36 : pfPIT37;
        zwrot->PopFormMal = zwrot->PopFormPod;
        auto* pito = dynamic_cast<TPITO*>(w->GetAnnex(PITO, kogo_podatnika, 0, true)->Form());
        ASSERT_TRUE(pito);
        TPITO_DaneIdentyfikacyjneDziecka* dziecko = pito->PITO_DaneIdentyfikacyjneDziecka[0];
        dziecko->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Ala"));
        p.Ustaw(dziecko->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdMal));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno);
        ASSERT_TRUE(WrapperZwrotu(osobno, kogo_malzonka));
        EXPECT_EQ(dynamic_cast<TPITSkala*>(WrapperZwrotu(osobno, kogo_malzonka)->Form())->CzyPIT36(),
                  p.PIT36);
        EXPECT_EQ(Dzieci(osobno, kogo_malzonka), p.Malzonka ? 1 : 0);
        EXPECT_EQ(Dzieci(osobno, kogo_podatnika), p.Malzonka ? 0 : 1);
    }
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

TEST(KonwerterRozdzielenie, OpisStratMalzonkaWCzesciMalzonkaIZPowrotem) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    TDataTransferForm_* w = Wrapper(set->GetPITSkala(kogo_malzonka, true, rp_PIT36).Get());
    auto* mal = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
    ASSERT_TRUE(mal);
    const QLatin1String opis("TPIT36_StratyZLatUbieglychOpisMalzonkow"),
        tekst("TPIT36_ppStratyZLatUbieglychOpis");
    auto pole = [&](TPITSkala* f, TKogoDane kogo) {
        return dynamic_cast<TPoleFormularza*>(Szukaj(CzescOsoby(Szukaj(f, opis), kogo), tekst));
    };
    ASSERT_TRUE(pole(mal, kdMal));
    pole(mal, kdMal)->SetAsVariant(QStringLiteral("Strata z 2021"));
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITSkala* wspolny = Zwrot(razem, kogo_podatnika);
    ASSERT_TRUE(wspolny && pole(wspolny, kdMal) && pole(wspolny, kdPod));
    EXPECT_EQ(Tekst(pole(wspolny, kdMal)), QStringLiteral("Strata z 2021"));
    EXPECT_TRUE(pole(wspolny, kdPod)->GetEmpty());
    // Split again, the text is the spouse's own.
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
    ASSERT_TRUE(osobno);
    TPITSkala* wlasny = Zwrot(osobno, kogo_malzonka);
    ASSERT_TRUE(wlasny && wlasny->CzyPIT36());
    EXPECT_EQ(Tekst(pole(wlasny, kdMal)), QStringLiteral("Strata z 2021"));
    TPITSkala* podatnika = Zwrot(osobno, kogo_podatnika);
    ASSERT_TRUE(podatnika);
    EXPECT_TRUE(!pole(podatnika, kdMal) || pole(podatnika, kdMal)->GetEmpty());
}

} // namespace test_konwerter_split_cpp
