/*
 * Shows the pages of forms in a scroll area, fits them to the page mode and zoom, and finds and
 * focuses their boxes. AddFormul makes the pages, but their boxes wait for BuildControls, on
 * activation or a search; until then ReadBoxLines, UnbuiltBoxes and UpdateUnbuilt work from the
 * layout lines. SetActive switches the other views off, lays this one out and starts a delayed
 * render. Changes of width, mode or zoom go through RefreshAllComponents, which ends in SetLayout
 * and ResizeContent. One-shot timers gather bursts of scrolling and of render requests into single
 * passes.
 */
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/settlement_structure.h"
#include "import/year/help_file_module.h"
#include "settlement/formul.h"
#include "ui/controls/base_windows.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/render_thread.h"
#include "ui/formview/sub_field_panel.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfDocument>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

bool HideControlsOfInactiveViews = true;
bool FindResultFields = false;

namespace widok_stron_formularzy {

// Page sizes are compared at two decimals, so 497.001 and 497.004 count as the same width.
double RoundTo01(double Value) {
    return std::round(Value * 100.0) / 100.0;
}

// A.B.C gives A.B. Text without a dot comes back unchanged, so two calls on A.B end at A.
QString RemoveLast(const QString& Text) {
    const qsizetype p = Text.lastIndexOf(u'.');
    return p < 0 ? Text : Text.left(p);
}

// False without a core or settings, which keeps result fields out of the search unless
// FindResultFields is set.
bool TabStopOnResultFields() {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetTabStopOnResultFields();
}

bool ControlEnabled(TFormulControl* C) {
    return C && C->OnScreenEnabled();
}

QString UpperAnalytic(TFormulControl* C) {
    return C ? C->AnalyticClassName().toUpper() : QString();
}

// The window's control list stands in the order of its views, as when every view made its boxes with
// itself: a view made late moves its new controls (the list's tail from Before) behind those of the views
// before it.
void PlaceAmongViews(TRozliczenieCore* Core, TWidokStronFormularzy* View, size_t Before) {
    std::vector<IFormulControl*>& list = Core->ControlList();
    const std::vector<IWidokStronFormularzy*>& views = Core->WidokStronFormularzyList();
    const auto indexOf = [&](IWidokStronFormularzy* V) {
        const auto it = std::find(views.begin(), views.end(), V);
        return it == views.end() ? views.size() : size_t(it - views.begin());
    };
    const size_t mine = indexOf(View);
    // Nothing moves when no control was added or when the view is not in the core's list.
    if (Before >= list.size() || mine >= views.size()) return;
    // Walks back over the controls of later views. With views A, B, C and the list a1, c1, c2
    // followed by the new b1, it stops behind a1 and the rotation gives a1, b1, c1, c2, with the
    // order inside each group kept. A control whose view is not listed ranks behind all views; an
    // entry that is no TFormulControl ends the walk.
    size_t at = Before;
    while (at > 0) {
        auto* c = dynamic_cast<TFormulControl*>(list[at - 1]);
        if (!c || indexOf(c->GetWidokStronFormularzy()) <= mine) break;
        --at;
    }
    if (at < Before)
        std::rotate(list.begin() + std::ptrdiff_t(at), list.begin() + std::ptrdiff_t(Before), list.end());
}

} // namespace widok_stron_formularzy

TWidokStronFormularzy::TWidokStronFormularzy(QWidget* AOwner, TMainFormBase* MainForm)
    : QScrollArea(AOwner), FMainForm(MainForm) {
    // ResizeContent sets the size of the content widget itself, so the scroll area must not
    // stretch it.
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(new QWidget());
    widget()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FUpperCaseTexts = Core && Core->SettingsModule() && Core->SettingsModule()->GetUpperCaseTexts();
    FRefreshControlTimer = new uTimerInternal::TTimer(this);
    FRefreshControlTimer->setInterval(1);
    FRefreshControlTimer->setSingleShot(true);
    // Refreshes each form's pages from last to first. An exception must not pass into Qt's event
    // loop, so it stops here and the pages not yet reached wait for a later tick.
    QObject::connect(FRefreshControlTimer, &QTimer::timeout, this, [this] {
        if (!FActive) return;
        try {
            for (uFormulComponents::TFormularz* f : FFormularze)
                for (auto it = f->StronyFormularza().rbegin(); it != f->StronyFormularza().rend(); ++it)
                    (*it)->RefreshControls();
        } catch (...) {
        }
    });
    // The place in this list is the view's rank when PlaceAmongViews orders the controls.
    if (TRozliczenieCore* core = RozliczenieCore()) core->WidokStronFormularzyList().push_back(this);
}

