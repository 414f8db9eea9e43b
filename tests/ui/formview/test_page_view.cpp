#include "../controls/ui_test_app.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/render_thread.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/dll_base_module.h"
#include "app/rozliczenie_core.h"
#include "calc/framework/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "platform/settings_store.h"
#include "platform/shell_services.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/value_text.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/svg_classes.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace test_page_view {

constexpr TRyco_2022 PIT37Kind = PIT37;

// A field control of the test: a line edit bound to its box, standing where its layout record says.
class TTestFieldControl : public TFormulControl, public IFormulPageControl {
public:
    TTestFieldControl(TStronaFormularza* Page, const QString& Line) : FPage(Page), FRecord(Line) {
        FEdit = new QLineEdit(Page);
        FEdit->setFrame(false);
        FEdit->setVisible(false);
        if (IDataTransferForm* f = Page->PITFormul()->DataTransferForm()) FItem = f->FindItem(FRecord.Symbol);
        if (TRozliczenieCore* core = Page->WidokStronFormularzy()->RozliczenieCore()) {
            FCore = core;
            core->ControlList().push_back(this);
        }
        UpdateControl();
    }
    ~TTestFieldControl() override {
        if (FCore) {
            std::erase(FCore->ControlList(), static_cast<TFormulControl*>(this));
            if (FCore->FocusedControl() == this) FCore->SetFocusedControl(nullptr);
        }
        delete FEdit.data();
    }
    // TFormulControl
    void UpdateControl() override {
        if (FItem && FEdit) FEdit->setText(GetItemFormattedText(FItem.Get()));
    }
    IDataTransferItem* DataTransferItem() const override { return FItem.Get(); }
    TPITFormul* PITFormul() const override { return FPage->PITFormul(); }
    QString LayoutSymbol() const override { return FRecord.Symbol; }
    bool IsFocused() const override { return FCore && FCore->FocusedControl() == this; }
    void SetFocus() override {
        if (FEdit) FEdit->setFocus();
        if (FCore) FCore->SetFocusedControl(this);
        ++Focused;
    }
    // IFormulPageControl
    TFormulControl* FormulControl() override { return this; }
    QWidget* GetControl() const override { return FEdit; }
    void SetControlScale(float Scale) override {
        FEdit->setGeometry(
            QRectF(FRecord.PosX * Scale, FRecord.PosY * Scale, FRecord.Width * Scale, FRecord.Height * Scale)
                .toRect());
    }
    bool IsResultField() const override { return FItem && FItem->IsResultField(); }
    void CreateSubFieldForm() override { ++SubFieldForms; }

    TStronaFormularza* FPage;
    TCIFRecord FRecord;
    QPointer<QLineEdit> FEdit;
    TIntfPtr<IDataTransferItem> FItem;
    TRozliczenieCore* FCore = nullptr;
    int SubFieldForms = 0, Focused = 0;
};

class THarness : public TMainFormInternal {
public:
    explicit THarness(TCalcModulesNG* Modules) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(RozliczenieCore(), rrPodatnika));
        resize(1000, 900);
    }
    // The views go before the settlement they show.
    ~THarness() override {
        qDeleteAll(findChildren<TWidokStronFormularzy*>(Qt::FindDirectChildrenOnly));
        RozliczenieCore()->FreeAndNilRozliczenie();
    }
    // The settlement's PIT-37, added when it has none yet.
    TPITFormul* PIT37() {
        TRozliczenie* r = RozliczenieCore()->Rozliczenie();
        const auto l = r->FormulListByClass<uRozliczenie::TPIT37>();
        if (!l.empty()) return l.front();
        TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37Kind)].Symbol);
        return c ? c->AddExternal(kogo_podatnika) : nullptr;
    }
    // A view of the form filling a width of W (its client width W - 16).
    TWidokStronFormularzy* View(TPITFormul* Formul, int W = 816, int H = 880) {
        auto* v = new TWidokStronFormularzy(this, this);
        v->setGeometry(0, 0, W, H);
        v->setVisible(false);
        v->AddFormul(Formul);
        return v;
    }
};

std::vector<TStronaFormularza*>& Pages(TWidokStronFormularzy* V) {
    return V->Formularze().front()->StronyFormularza();
}

