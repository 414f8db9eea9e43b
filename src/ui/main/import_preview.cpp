#include "ui/main/import_preview.h"

#include "ui/controls/popups.h"
#include "ui/formview/formul_control.h"
#include "ui/main/import_form.h"

#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/value_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace import_preview_cpp {

bool IsZero(IDataTransferItem* Item) {
    switch (Item->DataType()) {
    case dtt_Integer:
        return Item->GetAsInt() == 0;
    case dtt_Float:
        return Item->GetAsFloat() == 0;
    case dtt_Currency:
        return Item->GetAsCurr() == Currency();
    default:
        return false;
    }
}

// The form of the collection's class that a dependent annex needs (PIT/2K needs PIT/D, PIT/Z and PIT/BR need
// PIT/B); nullptr when the annex needs none.
bool NeedsPITD(TPITFormul* F) {
    return dynamic_cast<uRozliczenie::TPIT2K*>(F) != nullptr;
}
bool NeedsPITB(TPITFormul* F) {
    return dynamic_cast<uRozliczenie::TPITZ*>(F) != nullptr ||
           dynamic_cast<uRozliczenie::TPITBR*>(F) != nullptr;
}

} // namespace import_preview_cpp
using namespace import_preview_cpp;

// ----- form item -----

TXMLRozliczenieTreeViewItem::TXMLRozliczenieTreeViewItem(TXMLRozliczenieTreeView* Tree)
    : TListBoxItemInternal(Tree), FTree(Tree) {
    SetMinHeight(22);
    FCheckBox = new QCheckBox(TextLayout());
    FCheckBox->setChecked(true);
    FCheckBox->installEventFilter(this);
    FCaption = new QLabel(TextLayout());
    FCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TextLabel()->setVisible(false);
    auto* row = new QHBoxLayout(TextLayout());
    row->setContentsMargins(2, 0, 2, 0);
    row->addWidget(FCheckBox);
    row->addWidget(FCaption, 1);
    QObject::connect(FCheckBox, &QCheckBox::toggled, this, [this] { FTree->UpdateTreeRules(); });
}

void TXMLRozliczenieTreeViewItem::SetPITFormul(TPITFormul* Value) {
    FPITFormul = Value;
    if (!Value) return;
    FCaption->setText(Value->FormulName().Caption);
    SetText(FCaption->text());
}

bool TXMLRozliczenieTreeViewItem::Taken() const {
    return isEnabled() && FCheckBox->isChecked();
}

bool TXMLRozliczenieTreeViewItem::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FCheckBox && Event->type() == QEvent::FocusIn && !IsSelected()) SetIsSelected(true);
    return TListBoxItemInternal::eventFilter(Watched, Event);
}

TXMLRozliczenieTreeViewItem*
TXMLRozliczenieTreeViewItem::CreateItemByObject(TXMLRozliczenieTreeView* Tree,
                                                TXMLRozliczenieTreeViewItem* Parent, TPITFormul* Object) {
    if (!Object) return nullptr;
    auto* item = new TXMLRozliczenieTreeViewItem(Tree);
    if (Parent)
        Parent->AddObject(item);
    else
        Tree->AddObject(item);
    item->SetPITFormul(Object);
    return item;
}

void TXMLRozliczenieTreeViewItem::CreateFormulByObject(TXMLRozliczenieTreeView* Tree,
                                                       TXMLRozliczenieTreeViewItem* Parent,
                                                       TPITFormul* Object) {
    if (!Object) return;
    TXMLRozliczenieTreeViewItem* item = CreateItemByObject(Tree, Parent, Object);
    if (Object->HasFormulCollections())
        CreateFormulCollectionsByObject(Tree, item, &Object->FormulCollections());
}

void TXMLRozliczenieTreeViewItem::CreateFormulCollectionByObject(TXMLRozliczenieTreeView* Tree,
                                                                 TXMLRozliczenieTreeViewItem* Parent,
                                                                 TFormulCollection* Object) {
    if (!Object) return;
    for (int i = 0; i < Object->Count(); ++i)
        CreateFormulByObject(Tree, Parent, Object->Get(i));
}