TWidokStronFormularzy::~TWidokStronFormularzy() {
    // A form an undo took out of the settlement may be gone before the view that showed it: only the forms
    // the settlement still holds are told.
    TRozliczenie* held = RozliczenieCore() ? RozliczenieCore()->Rozliczenie() : nullptr;
    const auto holds = [held](TPITFormul* F) {
        return held && std::find(held->AllPITFormulList().begin(), held->AllPITFormulList().end(), F) !=
                           held->AllPITFormulList().end();
    };
    // The subscription made in AddFormul is keyed by this view; left in place it would call a
    // destroyed object.
    for (uFormulComponents::TFormularz* f : FFormularze)
        if (TPITFormul* p = f->PITFormul(); p && holds(p)) p->OnUpperCaseTextsChange().Remove(this);
    // The thread has to be gone before the pages are. It is stopped again further down, which
    // covers one started in between and otherwise does nothing.
    StopRenderThread();
    TRozliczenieCore* core = RozliczenieCore();
    FOnDestroyList.BroadCast(this);
    delete FResizeRenderTimer;
    FResizeRenderTimer = nullptr;
    if (core) core->RemoveWidokStronFormularzy(this);
    StopRenderThread();
    FFormularze.Clear();
    // Sent last, when the view has left the core's list and its forms are cleared.
    if (core) core->OnWidokStronFormularzyFree().BroadCast(this);
}

TRozliczenieCore* TWidokStronFormularzy::RozliczenieCore() const {
    return FMainForm ? FMainForm->RozliczenieCore() : nullptr;
}

TPITFormul* TWidokStronFormularzy::GetFormul() const {
    // The first form speaks for the view wherever a single one is needed; null when the view has
    // none.
    return FFormularze.empty() ? nullptr : FFormularze.front()->PITFormul();
}

void TWidokStronFormularzy::StopRenderThread() {
    if (!FRenderThread) return;
    TRenderThread* t = FRenderThread;
    // Cleared before Cancel and delete, so code that runs during either finds no thread here.
    FRenderThread = nullptr;
    t->Cancel();
    delete t;
}

// Makes one page widget for each page of the form's background, which is either a set of SVG
// images or a PDF. Formul must not be null. Each call also sets the page separator anew, so with
// several forms the last one added decides it.
void TWidokStronFormularzy::AddFormul(TPITFormul* Formul) {
    auto* form = new uFormulComponents::TFormularz(FMainForm, &FFormularze);
    form->SetPITFormul(Formul);
    Formul->OnUpperCaseTextsChange().Add(
        [this](void* Sender) { UpperCaseTextsChange(static_cast<TPITFormul*>(Sender)); }, this);
    TRozliczenie* r = Formul->Rozliczenie();
    TFormularzPDF* background = GetFormularzPDF(r ? r->CalcModuleNG() : nullptr, Formul->FormulName().Symbol);
    int pageCount = 0;
    double pdfW = 0, pdfH = 0;
    if (background->IsSVG()) {
        pageCount = int(background->SVGImageArray().size());
        form->SetFormularzPDF(background);
        FHorizontalPageSeparatorWidth = 3;
    } else {
        FHorizontalPageSeparatorWidth = 0;
        // The PDF document reads from this buffer; declared first, the buffer outlives it.
        QBuffer bytes;
        bytes.setData(background->PDFMemoryStream());
        bytes.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&bytes);
        pageCount = pdf.pageCount();
        if (pageCount > 0) {
            // The size of the first page is taken for all pages of a PDF, while SVG pages each
            // bring their own.
            const QSizeF s = pdf.pagePointSize(0);
            pdfW = s.width();
            pdfH = s.height();
        }
        form->SetFormularzPDF(background);
    }
    FUpperCaseTexts = Formul->UpperCaseTexts();
    // Painting stays off until the pages and their headers are in place, so the view is not
    // redrawn for each of them.
    widget()->setUpdatesEnabled(false);
    for (int i = 0; i < pageCount; ++i) {
        auto* page = new TStronaFormularza(this, FMainForm);
        page->SetFormularz(form);
        page->FEnabledRefreshControls = false;
        page->FNRStrony = i;
        if (background->IsSVG()) {
            const TSVGInfoRecord& info = background->SVGImageArray()[size_t(i)].Info;
            page->FPDFWidth = info.Width;
            page->FPDFHeight = info.Height;
        } else {
            page->FPDFWidth = pdfW;
            page->FPDFHeight = pdfH;
        }
        page->FPITFormul = Formul;
        // The boxes are made when the view is first shown or asked for (BuildControls).
        if (FControlsBuilt) page->LoadControls();
        form->StronyFormularza().push_back(page);
        // A page added to a view already on screen is shown like those there when it was shown.
        if (widget()->isVisible()) page->show();
    }
    for (TStronaFormularza* page : form->StronyFormularza())
        page->AddHeader(pageCount);
    widget()->setUpdatesEnabled(true);
}

