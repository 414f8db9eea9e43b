/*
 * Runs the annex lists of a PIT-36 or PIT-37 return through adding, removing and recalculating,
 * and compares the refusals, derived counts and field messages with exact Polish texts. A test
 * gets a return from the fixture, changes its lists or fields, and calls Przelicz before reading
 * derived values or stored errors. A refused add or remove leaves its code and reason on the list,
 * while complaints about a value are read from the field. Many refusals depend on what the same
 * person, return or set already holds, so the order of adds within a test matters.
 */
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/sser.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace road_annex_test {

class RoadAnnex : public TZestawyFixture {
protected:
    // GoogleTest runs this once before the suite's first test and its counterpart once after the
    // last, so the registration is shared while the returns are built anew in each test.
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    // Other suites of this program expect these test classes unknown.
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // pRodzaj of the form: 36, 37, or 0 for none chosen.
    TPITSkala* Zeznanie(TEnumRodzajRozliczenia pRodzaj, int pForma = 36, TKogoDane pKogo = kdPod,
                        TZestawFormularzy* pZestaw = nullptr) {
        // A new set takes pRodzaj and is remembered in FZestawy, where a test can reach it with
        // back(). When a set is passed in, pRodzaj is not used, because the set already has its
        // own kind of settlement.
        if (!pZestaw) {
            FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
            pZestaw = FZestawy.back();
        }
        auto* r = Dodaj<TPITSkala>(pZestaw, QStringLiteral("TPITSkala"), pKogo);
        // Any other pForma ticks neither box and leaves the choice as the new form has it. Tests
        // that need no form type therefore also call SetEmpty(true) on PITSkala_CzymJestem.
        if (pForma == 36)
            r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        else if (pForma == 37)
            r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        Przelicz(r);
        return r;
    }
    // Asks the field for its message directly, so a test can call it right after SetValue without
    // recalculating. The unique_ptr frees the returned error, and a null one becomes an empty
    // string, which is how tests express "no complaint".
    static QString Tekst(TPoleFormularza* p) {
        std::unique_ptr<TError> e(p->ValueNotEqualMessage());
        return e ? e->GetText() : QString();
    }
    // Searches the errors already stored on the node, so callers run Przelicz first. Matching a
    // fragment lets a test leave out the parts of a message that vary, such as field numbers.
    static bool Zawiera(TFormNode* pNode, const QString& pTekst) {
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            if (pNode->GetErrors()->GetError(i)->GetText().contains(pTekst)) return true;
        return false;
    }
};

// Expect a refused add with its code and reason.
void Odmowa(TSkalaListaZalacznikow* l, int pKod, const QString& pTekst) {
    // The add must come first, since the code and message read below are those it leaves on the
    // list. The text is streamed into the failures because their line number points here and not
    // at the calling test.
    EXPECT_EQ(l->AddItem(), nullptr) << pTekst.toStdString();
    EXPECT_EQ(l->LastError(), pKod) << pTekst.toStdString();
    EXPECT_EQ(l->LastErrorMessage(), pTekst);
}

TEST_F(RoadAnnex, AddRefusalsGiveCodeAndReason) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    auto* z = r->RycoZ->RycoZOsoby(kdPod);
    // Code 2 marks a rule that forbids the add; code 1, further down, marks a choice not yet made,
    // such as the settlement kind or the form type.
    Odmowa(z, 2, QStringLiteral("Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B."));
    Odmowa(r->RycoBR->RycoBROsoby(kdPod), 2,
           QStringLiteral("Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B."));
    ASSERT_NE(r->RycoB->RycoBOsoby(kdPod)->AddPITB(), nullptr);
    ASSERT_NE(z->AddPITZ(), nullptr);
    // A successful add resets the code left by the refusal above.
    EXPECT_EQ(z->LastError(), 0);
    Odmowa(z, 2, QStringLiteral("Możliwe jest dodanie tylko jednego załącznika PIT/Z."));
    auto* m = r->RycoM->RycoMOsoby(kdPod);
    ASSERT_NE(m->AddPITM(), nullptr);
    Odmowa(m, 2, QStringLiteral("Dla każdego z podatników można dołączyć maksymalnie 1 załącznik PIT/M."));
    // Group A asks for a joint settlement in the other person's column, group B does not.
    Odmowa(r->RycoB->RycoBOsoby(kdMal), 2,
           QStringLiteral(
               "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków."));
    EXPECT_NE(r->RycoMIT->RycoMITOsoby(kdMal)->AddPITMIT(), nullptr);
    Odmowa(Zeznanie(rroUndefined)->RycoB->RycoBOsoby(kdMal), 1,
           QStringLiteral("Nie określono rodzaju rozliczenia."));

    // A joint settlement rules out the refusal of spouse lists seen above, so the form type is
    // what remains to explain these refusals.
    TPITSkala* p37 = Zeznanie(rroMalzonkowRazem, 37);
    Odmowa(p37->RycoB->RycoBOsoby(kdPod), 2,
           QStringLiteral("Do formularza PIT37 nie można załączać formularza PIT/B"));
    Odmowa(p37->RycoM->RycoMOsoby(kdMal), 2,
           QStringLiteral("Do formularza PIT37 nie można załączać formularza PIT/M."));
    Odmowa(p37->RycoIP->RycoIPOsoby(kdMal), 2,
           QStringLiteral("Do formularza PIT37 nie można załączać formularza PIT/IP."));
    EXPECT_NE(p37->RycoD->AddPITD(), nullptr) << "a PIT/D goes to a PIT-37 too";

    // Without a form type PIT/B cannot be judged and is refused with code 1, while PIT/D, accepted
    // on both forms, is still added.
    TPITSkala* bez = Zeznanie(rroPodatnika, 0);
    bez->PITSkala_CzymJestem->SetEmpty(true);
    Odmowa(bez->RycoB->RycoBOsoby(kdPod), 1, QStringLiteral("Nie określono typu formularza"));
    EXPECT_NE(bez->RycoD->AddPITD(), nullptr);
}

