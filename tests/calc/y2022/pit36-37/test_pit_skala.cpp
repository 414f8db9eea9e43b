/*
 * Exercises the 2022 PIT-36, PIT-36S and PIT-37 return, its annex lists and the step chains that
 * run rules. Most tests follow one path: make a form set with a settlement kind, add the return,
 * set fields, recalculate with Przelicz, then read values, enabled states and findings. Rule
 * results are those of the last recalculation, so it is repeated after a change whose effect is
 * checked, while captions, symbols and section enabling can be read at once. The load tests write
 * a return to XML, alter the XML by hand and read it into a fresh set. The class registry is
 * shared by the tests of the suite, so a test that removes a class from it has to put it back.
 */
#include "base/exception.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/ea_calc_records.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace skala_test {

// A text box of an annex to tell annexes apart: the suspension description of PIT/B, the country of PIT/ZG.
TPFTekst* OpisZal(TFormNode* z) {
    // Anything that is not a PIT/B is taken for a PIT/ZG without a further check, so callers may
    // pass just these two annex kinds and no null.
    if (auto* b = dynamic_cast<TPITB*>(z)) return b->PITB_OpisZawieszDG;
    return static_cast<TPITZG*>(z)->Panstwo;
}

// Registers T under a name given by the caller, which need not be the name of T. That lets a test
// put its own class in the place of a real annex, so that code creating annexes by name builds the
// test class.
template <class T> void Rejestruj(const char* pKlasa) {
    RegisterFormClass<T>(QString::fromLatin1(pKlasa));
}

// Fixture for the return tests; the sets come from TZestawyFixture and a test may hold several of
// them side by side without their returns affecting each other.
class PitSkala : public TZestawyFixture {
protected:
    // The classes of the year are registered once for the whole suite and handed back at its end,
    // not per test. A change a test makes to the registry is therefore seen by the tests that run
    // after it.
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // Puts a return into the set for the given person. The default kdPod suits the taxpayer's own
    // and the joint settlement; spouses settling separately need a second call with kdMal on the
    // same set.
    TPITSkala* Zeznanie(TZestawFormularzy* pZestaw, TKogoDane pKogo = kdPod) {
        auto* f = Dodaj<TPITSkala>(pZestaw, QStringLiteral("TPITSkala"), pKogo);
        return f;
    }
    // Collects the messages of a node in their stored order, so a test can compare the whole list
    // at once. Comparing lists also proves that no further finding is present, which a search for
    // one text would not.
    static QStringList Teksty(TFormNode* pNode) {
        QStringList l;
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            l << pNode->GetErrors()->GetError(i)->GetText();
        return l;
    }
};