void TXMLRozliczenieTreeViewItem::CreateFormulCollectionsByObject(TXMLRozliczenieTreeView* Tree,
                                                                  TXMLRozliczenieTreeViewItem* Parent,
                                                                  TFormulCollections* Object) {
    if (!Object) return;
    for (int i = 0; i < Object->Count(); ++i)
        CreateFormulCollectionByObject(Tree, Parent, Object->Items(i));
}

// ----- forms tree -----

TXMLRozliczenieTreeView::TXMLRozliczenieTreeView(QWidget* AOwner, TImportForm* ImportForm)
    : TListBoxInternal(AOwner), FImportForm(ImportForm) {
    setFixedWidth(200);
}

void TXMLRozliczenieTreeView::GenerateTree(TRozliczenie* Rozliczenie) {
    BeginUpdate();
    Clear();
    if (Rozliczenie)
        TXMLRozliczenieTreeViewItem::CreateFormulCollectionsByObject(this, nullptr,
                                                                     &Rozliczenie->FormulCollections());
    EndUpdate();
}

std::vector<TXMLRozliczenieTreeViewItem*> TXMLRozliczenieTreeView::FormItems() const {
    std::vector<TXMLRozliczenieTreeViewItem*> r;
    for (TListBoxItemInternal* i : GlobalItems())
        if (auto* f = dynamic_cast<TXMLRozliczenieTreeViewItem*>(i)) r.push_back(f);
    return r;
}

void TXMLRozliczenieTreeView::UpdateTreeRules() {
    const auto items = FormItems();
    const auto holds = [&](auto Test, TKogoDanePIT Kogo) {
        for (TXMLRozliczenieTreeViewItem* i : items)
            if (i->PITFormul() && Test(i->PITFormul()) && i->PITFormul()->Kogo() == Kogo && i->Taken())
                return true;
        return false;
    };
    // The global order is depth-first, so a parent is settled before its children; a second round settles an
    // annex that stands before the form it needs.
    for (int round = 0; round < 2; ++round)
        for (TXMLRozliczenieTreeViewItem* i : items) {
            auto* parent = dynamic_cast<TXMLRozliczenieTreeViewItem*>(i->ParentItem());
            i->setEnabled(!parent || parent->Taken());
            TPITFormul* f = i->PITFormul();
            if (!f) continue;
            if (NeedsPITD(f) &&
                !holds([](TPITFormul* x) { return dynamic_cast<uRozliczenie::TPITD*>(x) != nullptr; },
                       f->Kogo()))
                i->setEnabled(false);
            if (NeedsPITB(f) &&
                !holds([](TPITFormul* x) { return dynamic_cast<uRozliczenie::TPITB*>(x) != nullptr; },
                       f->Kogo()))
                i->setEnabled(false);
        }
    if (TFormulDataTreeView* list = FImportForm ? FImportForm->FormulDataTreeView() : nullptr)
        list->UpdateRows();
}

void TXMLRozliczenieTreeView::DeleteFormulsAndFields() {
    const auto& top = Items();
    if (top.empty()) return;
    auto* first = dynamic_cast<TXMLRozliczenieTreeViewItem*>(top.front());
    TRozliczenie* r = first && first->PITFormul() ? first->PITFormul()->Rozliczenie() : nullptr;
    if (!r) return;
    r->SetLoadingData(true);
    const auto visit = [&](auto&& Self, TListBoxItemInternal* Node) -> void {
        for (int c = Node->Count() - 1; c >= 0; --c)
            Self(Self, Node->Items()[size_t(c)]);
        auto* item = dynamic_cast<TXMLRozliczenieTreeViewItem*>(Node);
        TPITFormul* f = item ? item->PITFormul() : nullptr;
        if (!f) return;
        if (item->Taken()) {
            IDataTransferForm* form = f->DataTransferForm();
            for (const QString& analytic : item->FieldToDelete())
                if (TIntfPtr<IDataTransferItem> box = form ? form->FindItemByAnalytic(analytic) : nullptr)
                    box->SetIsEmpty(true);
        } else if (TPITFormul* owner = f->OwnerFormul()) {
            owner->DeleteSubFormul(f);
        } else if (TFormulCollection* c =
                       r->FormulCollections().GetCollectionBySymbol(f->FormulName().Symbol)) {
            c->Delete(f);
        }
        // The item no longer names a live form.
        item->SetPITFormul(nullptr);
    };
    try {
        for (int t = int(top.size()) - 1; t >= 0; --t)
            visit(visit, top[size_t(t)]);
    } catch (...) {
        r->SetLoadingData(false);
        throw;
    }
    r->SetLoadingData(false);
}

