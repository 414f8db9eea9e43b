/*
 * Checks the TPITDZ child information: numbering of further informations, findings on missing,
 * repeated or contradictory child data, and what loading does with list elements that do not
 * belong. A first information sits in the set, while further ones sit in its PITDZy list and take
 * their number, purpose and signer from it on recalculation. Findings that ask for missing data
 * are read after Przelicz(z, true), the others mostly after PrzeliczBezSprawdzaniaWszystkiego. The
 * loading test edits the saved XML directly, because AddPITDZ refuses to build such a structure.
 */
#include "calc/y2022/capital-foreign/nip7_nested_lists.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pitdz.h"
#include "calc/y2022/formset/identification_new.h"
#include "stmtb_fixture.h"

namespace stmtb_test {

namespace {

// Adds a first information and sets its PITDZGlow mark. A null result from Dodaj is handed back
// without being dereferenced, so the caller sees the failure.
TPITDZ* Pierwsza(TZestawFormularzy* z, TKogoDane pKogo = kdPod) {
    auto* f = Dodaj<TPITDZ>(z, QStringLiteral("TPITDZ"), pKogo);
    if (f) f->PITDZGlow->SetValue(true);
    return f;
}

// The index i is zero-based and picks the child section; the tests here use sections 0 to 3.
void Dziecko(TPITDZ* f, int i, const QString& pPesel) {
    f->PITDZ_DaneIdentyfikacyjneDziecka[i]->PITDZ_PESELDziecka->SetValue(pPesel);
}

const QString kPowtorzenie =
    QStringLiteral("Podane dane identyfikacyjne dziecka powielają się z danymi wykazanymi w "
                   "innej sekcji lub/i na innym PIT-DZ podatnika Popraw wprowadzone dane!");

} // namespace

TEST_F(Stmtb, PITDZNumbersFurtherInformationsAndCopiesPurposeAndSigner) {
    TZestawFormularzy* z = Zestaw();
    TPITDZ* f = Pierwsza(z);
    TPITDZ* d2 = f->PITDZy->AddPITDZ();
    TPITDZ* d3 = f->PITDZy->AddPITDZ();
    ASSERT_NE(d3, nullptr);
    f->PITDZ_ImieNazwisPodpisUprawnZaPodatn->SetValue(QStringLiteral("Anna Nowak"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITDZ_NrInformacji->GetValue(), 1);
    EXPECT_TRUE(d2->DalszaInformacja());
    EXPECT_EQ(d2->PITDZ_NrInformacji->GetValue(), 2);
    EXPECT_EQ(d3->PITDZ_NrInformacji->GetValue(), 3);
    // The name was typed on the first information only, so finding it on d2 proves that the
    // recalculation copied it down.
    EXPECT_EQ(d2->PITDZ_ImieNazwisPodpisUprawnZaPodatn->GetValue(), QStringLiteral("Anna Nowak"));
    // An ORD-ZU makes the first information a correction; the further ones follow.
    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PITDZ_CelZlozInform->KorektaZeznania->GetValue());
    EXPECT_TRUE(d2->PITDZ_CelZlozInform->KorektaZeznania->GetValue());
    // A further information takes nothing in its own lists.
    EXPECT_EQ(d2->PITDZy->AddPITDZ(), nullptr);
    EXPECT_EQ(d2->ORDZUy->AddItem(), nullptr);
    // Index 0 is d2, the second information. With it gone, d3 moves up and its number falls from 3
    // to 2 at the next recalculation; d2 is not used again after this.
    ASSERT_TRUE(f->PITDZy->RemoveItem(0));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d3->PITDZ_NrInformacji->GetValue(), 2);
}

