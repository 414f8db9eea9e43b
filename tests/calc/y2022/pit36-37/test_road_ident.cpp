/*
 * Checks mainly the findings that a return raises outside its amounts: bank account, signatures,
 * personal data, certificates, statements and tax office. The table tests set the boxes,
 * calculate, and look for fragments of the Polish messages on the nodes that carry them. Tests on
 * the fixture reuse one joint return R for all their rows, so a row has to set or empty whatever
 * the previous one left. Tests that need another kind of settlement or their own registration
 * build and free their sets themselves.
 */
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "kit/calc_test_kit.h"
#include "kit/scale_return_fixture.h"

#include <gtest/gtest.h>

namespace road_ident_test {

// Zawiera is public and static because the plain TEST cases, which have no fixture object, call it
// too.
class RoadIdent : public TZeznanieSkaliTest {
public:
    RoadIdent() : TZeznanieSkaliTest(rroMalzonkowRazem, true) {}
    // True as soon as one finding on the node contains the fragment, so a distinctive part of a
    // message is enough and the text around it does not matter.
    static bool Zawiera(TFormNode* pNode, const QString& pCzesc) {
        for (int i = 0; i < pNode->ErrorCount(); ++i)
            if (pNode->GetErrors()->GetError(i)->GetText().contains(pCzesc)) return true;
        return false;
    }
    TPIT36PIT37_NumerIBAN* Iban() { return R->PIT36PIT37_PelnyNumerRach->PIT36PIT37_NumerIBAN; }
    TPIT36PIT37_KodSWIFT* Swift() { return R->PIT36PIT37_PelnyNumerRach->PIT36PIT37_KodSWIFT; }
};

// Compact form of a valid number: the cleaning test expects it as the result, and the account test
// uses it where the number itself should bring no finding.
const QString kPL = QStringLiteral("PL61109010140000071219812874");

// The rows fix how gaps are joined. A missing first name leaves no leading space ("Kowal"), but a
// missing surname leaves the trailing one ("Anna "). A chosen person with both names empty is
// skipped together with the comma, so the result is "Anna Kowal" and not ", Anna Kowal".
TEST(RoadIdentHolder, NameComposedFromTheChosenPersons) {
    const struct {
        bool pod, mal;
        const char *i1, *n1, *i2, *n2, *wynik;
    } przypadki[] = {
        {true, true, "Jan", "Nowak", "Anna", "Kowal", "Jan Nowak, Anna Kowal"},
        {true, false, "Jan", "Nowak", "Anna", "Kowal", "Jan Nowak"},
        {false, true, "Jan", "Nowak", "", "Kowal", "Kowal"},
        {false, true, "Jan", "Nowak", "Anna", "", "Anna "},
        {true, true, "", "", "Anna", "Kowal", "Anna Kowal"},
        {false, false, "Jan", "Nowak", "Anna", "Kowal", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PosiadaczZImion(p.pod, p.mal, QString::fromUtf8(p.i1), QString::fromUtf8(p.n1),
                                  QString::fromUtf8(p.i2), QString::fromUtf8(p.n2))
                      .toStdString(),
                  p.wynik);
}

// Nothing is typed into the holder box: marking the taxpayer and calculating is what fills it from
// the identification section.
TEST_F(RoadIdent, HolderBoxCopiesTheTaxpayersName) {
    auto* d = R->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdPod);
    d->PierwszeImie->SetValue(QStringLiteral("Jan"));
    d->Nazwisko->SetValue(QStringLiteral("Nowak"));
    auto* h = R->PIT36PIT37_PosiadaczRachunku;
    h->PIT36PIT37_ppPosiadaczRachunkuPrzepisz->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz->SetValue(true);
    Przelicz(R);
    EXPECT_EQ(h->GetValue().toStdString(), "Jan Nowak");
}

// Cleaning happens inside SetValue, as no calculation runs here. Spaces and hyphens disappear from
// the valid number; with the last digit changed from 4 to 5 the number is no longer valid and the
// text is kept exactly as typed, separators included.
TEST_F(RoadIdent, IbanCleanedOnlyWhenValid) {
    Iban()->SetValue(QStringLiteral("PL61 1090-1014 0000 0712 1981 2874"));
    EXPECT_EQ(Iban()->GetValue(), kPL);
    const QString zly = QStringLiteral("PL61 1090-1014 0000 0712 1981 2875");
    Iban()->SetValue(zly);
    EXPECT_EQ(Iban()->GetValue(), zly);
}

// Each row lists all the messages it should bring and the loop tests all nine, so an unexpected
// message fails the row just as a missing one does.
TEST_F(RoadIdent, AccountChecks) {
    const QString brakIban = QStringLiteral("Nie podano numeru IBAN.");
    const QString prefiks = QStringLiteral("dwuliterowego kodu kraju");
    const QString niepoprawny = QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.");
    const QString brakSwift = QStringLiteral("należy podać kod SWIFT");
    const QString dlSwift = QStringLiteral("od 8 do 11 znaków");
    const QString krajPL = QStringLiteral("uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny");
    const QString brakKraju = QStringLiteral("pomimo podania kodu SWIFT");
    const QString brakPosiadacza = QStringLiteral("Nie podano posiadacza rachunku.");
    const QString brakOsoby = QStringLiteral("Nie określono osoby zgłaszającej rachunek.");
    // A refund of 0 asks for no account data, but a SWIFT code without a country is still
    // reported. A number without its letters brings only the prefix message, not the general one
    // for a bad number. Seven and twelve characters of SWIFT are reported, eight and eleven pass,
    // and the spaces around ABCDEFGHIJK do not count.
    const struct {
        const char* opis;
        double zwrot;
        QString iban, kraj, swift, posiadacz;
        bool zglasza;
        QStringList oczekiwane;
    } przypadki[] = {
        {"valid domestic", 100, kPL, {}, {}, QStringLiteral("Jan"), true, {}},
        {"no refund, nothing asked", 0, {}, {}, QStringLiteral("ABCDEFGH"), {}, true, {brakKraju}},
        {"refund, reporter, no number", 100, {}, {}, {}, QStringLiteral("Jan"), true, {brakIban}},
        {"digits first",
         100,
         QStringLiteral("61109010140000071219812874"),
         {},
         {},
         QStringLiteral("Jan"),
         true,
         {prefiks}},
        {"bad domestic",
         100,
         QStringLiteral("PL61109010140000071219812875"),
         QStringLiteral("polska"),
         {},
         QStringLiteral("Jan"),
         true,
         {niepoprawny, krajPL}},
        {"foreign 7-char SWIFT, number not tested",
         100,
         QStringLiteral("DE00123"),
         QStringLiteral("Niemcy"),
         QStringLiteral("ABCDEFG"),
         QStringLiteral("Jan"),
         true,
         {dlSwift}},
        {"foreign 8-char SWIFT",
         100,
         QStringLiteral("DE00123"),
         QStringLiteral("Niemcy"),
         QStringLiteral("ABCDEFGH"),
         QStringLiteral("Jan"),
         true,
         {}},
        {"foreign 11-char SWIFT",
         100,
         QStringLiteral("DE00123"),
         QStringLiteral("Niemcy"),
         QStringLiteral(" ABCDEFGHIJK "),
         QStringLiteral("Jan"),
         true,
         {}},
        {"foreign 12-char SWIFT",
         100,
         QStringLiteral("DE00123"),
         QStringLiteral("Niemcy"),
         QStringLiteral("ABCDEFGHIJKL"),
         QStringLiteral("Jan"),
         true,
         {dlSwift}},
        {"foreign without SWIFT",
         100,
         QStringLiteral("DE00123"),
         QStringLiteral("Niemcy"),
         {},
         QStringLiteral("Jan"),
         true,
         {brakSwift}},
        {"no holder", 100, kPL, {}, {}, {}, true, {brakPosiadacza}},
        {"no reporter", 100, kPL, {}, {}, QStringLiteral("Jan"), false, {brakOsoby}},
    };
    // Findings are collected over these five boxes, so the test fixes which messages appear but
    // not which box carries them.
    const QList<TFormNode*> pola{Iban(), Swift(), R->PIT36PIT37_KrajSiedzibyBankuOddz,
                                 R->PIT36PIT37_PosiadaczRachunku,
                                 R->PIT36PIT37_OsobaZglaszajacaRachunek->PIT36PIT37_PodatnikZglaszajRachunek};
    const QStringList wszystkie{brakIban, prefiks,   niepoprawny,    brakSwift, dlSwift,
                                krajPL,   brakKraju, brakPosiadacza, brakOsoby};
    // An empty text has to empty the box rather than be skipped, because R still holds the values
    // of the row before.
    auto tekst = [](TPFTekst* p, const QString& v) {
        if (v.isEmpty())
            p->SetEmpty(true);
        else
            p->SetValue(v);
    };
    for (const auto& p : przypadki) {
        R->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->SetValue(Currency::FromDouble(p.zwrot));
        R->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu->SetCalcLockByUser(true); // typed over the computed amount
        tekst(Iban(), p.iban);
        tekst(Swift(), p.swift);
        tekst(R->PIT36PIT37_KrajSiedzibyBankuOddz, p.kraj);
        tekst(R->PIT36PIT37_PosiadaczRachunku, p.posiadacz);
        R->PIT36PIT37_OsobaZglaszajacaRachunek->PIT36PIT37_PodatnikZglaszajRachunek->SetValue(p.zglasza);
        Przelicz(R);
        for (const QString& k : wszystkie) {
            bool jest = false;
            for (TFormNode* n : pola)
                jest = jest || Zawiera(n, k);
            EXPECT_EQ(jest, p.oczekiwane.contains(k)) << p.opis << ": " << k.toStdString();
        }
    }
}

// Both spouse marks are set once and stay set. Only the way of taxation changes between the
// passes, so the findings have to follow it: none with a living spouse, both with a deceased one.
TEST_F(RoadIdent, SpouseReporterAndSpouseCardOnlyJointlyWithALivingSpouse) {
    auto* mz = R->PIT36PIT37_OsobaZglaszajacaRachunek->PIT36PIT37_MalzonekZglaszajRachunek;
    auto* kdr = R->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR;
    mz->SetValue(true);
    kdr->SetValue(true);
    auto* s = R->PIT36PIT37_SposOpodatkowania;
    const struct {
        TEnumItem* sposob;
        bool blad;
    } przypadki[] = {{s->OpodatkowWspolnieZMalzonkiemZyjacym, false},
                     {s->OpodatkowWspolnieZMalzonkiemZmarlym, true}};
    for (const auto& p : przypadki) {
        p.sposob->SetValue(true);
        s->SetShortLock(true);
        Przelicz(R);
        EXPECT_EQ(Zawiera(mz, QStringLiteral("jest możliwe jedynie w przypadku wybrania")), p.blad);
        EXPECT_EQ(Zawiera(kdr, QStringLiteral("można zaznaczyć kwadrat \"małżonek\"")), p.blad);
    }
}

TEST(RoadIdentSignatures, FindingsByMethodAndVariant) {
    TRejestrSuity rejestr;
    RejestrujKlasyRokuDoTestow();
    const QString podatnik = QStringLiteral("podatnik powinien złożyć własnoręczny podpis");
    const QString malzonek = QStringLiteral("małżonek powinien złożyć własnoręczny podpis");
    const QString nieNalezy = QStringLiteral("Nie należy wypełniać tej poz.");
    const QString daneMalzonka = QStringLiteral("Wpisano dane małżonka");
    // For a deceased spouse a typed name brings the finding that the box should not be filled,
    // instead of the request for a handwritten signature. On a PIT-36S the taxpayer's signature
    // brings none of the four texts, and the spouse's is reported as spouse data, just as on an
    // individual return.
    const struct {
        const char* opis;
        TEnumRodzajRozliczenia rodzaj;
        bool zmarly, pit36s;
        QString wlasny, drugi; // expected finding on each signature ("" none)
    } przypadki[] = {
        {"jointly, living spouse", rroMalzonkowRazem, false, false, podatnik, malzonek},
        {"jointly, deceased spouse", rroMalzonkowRazem, true, false, podatnik, nieNalezy},
        // PIT-36S allows no spouse column: only the spouse-data finding.
        {"PIT-36S", rroMalzonkowRazem, false, true, {}, daneMalzonka},
        {"individual", rroPodatnika, false, false, podatnik, daneMalzonka},
    };
    const QStringList wszystkie{podatnik, malzonek, nieNalezy, daneMalzonka};
    for (const auto& p : przypadki) {
        // The kind of settlement is given when the set is created, so each row needs a set of its
        // own.
        TZestawFormularzy* z = TZestawFormularzy::Create(p.rodzaj);
        auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        ASSERT_NE(r, nullptr);
        r->PIT36PIT37_SposOpodatkowania->SetMalzonekZmarl(p.zmarly);
        if (p.pit36s) r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        auto* w = r->PITSkala_PodpisMalzonkow->GetPodpis(kdPod)->PIT36PIT37_Podpis;
        auto* d = r->PITSkala_PodpisMalzonkow->GetPodpis(kdMal)->PIT36PIT37_Podpis;
        w->SetValue(QStringLiteral("Jan Nowak"));
        d->SetValue(QStringLiteral("Anna Nowak"));
        r->GlobalSettings()->PerformCalculations();
        for (const QString& k : wszystkie) {
            // All four texts are compared on both boxes. A {} in the table equals none of them, so
            // it demands that all four are absent.
            EXPECT_EQ(RoadIdent::Zawiera(w, k), k == p.wlasny) << p.opis << " own: " << k.toStdString();
            EXPECT_EQ(RoadIdent::Zawiera(d, k), k == p.drugi) << p.opis << " other: " << k.toStdString();
        }
        z->Free();
    }
}

TEST_F(RoadIdent, ResidenceCertificateCount) {
    auto* c = R->PIT36PIT37_CertyfikatRezydencji;
    auto* w1 = R->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy->Pozycja(kdPod)
                   ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
    auto* w2 = R->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy->Pozycja(kdMal)
                   ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
    const QString tylko1 = QStringLiteral("a wpisano tylko 1 certyfikat rezydencji");
    const QString obowiazek = QStringLiteral("Obowiązek złożenia certyfikatu rezydencji");
    // One certificate for two statements is too few, and one statement without a certificate
    // breaks the obligation; two for two, one for one and none for none bring neither text. The
    // last row has to keep bringing a finding, because the check after the loop reads what that
    // row left on the box.
    const struct {
        int liczba;
        bool w1, w2;
        QString oczekiwany;
    } przypadki[] = {
        {1, true, true, tylko1}, {2, true, true, {}},         {1, true, false, {}},
        {0, false, false, {}},   {0, true, false, obowiazek},
    };
    for (const auto& p : przypadki) {
        // A count of 0 in the table stands for an empty box, not for a typed zero.
        if (p.liczba)
            c->SetValue(p.liczba);
        else
            c->SetEmpty(true);
        w1->SetValue(p.w1);
        w2->SetValue(p.w2);
        Przelicz(R);
        EXPECT_EQ(Zawiera(c, tylko1), p.oczekiwany == tylko1) << p.liczba << p.w1 << p.w2;
        EXPECT_EQ(Zawiera(c, obowiazek), p.oczekiwany == obowiazek) << p.liczba << p.w1 << p.w2;
    }
    // Joint taxation names both statements.
    EXPECT_TRUE(Zawiera(c, QStringLiteral(" i/lub ")));
}

TEST_F(RoadIdent, SpouseIdentifierForASeparatePitD) {
    auto* id =
        static_cast<TPFTekst*>(R->PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_NumerIDMalzonka);
    auto* m = R->PIT36PIT37_ZalacznikPITDDolacza->Malzonek;
    const QString nieRozpoznany = QStringLiteral("nie został rozpoznany jako NIP lub numer PESEL");
    const QString brak = QStringLiteral("Nie podano identyfikatora podatkowego małżonka.");
    const QString niepotrzebnie = QStringLiteral("Niepotrzebnie podano identyfikator podatkowy małżonka.");
    // 1234567890 has the ten digits of a NIP but cannot be one: the weights 6, 5, 7, 2, 3, 4, 5,
    // 6, 7 give 230, and 230 modulo 11 is 10, which no single check digit matches. An identifier
    // is wanted exactly when the spouse is chosen: a missing one is reported then, a present one
    // otherwise.
    const struct {
        bool m;
        QString id;
        QStringList oczekiwane;
    } przypadki[] = {
        {true, QStringLiteral("44051401359"), {}}, // valid PESEL
        {true, QStringLiteral("5260250274"), {}},  // valid NIP
        {true, QStringLiteral("1234567890"), {nieRozpoznany}},
        {true, {}, {brak}},
        {false, QStringLiteral("44051401359"), {niepotrzebnie}},
        {false, {}, {}},
    };
    for (const auto& p : przypadki) {
        // Without the spouse the whole choice is emptied, so neither person is marked as the one
        // whose form the PIT/D goes with.
        if (p.m)
            m->SetValue(true);
        else
            R->PIT36PIT37_ZalacznikPITDDolacza->SetEmpty(true);
        if (p.id.isEmpty())
            id->SetEmpty(true);
        else
            id->SetValue(p.id);
        Przelicz(R);
        for (const QString& k : {nieRozpoznany, brak, niepotrzebnie})
            EXPECT_EQ(Zawiera(id, k), p.oczekiwane.contains(k))
                << p.m << " " << p.id.toStdString() << ": " << k.toStdString();
    }
}

TEST_F(RoadIdent, StatementsThatExcludeEachOther) {
    auto* a = R->DodatkoweInformacje->GetDodatkoweInformacje(kdPod);
    // The two flags say whether the finding also appears on a PIT-37 and on a PIT-36S. An ordinary
    // PIT-36 reports all three pairs, a PIT-36S only the exchange differences, and a PIT-37 none
    // of them.
    const struct {
        const char* opis;
        TPFLogiczne *pierwszy, *drugi;
        QString tekst;
        bool naPIT37, naPIT36S;
    } przypadki[] = {
        {"exemption years", a->PIT36_InfDodat_RokZwolnienieArt44Ust7a,
         a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a, QStringLiteral("Można zaznaczyć tylko jeden z nich."),
         false, false},
        {"exchange differences", a->PIT36_WybMetUstalRoznKursArt14bUst2,
         a->PIT36_RezygnZeStosUstalRoznKursArt14bUst2, QStringLiteral("Zaznaczono jednocześnie poz."), false,
         true},
        {"advances", a->PIT36_WybrKwartSposWplacZalArt44Ust3g, a->PIT36_WybWplacZalFormUproszczonArt44Ust6b,
         QStringLiteral("E-wysyłka nie pozwala wypełnić jednocześnie"), false, false},
    };
    for (const auto& p : przypadki) {
        p.pierwszy->SetValue(true);
        p.drugi->SetValue(true);
        // 360 is this loop's own mark for a PIT-36S. The kind of return and the kind of PIT-36 are
        // two separate choices, and both are set on each pass because the 360 pass leaves PIT-36S
        // marked when the next pair begins.
        for (int wariant : {36, 37, 360}) {
            if (wariant == 37)
                R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
            else
                R->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
            if (wariant == 360)
                R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
            else
                R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
            Przelicz(R);
            const bool oczekiwany =
                wariant == 36 || (wariant == 37 && p.naPIT37) || (wariant == 360 && p.naPIT36S);
            // Only the second box of a pair is searched, so the order of the two boxes in the
            // table matters.
            EXPECT_EQ(Zawiera(p.drugi, p.tekst), oczekiwany) << p.opis << " " << wariant;
        }
        // Both marks are removed so that the next pair is calculated alone on the same return.
        p.pierwszy->SetValue(false);
        p.drugi->SetValue(false);
    }
}

// The mark stays set while the return changes its kind, and the message follows: an ordinary
// PIT-36 names both PIT/B and PIT/DS as absent, a PIT-36S names PIT/B alone, and a PIT-37 brings
// no such finding.
TEST_F(RoadIdent, BooksStatementWithoutBusinessAnnexes) {
    auto* k = R->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PIT36_WybProwadzKsiagRachArt24aUst5;
    k->SetValue(true);
    Przelicz(R);
    EXPECT_TRUE(
        Zawiera(k, QStringLiteral("dla podatnika nie dołączono żadnego z załączników PIT/B i PIT/DS")));
    R->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(R);
    EXPECT_TRUE(Zawiera(k, QStringLiteral("a do zeznania nie dołączono załącznika PIT/B.")));
    R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    Przelicz(R);
    EXPECT_FALSE(Zawiera(k, QStringLiteral("Zaznaczono kwadrat w poz.")));
}

TEST_F(RoadIdent, TaxOfficeSynchronisedAndRequiredInCheckAllMode) {
    auto* us = R->UrzadSkarbowy;
    ASSERT_NE(us->KodUS, nullptr);
    EXPECT_EQ(us->GetContextData().toStdString(), "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}");
    Przelicz(R);
    // No person marks its office for the joint return: the box follows its like boxes.
    EXPECT_TRUE(us->Synchronization());
    const QString brak = QStringLiteral("Nie podano urzędu, do którego jest adresowane zeznanie.");
    EXPECT_TRUE(Zawiera(us, brak));
    us->SetValue(QStringLiteral("Urząd Skarbowy Warszawa-Bemowo"));
    Przelicz(R);
    EXPECT_FALSE(Zawiera(us, brak));
    us->SetEmpty(true);
    // The box is empty again, as it was when the finding appeared earlier in the test. The only
    // difference is this mode, so its absence now shows that a missing office is reported in
    // check-all mode alone.
    R->GlobalSettings()->SetCheckAllErrors(false);
    Przelicz(R);
    EXPECT_FALSE(Zawiera(us, brak));
}

TEST(RoadIdentPersons, IdentificationRulesOfTheReturn) {
    TRejestrSuity rejestr;
    // Addresses are typed before the first calculation: the year's address synchroniser would give the
    // return the person's record then.
    RejestrujKlasyPIT36PIT37();
    const QString nip = QStringLiteral("przedsiębiorstwa w spadku");
    const QString kod = QStringLiteral("Wpisano niepoprawny kod pocztowy.");
    const QString daneMalzonka = QStringLiteral("Wpisano dane małżonka");
    {
        TZestawFormularzy* z = TZestawFormularzy::Create(rroPodatnika);
        auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        // Check-all mode is switched on by hand, because this set does not come from the fixture.
        r->GlobalSettings()->SetCheckAllErrors(true);
        r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        auto* id = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdPod)
                       ->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
        // On a PIT-36S a valid PESEL is reported and a NIP is not. Both go into the same box in
        // turn, so the finding also has to disappear again.
        for (const auto& [numer, blad] : {std::pair{"44051401359", true}, std::pair{"5260250274", false}}) {
            id->SetValue(QString::fromLatin1(numer));
            r->GlobalSettings()->PerformCalculations();
            EXPECT_EQ(RoadIdent::Zawiera(id, nip), blad) << numer;
        }
        // Individual: a spouse's surname is reported and the spouse's boxes are not required.
        r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        auto* d2 = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal);
        d2->Nazwisko->SetValue(QStringLiteral("Nowak"));
        r->GlobalSettings()->PerformCalculations();
        EXPECT_TRUE(RoadIdent::Zawiera(d2->Nazwisko, daneMalzonka));
        EXPECT_FALSE(d2->PierwszeImie->GetRequired());
        z->Free();
    }
    {
        // A joint return with a deceased spouse. The postal code is tested on the spouse's Polish
        // address: "00-95" is one digit short, "00-950" passes, and an empty code is not called
        // incorrect. The spouse's death does not lift the requirement to give a first name.
        TZestawFormularzy* z = TZestawFormularzy::Create(rroMalzonkowRazem);
        auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
        r->GlobalSettings()->SetCheckAllErrors(true);
        r->PIT36PIT37_SposOpodatkowania->SetMalzonekZmarl(true);
        auto* a = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal)->AdresZamieszkania;
        a->Kraj->SetValue(QStringLiteral("polska"));
        const struct {
            const char* kod;
            bool blad;
        } przypadki[] = {{"00-95", true}, {"00-950", false}, {"", false}};
        for (const auto& p : przypadki) {
            a->KodPocztowy->SetValue(QString::fromLatin1(p.kod));
            r->GlobalSettings()->PerformCalculations();
            EXPECT_EQ(RoadIdent::Zawiera(a->KodPocztowy, kod), p.blad) << p.kod;
        }
        EXPECT_TRUE(
            r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal)->PierwszeImie->GetRequired());
        z->Free();
    }
}

