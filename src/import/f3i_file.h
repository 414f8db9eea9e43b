#pragma once
// Block container of earlier program years' data files: a header line, blocks with an info line
// (kind, identifier, stored length, CRC-32), and a trailer holding the block count.

#include "base/exception.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFile;
class QIODevice;

// A failure of the container; Code() is the container's error number (Err).
class EF3IError : public ERycoError {
public:
    EF3IError(int code, QString message) : ERycoError(std::move(message)), FCode(code) {}
    int Code() const noexcept { return FCode; }

private:
    int FCode;
};

struct THeaderVersion {
    quint16 A = 0;
    quint16 B = 0;
    quint16 C = 0;
    // A in the low half, B in the high half.
    quint32 AB() const { return quint32(A) | (quint32(B) << 16); }
};

struct TInfoBlock {
    THeaderVersion Version;
    bool isCompress = false;
    bool isCrypt = false;
    bool IsBin = false;
    bool IsText = false;
    bool IsUTF8 = false;
    QString Passwd;
    QString idBlock;
    qint64 blockSize = 0;
    quint32 blockCRC = 0;
};

enum TF3IAction { a3i_Copy, a3i_Update, a3i_Insert, a3i_Delete };
enum TF3IDefaultMode { dm_Text, dm_Bin };

class TF3IFile;
// Asked by Update for every block (and then with an empty identifier for blocks to append).
using TF3IGetBlockEvent = std::function<void(TF3IFile* sender, const QString& idBlock, QIODevice* stream,
                                             QStringList& strings, bool& binary, TF3IAction& action)>;

class TF3IFile {
public:
    TF3IFile(const QString& fileName, bool toSave);
    // Over a copy of the stream's content (or an empty container when toSave or without a stream).
    TF3IFile(QIODevice* stream, bool toSave);
    ~TF3IFile();
    TF3IFile(const TF3IFile&) = delete;
    TF3IFile& operator=(const TF3IFile&) = delete;

    QString AddBlock(QIODevice* stream, bool compress, const QString& passwd, bool binary,
                     const QString& defId = QString());
    QString AddBlock(const QStringList& strings, bool compress, const QString& passwd, bool binary,
                     const QString& defId = QString());
    QString LoadBlock(QIODevice* stream);
    QString LoadBlock(QStringList& strings);
    void First();
    bool Eof() const;
    void Clear();
    void Update(const QString& newName, bool defCompress, TF3IDefaultMode defaultMode);
    void GetInfoBlock(const QByteArray& blockHeader, TInfoBlock& infoBlock);
    // Writes a container made for saving to its file; run by the destructor as well, which cannot report.
    void SaveToFile();
    // Content with the trailer, for a container built in memory.
    QByteArray SaveToBytes() const;

    QString FileName() const { return FFileName; }
    int Err() const { return FErr; }
    qint64 BlockCount() const { return FBlockCount; }
    void SetOnGetBlock(TF3IGetBlockEvent handler) { FOnGetBlock = std::move(handler); }
    QString IdFile();
    void SetIdFile(const QString& id);
    qint64 Position() const;
    void SetPosition(qint64 pos);
    bool FileReadOnly() const { return FFileReadOnly; }
    QString FileHeader() const { return FFileHeader; }
    const TInfoBlock& InfoBlock() const { return FInfoBlock; }

    // The user's text of an error number; name is the file's name (or "Dokumentu").
    static QString ErrorMessage(int code, const QString& name);

    // The most payload the blocks loaded from First() on may deliver together (-1: no such bound); a block
    // that would go beyond it fails with ErrTooLarge before it is read or unpacked past the bound.
    void SetDataLimit(qint64 bytes) { FDataLimit = bytes; }
    qint64 DataLimit() const { return FDataLimit; }
    static constexpr int ErrTooLarge = 40;

    // Upper bound of one block's stored and delivered size; larger blocks count as damaged.
    static qint64 MaxBlockSize();
    static void SetMaxBlockSize(qint64 bytes);

    static const THeaderVersion ContainerVersion;
    static const THeaderVersion BlockVersion;

private:
    [[noreturn]] void Fail(int code, const QString& name);
    [[noreturn]] void Fail(int code) { Fail(code, FFileName); }
    [[noreturn]] void FailTooLarge();
    void ReadHeader();
    void CheckTrailer(const QString& name);
    QByteArray ReadBlockLine();
    QByteArray Trailer() const;
    void RequireWritable();
    void ReplaceMemory(const QByteArray& content);

    QString FFileName;
    std::unique_ptr<QFile> FileStream;
    QByteArray FMem;
    QBuffer MemMainStream;
    QIODevice* MainStream = nullptr;
    int FErr = 0;
    qint64 FBlockCount = 0;
    TF3IGetBlockEvent FOnGetBlock;
    QString FIdFile;
    bool FFileReadOnly = false;
    QString FFileHeader;
    qint64 StorePos = -1;
    bool NoSave = true;
    bool FSaved = false;
    qint64 FDataLimit = -1;
    qint64 FDelivered = 0;
    TInfoBlock FInfoBlock;
};

// Lines of a text as the old program's string lists split them (CR, LF or CR LF; no empty last line).
QStringList F3ISplitLines(const QString& text);
// Code page 1250 text of the container.
QString F3IDecode1250(const QByteArray& bytes);
QByteArray F3IEncode1250(const QString& text);
