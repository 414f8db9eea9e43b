/*
 * Checks how the annex lists of a PIT-36L accept, refuse, count, save and reload their items. Each
 * test builds its own form set with Zestaw and puts a form in it, so no annex leaks between tests.
 * A refusal shows as a null from AddItem or a false from RemoveItem, and the list then holds the
 * code and the text of that last attempt. Count fields and flags are read after a recalculation,
 * because they are expected to follow the lists at that point. The reload tests go through a
 * pugixml document in memory and compare the copy with the source.
 */
#include "pit36l_fixture.h"

#include <QRegularExpression>

namespace pit36l_test {

TEST_F(PIT36LTest, AnnexListsRefuseAsTheReturnRequires) {
    TPIT36L* f = PIT36L(Zestaw());
    EXPECT_EQ(f->PIT36L_RycoZ->AddItem(), nullptr);
    // The duplicate PIT/Z in the reload test below is reported with the same code 2, so the
    // message is what tells a missing PIT/B from a second PIT/Z.
    EXPECT_EQ(f->PIT36L_RycoZ->LastError(), 2);
    EXPECT_EQ(f->PIT36L_RycoZ->LastErrorMessage(),
              QStringLiteral("Przed dodaniem załącznika PIT/Z należy dodać załącznik PIT/B."));
    EXPECT_EQ(f->PIT36L_RycoBR->AddItem(), nullptr);
    EXPECT_EQ(f->PIT36L_RycoBR->LastErrorMessage(),
              QStringLiteral("Przed dodaniem załącznika PIT/BR należy dodać załącznik PIT/B."));
    // One PIT/B lifts both refusals, and the same list objects must now accept what they turned
    // down above.
    DodajB(f, 100, 0);
    ASSERT_NE(f->PIT36L_RycoZ->AddItem(), nullptr);
    // A successful add clears the earlier 2, so a caller can read LastError without remembering
    // older attempts.
    EXPECT_EQ(f->PIT36L_RycoZ->LastError(), 0);
    EXPECT_EQ(f->PIT36L_RycoZ->AddItem(), nullptr);
    EXPECT_EQ(f->PIT36L_RycoZ->LastErrorMessage(),
              QStringLiteral("Możliwe jest dodanie tylko jednego załącznika PIT/Z."));
    ASSERT_NE(f->PIT36L_RycoBR->AddItem(), nullptr);
    // The only PIT/B stays while a PIT/Z exists (its message wins over the PIT/BR one).
    EXPECT_FALSE(f->PIT36L_RycoB->RemoveItem(0));
    EXPECT_EQ(f->PIT36L_RycoB->LastErrorMessage(),
              QStringLiteral("Załącznik PIT/Z nie może istnieć bez załącznika PIT/B."));
    EXPECT_EQ(f->PIT36L_RycoB->Count(), 1);
    // With a second PIT/B the count goes from 2 back to 1, and the removal passes although PIT/Z
    // and PIT/BR still exist: the rule protects the last PIT/B, not a particular one.
    DodajB(f, 100, 0);
    EXPECT_TRUE(f->PIT36L_RycoB->RemoveItem(0));
    EXPECT_EQ(f->PIT36L_RycoB->Count(), 1);
}

TEST_F(PIT36LTest, AnnexCountsAndTheirMessages) {
    TPIT36L* f = PIT36L(Zestaw());
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_TRUE(f->PIT36L_IloscPITZ->GetEmpty());
    // A typed count without an annex.
    f->PIT36L_IloscPITZ->SetValue(1);
    // The lock keeps the typed 1 through the recalculation, so the check has a number to hold
    // against zero annexes.
    f->PIT36L_IloscPITZ->SetCalcLockByUser(true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_TRUE(
        Zawiera(f->PIT36L_IloscPITZ, QStringLiteral("faktycznie nie załączono do zestawu załącznika PIT/Z")));
    DodajB(f, 100, 0);
    f->PIT36L_RycoZ->AddItem();
    // The lock from above still holds, so 2 now stands against one real annex and a different
    // message is due.
    f->PIT36L_IloscPITZ->SetValue(2);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_TRUE(Zawiera(f->PIT36L_IloscPITZ, QStringLiteral("wpisano 2. Można załączyć tylko jeden PIT/Z.")));
    // The S variant neither counts nor checks PIT/DS.
    NaS(f, true);
    // No lock is set here and no PIT/DS was added, so a surviving 3 shows that the calculation
    // leaves the field alone.
    f->PIT36L_IloscPITDS->SetValue(3);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(f->PIT36L_IloscPITDS->GetValue(), 3);
    EXPECT_TRUE(Teksty(f->PIT36L_IloscPITDS).isEmpty());
}

// Every annex kind saves, reloads into its list and saves again identically.
TEST_F(PIT36LTest, SavedReturnWithEveryAnnexKindReloadsIdentically) {
    TZestawFormularzy* z = Zestaw();
    TPIT36L* f = PIT36L(z);
    // PIT/B goes in before the loop, because PIT/Z and PIT/BR refuse to be added without one.
    DodajB(f, 30000, 10000);
    DodajB(f, 5000, 1000);
    const QList<TFormulDataList*> listy = {
        f->PIT36L_RycoZ,  f->PIT36L_RycoZG, f->PIT36L_RycoO,   f->ORDZUy,         f->USPWy,
        f->PIT36L_RycoDS, f->PIT36L_RycoBR, f->PIT36L_RycoMIT, f->PIT36L_RycoNZI, f->PIT36L_RycoPM,
        f->PIT36L_RycoIP, f->PIT36L_RycoSE, f->PIT36L_RycoWZ};
    for (TFormulDataList* l : listy)
        EXPECT_NE(l->AddItem(), nullptr)
            << l->ClassName().toStdString() << " " << l->LastErrorMessage().toStdString();
    Wpisz(f->PIT36L_pp1SkladkiZUS, 1200);
    // Both sets are recalculated before they are saved, so the two texts compare calculated values
    // with calculated values.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    PrzeliczBezSprawdzaniaWszystkiego(kopia);
    pugi::xml_document znow;
    kopia->SaveToDocument(znow);
    const QStringList a = QString::fromStdString(Tekst(doc)).split(u'\n');
    const QStringList b = QString::fromStdString(Tekst(znow)).split(u'\n');
    // Equal sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(a.size(), b.size());
    // A choice set by a calculation is saved as typed after a reload (the choice boxes' own loading);
    // every other difference counts.
    static const QRegularExpression autor(QStringLiteral(" lastupdateby=\"[0-9]\""));
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            // The attribute is stripped from copies, as both lists are const, and just where lines
            // differ. The assertion ends the test at the first real difference.
            ASSERT_EQ(QString(a[i]).remove(autor).toStdString(), QString(b[i]).remove(autor).toStdString())
                << "line " << i;
        }
    TPIT36L* g = PIT36LZestawu(kopia);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PIT36L_RycoB->Count(), 2);
    EXPECT_EQ(g->PIT36L_RycoSE->Count(), 1);
    EXPECT_EQ(g->PIT36L_RycoWZ->Count(), 1);
    EXPECT_EQ(g->PIT36L_RycoZ->Count(), 1);
    // An empty list of rejects means that the PIT/B rule did not turn away any dependent annex
    // during loading.
    EXPECT_TRUE(g->OdrzuconeZalaczniki().isEmpty());
    EXPECT_EQ(g->PIT36L_DochodDG->GetValue(), f->PIT36L_DochodDG->GetValue());
    EXPECT_EQ(g->ORDZUy->Count(), 1);
    EXPECT_TRUE(g->IsKorekta());
}

