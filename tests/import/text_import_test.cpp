/*
 * Feeds sectioned text, with [FORM:...] headers and box=value lines, to the settlement importer
 * and checks the XML, the settlement kind and the error text that come back. The usual path is
 * Read, which calls uRycoNGReader::ReadTextData and parses the XML into a TResult for the tests to
 * query. One test takes the exported ReadTextData instead and releases the returned texts itself.
 * The fixture fills the form symbols once, before its first test, and its tests share them. The
 * later tests check the form-name table and then use it to work out which form a name must select.
 */
#include "base/size_limit.h"
#include "import/ng_exports.h"
#include "import/year/import_registration.h"
#include "import/year/text_import.h"
#include "settlement/settlement_xml.h"
#include "transfer/year/symbol_registry.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"

#include <QSet>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace text_import_test {

// Holds the outputs of one import and the parsed form of its XML. It is filled through a reference
// because pugi::xml_document cannot be copied. When no XML came back Doc stays empty, and Data()
// then gives a null node, on which further child and attribute lookups are harmless and yield null
// or empty results.
struct TResult {
    bool Ok = false;
    QString Name, XML, Err;
    quint8 Rodzaj = 0;
    pugi::xml_document Doc;
    pugi::xml_node Data() const { return Doc.child("ROZLICZENIE").child("ROZLICZENIEDATA"); }
};

// Returns void because the ASSERT macros need a void function. A failed assert leaves only Read,
// so the calling test still runs on. The XML is parsed whatever Ok says, since an import that
// reports errors can still deliver a settlement, as the repeated-value case below shows.
void Read(const QString& text, TResult& r) {
    r.Ok = uRycoNGReader::ReadTextData(text, r.Name, r.XML, r.Rodzaj, r.Err);
    if (!r.XML.isEmpty()) {
        ASSERT_TRUE(r.Doc.load_string(r.XML.toStdString().c_str())) << r.XML.toStdString();
    }
}

// Matches on the end of ANALYTIC because the full path starts with parts that depend on the form,
// such as "PIT11wer29.PIT11." before "NazwaOpisPlatnika.Tekst". The first match in document order
// wins, and a null node means there was none, so callers can test the result as a boolean.
pugi::xml_node FieldOf(pugi::xml_node formul, const QString& analyticEnd) {
    for (pugi::xml_node f : formul.child("FORMULDATA").children("FIELD"))
        if (QString::fromUtf8(f.attribute("ANALYTIC").value()).endsWith(analyticEnd)) return f;
    return {};
}

// Counts only the fields directly in this form's FORMULDATA, so those of annexes nested under
// SUBFORMULS are not included.
int FieldCount(pugi::xml_node formul) {
    int n = 0;
    for (pugi::xml_node f : formul.child("FORMULDATA").children("FIELD"))
        (void)f, ++n;
    return n;
}

class TextImportTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The year's classes are registered before the
    // symbol registry is asked for, and a false result from EnsureSymbolRegistry is accepted as
    // long as the registry already holds entries.
    static void SetUpTestSuite() {
        RejestrujKlasyRoku2022();
        ASSERT_TRUE(EnsureSymbolRegistry() || SymbolRegistryData().SymbolRegistry.Count() > 0);
    }
};

TEST_F(TextImportTest, SettingsOnlyGiveAnEmptyKindOneSettlementWithAValidChecksum) {
    TResult r;
    Read(QStringLiteral("[Rozliczenie]\r\nNazwa=Jan Kowalski\r\n"), r);
    EXPECT_TRUE(r.Ok) << r.Err.toStdString();
    EXPECT_EQ(r.Name, u"Jan Kowalski");
    EXPECT_EQ(r.Rodzaj, 1);
    pugi::xml_node root = r.Doc.child("ROZLICZENIE");
    EXPECT_STREQ(root.attribute("VERSION").value(), "0.4");
    EXPECT_STREQ(root.attribute("ROKROZLICZENIA").value(), "2022");
    EXPECT_STREQ(root.attribute("RODZAJROZLICZENIA").value(), "1");
    EXPECT_TRUE(r.Data());
    EXPECT_FALSE(r.Data().first_child());
    // The checksum is verified on the text as returned, not on the parsed document, because
    // writing the document out again could change its bytes.
    EXPECT_EQ(CheckRozliczenieCRC(r.XML), TRozliczenieCRCCheck::Ok);
}

