/*
 * Exercises the 2022 PIT-28 form from the outside, through its fields, captions and messages. Each
 * test builds a form set with Zestaw, takes the form from it with PIT28, writes input into single
 * boxes and recalculates the set before it reads totals, shares or limits. NaS switches the form
 * between its ordinary and its S variant, and the calculated results are read again after a
 * further recalculation. Teksty returns the messages attached to one field, so a test can tell
 * which box a warning lands on. Values stay in the form for the whole of a test, so later steps
 * build on what earlier ones wrote or cleared.
 */
#include "pit28_fixture.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/shared_annex_lists.h"

namespace test_pit28_form {

using namespace pit28_test;

// Pins the form's direct children by class name and position, then uses two rows of the same class
// to show which one the form's member points to. Inserting, removing or moving a row shifts the
// index of those after it, so the list, the literal indexes 20 and 22 and the count have to change
// together.
TEST_F(PIT28Test, TreeHoldsTheRowsInCreationOrder) {
    // One entry per direct child, in tree order. Class names repeat, as with TPIT28_PrzychDG150 at
    // indexes 20 and 22 and the runs of ten nArt17 rows near the end, so a row is identified by
    // its position and not by its class name alone.
    const char* const klasy[] = {
        "TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania",
        "TPIT28_CzymJestem",
        "TPFTekst",
        "TPIT28_Rok",
        "TPIT28_UrzadSkarbowy",
        "TCelZlozeniaFormularza",
        "TRodzajKorekty",
        "TPIT28_UlgaNaPowrotArt21Ust1Pkt152",
        "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152",
        "TPIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153",
        "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153",
        "TPIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154",
        "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154",
        "TPIT28_PrzychDG30",
        "TPIT28_PrzychDG55",
        "TPIT28_PrzychDG85",
        "TPIT28_PrzychDG100",
        "TPIT28_PrzychDG120",
        "TPIT28_PrzychDG125",
        "TPIT28_PrzychDG140",
        "TPIT28_PrzychDG150",
        "TPIT28_PrzychDG170",
        "TPIT28_PrzychDG150",
        "TPIT28_OgolemPrzychodDG",
        "TPIT28_PrzychSP30",
        "TPIT28_PrzychSP55",
        "TPIT28_PrzychSP85",
        "TPIT28_PrzychSP100",
        "TPIT28_PrzychSP120",
        "TPIT28_PrzychSP125",
        "TPIT28_PrzychSP140",
        "TPIT28_PrzychSP170",
        "TPIT28_PrzychSP150",
        "TPIT28_OgolemPrzychodSP",
        "TPIT28_PrzychNajem85",
        "TPIT28_PrzychNajem125",
        "TPIT28_OgolemPrzychodNajem",
        "TPIT28_PrzychSprzedProdRosliZwierz20",
        "TPIT28_OgolemPrzychodSprzedProdRosliZwierz",
        "TPIT28_PrzychRazem20",
        "TPIT28_PrzychRazem30",
        "TPIT28_PrzychRazem55",
        "TPIT28_PrzychRazemDGiSP85",
        "TPIT28_PrzychRazem100",
        "TPIT28_PrzychRazem120",
        "TPIT28_PrzychRazemDGiSP125",
        "TPIT28_PrzychRazemNajem125",
        "TPIT28_PrzychRazem140",
        "TPIT28_PrzychRazem150",
        "TPIT28_PrzychRazem170",
        "TPIT28_PrzychRazemNajem85",
        "TPIT28_RazemOgolemPrzychody",
        "TPIT28_Przych20art17",
        "TPIT28_Przych30art17",
        "TPIT28_Przych55art17",
        "TPIT28_Przych85art17",
        "TPIT28_Przych100art17",
        "TPIT28_Przych120art17",
        "TPIT28_Przych125art17",
        "TPIT28_Przych140art17",
        "TPIT28_Przych170art17",
        "TPIT28_Przych150art17",
        "TPIT28_Art17PrzychodyOgolem",
        "TPIT28_UdzialProcentowyPrzychRazem20",
        "TPIT28_UdzialProcentowyPrzychRazem30",
        "TPIT28_UdzialProcentowyPrzychRazem55",
        "TPIT28_UdzialProcentowyPrzychRazemNajem85",
        "TPIT28_UdzialProcentowyPrzychRazem100",
        "TPIT28_UdzialProcentowyPrzychRazem120",
        "TPIT28_UdzialProcentowyPrzychRazemNajem125",
        "TPIT28_UdzialProcentowyPrzychRazem140",
        "TPIT28_UdzialProcentowyPrzychRazem170",
        "TPIT28_UdzialProcentowyPrzychRazem150",
        "TPIT28_UdzialProcentowyPrzychRazemDGiSP85",
        "TPIT28_UdzialProcentowyPrzychRazemDGiSP125",
        "TPIT28_UdzialProcentowyPrzych20art17",
        "TPIT28_UdzialProcentowyPrzych30art17",
        "TPIT28_UdzialProcentowyPrzych55art17",
        "TPIT28_UdzialProcentowyPrzych85art17",
        "TPIT28_UdzialProcentowyPrzych100art17",
        "TPIT28_UdzialProcentowyPrzych120art17",
        "TPIT28_UdzialProcentowyPrzych125art17",
        "TPIT28_UdzialProcentowyPrzych140art17",
        "TPIT28_UdzialProcentowyPrzych170art17",
        "TPIT28_UdzialProcentowyPrzych150art17",
        "TPIT28_StratyZLatUbieglych",
        "TPIT28_StratyZLatUbieglychZmarPrzeds",
        "TPIT28_SkladkiZUS",
        "TPIT28_OdliczeniaPITOprzychodu",
        "TPIT28_PrzychodPoOdliczeniach",
        "TPIT28_UlgaOdsetkowa",
        "TPIT28_PrzychodPoOdliczeniuOdsetekMiesz",
        "TPIT28_OdliczMieszkOdPrzychPoLimicie",
        "TPIT28_OdliczeniaOgolem",
        "TPIT28_OdliczenieOd20",
        "TPIT28_OdliczenieOd30",
        "TPIT28_OdliczenieOd55",
        "TPIT28_OdliczenieOd85DGiSP",
        "TPIT28_OdliczenieOd100",
        "TPIT28_OdliczenieOd120",
        "TPIT28_OdliczenieOd125DGiSP",
        "TPIT28_OdliczenieOd140",
        "TPIT28_OdliczenieOd170",
        "TPIT28_OdliczenieOd150",
        "TPIT28_OdliczenieOdArt17",
        "TPIT28_PrzychPoOdlicz20",
        "TPIT28_PrzychPoOdlicz30",
        "TPIT28_PrzychPoOdlicz55",
        "TPIT28_PrzychPoOdlicz85Najem",
        "TPIT28_PrzychPoOdlicz85DGiSP",
        "TPIT28_PrzychPoOdlicz100",
        "TPIT28_PrzychPoOdlicz120",
        "TPIT28_PrzychPoOdlicz125Najem",
        "TPIT28_PrzychPoOdlicz125DGiSP",
        "TPIT28_PrzychPoOdlicz140",
        "TPIT28_PrzychPoOdlicz150",
        "TPIT28_PrzychPoOdlicz170",
        "TPIT28_PrzychPoOdliczArt17",
        "TPIT28_PrzychodPoOdliczeniachLacznie",
        "TPIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr",
        "TPIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr",
        "TPIT28_PrzychOpodArt12Ust1Pkt4ZZagr",
        "TPIT28_Ryczalt20",
        "TPIT28_Ryczalt30",
        "TPIT28_Ryczalt55",
        "TPIT28_Ryczalt85Najem",
        "TPIT28_Ryczalt85DGiSP",
        "TPIT28_Ryczalt100",
        "TPIT28_Ryczalt120",
        "TPIT28_Ryczalt125DGiSP",
        "TPIT28_Ryczalt125Najem",
        "TPIT28_Ryczalt140",
        "TPIT28_Ryczalt170",
        "TPIT28_Ryczalt150",
        "TPIT28_RyczaltArt17",
        "TPIT28_Ryczalt",
        "TPIT28_DoliczeniaDoRyczaltu",
        "TPIT28_WTymDoliczZZastArt27Ust8AArt12Ust12",
        "TPIT28_PodatekZaplaconyZaGranica",
        "TPIT28_RyczaltOdPrzychodowEwidencjonowanych",
        "TPIT28_OdliczeniaRyczaltuPITO",
        "TPIT28_RyczaltPoOdliczeniach",
        "TPIT28_OdliczMieszkOdPodPoLimicie",
        "TPIT28_KwotaNaleznegoRyczaltu",
        "TPIT28_RokZaciagnieciaKredytuPodatkowego",
        "TPIT28_KwotaSplatyKredytuPodatkowego",
        "TPIT28_CzyZwolnienie",
        "TPIT28_SumaZaliczekWplaconych",
        "TPIT28_KwotaDoZaplaty",
        "TPIT28_Nadplata",
        "TPIT28_Zaliczka01",
        "TPIT28_Zaliczka02",
        "TPIT28_Zaliczka03",
        "TPIT28_Zaliczka04",
        "TPIT28_Zaliczka05",
        "TPIT28_Zaliczka06",
        "TPIT28_Zaliczka07",
        "TPIT28_Zaliczka08",
        "TPIT28_Zaliczka09",
        "TPIT28_Zaliczka10",
        "TPIT28_Zaliczka11",
        "TPIT28_Zaliczka12",
        "TPIT28_PrzychOsiagWOkresZawieszDG",
        "TOPP",
        "TPIT28_InformDodatkow",
        "TPIT28_IloscPITO",
        "TPIT28_IloscPITD",
        "TPIT28_IloscPIT2K",
        "TPIT28_IloscPIT28B",
        "TPIT28_IloscPITWZR",
        "TPIT28_ZalacznikPITDDolacza",
        "TPIT28_KodFormularzaDlaPITD",
        "TPIT28_InforOZalacznikachDaneMalzonka",
        "TPIT28_PodpisPodatnika",
        "TPIT28_ImieNazwiskoPelnomocnika",
        "TPIT28_ImieNazwPodpisZarzadcySukcesyj",
        "TPosiadaWaznKDR",
        "TPIT28_PosiadaczRachunku",
        "TPIT28_KrajSiedzibyBankuOddz",
        "TPIT28_PelnyNumerRach",
        "TPFLogiczne",
        "TPFLogiczne",
        "TPIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9",
        "TPIT28_WartWierzytZmniejszPrzych",
        "TPIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9",
        "TPIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9",
        "TPIT28_WartNierozliczZmniejszPrzychNaKolejnLata",
        "TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8",
        "TPIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8",
        "TPIT28_PrzychPoZwiekszIZmniejsz20",
        "TPIT28_PrzychPoZwiekszIZmniejsz30",
        "TPIT28_PrzychPoZwiekszIZmniejsz55",
        "TPIT28_PrzychPoZwiekszIZmniejsz85",
        "TPIT28_PrzychPoZwiekszIZmniejsz100",
        "TPIT28_PrzychPoZwiekszIZmniejsz120",
        "TPIT28_PrzychPoZwiekszIZmniejsz125",
        "TPIT28_PrzychPoZwiekszIZmniejsz140",
        "TPIT28_PrzychPoZwiekszIZmniejsz170",
        "TPIT28_PrzychPoZwiekszIZmniejsz150",
        "TPIT28_PrzychPoZwiekszIZmniejszArt17",
        "TPIT28_LacznPrzychPoZwiekszIZmniejsz",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych20",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych30",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych55",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych85",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych100",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych120",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych125",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych140",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych150",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzych170",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17",
        "TPIT28_PodstObliczRyczalt20",
        "TPIT28_PodstObliczRyczalt30",
        "TPIT28_PodstObliczRyczalt55",
        "TPIT28_PodstObliczRyczalt85Najem",
        "TPIT28_PodstObliczRyczalt85DGiSP",
        "TPIT28_PodstObliczRyczalt100",
        "TPIT28_PodstObliczRyczalt120",
        "TPIT28_PodstObliczRyczalt125Najem",
        "TPIT28_PodstObliczRyczalt125DGiSP",
        "TPIT28_PodstObliczRyczalt140",
        "TPIT28_PodstObliczRyczalt150",
        "TPIT28_PodstObliczRyczalt170",
        "TPIT28_PodstObliczRyczaltArt17",
        "TPIT28_OdliczenieOd85Najem",
        "TPIT28_OdliczenieOd125Najem",
        "TPIT28_OdliczeniaOgolemArt11Ust1aIUst3a",
        "TPIT28_OgolKwPrzychDG",
        "TPIT28_UdzialProcentowyPrzychRazem30DG",
        "TPIT28_UdzialProcentowyPrzychRazem55DG",
        "TPIT28_UdzialProcentowyPrzychRazem85DG",
        "TPIT28_UdzialProcentowyPrzychRazem100DG",
        "TPIT28_UdzialProcentowyPrzychRazem120DG",
        "TPIT28_UdzialProcentowyPrzychRazem125DG",
        "TPIT28_UdzialProcentowyPrzychRazem140DG",
        "TPIT28_UdzialProcentowyPrzychRazem150DG",
        "TPIT28_UdzialProcentowyPrzychRazem170DG",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd30",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd55",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd85",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd100",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd120",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd125",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd140",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd150",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOd170",
        "TPIT28_OdliczenieArt11Ust1aIUst3aOdArt17",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PrzychPoZwiekszIZmniejsznArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_PodstObliczRyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltPrzychodnArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TPIT28_RyczaltKarnynArt17",
        "TRyco28A",
        "TRyco28B",
        "TRycoO",
        "TPIT28_RycoD",
        "TPIT28_Ryco2K",
        "TORDZUy",
        "TPITWZRy",
        "TUSPWy",
        "TPIT28_WalutaProwadzonRachun",
        "TPIT28_OgolKwPrzychSPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem20SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem30SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem55SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem85SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem100SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem120SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem125SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem140SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem150SPRZiDG",
        "TPIT28_UdzialProcentowyPrzychRazem170SPRZiDG",
        "TPIT28_TerminalPlatniczyArt11Ust3a",
        "TPIT28_SkladkUbezpZdrowotnArt11Ust1a",
        "TIdDaneDoStopk",
    };
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // ASSERT stops the test on a wrong count, so the loop below never asks for a child that is not
    // there. The literal 383 is also the loop bound and must equal the number of entries in klasy,
    // because the compiler sizes the array from its entries and does not compare it with this
    // number.
    ASSERT_EQ(f->ChildCount(), 383);
    // Indexes start at 0 while the failure text counts from 1, so a mismatch at index 20 is
    // reported as row 21.
    for (int i = 0; i < 383; ++i)
        EXPECT_EQ(f->GetChilds(i)->ClassName(), QString::fromLatin1(klasy[i])) << "row " << i + 1;
    // Row 21 stays in the tree; the member is row 23, which the business total reads.
    EXPECT_EQ(f->GetChilds(20)->ClassName(), f->GetChilds(22)->ClassName());
    // Pointer comparison, because both rows have the same class name and only the address tells
    // which of them the member refers to.
    EXPECT_EQ(f->PIT28_PrzychDG150, f->GetChilds(22));
    // The part box must hang under the same row as the member. A part attached to index 20 would
    // take input that the member's row does not own.
    EXPECT_EQ(f->PIT28_pp1PrzychDG150Polska->Parent(), f->GetChilds(22));
    // Different amounts go into the two rows so the total shows its source: 100 under index 22 and
    // 7 under index 20. A total of 107 would mean both rows are added, and 7 would mean the wrong
    // one is read.
    Wpisz(f->PIT28_pp1PrzychDG150Polska, 100);
    // The row at index 20 is reached by its position in the tree, since the PIT28_PrzychDG150
    // member points to the other one.
    Wpisz(Ex2022::uPIT28::Kid(f->GetChilds(20), 0), 7);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OgolemPrzychodDG->GetValue(), Zl(100));
    // Identifiers follow creation order, parents before their parts.
    EXPECT_LT(f->PIT28_PrzychDG30->ID(), f->PIT28_pp1PrzychDG30Polska->ID());
    // The third part of the 3% row still comes before the next row, so a row's parts are numbered
    // in full before its neighbour. Together with the check above this fixes a depth-first
    // numbering: row, its parts, next row.
    EXPECT_LT(f->PIT28_pp3PrzychDG30->ID(), f->PIT28_PrzychDG55->ID());
    EXPECT_EQ(f->GetVersion(), "21");
    EXPECT_EQ(f->PIT28_Ryco28B->GetCaption(), "PIT-28/B");
    EXPECT_EQ(f->USPWy->GetCaption(), "USPWy");
}