void TWidokStronFormularzy::BuildControls() {
    if (FControlsBuilt) return;
    // Set before the work, so that a search made while the boxes load returns here at once instead
    // of building them twice.
    FControlsBuilt = true;
    TRozliczenieCore* core = RozliczenieCore();
    // The length before loading marks where this view's new controls begin in the shared list.
    const size_t before = core ? core->ControlList().size() : 0;
    widget()->setUpdatesEnabled(false);
    for (uFormulComponents::TFormularz* f : FFormularze)
        for (TStronaFormularza* page : f->StronyFormularza()) {
            // Made under a hidden page, the boxes show with it as they did when made with the view.
            const bool shown = !page->isHidden();
            if (shown) page->hide();
            page->LoadControls();
            if (shown) page->show();
        }
    widget()->setUpdatesEnabled(true);
    if (core) widok_stron_formularzy::PlaceAmongViews(core, this, before);
}

bool TWidokStronFormularzy::ReadBoxLines() {
    if (FBoxLines) return true;
    if (FBoxLinesUnreadable) return false;
    // Taken as unreadable until the end is reached: an early return leaves the flag set and later
    // calls give up at once, while both ways to success clear it.
    FBoxLinesUnreadable = true;
    // One form per view of a main window; a view holding more makes its controls when asked.
    if (FFormularze.size() != 1 || !GetFormul()) return false;
    TPITFormul* f = GetFormul();
    const auto& pages = FFormularze.front()->StronyFormularza();
    // The lines are the module's layout of the kind: read once for every view of the kind.
    TRozliczenieCore* core = RozliczenieCore();
    ICalcModuleNG* module = core ? core->ActiveCalcModule() : nullptr;
    TXMLFormul* entry = f->GetXMLFormul();
    // Forms with the same symbol can differ by module, by development state and by number of
    // pages, so all of these are part of the key.
    const QString key = f->FormulName().Symbol + u'|' +
                        QString::number(quintptr(module ? module->GetResourceHandle() : nullptr)) + u'|' +
                        QString::number(entry && entry->GetInDevelopment()) + u'|' +
                        QString::number(pages.size());
    static QHash<QString, std::shared_ptr<const std::vector<TBoxLine>>> kinds;
    if (const auto it = kinds.constFind(key); it != kinds.constEnd()) {
        FBoxLines = *it;
        FBoxLinesUnreadable = false;
        return true;
    }
    auto lines = std::make_shared<std::vector<TBoxLine>>();
    for (TStronaFormularza* page : pages) {
        QStringList text;
        if (!page->BoxLines(text)) return false;
        for (const QString& line : text) {
            const TCIFRecord rec = TFormulControl::LayoutRecord(line);
            if (rec.Rectangle || !rec.Link.isEmpty() || rec.Symbol.trimmed().isEmpty()) continue;
            lines->push_back({rec.Symbol, rec.Enabled});
        }
    }
    // A few dozen kinds per module.
    if (kinds.size() > 500) kinds.clear();
    // The lines are shared and constant. Emptying the cache takes nothing from other views, since
    // each holds its lines through its own shared pointer.
    kinds.insert(key, lines);
    FBoxLines = std::move(lines);
    FBoxLinesUnreadable = false;
    return true;
}

// Tells which boxes the view would have and whether they would be enabled, without making them.
// False means the list cannot be given: the boxes exist already, the lines do not read, or the
// items of some sub-fields are not available, in which case Out may already hold entries. A form
// without data gives true and adds nothing.
bool TWidokStronFormularzy::UnbuiltBoxes(std::vector<TUnbuiltBox>& Out) {
    if (FControlsBuilt || !ReadBoxLines()) return false;
    TPITFormul* f = GetFormul();
    IDataTransferForm* form = f ? f->DataTransferForm() : nullptr;
    if (!form) return true;
    // The controls would sit on this view's pages: enabled as far as the view is.
    const bool view = isEnabled();
    std::vector<TIntfPtr<IDataTransferItem>> subs;
    for (const TBoxLine& line : *FBoxLines) {
        TIntfPtr<IDataTransferItem> item = form->FindItem(line.Symbol);
        if (!item) continue;
        // The last value marks sub-fields: false for the box itself, true for those added below.
        Out.push_back(
            {item, view && TFormulControl::EnabledAfterUpdate(line.Enabled, f, item.Get(), true), false});
        // A box whose sub-fields have findings makes its sub-field panel when it is updated.
        if (item->SubfieldCount() <= 0 || TFormulControl::SubFieldErrorCountOf(item.Get()) <= 0) continue;
        subs.clear();
        if (!TFormulControl::SubFieldItemsOf(f, item.Get(), RozliczenieCore(), subs)) return false;
        for (TIntfPtr<IDataTransferItem>& s : subs)
            Out.push_back({s, view && TFormulControl::EnabledAfterUpdate(true, f, s.Get()), true});
    }
    return true;
}

