/*
 * Builds the nested, collapsible sections of a form from element definitions. A complex control
 * holds items, each with a title panel and a content area; New creates an item, and the controls
 * manager fills its content, either at once or on the first opening. A click on a title travels
 * through ButtonClick and the OnClickButton callback to TitleButtonClick, which opens, closes or
 * deletes the item. Data must be removed while its controls still exist, so deletion of values
 * comes before deletion of widgets. Changes to the item list end in renumbering or new captions,
 * updated buttons and a call to InvalidatePaths.
 */
#include "Reduvizuzereri/windows/complex_controls.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/data_form_controls.h"
#include "Reduvizuzereri/windows/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace RycoPrep {

// ---- TTitlePanelButton, TTitlePanel

TTitlePanelButton::TTitlePanelButton(QWidget* Parent) : QToolButton(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(22, 22);
}

void TTitlePanelButton::SetButtonType(TTitlePanelButtonType T) {
    FButtonType = T;
    switch (T) {
    case bt_AddItem:
        setText(QStringLiteral("+"));
        setToolTip(QStringLiteral("Dodaj"));
        break;
    case bt_DelItem:
        setText(QStringLiteral("×"));
        setToolTip(QStringLiteral("Usuń"));
        break;
    case bt_Expand:
        setArrowType(Qt::DownArrow);
        break;
    case bt_Collapse:
        setArrowType(Qt::UpArrow);
        break;
    case bt_none:
        break;
    }
    // A QToolButton draws its arrow in place of the text, so an arrow left from an earlier type
    // would hide the + or × sign.
    if (T == bt_AddItem || T == bt_DelItem) setArrowType(Qt::NoArrow);
}

TTitlePanel::TTitlePanel(QWidget* Parent) : QFrame(Parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(5, 1, 5, 1);
    FLabel = new QLabel(this);
    FLabel->setWordWrap(true);
    QFont f = FLabel->font();
    f.setBold(true);
    FLabel->setFont(f);
    QPalette p = FLabel->palette();
    p.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44));
    FLabel->setPalette(p);
    l->addWidget(FLabel, 1);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
    setPalette(bg);
}

QString TTitlePanel::Text() const {
    return FLabel->text();
}
void TTitlePanel::SetText(const QString& T) {
    FLabel->setText(T);
}

void TTitlePanel::SetButtonType(TTitlePanelButtonType T) {
    // Nothing is done when the type is unchanged and the button's presence agrees with it: no
    // button for bt_none, one for any other type.
    if (T == ButtonType() && (T == bt_none) == (FButton == nullptr)) return;
    if (T != bt_none) {
        if (!FButton) {
            FButton = new TTitlePanelButton(this);
            layout()->addWidget(FButton);
            connect(FButton, &QToolButton::clicked, this, [this] { ButtonClick(false); });
        }
        FButton->SetButtonType(T);
    } else {
        delete FButton;
        // The cleared pointer lets a later call with another type create the button again.
        FButton = nullptr;
    }
}

// Asks for confirmation before data is lost. Deleting an item always opens the menu, collapsing
// does so only when the controls around the panel hold data, and the other types act at once. The
// menu entry calls this method again with FromMenu set, which goes straight to the callback.
void TTitlePanel::ButtonClick(bool FromMenu) {
    const TTitlePanelButtonType t = ButtonType();
    const bool empty = parentWidget() && ChildrenDataEmpty(parentWidget());
    if (FromMenu || (t != bt_DelItem && t != bt_Collapse) || (t == bt_Collapse && empty)) {
        if (OnClickButton) OnClickButton(this);
        return;
    }
    // The menu is created on first need, then reused; as a child of the panel it is destroyed
    // along with it.
    if (!FButtonPopupMenu) {
        FButtonPopupMenu = new QMenu(this);
        FButtonPopupMenu->addAction(QStringLiteral("Usuń"), this, [this] { ButtonClick(true); });
    }
    FButtonPopupMenu->popup(FButton->mapToGlobal(QPoint(-5, FButton->height())));
}

