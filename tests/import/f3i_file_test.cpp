#include "import/f3i_crc32.h"
#include "import/f3i_file.h"
#include "import_samples.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace test_f3i_file_test {

using namespace import_samples;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A reading container over bytes held by the test.
struct TOpened {
    explicit TOpened(const QByteArray& bytes) : Bytes(bytes), Input(&Bytes) {
        Input.open(QIODevice::ReadOnly);
        File = std::make_unique<TF3IFile>(&Input, false);
    }
    QByteArray Bytes;
    QBuffer Input;
    std::unique_ptr<TF3IFile> File;
};

QByteArray LoadBytes(TF3IFile& file) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    file.LoadBlock(&buffer);
    return out;
}

// The container error raised while opening and reading every block; 0 when none.
int RaisedCode(const QByteArray& bytes, QString* message = nullptr) {
    try {
        TOpened opened(bytes);
        opened.File->First();
        while (!opened.File->Eof())
            LoadBytes(*opened.File);
    } catch (const EF3IError& error) {
        if (message) *message = error.Message();
        return error.Code();
    }
    return 0;
}

QByteArray Zlib(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), 9);
    out.truncate(qsizetype(size));
    return out;
}

QByteArray good_block() {
    return RawBlock("UTF8", "1.0.0", "B2", "def");
}

} // namespace

TEST(TCRC32, IsTheComplementOfTheUsualCrc32) {
    const QByteArray data("123456789");
    TCRC32 crc;
    crc.Add(data);
    EXPECT_EQ(crc.CRC(), ~0xCBF43926u);
    EXPECT_EQ(crc.CRC(), ~quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), 9)));

    QByteArray copy = data;
    QBuffer stream(&copy);
    stream.open(QIODevice::ReadOnly);
    stream.seek(4);
    crc.Clear();
    crc.SetStream(&stream);
    EXPECT_EQ(crc.CRC(), F3ICrcOf(data.mid(4)));
}

struct TRoundTripCase {
    bool Compress;
    const char* Passwd;
    bool Binary;
    const char* Mode;
};

class F3IRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(F3IRoundTrip, WrittenFileReadsBackBlockByBlock) {
    const TRoundTripCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dane.RYCO2019NG"));
    const QStringList lines{QStringLiteral("[Files]"), QStringLiteral("Zażółć gęślą jaźń"), QString(),
                            QStringLiteral("ostatnia")};
    QByteArray binary("\x00\x01\xFE\xFE\xFE"
                      "F3I\xFF",
                      10);
    {
        TF3IFile file(path, true);
        file.SetIdFile(QStringLiteral("ID42"));
        file.Clear();
        EXPECT_EQ(
            file.AddBlock(lines, c.Compress, QString::fromLatin1(c.Passwd), false, QStringLiteral("A1")),
            QStringLiteral("A1"));
        QBuffer stream(&binary);
        stream.open(QIODevice::ReadOnly);
        const QString id = file.AddBlock(&stream, c.Compress, QString::fromLatin1(c.Passwd), c.Binary);
        EXPECT_FALSE(id.isEmpty());
        EXPECT_EQ(file.BlockCount(), 2);
        file.SaveToFile();
    }
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.endsWith(QByteArray("\xFD\xFD\xFD"
                                          "F3I_00000002")));
    EXPECT_TRUE(bytes.contains(QByteArray("F3I_") + c.Mode + "_V_1.0.0 A1 "));

    TF3IFile file(path, false);
    EXPECT_EQ(file.IdFile(), QStringLiteral("ID42"));
    EXPECT_EQ(file.BlockCount(), 2);
    EXPECT_EQ(file.FileHeader(), QString(3, QChar(0x02D9)) + QStringLiteral("F3I_V_1.0.0 ID42 "));
    file.First();
    QStringList read;
    EXPECT_EQ(file.LoadBlock(read), QStringLiteral("A1"));
    EXPECT_EQ(read, lines);
    EXPECT_EQ(file.Err(), 0);
    EXPECT_EQ(file.InfoBlock().isCompress, c.Compress);
    EXPECT_EQ(file.InfoBlock().isCrypt, *c.Passwd != 0);
    EXPECT_TRUE(file.InfoBlock().IsUTF8);
    EXPECT_TRUE(file.InfoBlock().Passwd.isEmpty());
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(LoadBytes(file), binary);
    EXPECT_EQ(file.Err(), 0);
    EXPECT_EQ(file.InfoBlock().IsBin, c.Binary);
    EXPECT_TRUE(file.Eof());
}

