/*
 * Exercises a form set from construction through adding, loading and querying its forms. Forms
 * enter either one by one through AddForm, which reports a refusal by code and message, or from
 * XML through LoadFromNode, which carries on past refused elements and lists them. The kind of
 * settlement given to MakeSet, later held in a box of the set, decides which persons and classes
 * are accepted and whether a spouse's form is enabled after a calculation. Other tests cover
 * annexes, lists that take their person from an ancestor, and switches kept separately by each
 * set. Each test builds its own sets, so nothing carries over between them.
 */
#include "formset_fixture.h"

#include "base/exception.h"
#include "calc/y2022/formset/pit11_synchro.h"
#include "calc/y2022/formset/pit_global_settings.h"

#include <gtest/gtest.h>

#include <memory>

// Both the position and the identifier of each fixed child are part of the contract, and they must
// be the same for all four kinds of settlement. Adding, removing or moving a fixed child means
// changing the list below in step.
TEST(FormSet, FixedChildrenInTheirFixedOrder) {
    for (auto kind :
         {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno}) {
        SetPtr set = MakeSet(kind);
        EXPECT_NE(dynamic_cast<TPITGlobalSettings*>(set->GlobalSettings()), nullptr);
        EXPECT_EQ(set->_RodzajRozliczenia(), kind);
        const std::vector<TFormNode*> order = {
            set->FMiniGenerator,
            set->FMiniGenerator2,
            set->UlgaNaZabytkiKwDoPodzialu_pp1a,
            set->UlgaNaZabytkiKwDoPodzialu_pp2a,
            set->UlgaNaZabytkiKwDoPodzialu_pp3a,
            set->UlgaNaZabytkiKwDoPodzialu_pp4a,
            set->RodzajRozliczeniaBox(),
            set->FRozliczCzyje,
            set->WplatyNaIKZEOgolem,
            set->TermomodernizacjaWydatkiOgolemMalzonkow,
            set->UlgaInternetowaDoOdliczeniaOgolemMalzonkow,
            set->PITO_KwWspolnaUlgaNaDzieci,
            set->IndywidualnaKwUlgiNaDzieci,
            set->SynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym,
            set->SynchronizacjaPITO_pp2UlgaNaDzieci,
            set->SynchroContainer,
            set->OPP_DefaultKRS,
            set->OPP_DefaultName,
            set->OPP_DefaultCel,
            set->Podatnicy,
            set->PodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow,
            set->FKrajSynchro,
            set->FWojewodztwoSynchro,
            set->FPowiatSynchro,
            set->FGminaSynchro,
            set->FUlicaSynchro,
            set->FNrDomuSynchro,
            set->FNrLokaluSynchro,
            set->FMiejscowoscSynchro,
            set->FKodPocztowySynchro,
            set->FPocztaSynchro,
            set->FAdresSynchro,
            set->FPITO_UlgaNaZabytki_PodzialKwot};
        // Stops the test on a mismatch, since the loop indexes children by the length of the
        // expected list; an equal count also proves that the set has no further children.
        ASSERT_EQ(set->ChildCount(), int(order.size()));
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(set->GetChilds(int(i)), order[i]) << i;
            if (i > 0) {
                // Identifiers must rise strictly along the child order, so a child created out of
                // turn fails here even if it ends up in the right position.
                EXPECT_LT(order[i - 1]->ID(), order[i]->ID()) << i;
            }
        }
        // The fixed children built by this library are real from the first set on, with no set-up call.
        EXPECT_EQ(set->FAdresSynchro->ClassName(), QStringLiteral("TAdresSynchro"));
        EXPECT_EQ(set->FRozliczCzyje->ClassName(), QStringLiteral("TRozliczCzyje"));
        EXPECT_TRUE(set->FMiniGenerator->SysObject());
        EXPECT_EQ(set->SynchroContainer->ChildCount(), 4);
        EXPECT_EQ(set->RodzajRozliczeniaBox()->GetCaption(), QStringLiteral("Rodzaj rozliczenia"));
        EXPECT_TRUE(set->GetKomunikatyDanychIdentyfikacyjnychAktywne());
        EXPECT_FALSE(set->GetBuforDanychIdentyfikacyjnychAktywny());
    }
    // An undefined kind is kept as given and not replaced by a default.
    SetPtr undefined = MakeSet(rroUndefined);
    EXPECT_EQ(undefined->_RodzajRozliczenia(), rroUndefined);
}

