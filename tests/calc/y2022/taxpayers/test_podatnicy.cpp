/*
 * Checks the two per-person aggregates of a settlement set against real forms: which forms each
 * person owns, what the predicates answer and what the sums come to. A test builds a set for one
 * settlement kind, adds forms under a person key, writes boxes and reads the result through Osoba.
 * Predicates are mostly asked directly, while sums, enabled states and messages are read only
 * after a recalculation. The tests of the kept 50 % walk also use a switch and counters that live
 * outside any set, so they compare counter differences, and the test that changes the switch puts
 * it back. The last tests cover set-level nodes and the list of countries with harmful tax
 * competition.
 */
#include "taxpayers_fixture.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/info-pit36l/pitr.h"
#include "calc/y2022/taxpayers/split_groups.h"

#include <pugixml.hpp>

#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace ttax {
namespace {

using Ex2022::uPIT11::TPIT11;
using Ex2022::uPIT40A11A::TPIT40A11A;
using Ex2022::uPITR::TPITR;

// Both aggregates exist even in a set for a single taxpayer, so code may ask for kdMal whatever
// the settlement kind; only kdUndef gives null. Positions of children are part of what is checked,
// so a child inserted or moved in the aggregate shifts the indexes below.
TEST_F(Taxpayers, EverySetHoldsTwoAggregatesOfThirtyNineChildren) {
    for (TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
        TZestawFormularzy* z = Zestaw(rodzaj);
        auto* lista = dynamic_cast<TPodatnicy*>(z->Podatnicy);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->GetPodatnik(kdUndef), nullptr);
        TCalcPodatnik* pod = Osoba(z, kdPod);
        TCalcPodatnik* mal = Osoba(z, kdMal);
        EXPECT_EQ(pod->GetCaption(), QStringLiteral("Dane podatnika"));
        EXPECT_EQ(mal->GetCaption(), QStringLiteral("Dane małżonka"));
        EXPECT_TRUE(pod->PodatnikOnForm());
        EXPECT_FALSE(mal->PodatnikOnForm());
        EXPECT_EQ(pod->MalzonekPodatnika(), mal);
        for (TCalcPodatnik* p : {pod, mal}) {
            ASSERT_EQ(p->ChildCount(), 39);
            EXPECT_EQ(p->GetChilds(2), p->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow);
            EXPECT_EQ(p->GetChilds(6)->ClassName(), QStringLiteral("TLaczne50ProcSPKraj"));
            EXPECT_EQ(p->GetChilds(12)->ClassName(),
                      QStringLiteral("TPodzialOdliczOdDochPrzychRazemPITWejsc"));
            EXPECT_EQ(p->GetChilds(25)->ClassName(),
                      QStringLiteral("TKwSkladekZUSZdrowotnychDoOdliczObliczAuto"));
            EXPECT_EQ(p->GetChilds(38)->ClassName(),
                      QStringLiteral("TPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem"));
            // The three automatic-split switches start on and are inputs, not results, so a user's
            // choice in them can be saved and read back.
            for (TPFLogiczne* s : {p->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto(),
                                   p->PodzialKwSkladekZUSPITWejscObliczAuto(),
                                   p->PodzialKwSkladekZdrowotnychPITWejscObliczAuto()}) {
                EXPECT_TRUE(s->GetValue());
                EXPECT_FALSE(s->GetIsResultField());
            }
            // The scholarship payer box takes the caption of its own kind.
            TPFEnum* platnicy = p->IloscPlatnikowStypendiumArt21Ust1Pkt40b;
            EXPECT_EQ(platnicy->GetCaption(), QStringLiteral("Ilość płatników"));
            EXPECT_EQ(platnicy->GetItems(0)->GetCaption(), QStringLiteral("jeden płatnik"));
            EXPECT_EQ(platnicy->GetItems(1)->GetCaption(), QStringLiteral("kilku płatników"));
        }
    }
}

