// Fuzz harness of the exchange folder's reader, whose files another person may drop into a shared folder: the
// input less its first byte is such a file, read and recognised as a settlement, imported into a database
// (named after a document the database holds, after a new one or without an ID, by the first byte's low bits)
// and, as a newer file of that document, loaded in its place.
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

extern "C" IRycoZubDB* CreateRycoZubDB();

namespace {

const QByteArray kSettlement("<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2022\"/>");

struct TExchange {
    QTemporaryDir Dir;
    QString Folder;
    TIntfPtr<IRycoZubDB> Db;
    TIntfPtr<IRycoZubZeznania> Z;
    QString ID; // the document whose newer file an input may be
    TExchange() {
        static int argc = 1;
        static char name[] = "fuzz_exchange";
        static char* argv[] = {name, nullptr};
        // Qt SQL finds its drivers through the application.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        Folder = Dir.filePath(QStringLiteral("wymiana"));
        QDir().mkpath(Folder);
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
    // The document with its original data again, and nothing else in the database.
    void Reset(const QStringList& Added) {
        for (QString id : Added) {
            id.remove(QLatin1Char('"'));
            if (id == ID) continue;
            Z->Delete(id, false, QString());
            Z->Delete(id, true, QString());
        }
        Z->SetIDFilter(QLatin1Char('"') + ID + QLatin1Char('"'), false);
        Z->Open();
        Z->SetIDFilter(QString(), false);
        if (Z->Eof()) return;
        TIntfPtr<IRycoZubRecord> r = Z->GetCurrentRecord();
        r->SaveData(kSettlement.constData(), int(kSettlement.size()), true);
        Z->Post(false);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TExchange exchange;
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static const QString names[] = {QStringLiteral("Kowalski.%1.RycoZub"),
                                    QStringLiteral("Nowy.{7D3F0A52-0B8E-4C31-9E0A-1F2B3C4D5E6F}.RycoZub"),
                                    QStringLiteral("Bez numeru.RycoZub"),
                                    QStringLiteral("Kowalski.%1.RycoZub")};
    const QString path =
        QDir(exchange.Folder)
            .filePath(names[data[0] % 4].contains(QLatin1String("%1")) ? names[data[0] % 4].arg(exchange.ID)
                                                                       : names[data[0] % 4]);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(bytes);
        f.close();
        // Newer than the document, so that the import and the load both take it.
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    }
    QByteArray read;
    QString error;
    int year = 0;
    if (rycozubdb::zub_documents::ReadExchangeFile(path, read, error))
        (void)rycozubdb::zub_documents::IsSettlementXML(read, year);
    QStringList added;
    if (data[0] & 4) {
        // The document loaded with the folder: the newer file replaces what the database holds.
        exchange.Z->SetIDFilter(QLatin1Char('"') + exchange.ID + QLatin1Char('"'), false);
        exchange.Z->Open();
        exchange.Z->SetIDFilter(QString(), false);
        if (!exchange.Z->Eof()) {
            TIntfPtr<IRycoZubRecord> r = exchange.Z->GetCurrentRecord();
            int length = 0;
            bool packed = false;
            if (r->LoadData(nullptr, length, packed, false, exchange.Folder, false) && length > 0) {
                QByteArray out(length, Qt::Uninitialized);
                (void)r->LoadData(out.data(), length, packed, false, exchange.Folder, false);
            }
        }
    } else {
        QString ids, skipped, errors;
        (void)exchange.Z->ImportExchangeFiles(exchange.Folder, true, false, ids, skipped, errors);
        added = ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    QFile::remove(path);
    exchange.Reset(added);
    return 0;
}
