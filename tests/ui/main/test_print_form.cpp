// Printing and PDF on real settlements: the print entry and its choice of forms, the print window with its
// previews and options, the PDF export and the printer output read back with QPdfDocument.
#include "main_form_fixture.h"

#include "check_test_helpers.h"
#include "print_test_helpers.h"

#include "services/efiling/send_to_edeklaracje.h"
#include "settlement/value_text.h"
#include "transfer/year/transfer_exports.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/svg_classes.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/main/formul_to_print_form.h"
#include "ui/main/print_form.h"
#include "ui/main/zakonczenie_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

using uMainForm::TMainForm;
namespace test_print_form {

using namespace check_test_helpers;
using namespace print_test_helpers;

namespace test_print_form {

const QString cTyped = QStringLiteral("12345,67");

QString PicturesDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/print");
    QDir().mkpath(out);
    return out;
}

void Grab(QWidget* W, const QString& Name) {
    W->grab().save(PicturesDir() + u'/' + Name + QStringLiteral(".png"));
}

QString DigitsOf(const QString& Text) {
    QString d;
    for (QChar c : Text)
        if (c.isDigit()) d += c;
    return d;
}

struct PrintTest : OpenSettlementTest {
    void SetUp() override {
        OpenSettlementTest::SetUp();
        oldHome = qgetenv("HOME");
        // The documents folder of this test's own home.
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        QDir().mkpath(dir.filePath(QStringLiteral("home/Documents")));
        platform::ShellServices().ShowFileInFolder = [this](const QString& F) {
            shown << F;
            return true;
        };
    }
    void TearDown() override {
        TPrintForm::PrintDialogHook() = nullptr;
        qputenv("HOME", oldHome);
        OpenSettlementTest::TearDown();
    }
    QString Documents() const { return dir.filePath(QStringLiteral("home/Documents")); }
    // A PIT-37 with its PIT/O, an amount typed into the return, saved under r.xml.
    void OpenPIT37WithPITO() {
        Open(1);
        pit37 = Add(PIT37);
        FillReturn(pit37, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
        pito = AddAnnex(pit37, PITO);
        ASSERT_TRUE(pito);
        ASSERT_TRUE(
            SetItemValueFromText(BoxOf(pit37->DataTransferForm(), QStringLiteral("48")).Get(), cTyped));
        R->Calculate();
        W->FormulTreeUpdate();
        MarkSaved();
    }
    // The print window of the window's settlement, as "Dalej>" opens it, handed to Act.
    void WithPrintWindow(const std::function<void(TPrintForm*)>& Act, TRozliczenie* Rozliczenie = nullptr) {
        bool acted = false;
        TModalDriver driver([&](QWidget* m) {
            if (auto* p = dynamic_cast<TPrintForm*>(m)) {
                acted = true;
                Act(p);
            } else if (!BoxText(m).isEmpty()) {
                texts << BoxText(m);
                ClickButton(m, answers.isEmpty() ? QStringLiteral("Zamknij") : answers.takeFirst());
            } else {
                m->close();
            }
        });
        TPrintForm::ShowPrintForm(W, Rozliczenie ? Rozliczenie : R);
        EXPECT_TRUE(acted);
    }
    QByteArray oldHome;
    QStringList shown, texts, answers;
    TPITFormul* pit37 = nullptr;
    TPITFormul* pito = nullptr;
};

// "Drukuj" from the closing page lists both forms ticked; "Dalej>" opens a tab per form with its previews;
// "Zapisz do PDF" writes <Documents>/r.PDF on a worker under the counting overlay and shows it.
TEST_F(PrintTest, ThePrintEntryToAPDFReadBack) {
    OpenPIT37WithPITO();
    QTest::mouseClick(W->TabItem(3), Qt::LeftButton);
    QStringList overlay;
    int dialogRows = 0;
    bool allTicked = true;
    TModalDriver driver([&](QWidget* m) {
        if (auto* d = dynamic_cast<TFormulToPrintForm*>(m)) {
            dialogRows = int(d->PrintFormulListBox()->Rows().size());
            for (auto* r : d->PrintFormulListBox()->Rows())
                allTicked = allTicked && r->CheckBox()->isChecked();
            Grab(d, QStringLiteral("choice"));
            QTest::mouseClick(d->PrintButton(), Qt::LeftButton);
        } else if (auto* p = dynamic_cast<TPrintForm*>(m)) {
            (void)QTest::qWaitFor([&] { return p->Tabs().size() == 2u; });
            EXPECT_EQ(p->Tabs().size(), 2u);
            for (int i = 0; i < p->TabControl()->count(); ++i) {
                p->TabControl()->setCurrentIndex(i);
                auto* tab = p->Tabs()[size_t(i)];
                EXPECT_TRUE(QTest::qWaitFor([&] { return !tab->Preview().isNull(); }, 5000)) << i;
                EXPECT_TRUE(tab->PrintBackground()->isVisible());
                EXPECT_FALSE(tab->Prev()->isVisible());
                EXPECT_TRUE(tab->Next()->isVisible());
                Grab(p, QStringLiteral("tab%1").arg(i + 1));
            }
            // The overlay's counter, sampled while the worker draws.
            auto* sample = new QTimer(p);
            QObject::connect(sample, &QTimer::timeout, [p, &overlay] {
                if (!p->LockInterfaceLabel()) return;
                const QString t = p->LockInterfaceLabel()->text();
                if (overlay.isEmpty() || overlay.last() != t) {
                    if (overlay.isEmpty()) Grab(p, QStringLiteral("overlay"));
                    overlay << t;
                }
            });
            sample->start(1);
            QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
        } else {
            texts << BoxText(m);
            ClickButton(m, QStringLiteral("Nie"));
        }
    });
    QWidget* button = W->findChild<QWidget*>(QStringLiteral("btnPrintRozliczenie"));
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(dialogRows, 2);
    EXPECT_TRUE(allTicked);
    const QString pdf = Documents() + QStringLiteral("/r.PDF");
    EXPECT_EQ(shown, QStringList{pdf}) << Joined(texts);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const TPdfRead read = ReadPdf(pdf);
    ASSERT_EQ(read.Pages, 11); // five pages of the PIT-37, six of the PIT/O
    for (const QSizeF& s : read.Sizes) {
        // 3080 by 4356 pixels at 300 dpi, in whole points.
        EXPECT_NEAR(s.width(), 739.2, 1.0);
        EXPECT_NEAR(s.height(), 1045.44, 1.0);
    }
    EXPECT_TRUE(DigitsOf(read.Texts.join(u' ')).contains(QStringLiteral("1234567")));
    // The settlement's name goes out with the file, not the folder it is kept in.
    EXPECT_EQ(read.Title, QStringLiteral("r"));
    EXPECT_TRUE(overlay.contains(QStringLiteral("Drukowanie strony 1/11")))
        << overlay.join(u'|').toStdString();
    EXPECT_TRUE(overlay.contains(QStringLiteral("Drukowanie strony 11/11")))
        << overlay.join(u'|').toStdString();
}

// Two tabs with two and three ticked pages: five A4 pages through the print dialog, in tab order.
TEST_F(PrintTest, PrinterOutputSendsTheTickedPagesInTabOrder) {
    OpenPIT37WithPITO();
    const QString out = dir.filePath(QStringLiteral("printer.pdf"));
    int dialogs = 0;
    TPrintForm::PrintDialogHook() = [&](QPrinter& P, QWidget*) {
        ++dialogs;
        P.setOutputFormat(QPrinter::PdfFormat);
        P.setOutputFileName(out);
        P.setPageSize(QPageSize(QPageSize::A4));
        P.setResolution(600);
        return true;
    };
    bool printed = false;
    WithPrintWindow([&](TPrintForm* p) {
        auto tabs = p->Tabs();
        ASSERT_EQ(tabs.size(), 2u);
        for (size_t i = 2; i < tabs[0]->PagesToPrintArray().size(); ++i)
            tabs[0]->PagesToPrintArray()[i]->setChecked(false);
        for (size_t i = 4; i < tabs[1]->PagesToPrintArray().size(); ++i)
            tabs[1]->PagesToPrintArray()[i]->setChecked(false);
        tabs[1]->PagesToPrintArray()[1]->setChecked(false);
        EXPECT_EQ(p->PagesToPrintCount(), 5);
        QTest::mouseClick(p->PrintButton(), Qt::LeftButton);
        printed = p->Printed();
    });
    EXPECT_TRUE(printed);
    EXPECT_EQ(dialogs, 1);
    const TPdfRead read = ReadPdf(out);
    ASSERT_EQ(read.Pages, 5);
    for (const QSizeF& s : read.Sizes) {
        EXPECT_NEAR(s.width(), 595.0, 1.0);
        EXPECT_NEAR(s.height(), 842.0, 1.0);
    }
    // The typed amount stands on the return's first pages, which come first.
    EXPECT_TRUE(DigitsOf(read.Texts[0] + read.Texts[1]).contains(QStringLiteral("1234567")));
}

TEST(PrintGeometry, PagesOnPrinterAndPDF) {
    const struct {
        QSize Bitmap, Page;
        QRect Expected;
    } printer[] = {
        {{2800, 3960}, {4960, 7016}, QRect(QPoint(150, 213), QPoint(4810, 6803) - QPoint(1, 1))},
        // Too tall for the width's scale: the height decides.
        {{2800, 6000}, {4960, 7016}, QRect(QPoint(913, 150), QPoint(4047, 6866) - QPoint(1, 1))},
    };
    for (const auto& c : printer)
        EXPECT_EQ(TPrintForm::PrinterPageRect(c.Bitmap, c.Page), c.Expected) << c.Bitmap.height();
    EXPECT_EQ(TPrintForm::PDFPageOffset({2800, 3960}, 0.9), QPoint(140, 198));
    EXPECT_EQ(TPrintForm::PDFPageOffset({3050, 4314}, 1.0), QPoint(0, 0));
}

TEST_F(PrintTest, PDFFileNames) {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const struct {
        const char* Name;
        const char* File;
    } cases[] = {
        {"/tmp/x/Kowalski Jan.RycoZub", "Kowalski Jan.PDF"},
        {"PIT-37 Jan: Kowalski?", "PIT-37 Jan Kowalski.PDF"},
        {"a*b\"c<d>e|f\\g", "abcdefg.PDF"},
        {"::??", "Rozliczenie.PDF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPrintForm::PDFFileName(QString::fromUtf8(c.Name)), docs + u'/' + QString::fromUtf8(c.File))
            << c.Name;
}

// The choice of forms: ticks set the marks, "Dalej>" follows them, input-only forms are left out.
TEST_F(PrintTest, TheChoiceOfForms) {
    OpenPIT37WithPITO();
    Add(PIT11_28);
    MarkSaved();
    R->SetAllFormulToPrint();
    TFormulToPrintForm d(W);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const auto rows = d.PrintFormulListBox()->Rows();
    ASSERT_EQ(rows.size(), 2u); // the PIT-11 is not listed
    EXPECT_EQ(rows[0]->PITFormul(), pit37);
    EXPECT_EQ(rows[1]->PITFormul(), pito);
    EXPECT_TRUE(d.PrintButton()->isEnabled());
    // Clearing the return leaves its annex; clearing both disables "Dalej>".
    QTest::mouseClick(rows[0]->CheckBox(), Qt::LeftButton, {}, QPoint(6, rows[0]->CheckBox()->height() / 2));
    EXPECT_FALSE(pit37->PrintFormul());
    EXPECT_TRUE(pito->PrintFormul());
    EXPECT_TRUE(d.PrintButton()->isEnabled());
    QTest::mouseClick(rows[1]->CheckBox(), Qt::LeftButton, {}, QPoint(6, rows[1]->CheckBox()->height() / 2));
    EXPECT_FALSE(d.PrintButton()->isEnabled());
    QTest::mouseClick(d.SelectAllButton(), Qt::LeftButton);
    EXPECT_TRUE(pit37->PrintFormul() && pito->PrintFormul());
    EXPECT_TRUE(d.PrintButton()->isEnabled());
    // The check box keeps its setting at once.
    QTest::mouseClick(d.DontShowCheckBox(), Qt::LeftButton, {},
                      QPoint(6, d.DontShowCheckBox()->height() / 2));
    EXPECT_TRUE(Core->SettingsModule()->GetDontShowPrintMode());
    QTest::mouseClick(d.DontShowCheckBox(), Qt::LeftButton, {},
                      QPoint(6, d.DontShowCheckBox()->height() / 2));
    EXPECT_FALSE(Core->SettingsModule()->GetDontShowPrintMode());
    // With nothing ticked, Enter still goes on: the print window has no tab and refuses to print.
    QTest::mouseClick(rows[0]->CheckBox(), Qt::LeftButton, {}, QPoint(6, rows[0]->CheckBox()->height() / 2));
    QTest::mouseClick(rows[1]->CheckBox(), Qt::LeftButton, {}, QPoint(6, rows[1]->CheckBox()->height() / 2));
    int tabs = -1;
    bool printEnabled = true, pdfEnabled = false;
    TModalDriver driver([&](QWidget* m) {
        if (auto* p = dynamic_cast<TPrintForm*>(m)) {
            tabs = p->TabControl()->count();
            printEnabled = p->PrintButton()->isEnabled();
            pdfEnabled = p->CreatePDFButton()->isEnabled();
            QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
            QTest::keyClick(p, Qt::Key_Escape);
        } else {
            texts << BoxText(m);
            ClickButton(m, QStringLiteral("Zamknij"));
        }
    });
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(tabs, 0);
    EXPECT_FALSE(printEnabled);
    EXPECT_TRUE(pdfEnabled);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Brak stron do wydruku.")});
    EXPECT_EQ(Core->SettingsModule()->GetPrintMode(), 1);
    EXPECT_FALSE(d.isVisible());
}

// With the dialog switched off "Drukuj" opens the print window at once, with every printable form (the
// command marks them all first).
TEST_F(PrintTest, DontShowPrintModeGoesStraightToThePrintWindow) {
    OpenPIT37WithPITO();
    Core->SettingsModule()->SetDontShowPrintMode(true);
    Core->SettingsModule()->Save();
    pito->SetPrintFormul(false);
    QStringList captions;
    bool dialog = false;
    TModalDriver driver([&](QWidget* m) {
        if (auto* p = dynamic_cast<TPrintForm*>(m)) {
            for (int i = 0; i < p->TabControl()->count(); ++i)
                captions << p->TabControl()->tabText(i);
            p->reject();
        } else if (dynamic_cast<TFormulToPrintForm*>(m)) {
            dialog = true;
            m->close();
        } else {
            ClickButton(m, QStringLiteral("Nie"));
        }
    });
    W->Drukuj();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(captions, (QStringList{pit37->FormulName().Caption, pito->FormulName().Caption}));
}

// An existing PDF: "Anuluj", or the question closed without a button, writes nothing, shows nothing and
// ends the output as done (the window closes); "Zastąp" writes the new one.
TEST_F(PrintTest, OverwriteQuestion) {
    OpenPIT37WithPITO();
    const QString pdf = Documents() + QStringLiteral("/r.PDF");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const QString question =
        QStringLiteral("Plik \"%1\" już istnieje. Czy zastąpić nowym plikiem PDF?").arg(pdf);
    for (const QString& answer : {QStringLiteral("Anuluj"), QString()}) {
        texts.clear();
        answers = QStringList{answer};
        bool openAfter = true, printed = false;
        WithPrintWindow([&](TPrintForm* p) {
            QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
            openAfter = p->isVisible();
            printed = p->Printed();
            if (openAfter) p->reject();
        });
        EXPECT_EQ(texts, QStringList{question}) << answer.toStdString();
        EXPECT_FALSE(openAfter) << answer.toStdString();
        EXPECT_TRUE(printed) << answer.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old")) << answer.toStdString();
        EXPECT_TRUE(shown.isEmpty()) << answer.toStdString();
    }
    texts.clear();
    answers = QStringList{QStringLiteral("Zastąp")};
    bool printed = false;
    WithPrintWindow([&](TPrintForm* p) {
        QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
        printed = p->Printed();
        if (p->isVisible()) p->reject();
    });
    EXPECT_EQ(texts, QStringList{question});
    EXPECT_TRUE(printed);
    EXPECT_EQ(ReadPdf(pdf).Pages, 11);
    EXPECT_EQ(shown, QStringList{pdf});
}

// The drawing's captions land in the PDF as text, not as outlines of their letters: the file stays small and
// its words can be searched; the values stay over them.
TEST_F(PrintTest, PDFCaptionsAreText) {
    OpenPIT37WithPITO();
    const QString pdf = Documents() + QStringLiteral("/r.PDF");
    WithPrintWindow([&](TPrintForm* p) { QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton); });
    const TPdfRead read = ReadPdf(pdf);
    ASSERT_GE(read.Pages, 2);
    // The form's title and its page counter are captions of the drawing, not values.
    EXPECT_TRUE(read.Texts[0].contains(QStringLiteral("PIT-37"))) << read.Texts[0].toStdString();
    EXPECT_TRUE(read.Texts[1].contains(QStringLiteral("Strona 2/"))) << read.Texts[1].toStdString();
    EXPECT_TRUE(DigitsOf(read.Texts.join(u' ')).contains(QStringLiteral("1234567")));
    EXPECT_LT(QFileInfo(pdf).size(), 1000 * 1000);
}

// A page that cannot be drawn stops the export: no file is left and the error follows the prefix.
TEST_F(PrintTest, AFailingPageLeavesNoPDF) {
    OpenPIT37WithPITO();
    // The third ticked page (the PIT-37's third) gets a broken drawing.
    TFormularzPDF* source =
        GetFormularzPDF(W->RozliczenieCore()->ActiveCalcModule(), pit37->FormulName().Symbol);
    ASSERT_TRUE(source && source->IsSVG());
    TSVGInfoRecord& info = source->SVGImageArray()[2].Info;
    const TSVGInfoRecord saved = info;
    QDir().mkpath(dir.filePath(QStringLiteral("broken")));
    {
        QFile f(dir.filePath(QStringLiteral("broken/")) + info.IDName + QStringLiteral(".svg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns='http://www.w3.org/2000/svg'><g id='bg'><rect</svg>");
    }
    info.FFilePath = dir.filePath(QStringLiteral("broken/"));
    bool printed = true;
    WithPrintWindow([&](TPrintForm* p) {
        QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
        printed = p->Printed();
        p->reject();
    });
    info = saved;
    EXPECT_FALSE(printed);
    EXPECT_FALSE(QFileInfo::exists(Documents() + QStringLiteral("/r.PDF")));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0],
              QStringLiteral("Wystąpił błąd podczas drukowania: Błąd tworzenia mapy bitowej strony 3"));
    EXPECT_TRUE(shown.isEmpty());
}

// Where the file manager cannot show the written file, a message says where it went; the file is whole.
TEST_F(PrintTest, APDFThatCannotBeShownInItsFolderIsNamedInAMessage) {
    OpenPIT37WithPITO();
    platform::ShellServices().ShowFileInFolder = [this](const QString& F) {
        shown << F;
        return false;
    };
    const QString pdf = Documents() + QStringLiteral("/r.PDF");
    WithPrintWindow([&](TPrintForm* p) { QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton); });
    EXPECT_EQ(shown, QStringList{pdf});
    EXPECT_EQ(texts,
              QStringList{QStringLiteral("Plik PDF zapisano jako:\n%1\n\nNie udało się otworzyć folderu z "
                                         "tym plikiem w menedżerze plików.")
                              .arg(pdf)});
    EXPECT_EQ(ReadPdf(pdf).Pages, 11);
}

// A PIT-OP statement prints the organisation's name kept beside its KRS number.
TEST_F(PrintTest, APITOPStatementPrintsTheOrganisationsName) {
    Open(1);
    TPITFormul* op = Add(PITOP);
    ASSERT_TRUE(op);
    IDataTransferForm* d = op->DataTransferForm();
    for (const auto& [nr, text] :
         std::initializer_list<std::pair<const char*, QString>>{{"1", QStringLiteral("5260250274")},
                                                                {"6", QStringLiteral("Kowalski")},
                                                                {"7", QStringLiteral("Jan")},
                                                                {"9", QStringLiteral("0000012345")}})
        EXPECT_TRUE(SetItemValueFromText(d->FindItem(QLatin1String(nr)).Get(), text)) << nr;
    // 9a, the name, is the KRS box's sub-box.
    TIntfPtr<IDataTransferItem> name = d->FindItem(QStringLiteral("9"))->GetSubField(0);
    ASSERT_TRUE(name);
    ASSERT_EQ(name->GetUserSymbol(), QStringLiteral("9a"));
    EXPECT_TRUE(SetItemValueFromText(name.Get(), QStringLiteral("Fundacja Dobra Warszawa")));
    R->Calculate();
    W->FormulTreeUpdate();
    MarkSaved();
    WithPrintWindow([&](TPrintForm* p) { QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton); });
    const TPdfRead read = ReadPdf(Documents() + QStringLiteral("/r.PDF"));
    ASSERT_EQ(read.Pages, 1);
    const QString text = read.Texts.join(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Nazwa organizacji"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FUNDACJA DOBRA WARSZAWA"), Qt::CaseInsensitive))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0000012345"))) << text.toStdString();
}

