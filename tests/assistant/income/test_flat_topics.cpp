/*
 * Runs the assistant's flat-rate, rental, exemption, capital, advances and contributions topics
 * both ways: from answers into the returns with their annexes, and from the forms back to answers.
 * Each test builds a TRun with a starting kind of settlement, applies JSON or sets fields on
 * items, and reads the result through lookup helpers that give null when a person has no such
 * return. A changed answer can renew the forms, so form pointers are fetched again after it, while
 * item pointers are kept until the item is deleted.
 */
#include "assistant/income/dg_ryczalt.h"
#include "assistant/income/najem.h"
#include "assistant/income/skladki_zus.h"
#include "assistant/income/sprz_przet_ryczalt.h"
#include "assistant/income/zaliczki_ryczalt.h"
#include "assistant/income/zrodla_kapitalowe.h"
#include "assistant/income/zwolnienie_ryczalt.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28b.h"
#include "income_fixture.h"

#include <algorithm>

namespace test_flat_topics {

using namespace income_fixture;
using Ex2022::uPIT28::TPIT28;
using Ex2022::uPIT28B::TPIT28B;

namespace test_flat_topics {
// With pCreate left false this is a pure lookup, so asking for a return never makes one and a null
// result can be asserted. Index 0 takes the person's first return of the class.
THolder* HolderOf(TRun& pRun, THolderClass pClass, TKogoDane pKogo, bool pCreate = false) {
    return pRun.Root->Holder()->FHolder(pClass, pKogo, pCreate, 0, rp_Default);
}
// Gives null when the person has no PIT-28, which the tests use to prove that an answer wrote
// nothing. The pointer is good until the next rebuild of the forms, so it is asked for again after
// a change.
TPIT28* Form28(TRun& pRun, TKogoDane pKogo = kdPod) {
    return PIT28Of(HolderOf(pRun, THolderClass::THPIT28, pKogo));
}
Ex2022::UPIT38::TPIT38* Form38(TRun& pRun, TKogoDane pKogo = kdPod) {
    return PIT38Of(HolderOf(pRun, THolderClass::THPIT38, pKogo));
}
Ex2022::UPIT39::TPIT39* Form39(TRun& pRun, TKogoDane pKogo = kdPod) {
    return PIT39Of(HolderOf(pRun, THolderClass::THPIT39, pKogo));
}
// The annexes hang under the PIT-28's own holder and are counted from 0. Each step passes a null
// on, so a missing return and a missing annex both give null instead of a crash.
TPIT28B* Form28B(TRun& pRun, int pIndex, TKogoDane pKogo = kdPod) {
    THolder* h = HolderOf(pRun, THolderClass::THPIT28, pKogo);
    THolder* b = h ? h->FHolder(THolderClass::THPIT28B, pKogo, false, pIndex, rp_Default) : nullptr;
    return b ? dynamic_cast<TPIT28B*>(b->Form()) : nullptr;
}
// A return the user made (it stays when the assistant frees its own forms).
template <class T> T* UserForm(TRun& pRun, THolderClass pClass, TKogoDane pKogo) {
    // Creation is asked for here, unlike in the other lookups, because the tests type into this
    // return before any answer exists that would make it.
    THolder* h = HolderOf(pRun, pClass, pKogo, true);
    if (!h) return nullptr;
    h->Form()->SetCreatedByAsystent(false);
    // The cast gives null when T is not the form class that belongs to pClass, so the two
    // arguments have to be chosen together.
    return dynamic_cast<T*>(h->Form());
}
// A topic's array with its elements in a fixed order (a rebuild lists them by the forms' order).
std::string Sorted(const QJsonArray& pArray) {
    // Each element becomes one line of compact JSON. QJsonObject keeps its keys sorted, so the
    // order in which keys were written cannot cause a difference, and duplicates are kept, so two
    // arrays with different counts never compare equal. The text form also makes a failed
    // comparison readable.
    QStringList r;
    for (const QJsonValue& v : pArray)
        r << QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    r.sort();
    return r.join(u'\n').toStdString();
}
// In the partnership rows read below, child 0 is the amount without exemption in Poland, child 1
// the same abroad, and child 2 the amount with exemption in Poland.
TFormNode* Kid(TFormNode* pRow, int i) {
    return pRow->GetChilds(i);
}
// A topic's array by a tag with Polish letters.
QJsonArray TopicOfU(const QString& pJSON, const char* pTag) {
    // The tag is decoded as UTF-8, so the "ł" in DodatkoweInformacjeRyczałt matches the key. A tag
    // that is not there gives an empty array, so a size check fails cleanly.
    return JsonOf(pJSON).value(QString::fromUtf8(pTag)).toArray();
}
// Takes whole zlotys. Setting 0 stores an amount of 0, which is not the same as an empty field:
// several rules below treat the two differently.
void Set(TIntfPtr<IAsyCurrency> pField, int pZl) {
    pField->SetAsVariant(QVariant::fromValue(Currency::FromInt(pZl)));
}

// ---------------------------------------------------------------- business at the flat rate

TEST_F(TIncomeEnv, FlatRateBusinessFillsThePIT28RowsAndThePartnershipSections) {
    TRun run(rrPodatnika);
    // Seven items, counted from 0: an own activity in Poland, one abroad, the partnership Alfa, a
    // partnership without a name, Beta, Alfa's foreign side, and a second own activity in Poland
    // at 20 %. Alfa's two sides carry the same name, number and share.
    const QString out = run.Apply(QStringLiteral(
        R"({"DGRyczalt":[)"
        R"({"Polska":true,"Kogo":"Podatnik","DzialalnoscJednoosobowa":true,"RodzajDzialal":{"Value":"Sklep"},)"
        R"("Stawka3Podatnik":{"BezZwolnienia":1000,"ZeZwolnieniem":200,"Art17":50},"Stawka8i5Podatnik":{"BezZwolnienia":300}},)"
        R"({"Polska":false,"Kogo":"Podatnik","DzialalnoscJednoosobowa":true,"Stawka3Podatnik":{"BezZwolnienia":400}},)"
        R"({"Polska":true,"Kogo":"Podatnik","DzialalnoscSpolka":true,"NazwaSpolki":{"Value":"Alfa"},"NipSpolki":"1111111111","UdzialPodatnika":50,)"
        R"("Stawka3Spolka":{"BezZwolnienia":2000},"Stawka3Podatnik":{"BezZwolnienia":1000}},)"
        R"({"Polska":true,"Kogo":"Podatnik","DzialalnoscSpolka":true,"UdzialPodatnika":10,"Stawka10Spolka":{"BezZwolnienia":700}},)"
        R"({"Polska":true,"Kogo":"Podatnik","DzialalnoscSpolka":true,"NazwaSpolki":{"Value":"Beta"},"Stawka125Spolka":{"ZeZwolnieniem":900}},)"
        R"({"Polska":false,"Kogo":"Podatnik","DzialalnoscSpolka":true,"NazwaSpolki":{"Value":"Alfa"},"NipSpolki":"1111111111","UdzialPodatnika":50,)"
        R"("Stawka3Spolka":{"BezZwolnienia":80},"Stawka3Podatnik":{"BezZwolnienia":40}},)"
        R"({"Polska":true,"Kogo":"Podatnik","DzialalnoscJednoosobowa":true,"Stawka20Podatnik":{"BezZwolnienia":60}}]})"));
    TPIT28* f = Form28(run);
    ASSERT_NE(f, nullptr) << out.toStdString();
    // The own activities: both Poland items write the same boxes (the 20 % one writes none), abroad beside.
    EXPECT_EQ(Amount(f->PIT28_pp1PrzychDG30Polska), 1000);
    // One rate spreads over three boxes: 1000 without exemption goes to pp1, 200 with exemption to
    // pp2, and the 50 under Art17 to a box of its own.
    EXPECT_EQ(Amount(f->PIT28_pp2PrzychDG30Polska), 200);
    EXPECT_EQ(Amount(f->PIT28_pp1Przych30art17InnePolska), 50);
    EXPECT_EQ(Amount(f->PIT28_pp1PrzychDG85Polska), 300);
    EXPECT_EQ(Amount(f->PIT28_pp1PrzychDG30Zagranica), 400);
    // Partnerships: Alfa in [1] of the first annex (its foreign item joins it), the nameless one in [2]
    // rather than sharing a section, Beta in [1] of a second annex.
    TPIT28B* b1 = Form28B(run, 0);
    TPIT28B* b2 = Form28B(run, 1);
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(b2, nullptr);
    // The array is counted from 0, so index 0 here is the section called [1] above. An annex holds
    // two partnerships, which is why the third one, Beta, starts another annex.
    auto* s1 = b1->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[0];
    auto* s2 = b1->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[1];
    auto* s3 = b2->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[0];
    EXPECT_EQ(s1->PIT28B_NazwaSpolki->GetValue(), u"Alfa");
    EXPECT_EQ(Amount(Kid(s1->PIT28B_Przych30, 0)), 2000);
    EXPECT_EQ(Amount(Kid(s1->PIT28B_Przych30, 1)), 80);
    // The person's revenue has its own row beside the partnership's. At a share of 50 the pairs
    // are 2000 and 1000 in Poland, 80 and 40 abroad.
    EXPECT_EQ(Amount(Kid(s1->PIT28B_PrzychPodatnika30, 0)), 1000);
    EXPECT_EQ(Amount(Kid(s1->PIT28B_PrzychPodatnika30, 1)), 40);
    EXPECT_EQ(Amount(Kid(s2->PIT28B_Przych100, 0)), 700);
    EXPECT_EQ(s3->PIT28B_NazwaSpolki->GetValue(), u"Beta");
    EXPECT_EQ(Amount(Kid(s3->PIT28B_Przych125, 2)), 900);
    // Three partnerships need two annexes; a third annex would mean that Alfa's foreign item was
    // given a section of its own.
    EXPECT_EQ(Form28B(run, 2), nullptr);
    // Flat-rate answers bring the exemption item of their person.
    EXPECT_EQ(TopicOfU(out, "DodatkoweInformacjeRyczałt").size(), 1) << out.toStdString();

    // Rebuilt from the forms: the own items come back one per side (the 20 % item and the second Poland
    // item are folded into the first), every partnership side of a section as an item.
    const QString back = run.Rebuilt();
    const QJsonArray items = TopicOf(back, "DGRyczalt");
    ASSERT_EQ(items.size(), 6) << back.toStdString();
    // The expected set starts from the applied answers and is cut down to what the forms can give
    // back. Removing the last element works because the 20 % item stands last in the input, so its
    // place there matters.
    QJsonArray expected = TopicOf(out, "DGRyczalt");
    expected.removeLast();
    QJsonObject own = expected.at(0).toObject();
    own.remove(QStringLiteral("RodzajDzialal")); // reaches no box
    expected.replace(0, own);
    // The rebuild follows the order of the forms, not of the input, so both sides are sorted
    // before they are compared.
    EXPECT_EQ(Sorted(items), Sorted(expected)) << back.toStdString();
}

TEST_F(TIncomeEnv, FlatRateBusinessAnswersRulesAndChecks) {
    TRun run(rrPodatnika);
    auto* col = run.Topic<TDzialGospRyczaltCol>(TAsyTopicRow::DGRyczalt);
    ASSERT_NE(col, nullptr);
    TIntfPtr<IDzialGospRyczalt> i = col->Add(kdPod, true);
    ASSERT_TRUE(i);
    // The messages are read from the fields of the concrete class, so the interface is cast to it.
    // The raw pointer does not keep the item alive; i does that for the whole test.
    auto* d = dynamic_cast<TDzialGospRyczalt*>(i.Get());
    // Neither form chosen: everything open; a person's amount without the partnership's goes at once.
    Set(i->GetStawka3Podatnik()->GetBezZwolnienia(), 100);
    EXPECT_TRUE(i->GetStawka3Podatnik()->GetBezZwolnienia()->GetEmpty());
    // Order matters here: the same 100 that was dropped a moment ago is kept once the
    // partnership's revenue of 500 is there to relate it to.
    Set(i->GetStawka3Spolka()->GetBezZwolnienia(), 500);
    Set(i->GetStawka3Podatnik()->GetBezZwolnienia(), 100);
    EXPECT_FALSE(i->GetStawka3Podatnik()->GetBezZwolnienia()->GetEmpty());
    i->GetNazwaSpolki()->SetAsVariant(QStringLiteral("Gamma"));
    // The own activity closes and empties the partnership's answers and the person's amounts.
    i->GetDzialalnoscJednoosobowa()->SetValue(true);
    EXPECT_FALSE(i->GetDzialalnoscSpolka()->GetValue());
    EXPECT_TRUE(i->GetStawka3Podatnik()->GetBezZwolnienia()->GetEmpty());
    EXPECT_TRUE(i->GetStawka3Spolka()->GetBezZwolnienia()->GetEmpty());
    EXPECT_FALSE(i->GetNazwaSpolki()->GetEnabled());
    EXPECT_TRUE(i->GetNazwaSpolki()->GetEmpty());
    i->GetRodzajDzialal()->SetAsVariant(QStringLiteral("Usługi"));
    // The switch works the other way round too: choosing the partnership clears the own activity,
    // empties its kind and closes its place.
    i->GetDzialalnoscSpolka()->SetValue(true);
    EXPECT_FALSE(i->GetDzialalnoscJednoosobowa()->GetValue());
    EXPECT_TRUE(i->GetRodzajDzialal()->GetEmpty());
    EXPECT_FALSE(i->GetMiejsceDzialal()->GetEnabled());
    i->GetDzialalnoscJednoosobowa()->SetValue(true);
    // One own activity per person and side: a second Poland item cannot be one, a foreign one can.
    TIntfPtr<IDzialGospRyczalt> j = col->Add(kdPod, true);
    // The second argument of Add is the side, true for Poland and false for abroad. The first item
    // already is the own activity in Poland, so just the Poland side is taken.
    TIntfPtr<IDzialGospRyczalt> k = col->Add(kdPod, false);
    EXPECT_FALSE(j->GetDzialalnoscJednoosobowa()->GetEnabled());
    EXPECT_TRUE(k->GetDzialalnoscJednoosobowa()->GetEnabled());
    // Checks of the all-errors mode: no form chosen; an own activity without amounts.
    run.Root->GetZestaw()->SetCheckAllErrors(true);
    // The messages are set by a pass over the forms, so the mode has to be switched on before the
    // rebuild and the messages read after it.
    run.Root->RebuildForms();
    EXPECT_TRUE(dynamic_cast<TDzialGospRyczalt*>(j.Get())->FDzialalnoscJednoosobowa->UserMessages()->HasText(
        QStringLiteral("Nie wybrano formy działalności gospodarczej.")));
    // The complaint about missing amounts is put once, on the first amount field of the person,
    // and not repeated on the fields of the other rates.
    EXPECT_EQ(d->FPodatnik[0]->FBezZwolnienia->UserMessages()->GetItemCount(), 1);
    // The settlement kind: flat-rate revenue rules out the joint and the single-parent settlement; a
    // spouse's item without amounts asks for spouses, separately when that is so far the kind.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroPodatnika);
    Set(i->GetStawka20Podatnik()->GetBezZwolnienia(), 60);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);
    TIntfPtr<IDzialGospRyczalt> m = col->Add(kdMal, true);
    ASSERT_TRUE(m);
    // The taxpayer's 60 alone gave separate settlement just above. With a spouse's item that has
    // no amounts the answer becomes joint, from either starting kind, and it turns to separate
    // again as soon as that item holds 1.
    for (auto kind : {rroPodatnika, rroMalzonkowRazem})
        EXPECT_EQ(col->RequiredRodzajRozliczenia(kind), rroMalzonkowRazem);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
    m->GetDzialalnoscJednoosobowa()->SetValue(true);
    Set(m->GetStawka20Podatnik()->GetBezZwolnienia(), 1);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);
}

