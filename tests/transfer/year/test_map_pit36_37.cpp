/*
 * Checks that the field map rows for PIT-36, PIT-36S and PIT-37 agree with the model boxes behind
 * the data-transfer facade. The first tests compare the catalogue's rows with the record table the
 * three maps share, then bind the rows to items and follow each item to its box. Later ones type
 * amounts through items, calculate, and read back results, messages, captions and printed numbers.
 * Most tests build a set, ask it for a return of one type and look items up by symbol, number,
 * alias or analytic. A set hands back the same form object when asked for another type, so tests
 * that need types side by side keep separate sets.
 */
#include "calc/framework/calc_messages.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/field_map_family.h"
#include "year_fixture.h"

#include <QHash>
#include <QSet>
#include <map>
#include <set>

namespace map_pit36_37_test {

// Expected counts for one map. Pola counts box rows only and equals Glowne plus Podpola, so for
// PIT-36 it is 571 + 396 = 967. Alias rows are counted apart in Aliasy, and ZEtykieta is the part
// of Glowne that carries its own label. Adding a row to a map means changing these numbers
// together.
struct TWariant {
    const char* Mapa;
    TRodzajPowiazan Rodzaj;
    const char* Skrot;
    int Pola, Glowne, ZEtykieta, Podpola, Aliasy;
    // Rows whose box the model does not hold (the model has no node for them): registered by nothing.
    std::set<QString> BezPola;
};

// The order matters as documentation of the shared table: its records follow PIT-36, PIT-36S,
// PIT-37, and the sample indexes in the first test rest on these counts.
const std::vector<TWariant>& Warianty() {
    static const std::vector<TWariant> w = {
        {"FillDataTransferPIT36", rp_PIT36, "PIT-36", 967, 571, 13, 396, 33, {}},
        {"FillDataTransferPIT36S", rp_PIT36S, "PIT-36S", 192, 151, 2, 41, 9, {}},
        {"FillDataTransferPIT37", rp_PIT37, "PIT-37", 336, 184, 11, 152, 33, {}},
    };
    return w;
}

// Fetches the taxpayer's return of the given type as a plain form, so that items can be looked up
// on it. Calling it again on the same set with another type switches the existing form instead of
// adding a second one.
TIntfPtr<IDataTransferForm> Zeznanie(const TIntfPtr<IDataTransferSet>& pSet, TRodzajPowiazan pRodzaj) {
    return Formularz(pSet->GetPITSkala(kogo_podatnika, true, pRodzaj));
}

// Goes from a facade item to the model box it is bound to. An item of another implementation class
// gives null, so callers assert the result before they use it.
TPoleFormularza* Pole(const TIntfPtr<IDataTransferItem>& pItem) {
    auto* item = dynamic_cast<TDataTransferItem*>(pItem.Get());
    return item ? item->PFBox() : nullptr;
}

TFormNode* Model(const TIntfPtr<IDataTransferForm>& pForm) {
    auto* form = dynamic_cast<TDataTransferForm*>(pForm.Get());
    return form ? form->Form() : nullptr;
}

// Derives the expected data type from the last dotted segment of an analytic:
// "KRSOPP.NazwaOPP.Tekst" ends in "Tekst" and gives dtt_Text. The match is case-sensitive, and an
// unknown ending also falls through to text, so a new kind of box needs its own line here.
TDataTransferType TypRodzaju(const QString& pAnalityka) {
    const QString rodzaj = pAnalityka.section(u'.', -1);
    if (rodzaj == QStringLiteral("Kwota")) return dtt_Currency;
    if (rodzaj == QStringLiteral("Logiczny")) return dtt_Bool;
    if (rodzaj == QStringLiteral("Wyliczeniowy")) return dtt_Bits;
    if (rodzaj == QStringLiteral("Liczba") || rodzaj == QStringLiteral("Rok")) return dtt_Integer;
    if (rodzaj == QStringLiteral("Data")) return dtt_DateTime;
    return dtt_Text;
}

// Counts the rows of each map first and then checks the table built from them, so a wrong total
// can be traced to one map before the joint figure fails.
TEST(MapPit36Pit37, TablesHoldTheRowsAndTheSharedTable) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    int rekordy = 0;
    for (const TWariant& w : Warianty()) {
        const TFieldMap* mapa = katalog.Find(QLatin1String(w.Mapa));
        ASSERT_NE(mapa, nullptr) << w.Mapa;
        EXPECT_EQ(mapa->Table, QStringLiteral("PITSkala"));
        int pola = 0, glowne = 0, zEtykieta = 0, podpola = 0, aliasy = 0;
        for (const TFieldMapRow& r : mapa->Rows) {
            // Aliases are tallied before the next check drops every row that is not a box.
            // Swapping the two would leave the alias count at zero.
            if (r.Kind == TFieldMapRow::rkAlias) ++aliasy;
            if (r.Kind != TFieldMapRow::rkBox) continue;
            ++pola;
            // An empty Parent marks a top-level box. Labels are counted for these alone, since a
            // sub-box shows its symbol as label.
            if (r.Parent.isEmpty()) {
                ++glowne;
                if (!r.Label.isEmpty()) ++zEtykieta;
            } else {
                ++podpola;
            }
        }
        EXPECT_EQ(pola, w.Pola) << w.Mapa;
        EXPECT_EQ(glowne, w.Glowne) << w.Mapa;
        EXPECT_EQ(zEtykieta, w.ZEtykieta) << w.Mapa;
        EXPECT_EQ(podpola, w.Podpola) << w.Mapa;
        EXPECT_EQ(aliasy, w.Aliasy) << w.Mapa;
        // Adds up box rows over the three maps: 967 + 192 + 336 = 1495, the size expected of the
        // shared table below.
        rekordy += pola;
    }
    const std::vector<TFieldMapRecord>* tabela = katalog.TableRecords(QStringLiteral("PITSkala"));
    ASSERT_NE(tabela, nullptr);
    // Has to stop the test on failure, because the samples below index the table directly, up to
    // 1494, with no range check.
    ASSERT_EQ(static_cast<int>(tabela->size()), 1495);
    // One record per box row and none for the aliases: the 33 + 9 + 33 alias rows do not enlarge
    // the table.
    EXPECT_EQ(rekordy, 1495);
    // PIT-36, then PIT-36S, then PIT-37, each record built from its row.
    const struct {
        // Indeks picks the seams between the maps. PIT-36 fills 0 to 966, PIT-36S starts at 967,
        // and PIT-37 starts at 967 + 192 = 1159 and ends at 1494. A row added to an earlier map
        // moves the later indexes.
        int Indeks, Nr;
        const char *Symbol, *Etykieta, *Analityka;
    } probki[] = {
        {0, 0, "711_1", "skr.1/1",
         "rPIT36.PIT36.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"},
        {966, 700, "", "id_dane", "rPIT36.PIT36.PIT36PIT37.IdDaneDoStopk.Tekst"},
        {967, 1, "", "", "rPIT36S.PIT36.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
        {1159, 0, "201_1", "skr.1/1",
         "PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"},
        {1494, 700, "", "id_dane", "PIT37.PIT36PIT37.IdDaneDoStopk.Tekst"},
    };
    for (const auto& p : probki) {
        const TFieldMapRecord& r = (*tabela)[p.Indeks];
        EXPECT_EQ(r.nrPola, p.Nr) << p.Indeks;
        EXPECT_EQ(r.Symbol.toStdString(), p.Symbol) << p.Indeks;
        EXPECT_EQ(r.UserSymbol.toStdString(), p.Etykieta) << p.Indeks;
        EXPECT_EQ(r.AnalyticID.toStdString(), p.Analityka) << p.Indeks;
    }
    // A check box with a non-numeric symbol: no number, the symbol as its own record symbol; a sub-box: its
    // symbol as label.
    QSet<QString> analityki;
    // Record that the two named analytics were met at all. Without them the checks inside the loop
    // would pass silently if those records vanished from the table.
    bool kwadrat = false, podpole = false;
    for (const TFieldMapRecord& r : *tabela) {
        // Compared in lower case, so two analytics that differ only in letter case count as a
        // duplicate too.
        EXPECT_FALSE(analityki.contains(r.AnalyticID.toLower())) << r.AnalyticID.toStdString();
        analityki.insert(r.AnalyticID.toLower());
        if (r.AnalyticID ==
            QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny")) {
            kwadrat = true;
            EXPECT_EQ(r.nrPola, 0);
            EXPECT_EQ(r.Symbol, QStringLiteral("6_1"));
        }
        if (r.AnalyticID == QStringLiteral("PIT37.PIT36PIT37.KRSOPP.NazwaOPP.Tekst")) {
            podpole = true;
            EXPECT_EQ(r.nrPola, 0);
            EXPECT_EQ(r.UserSymbol, QStringLiteral("147a"));
        }
    }
    EXPECT_TRUE(kwadrat);
    EXPECT_TRUE(podpole);
}

// Walks each map row by row against a live form. Box rows must give an item of the right type on a
// model box of its own, and alias rows must lead to the item of the box they name.
TEST(MapPit36Pit37, EveryRowBindsAModelBoxOfItsKindOrIsAListedModelGap) {
    for (const TWariant& w : Warianty()) {
        // A new set for each variant, because one set would return the same form switched to the
        // next type.
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
        TIntfPtr<IDataTransferForm> f = Zeznanie(set, w.Rodzaj);
        ASSERT_TRUE(f) << w.Mapa;
        EXPECT_EQ(f->GetShortCaption(), QLatin1String(w.Skrot));
        const TFieldMap* mapa = TFieldMapCatalog::Year2022().Find(QLatin1String(w.Mapa));
        ASSERT_NE(mapa, nullptr);
        // Model boxes already taken by a row, used to detect two rows bound to the same box.
        std::set<TPoleFormularza*> pola;
        // Full analytic by box symbol, filled as box rows pass. An alias row carries only the
        // symbol of its target, so it has to come after that box row in the map; otherwise the
        // lookup yields an empty string and the target is not found.
        QHash<QString, QString> analitykaSymbolu;
        int zarejestrowane = 0;
        for (const TFieldMapRow& r : mapa->Rows) {
            if (r.Kind == TFieldMapRow::rkAlias) {
                TIntfPtr<IDataTransferItem> cel = f->FindItemByAnalytic(analitykaSymbolu.value(r.Symbol));
                ASSERT_TRUE(cel) << r.Label.toStdString();
                // For an alias row Symbol is the target and Label the name to search by. The
                // pointers are compared, so the alias must return the very same item and not an
                // equal copy.
                EXPECT_EQ(f->FindItem(r.Label).Get(), cel.Get()) << r.Label.toStdString();
                continue;
            }
            if (r.Kind == TFieldMapRow::rkBox) analitykaSymbolu.insert(r.Symbol, mapa->Prefix + r.Analytic);
            if (r.Kind != TFieldMapRow::rkBox) continue;
            TIntfPtr<IDataTransferItem> item = f->FindItemByAnalytic(mapa->Prefix + r.Analytic);
            // A listed gap must really be absent, so an entry has to be removed from BezPola once
            // the model gains the box. With the lists empty, as they are now, each box row has to
            // bind.
            if (w.BezPola.count(r.Symbol)) {
                EXPECT_FALSE(item) << w.Mapa << " " << r.Symbol.toStdString();
                continue;
            }
            ASSERT_TRUE(item) << w.Mapa << " " << r.Symbol.toStdString();
            ++zarejestrowane;
            // A sub-box is found by its number; its symbol shows as its label.
            EXPECT_EQ((r.Parent.isEmpty() ? item->GetSymbol() : item->GetUserSymbol()).toStdString(),
                      r.Symbol.toStdString());
            EXPECT_EQ(item->DataType(), TypRodzaju(r.Analytic)) << w.Mapa << " " << r.Symbol.toStdString();
            TPoleFormularza* pole = Pole(item);
            ASSERT_NE(pole, nullptr);
            // The second member of the insert result is false when the box is already in the set.
            EXPECT_TRUE(pola.insert(pole).second) << "two rows on one box: " << r.Symbol.toStdString();
            // The parent is identified by its symbol, and it must exist as an item in its own
            // right.
            if (!r.Parent.isEmpty()) {
                ASSERT_TRUE(item->GetParentItem()) << r.Symbol.toStdString();
                EXPECT_EQ(item->GetParentItem()->GetSymbol(), r.Parent);
            }
        }
        // Compared with the fixed count and not with the size of the map, so a row lost from the
        // map itself is caught here as well.
        EXPECT_EQ(zarejestrowane, w.Pola - static_cast<int>(w.BezPola.size())) << w.Mapa;
    }
}

// Pins complete expectations for chosen rows: both labels, number, parent and the class of the
// bound box. The samples cover aliases, sub-boxes, relabelled boxes, choice items and rows that
// exist for both taxpayer and spouse.
TEST(MapPit36Pit37, SampledRowsOfTheLists) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    const struct {
        // Szukaj is what a user would search by, either a symbol or an alias such as
        // "PodatekNalezny", while Symbol and Etykieta are what the item must then report. They
        // differ where the printed label is not the symbol: 258 shows as "158b". An empty Rodzic
        // means a top-level box.
        TRodzajPowiazan Rodzaj;
        const char *Szukaj, *Symbol, *Etykieta;
        // A lettered sub-box is numbered as its parent times 1000 plus an ordinal: 12a is 12001,
        // and 332a_1 is 332002. Choice boxes such as 6_1 and 135_1 have 0 and cannot be reached by
        // number.
        int Nr;
        const char *Analityka, *Rodzic, *KlasaPola;
    } wiersze[] = {
        {rp_PIT37, "6_1", "6_1", "6_1", 0,
         "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny", "6",
         "TOpodatkowIndywidualne"},
        {rp_PIT37, "12a", "12a", "12a", 12001,
         "PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny", "12",
         "TPodatnBezMalzonk"},
        {rp_PIT37, "OPP_Nazwa", "147a", "147a", 147001, "PIT37.PIT36PIT37.KRSOPP.NazwaOPP.Tekst", "147",
         "TNazwaOPP"},
        {rp_PIT37, "PodatekNalezny", "137", "137", 137, "PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota",
         "", "TPIT36PIT37_PodatekNalezny"},
        {rp_PIT37, "258", "258", "158b", 258,
         "PIT37.PIT36PIT37.PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_ppImieNazwiskoMalzonka.Tekst",
         "", "TPIT36PIT37_ppImieNazwiskoMalzonka"},
        {rp_PIT37, "259", "259", "158c", 259,
         "PIT37.PIT36PIT37.PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_ppUSMalzonka.Tekst", "",
         "TPIT36PIT37_ppUSMalzonka"},
        {rp_PIT37, "263", "263", "163.2", 263,
         "PIT37.PIT36PIT37.PIT36PIT37_PelnyNumerRach.PIT36PIT37_KodSWIFT.Tekst", "", "TPIT36PIT37_KodSWIFT"},
        {rp_PIT37, "600", "600", "3. Nr dok", 600, "PIT37.PIT36PIT37.NrDokumentu.Tekst", "", "TPFTekst"},
        {rp_PIT37, "UrzadSkarbowy", "9", "9", 9, "PIT37.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", "",
         "TPITSkalaUrzadSkarbowy"},
        {rp_PIT36, "770", "770", "70.2", 770,
         "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_RokZwolnieniaArt44Ust7a.Rok", "",
         "TPIT36_RokZwolnieniaArt44Ust7a"},
        {rp_PIT36, "344", "344", "344", 344,
         "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_NaleznZalArt44Ust1M07.Kwota", "",
         "TPIT36_NaleznZalArt44Ust1Miesiac"},
        {rp_PIT36, "396", "396", "396", 396,
         "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_NaleznZalArt44Ust1M07.Kwota", "",
         "TPIT36_NaleznZalArt44Ust1Miesiac"},
        {rp_PIT36, "332a_1", "332a_1", "332a_1", 332002,
         "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_ZaplaconPodatekArt30gM01.PIT36_"
         "ZaplaconPodatekArt30gCzyRowne.Tak.Logiczny",
         "332", "TEnumItem"},
        {rp_PIT36, "644", "644", "544b", 644,
         "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_"
         "ppImieNazwiskoMalzonka.Tekst",
         "", "TPIT36PIT37_ppImieNazwiskoMalzonka"},
        {rp_PIT36, "437", "437", "437", 437,
         "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota", "",
         "TPIT36_RoznicaPomZryczPodAPodZaplZaGranica"},
        {rp_PIT36S, "600", "600", "3. Nr dok", 600, "rPIT36S.PIT36.PIT36PIT37.NrDokumentu.Tekst", "",
         "TPFTekst"},
        {rp_PIT36S, "135_1", "135_1", "135_1", 0, "rPIT36S.PIT36.PIT36PIT37.PrzekazanieOPPDanych.Logiczny",
         "135", "TPrzekazanieOPPDanych"},
        {rp_PIT36S, "120", "120", "120", 120, "rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_Odsetki01.Kwota", "",
         "TKwotaCNieujemna"},
    };
    // One set for each return type, so samples of a type share a form and never switch it to
    // another.
    std::map<TRodzajPowiazan, TIntfPtr<IDataTransferSet>> zestawy;
    for (const auto& w : wiersze) {
        // A reference into the map: the first use of a type inserts an empty pointer, and the
        // assignment on the next step stores the new set in the map itself.
        TIntfPtr<IDataTransferSet>& z = zestawy[w.Rodzaj];
        if (!z) z = NowyZestaw(rrMalzonkowRazem);
        TIntfPtr<IDataTransferForm> f = Zeznanie(z, w.Rodzaj);
        TIntfPtr<IDataTransferItem> item = f->FindItemByAnalytic(QLatin1String(w.Analityka));
        ASSERT_TRUE(item) << w.Szukaj;
        // Top-level boxes and aliases are found by their symbol, every box with a number by it.
        if (TIntfPtr<IDataTransferItem> poSymbolu = f->FindItem(QLatin1String(w.Szukaj)))
            EXPECT_EQ(poSymbolu.Get(), item.Get()) << w.Szukaj;
        else
            EXPECT_TRUE(*w.Rodzic) << w.Szukaj;
        // Only top-level boxes are held to their symbol here. For a sub-box the label check below
        // covers the symbol instead.
        if (!*w.Rodzic) {
            EXPECT_EQ(item->GetSymbol().toStdString(), w.Symbol) << w.Szukaj;
        }
        EXPECT_EQ(item->GetUserSymbol().toStdString(), w.Etykieta) << w.Szukaj;
        EXPECT_EQ(item->GetnrPola(), w.Nr) << w.Szukaj;
        // The number search is skipped for rows without a number and for symbols with an
        // underscore, so 332a_1 is left out although its number is 332002.
        if (w.Nr > 0 && !QByteArray(w.Symbol).contains('_')) {
            EXPECT_EQ(f->FindItem(w.Nr).Get(), item.Get()) << w.Szukaj;
        }
        // A missing parent becomes an empty string, which matches the empty Rodzic of top-level
        // rows.
        const QString rodzic = item->GetParentItem() ? item->GetParentItem()->GetSymbol() : QString();
        EXPECT_EQ(rodzic.toStdString(), w.Rodzic) << w.Szukaj;
        ASSERT_NE(Pole(item), nullptr);
        EXPECT_EQ(Pole(item)->ClassName().toStdString(), w.KlasaPola) << w.Szukaj;
    }
    // Month 7 of the taxpayer's and of the spouse's advances block, and the spouse's box is the spouse's.
    TIntfPtr<IDataTransferForm> pit36 = Zeznanie(set, rp_PIT36);
    TPoleFormularza* m7 = Pole(pit36->FindItem(QStringLiteral("344")));
    TPoleFormularza* m7s = Pole(pit36->FindItem(QStringLiteral("396")));
    ASSERT_TRUE(m7 && m7s);
    // GetChilds counts from 0, so month 7 is child 6. Checking the position in the parent shows
    // that the row M07 was bound to the right month and not merely to a box of the right class.
    EXPECT_EQ(m7->Parent()->GetChilds(6), m7);
    EXPECT_EQ(m7s->Parent()->GetChilds(6), m7s);
    // Boxes 344 and 396 share one class and differ only in whose branch they hang on, so the side
    // has to be asked of the node.
    EXPECT_TRUE(PodatnikOnFormWezla(m7));
    EXPECT_FALSE(PodatnikOnFormWezla(m7s));
}

