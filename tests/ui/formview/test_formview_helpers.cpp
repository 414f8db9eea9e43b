/*
 * Checks the free helpers of the form view: cutting dotted paths and symbols, shortening text,
 * finding a control's window and screen point, and placing a control in its page view. The two
 * fixture tests then follow TFormularzPDF backgrounds through their life: GetFormularzPDF lists
 * one, AddRef and ReleaseRef count its holders, and it leaves the list when freed. Those tests
 * share the static TFormularzPDF::List(), so each ends by checking that the list is empty.
 */
#include "page_view_harness.h"
#include "ui/formview/formview_helpers.h"

#include <QApplication>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

TEST(FormViewHelpers, PathsSymbolsAndCaptions) {
    struct {
        const char* in;
        const char* out;
    } const paths[] = {
        {"form.section.box.kind", "form.section.box"}, {"nodot", "nodot"}, {"a.", "a"}, {"", ""}};
    for (const auto& c : paths)
        EXPECT_EQ(RemoveLastPathPart(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(RemoveLastPathPart(RemoveLastPathPart(QStringLiteral("a.b.c.d"))), QStringLiteral("a.b"));
    // The suffix begins at the underscore and keeps it. An underscore with nothing after it gives
    // an empty suffix, the same as no underscore at all.
    struct {
        const char* in;
        const char* out;
    } const symbols[] = {{"P40A_21", "_21"}, {"P40A", ""}, {"P40A_", ""}, {"_x", "_x"}};
    for (const auto& c : symbols)
        EXPECT_EQ(UserSymbolSuffix(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(ShortenText(QStringLiteral("abcdef"), 6), QStringLiteral("abcdef"));
    // The limit counts the characters kept, and the dots come on top: a limit of 3 gives a text of
    // 6.
    EXPECT_EQ(ShortenText(QStringLiteral("abcdef"), 3), QStringLiteral("abc..."));
}

TEST(FormViewHelpers, WindowsAndScreenPoints) {
    EnsureTestApp();
    EXPECT_EQ(ParentFormOf(nullptr), nullptr);
    QWidget window;
    window.move(100, 50);
    auto* inner = new QWidget(&window);
    auto* control = new QWidget(inner);
    inner->move(10, 10);
    control->move(5, 7);
    window.show();
    EXPECT_EQ(ParentFormOf(control), &window);
    // Compared through mapToGlobal and not with 115, 67, since a window manager may place the
    // window elsewhere than move() asked.
    EXPECT_EQ(ScreenPointOf(control), inner->mapToGlobal(QPoint(5, 7)));
    EXPECT_EQ(ParentFormOf(&window), nullptr);
}

// The place of a control in the content of its page view, scrolled or not, and no view when the control is
// outside any or more than 50 levels below it (the view's viewport and content are two of those levels).
TEST(FormViewHelpers, PositionInPageView) {
    EnsureTestApp();
    TWidokStronFormularzy view(nullptr, nullptr);
    view.resize(300, 200);
    view.Content()->resize(900, 1200);
    view.show();
    // Nests Levels widgets inside the content and returns the innermost. The content owns them, so
    // they go with the view.
    const auto chain = [&](int Levels) {
        QWidget* w = view.Content();
        for (int i = 0; i < Levels; ++i) {
            w = new QWidget(w);
            w->setGeometry(1, 2, 800, 1000);
        }
        return w;
    };
    QWidget* near = chain(3);
    near->move(40, 500);
    view.horizontalScrollBar()->setValue(70);
    view.verticalScrollBar()->setValue(333);
    TPositionInPageView r;
    GetPositionInPageView(near, r);
    EXPECT_EQ(r.WidokStronFormularzy, &view);
    EXPECT_EQ(QPointF(r.X, r.Y), QPointF(near->mapTo(view.Content(), QPoint(0, 0))));
    // Two outer widgets at (1, 2) and the moved one at (40, 500) add up to (42, 504); the scroll
    // values 70 and 333 do not enter.
    EXPECT_EQ(QPointF(r.X, r.Y), QPointF(1 + 1 + 40, 2 + 2 + 500));
    EXPECT_EQ(r.HorzScrollBarMax, view.horizontalScrollBar()->maximum());
    EXPECT_EQ(r.VertScrollBarMax, view.verticalScrollBar()->maximum());
    EXPECT_GT(r.VertScrollBarMax, 0);

    struct {
        int Levels;
        bool Found;
    } const depths[] = {{49, true}, {50, false}};
    for (const auto& d : depths) {
        GetPositionInPageView(chain(d.Levels), r);
        EXPECT_EQ(r.WidokStronFormularzy != nullptr, d.Found) << d.Levels;
        if (!d.Found) {
            // r still holds the maxima of the 49-level case here, so a sum of zero shows that a
            // failed search clears them.
            EXPECT_EQ(r.HorzScrollBarMax + r.VertScrollBarMax, 0);
        }
    }
    QWidget outside;
    auto* child = new QWidget(&outside);
    child->move(3, 4);
    GetPositionInPageView(child, r);
    EXPECT_EQ(r.WidokStronFormularzy, nullptr);
    // The coordinates are filled in even when no page view is found.
    EXPECT_EQ(QPointF(r.X, r.Y), QPointF(3, 4));
    GetPositionInPageView(nullptr, r);
    EXPECT_EQ(r.WidokStronFormularzy, nullptr);
}

namespace test_formview_helpers {
using FreeFormularzPDFListTest = page_view_harness::TPageViewFixture;
}
using test_formview_helpers::FreeFormularzPDFListTest;

// Every background still listed goes, whatever its holders' count, and the list is empty afterwards.
TEST_F(FreeFormularzPDFListTest, FreesEveryBackgroundWhateverItsCount) {
    ICalcModuleNG* module = window->RozliczenieCore()->ActiveCalcModule();
    TFormularzPDF* a = GetFormularzPDF(module, window->PIT37()->FormulName().Symbol);
    TFormularzPDF* b = GetFormularzPDF(module, window->Formul(TRyco_2022::PIT11_29)->FormulName().Symbol);
    ASSERT_NE(a, b);
    // The counts differ, two and one, and neither is released. After FreeFormularzPDFList both
    // pointers are dead and must not be used, not even for ReleaseRef.
    a->AddRef();
    a->AddRef();
    b->AddRef();
    ASSERT_EQ(TFormularzPDF::List().size(), 2u);
    FreeFormularzPDFList();
    EXPECT_TRUE(TFormularzPDF::List().empty());
    // A new background after the release is listed again.
    TFormularzPDF* c = GetFormularzPDF(module, window->PIT37()->FormulName().Symbol);
    EXPECT_EQ(TFormularzPDF::List().size(), 1u);
    // GetFormularzPDF lists a background without counting the caller as a holder, so one AddRef
    // and one ReleaseRef bring it to its end.
    c->AddRef();
    c->ReleaseRef();
    EXPECT_TRUE(TFormularzPDF::List().empty());
}

// A background made again after the last one of its kind went has the same pages: drawings, sizes and
// thumbnails, pixel for pixel (names and thumbnails are read once per module).
TEST_F(FreeFormularzPDFListTest, ABackgroundMadeAgainHasTheSamePagesAndThumbnails) {
    ICalcModuleNG* module = window->RozliczenieCore()->ActiveCalcModule();
    const QString symbol = window->PIT37()->FormulName().Symbol;
    // Copies what is compared while a reference is held; the release then ends the background, so
    // the second call has to make a new one.
    const auto pages = [&] {
        TFormularzPDF* f = GetFormularzPDF(module, symbol);
        f->AddRef();
        std::vector<std::tuple<QString, double, double, QImage>> r;
        for (const TSVGImageRecord& p : f->SVGImageArray())
            r.emplace_back(p.ResName, p.Info.Width, p.Info.Height, p.Thumbnail ? *p.Thumbnail : QImage());
        f->ReleaseRef();
        EXPECT_TRUE(TFormularzPDF::List().empty());
        return r;
    };
    const auto first = pages();
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(std::get<3>(first.front()).isNull());
    EXPECT_TRUE(pages() == first);
}
