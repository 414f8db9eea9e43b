/*
 * Checks the SSE-R annex of a PIT-36 return: its field tree, the SSE/A and SSE-R/A lists under it,
 * its messages, its sums and its saved form. The fixture builds a new return with one annex, and a
 * test then sets fields, calls Przelicz and reads values or messages back. Results are valid only
 * after that call, so a changed field is followed by another Przelicz before the next check.
 * Within a test the fields keep what earlier steps entered, which makes the order of the steps
 * part of the expected numbers.
 */
#include "sser_fixture.h"

#include "calc/y2022/annexes/ssea_common.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"

#include <QDate>
#include <sstream>

namespace sser_test {

using namespace sser_fixture;

// A fatal assertion in SetUp makes the framework skip the test body, so the tests use R and S
// without checking them for null again.
class Sser : public SserSet {
protected:
    void SetUp() override {
        // The form number matters: the annex is accepted on 36 and refused on 37, so the tests
        // built on S need 36 here.
        R = Zeznanie(rroPodatnika, 36);
        ASSERT_NE(R, nullptr);
        S = SSER(R);
        ASSERT_NE(S, nullptr);
    }
    // Plain pointers that this class never deletes. The framework makes a new fixture object for
    // every test, so no annex or value passes from one test to the next.
    TPITSkala* R = nullptr;
    TSSER* S = nullptr;
};

TEST_F(Sser, TreeInSavedOrder) {
    EXPECT_EQ(S->GetCaption(), "SSE-R");
    EXPECT_EQ(S->GetVersion(), "5");
    // Fatal on purpose: the checks below index up to 67, the last child when the count is 68.
    ASSERT_EQ(S->ChildCount(), 68);
    EXPECT_EQ(S->GetChilds(0)->ClassName(), "TSSER_DaneSkladajacego");
    // Comparing with the member pointer proves that the named member and the child at this
    // position are one and the same node, which a class name alone would not show.
    EXPECT_EQ(S->GetChilds(1), S->NrDokumentu);
    EXPECT_EQ(S->GetChilds(11)->ClassName(), "TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5");
    EXPECT_EQ(S->GetChilds(29)->ClassName(), "TSSER_IntensywnoscPomocy");
    EXPECT_EQ(S->GetChilds(60)->ClassName(), "TSSER_PodatekNaRachFunduszuStrefowego");
    EXPECT_EQ(S->GetChilds(61), S->SSER_DaneSpolkiIAdresSiedziby1);
    EXPECT_EQ(S->GetChilds(62), S->SSER_DaneSpolkiIAdresSiedziby2);
    EXPECT_EQ(S->GetChilds(63)->ClassName(), "TSSER_IloscSSEA");
    EXPECT_EQ(S->GetChilds(65)->ClassName(), "TIdDaneDoStopk");
    EXPECT_EQ(S->GetChilds(66), S->SSEAy);
    EXPECT_EQ(S->GetChilds(67), S->SSERAy);
    // The two spaces between the words belong to the expected caption; a text with a single space
    // fails here.
    EXPECT_TRUE(S->SSER_KosztZakupSrodkowTrwalych->GetCaption().contains("leasingu  lub"));
    ASSERT_NE(S->SSER_pp1Podatek, nullptr);
    EXPECT_EQ(S->SSER_pp1Podatek->EnumCount(), 3);
    EXPECT_EQ(S->SSER_IntensywnoscPomocy->OutputFormat(), "0.00");
}

TEST_F(Sser, RefusedOnPit37AndPresetOnPit36) {
    TPITSkala* r37 = Zeznanie(rroPodatnika, 37);
    EXPECT_EQ(SSER(r37), nullptr);
    // A refusal must leave the list untouched, not just return null.
    EXPECT_EQ(r37->SSERy->SSERyOsoby(kdPod)->Count(), 0);
    Przelicz(R);
    // These options are read without the test having chosen them, so after the first calculation
    // item 0 has to be on in all three groups.
    EXPECT_TRUE(S->SSER_pp1PodatekOdDochodu->GetItems(0)->GetValue());
    EXPECT_TRUE(S->SSER_pp1Podatek->GetItems(0)->GetValue());
    EXPECT_TRUE(S->SSER_InformacjaOSkaladajacym->GetItems(0)->GetValue());
}

TEST_F(Sser, NumbersAndCountsItsAnnexes) {
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(S->SSEAy->AddSSEA(), nullptr);
    // Ten items bring in a two-digit position, so the last number shows that padding stops at two
    // digits: 01/03 on the short list, 10/10 here.
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(S->SSERAy->AddSSERA(), nullptr);
    Przelicz(R);
    // Fetches the item anew on every call, so the same lambda serves after the removal. The cast
    // is not checked, hence the index must lie below the list's count.
    auto nrA = [&](int i) {
        return dynamic_cast<TSSEA*>(S->SSEAy->GetItem(i))->SSEA_NrZalacznika->GetValue();
    };
    EXPECT_EQ(nrA(0), "01/03");
    EXPECT_EQ(nrA(2), "03/03");
    EXPECT_EQ(dynamic_cast<TSSERA*>(S->SSERAy->GetItem(9))->SSERA_NrZalacznika->GetValue(), "10/10");
    EXPECT_EQ(S->SSER_IloscSSEA->GetValue(), 3);
    EXPECT_EQ(S->SSER_IloscSSERA->GetValue(), 10);
    // Removing the middle annex moves the third to index 1. After the recalculation its number
    // goes from 03/03 to 02/02, and the first changes too, from 01/03 to 01/02, because the total
    // is part of each number.
    S->SSEAy->RemoveItem(1);
    Przelicz(R);
    EXPECT_EQ(nrA(0), "01/02");
    EXPECT_EQ(nrA(1), "02/02");
    EXPECT_EQ(S->SSER_IloscSSEA->GetValue(), 2);
    // The formatting function takes position first and total second.
    EXPECT_EQ(NumerZalacznikaSSE(12, 15), "12/15");
}

TEST_F(Sser, ListsHoldAtMost99) {
    for (int i = 0; i < 99; ++i)
        ASSERT_NE(S->SSEAy->AddSSEA(), nullptr) << i;
    // The hundredth request returns null, keeps the count at 99 and leaves its reason in
    // LastErrorMessage.
    EXPECT_EQ(S->SSEAy->AddSSEA(), nullptr);
    EXPECT_EQ(S->SSEAy->Count(), 99);
    EXPECT_EQ(S->SSEAy->LastErrorMessage(), "Do SSE-R można dołączyć najwyżej 99 załączników SSE/A.");
    for (int i = 0; i < 99; ++i)
        ASSERT_NE(S->SSERAy->AddSSERA(), nullptr);
    // Uses the general AddItem instead of AddSSERA, so the limit has to hold on that route as
    // well.
    EXPECT_EQ(S->SSERAy->AddItem(), nullptr);
    Przelicz(R);
    // Index 98 is the last annex, and 99/99 is the largest number that fits the two-digit format.
    EXPECT_EQ(dynamic_cast<TSSEA*>(S->SSEAy->GetItem(98))->SSEA_NrZalacznika->GetValue(), "99/99");
}

TEST_F(Sser, ZoneCodes) {
    // Codes 1 to 14 pass with or without a leading zero. 15 and 00 fall outside the range, and a
    // blank on either side is refused, not trimmed.
    const struct {
        const char* kod;
        bool dobry;
    } przypadki[] = {{"5", true},   {"05", true},  {"14", true},  {"15", false},
                     {"5 ", false}, {" 5", false}, {"00", false}, {"1", true}};
    for (const auto& p : przypadki)
        EXPECT_EQ(KodStrefySSEPoprawny(QString::fromUtf8(p.kod)), p.dobry) << p.kod;
    EXPECT_EQ(StrefySSE().size(), 14);
    const QString blad = QStringLiteral("Kod strefy niezgodny z wyborami z tablicy dopiętej do pola.");
    // The same rule seen through the field: 15 brings the message, and 5 has to take it away at
    // the next calculation, so a stale message would fail the test.
    S->SSER_KodStrefyEkonomicznejDG->SetValue(QStringLiteral("15"));
    Przelicz(R);
    EXPECT_TRUE(MaBlad(S->SSER_KodStrefyEkonomicznejDG, blad));
    S->SSER_KodStrefyEkonomicznejDG->SetValue(QStringLiteral("5"));
    Przelicz(R);
    EXPECT_FALSE(MaBlad(S->SSER_KodStrefyEkonomicznejDG, blad));
}

TEST_F(Sser, PermitDateBounds) {
    const QString blad = QStringLiteral(
        "Data wydania zezwolenia nie zawiera się w przedziale dat: od 01-10-1995 r. do 31-12-2000 r.");
    // Both ends of the range are allowed: 1 October 1995 and 31 December 2000 pass, while the day
    // before the first and the day after the second are reported.
    const struct {
        QDate d;
        bool blad;
    } przypadki[] = {{QDate(1995, 9, 30), true},
                     {QDate(1995, 10, 1), false},
                     {QDate(2000, 12, 31), false},
                     {QDate(2001, 1, 1), true}};
    for (const auto& p : przypadki) {
        S->SSER_DataWydaniaZezwolenia->SetDate(p.d);
        Przelicz(R);
        EXPECT_EQ(MaBlad(S->SSER_DataWydaniaZezwolenia, blad), p.blad) << p.d.toString().toStdString();
    }
    // The dates are set in reverse order, and the message is expected on the later-named field,
    // "Do", not on "Od".
    S->SSER_ZaRokPodatkowyOd->SetDate(QDate(2022, 12, 31));
    S->SSER_ZaRokPodatkowyDo->SetDate(QDate(2022, 1, 1));
    Przelicz(R);
    EXPECT_TRUE(
        MaBlad(S->SSER_ZaRokPodatkowyDo,
               QStringLiteral("Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.")));
}

TEST(SserLine, SubmitterLine) {
    // A null pointer is accepted input and gives an empty line, so callers need not test for it
    // first.
    EXPECT_TRUE(LiniaSkladajacegoSSE(nullptr).isEmpty());
}

TEST_F(Sser, SubmitterLineAndPartnershipInUse) {
    TFormNode* linia = S->SSER_DaneSkladajacego;
    auto* dane =
        dynamic_cast<Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej*>(linia->GetChilds(0));
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->Nazwisko->GetCaption(), "Nazwa pełna / Nazwisko");
    EXPECT_FALSE(dane->NrIdent->PESELEnabled());
    // With the names still blank the line consists of the birth date alone, written
    // day-month-year.
    dane->DataUrodzenia->SetDate(QDate(1970, 5, 3));
    EXPECT_EQ(LiniaSkladajacegoSSE(dane), "03-05-1970");
    // The date is cleared first, so the next line must come from the names only, surname before
    // first name.
    dane->DataUrodzenia->SetEmpty(true);
    dane->Nazwisko->SetValue(QStringLiteral("Nowak"));
    dane->PierwszeImie->SetValue(QStringLiteral("Jan"));
    EXPECT_EQ(LiniaSkladajacegoSSE(dane), "Nowak Jan");