TEST_F(TIncomeEnv, FlatRateBusinessRebuiltFromOneBox) {
    TRun run(rrPodatnika);
    // No answer is given in this test. The amount is typed straight into a return marked as the
    // user's, so it outlives the rebuild and is the sole source of the item.
    auto* f = UserForm<TPIT28>(run, THolderClass::THPIT28, kdPod);
    f->PIT28_pp1PrzychDG30Polska->SetValue(Currency::FromInt(1234));
    const QJsonArray items = TopicOf(run.Rebuilt(), "DGRyczalt");
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items.at(0).toObject().value(u"Polska").toBool());
    EXPECT_TRUE(items.at(0).toObject().value(u"DzialalnoscJednoosobowa").toBool());
    EXPECT_EQ(items.at(0).toObject().value(u"Stawka3Podatnik").toObject().value(u"BezZwolnienia").toDouble(),
              1234);
    TRun both(rrPodatnika);
    auto* g = UserForm<TPIT28>(both, THolderClass::THPIT28, kdPod);
    g->PIT28_pp1PrzychDG30Polska->SetValue(Currency::FromInt(1234));
    g->PIT28_pp1PrzychDG30Zagranica->SetValue(Currency::FromInt(5));
    // The rebuild makes one own activity per side: 1234 in the Poland box and 5 in the foreign box
    // of the same rate give two items, not one with two amounts.
    EXPECT_EQ(TopicOf(both.Rebuilt(), "DGRyczalt").size(), 2);
}