void TTitlePanel::mousePressEvent(QMouseEvent* E) {
    QFrame::mousePressEvent(E);
    const TTitlePanelButtonType t = ButtonType();
    // The whole title bar acts as the button, except for deletion, which needs a click on the
    // button itself. Going through click() keeps the confirmation in ButtonClick in force.
    if (E->button() == Qt::LeftButton && (t == bt_AddItem || t == bt_Expand || t == bt_Collapse))
        FButton->click();
}

// ---- TComplexControlContent, TRowControl

TComplexControlContent::TComplexControlContent(QWidget* Owner, bool InRow) : QWidget(Owner), FInRow(InRow) {
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(2);
}

// Puts neighbouring controls that can share a row into one TRowControl. Only the last layout entry
// is considered, so a control that takes a full line ends the row: with A and B sharing, C full
// and D sharing, the result is a row of A and B, then C, then a new row with D.
void TComplexControlContent::AddChildControl(QWidget* Child) {
    auto* element = qobject_cast<TCustomControlElement*>(Child);
    if (FInRow && element && element->CanShareRow()) {
        TRowControl* row = FLayout->count() > 0
                               ? qobject_cast<TRowControl*>(FLayout->itemAt(FLayout->count() - 1)->widget())
                               : nullptr;
        if (!row) {
            row = new TRowControl(this);
            FLayout->addWidget(row);
        }
        row->AddControl(Child);
        return;
    }
    Child->setParent(this);
    FLayout->addWidget(Child);
}

void TComplexControlContent::FreeControls() {
    // takeAt hands over the layout item but leaves the widget alive, so both are deleted here, the
    // last one first. On an empty layout the index is -1, takeAt returns null and the loop does
    // not start.
    while (QLayoutItem* i = FLayout->takeAt(FLayout->count() - 1)) {
        delete i->widget();
        delete i;
        if (FLayout->count() == 0) break;
    }
}

int TComplexControlContent::DeleteDataValues() {
    const int n = DeleteChildrenData(this);
    // The flag is raised only when something was really removed, and a later call that removes
    // nothing leaves it set.
    if (n > 0) FIsDeletedDataValues = true;
    return n;
}

// One match anywhere is enough. The search enters rows, and among complex controls only expanders
// and group boxes; others are passed over.
bool TComplexControlContent::SimpleControlsExists(unsigned Required, unsigned Excluded) {
    for (QWidget* c : ChildControls(this)) {
        if (auto* r = qobject_cast<TRowControl*>(c); r && r->SimpleControlsExists(Required, Excluded))
            return true;
        if (auto* x = qobject_cast<TComplexControl*>(c);
            x && (qobject_cast<TExpander*>(c) || qobject_cast<TGroupBoxControl*>(c)) &&
            x->SimpleControlsExists(Required, Excluded))
            return true;
        if (auto* s = qobject_cast<TSimpleControl*>(c); s && s->SimpleControlsExists(Required, Excluded))
            return true;
    }
    return false;
}

