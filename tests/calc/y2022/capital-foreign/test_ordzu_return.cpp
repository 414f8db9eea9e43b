/*
 * Saves form sets with ORD-ZU statements to XML, loads them into fresh sets and checks what comes
 * back, including annexes that loading refuses. A set is filled and calculated, written by
 * SaveToDocument, in two tests altered as a document, then read by LoadFromNode. A refused annex
 * does not stop the load: the return lists it in OdrzuconeZalaczniki with its class, code, reason
 * and saved person.
 */
#include "ordzu_fixture.h"

#include "calc/framework/identifier_checks.h"
#include "calc/y2022/annexes/uspw.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/identification_number.h"

#include <pugixml.hpp>
#include <sstream>

namespace test_ordzu_return {

using namespace ordzu_test;

namespace {

// Writes the set as one string without indentation or added line breaks, so that two sets can be
// compared whole with a plain equality.
std::string Tekst(TZestawFormularzy* z) {
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace

TEST_F(OrdZu, JointReturnWithStatementAndSlipSavesAndLoadsBackEqual) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = PIT37(z, true);
    const QString nip = Nip(QStringLiteral("526025027"));
    const QString pesel = Pesel(QStringLiteral("8808081234"));
    Wpisz(z, Dane(r, kdPod)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, nip);
    Wpisz(z, Dane(r, kdPod)->Nazwisko, QStringLiteral("Wiśniewski"));
    Wpisz(z, Dane(r, kdMal)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, pesel);
    Wpisz(z, Dane(r, kdMal)->Nazwisko, QStringLiteral("Wiśniewska"));
    TORDZU* o = Dodaj(r->ORDZUy);
    o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("Pominięto przychód z najmu."));
    auto* slip = dynamic_cast<TUSPW*>(r->USPWy->AddUSPW());
    ASSERT_NE(slip, nullptr);
    slip->USPW_Identyfikator->SetValue(nip);
    slip->USPW_TypIdentyfikatora->SetValue(QStringLiteral("N"));
    // Raw units are ten-thousandths: 1500500 is 150.05, which the loaded slip must spell out as
    // "sto pięćdziesiąt 05/100".
    slip->USPW_Kwota->SetValue(Currency::FromRaw(1500500));
    slip->USPW_FormaPlatnosci->PrzelewKwotyDoOrganuPodatk->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    ASSERT_TRUE(r->IsKorekta());
    ASSERT_EQ(Sekcja(o, kdMal)->ORDZU_NumerID->GetValue(), pesel);
    // The account number is not typed above, so it has to come from the calculation. Were it
    // empty, the comparison after loading would match two empty strings and prove nothing.
    ASSERT_FALSE(slip->USPW_NrRachunku->GetEmpty());

    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* kopia = Zestaw(rroMalzonkowRazem);
    kopia->LoadFromNode(doc.document_element());
    ASSERT_EQ(kopia->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(kopia->FormAt(0));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->OdrzuconeZalaczniki().isEmpty());
    // The correction mark, the footer and the other derived values are read after this
    // calculation, not straight from the loaded document.
    PrzeliczBezSprawdzaniaWszystkiego(kopia);
    ASSERT_EQ(w->ORDZUy->Count(), 1);
    ASSERT_EQ(w->USPWy->Count(), 1);
    auto* o2 = static_cast<TORDZU*>(w->ORDZUy->GetItem(0));
    auto* slip2 = static_cast<TUSPW*>(w->USPWy->GetItem(0));
    // IDs must survive the round trip. The comparison reads objects of the first set, which
    // therefore has to stay alive beside the copy.
    EXPECT_EQ(o2->ID(), o->ID());
    EXPECT_EQ(slip2->ID(), slip->ID());
    EXPECT_TRUE(w->IsKorekta());
    EXPECT_EQ(o2->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetValue(), "Pominięto przychód z najmu.");
    EXPECT_EQ(Sekcja(o2, kdPod)->ORDZU_NumerID->GetValue(), nip);
    EXPECT_EQ(Sekcja(o2, kdMal)->ORDZU_NumerID->GetValue(), pesel);
    EXPECT_EQ(Sekcja(o2, kdMal)->ORDZU_NazwaPelnaNazwisko->GetValue(), "Wiśniewska");
    EXPECT_EQ(o2->IdDaneDoStopk->GetValue(), o->IdDaneDoStopk->GetValue());
    EXPECT_EQ(slip2->USPW_NrRachunku->GetValue(), slip->USPW_NrRachunku->GetValue());
    EXPECT_EQ(slip2->USPW_NrRachunkuLubKwotaSlownie->GetValue(), "sto pięćdziesiąt 05/100");
    EXPECT_EQ(slip2->USPW_Okres->GetValue(), "22R");
    EXPECT_EQ(slip2->CzymJestemUSPW->Odcinek(), 1);
    // The statement still follows the return after loading.
    Wpisz(kopia, Dane(w, kdMal)->Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(Sekcja(o2, kdMal)->ORDZU_NazwaPelnaNazwisko->GetValue(), "Nowak");
    Wpisz(kopia, Dane(w, kdMal)->Nazwisko, QStringLiteral("Wiśniewska"));

    // Saved again and loaded once more, the document no longer changes.
    pugi::xml_document drugi;
    kopia->SaveToDocument(drugi);
    TZestawFormularzy* trzecia = Zestaw(rroMalzonkowRazem);
    trzecia->LoadFromNode(drugi.document_element());
    PrzeliczBezSprawdzaniaWszystkiego(trzecia);
    // The texts compared are those of the second and third sets, so what is tested is that
    // repeated saving is stable, not that it equals the first document.
    EXPECT_EQ(Tekst(trzecia), Tekst(kopia));
}

// A crafted file: a second statement and a minors' annex of an unknown person; the rest loads and both
// refusals are reported.
TEST_F(OrdZu, SecondSavedStatementIsRefusedAndReportedTheRestLoads) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    ASSERT_NE(r, nullptr);
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    TORDZU* o = Dodaj(r->ORDZUy);
    o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("pierwsze"));
    ASSERT_NE(r->USPWy->AddUSPW(), nullptr);
    ASSERT_NE(r->RycoM->RycoMOsoby(kdPod)->AddItem(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    pugi::xml_node m =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TPITM"; });
    ASSERT_TRUE(m);
    // insert_copy_after returns the new node, so just the copy gets person 7; the original annex
    // keeps its person and must still load under kdPod.
    m.parent().insert_copy_after(m, m).attribute("kogodata") = "7";
    pugi::xml_node pierwszy =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TORDZU"; });
    ASSERT_TRUE(pierwszy);
    // The saved person does not choose the list: the annex is the return's whatever it says.
    pierwszy.attribute("kogodata") = "kdMal";
    // The copy is made after the person was altered, so both statements say kdMal, while the one
    // that is kept must report kdPod, the return's own person.
    pugi::xml_node drugi = pierwszy.parent().insert_copy_after(pierwszy, pierwszy);
    ASSERT_TRUE(drugi);

    TZestawFormularzy* kopia = Zestaw(rroPodatnika);
    kopia->LoadFromNode(doc.document_element());
    ASSERT_EQ(kopia->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(kopia->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ORDZUy->Count(), 1);
    auto* o2 = static_cast<TORDZU*>(w->ORDZUy->GetItem(0));
    EXPECT_EQ(o2->GetKogoDane(), kdPod);
    EXPECT_EQ(o2->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetValue(), "pierwsze");
    EXPECT_EQ(w->USPWy->Count(), 1);
    EXPECT_EQ(w->RycoM->RycoMOsoby(kdPod)->Count(), 1);
    // The exact count comes first because the hash below keeps one entry per class and would hide
    // a second refusal of the same class. Looking entries up by class makes the checks independent
    // of the order of refusals.
    ASSERT_EQ(w->OdrzuconeZalaczniki().size(), 2);
    QHash<QString, TOdrzuconyElement> odrzucone;
    for (const TOdrzuconyElement& o : w->OdrzuconeZalaczniki())
        odrzucone.insert(o.Klasa, o);
    ASSERT_TRUE(odrzucone.contains("TORDZU") && odrzucone.contains("TPITM"));
    // Code 2 and its text match what the list gives when a second statement is added by hand. Code
    // 5 goes with the annex whose person is unknown, and KogoData keeps the saved text "7" as it
    // stood.
    EXPECT_EQ(odrzucone["TORDZU"].Kod, 2);
    EXPECT_EQ(odrzucone["TORDZU"].Powod, "Do formularza można dołączyć tylko jeden załącznik ORD-ZU.");
    EXPECT_EQ(odrzucone["TPITM"].Kod, 5);
    EXPECT_EQ(odrzucone["TPITM"].KogoData, "7");
    PrzeliczBezSprawdzaniaWszystkiego(kopia);
    EXPECT_TRUE(w->IsKorekta());
}

// The PIT-38 family rebuilt its annexes without a report: a refused second statement vanished unnoticed.
TEST_F(OrdZu, SecondSavedStatementOnPIT38IsReported) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    auto* f = static_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    ASSERT_NE(f, nullptr);
    Dodaj(f->ORDZUy)->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("pierwsze"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    pugi::xml_node el =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TORDZU"; });
    ASSERT_TRUE(el);
    // The copy is left unchanged, so the limit of one statement is the reason for the refusal, not
    // damaged content.
    el.parent().insert_copy_after(el, el);

    TZestawFormularzy* kopia = Zestaw(rroPodatnika);
    kopia->LoadFromNode(doc.document_element());
    ASSERT_EQ(kopia->FormCount(), 1);
    auto* w = dynamic_cast<TPIT38*>(kopia->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ORDZUy->Count(), 1);
    EXPECT_EQ(static_cast<TORDZU*>(w->ORDZUy->GetItem(0))->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetValue(),
              "pierwsze");
    // The size is asserted before the first entry is read, since indexing an empty list is not
    // allowed.
    ASSERT_EQ(w->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Klasa, "TORDZU");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Kod, 2);
}

} // namespace test_ordzu_return
