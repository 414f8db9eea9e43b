/*
 * Shows a settlement's forms and annexes as a tree and carries out the changes started from it:
 * adding through a menu, swapping PIT-36 with PIT-37 or USPW1 with USPW2, and deleting. UpdateTree
 * throws the rows away and makes them anew from the settlement's collections, carrying the
 * expanded state over. Swaps and deletions only note their target and start a timer; the tick then
 * changes the settlement and renews or removes the rows. Rows hold bare pointers to forms, so
 * freeing a form has to go together with a rebuild or with the removal of its row.
 */
#include "ui/formview/forms_tree.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"
#include "ui/formview/formview_helpers.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/formview/undo_switch.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "calc/framework/settlement_structure.h"
#include "import/year/help_file_module.h"
#include "settlement/formul.h"
#include "settlement/value_text.h"
#include "transfer/year/year_forms.h"

#include <QEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include <functional>

namespace forms_tree {

constexpr TAlphaColor LinkColor = 0xFF0000FF;
constexpr TAlphaColor AddBarBorder = 0xFF808080;
constexpr int AddBarHeight = 40;

const char* const HelpTopics[] = {
    "{7FE5C7B3-5C14-4098-845E-D4DC8F759DFD}", "{060528FF-2629-4470-A50B-00880F18E13A}",
    "{A09465FA-A482-4734-9C82-58A374F82C06}", "{6C3AA83A-00E8-4e52-BCDA-D964CCE2E383}",
    "{B1D7FB57-520A-4d1f-8D74-5EA983272104}", "{4F681274-AD21-411e-B13C-C185376CEF76}"};

// Runs an action on a mouse release (the help link) or on a resize (the add bar's picture).
class TEventHook : public QObject {
public:
    // The target is also the hook's parent, so the hook is freed with it. That is why the callers
    // can create one without keeping the pointer.
    TEventHook(QObject* Target, QEvent::Type Type, std::function<void()> Action)
        : QObject(Target), FType(Type), FAction(std::move(Action)) {
        Target->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // The filter sees the event before the target does and returns false, so the target still
        // handles it. On a resize the widget already has its new size by then.
        if (Watched == parent() && Event->type() == FType && FAction) FAction();
        return false;
    }

private:
    QEvent::Type FType;
    std::function<void()> FAction;
};

// A tree that is not split by spouse uses fttWspolnie and takes both persons. For spouses settled
// separately UpdateTree walks the same collections twice, and this test keeps the other person's
// forms out of each group.
bool PassesFilter(TFormulTreeType Filter, TKogoDanePIT Kogo) {
    switch (Filter) {
    case fttPodatnika:
        return Kogo == kogo_podatnika;
    case fttMalzonka:
        return Kogo == kogo_malzonka;
    case fttWspolnie:
        return true;
    default:
        return false;
    }
}

bool IsPIT36Collection(const TFormulCollection* C) {
    return C->FormulName().Index == PIT36 || C->FormulName().Index == PIT36S;
}
bool IsPIT37Collection(const TFormulCollection* C) {
    return C->FormulName().Index == PIT37;
}
bool IsUSPW1Collection(const TFormulCollection* C) {
    return C->FormulName().Index == USPW1;
}
bool IsUSPW2Collection(const TFormulCollection* C) {
    return C->FormulName().Index == USPW2;
}

// Null when there is no parent or the parent has no annexes, so a top-level menu row finds no
// sibling to swap with.
TFormulCollection* SiblingCollection(TPITFormul* Parent, int Kind) {
    if (!Parent || !Parent->HasFormulCollections()) return nullptr;
    return Parent->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
}

bool HasParentCondition(TXMLFormul* Entry) {
    for (TXMLNode* child : Entry->ChildNodes())
        if (auto* c = dynamic_cast<TXMLCondition*>(child); c && c->FParent) return true;
    return false;
}

QString WithoutVersion(const QString& Caption) {
    // In "PIT-36 (WERSJA 29)" the mark is found at 7; the first seven characters are kept and
    // trimmed to "PIT-36". Letter case does not matter, and a caption without the mark comes back
    // unchanged.
    const qsizetype p = Caption.indexOf(QLatin1String("(WERSJA "), 0, Qt::CaseInsensitive);
    return p < 0 ? Caption : Caption.left(p).trimmed();
}

bool IsS(const TPITFormul* F) {
    IDataTransferForm* f = F ? F->DataTransferForm() : nullptr;
    return f && f->GetSTypeFormul();
}

} // namespace forms_tree

