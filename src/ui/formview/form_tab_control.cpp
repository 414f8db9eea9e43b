/*
 * Keeps a row of tabs in step with the forms tree and with the page view that is shown. Update
 * walks the tree, makes a tab for each row that names a form, selects the tab of the active view
 * and binds the tabs to their rows, whose text changes then reach the captions. A click or a jump
 * asks the settlement controller to activate the view of the tab's first form. The tabs hold bare
 * form pointers, so the row is cleared when the controller reports its views freed.
 */
#include "ui/formview/form_tab_control.h"

#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace form_tab_control {

// Ends the row's update also when the walk fails.
class TRowUpdate {
public:
    explicit TRowUpdate(TFlatTabControlHeader* Row) : FRow(Row) { FRow->BeginUpdate(); }
    ~TRowUpdate() { FRow->EndUpdate(); }
    TRowUpdate(const TRowUpdate&) = delete;
    TRowUpdate& operator=(const TRowUpdate&) = delete;

private:
    TFlatTabControlHeader* FRow;
};

// One tab per form row, depth-first in row order; person groups only lead to their children.
void AddTabs(TFormulTabControlHeader* Row, TFormulTree* Tree, TListBoxItemInternal* Parent) {
    // A row gives its own tab first and then those of its children: a group holding form A with
    // annex B, followed by form C, gives the tabs A, B, C.
    for (int i = 0, n = Tree->GetCount(Parent); i < n; ++i) {
        TListBoxItemInternal* item = Tree->GetItem(Parent, i);
        auto* formRow = dynamic_cast<TFormulTreeViewItem*>(item);
        if (formRow && formRow->PITFormul()) {
            TFormulTabControlItem* tab = Row->Add();
            tab->AddFormul(formRow->PITFormul());
            tab->SetFormulTreeViewItem(formRow);
        }
        AddTabs(Row, Tree, item);
    }
}

} // namespace form_tab_control

// ----- tab -----

TFormulTabControlItem::TFormulTabControlItem(TFormulTabControlHeader* Header) : TFlatTabControlItem(Header) {
    // Without a main window or a controller the pointer stays null, and a click then does only
    // what the base class does.
    TMainFormInternal* main = Header->FormulTabControl() ? Header->FormulTabControl()->MainForm() : nullptr;
    FRozliczenieCore = main ? main->RozliczenieCore() : nullptr;
}

TFormulTabControlItem::~TFormulTabControlItem() {
    Unbind();
}

void TFormulTabControlItem::AddFormul(TPITFormul* Formul) {
    // A form is listed once. The first one added is the one that clicks, jumps and the binding to
    // a row go by.
    if (!IsFormulExists(Formul)) FFormulList.push_back(Formul);
}

bool TFormulTabControlItem::IsFormulExists(TPITFormul* Formul) const {
    return std::find(FFormulList.begin(), FFormulList.end(), Formul) != FFormulList.end();
}

void TFormulTabControlItem::Unbind() {
    if (!FFormulTreeViewItem) return;
    // The subscriptions are keyed by this tab and capture it. Left in place, they would call a
    // deleted tab at the row's next text change.
    FFormulTreeViewItem->OnTextChange().Remove(this);
    FFormulTreeViewItem->OnDestroy().Remove(this);
    FFormulTreeViewItem = nullptr;
}

void TFormulTabControlItem::SetFormulTreeViewItem(TFormulTreeViewItem* Value) {
    // The same row again changes nothing, not even the caption. A null row unbinds and leaves the
    // last caption, since RefreshCaption keeps FBaseText when there is no row.
    if (Value == FFormulTreeViewItem) return;
    Unbind();
    FFormulTreeViewItem = Value;
    if (Value) {
        Value->OnTextChange().Add([this](void*) { RefreshCaption(); }, this);
        // A row going leaves the tab its last caption until the next rebuild binds it again.
        Value->OnDestroy().Add([this](void*) { FFormulTreeViewItem = nullptr; }, this);
    }
    RefreshCaption();
}

void TFormulTabControlItem::RefreshCaption() {
    if (FFormulTreeViewItem) {
        FBaseText = FFormulTreeViewItem->TextOneLineFormat();
        const QString rows = FFormulTreeViewItem->Text();
        // Only the first break splits the text, and simplified() folds later ones into blanks:
        // "PIT-11(29)", "A" and "B" on three lines give the head "PIT-11(29)" and the payer "A B".
        const qsizetype br = rows.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        FHead = (br >= 0 ? rows.left(br) : rows).simplified();
        FPayer = br >= 0 ? rows.mid(br).simplified() : QString();
        FPerson.clear();
        // The person goes at the end as the payer does: two spouses' returns of one kind are told apart.
        TPITFormul* f = FFormulTreeViewItem->PITFormul();
        if (const QString osoba = f ? f->GetOsobaDescription() : QString(); !osoba.isEmpty()) {
            FPerson = QStringLiteral("(") + osoba + u')';
            FBaseText += u' ' + FPerson;
        }
    }
    Text()->SetText(FBaseText);
}