TEST_F(Stmtb, PITDZChildrenCountFindings) {
    TZestawFormularzy* z = Zestaw();
    TPITDZ* f = Pierwsza(z);
    TPITDZ* d = f->PITDZy->AddPITDZ();
    // The arguments run from 1521010101 to 1521010103, so the three children differ and no
    // repetition finding gets in the way.
    for (int i = 0; i < 3; ++i)
        Dziecko(f, i, Pesel(QStringLiteral("1521010%1").arg(i + 101)));
    Przelicz(z, true);
    TFormNode* p1 = f->PITDZ_DaneIdentyfikacyjneDziecka[0]->PITDZ_PESELDziecka;
    // Three children are one short of the four needed. The finding is attached to the PESEL box of
    // the first child section, not to the empty fourth one.
    EXPECT_TRUE(MaKomunikat(p1, QStringLiteral("Nie podano informacji o czworgu dzieciach."), errLow));
    TFormNode* q1 = d->PITDZ_DaneIdentyfikacyjneDziecka[0]->PITDZ_PESELDziecka;
    const QString zadne = QStringLiteral("Nie podano informacji o żadnym dziecku.");
    // A further information without children gets its own finding, even though the first
    // information already lists three.
    EXPECT_TRUE(MaKomunikat(q1, zadne, errLow));
    // The child on d is the fourth in total, 3 + 1, and its PESEL box must now carry no text at
    // all. The PESEL differs from the three above to avoid a repetition.
    Dziecko(d, 0, Pesel(QStringLiteral("1521010201")));
    Przelicz(z, true);
    EXPECT_TRUE(Teksty(q1).isEmpty()) << Teksty(q1).join("|").toStdString();
    // Without a PESEL a child needs a first name, a surname and a date of birth.
    auto* s = d->PITDZ_DaneIdentyfikacyjneDziecka[1];
    // Name and surname are filled and the PESEL is left empty, so the date of birth is the one
    // item still missing and its box takes the finding.
    s->PITDZ_ImieDziecka->SetValue(QStringLiteral("Ola"));
    s->PITDZ_NazwiskoDziecka->SetValue(QStringLiteral("Nowak"));
    Przelicz(z, true);
    EXPECT_TRUE(
        MaKomunikat(s->PITDZ_DataUrDziecka, QStringLiteral("Nie podano daty urodzenia dziecka."), errLow));
}

TEST_F(Stmtb, PITDZRepeatedChildrenAreFoundAcrossAllInformationsOfThePerson) {
    TZestawFormularzy* z = Zestaw();
    TPITDZ* f = Pierwsza(z);
    TPITDZ* d2 = f->PITDZy->AddPITDZ();
    TPITDZ* d3 = f->PITDZy->AddPITDZ();
    const QString a = Pesel(QStringLiteral("1521010101")), b = Pesel(QStringLiteral("1521010102"));
    // Two kinds of repetition are set up: a appears twice within one information, and b appears in
    // two further informations at different section indexes, 2 and 3.
    Dziecko(f, 0, a);
    Dziecko(f, 1, a);
    Dziecko(d2, 2, b);
    Dziecko(d3, 3, b);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Both sides of a repetition must be reported, not just the later one, so four boxes are
    // checked. The casts give the braced list the single element type TFormNode*.
    for (TFormNode* n :
         {static_cast<TFormNode*>(f->PITDZ_DaneIdentyfikacyjneDziecka[0]->PITDZ_PESELDziecka),
          static_cast<TFormNode*>(f->PITDZ_DaneIdentyfikacyjneDziecka[1]->PITDZ_PESELDziecka),
          static_cast<TFormNode*>(d2->PITDZ_DaneIdentyfikacyjneDziecka[2]->PITDZ_PESELDziecka),
          static_cast<TFormNode*>(d3->PITDZ_DaneIdentyfikacyjneDziecka[3]->PITDZ_PESELDziecka)})
        EXPECT_TRUE(MaKomunikat(n, kPowtorzenie, errHigh));
    // Another person's child with the same PESEL is no repetition.
    TZestawFormularzy* r = Zestaw(rroMalzonkowOsobno);
    TPITDZ* p = Pierwsza(r, kdPod);
    TPITDZ* m = Pierwsza(r, kdMal);
    Dziecko(p, 0, a);
    Dziecko(m, 0, a);
    PrzeliczBezSprawdzaniaWszystkiego(r);
    EXPECT_FALSE(Teksty(p->PITDZ_DaneIdentyfikacyjneDziecka[0]->PITDZ_PESELDziecka).contains(kPowtorzenie));
}