TEST_F(Taxpayers, PersonWordsByCase) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    struct {
        TDeklinacja d;
        const char16_t* pod;
        const char16_t* mal;
    } const cases[] = {
        {dekMianKtoCo, u"podatnik", u"małżonka"},
        {dekDopKogoCzego, u"podatnika", u"małżonka"},
        {dekBierKogoCo, u"podatnika", u"małżonka"},
        {dekCelKomuCzemu, u"podatnikowi", u"małżonkowi"},
        {dekNarzZKimZCzym, u"podatnikiem", u"małżonkiem"},
        {dekMiejOKimOCzym, u"podatniku", u"małżonku"},
        {dekWolacz, u"podatniku", u"małżonku"},
    };
    // QString::fromUtf16 without a length reads up to the terminating null, so the table can hold
    // plain u"" literals.
    for (const auto& c : cases) {
        EXPECT_EQ(Osoba(z, kdPod)->Opis(c.d), QString::fromUtf16(c.pod));
        EXPECT_EQ(Osoba(z, kdMal)->Opis(c.d), QString::fromUtf16(c.mal));
    }
}

// Ownership depends on the settlement kind: the scale return added under kdPod in a joint set is
// also the spouse's, while a PIT-28 stays with the person it was added for even there.
TEST_F(Taxpayers, JointReturnBelongsToBothPersonsOtherFormsToTheirOwn) {
    TZestawFormularzy* razem = Zestaw(rroMalzonkowRazem);
    TPITSkala* wspolny = Skala(razem, kdPod);
    TPIT28* pit28 = PIT28(razem, kdMal);
    TCalcPodatnik* mal = Osoba(razem, kdMal);
    // GetPIT37Istnieje hands back the form itself and PIT37Istnieje only a yes or no, so the first
    // is compared with the pointer.
    EXPECT_EQ(mal->PITSkala(), wspolny);
    EXPECT_EQ(mal->GetPIT37Istnieje(), wspolny);
    EXPECT_TRUE(mal->PIT37Istnieje());
    EXPECT_EQ(mal->PIT28(), pit28);
    EXPECT_EQ(Osoba(razem, kdPod)->PIT28(), nullptr);
    EXPECT_EQ(mal->PIT36L(), nullptr);
    // A joint return counts for the spouse in the person predicates.
    EXPECT_FALSE(mal->NoneFormsOr16_19_Only());

    TZestawFormularzy* osobno = Zestaw(rroMalzonkowOsobno);
    // In a separate settlement the return is found for its owner alone. With the third argument
    // true it counts as a PIT-36 until the S box is ticked below.
    TPITSkala* swoj = Skala(osobno, kdMal, true);
    EXPECT_EQ(Osoba(osobno, kdPod)->PITSkala(), nullptr);
    EXPECT_EQ(Osoba(osobno, kdMal)->PITSkala(), swoj);
    EXPECT_TRUE(Osoba(osobno, kdMal)->PIT36Istnieje());
    // The S variant is a scale return but not a PIT-36.
    swoj->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    EXPECT_EQ(Osoba(osobno, kdMal)->PITSkala(), swoj);
    EXPECT_FALSE(Osoba(osobno, kdMal)->PIT36Istnieje());
    // The taxpayer has no form in this set, so the predicate holds through its "none" half; the
    // spouse's return does not spoil it.
    EXPECT_TRUE(Osoba(osobno, kdPod)->NoneFormsOr16_19_Only());
}

TEST_F(Taxpayers, WholeSetPredicates) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TCalcPodatnik* pod = Osoba(z, kdPod);
    // With no forms in the set each "none or only" predicate holds, even with an empty list of
    // allowed classes.
    EXPECT_TRUE(pod->NoneFormsOr37Only());
    EXPECT_TRUE(pod->NoneFormsOrOnly({}));
    Dodaj(z, "TPIT16A", kdPod);
    Dodaj(z, "TPITOP", kdPod);
    // TPITOP is what breaks this one: TPIT16A is among the allowed kinds, but PIT-OP is allowed
    // only in the variant that names it.
    EXPECT_FALSE(pod->NoneFormsOr16_19_Only());
    EXPECT_TRUE(pod->NoneFormsOr16_19_36L_OP_Only());
    EXPECT_FALSE(pod->NoneFormsOr16_19_ZAP3_NIP7_Only());
    Skala(z, kdMal);
    EXPECT_TRUE(pod->NoneFormsOr16_19_36L_OP_Only()); // the spouse's own return is not the taxpayer's
    EXPECT_FALSE(pod->NoneFormsOr37Only());
    // The list adds classes to those NoneFormsOr37Only already allows, so the two forms pass along
    // with the spouse's PIT-37. NoneFormsOrOnly allows nothing beyond its list, and the same
    // PIT-37 makes it false although it belongs to the other person: these two look at the whole
    // set.
    EXPECT_TRUE(pod->NoneFormsOr37Only({QStringLiteral("TPIT16A"), QStringLiteral("TPITOP")}));
    EXPECT_FALSE(pod->NoneFormsOrOnly({QStringLiteral("TPIT16A"), QStringLiteral("TPITOP")}));
}