// Compares caption texts that are put together from rates and box numbers. The expected box
// numbers are read from the form through NumerPola, so renumbering the boxes does not break these
// checks, while a caption that names the wrong box does. No recalculation is run, so the captions
// must be right as soon as the form exists.
TEST_F(PIT28Test, CaptionsNameRatesAndBoxNumbers) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // The digits in the class name are the rate in tenths of a percent: 150 is shown as 15%
    // without a decimal part, while 125 and 85 below are shown as 12,5% and 8,5% with a decimal
    // comma.
    EXPECT_TRUE(f->PIT28_PrzychDG150->GetCaption().endsWith("według stawki: 15%"));
    EXPECT_EQ(f->PIT28_Ryczalt125DGiSP->GetCaption(),
              "12,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 12,5%");
    EXPECT_EQ(f->PIT28_Przych85art17->GetCaption(),
              "Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według stawki: 8,5% z "
              "działalności gospodarczej");
    // The second part of a rental row must end with the number of the row it belongs to, not with
    // its own number.
    EXPECT_TRUE(f->PIT28_pp2PrzychNajem125->GetCaption().endsWith(f->PIT28_PrzychNajem125->NumerPola() +
                                                                  " na tym zeznaniu"));
    // The additions box refers to two source boxes, and both numbers must appear in this order,
    // joined by the Polish word for and.
    EXPECT_TRUE(f->PIT28_ppPrzych85art17DoliczenDG->GetCaption().endsWith(
        f->PIT28_ppPrzych85art17DGSpPolska->NumerPola() + " i " +
        f->PIT28_ppPrzych85art17DGInnePolska->NumerPola() + " na tym zeznaniu"));
    // The 12.5% and 8.5% rental captions differ in more than the rate: this one has a space before
    // the capitals, the next one a carriage return and line feed. Both are compared in full, so
    // making the two uniform fails the test.
    EXPECT_EQ(f->PIT28_pp1PrzychNajem125Polska->GetCaption(),
              "Przychody z Polski podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM");
    EXPECT_EQ(f->PIT28_pp1PrzychNajem85Polska->GetCaption(),
              "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
    // The advances cover the whole year; the question names the boxes, not their captions.
    EXPECT_EQ(f->PIT28_SumaZaliczekWplaconych->GetCaption(),
              "Wpłacony ryczałt za miesiące od stycznia do grudnia roku podatkowego albo za I, II, III i IV "
              "kwartał "
              "roku podatkowego");
    // The monthly range runs from box 01 to box 12, while the quarterly amounts sit in the boxes
    // of the last month of each quarter: 03, 06, 09 and 12. The number of the target box comes
    // first in the question.
    EXPECT_EQ(f->PIT28_SumaZaliczekWplaconych_DodatkDzialan->GetCaption(),
              "Czy przenieść do poz. " + f->PIT28_SumaZaliczekWplaconych->NumerPola() +
                  " sumę kwot ryczałtu wykazanych za miesiące od stycznia do grudnia w pozycjach od " +
                  f->PIT28_Zaliczka01->NumerPola() + " do " + f->PIT28_Zaliczka12->NumerPola() +
                  " lub kwot kwartalnych wykazanych w pozycjach " + f->PIT28_Zaliczka03->NumerPola() + ", " +
                  f->PIT28_Zaliczka06->NumerPola() + ", " + f->PIT28_Zaliczka09->NumerPola() + " i " +
                  f->PIT28_Zaliczka12->NumerPola() + "?");
}