TEST_F(Stmtb, PITDZDateOfBirthFromPESELAndTheYearCheck) {
    TZestawFormularzy* z = Zestaw();
    TPITDZ* f = Pierwsza(z);
    auto* s = f->PITDZ_DaneIdentyfikacyjneDziecka[0];
    // The first six digits are 15 21 01. A PESEL adds 20 to the month for births in the 2000s, so
    // month 21 means January.
    const QString pesel = Pesel(QStringLiteral("1521010101")); // 2015-01-01
    s->PITDZ_PESELDziecka->SetValue(pesel);
    // This date contradicts the PESEL on purpose. The derived date below must still come from the
    // PESEL, and the mismatch is reported on the typed date's box.
    s->PITDZ_DataUrDziecka->SetDate(QDate(2023, 2, 2));
    Przelicz(z, true);
    EXPECT_EQ(s->PITDZ_DefDataUrodzeniaDziecka->GetDate(), QDate(2015, 1, 1));
    EXPECT_TRUE(
        MaKomunikat(s->PITDZ_DataUrDziecka,
                    QStringLiteral("Data urodzenia dziecka i numer PESEL podany w poz. %1 są niezgodne.")
                        .arg(s->PITDZ_PESELDziecka->NumerPola()),
                    errLow));
    const QString pozniej =
        QStringLiteral("Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który "
                       "dokonywane jest rozliczenie; ulga dla rodzin 4+ dotyczy dzieci urodzonych "
                       "\"przed rokiem podatkowym\" lub \"w trakcie roku podatkowego\".");
    // The typed date lies in 2023, yet the finding about the year is not expected on it while the
    // PESEL gives 2015.
    EXPECT_FALSE(Teksty(s->PITDZ_DataUrDziecka).contains(pozniej));
    // Born in 2023 by the PESEL alone: the finding goes to the PESEL box.
    s->PITDZ_DataUrDziecka->SetEmpty(true);
    // The digits 23 21 01 read as 1 January 2023, which is after the tax year. The typed date had
    // to be emptied first so that the PESEL is the only source of the birth date.
    s->PITDZ_PESELDziecka->SetValue(Pesel(QStringLiteral("2321010101")));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(s->PITDZ_PESELDziecka, pozniej, errMid));
}

TEST_F(Stmtb, PITDZNextToAReturnIsNotNeeded) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITDZ* f = Pierwsza(z, kdMal);
    // The return goes to kdMal, the same person as the PIT-DZ, since the finding concerns a spouse
    // who files a return as well. It is attached to the form itself, not to one of its boxes.
    auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdMal));
    ASSERT_NE(r, nullptr);
    z->InvalidateBranch();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(
        MaKomunikat(f,
                    QStringLiteral("Obowiązku złożenia informacji PIT-DZ nie ma małżonek, który za rok "
                                   "podatkowy, w którym korzysta z ulgi dla rodzin 4+ złożył zeznanie "
                                   "podatkowe. W tym przypadku informację o dzieciach uprawniających do ulgi "
                                   "małżonek wykazuje wyłącznie w składanym zeznaniu."),
                    errMid));
}