// The position of each child is part of what is checked, so inserting, removing or moving a
// section in the return means changing the table at the same place.
TEST_F(PitSkala, ChildrenInFixedOrderWithCaptions) {
    // Shared tail of the annex-count captions; the rows put the annex name in front of it, for
    // example "PIT/B" followed by this text.
    const QString n = QStringLiteral("\r\n... należy podać liczbę załączników");
    struct Row {
        const char* Klasa;
        QString Caption;
    };
    // Rows stand in child order. An empty Caption is an expectation too: that child must have no
    // caption at all, so it does not mean "not checked".
    const std::vector<Row> rows = {
        {"TPITSkala_CzymJestem", "Czym jestem"},
        {"TPITSkala_CzymJestemDlaPIT36", ""},
        {"TPITSkala_AktualizacjaPolPIT36PIT37", ""},
        {"TRodzajKorekty", "Rodzaj korekty"},
        {"TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania", "Dane identyfikacyjne małżonków"},
        {"TPFTekst", "Nr dokumentu"},
        {"TPITSkala_Rok", "Rok"},
        {"TPIT36PIT37_SposOpodatkowania", "Wybór sposobu opodatkowania"},
        {"TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow",
         "w sposób przewidziany w art. 29 ust. 4 ustawy"},
        {"TPITSkalaUrzadSkarbowy",
         "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a gdy "
         "zamieszkanie na "
         "terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według ostatniego miejsca "
         "zamieszkania na jej "
         "terytorium; urząd skarbowy właściwy w sprawach opodatkowania osób zagranicznych)"},
        {"TCelZlozeniaFormularza", "Cel złożenia formularza"},
        {"TDodatkoweInformacjeMalzonkow", "Dodatkowe informacje"},
        {"TDochodyStosunekPracyMalzonkow", "Należności ze stosunku: pracy, służbowego, spółdzielczego i z "
                                           "pracy nakładczej, a także zasiłki pieniężne z "
                                           "ubezpieczenia społecznego wypłacone przez zakład pracy"},
        {"TPIT36PIT37_EmerMalzonkow", ""},
        {"TPIT36_DGMalzonkow", ""},
        {"TPIT36_DSPRMalzonkow", ""},
        {"TPIT36PIT37_DzialOsobMalzonkow", ""},
        {"TPIT36_NajemMalzonkow", ""},
        {"TPIT36PIT37_PrawaMalzonkow", ""},
        {"TPIT36_OdplatZbycInnychRzeczyMalzonkow", ""},
        {"TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow", ""},
        {"TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow", ""},
        {"TPIT36PIT37_InneZrodlaMalzonkow", ""},
        {"TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow", ""},
        {"TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow", ""},
        {"TPIT36PIT37_RazemDochodyMalzonkow", ""},
        {"TPIT36_DochodMaloletnichDzieciMalzonkow", ""},
        {"TPIT36_StratyZLatUbieglychOpis", "Straty z lat ubiegłych (wymienić źródła):"},
        {"TOdliczeniaOdDochoduStratMalzonkow", ""},
        {"TOdliczeniaOdDochoduMalzonkow", ""},
        {"TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow", ""},
        {"TObliczeniePodatku", ""},
        {"TObliczeniePodatkuMalzonkow", ""},
        {"TPIT36_OdliczeniaOdPodatku", ""},
        {"TPIT36_OdliczeniaOdPodatkuMalzonkow", ""},
        {"TPIT36_ObliczenieZobowiazaniaPodatkowego", ""},
        {"TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci", ""},
        {"TPIT36PIT37_KwDoZaplaty", ""},
        {"TPIT36_KwotaDoZaplatyMalzonkow", ""},
        {"TPIT36_ZryczPodDochArt44Ust1bMalzonkow", ""},
        {"TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow", ""},
        {"TPIT36_NaleznZalArt44Ust1MMalzonkow", ""},
        {"TPIT36_NaleznPodatekArt30gMMalzonkow", ""},
        {"TPIT36_ZaplaconPodatekArt30gMMalzonkow", ""},
        {"TPIT36_ZaplaconZalArt44Ust1MMalzonkow", ""},
        {"TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow", ""},
        {"TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c", "Dochody (przychody)"},
        {"TOPP", ""},
        {"TPITSkala_InneInformacje",
         "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"},
        {"TPIT36_IloscPITB", "PIT/B" + n},
        {"TPIT36PIT37_IloscPITD", "PIT/D" + n},
        {"TPIT36PIT37_IloscPIT2K", "PIT-2K" + n},
        {"TPIT36_IloscPITM", "PIT/M" + n},
        {"TPIT36PIT37_IloscPITO", "PIT/O" + n},
        {"TPIT36_IloscPITZG", "PIT/ZG" + n},
        {"TPIT36_IloscPITMIT", "PIT/MIT" + n},
        {"TPIT36_IloscPITZ", "PIT/Z" + n},
        {"TPIT36_IloscPITBR", "PIT/BR" + n},
        {"TPIT36_IloscPITDS", "PIT/DS" + n},
        {"TPIT36_IloscPITIP", "PIT/IP" + n},
        {"TPIT36_IloscPITPM", "PIT/PM" + n},
        {"TPIT36_IloscPITNZI", "PIT/NZI" + n},
        {"TPIT36_IloscSSER", "SSE-R" + n},
        {"TPIT36_IloscPITSE", "PIT/SE" + n},
        {"TPIT36_IloscPITWZ", "PIT/WZ" + n},
        {"TPIT36PIT37_CertyfikatRezydencji", "Certyfikat rezydencji" + n},
        {"TPIT36PIT37_ZalacznikPITDDolacza", "Załącznik PIT/D dołącza do swojego zeznania"},
        {"TPIT36PIT37_KodFormularzaDlaPITD", "Kod formularza, do którego został dołączony załącznik PIT/D"},
        {"TPIT36PIT37_InforOZalacznikachDaneMalzonka",
         "Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został złożony załącznik "
         "PIT/D"},
        {"TPIT36PIT37_OsobaZglaszajacaRachunek", "Osoba zgłaszająca rachunek"},
        {"TPIT36PIT37_PosiadaczRachunku", "Posiadacz rachunku"},
        {"TPIT36PIT37_KrajSiedzibyBankuOddz", "Kraj siedziby banku (oddziału)"},
        {"TPIT36PIT37_WalutaProwadzonRachun", "Waluta, w której prowadzony jest rachunek"},
        {"TPIT36PIT37_PelnyNumerRach", "Pełny numer rachunku"},
        {"TPIT36PIT37_PosiadaWaznKDR", "Osoba posiadająca ważną KDR"},
        {"TPITSkala_PodpisMalzonkow", ""},
        {"TPITSkala_ImieINazwiskoPelnomocnika", "Imię i nazwisko oraz podpis pełnomocnika"},
        {"TPIT36_ImieNazwPodpisZarzadcySukcesyj", "Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo "
                                                  "innej osoby uprawnionej do podpisania zeznania w "
                                                  "imieniu przedsiębiorstwa w spadku"},
        {"TPIT36_RycoBMalzonkow", "Ryco B"},
        {"TPIT36_RycoZMalzonkow", "Ryco Z"},
        {"TPIT36_RycoD", "Ryco D"},
        {"TPIT36_Ryco2K", "Ryco 2K"},
        {"TPIT36_RycoMMalzonkow", "Ryco M"},
        {"TPIT36_TRycoO", "Ryco O"},
        {"TPIT36_RycoZGMalzonkow", "Ryco ZG"},
        {"TSSERyMalzonkow", "SSE-Ry"},
        {"TORDZUy", "ORD-ZUy"},
        {"TUSPWy", "USPWy"},
        {"TPIT36_RycoDSMalzonkow", "Ryco DS"},
        {"TPIT36_RycoBRMalzonkow", "Ryco BR"},
        {"TPIT36_RycoMITMalzonkow", "Ryco MIT"},
        {"TPIT36_RycoNZIMalzonkow", "Ryco NZI"},
        {"TPIT36_RycoPMMalzonkow", "Ryco PM"},
        {"TPIT36_RycoIPMalzonkow", "Ryco IP"},
        {"TPIT36_RycoSEMalzonkow", "Ryco SE"},
        {"TPIT36_RycoWZMalzonkow", "Ryco WZ"},
        {"TKalkulator_HPNMalzonkow", ""},
        {"TIdDaneDoStopk", ""},
    };
    // Guards the loops below, which index the table by child number up to 97; a shorter table
    // would be read past its end.
    ASSERT_EQ(rows.size(), 98u);
    // Both kinds must give the same 98 children with the same captions. Choosing PIT-37 disables
    // sections but neither removes nor reorders them. Each pass uses a fresh set, so the kind
    // picked in one does not carry over.
    for (bool pit37 : {false, true}) {
        TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
        if (pit37) r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        ASSERT_EQ(r->ChildCount(), 98);
        for (int i = 0; i < 98; ++i) {
            TFormNode* c = r->GetChilds(i);
            EXPECT_EQ(c->ClassName().toStdString(), rows[size_t(i)].Klasa) << "child " << i + 1;
            EXPECT_EQ(c->GetCaption(), rows[size_t(i)].Caption) << "child " << i + 1;
            // Enabling is demanded on the PIT-36 alone. With pit37 true the expression holds
            // whatever the child says, because sections that belong to PIT-36 are disabled there.
            EXPECT_TRUE(c->GetEnabled() || pit37) << "child " << i + 1;
        }
    }
}

// Walks one return through the three kinds without any recalculation, so caption, symbol, version
// and enabling must all be derived from the kind when asked for or when it changes.
TEST_F(PitSkala, ReturnKindDecidesCaptionSymbolAndVersion) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    EXPECT_EQ(r->GetCaption(), "PIT-36");
    EXPECT_EQ(r->SymbolFormularza(), "PIT-36");
    EXPECT_EQ(r->GetVersion(), "28");
    EXPECT_FALSE(r->GetSTypeFormul());
    EXPECT_TRUE(r->DochodyDG->GetEnabled());

    // The S variant changes the caption to PIT-36S but keeps the symbol PIT-36, so code that needs
    // to tell the two apart has to ask GetSTypeFormul and not the symbol.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    EXPECT_EQ(r->GetCaption(), "PIT-36S");
    EXPECT_EQ(r->SymbolFormularza(), "PIT-36");
    EXPECT_TRUE(r->GetSTypeFormul());

    // PIT-37 is chosen while the S choice made above has not been taken back by the test; the
    // choice in PITSkala_CzymJestem decides, and caption, symbol and version all follow it.
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    EXPECT_EQ(r->GetCaption(), "PIT-37");
    EXPECT_EQ(r->SymbolFormularza(), "PIT-37");
    EXPECT_EQ(r->GetVersion(), "27");
    // The PIT-36-only sections follow the kind at once.
    EXPECT_FALSE(r->DochodyDG->GetEnabled());
    EXPECT_FALSE(r->PIT36_IloscPITB->GetEnabled());
    EXPECT_TRUE(r->DochodyStosunekPracy->GetEnabled());
    // Emptying the head keeps the kind.
    r->PITSkala_CzymJestem->SetDeepEmpty(true);
    EXPECT_EQ(r->SymbolFormularza(), "PIT-37");
    EXPECT_TRUE(r->PITSkala_CzymJestem->BrakDanychUzytkownika());
}

