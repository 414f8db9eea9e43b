/*
 * Tests the look-up of legal and help texts, by a list of identifiers or by a form's element, and
 * the table of extra field attributes. The fixture writes an XML resource into a temporary folder,
 * resets the loaded data and starts loading; the tests then compare the body of the HTML they get
 * back. The attribute table is built from strings or fetched through a shared object tied to a
 * module. Loaded texts, cached resources and the shared table outlive a single test, so a changed
 * resource is seen only after the matching reset.
 */
#include "app/calc_module_ng2022.h"
#include "base/exception.h"
#include "calc/framework/resources.h"
#include "import/year/fields_ext_attributes.h"
#include "import/year/import_registration.h"
#include "import/year/legal_texts.h"
#include "import/year/text_import.h"
#include "platform/export_table.h"
#include "platform/shell_services.h"
#include "transfer/year/year_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

namespace legal_texts_test {

// The name is upper-cased because the resource is looked for under that spelling. The file object
// goes out of scope on return, which closes it and writes the bytes out before the caller starts
// loading. A failed ASSERT leaves only this helper, not the calling test.
void WriteResource(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name.toUpper()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Cuts out what stands between the body tags: 6 is the length of the opening tag, and 14 that of
// the closing body and html tags together. A text without a body, such as an empty answer, is
// returned as it is.
QString Body(const QString& html) {
    const qsizetype b = html.indexOf(u"<body>"_qs);
    return b < 0 ? html : html.mid(b + 6).chopped(14);
}

// Two acts; texts 1, 2 and 4 of act A (a gap before 4), text 5 of act B; footnote F1 names F2.
const char* const Resource = R"(<?xml version="1.0"?>
<Root>
 <PodstawaPrawna>
  <Pack1 Id="1" EaGuid="{00000000-0000-0000-0000-0000000000A0}" IdUstawy="A"><Title>Ustawa</Title><![CDATA[pack]]><![CDATA[]]>
   <Childs>
    <Elem1 EaGuid="{00000000-0000-0000-0000-000000000001}" IdUstawy="A"><Title>t1</Title><![CDATA[T1]]><![CDATA[{00000000-0000-0000-0000-0000000000F1}]]></Elem1>
    <Elem2 EaGuid="{00000000-0000-0000-0000-000000000002}" IdUstawy="A"><Title>t2</Title><![CDATA[T2]]><![CDATA[]]></Elem2>
    <Elem3 EaGuid="{00000000-0000-0000-0000-000000000003}" IdUstawy="A"><Title>t3</Title><![CDATA[T3]]><![CDATA[]]></Elem3>
    <Elem4 EaGuid="{00000000-0000-0000-0000-000000000004}" IdUstawy="A"><Title>t4</Title><![CDATA[T4]]><![CDATA[]]></Elem4>
    <Elem9 EaGuid="{00000000-0000-0000-0000-0000000000FF}" IdUstawy="A"><Title>Przypis</Title><![CDATA[x]]>
     <Childs>
      <Elem10 EaGuid="{00000000-0000-0000-0000-0000000000F1}" IdUstawy="A"><Title>p</Title><![CDATA[F1]]><![CDATA[{00000000-0000-0000-0000-0000000000F2}]]></Elem10>
      <Elem11 EaGuid="{00000000-0000-0000-0000-0000000000F2}" IdUstawy="A"><Title>p</Title><![CDATA[F2]]><![CDATA[]]></Elem11>
     </Childs>
    </Elem9>
   </Childs>
  </Pack1>
  <Pack2 EaGuid="{00000000-0000-0000-0000-0000000000B0}" IdUstawy="B"><Title>B</Title>
   <Childs><Elem5 EaGuid="{00000000-0000-0000-0000-000000000005}" IdUstawy="B"><Title>t5</Title><![CDATA[T5]]><![CDATA[]]></Elem5></Childs>
  </Pack2>
 </PodstawaPrawna>
 <PlikiPomocy>
  <Elem1 EaGuid="{00000000-0000-0000-0000-000000000011}" IdUstawy="H"><Title>h1</Title><![CDATA[H1]]><![CDATA[]]></Elem1>
 </PlikiPomocy>
 <ReferPodstawa>
  <NKwotaX>
   <N00000000-0000-0000-0000-000000000001 Condition="Dotyczy PIT36.PIT36PIT37.Sekcja.KwotaX"/>
   <N00000000-0000-0000-0000-000000000002 Condition="Nie dotyczy rPIT36S.PIT36.PIT36PIT37.Sekcja.KwotaX; Dotyczy rPIT36.PIT36.PIT36PIT37.Sekcja.KwotaX"/>
   <N00000000-0000-0000-0000-000000000005 DynamicCondition="Nie dotyczy .rPIT36LS.PIT36L."/>
  </NKwotaX>
  <NNumerID><N00000000-0000-0000-0000-000000000004><N00000000-0000-0000-0000-000000000005/></N00000000-0000-0000-0000-000000000004></NNumerID>
 </ReferPodstawa>
 <ReferPliki><NNumerID><N00000000-0000-0000-0000-000000000011/></NNumerID></ReferPliki>
</Root>)";

class LegalTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        module.Root = dir.path();
        WriteResource(dir, u"PODSTAWAPRAWNA"_qs, Resource);
        // Data loaded by an earlier test is dropped before loading starts from this fixture's
        // folder; the resource is already written at this point.
        uDataWrap::Reset();
        uDataWrap::StartLoading(&module);
    }
    // Runs before the fixture's members are destroyed, so the loaded data goes while the module
    // and its folder still exist.
    void TearDown() override { uDataWrap::Reset(); }
    QTemporaryDir dir;
    TResourceModule module;
};

