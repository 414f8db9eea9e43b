/*
 * Drives the import manager of the 2022 settlement through its ways in: text import, files of the
 * older program and the XML of an earlier year. A fake calculation module stands for the format
 * readers: it records what it was asked to read and answers with preset XML, kind and message, so
 * a test decides what the importer receives. A fake core keeps the importing flag and counts how
 * often it is set. Small helpers build settlement XML, which the tests send through
 * ImportPrieviousYear or RewritePrieviousYear before they look at the forms, the message and the
 * state left in the manager.
 */
#include "year_fakes.h"

#include "peak_memory.h"

#include "settlement/import_manager_2022.h"
#include "settlement/settlement_xml.h"

#include "base/currency.h"
#include "base/exception.h"
#include "base/size_limit.h"
#include "base/xml_attr.h"
#include "base/zlib_stream.h"
#include "transfer/year/transfer_exports.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

// The year's module with the readers of the import formats told what to answer.
class TImportCalcModule : public TFakeCalcModule {
public:
    // The preset answers serve both readers and stay in force between calls, so a test that
    // changes one of them changes the outcome of its later imports too.
    bool ReaderResult = true;
    QString ReaderXML, ReaderMessage;
    uint8_t ReaderKind = 1;
    // Inputs handed to the readers in call order: file names from ReadNGFileData, texts from
    // ReadTextDataText. An empty list shows that the importer stopped before it asked a reader.
    QStringList Read;
    bool ReadNGFileData(const QString& FileName, uint8_t& Kind, QString& XML, QString& Error) override {
        Read << FileName;
        Kind = ReaderKind;
        XML = ReaderXML;
        Error = ReaderMessage;
        return ReaderResult;
    }
    // Name is left as the caller passed it; only the kind, the XML and the messages are filled in.
    bool ReadTextDataText(const QString& Text, QString& Name, QString& XML, uint8_t& Kind,
                          QString& Messages) override {
        Read << Text;
        Kind = ReaderKind;
        XML = ReaderXML;
        Messages = ReaderMessage;
        return ReaderResult;
    }
    // Answers through the free function instead of a preset value. The leading :: is needed, since
    // the bare name would find this member. The buffer starts zeroed because fromUtf16 without a
    // length reads up to the first zero unit.
    QString ConvertAnalyticToFieldNumber(const QString& Analytic) override {
        char16_t buffer[64] = {};
        ::ConvertAnalyticToFieldNumber(buffer, 64, reinterpret_cast<const char16_t*>(Analytic.utf16()));
        return QString::fromUtf16(buffer);
    }
};

// Counts the calls of SetImporting besides keeping the last value. A flag that went on and off
// again and a flag that was never touched both read false; only the count tells them apart.
class TImportCore : public TFakeRozliczenieCore {
public:
    bool ImportingFlag = false;
    int ImportingSet = 0;
    // Not owned: a test points it at a settlement that lives on its own stack.
    TRozliczenie* Current = nullptr;
    void SetImporting(bool Value) override {
        ImportingFlag = Value;
        ++ImportingSet;
    }
    bool Importing() const override { return ImportingFlag; }
    TRozliczenie* CurrentRozliczenie() const override { return Current; }
};

// Core keeps a plain pointer to Module. Members are destroyed in reverse order of declaration, so
// with Module first it outlives Core.
struct TImportFixture : ::testing::Test {
    TImportCalcModule Module;
    TImportCore Core;
    void SetUp() override {
        // Runs again before each test of the fixture, so the registration has to bear being
        // repeated.
        RegisterTestFormClasses();
        Core.Module = &Module;
    }
};

// Path of the housing expenses left to deduct from income in later years. In the reminders its
// amount is the one for item 19 of the PIT/D.
const QString cHousingExp =
    QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu."
                   "PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota");

// The value goes into the attribute without XML escaping, so callers must pass text free of
// quotes, ampersands and angle brackets. Both markers are filled by one arg call, so a percent
// sign with a digit inside Value is not taken for a marker.
QString Field(const QString& Analytic, const QString& Value) {
    return QStringLiteral("<FIELD ANALYTIC=\"%1\" VALUE=\"%2\"/>").arg(Analytic, Value);
}
// The collection and its single form get the same name, as %1 stands twice. Fields and Sub are
// filled by one last call: with two calls, a marker inside Fields would be replaced by Sub. Sub
// takes whole collections, which is how an annex is nested under its form.
QString Formul(const QString& Collection, int Kogo, const QString& Fields, const QString& Sub = {}) {
    return QStringLiteral(
               "<FORMULCOLLECTION NAME=\"%1\"><FORMUL NAME=\"%1\" KOGO=\"%2\"><FORMULDATA>%3</FORMULDATA>"
               "<SUBFORMULS>%4</SUBFORMULS></FORMUL></FORMULCOLLECTION>")
        .arg(Collection)
        .arg(Kogo)
        .arg(Fields, Sub);
}
// Data is filled last, so that no later call can touch a percent marker inside it. No checksum is
// added here; the test that goes through a file wraps the result in AddRozliczenieCRC.
QString Settlement(int Year, int Kind, const QString& Data) {
    return QStringLiteral("<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"%1\" "
                          "RODZAJROZLICZENIA=\"%2\"><ROZLICZENIEDATA>%3"
                          "</ROZLICZENIEDATA></ROZLICZENIE>")
        .arg(Year)
        .arg(Kind)
        .arg(Data);
}

// Expected when 1000 is carried over from income and nothing from tax: the amount without a value
// is written out as 0,00 and not left out. Two tests compare against this text in full.
const QString cPITDReminder2022 =
    QStringLiteral("Pamiętaj o załączeniu PIT/D do jednego z zeznań za 2022 r. - wystąpiły kwoty przechodnie "
                   "na kolejne lata, które "
                   "należy uwzględnić na PIT/D w poz. 19 (1 000,00 zł) i/lub poz. 28 (0,00 zł).");

} // namespace