// The tab's options go with its renderings only: the shared page source and the page views keep theirs.
TEST_F(PrintTest, OptionsStayInTheTab) {
    OpenPIT37WithPITO();
    TFormularzPDF* source =
        GetFormularzPDF(W->RozliczenieCore()->ActiveCalcModule(), pit37->FormulName().Symbol);
    ASSERT_TRUE(source);
    const QString layers = source->SVGImageArray()[0].SVGImage->GetLayers();
    const bool black = source->IsBlackDataColorPrint();
    WithPrintWindow([&](TPrintForm* p) {
        TPITTabItem2* tab = p->Tabs()[0];
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tab->Preview().isNull(); }, 5000));
        const QImage with = tab->Preview();
        QTest::mouseClick(tab->PrintBackground(), Qt::LeftButton, {},
                          QPoint(6, tab->PrintBackground()->height() / 2));
        EXPECT_EQ(tab->Layers(), TSVGImageRecord::PrintLayers(false));
        EXPECT_NE(tab->Preview(), with); // drawn again at once, without its background
        Grab(p, QStringLiteral("without-background"));
        // Page navigation: forward shows the back button; on the last page the forward one goes.
        QTest::mouseClick(tab->Next(), Qt::LeftButton);
        EXPECT_EQ(tab->Page(), 2);
        EXPECT_TRUE(tab->Prev()->isVisible());
        while (tab->Page() < tab->PageCount())
            QTest::mouseClick(tab->Next(), Qt::LeftButton);
        EXPECT_FALSE(tab->Next()->isVisible());
        QTest::mouseClick(tab->Prev(), Qt::LeftButton);
        EXPECT_EQ(tab->Page(), tab->PageCount() - 1);
        EXPECT_EQ(source->SVGImageArray()[0].SVGImage->GetLayers(), layers);
        p->reject();
    });
    EXPECT_EQ(source->SVGImageArray()[0].SVGImage->GetLayers(), layers);
    EXPECT_EQ(source->IsBlackDataColorPrint(), black);
}

