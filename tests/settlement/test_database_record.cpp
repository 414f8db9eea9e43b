/*
 * Checks how a person's data reaches the numbered fields of a database record, and how a status
 * number is taken from receipt texts. The person test writes into the in-memory record and reads
 * its fields back. The status test feeds the current receipt through a small module and passes the
 * other text directly.
 */
#include "settlement/calc_module_intf.h"
#include "settlement/database_record.h"

#include "record_fakes.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace {

// Supplies a settable current receipt; the other methods give fixed or empty results that satisfy
// the interface.
class TUPOModule : public ICalcModuleNG {
public:
    QString Current;
    int RokPodatkowy() const override { return 2022; }
    TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t) override { return {}; }
    bool CheckConvertRodzajRozliczenia(IDataTransferSet*, uint8_t, QString&) override { return false; }
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet*, uint8_t) override {
        return {};
    }
    QString ExtractCurrentUPO(const QString&) override { return Current; }
};

TEST(DataBaseRecord, PersonGoesByFieldNumberWithNIPOrPESEL) {
    TIntfPtr<TTestRecord> rec(new TTestRecord);
    TDaneOsobyRecord empty;
    AddOsobaToDataBaseRecord(rec.Get(), 0, empty);
    EXPECT_TRUE(rec->Persons.empty()) << "a person without data writes nothing";

    TDaneOsobyRecord jan;
    jan.NrIdent = QStringLiteral("80010112345");
    jan.Imie = QStringLiteral("Jan");
    jan.Nazwisko = QStringLiteral("Kowalski");
    jan.DataUrodzenia = QDate(1980, 1, 1);
    jan.Kraj = QStringLiteral("POLSKA");
    jan.Poczta = QStringLiteral("Kraków");
    AddOsobaToDataBaseRecord(rec.Get(), 0, jan);
    TTestOsoba* p = rec->Persons[0].Get();
    EXPECT_EQ(p->Values[dof_NIP], QString());
    EXPECT_EQ(p->Values[dof_PESEL], QStringLiteral("80010112345"));
    EXPECT_EQ(p->Values[dof_Imie], QStringLiteral("Jan"));
    EXPECT_EQ(p->Values[dof_Nazwisko], QStringLiteral("Kowalski"));
    // The date is stored as days since 1899-12-30, which makes 1980-01-01 day 29221.
    EXPECT_EQ(p->Birth, 29221.0);
    EXPECT_EQ(p->Values[dof_Kraj], QStringLiteral("POLSKA"));
    EXPECT_EQ(p->Values[dof_Poczta], QStringLiteral("Kraków"));

    TDaneOsobyRecord firma;
    // Ten digits with a valid check digit go to the NIP field, while the eleven digits above went
    // to PESEL. The other field stays empty in both cases.
    firma.NrIdent = QStringLiteral("5260250274");
    firma.Nazwisko = QStringLiteral("Firma");
    AddOsobaToDataBaseRecord(rec.Get(), 1, firma);
    EXPECT_EQ(rec->Persons[1]->Values[dof_NIP], QStringLiteral("5260250274"));
    EXPECT_EQ(rec->Persons[1]->Values[dof_PESEL], QString());
    EXPECT_EQ(rec->Persons[1]->Birth, 0.0);
}

TEST(DataBaseRecord, StatusNumberFromTheCurrentReceiptOrTheStates) {
    TUPOModule module;
    // With a current receipt the number comes from statusNo, and a missing or non-numeric one
    // gives 0. With none, the first number of States counts: "301,200" gives 301.
    const struct {
        const char* current;
        const char* upo;
        int status;
    } cases[] = {
        {"Type=1,statusNo=200,XML=x", "", 200},      {"statusNo=abc", "", 0}, {"XML=x", "", 0},
        {"", "Type=UPO\r\nStates=301,200\r\n", 301}, {"", "States=x", 0},     {"", "", 0},
    };
    for (const auto& c : cases) {
        module.Current = QString::fromUtf8(c.current);
        EXPECT_EQ(DataBaseRecordStatusNo(&module, QString::fromUtf8(c.upo)), c.status) << c.current << c.upo;
    }
    // Without a module there is no current receipt to ask for, and States is still read.
    EXPECT_EQ(DataBaseRecordStatusNo(nullptr, QStringLiteral("States=152")), 152);
}

} // namespace