TRowControl::TRowControl(QWidget* Control) : QWidget(Control) {
    (new TFlowLayout(this, 6, 3))->setContentsMargins(0, 6, 0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TRowControl::AddControl(QWidget* Child) {
    Child->setParent(this);
    layout()->addWidget(Child);
}

bool TRowControl::SimpleControlsExists(unsigned Required, unsigned Excluded) {
    for (QWidget* c : ChildControls(this))
        if (auto* s = qobject_cast<TSimpleControl*>(c); s && s->SimpleControlsExists(Required, Excluded))
            return true;
    return false;
}

// ---- TComplexControl

TComplexControl::TItemRec::TItemRec(TComplexControl* ComplexControl, bool InRow)
    : QWidget(ComplexControl), FComplexControl(ComplexControl) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    FTitle = new TTitlePanel(this);
    FContent = new TComplexControlContent(this, InRow);
    // Content starts hidden. SetExpanded does not change visibility, so New and TitleButtonClick
    // set both.
    FContent->hide();
    l->addWidget(FTitle);
    l->addWidget(FContent);
}

void TComplexControl::TItemRec::SetExpanded(bool V) {
    if (V == FExpanded) return;
    FExpanded = V;
    // Defaults are filled in only on the change from closed to open. The controls must therefore
    // be built before this call, or there is nothing to initialise.
    if (V) InitChildrenDefaults(FContent);
}

// Gives the position of the nearest repeated item. An expander's single item has FIndex 0, so the
// search climbs to the enclosing item: inside the third entry of a list it returns 2. For an item
// of TItems, 0 is a real position and the climb stops.
int TComplexControl::TItemRec::Index() const {
    if (FIndex != 0) return FIndex;
    if (qobject_cast<TItems*>(FComplexControl)) return 0;
    for (QWidget* p = FComplexControl->parentWidget(); p; p = p->parentWidget())
        if (auto* item = dynamic_cast<TItemRec*>(p)) return item->Index();
    return 0;
}

int TComplexControl::TItemRec::DeleteDataValues() {
    const int n = FContent ? FContent->DeleteDataValues() : 0;
    if (n > 0) FIsDeletedDataValues = true;
    return n;
}

TComplexControl::TComplexControl(const TComplexControlInternal& Target, int MinOccurs, int MaxOccurs,
                                 TElementDef* ElementDef, TControlsManager* ControlsManager, TKogoData Kogo)
    : QFrame(nullptr), FElementDef(ElementDef), FControlsManager(ControlsManager), FMaxOccurs(MaxOccurs),
      FMinOccurs(MinOccurs), FKogo(Kogo) {
    setObjectName(ElementDef->GetName());
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(6, 0, 6, 6);
    FLayout->setSpacing(2);
    // The frame is created without a parent, and placing it in the form is left to Target.
    Target.AddChild(this);
}

TComplexControl::~TComplexControl() {
    if (FControlsManager) FControlsManager->InvalidatePaths();
}

// The derived versions call this first, because New titles its items from FText.
void TComplexControl::AfterConstruction() {
    setContentsMargins(0, 5, 0, 0);
    FText = FElementDef->Caption().AsText_format(FKogo, 0);
    SetText(FText);
}

// Exactly one occurrence makes a group, none or one an expander, and every other pair of limits a
// list, so 1 to 5 is a list as well.
TComplexControl::TMode TComplexControl::Mode() const {
    if (FMinOccurs == 1 && FMaxOccurs == 1) return ccm_Group;
    if (FMinOccurs == 0 && FMaxOccurs == 1) return ccm_Expander;
    return ccm_Items;
}

TPITType TComplexControl::PITType() const {
    return FControlsManager ? FControlsManager->PITType() : PIT_NoType;
}

void TComplexControl::SetFrameType(TFrameType V) {
    FFrameType = V;
    setFrameShape(V == ft_none ? QFrame::NoFrame : QFrame::Box);
    QPalette p = palette();
    // A plain Box frame is drawn in the WindowText colour, so this sets the colour of the line.
    p.setColor(QPalette::WindowText, V == ft_thinLine ? QColor(0xD3, 0xD3, 0xD3) : QColor(0x80, 0x80, 0x80));
    setPalette(p);
}

QString TComplexControl::ItemCaption(int N) const {
    if (FMaxOccurs < 2) return FText;
    // With several occurrences allowed, the first [#] gives way to the bare number: "Osoba [#]"
    // becomes "Osoba 2", while "Osoba" becomes "Osoba [2]". The copy keeps the pattern in FText
    // for the next item.
    if (FText.contains(QStringLiteral("[#]")))
        return QString(FText).replace(FText.indexOf(QStringLiteral("[#]")), 3, QString::number(N));
    return FText + QStringLiteral(" [") + QString::number(N) + QLatin1Char(']');
}

void TComplexControl::SetText(const QString& T) {
    FText = T;
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->FTitle->SetText(ItemCaption(int(i) + 1));
}

// Expand builds the controls immediately; ExpandIfNotEmpty then leaves the item closed, though
// built, while the whole control holds no data. InRow lets suitable children share rows.
TComplexControl::TItemRec* TComplexControl::New(bool Expand, bool ExpandIfNotEmpty, bool InRow) {
    auto* item = new TItemRec(this, InRow);
    FItems.push_back(item);
    // The position is set before the controls are built, so Index() already answers correctly for
    // anything nested in this item.
    item->FIndex = int(FItems.size()) - 1;
    item->FTitle->SetText(ItemCaption(int(FItems.size())));
    item->FTitle->OnClickButton = [this](TTitlePanel* P) { TitleButtonClick(P); };
    FLayout->addWidget(item);
    bool open = false;
    if (Expand) {
        FControlsManager->BuildControls(
            TComplexControlInternal::Create(item->FContent, FElementDef, FControlsManager), FKogo);
        open = !ExpandIfNotEmpty || !IsDataEmpty();
    }
    item->SetExpanded(open);
    item->FContent->setVisible(open);
    UpdateButtons();
    FControlsManager->InvalidatePaths();
    return item;
}

void TComplexControl::DeleteData(int Index) {
    // Items count from 0 but data paths from 1, hence the + 1.
    if (FControlsManager && FControlsManager->RycoData())
        FControlsManager->RycoData()->DeletePath(FElementDef->GetDataPath(Index + 1, FKogo, PITType()));
}

// Removes one item together with its data. The range check also covers the delayed call from
// TitleButtonClick, whose index was taken before the timer ran and may no longer exist.
void TComplexControl::Delete(int Index) {
    if (Index < 0 || Index >= int(FItems.size())) return;
    TItemRec* item = FItems[size_t(Index)];
    // Values are cleared through the controls first, then the item's path is deleted while Index
    // still names its position.
    if (item->DeleteDataValues() > 0) FIsDeleteDataValues = true;
    DeleteData(Index);
    FIsDeleteDataValues = true;
    FItems.erase(FItems.begin() + Index);
    delete item;
    // Later items move up: after removing index 1 of three, the former third has index 1, and
    // AlignControls below titles it as number 2.
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->FIndex = int(i);
    FControlsManager->InvalidatePaths();
    AlignControls();
}

// The button follows FExpanded, not visibility. In a list, open items offer deletion and closed
// ones addition; an expander switches between its two arrows, and a group has no button. A maximum
// below the minimum leaves the buttons untouched.
void TComplexControl::UpdateButtons() {
    if (FMaxOccurs < FMinOccurs) return;
    for (TItemRec* i : FItems) {
        TTitlePanelButtonType t = bt_none;
        if (Mode() == ccm_Items)
            t = i->FExpanded ? bt_DelItem : bt_AddItem;
        else if (Mode() == ccm_Expander)
            t = i->FExpanded ? bt_Collapse : bt_Expand;
        i->FTitle->SetButtonType(t);
    }
}

void TComplexControl::TitleButtonClick(TTitlePanel* Panel) {
    TItemRec* item = nullptr;
    for (TItemRec* i : FItems)
        if (i->FTitle == Panel) item = i;
    if (!item) return;
    auto build = [&] {
        FControlsManager->BuildControls(
            TComplexControlInternal::Create(item->FContent, FElementDef, FControlsManager), FKogo);
    };
    switch (Panel->ButtonType()) {
    case bt_AddItem: {
        const bool show = !item->FContent->isVisible();
        // Controls left from an earlier opening are shown again rather than built a second time.
        if (show && ChildControls(item->FContent).isEmpty()) build();
        item->FContent->setVisible(show);
        item->SetExpanded(show);
        // Opening an entry brings up the next one below it. That one opens straight away while the
        // count is under FMinOccurs: with a minimum of 2 and one item, 1 < 2 holds. Otherwise it
        // waits closed with its + button.
        if (FMaxOccurs > 1 && show) New(int(FItems.size()) < FMinOccurs, false, false);
        break;
    }
    case bt_DelItem: {
        const int index = item->FIndex;
        // The click comes from a button inside the item about to be destroyed, so deletion waits
        // until the handler has returned. With this as context, the timer call is dropped if the
        // control itself goes first. Delete calls AlignControls on its own, hence the plain
        // return.
        QTimer::singleShot(1, this, [this, index] { Delete(index); });
        return;
    }
    case bt_Expand:
    case bt_Collapse: {
        if (!item->FContent->isVisible() && ChildControls(item->FContent).isEmpty()) build();
        const bool show = !item->FContent->isVisible();
        item->FContent->setVisible(show);
        item->SetExpanded(show);
        // The panel still carries the type it had at the click, since the buttons are updated only
        // by AlignControls at the end.
        if (Panel->ButtonType() == bt_Collapse) {
            // Values go before the controls that give access to them. The emptied content then
            // makes the next expansion build everything anew.
            if (item->FContent->DeleteDataValues() > 0) FIsDeleteDataValues = true;
            item->FContent->FreeControls();
        }
        break;
    }
    case bt_none:
        break;
    }
    AlignControls();
}

// Brings frame, buttons and numbered captions back in line with the item list; needed after items
// are opened, closed or removed.
void TComplexControl::AlignControls() {
    SetFrameType(FFrameType);
    UpdateButtons();
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->FTitle->SetText(ItemCaption(int(i) + 1));
}

bool TComplexControl::IsDataEmpty() {
    for (TItemRec* i : FItems)
        if (!i->IsDataEmpty()) return false;
    return true;
}

bool TComplexControl::IsDataModified() {
    // The flag comes first because deleted controls can no longer report that their data changed.
    if (FIsDeleteDataValues) return true;
    for (TItemRec* i : FItems)
        if (i->IsDataModified()) return true;
    return false;
}

int TComplexControl::DeleteDataValues() {
    const int n = DeleteChildrenData(this);
    if (n > 0) FIsDeleteDataValues = true;
    return n;
}

// Every item must contain a match, unlike the content and row searches, where one is enough.
// Without items the result is true.
bool TComplexControl::SimpleControlsExists(unsigned Required, unsigned Excluded) {
    for (TItemRec* i : FItems)
        if (!i->SimpleControlsExists(Required, Excluded)) return false;
    return true;
}

void TGroupBoxControl::AfterConstruction() {
    TComplexControl::AfterConstruction();
    SetFrameType(ft_thinLine);
    // A group always has its single item built and open, with children sharing rows where they
    // can.
    New(true, false, true);
}

void TExpander::AfterConstruction() {
    TComplexControl::AfterConstruction();
    SetFrameType(ft_line);
    // The content is built even if it stays closed, because IsDataEmpty has to ask the controls
    // whether there is data to show.
    New(true, true, false);
}

void TItems::AfterConstruction() {
    TComplexControl::AfterConstruction();
    SetFrameType(ft_line);
    TRycoData* d = FControlsManager->RycoData();
    QString p = FElementDef->GetDataPath(1, FKogo, PITType());
    TItemData* found = nullptr;
    // Each New lengthens FItems, so the next path asks for the following number. The loop ends at
    // the first number without data, and entries stored after such a gap are not opened here.
    while (d && d->FindItemData(p, found)) {
        New(true, false, false);
        p = FElementDef->GetDataPath(int(FItems.size()) + 1, FKogo, PITType());
    }
    // A closed item always follows for adding the next entry: two stored entries give three items,
    // the last with a + button. Without a data object this is the only item.
    New(false, false, false);
}

} // namespace RycoPrep
