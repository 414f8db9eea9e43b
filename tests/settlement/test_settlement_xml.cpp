/*
 * Pins down how a settlement's XML is signed, stored, read back and asked for its header values.
 * Signing puts a digest of the text into the root's start tag as its last attribute, and the
 * checking, file and buffer tests then feed signed, altered or unsigned texts to the readers.
 * Reading a file takes in unpacking, the choice of encoding, the structure and the checksum, and a
 * failure comes back as false with a Polish message the tests compare. Texts can also be
 * registered in memory and read under a made-up file name until they are unregistered. The header
 * tests ask for version, year and kind straight from a text.
 */
#include "base/xml_attr.h"
#include "settlement/settlement_xml.h"

#include "fake_core.h"

#include "base/exception.h"
#include "base/text_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// The unsigned text that several tests sign first. Its parts are relied on: KWOTYAUTORYZACYJNE
// closes the root's attributes, so the checksum is looked for right behind it; "2022" is the value
// the damage test alters; the Polish letters take more bytes than characters; and NOTE holds an
// escaped line feed for the round trip. An attribute added at the end of the root's tag would
// break the position check.
const QString kBody = QStringLiteral(
    "<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"4\" DEFAULTOPPKRS=\"\" "
    "DEFAULTOPPNAME=\"\" KWOTYAUTORYZACYJNE=\"\"><PODZIALKWOTPODATNIK "
    "Nazwisko=\"Żółw\"/><PODZIALKWOTMALZONEK/>"
    "<ROZLICZENIEDATA><FORMULCOLLECTION NAME=\"PIT37_29\"><FORMUL NAME=\"PIT37_29\" KOGO=\"0\" "
    "NOTE=\"a&#xA;b\"/>"
    "</FORMULCOLLECTION></ROZLICZENIEDATA></ROZLICZENIE>");

// A file that won't open marks the test as failed but still returns an empty array, because
// ASSERT_TRUE needs a function that returns void.
QByteArray ReadBytes(const QString& name) {
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// WriteOnly cuts an existing file to nothing first, so a test can use one name for several
// contents without a tail of the longer one staying behind. The QFile closes as it leaves scope,
// which puts the bytes on disk before the reader opens the file. A failed ASSERT_TRUE leaves only
// this helper, and the calling test goes on.
void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SettlementXmlChecksum, StrippingTheLastAttributeGivesTheDigestedText) {
    const QString signedText = AddRozliczenieCRC(kBody);
    QString digested, crc;
    // Stripping is the reverse of signing: it must return the digested text to the last character,
    // otherwise a digest taken anew could not match the stored one.
    ASSERT_TRUE(StripRozliczenieCRC(signedText, digested, crc));
    EXPECT_EQ(digested, kBody);
    EXPECT_EQ(crc, RozliczenieXMLDigest(kBody));
    EXPECT_EQ(crc, crc.toUpper());
    // Proves the position: one blank after the previous attribute's closing quote, then CRC, then
    // the end of the start tag.
    EXPECT_TRUE(
        signedText.contains(QStringLiteral("KWOTYAUTORYZACYJNE=\"\" CRC=\"") + crc + QStringLiteral("\">")));
    // Swapping two empty attributes leaves the document's meaning alone but gives another digest,
    // so the digest covers the text as it stands and anything that rewrites the root must sign
    // again.
    QString reordered = kBody;
    reordered.replace(QStringLiteral("DEFAULTOPPKRS=\"\" DEFAULTOPPNAME=\"\""),
                      QStringLiteral("DEFAULTOPPNAME=\"\" DEFAULTOPPKRS=\"\""));
    EXPECT_NE(RozliczenieXMLDigest(reordered), crc);
    EXPECT_EQ(CheckRozliczenieCRC(signedText), TRozliczenieCRCCheck::Ok);
    // The digest is compared as written: the same digits in lower case are a changed file.
    QString lower = signedText;
    lower.replace(crc, crc.toLower());
    // A digest made of digits alone would have no lower case, and the mismatch expected next could
    // not come about.
    ASSERT_NE(lower, signedText);
    EXPECT_EQ(CheckRozliczenieCRC(lower), TRozliczenieCRCCheck::Mismatch);
}

