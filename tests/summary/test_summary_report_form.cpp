// The summary report window: its records in order, their looks, the copy of an amount and Escape.

#include "../ui/controls/ui_test_app.h"
#include "kit/window_kit.h"

#include "summary/summary_report_form.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// Feeds small XML reports to the summary report window and reads back the records it builds. The
// shared report has messages at two levels and records whose attributes are set, empty or absent,
// so one window shows how each case is read. Texts, fonts and colours are read before the window
// is shown, positions after it. Where a call opens a modal window, the handler that answers it is
// set up first, since control comes back only when that window closes.
const QString cRaport = QStringLiteral(
    "<RAPORT NAME=\"Rozliczenie małżonków razem\" SUMA=\"-1234,5\">"
    "<MESSAGES><MESSAGE TEXT=\"Zestawienie zawiera kwotę(-y) do zapłaty.\"/></MESSAGES>"
    "<FORMUL NAME=\"PIT-37 wspólny\"><RECORDS>"
    "<RECORDCURRENCY DESCRIPTION=\"Podatek do zapłaty: \" CURRENCY=\"1234,5\" FONTCOLOR=\"-1618884\" "
    "IMPORTANT=\"1\"/>"
    "<RECORDCURRENCY DESCRIPTION=\"Odliczone składki:\" CURRENCY=\"0\" IMPORTANT=\"\"/>"
    "<RECORDCURRENCY DESCRIPTION=\"Ulga &lt;a href=&quot;art27&quot;&gt;art. 27&lt;/a&gt;\" CURRENCY=\"12\"/>"
    "<RECORDTEXT TEXT=\"Pamiętaj o odliczeniu w przyszłym roku:\" BOLD=\"1\" ITALIC=\"\"/>"
    "</RECORDS><MESSAGES><MESSAGE TEXT=\"Uwaga do formularza\"/></MESSAGES></FORMUL>"
    "</RAPORT>");

// The application object is set up once before the first test, because Qt widgets cannot be
// created without one.
struct ReportForm : ::testing::Test {
    static void SetUpTestSuite() { EnsureTestApp(); }
    // Creates the folder on demand, since saving a picture does not create the folders of its
    // path; mkpath also succeeds when the folder exists.
    static QString Out() {
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/summary");
        QDir().mkpath(out);
        return out;
    }
};

} // namespace

TEST_F(ReportForm, RecordsComeTitleFirstThenTheReportsMessagesThenEachFormWithItsRecordsAndMessages) {
    TPodsumowanieRaportForm f(nullptr, cRaport);
    QStringList names;
    for (TRecordLabel* r : f.RecordLabelList())
        names << r->NodeName();
    // The report's message comes before the record of the MESSAGES element that holds it, while
    // the form's message adds a single record at the end, so the shared report gives nine records.
    EXPECT_EQ(names, (QStringList{"RAPORT", "MESSAGE", "MESSAGES", "FORMUL", "RECORDCURRENCY",
                                  "RECORDCURRENCY", "RECORDCURRENCY", "RECORDTEXT", "MESSAGE"}));
    const auto& r = f.RecordLabelList();
    EXPECT_EQ(r[0]->TextLabel()->Text(), QStringLiteral("Rozliczenie małżonków razem"));
    EXPECT_TRUE(r[0]->TextLabel()->font().bold());
    EXPECT_EQ(r[1]->TextLabel()->FontColor(), 0xFF0000FFu);
    EXPECT_TRUE(r[1]->TextLabel()->font().italic());
    // The report's own messages element gives an empty record; a form's header is a band.
    EXPECT_FALSE(r[2]->TextLabel());
    EXPECT_EQ(r[3]->BottomLine()->Kind(), TPodsumowanieAccentShape::akBand);
    EXPECT_EQ(r[3]->TextLabel()->Text(), QStringLiteral("PIT-37 wspólny"));

    // An amount: its colour from FONTCOLOR, bold when IMPORTANT, shown in the fixed format.
    EXPECT_EQ(r[4]->CurrencyLabel()->Text(), QStringLiteral("1234,50 zł"));
    // FONTCOLOR is a signed decimal; the cast wraps it modulo 2^32, so -1618884 is 4293348412, or
    // 0xFFE74C3C.
    EXPECT_EQ(r[4]->CurrencyLabel()->FontColor(), uint32_t(-1618884));
    EXPECT_EQ(r[4]->TextLabel()->FontColor(), uint32_t(-1618884));
    EXPECT_TRUE(r[4]->CurrencyLabel()->font().bold());
    // "0" greys both labels; an empty IMPORTANT is not bold; no FONTCOLOR is black.
    EXPECT_EQ(r[5]->CurrencyLabel()->FontColor(), 0xFF808080u);
    EXPECT_EQ(r[5]->TextLabel()->FontColor(), 0xFF808080u);
    EXPECT_FALSE(r[5]->CurrencyLabel()->font().bold());
    EXPECT_EQ(r[6]->CurrencyLabel()->FontColor(), 0xFF000000u);
    // The XML parser first turns the entities into a real link tag, then the label drops the tag
    // and keeps its inner text.
    EXPECT_EQ(r[6]->TextLabel()->Text(), QStringLiteral("Ulga art. 27"));
    EXPECT_TRUE(r[7]->TextLabel()->font().bold());
    EXPECT_FALSE(r[7]->TextLabel()->font().italic());

    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.grab().save(Out() + QStringLiteral("/report.png"));
    // The records stack in order, none over another.
    for (size_t i = 1; i < r.size(); ++i)
        EXPECT_GE(r[i]->y(), r[i - 1]->y() + r[i - 1]->height() - 1) << i;
}

