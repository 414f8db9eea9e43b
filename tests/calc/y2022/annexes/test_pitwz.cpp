/*
 * Checks the PIT/WZ annex on PIT-36 and linear-rate returns: its tree, numbering, sums, findings
 * and the amounts passed to the return. A test takes a return from PIT36 or PIT36L, adds annexes
 * to a person's list, fills rows and calculates. Boxes are reached by list index and row: 0 to 3
 * are the business lists, 4 to 7 special agricultural branches (DSPR), 8 to 11 sale of processed
 * products (SPRZ). Sums are gathered over the annexes of a person and stand on the last one, so
 * adding or removing an annex moves them at the next calculation.
 */
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace pitwz_test {

using TPIT36L = Ex2022::uPIT36L::TPIT36L;

// Matches a whole finding text, so a changed wording makes a positive check fail but lets a
// negative one pass. Change the shared texts below together with the findings they mirror.
bool Ma(TFormNode* pNode, const QString& pTekst) {
    return Teksty(pNode).contains(pTekst);
}
bool MaCzesc(TFormNode* pNode, const QString& pCzesc) {
    for (const QString& t : Teksty(pNode))
        if (t.contains(pCzesc)) return true;
    return false;
}
// An empty box gives nullopt, which compares unequal to 0, so a sum of 0 and an empty sum are told
// apart.
std::optional<double> Kw(TPFKwotowe* p) {
    if (p->GetEmpty()) return std::nullopt;
    return p->GetValue().ToDouble();
}

const QString kBrakNazwyD = QStringLiteral("Nie podano nazwy dłużnika.");
const QString kBrakNr = QStringLiteral("Nie podano numeru faktury / rachunku / umowy.");
const QString kBrakDaty =
    QStringLiteral("Nie podano daty wystawienia faktury / rachunku lub zawarcia umowy.");
const QString kBrakWartB = QStringLiteral(
    "Nie podano wartości wierzytelności w części, w jakiej nie została uregulowana lub zbyta.");
const QString kBrakWartD = QStringLiteral(
    "Nie podano wartości wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym.");
const QString kTylkoOstatni =
    QStringLiteral("Poz. \"Suma kwot z ...\" wypełnia się tylko na ostatnim załączniku - patrz: przypis 3).");
// The first ten digits weighted 1, 3, 7, 9, 1, 3, 7, 9, 1, 3 add up to 102, so the check digit is
// 8. The same number ending in 9 serves below as the wrong one.
const QString kPESEL = QStringLiteral("44051401458");

class PitWz : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // GoogleTest runs this after a failed ASSERT too, so a test may stop early without freeing its
    // form sets.
    void TearDown() override {
        for (TZestawFormularzy* z : FZestawy)
            z->Free();
        for (TFormNode* f : FFormy)
            f->Free();
    }
    // Tests that add annexes for the spouse ask for rroMalzonkowRazem here. The set is stored
    // before the form is added, so TearDown can reach it whatever follows. The return is
    // calculated once before the test touches it.
    TPITSkala* PIT36(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        // The leading :: is needed, as the static Dodaj of this class would hide the free
        // template.
        auto* r = ::Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        Przelicz(r);
        return r;
    }
    TPIT36L* PIT36L(bool pS) {
        FZestawy.push_back(TZestawFormularzy::Create(rroPodatnika));
        auto* f = ::Dodaj<TPIT36L>(FZestawy.back(), QStringLiteral("TPIT36L"));
        (pS ? f->CzymJestem->JestemPIT36LS : f->CzymJestem->JestemPIT36L)->SetValue(true);
        return f;
    }
    static TPITWZ* Dodaj(TPITSkala* r, TKogoDane k = kdPod) {
        auto* z = dynamic_cast<TPITWZ*>(r->RycoWZ->RycoWZOsoby(k)->AddItem());
        EXPECT_NE(z, nullptr) << r->RycoWZ->RycoWZOsoby(k)->BladTekst().toStdString();
        return z;
    }
    // The branch is invalidated after the mode is switched on, so nodes calculated earlier are
    // checked again under it. The mode is not switched back: a later Przelicz in the same test
    // still runs with it.
    static void SprawdzWszystko(TFormNode* n) {
        n->GlobalSettings()->SetCheckAllErrors(true);
        n->InvalidateBranch();
        Przelicz(n);
    }
    // Fills what a row is checked for, so it raises no missing-box findings. In lists 0 to 3 the
    // value is calculated from two parts and the amount goes into the part carried to the return;
    // the other lists have no such part and take it directly.
    static void WypelnijWiersz(TPITWZ_FormNodeInternal* w, double pKwota) {
        w->Nazwa->SetValue(QStringLiteral("Kontrahent"));
        w->Identyfikator->SetValue(kPESEL);
        w->NrDokumentu->SetValue(QStringLiteral("FV 1/2022"));
        w->DataDokumentu->SetDate(QDate(2022, 3, 1));
        (w->WartoscNaZezn ? w->WartoscNaZezn : w->Wartosc)->SetValue(Zl(pKwota));
    }
    std::vector<TZestawFormularzy*> FZestawy;
    std::vector<TFormNode*> FFormy;
};