// These errors end the whole call and leave no XML, unlike section errors, which are collected
// while reading goes on. A kind that is no number ("x") and a number that is no kind ("7") have
// separate messages.
TEST_F(TextImportTest, CallEndingErrors) {
    const struct {
        const char16_t* text;
        const char16_t* error;
    } cases[] = {
        {u"[Inne]\r\na=1", u"Dane nie zawierają danych do importu rozliczenia ani pojedyńczych formularzy."},
        {u"[Rozliczenie]\r\nrodzaj=x", u"Nieprawidłowa wartość \"x\" rodzaju rozliczenia."},
        {u"[Rozliczenie]\r\nrodzaj=7", u"Nieprawidłowy numer \"7\" rodzaju rozliczenia."},
    };
    for (const auto& c : cases) {
        TResult r;
        Read(QString::fromUtf16(c.text), r);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Err, QString::fromUtf16(c.error));
        EXPECT_TRUE(r.XML.isEmpty());
    }
    // A text over the settlement's limit is refused before it is looked at.
    QString over = QStringLiteral("[Rozliczenie]\r\nNazwa=");
    // Subtracting the length of the header already in the string makes the total exactly one
    // character over the limit, the smallest size that must be refused.
    over += QString(RozliczenieSizeLimit + 1 - over.size(), u'a');
    TResult r;
    Read(over, r);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Err, DataTooLargeText());
    EXPECT_TRUE(r.XML.isEmpty());
}

// With "," as decimal and "." as thousands separator, 1.234,50 is read as one amount: VALUE keeps
// the text as written, while INPUTVALUE holds it regrouped. The amount is locked but the name has
// no LOCK attribute at all. Letter case in the section name and the ",a" after it do not hinder
// finding the form.
TEST_F(TextImportTest, FormSectionsResolveSymbolsFormatsAndRepetitions) {
    TResult r;
    Read(QStringLiteral("[Rozliczenie]\r\n"
                        "[FORM:pit-37,a]\r\n*DecSep=,\r\n*ThSep=.\r\n44=1.234,50\r\n14=01-02-1980\r\n"
                        "12=Kowalski\r\n12=kowalski\r\n"),
         r);
    EXPECT_TRUE(r.Ok) << r.Err.toStdString();
    pugi::xml_node collection = r.Data().child("FORMULCOLLECTION");
    ASSERT_TRUE(collection);
    EXPECT_STREQ(collection.attribute("NAME").value(), "P37_29");
    pugi::xml_node formul = collection.child("FORMUL");
    EXPECT_STREQ(formul.attribute("KOGO").value(), "0");
    pugi::xml_node amount = FieldOf(formul, u"PrzychZwolnOdPodatStosPrac.Kwota"_qs);
    ASSERT_TRUE(amount);
    EXPECT_STREQ(amount.attribute("VALUE").value(), "1.234,50");
    EXPECT_STREQ(amount.attribute("INPUTVALUE").value(), "1 234,50");
    EXPECT_STREQ(amount.attribute("LOCK").value(), "true");
    EXPECT_STREQ(amount.attribute("VALUESTATE").value(), "1");
    pugi::xml_node name = FieldOf(formul, u"Nazwisko.Tekst"_qs);
    EXPECT_FALSE(name.attribute("LOCK"));
    // the same value in another letter case is no repetition
    EXPECT_EQ(FieldCount(formul), 4);

    // Two different values for one box make the import fail and the message quotes both, but the
    // form is still written, with no extra field for the second value.
    TResult twice;
    Read(QStringLiteral("[FORM:PIT37]\r\n12=Kowalski\r\n12=Nowak\r\n"), twice);
    EXPECT_FALSE(twice.Ok);
    EXPECT_TRUE(twice.Err.startsWith(u"Nastąpiło powtórzenie danych [Symbol:"_qs)) << twice.Err.toStdString();
    EXPECT_TRUE(twice.Err.contains(u"Dane poprzednie:\"Kowalski\", Dane powtórzone:\"Nowak\"]"_qs));
    EXPECT_EQ(FieldCount(twice.Data().child("FORMULCOLLECTION").child("FORMUL")), 2);
}