TEST_F(ReportForm, AClickOnAnAmountCopiesItWithoutMinusOrCurrency) {
    struct TCase {
        QString Shown, Copied;
    };
    // The last case shows that the outer spaces go, the currency needs no space before it, and the
    // digits are not padded to two decimals.
    for (const TCase& c :
         {TCase{"-1234,50 zł", "1234,50"}, TCase{"12,00 zł", "12,00"}, TCase{" -0,5zł ", "0,5"}})
        EXPECT_EQ(TPodsumowanieRaportForm::CopyText(c.Shown), c.Copied) << c.Shown.toStdString();

    TPodsumowanieRaportForm f(
        nullptr, QStringLiteral("<RAPORT NAME=\"x\" SUMA=\"-5\"><FORMUL NAME=\"PIT-37\"><RECORDS>"
                                "<RECORDCURRENCY DESCRIPTION=\"Do zapłaty\" CURRENCY=\"-1234,5\"/>"
                                "</RECORDS></FORMUL></RAPORT>"));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The last record is the amount because this report has no messages after its form's records.
    uComponents::TLabel* amount = f.RecordLabelList().back()->CurrencyLabel();
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->Text(), QStringLiteral("-1234,50 zł"));
    QString box;
    WhenModal([&box](QWidget* m) {
        if (auto* b = dynamic_cast<TMessageBoxForm*>(m)) box = b->LabelText()->text();
        m->close();
    });
    // Clicked where the window's hit test sends a real click: the amount itself takes it.
    const QPoint at = amount->mapTo(&f, amount->rect().center());
    ASSERT_EQ(f.childAt(at), amount);
    QTest::mouseClick(amount, Qt::LeftButton, {}, amount->rect().center());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(box, QStringLiteral("\"1234,50\" skopiowano do schowka."));
}

TEST_F(ReportForm, EscapeAndTheCloseButtonCloseItAndABlankReportOpensNothing) {
    // A blank report would block here if it opened a window.
    bool opened = false;
    // Fires either inside a modal loop or in the wait below, so that wait must stay longer than
    // 300 ms; it also writes to a local variable and must run before the test ends.
    QTimer::singleShot(300, [&opened] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            opened = true;
            m->close();
        }
    });
    TPodsumowanieRaportForm::ShowRaport(nullptr, QStringLiteral("  \r\n"));
    QTest::qWait(350);
    EXPECT_FALSE(opened);

    // Each pass needs a fresh window, as the previous one was closed; both ways must end exec()
    // with the same result.
    for (int way = 0; way < 2; ++way) {
        TPodsumowanieRaportForm f(nullptr, cRaport);
        WhenModal([&f, way](QWidget*) {
            if (way == 0)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                QTest::mouseClick(f.CloseButton(), Qt::LeftButton, {}, f.CloseButton()->rect().center());
        });
        EXPECT_EQ(f.exec(), QDialog::Rejected) << way;
        EXPECT_FALSE(f.isVisible());
    }
}