// Signing exists for a QString and for UTF-8 bytes. Both must pick the same root, the same place
// and the same digest, so each text goes through both and the results are compared; a change to
// one form alone shows up here.
TEST(SettlementXmlChecksum, TheBytesFormSignsAsTheTextForm) {
    const QString cases[] = {
        kBody,
        // a root's name-alike first, a quoted '>' and letters beyond ASCII in the root's own values
        QStringLiteral("<!-- <ROZLICZENIEDATA> --><ROZLICZENIE DEFAULTOPPNAME=\"a>b ŻÓŁW\" "
                       "KWOTYAUTORYZACYJNE='x'><A/></ROZLICZENIE>"),
        QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"/>"),
        QStringLiteral("<ROZLICZENIE\tVERSION=\"0.4\">zł</ROZLICZENIE>"),
        // beyond ASCII right after the root's name: a no-break space ends the name, a letter does not
        QStringLiteral("<ROZLICZENIE\u00A0VERSION=\"0.4\"/>"),
        QStringLiteral("<ROZLICZENIEŻ/><ROZLICZENIE VERSION=\"0.4\"/>"),
    };
    for (const QString& text : cases)
        EXPECT_EQ(AddRozliczenieCRCToUtf8(text.toUtf8()), AddRozliczenieCRC(text)) << text.toStdString();
    // Bytes that are no UTF-8 sign as the text they decode to.
    const QByteArray broken = QByteArrayLiteral("<ROZLICZENIE NAME=\"\xC5\"/>");
    // The byte C5 opens a two-byte sequence, and the quote after it can't complete it. Decoding
    // puts the replacement character there, so the digest has to be that of the replaced text and
    // not of the raw byte.
    EXPECT_EQ(AddRozliczenieCRCToUtf8(broken), AddRozliczenieCRC(QString::fromUtf8(broken)));
    // ROZLICZENIEDATA only begins with the root's name. With no real root there is nowhere to put
    // a checksum, and the call throws instead of handing back unsigned bytes.
    EXPECT_THROW(AddRozliczenieCRCToUtf8(QByteArrayLiteral("<ROZLICZENIEDATA/>")), ERycoError);
}

// XmlSetAttr and XmlReplaceAttr must store the same bytes that toUtf8 gives. The comparison is one
// of C strings, so for the value with a null character inside only the "a" before it is compared.
TEST(SettlementXmlAttributes, ValuesAreWrittenAsTheirUtf8) {
    // These make character count and byte count differ: 127 digits plus "ą" are 128 characters but
    // 129 bytes. The last value of the list does the same at the edge of ASCII, where U+007F takes
    // one byte and U+0080 takes two.
    const QString long127(127, u'7'), long128(128, u'8');
    const QString values[] = {QString(),
                              QStringLiteral(""),
                              QStringLiteral("1234,50"),
                              QStringLiteral("Żółw & \"syn\" <a>"),
                              long127,
                              long128,
                              long127 + QStringLiteral("ą"),
                              QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
                              QString(QChar(0x7F)) + QChar(0x80)};
    for (const QString& v : values) {
        pugi::xml_document doc;
        pugi::xml_node n = doc.append_child("N");
        XmlSetAttr(n, "V", v);
        XmlReplaceAttr(n, "W", v);
        // The second call finds W already there and must overwrite it. Were it to append, W would
        // have a next attribute and the last check of the loop would fail.
        XmlReplaceAttr(n, "W", v);
        EXPECT_STREQ(n.attribute("V").value(), v.toUtf8().constData()) << v.toStdString();
        EXPECT_STREQ(n.attribute("W").value(), v.toUtf8().constData()) << v.toStdString();
        EXPECT_FALSE(n.attribute("W").next_attribute());
    }
}

// The version decides what an absent checksum means. Up to 0.2, or with no VERSION, the text is
// not checked at all; from 0.3 the absence is reported as Missing, which keeps a removed checksum
// apart from an old file.
TEST(SettlementXmlChecksum, VersionsWithoutChecksum) {
    struct Case {
        const char* version;
        TRozliczenieCRCCheck expected;
    } cases[] = {{nullptr, TRozliczenieCRCCheck::NotChecked}, {"0", TRozliczenieCRCCheck::NotChecked},
                 {"0.1", TRozliczenieCRCCheck::NotChecked},   {"0.2", TRozliczenieCRCCheck::NotChecked},
                 {"0.3", TRozliczenieCRCCheck::Missing},      {"0.4", TRozliczenieCRCCheck::Missing}};
    for (const auto& c : cases) {
        // A null version builds a root without the VERSION attribute, which is a different case
        // from VERSION="0".
        const QString text = c.version
                                 ? QStringLiteral("<ROZLICZENIE VERSION=\"%1\" RODZAJROZLICZENIA=\"1\"/>")
                                       .arg(QString::fromLatin1(c.version))
                                 : QStringLiteral("<ROZLICZENIE RODZAJROZLICZENIA=\"1\"/>");
        EXPECT_EQ(CheckRozliczenieCRC(text), c.expected) << (c.version ? c.version : "none");
    }
    // The same 0.4 root that gave Missing in the table gives Ok once signed, so the earlier answer
    // came from the absent checksum and not from the version.
    EXPECT_EQ(CheckRozliczenieCRC(AddRozliczenieCRC(QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"/>"))),
              TRozliczenieCRCCheck::Ok);
}