// Follows the opposite direction to the other tests: from a model box or an analytic to the number
// printed on the form. The same box name under taxpayer and spouse must give 437 and 438.
TEST(MapPit36Pit37, ModelsTextsTakeThePrintedNumbersThroughTheLabelHook) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    TIntfPtr<IDataTransferForm> pit36 = Zeznanie(set, rp_PIT36);
    const struct {
        // Szukaj is an analytic without the PIT-36 prefix, which the loop puts in front.
        const char *Szukaj, *Oczekiwany;
    } pit36Pola[] = {{"Podatnik.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota", "437"},
                     {"Malzonek.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota", "438"},
                     {"Podatnik.PIT36PIT37_PrzychSP.Kwota", "89"},
                     {"Podatnik.PIT36PIT37_PrzychZwolnOdPodatStosPrac.PIT36PIT37_"
                      "ppPkt148PrzychZwolnOdPodatStosPracZagr.Kwota",
                      "79a.2"}};
    for (const auto& p : pit36Pola) {
        TPoleFormularza* pole = Pole(
            pit36->FindItemByAnalytic(QStringLiteral("rPIT36.PIT36.PIT36PIT37.") + QLatin1String(p.Szukaj)));
        ASSERT_NE(pole, nullptr) << p.Szukaj;
        EXPECT_EQ(SkalaNumerPola(pole).toStdString(), p.Oczekiwany) << p.Szukaj;
    }
    // Here the number comes from the analytic alone, with no box or form handed in.
    EXPECT_EQ(ConvertAnalyticToFieldNumber(QStringLiteral(
                  "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota")),
              QStringLiteral("438"));
    QString analityka;
    // The result arrives through the last argument, and the return value only tells whether the
    // symbol was found.
    EXPECT_TRUE(ConvertFieldSymbolToAnalytic(QStringLiteral("PIT37"), QStringLiteral("700"), analityka));
    EXPECT_EQ(analityka, QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst"));
    // The same model box on a PIT-37 has the PIT-37 number.
    TIntfPtr<IDataTransferSet> set37 = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit37 = Zeznanie(set37, rp_PIT37);
    TPoleFormularza* przychod = Pole(pit37->FindItem(52));
    ASSERT_NE(przychod, nullptr);
    EXPECT_EQ(SkalaNumerPola(przychod), QStringLiteral("52"));
    // The number 53001 serves for searching only; the text shown to the user must be "53a".
    TPoleFormularza* koszty = Pole(pit37->FindItem(53001));
    ASSERT_NE(koszty, nullptr);
    EXPECT_EQ(SkalaNumerPola(koszty), QStringLiteral("53a"));
    // The PIT/ZG box the pension check names, by its analytic in the annex map.
    EXPECT_EQ(ConvertAnalyticToFieldNumber(
                  QStringLiteral("PITZG.PITZG_ADochodInneZrodlaIEmer.PITZG_pp1APrzychEmer.Kwota")),
              QStringLiteral("24a"));
}