// ---------------------------------------------------------------- rental, processed products

TEST_F(TIncomeEnv, RentalAtTheScaleAndAtTheFlatRate) {
    TRun run(rrPodatnika);
    // The scale part has one domestic item and three for Germany: one with Progresja (5000) and
    // two with Proporcja (3000 and 7). The country is once typed in capitals to show that the
    // letter case does not split an annex.
    const QString out = run.Apply(QStringLiteral(
        R"({"NajemSkala":[{"Polska":true,"Kogo":"Podatnik","Przychod":24000,"Koszty":1000,"Zaliczka":500},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"KodKraju":{"Value":"DE"},"Progresja":true,"Przychod":5000,"Koszty":100},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"NIEMCY"},"Proporcja":true,"Przychod":3000,"Podatek":300},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"Proporcja":true,"Przychod":7}],)"
        R"("NajemRyczalt":[{"Polska":true,"Kogo":"Podatnik","Przychod":10000,"Przychod_125":2000},)"
        R"({"Polska":false,"Kogo":"Podatnik","Przychod":0}]})"));
    TPITSkala* s = run.Skala();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(JestPIT36(s)); // rental at the scale asks for a PIT-36 whatever was asked for
    TPIT36_Najem* n = s->DochodyNajem->DochodyOsoby(kdPod);
    EXPECT_EQ(Amount(n->PIT36_PrzychNajem->PIT36_ppPrzychNajem), 24000);
    EXPECT_EQ(Amount(n->PIT36_KosztyNajem->PIT36_ppKosztyNajem), 1000);
    // Both methods of one country share an annex; a second proportional item needs its own.
    const QList<TPITZG*> zg = run.ZG();
    ASSERT_EQ(zg.size(), 2) << out.toStdString();
    // The two methods write different boxes, A for Progresja and B for Proporcja, so 5000 and 3000
    // fit on one annex. The item with 7 needs box B again, which is taken, and so it moves on to
    // the second annex.
    EXPECT_EQ(Amount(zg[0]->PIT36->Najem->PITZG_ADochodNajem->PITZG_ppAPrzychNajem), 5000);
    EXPECT_EQ(Amount(zg[0]->PIT36->Najem->PITZG_BDochodNajem->PITZG_ppBPrzychNajem), 3000);
    EXPECT_EQ(Amount(zg[0]->PIT36->Najem->PITZG_BPodatekNajem), 300);
    EXPECT_EQ(Amount(zg[1]->PIT36->Najem->PITZG_BDochodNajem->PITZG_ppBPrzychNajem), 7);
    // Flat rate: the two rates at home; the foreign item writes its zero.
    TPIT28* f = Form28(run);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Amount(f->PIT28_pp1PrzychNajem85Polska), 10000);
    EXPECT_EQ(Amount(f->PIT28_pp1PrzychNajem125Polska), 2000);
    EXPECT_EQ(Amount(f->PIT28_pp1PrzychNajem85Zagranica), 0);

    // Rebuilt: the advance reached no box and does not come back.
    const QString back = run.Rebuilt();
    // Zaliczka is taken out of the expected item because the rebuild reads forms alone, and a
    // value that was never written to a form cannot return.
    QJsonArray skala = TopicOf(out, "NajemSkala");
    QJsonObject first = skala.at(0).toObject();
    first.remove(QStringLiteral("Zaliczka"));
    skala.replace(0, first);
    EXPECT_EQ(Sorted(TopicOf(back, "NajemSkala")), Sorted(skala)) << back.toStdString();
    // Compared without sorting, so the two items have to return in the order they were given, the
    // foreign one with its revenue of 0 and not dropped as empty.
    EXPECT_EQ(TopicOf(back, "NajemRyczalt"), TopicOf(out, "NajemRyczalt")) << back.toStdString();
}

TEST_F(TIncomeEnv, FlatRateRentalAndProcessedProductsRules) {
    TRun run(rrPodatnika);
    auto* najem = run.Topic<TNajemRyczaltCol>(TAsyTopicRow::NajemRyczalt);
    auto* sprz = run.Topic<TSprzPrzetProdRosZwierzRyczaltCol>(TAsyTopicRow::SprzPrzetProdRosZwierzRyczal);
    ASSERT_TRUE(najem && sprz);
    // A Poland item with zero amounts makes no PIT-28.
    TIntfPtr<INajemRyczalt> r = najem->AddPolska(kdPod);
    Set(r->GetPrzychod(), 0);
    EXPECT_EQ(Form28(run), nullptr);
    TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> p = sprz->AddPolska(kdPod);
    Set(p->GetPrzychod(), 0);
    EXPECT_EQ(Form28(run), nullptr);
    // Amounts of 0 leave the settlement alone: the single-parent kind comes back unchanged, just
    // as no return was made for them.
    EXPECT_EQ(sprz->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko),
              rroOsobySamotnieWychowujacejDziecko);
    // A positive amount writes both amounts and rules out joint and single-parent settlements.
    Set(p->GetPrzychodArt17(), 150);
    ASSERT_NE(Form28(run), nullptr);
    // The revenue of 0 was held back while it stood alone. Now that the item has 150 under Art17,
    // the return is made and takes the 0 along with it.
    EXPECT_EQ(Amount(Form28(run)->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska), 0);
    EXPECT_EQ(Amount(Form28(run)->PIT28_pp1Przych20art17Polska), 150);
    EXPECT_EQ(sprz->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroPodatnika);
    EXPECT_EQ(sprz->RequiredRodzajRozliczenia(rroMalzonkowRazem), rroMalzonkowOsobno);
    // A kind that already suits one taxpayer is returned as it is; the rule replaces just the
    // kinds that clash with the revenue.
    EXPECT_EQ(sprz->RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
    // The missing revenue in the all-errors mode: not for an item with 0,00.
    TIntfPtr<INajemRyczalt> empty = najem->AddZagranica(kdPod);
    run.Root->GetZestaw()->SetCheckAllErrors(true);
    // The item called empty never got an amount, while r holds a typed 0. A 0 is an answer, as the
    // message itself says, so after this pass one of the two is flagged and the other is not.
    run.Root->RebuildForms();
    const QString brak = QStringLiteral(
        "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu.");
    EXPECT_TRUE(dynamic_cast<TNajemRyczalt*>(empty.Get())->FPrzychod->UserMessages()->HasText(brak));
    EXPECT_FALSE(dynamic_cast<TNajemRyczalt*>(r.Get())->FPrzychod->UserMessages()->HasText(brak));
    // A spouse's flat-rate rental asks for spouses, separately staying separately.
    EXPECT_EQ(najem->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
    // The item is added without an amount and its pointer is not kept. The collection still holds
    // it, and its presence alone is enough to ask for spouses.
    najem->AddPolska(kdMal);
    EXPECT_EQ(najem->RequiredRodzajRozliczenia(rroOsobySamotnieWychowujacejDziecko), rroMalzonkowRazem);
    EXPECT_EQ(najem->RequiredRodzajRozliczenia(rroMalzonkowOsobno), rroMalzonkowOsobno);
}

TEST_F(TIncomeEnv, FlatRateRentalOfTheSpouseRebuiltFromTheForeignRow) {
    TRun run(rrMalzonkowRazem);
    // A PIT-28 belongs to one person even when the spouses settle jointly, so the spouse's form is
    // made under kdMal. This is where the rebuilt item gets its Kogo from.
    auto* f = UserForm<TPIT28>(run, THolderClass::THPIT28, kdMal);
    ASSERT_NE(f, nullptr);
    // One foreign box at 12.5 % is enough for an item. The side comes from the box that was
    // filled, and no domestic item appears beside it.
    f->PIT28_pp1PrzychNajem125Zagranica->SetValue(Currency::FromInt(10));
    const QJsonArray items = TopicOf(run.Rebuilt(), "NajemRyczalt");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.at(0).toObject().value(u"Kogo").toString(), u"Malzonek");
    EXPECT_FALSE(items.at(0).toObject().value(u"Polska").toBool());
    EXPECT_EQ(items.at(0).toObject().value(u"Przychod_125").toDouble(), 10);
}