// Compares the form before and after the switch to the S variant: caption, PESEL field and the
// list returned by ListaNIEwypenianych. It ends by clearing the form to show that the variant is
// not part of what clearing removes.
TEST_F(PIT28Test, VariantSwitchesCaptionsAndPeselAndKeepsThroughClearing) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(f->GetSTypeFormul());
    EXPECT_EQ(f->GetCaption(), "PIT-28");
    // The symbol is checked in both variants and must stay PIT-28. Only the caption gains the S,
    // so code that needs to tell the variants apart cannot rely on SymbolFormularza.
    EXPECT_EQ(f->SymbolFormularza(), "PIT-28");
    EXPECT_TRUE(f->DaneIdentyfikacyjneIAdres->NrIdent->PESELEnabled());
    EXPECT_EQ(f->PIT28_PrzychDG30->GetCaption(),
              "Przychody z działalności prowadzonej na własne nazwisko według stawki: 3%");
    // Baseline for the 117 entries expected after the switch: in the ordinary variant the list
    // holds a single node.
    EXPECT_EQ(f->ListaNIEwypenianych().size(), 1);
    // The recalculation follows the switch before anything is read, so the checks below see the
    // variant together with whatever the recalculation derives from it.
    NaS(f, true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->GetSTypeFormul());
    EXPECT_EQ(f->GetCaption(), "PIT-28S");
    EXPECT_EQ(f->SymbolFormularza(), "PIT-28");
    EXPECT_FALSE(f->DaneIdentyfikacyjneIAdres->NrIdent->PESELEnabled());
    EXPECT_EQ(
        f->PIT28_OgolemPrzychodDG->GetCaption(),
        "Przychody z działalności, która nie jest prowadzona w formie spółki cywilnej Ogółem przychody");
    // Taken after the switch and recalculation, because the list depends on the variant.
    const QList<TFormNode*>& l = f->ListaNIEwypenianych();
    // ASSERT protects the fixed indexes 99 and 104 below, which would be out of range in the
    // one-entry list of the ordinary variant.
    ASSERT_EQ(l.size(), 117);
    // A node that was not yet created when the list was filled would show up as a null entry, and
    // the size check alone would not notice it.
    EXPECT_EQ(std::count(l.begin(), l.end(), nullptr), 0);
    // A few positions are pinned instead of the whole list: the first, 10, 99, 104 and the last.
    // An entry added or dropped between two of them moves the later ones, which narrows down where
    // the list changed.
    EXPECT_EQ(l[99]->ClassName(), QStringLiteral("TPIT28_ppPodatekZaplaconyZaGranicaPrzych20"));
    EXPECT_EQ(l[104]->ClassName(), QStringLiteral("TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast"));
    EXPECT_EQ(l.first()->ClassName(), "TKraj");
    EXPECT_EQ(l[10], f->PIT28_pp2PrzychDG30Polska);
    EXPECT_EQ(l.last(), f->PIT28_PodpisPodatnika);
    // Clearing is deep and includes the fields below the form, yet the variant flag must survive
    // it. Otherwise emptying a PIT-28S would turn it into an ordinary PIT-28.
    f->SetDeepEmpty(true);
    EXPECT_TRUE(f->GetSTypeFormul());
}

