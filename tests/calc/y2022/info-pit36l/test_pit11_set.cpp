/*
 * Checks what happens between forms of one set: choices passed on among a person's PIT-11 forms,
 * saving and loading through node XML, and a PIT-37 that takes amounts from a PIT-11. Tests of
 * passed-on choices calculate the whole set, make a choice on one form, calculate again and look
 * at the others, with the spouse's form or a differing form as the control. Round trips save a
 * calculated set, load it into a new one, calculate that and compare the two saved texts. That
 * comparison holds only if a calculation of loaded data changes nothing.
 */
#include "info_fixture_pit11.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/calc_observer.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/info-pit36l/pit16a.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/info-pit36l/pit8c.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "kit/calc_test_kit.h"

#include <map>
#include <sstream>

namespace tpit11 {

using namespace Ex2022::uPIT11;

// ---------------------------------------------------------------- choices kept equal per person

TEST_F(PIT11Test, CostKindChosenOnOneFormReachesThePersonsOtherFormsOnly) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* a = PIT11(z);
    TPIT11* b = PIT11(z);
    TPIT11* malzonek = PIT11(z, kdMal);
    Przelicz(z);
    // Option 0 is actual costs. Chosen in the employment section of one form, it must reach the
    // author, under-26 and working-senior sections too, on both forms of the person.
    a->SP->RodzajStosKosztSP->SetValue(0);
    Przelicz(z);
    for (TPIT11* f : {a, b}) {
        EXPECT_TRUE(f->SP->RodzajStosKosztSP->Faktyczne->GetValue());
        EXPECT_TRUE(f->PrAutor->RodzajStosKosztPrAutor->Faktyczne->GetValue());
        EXPECT_TRUE(f->PIT11_SPDo26Lat->PIT11_RodzajStosKosztSPDo26Lat->Faktyczne->GetValue());
        EXPECT_TRUE(f->PIT11_SPWiekEmerytalny->PIT11_RodzajStosKosztSPWiekEmerytalny->Faktyczne->GetValue());
    }
    EXPECT_TRUE(malzonek->SP->RodzajStosKosztSP->Procentowe->GetValue()) << "never the other person's";
    // A third form of the person takes the choice when it is made.
    EXPECT_TRUE(PIT11(z)->SP->RodzajStosKosztSP->Faktyczne->GetValue());

    // Option 0 of a row is its lower position. Two rows are set on the same form, but only the
    // employment one may travel to the other form.
    a->PIT11_SPDo26Lat->PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat->SetValue(0);
    a->SP->WierszPrzychodKosztyZKosztamiFaktSP->SetValue(0);
    Przelicz(z);
    EXPECT_TRUE(b->SP->WierszPrzychodKosztyZKosztamiFaktSP->DolnePoz->GetValue());
    EXPECT_FALSE(b->PIT11_SPDo26Lat->PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat->DolnePoz->GetValue())
        << "the under-26 row stays on its form";
}

TEST_F(PIT11Test, CostKindChosenAgainReachesTheFormThatDiffersPastThoseThatHoldIt) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* a = PIT11(z);
    TPIT11* b = PIT11(z);
    TPIT11* c = PIT11(z);
    Przelicz(z);
    a->SP->RodzajStosKosztSP->SetValue(0);
    Przelicz(z);
    // The last form alone is set otherwise while choices are not passed on (as when a file is read).
    z->GlobalSettings()->SetLoading(true);
    c->SP->RodzajStosKosztSP->SetValue(1);
    z->GlobalSettings()->SetLoading(false);
    // Makes sure the forms really differ now; otherwise the final checks would hold without
    // anything being passed on.
    ASSERT_TRUE(c->SP->RodzajStosKosztSP->Procentowe->GetValue());
    // Remembered to show later that this form was skipped: it already holds the choice, and
    // another write could change who last updated it.
    const TEnumLastUpdateBy kto = b->SP->RodzajStosKosztSP->GetLastUpdateBy();

    a->SP->RodzajStosKosztSP->SetValue(0); // the same choice again: the second form already holds it
    Przelicz(z);
    EXPECT_TRUE(c->SP->RodzajStosKosztSP->Faktyczne->GetValue()) << "the form that differs is reached";
    EXPECT_TRUE(b->SP->RodzajStosKosztSP->Faktyczne->GetValue());
    EXPECT_EQ(b->SP->RodzajStosKosztSP->GetLastUpdateBy(), kto);
    // The form that was reached takes over the source of the update from the form where the choice
    // was made.
    EXPECT_EQ(c->SP->RodzajStosKosztSP->GetLastUpdateBy(), a->SP->RodzajStosKosztSP->GetLastUpdateBy());
}

