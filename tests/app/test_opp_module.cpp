// The organisation module: list, weighted pick, defaults, stored organisations, and the organisation
// number in the program's file name.

#include "app/opp_module.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Rows of the generic tables, kept in memory like the database keeps them.
struct TFakeRows {
    // Key and Data together identify a row: deleting and updating match on both, and Name plays no
    // part.
    struct TRow {
        QDateTime Date;
        QString Key, Name, Data;
    };
    // Rows live here, outside the table objects, so they outlast each TFakeTable, and a test can
    // fill or inspect them directly by table name.
    std::map<QString, std::vector<TRow>> Tables;
};

// A counted table over the shared rows. Writes go straight to TFakeRows, while reading walks a
// private copy taken by Open. Objects must come from new, because the last _Release deletes them.
class TFakeTable : public IRycoZubTable {
public:
    TFakeTable(TFakeRows* Rows, const QString& Name) : FRows(Rows), FName(Name) {}
    void _AddRef() override { ++FCount; }
    // No member may be touched after the count reaches zero, since the object is gone by then.
    void _Release() override {
        if (--FCount == 0) delete this;
    }
    bool AppendRow(const QDateTime& Date, const QString& Key, const QString& Name,
                   const QString& Data) override {
        rows().push_back({Date, Key, Name, Data});
        return true;
    }
    // Removes each row that matches both values and reports success even when none did.
    bool DeleteRow(const QString& Key, const QString& Data) override {
        auto& r = rows();
        std::erase_if(r, [&](const TFakeRows::TRow& x) { return x.Key == Key && x.Data == Data; });
        return true;
    }
    // The row's Date survives an update; only key, name and data are replaced. No match still
    // counts as success.
    bool UpdateRow(const QString& OldKey, const QString& OldData, const QString& NewKey,
                   const QString& NewName, const QString& NewData) override {
        for (auto& x : rows())
            if (x.Key == OldKey && x.Data == OldData) x = {x.Date, NewKey, NewName, NewData};
        return true;
    }
    bool Open() override {
        // The copy lets a caller delete or update rows while walking the table. Changes made after
        // this point show up only at the next Open.
        FSnapshot = rows();
        FIndex = 0;
        return true;
    }
    void First() override { FIndex = 0; }
    void Next() override { ++FIndex; }
    bool Eof() override { return FIndex >= FSnapshot.size(); }
    // Reading does not advance, so the caller has to call Next. At the end the output arguments
    // keep their old values.
    bool ReadRow(QDateTime& Date, QString& Key, QString& Name, QString& Data) override {
        if (Eof()) return false;
        const auto& x = FSnapshot[FIndex];
        Date = x.Date, Key = x.Key, Name = x.Name, Data = x.Data;
        return true;
    }

private:
    // Indexing the map creates a missing table, so a name seen for the first time reads as an
    // empty table, not an error.
    std::vector<TFakeRows::TRow>& rows() { return FRows->Tables[FName]; }
    TFakeRows* FRows;
    QString FName;
    std::vector<TFakeRows::TRow> FSnapshot;
    size_t FIndex = 0;
    // Starts at zero: a new table has no holder until the first _AddRef.
    int FCount = 0;
};

// Comma-separated records in which position matters. Counting from 0, the number is field 1, the
// name field 2, the e-mail field 7, the weight field 16 and the purpose field 17, so the runs of
// empty commas must keep their length.
const QStringList kList = {
    QStringLiteral(
        "1,0000000001,\"Fundacja Pierwsza\",\"ul. Leśna 1\",00-001,Warszawa,111,biuro@pierwsza,pierwsza.pl,"
        ",,,,,,,2,\"cel jeden\""),
    QStringLiteral("2,0000000002,\"Stowarzyszenie Druga\",,,Kraków,222,,,,,,,,,,0"),
    QStringLiteral("3,0000000003,\"Fundacja Trzecia\",,,Gdańsk,333,,,,,,,,,,x"),
};

// Stands in for the database and the random source. The functions it hands out capture this, so it
// must outlive each module built from it and must not be moved; the tests declare it first for
// that reason.
struct TFixture {
    TFakeRows Rows;
    // Read at each call, so a test can drop or restore the connection after the module exists.
    bool Connected = true;
    TNotifyEventList OnConnected;
    std::vector<quint64> Draws;