TEST(SettlementXmlFile, SoundFileRoundTripsByteForBytePlainAndCompressed) {
    QTemporaryDir dir;
    const QString signedText = AddRozliczenieCRC(kBody);
    // The second pass writes over both files of the first, this time packed.
    for (bool compress : {false, true}) {
        const QString a = dir.filePath(QStringLiteral("a.xml")), b = dir.filePath(QStringLiteral("b.xml"));
        QString error, xml;
        ASSERT_TRUE(WriteRozliczenieXMLFile(a, signedText, compress, error)) << error.toStdString();
        QByteArray stored;
        // LoadTextFile must return readable text in both passes, so it unpacks the compressed
        // file. The XML declaration and the line break after it come from the writer, as kBody has
        // neither.
        LoadTextFile(a, stored);
        EXPECT_TRUE(stored.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ROZLICZENIE "));
        ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, a, xml, error)) << error.toStdString();
        // The escape a&#xA;b was written and a real CR LF comes back: the reader resolves it and
        // gives the break in its two-character form.
        EXPECT_TRUE(xml.contains(QStringLiteral("NOTE=\"a\r\nb\"")));
        // Written again from what was read (line breaks stored as the writer had them), the file is the same.
        xml.replace(QStringLiteral("\r\n<ROZ"), QStringLiteral("\n<ROZ"));
        // Turns the note's line break back into the escape kBody has, and the break before the
        // root back into CR LF, so that the second write starts from the text as it was signed.
        QString again = xml;
        again.replace(QStringLiteral("a\r\nb"), QStringLiteral("a&#xA;b"));
        again.replace(QStringLiteral("\n<ROZ"), QStringLiteral("\r\n<ROZ"));
        ASSERT_TRUE(WriteRozliczenieXMLFile(b, again, compress, error));
        // Compares the raw files and not their text, so in the packed pass the packing too has to
        // give equal bytes for equal input.
        EXPECT_EQ(ReadBytes(a), ReadBytes(b));
    }
}

TEST(SettlementXmlFile, OneChangedByteIsRefusedOrPutToTheUser) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.xml"));
    QString error, xml;
    ASSERT_TRUE(WriteRozliczenieXMLFile(name, AddRozliczenieCRC(kBody), false, error));
    QByteArray bytes = ReadBytes(name);
    // Counting from the opening quote as 0, offset 4 is the last digit of "2022", so the year
    // becomes 2023. The XML stays well formed and only the checksum can tell.
    const qsizetype at = bytes.indexOf("\"2022\"") + 4;
    bytes[at] = '3';
    WriteBytes(name, bytes);

    // With a null core there is nobody to ask, so a mismatch is a refusal, and the altered text
    // must not leak out through xml.
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    EXPECT_EQ(error,
              QStringLiteral("Błąd podczas odczytu danych.\r\nSuma kontrolna pliku \"%1\" nie zgadza się "
                             "– plik mógł zostać uszkodzony lub zmodyfikowany ręcznie.")
                  .arg(name));
    EXPECT_TRUE(xml.isEmpty());

    TFakeRozliczenieCore core;
    // Given a core, the reader asks instead of deciding. Nie refuses as before, with exactly one
    // question recorded; Tak further down lets the altered text through as it stands in the file.
    core.Answer = TMessageAnswer::Nie;
    EXPECT_FALSE(ReadRozliczenieXMLFile(&core, name, xml, error));
    ASSERT_EQ(core.Asked.size(), 1);
    EXPECT_TRUE(core.Asked[0].startsWith(QStringLiteral("Uwaga: suma kontrolna pliku nie zgadza się.")));
    core.Answer = TMessageAnswer::Tak;
    EXPECT_TRUE(ReadRozliczenieXMLFile(&core, name, xml, error));
    EXPECT_TRUE(xml.contains(QStringLiteral("\"2023\"")));

    // A checksum removed altogether is refused the same way.
    WriteBytes(name, kBody.toUtf8());
    // kBody says version 0.4, for which an absent checksum counts as missing, so deleting the
    // attribute is no way round the check.
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Suma kontrolna")));
}