TFormulTree::TFormulTree(QWidget* AOwner, TMainFormInternal* MainForm)
    : TShapeWidget(AOwner), FMainForm(MainForm) {
    using uiplatform::SetWidgetAlign;
    using uiplatform::TWidgetAlign;
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    setMinimumHeight(MinHeight);

    FLayoutLinkLabels = new QWidget(this);
    FLayoutLinkLabels->resize(width(), 17);
    SetWidgetAlign(FLayoutLinkLabels, TWidgetAlign::Top);
    FLabelJakiFormularz = new uComponents::TLabel(FLayoutLinkLabels);
    FLabelJakiFormularz->SetText(QStringLiteral("Jaki formularz wybrać "));
    FLabelJakiFormularz->SetIsLink(true);
    FLabelJakiFormularz->SetFontColor(forms_tree::LinkColor);
    FLabelJakiFormularz->SetAutoSize(true);
    FLabelJakiFormularz->move(2, 0);
    new forms_tree::TEventHook(FLabelJakiFormularz, QEvent::MouseButtonRelease, [this] {
        QString topics;
        // The topics go as one string with a line break after each; trimmed() below takes off the
        // last break.
        for (const char* t : forms_tree::HelpTopics)
            topics += QLatin1String(t) + QStringLiteral("\r\n");
        if (Core)
            if (auto* help = static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get()))
                help->ShowHelpMenuPodstawaPrawna(this, QStringLiteral("Jaki formularz wybrać?"),
                                                 topics.trimmed());
    });

    FAddFormulRectangle = MakeAddBar(QStringLiteral("Dodaj nowy formularz"), FAddFormulButton,
                                     FAddFormulImage, FAddFormulLabel, FAddFormulSmallImage);
    FAddFormulRectangleMalzonek =
        MakeAddBar(QStringLiteral("Dodaj nowy formularz\r\nmałżonka"), FAddFormulButtonMalzonek,
                   FAddFormulImageMalzonek, FAddFormulLabelMalzonek, FAddFormulSmallImageMalzonek);
    // UpdateTree shows this bar only for spouses who settle separately.
    FAddFormulRectangleMalzonek->hide();

    FFormulMenu = new TFormulMenu(this, FMainForm);

    FTreeView = new TListBoxInternal(this);
    SetWidgetAlign(FTreeView, TWidgetAlign::Client, QMarginsF(0, 5, 0, 0));
    FTreeView->OnSelectedList().Add(
        [this](void*) {
            // The loop walks a copy, so a change to FTreeViewItems from within RefreshButtons
            // cannot break the iteration.
            for (TFormulTreeViewItem* i : std::vector<TFormulTreeViewItem*>(FTreeViewItems))
                i->RefreshButtons();
        },
        this);

    // Both timers put the work off to a later turn of the event loop, so a row or menu item whose
    // handler asked for it is not destroyed while that handler still runs. Each tick stops its
    // timer first, so that one request runs once.
    FDeleteItemTimer = new uTimerInternal::TTimer(this);
    FDeleteItemTimer->setInterval(1);
    QObject::connect(FDeleteItemTimer, &QTimer::timeout, this, [this] { DeleteItemTimerTick(); });
    FOnFormulSkalaChangeTimer = new uTimerInternal::TTimer(this);
    FOnFormulSkalaChangeTimer->setInterval(1);
    QObject::connect(FOnFormulSkalaChangeTimer, &QTimer::timeout, this, [this] {
        // The two kinds of swap share one timer and one form field; the flag set together with the
        // request picks the tick.
        if (FChangeIsUSPW)
            USPWChangeTick();
        else
            SkalaChangeTick();
    });
    for (QWidget* w : {FLayoutLinkLabels, FAddFormulRectangle, static_cast<QWidget*>(FTreeView)})
        w->show();
    FLabelJakiFormularz->show();
}

TFormulTree::~TFormulTree() {
    // The ticks use the list and the settlement, so none may run once the teardown has begun.
    FDeleteItemTimer->stop();
    FOnFormulSkalaChangeTimer->stop();
    // The rows go before the list they are listed in.
    delete FTreeView;
    FTreeView = nullptr;
    delete FFormulMenu;
    FFormulMenu = nullptr;
}

QWidget* TFormulTree::MakeAddBar(const QString& Caption, uComponents::TSpeedButton*& Button,
                                 uComponents::TImage*& Image, uComponents::TLabel*& Label,
                                 uComponents::TImage*& SmallImage) {
    using uiplatform::SetWidgetAlign;
    using uiplatform::TWidgetAlign;
    auto* bar = new uFormulComponents::TRectangle(this);
    bar->resize(width(), forms_tree::AddBarHeight);
    SetWidgetAlign(bar, TWidgetAlign::Top, QMarginsF(2, 2, 2, 1));
    bar->Shape()->Stroke()->SetColor(forms_tree::AddBarBorder);
    SetDefaultBackgroundGradient(bar->Shape());
    Button = new uComponents::TSpeedButton(bar);
    Button->setFocusPolicy(Qt::NoFocus);
    SetWidgetAlign(Button, TWidgetAlign::Client);
    // Both bars and the rows' add buttons lead to one handler, which tells them apart by Sender.
    Button->OnClick = [this](QObject* Sender) { AddFormulClick(Sender); };
    Image = new uComponents::TImage(Button);
    // The picture, the plus and the label lie over the button; letting the mouse through leaves a
    // press on them to the button.
    Image->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image->resize(40, forms_tree::AddBarHeight);
    SetWidgetAlign(Image, TWidgetAlign::Left);
    if (const QImage* b = KitIcons().Formul) Image->SetBitmap(b->copy());
    SmallImage = new uComponents::TImage(Image);
    SmallImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const QImage* b = KitIcons().Add) SmallImage->SetBitmap(b->copy());
    uComponents::TImage* small = SmallImage;
    uComponents::TImage* image = Image;
    // The small plus stands in the picture's lower right corner.
    new forms_tree::TEventHook(Image, QEvent::Resize, [small, image] {
        small->setGeometry(40 - 16, image->height() - 16 - 2, 16, 16);
    });
    // The first place is set by hand, as the hook acts only on a resize. At a height of 40 both
    // formulas give 24 from the left and 22 from the top.
    SmallImage->setGeometry(40 - 16, forms_tree::AddBarHeight - 18, 16, 16);
    Label = new uComponents::TLabel(Button);
    Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label->SetBold(true);
    Label->SetTextAlign(Qt::AlignHCenter);
    Label->SetVertTextAlign(Qt::AlignVCenter);
    Label->SetText(Caption);
    SetWidgetAlign(Label, TWidgetAlign::Client);
    for (QWidget* w : {static_cast<QWidget*>(Button), static_cast<QWidget*>(Image),
                       static_cast<QWidget*>(SmallImage), static_cast<QWidget*>(Label)})
        w->show();
    return bar;
}

TRozliczenieCore* TFormulTree::RozliczenieCore() const {
    return FMainForm ? FMainForm->RozliczenieCore() : nullptr;
}

