// The controlled-foreign-entity return and its PIT/CFI annexes: the trees, the income and tax chain,
// the annex figures and rows, the checks by the entity's kind and a save and load through the set's XML.
#include "cfc_fixture.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitcfc.h"
#include "calc/y2022/capital-foreign/pitcfi.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"

#include <QDate>

namespace cfc_test {
namespace {

using Ex2022::UPITCFC::TPITCFC;
using Ex2022::UPITCFI::TPITCFI;

// Copies the text of each finding held by this node itself, in order. Tests use the list in two
// ways: contains() compares a whole message exactly, and a joined list is printed when an
// expectation fails.
QStringList Bledy(TFormNode* pNode) {
    QStringList l;
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        l << pNode->GetErrors()->GetError(i)->GetText();
    return l;
}
// The finding whose text starts so, or nullptr.
TError* Blad(TFormNode* pNode, const QString& pPoczatek) {
    // The match is by prefix, so a test can skip the part of a message that varies, and the first
    // match wins. A text that begins differently, even by one character, counts as no finding.
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        if (pNode->GetErrors()->GetError(i)->GetText().startsWith(pPoczatek))
            return pNode->GetErrors()->GetError(i);
    return nullptr;
}
// Counts the findings with the given prefix, for checks where the number matters and not just the
// presence.
int LiczbaBledow(TFormNode* pNode, const QString& pPoczatek) {
    int n = 0;
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        if (pNode->GetErrors()->GetError(i)->GetText().startsWith(pPoczatek)) ++n;
    return n;
}

// The fixture adds shortcuts for the return under test: one to add it to a set, one to choose the
// entity's kind, and two to fill an annex so that its income can be worked out by hand.
class PitCfc : public Cfc {
protected:
    TPITCFC* CFC(TZestawFormularzy* z) { return Dodaj<TPITCFC>(z, "TPITCFC"); }
    // n is the option's number as printed, counted from 1, while GetItems counts from 0, so Pkt(f,
    // 4) ticks item 3. It only ticks: a test that changes the kind first unticks the old option
    // itself.
    static void Pkt(TPITCFC* f, int n) {
        f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(n - 1)->SetValue(true);
    }
    // A first annex whose entity earns pNaDzien a day (box 14), and one row of pDni days at pProcent %.
    static TPITCFI* Pierwszy(TPITCFC* f, double pNaDzien, int pDni, double pProcent) {
        // Revenue is the daily amount times 365 over 365 days with no costs, so the division gives
        // back pNaDzien exactly. Pierwszy(f, 100, 100, 100) types 36500, which gives 100 a day and
        // 100 × 100 days × 100 % = 10000 in row 0. It has to be called before other annexes are
        // added, because the day income is computed on the first annex only.
        TPITCFI* a = f->PITCFIy->AddPITCFI();
        a->PrzychZagrJednKontrol->SetValue(Zl(pNaDzien * 365));
        a->LiczbaDniZJK->SetValue(365);
        Wiersz(a, 0, pDni, pProcent);
        return a;
    }
    // pWiersz counts from 0. Both values are needed: a row with days but no share keeps its income
    // empty, as FirstAnnexFigures shows.
    static void Wiersz(TPITCFI* a, int pWiersz, int pDni, double pProcent) {
        a->Wiersze[pWiersz]->LiczbaDniWOkresWykaz->SetValue(pDni);
        a->Wiersze[pWiersz]->PrawoPodatDoUczesWZyskZJK->SetValue(pProcent);
    }
};

// Pins the structure that the other tests and the saved XML depend on: the order and class of
// children, the option counts and the sizes of the lists of boxes.
TEST_F(PitCfc, TreesOfTheReturnAndTheAnnex) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(z->AddForm(QStringLiteral("TPITCFC"), kdPod), nullptr) << "a person may file several";
    // The position in this array is the expected child index, so inserting or moving a child in
    // the return means changing the same place here.
    const char* const dzieci[] = {"TPFTekst",
                                  "TPITCFC_DataOd",
                                  "TPITCFC_DataDo",
                                  "TPITCFC_US",
                                  "TCelZlozeniaFormularza",
                                  "TRodzajKorekty",
                                  "TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania",
                                  "TPITCFC_ZagrJednKontrolowana",
                                  "TPITCFC_PodatekNaleznyDoZaplaty",
                                  "TOPP",
                                  "TPITCFC_InneInformacje",
                                  "TPITCFC_PodpisPodatnika",
                                  "TPITCFC_ImieNazwisPodpisUprawnZaPodatn",
                                  "TPITCFC_ZJKProwadzWTymPanstwIstotRzeczywDG",
                                  "TPITCFC_RzeczywDGSpelnPrzeslan",
                                  "TPITCFC_WskazInnychPrzeslanekPozwUzn",
                                  "TPITCFC_KwOdpowDochZJKArt30fUst5",
                                  "TPITCFC_DywidOtrzymOdZJK",
                                  "TPITCFC_DochZOdplatZbycUdziaWZJK",
                                  "TPITCFC_KwArt30fUst6NieodWLatPoprz",
                                  "TPITCFC_DochPoOdlicz",
                                  "TPITCFC_KwDoOdliczWNastep5Lat",
                                  "TPITCFC_PodstObliczPodatk",
                                  "TPITCFC_ObliczPodatArt30fUst1",
                                  "TPITCFC_PodatZaplacPrzezJednZalezn",
                                  "TPITCFC_PodatZaplacPrzezZJK",
                                  "TIdDaneDoStopk",
                                  "TPITCFC_IloscPITCFI",
                                  "TPITCFIy",
                                  "TORDZUy",
                                  "TUSPWy"};
    // An ASSERT, because the loop below reads 31 children by index and must not run on a shorter
    // tree.
    ASSERT_EQ(f->ChildCount(), 31);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(f->GetChilds(i)->ClassName(), QLatin1String(dzieci[i])) << i;
    EXPECT_EQ(f->ZagrJednKontrolowana->ChildCount(), 12);
    EXPECT_EQ(f->ZagrJednKontrolowana->GetChilds(11)->ClassName(), QStringLiteral("TNrLokalu"));
    // The entity's country must not follow the person's country. SavedAnnexesAreRebuilt checks the
    // effect: the entity stays in CYPR while the person's address does not take that value.
    EXPECT_FALSE(f->ZagrJednKontrolowana->Kraj->Synchronization());
    EXPECT_EQ(f->ZagrJednKontrolowana->ZagrJednKontrolOKtorejMowaW->EnumCount(), 8);
    EXPECT_EQ(f->ZagrJednKontrolowana->WZagrJednKontrolPodatnJest->GetItems(2)->ClassName(),
              QStringLiteral("TArt30fUst2b"));
    EXPECT_EQ(f->RzeczywDGSpelnPrzeslan->EnumCount(), 6);
    // The grounds form a set and not a single choice, so several may be ticked at once;
    // ReturnChecks ticks two of them.
    EXPECT_TRUE(f->RzeczywDGSpelnPrzeslan->IsSet());
    EXPECT_EQ(f->GetCaption(), QStringLiteral("PIT-CFC"));
    EXPECT_EQ(f->Version(), QStringLiteral("2"));
    EXPECT_TRUE(f->SymbolFormularza().isEmpty());
    EXPECT_EQ(f->PITCFIy->Count(), 0);
    EXPECT_EQ(f->KomunikatOgolnyListaPol().size(), 20);

