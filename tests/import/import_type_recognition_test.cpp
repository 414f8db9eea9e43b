/*
 * Checks that import data is given the right type number and, where it can be told, a year. The
 * argument may be a text, a file's path or the pseudo name of a handed-over buffer, and one
 * function tells these apart. Recognize presets the year before each call, so the cases also show
 * whether the year was written at all. The last tests cover the exported entry point and texts
 * around the size limit.
 */
#include "base/size_limit.h"
#include "import/import_type_recognition.h"
#include "import/ng_exports.h"
#include "import_samples.h"
#include "test_kit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using uRycoNGReader::RecognizeImportDataType;

namespace {

// A value outside the expected years. It tells a year that was never written from one written as
// 0, as for ROKROZLICZENIA="20x0".
constexpr quint16 Untouched = 7777;

struct TResult {
    int Type;
    int Year;
};

TResult Recognize(const QString& argument) {
    quint16 year = Untouched;
    const int type = RecognizeImportDataType(argument, year);
    return {type, year};
}

} // namespace

TEST(ImportTypeRecognition, TextsInTheOrderOfTheTests) {
    struct TCase {
        QString Text;
        int Type;
        int Year;
    };
    // Byte 0xFF reads as U+02D9 in Windows-1250, so these three characters are the container's
    // opening bytes as they appear in a text.
    const QString f3i = QString(3, QChar(0x02D9)) + QStringLiteral("F3I_V_1.0.0 X \n");
    // An unreadable year gives 0, while an absent one leaves the variable alone. For type 7 the
    // year is the end of DATE: 01012004 gives 2004. The pair of SYMBOL cases differs only in the
    // leading blank, without which the marker is not found.
    const TCase cases[] = {
        {QStringLiteral("XMLBufferStringPtr_12"), 1, Untouched},
        {QStringLiteral("RycoNGBufferStringPtr_5.RYCO2021NG"), 3, Untouched},
        {QStringLiteral("ziP\x01") + QStringLiteral("xyz"), 2, Untouched},
        {QStringLiteral("ziP\x02"), 0, Untouched},
        {f3i, 4, Untouched}, // given as text: no year
        {QStringLiteral("[rozliczenie]\nROK=2019"), 5, Untouched},
        {QStringLiteral("abc [Form:PIT37]"), 5, Untouched},
        {QStringLiteral("<?xml?><ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2020\">"), 1, 2020},
        {QStringLiteral("<rozliczenie version=\"0.4\">"), 1, Untouched},
        {QStringLiteral("<ROZLICZENIE ROKROZLICZENIA=\"20x0\">"), 1, 0},
        {QStringLiteral("[BEGINDATA]\n[Files]\nTyp=RYCO2018NG"), 3, 2018},
        {QStringLiteral("[BEGINDATA]\n[Files]"), 3, Untouched},
        {QStringLiteral(" SYMBOL=PIT5_15\n[FORM_1]\nDATE=01012004"), 7, 2004},
        {QStringLiteral(" SYMBOL=PIT5_15\n[FORM_1]"), 7, Untouched},
        {QStringLiteral("SYMBOL=PIT5_15\n[FORM_1]"), 0, Untouched}, // a marker at the very first character
        {QStringLiteral("zwykły tekst"), 0, Untouched},
        {QString(), 0, Untouched},
    };
    for (const TCase& c : cases) {
        const TResult r = Recognize(c.Text);
        EXPECT_EQ(r.Type, c.Type) << c.Text.toStdString();
        EXPECT_EQ(r.Year, c.Year) << c.Text.toStdString();
    }
}

TEST(ImportTypeRecognition, Files) {
    QTemporaryDir dir;
    const QByteArray container = import_samples::Container({QStringList{QStringLiteral("a")}});
    // A container file takes its year from the extension: RYCO2019NG gives 2019, while letters in
    // place of digits, or another extension, give 0. The same container given as text leaves the
    // year untouched.
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("dane.RYCO2019NG"), container)).Year, 2019);
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("dane.RYCO2019NG"), container)).Type, 4);
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("dane.RYCOxxxxNG"), container)).Year, 0);
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("dane.f3i"), container)).Year, 0);

    // A spreadsheet is recognised by its extension alone, without reading it.
    for (const char* name : {"a.xls", "b.XLSX", "c.Xlsm"})
        EXPECT_EQ(Recognize(WriteFile(dir, QString::fromLatin1(name), "")).Type, 6) << name;

    const QByteArray xml("<?xml version=\"1.0\"?>\n<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2021\">");
    // The extension does not decide here; the type and year come from the XML at the start of the
    // file.
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("a.RycoZub"), xml)).Type, 1);
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("a.RycoZub"), xml)).Year, 2021);
    // Only the first 1,000 bytes are looked at.
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("b.RycoZub"), QByteArray(1000, ' ') + xml)).Type, 0);
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("c.txt"), "[form:PIT37]\n")).Type, 5);
    EXPECT_EQ(Recognize(WriteFile(dir, QStringLiteral("d.RycoZub"), QByteArray("ziP\x01\x78\x9C", 6))).Type,
              2);
}

TEST(ImportTypeRecognition, Export) {
    const QString text = QStringLiteral("[BEGINDATA] RYCO2017");
    uint16_t year = 1;
    // The pointer leads into text's own buffer, so text has to live through the call. The cast
    // picks the exported overload that takes UTF-16.
    EXPECT_EQ(::RecognizeImportDataType(reinterpret_cast<const char16_t*>(text.utf16()), &year), 3);
    EXPECT_EQ(year, 2017);
    EXPECT_EQ(::RecognizeImportDataType(nullptr, nullptr), 0);
}

// A text over the settlement's size limit is typed by its beginning only: what lies beyond the limit is not
// looked at, and its reader refuses the whole.
TEST(ImportTypeRecognition, ATextOverTheSizeLimitIsTypedByItsBeginning) {
    // As long as the limit by itself, so adding any marker takes the text over it.
    const QString pad(RozliczenieSizeLimit, u' ');
    quint16 year = Untouched;
    EXPECT_EQ(RecognizeImportDataType(QStringLiteral("[FORM:PIT-37]") + pad, year), 5);
    EXPECT_EQ(RecognizeImportDataType(pad + QStringLiteral("[FORM:PIT-37]"), year), 0);
    // This text is short, and its marker after 1,000 blanks is still found: the 1,000-byte window
    // applies to files and not to texts.
    EXPECT_EQ(RecognizeImportDataType(pad.first(1000) + QStringLiteral("[FORM:PIT-37]"), year), 5);
}