// ----- box row -----

TFormulDataTreeViewItem* TFormulDataTreeViewItem::CanCreate(TFormulDataTreeView* List, TPITFormul* Formul,
                                                            IDataTransferItem* Item) {
    if (!List || !Formul || !Item) return nullptr;
    if (TIntfPtr<IDataTransferItem> parent = Item->GetParentItem())
        if (!Formul->SubFieldsIsVisible(parent->GetAnalytic())) return nullptr;
    if (Supports<IDataTransferBits>(Item)) return nullptr;
    if (Item->IsResultField() && IsZero(Item)) return nullptr;
    const QString number = TFormulControl::GetFieldUserSymbol(Formul, Item).trimmed();
    if (number.isEmpty()) return nullptr;
    QString value;
    if (Supports<IDataTransferBool>(Item))
        value = Item->GetAsBool() ? QStringLiteral("Tak") : QStringLiteral("Nie");
    else
        value = GetItemFormattedText(Item).trimmed();
    if (value.isEmpty()) return nullptr;
    auto* row = new TFormulDataTreeViewItem(List, Item, number, value);
    List->AddObject(row);
    if (TImportForm* d = List->ImportForm()) {
        const QString description = d->FieldDescription(Formul, Item);
        if (!description.isEmpty()) {
            row->FTextHintPopup = new TTextHintPopup(row);
            row->FTextHintPopup->SetText(description);
            row->FTextHintPopup->SetPlacementTarget(row->FCheckBox);
        }
    }
    row->UpdateVisible();
    row->UpdateState();
    return row;
}

TFormulDataTreeViewItem::TFormulDataTreeViewItem(TFormulDataTreeView* List, IDataTransferItem* Item,
                                                 const QString& Number, const QString& Value)
    : TListBoxItemInternal(List), FList(List), FDataTransferItem(Item) {
    SetMinHeight(22);
    FIsBool = Supports<IDataTransferBool>(Item) != nullptr;
    FBoolValue = FIsBool && Item->GetAsBool();
    FCheckBox = new QCheckBox(QStringLiteral("poz. ") + Number + u'=', TextLayout());
    FCheckBox->installEventFilter(this);
    FValueLabel = new QLabel(Value, TextLayout());
    FValueLabel->setContentsMargins(-3, 0, 0, 0);
    TextLabel()->setVisible(false);
    FValueLabel->installEventFilter(this);
    auto* row = new QHBoxLayout(TextLayout());
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(0);
    row->addWidget(FCheckBox);
    row->addWidget(FValueLabel, 1);
    SetText(Value);
    QObject::connect(FCheckBox, &QCheckBox::toggled, this, [this] { CheckBoxChange(); });
}

void TFormulDataTreeViewItem::CheckBoxChange() {
    if (FUpdating) return;
    TXMLRozliczenieTreeViewItem* form = FList->XMLRozliczenieTreeViewItem();
    if (!form) return;
    const QString analytic = FDataTransferItem->GetAnalytic();
    if (FCheckBox->isChecked())
        form->FieldToDelete().removeAll(analytic);
    else if (!form->FieldToDelete().contains(analytic))
        form->FieldToDelete() << analytic;
}

void TFormulDataTreeViewItem::UpdateVisible() {
    const bool details = FList->ImportForm() && FList->ImportForm()->ShowDetails();
    SetVisible(!FIsBool || details || FBoolValue);
}

