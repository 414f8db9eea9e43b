// Every one-box amount the join records, each edited on the joint return between the join and the split back
// in each way a person can: the own returns' amounts sum to what the joint return holds, the taxpayer's box
// names what passed to him beyond the persons' shares, and the three roads agree.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_one_box.h"

#include "transfer/converter/konwerter_drogi.h"
#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace test_konwerter_record_cpp {

using konwerter_drogi::cDrogi;
using konwerter_drogi::TDroga;
using konwerter_drogi::TDrogaRozliczenia;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;
using konwerter_kit::Opakowanie;
using konwerter_kit::Pole;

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