TTestFieldControl* ControlOf(TWidokStronFormularzy* V, const QString& Symbol) {
    for (IFormulPageControl* c : V->AllFieldList())
        if (auto* t = dynamic_cast<TTestFieldControl*>(c); t && t->FRecord.Symbol == Symbol) return t;
    return nullptr;
}

// Until the view's render thread has ended.
bool WaitRendered(TWidokStronFormularzy* V, int Ms = 20000) {
    QElapsedTimer t;
    t.start();
    do {
        QTest::qWait(5);
        if (!V->RenderThread() && t.elapsed() > 20) {
            QTest::qWait(5);
            if (!V->RenderThread()) return true;
        }
    } while (t.elapsed() < Ms);
    return false;
}

QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/formview");
    QDir().mkpath(out);
    return out;
}

bool AllWhiteCorner(const QImage& I) {
    return (I.pixel(0, 0) | 0xFF000000u) == 0xFFFFFFFFu;
}

struct PageViewTest : ::testing::Test {
    static void SetUpTestSuite() {
        EnsureTestApp();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        UseLibrary(QString());
        TStronaFormularza::SetFormulControlFactory(
            [](TStronaFormularza* Page, const QString& Line) -> std::unique_ptr<IFormulPageControl> {
                const QString symbol = TCIFRecord::GetSymbol(Line);
                if (symbol.isEmpty() || symbol == QLatin1String("700")) return nullptr;
                return std::make_unique<TTestFieldControl>(Page, Line);
            });
        modules = std::make_unique<TCalcModulesNG>();
        window = std::make_unique<THarness>(modules.get());
        window->show();
    }
    void TearDown() override {
        window.reset();
        QTest::qWait(1);
        modules.reset();
        TStronaFormularza::SetFormulControlFactory(nullptr);
        EXPECT_TRUE(TFormularzPDF::List().empty());
        TFormularzPDF::FreeAll();
        UseLibrary(QString());
        platform::TSettingsStore::SetRootFolder(QString());
    }
    static void UseLibrary(const QString& Name) {
        ReleaseSVGLibrary();
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             QStringLiteral("Software\\ZubSoft\\RycoZub\\Params"),
                                             QStringLiteral("SVGLibDefName"), Name);
    }
    QTemporaryDir dir;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<THarness> window;
};

} // namespace test_page_view
using namespace test_page_view;