void TFormulTree::resizeEvent(QResizeEvent* Event) {
    TShapeWidget::resizeEvent(Event);
    FLabelJakiFormularz->move(2, 0);
}

void TFormulTree::leaveEvent(QEvent* Event) {
    TShapeWidget::leaveEvent(Event);
    DoMouseLeave();
}

void TFormulTree::DoMouseLeave() {
    for (TFormulTreeViewItem* i : std::vector<TFormulTreeViewItem*>(FTreeViewItems))
        i->HideButtons();
}

// The row comes out without a caption, a form or a place in the tree; the caller supplies them.
// The handler later finds the row again by its button.
TFormulTreeViewItem* TFormulTree::NewItem() {
    auto* row = new TFormulTreeViewItem(this);
    row->AddButton()->Button()->OnClick = [this](QObject* Sender) { AddFormulClick(Sender); };
    return row;
}

// ----- rebuild -----

void TFormulTree::UpdateTree() {
    // While the lock is on the rows stay as they are, even if the settlement has changed, so they
    // may be out of date until a later call.
    if (FLockUpdateTree) return;
    TRozliczenieCore* core = RozliczenieCore();
    if (core) core->ClearMessagePanel();
    FTreeView->setEnabled(false);
    // Enables the list again on each way out, an exception included.
    struct TEnable {
        TListBoxInternal* Box;
        ~TEnable() { Box->setEnabled(true); }
    } enable{FTreeView};
    // The group rows are about to go with the rest, and OpenAddMenu would follow these pointers.
    FTreeViewItemPodatnika = FTreeViewItemMalzonek = nullptr;

    TRozliczenie* r = core ? core->Rozliczenie() : nullptr;
    FTreeView->verticalScrollBar()->setValue(0);
    FTreeView->horizontalScrollBar()->setValue(0);
    // The list holds the captions of collapsed rows, not of expanded ones, and only of rows
    // without a form, such as the two groups. A row with a form leaves its state in the form
    // itself. A caption missing from the list therefore means an expanded row.
    FExpandedItemsList.clear();
    // A change of kind or an undo may have freed forms that rows still name.
    std::vector<TPITFormul*> live = r ? r->AllPITFormulList() : std::vector<TPITFormul*>();
    // Sorted for the binary search below. A row's form pointer may lead to freed memory, so it is
    // compared as an address and followed only once it is found among the live forms.
    std::sort(live.begin(), live.end());
    for (TListBoxItemInternal* i : FTreeView->GlobalItems()) {
        auto* row = dynamic_cast<TFormulTreeViewItem*>(i);
        if (!row) continue;
        if (TPITFormul* f = row->PITFormul()) {
            if (std::binary_search(live.begin(), live.end(), f)) f->SetTreeViewExpanded(row->IsExpanded());
        } else if (!row->IsExpanded() && !FExpandedItemsList.contains(row->Text())) {
            FExpandedItemsList << row->Text();
        }
    }
    ClearRows();

    if (r && r->RodzajRozliczenia() == rrMalzonkowOsobno) {
        FAddFormulLabel->SetText(QStringLiteral("Dodaj nowy formularz\r\npodatnika"));
        FAddFormulRectangleMalzonek->show();
        const auto group = [this](const QString& Caption, TKogoDanePIT Kogo, const QString& Hint) {
            TFormulTreeViewItem* g = NewItem();
            g->SetText(Caption);
            QFont f = g->TextLabel()->font();
            f.setBold(true);
            g->TextLabel()->setFont(f);
            g->SetKogo(Kogo);
            g->AddButton()->Button()->Hint()->SetText(Hint);
            FTreeView->AddObject(g);
            return g;
        };
        FTreeViewItemPodatnika = group(QStringLiteral("Formularze podatnika"), kogo_podatnika,
                                       QStringLiteral("Dodaj nowy formularz podatnika"));
        FTreeViewItemMalzonek = group(QStringLiteral("Formularze małżonka"), kogo_malzonka,
                                      QStringLiteral("Dodaj nowy formularz małżonka"));
        // The field steers AddCollection through two walks of the same collections: the first puts
        // the taxpayer's forms under one group, the second the spouse's under the other. It has to
        // be set before each walk, and it ends as fttWspolnie.
        FFormulTreeType = fttPodatnika;
        AddCollections(r->FormulCollections(), FTreeViewItemPodatnika);
        FFormulTreeType = fttMalzonka;
        AddCollections(r->FormulCollections(), FTreeViewItemMalzonek);
        FFormulTreeType = fttWspolnie;
    } else if (r) {
        FFormulTreeType = fttWspolnie;
        FAddFormulRectangleMalzonek->hide();
        FAddFormulLabel->SetText(QStringLiteral("Dodaj nowy formularz"));
        AddCollections(r->FormulCollections(), nullptr);
    } else {
        FAddFormulRectangleMalzonek->hide();
    }
    // Showing or hiding the spouse's bar changes the space left for the list, so the children are
    // laid out again.
    uiplatform::AlignChildWidgets(this, Shape()->Padding());

    for (TFormulTreeViewItem* i : std::vector<TFormulTreeViewItem*>(FTreeViewItems))
        i->UpdateMovePITMenu();
    // Expanded first, then each row's own state, children before their parents (expanding a child would
    // open its parent again).
    for (TListBoxItemInternal* i : std::vector<TListBoxItemInternal*>(FTreeView->GlobalItems()))
        i->SetIsExpanded(true);
    // The order is walked from its end. With form A, its annex B and then form C in the list, the
    // states are set for C, B and A, so A is collapsed last and stays so.
    const std::vector<TListBoxItemInternal*> order = FTreeView->GlobalItems();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* row = dynamic_cast<TFormulTreeViewItem*>(*it);
        if (!row) continue;
        if (TPITFormul* f = row->PITFormul())
            row->SetIsExpanded(f->TreeViewExpanded());
        else
            row->SetIsExpanded(!FExpandedItemsList.contains(row->Text()));
    }

    // FOverrideSelectFormulID has to last through the callback, which may read it, and is emptied
    // afterwards even when the callback throws. The early return of a locked tree leaves it set
    // for the next rebuild.
    struct TClearOverride {
        QString& ID;
        ~TClearOverride() { ID.clear(); }
    } clearOverride{FOverrideSelectFormulID};
    if (OnFormulTreeUpdate) OnFormulTreeUpdate(this);
}