INSTANTIATE_TEST_SUITE_P(Modes, F3IRoundTrip,
                         ::testing::Values(TRoundTripCase{false, "", false, "UTF8"},
                                           TRoundTripCase{true, "", false, "UTF8Z"},
                                           TRoundTripCase{false, "tajne", false, "UTF8C"},
                                           TRoundTripCase{true, "tajne", true, "UTF8ZC"},
                                           TRoundTripCase{false, "", true, "UTF8"}));

TEST(F3IFile, ScramblingAddsARunningKeyAndHidesThePayload) {
    const QByteArray plain = Container({{QStringLiteral("AAAA")}});
    const QByteArray scrambled = Container({{QStringLiteral("AAAA")}}, false, QStringLiteral("x"));
    EXPECT_TRUE(plain.contains("AAAA"));
    EXPECT_FALSE(scrambled.contains("AAAA"));
    // Each key byte is one above the one before, so equal payload bytes differ by one.
    const qsizetype at = scrambled.indexOf(" \n", scrambled.indexOf("UTF8C")) + 2 + 3; // behind the BOM
    EXPECT_EQ(quint8(scrambled[at + 1]) - quint8(scrambled[at]), 1);
}

struct TErrorCase {
    const char* Name;
    QByteArray Bytes;
    int Code;
};

TEST(F3IFile, EveryRaisedErrorHasItsCodeAndMessage) {
    const QByteArray good = RawBlock("UTF8", "1.0.0", "B1", "abc");
    const QByteArray zData = Zlib(QByteArray(1000, 'x'));
    const std::vector<TErrorCase> cases = {
        {"unknown signature", QByteArray("XXXXF3I_V_1.0.0 ID \n") + Trailer(0), 2},
        {"short file", QByteArray("\xFF\xFF\xFF"), 4},
        {"trailer not a number",
         Header() + good +
             "\xFD\xFD\xFD"
             "F3I_0000x001",
         4},
        {"header version malformed",
         QByteArray("\xFF\xFF\xFF"
                    "F3I_V_1.a.0 ID \n") +
             Trailer(0),
         1},
        {"header version two numbers",
         QByteArray("\xFF\xFF\xFF"
                    "F3I_V_1.0 ID \n") +
             Trailer(0),
         1},
        {"header without identifier end",
         QByteArray("\xFF\xFF\xFF"
                    "F3I_V_1.0.0 ID\n") +
             Trailer(0),
         1},
        {"header without LF in 72 bytes",
         QByteArray("\xFF\xFF\xFF"
                    "F3I_V_1.0.0 ") +
             QByteArray(80, 'a') + Trailer(0),
         1},
        {"container without blocks", Header() + Trailer(0), 11},
        {"info line of another kind",
         Header() +
             "\xFE\xFE\xFE"
             "F3X_UTF8_V_1.0.0 B 1 1 \nx" +
             Trailer(1),
         11},
        {"info line without LF in 78 bytes",
         Header() +
             "\xFE\xFE\xFE"
             "F3I_UTF8_V_1.0.0 " +
             QByteArray(90, 'b') + Trailer(1),
         11},
        {"unknown mode", Header() + RawBlock("Data", "1.0.0", "B1", "abc") + Trailer(1), 10},
        {"block version malformed", Header() + RawBlock("UTF8", "1.x.0", "B1", "abc") + Trailer(1), 10},
        {"stated length not a number",
         Header() +
             "\xFE\xFE\xFE"
             "F3I_UTF8_V_1.0.0 B1 3x 5 \nabc" +
             Trailer(1),
         10},
        {"negative stated length",
         Header() +
             "\xFE\xFE\xFE"
             "F3I_UTF8_V_1.0.0 B1 -3 5 \nabc" +
             Trailer(1),
         10},
        {"missing CRC token",
         Header() +
             "\xFE\xFE\xFE"
             "F3I_UTF8_V_1.0.0 B1 3\nabc" +
             Trailer(1),
         10},
        {"block version 1.1.0", Header() + RawBlock("UTF8", "1.1.0", "B1", "abc") + Trailer(1), 12},
        {"block version 2.0.0", Header() + RawBlock("UTF8", "2.0.0", "B1", "abc") + Trailer(1), 12},
        {"compressed block cut short",
         Header() + RawBlock("UTF8Z", "1.0.0", "B1", zData, zData.size() + 50) + Trailer(1), 30},
        {"inflation fails", Header() + RawBlock("UTF8Z", "1.0.0", "B1", "not zlib data") + Trailer(1), 30},
        {"compressed stream truncated",
         Header() + RawBlock("BinZ", "1.0.0", "B1", zData.left(5)) + Trailer(1), 30},
        {"compressed block followed by junk",
         Header() + RawBlock("UTF8Z", "1.0.0", "B1", zData) + "junk!!" + Trailer(1), 30},
        {"binary block followed by junk", Header() + RawBlock("Bin", "1.0.0", "B1", "abc", 2) + Trailer(1),
         30},
        {"huge stated length",
         Header() + RawBlock("BinZ", "1.0.0", "B1", zData, 999999999999999LL) + Trailer(1), 30},
    };
    for (const TErrorCase& c : cases) {
        QString message;
        EXPECT_EQ(RaisedCode(c.Bytes, &message), c.Code) << c.Name;
        EXPECT_EQ(message,
                  TF3IFile::ErrorMessage(c.Code, c.Code == 4 ? QStringLiteral("Dokumentu") : QString()))
            << c.Name;
    }
}