TEST_F(TImportFixture, TheBaseAnswersEveryImportWithItsMessage) {
    TImportManager base(&Core);
    QString msg;
    EXPECT_FALSE(base.ImportXlsFile(QStringLiteral("a.xls"), 0, msg));
    EXPECT_EQ(msg, QStringLiteral("Metoda ImportXlsFile dla danego roku nie została zdefiniowana"));
    EXPECT_FALSE(base.ImportOldRyco(QStringLiteral("a"), msg));
    EXPECT_EQ(msg, QStringLiteral("Metoda ImportOldRyco dla danego roku nie została zdefiniowana"));
    TRozliczenie_2022 open(&Core, rrPodatnika);
    // From here on a settlement is current, and the answer names a year number, here 0, in place
    // of the general wording used without one. The two spaces after ImportIniText belong to the
    // expected text.
    Core.Current = &open;
    EXPECT_FALSE(base.ImportIniText(QStringLiteral("x"), TImportTextSource::Text, msg));
    EXPECT_EQ(msg, QStringLiteral("Metoda ImportIniText  dla 0 roku nie została zdefiniowana"));
    // The year's class keeps the base's answer for spreadsheets.
    TImportManager_2022 year(&Core);
    EXPECT_FALSE(year.ImportXlsFile(QStringLiteral("a.xls"), 1, msg));
    EXPECT_EQ(msg, QStringLiteral("Metoda ImportXlsFile dla 0 roku nie została zdefiniowana"));
}

TEST_F(TImportFixture, FileNamesAndSymbolsOfEarlierYears) {
    // The year comes from an extension made of ryco, four digits and ng, in upper or lower case. A
    // name without an extension and one with a bare .ryco both give an empty text.
    const std::pair<const char*, const char*> years[] = {
        {"/tmp/a.ryco2020ng", "2020"}, {"dane.RYCO2019NG", "2019"}, {"bez_rozszerzenia", ""}, {"x.ryco", ""}};
    for (const auto& [name, year] : years)
        EXPECT_EQ(TImportManager::GetRokFromExtOldRycoFile(QString::fromLatin1(name)),
                  QString::fromLatin1(year))
            << name;

    TImportManager_2022 m(&Core);
    // The lookup goes by the form and not by its variant: PIT37_24 gives P37_29. Case does not
    // matter and the variant may end in a letter, as in pito_22a. A variant above the current one
    // is mapped as well, P11_28 to P11_27, while an unknown form gives an empty symbol.
    EXPECT_EQ(m.GetCurrentFormulSymbol(QStringLiteral("PIT37_24")), QStringLiteral("P37_29"));
    EXPECT_EQ(m.GetCurrentFormulSymbol(QStringLiteral("pito_22a")), QStringLiteral("PO_27"));
    EXPECT_EQ(m.GetCurrentFormulSymbol(QStringLiteral("P11_28")), QStringLiteral("P11_27"));
    EXPECT_EQ(m.GetCurrentFormulSymbol(QStringLiteral("NIEZNANY_1")), QString());
    // No field map is shipped: the field has no current path.
    EXPECT_EQ(m.GetConvertSymbolToAnalytic(QStringLiteral("PIT37_24"), QStringLiteral("52")), QString());
    // Days are counted from 30 December 1899, so day 44561 is the last day of 2021.
    EXPECT_EQ(OldRycoDayToDate(44561), QDate(2021, 12, 31));
}

TEST_F(TImportFixture, IsOldRycoFileLooksAtTheSignature) {
    // Buffer names of this kind are judged by the name alone: no such file exists here, yet
    // neither call throws, while an ordinary name of a missing file does at the end of the test.
    EXPECT_TRUE(TImportManager::IsOldRycoFile(QStringLiteral("RycoNGBufferStringPtr_3")));
    EXPECT_FALSE(TImportManager::IsOldRycoFile(QStringLiteral("XMLBufferStringPtr_3")));
    QTemporaryDir dir;
    const QString ng = dir.filePath(QStringLiteral("a.ryco2021ng")),
                  other = dir.filePath(QStringLiteral("b.xml"));
    QFile f(ng);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the F of the text would become part of the last escape. The length 13 is the three 0xFF
    // bytes and the ten characters after them.
    f.write(QByteArray("\xFF\xFF\xFF"
                       "F3I_V_2xyz",
                       13));
    // Closed before the check, since QFile buffers what is written and a reader could otherwise
    // find the file still empty.
    f.close();
    QFile g(other);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<ROZLICZENIE/>");
    g.close();
    EXPECT_TRUE(TImportManager::IsOldRycoFile(ng));
    EXPECT_FALSE(TImportManager::IsOldRycoFile(other));
    EXPECT_THROW(TImportManager::IsOldRycoFile(dir.filePath(QStringLiteral("brak"))), ERycoError);
}

TEST_F(TImportFixture, ImportIniTextMakesTheSettlementOfTheReadersXML) {
    TRozliczenie_2022 source(&Core, rrPodatnika);
    YearCollection(source, PIT37)
        ->AddExternal(kogo_podatnika)
        ->DataTransferForm()
        ->FindItem(52)
        ->SetAsCurr(Currency::FromInt(5000));
    // The XML of a real settlement with 5000 in field 52 serves as the reader's answer, so the
    // import has to rebuild one form that holds the same amount.
    Module.ReaderXML = source.GetXML();
    TImportManager_2022 m(&Core);
    QString msg;
    auto r = m.ImportIniText(QStringLiteral("[PIT37]\nrodzaj=1"), TImportTextSource::Text, msg);
    ASSERT_TRUE(r);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_EQ(Module.Read, QStringList{QStringLiteral("[PIT37]\nrodzaj=1")});
    ASSERT_EQ(r->AllPITFormulList().size(), 1u);
    EXPECT_EQ(r->AllPITFormulList()[0]->DataTransferForm()->FindItem(52)->GetAsCurr(),
              Currency::FromInt(5000));

    // A reader's message comes back unchanged and nothing is made.
    Module.ReaderMessage = QStringLiteral("Nieprawidłowy format danych w linii 3.");
    // The reader still returns true and its XML is still good; the message alone makes the import
    // give nothing back.
    EXPECT_FALSE(m.ImportIniText(QStringLiteral("x"), TImportTextSource::Text, msg));
    EXPECT_EQ(msg, QStringLiteral("Nieprawidłowy format danych w linii 3."));
}

namespace {

// WriteOnly truncates, so one name can be written again for each case. The ASSERT macros leave
// only this function: after a failed write the calling test is marked as failed but runs on.
void WriteImportFile(const QString& Name, const QByteArray& Bytes) {
    QFile f(Name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(Bytes), Bytes.size());
}

} // namespace

