#include "page_view_harness.h"
#include "ui/formview/render_thread.h"

#include "base/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "calc/framework/text_values.h"
#include "platform/shell_services.h"
#include "transfer/year/transfer_exports.h"
#include "ui/formview/formul_editors.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace test_page_view {

using namespace page_view_harness;
constexpr TRyco_2022 PIT37Kind = PIT37;

bool AllWhiteCorner(const QImage& I) {
    return (I.pixel(0, 0) | 0xFF000000u) == 0xFFFFFFFFu;
}

using PageViewTest = TPageViewFixture;

// The view shown and drawn, its window taking the keyboard.
void ShowWithKeyboard(TWidokStronFormularzy* V, QWidget* Window) {
    V->SetActive(true);
    ASSERT_TRUE(WaitRendered(V));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
}

TEST_F(PageViewTest, PIT37PagesAreLaidOutRenderedAndCarryTheirControls) {
    TPITFormul* pit37 = window->PIT37();
    ASSERT_TRUE(pit37);
    pit37->DataTransferForm()->FindItem(QStringLiteral("52"))->SetAsText(QStringLiteral("60000"));
    TWidokStronFormularzy* v = window->View(pit37);
    TRozliczenieCore* core = window->RozliczenieCore();
    ASSERT_EQ(core->WidokStronFormularzyList().size(), 1u);
    auto& pages = Pages(v);
    ASSERT_EQ(pages.size(), v->Formularze().front()->FormularzPDF()->SVGImageArray().size());
    ASSERT_GE(pages.size(), 5u);
    EXPECT_EQ(v->HorizontalPageSeparatorWidth(), 3.0f);
    // The year's module carries no brochure pages of the form yet.
    EXPECT_EQ(v->GetIsBroszuraExists(), ResourceExists(QStringLiteral("P37_29_HTM")) &&
                                            ResourceExists(QStringLiteral("P37_29i_HTM")) &&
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
        EXPECT_TRUE(p->HeaderText().startsWith(pit37->FormulName().Caption +
                                               QStringLiteral(" (za 2022 r.) strona ")));
    }
    EXPECT_TRUE(pages.back()->HeaderText().endsWith(QStringLiteral("strona %1/%1").arg(pages.size())));
    // Visible pages carry visible editors, pages out of view none.
    TFormulControl* first = ControlOf(v, QStringLiteral("1"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(EditorOf(first)->isVisible());
    const TCIFRecord& r1 = first->CIFRecord();
    EXPECT_EQ(EditorOf(first)->geometry(), QRectF(r1.PosX * 800 / 1500.0, r1.PosY * 800 / 1500.0,
                                                  r1.Width * 800 / 1500.0, r1.Height * 800 / 1500.0)
                                               .toRect());
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c52);
    EXPECT_FALSE(EditorOf(c52)->isVisible());
    EXPECT_EQ(c52->ControlInterface()->GetText(), QStringLiteral("60 000,00"));
    // Scrolled to the page of box 52: its editors come up after the refresh timer, the first page's go.
    pages[size_t(c52->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON(EditorOf(c52)->isVisible());
    ASSERT_SOON(!EditorOf(first)->isVisible());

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
    const int taxPage = c52->CIFRecord().PageNR;
    QImage tax = pages[size_t(taxPage)]->Bitmap();
    pit37->RenderData(tax, taxPage, v->Formularze().front()->FormularzPDF()->DataColor(), true);
    EXPECT_TRUE(tax.save(out.filePath(QStringLiteral("pit37_renderdata_page%1.png").arg(taxPage + 1))));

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
    ASSERT_SOON(v->RenderThread());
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

// A view shown again hands its pages the backgrounds they have, and a view of the same form kind takes them
// too; a page whose size or drawing changed, or whose background was freed, is drawn again.
TEST_F(PageViewTest, ViewsKeepAndShareTheirBackgroundsUnlessTheirPagesChanged) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* a = window->View(pit37);
    TWidokStronFormularzy* b = window->View(pit37);
    int handed = 0;
    a->OnPageRendered = [&](TStronaFormularza*) { ++handed; };
    const auto keys = [&] {
        std::vector<qint64> k;
        for (TStronaFormularza* p : Pages(a))
            k.push_back(p->Bitmap().cacheKey());
        return k;
    };
    const auto drawnAsShown = [&] {
        for (TStronaFormularza* p : Pages(a)) {
            EXPECT_EQ(p->Bitmap().size(), QSize(int(std::lround(p->PageWidth() * a->devicePixelRatioF())),
                                                int(std::lround(p->PageHeight() * a->devicePixelRatioF()))))
                << p->NrStrony();
            EXPECT_TRUE(AllWhiteCorner(p->Bitmap())) << p->NrStrony();
            EXPECT_FALSE(p->FControlsVisibleChangeLock) << p->NrStrony();
        }
    };
    a->SetActive(true);
    ASSERT_TRUE(WaitRendered(a));
    const std::vector<qint64> first = keys();
    b->SetActive(true);
    ASSERT_TRUE(WaitRendered(b));
    // Another view of the form kind at the same size takes the same backgrounds.
    for (size_t i = 0; i < Pages(b).size(); ++i) {
        EXPECT_EQ(Pages(b)[i]->Bitmap().cacheKey(), first[i]) << i;
        EXPECT_FALSE(Pages(b)[i]->FControlsVisibleChangeLock) << i;
    }
    handed = 0;
    a->SetActive(true);
    ASSERT_TRUE(WaitRendered(a));
    EXPECT_EQ(handed, int(Pages(a).size())); // handed over as drawn ones are: the controls come back
    EXPECT_EQ(keys(), first);
    drawnAsShown();

    const auto noneKept = [&](const std::vector<qint64>& Before) {
        const std::vector<qint64> now = keys();
        for (size_t i = 0; i < now.size(); ++i)
            EXPECT_NE(now[i], Before[i]) << i;
    };
    a->SetZoom(-20);
    ASSERT_TRUE(WaitRendered(a));
    noneKept(first);
    drawnAsShown();
    const std::vector<qint64> zoomed = keys();
    a->resize(616, 880);
    ASSERT_TRUE(WaitRendered(a));
    noneKept(zoomed);
    drawnAsShown();
    const std::vector<qint64> resized = keys();
    // Another drawing for the first page (as a form switched to another kind brings): that page only.
    TSVGImageArray& images = a->Formularze().front()->FormularzPDF()->SVGImageArray();
    const TIntfPtr<TSVGImage> own = images[0].SVGImage;
    images[0].SVGImage =
        new TSVGImage(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
<rect x="0" y="0" width="10" height="10" fill="#ffffff"/><rect x="2" y="2" width="6" height="6" fill="#ff0000"/>
</svg>)"),
                      QStringLiteral("other.svg"));
    a->StartResizeRender();
    ASSERT_TRUE(WaitRendered(a));
    const QImage redrawn = Pages(a)[0]->Bitmap();
    images[0].SVGImage = own;
    EXPECT_NE(Pages(a)[0]->Bitmap().cacheKey(), resized[0]);
    EXPECT_EQ(redrawn.pixel(redrawn.width() / 2, redrawn.height() / 2) | 0xFF000000u, qRgb(255, 0, 0));
    for (size_t i = 1; i < Pages(a).size(); ++i)
        EXPECT_EQ(Pages(a)[i]->Bitmap().cacheKey(), resized[i]) << i;
    a->ReleasePageBitmaps();
    for (TStronaFormularza* p : Pages(a))
        EXPECT_EQ(p->BitmapDrawnFrom(), 0);
    a->StartResizeRender();
    ASSERT_TRUE(WaitRendered(a));
    noneKept(resized);
    drawnAsShown();
    delete b;
    delete a;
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

// A focused box whose page goes out of view, or waits for its background, lets the focus go: passed on to
// the next box, it would scroll the view back to that one.
TEST_F(PageViewTest, AFocusedBoxHiddenWithItsPageTakesTheViewNowhere) {
    TWidokStronFormularzy* v = window->View(window->PIT37());
    ASSERT_NO_FATAL_FAILURE(ShowWithKeyboard(v, window.get()));
    TFormulControl* c1 = ControlOf(v, QStringLiteral("1"));
    ASSERT_TRUE(c1);
    TStronaFormularza* first = c1->StronaFormularza();
    TStronaFormularza* far = Pages(v)[3];
    // Something after the box that takes the keyboard, as a page's links do in the window.
    auto* link = new QPushButton(QStringLiteral("link"), first);
    first->AddOtherControl(link, 100, 1000, 200, 20);
    first->SetScaleControl();
    link->show();
    std::vector<QWidget*> focused;
    QObject::connect(qApp, &QApplication::focusChanged, v,
                     [&](QWidget*, QWidget* Now) { focused.push_back(Now); });

    // Scrolled away: the first page's boxes are hidden, the view stays on the page scrolled to.
    c1->SetFocus();
    ASSERT_TRUE(EditorOf(c1)->hasFocus());
    focused.clear();
    far->SetScrollToPage();
    const int at = v->verticalScrollBar()->value();
    ASSERT_SOON(!first->FIsVisibleTemp);
    EXPECT_EQ(v->verticalScrollBar()->value(), at);
    EXPECT_TRUE(far->IsVisible());
    EXPECT_TRUE(far->FIsVisibleTemp);
    EXPECT_EQ(focused, std::vector<QWidget*>{nullptr});

    // Rendered again while a box of the page in view has the focus: no other box takes it meanwhile, and
    // it comes back with its page.
    first->SetScrollToPage();
    ASSERT_SOON(first->FIsVisibleTemp);
    c1->SetFocus();
    ASSERT_TRUE(EditorOf(c1)->hasFocus());
    const int top = v->verticalScrollBar()->value();
    focused.clear();
    v->StartResizeRender();
    EXPECT_FALSE(EditorOf(c1)->isVisible());
    ASSERT_TRUE(WaitRendered(v));
    EXPECT_EQ(focused, (std::vector<QWidget*>{nullptr, EditorOf(c1)}));
    EXPECT_TRUE(EditorOf(c1)->hasFocus());
    EXPECT_EQ(v->verticalScrollBar()->value(), top);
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

TEST_F(PageViewTest, ARenderAskedAgainWhilePendingFreesNoneOfTheViewsChildren) {
    // Asked while Qt shows the view's children (a tab switch): a freed child would be read afterwards.
    TWidokStronFormularzy* v = window->View(window->PIT37());
    v->SetActive(true);
    v->StartResizeRender();
    std::vector<QPointer<QObject>> children;
    for (QObject* c : v->children())
        children.emplace_back(c);
    v->StartResizeRender();
    v->StartResizeRender();
    for (const QPointer<QObject>& c : children)
        EXPECT_TRUE(c);
    ASSERT_TRUE(WaitRendered(v));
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
        ASSERT_SOON(mine > 0 || !v->RenderThread());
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
    ASSERT_NO_FATAL_FAILURE(ShowWithKeyboard(a, window.get()));
    TFormulControl* c1 = ControlOf(a, QStringLiteral("1"));
    ASSERT_TRUE(c1);
    c1->SetFocus();
    EXPECT_EQ(core->FocusedControl(), c1);
    b->SetActive(true);
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(core->ActiveWidokStronFormularzy(), b);
    EXPECT_EQ(core->WidokStronFormularzyRenderCache().front(), b);
    ASSERT_TRUE(WaitRendered(b));
    EXPECT_NE(core->FocusedControl(), c1);
    a->SetActive(true);
    EXPECT_EQ(core->FocusedControl(), c1);
    EXPECT_TRUE(EditorOf(c1)->hasFocus());
    ASSERT_TRUE(WaitRendered(a));

    // Looking a box up: a result box only with the switch on.
    TFormulControl* result = nullptr;
    for (TFormulControl* c : a->AllFieldList())
        if (c->IsResultField() && c->OnScreenEnabled()) {
            result = c;
            break;
        }
    ASSERT_TRUE(result);
    const QString path = result->AnalyticClassName();
    EXPECT_EQ(a->FindControlByAnalytic(path.toLower()), nullptr);
    FindResultFields = true;
    EXPECT_EQ(a->FindControlByAnalytic(path), result);
    FindResultFields = false;
    EXPECT_EQ(a->FindControlByAnalytic(c1->AnalyticClassName()), c1);
    EXPECT_TRUE(a->SetFieldFocus(c1->DataTransferItem()));

    // The field order: read once, kept while the blocks stay the same.
    uFormulComponents::TFormularz* form = a->Formularze().front();
    form->LoadFieldOrder();
    ASSERT_FALSE(form->FieldsOrderArray().isEmpty());
    EXPECT_GE(form->FieldOrderIndex(c1->AnalyticClassName().toUpper()), 0);
    const uint32_t stamp = form->GuidArrayLastModifiedTime();
    QTest::qWait(3);
    form->LoadFieldOrder();
    EXPECT_EQ(form->GuidArrayLastModifiedTime(), stamp);
    // Other blocks (individual taxation ticked) give another order, read again; back again, the first one.
    const QStringList first = form->FieldsOrderArray();
    TIntfPtr<IDataTransferItem> individual = pit37->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"));
    ASSERT_TRUE(individual);
    const bool was = !individual->GetIsEmpty() && individual->GetAsBool();
    individual->SetAsBool(!was);
    QTest::qWait(3);
    form->LoadFieldOrder();
    EXPECT_NE(form->GuidArrayLastModifiedTime(), stamp);
    EXPECT_NE(form->FieldsOrderArray(), first);
    individual->SetAsBool(was);
    form->LoadFieldOrder();
    EXPECT_EQ(form->FieldsOrderArray(), first);

    delete a;
    EXPECT_EQ(TFormularzPDF::List().size(), 1u); // the other view still holds it
    EXPECT_EQ(core->WidokStronFormularzyList().size(), 1u);
    delete b;
    EXPECT_TRUE(TFormularzPDF::List().empty());
}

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
    // Pages drawn once before come back from the renderer at once.
    TWidokStronFormularzy* first = window->View(pit37);
    first->SetActive(true);
    ASSERT_TRUE(WaitRendered(first));
    delete first;
    TWidokStronFormularzy* a = window->View(pit37);
    TWidokStronFormularzy* b = window->View(pit37);
    int handed = 0;
    a->OnPageRendered = [&](TStronaFormularza*) {
        if (++handed == 1) b->SetActive(true);
    };
    a->SetActive(true);
    // Once the worker runs, the main thread keeps away until it has drawn the whole pass: every hand-over is
    // queued before the first one leaves the view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->RenderThread() != nullptr; }, 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(WaitRendered(a));
    EXPECT_FALSE(a->Active());
    EXPECT_LT(handed, int(Pages(a).size()));
    // Its field controls stay hidden while it is not shown.
    for (TFormulControl* c : a->AllFieldList())
        EXPECT_FALSE(EditorOf(c)->isVisible());
    ASSERT_TRUE(WaitRendered(b));
    delete a;
    delete b;
}

// Runs Before ahead of each queued call the render thread takes on the main thread.
class TBeforeHandOver : public QObject {
public:
    std::function<void(int)> Before;
    int Count = 0;
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::MetaCall && Before) Before(++Count);
        return false;
    }
};

// A page handed over while its view was hidden, the view shown again while the pass goes on: the render its
// showing asks for finds the thread still working, and the page comes all the same.
TEST_F(PageViewTest, AViewShownAgainBeforeItsPassEndsGetsThePagesItMissedWhileHidden) {
    TPITFormul* pit37 = window->PIT37();
    TWidokStronFormularzy* a = window->View(pit37);
    TWidokStronFormularzy* b = window->View(pit37);
    TBeforeHandOver filter;
    filter.Before = [&](int N) {
        if (N == 1) {
            b->SetActive(true); // the first page's hand-over finds its view hidden
        } else if (N == 2) {
            a->SetActive(true);
            // Its render timer runs now, before the pass's end is handed over.
            for (QTimer* t : a->findChildren<QTimer*>())
                if (t->isActive() && t->isSingleShot() && t->interval() == 1) {
                    QTimerEvent e(t->timerId());
                    QCoreApplication::sendEvent(t, &e);
                }
        }
    };
    {
        // The worker waits until the filter is in place.
        std::unique_lock lock(render_thread::RenderLock());
        a->SetActive(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return a->RenderThread() != nullptr; }, 5000));
        a->RenderThread()->installEventFilter(&filter);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return filter.Count >= 2; }, 10000));
    ASSERT_TRUE(WaitRendered(a));
    ASSERT_TRUE(a->Active());
    EXPECT_FALSE(Pages(a).front()->Bitmap().isNull());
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
    for (TFormulControl* ctl : first->ControlList())
        if (EditorOf(ctl) && EditorOf(ctl)->isVisible()) editor = EditorOf(ctl);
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

