// The main window over the form view: a page view per form, the page shortcuts, the box numbers, the
// messages panel with its counts and clicks, the field commands, the page layout, undo and redo.

#include "ui/main/main_form.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/font_style.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/zakonczenie_table.h"

#include <QApplication>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace main_form_views_cpp {

using uComponents::TMenuItem;

// The forms of the tree's rows depth first, each with the form of the nearest row above it that has one.
void CollectTreeForms(const std::vector<TListBoxItemInternal*>& Rows, TPITFormul* Parent,
                      std::vector<std::pair<TPITFormul*, TPITFormul*>>& Out) {
    // A row without a form is still descended into, and its children inherit the form above it:
    // form X, a plain row, then form Y gives (X, null) and (Y, X). A parent is written before its
    // descendants, which RebuildFormulTabs needs when it nests the menu items.
    for (TListBoxItemInternal* i : Rows) {
        auto* row = dynamic_cast<TFormulTreeViewItem*>(i);
        TPITFormul* f = row ? row->PITFormul() : nullptr;
        if (f) Out.emplace_back(f, Parent);
        CollectTreeForms(i->Items(), f ? f : Parent, Out);
    }
}

QString ModeIconName(TWidokStronyMode Mode) {
    // The name is built from the ordinal, so the page modes must stay in order and start at zero:
    // the mode with ordinal 1 gives "Resize2Page". The line mode has no page number and is named
    // apart.
    return Mode == TWidokStronyMode::wsmLine ? QStringLiteral("ResizeLine")
                                             : QStringLiteral("Resize%1Page").arg(int(Mode) + 1);
}

const QImage* ModeIcon(TWidokStronyMode Mode) {
    TIconsModule& ic = KitIcons();
    switch (Mode) {
    case TWidokStronyMode::wsmLine:
        return ic.ResizeLine;
    case TWidokStronyMode::wsm2Page:
        return ic.Resize2Page;
    case TWidokStronyMode::wsm3Page:
        return ic.Resize3Page;
    case TWidokStronyMode::wsm4Page:
        return ic.Resize4Page;
    case TWidokStronyMode::wsm5Page:
        return ic.Resize5Page;
    case TWidokStronyMode::wsm6Page:
        return ic.Resize6Page;
    // The one-page picture also serves a value that has no case above.
    default:
        return ic.Resize1Page;
    }
}

// The number printed at a box, as the "Pole:" list offers it: "6a" for an option of box 6a (the item's own
// names are "6_1", "6a_1").
QString PrintedNumber(TPITFormul* Formul, IDataTransferItem* Item) {
    QString n = TFormulControl::GetFieldUserSymbol(Formul, Item).trimmed();
    // For "6a_1" the underscore is at 2, so "6a" is left. The test is above zero and not just
    // found, so a name that starts with an underscore is kept whole instead of becoming empty.
    if (const qsizetype u = n.indexOf(u'_'); u > 0) n.truncate(u);
    return n;
}
} // namespace main_form_views_cpp