    // The annex is checked at chosen indexes only: the identification data first, the day income
    // at 14, the period total at 22 and the footer last at 45.
    TPITCFI* a = f->PITCFIy->AddPITCFI();
    ASSERT_EQ(a->ChildCount(), 46);
    EXPECT_EQ(a->GetChilds(0)->ClassName(),
              QStringLiteral("TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"));
    EXPECT_EQ(a->GetChilds(14)->ClassName(), QStringLiteral("TPITCFI_DochZagrJednKontrolPrzypNa1Dzien"));
    EXPECT_EQ(a->GetChilds(15)->ClassName(), QStringLiteral("TPITCFI_DaneOUdzialWZJK"));
    EXPECT_EQ(a->GetChilds(22)->ClassName(), QStringLiteral("TPITCFI_KwOdpDochZJKPropDoOkres"));
    EXPECT_EQ(a->GetChilds(45)->ClassName(), QStringLiteral("TIdDaneDoStopk"));
    EXPECT_EQ(a->Wiersze[6]->ChildCount(), 10);
    EXPECT_EQ(a->GetCaption(), QStringLiteral("PIT/CFI"));
    EXPECT_TRUE(a->Version().isEmpty());
    EXPECT_EQ(a->ListaPol().size(), 35);
    // The annex reaches its return through this link; the entity's kind, the copied dates and the
    // entity's name come from there.
    EXPECT_EQ(a->PITCFC(), f);
}

// Follows one return through the chain: annex income, minus dividends, minus the sales gain, minus
// the earlier years' amount, then the base, the tax and the amount due. Each step changes only
// some of the inputs, so the later figures rely on what earlier steps typed.
TEST_F(PitCfc, IncomeDeductionsAndTax) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    // nothing typed and no real activity: the tax chain reads 0
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // An empty box and a box holding 0 are different results here. The income boxes stay empty
    // without an annex, while the base, the tax and the amount due are filled with 0, so both
    // GetValue and GetEmpty are checked.
    EXPECT_TRUE(f->KwOdpowDochZJK->GetEmpty());
    EXPECT_TRUE(f->DochPoOdlicz->GetEmpty());
    EXPECT_EQ(f->PodstObliczPodatk->GetValue(), Zl(0));
    EXPECT_FALSE(f->PodstObliczPodatk->GetEmpty());
    EXPECT_EQ(f->ObliczPodatArt30fUst1->GetValue(), Zl(0));
    EXPECT_FALSE(f->PodatekNaleznyDoZaplaty->GetEmpty());
    EXPECT_EQ(f->PodatekNaleznyDoZaplaty->GetValue(), Zl(0));
    EXPECT_TRUE(f->IloscPITCFI->GetEmpty());

    // 35 from the annex: 100 zł a day × 100 days × 100 %
    Pkt(f, 1);
    Pierwszy(f, 100, 100, 100);
    // These two deductions set the limit for the third: 10000 − 2000 − 1000 leaves 7000, so the
    // 9000 typed next is too much by 2000.
    f->DywidOtrzymOdZJK->SetValue(Zl(2000));
    f->DochZOdplatZbycUdzia->SetValue(Zl(1000));
    f->ppKwArt30fUst6->SetValue(Zl(9000));
    // Przelicz with true recalculates in check-all mode, which also reports what is missing or
    // incomplete. PrzeliczBezSprawdzaniaWszystkiego recalculates without those findings.
    Przelicz(z, true);
    EXPECT_EQ(f->KwOdpowDochZJK->GetValue(), Zl(10000));
    // The typed amount and the amount used are two boxes: 9000 is entered in ppKwArt30fUst6 and
    // the cut figure of 7000 appears in KwArt30fUst6. The finding about the correction sits on the
    // typed box.
    EXPECT_EQ(f->KwArt30fUst6->GetValue(), Zl(7000));
    EXPECT_NE(Blad(f->ppKwArt30fUst6, QStringLiteral("Skorygowano kwotę w poz.")), nullptr)
        << Bledy(f->ppKwArt30fUst6).join(u'|').toStdString();
    // 10000 − 2000 − 1000 − 7000 is exactly 0, and the box is filled with it. Nothing is left over
    // to carry forward either.
    EXPECT_EQ(f->DochPoOdlicz->GetValue(), Zl(0));
    EXPECT_FALSE(f->DochPoOdlicz->GetEmpty());
    EXPECT_EQ(f->KwDoOdliczWNastep5Lat->GetValue(), Zl(0));
    EXPECT_EQ(f->IloscPITCFI->GetValue(), 1);
    // within the limit the typed amount stays, with no finding
    f->ppKwArt30fUst6->SetValue(Zl(500));
    Przelicz(z, true);
    EXPECT_EQ(f->KwArt30fUst6->GetValue(), Zl(500));
    EXPECT_EQ(Blad(f->ppKwArt30fUst6, QStringLiteral("Skorygowano kwotę w poz.")), nullptr);
    // 10000 − 2000 − 1000 − 500 = 6500, and 19 % of that is 1235.
    EXPECT_EQ(f->DochPoOdlicz->GetValue(), Zl(6500));
    EXPECT_EQ(f->PodstObliczPodatk->GetValue(), Zl(6500));
    EXPECT_EQ(f->ObliczPodatArt30fUst1->GetValue(), Zl(1235));
    f->PodatZaplacPrzezJednZalezn->SetValue(Zl(200.40));
    f->PodatZaplacPrzezZJK->SetValue(Zl(100));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 1235 − 200.40 − 100 = 934.60, which becomes 935: the amount due is in whole złoty although
    // the tax paid is entered in grosze.
    EXPECT_EQ(f->PodatekNaleznyDoZaplaty->GetValue(), Zl(935));
    f->PodatZaplacPrzezZJK->SetValue(Zl(5000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The tax paid elsewhere, 5200.40, exceeds the 1235 due. The result stops at 0 and does not
    // turn negative.
    EXPECT_EQ(f->PodatekNaleznyDoZaplaty->GetValue(), Zl(0));

    // the base is box 39 in whole złoty, the tax 19 % of it in grosze
    f->DywidOtrzymOdZJK->SetEmpty(true);
    f->DochZOdplatZbycUdzia->SetEmpty(true);
    f->ppKwArt30fUst6->SetEmpty(true);
    f->PITCFIy->RemoveItem(0);
    Pierwszy(f, 12345, 1, 100);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->KwArt30fUst6->GetEmpty());
    EXPECT_EQ(f->PodstObliczPodatk->GetValue(), Zl(12345));
    // 19 % of 12345 is 2345.55. The grosze survive here, since the rounding to whole złoty comes
    // only with the base and the amount due.
    EXPECT_EQ(f->ObliczPodatArt30fUst1->GetValue(), Zl(2345.55));

    // a real activity leaves the base and the tax empty
    f->ZJKProwadzIstotRzeczywDG->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PodstObliczPodatk->GetEmpty());
    EXPECT_TRUE(f->ObliczPodatArt30fUst1->GetEmpty());
    EXPECT_EQ(f->KwOdpowDochZJK->GetValue(), Zl(12345)) << "computed whatever box 32 says";
}