    TOPPDataBase DataBase() {
        TOPPDataBase d;
        d.Connected = [this] { return Connected; };
        d.Table = [this](const QString& Name) {
            // A new table object per request, each with its own position, all over the same rows.
            return TIntfPtr<IRycoZubTable>(new TFakeTable(&Rows, Name));
        };
        d.OnConnected = &OnConnected;
        return d;
    }
    // Draws handed out in order; the last one repeats.
    TOPPModule::TRandomSource Random() {
        // The draw is reduced modulo Bound, so Bound must not be zero. With Draws = {2}, a bound
        // of 3 gives 2 and a bound of 2 gives 0.
        return [this](quint64 Bound) {
            const quint64 v = Draws.empty() ? 0 : Draws.front();
            if (Draws.size() > 1) Draws.erase(Draws.begin());
            return v % Bound;
        };
    }
};

TEST(OPPModule, ListColumnsWeightsAndTheWeightedPick) {
    TFixture f;
    // Weights 2, 0 and 1 (a non-number reads as 1): positions 0..1 are the first, 2 the third.
    f.Draws = {2};
    TOPPModule m(f.DataBase(), &kList, f.Random());
    ASSERT_EQ(m.Count(), 3);
    const TOPPItem* first = m.GetItem(0);
    EXPECT_EQ(first->KRS, u"0000000001");
    EXPECT_EQ(first->Nazwa, u"Fundacja Pierwsza");
    EXPECT_EQ(first->Email, u"biuro@pierwsza");
    EXPECT_EQ(first->celWplat, u"cel jeden");
    EXPECT_EQ(first->ileUdzialow, 2);
    EXPECT_EQ(m.GetItem(1)->ileUdzialow, 0);
    EXPECT_EQ(m.GetItem(2)->ileUdzialow, 1);
    // An index past the end gives null instead of throwing.
    EXPECT_EQ(m.GetItem(3), nullptr);
    // The general default is drawn at construction.
    EXPECT_EQ(m.DefaultKRS(), u"0000000003");

    // The source reads Draws when it is called, so replacing the vector steers a module that
    // already exists.
    for (quint64 at : {0, 1}) {
        f.Draws = {at};
        EXPECT_EQ(m.GetRandomRecord(nullptr), m.GetItem(0)) << at;
    }
    // Excluding the first leaves only the third: the weight-0 one is never drawn.
    f.Draws = {0};
    // Without the first, the total weight is 1 and 0 can only mean the third. Without the third,
    // it is 2 and 0 means the first.
    EXPECT_EQ(m.GetRandomRecord(m.GetItem(0)), m.GetItem(2));
    EXPECT_EQ(m.GetRandomRecord(m.GetItem(2)), m.GetItem(0));

    // The only entry has weight 0, so there is nothing to pick: the pick is null and the default
    // stays empty.
    const QStringList none = {QStringLiteral("1,0000000009,Zero,,,,,,,,,,,,,,0")};
    TOPPModule empty(f.DataBase(), &none, f.Random());
    EXPECT_EQ(empty.GetRandomRecord(nullptr), nullptr);
    EXPECT_TRUE(empty.DefaultKRS().isEmpty());
}