TEST(SettlementXmlFile, ReadingErrors) {
    QTemporaryDir dir;
    QString error, xml;
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, dir.filePath(QStringLiteral("none.xml")), xml, error));
    EXPECT_EQ(error, QStringLiteral("Nie odnaleziono pliku."));

    const QString name = dir.filePath(QStringLiteral("a.xml"));
    // Version 0.1 calls for no checksum, which leaves the unclosed A as the reason for the
    // refusal.
    WriteBytes(name, "<ROZLICZENIE VERSION=\"0.1\"><A></ROZLICZENIE>");
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    EXPECT_EQ(error,
              QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku \"%1\" jest nieprawidłowa.")
                  .arg(name));
    // A text handed over in memory has no file to name.
    const int handed = RegisterXMLBufferString(QStringLiteral("<ROZLICZENIE><A>"));
    // The registered text is reached through its made-up file name. The message leaves that name
    // out, since it would mean nothing to the user.
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, XMLBufferStringFileName(handed), xml, error));
    UnregisterXMLBufferString(handed);
    EXPECT_EQ(error, QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa."));

    WriteBytes(name, "<?xml version=\"1.0\" encoding=\"koi8-x\"?>\r\n<ROZLICZENIE VERSION=\"0\"/>");
    // The name after encoding= is one the reader does not know. It stops with a message of its own
    // and does not fall back to guessing from the bytes.
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    EXPECT_EQ(error, QStringLiteral("Nieobsługiwane kodowanie pliku \"%1\".").arg(name));

    // A packed file damaged, or cut short, is one of no sound structure either.
    WriteBytes(name, QByteArray("ziP\x01garbage", 11));
    // Unpacking fails on these bytes, yet the caller gets false and the structure message, the
    // same as for broken XML, and no exception.
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    EXPECT_EQ(error,
              QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku \"%1\" jest nieprawidłowa.")
                  .arg(name));
}

TEST(SettlementXmlFile, EncodingIsDecided) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.xml"));
    QString error, xml;
    // Not UTF-8 and no declaration: code page 1250, lines joined by CR LF with one after the last.
    WriteBytes(name, QByteArray("<ROZLICZENIE VERSION=\"0.1\" A=\"\xBF\xF3\xB3w\">\n</ROZLICZENIE>"));
    // The byte BF can't begin a UTF-8 character, so the text can't be UTF-8; in code page 1250 the
    // bytes BF F3 B3 are ż, ó and ł.
    ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, name, xml, error)) << error.toStdString();
    EXPECT_EQ(xml, QStringLiteral("<ROZLICZENIE VERSION=\"0.1\" A=\"żółw\">\r\n</ROZLICZENIE>\r\n"));
    // Declared windows-1250.
    WriteBytes(
        name,
        QByteArray(
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?><ROZLICZENIE VERSION=\"0\" A=\"\xBF\"/>"));
    ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    EXPECT_TRUE(xml.contains(QStringLiteral("A=\"ż\"")));
    // UTF-8 with a byte-order mark.
    WriteBytes(name, QByteArray("\xEF\xBB\xBF<ROZLICZENIE VERSION=\"0\" A=\"\xC5\xBC\"/>"));
    ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, name, xml, error));
    // Compared as a whole: the mark itself is gone from the text, and no CR LF is added at the end
    // as it was for the undeclared 1250 file.
    EXPECT_EQ(xml, QStringLiteral("<ROZLICZENIE VERSION=\"0\" A=\"ż\"/>"));
}

TEST(SettlementXmlFile, InMemoryTexts) {
    const int n = RegisterXMLBufferString(AddRozliczenieCRC(kBody));
    const int m = RegisterXMLBufferString(QStringLiteral("<ROZLICZENIE/>"));
    EXPECT_GT(m, n);
    QString error, xml;
    // Only the file name part is looked up, so a directory put in front does not hide the buffer.
    EXPECT_TRUE(
        ReadRozliczenieXMLFile(nullptr, QStringLiteral("/tmp/") + XMLBufferStringFileName(n), xml, error));
    EXPECT_TRUE(xml.contains(QStringLiteral("RODZAJROZLICZENIA=\"4\"")));
    UnregisterXMLBufferString(n);
    // Once unregistered, the name is treated as that of a file that does not exist.
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, XMLBufferStringFileName(n), xml, error));
    EXPECT_EQ(error, QStringLiteral("Nie odnaleziono pliku."));
    // The number n is free again but is not handed out a second time. A name kept from an earlier
    // buffer therefore can't reach a later text.
    EXPECT_GT(RegisterXMLBufferString(QString()), m);
    UnregisterXMLBufferString(m);
}