// The labelled strips of a page (the payer's description of an information form, the spouse's choice of an
// annex, ticked) stand over the page once it is shown, on an input form and on a return's annex alike.
TEST_F(PageViewTest, ThePagesLabelledStripsAreShownWithTheirLabels) {
    TPITFormul* pit37 = window->PIT37();
    ASSERT_TRUE(pit37);
    struct TCase {
        TPITFormul* Formul;
        const char* Symbol;
        const char* Label;
    };
    const TCase cases[] = {
        {window->Formul(PIT11_29), "-2", "8-10. Opis płatnika"},
        {pit37->AddSubFormul(cFormulSymbols()[PITO].Symbol, kogo_podatnika), "-1",
         "Nie wypełniam danych małżonka"},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(c.Formul);
        SCOPED_TRACE(c.Label);
        // The spouse's strip says so only while box 8a is ticked.
        if (auto tick = FindFormFieldByAnalytic(
                c.Formul->DataTransferForm(),
                QStringLiteral("PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny")))
            tick->SetAsBool(true);
        TWidokStronFormularzy* v = window->View(c.Formul);
        v->SetActive(true);
        ASSERT_TRUE(WaitRendered(v));
        std::vector<TFormulRectangle*> strips;
        for (TStronaFormularza* page : Pages(v))
            for (TFormulControl* ctl : page->ControlList())
                if (ctl->CIFRecord().Rectangle && ctl->CIFRecord().Symbol == QLatin1String(c.Symbol))
                    strips.push_back(dynamic_cast<TFormulRectangle*>(EditorOf(ctl)));
        ASSERT_EQ(strips.size(), 1u);
        TFormulRectangle* strip = strips.front();
        ASSERT_TRUE(strip);
        TStronaFormularza* page = dynamic_cast<TStronaFormularza*>(strip->parentWidget());
        ASSERT_TRUE(page);
        v->verticalScrollBar()->setValue(page->y());
        EXPECT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 5000));
        ASSERT_TRUE(strip->PIT11Label());
        EXPECT_TRUE(strip->PIT11Label()->isVisible());
        EXPECT_EQ(strip->PIT11Label()->Text(), QString::fromUtf8(c.Label));
        EXPECT_GT(strip->width(), 100);
        delete v;
    }
}

} // namespace test_page_view