// Follows amounts from the part boxes through the row totals and the per-rate totals to the grand
// total, first in the ordinary variant and then in the S variant. The same input stays in place
// across the switch, so the changed results come from the variant alone until the rental boxes are
// rewritten.
TEST_F(PIT28Test, RevenueByRateFollowsTheVariant) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // With no input the totals must be empty and not 0, even after a recalculation. The class name
    // is added to the failure text because the loop runs one check over six fields.
    for (TPFKwotowe* p : {f->PIT28_PrzychDG30, f->PIT28_OgolemPrzychodDG, f->PIT28_RazemOgolemPrzychody,
                          f->PIT28_Art17PrzychodyOgolem, f->FPIT28_PrzychRazem30, f->PIT28_OgolKwPrzychDG})
        EXPECT_TRUE(p->GetEmpty()) << p->ClassName().toStdString();
    // The amounts are chosen so that each sum can be traced to its sources: 1000 + 500 at 3%, 200
    // + 100 at 5.5%, 40 + 60 for rental and 10 + 20 for the art. 17 boxes.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000);
    Wpisz(f->PIT28_pp2PrzychDG30Polska, 500);
    Wpisz(f->PIT28_pp3PrzychDG55, 200);
    Wpisz(f->PIT28_pp3PrzychSP55, 100);
    Wpisz(f->PIT28_pp1PrzychNajem125Polska, 40);
    Wpisz(f->PIT28_pp1PrzychNajem85Polska, 60);
    Wpisz(f->PIT28_pp1Przych20art17Polska, 10);
    Wpisz(f->PIT28_pp1Przych30art17InnePolska, 20);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PrzychDG30->GetValue(), Zl(1500));
    EXPECT_EQ(f->FPIT28_PrzychRazem30->GetValue(), Zl(1500));
    // Business and partnership parts of the same rate meet here: 200 from the DG row and 100 from
    // the SP row give 300. The foreign part next to it got no input and stays empty, so emptiness
    // is kept for each part separately.
    EXPECT_EQ(f->PIT28_pp1PrzychRazem55Polska->GetValue(), Zl(300));
    EXPECT_EQ(f->PIT28_PrzychRazem55->GetValue(), Zl(300));
    EXPECT_TRUE(f->PIT28_pp1PrzychRazem55Zagranica->GetEmpty());
    EXPECT_EQ(f->PIT28_OgolemPrzychodNajem->GetValue(), Zl(100));
    // The grand total is 1900 and leaves out the 30 of art. 17 revenue, which has its own total on
    // the next line.
    EXPECT_EQ(f->PIT28_RazemOgolemPrzychody->GetValue(), Zl(1500 + 300 + 100));
    EXPECT_EQ(f->PIT28_Art17PrzychodyOgolem->GetValue(), Zl(30));
    NaS(f, true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // In the S variant the second part no longer counts towards the row, so 1500 becomes 1000. The
    // 500 is not erased: the per-rate part box still shows it, but the per-rate total leaves it
    // out as well.
    EXPECT_EQ(f->PIT28_PrzychDG30->GetValue(), Zl(1000));
    EXPECT_EQ(f->PIT28_pp2PrzychRazem30Polska->GetValue(), Zl(500));
    EXPECT_EQ(f->FPIT28_PrzychRazem30->GetValue(), Zl(1000));
    // The 12.5 % rental total follows its parts, the 8.5 % rental keeps what it held.
    Wpisz(f->PIT28_pp1PrzychNajem125Polska, 50);
    // Both rental boxes are changed, from 40 to 50 and from 60 to 70, so that a total which is
    // recalculated can be told from one that is left alone.
    Wpisz(f->PIT28_pp1PrzychNajem85Polska, 70);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PrzychRazemNajem125->GetValue(), Zl(50));
    EXPECT_EQ(f->PIT28_PrzychRazemNajem85->GetValue(), Zl(60));
    // Still the 40 + 60 from before the switch. Recalculating would have given 50 + 70 = 120, so
    // 100 shows that the S variant leaves the earlier rental total untouched.
    EXPECT_EQ(f->PIT28_OgolemPrzychodNajem->GetValue(), Zl(100));
    // Rental is not part of the S total, which is 1000 at 3% plus 300 at 5.5%, although the rental
    // boxes still hold amounts.
    EXPECT_EQ(f->PIT28_RazemOgolemPrzychody->GetValue(), Zl(1000 + 300));
    // The 10 entered at 2% drops out in the S variant and the 20 entered at 3% remains, so the
    // total falls from 30 to 20.
    EXPECT_EQ(f->PIT28_Art17PrzychodyOgolem->GetValue(), Zl(20));
}