// Pairs can be asked in two ways: the Get methods take a position on the return, the Osoby methods
// take an actual person. On the taxpayer's return the two agree; on a spouse's separate return
// position kdPod holds the spouse. Mixing them up works in the first half of this test and fails
// in the second.
TEST_F(PitSkala, PairsAnswerByPositionAndByPerson) {
    TPITSkala* pod = Zeznanie(Zestaw(rroPodatnika));
    EXPECT_EQ(pod->RycoZG->GetRycoZG(kdPod), pod->RycoZG->RycoZGOsoby(kdPod));
    // An undefined person is answered with the second list, whereas an undefined position gives
    // null. A caller that must refuse an unknown person cannot rely on the by-person method for it
    // and has to test the code beforehand.
    EXPECT_EQ(pod->RycoZG->RycoZGOsoby(kdUndef), pod->RycoZG->GetRycoZG(kdMal));
    EXPECT_EQ(pod->RycoZG->GetRycoZG(kdUndef), nullptr);
    EXPECT_EQ(pod->RycoZG->GetRycoZG(kdPod)->GetCaption(), "PIT/ZG podatnik");
    EXPECT_EQ(pod->RycoZG->GetRycoZG(kdMal)->GetCaption(), "PIT/ZG malzonek");
    EXPECT_EQ(pod->DodatkoweInformacje->GetDodatkoweInformacje(kdMal)->GetCaption(), "małżonek");
    EXPECT_EQ(pod->PitPodatnik(kdPod), pod->Podatnik(kdPod));

    // Separate settlement keeps two returns in one set, the taxpayer's and the spouse's. The
    // second is the interesting one, as its first position belongs to kdMal.
    TZestawFormularzy* osobno = Zestaw(rroMalzonkowOsobno);
    Zeznanie(osobno, kdPod);
    TPITSkala* mal = Zeznanie(osobno, kdMal);
    EXPECT_EQ(mal->RycoZG->GetRycoZG(kdPod), mal->RycoZG->RycoZGOsoby(kdMal));
    EXPECT_EQ(mal->RycoZG->GetRycoZG(kdPod)->GetKogoDane(), kdMal);
    // Being the taxpayer on the form goes with the first position and not with the person: here
    // the spouse is the one whose return it is.
    EXPECT_TRUE(mal->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PodatnikOnForm());
    EXPECT_EQ(mal->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdMal),
              mal->DodatkoweInformacje->GetDodatkoweInformacje(kdPod));
    // Accessors: position relative to the return versus the absolute person.
    EXPECT_EQ(mal->Podatnik(kdPod), mal->PitPodatnik(kdMal));
    EXPECT_EQ(mal->PitPodatnik(kdPod)->Kogo(), kdPod);
    // The caption names the person and not the position, hence "małżonek" on the box found at the
    // first position.
    EXPECT_EQ(mal->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                  ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(kdPod)
                  ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy->GetCaption(),
              "w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek");
}

// Two conditions decide whether an annex list is open: the form must be a PIT-36, and the second
// position also needs joint settlement. A joint PIT-37 opens neither list, a taxpayer's PIT-36
// just the first, a joint PIT-36 both.
TEST_F(PitSkala, AnnexListPairsFollowKindAndSettlement) {
    // Pierwsza and Druga are the expected enabled states of the first and the second position.
    struct Case {
        TEnumRodzajRozliczenia Rodzaj;
        bool PIT37;
        bool Pierwsza, Druga;
    };
    for (const Case& c : {Case{rroMalzonkowRazem, true, false, false}, Case{rroPodatnika, false, true, false},
                          Case{rroMalzonkowRazem, false, true, true}}) {
        TPITSkala* r = Zeznanie(Zestaw(c.Rodzaj));
        if (c.PIT37) r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        Przelicz(r);
        // The three pairs have different classes, so the list names their common base;
        // OsobaPozycji gives the list at a position without knowing the annex kind.
        for (TSkalaParaMalzonkow* p :
             std::initializer_list<TSkalaParaMalzonkow*>{r->RycoZG, r->RycoB, r->RycoZ}) {
            EXPECT_EQ(p->OsobaPozycji(kdPod)->GetEnabled(), c.Pierwsza) << p->ClassName().toStdString();
            EXPECT_EQ(p->OsobaPozycji(kdMal)->GetEnabled(), c.Druga) << p->ClassName().toStdString();
        }
    }
}

// Follows one permission through its conditions: no settlement kind refuses it, joint settlement
// grants it, PIT-36S takes it away again and PIT-37 gives it back.
TEST_F(PitSkala, SpouseColumnMayBeFilledOnlyJointly) {
    TPITSkala* bezRodzaju = Zeznanie(Zestaw(rroUndefined));
    Przelicz(bezRodzaju);
    // With an undefined settlement even a recalculation leaves the taxation method empty, so there
    // is no joint choice from which the permission could come.
    EXPECT_TRUE(bezRodzaju->PIT36PIT37_SposOpodatkowania->GetEmpty());
    EXPECT_FALSE(bezRodzaju->WypelnianiePolMalzonkaDozwolone());

    TPITSkala* r = Zeznanie(Zestaw(rroMalzonkowRazem));
    TPIT36PIT37_SposOpodatkowania* s = r->PIT36PIT37_SposOpodatkowania;
    auto* own =
        r->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(
            kdPod);
    // The condition is asked about a particular field. For a box at the taxpayer's position it
    // holds, and it does so before the first recalculation.
    EXPECT_TRUE(r->WarunekWypelnianiaMalzonka(own->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy));
    Przelicz(r);
    EXPECT_TRUE(s->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue());
    EXPECT_TRUE(r->WypelnianiePolMalzonkaDozwolone());
    // The settlement stays joint and nothing is recalculated between these steps, so the
    // permission has to be worked out from the current kind each time it is asked.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    EXPECT_FALSE(r->WypelnianiePolMalzonkaDozwolone());
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    EXPECT_TRUE(r->WypelnianiePolMalzonkaDozwolone());
}

// The method of taxation is computed from the settlement kind of the set, and options that do not
// fit that kind are disabled. The test covers the taxpayer alone, both joint variants and the
// single parent, then what happens when the user picks something else.
TEST_F(PitSkala, TaxationMethodFollowsSettlementKind) {
    TPITSkala* ind = Zeznanie(Zestaw(rroPodatnika));
    Przelicz(ind);
    auto* s = ind->PIT36PIT37_SposOpodatkowania;
    EXPECT_TRUE(s->OpodatkowIndywidualne->GetValue());
    EXPECT_TRUE(s->OpodatkowIndywidualne->GetEnabled());
    EXPECT_FALSE(s->OpodatkowWspolnieZMalzonkiemZyjacym->GetEnabled());
    EXPECT_FALSE(s->OpodatkowJakoOsSamotnieWychowDzieci->GetEnabled());

    TPITSkala* razem = Zeznanie(Zestaw(rroMalzonkowRazem));
    auto* sr = razem->PIT36PIT37_SposOpodatkowania;
    // Joint settlement has two options, for a living and for a deceased spouse, and this flag
    // chooses between them. It is switched on and back off to show that a computed choice follows
    // it both ways.
    sr->SetMalzonekZmarl(true);
    Przelicz(razem);
    EXPECT_TRUE(sr->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue());
    sr->SetMalzonekZmarl(false);
    Przelicz(razem);
    EXPECT_TRUE(sr->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue());
    // A method the user fixed drives the flag.
    sr->OpodatkowWspolnieZMalzonkiemZmarlym->SetValue(true);
    // The flag was last set to false, so without the user's tick this run would return to the
    // living-spouse option. The tick wins, and the recalculation writes it back into the flag,
    // which the last check reads as true.
    Przelicz(razem);
    EXPECT_TRUE(sr->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue());
    EXPECT_TRUE(sr->MalzonekZmarl());

    TPITSkala* samotny = Zeznanie(Zestaw(rroOsobySamotnieWychowujacejDziecko));
    auto* ss = samotny->PIT36PIT37_SposOpodatkowania;
    Przelicz(samotny);
    EXPECT_TRUE(ss->OpodatkowJakoOsSamotnieWychowDzieci->GetValue());
    // Individual taxation contradicts a single parent's settlement. The user's choice stands but
    // draws one finding of high weight; the same choice draws none once the return is a PIT-36S.
    ss->OpodatkowIndywidualne->SetValue(true);
    Przelicz(samotny);
    // Fatal on purpose, since the next line reads error 0 and needs it to exist.
    ASSERT_EQ(ss->OpodatkowIndywidualne->ErrorCount(), 1);
    EXPECT_EQ(ss->OpodatkowIndywidualne->GetErrors()->GetError(0)->GetWeight(), errHigh);
    samotny->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(samotny);
    EXPECT_EQ(ss->OpodatkowIndywidualne->ErrorCount(), 0);
}