void TFormulTree::AddCollections(TFormulCollections& Collections, TListBoxItemInternal* Parent) {
    for (int i = 0; i < Collections.Count(); ++i)
        AddCollection(Collections.Items(i), Parent);
}

void TFormulTree::AddCollection(TFormulCollection* Collection, TListBoxItemInternal* Parent) {
    // Within a collection the taxpayer's forms come before the spouse's, whatever order they were
    // added in. The index k counts among the forms of that one person.
    for (const TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        const int n = Collection->GetCountKogoDanePIT(kogo);
        for (int k = 0; k < n; ++k) {
            TPITFormul* f = Collection->GetInstanceOfKogo(k, kogo);
            if (!f) continue;
            // Annexes are reached only through a row made here, so a form kept off the tree keeps
            // its annexes off as well.
            if (forms_tree::PassesFilter(FFormulTreeType, kogo) && f->GetVisibleOnTreeView()) {
                TFormulTreeViewItem* row = NewItem();
                row->SetText(f->FormulName().Caption);
                row->SetFormulCollection(Collection);
                row->SetPITFormul(f);
                if (Parent) {
                    Parent->SetVisible(true);
                    Parent->AddObject(row);
                } else {
                    FTreeView->AddObject(row);
                }
                if (f->HasFormulCollections()) AddCollections(f->FormulCollections(), row);
            }
            // This runs for forms without a row too, where it finds none and does nothing. It
            // comes after the row is in place, because UpdateCaption looks the row up by its form
            // and adds the second line to the caption set above.
            UpdateCaption(f);
        }
    }
}

void TFormulTree::Clear() {
    FTreeView->verticalScrollBar()->setValue(0);
    FTreeView->horizontalScrollBar()->setValue(0);
    FExpandedItemsList.clear();
    FTreeViewItemPodatnika = FTreeViewItemMalzonek = nullptr;
    ClearRows();
}

void TFormulTree::ClearRows() {
    // The flag is up while the rows are being destroyed, and the guard lowers it also when Clear
    // fails. UpdateTree and Clear both empty the list through here, so the mark covers the two.
    FRebuilding = true;
    struct TEnd {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } end{FRebuilding};
    FTreeView->Clear();
}

QString TFormulTree::AdditionalDescription(TPITFormul* PITFormul) {
    if (!PITFormul) return {};
    // The form names the analytic of the field whose value describes it. The result is empty when
    // there is no form, when it names no analytic, or when no field is found under that name.
    const QString analytic = PITFormul->GetAdditionalTreeViewItemDescriptionAnalytic();
    if (analytic.isEmpty()) return {};
    TIntfPtr<IDataTransferItem> item = FindFormFieldByAnalytic(PITFormul->DataTransferForm(), analytic);
    return item ? GetItemFormattedText(item.Get()).trimmed() : QString();
}

void TFormulTree::UpdateCaption(TPITFormul* PITFormul, bool) {
    TFormulTreeViewItem* row = GetTreeViewItemByFormul(PITFormul);
    if (!row) return;
    const QString description = AdditionalDescription(PITFormul);
    QString text = row->Text();
    // Everything after the first line is replaced, so repeated calls do not pile descriptions up:
    // "PIT-11" with an old second line goes back to "PIT-11" and then gets the new one, shortened
    // with a limit of 25. An empty description leaves the single line.
    const qsizetype br = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (br >= 0) text = text.left(br);
    if (!description.isEmpty()) text += QStringLiteral("\r\n") + ShortenText(description, 25);
    row->SetText(text);
}

void TFormulTree::UpdateErrorColorItems() {
    for (TFormulTreeViewItem* i : FTreeViewItems)
        i->UpdateErrorColor();
}

bool TFormulTree::SelectFormul(TPITFormul* Formul) {
    // The old selection goes in any case, so a null form, or one without a row, leaves nothing
    // selected and gives false.
    FTreeView->Unselect();
    for (TListBoxItemInternal* i : FTreeView->GlobalItems())
        if (auto* row = dynamic_cast<TFormulTreeViewItem*>(i); row && Formul && row->PITFormul() == Formul) {
            row->SetIsSelected(true);
            return true;
        }
    return false;
}

int TFormulTree::GetCount(TListBoxItemInternal* Parent) const {
    // A null parent stands for the top level, here and in GetItem, which lets a recursive walk of
    // the whole tree start from null.
    return Parent ? Parent->Count() : FTreeView->Count();
}

TListBoxItemInternal* TFormulTree::GetItem(TListBoxItemInternal* Parent, int Index) const {
    const auto& items = Parent ? Parent->Items() : FTreeView->Items();
    return items.at(size_t(Index));
}

// Searches depth-first, a row before its children. Unlike GetTreeViewItemByFormul it does not turn
// a null form away: null matches the first row without a form, such as a person's group.
TFormulTreeViewItem* TFormulTree::FormulExistsInTreeView(TListBoxItemInternal* Parent,
                                                         TPITFormul* PITFormul) const {
    for (int i = 0, n = GetCount(Parent); i < n; ++i) {
        TListBoxItemInternal* item = GetItem(Parent, i);
        auto* row = dynamic_cast<TFormulTreeViewItem*>(item);
        if (row && row->PITFormul() == PITFormul) return row;
        if (TFormulTreeViewItem* deeper = FormulExistsInTreeView(item, PITFormul)) return deeper;
    }
    return nullptr;
}