// The row choice a section ticks for actual costs is written while its writer runs: each rule runs about once
// per form and change, not once more for every frame of the written boxes on the stack.
TEST_F(PIT11Test, CostKindPassedOnRunsEachRuleOfTheFormsAboutOnce) {
    TZestawFormularzy* z = Zestaw();
    std::vector<TPIT11*> formy;
    // Three forms with different revenue give the choice several sections and forms to pass
    // through.
    for (int i = 0; i < 3; ++i) {
        formy.push_back(PIT11(z));
        formy.back()->SPKraj->PrzychodSP->SetValue(Currency::FromInt(1000 + i));
    }
    Przelicz(z);
    auto wiersze = [](TPIT11* f) {
        return std::vector<TWierszNaFormKosztFakt*>{
            f->SP->WierszPrzychodKosztyZKosztamiFaktSP,
            f->PIT11_SPDo26Lat->PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat,
            f->PIT11_SPWiekEmerytalny->PIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny,
            f->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor};
    };
    // The choice goes to actual costs, to 50 % costs and back, so a return to an earlier state is
    // measured as well.
    for (const uint8_t opcja : {uint8_t(0), uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(opcja == 0 ? "actual costs" : "50 % costs");
        std::map<TFormNode*, int> przebiegi;
        // Counts runs for each node. The observer is also called for runs that are not
        // calculations, and those are left out.
        SetCalcBodyObserver([&](TFormNode* n, bool pObliczenia) {
            if (pObliczenia) ++przebiegi[n];
        });
        formy[0]->SP->RodzajStosKosztSP->SetValue(opcja);
        Przelicz(z);
        // Removed before the map goes out of scope, because the observer holds a reference to it.
        SetCalcBodyObserver(nullptr);
        int najwiecej = 0;
        QString ktory;
        for (const auto& [n, ile] : przebiegi)
            if (ile > najwiecej) {
                najwiecej = ile;
                ktory = n->ClassName();
            }
        // Up to three runs of one node are accepted. The class name of the busiest node is kept so
        // that a failure shows where the repeats come from.
        EXPECT_LE(najwiecej, 3) << ktory.toStdString();
        for (TPIT11* f : formy)
            for (TWierszNaFormKosztFakt* w : wiersze(f)) {
                // Actual costs point the row to the upper boxes; 50 % costs clear it.
                EXPECT_EQ(w->GetEmpty(), opcja == 1) << w->ClassName().toStdString();
                if (opcja == 0) {
                    EXPECT_TRUE(w->GornePoz->GetValue()) << w->ClassName().toStdString();
                }
                EXPECT_FALSE(w->DolnePoz->GetValue());
            }
    }
}

TEST_F(PIT11Test, MandateCostKindAlsoCoversContractsForSpecificWork) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* a = PIT11(z);
    TPIT11* b = PIT11(z);
    // Only this form is marked as a contract for specific work; the form where the choice is made
    // is not.
    b->DzialOs->RodzajDzialWykOs->Art13Pkt8->SetValue(true);
    Przelicz(z);
    // Chosen in the over-26 mandate section, and expected in the under-26 section and in personal
    // activity of the other form.
    a->PIT11_UmowaZlecPonad26Lat->PIT11_RodzajStosKosztUmowaZlecKraj->SetValue(0);
    Przelicz(z);
    EXPECT_TRUE(b->PIT11_UmowaZlecDo26Lat->PIT11_RodzajStosKosztUmowaZlecKraj->Faktyczne->GetValue());
    EXPECT_TRUE(b->DzialOs->RodzajStosKosztDzialOsKraj->Faktyczne->GetValue());
    EXPECT_TRUE(a->DzialOs->RodzajStosKosztDzialOsKraj->GetEmpty()) << "not a contract for a specific work";
}

