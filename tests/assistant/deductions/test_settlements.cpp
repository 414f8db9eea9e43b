/*
 * Sends answers for twelve deduction topics and both spouses through one settlement, jointly and
 * separately, and checks that no topic disturbs another. The shared text cAnswers is the input,
 * and the Boxes table links each amount to its annex box and its place in the JSON. The first test
 * reads the boxes directly and then passes both Out and Rebuilt to CheckAnswers. The second sends
 * the same answers through CalculateAsystentJSON, checks the returned text with the same function
 * and also tests the order of its keys.
 */
#include "deductions_fixture.h"

#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"
#include "calc/y2022/pito/pito_rehab.h"
#include "calc/y2022/pito/pito_rows.h"

namespace test_settlements {

using namespace deductions_fixture;

namespace test_settlements {
// Only rows that are TWierszPITO may be passed, as the cast result is used without a test.
TPoleFormularza* Wpis(TKwota2Nieujemna* w) {
    return dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(w)->Wpis;
}
// Every deduction topic for both persons, scale branch (plus the lump-sum other deductions from tax).
const char* const cAnswers = R"(
"UlgaNaDzieci":[{"Count":1,"Pesel#0":{"Value":"15010112345"},"Imie#0":{"Value":"Ola"},
  "Podatnik_OdliczenieCalyRok#0":true,"Malzonek_OdliczenieCalyRok#0":true}],
"UlgaAbolicyjna":[{"Kogo":"Podatnik","KwotaSkala":100},{"Kogo":"Malzonek","KwotaSkala":200}],
"InneOdliczeniaOdDochodu":[{"Kogo":"Podatnik","KwotaSkala":10},{"Kogo":"Malzonek","KwotaSkala":20}],
"InneOdliczeniaOdPodatku":[{"Kogo":"Podatnik","KwotaRyczalt":5},{"Kogo":"Malzonek","KwotaRyczalt":6}],
"Rehabilitacja":[{"Kogo":"Podatnik","Skala":{"Pies":300}},{"Kogo":"Malzonek","Skala":{"Pies":400}}],
"Internet":[{"Kogo":"Podatnik","Skala":50},{"Kogo":"Malzonek","Skala":60}],
"Termomodernizacja":[{"Kogo":"Podatnik","Skala":1000},{"Kogo":"Malzonek","Skala":2000}],
"IKZE":[{"Kogo":"Podatnik","Skala":500},{"Kogo":"Malzonek","Skala":600}],
"WyszkolUczniow":[{"Kogo":"Podatnik","Skala":7},{"Kogo":"Malzonek","Skala":8}],
"SkladkiDotUmowyAktywizacyjnej":[{"Kogo":"Podatnik","Skala":3},{"Kogo":"Malzonek","Skala":4}],
"ZwrotNienalezniePobranychSwiadczen":[{"Kogo":"Podatnik","Skala":11},{"Kogo":"Malzonek","Skala":12}],
"Darowizna":[{"NazwaObdarowanego":{"Value":"Fundacja"},"KrajObdarowanego":{"Value":"PL"},
  "PodatnikSkala":{"DarowiznaOdrebneUstawyKw":15},"MalzonekSkala":{"DarowiznaOdrebneUstawyKw":25}}])";

// One amount topic seen from both sides: Topic and Path locate it in the JSON, Box finds it in an
// annex for position 1 or 2.
struct TBox {
    const char* Topic;
    const char* Path; // field, or group/field
    // The two amounts differ in every row, so a mix-up between the spouses cannot pass unnoticed.
    double Podatnik, Malzonek;
    // When true, the amount is looked up in position 1 of each person's own return, whichever way
    // the spouses settle.
    bool Ryczalt; // the person's own PIT-28
    std::function<TPoleFormularza*(TPITO*, int)> Box;
};
const std::vector<TBox>& Boxes() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // child relief is left out because its answers are not a single amount per person;
    // CheckAnswers and the first test handle it themselves.
    static const std::vector<TBox> boxes = {
        {"UlgaAbolicyjna", "KwotaSkala", 100, 200, false,
         [](TPITO* p, int i) {
             return dynamic_cast<TPITO_UlgaArt27g*>(Podatek(p, i)->PITO_UlgaArt27g)->PITO_pp1UlgaArt27g;
         }},
        {"InneOdliczeniaOdDochodu", "KwotaSkala", 10, 20, false,
         [](TPITO* p, int i) { return Wpis(Dochod(p, i)->PITO_InneUlgiOdDochodu); }},
        {"InneOdliczeniaOdPodatku", "KwotaRyczalt", 5, 6, true,
         [](TPITO* p, int i) { return Wpis(Podatek(p, i)->PITO_InneUlgiOdPodatku); }},
        {"Rehabilitacja", "Skala/Pies", 300, 400, false,
         [](TPITO* p, int i) {
             // Rehabilitation is no plain row, so the cast goes to its own type and then down to
             // the group, without Wpis.
             return dynamic_cast<Ex2022::PITOClasses::TPITO_Rehabilitacyjne*>(
                        Dochod(p, i)->PITO_Rehabilitacyjne)
                 ->PITO_pp1Rehabilitacyjne->PITO_PiesAsystujacy;
         }},
        {"Internet", "Skala", 50, 60, false,
         [](TPITO* p, int i) { return Wpis(Dochod(p, i)->PITO_UlgaInternetowa); }},
        {"Termomodernizacja", "Skala", 1000, 2000, false,
         [](TPITO* p, int i) { return Wpis(Dochod(p, i)->PITO_Termomodernizacja); }},
        {"IKZE", "Skala", 500, 600, false,
         [](TPITO* p, int i) { return Wpis(Dochod(p, i)->PITO_WplatyNaIKZE); }},
        {"WyszkolUczniow", "Skala", 7, 8, false,
         [](TPITO* p, int i) { return Wpis(Podatek(p, i)->PITO_UlgaZaWyszkolenieUczniow); }},
        {"SkladkiDotUmowyAktywizacyjnej", "Skala", 3, 4, false,
         [](TPITO* p, int i) { return Wpis(Podatek(p, i)->PITO_SkladkiZUSAktywiz); }},
        {"ZwrotNienalezniePobranychSwiadczen", "Skala", 11, 12, false,
         [](TPITO* p, int i) { return Wpis(Dochod(p, i)->PITO_ZwrotSwiadczen); }},
        {"Darowizna", "", 15, 25, false,
         [](TPITO* p, int i) {
             // The input has one donation, so block 0 is enough. Path is empty for this topic
             // because Answer reads it in a branch of its own.
             auto* b = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
                 p->PITO_InformacjaOObdarowanymIDarowiznie[0]);
             // Part 5 is the box in which DarowiznaOdrebneUstawyKw is expected.
             return b->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(i)->PITO_KwotaDarowizny->Czesci[5];
         }},
    };
    return boxes;
}
// The answer of a person in a topic's JSON.
double Answer(const QJsonObject& pRoot, const TBox& b, TKogoDane k) {
    // Wrapping the topic in a QByteArray compares the text; two plain char pointers would be
    // compared by address.
    if (QByteArray(b.Topic) == "Darowizna") {
        // a settlement of spouses separately rebuilds one donation per return
        double sum = 0;
        // A donation without the person's group adds 0, since a missing JSON value converts to 0.
        // The taxpayer's sum is therefore 15 whether the donation comes back whole or split as 15
        // and 25 over two entries.
        for (const QJsonValue& d : pRoot.value("Darowizna").toArray())
            sum += d.toObject()
                       .value(k == kdMal ? "MalzonekSkala" : "PodatnikSkala")
                       .toObject()
                       .value("DarowiznaOdrebneUstawyKw")
                       .toDouble();
        return sum;
    }
    const QJsonObject item = ItemOf(pRoot, b.Topic, k == kdMal ? "Malzonek" : "Podatnik");
    const QStringList path = QString::fromUtf8(b.Path).split(u'/');
    // "Skala/Pies" splits into two steps, a group object and a field in it. A path without a
    // slash, such as "KwotaSkala", falls through to ValueOf.
    if (path.size() == 2) return item.value(path[0]).toObject().value(path[1]).toDouble();
    return ValueOf(item, path[0]).toDouble();
}
// Expects the full set from cAnswers under the root, so it suits the direct output, the rebuilt
// answers and the exported function's result alike.
void CheckAnswers(const QJsonObject& pRoot) {
    // Reading index 0 of a missing or empty array gives an undefined value and then an empty
    // object, so a lost topic fails the checks below.
    const QJsonObject dzieci = pRoot.value("UlgaNaDzieci").toArray().at(0).toObject();
    EXPECT_EQ(dzieci.value("Count").toInt(), 1);
    EXPECT_EQ(ValueOf(dzieci, "Pesel#0").toString(), QStringLiteral("15010112345"));
    EXPECT_TRUE(ValueOf(dzieci, "Podatnik_OdliczenieCalyRok#0").toBool());
    EXPECT_TRUE(ValueOf(dzieci, "Malzonek_OdliczenieCalyRok#0").toBool());
    for (const TBox& b : Boxes()) {
        SCOPED_TRACE(b.Topic);
        EXPECT_EQ(Answer(pRoot, b, kdPod), b.Podatnik);
        EXPECT_EQ(Answer(pRoot, b, kdMal), b.Malzonek);
    }
}