// The finding has to come and go with the content of the attached PIT/O, and attaching an empty
// one must not silence it.
TEST_F(PitSkala, ASingleParentsReturnThatNamesNoChildIsReported) {
    TPITSkala* r = Zeznanie(Zestaw(rroOsobySamotnieWychowujacejDziecko));
    auto* opcja = r->PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci;
    // Recalculates and then looks for the finding by the start of its text, because the option may
    // carry other findings as well. Each call is thus a full new evaluation and can be used right
    // after a change. The weight is checked whenever the finding is met.
    const auto zgloszono = [&] {
        Przelicz(r);
        for (int i = 0; i < opcja->ErrorCount(); ++i)
            if (opcja->GetErrors()->GetError(i)->GetText().startsWith(
                    QStringLiteral("Wybrano rozliczenie osoby samotnie wychowującej dziecko"))) {
                EXPECT_EQ(opcja->GetErrors()->GetError(i)->GetWeight(), errMid);
                return true;
            }
        return false;
    };
    EXPECT_TRUE(zgloszono());
    // A PIT/O without a child does not name one; a child's first name in part E does.
    auto* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
    ASSERT_TRUE(o);
    EXPECT_TRUE(zgloszono());
    // A first name alone in one child block is enough for the return to count as naming a child;
    // no other data of the child is filled in here.
    o->PITO_DaneIdentyfikacyjneDziecka[1]->PITO_ImieDziecka->SetValue(QStringLiteral("Ola"));
    EXPECT_FALSE(zgloszono());
    // Another kind's return is not asked for a child.
    TPITSkala* ind = Zeznanie(Zestaw(rroPodatnika));
    Przelicz(ind);
    EXPECT_EQ(ind->PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci->ErrorCount(), 0);
}

// Spouse fields stay reachable when the taxpayer settles alone, so typed data is kept and reported
// instead of being refused. An empty field gives no finding, and a filled field at the taxpayer's
// position gives none either.
TEST_F(PitSkala, SpouseDataTypedInIndividualSettlementIsReported) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    // Position kdMal on a taxpayer's return, so this is the spouse's box.
    auto* box = r->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                    ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(kdMal)
                    ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
    // The first run, with the box still empty, shows that the finding comes from the typed value
    // and not from the field being there.
    Przelicz(r);
    EXPECT_EQ(box->ErrorCount(), 0);
    box->SetValue(true);
    Przelicz(r);
    ASSERT_EQ(box->ErrorCount(), 1);
    EXPECT_EQ(box->GetErrors()->GetError(0)->GetWeight(), errMid);
    EXPECT_TRUE(Teksty(box).first().startsWith("Wpisano dane małżonka w poz. "));

    // A spouse box of the additional information, through the section walk.
    auto* info =
        r->DodatkoweInformacje->GetDodatkoweInformacje(kdMal)->PIT36_InfDodat_PrzychWylacznieZEmerZagr;
    info->SetValue(true);
    // A date in the identification data is added in the same run as the tick, so the walk has to
    // reach different sections and different field types.
    auto* dataUr = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal)->DataUrodzenia;
    dataUr->SetDate(QDate(1980, 1, 2));
    Przelicz(r);
    EXPECT_EQ(info->ErrorCount(), 1);
    EXPECT_EQ(dataUr->ErrorCount(), 1);
    // Same field as above but at the taxpayer's position; it separates "filled" from "filled for
    // the spouse", which is what the check is about.
    auto* infoOwn =
        r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PIT36_InfDodat_PrzychWylacznieZEmerZagr;
    infoOwn->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(infoOwn->ErrorCount(), 0);
}

// The same box is judged differently by kind: the tick for one year gives a finding on a PIT-36
// without PIT/Z and none on a PIT-36S, while the five-year tick is reported on the S variant and
// no longer on a PIT-37.
TEST_F(PitSkala, PitZCheckOnAdditionalInformation) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    auto* a = r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod);
    a->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(a->PIT36_InfDodat_RokZwolnienieArt44Ust7a->ErrorCount(), 1);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(a->PIT36_InfDodat_RokZwolnienieArt44Ust7a->ErrorCount(), 0);
    // On PIT-36S the box follows the PIT/Z list; a tick typed over it stays while the user's lock holds,
    // so the missing-annex finding comes beside the engine's value-differs one.
    auto* piecLat = a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
    piecLat->SetValue(true);
    Przelicz(r);
    ASSERT_EQ(piecLat->ErrorCount(), 2);
    // Two findings are expected but their order is left open, so the one about the absent annex is
    // searched for by text instead of being read at a fixed index.
    bool brakPITZ = false;
    for (int i = 0; i < piecLat->ErrorCount(); ++i)
        brakPITZ = brakPITZ ||
                   piecLat->GetErrors()->GetError(i)->GetText().contains("a nie dołączono do zestawu PIT/Z");
    EXPECT_TRUE(brakPITZ);
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->ErrorCount(), 0);
}

// A single typed loss description is enough to make the person count as having PIT-36 data, so
// that such text is not overlooked when the absence of that data is asked about.
TEST_F(PitSkala, NoPit36DataUntilLossDescriptionIsTyped) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    EXPECT_TRUE(r->BrakDanychPIT36(kdPod));
    // The text is typed into the person's own part. The parent description is composed from the
    // parts during recalculation, and with one part filled it equals that part exactly, with no
    // separator or prefix.
    r->PIT36_StratyZLatUbieglychOpis->PIT36_StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(kdPod)
        ->PIT36_ppStratyZLatUbieglychOpis->SetValue(QStringLiteral("działalność 2020"));
    Przelicz(r);
    EXPECT_EQ(r->PIT36_StratyZLatUbieglychOpis->GetValue(), QStringLiteral("działalność 2020"));
    EXPECT_FALSE(r->BrakDanychPIT36(kdPod));
    // No PIT/O has been attached, so the answer for its list must stay false even though the
    // return itself now holds data.
    EXPECT_FALSE(r->RycoOZawierajaDaneOsoby(kdPod));
}

// The two field numbers are read from the fields themselves, so the test still holds when the
// numbering changes; what it fixes is the direction: the amount goes to the paid advances and
// comes from the due ones.
TEST_F(PitSkala, ComposedCaptionNamesPaidAdvancesFirst) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    const QString c = r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan->GetCaption();
    const QString paid = r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek->NumerPola();
    const QString due = r->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek->NumerPola();
    EXPECT_TRUE(c.contains("do poz. " + paid + " można przenieść kwotę z poz. " + due + "."));
    EXPECT_TRUE(c.endsWith("Czy przenieść tę kwotę?"));
}

