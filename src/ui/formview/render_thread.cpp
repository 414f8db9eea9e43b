/*
 * Draws page backgrounds and preview drawings on worker threads and brings the results back to the
 * main thread. For a page view, a pass starts with a snapshot made by StartPass; Execute turns it
 * into bitmaps, HandOver puts each one on its page, and PassEnded either starts the next pass or
 * ends the object through Finish. The main thread steers a running worker through the atomic flags
 * of TShared, and the worker answers with calls queued to the object. The preview's worker makes a
 * single run over its list of names and takes no lock. Both objects join their worker before they
 * go, so a worker never outlives the members it reads.
 */
#include "ui/formview/render_thread.h"
#include "ui/formview/sub_field_panel.h"

#include "ui/formview/formul_control.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "ui/controls/svg_classes.h"
#include "ui/formview/formul_preview.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>

#include <chrono>
#include <cmath>
#include <mutex>

namespace render_thread {

// A function-local static is made on first use, whichever thread gets here first. The mutex is a
// timed one because Execute waits for it in short slices and looks at Wanted in between.
std::timed_mutex& RenderLock() {
    static std::timed_mutex m;
    return m;
}

// Render threads alive (main thread): the pixels kept for the next pages are freed when the last one goes.
int LiveThreads = 0;

} // namespace render_thread

namespace {

QSize PixelSize(const TRenderPageSizeRecord& Size, double DevicePixelRatio) {
    return {std::max(1, int(std::lround(Size.Width * DevicePixelRatio))),
            std::max(1, int(std::lround(Size.Height * DevicePixelRatio)))};
}

} // namespace

namespace render_thread {} // namespace render_thread

void TRenderThread::Render(TWidokStronFormularzy* View) {
    if (!View || View->Formularze().empty()) return;
    if (View->FRenderThread && View->FRenderThread->Available()) return;
    // The pointer is not kept here: the constructor enters it in the view, and Finish has the
    // object delete itself.
    new TRenderThread(View);
}

void TRenderThread::HideControls(TWidokStronFormularzy* View) {
    if (!View || View->Formularze().empty()) return;
    TRozliczenieCore* core = View->RozliczenieCore();
    bool remembered = false;
    for (TStronaFormularza* page : View->Formularze().front()->StronyFormularza()) {
        // Set also on pages the next line skips. HandOver lifts it page by page, once it accepts a
        // background.
        page->FControlsVisibleChangeLock = true;
        if (!page->GetHideControlsWhileRendering() || !page->FIsVisibleTemp) continue;
        // Only a control of this view comes back with its page.
        if (!View->FTempFocusedControl && core && core->FocusedControl())
            for (TFormulControl* c : View->AllFieldList())
                if (c == core->FocusedControl()) {
                    // Noted before the controls are hidden, because Qt takes the focus off a
                    // hidden widget. A control remembered by an earlier call is not replaced.
                    View->FTempFocusedControl = c;
                    remembered = true;
                }
        page->FIsVisibleTemp = false;
        page->ReleaseFocus();
        for (TFormulControl* c : page->ControlList())
            if (c->ControlInterface()) c->ControlInterface()->GetControl()->setVisible(false);
        for (TSubFieldPanel* p : page->SubFieldPanelList())
            if (p->isVisible()) {
                // Noted before hiding, as isVisible can no longer tell afterwards that the panel
                // was open.
                page->FRefreshTempSubFieldPanel = p;
                p->setVisible(false);
            }
    }
    // Asked only after the loop, so this is the widget the focus landed on once the controls were
    // hidden, or null.
    if (remembered) View->FTempFocusLeftOn = QApplication::focusWidget();
}

