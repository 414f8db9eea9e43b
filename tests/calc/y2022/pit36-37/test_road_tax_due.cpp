/*
 * Follows PIT-36, PIT-36S and PIT-37 forms from income and deductions to the amount to pay or
 * refund, with the caps and findings on the way. A test gets a form from Zeznanie, or two from
 * OsobnePIT37, sets boxes and annexes, runs Przelicz and reads values and findings. Where a rule
 * depends on a box that is normally computed, kit::WpiszRecznie pins that box, so the rule is
 * tested apart from what feeds it. Expected texts often take box numbers from NumerPola, since the
 * numbers differ between forms. BusinessReliefs and ChildReliefRefund build on the RoadTaxDue
 * helpers.
 */
#include "calc/framework/box_sums.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_reliefs.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace road_tax_due_test {

// The form sets are collected in FZestawy, so one test can build several forms and keep using the
// earlier ones.
class RoadTaxDue : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // The kind of settlement goes to the set, the form type to the form. Only the joint kind also
    // gets its method of taxation ticked; for an individual or single-parent return the test ticks
    // it when the rule needs it.
    TPITSkala* Zeznanie(TEnumRodzajRozliczenia pRodzaj, bool pPIT36) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
            ->SetValue(true);
        if (pRodzaj == rroMalzonkowRazem)
            r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
        // The form is calculated once before it is handed over, so a test starts from boxes that
        // have already been through a calculation.
        Przelicz(r);
        return r;
    }
    // A value typed over a computed box.
    static bool Zawiera(TFormNode* pNode, const QString& pTekst) {
        // Only the node's own findings are searched, not those of its children. The match is by
        // fragment, so a short text such as "Skorygowano" in an EXPECT_FALSE rules out each
        // finding that contains it.
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            if (pNode->GetErrors()->GetError(i)->GetText().contains(pTekst)) return true;
        return false;
    }
    // A PIT/O whose part C holds an amount for each position (kept as typed: the annex's own rule, which
    // caps its rows, is not what these tests look at).
    static TPITO* PITO(TPITSkala* r, double pD1, double pD2) {
        // Positions 1 and 2 of the annex feed the kdPod and kdMal boxes of the return, in that
        // order. Each call adds an annex, so calling it twice on one form is not a way to change
        // the amounts.
        auto* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
        EXPECT_NE(o, nullptr);
        kit::WpiszRecznie(
            o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaZaWyszkolenieUczniow,
            pD1);
        kit::WpiszRecznie(
            o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2)->PITO_UlgaZaWyszkolenieUczniow,
            pD2);
        return o;
    }
};

// Each person's PIT/O deduction is capped at the tax left for it, and the cap is explained.
TEST_F(RoadTaxDue, PitODeductionsAreCappedAtTheTax) {
    // The two forms take the cap from different boxes: a PIT-37 from the computed tax, a PIT-36
    // from PIT36_Podatek. The wording of the finding differs accordingly.
    for (bool pit36 : {false, true}) {
        TPITSkala* r = Zeznanie(rroMalzonkowRazem, pit36);
        auto* od = r->OdliczeniaOdPodatkuMalzonkow;
        TPFKwotowe* o1 = od->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku;
        TPFKwotowe* o2 = od->GetOdliczeniaOdPodatku(kdMal)->PIT36PIT37_OdliczeniaOdPodatku;
        Przelicz(r);
        // Without an annex the deduction is empty, which is not the same as a deduction of 0.
        EXPECT_TRUE(o1->GetEmpty()) << "no PIT/O";
        EXPECT_TRUE(o2->GetEmpty());

        PITO(r, 2000, 1500);
        kit::WpiszRecznie(pit36 ? r->ObliczeniePodatku->PIT36_Podatek
                                : r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek,
                          3000);
        Przelicz(r);
        // The taxpayer goes first and takes 2,000 of the 3,000 in full. The spouse's 1,500 is then
        // cut to the remaining 1,000.
        EXPECT_EQ(o1->GetValue(), Zl(2000)) << pit36;
        EXPECT_EQ(o2->GetValue(), Zl(1000)) << pit36;
        // Only the box that was cut may carry the correction, so the taxpayer's whole 2,000 must
        // stay without one.
        EXPECT_FALSE(Zawiera(o1, QStringLiteral("Skorygowano")));
        EXPECT_TRUE(Zawiera(o2, pit36 ? QStringLiteral("do wysokości kwoty podatku z poz.")
                                      : QStringLiteral("do wysokości sumy kwot z poz.")));
        EXPECT_TRUE(Zawiera(o2, QStringLiteral("pomniejszonej o kwotę z poz. ") + o1->NumerPola()));
        // 3,000 - 2,000 - 1,000 leaves exactly 0, so the two deductions together never push the
        // tax below zero.
        EXPECT_EQ(r->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach->GetValue(), Zl(0));
    }
    // 5,000 against a tax of 3,000: the own deduction is the tax, the spouse's nothing.
    TPITSkala* r = Zeznanie(rroMalzonkowRazem, false);
    PITO(r, 5000, 700);
    kit::WpiszRecznie(r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek, 3000);
    Przelicz(r);
    TPFKwotowe* o1 =
        r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku;
    EXPECT_EQ(o1->GetValue(), Zl(3000));
    EXPECT_TRUE(Zawiera(o1, QStringLiteral("Skorygowano kwotę w poz. ") + o1->NumerPola()));
    // The taxpayer's part has used up the whole tax, so the spouse's claim of 700 ends as a 0 and
    // not as an empty box.
    EXPECT_EQ(r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdMal)
                  ->PIT36PIT37_OdliczeniaOdPodatku->GetValue(),
              Zl(0));
}

// The taxpayer's deduction typed above the tax: PIT-36S, individual and single-parent returns compare it with
// the tax (PIT-37: with the computed tax and the additions); a joint return leaves it to the spouse's box.
TEST_F(RoadTaxDue, TypedTaxpayersDeductionAboveTheTaxIsReported) {
    enum TForma { PIT37, PIT36, PIT36S };
    struct TCase {
        const char* Nazwa;
        TEnumRodzajRozliczenia Rodzaj;
        TForma Forma;
        double Odliczenia;
        const char* Nadwyzka; // the excess in the finding, none when null
    };
    // The tax is 1,000 in each case, so 1,200.50 is too much by 200.50, while a deduction of
    // exactly 1,000 is not reported. On a joint PIT-37 or PIT-36 even 1,500 brings no finding on
    // this box, but a PIT-36S is checked also in a joint settlement.
    const TCase przypadki[] = {
        {"PIT-36S", rroPodatnika, PIT36S, 1500, "500,00"},
        {"PIT-36S equal to the tax", rroPodatnika, PIT36S, 1000, nullptr},
        {"PIT-36S joint settlement", rroMalzonkowRazem, PIT36S, 1200.5, "200,50"},
        {"PIT-37 individual", rroPodatnika, PIT37, 1500, "500,00"},
        {"PIT-36 individual", rroPodatnika, PIT36, 1500, "500,00"},
        {"PIT-37 single parent", rroOsobySamotnieWychowujacejDziecko, PIT37, 1100, "100,00"},
        {"PIT-36 single parent", rroOsobySamotnieWychowujacejDziecko, PIT36, 1100, "100,00"},
        {"PIT-37 joint", rroMalzonkowRazem, PIT37, 1500, nullptr},
        {"PIT-36 joint", rroMalzonkowRazem, PIT36, 1500, nullptr},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TPITSkala* r = Zeznanie(c.Rodzaj, c.Forma != PIT37);
        // Zeznanie has made a PIT-36 here; this second choice turns it into a PIT-36S.
        if (c.Forma == PIT36S) r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        auto* sposob = r->PIT36PIT37_SposOpodatkowania;
        // Zeznanie ticks the method only for joint taxation, so the other two kinds get theirs
        // here.
        if (c.Rodzaj == rroPodatnika) sposob->OpodatkowIndywidualne->SetValue(true);
        if (c.Rodzaj == rroOsobySamotnieWychowujacejDziecko)
            sposob->OpodatkowJakoOsSamotnieWychowDzieci->SetValue(true);
        TPFKwotowe* obliczony = r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek;
        TPFKwotowe* doliczenia = r->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku;
        TPFKwotowe* podatek = r->ObliczeniePodatku->PIT36_Podatek;
        // A PIT-37 is compared with a sum of two boxes, so the 1,000 is split into 800 and 200.
        // Reading just one of them would give a different excess.
        if (c.Forma == PIT37) {
            kit::WpiszRecznie(obliczony, 800);
            kit::WpiszRecznie(doliczenia, 200);
        } else {
            kit::WpiszRecznie(podatek, 1000);
        }
        TPFKwotowe* o1 =
            r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku;
        kit::WpiszRecznie(o1, c.Odliczenia);
        Przelicz(r);
        // The whole text is built, numbers and amount included. A case without an excess takes the
        // second pattern with an empty amount, a text that should match no finding.
        const QString tekst =
            c.Forma == PIT37 && c.Nadwyzka
                ? QStringLiteral(
                      "Kwota odliczeń podatnika z poz. %1 jest większa od sumy kwot z poz. %2 i %3 o "
                      "%4 zł! Należy skorygować kwotę odliczeń podatnika.")
                      .arg(o1->NumerPola(), obliczony->NumerPola(), doliczenia->NumerPola(),
                           QString::fromLatin1(c.Nadwyzka))
                : QStringLiteral(
                      "Kwota odliczeń podatnika z poz. %1 jest większa od kwoty podatku z poz. %2 o "
                      "%3 zł! Należy skorygować kwotę odliczeń podatnika.")
                      .arg(o1->NumerPola(), podatek->NumerPola(), QString::fromLatin1(c.Nadwyzka));
        // -1 stands for "not found". The flag inna catches a finding that starts the same way but
        // has another amount or other box numbers, which an exact comparison alone would miss.
        int waga = -1;
        bool inna = false;
        for (int i = 0; i < o1->ErrorCount(); ++i) {
            TError* e = o1->GetErrors()->GetError(i);
            if (e->GetText() == tekst)
                waga = e->GetWeight();
            else if (e->GetText().startsWith(QStringLiteral("Kwota odliczeń podatnika")))
                inna = true;
        }
        EXPECT_FALSE(inna) << kit::Bledy(o1).toStdString();
        EXPECT_EQ(waga, c.Nadwyzka ? int(errMid) : -1) << kit::Bledy(o1).toStdString();
        // The typed box is told, in any case, that the PIT/O annex fills it.
        EXPECT_TRUE(
            Zawiera(o1, QStringLiteral("Nie załączono załącznika(-ów) PIT/O. Do poz. ") + o1->NumerPola()));
    }
}

