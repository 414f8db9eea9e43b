// The form preview over a window: a PIT-37 of the year's module (thumbnail, then the sharp page), a PDF
// form with help texts of a fixture module, the failures that free it at once, and the did-you-know
// pictures from a fixture resource file.
#include "base/child_of.h"
#include "kit/window_kit.h"
#include "page_view_harness.h"

#include "ui/controls/message_box.h"
#include "ui/formview/czy_wiesz_ze_images.h"
#include "ui/formview/formul_preview.h"
#include "ui/formview/render_thread.h"

#include "app/calc_module_ng2022.h"
#include "calc/framework/settlement_structure.h"
#include "import/ng_exports.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QResource>
#include <QWheelEvent>

namespace test_formul_preview {

using namespace page_view_harness;

namespace test_formul_preview {

// The help text the fixture module answers: two tables of forms, the second with a footnote of its own.
QString GHelp;

// Ignores its inputs and converts GHelp at the moment of the call, so a test has to fill GHelp
// before its preview asks for the help texts.
void FixtureHelp(const char16_t*, const char16_t*, char16_t** Html, void*) {
    *Html = ng_exports::ToUtf16(GHelp);
}

// The year's module reading its resources from a folder, with the fixture help texts.
class TFolderModule : public TCalcModuleNG2022 {
public:
    // The tests put plain files without an extension into Root, each named after the resource it
    // provides, such as P37_29_CIF.
    explicit TFolderModule(const QString& Root) { FModule.Root = Root; }
    // Hands out a pointer to the module's own member. A structure whose ResourceHandle is set from
    // it must not be used after the module is gone, which is why the tests declare the module
    // before the window and the structure.
    const TResourceModule* GetResourceHandle() const override { return &FModule; }
    // The base binds first, so the fixture's function is the pointer that remains, whatever the
    // base has put there.
    void BindExports() override {
        TCalcModuleNG2022::BindExports();
        FGetPlikiPomocy = &FixtureHelp;
    }

private:
    TResourceModule FModule;
};

// A window of its own on the folder module.
class TFolderWindow : public TMainFormInternal {
public:
    // The core has to exist before a module can be made active on it. The module is passed as a
    // plain pointer to a local of the test, so it must outlive the window. The 1000 x 800 size is
    // what the page placement in the PDF test is worked out from.
    explicit TFolderWindow(TCalcModuleNG* Module) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Module);
        resize(1000, 800);
    }
};

// Three entries for three outcomes: P37_29 gets a PDF and a usable layout text, ZERO_1 gets a
// layout text with a page width of 0, and BRAK_1 gets no resource at all. The symbols must match
// the file names the tests write.
const char* const FixtureStructure = R"(<?xml version="1.0" encoding="UTF-8"?>
<Structure>
  <FormulGroups><FormulGroup ID="1" Title="Formularze wyjściowe"/></FormulGroups>
  <FormulTypes>
    <FormulType Symbol="P37_29" Title="PIT-37" OldPrintSymbol="pit37_29" FormulGroup="1" MenuShortDescription="Zeznanie"/>
    <FormulType Symbol="BRAK_1" Title="PIT-BRAK" OldPrintSymbol="brak_1" FormulGroup="1" MenuShortDescription="Brak"/>
    <FormulType Symbol="ZERO_1" Title="PIT-ZERO" OldPrintSymbol="zero_1" FormulGroup="1" MenuShortDescription="Zero"/>
  </FormulTypes>
  <Rozliczenie RodzajRozliczenia="1">
    <Formul Type="P37_29" MaxCount="1" PodatnikEnabled="true"/>
    <Formul Type="BRAK_1" MaxCount="1" PodatnikEnabled="true"/>
    <Formul Type="ZERO_1" MaxCount="1" PodatnikEnabled="true"/>
  </Rozliczenie>
</Structure>)";