TEST(OPPModule, DefaultsGeneralAndPerPerson) {
    TFixture f;
    TOPPModule m(f.DataBase(), &kList, f.Random());
    int broadcasts = 0;
    // Added after construction, so the initial draw is not counted.
    m.OnOPPChange().Add([&](void*) { ++broadcasts; });

    // With no draws queued the source gives 0, so the module started on 0000000001 and this is a
    // real change. The third argument false selects the general default, true the per-person one.
    m.SetDefaultKRS(QString(), QStringLiteral("0000000002"), false, QString());
    TOPPRecord r;
    m.GetDefaultOPPRecord(QString(), false, r);
    EXPECT_EQ(r.KRS, u"0000000002");
    EXPECT_EQ(r.Nazwa, u"Stowarzyszenie Druga");
    EXPECT_EQ(broadcasts, 1);
    // The same default again changes nothing and says nothing; an unknown KRS does not change it.
    m.SetDefaultKRS(QString(), QStringLiteral("0000000002"), false, QString());
    m.SetDefaultKRS(QString(), QStringLiteral("0000099999"), false, QString());
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(m.DefaultKRS(), u"0000000002");

    // Per person: stored under "DEFAULT" without a person, replaced on the next store.
    m.SetDefaultKRS(QStringLiteral("  "), QStringLiteral("0000000001"), true, QStringLiteral("cel A"));
    // Two spaces and an empty string both count as no person, so this replaces the row stored just
    // before and one row remains.
    m.SetDefaultKRS(QString(), QStringLiteral("0000000003"), true, QStringLiteral("cel B"));
    ASSERT_EQ(f.Rows.Tables[QStringLiteral("DEFAULTOPPUSERS")].size(), 1u);
    EXPECT_EQ(f.Rows.Tables[QStringLiteral("DEFAULTOPPUSERS")][0].Key, u"DEFAULT");
    // No organisation is stored yet, so the name comes from the list and the purpose from the
    // default's own row.
    m.GetDefaultOPPRecord(QString(), true, r);
    EXPECT_EQ(r.KRS, u"0000000003");
    EXPECT_EQ(r.Nazwa, u"Fundacja Trzecia");
    EXPECT_EQ(r.Cel, u"cel B");

    // A stored organisation with the same KRS and purpose gives the whole record.
    m.AddUserOPP(QStringLiteral("0000-000-003"), QStringLiteral("Moja trzecia"), QStringLiteral("notatka"),
                 QStringLiteral("cel B"));
    // The organisation was added as 0000-000-003 and still matches 0000000003, so the dashes do
    // not count in the comparison.
    m.GetDefaultOPPRecord(QString(), true, r);
    EXPECT_EQ(r.Nazwa, u"Moja trzecia");
    EXPECT_EQ(r.Cel, u"cel B");
    EXPECT_EQ(r.Data, u"notatka");

    // Taken here because the calls since the last check may have broadcast too; only the reset's
    // single broadcast matters.
    const int before = broadcasts;
    m.ResetDefaultKRS(QString());
    EXPECT_TRUE(f.Rows.Tables[QStringLiteral("DEFAULTOPPUSERS")].empty());
    EXPECT_EQ(broadcasts, before + 1);

    // Without a connection nothing is stored or reset.
    f.Connected = false;
    m.SetDefaultKRS(QStringLiteral("P1"), QStringLiteral("0000000001"), true, QString());
    m.ResetDefaultKRS(QStringLiteral("P1"));
    EXPECT_TRUE(f.Rows.Tables[QStringLiteral("DEFAULTOPPUSERS")].empty());
}

TEST(OPPModule, StoredOrganisationsLoadOnConnectionAndSortAndFind) {
    TFixture f;
    f.Connected = false;
    const QDateTime t0(QDate(2023, 2, 1), QTime(10, 0));
    auto& rows = f.Rows.Tables[QStringLiteral("OPPUSERS")];
    // EncodeData takes the purpose first and the note second; both travel in the row's Data.
    rows.push_back({t0, QStringLiteral("123"), QStringLiteral("b"),
                    TOPPModule::EncodeData(QStringLiteral("c1"), QString())});
    // The comma inside the note must survive encoding and not split it into two fields.
    rows.push_back({t0.addDays(1), QStringLiteral("45"), QStringLiteral("aa"),
                    TOPPModule::EncodeData(QString(), QStringLiteral("n, z przecinkiem"))});
    TOPPModule m(f.DataBase(), &kList, f.Random());
    EXPECT_TRUE(m.OPPUserRecords().empty()) << "nothing read while not connected";
    int broadcasts = 0;
    m.OnOPPChange().Add([&](void*) { ++broadcasts; });
    f.Connected = true;
    // Plays the moment of connecting. The module reads both rows and broadcasts once for the whole
    // load, not once per row.
    f.OnConnected.BroadCast(nullptr);
    EXPECT_EQ(broadcasts, 1);
    ASSERT_EQ(m.OPPUserRecords().size(), 2u);
    EXPECT_EQ(m.OPPUserRecords()[1].Data, u"n, z przecinkiem");

    // Column 0 brings the row with the later date to the front.
    m.SortUserOPPList(0);
    EXPECT_EQ(m.OPPUserRecords()[0].KRS, u"45");
    m.SortUserOPPList(1); // "045" < "123"
    EXPECT_EQ(m.OPPUserRecords()[0].KRS, u"45");
    m.SortUserOPPList(2); // " b" < "aa"
    EXPECT_EQ(m.OPPUserRecords()[0].Nazwa, u"b");

    QString name, cel;
    // The stored 123 is found by its ten-digit form, so leading zeros make no difference.
    EXPECT_TRUE(m.FindOPP(QStringLiteral("0000000123"), name, cel));
    EXPECT_EQ(name, u"b");
    EXPECT_EQ(cel, u"c1");
    EXPECT_FALSE(m.FindOPP(QStringLiteral("0000000999"), name, cel));

    QString c, n;
    // Parts are found by their prefix: order does not matter, quotes are removed and the unknown X
    // is skipped.
    TOPPModule::DecodeData(QStringLiteral("X=1,\"N=note\",C=purpose"), c, n);
    EXPECT_EQ(c, u"purpose");
    EXPECT_EQ(n, u"note");
}