// Sections of the same form become FORMUL siblings inside a single FORMULCOLLECTION, not one
// collection per section.
TEST_F(TextImportTest, TwoSectionsOfOneFormAndSectionErrors) {
    TResult r;
    Read(QStringLiteral("[FORM:PIT37,1]\r\n[FORM:PIT37,2]\r\n"), r);
    pugi::xml_node collection = r.Data().child("FORMULCOLLECTION");
    int formuls = 0;
    for (pugi::xml_node f : collection.children("FORMUL"))
        (void)f, ++formuls;
    EXPECT_EQ(formuls, 2);
    EXPECT_FALSE(collection.next_sibling("FORMULCOLLECTION"));

    // Both messages must be present, which shows that reading continues after the unknown form.
    // Neither section leaves anything in the settlement data.
    TResult bad;
    Read(QStringLiteral("[FORM:XYZ]\r\n[FORM:PIT37]\r\n*kogo=ab\r\n"), bad);
    EXPECT_FALSE(bad.Ok);
    EXPECT_TRUE(bad.Err.contains(u"W [FORM:XYZ] niewłaściwy symbol / nazwa rodziny formularza.\r\n"_qs));
    EXPECT_TRUE(bad.Err.contains(u"W P37_29 miewłaściwa wartość \"*kogo=ab\""_qs));
    EXPECT_FALSE(bad.Data().first_child());
}

// A minus sign before the box number silences the report, so the same unknown box passes in the
// first text and fails the import in the second.
TEST_F(TextImportTest, UnknownBoxesAreReportedUnlessQuiet) {
    TResult r;
    Read(QStringLiteral("[FORM:PIT37]\r\n-99999=5\r\n"), r);
    EXPECT_TRUE(r.Ok) << r.Err.toStdString();
    TResult loud;
    Read(QStringLiteral("[FORM:PIT37]\r\n99999=5\r\n"), loud);
    EXPECT_FALSE(loud.Ok);
    EXPECT_EQ(loud.Err, u"W danych \"FORM:PIT37\" wystąpił nieznany numer pola \"99999=5\"\r\n"_qs);
}

// What the form says outranks the settings: 6_1=1 gives kind 1 despite rodzaj=2, and *kogo=1 gives
// 4 despite rodzaj=3. The rodzaj line counts when the forms decide nothing, and without it the
// kind is 1, which is also where 6_2=0 ends up.
TEST_F(TextImportTest, KindFromTheDataThePersonsOrTheSettings) {
    const struct {
        const char16_t* text;
        int kind;
    } cases[] = {
        // the joint-taxation option decides only when it reads as yes
        {u"[FORM:PIT37]\r\n6_2=1\r\n", 3},
        {u"[FORM:PIT37]\r\n6_2=0\r\n", 1},
        {u"[FORM:PIT37]\r\n6_4=1\r\n", 2},
        {u"[FORM:PIT37]\r\n*kogo=1\r\n", 4},
        {u"[Rozliczenie]\r\nrodzaj=2\r\n[FORM:PIT37]\r\n", 2},
        {u"[Rozliczenie]\r\nrodzaj=3\r\n[FORM:PIT37]\r\n*kogo=1\r\n", 4},
        {u"[Rozliczenie]\r\nrodzaj=2\r\n[FORM:PIT37]\r\n6_1=1\r\n", 1},
    };
    for (const auto& c : cases) {
        TResult r;
        Read(QString::fromUtf16(c.text), r);
        EXPECT_EQ(int(r.Rodzaj), c.kind) << QString::fromUtf16(c.text).toStdString() << r.Err.toStdString();
        // The kind is delivered twice, as an output value and as an attribute of the root, and the
        // two must agree.
        EXPECT_EQ(
            QString::fromUtf8(r.Doc.child("ROZLICZENIE").attribute("RODZAJROZLICZENIA").value()).toInt(),
            c.kind);
    }
}

