/*
 * Opens and looks after the connection to a document store in SQLite, MySQL or SQL Server, and
 * holds the helpers that turn dates, documents and names into their stored form. A connection
 * string is parsed into pairs, the pairs choose the driver, and connecting then runs in a fixed
 * order: driver settings, tables and version check, interrupted moves, and for SQLite the day's
 * archive. The connection's methods report failure through a last-error text with the password
 * masked, while the packing helpers throw. Begin, commit and rollback do nothing while a batch is
 * open, because the outermost batch owns the transaction.
 */
#include "platform/rycozubdb/zub_store.h"

#include "platform/rycozubdb/connection_string.h"
#include "platform/rycozubdb/zub_documents.h"

#include "base/safe_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <sqlite3.h>
#include <stdexcept>
#include <zlib.h>

Q_LOGGING_CATEGORY(lcZubStore, "ryco.rycozubdb")

namespace rycozubdb {

namespace zub_store {

// Counted in files, not calendar days: a day gives at most one archive, so gaps between
// connections stretch the period covered.
constexpr int kArchiveKeep = 10;
constexpr int kMSSQLDefaultPort = 1433;

// Inside braces a semicolon or equals sign no longer ends the attribute, and only the closing
// brace needs doubling: a}b;c becomes {a}}b;c}.
QString OdbcValue(const QString& Value) {
    QString v = Value;
    v.replace(QLatin1String("}"), QLatin1String("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

// A missing, non-numeric or out-of-range port falls back to the default instead of failing:
// "70000" gives 1433, " 1500 " gives 1500. The connection string and the error text both take the
// port from here, so they name the same one.
QString MSSQLPort(const TConnectionPairs& Pairs) {
    bool ok = false;
    const int port = ConnectionValue(Pairs, QStringLiteral("Port")).trimmed().toInt(&ok);
    return QString::number(ok && port > 0 && port < 65536 ? port : kMSSQLDefaultPort);
}

// The check for an empty password is needed because replacing an empty text would insert the mask
// between all characters.
QString MaskPassword(QString Text, const QString& Password) {
    if (!Password.isEmpty()) Text.replace(Password, QString(Password.size(), QChar(0x25CF)));
    return Text;
}

} // namespace zub_store

// The fixed width and the UTC clock make the order of these texts the order of their times, so
// they can be compared as text.
QString TimeText(const QDateTime& Utc) {
    return Utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}
QString NowText() {
    return TimeText(QDateTime::currentDateTimeUtc());
}
// The final Z is matched as a plain letter, so the parsed value counts as local time; setting the
// spec relabels the same clock reading as UTC. Text in another form gives an invalid time.
QDateTime TextTime(const QString& Text) {
    QDateTime t = QDateTime::fromString(Text, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    t.setTimeSpec(Qt::UTC);
    return t;
}
// Whole days since 30 December 1899, so 1 January 1900 gives 2. Zero stands for no date, here and
// in DaysToDate.
double DateToDays(const QDate& Date) {
    return Date.isValid() ? double(QDate(1899, 12, 30).daysTo(Date)) : 0.0;
}
// The cast drops a time of day held in the fraction: 2.75 gives 1 January 1900, the same as 2.0.
QDate DaysToDate(double Days) {
    return Days == 0.0 ? QDate() : QDate(1899, 12, 30).addDays(qint64(Days));
}

// The result is a zlib stream written as Base64 text, which UnpackData reverses. Empty input still
// gives a non-empty stream, because zlib writes its header and checksum.
QByteArray PackData(const QByteArray& Plain) {
    // compressBound is the worst case for this length, so a single call has room enough. compress2
    // then overwrites size with the length really used, and the buffer is cut to it.
    uLongf size = compressBound(uLong(Plain.size()));
    QByteArray out(int(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(Plain.constData()), uLong(Plain.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    out.resize(int(size));
    return out.toBase64();
}

// Base64 writes three bytes as four characters, rounded up: 10 bytes give 4 * ((10 + 2) / 3) = 16.
qint64 PackedSizeLimit() {
    // Base64 of the most a stream of the limit may take, and some room for line breaks.
    return 4 * ((qint64(compressBound(uLong(RozliczenieSizeLimit))) + 2) / 3) + 4096;
}

// Throws EDataTooLarge when the packed or the unpacked size passes its limit, and runtime_error
// when the Base64 or the zlib stream is damaged; a partly unpacked document is never returned.
QByteArray UnpackData(const QByteArray& Packed) {
    // Checked before decoding, so an oversized text costs no further memory. This does not bound
    // the unpacked size, since a short stream can expand many times over; the loop below checks
    // that itself.
    if (Packed.size() > PackedSizeLimit()) throw EDataTooLarge();
    const auto decoded =
        QByteArray::fromBase64Encoding(Packed.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw std::runtime_error("damaged packed document");
    const QByteArray& in = *decoded;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw std::runtime_error("inflate failed");
    QByteArray out;
    char buf[65536];
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = uInt(in.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // z_stream has no destructor, so inflateEnd has to come before each throw from the
            // loop or zlib's state would leak.
            inflateEnd(&zs);
            throw std::runtime_error("damaged packed document");
        }
        out.append(buf, int(sizeof buf - zs.avail_out));
        // Testing after each block keeps the overshoot to at most one buffer, 65536 bytes, however
        // far the stream would expand.
        if (out.size() > RozliczenieSizeLimit) {
            inflateEnd(&zs);
            throw EDataTooLarge();
        }
        // Input used up with room left in the buffer means the stream was cut short. A full buffer
        // proves nothing, as zlib may still hold output, so the loop goes round again; if nothing
        // was held, inflate returns Z_BUF_ERROR and the check above throws.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw std::runtime_error("damaged packed document");
        }
    }
    inflateEnd(&zs);
    return out;
}

// Builds the name as name, ID and extension, with one leading @ dropped and characters that file
// systems refuse replaced by underscores: "@Jan/Nowak" with ID 7 gives "Jan_Nowak.7.RycoZub".
QString ExchangeFileName(const QString& Name, const QString& ID) {
    QString n = Name;
    if (n.startsWith(QLatin1Char('@'))) n.remove(0, 1);
    for (QChar& c : n)
        if (c < QChar(32) || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('_');
    // A leading dot would hide the file in the other computer's file dialogs ("../a" gives ".._a").
    while (n.startsWith(QLatin1Char('.')) || n.startsWith(QLatin1Char(' ')))
        n.remove(0, 1);
    n = n.trimmed();
    // A name made only of dots and spaces has nothing left by now; the underscore keeps the result
    // from starting with the dot before the ID.
    if (n.isEmpty()) n = QStringLiteral("_");
    return n + QLatin1Char('.') + ID + QStringLiteral(".RycoZub");
}

// Splits at commas outside quotes, so "a, b",c gives two items, a, b and c. Items are trimmed even
// when quoted, and a quote left open runs to the end of the text.
QStringList SplitQuotedList(const QString& Text) {
    QStringList items;
    QString cur;
    bool quoted = false, any = false;
    for (int i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote character; the extra step of
                // i keeps its second half from closing the item.
                if (i + 1 < Text.size() && Text[i + 1] == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else
                    quoted = false;
            } else
                cur += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            items << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
            any = true;
        }
    }
    if (any || !cur.isEmpty()) items << cur.trimmed();
    // Empty items drop out, quoted ones too, since a null QString equals an empty one: a,,"" gives
    // only a.
    items.removeAll(QString());
    return items;
}

// A missing or unknown DriverID counts as SQLite, and sd_None is never returned; that value marks
// a closed TZubDB.
TStoreDriver DriverOf(const TConnectionPairs& Pairs) {
    const QString d = ConnectionValue(Pairs, QStringLiteral("DriverID")).trimmed();
    if (d.compare(QLatin1String("MySQL"), Qt::CaseInsensitive) == 0) return sd_MySQL;
    if (d.compare(QLatin1String("MSSQL"), Qt::CaseInsensitive) == 0) return sd_MSSQL;
    return sd_SQLite;
}

// Each statement passes over a table that already exists, so CreateSchema can run them at each
// connection. For the same reason a column changed here does not reach tables made earlier.
QStringList SchemaStatements(TStoreDriver Driver) {
    struct TTable {
        const char* Name;
        const char* Columns;
    };
    // Column types as SQLite and MySQL write them; SQL Server gets its own below.
    static const TTable tables[] = {
        {"rz_version", "version INT NOT NULL"},
        {"rz_documents",
         "id VARCHAR(40) NOT NULL PRIMARY KEY, name VARCHAR(255) NOT NULL, description LONGTEXT, "
         "year INT NOT NULL, kind INT NOT NULL, packed INT NOT NULL, data LONGBLOB, created VARCHAR(32), "
         "modified VARCHAR(32), trash INT NOT NULL, source_path LONGTEXT, source_time VARCHAR(32), "
         "source_year INT, imported VARCHAR(32)"},
        {"rz_persons",
         "doc_id VARCHAR(40) NOT NULL, kogo INT NOT NULL, pos INT NOT NULL, birth DOUBLE, fields LONGTEXT, "
         "PRIMARY KEY (doc_id, kogo, pos)"},
        {"rz_forms", "doc_id VARCHAR(40) NOT NULL, pos INT NOT NULL, caption LONGTEXT, symbol VARCHAR(64), "
                     "refno VARCHAR(128), status INT, PRIMARY KEY (doc_id, pos)"},
        {"rz_people",
         "pkey VARCHAR(190) NOT NULL PRIMARY KEY, birth DOUBLE, fields LONGTEXT, search LONGTEXT, "
         "modified VARCHAR(32)"},
        {"rz_tables",
         "tbl VARCHAR(64) NOT NULL, rdate VARCHAR(32), rkey VARCHAR(190), rname LONGTEXT, rdata LONGTEXT"},
        // An exchange copy moved inside a document's transaction: written before it, marked done in it.
        {"rz_moves", "doc_id VARCHAR(40) NOT NULL PRIMARY KEY, op VARCHAR(16) NOT NULL, from_path LONGTEXT, "
                     "to_path LONGTEXT, state INT NOT NULL"},
    };
    QStringList out;
    for (const TTable& t : tables) {
        const QString name = QLatin1String(t.Name);
        QString columns = QLatin1String(t.Columns);
        if (Driver == sd_MSSQL) {
            // Unicode texts throughout, the long ones without a limit.
            columns.replace(QLatin1String("LONGTEXT"), QLatin1String("NVARCHAR(MAX)"))
                .replace(QLatin1String("LONGBLOB"), QLatin1String("VARBINARY(MAX)"))
                .replace(QLatin1String("DOUBLE"), QLatin1String("FLOAT"))
                .replace(QLatin1String("VARCHAR("), QLatin1String("NVARCHAR("));
            // SQL Server has no CREATE TABLE IF NOT EXISTS, so the table is looked up by name
            // first; arg fills both %1 marks with that name.
            out << QStringLiteral("IF OBJECT_ID(N'%1', N'U') IS NULL CREATE TABLE %1 (%2)")
                       .arg(name, columns);
        } else {
            // InnoDB supplies the transactions that Begin and Commit rely on, which a server's
            // default engine need not do; utf8mb4 holds four-byte characters as well.
            const QString suffix =
                Driver == sd_MySQL ? QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4") : QString();
            out << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)%3").arg(name, columns, suffix);
        }
    }
    return out;
}

// The first folder that has the library wins. The path goes straight into DRIVER=, so the driver
// need not be registered with the ODBC manager; an empty result makes OpenConnection report it as
// not installed.
QString FreeTDSDriverPath() {
    for (const char* folder :
         {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc",
          "/usr/lib64/odbc", "/usr/local/lib/odbc", "/usr/lib64", "/usr/local/lib"}) {
        const QString path = QDir(QLatin1String(folder)).filePath(QStringLiteral("libtdsodbc.so"));
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

// Server and database names are trimmed, but the user name and password are not, as spaces may
// belong to them. With password login the result holds the password in clear text.
QString MSSQLOdbcConnectionString(const TConnectionPairs& Pairs, const QString& DriverPath) {
    const QString server = ConnectionValue(Pairs, QStringLiteral("Server")).trimmed();
    QStringList parts = {
        QStringLiteral("DRIVER=") + zub_store::OdbcValue(DriverPath),
        QStringLiteral("SERVER=") + zub_store::OdbcValue(server),
        QStringLiteral("PORT=") + zub_store::MSSQLPort(Pairs),
        QStringLiteral("DATABASE=") +
            zub_store::OdbcValue(ConnectionValue(Pairs, QStringLiteral("Database")).trimmed()),
        QStringLiteral("TDS_Version=7.4"),
        QStringLiteral("ClientCharset=UTF-8"),
    };
    // The comparison is exact: a value other than "Yes", an empty one included, selects login by
    // user name and password.
    if (ConnectionValue(Pairs, QStringLiteral("OSAuthent")) == QLatin1String("Yes")) {
        parts << QStringLiteral("Trusted_Connection=Yes");
    } else {
        parts << QStringLiteral("UID=") +
                     zub_store::OdbcValue(ConnectionValue(Pairs, QStringLiteral("User_Name")))
              << QStringLiteral("PWD=") +
                     zub_store::OdbcValue(ConnectionValue(Pairs, QStringLiteral("Password")));
    }
    return parts.join(QLatin1Char(';'));
}

QString MSSQLConnectError(const TConnectionPairs& Pairs, const QString& NativeCode,
                          const QString& DriverText) {
    // The code and the text are searched as one, since the number may stand in either. The refused
    // login is tested first, because such a failure can also carry the general words about a
    // failed connection.
    const QString t = NativeCode + QLatin1Char(' ') + DriverText;
    QString head;
    // 28000 is the refused login, 18456 the server's own number for it.
    if (t.contains(QLatin1String("28000")) || t.contains(QLatin1String("18456")) ||
        t.contains(QLatin1String("Login failed"), Qt::CaseInsensitive))
        head = QStringLiteral(
            "Serwer bazy danych MSSQL odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło.");
    else if (t.contains(QLatin1String("08001")) || t.contains(QLatin1String("HYT00")) ||
             t.contains(QLatin1String("Unable to connect"), Qt::CaseInsensitive) ||
             t.contains(QLatin1String("connection failed"), Qt::CaseInsensitive))
        head =
            QStringLiteral(
                "Nie można połączyć się z serwerem bazy danych MSSQL \"%1\" (port %2). Sprawdź adres "
                "serwera i czy serwer jest uruchomiony.")
                .arg(ConnectionValue(Pairs, QStringLiteral("Server")).trimmed(), zub_store::MSSQLPort(Pairs));
    else
        head = QStringLiteral("Błąd połączenia z bazą danych MSSQL.");
    const QString detail = DriverText.trimmed();
    return detail.isEmpty() ? head : head + QLatin1Char('\n') + detail;
}

// Qt keeps connections in one table for the whole process, and adding a name again replaces the
// earlier connection. The UUID lets several TZubDB objects live side by side.
TZubDB::TZubDB()
    : FConnectionName(QStringLiteral("RycoZubDB-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

TZubDB::~TZubDB() {
    Close();
}

bool TZubDB::IsOpen() const {
    return FDb.isValid() && FDb.isOpen();
}

// The overload for QSqlError ends here too, so both mask the password in one place.
void TZubDB::SetError(const QString& Text) {
    FLastError = zub_store::MaskPassword(Text, FPassword);
}

// Looks for a cause the user can act on, such as a full disk or a missing right, and falls back to
// the database's own words when none is found.
void TZubDB::SetError(const QSqlError& Error) {
    int systemError = 0;
    QString code = Error.nativeErrorCode();
    if (FDriver == sd_SQLite && FDb.isValid() && FDb.driver()) {
        // The system's reason behind SQLite's "disk I/O error": what a full disk or a missing right gave. A
        // failed commit comes without SQLite's code; the connection still holds it.
        const QVariant handle = FDb.driver()->handle();
        // The handle is an untyped value from the driver, so its type name is checked before the
        // cast to sqlite3*.
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            if (sqlite3* h = *static_cast<sqlite3* const*>(handle.constData())) {
                // Both values describe the latest call on the connection, so they must be read
                // before anything else runs on it.
                systemError = sqlite3_system_errno(h);
                if (code.trimmed().isEmpty()) code = QString::number(sqlite3_extended_errcode(h));
            }
    }
    QString cause = StoreFailureCause(FDriver, code, systemError);
    // A journal that cannot be made beside the store comes back as a file not found: the folder says why.
    if (cause.isEmpty() && FDriver == sd_SQLite && FDb.isValid() &&
        ((code.trimmed().toInt() & 0xff) == SQLITE_CANTOPEN ||
         (code.trimmed().toInt() & 0xff) == SQLITE_IOERR))
        cause = FolderWriteReasonText(QFileInfo(FDb.databaseName()).absolutePath()).trimmed();
    // A known cause takes the place of the driver's words in the error shown, so those words are
    // kept in the log.
    if (!cause.isEmpty()) qCWarning(lcZubStore).noquote() << cause << Error.text();
    SetError(cause.isEmpty() ? StoreRefusalText(Error) : cause);
}

// Head replaces the general first sentence when the caller knows better what failed. The password
// is not masked here; SetError does that.
QString StoreRefusalText(const QSqlError& Error, const QString& Head) {
    // The drivers' error kinds do not tell a refused statement from a lost connection: the caller says.
    QString text = Head.isEmpty() ? Error.type() == QSqlError::TransactionError
                                        ? QStringLiteral("Baza danych nie przyjęła zmian.")
                                        : QStringLiteral("Baza danych odmówiła wykonania polecenia.")
                                  : Head;
    // The store's and the driver's words, each on a line of its own, never run together.
    const QString store = Error.databaseText().trimmed(), driver = Error.driverText().trimmed();
    if (!store.isEmpty()) text += QStringLiteral("\n\nKomunikat bazy danych: ") + store;
    // Driver text that only repeats the store's is left out. The blank line goes before whichever
    // message comes first.
    if (!driver.isEmpty() && driver != store)
        text += (store.isEmpty() ? QStringLiteral("\n\n") : QStringLiteral("\n")) +
                QStringLiteral("Komunikat sterownika: ") + driver;
    return text;
}

// Returns an empty text when the codes point neither to a full disk nor to a missing right; the
// caller then chooses another message. SystemError is consulted for SQLite only.
QString StoreFailureCause(TStoreDriver Driver, const QString& NativeCode, int SystemError) {
    const QString space = QStringLiteral("Brak miejsca na dysku."),
                  right = QStringLiteral("Brak prawa zapisu.");
    // The code may be a list joined by semicolons, where one match is enough: "0;3906" matches
    // 3906. Parts that are not numbers are passed over.
    const auto anyOf = [&NativeCode](std::initializer_list<int> Codes) {
        for (const QString& c : NativeCode.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = c.trimmed().toInt(&ok);
            if (ok && std::find(Codes.begin(), Codes.end(), n) != Codes.end()) return true;
        }
        return false;
    };
    switch (Driver) {
    case sd_SQLite: {
        bool ok = false;
        // The low byte of an extended code is its primary code: 778, SQLITE_IOERR_WRITE, & 0xff
        // gives 10, SQLITE_IOERR.
        const int primary = NativeCode.trimmed().toInt(&ok) & 0xff;
        if (!ok) break;
        if (primary == SQLITE_FULL) return space;
        if (primary == SQLITE_READONLY || primary == SQLITE_PERM) return right;
        // These two codes say only that the file could not be read, written or opened, so the
        // system's errno has to tell the reason.
        if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) break;
        if (SystemError == ENOSPC || SystemError == EFBIG || SystemError == EDQUOT) return space;
        if (SystemError == EACCES || SystemError == EPERM || SystemError == EROFS) return right;
        break;
    }
    case sd_MySQL:
        // ER_DISK_FULL, ER_RECORD_FILE_FULL; ER_OPEN_AS_READONLY, ER_TABLEACCESS_DENIED_ERROR,
        // ER_OPTION_PREVENTS_STATEMENT (a read-only server).
        if (anyOf({1021, 1114})) return space;
        if (anyOf({1036, 1142, 1290})) return right;
        break;
    case sd_MSSQL:
        // A full filegroup or log; a read-only database, a refused permission.
        if (anyOf({1105, 9002})) return space;
        if (anyOf({3906, 229, 262})) return right;
        break;
    case sd_None:
        break;
    }
    return {};
}

// Params fill the ? marks in order, which keeps values out of the SQL text. Query must be made on
// FDb, because for SQLite SetError asks that connection for the error details.
bool TZubDB::Exec(QSqlQuery& Query, const QString& Sql, const QVariantList& Params) {
    if (!Query.prepare(Sql)) {
        SetError(Query.lastError());
        return false;
    }
    for (const QVariant& p : Params)
        Query.addBindValue(p);
    if (!Query.exec()) {
        SetError(Query.lastError());
        return false;
    }
    return true;
}

// Within a batch the transaction belongs to BeginBatch, and a second one must not be started on
// the same connection.
bool TZubDB::Begin() {
    if (FBatch > 0) return true;
    if (!FDb.transaction()) {
        SetError(FDb.lastError());
        return false;
    }
    return true;
}

// Within a batch, true does not yet mean the changes are stored: that is settled by the commit in
// the outermost EndBatch.
bool TZubDB::Commit() {
    if (FBatch > 0) return true;
    if (!FDb.commit()) {
        // The error is taken before the rollback, which would overwrite what the connection still
        // knows of it. The rollback then ends the transaction, so that the next Begin can start
        // one.
        SetError(FDb.lastError());
        FDb.rollback();
        return false;
    }
    return true;
}

// Does nothing within a batch, as a rollback would also undo the batch's earlier operations.
void TZubDB::Rollback() {
    if (FBatch == 0) FDb.rollback();
}

// Batches nest by count: two calls raise FBatch to 2, the first EndBatch lowers it to 1 and the
// second commits. On a closed store nothing is counted.
void TZubDB::BeginBatch() {
    if (IsOpen() && FBatch++ == 0) FDb.transaction();
}

// A call without an open batch is ignored, so the count never drops below zero. There is no
// result; a failed commit shows only in the last error.
void TZubDB::EndBatch() {
    if (FBatch > 0 && --FBatch == 0 && IsOpen())
        if (!FDb.commit()) {
            SetError(FDb.lastError());
            FDb.rollback();
        }
}

// May be called repeatedly. The last error is left alone, so Connect can close after a failure and
// still report it.
void TZubDB::Close() {
    if (FDb.isValid()) {
        FDb.close();
        // FDb has to let go of the connection before removeDatabase, or Qt finds it still in use
        // and warns.
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(FConnectionName);
    }
    FDriver = sd_None;
    FBatch = 0;
}

void TZubDB::Disconnect() {
    Close();
}

// Serves both Connect and TestConnection; Create tells whether a missing SQLite file may be made.
// Errors go through the text overload of SetError, since Connect sets FDriver only after this
// succeeds. When opening fails Db may stay registered, and the caller removes it.
bool TZubDB::OpenConnection(const QString& ConnectionString, const QString& Name, QSqlDatabase& Db,
                            bool Create) {
    const TConnectionPairs cs = ParseConnectionString(ConnectionString);
    const TStoreDriver driver = DriverOf(cs);
    // Stored before the first possible error, because SetError masks with this field.
    FPassword = ConnectionValue(cs, QStringLiteral("Password"));
    if (driver == sd_MSSQL) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
            SetError(QStringLiteral(
                "Brak sterownika ODBC bibliotek Qt (pakiet libqt6sql6-odbc): połączenie z bazą "
                "danych MSSQL jest niemożliwe."));
            return false;
        }
        const QString tds = FreeTDSDriverPath();
        if (tds.isEmpty()) {
            SetError(QStringLiteral(
                "Brak sterownika FreeTDS (pakiet tdsodbc): połączenie z bazą danych MSSQL jest "
                "niemożliwe."));
            return false;
        }
        if (ConnectionValue(cs, QStringLiteral("Server")).trimmed().isEmpty()) {
            SetError(QStringLiteral("Nie podano serwera bazy danych MSSQL."));
            return false;
        }
        Db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), Name);
        Db.setDatabaseName(MSSQLOdbcConnectionString(cs, tds));
        // The limits are in seconds and keep an unreachable server from holding up the caller for
        // long.
        Db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=30"));
        if (!Db.open()) {
            SetError(MSSQLConnectError(cs, Db.lastError().nativeErrorCode(), Db.lastError().text()));
            return false;
        }
        return true;
    }
    if (driver == sd_MySQL) {
        Db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), Name);
        Db.setHostName(ConnectionValue(cs, QStringLiteral("Server")));
        bool ok = false;
        const int port = ConnectionValue(cs, QStringLiteral("Port")).toInt(&ok);
        // A missing or invalid port is left unset, and the driver uses its default.
        if (ok && port > 0) Db.setPort(port);
        Db.setDatabaseName(ConnectionValue(cs, QStringLiteral("Database")));
        Db.setUserName(ConnectionValue(cs, QStringLiteral("User_Name")));
        Db.setPassword(FPassword);
        Db.setConnectOptions(QStringLiteral(
            "MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=30;MYSQL_OPT_WRITE_TIMEOUT=30"));
    } else {
        const QString path = ConnectionValue(cs, QStringLiteral("Database")).trimmed();
        if (path.isEmpty()) {
            SetError(QStringLiteral("Nie podano pliku bazy danych."));
            return false;
        }
        QFileInfo fi(path);
        if (!fi.exists()) {
            if (!Create) {
                if (!fi.absoluteDir().exists()) {
                    SetError(QStringLiteral("Folder bazy danych nie istnieje: ") + fi.absolutePath());
                    return false;
                }
                // For a test, a missing file in an existing folder is a success, since Connect
                // would create it. Db stays invalid here, which is why TestConnection checks it
                // before closing.
                return true;
            }
            // Settlements hold personal data: the folder and the file are their owner's only from the start.
            MakeOwnerOnlyPath(fi.absolutePath());
            // NewOnly fails if the file has appeared since the check, so an existing store is
            // never emptied. SQLite accepts the empty file as a new database, and f closes it at
            // the end of this block, before SQLite opens it.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFileMode)) {
                SetError(QStringLiteral("Nie można utworzyć pliku bazy danych: ") + path);
                return false;
            }
        }
        Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        Db.setDatabaseName(path);
        // Waits up to ten seconds for another connection's lock before reporting the store as
        // busy.
        Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!Db.open()) {
        SetError(StoreRefusalText(Db.lastError(), QStringLiteral("Nie można połączyć się z bazą danych.")));
        return false;
    }
    return true;
}

// The earlier connection is closed first, so it is gone even when the new one fails. Each failure
// returns false with the store closed; a failed archive does not count as one. The two numbers are
// not used.
bool TZubDB::Connect(const QString& ConnectionString, int, int) {
    Close();
    ClearError();
    if (!OpenConnection(ConnectionString, FConnectionName, FDb, true)) {
        Close();
        return false;
    }
    // Set before the first Exec, because SetError and SchemaStatements depend on it.
    FDriver = DriverOf(ParseConnectionString(ConnectionString));
    QSqlQuery q(FDb);
    if (FDriver == sd_SQLite) {
        // A rollback journal, not a write-ahead log: the log's index is memory mapped from a file beside the
        // store, and that file made unwritable under an open connection (immutable) faults the mapping and
        // ends the program without a word; with the journal every refused write comes back as an error. A
        // store another connection still holds in the log's mode stays in it until that one goes.
        if (!Exec(q, QStringLiteral("PRAGMA journal_mode=DELETE"))) {
            qCWarning(lcZubStore).noquote() << "Nie zmieniono trybu dziennika bazy danych:" << FLastError;
            ClearError();
        }
        q.finish();
        if (!Exec(q, QStringLiteral("PRAGMA synchronous=FULL")) ||
            !Exec(q, QStringLiteral("PRAGMA foreign_keys=ON"))) {
            Close();
            return false;
        }
    } else if (FDriver == sd_MySQL && !Exec(q, QStringLiteral("SET NAMES utf8mb4"))) {
        Close();
        return false;
    }
    if (!CreateSchema()) {
        Close();
        return false;
    }
    // A rename or purge that died before its commit: its record and its copy agree again.
    zub_documents::FinishInterruptedMoves(this);
    // Comes last, so the copy already holds the current tables and the settled moves. Only SQLite
    // stores are archived here.
    if (FDriver == sd_SQLite) Archive(ConnectionString);
    return true;
}

// Runs tables and version check in one transaction. MySQL commits at each CREATE TABLE, so a
// failed run can leave tables behind there; the next run passes over them.
bool TZubDB::CreateSchema() {
    const QStringList ddl = SchemaStatements(FDriver);
    QSqlQuery q(FDb);
    if (!Begin()) return false;
    for (const QString& s : ddl)
        if (!Exec(q, s)) {
            Rollback();
            return false;
        }
    if (!Exec(q, QStringLiteral("SELECT version FROM rz_version"))) {
        Rollback();
        return false;
    }
    // No row means a new store, which gets the current version.
    if (!q.next()) {
        if (!Exec(q, QStringLiteral("INSERT INTO rz_version (version) VALUES (?)"), {kSchemaVersion})) {
            Rollback();
            return false;
        }
    } else if (q.value(0).toInt() > kSchemaVersion) {
        // Only a number above kSchemaVersion is refused; an equal or lower one is accepted and its
        // row stays unchanged.
        Rollback();
        SetError(QStringLiteral("Baza danych pochodzi z nowszej wersji programu."));
        return false;
    }
    return Commit();
}

// ArchType "1" turns archiving off and "2" takes the folder from ArchDir. Other values, and "2"
// with an empty ArchDir, use "Archiwum" beside the store. The date in the file name limits it to
// one archive a day.
void TZubDB::Archive(const QString& ConnectionString) {
    const TConnectionPairs cs = ParseConnectionString(ConnectionString);
    const QString type = ConnectionValue(cs, QStringLiteral("ArchType")).trimmed();
    if (type == QLatin1String("1")) return;
    QString folder =
        type == QLatin1String("2") ? ConnectionValue(cs, QStringLiteral("ArchDir")).trimmed() : QString();
    const bool chosen = !folder.isEmpty();
    if (!chosen) folder = QFileInfo(FDb.databaseName()).absolutePath() + QStringLiteral("/Archiwum");
    QDir dir(folder);
    const QString name = QStringLiteral("RycoZub-") +
                         QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".sdb");
    if (dir.exists(name)) return;
    // A failed archive must not stop the connection: it is logged, and the next connection tries again.
    const auto failed = [&](const QString& Reason) {
        qCWarning(lcZubStore).noquote()
            << "Nie utworzono archiwum bazy danych" << dir.filePath(name) + u':' << Reason;
    };
    // The default "Archiwum" is the program's own and closed to others when found open; a folder the user
    // chose keeps its mode.
    if (!(chosen ? MakeOwnerOnlyPath(folder) : MakeOwnFolderOwnerOnly(folder)))
        return failed(QStringLiteral("nie można utworzyć foldera."));
    // The archive is written under a temporary name (created 0600, so it is the owner's from its first byte)
    // and takes its day's name only when whole: a name of the day is an archive done.
    for (const QString& stale :
         dir.entryList({QStringLiteral("RycoZub-*.sdb.??????")}, QDir::Files | QDir::Hidden))
        dir.remove(stale);
    // The six X are replaced by random characters, which the six question marks in the pattern
    // above match when an earlier run left its file behind.
    QTemporaryFile part(dir.absoluteFilePath(name + QStringLiteral(".XXXXXX")));
    if (!part.open()) return failed(part.errorString());
    // VACUUM INTO accepts an existing file only if it is empty, as this one is. Closing keeps the
    // file and its name.
    part.close();
    QSqlQuery q(FDb);
    const QString target = dir.absoluteFilePath(name);
    if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) return failed(q.lastError().text());
    q.addBindValue(part.fileName());
    // SQLite refuses VACUUM inside a transaction, so this must run with no transaction or batch
    // open.
    if (!q.exec()) return failed(q.lastError().text());
    q.finish();
    if (!part.rename(target)) return failed(part.errorString());
    // After the rename the object stands for the finished archive and would delete it on
    // destruction. On the earlier returns removal stays on and clears the partial file.
    part.setAutoRemove(false);
    // Dates written year first sort by name from oldest to newest, so with 12 files the first two
    // go. Temporary names do not end in .sdb and are not counted.
    QStringList old = dir.entryList({QStringLiteral("RycoZub-*.sdb")}, QDir::Files, QDir::Name);
    while (old.size() > zub_store::kArchiveKeep)
        dir.remove(old.takeFirst());
}

