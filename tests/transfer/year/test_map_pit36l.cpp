/*
 * Checks the PIT-36L and PIT-36LS field maps against the shared record table, the model and a
 * calculated return. Each variant has its own getter on the set, and the form it returns must
 * expose only the items of its own map, told apart by the analytic prefix. Tests go from an item
 * to its box and from the box to the model that owns it, then compare with the model's fields
 * directly. The last test enters an amount through the facade and reads the results from the
 * model.
 */
#include "calc/framework/amount_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/field_map_family.h"
#include "transfer/year/year_wrappers.h"
#include "year_fixture.h"

#include <QSet>
#include <set>

namespace map_pit36l_test {

using Ex2022::uPIT36L::TPIT36L;

// Expected counts for one map, with S choosing the getter. Pola is Glowne plus Podpola, 198 + 49 =
// 247 for PIT-36L, and leaves the aliases out.
struct TWariant {
    const char* Mapa;
    bool S;
    int Pola, Glowne, Podpola, Aliasy;
};

const TWariant kWarianty[] = {
    {"FillDataTransferPIT36L", false, 247, 198, 49, 9},
    {"FillDataTransferPIT36LS", true, 177, 147, 30, 9},
};

// The two variants come from different getters, not from a type argument. A null wrapper is passed
// on as null, so callers can assert on the result.
TIntfPtr<IDataTransferForm> Zeznanie(const TIntfPtr<IDataTransferSet>& pSet, bool pS) {
    TIntfPtr<IDataTransferPIT36L> f =
        pS ? pSet->GetPIT36LS(kogo_podatnika, true) : pSet->GetPIT36L(kogo_podatnika, true);
    return f ? TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(f.Get())) : nullptr;
}

TPoleFormularza* Pole(const TIntfPtr<IDataTransferItem>& pItem) {
    auto* item = dynamic_cast<TDataTransferItem*>(pItem.Get());
    return item ? item->PFBox() : nullptr;
}

// Puts the variant's prefix before the rest of the analytic. The flag need not match the form: a
// test passes the opposite one on purpose to show that the other variant's records are not found.
TIntfPtr<IDataTransferItem> PoAnalityce(const TIntfPtr<IDataTransferForm>& f, bool pS, const char* pReszta) {
    return f->FindItemByAnalytic(
        (pS ? QStringLiteral("rPIT36LS.PIT36L.") : QStringLiteral("rPIT36L.PIT36L.")) +
        QLatin1String(pReszta));
}

