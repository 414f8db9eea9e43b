/*
 * Saves a set of tax forms to a pugixml document, loads that into a set built separately, and
 * compares the two through forms, fields, locks and serialised text. The first test follows a
 * clean round trip for two persons; the second appends damaged or disallowed elements and follows
 * them into the list that OdrzuconeFormularze returns. Loading takes the set's own element, so the
 * tests pass document_element() and not the document. Raw form pointers come from the set that
 * AddForm was called on, so that set has to outlive them.
 */
#include "formset_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Raw formatting with an empty indent leaves whitespace out of the comparison, so two texts differ
// only where elements, attributes or values do.
std::string Text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace

TEST(FormSetXml, TwoPersonsFormsRoundTrip) {
    SetPtr source = MakeSet(rroMalzonkowOsobno);
    // AddForm's result is cast down without a runtime check, so the class name passed in and the
    // type in the cast have to be changed together.
    auto* pod = static_cast<t2022::TPIT8C*>(source->AddForm(QStringLiteral("TPIT8C"), kdPod));
    auto* mal = static_cast<t2022::TPIT8C*>(source->AddForm(QStringLiteral("TPIT8C"), kdMal));
    ASSERT_TRUE(source->AddForm(QStringLiteral("TPIT38"), kdMal));
    // The amount is given as text with a decimal comma, and the fraction shows that grosze survive
    // saving as well as whole zlotys.
    pod->Kwota->SetAsText(QStringLiteral("1234,56"));
    mal->Kwota->SetAsText(QStringLiteral("7"));
    // Locked on the spouse's form and left unlocked on the taxpayer's, so the later checks catch a
    // lock that is lost and also one that lands on the wrong form.
    mal->Kwota->SetCalcLockByUser(true);
    // The leading zeros matter: a KRS number passed through a numeric type would come back as
    // 12345.
    source->OPP_DefaultKRS->SetAsText(QStringLiteral("0000012345"));

    pugi::xml_document doc;
    source->SaveToDocument(doc);
    ASSERT_STREQ(doc.document_element().name(), "TZestawFormularzy");

    // Built as a taxpayer's settlement: the stored kind arrives before the spouse's forms are added.
    SetPtr copy = MakeSet(rroPodatnika);
    copy->LoadFromNode(doc.document_element());
    EXPECT_TRUE(copy->OdrzuconeFormularze().isEmpty());
    EXPECT_EQ(copy->_RodzajRozliczenia(), rroMalzonkowOsobno);
    EXPECT_FALSE(copy->GlobalSettings()->LoadingData());
    EXPECT_FALSE(copy->GlobalSettings()->Loading());
    // Fatal on mismatch, because the loop and the casts below index the copy by the source's
    // positions.
    ASSERT_EQ(copy->FormCount(), source->FormCount());
    for (int i = 0; i < source->FormCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy->FormAt(i)->ClassName(), source->FormAt(i)->ClassName());
        EXPECT_EQ(copy->FormAt(i)->KogoDane(), source->FormAt(i)->KogoDane());
        EXPECT_EQ(copy->FormAt(i)->ID(), source->FormAt(i)->ID());
        EXPECT_EQ(copy->FormAt(i)->Parent(), copy.get());
    }
    // The casts rely on the loop above having matched class names, and on the two TPIT8C forms
    // having been added before TPIT38.
    auto* podCopy = static_cast<t2022::TPIT8C*>(copy->FormAt(0));
    auto* malCopy = static_cast<t2022::TPIT8C*>(copy->FormAt(1));
    EXPECT_EQ(podCopy->Kwota->ID(), pod->Kwota->ID());
    EXPECT_EQ(podCopy->Kwota->GetValue(), pod->Kwota->GetValue());
    EXPECT_EQ(malCopy->Kwota->GetValue(), Currency::FromInt(7));
    EXPECT_TRUE(malCopy->Kwota->GetCalcLockByUser());
    EXPECT_FALSE(podCopy->Kwota->GetCalcLockByUser());
    EXPECT_EQ(copy->OPP_DefaultKRS->GetAsVariant().toString(), QStringLiteral("0000012345"));

    // Saved and loaded once more, the document no longer changes. (The first copy may differ only in
    // the unticked options of a choice: once loaded they hold "no" instead of nothing.)
    pugi::xml_document again;
    copy->SaveToDocument(again);
    SetPtr third = MakeSet(rroPodatnika);
    third->LoadFromNode(again.document_element());
    pugi::xml_document thirdDoc;
    third->SaveToDocument(thirdDoc);
    // Compared with the second document and not with the first, which may legitimately differ in
    // unticked options.
    EXPECT_EQ(Text(thirdDoc), Text(again));
}