// ---------------------------------------------------------------- node XML

namespace {
// Written without indentation, so two results can be compared character by character and searched
// for a single attribute.
QString Zapis(TZestawFormularzy* z) {
    pugi::xml_document d;
    z->SaveToDocument(d);
    std::ostringstream s;
    d.save(s, "", pugi::format_raw);
    return QString::fromStdString(s.str());
}
} // namespace

TEST_F(PIT11Test, VersionsAndPitRFormsComeBackFromTheNodeXml) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* v28 = PIT11(z, kdPod, QStringLiteral("28"));
    TPIT11* v29 = PIT11(z, kdPod, QStringLiteral("29"));
    v28->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148->SetValue(Zl(90000));
    v29->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148->SetValue(Zl(100));
    v29->NazwaOpisPlatnika->SetValue(QStringLiteral("Płatnik"));
    TPITR* r1 = v29->RycoR->AddPITR();
    TPITR* r2 = v29->RycoR->AddPITR();
    // The first month goes into one PIT/R and the last into the other, so swapped annexes or
    // shifted months would show after loading.
    r1->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(111));
    r2->Miesiac[11]->KwWyplaconaKraj->SetValue(Zl(222));
    v29->DzialOs->PrzychodDzialOsKraj->SetValue(Zl(5));
    Przelicz(z);
    const QString pierwszy = Zapis(z);
    ASSERT_TRUE(pierwszy.contains(QStringLiteral("wersja=\"28\"")));

    TZestawFormularzy* z2 = Zestaw();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(pierwszy.toUtf8().constData()));
    // Loading restores what was saved; the totals checked below are read only after the new set
    // has been calculated.
    z2->LoadFromNode(d.document_element());
    Przelicz(z2);
    ASSERT_EQ(z2->FormCount(), 2);
    auto* w28 = dynamic_cast<TPIT11*>(z2->FormAt(0));
    auto* w29 = dynamic_cast<TPIT11*>(z2->FormAt(1));
    ASSERT_TRUE(w28 && w29);
    EXPECT_EQ(w28->GetVersion(), QStringLiteral("28"));
    EXPECT_EQ(w29->GetVersion(), QStringLiteral("29"));
    EXPECT_EQ(w28->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148->GetValue(), Zl(90000));
    EXPECT_EQ(w29->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148->GetValue(), Zl(100));
    // The limit finding must come back with the same number of messages as on the original form.
    EXPECT_EQ(Teksty(w28->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148).size(),
              Teksty(v28->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148).size());
    ASSERT_EQ(w29->RycoR->Count(), 2);
    EXPECT_EQ(w29->RycoR->PITR(0)->Miesiac[0]->KwWyplaconaKraj->GetValue(), Zl(111));
    EXPECT_EQ(w29->RycoR->PITR(1)->Miesiac[11]->KwWyplaconaKraj->GetValue(), Zl(222));
    // The name was typed on the PIT-11 only, so the annex must have received it from its form.
    EXPECT_EQ(w29->RycoR->PITR(0)->NazwaOpisPlatnika->GetValue(), QStringLiteral("Płatnik"));
    // 5 typed on the form and 111 from the first PIT/R make 116; the 222 of the second one is not
    // in this sum.
    EXPECT_EQ(w29->DzialOs->Przychod->GetValue(), Zl(116));
    EXPECT_TRUE(w29->OdrzuconeZalaczniki().isEmpty());
    EXPECT_EQ(Zapis(z2).toStdString(), pierwszy.toStdString()) << "re-saved identically";
}