using Settlements = TDeductionsEnv;

TEST_F(Settlements, EveryTopicOfBothPersonsJointlyAndSeparately) {
    for (TDataTransfer_RodzajRozliczenia kind : {rrMalzonkowRazem, rrMalzonkowOsobno}) {
        SCOPED_TRACE(kind == rrMalzonkowRazem ? "jointly" : "separately");
        TRun run(kind);
        // cAnswers has no outer braces, which lets each test wrap it or put other keys in front.
        run.Json(QStringLiteral("{%1}").arg(QString::fromUtf8(cAnswers)));
        // The answers include spouse data and lump-sum amounts, and neither may change the kind
        // the run started with.
        EXPECT_EQ(run.Kind(), kind);
        for (const TBox& b : Boxes()) {
            SCOPED_TRACE(b.Topic);
            // These rows never use position 2, so the joint and separate branches below do not
            // apply to them.
            if (b.Ryczalt) {
                EXPECT_EQ(Kw(b.Box(run.PITO(THolderClass::THPIT28, kdPod), 1)), b.Podatnik);
                EXPECT_EQ(Kw(b.Box(run.PITO(THolderClass::THPIT28, kdMal), 1)), b.Malzonek);
                continue;
            }
            TPITO* own = run.PITO(THolderClass::THPITSkala, kdPod);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(Kw(b.Box(own, 1)), b.Podatnik);
            if (kind == rrMalzonkowRazem) {
                EXPECT_EQ(Kw(b.Box(own, 2)), b.Malzonek);
            } else {
                TPITO* spouse = run.PITO(THolderClass::THPITSkala, kdMal);
                ASSERT_NE(spouse, nullptr);
                EXPECT_EQ(Kw(b.Box(spouse, 1)), b.Malzonek);
                // In a separate settlement the spouse's place in the taxpayer's annex must stay
                // empty, otherwise the amount would be entered twice.
                EXPECT_EQ(Kw(b.Box(own, 2)), std::nullopt);
            }
        }
        // the child: in the joint return's annex with both persons, or in each parent's own annex
        TPITO* own = run.PITO(THolderClass::THPITSkala, kdPod);
        // The input names one child, so it sits in block 0. The positions inside the block follow
        // the same rule as the amounts, 1 for the return's owner and 2 for the spouse on a joint
        // return.
        TPITO_DaneIdentyfikacyjneDziecka* b = own->PITO_DaneIdentyfikacyjneDziecka[0];
        EXPECT_EQ(b->PITO_PESELDziecka->GetValue(), QStringLiteral("15010112345"));
        EXPECT_TRUE(b->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->GetValue());
        if (kind == rrMalzonkowRazem) {
            EXPECT_TRUE(
                b->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)->PITO_OdliczenieCalyRok->GetValue());
        } else {
            TPITO_DaneIdentyfikacyjneDziecka* m =
                run.PITO(THolderClass::THPITSkala, kdMal)->PITO_DaneIdentyfikacyjneDziecka[0];
            // Both parents' annexes must name the same child when they settle separately.
            EXPECT_EQ(m->PITO_PESELDziecka->GetValue(), QStringLiteral("15010112345"));
            EXPECT_TRUE(
                m->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->GetValue());
        }
        // The same expectations hold for both sets, so forms and answers must agree on every
        // topic.
        CheckAnswers(run.Out());
        CheckAnswers(run.Rebuilt());
    }
}

