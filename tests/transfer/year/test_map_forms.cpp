// The field maps of the stand-alone returns, the information forms, the statements and their annexes: the
// committed tables against their counts, every row bound on a real model, and sampled rows per form.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/formset/form_set.h"
#include "map_rows_fixture.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/field_map_family.h"
#include "transfer/year/year_wrappers.h"
#include "year_fixture.h"

#include <QSet>
#include <functional>

namespace map_forms_test {

using map_rows_fixture::Box;
using map_rows_fixture::F;

// Gives the model form behind a facade form, or null when the pointer is empty or the object
// behind it is not a TDataTransferForm. The result is a plain pointer that keeps nothing alive, so
// the facade form must stay in scope while it is used.
TFormularz* Model(const TIntfPtr<IDataTransferForm>& p) {
    auto* form = p ? dynamic_cast<TDataTransferForm*>(p.Get()) : nullptr;
    return form ? form->Formularz() : nullptr;
}

using TGetter = std::function<TIntfPtr<IDataTransferForm>(IDataTransferSet*)>;

// Every form of these maps as the facade makes it: the map that fills it and its getter.
const std::vector<std::pair<const char*, TGetter>>& Forms() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The lambdas capture nothing: the caller passes the set, which lets one test give each
    // form a fresh set and another put them all into one. PITWZR has no entry, because it is not
    // reached by a getter here but gets a test that builds its model by hand.
    static const std::vector<std::pair<const char*, TGetter>> forms = {
        {"FillDataTransferPIT38", [](IDataTransferSet* s) { return F(s->GetPIT38(kogo_podatnika, true)); }},
        {"FillDataTransferPIT39", [](IDataTransferSet* s) { return F(s->GetPIT39(kogo_podatnika, true)); }},
        {"FillDataTransferPIT16A", [](IDataTransferSet* s) { return F(s->GetPIT16A(kogo_podatnika, true)); }},
        {"FillDataTransferPITCFC",
         [](IDataTransferSet* s) { return F(s->GetPITCFC(kogo_podatnika, 0, true)); }},
        {"FillDataTransferZAP3", [](IDataTransferSet* s) { return F(s->GetZAP3(kogo_podatnika, true)); }},
        {"FillDataTransferPIT11wer28",
         [](IDataTransferSet* s) { return F(s->GetPIT11_28(kogo_podatnika, 0, true)); }},
        {"FillDataTransferPIT11wer29",
         [](IDataTransferSet* s) { return F(s->GetPIT11_29(kogo_podatnika, 0, true)); }},
        {"FillDataTransferPITR",
         [](IDataTransferSet* s) { return F(s->GetPITR_21(kogo_podatnika, 0, true)); }},
        {"FillDataTransferPIT40A11A",
         [](IDataTransferSet* s) { return F(s->GetPIT40A11A(kogo_podatnika, 0, true)); }},
        {"FillDataTransferPIT8C",
         [](IDataTransferSet* s) { return F(s->GetPIT8C(kogo_podatnika, 0, true)); }},
        {"FillDataTransferNIP7", [](IDataTransferSet* s) { return F(s->GetNIP7(kogo_podatnika, true)); }},
        {"FillDataTransferNIP7AdrDzial",
         [](IDataTransferSet* s) {
             // An annex is reached through its owner: the owner form is requested first and the
             // annex is asked of it at index 0. Repeating the owner call with the same arguments
             // is expected to lead to the same owner, which the footer test relies on.
             return F(s->GetNIP7(kogo_podatnika, true)->GetDataTransferNIP7AdrDzial(0, true));
         }},
        {"FillDataTransferNIP7IdZagr",
         [](IDataTransferSet* s) {
             return F(s->GetNIP7(kogo_podatnika, true)->GetDataTransferNIP7IdZagr(0, true));
         }},
        {"FillDataTransferNIP7RachDzial",
         [](IDataTransferSet* s) {
             return F(s->GetNIP7(kogo_podatnika, true)->GetDataTransferNIP7RachDzial(0, true));
         }},
        {"FillDataTransferPITCFI",
         [](IDataTransferSet* s) {
             return F(s->GetPITCFC(kogo_podatnika, 0, true)->GetDataTransferCFI(0, true));
         }},
        {"FillDataTransferPITCSR", [](IDataTransferSet* s) { return F(s->GetPITCSR(kogo_podatnika, true)); }},
        {"FillDataTransferPITRB", [](IDataTransferSet* s) { return F(s->GetPITRB(kogo_podatnika, true)); }},
        {"FillDataTransferPITDZ", [](IDataTransferSet* s) { return F(s->GetPITDZ(kogo_podatnika, true)); }},
        {"FillDataTransferPITDZZal",
         [](IDataTransferSet* s) {
             return F(s->GetPITDZ(kogo_podatnika, true)->GetDataTransferPITDZ(0, true));
         }},
        {"FillDataTransferDSF1", [](IDataTransferSet* s) { return F(s->GetDSF1(kogo_podatnika, 0, true)); }},
        {"FillDataTransferAPAP", [](IDataTransferSet* s) { return F(s->GetAPAP(kogo_podatnika, 0, true)); }},
        {"FillDataTransferAPAPZal",
         [](IDataTransferSet* s) {
             return F(s->GetAPAP(kogo_podatnika, 0, true)->GetDataTransferAPAP(0, true));
         }},
        {"FillDataTransferPITOP",
         [](IDataTransferSet* s) { return F(s->GetPITOP(kogo_podatnika, 0, true)); }},
    };
    return forms;
}