using uPodstawaPrawnaImpl::PlikiPomocyHtml;
using uPodstawaPrawnaImpl::PodstawaPrawnaHtml;

TEST_F(LegalTextsTest, IdentifierListsJoinActsGapsAndTwoLevelsOfFootnotes) {
    // The list is 4, 1, 2, 5, 1: out of order and with 1 twice. The answer follows the order of
    // the resource and shows each text once.
    const QString html = PodstawaPrawnaHtml(
        {},
        u"{00000000-0000-0000-0000-000000000004}\r\n{00000000-0000-0000-0000-000000000001}\r\n"
        "{00000000-0000-0000-0000-000000000002}\r\n{00000000-0000-0000-0000-000000000005}\r\n"
        "{00000000-0000-0000-0000-000000000001}"_qs,
        nullptr);
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html><html><head><META"_qs));
    EXPECT_TRUE(html.contains(u"line-height: 1.4; }"_qs));
    // Texts 1 and 2 are neighbours, 3 was not asked for and leaves the (...) mark before T4. Then
    // come the footnotes of act A: T1 names F1, and F1 names F2. A rule separates act B with T5.
    EXPECT_EQ(Body(html), u"T1<BR><BR>T2<BR><BR>(...)<BR><BR>T4<BR><BR><hr><div>F1<BR><BR>F2</div><br>"
                          "<BR><BR><hr><BR>T5"_qs);
}

TEST_F(LegalTextsTest, BoxTablesConditionsAndIndexes) {
    // Elements ending in KwotaX.Kwota are looked up under the reference NKwotaX, and the index in
    // Sekcja[2] does not hinder a match. For rPIT36 texts 1 and 2 both apply; for rPIT36S the
    // condition of text 2 excludes it, so T2 is gone. Text 5 is excluded only for rPIT36LS and
    // therefore appears in both answers. An element with no reference gives an empty body.
    const struct {
        const char16_t* elem;
        const char16_t* body;
    } cases[] = {
        // a condition without the form prefix matches the first PIT-36 variant; the second is excluded there
        {u"rPIT36.PIT36.PIT36PIT37.Sekcja[2].KwotaX.Kwota",
         u"T1<BR><BR>T2<BR><BR><hr><div>F1<BR><BR>F2</div><br>"
         u"<BR><BR><hr><BR>T5"},
        {u"rPIT36S.PIT36.PIT36PIT37.Sekcja.KwotaX.Kwota",
         u"T1<BR><BR><hr><div>F1<BR><BR>F2</div><br><BR><BR><hr><BR>T5"},
        // a plain key skips the conditioned texts
        {u"KwotaX", u"T5"},
        // children of a listed text are shown too
        {u"rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", u"T4<BR><BR><hr><BR>T5"},
        {u"rPIT28.PIT28.Nieznane.Pole.Tekst", u""},
    };
    for (const auto& c : cases) {
        const QString html = PodstawaPrawnaHtml(QString::fromUtf16(c.elem), {}, nullptr);
        EXPECT_EQ(Body(html), QString::fromUtf16(c.body)) << QString::fromUtf16(c.elem).toStdString();
    }
    // The same element asked of the help files goes through ReferPliki to PlikiPomocy, so it finds
    // H1 and none of the legal texts.
    const QString help =
        PlikiPomocyHtml(u"rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"_qs, {}, nullptr);
    // The style ends without the semicolon here, unlike the one of the legal texts checked above.
    EXPECT_TRUE(help.contains(u"line-height: 1.4 }"_qs));
    EXPECT_EQ(Body(help), u"H1"_qs);
}

