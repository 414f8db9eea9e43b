#include "app/utils/ansi.h"
#include "services/efiling/upo_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_upo_reader {

using namespace upo_reader;

namespace upo_reader_test {

const QString cDocument = QStringLiteral(
    "<?xml version=\"1.0\"?>\r\n<tns:Deklaracja xmlns:tns=\"t\" xmlns:etd=\"e\">\n"
    "<tns:Naglowek><tns:KodFormularza>PIT-37</tns:KodFormularza><tns:Rok>2022</tns:Rok>"
    "<tns:Kwartal>4</tns:Kwartal></tns:Naglowek>"
    "<tns:Podmiot1 rola=\"Podatnik\"><tns:OsobaFizyczna><etd:PESEL>1</etd:PESEL>"
    "<etd:ImiePierwsze>Jan</etd:ImiePierwsze><etd:Nazwisko>Kowalski</etd:Nazwisko></tns:OsobaFizyczna>"
    "</tns:Podmiot1></tns:Deklaracja>");

const QString cCodes = QStringLiteral(
    "<xsd:enumeration value=\"1471\"><xsd:annotation><xsd:documentation>PIERWSZY URZĄD</xsd:documentation>"
    "</xsd:annotation></xsd:enumeration>\r\n<xsd:enumeration value=\"1471\"><xsd:annotation>"
    "<xsd:documentation>STARY</xsd:documentation></xsd:annotation></xsd:enumeration>");

QString Receipt(const QString& ids) {
    return QStringLiteral(
               "<ns:upo xmlns:ns=\"u\"><Potwierdzenie><NazwaPodmiotuPrzyjmujacego>Ministerstwo</"
               "NazwaPodmiotuPrzyjmujacego><NumerReferencyjny>abc123</NumerReferencyjny>"
               "<DataWplyniecia>2023-02-15</DataWplyniecia><SkrotDokumentu>s1</SkrotDokumentu>"
               "<SkrotZlozonejStruktury>s2</SkrotZlozonejStruktury><NazwaStrukturyLogicznej>PIT-37(28)"
               "</NazwaStrukturyLogicznej><KodFormularza>PIT-37</KodFormularza>") +
           ids +
           QStringLiteral("<KodUrzedu>1471</KodUrzedu><StempelCzasu>2023-02-15T10:00</StempelCzasu>"
                          "<xades:SigningTime>2023-02-15T10:01</xades:SigningTime> &quot;x&quot; &#x41; "
                          "&#x0041;</Potwierdzenie></ns:upo>");
}

QStringList Numbers(const QStringList& fields) {
    QStringList n;
    for (const QString& f : fields)
        n << f.section(u'=', 0, 0);
    return n;
}

QString Field(const QStringList& fields, int n) {
    for (const QString& f : fields)
        if (f.section(u'=', 0, 0) == QString::number(n)) return f.section(u'=', 1);
    return QStringLiteral("<none>");
}

TEST(UPOReader, FieldsInTheirOrderFromReceiptAndDocument) {
    QTemporaryDir empty; // no receipt library there: the built-in reader serves
    SetUPOLibFolder(empty.path());
    QStringList f;
    ASSERT_TRUE(FillUPOFields(&f, cDocument,
                              Receipt(QStringLiteral("<NIP1>5260001246</NIP1><PESEL2>44051401359</PESEL2>")),
                              cCodes, QString(), false));
    EXPECT_EQ(Numbers(f), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                       "24", "23", "25", "21", "22"}));
    EXPECT_EQ(Field(f, 1), QStringLiteral("Ministerstwo"));
    EXPECT_EQ(Field(f, 2), QStringLiteral("abc123"));
    EXPECT_EQ(Field(f, 7), QStringLiteral("Numer NIP"));
    EXPECT_EQ(Field(f, 8), QStringLiteral("5260001246"));
    EXPECT_EQ(Field(f, 9), QStringLiteral("Numer PESEL"));
    EXPECT_EQ(Field(f, 10), QStringLiteral("44051401359"));
    EXPECT_EQ(Field(f, 11), QStringLiteral("PIERWSZY URZĄD")); // the first list given wins
    EXPECT_EQ(Field(f, 13), QStringLiteral("2023-02-15T10:01"));
    EXPECT_EQ(Field(f, 23), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(Field(f, 24), QStringLiteral("PIT-37"));
    EXPECT_EQ(Field(f, 25), QStringLiteral("2022-4"));
    EXPECT_TRUE(Field(f, 22).contains(QStringLiteral("\"x\" A &#x0041;"))) << Field(f, 22).toStdString();

    f.clear();
    ReadUPOFields(&f, QString(), Receipt(QString()).replace(QStringLiteral("1471"), QStringLiteral("9999")),
                  cCodes, QStringLiteral("<br/>"), false);
    EXPECT_EQ(Field(f, 7), QStringLiteral("<none>"));
    EXPECT_EQ(Field(f, 9), QStringLiteral("<none>"));
    EXPECT_EQ(Field(f, 11), QStringLiteral("9999"));
    EXPECT_EQ(Field(f, 23), QString());
    EXPECT_TRUE(Field(f, 22).endsWith(QStringLiteral("<br/>")));
    SetUPOLibFolder(QString());
}