// Walks the rows of each committed map and compares the tallies with the numbers below. A row
// added to or dropped from a map has to be matched in its entry here and in the grand total at the
// end.
TEST(MapForms, EveryMapHasTheCountsOfItsBoxList) {
    // For a table that serves one map, Records equals TopLevel plus SubBoxes: PIT39 has 59 + 16 =
    // 75. Aliases add no record, as PIT16A shows with 36 boxes, 5 aliases and 36 records. A shared
    // table holds the rows of both its maps, so both entries repeat the sum: PIT11 has (98 + 128)
    // + (109 + 136) = 471, and PITDZ has 40 + 40 = 80.
    struct TCount {
        const char* Map;
        int TopLevel, Labelled, SubBoxes, Aliases; // Labelled: top-level items passed with a label
        const char* Table;                         // empty: the map registers no table
        int Records;                               // records of the (shared) table
    };
    static const TCount counts[] = {
        {"FillDataTransferPIT38", 81, 6, 21, 16, "", 0},
        {"FillDataTransferPIT39", 59, 4, 16, 0, "PIT39", 75},
        {"FillDataTransferPIT16A", 36, 2, 0, 5, "PIT16A", 36},
        {"FillDataTransferPITCFC", 77, 6, 3, 0, "PITCFC", 80},
        {"FillDataTransferZAP3", 65, 6, 1, 0, "ZAP3", 66},
        {"FillDataTransferPIT11wer28", 98, 3, 128, 0, "PIT11", 471},
        {"FillDataTransferPIT11wer29", 109, 3, 136, 0, "PIT11", 471},
        {"FillDataTransferPITR", 57, 2, 0, 0, "PITR", 57},
        {"FillDataTransferPIT40A11A", 35, 7, 5, 0, "PIT40A11A", 40},
        {"FillDataTransferPIT8C", 23, 3, 11, 0, "PIT8C", 34},
        {"FillDataTransferNIP7", 186, 47, 3, 0, "NIP7", 189},
        {"FillDataTransferNIP7AdrDzial", 66, 66, 0, 0, "", 0},
        {"FillDataTransferNIP7IdZagr", 131, 131, 0, 0, "", 0},
        {"FillDataTransferNIP7RachDzial", 85, 85, 0, 0, "", 0},
        {"FillDataTransferPITWZR", 129, 115, 0, 0, "PITWZR", 129},
        {"FillDataTransferPITCFI", 121, 4, 2, 0, "PITCFI", 123},
        {"FillDataTransferPITCSR", 26, 4, 4, 0, "PITCSR", 30},
        {"FillDataTransferPITRB", 46, 4, 7, 0, "PITRB", 53},
        {"FillDataTransferPITDZ", 40, 20, 0, 0, "PITDZ", 80},
        {"FillDataTransferPITDZZal", 40, 20, 0, 0, "PITDZ", 80},
        {"FillDataTransferDSF1", 33, 4, 13, 0, "", 0},
        {"FillDataTransferAPAP", 57, 36, 0, 0, "", 0},
        {"FillDataTransferAPAPZal", 38, 36, 0, 0, "", 0},
        {"FillDataTransferPITOP", 17, 4, 1, 0, "PITOP", 18},
    };

    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    int razem = 0;
    for (const TCount& c : counts) {
        SCOPED_TRACE(c.Map);
        const TFieldMap* map = katalog.Find(QLatin1String(c.Map));
        // The assertion ends the whole test, not just this pass of the loop, because the map is
        // dereferenced right after it. The trace above puts the map's name on every failure
        // reported inside the loop.
        ASSERT_NE(map, nullptr);
        int top = 0, labelled = 0, sub = 0, aliases = 0;
        // Declared inside the loop, so an analytic has to be unique within one map only; another
        // map may repeat it.
        QSet<QString> analytics;
        for (const TFieldMapRow& row : map->Rows) {
            if (row.Kind == TFieldMapRow::rkAlias) ++aliases;
            // Rows that are not boxes stop here, so aliases are counted but take no part in the
            // box tallies or in the check for repeated analytics.
            if (row.Kind != TFieldMapRow::rkBox) continue;
            if (row.Parent.isEmpty()) {
                ++top;
                // The comparison yields a bool that adds 0 or 1. Labels are counted for top-level
                // rows only; a label on a sub-box does not show up in these figures.
                labelled += !row.Label.isEmpty();
            } else {
                ++sub;
            }
            // Upper-casing makes the comparison blind to letter case, so two analytics that differ
            // only in case count as a repeat. The test has to come before the insert, or each row
            // would collide with itself.
            EXPECT_FALSE(analytics.contains(row.Analytic.toUpper())) << row.Symbol.toStdString();
            analytics.insert(row.Analytic.toUpper());
        }
        EXPECT_EQ(top, c.TopLevel);
        EXPECT_EQ(labelled, c.Labelled);
        EXPECT_EQ(sub, c.SubBoxes);
        EXPECT_EQ(aliases, c.Aliases);
        EXPECT_EQ(map->Table, QLatin1String(c.Table));
        if (*c.Table) {
            // The record list is a pointer that is dereferenced on the next step, so a missing
            // table must stop the test here.
            ASSERT_NE(katalog.TableRecords(map->Table), nullptr);
            EXPECT_EQ(static_cast<int>(katalog.TableRecords(map->Table)->size()), c.Records);
        }
        razem += top + sub + aliases;
    }
    // The two terms are kept apart on purpose of reading: 1655 top-level boxes and 351 sub-boxes
    // make 2006, and the 16 aliases of PIT38 with the 5 of PIT16A make 21. The total also catches
    // an entry that is removed from the list above, which the checks per map cannot notice.
    EXPECT_EQ(razem, 2006 + 21);
}