TFormulTreeViewItem* TFormulTree::GetTreeViewItemByFormul(TPITFormul* PITFormul) const {
    if (!PITFormul) return nullptr;
    for (TFormulTreeViewItem* i : FTreeViewItems)
        if (i->PITFormul() == PITFormul) return i;
    return nullptr;
}

// ----- the add menu -----

void TFormulTree::OpenAddMenu() {
    // With spouses settled separately the menu opens at the taxpayer group's own button, otherwise
    // at the bar above the list.
    if (FTreeViewItemPodatnika && FTreeViewItemPodatnika->AddButton())
        AddFormulClick(FTreeViewItemPodatnika->AddButton()->Button());
    else
        AddFormulClick(FAddFormulButton);
}

void TFormulTree::PopupActiveItem() {
    // Acts only when the list itself has the focus and the selected row's add button is not
    // hidden, so the menu opens where a click could have opened it.
    if (!FTreeView->hasFocus()) return;
    auto* row = dynamic_cast<TFormulTreeViewItem*>(FTreeView->Selected());
    if (row && !row->AddButton()->isHidden()) AddFormulClick(row->AddButton()->Button());
}

void TFormulTree::ClosePopupMenu() {
    if (FFormulMenu) FFormulMenu->ClosePopup();
}

void TFormulTree::ReplaceFormulMenu() {
    // Nothing has to be carried over to the new menu, because AddFormulClick sets its place and
    // fills it before each opening.
    delete FFormulMenu;
    FFormulMenu = new TFormulMenu(this, FMainForm);
}

void TFormulTree::AddFormulClick(QObject* Sender) {
    // A row waiting for deletion could otherwise become the parent of the menu's rows and be gone
    // before one is chosen, so clicks are ignored until the tick has run.
    if (FTreeView->IsTimersEnabled() || FDeletingItem || FDeleteItemTimer->isActive()) return;
    if (TRozliczenieCore* core = RozliczenieCore()) core->FormulControlResetFocus();
    try {
        if (FFormulMenu->IsOpen() || FFormulMenu->JustClosed()) {
            // The press on the button that opened it has closed it already.
            FFormulMenu->ClosePopup();
            return;
        }
        TKogoDanePIT kogo = kogo_podatnika;
        TPITFormul* parent = nullptr;
        if (Sender == FAddFormulButton) {
            kogo = FFormulTreeType == fttMalzonka ? kogo_malzonka : kogo_podatnika;
        } else if (Sender == FAddFormulButtonMalzonek) {
            kogo = kogo_malzonka;
        } else {
            // A row with a form offers annexes to that form, for that form's person. A group row
            // has no form, so parent stays null and the menu offers top-level forms for the
            // group's person.
            for (TFormulTreeViewItem* i : FTreeViewItems)
                if (i->AddButton()->Button() == Sender) {
                    parent = i->PITFormul();
                    kogo = parent ? parent->Kogo() : i->Kogo();
                    break;
                }
        }
        FFormulMenu->SetPlacementTarget(qobject_cast<QWidget*>(Sender));
        FFormulMenu->SetPlacement(uiplatform::TPlacement::Bottom);
        FFormulMenu->SetWidth(50);
        FillFormulMenu(kogo, parent);
        if (FFormulMenu->Count() > 0) FFormulMenu->Popup();
    } catch (...) {
        // A failure while filling is not passed on; the half-filled menu is dropped for a fresh
        // one, ready for the next click.
        ReplaceFormulMenu();
    }
}

void TFormulTree::FillFormulMenu(TKogoDanePIT Kogo, TPITFormul* Parent) {
    FFormulMenu->Clear();
    FillMenuRows(Kogo, Parent);
}