TEST_F(TextImportTest, ExportCatchesConversionErrorsAndIsRegistered) {
    RejestrujEksportyImportu();
    char16_t *name = nullptr, *xml = nullptr, *err = nullptr;
    uint8_t kind = 9;
    // Kept in a named string because utf16() points into the string's own buffer, which has to
    // live until the call is over.
    const QString text = QStringLiteral("[FORM:PIT37]\r\n14=32||13\r\n");
    // The bad date in box 14 must come back as a false result with a message in err, not as an
    // exception crossing the exported function. The returned texts are then released with
    // FreeNGText.
    EXPECT_FALSE(ReadTextData(reinterpret_cast<const char16_t*>(text.utf16()), &name, &xml, &kind, &err));
    EXPECT_TRUE(QString::fromUtf16(err).contains(u"niedozwolone znaki ||"_qs))
        << QString::fromUtf16(err).toStdString();
    FreeNGText(name);
    FreeNGText(xml);
    FreeNGText(err);
}

// With no "*parent" line the annex goes to the nearest main form above it, here PIT36 and not the
// earlier PIT37. An annex with no main form before it, and one whose named parent was not defined
// earlier, get different messages.
TEST_F(TextImportTest, AnnexWithoutParentJoinsTheLastMainForm) {
    TResult r;
    Read(QStringLiteral("[FORM:PIT37]\r\n[FORM:PIT36]\r\n[FORM:PIT/O]\r\n1=12345678903\r\n"), r);
    EXPECT_TRUE(r.Ok) << r.Err.toStdString();
    pugi::xml_node pit37 = r.Data().find_child_by_attribute("FORMULCOLLECTION", "NAME", "P37_29");
    pugi::xml_node pit36 = r.Data().find_child_by_attribute("FORMULCOLLECTION", "NAME", "P36_30");
    ASSERT_TRUE(pit37);
    ASSERT_TRUE(pit36);
    EXPECT_FALSE(pit37.child("FORMUL").child("SUBFORMULS"));
    pugi::xml_node annex = pit36.child("FORMUL").child("SUBFORMULS").child("FORMULCOLLECTION");
    ASSERT_TRUE(annex) << r.XML.toStdString();
    EXPECT_TRUE(FieldOf(annex.child("FORMUL"), u"NumerID.Tekst"_qs));

    TResult orphan;
    Read(QStringLiteral("[FORM:PIT/O]\r\n"), orphan);
    EXPECT_TRUE(
        orphan.Err.contains(u"Dla załacznika \"FORM:PIT/O\" nie określono formularza nadrzędnego."_qs))
        << orphan.Err.toStdString();
    TResult missing;
    Read(QStringLiteral("[FORM:PIT/O]\r\n*parent=PIT99\r\n"), missing);
    EXPECT_TRUE(missing.Err.contains(
        u"Dla załącznika \"FORM:PIT/O\" wskazany formularz głowny \"PIT99\" nie został wcześniej zdefiniowany."_qs))
        << missing.Err.toStdString();
}