// Takes each form from the facade and hands it, together with its map, to the shared fixture
// check. Going through the getters means that the wrapper and its filling are exercised too, not
// only the map's paths.
TEST(MapForms, EveryRowBindsItsOwnModelBoxThroughTheFacade) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    for (const auto& [mapName, getter] : Forms()) {
        SCOPED_TRACE(mapName);
        const TFieldMap* map = katalog.Find(QLatin1String(mapName));
        ASSERT_NE(map, nullptr);
        // A fresh set for each form keeps a form from being affected by those created in earlier
        // passes of the loop.
        TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
        TIntfPtr<IDataTransferForm> form = getter(set.Get());
        ASSERT_TRUE(form);
        // The one stated exception: a fractional box whose analytic ends in "Kwota".
        map_rows_fixture::CheckEveryRowBinds(*map, form.Get(), [&](const TFieldMapRow& row) {
            // Both conditions are needed, since a symbol is unique to a form at best: many of
            // these forms have a box 26, and only the one of PITCFI may differ.
            return map->Name == QStringLiteral("FillDataTransferPITCFI") && row.Symbol == u"26";
        });
        if (map->Name == QStringLiteral("FillDataTransferPITCFI")) {
            // Confirms that the exemption is still deserved: box 26 of PITCFI must really be a
            // TPFDouble. If its type changed, the exemption above would otherwise go on hiding a
            // mismatch.
            EXPECT_TRUE(dynamic_cast<TPFDouble*>(Box(form->FindItem(26))));
        }
    }
}

TEST(MapForms, TheDebtAnnexRowsBindOnItsModel) {
    // The annex is reached through PIT-28 only; its rows are checked on a model of its own.
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    // A PIT38 form serves only as the host node under which the annex list is created. The paths
    // below are resolved from the annex itself, so the kind of host does not enter into them.
    TFormularz* host = Obiekt(set)->Zestaw()->AddForm(QStringLiteral("TPIT38"), kdPod);
    ASSERT_NE(host, nullptr);
    auto* list = TFormNode::CreateObj<TPITWZRy>(host, kdPod, true, QString(), true);
    TPITWZR* wzr = list->AddPITWZR();
    ASSERT_NE(wzr, nullptr);
    const TFieldMap* map = TFieldMapCatalog::Year2022().Find(QStringLiteral("FillDataTransferPITWZR"));
    ASSERT_NE(map, nullptr);
    QSet<TFormNode*> bound;
    // Rows are not filtered by kind here, unlike in the counting test. That works because every
    // row is expected to lead to a box, and the counts above hold this map to 129 boxes and no
    // aliases.
    for (const TFieldMapRow& row : map->Rows) {
        // An explicit binding wins. Otherwise the path is the analytic without its last part,
        // which names the value and not a node: PIT38.KRSOPP.NazwaOPP.Tekst would give
        // PIT38.KRSOPP.NazwaOPP. An analytic without any dot would be used whole, because
        // lastIndexOf gives -1 and left then returns the full string.
        const QString path =
            !row.Binding.isEmpty() ? row.Binding : row.Analytic.left(row.Analytic.lastIndexOf(u'.'));
        QString error;
        TFormNode* node = ResolveFieldMapPath(wzr, path, &error);
        // The cast gives null both for a path that does not resolve and for a node that is not a
        // form box, so one check covers the two cases. The error text helps to tell them apart in
        // the output.
        EXPECT_TRUE(dynamic_cast<TPoleFormularza*>(node))
            << row.Symbol.toStdString() << " " << error.toStdString();
        // Two rows must not share a node. A failed path puts null into the set, so a second failed
        // path is reported here as well; read the failure of the first check before this one.
        EXPECT_FALSE(bound.contains(node)) << row.Symbol.toStdString();
        bound.insert(node);
    }
}

