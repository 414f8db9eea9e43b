/*
 * Checks single rows of the annex maps on live forms, where the map's counts alone would not show
 * a row bound to the wrong box. A sampled table is read back through analytics, and further tests
 * cover numbering, labels, copies, repeated blocks, month columns, the spouse's choices, boxes
 * left out, the state after user input and annexes of another return. Each test that needs a form
 * builds its own TAnnexSet, so values written in one do not reach the next. Item finds by a full
 * analytic, RowItem by a map row's symbol, and Box gives the model box to compare.
 */
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/pito/pito_children.h"
#include "test_map_annexes_fixture.h"

#include <QSet>

namespace map_annexes_rows_test {

using namespace map_annexes_fixture;

// An expected row. Analytic lacks the map's prefix, which the test adds. An empty Parent means a
// top-level row and also decides what Symbol is compared with: the item's symbol for a top-level
// row, its user symbol for a sub-box.
struct TSampledRow {
    const char* Map;
    const char* Symbol;
    const char* Label; // the printed label read back; nullptr: not checked
    int Number;        // -1: not checked
    const char* Analytic;
    const char* Parent;
    const char* BoxClass;
};

// Rows of the box lists, each read back through the item its analytic finds.
const TSampledRow cRows[] = {
    {"FillDataTransferPITO", "301_1", "skr.1/1", -1,
     "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny", "", "TSkreslenieNIP"},
    {"FillDataTransferPITO", "5a", "5a", -1,
     "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny", "5", "TPodatnBezMalzonk"},
    {"FillDataTransferPITO", "101", "D.1.1", 101,
     "PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_NazwaObdarowanego.Tekst", "", "TPITO_NazwaObdarowanego"},
    {"FillDataTransferPITO", "111", "D.2.1", 111,
     "PITO_InformacjaOObdarowanymIDarowiznie[2].PITO_NazwaObdarowanego.Tekst", "", "TPITO_NazwaObdarowanego"},
    {"FillDataTransferPITO", "45a", "45a", -1,
     "Malzonek.PITO_InneUlgiOdDochodu.PITO_pp1InneUlgiOdDochodu.Kwota", "45", "TPITO_pp1InneUlgiOdDochodu"},
    {"FillDataTransferPITO", "11a", "11a", 11001,
     "Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.PITO_pp1DarowiznaLimitowanaPozytekPubliczny.Kwota",
     "11", "TPITO_pp1DarowiznaLimitowanaPozytekPubliczny"},
    {"FillDataTransferPITO", "26a", "26a", 26001,
     "Malzonek.PITO_DarowiznaOdrebneUstawy.PITO_pp1DarowiznaOdrebneUstawy.Kwota", "26",
     "TPITO_pp1DarowiznaOdrebneUstawy"},
    {"FillDataTransferPITO", "54c_2", "54c_2", -1,
     "PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_mal.DochodOsSamotnieWychowujacejDziecko.Logiczny", "54",
     "TDochodOsSamotnieWychowujacejDziecko"},
    {"FillDataTransferPITO", "171", "E.1.1", 171,
     "PITO_DaneIdentyfikacyjneDziecka[1].PITO_PESELDziecka.Tekst", "", "TPITO_PESELDziecka"},
    {"FillDataTransferPITO", "174", "E.1.4", 174,
     "PITO_DaneIdentyfikacyjneDziecka[1].PITO_DataUrDziecka.Data", "", "TPITO_DataUrDziecka"},
    {"FillDataTransferPITO", "176", "E.1.6", 176,
     "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_"
     "LiczbaMiesiecyUlgaNaDzieci.Liczba",
     "", "TPITO_LiczbaMiesiecyUlgaNaDzieci"},
    {"FillDataTransferPITO", "E.1.6a", "E.1.6a", 176001,
     "Malzonek.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna.PITO_OdliczenieCalyRok."
     "Logiczny",
     "176", "TPITO_OdliczenieCalyRok"},
    {"FillDataTransferPITO", "E.3.7a", "E.3.7a", 197001,
     "Podatnik.PITO_DaneIdentyfikacyjneDziecka[3].PITO_OdliczeniePITOsobaFizyczna.PITO_"
     "PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota",
     "197", "TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci"},
    {"FillDataTransferPITO", "242", "E.8.2", 242, "PITO_DaneIdentyfikacyjneDziecka[8].PITO_ImieDziecka.Tekst",
     "", "TPITO_ImieDziecka"},
    {"FillDataTransferPITO", "249_1", "E.8.9", -1,
     "Podatnik.PITO_DaneIdentyfikacyjneDziecka[8].PITO_OdliczeniePITOsobaFizyczna.PITO_UlgaDlaRodzin4Plus."
     "Logiczny",
     "", "TPITO_UlgaDlaRodzin4Plus"},
    {"FillDataTransferPITO", "E.8.6b_12", "E.8.6b_12", -1,
     "Malzonek.PITO_DaneIdentyfikacyjneDziecka[8].PITO_OdliczeniePITOsobaFizyczna.PITO_OdliczenieMiesiac.12."
     "Logiczny",
     "246", "TPFLogiczne"},
    {"FillDataTransferPITB", "1", "1", 1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "",
     "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITB", "7a", "7a", -1,
     "PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota", "7",
     "TPITB_ppKrajPrzychDG"},
    {"FillDataTransferPITB", "11", "C.1.11", 11,
     "PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].PITB_NazwaSpolki.Tekst", "",
     "TPITB_NazwaSpolki"},
    {"FillDataTransferPITB", "7f", "7f", -1,
     "PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_ZagranicaDG[2].PITB_ppZagrPrzychDG.Kwota", "7",
     "TPITB_ppZagrPrzychDG"},
    {"FillDataTransferPITB", "17", "C.1.17", 17,
     "PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].PITB_KosztyPodatnika.Kwota", "",
     "TPITB_KosztyPodatnika"},
    {"FillDataTransferPITZG", "101_1", "skr.1/1", -1,
     "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny", "", "TSkreslenieNIP"},
    {"FillDataTransferPITZG", "8a", "8a", -1,
     "PITZG_ADochodSP.PITZG_ppASPBezAutors50Proc.PITZG_ppAPrzychSP.Kwota", "8", "TPITZG_ppAPrzychSP"},
    {"FillDataTransferPITZG", "17", "17", 17, "PITZG_BPodatekDzialOsob.Kwota", "",
     "TPITZG_BPodatekDzialOsob"},
    {"FillDataTransferPITD", "101_1", "skr.1/1", -1,
     "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny", "", "TSkreslenieNIP"},
    {"FillDataTransferPITD", "4a", "4a", -1,
     "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny", "4", "TPodatnBezMalzonk"},
    {"FillDataTransferPITD", "16", "16", 16, "Malzonek.PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.Kwota", "",
     "TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37"},
    {"FillDataTransferPIT2K", "101_1", "skr.1/1", -1,
     "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny", "", "TSkreslenieNIP"},
    {"FillDataTransferPIT2K", "3a", "3a", -1,
     "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny", "3", "TPodatnBezMalzonk"},
    {"FillDataTransferPIT2K", "9_1", "9_1", -1, "PIT2K_RodzajInwestycji.BudowaBudynkuMieszkaln.Logiczny", "",
     "TBudowaBudynkuMieszkaln"},
    {"FillDataTransferORDZU", "101_1", "skr.1/1", -1, "Podatnik.ORDZU_SkreslenieNIP.Logiczny", "",
     "TORDZU_SkreslenieNIP"},
    {"FillDataTransferORDZU", "7", "7", 7, "Podatnik.ORDZU_DataUrodzenia.Data", "", "TORDZU_DataUrodzenia"},
    {"FillDataTransferPITZ", "1", "1", 1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "",
     "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITZ", "6a", "6a", -1,
     "PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej.PITZ_WszystkiePrzychody.PITZ_"
     "ppKrajWszystkiePrzychody.Kwota",
     "6", "TPITZ_ppKrajWszystkiePrzychody"},
    {"FillDataTransferPITZ", "23", "23", 23,
     "PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej.PITZ_LaczneKoszty.Kwota", "",
     "TPITZ_LaczneKoszty"},
    {"FillDataTransferPITM", "101_1", "skr.1/1", -1,
     "DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny", "", "TSkreslenieNIP"},
    {"FillDataTransferPITM", "23", "23", 23, "PITM_RazemKwotaZal.Kwota", "", "TPITM_RazemKwotaZal"},
    {"FillDataTransferSSER", "1", "1", 1,
     "SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferSSER", "6a", "6a", -1,
     "SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "6", "TNazwisko"},
    {"FillDataTransferSSER", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPFTekst"},
    {"FillDataTransferSSER", "68", "68", 68, "SSER_DaneSpolkiIAdresSiedziby[2].SSER_NIPSpolki.Tekst", "",
     "TSSER_NIPSpolki"},
    {"FillDataTransferSSER", "38a_1", "38a_1", -1,
     "SSER_PodatekOdDochodu.SSER_pp1PodatekOdDochodu.FormaOpodatPodatekWgSkaliPodatkowej.Logiczny", "38",
     "TFormaOpodatPodatekWgSkaliPodatkowej"},
    {"FillDataTransferSSERA", "1", "1", 1,
     "SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferSSERA", "3a", "3a", -1,
     "SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "3", "TNazwisko"},
    {"FillDataTransferSSERA", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPFTekst"},
    {"FillDataTransferSSERA", "9", "9", 9,
     "SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[2].SSERA_PodstawaPrawnaUdzieleniaPomocy.Tekst", "",
     "TSSERA_PodstawaPrawnaUdzieleniaPomocy"},
    {"FillDataTransferSSERA", "81", "81", 81,
     "SSERA_RozliczenieZdyskontowanejWartosciKosztow[10].SSERA_WartoscKosztu.Kwota", "",
     "TSSERA_WartoscKosztu"},
    {"FillDataTransferSSEA", "1", "1", 1,
     "SSEA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferSSEA", "5a", "5a", -1,
     "SSEA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", "5", "TNazwisko"},
    {"FillDataTransferSSEA", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPFTekst"},
    {"FillDataTransferSSEA", "11", "11", 11, "SSEA_DaneSpolkiIAdresSiedziby[2].SSEA_NIPSpolki.Tekst", "",
     "TSSEA_NIPSpolki"},
    {"FillDataTransferSSEA", "20", "20", 20,
     "SSEA_DaneSpolkiIAdresSiedziby[3].SSEA_AdresSiedzibySpolki.Tekst", "", "TSSEA_AdresSiedzibySpolki"},
    {"FillDataTransferUSPW", "1", "01", 1, "USPW_US1.Tekst", "", "TUSPW_US1"},
    {"FillDataTransferUSPW", "03a_1", "03a_1", -1,
     "USPW_NrRachunku.USPW_ppNrRachunkuCzyGenerow.TakMikrorachPodatk.Logiczny", "3", "TTakMikrorachPodatk"},
    {"FillDataTransferUSPW", "7", "07", 7, "USPW_Nazwa1.Tekst", "", "TUSPW_Nazwa1"},
    {"FillDataTransferPITDS", "1", "1", 1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "",
     "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITDS", "7", "B.1.07", 7,
     "PITDS_DaneDotyczaceDSPRIndywid[1].PITDS_MiejsceProwadzeniaDSPRIndywid.Tekst", "",
     "TPITDS_MiejsceProwadzeniaDSPRIndywid"},
    {"FillDataTransferPITDS", "17", "B.2.07", 17,
     "PITDS_DaneDotyczaceDSPRIndywid[2].PITDS_MiejsceProwadzeniaDSPRIndywid.Tekst", "",
     "TPITDS_MiejsceProwadzeniaDSPRIndywid"},
    {"FillDataTransferPITDS", "49", "C.1.19", 49,
     "PITDS_DaneDotyczaceDSPRWspolLubSp[1].PITDS_PrzychDSPRWspolLubSp.Kwota", "",
     "TPITDS_PrzychDSPRWspolLubSp"},
    {"FillDataTransferPITBR", "1", "1", 1, "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "",
     "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITBR", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPITBR_NrDokumentu"},
    {"FillDataTransferPITBR", "82", "F.2.62", 82,
     "PITBR_DaneJednostkiNaukowej[2].PITBR_NazwaPelnaJednostkiNaukowej.Tekst", "",
     "TPITBR_NazwaPelnaJednostkiNaukowej"},
    {"FillDataTransferPITBR", "48", "48", 48, "PITBR_OdliczZTytPracRozwoj.Kwota", "",
     "TPITBR_OdliczZTytPracRozwoj"},
    {"FillDataTransferPITWZ", "1", "1", 1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITWZ", "B.1.11a", "B.1.11a", -1,
     "PITWZ_DaneDluznikIWierzytelNieUreg[1].PITWZ_WartWierzytDluzNieUreg.PITWZ_"
     "ppWartWierzytDluzNieUregNaZezn.Kwota",
     "11", "TPITWZ_ppWartWierzytDluzNieUregNaZezn"},
    {"FillDataTransferPITWZ", "201_1", "skr.1/1", -1, "DaneIdentOsFiz.SkreslenieNIP.Logiczny", "",
     "TSkreslenieNIP"},
    {"FillDataTransferPITWZ", "107", "B.2.07", 107,
     "PITWZ_DaneDluznikIWierzytelNieUreg[2].PITWZ_NazwaDluznikNieUreg.Tekst", "",
     "TPITWZ_NazwaDluznikNieUreg"},
    {"FillDataTransferPITWZ", "36", "36", 36, "PITWZ_SumaKwWartWierzytDluzNieUregDSPR.Kwota", "",
     "TPITWZ_SumaKwWartWierzytDluzNieUregDSPR"},
    {"FillDataTransferPITMIT", "1", "1", 1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst", "",
     "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITMIT", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPFTekst"},
    {"FillDataTransferPITMIT", "109", "B.2.09", 109, "PITMIT_OkreslSrodkTrw[2].PITMIT_NazwSrodkTrw.Tekst", "",
     "TPITMIT_NazwSrodkTrw"},
    {"FillDataTransferPITMIT", "139", "B.5.09", 139, "PITMIT_OkreslSrodkTrw[5].PITMIT_NazwSrodkTrw.Tekst", "",
     "TPITMIT_NazwSrodkTrw"},
    {"FillDataTransferPITNZI", "1", "1", 1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst", "",
     "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITNZI", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPFTekst"},
    {"FillDataTransferPITNZI", "121", "C.2.11", 121,
     "PITNZI_DaneDotSklMajat[2].PITNZI_RodzSklMajatPrzenNaTerytRP.Tekst", "",
     "TPITNZI_RodzSklMajatPrzenNaTerytRP"},
    {"FillDataTransferPITNZI", "123_2", "C.2.13_2", -1,
     "PITNZI_DaneDotSklMajat[2].PITNZI_WartRynkOkrOrgPanstw.Nie.Logiczny", "",
     "TPITNZI_WartRynkOkrOrgPanstw_Nie"},
    {"FillDataTransferPITPM", "1", "1", 1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITPM", "600", "2. Nr dok", 600, "NrDokumentu.Tekst", "", "TPFTekst"},
    {"FillDataTransferPITPM", "119", "B.2.09", 119,
     "PITPM_SkladnikMajatku[2].PITPM_KrajPrzeniesSkladMajatk.Tekst", "", "TPITPM_KrajPrzeniesSkladMajatk"},
    {"FillDataTransferPITPM", "129", "B.3.09", 129,
     "PITPM_SkladnikMajatku[3].PITPM_KrajPrzeniesSkladMajatk.Tekst", "", "TPITPM_KrajPrzeniesSkladMajatk"},
    {"FillDataTransferPITIP", "1", "1", 1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITIP", "21a", "21a", -1,
     "PITIP_DochKwPrawNiepodlOpodWgArt30caUst1.PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a."
     "Kwota",
     "21", "TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a"},
    {"FillDataTransferPITIP", "23", "23", 23, "PITIP_KwDochPodlOpodZwArt44Ust7a.Kwota", "",
     "TKwota2Nieujemna"},
    {"FillDataTransferPITSE", "1", "1", 1, "DaneIdentOsFiz.IdPESELLubNIP.Tekst", "", "TNumerIdentyfikacyjny"},
    {"FillDataTransferPITSE", "D.1.33a", "D.1.33a", -1,
     "PITSE_DaneDotRozliczPomocPublicz[1].PITSE_DochodPodlegZwolnienZPodatk.PITSE_"
     "ppDochodPodlegZwolnienZPodatk.Kwota",
     "33", "TPITSE_ppDochodPodlegZwolnienZPodatk"},
    {"FillDataTransferPITSE", "7", "B.1.07", 7,
     "PITSE_DaneDotZezwDecOWspar[1].PITSE_NrZezwolDecyzOWspar.Tekst", "", "TPITSE_NrZezwolDecyzOWspar"},
    {"FillDataTransferPITSE", "107", "B.2.07", 107,
     "PITSE_DaneDotZezwDecOWspar[2].PITSE_NrZezwolDecyzOWspar.Tekst", "", "TPITSE_NrZezwolDecyzOWspar"},
    {"FillDataTransferPITSE", "22", "22", 22, "PITSE_ZezwolKosztUzyskPrzychDG.Kwota", "",
     "TPITSE_ZezwolKosztUzyskPrzychDG"},
};

TEST(MapAnnexRows, SampledRowsGiveTheirSymbolLabelNumberParentAndBox) {
    TAnnexSet set;
    for (const TSampledRow& r : cRows) {
        // The std::string is needed because two char pointers cannot be added.
        SCOPED_TRACE(std::string(r.Map) + " " + r.Symbol);
        const TFieldMap* map = TFieldMapCatalog::Year2022().Find(QLatin1String(r.Map));
        ASSERT_NE(map, nullptr);
        TIntfPtr<IDataTransferForm> form = set.Annex(map->Name);
        ASSERT_TRUE(form);
        // The analytic is the one key that works for both top-level rows and sub-boxes, so the
        // rest of the checks can start from it.
        TIntfPtr<IDataTransferItem> item =
            form->FindItemByAnalytic(map->Prefix + QString::fromUtf8(r.Analytic));
        ASSERT_TRUE(item);
        const QString symbol = QString::fromUtf8(r.Symbol);
        // For "301_1" the empty parent becomes "301" below. "54c_2" names its parent "54" and
        // keeps it, so it is not cut to "54c".
        QString parentSymbol = QString::fromUtf8(r.Parent);
        // A sub-box is numbered by the registration and keeps its symbol as label; a top-level check box
        // "n_k" sits under the choice item "n".
        if (parentSymbol.isEmpty() && symbol.contains(u'_')) parentSymbol = symbol.section(u'_', 0, 0);
        // This asks the table's own Parent and not parentSymbol, which by now is filled for a
        // top-level check box too.
        if (QString::fromUtf8(r.Parent).isEmpty())
            EXPECT_EQ(item->GetSymbol(), symbol);
        else
            EXPECT_EQ(item->GetUserSymbol(), symbol);
        // The braces keep the macro's inner if and else apart from this if. For top-level rows
        // this is the only check of the printed label: symbol "101" of PIT/O has the label
        // "D.1.1".
        if (r.Label) {
            EXPECT_EQ(item->GetUserSymbol(), QString::fromUtf8(r.Label));
        }
        if (r.Number >= 0) {
            EXPECT_EQ(item->GetnrPola(), r.Number);
            // The number must lead back to this very item, so two items with one number would fail
            // here for the one that is not found.
            EXPECT_EQ(form->FindItem(r.Number).Get(), item.Get());
        }
        TIntfPtr<IDataTransferItem> parent = item->GetParentItem();
        // An item without a parent gives QString(), which compares equal to the empty text
        // expected for a plain top-level row.
        EXPECT_EQ(parent ? parent->GetSymbol() : QString(), parentSymbol);
        // Asserted first, because the next line reads the class name through the pointer.
        ASSERT_TRUE(Box(item));
        EXPECT_EQ(Box(item)->ClassName(), QString::fromUtf8(r.BoxClass));
    }
}

// Takes the whole analytic with the map's prefix, such as "PITB." at its start, unlike the
// Analytic of a sampled row.
TIntfPtr<IDataTransferItem> Item(const TIntfPtr<IDataTransferForm>& pForm, const char* pAnalytic) {
    return pForm->FindItemByAnalytic(QString::fromUtf8(pAnalytic));
}

// The item of a row of a map's table, found through the row's analytic (sub-boxes are numbered, so their
// symbols do not find them).
TIntfPtr<IDataTransferItem> RowItem(const TIntfPtr<IDataTransferForm>& pForm, const char* pMap,
                                    const QString& pSymbol) {
    // An unknown map and a symbol without a box row both give null. Copy rows are passed over, so
    // a symbol that only a copy has finds nothing; among several box rows the first one wins.
    const TFieldMap* map = TFieldMapCatalog::Year2022().Find(QLatin1String(pMap));
    if (!map) return {};
    for (const TFieldMapRow& row : map->Rows)
        if (row.Kind == TFieldMapRow::rkBox && row.Symbol == pSymbol)
            return pForm->FindItemByAnalytic(map->Prefix + row.Analytic);
    return {};
}

TEST(MapAnnexRows, SubBoxNumbersAboveTheSixteenBitRangeAreFoundAsThemselves) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> pitse = set.Annex(QStringLiteral("FillDataTransferPITSE"));
    // 133001 does not fit in sixteen bits, whose largest unsigned value is 65535. Cut to that
    // width it would become 133001 - 131072 = 1929 and lead to another item or none, so both the
    // look-up and the stored number must keep the full width.
    TIntfPtr<IDataTransferItem> d233a = pitse->FindItem(133001);
    ASSERT_TRUE(d233a);
    EXPECT_EQ(d233a->GetnrPola(), 133001);
    EXPECT_EQ(d233a->GetUserSymbol(), QStringLiteral("D.2.33a"));
    // The parent can be read from the number: 133001 / 1000 = 133, and the remainder 1 is the
    // first place under it.
    EXPECT_EQ(d233a->GetParentItem()->GetSymbol(), QStringLiteral("133"));
    // Smaller ones follow the same rule: parent number times 1000 plus the place under it.
    TIntfPtr<IDataTransferForm> pitwz = set.Annex(QStringLiteral("FillDataTransferPITWZ"));
    // 11 * 1000 + 1, the first sub-box under field 11. This one fits in sixteen bits, so it checks
    // the rule apart from the width.
    ASSERT_TRUE(pitwz->FindItem(11001));
    EXPECT_EQ(pitwz->FindItem(11001)->GetUserSymbol(), QStringLiteral("B.1.11a"));
    // 111 * 1000 + 2, the second place under field 111, again above 65535.
    ASSERT_TRUE(pitwz->FindItem(111002));
    TIntfPtr<IDataTransferForm> pitip = set.Annex(QStringLiteral("FillDataTransferPITIP"));
    ASSERT_TRUE(pitip->FindItem(21001));
    EXPECT_EQ(pitip->FindItem(21001)->GetUserSymbol(), QStringLiteral("21a"));
}

TEST(MapAnnexRows, LabelsOfCheckBoxesFollowTheTableOrTheCall) {
    TAnnexSet set;
    // An empty label here is an expected result and is compared, unlike the null label of
    // TSampledRow, which skips the check. The pairs "409_1" with "skr.B.2.08/2" and "105" with
    // "D.25" show that a label cannot be worked out from the symbol.
    struct {
        const char* Map;
        const char* Symbol;
        const char* Label;
    } cases[] = {
        {"FillDataTransferPIT2K", "9_1", "9_1"}, // from the table, the call passes none
        {"FillDataTransferPIT2K", "9_4", "9_4"},
        {"FillDataTransferPITWZ", "208_1", "skr.B.1.08/1"},
        {"FillDataTransferPITWZ", "409_1", "skr.B.2.08/2"},
        {"FillDataTransferPITNZI", "113_1", "C.1.13_1"}, // no table: the label passed
        {"FillDataTransferUSPW", "4_1", "04_1"},
        {"FillDataTransferUSPW", "4_2", "04_2"},
        {"FillDataTransferSSER", "7_1", ""}, // no table, no label
        {"FillDataTransferSSER", "14_2", ""},
        {"FillDataTransferPITIP", "15_1", ""},
        {"FillDataTransferPITDS", "105", "D.25"},
        {"FillDataTransferPITDS", "108", "D.28"},
    };
    for (const auto& c : cases) {
        // The item is looked up by its symbol, and the label is then read from the user symbol, so
        // the two are checked as separate values.
        TIntfPtr<IDataTransferItem> item = set.Annex(QLatin1String(c.Map))->FindItem(QLatin1String(c.Symbol));
        ASSERT_TRUE(item) << c.Map << " " << c.Symbol;
        EXPECT_EQ(item->GetUserSymbol(), QString::fromUtf8(c.Label)) << c.Map << " " << c.Symbol;
    }
}

TEST(MapAnnexRows, ACopyBindsTheBoxOfItsSource) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> pitb = set.Annex(QStringLiteral("FillDataTransferPITB"));
    // The source and its copy differ only in the "_koszty" of the analytic. They are two items
    // under different fields, 7 and 8, yet must share one box.
    TIntfPtr<IDataTransferItem> source =
        Item(pitb, "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppZagrKraj.Tekst");
    TIntfPtr<IDataTransferItem> copy = Item(
        pitb, "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppZagrKraj_koszty.Tekst");
    ASSERT_TRUE(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(source->GetUserSymbol(), QStringLiteral("7c"));
    EXPECT_EQ(copy->GetUserSymbol(), QStringLiteral("8c"));
    EXPECT_EQ(copy->GetParentItem()->GetSymbol(), QStringLiteral("8"));
    // The mark is on the copy alone, and the copy knows its source; code that goes through the
    // items can tell the two apart only by this, as their box is the same.
    EXPECT_TRUE(copy->GetIsDuplikat());
    EXPECT_FALSE(source->GetIsDuplikat());
    EXPECT_EQ(copy->GetSourceItem().Get(), source.Get());
    // Equal pointers, not merely equal values: this is what makes the writes below show on both
    // sides.
    EXPECT_EQ(Box(copy), Box(source));
    copy->SetAsString(QStringLiteral("NIEMCY"));
    EXPECT_EQ(source->GetAsString(), QStringLiteral("NIEMCY"));
    // The second write goes the other way and uses another country, so it cannot pass on the value
    // left by the first.
    source->SetAsString(QStringLiteral("CZECHY"));
    EXPECT_EQ(copy->GetAsString(), QStringLiteral("CZECHY"));

    // Partnership 2 is its own block: the copy of its country source lives under its own costs.
    const char* c2Path =
        "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[2].PITB_ZagranicaSPiPodatn[4]."
        "PITB_ppZagrPrzychIKosztPodatnikaKraj_koszty.Tekst";
    TIntfPtr<IDataTransferItem> c2 = Item(pitb, c2Path);
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->GetUserSymbol(), QStringLiteral("C.2.17l"));
    // The blocks of the two partnerships lie 30 numbers apart: the name is field 11 in the first
    // and 41 in the second. The cost field 17 of the first is therefore 47 in the second, while
    // the label still says 17, as in "C.2.17l".
    EXPECT_EQ(c2->GetParentItem()->GetSymbol(), QStringLiteral("47"));
    EXPECT_EQ(c2->GetSourceItem()->GetUserSymbol(), QStringLiteral("C.2.14k"));
    QString c1Path = QString::fromUtf8(c2Path);
    // Only the partnership index changes. The index [4] of the foreign part stays, so the two
    // paths name the same place in two blocks.
    c1Path.replace(QStringLiteral("ZUdzialuWSpolce[2]"), QStringLiteral("ZUdzialuWSpolce[1]"));
    ASSERT_TRUE(pitb->FindItemByAnalytic(c1Path));
    // If both blocks were bound to the first partnership, each item would still be found and
    // labelled correctly; only the boxes tell them apart.
    EXPECT_NE(Box(c2), Box(pitb->FindItemByAnalytic(c1Path)));
}

TEST(MapAnnexRows, RepeatedBlocksBindTheirOwnElements) {
    TAnnexSet set;
    // Each list holds symbols whose boxes must all differ. Some are the same field in successive
    // blocks, such as "101" and "111", others are neighbours in one block, such as "104" and
    // "105", so a wrong block index and a wrong child index both show up.
    struct {
        const char* Map;
        std::vector<const char*> Symbols;
    } cases[] = {
        {"FillDataTransferPITO", {"101", "111", "121", "131", "141", "151", "161"}},
        {"FillDataTransferPITO", {"104", "114", "164", "105", "165"}},
        {"FillDataTransferPITO", {"171", "181", "191", "201", "211", "221", "231", "241"}},
        {"FillDataTransferPITO", {"175", "176", "185", "186", "245", "246", "11a", "12a", "25a", "26a"}},
        {"FillDataTransferPITB", {"11", "41"}},
        {"FillDataTransferSSERA", {"4", "9", "29", "34", "39", "159"}},
        {"FillDataTransferPITMIT", {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"}},
        {"FillDataTransferPITWZ", {"208_1", "209_1", "408_1", "409_1"}},
    };
    for (const auto& c : cases) {
        TIntfPtr<IDataTransferForm> form = set.Annex(QLatin1String(c.Map));
        // A set keeps a pointer once, so its size equals the number of symbols only when no two
        // rows share a box.
        QSet<TPoleFormularza*> boxes;
        for (const char* s : c.Symbols) {
            // RowItem and not FindItem, because lists such as the one with "11a" and "26a" contain
            // sub-boxes, which their symbols do not find.
            TIntfPtr<IDataTransferItem> item = RowItem(form, c.Map, QLatin1String(s));
            ASSERT_TRUE(item) << c.Map << " " << s;
            boxes.insert(Box(item));
        }
        EXPECT_EQ(boxes.size(), static_cast<qsizetype>(c.Symbols.size())) << c.Map;
    }
    // PIT/MIT's "11" to "22" are the twelve parts of one node, in order.
    TIntfPtr<IDataTransferForm> pitmit = set.Annex(QStringLiteral("FillDataTransferPITMIT"));
    // Field 11 gives the common parent. The loop then expects field n at child n - 11, so 11 is
    // child 0 and 22 is child 11; the set above would not notice two fields that had changed
    // places.
    TPoleFormularza* first = Box(pitmit->FindItem(11));
    for (int n = 11; n <= 22; ++n)
        EXPECT_EQ(Box(pitmit->FindItem(n)), first->Parent()->GetChilds(n - 11));
}

TEST(MapAnnexRows, MonthsOfAChildColumnAreNumberedInTextOrderAndBindTheirMonth) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> pito = set.Annex(QStringLiteral("FillDataTransferPITO"));
    // One column of the first child and one of the fourth, for different persons, so that a fixed
    // child index or a fixed person in the map would fail in one of them.
    for (const char* kolumna : {"E.1.5b_", "E.4.6b_"}) {
        SCOPED_TRACE(kolumna);
        // Dropping the last two characters of "E.1.5b_" leaves "E.1.5", and the added letter gives
        // "E.1.5a", the whole-year box of the same column.
        TIntfPtr<IDataTransferItem> rok =
            RowItem(pito, "FillDataTransferPITO", QString::fromLatin1(kolumna).chopped(2) + u'a');
        ASSERT_TRUE(rok);
        const int rodzic = rok->GetParentItem()->GetnrPola();
        // The whole-year box is the first sub-box of the column's field: under field 175 it is
        // 175001.
        EXPECT_EQ(rok->GetnrPola(), rodzic * 1000 + 1);
        // The month options follow the whole-year box in the order 1, 10, 11, 12, 2, ... 9.
        const int kolejnosc[] = {1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9};
        // Set from the first month and then kept, so the later months are compared with the same
        // node and a month bound to another column's node fails.
        TPITO_OdliczenieMiesiacami* miesiace = nullptr;
        for (int i = 0; i < 12; ++i) {
            // The numbers follow the text order of the months, in which "10" comes before "2".
            // Under field 175, month 1 is 175002, month 10 is 175003, month 2 is 175006 and month
            // 9 is 175013.
            const int m = kolejnosc[i];
            TIntfPtr<IDataTransferItem> item = pito->FindItem(rodzic * 1000 + 2 + i);
            ASSERT_TRUE(item) << m;
            EXPECT_EQ(item->GetUserSymbol(), QString::fromLatin1(kolumna) + QString::number(m));
            // The months are siblings of the whole-year item, under the column's field, and not
            // its children.
            EXPECT_EQ(item->GetParentItem().Get(), rok->GetParentItem().Get());
            if (!miesiace) miesiace = dynamic_cast<TPITO_OdliczenieMiesiacami*>(Box(item)->Parent());
            ASSERT_TRUE(miesiace);
            // GetMiesiac takes the month and not the place in the list. With i in its stead, the
            // order of the numbers would be mistaken for the order of the boxes.
            EXPECT_EQ(Box(item), miesiace->GetMiesiac(m)) << m;
        }
        // The months belong to the same person's column as the whole-year box.
        EXPECT_EQ(miesiace->Parent(), Box(rok)->Parent());
    }
    // Taxpayer's and spouse's columns of one child are the two persons of that child's section.
    auto* pod = dynamic_cast<TFormulKogoData*>(Box(pito->FindItem(175))->Parent());
    // Field 176 is the neighbour of 175 in the same child's section. The cast fails, and the
    // assert below stops the test, if either box does not lie directly in a person's part.
    auto* mal = dynamic_cast<TFormulKogoData*>(Box(pito->FindItem(176))->Parent());
    ASSERT_TRUE(pod && mal);
    EXPECT_TRUE(pod->PodatnikOnForm());
    EXPECT_FALSE(mal->PodatnikOnForm());
    // The same parent ties both columns to one child; two persons' parts taken from different
    // children would pass the checks above.
    EXPECT_EQ(pod->Parent(), mal->Parent());
}

TEST(MapAnnexRows, TheSpousesChoicesOfTheChildReliefAreTheSpousesBoxes) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> pito = set.Annex(QStringLiteral("FillDataTransferPITO"));
    // Takes a row's symbol, so that the checks below read as pairs of a printed place and a model
    // box.
    auto box = [&pito](const std::string& s) {
        return Box(RowItem(pito, "FillDataTransferPITO", QString::fromStdString(s)));
    };
    // Both groups are reached from the taxpayer's box and then asked for the spouse's part. A
    // spouse's row bound to some other group would therefore not match.
    auto* sposob = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(box("53a")->Parent());
    auto* dochod = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(box("53c")->Parent());
    ASSERT_TRUE(sposob && dochod);
    // "53" stands for the taxpayer's side and "54" for the spouse's. The exact member is compared,
    // because both sides hold boxes of like kinds and a mix-up would not show in the class or the
    // label.
    EXPECT_EQ(box("53a"), sposob->PITO_pp1UlgaNaDzieci_pod);
    EXPECT_EQ(box("54a"), sposob->PITO_pp1UlgaNaDzieci_mal);
    EXPECT_EQ(box("53c"), dochod->PITO_pp3UlgaNaDzieci_pod);
    EXPECT_EQ(box("54c"), dochod->PITO_pp3UlgaNaDzieci_mal);
    for (int i = 0; i < 3; ++i) {
        // The options are counted from 1 in the symbol and from 0 in the node, so "53c_1" is child
        // 0 and "53c_3" is child 2.
        EXPECT_EQ(box("53c_" + std::to_string(i + 1)), dochod->PITO_pp3UlgaNaDzieci_pod->GetChilds(i)) << i;
        EXPECT_EQ(box("54c_" + std::to_string(i + 1)), dochod->PITO_pp3UlgaNaDzieci_mal->GetChilds(i)) << i;
        EXPECT_EQ(box("54a_" + std::to_string(i + 1)), sposob->PITO_pp1UlgaNaDzieci_mal->GetChilds(i)) << i;
    }
}

TEST(MapAnnexRows, BoxesTheBoxListLeavesOutAreNotRegistered) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> pito = set.Annex(QStringLiteral("FillDataTransferPITO"));
    // The third number in each of the seven blocks that start at 101, 111 and so on to 161. The
    // numbers around it are registered, so the gap must stay a gap and the later fields must not
    // move up.
    for (int n : {103, 113, 123, 133, 143, 153, 163})
        EXPECT_FALSE(pito->FindItem(n)) << n;
    ASSERT_TRUE(pito->FindItem(3));
    ASSERT_TRUE(pito->FindItem(4));
    // The analytics are compared as well, since finding something under 3 and 4 would not prove
    // that it is the year and the annex number. In ORD-ZU the same two numbers are free, as
    // checked at the end.
    EXPECT_EQ(pito->FindItem(3)->GetAnalytic(), QStringLiteral("PITO.Rok.Rok"));
    EXPECT_EQ(pito->FindItem(4)->GetAnalytic(), QStringLiteral("PITO.PITO_NrZalacznika.Liczba"));
    // The spouse-data waiver sits under the spouse's surname, the no-spouse flag under the taxpayer's.
    TIntfPtr<IDataTransferItem> waiver = Item(pito, "PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny");
    ASSERT_TRUE(waiver);
    // 8 * 1000 + 1: the first sub-box under field 8. In the same way 5001 below is the first one
    // under field 5.
    EXPECT_EQ(waiver->GetnrPola(), 8001);
    EXPECT_EQ(waiver->GetParentItem()->GetSymbol(), QStringLiteral("8"));
    ASSERT_TRUE(pito->FindItem(5001));
    EXPECT_EQ(pito->FindItem(5001)->GetUserSymbol(), QStringLiteral("5a"));
    TIntfPtr<IDataTransferForm> ordzu = set.Annex(QStringLiteral("FillDataTransferORDZU"));
    // Numbers 3 and 4 exist in PIT/O but not here, so a rule that left them out, or added them,
    // for all annexes alike would fail in one of the two.
    EXPECT_FALSE(ordzu->FindItem(3));
    EXPECT_FALSE(ordzu->FindItem(4));
}

TEST(MapAnnexRows, ThePaymentOrderTableHasTheFurtherChoiceRecord) {
    // Reads the records of the table and not the rows of the map. The two are separate lists, and
    // this table is one record longer than the map has rows.
    const std::vector<TFieldMapRecord>* records = TFieldMapCatalog::Year2022().TableRecords(
        TFieldMapCatalog::Year2022().Find(QStringLiteral("FillDataTransferUSPW"))->Table);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 19u);
    // After "2": "03a_1", the account choice as a whole, "03a_2", and only then "3".
    const TFieldMapRecord& r = (*records)[3];
    // With number 0 and no symbol, the record can be told only by its label and its analytic, so
    // its place between its neighbours is checked as well.
    EXPECT_EQ(r.nrPola, 0);
    EXPECT_TRUE(r.Symbol.isEmpty());
    EXPECT_EQ(r.UserSymbol, QStringLiteral("03a"));
    EXPECT_EQ(r.AnalyticID, QStringLiteral("USPW.USPW_NrRachunku.USPW_ppNrRachunkuCzyGenerow.Wyliczeniowy"));
    // The record's neighbours by index: 1 is field 2, 2 is "03a_1", 3 is the choice itself, 4 is
    // "03a_2" and 5 is field 3. A record inserted or lost before them shifts all of these.
    EXPECT_EQ((*records)[1].nrPola, 2);
    EXPECT_EQ((*records)[2].UserSymbol, QStringLiteral("03a_1"));
    EXPECT_EQ((*records)[4].UserSymbol, QStringLiteral("03a_2"));
    EXPECT_EQ((*records)[5].nrPola, 3);
    TAnnexSet set;
    // A record in the table makes no item by itself. No row of the map registers this analytic, so
    // the form must not find it.
    EXPECT_FALSE(set.Annex(QStringLiteral("FillDataTransferUSPW"))->FindItemByAnalytic(r.AnalyticID));
}

TEST(MapAnnexRows, WhatTheUserTypesIntoAPitZgAfterTheMapIsTheUsers) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> pitzg = set.Annex(QStringLiteral("FillDataTransferPITZG"));
    // The interface does not lead to the model here, so the test goes through the class behind it.
    TFormularz* model = dynamic_cast<TDataTransferForm*>(pitzg.Get())->Form();
    ASSERT_NE(model, nullptr);
    // The form must have left its initialising state, and hold no user data, before anything is
    // typed. Otherwise the checks after the write could not tell the user's value from what the
    // map did.
    EXPECT_FALSE(model->GetInitializing());
    EXPECT_TRUE(model->BrakDanychUzytkownika());
    TIntfPtr<IDataTransferItem> przychod = pitzg->FindItem(17);
    ASSERT_TRUE(przychod);
    przychod->SetAsCurr(Zl(1200));
    // One write must change three things: the item's value state, the box's initial mark and the
    // model's answer on user data. They are read from three objects, so each shows that the change
    // went that far.
    EXPECT_EQ(przychod->GetValueState(), vs_user);
    EXPECT_FALSE(Box(przychod)->GetIsInitialValue());
    EXPECT_FALSE(model->BrakDanychUzytkownika());
}

TEST(MapAnnexRows, AnAnnexOfAnotherReturnGetsTheSameItems) {
    TAnnexSet set;
    TIntfPtr<IDataTransferForm> zPIT36 = set.Annex(QStringLiteral("FillDataTransferPITZG"));
    TIntfPtr<IDataTransferForm> ordzu36 = set.Annex(QStringLiteral("FillDataTransferORDZU"));
    // A second return in the same set, beside the PIT-36, so both owners' annexes exist at the
    // same time.
    TIntfPtr<IDataTransferPIT38> pit38 = set.Set->GetPIT38(kogo_podatnika, true);
    ASSERT_TRUE(pit38);
    TIntfPtr<IDataTransferPITZG> zPIT38 = pit38->GetDataTransferPITZG(0, true);
    TIntfPtr<IDataTransferORDZU> ordzu38 = pit38->GetDataTransferORDZU(0, true);
    ASSERT_TRUE(zPIT38);
    ASSERT_TRUE(ordzu38);
    // Plain pointers are enough, as the smart pointers above hold the forms to the end of the
    // test.
    const std::pair<IDataTransferForm*, IDataTransferForm*> pairs[] = {{zPIT36.Get(), zPIT38.Get()},
                                                                       {ordzu36.Get(), ordzu38.Get()}};
    for (const auto& [a, b] : pairs) {
        // Asserted, because the loop below uses the first form's count to index both forms.
        ASSERT_EQ(a->ItemCount(), b->ItemCount());
        for (int i = 0; i < a->ItemCount(); ++i)
            EXPECT_EQ(a->GetItem(i)->GetAnalytic(), b->GetItem(i)->GetAnalytic()) << i;
    }
    // The PIT-38 boxes of PIT/ZG are there on the PIT-36's annex too.
    EXPECT_TRUE(zPIT36->FindItem(32));
    // The equal lists above would also pass if both annexes lacked these boxes, so their presence
    // is checked on its own.
    EXPECT_TRUE(zPIT36->FindItem(37));
}

} // namespace map_annexes_rows_test