// Passing false must leave the choice untouched and still empty, while passing true answers it
// with Nie. An empty choice and Nie are different states, which is why both are checked.
TEST_F(PitSkala, MiddleClassReliefRunLeavesChoiceOnNo) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    auto* o = r->ObliczenieZobowiazaniaPodatkowego;
    r->SetKalkulatorHPN(false);
    EXPECT_TRUE(o->PIT36PIT37_CzyProgrObliczHPN->GetEmpty());
    r->SetKalkulatorHPN(true);
    EXPECT_TRUE(o->PIT36PIT37_CzyProgrObliczHPN->Nie->GetValue());
    EXPECT_FALSE(o->PIT36PIT37_CzyProgrObliczHPN->Tak->GetValue());
}

// A refused addition returns null and leaves the reason in the list: Blad holds a code and
// BladTekst a message. Callers must test the pointer before using the annex. The steps build on
// each other, since the PIT-2K depends on a PIT/D added earlier.
TEST_F(PitSkala, AnnexAdditionsAreRefusedWhereNotAllowed) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    EXPECT_NE(r->RycoB->GetRycoB(kdPod)->AddPITB(), nullptr);
    // The list at the spouse's position refuses on a taxpayer's return, where the same call at the
    // first position succeeds.
    EXPECT_EQ(r->RycoB->GetRycoB(kdMal)->AddPITB(), nullptr);
    EXPECT_EQ(r->RycoB->GetRycoB(kdMal)->Blad(), 2);
    EXPECT_EQ(r->Ryco2K->AddPIT2K(), nullptr); // no PIT/D yet
    ASSERT_NE(r->RycoD->AddPITD(), nullptr);
    EXPECT_NE(r->Ryco2K->AddPIT2K(), nullptr);
    // One PIT-2K is the limit, so the second call fails although the PIT/D is still there.
    EXPECT_EQ(r->Ryco2K->AddPIT2K(), nullptr);
    EXPECT_EQ(r->Ryco2K->BladTekst(), "Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K.");
    // An annex class that is not registered (whatever other suites registered before) is refused.
    TFormRegistry::Unregister(QStringLiteral("TPITZ"));
    // These two checks are non-fatal so that the registration below runs even if they fail;
    // otherwise the following tests would be left without the PIT/Z classes.
    EXPECT_EQ(r->RycoZ->GetRycoZ(kdPod)->AddPITZ(), nullptr);
    EXPECT_EQ(r->RycoZ->GetRycoZ(kdPod)->Blad(), 4);
    RejestrujKlasyPITZ();
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    // This list accepted a PIT/B at the start of the test. After the change to PIT-37 it refuses,
    // so the kind is looked at on each addition.
    EXPECT_EQ(r->RycoB->GetRycoB(kdPod)->AddPITB(), nullptr);
    EXPECT_EQ(r->RycoB->GetRycoB(kdPod)->BladTekst(),
              "Do formularza PIT37 nie można załączać formularza PIT/B");
}

// Annexes are stored in the return's own element and have to be sorted back into the right list by
// class and person. The test saves three real PIT/B, adds bare elements by hand, loads everything
// and then checks the lists and the refusals.
TEST_F(PitSkala, SavedAnnexesAreRecreatedInTheirLists) {
    TPITSkala* r = Zeznanie(Zestaw(rroMalzonkowRazem));
    auto dodaj = [](TFormNode* z, const char* opis) { OpisZal(z)->SetValue(QString::fromUtf8(opis)); };
    dodaj(r->RycoB->GetRycoB(kdPod)->AddPITB(), "B1");
    dodaj(r->RycoB->GetRycoB(kdPod)->AddPITB(), "B2");
    dodaj(r->RycoB->GetRycoB(kdMal)->AddPITB(), "B3");
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TZestawFormularzy");
    r->SaveToNode(root, true);
    // The return was appended last, so this is its element; the annexes added below become its
    // children.
    pugi::xml_node el = root.last_child();
    // The PIT-2K is saved before the PIT/D; a damaged person code and another return's annex kind.
    el.append_child("TPIT2K");
    // This element has no person code and still loads, whereas a PIT/ZG without one is refused. A
    // PIT/D goes to one list of the return, while a PIT/ZG needs the person to choose between two.
    el.append_child("TPITD");
    el.append_child("TPITZG").append_attribute("kogodata") = "kdXYZ";
    el.append_child("TPITZG");
    el.append_child("TPITCFI").append_attribute("kogodata") = "kdPod";

    TZestawFormularzy* nowy = Zestaw(rroMalzonkowRazem);
    nowy->LoadFromNode(root);
    // If the return itself was turned down, the failure message shows the reason given for the
    // first rejected form.
    ASSERT_EQ(nowy->FormCount(), 1) << (nowy->OdrzuconeFormularze().isEmpty()
                                            ? std::string()
                                            : nowy->OdrzuconeFormularze().first().Powod.toStdString());
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoB->RycoBOsoby(kdPod)->Count(), 2);
    ASSERT_EQ(w->RycoB->RycoBOsoby(kdMal)->Count(), 1);
    // B1 before B2 shows that the order within a list survives the round trip, not just the number
    // of annexes.
    EXPECT_EQ(OpisZal(w->RycoB->RycoBOsoby(kdPod)->GetItem(0))->GetValue(), "B1");
    EXPECT_EQ(OpisZal(w->RycoB->RycoBOsoby(kdPod)->GetItem(1))->GetValue(), "B2");
    EXPECT_EQ(OpisZal(w->RycoB->RycoBOsoby(kdMal)->GetItem(0))->GetValue(), "B3");
    EXPECT_EQ(w->RycoD->Count(), 1);
    // The PIT-2K stood before the PIT/D in the XML. Adding one by hand without a PIT/D is refused,
    // so loading must not apply that rule strictly in element order.
    EXPECT_EQ(w->Ryco2K->Count(), 1);
    // Annexes without a valid person are refused and reported, not put into the spouse's list.
    EXPECT_EQ(w->RycoZG->RycoZGOsoby(kdPod)->Count(), 0);
    EXPECT_EQ(w->RycoZG->RycoZGOsoby(kdMal)->Count(), 0);
    // Both entries are PIT/ZG elements, one with the unknown code and one with none. The PIT/CFI
    // element had a valid code and leaves no entry here, so a kind foreign to this return is
    // passed over and not reported as refused.
    ASSERT_EQ(w->OdrzuconeZalaczniki().size(), 2);
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].KogoData, "kdXYZ");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Kod, 5);
    EXPECT_EQ(w->OdrzuconeZalaczniki()[1].KogoData, "");
}

// On a spouse's separate return an annex marked kdMal belongs to the return's owner, so it must
// land at position kdPod. Taking the person code for a position would put it into the second list.
TEST_F(PitSkala, SpouseReturnPutsOwnAnnexesInFirstList) {
    TZestawFormularzy* osobno = Zestaw(rroMalzonkowOsobno);
    Zeznanie(osobno, kdPod);
    TPITSkala* mal = Zeznanie(osobno, kdMal);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TZestawFormularzy");
    // Just the spouse's return is saved, without the taxpayer's, so after loading it is form 0 of
    // the new set.
    mal->SaveToNode(root, true);
    pugi::xml_node el = root.last_child();
    el.append_child("TPITZG").append_attribute("kogodata") = "kdMal";
    TZestawFormularzy* nowy = Zestaw(rroMalzonkowOsobno);
    nowy->LoadFromNode(root);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RycoZG->GetRycoZG(kdPod)->Count(), 1);
    EXPECT_EQ(w->RycoZG->GetRycoZG(kdMal)->Count(), 0);
}

