// What a person's PIT-37 keeps of the PIT-36 it was swapped from (the boxes only a PIT-36 shows, which the
// PIT-37 does not switch off): every road of the settlement, the file saved and opened again among them,
// gives it to the joint PIT-36 the return is joined into, and to the PIT-36 it is swapped back to.

#include "calc/framework/form_box.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"

#include "transfer/converter/konwerter_drogi.h"
#include "transfer/converter/konwerter_kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test_konwerter_zachowane36_cpp {

using namespace konwerter_drogi;

// Boxes of the PIT-36 field map that the PIT-37 map has not and that stay switched on on a PIT-37: the year
// and the marks of the art. 44 ust. 7a exemption, another mark of the additional information and an exempt
// business revenue, each as a person types it on the own return.
struct TPoleTylko36 {
    const char* Nazwa;
    const char* Sciezka; // after the return's prefix, in the own person's column
    const char* Tekst;
    const char* Pokazany; // as the box shows it
};
const TPoleTylko36 cPola[] = {
    {"rok zwolnienia art. 44 ust. 7a", "Podatnik.PIT36_RokZwolnieniaArt44Ust7a.Rok", "2020", "2020"},
    {"zwolnienie art. 44 ust. 7a w pięciu latach",
     "Podatnik.PIT36_InfDodat_5LatZwolnienieArt44Ust7a.Logiczny", "true", "true"},
    {"sprawozdanie APA-P", "Podatnik.PIT36_ZlozylSprawozdAPAP.Logiczny", "true", "true"},
    {"przychód zwolniony z działalności, pkt 152",
     "Podatnik.PIT36_PrzychZwolnOdPodatZPDG.PIT36_ppPkt152PrzychZwolnOdPodatZPDG.Kwota", "1234", "1234.00"},
};

// The own person's box on the joint return: hers stands in the spouse's column.
std::string WKolumnie(const char* pSciezka, TKogoDanePIT pKogo) {
    std::string s = pSciezka;
    if (pKogo == kogo_malzonka) s.replace(0, std::string("Podatnik").size(), "Malzonek");
    return s;
}

// The person's return swapped to the other kind: on a settlement as the forms tree swaps it (the return of
// the other kind added on the same form, the old one deleted), on the facade's export by the set alone.
void Zamien(TDrogaRozliczenia& pDroga, TKogoDanePIT pKogo, TRodzajPowiazan pNa) {
    TRozliczenie_2022* r = pDroga.Rozliczenie();
    ASSERT_TRUE(pDroga.Edytuj([&](const TSet& s) {
        if (!r) {
            ASSERT_TRUE(s->GetPITSkala(pKogo, true, pNa));
            return;
        }
        const TRyco_2022 z = pNa == rp_PIT37 ? PIT36 : PIT37;
        TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(z)].Symbol);
        TPITFormul* stary = nullptr;
        for (int i = 0; c && i < c->Count(); ++i)
            if (c->Get(i)->Kogo() == pKogo) stary = c->Get(i);
        ASSERT_TRUE(stary);
        if (auto* pit36 = dynamic_cast<uRozliczenie::TPIT36*>(stary)) pit36->DeletePIT36SubFormuls();
        TPITFormul* nowy = r->AddFormul(cFormulSymbols()[size_t(z == PIT36 ? PIT37 : PIT36)].Symbol, pKogo);
        ASSERT_TRUE(nowy);
        r->SetLoadingFromCalc(true);
        if (nowy->HasFormulCollections())
            for (int i = 0; i < nowy->FormulCollections().Count(); ++i)
                nowy->FormulCollections().Items(i)->LoadFromCalc();
        r->SetLoadingFromCalc(false);
        r->DeleteFormul(stary);
        r->SetNType();
    }));
}