namespace uMainForm {

using namespace main_form_views_cpp;

std::vector<TWidokStronFormularzy*> TMainForm::PageViews() const {
    // The views are looked up among the container's children, so there is no second list to keep
    // in step when one is deleted. The vector is a snapshot, which lets callers delete views while
    // they walk it.
    std::vector<TWidokStronFormularzy*> r;
    if (FFormulTabControlContent)
        for (QObject* o : FFormulTabControlContent->children())
            if (auto* v = dynamic_cast<TWidokStronFormularzy*>(o)) r.push_back(v);
    return r;
}

TWidokStronFormularzy* TMainForm::ActivePageView() const {
    // Null when the core has no active view, or when its view is of another class; callers test
    // for it.
    return dynamic_cast<TWidokStronFormularzy*>(RozliczenieCore()->ActiveWidokStronFormularzy());
}

TWidokStronFormularzy* TMainForm::FindViewByFirstFormul(TPITFormul* Formul) const {
    // Compares the form the view itself reports. Other forms shown on the view's pages do not
    // count here, unlike in FormulDeleting.
    for (TWidokStronFormularzy* v : PageViews())
        if (v->GetFormul() == Formul) return v;
    return nullptr;
}

void TMainForm::LayoutPageViews() {
    // One pixel is left free on each side of the container, the same inset that new and newly
    // activated views get.
    for (TWidokStronFormularzy* v : PageViews())
        v->setGeometry(FFormulTabControlContent->rect().adjusted(1, 1, -1, -1));
}

void TMainForm::ActivatePageView(TWidokStronFormularzy* View) {
    if (!View) return;
    // The switch goes through the core, which is asked by form and not by view, so clicks in the
    // tree and on messages end in the same call.
    RozliczenieCore()->WidokStronFormularzyActiveByFormul(View->GetFormul());
}

void TMainForm::FormulTreeClear() {
    if (FFormulTabControl) FFormulTabControl->Clear();
    if (FFormulTree) FFormulTree->Clear();
}

void TMainForm::FormulTreeUpdate() {
    if (FFormulTree) FFormulTree->UpdateTree();
}

void TMainForm::FormulTreeSelect(TPITFormul* Formul) {
    if (FFormulTree) FFormulTree->SelectFormul(Formul);
}

void TMainForm::FormulTreeUpdateCaption(TPITFormul* Formul) {
    // The tabs are updated after the tree row has its new caption.
    if (FFormulTree) FFormulTree->UpdateCaption(Formul);
    if (FFormulTabControl) FFormulTabControl->Update();
}

void TMainForm::FormulTreeOnUpdate(QObject*) {
    RebuildFormulTabs();
    // The forms changed: the closing table follows.
    if (FCoDalejVisible) ZakonczenieTable()->RequestGenerate();
}

void TMainForm::FormulTreeOnItemClick(QObject* Sender) {
    auto* row = dynamic_cast<TFormulTreeViewItem*>(Sender);
    // Rows without a form are left alone.
    if (!row || !row->PITFormul()) return;
    // The forms page is brought forward only when the form has a view of its own; otherwise the
    // click changes nothing.
    if (TWidokStronFormularzy* v = FindViewByFirstFormul(row->PITFormul())) {
        ShowFormsPage();
        ActivatePageView(v);
    }
}

void TMainForm::ClearFormulTab() {
    // The tree and the tabs are emptied even when there are no views left to delete.
    FormulTreeClear();
    const auto views = PageViews();
    if (views.empty()) return;
    TRozliczenieCore* core = RozliczenieCore();
    // Controls are hidden and the focus is dropped while the views still exist, so the core is not
    // left focused on a box that is about to be destroyed.
    core->HideControls();
    core->FormulControlResetFocus();
    if (FMessagesPanel) FMessagesPanel->Clear(false);
    // The message panel's refresh is locked while the views are deleted one after another, and
    // unlocked once none is left. A new early return between the two calls would leave it locked.
    core->RefreshMessagePanelLock();
    FFormulTabControlContent->setUpdatesEnabled(false);
    // Walks the snapshot from its end, so the last child goes first.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        delete *it;
    FFormulTabControlContent->setUpdatesEnabled(true);
    core->RefreshMessagePanelUnlock();
    FShortCutButtonList.clear();
    // The entries hold pointers to the views just deleted, so they must not outlive them.
    FFieldsList.clear();
}

void TMainForm::FormulDeleting(TPITFormul* Formul) {
    if (!Formul) return;
    // A view closed after its form was freed would reach it.
    for (TWidokStronFormularzy* v : PageViews()) {
        // A view goes when the form is its own or is among the forms on its pages, so a form shown
        // inside another form's view takes that view with it.
        bool shows = v->GetFormul() == Formul;
        for (uFormulComponents::TFormularz* f : v->Formularze())
            shows = shows || f->PITFormul() == Formul;
        if (shows) delete v;
    }
    // The rows naming the form go too, and the tabs follow the rows left.
    std::vector<TFormulTreeViewItem*> rows;
    // Rows are gathered first and deleted afterwards, so the tree's item list is not changed while
    // it is being walked.
    if (FFormulTree)
        for (TListBoxItemInternal* i : FFormulTree->TreeView()->GlobalItems())
            if (auto* row = dynamic_cast<TFormulTreeViewItem*>(i); row && row->PITFormul() == Formul)
                rows.push_back(row);
    if (rows.empty()) return;
    // The tabs are emptied before the rows go and filled again from what is left.
    if (FFormulTabControl) FFormulTabControl->Clear();
    for (TFormulTreeViewItem* row : rows)
        delete row;
    if (FFormulTabControl) FFormulTabControl->Update();
}

void TMainForm::AddTabMenuItems(TWidokStronFormularzy* View, TMenuItem* Parent) {
    auto* item = new TTabMenuItem(nullptr, this);
    item->WidokStronFormularzy = View;
    TPITFormul* f = View->GetFormul();
    // A view without a form gets an item with an empty caption.
    item->SetText(f ? f->FormulName().Caption : QString());
    Parent->AddItem(item);
    // RebuildFormulTabs reads the new item back from the end of this list, so it must be the last
    // one added when this method returns.
    FTabMenuItemList.emplace_back(item);
}

void TMainForm::RebuildFormulTabs() {
    // Creating views, the creation callback and the recalculation below may lead back here; such a
    // nested call returns at once and leaves the work to the outer one.
    if (FRebuildingTabs) return;
    FRebuildingTabs = true;
    TBusyCursorScope busy;
    FFormulTabControlContent->setUpdatesEnabled(false);
    // Restores painting and clears the flag however the method is left, an exception included.
    // Without it one failure would block later rebuilds and leave the container unpainted.
    struct TEnd {
        TMainForm* F;
        ~TEnd() {
            F->FFormulTabControlContent->setUpdatesEnabled(true);
            F->FRebuildingTabs = false;
        }
    } end{this};
    TMenuItem* zakladki = MenuItem(QStringLiteral("miZakladki"));
    // The menu is built anew on each rebuild, while the page views are reused where their form is
    // still there.
    for (TMenuItem* i : zakladki->Items())
        delete i;
    FTabMenuItemList.clear();
    FFirstCreatedView = nullptr;
    TRozliczenieCore* core = RozliczenieCore();
    // While the settlement is not shown, r stays null, no forms are collected, and the views are
    // dropped further down as not kept.
    TRozliczenie* r = FRozliczenieVisible ? core->Rozliczenie() : nullptr;
    std::vector<std::pair<TPITFormul*, TPITFormul*>> forms;
    if (r && FFormulTree) CollectTreeForms(FFormulTree->TreeView()->Items(), nullptr, forms);
    std::vector<TWidokStronFormularzy*> kept;
    std::map<TPITFormul*, TMenuItem*> menuOf;
    for (const auto& [f, parent] : forms) {
        // A form that already has a view keeps it; a new view is built just for a form without
        // one.
        TWidokStronFormularzy* v = FindViewByFirstFormul(f);
        if (!v) {
            v = new TWidokStronFormularzy(FFormulTabControlContent, this);
            // A new view starts hidden and is shown by ActivePageViewChanged when it becomes the
            // active one.
            v->setVisible(false);
            v->setFocusPolicy(Qt::NoFocus);
            v->setGeometry(FFormulTabControlContent->rect().adjusted(1, 1, -1, -1));
            v->AddFormul(f);
            // The first new view is remembered because, with no other wish pending, it is the one
            // opened below.
            if (!FFirstCreatedView) FFirstCreatedView = v;
            if (FOnCreateFormul) FOnCreateFormul(f);
        }
        kept.push_back(v);
        // The item is nested under the item of its parent form, and goes straight into the tabs
        // menu when there is no parent. The parent's item already exists because the pairs come
        // depth first.
        TMenuItem* under = parent && menuOf.count(parent) ? menuOf[parent] : zakladki;
        AddTabMenuItems(v, under);
        menuOf[f] = FTabMenuItemList.back();
    }
    // What is left over belongs to forms that no longer have a row in the tree.
    for (TWidokStronFormularzy* v : PageViews())
        if (std::find(kept.begin(), kept.end(), v) == kept.end()) delete v;
    // During the loading of a file the calculation is skipped here, so a rebuild does not compute
    // a settlement that is still being read.
    if (r && !FLoadingFile) {
        r->Calculate();
        core->UpdateControls();
    }
    zakladki->SetEnabled(!kept.empty());
    FLeftContent->setProperty("bordered", !kept.empty());
    // Which form to show is settled in order: the form the tree asks for, the form open before an
    // undo or redo, the first newly created view, the view already active, and last the first
    // view. On the summary and closing pages nothing is selected.
    if (!FPodsumowanieVisible && !FCoDalejVisible) {
        TPITFormul* undoForm = nullptr;
        // The form is recognised by its path and not by its pointer, as an undo or redo drops the
        // views and may leave other form objects behind.
        if (!FRedoUndoOpenFormul.isEmpty())
            for (const auto& p : forms)
                if (FormulPath(p.first) == FRedoUndoOpenFormul) undoForm = p.first;
        const QString overrideID = FFormulTree ? FFormulTree->OverrideSelectFormulID() : QString();
        if (!overrideID.isEmpty() && r && r->GetFormulByInternalID(overrideID)) {
            SelectFormul(FormulPath(r->GetFormulByInternalID(overrideID)), QString(), false);
        } else if (undoForm) {
            // A copy is taken because the member is cleared before the selection. Left set, it
            // would pull a later rebuild back to the same form.
            const QStringList place = FRedoUndoOpenFormul;
            FRedoUndoOpenFormul.clear();
            // Selected through the timer, so the switch happens after this rebuild has ended.
            SelectFormul(place, QString(), true);
        } else if (FFirstCreatedView)
            ActivatePageView(FFirstCreatedView);
        else if (!kept.empty()) {
            // The form shown stays shown: a rebuild moves the view only when that form went.
            if (std::none_of(kept.begin(), kept.end(), [](TWidokStronFormularzy* v) { return v->Active(); }))
                ActivatePageView(kept.front());
        } else
            core->UpdateControls();
        // The tree's marked row follows the view that ended up active.
        if (TWidokStronFormularzy* v = ActivePageView(); v && FFormulTree)
            FFormulTree->SelectFormul(v->GetFormul());
    }
    if (FFormulTabControl) FFormulTabControl->Update();
    UpdatePrintSendEnabled();
}

void TMainForm::ActivePageViewChanged() {
    TBusyCursorScope busy;
    TRozliczenieCore* core = RozliczenieCore();
    TWidokStronFormularzy* v = ActivePageView();
    if (FFormulTabControl) FFormulTabControl->Update();
    // The page list and the view's mode and zoom are refreshed just when the forms are in sight,
    // not behind the summary.
    if (v && !FPodsumowanieVisible) {
        core->RefreshWidokStronyMode();
        core->RefreshZoom();
        UpdatePagesList();
    }
    // The help item needs a view whose document has a brochure, and is off on the summary and
    // closing pages.
    if (TMenuItem* m = MenuItem(QStringLiteral("miPomocDoDokumentu")))
        m->SetEnabled(v && v->GetIsBroszuraExists() && !FPodsumowanieVisible && !FCoDalejVisible);
    if (v) {
        // The size is set again before showing, as the container may have been resized since the
        // view was last placed.
        v->setGeometry(FFormulTabControlContent->rect().adjusted(1, 1, -1, -1));
        v->show();
        v->raise();
        // While the flag for an update after loading is set, the controls are not updated here for
        // each switch of view.
        if (!FUpdateControlsAfterLoad) core->UpdateControls();
        if (FFormulTree) FFormulTree->SelectFormul(v->GetFormul());
    }
    UpdateWidokStronyModeMarks();
    UpdatePrintSendEnabled();
    UpdateUpperCaseTextsMenu();
}

void TMainForm::UpdatePagesList() {
    TMenuItem* strony = MenuItem(QStringLiteral("miStrony"));
    // The menu items were built on the page buttons, so they are deleted before the buttons.
    for (TMenuItem* i : strony->Items())
        delete i;
    for (TShortCutButton* b : FShortCutButtonList)
        delete b;
    FShortCutButtonList.clear();
    TWidokStronFormularzy* v = ActivePageView();
    int total = 0;
    if (v)
        for (uFormulComponents::TFormularz* f : v->Formularze()) {
            const auto& pages = f->StronyFormularza();
            const int count = int(pages.size());
            // Numbering starts again with each form: a view with forms of three and two pages
            // lists 1/3, 2/3, 3/3, 1/2, 2/2.
            for (int n = 1; n <= count; ++n) {
                TStronaFormularza* page = pages[size_t(n - 1)];
                // Ctrl and the digit of the page; a form's tenth page on has no key of its own.
                const QChar key = n <= 9 ? QChar(u'0' + n) : QChar();
                auto* b = new TShortCutButton(FPagesList, Qt::ControlModifier, key, page);
                // The count is read before the button is added, so buttons are named from
                // PageButton0, while the menu items further down are named from miStrona1.
                b->setObjectName(QStringLiteral("PageButton%1").arg(FShortCutButtonList.size()));
                b->SetText(QStringLiteral("Strona %1/%2").arg(n).arg(count));
                b->setFixedSize(180, 24);
                // The list may outlive the view, so the click holds a guarded pointer. The page
                // pointer is used only after the view proved to be alive.
                QPointer<TWidokStronFormularzy> view = v;
                b->OnClick = [this, view, page](QObject*) {
                    Guarded([this, view, page] {
                        if (view) view->SetScrollToPage(page, QPointF());
                        FPagesPopup->hide();
                    });
                };
                FPagesList->layout()->addWidget(b);
                FShortCutButtonList.push_back(b);
                auto* item = new TPagesMenuItem(nullptr, b);
                item->setObjectName(QStringLiteral("miStrona%1").arg(FShortCutButtonList.size()));
                item->SetText(b->Text());
                // Relies on the digit keys being consecutive: for n = 3 the shortcut is Ctrl+3.
                // From the tenth page on there is none.
                if (n <= 9) item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)));
                strony->AddItem(item);
                total += b->height();
            }
        }
    // The heights follow the number of buttons: three pages of 24 make a list of 72 and a popup of
    // 80, and without pages the list is 0 high.
    FPagesList->setFixedHeight(total);
    FPagesPopup->setFixedHeight(total + 8);
    const bool any = !FShortCutButtonList.empty();
    // Jumping, zooming and the page layout make no sense without a page, so these go on and off
    // together.
    for (QWidget* w : {static_cast<QWidget*>(FJumpToPage), static_cast<QWidget*>(FButtonZoomIn),
                       static_cast<QWidget*>(FButtonZoomOut), static_cast<QWidget*>(FWidokStronMode)})
        w->setEnabled(any);
    strony->SetEnabled(any && !FPodsumowanieVisible && !FCoDalejVisible);
    UpdateFieldsCombo();
}