// Option W: 10,000 of advances less business 3,000 and agriculture 1,000, plus 3,500 paid under
// art. 44 ust. 1 and 200 of art. 30g tax; option N: 10,000 plus 200; option U hands the box back.
TEST_F(RoadTaxDue, PaidAdvancesFollowTheChosenOption) {
    TPITSkala* r = Zeznanie(rroPodatnika, true);
    // The advances come from three sources, 6,000 + 3,000 + 1,000 = 10,000. That total is checked
    // below, as both computed options start from it.
    r->DochodyStosunekPracy->DochodyOsoby(kdPod)->PIT36PIT37_ZalSP->SetValue(Zl(6000));
    r->DochodyDG->DochodyOsoby(kdPod)->PIT36_ZalDG->SetValue(Zl(3000));
    r->DochodyDSPR->DochodyOsoby(kdPod)->PIT36_ZalDSPR->SetValue(Zl(1000));
    r->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(kdPod)->GetKwotyWMiesiacach(1)->SetValue(Zl(3500));
    r->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(kdPod)->GetKwotyWMiesiacach(2)->SetValue(Zl(200));
    auto* wybor = r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
    TPFKwotowe* pp = r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PIT36_ppSumaWplaconychZaliczek;
    TPFKwotowe* suma = r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek;
    // A negative Wynik marks the option where the program computes nothing. It stands last on
    // purpose: the boxes then hold 10,200 from the option before, so their being empty shows that
    // they were cleared.
    const struct {
        TEnumItem* Opcja;
        double Wynik;
        const char* Tekst;
    } przypadki[] = {
        {wybor->SumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc, 9700, "(z wyłączeniem kwot z poz."},
        {wybor->SumaWplacZalObliczPrzezProgramNaPodstZalNalez, 10200, "jako sumę kwot z poz."},
        {wybor->SumaWplacZalObliczSamodzielnie, -1, nullptr}};
    for (const auto& p : przypadki) {
        p.Opcja->SetValue(true);
        Przelicz(r);
        // This branch has to leave before the last check, because Tekst is null for this option
        // and there is no finding to look for.
        if (p.Wynik < 0) {
            EXPECT_TRUE(pp->GetEmpty()) << "option U empties the computed amount";
            EXPECT_TRUE(suma->GetEmpty());
            continue;
        }
        EXPECT_EQ(r->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemZal->GetValue(), Zl(10000));
        EXPECT_EQ(pp->GetValue(), Zl(p.Wynik)) << p.Wynik;
        EXPECT_EQ(suma->GetValue(), Zl(p.Wynik)) << p.Wynik;
        EXPECT_TRUE(Zawiera(pp, QString::fromUtf8(p.Tekst))) << p.Wynik;
    }
}

// The amount to pay of a PIT-36 adds the flat-rate tax and keeps grosze; a PIT-36S keeps whole złoty.
TEST_F(RoadTaxDue, Pit36AmountToPayOrOverpaid) {
    TPITSkala* r = Zeznanie(rroPodatnika, true);
    auto* kw = r->KwDoZaplaty;
    kit::WpiszRecznie(r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny, 1000);
    r->KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(kdPod)->PIT36_pp1ZryczPodDochArt29_30_30a->SetValue(
        Zl(10.45));
    // With this option the paid advances are the user's own entry, so the amounts typed into pp
    // below are kept by the calculation.
    r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan->SumaWplacZalObliczSamodzielnie->SetValue(
        true);
    TPFKwotowe* pp = r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PIT36_ppSumaWplaconychZaliczek;
    pp->SetValue(Zl(900));
    Przelicz(r);
    EXPECT_EQ(kw->PIT36_SumaWplaconychZaliczek->GetValue(), Zl(900));
    // 1,000 of tax plus 10.45 of flat-rate tax less 900 paid gives 110.45; the grosze come from
    // the flat-rate part.
    EXPECT_EQ(kw->PIT36PIT37_KwotaDoZaplaty->GetValue(), Zl(110.45));
    EXPECT_EQ(kw->PIT36PIT37_Nadplata->GetValue(), Zl(0));
    pp->SetValue(Zl(1500));
    Przelicz(r);
    EXPECT_EQ(kw->PIT36PIT37_KwotaDoZaplaty->GetValue(), Zl(0));
    // 1,500 paid against 1,010.45 owed leaves 489.55 overpaid, and the amount to pay falls to 0
    // instead of going negative.
    EXPECT_EQ(kw->PIT36PIT37_Nadplata->GetValue(), Zl(489.55));

    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    // After the switch to PIT-36S the advances are typed straight into the total box. 1,000 - 900
    // = 100 shows that the 10.45 still standing in its box is left out.
    kw->PIT36_SumaWplaconychZaliczek->SetValue(Zl(900));
    Przelicz(r);
    EXPECT_EQ(kw->PIT36PIT37_KwotaDoZaplaty->GetValue(), Zl(100)) << "no flat-rate tax on a PIT-36S";
}

// The due advances of art. 44 ust. 1 against the business and agricultural advances (check-all mode).
TEST_F(RoadTaxDue, DueAdvancesAreCheckedAgainstTheBusinessAdvances) {
    enum Gdzie { Razem, Styczen, Nigdzie };
    // -1 means that the box is left untouched, and Cel names the box that should carry the
    // finding. Advances of 1,000 against 900 due are reported at January on a PIT-36 but at the
    // total on a PIT-36S; equal amounts are not reported at all.
    const struct {
        bool S;
        double ZalDG, Styczen;
        Gdzie Cel;
        const char* Tekst;
    } przypadki[] = {
        {false, 1000, 900, Styczen, "różni się od kwoty wykazanej w poz."},
        {false, 1000, 1000, Nigdzie, "różni się"},
        {false, 1000, -1, Styczen, "Nie podano należnych zaliczek miesięcznych / kwartalnych"},
        {false, -1, 500, Razem, "Wykazano należne zaliczki podatnika w poz."},
        {true, 1000, 900, Razem, "różni się od kwoty z poz."},
        {true, -1, 500, Razem, ", a nie podano kwoty w poz."},
        {true, 1000, -1, Styczen, "Nie podano należnych zaliczek"},
    };
    for (const auto& p : przypadki) {
        TPITSkala* r = Zeznanie(rroPodatnika, true);
        // The mode has to be on before the recalculation below, which is the one that produces the
        // findings read here.
        r->SetIsCheckAllErrors(true);
        if (p.S) r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        // Typing a 0 would be a statement by the user, so a missing amount is shown by not
        // touching the box.
        if (p.ZalDG >= 0) r->DochodyDG->DochodyOsoby(kdPod)->PIT36_ZalDG->SetValue(Zl(p.ZalDG));
        auto* t = r->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(kdPod);
        if (p.Styczen >= 0) t->GetKwotyWMiesiacach(1)->SetValue(Zl(p.Styczen));
        Przelicz(r);
        const QString tekst = QString::fromUtf8(p.Tekst);
        // Both boxes are looked at in every case, so a finding put on the wrong one of the two
        // fails the test as well.
        EXPECT_EQ(Zawiera(t->Razem(), tekst), p.Cel == Razem) << p.Tekst << " S=" << p.S;
        EXPECT_EQ(Zawiera(t->GetKwotyWMiesiacach(1), tekst), p.Cel == Styczen) << p.Tekst << " S=" << p.S;
    }
}