TEST_F(Settlements, ThroughTheExportedFunction) {
    struct TCase {
        const char* Result;
        const char* Kind;
    };
    // Result is the dialog answer given in the input, and Kind is the settlement name that must
    // come back for it.
    for (const TCase& c : {TCase{"Wspolne", "MalzonkowRazem"}, TCase{"Osobne", "MalzonkowOsobno"}}) {
        SCOPED_TRACE(c.Result);
        // The settlement choice travels inside the JSON here, since no TRun sets it. Both texts go
        // in through one arg call, so nothing inside cAnswers is taken for a placeholder.
        const QString in =
            QStringLiteral(R"({"RequireDialog":{"ConvertRozliczenieDialog":{"Result":"%1"}},%2})")
                .arg(QString::fromUtf8(c.Result), QString::fromUtf8(cAnswers));
        char16_t* out = nullptr;
        char16_t* err = nullptr;
        // in has to stay alive and unchanged during the call, because utf16() points into its own
        // buffer.
        ASSERT_TRUE(CalculateAsystentJSON(&out, reinterpret_cast<const char16_t*>(in.utf16()), false, false,
                                          false, &err));
        // fromUtf16 copies the characters, so text stays usable after out is given to
        // FreeAsystentText. The text is kept beside the parsed object because QJsonObject sorts
        // its keys and would hide their order.
        const QString text = QString::fromUtf16(out);
        const QJsonObject o = JsonOf(text);
        FreeAsystentText(out);
        FreeAsystentText(err);
        EXPECT_EQ(o.value("RodzajRozliczenia").toString(), QString::fromUtf8(c.Kind));
        CheckAnswers(o);
        // the keys come in the order of the root's rows
        const QStringList keys = {"UlgaNaDzieci",
                                  "Darowizna",
                                  "Rehabilitacja",
                                  "Internet",
                                  "Termomodernizacja",
                                  "IKZE",
                                  "WyszkolUczniow",
                                  "SkladkiDotUmowyAktywizacyjnej",
                                  "UlgaAbolicyjna",
                                  "InneOdliczeniaOdDochodu",
                                  "InneOdliczeniaOdPodatku",
                                  "ZwrotNienalezniePobranychSwiadczen"};
        // Starting at -1 lets a key at any real position pass, while a missing first key gives -1
        // and fails.
        int last = -1;
        for (const QString& k : keys) {
            // The quotes and the colon make the search match a whole key, not a longer name or a
            // string value.
            const int at = text.indexOf(QStringLiteral("\"%1\":").arg(k));
            EXPECT_GT(at, last) << k.toStdString();
            last = at;
        }
    }
}

} // namespace test_settlements

} // namespace test_settlements