// Every kind of information form in one settlement: the set saves, reloads and re-saves identically.
TEST_F(PIT11Test, SettlementWithEveryInformationFormRoundTrips) {
    // Has to run before the PIT-16A adds its ORD-ZU, and before loading creates one again.
    RejestrujKlasyORDZU();
    TZestawFormularzy* z = Zestaw();
    // The order in which forms are added decides their index after loading: this pair comes first,
    // and the PIT-16A is last at index 4.
    TPIT11* v28 = PIT11(z, kdPod, QStringLiteral("28"));
    TPIT11* v29 = PIT11(z, kdPod, QStringLiteral("29"));
    v28->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148->SetValue(Zl(90000));
    v29->RycoR->AddPITR()->Miesiac[0]->KwWyplaconaKraj->SetValue(Zl(111));
    v29->RycoR->AddPITR()->Miesiac[11]->KwWyplaconaKraj->SetValue(Zl(222));
    auto* p8c = dynamic_cast<Ex2022::uPIT8C::TPIT8C*>(z->AddForm(QStringLiteral("TPIT8C"), kdPod));
    auto* p40 =
        dynamic_cast<Ex2022::uPIT40A11A::TPIT40A11A*>(z->AddForm(QStringLiteral("TPIT40A11A"), kdMal));
    auto* p16 = dynamic_cast<Ex2022::UPIT16A::TPIT16A*>(z->AddForm(QStringLiteral("TPIT16A"), kdPod));
    ASSERT_TRUE(p8c && p40 && p16);
    p8c->Przychody[1]->SetValue(Zl(1000));
    p40->PIT40A11A_SkresleniePIT11A->SetValue(true);
    p40->PrzychodEmerytKraj->SetValue(Zl(30000));
    auto* ordzu = dynamic_cast<TORDZU*>(p16->AddORDZU());
    ASSERT_NE(ordzu, nullptr);
    ordzu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("korekta kwot"));
    Przelicz(z);
    const QString pierwszy = Zapis(z);

    TZestawFormularzy* z2 = Zestaw();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(pierwszy.toUtf8().constData()));
    z2->LoadFromNode(d.document_element());
    // Checked before the count, so a form refused on loading is told apart from one that was never
    // saved.
    ASSERT_TRUE(z2->OdrzuconeFormularze().isEmpty());
    ASSERT_EQ(z2->FormCount(), 5);
    Przelicz(z2);
    auto* w29 = dynamic_cast<TPIT11*>(z2->FormAt(1));
    ASSERT_NE(w29, nullptr);
    EXPECT_EQ(w29->RycoR->Count(), 2);
    auto* w16 = dynamic_cast<Ex2022::UPIT16A::TPIT16A*>(z2->FormAt(4));
    ASSERT_NE(w16, nullptr);
    // The attached ORD-ZU must survive the reload, and the form must still count as a correction.
    EXPECT_EQ(w16->LiczbaORDZU(), 1);
    EXPECT_TRUE(w16->IsKorekta());
    EXPECT_EQ(Zapis(z2).toStdString(), pierwszy.toStdString()) << "re-saved identically";
}

TEST_F(PIT11Test, UnknownVersionTextLoadsAsZero) {
    TZestawFormularzy* z = Zestaw();
    // An unknown version is accepted when the form is made and is saved as given; it turns into
    // "0" only on loading.
    PIT11(z, kdPod, QStringLiteral("30"));
    QString xml = Zapis(z);
    ASSERT_TRUE(xml.contains(QStringLiteral("wersja=\"30\"")));
    TZestawFormularzy* z2 = Zestaw();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(xml.toUtf8().constData()));
    z2->LoadFromNode(d.document_element());
    ASSERT_EQ(z2->FormCount(), 1);
    EXPECT_EQ(z2->FormAt(0)->GetVersion(), QStringLiteral("0"));
}

// ---------------------------------------------------------------- the PIT-37 reads the real form

