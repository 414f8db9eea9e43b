/*
 * Gives a test a connection string for an empty database and removes that database when the object
 * dies. The constructor chooses by kind: "sqlite" yields a file path in the object's temporary
 * folder, any other value takes the server road through the environment variable. Without that
 * variable the connection string stays empty, which a test must check before connecting. Both the
 * constructor and the destructor reach the server through one named admin connection, set up and
 * removed again around a single statement.
 */
#pragma once
// The database tests' shared set-up: one QCoreApplication (Qt SQL loads its drivers through it), a private
// SQLite file or a private MariaDB database made on the tests' server ($RYCO_TEST_MYSQL).

#include "platform/rycozubdb/connection_string.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

inline void EnsureTestApp() {
    if (QCoreApplication::instance()) return;
    // QCoreApplication keeps references to argc and argv, so they must live as long as the
    // application, which is never deleted here.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    new QCoreApplication(argc, argv);
}

// A database of its own for one test: a file in a temporary folder, or a fresh MariaDB database that is
// dropped afterwards.
class TTestDatabase {
public:
    explicit TTestDatabase(const QString& Kind) : FKind(Kind) {
        EnsureTestApp();
        if (Kind == QLatin1String("sqlite")) {
            FConnectionString =
                QStringLiteral("DriverID=SQLite;Database=") +
                rycozubdb::QuoteConnectionValue(FDir.filePath(QStringLiteral("RycoZub.sdb"))) +
                QStringLiteral(";ArchType=1");
            return;
        }
        const QString base = qEnvironmentVariable("RYCO_TEST_MYSQL");
        if (base.isEmpty()) return;
        const auto cs = rycozubdb::ParseConnectionString(base);
        // Twelve hex digits of a UUID keep parallel runs apart, and with letters, digits and
        // underscores only the name needs no quoting in the SQL.
        FDatabase = QStringLiteral("ryco_test_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            // The inner block destroys the handle and the query first; removeDatabase warns of a
            // connection still in use otherwise.
            QSqlDatabase db = Admin(base);
            if (db.open())
                QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + FDatabase +
                                   QStringLiteral(" CHARACTER SET utf8mb4"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ryco-test-admin"));
        rycozubdb::TConnectionPairs mine;
        for (auto p : cs) {
            // Only the database name changes: "Server=h;Database=a" keeps its server and gets
            // Database=ryco_test_ plus the digits.
            if (p.first.compare(QLatin1String("Database"), Qt::CaseInsensitive) == 0) p.second = FDatabase;
            mine.append(p);
        }
        FConnectionString = rycozubdb::JoinConnectionString(mine);
        FBase = base;
    }
    ~TTestDatabase() {
        // Empty for SQLite and for an unset variable, so nothing is dropped; the SQLite file goes
        // with FDir.
        if (FDatabase.isEmpty()) return;
        {
            QSqlDatabase db = Admin(FBase);
            if (db.open()) QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + FDatabase);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ryco-test-admin"));
    }
    bool Available() const { return !FConnectionString.isEmpty(); }
    QString ConnectionString() const { return FConnectionString; }
    QString Folder() const { return FDir.path(); }
    bool IsSQLite() const { return FKind == QLatin1String("sqlite"); }

private:
    // Connects to the base string's own database, as the private one does not exist before CREATE.
    static QSqlDatabase Admin(const QString& Base) {
        const auto cs = rycozubdb::ParseConnectionString(Base);
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("ryco-test-admin"));
        db.setHostName(rycozubdb::ConnectionValue(cs, QStringLiteral("Server")));
        db.setPort(rycozubdb::ConnectionValue(cs, QStringLiteral("Port")).toInt());
        db.setUserName(rycozubdb::ConnectionValue(cs, QStringLiteral("User_Name")));
        db.setPassword(rycozubdb::ConnectionValue(cs, QStringLiteral("Password")));
        db.setDatabaseName(rycozubdb::ConnectionValue(cs, QStringLiteral("Database")));
        return db;
    }
    QString FKind, FConnectionString, FDatabase, FBase;
    QTemporaryDir FDir;
};

// GTEST_SKIP returns from the enclosing function only, so use this directly in the test body or
// SetUp.
#define RYCO_REQUIRE_DATABASE(db)                                                                            \
    do {                                                                                                     \
        if (!(db).Available())                                                                               \
            GTEST_SKIP() << "RYCO_TEST_MYSQL is not set (tools/test starts a MariaDB server)";               \
    } while (0)