// A total field that runs the sum rule as part of its own calculation. It stands in for a real
// field so that the rule can be tried with freely chosen parts.
class TRazemTest : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The two parts of the sum, owned elsewhere and null until assigned. The test sets both before
    // the first recalculation.
    TKwota2Nieujemna* Kraj = nullptr;
    TKwota2Nieujemna* Zagr = nullptr;

protected:
    void DoCalculate() override {
        // The base calculation goes first, so the rule works on the state it leaves. The return is
        // looked up from the node, which is why the field must be created inside one.
        TKwota2Nieujemna::DoCalculate();
        KontrolaSumyPrzychoduZwolnionego(KontekstowyFormularzWezla(this), Kraj, Zagr, this);
    }
};

// With 60 and 30 the total is computed as 90 and marked as a result. A typed 100 is then kept in
// both later runs; the difference of 10 is reported just when checking of all errors is switched
// on.
TEST_F(PitSkala, ExemptRevenueTotalIsTheSumUnlessTyped) {
    TPITSkala* r = Zeznanie(Zestaw(rroPodatnika));
    auto* grupa = r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod);
    // The three fields are created under the additional-information group, so the recalculation of
    // the return reaches them and the rule finds its return.
    auto* kraj = TFormNode::CreateObj<TKwota2Nieujemna>(grupa);
    auto* zagr = TFormNode::CreateObj<TKwota2Nieujemna>(grupa);
    auto* razem = TFormNode::CreateObj<TRazemTest>(grupa);
    razem->Kraj = kraj;
    razem->Zagr = zagr;
    kraj->SetValue(Currency::FromInt(60));
    zagr->SetValue(Currency::FromInt(30));
    Przelicz(r);
    EXPECT_EQ(razem->GetValue(), Currency::FromInt(90));
    EXPECT_TRUE(razem->GetIsResultField());

    razem->SetValue(Currency::FromInt(100));
    Przelicz(r);
    EXPECT_EQ(razem->GetValue(), Currency::FromInt(100));
    EXPECT_EQ(razem->ErrorCount(), 0);
    r->GlobalSettings()->SetCheckAllErrors(true);
    // The total was already calculated above, so its branch is invalidated to have the rule run
    // again under the new setting.
    razem->InvalidateBranch();
    Przelicz(r);
    EXPECT_EQ(razem->GetValue(), Currency::FromInt(100));
    EXPECT_EQ(Teksty(razem),
              QStringList{"Suma kwot krajowych i zagranicznych nie jest równa kwocie ogółem - popraw dane."});
}

// The value of a choice is the index of its option, so the child order of the options is part of
// the stored meaning. Reordering them would make a saved value point to another option.
TEST_F(PitSkala, PitDInformationChoicesHoldTheirOptions) {
    TPITSkala* r = Zeznanie(Zestaw(rroMalzonkowRazem));
    auto* kto = r->PIT36PIT37_ZalacznikPITDDolacza;
    auto* kod = r->PIT36PIT37_KodFormularzaDlaPITD;
    struct Case {
        TPFEnum* Wybor;
        std::vector<TEnumItem*> Opcje;
        QStringList Captions;
    };
    for (const Case& c : {Case{kto, {kto->Podatnik, kto->Malzonek}, {"podatnik", "małżonek"}},
                          Case{kod, {kod->PIT28, kod->PIT36, kod->PIT37}, {"PIT-28", "PIT-36", "PIT-37"}}}) {
        ASSERT_EQ(c.Wybor->ChildCount(), int(c.Opcje.size()));
        EXPECT_TRUE(c.Wybor->GetEmpty());
        for (int i = 0; i < int(c.Opcje.size()); ++i) {
            EXPECT_EQ(c.Wybor->GetChilds(i), c.Opcje[size_t(i)]);
            EXPECT_EQ(c.Opcje[size_t(i)]->GetCaption(), c.Captions[i]);
            // Each value must switch on exactly one option. For kod, value 1 makes PIT36 true and
            // PIT28 and PIT37 false, even though PIT28 was on in the pass before.
            c.Wybor->SetValue(uint8_t(i));
            for (int j = 0; j < int(c.Opcje.size()); ++j)
                EXPECT_EQ(c.Opcje[size_t(j)]->GetValue(), i == j) << i << " " << j;
        }
    }
    auto* dane = r->PIT36PIT37_InforOZalacznikachDaneMalzonka;
    EXPECT_EQ(dane->ChildCount(), 3);
    EXPECT_EQ(dane->PIT36PIT37_ppUSMalzonka->GetCaption(),
              "Urząd, do którego został złożony załącznik PIT/D");
}

// A field for the foreign part of exempt revenue that runs its rule when calculated. ZPITZG is the
// amount the PIT/ZG annexes are supposed to yield, set by the test so that no annex has to be
// filled in.
class TZagrTest : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    Currency ZPITZG;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        KontrolaCzesciZagrPrzychoduZwolnionego(KontekstowyFormularzWezla(this), this,
                                               QVariant::fromValue(ZPITZG));
    }
};