// Art. 30g amounts of a person without a PIT/MIT of that person.
TEST_F(RoadTaxDue, Art30gAmountsAskForThePersonsPitMit) {
    const QString t = QStringLiteral("a nie załączono PIT/MIT podatnika.");
    TPITSkala* r = Zeznanie(rroPodatnika, true);
    r->SetIsCheckAllErrors(true);
    auto* n = r->PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(kdPod);
    auto* z = r->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(kdPod);
    // Only a paid amount exists at first, so the finding has nowhere to go but the total of the
    // paid amounts.
    z->GetKwotyWMiesiacach(3)->SetValue(Zl(50));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(z->Razem(), t));
    n->GetKwotyWMiesiacach(1)->SetValue(Zl(100));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(n->Razem(), t));
    // Once a due amount is typed, the finding stands at the due total and leaves the paid one, so
    // the user is asked for the annex once.
    EXPECT_FALSE(Zawiera(z->Razem(), t));
}

// ---------------------------------------------------------------- deductions from income

// Part B totals of the PIT/O for each position.
static TPITO* PITODochod(TPITSkala* r, double pD1, double pD2) {
    // The null check after the expectation lets a test fail at its own assertions rather than on a
    // null annex.
    auto* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
    EXPECT_NE(o, nullptr);
    if (!o) return nullptr;
    for (int i : {1, 2}) {
        TPFKwotowe* b =
            o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(i)->PITO_RazemOdliczeniaOdDochodu;
        // The amount is put on the computed total itself, without filling the rows above it. The
        // lock then holds it, which tests that recalculate several times after this depend on.
        b->SetValue(Zl(i == 1 ? pD1 : pD2));
        b->SetCalcLockByUser(true);
    }
    return o;
}

TEST_F(RoadTaxDue, PitODeductionsFromIncomeCappedByIncome) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    auto* o = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod);
    TPFKwotowe* od = o->PIT36PIT37_OdliczeniaOdDochodu;
    TPFKwotowe* dochod = r->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod;
    TPFKwotowe* zus = r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_SkladkaZUS;
    // The cap is the income less the social contributions, 4,000 - 500 = 3,500, so a claim of
    // 5,000 is cut to 3,500.
    kit::WpiszRecznie(dochod, 4000);
    kit::WpiszRecznie(zus, 500);
    Przelicz(r);
    EXPECT_TRUE(od->GetEmpty()) << "no PIT/O";
    PITODochod(r, 5000, 0);
    Przelicz(r);
    EXPECT_EQ(od->GetValue(), Zl(3500));
    EXPECT_TRUE(
        Zawiera(od, QStringLiteral("Skorygowano kwotę w poz. %1 do wysokości kwoty z poz. %2 pomniejszonej o "
                                   "kwotę z poz. %3.")
                        .arg(od->NumerPola(), dochod->NumerPola(), zus->NumerPola())));
    // With 9,000 the cap rises to 8,500 and the whole 5,000 returns. The claim is taken from the
    // annex again, not from the amount cut earlier, and the old finding goes.
    kit::WpiszRecznie(dochod, 9000);
    Przelicz(r);
    EXPECT_EQ(od->GetValue(), Zl(5000));
    EXPECT_FALSE(Zawiera(od, QStringLiteral("Skorygowano")));

    // PIT-36: the income after losses and contributions is the cap; an equal amount is not cut.
    TPITSkala* p = Zeznanie(rroPodatnika, true);
    // On a PIT-36 the cap is read from this one box, in which the losses and contributions are
    // already taken off.
    TPFKwotowe* czesc =
        p->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36_DochodPoOdliczenCzesc;
    TPFKwotowe* od36 = p->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_OdliczeniaOdDochodu;
    kit::WpiszRecznie(czesc, 2000);
    PITODochod(p, 2000, 0);
    Przelicz(p);
    EXPECT_EQ(od36->GetValue(), Zl(2000));
    EXPECT_FALSE(Zawiera(od36, QStringLiteral("Skorygowano")));
    // Lowering the same box below the claim of 2,000 cuts the deduction to 1,200, and the finding
    // names this box.
    kit::WpiszRecznie(czesc, 1200);
    Przelicz(p);
    EXPECT_EQ(od36->GetValue(), Zl(1200));
    EXPECT_TRUE(Zawiera(od36, QStringLiteral("do wysokości kwoty z poz. ") + czesc->NumerPola()));
}

TEST_F(RoadTaxDue, PitODeductionTypedWithoutAnnexIsFlagged) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    TPFKwotowe* od = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_OdliczeniaOdDochodu;
    kit::WpiszRecznie(r->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod, 1000);
    // The typed 1,500 has no annex behind it and exceeds the income of 1,000 by 500, so the one
    // box is expected to carry both findings together.
    kit::WpiszRecznie(od, 1500);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(od, QStringLiteral("Nie załączono załącznika(-ów) PIT/O.")));
    EXPECT_TRUE(Zawiera(od, QStringLiteral("jest większa od kwoty dochodu z poz.")));
    EXPECT_TRUE(Zawiera(od, QStringLiteral("o 500,00 zł!")));
}

TEST_F(RoadTaxDue, HousingExpensesCutToIncomeRestLeftForLaterYears) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    auto* o = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod);
    TPFKwotowe* biezace = o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu;
    // Child 0 is the claim before the cut and child 1 the part left for later years. They are
    // reached by index, so the order of the children matters; the caption check below guards the
    // first of them.
    auto* przed = dynamic_cast<TPFKwotowe*>(biezace->GetChilds(0));
    auto* nastepne = dynamic_cast<TPFKwotowe*>(biezace->GetChilds(1));
    ASSERT_NE(przed, nullptr);
    ASSERT_NE(nastepne, nullptr);
    EXPECT_EQ(przed->GetCaption(),
              QStringLiteral(
                  "Odliczenia od dochodu wydatków mieszkaniowych (z PIT/D) przed przycięciem do limitu"));
    // With 10,000 claimed, an income of 6,000 takes 6,000 and leaves 4,000; an income of 0 takes 0
    // and leaves everything. When the claim fits, the rest is empty and not 0, and without a claim
    // both results are empty.
    const struct {
        double dochod;
        std::optional<double> wpis, biezace, nastepne;
    } przypadki[] = {{6000, 10000, 6000, 4000},
                     {0, 10000, 0, 10000},
                     {20000, 10000, 10000, std::nullopt},
                     {6000, std::nullopt, std::nullopt, std::nullopt}};
    // Turning an empty box into nullopt keeps it apart from a 0, a difference the table above
    // depends on.
    auto wartosc = [](TPFKwotowe* b) -> std::optional<double> {
        return b->GetEmpty() ? std::nullopt : std::optional<double>(b->GetValue().ToDouble());
    };
    for (const auto& p : przypadki) {
        kit::WpiszRecznie(o->PIT36PIT37_DochodPoOdliczeniach, p.dochod);
        // The form is shared by the cases, so the one without a claim must remove the 10,000 of
        // the case before it.
        if (p.wpis)
            przed->SetValue(Zl(*p.wpis));
        else
            przed->SetEmpty(true);
        Przelicz(r);
        EXPECT_EQ(wartosc(biezace), p.biezace) << p.dochod;
        EXPECT_EQ(wartosc(nastepne), p.nastepne) << p.dochod;
    }
}

