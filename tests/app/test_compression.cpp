/*
 * Tests for reading and writing text files and for packing strings as hex or Base64. Files are met
 * in three layouts: plain bytes, a marker followed by a zlib stream, and an older one with a
 * four-byte length between the two. The helpers build these bytes by hand, so the reader is tested
 * apart from the writer and can be fed damaged input. Failures are expected as ERycoError, in
 * places with the exact text.
 */
#include "app/utils/ansi.h"
#include "app/utils/compression.h"
#include "base/exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {
// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper and marks the
// test failed; the calling test runs on.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray ReadFile(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
const QByteArray kMarker("\x7A\x69\x50\x01", 4);
// Lowest byte first: 4097, which is 0x1001, gives 01 10 00 00.
QByteArray LengthLE(quint32 n) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((n >> (8 * i)) & 0xFF);
    return b;
}
} // namespace

TEST(CompressionTest, TextFileRoundTrips) {
    QTemporaryDir dir;
    const QString text = QStringLiteral("Zażółć gęślą jaźń\r\n") + QString(70000, 'x');
    for (bool compress : {false, true}) {
        const QString name = dir.filePath(compress ? "z.txt" : "p.txt");
        EXPECT_TRUE(SaveTextFile(text, name, compress));
        const QByteArray raw = ReadFile(name);
        // The marker has to be there exactly when compression was asked for.
        EXPECT_EQ(raw.startsWith(kMarker), compress);
        if (compress) {
            // Everything after the four marker bytes must be one zlib stream, which shows that the
            // writer puts no length in front of it.
            EXPECT_EQ(ZDecompressBytes(raw.mid(4)), text.toUtf8());
        }
        QByteArray data;
        LoadTextFile(name, data);
        EXPECT_EQ(QString::fromUtf8(data), text);
    }
    // an ANSI byte string is written as UTF-8
    const QString ansiName = dir.filePath("a.txt");
    // One byte per letter goes in, four in all; the UTF-8 file has seven, as three of the letters
    // take two bytes.
    SaveTextFile(ToAnsi(QStringLiteral("łódź")), ansiName, false);
    EXPECT_EQ(ReadFile(ansiName), QStringLiteral("łódź").toUtf8());
}

TEST(CompressionTest, LoadEdgeCases) {
    QTemporaryDir dir;
    // The buffer starts non-empty, so the check shows that a missing file clears it and doesn't
    // just leave it alone.
    QByteArray data = "x";
    LoadTextFile(dir.filePath("missing"), data);
    EXPECT_TRUE(data.isEmpty());

    WriteFile(dir.filePath("empty.z"), kMarker + ZCompressBytes(QByteArray()));
    LoadTextFile(dir.filePath("empty.z"), data);
    EXPECT_TRUE(data.isEmpty());

    // The byte order mark is content and stays in the result, six bytes in all. The literal is
    // split because a, b and c are hex digits and would be read as part of the last escape.
    WriteFile(dir.filePath("bom.txt"), QByteArray("\xEF\xBB\xBF") + "abc");
    LoadTextFile(dir.filePath("bom.txt"), data);
    EXPECT_EQ(data, QByteArray("\xEF\xBB\xBF"
                               "abc"));

    const QByteArray content = "older layout content";
    // The length is that of the unpacked content, here 20, not that of the packed bytes.
    WriteFile(dir.filePath("old.z"), kMarker + LengthLE(quint32(content.size())) + ZCompressBytes(content));
    LoadTextFile(dir.filePath("old.z"), data);
    EXPECT_EQ(data, content);

    // Claims 19 bytes where the stream yields 20.
    WriteFile(dir.filePath("short.z"),
              kMarker + LengthLE(quint32(content.size() - 1)) + ZCompressBytes(content));
    try {
        LoadTextFile(dir.filePath("short.z"), data);
        FAIL() << "no error";
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Błąd w danych: niezgodna wielkość zapamiętana z odczytaną."));
    }
    // a huge stored length is never used to size anything
    WriteFile(dir.filePath("huge.z"), kMarker + LengthLE(0xFFFFFFFFu) + ZCompressBytes(content));
    EXPECT_THROW(LoadTextFile(dir.filePath("huge.z"), data), ERycoError);

    WriteFile(dir.filePath("bad.z"), kMarker + QByteArray("garbage that is no zlib"));
    EXPECT_THROW(LoadTextFile(dir.filePath("bad.z"), data), ERycoError);
    // A zlib stream ends in a four-byte checksum, so cutting six bytes removes it and the end of
    // the data before it.
    QByteArray truncated = ZCompressBytes(QByteArray(1000, 'a'));
    truncated.chop(6);
    WriteFile(dir.filePath("trunc.z"), kMarker + truncated);
    EXPECT_THROW(LoadTextFile(dir.filePath("trunc.z"), data), ERycoError);
}