TEST_F(PageViewTest, PIT37PagesAreLaidOutRenderedAndCarryTheirControls) {
    TPITFormul* pit37 = window->PIT37();
    ASSERT_TRUE(pit37);
    pit37->DataTransferForm()->FindItem(QStringLiteral("52"))->SetAsText(QStringLiteral("60000"));
    TWidokStronFormularzy* v = window->View(pit37);
    TRozliczenieCore* core = window->RozliczenieCore();
    ASSERT_EQ(core->WidokStronFormularzyList().size(), 1u);
    auto& pages = Pages(v);
    ASSERT_EQ(pages.size(), v->Formularze().front()->FormularzPDF()->SVGImageArray().size());
    ASSERT_GE(pages.size(), 6u);
    EXPECT_EQ(v->HorizontalPageSeparatorWidth(), 3.0f);
    // The year's module carries no brochure pages of the form yet.
    EXPECT_EQ(v->GetIsBroszuraExists(), ResourceExists(QStringLiteral("P37_29_HTM")) && ResourceExists(QStringLiteral("P37_29i_HTM")) &&
                                            ResourceExists(QStringLiteral("P37_29s_HTM")));
    // Inactive: nothing laid out yet.
    EXPECT_EQ(pages[0]->PageWidth(), 0.0f);

    v->SetActive(true);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(core->ActiveWidokStronFormularzy(), v);
    ASSERT_TRUE(WaitRendered(v));
    const double S = 800.0 / pages[0]->FPDFWidth;
    int nextY = 22;
    for (TStronaFormularza* p : pages) {
        EXPECT_EQ(p->PageWidth(), 800.0f);
        EXPECT_EQ(p->PageHeight(), float(std::round(p->FPDFHeight * S)));
        EXPECT_EQ(p->pos(), QPoint(-2, nextY)) << p->NrStrony();
        nextY += int(p->PageHeight()) + 22;
        // Rendered at its size, a drawn page (white corner), its controls scaled from 1500 units.
        EXPECT_EQ(p->Bitmap().size(), QSize(800, int(p->PageHeight())) * v->devicePixelRatioF())
            << p->NrStrony();
        EXPECT_TRUE(AllWhiteCorner(p->Bitmap()));
        EXPECT_FALSE(p->FControlsVisibleChangeLock);
        // Controls are scaled when their page comes into view.
        if (p->IsVisible())
            EXPECT_NEAR(p->InternalScale(), 800.0 / 1500.0, 1e-4);
        else
            EXPECT_EQ(p->InternalScale(), 0.0f);
        EXPECT_EQ(p->Header()->geometry(), QRect(-2, p->y() - 22, 800, 22));
        EXPECT_TRUE(p->Header()->text().startsWith(pit37->FormulName().Caption +
                                                   QStringLiteral(" (za 2022 r.) strona ")));
    }
    EXPECT_TRUE(pages.back()->Header()->text().endsWith(QStringLiteral("strona %1/%1").arg(pages.size())));
    // Visible pages carry visible editors, pages out of view none.
    TTestFieldControl* first = ControlOf(v, QStringLiteral("1"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->FEdit->isVisible());
    EXPECT_EQ(first->FEdit->geometry(),
              QRectF(first->FRecord.PosX * 800 / 1500.0, first->FRecord.PosY * 800 / 1500.0,
                     first->FRecord.Width * 800 / 1500.0, first->FRecord.Height * 800 / 1500.0)
                  .toRect());
    TTestFieldControl* c52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c52);
    EXPECT_FALSE(c52->FEdit->isVisible());
    EXPECT_EQ(c52->FEdit->text(), QStringLiteral("60 000,00"));
    // Scrolled to the page of box 52: its editors come up after the refresh timer, the first page's go.
    pages[c52->FRecord.PageNR]->SetScrollToPage();
    QTRY_VERIFY(c52->FEdit->isVisible());
    QTRY_VERIFY(!first->FEdit->isVisible());

    QDir out(OutDir());
    v->verticalScrollBar()->setValue(0);
    QTest::qWait(20);
    EXPECT_TRUE(window->grab().save(out.filePath(QStringLiteral("pit37_view.png"))));
    for (size_t i = 0; i < 2; ++i) {
        pages[i]->SetScrollToPage();
        QTest::qWait(20);
        EXPECT_TRUE(pages[i]->grab().save(out.filePath(QStringLiteral("pit37_page%1.png").arg(i + 1))));
    }
    // The tax page with its values drawn over the background, as printing draws them.
    QImage tax = pages[size_t(c52->FRecord.PageNR)]->Bitmap();
    pit37->RenderData(tax, c52->FRecord.PageNR, v->Formularze().front()->FormularzPDF()->DataColor(), true);
    EXPECT_TRUE(
        tax.save(out.filePath(QStringLiteral("pit37_renderdata_page%1.png").arg(c52->FRecord.PageNR + 1))));

    // Two pages a row: 397 wide at 0 and 403, rows 22 apart.
    v->ScrollHome();
    v->SetZoom(20);
    v->SetWidokStronyMode(TWidokStronyMode::wsm2Page);
    EXPECT_EQ(v->Zoom(), 0);
    EXPECT_EQ(pages[0]->PageWidth(), 397.0f);
    EXPECT_EQ(pages[0]->pos(), QPoint(0, 22));
    EXPECT_EQ(pages[1]->pos(), QPoint(403, 22));
    EXPECT_EQ(pages[2]->pos(), QPoint(0, 22 + int(pages[0]->PageHeight()) + 22));
    ASSERT_TRUE(WaitRendered(v));
    EXPECT_EQ(pages[0]->Bitmap().width(), int(397 * v->devicePixelRatioF()));
    EXPECT_NEAR(pages[0]->InternalScale(), 397.0 / 1500.0, 1e-4);
    // The same mode again changes nothing.
    v->SetZoom(10);
    v->SetWidokStronyMode(TWidokStronyMode::wsm2Page);
    EXPECT_EQ(v->Zoom(), 10);

    // Zoom in one-page mode: 30 gives 1.3 times the width, left of 0; bounded to -50 ... +300.
    v->SetWidokStronyMode(TWidokStronyMode::wsm1Page);
    v->SetZoom(30);
    EXPECT_FLOAT_EQ(pages[0]->PageWidth(), 1040.0f);
    EXPECT_LT(pages[0]->x(), 0);
    for (auto [in, zoom] : {std::pair{-100, -50}, {1000, 300}, {-40, -40}}) {
        v->SetZoom(in);
        EXPECT_EQ(v->Zoom(), zoom);
    }
    v->ZoomReset();
    // Ctrl with the wheel: one step of 10 per event.
    QWheelEvent wheel(QPointF(50, 50), v->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v->viewport(), &wheel);
    EXPECT_EQ(v->Zoom(), 10);
    v->ZoomReset();
    ASSERT_TRUE(WaitRendered(v));

    // A view 16 wide or narrower: pages 1 wide.
    for (int w : {16, 10}) {
        v->resize(w, 600);
        EXPECT_EQ(pages[0]->PageWidth(), 1.0f) << w;
        EXPECT_GE(pages[0]->PageHeight(), 1.0f) << w;
    }
    // With resizing off in the window the pages keep their size.
    v->resize(816, 880);
    window->FWidokStronFormularzyResizeEnabled = false;
    v->resize(616, 880);
    EXPECT_EQ(pages[0]->PageWidth(), 800.0f);
    window->FWidokStronFormularzyResizeEnabled = true;
    ASSERT_TRUE(WaitRendered(v));
    delete v;
    EXPECT_TRUE(core->WidokStronFormularzyList().empty());
    EXPECT_TRUE(core->ControlList().empty());
}