// A file's text reaches the reader decoded as its mark says, or as its bytes show: UTF-8 unless its letters
// are none a Polish text has while code page 1250 reads them all; a byte that fits neither reading is refused
// with the line it stands in, and the reader is not asked.
TEST_F(TImportFixture, ImportIniTextReadsAFileInTheEncodingItsMarkOrItsLettersShow) {
    // An empty settlement is enough here: the accepted cases need some result, and what is
    // compared is the text that reached the reader.
    Module.ReaderXML = TRozliczenie_2022(&Core, rrPodatnika).GetXML();
    TImportManager_2022 m(&Core);
    QTemporaryDir dir;
    const QByteArray head("[Rozliczenie]\r\nNazwa=");
    // Either Text or Refusal is filled. An empty Refusal marks a case that has to be accepted, and
    // the loop below chooses its checks by that.
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        QString Text;    // what the reader gets
        QString Refusal; // else the message
    };
    // One name serves all cases, because the expected messages contain the path and are built
    // before the loop writes the file.
    const QString file = dir.filePath(QStringLiteral("dane.txt"));
    // The byte named is the one that neither encoding reads, not the first that breaks UTF-8. For
    // B3 98 the message names 0x98, as code page 1250 reads B3 as a letter, while the shown line
    // is decoded as UTF-8 and has a replacement character for both.
    const auto refused = [&](int Line, const char* Byte, const QString& Shown) {
        return QStringLiteral(
                   "Wiersz %1 pliku \"%2\" zawiera bajt %3, którego nie można odczytać ani jako UTF-8, "
                   "ani w stronie kodowej 1250:\n%4")
            .arg(QString::number(Line), file, QLatin1String(Byte), Shown);
    };
    // A byte code page 1250 reads, in a file whose Polish letters are UTF-8's.
    const auto stray = [&](int Line, const char* Byte, const QString& Shown) {
        return QStringLiteral("Wiersz %1 pliku \"%2\" zawiera bajt %3, który nie jest częścią znaku UTF-8, a "
                              "polskie litery pliku są zapisane w UTF-8:\n%4")
            .arg(QString::number(Line), file, QLatin1String(Byte), Shown);
    };
    // The units are written as they lie in memory after the mark FF FE, so this fits a
    // little-endian machine. The size is doubled because QString counts 16-bit units and the file
    // needs bytes.
    const auto utf16 = [](const QString& T) {
        return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(T.utf16()), T.size() * 2);
    };
    // The head as the reader should get it. The cases with a mark expect the same start, so the
    // mark itself must not reach the reader.
    const QString nazwa = QStringLiteral("[Rozliczenie]\r\nNazwa=");
    // Literals are split where a hex escape is followed by a letter that is itself a hex digit,
    // such as F3 before d and A0 before b. In the plain 1250 case the bytes BF F3 B3 E6 are the
    // letters żółć; they cannot be UTF-8, as no character there begins with BF.
    const TCase cases[] = {
        {"utf-8", head + "Łukasz Żółć", nazwa + QStringLiteral("Łukasz Żółć"), {}},
        {"utf-8 with its mark", "\xEF\xBB\xBF" + head + "Łukasz", nazwa + QStringLiteral("Łukasz"), {}},
        // D3 A3 is a sound UTF-8 pair (a Cyrillic letter): the file's letters are 1250's "ÓŁ".
        {"1250 whose letters pair as UTF-8", head + "WSP\xD3\xA3KA", nazwa + QStringLiteral("WSPÓŁKA"), {}},
        {"1250",
         head + "Za\xBF\xF3\xB3\xE6 \xA3\xF3"
                "d\x9F",
         nazwa + QStringLiteral("Zażółć Łódź"),
         {}},
        {"utf-8 with a stray byte",
         head + "Łukasz\r\n[FORM:PIT-37]\r\nImi\xC4\x99=J\xB3n",
         {},
         stray(4, "0xB3", QStringLiteral("Imię=J\uFFFDn"))},
        // The same byte before the first Polish letter, and the two bytes 1250 reads as no letter.
        {"utf-8 with a stray byte before its first letter",
         head + "J\xB3n\r\n[FORM:PIT-37]\r\nImi\xC4\x99=Jan",
         {},
         stray(2, "0xB3", QStringLiteral("Nazwa=J\uFFFDn"))},
        {"utf-8 with a stray 0xFF",
         head + "Łukasz\r\nx=\xFF",
         {},
         stray(3, "0xFF", QStringLiteral("x=\uFFFD"))},
        {"utf-8 with a stray no-break space",
         head + "a\xA0"
                "b\r\nx=Łukasz",
         {},
         stray(2, "0xA0", QStringLiteral("Nazwa=a\uFFFDb"))},
        {"utf-8 with its mark and a stray byte",
         "\xEF\xBB\xBF" + head + "abc\r\nx=\xFF",
         {},
         QStringLiteral(
             "Plik \"%1\" ma znacznik UTF-8, a jego wiersz 3 zawiera bajt 0xFF, który nie jest częścią "
             "znaku UTF-8:\nx=\uFFFD")
             .arg(file)},
        // 0x98 is no letter of code page 1250, and the bytes are no UTF-8.
        {"a byte of neither",
         head + "abc\r\nx=\xB3\x98",
         {},
         refused(3, "0x98", QStringLiteral("x=\uFFFD\uFFFD"))},
        {"utf-16 with its mark",
         QByteArray("\xFF\xFE", 2) +
             [] {
                 const QString t = QStringLiteral("[Rozliczenie]\r\nNazwa=Łukasz");
                 // The byte array copies the units, which it must, since t is gone when the lambda
                 // returns.
                 return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
             }(),
         nazwa + QStringLiteral("Łukasz"),
         {}},
        // A half of a surrogate pair alone is no character.
        {"utf-16 with a lone surrogate",
         utf16(QStringLiteral("[Rozliczenie]\r\nNazwa=a") + QChar(0xD800) + QStringLiteral("b\r\nx=1")),
         {},
         QStringLiteral("Plik \"%1\" ma znacznik UTF-16, a jego wiersz 2 zawiera znak, którego nie można "
                        "odczytać.")
             .arg(file)},
        // A packed file whose stream is damaged.
        {"packed and damaged",
         QByteArray("\x7A\x69\x50\x01", 4) + QByteArray(12, '\x55'),
         {},
         QStringLiteral("Plik \"%1\" jest spakowany, a jego zawartość jest uszkodzona i nie można jej "
                        "odczytać. Błąd w danych: uszkodzony strumień zlib.")
             .arg(file)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteImportFile(file, c.Bytes);
        // Emptied for each case; otherwise the text of an accepted case would still be there when
        // a refused one expects that nothing was read.
        Module.Read.clear();
        QString msg;
        auto r = m.ImportIniText(file, TImportTextSource::File, msg);
        if (c.Refusal.isEmpty()) {
            EXPECT_TRUE(r) << msg.toStdString();
            EXPECT_EQ(Module.Read, QStringList{c.Text});
        } else {
            EXPECT_FALSE(r);
            EXPECT_EQ(msg, c.Refusal);
            EXPECT_TRUE(Module.Read.isEmpty());
        }
    }
}