// Takes the rule through its cases on one return: no annex, annex present, value fixed by the
// user, PIT-36S and PIT-37. Each stage starts from the state the previous one left, so the order
// of the blocks matters.
TEST_F(PitSkala, ForeignExemptPartFollowsPitZgAnnexes) {
    TPITSkala* r = Zeznanie(Zestaw(rroMalzonkowRazem));
    auto nowe = [&](TKogoDane pPozycja) {
        auto* f = TFormNode::CreateObj<TZagrTest>(r->DodatkoweInformacje->GetDodatkoweInformacje(pPozycja));
        // The amount is 50 for both persons from the start. A field that stays empty therefore
        // shows that the rule asks for the person's annex first and does not simply copy the
        // amount.
        f->ZPITZG = Currency::FromInt(50);
        return f;
    };
    TZagrTest* pod = nowe(kdPod);
    TZagrTest* mal = nowe(kdMal);
    Przelicz(r);
    // No PIT/ZG of the person: nothing to take over.
    EXPECT_TRUE(pod->GetEmpty());
    EXPECT_TRUE(pod->GetIsResultField());
    ASSERT_NE(r->RycoZG->GetRycoZG(kdPod)->AddPITZG(), nullptr);
    Przelicz(r);
    EXPECT_EQ(pod->GetValue(), Currency::FromInt(50));
    EXPECT_TRUE(mal->GetEmpty()) << "the spouse has no PIT/ZG of their own";

    // A value the user fixes (typed and locked) is kept and told where the amount comes from.
    for (auto [f, kwota] : {std::pair{pod, 70}, std::pair{mal, 20}}) {
        f->SetValue(Currency::FromInt(kwota));
        f->SetCalcLockByUser(true);
    }
    Przelicz(r);
    // (beside the framework's own difference message)
    EXPECT_EQ(pod->GetValue(), Currency::FromInt(70));
    // At least one finding, not exactly one, since the framework may add its own; the rule's
    // message is expected to come first.
    ASSERT_GE(pod->ErrorCount(), 1) << Teksty(pod).join("|").toStdString();
    EXPECT_EQ(pod->GetErrors()->GetError(0)->GetWeight(), errHigh);
    EXPECT_EQ(
        Teksty(pod).first(),
        "Do poz. " + pod->NumerPola() +
            " zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG podatnika. Proszę wpisać kwotę "
            "przychodu w załączniku(-ach) PIT/ZG podatnika odpowiednio w części \"Przychody zwolnione\".");
    ASSERT_GE(mal->ErrorCount(), 1);
    EXPECT_EQ(Teksty(mal).first(),
              "Nie załączono załącznika(-ów) PIT/ZG małżonka. Do poz. " + mal->NumerPola() +
                  " zostanie przeniesiona kwota z załącznika(-ów) PIT/ZG małżonka z części "
                  "\"Przychody zwolnione\" - proszę załączyć PIT/ZG małżonka i wypełnić na nim "
                  "odpowiednie pozycje.");

    // The S variant leaves the part alone.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(pod->ErrorCount(), 0);
    EXPECT_EQ(pod->GetValue(), Currency::FromInt(70));
    // Back to the full PIT-36, because the next field has to be computed once before the change to
    // PIT-37 can show that it is cleared.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);

    // On a PIT-37 a computed part goes, a typed one stays and is reported.
    TZagrTest* wyliczone = nowe(kdPod);
    Przelicz(r);
    EXPECT_EQ(wyliczone->GetValue(), Currency::FromInt(50));
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Przelicz(r);
    // The computed 50 is emptied and loses its result mark, so nothing is left to report. The
    // typed 70 is not deleted; its single finding replaces those it had on the PIT-36.
    EXPECT_TRUE(wyliczone->GetEmpty());
    EXPECT_FALSE(wyliczone->GetIsResultField());
    EXPECT_EQ(wyliczone->ErrorCount(), 0);
    EXPECT_EQ(pod->GetValue(), Currency::FromInt(70));
    EXPECT_EQ(
        Teksty(pod),
        QStringList{"Kwot zagranicznych nie wypełnia się na PIT-37 (wypełnia się na PIT-36) - popraw dane."});
}

// Saves and loads a whole form set, not one return: fields, a choice, both lists of a pair, single
// lists and one damaged annex. The loaded set is then saved again to see that refusing one annex
// costs nothing else.
TEST_F(PitSkala, ReturnWithAnnexesRoundTripsThroughTheFormSet) {
    TZestawFormularzy* zrodlo = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(zrodlo);
    r->PIT36_StratyZLatUbieglychOpis->PIT36_StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(kdPod)
        ->PIT36_ppStratyZLatUbieglychOpis->SetValue(QStringLiteral("najem 2021"));
    r->PIT36PIT37_KodFormularzaDlaPITD->PIT37->SetValue(true);
    // The assertion leaves just this lambda, which is enough to keep a null annex from being used;
    // the test itself goes on with the next line.
    auto opisz = [](TFormNode* z, const char* opis) {
        ASSERT_NE(z, nullptr);
        OpisZal(z)->SetValue(QString::fromUtf8(opis));
    };
    opisz(r->RycoB->GetRycoB(kdPod)->AddPITB(), "B podatnika");
    opisz(r->RycoB->GetRycoB(kdMal)->AddPITB(), "B małżonka");
    opisz(r->RycoZG->GetRycoZG(kdPod)->AddPITZG(), "ZG 1");
    opisz(r->RycoZG->GetRycoZG(kdMal)->AddPITZG(), "ZG uszkodzony");
    // The PIT/D has to be added before the PIT-2K, which is refused without it.
    auto* d = dynamic_cast<TPITD*>(r->RycoD->AddPITD());
    ASSERT_NE(d, nullptr);
    d->PITD_WydatkiMieszkaniowe_opis->SetValue(QStringLiteral("D"));
    auto* k = dynamic_cast<TPIT2K*>(r->Ryco2K->AddPIT2K());
    ASSERT_NE(k, nullptr);
    k->PIT2K_ImieNazwiskoPelnomocnika->SetValue(QStringLiteral("2K"));
    pugi::xml_document doc;
    zrodlo->SaveToDocument(doc);
    // A damaged person code on one saved annex.
    pugi::xml_node zly = doc.find_node([](const pugi::xml_node& n) {
        return std::string(n.name()) == "TPITZG" && std::string(n.attribute("kogodata").value()) == "kdMal";
    });
    // Writing to an attribute of an empty pugixml node does nothing and gives no error, so a
    // missing element has to be caught here.
    ASSERT_TRUE(zly);
    zly.attribute("kogodata") = "kdMalzonek";

    TZestawFormularzy* cel = Zestaw(rroMalzonkowRazem);
    cel->LoadFromNode(doc.document_element());
    ASSERT_EQ(cel->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(cel->FormAt(0));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PIT36_StratyZLatUbieglychOpis->PIT36_StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(kdPod)
                  ->PIT36_ppStratyZLatUbieglychOpis->GetValue(),
              "najem 2021");
    EXPECT_TRUE(w->PIT36PIT37_KodFormularzaDlaPITD->PIT37->GetValue());
    // Reads the telling text of the i-th annex of a list; the index must exist, hence the fatal
    // count checks before each use.
    auto opis = [](TFormulDataList* pLista, int i) { return OpisZal(pLista->GetItem(i))->GetValue(); };
    ASSERT_EQ(w->RycoB->RycoBOsoby(kdPod)->Count(), 1);
    ASSERT_EQ(w->RycoB->RycoBOsoby(kdMal)->Count(), 1);
    EXPECT_EQ(opis(w->RycoB->RycoBOsoby(kdPod), 0), "B podatnika");
    EXPECT_EQ(opis(w->RycoB->RycoBOsoby(kdMal), 0), "B małżonka");
    ASSERT_EQ(w->RycoZG->RycoZGOsoby(kdPod)->Count(), 1);
    EXPECT_EQ(opis(w->RycoZG->RycoZGOsoby(kdPod), 0), "ZG 1");
    // The damaged code resembles kdMal but is not matched loosely: the annex is left out of the
    // spouse's list and reported with its class and the code as it was read.
    EXPECT_EQ(w->RycoZG->RycoZGOsoby(kdMal)->Count(), 0);
    ASSERT_EQ(w->RycoD->Count(), 1);
    EXPECT_EQ(static_cast<TPITD*>(w->RycoD->GetItem(0))->PITD_WydatkiMieszkaniowe_opis->GetValue(), "D");
    ASSERT_EQ(w->Ryco2K->Count(), 1);
    EXPECT_EQ(static_cast<TPIT2K*>(w->Ryco2K->GetItem(0))->PIT2K_ImieNazwiskoPelnomocnika->GetValue(), "2K");
    // The annexes are the lists' items and children, and know their person.
    EXPECT_EQ(w->RycoB->RycoBOsoby(kdMal)->GetItem(0)->Parent(), w->RycoB->RycoBOsoby(kdMal));
    EXPECT_EQ(static_cast<TZalacznikKogoData*>(w->RycoB->RycoBOsoby(kdMal)->GetItem(0))->GetKogoDane(),
              kdMal);
    ASSERT_EQ(w->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Klasa, "TPITZG");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].KogoData, "kdMalzonek");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Kod, 5);

    // Saved again, the set keeps every annex but the refused one.
    pugi::xml_document ponownie;
    cel->SaveToDocument(ponownie);
    // Lists each element that carries a person code as "class code", the return itself included,
    // so one comparison covers kinds, persons and order.
    auto zalaczniki = [](const pugi::xml_document& d) {
        QStringList l;
        for (const pugi::xpath_node& n : d.select_nodes("//*[@kogodata]"))
            l << QString::fromUtf8(n.node().name()) + QLatin1Char(' ') +
                     QString::fromUtf8(n.node().attribute("kogodata").value());
        return l;
    };
    // The order is that of the lists among the return's children: PIT/B, PIT/D, PIT-2K, PIT/ZG,
    // with the taxpayer before the spouse. The spouse's PIT/ZG is the one entry absent compared
    // with the set saved first.
    EXPECT_EQ(zalaczniki(ponownie), (QStringList{"TPITSkala kdPod", "TPITB kdPod", "TPITB kdMal",
                                                 "TPITD kdPod", "TPIT2K kdPod", "TPITZG kdPod"}));
}