// The view must have at least one form, as front() is taken unchecked; Render tests that first.
TRenderThread::TRenderThread(TWidokStronFormularzy* View) : FWidokStronFormularzy(View) {
    uFormulComponents::TFormularz* form = View->Formularze().front();
    FFormularzPDF = form->FormularzPDF();
    if (FFormularzPDF) {
        // The worker reads this background without asking the form, so the object holds a
        // reference of its own until the destructor has joined the worker.
        FFormularzPDF->AddRef();
        FIsSVG = FFormularzPDF->IsSVG();
    }
    FShared->Active = View->Active();
    View->FRenderThread = this;
    ++render_thread::LiveThreads;
    FBlackCount.assign(form->StronyFormularza().size(), 0);
    // Comes last: the worker starts in here and reads the background, FIsSVG and the flags at
    // once.
    StartPass();
}

TRenderThread::~TRenderThread() {
    // Wanted goes down before the join, otherwise the main thread would sit through the rest of
    // the pass.
    Cancel();
    if (FWorker.joinable()) FWorker.join();
    // After Finish the view pointer is null, and the view may already have a newer thread entered,
    // which must stay.
    if (FWidokStronFormularzy && FWidokStronFormularzy->FRenderThread == this)
        FWidokStronFormularzy->FRenderThread = nullptr;
    if (FFormularzPDF) FFormularzPDF->ReleaseRef();
    if (--render_thread::LiveThreads == 0) TSVGImage::ReleaseSparePixels();
    TrimProcessWorkingSet();
}

// Only lowers a flag and returns at once. Nothing raises it again, and PassEnded no longer reaches
// Finish, so whoever cancels the thread also has to delete it.
void TRenderThread::Cancel() {
    FShared->Wanted = false;
}

// Showing the view again starts no pass by itself; PassEnded does that when pages were missed.
void TRenderThread::SetViewActive(bool Value) {
    FShared->Active = Value;
}

// Main thread: the snapshot of the pass, then the worker.
void TRenderThread::StartPass() {
    // The last thing a worker does is queue PassEnded, so this wait is short. It is needed because
    // assigning to a std::thread that is still joinable ends the program.
    if (FWorker.joinable()) FWorker.join();
    TPass pass;
    // Each queued call carries this number, which lets HandOver and PassEnded drop calls left over
    // from an earlier pass.
    pass.Number = ++FPassCount;
    pass.DevicePixelRatio = FWidokStronFormularzy->devicePixelRatioF();
    const auto& pages = FWidokStronFormularzy->Formularze().front()->StronyFormularza();
    // Two rounds put visible pages first and keep page order within each group: of pages 0 to 4
    // with 2 and 3 visible, the order is 2, 3, 0, 1, 4.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->IsVisible()) pass.RenderOrder.push_back(int(i));
    for (size_t i = 0; i < pages.size(); ++i)
        if (!pages[i]->IsVisible()) pass.RenderOrder.push_back(int(i));
    // Null for a PDF background: no existing bitmap is then looked for, and every page is rendered
    // anew.
    TSVGImageArray* images = FIsSVG && FFormularzPDF ? &FFormularzPDF->SVGImageArray() : nullptr;
    // A page shown again (its view active again) keeps the background it has when nothing about it changed,
    // and a page takes the one a page of another view drew of the same drawing at the same size: the views
    // of one form kind share their drawings.
    std::vector<TStronaFormularza*> drawn(pages.begin(), pages.end());
    if (images)
        if (TRozliczenieCore* core = FWidokStronFormularzy->RozliczenieCore())
            for (IWidokStronFormularzy* v : core->WidokStronFormularzyList())
                if (auto* view = dynamic_cast<TWidokStronFormularzy*>(v);
                    view && view != FWidokStronFormularzy && !view->Formularze().empty())
                    for (TStronaFormularza* p : view->Formularze().front()->StronyFormularza())
                        if (p->BitmapDrawnFrom()) drawn.push_back(p);
    for (TStronaFormularza* p : pages) {
        TRenderPageSizeRecord size{p->PageWidth(), p->PageHeight(), p->NrStrony()};
        // The cast turns a negative page number into a huge one, so this single comparison rejects
        // both ends of the range.
        if (images && size_t(size.NrStrony) < images->size() && (*images)[size_t(size.NrStrony)].SVGImage) {
            size.DrawnFrom = (*images)[size_t(size.NrStrony)].SVGImage->GetID();
            for (TStronaFormularza* other : drawn) {
                const QImage& b = other->Bitmap();
                // The size is compared before the pixel is read: PixelSize is never below 1 by 1,
                // so an empty bitmap fails there and pixel(0, 0) is not asked of it. A bitmap with
                // a black corner is not reused, as HandOver takes that for a page not drawn yet.
                if (other->BitmapDrawnFrom() != size.DrawnFrom ||
                    b.size() != PixelSize(size, pass.DevicePixelRatio) ||
                    b.devicePixelRatio() != pass.DevicePixelRatio || (b.pixel(0, 0) & 0x00FFFFFFu) == 0)
                    continue;
                size.Current = b;
                break;
            }
        }
        // Added for every page in page order, so that the indexes in RenderOrder also fit Sizes.
        pass.Sizes.push_back(std::move(size));
    }
    // Cleared before the worker starts; a Repeat left from the last pass would stop it at its
    // first page.
    FShared->Repeat = false;
    FShared->Missed = false;
    FShared->Active = FWidokStronFormularzy->Active();
    // The pass is captured by value, so later changes to the pages do not reach the worker.
    FWorker = std::thread([this, pass] { Execute(pass); });
}