TEST(F3IFile, MessagesNameTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stary.RYCO2019NG"));
    WriteAll(path, Header() + RawBlock("UTF8", "2.0.0", "B1", "abc") + Trailer(1));
    TF3IFile file(path, false);
    try {
        LoadBytes(file);
        FAIL() << "a newer block must be refused";
    } catch (const EF3IError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Plik \"") + path +
                                       QStringLiteral("\" został zapisany nowszą wersją programu i może być "
                                                      "odczytany tylko tamtą lub nowszą wersją !"));
        EXPECT_EQ(file.Err(), 12);
    }
    WriteAll(path, Header());
    try {
        TF3IFile broken(path, false);
        FAIL() << "a file without its trailer must be refused";
    } catch (const EF3IError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Uszkodzony plik ") + path +
                                       QStringLiteral(" - brak poprawnego zakończenia pliku !"));
    }
}

TEST(F3IFile, DamagedBlocksAreDeliveredWithError30) {
    // One changed byte: the payload still arrives, the error tells the caller.
    TOpened plain(Header() + RawBlock("UTF8", "1.0.0", "B1", "abc", -1, false) + good_block() + Trailer(2));
    EXPECT_EQ(LoadBytes(*plain.File), QByteArray("abc"));
    EXPECT_EQ(plain.File->Err(), 30);
    // The next, sound block reports no error of its own.
    EXPECT_EQ(LoadBytes(*plain.File), QByteArray("def"));
    EXPECT_EQ(plain.File->Err(), 0);
    EXPECT_TRUE(plain.File->Eof());

    QByteArray scrambled = Container({{QStringLiteral("tekst")}}, false, QStringLiteral("x"));
    const qsizetype at = scrambled.indexOf(" \n", scrambled.indexOf("UTF8C")) + 5;
    scrambled[at] = char(scrambled[at] + 1);
    TOpened crypt(scrambled);
    QStringList lines;
    crypt.File->LoadBlock(lines);
    EXPECT_EQ(crypt.File->Err(), 30);
    EXPECT_EQ(lines, QStringList{QStringLiteral("uekst")});
}

