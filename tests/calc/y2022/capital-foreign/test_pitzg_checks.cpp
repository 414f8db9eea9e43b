/*
 * Checks what a PIT/ZG annex reports and computes under a PIT-36, PIT-36S, PIT-38 or PIT-39
 * return. A test takes an annex from a return, types amounts or countries into it, runs the passes
 * with Przelicz or Wszystkie, and then reads the message text of single boxes. Messages belong to
 * the last pass, so a new edit counts only after another pass. Many checks ask which box carries a
 * message as much as whether it appears, because the rules put it on one chosen box and move it as
 * more boxes are filled.
 */
#include "pitzg_fixture.h"

#include "calc/framework/dictionary_module.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"

namespace pitzg_test {

class PitZgSprawdzenia : public PitZg {
protected:
    // The base setup runs first. The country dictionary is then filled only if it is empty, so
    // entries loaded earlier are neither mixed with these nor doubled.
    static void SetUpTestSuite() {
        PitZg::SetUpTestSuite();
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        if (kraje.Count() == 0)
            for (auto [kod, nazwa] : {std::pair{"DE", "NIEMCY"}, {"AD", "ANDORA"}, {"FR", "FRANCJA"}})
                new TDMKraj(&kraje, QString::fromLatin1(kod), QString::fromLatin1(nazwa));
    }
    // Counts how often the text occurs in all messages of the node taken together, so a test can
    // tell one message from a repeated one.
    static int Ile(TFormNode* n, const QString& t) { return int(Bledy(n).count(t)); }
    // A PIT/ZG under the PIT-38 or PIT-39 of a fresh set.
    TPITZG* NaZeznaniu(const char* pKlasa) {
        // The form is made from its class name, and its real type then selects the annex list. If
        // the form was not created or is neither of the two types, both casts give null and so
        // does the method, which is why callers assert on the result before using it.
        TZestawFormularzy* z = Zestaw();
        TFormularzKogoData* f = z->AddForm(QString::fromLatin1(pKlasa), kdPod);
        EXPECT_NE(f, nullptr);
        TFormulDataList* l = nullptr;
        if (auto* p38 = dynamic_cast<Ex2022::UPIT38::TPIT38*>(f)) l = p38->RycoZG;
        if (auto* p39 = dynamic_cast<Ex2022::UPIT39::TPIT39*>(f)) l = p39->PIT39_RycoZG;
        return l ? dynamic_cast<TPITZG*>(l->AddItem()) : nullptr;
    }
};

TEST_F(PitZgSprawdzenia, BoxesThePit36SLeavesEmpty) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    TPITZG* z = Dodaj(r);
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    TPITZG_Najem* n = z->PIT36->Najem;
    Wpisz(n->PITZG_BPodatekNajem, 10);
    Przelicz(zs);
    const QString t = QStringLiteral("Dołączono PIT/ZG do PIT-36S i wypełniono poz. ");
    TFormNode* przych = n->PITZG_BPodatekNajem;
    EXPECT_EQ(Ile(przych, t), 1) << Bledy(przych).toStdString();
    // The search covers the whole message text of the box. A comma and space would mean a second
    // box number in the list.
    EXPECT_FALSE(Bledy(przych).contains(u", ")) << "only its own number";
    Wpisz(n->PITZG_ADochodNajem->PITZG_ppAPrzychNajem, 50);
    Przelicz(zs);
    // With the revenue box filled too, the single message moves to this box, and the tax box that
    // carried it before must lose it.
    TFormNode* pierwszy = n->PITZG_ADochodNajem->PITZG_ppAPrzychNajem;
    EXPECT_EQ(Ile(pierwszy, t), 1);
    EXPECT_GE(Bledy(pierwszy).count(u", "), 2) << Bledy(pierwszy).toStdString();
    EXPECT_FALSE(Zawiera(przych, t));
}

// Each column holds 70000, so neither is over the limit alone but the sum of 140000 is. The
// message belongs on the last filled box of the group, here b, and names the boxes joined by " i
// ".
TEST_F(PitZgSprawdzenia, FiftyPercentCostLimitOverBothColumns) {
    TPITZG* z = AneksPIT36();
    TPITZG_StosunekPracy* sp = z->PIT36->StosunekPracy;
    TKwota2Nieujemna* a = sp->PITZG_ADochodSP->PITZG_ppASPZAutors50Proc->KosztySP50Proc;
    TKwota2Nieujemna* b = sp->PITZG_BDochodSP->PITZG_ppBSPZAutors50Proc->KosztySP50Proc;
    Wpisz(a, 70000);
    Wpisz(b, 70000);
    Przelicz(z);
    EXPECT_TRUE(Zawiera(b, " i ")) << Bledy(b).toStdString();
    EXPECT_TRUE(Zawiera(b, "art. 22 ust. 9 pkt 3 ustawy - wpisane kwoty mogą pozostać w poz. "));
    EXPECT_FALSE(Zawiera(a, "Przekroczono limit"));
    TKwota2Nieujemna* prawa = z->PIT36->Prawa->PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa50Proc;
    Wpisz(prawa, 10);
    Przelicz(z);
    EXPECT_FALSE(Zawiera(b, "Przekroczono limit"));
    EXPECT_TRUE(Zawiera(prawa, "pkt 1-3 ustawy - wpisane kwoty mogą pozostać w poz. "))
        << Bledy(prawa).toStdString();
}