// An information form stands on its own in the settlement: a "*parent" naming the return it goes with (the
// section's name, with or without "FORM:", in any case) leaves it where it stands without the line, and gives
// it that return's person. A caption is no form name; an annex under a return it does not belong to is still
// reported.
TEST_F(TextImportTest, AnInformationFormNamingItsReturnAsParentStandsOnItsOwn) {
    const QString main = QStringLiteral("[FORM:PIT-37]\r\n");
    for (const char* form : {"PIT-11", "P11_29"}) {
        // The baseline is the same text without the "*parent" line. Comparing the complete XML
        // with it proves that the line changes nothing else in the settlement.
        TResult plain;
        Read(main + QStringLiteral("[FORM:%1]\r\n29a=50000\r\n").arg(QLatin1String(form)), plain);
        ASSERT_TRUE(plain.Ok) << plain.Err.toStdString();
        for (const char* parent : {"PIT-37", "FORM:PIT-37", "form:pit-37"}) {
            SCOPED_TRACE(std::string(form) + " / " + parent);
            TResult r;
            Read(main + QStringLiteral("[FORM:%1]\r\n*parent=%2\r\n29a=50000\r\n")
                            .arg(QLatin1String(form), QLatin1String(parent)),
                 r);
            EXPECT_TRUE(r.Ok) << r.Err.toStdString();
            EXPECT_EQ(r.XML, plain.XML);
        }
    }
    // The two PIT-37 sections differ only in the tag after the comma, so "PIT-37,b" must select
    // the second. That one has *kogo=1, and the PIT-11, which has no *kogo line of its own, must
    // end up with KOGO 1.
    TResult spouse;
    Read(QStringLiteral(
             "[FORM:PIT-37,a]\r\n[FORM:PIT-37,b]\r\n*kogo=1\r\n[FORM:PIT-11]\r\n*parent=PIT-37,b\r\n"
             "29a=50000\r\n"),
         spouse);
    EXPECT_TRUE(spouse.Ok) << spouse.Err.toStdString();
    const pugi::xpath_node pit11 =
        spouse.Doc.select_node("/ROZLICZENIE/ROZLICZENIEDATA/FORMULCOLLECTION[@NAME='P11_29']/FORMUL");
    ASSERT_TRUE(pit11) << spouse.XML.toStdString();
    EXPECT_STREQ(pit11.node().attribute("KOGO").value(), "1");

    TResult caption;
    Read(main + QStringLiteral("[FORM:PIT-11(29)]\r\n"), caption);
    EXPECT_TRUE(
        caption.Err.contains(u"W [FORM:PIT-11(29)] niewłaściwy symbol / nazwa rodziny formularza."_qs))
        << caption.Err.toStdString();
    // The parent does exist here, so the message is about a form that does not fit, not about one
    // that was not defined.
    TResult annex;
    Read(QStringLiteral("[FORM:PIT-38]\r\n[FORM:PIT/B]\r\n*parent=PIT-38\r\n"), annex);
    EXPECT_TRUE(annex.Err.contains(
        u"Dla załącznika \"FORM:PIT/B\" określony formularz główny PIT-38 nie jest właściwy."_qs))
        << annex.Err.toStdString();
}

// The message names the section with its tag, ",b", so the user can tell which one is the repeat.
// The annex in between does not hide the repetition, and as it sits under SUBFORMULS it is not
// among the forms counted below.
TEST_F(TextImportTest, ARepeatedSingleMainFormIsReported) {
    TResult r;
    Read(QStringLiteral("[FORM:PIT37,a]\r\n[FORM:PIT/O]\r\n[FORM:PIT37,b]\r\n"), r);
    EXPECT_TRUE(r.Err.contains(u"Powtórzono formularz: FORM:PIT37,b"_qs)) << r.Err.toStdString();
    // the section is still taken
    int formuls = 0;
    for (pugi::xml_node f : r.Data().child("FORMULCOLLECTION").children("FORMUL"))
        (void)f, ++formuls;
    EXPECT_EQ(formuls, 2);
}