// Worker: touches only the pass, the shared flags, the background's drawings and its own PDF document.
void TRenderThread::Execute(const TPass& Pass) {
    const std::shared_ptr<TShared> shared = FShared;
    TFormularzPDF* background = FFormularzPDF;
    const bool isSVG = FIsSVG;
    std::unique_lock lock(render_thread::RenderLock(), std::defer_lock);
    // Another view may hold the lock for a whole pass. Waiting 20 ms at a time lets a cancelled
    // worker leave soon, so the destructor's join does not wait for that other view.
    while (!lock.try_lock_for(std::chrono::milliseconds(20)))
        if (!shared->Wanted) return;
    std::unique_ptr<QPdfDocument> pdf;
    QBuffer pdfBytes;
    try {
        for (int index : Pass.RenderOrder) {
            // The page is skipped and the loop goes on, so pages further down are still drawn if
            // the view is shown again meanwhile.
            if (!shared->Active) {
                shared->Missed = true;
                continue;
            }
            // With Repeat set the whole pass will run again, so drawing the rest of this one would
            // be wasted.
            if (!shared->Wanted || shared->Repeat) break;
            const TRenderPageSizeRecord& size = Pass.Sizes.at(size_t(index));
            const QSize pixels = PixelSize(size, Pass.DevicePixelRatio);
            const int w = pixels.width(), h = pixels.height();
            QImage bitmap;
            if (!background) break;
            // An unchanged bitmap is handed over all the same, because HandOver is also what
            // brings the page's controls back.
            if (!size.Current.isNull()) {
                bitmap = size.Current;
            } else if (isSVG) {
                TSVGImageArray& images = background->SVGImageArray();
                if (size_t(size.NrStrony) >= images.size() || !images[size_t(size.NrStrony)].SVGImage)
                    continue;
                if (auto b = images[size_t(size.NrStrony)].SVGImage->CreateBitmap(
                        float(w), float(h), true, 0, TSVGImageRecord::PrintLayers(true)))
                    bitmap = std::move(*b);
            } else {
                // Opened at the first page that needs it and kept for the rest of the pass.
                if (!pdf) {
                    pdf = std::make_unique<QPdfDocument>();
                    pdfBytes.setData(background->PDFMemoryStream());
                    pdfBytes.open(QIODevice::ReadOnly);
                    pdf->load(&pdfBytes);
                }
                // The page comes transparent: laid on white paper.
                const QImage drawn = pdf->render(size.NrStrony, QSize(w, h));
                if (!drawn.isNull()) {
                    bitmap = QImage(drawn.size(), QImage::Format_ARGB32_Premultiplied);
                    bitmap.fill(Qt::white);
                    QPainter p(&bitmap);
                    p.drawImage(0, 0, drawn);
                }
            }
            // A page without a bitmap gets no hand-over, and the pass goes on with the next one.
            if (bitmap.isNull()) continue;
            bitmap.setDevicePixelRatio(Pass.DevicePixelRatio);
            // Asked again because drawing may take long.
            if (!shared->Wanted) break;
            const int pass = Pass.Number;
            const float width = size.Width;
            const int drawnFrom = size.DrawnFrom;
            // With this object as the receiver, Qt drops the call if the object is destroyed
            // first. The captured QImage shares its pixels, so nothing large is copied.
            QMetaObject::invokeMethod(
                this,
                [this, pass, index, width, bitmap, drawnFrom] {
                    HandOver(pass, index, width, bitmap, drawnFrom);
                },
                Qt::QueuedConnection);
        }
    } catch (...) {
        // The pass ends; the end of pass still runs.
    }
    // The document reads from pdfBytes, which is declared later and so destroyed earlier. It has
    // to go here, while the buffer still exists.
    pdf.reset();
    if (shared->Wanted) {
        const int pass = Pass.Number;
        QMetaObject::invokeMethod(
            this, [this, pass] { PassEnded(pass); }, Qt::QueuedConnection);
    }
}

