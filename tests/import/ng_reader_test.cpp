/*
 * Tests the reader that turns NG container files and clipboard texts into one XML document under
 * ROOT, a settlement kind and an error text. Blocks from import_samples are wrapped into a
 * container file or joined into a text, read through ReadFile or ReadBuffer, and the resulting XML
 * is parsed so that forms and fields can be examined as nodes. The return value and the error text
 * are separate answers: a read can succeed and still report a block it could not use. The exported
 * functions are tried beside the internal ones, and the last two tests approach the size limit
 * from both sides.
 */
#include "import/f3i_file.h"
#include "import/ng_exports.h"
#include "import/ng_reader.h"
#include "import_samples.h"
#include "peak_memory.h"
#include "test_kit.h"

#include "base/size_limit.h"
#include "base/zlib_stream.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace test_ng_reader_test {

using namespace import_samples;

namespace {

// Kept behind a unique_ptr by the helpers because the XML document cannot be copied. The nodes
// handed out are only handles into Doc, so the result has to outlive them.
struct TNgResult {
    bool Ok = false;
    quint8 Rodzaj = 0;
    QString XML;
    QString ErrText;
    pugi::xml_document Doc;

    pugi::xml_node Root() const { return Doc.child("ROOT"); }
    // FIELD of a symbol under a form.
    static pugi::xml_node Field(pugi::xml_node form, const char* symbol) {
        // A missing field gives an empty node, which tests as false and whose attributes read as
        // empty. Absence can therefore be checked without a guard.
        return form.child("DATA_FIELDS").find_child_by_attribute("FIELD", "SYMBOL", symbol);
    }
};

// A failed ASSERT leaves only this function; the test goes on with an empty document, and its node
// checks then fail. The temporary string may go after the call, as load_string parses a copy of
// its own.
void Parse(TNgResult& r) {
    ASSERT_TRUE(r.Doc.load_string(r.XML.toStdString().c_str())) << r.XML.toStdString();
}

// The XML is parsed whatever the reader returned, so each read through this helper also demands a
// well-formed document. An exception from the reader passes through, which is why the tests that
// expect one call the reader directly.
std::unique_ptr<TNgResult> ReadFile(const QString& path) {
    auto r = std::make_unique<TNgResult>();
    r->Ok = uRycoNGReader::ReadNGFile(path, r->Rodzaj, r->XML, r->ErrText);
    Parse(*r);
    return r;
}

// The reader never counts the last line of a buffer as part of a block, so callers end the text
// with an [ENDDATA] line.
std::unique_ptr<TNgResult> ReadBuffer(const QString& buffer) {
    auto r = std::make_unique<TNgResult>();
    r->Ok = uRycoNGReader::ReadNGBufferString(buffer, r->Rodzaj, r->XML, r->ErrText);
    Parse(*r);
    return r;
}

QStringList Attributes(pugi::xml_node node) {
    QStringList names;
    for (pugi::xml_attribute a : node.attributes())
        names.append(QString::fromUtf8(a.name()));
    return names;
}

// An absent attribute and an empty one both come back as an empty string; this helper cannot tell
// them apart.
QString Attr(pugi::xml_node node, const char* name) {
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace

TEST(NGReader, ContainerFileBecomesTheRootDocument) {
    QTemporaryDir dir;
    // The child comes first in the file; it is placed all the same, since parents are made in pass 1.
    const QStringList child =
        NgBlock(QStringLiteral("c1"), QStringLiteral("pito"), QStringLiteral("p1"), {QStringLiteral("1=7")});
    // In a box line the part after the equals sign is the value, also written v=; f is the input
    // text, vv the output text, nc the lock, no the note and as the sum rows. A comma that no such
    // key follows stays in the value, as in "Kowalski, Jan", and blanks around the equals sign are
    // dropped.
    const QStringList parent =
        NgBlock(QStringLiteral("p1"), QStringLiteral("pit37"), QString(),
                {QStringLiteral("12=1500,f=1 500,vv=1 500 zł,nc=1"), QStringLiteral("12=1600"),
                 QStringLiteral("13=v=,no=uwaga\u02D9druga linia"), QStringLiteral("14=v=,f=123,nc=1"),
                 QStringLiteral("20=120,as=czynsz=100 woda=20"), QStringLiteral("Nazwisko = Kowalski, Jan"),
                 QStringLiteral("65535=6")});
    const QString path =
        WriteFile(dir, QStringLiteral("zeznanie.RYCO2021NG"), Container({child, parent}, true));
    const auto r = ReadFile(path);
    EXPECT_TRUE(r->Ok);
    EXPECT_TRUE(r->ErrText.isEmpty()) << r->ErrText.toStdString();
    EXPECT_EQ(r->Rodzaj, 3);
    EXPECT_TRUE(r->XML.startsWith(QStringLiteral("<?xml version=\"1.0\"")));

    pugi::xml_node form = r->Root().child("FORM");
    // Lists compare in order, so this fixes the order of the attributes as well as their names.
    EXPECT_EQ(Attributes(form),
              (QStringList{QStringLiteral("ID"), QStringLiteral("SYMBOL"), QStringLiteral("ALIAS"),
                           QStringLiteral("DESCRIPTION"), QStringLiteral("UPPERCASE")}));
    // ID and SYMBOL are upper-cased on the way, p1 to P1 and pit37 to PIT37, while the description
    // keeps its case.
    EXPECT_EQ(Attr(form, "ID"), QStringLiteral("P1"));
    EXPECT_EQ(Attr(form, "SYMBOL"), QStringLiteral("PIT37"));
    EXPECT_EQ(Attr(form, "ALIAS"), QStringLiteral("PIT37")); // an empty alias takes the symbol
    EXPECT_EQ(Attr(form, "DESCRIPTION"), QStringLiteral("Opis pit37"));
    EXPECT_FALSE(form.next_sibling("FORM"));

    // A repeated box updates one FIELD; attributes only the first line set stay.
    pugi::xml_node box12 = TNgResult::Field(form, "12");
    EXPECT_EQ(Attr(box12, "VALUE"), QStringLiteral("1600"));
    EXPECT_EQ(Attr(box12, "INPUTTEXT"), QStringLiteral("1 500"));
    EXPECT_EQ(Attr(box12, "OUTPUTTEXT"), QStringLiteral("1 500 zł"));
    EXPECT_EQ(Attr(box12, "LOCK"), QStringLiteral("1"));
    EXPECT_FALSE(box12.next_sibling("FIELD").attribute("SYMBOL").value() == std::string("12"));

    pugi::xml_node box13 = TNgResult::Field(form, "13");
    ASSERT_TRUE(box13);
    EXPECT_EQ(Attr(box13, "VALUE"), QString());
    // U+02D9 separates the lines of a note in the block. An XML parser turns a raw line break
    // inside an attribute into a blank, so this match also shows that the break was written as
    // character references.
    EXPECT_EQ(Attr(box13, "NOTE"), QStringLiteral("uwaga\r\ndruga linia"));
    EXPECT_FALSE(TNgResult::Field(form, "14")); // empty value and no note: not written

    EXPECT_EQ(Attr(TNgResult::Field(form, "20"), "SUM"), QStringLiteral("\"100,czynsz,0\",\"20,woda,0\""));
    EXPECT_EQ(Attr(TNgResult::Field(form, "Nazwisko"), "VALUE"), QStringLiteral("Kowalski, Jan"));
    // 65535 is no real box: its value sets the settlement kind and, for some values, a SETTING.
    // Here 6 gave kind 3 and MalzonekZmarl.
    EXPECT_FALSE(TNgResult::Field(form, "65535"));

    // The child form hangs under CHILD_FORMS of its parent and not beside it, which the missing
    // sibling above confirms.
    pugi::xml_node children = form.child("CHILD_FORMS");
    EXPECT_EQ(Attr(children.child("FORM"), "SYMBOL"), QStringLiteral("PITO"));
    EXPECT_EQ(Attr(TNgResult::Field(children.child("FORM"), "1"), "VALUE"), QStringLiteral("7"));

    EXPECT_EQ(Attr(r->Root().child("SETTING"), "ATTRIBUTE"), QStringLiteral("MalzonekZmarl"));
}

TEST(NGReader, SettlementKindFromBox65535) {
    struct TCase {
        const char* Value;
        int Rodzaj;
        const char* Setting;
        bool Error;
    };
    // Values 5 and 6 both become kind 3 and differ only in their setting; 9 also gives 3 but
    // without one. An empty value leaves the default kind 1 silently, whereas a text, a negative
    // number or trailing letters leave it with an error.
    const TCase cases[] = {
        {"5", 3, "Separacja", false}, {"6", 3, "MalzonekZmarl", false},
        {"2", 2, "", false},          {"4", 4, "", false},
        {"0", 0, "", false},          {"9", 3, "", false},
        {"v=", 1, "", false},         {"abc", 1, "", true},
        {"-1", 1, "", true},          {"2x", 1, "", true},
    };
    for (const TCase& c : cases) {
        const QStringList block = NgBlock(QStringLiteral("a"), QStringLiteral("PIT37"), QString(),
                                          {QStringLiteral("65535=") + QString::fromLatin1(c.Value)});
        // A second form repeats the same value, so a setting written once per block would show up
        // twice.
        const QStringList second = NgBlock(QStringLiteral("b"), QStringLiteral("PIT37"), QString(),
                                           {QStringLiteral("65535=") + QString::fromLatin1(c.Value)});
        const auto r = ReadBuffer((block + second + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n'));
        EXPECT_EQ(r->Rodzaj, c.Rodzaj) << c.Value;
        EXPECT_EQ(r->ErrText.contains(QStringLiteral("Nieprawidłowy rodzaj rozliczenia")), c.Error)
            << c.Value;
        int settings = 0;
        for (pugi::xml_node s = r->Root().child("SETTING"); s; s = s.next_sibling("SETTING")) {
            ++settings;
            EXPECT_STREQ(s.attribute("ATTRIBUTE").value(), c.Setting);
        }
        // Zero settings are expected where the table has an empty name, otherwise exactly one.
        EXPECT_EQ(settings, *c.Setting ? 1 : 0) << c.Value; // the second block adds no second SETTING
    }
}

TEST(NGReader, BlocksWithoutSymbolOrParentAreReported) {
    const QStringList noSymbol = NgBlock(QStringLiteral("x"), QString(), QString(), {QStringLiteral("1=1")});
    const QStringList top = NgBlock(QStringLiteral("t"), QStringLiteral("PIT37"), QString(), {});
    // A grandchild before its parent child is not found: children are placed in block order.
    const QStringList grandchild =
        NgBlock(QStringLiteral("g"), QStringLiteral("PITD"), QStringLiteral("k"), {});
    const QStringList kid = NgBlock(QStringLiteral("k"), QStringLiteral("PITO"), QStringLiteral("t"), {});
    const QStringList orphan = NgBlock(QStringLiteral("o"), QStringLiteral("PITO"), QStringLiteral("zz"), {});

    QTemporaryDir dir;
    // The block without a symbol is reported first, but a single error text is kept, and after the
    // children are placed it holds only the missing parent. The parent's ID k appears in it
    // upper-cased.
    const auto r =
        ReadFile(WriteFile(dir, QStringLiteral("a.RYCO2020NG"), Container({noSymbol, top, grandchild, kid})));
    EXPECT_TRUE(r->Ok);
    EXPECT_EQ(r->ErrText, QStringLiteral("Nie znaleziono formularza nadrzędnego ID = K!"));
    EXPECT_TRUE(r->Root().child("FORM").child("CHILD_FORMS").child("FORM"));
    // The child itself was placed under the top form; only the grandchild, which came before it,
    // is absent.
    EXPECT_FALSE(r->Root().child("FORM").child("CHILD_FORMS").child("FORM").child("CHILD_FORMS"));

    // With no missing parent to report, the message about the block without a symbol remains and
    // names the file.
    const QString path = WriteFile(dir, QStringLiteral("b.RYCO2020NG"), Container({top, noSymbol}));
    EXPECT_EQ(ReadFile(path)->ErrText,
              QStringLiteral("Nieprawidłowy plik PIT-ów: ") + path + QStringLiteral("!"));

    // A grandchild after its parent child is placed, and a later grandchild too.
    const auto ok =
        ReadFile(WriteFile(dir, QStringLiteral("c.RYCO2020NG"), Container({top, kid, grandchild})));
    EXPECT_TRUE(ok->ErrText.isEmpty());
    EXPECT_TRUE(
        ok->Root().child("FORM").child("CHILD_FORMS").child("FORM").child("CHILD_FORMS").child("FORM"));

    EXPECT_EQ(ReadBuffer((top + orphan + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n'))->ErrText,
              QStringLiteral("Nie znaleziono formularza nadrzędnego ID = ZZ!"));
}

TEST(NGReader, DamagedBlockIsReportedNotTakenSilently) {
    QTemporaryDir dir;
    const QStringList top =
        NgBlock(QStringLiteral("t"), QStringLiteral("PIT37"), QString(), {QStringLiteral("1=5")});
    QByteArray bytes = Container({top});
    // The digit is replaced by another, so the length stays right and only the checksum can tell
    // that the block was changed.
    bytes[bytes.indexOf("1=5") + 2] = '6'; // plain block, CRC no longer matches
    const QString path = WriteFile(dir, QStringLiteral("a.RYCO2020NG"), bytes);
    const auto r = ReadFile(path);
    // A damaged block does not make the read fail; the caller has to look at the error text as
    // well as the result.
    EXPECT_TRUE(r->Ok);
    EXPECT_EQ(r->ErrText, QStringLiteral("Dane w pliku \"") + path + QStringLiteral("\" są uszkodzone !"));

    // Through the export the caller sees the same: true with an error text, which it refuses.
    char16_t* xml = nullptr;
    char16_t* err = nullptr;
    uint8_t rodzaj = 0;
    EXPECT_TRUE(ReadNGFile(reinterpret_cast<const char16_t*>(path.utf16()), &rodzaj, &xml, &err));
    EXPECT_FALSE(QString::fromUtf16(err).trimmed().isEmpty());
    // The texts come from the export as raw pointers that the caller owns, and are released
    // through FreeNGText.
    FreeNGText(xml);
    FreeNGText(err);
}

TEST(NGReader, ContainerErrorsEndTheReadWithTheDocumentSoFar) {
    QTemporaryDir dir;
    const QStringList top =
        NgBlock(QStringLiteral("t"), QStringLiteral("PIT37"), QString(), {QStringLiteral("1=5")});
    // Cuts off the 15-byte trailer of a regular container, appends a block whose version is too
    // new, and closes with a trailer counting both. The first block can still be read.
    const QByteArray bytes = Container({top}).chopped(15) + RawBlock("UTF8", "2.0.0", "N", "x") + Trailer(2);
    const QString path = WriteFile(dir, QStringLiteral("a.RYCO2020NG"), bytes);

    quint8 rodzaj = 0;
    QString xml;
    QString errText;
    // The reader throws, yet the document has been filled with the form read before the bad block,
    // so a caller that catches the error still has it.
    EXPECT_THROW(uRycoNGReader::ReadNGFile(path, rodzaj, xml, errText), EF3IError);
    EXPECT_TRUE(xml.contains(QStringLiteral("PIT37")));

    char16_t* outXml = nullptr;
    char16_t* outErr = nullptr;
    uint8_t kind = 0;
    // The export does not let the exception out: it answers false and hands over the message
    // together with the same partial document.
    EXPECT_FALSE(ReadNGFile(reinterpret_cast<const char16_t*>(path.utf16()), &kind, &outXml, &outErr));
    EXPECT_TRUE(QString::fromUtf16(outErr).contains(QStringLiteral("nowszą wersją programu")));
    EXPECT_TRUE(QString::fromUtf16(outXml).contains(QStringLiteral("PIT37")));
    // No block read here sets box 65535, so the kind is the default 1, although the variable
    // started as 0.
    EXPECT_EQ(kind, 1);
    FreeNGText(outXml);
    FreeNGText(outErr);

    // Not a container at all.
    const QString junk = WriteFile(dir, QStringLiteral("b.RYCO2020NG"), "to nie jest plik danych");
    // The text pointers may be null when the caller wants only the result.
    EXPECT_FALSE(ReadNGFile(reinterpret_cast<const char16_t*>(junk.utf16()), &kind, nullptr, nullptr));
}

TEST(NGReader, MissingFileAndPseudoNames) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("brak.RYCO2020NG"));
    quint8 rodzaj = 0;
    QString xml;
    QString errText;
    // A missing file is an ordinary false with a message, not an exception, and the kind is set to
    // its default 1.
    EXPECT_FALSE(uRycoNGReader::ReadNGFile(missing, rodzaj, xml, errText));
    EXPECT_EQ(errText, QStringLiteral("Nie znaleziono pliku: ") + missing + QStringLiteral("!"));
    EXPECT_EQ(rodzaj, 1);

    const QStringList top =
        NgBlock(QStringLiteral("t"), QStringLiteral("PIT37"), QString(), {QStringLiteral("65535=3")});
    // The text is put into a store that returns a number; the pseudo name carries that number and
    // the year, so functions that take a file name can reach the text.
    const quint64 number = NGBufferStrings::Add((top + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n'));
    const QString pseudo = NGBufferStrings::PseudoFileName(number, 2021);
    EXPECT_EQ(pseudo, QStringLiteral("RycoNGBufferStringPtr_") + QString::number(number) +
                          QStringLiteral(".RYCO2021NG"));
    // A folder in front of the pseudo name does not matter; the name alone is recognised and no
    // file is opened.
    EXPECT_TRUE(uRycoNGReader::ReadNGFile(QStringLiteral("/tmp/") + pseudo, rodzaj, xml, errText));
    EXPECT_EQ(rodzaj, 3);
    EXPECT_TRUE(xml.contains(QStringLiteral("PIT37")));

    // A number that was not handed over is an ordinary (here missing) file name.
    NGBufferStrings::Remove(number);
    EXPECT_FALSE(uRycoNGReader::ReadNGFile(pseudo, rodzaj, xml, errText));
    EXPECT_TRUE(errText.startsWith(QStringLiteral("Nie znaleziono pliku: ")));
    EXPECT_FALSE(uRycoNGReader::ReadNGFile(QStringLiteral("RycoNGBufferStringPtr_0.RYCO2021NG"), rodzaj, xml,
                                           errText));
}

TEST(NGReader, BufferBlocksRunBetweenMarkerLines) {
    const QStringList a =
        NgBlock(QStringLiteral("a"), QStringLiteral("PIT37"), QString(), {QStringLiteral("1=1")});
    const QStringList b =
        NgBlock(QStringLiteral("b"), QStringLiteral("PIT36"), QString(), {QStringLiteral("1=2")});
    // The markers are matched whatever their case, and the text holds two marked ranges, each with
    // one block. Both forms end up as siblings under the same ROOT.
    const QString text = (QStringList{QStringLiteral("[BEGINDATA]")} + a +
                          QStringList{QStringLiteral("[enddata]"), QStringLiteral("[BEGINDATA]")} + b +
                          QStringList{QStringLiteral("[ENDDATA]")})
                             .join(QStringLiteral("\r\n"));
    const auto r = ReadBuffer(text);
    EXPECT_TRUE(r->Ok);
    EXPECT_TRUE(r->ErrText.isEmpty());
    pugi::xml_node first = r->Root().child("FORM");
    EXPECT_EQ(Attr(first, "SYMBOL"), QStringLiteral("PIT37"));
    EXPECT_EQ(Attr(first.next_sibling("FORM"), "SYMBOL"), QStringLiteral("PIT36"));

    // Blocks that start with [FileInfo] hold [Files] as an ordinary section.
    QStringList info{QStringLiteral("[FileInfo]"), QStringLiteral("Wersja=1")};
    info += NgBlock(QStringLiteral("c"), QStringLiteral("PIT28"), QString(), {});
    const auto r2 = ReadBuffer((info + info + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n'));
    EXPECT_EQ(Attr(r2->Root().child("FORM"), "SYMBOL"), QStringLiteral("PIT28"));
    EXPECT_TRUE(r2->Root().child("FORM").next_sibling("FORM"));

    // The last line is never part of a block: a block start there forms none, and a buffer without
    // [ENDDATA] loses its last line.
    const auto r3 = ReadBuffer((a + QStringList{QStringLiteral("[Files]")}).join(u'\n'));
    EXPECT_EQ(std::distance(r3->Root().children("FORM").begin(), r3->Root().children("FORM").end()), 1);
    EXPECT_TRUE(TNgResult::Field(r3->Root().child("FORM"), "1"));
    // Here 1=1 is itself the last line and is lost with it: the form exists but its box does not.
    const auto r4 = ReadBuffer(a.join(u'\n'));
    EXPECT_FALSE(TNgResult::Field(r4->Root().child("FORM"), "1"));

    quint8 rodzaj = 0;
    QString xml;
    QString errText;
    // A blank buffer answers false, and the document still has its ROOT, so a caller can parse it
    // in either case.
    EXPECT_FALSE(uRycoNGReader::ReadNGBufferString(QStringLiteral("  \r\n "), rodzaj, xml, errText));
    EXPECT_TRUE(xml.contains(QStringLiteral("ROOT")));
}

TEST(NGReader, SumRowsAreSplitAtBlanksAndQuotedOnOutput) {
    struct TCase {
        const char* As;
        const char* Sum;
    };
    // Each row is written as amount, name and 0. In the unquoted second case the blanks split the
    // text into czynsz, za and lokal=100, and only the piece with an amount survives. Quotes keep
    // the name whole and are doubled on output because they stand inside a quoted row.
    const TCase cases[] = {
        {"czynsz=100 woda=20", "\"100,czynsz,0\",\"20,woda,0\""},
        {"czynsz za lokal=100", "\"100,lokal,0\""}, // unquoted blanks split the row text
        {"\"czynsz za lokal=100\"", "\"100,\"\"czynsz za lokal\"\",0\""},
        {"", ""},
    };
    for (const TCase& c : cases) {
        const QStringList block = NgBlock(QStringLiteral("a"), QStringLiteral("PIT37"), QString(),
                                          {QStringLiteral("7=1,as=") + QString::fromUtf8(c.As)});
        const auto r = ReadBuffer((block + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n'));
        EXPECT_EQ(Attr(TNgResult::Field(r->Root().child("FORM"), "7"), "SUM"), QString::fromUtf8(c.Sum))
            << c.As;
    }
}

TEST(NGReader, ExportsAcceptNullsAndUtf16) {
    const QStringList block = NgBlock(QStringLiteral("a"), QStringLiteral("PIT37"), QString(),
                                      {QStringLiteral("Imię=Łucja"), QStringLiteral("65535=2")});
    const QString text = (block + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n');
    char16_t* xml = nullptr;
    char16_t* err = nullptr;
    uint8_t rodzaj = 0;
    EXPECT_TRUE(ReadNGBufferString(reinterpret_cast<const char16_t*>(text.utf16()), &rodzaj, &xml, &err));
    EXPECT_EQ(rodzaj, 2);
    // Ł lies outside Latin-1, so it survives only if the text is handled as UTF-16 both on the way
    // in and on the way out.
    EXPECT_TRUE(QString::fromUtf16(xml).contains(QStringLiteral("Łucja")));
    EXPECT_TRUE(QString::fromUtf16(err).isEmpty());
    FreeNGText(xml);
    FreeNGText(err);
    // A null input is refused with false, and null output pointers are tolerated.
    EXPECT_FALSE(ReadNGBufferString(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ReadNGFile(nullptr, nullptr, nullptr, nullptr));
    // Releasing a null text does nothing, so a caller need not check the pointers it never
    // received.
    FreeNGText(nullptr);
}

// Every road of the earlier years' data refuses more than the settlement's limit with the limit's message,
// before it is read or unpacked past it: a packed block that unpacks to four times the limit (64 KB of file),
// packed blocks that do so together, a plain block, a file of more than twice the limit (sparse), and the
// clipboard's text, handed over directly or under its pseudo name. Memory rises by a few times the limit at
// most.
TEST(NGReader, EveryRoadRefusesDataOverTheSizeLimitBeforeItIsReadOrUnpackedWhole) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("duzy.Ryco2021NG"));
    const QString tooLarge = FileTooLargeText(file);
    // Zeros pack extremely well: the block unpacks to four times the limit while its bytes in the
    // file stay tiny.
    QByteArray packed = ZlibDeflate(QByteArray(4 * RozliczenieSizeLimit, '\0'), 9);
    // One such block stays within the limit, but three give 3 * (limit / 3 + 1) bytes, which is
    // always more than the limit. The refusal thus has to come from the running total.
    const QByteArray packedSixth = ZlibDeflate(QByteArray(RozliczenieSizeLimit / 3 + 1, '\0'), 1);
    // If the packed form were large itself, the file's size could cause the refusal and the
    // unpacking would not be tested.
    ASSERT_LT(packed.size(), 256 * 1024);
    // One character over the limit, the smallest text that must be refused.
    const QString overText(RozliczenieSizeLimit + 1, u'a');
    const quint64 handedOver = NGBufferStrings::Add(overText);
    struct TCase {
        const char* Name;
        QByteArray Bytes;    // written to the file, when the road is the file's
        qint64 SparseTo = 0; // the file made this large without writing
        QString Buffer;      // else the text handed over
        bool Pseudo = false;
        QString Message;
    };
    // The case of the oversized file holds only a tiny block, so nothing but the file's length can
    // be the reason for its refusal.
    const TCase cases[] = {
        {"a packed block",
         Header() + RawBlock("UTF8Z", "1.0.0", "B1", packed) + Trailer(1),
         0,
         {},
         false,
         tooLarge},
        {"packed blocks together",
         Header() + RawBlock("UTF8Z", "1.0.0", "B1", packedSixth) +
             RawBlock("UTF8Z", "1.0.0", "B2", packedSixth) + RawBlock("UTF8Z", "1.0.0", "B3", packedSixth) +
             Trailer(3),
         0,
         {},
         false,
         tooLarge},
        {"a plain block",
         Header() + RawBlock("UTF8", "1.0.0", "B1", QByteArray(RozliczenieSizeLimit + 1, 'a')) + Trailer(1),
         0,
         {},
         false,
         tooLarge},
        {"a file over twice the limit",
         Header() + RawBlock("UTF8", "1.0.0", "B1", "abc"),
         2 * RozliczenieSizeLimit + 1,
         {},
         false,
         tooLarge},
        {"the clipboard's text", {}, 0, overText, false, DataTooLargeText()},
        {"the clipboard's text under its pseudo name",
         {},
         0,
         NGBufferStrings::PseudoFileName(handedOver, 2021),
         true,
         DataTooLargeText()},
    };
    packed.clear();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An empty Buffer marks the cases read from a file; the others hand over a text or its
        // pseudo name.
        const bool ofFile = c.Buffer.isEmpty();
        if (ofFile) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(c.Bytes), c.Bytes.size());
            // Growing the file by resize makes it large without writing that much. The file object
            // then goes out of scope and is closed before the reader opens it.
            if (c.SparseTo) ASSERT_TRUE(f.resize(c.SparseTo));
        }
        // Starts as true, so a refusal has to come from the call itself.
        bool ok = true;
        QString err;
        // The texts are released inside the measured part. Its peak covers the whole call, so a
        // reader that unpacked everything before checking would show here even after freeing it.
        const qint64 rise = PeakMemoryRiseOf([&] {
            char16_t* xml = nullptr;
            char16_t* error = nullptr;
            uint8_t rodzaj = 0;
            const QString& name = ofFile ? file : c.Buffer;
            // A pseudo name takes the road of a file name, through ReadNGFile, although no such
            // file exists.
            ok = ofFile || c.Pseudo
                     ? ReadNGFile(reinterpret_cast<const char16_t*>(name.utf16()), &rodzaj, &xml, &error)
                     : ReadNGBufferString(reinterpret_cast<const char16_t*>(name.utf16()), &rodzaj, &xml,
                                          &error);
            err = QString::fromUtf16(error);
            FreeNGText(xml);
            FreeNGText(error);
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(err, c.Message);
        // A negative rise means that no measurement was possible; the comparison below would then
        // pass without proving anything.
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        // The shift by 20 bits turns bytes into MB for the message.
        EXPECT_LT(rise, 4 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
    }
    // The store would otherwise keep the oversized text for the rest of the run.
    NGBufferStrings::Remove(handedOver);
}

// Within the limit the same roads read: data of just the limit, packed or plain, in a file or as a text.
TEST(NGReader, DataOfJustTheLimitAreRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pelny.Ryco2021NG"));
    const QStringList block =
        NgBlock(QStringLiteral("a"), QStringLiteral("PIT37"), QString(), {QStringLiteral("7=1")});
    QByteArray payload = (block.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // Filled up with blanks to exactly the limit, counted in bytes after the conversion to UTF-8.
    // The line break before them keeps them out of the value of box 7.
    payload += QByteArray(RozliczenieSizeLimit - payload.size(), ' ');
    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Header() +
                RawBlock(pack ? "UTF8Z" : "UTF8", "1.0.0", "B1", pack ? ZlibDeflate(payload, 1) : payload) +
                Trailer(1));
        // Closed explicitly, since the reader opens the same file while f is still in scope.
        f.close();
        const auto r = ReadFile(file);
        EXPECT_TRUE(r->Ok);
        EXPECT_EQ(r->ErrText, QString());
        EXPECT_TRUE(r->Root().child("FORM"));
    }
    QString text = (block + QStringList{QStringLiteral("[ENDDATA]")}).join(u'\n');
    // The blanks lengthen the [ENDDATA] line, which as the last line belongs to no block. Here the
    // limit is reached in UTF-16 units; one more, as in the test above, is refused.
    text += QString(RozliczenieSizeLimit - text.size(), u' ');
    const auto r = ReadBuffer(text);
    EXPECT_TRUE(r->Ok);
    EXPECT_EQ(r->ErrText, QString());
    EXPECT_TRUE(r->Root().child("FORM"));
}

} // namespace test_ng_reader_test