TEST_F(RoadTaxDue, MortgageInterestLimitAndPitDReminder) {
    TPITSkala* r = Zeznanie(rroMalzonkowRazem, false);
    auto* o1 = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod);
    TPFKwotowe* odsetki = o1->PIT36PIT37_OdsetkiOdKredytu;
    // The limit is common to the spouses: 3,000 + 1,000 less the spouse's contributions of 200
    // gives 3,800. The 4,000.50 typed below is therefore 200.50 too much.
    kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod, 3000);
    kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdMal)->PIT36PIT37_RazemDochod, 1000);
    kit::WpiszRecznie(r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(kdMal)->PIT36PIT37_SkladkaZUS, 200);
    odsetki->SetValue(Zl(4000.5));
    Przelicz(r);
    EXPECT_TRUE(Zawiera(odsetki, QStringLiteral("Kwotę ulgi wpisuje się na załączniku PIT/D.")));
    EXPECT_TRUE(Zawiera(odsetki, QStringLiteral("o 200,50 zł. Należy skorygować kwotę odliczenia.")));
    EXPECT_EQ(odsetki->GetValue(), Zl(4000.5)) << "a typed amount stays";

    // It is the spouse who attaches the PIT/D, and that is enough to drop the reminder at the
    // taxpayer's box. The new amount of 3,000 lies within the limit of 3,800.
    r->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->SetValue(true);
    odsetki->SetValue(Zl(3000));
    Przelicz(r);
    EXPECT_FALSE(Zawiera(odsetki, QStringLiteral("wpisuje się na załączniku PIT/D")));
    EXPECT_FALSE(Zawiera(odsetki, QStringLiteral("przekracza")));

    // On PIT-36S there is neither a limit nor a reminder.
    TPITSkala* s = Zeznanie(rroPodatnika, true);
    s->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    TPFKwotowe* os = s->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_OdsetkiOdKredytu;
    // No income is entered, so any limit by income would be exceeded by this 5,000; the missing
    // finding shows that none is applied.
    os->SetValue(Zl(5000));
    Przelicz(s);
    EXPECT_FALSE(Zawiera(os, QStringLiteral("wpisuje się na załączniku PIT/D")));
    EXPECT_FALSE(Zawiera(os, QStringLiteral("przekracza")));
}

// ---------------------------------------------------------------- business reliefs

class BusinessReliefs : public RoadTaxDue {
protected:
    // Runs before each test of this fixture and gives it a fresh individual PIT-36. The boxes that
    // set the caps are looked up once here and belong to that form.
    void SetUp() override {
        R = Zeznanie(rroPodatnika, true);
        O = R->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod);
        auto* st = R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod);
        Czesc = st->PIT36_DochodPoOdliczenCzesc;
        DG = R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG;
        Odl = O->PIT36PIT37_OdliczeniaOdDochodu;
    }
    // Pins the three amounts that cap the reliefs on an ordinary PIT-36. A relief can take no more
    // than the lower of pDG and pCzesc - pOdl, each reduced by the reliefs before it.
    void Dochody(double pCzesc, double pOdl, double pDG) {
        kit::WpiszRecznie(Czesc, pCzesc);
        kit::WpiszRecznie(Odl, pOdl);
        kit::WpiszRecznie(DG, pDG);
    }
    // The relief node holds the amount after the caps, while its first child holds the user's
    // claim. Tests type into the child, and the findings about a cut are attached there too.
    static TKwota2Nieujemna* Wpis(TFormNode* pUlga) {
        return dynamic_cast<TKwota2Nieujemna*>(pUlga->GetChilds(0));
    }
    static QString Tekst(const char* f, const QStringList& a) {
        // Each argument replaces the first %s still left, so the arguments go in the order of the
        // text and must not outnumber the placeholders.
        QString t = QString::fromUtf8(f);
        for (const QString& x : a)
            t.replace(t.indexOf(QStringLiteral("%s")), 2, x);
        return t;
    }
    // A finding on a choice, or on any of its options it was copied to.
    static bool ZawieraWybor(TPFEnum* pWybor, const QString& pTekst) {
        // The choice is asked first and then each of its options, because Zawiera does not look
        // into children.
        bool jest = Zawiera(pWybor, pTekst);
        for (int i = 0; i < pWybor->EnumCount(); ++i)
            jest = jest || Zawiera(pWybor->GetItems(i), pTekst);
        return jest;
    }
    TPITSkala* R = nullptr;
    TOdliczeniaOdDochoduOsoby* O = nullptr;
    TPFKwotowe *Czesc = nullptr, *DG = nullptr, *Odl = nullptr;
};

TEST_F(BusinessReliefs, ReliefsConsumeIncomeInTheirOrderWithTheCapThatBinds) {
    Dochody(50000, 5000, 40000);
    TKwota2Nieujemna* ha = O->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha;
    TKwota2Nieujemna* e = O->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj;
    // Business income of 40,000 is below 50,000 - 5,000 = 45,000, so it is the cap that binds, and
    // the finding names the business income box.
    Wpis(ha)->SetValue(Zl(60000));
    Przelicz(R);
    EXPECT_EQ(ha->GetValue(), Zl(40000));
    EXPECT_TRUE(Zawiera(Wpis(ha), Tekst("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.",
                                        {ha->NumerPola(), DG->NumerPola()})));
    // The first relief now takes 10,000. The second may use 40,000 - 10,000 = 30,000 by business
    // income and 50,000 - 5,000 - 10,000 = 35,000 by the other cap, so its 35,000 is cut to
    // 30,000.
    Wpis(ha)->SetValue(Zl(10000));
    Wpis(e)->SetValue(Zl(35000));
    Przelicz(R);
    EXPECT_EQ(ha->GetValue(), Zl(10000));
    EXPECT_FALSE(Zawiera(Wpis(ha), QStringLiteral("Skorygowano")));
    EXPECT_EQ(e->GetValue(), Zl(30000));
    EXPECT_TRUE(
        Zawiera(Wpis(e), Tekst("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o "
                               "odliczenia z poz. %s.",
                               {e->NumerPola(), DG->NumerPola(), ha->NumerPola()})));
    // The after-deduction cap binds once it is lower; a claim equal to it stays whole.
    Dochody(30000, 5000, 40000);
    // Here 30,000 - 5,000 - 10,000 = 15,000 is lower than the 30,000 left of the business income.
    Wpis(e)->SetValue(Zl(15000));
    Przelicz(R);
    EXPECT_EQ(e->GetValue(), Zl(15000));
    EXPECT_FALSE(Zawiera(Wpis(e), QStringLiteral("Skorygowano")));
    // One grosz above the cap is enough for a cut, and the finding now lists the boxes of the
    // other cap.
    Wpis(e)->SetValue(Zl(15000.01));
    Przelicz(R);
    EXPECT_EQ(e->GetValue(), Zl(15000));
    EXPECT_TRUE(
        Zawiera(Wpis(e), Tekst("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej o "
                               "odliczenia z poz. %s i %s.",
                               {e->NumerPola(), Czesc->NumerPola(), Odl->NumerPola(), ha->NumerPola()})));
    // A cap below zero: nothing, and still the finding; an empty claim empties the relief.
    Dochody(1000, 5000, 40000);
    Wpis(ha)->SetEmpty(true);
    // The cap is 1,000 - 5,000 = -4,000. A claim of 0 exceeds it, so the correction is reported
    // although the result is the same 0 that was typed.
    Wpis(e)->SetValue(Zl(0));
    Przelicz(R);
    EXPECT_EQ(e->GetValue(), Zl(0));
    EXPECT_TRUE(Zawiera(Wpis(e), QStringLiteral("Skorygowano")));
    Wpis(e)->SetEmpty(true);
    Przelicz(R);
    EXPECT_TRUE(e->GetEmpty());
}

TEST_F(BusinessReliefs, FurtherCapsOfTrialProductionAndSalesGrowth) {
    Dochody(2000000, 0, 12345.67);
    TKwota2Nieujemna* ga = O->PIT36_OdliczZTytKosztProdProbnArt26ga;
    // 10 % of 12,345.67 is 1,234.567, rounded to 1,234.57. That is far below the income, so only
    // the percentage cap may be reported.
    Wpis(ga)->SetValue(Zl(5000));
    Przelicz(R);
    EXPECT_EQ(ga->GetValue(), Zl(1234.57));
    EXPECT_TRUE(Zawiera(Wpis(ga), QStringLiteral("do wysokości 10% dochodu osiągniętego z pozarolniczej")));
    EXPECT_FALSE(Zawiera(Wpis(ga), QStringLiteral("do wysokości kwoty z poz.")));
    // Cut by income to below 10 %: only the income cap's finding.
    Wpis(O->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha)->SetValue(Zl(11500));
    Przelicz(R);
    EXPECT_EQ(ga->GetValue(), Zl(845.67));
    EXPECT_TRUE(Zawiera(Wpis(ga), QStringLiteral("do wysokości kwoty z poz.")));
    EXPECT_FALSE(Zawiera(Wpis(ga), QStringLiteral("10%")));
    // Both claims are removed before the next part, otherwise they would use up income ahead of
    // the relief tested there.
    Wpis(O->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha)->SetEmpty(true);
    Wpis(ga)->SetEmpty(true);

    Dochody(3000000, 0, 2000000);
    TKwota2Nieujemna* gb = O->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb;
    // An income of 2,000,000 leaves room for the whole claim, so the cut to 1,000,000 comes from
    // the relief's own limit.
    Wpis(gb)->SetValue(Zl(1500000));
    Przelicz(R);
    EXPECT_EQ(gb->GetValue(), Zl(1000000));
    EXPECT_TRUE(Zawiera(Wpis(gb), Tekst("Skorygowano kwotę w poz. %s do wysokości limitu %s zł.",
                                        {gb->NumerPola(), QStringLiteral("1000000")})));
}