TEST_F(PageViewTest, RenderThreadRendersVisiblePagesFirstOnceEach) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* v = window->View(pit37);
    std::vector<int> order;
    v->OnPageRendered = [&](TStronaFormularza* P) { order.push_back(P->NrStrony()); };
    v->SetActive(true);
    // A second request while the thread works makes no second thread.
    QTRY_VERIFY(v->RenderThread());
    TRenderThread* t = v->RenderThread();
    TRenderThread::Render(v);
    EXPECT_EQ(v->RenderThread(), t);
    ASSERT_TRUE(WaitRendered(v));
    const size_t n = Pages(v).size();
    ASSERT_EQ(order.size(), n);
    EXPECT_EQ(order[0], 0); // the page in view first
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(sorted[i], int(i));

    // Scrolled to the last page and re-rendered (zoom): the pages in view come first.
    Pages(v).back()->SetScrollToPage();
    QTest::qWait(10);
    order.clear();
    v->SetZoom(-20);
    ASSERT_TRUE(WaitRendered(v));
    ASSERT_FALSE(order.empty());
    EXPECT_TRUE(Pages(v)[size_t(order[0])]->IsVisible());
    EXPECT_EQ(order.size(), n);
    delete v;
}

TEST_F(PageViewTest, ABlackPageIsAskedAgainThreeTimesAtMostThenTaken) {
    UseLibrary(QStringLiteral("SVGFake_black.so"));
    TWidokStronFormularzy* v = window->View(window->PIT37());
    std::map<int, int> renders;
    v->OnPageRendered = [&](TStronaFormularza* P) { ++renders[P->NrStrony()]; };
    v->SetActive(true);
    ASSERT_TRUE(WaitRendered(v, 60000)) << "the all-black renderer must not keep the thread going";
    ASSERT_EQ(renders.size(), Pages(v).size());
    for (TStronaFormularza* p : Pages(v)) {
        EXPECT_GE(renders[p->NrStrony()], TRenderThread::MaxBlackRepeats) << p->NrStrony();
        EXPECT_EQ(p->Bitmap().pixel(0, 0) & 0x00FFFFFFu, 0u);
        // Taken at last: its controls are back.
        EXPECT_FALSE(p->FControlsVisibleChangeLock) << p->NrStrony();
    }
    EXPECT_EQ(renders[Pages(v).back()->NrStrony()], TRenderThread::MaxBlackRepeats);
    delete v;
}