// Uses a connection name of its own, so an open store stays connected during the test.
bool TZubDB::TestConnection(const QString& ConnectionString) {
    ClearError();
    const QString name = FConnectionName + QStringLiteral("-test");
    bool ok;
    {
        QSqlDatabase db;
        ok = OpenConnection(ConnectionString, name, db, false);
        if (db.isValid()) db.close();
    }
    // The block above has ended db's life by now, as removeDatabase requires; a name that was
    // never registered is passed over.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// IsOpen knows only the local state, so a small query goes to the store to show whether it still
// answers.
bool TZubDB::CheckConnection() {
    if (!IsOpen()) {
        SetError(QStringLiteral("Brak połączenia z bazą danych."));
        return false;
    }
    QSqlQuery q(FDb);
    return Exec(q, QStringLiteral("SELECT 1")) && q.next();
}

TIntfPtr<IRycoZubZeznania> TZubDB::GetZeznania() {
    return TIntfPtr<IRycoZubZeznania>(new TZubZeznania(this));
}
TIntfPtr<IRycoZubOSOBYF> TZubDB::GetOsobyF() {
    return TIntfPtr<IRycoZubOSOBYF>(new TZubOsobyF(this));
}
// Name is handed on as given; whether such a table exists is not checked here.
TIntfPtr<IRycoZubTable> TZubDB::GetTable(const QString& Name) {
    return TIntfPtr<IRycoZubTable>(new TZubTable(this, Name));
}

} // namespace rycozubdb

// Entry points of the library.
extern "C" Q_DECL_EXPORT IRycoZubDB* CreateRycoZubDB() {
    // The caller receives a plain pointer that already carries one reference, and has to release
    // that reference itself.
    auto* db = new rycozubdb::TZubDB();
    db->_AddRef();
    return db;
}

// Nothing is left to do here, since each connection is closed by the destructor of its TZubDB.
extern "C" Q_DECL_EXPORT void CloseLibrary() {}
