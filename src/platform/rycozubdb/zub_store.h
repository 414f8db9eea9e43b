#pragma once
// The store behind the library's interfaces: one Qt SQL connection per instance (SQLite, MariaDB/MySQL, or
// SQL Server through Qt's ODBC driver and FreeTDS), one schema written for each driver, every statement with
// bound parameters.

#include "platform/rycozubdb/connection_string.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include "base/size_limit.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>
#include <stdexcept>

namespace rycozubdb {

// Reference counting of the library's objects.
template <class Base> class TCounted : public Base {
public:
    void _AddRef() override { FRef.fetch_add(1); }
    void _Release() override {
        if (FRef.fetch_sub(1) == 1) delete this;
    }

protected:
    virtual ~TCounted() = default;

private:
    std::atomic<int> FRef{0};
};

enum TStoreDriver { sd_None, sd_SQLite, sd_MySQL, sd_MSSQL };

constexpr int kSchemaVersion = 1;

class TZubDB;

QString NowText();
QString TimeText(const QDateTime& Utc);
QDateTime TextTime(const QString& Text);
double DateToDays(const QDate& Date);
QDate DaysToDate(double Days);
QByteArray PackData(const QByteArray& Plain);
// A packed document that unpacks to more than a settlement's data may hold.
struct EDataTooLarge : std::runtime_error {
    EDataTooLarge() : std::runtime_error("packed document too large") {}
};
// The most a packed document of RozliczenieSizeLimit bytes may take as stored.
qint64 PackedSizeLimit();
// Throws EDataTooLarge before more than RozliczenieSizeLimit bytes are unpacked, std::runtime_error on
// damaged data.
QByteArray UnpackData(const QByteArray& Packed);
QString ExchangeFileName(const QString& Name, const QString& ID);
QStringList SplitQuotedList(const QString& Text);

// The driver a connection string names ("DriverID", any case; anything else is SQLite).
TStoreDriver DriverOf(const TConnectionPairs& Pairs);
// The statements that create the store's tables where they are missing, in the driver's own SQL.
QStringList SchemaStatements(TStoreDriver Driver);
// The FreeTDS ODBC driver library; empty when it is not installed.
QString FreeTDSDriverPath();
// The ODBC connection text of an MSSQL connection string: every value in braces, so that no value can add
// keys of its own; Windows authentication as a trusted connection.
QString MSSQLOdbcConnectionString(const TConnectionPairs& Pairs, const QString& DriverPath);
// A refused SQL Server connection in Polish, the driver's own text after it.
QString MSSQLConnectError(const TConnectionPairs& Pairs, const QString& NativeCode,
                          const QString& DriverText);

// Why a statement that writes failed, in the words the file road uses ("Brak miejsca na dysku.", "Brak prawa
// zapisu."); empty when the driver's code and the system's error name neither.
QString StoreFailureCause(TStoreDriver Driver, const QString& NativeCode, int SystemError);

// A refusal of the store with no known cause: a Polish sentence of its own (Head, or one of a refused
// statement or transaction), then the store's and the
// driver's texts, each on a line of its own.
QString StoreRefusalText(const QSqlError& Error, const QString& Head = {});

// The database connection of one library instance.
class TZubDB final : public TCounted<IRycoZubDB> {
public:
    TZubDB();
    ~TZubDB() override;

    void Disconnect() override;
    QString GetLastError() override { return FLastError; }
    TIntfPtr<IRycoZubZeznania> GetZeznania() override;
    TIntfPtr<IRycoZubOSOBYF> GetOsobyF() override;
    bool GetCheckFlag() override { return FCheckFlag; }
    void SetCheckFlag(bool Value) override { FCheckFlag = Value; }
    bool Connect(const QString& ConnectionString, int Reserved1, int Reserved2) override;
    void BeginBatch() override;
    void EndBatch() override;
    bool TestConnection(const QString& ConnectionString) override;
    bool CheckConnection() override;
    TIntfPtr<IRycoZubTable> GetTable(const QString& Name) override;

    bool IsOpen() const;
    QSqlDatabase& Db() { return FDb; }
    TStoreDriver Driver() const { return FDriver; }
    // Runs a statement with its parameters; false with the error kept.
    bool Exec(QSqlQuery& Query, const QString& Sql, const QVariantList& Params = {});
    void SetError(const QString& Text);
    // A failed statement: its cause when known (StoreFailureCause), else the driver's text.
    void SetError(const QSqlError& Error);
    void ClearError() { FLastError.clear(); }
    // Inside a batch every statement is in its one transaction.
    bool Batching() const { return FBatch > 0; }
    bool Begin();
    bool Commit();
    void Rollback();

private:
    bool OpenConnection(const QString& ConnectionString, const QString& Name, QSqlDatabase& Db, bool Create);
    bool CreateSchema();
    void Archive(const QString& ConnectionString);
    void Close();

    QSqlDatabase FDb;
    QString FConnectionName;
    TStoreDriver FDriver = sd_None;
    QString FPassword;
    QString FLastError;
    bool FCheckFlag = true;
    int FBatch = 0;
};

} // namespace rycozubdb