// A finding of the return names its boxes by their printed numbers: deductions of 8,000 typed into box 124
// of a PIT-37 with income 7,000 and no PIT/O.
TEST(MapPit36Pit37, FindingsOfTheReturnNameThePrintedNumbers) {
    // With revenue 10,000 and costs 3,000 the income is 7,000, less than the 8,000 of deductions,
    // which is what brings up the second message. The missing PIT/O brings up the first.
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit37 = Zeznanie(set, rp_PIT37);
    pit37->FindItem(52)->SetAsCurr(Zl(10000));
    pit37->FindItem(53001)->SetAsCurr(Zl(3000));
    pit37->FindItem(124)->SetAsCurr(Zl(8000));
    // The messages are read only after this, since they describe the calculated state.
    set->Calculate();
    TPoleFormularza* odliczenia = Pole(pit37->FindItem(124));
    ASSERT_NE(odliczenia, nullptr);
    QStringList teksty;
    for (int i = 0; i < odliczenia->ErrorCount(); ++i)
        teksty << odliczenia->GetErrors()->GetError(i)->GetText();
    // Joined into one text so the checks depend neither on the order of the messages nor on how
    // many there are.
    const QString wszystkie = teksty.join(u'|');
    EXPECT_TRUE(
        wszystkie.contains(QStringLiteral("Nie załączono załącznika(-ów) PIT/O. Do poz. 124 zostanie")))
        << wszystkie.toStdString();
    EXPECT_TRUE(wszystkie.contains(QStringLiteral("z poz. 124 jest większa od kwoty dochodu z poz. ")))
        << wszystkie.toStdString();
    // A leftover "<poz_" would mean that a placeholder reached the user without being replaced by
    // a printed number.
    EXPECT_FALSE(wszystkie.contains(QStringLiteral("<poz_"))) << wszystkie.toStdString();
}

} // namespace map_pit36_37_test