void TMainForm::UpdateFieldsCombo() {
    // Refilling the list would otherwise signal a change of number as if the user had picked one.
    const QSignalBlocker block(FComboFieldNumber);
    FComboFieldNumber->clear();
    FFieldsList.clear();
    if (TWidokStronFormularzy* v = ActivePageView())
        for (uFormulComponents::TFormularz* f : v->Formularze()) {
            TPITFormul* pf = f->PITFormul();
            IDataTransferForm* form = pf ? pf->DataTransferForm() : nullptr;
            // A form without transfer data has no boxes to offer.
            if (!form) continue;
            const int n = form->ItemCount();
            for (int i = 0; i < n; ++i) {
                TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                if (!item || item->DataType() == dtt_Bits) continue;
                const QString analytic = item->GetAnalytic();
                // Items marked as parents stand for a group and are not offered as boxes of their
                // own.
                if (analytic.contains(QLatin1String("_PARENT"), Qt::CaseInsensitive)) continue;
                if (item->GetSymbol().compare(QLatin1String("UlgaNaDzieciObliczanaPrzezProgram"),
                                              Qt::CaseInsensitive) == 0)
                    continue;
                bool hidden = false;
                // Climbs from the item to its outermost parent and stops at the first one whose
                // sub-fields are not visible, so a box inside a collapsed group is left out
                // however deep it lies.
                for (TIntfPtr<IDataTransferItem> p = item->GetParentItem(); p && !hidden;
                     p = p->GetParentItem())
                    hidden = !pf->SubFieldsIsVisible(p->GetAnalytic());
                if (hidden) continue;
                const QString number = main_form_views_cpp::PrintedNumber(pf, item.Get());
                // Items with the same printed number share one entry: "6a_1" and "6a_2" both give
                // "6a", and the first one found is the one the entry leads to.
                if (number.isEmpty() || FComboFieldNumber->findText(number) >= 0) continue;
                FComboFieldNumber->addItem(number);
                // Added together with the combo's entry, so the index in the combo is also the
                // index here. A skip between the two additions would shift the numbers that
                // follow.
                FFieldsList.push_back(std::make_unique<TFielsListItem>(TFielsListItem{analytic, v}));
            }
        }
    // Nothing is chosen after a refill, and an empty list is disabled.
    FComboFieldNumber->setCurrentIndex(-1);
    FComboFieldNumber->setEnabled(FComboFieldNumber->count() > 0);
}

