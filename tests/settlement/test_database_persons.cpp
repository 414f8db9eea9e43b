#include "year_fakes.h"

#include "settlement/database_record.h"

#include "record_fakes.h"

#include "transfer/year/person_view.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

struct TPersonsFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    void SetUp() override {
        RegisterTestFormClasses();
        Core.Module = &Module;
    }
};

} // namespace

// The year's settlement hands its own persons to the record: the taxpayer with a PESEL and an address,
// the spouse identified by a NIP, nobody where the person holds no data.
TEST_F(TPersonsFixture, TheSettlementWritesItsPersonsIntoTheRecord) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TIntfPtr<IPodatnik> p = r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    p->GetNrIdent()->SetAsString(QStringLiteral("44051401359"));
    p->GetImie()->SetAsString(QStringLiteral("Jan"));
    p->GetNazwisko()->SetAsString(QStringLiteral("Kowalski"));
    p->GetDataUrodzenia()->SetAsDate(double(QDate(1899, 12, 30).daysTo(QDate(1944, 5, 14))));
    p->GetMiescowosc()->SetAsString(QStringLiteral("Łódź"));

    TIntfPtr<TTestRecord> rec(new TTestRecord);
    IRozliczenieDataBaseRecord* intf = &r;
    intf->AddOsobaToDataBaseRecord(rec.Get(), 0);
    intf->AddOsobaToDataBaseRecord(rec.Get(), 1);
    ASSERT_EQ(rec->Persons.count(0), 1u);
    EXPECT_EQ(rec->Persons.count(1), 0u) << "the spouse holds no data";
    const TTestOsoba& f = *rec->Persons[0];
    EXPECT_EQ(f.Values[dof_PESEL], QStringLiteral("44051401359"));
    EXPECT_EQ(f.Values[dof_NIP], QString());
    EXPECT_EQ(f.Values[dof_Nazwisko], QStringLiteral("Kowalski"));
    EXPECT_EQ(f.Values[dof_Imie], QStringLiteral("Jan"));
    EXPECT_EQ(f.Values[dof_Kraj + 7], QStringLiteral("Łódź"));
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(f.Birth)), QDate(1944, 5, 14));
}

// The person text: empty values left out, a NIP under "NIP", and read back into the other person;
// a value the text lacks empties its item, a date that does not read empties the date.
TEST_F(TPersonsFixture, PersonTextRoundTripsAndEmptiesWhatItLacks) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TIntfPtr<IPodatnik> p = r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    p->GetNrIdent()->SetAsString(QStringLiteral("5260250274"));
    p->GetNazwisko()->SetAsString(QStringLiteral(" Nowak "));
    p->GetDataUrodzenia()->SetAsDate(double(QDate(1899, 12, 30).daysTo(QDate(1980, 1, 2))));
    const QString text = r.GetOsobaDataToDataBaseRecord(kogo_podatnika);
    EXPECT_EQ(text, QStringLiteral("NIP=5260250274\r\nNAZWISKO=Nowak\r\nDATAURODZENIA=02-01-1980\r\n"));

    TIntfPtr<IPodatnik> m = r.CustomDataTransferSet()->GetPodatnik(kogo_malzonka);
    m->GetImie()->SetAsString(QStringLiteral("Anna"));
    r.SetOsobaDataFromDataBaseRecord(text, kogo_malzonka);
    EXPECT_EQ(m->GetNrIdent()->GetAsString(), QStringLiteral("5260250274"));
    EXPECT_EQ(m->GetNazwisko()->GetAsString(), QStringLiteral("Nowak"));
    EXPECT_TRUE(m->GetImie()->GetIsEmpty());
    EXPECT_EQ(r.GetOsobaDataToDataBaseRecord(kogo_malzonka), text);

    // A NIP that fails its check is not taken as one: the PESEL line gives the identifier.
    r.SetOsobaDataFromDataBaseRecord(
        QStringLiteral("NIP=1234567890\r\nPESEL=12345\r\nDATAURODZENIA=31-02-1980"), kogo_malzonka);
    EXPECT_EQ(m->GetNrIdent()->GetAsString(), QStringLiteral("12345"));
    EXPECT_TRUE(m->GetDataUrodzenia()->GetIsEmpty());
    EXPECT_TRUE(m->GetNazwisko()->GetIsEmpty());
}
