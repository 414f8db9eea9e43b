/*
 * Exercises the PIT/2K annex on a PIT-37: its tree, the checks of years and amounts, the signature
 * reminder and the adding of an annex through a list. Tests type values into the boxes of K, run
 * Przelicz and then look for a fragment of the message on the box concerned. A second return, the
 * spouse's, shows how the signature nodes depend on the owner of the return.
 */
#include "annexes_fixture_pitd.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/place_boxes.h"

namespace pit2k_test {

using namespace pitd_fixture;

class Pit2K : public AnnexSet {
protected:
    // The PIT/D is added before the PIT/2K, and the spouse's return further down keeps the same
    // order. A fatal failure in SetUp keeps the test body from running, so the tests use R and K
    // without a null check.
    void SetUp() override {
        R = Zeznanie(rroPodatnika, 37);
        ASSERT_NE(R, nullptr);
        ASSERT_NE(PITD(R), nullptr);
        K = PIT2K(R);
        ASSERT_NE(K, nullptr);
    }
    TPITSkala* R = nullptr;
    TPIT2K* K = nullptr;
};

TEST_F(Pit2K, AnnexTreeAndCaption) {
    EXPECT_EQ(K->GetCaption(), "PIT-2K");
    EXPECT_EQ(K->GetVersion(), "8b");
    QStringList klasy;
    for (int i = 0; i < K->ChildCount(); ++i)
        klasy << K->GetChilds(i)->ClassName();
    // The order counts too: moving a child fails this check just as dropping one does.
    EXPECT_EQ(klasy, (QStringList{"TPIT2K_DaneIdentyfikacyjneMalzonkow", "TPIT2K_RodzajInwestycji",
                                  "TPIT2K_PoniesioneWydatki", "TPIT2K_PoniesioneWydatkiVAT",
                                  "TPIT2K_RokRozpoczeciaBudowy", "TPIT2K_RokZakonczeniaBudowy",
                                  "TPIT2K_RokKredytu", "TPIT2K_KwotaKredytu", "TPIT2K_PodpisyMalzonkow",
                                  "TPIT2K_ImieNazwiskoPelnomocnika", "TIdDaneDoStopk"}));
    EXPECT_EQ(K->PIT2K_RodzajInwestycji->EnumCount(), 4);
    EXPECT_EQ(K->PIT2K_RodzajInwestycji->GetCaption(), "Rodzaj inwestycji");
}

TEST_F(Pit2K, LoanYearRange) {
    // The values sit on both sides of each limit: 2001 and 2007 are just outside and reported,
    // 2002 and 2006 are the limits themselves and accepted.
    const struct {
        int rok;
        bool zgloszony;
    } przypadki[] = {{2001, true}, {2002, false}, {2006, false}, {2007, true}};
    for (const auto& p : przypadki) {
        K->PIT2K_RokKredytu->SetValue(p.rok);
        Przelicz(K);
        EXPECT_EQ(Zawiera(K->PIT2K_RokKredytu, "nie zawiera się w przedziale 2002-2006"), p.zgloszony)
            << p.rok;
    }
    // An empty year brings the message about a missing year. The same pass also reports boxes this
    // test never filled, and the missing kind of investment shows on one of the options, not on
    // the group.
    K->PIT2K_RokKredytu->SetEmpty(true);
    Przelicz(K);
    EXPECT_TRUE(Zawiera(K->PIT2K_RokKredytu, "Nie podano roku udzielenia kredytu mieszkaniowego."));
    EXPECT_TRUE(Zawiera(K->PIT2K_KwotaKredytu, "Nie podano kwoty udzielonego kredytu mieszkaniowego."));
    EXPECT_TRUE(Zawiera(K->PIT2K_PoniesioneWydatki, "Nie podano kwoty łącznych wydatków"));
    EXPECT_TRUE(
        Zawiera(K->PIT2K_RodzajInwestycji->BudowaBudynkuMieszkaln, "Nie określono rodzaju inwestycji"));
}

TEST_F(Pit2K, ConstructionYearsRequiredForConstructionKindsOnly) {
    // Both years are empty throughout the first two steps. Buying a new building or flat leaves
    // them optional, while extending or converting one makes both required.
    K->PIT2K_RodzajInwestycji->ZakupNowoWybudowBudynMieszkLubLokMieszk->SetValue(true);
    Przelicz(K);
    EXPECT_FALSE(Zawiera(K->PIT2K_RokRozpoczeciaBudowy, "Nie podano roku rozpoczęcia inwestycji."));
    EXPECT_FALSE(Zawiera(K->PIT2K_RokZakonczeniaBudowy, "Nie podano roku zakończenia inwestycji."));
    K->PIT2K_RodzajInwestycji->NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->SetValue(true);
    Przelicz(K);
    EXPECT_TRUE(Zawiera(K->PIT2K_RokRozpoczeciaBudowy, "Nie podano roku rozpoczęcia inwestycji."));
    EXPECT_TRUE(Zawiera(K->PIT2K_RokZakonczeniaBudowy, "Nie podano roku zakończenia inwestycji."));
    // The same year for start and end is accepted; 2003 after a start in 2004 is not.
    K->PIT2K_RokRozpoczeciaBudowy->SetValue(2004);
    K->PIT2K_RokZakonczeniaBudowy->SetValue(2004);
    Przelicz(K);
    EXPECT_FALSE(Zawiera(K->PIT2K_RokZakonczeniaBudowy, "jest wcześniejszy"));
    K->PIT2K_RokZakonczeniaBudowy->SetValue(2003);
    Przelicz(K);
    EXPECT_TRUE(Zawiera(K->PIT2K_RokZakonczeniaBudowy, "jest wcześniejszy"));
    // The shared year check comes first.
    K->PIT2K_RokZakonczeniaBudowy->SetValue(20050);
    Przelicz(K);
    EXPECT_TRUE(Zawiera(K->PIT2K_RokZakonczeniaBudowy, "Wprowadzony rok nie jest prawidłowy."));
}

TEST_F(Pit2K, InvoicedExpensesAboveTotalAreReported) {
    K->PIT2K_PoniesioneWydatki->SetValue(Zl(1000));
    K->PIT2K_PoniesioneWydatkiVAT->SetValue(Zl(1000));
    Przelicz(K);
    EXPECT_FALSE(Zawiera(K->PIT2K_PoniesioneWydatkiVAT, "Podano wyższą kwotę"));
    // One grosz over the total is enough for the finding, while equal amounts pass.
    K->PIT2K_PoniesioneWydatkiVAT->SetValue(Zl(1000.01));
    Przelicz(K);
    EXPECT_TRUE(Zawiera(K->PIT2K_PoniesioneWydatkiVAT, "Podano wyższą kwotę"));
}

TEST_F(Pit2K, SignatureReminderForThePersonOfTheNode) {
    TPIT2K_PodpisOsobyFizycznej* p = K->PIT2K_PodpisyMalzonkow->GetPodpis(kdPod);
    Przelicz(K);
    // An empty signature box brings no reminder; it appears once something is typed, and its
    // wording follows the person of the node.
    EXPECT_TRUE(Teksty(p->PIT2K_Podpis).isEmpty());
    p->PIT2K_Podpis->SetValue(QStringLiteral("x"));
    Przelicz(K);
    EXPECT_EQ(Teksty(p->PIT2K_Podpis),
              QStringList{"Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis."});
    // On the spouse's own annex the first node is the spouse's.
    TPITSkala* mal = Zeznanie(rroMalzonkowOsobno, 37, kdMal);
    ASSERT_NE(PITD(mal), nullptr);
    TPIT2K* k2 = PIT2K(mal);
    ASSERT_NE(k2, nullptr);
    // Here kdPod picks the first signature node, not a person: on the spouse's return that node
    // belongs to kdMal, though its caption still reads "Dane podatnika". PodpisOsoby searches by
    // the person and arrives at the same node.
    TPIT2K_PodpisOsobyFizycznej* pierwszy = k2->PIT2K_PodpisyMalzonkow->GetPodpis(kdPod);
    EXPECT_EQ(pierwszy->GetCaption(), "Dane podatnika");
    EXPECT_EQ(pierwszy->GetKogoDane(), kdMal);
    EXPECT_EQ(k2->PIT2K_PodpisyMalzonkow->PodpisOsoby(kdMal), pierwszy);
    pierwszy->PIT2K_Podpis->SetValue(QStringLiteral("x"));
    Przelicz(k2);
    EXPECT_EQ(Teksty(pierwszy->PIT2K_Podpis),
              QStringList{"Na formularzu papierowym małżonek powinien złożyć własnoręczny podpis."});
}

TEST_F(Pit2K, ListAddsAnnexUnderItsCaption) {
    // The list is built by hand under its own node, apart from the one SetUp used on the return,
    // so it starts empty and the count after one call is 1.
    TFormNode* wezel = TFormNode::CreateObj<TFormulKogoData>(R, kdPod, true, QStringLiteral("test"), true);
    auto* lista = TFormNode::CreateObj<TRyco2K>(wezel, QString(), true);
    TPIT2K* a = lista->AddPIT2K();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(lista->Count(), 1);
    EXPECT_EQ(a->GetCaption(), "PIT-2K");
    EXPECT_EQ(a->GetKogoDane(), kdPod);
}

} // namespace pit2k_test