void TMainForm::FocusedControlChanged(IFormulControl* Control) {
    // The number shown here only follows the focus; with signals on, it could be taken for a
    // request to go to that box.
    const QSignalBlocker block(FComboFieldNumber);
    IDataTransferItem* item = Control ? Control->DataTransferItem() : nullptr;
    if (item) {
        // The list's own entry when the box has one: its printed number.
        QString text = main_form_views_cpp::PrintedNumber(Control->PITFormul(), item);
        // The fallbacks run in order: the printed number if listed, the item's own user symbol,
        // its symbol, and last its field number when above zero.
        if (text.isEmpty() || FComboFieldNumber->findText(text) < 0) text = item->GetUserSymbol().trimmed();
        if (text.isEmpty()) text = item->GetSymbol();
        if (text.isEmpty() && item->GetnrPola() > 0) text = QString::number(item->GetnrPola());
        const int at = FComboFieldNumber->findText(text);
        // A text that is not in the list is still shown, as typed text without a chosen entry.
        if (at >= 0)
            FComboFieldNumber->setCurrentIndex(at);
        else
            FComboFieldNumber->setEditText(text);
    } else
        FComboFieldNumber->setCurrentIndex(-1);
    auto* field = dynamic_cast<TFormulControl*>(Control);
    // The adding tool needs a focused TFormulControl that allows it, the lock any focused control,
    // and the note just an open settlement, as a note can also belong to the form.
    FSumatorButton->setEnabled(field && field->SumatorEnabled());
    FNoteButton->setEnabled(RozliczenieCore()->Rozliczenie() != nullptr);
    FLockButton->setEnabled(Control != nullptr);
    UpdateFieldMenu();
}

void TMainForm::UpdateFieldMenu() {
    IFormulControl* c = RozliczenieCore()->FocusedControl();
    // The focused control may be of another class; then field is null while c is not, and the two
    // are tested separately below.
    auto* field = dynamic_cast<TFormulControl*>(c);
    if (TMenuItem* m = MenuItem(QStringLiteral("miMenuEdytowanegoPola"))) {
        for (TMenuItem* i : m->Items())
            delete i;
        // The menu stays off unless the focused box fills it.
        m->SetEnabled(false);
        // The focused box's own menu; its keys work from the box.
        if (field) {
            // The box refreshes its own menu first, so the items taken over match its present
            // state.
            field->UpdatePopupMenuControl();
            const std::vector<TMenuItem*> items = field->PopupMenuControl()->Items();
            // With the window as their context the keys work wherever the focus is in the window,
            // though the items come from a popup menu.
            for (TMenuItem* i : items)
                i->setShortcutContext(Qt::WindowShortcut);
            m->AddItems(items);
            m->SetEnabled(!m->Items().empty());
        }
    }
    // The lock item is updated together with the field menu, so both speak of the same focused
    // box.
    UpdatemiBlokadaObliczania();
    if (TMenuItem* m = MenuItem(QStringLiteral("miZakonczEdycjePola"))) m->SetEnabled(c != nullptr);
    if (TMenuItem* m = MenuItem(QStringLiteral("miSumator"))) m->SetEnabled(field && field->SumatorEnabled());
    if (TMenuItem* m = MenuItem(QStringLiteral("miNotatka"))) {
        m->SetText(c ? QStringLiteral("Notatka do aktywnego pola") : QStringLiteral("Notatka do formularza"));
        // The caption says what the note would belong to. The command is off when no note window
        // is registered, as there would be nothing to open.
        m->SetEnabled(FRozliczenieVisible && IsMainFormWindowRegistered(uMainFormWindows::cFormulNoteForm));
    }
}