TEST(F3IFile, WrongStatedLengthsOfTextBlocksAreRepaired) {
    // Five bytes too long: the text ends before the next block, which is then read normally.
    TOpened tooLong(Header() + RawBlock("UTF8", "1.0.0", "B1", "abc", 8) + good_block() + Trailer(2));
    EXPECT_EQ(LoadBytes(*tooLong.File), QByteArray("abc"));
    EXPECT_EQ(tooLong.File->Err(), 30);
    EXPECT_EQ(LoadBytes(*tooLong.File), QByteArray("def"));
    EXPECT_EQ(tooLong.File->Err(), 0);
    EXPECT_TRUE(tooLong.File->Eof());

    // Too short: the rest of the text up to the next block marker is appended.
    TOpened tooShort(Header() + RawBlock("UTF8", "1.0.0", "B1", "abcdef", 2) + good_block() + Trailer(2));
    EXPECT_EQ(LoadBytes(*tooShort.File), QByteArray("abcdef"));
    EXPECT_EQ(tooShort.File->Err(), 30);
    EXPECT_EQ(LoadBytes(*tooShort.File), QByteArray("def"));

    // Too short in the last block: the trailer is not taken for text.
    TOpened lastShort(Header() + RawBlock("UTF8", "1.0.0", "B1", "abcdef", 2) + Trailer(1));
    EXPECT_EQ(LoadBytes(*lastShort.File), QByteArray("abcdef"));
    EXPECT_EQ(lastShort.File->Err(), 30);
    EXPECT_TRUE(lastShort.File->Eof());

    // A file that ends inside the last block: what is there is delivered, with no error of length.
    TOpened noTrailer(Header() + RawBlock("UTF8", "1.0.0", "B1", "abc00000001", 50));
    EXPECT_EQ(LoadBytes(*noTrailer.File), QByteArray("abc00000001"));
    EXPECT_EQ(noTrailer.File->Err(), 0);
    EXPECT_TRUE(noTrailer.File->Eof());
}

TEST(F3IFile, ModesAndVersionsThatAreRead) {
    const QByteArray zPayload = Zlib("x\r\ny");
    QByteArray zc = zPayload;
    for (qsizetype i = 0; i < zc.size(); ++i)
        zc[i] = char(quint8(zc[i]) + quint8(0xA7 + i));
    TOpened opened(Header() + RawBlock("UTF8ZC", "1.0.0", "B1", zc) +
                   RawBlock("TextX", "1.0.7", "B2", "za\xBF\xF3\xB3\xE6") +
                   RawBlock("Text", "1.0.0", "B3", "\xEF\xBB\xBFza\xC5\xBC") + Trailer(99999999));
    EXPECT_EQ(opened.File->BlockCount(), 99999999);
    QStringList lines;
    EXPECT_EQ(opened.File->LoadBlock(lines), QStringLiteral("B1"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(opened.File->InfoBlock().isCompress && opened.File->InfoBlock().isCrypt);
    EXPECT_TRUE(opened.File->InfoBlock().IsUTF8);
    EXPECT_EQ(opened.File->Err(), 0);

    opened.File->LoadBlock(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("zażółć")});
    const TInfoBlock& info = opened.File->InfoBlock();
    EXPECT_TRUE(info.IsText && !info.IsUTF8 && !info.isCompress && !info.isCrypt);
    EXPECT_EQ(info.Version.C, 7);

    // Code-page text that begins with the UTF-8 byte-order mark is read as UTF-8.
    opened.File->LoadBlock(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("zaż")});
    EXPECT_TRUE(opened.File->InfoBlock().IsUTF8);
    EXPECT_TRUE(opened.File->Eof());
}