    // A section with only its share filled needs the rest; an empty one stays silent.
    auto* s1 = S->SSER_DaneSpolkiIAdresSiedziby1;
    // The section's fields are reached by position: 0 is the NIP, 1 the share, 2 the full name and
    // 4 the address. Reordering the children would break these checks.
    auto* udzial = dynamic_cast<TPFDouble*>(s1->GetChilds(1));
    udzial->SetValue(50);
    Przelicz(R);
    EXPECT_TRUE(
        MaBlad(s1->GetChilds(0), QStringLiteral("Nie podano identyfikatora podatkowego NIP spółki.")));
    EXPECT_TRUE(MaBlad(s1->GetChilds(2), QStringLiteral("Nie podano nazwy pełnej.")));
    EXPECT_TRUE(MaBlad(s1->GetChilds(4), QStringLiteral("Nie podano adresu siedziby spółki.")));
    // The second section was never touched, so the share typed in the first must not make it
    // required.
    EXPECT_EQ(S->SSER_DaneSpolkiIAdresSiedziby2->GetChilds(0)->ErrorCount(), 0);
    // One hundredth above the limit. The NIP, name and address are still blank, so only the
    // share's own message is looked for.
    udzial->SetValue(100.01);
    Przelicz(R);
    EXPECT_TRUE(MaBlad(udzial, QStringLiteral("Wpisany procent udziału przekracza 100.")));
}

