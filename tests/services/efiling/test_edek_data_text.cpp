/*
 * Checks the text that describes forms for e-filing and the reading of result texts that come
 * back. Single item lines are tested through a fake item with fixed answers, while the section
 * test builds real forms from a transfer set and queues them in a TFormsList. BuildDataText walks
 * that queue and its child forms, so each entry has to be complete before it is moved into the
 * list.
 */
#include "services/efiling/edek_data_text.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <QDate>
#include <gtest/gtest.h>

namespace test_edek_data_text {

using namespace USendToEDeklaracje;

namespace edek_data_text_test {

// Returns whatever the test gave it under the fixed symbol P_1, which is why the expected lines
// start with pP_1.
class TFakeItem : public TDataTransferItem {
public:
    TFakeItem(TDataTransferType t, QString v, double d = 0) : FType(t), FValue(std::move(v)), FDate(d) {}
    TDataTransferType DataType() override { return FType; }
    QString GetAsString() override { return FValue; }
    TDataTransferDateTime GetAsDate() override { return FDate; }
    QString GetSymbol() override { return QStringLiteral("P_1"); }

private:
    TDataTransferType FType;
    QString FValue;
    double FDate;
};

// The formatted value is set through the interface after construction, so it can differ from the
// raw value; that difference decides whether a VV part appears.
QString Line(TDataTransferType t, const QString& v, const QString& f, double d = 0) {
    TIntfPtr<IDataTransferItem> item(static_cast<IDataTransferItem*>(new TFakeItem(t, v, d)));
    item->SetFormattedValue(f);
    return DataTextItemLine(item.Get());
}

// The factory hands its object back through an out parameter, and Adopt wraps it so that callers
// hold only the smart pointer.
TIntfPtr<IDataTransferSet> Zestaw(uint8_t k) {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, k);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

TEST(EdekDataText, ItemLinesFollowValueAndFormattedValue) {
    // Dates are day counts from 30 December 1899, so 5 March 2023 is 44990.
    const double march5 = QDate(1899, 12, 30).daysTo(QDate(2023, 3, 5));
    // Currency gets a decimal point, so 1234,56 becomes 1234.56, differs from its formatted text
    // and needs a VV part, while 100 does not. Text differing only in case yields just the
    // formatted form. A part holding a comma or quote is quoted, with inner quotes doubled.
    struct {
        TDataTransferType type;
        QString value, formatted;
        double date;
        QString line;
    } cases[] = {
        {dtt_Currency, "1234,56", "1234,56", 0, "pP_1=1234.56,\"VV=1234,56\""},
        {dtt_Currency, "1 234,56", "", 0, "pP_1=1 234.56,VV="},
        {dtt_Currency, "100", "100", 0, "pP_1=100"},
        {dtt_Text, "Jan", "JAN", 0, "pP_1=JAN"},
        {dtt_Text, "Jan", "Jana", 0, "pP_1=Jan,VV=Jana"},
        {dtt_Text, "", "x", 0, "pP_1=x,VV=x"},
        {dtt_Integer, "", "x", 0, "pP_1=VV=x"},
        {dtt_Text, "a\r\nb", "", 0, QStringLiteral("pP_1=a\u0163b,VV=")},
        {dtt_Text, "a,b", "a,b", 0, "pP_1=\"a,b\""},
        {dtt_Text, "say \"hi\"", "say \"hi\"", 0, "pP_1=\"say \"\"hi\"\"\""},
        {dtt_Text, "", "", 0, "pP_1="},
        {dtt_DateTime, "", "05-03-2023", march5, "pP_1=05-03-2023"},
        {dtt_DateTime, "", "", 0, "pP_1="},
        {dtt_Bool, "1", "1", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Line(c.type, c.value, c.formatted, c.date), c.line) << c.value.toStdString();
}

TEST(EdekDataText, ResultTextsPlainAndHexadecimal) {
    const QString plain = QStringLiteral("Type=1\r\nStates=100,200\r\nIdRefs=\r\n");
    EXPECT_EQ(DecodeResultText(plain), plain);
    const QString hex = QString::fromLatin1(plain.toLatin1().toHex().toUpper());
    EXPECT_EQ(DecodeResultText(hex), plain);
    // Decoding stops at the zero byte, so the 4142 after it is dropped. Lower-case hex digits work
    // as well as the upper-case ones above.
    EXPECT_EQ(DecodeResultText(QString::fromLatin1(QByteArray("Type=1").toHex()) + "00" + "4142"),
              QStringLiteral("Type=1"));
    QString status, ref;
    ReadResultText(plain, status, ref);
    // The last state of the list counts, so 100,200 gives 200.
    EXPECT_EQ(status, QStringLiteral("200"));
    EXPECT_EQ(ref, QString());
    // Names match in any case, the first of two States lines wins, and the quoted comma does not
    // split the last reference.
    ReadResultText(QStringLiteral("Type=1\r\nstates=302\r\nIDREFS=a1,\"b,2\"\r\nStates=1"), status, ref);
    EXPECT_EQ(status, QStringLiteral("302"));
    EXPECT_EQ(ref, QStringLiteral("b,2"));
}

TEST(EdekDataText, SectionsInQueueOrderWithTheCountLast) {
    TIntfPtr<IDataTransferSet> set = Zestaw(rrMalzonkowOsobno);
    auto pit37a = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    auto pit37b = set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    ASSERT_TRUE(pit37a && pit37b);
    // The temporary returned by the getter lives until the end of the full expression, so the new
    // holder is built while the form still exists.
    TIntfPtr<IDataTransferForm> pito(
        static_cast<IDataTransferForm*>(pit37a->GetDataTransferPITO(0, true).Get()));
    TIntfPtr<IDataTransferForm> upoa(static_cast<IDataTransferForm*>(set->GetUPOA(0, true).Get()));
    ASSERT_TRUE(pito && upoa);
    TFormsList forms;
    // Only builds the entry; the caller owns it until it is moved into a list.
    auto add = [&](TIntfPtr<IDataTransferForm> f, const QString& id, const QString& symbol) {
        auto r = std::make_unique<TRForms>();
        r->ID = id;
        r->Form = f;
        r->Formsymbol = symbol;
        return r;
    };
    auto first =
        add(TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(pit37a.Get())), "1", "PIT-37");
    first->ChildForms = std::make_unique<TFormsList>();
    first->ChildForms->Add(add(pito, "1_1", "PIT/O"));
    first->UPOData = QString::fromLatin1(QByteArray("Type=1\r\nStates=200").toHex());
    forms.Add(std::move(first));
    forms.Add(add(upoa, "2", "UPO"));
    forms.Add(add(TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(pit37b.Get())), "3", "PIT-37"));
    TDIGXList digx;
    // The lower-case symbol still matches both PIT-37 forms, hence two DigXName lines below.
    digx.Add(QStringLiteral("pit-37"), QStringLiteral("PIT-37_28_DIGX"), {QStringLiteral("x")});
    const QStringList lines = BuildDataText(forms, digx).split(QStringLiteral("\r\n"));
    QStringList heads;
    for (const QString& l : lines)
        if (l.startsWith(u'[')) heads << l;
    // A child follows its parent, then comes the result section named by the bare ID. The UPO
    // entry gets no section, and Form_3 keeps its own number.
    EXPECT_EQ(heads, (QStringList{"[Form_1]", "[Form_1_1]", "[1]", "[Form_3]", "[Formularze]"}));
    // The text ends with a line break, so split leaves an empty last entry and the count is the
    // one before it.
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("Count=3"));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines.count(QStringLiteral("DigXName=PIT-37_28_DIGX")), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("MDID=1")));
    // UPOData was stored as hexadecimal, so this line shows that it is decoded before being
    // written out.
    EXPECT_TRUE(lines.contains(QStringLiteral("States=200")));
    EXPECT_EQ(lines.count(QStringLiteral("Type=01")), 3);
}

} // namespace edek_data_text_test

} // namespace test_edek_data_text