TEST(F3IFile, InflationStopsAtTheOutputLimit) {
    const qint64 keep = TF3IFile::MaxBlockSize();
    TF3IFile::SetMaxBlockSize(100000);
    const QByteArray bomb = Zlib(QByteArray(5 * 1000 * 1000, '\0'));
    EXPECT_EQ(RaisedCode(Header() + RawBlock("BinZ", "1.0.0", "B1", bomb) + Trailer(1)), 30);
    EXPECT_EQ(
        RaisedCode(Header() + RawBlock("BinZ", "1.0.0", "B1", Zlib(QByteArray(90000, 'a'))) + Trailer(1)), 0);
    TF3IFile::SetMaxBlockSize(keep);
}

// The data bound counts what the blocks deliver from First() on: the block that would go beyond it is refused
// as too large while it is unpacked, and the next pass counts anew.
TEST(F3IFile, ADataLimitRefusesTheBlockThatGoesBeyondIt) {
    const QByteArray bytes = Header() + RawBlock("BinZ", "1.0.0", "B1", Zlib(QByteArray(600, 'a'))) +
                             RawBlock("Bin", "1.0.0", "B2", QByteArray(600, 'b')) + Trailer(2);
    QByteArray data = bytes;
    QBuffer input(&data);
    input.open(QIODevice::ReadOnly);
    TF3IFile file(&input, false);
    file.SetDataLimit(1000);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        file.First();
        QByteArray payload;
        QBuffer out(&payload);
        out.open(QIODevice::WriteOnly);
        EXPECT_EQ(file.LoadBlock(&out), QStringLiteral("B1"));
        try {
            file.LoadBlock(&out);
            ADD_FAILURE() << "the second block goes beyond the bound";
        } catch (const EF3IError& e) {
            EXPECT_EQ(e.Code(), TF3IFile::ErrTooLarge);
            EXPECT_EQ(e.Message(), QStringLiteral("Plik \"\" jest zbyt duży: jego dane przekraczają 1 KB."));
        }
        EXPECT_EQ(payload.size(), 600);
    }
    // Alone, the packed block unpacks no further than the bound.
    QByteArray bomb =
        Header() + RawBlock("BinZ", "1.0.0", "B3", Zlib(QByteArray(5 * 1000 * 1000, '\0'))) + Trailer(1);
    QBuffer bombInput(&bomb);
    bombInput.open(QIODevice::ReadOnly);
    TF3IFile bombFile(&bombInput, false);
    bombFile.SetDataLimit(1000);
    QByteArray payload;
    QBuffer out(&payload);
    out.open(QIODevice::WriteOnly);
    EXPECT_THROW(bombFile.LoadBlock(&out), EF3IError);
    EXPECT_EQ(bombFile.Err(), TF3IFile::ErrTooLarge);
    EXPECT_TRUE(payload.isEmpty());
}

TEST(F3IFile, MissingFileGivesAnEmptyReader) {
    QTemporaryDir dir;
    TF3IFile file(dir.filePath(QStringLiteral("brak.RYCO2019NG")), false);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Position(), -1);
    QStringList lines;
    EXPECT_TRUE(file.LoadBlock(lines).isEmpty());
}

TEST(F3IFile, WriterRefusesIdentifiersThatWouldBreakTheInfoLine) {
    TF3IFile file(static_cast<QIODevice*>(nullptr), true);
    EXPECT_THROW(
        file.AddBlock(QStringList{QStringLiteral("a")}, false, QString(), false, QStringLiteral("a b")),
        ERycoError);
    EXPECT_THROW(file.AddBlock(QStringList{QStringLiteral("a")}, false, QString(), false, QString(80, u'x')),
                 ERycoError);
    EXPECT_EQ(file.BlockCount(), 0);
    // Generated identifiers are unique within the file.
    const QString a = file.AddBlock(QStringList{QStringLiteral("a")}, false, QString(), false);
    const QString b = file.AddBlock(QStringList{QStringLiteral("b")}, false, QString(), false);
    EXPECT_NE(a, b);
}

namespace {

// Reads every block of a file as lines, keyed by identifier, in order.
std::vector<std::pair<QString, QStringList>> ReadBlocks(const QString& path) {
    std::vector<std::pair<QString, QStringList>> blocks;
    TF3IFile file(path, false);
    file.First();
    while (!file.Eof()) {
        QStringList lines;
        const QString id = file.LoadBlock(lines);
        EXPECT_EQ(file.Err(), 0);
        blocks.emplace_back(id, lines);
    }
    return blocks;
}

} // namespace