// Returns the first entry whose type matches exactly, or null if there is none. The pointer is the
// list's own entry, so the structure has to stay alive as long as a preview works with it.
TXMLFormul* Entry(TXMLRozliczenie* S, const QString& Type) {
    for (TXMLFormul* f : S->FFormulList)
        if (f->FType == Type) return f;
    return nullptr;
}

// A PDF of two pages.
void WritePDF(const QString& FileName) {
    QPdfWriter w(FileName);
    w.setPageSize(QPageSize(QPageSize::A4));
    // Declared after the writer and therefore destroyed before it: the painting ends while its
    // device still exists, and the file is complete when the function returns.
    QPainter p(&w);
    p.drawText(QPointF(100, 100), QStringLiteral("strona 1"));
    w.newPage();
    p.drawText(QPointF(100, 100), QStringLiteral("strona 2"));
}

// The ASSERT leaves only this helper, not the test that called it; a file that can't be opened is
// reported here and the test runs on.
void WriteText(const QString& FileName, const QByteArray& Text) {
    QFile f(FileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Text);
}

// The animation's clock, moved by hand.
struct TClock {
    // Milliseconds since the start, as an absolute value: StepTo 100 followed by StepTo 500 means
    // 500, not 600.
    qint64 Now = 0;
    // The lambda keeps the clock's address, so the clock must stay where it is for as long as the
    // animation may read it. The tests bind before Show so that the growth is timed by this clock
    // from its start.
    void Bind(TAnimatedFloat* A) {
        A->Elapsed = [this] { return Now; };
    }
    // The time is set before Step, since Step reads it through Elapsed. Everything the animation
    // does at that moment, its end included, has happened when this returns.
    void StepTo(TAnimatedFloat* A, qint64 Ms) {
        Now = Ms;
        A->Step();
    }
};

// One notch is a delta of 120; a negative one turns to the next page, a positive one to the page
// before. sendEvent delivers at once, so the caller can check the page on the next line.
void Wheel(QWidget* W, int Delta) {
    QWheelEvent e(QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, Delta), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &e);
}

using FormulPreviewTest = TPageViewFixture;

TEST(FormulPreviewTexts, VersionTitleAndDeadlineFootnotes) {
    // The version is the run of digits right after the underscore: the trailing A of P37_29A is
    // dropped, while PIT37 without an underscore and PO_A1 with a letter after it give an empty
    // text.
    EXPECT_EQ(TFormulPreview2::VersionText(QStringLiteral("P36_30")), QStringLiteral("(30)"));
    EXPECT_EQ(TFormulPreview2::VersionText(QStringLiteral("P37_29A")), QStringLiteral("(29)"));
    EXPECT_EQ(TFormulPreview2::VersionText(QStringLiteral("PIT37")), QString());
    EXPECT_EQ(TFormulPreview2::VersionText(QStringLiteral("PO_A1")), QString());
    // The title is cut before the bracket with the version, and what follows that bracket goes
    // too. A bracket without a version, as in the next check, stays.
    EXPECT_EQ(TFormulPreview2::TitleText(QStringLiteral("PIT-11 (Wersja 29) (przychody z Polski)")),
              QStringLiteral("PIT-11"));
    EXPECT_EQ(TFormulPreview2::TitleText(QStringLiteral("PIT-37 (w opracowaniu)")),
              QStringLiteral("PIT-37 (w opracowaniu)"));
    const QString help = QStringLiteral("<p>* - dotyczy korekty.</p><p>* - druga uwaga</p>");
    // From is the place in the help text where the search for a footnote starts. The stars stand
    // at 3 and 30: from 0 the first note is found, from 5 the second, and from 40 none, which
    // leaves the deadline without its star. A deadline without a star is returned as it is, and
    // the full stop that ends a note is dropped.
    struct Case {
        const char* Deadline;
        qsizetype From;
        const char* Expected;
    } cases[] = {
        {"do 2 maja", 0, "do 2 maja"},
        {"do 2 maja*", 0, "do 2 maja (dotyczy korekty)"},
        {"do 2 maja*", 5, "do 2 maja (druga uwaga)"},
        {"do 2 maja*", 40, "do 2 maja"},
    };
    for (const Case& c : cases) {
        // The call gets a variable of its own, so the message below prints the case's start
        // whatever the call does with it.
        qsizetype from = c.From;
        EXPECT_EQ(TFormulPreview2::DeadlineWithFootnote(QString::fromUtf8(c.Deadline), help, from),
                  QString::fromUtf8(c.Expected))
            << c.Deadline << " from " << c.From;
    }
}