TEST(UPOReader, PeriodAndNameLookups) {
    EXPECT_EQ(Period(QStringLiteral("<Naglowek><Rok>2022</Rok></Naglowek>")), QStringLiteral("2022"));
    EXPECT_EQ(Period(QStringLiteral(
                  "<a:Naglowek><a:Rok>2022</a:Rok><a:Miesiac>7</a:Miesiac><a:Kwartal>3</a:Kwartal>"
                  "</a:Naglowek>")),
              QStringLiteral("2022-7"));
    EXPECT_EQ(TaxpayerName(QStringLiteral("<Podmiot1><OsobaNiefizyczna><PelnaNazwa>Firma</PelnaNazwa>"
                                          "</OsobaNiefizyczna></Podmiot1>")),
              QStringLiteral("Firma"));
    EXPECT_EQ(
        ElementContent(QStringLiteral("<x:A b=\"1\">v</x:A>"), QStringLiteral("A"), {QStringLiteral("c=")}),
        QString());
    EXPECT_EQ(
        ElementContent(QStringLiteral("<x:A b=\"1\">v</x:A>"), QStringLiteral("A"), {QStringLiteral("b=")}),
        QStringLiteral("v"));
    EXPECT_EQ(ElementContent(QStringLiteral("<A>v"), QStringLiteral("A")), QString());
    // UTF-8 read as ANSI is restored; plain ANSI stays.
    EXPECT_EQ(RepairEncoding(FromAnsi(QByteArray("Urz\xC4\x85"
                                                 "d"))),
              QStringLiteral("Urząd"));
    EXPECT_EQ(RepairEncoding(QStringLiteral("Urząd")), QStringLiteral("Urząd"));
}

TEST(UPOReader, ReceiptTextIsWrappedAt150WithASmallAllowance) {
    auto pieces = [](const QString& text) {
        QList<int> n;
        for (const QString& l : WrapReceiptText(text, QString()).split(QStringLiteral("\r\n")))
            n << int(l.size());
        n.removeLast(); // after the last line's break
        return n;
    };
    EXPECT_EQ(pieces(QString(400, u'a')), (QList<int>{150, 150, 100}));
    EXPECT_EQ(pieces(QString(152, u'a') + u'.'), (QList<int>{153}));
    EXPECT_EQ(pieces(QString(153, u'a')), (QList<int>{150, 3}));
    EXPECT_EQ(pieces(QString(155, u'a') + u' ' + QString(20, u'b')), (QList<int>{156, 20}));
    EXPECT_EQ(pieces(QString(165, u'a') + u' ' + QString(5, u'b')), (QList<int>{150, 21}));
    EXPECT_EQ(pieces(QStringLiteral("a<br><br>b")), (QList<int>{1, 0, 1}));
}

TEST(UPOReader, ReceiptLibraryVersionAndBuiltInLists) {
    EXPECT_FALSE(UPOLibVersionAccepted(QStringLiteral("UPOA_3")));
    EXPECT_TRUE(UPOLibVersionAccepted(QStringLiteral("UPOA_4")));
    EXPECT_TRUE(UPOLibVersionAccepted(QStringLiteral("UPOA_5")));
    EXPECT_TRUE(UPOLibVersionAccepted(QStringLiteral("UPOA_10")));
    EXPECT_FALSE(UPOLibVersionAccepted(QStringLiteral("UPOB_7")));
    QTemporaryDir empty;
    SetUPOLibFolder(empty.path());
    const QStringList& v4 = GetKodyUrzedowSkarbowychV4();
    EXPECT_EQ(&v4, &GetKodyUrzedowSkarbowychV4());
    EXPECT_EQ(TaxOfficeName(KodyUrzedowSkarbowychText(), QStringLiteral("0202")),
              QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    SetUPOLibFolder(QString());
}

} // namespace upo_reader_test

} // namespace test_upo_reader