TEST(MapPit36L, TablesHoldTheRowsAndTheSharedTable) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    for (const TWariant& w : kWarianty) {
        const TFieldMap* mapa = katalog.Find(QLatin1String(w.Mapa));
        ASSERT_NE(mapa, nullptr) << w.Mapa;
        EXPECT_EQ(mapa->Table, QStringLiteral("PIT36L"));
        int pola = 0, glowne = 0, podpola = 0, aliasy = 0;
        for (const TFieldMapRow& r : mapa->Rows) {
            if (r.Kind == TFieldMapRow::rkAlias) ++aliasy;
            if (r.Kind != TFieldMapRow::rkBox) continue;
            ++pola;
            // The conditional yields one of the two counters itself, so the increment changes that
            // counter and not a copy.
            ++(r.Parent.isEmpty() ? glowne : podpola);
        }
        EXPECT_EQ(pola, w.Pola) << w.Mapa;
        EXPECT_EQ(glowne, w.Glowne) << w.Mapa;
        EXPECT_EQ(podpola, w.Podpola) << w.Mapa;
        EXPECT_EQ(aliasy, w.Aliasy) << w.Mapa;
    }
    const std::vector<TFieldMapRecord>* tabela = katalog.TableRecords(QStringLiteral("PIT36L"));
    ASSERT_NE(tabela, nullptr);
    // 247 + 177 = 424 records, one per box row. Index 247 below is therefore the first PIT-36LS
    // record, and adding a PIT-36L row moves it.
    ASSERT_EQ(tabela->size(), 424u);
    EXPECT_EQ((*tabela)[0].AnalyticID,
              QStringLiteral("rPIT36L.PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
    EXPECT_EQ((*tabela)[247].AnalyticID,
              QStringLiteral("rPIT36LS.PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
    QSet<QString> analityki;
    for (const TFieldMapRecord& r : *tabela) {
        // Lower case on both sides, so analytics that differ only in letter case are still
        // reported as duplicates.
        EXPECT_FALSE(analityki.contains(r.AnalyticID.toLower())) << r.AnalyticID.toStdString();
        analityki.insert(r.AnalyticID.toLower());
    }
}

// The variant chosen by the wrapper picks the map: exactly its items, each on a box of the model.
TEST(MapPit36L, EveryRowBindsAModelBoxOfTheReturn) {
    for (const TWariant& w : kWarianty) {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferForm> f = Zeznanie(set, w.S);
        ASSERT_TRUE(f) << w.Mapa;
        const TFieldMap* mapa = TFieldMapCatalog::Year2022().Find(QLatin1String(w.Mapa));
        std::set<TPoleFormularza*> pola;
        // Taken from the first box met and then required of the others, so no row may bind to a
        // box of a different form.
        TFormNode* model = nullptr;
        for (const TFieldMapRow& r : mapa->Rows) {
            if (r.Kind != TFieldMapRow::rkBox) continue;
            TIntfPtr<IDataTransferItem> item = f->FindItemByAnalytic(mapa->Prefix + r.Analytic);
            ASSERT_TRUE(item) << w.Mapa << " " << r.Symbol.toStdString();
            TPoleFormularza* pole = Pole(item);
            ASSERT_NE(pole, nullptr) << r.Symbol.toStdString();
            EXPECT_TRUE(pola.insert(pole).second) << "two rows on one box: " << r.Symbol.toStdString();
            if (!model) model = pole->GetContextForm();
            EXPECT_EQ(pole->GetContextForm(), model) << r.Symbol.toStdString();
            // A sub-box must hang under an item whose symbol is the one its row names.
            if (!r.Parent.isEmpty()) {
                ASSERT_TRUE(item->GetParentItem()) << r.Symbol.toStdString();
                EXPECT_EQ(item->GetParentItem()->GetSymbol(), r.Parent);
            }
        }
        // With no box row the pointer would still be null, the cast would give null too, and the
        // next check would fail instead of passing on an empty map.
        auto* pit36l = dynamic_cast<TPIT36L*>(model);
        ASSERT_NE(pit36l, nullptr);
        // Ties the map to the model: the getter must also have set the variant in the model, not
        // only picked the items.
        EXPECT_EQ(pit36l->GetSTypeFormul(), w.S);
        // The other variant's records never match.
        EXPECT_FALSE(PoAnalityce(f, !w.S, "PIT36L_PodatekNalezny.Kwota"));
    }
}

TEST(MapPit36L, SampledRowsAndAliases) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> l = Zeznanie(set, false);
    // A second set, so both variants can be compared side by side below.
    TIntfPtr<IDataTransferSet> setS = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> ls = Zeznanie(setS, true);
    ASSERT_TRUE(l && ls);
    // The model is reached through a box, since the facade form does not offer it as a typed
    // object.
    auto* model = dynamic_cast<TPIT36L*>(Pole(l->FindItem(QStringLiteral("81")))->GetContextForm());
    ASSERT_NE(model, nullptr);
    // Aliases.
    EXPECT_EQ(l->FindItem(QStringLiteral("PodatekNalezny"))->GetSymbol(), QStringLiteral("81"));
    // One alias leads to different boxes, 81 on PIT-36L and 55 on PIT-36LS, so code using aliases
    // works for both variants without knowing numbers.
    EXPECT_EQ(ls->FindItem(QStringLiteral("PodatekNalezny"))->GetSymbol(), QStringLiteral("55"));
    EXPECT_EQ(l->FindItem(QStringLiteral("OPP_KRS"))->GetSymbol(), QStringLiteral("172"));
    EXPECT_EQ(ls->FindItem(QStringLiteral("OPP_Cel"))->GetSymbol(), QStringLiteral("131"));
    // A sub-box under its box with its symbol as label; a yes/no box labelled with its symbol.
    TIntfPtr<IDataTransferItem> p231 = PoAnalityce(
        l, false,
        "PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152.PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj.Kwota");
    ASSERT_TRUE(p231);
    EXPECT_EQ(p231->GetParentItem()->GetSymbol(), QStringLiteral("23"));
    EXPECT_EQ(p231->GetUserSymbol(), QStringLiteral("23.1"));
    TIntfPtr<IDataTransferItem> p61 = PoAnalityce(l, false, "CelZlozenia.ZlozenieZeznania.Logiczny");
    ASSERT_TRUE(p61);
    EXPECT_EQ(p61->GetUserSymbol(), QStringLiteral("6_1"));
    // The choice "97a" sits under the January box and binds the model's own yes/no choice.
    TIntfPtr<IDataTransferItem> p97a = PoAnalityce(
        l, false, "PIT36L_ZaplaconPodatekArt30gM01.PIT36L_ZaplaconPodatekArt30gCzyRowne.Wyliczeniowy");
    ASSERT_TRUE(p97a);
    EXPECT_EQ(p97a->GetParentItem()->GetSymbol(), QStringLiteral("97"));
    // Compared by pointer, which proves the row reached this exact field and not another box of
    // the same class.
    EXPECT_EQ(Pole(p97a), model->PIT36L_ZaplaconPodatekArt30gCzyRowne);
    // The model's month arrays are indexed from 1: January is [1], and the M07 row below must bind
    // to [7].
    EXPECT_EQ(Pole(l->FindItem(QStringLiteral("97"))), model->PIT36L_ZaplaconPodatekArt30gM[1]);
    EXPECT_EQ(Pole(PoAnalityce(l, false, "PIT36L_NaleznZalArt44Ust1Pkt1M07.Kwota")),
              model->PIT36L_NaleznZalArt44Ust1Pkt1M[7]);
    EXPECT_EQ(
        Pole(PoAnalityce(l, false, "PIT36L_Odsetki12.Kwota")),
        dynamic_cast<Ex2022::uPIT36L::TKwotaCNieujemnaMonthArray*>(model->PIT36L_OdsetkiArt22eUst1Pkt4IUst2)
            ->Month[12]);
    // Bank account boxes only on PIT-36L; the labels passed.
    for (const char* nr : {"189", "190", "191", "192", "292"}) {
        EXPECT_TRUE(l->FindItem(QLatin1String(nr))) << nr;
        // Must give nothing, since these rows belong to the PIT-36L map alone.
        EXPECT_FALSE(ls->FindItem(QLatin1String(nr))) << nr;
    }
    // The number used for searching and the printed label differ here: 292 is shown as "192.2".
    EXPECT_EQ(l->FindItem(QStringLiteral("292"))->GetUserSymbol(), QStringLiteral("192.2"));
    EXPECT_EQ(l->FindItem(QStringLiteral("600"))->GetUserSymbol(), QStringLiteral("2. Nr dok"));
    EXPECT_EQ(ls->FindItem(QStringLiteral("700"))->GetUserSymbol(), QStringLiteral("id_dane"));
    // PIT-36LS only: the deceased's loss and the succession administrator.
    EXPECT_TRUE(ls->FindItem(QStringLiteral("145")));
    EXPECT_EQ(Pole(ls->FindItem(QStringLiteral("145")))->ClassName(),
              QStringLiteral("TPIT36L_ImieNazwPodpisZarzadcySukcesyj"));
}

// Filled and calculated through the facade alone; the note names the printed box number.
TEST(MapPit36L, ReturnFilledThroughTheFacade) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> l = Zeznanie(set, false);
    ASSERT_TRUE(l);
    TIntfPtr<IDataTransferItem> u =
        PoAnalityce(l, false, "PIT36L_PrzychDG.PIT36L_ppPrzychDGUtrataPrawIDoliczen.Kwota");
    ASSERT_TRUE(u);
    // The 50 groszy are there to exercise rounding: 10,000.50 becomes a base of 10,001, and 19 %
    // of that is 1,900.19. A base left unrounded or rounded down would give another tax.
    u->SetAsCurr(Zl(10000.50));
    TPoleFormularza* podatek = Pole(l->FindItem(QStringLiteral("80")));
    ASSERT_NE(podatek, nullptr);
    auto* model = dynamic_cast<TPIT36L*>(podatek->GetContextForm());
    // Calculation is started from the model's global settings here and not through the set.
    model->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(model->PIT36L_PodstawaObliczeniaPodatku->GetValue(), Zl(10001));
    EXPECT_EQ(model->PIT36L_ObliczonyPodatek->GetValue(), Zl(1900.19));
    // Looked up instead of written in, so the expected note follows the map if the number changes.
    // It must not be empty, or the comparison below would accept a note without a number.
    const QString nr = ConvertAnalyticToFieldNumber(
        QStringLiteral("rPIT36L.PIT36L.PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica.Kwota"));
    EXPECT_FALSE(nr.isEmpty());
    // Set directly on the model, after the first calculation. The second run is needed for the
    // note to be written.
    model->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP->SetValue(Zl(10.25));
    model->GlobalSettings()->PerformCalculations();
    // The whole text is compared, so any further sentence in the note would fail the test.
    EXPECT_EQ(model->PIT36L_InneInformacje->GetValue(),
              QStringLiteral("Kwotę w poz. ") + nr +
                  QStringLiteral(" obliczono z zastosowaniem przypisu 5)."));
}

} // namespace map_pit36l_test
