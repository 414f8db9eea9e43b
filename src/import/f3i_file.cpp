/*
 * Reads and writes a container made of a header line, blocks with an info line each, and a trailer
 * holding the block count. Reading goes through CheckTrailer and ReadHeader, then LoadBlock until
 * Eof; writing collects blocks in FMem through AddBlock, and the trailer is added when the
 * container is saved. MainStream points either to the opened file or to the memory buffer, and its
 * position is the shared cursor of these calls. Fail throws, while a checksum mismatch alone only
 * sets FErr, so a caller of LoadBlock has to look at both. Update streams the blocks into a second
 * container and lets a callback change them on the way.
 */
#include "import/f3i_file.h"

#include "base/safe_file.h"
#include "base/size_limit.h"
#include "import/f3i_crc32.h"

#include "base/zlib_stream.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <atomic>

namespace f3i_file {

// The literals are split because F and 3 are hex digits and would otherwise be read as part of the
// escape before them.
const QByteArray HeaderMarker("\xFF\xFF\xFF"
                              "F3I_",
                              7);
const QByteArray BlockMarker("\xFE\xFE\xFE"
                             "F3I_",
                             7);
// The six-byte forms leave out the underscore and serve for looking ahead and for searching in
// damaged text.
const QByteArray BlockMarker6("\xFE\xFE\xFE"
                              "F3I",
                              6);
const QByteArray TrailerMarker6("\xFD\xFD\xFD"
                                "F3I",
                                6);
// Both lengths include the line feed. Readers fetch at most this many bytes and fail if no line
// feed is among them, so Clear and AddBlock refuse longer lines.
constexpr int HeaderMaxLength = 72;
constexpr int InfoLineMaxLength = 78;
// First key byte of the scrambling; writer and reader share it, the file does not hold it.
constexpr quint8 ScrambleStart = 0xA7;

// Shared by all containers of the process; 256 MiB unless SetMaxBlockSize changes it.
std::atomic<qint64> MaxBlock{qint64(256) * 1024 * 1024};
std::atomic<qint64> BlockIdCounter{0};
std::atomic<qint64> FileIdCounter{0};

QString MessageOf(int code, const QString& name) {
    switch (code) {
    case 1:
        return QStringLiteral("Nieznany lub uszkodzony nagłówek pliku \"") + name + QStringLiteral("\" .");
    case 2:
        return QStringLiteral("Plik: \"") + name + QStringLiteral("\" ma nieznany format.");
    case 4:
        return QStringLiteral("Uszkodzony plik ") + name +
               QStringLiteral(" - brak poprawnego zakończenia pliku !");
    case 10:
        return QStringLiteral("Nieznany lub uszkodzony nagłówek danych w pliku \"") + name +
               QStringLiteral("\" .");
    case 11:
        return QStringLiteral("Nieznany format danych - uszkodzony plik \"") + name + QStringLiteral("\" ?");
    case 12:
        return QStringLiteral("Plik \"") + name +
               QStringLiteral("\" został zapisany nowszą wersją programu i może być odczytany tylko tamtą "
                              "lub nowszą wersją !");
    default:
        return QStringLiteral("Dane w pliku \"") + name + QStringLiteral("\" są uszkodzone !");
    }
}

// Stricter than Qt's number parsing, which also takes signs and surrounding blanks.
bool AllDigits(const QByteArray& text) {
    if (text.isEmpty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "A.B.C" with three whole numbers that fit 16 bits.
bool ParseVersion(const QByteArray& text, THeaderVersion& version) {
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 3) return false;
    quint16 numbers[3];
    for (int i = 0; i < 3; ++i) {
        // Five digits at most keep toUInt from overflowing; 65536 to 99999 are then refused by the
        // range check.
        if (!AllDigits(parts[i]) || parts[i].size() > 5) return false;
        const uint value = parts[i].toUInt();
        if (value > 0xFFFF) return false;
        numbers[i] = quint16(value);
    }
    version.A = numbers[0];
    version.B = numbers[1];
    version.C = numbers[2];
    return true;
}

// Version text behind the first "V_" at or after `from`, up to the next blank.
bool VersionAfter(const QByteArray& line, int from, THeaderVersion& version) {
    const int v = line.indexOf("V_", from);
    if (v < 0) return false;
    const int blank = line.indexOf(' ', v + 2);
    if (blank < 0) return false;
    // In V_1.0.0 followed by a blank, v is 0 and blank is 7, which leaves the five characters
    // 1.0.0.
    return ParseVersion(line.mid(v + 2, blank - v - 2), version);
}

QByteArray VersionText(const THeaderVersion& v) {
    return QByteArray::number(v.A) + '.' + QByteArray::number(v.B) + '.' + QByteArray::number(v.C);
}

// The key grows by one per byte and wraps after 255, so a byte's result depends on its place: a
// block has to be passed whole, from its first byte, in both directions.
void Scramble(QByteArray& data, bool back) {
    quint8 key = ScrambleStart;
    char* p = data.data();
    for (qsizetype i = 0; i < data.size(); ++i, ++key)
        p[i] = char(back ? quint8(p[i]) - key : quint8(p[i]) + key);
}

QByteArray Deflate(const QByteArray& payload) {
    QByteArray out = ZlibDeflate(payload, 9);
    // Even empty input deflates to a non-empty zlib stream, so an empty result can only mean
    // failure.
    if (out.isEmpty()) throw ERycoError(QStringLiteral("Nie udało się skompresować danych."));
    return out;
}

// Damaged also when the output cannot be written; `delivered` receives the bytes written.
TZlibResult Inflate(const QByteArray& stored, QIODevice* out, qint64 limit, qint64& delivered) {
    // Inflated in memory first, so damaged or oversized data leaves the output device untouched.
    QByteArray inflated;
    const TZlibResult result = ZlibInflate(stored, inflated, limit);
    if (result != TZlibResult::Ok) return result;
    delivered = inflated.size();
    return out->write(inflated) == inflated.size() ? TZlibResult::Ok : TZlibResult::Damaged;
}

// Days since 30 December 1899 with the time of day as the fraction: noon on 1 January 1900 is 2.5.
double DelphiNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return double(QDate(1899, 12, 30).daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

// Process number, time and counter are joined as digits. The counter keeps two identifiers apart
// when they are made within the same clock tick.
QString NewId(std::atomic<qint64>& counter) {
    return QString::number(QCoreApplication::applicationPid()) + QString::number(qint64(DelphiNow() * 1e10)) +
           QString::number(++counter);
}

// An identifier is one token of a header line.
bool ValidToken(const QString& id) {
    if (id.isEmpty()) return false;
    for (QChar c : id)
        if (c == u' ' || c == u'\n' || c == u'\r') return false;
    return true;
}

} // namespace f3i_file

const THeaderVersion TF3IFile::ContainerVersion{1, 0, 0};
const THeaderVersion TF3IFile::BlockVersion{1, 0, 0};

QString F3IDecode1250(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

QByteArray F3IEncode1250(const QString& text) {
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

// CR, LF and CRLF each end one line. A break at the very end adds no empty line, so the text
// AddBlock builds with CRLF after each string splits back into the same strings; an empty line in
// the middle is kept.
QStringList F3ISplitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QString TF3IFile::ErrorMessage(int code, const QString& name) {
    return f3i_file::MessageOf(code, name);
}

qint64 TF3IFile::MaxBlockSize() {
    return f3i_file::MaxBlock.load();
}
void TF3IFile::SetMaxBlockSize(qint64 bytes) {
    // Zero and negative sizes become 1, so the bound cannot be switched off this way.
    f3i_file::MaxBlock.store(bytes > 0 ? bytes : 1);
}

TF3IFile::TF3IFile(const QString& fileName, bool toSave) : FFileName(fileName), MemMainStream(&FMem) {
    NoSave = !toSave;
    const QFileInfo info(fileName);
    // An existing file is not read here: the container starts empty in memory, and saving replaces
    // the file.
    if (toSave) {
        if (info.exists()) FFileReadOnly = !info.isWritable();
        MemMainStream.open(QIODevice::ReadWrite);
        MainStream = &MemMainStream;
        Clear();
        return;
    }
    // A missing file is no error at this point; the constructor returns without opening anything.
    if (!info.isFile()) return;
    FileStream = std::make_unique<QFile>(fileName);
    if (!FileStream->open(QIODevice::ReadOnly))
        throw EF3IError(0, QStringLiteral("Nie można otworzyć pliku \"") + fileName + QStringLiteral("\"."));
    FFileReadOnly = !info.isWritable();
    MainStream = FileStream.get();
    // The trailer comes first, so a truncated file is reported as such. CheckTrailer restores the
    // position, and ReadHeader then leaves the stream at the first block.
    CheckTrailer(fileName);
    ReadHeader();
}

TF3IFile::TF3IFile(QIODevice* stream, bool toSave) : MemMainStream(&FMem) {
    NoSave = !toSave;
    MemMainStream.open(QIODevice::ReadWrite);
    MainStream = &MemMainStream;
    // A null stream gives a fresh, empty container even when reading was asked for.
    if (toSave || !stream) {
        Clear();
        return;
    }
    // A sequential device cannot be rewound and is read from where it stands. The content is
    // copied, so the device is not needed afterwards.
    if (stream->isSequential() || stream->seek(0)) {
        const QByteArray all = stream->readAll();
        ReplaceMemory(all);
    }
    CheckTrailer(QStringLiteral("Dokumentu"));
    MainStream->seek(0);
    ReadHeader();
}

TF3IFile::~TF3IFile() {
    // Clear resets FSaved, so a container opened for saving is written here even if no block was
    // added, unless SaveToFile has already succeeded.
    if (!NoSave && !FSaved) {
        try {
            SaveToFile();
        } catch (...) {
            // A destructor cannot report; callers that must know call SaveToFile themselves.
        }
    }
}

void TF3IFile::Fail(int code, const QString& name) {
    FErr = code;
    throw EF3IError(code, f3i_file::MessageOf(code, name));
}

void TF3IFile::FailTooLarge() {
    FErr = ErrTooLarge;
    throw EF3IError(ErrTooLarge, FileTooLargeText(FFileName, FDataLimit));
}

// QBuffer ignores setBuffer while it is open, hence the close first. Reopening puts the position
// at 0.
void TF3IFile::ReplaceMemory(const QByteArray& content) {
    MemMainStream.close();
    FMem = content;
    MemMainStream.setBuffer(&FMem);
    MemMainStream.open(QIODevice::ReadWrite);
}

// The line reads marker, V_1.0.0, blank, identifier, blank, line feed; the identifier is what
// stands between the first two blanks. On success the stream stands right behind the line feed.
void TF3IFile::ReadHeader() {
    MainStream->seek(0);
    const QByteArray head = MainStream->read(f3i_file::HeaderMaxLength);
    if (!head.startsWith(f3i_file::HeaderMarker)) Fail(2);
    const int lf = head.indexOf('\n');
    if (lf < 0) Fail(1);
    const QByteArray line = head.left(lf);
    THeaderVersion version;
    if (!f3i_file::VersionAfter(line, f3i_file::HeaderMarker.size(), version)) Fail(1);
    const int blank = line.indexOf(' ');
    const int next = blank < 0 ? -1 : line.indexOf(' ', blank + 1);
    if (next < 0) Fail(1);
    FIdFile = F3IDecode1250(line.mid(blank + 1, next - blank - 1));
    MainStream->seek(lf + 1);
    FFileHeader = F3IDecode1250(line);
}

// Only the last eight bytes are examined: 00000003 gives a block count of 3. Fewer bytes or a
// non-digit fail with code 4.
void TF3IFile::CheckTrailer(const QString& name) {
    const qint64 keep = MainStream->pos();
    const qint64 size = MainStream->size();
    QByteArray digits;
    if (size >= 8 && MainStream->seek(size - 8)) digits = MainStream->read(8);
    MainStream->seek(keep);
    if (digits.size() != 8 || !f3i_file::AllDigits(digits)) Fail(4, name);
    FBlockCount = digits.toLongLong();
}

QByteArray TF3IFile::ReadBlockLine() {
    const qint64 start = MainStream->pos();
    const QByteArray bytes = MainStream->read(f3i_file::InfoLineMaxLength);
    const int lf = bytes.indexOf('\n');
    if (lf < 0) Fail(11);
    // The read ran on into the block's data, so the stream goes back to the byte after the line
    // feed.
    MainStream->seek(start + lf + 1);
    return bytes.left(lf);
}

// For a mode such as UTF8ZC the first four letters give the kind, Z marks compression and C
// scrambling. The line is parsed into a local copy, so a failure leaves info as it was.
void TF3IFile::GetInfoBlock(const QByteArray& line, TInfoBlock& info) {
    if (!line.startsWith(f3i_file::BlockMarker)) Fail(11);
    THeaderVersion version;
    if (!f3i_file::VersionAfter(line, f3i_file::BlockMarker.size(), version)) Fail(10);
    if (version.AB() > BlockVersion.AB()) Fail(12);
    TInfoBlock parsed;
    parsed.Version = version;
    const int modeEnd = line.indexOf('_', f3i_file::BlockMarker.size());
    const QByteArray mode =
        modeEnd < 0 ? QByteArray()
                    : line.mid(f3i_file::BlockMarker.size(), modeEnd - f3i_file::BlockMarker.size());
    int baseLength = 0;
    if (mode.startsWith("Text")) {
        parsed.IsText = true;
        baseLength = 4;
    } else if (mode.startsWith("UTF8")) {
        parsed.IsText = parsed.IsUTF8 = true;
        baseLength = 4;
    } else if (mode.startsWith("Bin")) {
        parsed.IsBin = true;
        baseLength = 3;
    } else {
        Fail(10);
    }
    for (qsizetype i = baseLength; i < mode.size(); ++i) {
        if (mode[i] == 'C')
            parsed.isCrypt = true;
        else if (mode[i] == 'Z')
            parsed.isCompress = true;
    }
    const QList<QByteArray> tokens = line.split(' ');
    if (tokens.size() < 4) Fail(10);
    const QByteArray& size = tokens[2];
    const QByteArray& crc = tokens[3];
    // Eighteen digits fit a qint64 and nineteen a quint64, so neither conversion can overflow.
    if (!f3i_file::AllDigits(size) || size.size() > 18 || !f3i_file::AllDigits(crc) || crc.size() > 19)
        Fail(10);
    parsed.idBlock = F3IDecode1250(tokens[1]);
    parsed.blockSize = size.toLongLong();
    parsed.blockCRC = quint32(crc.toULongLong() & 0xFFFFFFFFu);
    info = parsed;
}

// Reads the block at the current position, writes its payload to stream and returns its
// identifier. FErr is 30 when the bytes do not match their checksum but could still be delivered;
// damage that cannot be worked around throws. The stream ends up at the next block, or at its very
// end after the last one.
QString TF3IFile::LoadBlock(QIODevice* stream) {
    if (!stream || !MainStream) return QString();
    // Each block reports its own state; a damaged earlier block must not mark later ones.
    FErr = 0;
    const QByteArray line = ReadBlockLine();
    GetInfoBlock(line, FInfoBlock);
    const qint64 start = MainStream->pos();
    const qint64 remaining = MainStream->size() - start;
    // What this block may deliver: the bound of one block, or what the data bound leaves when that is less.
    const bool bounded = FDataLimit >= 0 && FDataLimit - FDelivered < MaxBlockSize();
    const qint64 limit = bounded ? FDataLimit - FDelivered : MaxBlockSize();
    const auto overLimit = [&]() {
        if (bounded) FailTooLarge();
        Fail(30);
    };
    TInfoBlock& info = FInfoBlock;

    if (info.isCompress || info.isCrypt) {
        // Unlike plain text, packed or scrambled data cannot be searched for the next marker, so a
        // size beyond the stream is final.
        if (info.blockSize > remaining) Fail(30);
        // Checked before the read, so an oversized claim does not get its memory. A compressed
        // block may be slightly larger than its content, hence the deflate bound.
        if (info.blockSize > (info.isCompress ? ZlibDeflateBound(limit) : limit)) overLimit();
        QByteArray buffer = MainStream->read(info.blockSize);
        if (buffer.size() != info.blockSize) Fail(30);
        // The checksum covers the bytes as stored, so it is compared before unscrambling and
        // inflating.
        if (F3ICrcOf(buffer) != info.blockCRC) FErr = 30;
        bool atTrailer = false;
        // With a matching checksum the stated size can be relied on, so a following marker has to
        // be there; after a mismatch it is not asked for.
        if (FErr == 0) {
            const QByteArray next = MainStream->peek(6);
            if (next.size() == 6) {
                if (next == f3i_file::TrailerMarker6)
                    atTrailer = true;
                else if (next != f3i_file::BlockMarker6)
                    Fail(30);
            }
        }
        // Undone in the reverse order of AddBlock, which compresses first and scrambles second.
        if (info.isCrypt) f3i_file::Scramble(buffer, true);
        qint64 delivered = buffer.size();
        if (info.isCompress) {
            const TZlibResult inflated = f3i_file::Inflate(buffer, stream, limit, delivered);
            if (inflated == TZlibResult::TooLarge) overLimit();
            if (inflated != TZlibResult::Ok) Fail(30);
        } else if (stream->write(buffer) != buffer.size()) {
            Fail(30);
        }
        FDelivered += delivered;
        // Skips the trailer, because Eof compares positions only and would otherwise offer it as
        // another block.
        if (atTrailer) MainStream->seek(MainStream->size());
        return info.idBlock;
    }

    // A plain block may claim more than is left; it is then read to the end of the stream and
    // sorted out below.
    const qint64 count = qMin(info.blockSize, remaining);
    if (count > limit) overLimit();
    QByteArray buffer = MainStream->read(count);
    if (buffer.size() != count) Fail(30);
    if (F3ICrcOf(buffer) != info.blockCRC) FErr = 30;
    const QByteArray next = MainStream->peek(6);
    if (next == f3i_file::TrailerMarker6) {
        MainStream->seek(MainStream->size());
    } else if (next == f3i_file::BlockMarker6) {
        // the next block follows
    } else if (next.isEmpty()) {
        if (info.IsText) {
            // Nothing is left, so the stated size may have swallowed later blocks. The text is cut
            // at the first marker, and reading resumes there.
            const qsizetype cut = buffer.indexOf(f3i_file::BlockMarker6);
            if (cut >= 0) {
                buffer.truncate(cut);
                MainStream->seek(start + cut);
            }
        }
    } else if (!info.IsText) {
        Fail(30);
    } else {
        // The stated length was wrong: deliver the text up to the next marker. A marker may begin
        // inside the bytes read and end in the bytes looked at.
        FErr = 30;
        // If the last two bytes of buffer and the first four of next form a marker, cut is
        // buffer.size() - 2: those two bytes are dropped from the text and the stream returns to
        // them.
        const QByteArray seen = buffer + next;
        qsizetype cut = seen.indexOf(f3i_file::BlockMarker6);
        if (cut >= 0 && cut < buffer.size()) {
            buffer.truncate(cut);
            MainStream->seek(start + cut);
        } else if ((cut = seen.indexOf(f3i_file::TrailerMarker6)) >= 0 && cut < buffer.size()) {
            buffer.truncate(cut);
            MainStream->seek(MainStream->size());
        } else {
            // No marker so far means the stated size was too small: the text goes on to the nearer
            // of the next block and the trailer, or to the end if neither exists.
            const qint64 restStart = MainStream->pos();
            const qint64 restSize = MainStream->size() - restStart;
            if (buffer.size() + restSize > limit) overLimit();
            const QByteArray rest = MainStream->read(restSize);
            qsizetype end = rest.indexOf(f3i_file::BlockMarker6);
            const qsizetype trailer = rest.indexOf(f3i_file::TrailerMarker6);
            if (end >= 0 && (trailer < 0 || end < trailer)) {
                buffer += rest.left(end);
                MainStream->seek(restStart + end);
            } else if (trailer >= 0) {
                buffer += rest.left(trailer);
                MainStream->seek(MainStream->size());
            } else {
                buffer += rest;
                MainStream->seek(MainStream->size());
            }
        }
    }
    // Written only after the repairs above, so the output never receives bytes of a neighbouring
    // block that were cut off.
    if (stream->write(buffer) != buffer.size()) Fail(30);
    FDelivered += buffer.size();
    return info.idBlock;
}

QString TF3IFile::LoadBlock(QStringList& strings) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const QString id = LoadBlock(&buffer);
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    // The mark at the start of the data outweighs the Text label, and FInfoBlock is corrected so
    // that later readers of it see the encoding really used.
    if (!FInfoBlock.IsUTF8 && data.startsWith(bom)) FInfoBlock.IsUTF8 = true;
    QString text;
    if (FInfoBlock.IsUTF8)
        text = QString::fromUtf8(data.startsWith(bom) ? data.mid(3) : data);
    else
        text = F3IDecode1250(data);
    strings = F3ISplitLines(text);
    return id;
}

void TF3IFile::RequireWritable() {
    // Containers held in memory pass, including those read from a stream; one reading directly
    // from its file does not.
    if (MainStream != &MemMainStream)
        throw ERycoError(QStringLiteral("Plik \"") + FFileName +
                         QStringLiteral("\" został otwarty tylko do odczytu."));
}

// Takes the whole of stream from its start. For a text block the bytes must already be UTF-8,
// since the line is labelled so. The block goes to the current position of MainStream, which
// therefore has to stand at its end.
QString TF3IFile::AddBlock(QIODevice* stream, bool compress, const QString& passwd, bool binary,
                           const QString& defId) {
    if (!stream) return QString();
    RequireWritable();
    const QString id = defId.isEmpty() ? f3i_file::NewId(f3i_file::BlockIdCounter) : defId;
    if (!f3i_file::ValidToken(id))
        throw ERycoError(QStringLiteral("Nieprawidłowy identyfikator bloku danych: \"") + id +
                         QStringLiteral("\"."));
    stream->seek(0);
    QByteArray stored = stream->readAll();
    const bool crypt = !passwd.isEmpty();
    QByteArray mode = binary ? "Bin" : "UTF8";
    if (compress) {
        mode += 'Z';
        stored = f3i_file::Deflate(stored);
    }
    if (crypt) {
        mode += 'C';
        f3i_file::Scramble(stored, false);
    }
    // Size and checksum describe the bytes after compression and scrambling, which is how
    // LoadBlock checks them.
    const quint32 crc = F3ICrcOf(stored);
    const QByteArray line = f3i_file::BlockMarker + mode + "_V_" + f3i_file::VersionText(BlockVersion) + ' ' +
                            F3IEncode1250(id) + ' ' + QByteArray::number(stored.size()) + ' ' +
                            QByteArray::number(crc) + " \n";
    // Tested before anything is written, so a too long identifier leaves the container unchanged.
    if (line.size() > f3i_file::InfoLineMaxLength)
        throw ERycoError(QStringLiteral("Identyfikator bloku danych jest za długi: \"") + id +
                         QStringLiteral("\"."));
    if (MainStream->write(line) != line.size() || MainStream->write(stored) != stored.size())
        throw ERycoError(QStringLiteral("Nie można zapisać danych do pliku \"") + FFileName +
                         QStringLiteral("\"."));
    FInfoBlock = TInfoBlock();
    FInfoBlock.Version = BlockVersion;
    FInfoBlock.isCompress = compress;
    FInfoBlock.isCrypt = crypt;
    FInfoBlock.IsBin = binary;
    FInfoBlock.IsText = !binary;
    FInfoBlock.IsUTF8 = !binary;
    FInfoBlock.Passwd = passwd;
    FInfoBlock.blockSize = stored.size();
    FInfoBlock.blockCRC = crc;
    FInfoBlock.idBlock = id;
    ++FBlockCount;
    FSaved = false;
    return id;
}

QString TF3IFile::AddBlock(const QStringList& strings, bool compress, const QString& passwd, bool binary,
                           const QString& defId) {
    // LoadBlock for string lists strips this mark again. An empty list is stored as these three
    // bytes and loads as an empty list.
    QByteArray data("\xEF\xBB\xBF", 3);
    for (const QString& line : strings) {
        data += line.toUtf8();
        data += "\r\n";
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return AddBlock(&buffer, compress, passwd, binary, defId);
}

void TF3IFile::First() {
    // A new pass gets the full data bound again; without this, reading a container twice would
    // count its content twice.
    FDelivered = 0;
    if (!MainStream) return;
    MainStream->seek(0);
    ReadHeader();
}

bool TF3IFile::Eof() const {
    return !MainStream || MainStream->pos() >= MainStream->size();
}

void TF3IFile::Clear() {
    RequireWritable();
    // The line is built and measured before the memory is dropped, so a failure here keeps the old
    // content.
    const QByteArray line = f3i_file::HeaderMarker + "V_" + f3i_file::VersionText(ContainerVersion) + ' ' +
                            F3IEncode1250(IdFile()) + " \n";
    if (line.size() > f3i_file::HeaderMaxLength)
        throw ERycoError(QStringLiteral("Identyfikator pliku jest za długi: \"") + FIdFile +
                         QStringLiteral("\"."));
    ReplaceMemory(QByteArray());
    MemMainStream.write(line);
    FFileHeader = F3IDecode1250(line.left(line.size() - 1));
    FBlockCount = 0;
    FSaved = false;
}

// Made on first request and then kept, so the header and later callers see the same identifier.
QString TF3IFile::IdFile() {
    if (FIdFile.isEmpty()) FIdFile = f3i_file::NewId(f3i_file::FileIdCounter);
    return FIdFile;
}

// Changes the member only. The header line picks it up at the next Clear, which also discards the
// blocks, so set it before adding any.
void TF3IFile::SetIdFile(const QString& id) {
    if (!f3i_file::ValidToken(id))
        throw ERycoError(QStringLiteral("Nieprawidłowy identyfikator pliku: \"") + id +
                         QStringLiteral("\"."));
    FIdFile = id;
}

qint64 TF3IFile::Position() const {
    return MainStream ? MainStream->pos() : -1;
}

// A position meant for LoadBlock has to be the start of a block's info line, as Position gives
// between two blocks.
void TF3IFile::SetPosition(qint64 pos) {
    if (MainStream) MainStream->seek(pos);
}

QByteArray TF3IFile::Trailer() const {
    // CheckTrailer reads exactly eight digits, so a ninth would make the count unreadable.
    if (FBlockCount < 0 || FBlockCount > 99999999)
        throw ERycoError(QStringLiteral("Za dużo bloków danych w pliku \"") + FFileName +
                         QStringLiteral("\"."));
    return QByteArray("\xFD\xFD\xFD"
                      "F3I_",
                      7) +
           QByteArray::number(FBlockCount).rightJustified(8, '0');
}

QByteArray TF3IFile::SaveToBytes() const {
    // While a container is being built FMem holds no trailer, so blocks can still be added after
    // this call.
    return FMem + Trailer();
}

void TF3IFile::SaveToFile() {
    // Returns without an error when there is nothing to save to; the nameless container used by
    // Update relies on this when it is destroyed.
    if (NoSave || FFileName.isEmpty() || MainStream != &MemMainStream) return;
    const QFileInfo info(FFileName);
    // Asked again because the file's permissions may have changed since it was opened.
    if (FFileReadOnly && info.exists()) FFileReadOnly = !info.isWritable();
    if (FFileReadOnly)
        throw ERycoError(QStringLiteral("Nie można zapisać pliku \"") + FFileName +
                         QStringLiteral("\" - plik jest tylko do odczytu."));
    // Written whole or not at all: an interrupted save leaves the old file in place.
    if (!SafeWriteFile(FFileName, FMem + Trailer()))
        throw ERycoError(QStringLiteral("Nie można zapisać pliku \"") + FFileName + QStringLiteral("\"."));
    FSaved = true;
}

// Rebuilds the container block by block, offering each one to FOnGetBlock, and then lets the
// callback append new blocks. With newName equal to FFileName the result replaces this container's
// own content; otherwise it is saved to the other file and this one is left as it was.
void TF3IFile::Update(const QString& newName, bool defCompress, TF3IDefaultMode defaultMode) {
    if (!MainStream) return;
    const bool inPlace = newName == FFileName;
    std::unique_ptr<TF3IFile> target =
        inPlace ? std::make_unique<TF3IFile>(static_cast<QIODevice*>(nullptr), true)
                : std::make_unique<TF3IFile>(newName, true);
    // The constructor has already written a header with an identifier of its own, so Clear is
    // needed to write it anew with this one.
    target->SetIdFile(IdFile());
    target->Clear();
    QByteArray workData;
    QBuffer workStream(&workData);
    QStringList workList;
    auto resetWork = [&]() {
        workStream.close();
        workData.clear();
        workStream.open(QIODevice::ReadWrite);
        workList.clear();
    };
    auto addWork = [&](bool compress, bool binary, const QString& id) {
        // The stream wins when the callback filled both. With neither filled nothing is added, so
        // a3i_Update then drops the block.
        if (!workData.isEmpty())
            target->AddBlock(&workStream, compress, QString(), binary, id);
        else if (!workList.isEmpty())
            target->AddBlock(workList, compress, QString(), binary, id);
    };
    // A block copied on must be sound: damaged data is not carried into the new file silently.
    auto checkLoaded = [&]() {
        if (FErr != 0) Fail(30);
    };

    First();
    while (!Eof()) {
        StorePos = Position();
        TInfoBlock info;
        GetInfoBlock(ReadBlockLine(), info);
        // The info line was only looked at; LoadBlock expects to start on it.
        SetPosition(StorePos);
        TF3IAction action = a3i_Copy;
        bool binary = defaultMode == dm_Bin;
        resetWork();
        if (FOnGetBlock) FOnGetBlock(this, info.idBlock, &workStream, workList, binary, action);
        if (action == a3i_Insert && workData.isEmpty() && workList.isEmpty())
            action = a3i_Copy; // nothing to insert: offering the block again would never end
        switch (action) {
        case a3i_Copy:
            if (info.IsText && !info.IsUTF8) {
                // Code-page text is carried as text, since the writer labels text blocks UTF-8.
                QStringList lines;
                LoadBlock(lines);
                checkLoaded();
                target->AddBlock(lines, info.isCompress, QString(), false, info.idBlock);
            } else {
                QByteArray data;
                QBuffer buffer(&data);
                buffer.open(QIODevice::ReadWrite);
                LoadBlock(&buffer);
                checkLoaded();
                target->AddBlock(&buffer, info.isCompress, QString(), info.IsBin, info.idBlock);
            }
            break;
        case a3i_Update: {
            QByteArray dropped;
            QBuffer buffer(&dropped);
            buffer.open(QIODevice::WriteOnly);
            // The old content is read merely to find the start of the next block. Its FErr is not
            // examined, so a block with a bad checksum can still be replaced.
            LoadBlock(&buffer);
            addWork(info.isCompress, binary, info.idBlock);
            break;
        }
        case a3i_Insert:
            // The source block is not consumed, so the next round offers the same one again. A
            // callback that inserts before a block has to answer with another action the second
            // time.
            addWork(info.isCompress, binary, QString());
            break;
        case a3i_Delete: {
            QByteArray dropped;
            QBuffer buffer(&dropped);
            buffer.open(QIODevice::WriteOnly);
            LoadBlock(&buffer);
            break;
        }
        }
    }
    // Tells the callback that no source block is at hand; the empty identifier passed below says
    // the same.
    StorePos = -1;
    while (FOnGetBlock) {
        TF3IAction action = a3i_Insert;
        bool binary = defaultMode == dm_Bin;
        resetWork();
        FOnGetBlock(this, QString(), &workStream, workList, binary, action);
        // The callback ends the appending phase by supplying nothing, so it must do so at some
        // point.
        if (workData.isEmpty() && workList.isEmpty()) break;
        if (action == a3i_Copy || action == a3i_Insert) addWork(defCompress, binary, QString());
    }

    if (!inPlace) {
        // Saved explicitly so that an error reaches the caller; the destructor would swallow it.
        target->SaveToFile();
        return;
    }
    // In place: the new content replaces the old, and the trailer keeps the result readable.
    const QByteArray content = target->FMem;
    const qint64 blocks = target->FBlockCount;
    if (MainStream == FileStream.get()) {
        if (FFileReadOnly)
            throw ERycoError(QStringLiteral("Nie można zapisać pliku \"") + FFileName +
                             QStringLiteral("\" - plik jest tylko do odczytu."));
        const qint64 oldBlocks = FBlockCount;
        // Set before the save because Trailer formats this member; the old count comes back if the
        // write fails.
        FBlockCount = blocks;
        // Closed first, so that the open handle does not stand in the way of replacing the file.
        FileStream->close();
        const bool written = SafeWriteFile(FFileName, content + Trailer());
        if (!FileStream->open(QIODevice::ReadOnly)) {
            // MainStream pointed to the file object released next. With it null, Eof is true and
            // First does nothing.
            MainStream = nullptr;
            FileStream.reset();
        }
        if (!written) {
            FBlockCount = oldBlocks;
            throw ERycoError(QStringLiteral("Nie można zapisać pliku \"") + FFileName +
                             QStringLiteral("\"."));
        }
    } else {
        FBlockCount = blocks;
        // A container opened for reading carries its trailer in memory, and LoadBlock looks for it
        // there. A writable one gets it in SaveToFile instead.
        ReplaceMemory(NoSave ? content + Trailer() : content);
        FSaved = false;
        SaveToFile();
    }
    // This is the start of the header, not of a block, so call First before reading on.
    SetPosition(0);
}