TEST_F(BusinessReliefs, EstateReturnSubtractsLossesFromBusinessIncome) {
    R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    auto* st = R->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod);
    // The first amount is 0, which would allow no relief on an ordinary PIT-36. The result of
    // 4,000 shows that a PIT-36S works from the business income instead: 10,000 - 2,000 - 3,000 -
    // 1,000.
    Dochody(0, 1000, 10000);
    kit::WpiszRecznie(st->PIT36_StratyZLatUbieglych, 2000);
    kit::WpiszRecznie(st->PIT36_StratNieodliczPrzezZmarlPrzeds, 3000);
    TKwota2Nieujemna* jb = O->PIT36_OdliczZTytKUPRobotyzacArt52jb;
    Wpis(jb)->SetValue(Zl(9000));
    Przelicz(R);
    EXPECT_EQ(jb->GetValue(), Zl(4000));
    EXPECT_TRUE(
        Zawiera(Wpis(jb), QStringLiteral("pomniejszonej o odliczenia z poz. %1, %2, %3, ")
                              .arg(st->PIT36_StratyZLatUbieglych->NumerPola(),
                                   st->PIT36_StratNieodliczPrzezZmarlPrzeds->NumerPola(), Odl->NumerPola())));
}

TEST_F(BusinessReliefs, ReliefsAreEmptiedOnPit37) {
    Dochody(50000, 0, 40000);
    TKwota2Nieujemna* ha = O->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha;
    Wpis(ha)->SetValue(Zl(1000));
    Przelicz(R);
    EXPECT_EQ(ha->GetValue(), Zl(1000));
    // The claim of 1,000 is left in its box; changing the form type alone has to empty the relief.
    R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Przelicz(R);
    EXPECT_TRUE(ha->GetEmpty());
}

TEST_F(BusinessReliefs, PaymentTerminalStartsFromTheChosenKindAndItsLimit) {
    Dochody(100000, 0, 100000);
    // The cast is needed to reach the parts of this relief: the entry, the two choices and the 200
    // % box.
    auto* t = dynamic_cast<TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd*>(
        O->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd);
    ASSERT_NE(t, nullptr);
    auto* wpis = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd;
    auto* w = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow;
    auto* p = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika;
    auto* proc = t->PIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk;
    // A null choice means that it is cleared. Expenses of ust. 2 count double, so 900 gives 1,800
    // and 1,200 gives 2,400, cut to the limit of 2,000. Expenses of ust. 1 have a limit of 2,500
    // or 1,000 depending on the taxpayer, and none while the kind of taxpayer is not chosen.
    const struct {
        TEnumItem *wydatki, *podatnik;
        double kwota;
        std::optional<double> dwiescie;
        double ulga;
        const char* limit;
    } przypadki[] = {
        {w->WydatkiOkreslWArt26hdUst1Ustawy, p->PodatnZwolnZObowProwadzEwidenSprzedaz, 3000, std::nullopt,
         2500, "2500"},
        {w->WydatkiOkreslWArt26hdUst1Ustawy, p->PodatnZwolnZObowProwadzEwidenSprzedaz, 2500, std::nullopt,
         2500, nullptr},
        {w->WydatkiOkreslWArt26hdUst1Ustawy, p->PodatnikInnyNizPowyzej, 800, std::nullopt, 800, nullptr},
        {w->WydatkiOkreslWArt26hdUst1Ustawy, p->PodatnikInnyNizPowyzej, 1200, std::nullopt, 1000, "1000"},
        {w->WydatkiOkreslWArt26hdUst2Ustawy, nullptr, 900, 1800, 1800, nullptr},
        {w->WydatkiOkreslWArt26hdUst2Ustawy, p->PodatnikInnyNizPowyzej, 1200, 2400, 2000, "2000"},
        {w->WydatkiOkreslWArt26hdUst1Ustawy, nullptr, 5000, std::nullopt, 5000, nullptr},
        {nullptr, nullptr, 5000, std::nullopt, 5000, nullptr},
    };
    for (const auto& c : przypadki) {
        // Clearing is explicit because the form is shared, and a choice from the previous case
        // would otherwise still apply.
        if (c.wydatki)
            c.wydatki->SetValue(true);
        else
            w->SetEmpty(true);
        if (c.podatnik)
            c.podatnik->SetValue(true);
        else
            p->SetEmpty(true);
        wpis->SetValue(Zl(c.kwota));
        Przelicz(R);
        const std::string opis = std::to_string(c.kwota);
        // The 200 % box has a value only for expenses of ust. 2; in the other cases it must be
        // empty and not 0.
        EXPECT_EQ(proc->GetEmpty(), !c.dwiescie.has_value()) << opis;
        if (c.dwiescie) {
            EXPECT_EQ(proc->GetValue(), Zl(*c.dwiescie)) << opis;
        }
        EXPECT_EQ(t->GetValue(), Zl(c.ulga)) << opis;
        EXPECT_EQ(Zawiera(wpis, QStringLiteral("do wysokości limitu")), c.limit != nullptr) << opis;
        if (c.limit) {
            EXPECT_TRUE(Zawiera(wpis, QStringLiteral("limitu %1 zł.").arg(QString::fromLatin1(c.limit))))
                << opis;
        }
    }
    // The income cap wins over the limit; its finding alone stays.
    w->WydatkiOkreslWArt26hdUst1Ustawy->SetValue(true);
    p->PodatnZwolnZObowProwadzEwidenSprzedaz->SetValue(true);
    wpis->SetValue(Zl(3000));
    // This relief comes earlier in the order and takes 98,000 of the 100,000. The remaining 2,000
    // is below the limit of 2,500, so the income decides.
    Wpis(O->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha)->SetValue(Zl(98000));
    Przelicz(R);
    EXPECT_EQ(t->GetValue(), Zl(2000));
    EXPECT_TRUE(Zawiera(wpis, QStringLiteral("do wysokości kwoty z poz.")));
    EXPECT_FALSE(Zawiera(wpis, QStringLiteral("limitu")));
}

TEST_F(BusinessReliefs, PaymentTerminalChoicesCheckedInCheckAllMode) {
    Dochody(100000, 0, 100000);
    auto* t = dynamic_cast<TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd*>(
        O->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd);
    auto* wpis = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd;
    auto* w = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow;
    auto* p = t->PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika;
    TZestawFormularzy* z = R->GetContextClass<TZestawFormularzy>();
    z->SetIsCheckAllErrors(true);
    // The findings come one at a time: an amount without a kind of expense asks for the kind, then
    // ust. 1 without a taxpayer asks for the taxpayer, and ust. 2 with a taxpayer says that this
    // choice does not belong there.
    wpis->SetValue(Zl(100));
    z->InvalidateBranch();
    Przelicz(R);
    EXPECT_TRUE(ZawieraWybor(w, QStringLiteral("Nie określono rodzaju wydatków.")));
    w->WydatkiOkreslWArt26hdUst1Ustawy->SetValue(true);
    z->InvalidateBranch();
    Przelicz(R);
    EXPECT_TRUE(ZawieraWybor(p, QStringLiteral("Nie określono rodzaju podatnika.")));
    w->WydatkiOkreslWArt26hdUst2Ustawy->SetValue(true);
    p->PodatnikInnyNizPowyzej->SetValue(true);
    z->InvalidateBranch();
    Przelicz(R);
    EXPECT_TRUE(
        ZawieraWybor(p, QStringLiteral("Rodzaj podatnika określa się tylko w przypadku zaznaczenia")));
    // Both choices stay ticked while the amount goes, which is the reverse gap: the relief is
    // empty and the finding stands at the empty entry box.
    wpis->SetEmpty(true);
    z->InvalidateBranch();
    Przelicz(R);
    EXPECT_TRUE(t->GetEmpty());
    EXPECT_TRUE(Zawiera(
        wpis, QStringLiteral("Zaznaczono rodzaj wydatków i/lub rodzaj podatnika, a nie podano kwoty")));
}

// ---------------------------------------------------------------- child-relief refund

