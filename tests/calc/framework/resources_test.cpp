/*
 * Checks three readers: resources taken by name from a module, layout records kept as key=value
 * text, and the organisation list looked up by number. Most resource tests write files to a
 * temporary folder and pass its module along, so they control exactly what can be found. Layout
 * tests turn records into text and back, and the list tests parse bytes built in memory.
 */
#include "base/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/opp.h"
#include "calc/framework/resources.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct DiskModule {
    // The folder must be declared before the module, as members are initialised in this order and
    // the module takes its path.
    QTemporaryDir dir;
    TResourceModule module{dir.path()};
    void put(const QString& name, const QByteArray& data) {
        QFile f(dir.path() + u'/' + name);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};
} // namespace

TEST(Resources, NameMappingsOfTheTwoReaders) {
    DiskModule m;
    m.put(u"A_B.C"_qs, "stream");
    m.put(u"A__B__C"_qs, "text\nline2");
    QByteArray out;
    // For one name the stream reader opens A_B.C and the text reader A__B__C, with two underscores
    // for each dot. The files differ in content, so a mix-up of the mappings shows.
    EXPECT_TRUE(LoadResourceToStream(u"a.b.c"_qs, out, &m.module));
    EXPECT_EQ(out, "stream");
    // The text comes back with CRLF after every line, the last one included, though the file has a
    // bare LF and no final line end.
    EXPECT_EQ(LoadResourceText(u"a.b.c"_qs, QStringConverter::Utf8, &m.module), u"text\r\nline2\r\n"_qs);
    EXPECT_TRUE(ResourceExists(u"a_b.c"_qs, &m.module));
    EXPECT_FALSE(ResourceExists(u"missing"_qs, &m.module));
}

TEST(Resources, CompressedFormIsInflatedOnlyWithMarkerByte1) {
    DiskModule m;
    // Marker byte 1 drops the four-byte header and inflates the rest. With 2 the bytes come back
    // as stored, header included, and data that cannot be inflated makes the load return false.
    m.put(u"Z1"_qs, QByteArray("ziP\x01", 4) + ZlibDeflate("hello"));
    m.put(u"Z2"_qs, QByteArray("ziP\x02", 4) + "raw");
    m.put(u"BROKEN"_qs, QByteArray("ziP\x01", 4) + "not zlib");
    QByteArray a, b, c;
    EXPECT_TRUE(LoadResourceToStream(u"z1"_qs, a, &m.module));
    EXPECT_EQ(a, "hello");
    EXPECT_TRUE(LoadResourceToStream(u"z2"_qs, b, &m.module));
    EXPECT_EQ(b, QByteArray("ziP\x02", 4) + "raw");
    EXPECT_FALSE(LoadResourceToStream(u"broken"_qs, c, &m.module));
}

TEST(Resources, MissingResourceErrorsAndSaveToFile) {
    DiskModule m;
    m.put(u"DATA"_qs, "xyz");
    QByteArray out;
    EXPECT_FALSE(LoadResourceToStream(u"nope"_qs, out, &m.module));
    try {
        // Unlike LoadResourceToStream, which returns false, this call throws, and the message
        // repeats the name as the caller gave it. FAIL catches the case where nothing is thrown.
        GetResourceStream(u"nope"_qs, &m.module);
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), u"Nie odnaleziono zasobów: nope"_qs);
    }
    EXPECT_THROW(LoadResourceText(u"nope"_qs, QStringConverter::Utf8, &m.module), ERycoError);
    EXPECT_FALSE(ResourceExists(u"../etc/passwd"_qs, &m.module));
    const QString target = m.dir.path() + u"/out.bin"_qs;
    EXPECT_FALSE(SaveResourceToFile(u"nope"_qs, target, &m.module));
    // A failed save must not leave an empty target file behind.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(SaveResourceToFile(u"data"_qs, target, &m.module));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "xyz");
}