TEST_F(LegalTextsTest, ExportsAnswerThroughTheYearModule) {
    RejestrujKlasyRoku2022();
    RejestrujEksportyImportu();
    // SetUp began loading before the year's classes were registered, so the data is dropped and
    // loaded again with them in place.
    uDataWrap::Reset();
    uDataWrap::StartLoading(&module);
    // Exports are found by their name as a string, so these spellings, GetFieldsExtAttriutes
    // included, must stay equal to the registered ones.
    for (const char* name : {"ReadTextData", "GetFieldsExtAttriutes", "GetPodstawaPrawna", "GetPlikiPomocy"})
        EXPECT_NE(platform::FindExport(QString::fromLatin1(name)), nullptr) << name;
    TCalcModuleNG2022 m;
    m.LoadLibrary();
    EXPECT_FALSE(m.OldDLL());
    EXPECT_NE(m.ReadTextData(), nullptr);
    QString html;
    // The NumerID reference carries no condition, so rPIT37 gets the same T4 and T5 as rPIT28 did.
    EXPECT_TRUE(m.GetPodstawaPrawna(u"rPIT37.PIT37.Dane.NumerID.Tekst"_qs, {}, html, nullptr));
    EXPECT_EQ(Body(html), u"T4<BR><BR><hr><BR>T5"_qs);
    // the shipped attribute table has its header only
    EXPECT_FALSE(m.IsFieldDisableTabstop(u"PIT37.X.Kwota"_qs));
}

TEST_F(LegalTextsTest, DamagedResourceIsReportedInABoxAndAnswersEmpty) {
    // Replaces the fixture's good resource with XML whose elements are never closed. The reset
    // after it is needed because SetUp has already started loading the good one.
    WriteResource(dir, u"PODSTAWAPRAWNA"_qs, "<Root><PodstawaPrawna>");
    uDataWrap::Reset();
    // Guards boxes, so the handler may be called from a loading thread while the test's own thread
    // goes on.
    std::mutex lock;
    QStringList boxes;
    // The handler records each box as caption, flags and text joined by bars, and answers 1 as if
    // a button had been pressed. It refers to local variables, so it has to be removed before the
    // test returns.
    platform::ShellServices().MessageBox = [&](const QString& text, const QString& caption, int flags) {
        std::lock_guard<std::mutex> guard(lock);
        boxes << caption + u'|' + QString::number(flags) + u'|' + text;
        return 1;
    };
    uDataWrap::StartLoading(&module);
    EXPECT_TRUE(PodstawaPrawnaHtml(u"KwotaX"_qs, {}, nullptr).isEmpty());
    // A box posted to this thread's event queue is delivered here, while the handler is still set.
    // Without an application object there is no queue to run.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    platform::ShellServices().MessageBox = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    // One damaged resource gives exactly one box. The ASSERT also protects the access to boxes[0]
    // below.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(u"Błąd|16|Błąd odczytu zasobu PODSTAWAPRAWNA: "_qs))
        << boxes[0].toStdString();
}