TEST(FormSet, AddFormRefusals) {
    struct Case {
        TEnumRodzajRozliczenia kind;
        QString first;
        TKogoDane firstKogo;
        QString second;
        TKogoDane secondKogo;
        int error; // 0 = accepted
        QString message;
    };
    const QString dup =
        QStringLiteral("W rozliczeniu może istnieć tylko jeden formularz tego typu dla danego podatnika");
    // Code 1 means no person was given, 2 that the kind of settlement rules the form out, 3 a
    // duplicate and 4 an unknown class. TPIT11 and TPIT8C may repeat for one person, while TPIT38
    // may not. In a joint settlement one TPITSkala covers both spouses, so a second one for the
    // spouse is refused with 3 and a longer message, though the same pair is accepted when they
    // settle separately.
    const Case cases[] = {
        {rroPodatnika, {}, kdUndef, "TPIT38", kdUndef, 1, "Informacja o przeznaczeniu formularza wymagana!"},
        {rroPodatnika,
         {},
         kdUndef,
         "TPIT38",
         kdMal,
         2,
         "Niedozwolone tworzenie formularzy małżonka w rozliczeniu tego rodzaju"},
        {rroOsobySamotnieWychowujacejDziecko,
         {},
         kdUndef,
         "TPIT11",
         kdMal,
         2,
         "Niedozwolone tworzenie formularzy małżonka w rozliczeniu tego rodzaju"},
        {rroPodatnika, "TPIT38", kdPod, "TPIT38", kdPod, 3, dup},
        {rroMalzonkowOsobno, "TPIT38", kdPod, "TPIT38", kdMal, 0, {}},
        {rroPodatnika, "TPIT11", kdPod, "TPIT11", kdPod, 0, {}},
        {rroPodatnika, "TPIT8C", kdPod, "TPIT8C", kdPod, 0, {}},
        {rroMalzonkowOsobno, "TPITSkala", kdPod, "TPITSkala", kdMal, 0, {}},
        {rroMalzonkowOsobno, "TPITSkala", kdPod, "TPITSkala", kdPod, 3, dup},
        {rroMalzonkowRazem, "TPITSkala", kdPod, "TPITSkala", kdMal, 3,
         "W rozliczeniu może istnieć tylko jeden formularz tego typu dla danego podatnika, podatnik ten "
         "występuje "
         "już jako małżonek na formularzu małżonka"},
        {rroOsobySamotnieWychowujacejDziecko,
         {},
         kdUndef,
         "TPIT16A",
         kdPod,
         2,
         "Niedozwolone przy danym rodzaju rozliczenia"},
        {rroMalzonkowRazem, {}, kdUndef, "TPIT16A", kdPod, 2, "Niedozwolone przy danym rodzaju rozliczenia"},
        {rroPodatnika, {}, kdUndef, "TPIT16A", kdPod, 0, {}},
        {rroPodatnika, {}, kdUndef, "TPIT39", kdPod, 4, "Nieznany rodzaj formularza"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        // A new set for each row, so the duplicate rules see only the form that the row itself
        // names as first.
        SetPtr set = MakeSet(c.kind);
        if (!c.first.isEmpty()) {
            ASSERT_NE(set->AddForm(c.first, c.firstKogo), nullptr);
        }
        // Counted after the optional first form, so an accepted second form must add exactly one
        // and a refused one must leave the count as it was.
        const int before = set->FormCount();
        TFormularzKogoData* form = set->AddForm(c.second, c.secondKogo);
        // Success is visible here too: an accepted form leaves code 0 and an empty message.
        EXPECT_EQ(set->LastError(), c.error);
        EXPECT_EQ(set->LastErrorMessage(), c.message);
        EXPECT_EQ(form != nullptr, c.error == 0);
        EXPECT_EQ(set->FormCount(), before + (c.error == 0 ? 1 : 0));
        if (form) {
            EXPECT_EQ(form->Parent(), set.get());
            EXPECT_EQ(form->GetKogoDane(), c.secondKogo);
        }
    }
}

TEST(FormSet, SpouseFormsFollowTheKindAtTheNextCalculation) {
    SetPtr set = MakeSet(rroMalzonkowRazem);
    TFormularzKogoData* spouse = set->AddForm(QStringLiteral("TPIT38"), kdMal);
    ASSERT_NE(spouse, nullptr);
    EXPECT_TRUE(set->DodananoFormularz());
    // Changing the kind does not remove the spouse's form. After the calculation it is still in
    // the set but disabled, and returning to a kind with a spouse enables the same object again,
    // so the pointer taken above stays usable throughout.
    set->RodzajRozliczeniaBox()->SetValue(rroPodatnika);
    set->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(set->FormCount(), 1);
    EXPECT_FALSE(spouse->GetEnabled());
    set->RodzajRozliczeniaBox()->SetValue(rroMalzonkowOsobno);
    set->GlobalSettings()->PerformCalculations();
    EXPECT_TRUE(spouse->GetEnabled());
}

// Of the eight elements two are loaded, five are refused and reported, and the TPITO is skipped
// without a report. A refusal does not end the load: the elements after it are still examined.
TEST(FormSet, LoadingReportsWhatItRefused) {
    SetPtr set = MakeSet(rroPodatnika);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<TZestawFormularzy>"
                                "<TPIT8C kogodata=\"kdPod\"/>"
                                "<TPITO kogodata=\"kdPod\"/>" // not a form of the set: ignored
                                "<TPIT38 kogodata=\"kdPod\"/>"
                                "<TPIT38 kogodata=\"kdPod\"/>" // duplicate
                                "<TPIT11 kogodata=\"kdMal\"/>" // spouse form in a taxpayer's settlement
                                "<TPIT11 kogodata=\"kdXyz\"/>" // damaged person code
                                "<TPIT11/>"                    // no person code
                                "<TPIT39 kogodata=\"kdPod\"/>" // no such class built
                                "</TZestawFormularzy>"));
    set->LoadFromNode(doc.document_element());
    // The loading flag must be down again once the load returns, even though some elements were
    // refused.
    EXPECT_FALSE(set->GlobalSettings()->Loading());
    ASSERT_EQ(set->FormCount(), 2);
    EXPECT_EQ(set->FormAt(0)->ClassName(), QStringLiteral("TPIT8C"));
    EXPECT_EQ(set->FormAt(1)->ClassName(), QStringLiteral("TPIT38"));
    const auto& refused = set->OdrzuconeFormularze();
    // Refusals come in document order: the duplicate with 3, the spouse's form with 2, the two bad
    // person codes with 5 and the unknown class with 4. The size is asserted first because the
    // entries are then read by index.
    ASSERT_EQ(refused.size(), 5);
    EXPECT_EQ(refused[0].Klasa, QStringLiteral("TPIT38"));
    EXPECT_EQ(refused[0].Kod, 3);
    EXPECT_EQ(refused[1].Kod, 2);
    EXPECT_EQ(refused[1].KogoData, QStringLiteral("kdMal"));
    EXPECT_EQ(refused[2].Kod, 5);
    // The person code is reported as the text found in the element, even when it matches no known
    // person.
    EXPECT_EQ(refused[2].KogoData, QStringLiteral("kdXyz"));
    // An element with no person code gets the same 5 as a damaged one, not the 1 that AddForm
    // gives for an undefined person.
    EXPECT_EQ(refused[3].Kod, 5);
    EXPECT_EQ(refused[4].Klasa, QStringLiteral("TPIT39"));
    EXPECT_EQ(refused[4].Kod, 4);
}