TEST(Resources, TextCacheAndCodePage1250) {
    DiskModule m;
    m.put(u"CP"_qs, QByteArray("\xb9\xe6", 2)); // "ąć" in windows-1250
    EXPECT_EQ(LoadResourceTextByCodec(u"cp"_qs, "windows-1250", &m.module), u"ąć\r\n"_qs);
    m.put(u"CP"_qs, "changed");
    EXPECT_EQ(LoadResourceTextByCodec(u"cp"_qs, "windows-1250", &m.module), u"ąć\r\n"_qs); // cached by name
    // A second module's resource of the same name is its own text.
    DiskModule other;
    other.put(u"CP"_qs, "second module");
    EXPECT_EQ(LoadResourceTextByCodec(u"cp"_qs, "windows-1250", &other.module), u"second module\r\n"_qs);
    EXPECT_EQ(LoadResourceTextByCodec(u"cp"_qs, "windows-1250", &m.module), u"ąć\r\n"_qs);
    // The rewritten file is seen only after the cache is cleared; until then "ąć" is returned,
    // even after a read through the other module.
    ClearResourceCache();
    EXPECT_EQ(LoadResourceTextByCodec(u"cp"_qs, "windows-1250", &m.module), u"changed\r\n"_qs);
}

TEST(Resources, ProgramCarriesItsEmbeddedResources) {
    EXPECT_TRUE(ResourceExists(u"Structure_XML"_qs));
    EXPECT_TRUE(ResourceExists(u"KodKrajuMf_DICT"_qs));
}

// ---------- layout records ----------

TEST(FieldLayout, ValueLookupIsAPrefixMatch) {
    // The key is compared as a prefix and the rest of the item is returned, so callers include the
    // "=" themselves. With "Sym" the answer is "bol=K_1".
    EXPECT_EQ(GetCIFValue(u"PageNr=3,Symbol=K_1"_qs, u"Symbol="_qs), u"K_1"_qs);
    EXPECT_EQ(GetCIFValue(u"PageNr=3,Symbol=K_1"_qs, u"Sym"_qs), u"bol=K_1"_qs);
    EXPECT_EQ(GetCIFValue(u"PageNr=3"_qs, u"Link="_qs), QString());
    // A value with a space puts quotes around the whole item, key included, not around the value
    // alone.
    EXPECT_EQ(SetCIFValue(u"PageNr=3,Symbol=K_1"_qs, u"Symbol="_qs, u"a b"_qs),
              u"PageNr=3,\"Symbol=a b\""_qs);
}

TEST(FieldLayout, RoundTripAndDefaults) {
    TCIFRecord r;
    r.PageNR = 2;
    r.Symbol = u"P_12"_qs;
    r.PosX = 10.5f;
    r.Width = 3.25f;
    // The comma and the quotes would split the record if they were not escaped on writing and
    // restored on reading.
    r.Link = u"a, \"b\""_qs;
    r.Stopka = true;
    const QString text = r.GetAsString();
    // Enabled was never set on this record, so this shows both its default of true and that true
    // is written as -1.
    EXPECT_TRUE(text.contains(u"Enabled=-1"_qs));
    TCIFRecord back(text);
    EXPECT_EQ(back.PageNR, 2);
    EXPECT_EQ(back.Symbol, u"P_12"_qs);
    EXPECT_FLOAT_EQ(back.PosX, 10.5f);
    EXPECT_FLOAT_EQ(back.Width, 3.25f);
    EXPECT_EQ(back.Link, r.Link);
    EXPECT_TRUE(back.Stopka);
    EXPECT_TRUE(back.Enabled);
    EXPECT_TRUE(TCIFRecord::IsStopka(text));
    EXPECT_EQ(TCIFRecord::GetPageNr(text), 2);
    EXPECT_FALSE(TCIFRecord::IsHeader(text));
    EXPECT_TRUE(TCIFRecord::IsHeader(u"12,abc"_qs));
}