// Tests two limits at their exact boundary: the one on rental revenue at 8.5% and the one shared
// by the exempt amounts. In both, an amount equal to the limit is accepted, 0.01 more gives one
// message, and the S variant gives none.
TEST_F(PIT28Test, RentalLimitAndExemptLimit) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // The limits are read from the settings for 2022, so the cases are expressed relative to them
    // and keep testing the boundary if the stored amounts change.
    const Currency l54 = z->GlobalSettings()->LimitPodatkowy(54, 2022);
    const Currency l61 = z->GlobalSettings()->LimitPodatkowy(61, 2022);
    // Each case gives the revenue, the additions, the variant and whether a message is expected.
    // In order: exactly the limit, 0.01 above it, additions alone at twice the limit, and 0.01
    // above it in the S variant. The third shows that additions do not count towards the limit.
    struct Przypadek {
        Currency Polska, Doliczenia;
        bool S, Komunikat;
    } przypadki[] = {{l54, Currency(), false, false},
                     {l54 + Zl(0.01), Currency(), false, true},
                     {Currency(), l54 * 2, false, false},
                     {l54 + Zl(0.01), Currency(), true, false}};
    // All cases run on one form, so the variant and both boxes are set anew every time. Leaving
    // one out would let the previous case decide the result.
    for (const auto& p : przypadki) {
        NaS(f, p.S);
        f->PIT28_pp1PrzychNajem85Polska->SetValue(p.Polska);
        f->PIT28_pp2PrzychNajem85->SetValue(p.Doliczenia);
        PrzeliczBezSprawdzaniaWszystkiego(z);
        // The exact count matters: the same field is recalculated again and again, so a message
        // that piled up or was not withdrawn would fail here.
        EXPECT_EQ(Teksty(f->PIT28_pp1PrzychNajem85Polska).size(), p.Komunikat ? 1 : 0);
    }
    // The last case left the form in the S variant, where the exempt limit gives no message
    // either. Without this reset the check for one message below could not pass.
    NaS(f, false);
    f->PIT28_pp1PrzychNajem85Polska->SetEmpty(true);
    // The limit applies to the sum of the two exempt amounts: l61 - 1 plus 1 is exactly the limit
    // and passes. Raising the second amount to 1.01 puts the sum 0.01 above it.
    f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153->SetValue(l61 - Zl(1));
    f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154->SetValue(Zl(1));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153).isEmpty());
    f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154->SetValue(Zl(1.01));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Only the first of the two boxes carries the message, even though the second was the one
    // raised. ASSERT is needed because the next check reads element 0.
    ASSERT_EQ(Teksty(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153).size(), 1);
    EXPECT_TRUE(Teksty(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153)[0].contains(
        z->GlobalSettings()->LimitPodatkowyAsText(61, 2022)));
    EXPECT_TRUE(Teksty(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154).isEmpty());
    NaS(f, true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153).isEmpty());
}