void TWidokStronFormularzy::UpdateUnbuilt() {
    TPITFormul* f = GetFormul();
    IDataTransferForm* form = f ? f->DataTransferForm() : nullptr;
    if (FControlsBuilt || !form || !ReadBoxLines()) return;
    // Updating a box tells the form (the box of its variant) and the tree (the box its row describes).
    TXMLFormul* entry = f->GetXMLFormul();
    TXMLFormulType* type = entry ? entry->GetFormulTypeRef() : nullptr;
    const QString variant = type ? type->FSTypeAnalytic : QString();
    const QString row = f->GetAdditionalTreeViewItemDescriptionAnalytic();
    if (variant.isEmpty() && row.isEmpty()) return;
    // The variant is compared without regard to case, the box of the tree row exactly.
    const auto tells = [&](const QString& Analytic) {
        return (!variant.isEmpty() && Analytic.compare(variant, Qt::CaseInsensitive) == 0) ||
               (!row.isEmpty() && Analytic == row);
    };
    // The search through all lines is done once; later calls look only at the symbols found then,
    // and test each against the present variant and row again.
    if (!FUnbuiltUpdateKnown) {
        FUnbuiltUpdateKnown = true;
        for (const TBoxLine& line : *FBoxLines)
            if (TIntfPtr<IDataTransferItem> item = form->FindItem(line.Symbol);
                item && tells(item->GetAnalytic()))
                FUnbuiltUpdateSymbols.push_back(line.Symbol);
    }
    for (const QString& symbol : FUnbuiltUpdateSymbols) {
        TIntfPtr<IDataTransferItem> item = form->FindItem(symbol);
        if (!item) continue;
        const QString analytic = item->GetAnalytic();
        if (!variant.isEmpty() && analytic.compare(variant, Qt::CaseInsensitive) == 0)
            f->UpdateControl(analytic);
        if (!row.isEmpty() && analytic == row && FMainForm) FMainForm->FormulTreeUpdateCaption(f);
    }
}

float TWidokStronFormularzy::ClientWidthInternal() const {
    // Negative for a view narrower than 16, which is why RefreshAllComponents tests it before
    // fitting the pages.
    return float(width() - 16);
}

// In line mode the result is at least 1 even without forms or pages, since SetLayout takes a
// remainder by it.
int TWidokStronFormularzy::GetPagesPerRow() const {
    if (FWidokStronyMode == TWidokStronyMode::wsmLine)
        return FFormularze.empty() ? 1
                                   : std::max<int>(1, int(FFormularze.front()->StronyFormularza().size()));
    return int(FWidokStronyMode) + 1;
}

// Works out one page width W for the whole view, then gives each page the scale that fits it. It
// returns at once for an inactive view or while the main form has resizing switched off, so
// SetActive calls it again on activation.
void TWidokStronFormularzy::RefreshAllComponents(bool) {
    if (!FActive || (FMainForm && !FMainForm->FWidokStronFormularzyResizeEnabled)) return;
    const float client = ClientWidthInternal();
    float W = 1;
    if (client > 0) {
        switch (FWidokStronyMode) {
        case TWidokStronyMode::wsm1Page:
            W = client;
            break;
        case TWidokStronyMode::wsmLine: {
            size_t most = 0;
            for (uFormulComponents::TFormularz* f : FFormularze)
                most = std::max(most, f->StronyFormularza().size());
            W = most ? client / float(most) : 1;
            break;
        }
        default:
            // With a client width of 1000, two pages per row and a separator of 3, this gives 1000
            // / 2 - 3 = 497.
            W = client / float(int(FWidokStronyMode) + 1) - FHorizontalPageSeparatorWidth;
        }
    }
    // The zoom is a percentage added to the fitted width: 800 becomes 1000 at zoom 25 and 600 at
    // zoom -25.
    if (FZoom * W != 0) W = W + float(FZoom) * W / 100.0f;
    // A page is at least 1 wide, however narrow the view and whatever the zoom.
    W = std::max(W, 1.0f);
    for (uFormulComponents::TFormularz* f : FFormularze)
        for (TStronaFormularza* page : f->StronyFormularza()) {
            float& S = page->FViewScale;
            // The scale leads from the page's own units to the width shown: 600 units shown at 900
            // give 1.5, and the height follows from the same factor. A page of width 0 keeps its
            // old scale.
            if (W != 0 && page->FPDFWidth != 0) S = float(W / page->FPDFWidth);
            float newW = page->PageWidth(), newH = page->PageHeight();
            if (widok_stron_formularzy::RoundTo01(W) != widok_stron_formularzy::RoundTo01(page->PageWidth()))
                newW = W;
            const double H = page->FPDFHeight * S;
            // The height is kept whole. A computed 701.37 differs from a stored 701 and is rounded
            // to 701 again, so the test below finds no change and spares the page a resize.
            if (widok_stron_formularzy::RoundTo01(H) != widok_stron_formularzy::RoundTo01(page->PageHeight()))
                newH = float(std::round(H));
            if (newW != page->PageWidth() || newH != page->PageHeight()) page->SetPageSize(newW, newH);
        }
    SetLayout();
}

