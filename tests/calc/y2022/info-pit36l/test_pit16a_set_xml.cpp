// A settlement with a PIT-8C, a PIT-40A/11A and a PIT-16A with its ORD-ZU through the set's node XML.
#include "info_fixture_8c.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/info-pit36l/pit16a.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/info-pit36l/pit8c.h"

namespace test_pit16a_set_xml {

using namespace info8c_test;
using Ex2022::UPIT16A::TPIT16A;
using Ex2022::uPIT40A11A::TPIT40A11A;
using Ex2022::uPIT8C::TPIT8C;

namespace {

class InfoSetXml : public InfoSuite {};

// Both sets are recalculated before they are saved, so the final text comparison sets one
// calculated state against another. The checks in between name the box that went wrong before the
// raw XML is compared.
TEST_F(InfoSetXml, SavesReloadsAndResavesIdentically) {
    TZestawFormularzy* z = Zestaw();
    auto* p8c = Dodaj<TPIT8C>(z, "TPIT8C");
    p8c->Przychody[1]->SetValue(Zl(1000));
    p8c->Koszty[1]->SetValue(Zl(250.25));
    p8c->PodlegaOpodatkCzesc->SetValue(true);
    p8c->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->SetValue(Zl(12.5));
    p8c->SetVersion(QStringLiteral("7")); // as the data-transfer layer may set it
    auto* p40 = Dodaj<TPIT40A11A>(z, "TPIT40A11A");
    // Ticking this box puts the form in PIT-40A mode, which the reloaded copy must still report
    // through TrybPIT40A.
    p40->PIT40A11A_SkresleniePIT11A->SetValue(true);
    p40->PrzychodEmerytKraj->SetValue(Zl(30000.5));
    p40->PIT40A11APodatekNalezny->SetValue(Zl(2000));
    p40->Poz42b->SetValue(Zl(3));
    auto* p16 = Dodaj<TPIT16A>(z, "TPIT16A");
    // A negative amount is invalid for the form, yet it has to survive saving and loading
    // unchanged.
    p16->ZaplaconaKwotaSkladki[0]->SetValue(Zl(-1));
    p16->PIT16A_US->SetValue(QStringLiteral("Urząd Skarbowy Test"));
    auto* ordzu = dynamic_cast<TORDZU*>(p16->AddORDZU());
    ASSERT_NE(ordzu, nullptr);
    ordzu->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("pierwszy"));
    // Needed before the save: the annex turns the PIT-16A into a correction only during a
    // recalculation.
    Przelicz(z);
    ASSERT_TRUE(p16->IsKorekta());

    pugi::xml_document doc;
    z->SaveToDocument(doc);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    ASSERT_TRUE(kopia->OdrzuconeFormularze().isEmpty());
    // The forms are fetched by position below, so the copy must hold all three, in the order in
    // which they were added.
    ASSERT_EQ(kopia->FormCount(), 3);
    auto* k8c = dynamic_cast<TPIT8C*>(kopia->FormAt(0));
    auto* k40 = dynamic_cast<TPIT40A11A*>(kopia->FormAt(1));
    auto* k16 = dynamic_cast<TPIT16A*>(kopia->FormAt(2));
    ASSERT_TRUE(k8c && k40 && k16);
    Przelicz(kopia);
    EXPECT_EQ(k8c->GetVersion(), QStringLiteral("7"));
    EXPECT_EQ(k40->GetVersion(), QStringLiteral("20"));
    // Revenue less costs from the same row: 1000 - 250.25 = 749.75.
    EXPECT_EQ(k8c->PIT8C_DochodRazemArt30bUst2->GetValue(), Zl(749.75));
    EXPECT_EQ(k8c->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->GetValue(), Zl(12.5));
    EXPECT_TRUE(k40->TrybPIT40A());
    // The base is rounded to whole złoty, with the half going up: 30000.50 gives 30001.
    EXPECT_EQ(k40->PodstObliczPodatku->GetValue(), Zl(30001));
    EXPECT_EQ(k40->RoznicaPodatekNalAZaliczka->GetValue(), Zl(2000));
    EXPECT_EQ(k40->Poz42->GetValue(), Zl(3));
    EXPECT_TRUE(k16->OdrzuconeZalaczniki().isEmpty());
    // Fatal, since the next check takes item 0 and casts it without testing the type.
    ASSERT_EQ(k16->LiczbaORDZU(), 1);
    EXPECT_EQ(static_cast<TORDZU*>(k16->ORDZUy->GetItem(0))->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetValue(),
              QStringLiteral("pierwszy"));
    EXPECT_TRUE(k16->IsKorekta());
    EXPECT_EQ(k16->ZaplaconaKwotaSkladki[0]->GetValue(), Zl(-1));

    pugi::xml_document znowu;
    kopia->SaveToDocument(znowu);
    const std::string a = Tekst(doc), b = Tekst(znowu);
    // Finds the first differing character, or the end of the shorter text when one is a prefix of
    // the other. The failure message then shows up to 400 characters from 200 before that point.
    // For i = 500 the excerpt starts at 300; for i = 50 it starts at 0, because the unsigned
    // subtraction would otherwise wrap.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    EXPECT_EQ(b, a) << "first difference: " << a.substr(i > 200 ? i - 200 : 0, 400) << "\n---\n"
                    << b.substr(i > 200 ? i - 200 : 0, 400);
}

TEST_F(InfoSetXml, VersionTextOnlyFromTheElement) {
    TZestawFormularzy* z = Zestaw();
    Dodaj<TPIT8C>(z, "TPIT8C")->SetVersion(QStringLiteral("7"));
    Dodaj<TPIT40A11A>(z, "TPIT40A11A");
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    pugi::xml_node p8c = doc.document_element().child("TPIT8C");
    // Proves that the attribute was written before it is removed below; otherwise the fallback
    // check would say nothing about a missing attribute.
    ASSERT_STREQ(p8c.attribute("wersja").value(), "7");
    EXPECT_STREQ(doc.document_element().child("TPIT40A11A").attribute("wersja").value(), "20");
    p8c.remove_attribute("wersja");
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    ASSERT_EQ(kopia->FormCount(), 2);
    // Without the attribute the form keeps its own version 8, and the 7 set before saving is not
    // recovered from anywhere else.
    EXPECT_EQ(kopia->FormAt(0)->GetVersion(), QStringLiteral("8"));
}

// The set's cross-form rule on a PIT-11A marked as replacing a PIT-40A of the same person.
TEST_F(InfoSetXml, ReplacementOfAPit40AReportedByTheSet) {
    TZestawFormularzy* z = Zestaw();
    auto* a11 = Dodaj<TPIT40A11A>(z, "TPIT40A11A");
    // Striking out PIT-40A makes this form the PIT-11A that claims the replacement; the second
    // form strikes out PIT-11A and so is the PIT-40A. The conflict exists only between the two,
    // which is why the message is looked up on the set.
    a11->PIT40A11A_SkresleniePIT40A->SetValue(true);
    a11->PIT40A11A_ZastapieniePIT40A->SetValue(true);
    auto* a40 = Dodaj<TPIT40A11A>(z, "TPIT40A11A");
    a40->PIT40A11A_SkresleniePIT11A->SetValue(true);
    z->SetIsCheckAllErrors(true);
    Przelicz(z);
    EXPECT_EQ(Waga(z, QStringLiteral("zaznaczono \"Zastąpienie PIT-40A\", a także dołączono PIT-40A")),
              errMid)
        << Teksty(z).join('|').toStdString();
}

} // namespace

} // namespace test_pit16a_set_xml