// ---------------------------------------------------------------- the art. 21 exemption

TEST_F(TIncomeEnv, ExemptionTicksItsOptionAndStaysWhileFlatRateAnswersExist) {
    TRun run(rrMalzonkowRazem);
    // The raw pointer is kept after it is handed to the root, so that the test can read which
    // texts were shown. The test itself does not delete it.
    auto* dialogs = new TOkDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    auto* col = run.Topic<TOsobaKorzystaZeZwolnieniaArt21RyczaltCol>(TAsyTopicRow::ZwolnienieRyczalt);
    ASSERT_NE(col, nullptr);
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> a = col->Add(kdPod);
    // A person has one exemption item at most. A second Add for the same person gives back the one
    // already there, so callers may use Add without looking first.
    EXPECT_EQ(col->Add(kdPod).Get(), a.Get());
    EXPECT_EQ(col->GetItemCount(), 1);
    // No answer and no other flat-rate data: nothing written.
    a->GetNie()->SetValue(false);
    EXPECT_EQ(Form28(run), nullptr);
    // The return takes the answer once the person has flat-rate revenue.
    auto* najem = run.Topic<TNajemRyczaltCol>(TAsyTopicRow::NajemRyczalt);
    // The revenue is set before the answer, so that the return has a reason to exist when the
    // answer is written to it.
    Set(najem->AddPolska(kdPod)->GetPrzychod(), 1000);
    a->GetTakOdCzesciPrzychodow()->SetValue(true);
    TPIT28* f = Form28(run);
    ASSERT_NE(f, nullptr);
    // The options are counted from 0; index 1 is the exemption for a part of the revenue.
    EXPECT_TRUE(f->PIT28_CzyZwolnienie->GetItems(1)->GetValue());
    EXPECT_FALSE(a->GetNie()->GetValue());
    // The answers come before the person in the JSON.
    const QJsonObject o = TopicOfU(run.Root->GetAsJSON(), "DodatkoweInformacjeRyczałt").at(0).toObject();
    EXPECT_EQ(o.keys().size(), 4);
    const QString text = run.Root->GetAsJSON();
    // The order is checked in the raw text because QJsonObject sorts its keys, so a parsed object
    // could not show which one was written first.
    EXPECT_LT(text.indexOf(QStringLiteral("TakOdCzesciPrzychodow")),
              text.indexOf(QStringLiteral("\"Kogo\"")));
    // The spouse's item: refused while the spouse's flat-rate rental holds an amount.
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> m = col->Add(kdMal);
    TIntfPtr<INajemRyczalt> r = najem->AddPolska(kdMal);
    Set(r->GetPrzychod(), 100);
    IOsobaKorzystaZeZwolnieniaArt21Ryczalt* spouse = m.Get();
    // The smart pointer is released before Delete, so the test holds no reference while the item
    // is being removed. The raw pointer stays usable after the first call because the deletion is
    // refused; after the second, successful one it must not be used again.
    m.Reset();
    spouse->Delete();
    EXPECT_EQ(col->GetItemCount(), 2);
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown.at(0),
              QStringLiteral("Nie można usunąć modułu \"Dodatkowe informacje ryczałt małżonka\" - "
                             "podanie tych danych jest wymagane jak istnieją inne moduły "
                             "ryczałtowe."));
    // A rental with 0 no longer counts as flat-rate data, so the same call that was refused at 100
    // now removes the item. The rental item itself is still there.
    Set(r->GetPrzychod(), 0);
    spouse->Delete();
    EXPECT_EQ(col->GetItemCount(), 1);
}

// ---------------------------------------------------------------- advances

TEST_F(TIncomeEnv, LumpSumAndCapitalAdvancesReachTheirMonths) {
    TRun run(rrPodatnika);
    // The number at the end of a key is the month, counted from 1: Ryczalt_1 goes to the January
    // box and Ryczalt_10 to October's. The PIT-38 and PIT-39 keys follow the same rule with 3 and
    // 12.
    const QString out = run.Apply(QStringLiteral(
        R"({"ZaliczkiPIT28":[{"Kogo":"Podatnik","ZaliczkiWplacone":1200,"ZaliczkiWplacone_DodatkDzialan_Nie":true,)"
        R"("Ryczalt_1":100,"Ryczalt_10":110}],)"
        R"("ZaliczkiPIT38":[{"Kogo":"Podatnik","PodatekArt44ust1b_3":30}],)"
        R"("ZaliczkiPIT39":[{"Kogo":"Podatnik","PodatekArt44ust1b_12":12}]})"));
    TPIT28* f = Form28(run);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Amount(f->PIT28_Zaliczka01), 100);
    EXPECT_EQ(Amount(f->PIT28_Zaliczka10), 110);
    // The typed total of 1200 stands although the two months add up to 210, because the answer is
    // no. Index 1 of the option below is that no.
    EXPECT_EQ(Amount(f->PIT28_SumaZaliczekWplaconych), 1200);
    EXPECT_TRUE(f->PIT28_SumaZaliczekWplaconych_DodatkDzialan->GetItems(1)->GetValue());
    ASSERT_NE(Form38(run), nullptr);
    EXPECT_EQ(Amount(Form38(run)->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(3)), 30);
    ASSERT_NE(Form39(run), nullptr);
    EXPECT_EQ(Amount(Form39(run)->ZryczPodDochArt44Ust1b->GetKwotyWMiesiacach(12)), 12);
    const QString back = run.Rebuilt();
    for (const char* tag : {"ZaliczkiPIT28", "ZaliczkiPIT38", "ZaliczkiPIT39"})
        EXPECT_EQ(TopicOf(back, tag), TopicOf(out, tag)) << tag << back.toStdString();
    // The yes answer clears the no answer; the return then sums the months itself.
    auto* col = run.Topic<TZaliczkiPIT28Col>(TAsyTopicRow::ZaliczkiPIT28);
    auto* z = static_cast<TZaliczkiPIT28*>(col->Item(0));
    // Setting the answer renews the forms, so the PIT-28 fetched earlier is stale from here on.
    // The total then becomes 100 + 110 = 210, and the typed 1200 gives way to it.
    z->FDodatkTak->SetValue(true);
    EXPECT_FALSE(z->FDodatkNie->GetValue());
    f = Form28(run); // the rebuild renewed the forms
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Amount(f->PIT28_SumaZaliczekWplaconych), 210);
    // A deleted item leaves no advances claimed in the return.
    col->DeleteItem(z);
    run.Root->RebuildForms();
    f = Form28(run);
    // Without the advances the return may vanish altogether or stay with its boxes empty, and both
    // are accepted. What matters is that no month, total or answer is left behind.
    if (f) {
        EXPECT_TRUE(f->PIT28_SumaZaliczekWplaconych->GetEmpty());
        EXPECT_TRUE(f->PIT28_Zaliczka10->GetEmpty());
        EXPECT_TRUE(f->PIT28_SumaZaliczekWplaconych_DodatkDzialan->GetDeepEmpty());
    }
    // An empty PIT-38 item makes no PIT-38; an empty PIT-28 item of the spouse makes the spouse's PIT-28.
    TRun other(rrMalzonkowOsobno);
    other.Topic<TZaliczkiPIT38Col>(TAsyTopicRow::ZaliczkiPIT38)->Add(kdMal);
    other.Topic<TZaliczkiPIT28Col>(TAsyTopicRow::ZaliczkiPIT28)->Add(kdMal);
    EXPECT_EQ(Form38(other, kdMal), nullptr);
    EXPECT_NE(Form28(other, kdMal), nullptr);
}