// Content over the reader's limit, plain or packed in either layout, is refused as too large (not as a
// damaged stream); content of the limit's size is read.
TEST(CompressionTest, ContentOverTheLimitIsTooLargeInEveryLayout) {
    QTemporaryDir dir;
    // 4096 bytes is the 4 KB named in the expected message.
    const qint64 limit = 4096;
    const QByteArray at(limit, 'x'), over(limit + 1, 'x');
    struct TCase {
        const char* Name;
        QByteArray Content;
        bool Packed, Older;
    };
    const TCase cases[] = {
        {"plain", over, false, false}, {"packed", over, true, false}, {"older", over, true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = dir.filePath(QString::fromLatin1(c.Name));
        // Both sizes run through the same layout, first exactly the limit and then one byte more.
        // Packed, 4097 equal letters take far less than the limit on disk, so the file size alone
        // can't decide.
        for (const QByteArray& content : {at, c.Content}) {
            const QByteArray packed = ZCompressBytes(content);
            WriteFile(name, !c.Packed ? content
                            : c.Older ? kMarker + LengthLE(quint32(content.size())) + packed
                                      : kMarker + packed);
            QByteArray data;
            if (content.size() <= limit) {
                LoadTextFile(name, data, limit);
                EXPECT_EQ(data, content);
                continue;
            }
            try {
                LoadTextFile(name, data, limit);
                ADD_FAILURE() << "read";
            } catch (const ERycoError& e) {
                EXPECT_EQ(
                    e.Message(),
                    QStringLiteral("Plik \"%1\" jest zbyt duży: jego dane przekraczają 4 KB.").arg(name));
            }
            // A refused file leaves nothing behind, not even the part that was within the limit.
            EXPECT_TRUE(data.isEmpty());
        }
    }
}

TEST(CompressionTest, InflateLimit) {
    // A small stream that unpacks to 1048576 bytes: the limit of 1000 must stop it, while the
    // default lets it through.
    const QByteArray bomb = ZCompressBytes(QByteArray(1 << 20, '\0'));
    EXPECT_THROW(ZDecompressBytes(bomb, 1000), ERycoError);
    EXPECT_EQ(ZDecompressBytes(bomb).size(), 1 << 20);
}

TEST(CompressionTest, PackedTextsRoundTrip) {
    // The second text ends in a character outside the basic plane, which takes two UTF-16 units
    // and must not be torn apart.
    const QString texts[] = {QStringLiteral("a"), QStringLiteral("Żółw ☃ 𝄞"), QString(500, QChar(0x142))};
    for (const QString& t : texts) {
        const QByteArray b64 = PackBase64String(t);
        EXPECT_FALSE(b64.contains('\n'));
        EXPECT_EQ(UnpackBase64String(b64), t);
        for (bool hex : {false, true}) {
            const QByteArray p = PackStringToHexOrBase64(t, hex);
            EXPECT_FALSE(p.contains('\n'));
            if (hex) {
                EXPECT_EQ(p, p.toUpper());
            }
            EXPECT_EQ(UnpackStringFromHexOrBase64(p, hex), t);
        }
    }
    // the payload is zlib of UTF-16LE
    EXPECT_EQ(ZDecompressBytes(QByteArray::fromBase64(PackBase64String("AB"))), QByteArray("A\0B\0", 4));
    // An empty text packs to nothing at all, not to a zlib stream of length zero, and nothing
    // unpacks to an empty text.
    EXPECT_TRUE(PackBase64String("").isEmpty());
    EXPECT_TRUE(UnpackBase64String("").isEmpty());
    EXPECT_TRUE(PackStringToHexOrBase64("", true).isEmpty());
    QByteArray wrapped = PackBase64String(QString(300, 'q'));
    // A line break inside the Base64 text must be skipped, although the packing functions write
    // none.
    wrapped.insert(10, "\r\n");
    EXPECT_EQ(UnpackBase64String(wrapped), QString(300, 'q'));
}

TEST(CompressionTest, PackedTextErrors) {
    try {
        UnpackStringFromHexOrBase64("78ZZ", true);
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), "HexToBin Error");
    }
    // Three digits don't make whole bytes.
    EXPECT_THROW(UnpackStringFromHexOrBase64("789", true), ERycoError);
    EXPECT_THROW(UnpackBase64String("@@@@"), ERycoError);
    // Valid Base64 this time, but its three zero bytes are no zlib stream, so the error comes from
    // the unpacking step.
    EXPECT_THROW(UnpackBase64String("AAAA"), ERycoError);
}

TEST(CompressionTest, AnsiBase64) {
    const QString pl = QStringLiteral("Łódź");
    // Shows that the text is encoded from its single-byte ANSI form, not from UTF-8. The literal
    // is split before d, which is a hex digit too.
    EXPECT_EQ(EncodeBase64Text(pl), QString::fromLatin1(QByteArray("\xA3\xF3"
                                                                   "d\x9F")
                                                            .toBase64()));
    EXPECT_EQ(DecodeBase64Text(EncodeBase64Text(pl)), pl);
    // 200 letters become 268 Base64 characters, long enough for an encoder that wraps lines to
    // show it.
    EXPECT_FALSE(EncodeBase64Text(QString(200, 'a')).contains('\n'));
    EXPECT_EQ(ZDecompressString(FromAnsi(ZCompressBytes(ToAnsi(pl)))), pl);
}