// Runs one preview through its whole life on the real module: growth at two fixed moments, the
// change to the sharp page, paging to both sides, and closing by key. The steps build on each
// other, so their order matters.
TEST_F(FormulPreviewTest, APIT37PreviewGrowsOutOfTheButtonShowsTheThumbnailThenTheSharpPageAndPages) {
    TCalcModuleNG* module = modules->HighestModule();
    auto structure = TXMLRozliczenie::CanCreate(module->GetResourceHandle(), rrPodatnika);
    ASSERT_TRUE(structure);
    TXMLFormul* pit37 = Entry(structure.get(), QStringLiteral("P37_29"));
    ASSERT_TRUE(pit37);
    auto* button = new QPushButton(QStringLiteral("podgląd"), window.get());
    button->setGeometry(600, 300, 22, 21);
    button->show();
    // The preview deletes itself after closing. The QPointer turns null at that moment, which is
    // how the test sees it, and it guards against using a dead object.
    QPointer<TFormulPreview2> preview = new TFormulPreview2(window.get(), window->RozliczenieCore());
    TClock clock;
    clock.Bind(preview->AnimatedFloat());
    int shown = 0, closed = 0;
    preview->OnShow = [&](QObject*) { ++shown; };
    preview->OnClose = [&](QObject*) { ++closed; };
    preview->Show(button, pit37);
    ASSERT_TRUE(preview);
    // From the button's place and size.
    EXPECT_EQ(preview->SourceRect(), QRectF(600, 300, 22, 21));
    // The target is the whole client area of the fixture's window, here 1000 x 900.
    EXPECT_EQ(preview->DestRect(), QRectF(0, 0, 1000, 900));
    EXPECT_GT(preview->PageCount(), 1);
    EXPECT_NEAR(preview->PageScale(), 2120.0 / 1500.0, 0.01);
    // How far the drawing has come when Show returns depends on timing, so the sharp page is
    // accepted as well. If it isn't there yet, the thumbnail must be, not an empty page.
    if (preview->PageShown() != TFormulPreview2::TPageShown::Sharp) {
        EXPECT_EQ(preview->PageShown(), TFormulPreview2::TPageShown::Thumbnail);
    }
    // A moment in the middle of the growth. The paging buttons already follow the page number: on
    // page 1 there is a next one but none before.
    clock.StepTo(preview->AnimatedFloat(), 100);
    EXPECT_FALSE(preview->PrevButton()->isVisibleTo(preview));
    EXPECT_TRUE(preview->NextButton()->isVisibleTo(preview));
    // The left edge depends on the width reached: at a width of 400 it would be 600 * (1 - 0.4) =
    // 360, and at 1000 it is 0. The tolerance of 1.5 leaves room for whole pixels.
    const QRect half = preview->geometry();
    EXPECT_GT(half.width(), 22);
    EXPECT_LT(half.width(), 1000);
    // It moves in proportion from the button's corner to the window's.
    EXPECT_NEAR(half.left(), 600 * (1 - half.width() / 1000.0), 1.5);
    // While growing, only the background and the page are seen. The texts and OnShow wait for the
    // end of the animation.
    EXPECT_TRUE(preview->Background()->isVisible());
    EXPECT_FALSE(preview->InfoLayout()->isVisible());
    EXPECT_EQ(shown, 0);
    preview->grab().save(OutDir() + QStringLiteral("/preview_growing.png"));
    // By 500 ms the growth is over; this one step must set the final geometry, show the texts and
    // call OnShow exactly once.
    clock.StepTo(preview->AnimatedFloat(), 500);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(preview->geometry(), window->rect());
    // Focus can only be had in an active window, and not every platform activates a test's window,
    // so an inactive one passes too.
    EXPECT_TRUE(preview->hasFocus() || !window->isActiveWindow());
    EXPECT_TRUE(preview->InfoLayout()->isVisible());
    EXPECT_EQ(preview->TitleLabel()->Text(), QStringLiteral("PIT-37"));
    EXPECT_EQ(preview->FormulVersionLabel()->Text(), QStringLiteral("(29)"));
    // No help texts ship: title and version only, no brochure.
    EXPECT_FALSE(preview->TableTitleLabel1()->isVisibleTo(preview));
    EXPECT_FALSE(preview->BroszuraLayout()->isVisibleTo(preview));
    // The sharp page once its drawing is made and the resize pause is over.
    ASSERT_SOON(preview->PageShown() == TFormulPreview2::TPageShown::Sharp);
    // A bitmap about as wide as the control proves a page drawn for this size rather than a small
    // one stretched; 2 pixels are allowed for rounding.
    EXPECT_GE(preview->Preview()->Bitmap().width(), preview->Preview()->width() - 2);
    preview->grab().save(OutDir() + QStringLiteral("/preview_pit37_page1.png"));
    // The next button, then the wheel; the buttons hide at the ends.
    QTest::mouseClick(preview->NextButton(), Qt::LeftButton);
    EXPECT_EQ(preview->Page(), 2);
    EXPECT_TRUE(preview->PrevButton()->isVisibleTo(preview));
    // More notches than the form has pages left, to show that paging stops at the last page
    // instead of running past it or wrapping round.
    for (int i = 0; i < 20; ++i)
        Wheel(preview, -120);
    EXPECT_EQ(preview->Page(), preview->PageCount());
    EXPECT_FALSE(preview->NextButton()->isVisibleTo(preview));
    Wheel(preview, 120);
    EXPECT_EQ(preview->Page(), preview->PageCount() - 1);
    ASSERT_SOON(preview->PageShown() == TFormulPreview2::TPageShown::Sharp);
    preview->grab().save(OutDir() + QStringLiteral("/preview_pit37_paged.png"));
    // A click on the page keeps it; Esc closes it.
    QTest::mouseClick(preview->Preview(), Qt::LeftButton, {}, QPoint(preview->Preview()->width() / 2, 5));
    // Released tells that closing has begun. It is checked directly because the object itself
    // would go only later, and a wrong close might otherwise pass unnoticed here.
    EXPECT_FALSE(preview->Released());
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_TRUE(preview->Released());
    // Closing marks the preview as released at once but deletes it from the event loop, so its end
    // has to be waited for. OnClose must have come once by then.
    ASSERT_SOON(!preview);
    EXPECT_EQ(closed, 1);
}