// A sales gain with no income to set it against: 0 − 500 would be −500, so the income after
// deductions reads 0 and the 500 that was not used goes to the amount for the next five years.
TEST_F(PitCfc, SalesGainWithoutAnnexCarriesForward) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    f->DochZOdplatZbycUdzia->SetValue(Zl(500));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->KwOdpowDochZJK->GetEmpty());
    EXPECT_EQ(f->DochPoOdlicz->GetValue(), Zl(0));
    EXPECT_EQ(f->KwDoOdliczWNastep5Lat->GetValue(), Zl(500));
    // an amount typed into box 35 without an annex is reported
    f->KwOdpowDochZJK->SetValue(Zl(300));
    f->KwOdpowDochZJK->SetCalcLockByUser(true);
    Przelicz(z, true);
    EXPECT_NE(Blad(f->KwOdpowDochZJK, QStringLiteral("Nie załączono załącznika(-ów) PIT/CFI.")), nullptr)
        << Bledy(f->KwOdpowDochZJK).join(u'|').toStdString();
}

// Compares two returns in the same set that differ only in whether the second annex is enabled,
// which shows that the sum and the count both skip a disabled annex.
TEST_F(PitCfc, OnlyEnabledAnnexesBringIncomeAndCount) {
    TZestawFormularzy* z = Zestaw();
    // two annexes; the second one disabled from the start on request
    auto zwrot = [&](bool pDrugiWylaczony) {
        TPITCFC* f = CFC(z);
        Pkt(f, 2);
        // The first annex gives 10 × 30 days × 50 % = 150. The second one gets only a row, 20 days
        // at 100 %, so its income has to come from the first annex's 10 a day: 200.
        Pierwszy(f, 10, 30, 50);
        TPITCFI* b = f->PITCFIy->AddPITCFI();
        Wiersz(b, 0, 20, 100);
        // Disabled before the first recalculation, so the annex never adds to the totals, as
        // opposed to being taken out of them later.
        if (pDrugiWylaczony) b->SetEnabled(false);
        return f;
    };
    TPITCFC* f = zwrot(false);
    TPITCFC* g = zwrot(true);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(g, nullptr);
    // A single pass computes both returns. Each one must sum its own annexes only: 150 + 200 for f
    // and 150 for g.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // GetItem is cast because the list hands out its items as a more general type; each item here
    // was made by AddPITCFI.
    auto* a = static_cast<TPITCFI*>(f->PITCFIy->GetItem(0));
    auto* b = static_cast<TPITCFI*>(f->PITCFIy->GetItem(1));
    EXPECT_EQ(a->KwOdpDochZJKPropDoOkres->GetValue(), Zl(150));
    EXPECT_EQ(b->KwOdpDochZJKPropDoOkres->GetValue(), Zl(200))
        << "a further annex uses the first one's day income";
    EXPECT_EQ(f->KwOdpowDochZJK->GetValue(), Zl(350));
    EXPECT_EQ(f->IloscPITCFI->GetValue(), 2);
    EXPECT_EQ(g->KwOdpowDochZJK->GetValue(), Zl(150));
    EXPECT_EQ(g->IloscPITCFI->GetValue(), 1);
    // a typed count that differs
    g->IloscPITCFI->SetValue(3);
    g->IloscPITCFI->SetCalcLockByUser(true);
    Przelicz(z, true);
    EXPECT_TRUE(
        Bledy(g->IloscPITCFI)
            .contains(QStringLiteral("Podano liczbę załączników niezgodną z ilością faktycznie załączonych "
                                     "PIT/CFI do tego PIT-CFC.")));
}

// Covers what an annex takes from its return and its place in the list: its number, the year's
// start date and the entity's name.
TEST_F(PitCfc, AnnexNumberAndEntityCopies) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    f->DataOd->SetDate(QDate(2022, 4, 1));
    f->ZagrJednKontrolowana->NazwaZagrJednKontrolow->SetValue(QStringLiteral("Alfa Ltd"));
    // Keeps the pointers from AddPITCFI so that annexes can be read by position. After the
    // removals below only the first five are used.
    std::vector<TPITCFI*> zal;
    zal.push_back(f->PITCFIy->AddPITCFI());
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The number has the form position/total, two digits each. The total is part of it, so adding
    // an annex changes the number of those already there: "01/01" becomes "01/12" after eleven
    // more.
    EXPECT_EQ(zal[0]->NrZalacznika->GetValue(), QStringLiteral("01/01"));
    for (int i = 1; i < 12; ++i)
        zal.push_back(f->PITCFIy->AddPITCFI());
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(zal[2]->NrZalacznika->GetValue(), QStringLiteral("03/12"));
    EXPECT_EQ(zal[11]->NrZalacznika->GetValue(), QStringLiteral("12/12"));
    EXPECT_EQ(zal[0]->DataOd->GetDate(), QDate(2022, 4, 1));
    EXPECT_TRUE(zal[1]->DataOd->GetEmpty()) << "only the first annex copies the year";
    // The end date was never typed on the return, so the copy is empty as well.
    EXPECT_TRUE(zal[0]->DataDo->GetEmpty());
    // The entity's name, unlike the year, is copied to a further annex too.
    EXPECT_EQ(zal[5]->PelnaNazwaZagrJednKontrol->GetValue(), QStringLiteral("Alfa Ltd"));
    EXPECT_TRUE(zal[0]->NrZalacznika01());
    EXPECT_FALSE(zal[1]->NrZalacznika01());

    // typed numbers: a bad format, and a good format that differs
    for (int i = 11; i >= 5; --i)
        f->PITCFIy->RemoveItem(i);
    ASSERT_EQ(f->PITCFIy->Count(), 5);
    const QString format = QStringLiteral("Nieprawidłowy format danych");
    const QString rozne = QStringLiteral("Podano liczbę składanych załączników PIT/CFI niezgodną");
    zal[2]->NrZalacznika->SetValue(QStringLiteral("1/3"));
    // The lock stays on for the rest of the test, so the second typed number is kept too without
    // locking again.
    zal[2]->NrZalacznika->SetCalcLockByUser(true);
    Przelicz(z, true);
    EXPECT_NE(Blad(zal[2]->NrZalacznika, format), nullptr);
    // Two digits on each side pass the format check, but this is the third of five annexes, so the
    // number should read "03/05". The two findings exclude each other: the format one must be gone
    // before the difference is reported.
    zal[2]->NrZalacznika->SetValue(QStringLiteral("01/03"));
    Przelicz(z, true);
    EXPECT_EQ(Blad(zal[2]->NrZalacznika, format), nullptr);
    ASSERT_NE(Blad(zal[2]->NrZalacznika, rozne), nullptr)
        << Bledy(zal[2]->NrZalacznika).join(u'|').toStdString();
    EXPECT_EQ(Blad(zal[2]->NrZalacznika, rozne)->GetWeight(), errMid);
}