// Spouses apart, each with an own PIT-36, a PIT-36 box typed on one person's return; that return swapped to a
// PIT-37 and then joined with the other's PIT-36, or swapped back: the box holds what was typed.
TEST(KonwerterZachowane36, PIT37NiesieDoPIT36ToCoZachowalZeSwojegoPIT36) {
    for (TDroga droga : cDrogi)
        for (const TPoleTylko36& pole : cPola)
            for (const TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
                for (const bool laczenie : {true, false}) {
                    SCOPED_TRACE(std::string(pole.Nazwa) + (kogo == kogo_malzonka ? ", jej" : ", jego") +
                                 (laczenie ? ", połączenie" : ", zamiana z powrotem") + ", " +
                                 konwerter_drogi::Nazwa(droga));
                    TSet set = konwerter_kit::Nowy(4);
                    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
                    ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, rp_PIT36));
                    konwerter_kit::Licz(set);
                    ASSERT_TRUE(
                        konwerter_kit::WpiszTekst(set, kogo, pole.Sciezka, QString::fromUtf8(pole.Tekst)));
                    ASSERT_EQ(konwerter_kit::Tekst(set, kogo, pole.Sciezka), pole.Pokazany);
                    TDrogaRozliczenia r(set, droga);
                    ASSERT_NO_FATAL_FAILURE(Zamien(r, kogo, rp_PIT37));
                    TPITSkala* zwrot = konwerter_kit::Zwrot(r.Zestaw(), kogo);
                    ASSERT_TRUE(zwrot && !zwrot->CzyPIT36());
                    if (laczenie) {
                        ASSERT_TRUE(r.Na(3));
                        TPITSkala* wspolny = konwerter_kit::Zwrot(r.Zestaw(), kogo_podatnika);
                        ASSERT_TRUE(wspolny && wspolny->CzyPIT36());
                        EXPECT_EQ(konwerter_kit::Tekst(r.Zestaw(), kogo_podatnika,
                                                       WKolumnie(pole.Sciezka, kogo).c_str()),
                                  pole.Pokazany);
                    } else {
                        ASSERT_NO_FATAL_FAILURE(Zamien(r, kogo, rp_PIT36));
                        EXPECT_EQ(konwerter_kit::Tekst(r.Zestaw(), kogo, pole.Sciezka), pole.Pokazany);
                    }
                }
}

// A joint PIT-36 swapped to a PIT-37 keeps his year of the exemption; the persons swapped, it is hers, and
// the PIT-36 swapped back shows it in her column.
TEST(KonwerterZachowane36, ZamianaOsobPrzenosiToCoPIT37ZachowalZPIT36) {
    const char* const cRok = "Podatnik.PIT36_RokZwolnieniaArt44Ust7a.Rok";
    TSet set = konwerter_kit::Nowy(3);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    konwerter_kit::Licz(set);
    ASSERT_TRUE(konwerter_kit::WpiszTekst(set, kogo_podatnika, cRok, QStringLiteral("2019")));
    TDrogaRozliczenia r(set, TDroga::Rozliczenie);
    ASSERT_NO_FATAL_FAILURE(Zamien(r, kogo_podatnika, rp_PIT37));
    QString xml;
    ASSERT_TRUE(r.Rozliczenie()->ZamianaOsobNaRozliczeniu(xml));
    konwerter_kit::TRozliczenieTestowe rdzen;
    std::unique_ptr<TRozliczenie_2022> zamienione = TRozliczenie_2022::Recreate(&rdzen.Core, xml);
    ASSERT_TRUE(zamienione);
    zamienione->Calculate();
    TDrogaRozliczenia poZamianie(TSet(zamienione->CustomDataTransferSet()), TDroga::Eksport);
    ASSERT_NO_FATAL_FAILURE(Zamien(poZamianie, kogo_podatnika, rp_PIT36));
    EXPECT_EQ(konwerter_kit::Tekst(poZamianie.Zestaw(), kogo_podatnika, cRok), "");
    EXPECT_EQ(
        konwerter_kit::Tekst(poZamianie.Zestaw(), kogo_podatnika, WKolumnie(cRok, kogo_malzonka).c_str()),
        "2019");
}

} // namespace test_konwerter_zachowane36_cpp