// Checks percentage shares against three bases: all revenue, business revenue only, and business
// plus agricultural revenue. It also separates a share of 0 from an empty one and shows which
// results the S variant leaves unchanged.
TEST_F(PIT28Test, SharesByRate) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000);
    Wpisz(f->PIT28_pp1PrzychNajem85Polska, 3000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The base for this share is all revenue including rental: 1000 of 4000 is 25, and the rental
    // share takes the remaining 75.
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem30->GetValue()), 25.0);
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazemNajem85->GetValue()), 75.0);
    // The same 1000 makes up 100 percent here and on the next line, because rental is not in the
    // business base or in the business plus agricultural base.
    EXPECT_EQ(f->PIT28_UdzialProcentowyPrzychRazem30DG->GetValue(), Zl(100));
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem30SPRZiDG->GetValue()), 100.0);
    EXPECT_TRUE(f->PIT28_UdzialProcentowyPrzychRazem55->GetEmpty());
    EXPECT_EQ(f->PIT28_UdzialProcentowyPrzychRazem30->OutputFormat(), "0.00");
    // 12 345 of 100 000 is stored as 12.35.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 12345);
    // The remainder is 87655, which makes the base exactly 100000 and the raw share 12.345. That
    // falls halfway between two hundredths, so the check also fixes the rounding direction: up to
    // 12.35.
    Wpisz(f->PIT28_pp1PrzychNajem85Polska, 100000 - 12345);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem30->GetValue()), 12.35);
    // Only 0,00 of agricultural revenue: the 2 % share is 0, the others empty.
    f->PIT28_pp1PrzychDG30Polska->SetEmpty(true);
    // Both earlier amounts must be emptied. Left in place, they would keep the base above zero and
    // the case of a base of 0 would not be reached.
    f->PIT28_pp1PrzychNajem85Polska->SetEmpty(true);
    // An entered 0 is not the same as no entry. It makes the base 0, and the 2% share then becomes
    // a filled 0 instead of failing on the division, while rates with no entry stay empty.
    Wpisz(f->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska, 0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(f->PIT28_UdzialProcentowyPrzychRazem20->GetEmpty());
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem20->GetValue()), 0.0);
    EXPECT_TRUE(f->PIT28_UdzialProcentowyPrzychRazem30->GetEmpty());
    // Art. 17 at 2 % counts for the agricultural denominator only.
    f->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska->SetEmpty(true);
    Wpisz(f->PIT28_pp1Przych20art17Polska, 400);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The 400 at 2% forms the whole business plus agricultural base, so its share is 100, while
    // the business base has no input and stays empty.
    EXPECT_EQ(f->PIT28_OgolKwPrzychSPRZiDG->GetValue(), Zl(400));
    EXPECT_TRUE(f->PIT28_OgolKwPrzychDG->GetEmpty());
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem20Art17SPRZiDG->GetValue()), 100.0);
    NaS(f, true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_OgolKwPrzychSPRZiDG->GetEmpty());
    // The base is emptied in the S variant but the share is not recalculated, so the 100 from the
    // ordinary variant is still there. An empty base therefore does not imply an empty share.
    EXPECT_DOUBLE_EQ(double(f->PIT28_UdzialProcentowyPrzychRazem20Art17SPRZiDG->GetValue()), 100.0);
}