TEST_F(Taxpayers, InformationFormQueriesAndCheck1) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TCalcPodatnik* pod = Osoba(z, kdPod);
    auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    auto* b = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    Dodaj<TPIT11>(z, "TPIT11", kdMal);
    // Different versions on the two taxpayer forms let the version argument pick one of them. The
    // third PIT-11 is the spouse's and must not appear in either list.
    a->SetVersion(QStringLiteral("28"));
    b->SetVersion(QStringLiteral("29"));
    a->Zakres->Rozszerzony->Check();
    b->Zakres->Rozszerzony->Check();
    // The list is cleared before each query, so every comparison sees only what that query found.
    // The forms come in the order they were added.
    QList<TFormNode*> l;
    EXPECT_TRUE(pod->PIT11Exists(&l));
    EXPECT_EQ(l, (QList<TFormNode*>{a, b}));
    l.clear();
    EXPECT_TRUE(pod->PIT11Exists(&l, QStringLiteral("29")));
    EXPECT_EQ(l, (QList<TFormNode*>{b}));
    // Only the extended scope, no PIT-40A/11A, no main PIT-R, no scholarship: nothing to take over.
    EXPECT_FALSE(pod->PIT11Istnieje());
    EXPECT_FALSE(pod->Check1());
    // A scholarship amount alone is enough for Check1, with PIT11Istnieje still false.
    pod->LacznaKwWyplStypendiumArt21Ust1Pkt40b->SetValue(Gr(100));
    EXPECT_TRUE(pod->Check1());
    // Emptied again so that the next Check1 can be true only because of the simplified scope on b.
    pod->LacznaKwWyplStypendiumArt21Ust1Pkt40b->SetEmpty(true);
    b->Zakres->Uproszczony->Check();
    EXPECT_TRUE(pod->PIT11Istnieje());
    EXPECT_TRUE(pod->Check1());

    // PIT-R: one main and two attached to a PIT-11.
    auto* glowny = Dodaj<TPITR>(z, "TPITR", kdPod);
    a->RycoR->AddPITR();
    a->RycoR->AddPITR();
    l.clear();
    // One main PIT-R and two attached ones: this query counts 1 + 2 = 3, the next only the 2
    // attached, the last only the main one.
    EXPECT_TRUE(pod->PITRGlownyZalacznikExists(&l));
    EXPECT_EQ(l.size(), 3);
    l.clear();
    EXPECT_TRUE(pod->PITRZalacznikExists(&l));
    EXPECT_EQ(l.size(), 2);
    l.clear();
    EXPECT_TRUE(pod->PITRGlownyExists(&l));
    EXPECT_EQ(l, (QList<TFormNode*>{glowny}));
    EXPECT_FALSE(Osoba(z, kdMal)->PITRGlownyZalacznikExists());
}

TEST_F(Taxpayers, Pit40A11AUsedByItsStruckTitle) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TCalcPodatnik* pod = Osoba(z, kdPod);
    EXPECT_FALSE(pod->PIT40A11AExists());
    auto* f = Dodaj<TPIT40A11A>(z, "TPIT40A11A", kdPod);
    auto* g = Dodaj<TPIT40A11A>(z, "TPIT40A11A", kdPod);
    QList<TFormNode*> l;
    EXPECT_TRUE(pod->PIT40A11AExists());
    EXPECT_TRUE(pod->PIT40A11AExists(&l));
    EXPECT_EQ(l, (QList<TFormNode*>{f, g}));
    // A struck title leaves the other one in force. Exactly one mark therefore gives an answer:
    // striking 11A alone means a PIT-40A, striking 40A alone a PIT-11A. With no mark or with both,
    // neither kind is reported.
    struct {
        bool s40, s11, pit40a, pit11a;
    } const cases[] = {{false, false, false, false},
                       {true, true, false, false},
                       {false, true, true, false},
                       {true, false, false, true}};
    for (const auto& c : cases) {
        // Both forms get the same marks, otherwise the one left over from the previous case could
        // supply the answer.
        for (TPIT40A11A* x : {f, g}) {
            // Locked, so that the form's own exclusion of the two marks lets both stand.
            x->PIT40A11A_SkresleniePIT40A->SetCalcLockByUser(true);
            x->PIT40A11A_SkresleniePIT11A->SetCalcLockByUser(true);
            x->PIT40A11A_SkresleniePIT40A->SetValue(c.s40);
            x->PIT40A11A_SkresleniePIT11A->SetValue(c.s11);
        }
        EXPECT_EQ(pod->PIT40AIstnieje(), c.pit40a) << c.s40 << c.s11;
        EXPECT_EQ(pod->PIT11AIstnieje(), c.pit11a) << c.s40 << c.s11;
        // This holds in all four cases because it asks only for a form, whatever is struck; Check1
        // needs one of the two kinds to be settled.
        EXPECT_TRUE(pod->PIT40A11AIstnieje());
        EXPECT_EQ(pod->Check1(), c.pit40a || c.pit11a);
    }
}