void TMainForm::FocusedFieldCommand(void (TFormulControl::*Command)()) {
    // Takes a pointer to a method, so one function serves the field commands; without a focused
    // TFormulControl nothing happens.
    if (auto* field = dynamic_cast<TFormulControl*>(RozliczenieCore()->FocusedControl())) (field->*Command)();
}

void TMainForm::UpdatemiBlokadaObliczania() {
    TMenuItem* m = MenuItem(QStringLiteral("miBlokadaObliczania"));
    if (!m) return;
    IFormulControl* c = RozliczenieCore()->FocusedControl();
    IDataTransferItem* item = c ? c->DataTransferItem() : nullptr;
    if (item) {
        const bool locked = item->GetCalcLockByUser();
        m->SetEnabled(true);
        m->SetIsChecked(locked);
        // The caption names the action a click would take, the opposite of the present state,
        // while the check mark shows the state itself.
        m->SetText(locked ? QStringLiteral("Odblokuj przeliczanie pola")
                          : QStringLiteral("Zablokuj przeliczanie pola"));
    } else {
        // Without a focused item the entry gets a neutral caption and loses its mark, so nothing
        // stays from the box focused before.
        m->SetEnabled(false);
        m->SetIsChecked(false);
        m->SetText(QStringLiteral("Blokada obliczeń pola"));
    }
}

void TMainForm::UpdateUpperCaseTextsMenu() {
    if (TMenuItem* m = MenuItem(QStringLiteral("miTekstyWielkimiLiterami"))) {
        TWidokStronFormularzy* v = ActivePageView();
        m->SetEnabled(v != nullptr);
        // The setting belongs to the view, so the mark is read again whenever another view becomes
        // active.
        m->SetIsChecked(v && v->UpperCaseTexts());
    }
}

// ----- messages panel -----

void TMainForm::SetMessagesPanelParent(TMessagesPanelPlace Place) {
    // The remembered place alone is not trusted: the host's real parent must match too, otherwise
    // the panel is attached again.
    if (Place == FMessagesPanelPlace && FMessagesHost->parentWidget()) {
        const bool there =
            Place == TMessagesPanelPlace::mppFormularze ? FMessagesHost->parentWidget() == FMessagesSplitter
            : Place == TMessagesPanelPlace::mppPodsumowanie ? FMessagesHost->parentWidget() == FPodsumowanie
                                                            : FMessagesHost->parentWidget() == FCoDalej;
        if (there) return;
    }
    FMessagesPanelPlace = Place;
    const bool forms = Place == TMessagesPanelPlace::mppFormularze;
    // These tools act on the form's boxes and pages, so they are on only at the forms page with
    // the settlement shown.
    for (QWidget* w : {FPagesSettings, FFieldMenuPanel, static_cast<QWidget*>(FComboFieldNumber),
                       static_cast<QWidget*>(FSumatorButton), static_cast<QWidget*>(FNoteButton),
                       static_cast<QWidget*>(FLockButton), FPageMenuPanel})
        w->setEnabled(forms && FRozliczenieVisible);
    // Read before the host is moved, because a change of parent hides a widget. It is asked
    // relative to the parent, so a page that is itself hidden does not count as a hidden panel.
    const bool visible =
        FMessagesHost->isVisibleTo(FMessagesHost->parentWidget() ? FMessagesHost->parentWidget() : this);
    // Over the summary's page the panel is as high as its lines, the page takes the rest; elsewhere the panel
    // fills what it is given.
    if (FMessagesPanel)
        FMessagesPanel->SetAutoHeight(Place == TMessagesPanelPlace::mppPodsumowanie && FPodsumowanieFrame,
                                      true);
    if (forms) {
        // Adding to the splitter also takes the host out of its former parent.
        FMessagesSplitter->addWidget(FMessagesHost);
        FMessagesHost->layout()->setContentsMargins(0, 0, 0, 0);
        // Back from another page the splitter would give the panel the height it had there.
        FMessagesHost->setVisible(visible);
        FitMessagesSplitter();
        return;
    } else if (Place == TMessagesPanelPlace::mppPodsumowanie) {
        FMessagesHost->setParent(FPodsumowanie);
        // On the summary the host comes first in the layout; on the closing page it goes second,
        // below that page's first element.
        static_cast<QVBoxLayout*>(FPodsumowanie->layout())->insertWidget(0, FMessagesHost);
        FMessagesHost->layout()->setContentsMargins(5, 0, 5, 0);
    } else {
        FMessagesHost->setParent(FCoDalej);
        static_cast<QVBoxLayout*>(FCoDalej->layout())->insertWidget(1, FMessagesHost);
        FMessagesHost->layout()->setContentsMargins(5, 0, 5, 0);
    }
    // Puts back the visibility that setParent took away.
    FMessagesHost->setVisible(visible);
}

void TMainForm::SetMessagesVisible(bool Value) {
    // Messages the user has hidden count as well, so the panel can be opened to reach them when no
    // others are left.
    const bool any = FMessagesPanel && (FMessagesPanel->MessageCount() > 0 ||
                                        RozliczenieCore()->HiddenMessagesModule()->IsExistsHiddenMessages());
    // Without any message the line of what the count covers stays alone: at "Błędy: 0" it still tells
    // that the summary checks more.
    const bool scopeOnly = !any && FRozliczenieVisible && FMessagesPanel && FMessageScopeLabel;
    // Returns early when neither the flag nor the host's state would change. While the window is
    // being created the call goes through in any case, so the first layout is made.
    if (Value == FMessagessVisible && FMessagesHost->isHidden() != (Value || scopeOnly) && !FCreating) return;
    TBusyCursorScope busy;
    // The flag records what is really shown: a request to show without messages leaves it false.
    FMessagessVisible = Value && any;
    // The host is moved to the page in sight before it is shown there.
    if (FMessagessVisible || scopeOnly)
        SetMessagesPanelParent(FCoDalejVisible        ? TMessagesPanelPlace::mppCoDalej
                               : FPodsumowanieVisible ? TMessagesPanelPlace::mppPodsumowanie
                                                      : TMessagesPanelPlace::mppFormularze);
    if (FMessagesPanel) FMessagesPanel->setVisible(FMessagessVisible);
    // The host holds both the panel and the scope line, so it stays visible for the line alone.
    FMessagesHost->setVisible(FMessagessVisible || scopeOnly);
    if (FMessagesPanelPlace == TMessagesPanelPlace::mppFormularze && (FMessagessVisible || scopeOnly))
        FitMessagesSplitter();
}

