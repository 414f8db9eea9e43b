/*
 * Checks ZmiennaFormularza, a yes/no answer that a box gives from two lists of class names: boxes
 * that answer yes on either form, and boxes that do so only on a PIT-36. Zbierz walks a node's
 * tree and indexes its boxes by class name, and the fixture does this once for the return. The
 * tests then change the form choice and ask the same boxes again without recalculating, so the
 * answer has to follow the choice directly. The last test checks the lists themselves.
 */
#include "calc/framework/amount_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_variant_form.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "kit/calc_test_kit.h"
#include "kit/scale_return_fixture.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace road_variant_vars_test {

// The first box of each class in the branch, keyed by class name.
void Zbierz(TFormNode* n, QHash<QString, TPoleFormularza*>& pola) {
    // Depth first, with a node entered before its children. A class can occur in both persons'
    // columns; the contains check keeps the first box met, so a later one does not replace it. The
    // starting node itself is not entered.
    for (int i = 0; i < n->ChildCount(); ++i) {
        TFormNode* c = n->GetChilds(i);
        if (auto* p = dynamic_cast<TPoleFormularza*>(c); p && !pola.contains(p->ClassName()))
            pola.insert(p->ClassName(), p);
        Zbierz(c, pola);
    }
}

class RoadVariantVars : public TZeznanieSkaliTest {
protected:
    RoadVariantVars() : TZeznanieSkaliTest(rroMalzonkowRazem) {}
    void SetUp() override {
        TZeznanieSkaliTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the walk would start from a return that may not have been created.
        if (HasFatalFailure()) return;
        Zbierz(R, Pola);
    }
    // Plain pointers into the return's tree, usable only while R exists.
    QHash<QString, TPoleFormularza*> Pola;
};

TEST_F(RoadVariantVars, AnswerFollowsTheListsAndTheFormChoice) {
    // Nigdy marks classes in neither list, many of them totals or parts whose names differ from a
    // listed one by a few letters.
    enum Rodzaj { Nigdy, Zawsze, TylkoPIT36 };
    const struct {
        const char* klasa;
        Rodzaj rodzaj;
    } przypadki[] = {
        {"TPIT36PIT37_PrzychSP", Zawsze},
        {"TPIT36PIT37_KosztyDzialOsob", Zawsze},
        {"TPIT36PIT37_ppKosztySPKwPoLimicie", Zawsze},
        {"TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw", Zawsze},
        // boxes of the PIT/WZ sums and art. 26i parts, each a class of its own over a shared template
        {"TPIT36_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36", Zawsze},
        {"TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7SPRZ", Zawsze},
        {"TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG", Zawsze},
        {"TPIT36_StratyZLatUbieglychDzieciNajem", Zawsze},
        {"TPIT36_StratyZLatUbieglychSprzPrzetProdRoslZwierz", Zawsze},
        {"TPIT36_PrzychDG", TylkoPIT36},
        {"TPIT36_ZalDG", TylkoPIT36},
        {"TPIT36_PrzychNajem", TylkoPIT36},
        {"TPIT36_ppPrzychSPZagr", TylkoPIT36},
        {"TPIT36_StratyZLatUbieglychSP", TylkoPIT36},
        {"TPIT36_StratyZLatUbieglychOgol", TylkoPIT36},
        {"TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy", TylkoPIT36},
        {"TPIT36_PrzychDzialNierejestrArt20Ust1ba", TylkoPIT36},
        {"TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG", TylkoPIT36},
        {"TPIT36PIT37_RazemPrzych", Nigdy},
        {"TPIT36_DochodDzialNierejestrArt20Ust1ba", Nigdy},
        {"TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy", Nigdy},
        {"TPIT36_ppStratyZLatUbieglychDzieciNajem", Nigdy},
        // the total of the art. 26i parts is not one of the listed per-activity boxes
        {"TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7", Nigdy},
    };
    // The states follow on from each other. The third keeps the S flag while the main choice moves
    // to PIT-37; the fourth clears the flag through the second choice and must still answer as
    // PIT-37, because only the main choice decides.
    const struct {
        const char* stan;
        std::function<void()> ustaw;
        bool pit36;
    } stany[] = {
        {"PIT-36", [] {}, true},
        {"PIT-36S", [&] { R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true); }, true},
        // the S flag alone does not make a PIT-36
        {"PIT-37 with the S flag", [&] { R->PITSkala_CzymJestem->JestemPIT37->SetValue(true); }, false},
        {"PIT-37", [&] { R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true); }, false},
        {"back to PIT-36", [&] { R->PITSkala_CzymJestem->JestemPIT36->SetValue(true); }, true},
    };
    for (const auto& s : stany) {
        s.ustaw();
        for (const auto& p : przypadki) {
            TPoleFormularza* pole = Pola.value(QString::fromLatin1(p.klasa));
            // value() gives null for a name the walk did not find, so a misspelt or missing class
            // ends the test here.
            ASSERT_NE(pole, nullptr) << p.klasa;
            const bool oczekiwane = p.rodzaj == Zawsze || (p.rodzaj == TylkoPIT36 && s.pit36);
            EXPECT_EQ(pole->ZmiennaFormularza(), oczekiwane) << s.stan << " " << p.klasa;
        }
    }
}

TEST_F(RoadVariantVars, SameAnswerInTheOtherPersonsColumn) {
    auto* dg = R->DochodyDG->Pozycja(kdMal);
    // Pola holds just the first box of each class, so the spouse's boxes need a walk of their own
    // from that person's column.
    QHash<QString, TPoleFormularza*> pola;
    Zbierz(dg, pola);
    ASSERT_TRUE(pola.contains(QStringLiteral("TPIT36_PrzychDG")));
    EXPECT_TRUE(pola.value(QStringLiteral("TPIT36_PrzychDG"))->ZmiennaFormularza());
    R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    EXPECT_FALSE(pola.value(QStringLiteral("TPIT36_PrzychDG"))->ZmiennaFormularza());
}

TEST_F(RoadVariantVars, ListedClassOutsideTheReturnAnswersFalse) {
    // a box whose class name the return lists, but which no form holds
    class TPIT36PIT37_PrzychSP : public TKwota2Nieujemna {
    public:
        using TKwota2Nieujemna::TKwota2Nieujemna;
    };
    auto* poza = TFormNode::CreateObj<TPIT36PIT37_PrzychSP>(Z);
    // Makes sure that the name matches the list. Otherwise the false below could come from an
    // unlisted name instead of from the box's place outside a form.
    ASSERT_EQ(poza->ClassName(), QStringLiteral("TPIT36PIT37_PrzychSP"));
    EXPECT_FALSE(poza->ZmiennaFormularza());
    poza->Free();
}

TEST(RoadVariantVarsTable, HoldsTheTwoListsOfDistinctNames) {
    // The argument selects the list: false gives the classes that answer on either form, true
    // those limited to PIT-36.
    const QStringList zawsze = KlasyZmiennychFormularza(false);
    const QStringList pit36 = KlasyZmiennychFormularza(true);
    // a name repeated in or across the lists would collapse in the table
    EXPECT_EQ(zawsze.size(), 45);
    EXPECT_EQ(pit36.size(), 114);
    const QSet<QString> wszystkie(zawsze.begin(), zawsze.end());
    EXPECT_FALSE(wszystkie.intersects(QSet<QString>(pit36.begin(), pit36.end())));
    for (const QStringList* l : {&zawsze, &pit36})
        for (const QString& k : *l)
            EXPECT_TRUE(k.startsWith(QStringLiteral("TPIT36"))) << k.toStdString();
}

} // namespace road_variant_vars_test