TEST_F(PIT11Test, Pit37ReadsTheSimplifiedPit11) {
    // The return finds the PIT-11 through the real person aggregate; the suite's test one comes back after.
    TRejestrSuity rejestr;
    // The registry guard above must exist first, so that these classes are gone again when the
    // test ends.
    RejestrujKlasyRokuDoTestow();
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    ASSERT_NE(r, nullptr);
    // The return serves more than one form, so it has to be told that it is a PIT-37.
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    TPIT11* f = PIT11(z);
    f->SPKraj->PrzychodSP->SetValue(Zl(1000));
    f->SPKraj->KosztUstawaSP->SetValue(Zl(250));
    f->SPKraj->IloscStosPracaSP->Jeden->SetValue(true);
    f->InneZrodla->PrzychodInneZrodlaKraj->SetValue(Zl(70));
    f->PIT11_InforPrzychodArt20Ust1_1->PIT11_KwPrzychodArt20Ust1->SetValue(Zl(30));
    Przelicz(z);
    // 1000 - 250 = 750, with the costs taken from the domestic box in the simplified scope.
    EXPECT_EQ(f->SP->DochodSP->GetValue(), Zl(750));
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf =
        r->DochodyStosunekPracy->DochodyOsoby(kdPod)
            ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    // The tick for one employment must pass from the PIT-11 into the additional cost information
    // of the return.
    EXPECT_TRUE(inf->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP->GetValue());
    TKwota2Nieujemna* inne = r->DochodyInneZrodla->DochodyOsoby(kdPod)
                                 ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
    // The 70 of other sources and the 30 of art. 20 revenue meet in one box of the return. Summing
    // only the rows with this description shows that all 100 came from the PIT-11.
    EXPECT_EQ(inne->Sumator()->SumCalculatedByDescription(QStringLiteral("Dane z PIT-11")).value<Currency>(),
              Zl(100));
    EXPECT_EQ(inne->GetValue(), Zl(100));
}

} // namespace tpit11

namespace tpit11 {

TEST_F(PIT11Test, PersonalActivityCostKindFollowsAcrossFormsOfTheSamePoint) {
    TZestawFormularzy* z = Zestaw();
    TPIT11* a = PIT11(z);
    TPIT11* b = PIT11(z);
    TPIT11* inny = PIT11(z);
    TPIT11* malzonek = PIT11(z, kdMal);
    // The spouse's form gets the same point on purpose, so only the person sets it apart from the
    // form that should follow.
    for (TPIT11* f : {a, b, malzonek})
        f->DzialOs->RodzajDzialWykOs->Art13Pkt2->SetValue(true);
    // Same person but another point, so only the point can keep this form from following.
    inny->DzialOs->RodzajDzialWykOs->Art13Pkt4->SetValue(true);
    Przelicz(z);
    a->DzialOs->RodzajStosKosztDzialOsKraj->SetValue(0);
    Przelicz(z);
    EXPECT_TRUE(b->DzialOs->RodzajStosKosztDzialOsKraj->Faktyczne->GetValue());
    EXPECT_TRUE(inny->DzialOs->RodzajStosKosztDzialOsKraj->GetEmpty());
    EXPECT_TRUE(malzonek->DzialOs->RodzajStosKosztDzialOsKraj->GetEmpty());
}

} // namespace tpit11

namespace tpit11 {

TEST_F(PIT11Test, LoadingASettlementLeavesTheAutomaticSplitsAlone) {
    TZestawFormularzy* z = Zestaw();
    PIT11(z);
    // Making the form turned the splits on; they are switched off as a user would do, and this
    // state is what gets saved.
    for (TPFLogiczne* s : Osoba(z, kdPod)->Podzial)
        s->SetValue(false);
    pugi::xml_document d;
    z->SaveToDocument(d);
    TZestawFormularzy* z2 = Zestaw();
    // Loading makes the first PIT-11 of a new set, the very case in which adding a form by hand
    // turns the splits on.
    z2->LoadFromNode(d.document_element());
    ASSERT_EQ(z2->FormCount(), 1);
    for (TPFLogiczne* s : Osoba(z2, kdPod)->Podzial)
        EXPECT_FALSE(s->GetValue());
}

} // namespace tpit11