// A receipt attached to the spouse's PIT-37 prints on a tab of its own, captioned after its form.
TEST_F(PrintTest, AReceiptTabIsCaptionedAfterItsForm) {
    Open(4);
    TPITFormul* spouse = Add(PIT37, kogo_malzonka);
    TFormulCollection* upos = TZakonczenieTable::UPOCollectionOf(spouse);
    ASSERT_TRUE(upos);
    TPITFormul* upo = upos->AddExternal(kogo_malzonka);
    ASSERT_TRUE(upo);
    MarkSaved();
    R->SetAllFormulToPrint();
    QStringList captions;
    WithPrintWindow([&](TPrintForm* p) {
        for (int i = 0; i < p->TabControl()->count(); ++i)
            captions << p->TabControl()->tabText(i);
        p->reject();
    });
    EXPECT_TRUE(captions.contains(QStringLiteral("UPO do ") + spouse->FormulName().Caption +
                                  QStringLiteral(" małżonka")))
        << captions.join(u'|').toStdString();
}

// A sent return's receipt has pages of its own: its tab offers them, and the PDF of that tab alone carries
// the reference number as text.
TEST_F(PrintTest, ASentReturnsReceiptPrintsWithItsReferenceNumber) {
    Open(1);
    pit37 = Add(PIT37);
    FillReturn(pit37, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
    pit37->SeteDekNrRef(QStringLiteral("REF-2023-0042")); // sent under the receipt's reference
    TFormulCollection* upos = TZakonczenieTable::UPOCollectionOf(pit37);
    ASSERT_TRUE(upos);
    TPITFormul* upo = upos->AddExternal(kogo_podatnika);
    ASSERT_TRUE(upo);
    TEFilingHooks hooks;
    hooks.FillUPOFields = [](QStringList& Lines, const QString&, const QString&, const QString&) {
        Lines << QStringLiteral("2=REF-2023-0042") << QStringLiteral("24=PIT-37");
        return true;
    };
    SetEFilingHooks(hooks);
    upo->DataTransferForm()
        ->FindItem(QStringLiteral("UPOData"))
        ->SetAsString(QStringLiteral("Type=1\r\nStates=200\r\nzip=0\r\nData=") +
                      QString::fromLatin1(QByteArray("\"XML=<a/>,UPO=<b/>\"").toHex().toUpper()) +
                      QStringLiteral("\r\n"));
    R->Calculate();
    RejestrujEFiling();
    ASSERT_EQ(upo->DataTransferForm()->FindItem(2)->GetAsString(), QStringLiteral("REF-2023-0042"));
    MarkSaved();
    R->SetAllFormulToPrint();
    const QString caption = QStringLiteral("UPO do ") + pit37->FormulName().Caption +
                            QStringLiteral(" podatnika, nr ref. REF-2023-0042");
    int receiptPages = 0;
    bool printed = false;
    WithPrintWindow([&](TPrintForm* p) {
        int receipt = -1;
        for (int i = 0; i < p->TabControl()->count(); ++i)
            if (p->TabControl()->tabText(i) == caption) receipt = i;
        ASSERT_GE(receipt, 0);
        auto* tab = p->Tabs()[size_t(receipt)];
        receiptPages = int(tab->PagesToPrintArray().size());
        p->TabControl()->setCurrentIndex(receipt);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tab->Preview().isNull(); }, 5000));
        Grab(p, QStringLiteral("receipt"));
        for (size_t t = 0; t < p->Tabs().size(); ++t)
            if (int(t) != receipt)
                for (QCheckBox* c : p->Tabs()[t]->PagesToPrintArray())
                    c->setChecked(false);
        EXPECT_EQ(p->PagesToPrintCount(), receiptPages);
        QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
        printed = p->Printed();
    });
    EXPECT_GE(receiptPages, 1);
    EXPECT_TRUE(printed) << Joined(texts);
    const TPdfRead read = ReadPdf(Documents() + QStringLiteral("/r.PDF"));
    EXPECT_EQ(read.Pages, receiptPages);
    EXPECT_TRUE(read.Texts.join(u' ').contains(QStringLiteral("REF-2023-0042")))
        << read.Texts.join(u'|').toStdString();
}