TEST_F(RoadAnnex, OnePitDAndItsPit2KPerSettlement) {
    TPITSkala* r = Zeznanie(rroMalzonkowOsobno);
    // Puts the spouse's return into the same set as the first one, which lets the test show that
    // the PIT/D limit spans both returns.
    TPITSkala* drugi = Zeznanie(rroMalzonkowOsobno, 36, kdMal, FZestawy.back());
    Odmowa(r->Ryco2K, 2, QStringLiteral("Przed dodaniem załącznika PIT-2K należy dodać załącznik PIT/D."));
    ASSERT_NE(drugi->RycoD->AddPITD(), nullptr);
    // The PIT/D hangs on the other return, yet this list refuses as well. The PIT-2K reason
    // changes with it: before, no PIT/D existed in the set; now one exists, but on a different
    // return.
    Odmowa(r->RycoD, 2, QStringLiteral("Do rozliczenia można dołączyć tylko jednen załącznik PIT/D"));
    Odmowa(
        r->Ryco2K, 2,
        QStringLiteral("Załącznik PIT-2K należy dodać do tego samego zeznania do którego załączono PIT/D."));
    ASSERT_NE(drugi->Ryco2K->AddPIT2K(), nullptr);
    Odmowa(drugi->Ryco2K, 2, QStringLiteral("Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K."));
    // Removal that would leave the PIT-2K alone is refused.
    EXPECT_FALSE(drugi->RycoD->RemoveItem(0));
    EXPECT_EQ(drugi->RycoD->LastError(), 2);
    EXPECT_EQ(drugi->RycoD->LastErrorMessage(),
              QStringLiteral("Załącznik PIT-2K nie może istnieć bez załącznika PIT/D."));
    EXPECT_EQ(drugi->RycoD->Count(), 1);
    // Removal has to run in the reverse order of adding: PIT-2K first, then the PIT/D it depends
    // on.
    EXPECT_TRUE(drugi->Ryco2K->RemoveItem(0));
    EXPECT_TRUE(drugi->RycoD->RemoveItem(0));
    EXPECT_EQ(drugi->RycoD->LastError(), 0);
}

TEST_F(RoadAnnex, OnlyPitBOfAPersonWithPitZStays) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    auto* b = r->RycoB->RycoBOsoby(kdPod);
    ASSERT_NE(b->AddPITB(), nullptr);
    ASSERT_NE(r->RycoZ->RycoZOsoby(kdPod)->AddPITZ(), nullptr);
    EXPECT_FALSE(b->RemoveItem(0));
    EXPECT_EQ(b->LastError(), 2);
    EXPECT_EQ(b->LastErrorMessage(),
              QStringLiteral("Załącznik PIT/Z nie może istnieć bez załącznika PIT/B."));
    // With two PIT/B in the list one may go, because the other still supports the PIT/Z. The count
    // falls from 2 to 1 and the earlier error code is cleared.
    ASSERT_NE(b->AddPITB(), nullptr);
    EXPECT_TRUE(b->RemoveItem(1));
    EXPECT_EQ(b->LastError(), 0);
    EXPECT_EQ(b->Count(), 1);
}