TEST_F(PitZgSprawdzenia, PartC1UnderAPit38) {
    TPITZG* z = NaZeznaniu("TPIT38");
    ASSERT_NE(z, nullptr);
    TDochodyZG_PIT36* c = z->PIT36;
    Wpisz(c->DG->PITZG_APrzychDGArt27Ust8, 500);
    Przelicz(z);
    EXPECT_EQ(Odczyt(c->PITZG_RazemPrzychArt27Ust8), 500);
    EXPECT_TRUE(Zawiera(c->PITZG_RazemPrzychArt27Ust8,
                        "załącznik PIT/ZG dołącza się do zeznania PIT-36 lub PIT-36S"));
    // The typed box stays free of the message, which stands on the total computed from it.
    EXPECT_FALSE(Zawiera(c->DG->PITZG_APrzychDGArt27Ust8, "część C.1"));
    // Once the tax of 30 is typed, the message moves from the revenue total to the total of tax
    // paid abroad, so it is still shown in one place.
    Wpisz(c->DG->PITZG_BPodatekDG, 30);
    Przelicz(z);
    EXPECT_TRUE(Zawiera(c->PITZG_RazemPodatekZaplaconyZaGranica, "część C.1"))
        << Bledy(c->PITZG_RazemPodatekZaplaconyZaGranica).toStdString();
    EXPECT_FALSE(Zawiera(c->PITZG_RazemPrzychArt27Ust8, "część C.1"));
    // The PIT-38's own part is asked for.
    Wszystkie(z);
    EXPECT_TRUE(Zawiera(z->PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery, "Nie wypełniono części"));
}

TEST_F(PitZgSprawdzenia, CountryNameCodeAndDuplicates) {
    TZestawFormularzy* zs = Zestaw();
    TPITSkala* r = Zeznanie(zs, true);
    TPITZG* z1 = Dodaj(r);
    TPITZG* z2 = Dodaj(r);
    TPITZG* z3 = Dodaj(r);
    // The first two names differ only in the case of plain Latin letters and count as the same
    // country. Both annexes get the message, not just the later one.
    z1->Panstwo->SetValue(QStringLiteral("NIEMCY"));
    z2->Panstwo->SetValue(QStringLiteral("niemcy"));
    z3->Panstwo->SetValue(QStringLiteral("polska"));
    Wszystkie(zs);
    const QString dup = QStringLiteral("Istnieje już PIT/ZG podatnika załączony do PIT-36 z taką samą nazwą");
    EXPECT_TRUE(Zawiera(z1->Panstwo, dup)) << Bledy(z1->Panstwo).toStdString();
    EXPECT_TRUE(Zawiera(z2->Panstwo, dup));
    EXPECT_FALSE(Zawiera(z3->Panstwo, dup));
    EXPECT_TRUE(Zawiera(z3->Panstwo, "Wpisano kraj \"Polska\""));
    EXPECT_TRUE(Zawiera(z3->Panstwo, "nie została odnaleziona"));
    EXPECT_TRUE(Zawiera(z3->PITZG_KodKraju, "Nie podano kodu kraju."));
    // The code was never typed: it comes from the name through the dictionary filled in
    // SetUpTestSuite.
    EXPECT_EQ(z1->PITZG_KodKraju->GetValue(), "DE");
    // Names that differ in the case of a Polish letter are not the same.
    z1->Panstwo->SetValue(QStringLiteral("ŚWIAT"));
    z2->Panstwo->SetValue(QStringLiteral("śWIAT"));
    Wszystkie(zs);
    EXPECT_FALSE(Zawiera(z1->Panstwo, dup));
    // A typed code that disagrees with the typed name.
    z3->Panstwo->SetValue(QStringLiteral("Niemcy"));
    // The locks keep the typed name and code from being recalculated. Without them the code could
    // be derived from the name, as DE was for the first annex, and there would be no conflict to
    // report.
    z3->Panstwo->SetCalcLockByUser(true);
    z3->PITZG_KodKraju->SetValue(QStringLiteral("FR"));
    z3->PITZG_KodKraju->SetCalcLockByUser(true);
    Wszystkie(zs);
    EXPECT_TRUE(Zawiera(z3->PITZG_KodKraju, "Brak spójności danych kod kraju i nazwa państwa"))
        << Bledy(z3->PITZG_KodKraju).toStdString();
    EXPECT_EQ(z3->Panstwo->GetValue(), "Niemcy");
}

TEST_F(PitZgSprawdzenia, Pit39AsksForEveryAmountOfItsPart) {
    TPITZG* z = NaZeznaniu("TPIT39");
    ASSERT_NE(z, nullptr);
    // Nothing has been typed, so each message below comes from an empty box.
    Wszystkie(z);
    TPITZG_DochodNieruchomosci* n = z->PIT39->PITZG_DochodNieruchomosci;
    EXPECT_TRUE(Zawiera(n->PITZG_ppBSumaOdpisowAmort, "Nie podano sumy odpisów amortyzacyjnych."));
    EXPECT_TRUE(Zawiera(n->PITZG_ppBPrzychNieruchomosci, "Nie podano kwoty przychodu z zagranicy."));
    EXPECT_TRUE(
        Zawiera(z->PIT39->PITZG_PodatekNieruchomosci, "Nie podano kwoty podatku zapłaconego za granicą."));
    // Part C.4 on another return.
    TPITZG* zg = AneksPIT36();
    // Unlike part C.1 above, the message here stands on the typed box itself.
    Wpisz(zg->PIT39->PITZG_DochodNieruchomosci->PITZG_ppBKosztyNieruchomosci, 5);
    Przelicz(zg);
    EXPECT_TRUE(Zawiera(zg->PIT39->PITZG_DochodNieruchomosci->PITZG_ppBKosztyNieruchomosci,
                        "dołącza się do zeznania PIT-39."));
}

} // namespace pitzg_test