// The limit applies to each parent form and annex symbol: two PIT/D sections under one PIT37 are
// counted together as PD_30A, although their tags differ.
TEST_F(TextImportTest, MoreAnnexesThanTheStructureAllows) {
    TResult r;
    Read(QStringLiteral("[FORM:PIT37]\r\n[FORM:PIT/D,1]\r\n[FORM:PIT/D,2]\r\n"), r);
    EXPECT_TRUE(
        r.Err.contains(u"Do formularza \"FORM:PIT37\" dodano 2 zał. \"PD_30A\". Maksymalna ilość to 1."_qs))
        << r.Err.toStdString();
}

// The form-name records the forms' rules give (number, symbol, family, standard symbol); the records of the
// forms kept out of this edition follow the table as it stands.
struct TFormName {
    // Position of the record in cFormulSymbols(), not a running number within this list, so the
    // gaps are deliberate and moving a row in that table breaks the match.
    int Index;
    const char* Symbol;
    const char* Family;
    // May hold two names joined by "|", as in rows 67 and 68; the comparison is with the raw
    // FStdSymbol and takes the joined text whole.
    const char* Std;
};
const TFormName cFormNames[] = {
    {0, "P37_29", "PIT37", "PIT37_29"},      {1, "P36_30", "PIT36", "PIT36_30"},
    {2, "P36S_30", "PIT36S", "PIT36S_30"},   {3, "P36L_19", "PIT36L", "P36L_19"},
    {4, "P36LS_19", "PIT36LS", "P36LS_19"},  {5, "P38_16", "PIT38", "PIT38_16"},
    {6, "P39_12", "PIT39", "PIT39_12"},      {7, "P28_25", "PIT28", "P28_25"},
    {8, "P28S_25", "PIT28S", "P28S_25"},     {9, "P16A_13", "PIT16A", "PIT16A_13"},
    {10, "PCFC_4", "PITCFC", "PCFC_4"},      {11, "Z3_6", "ZAP3", "ZAP3_6"},
    {12, "N7_6", "NIP7", "NIP7_6"},          {13, "N7B2_6", "NIP7B2", "N7B2_6"},
    {14, "N7C3_6", "NIP7C3", "N7C3_6"},      {15, "N7D2_6", "NIP7D2", "N7D2_6"},
    {19, "PMIT_2B", "PITMIT", "PITMIT_2C"},  {20, "PNZI_1C", "PITNZI", "PITNZI_1C"},
    {21, "PPM_1C", "PITPM", "PITPM_1C"},     {22, "PIP_4", "PITIP", "PITIP_4"},
    {23, "PSE_3", "PITSE", "PITSE_3"},       {24, "PIWZ_2A", "PITWZ", "PIWZ_2A"},
    {25, "PCFI_2", "PITCFI", "PCFI_2"},      {26, "PO_27", "PITO", "PITO_27"},
    {27, "PB_20", "PITB", "PITB_20"},        {28, "PD_30A", "PITD", "PITD_30A"},
    {29, "PDS_6", "PITDS", "PITDS_6"},       {30, "PBR_6", "PITBR", "PITBR_6"},
    {31, "P2K_9", "PIT2K", "PIT2K_9"},       {32, "PZ_11", "PITZ", "PITZ_11"},
    {33, "PZG_7C", "PITZG", "PITZG_7C"},     {34, "PM_9", "PITM", "PITM_9"},
    {36, "P28B_19", "PIT28B", "P28B_19"},    {37, "ORZU_3A", "ORDZU", "ORZU_3A"},
    {38, "PWZR_2A", "PITWZR", "PITWZR_2A"},  {39, "SEA_2A", "SSEA", "SSEA_2A"},
    {40, "SERA_3B", "SSERA", "SERA_3B"},     {41, "SER_5B", "SSER", "SSER_5B"},
    {44, "DSF1_2", "DSF1", "DSF1_2"},        {45, "APAP_1C", "APAP", "APAP_1C"},
    {46, "APAPZ_1C", "APAPZ", "APAPZ_1C"},   {47, "USPM1_1", "USP1", "USPM1_1"},
    {48, "USPM2_1", "USP2", "USPM2_1"},      {49, "UPO_4S1", "", "UPO_4S1"},
    {53, "P40A_21", "PIT40A11A", "P40A_21"}, {56, "P8C_11", "PIT8C", "PIT8C_11"},
    {57, "POP_2", "PITOP", "PITOP_2"},       {58, "POPBIS_1", "PITOP", "PITOP_2"},
    {60, "PR_21", "PITR", "PITR_21"},        {65, "P11_28", "PIT11", "P11_28"},
    {66, "P11_29", "PIT11", "P11_29"},       {67, "PCSR_1", "PITCSR", "PCSR_1|PCSRS_1"},
    {68, "PRBS_1", "PITRB", "PRBS_1|PRB_1"}, {69, "PDZ_1", "PITDZ", "PITDZ_1"},
    {70, "PDZZ_1", "PITDZ", "PITDZZ_1"},
};

