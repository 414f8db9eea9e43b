/*
 * Pins down what the choice between PIT-36, PIT-36S and PIT-37 changes in a jointly settled scale
 * return: which nodes are enabled and which sentence the other-information box carries. The
 * fixture tests share one return R. They set an option or an amount, run Przelicz where a
 * recalculation is meant to matter, and read the nodes back. The sentence's wording and its
 * removal are checked on plain strings, without a return. The last test builds a form set for each
 * of two settlement kinds and checks which default options get chosen in each person's column.
 */
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_variant_form.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"
#include "kit/scale_return_fixture.h"

#include <gtest/gtest.h>

namespace road_variant_test {

class RoadVariant : public TZeznanieSkaliTest {
protected:
    RoadVariant() : TZeznanieSkaliTest(rroMalzonkowRazem) {}
};

TEST_F(RoadVariant, Pit36OnlyNodesFollowTheFormChoiceAtOnce) {
    // The list is collected once, before the first step, so the loop below checks the same 71
    // nodes throughout. The size check stops the test when a node is gained or lost, because a
    // shorter list would otherwise let the loop pass while checking less.
    const QList<TFormNode*> wezly = WezlyTylkoPIT36(R);
    // 6 x 2 employment, 2 sections, 4 x 2 personal activity, 1, 4 x 2 rights, 4 x 2 other sources, 2, 2, 4 x
    // 2, 2, 2 x 2, 2 + 2 + 5 sections + 5 counts.
    ASSERT_EQ(wezly.size(), 12 + 2 + 8 + 1 + 8 + 8 + 2 + 2 + 8 + 2 + 4 + 4 + 5 + 5);
    // Nodes outside the list stay as they are.
    TFormNode* wspolny = R->DochodyStosunekPracy->Pozycja(kdPod)->PIT36PIT37_PrzychSP;
    // The steps build on each other, so their order matters: "recalculated" confirms that the
    // PIT-37 state of the step before survives Przelicz. Only that step and "PIT-36S" recalculate;
    // in the others SetValue alone must switch the nodes. The last two set the choice by index,
    // where 0 has to act as PIT-37 and 1 as PIT-36.
    const struct {
        const char* krok;
        std::function<void()> ustaw;
        bool wlaczone;
    } kroki[] = {
        {"new return", [] {}, true},
        {"PIT-37", [&] { R->PITSkala_CzymJestem->JestemPIT37->SetValue(true); }, false},
        {"recalculated", [&] { Przelicz(R); }, false},
        {"back to PIT-36", [&] { R->PITSkala_CzymJestem->JestemPIT36->SetValue(true); }, true},
        {"PIT-36S",
         [&] {
             R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
             Przelicz(R);
         },
         true},
        {"PIT-37 by number", [&] { R->PITSkala_CzymJestem->SetValue(0); }, false},
        {"PIT-36 by number", [&] { R->PITSkala_CzymJestem->SetValue(1); }, true},
    };
    for (const auto& k : kroki) {
        k.ustaw();
        for (TFormNode* n : wezly)
            EXPECT_EQ(n->GetEnabled(), k.wlaczone) << k.krok << " " << n->ClassName().toStdString();
        // The employment revenue box belongs to both forms and serves as the control: it shows in
        // each step that disabling has not spread beyond the list.
        EXPECT_TRUE(wspolny->GetEnabled()) << k.krok;
    }
}

TEST_F(RoadVariant, UpdateNodeIsASystemObject) {
    EXPECT_TRUE(R->PITSkala_AktualizacjaPolPIT36PIT37->SysObject());
}

TEST(RoadVariantText, SentenceRemovedAndUserTextKept) {
    // z1 is the singular wording for one box, z2 the plural for two. The same strings are used as
    // text to remove and as the expected result of ZdanieOPrzypisie11, which ties the builder and
    // the remover to one wording.
    const QString z1 = QStringLiteral("Kwotę w poz. 301 obliczono z zastosowaniem przypisu 11).");
    const QString z2 = QStringLiteral("Kwoty w poz. 301 i 302 obliczono z zastosowaniem przypisu 11).");
    // Removal also tidies the gap it leaves. Taking both sentences out of z1 + " a " + z1 + " b"
    // leaves "a" and "b" two spaces apart, and the result must be "a b"; spaces and line breaks at
    // the ends go as well.
    const struct {
        QString tekst, wynik;
    } przypadki[] = {
        {QStringLiteral("tel. 123"), QStringLiteral("tel. 123")},
        {QStringLiteral("tel. 123 ") + z1, QStringLiteral("tel. 123")},
        {QStringLiteral("tel. 123 ") + z2, QStringLiteral("tel. 123")},
        // The user's words between two sentences survive.
        {z1 + QStringLiteral(" tel. 123 ") + z2, QStringLiteral("tel. 123")},
        {z1 + QStringLiteral(" a ") + z1 + QStringLiteral(" b"), QStringLiteral("a b")},
        {QStringLiteral("  x  ") + z1 + QStringLiteral("\n"), QStringLiteral("x")},
        // "|" is no vowel of the sentence.
        {QStringLiteral("Kwot| w poz. 1 obliczono z zastosowaniem przypisu 11)."),
         QStringLiteral("Kwot| w poz. 1 obliczono z zastosowaniem przypisu 11).")},
        // A sentence does not reach over a line break.
        {QStringLiteral("Kwoty w poz. 1\n obliczono z zastosowaniem przypisu 11)."),
         QStringLiteral("Kwoty w poz. 1\n obliczono z zastosowaniem przypisu 11).")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(InneInformacjeBezZdania(p.tekst), p.wynik) << p.tekst.toStdString();
    // The count of box numbers selects the wording: none gives no text, one gives "Kwotę", two
    // give "Kwoty" with the numbers joined by "i".
    EXPECT_EQ(ZdanieOPrzypisie11({}), QString());
    EXPECT_EQ(ZdanieOPrzypisie11({QStringLiteral("301")}), z1);
    EXPECT_EQ(ZdanieOPrzypisie11({QStringLiteral("301"), QStringLiteral("302")}), z2);
}

TEST_F(RoadVariant, OtherInformationSentenceFollowsGroszeDifferences) {
    R->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    auto* pod = R->KwotaDoZaplatyMalzonkow->Pozycja(kdPod)->PIT36_RoznicaPomZryczPodAPodZaplZaGranica;
    auto* mal = R->KwotaDoZaplatyMalzonkow->Pozycja(kdMal)->PIT36_RoznicaPomZryczPodAPodZaplZaGranica;
    // The locks mark both differences as typed over, so Przelicz works with 10.50 and 3.25 instead
    // of replacing them with computed amounts.
    pod->SetCalcLockByUser(true);
    mal->SetCalcLockByUser(true);
    pod->SetValue(Currency::FromDouble(10.50));
    mal->SetValue(Currency::FromDouble(3.25));
    auto* inne = R->PITSkala_InneInformacje;
    inne->SetValue(QStringLiteral("tel. 123"));
    auto tekst = [&] { return inne->GetValue().toStdString(); };
    const std::string koniec = " obliczono z zastosowaniem przypisu 11).";
    // The box numbers are read from the nodes, so the expected text follows the form's numbering
    // and needs no change when boxes are renumbered.
    const std::string oba = "tel. 123 Kwoty w poz. " + pod->NumerPola().toStdString() + " i " +
                            mal->NumerPola().toStdString() + koniec;
    Przelicz(R);
    // While the user's typing holds the box, the text stays as typed.
    EXPECT_EQ(tekst(), "tel. 123");
    // Typing left a short lock on the box. Once it is released and a calculation is requested, the
    // sentence is added after the user's text.
    inne->SetShortLock(false);
    inne->SetToCalculate(true);
    Przelicz(R);
    EXPECT_EQ(tekst(), oba);
    // The box now already carries the sentence; calculating it again must leave one sentence, not
    // two.
    inne->SetToCalculate(true);
    Przelicz(R);
    EXPECT_EQ(tekst(), oba);
    // A whole 3 has no grosze, so only the taxpayer's 10.50 still calls for the note and the
    // sentence turns singular.
    mal->SetValue(Currency::FromDouble(3));
    Przelicz(R);
    EXPECT_EQ(tekst(), "tel. 123 Kwotę w poz. " + pod->NumerPola().toStdString() + koniec);
    // On PIT-36S the sentence goes although 10.50 is still there, and the user's own text stays.
    R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(R);
    EXPECT_EQ(tekst(), "tel. 123");
}

// Stands in for the child-relief refund's choice: only its default option matters here.
class TTestObliczKwDodatkZwrotUlgaNaDzieci : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram* KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram = nullptr;
    TEnumItem* KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie = nullptr;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram =
            AddEnum<TSkala_KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram>();
        KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie = AddEnum<TEnumItem>();
    }
};

TEST(RoadVariantDefaults, OptionsChosenForOwnColumnAndJointlyForTheOther) {
    // The registration has to come before AddForm, which asks for the return by its class name.
    TRejestrSuity rejestr;
    RejestrujKlasyRokuDoTestow();
    for (TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
        TZestawFormularzy* z = TZestawFormularzy::Create(rodzaj);
        auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        ASSERT_NE(r, nullptr);
        for (TKogoDane p : {kdPod, kdMal}) {
            auto* k = r->DochodyStosunekPracy->Pozycja(p)
                          ->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
            auto* art13 = r->DochodyDzialOsob->Pozycja(p)
                              ->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7
                              ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
            auto* zwrot = TFormNode::CreateObj<TTestObliczKwDodatkZwrotUlgaNaDzieci>(
                r->DochodyStosunekPracy->Pozycja(p));
            TObliczeniePodatkuOsoby* o = r->ObliczeniePodatkuMalzonkow->Pozycja(p);
            auto* metoda =
                dynamic_cast<TPIT36_DochodyOsiagnieteZaGranica*>(o->PIT36_DochodyOsiagnieteZaGranica)
                    ->PIT36_ppDochodyOsiagnieteZaGranica;
            auto* proporcja =
                dynamic_cast<TPIT36_PodatekZaplaconyZaGranica*>(o->PIT36_PodatekZaplaconyZaGranica)
                    ->PIT36_pp1aPodatekZaplaconyZaGranica;
            // Pairs the option that should be chosen by default with its alternative from the same
            // question, so a wrong default shows up on both sides.
            const struct {
                TEnumItem* opcja;
                TEnumItem* inna;
            } opcje[] = {
                {k->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP, k->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP},
                {k->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu,
                 k->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem},
                {k->PIT36PIT37_ppKosztySPDodatekZaRozlake->NieBylWyplDodatekZaRozlake,
                 k->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake},
                {art13->ZJednegoStosunkuPrawnego, art13->ZKilkuStosunkowPrawnych},
                {zwrot->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram,
                 zwrot->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie},
                {metoda->DochodyOsiagnieteZaGranicaPrzezProgram,
                 metoda->DochodyOsiagnieteZaGranicaSamodzielnie},
                {proporcja->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram,
                 proporcja->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie},
            };
            // The taxpayer's column gets the defaults under both settlement kinds, the spouse's
            // column only under the joint one. Of the four combinations, only rroPodatnika with
            // kdMal expects false.
            const bool oczekiwane = p == kdPod || rodzaj == rroMalzonkowRazem;
            for (const auto& o : opcje) {
                // Nothing is recalculated in this test: the value read below is what this call on
                // the option has set.
                o.opcja->InitializeTransferValue();
                const std::string opis = std::to_string(rodzaj) + " " + std::to_string(p) + " " +
                                         o.opcja->ClassName().toStdString();
                EXPECT_EQ(o.opcja->GetValue(), oczekiwane) << opis;
                EXPECT_FALSE(o.inna->GetValue()) << opis;
                EXPECT_EQ(o.opcja->GetIsInitialValue(), oczekiwane) << opis;
            }
        }
        z->Free();
    }
}

} // namespace road_variant_test