TEST_F(PageViewTest, ResizedDuringAPassRendersAgainAtTheNewSize) {
    TWidokStronFormularzy* v = window->View(window->PIT37());
    bool resized = false;
    v->OnPageRendered = [&](TStronaFormularza*) {
        if (!resized) {
            resized = true;
            v->resize(616, 880);
        }
    };
    v->SetActive(true);
    ASSERT_TRUE(WaitRendered(v));
    ASSERT_TRUE(resized);
    for (TStronaFormularza* p : Pages(v)) {
        EXPECT_EQ(p->PageWidth(), 600.0f);
        EXPECT_EQ(p->Bitmap().width(), int(600 * v->devicePixelRatioF())) << p->NrStrony();
    }
    delete v;
}

TEST_F(PageViewTest, DestroyingAViewMidPassNeitherWaitsOnItNorHandsOverAfterwards) {
    int handed = 0;
    for (int round = 0; round < 3; ++round) {
        TWidokStronFormularzy* v = window->View(window->PIT37());
        int mine = 0;
        v->OnPageRendered = [&](TStronaFormularza*) {
            ++mine;
            ++handed;
        };
        v->SetActive(true);
        QTRY_VERIFY(mine > 0 || !v->RenderThread());
        const int before = handed;
        QElapsedTimer t;
        t.start();
        delete v;
        EXPECT_LT(t.elapsed(), 5000);
        QTest::qWait(100);
        EXPECT_EQ(handed, before);
    }
    EXPECT_TRUE(window->RozliczenieCore()->WidokStronFormularzyList().empty());
}

TEST_F(PageViewTest, OneActiveViewFocusComesBackAndBackgroundsAreShared) {
    TPITFormul* pit37 = window->PIT37();
    TRozliczenieCore* core = window->RozliczenieCore();
    TWidokStronFormularzy* a = window->View(pit37);
    TWidokStronFormularzy* b = window->View(pit37);
    // One background for both views of the symbol.
    EXPECT_EQ(TFormularzPDF::List().size(), 1u);
    EXPECT_EQ(a->Formularze().front()->FormularzPDF(), b->Formularze().front()->FormularzPDF());
    a->SetActive(true);
    ASSERT_TRUE(WaitRendered(a));
    TTestFieldControl* c1 = ControlOf(a, QStringLiteral("1"));
    ASSERT_TRUE(c1);
    c1->SetFocus();
    b->SetActive(true);
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(core->ActiveWidokStronFormularzy(), b);
    EXPECT_EQ(core->WidokStronFormularzyRenderCache().front(), b);
    ASSERT_TRUE(WaitRendered(b));
    const int focusedBefore = c1->Focused;
    a->SetActive(true);
    EXPECT_EQ(c1->Focused, focusedBefore + 1);
    EXPECT_EQ(core->FocusedControl(), c1);
    ASSERT_TRUE(WaitRendered(a));

    // Looking a box up: a result box only with the switch on; else its sub-field form is offered.
    TTestFieldControl* result = nullptr;
    for (IFormulPageControl* c : a->AllFieldList())
        if (c->IsResultField() && c->GetControl()) {
            result = static_cast<TTestFieldControl*>(c);
            break;
        }
    ASSERT_TRUE(result);
    const QString path = result->FItem->GetAnalytic();
    const int offered = result->SubFieldForms;
    EXPECT_EQ(a->FindControlByAnalytic(path.toLower()), nullptr);
    EXPECT_EQ(result->SubFieldForms, offered + 1);
    FindResultFields = true;
    EXPECT_EQ(a->FindControlByAnalytic(path), result);
    FindResultFields = false;
    EXPECT_EQ(a->FindControlByAnalytic(c1->FItem->GetAnalytic()), c1);
    EXPECT_TRUE(a->SetFieldFocus(c1->FItem.Get()));

    // The field order: read once, kept while the blocks stay the same.
    uFormulComponents::TFormularz* form = a->Formularze().front();
    form->LoadFieldOrder();
    ASSERT_FALSE(form->FieldsOrderArray().isEmpty());
    EXPECT_GE(form->FieldOrderIndex(c1->FItem->GetAnalytic().toUpper()), 0);
    const uint32_t stamp = form->GuidArrayLastModifiedTime();
    QTest::qWait(3);
    form->LoadFieldOrder();
    EXPECT_EQ(form->GuidArrayLastModifiedTime(), stamp);

    delete a;
    EXPECT_EQ(TFormularzPDF::List().size(), 1u); // the other view still holds it
    EXPECT_EQ(core->WidokStronFormularzyList().size(), 1u);
    delete b;
    EXPECT_TRUE(TFormularzPDF::List().empty());
}