void TFormulTree::FillMenuRows(TKogoDanePIT Kogo, TPITFormul* Parent) {
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core ? core->Rozliczenie() : nullptr;
    if (!r) return;
    // Without a parent the settlement's own collections are offered, with one the parent's
    // annexes. A parent that has no collections leaves the menu empty, and AddFormulClick does not
    // open an empty menu.
    TFormulCollections* candidates =
        Parent ? (Parent->HasFormulCollections() ? &Parent->FormulCollections() : nullptr)
               : &r->FormulCollections();
    if (!candidates) return;
    const bool joint = r->RodzajRozliczenia() == rrMalzonkowRazem;
    TXMLFormul* parentEntry = Parent ? Parent->GetXMLFormul() : nullptr;
    std::vector<TXMLFormulGroup*> titled;

    // One row of a collection for a person: caption, enabled state, marks and handlers.
    const auto fill = [&](TFormulMenuItem* Row, TFormulCollection* C, TXMLFormul* Entry, TKogoDanePIT Who,
                          bool Either) {
        // Either is set for a row that serves both spouses: it is enabled as long as one of them
        // can still take the form.
        const bool canAdd =
            Either ? C->GetCanAdd(kogo_podatnika) || C->GetCanAdd(kogo_malzonka) : C->GetCanAdd(Who);
        Row->setEnabled(canAdd);
        Row->SetPITFormulCollection(C);
        Row->SetFormulCaption(forms_tree::WithoutVersion(C->FormulName().Caption));
        Row->SetKogo(Who);
        Row->SetRozliczenie(r);
        Row->SetPITFormul(Parent);
        // The mark goes on a row whose person already has the form and can take no more of it. A
        // row that is disabled for another reason stays unmarked.
        if (!canAdd && C->GetCountKogoDanePIT(Who) > 0) Row->SetChecked(true);
        QString hint;
        bool change = false;
        if (forms_tree::IsPIT36Collection(C) || forms_tree::IsPIT37Collection(C)) {
            // The person's PIT-36 is looked for first and a PIT-37 only without one, so the PIT-36
            // row and the PIT-37 row name the same return as the one to change.
            TPITFormul* toChange = r->FormulByClassFirst<uRozliczenie::TPIT36>(int(Who));
            if (!toChange) toChange = r->FormulByClassFirst<uRozliczenie::TPIT37>(int(Who));
            Row->SetPITFormulToChange(toChange);
            // Spouses settled separately have returns of their own, so the person's count decides.
            // In other settlements one return anywhere in the collection is enough.
            const bool has = r->RodzajRozliczenia() == rrMalzonkowOsobno ? C->GetCountKogoDanePIT(Who) > 0
                                                                         : C->Count() > 0;
            if (forms_tree::IsPIT36Collection(C)) {
                change = has && C->Count() > 0 && !forms_tree::IsS(C->Get(0));
                hint = QStringLiteral("Zamień PIT-36 na PIT-37");
            } else {
                change = has;
                hint = QStringLiteral("Zamień PIT-37 na PIT-36");
            }
        } else if (forms_tree::IsUSPW1Collection(C) || forms_tree::IsUSPW2Collection(C)) {
            const bool one = forms_tree::IsUSPW1Collection(C);
            // Here the return to change comes from the other collection: when USPW2 holds a
            // statement, the USPW1 row carries its first one as the form to change, and the other
            // way round.
            TFormulCollection* other = forms_tree::SiblingCollection(Parent, one ? USPW2 : USPW1);
            if (other && other->Count() > 0) {
                Row->SetPITFormulToChange(other->Get(0));
                change = true;
            }
            hint = one ? QStringLiteral("Zamień 1 odc. na 1x2 odc.")
                       : QStringLiteral("Zamień 1x2 odc. na 1 odc.");
        }
        // A swap adds nothing on top of what is there, so the row has to be usable even when
        // canAdd has just disabled it.
        if (change) {
            Row->SetChangeFormulEnabled(true);
            Row->setEnabled(true);
            Row->Hint()->SetText(hint);
            Row->Hint()->SetPosition(uiplatform::TCalloutPosition::Right);
        }
        const bool uspw = forms_tree::IsUSPW1Collection(C) || forms_tree::IsUSPW2Collection(C);
        // The form to change is read from the row at the click, not now. The row can be captured
        // because the handler belongs to it and goes with it. ChangeUSPW gets no tree row here, so
        // its tick looks the row up by the form.
        Row->OnFormulSkalaChange = [this, Row, uspw](QObject*) {
            if (uspw)
                ChangeUSPW(Row->PITFormulToChange(), nullptr);
            else
                ChangeSkala(Row->PITFormulToChange());
        };
        Row->OnFormulChange = [this](QObject*) { UpdateTree(); };
    };

    // Each form stands under the title of its own group: the collections go group by group, in the order
    // the groups first appear, and in their own order within a group.
    std::vector<TFormulCollection*> ordered;
    // Collections whose groups run X, Y, X come out as the first, the third and the second. Those
    // without a group share the null entry and stand together in the same way.
    std::vector<TXMLFormulGroup*> groups;
    for (int i = 0; i < candidates->Count(); ++i) {
        TXMLFormul* entry = candidates->Items(i)->GetXMLFormul();
        TXMLFormulGroup* g = entry ? entry->GetFormulGroup() : nullptr;
        if (std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
    }
    for (TXMLFormulGroup* g : groups)
        for (int i = 0; i < candidates->Count(); ++i) {
            TXMLFormul* entry = candidates->Items(i)->GetXMLFormul();
            if ((entry ? entry->GetFormulGroup() : nullptr) == g) ordered.push_back(candidates->Items(i));
        }
    for (TFormulCollection* c : ordered) {
        TXMLFormul* entry = c->GetXMLFormul();
        if (!entry || entry->GetAsystentDisable()) continue;
        if (!entry->GetEnabled(int(Kogo))) continue;
        if (TXMLFormulGroup* g = entry->GetFormulGroup();
            g && std::find(titled.begin(), titled.end(), g) == titled.end()) {
            // The title is added along with the first row that passed the tests above, so a group
            // with nothing to offer leaves no bare title. The list of titled groups keeps it from
            // being added twice.
            titled.push_back(g);
            FFormulMenu->Add(g->FTitle)->SetIsSeparator(true);
        }
        // A form that depends on a parent condition is set in by three blanks, and its rows for
        // the spouses get the same indent.
        const QString prefix = forms_tree::HasParentCondition(entry) ? QStringLiteral("   ") : QString();
        const QString caption = forms_tree::WithoutVersion(c->FormulName().Caption);
        // The ending " kolejny" marks a further copy: the person has the form already and can
        // still add another. With none there yet, or with no more allowed, the caption stays
        // plain.
        const auto kolejny = [c](TKogoDanePIT Who) {
            return c->GetCanAdd(Who) && c->GetCountKogoDanePIT(Who) > 0 ? QStringLiteral(" kolejny")
                                                                        : QString();
        };
        // One row serves both spouses only in a joint settlement, for a form enabled for both and,
        // under a parent, when the parent's entry has FWspolny set. At the top level such a row
        // gets two rows below it; under a parent it stays single.
        const bool bothPersons = joint && entry->GetEnabled(kogo_podatnika) &&
                                 entry->GetEnabled(kogo_malzonka) &&
                                 (!Parent || (parentEntry && parentEntry->FWspolny));
        TFormulMenuItem* row = FFormulMenu->Add(prefix + caption + kolejny(Kogo));
        fill(row, c, entry, Kogo, bothPersons);
        if (bothPersons && !Parent) {
            // One row per spouse below it; the row itself only opens them.
            for (const TKogoDanePIT who : {kogo_podatnika, kogo_malzonka}) {
                TFormulMenuItem* sub = row->Add(
                    prefix +
                    (who == kogo_podatnika ? QStringLiteral("Podatnika") : QStringLiteral("Małżonka")) +
                    kolejny(who));
                fill(sub, c, entry, who, false);
            }
            row->OnFormulChange = nullptr;
        }
    }
}

// ----- changes of kind -----

namespace forms_tree {

// The person's PIT-36 and PIT-37 swapped, the new return taking the annexes it can; false where the other
// return could not be added.
bool SwapSkala(TRozliczenie* R, TPITFormul* Form) {
    // Form has to be one of the two returns, because whatever is not a PIT-36 is treated as a
    // PIT-37. SkalaChangeTick tests the kind before it comes here.
    auto* pit36 = dynamic_cast<uRozliczenie::TPIT36*>(Form);
    const QString other = cFormulSymbols()[size_t(pit36 ? PIT37 : PIT36)].Symbol;
    if (pit36) pit36->DeletePIT36SubFormuls();
    TPITFormul* added = R->AddFormul(other, Form->Kogo());
    if (!added) return false;
    const bool old = R->LoadingFromCalc();
    // The flag covers only the loading of the annexes. It gets its former value back on both ways
    // out, and an exception goes on to the caller.
    R->SetLoadingFromCalc(true);
    try {
        if (added->HasFormulCollections())
            for (int i = 0; i < added->FormulCollections().Count(); ++i)
                added->FormulCollections().Items(i)->LoadFromCalc();
    } catch (...) {
        R->SetLoadingFromCalc(old);
        throw;
    }
    R->SetLoadingFromCalc(old);
    // The old return goes last, after its person has been read and the new one is filled. Form
    // must not be used after this, and a tree row that names it has to go with the next rebuild.
    R->DeleteFormul(Form);
    R->SetNType();
    return true;
}

} // namespace forms_tree

void TFormulTree::ChangeSkala(TPITFormul* PITFormul) {
    // Only the latest request counts: another one before the tick, of either kind, overwrites the
    // form and starts the timer afresh.
    FChangeSkalaFormul = PITFormul;
    FChangeIsUSPW = false;
    FOnFormulSkalaChangeTimer->stop();
    FOnFormulSkalaChangeTimer->start();
}

void TFormulTree::ChangeUSPW(TPITFormul* PITFormul, TListBoxItemInternal* Row) {
    FChangeSkalaFormul = PITFormul;
    // Row may be null; the tick then finds the position through the form's own row.
    FChangeUSPWItem = Row;
    FChangeIsUSPW = true;
    FOnFormulSkalaChangeTimer->stop();
    FOnFormulSkalaChangeTimer->start();
}

void TFormulTree::SkalaChangeTick() {
    FOnFormulSkalaChangeTimer->stop();
    TPITFormul* form = FChangeSkalaFormul;
    // The field is emptied before the work starts, so a later tick cannot take up the same form
    // again.
    FChangeSkalaFormul = nullptr;
    TBusyCursorScope busy;
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core ? core->Rozliczenie() : nullptr;
    // A timer ran after the click, or a move went before the rebuild.
    if (!r || !r->HoldsFormul(form)) return;
    // The kind is tested only after HoldsFormul, since a cast reads the object and the object must
    // still exist.
    auto* pit36 = dynamic_cast<uRozliczenie::TPIT36*>(form);
    if (!pit36 && !dynamic_cast<uRozliczenie::TPIT37*>(form)) return;
    // Any answer but 1 leaves the return as it is.
    if (FMainForm && FMainForm->CanEditSentFormul(QStringLiteral("S"), form) != 1) return;
    // Nothing goes before its replacement can come; the window is not asked for a change that cannot be.
    const QString other = cFormulSymbols()[size_t(pit36 ? PIT37 : PIT36)].Symbol;
    if (!r->FormulCollections().GetCollectionBySymbol(other)) return;
    // The other return takes the person's data its own way, which may reach a filed statement of theirs
    // (the strike-outs of the identifier follow the return): that one is asked about before the swap.
    if (FMainForm) {
        // The trial swap runs on a copy of the settlement, where the same return is a different
        // object, so it is found by its ID. The person is kept as a value because the second
        // function compares against it for each filed form reached.
        const QString id = form->InternalID();
        const TKogoDanePIT kogo = form->Kogo();
        TMainFormInternal* main = FMainForm;
        const int answer = AskFiledReachedByChange(
            form,
            [&id](TRozliczenie* Copy) {
                TPITFormul* f = Copy->GetFormulByInternalID(id);
                return f && forms_tree::SwapSkala(Copy, f);
            },
            [main, kogo](TPITFormul* Reached) {
                // A copy made for the answer swaps its own return too.
                return main->CanEditSentFormul(Reached->Kogo() == kogo ? QStringLiteral("S") : QString(),
                                               Reached, nullptr);
            });
        // The form is looked up once more because the question may have let other events run in
        // the meantime.
        if (answer != 1 || !r->HoldsFormul(form)) return;
    }
    // The view is remembered by its position, since the form it showed is replaced by another. If
    // it was at 2 and only two views are left afterwards, none is activated.
    const int index = core->IndexOfActiveWidokStronFormularzy();
    bool canChange = true;
    // The handler can refuse by setting canChange to false. Nothing has been changed up to here,
    // so the tick can simply return.
    if (OnFormulSkalaChange) OnFormulSkalaChange(this, form, canChange);
    if (!canChange) return;
    bool changed = false;
    {
        // The block closes the undo switch before the tree is rebuilt. SaveState is told whether
        // the swap took place, so a refused one is not reported as a change.
        TUndoSwitch undo(r);
        changed = forms_tree::SwapSkala(r, form);
        undo.SaveState(changed);
    }
    UpdateTree();
    const auto& views = core->WidokStronFormularzyList();
    if (index >= 0 && index < int(views.size())) views[size_t(index)]->SetActive(true);
}

void TFormulTree::USPWChangeTick() {
    FOnFormulSkalaChangeTimer->stop();
    TPITFormul* form = FChangeSkalaFormul;
    TListBoxItemInternal* clicked = FChangeUSPWItem;
    FChangeSkalaFormul = nullptr;
    FChangeUSPWItem = nullptr;
    TBusyCursorScope busy;
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core ? core->Rozliczenie() : nullptr;
    // A timer ran after the click, or a move went before the rebuild.
    if (!r || !r->HoldsFormul(form)) return;
    const bool one = dynamic_cast<uRozliczenie::TUSPW1*>(form) != nullptr;
    if (!one && !dynamic_cast<uRozliczenie::TUSPW2*>(form)) return;
    int globalIndex = -1;
    // The position is kept instead of a pointer, as UpdateTree deletes the rows. If the statement
    // stood at 4, whatever row is at 4 after the rebuild gets the click, which is done only while
    // 4 is still within the list.
    if (clicked)
        globalIndex = clicked->GlobalIndex();
    else if (TFormulTreeViewItem* row = GetTreeViewItemByFormul(form))
        globalIndex = row->GlobalIndex();
    TPITFormul* owner = form->OwnerFormul();
    // Both statements are annexes, so the swap needs the form that owns them and a collection
    // there for the other kind. This is settled before anything is changed.
    if (!owner || !forms_tree::SiblingCollection(owner, one ? USPW2 : USPW1)) return;
    bool canChange = true;
    if (OnFormulSkalaChange) OnFormulSkalaChange(this, form, canChange);
    if (!canChange) return;
    bool changed = false;
    {
        TUndoSwitch undo(r);
        // The old statement goes only once the new one is there.
        if (owner->AddSubFormul(cFormulSymbols()[size_t(one ? USPW2 : USPW1)].Symbol, form->Kogo())) {
            owner->DeleteSubFormul(form);
            changed = true;
        }
        undo.SaveState(changed);
    }
    UpdateTree();
    if (globalIndex >= 0 && globalIndex < FTreeView->GlobalCount())
        FTreeView->ItemByGlobalIndex(globalIndex)->DoClick();
}

// ----- deletion -----

void TFormulTree::StartDeletion(TFormulTreeViewItem* Item) {
    // Only notes the row; the tick deletes it together with its form. Until then FDeletingItem
    // also keeps AddFormulClick from opening a menu.
    FDeletingItem = Item;
    FDeleteItemTimer->stop();
    FDeleteItemTimer->start();
}

void TFormulTree::DeleteItemTimerTick() {
    FDeleteItemTimer->stop();
    // Declared before the other guard and so destroyed after it: the window is unlocked once the
    // deleting mark is off. This also holds for the early return below and for an exception.
    struct TUnlock {
        TMainFormInternal* Main;
        ~TUnlock() {
            if (Main) Main->UnlockInterface();
        }
    } unlock{FMainForm};
    TFormulTreeViewItem* row = FDeletingItem;
    FDeletingItem = nullptr;
    if (!row) return;
    TRozliczenieCore* core = RozliczenieCore();
    // Whatever is needed from the row is read now, because the row is deleted before its form.
    TPITFormul* form = row->PITFormul();
    TFormulCollection* collection = row->FormulCollection();
    auto* parent = dynamic_cast<TFormulTreeViewItem*>(row->ParentItem());
    FTreeView->SetSelected(nullptr);
    if (FMainForm) FMainForm->SetDeletingFormul(true);
    struct TDeleting {
        TMainFormInternal* Main;
        ~TDeleting() {
            if (Main) Main->SetDeletingFormul(false);
        }
    } deleting{FMainForm};
    // The row goes first, so that the tree does not name a form that is being freed while the
    // handler below and the recalculation run.
    delete row;
    if (OnFormulTreeUpdate) OnFormulTreeUpdate(this);
    TRozliczenie* r = form ? form->Rozliczenie() : nullptr;
    if (r && collection) {
        const bool old = r->UndoRedoSaveEnabled();
        // Saving is off while the form goes and the settlement is recalculated, so the states in
        // between are not recorded. It is then switched on for one save of the finished state,
        // whatever the setting was before, and put back. After a failure nothing is saved and the
        // setting is restored.
        r->SetUndoRedoSaveEnabled(false);
        try {
            collection->Delete(form);
            r->Calculate();
            if (core) core->UpdateControls();
        } catch (...) {
            r->SetUndoRedoSaveEnabled(old);
            throw;
        }
        r->SetUndoRedoSaveEnabled(true);
        r->SaveUndoRedoState(true, QString());
        r->SetUndoRedoSaveEnabled(old);
    }
    // In tree order the first row of a person takes the split-of-amounts button.
    for (TFormulTreeViewItem* i : FTreeViewItems)
        i->InputFormulsButton()->hide();
    for (TListBoxItemInternal* i : std::vector<TListBoxItemInternal*>(FTreeView->GlobalItems()))
        if (auto* row = dynamic_cast<TFormulTreeViewItem*>(i)) row->UpdateInputFormulsButton();
    for (TFormulTreeViewItem* i : std::vector<TFormulTreeViewItem*>(FTreeViewItems))
        i->UpdateMovePITMenu();
    if (FMainForm) FMainForm->SetDeletingFormul(false);
    // The handlers above may have rebuilt the tree and freed the parent row, so its address is
    // looked for among the present rows and followed only if it is still there.
    if (parent && std::find(FTreeViewItems.begin(), FTreeViewItems.end(), parent) != FTreeViewItems.end())
        parent->RefreshButtons();
}