TEST_F(TextImportTest, TheFormNameTableHoldsTheFormsOwnNames) {
    for (const TFormName& n : cFormNames) {
        const TFormulNameRecord& r = cFormulSymbols()[size_t(n.Index)];
        EXPECT_EQ(r.Symbol, QLatin1String(n.Symbol)) << n.Index;
        EXPECT_EQ(r.Family, QLatin1String(n.Family)) << n.Index;
        EXPECT_EQ(r.FStdSymbol, QLatin1String(n.Std)) << n.Index;
    }
}

// A section names its form by the standard symbol, the symbol or the family of any row of the table; of the
// rows that carry the name the year's form is taken, else the first (the PIT-11 of each year share a
// family, PIT-OP-BIS the standard symbol of PIT-OP).
TEST_F(TextImportTest, EveryFormIsFoundByEachOfItsNames) {
    const TFormulNameArray& table = cFormulSymbols();
    // The forms a settlement of the year holds.
    const QSet<QString> year = {u"P11_29"_qs, u"PR_21"_qs, u"P8C_11"_qs, u"P40A_21"_qs, u"POP_2"_qs};
    // Works out the expected form independently of the importer. It walks the table in order,
    // returns at once on a match that belongs to the year, and otherwise remembers the first
    // match. For "PIT11", P11_28 in row 65 is passed over and P11_29 in row 66 is returned.
    auto firstWith = [&](const QString& name) {
        QString first;
        for (const TFormulNameRecord& r : table)
            if (r.GetStdSymbol().compare(name, Qt::CaseInsensitive) == 0 ||
                r.Symbol.compare(name, Qt::CaseInsensitive) == 0 ||
                r.Family.compare(name, Qt::CaseInsensitive) == 0) {
                if (year.contains(r.Symbol)) return r.Symbol;
                if (first.isEmpty()) first = r.Symbol;
            }
        return first;
    };
    int read = 0;
    for (const TFormulNameRecord& r : table)
        for (const QString& name : {r.GetStdSymbol(), r.Symbol, r.Family}) {
            // Some records have no family, such as row 49, and an empty name could not be written
            // in a section header.
            if (name.isEmpty()) continue;
            SCOPED_TRACE(name.toStdString());
            // The expected symbol comes from the name and not from r, because a name shared by
            // several rows may rightly select another row than the one being visited.
            const QString symbol = firstWith(name);
            ASSERT_FALSE(symbol.isEmpty());
            // An annex joins the PIT-37 before it; a main form stands alone.
            TResult res;
            Read(QStringLiteral("[FORM:PIT37]\r\n[FORM:%1]\r\n").arg(name), res);
            // Only the unknown-symbol message is ruled out. Other reports can be legitimate here,
            // for example a repeated form when the name under test is PIT37 itself.
            EXPECT_FALSE(res.Err.contains(u"niewłaściwy symbol"_qs)) << res.Err.toStdString();
            // The leading "//" searches at any depth, so an annex nested under the PIT37 is found
            // as well as a form standing at the top level.
            const std::string path = "//FORMULCOLLECTION[@NAME='" + symbol.toStdString() + "']/FORMUL";
            EXPECT_TRUE(res.Doc.select_node(path.c_str())) << res.XML.toStdString();
            ++read;
        }
    // Guards against a table that is empty or cut short, with which the loops would pass without
    // checking anything. A row adds at most three names, so 210 needs at least 70 rows.
    EXPECT_GE(read, 3 * 70);
    // The standard symbols the forms are known by elsewhere, in lower case as a person may write them.
    for (const char* name : {"pitmit_2c", "nip7_6", "usp1", "usp2", "ssea_2a", "pcsr_1", "prbs_1"}) {
        TResult res;
        Read(QStringLiteral("[FORM:PIT36]\r\n[FORM:%1]\r\n").arg(QLatin1String(name)), res);
        EXPECT_FALSE(res.Err.contains(u"niewłaściwy symbol"_qs)) << name << ": " << res.Err.toStdString();
    }
}