TEST_F(PitWz, TreeOrderCaptionsAndRowBoxes) {
    TPITWZ* z = Dodaj(PIT36());
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetCaption(), "PIT/WZ");
    // 40 children: three at the head, twelve lists of two rows and a sum (36), and the footer at
    // index 39.
    ASSERT_EQ(z->ChildCount(), 40);
    EXPECT_EQ(z->GetChilds(0)->ClassName(), "TDaneIdentyfikacyjneOsobyFizycznej");
    EXPECT_EQ(z->GetChilds(0)->GetCaption(), "Dane identyfikacyjne");
    EXPECT_TRUE(z->DaneIdentyfikacyjne->NrIdent->NIPEnabled() &&
                z->DaneIdentyfikacyjne->NrIdent->PESELEnabled());
    EXPECT_EQ(z->GetChilds(1)->ClassName(), "TRok_NowaAnaliza");
    EXPECT_EQ(z->GetChilds(2)->ClassName(), "TPITWZ_NrZalacznika");
    EXPECT_EQ(z->GetChilds(2)->GetCaption(), "Nr załącznika");
    EXPECT_EQ(z->GetChilds(39)->ClassName(), "TIdDaneDoStopk");
    // The order is that of the list index used in the other tests: three groups of four, and
    // within a group unsettled claims on debtors, unsettled debts to creditors, then the settled
    // ones in the same order.
    const char* listy[12][2] = {
        {"TPITWZ_DaneDluznikIWierzytelNieUreg", "TPITWZ_SumaKwWartWierzytDluzNieUreg"},
        {"TPITWZ_DaneWierzycielNieUreg", "TPITWZ_SumaKwWartZobowWierzNieUreg"},
        {"TPITWZ_DaneDluznikIWierzytelUreg", "TPITWZ_SumaKwWartWierzytDluzUregWRok"},
        {"TPITWZ_DaneWierzycielUreg", "TPITWZ_SumaKwWartZobowWierzUregWRok"},
        {"TPITWZ_DaneDluznikIWierzytelNieUregDSPR", "TPITWZ_SumaKwWartWierzytDluzNieUregDSPR"},
        {"TPITWZ_DaneWierzycielNieUregDSPR", "TPITWZ_SumaKwWartZobowWierzNieUregDSPR"},
        {"TPITWZ_DaneDluznikIWierzytelUregDSPR", "TPITWZ_SumaKwWartWierzytDluzUregWRokDSPR"},
        {"TPITWZ_DaneWierzycielUregDSPR", "TPITWZ_SumaKwWartZobowWierzUregWRokDSPR"},
        {"TPITWZ_DaneDluznikIWierzytelNieUregSPRZ", "TPITWZ_SumaKwWartWierzytDluzNieUregSPRZ"},
        {"TPITWZ_DaneWierzycielNieUregSPRZ", "TPITWZ_SumaKwWartZobowWierzNieUregSPRZ"},
        {"TPITWZ_DaneDluznikIWierzytelUregSPRZ", "TPITWZ_SumaKwWartWierzytDluzUregWRokSPRZ"},
        {"TPITWZ_DaneWierzycielUregSPRZ", "TPITWZ_SumaKwWartZobowWierzUregWRokSPRZ"},
    };
    // List l starts at child 3 + 3 * l: list 0 takes 3 to 5, list 11 takes 36 to 38. Both rows
    // share a class, so the differing Wartosc pointers show that they are separate boxes.
    for (int l = 0; l < 12; ++l) {
        EXPECT_EQ(z->GetChilds(3 + 3 * l)->ClassName(), listy[l][0]);
        EXPECT_EQ(z->GetChilds(4 + 3 * l)->ClassName(), listy[l][0]);
        EXPECT_EQ(z->GetChilds(5 + 3 * l)->ClassName(), listy[l][1]);
        EXPECT_EQ(z->Wiersz(l, 0)->ChildCount(), 7);
        EXPECT_EQ(z->Wiersz(l, 0)->FieldList().size(), 7);
        EXPECT_EQ(z->Wiersz(l, 0)->GetCaption(), QString());
        EXPECT_NE(z->Wiersz(l, 0)->Wartosc, z->Wiersz(l, 1)->Wartosc);
        EXPECT_EQ(z->Wiersz(l, 0)->WartoscNaZezn != nullptr, l < 4);
    }
    TPITWZ_FormNodeInternal* b = z->Wiersz(0, 0);
    const QStringList klasyB = {"TPITWZ_NazwaDluznikNieUreg",
                                "TPITWZ_IdPESELLubNIPDluznikNieUreg",
                                "TPFLogiczne",
                                "TPFLogiczne",
                                "TPITWZ_NrFaktRachUmowDluzNieUreg",
                                "TPITWZ_DataFaktRachUmowDluzNieUreg",
                                "TPITWZ_WartWierzytDluzNieUreg"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(b->GetChilds(i)->ClassName(), klasyB[i]);
    EXPECT_EQ(b->SkreslenieNIP->GetCaption(), "Skreśl: \"NIP\"");
    EXPECT_EQ(b->SkresleniePESEL->GetCaption(), "Skreśl: \"numer PESEL\"");
    EXPECT_EQ(b->Wartosc->GetChilds(0)->ClassName(), "TPITWZ_ppWartWierzytDluzNieUregNaZezn");
    EXPECT_EQ(b->Wartosc->GetChilds(1)->ClassName(), "TPITWZ_ppWartWierzytDluzNieUregNaPITIP");
    EXPECT_EQ(
        b->WartoscNaZezn->GetCaption(),
        "Wartość wierzytelności w części, w jakiej nie została uregulowana lub zbyta - kwota podlegająca "
        "przeniesieniu do PIT-36 / PIT-36S / PIT-36L / PIT-36LS");
    EXPECT_EQ(z->SumaNaPITIP(2)->ClassName(), "TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaPITIP");
    EXPECT_EQ(z->SumaNaPITIP(2)->GetCaption(),
              "Suma kwot z poz. \"Wartość wierzytelności uregulowanej lub zbytej po roku podatkowym - kwota "
              "podlegająca przeniesieniu do PIT/IP\"");
    EXPECT_EQ(z->Suma(1)->GetCaption(), "Suma kwot z poz. \"Wartość zobowiązania\"");
    // The captions that leave the pattern.
    EXPECT_EQ(z->Wiersz(1, 0)->DataDokumentu->GetCaption(),
              "Data wystawienia faktury/rachunku lub zawarcia umowy");
    EXPECT_EQ(z->Wiersz(6, 1)->Identyfikator->GetCaption(), "Identyfikator podatkowyNIP dłużnika");
    EXPECT_EQ(z->Wiersz(11, 0)->Identyfikator->GetCaption(),
              "Identyfikator podatkowy NIP / numer PESEL wierzyciela");
    EXPECT_EQ(z->Wiersz(11, 0)->DataDokumentu->ClassName(), "TPITWZ_DataFaktRachUmowWierzUregSPRZ");
    // Four lists of two rows with seven boxes, plus one sum per list: 4 * (2 * 7 + 1) = 60. The
    // ends are checked too: a group opens with a name box and closes with the sum of its last
    // list.
    EXPECT_EQ(z->DSPRList().size(), 60);
    EXPECT_EQ(z->SPRZList().size(), 60);
    EXPECT_EQ(z->DSPRList().last(), z->Suma(7));
    EXPECT_EQ(z->SPRZList().first(), z->Wiersz(8, 0)->Nazwa);
}