TEST(SettlementXmlHeader, AttributesAndTheOldVersionFixUp) {
    EXPECT_EQ(GetVersionFromXML(kBody), QStringLiteral("0.4"));
    EXPECT_EQ(GetRokRozliczeniaFromXML(kBody), QStringLiteral("2022"));
    EXPECT_EQ(GetRodzajRozliczeniaFromXML(kBody), 4);
    // VERSION by itself is not enough: with the root's year and kind absent the answer is empty. A
    // root of another name gives an empty answer even with the year present.
    EXPECT_EQ(GetVersionFromXML(QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"/>")), QString());
    EXPECT_EQ(GetVersionFromXML(QStringLiteral("<X VERSION=\"0.4\" ROKROZLICZENIA=\"2022\"/>")), QString());
    // Zero means no kind could be read, here because the text is no XML.
    EXPECT_EQ(GetRodzajRozliczeniaFromXML(QStringLiteral("broken")), 0);

    const QString v03 = QStringLiteral("<ROZLICZENIE VERSION=\"0.3\" ROKROZLICZENIA=\"2022\">"
                                       "<FORMULCOLLECTION NAME=\"POP_1\"/><X A=\"pop_1\"/></ROZLICZENIE>");
    // Only the quoted, upper-case "POP_1" is renamed and "pop_1" stays, so the match minds case.
    // The copy is needed because replace changes the string it is called on. A 0.4 text must come
    // back untouched.
    EXPECT_EQ(FixRozliczenieXMLVersion(v03),
              QString(v03).replace(QStringLiteral("\"POP_1\""), QStringLiteral("\"POPBIS_1\"")));
    const QString v04 = QString(v03).replace(QStringLiteral("0.3"), QStringLiteral("0.4"));
    EXPECT_EQ(FixRozliczenieXMLVersion(v04), v04);
}

// The header is read from the root's start tag once the text parses as loading parses it; the answers
// stay those of a parse of the whole text that leaves values as written.
TEST(SettlementXmlHeader, StartTagAnswersAsTheWholeText) {
    // Rodzaj 0 stands for no answer, and the loop below also uses it to tell whether the text
    // should parse.
    struct TCase {
        const char* Xml;
        const char16_t* Version;
        int Rodzaj;
    };
    const TCase cases[] = {
        // Values as written: no escapes resolved, no blanks turned into spaces.
        {"<ROZLICZENIE VERSION=\"0&#46;4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"4\"/>", u"0&#46;4", 4},
        {"<ROZLICZENIE VERSION=\"0.4\t\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"1\"></ROZLICZENIE>",
         u"0.4\t", 1},
        // A '>' or the other quote inside a value does not end the tag.
        {"<ROZLICZENIE OPIS='\"a>b' VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA='3'><A/>"
         "</ROZLICZENIE>",
         u"0.4", 3},
        // A root named in a comment before the real one.
        {"<!-- <ROZLICZENIE RODZAJROZLICZENIA=\"9\"/> --><ROZLICZENIE VERSION=\"0.4\" "
         "ROKROZLICZENIA=\"2022\" "
         "RODZAJROZLICZENIA=\"2\"/>",
         u"0.4", 2},
        // A good start tag in a broken text answers nothing.
        {"<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"4\"><A></ROZLICZENIE>",
         u"", 0},
        // Another encoding declared: the values are still those of the UTF-8 text.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ROZLICZENIE VERSION=\"\u017c\" "
         "ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"3\"/>",
         u"\u017c", 3},
        // Not the settlement's root.
        {"<X><ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"4\"/></X>", u"", 0},
    };
    for (const TCase& c : cases) {
        const QString xml = QString::fromUtf8(c.Xml);
        SCOPED_TRACE(c.Xml);
        EXPECT_EQ(GetVersionFromXML(xml), QString::fromUtf16(c.Version));
        EXPECT_EQ(GetRodzajRozliczeniaFromXML(xml), c.Rodzaj);
        // The parse handed to loading is there for a text that parses, also when taken before.
        const bool parses = c.Rodzaj != 0 || xml.startsWith(QLatin1String("<X>"));
        // Kind 0 occurs twice in the table, but only the text with the unclosed A fails to parse.
        // The one under X is sound XML with a foreign root, so it still has a parse to hand over.
        EXPECT_EQ(TakeParsedRozliczenieXML(xml) != nullptr, parses);
        EXPECT_EQ(TakeParsedRozliczenieXML(xml) != nullptr, parses);
        // Asked again after the parse was taken twice, so taking it must not spoil what the header
        // functions answer.
        EXPECT_EQ(GetRodzajRozliczeniaFromXML(xml), c.Rodzaj);
    }
}