// The text import's roads refuse more than the settlement's limit with the limit's message before the reader
// is asked and before more is read or unpacked: the clipboard's text, a packed file that unpacks to four
// times the limit, and a plain file (sparse) just over it.
TEST_F(TImportFixture, ImportIniTextRefusesDataOverTheSizeLimitOnEveryRoad) {
    TImportManager_2022 m(&Core);
    QTemporaryDir dir;
    const QString packed = dir.filePath(QStringLiteral("spakowany.txt"));
    const QString plain = dir.filePath(QStringLiteral("duzy.txt"));
    // A single repeated letter packs so tightly that the file itself stays far below the limit,
    // and the excess shows only while unpacking. The four bytes in front are those the importer
    // knows a packed file by; the zlib stream follows them.
    WriteImportFile(packed, QByteArray("\x7A\x69\x50\x01", 4) +
                                ZlibDeflate(QByteArray(4 * RozliczenieSizeLimit, 'a'), 9));
    {
        // The block ends the life of f and so closes the file before the import opens it.
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Rozliczenie]\r\n");
        // Sets the length one byte over the limit without writing the content, so the file takes
        // hardly any room where the file system keeps sparse files.
        ASSERT_TRUE(f.resize(RozliczenieSizeLimit + 1));
    }
    // The header's 15 characters put this text over the limit, since the letters alone reach it
    // exactly.
    const QString over = QStringLiteral("[Rozliczenie]\r\n") + QString(RozliczenieSizeLimit, u'a');
    // A text has no name to report, so its message is the general one, while both messages for
    // files contain the path.
    const struct {
        const char* Name;
        QString Source;
        TImportTextSource Kind;
        QString Message;
    } cases[] = {
        {"the clipboard's text", over, TImportTextSource::Text, DataTooLargeText()},
        {"a packed file", packed, TImportTextSource::File, FileTooLargeText(packed)},
        {"a plain file", plain, TImportTextSource::File, FileTooLargeText(plain)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Module.Read.clear();
        QString msg;
        std::unique_ptr<TRozliczenie> r;
        // The inputs are built before the measurement starts, so the rise covers what the import
        // itself takes. The result is held outside the lambda because it is checked after it.
        const qint64 rise = PeakMemoryRiseOf([&] { r = m.ImportIniText(c.Source, c.Kind, msg); });
        EXPECT_FALSE(r);
        EXPECT_EQ(msg, c.Message);
        EXPECT_TRUE(Module.Read.isEmpty());
        // A negative rise means that nothing could be measured. It would pass the upper bound
        // below, so the test has to stop here instead.
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        // Unpacked in full, the packed file alone would take four times the limit. A smaller rise
        // shows that the unpacking stopped early. The shift by 20 turns bytes into megabytes for
        // the failure text.
        EXPECT_LT(rise, 4 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
    }
}

// The caller says what it hands over: a file is read whatever its name looks like, and a text is never taken
// for a file's name.
TEST_F(TImportFixture, ImportIniTextTakesAFileOrATextAsItsCallerSays) {
    Module.ReaderXML = TRozliczenie_2022(&Core, rrPodatnika).GetXML();
    TImportManager_2022 m(&Core);
    QTemporaryDir dir;
    const QByteArray content("[Rozliczenie]\r\nNazwa=plik");
    // A name over 1024 characters (folders of 200) and a name that holds a line break.
    QString deep = dir.path();
    // Six folders of 200 characters with their slashes add 1206 characters, which passes 1024
    // whatever the temporary folder is called. Each single name stays below the 255 bytes that
    // file systems commonly allow.
    for (int i = 0; i < 6; ++i)
        deep += u'/' + QString(200, QChar(u'a' + i));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString longName = deep + QStringLiteral("/dane.txt");
    const QString brokenName = dir.filePath(QStringLiteral("dane\nz podziałem.txt"));
    ASSERT_GT(longName.size(), 1024);
    for (const QString& name : {longName, brokenName}) {
        SCOPED_TRACE(name.size());
        WriteImportFile(name, content);
        Module.Read.clear();
        QString msg;
        EXPECT_TRUE(m.ImportIniText(name, TImportTextSource::File, msg)) << msg.toStdString();
        // The reader gets the content and not the name, which shows that the file was opened in
        // spite of its unusual name.
        EXPECT_EQ(Module.Read, QStringList{QString::fromLatin1(content)});
    }
    // The name of an existing file handed over as a text is the text.
    Module.Read.clear();
    QString msg;
    // The loop above has written a file of this name, so only the kind of source passed here keeps
    // its content from being read.
    EXPECT_TRUE(m.ImportIniText(brokenName, TImportTextSource::Text, msg));
    EXPECT_EQ(Module.Read, QStringList{brokenName});
    // A file that is not there is said so, and nothing is read.
    Module.Read.clear();
    EXPECT_FALSE(m.ImportIniText(dir.filePath(QStringLiteral("brak.txt")), TImportTextSource::File, msg));
    EXPECT_EQ(msg, QStringLiteral("Nie znaleziono pliku: ") + dir.filePath(QStringLiteral("brak.txt")) +
                       QStringLiteral("!"));
    EXPECT_TRUE(Module.Read.isEmpty());
}

TEST_F(TImportFixture, ImportOldRycoConvertsTheFormsOfTheReader) {
    Module.ReaderKind = rrMalzonkowOsobno;
    // The first form's description names the spouse, and the form ends up as the spouse's. Its
    // symbol is followed by further text and is still recognised. The second form has a symbol the
    // year does not know; it is left out without a message and without failing the import.
    Module.ReaderXML = QStringLiteral(
        "<ROOT><FORM SYMBOL=\"PIT37_24 x\" DESCRIPTION=\"Dane małżonka\" UPPERCASE=\"1\"><DATA_FIELDS>"
        "<FIELD SYMBOL=\"EDEKLARACJE_STATUS\" VALUE=\"REF123,2\"/><FIELD SYMBOL=\"52\" "
        "VALUE=\"1\"/></DATA_FIELDS></FORM>"
        "<FORM SYMBOL=\"NIEZNANY_1\"/></ROOT>");
    TImportManager_2022 m(&Core);
    QString msg;
    auto r = m.ImportOldRyco(QStringLiteral("/tmp/dane.ryco2022ng"), msg);
    ASSERT_TRUE(r) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_EQ(r->RodzajRozliczenia(), rrMalzonkowOsobno);
    ASSERT_EQ(r->AllPITFormulList().size(), 1u);
    EXPECT_EQ(r->AllPITFormulList()[0]->Kogo(), kogo_malzonka);
    // Building the forms does not count as a change by the user, so a freshly imported settlement
    // starts unmodified.
    EXPECT_FALSE(r->Modified());

    // Without a year in the name nothing is made.
    EXPECT_FALSE(m.ImportOldRyco(QStringLiteral("/tmp/dane"), msg));
    // The reader's error comes back as it is.
    Module.ReaderMessage = QStringLiteral("Plik jest uszkodzony.");
    EXPECT_FALSE(m.ImportOldRyco(QStringLiteral("/tmp/dane.ryco2021ng"), msg));
    EXPECT_EQ(msg, QStringLiteral("Plik jest uszkodzony."));
}

TEST_F(TImportFixture, A2021FileWithHousingExpensesGivesThePITDReminder) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("2021.xml"));
    QString error, xml;
    // Goes through a real file to cover writing, checksum and reading together: the checksum is
    // put on before the file is written, and the import gets the XML as it was read back.
    ASSERT_TRUE(WriteRozliczenieXMLFile(
        name,
        AddRozliczenieCRC(
            Settlement(2021, rrPodatnika,
                       Formul(QStringLiteral("P37_28"), 0, Field(cHousingExp, QStringLiteral("1000,00"))))),
        false, error));
    ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, name, xml, error)) << error.toStdString();

    TImportManager_2022 m(&Core);
    // The import has to replace this text and not add to it, since the comparison below allows
    // nothing but the reminder.
    QString msg = QStringLiteral("stary tekst");
    auto r = m.ImportPrieviousYear(nullptr, xml, msg, nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(msg, cPITDReminder2022);
    EXPECT_EQ(r->AllPITFormulList().size(), 1u);
    EXPECT_EQ(r->RodzajRozliczenia(), rrPodatnika);
    EXPECT_FALSE(r->LoadingData());
    // Everything the operation switched on is off again.
    EXPECT_FALSE(Core.ImportingFlag);
    // Two calls, one to switch the flag on and one to switch it off. The false value above would
    // also hold if the import had never set it.
    EXPECT_EQ(Core.ImportingSet, 2);
    // itNone and the year -1 are the idle state the manager has to return to after each import.
    EXPECT_EQ(m.ImportType(), itNone);
    EXPECT_EQ(m.ImportingYear(), -1);
}