// One receipt printed from a settlement of its own: the window's file stays; unsaved, declining prints
// nothing.
TEST_F(PrintTest, ShowUPOPrintUsesASettlementOfItsOwn) {
    OpenPIT37WithPITO();
    const QString file = W->CurrentFileName();
    QStringList captions;
    TModalDriver driver([&](QWidget* m) {
        if (auto* d = dynamic_cast<TFormulToPrintForm*>(m)) {
            EXPECT_NE(d->Rozliczenie(), R);
            captions << QString::number(d->PrintFormulListBox()->Rows().size());
            QTest::mouseClick(d->PrintButton(), Qt::LeftButton);
        } else if (auto* p = dynamic_cast<TPrintForm*>(m)) {
            for (int i = 0; i < p->TabControl()->count(); ++i)
                captions << p->TabControl()->tabText(i);
            p->reject();
        } else {
            texts << BoxText(m);
            ClickButton(m, QStringLiteral("Anuluj"));
        }
    });
    EXPECT_FALSE(TPrintForm::ShowUPOPrint(W, QStringLiteral("1=1234567890\n")));
    EXPECT_EQ(captions.size(), 2) << captions.join(u'|').toStdString();
    EXPECT_EQ(W->RozliczenieCore()->Rozliczenie(), R);
    EXPECT_EQ(W->CurrentFileName(), file);
    EXPECT_TRUE(texts.isEmpty());
    // Modified: the save question comes first, and declining it prints nothing.
    ASSERT_TRUE(SetItemValueFromText(BoxOf(pit37->DataTransferForm(), QStringLiteral("48")).Get(),
                                     QStringLiteral("1,00")));
    R->Calculate();
    ASSERT_TRUE(R->Modified());
    captions.clear();
    EXPECT_FALSE(TPrintForm::ShowUPOPrint(W, QString()));
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_EQ(texts, QStringList{QStringLiteral(
                         "Wykonywana czynność wymaga zapisania rozliczenia.\r\n\r\nCzy zapisać?")});
}