TEST_F(Sser, TypedCountWithNoAnnex) {
    // The list is empty, so a typed 2 contradicts it, while the 0 typed below agrees with it and
    // clears the field of errors.
    S->SSER_IloscSSEA->SetValue(2);
    Przelicz(R);
    EXPECT_TRUE(MaBlad(S->SSER_IloscSSEA, QStringLiteral("Podano liczbę załączników SSE/A, a faktycznie nie "
                                                         "załączono do zestawu żadnego załącznika SSE/A.")));
    S->SSER_IloscSSEA->SetValue(0);
    Przelicz(R);
    EXPECT_EQ(S->SSER_IloscSSEA->ErrorCount(), 0);
}

TEST_F(Sser, AnnexNumberFormatAndOrder) {
    ASSERT_NE(S->SSEAy->AddSSEA(), nullptr);
    auto* a = dynamic_cast<TSSEA*>(S->SSEAy->AddSSEA());
    Przelicz(R);
    // Typed after the first calculation, because that run fills in the number itself. With two
    // annexes, 1/12 breaks two rules at once: the position has one digit, and the total 12 differs
    // from 2. Both messages must stand side by side.
    a->SSEA_NrZalacznika->SetValue(QStringLiteral("1/12"));
    Przelicz(R);
    EXPECT_TRUE(
        MaBlad(a->SSEA_NrZalacznika, QStringLiteral("Nieprawidłowy format danych - należy podać kolejny "
                                                    "numer załącznika w ogólnej liczbie składanych "
                                                    "załączników SSE/A, tj. XX/YY.")));
    EXPECT_TRUE(
        MaBlad(a->SSEA_NrZalacznika, QStringLiteral("Podano liczbę składanych załączników SSE/A niezgodną "
                                                    "z ilością faktycznie załączonych.")));
}