TEST_F(Taxpayers, EmploymentFiftyPercentCostsOfThePersonsPit11Only) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    auto* a = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    auto* m = Dodaj<TPIT11>(z, "TPIT11", kdMal);
    TPFKwotowe* suma = Osoba(z, kdPod)->Laczne50ProcSPKraj;
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(suma->GetEmpty());
    // The spouse's 99900 must leave the taxpayer's sum empty, not zero.
    m->SPKraj->Koszty50ProcSPKraj->SetValue(Gr(99900));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(suma->GetEmpty());
    // The sum draws on two separate groups of the same PIT-11: 1000 + 234 = 1234.
    a->SPKraj->Koszty50ProcSPKraj->SetValue(Gr(1000));
    a->PIT11_SPWiekEmerytalnyKraj->PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane->SetValue(Gr(234));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(suma->GetValue(), Gr(1234));
}

// The 50 %-cost tests keep their last walk over the PIT-11 forms for the reader that asked, and walk as one
// node that their readers read (so a change reaches a reader through it). After each kind of change that can
// alter it (a box, a cost kind or row, a box switched off, a form added or removed, the return's kind, a
// load) a set calculated so ends exactly as one whose every test walks the forms as its reader, and each
// answer taken again is the one a walk gives.
TEST_F(Taxpayers, TheKeptFiftyPercentWalkEndsAsEveryWalkDoes) {
    // Turns a whole set into one string: the saved XML, then each error message with its node's
    // ID, gathered parent before children. Comparing two strings thus catches a difference in a
    // stored value as well as in a message.
    auto zrzut = [](TZestawFormularzy* z) {
        pugi::xml_document doc;
        z->SaveToDocument(doc);
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw);
        QString tekst = QString::fromStdString(out.str());
        // Declared as std::function because the lambda calls itself by name, which an auto
        // variable would not allow.
        std::function<void(TFormNode*)> bledy = [&](TFormNode* n) {
            for (int e = 0; e < n->ErrorCount(); ++e)
                tekst += QString::number(n->ID()) + u' ' + n->GetErrors()->GetError(e)->GetText() + u'\n';
            for (int i = 0; i < n->ChildCount(); ++i)
                bledy(n->GetChilds(i));
        };
        bledy(z);
        return tekst;
    };
    // The cast is unchecked, so i must point at a PIT-11. Index 0 is the scale return, added first
    // in "built"; the PIT-11 forms start at 1.
    auto pit11 = [](TZestawFormularzy* z, int i) { return static_cast<TPIT11*>(z->FormAt(i)); };
    using TZmiana = std::function<void(TZestawFormularzy*)>;
    // The steps build on each other, so their order matters. Indexes refer to the set as the
    // earlier steps left it, and "a form removed" comes after the last use of pit11 because
    // removing item 2 shifts the forms behind it. ASSERT_TRUE in that step leaves only the lambda,
    // not the test.
    const std::vector<std::pair<const char*, TZmiana>> kroki = {
        {"built",
         [&](TZestawFormularzy* z) {
             Skala(z, kdPod);
             for (int i = 0; i < 3; ++i)
                 Dodaj<TPIT11>(z, "TPIT11", kdPod);
             // The three forms each feed a different box: author's income with percentage costs,
             // employment costs, and the income box for item 148. Later steps can then alter one
             // source at a time.
             TPIT11* a = pit11(z, 1);
             a->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Gr(100000));
             a->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Gr(50000));
             a->PrAutor->RodzajStosKosztPrAutor->Procentowe->SetValue(true);
             pit11(z, 2)->SPKraj->Koszty50ProcSPKraj->SetValue(Gr(30000));
             pit11(z, 3)->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148->SetValue(Gr(70000));
         }},
        {"an amount",
         [&](TZestawFormularzy* z) { pit11(z, 2)->SPKraj->Koszty50ProcSPKraj->SetValue(Gr(990000)); }},
        {"a cost kind and row",
         [&](TZestawFormularzy* z) {
             TPIT11* a = pit11(z, 1);
             // Moves the same form from percentage to actual costs and picks the upper row, while
             // form 3 picks the lower row, so both row choices occur in one calculation.
             a->PrAutor->RodzajStosKosztPrAutor->Faktyczne->SetValue(true);
             a->PrAutor->KosztyFaktPrAutorKraj->SetValue(Gr(12300));
             a->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->SetValue(true);
             pit11(z, 3)->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->DolnePoz->SetValue(true);
         }},
        {"a form added",
         [&](TZestawFormularzy* z) {
             auto* f = Dodaj<TPIT11>(z, "TPIT11", kdPod);
             f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Gr(20000));
             f->PrAutor->RodzajStosKosztPrAutor->Procentowe->SetValue(true);
         }},
        {"a box switched off",
         [&](TZestawFormularzy* z) { pit11(z, 1)->PrAutor->KosztyFaktPrAutorKraj->SetEnabled(false); }},
        {"a form removed", [&](TZestawFormularzy* z) { ASSERT_TRUE(z->RemoveItem(2)); }},
        {"the return's kind",
         [&](TZestawFormularzy* z) {
             static_cast<TPITSkala*>(z->FormAt(0))->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
         }},
    };
    // Two sets go through identical steps: z[0] with the kept walk on, z[1] with it off.
    TZestawFormularzy* z[2] = {Zestaw(rroPodatnika), Zestaw(rroPodatnika)};
    // The counters run on across sets and tests, so only the change from these starting values
    // means anything.
    const int trafienia = Ex2022::uPodatnicy::TrafieniaPamieciDane50();
    const int rozbiezne = Ex2022::uPodatnicy::RozbieznosciPamieciDane50();
    for (const auto& [krok, zmiana] : kroki) {
        QString stan[2];
        for (int i = 0; i < 2; ++i) {
            // Set before the change is applied, so that the change, the calculation and the dump
            // all run in the same mode. The call at the end of the round switches the kept walk on
            // again for whatever runs next.
            Ex2022::uPodatnicy::UstawPamiecDane50(i == 0, true);
            zmiana(z[i]);
            z[i]->GlobalSettings()->PerformCalculations();
            stan[i] = zrzut(z[i]);
            Ex2022::uPodatnicy::UstawPamiecDane50(true);
        }
        EXPECT_EQ(stan[0], stan[1]) << krok;
    }
    // Loaded from what the first set saves.
    pugi::xml_document doc;
    // Both copies load the same document, so a difference between them can come only from the mode
    // they are calculated in.
    z[0]->SaveToDocument(doc);
    QString stan[2];
    for (int i = 0; i < 2; ++i) {
        Ex2022::uPodatnicy::UstawPamiecDane50(i == 0, true);
        TZestawFormularzy* kopia = Zestaw(rroPodatnika);
        kopia->LoadFromNode(doc.document_element());
        kopia->GlobalSettings()->PerformCalculations();
        stan[i] = zrzut(kopia);
        Ex2022::uPodatnicy::UstawPamiecDane50(true);
    }
    EXPECT_EQ(stan[0], stan[1]) << "loaded";
    // The kept answers were taken (or the comparison proved nothing), each as a walk answers it.
    EXPECT_GT(Ex2022::uPodatnicy::TrafieniaPamieciDane50(), trafienia);
    EXPECT_EQ(Ex2022::uPodatnicy::RozbieznosciPamieciDane50(), rozbiezne);
}

