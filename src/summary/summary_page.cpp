/*
 * Builds the yearly summary page: an optional calculator button and a one-column grid of sections
 * inside a scroll box, with the comparison block above them. The settlement is looked up through
 * the main form whenever it is needed rather than stored, so a missing form or settlement has to
 * be handled at each use. The constructor leaves the grid empty; CreateFrames fills it,
 * CreateThread adds the comparison block or unlocks the controls, and FreeFrames empties the grid
 * again. The lock, update and focus calls are passed on with the main form as their scope, not
 * just this page. The grid's height is fixed by hand, so it has to be recomputed whenever the
 * sections change.
 */
#include "summary/summary_page.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "app/year_classes.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rules_2022.h"
#include "summary/podzial_kwot_form_2022.h"
#include "summary/summary_comparison.h"
#include "summary/summary_controls.h"
#include "summary/summary_hpn_form.h"
#include "summary/summary_identification.h"
#include "summary/summary_purpose.h"
#include "summary/summary_section_base.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_windows.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace uPodsumowanieBaseFrame_2022;

namespace summary_page_cpp {

// A press on the scroll box's background (not taken by a control) takes the focus away from the
// window's focused control, which posts what it holds.
class TBackgroundClick : public QObject {
public:
    using QObject::QObject;

protected:
    // Only observes: the press is never consumed, so the watched widget still handles it. The
    // comparison of windows keeps a press here from taking the focus out of another top-level
    // window.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress)
            if (auto* w = qobject_cast<QWidget*>(Watched))
                if (QWidget* f = QApplication::focusWidget(); f && f->window() == w->window())
                    f->clearFocus();
        return false;
    }
};

// True for the two listed return classes and for classes derived from them. A null pointer gives
// false, because dynamic_cast of null is null.
bool IsScaleReturn(TPITFormul* Formul) {
    return dynamic_cast<uRozliczenie::TPIT37*>(Formul) || dynamic_cast<TPIT36N_2022*>(Formul);
}

} // namespace summary_page_cpp

TPodsumowanieFrame_2022::TPodsumowanieFrame_2022(QWidget* AOwner) : TPodsumowanieFrame(AOwner) {
    setObjectName(QStringLiteral("PodsumowanieFrame_2022"));
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);

    FScrollBoxPodzialKwot = new TPodsumowanieScrollBox(this);
    FScrollBoxPodzialKwot->setObjectName(QStringLiteral("FScrollBoxPodzialKwot"));
    FScrollBoxPodzialKwot->setContentsMargins(10, 10, 10, 20);
    // The callout panels do not move with the scrolled content by themselves, so their position is
    // recomputed on each scroll.
    FScrollBoxPodzialKwot->OnViewportPositionChange = [](QObject*) { UpdateCalloutPanelsPosition(); };
    FLayout->addWidget(FScrollBoxPodzialKwot, 1);
    FScrollContent = new QWidget;
    FScrollContent->setObjectName(QStringLiteral("ScrollContent"));
    auto* content = new QVBoxLayout(FScrollContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    // One filter, owned by the page, serves both widgets: the content and the viewport around it.
    // A press that the content ignores travels on to the viewport and is filtered twice, which
    // does no harm, as by then the focus has already been cleared.
    auto* click = new summary_page_cpp::TBackgroundClick(this);
    FScrollContent->installEventFilter(click);
    FScrollBoxPodzialKwot->viewport()->installEventFilter(click);

    TRozliczenie* r = Rozliczenie();
    bool scale = false;
    // One matching form is enough, and once found the flag stays true. Without a settlement it
    // stays false and the button is not created. The choice is made only here, so forms added
    // later do not bring the button to an existing page.
    if (r)
        for (TPITFormul* f : r->AllPITFormulList())
            scale = scale || summary_page_cpp::IsScaleReturn(f);
    if (scale) {
        FKalkulatorHPNLayout = new QWidget(FScrollContent);
        FKalkulatorHPNLayout->setObjectName(QStringLiteral("KalkulatorHPNLayout"));
        FKalkulatorHPNLayout->setFixedHeight(30);
        FKalkulatorHPNButton = new TFlatButton(FKalkulatorHPNLayout);
        FKalkulatorHPNButton->setObjectName(QStringLiteral("KalkulatorHPNButton"));
        FKalkulatorHPNButton->SetText(QStringLiteral("Kalkulator HPN"));
        FKalkulatorHPNButton->Caption()->SetBold(true);
        FKalkulatorHPNButton->SetAutoSize(true);
        // The calculated width is cut to whole pixels, so 120.7 becomes 120; the height equals the
        // 30 of the strip that holds the button.
        FKalkulatorHPNButton->resize(int(FKalkulatorHPNButton->CalculateWidth()), 30);
        FKalkulatorHPNButton->OnClick = [this](QObject*) {
            TBusyCursorScope busy;
            TKalkulatorHPNForm::ShowFormModal(this);
        };
        content->addWidget(FKalkulatorHPNLayout);
    }

    FPodzialKwotGrid = new TGridPanelLayoutInternal(FScrollContent);
    FPodzialKwotGrid->setObjectName(QStringLiteral("FPodzialKwotGrid"));
    // Starts with no height, since there are no sections yet; UpdateHeight replaces the value. The
    // stretch added after the grid takes the spare space and keeps the sections at the top.
    FPodzialKwotGrid->setFixedHeight(0);
    content->addWidget(FPodzialKwotGrid);
    content->addStretch(1);
    ResetGrid();
    FScrollBoxPodzialKwot->setWidget(FScrollContent);

    // The label is a child of the page but not part of its layout, so it gets the full page
    // rectangle here and again in resizeEvent. It is raised because it overlaps the scroll box.
    if (!HasFormuls()) {
        FLabelNoFomulExists = new uComponents::TLabel(this);
        FLabelNoFomulExists->setObjectName(QStringLiteral("FLabelNoFomulExists"));
        FLabelNoFomulExists->SetText(QStringLiteral("Brak wybranych formularzy"));
        FLabelNoFomulExists->SetFontSize(32);
        FLabelNoFomulExists->SetFontColor(0xFFD3D3D3);
        FLabelNoFomulExists->SetBold(true);
        FLabelNoFomulExists->SetTextAlign(Qt::AlignHCenter);
        FLabelNoFomulExists->SetVertTextAlign(Qt::AlignVCenter);
        FLabelNoFomulExists->setGeometry(rect());
        FLabelNoFomulExists->show();
        FLabelNoFomulExists->raise();
    }
}