void TRenderThread::HandOver(int Pass, int PageIndex, float PageWidth, QImage Bitmap, int DrawnFrom) {
    TWidokStronFormularzy* view = FWidokStronFormularzy;
    // Read afresh from the view, so the worker learns of a change at the latest with the next
    // hand-over.
    FShared->Active = view->Active();
    // A page drawn before the view was left waits for the pass it is shown again with: the worker may have
    // drawn the whole pass (pages it had drawn before come back at once) before the first hand-over runs.
    if (Pass != FPassCount || !FShared->Wanted || FShared->Repeat) return;
    if (!FShared->Active) {
        FShared->Missed = true;
        return;
    }
    const auto& pages = view->Formularze().front()->StronyFormularza();
    if (pages.empty() || size_t(PageIndex) >= pages.size()) return;
    if (std::lround(pages.front()->PageWidth()) != std::lround(PageWidth)) {
        // Stops the worker at its next page, and PassEnded then starts a pass with the new sizes.
        FShared->Repeat = true; // resized since the pass began
        return;
    }
    TStronaFormularza* page = pages[size_t(PageIndex)];
    // Set before the corner is looked at, so a black bitmap is on the page too until a later pass
    // replaces it.
    page->SetBitmap(Bitmap, DrawnFrom);
    ++FRenderedCount;
    if (view->OnPageRendered) view->OnPageRendered(page);
    // The callback may have cancelled the rendering or detached the view.
    if (FWidokStronFormularzy != view || !FShared->Wanted) return;
    const QRgb corner = Bitmap.pixel(0, 0);
    const bool black = qRed(corner) == 0 && qGreen(corner) == 0 && qBlue(corner) == 0 &&
                       !dynamic_cast<uRozliczenie::TPIT40A11A*>(page->PITFormul());
    // Not drawn yet: asked again, but a page that keeps coming back black is taken at last.
    int& blacks = FBlackCount[size_t(PageIndex)];
    // With MaxBlackRepeats at 3, the first and second black corners in a row (counts 1 and 2) ask
    // for another pass, and the third is accepted. Any other corner starts the count again.
    if (!black)
        blacks = 0;
    else if (++blacks < MaxBlackRepeats) {
        FShared->Repeat = true;
        return;
    }
    // Reached only for an accepted page. The lock is lifted and refreshing allowed before
    // RefreshControls is called.
    page->FControlsVisibleChangeLock = false;
    page->FEnabledRefreshControls = true;
    page->RefreshControls();
}