TEST(FormSet, QueriesOverTheForms) {
    SetPtr set = MakeSet(rroMalzonkowOsobno);
    auto* pod = set->AddForm(QStringLiteral("TPITSkala"), kdPod);
    auto* mal = static_cast<t2022::TPITSkala*>(set->AddForm(QStringLiteral("TPITSkala"), kdMal));
    // One class serves as both PIT-36 and PIT-37. Clearing this flag makes the spouse's form
    // answer as PIT-37, so the PIT-36 query for the spouse finds nothing.
    mal->Pit36 = false;
    EXPECT_EQ(set->GetPIT36(kdPod), pod);
    EXPECT_EQ(set->GetPIT36(kdMal), nullptr);
    EXPECT_EQ(set->GetPIT37(kdMal), mal);
    EXPECT_TRUE(set->IstniejaDwaFormularzePITSkala());
    // With no person given, the taxpayer's form is returned, although the spouse has one of the
    // same class.
    EXPECT_EQ(set->GetForm(QStringLiteral("TPITSkala")), pod);
    EXPECT_EQ(set->GetForm(QStringLiteral("TPITSkala"), kdMal), mal);
    EXPECT_EQ(TZestawFormularzy::Malzonek(kdPod), kdMal);
    EXPECT_EQ(TZestawFormularzy::Malzonek(kdMal), kdPod);
    // Only the taxpayer's return receives a PIT/O, which is what makes the "exactly one of the
    // two" query below true.
    auto* pito = TFormNode::CreateObj<t2022::TPITO>(pod, kdPod);
    EXPECT_TRUE(set->ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow());
    EXPECT_FALSE(set->PITDExist());
    // Spouses separately: every annex speaks of its person; jointly a PIT/O does not.
    EXPECT_TRUE(pito->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz());
}