TEST_F(PitWz, NumbersFollowTheListPerPerson) {
    TPITSkala* r = PIT36(rroMalzonkowRazem);
    TPITWZ* a = Dodaj(r);
    TPITWZ* b = Dodaj(r);
    TPITWZ* c = Dodaj(r);
    // The spouse has a separate list, so numbering starts again at 1 there instead of going on to
    // 4.
    TPITWZ* m = Dodaj(r, kdMal);
    ASSERT_TRUE(a && b && c && m);
    Przelicz(r);
    EXPECT_EQ(a->PITWZ_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(b->PITWZ_NrZalacznika->GetValue(), 2);
    EXPECT_EQ(c->PITWZ_NrZalacznika->GetValue(), 3);
    EXPECT_EQ(m->PITWZ_NrZalacznika->GetValue(), 1);
    EXPECT_NE(a->Wiersz(0, 0)->ID(), b->Wiersz(0, 0)->ID());
    EXPECT_EQ(m->GetKogoDane(), kdMal);

    // Removing the first annex moves the others up: b goes from 2 to 1 and c from 3 to 2. The
    // pointer a is not used after this line.
    r->RycoWZ->RycoWZOsoby(kdPod)->RemoveItem(0);
    Przelicz(r);
    EXPECT_EQ(b->PITWZ_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(c->PITWZ_NrZalacznika->GetValue(), 2);

    // A typed number out of order is reported.
    c->PITWZ_NrZalacznika->SetValue(5);
    // Without the lock the calculation would put c back to 2 and there would be no mismatch to
    // report.
    c->PITWZ_NrZalacznika->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_TRUE(
        Ma(c->PITWZ_NrZalacznika, QStringLiteral("Podano numer załącznika PIT/WZ niezgodny z kolejnością "
                                                 "faktycznie załączonych PIT/WZ.")))
        << Teksty(c->PITWZ_NrZalacznika).join(u'|').toStdString();
}

TEST_F(PitWz, BusinessRowValueFromPartsAndSumsOnLastAnnex) {
    TPITSkala* r = PIT36();
    TPITWZ* a = Dodaj(r);
    Przelicz(r);
    // Nothing typed: every sum stays empty.
    for (int l = 0; l < 12; ++l)
        EXPECT_TRUE(a->Suma(l)->GetEmpty()) << l;

    TPITWZ* b = Dodaj(r);
    // The two annexes share list 0: 100 + 10 = 110 goes to the return and 40 + 5 = 45 to PIT/IP,
    // 155 together. List 4 has no such split and gives 7 + 3 = 10.
    a->Wiersz(0, 0)->WartoscNaZezn->SetValue(Zl(100));
    a->Wiersz(0, 1)->WartoscNaPITIP->SetValue(Zl(40));
    b->Wiersz(0, 0)->WartoscNaZezn->SetValue(Zl(10));
    b->Wiersz(0, 0)->WartoscNaPITIP->SetValue(Zl(5));
    a->Wiersz(4, 0)->Wartosc->SetValue(Zl(7));
    b->Wiersz(4, 1)->Wartosc->SetValue(Zl(3));
    a->Suma(8)->SetValue(Zl(99));   // typed on the first annex
    a->Suma(8)->RemoveShortLocks(); // the typing has been taken over
    Przelicz(r);
    EXPECT_EQ(Kw(a->Wiersz(0, 1)->Wartosc), 40) << "only the PIT/IP part typed";
    EXPECT_EQ(Kw(b->Wiersz(0, 0)->Wartosc), 15);
    EXPECT_EQ(Kw(b->SumaNaZezn(0)), 110);
    EXPECT_EQ(Kw(b->SumaNaPITIP(0)), 45);
    EXPECT_EQ(Kw(b->Suma(0)), 155);
    EXPECT_EQ(Kw(b->Suma(4)), 10);
    EXPECT_TRUE(b->SumaNaZezn(1)->GetEmpty());
    EXPECT_TRUE(a->Suma(0)->GetEmpty());
    EXPECT_TRUE(a->SumaNaZezn(0)->GetEmpty());
    EXPECT_TRUE(a->Suma(8)->GetEmpty()) << "a sum typed on an earlier annex is removed";
    EXPECT_FALSE(Ma(a->Suma(8), kTylkoOstatni)) << "and nothing is left to report";
    // The PIT/IP amounts ask for a PIT/IP of the person.
    EXPECT_TRUE(
        Ma(b, QStringLiteral("Na PIT/WZ podatnika wykazano dane, które powinny być przeniesione na PIT/IP "
                             "podatnika, a nie załączono PIT/IP podatnika.")))
        << Teksty(b).join(u'|').toStdString();
    // The first annex holds a PIT/IP amount of 40 as well, yet the finding stands on the last
    // annex, where the sums are.
    EXPECT_FALSE(MaCzesc(a, QStringLiteral("PIT/IP")));
    // A PIT/IP added for the same person, with nothing filled in, is enough to clear the finding.
    ASSERT_NE(r->RycoIP->RycoIPOsoby(kdPod)->AddItem(), nullptr);
    Przelicz(r);
    EXPECT_FALSE(MaCzesc(b, QStringLiteral("PIT/IP")));

    // Without the second annex the first one is the last and carries the sums.
    r->RycoWZ->RycoWZOsoby(kdPod)->RemoveItem(1);
    Przelicz(r);
    EXPECT_EQ(Kw(a->Suma(0)), 140);
    EXPECT_EQ(Kw(a->SumaNaZezn(0)), 100);
    EXPECT_EQ(Kw(a->Suma(4)), 7);
}

// A sum typed on an earlier annex: reported while the typing is taken over, then removed by the next
// calculation, silently, as the settlement opened anew holds nothing to report.
TEST_F(PitWz, SumTypedOnEarlierAnnexIsReportedThenRemoved) {
    TPITSkala* r = PIT36();
    TPITWZ* a = Dodaj(r);
    ASSERT_NE(Dodaj(r), nullptr);
    TKwota2Nieujemna* s = a->Suma(5);
    s->SetValue(Zl(12));
    // The short lock from the typing is still on, so this calculation keeps the 12 and reports it.
    // After RemoveShortLocks the next one clears the box, and the finding goes with it.
    Przelicz(r);
    EXPECT_EQ(Kw(s), 12);
    EXPECT_TRUE(Ma(s, kTylkoOstatni));
    s->RemoveShortLocks();
    a->InvalidateBranch();
    Przelicz(r);
    EXPECT_TRUE(s->GetEmpty());
    EXPECT_FALSE(Ma(s, kTylkoOstatni)) << Teksty(s).join(u'|').toStdString();
}

// The total of the last annex, left when another annex comes after it: it goes silently, as the settlement
// opened again never holds it.
TEST_F(PitWz, TotalOfTheLastAnnexGoesSilentlyWhenAnotherFollows) {
    TPITSkala* r = PIT36();
    TPITWZ* a = Dodaj(r);
    a->Wiersz(4, 0)->Wartosc->SetValue(Zl(7));
    // With the row's lock gone, the 7 in the sum is a calculated amount, not a typed one. Once b
    // follows, the 7 is gathered there and the sum in a empties without a finding, unlike the
    // typed sum of the previous test.
    a->Wiersz(4, 0)->Wartosc->RemoveShortLocks();
    Przelicz(r);
    ASSERT_EQ(Kw(a->Suma(4)), 7);
    TPITWZ* b = Dodaj(r);
    ASSERT_NE(b, nullptr);
    Przelicz(r);
    EXPECT_EQ(Kw(b->Suma(4)), 7);
    EXPECT_TRUE(a->Suma(4)->GetEmpty());
    EXPECT_FALSE(Ma(a->Suma(4), kTylkoOstatni)) << Teksty(a->Suma(4)).join(u'|').toStdString();
}

TEST_F(PitWz, SpouseAnnexWithoutPitIpNamesTheSpouse) {
    // Joint settlement, as the annex goes to the spouse's list. The spouse's sole annex is also
    // their last, so it carries the finding, and the text names the spouse in all three places.
    TPITSkala* r = PIT36(rroMalzonkowRazem);
    TPITWZ* m = Dodaj(r, kdMal);
    ASSERT_NE(m, nullptr);
    m->Wiersz(3, 0)->WartoscNaPITIP->SetValue(Zl(1));
    Przelicz(r);
    EXPECT_TRUE(
        Ma(m, QStringLiteral("Na PIT/WZ małżonka wykazano dane, które powinny być przeniesione na PIT/IP "
                             "małżonka, a nie załączono PIT/IP małżonka.")))
        << Teksty(m).join(u'|').toStdString();
}

TEST_F(PitWz, IdentifierMarksAndRowCompleteness) {
    TPITSkala* r = PIT36();
    TPITWZ* z = Dodaj(r);
    TPITWZ_FormNodeInternal* b = z->Wiersz(0, 0);
    TPITWZ_FormNodeInternal* d = z->Wiersz(2, 1);
    TPITWZ_FormNodeInternal* f = z->Wiersz(4, 0);
    // One box per row is enough to make the rest required. The identifier also decides the mark: a
    // PESEL in b strikes out NIP, a NIP in d strikes out PESEL.
    b->Identyfikator->SetValue(kPESEL);
    d->Identyfikator->SetValue(QStringLiteral("5260250274"));
    f->Nazwa->SetValue(QStringLiteral("Rolnik"));
    SprawdzWszystko(r);
    EXPECT_TRUE(b->SkreslenieNIP->GetValue());
    EXPECT_FALSE(b->SkresleniePESEL->GetValue());
    EXPECT_TRUE(d->SkresleniePESEL->GetValue());
    EXPECT_FALSE(d->SkreslenieNIP->GetValue());
    EXPECT_TRUE(Ma(b->Nazwa, kBrakNazwyD));
    EXPECT_TRUE(Ma(b->NrDokumentu, kBrakNr));
    EXPECT_TRUE(Ma(b->DataDokumentu, kBrakDaty));
    EXPECT_TRUE(Ma(b->WartoscNaZezn, kBrakWartB));
    EXPECT_FALSE(Ma(b->Wartosc, kBrakWartB)) << "list B reports on the part carried to the return";
    // List D reports a missing value twice.
    EXPECT_TRUE(Ma(d->Wartosc, kBrakWartD));
    EXPECT_TRUE(Ma(d->WartoscNaZezn, kBrakWartD));
    EXPECT_TRUE(Ma(f->Wartosc, kBrakWartB));
    EXPECT_TRUE(Teksty(b->Identyfikator).isEmpty());
    // An empty row raises nothing and keeps its marks clear.
    TPITWZ_FormNodeInternal* pusty = z->Wiersz(0, 1);
    EXPECT_FALSE(pusty->SkreslenieNIP->GetValue() || pusty->SkresleniePESEL->GetValue());
    for (TPoleFormularza* p : pusty->FieldList())
        EXPECT_TRUE(Teksty(p).isEmpty()) << p->ClassName().toStdString();
    // A wrong identifier gets the identifier finding.
    b->Identyfikator->SetValue(QStringLiteral("44051401459"));
    Przelicz(r);
    EXPECT_TRUE(Ma(b->Identyfikator, QStringLiteral("Wpisano błędny numer PESEL.")));
}

// The parts of special branches and of processed products by the return's variant.
TEST_F(PitWz, VariantFindingsOnPit36) {
    const QString estate =
        QStringLiteral("Na PIT/WZ załączonym do zeznania przedsiębiorstwa w spadku nie wypełnia się "
                       "części dotyczącej działów specjalnych produkcji rolnej.");
    const QString sprz36S =
        QStringLiteral("Na PIT/WZ załączonym do PIT-36S nie wypełnia się części dotyczącej "
                       "sprzedaży przetworzonych produktów roślinnych i zwierzęcych.");
    enum { Zwykly, S, Pusty };
    for (int wariant : {Zwykly, S, Pusty}) {
        TPITSkala* r = PIT36();
        // The form kind is already set by PIT36(); v is a second choice within PIT-36. Pusty
        // clears both of its marks, and the IsEmptyItems assert below makes sure that the
        // calculation has not filled the choice in again.
        auto* v = r->PITSkala_CzymJestemDlaPIT36;
        if (wariant == S) v->JestemPIT36S->SetValue(true);
        if (wariant == Pusty) {
            v->JestemPIT36->SetValue(false);
            v->JestemPIT36S->SetValue(false);
        }
        TPITWZ* z = Dodaj(r);
        ASSERT_NE(z, nullptr);
        // Two boxes of the special-branches part are filled on purpose: list 5 comes before list
        // 6, so the estate finding belongs to the first name and the second stays without it.
        z->Wiersz(5, 1)->Nazwa->SetValue(QStringLiteral("DSPR"));
        z->Wiersz(6, 0)->Nazwa->SetValue(QStringLiteral("DSPR 2"));
        z->Wiersz(9, 0)->NrDokumentu->SetValue(QStringLiteral("SPRZ"));
        SprawdzWszystko(r);
        ASSERT_EQ(v->IsEmptyItems(), wariant == Pusty);
        EXPECT_EQ(Ma(z->Wiersz(5, 1)->Nazwa, estate), wariant == S) << wariant;
        EXPECT_FALSE(Ma(z->Wiersz(6, 0)->Nazwa, estate)) << "only the first filled box";
        // An emptied variant choice is no PIT-36S: the sale part is not reported.
        EXPECT_EQ(Ma(z->Wiersz(9, 0)->NrDokumentu, sprz36S), wariant == S) << wariant;
        // Row checks stay silent on the S variant only.
        EXPECT_EQ(Ma(z->Wiersz(5, 1)->NrDokumentu, kBrakNr), wariant != S) << wariant;
        EXPECT_EQ(Ma(z->Wiersz(9, 0)->Nazwa, QStringLiteral("Nie podano nazwy wierzyciela.")), wariant != S)
            << wariant;
    }
}

TEST_F(PitWz, LinearReturnListAndFindings) {
    for (bool s : {false, true}) {
        TPIT36L* f = PIT36L(s);
        TPITWZ* a = f->PIT36L_RycoWZ->AddPITWZ();
        TPITWZ* b = dynamic_cast<TPITWZ*>(f->PIT36L_RycoWZ->AddItem());
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetCaption(), "PIT/WZ");
        // The 20 typed in a is summed on b, the last annex, although a linear return does not fill
        // this part. In b the sum of list 10 stands before the name in list 11, so the sum gets
        // the finding and the name does not.
        a->Wiersz(10, 0)->Wartosc->SetValue(Zl(20));
        b->Wiersz(11, 1)->Nazwa->SetValue(QStringLiteral("Sprzedaż"));
        b->Wiersz(1, 0)->WartoscNaPITIP->SetValue(Zl(2));
        SprawdzWszystko(f);
        EXPECT_EQ(a->PITWZ_NrZalacznika->GetValue(), 1);
        EXPECT_EQ(b->PITWZ_NrZalacznika->GetValue(), 2);
        EXPECT_EQ(Kw(b->Suma(10)), 20);
        EXPECT_EQ(Kw(b->SumaNaPITIP(1)), 2);
        const QString sprz =
            QStringLiteral("Na PIT/WZ załączonym do %1 nie wypełnia się części dotyczącej sprzedaży "
                           "przetworzonych produktów roślinnych i zwierzęcych.")
                .arg(s ? "PIT-36LS" : "PIT-36L");
        EXPECT_TRUE(Ma(a->Wiersz(10, 0)->Wartosc, sprz))
            << Teksty(a->Wiersz(10, 0)->Wartosc).join(u'|').toStdString();
        // On the last annex the first filled box of the sale part is the sum of list L.
        EXPECT_TRUE(Ma(b->Suma(10), sprz));
        EXPECT_FALSE(Ma(b->Wiersz(11, 1)->Nazwa, sprz));
        EXPECT_TRUE(Teksty(b->Wiersz(11, 1)->NrDokumentu).isEmpty()) << "no row checks of the sale part";
        EXPECT_TRUE(Ma(
            b, QStringLiteral("Na PIT/WZ podatnika wykazano dane, które powinny być przeniesione na PIT/IP "
                              "podatnika, a nie załączono PIT/IP podatnika.")));
    }
}

// The return takes its art. 26i amounts from the sums of the last PIT/WZ, also after a save and load.
TEST_F(PitWz, ReturnTakesArt26iAmountsAndKeepsThemThroughXml) {
    TPITSkala* r = PIT36();
    TPITWZ* a = Dodaj(r);
    TPITWZ* b = Dodaj(r);
    ASSERT_TRUE(a && b);
    // The rows are split over both annexes, so the return needs sums that span them. Lists 0 and 3
    // give 300 + 50 = 350, lists 1 and 2 give 700 + 25 = 725, and list 8 brings 11 under index 2.
    WypelnijWiersz(a->Wiersz(0, 0), 300); // B: lowers the income
    WypelnijWiersz(b->Wiersz(3, 1), 50);  // E: lowers the income
    WypelnijWiersz(a->Wiersz(1, 0), 700); // C: raises the income
    WypelnijWiersz(b->Wiersz(2, 0), 25);  // D: raises the income
    WypelnijWiersz(a->Wiersz(8, 0), 11);  // J: sale of processed products
    Przelicz(r);
    auto sprawdz = [](TPITSkala* z) {
        auto* g = z->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->DochodyOsoby(kdPod);
        EXPECT_EQ(Kw(g->PITWZSumaZwiekszStrat[0]), 350);
        EXPECT_EQ(Kw(g->PITWZSumaZmniejszStrat[0]), 725);
        EXPECT_EQ(Kw(g->PITWZSumaZwiekszStrat[2]), 11);
        EXPECT_EQ(Kw(g->ZwiekszPodst[0]), 725) << "no business loss: the base increases";
    };
    sprawdz(r);

    pugi::xml_document doc;
    FZestawy.front()->SaveToDocument(doc);
    // The new set goes to the back of FZestawy, so front() is still the saved one and TearDown
    // frees both.
    FZestawy.push_back(TZestawFormularzy::Create(rroPodatnika));
    FZestawy.back()->LoadFromNode(doc.document_element());
    ASSERT_EQ(FZestawy.back()->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(FZestawy.back()->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoWZ->RycoWZOsoby(kdPod)->Count(), 2);
    Przelicz(w);
    auto* b2 = dynamic_cast<TPITWZ*>(w->RycoWZ->RycoWZOsoby(kdPod)->GetItem(1));
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->Wiersz(3, 1)->Nazwa->GetValue(), "Kontrahent");
    // The 300 was typed on the first annex; reading it on the second shows that after loading the
    // sums still stand on the last one.
    EXPECT_EQ(Kw(b2->SumaNaZezn(0)), 300);
    EXPECT_EQ(b2->PITWZ_NrZalacznika->GetValue(), 2);
    sprawdz(w);
}

} // namespace pitwz_test
