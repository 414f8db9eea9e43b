// The wizard's data text: fields written and read back as they were shown, values as the store keeps them.
#include "wizard_fixture.h"

#include "ryco_test_paths.h"
#include "wizard-opwz/data_loader.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace test_data_loader {

using namespace wizard_fixture;
using UOPWZControls::TDataLoader;

namespace {

struct DataLoader : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
    }
    static QStringList Lines(const TDataLoader& L) {
        return L.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(DataLoader, FieldsAreWrittenWithTheirShownTextAndInputAndComeBackTheSame) {
    THost host;
    TEdit* date = host.Add(QStringLiteral("date"));
    date->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    date->SetText(QStringLiteral("05-03-2012"));
    TEdit* amount = host.Add(QStringLiteral("amount"));
    amount->SetEditStyle(UOPWZControls::es_curr);
    amount->SetText(QStringLiteral("1234,5"));
    TEdit* summed = host.Add(QStringLiteral("summed"));
    summed->SetEditStyle(UOPWZControls::es_curr);
    summed->SetText(QStringLiteral("30,00"));
    summed->SetInputText(QStringLiteral("SUMATOR=\"leki,10\",\"wizyta,20\""));
    TEdit* empty = host.Add(QStringLiteral("empty"));
    empty->SetEditStyle(UOPWZControls::es_int);

    TDataLoader out;
    out.SetCurrentSectionName(QStringLiteral("Podatnik"));
    out.Add(QStringLiteral("data"), date);
    out.Add(QStringLiteral("kwota"), amount);
    out.Add(QStringLiteral("suma"), summed);
    out.Add(QStringLiteral("ile"), empty);
    EXPECT_EQ(Lines(out), (QStringList{QStringLiteral("[Podatnik]"), QStringLiteral("data=05-03-2012"),
                                       QStringLiteral("data_v=05-03-2012"), QStringLiteral("kwota=1234.5"),
                                       QStringLiteral("kwota_v=1234,5"), QStringLiteral("suma=30"),
                                       QStringLiteral("suma_v=30,00"),
                                       QStringLiteral("suma_i=SUMATOR=\"leki,10\",\"wizyta,20\""),
                                       QStringLiteral("ile=")}));

    TDataLoader in;
    in.SetText(out.Text());
    in.SetCurrentSectionName(QStringLiteral("PODATNIK"));
    for (TEdit* e : {date, amount, summed, empty}) {
        e->SetText(QStringLiteral("9"));
        e->SetInputText(QStringLiteral("x"));
    }
    in.ReadDate(QStringLiteral("data"), date);
    in.ReadCurr(QStringLiteral("kwota"), amount);
    in.ReadCurr(QStringLiteral("suma"), summed);
    in.ReadInt(QStringLiteral("ile"), empty);
    EXPECT_EQ(date->text(), QStringLiteral("05-03-2012"));
    EXPECT_TRUE(date->InputText().isEmpty());
    // Without a shown text the amount takes the field's own format.
    in.SetText(QStringLiteral("[Podatnik]\r\nkwota=1234.5\r\n"));
    in.ReadCurr(QStringLiteral("kwota"), amount);
    EXPECT_EQ(amount->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(summed->text(), QStringLiteral("30,00"));
    EXPECT_EQ(summed->InputText(), QStringLiteral("SUMATOR=\"leki,10\",\"wizyta,20\""));
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_TRUE(empty->InputText().isEmpty());
}

// A field with an input text but no shown text (a hand-edited or damaged file) is written empty: a value for
// the input text alone came back as a shown "0" and the next save added "_v" lines the first had not written.
TEST_F(DataLoader, AnEmptyFieldWithAnInputTextIsWrittenTheSameAfterReadingItBack) {
    THost host;
    TEdit* count = host.Add(QStringLiteral("count"));
    count->SetEditStyle(UOPWZControls::es_int);
    TEdit* amount = host.Add(QStringLiteral("amount"));
    amount->SetEditStyle(UOPWZControls::es_curr);
    const QString read = QStringLiteral("[Podatnik]\r\nileSP_i=3\r\nkwBilety_i=1\r\n");
    QString written;
    for (int save = 0; save < 2; ++save) {
        TDataLoader in;
        in.SetText(save == 0 ? read : written);
        in.SetCurrentSectionName(QStringLiteral("Podatnik"));
        in.ReadInt(QStringLiteral("ileSP"), count);
        in.ReadCurr(QStringLiteral("kwBilety"), amount);
        TDataLoader out;
        out.SetCurrentSectionName(QStringLiteral("Podatnik"));
        out.Add(QStringLiteral("ileSP"), count);
        out.Add(QStringLiteral("kwBilety"), amount);
        if (save == 1) {
            EXPECT_EQ(out.Text(), written);
        }
        written = out.Text();
    }
    EXPECT_EQ(written, QStringLiteral("[Podatnik]\r\nileSP=\r\nileSP_i=3\r\nkwBilety=\r\nkwBilety_i=1\r\n"));
}

// A section named twice (only a hand-edited or damaged text has one) reads as one: the keys of both, a key
// given in both with its later value; it is written once, where it first stood.
TEST_F(DataLoader, ASectionNamedTwiceReadsAsOne) {
    TDataLoader l;
    l.SetText(QStringLiteral("[Podatnik]\r\nimie=Jan\r\nRR=1\r\n[UPO]\r\nNrRef=A\r\n[podatnik]\r\nRR=2\r\n"
                             "nazwisko=Kowalski\r\n"));
    l.SetCurrentSectionName(QStringLiteral("Podatnik"));
    EXPECT_EQ(l.ReadString(QStringLiteral("imie")), QStringLiteral("Jan"));
    EXPECT_EQ(l.ReadInt(QStringLiteral("RR")), 2);
    EXPECT_EQ(l.ReadString(QStringLiteral("nazwisko")), QStringLiteral("Kowalski"));
    EXPECT_EQ(l.ReadString(QStringLiteral("UPO"), QStringLiteral("NrRef")), QStringLiteral("A"));
    EXPECT_EQ(Lines(l).filter(QStringLiteral("[")),
              (QStringList{QStringLiteral("[Podatnik]"), QStringLiteral("[UPO]")}));
}

// The reader alone reads what it wrote. A section whose name holds "=" ("[=Podatnik]", a damaged text) was
// found as the section named after its "=": its keys were read into [Podatnik], whose own were lost, and the
// second reading lost those too. Over every PIT-WZ input of the fuzzing corpus as well (odd first byte, as in
// the harness).
TEST_F(DataLoader, WhatItWritesReadsBackTheSame) {
    const QString damaged = QStringLiteral("[Podatnik]\r\nRR=1\r\n[=Podatnik]\r\nnazwisko=Kowal") + QChar(0) +
                            QStringLiteral("ski\r\n[Params]\r\nUPO=1\r\n[podatnik]\r\nimie=Jan\r\n");
    TDataLoader first;
    first.SetText(damaged);
    EXPECT_EQ(first.ReadInt(QStringLiteral("Podatnik"), QStringLiteral("RR")), 1);
    EXPECT_EQ(first.ReadString(QStringLiteral("Podatnik"), QStringLiteral("imie")), QStringLiteral("Jan"));
    EXPECT_TRUE(first.ReadString(QStringLiteral("Podatnik"), QStringLiteral("nazwisko")).isEmpty());
    EXPECT_EQ(first.ReadString(QStringLiteral("=Podatnik"), QStringLiteral("nazwisko")),
              QStringLiteral("Kowal") + QChar(0) + QStringLiteral("ski"));
    EXPECT_EQ(first.ReadInt(QStringLiteral("Params"), QStringLiteral("UPO")), 1);

    QStringList texts{damaged};
    QDirIterator it(QDir::cleanPath(QStringLiteral(RYCO_TEST_DATA_DIR "/../fuzz/corpus_opwz")), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (!bytes.isEmpty() && uchar(bytes[0]) % 2 == 1) texts << QString::fromUtf8(bytes.mid(1));
    }
    EXPECT_GT(texts.size(), 10);
    for (const QString& text : texts) {
        TDataLoader once, twice;
        once.SetText(text);
        twice.SetText(once.Text());
        EXPECT_EQ(twice.Text(), once.Text()) << text.toUtf8().toPercentEncoding().toStdString();
    }
}

TEST_F(DataLoader, ValuesReadAsTheStoreKeepsThem) {
    TDataLoader l;
    l.SetText(QStringLiteral("[S]\r\na=-1\r\nb=2\r\nc=0\r\nd=tak\r\nkwota=12345678901234.5678\r\nzle=1,5\r\n"
                             "data=29-02-2024\r\nczas=29-02-2024 10:00:00\r\n"));
    l.SetCurrentSectionName(QStringLiteral("s"));
    struct Case {
        const char* Key;
        bool Value;
    } bools[] = {{"a", true}, {"b", true}, {"c", false}, {"d", false}, {"brak", false}};
    for (const Case& c : bools)
        EXPECT_EQ(l.ReadBool(QString::fromLatin1(c.Key)), c.Value) << c.Key;
    // Amounts exactly, never through a floating value.
    EXPECT_EQ(l.ReadCurr(QStringLiteral("kwota")).Raw, 123456789012345678LL);
    EXPECT_EQ(l.ReadCurr(QStringLiteral("zle")).Raw, 0);
    EXPECT_EQ(l.ReadDate(QStringLiteral("data")), QDate(2024, 2, 29));
    EXPECT_FALSE(l.ReadDate(QStringLiteral("czas")).isValid());
    EXPECT_EQ(l.ReadInt(QStringLiteral("S"), QStringLiteral("b")), 2);
    TDataLoader w;
    w.WriteCurr(QStringLiteral("S"), QStringLiteral("k"), Currency::FromRaw(123456789012345678LL));
    EXPECT_EQ(w.ReadString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("12345678901234.5678"));
}

TEST_F(DataLoader, SectionsKeepTheirFirstOrderAndAValueStaysOnItsLine) {
    TDataLoader l;
    l.SetCurrentSectionName(QStringLiteral("Podatnik"));
    l.Add(QStringLiteral("imie"), QStringLiteral("Jan"));
    l.SetCurrentSectionName(QStringLiteral("UPO"));
    l.Add(QStringLiteral("ref"), QStringLiteral("A\r\nzle=1"));
    l.SetCurrentSectionName(QStringLiteral("Podatnik"));
    l.Add(QStringLiteral("imie"), QStringLiteral("Anna"));
    l.Add(QStringLiteral("ok"), true);
    EXPECT_EQ(Lines(l),
              (QStringList{QStringLiteral("[Podatnik]"), QStringLiteral("imie=Anna"), QStringLiteral("ok=1"),
                           QStringLiteral("[UPO]"), QStringLiteral("ref=A zle=1")}));
}

TEST_F(DataLoader, LoadingACheckBoxRunsNoChangeHandler) {
    QCheckBox box;
    int changes = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&changes] { ++changes; });
    TDataLoader l;
    l.SetText(QStringLiteral("[S]\r\nzgoda=-1\r\n"));
    l.SetCurrentSectionName(QStringLiteral("S"));
    l.ReadBool(QStringLiteral("zgoda"), &box);
    EXPECT_TRUE(box.isChecked());
    l.ReadBool(QStringLiteral("brak"), &box);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(changes, 0);
    l.Add(QStringLiteral("stan"), &box);
    EXPECT_EQ(l.ReadString(QStringLiteral("stan")), QStringLiteral("0"));
}

} // namespace

} // namespace test_data_loader