class ChildReliefRefund : public RoadTaxDue {
protected:
    // A PIT/O with the relief due (first child) and deducted at both positions.
    static TPITO* PITOUlga(TPITSkala* r, double pNal1, double pOdl1, double pNal2 = 0, double pOdl2 = 0) {
        auto* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
        EXPECT_NE(o, nullptr);
        if (!o) return nullptr;
        // The relief due is put on the first child and the relief deducted in the totals of part
        // C. The refund starts from their difference, so the two amounts of a position are best
        // read as a pair: 2,000 and 1,500 mean 500.
        auto* d = o->PITO_DaneIdentyfikacyjneDziecka[0]->PITO_OdliczeniePITMalzonkow;
        kit::WpiszRecznie(d->GetOdliczeniePIT(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci, pNal1);
        kit::WpiszRecznie(d->GetOdliczeniePIT(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci, pNal2);
        kit::WpiszRecznie(o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci,
                          pOdl1);
        kit::WpiszRecznie(o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(2)->PITO_UlgaNaDzieci,
                          pOdl2);
        return o;
    }
    // Contributions of a position, as the user types the social part.
    static void Skladki(TPITSkala* r, TKogoDane pPozycja, std::optional<double> v) {
        // Only the social part is typed; the health part keeps whatever it has. Passing nullopt
        // empties the box, which the checks treat as "not given", unlike a typed 0.
        TKwota2Nieujemna* s = r->PitPodatnik(pPozycja)->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a();
        if (v)
            s->SetValue(Zl(*v));
        else
            s->SetEmpty(true);
    }
    // Spouses apart, each with a PIT-37 and a PIT/O with the relief due and deducted: his made first.
    void OsobnePIT37(TPITSkala*& pJego, TPITSkala*& pJej) {
        // Both forms live in one set, which is how each return can take amounts from the other.
        // The results come back through the reference parameters.
        FZestawy.push_back(TZestawFormularzy::Create(rroMalzonkowOsobno));
        TZestawFormularzy* z = FZestawy.back();
        pJego = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        pJej = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdMal));
        // A failed ASSERT leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop before they use a null form.
        ASSERT_NE(pJego, nullptr);
        ASSERT_NE(pJej, nullptr);
        for (TPITSkala* f : {pJego, pJej})
            f->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        // The amounts differ, but each return ends with the same difference of 800: 1,000 - 200
        // and 900 - 100.
        PITOUlga(pJego, 1000, 200);
        PITOUlga(pJej, 900, 100);
    }
    static std::optional<double> W(TPFKwotowe* b) {
        // Empty becomes nullopt, so a comparison with 0 fails for an empty box and the tests can
        // tell the two apart.
        return b->GetEmpty() ? std::nullopt : std::optional<double>(b->GetValue().ToDouble());
    }
};

TEST_F(ChildReliefRefund, NoPitOAnywhereGivesNoRefund) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    // With no refund of the relief, the total to be returned is the overpaid 300 alone, which
    // shows that an empty refund does not disturb the sum.
    kit::WpiszRecznie(r->KwDoZaplaty->PIT36PIT37_Nadplata, 300);
    Przelicz(r);
    EXPECT_TRUE(r->PitPodatnik(kdPod)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()->GetEmpty());
    EXPECT_TRUE(r->PitPodatnik(kdMal)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()->GetEmpty());
    EXPECT_TRUE(r->PIT36PIT37_PrzyslugKwRoznicy()->GetEmpty());
    EXPECT_EQ(r->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->GetValue(), Zl(300));
}

TEST_F(ChildReliefRefund, RefundCappedByContributionsOnAnIndividualReturn) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    // The difference is 2,000 - 1,500 = 500, but contributions of 300 allow only 300. With 600 of
    // contributions the full 500 is refunded and the correction goes.
    PITOUlga(r, 2000, 1500);
    Skladki(r, kdPod, 300);
    Przelicz(r);
    EXPECT_EQ(W(r->PitPodatnik(kdPod)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()), 500);
    EXPECT_EQ(W(r->PitPodatnik(kdMal)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()), std::nullopt);
    TPFKwotowe* k = r->PIT36PIT37_PrzyslugKwRoznicy();
    EXPECT_EQ(W(k), 300);
    EXPECT_TRUE(Zawiera(k, QStringLiteral(" pomniejszoną o kwotę z poz. ") +
                               r->PIT36PIT37_ppPrzyslugKwRoznicy()->NumerPola()));
    EXPECT_EQ(W(r->PitPodatnik(kdPod)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()), 300);
    Skladki(r, kdPod, 600);
    Przelicz(r);
    EXPECT_EQ(W(k), 500);
    EXPECT_FALSE(Zawiera(k, QStringLiteral("skorygowano")));
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu), 500);

    // Relief due equal to the one deducted: no difference, no refund, no contributions wanted.
    TPITSkala* b = Zeznanie(rroPodatnika, false);
    PITOUlga(b, 1500, 1500);
    Skladki(b, kdPod, 600);
    Przelicz(b);
    EXPECT_TRUE(b->PitPodatnik(kdPod)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()->GetEmpty());
    EXPECT_TRUE(b->PIT36PIT37_PrzyslugKwRoznicy()->GetEmpty());
    // The typed 600 is still there, but without a difference to refund the total of the
    // contributions stays empty.
    EXPECT_TRUE(b->PitPodatnik(kdPod)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()->GetEmpty());
}

TEST_F(ChildReliefRefund, JointRefundCappedByBothPersonsContributions) {
    TPITSkala* r = Zeznanie(rroMalzonkowRazem, false);
    // The differences are 400 and 300, together 700, against contributions of 500 + 100 = 600. The
    // spouses share one cap, so neither person's own contributions limit their own part.
    PITOUlga(r, 1400, 1000, 300, 0);
    Skladki(r, kdPod, 500);
    Skladki(r, kdMal, 100);
    Przelicz(r);
    EXPECT_EQ(W(r->PitPodatnik(kdPod)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()), 400);
    EXPECT_EQ(W(r->PitPodatnik(kdMal)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod()), 300);
    TPFKwotowe* k = r->PIT36PIT37_PrzyslugKwRoznicy();
    EXPECT_EQ(W(k), 600);
    EXPECT_TRUE(
        Zawiera(k, QStringLiteral("skorygowano przysługującą różnicę do sumy kwot z poz. %1 i %2.")
                       .arg(r->PitPodatnik(kdPod)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()->NumerPola(),
                            r->PitPodatnik(kdMal)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()->NumerPola())));
    // Contributions of 700 now equal the difference, and the refund is no longer cut.
    Skladki(r, kdMal, 200);
    Przelicz(r);
    EXPECT_EQ(W(k), 700);
}

// One taxpayer's refund of the child relief: the spouse's contributions count towards its cap, so they are
// asked for (box 141b) until the return says the taxpayer had no spouse all year (box 12a); then neither they
// nor the spouse's refund from a separate return are asked for.
TEST_F(ChildReliefRefund, ASpouseIsAskedForUntilTheReturnSaysThereWasNone) {
    for (const bool bezMalzonka : {false, true}) {
        SCOPED_TRACE(bezMalzonka);
        TPITSkala* r = Zeznanie(rroPodatnika, false);
        PITOUlga(r, 4000, 1500);
        Skladki(r, kdPod, 3000);
        // The box is found by the name of its class, so renaming that class would make the search
        // return null; the assertion below stops the test in that case.
        auto* bm = NodeCast<TPFLogiczne>(
            r->DaneIdentyfikacyjneBloku(kdPod)->FirstDescendantOfClass(QStringLiteral("TPodatnBezMalzonk")));
        ASSERT_NE(bm, nullptr);
        bm->SetValue(bezMalzonka);
        TZestawFormularzy* z = r->GetContextClass<TZestawFormularzy>();
        z->SetIsCheckAllErrors(true);
        z->InvalidateBranch();
        Przelicz(r);
        EXPECT_EQ(
            Zawiera(r->PitPodatnik(kdMal)->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a(),
                    QStringLiteral("Nie podano składek na ubezpieczenia społeczne i zdrowotne małżonka")),
            !bezMalzonka);
        EXPECT_EQ(
            Zawiera(r->PIT36PIT37_ppPrzyslugKwRoznicy(),
                    QStringLiteral("Nie podano przysługującej różnicy z odrębnego PIT-36 / PIT-37 małżonka")),
            !bezMalzonka);
        // 4,000 - 1,500 = 2,500 fits in the taxpayer's own 3,000, so the answer about the spouse
        // changes the findings but not the amount.
        EXPECT_EQ(W(r->PIT36PIT37_PrzyslugKwRoznicy()), 2500);
    }
}