TEST_F(Stmtb, PITDZWithFurtherInformationsAndAStatementSurvivesSaveAndLoad) {
    TZestawFormularzy* z = Zestaw();
    TPITDZ* f = Pierwsza(z);
    TPITDZ* d2 = f->PITDZy->AddPITDZ();
    TPITDZ* d3 = f->PITDZy->AddPITDZ();
    auto* o = dynamic_cast<TORDZU*>(f->ORDZUy->AddORDZU());
    ASSERT_NE(o, nullptr);
    o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("Pominięto dziecko."));
    // The children go into sections 0, 1 and 2 of three different informations, so a value loaded
    // into the wrong form or section would show.
    Dziecko(f, 0, Pesel(QStringLiteral("1521010101")));
    Dziecko(d2, 1, Pesel(QStringLiteral("1521010102")));
    Dziecko(d3, 2, Pesel(QStringLiteral("1521010103")));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    // Further informations live in the PITDZy list of the first one, so three informations still
    // count as one form of the set.
    ASSERT_EQ(k->FormCount(), 1);
    auto* g = dynamic_cast<TPITDZ*>(k->FormAt(0));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->PITDZy->Count(), 2);
    ASSERT_EQ(g->ORDZUy->Count(), 1);
    // Item 1 of the list is the third information, because the list starts with number 2. Its ID,
    // number and child must match those of d3.
    auto* e3 = static_cast<TPITDZ*>(g->PITDZy->GetItem(1));
    EXPECT_EQ(e3->ID(), d3->ID());
    EXPECT_TRUE(e3->DalszaInformacja());
    EXPECT_EQ(e3->PITDZ_NrInformacji->GetValue(), 3);
    EXPECT_EQ(e3->PITDZ_DaneIdentyfikacyjneDziecka[2]->PITDZ_PESELDziecka->GetValue(),
              Pesel(QStringLiteral("1521010103")));
    EXPECT_EQ(static_cast<TORDZU*>(g->ORDZUy->GetItem(0))->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetValue(),
              QStringLiteral("Pominięto dziecko."));
    EXPECT_TRUE(e3->PITDZ_CelZlozInform->KorektaZeznania->GetValue());
    EXPECT_EQ(Xml(k), Xml(z));
}

TEST_F(Stmtb, PITDZElementsItsListsDoNotTakeAreReported) {
    TZestawFormularzy* z = Zestaw();
    TPITDZ* f = Pierwsza(z);
    // The list takes 99 further informations; the call after the loop is the hundredth and must
    // return null.
    for (int i = 0; i < 99; ++i)
        ASSERT_NE(f->PITDZy->AddPITDZ(), nullptr);
    EXPECT_EQ(f->PITDZy->AddPITDZ(), nullptr);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    pugi::xml_node lista =
        nip7_nested_lists::ElementDziecka(f, doc.document_element().child("TPITDZ"), f->PITDZy);
    ASSERT_TRUE(lista);
    // One further information too many, and a further information holding one of its own.
    pugi::xml_node zagniezdzony = lista.append_copy(lista.last_child());
    pugi::xml_node jego =
        nip7_nested_lists::ElementDziecka(f->PITDZy->GetItem(98), lista.first_child(), f->PITDZy);
    Q_UNUSED(zagniezdzony);
    Q_UNUSED(jego);
    pugi::xml_node pierwszy = lista.first_child();
    auto* d1 = static_cast<TPITDZ*>(f->PITDZy->GetItem(0));
    pugi::xml_node jegoLista = nip7_nested_lists::ElementDziecka(d1, pierwszy, d1->PITDZy);
    ASSERT_TRUE(jegoLista);
    // The first further information gets a copy of itself inside its own list, a nesting that
    // AddPITDZ refuses.
    jegoLista.append_copy(pierwszy);
    TZestawFormularzy* k = Zestaw();
    k->LoadFromNode(doc.document_element());
    auto* g = dynamic_cast<TPITDZ*>(k->FormAt(0));
    ASSERT_NE(g, nullptr);
    // Loading keeps the 99 entries that fit and drops the surplus ones, rather than rejecting the
    // whole form.
    EXPECT_EQ(g->PITDZy->Count(), 99);
    EXPECT_EQ(static_cast<TPITDZ*>(g->PITDZy->GetItem(0))->PITDZy->Count(), 0);
    // Rejections are listed in document order: the nested element sits inside the first entry and
    // so comes before the hundredth entry at the end of the list.
    ASSERT_EQ(k->OdrzuconeFormularze().size(), 2);
    EXPECT_EQ(k->OdrzuconeFormularze()[0].Powod,
              QStringLiteral("Do kolejnej informacji PIT-DZ nie można dołączać formularzy."));
    EXPECT_EQ(k->OdrzuconeFormularze()[1].Powod,
              QStringLiteral("Do informacji PIT-DZ można dołączyć najwyżej 99 kolejnych informacji."));
}

} // namespace stmtb_test