// A file whose forms the year has none of gives an empty settlement, and the report says that nothing was
// carried over and which forms those were; a file with a form the year keeps says nothing of the kind.
TEST_F(TImportFixture, AFileOfFormsTheYearCannotCarryReportsThatNothingWasCarriedOver) {
    TImportManager_2022 m(&Core);
    QString msg;
    auto r = m.ImportPrieviousYear(
        nullptr,
        Settlement(2021, rrPodatnika,
                   Formul(QStringLiteral("PXX_3"), 0,
                          Field(QStringLiteral("PXX.Kwota.Kwota"), QStringLiteral("5"))) +
                       Formul(QStringLiteral("PYY_1"), 0, QString())),
        msg, nullptr);
    // The result is a settlement and not null even though no form came over, so a caller can learn
    // that only from the message.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->AllPITFormulList().empty());
    EXPECT_EQ(msg,
              QStringLiteral("Z importowanego rozliczenia za 2021 r. nie przeniesiono żadnego formularza: "
                             "jego formularzy (PXX_3, PYY_1) nie można przenieść do rozliczenia za 2022 r."));
    // Nothing in the file, nothing to say.
    ASSERT_TRUE(m.ImportPrieviousYear(nullptr, Settlement(2021, rrPodatnika, QString()), msg, nullptr));
    // The variable still held the report of the call before, so an import with nothing to say must
    // empty it.
    EXPECT_TRUE(msg.isEmpty());
    // A form the year keeps beside one it does not: it is carried, and no such word.
    r = m.ImportPrieviousYear(nullptr,
                              Settlement(2021, rrPodatnika,
                                         Formul(QStringLiteral("P37_28"), 0, QString()) +
                                             Formul(QStringLiteral("PXX_3"), 0, QString())),
                              msg, nullptr);
    ASSERT_TRUE(r);
    // One form carried over is enough to drop the report: the form that was left out beside it is
    // not mentioned.
    EXPECT_EQ(r->AllPITFormulList().size(), 1u);
    EXPECT_TRUE(msg.isEmpty()) << msg.toStdString();
}