TEST_F(RoadAnnex, SpouseListCaptionsSpellTheWordAsTheFormDoes) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    EXPECT_EQ(r->RycoM->GetRycoM(kdMal)->GetCaption(), QStringLiteral("PIT/M małżonek"));
    EXPECT_EQ(r->SSERy->GetSSERy(kdMal)->GetCaption(), QStringLiteral("SSE-R małżonek"));
    // This caption is expected without Polish diacritics, unlike the two above, so making the
    // spelling uniform would break the test.
    EXPECT_EQ(r->RycoDS->GetRycoDS(kdMal)->GetCaption(), QStringLiteral("PIT/DS malzonek"));
}

TEST_F(RoadAnnex, CountsArePositiveOrEmpty) {
    TPITSkala* r = Zeznanie(rroMalzonkowRazem);
    // A count with no annexes behind it is empty, not 0; PIT/Z and PIT/O below follow the same
    // rule.
    EXPECT_TRUE(r->PIT36_IloscPITB->GetEmpty());
    for (TKogoDane k : {kdPod, kdMal}) {
        ASSERT_NE(r->RycoB->RycoBOsoby(k)->AddPITB(), nullptr);
        ASSERT_NE(r->RycoM->RycoMOsoby(k)->AddPITM(), nullptr);
    }
    Przelicz(r);
    // One annex from each person's list, 1 + 1 = 2.
    EXPECT_EQ(r->PIT36_IloscPITB->GetValue(), 2);
    EXPECT_EQ(r->PIT36_IloscPITM->GetValue(), 2);
    EXPECT_TRUE(r->PIT36_IloscPITZ->GetEmpty());
    EXPECT_TRUE(r->PIT36PIT37_IloscPITO->GetEmpty());
    // A typed count that differs from the lists.
    r->PIT36_IloscPITB->SetValue(3);
    EXPECT_EQ(
        Tekst(r->PIT36_IloscPITB),
        QStringLiteral(
            "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/B do tego zeznania."));
    // The PIT/M count was not typed over and was just seen to equal the two attached annexes, yet
    // its text is returned. A non-empty result from Tekst is thus no proof here that the numbers
    // differ.
    EXPECT_EQ(
        Tekst(r->PIT36_IloscPITM),
        QStringLiteral(
            "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/M do tego PIT-36."));
    r->PIT36_IloscPITMIT->SetValue(1);
    EXPECT_EQ(Tekst(r->PIT36_IloscPITMIT),
              QStringLiteral("Podano liczbę załączników PIT/MIT, a faktycznie nie dołączono "
                             "do zestawu żadnego załącznika PIT/MIT."));
    // PIT-36S: no PIT/M count.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(r->PIT36_IloscPITM->GetEmpty());
    EXPECT_EQ(Tekst(r->PIT36_IloscPITM), QString());
}

TEST_F(RoadAnnex, TypedPitZAndPitDCounts) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    r->PIT36_IloscPITZ->SetValue(1);
    EXPECT_EQ(Tekst(r->PIT36_IloscPITZ),
              QStringLiteral("Podano liczbę załączników PIT/Z, a faktycznie nie załączono do "
                             "zestawu żadnego załącznika PIT/Z."));
    ASSERT_NE(r->RycoB->RycoBOsoby(kdPod)->AddPITB(), nullptr);
    ASSERT_NE(r->RycoZ->RycoZOsoby(kdPod)->AddPITZ(), nullptr);
    // One PIT/Z is now attached, so the complaint moves from "none attached" to the limit of one
    // for a taxpayer settling alone. The message repeats the typed 3, and %1 takes the field's
    // number.
    r->PIT36_IloscPITZ->SetValue(3);
    EXPECT_EQ(Tekst(r->PIT36_IloscPITZ),
              QStringLiteral(
                  "W poz. %1 wpisano 3. Można załączyć tylko jeden PIT/Z, jeśli podatnik nie rozlicza się "
                  "razem z małżonkiem.")
                  .arg(r->PIT36_IloscPITZ->NumerPola()));

    r->PIT36PIT37_IloscPITD->SetValue(1);
    EXPECT_EQ(
        Tekst(r->PIT36PIT37_IloscPITD),
        QStringLiteral(
            "Podano liczbę załączników PIT/D, a faktycznie nie dołączono do zestawu załącznika PIT/D."));
    ASSERT_NE(r->RycoD->AddPITD(), nullptr);
    // The 1 typed before the add still stands and now agrees with the list, so the message
    // disappears.
    EXPECT_EQ(Tekst(r->PIT36PIT37_IloscPITD), QString());
    r->PIT36PIT37_IloscPITD->SetValue(2);
    EXPECT_EQ(Tekst(r->PIT36PIT37_IloscPITD),
              QStringLiteral("Liczba załączników PIT/D w poz. %1 jest różna od 1.")
                  .arg(r->PIT36PIT37_IloscPITD->NumerPola()));
}