TEST_F(TIncomeEnv, LumpSumAdvancesAreGeneratedAndGuarded) {
    TRun run(rrPodatnika);
    auto* dialogs = new TOkDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    run.Apply(QStringLiteral(
        R"({"NajemRyczalt":[{"Polska":true,"Kogo":"Podatnik","Przychod":1000}],)"
        R"("DodatkoweInformacjeRyczałt":[{"Kogo":"Podatnik","TakOdCzesciPrzychodow":true}]})"));
    auto* col = run.Topic<TZaliczkiPIT28Col>(TAsyTopicRow::ZaliczkiPIT28);
    EXPECT_EQ(col->GetItemCount(), 0);
    // Applying flat-rate revenue does not bring the advances item by itself; it appears when
    // advances are generated, because the rental of 1000 calls for one.
    run.Root->WygenerujZaliczki();
    ASSERT_EQ(col->GetItemCount(), 1);
    col->Item(0)->Delete();
    // The refusal leaves the item in place and shows one dialog, so the count stays at 1 and
    // Item(0) can be used again below.
    EXPECT_EQ(col->GetItemCount(), 1);
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown.at(0),
              QStringLiteral("Nie można usunąć modułu \"Zaliczki - PIT-28 podatnika\" - podanie "
                             "tych danych jest wymagane jak istnieją inne moduły ryczałtowe."));
    // The exemption of the whole revenue lets it go.
    auto* zw = run.Topic<TOsobaKorzystaZeZwolnieniaArt21RyczaltCol>(TAsyTopicRow::ZwolnienieRyczalt);
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> a = zw->GetItemByKogo(kdPod);
    // The partial exemption is taken back and the full one set, with the rental of 1000 left
    // untouched. The later deletion therefore succeeds because of the exemption and not because
    // the revenue went away.
    a->GetTakOdCzesciPrzychodow()->SetValue(false);
    a->GetTakOdCalosciPrzychodow()->SetValue(true);
    col->Item(0)->Delete();
    EXPECT_EQ(col->GetItemCount(), 0);
}

// ---------------------------------------------------------------- contributions

TEST_F(TIncomeEnv, ContributionsComeByThemselvesAndReachEachReturn) {
    TRun run(rrPodatnika);
    run.Apply(QStringLiteral(
        R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":60000,"Koszty":3000}]})"));
    auto* col = run.Topic<TSkladkiZusCol>(TAsyTopicRow::SkladkiZus);
    ASSERT_NE(col, nullptr);
    TSkladkiZusItem* i = col->Item();
    ASSERT_NE(i, nullptr) << "an income source makes the item";
    // Only the section of the taxpayer's own form of taxation is open.
    EXPECT_TRUE(i->FPodatnik->FSkala->FSpoleczne->GetEnabled());
    EXPECT_FALSE(i->FPodatnik->FLiniowka->FSpoleczne->GetEnabled());
    EXPECT_FALSE(i->FPodatnik->FRyczalt->FSpoleczne->GetEnabled());
    EXPECT_FALSE(i->FMalzonek->FSkala->FSpoleczne->GetEnabled());
    // The scale contribution goes into the return and the income after it comes back beside it.
    Set(i->GetPodatnik()->GetSkala()->GetSpoleczne(), 5000);
    TPITSkala* s = run.Skala();
    auto* o = s->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod);
    EXPECT_EQ(Amount(o->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS), 5000);
    // Revenue of 60000 less costs of 3000 and the contribution of 5000 gives 52000. An empty field
    // would count as 0 here, so the check fails instead of reading a missing value.
    EXPECT_EQ(i->FPodatnik->FSkala->FDochodDoOpodatkowania->Amount().value_or(Currency()),
              Currency::FromInt(52000));
    EXPECT_FALSE(i->FPodatnik->FSkala->FPodatekNalezny->GetEmpty());
    // With no income source the item may go; a PIT-11 contribution keeps it.
    auto* dialogs = new TOkDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    // This PIT-11 is marked as the user's, so it stays when the assistant frees its own forms. It
    // is a second reason to keep the contributions item, independent of the employment answer.
    auto* p11 = UserForm<Ex2022::uPIT11::TPIT11>(run, THolderClass::THPIT11, kdPod);
    p11->PIT11_pp1SkladkaZUS->SetValue(Currency::FromInt(300));
    // The employment item goes first, so that the 300 on the PIT-11 is the remaining reason for
    // refusing the deletion that follows.
    run.Topic<TAsyCollection>(TAsyTopicRow::StosunekPracy)->DeleteAt(0);
    i->Delete();
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown.at(0),
              QStringLiteral("Nie można usunąć modułu \"Składki ZUS / KRUS\" - podanie tych "
                             "danych jest wymagane jak istnieją inne moduły źródeł przychodów."));
    // The box is emptied, not set to 0. The item pointer is still good because the first deletion
    // was refused.
    p11->PIT11_pp1SkladkaZUS->SetEmpty(true);
    i->Delete();
    EXPECT_EQ(col->GetItemCount(), 0);
}

TEST_F(TIncomeEnv, ContributionsOfTheFlatAndLinearReturnsAndTheirHealthPart) {
    TRun run(rrPodatnika);
    // A linear business: its tax falls by the health contribution. Every pass renews the forms, so the
    // return is looked up each time.
    run.Apply(QStringLiteral(
        R"({"DGZasadyOgolne":[{"Polska":true,"Kogo":"Podatnik","FormaOpodatLiniowka":true,"DzialalnoscJednoosobowa":true,)"
        R"("Przychod":200000}]})"));
    // A lambda and not a stored pointer, because each amount set below renews the forms and would
    // leave an earlier pointer behind. It gives null when there is no PIT-36L.
    const auto L = [&] {
        THolder* h = HolderOf(run, THolderClass::THPIT36L, kdPod);
        return h ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(h->Form()) : nullptr;
    };
    ASSERT_NE(L(), nullptr);
    auto* col = run.Topic<TSkladkiZusCol>(TAsyTopicRow::SkladkiZus);
    // Add and Item give the same single item: amounts are set through the interface held in item
    // and the results are read from the fields of i.
    TIntfPtr<ISkladkiZusItem> item = col->Add();
    ASSERT_TRUE(item);
    auto* i = col->Item();
    Set(item->GetPodatnik()->GetLiniowka()->GetSpoleczne(), 1000);
    // The tax is taken after the social contribution of 1000 is in, so the health contribution of
    // 4000 is the one difference between before and after. The field may be empty, hence the check
    // before the value is used.
    const std::optional<Currency> before = i->FPodatnik->FLiniowka->FPodatekNalezny->Amount();
    ASSERT_TRUE(before);
    Set(item->GetPodatnik()->GetLiniowka()->GetZdrowotne(), 4000);
    EXPECT_EQ(Amount(L()->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2), 4000);
    const std::optional<Currency> after = i->FPodatnik->FLiniowka->FPodatekNalezny->Amount();
    ASSERT_TRUE(after);
    // The test asks for a lower tax and not for a fixed figure. The amounts added to the message
    // show the steps of the calculation if that fails.
    EXPECT_LT(*after, *before) << Amount(L()->PIT36L_PrzychDG) << " " << Amount(L()->PIT36L_DochodDG) << " "
                               << Amount(L()->PIT36L_PodatekNalezny) << " "
                               << Amount(L()->PIT36L_pp1SkladkiZUS) << " "
                               << Amount(L()->PIT36L_PodstawObliczPodatkPrzedZaokragl);
    EXPECT_TRUE(i->FPodatnik->FLiniowka->FSpoleczne->GetEnabled()) << "a contribution opens its section";
    // The lump sum: social and health contributions into the PIT-28.
    Set(item->GetPodatnik()->GetRyczalt()->GetZdrowotne(), 700);
    Set(item->GetPodatnik()->GetRyczalt()->GetSpoleczne(), 300);
    // The run has a linear business and no flat-rate revenue, so the contributions alone are
    // enough to bring a PIT-28 into being.
    TPIT28* f = Form28(run);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Amount(f->PIT28_ppSkladkiZUS), 300);
    EXPECT_EQ(Amount(f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a), 700);
    // The returns' health amounts are what the state check sees (the scale return takes none).
    TFormsStateCheck sc(run.Root->Holder());
    EXPECT_TRUE(sc.IstniejaKwotySkladekZdrowotnych(kdPod, foRyczalt));
    EXPECT_TRUE(sc.IstniejaKwotySkladekZdrowotnych(kdPod, foLiniowka));
    EXPECT_FALSE(sc.IstniejaKwotySkladekZdrowotnych(kdPod, foSkala));
    EXPECT_FALSE(sc.IstniejaKwotySkladekZdrowotnych(kdMal, foRyczalt));
    // Both come back when the answers are rebuilt.
    const QJsonObject back = TopicOf(run.Rebuilt(), "SkladkiZus").at(0).toObject();
    const QJsonObject pod = back.value(u"Podatnik").toObject();
    EXPECT_EQ(pod.value(u"Liniowka").toObject().value(u"Zdrowotne").toDouble(), 4000)
        << QJsonDocument(back).toJson().toStdString();
    EXPECT_EQ(pod.value(u"Ryczalt").toObject().value(u"Zdrowotne").toDouble(), 700);
    EXPECT_EQ(pod.value(u"Ryczalt").toObject().value(u"Spoleczne").toDouble(), 300);
    // A spouse's answer asks for spouses.
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroPodatnika);
    // The taxpayer's own contributions left the kind unchanged on the line before. An amount of 10
    // for the spouse is enough to turn it into a joint settlement.
    Set(item->GetMalzonek()->GetSkala()->GetSpoleczne(), 10);
    EXPECT_EQ(col->RequiredRodzajRozliczenia(rroPodatnika), rroMalzonkowRazem);
}