// One reader asking twice in one body: with nothing between, the kept answer; a box written between (a
// change and a dropped link), a new walk.
TEST_F(Taxpayers, TheKeptFiftyPercentWalkSeesAWriteBetweenTwoAsksOfOneReader) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    Skala(z, kdPod);
    auto* f = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    TGlobalSettings* gs = z->GlobalSettings();
    gs->PerformCalculations();
    TCalcPodatnik* p = Osoba(z, kdPod);
    TFormNode* czytelnik = p->Laczne50ProcSPKraj; // any node, standing for a rule that runs
    // The kept answer belongs to the reader that asked, so a node has to be registered as
    // calculating for the two asks to count as one reader's. It must be unregistered at the end;
    // EXPECT is used in between because a failed ASSERT would return before that.
    gs->RegisterCalculating(czytelnik);
    const int trafienia = Ex2022::uPodatnicy::TrafieniaPamieciDane50();
    // The first ask walks the forms and the second is served from memory, hence exactly one more
    // hit.
    EXPECT_FALSE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    EXPECT_FALSE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    EXPECT_EQ(Ex2022::uPodatnicy::TrafieniaPamieciDane50(), trafienia + 1);
    f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Gr(10000));
    // The answer turns true and the hit count stays at one more than the start, which shows that
    // this ask walked again.
    EXPECT_TRUE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    EXPECT_EQ(Ex2022::uPodatnicy::TrafieniaPamieciDane50(), trafienia + 1);
    gs->UnregisterCalculating(czytelnik);
}