// While a twenty-six-page export runs, the window's loop keeps turning: a timer fires between the pages and
// the window refuses to close.
TEST_F(PrintTest, ATwentySixPageExportKeepsTheLoopTurning) {
    OpenPIT37WithPITO();
    TPITFormul* pit36 = Add(PIT36);
    ASSERT_TRUE(pit36);
    AddAnnex(pit37, PITO);
    MarkSaved();
    int ticks = 0, ticksWhenOne = -1, ticksWhenLast = -1;
    bool closedWhilePrinting = false;
    WithPrintWindow([&](TPrintForm* p) {
        EXPECT_EQ(p->PagesToPrintCount(), 29);
        p->Tabs()[0]->PagesToPrintArray()[4]->setChecked(false);
        p->Tabs()[0]->PagesToPrintArray()[3]->setChecked(false);
        p->Tabs()[1]->PagesToPrintArray()[3]->setChecked(false);
        ASSERT_EQ(p->PagesToPrintCount(), 26);
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            if (!p->LockInterfaceLabel()) return;
            const QString t = p->LockInterfaceLabel()->text();
            if (t == QStringLiteral("Drukowanie strony 1/26") && ticksWhenOne < 0) {
                ticksWhenOne = ticks;
                p->close();
                QTest::keyClick(p, Qt::Key_Escape);
                closedWhilePrinting = !p->isVisible();
            }
            if (t == QStringLiteral("Drukowanie strony 26/26") && ticksWhenLast < 0) ticksWhenLast = ticks;
        });
        tick.start(1);
        QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
    });
    EXPECT_GE(ticksWhenOne, 1);
    EXPECT_GT(ticksWhenLast, ticksWhenOne + 5);
    EXPECT_FALSE(closedWhilePrinting);
    EXPECT_EQ(ReadPdf(Documents() + QStringLiteral("/r.PDF")).Pages, 26);
}

} // namespace test_print_form

} // namespace test_print_form