TEST_F(TIncomeEnv, ContributionsOfASpouseInAJointReturn) {
    TRun run(rrMalzonkowRazem);
    run.Apply(QStringLiteral(R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":60000},)"
                             R"({"Polska":true,"Kogo":"Malzonek","Przychod":40000}],)"
                             R"("SkladkiZus":[{"Malzonek":{"Skala":{"Spoleczne":2000}}}]})"));
    auto* i = run.Topic<TSkladkiZusCol>(TAsyTopicRow::SkladkiZus)->Item();
    ASSERT_NE(i, nullptr);
    TPITSkala* s = run.Skala();
    // A joint return has a column for each person, and the contribution has to stand in the
    // spouse's, although the return is found without naming the spouse.
    EXPECT_EQ(Amount(s->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdMal)
                         ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS),
              2000);
    // In a joint return income and tax are worked out for the couple together, so the spouse's own
    // result field stays empty and the two common fields are filled in its place.
    EXPECT_TRUE(i->FMalzonek->FSkala->FDochodDoOpodatkowania->GetEmpty());
    EXPECT_FALSE(i->FSkalaDochodRazem->GetEmpty());
    EXPECT_FALSE(i->FSkalaPodatekRazem->GetEmpty());
}

TEST_F(TIncomeEnv, ContributionsOpenTheSectionOfTheBusinessFormOfTaxation) {
    // One row of the table below: the starting kind of settlement, the answers, the person they
    // concern, and whether that person's scale and linear sections must be open. Name just labels
    // a failure.
    struct TCase {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        QString JSON;
        TKogoDane Kogo;
        bool Skala, Liniowka;
    };
    const auto dg = [](const char* pKogo, const char* pForma) {
        return QStringLiteral(R"({"DGZasadyOgolne":[{"Polska":true,"Kogo":"%1","%2":true,)"
                              R"("DzialalnoscJednoosobowa":true,"Przychod":50000,"Koszty":1000}]})")
            .arg(QString::fromLatin1(pKogo), QString::fromLatin1(pForma));
    };
    const auto ds = [](const char* pKogo, const char* pForma) {
        return QStringLiteral(
                   R"({"DzialySpecjalneProdukcjiRolnej":[{"Kogo":"%1","%2":true,)"
                   R"("DzialalnoscJednoosobowa":true,"Rodzaj":{"Value":"R1"},"Przychod":9000,"Koszty":100}]})")
            .arg(QString::fromLatin1(pKogo), QString::fromLatin1(pForma));
    };
    // Business and special branches are paired with both forms of taxation, for the taxpayer and
    // in part for the spouse. In each row exactly one of the two flags is true, because a single
    // source with a single form of taxation opens a single section.
    const TCase cases[] = {
        {"linear business", rrPodatnika, dg("Podatnik", "FormaOpodatLiniowka"), kdPod, false, true},
        {"scale business", rrPodatnika, dg("Podatnik", "FormaOpodatSkala"), kdPod, true, false},
        {"linear special branches", rrPodatnika, ds("Podatnik", "FormaOpodatLiniowka"), kdPod, false, true},
        {"scale special branches", rrPodatnika, ds("Podatnik", "FormaOpodatSkala"), kdPod, true, false},
        {"spouse's linear business", rrMalzonkowRazem, dg("Malzonek", "FormaOpodatLiniowka"), kdMal, false,
         true},
        {"spouse's scale special branches", rrMalzonkowRazem, ds("Malzonek", "FormaOpodatSkala"), kdMal, true,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh run, so a section opened by one case cannot make the next one
        // pass.
        TRun run(c.Kind);
        const QString out = run.Apply(c.JSON);
        TIntfPtr<ISkladkiZusCol> col = run.Root->GetSkladkiZus();
        ASSERT_TRUE(col);
        ASSERT_EQ(col->GetItemCount(), 1) << "the business makes the item by itself: " << out.toStdString();
        // The one item covers both persons, so Add is used to reach it and SkladkiPodatnika picks
        // the part of the person under test.
        TIntfPtr<ISkladkiZusPodatnika> o = col->Add()->SkladkiPodatnika(c.Kogo);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->GetSkala()->GetSpoleczne()->GetEnabled(), c.Skala);
        EXPECT_EQ(o->GetLiniowka()->GetSpoleczne()->GetEnabled(), c.Liniowka);
        // No case contains flat-rate revenue, so this section is expected to be closed throughout
        // and needs no flag in the table.
        EXPECT_FALSE(o->GetRyczalt()->GetSpoleczne()->GetEnabled());
        // The other person has nothing to deduct anywhere.
        TIntfPtr<ISkladkiZusPodatnika> other = col->Add()->SkladkiPodatnika(c.Kogo == kdPod ? kdMal : kdPod);
        EXPECT_FALSE(other->GetSkala()->GetSpoleczne()->GetEnabled());
        EXPECT_FALSE(other->GetLiniowka()->GetSpoleczne()->GetEnabled());
    }
}

TEST_F(TIncomeEnv, TheRootHandsOutEveryFlatRateCapitalAndContributionsTopic) {
    TRun run(rrPodatnika);
    IAsystent* a = run.Ref.Get();
    // The collections are asked for through the public interface and listed with the topic each
    // getter should serve. The smart pointers in the list keep them alive for the loop.
    const std::pair<TAsyTopicRow, TIntfPtr<IAsyCollection>> got[] = {
        {TAsyTopicRow::DGRyczalt, a->GetDGRyczalt()},
        {TAsyTopicRow::ZwolnienieRyczalt, a->GetZwolnienieRyczalt()},
        {TAsyTopicRow::NajemSkala, a->GetNajemSkala()},
        {TAsyTopicRow::NajemRyczalt, a->GetNajemRyczalt()},
        {TAsyTopicRow::SprzPrzetProdRosZwierzRyczal, a->GetSprzPrzetProdRosZwierzRyczal()},
        {TAsyTopicRow::ZrodlaPIT38, a->GetZrodlaPIT38()},
        {TAsyTopicRow::WalutyWirtualne, a->GetWalutyWirtualne()},
        {TAsyTopicRow::ZrodlaPIT39, a->GetZrodlaPIT39()},
        {TAsyTopicRow::ZaliczkiPIT38, a->GetZaliczkiPIT38()},
        {TAsyTopicRow::ZaliczkiPIT39, a->GetZaliczkiPIT39()},
        {TAsyTopicRow::ZaliczkiPIT28, a->GetZaliczkiPIT28()},
        {TAsyTopicRow::SkladkiZus, a->GetSkladkiZus()},
    };
    for (const auto& [row, col] : got) {
        ASSERT_TRUE(col) << static_cast<int>(row);
        // Comparing the tag with that of the topic's node catches a getter that hands out a
        // neighbouring collection, which a null check would let through. The row is cast to a
        // number because a scoped enum cannot be printed as it is.
        EXPECT_EQ(col->GetJSONTag(), run.Root->TopicNode(row)->GetJSONTag()) << static_cast<int>(row);
    }
}

