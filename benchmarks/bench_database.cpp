// Saving and loading a 1 MB settlement record through the database library, on SQLite and (when
// RYCO_TEST_MYSQL names a server, as tools/start-test-services does) on MariaDB.

#include "bench_app.h"
#include "platform/rycozubdb/connection_string.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Times writing and reading one large record through the database interface. Both benchmarks open
// the same fixture, which connects, appends a record and posts it before timing starts. Save then
// stores the text into that record and posts it again, while Load finds the record by its ID and
// reads it back. The fixture's destructor deletes the record and disconnects.
extern "C" IRycoZubDB* CreateRycoZubDB();

namespace bench_database {

void EnsureApp() {
    bench_app::App();
}

// A settlement-like XML text of about 1 MB.
QByteArray Settlement() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROZLICZENIE ROKROZLICZENIA=\"2022\">";
    // The loop ends on the text's size, not on a count, so the last element may run slightly past
    // 1 MB. For i = 2703 the amount is 100011 % 100000 = 11 and the fraction is 3, written as
    // "11,3".
    for (int i = 0; xml.size() < 1024 * 1024; ++i)
        xml += "<POLE ANALITYKA=\"PIT37.PIT37_Dochody.Poz" + QByteArray::number(i) + ".Kwota\" WARTOSC=\"" +
               QByteArray::number(i * 37 % 100000) + "," + QByteArray::number(i % 100) + "\"/>";
    return xml + "</ROZLICZENIE>";
}

struct TFixture {
    // Declared first and so destroyed last: the SQLite file's folder outlives the interfaces that
    // use the file.
    QTemporaryDir Dir;
    TIntfPtr<IRycoZubDB> Db;
    TIntfPtr<IRycoZubZeznania> Z;
    TIntfPtr<IRycoZubRecord> Record;
    QByteArray Data = Settlement();
    bool Open(bool MySQL) {
        EnsureApp();
        QString cs;
        if (MySQL) {
            cs = qEnvironmentVariable("RYCO_TEST_MYSQL");
            if (cs.isEmpty()) return false;
        } else
            cs = QStringLiteral("DriverID=SQLite;Database=") + Dir.filePath(QStringLiteral("bench.sdb")) +
                 QStringLiteral(";ArchType=1");
        Db = TIntfPtr<IRycoZubDB>::Adopt(CreateRycoZubDB());
        if (!Db->Connect(cs, 0, 0)) return false;
        Z = Db->GetZeznania();
        Z->Append(false);
        Record = Z->GetCurrentRecord();
        Record->SetName(QStringLiteral("bench"));
        Record->SaveData(Data.constData(), int(Data.size()), true);
        return Z->Post(false);
    }
    // Also runs after a failed Open, hence the null checks. The record is deleted while still
    // connected, so a server database does not keep it.
    ~TFixture() {
        if (Z && Record) Z->Delete(Record->GetID(), true, QString());
        if (Db) Db->Disconnect();
    }
};

void Save(benchmark::State& state, bool MySQL) {
    TFixture f;
    if (!f.Open(MySQL)) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        f.Record->SaveData(f.Data.constData(), int(f.Data.size()), true);
        if (!f.Z->Post(false)) state.SkipWithError("post failed");
    }
}

void Load(benchmark::State& state, bool MySQL) {
    TFixture f;
    if (!f.Open(MySQL)) {
        state.SkipWithError("no database");
        return;
    }
    const QString id = f.Record->GetID();
    for (auto _ : state) {
        f.Z->SetIDFilter(QLatin1Char('"') + id + QLatin1Char('"'), false);
        f.Z->Open();
        f.Z->First();
        TIntfPtr<IRycoZubRecord> r = f.Z->GetCurrentRecord();
        int size = 0;
        bool packed = false;
        // Called without a buffer to learn the size that the next call's buffer is allocated with.
        r->LoadData(nullptr, size, packed, false, QString(), false);
        QByteArray data(size, Qt::Uninitialized);
        r->LoadData(data.data(), size, packed, false, QString(), false);
        benchmark::DoNotOptimize(data);
    }
}

using bench_database::Load;
using bench_database::Save;
BENCHMARK_CAPTURE(Save, SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, SQLite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, MariaDB, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, MariaDB, true)->Unit(benchmark::kMillisecond);

} // namespace bench_database