// Reads the page sizes, so they have to be set first. Pages fill rows of P, and a new row starts
// below the tallest page of the row before it, with a gap of 22.
void TWidokStronFormularzy::SetLayout() {
    const int P = GetPagesPerRow();
    const float G = FHorizontalPageSeparatorWidth;
    const float T = float(P) * G;
    float x = 0, y = 0, R = 0;
    const float client = ClientWidthInternal();
    for (uFormulComponents::TFormularz* f : FFormularze) {
        const auto& pages = f->StronyFormularza();
        for (size_t i = 0; i < pages.size(); ++i) {
            TStronaFormularza* page = pages[i];
            if (int(i) % P == 0) {
                if (i == 0)
                    y = 22;
                else {
                    y = y + R + 22;
                    R = 0;
                }
                // Centres the row: with a client width of 1000, two pages of 497 and G of 3, the
                // first page starts at 0 and the second at 497 + 6 = 503, so the row ends at 1000.
                // With one page per row this branch is taken for each page, so the division by P -
                // 1 below never meets 0.
                x = (client - (page->PageWidth() + G) * float(P)) / 2;
            } else if (T != 0)
                x = x + T / float(P - 1);
            page->SetPagePosition(int(std::nearbyint(x)), int(std::nearbyint(y)));
            x = x + page->PageWidth();
            R = std::max(R, page->PageHeight());
        }
    }
    ResizeContent();
}

void TWidokStronFormularzy::ResizeContent() {
    // Starting from 1 gives the content a size even without pages; the 22 added at the end matches
    // the gap above the first row.
    int right = 1, bottom = 1;
    for (uFormulComponents::TFormularz* f : FFormularze)
        for (TStronaFormularza* page : f->StronyFormularza()) {
            right = std::max(right, page->x() + page->width());
            bottom = std::max(bottom, page->y() + page->height());
        }
    widget()->resize(right, bottom + 22);
}

void TWidokStronFormularzy::SetZoom(int Value) {
    // Clamped before the comparison, so a further step beyond a limit counts as no change and lays
    // nothing out.
    Value = std::clamp(Value, MinZoom, MaxZoom);
    if (Value == FZoom) return;
    FZoom = Value;
    RefreshAllComponents(true);
}

void TWidokStronFormularzy::HideSubFieldPanel() {
    // A copy is walked, so the loop holds even if hiding a panel changes the list.
    for (TSubFieldPanel* p : std::vector<TSubFieldPanel*>(FSubFieldPanelList))
        p->setVisible(false);
}

void TWidokStronFormularzy::SetWidokStronyMode(TWidokStronyMode Value) {
    if (Value == FWidokStronyMode) return;
    // A new mode starts at its fitted width, and the zoom has to be back at 0 before the refresh
    // reads it.
    FZoom = 0;
    FWidokStronyMode = Value;
    RefreshAllComponents(false);
}

void TWidokStronFormularzy::ReleasePageBitmaps() {
    for (uFormulComponents::TFormularz* f : FFormularze)
        for (TStronaFormularza* page : f->StronyFormularza())
            page->SetBitmap(QImage());
}

QString TWidokStronFormularzy::FocusedAnalyticClassName() const {
    TRozliczenieCore* core = RozliczenieCore();
    // This is the focused control of the whole core, whichever view it sits on; without one, or
    // without an item behind it, the result is empty.
    IFormulControl* c = core ? core->FocusedControl() : nullptr;
    return c && c->DataTransferItem() ? c->DataTransferItem()->GetAnalytic() : QString();
}