QString TFormulTabControlItem::FittedText(int Width) const {
    const QString whole = Text()->Text();
    const QFontMetrics m(Text()->font());
    // The cut below works on the stored parts, so it is used only while the caption really starts
    // with the head; other text goes to the base class.
    if (m.horizontalAdvance(whole) <= Width || FHead.isEmpty() || !whole.startsWith(FHead))
        return TFlatTabControlItem::FittedText(Width);
    const auto joined = [](const QStringList& Parts) {
        QStringList kept;
        for (const QString& p : Parts)
            if (!p.isEmpty()) kept << p;
        return kept.join(u' ');
    };
    // The kind ("PIT-11(29)") stays whole; the rest of the form's name gives way first, then the payer, then
    // the person: two payers' forms, and the spouses' returns, stay told apart as long as there is room.
    const qsizetype space = FHead.indexOf(u' ');
    // The head is split at its first blank: "PIT-11(29) Informacja" gives the kind "PIT-11(29)"
    // and the rest "Informacja". A head without a blank is all kind.
    QStringList parts{space < 0 ? FHead : FHead.left(space), space < 0 ? QString() : FHead.mid(space + 1),
                      FPayer, FPerson};
    for (int cut = 1; cut < int(parts.size()); ++cut) {
        if (parts[cut].isEmpty()) continue;
        QStringList others = parts;
        // The x holds the part's place so that the blank before it is measured too; joined() would
        // drop an empty part together with its blank. With a width of 100, the line with the x at
        // 80 and the x itself at 6, the part may take 26.
        others[cut] = QStringLiteral("x");
        const int room = Width - m.horizontalAdvance(joined(others)) + m.horizontalAdvance(QLatin1Char('x'));
        if (room > 0) {
            QStringList shorter = parts;
            shorter[cut] = m.elidedText(parts[cut], Qt::ElideRight, room);
            // A part cut down to the ellipsis alone is dropped instead. The joined line is
            // measured again because the widths of pieces need not add up to the width of the
            // whole.
            if (shorter[cut].size() > 1 && m.horizontalAdvance(joined(shorter)) <= Width)
                return joined(shorter);
        }
        parts[cut].clear();
    }
    return m.elidedText(parts[0], Qt::ElideRight, Width);
}

void TFormulTabControlItem::ItemClick() {
    {
        // The busy cursor ends with this block, before the base class handles the click.
        TBusyCursorScope busy;
        if (FRozliczenieCore && !FFormulList.empty())
            FRozliczenieCore->WidokStronFormularzyActiveByFormul(FFormulList.front());
    }
    TFlatTabControlItem::ItemClick();
}

// ----- row -----

TFormulTabControlHeader::TFormulTabControlHeader(QWidget* AOwner, TFormulTabControl* FormulTabControl)
    : TFlatTabControlHeader(AOwner), FFormulTabControl(FormulTabControl) {
    Container()->OnMouseWheel = [this](QWheelEvent* Event, bool& Handled) {
        MouseWheel(Event->angleDelta().y(), Handled);
    };
}

TFlatTabControlItem* TFormulTabControlHeader::CreateItem() {
    // The unchecked casts in Add, GetItem and Selected rest on the row holding only tabs made
    // here.
    return new TFormulTabControlItem(this);
}

TFormulTabControlItem* TFormulTabControlHeader::Add() {
    return static_cast<TFormulTabControlItem*>(TFlatTabControlHeader::Add());
}

TFormulTabControlItem* TFormulTabControlHeader::GetItem(int Index) const {
    return static_cast<TFormulTabControlItem*>(TFlatTabControlHeader::GetItem(Index));
}

TFormulTabControlItem* TFormulTabControlHeader::Selected() const {
    return static_cast<TFormulTabControlItem*>(GetSelected());
}

bool TFormulTabControlHeader::Jump(int Direction) {
    TMainFormInternal* main = FFormulTabControl ? FFormulTabControl->MainForm() : nullptr;
    TRozliczenieCore* core = main ? main->RozliczenieCore() : nullptr;
    IWidokStronFormularzy* active = core ? core->ActiveWidokStronFormularzy() : nullptr;
    if (!active) return false;
    TPITFormul* shown = active->GetFormul();
    // The shown form is found only as the first of its tab. The row does not wrap: from the last
    // of three tabs (i = 2) a step forward gives 3, which is out of range, and the result is
    // false.
    for (int i = 0; i < Count(); ++i) {
        TFormulTabControlItem* tab = GetItem(i);
        const int next = i + Direction;
        if (tab->FormulList().empty() || tab->FormulList().front() != shown || next < 0 || next >= Count())
            continue;
        TFormulTabControlItem* target = GetItem(next);
        if (target->FormulList().empty()) continue;
        core->WidokStronFormularzyActiveByFormul(target->FormulList().front());
        return true;
    }
    return false;
}