TPodsumowanieFrame_2022::~TPodsumowanieFrame_2022() {
    // The sections go while the grid and the scroll box still exist.
    FreePodsumowanieFrames();
}

// The search starts from this page and is already used in the constructor, through Rozliczenie.
// The cast is needed because this method is const while the search takes a non-const pointer.
uMainForm::TMainForm* TPodsumowanieFrame_2022::MainForm() const {
    return uMainForm::TMainForm::FindMainFormByOwner(const_cast<TPodsumowanieFrame_2022*>(this));
}

// Null when there is no main form, when the form has no core, or when the core itself returns
// null, so callers test the result before using it.
TRozliczenie* TPodsumowanieFrame_2022::Rozliczenie() const {
    uMainForm::TMainForm* m = MainForm();
    return m && m->RozliczenieCore() ? m->RozliczenieCore()->Rozliczenie() : nullptr;
}

bool TPodsumowanieFrame_2022::HasFormuls() const {
    TRozliczenie* r = Rozliczenie();
    return r && !r->AllPITFormulList().empty();
}

void TPodsumowanieFrame_2022::resizeEvent(QResizeEvent* Event) {
    TPodsumowanieFrame::resizeEvent(Event);
    if (FLabelNoFomulExists) FLabelNoFomulExists->setGeometry(rect());
}

// Leaves no rows and a single column of 100 percent, so each section takes the full width. Only
// the row and column definitions are cleared; the section widgets are freed separately.
void TPodsumowanieFrame_2022::ResetGrid() {
    FPodzialKwotGrid->RowCollection().clear();
    FPodzialKwotGrid->ColumnCollection().clear();
    FPodzialKwotGrid->ColumnCollection().push_back({TGridPanelLayout::ssPercent, 100});
}

// Sums the heights of the grid's direct child widgets: sections of 120 and 300 give a fixed height
// of 420, and an empty grid gives 0. Children that are not widgets, such as layouts, and separate
// windows parented to the grid are left out.
void TPodsumowanieFrame_2022::UpdateHeight() {
    TPodsumowanieFrame::UpdateHeight();
    int h = 0;
    for (QObject* o : FPodzialKwotGrid->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) h += w->height();
    FPodzialKwotGrid->setFixedHeight(h);
}