// The spouse's missing contributions: the form's text names the footnote, the assistant's asks for the
// amount in at least one box of the spouse's form.
TEST_F(ChildReliefRefund, MissingSpousesContributionsHaveTheirAssistantText) {
    TPITSkala* r = Zeznanie(rroMalzonkowRazem, false);
    PITOUlga(r, 1400, 1000, 300, 0);
    // Only the taxpayer's contributions are typed. The spouse's are left out on purpose, since
    // their absence is what produces the finding.
    Skladki(r, kdPod, 500);
    TZestawFormularzy* z = r->GetContextClass<TZestawFormularzy>();
    z->SetIsCheckAllErrors(true);
    z->InvalidateBranch();
    Przelicz(r);
    TKwota2Nieujemna* spol = r->PitPodatnik(kdMal)->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a();
    const QString tekst = QStringLiteral(
        "Nie podano składek na ubezpieczenia społeczne i zdrowotne małżonka - patrz przypis. Jeśli składek "
        "nie było lub nie ma zastosowania przypis, wpisz 0,00.");
    TError* e = nullptr;
    for (int i = 0; i < spol->ErrorCount(); ++i)
        if (spol->GetErrors()->GetError(i)->GetText() == tekst) e = spol->GetErrors()->GetError(i);
    // On failure the message lists the findings that are there, which shows at once whether the
    // text merely changed.
    ASSERT_NE(e, nullptr) << kit::Bledy(spol).toStdString();
    EXPECT_EQ(e->GetWeight(), errLow);
    EXPECT_EQ(
        e->GetTextAsystent(),
        QStringLiteral("Nie podano kwoty składek na ubezpieczenia społeczne i zdrowotne małżonka - patrz "
                       "przypis. Jeśli kwoty nie było lub nie ma zastosowania przypis, wpisz 0,00 "
                       "(przynajmniej w jednym z pól na składki z danego formularza małżonka)."));
    // The taxpayer's finding has one text for both.
    Skladki(r, kdPod, std::nullopt);
    z->InvalidateBranch();
    Przelicz(r);
    TKwota2Nieujemna* wlasne = r->PitPodatnik(kdPod)->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a();
    // Without this check the loop below would pass on a box that has no findings at all.
    ASSERT_GT(wlasne->ErrorCount(), 0);
    for (int i = 0; i < wlasne->ErrorCount(); ++i) {
        TError* w = wlasne->GetErrors()->GetError(i);
        EXPECT_EQ(w->GetTextAsystent(), w->GetText());
    }
}

// Two separate returns: the taxpayer's refund first, the spouse's capped by what is left.
TEST_F(ChildReliefRefund, SeparateReturnsGiveTheTaxpayersReturnPriority) {
    TPITSkala* p = nullptr;
    TPITSkala* m = nullptr;
    ASSERT_NO_FATAL_FAILURE(OsobnePIT37(p, m));
    // Each return carries its own copy of both persons' contributions. On his return 500 + 400 =
    // 900 covers the whole difference of 800.
    Skladki(p, kdPod, 500);
    Skladki(p, kdMal, 400);
    Skladki(m, kdPod, 400);
    Skladki(m, kdMal, 500);
    // Only his form is passed, yet her boxes are read next, so the calculation has to reach the
    // other return of the set.
    Przelicz(p);
    EXPECT_EQ(W(p->PIT36PIT37_PrzyslugKwRoznicy()), 800);
    EXPECT_EQ(W(m->PIT36PIT37_ppPrzyslugKwRoznicy()), 800);
    // Her return allows 400 + 500 = 900, his refund has taken 800 of it, and 100 is left for her
    // difference of 800.
    EXPECT_EQ(W(m->PIT36PIT37_PrzyslugKwRoznicy()), 100);
    // The taxpayer's refund above both contributions leaves the spouse 0, with the zero finding.
    Skladki(m, kdPod, 300);
    // The contributions of 600 are now less than the 800 already refunded to him. The shortfall of
    // 200 gives 0, not a negative refund.
    Skladki(m, kdMal, 300);
    Przelicz(p);
    EXPECT_EQ(W(m->PIT36PIT37_PrzyslugKwRoznicy()), 0);
    EXPECT_TRUE(Zawiera(m->PIT36PIT37_PrzyslugKwRoznicy(), QStringLiteral("skorygowano kwotę do 0,00")));
    // The finding names the refund box as printed on PIT-36 and on PIT-37, as the registry numbers them.
    SetAnalyticToFieldNumberHook([](const QString& pAnalytic) {
        // The hook gives a number for each of the two printed forms and an empty text for any
        // other name, so both numbers in the finding must come from here.
        if (pAnalytic == u"rPIT36.PIT36.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota")
            return QStringLiteral("428");
        if (pAnalytic == u"PIT37.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota") return QStringLiteral("144");
        return QString();
    });
    // Changing the hook changes no box, so the branch is invalidated to have the finding written
    // again with the new numbers.
    m->InvalidateBranch();
    Przelicz(p);
    // The hook is global and would reach later tests. It can be removed before the check, because
    // the text already holds the numbers.
    SetAnalyticToFieldNumberHook(nullptr);
    EXPECT_TRUE(Zawiera(m->PIT36PIT37_PrzyslugKwRoznicy(),
                        QStringLiteral("suma kwot z poz. 428 PIT-36 i poz. 144 PIT-37 każdego z małżonków")));
}

// Spouses apart: the choice of how the refund is calculated that the user makes on the spouse's return goes
// to the taxpayer's too, and stays on both through the calculations after it.
TEST_F(ChildReliefRefund, SeparateReturnsKeepTheSpousesChoiceAndCopyItToTheTaxpayers) {
    TPITSkala* p = nullptr;
    TPITSkala* m = nullptr;
    ASSERT_NO_FATAL_FAILURE(OsobnePIT37(p, m));
    Przelicz(p);
    // Finds the option by class name among the children of the choice. It returns null both when
    // the choice is missing and when the option is not there, and the assertion below covers both.
    auto samodzielnie = [](TPITSkala* f) -> TEnumItem* {
        TPFEnum* w = f->PitPodatnik(kdPod)->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci();
        for (int i = 0; w && i < w->ChildCount(); ++i)
            if (w->GetChilds(i)->ClassName() == u"TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie")
                return dynamic_cast<TEnumItem*>(w->GetChilds(i));
        return nullptr;
    };
    ASSERT_TRUE(samodzielnie(p) && samodzielnie(m));
    // The choice is made on her return while the recalculations start from his, so his own
    // untouched choice must not overwrite hers.
    samodzielnie(m)->SetValue(true);
    Przelicz(p);
    // Another box typed afterwards: a calculation without the choice just made.
    Skladki(p, kdPod, 500);
    Przelicz(p);
    EXPECT_TRUE(samodzielnie(m)->GetValue());
    EXPECT_TRUE(samodzielnie(p)->GetValue());
}

TEST_F(ChildReliefRefund, AmountToPayReducedByTheRefundOnPit36) {
    TPITSkala* r = Zeznanie(rroPodatnika, true);
    // The refund first covers the amount to pay: 1,200 against 1,000 leaves nothing to pay and 200
    // over, and with the overpaid 50 the total returned is 250.
    kit::WpiszRecznie(r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty, 1000);
    kit::WpiszRecznie(r->KwDoZaplaty->PIT36PIT37_Nadplata, 50);
    kit::WpiszRecznie(r->PIT36PIT37_PrzyslugKwRoznicy(), 1200);
    Przelicz(r);
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy), 0);
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu), 250);
    // 300 covers only part of the 1,000, so 700 remains to pay. The total returned is then 0, even
    // though the overpaid box still holds 50.
    kit::WpiszRecznie(r->PIT36PIT37_PrzyslugKwRoznicy(), 300);
    Przelicz(r);
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy), 700);
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu), 0);
}