TEST_F(RoadAnnex, Pit2KCountAsksForThePitDCountAndTheInterestForThePit2K) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    r->SetIsCheckAllErrors(true);
    r->PIT36PIT37_IloscPIT2K->SetValue(1);
    Przelicz(r);
    EXPECT_TRUE(
        Zawiera(r->PIT36PIT37_IloscPIT2K,
                QStringLiteral("Nie podano liczby załączników PIT/D, a podano liczbę załączników PIT-2K.")));
    // Shared fragment that ends just before the field number; the last check appends NumerPola to
    // pin the message to this field.
    const QString t = QStringLiteral("należy dołączyć informację PIT-2K i w poz. ");
    r->PIT36PIT37_IloscPIT2K->SetEmpty(true);
    // The cast gives access to the annex's own fields, which are filled in below.
    auto* d = NodeCast<TPITD>(r->RycoD->AddPITD());
    ASSERT_NE(d, nullptr);
    // The count is the set generator's (taxpayers library); here it is typed.
    r->PIT36PIT37_IloscPITD->SetValue(1);
    Przelicz(r);
    EXPECT_FALSE(Zawiera(r->PIT36PIT37_IloscPIT2K, t)) << "no mortgage interest";
    // With a PIT/D the interest is the annex's: a typed one goes.
    TPITD_OdliczOdDoch_Odsetki* o = d->PITD_OdliczOdDoch_Odsetki;
    o->PITD_ppRokZakonczeniaInwestycji->SetValue(2005);
    o->PITD_ppKwotaKredytu->SetValue(Currency::FromInt(150000));
    o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Currency::FromInt(800));
    Przelicz(r);
    // Confirms that the 800 typed on the annex has reached the taxpayer's deductions on the
    // return. Without it the next check would have no interest to react to.
    ASSERT_FALSE(r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_OdsetkiOdKredytu->GetEmpty());
    EXPECT_TRUE(Zawiera(r->PIT36PIT37_IloscPIT2K, t + r->PIT36PIT37_IloscPIT2K->NumerPola()));
}

TEST_F(RoadAnnex, PitDInformationAskedForBothChoices) {
    const QString t = QStringLiteral("zaznaczono jeden z kwadratów, a nie określono zaznaczenia");
    TPITSkala* r = Zeznanie(rroPodatnika);
    // Answers one of two linked questions and leaves the other open. The error is expected on the
    // unanswered group, not on the box ticked here.
    r->PIT36PIT37_KodFormularzaDlaPITD->PIT36->SetValue(true);
    Przelicz(r);
    EXPECT_FALSE(Zawiera(r->PIT36PIT37_ZalacznikPITDDolacza->Podatnik, t)) << "only in check-all mode";
    r->SetIsCheckAllErrors(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(r->PIT36PIT37_ZalacznikPITDDolacza->Podatnik, t));
    EXPECT_FALSE(Zawiera(r->PIT36PIT37_KodFormularzaDlaPITD->PIT36, t));
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_FALSE(Zawiera(r->PIT36PIT37_ZalacznikPITDDolacza->Podatnik, t));
    // Going back to plain PIT-36 matters: under PIT-36S the message is already silent, so the
    // effect of the attached PIT/D could not be seen.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    ASSERT_NE(r->RycoD->AddPITD(), nullptr);
    Przelicz(r);
    EXPECT_FALSE(Zawiera(r->PIT36PIT37_ZalacznikPITDDolacza->Podatnik, t)) << "the return carries the PIT/D";
}

TEST_F(RoadAnnex, PitIPTaxIsTheSumOfThePersonsAnnexes) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    auto* box = r->KwotaDoZaplatyMalzonkow->KwotaDoZaplatyOsoby(kdPod)->PIT36_PodatekWykazWPITIP;
    Przelicz(r);
    EXPECT_TRUE(box->GetEmpty());
    EXPECT_TRUE(Tekst(box).startsWith(QStringLiteral("Nie załączono załącznika PIT/IP podatnika.")));
    // The real annexes: 5 % of 2 000 and of 5 000.
    for (int v : {2000, 5000}) {
        auto* ip = dynamic_cast<TPITIP*>(r->RycoIP->RycoIPOsoby(kdPod)->AddPITIP());
        ASSERT_NE(ip, nullptr);
        ip->PITIP_KwDochOblArt30caUst4->SetValue(Currency::FromInt(v));
    }
    Przelicz(r);
    // 5 % of 2000 is 100 and 5 % of 5000 is 250, together 350.
    EXPECT_EQ(box->GetValue(), Currency::FromInt(350));
}