// Works through the entity's figures on the first annex and shows which of them a further annex
// may compute: its own rows and their total, nothing else.
TEST_F(PitCfc, FirstAnnexFigures) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    Pkt(f, 1);
    TPITCFI* a = f->PITCFIy->AddPITCFI();
    TPITCFI* b = f->PITCFIy->AddPITCFI();
    // Costs above revenue, 1000 − 1500, give an income of 0, not −500 and not an empty box. An
    // income of 0 in turn leaves the day income empty.
    a->PrzychZagrJednKontrol->SetValue(Zl(1000));
    a->KosztUzyskPrzychZagrJednKontrol->SetValue(Zl(1500));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(a->DochZagrJednKontrol->GetEmpty());
    EXPECT_EQ(a->DochZagrJednKontrol->GetValue(), Zl(0));
    EXPECT_TRUE(a->DochZagrJednKontrolPrzypNa1Dzien->GetEmpty()) << "box 13 = 0";
    a->KosztUzyskPrzychZagrJednKontrol->SetEmpty(true);
    a->PrzychZagrJednKontrol->SetValue(Zl(36500));
    // A typed 0 is a possible input and must not be divided by. The income of 36500 is now there,
    // so only the day count can explain the empty result.
    a->LiczbaDniZJK->SetValue(0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(a->DochZagrJednKontrolPrzypNa1Dzien->GetEmpty()) << "0 days";
    a->LiczbaDniZJK->SetValue(365);
    // 36500 / 365 is 100 a day, and 100 × 10 days × 12.5 % = 125. The share is not limited to
    // whole percent.
    Wiersz(a, 0, 10, 12.5);
    // Row 1 gets days but no share. Its income stays empty and adds nothing, so the annex total
    // remains 125.
    a->Wiersze[1]->LiczbaDniWOkresWykaz->SetValue(5);
    // Row 3 is filled while rows 0 to 2 are blank, so rows need not be filled from the top. 1 day
    // × the first annex's 100 × 50 % = 50.
    Wiersz(b, 3, 1, 50);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(a->DochZagrJednKontrolPrzypNa1Dzien->GetValue(), Zl(100));
    EXPECT_EQ(a->Wiersze[0]->DochPrzypNaPodatZZJK->GetValue(), Zl(125));
    EXPECT_TRUE(a->Wiersze[1]->DochPrzypNaPodatZZJK->GetEmpty()) << "no share in the row";
    EXPECT_EQ(a->KwOdpDochZJKPropDoOkres->GetValue(), Zl(125));
    EXPECT_EQ(b->Wiersze[3]->DochPrzypNaPodatZZJK->GetValue(), Zl(50));
    EXPECT_EQ(b->KwOdpDochZJKPropDoOkres->GetValue(), Zl(50));
    EXPECT_FALSE(NiePuste(b->Wiersze[0]->DochPrzypNaPodatZZJK));
    // a further annex computes none of the entity's figures
    b->PrzychZagrJednKontrol->SetValue(Zl(100));
    b->SumaWartAktywArt30fUst7a->SetValue(Zl(100));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    for (TPFKwotowe* p : {b->DochZagrJednKontrol, b->DochZagrJednKontrolPrzypNa1Dzien,
                          b->RoznicPodOblAFaktZaplPod, b->RoznicPkt4Pkt5, b->DochodZagrJednArt30fUst7a})
        EXPECT_TRUE(p->GetEmpty()) << p->ClassName().toStdString();
    // no row value at all still gives 0,00 in box 112
    TPITCFI* c = f->PITCFIy->AddPITCFI();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(c->KwOdpDochZJKPropDoOkres->GetEmpty());
    EXPECT_EQ(c->KwOdpDochZJKPropDoOkres->GetValue(), Zl(0));
}