// A rule may switch a box off between two asks; a switched-off box reads empty, so the kept walk must go.
TEST_F(Taxpayers, TheKeptFiftyPercentWalkSeesABoxSwitchedOffBetweenTwoAsksOfOneReader) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    Skala(z, kdPod);
    auto* f = Dodaj<TPIT11>(z, "TPIT11", kdPod);
    // The amount goes in before the calculation, so both asks below start from a positive answer.
    f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Gr(10000));
    TGlobalSettings* gs = z->GlobalSettings();
    gs->PerformCalculations();
    TCalcPodatnik* p = Osoba(z, kdPod);
    TFormNode* czytelnik = p->Laczne50ProcSPKraj;
    gs->RegisterCalculating(czytelnik);
    EXPECT_TRUE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    EXPECT_TRUE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    // The box is only disabled and its 10000 is not cleared. A stale answer would still be true,
    // so the false below is proof enough without looking at the hit counter.
    f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetEnabled(false);
    EXPECT_FALSE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    gs->UnregisterCalculating(czytelnik);
}

TEST_F(Taxpayers, ShownTaxOfficeFlagStaysWithTheLastSetter) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPFLogiczne* pod = Osoba(z, kdPod)->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
    TPFLogiczne* mal = Osoba(z, kdMal)->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
    // Drops both traces of a recent edit, the short lock on each flag and the field remembered in
    // the global settings. Without it the previous round would still name a last setter.
    auto bezBlokad = [&] {
        pod->SetShortLock(false);
        mal->SetShortLock(false);
        z->GlobalSettings()->SetShortLockField(nullptr);
    };
    // Both true without a short lock (as loaded): both stay.
    pod->SetValue(true);
    mal->SetValue(true);
    bezBlokad();
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(pod->GetValue());
    EXPECT_TRUE(mal->GetValue());
    // Both directions are tried. First the spouse's flag is set last and the taxpayer's is
    // emptied; then the roles swap, with the spouse's flag starting true again.
    for (TPFLogiczne* ostatni : {mal, pod}) {
        TPFLogiczne* drugi = ostatni == pod ? mal : pod;
        drugi->SetValue(true);
        bezBlokad();
        ostatni->SetValue(true);
        // These two lines mark the flag as the one just edited, which is how the calculation tells
        // it from the other when both are true.
        z->GlobalSettings()->SetShortLockField(ostatni);
        ostatni->SetShortLock(true);
        // Marks the aggregates for recalculation by hand, so that the rule runs in the
        // PerformCalculations that follows.
        static_cast<TFormNode*>(z->Podatnicy)->SetToCalculate(true);
        z->GlobalSettings()->PerformCalculations();
        EXPECT_TRUE(ostatni->GetValue());
        EXPECT_TRUE(drugi->GetEmpty());
        bezBlokad();
    }
}

TEST_F(Taxpayers, SplitShareWithoutItsReturnIsDisabledWhileTheAutomaticSplitIsOff) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TCalcPodatnik* pod = Osoba(z, kdPod);
    auto* zus = static_cast<Ex2022::uPodatnicy::TPodzialSkladekZUSRazemPITWejsc*>(
        pod->PodzialSkladekZUSRazemPITWejsc);
    PrzeliczPrzelacznikUstawien(z, false);
    // While the automatic split is on, the share stays enabled even though the set has no PIT-28.
    EXPECT_TRUE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->GetEnabled());
    // With the switch off, a share is open only if its return exists: none at first, then just the
    // PIT-28 share once that form is added.
    zus->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_FALSE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->GetEnabled());
    EXPECT_FALSE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetEnabled());
    PIT28(z, kdPod);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->GetEnabled());
    EXPECT_FALSE(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->GetEnabled());
}