// The PIT/D and PIT/2K counts are the set generator's (taxpayers library): tested with it.

TEST_F(RoadAnnex, SseRGoesToAPit36Only) {
    TPITSkala* r = Zeznanie(rroPodatnika, 0);
    r->PITSkala_CzymJestem->SetEmpty(true);
    Odmowa(r->SSERy->SSERyOsoby(kdPod), 1, QStringLiteral("Nie określono typu formularza"));
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Odmowa(r->SSERy->SSERyOsoby(kdPod), 2,
           QStringLiteral("Do formularza PIT37 nie można załączać formularza SSE-R."));
    // The same list that refused twice accepts once the form type changes, so the type is read at
    // the time of the add.
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    ASSERT_NE(r->SSERy->SSERyOsoby(kdPod)->AddItem(), nullptr);
    Odmowa(r->SSERy->SSERyOsoby(kdMal), 2,
           QStringLiteral(
               "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków."));
    Przelicz(r);
    EXPECT_EQ(r->PIT36_IloscSSER->GetValue(), 1);
}

TEST_F(RoadAnnex, SpouseSseRDataAndPitMCountOutsideAJointReturn) {
    TPITSkala* r = Zeznanie(rroMalzonkowRazem);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    auto* sser = dynamic_cast<TSSER*>(r->SSERy->SSERyOsoby(kdMal)->AddItem());
    ASSERT_NE(sser, nullptr);
    sser->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy->SetValue(Currency::FromInt(100));
    for (TKogoDane k : {kdPod, kdMal})
        ASSERT_NE(r->RycoM->RycoMOsoby(k)->AddPITM(), nullptr);
    r->SetIsCheckAllErrors(true);
    Przelicz(r);
    const QString t = QStringLiteral("Wpisano dane małżonka w poz. %1.")
                          .arg(sser->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy->NumerPola());
    EXPECT_FALSE(Zawiera(sser->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy, t)) << "joint taxation";
    EXPECT_EQ(r->PIT36_IloscPITM->GetValue(), 2);
    // Individual taxation: the spouse's SSE-R data is reported.
    r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(sser->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy, t));
    // Outside a joint settlement the spouse's PIT/M list is switched off and left out of the count.
    r->GetContextClass<TZestawFormularzy>()->RodzajRozliczeniaBox()->RozliczenieMalzonkowOsobno->SetValue(
        true);
    Przelicz(r);
    EXPECT_FALSE(r->RycoM->GetRycoM(kdMal)->GetEnabled());
    // The spouse's annex was not removed; disabling its list is enough to bring the count from 2
    // to 1.
    EXPECT_EQ(r->PIT36_IloscPITM->GetValue(), 1);
}

// The refund request of art. 26ea reads the amount on the person's first PIT/BR.
TEST_F(RoadAnnex, Art26eaRefundFlagAgainstTheFirstPitBR) {
    TPITSkala* r = Zeznanie(rroPodatnika);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    TPFLogiczne* flaga =
        r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
    flaga->SetValue(true);
    r->SetIsCheckAllErrors(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(flaga, QStringLiteral("a nie dołączono do zestawu PIT/BR podatnika.")));
    // A PIT/BR is refused until the same person has a PIT/B, so this one only clears the way.
    ASSERT_NE(r->RycoB->RycoBOsoby(kdPod)->AddPITB(), nullptr);
    auto* br = dynamic_cast<TPITBR*>(r->RycoBR->RycoBROsoby(kdPod)->AddPITBR());
    ASSERT_NE(br, nullptr);
    Przelicz(r);
    EXPECT_TRUE(
        Zawiera(flaga, QStringLiteral("a na pierwszym PIT/BR podatnika nie podano kwoty większej od 0,00")));
    // Now the opposite mismatch: a positive amount on the annex with the flag off must ask for the
    // flag. Once both agree, the flag carries no errors at all.
    br->PITBR_KwArt26eaUst1I2->SetValue(Currency::FromInt(100));
    flaga->SetValue(false);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(flaga, QStringLiteral("Nie zaznaczono kwadratu w poz.")));
    flaga->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(flaga->ErrorCount(), 0);
}

} // namespace road_annex_test