TEST(F3IFile, UpdateRewritesBlocksByTheHandlersActions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dane.RYCO2019NG"));
    WriteAll(path, Header() + RawBlock("Text", "1.0.0", "K", "kopia \xB9") +
                       RawBlock("UTF8", "1.0.0", "U", "stare") + RawBlock("UTF8", "1.0.0", "D", "usun") +
                       RawBlock("BinZ", "1.0.0", "I", Zlib("bin")) + Trailer(4));
    {
        TF3IFile file(path, false);
        bool inserted = false;
        int appended = 0;
        file.SetOnGetBlock([&](TF3IFile*, const QString& id, QIODevice* stream, QStringList& strings,
                               bool& binary, TF3IAction& action) {
            if (id == u"U") {
                action = a3i_Update;
                strings.append(QStringLiteral("nowe"));
            } else if (id == u"D") {
                action = a3i_Delete;
            } else if (id == u"I" && !inserted) {
                inserted = true;
                action = a3i_Insert;
                strings.append(QStringLiteral("wstawione"));
            } else if (id.isEmpty() && appended++ == 0) {
                stream->write("dopisane");
                binary = true;
            }
        });
        file.Update(path, true, dm_Text);
        EXPECT_EQ(file.BlockCount(), 5);
    }
    // In place: the file keeps its trailer and stays readable.
    EXPECT_TRUE(ReadAll(path).endsWith(QByteArray("\xFD\xFD\xFD"
                                                  "F3I_00000005")));
    const auto blocks = ReadBlocks(path);
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0].first, QStringLiteral("K"));
    EXPECT_EQ(blocks[0].second, QStringList{QStringLiteral("kopia ą")});
    EXPECT_EQ(blocks[1], std::make_pair(QStringLiteral("U"), QStringList{QStringLiteral("nowe")}));
    EXPECT_EQ(blocks[2].second, QStringList{QStringLiteral("wstawione")});
    EXPECT_EQ(blocks[3], std::make_pair(QStringLiteral("I"), QStringList{QStringLiteral("bin")}));
    EXPECT_EQ(blocks[4].second, QStringList{QStringLiteral("dopisane")});

    // To another file: the source stays as it is.
    const QString copy = dir.filePath(QStringLiteral("kopia.RYCO2019NG"));
    {
        TF3IFile file(path, false);
        file.Update(copy, false, dm_Text);
    }
    EXPECT_EQ(ReadBlocks(copy), blocks);
}

TEST(F3IFile, UpdateDoesNotCarryADamagedBlockOn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dane.RYCO2019NG"));
    const QByteArray original = Header() + RawBlock("UTF8", "1.0.0", "B1", "abc", -1, false) + Trailer(1);
    WriteAll(path, original);
    TF3IFile file(path, false);
    try {
        file.Update(path, false, dm_Text);
        FAIL() << "a damaged block must stop the update";
    } catch (const EF3IError& error) {
        EXPECT_EQ(error.Code(), 30);
    }
    EXPECT_EQ(ReadAll(path), original);
}

TEST(F3IFile, ContainerOverAStreamUpdatesInMemory) {
    QByteArray bytes = Container({{QStringLiteral("a")}, {QStringLiteral("b")}});
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    TF3IFile file(&input, false);
    file.SetOnGetBlock([](TF3IFile*, const QString& id, QIODevice*, QStringList&, bool&, TF3IAction& action) {
        if (id == u"B1") action = a3i_Delete;
    });
    file.Update(QString(), false, dm_Text);
    EXPECT_EQ(file.BlockCount(), 1);
    file.First();
    QStringList lines;
    EXPECT_EQ(file.LoadBlock(lines), QStringLiteral("B2"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("b")});
    EXPECT_TRUE(file.Eof());
}

} // namespace test_f3i_file_test