namespace test_page_view {

// A year module whose resources are a folder: no settlement structure, so a form's background is its PDF.
class TFolderModule : public ICalcModuleNG {
public:
    explicit TFolderModule(const QString& Folder) : FResources{Folder} {}
    int RokPodatkowy() const override { return 2022; }
    TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t Kind) override {
        IDataTransferSet* raw = nullptr;
        ::CreateDataTransferSet(&raw, Kind);
        return TIntfPtr<IDataTransferSet>::Adopt(raw);
    }
    bool CheckConvertRodzajRozliczenia(IDataTransferSet*, uint8_t, QString&) override { return true; }
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet*, uint8_t) override {
        return nullptr;
    }
    QString ExtractCurrentUPO(const QString& Data) override { return Data; }
    const TResourceModule* GetResourceHandle() const override { return &FResources; }
    TResourceModule FResources;
};

// The settlement's own controller, on that module.
class TFolderCore : public IRozliczenieCore {
public:
    explicit TFolderCore(ICalcModuleNG* Module) : FModule(Module) {}
    ICalcModuleNG* ActiveCalcModule() const override { return FModule; }
    TMessageAnswer MessageBox(const QString&, bool) override { return TMessageAnswer::Nie; }
    QStringList& ProgramHiddenMessages() override { return FHidden; }
    void SaveProgramHiddenMessages(const QString&) override {}
    void RefreshWindows(bool) override {}
    ICalcModuleNG* FModule;
    QStringList FHidden;
};

// A PDF of two pages, A4 and A5.
void WritePDF(const QString& FileName) {
    QPdfWriter w(FileName);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    p.drawText(QPointF(100, 100), QStringLiteral("strona 1"));
    w.setPageSize(QPageSize(QPageSize::A5));
    w.newPage();
    p.drawText(QPointF(100, 100), QStringLiteral("strona 2"));
}

} // namespace test_page_view

TEST_F(PageViewTest, BackgroundsAreKeyedByModuleAndSymbolAndAPDFFormTakesItsFirstPageSize) {
    QDir folder(dir.filePath(QStringLiteral("module")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    WritePDF(folder.filePath(QStringLiteral("P37_29_PDF")));
    TFolderModule module(folder.path()), other(folder.path());

    // One background per module and symbol; not counted by the lookup; colours of the values.
    TFormularzPDF* a = GetFormularzPDF(&module, QStringLiteral("P37_29"));
    EXPECT_FALSE(a->IsSVG());
    EXPECT_FALSE(a->PDFMemoryStream().isEmpty());
    EXPECT_EQ(a->RefCount, 0);
    EXPECT_EQ(GetFormularzPDF(&module, QStringLiteral("P37_29")), a);
    TFormularzPDF* b = GetFormularzPDF(&other, QStringLiteral("P37_29"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->DataColor(), 0xFF00008Bu);
    EXPECT_TRUE(a->IsBlackDataColorPrint());
    a->SetIsBlackDataColorPrint(false);
    EXPECT_EQ(a->DataColorPrint(), 0xFF00008Bu);
    a->SetIsBlackDataColorPrint(true);
    EXPECT_EQ(a->DataColorPrint(), 0xFF000000u);
    b->AddRef();
    b->ReleaseRef();
    EXPECT_EQ(TFormularzPDF::List().size(), 1u);
    // Neither drawings nor a PDF: the resource error, and nothing listed.
    try {
        GetFormularzPDF(&module, QStringLiteral("BRAK_1"));
        ADD_FAILURE() << "no error";
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nie odnaleziono zasobów: BRAK_1_PDF"));
    }
    EXPECT_EQ(TFormularzPDF::List().size(), 1u);

    // A settlement on that module: its PIT-37 lies on the PDF, every page the size of the first.
    TFolderCore core(&module);
    {
        TRozliczenie_2022 r(&core, rrPodatnika);
        TFormulCollection* c =
            r.FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37Kind)].Symbol);
        TPITFormul* pit37 = c->Count() ? c->Get(0) : c->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit37);
        TWidokStronFormularzy* v = window->View(pit37);
        EXPECT_EQ(v->Formularze().front()->FormularzPDF(), a);
        EXPECT_EQ(v->HorizontalPageSeparatorWidth(), 0.0f);
        ASSERT_EQ(Pages(v).size(), 2u);
        v->SetActive(true);
        ASSERT_TRUE(WaitRendered(v));
        for (TStronaFormularza* p : Pages(v)) {
            EXPECT_NEAR(p->FPDFWidth, 595.0, 1.0);
            EXPECT_NEAR(p->FPDFHeight, 842.0, 1.0);
            EXPECT_EQ(p->x(), 0);
            EXPECT_EQ(p->PageWidth(), 800.0f);
            EXPECT_EQ(p->Bitmap().size(), QSize(800, int(p->PageHeight())) * v->devicePixelRatioF());
            EXPECT_TRUE(AllWhiteCorner(p->Bitmap()));
        }
        delete v;
    }
    EXPECT_TRUE(TFormularzPDF::List().empty()); // counted by the view, gone with it
}