namespace map_pit36_37_joint_test {

// A joint PIT-36 with its business, foreign-income, deductions and housing annexes, filled and calculated
// through the data-transfer facade alone.
TEST(MapPit36Pit37, JointPit36WithItsAnnexesThroughTheFacade) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    TIntfPtr<IDataTransferPITSkala> zeznanie = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    ASSERT_TRUE(zeznanie);
    TIntfPtr<IDataTransferForm> pit36 = Formularz(zeznanie);
    EXPECT_EQ(pit36->GetShortCaption(), QStringLiteral("PIT-36"));
    // The annexes are requested from the return, not from the set, so they belong to this PIT-36
    // and their results flow into it.
    TIntfPtr<IDataTransferPITB> pitbW = zeznanie->GetDataTransferPITB(kogo_podatnika, 0, true);
    TIntfPtr<IDataTransferPITZG> pitzgW = zeznanie->GetDataTransferPITZG(kogo_podatnika, 0, true);
    TIntfPtr<IDataTransferPITO> pitoW = zeznanie->GetDataTransferPITO(0, true);
    TIntfPtr<IDataTransferPITD> pitdW = zeznanie->GetDataTransferPITD(0, true);
    ASSERT_TRUE(pitbW && pitzgW && pitoW && pitdW);
    // The annex wrappers are seen again through the general form interface, because boxes are
    // looked up on that. Both pointers refer to the same object.
    TIntfPtr<IDataTransferForm> pitb(static_cast<IDataTransferForm*>(pitbW.Get()));
    TIntfPtr<IDataTransferForm> pitzg(static_cast<IDataTransferForm*>(pitzgW.Get()));
    TIntfPtr<IDataTransferForm> pito(static_cast<IDataTransferForm*>(pitoW.Get()));
    TIntfPtr<IDataTransferForm> pitd(static_cast<IDataTransferForm*>(pitdW.Get()));