// Follows the chain of deductions, where each step is capped by what the previous one left:
// losses, then contributions, then housing. The requested amounts stay in their own boxes, the
// capped ones go into separate boxes, and the message appears on the box with the requested
// amount.
TEST_F(PIT28Test, LossesContributionsAndHousingAreCapped) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // Revenue from both sources is at 3% and adds up to 15000, which is the ceiling for the
    // business loss. The 20000 entered below is therefore cut to 15000, and nothing is left for
    // later deductions.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 12000);
    Wpisz(f->PIT28_pp3PrzychSP30, 3000);
    Wpisz(f->PIT28_pp2StratyZLatUbieglychDG, 20000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_pp1StratyZLatUbieglychDG->GetValue(), Zl(15000));
    ASSERT_EQ(Teksty(f->PIT28_pp2StratyZLatUbieglychDG).size(), 1);
    EXPECT_TRUE(Teksty(f->PIT28_pp2StratyZLatUbieglychDG)[0].contains("20"));
    EXPECT_EQ(f->PIT28_StratyZLatUbieglych->GetValue(), Zl(15000));
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniach->GetValue(), Zl(0));
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniachPrzedLimitem->GetValue(), Zl(0));
    // Rental loss with no rental revenue: 0 with its message.
    Wpisz(f->PIT28_pp2StratyZLatUbieglychDG, 1000);
    Wpisz(f->PIT28_pp2StratyZLatUbieglychNajem, 500);
    Wpisz(f->PIT28_ppSkladkiZUS, 20000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // With no rental revenue the cap is 0, so the 500 is refused in full. The result is a filled
    // 0, which the next check tells apart from an empty box, and business revenue does not cover
    // the rental loss.
    EXPECT_EQ(f->PIT28_pp1StratyZLatUbieglychNajem->GetValue(), Zl(0));
    EXPECT_FALSE(f->PIT28_pp1StratyZLatUbieglychNajem->GetEmpty());
    EXPECT_EQ(Teksty(f->PIT28_pp2StratyZLatUbieglychNajem).size(), 1);
    EXPECT_EQ(f->PIT28_StratyZLatUbieglych->GetValue(), Zl(1000));
    // The ceiling is the revenue left after losses: 15000 - 1000 = 14000, so 6000 of the 20000
    // entered is not deducted.
    EXPECT_EQ(f->PIT28_SkladkiZUS->GetValue(), Zl(14000));
    EXPECT_EQ(Teksty(f->PIT28_ppSkladkiZUS).size(), 1);
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniach->GetValue(), Zl(0));
    // Housing deductions above the revenue after the interest relief.
    Wpisz(f->PIT28_ppSkladkiZUS, 9000);
    Wpisz(f->PIT28_OdliczMieszkOdPrzychPrzedLimitem, 8000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 15000 less 1000 of losses and 9000 of contributions leaves 5000. No interest relief was
    // entered, so the amount after it is the same 5000.
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniach->GetValue(), Zl(5000));
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniuOdsetekMiesz->GetValue(), Zl(5000));
    // Of the 8000 requested, 5000 fits into the remaining revenue and the other 3000 goes to the
    // box for the following years. The deductions in total then equal the whole revenue of 15000.
    EXPECT_EQ(f->PIT28_OdliczMieszkOdPrzychPoLimicie->GetValue(), Zl(5000));
    EXPECT_EQ(f->PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast->GetValue(), Zl(3000));
    EXPECT_EQ(f->PIT28_OdliczeniaOgolem->GetValue(), Zl(1000 + 9000 + 5000));
    // Deductions above the revenue: negative before the limit, 0 with the message after it.
    Wpisz(f->PIT28_ppSkladkiZUS, 0);
    // Only the revenue is removed here. The business loss of 1000 stays entered, so its ceiling
    // drops to 0 while there is still something to cap, and the result must be a filled 0 and not
    // an empty box.
    f->PIT28_pp1PrzychDG30Polska->SetEmpty(true);
    f->PIT28_pp3PrzychSP30->SetEmpty(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_pp1StratyZLatUbieglychDG->GetValue(), Zl(0));
    EXPECT_FALSE(f->PIT28_pp1StratyZLatUbieglychDG->GetEmpty());
}