TEST(FieldLayout, OptionalAndRequiredKeys) {
    const QString base =
        u"PageNr=1,Symbol=S,PosX=1,PosY=2,Width=3,Height=4,UnderLine=0,Enabled=true,LowOpacity=5,"
        "Zaznaczenie=-1,MaxLength=7"_qs;
    TCIFRecord r;
    // Keys are assigned as they are read, so a record whose SetAsString threw is left partly
    // filled.
    EXPECT_THROW(r.SetAsString(base), ERycoError); // no MaxLines
    EXPECT_EQ(r.Symbol, u"S"_qs);                  // read before the failing key
    r.SetAsString(base + u",MaxLines=2"_qs);
    // Without its key DIGUpdate becomes true and Rectangle false, and LowOpacity=5 shows that a
    // number other than -1 also reads as true.
    EXPECT_TRUE(r.DIGUpdate);
    EXPECT_FALSE(r.Rectangle);
    EXPECT_TRUE(r.LowOpacity);
    EXPECT_EQ(r.Rect(), QRectF(1, 2, 3, 4));
}

// ---------- organisation list ----------

namespace {
// The header row is not the first line, as a byte order mark and a title come before it. The
// second name holds a bare LF inside its quotes whatever the line end, and the third number has
// only three digits.
QByteArray oppFile(const char* eol) {
    QByteArray b = "\xEF\xBB\xBFWykaz organizacji";
    b += eol;
    b += "\"LP\",\"KRS\",\"NIP\",\"Nazwa OPP\",\"Województwo\",\"Powiat\",\"Gmina\",\"Miejscowość\"";
    b += eol;
    b += "\"1\",\"0000000168\",\"1\",\"FUNDACJA PIERWSZA\",\"W\",\"P\",\"G\",\"WARSZAWA\"";
    b += eol;
    b += "\"2\",\"0000000200\",\"2\",\"STOWARZYSZENIE\nDRUGIE\",\"W\",\"P\",\"G\",\"KRAKÓW\"";
    b += eol;
    b += "\"3\",\"300\",\"3\",\"KRÓTKI NUMER\",\"W\",\"P\",\"G\",\"GDAŃSK\"";
    b += eol;
    return b;
}
} // namespace

TEST(OppList, LookupWithCrlfAndLfLineEnds) {
    for (const char* eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CRLF" : "LF");
        TBazaKRS b = TBazaKRS::FromBytes(oppFile(eol));
        ASSERT_TRUE(b.FindOPP(u"0000000168"_qs));
        EXPECT_EQ(b.Nazwa(), u"FUNDACJA PIERWSZA"_qs);
        EXPECT_EQ(b.Miejscowosc(), u"WARSZAWA"_qs);
        // Padding to ten digits applies to the numbers in the list, not to the one asked for, so
        // the caller must pass the full form.
        EXPECT_FALSE(b.FindOPP(u"168"_qs));
        ASSERT_TRUE(b.FindOPP(u"0000000200"_qs));
        EXPECT_EQ(b.Nazwa(), u"STOWARZYSZENIEDRUGIE"_qs); // broken name joined
        EXPECT_TRUE(b.FindOPP(u"0000000300"_qs));         // short number padded in the index
    }
}

TEST(OppList, BrokenInputGivesAnEmptyList) {
    // Empty bytes and a text without the header row give a list that finds nothing, rather than an
    // exception.
    EXPECT_FALSE(TBazaKRS::FromBytes({}).FindOPP(u"0000000168"_qs));
    EXPECT_FALSE(TBazaKRS::FromBytes("no header here\r\nat all\r\n").FindOPP(u"x"_qs));
    TBazaKRS b = TBazaKRS::FromBytes("\"KRS\",\"Nazwa OPP\"\r\n\"0000000001\"\r\n");
    ASSERT_TRUE(b.FindOPP(u"0000000001"_qs));
    EXPECT_EQ(b.Nazwa(), QString()); // line with fewer fields
}

TEST(OppList, ExportWithoutShippedListFindsNothingAndKeepsNullOutputs) {
    // The made-up non-null address proves that a failed search writes null to the output; it is
    // never dereferenced here. Outputs passed as null are accepted.
    char16_t* nazwa = reinterpret_cast<char16_t*>(1);
    EXPECT_FALSE(FindOPP(u"0000000168", &nazwa, nullptr));
    EXPECT_EQ(nazwa, nullptr);
    EXPECT_FALSE(FindOPP(nullptr, nullptr, nullptr));
}