TEST_F(Sser, AidAnnexRows) {
    auto* ra = dynamic_cast<TSSERA*>(S->SSERAy->AddSSERA());
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->ChildCount(), 36);
    // Three rows show three cases: row 0 has only a cost kind, row 1 only a month, and row 2 stays
    // blank.
    auto* w = ra->SSERA_RozliczenieZdyskontowanejWartosciKosztow[0];
    // 5 is not in the table of cost kinds, yet it still counts as an entry, so the row's month and
    // discounted value become required as well.
    dynamic_cast<TABSLiczba*>(w->GetChilds(4))->SetValue(5);
    dynamic_cast<TPFNumeryczne*>(ra->SSERA_RozliczenieZdyskontowanejWartosciKosztow[1]->GetChilds(0))
        ->SetValue(13);
    Przelicz(R);
    EXPECT_TRUE(MaBlad(w->GetChilds(4),
                       QStringLiteral("Rodzaj kosztu niezgodny z wyborami z tablicy dopiętej do pola.")));
    EXPECT_TRUE(MaBlad(
        w->GetChilds(0),
        QStringLiteral("Nie podano miesiąca poniesienia kosztu kwalifikującego się do objęcia pomocą.")));
    EXPECT_TRUE(
        MaBlad(w->GetChilds(3), QStringLiteral("Nie podano zdyskontowanej wartości kosztu na dzień uzyskania "
                                               "zezwolenia.")));
    // A blank row is not asked for anything.
    EXPECT_EQ(ra->SSERA_RozliczenieZdyskontowanejWartosciKosztow[2]->GetChilds(0)->ErrorCount(), 0);
    // 13 is reported as a wrong month, which is a different message from the one for a month left
    // out.
    EXPECT_TRUE(MaBlad(ra->SSERA_RozliczenieZdyskontowanejWartosciKosztow[1]->GetChilds(0),
                       QStringLiteral("Wprowadzony miesiąc nie jest prawidłowy.")));
    const QString rozmiar =
        QStringLiteral("Załącznik SSE-R/A nie dotyczy małych i średnich przedsiębiorców.");
    // Checked before the option is switched on, so the later message can only come from that
    // option. It hangs on the whole annex, not on one of its fields.
    EXPECT_FALSE(MaBlad(ra, rozmiar));
    S->SSER_InformacjaOPrzedsiebiorcy->GetItems(0)->SetValue(true);
    Przelicz(R);
    EXPECT_TRUE(MaBlad(ra, rozmiar));
}