TEST(FieldsExtAttributesTest, TableLookupsAndHeaderChecks) {
    using uFieldsExtAttributes::TFieldsExtAttributes;
    // Names are stored with braces, with blanks around them or bare, and a row may stop after the
    // name.
    TFieldsExtAttributes t(
        u"Analytic,DisableTabstop,FieldSilver\r\n{PIT37.A.Kwota},1,1\r\n PIT37.B.Kwota ,1,0\r\n"
        "PIT37.C.Kwota\r\n"_qs,
        u"x"_qs);
    // Braces, outer blanks and case do not matter on either side, so " {pit37.a.kwota} " finds the
    // row of PIT37.A.Kwota. The row of C has no flags and D has no row; both answer false.
    const struct {
        const char16_t* analytic;
        bool tab, silver;
    } cases[] = {{u"PIT37.A.Kwota", true, true},
                 {u" {pit37.a.kwota} ", true, true},
                 {u"{PIT37.B.Kwota}", true, false},
                 {u"PIT37.C.Kwota", false, false},
                 {u"PIT37.D.Kwota", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(t.IsAttrib(uFieldsExtAttributes::fea_DisableTabstop, QString::fromUtf16(c.analytic)),
                  c.tab);
        EXPECT_EQ(t.IsAttrib(uFieldsExtAttributes::fea_SilverField, QString::fromUtf16(c.analytic)),
                  c.silver);
    }
    // A header without rows is a valid table that knows no field.
    TFieldsExtAttributes header(u"Analytic,DisableTabstop,FieldSilver\r\n"_qs, u"x"_qs);
    EXPECT_FALSE(header.IsAttrib(0, u"PIT37.A.Kwota"_qs));
    try {
        TFieldsExtAttributes bad(u"Analytic,Tab\r\n"_qs, u"/res/FIELDSEXTATTRIBUTES_CSV"_qs);
        // Reached only if the wrong column name was accepted; without it the test would pass when
        // nothing is thrown.
        FAIL();
    } catch (const ERycoError& e) {
        // The message opens with the source name given as the second argument, then quotes the
        // name found and the one expected in that column.
        EXPECT_EQ(
            e.Message(),
            u"/res/FIELDSEXTATTRIBUTES_CSV: Niewłaściwa nazwa \"Tab\" dla kolumny \"DisableTabstop\""_qs);
    }
}

TEST(FieldsExtAttributesTest, DamagedTableGivesNoObjectAndIsTriedAgainWithoutCurrentFolderFiles) {
    QTemporaryDir dir;
    TResourceModule module{dir.path()};
    // a table planted in the current folder is never read
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        // The inner scope closes the file, so its content is on disk before the table is looked
        // for.
        QFile planted(dir.filePath(u"FieldsExtAttributes.csv"_qs));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("Analytic,DisableTabstop,FieldSilver\r\nPIT37.A.Kwota,1,1\r\n");
    }
    ClearResourceCache();
    // The module's folder holds only the planted file, whose name is not the resource's. Had it
    // been read, PIT37.A.Kwota would answer true below.
    uFieldsExtAttributes::ResetSharedFieldsExtAttributes(&module);
    IFieldsExtAttributes* a = nullptr;
    GetFieldsExtAttriutes(&a);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->IsAttrib(0, u"PIT37.A.Kwota"_qs));

    QTemporaryDir bad;
    {
        QFile f(bad.filePath(u"FIELDSEXTATTRIBUTES_CSV"_qs));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Analytic,Zle\r\n");
    }
    TResourceModule badModule{bad.path()};
    // Both are needed: the cache could still hold the earlier table's text, and the shared object
    // would still belong to the first module.
    ClearResourceCache();
    uFieldsExtAttributes::ResetSharedFieldsExtAttributes(&badModule);
    GetFieldsExtAttriutes(&a);
    // The pointer held the earlier object; after a damaged table the call overwrites it with null
    // instead of leaving the old one.
    EXPECT_EQ(a, nullptr);
    {
        QFile f(bad.filePath(u"FIELDSEXTATTRIBUTES_CSV"_qs));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Analytic,DisableTabstop,FieldSilver\r\n{PIT37.A.Kwota},1,1\r\n");
    }
    ClearResourceCache();
    // Only the resource cache was cleared, not the shared table. That a repaired file now gives an
    // object shows that a failed attempt is not remembered.
    GetFieldsExtAttriutes(&a);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsAttrib(1, u"PIT37.A.Kwota"_qs));
    // The current folder belongs to the whole process and has to be restored for the tests that
    // follow.
    QDir::setCurrent(cwd);
    ClearResourceCache();
    // badModule is a local variable, so the shared table is detached from it before the test
    // returns.
    uFieldsExtAttributes::ResetSharedFieldsExtAttributes();
}

} // namespace legal_texts_test