// The sections are handed to the grid as their owner and no pointer is kept here. The height is
// set last because it is read from the sections just created.
void TPodsumowanieFrame_2022::CreateFrames() {
    TRozliczenie* r = Rozliczenie();
    if (!r) return;
    if (!r->AllPITFormulList().empty()) {
        new TPodsumowanieCelZlozeniaFrame_2022(FPodzialKwotGrid, r);
        new TPodsumowanieDaneIdentyfikacyjneFrame_2022(FPodzialKwotGrid, r);
    }
    UpdateHeight();
}

// Can be called repeatedly: the comparison block is created once, and later calls only reach its
// UpdateTimer.
void TPodsumowanieFrame_2022::CreateThread() {
    if (HasFormuls()) {
        if (!FPodsumowanieRowContainer) {
            // At the top, 10 from the left and right; a nested layout keeps the page its parent.
            FPodsumowanieRowContainer = new TPodsumowanieRowContainer(this, MainForm());
            auto* top = new QHBoxLayout;
            top->setContentsMargins(10, 0, 10, 0);
            top->addWidget(FPodsumowanieRowContainer);
            // Index 0 puts the block above the scroll box, so it stays in place while the sections
            // scroll.
            FLayout->insertLayout(0, top);
        }
        FPodsumowanieRowContainer->UpdateTimer();
    }
    // The comparison block unlocks the controls once its work has started; without it they are unlocked here.
    if (!FPodsumowanieRowContainer) UnlockControls();
}

void TPodsumowanieFrame_2022::UpdateThreadDilay() {
    if (FPodsumowanieRowContainer) FPodsumowanieRowContainer->UpdateDilay();
}

void TPodsumowanieFrame_2022::UpdateCheckboxes() {
    TPodsumowanieFrame::UpdateCheckboxes();
    // Set to the opposite and back: the rows are rebuilt with the cache kept.
    if (FPodsumowanieRowContainer) {
        // Read before the two switches, so that the rows end up expanded or collapsed as they
        // were.
        const bool expanded = FPodsumowanieRowContainer->IsRowsExpanded();
        FPodsumowanieRowContainer->SetIsRowsExpanded(!expanded);
        FPodsumowanieRowContainer->SetIsRowsExpanded(expanded);
    }
}

// The order matters: the sections go first, then the grid definitions, and the height is taken
// last so that it no longer counts the freed sections.
void TPodsumowanieFrame_2022::FreeFrames() {
    FreePodsumowanieFrames();
    ResetGrid();
    UpdateHeight();
}

void TPodsumowanieFrame_2022::UpdateControls() {
    TPodsumowanieFrame::UpdateControls();
    UpdatePodsumowanieControls(MainForm());
}

// The flag is set before the call for the main form's controls, so code reached from that call
// already sees the page as locked. UnlockControls mirrors this order.
void TPodsumowanieFrame_2022::LockControls() {
    TPodsumowanieFrame::LockControls();
    FLockedControls = true;
    LockPodsumowanieControls(MainForm());
}

void TPodsumowanieFrame_2022::UnlockControls() {
    TPodsumowanieFrame::UnlockControls();
    FLockedControls = false;
    UnlockPodsumowanieControls(MainForm());
}

// Returns the result of the search unchanged, so the caller learns whether a control for the item
// was found.
bool TPodsumowanieFrame_2022::SetFocusControlByInterface(IDataTransferItem* Item) {
    return FocusPodsumowanieControlByItem(MainForm(), Item);
}

// Does nothing until CreateThread has made the comparison block.
void TPodsumowanieFrame_2022::UpdateRowsMessages() {
    if (FPodsumowanieRowContainer)
        for (TPodsumowanieRow* row : FPodsumowanieRowContainer->PodsumowanieRowList())
            row->UpdateMessages();
}

// Registers the page under one name both as a year window class and as a main form frame, then the
// two forms. The flag is set before the registrations, so a repeated or nested call returns at
// once and nothing is registered twice.
void RegisterPodsumowanieClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterYearWindowClass(QStringLiteral("TPodsumowanieFrame_2022"));
    RegisterMainFormFrame(QStringLiteral("TPodsumowanieFrame_2022"),
                          [](QWidget* Parent) -> QWidget* { return new TPodsumowanieFrame_2022(Parent); });
    TKalkulatorHPNForm::RegisterWindow();
    TPodzialKwotForm_2022::RegisterWindow();
}