TEST(OPPModule, OrganisationNumberInTheProgramFileName) {
    QTemporaryDir dir;
    const QString number = QStringLiteral("0000012345");
    // The check text covers the mode digit followed by the number padded to ten digits.
    const QString check2 = OPPFileNameCheckText(QStringLiteral("2") + number);
    // The check letters: one per half-byte of the first two digest bytes, "a" for 0 up to "p" for 15.
    const QByteArray md5 =
        QCryptographicHash::hash(QByteArray("2") + number.toLatin1(), QCryptographicHash::Md5);
    // The high half-byte comes first, so a byte 0x1F would give "bp"; two bytes make four letters.
    QString expected;
    for (int i = 0; i < 2; ++i)
        expected += QChar(u'a' + ((uchar(md5[i]) >> 4) & 15)) + QString(QChar(u'a' + (uchar(md5[i]) & 15)));
    EXPECT_EQ(check2, expected);

    // One file name with the expected outputs. Five digits are padded to ten, so 12345 becomes
    // 0000012345. Digits 0 and 1 both report mode 1, and 7 makes it an ordinary name. Mode 2 fails
    // when its check letters are wrong or absent.
    struct TCase {
        QString Name;
        bool Result;
        QString KRS;
        int Mode;
        QString Error;
    } cases[] = {
        {QStringLiteral("Ryco2022Kvo"), true, {}, 0, {}},
        {QStringLiteral("Program.exe"), true, {}, 0, {}},
        {QStringLiteral("P1234x"), true, {}, 0, {}},
        {QStringLiteral("P112345"), true, number, 1, {}},
        {QStringLiteral("P012345.exe"), true, number, 1, {}},
        // The first character is never read: "1" is the mode digit, "12345" the number.
        {QStringLiteral("9112345"), true, number, 1, {}},
        {QStringLiteral("P712345"), true, {}, 0, {}},
        {QStringLiteral("P12x112345_"), true, number, 1, {}},
        {QStringLiteral("P212345") + check2, true, number, 2, {}},
        {QStringLiteral("P212345abcd.exe"),
         false,
         {},
         0,
         QStringLiteral("Nieprawidłowa nazwa pliku P212345abcd.exe!")},
        {QStringLiteral("P212345"), false, {}, 0, QStringLiteral("Nieprawidłowa nazwa pliku P212345!")},
    };
    for (const TCase& c : cases) {
        // The file must really exist, because a missing one is reported before its name matters;
        // empty content is enough.
        const QString path = dir.filePath(c.Name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QString krs, error;
        // Starts at -1 so that a call leaving the mode unset would not pass as 0.
        int mode = -1;
        EXPECT_EQ(GetKrsFromFileName(path, krs, error, mode), c.Result) << c.Name.toStdString();
        EXPECT_EQ(krs, c.KRS) << c.Name.toStdString();
        EXPECT_EQ(mode, c.Mode) << c.Name.toStdString();
        EXPECT_EQ(error, c.Error) << c.Name.toStdString();
    }
    QString krs, error;
    int mode = 0;
    EXPECT_FALSE(GetKrsFromFileName(dir.filePath(QStringLiteral("brak")), krs, error, mode));
    // This message carries the full path, unlike the one for a bad name, which quotes the file
    // name alone.
    EXPECT_EQ(error, QStringLiteral("Brak pliku: ") + dir.filePath(QStringLiteral("brak")));
}

} // namespace