// Queued by the worker after all its hand-overs, so it runs when they are done.
void TRenderThread::PassEnded(int Pass) {
    if (Pass != FPassCount || !FShared->Wanted) return;
    // Missed pages count only if the view is showing now. For a hidden one the thread ends, and a
    // later Render makes a new one.
    FAvailable = FShared->Repeat || (FShared->Missed && FWidokStronFormularzy->Active());
    if (FAvailable)
        StartPass();
    else
        Finish();
}

void TRenderThread::Finish() {
    // Frees the place in the view, so that Render can make a new thread before this object is
    // really gone.
    if (FWidokStronFormularzy->FRenderThread == this) FWidokStronFormularzy->FRenderThread = nullptr;
    FWidokStronFormularzy = nullptr;
    // Deleted later because this runs inside a call delivered to the object itself.
    deleteLater();
}

// ----- the preview's drawings -----

TPreviewThread::TPreviewThread(TFormulPreview2* FormulPreview) : FFormulPreview(FormulPreview) {
    FormulPreview->FPreviewThread = this;
    // Names are copied on the main thread, so the worker never reads the preview's array.
    QStringList names;
    for (const TSVGImageRecord& r : FormulPreview->SVGImageArray())
        names.append(r.ResName);
    TCalcModuleNG* module = FormulPreview->CalcModule();
    const TResourceModule* resources = module ? module->GetResourceHandle() : nullptr;
    // The renderer is loaded here, on the main thread, so that a failing load shows its box here.
    EnsureSVGLib();
    FWorker = std::thread([this, names, resources] { Execute(names, resources); });
}

TPreviewThread::~TPreviewThread() {
    // Asked to stop before the join, so the wait covers at most the drawing in hand.
    Terminate();
    if (FWorker.joinable()) FWorker.join();
    if (FFormulPreview && FFormulPreview->FPreviewThread == this) FFormulPreview->FPreviewThread = nullptr;
}

void TPreviewThread::Execute(const QStringList& Names, const TResourceModule* Resources) {
    const std::shared_ptr<std::atomic<bool>> terminated = FTerminated;
    for (int i = 0; i < Names.size() && !*terminated; ++i) {
        QString base = Names[i];
        // Taken off here and put back below, so a name with or without the ending, in any letter
        // case, leads to the same resource: A1 and A1_svg both give A1_SVG.
        base.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
        TIntfPtr<TSVGImage> image;
        try {
            image = new TSVGImage(base + QStringLiteral("_SVG"), Resources);
        } catch (...) {
            // A drawing that cannot be made leaves its page as it was; the index still counts on,
            // so later drawings reach their own pages.
            continue;
        }
        if (*terminated) break;
        // A hand-over that never runs frees the drawing with its call.
        QMetaObject::invokeMethod(
            this, [this, i, image] { HandOver(i, image); }, Qt::QueuedConnection);
    }
    // After Terminate this call is not queued, so the object does not free itself and its owner
    // has to delete it.
    if (!*terminated)
        QMetaObject::invokeMethod(
            this, [this] { Finished(); }, Qt::QueuedConnection);
}

void TPreviewThread::HandOver(int PageIndex, const TIntfPtr<TSVGImage>& Image) {
    if (*FTerminated || !FFormulPreview) return;
    TSVGImageArray& pages = FFormulPreview->SVGImageArray();
    // The array may have changed since the names were copied.
    if (PageIndex < 0 || size_t(PageIndex) >= pages.size()) return;
    pages[size_t(PageIndex)].SVGImage = Image;
    ++FHandedOver;
    // Page() counts from 1 and PageIndex from 0, so index 0 belongs to page 1. Only the page on
    // show is redrawn, and not while the resize timer is running.
    if (PageIndex + 1 == FFormulPreview->Page() && !FFormulPreview->ResizeTimer()->isActive())
        FFormulPreview->Redraw();
}

void TPreviewThread::Finished() {
    // The worker queued this call as its last act, so the join hardly waits.
    if (FWorker.joinable()) FWorker.join();
    if (FFormulPreview && FFormulPreview->FPreviewThread == this) FFormulPreview->FPreviewThread = nullptr;
    FFormulPreview = nullptr;
    deleteLater();
}