// Checks the four percentage boxes with good and zero divisors, then the income at 8 % of assets
// used for kind 4, then the indicator that exists only for kind 5.
TEST_F(PitCfc, SharesAndTheArt30fUst7aIncome) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    Pkt(f, 4);
    TPITCFI* a = f->PITCFIy->AddPITCFI();
    // Ties a share to its two amounts, so the loops below apply the same expectations to the four
    // shares.
    struct TUdzial {
        TPFDouble* Wynik;
        TPFKwotowe* Licznik;
        TPFKwotowe* Dzielnik;
    };
    // a divisor of 0 leaves the share empty (boxes 18, 21, 31, 36)
    const TUdzial udzialy[] = {
        {a->UdzialPrzychSumaWartAktyw, a->PrzychZagrJednOsiagArt30fUst3Pkt3,
         a->SumaWartAktywArt30fUst3Pkt4Litc},
        {a->UdzialSumyWartAktywPoOdliczen, a->SumaWartAktywPoOdliczen, a->WartBilansowAktywZagrJedn},
        {a->UdzialRoznicPodOblAFaktZaplPod, a->RoznicPodOblAFaktZaplPod, a->PodatekNaleznWgPrzepOsPraw},
        {a->UdzialRoznicPkt4Pkt5, a->RoznicPkt4Pkt5, a->PodatekNaleznPkt4Pkt5}};
    // Each pair is set to come out at 1000 / 3000. For the last two shares the 1000 is not typed
    // but computed as 3000 − 2000, so the difference must be ready before the share is taken.
    a->PrzychZagrJednOsiagArt30fUst3Pkt3->SetValue(Zl(1000));
    a->SumaWartAktywArt30fUst3Pkt4Litc->SetValue(Zl(3000));
    a->SumaWartAktywPoOdliczen->SetValue(Zl(1000));
    a->WartBilansowAktywZagrJedn->SetValue(Zl(3000));
    a->PodatekNaleznWgPrzepOsPraw->SetValue(Zl(3000));
    a->FaktyczZaplacPodatekArt30fUst3Pkt3Litc->SetValue(Zl(2000));
    a->PodatekNaleznPkt4Pkt5->SetValue(Zl(3000));
    a->FaktyczZaplacPodatekPkt4Pkt5->SetValue(Zl(2000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(a->RoznicPodOblAFaktZaplPod->GetValue(), Zl(1000));
    EXPECT_EQ(a->RoznicPkt4Pkt5->GetValue(), Zl(1000));
    // 1000 / 3000 is 33.33… %, and the box holds exactly 33: the share is kept in whole percent.
    for (const TUdzial& u : udzialy)
        EXPECT_EQ(u.Wynik->GetValue(), 33.0L) << u.Wynik->ClassName().toStdString();
    // The divisors are typed as 0, not cleared. The loop below first confirms that they still
    // count as filled, which proves that the zero itself empties the share.
    a->SumaWartAktywArt30fUst3Pkt4Litc->SetValue(Zl(0));
    a->WartBilansowAktywZagrJedn->SetValue(Zl(0));
    a->PodatekNaleznWgPrzepOsPraw->SetValue(Zl(0));
    a->PodatekNaleznPkt4Pkt5->SetValue(Zl(0));
    a->FaktyczZaplacPodatekArt30fUst3Pkt3Litc->SetEmpty(true);
    a->FaktyczZaplacPodatekPkt4Pkt5->SetEmpty(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    for (const TUdzial& u : udzialy) {
        EXPECT_TRUE(NiePuste(u.Dzielnik)) << u.Dzielnik->ClassName().toStdString();
        EXPECT_TRUE(u.Wynik->GetEmpty()) << u.Wynik->ClassName().toStdString();
    }

    // box 38 = 8 % of box 37, box 39 per day, rows on box 39 for pkt 4
    a->SumaWartAktywArt30fUst7a->SetValue(Zl(10000));
    // The income of 800 does not depend on the days, so it is computed, but the amount per day
    // stays empty with 0 days.
    a->LiczbaDniZJKArt30fUst7a->SetValue(0);
    Wiersz(a, 0, 10, 100);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(a->DochodZagrJednArt30fUst7a->GetValue(), Zl(800));
    EXPECT_TRUE(a->DochodZagrJednArt30fUst7aNa1Dzien->GetEmpty());
    a->LiczbaDniZJKArt30fUst7a->SetValue(200);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 800 / 200 days is 4 a day, and the row gives 4 × 10 days × 100 % = 40. With kind 4 the rows
    // use this daily amount in place of box 14.
    EXPECT_EQ(a->DochodZagrJednArt30fUst7aNa1Dzien->GetValue(), Zl(4));
    EXPECT_EQ(a->KwOdpDochZJKPropDoOkres->GetValue(), Zl(40));

    // pkt 5: box 24 is a fifth of boxes 19, 22 and 23
    f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(3)->SetValue(false);
    Pkt(f, 5);
    a->WartBilansowAktywZagrJedn->SetValue(Zl(100));
    a->RoczneKosztyZatrudnZagrJedn->SetValue(Zl(50));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // (100 + 50) / 5 = 30. The third amount of the sum is blank and counts as 0.
    EXPECT_EQ(a->WartosWskaznikArt30fUst3Pkt5Litb->GetValue(), Zl(30));
    f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(4)->SetValue(false);
    Pkt(f, 1);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The amounts are still filled in, so it is the change of kind alone that empties the
    // indicator.
    EXPECT_TRUE(a->WartosWskaznikArt30fUst3Pkt5Litb->GetEmpty());
}

// Checks which annex boxes each kind of entity may fill. The chosen kind and the typed boxes
// change as the test goes on, so each block depends on the state left by the one before it.
TEST_F(PitCfc, AnnexChecksByTheEntityKind) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    Pkt(f, 4);
    TPITCFI* a = f->PITCFIy->AddPITCFI();
    TPITCFI* b = f->PITCFIy->AddPITCFI();
    // The box numbers are asked from the form, so the expected text follows the numbering and has
    // no numbers of its own to keep in step.
    const QString grupaA =
        QStringLiteral("Poz. od %1 do %2 wypełniają podatnicy, którzy w PIT-CFC w poz. %3 zaznaczyli "
                       "kwadrat nr 1, 2, 3 lub 5.")
            .arg(a->PrzychZagrJednKontrol->NumerPola(), a->DochZagrJednKontrolPrzypNa1Dzien->NumerPola(),
                 f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->NumerPola());
    // A revenue amount belongs to kinds 1, 2, 3 and 5, and kind 4 is chosen, so the group rule
    // applies.
    a->PrzychZagrJednKontrol->SetValue(Zl(100));
    b->DataOd->SetDate(QDate(2022, 1, 1));
    b->PrzychZagrJednKontrol->SetValue(Zl(5));
    b->LiczbaPodatnArt30fUst9->SetValue(2);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Bledy(a->PrzychZagrJednKontrol).contains(grupaA))
        << Bledy(a->PrzychZagrJednKontrol).join(u'|').toStdString();
    // The income box is computed as 100 and so is filled as well, yet the group is reported once,
    // on its first filled box.
    EXPECT_EQ(LiczbaBledow(a->DochZagrJednKontrol, QStringLiteral("Poz. od")), 0)
        << "the first filled box only";
    // a further annex: rule 2 on box 4 alone
    const QString kolejny = QStringLiteral("Na kolejnym załączniku PIT/CFI wypełnia się tylko poz.");
    ASSERT_NE(Blad(b->DataOd, kolejny), nullptr);
    EXPECT_EQ(Blad(b->DataOd, kolejny)->GetWeight(), errMid);
    // Revenue and the number of taxpayers are filled here too, but neither gets a finding, and the
    // group rule that caught the first annex does not apply to this one.
    EXPECT_EQ(Blad(b->PrzychZagrJednKontrol, kolejny), nullptr);
    EXPECT_EQ(Blad(b->LiczbaPodatnArt30fUst9, kolejny), nullptr);
    EXPECT_EQ(Blad(b->PrzychZagrJednKontrol, QStringLiteral("Poz. od")), nullptr);

    // box-kind rules: the box's kind is not the chosen one
    struct TPrzypadek {
        TPFKwotowe* Pole;
        int Pkt;
        bool Zgloszony;
    };
    const TPrzypadek przypadki[] = {
        {a->PrzychZagrJednOsiagArt30fUst3Pkt3, 1, true}, {a->PrzychZagrJednOsiagArt30fUst3Pkt3, 3, false},
        {a->SumaWartAktywArt30fUst3Pkt4Litc, 5, true},   {a->WartBilansowAktywZagrJedn, 5, false},
        {a->WartBilansowAktywZagrJedn, 3, true},         {a->ZakumulowWartOdpisAmort, 4, true},
        {a->ZakumulowWartOdpisAmort, 5, false}};
    for (const TPrzypadek& p : przypadki) {
        // Unticks the five options first, since Pkt does not, so that each case runs with exactly
        // one kind chosen.
        for (int i = 0; i < 5; ++i)
            f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(i)->SetValue(false);
        Pkt(f, p.Pkt);
        p.Pole->SetValue(Zl(10));
        PrzeliczBezSprawdzaniaWszystkiego(z);
        // The wording after the prefix differs from box to box, so only the start with the box's
        // own number is matched.
        TError* e = Blad(p.Pole, QStringLiteral("Poz. %1 wypełniają podatnicy").arg(p.Pole->NumerPola()));
        EXPECT_EQ(e != nullptr, p.Zgloszony) << p.Pole->ClassName().toStdString() << " pkt " << p.Pkt;
        // Allowed cases have no finding, so the weight can be read only when there is one.
        if (e) {
            EXPECT_EQ(e->GetWeight(), errHigh);
        }
        // Leaves the box blank for the next case, so a finding there comes from that case's box
        // and kind.
        p.Pole->SetEmpty(true);
    }

    // box 16: the floor in check-all mode, and the kind
    for (int i = 0; i < 5; ++i)
        f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(i)->SetValue(false);
    Pkt(f, 3);
    // 30 is below the floor of 33. The ordinary recalculation stays quiet and only check-all mode
    // reports it.
    a->UdzialPrzychZagrJednKontrol->SetValue(30);
    const QString prog = QStringLiteral("Udział przychodów zagranicznej jednostki ze źródeł");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Blad(a->UdzialPrzychZagrJednKontrol, prog), nullptr);
    Przelicz(z, true);
    ASSERT_NE(Blad(a->UdzialPrzychZagrJednKontrol, prog), nullptr);
    EXPECT_TRUE(Blad(a->UdzialPrzychZagrJednKontrol, prog)->GetText().endsWith(QStringLiteral(" 33%.")))
        << Blad(a->UdzialPrzychZagrJednKontrol, prog)->GetText().toStdString();
    // The floor itself is allowed: 33 passes. The count of 0 also shows that kind 3 is permitted
    // to fill this box.
    a->UdzialPrzychZagrJednKontrol->SetValue(33);
    Przelicz(z, true);
    EXPECT_EQ(a->UdzialPrzychZagrJednKontrol->ErrorCount(), 0)
        << Bledy(a->UdzialPrzychZagrJednKontrol).join(u'|').toStdString();

    // box 40: pkt 1 passes, pkt 3 gets the Mid finding in check-all mode
    a->LiczbaPodatnArt30fUst9->SetValue(2);
    Przelicz(z, true);
    ASSERT_NE(Blad(a->LiczbaPodatnArt30fUst9,
                   QStringLiteral("Poz. %1 wypełniają tylko").arg(a->LiczbaPodatnArt30fUst9->NumerPola())),
              nullptr);
    EXPECT_EQ(a->LiczbaPodatnArt30fUst9->GetErrors()->GetError(0)->GetWeight(), errMid);
    f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(2)->SetValue(false);
    Pkt(f, 1);
    Przelicz(z, true);
    EXPECT_EQ(a->LiczbaPodatnArt30fUst9->ErrorCount(), 0);

    // a row with only box 46 answered is in use
    a->Wiersze[2]->SprawowKontrFaktNadZJK->Nie->SetValue(true);
    Przelicz(z, true);
    EXPECT_NE(Blad(a->Wiersze[2]->NrOkresu, QStringLiteral("Nie podano numeru okresu.")), nullptr);
    EXPECT_NE(Blad(a->Wiersze[2]->LiczbaDniWOkresWykaz, QStringLiteral("Nie podano liczby dni.")), nullptr);
    EXPECT_NE(Blad(a->Wiersze[2]->PrawoPodatDoUczesWZyskZJK, QStringLiteral("Nie podano prawa podatnika")),
              nullptr);
    EXPECT_EQ(Blad(a->Wiersze[3]->NrOkresu, QStringLiteral("Nie podano numeru okresu.")), nullptr);
    // Findings are built anew with each recalculation, so the missing-number finding disappears
    // once check-all mode is off.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Blad(a->Wiersze[2]->NrOkresu, QStringLiteral("Nie podano numeru okresu.")), nullptr);

    // a real activity: every annex is refused
    f->ZJKProwadzIstotRzeczywDG->Tak->SetValue(true);
    // This finding is on the annex node itself, not on one of its boxes, and needs no check-all
    // mode. It applies to the first and the further annex alike.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_NE(Blad(a, QStringLiteral("W przypadku zaznaczenia na PIT-CFC w poz.")), nullptr);
    EXPECT_NE(Blad(b, QStringLiteral("W przypadku zaznaczenia na PIT-CFC w poz.")), nullptr);
}