// The mark is right exactly when the foreign pension is the only income: 12000 of pension alone
// needs it, and 5000 of pay beside the pension makes it superfluous. Each of the two mistakes has
// its own message, and a correct row must bring neither.
TEST_F(RoadIdent, OnlyForeignPensionStatement) {
    auto* box =
        R->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)->PIT36_InfDodat_PrzychWylacznieZEmerZagr;
    auto* emer =
        R->DochodyInneZrodla->Pozycja(kdPod)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla;
    auto* sp = R->DochodyStosunekPracy->Pozycja(kdPod)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
    const QString niepotrzebnie = QStringLiteral("Niepotrzebnie zaznaczono kwadrat w poz.");
    const QString nieZaznaczono = QStringLiteral("Nie zaznaczono kwadratu w poz.");
    const struct {
        bool zaznaczony, praca;
        QString oczekiwany;
    } przypadki[] = {
        {true, false, {}}, {true, true, niepotrzebnie}, {false, false, nieZaznaczono}, {false, true, {}}};
    for (const auto& p : przypadki) {
        emer->SetValue(Currency::FromDouble(12000));
        emer->SetCalcLockByUser(true); // typed: the box otherwise sums the (absent) PIT/ZG annexes
        // Pay left by an earlier row has to be emptied, since it would turn the next pension-only
        // row into a mixed one.
        if (p.praca)
            sp->SetValue(Currency::FromDouble(5000));
        else
            sp->SetEmpty(true);
        box->SetValue(p.zaznaczony);
        Przelicz(R);
        EXPECT_EQ(Zawiera(box, niepotrzebnie), p.oczekiwany == niepotrzebnie) << p.zaznaczony << p.praca;
        EXPECT_EQ(Zawiera(box, nieZaznaczono), p.oczekiwany == nieZaznaczono) << p.zaznaczony << p.praca;
    }
}

} // namespace road_ident_test