void TMainForm::FitMessagesSplitter() {
    // At most the area's height less 100; the line alone, its height. The forms keep the rest.
    const int h = FMessagesSplitter->height();
    // The panel's own visibility decides, so SetMessagesVisible must set it before it calls this.
    const bool scopeOnly = FMessagesPanel && !FMessagesPanel->isVisibleTo(FMessagesHost);
    // Before the splitter has its width the line is taken as one; it never takes more than half the area.
    const int width = FMessagesSplitter->width();
    int line = 0;
    if (FMessageScopeLabel)
        line =
            width > 100 ? FMessageScopeLabel->heightForWidth(width) : FMessageScopeLabel->sizeHint().height();
    // Half the area is the limit, but not below 20, so a very low window still leaves room for one
    // line of text.
    line = std::min(line, std::max(20, h / 2));
    // The panel wants 60 or twice the line, whichever is more, but not over half the area unless
    // that is under 60. With a height of 400 and a line of 80 this gives 160.
    const int least = std::min(std::max(60, 2 * line), std::max(60, h / 2));
    // A quarter of the height, kept between the two limits: 600 with a line of 20 gives 150, and
    // 400 with a line of 80 gives 160 instead of 100. The upper limit is raised to the lower one,
    // since clamp needs them in order: at a height of 100 both are 60.
    const int panel = scopeOnly ? line : std::clamp(h / 4, least, std::max(least, h - 100));
    FMessagesSplitter->setSizes({h - panel, panel});
    // The host's layout takes the line's one-line hint until its text is laid out again: the wrapped lines
    // are its least height.
    if (FMessageScopeLabel && width > 100) FMessageScopeLabel->setMinimumHeight(line);
}

void TMainForm::OnUpdateMessagePanel() {
    if (!FMessagesPanel) return;
    int errors = 0, infos = 0;
    for (int i = 0; i < FMessagesPanel->MessageCount(); ++i) {
        const TMessageTypeEnum t = FMessagesPanel->GetMessage(i)->MessageType;
        // Messages without a type are left out of both counts; whatever is neither that nor
        // information counts as an error.
        if (t == mteNull) continue;
        if (t == mteInfo)
            ++infos;
        else
            ++errors;
    }
    FMessageLabel->SetText(QStringLiteral("Błędy: %1, informacje: %2").arg(errors).arg(infos));
    UpdateMessageScope();
    auto* bg = static_cast<TShapeWidget*>(FMessageBackground);
    TMessageTypeRec rec;
    // Without messages, or without a style for the gravest type, the bar goes back to plain black
    // text on no background, so no colour remains from earlier messages.
    if (errors + infos == 0 || !GetMessageTypeRec(FMessagesPanel->HighestMessageType(), rec)) {
        bg->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
        bg->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
        FMessageLabel->SetFontColor(0xFF000000);
        FMessageLabel->SetFontSize(12);
        FMessageLabel->SetBold(false);
    } else {
        bg->Shape()->Fill()->SetKind(uiplatform::TBrushKind::Solid);
        bg->Shape()->Fill()->SetColor(rec.BackGroundColor);
        bg->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::Solid);
        bg->Shape()->Stroke()->SetColor(0xFFD3D3D3);
        FMessageLabel->SetFontColor(rec.TextColor);
        // A style without a size of its own falls back to 12.
        FMessageLabel->SetFontSize(rec.FontSize > 0 ? rec.FontSize : 12);
        FMessageLabel->SetBold(rec.FontStyles & fsBold);
    }
    bg->update();
    // The user's wish is kept in a flag apart from the actual state, so a panel that went away for
    // lack of messages comes back with the next one.
    SetMessagesVisible(FMessagessVisibleByUser && errors + infos > 0);
}

void TMainForm::UpdateMessageScope() {
    // The forms page checks the boxes without the identification data (names, office, address) and sums up
    // every other form in one line; the summary, the closing page and "Sprawdź błędy" check everything.
    if (!FMessageScopeLabel) return;
    // The text depends on the page in sight, so it is set again on each update of the panel.
    const bool whole = FPodsumowanieVisible || FCoDalejVisible;
    const QString text =
        whole ? QStringLiteral(
                    "Uwagi całego rozliczenia, także braki danych identyfikacyjnych (nazwisko, imię, "
                    "urząd skarbowy, adres) – tak jak w „Sprawdź błędy”.")
              : QStringLiteral(
                    "Uwagi pokazanego formularza i po jednej za każdy inny formularz z błędami, bez "
                    "danych identyfikacyjnych (nazwisko, imię, urząd skarbowy, adres): te sprawdzają "
                    "„Sprawdź błędy”, Podsumowanie i Zakończenie, dlatego tam błędów może być więcej.");
    FMessageScopeLabel->SetText(text);
    FMessageScopeLabel->setToolTip(text);
    // The count carries the same explanation as a tooltip, for when the line itself is not being
    // looked at.
    FMessageLabel->setToolTip(text);
}

void TMainForm::MessageClick(uFormulComponents::TMessageLabel*, TFormulMessage* Message) {
    if (!Message) return;
    // The click is carried out later by the timer, when the message may be gone, so its parts are
    // copied. The control's item and the form's transfer data are kept beside the raw pointers, to
    // tell later whether those still mean the same box and form.
    FMessageClickFormulControl = Message->Control;
    FMessageClickControlItem =
        TIntfPtr<IDataTransferItem>(Message->Control ? Message->Control->DataTransferItem() : nullptr);
    FMessageClickItem = TIntfPtr<IDataTransferItem>(Message->Item);
    FMessageClickPITFormul = Message->Formul;
    FMessageClickForm =
        TIntfPtr<IDataTransferForm>(Message->Formul ? Message->Formul->DataTransferForm() : nullptr);
    // Used for messages that name no form, where the code decides what the click opens.
    FMessageClickOthersErrors = Message->Code;
    FMessageClickTimer->start();
}