TEST_F(Sser, SurvivesSavingWithItsAnnexes) {
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(S->SSEAy->AddSSEA(), nullptr);
    ASSERT_NE(S->SSERAy->AddSSERA(), nullptr);
    S->SSER_NumerZezwolenia->SetValue(QStringLiteral("Z/12/1999"));
    // Marks the third annex, so that after loading its place in the list can be checked and not
    // just the count.
    dynamic_cast<TSSEA*>(S->SSEAy->GetItem(2))->NrDokumentu->SetValue(QStringLiteral("trzeci"));
    // Calculated before saving, so that the computed numbers and counts are in the document that
    // the second save is compared with.
    Przelicz(R);
    pugi::xml_document doc;
    R->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    TZestawFormularzy* nowy = Zestaw(rroPodatnika);
    nowy->LoadFromNode(doc.document_element());
    // The annexes belong to the return and do not count as forms of the set, hence 1.
    ASSERT_EQ(nowy->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    // An annex refused while loading would be listed here, so the list must be empty for a file
    // the program wrote itself.
    EXPECT_TRUE(w->OdrzuconeZalaczniki().isEmpty());
    ASSERT_EQ(w->SSERy->SSERyOsoby(kdPod)->Count(), 1);
    auto* s = dynamic_cast<TSSER*>(w->SSERy->SSERyOsoby(kdPod)->GetItem(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SSER_NumerZezwolenia->GetValue(), "Z/12/1999");
    ASSERT_EQ(s->SSEAy->Count(), 3);
    EXPECT_EQ(s->SSERAy->Count(), 1);
    EXPECT_EQ(dynamic_cast<TSSEA*>(s->SSEAy->GetItem(2))->NrDokumentu->GetValue(), "trzeci");
    // Recalculating the loaded return must change nothing that is saved, otherwise the comparison
    // below fails.
    Przelicz(w);
    EXPECT_EQ(s->SSER_IloscSSEA->GetValue(), 3);
    pugi::xml_document doc2;
    nowy->SaveToDocument(doc2);
    std::ostringstream a, b;
    doc.save(a);
    doc2.save(b);
    // Compares the whole text of both documents, so a lost field, a changed order or a different
    // number format shows up even where no check above looks.
    EXPECT_EQ(a.str(), b.str());
}

TEST_F(Sser, SavedFileBeyond99IsReported) {
    for (int i = 0; i < 99; ++i)
        ASSERT_NE(S->SSEAy->AddSSEA(), nullptr);
    pugi::xml_document doc;
    R->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    // A hundredth node written by another program.
    pugi::xml_node zal =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TSSEA"; });
    ASSERT_TRUE(zal);
    zal.parent().append_copy(zal);
    TZestawFormularzy* nowy = Zestaw(rroPodatnika);
    nowy->LoadFromNode(doc.document_element());
    auto* w = dynamic_cast<TPITSkala*>(nowy->FormAt(0));
    ASSERT_NE(w, nullptr);
    auto* s = dynamic_cast<TSSER*>(w->SSERy->SSERyOsoby(kdPod)->GetItem(0));
    // Loading keeps the first 99 and still delivers the return. The one surplus node is reported
    // with its class and the same reason that adding by hand gives.
    EXPECT_EQ(s->SSEAy->Count(), 99);
    ASSERT_EQ(w->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Klasa, "TSSEA");
    EXPECT_EQ(w->OdrzuconeZalaczniki()[0].Powod, "Do SSE-R można dołączyć najwyżej 99 załączników SSE/A.");
}

} // namespace sser_test

namespace sser_test {

TEST_F(Sser, AidAndCostTotals) {
    Przelicz(R);
    // With nothing entered the totals stay empty and do not turn into 0.
    EXPECT_TRUE(S->SSER_LacznaWartoscPomocyRokPodatkowy->GetEmpty());
    EXPECT_TRUE(S->SSER_LacznaWartoscKosztow->GetEmpty());
    S->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy->SetValue(Zl(100));
    S->SSER_InnaPomocRokPodatkowy->SetValue(Zl(0.5));
    // A typed 0 is an entry, unlike a blank field, so this column's total has to be present and
    // equal to 0.
    S->SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji->SetValue(Zl(0));
    S->SSER_KosztZakupSrodkowTrwalych->SetValue(Zl(1000));
    S->SSER_KosztWniesionyWklad->SetValue(Zl(250));
    Przelicz(R);
    // 100 + 0.50 = 100.50. The next column got no amounts, so its total remains empty: the columns
    // are summed separately.
    EXPECT_EQ(S->SSER_LacznaWartoscPomocyRokPodatkowy->GetValue(), Zl(100.5));
    EXPECT_TRUE(S->SSER_LacznaWartoscPomocyWOkresieOdDo->GetEmpty());
    ASSERT_FALSE(S->SSER_LacznaWartoscPomocyRokZlozeniaInformacji->GetEmpty());
    EXPECT_EQ(S->SSER_LacznaWartoscPomocyRokZlozeniaInformacji->GetValue(), Zl(0));
    EXPECT_EQ(S->SSER_LacznaWartoscKosztow->GetValue(), Zl(1250));
}

} // namespace sser_test

namespace sser_test {

TEST_F(Sser, IntensityAvailableAidAndCappedLoss) {
    Przelicz(R);
    // Unlike the totals, the intensity is present from the start and shows 0 even with no costs to
    // divide by.
    EXPECT_FALSE(S->SSER_IntensywnoscPomocy->GetEmpty());
    EXPECT_EQ(S->SSER_IntensywnoscPomocy->GetValue(), 0);
    // 10 001 / 10 000 × 100 = 100.01, the smallest two-decimal excess over 100%.
    S->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy->SetValue(Zl(10001));
    S->SSER_KosztZakupSrodkowTrwalych->SetValue(Zl(10000));
    Przelicz(R);
    // Compared with a tolerance because the quotient is a floating-point number.
    EXPECT_NEAR(static_cast<double>(S->SSER_IntensywnoscPomocy->GetValue()), 100.01, 1e-9);
    const QString ponad =
        QStringLiteral("Obliczona osiągnięta intensywność pomocy przekracza 100% - sprawdź dane "
                       "(e-wysyłka wymaga wartości od 0 do 100).");
    EXPECT_TRUE(MaBlad(S->SSER_IntensywnoscPomocy, ponad));
    // The limit is 50% of the 10 000 costs, so 5 000. With 1 000 of aid received, 4 000 is left,
    // and the intensity falls to 10%, which removes the message.
    S->SSER_MaxIntensywnoscPomocy->SetValue(50);
    S->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy->SetValue(Zl(1000));
    Przelicz(R);
    EXPECT_EQ(S->SSER_MaxWartoscPomocy->GetValue(), Zl(5000));
    EXPECT_EQ(S->SSER_ppWartoscPomocyDoWykorzystania->GetValue(), Zl(4000));
    EXPECT_FALSE(MaBlad(S->SSER_IntensywnoscPomocy, ponad));

    // A loss from earlier years above the zone income is cut to that income.
    S->SSER_DochodSSENaPodstZezwolenia->SetValue(Zl(300));
    // The typed loss and the deducted loss are separate fields: 500 is entered here, 300 is
    // deducted, and the income after the deduction is 300 − 300 = 0.
    S->SSER_ppPoniesioneStratyNieodliczoneWSSER->SetValue(Zl(500));
    Przelicz(R);
    EXPECT_EQ(S->SSER_PoniesioneStratyNieodliczoneWSSER->GetValue(), Zl(300));
    EXPECT_EQ(S->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty->GetValue(), Zl(0));
    // Read from the form, so the expected text follows the numbering of the fields.
    const QString numer = S->SSER_DochodSSENaPodstZezwolenia->NumerPola();
    bool info = false;
    for (const QString& t : Teksty(S->SSER_PoniesioneStratyNieodliczoneWSSER))
        info = info || (t.contains("ograniczona do wartości wykazanej w poz. " + numer) && t.contains("500"));
    EXPECT_TRUE(info);
    // Below the income nothing is cut: 300 − 100 = 200.
    S->SSER_ppPoniesioneStratyNieodliczoneWSSER->SetValue(Zl(100));
    Przelicz(R);
    EXPECT_EQ(S->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty->GetValue(), Zl(200));

    // The aid allowed against the tax sized on the income.
    S->SSER_WartoscPomocyDoWykorzystania->SetValue(Zl(1000));
    // The tax is typed here, not derived from the income. Of 1 500 the usable aid covers 1 000,
    // which leaves 500 above it and no aid over.
    S->SSER_PodatekOdDochodu->SetValue(Zl(1500));
    Przelicz(R);
    EXPECT_EQ(S->SSER_DopuszczalnaPomoc->GetValue(), Zl(0));
    EXPECT_EQ(S->SSER_PodatekPrzekrIntensywnoscPomocy->GetValue(), Zl(500));
    EXPECT_EQ(S->SSER_PodatekOdDochoduZwolnionego->GetValue(), Zl(1000));
}

} // namespace sser_test

namespace sser_test {

TEST_F(Sser, TaxChainOnTheScale) {
    // Other activity only: the base follows its income; the first bracket ends at 120 000 zł.
    const struct { double dochod, podatek; } przypadki[] = {{120000, 10800}, {120001, 10800.32}, {20000, 0}};
    for (const auto& p : przypadki) {
        S->SSER_DochodInnaDzialalnosc->SetValue(Zl(p.dochod));
        Przelicz(R);
        EXPECT_EQ(S->SSER_PodstawaOpodatkowania->GetValue(), Zl(p.dochod)) << p.dochod;
        EXPECT_EQ(S->SSER_Podatek->GetValue(), Zl(p.podatek)) << p.dochod;
    }
    // Income and loss of the other activity equal: nothing left, a relief is cut to 0.
    S->SSER_DochodInnaDzialalnosc->SetValue(Zl(5000));
    S->SSER_StrataInnaDzialalnosc->SetValue(Zl(5000));
    S->SSER_ppUlgaOdDochodu->SetValue(Zl(300));
    // Income minus loss is 0, so the base consists of this increase alone, rounded to full złoty:
    // 700.60 becomes 701.
    S->SSER_KwotaZwiekszajacaPodstOpodatkowania->SetValue(Zl(700.6));
    Przelicz(R);
    EXPECT_EQ(S->SSER_Dochod->GetValue(), Zl(0));
    EXPECT_EQ(S->SSER_StrataPrzedZmniejszeniamiZwiekszeniami->GetValue(), Zl(0));
    EXPECT_EQ(S->SSER_UlgaOdDochodu->GetValue(), Zl(0));
    EXPECT_EQ(S->SSER_PodstawaOpodatkowania->GetValue(), Zl(701));
    bool info = false;
    // The message stands on the field where the relief was typed, while the reduced amount is in
    // the separate computed field.
    for (const QString& t : Teksty(S->SSER_ppUlgaOdDochodu))
        info = info || t.contains("skorygowano do wysokości dochodu");
    EXPECT_TRUE(info);
    // The fund's share: the tax paid above the tax with the exemption.
    S->SSER_NaleznyPodatek->SetValue(Zl(1000));
    Przelicz(R);
    EXPECT_EQ(S->SSER_PodatekPrzyUwzglZwolnien->GetValue(), Zl(0));
    // The tax on a base of 701 is 0, so the whole 1 000 paid goes to the fund.
    EXPECT_EQ(S->SSER_PodatekNaRachFunduszuStrefowego->GetValue(), Zl(1000));
}

TEST_F(Sser, ExemptIncomeAndHypotheticalExemption) {
    S->SSER_InformacjaOPrzedsiebiorcy->GetItems(2)->SetValue(true);
    S->SSER_DochodSSENaPodstZezwolenia->SetValue(Zl(50000));
    S->SSER_WartoscPomocyDoWykorzystania->SetValue(Zl(1000));
    Przelicz(R);
    // 50 000 × 12% − 3 600 = 2 400. Aid of 1 000 covers that much of the tax, and 1 400 exceeds
    // it.
    EXPECT_EQ(S->SSER_PodatekOdDochodu->GetValue(), Zl(2400));
    EXPECT_EQ(S->SSER_DopuszczalnaPomoc->GetValue(), Zl(0));
    EXPECT_EQ(S->SSER_PodatekPrzekrIntensywnoscPomocy->GetValue(), Zl(1400));
    EXPECT_EQ(S->SSER_PodatekOdDochoduZwolnionego->GetValue(), Zl(1000));
    EXPECT_EQ(S->SSER_DochodZwolniony->GetValue(), Zl(20833.33)); // 50 000 × 1 000 / 2 400, in grosze
    // 50 000 − 20 833.33 = 29 166.67. Taking the difference ensures that the two parts add up to
    // the whole income despite the rounding.
    EXPECT_EQ(S->SSER_DochodNieobjetyRozliczeniem->GetValue(),
              Zl(50000) - S->SSER_DochodZwolniony->GetValue());
    // The percentage wins over the amount.
    S->SSER_WielkoscZwolnieniaProcentowo->SetValue(100);
    S->SSER_WielkoscZwolnieniaKwotowo->SetValue(Zl(10));
    S->SSER_StrataRokPodatkowy->SetValue(Zl(500));
    Przelicz(R);
    EXPECT_EQ(S->SSER_DochodJakiBylbyMozliwyDoZwolnienia->GetValue(),
              S->SSER_DochodNieobjetyRozliczeniem->GetValue());
    EXPECT_TRUE(S->SSER_StrataNiePrzypisanaDoDochodu->GetEmpty());
    EXPECT_EQ(S->SSER_DochodJakiNiePodlegalbyZwolnieniu->GetValue(), Zl(0));
    // No aid to use: nothing is exempt.
    S->SSER_WartoscPomocyDoWykorzystania->SetValue(Zl(0));
    Przelicz(R);
    EXPECT_EQ(S->SSER_DochodZwolniony->GetValue(), Zl(0));
}

} // namespace sser_test

namespace sser_test {

TEST_F(Sser, OtherAidAndExemptionChecks) {
    // An amount of other aid calls for its description. The second half turns this round, with a
    // description and no amounts.
    S->SSER_InnaPomocRokPodatkowy->SetValue(Zl(10));
    S->SSER_WielkoscZwolnieniaProcentowo->SetValue(50);
    S->SSER_WielkoscZwolnieniaKwotowo->SetValue(Zl(10));
    Przelicz(R);
    EXPECT_TRUE(MaBlad(S->SSER_InnaPomoc, QStringLiteral("Nie wymieniono innych form pomocy.")));
    // Giving both the percentage and the amount is allowed, and the percentage is used, but the
    // amount field must tell the user about it.
    bool oba = false;
    for (const QString& t : Teksty(S->SSER_WielkoscZwolnieniaKwotowo))
        oba = oba || t.contains("zarówno kwotowo jak i procentowo");
    EXPECT_TRUE(oba);
    // Emptied instead of set to 0, because a typed 0 would count as an amount given.
    S->SSER_InnaPomocRokPodatkowy->SetEmpty(true);
    S->SSER_InnaPomoc->SetValue(QStringLiteral("dotacja"));
    Przelicz(R);
    // The message is placed on the last of the amount fields and names the first and last
    // positions, both read from the form.
    EXPECT_TRUE(MaBlad(S->SSER_InnaPomocRokZlozeniaInformacji,
                       QStringLiteral("Wymieniono inne formy pomocy, a nie podano kwot w poz. %1 - %2.")
                           .arg(S->SSER_InnaPomocWOkresieOdDo->NumerPola(),
                                S->SSER_InnaPomocRokZlozeniaInformacji->NumerPola())));
}

} // namespace sser_test
