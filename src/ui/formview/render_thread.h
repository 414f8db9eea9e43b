#pragma once
// Renders the page backgrounds of one page view on a worker, visible pages first, and hands each bitmap
// to its page on the main thread by a queued call. The worker never waits on the main thread: what it
// needs of the view comes as a snapshot per pass.

#include "base/intf_ptr.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace render_thread {
// One view renders at a time; taken by the workers for a whole pass.
std::timed_mutex& RenderLock();
} // namespace render_thread

class TFormularzPDF;
class TFormulPreview2;
class TWidokStronFormularzy;
struct TResourceModule;
class TSVGImage;

struct TRenderPageSizeRecord {
    float Width = 0;
    float Height = 0;
    int NrStrony = 0;
    // The page's background when it is the one this pass would draw (same drawing, size and pixel ratio).
    QImage Current = {};
    int DrawnFrom = 0;
};
using TRenderPageSizeArray = std::vector<TRenderPageSizeRecord>;

class TRenderThread : public QObject {
public:
    // A black top-left pixel asks for the page again, this many times in a row at most.
    static constexpr int MaxBlackRepeats = 3;

    // A new thread for the view unless one is still working for it.
    static void Render(TWidokStronFormularzy* WidokStronFormularzy);
    // Hides the field controls of the view's pages that wait for a new background.
    static void HideControls(TWidokStronFormularzy* WidokStronFormularzy);

    explicit TRenderThread(TWidokStronFormularzy* WidokStronFormularzy);
    // Cancels and waits for the worker's current page; hand-overs still queued are dropped.
    ~TRenderThread() override;

    bool Available() const { return FAvailable; }
    // The view no longer wants it: nothing more is rendered or handed over.
    void Cancel();
    // The view's Active changed (main thread).
    void SetViewActive(bool Value);
    int PassCount() const { return FPassCount; }
    int RenderedCount() const { return FRenderedCount; }

private:
    struct TShared {
        std::atomic<bool> Wanted{true};
        std::atomic<bool> Repeat{false};
        std::atomic<bool> Active{true};
        // A page of this pass skipped or dropped while the view was hidden: the pass is run again if the view
        // is shown before it ends, as the render asked for by its showing found this thread still working.
        std::atomic<bool> Missed{false};
    };
    struct TPass {
        std::vector<int> RenderOrder;
        TRenderPageSizeArray Sizes;
        double DevicePixelRatio = 1;
        int Number = 0;
    };
    void StartPass();
    void Execute(const TPass& Pass);
    void HandOver(int Pass, int PageIndex, float PageWidth, QImage Bitmap, int DrawnFrom);
    void PassEnded(int Pass);
    void Finish();

    TWidokStronFormularzy* FWidokStronFormularzy;
    bool FAvailable = true;
    bool FIsSVG = false;
    TFormularzPDF* FFormularzPDF = nullptr;
    std::shared_ptr<TShared> FShared = std::make_shared<TShared>();
    std::thread FWorker;
    int FPassCount = 0;
    int FRenderedCount = 0;
    std::vector<int> FBlackCount;
};

// Creates the drawings of a form preview's pages on a worker, in page order, without the rendering lock,
// and hands each to the preview on the main thread by a queued call; frees itself when done. A drawing
// handed over after the preview let it go is dropped.
class TPreviewThread : public QObject {
public:
    explicit TPreviewThread(TFormulPreview2* FormulPreview);
    // Asks the worker to stop and waits for it; the preview forgets the thread.
    ~TPreviewThread() override;
    void Terminate() { *FTerminated = true; }
    int HandedOver() const { return FHandedOver; }

private:
    void Execute(const QStringList& Names, const TResourceModule* Resources);
    void HandOver(int PageIndex, const TIntfPtr<TSVGImage>& Image);
    void Finished();

    TFormulPreview2* FFormulPreview;
    std::shared_ptr<std::atomic<bool>> FTerminated = std::make_shared<std::atomic<bool>>(false);
    std::thread FWorker;
    int FHandedOver = 0;
};