void TMainForm::MessageClickTimerTick() {
    FMessageClickTimer->stop();
    TRozliczenieCore* core = RozliczenieCore();
    IFormulControl* control = nullptr;
    // The stored pointer is first looked for in the core's present list and dereferenced only if
    // found there. The item must match too, as a control may have been given to another box, or a
    // new one may lie at the same address.
    if (FMessageClickFormulControl) {
        const std::vector<IFormulControl*>& controls = core->ControlList();
        if (std::find(controls.begin(), controls.end(), FMessageClickFormulControl) != controls.end() &&
            FMessageClickFormulControl->DataTransferItem() == FMessageClickControlItem.Get())
            control = FMessageClickFormulControl;
    }
    FMessageClickFormulControl = nullptr;
    FMessageClickControlItem = {};
    TRozliczenie* r = core->Rozliczenie();
    // The settlement is asked whether it still holds the form before the pointer is followed; the
    // order of these conditions matters.
    TPITFormul* formul = r && r->HoldsFormul(FMessageClickPITFormul) && FMessageClickForm &&
                                 FMessageClickPITFormul->DataTransferForm() == FMessageClickForm.Get()
                             ? FMessageClickPITFormul
                             : nullptr;
    // Noted before the member is cleared: it separates a message that named no form from one whose
    // form has gone in the meantime.
    const bool ofAForm = FMessageClickPITFormul != nullptr;
    FMessageClickPITFormul = nullptr;
    FMessageClickForm = {};
    if (ofAForm) {
        // Nothing when the form went before the click was carried out.
        if (formul) {
            ShowFormsPage();
            const bool changed = core->WidokStronFormularzyActiveByFormul(formul);
            // After a real change of view the pending events are handled before the focus is set;
            // without a change this is not needed.
            if (changed) QApplication::processEvents();
            // The control clicked for is preferred. If it no longer stands, the box is looked up
            // by its item, provided the active view really is the one of that form.
            if (control && TabItemRozliczenieChecked())
                control->SetFocus();
            else if (FMessageClickItem && TabItemRozliczenieChecked())
                if (TWidokStronFormularzy* v = ActivePageView(); v && v->GetFormul() == formul)
                    v->SetFieldFocus(FMessageClickItem.Get());
        }
    } else if (FMessageClickOthersErrors == 0) {
        ShowFormsPage();
    } else if (FMessageClickOthersErrors >= 1 && FMessageClickOthersErrors <= 32) {
        // Codes 1 to 16 open the window for 0 and codes 17 to 32 for 1. The field is passed on
        // unchanged: code 20 calls with 1 and 20.
        ShowPodzialKwotForm(FMessageClickOthersErrors <= 16 ? 0 : 1, FMessageClickOthersErrors);
    }
    update();
}

int TMainForm::ShowPodzialKwotForm(int Kogo, int FocusField) {
    const QString cls = RozliczenieCore()->PodzialKwotFormClass();
    // Returns -1 when the core names no window class for this settlement.
    if (cls.isEmpty()) return -1;
    // Both values travel in one text parameter, so 1 and 20 become "1,20"; a Kogo other than 1 is
    // passed as 0.
    return ShowMainFormWindow(cls, this, QStringLiteral("%1,%2").arg(Kogo == 1 ? 1 : 0).arg(FocusField));
}

int TMainForm::ShowKalkulatorHPN(QWidget* Owner) {
    // Without an owner given, the main window is the owner.
    return ShowMainFormWindow(uMainFormWindows::cKalkulatorHPNForm, Owner ? Owner : this);
}

void TMainForm::AllErrorsChange() {
    const bool v = FAllErrors->isChecked();
    TRozliczenieCore* core = RozliczenieCore();
    // The setting goes to the core, the assistant and the transfer data before the calculation, so
    // its result already follows the new choice.
    core->SetCheckAllErrors(v);
    if (IAsystentController* a = core->Asystent()) a->SetAllErrors(v);
    if (TRozliczenie* r = core->Rozliczenie()) {
        if (IDataTransferSet* set = r->CustomDataTransferSet()) set->SetCheckAllErrors(v);
        r->Calculate();
        core->UpdateControls();
    }
    // Switching on also opens the panel, as the added messages would otherwise stay unseen;
    // switching off does not close it.
    if (v) {
        FMessagessVisibleByUser = true;
        SetMessagesVisible(true);
    }
    // Keeps the menu's mark equal to the check box.
    if (TMenuItem* m = MenuItem(QStringLiteral("miWszystkieBledy"))) m->SetIsChecked(v);
}

void TMainForm::RefreshMessagesFromAllForm() {
    // The tree comes first, then the controls, and the message panel last, so the messages are
    // gathered from forms already brought up to date.
    FormulTreeUpdate();
    RozliczenieCore()->UpdateControls();
    RozliczenieCore()->RefreshMessagePanel();
}

// ----- tree panel, layout, undo -----

void TMainForm::SetLeftPanelVisible(bool Value) {
    // During creation the call goes through even without a change, so the widgets get their first
    // state.
    if (Value == FLeftPanelVisible && !FCreating) return;
    FLeftPanelVisible = Value;
    FLeftContentLayout->setVisible(Value);
    FHeaderText->setVisible(Value);
    if (Value) {
        // The limits are widened before the sizes are set; with the 22 of the hidden state still
        // in force the splitter could not open the panel.
        FLeftContent->setMinimumWidth(220);
        FLeftContent->setMaximumWidth(500);
        FLeftContent->layout()->setContentsMargins(5, 0, 0, 0);
        // The remembered width is brought into the limits: 180 opens as 220, 640 as 500. The other
        // part gets at least 1, even before the splitter has a real width.
        const int w = std::clamp(FLeftPanelWidth, 220, 500);
        FLeftSplitter->setSizes({w, std::max(1, FLeftSplitter->width() - w)});
        FExpanderButton->setToolTip(QStringLiteral("Ukryj drzewko formularzy"));
        FExpanderButton->AssignBitmap(KitIcons().ExpanderLeft);
    } else {
        // The width is remembered before the panel shrinks to 22, and only if it is a proper open
        // width, so the next opening restores what the user had set.
        if (!FCreating && FLeftContent->width() >= 220) FLeftPanelWidth = FLeftContent->width();
        FLeftContent->layout()->setContentsMargins(0, 0, 0, 0);
        FLeftContent->setMinimumWidth(22);
        FLeftContent->setMaximumWidth(22);
        FExpanderButton->setToolTip(QStringLiteral("Pokaż drzewko formularzy"));
        FExpanderButton->AssignBitmap(KitIcons().ExpanderRight);
    }
}