// A family several years' forms share names this year's form, and the boxes of a section given by number
// are those of its form: the PIT-11 of the year (P11_29) by any of its names, its boxes by their printed
// numbers; the other information forms by their families.
TEST_F(TextImportTest, AFamilyNamesTheYearsFormAndItsBoxesByNumber) {
    // Hyphens and letter case do not matter in the name, and the ",b" added to the header below is
    // a tag that takes no part in finding the form.
    for (const char* name : {"P11_29", "PIT-11", "pit11", "PIT11"}) {
        SCOPED_TRACE(name);
        TResult r;
        Read(QStringLiteral("[FORM:PIT37]\r\n[FORM:%1,b]\r\n8=Firma\r\n29a=50000\r\n30=3000\r\n33=3000\r\n"
                            "95a=6855\r\n")
                 .arg(QLatin1String(name)),
             r);
        EXPECT_TRUE(r.Ok) << r.Err.toStdString();
        const pugi::xpath_node formul =
            r.Doc.select_node("//FORMULCOLLECTION[@NAME='P11_29']/FORMUL[@NAME='P11_29']");
        ASSERT_TRUE(formul) << r.XML.toStdString();
        QStringList analytics;
        for (pugi::xml_node f : formul.node().child("FORMULDATA").children("FIELD"))
            analytics << QString::fromUtf8(f.attribute("ANALYTIC").value());
        // Compares the whole list, so the five boxes must give exactly these five fields in this
        // order; a box taken from another year's PIT-11 or an additional field would fail.
        EXPECT_EQ(analytics, (QStringList{u"PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"_qs,
                                          u"PIT11wer29.PIT11.PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota"_qs,
                                          u"PIT11wer29.PIT11.PIT11_SP.PIT11_KosztySP.Kwota"_qs,
                                          u"PIT11wer29.PIT11.PIT11_SP.PIT11_ZaliczkaSP.Kwota"_qs,
                                          u"PIT11wer29.PIT11.PIT11_pp1SkladkaZUS.Kwota"_qs}));
    }
    // The last family is written "PIT-40A/11A" while the table holds "PIT40A11A", so the slash
    // must be ignored like the hyphen.
    for (const auto& [family, symbol] :
         {std::pair{"PITR", "PR_21"}, std::pair{"PIT8C", "P8C_11"}, std::pair{"PIT-40A/11A", "P40A_21"}}) {
        TResult r;
        Read(QStringLiteral("[FORM:PIT37]\r\n[FORM:%1]\r\n").arg(QLatin1String(family)), r);
        EXPECT_TRUE(r.Ok) << family << ": " << r.Err.toStdString();
        const std::string path = std::string("//FORMULCOLLECTION[@NAME='") + symbol + "']";
        EXPECT_TRUE(r.Doc.select_node(path.c_str())) << family << ": " << r.XML.toStdString();
    }
}

} // namespace text_import_test