bool TFormulTabControlHeader::JumpToNext() {
    return Jump(1);
}

bool TFormulTabControlHeader::JumpToPrev() {
    return Jump(-1);
}

void TFormulTabControlHeader::MouseWheel(int WheelDelta, bool& Handled) {
    if (Handled) return;
    QScrollBar* bar = Container()->horizontalScrollBar();
    // The wheel reports 120 units a notch. With the bar switched off and a row 500 wide the step
    // is 100, so a notch up moves 100 to the left and half a notch 50. The scroll bar keeps the
    // value within its range.
    const double step = Container()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                            ? double(bar->singleStep())
                            : Container()->width() / 5.0;
    bar->setValue(bar->value() + int(std::lround(-(WheelDelta / 120.0) * step)));
    Handled = true;
}

// ----- strip -----

TFormulTabControl::TFormulTabControl(QWidget* AOwner)
    : TShapeWidget(AOwner), FMainForm(TMainFormInternal::FindMainFormByOwner(AOwner)) {
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FRotateLayout = new QWidget(this);
    FMainHeader = new TFormulTabControlHeader(FRotateLayout, this);
    FMainHeader->setGeometry(0, 0, width(), 24);
    FHeightInternal = float(FMainHeader->height());
    resize(width(), 24);
    FRotateLayout->show();
    FMainHeader->show();
    if (FMainForm && FMainForm->RozliczenieCore()) {
        // The controller is remembered so that the destructor removes the handler from the very
        // object it was added to.
        FRegisteredCore = FMainForm->RozliczenieCore();
        FRegisteredCore->OnWidokStronFormularzyFree().Add([this](void*) { Clear(); }, this);
    }
}

// The window frees the strip while its settlement controller still exists.
TFormulTabControl::~TFormulTabControl() {
    if (FRegisteredCore) FRegisteredCore->OnWidokStronFormularzyFree().Remove(this);
}

bool TFormulTabControl::GetIsEmpty() const {
    return FMainHeader->Count() == 0;
}

void TFormulTabControl::Clear() {
    FMainHeader->Clear();
}

void TFormulTabControl::Update() {
    TBusyCursorScope busy;
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    TFormulTree* tree = FMainForm ? FMainForm->FormulTree() : nullptr;
    IWidokStronFormularzy* active = core ? core->ActiveWidokStronFormularzy() : nullptr;
    // Under a tab click the tabs stay; they are only selected and bound again.
    if (!FMainHeader->IsPressed()) {
        {
            form_tab_control::TRowUpdate update(FMainHeader);
            FMainHeader->Clear();
            if (tree) form_tab_control::AddTabs(FMainHeader, tree, nullptr);
        }
        resize(width(), int(std::lround(FHeightInternal)));
    }
    TFormulTabControlItem* selected = nullptr;
    if (active)
        for (int i = 0; i < FMainHeader->Count() && !selected; ++i)
            if (FMainHeader->GetItem(i)->IsFormulExists(active->GetFormul()))
                selected = FMainHeader->GetItem(i);
    FMainHeader->SetSelected(selected);
    // A rebuilt tree has new rows, so tabs kept under a click have to be bound to them. A form
    // without a row gives null, and its tab keeps its last caption.
    if (active && tree)
        for (int i = 0; i < FMainHeader->Count(); ++i) {
            TFormulTabControlItem* tab = FMainHeader->GetItem(i);
            if (!tab->FormulList().empty())
                tab->SetFormulTreeViewItem(tree->GetTreeViewItemByFormul(tab->FormulList().front()));
        }
}

void TFormulTabControl::JumpToNext() {
    FMainHeader->JumpToNext();
}

void TFormulTabControl::JumpToPrev() {
    FMainHeader->JumpToPrev();
}

void TFormulTabControl::SetOnTabCountChange(TUiNotifyEvent Value) {
    FOnTabCountChange = Value;
    // Value is unspecified after the move, so the copy above has to come first.
    FMainHeader->OnTabCountChange = std::move(Value);
}

void TFormulTabControl::resizeEvent(QResizeEvent* Event) {
    TShapeWidget::resizeEvent(Event);
    FRotateLayout->setGeometry(rect());
    FMainHeader->setGeometry(0, 0, width(), int(std::lround(FHeightInternal)));
}