    // The names are reached by alias, so the test needs no box numbers for them.
    pit36->FindItem(QStringLiteral("NazwiskoPodatnika"))->SetAsText(QStringLiteral("Kowalski"));
    pit36->FindItem(QStringLiteral("NazwiskoMalzonka"))->SetAsText(QStringLiteral("Kowalska"));
    // Sub-boxes by number: 89a is 89001.
    pit36->FindItem(89001)->SetAsCurr(Zl(80000));
    pit36->FindItem(90001)->SetAsCurr(Zl(3000));
    pit36->FindItem(93)->SetAsCurr(Zl(5000));
    pit36->FindItem(151001)->SetAsCurr(Zl(30000));
    pitb->FindItem(7001)->SetAsCurr(Zl(100000));
    pitb->FindItem(8001)->SetAsCurr(Zl(40000));
    pitzg->FindItem(6)->SetAsText(QStringLiteral("Niemcy"));
    pitzg->FindItem(7)->SetAsText(QStringLiteral("DE"));
    pitzg->FindItem(8001)->SetAsCurr(Zl(10000));
    pito->FindItem(11)->SetAsCurr(Zl(500));
    // A single calculation after the whole input. It has to carry the annex figures into the
    // return before the totals are read.
    set->Calculate();

    const struct {
        // A plain pointer that owns nothing; the smart pointers above keep the forms alive while
        // the table is used.
        IDataTransferForm* Forma;
        int Nr;
        double Kwota;
    } wyniki[] = {
        // The business annex's income and its transfer to the return.
        {pitb.Get(), 9, 60000},
        {pit36.Get(), 99, 100000},
        {pit36.Get(), 100, 40000},
        {pit36.Get(), 101, 60000},
        // Employment less costs, the taxpayer's and the spouse's totals.
        {pit36.Get(), 89, 80000},
        {pit36.Get(), 91, 77000},
        {pit36.Get(), 149, 137000},
        {pit36.Get(), 211, 30000},
        // Joint base less the PIT/O donation of 500, half of it, and the tax of both: 2 x (12 % of 83,250
        // less 3,600).
        {pit36.Get(), 302, 166500},
        {pit36.Get(), 305, 83250},
        {pit36.Get(), 306, 12780},
        {pit36.Get(), 316, 12780},
        {pito.Get(), 11, 500}};
    // The totals chain together: 77,000 + 60,000 = 137,000 for the taxpayer, plus the spouse's
    // 30,000 is 167,000, less 500 is 166,500. Half is 83,250, whose tax is 9,990 - 3,600 = 6,390,
    // and twice that is 12,780. A slip in an early step shows up in each later one.
    for (const auto& w : wyniki) {
        TIntfPtr<IDataTransferItem> item = w.Forma->FindItem(w.Nr);
        ASSERT_TRUE(item) << w.Nr;
        EXPECT_EQ(item->GetAsCurr(), Zl(w.Kwota)) << w.Nr;
    }
    EXPECT_EQ(pit36->FindItem(525)->GetAsInt(), 1);
    EXPECT_EQ(pit36->FindItem(531)->GetAsInt(), 1);
    EXPECT_EQ(pit36->FindItem(534)->GetAsInt(), 1);
    EXPECT_EQ(pit36->FindItem(535)->GetAsInt(), 1);
    // Nothing was typed into PIT/D, so only its identity is checked.
    EXPECT_EQ(pitd->GetShortCaption(), QStringLiteral("PIT/D"));
}

} // namespace map_pit36_37_joint_test