// Separates what is reported in every check, a year starting before 2022, from what waits for
// check-all mode: missing day counts and reversed period dates.
TEST_F(PitCfc, AnnexDatesDaysAndRows) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    Pkt(f, 1);
    // The date is typed on the return and reaches the annex as a copy, so the error is expected on
    // the annex's own date box as well.
    f->DataOd->SetDate(QDate(2021, 7, 1));
    TPITCFI* a = f->PITCFIy->AddPITCFI();
    a->PrzychZagrJednKontrol->SetValue(Zl(1000));
    // The period ends one day before it starts, the smallest reversal there is.
    a->Wiersze[0]->DataPoczOkresu->SetDate(QDate(2022, 5, 1));
    a->Wiersze[0]->DataKoncOkresu->SetDate(QDate(2022, 4, 30));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // the copied year start is before 2022: reported in every check
    ASSERT_NE(Blad(a->DataOd, QStringLiteral("Formularz PIT/CFI w wersji 2")), nullptr);
    EXPECT_EQ(Blad(a->DataOd, QStringLiteral("Formularz PIT/CFI w wersji 2"))->GetWeight(), errHigh);
    EXPECT_EQ(Blad(a->LiczbaDniZJK, QStringLiteral("Nie podano ilości dni")), nullptr);
    EXPECT_EQ(Blad(a->Wiersze[0]->DataKoncOkresu, QStringLiteral("Data końca okresu")), nullptr);
    Przelicz(z, true);
    // Revenue is filled but the days are not, so the day income cannot be computed. The weight is
    // errLow, whereas the wrong year above is errHigh.
    ASSERT_NE(Blad(a->LiczbaDniZJK, QStringLiteral("Nie podano ilości dni")), nullptr);
    EXPECT_EQ(Blad(a->LiczbaDniZJK, QStringLiteral("Nie podano ilości dni"))->GetWeight(), errLow);
    EXPECT_NE(Blad(a->Wiersze[0]->DataKoncOkresu, QStringLiteral("Data końca okresu")), nullptr);
    // pkt 4: the art. 30f ust. 7a day count, and the kind rule on box 22 names box 22 twice
    f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->GetItems(0)->SetValue(false);
    Pkt(f, 4);
    // Revenue does not belong to kind 4 and is cleared; the assets typed next are what make the
    // other day count necessary.
    a->PrzychZagrJednKontrol->SetEmpty(true);
    a->SumaWartAktywArt30fUst7a->SetValue(Zl(100));
    a->RoczneKosztyZatrudnZagrJedn->SetValue(Zl(1));
    Przelicz(z, true);
    EXPECT_NE(Blad(a->LiczbaDniZJKArt30fUst7a, QStringLiteral("Nie podano ilości dni")), nullptr);
    EXPECT_NE(Blad(a->RoczneKosztyZatrudnZagrJedn,
                   QStringLiteral(
                       "Poz. %1 wypełniają podatnicy, którzy w PIT-CFC w poz. %2 zaznaczyli kwadrat nr 5.")
                       .arg(a->RoczneKosztyZatrudnZagrJedn->NumerPola(),
                            f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW->NumerPola())),
              nullptr);
}