// ---------------------------------------------------------------- rule chains

// A PIT/O as the cross-form checks read it: annex number and the 4+ relief box of each child block.
class TPITO4Plus : public TZalacznikKogoData,
                   public Ex2022::IZalacznikIdentyfikacja,
                   public Ex2022::UPITClasses::IPITOMiedzyformularzowe {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    // These answers are neutral fillers that keep the other cross-form checks quiet: one annex, no
    // missing spouse data, no amounts and no further fields.
    int NrZalacznika() override { return 1; }
    bool BezDanychMalzonka() override { return false; }
    bool CzyWykonacObliczenia(TFormNode*) override { return true; }
    TFormNode* DaneIdentyfikacyjneBloku(TKogoDane) override { return nullptr; }
    Currency DarowiznaKsztalcenieZawodowe(TKogoDane) override { return Currency(); }
    TPoleFormularza* UlgaNaZabytki(TKogoDane, int) override { return nullptr; }
    // The child number d counts from 1 while the array starts at 0, so d must lie between 1 and 8.
    // The spouse has no boxes, which is answered with null.
    TPoleFormularza* UlgaDlaRodzin4PlusDziecka(TKogoDane p, int d) override {
        return p == kdPod ? Dzieci[d - 1] : nullptr;
    }
    TPFLogiczne* Dzieci[8] = {};

protected:
    // Base children are created first, then the eight boxes as children of this annex. Until this
    // has run the pointers in Dzieci are null.
    void InitializeChilds() override {
        TZalacznikKogoData::InitializeChilds();
        for (auto*& b : Dzieci)
            b = CreateObj<TPFLogiczne>(this);
    }
};

// The mark on the return and the boxes on the PIT/O are on different forms, so the comparison can
// be tested only with both in one set. Its finding appears on the PIT/O side.
TEST_F(PitSkala, FamilyReliefMarkIsComparedWithThePitOChildren) {
    // Has to come before AddPITO, which then creates this class under the name TPITO; the cast
    // below confirms that it did.
    Rejestruj<TPITO4Plus>("TPITO");
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z);
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    auto* o = dynamic_cast<TPITO4Plus*>(r->RycoO->AddPITO());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(r->ZalacznikiPITO(), QList<TFormNode*>{o});
    ASSERT_NE(r->UlgaDlaRodzin4PlusArt21Ust1Pkt153(kdPod), nullptr);
    // The accessor must return the very field of the additional information, not a copy, since the
    // test sets the mark through it further down.
    EXPECT_EQ(
        r->UlgaDlaRodzin4PlusArt21Ust1Pkt153(kdPod),
        r->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153);
    // Three of the eight boxes are ticked and the return carries the mark. That combination yields
    // one finding, placed on the first child's box.
    for (int d = 0; d < 3; ++d)
        o->Dzieci[d]->SetValue(true);
    r->UlgaDlaRodzin4PlusArt21Ust1Pkt153(kdPod)->SetAsText(QStringLiteral("1"));
    // Checking of all errors is switched on for the whole set, and the set, not just the return,
    // is invalidated and recalculated, so that the PIT/O is evaluated as well.
    z->SetIsCheckAllErrors(true);
    z->InvalidateBranch();
    Przelicz(z);
    const QStringList texts = Teksty(o->Dzieci[0]);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(
        texts[0].contains(QStringLiteral("na zeznaniu PIT-37 a na PIT/O w części E nie podano danych")))
        << texts[0].toStdString();
}

// A record is an edge from one step to the next, optionally tied to the answer of the first. The
// run starts at the step of the first record and takes each edge whose condition fits. With the
// answer true that is tak and then zawsze; with false, nie and then zawsze.
TEST(EACalcRecords, FollowsEveryMatchingEdgeInOrder) {
    std::vector<std::string> log;
    // Captured by reference, so changing it later alters what the same chain does on its second
    // run.
    bool odpowiedz = true;
    // One object is shared by three records, which is how they count as edges of the same step. It
    // is executed once and its answer serves all three, so "test" appears a single time in the
    // log.
    TCalcProc test = CalcProc([&](bool& r) {
        log.push_back("test");
        r = odpowiedz;
    });
    TCalcProc tak = CalcProc([&](bool&) { log.push_back("tak"); });
    TCalcProc nie = CalcProc([&](bool&) { log.push_back("nie"); });
    TCalcProc zawsze = CalcProc([&](bool&) { log.push_back("zawsze"); });
    TCalcProc nigdy = CalcProc([&](bool&) { log.push_back("nigdy"); });
    // An edge without a condition is taken whatever the answer. The last record starts from a step
    // that no edge leads to, so neither it nor its tak is run, and tak is logged once at most.
    const std::vector<TEACalcRecord> chain = {
        TEACalcRecord::Create(test, tak, TCTTest::True), TEACalcRecord::Create(test, nie, TCTTest::False),
        TEACalcRecord::Create(test, zawsze), TEACalcRecord::Create(nigdy, tak)};
    WykonajEACalcRecords(chain);
    EXPECT_EQ(log, (std::vector<std::string>{"test", "tak", "zawsze"}));
    log.clear();
    odpowiedz = false;
    WykonajEACalcRecords(chain);
    EXPECT_EQ(log, (std::vector<std::string>{"test", "nie", "zawsze"}));
    log.clear();
    // An empty chain is valid and does nothing; there is no first step to start from.
    WykonajEACalcRecords({});
    EXPECT_TRUE(log.empty());
}

// An exception thrown in a step is not swallowed: it reaches the caller of the chain, and the step
// after it is not run.
TEST(EACalcRecords, StepExceptionEndsTheRun) {
    TCalcProc a = CalcProc([](bool&) { throw ERycoError(QStringLiteral("błąd")); });
    // Fails the test if it is ever reached, so it proves that the run stopped at the step before.
    TCalcProc b = CalcProc([](bool&) { FAIL(); });
    EXPECT_THROW(WykonajEACalcRecords({TEACalcRecord::Create(a, b)}), ERycoError);
    // A chain leading back to itself is refused, not run forever.
    TCalcProc c = CalcProc([](bool&) {});
    EXPECT_THROW(WykonajEACalcRecords({TEACalcRecord::Create(c, c)}), ERycoError);
}

} // namespace skala_test
