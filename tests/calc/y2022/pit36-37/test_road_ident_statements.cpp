/*
 * Checks the yes/no statement boxes of a PIT-36 or PIT-36S, and the tax-office box, for their
 * value and for the findings attached to them. A test builds its form with Zeznanie, which leaves
 * the form set in Z and the form in R, then ticks boxes or adds annexes, recalculates with
 * Przelicz and reads the result. Nothing typed is visible in computed boxes or findings until that
 * recalculation. Findings are looked up through Waga by a fragment of their Polish text, so
 * rewording a message in the calculation breaks these tests.
 */
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

#include <optional>

namespace road_ident_statements_test {

// Z owns the form R points to, so only Z is freed; R must not be used once Z is gone.
class RoadIdentStatements : public ::testing::Test {
public:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    void TearDown() override {
        // Z is null when a test built no form or has already freed its set itself, as the spouse
        // test does.
        if (Z) Z->Free();
    }
    // A PIT-36 (PIT-36S when asked) in a new form set of the given kind, in the check-all mode.
    TPITSkala* Zeznanie(TEnumRodzajRozliczenia pRodzaj, bool pPIT36S) {
        // The previous Z is overwritten without being freed, so a test that calls this more than
        // once has to free the set first.
        Z = TZestawFormularzy::Create(pRodzaj);
        R = dynamic_cast<TPITSkala*>(Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        EXPECT_NE(R, nullptr);
        R->GlobalSettings()->SetCheckAllErrors(true);
        // Both variants are first marked as PIT-36; the second choice then tells an ordinary
        // PIT-36 from a PIT-36S.
        R->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        if (pPIT36S)
            R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        else
            R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        Przelicz(R);
        return R;
    }
    // The weight of the first finding whose text holds pCzesc, if any.
    static std::optional<TErrorWeight> Waga(TFormNode* pNode, const QString& pCzesc) {
        // The optional separates "no such finding" from a finding of any weight, so
        // EXPECT_FALSE(Waga(...)) tests for absence and not for a low weight.
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            if (pNode->GetErrors()->GetError(i)->GetText().contains(pCzesc))
                return pNode->GetErrors()->GetError(i)->GetWeight();
        return std::nullopt;
    }
    TDodatkoweInformacjePodatnika* Info(TKogoDane pPozycja) {
        return R->DodatkoweInformacje->GetDodatkoweInformacje(pPozycja);
    }

    static inline bool FDodanoB = false, FDodanoZ = false;
    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;
};

const QString kBrakPITZ = QStringLiteral("a nie dołączono do zestawu PIT/Z");
const QString kNiepotrzebnyPITZ = QStringLiteral("lub niepotrzebnie dołączono do zestawu PIT/Z");

TEST_F(RoadIdentStatements, FiveYearStatementFollowsThePitZListOnPit36S) {
    Zeznanie(rroPodatnika, true);
    // The same node is followed through the switch from PIT-36S to PIT-36, which shows that the
    // value and the result flag change on one box.
    auto* piecLat = Info(kdPod)->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
    EXPECT_FALSE(piecLat->GetValue());

    ASSERT_NE(R->RycoB->RycoBOsoby(kdPod)->AddPITB(), nullptr);
    ASSERT_NE(R->RycoZ->RycoZOsoby(kdPod)->AddPITZ(), nullptr);
    Przelicz(R);
    EXPECT_TRUE(piecLat->GetValue());
    EXPECT_TRUE(piecLat->GetIsResultField());
    // The box follows the list, so the list checks find nothing to report on PIT-36S.
    EXPECT_FALSE(Waga(piecLat, kBrakPITZ));
    EXPECT_FALSE(Waga(piecLat, kNiepotrzebnyPITZ));
    EXPECT_EQ(piecLat->ErrorCount(), 0);

    // Back on PIT-36 the computed tick goes, and what the user ticks stays.
    R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    Przelicz(R);
    EXPECT_FALSE(piecLat->GetValue());
    EXPECT_FALSE(piecLat->GetIsResultField());
    // This tick comes after the computed one was removed, so a true value at the end can come only
    // from the user's entry.
    piecLat->SetValue(true);
    Przelicz(R);
    EXPECT_TRUE(piecLat->GetValue());
}

// An empty first PIT/Z with neither statement ticked is reported on the PIT-36; data in its part C makes
// it needed.
TEST_F(RoadIdentStatements, EmptyRealPitZWithoutStatementsIsReported) {
    Zeznanie(rroPodatnika, false);
    auto* rok = Info(kdPod)->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
    ASSERT_NE(R->RycoB->RycoBOsoby(kdPod)->AddPITB(), nullptr);
    auto* z = dynamic_cast<TPITZ*>(R->RycoZ->RycoZOsoby(kdPod)->AddPITZ());
    ASSERT_NE(z, nullptr);
    Przelicz(R);
    const QString niepotrzebny = QStringLiteral("albo niepotrzebnie dołączono do zestawu PIT/Z podatnika");
    // Comparing the optional with errLow fails both when the finding is missing and when its
    // weight differs.
    EXPECT_EQ(Waga(rok, niepotrzebny), errLow);
    // The statement stays unticked; the amount of 100 in the annex is the one change that makes
    // the finding go.
    z->PITZ_KwotaSplatyKredytuPodatkowego->SetValue(Currency::FromInt(100));
    Przelicz(R);
    EXPECT_FALSE(Waga(rok, niepotrzebny));
}

TEST_F(RoadIdentStatements, FiveYearStatementKeepsTheUsersValueOffPit36S) {
    Zeznanie(rroPodatnika, false);
    auto* piecLat = Info(kdPod)->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
    // The same two annexes tick the box on a PIT-36S in the first test, so the form variant is
    // what decides here.
    ASSERT_NE(R->RycoB->RycoBOsoby(kdPod)->AddPITB(), nullptr);
    ASSERT_NE(R->RycoZ->RycoZOsoby(kdPod)->AddPITZ(), nullptr);
    Przelicz(R);
    // An annex alone does not tick the statement on PIT-36.
    EXPECT_FALSE(piecLat->GetValue());
    piecLat->SetValue(true);
    Przelicz(R);
    EXPECT_TRUE(piecLat->GetValue());
    EXPECT_FALSE(piecLat->GetIsResultField());
}

TEST_F(RoadIdentStatements, TaxOfficeRefusedByTheEFilingSchema) {
    Zeznanie(rroPodatnika, false);
    auto* us = R->UrzadSkarbowy;
    const QString odmowa = QStringLiteral(
        "Schemat e-wysyłki nie umożliwia wysłania formularza z tym wybranym urzędem skarbowym.");
    // The refused office appears in two letter cases, so the comparison must ignore case,
    // including the Polish letters.
    const struct {
        const char* urzad;
        bool odmowa;
    } przypadki[] = {
        {"DRUGI MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE", true},
        {"Drugi Mazowiecki Urząd Skarbowy w Warszawie", true},
        {"Urząd Skarbowy Warszawa-Bemowo", false},
        {"", false},
    };
    // The finding is expected in both modes, so it must not depend on the check-all setting.
    for (bool wszystko : {true, false}) {
        R->GlobalSettings()->SetCheckAllErrors(wszystko);
        for (const auto& p : przypadki) {
            // A zero first character means the empty name, which is entered as an emptied box
            // instead of a typed empty text.
            if (*p.urzad)
                us->SetValue(QString::fromUtf8(p.urzad));
            else
                us->SetEmpty(true);
            // One form serves all the cases, so a recalculation also has to remove the finding
            // left by the refused office before it.
            Przelicz(R);
            const std::optional<TErrorWeight> w = Waga(us, odmowa);
            EXPECT_EQ(w.has_value(), p.odmowa) << p.urzad << " " << wszystko;
            if (w) {
                EXPECT_EQ(*w, errMid) << p.urzad;
            }
        }
    }
}

TEST_F(RoadIdentStatements, SpouseStatementTickedByTheUser) {
    const QString daneMalzonka = QStringLiteral("Wpisano dane małżonka w poz.");
    const struct {
        const char* opis;
        TEnumRodzajRozliczenia rodzaj;
        bool blad;
    } przypadki[] = {{"individual", rroPodatnika, true}, {"joint", rroMalzonkowRazem, false}};
    for (const auto& p : przypadki) {
        Zeznanie(p.rodzaj, false);
        // Info reads R, so it has to be called after Zeznanie has replaced the form for this case.
        TDodatkoweInformacjePodatnika* m = Info(kdMal);
        // Other revenue of the spouse: the foreign-pension statement has something to report when checked.
        R->DochodyStosunekPracy->Pozycja(kdMal)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(
            Currency::FromDouble(5000));
        // The order matters: pola[0] is compared below to pick out the foreign-pension statement,
        // which has one more check.
        const QList<TPFLogiczne*> pola{m->PIT36_InfDodat_PrzychWylacznieZEmerZagr,
                                       m->PIT36_InfDodat_RokZwolnienieArt44Ust7a,
                                       m->PIT36_InfDodat_5LatZwolnienieArt44Ust7a};
        for (TPFLogiczne* pole : pola) {
            pole->SetValue(true);
            Przelicz(R);
            const std::optional<TErrorWeight> w = Waga(pole, daneMalzonka);
            EXPECT_EQ(w.has_value(), p.blad) << p.opis << " " << pole->ClassName().toStdString();
            if (w) {
                EXPECT_EQ(*w, errMid) << p.opis;
            }
            // The foreign-pension statement is not checked further when it should stay empty.
            if (pole == pola[0]) {
                EXPECT_EQ(Waga(pole, QStringLiteral("Niepotrzebnie zaznaczono kwadrat w poz.")).has_value(),
                          !p.blad)
                    << p.opis;
            }
            // Unticking keeps one statement set at a time, so the next box is judged without the
            // previous one.
            pole->SetValue(false);
        }
        // Freed here because the next Zeznanie overwrites Z; setting it to null keeps TearDown
        // from freeing the last set again.
        Z->Free();
        Z = nullptr;
    }
}

} // namespace road_ident_statements_test