TEST_F(Taxpayers, JointPit37OfTheSpouseAndTheRealPit11EndToEnd) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Skala(z, kdPod);
    // The return is entered under the taxpayer and the PIT-11 under the spouse. The spouse must
    // see both, the taxpayer must not see the PIT-11: sharing applies to the joint return, not to
    // information forms.
    auto* pit11 = Dodaj<TPIT11>(z, "TPIT11", kdMal);
    pit11->SPKraj->PrzychodSP->SetValue(Gr(100000));
    PrzeliczPrzelacznikUstawien(z, false);
    TCalcPodatnik* mal = Osoba(z, kdMal);
    EXPECT_EQ(mal->PITSkala(), r);
    EXPECT_TRUE(mal->PIT11Exists());
    // Compared with the scope box instead of a fixed value, so the check holds whichever scope a
    // new PIT-11 starts with.
    EXPECT_EQ(mal->PIT11Istnieje(), pit11->Zakres->Uproszczony->GetValue());
    EXPECT_FALSE(Osoba(z, kdPod)->PIT11Exists());
}

TEST_F(Taxpayers, SaveAndReloadKeepsTheAggregatesValues) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TCalcPodatnik* mal = Osoba(z, kdMal);
    mal->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow->SetValue(true);
    mal->IloscPlatnikowStypendiumArt21Ust1Pkt40b->GetItems(1)->Check();
    // Off is the opposite of the starting value, so a switch lost in saving would come back as
    // true and fail below.
    mal->PodzialKwSkladekZUSPITWejscObliczAuto()->SetValue(false);
    mal->UrzadSkarbowy->SetValue(QStringLiteral("Urząd Skarbowy Warszawa-Bemowo"));
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    // The copy starts as a single taxpayer's set, so the spouse's values checked below can come
    // only from the document.
    TZestawFormularzy* kopia = Zestaw(rroPodatnika);
    kopia->LoadFromNode(doc.document_element());
    TCalcPodatnik* k = Osoba(kopia, kdMal);
    EXPECT_TRUE(k->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow->GetValue());
    EXPECT_TRUE(k->IloscPlatnikowStypendiumArt21Ust1Pkt40b->GetItems(1)->GetValue());
    EXPECT_FALSE(k->PodzialKwSkladekZUSPITWejscObliczAuto()->GetValue());
    // This switch was never touched and must still be on, which shows that loading does not simply
    // turn them all off.
    EXPECT_TRUE(k->PodzialKwSkladekZdrowotnychPITWejscObliczAuto()->GetValue());
    EXPECT_EQ(k->UrzadSkarbowy->GetValue(), QStringLiteral("Urząd Skarbowy Warszawa-Bemowo"));
}

// ---------------------------------------------------------------- set-level nodes

TEST_F(Taxpayers, SettlementKindCaptionsAndDeepClearing) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TCustomRodzajRozliczenia* box = z->RodzajRozliczeniaBox();
    EXPECT_EQ(box->RozliczeniePodatnika->GetCaption(), QStringLiteral("RozliczeniePodatnika"));
    EXPECT_EQ(box->RozliczenieOsobySamotnieWychowujacejDziecko->GetCaption(),
              QStringLiteral("RozliczenieOsobySamotnieWychowujacejDziecko"));
    EXPECT_EQ(box->RozliczenieMalzonkowRazem->GetCaption(), QStringLiteral("RozliczenieMalzonkowRazem"));
    EXPECT_EQ(box->RozliczenieMalzonkowOsobno->GetCaption(), QStringLiteral("RozliczenieMalzonkowOsobno"));
    // Clearing the whole set must leave the settlement kind alone.
    z->SetDeepEmpty(true);
    EXPECT_EQ(z->_RodzajRozliczenia(), rroMalzonkowOsobno);
}