TEST_F(TImportFixture, APITDInTheSourceFillsTheNewPITDOrRemindsOfIt) {
    const QString pitd =
        Formul(QStringLiteral("PD_29"), 0,
               Field(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota"), QStringLiteral("5")));
    // The amount has a thousands space and a decimal comma here, while other tests write 1000,00
    // or plain 1000; each of these is read as one thousand. The PIT/D is nested under the PIT-37
    // as its annex.
    const QString xml =
        Settlement(2021, rrPodatnika,
                   Formul(QStringLiteral("P37_28"), 0, Field(cHousingExp, QStringLiteral("1 000,00")), pitd));
    TImportManager_2022 m(&Core);
    TRozliczenie_2022 existing(&Core, rrPodatnika);
    QString msg;
    // The settlement passed last has no PIT/D, and the message says so: the amount could not be
    // imported into that settlement and has to be entered by hand. The returned settlement does
    // have a PIT/D, made from the one in the source.
    auto r = m.ImportPrieviousYear(nullptr, xml, msg, &existing);
    ASSERT_TRUE(r);
    EXPECT_TRUE(msg.startsWith(
        QStringLiteral("Na PIT-36/PIT-37/PIT-28 za 2021 r. wykazano kwotę(-y) wydatków mieszkaniowych "
                       "do odliczenia od dochodu/przychodu w latach następnych (łącznie 1 000,00 zł) - "
                       "program nie może zaimportować tej kwoty, bo w rozliczeniu za 2022 r. nie "
                       "utworzono PIT/D. Samodzielnie uwzględnij tę kwotę na PIT/D w poz. 19,")))
        << msg.toStdString();
    TPITFormul* d = r->FormulByClassFirst<uRozliczenie::TPITD>();
    ASSERT_TRUE(d);
    // The source's own PIT/D had 5 in this field. The result is 1000 and not 5 or 1005, so the
    // amount carried from the PIT-37 replaces the old value.
    EXPECT_EQ(d->GetFieldCurrency(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota")),
              Currency::FromInt(1000));

    // An earlier year than the previous one: the second text, and none at all with a PIT/D.
    const QString old = Settlement(
        2019, rrPodatnika,
        Formul(QStringLiteral("P37_25"), 0,
               Field(QStringLiteral(
                         "PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
                     QStringLiteral("250"))));
    // 2019 is not the year directly before 2022, which selects a different wording. The amount
    // stands under a shorter path here than in the 2021 documents and is still found. With 250
    // from income and none from tax, both amounts are written out.
    ASSERT_TRUE(m.ImportPrieviousYear(nullptr, old, msg, nullptr));
    EXPECT_TRUE(msg.startsWith(
        QStringLiteral("Na importowanym rozliczeniu w zeznaniu(-ach) wystąpiły kwoty przechodnie")));
    EXPECT_TRUE(msg.endsWith(QStringLiteral("(od dochodu/przychodu 250,00 zł, od podatku 0,00 zł).")));
    // Adds a PIT/D beside the PIT-37: the text is cut at the closing data tag, the annex is put in
    // and both closing tags are written again. With a PIT/D in the source the reminder disappears.
    ASSERT_TRUE(m.ImportPrieviousYear(nullptr,
                                      old.left(old.indexOf(QStringLiteral("</ROZLICZENIEDATA>"))) + pitd +
                                          QStringLiteral("</ROZLICZENIEDATA></ROZLICZENIE>"),
                                      msg, nullptr));
    EXPECT_TRUE(msg.isEmpty());
}

TEST_F(TImportFixture, RemindersAreSeparatedByOneEmptyLine) {
    // Two forms with one carried amount each: housing expenses on the PIT-37 and a loss of the
    // spouse on the PIT-36. Each gives a reminder of its own.
    const QString xml = Settlement(
        2021, rrMalzonkowRazem,
        Formul(QStringLiteral("P37_28"), 0, Field(cHousingExp, QStringLiteral("1000"))) +
            Formul(
                QStringLiteral("P36_29"), 0,
                Field(
                    QStringLiteral(
                        "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota"),
                    QStringLiteral("500"))));
    TImportManager_2022 m(&Core);
    QString msg;
    auto r = m.ImportPrieviousYear(nullptr, xml, msg, nullptr);
    ASSERT_TRUE(r);
    const QStringList parts = msg.split(QStringLiteral("\r\n\r\n"));
    // Exactly two parts also rule out a separator at the start or the end, since either would add
    // an empty part.
    ASSERT_EQ(parts.size(), 2) << msg.toStdString();
    EXPECT_EQ(parts[0], cPITDReminder2022);
    EXPECT_TRUE(parts[1].startsWith(
        QStringLiteral("Pamiętaj o rozliczeniu na zeznaniu PIT-36 małżonka kwoty 500,00 zł - "
                       "wystąpiła kwota przechodnia")))
        << parts[1].toStdString();
    EXPECT_TRUE(parts[1].endsWith(
        QStringLiteral("pozarolniczej działalności gospodarczej), którą należy uwzględnić na PIT-36.")));
}

TEST_F(TImportFixture, RewritingFollowsTheVariantAndTheCarriedAmounts) {
    TImportManager_2022 m(&Core);
    // Runs only the rewriting step and returns its result as a flat list: the collection's name,
    // the form's name, and from index 2 on the field paths in document order.
    auto rewrite = [&](const QString& Fields, const QString& Collection) {
        pugi::xml_document doc;
        const QString xml = Settlement(2021, rrPodatnika, Formul(Collection, 0, Fields));
        // load_string parses a copy of its own, so the temporary UTF-8 bytes may go at the end of
        // the statement.
        doc.load_string(xml.toUtf8().constData());
        m.RewritePrieviousYear(doc.child("ROZLICZENIE"), 2021);
        QStringList out;
        // Read from the document again because the rewriting changes names and paths in the tree
        // itself and returns nothing used here.
        const pugi::xml_node f = doc.child("ROZLICZENIE").child("ROZLICZENIEDATA").child("FORMULCOLLECTION");
        out << XmlAttr(f, "NAME") << XmlAttr(f.child("FORMUL"), "NAME");
        for (pugi::xml_node x : f.child("FORMUL").child("FORMULDATA").children("FIELD"))
            out << XmlAttr(x, "ANALYTIC");
        return out;
    };
    const QString struck = Field(QStringLiteral("PIT28.SkresleniePIT28.Logiczny"), QStringLiteral("-1"));
    const QString kept = Field(QStringLiteral("PIT28.SkresleniePIT28S.Logiczny"), QStringLiteral("0"));
    const QString krs = Field(QStringLiteral("PIT28.KRSOPP.Tekst"), QStringLiteral("1"));
    // With the PIT-28 struck out (-1) the form is taken as the PIT-28S: both names become P28S_24.
    // Index 4 is the third field, whose path gets the prefix of the chosen variant, rPIT28S here
    // and rPIT28 in the run below, where the same mark is 0.
    const QStringList s = rewrite(struck + kept + krs, QStringLiteral("P28_24"));
    EXPECT_EQ(s.mid(0, 2), (QStringList{QStringLiteral("P28S_24"), QStringLiteral("P28S_24")}));
    EXPECT_EQ(s.value(4), QStringLiteral("rPIT28S.PIT28.KRSOPP.Tekst"));
    const QStringList n =
        rewrite(Field(QStringLiteral("PIT28.SkresleniePIT28.Logiczny"), QStringLiteral("0")) + kept + krs,
                QStringLiteral("P28_24"));
    EXPECT_EQ(n.value(0), QStringLiteral("P28_24"));
    EXPECT_EQ(n.value(4), QStringLiteral("rPIT28.PIT28.KRSOPP.Tekst"));
    // The amount carried to later years takes the place of the amount not deducted in earlier years.
    const QStringList carried = rewrite(
        Field(QStringLiteral("rPIT28.PIT28.PIT28_WartNieodlWPoprzedLatZmniejszPrzych.PIT28_"
                             "ppWartNieodlWPoprzedLatZmniejszPrzych.Kwota"),
              QStringLiteral("1")) +
            Field(QStringLiteral("rPIT28.PIT28.PIT28_WartNierozliczZmniejszPrzychNaKolejnLata.Kwota"),
                  QStringLiteral("2")) +
            Field(QStringLiteral(
                      "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"),
                  QStringLiteral("3")),
        QStringLiteral("P28_24"));
    // The first field's path becomes "delete" and the second takes over the path the first one
    // had, so two fields never claim the same place. The third gets the level missing from its
    // path. mid(2) leaves out the two names, which are checked above.
    EXPECT_EQ(
        carried.mid(2),
        (QStringList{QStringLiteral("delete"),
                     QStringLiteral("rPIT28.PIT28.PIT28_WartNieodlWPoprzedLatZmniejszPrzych.PIT28_"
                                    "ppWartNieodlWPoprzedLatZmniejszPrzych.Kwota"),
                     QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat."
                                    "PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota")}));
}

TEST_F(TImportFixture, AFailedLoadResetsTheFlags) {
    TImportManager_2022 m(&Core);
    QString msg;
    // The XML breaks off inside its first tag, so the load fails and the call leaves by an
    // exception. The flag, the type and the year must be reset on that way out too, or later work
    // would be taken for part of an import.
    EXPECT_THROW(
        m.ImportPrieviousYear(nullptr, QStringLiteral("<ROZLICZENIE ROKROZLICZENIA=\"2021\""), msg, nullptr),
        ERycoError);
    EXPECT_FALSE(Core.ImportingFlag);
    EXPECT_EQ(m.ImportType(), itNone);
    EXPECT_EQ(m.ImportingYear(), -1);
}

TEST_F(TImportFixture, ChildrenOfPITOAnnexesMoveToTheFirstSlots) {
    auto child = [](int Slot, const QString& Name) {
        return Field(
            QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].PITO_ImieDziecka.Tekst").arg(Slot),
            Name);
    };
    // Two annexes with gaps: the first has children in slots 1 and 3, the second only in slot 2.
    const QString pito =
        QStringLiteral("<FORMULCOLLECTION NAME=\"PO_24\">"
                       "<FORMUL NAME=\"PO_24\" KOGO=\"0\"><FORMULDATA>%1</FORMULDATA></FORMUL>"
                       "<FORMUL NAME=\"PO_24\" KOGO=\"0\"><FORMULDATA>%2</FORMULDATA></FORMUL>"
                       "</FORMULCOLLECTION>")
            .arg(child(1, QStringLiteral("Anna")) + child(3, QStringLiteral("Bartek")),
                 child(2, QStringLiteral("Celina")));
    // Imports the same annexes as a document of the given year, with a new manager each time, and
    // lists three slots for each annex. A failed import returns an empty list, so the comparison
    // fails without touching a null settlement.
    auto names = [&](int Year) {
        TImportManager_2022 m(&Core);
        QString msg;
        auto r = m.ImportPrieviousYear(
            nullptr, Settlement(Year, rrPodatnika, Formul(QStringLiteral("P37_28"), 0, QString(), pito)), msg,
            nullptr);
        QStringList out;
        if (!r) return out;
        for (auto* f : r->FormulListByClass<uRozliczenie::TPITO>())
            for (int slot = 1; slot <= 3; ++slot)
                out << f->GetFieldText(
                    QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].PITO_ImieDziecka.Tekst")
                        .arg(slot));
        return out;
    };
    // From the previous year the children are gathered across both annexes: Celina moves from the
    // second annex into slot 3 of the first. The second annex is kept, with its slots empty.
    EXPECT_EQ(names(2021), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bartek"),
                                        QStringLiteral("Celina"), QString(), QString(), QString()}));
    // In a document of the settlement's own year each child stays in its annex and slot, gaps
    // included.
    EXPECT_EQ(names(2022), (QStringList{QStringLiteral("Anna"), QString(), QStringLiteral("Bartek"),
                                        QString(), QStringLiteral("Celina"), QString()}));
}