// Checks chosen rows value by value, where the counting test sees only totals. The rows picked are
// mostly those whose number, label or analytic does not follow from the symbol alone.
TEST(MapForms, SampledRowsCarryTheirNumbersLabelsAndAnalytics) {
    using map_rows_fixture::TSample;
    // The columns are map, symbol, item number, label, parent symbol and analytic. A lettered box
    // has a number made of its base times 1000 plus the letter's place: 22b is 22 * 1000 + 2 =
    // 22002 and 64a is 64001. Symbols such as 6_1 mostly have number 0 and are found by text, but
    // 20a_1 has 20002. The label can differ from the number altogether: item 173 of PIT38 is
    // labelled 73.2, and item 651 of NIP7IdZagr is labelled 26.0.
    static const TSample samples[] = {
        {"FillDataTransferPIT38", "1", 1, nullptr, "",
         "PIT38.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
        {"FillDataTransferPIT38", "22b", 22002, "22b", "22",
         "PIT38.PIT38_InnePrzychody_Przych.PIT38_ppInnePrzychody_PrzychZZagranicy.Kwota"},
        {"FillDataTransferPIT38", "64a", 64001, nullptr, "64", "PIT38.KRSOPP.NazwaOPP.Tekst"},
        {"FillDataTransferPIT38", "73", 73, "73.1", "", "PIT38.PIT38_PelnyNumerRach.PIT38_NumerIBAN.Tekst"},
        {"FillDataTransferPIT38", "173", 173, "73.2", "", "PIT38.PIT38_PelnyNumerRach.PIT38_KodSWIFT.Tekst"},
        {"FillDataTransferPIT38", "700", 700, "id_dane", "", "PIT38.IdDaneDoStopk.Tekst"},
        {"FillDataTransferPIT39", "6_1", 0, "6_1", nullptr, "PIT39.CelZlozenia.ZlozenieZeznania.Logiczny"},
        {"FillDataTransferPIT39", "51_1", 0, "51_1", nullptr, "PIT39.PrzekazanieOPPDanych.Logiczny"},
        {"FillDataTransferPIT39", "600", 600, "2. Nr dok", "", "PIT39.NrDokumentu.Tekst"},
        {"FillDataTransferPIT16A", "10", 10, nullptr, "", "PIT16A.PIT16A_ZaplaconaKwotaSkladki01.Kwota"},
        {"FillDataTransferPIT16A", "33", 33, nullptr, "", "PIT16A.PIT16A_OdliczonaKwotaSkladki12.Kwota"},
        {"FillDataTransferPIT16A", "6_2", 0, "6_2", nullptr,
         "PIT16A.PIT16A_CelZlozenia.KorektaDeklaracji.Logiczny"},
        {"FillDataTransferPITCFC", "307_1", 0, "7a_1", nullptr, nullptr},
        {"FillDataTransferPITCFC", "32_2", 0, "32_2", nullptr,
         "PITCFC.PITCFC_ZJKProwadzWTymPanstwIstotRzeczywDG.Nie.Logiczny"},
        {"FillDataTransferZAP3", "17", 17, nullptr, "", "ZAP3.AdresOsobyFizycznej.KodPocztowy.Tekst"},
        {"FillDataTransferZAP3", "18", 18, nullptr, "", "ZAP3.AdresOsobyFizycznej.Miejscowosc.Tekst"},
        {"FillDataTransferZAP3", "156_1", 0, "56.skr.1", nullptr, nullptr},
        {"FillDataTransferZAP3", "159_2", 0, "59.skr.2", nullptr, nullptr},
        {"FillDataTransferPIT11wer28", "8", 8, "8-10", "", "PIT11wer28.PIT11.NazwaOpisPlatnika.Tekst"},
        {"FillDataTransferPIT11wer28", "81", 81, nullptr, "",
         "PIT11wer28.PIT11.PIT11_InneZrodla.PIT11_PrzychodInneZrodlaKraj.Kwota"},
        {"FillDataTransferPIT11wer28", "107_3", 0, "107_3", nullptr, nullptr},
        {"FillDataTransferPIT11wer29", "28_4", 0, "28_4", nullptr, nullptr},
        {"FillDataTransferPIT11wer29", "29a", 29001, "29a", "29",
         "PIT11wer29.PIT11.PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota"},
        {"FillDataTransferPIT11wer29", "410_1", 0, "skr.12/1", nullptr, nullptr},
        {"FillDataTransferPIT11wer29", "120_1", 0, "120_1", nullptr, nullptr},
        {"FillDataTransferPIT11wer29", "123", 123, nullptr, "",
         "PIT11wer29.PIT11.PIT11_SkladkaCzlonkowskaZwiazkiZawodowe.Kwota"},
        {"FillDataTransferPITR", "12", 12, nullptr, "",
         "PITRwer21.PITR.PITR_InforKwWyplMiesiacami[1].PITR_KwWyplaconaKraj.Kwota"},
        {"FillDataTransferPITR", "59", 59, nullptr, "",
         "PITRwer21.PITR.PITR_InforKwWyplMiesiacami[12].PITR_KwPoOdliczKwWolnychKraj.Kwota"},
        {"FillDataTransferPIT40A11A", "7_1", 0, "7_1", nullptr, nullptr},
        {"FillDataTransferPIT40A11A", "8", 8, "8-9", "", nullptr},
        {"FillDataTransferPIT8C", "7", 7, "7-9", "", nullptr},
        {"FillDataTransferPIT8C", "37a_3", 0, nullptr, nullptr,
         "PIT8Cwer11.PIT8C.PIT8C_InformPrzychodPapierWartoscAOpodatk.Opodatkowanie.NIEPodlegaOpodatk."
         "Logiczny"},
        {"FillDataTransferNIP7", "82a", 82001, "82a", "82", nullptr},
        {"FillDataTransferNIP7", "104a", 104001, "104a", "104", nullptr},
        {"FillDataTransferNIP7", "104b", 104002, "104b", "104", nullptr},
        {"FillDataTransferNIP7", "276_1", 0, "76_3", nullptr, nullptr},
        {"FillDataTransferNIP7", "511_1", 0, "136.skr.1", nullptr, nullptr},
        {"FillDataTransferNIP7", "4_1", 0, "4_1", nullptr, nullptr},
        {"FillDataTransferNIP7", "491_2", 0, nullptr, nullptr, nullptr},
        {"FillDataTransferNIP7IdZagr", "651", 651, "26.0", "",
         "NIP7IdZagrwer6.NIP7IdZagr.NIP7IdZagr_NrIdWInnychKrajach[26].NIP7IdZagr_Lp.Liczba"},
        {"FillDataTransferNIP7IdZagr", "253_1", 0, "26.32_1", nullptr, nullptr},
        {"FillDataTransferNIP7RachDzial", "4", 4, "01.127", "", nullptr},
        {"FillDataTransferNIP7RachDzial", "134", 134, "14.127", "", nullptr},
        {"FillDataTransferNIP7AdrDzial", "201", 201, "1.0", "", nullptr},
        {"FillDataTransferPITCFI", "14a", 14001, "14a", "14", nullptr},
        {"FillDataTransferPITCFI", "46_2", 0, "46_2", nullptr, nullptr},
        {"FillDataTransferPITCFI", "26", 26, nullptr, "",
         "PITCFI.PITCFI_UdzialPrzychZagrJednPochodzZTransDokonZPodmNiepowZTegoPanstw.Kwota"},
        {"FillDataTransferPITCSR", "20a_1", 20002, "20a_1", "20", nullptr},
        {"FillDataTransferPITRB", "35_2", 0, "35_2", nullptr, nullptr},
        {"FillDataTransferPITDZ", "111", 111, "C.1.1", "", nullptr},
        {"FillDataTransferPITDZ", "144", 144, "C.4.4", "", nullptr},
        {"FillDataTransferPITDZZal", "700", 700, "id_dane", "", "PITDZZal.PITDZ.IdDaneDoStopk.Tekst"},
        {"FillDataTransferDSF1", "20a_1", 20002, "20a_1", "20", nullptr},
        {"FillDataTransferAPAP", "700", 700, "id_dane", "", "APAP.IdDaneDoStopk.Tekst"},
        {"FillDataTransferAPAPZal", "700", 700, "id_dane", "", "APAPZal.APAP.IdDaneDoStopk.Tekst"},
        {"FillDataTransferPITOP", "9a", 9001, nullptr, "9", "PITOP.DaneOPP.NazwaOPP.Tekst"},
    };
    // Here all forms live in one set, so the samples also show that they keep their own rows side
    // by side. The hash holds the interface pointers until the last sample has been checked.
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    QHash<QString, TIntfPtr<IDataTransferForm>> forms;
    for (const auto& [mapName, getter] : Forms())
        forms.insert(QLatin1String(mapName), getter(set.Get()));
    // A sample may name only a map listed in Forms(). For any other name value() returns an empty
    // pointer, and the check would be handed null instead of a form.
    for (const TSample& s : samples)
        map_rows_fixture::CheckSample(s, forms.value(QLatin1String(s.Map)).Get());
}

// Compares box identity, not amounts: each monthly item must lead to the very object that the
// model returns for that month. Equal amounts would prove nothing on an empty form, where a
// shifted month would look the same.
TEST(MapForms, MonthlyBoxesAreTheModelsMonthBoxes) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit38 = F(set->GetPIT38(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit39 = F(set->GetPIT39(kogo_podatnika, true));
    auto* m38 = dynamic_cast<Ex2022::UPIT38::TPIT38*>(Model(pit38));
    auto* m39 = dynamic_cast<Ex2022::UPIT39::TPIT39*>(Model(pit39));
    // Both casts must succeed before the loop dereferences them; they give null if a wrapper holds
    // a model of another class.
    ASSERT_TRUE(m38 && m39);
    // Months count from 1. The offsets place them at items 51 to 62 on PIT38 and 35 to 46 on
    // PIT39, so month 1 is 50 + 1 and 34 + 1, and month 12 is 50 + 12 and 34 + 12.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(Box(pit38->FindItem(50 + m)), m38->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(m)) << m;
        EXPECT_EQ(Box(pit39->FindItem(34 + m)), m39->ZryczPodDochArt44Ust1b->GetKwotyWMiesiacach(m)) << m;
    }
}

TEST(MapForms, AliasesOnlyWhereTheFormHasThem) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit38 = F(set->GetPIT38(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit39 = F(set->GetPIT39(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit16a = F(set->GetPIT16A(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> cfc = F(set->GetPITCFC(kogo_podatnika, 0, true));
    EXPECT_FALSE(pit38->FindItem(QStringLiteral("OPP_KRS")));
    // An alias is a second name for an existing item, not an item of its own, so both lookups have
    // to return the same object.
    EXPECT_EQ(pit38->FindItem(QStringLiteral("OPP_Nazwa")), pit38->FindItem(64001));
    EXPECT_EQ(pit38->FindItem(QStringLiteral("OPP_Cel")), pit38->FindItem(66));
    EXPECT_EQ(pit38->FindItem(QStringLiteral("KodPPodatnika")), pit38->FindItem(19));
    EXPECT_FALSE(pit39->FindItem(QStringLiteral("NumerIdentPodatnika")));
    // Shows that the lookup just before fails for want of the alias and not of the box: item 1 is
    // there under its number.
    EXPECT_TRUE(pit39->FindItem(1));
    EXPECT_EQ(pit16a->FindItem(QStringLiteral("NumerIdentPodatnika")), pit16a->FindItem(1));
    EXPECT_FALSE(cfc->FindItem(QStringLiteral("NumerIdentPodatnika")));
    // A check box takes its own symbol as label only from a table: PIT-39 has one, PIT-38 none.
    EXPECT_EQ(pit39->FindItem(QStringLiteral("6_1"))->GetUserSymbol(), QStringLiteral("6_1"));
    EXPECT_NE(pit38->FindItem(QStringLiteral("6_1"))->GetUserSymbol(), QStringLiteral("6_1"));
}

TEST(MapForms, SharedTablesAndTheRecordsWithFieldNumberZero) {
    const TFieldMapCatalog& katalog = TFieldMapCatalog::Year2022();
    const std::vector<TFieldMapRecord>* pit11 = katalog.TableRecords(QStringLiteral("PIT11"));
    ASSERT_NE(pit11, nullptr);
    // Version 28 first, then version 29; the payer's name has field number 0 in both.
    EXPECT_TRUE((*pit11)[0].AnalyticID.startsWith(QStringLiteral("PIT11wer28.PIT11.")));
    // Index 226 is the first record after the 98 + 128 = 226 boxes of version 28. Adding a version
    // 28 row moves this boundary, and the index has to move with it.
    EXPECT_TRUE((*pit11)[226].AnalyticID.startsWith(QStringLiteral("PIT11wer29.PIT11.")));
    int zero = 0;
    for (const TFieldMapRecord& r : *pit11)
        if (r.AnalyticID.endsWith(QStringLiteral("NazwaOpisPlatnika.Tekst"))) {
            // The zero belongs to the table record only. The item made from the map still has
            // number 8, as the samples for PIT11wer28 show.
            EXPECT_EQ(r.nrPola, 0);
            EXPECT_EQ(r.UserSymbol, QStringLiteral("8-10"));
            ++zero;
        }
    // Without this count the loop would pass even if no record matched. Two means one payer's name
    // for each version.
    EXPECT_EQ(zero, 2);
    for (const char* table : {"PIT40A11A", "PIT8C"})
        for (const TFieldMapRecord& r : *katalog.TableRecords(QLatin1String(table)))
            if (r.AnalyticID.endsWith(QStringLiteral("NazwaOpisPlatnika.Tekst"))) {
                EXPECT_EQ(r.nrPola, 0) << table;
            }
    const std::vector<TFieldMapRecord>* dz = katalog.TableRecords(QStringLiteral("PITDZ"));
    ASSERT_NE(dz, nullptr);
    EXPECT_TRUE((*dz)[0].AnalyticID.startsWith(QStringLiteral("PITDZ.")));
    // The first 40 records belong to the main form and the next 40 to its annex, so index 40 is
    // where the longer prefix begins.
    EXPECT_TRUE((*dz)[40].AnalyticID.startsWith(QStringLiteral("PITDZZal.PITDZ.")));
}

TEST(MapForms, VariantsFollowTheModel) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> v28 = F(set->GetPIT11_28(kogo_podatnika, 0, true));
    TIntfPtr<IDataTransferForm> v29 = F(set->GetPIT11_29(kogo_podatnika, 0, true));
    EXPECT_TRUE(v28->FindItemByAnalytic(QStringLiteral("PIT11wer28.PIT11.PIT11_SP.PIT11_PrzychodSP.Kwota")));
    // The version is part of the analytic, so a version 29 analytic finds nothing on a version 28
    // form even though the rest of the text is the same.
    EXPECT_FALSE(v28->FindItemByAnalytic(QStringLiteral("PIT11wer29.PIT11.PIT11_SP.PIT11_PrzychodSP.Kwota")));
    // 29 and 29a bind two model nodes: the section and its domestic part.
    EXPECT_NE(Box(v29->FindItem(29))->Parent(), Box(v29->FindItem(29001))->Parent());
    // Version 28 has one group of three options, version 29 three groups of one.
    EXPECT_EQ(v28->FindItem(QStringLiteral("107_3"))->GetParentItem(),
              v28->FindItem(QStringLiteral("107_1"))->GetParentItem());
    // Options of one group share a parent item; options of separate groups do not. Comparing
    // parents is therefore enough to tell the two layouts apart.
    EXPECT_NE(v29->FindItem(QStringLiteral("118_1"))->GetParentItem(),
              v29->FindItem(QStringLiteral("119_1"))->GetParentItem());

    // The dispatcher compares the model's version text with "28" exactly.
    const std::pair<QString, const char*> versions[] = {{QStringLiteral("28"), "PIT11wer28.PIT11."},
                                                        {QStringLiteral("28 "), "PIT11wer29.PIT11."},
                                                        {QString(), "PIT11wer29.PIT11."},
                                                        {QStringLiteral("29"), "PIT11wer29.PIT11."}};
    // Besides the two plain versions, the list has a trailing space and a null string. Both must
    // end in the version 29 map, which shows that the text is not trimmed and that 29 is the
    // fallback.
    for (const auto& [version, prefix] : versions) {
        SCOPED_TRACE(version.toStdString());
        TIntfPtr<IDataTransferSet> other = NowyZestaw(rrPodatnika);
        TFormularz* model = Obiekt(other)->Zestaw()->AddForm(QStringLiteral("TPIT11"), kdPod);
        ASSERT_NE(model, nullptr);
        // The version has to be set before the fill, since that is when the map is chosen; the
        // items made then carry the prefix of that choice.
        model->SetVersion(version);
        auto* wrapper = new TDataTransferPIT11(Obiekt(other), 0, model);
        // There is no delete in this test: the interface pointer taken straight after new holds
        // the wrapper for the rest of the pass. It is taken before the fill, which works on the
        // raw pointer.
        TIntfPtr<IDataTransferForm> hold(static_cast<IDataTransferForm*>(wrapper));
        FillDataTransferPIT11(model, wrapper);
        TIntfPtr<IDataTransferItem> przychod = hold->FindItem(29);
        ASSERT_TRUE(przychod);
        // Item 29 exists in both versions, so its presence proves nothing about the choice. Its
        // prefix does: the text "28" gives PIT11wer28.PIT11.PIT11_SP.PIT11_PrzychodSP.Kwota.
        EXPECT_EQ(przychod->GetAnalytic(),
                  QLatin1String(prefix) + QStringLiteral("PIT11_SP.PIT11_PrzychodSP.Kwota"));
    }

    TIntfPtr<IDataTransferForm> apap = F(set->GetAPAP(kogo_podatnika, 0, true));
    TIntfPtr<IDataTransferForm> apapZal =
        F(set->GetAPAP(kogo_podatnika, 0, true)->GetDataTransferAPAP(0, true));
    // A main form and its annex have the same footer row under different roots; the annex puts its
    // own name in front, as in APAPZal.APAP.
    EXPECT_TRUE(apap->FindItemByAnalytic(QStringLiteral("APAP.IdDaneDoStopk.Tekst")));
    EXPECT_TRUE(apapZal->FindItemByAnalytic(QStringLiteral("APAPZal.APAP.IdDaneDoStopk.Tekst")));
    TIntfPtr<IDataTransferForm> dz = F(set->GetPITDZ(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> dzZal = F(set->GetPITDZ(kogo_podatnika, true)->GetDataTransferPITDZ(0, true));
    EXPECT_TRUE(dz->FindItemByAnalytic(QStringLiteral("PITDZ.IdDaneDoStopk.Tekst")));
    EXPECT_TRUE(dzZal->FindItemByAnalytic(QStringLiteral("PITDZZal.PITDZ.IdDaneDoStopk.Tekst")));
}

// Writes the footer through an annex and reads it back through the owner, so both items must stand
// for one stored text.
TEST(MapForms, AnAnnexFooterIsItsOwnersFooter) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferNIP7> nip7 = set->GetNIP7(kogo_podatnika, true);
    const std::vector<TIntfPtr<IDataTransferForm>> annexes = {F(nip7->GetDataTransferNIP7AdrDzial(0, true)),
                                                              F(nip7->GetDataTransferNIP7IdZagr(0, true)),
                                                              F(nip7->GetDataTransferNIP7RachDzial(0, true))};
    int n = 0;
    for (const TIntfPtr<IDataTransferForm>& annex : annexes) {
        // The text changes with each annex, from "stopka 1" to "stopka 3". With a constant text,
        // the value left by the first annex would let the other two pass unnoticed.
        const QString text = QStringLiteral("stopka %1").arg(++n);
        annex->FindItem(700)->SetAsString(text);
        EXPECT_EQ(F(nip7)->FindItem(700)->GetAsString(), text);
    }
    TIntfPtr<IDataTransferForm> apap = F(set->GetAPAP(kogo_podatnika, 0, true));
    F(set->GetAPAP(kogo_podatnika, 0, true)->GetDataTransferAPAP(0, true))
        ->FindItem(700)
        ->SetAsString(QStringLiteral("x"));
    // The write went through a second GetAPAP call, while this reads from the pointer obtained
    // earlier. It passes only if both calls lead to the same form.
    EXPECT_EQ(apap->FindItem(700)->GetAsString(), QStringLiteral("x"));
}

TEST(MapForms, TwoVersionsOfPit11FilledAndCalculatedThroughTheFacade) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> v28 = F(set->GetPIT11_28(kogo_podatnika, 0, true));
    TIntfPtr<IDataTransferForm> v29 = F(set->GetPIT11_29(kogo_podatnika, 0, true));
    // Employment revenue (box 29 through its domestic part 29a) and costs (30 through 30a).
    v28->FindItem(29001)->SetAsCurr(Zl(40000));
    // Amounts go into the lettered parts only; boxes 29 and 31 are left for the calculation to
    // fill, and are read after it.
    v28->FindItem(30001)->SetAsCurr(Zl(3000));
    v29->FindItem(29001)->SetAsCurr(Zl(50000));
    v29->FindItem(30001)->SetAsCurr(Zl(3000));
    set->Calculate();
    EXPECT_EQ(v28->FindItem(29)->GetAsCurr(), Zl(40000));
    EXPECT_EQ(v29->FindItem(29)->GetAsCurr(), Zl(50000));
    // Box 31 is revenue less costs: 40000 - 3000 = 37000 here and 50000 - 3000 = 47000 on version
    // 29. The revenues differ so that a value leaking from one form into the other would show.
    EXPECT_EQ(v28->FindItem(31)->GetAsCurr(), Zl(37000));
    EXPECT_EQ(v29->FindItem(31)->GetAsCurr(), Zl(47000));
    EXPECT_EQ(Model(v28)->Version(), QStringLiteral("28"));
    EXPECT_EQ(Model(v29)->Version(), QStringLiteral("29"));
}

} // namespace map_forms_test

namespace map_forms_test {

TEST(MapForms, RepeatedFormsGetTheSameItemsEachOnItsOwnForm) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> cfc1 = F(set->GetPITCFC(kogo_podatnika, 0, true));
    // Index 1 asks for a second form of the same kind next to the one at index 0.
    TIntfPtr<IDataTransferForm> cfc2 = F(set->GetPITCFC(kogo_podatnika, 1, true));
    ASSERT_TRUE(cfc1 && cfc2);
    EXPECT_EQ(cfc1->ItemCount(), cfc2->ItemCount());
    TIntfPtr<IDataTransferItem> a = cfc1->FindItem(QStringLiteral("32_1"));
    TIntfPtr<IDataTransferItem> b = cfc2->FindItem(QStringLiteral("32_1"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The analytic carries no form index, so it is equal for both items and cannot say which form
    // an item belongs to. Only the item and the box behind it differ.
    EXPECT_EQ(a->GetAnalytic(), b->GetAnalytic());
    EXPECT_NE(Box(a), Box(b));
    // A PIT-R under a PIT-11 and one of the set get the same items.
    TIntfPtr<IDataTransferForm> pitr = F(set->GetPITR_21(kogo_podatnika, 0, true));
    TIntfPtr<IDataTransferForm> podPit11 =
        F(set->GetPIT11_29(kogo_podatnika, 0, true)->GetDataTransferPITR(0, true));
    ASSERT_TRUE(pitr && podPit11);
    EXPECT_EQ(pitr->ItemCount(), podPit11->ItemCount());
    // The analytic does not mention the owner, so a PIT-R reached through a PIT-11 has the same
    // one as a PIT-R taken straight from the set.
    EXPECT_EQ(podPit11->FindItem(60)->GetAnalytic(), pitr->FindItem(60)->GetAnalytic());
    // Two separate model boxes of ZAP-3 in one option group.
    TIntfPtr<IDataTransferForm> zap3 = F(set->GetZAP3(kogo_podatnika, true));
    TIntfPtr<IDataTransferItem> p1 = zap3->FindItem(QStringLiteral("159_1"));
    TIntfPtr<IDataTransferItem> p2 = zap3->FindItem(QStringLiteral("159_2"));
    ASSERT_TRUE(p1 && p2);
    // The option group is formed by the items and not by the model: the two options share a parent
    // item although each has a box of its own.
    EXPECT_EQ(p1->GetParentItem(), p2->GetParentItem());
    EXPECT_NE(Box(p1), Box(p2));
}

TEST(MapForms, RemarksNameThePrintedBoxNumbersFromTheRegistry) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> pit38 = F(set->GetPIT38(kogo_podatnika, true));
    TIntfPtr<IDataTransferForm> pit39 = F(set->GetPIT39(kogo_podatnika, true));
    // A lump-sum tax less a foreign tax with grosze leaves a difference that is not a whole złoty.
    pit38->FindItem(45001)->SetAsCurr(Zl(100));
    pit38->FindItem(46001)->SetAsCurr(Zl(10.25));
    pit39->FindItem(31001)->SetAsCurr(Zl(100));
    pit39->FindItem(32001)->SetAsCurr(Zl(10.25));
    set->Calculate();
    // 100 less 10.25 is 89.75. The remark is a result of the calculation too, so its text can be
    // compared only after Calculate.
    EXPECT_EQ(pit38->FindItem(47)->GetAsCurr(), Zl(89.75));
    EXPECT_EQ(pit38->FindItem(68)->GetAsString(),
              QStringLiteral("Kwotę w poz. 47 obliczono z zastosowaniem przypisu 5)."));
    EXPECT_EQ(pit39->FindItem(33)->GetAsCurr(), Zl(89.75));
    // The same case on PIT39 gives another box number and another footnote, 33 and 4) instead of
    // 47 and 5), so a remark with numbers copied from the other form would fail.
    EXPECT_EQ(pit39->FindItem(52)->GetAsString(),
              QStringLiteral("Kwotę w poz. 33 obliczono z zastosowaniem przypisu 4)."));
    // The lookup takes the analytic alone, with no form or set, and returns the number as text,
    // since a printed number may carry a letter.
    EXPECT_EQ(ConvertAnalyticToFieldNumber(QStringLiteral(
                  "PIT11wer29.PIT11.PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148.Wyliczeniowy")),
              QStringLiteral("110c"));
}

} // namespace map_forms_test