namespace map_pit36_37_dispatch_test {

// Guards the order of the choice: the return type decides first, and the S option matters only
// within PIT-36.
TEST(MapPit36Pit37, WithoutThePit36OptionTheDispatcherGivesPit37WhateverTheSVariantSays) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> f = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT36S));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->FindItemByAnalytic(QStringLiteral("rPIT36S.PIT36.PIT36PIT37.NrDokumentu.Tekst")));
    auto* model = dynamic_cast<TPITSkala*>(dynamic_cast<TDataTransferForm*>(f.Get())->Form());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->GetValue());
    // Switched to PIT-37 the S option of the PIT-36 choice stays; the dispatcher gives the PIT-37 items.
    TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    // The very same form object comes back, so f now shows PIT-37 items as well. Items found
    // before the switch should not be relied on after it.
    ASSERT_EQ(pit37.Get(), f.Get());
    EXPECT_TRUE(model->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->GetValue());
    // The model still reports the S variant, so this flag alone must not be used to choose the
    // map.
    EXPECT_TRUE(model->GetSTypeFormul());
    EXPECT_TRUE(pit37->FindItemByAnalytic(QStringLiteral("PIT37.PIT36PIT37.NrDokumentu.Tekst")));
    // The previous items have to be gone, not just joined by the new ones, or an old analytic
    // would still find a box.
    EXPECT_FALSE(pit37->FindItemByAnalytic(QStringLiteral("rPIT36S.PIT36.PIT36PIT37.NrDokumentu.Tekst")));
}

} // namespace map_pit36_37_dispatch_test