void TWidokStronFormularzy::SetActive(bool Value) {
    if (Value == FActive) return;
    // The boxes are made before the view is marked active and shown, since the steps below repaint
    // them and may focus one.
    if (Value) BuildControls();
    FActive = Value;
    if (!Value) {
        ForgetTempFocusedControl();
        // Read before ResetFocus, after which the core may have no focused control left to
        // remember.
        FDeActiveFocusedControl = FocusedAnalyticClassName();
        // A hidden box is left as it would be by a click elsewhere: what was typed is committed.
        TRozliczenieCore* core = RozliczenieCore();
        if (IFormulControl* focused = core ? core->FocusedControl() : nullptr)
            if (std::find(FAllFieldList.begin(), FAllFieldList.end(), focused) != FAllFieldList.end())
                focused->ResetFocus();
    }
    setVisible(Value);
    if (FRenderThread) FRenderThread->SetViewActive(Value);
    TRozliczenieCore* core = RozliczenieCore();
    if (Value) {
        if (core) {
            TNotifyEventList& list = core->OnWidokStronFormularzyActiveChange();
            // Each view switched off ends its own SetActive with a broadcast on this same list, so
            // the list is locked for the loop and unlocked also when one of them throws. This
            // view's own broadcast follows further down.
            list.SetLockBroadCast(true);
            try {
                for (IWidokStronFormularzy* v :
                     std::vector<IWidokStronFormularzy*>(core->WidokStronFormularzyList()))
                    if (v != this) {
                        v->SetActive(false);
                        if (HideControlsOfInactiveViews)
                            if (auto* view = dynamic_cast<TWidokStronFormularzy*>(v))
                                TRenderThread::HideControls(view);
                    }
            } catch (...) {
                list.SetLockBroadCast(false);
                throw;
            }
            list.SetLockBroadCast(false);
        }
        // Works only once FActive is set, as it returns at once for an inactive view; a resize
        // that came while the view was inactive is made up for here.
        RefreshAllComponents(false);
        // The boxes of an inactive view kept their colours; they show the present ones now.
        for (TFormulControl* c : FAllFieldList)
            if (c->ControlColor()) c->ControlColor()->Repaint();
        if (!FFormularze.empty()) FFormularze.front()->SelectOnTree();
        if (core) core->WidokStronFormularzyRenderCacheSetActive(this);
        StartResizeRender();
    }
    if (core) core->OnWidokStronFormularzyActiveChange().BroadCast(this);
    if (Value) {
        // The focus comes back last, when the view is visible and laid out and the others are off.
        // The remembered name is used once and then cleared.
        if (!FDeActiveFocusedControl.isEmpty())
            if (TFormulControl* c = FindControlByAnalytic(FDeActiveFocusedControl)) c->SetFocus();
        FDeActiveFocusedControl.clear();
    }
}

TFormulControl* TWidokStronFormularzy::TakeTempFocusedControl() {
    // Both values are read before they are forgotten, so a control is handed out at most once, and
    // only if the focus still rests where it was left.
    TFormulControl* c = FTempFocusedControl;
    const QWidget* left = FTempFocusLeftOn;
    ForgetTempFocusedControl();
    return c && FActive && QApplication::focusWidget() == left ? c : nullptr;
}

// HideControls runs at once, the render about a millisecond later. Calls that come before the tick
// only restart the timer, so a burst of them ends in one render.
void TWidokStronFormularzy::StartResizeRender() {
    TRenderThread::HideControls(this);
    // A pending render is restarted, not replaced: this runs while Qt may be walking the view's children
    // (showing them), so none of them may be freed here.
    if (!FResizeRenderTimer) {
        FResizeRenderTimer = new uTimerInternal::TTimer(this);
        FResizeRenderTimer->setInterval(1);
        FResizeRenderTimer->setSingleShot(true);
        QObject::connect(FResizeRenderTimer, &QTimer::timeout, this, [this] {
            // The timer is deleted later because this runs inside its own signal; clearing the
            // pointer lets the next call make a new one.
            FResizeRenderTimer->deleteLater();
            FResizeRenderTimer = nullptr;
            TRenderThread::Render(this);
            if (!FFormularze.empty())
                for (TStronaFormularza* page : FFormularze.front()->StronyFormularza())
                    page->RefreshControls();
        });
    }
    FResizeRenderTimer->start();
}

void TWidokStronFormularzy::RestartRefreshControlTimer() {
    // Each scroll step puts the tick off again, so the pages are refreshed once the scrolling
    // pauses.
    FRefreshControlTimer->stop();
    FRefreshControlTimer->start();
}

void TWidokStronFormularzy::scrollContentsBy(int Dx, int Dy) {
    QScrollArea::scrollContentsBy(Dx, Dy);
    if (FActive) RestartRefreshControlTimer();
}

void TWidokStronFormularzy::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    if (FMainForm && !FMainForm->FWidokStronFormularzyResizeEnabled) return;
    if (!FActive || FFormularze.empty()) return;
    // Pages are fitted to the width, so a change of height alone does nothing. A change of 1 pixel
    // or less is not recorded either, so small steps add up until they count.
    if (std::abs(float(width()) - FLastWidth) <= 1) return;
    FLastWidth = float(width());
    RefreshAllComponents(false);
}