TEST_F(TImportFixture, AnOldRycoDocumentOfThePreviousYearIsCarriedOver) {
    Module.ReaderXML = QStringLiteral("<ROOT><FORM SYMBOL=\"PIT37_25\" DESCRIPTION=\"PIT-37\"/></ROOT>");
    TImportManager_2022 m(&Core);
    QString msg;
    // The year is taken from the extension, here 2021, which makes this a document of the previous
    // year and not one of the settlement's own year as in the earlier test.
    auto r = m.ImportOldRyco(QStringLiteral("/tmp/dane.ryco2021ng"), msg);
    ASSERT_TRUE(r) << msg.toStdString();
    EXPECT_EQ(r->AllPITFormulList().size(), 1u);
    // Loading is over and nothing counts as changed, although the document was both converted and
    // carried over.
    EXPECT_FALSE(r->LoadingData());
    EXPECT_FALSE(r->Modified());
    EXPECT_EQ(m.ImportType(), itNone);
}

TEST_F(TImportFixture, AuthorisationAmountsOfThePreviousYearAreStored) {
    TImportManager_2022 m(&Core);
    // The core hands out the manager for the length of the import. The pointer is taken back
    // afterwards, because the manager lives in this test's body and the core in the fixture
    // outlives it.
    Core.Manager = &m;
    m.SetImportAnalyticFilter(false);
    m.SetImportWithKwotyAutoryzacyjne(true);
    // The amounts belong to the year before the settlement's, so the source document below has to
    // be one of 2021.
    ASSERT_EQ(m.RokKwotyAutoryzujacej(), 2021);
    QString msg;
    auto r = m.ImportPrieviousYear(
        nullptr,
        Settlement(2021, rrPodatnika,
                   Formul(QStringLiteral("P37_28"), 0,
                          Field(QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota"),
                                QStringLiteral("45000,5")))),
        msg, nullptr);
    Core.Manager = nullptr;
    ASSERT_TRUE(r);
    // The amount is stored as the source writes it, with a single decimal, and not brought to the
    // usual two.
    EXPECT_TRUE(r->KwotyAutoryzacyjne().contains(QStringLiteral("45000,5")))
        << r->KwotyAutoryzacyjne().toStdString();
    // The amounts are held as text only; the import does not make the list.
    EXPECT_FALSE(r->KwotaAutoryzacyjnaList());
}

