// The summary page at every height of the window: its sections shrink with a page narrower than their
// design, so whether the vertical scroll bar shows must not change the width they are laid out in, or the
// page never comes to rest (each bar shown narrows the sections, which then fit without it, and so on,
// until the stack runs out).
#include "summary_fixture.h"

#include "summary/summary_controls.h"
#include "summary/summary_page.h"

#include <QScrollArea>

#include <set>

using uMainForm::TMainForm;

namespace test_summary_page_heights {
using namespace uPodsumowanieBaseFrame_2022;

// Counts the resizes of the scroll box's content; past a bound it swallows them, which ends a layout that
// does not settle (the count then fails the test rather than the stack the process).
class TResizeCount : public QObject {
public:
    static constexpr int kBound = 200;
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::Resize) return false;
        return ++Count > kBound;
    }
};

TEST_F(SummaryTest, ThePageComesToRestAtEveryHeightOfTheWindow) {
    struct Case {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        TForms Forms;
    };
    // Two persons' panels (the section's design is widest) and many purpose rows (they wrap with the width).
    const std::vector<Case> cases = {
        {"spouses jointly", rrMalzonkowRazem, {{TRyco_2022::PIT37, kogo_podatnika}}},
        {"spouses separately, many returns",
         rrMalzonkowOsobno,
         {{TRyco_2022::PIT37, kogo_podatnika},
          {TRyco_2022::PIT38, kogo_podatnika},
          {TRyco_2022::PIT39, kogo_podatnika},
          {TRyco_2022::PIT37, kogo_malzonka},
          {TRyco_2022::PIT38, kogo_malzonka},
          {TRyco_2022::PIT28, kogo_malzonka}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindowWithForms(c.Kind, c.Forms);
        ASSERT_TRUE(w);
        ShowPodsumowanie(w);
        auto* page = dynamic_cast<TPodsumowanieFrame_2022*>(w->PodsumowanieFrame());
        ASSERT_TRUE(page);
        QScrollArea* box = page->ScrollBoxPodzialKwot();
        TResizeCount count;
        box->widget()->installEventFilter(&count);
        std::set<int> contentWidths;
        // Widths where the sections shrink; heights from a page that shows little to one that holds it all,
        // in steps finer than the few pixels a bar's width changes the sections' height by.
        for (const int width : {760, 900}) {
            for (int height = 420; height <= 1000; height += 2) {
                count.Count = 0;
                w->resize(width, height);
                QCoreApplication::processEvents();
                ASSERT_LE(count.Count, TResizeCount::kBound) << width << " x " << height;
                contentWidths.insert(box->widget()->width());
            }
            // The sections are laid out in one width whether the content fits or not.
            EXPECT_EQ(contentWidths.size(), 1u) << width;
            contentWidths.clear();
        }
        box->widget()->removeEventFilter(&count);
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace test_summary_page_heights