TEST_F(PageViewTest, DeactivatedDuringAPassTheRestIsSkippedAndTheThreadEnds) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* a = window->View(pit37);
    TWidokStronFormularzy* b = window->View(pit37);
    int handed = 0;
    a->OnPageRendered = [&](TStronaFormularza*) {
        if (++handed == 1) b->SetActive(true);
    };
    a->SetActive(true);
    ASSERT_TRUE(WaitRendered(a));
    EXPECT_FALSE(a->Active());
    EXPECT_LT(handed, int(Pages(a).size()));
    // Its field controls stay hidden while it is not shown.
    for (IFormulPageControl* c : a->AllFieldList())
        if (c->GetControl()) {
            EXPECT_FALSE(c->GetControl()->isVisible());
        }
    ASSERT_TRUE(WaitRendered(b));
    delete a;
    delete b;
}

TEST(PageFooter, ALinkOpensOnlyForAWebAddress) {
    QList<QUrl> opened;
    platform::ShellServices().OpenUrl = [&](const QUrl& u) {
        opened << u;
        return true;
    };
    struct {
        const char* href;
        bool opens;
    } const cases[] = {{"https://www.example.pl/pomoc", true}, {"HTTP://example.pl", true},
                       {"file:///etc/passwd", false},          {"/home/jan/rozliczenie.RycoZub", false},
                       {"javascript:alert(1)", false},         {"mailto:jan@example.pl", false},
                       {"xhttp://example.pl", false},          {"", false}};
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(TStronaFormularza::OpenFooterLink(QString::fromLatin1(c.href)), c.opens) << c.href;
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.href;
    }
    platform::ShellServices() = platform::TShellServices();
}

TEST_F(PageViewTest, AnInputFormKeepsItsControlsShownWhileItsPagesAreRendered) {
    TRozliczenie* r = window->RozliczenieCore()->Rozliczenie();
    TFormulCollection* c =
        r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT11_29)].Symbol);
    ASSERT_TRUE(c);
    TPITFormul* pit11 = c->Count() ? c->Get(0) : c->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit11);
    ASSERT_TRUE(pit11->IsFormularzWejsciowy());
    TWidokStronFormularzy* v = window->View(pit11);
    v->SetActive(true);
    ASSERT_TRUE(WaitRendered(v));
    TStronaFormularza* first = Pages(v).front();
    EXPECT_FALSE(first->GetHideControlsWhileRendering());
    QWidget* editor = nullptr;
    for (const auto& ctl : first->ControlList())
        if (ctl->GetControl() && ctl->GetControl()->isVisible()) editor = ctl->GetControl();
    ASSERT_TRUE(editor);
    // Re-rendered at another zoom: the editor stays shown at every hand-over.
    int seen = 0, hidden = 0;
    v->OnPageRendered = [&](TStronaFormularza*) {
        ++seen;
        hidden += !editor->isVisible();
    };
    v->SetZoom(-30);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_TRUE(WaitRendered(v));
    EXPECT_GT(seen, 0);
    EXPECT_EQ(hidden, 0);
    delete v;
}