// ---------------------------------------------------------------- PIT-38, virtual currencies, PIT-39

TEST_F(TIncomeEnv, CapitalSourcesGoToEachPersonsOwnReturn) {
    TRun run(rrMalzonkowRazem);
    // The inputs are chosen to collide: two securities items for Germany, a currency item for
    // "niemcy" in small letters, Poland typed as a foreign country with spaces around it, and two
    // items for Austria that fill different boxes.
    const QString out = run.Apply(QStringLiteral(
        R"({"KapitalyPieniezne":[{"Polska":true,"Kogo":"Malzonek","Przychod":900,"Koszty":100},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"KodKraju":{"Value":"DE"},"Przychod":50,"Podatek":5},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"Niemcy"},"Przychod":60},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":" POLSKA "},"Przychod":1}],)"
        R"("WalutyWirtualne":[{"Polska":true,"Kogo":"Podatnik","Przychod":300,"KosztyWlatachUbieglych":20},)"
        R"({"Polska":false,"Kogo":"Podatnik","Kraj":{"Value":"niemcy"},"Przychod":70}],)"
        R"("OdplatneZbycieNieruchomosciIPrawMajatkowych":[{"Polska":true,"Kogo":"Podatnik","Przychod":400000,"SumaOdpisowAmortyzacyjnych":10},)"
        R"({"Polska":false,"Kogo":"Malzonek","Kraj":{"Value":"Austria"},"Przychod":1000},)"
        R"({"Polska":false,"Kogo":"Malzonek","Kraj":{"Value":"Austria"},"Podatek":30}]})"));
    // The spouse's domestic item goes to the spouse's own PIT-38, not to a column of the taxpayer's.
    ASSERT_NE(Form38(run, kdMal), nullptr) << out.toStdString();
    EXPECT_EQ(Amount(Form38(run, kdMal)->ppInnePrzychody_Przych), 900);
    Ex2022::UPIT38::TPIT38* p = Form38(run, kdPod);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Amount(p->pp1PrzychWalutWirtual), 300);
    EXPECT_EQ(Amount(p->pp1KosztNiepotrWLatUbiegWalutWirtual), 20);
    // Securities of one country fill an annex each; the currency item joins the first of its country.
    const QList<TPITZG*> zg = ZalacznikiZGList(p->RycoZG);
    // Two annexes belong to the securities items for Germany. The third comes from the item with
    // Poland as its country, which is flagged but still written.
    ASSERT_EQ(zg.size(), 3);
    EXPECT_EQ(Amount(zg[0]->PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery), 50);
    EXPECT_EQ(Amount(zg[0]->PIT38->PITZG_PodatekPapiery), 5);
    // The currency item differs from the annex in the letter case of the country and is still
    // matched. Its box was free, so it joined the first annex and did not open a fourth.
    EXPECT_EQ(Amount(zg[0]->PIT38->PITZG_DochodWalutWirtual->PITZG_ppBPrzychWalutWirtual), 70);
    EXPECT_EQ(Amount(zg[1]->PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery), 60);
    // Poland typed as a foreign country is flagged.
    auto* col = run.Topic<TZrodloPIT38Col>(TAsyTopicRow::ZrodlaPIT38);
    // The name was typed as " POLSKA ", so the check has to ignore both the letter case and the
    // spaces around it.
    EXPECT_EQ(static_cast<TIncomeItem*>(col->Item(3))->FKraj->UserMessages()->GetItemCount(), 1);
    // PIT-39: the spouse's two items of one country need two annexes.
    ASSERT_NE(Form39(run, kdPod), nullptr);
    EXPECT_EQ(Amount(Form39(run, kdPod)->ppSumaOdpisowAmortyzacyjnych), 10);
    ASSERT_NE(Form39(run, kdMal), nullptr);
    const QList<TPITZG*> zg39 = ZalacznikiZGList(Form39(run, kdMal)->PIT39_RycoZG);
    ASSERT_EQ(zg39.size(), 2);
    // The first Austrian item has revenue and the second just a tax of 30. Their boxes would not
    // clash, yet they are kept on separate annexes, so the rebuild can give back two items and not
    // a merged one.
    EXPECT_EQ(Amount(zg39[1]->PIT39->PITZG_PodatekNieruchomosci), 30);

    const QString back = run.Rebuilt();
    for (const char* tag :
         {"KapitalyPieniezne", "WalutyWirtualne", "OdplatneZbycieNieruchomosciIPrawMajatkowych"})
        EXPECT_EQ(Sorted(TopicOf(back, tag)), Sorted(TopicOf(out, tag))) << tag << back.toStdString();
}

TEST_F(TIncomeEnv, PIT8CAmountsOfAPIT38SourceStayOutOfTheJSON) {
    TRun run(rrPodatnika);
    auto* col = run.Topic<TZrodloPIT38Col>(TAsyTopicRow::ZrodlaPIT38);
    TIntfPtr<IZrodloPIT38_WierszPIT8C> i = col->AddPolska(kdPod);
    Set(i->GetKosztyPIT8C(), 77);
    ASSERT_NE(Form38(run), nullptr);
    EXPECT_EQ(Amount(Form38(run)->KosztyPIT8C), 77);
    // The whole text is searched for the digits, so the test depends on no other value in the
    // answers containing 77.
    EXPECT_FALSE(run.Root->GetAsJSON().contains(QStringLiteral("77")));
    // Rebuilt from the PIT-8C cost alone: one domestic item with it.
    TRun again(run.Root->GetZestaw());
    auto* c2 = again.Topic<TZrodloPIT38Col>(TAsyTopicRow::ZrodlaPIT38);
    ASSERT_EQ(c2->GetItemCount(), 1);
    auto* w = static_cast<TZrodloPIT38_WierszPIT8C*>(c2->Item(0));
    EXPECT_EQ(w->FKosztyPIT8C->Amount().value_or(Currency()), Currency::FromInt(77));
    // The cost alone makes the item, and the revenue stays empty; it is not filled in as 0.
    EXPECT_TRUE(w->FPrzychod->GetEmpty());
}

TEST_F(TIncomeEnv, DeceasedSpouseItemsOnTheirOwnReturnsAreFlagged) {
    TRun run(rrMalzonkowOsobno);
    run.Apply(QStringLiteral(
        R"({"KapitalyPieniezne":[{"Polska":true,"Kogo":"Malzonek","Przychod":1},)"
        R"({"Polska":true,"Kogo":"Podatnik","Przychod":1}],)"
        R"("ZaliczkiPIT39":[{"Kogo":"Malzonek","PodatekArt44ust1b_1":1}],)"
        R"("SprzPrzetProdRosZwierzRyczal":[{"Polska":true,"Kogo":"Malzonek","Przychod":1}]})"));
    // The items are entered while the spouse counts as living, and the mark is set afterwards on
    // the person's data. The rebuild then has to bring the messages up to date for items that
    // already exist.
    run.Osoba(kdMal)->DaneIdentyfikacyjne->MalzonekZmarl->SetValue(true);
    run.Root->RebuildForms();
    // A missing topic or an index past the end gives false and does not crash, so a true result
    // proves both that the item exists and that it is flagged.
    auto flagged = [&](TAsyTopicRow pRow, int pIndex) {
        auto* c = run.Topic<TAsyCollection>(pRow);
        return c && pIndex < c->GetItemCount() &&
               c->Item(pIndex)->UserMessages()->HasText(ZmarlyMalzonekTekst());
    };
    EXPECT_TRUE(flagged(TAsyTopicRow::ZrodlaPIT38, 0));
    // This item belongs to the taxpayer and sits in the same collection as the flagged one, which
    // shows that the message goes by person and not by topic.
    EXPECT_FALSE(flagged(TAsyTopicRow::ZrodlaPIT38, 1));
    EXPECT_TRUE(flagged(TAsyTopicRow::ZaliczkiPIT39, 0));
    EXPECT_TRUE(flagged(TAsyTopicRow::SprzPrzetProdRosZwierzRyczal, 0));
    EXPECT_TRUE(ZmarlyMalzonekTekst().contains(QStringLiteral("w trakcie 2022 r. lub po upływie 2022 r.")));
}