// Goes through the return's own checks: the entity's address, the dates, boxes that depend on
// another answer, the effect of a real activity and the signature.
TEST_F(PitCfc, ReturnChecks) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    auto* s = f->ZagrJednKontrolowana;
    const QString zlyKod = QStringLiteral("Wpisano niepoprawny kod pocztowy.");
    // A country, a postal code and whether the pair must be refused.
    struct TKod {
        const char* Kraj;
        const char* Kod;
        bool Zly;
    };
    for (const TKod& k :
         {TKod{"POLSKA", "12345", false}, TKod{"polska", "1-234", true}, TKod{"Niemcy", "1-234", false}}) {
        // The code is checked for Poland only, whatever the case of the letters: "polska" with
        // "1-234" is refused, while "Niemcy" with the same code passes. Five digits without a dash
        // are accepted.
        s->Kraj->SetValue(QString::fromUtf8(k.Kraj));
        s->KodPocztowy->SetValue(QString::fromUtf8(k.Kod));
        Przelicz(z, true);
        EXPECT_EQ(Blad(s->KodPocztowy, zlyKod) != nullptr, k.Zly) << k.Kraj << " " << k.Kod;
        PrzeliczBezSprawdzaniaWszystkiego(z);
        EXPECT_EQ(Blad(s->KodPocztowy, zlyKod), nullptr);
    }
    // The loop ended with a recalculation outside check-all mode, so the missing house number is
    // not reported yet.
    EXPECT_EQ(Blad(s->NrDomu, QStringLiteral("Nie podano numeru domu.")), nullptr) << "check-all mode only";
    Przelicz(z, true);
    EXPECT_NE(Blad(s->NrDomu, QStringLiteral("Nie podano numeru domu.")), nullptr);
    EXPECT_NE(Blad(f->DataOd, QStringLiteral("Nie podano daty \"Od\".")), nullptr);
    // No option is ticked, so the finding has no chosen item to sit on and goes to the first
    // option of the group.
    EXPECT_NE(Blad(s->ZagrJednOKtorejMowaW->GetItems(0), QStringLiteral("Nie określono art.")), nullptr);

    // dates: before 2022 always, "Do" before "Od" in check-all mode
    f->DataOd->SetDate(QDate(2021, 12, 31));
    f->DataDo->SetDate(QDate(2021, 6, 30));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_NE(Blad(f->DataOd, QStringLiteral("Formularz PIT-CFC w wersji 4")), nullptr);
    Przelicz(z, true);
    EXPECT_NE(Blad(f->DataDo, QStringLiteral("Data \"Do\" jest wcześniejsza")), nullptr);
    // The first accepted day. The end date still lies in 2021, so only the finding on the start
    // date is looked at.
    f->DataOd->SetDate(QDate(2022, 1, 1));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(Blad(f->DataOd, QStringLiteral("Formularz PIT-CFC")), nullptr);

    // lit. e and who the taxpayer is; option 33_6 and box 34
    s->WZagrJednKontrolPodatnJest->GetItems(0)->SetValue(true);
    f->WskazInnychPrzeslanek->SetValue(QStringLiteral("inne"));
    Przelicz(z, true);
    EXPECT_NE(
        Blad(s->WZagrJednKontrolPodatnJest->GetItems(0),
             QStringLiteral("Poz. %1 wypełnia się, jeśli").arg(s->WZagrJednKontrolPodatnJest->NumerPola())),
        nullptr);
    EXPECT_NE(Blad(f->WskazInnychPrzeslanek,
                   QStringLiteral("Poz. %1 wypełnia się, jeśli w poz. %2")
                       .arg(f->WskazInnychPrzeslanek->NumerPola(), f->InnePozwUznProwRzeczywDG->NumerPola())),
              nullptr);
    f->RzeczywDGSpelnPrzeslan->GetItems(0)->SetValue(true);
    // Ticking this option settles the finding on box 34 but raises another, because the question
    // about real activity has not been answered "tak".
    f->InnePozwUznProwRzeczywDG->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(f->RzeczywDGSpelnPrzeslan->GetItems(0)->GetValue()) << "several options at once";
    EXPECT_EQ(Blad(f->WskazInnychPrzeslanek, QStringLiteral("Poz.")), nullptr);
    EXPECT_NE(
        Blad(f->InnePozwUznProwRzeczywDG,
             QStringLiteral("Poz. %1 wypełnia się, jeśli w poz. %2 wybrano kwadrat "
                            "\"tak\"")
                 .arg(f->RzeczywDGSpelnPrzeslan->NumerPola(), f->ZJKProwadzIstotRzeczywDG->NumerPola())),
        nullptr);

    // a real activity: the general finding goes to the first filled box of the list only
    f->ZJKProwadzIstotRzeczywDG->Tak->SetValue(true);
    Pkt(f, 1);
    // The annex brings 10 × 10 days × 100 % = 100 into box 35, which is computed whatever the
    // answer about real activity. The annex count and the other information are filled too, but
    // come later in the list, so they get no finding.
    Pierwszy(f, 10, 10, 100);
    f->InneInformacje->SetValue(QStringLiteral("tel. 123"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    const QString ogolny = QStringLiteral("W przypadku zaznaczenia w poz. %1 kwadratu \"tak\"")
                               .arg(f->ZJKProwadzIstotRzeczywDG->NumerPola());
    ASSERT_NE(Blad(f->KwOdpowDochZJK, ogolny), nullptr) << Bledy(f->KwOdpowDochZJK).join(u'|').toStdString();
    EXPECT_EQ(Blad(f->InneInformacje, ogolny), nullptr);
    EXPECT_EQ(Blad(f->IloscPITCFI, ogolny), nullptr);

    // A signature is reported without check-all mode.
    f->PodpisPodatnika->SetValue(QStringLiteral("Jan"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_NE(Blad(f->PodpisPodatnika, QStringLiteral("Na formularzu papierowym")), nullptr);
}

// Saves a set, loads it into a new one and compares: the annexes with their order, the attached
// lists, the computed sum and the entity's address.
TEST_F(PitCfc, SavedAnnexesAreRebuilt) {
    TZestawFormularzy* z = Zestaw();
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    Pkt(f, 1);
    f->ZagrJednKontrolowana->Kraj->SetValue(QStringLiteral("CYPR"));
    f->ZagrJednKontrolowana->NazwaZagrJednKontrolow->SetValue(QStringLiteral("Beta Ltd"));
    Pierwszy(f, 100, 30, 40);
    TPITCFI* b = f->PITCFIy->AddPITCFI();
    // Row 1 of the second annex: the first annex's 100 a day × 10 days × 10 % = 100. With the
    // first annex's 100 × 30 × 40 % = 1200 the return shows 1300.
    Wiersz(b, 1, 10, 10);
    ASSERT_NE(f->USPWy->AddUSPW(), nullptr);
    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->IsKorekta()) << "an ORD-ZU makes it a correction";
    const Currency przed = f->KwOdpowDochZJK->GetValue();
    ASSERT_EQ(przed, Zl(1300));
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    TPITCFC* g = nullptr;
    // Takes the first form of this class; the cast gives nullptr for the other forms in the set
    // and they are passed over.
    for (int i = 0; i < k->FormCount(); ++i)
        if (!g) g = dynamic_cast<TPITCFC*>(k->FormAt(i));
    ASSERT_NE(g, nullptr);
    // An ASSERT, since the second annex is read by index further down.
    ASSERT_EQ(g->PITCFIy->Count(), 2);
    EXPECT_EQ(g->USPWy->Count(), 1);
    EXPECT_EQ(g->ORDZUy->Count(), 1);
    EXPECT_TRUE(g->IsKorekta());
    EXPECT_EQ(g->KwOdpowDochZJK->GetValue(), przed);
    EXPECT_EQ(g->ZagrJednKontrolowana->Kraj->GetValue(), QStringLiteral("CYPR"));
    EXPECT_NE(g->DaneIdentyfikacyjne->AdresZamieszkania->Kraj->GetValue(), QStringLiteral("CYPR"))
        << "the entity's address is not the person's";
    EXPECT_EQ(g->AdresZamieszkaniaIdentyfikacji(), g->DaneIdentyfikacyjne->AdresZamieszkania);
    // This is the return's own Pkt, which asks whether an option is chosen, not the fixture's
    // helper of the same name, which ticks it. Both count from 1.
    EXPECT_TRUE(g->Pkt(1));
    // The number depends on position and total, so "02/02" shows that both annexes came back in
    // their order.
    EXPECT_EQ(static_cast<TPITCFI*>(g->PITCFIy->GetItem(1))->NrZalacznika->GetValue(),
              QStringLiteral("02/02"));
    // saved again, the copy's annexes read as the original's
    const auto wezel = [](TZestawFormularzy* pZ) {
        const std::string x = Xml(pZ);
        return x.substr(x.find("<TPITCFI"), x.find("</TPITCFI></node") - x.find("<TPITCFI"));
    };
    EXPECT_EQ(wezel(k), wezel(z));
}

// A person with a PIT-36 above the million, a PIT-38, a PIT-CFC with two annexes and a DSF-1 on "Tak".
TEST_F(PitCfc, LevyEndToEnd) {
    TZestawFormularzy* z = Zestaw();
    auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    ASSERT_NE(r, nullptr);
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    auto* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
    // 1103000 of revenue less 3000 of costs gives 1100000, the figure expected further down from
    // the tax scale return.
    sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zl(1103000));
    sp->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zl(3000));
    auto* p38 = Dodaj<Ex2022::UPIT38::TPIT38>(z, "TPIT38");
    ASSERT_NE(p38, nullptr);
    p38->ppInnePrzychody_Przych->SetValue(Zl(50000));
    TPITCFC* f = CFC(z);
    ASSERT_NE(f, nullptr);
    Pkt(f, 1);
    // 100 × 200 days × 100 % = 20000 here, and the second annex adds 100 × 100 days × 50 % = 5000.
    // The return shows 25000 and a tax of 4750.
    Pierwszy(f, 100, 200, 100);
    Wiersz(f->PITCFIy->AddPITCFI(), 0, 100, 50);
    auto* d = Dodaj<Ex2022::UDSF1::TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    d->ppLacznDochod->Tak->SetValue(true);
    d->ppSkladNaUbezp->Tak->SetValue(true);
    // This pass has to come before the entity's income is copied below, because DochPoOdlicz is
    // read from its result.
    Przelicz(z, true);
    EXPECT_EQ(f->KwOdpowDochZJK->GetValue(), Zl(25000));
    EXPECT_EQ(f->IloscPITCFI->GetValue(), 2);
    EXPECT_EQ(f->ObliczPodatArt30fUst1->GetValue(), Zl(4750));
    EXPECT_EQ(d->ppLacznDochodSkala->GetValue(), Zl(1100000));
    EXPECT_EQ(d->ppLacznDochodPapiery->GetValue(), Zl(50000));
    // the entity's income is typed on the levy return: the person's PIT-CFC is pointed out until then
    EXPECT_TRUE(MaKomunikat(d->ppLacznDochodZagrJednKontr,
                            QStringLiteral("Poz. %1 podatnik wypełnia samodzielnie")
                                .arg(d->ppLacznDochodZagrJednKontr->NumerPola()),
                            errMid));
    // Nothing is deducted on the return, so the income after deductions is the full 25000.
    d->ppLacznDochodZagrJednKontr->SetValue(f->DochPoOdlicz->GetValue());
    Przelicz(z, true);
    // 1100000 + 50000 + 25000 = 1175000. The part above 1000000 is 175000, and 4 % of it is 7000.
    EXPECT_EQ(d->LacznDochod->GetValue(), Zl(1175000));
    EXPECT_EQ(d->PodstObliczDaninSolidarn->GetValue(), Zl(175000));
    EXPECT_EQ(d->DaninaSolidarnosciow->GetValue(), Zl(7000));
    EXPECT_EQ(d->NaleznDaninSolidarnDoZaplat->GetValue(), Zl(7000));

    // the whole set survives a save and load
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    Ex2022::UDSF1::TDSF1* d2 = nullptr;
    TPITCFC* f2 = nullptr;
    // One walk finds both forms. The null checks keep the first match of each class, and the order
    // of the forms in the loaded set does not matter.
    for (int i = 0; i < k->FormCount(); ++i) {
        if (!d2) d2 = dynamic_cast<Ex2022::UDSF1::TDSF1*>(k->FormAt(i));
        if (!f2) f2 = dynamic_cast<TPITCFC*>(k->FormAt(i));
    }
    ASSERT_NE(d2, nullptr);
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->PITCFIy->Count(), 2);
    EXPECT_EQ(f2->KwOdpowDochZJK->GetValue(), Zl(25000));
    // The levy includes an amount typed by hand, so the same 7000 shows that the typed figure was
    // saved along with the computed ones.
    EXPECT_EQ(d2->NaleznDaninSolidarnDoZaplat->GetValue(), Zl(7000));
}

} // namespace
} // namespace cfc_test