// A PIT-36 from business income to the amount to pay: income 100,000 less a loss of 10,000 and the R&D and
// robotisation reliefs (5,000 and 3,000) gives the base 82,000 and the tax 12 % x 82,000 - 3,600 = 6,240;
// the child relief due is 8,000, of which 6,240 is deducted from the tax; the rest, 1,760, is refunded up to
// the contributions of 1,000; the flat-rate tax of 1,500 to pay is reduced by that refund to 500.
TEST_F(ChildReliefRefund, Pit36WithALossTwoReliefsAndTheRefundReachesItsAmountToPay) {
    TPITSkala* r = Zeznanie(rroPodatnika, true);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    TPIT36_DG* dg = r->DochodyDG->DochodyOsoby(kdPod);
    // The business figures as the PIT/B would bring them.
    kit::WpiszRecznie(dg->PIT36_PrzychDG, 150000);
    kit::WpiszRecznie(dg->PIT36_KosztyDG, 50000);
    kit::WpiszRecznie(dg->PIT36_DochodDG, 100000);
    r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)
        ->PIT36_StratyZLatUbieglych->Wpisana(tsDG)
        ->SetValue(Zl(10000));
    TOdliczeniaOdDochoduOsoby* o = r->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod);
    // The claims are typed into the first child of each relief. Both fit in the income, so the
    // relief boxes take them over uncut.
    dynamic_cast<TKwota2Nieujemna*>(o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj->GetChilds(0))
        ->SetValue(Zl(5000));
    dynamic_cast<TKwota2Nieujemna*>(o->PIT36_OdliczZTytKUPRobotyzacArt52jb->GetChilds(0))->SetValue(Zl(3000));
    PITOUlga(r, 8000, 6240);
    Skladki(r, kdPod, 1000);
    kit::WpiszRecznie(
        r->KwotaDoZaplatyMalzonkow->KwotaDoZaplatyOsoby(kdPod)->PIT36_pp1ZryczPodDochArt29_30_30a, 1500);
    Przelicz(r);
    EXPECT_EQ(W(r->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod), 100000);
    // The loss alone is taken off at this step, 100,000 - 10,000; the two reliefs follow in the
    // next box and bring it to 82,000.
    EXPECT_EQ(W(r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36_DochodPoOdliczenCzesc),
              90000);
    EXPECT_EQ(W(o->PIT36PIT37_DochodPoOdliczeniach), 82000);
    EXPECT_EQ(W(r->ObliczeniePodatku->PIT36_Podatek), 6240);
    EXPECT_EQ(
        W(r->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku),
        6240);
    // The deduction equals the tax of 6,240, so the tax due is 0 and the 1,500 to pay below
    // consists of the flat-rate tax alone.
    EXPECT_EQ(W(r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny), 0);
    EXPECT_EQ(W(r->PIT36PIT37_PrzyslugKwRoznicy()), 1000);
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty), 1500);
    EXPECT_EQ(W(r->KwDoZaplaty->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy), 500);
}

// A disabled part counts nothing, also when the user's sum rows keep it from reading empty.
TEST_F(ChildReliefRefund, ADisabledContributionPartCountsNothingInTheTotal) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    PITOUlga(r, 2000, 1500);
    Skladki(r, kdPod, 300);
    TPFKwotowe* zdrow = r->PitPodatnik(kdPod)->PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow();
    // The row of 200 gives the health part content of its own before the part is switched off.
    zdrow->Sumator()->AddItem(QStringLiteral("200"), QStringLiteral("wiersz"), 0, false);
    zdrow->SetEnabled(false);
    Przelicz(r);
    // Asserted after the calculation, because a part enabled again by it would make the check
    // below meaningless.
    ASSERT_FALSE(zdrow->GetEnabled());
    // The social 300 alone counts; adding the disabled row would give 500.
    EXPECT_EQ(W(r->PitPodatnik(kdPod)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()), 300);
}

TEST_F(ChildReliefRefund, SocialPartTakenOverOnRequestAndHealthPartKeepsUserRows) {
    TPITSkala* r = Zeznanie(rroPodatnika, false);
    TPITSkalaPodatnik* o = r->PitPodatnik(kdPod);
    // The cast gives access to the take-over switch, which the general amount box does not offer.
    auto* suma =
        dynamic_cast<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow*>(o->PIT36PIT37_SkladNaUbezpSpoleczIZdrow());
    ASSERT_NE(suma, nullptr);
    TPFKwotowe* zus = r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(kdPod)
                          ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS;
    TPFKwotowe* spol = o->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a();
    zus->SetValue(Zl(1234.56));
    // With the switch on, the social part is a computed copy of the contributions deducted from
    // income: it follows them to 1,234.56 and becomes empty when they do.
    suma->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(W(spol), 1234.56);
    EXPECT_TRUE(spol->GetIsResultField());
    zus->SetEmpty(true);
    Przelicz(r);
    EXPECT_TRUE(spol->GetEmpty());
    // The source is filled again so that the social part holds a taken-over 100 when the switch
    // goes off; otherwise there would be nothing left to clear.
    zus->SetValue(Zl(100));
    Przelicz(r);
    suma->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos->SetValue(false);
    Przelicz(r);
    EXPECT_TRUE(spol->GetEmpty()) << "a value left from the take-over goes";
    // The box is now a plain entry, so the same calculation that cleared the taken-over amount has
    // to leave this one alone.
    spol->SetValue(Zl(70));
    Przelicz(r);
    EXPECT_EQ(W(spol), 70) << "a typed value stays";

    // The spouse's switch on an individual return is refused.
    TFormNode* przenos2 = r->PitPodatnik(kdMal)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()->GetChilds(3);
    // Child 3 of the spouse's total is that same switch. It is ticked before individual taxation
    // is chosen, and the recalculation must both report it and take nothing over.
    dynamic_cast<TPFLogiczne*>(przenos2)->SetValue(true);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(przenos2, QStringLiteral("Nie można zaznaczyć kwadratu w poz.")));
    EXPECT_TRUE(r->PitPodatnik(kdMal)->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a()->GetEmpty());

    // The user's row stays beside the row of the information forms.
    TPFKwotowe* zdr = o->PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow();
    // No information form is attached here, so the user's row of 100 makes up the whole sum.
    zdr->SumatorAdd(QVariant::fromValue(Zl(100)), QStringLiteral("własne"), false);
    Przelicz(r);
    EXPECT_EQ(W(zdr), 100);
}

// Outside joint taxation the other person's column (typed, imported) stays out of the sums.
TEST_F(RoadTaxDue, OtherPersonsColumnIgnoredOutsideJointTaxation) {
    for (bool pit36 : {false, true}) {
        TPITSkala* r = Zeznanie(rroPodatnika, pit36);
        r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
        kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod, 60000);
        // The spouse's figures are large enough to show if they leaked in: on the PIT-37 the
        // result must stay 60,000 - 3,000 = 57,000 for the taxpayer alone.
        kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdMal)->PIT36PIT37_RazemDochod, 50000);
        kit::WpiszRecznie(r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(kdPod)->PIT36PIT37_SkladkaZUS,
                          3000);
        kit::WpiszRecznie(r->OdliczeniaOdDochoduStratMalzonkow->GetDochody(kdMal)->PIT36PIT37_SkladkaZUS,
                          3000);
        // Counting the spouse's 4,000 of advances would turn the 3,240 to pay into an overpayment
        // of 760.
        kit::WpiszRecznie(r->RazemDochodyMalzonkow->GetDochody(kdMal)->PIT36PIT37_RazemZal, 4000);
        kit::WpiszRecznie(r->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny, 3240);
        Przelicz(r);
        if (!pit36) {
            EXPECT_EQ(r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)
                          ->PIT36PIT37_DochodPoOdliczeniach->GetValue(),
                      Zl(57000));
        }
        EXPECT_EQ(r->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty->GetValue(), Zl(3240)) << pit36;
    }
}

// Stands in for the PIT/D transfer: writes the mortgage interest in the calculation while it is on.
class TPrzeniesienieOdsetek : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Points to the box to write to, which belongs to the form. The node does nothing while this
    // is null.
    TPFKwotowe* Cel = nullptr;
    bool Pisz = true;

protected:
    // The write happens inside the calculation, so the box records the calculation and not the
    // user as its last source; the test checks that mark.
    void DoCalculate() override {
        TFormNode::DoCalculate();
        if (Pisz && Cel) Cel->SetValue(Zl(500));
    }
};

// A calculated mortgage interest is undone only while no PIT/D can supply it.
TEST_F(RoadTaxDue, CalculatedMortgageInterestStaysWhileAPitDSuppliesIt) {
    RejestrujKlasyPITD();
    // The interest is written by the test node: the set's generator (registered by other suites) stays out.
    RejestrujWezelZestawu(QStringLiteral("TMiniGenerator"), [](TFormNode*) -> TFormNode* { return nullptr; });
    for (bool zPITD : {true, false}) {
        TPITSkala* r = Zeznanie(rroPodatnika, false);
        if (zPITD) {
            ASSERT_NE(r->RycoD->AddPITD(), nullptr);
        }
        TPFKwotowe* odsetki = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_OdsetkiOdKredytu;
        // The node is created under the form, so recalculating the form runs it too.
        auto* w = TFormNode::CreateObj<TPrzeniesienieOdsetek>(r);
        w->Cel = odsetki;
        w->SetToCalculate(true);
        Przelicz(r);
        // From here nobody writes the 500 any more; it is a leftover of the first calculation, and
        // the second one has to decide whether it stays.
        w->Pisz = false;
        // The box is marked for calculation because none of its inputs has changed since the last
        // one.
        odsetki->SetToCalculate(true);
        Przelicz(r);
        if (zPITD) {
            EXPECT_EQ(odsetki->GetValue(), Zl(500));
            EXPECT_EQ(odsetki->GetLastUpdateBy(), lubCalculations);
        } else {
            // With no PIT/D attached, a calculated amount has no source left and is removed
            // instead of being kept as if the user had typed it.
            EXPECT_TRUE(odsetki->GetEmpty());
        }
    }
}

} // namespace road_tax_due_test