void TFormulDataTreeViewItem::UpdateState() {
    TXMLRozliczenieTreeViewItem* form = FList->XMLRozliczenieTreeViewItem();
    const bool enabled = form && form->Taken();
    FUpdating = true;
    setEnabled(enabled);
    FCheckBox->setChecked(enabled && !form->FieldToDelete().contains(FDataTransferItem->GetAnalytic()));
    FUpdating = false;
}

bool TFormulDataTreeViewItem::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FCheckBox && Event->type() == QEvent::FocusIn && !IsSelected()) SetIsSelected(true);
    if (Watched == FValueLabel && Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        // The label's click is the row's; it also opens the box's description when asked for.
        DoClick();
        if (FTextHintPopup) {
            FTextHintPopup->SetIsOpen(false);
            if (FList->ImportForm() && FList->ImportForm()->ShowDescription())
                FTextHintPopup->SetIsOpen(true);
        }
    }
    return TListBoxItemInternal::eventFilter(Watched, Event);
}

// ----- box list -----

TFormulDataTreeView::TFormulDataTreeView(QWidget* AOwner, TImportForm* ImportForm)
    : TListBoxInternal(AOwner), FImportForm(ImportForm) {
    setMinimumWidth(300);
    FNoDataLabel = new QLabel(QStringLiteral("Formularz jest pusty."), viewport());
    FNoDataLabel->setAlignment(Qt::AlignCenter);
    FNoDataLabel->setStyleSheet(QStringLiteral("color: #D3D3D3;"));
    FNoDataLabel->hide();
}

std::vector<TFormulDataTreeViewItem*> TFormulDataTreeView::Rows() const {
    std::vector<TFormulDataTreeViewItem*> r;
    for (TListBoxItemInternal* i : GlobalItems())
        if (auto* row = dynamic_cast<TFormulDataTreeViewItem*>(i)) r.push_back(row);
    return r;
}

void TFormulDataTreeView::SetXMLRozliczenieTreeViewItem(TXMLRozliczenieTreeViewItem* Value) {
    if (Value == FXMLRozliczenieTreeViewItem) return;
    TBusyCursorScope busy;
    FXMLRozliczenieTreeViewItem = Value;
    BeginUpdate();
    Clear();
    TPITFormul* f = Value ? Value->PITFormul() : nullptr;
    if (f && FImportForm)
        FImportForm->SetLabelFormulData(QStringLiteral("Dane z formularza \"") + f->FormulName().Caption +
                                        u'"');
    if (IDataTransferForm* form = f ? f->DataTransferForm() : nullptr)
        for (int i = 0; i < form->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = form->GetItem(i))
                TFormulDataTreeViewItem::CanCreate(this, f, item.Get());
    EndUpdate();
    if (!Value) {
        FNoDataLabel->hide();
        return;
    }
    const bool empty = Rows().empty();
    FNoDataLabel->setGeometry(viewport()->rect());
    FNoDataLabel->setVisible(empty);
    FNoDataLabel->raise();
    if (FImportForm) FImportForm->SetFormulDataButtonsEnabled(!empty);
}

void TFormulDataTreeView::UpdateRows() {
    for (TFormulDataTreeViewItem* r : Rows())
        r->UpdateState();
}

void TFormulDataTreeView::UpdateRowsVisible() {
    TBusyCursorScope busy;
    BeginUpdate();
    for (TFormulDataTreeViewItem* r : Rows())
        r->UpdateVisible();
    EndUpdate();
}

void TFormulDataTreeView::SetAllChecked(bool Value) {
    for (TFormulDataTreeViewItem* r : Rows())
        r->CheckBox()->setChecked(Value);
}

void TFormulDataTreeView::keyPressEvent(QKeyEvent* Event) {
    // Only Space ticks; the other keys only move.
    if (Event->key() == Qt::Key_Space) {
        if (auto* row = dynamic_cast<TFormulDataTreeViewItem*>(Selected()); row && row->isEnabled()) {
            row->CheckBox()->toggle();
            Event->accept();
            return;
        }
    }
    TListBoxInternal::keyPressEvent(Event);
}

void TFormulDataTreeView::resizeEvent(QResizeEvent* Event) {
    TListBoxInternal::resizeEvent(Event);
    FNoDataLabel->setGeometry(viewport()->rect());
}