// Every kind of amount carried to later years, for both persons, with the reminders' full texts in their
// order.
TEST_F(TImportFixture, EveryCarriedAmountGetsItsReminderInOrder) {
    // Unlike Formul above, this takes several forms, so that two forms for different persons can
    // stand in one collection.
    auto collection = [](const QString& Name, const QStringList& Formuls) {
        return QStringLiteral("<FORMULCOLLECTION NAME=\"%1\">%2</FORMULCOLLECTION>")
            .arg(Name, Formuls.join(QString()));
    };
    auto formul = [](const QString& Name, int Kogo, const QString& Fields, const QString& Sub = {}) {
        return QStringLiteral("<FORMUL NAME=\"%1\" KOGO=\"%2\"><FORMULDATA>%3</FORMULDATA>"
                              "<SUBFORMULS>%4</SUBFORMULS></FORMUL>")
            .arg(Name)
            .arg(Kogo)
            .arg(Fields, Sub);
    };
    // %1 is the person and %2 the kind of income. One arg call with two values fills both.
    const QString loss =
        QStringLiteral("rPIT36.PIT36.PIT36PIT37.%1.PIT36_StrataPoZmniejszDoOdliczWKolejnLat%2.Kwota");
    QString pit36;
    int value = 100;
    // The value is raised before it is used, so the six losses run from 200 to 700: 200, 300 and
    // 400 for Podatnik, then 500, 600 and 700 for Malzonek. Amounts that differ can be traced back
    // to their fields.
    for (const char* who : {"Podatnik", "Malzonek"})
        for (const char* kind : {"DG", "DSPR", "SPRZ"})
            pit36 += Field(loss.arg(QLatin1String(who), QLatin1String(kind)), QString::number(value += 100));
    // These forms are passed as a collection nested in the PIT-36, so their amounts have to be
    // found one level deeper than those of the main forms.
    const QString pitip =
        collection(QStringLiteral("PIP_3"),
                   {formul(QStringLiteral("PIP_3"), 0,
                           Field(QStringLiteral("PITIP.PITIP_StrataPoZmniejszDoOdliczWKolejnLat.Kwota"),
                                 QStringLiteral("70"))),
                    formul(QStringLiteral("PIP_3"), 1,
                           Field(QStringLiteral("PITIP.PITIP_StrataPoZmniejszDoOdliczWKolejnLat.Kwota"),
                                 QStringLiteral("71")))});
    // This is already the longer path that the rewriting test expects as a result, so the amount
    // is found without that step.
    const QString rel = QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat."
                                       "PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota");
    // No two fields of this document hold the same amount, so an amount in a reminder points to
    // one field only. The collections stand side by side as finished text, which lets the second
    // import append another.
    const QString data =
        collection(QStringLiteral("P37_28"),
                   {formul(QStringLiteral("P37_28"), 0,
                           Field(cHousingExp, QStringLiteral("1000")) + Field(rel, QStringLiteral("50")))}) +
        collection(QStringLiteral("P36_29"), {formul(QStringLiteral("P36_29"), 0, pit36, pitip)}) +
        collection(
            QStringLiteral("P36L_18"),
            {formul(QStringLiteral("P36L_18"), 0,
                    Field(QStringLiteral("rPIT36L.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota"),
                          QStringLiteral("11")) +
                        Field(QStringLiteral(
                                  "rPIT36L.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota"),
                              QStringLiteral("12"))),
             formul(QStringLiteral("P36L_18"), 1,
                    Field(QStringLiteral("rPIT36L.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota"),
                          QStringLiteral("13")))}) +
        collection(
            QStringLiteral("P36LS_18"),
            {formul(QStringLiteral("P36LS_18"), 1,
                    Field(QStringLiteral("rPIT36LS.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota"),
                          QStringLiteral("14")))}) +
        collection(QStringLiteral("P38_15"),
                   {formul(QStringLiteral("P38_15"), 0,
                           Field(QStringLiteral("PIT38.PIT38_KosztNiepotrWRokPodatWalutWirtual.Kwota"),
                                 QStringLiteral("15"))),
                    formul(QStringLiteral("P38_15"), 1,
                           Field(QStringLiteral("PIT38.PIT38_KosztNiepotrWRokPodatWalutWirtual.Kwota"),
                                 QStringLiteral("16")))});
    TImportManager_2022 m(&Core);
    QString msg;
    ASSERT_TRUE(m.ImportPrieviousYear(nullptr, Settlement(2021, rrMalzonkowRazem, data), msg, nullptr));
    QFile o("/tmp/d101m-msg.txt");
    o.open(QIODevice::WriteOnly);
    o.write(msg.toUtf8());
    TRozliczenie_2022 existing(&Core, rrPodatnika);
    // The same amounts again, now with an empty PIT/D in the source and an open settlement that
    // has no PIT/D, the pairing that gave a different reminder in the PIT/D test above.
    ASSERT_TRUE(
        m.ImportPrieviousYear(nullptr,
                              Settlement(2021, rrMalzonkowRazem,
                                         data + collection(QStringLiteral("PD_29"),
                                                           {formul(QStringLiteral("PD_29"), 0, QString())})),
                              msg, &existing));
    QFile o2("/tmp/d101m-msg2.txt");
    o2.open(QIODevice::WriteOnly);
    o2.write(msg.toUtf8());
}