void TWidokStronFormularzy::wheelEvent(QWheelEvent* Event) {
    // Ctrl with the wheel zooms; accepting the event and returning keeps the view from scrolling
    // as well.
    if (Event->modifiers() & Qt::ControlModifier) {
        if (Event->angleDelta().y() > 0)
            ZoomIn();
        else
            ZoomOut();
        Event->accept();
        return;
    }
    QScrollArea::wheelEvent(Event);
}

void TWidokStronFormularzy::DragScroll(QPoint Delta) {
    // Subtracted, so the content moves with the pointer: a drag of 10 to the right lowers the
    // scroll value by 10.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - Delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - Delta.y());
}

void TWidokStronFormularzy::SetUpperCaseTexts(bool Value) {
    TPITFormul* f = GetFormul();
    // Both flags are compared because the view's copy and the form's own setting can differ; only
    // when both already match is there nothing to do.
    if (!f || (Value == FUpperCaseTexts && Value == f->UpperCaseTexts())) return;
    FUpperCaseTexts = Value;
    f->SetUpperCaseTexts(Value);
}

QString TWidokStronFormularzy::UpperCaseText(const QString& Analytic, const QString& Text) const {
    TPITFormul* f = GetFormul();
    return f ? f->GetUpperCaseText(Analytic, Text) : Text;
}

// Reached through the subscription made in AddFormul. The loop walks a copy, since updating a box
// may make a sub-field panel and with it new controls.
void TWidokStronFormularzy::UpperCaseTextsChange(TPITFormul* Formul) {
    if (Formul) FUpperCaseTexts = Formul->UpperCaseTexts();
    for (TFormulControl* c : std::vector<TFormulControl*>(FAllFieldList))
        c->UpdateControl();
}

void TWidokStronFormularzy::SetScrollToPage(TStronaFormularza* Page, QPointF Offset) {
    if (FLockScrollToPage || !FActive || !Page) return;
    // Moving a scroll bar sends signals that can lead back here. The flag turns such inner calls
    // away, so both bars reach the outer call's target, and it is cleared on an exception too.
    FLockScrollToPage = true;
    try {
        horizontalScrollBar()->setValue(int(std::lround(Page->x() + Offset.x())));
        verticalScrollBar()->setValue(int(std::lround(Page->y() + Offset.y())));
    } catch (...) {
        FLockScrollToPage = false;
        throw;
    }
    FLockScrollToPage = false;
}

void TWidokStronFormularzy::ScrollHome() {
    verticalScrollBar()->setValue(0);
}
void TWidokStronFormularzy::ScrollEnd() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
void TWidokStronFormularzy::ScrollPageDown() {
    // One step is the height of the view; the scroll bar itself keeps the value within its range.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + height());
}
void TWidokStronFormularzy::ScrollPageUp() {
    verticalScrollBar()->setValue(verticalScrollBar()->value() - height());
}

void TWidokStronFormularzy::DoFieldChange(TFormulControl* FormulControl) {
    if (OnFieldChange) OnFieldChange(FormulControl);
}

bool TWidokStronFormularzy::GetIsBroszuraExists() {
    if (FCheckBroszura) return FIsBroszuraExists;
    // Set before the check, so the module is asked once; a missing form or module is remembered as
    // no.
    FCheckBroszura = true;
    TPITFormul* f = GetFormul();
    TRozliczenie* r = f ? f->Rozliczenie() : nullptr;
    auto* module = r ? dynamic_cast<TCalcModuleNG*>(r->CalcModuleNG()) : nullptr;
    FIsBroszuraExists =
        f && module && THelpFileModule::IsFormulResourceExists(f->FormulName().Symbol, module);
    return FIsBroszuraExists;
}

// Keys are in upper case, as the search makes them. Code that changes FAllFieldList has to clear
// FFieldIndexValid, or searches go on with the old lists.
void TWidokStronFormularzy::BuildFieldIndex() {
    using namespace widok_stron_formularzy;
    FFieldIndex.clear();
    FSubFieldIndex.clear();
    for (TFormulControl* c : FAllFieldList) {
        if (c->IsFormulField()) FFieldIndex[UpperAnalytic(c)].push_back(c);
        // The three keys a sub-field analytic answers to: itself, less two parts, and less one part of it
        // matched against the sought path less two.
        for (const QString& sub : c->SubFieldAnalytics()) {
            const QString u = sub.toUpper();
            // A sub-field X.Y.Z is filed under X.Y.Z and under X.Y. Without a dot both keys are
            // the same and the control is listed twice; the search skips the repeat.
            FSubFieldIndex[u].push_back(c);
            FSubFieldIndex[RemoveLast(u)].push_back(c);
        }
    }
    FFieldIndexValid = true;
}

