// A text typed that could not be read, through a change of kind: its finding goes where its text goes, on
// every road a settlement changes its kind by.

#include "calc/framework/form_box.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include "transfer/converter/konwerter_drogi.h"
#include "transfer/converter/konwerter_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace test_konwerter_nieodczytane_cpp {

using konwerter_drogi::cDrogi;
using konwerter_drogi::TDroga;
using konwerter_drogi::TDrogaRozliczenia;
using TSet = TIntfPtr<IDataTransferSet>;

// A box of the PIT-36 that a PIT-37 switches off, the January flat-rate tax of art. 44 ust. 1b, and texts it
// refuses.
struct TPoleWzoru {
    const char* Nazwa;
    const char* Podatnika;
    const char* Malzonka;
    const char* Tekst;
};
const TPoleWzoru cPola[] = {
    {"kwota, litery", "Podatnik.PIT36_Ryczalt01.Kwota", "Malzonek.PIT36_Ryczalt01.Kwota", "abc"},
    {"kwota poza zakresem", "Podatnik.PIT36_Ryczalt01.Kwota", "Malzonek.PIT36_Ryczalt01.Kwota",
     "999999999999999999"},
};

void Wpisz(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka, const char* pTekst) {
    TPoleFormularza* p = konwerter_kit::Pole(pSet, pKogo, pSciezka);
    ASSERT_TRUE(p) << pSciezka;
    p->SetAsText(QString::fromUtf8(pTekst));
    ASSERT_TRUE(p->AddErrorBadFormat() || p->AddErrorOutOfRange()) << pSciezka;
    konwerter_kit::Licz(pSet);
}

// What the box of the joint PIT-36 holds of a text that could not be read.
std::string Nieodczytany(const TSet& pSet, const char* pSciezka) {
    TPoleFormularza* p = konwerter_kit::Pole(pSet, kogo_podatnika, pSciezka);
    if (!p) return "(brak)";
    std::string out = p->GetImputValue().toStdString();
    if (p->AddErrorBadFormat()) out += " ! format";
    if (p->AddErrorOutOfRange()) out += " ! zakres";
    return out;
}

// Spouses apart with own PIT-36 returns, the text typed on one person's, whose return then becomes a PIT-37:
// the box keeps the text switched off for a swap back, which the file does not keep. Joined with the other
// person's PIT-36, the joint PIT-36 shows that box empty and without a finding, as the file opened anew.
TEST(KonwerterNieodczytane, TekstWylaczonegoPolaNieDajeUwagiPoPolaczeniu) {
    for (TDroga droga : cDrogi)
        for (const TPoleWzoru& pole : cPola)
            for (const TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
                SCOPED_TRACE(std::string(pole.Nazwa) + (kogo == kogo_malzonka ? ", jej" : ", jego") + ", " +
                             konwerter_drogi::Nazwa(droga));
                TSet set = konwerter_kit::Nowy(4);
                ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
                ASSERT_TRUE(set->GetPITSkala(kogo_malzonka, true, rp_PIT36));
                konwerter_kit::Licz(set);
                ASSERT_NO_FATAL_FAILURE(Wpisz(set, kogo, pole.Podatnika, pole.Tekst));
                TDrogaRozliczenia r(set, droga);
                ASSERT_TRUE(
                    r.Edytuj([&](const TSet& s) { ASSERT_TRUE(s->GetPITSkala(kogo, true, rp_PIT37)); }));
                ASSERT_TRUE(r.Na(3));
                TPITSkala* wspolny = konwerter_kit::Zwrot(r.Zestaw(), kogo_podatnika);
                ASSERT_TRUE(wspolny && wspolny->CzyPIT36());
                EXPECT_EQ(Nieodczytany(r.Zestaw(), kogo == kogo_malzonka ? pole.Malzonka : pole.Podatnika),
                          "");
            }
}

// The spouse's text on a joint PIT-36 split: her own return is a PIT-37 (the text holds no amount of a
// PIT-36), which keeps the box switched off; joined back, the joint PIT-36 has the box without a finding.
TEST(KonwerterNieodczytane, TekstMalzonkaPrzezRozdzielenieIPolaczenie) {
    for (TDroga droga : cDrogi)
        for (const TPoleWzoru& pole : cPola) {
            SCOPED_TRACE(std::string(pole.Nazwa) + ", " + konwerter_drogi::Nazwa(droga));
            TSet set = konwerter_kit::Nowy(3);
            ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
            konwerter_kit::Licz(set);
            ASSERT_NO_FATAL_FAILURE(Wpisz(set, kogo_podatnika, pole.Malzonka, pole.Tekst));
            TDrogaRozliczenia r(set, droga);
            ASSERT_TRUE(r.Na(4));
            TPITSkala* jej = konwerter_kit::Zwrot(r.Zestaw(), kogo_malzonka);
            ASSERT_TRUE(jej && !jej->CzyPIT36());
            ASSERT_TRUE(r.Na(3));
            EXPECT_EQ(Nieodczytany(r.Zestaw(), pole.Malzonka), "");
        }
}

} // namespace test_konwerter_nieodczytane_cpp