namespace map_pit36_37_hpn_test {

// The middle-class relief through the facade alone: revenue 80,000 less costs 3,000 gives the tax 5,640;
// the calculator's copy deducts the relief 4,576.47 (base 72,424) at 17 % less 5,100: 7,212. The results
// are read by their numbers 137b and 137c.
TEST(MapPit36Pit37, MiddleClassReliefResultsThroughTheFacade) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    ASSERT_TRUE(pit37);
    pit37->FindItem(52)->SetAsCurr(Zl(80000));
    pit37->FindItem(53001)->SetAsCurr(Zl(3000));
    set->Calculate();
    EXPECT_EQ(pit37->FindItem(137)->GetAsCurr(), Zl(5640));
    // No separate Calculate call follows: switching the calculator on is enough for its results to
    // be readable. They come from 77,000 - 4,576.47 = 72,423.53, rounded to 72,424.
    set->SetKalkulatorHPN(true);
    EXPECT_TRUE(set->GetKalkulatorHPN());
    TIntfPtr<IDataTransferItem> wynik =
        pit37->FindItemByAnalytic(QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_WynikHPNKwota.Kwota"));
    TIntfPtr<IDataTransferItem> opis =
        pit37->FindItemByAnalytic(QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_OpisZwrotuPoHPN.Tekst"));
    ASSERT_TRUE(wynik);
    ASSERT_TRUE(opis);
    EXPECT_EQ(wynik->GetUserSymbol(), QStringLiteral("137b"));
    EXPECT_EQ(opis->GetUserSymbol(), QStringLiteral("137c"));
    EXPECT_EQ(wynik->GetAsCurr(), Zl(7212));
    // 7,212 is more than the 5,640 due without the relief, so there is nothing to give back and
    // the text says so.
    EXPECT_EQ(opis->GetAsString(), QStringLiteral("Nie przysługuje zwrot różnicy podatku"));
    // The return's own tax must stay as it was, which shows that the calculator worked on its
    // copy.
    EXPECT_EQ(pit37->FindItem(137)->GetAsCurr(), Zl(5640));
    set->SetKalkulatorHPN(false);
    EXPECT_FALSE(set->GetKalkulatorHPN());
}

} // namespace map_pit36_37_hpn_test

namespace map_pit36_37_caption_test {
using map_pit36_37_test::Pole;

// The caption a map row gives is the box's caption wherever it is read: through the item and on the model
// box, which the messages quote; a box the map gives none keeps the model's.
TEST(MapPit36Pit37, TheMapsCaptionIsTheCaptionOfTheItemAndOfItsModelBox) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit37 = Formularz(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    ASSERT_TRUE(pit37);
    // Differs from the caption of box 1 only in its last word, so mixing up the two boxes would be
    // easy to miss without comparing the whole text.
    const QString spouse = QStringLiteral("Identyfikator podatkowy NIP / numer PESEL małżonka");
    TIntfPtr<IDataTransferItem> box2 = pit37->FindItem(QStringLiteral("2"));
    ASSERT_TRUE(box2);
    EXPECT_EQ(box2->Caption(), spouse);
    ASSERT_TRUE(Pole(box2));
    // Read from the model box as well, since messages take the caption from there and not from the
    // item.
    EXPECT_EQ(Pole(box2)->GetCaption(), spouse);
    TIntfPtr<IDataTransferItem> box1 = pit37->FindItem(QStringLiteral("1"));
    ASSERT_TRUE(box1 && Pole(box1));
    EXPECT_EQ(box1->Caption(), QStringLiteral("Identyfikator podatkowy NIP / numer PESEL"));
}

} // namespace map_pit36_37_caption_test