// ---------------------------------------------------------------- a full answer set

// Every topic of both persons; with flat-rate business revenue the spouses settle separately.
QString FullAnswers(bool pFlatBusiness) {
    // The text is left open at the end, and the closing brace is added last, so that the flat-rate
    // part can be appended as further keys of the same object.
    QString s = QStringLiteral(
        R"({"StosunekPracy":[{"Polska":true,"Kogo":"Podatnik","Przychod":80000,"Koszty":3000,"Zaliczka":6000},)"
        R"({"Polska":true,"Kogo":"Malzonek","Przychod":50000,"Koszty":3000}],)"
        R"("NajemSkala":[{"Polska":true,"Kogo":"Malzonek","Przychod":12000,"Koszty":500}],)"
        R"("NajemRyczalt":[{"Polska":true,"Kogo":"Podatnik","Przychod":20000,"Przychod_125":3000},)"
        R"({"Polska":false,"Kogo":"Malzonek","Przychod":1000}],)"
        R"("DodatkoweInformacjeRyczałt":[{"Kogo":"Podatnik","Nie":true},{"Kogo":"Malzonek","Nie":true}],)"
        R"("KapitalyPieniezne":[{"Polska":true,"Kogo":"Podatnik","Przychod":5000,"Koszty":4000},)"
        R"({"Polska":false,"Kogo":"Malzonek","Kraj":{"Value":"Niemcy"},"KodKraju":{"Value":"DE"},"Przychod":700,"Podatek":20}],)"
        R"("WalutyWirtualne":[{"Polska":true,"Kogo":"Malzonek","Przychod":900,"KosztyWRokuPodatkowym":100}],)"
        R"("OdplatneZbycieNieruchomosciIPrawMajatkowych":[{"Polska":true,"Kogo":"Podatnik","Przychod":300000,"Koszty":200000}],)"
        R"("ZaliczkiPIT28":[{"Kogo":"Podatnik","ZaliczkiWplacone":500,"ZaliczkiWplacone_DodatkDzialan_Nie":true,"Ryczalt_4":500}],)"
        R"("ZaliczkiPIT38":[{"Kogo":"Malzonek","PodatekArt44ust1b_2":15}],)"
        R"("ZaliczkiPIT39":[{"Kogo":"Podatnik","PodatekArt44ust1b_7":70}],)"
        R"("SkladkiZus":[{"Podatnik":{"Skala":{"Spoleczne":4000},"Ryczalt":{"Spoleczne":600,"Zdrowotne":900}},)"
        R"("Malzonek":{"Skala":{"Spoleczne":2500}}}])");
    // This part adds flat-rate revenue for both persons, which a joint settlement cannot hold. The
    // answers therefore also carry the dialog result OSOBNE, so the change of settlement can be
    // made without asking anyone.
    if (pFlatBusiness)
        s += QStringLiteral(
            R"(,"DGRyczalt":[{"Polska":true,"Kogo":"Malzonek","DzialalnoscJednoosobowa":true,"Stawka8i5Podatnik":{"BezZwolnienia":40000}}],)"
            R"("SprzPrzetProdRosZwierzRyczal":[{"Polska":true,"Kogo":"Podatnik","Przychod":3000}],)"
            R"("RequireDialog":{"ConvertRozliczenieDialog":{"Result":"OSOBNE"}})");
    return s + u'}';
}
// The topics that are compared item by item in both passes. In the joint pass the last two are not
// in the input, and comparing their empty arrays shows that the rebuild invents nothing. Exemption
// and contributions are compared on their own after the loop.
const char* const kMyTopics[] = {"NajemSkala",
                                 "NajemRyczalt",
                                 "KapitalyPieniezne",
                                 "WalutyWirtualne",
                                 "OdplatneZbycieNieruchomosciIPrawMajatkowych",
                                 "ZaliczkiPIT28",
                                 "ZaliczkiPIT38",
                                 "ZaliczkiPIT39",
                                 "DGRyczalt",
                                 "SprzPrzetProdRosZwierzRyczal"};

TEST_F(TIncomeEnv, AFullAnswerSetOfBothPersonsReachesTheReturnsAndComesBack) {
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "separately" : "jointly");
        const QString in = FullAnswers(flat);
        // The exported function: a one-taxpayer set that its default answers convert.
        const QString exported = Calculate(in);
        EXPECT_EQ(JsonOf(exported).value(u"RodzajRozliczenia").toString(),
                  flat ? QStringLiteral("MalzonkowOsobno") : QStringLiteral("MalzonkowRazem"))
            << exported.toStdString();

        // This run starts with the final kind of settlement already set, while the exported call
        // above has to reach it by converting. Both paths are then expected to hold equally many
        // items.
        TRun run(flat ? rrMalzonkowOsobno : rrMalzonkowRazem);
        const QString out = run.Apply(in);
        // Each person's own returns.
        ASSERT_NE(Form28(run, kdPod), nullptr);
        EXPECT_EQ(Amount(Form28(run, kdPod)->PIT28_pp1PrzychNajem85Polska), 20000);
        EXPECT_EQ(Amount(Form28(run, kdPod)->PIT28_Zaliczka04), 500);
        EXPECT_EQ(Amount(Form28(run, kdPod)->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a), 900);
        ASSERT_NE(Form28(run, kdMal), nullptr);
        EXPECT_EQ(Amount(Form28(run, kdMal)->PIT28_pp1PrzychNajem85Zagranica), 1000);
        ASSERT_NE(Form38(run, kdMal), nullptr);
        EXPECT_EQ(Amount(Form38(run, kdMal)->pp1PrzychWalutWirtual), 900);
        EXPECT_EQ(Amount(Form38(run, kdMal)->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(2)), 15);
        ASSERT_NE(Form39(run, kdPod), nullptr);
        EXPECT_EQ(Amount(Form39(run, kdPod)->ppPrzychod), 300000);
        // The spouse's scale rental and contribution: the joint return's column, or the spouse's own.
        TPITSkala* s = run.Skala(flat ? kdMal : kdPod);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(JestPIT36(s));
        EXPECT_EQ(Amount(s->DochodyNajem->DochodyOsoby(kdMal)->PIT36_PrzychNajem->PIT36_ppPrzychNajem),
                  12000);
        if (flat) {
            // These boxes exist just in the separate pass, where the extra answers were given: the
            // spouse's business at 8.5 % and the taxpayer's processed products.
            EXPECT_EQ(Amount(Form28(run, kdMal)->PIT28_pp1PrzychDG85Polska), 40000);
            EXPECT_EQ(Amount(Form28(run, kdPod)->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska), 3000);
        }
        // The exported run holds the same items (it writes texts in the detailed shape); the forms give the
        // answers back.
        const QString back = run.Rebuilt();
        for (const char* tag : kMyTopics) {
            EXPECT_EQ(TopicOf(exported, tag).size(), TopicOf(out, tag).size()) << tag;
            EXPECT_EQ(Sorted(TopicOf(back, tag)), Sorted(TopicOf(out, tag))) << tag << back.toStdString();
        }
        // The exemption and contributions topics are compared without sorting, so here the order
        // of the elements has to survive the way through the forms as well.
        EXPECT_EQ(TopicOfU(back, "DodatkoweInformacjeRyczałt"), TopicOfU(out, "DodatkoweInformacjeRyczałt"));
        EXPECT_EQ(TopicOf(back, "SkladkiZus"), TopicOf(out, "SkladkiZus")) << back.toStdString();
    }
}

} // namespace test_flat_topics

} // namespace test_flat_topics