// Covers the path where the page comes from a PDF and the help texts are present. It checks what
// Show has ready on return, the exact placement of the page, and how the help table is spread over
// the labels.
TEST_F(FormulPreviewTest, APDFFormShowsItsPageAtOnceWithTheHelpTextsAndPlacesThePageBesideThem) {
    QDir folder(dir.filePath(QStringLiteral("module")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // Both files must be in the folder before Show, which reads them through the module: the PDF
    // supplies the pages, the layout text the page size, 2120 / 1500 = 1.4133.
    WritePDF(folder.filePath(QStringLiteral("P37_29_PDF")));
    WriteText(folder.filePath(QStringLiteral("P37_29_CIF")), "1500,2120\r\nPageNr=0,Symbol=1\r\n");
    // The form's name is written as "pit-37 " on purpose: the lookup has to ignore case and outer
    // blanks. The cells of the first row become the captions of the texts below them, and the star
    // in the last cell calls for the footnote after the table.
    GHelp = QStringLiteral(
        "<table><tr><td>Formularz</td><td>Przeznaczenie</td><td>Kto składa</td><td>Termin</td></tr>"
        "<tr><td>pit-37 </td><td>Zeznanie o dochodzie</td><td>Podatnik</td><td>do 2 maja*</td></tr></table>"
        "<p>* - w 2023 r. termin przypada 2 maja.</p>");
    TFolderModule module(folder.path());
    TFolderWindow w(&module);
    w.show();
    auto structure = TXMLRozliczenie::CanCreateFromText(QString::fromUtf8(FixtureStructure), rrPodatnika);
    ASSERT_TRUE(structure);
    // A structure read from text isn't tied to a module, so the handle is set by hand before the
    // preview looks for the form's resources.
    structure->ResourceHandle = module.GetResourceHandle();
    auto* button = new QPushButton(&w);
    button->setGeometry(0, 0, 20, 20);
    QPointer<TFormulPreview2> preview = new TFormulPreview2(&w, w.RozliczenieCore());
    TClock clock;
    clock.Bind(preview->AnimatedFloat());
    preview->Show(button, Entry(structure.get(), QStringLiteral("P37_29")));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->PageCount(), 2);
    // Unlike the drawn form above, a PDF page is sharp as soon as Show returns, and no drawing
    // thread exists that would have to be waited for.
    EXPECT_EQ(preview->PageShown(), TFormulPreview2::TPageShown::Sharp);
    EXPECT_FALSE(preview->PreviewThread());
    clock.StepTo(preview->AnimatedFloat(), 500);
    ASSERT_TRUE(preview->Grown());
    // 1000 x 800 at 1.4133: h = 780, w = 551.9, x = 224, below 360: at (320, 10).
    EXPECT_EQ(preview->size(), QSize(1000, 800));
    // 780 is the window's height less 10 above and below. Centring would give x = (1000 - 552) / 2
    // = 224; the page moves right to 320 instead, which keeps the left side free for the help
    // texts.
    EXPECT_EQ(preview->Preview()->geometry(), QRect(320, 10, 552, 780));
    EXPECT_EQ(preview->PrzeznaczenieLabel()->Text(), QStringLiteral("Zeznanie o dochodzie"));
    EXPECT_TRUE(preview->TableTitleLabel1()->isVisibleTo(preview));
    EXPECT_EQ(preview->TableTitleLabel1()->Text(), QStringLiteral("Kto składa"));
    EXPECT_EQ(preview->DlaKogoLabel()->Text(), QStringLiteral("Podatnik"));
    EXPECT_EQ(preview->TableTitleLabel2()->Text(), QStringLiteral("Termin"));
    // The footnote takes the place of the star, in brackets and without its final full stop.
    EXPECT_EQ(preview->TerminSkladaniaLabel()->Text(),
              QStringLiteral("do 2 maja (w 2023 r. termin przypada 2 maja)"));
    EXPECT_FALSE(preview->BroszuraLayout()->isVisibleTo(preview));
    // The resize pause must be over before the picture is saved, or it could show a state in
    // between.
    ASSERT_SOON(!preview->ResizeTimer()->isActive());
    preview->grab().save(OutDir() + QStringLiteral("/preview_pdf.png"));
    EXPECT_FALSE(preview->PrevButton()->isVisibleTo(preview));
    QTest::mouseClick(preview->NextButton(), Qt::LeftButton);
    EXPECT_EQ(preview->Page(), 2);
    EXPECT_FALSE(preview->NextButton()->isVisibleTo(preview));
    // A click on the dark area closes it.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(990, 790));
    // The page covers x from 320 to 871, so a click at x = 990 lands on the preview itself and not
    // on the page.
    ASSERT_SOON(!preview);
    // GHelp is shared by the whole test program; cleared, it can't leak these texts into a later
    // test.
    GHelp.clear();
}

// Both failures end inside Show: the user gets one message, OnClose is called, and the preview is
// deleted before Show returns. A caller therefore must not touch its pointer after Show without
// checking it.
TEST_F(FormulPreviewTest, AFormWithoutUsableLayoutRecordsFreesThePreviewAtOnceAndSaysWhy) {
    QDir folder(dir.filePath(QStringLiteral("module")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // The record can be read, but with a width of 0 no page scale can be worked out. This has to
    // be told apart from a resource that isn't there.
    WriteText(folder.filePath(QStringLiteral("ZERO_1_CIF")), "0,2120\r\n");
    TFolderModule module(folder.path());
    TFolderWindow w(&module);
    w.show();
    auto structure = TXMLRozliczenie::CanCreateFromText(QString::fromUtf8(FixtureStructure), rrPodatnika);
    structure->ResourceHandle = module.GetResourceHandle();
    struct Case {
        const char* Type;
        const char* Message;
    } cases[] = {
        {"BRAK_1", "Nie odnaleziono zasobów: BRAK_1_CIF"},
        {"ZERO_1", "Nieprawidłowe wymiary stron formularza w zasobie ZERO_1_CIF."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        QPointer<TFormulPreview2> preview = new TFormulPreview2(&w, w.RozliczenieCore());
        int closed = 0;
        preview->OnClose = [&](QObject*) { ++closed; };
        QString said;
        // Set up before Show, because the message box holds Show until it is closed. A window of
        // another kind leaves the text empty, so the check of the message fails below.
        WhenModal([&](QWidget* M) {
            auto* box = dynamic_cast<TMessageBoxForm*>(M);
            if (box) {
                said = box->LabelText()->text();
                EXPECT_EQ(box->Buttons().size(), 1u);
                // EXPECT_EQ goes on after a failure, so the index needs a check of its own.
                if (!box->Buttons().empty()) {
                    EXPECT_EQ(box->Buttons()[0]->text(), QStringLiteral("Zamknij"));
                }
            }
            // Closes whatever window came up, so that Show can return and the test can't hang.
            M->close();
        });
        preview->Show(&w, Entry(structure.get(), QString::fromUtf8(c.Type)));
        EXPECT_FALSE(preview);
        // OnClose comes even though the preview never opened, so an owner can clean up in one
        // place.
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.Message))) << said.toStdString();
        EXPECT_TRUE(ChildrenOf<TFormulPreview2>(&w).isEmpty());
    }
}

TEST_F(FormulPreviewTest, APreviewFreedWhileItsDrawingsAreMadeDropsThem) {
    TCalcModuleNG* module = modules->HighestModule();
    auto structure = TXMLRozliczenie::CanCreate(module->GetResourceHandle(), rrPodatnika);
    TXMLFormul* pit37 = Entry(structure.get(), QStringLiteral("P37_29"));
    ASSERT_TRUE(pit37);
    // A baseline rather than zero, since images of other owners may be alive.
    const int live = TSVGImage::LiveCount();
    for (int i = 0; i < 3; ++i) {
        auto* preview = new TFormulPreview2(window.get(), window->RozliczenieCore());
        preview->Show(window.get(), pit37);
        // Deleted straight after Show, while drawings may still be under way. Three rounds make it
        // likelier to meet them at different stages.
        delete preview;
    }
    // Runs the event loop for a while, so that results arriving late are delivered, or dropped,
    // before the images are counted.
    QTest::qWait(50);
    EXPECT_EQ(TSVGImage::LiveCount(), live);
}

// Follows the pictures through the same growth and closing as the form preview, then repeats the
// opening with the resource file removed. It is a plain TEST, so it makes the application itself.
TEST(DidYouKnowPictures, PageByButtonsAndWheelFitTheWindowAndClose) {
    EnsureTestApp();
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(RYCO_CZYWIESZ_RCC)));
    EXPECT_EQ(TCzyWieszZeImages::ImageCount(), 3);
    QWidget window;
    window.resize(400, 300);
    auto* link = new QPushButton(QStringLiteral("Czy wiesz, że ... ?"), &window);
    link->setGeometry(0, 0, 150, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPointer<TCzyWieszZeImages> tips = new TCzyWieszZeImages(&window);
    int shown = 0, closed = 0;
    tips->OnShow = [&](QObject*) { ++shown; };
    tips->OnClose = [&](QObject*) { ++closed; };
    TClock clock;
    clock.Bind(tips->AnimatedFloat());
    // The first picture is chosen in the constructor, before Show; at the first page only the next
    // button is enabled.
    EXPECT_EQ(tips->PageIndex(), 0);
    EXPECT_FALSE(tips->PrevButton()->isEnabled());
    EXPECT_TRUE(tips->NextButton()->isEnabled());
    tips->Show(link);
    // From the window's corner it grows in place.
    clock.StepTo(tips->AnimatedFloat(), 100);
    EXPECT_EQ(tips->pos(), QPoint(0, 0));
    clock.StepTo(tips->AnimatedFloat(), 500);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(tips->geometry(), window.rect());
    // 585 x 406 in 400 x 300: scaled to 380 wide, centred.
    EXPECT_EQ(tips->Preview()->size(), QSize(380, 264));
    // The window less 10 on each side leaves 380, and 406 * 380 / 585 = 263.7 gives 264. The rest
    // is halved: (400 - 380) / 2 = 10 and (300 - 264) / 2 = 18.
    EXPECT_EQ(tips->Preview()->pos(), QPoint(10, 18));
    window.grab().save(OutDir() + QStringLiteral("/czy_wiesz_ze_1.png"));
    Wheel(tips, -120);
    EXPECT_EQ(tips->PageIndex(), 1);
    QTest::mouseClick(tips->NextButton(), Qt::LeftButton);
    EXPECT_EQ(tips->PageIndex(), 2);
    EXPECT_FALSE(tips->NextButton()->isEnabled());
    // At the last picture a further notch changes nothing.
    Wheel(tips, -120);
    EXPECT_EQ(tips->PageIndex(), 2);
    Wheel(tips, 120);
    EXPECT_EQ(tips->PageIndex(), 1);
    // A larger window: the picture keeps its size and is centred again.
    window.resize(900, 700);
    EXPECT_EQ(tips->geometry(), window.rect());
    EXPECT_EQ(tips->Preview()->size(), QSize(380, 264));
    // (900 - 380) / 2 = 260 and (700 - 264) / 2 = 218: the opened view follows its window but
    // doesn't scale the picture up.
    EXPECT_EQ(tips->Preview()->pos(), QPoint(260, 218));
    window.grab().save(OutDir() + QStringLiteral("/czy_wiesz_ze_2.png"));
    // A click on the picture keeps it; one on the dark area closes it.
    QTest::mouseClick(tips->Preview(), Qt::LeftButton, {}, QPoint(190, 5));
    EXPECT_FALSE(tips->Released());
    QTest::mouseClick(tips, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_SOON(!tips);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown, 1);

    // No pictures: it opens empty, both buttons off, and a resize fits nothing.
    ASSERT_TRUE(QResource::unregisterResource(QStringLiteral(RYCO_CZYWIESZ_RCC)));
    EXPECT_EQ(TCzyWieszZeImages::ImageCount(), 0);
    QPointer<TCzyWieszZeImages> empty = new TCzyWieszZeImages(&window);
    // -1 stands for no picture, so code that uses the index must check it first.
    EXPECT_EQ(empty->PageIndex(), -1);
    EXPECT_FALSE(empty->PrevButton()->isEnabled());
    EXPECT_FALSE(empty->NextButton()->isEnabled());
    clock.Bind(empty->AnimatedFloat());
    // The clock still stands at 500 from the first run; without the reset the new animation would
    // start at its end.
    clock.Now = 0;
    empty->Show(link);
    const QSize before = empty->Preview()->size();
    clock.StepTo(empty->AnimatedFloat(), 500);
    EXPECT_EQ(empty->Preview()->size(), before);
    QTest::keyClick(empty, Qt::Key_Escape);
    ASSERT_SOON(!empty);
}

} // namespace test_formul_preview

} // namespace test_formul_preview