// A second PIT/Z in a saved file is refused on reload and reported.
TEST_F(PIT36LTest, RefusedAnnexOnReloadIsReported) {
    TZestawFormularzy* z = Zestaw();
    TPIT36L* f = PIT36L(z);
    DodajB(f, 100, 0);
    f->PIT36L_RycoZ->AddItem();
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    // find_node searches depth first and returns an empty node when nothing matches, which the
    // assertion below catches before parent() is used.
    pugi::xml_node pitz = doc.find_node([](pugi::xml_node n) { return std::string(n.name()) == "TPITZ"; });
    ASSERT_TRUE(pitz);
    // The copy is made in the XML because AddItem would refuse a second PIT/Z.
    pitz.parent().append_copy(pitz);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    TPIT36L* g = PIT36LZestawu(kopia);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PIT36L_RycoZ->Count(), 1);
    // The size is asserted before element 0 is read.
    ASSERT_EQ(g->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(g->OdrzuconeZalaczniki()[0].Klasa, QStringLiteral("TPITZ"));
    EXPECT_EQ(g->OdrzuconeZalaczniki()[0].Kod, 2);
}

TEST_F(PIT36LTest, ExemptionFlagFollowsPITZ) {
    TPIT36L* f = PIT36L(Zestaw());
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_FALSE(f->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->GetValue());
    // PIT/B is needed for the PIT/Z to be accepted; the flag then turns true at the next
    // recalculation.
    DodajB(f, 100, 0);
    f->PIT36L_RycoZ->AddItem();
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_TRUE(f->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->GetValue());
}

} // namespace pit36l_test