void TMainForm::SetWidokStronyMode(TWidokStronyMode Value) {
    // Without an active view there is nothing to change, but the marks are still set again and the
    // popup is closed.
    if (ActivePageView()) RozliczenieCore()->SetWidokStronyMode(Value);
    UpdateWidokStronyModeMarks();
    FLayoutPopup->hide();
}

void TMainForm::UpdateWidokStronyModeMarks() {
    // Without a view the icon falls back to one page, while no item or button is checked.
    const TWidokStronyMode mode =
        ActivePageView() ? RozliczenieCore()->WidokStronyMode() : TWidokStronyMode::wsm1Page;
    const QString items[] = {QStringLiteral("miPagesLine"), QStringLiteral("miPages1"),
                             QStringLiteral("miPages2"),    QStringLiteral("miPages3"),
                             QStringLiteral("miPages4"),    QStringLiteral("miPages5"),
                             QStringLiteral("miPages6")};
    // Position in the list above: the line mode is 0, one page 1, three pages 3. It relies on the
    // page modes being consecutive, and the layout buttons must be in the same order.
    const int at = mode == TWidokStronyMode::wsmLine ? 0 : int(mode) - int(TWidokStronyMode::wsm1Page) + 1;
    for (int i = 0; i < 7; ++i) {
        if (TMenuItem* m = MenuItem(items[i])) m->SetIsChecked(ActivePageView() && i == at);
        FLayoutButtons[size_t(i)]->setChecked(ActivePageView() && i == at);
    }
    if (const QImage* icon = ModeIcon(mode)) FWSMButton->SetButtonBitmap(*icon);
    FWSMButton->setProperty("mode", ModeIconName(mode));
}

void TMainForm::SaveWidokStronyModeAllTabs() {
    // Modes are kept by position and not by form, so loading them back fits views in the same
    // order as when they were saved.
    FWidokStronyModeArray.clear();
    for (TWidokStronFormularzy* v : PageViews())
        FWidokStronyModeArray.push_back(v->WidokStronyMode());
}

void TMainForm::LoadWidokStronyModeAllTabs() {
    const auto views = PageViews();
    // Stops at the shorter of the two lists, so views beyond the saved ones keep the mode they
    // have.
    for (size_t i = 0; i < views.size() && i < FWidokStronyModeArray.size(); ++i)
        views[i]->SetWidokStronyMode(FWidokStronyModeArray[i]);
}

// On the assistant page the commands step through the assistant's own history.
void TMainForm::Cofnij() {
    if (IAsystentController* a = RozliczenieCore()->Asystent()) {
        a->Undo(true);
        return;
    }
    // Without an assistant the step is made on the settlement.
    UndoRedoStep(false);
}

void TMainForm::Przywroc() {
    if (IAsystentController* a = RozliczenieCore()->Asystent()) {
        a->Redo();
        return;
    }
    UndoRedoStep(true);
}

void TMainForm::UndoRedoStep(bool Redo) {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r || !FRozliczenieVisible) return;
    TBusyCursorScope busy;
    TWidokStronFormularzy* v = ActivePageView();
    // Recorded before the step, while the view still exists; RebuildFormulTabs uses the path to
    // open the same form again.
    FRedoUndoOpenFormul = FormulPath(v ? v->GetFormul() : nullptr);
    // Passed to the settlement, which can have the views removed as part of the step, before they
    // would point to forms that are replaced.
    const auto clear = [this](TRozliczenie*) { ClearFormulTab(); };
    const bool changed = Redo ? r->Redo(clear) : r->Undo(clear);
    // Done before the early return, so the menu items are right even when nothing was undone.
    UpdateUndoRedoItems();
    if (!changed) return;
    UpdateKindMenu();
    UpdateFormsTabCaption();
    // The forms page is shown before the tree is updated, because a rebuild selects a form only
    // when neither the summary nor the closing page is in sight.
    ShowFormsPage();
    FormulTreeUpdate();
    RozliczenieCore()->RefreshMessagePanel();
    RozliczenieCore()->UpdateControls();
}

// ----- selection -----

void TMainForm::SelectFormul(const QStringList& Place, const QString& Analytic, bool Timer) {
    // The target is stored in members because the tick reads it from there. A second call before
    // the timer fires replaces the first, so only the last wish is carried out.
    FSelectFormulPlace = Place;
    FSelectFormulAnalytic = Analytic;
    if (Timer) {
        // The timer is made on first use and owned by the window. It fires once, after the code
        // now running has returned to the event loop.
        if (!FSelectFormulTimer) {
            FSelectFormulTimer = new uTimerInternal::TTimer(this);
            FSelectFormulTimer->setInterval(1);
            FSelectFormulTimer->setSingleShot(true);
            QObject::connect(FSelectFormulTimer, &QTimer::timeout, this,
                             [this] { Guarded([this] { SelectFormulTimerTick(); }); });
        }
        FSelectFormulTimer->start();
        return;
    }
    SelectFormulTimerTick();
}

void TMainForm::SelectFormulTimerTick() {
    // A direct call also cancels a selection still waiting, which would otherwise repeat this one.
    if (FSelectFormulTimer) FSelectFormulTimer->stop();
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    // The path is resolved here and not when the selection was asked for, so a form recreated in
    // the meantime is found, and one that has gone ends the call.
    TPITFormul* f = FormulAtPath(r, FSelectFormulPlace);
    if (!f) return;
    RozliczenieCore()->WidokStronFormularzyActiveByFormul(f);
    // An empty analytic means that the form alone was wanted; the focus is then left as it is.
    if (FSelectFormulAnalytic.isEmpty()) return;
    if (TWidokStronFormularzy* v = ActivePageView())
        if (TFormulControl* c = v->FindControlByAnalytic(FSelectFormulAnalytic)) {
            QApplication::processEvents();
            c->SetFocus();
        }
}

} // namespace uMainForm