TEST(FormSet, SeparateOrJointButNotCommonForm) {
    SetPtr joint = MakeSet(rroMalzonkowRazem);
    auto* skala = joint->AddForm(QStringLiteral("TPITSkala"), kdPod);
    auto* pit38 = joint->AddForm(QStringLiteral("TPIT38"), kdPod);
    EXPECT_FALSE(skala->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz());
    EXPECT_TRUE(pit38->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz());
    // Both annexes hang under the same common return and name the same person, so the differing
    // answers come from the annex class alone: TPITO follows the common form, TPITZG speaks for
    // its person.
    auto* pito = TFormNode::CreateObj<t2022::TPITO>(skala, kdPod);
    auto* pitzg = TFormNode::CreateObj<t2022::TPITZG>(skala, kdPod);
    EXPECT_FALSE(pito->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz());
    EXPECT_TRUE(pitzg->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz());
    // With a single taxpayer there are no spouses to tell apart, so even a TPIT38 answers false.
    SetPtr alone = MakeSet(rroPodatnika);
    EXPECT_FALSE(alone->AddForm(QStringLiteral("TPIT38"), kdPod)
                     ->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz());
}

TEST(FormSet, AnnexElementsAreCollectedOutsideNestedAnnexes) {
    SetPtr set = MakeSet(rroPodatnika);
    auto* form = set->AddForm(QStringLiteral("TPIT38"), kdPod);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<TPIT38><Wrapper><TPITO id=\"1\"><TORDZU/></TPITO></Wrapper>"
                                "<TPITZG id=\"2\"/><Other/></TPIT38>"));
    QList<pugi::xml_node> list;
    // The search goes down through Wrapper, which is not an annex, and finds TPITO inside it. It
    // does not enter a collected annex, so TORDZU is left to TPITO, and Other is passed over.
    form->ZbierzWezlyZalacznikow(doc.document_element(), list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_STREQ(list[0].name(), "TPITO");
    EXPECT_STREQ(list[1].name(), "TPITZG");
    // Emptied first, as the two nodes found above would otherwise hide whether a null node adds
    // anything.
    list.clear();
    form->ZbierzWezlyZalacznikow(pugi::xml_node(), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(FormSet, PersonBoundListTakesThePersonOfItsAncestor) {
    SetPtr set = MakeSet(rroMalzonkowOsobno);
    auto* form = set->AddForm(QStringLiteral("TPIT38"), kdMal);
    auto* list = TFormNode::CreateObj<TFormulDataListKogoData>(form);
    EXPECT_EQ(list->KogoDane(), kdMal);
    // A person given explicitly wins over the ancestor's: the form above belongs to the spouse,
    // yet this list stays with the taxpayer.
    auto* fixed = TFormNode::CreateObj<TFormulDataListKogoData>(form, kdPod, true, QString(), true);
    EXPECT_EQ(fixed->KogoDane(), kdPod);
    try {
        // The container sits directly under the set, so no ancestor can supply a person, and
        // creating the list must throw instead of choosing a default.
        TFormNode::CreateObj<TFormulDataListKogoData>(set->SynchroContainer);
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nie odnaleziono obiektu przeznaczenie IKogoDane"));
    }
}

// Guards against a switch held in shared or static state: each one is changed on the first set and
// then read on the second.
TEST(FormSet, SwitchesArePerSettlement) {
    SetPtr a = MakeSet(rroPodatnika);
    SetPtr b = MakeSet(rroPodatnika);
    a->SetAsystentAktywny(true);
    EXPECT_TRUE(a->GlobalSettings()->AsystentAktywny());
    EXPECT_FALSE(b->GlobalSettings()->AsystentAktywny());
    a->SetKomunikatyNaZakladcePodsumowaniaAktywne(true);
    EXPECT_FALSE(b->GetKomunikatyNaZakladcePodsumowaniaAktywne());
    a->PITSettings()->SetCzyKomunikatPrzekazanieDlaOPP(false);
    // This switch starts on, so the change made on the first set is to turn it off, and the second
    // must still read true.
    EXPECT_TRUE(b->PITSettings()->CzyKomunikatPrzekazanieDlaOPP());
}
