// Fuzz harness of the exchange folder's roads, whose files another person may drop into a shared folder. The
// input's first three bytes say what lies in the folder and which road reads it; the rest is the file:
//  byte 0: bits 0-1 the road (the folder imported, the file imported by name, the record opened with the
//          folder, opened and then the folder imported), bit 2 "delete after import", bits 3-4 what stands
//          under the name (the file, a link to a settlement outside the folder, a FIFO, nothing);
//  byte 1: the name (the record's ID, another ID, none, a damaged one, the ID in lower case, a name of dots,
//          a name beginning "../", only the extension);
//  byte 2: bits 0-1 the file's time against the record's (newer, older, the same), bit 2 the file is the
//          record's own copy written by its save instead of the input, bit 3 the record is in the trash.
#include "platform/rycozubdb/connection_string.h"
#include "platform/rycozubdb/rycozubdb_intf.h"
#include "platform/rycozubdb/zub_documents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <sys/stat.h>

extern "C" IRycoZubDB* CreateRycoZubDB();

namespace {

const QByteArray kSettlement("<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2022\"/>");

struct TExchange {
    QTemporaryDir Dir;
    QString Folder, Outside;
    TIntfPtr<IRycoZubDB> Db;
    TIntfPtr<IRycoZubZeznania> Z;
    QString ID; // the record whose newer file an input may be
    TExchange() {
        static int argc = 1;
        static char name[] = "fuzz_exchange";
        static char* argv[] = {name, nullptr};
        // Qt SQL finds its drivers through the application.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        Folder = Dir.filePath(QStringLiteral("wymiana"));
        QDir().mkpath(Folder);
        // What a link planted in the folder points at: a settlement the person can read.
        Outside = Dir.filePath(QStringLiteral("cudzy.ryco"));
        QFile out(Outside);
        if (out.open(QIODevice::WriteOnly))
            out.write("<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2021\">tajne</ROZLICZENIE>");
        out.close();
        Db = TIntfPtr<IRycoZubDB>::Adopt(CreateRycoZubDB());
        if (!Db->Connect(QStringLiteral("DriverID=SQLite;Database=") +
                             rycozubdb::QuoteConnectionValue(Dir.filePath(QStringLiteral("RycoZub.sdb"))) +
                             QStringLiteral(";ArchType=1"),
                         0, 0))
            qFatal("fuzz_exchange: no database: %s", qPrintable(Db->GetLastError()));
        Z = Db->GetZeznania();
        Z->Append(false);
        TIntfPtr<IRycoZubRecord> r = Z->GetCurrentRecord();
        r->SetName(QStringLiteral("Kowalski"));
        r->SetYear(2022);
        r->SaveData(kSettlement.constData(), int(kSettlement.size()), true);
        if (!Z->Post(false)) qFatal("fuzz_exchange: no document: %s", qPrintable(Z->GetLastError()));
        ID = r->GetID();
    }
    TIntfPtr<IRycoZubRecord> Record() {
        Z->SetIDFilter(QLatin1Char('"') + ID + QLatin1Char('"'), true);
        Z->Open();
        Z->SetIDFilter(QString(), false);
        return Z->Eof() ? TIntfPtr<IRycoZubRecord>() : Z->GetCurrentRecord();
    }
    // The record with its original data again, out of the trash, and nothing else in the database.
    void Reset(const QStringList& Added) {
        for (QString id : Added) {
            id.remove(QLatin1Char('"'));
            if (id == ID) continue;
            Z->Delete(id, false, QString());
            Z->Delete(id, true, QString());
        }
        Z->Restore(ID);
        if (TIntfPtr<IRycoZubRecord> r = Record()) {
            r->SaveData(kSettlement.constData(), int(kSettlement.size()), true);
            Z->Post(false);
        }
    }
};

QString NameOf(uint8_t Kind, const QString& ID) {
    switch (Kind % 8) {
    case 0:
        return QStringLiteral("Kowalski.") + ID + QStringLiteral(".RycoZub");
    case 1:
        return QStringLiteral("Nowy.{7D3F0A52-0B8E-4C31-9E0A-1F2B3C4D5E6F}.RycoZub");
    case 2:
        return QStringLiteral("Bez numeru.RycoZub");
    case 3:
        return QStringLiteral("Zly.{7D3F0A52-XXXX}.RycoZub");
    case 4:
        return QStringLiteral("kowalski.") + ID.toLower() + QStringLiteral(".RycoZub");
    case 5:
        return QStringLiteral("....RycoZub");
    case 6:
        return QStringLiteral(".._x.") + ID + QStringLiteral(".RycoZub");
    default:
        return QStringLiteral(".RycoZub");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TExchange exchange;
    if (size < 3) return 0;
    const uint8_t road = data[0] & 3, stands = (data[0] >> 3) & 3, time = data[2] & 3;
    const bool deleteFile = data[0] & 4, ownCopy = data[2] & 4, trash = data[2] & 8;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    const QString path = QDir(exchange.Folder).filePath(NameOf(data[1], exchange.ID));
    TIntfPtr<IRycoZubRecord> record = exchange.Record();
    const QDateTime recordTime = record ? record->GetModifyDate() : QDateTime::currentDateTimeUtc();
    record.Reset();
    if (trash) exchange.Z->Delete(exchange.ID, false, QString());
    const QByteArray name = QFile::encodeName(path);
    if (stands == 1) {
        QFile::link(exchange.Outside, path);
    } else if (stands == 2) {
        ::mkfifo(name.constData(), 0600);
    } else if (stands == 0) {
        QString written, error;
        if (!ownCopy ||
            !exchange.Z->SaveToExchangeFolder(exchange.Folder, exchange.ID, true, written, error)) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        }
    }
    if (stands != 3) {
        const QDateTime when = time == 0   ? recordTime.addSecs(60)
                               : time == 1 ? recordTime.addSecs(-60)
                                           : recordTime;
        QFile f(path);
        if (stands == 0 && f.open(QIODevice::ReadWrite))
            f.setFileTime(when, QFileDevice::FileModificationTime);
        if (stands == 1) {
            QFile target(exchange.Outside);
            if (target.open(QIODevice::ReadWrite))
                target.setFileTime(when, QFileDevice::FileModificationTime);
        }
    }
    QByteArray read;
    QString error;
    int year = 0;
    if (rycozubdb::zub_documents::ReadExchangeFile(path, read, error))
        (void)rycozubdb::zub_documents::IsSettlementXML(read, year);
    QStringList added;
    if (road >= 2) {
        // The record opened with the folder: a newer file of another computer replaces what it holds.
        if (TIntfPtr<IRycoZubRecord> r = exchange.Record()) {
            int length = 0;
            bool packed = false;
            if (r->LoadData(nullptr, length, packed, false, exchange.Folder, deleteFile) && length > 0) {
                QByteArray out(length, Qt::Uninitialized);
                (void)r->LoadData(out.data(), length, packed, false, exchange.Folder, deleteFile);
            }
        }
    }
    if (road != 2) {
        QString ids, skipped, errors;
        (void)exchange.Z->ImportExchangeFiles(road == 1 ? QLatin1Char('"') + path + QLatin1Char('"')
                                                        : exchange.Folder,
                                              true, deleteFile, ids, skipped, errors);
        added = ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    for (const QString& f :
         QDir(exchange.Folder)
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QFile::remove(QDir(exchange.Folder).filePath(f));
    exchange.Reset(added);
    return 0;
}