TEST_F(Taxpayers, CrossingOutMarksCarryThePersonKey) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = Skala(z, kdMal);
    QList<TFormNode*> marks;
    // Collects the marks at any depth below the return, since they sit inside its blocks and not
    // directly under it.
    std::function<void(TFormNode*)> walk = [&](TFormNode* n) {
        for (int i = 0; i < n->ChildCount(); ++i) {
            TFormNode* c = n->GetChilds(i);
            if (dynamic_cast<Ex2022::UPITClasses::TSkreslenieNIP*>(c) ||
                dynamic_cast<Ex2022::UPITClasses::TSkresleniePESEL*>(c))
                marks << c;
            walk(c);
        }
    };
    walk(r);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(marks.isEmpty());
    for (TFormNode* m : marks) {
        const bool nip = dynamic_cast<Ex2022::UPITClasses::TSkreslenieNIP*>(m);
        // The synchronisation type follows the kind of mark, one for NIP and another for PESEL,
        // while the context key must be one of two person keys.
        EXPECT_EQ(m->SynchroTypes(), nip ? QStringLiteral("{17D9CF06-4D29-4D9E-AFC2-DC4EA5A76ABE}")
                                         : QStringLiteral("{9DAE5DEF-7C03-451B-ADDE-823F85C66AF2}"));
        const QString key = m->GetContextData();
        EXPECT_TRUE(key == QStringLiteral("{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}") ||
                    key == QStringLiteral("{7DFE8B52-8F1D-426B-B12E-18ADF556493F}"));
    }
}

TEST_F(Taxpayers, YearBoxCheck) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    // Created as a child of the aggregates node, so that recalculating the set reaches it as well.
    auto* rok = TFormNode::CreateObj<Ex2022::UPITClasses::TABSRok>(static_cast<TFormNode*>(z->Podatnicy));
    // 999 and 10000 lie just outside the four-digit years and must give the message; 2022 must
    // not. The size check allows one message at most, so repeated calculations may not pile up
    // copies.
    for (int v : {999, 10000, 2022}) {
        rok->SetValue(v);
        PrzeliczPrzelacznikUstawien(z, true);
        EXPECT_EQ(Teksty(rok).contains(QStringLiteral("Wprowadzony rok nie jest prawidłowy.")), v != 2022)
            << v;
        EXPECT_LE(Teksty(rok).size(), 1) << v;
    }
    // An empty year is not an error: the check applies only to a value that was entered.
    rok->SetEmpty(true);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Teksty(rok).isEmpty());
}

// ---------------------------------------------------------------- harmful tax competition

TEST_F(Taxpayers, HarmfulTaxListAnswersByNameAndYear) {
    QStringList l;
    ListaPanstwSzkodliwych(2022, l);
    EXPECT_EQ(l.size(), 29);
    EXPECT_EQ(l.first(), QStringLiteral("Andora"));
    EXPECT_EQ(l.last(), QStringLiteral("Vanuatu"));
    // 2017 and 2099 are the first and last years with a list, 2016 and 2100 the nearest ones
    // without. The same l is reused, so a size of 29 again shows that the call replaces the old
    // content, and for a year outside the range it must empty it.
    for (int rok : {2017, 2099}) {
        ListaPanstwSzkodliwych(rok, l);
        EXPECT_EQ(l.size(), 29) << rok;
    }
    for (int rok : {2016, 2100}) {
        ListaPanstwSzkodliwych(rok, l);
        EXPECT_TRUE(l.isEmpty()) << rok;
        EXPECT_FALSE(IsPanstwoSzkodliwa(QStringLiteral("Panama"), rok));
    }
    // Names match without regard to case, including the letter Ç, and Curaçao is also found when
    // spelled with a plain c.
    EXPECT_TRUE(IsPanstwoSzkodliwa(QStringLiteral("Curacao"), 2022));
    EXPECT_TRUE(IsPanstwoSzkodliwa(QStringLiteral("Curaçao"), 2022));
    EXPECT_TRUE(IsPanstwoSzkodliwa(QStringLiteral("CURAÇAO"), 2022));
    EXPECT_TRUE(IsPanstwoSzkodliwa(QStringLiteral("wyspy dziewicze-usa"), 2022));
    EXPECT_FALSE(IsPanstwoSzkodliwa(QStringLiteral("Polska"), 2022));
    // The description can be longer than a bare country name, and the index ties this entry to the
    // fifth place in the table.
    EXPECT_EQ(PanstwaSzkodliwejKonkurencji().at(4).Description,
              QStringLiteral("Wyspa Sint Maarten (Część Holenderska Wyspy)"));
}

} // namespace
} // namespace ttax