TEST(FormSetXml, RefusedElementsAreReportedAndTheRestLoads) {
    SetPtr source = MakeSet(rroMalzonkowRazem);
    auto* pod = static_cast<t2022::TPIT8C*>(source->AddForm(QStringLiteral("TPIT8C"), kdPod));
    pod->Kwota->SetAsText(QStringLiteral("10"));
    pugi::xml_document doc;
    source->SaveToDocument(doc);
    pugi::xml_node root = doc.document_element();
    // A null kogo leaves the attribute out altogether, which is a different input from an empty
    // one. The new element is returned so that a caller can hang a child under it.
    auto add = [&](const char* name, const char* kogo) {
        pugi::xml_node e = root.append_child(name);
        if (kogo) e.append_attribute("kogodata") = kogo;
        return e;
    };
    add("TPIT39", "kdPod");                         // class no library registered
    add("TPIT38", "kdpod");                         // person code of the wrong case
    add("TPIT38", nullptr);                         // no person code
    add("TPIT16A", "kdPod");                        // not allowed under spouses jointly
    add("TPIT8C", "kdMal").append_child("node12x"); // damaged child element
    add("TPIT38", "kdMal");                         // still loads after the refusals

    SetPtr copy = MakeSet(rroMalzonkowRazem);
    // Counted before loading, since the set may have children that are not forms; the later check
    // then measures just what loading added.
    const int fixedChildren = copy->ChildCount();
    copy->LoadFromNode(root);
    // One form comes from the saved source and one from the last appended element, so the five
    // refusals between them neither stop the load nor take up a form position.
    ASSERT_EQ(copy->FormCount(), 2);
    EXPECT_EQ(copy->FormAt(0)->ClassName(), QStringLiteral("TPIT8C"));
    EXPECT_EQ(static_cast<t2022::TPIT8C*>(copy->FormAt(0))->Kwota->GetValue(), Currency::FromInt(10));
    EXPECT_EQ(copy->FormAt(1)->ClassName(), QStringLiteral("TPIT38"));
    EXPECT_EQ(copy->FormAt(1)->KogoDane(), kdMal);
    // Nothing half-built stays behind as a child of the set.
    EXPECT_EQ(copy->ChildCount(), fixedChildren + 2);

    const auto& refused = copy->OdrzuconeFormularze();
    struct Expected {
        const char* klasa;
        const char* kogo;
        int kod;
    };
    // Rows stand in document order, because the report is compared by index. The absent person
    // code is expected as an empty string, and shares code 5 with the wrongly cased one.
    const Expected expected[] = {{"TPIT39", "kdPod", 4},
                                 {"TPIT38", "kdpod", 5},
                                 {"TPIT38", "", 5},
                                 {"TPIT16A", "kdPod", 2},
                                 {"TPIT8C", "kdMal", 6}};
    // The cast keeps both sides signed; std::size yields an unsigned count.
    ASSERT_EQ(refused.size(), int(std::size(expected)));
    for (int i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(refused[i].Klasa, QLatin1String(expected[i].klasa));
        EXPECT_EQ(refused[i].KogoData, QLatin1String(expected[i].kogo));
        EXPECT_EQ(refused[i].Kod, expected[i].kod);
        EXPECT_FALSE(refused[i].Powod.isEmpty());
    }
    EXPECT_EQ(refused[3].Powod, QStringLiteral("Niedozwolone przy danym rodzaju rozliczenia"));
    // Just the prefix is compared, as the text after the colon carries the details of the damage.
    EXPECT_TRUE(refused[4].Powod.startsWith(QStringLiteral("Uszkodzone dane formularza: ")));

    // A later load starts a new report.
    SetPtr clean = MakeSet(rroMalzonkowRazem);
    // The same set is loaded twice: the first pass meets the refused elements, so an empty list
    // after the second shows that the report was reset and not merely never filled.
    clean->LoadFromNode(root);
    clean->LoadFromNode(doc.document_element().first_child()); // an element without form elements
    EXPECT_TRUE(clean->OdrzuconeFormularze().isEmpty());
}