// Searches for boxes of the form shown by the core's active view, and gives null when there is
// none. If several boxes qualify, the last one is returned. Boxes that match but cannot take the
// focus, and boxes that hold sub-fields, are asked to make their sub-field form on the way, so a
// search can create controls.
TFormulControl* TWidokStronFormularzy::FindControlByAnalytic(const QString& Value) {
    using namespace widok_stron_formularzy;
    TRozliczenieCore* core = RozliczenieCore();
    IWidokStronFormularzy* active = core ? core->ActiveWidokStronFormularzy() : nullptr;
    TPITFormul* F = active ? active->GetFormul() : nullptr;
    if (!F) return nullptr;
    BuildControls();
    if (!FFieldIndexValid) BuildFieldIndex();
    const QString value = Value.toUpper();
    const auto ofF = [&](TFormulControl* c) { return c->PITFormul() == F; };
    TFormulControl* result = nullptr;
    std::vector<TFormulControl*> matched;
    for (TFormulControl* c : FFieldIndex.value(value)) {
        if (!ofF(c)) continue;
        // Boxes that do not qualify are kept here too, so that the second part does not offer them
        // again.
        matched.push_back(c);
        const bool qualifies =
            (TabStopOnResultFields() || FindResultFields || !c->IsResultField()) && ControlEnabled(c);
        if (!qualifies) {
            c->CreateSubFieldForm();
            continue;
        }
        // A sub-field counts only while the box that owns it is enabled and the form shows that
        // box's sub-fields.
        if (TFormulControl* owner = c->OwnerFormulControl()) {
            IDataTransferItem* oi = owner->DataTransferItem();
            if (!ControlEnabled(owner) || (oi && F && !F->SubFieldsIsVisible(oi->GetAnalytic()))) {
                c->CreateSubFieldForm();
                continue;
            }
        }
        result = c;
        if (!c->OwnerFormulControl())
            if (IDataTransferItem* item = c->DataTransferItem(); item && item->SubfieldCount() > 0)
                c->CreateSubFieldForm();
    }
    // The other controls may open their sub-field panel for the path sought (at most one panel each).
    const QString less2 = RemoveLast(RemoveLast(value));
    std::vector<TFormulControl*> offered;
    for (const QString& key : {value, less2})
        for (TFormulControl* c : FSubFieldIndex.value(key)) {
            if (!ofF(c) || c->HasSubFieldPanel() || !ControlEnabled(c)) continue;
            if (std::find(matched.begin(), matched.end(), c) != matched.end()) continue;
            if (std::find(offered.begin(), offered.end(), c) != offered.end()) continue;
            // Being filed under a key is not enough. When A.B.C is sought, less2 is A: a control
            // with the sub-field A.B.C.D stands under A.B.C but passes none of the tests, while
            // one with A.X passes the last.
            bool hit = false;
            for (const QString& sub : c->SubFieldAnalytics()) {
                const QString u = sub.toUpper();
                if (u == value || u == less2 || RemoveLast(u) == less2) hit = true;
            }
            if (!hit) continue;
            // A control offered here has to report HasSubFieldPanel when the search repeats itself
            // below; that test is what brings the repetition to an end.
            offered.push_back(c);
            c->CreateSubFieldForm();
        }
    // A sub-field sought before its panel was made is among the controls the panels just made.
    if (!result && !offered.empty()) return FindControlByAnalytic(Value);
    return result;
}

// Finds the box by its item rather than by name. It climbs to the outermost parent; if that one
// has a main box, the focus goes to the sub-field's control in its panel, otherwise the item
// itself is sought among the main boxes. False means that no control was found and the focus was
// not set here.
bool TWidokStronFormularzy::SetFieldFocus(IDataTransferItem* DataTransferItem) {
    if (!DataTransferItem) return false;
    BuildControls();
    TIntfPtr<IDataTransferItem> top(DataTransferItem);
    while (TIntfPtr<IDataTransferItem> parent = top->GetParentItem())
        top = parent;
    const auto controlOf = [&](IDataTransferItem* Item) -> TFormulControl* {
        for (TFormulControl* c : FMainFieldList)
            if (c->DataTransferItem() == Item) return c;
        return nullptr;
    };
    IDataTransferItem* target = DataTransferItem;
    bool sub = false;
    if (top.Get() != DataTransferItem && controlOf(top.Get())) {
        target = top.Get();
        sub = true;
    }
    TFormulControl* c = controlOf(target);
    if (!c) return false;
    if (!sub) {
        c->SetFocus();
        return true;
    }
    // The panel is asked for first, since the control of the sub-field is looked up in what it
    // made.
    c->CreateSubFieldForm();
    if (TFormulControl* s = c->SubFieldControlOf(DataTransferItem)) {
        s->SetFocus();
        return true;
    }
    return false;
}