// Shows that rental revenue alone does not make the form count as filled in, however large it is,
// while an amount of 1 in a business box does.
TEST_F(PIT28Test, FillTestIgnoresRental) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychNajem85Polska, 5000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(f->CzyWypelnionePola());
    // The 5000 of rental stays in place, so the change of result comes from this single business
    // amount.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The filled case is asked through CzyWypelnionePolaKonwersja, whereas the unfilled one above
    // went through CzyWypelnionePola.
    EXPECT_TRUE(f->CzyWypelnionePolaKonwersja());
}

// Goes through the messages for the spouse's data, the signature and revenue earned while business
// was suspended. Some appear after an ordinary recalculation, while others are looked for after
// Przelicz with true, which runs the full set of checks. At the end the S variant must silence
// them although the input that caused them is still there.
TEST_F(PIT28Test, SpouseSignatureAndSuspendedBusinessChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // The spouse's boxes are reached by position: 0 is the tax identifier, 1 the name and 2 the
    // tax office. A change in their order would point the messages below at the wrong boxes.
    auto* id = dynamic_cast<TPoleFormularza*>(f->PIT28_InforOZalacznikachDaneMalzonka->GetChilds(0));
    auto* nazwisko = dynamic_cast<TPoleFormularza*>(f->PIT28_InforOZalacznikachDaneMalzonka->GetChilds(1));
    auto* us = dynamic_cast<TPoleFormularza*>(f->PIT28_InforOZalacznikachDaneMalzonka->GetChilds(2));
    // A failed dynamic_cast gives a null pointer, so the test stops here before any of the three
    // is used.
    ASSERT_TRUE(id && nazwisko && us);
    // Three digits are too few for a NIP, which has ten, or a PESEL, which has eleven, so the
    // identifier cannot be recognised as either.
    id->SetAsText(QStringLiteral("123"));
    f->PIT28_PodpisPodatnika->SetAsText(QStringLiteral("Jan"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Teksty(id), QStringList{"Identyfikator podatkowy wpisany w poz. " + id->NumerPola() +
                                      " nie został rozpoznany jako NIP lub numer PESEL."});
    EXPECT_EQ(Teksty(f->PIT28_PodpisPodatnika),
              QStringList{"Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis."});
    Przelicz(z, true);
    // Checked with contains, because the identifier is still unrecognised and the field may hold
    // more than one message. This one appears since nothing on the form calls for the spouse's
    // data yet.
    EXPECT_TRUE(Teksty(id).contains("Niepotrzebnie podano identyfikator podatkowy małżonka."));
    id->SetEmpty(true);
    // Ticking the spouse turns the rule around: the identifier was unnecessary a moment ago and is
    // now required, along with the name and the tax office. It is emptied first, so all three
    // boxes are missing.
    f->PIT28_ZalacznikPITDDolacza->Malzonek->SetValue(true);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(id), QStringList{"Nie podano identyfikatora podatkowego małżonka."});
    EXPECT_EQ(Teksty(nazwisko), QStringList{"Nie podano nazwiska i imienia małżonka."});
    EXPECT_EQ(Teksty(us), QStringList{"Nie podano urzędu, do którego został złożony załącznik PIT/D."});
    // Only one of the two PIT/D boxes ticked.
    const QStringList kod = Teksty(f->PIT28_KodFormularzaDlaPITD->PIT28);
    EXPECT_EQ(kod.size(), 1);
    // Revenue while suspended above the business revenue, in check-all mode.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 100);
    // The suspended period cannot bring in more than the business as a whole, so 200 against
    // revenue of 100 gives one message.
    Wpisz(f->PIT28_PrzychOsiagWOkresZawieszDG, 200);
    Przelicz(z, true);
    EXPECT_EQ(Teksty(f->PIT28_PrzychOsiagWOkresZawieszDG).size(), 1);
    NaS(f, true);
    Przelicz(z, true);
    // The signature is still filled in, the name is still missing and the 200 still exceeds the
    // 100. Only the variant has changed, so the empty lists show that the S variant drops these
    // messages and that old ones do not linger.
    EXPECT_TRUE(Teksty(f->PIT28_PodpisPodatnika).isEmpty());
    EXPECT_TRUE(Teksty(f->PIT28_PrzychOsiagWOkresZawieszDG).isEmpty());
    EXPECT_TRUE(Teksty(nazwisko).isEmpty());
}

} // namespace test_pit28_form
