/*
 * Shows the variants and employees of one TDBOsoba as a list in a callout under the grid's
 * selected row, and posts the chosen one to the context frame. Show copies the record, fills the
 * list, sizes the popup and opens it; KeyDown and a double click then lead to Choose, which closes
 * the popup before it posts. Two flags govern closing: FVisibleLock holds the popup open, and
 * FOwnClose marks a close that the popup itself began and that passes the lock.
 */
#include "ui/controls/wariant_popup.h"

#include "ui/controls/callouts.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/grid.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/osoba_context_popup.h"
#include "ui/controls/person_context_buttons.h"

#include "app/database_module.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace wariant_popup {
// The top byte is alpha: 0x15 is 21 of 255, so the shading is about 8 percent opaque and lets the
// background through.
constexpr TAlphaColor EntryFill = 0x15C0C0C0;
constexpr TAlphaColor EntryLine = 0xFFD3D3D3;
constexpr int VisibleEntries = 5;

// The entry's rectangle drawn behind its label and selection.
void PaintBehind(TListBoxItemInternal* Item, uiplatform::TShape* Shape) {
    // The painter ends when this function returns. That matters because a widget takes one active
    // painter at a time, and the base paintEvent runs right after this call.
    QPainter p(Item);
    uiplatform::PaintShapeTree(p, Shape);
}
// These are the codes KeyDown compares with its Key argument; they differ from the Qt::Key values.
constexpr int vkReturn = 13, vkEscape = 27, vkPrior = 33, vkNext = 34, vkEnd = 35, vkHome = 36, vkLeft = 37,
              vkUp = 38, vkRight = 39, vkDown = 40;
} // namespace wariant_popup

// ----- entries -----

TWariantListBoxItem::TWariantListBoxItem(TListBoxInternal* ListBox) : TListBoxItemInternal(ListBox) {
    // One line each, so the popup's height follows the entry count.
    TextLabel()->setWordWrap(false);
    FBackground = new uiplatform::TSidesRectangle(this);
    FBackground->SetHitTest(false);
    FBackground->Fill()->SetColor(wariant_popup::EntryFill);
    FBackground->Stroke()->SetColor(wariant_popup::EntryLine);
    FBackground->SetSides(uiplatform::sdBottom);
    // Every second entry of the list is shaded, the header counted.
    if (ListBox->GlobalCount() % 2 == 1) FBackground->Fill()->SetKind(uiplatform::TBrushKind::None);
}

// Gives null for the first entry, for a hidden neighbour and for the "Pracownicy" header, which is
// another class and fails the cast.
TWariantListBoxItem* TWariantListBoxItem::EntryAbove() const {
    const int i = GlobalIndex();
    if (i <= 0) return nullptr;
    auto* above = dynamic_cast<TWariantListBoxItem*>(TreeViewInternal()->ItemByGlobalIndex(i - 1));
    return above && above->Visible() ? above : nullptr;
}

void TWariantListBoxItem::DoSelected() {
    TListBoxItemInternal::DoSelected();
    // The line between two entries belongs to the upper one. To free the selection of lines on
    // both sides, the entry above must drop its bottom line as well as this one; DoUnselected puts
    // both back.
    if (TWariantListBoxItem* above = EntryAbove()) {
        above->FBackground->SetSides(0);
        above->update();
    }
    FBackground->SetSides(0);
    update();
}

void TWariantListBoxItem::DoUnselected() {
    if (TWariantListBoxItem* above = EntryAbove()) {
        above->FBackground->SetSides(uiplatform::sdBottom);
        above->update();
    }
    TListBoxItemInternal::DoUnselected();
    FBackground->SetSides(uiplatform::sdBottom);
    update();
}

void TWariantListBoxItem::paintEvent(QPaintEvent* Event) {
    wariant_popup::PaintBehind(this, FBackground);
    TListBoxItemInternal::paintEvent(Event);
}

void TWariantListBoxItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    // The background is a kit shape under a plain widget, so no Realign reaches it and the size
    // has to be handed on here.
    FBackground->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
}

TPracownicyListBoxItem::TPracownicyListBoxItem(TListBoxInternal* ListBox) : TListBoxItemInternal(ListBox) {
    SetText(QStringLiteral("Pracownicy"));
    // The header only separates the two groups and is not meant to be picked; Choose also ignores
    // it, since it is no TWariantListBoxItem.
    SetCanSelect(false);
    QFont f = TextLabel()->font();
    f.setBold(true);
    TextLabel()->setFont(f);
    QPalette pal = TextLabel()->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(0xFFFFFFFF));
    TextLabel()->setPalette(pal);
    FBackground = new uiplatform::TSidesRectangle(this);
    FBackground->SetHitTest(false);
    FBackground->SetSides(0);
    ColorManager().SetObjectColor(FBackground->Fill());
}

TPracownicyListBoxItem::~TPracownicyListBoxItem() {
    // Must happen in the destructor body: the brush belongs to the background, a child that
    // QObject deletes only later, so the colour manager is not left with a dangling pointer.
    ColorManager().UnregisterObject(FBackground->Fill());
}

void TPracownicyListBoxItem::paintEvent(QPaintEvent* Event) {
    wariant_popup::PaintBehind(this, FBackground);
    TListBoxItemInternal::paintEvent(Event);
}

void TPracownicyListBoxItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    FBackground->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
}

// ----- popup -----

TWariantPopup::TWariantPopup(TOsobaContextFrame* OsobaContextFrame)
    : TPopupInternal(OsobaContextFrame), FOsobaContextFrame(OsobaContextFrame),
      FDBOsoba(std::make_unique<TDBOsoba>()) {
    SetPlacement(uiplatform::TPlacement::Bottom);
    FCalloutRectangle = new TFlatCallout(Content());
    uiplatform::TCalloutRectangle* s = FCalloutRectangle->Shape();
    s->Fill()->SetColor(0xFFFFFFFF);
    ColorManager().SetObjectColor(s->Stroke());
    s->SetRadius(5, 5);
    s->SetCalloutPosition(uiplatform::TCalloutPosition::Top);
    // The offset follows the pointer's length: a length of 11 gives 16.
    s->SetCalloutOffset(s->CalloutLength() + 5);
    FListBoxInternal = new TListBoxInternal(FCalloutRectangle);
    FListBoxInternal->setFrameShape(QFrame::NoFrame);
    // The list takes no keyboard focus; its navigation keys are passed on by KeyDown.
    FListBoxInternal->setFocusPolicy(Qt::NoFocus);
    FListBoxInternal->OnDblClick = [this](QObject*) { Choose(); };
    if (TGridInternal* grid = OsobaContextFrame ? OsobaContextFrame->DataGrid() : nullptr) {
        FAnchor = new QWidget(grid->viewport());
        FAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
        FAnchor->hide();
        SetPlacementTarget(FAnchor);
    }
}

TWariantPopup::~TWariantPopup() {
    ColorManager().UnregisterObject(FCalloutRectangle->Shape()->Stroke());
}

void TWariantPopup::AddEntries(const QStringList& Texts) {
    TOsobaContextButton* active = FOsobaContextFrame ? FOsobaContextFrame->ActiveButton() : nullptr;
    for (const QString& t : Texts) {
        auto* item = new TWariantListBoxItem(FListBoxInternal);
        // The raw text is kept beside the caption, because the comparison with the active button
        // and the later Post both use the raw form.
        item->FContext = t;
        item->SetText(TOsobaContextFrame::VariantCaption(t));
        // The item joins the list before it is selected, as DoSelected finds the entry above
        // through the item's global index.
        FListBoxInternal->AddObject(item);
        if (active && t == active->Context()) item->SetIsSelected(true);
    }
}

bool TWariantPopup::Show(const TDBOsoba& Osoba) {
    *FDBOsoba = Osoba;
    FVisibleLock = false;
    FListBoxInternal->Clear();
    FListBoxInternal->BeginUpdate();
    AddEntries(FDBOsoba->GetWarianty());
    const QStringList pracownicy = FDBOsoba->GetPracownicy();
    if (!pracownicy.isEmpty()) {
        FListBoxInternal->AddObject(new TPracownicyListBoxItem(FListBoxInternal));
        AddEntries(pracownicy);
    }
    FListBoxInternal->EndUpdate();
    const int count = FListBoxInternal->GlobalCount();
    // The header counts too. One variant alone gives 1 and nothing opens, while one employee
    // without variants gives 2 and does open. On false the list has already been refilled.
    if (count < 2) return false;

    // Under the selected row, as wide as the grid's cells.
    TGridInternal* grid = FOsobaContextFrame ? FOsobaContextFrame->DataGrid() : nullptr;
    int width = 300;
    if (grid && FAnchor) {
        width = grid->viewport()->width();
        if (uiplatform::TRectangle* bar = grid->SelectionInternal())
            FAnchor->setGeometry(bar->BoundsRect().toRect());
    }
    uiplatform::TCalloutRectangle* s = FCalloutRectangle->Shape();
    const QMarginsF margins(2, s->CalloutLength() + 2, 2, 2);
    // All rows are taken to be as high as the first. With rows of 20, seven entries and a pointer
    // length of 11, the height is 5 * 20 + 9 + 13 + 2 = 124, and the list inside gets 109. Further
    // entries do not make the popup higher.
    const int entry = FListBoxInternal->ItemByGlobalIndex(0)->height();
    const int height =
        int(std::min(count, wariant_popup::VisibleEntries) * entry + 9 + margins.top() + margins.bottom());
    SetSize(QSize(width, height));
    FCalloutRectangle->SetSizeF(width, height);
    FListBoxInternal->setGeometry(QRectF(margins.left(), margins.top(),
                                         width - margins.left() - margins.right(),
                                         height - margins.top() - margins.bottom())
                                      .toRect());
    Popup();
    if (!FListBoxInternal->Selected()) FListBoxInternal->ItemByGlobalIndex(0)->SetIsSelected(true);
    return true;
}

void TWariantPopup::Choose() {
    auto* item = dynamic_cast<TWariantListBoxItem*>(FListBoxInternal->Selected());
    if (!item) return;
    // Copied before closing, so that Post does not depend on the list item any more.
    const QString context = item->FContext;
    // The lock has to go first, or SetVisible(false) would return without closing.
    FVisibleLock = false;
    SetVisible(false);
    if (FOsobaContextFrame) FOsobaContextFrame->Post(context, FDBOsoba->FPodmiotID);
}

void TWariantPopup::KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    using namespace wariant_popup;
    if (!IsOpen()) return;
    // Plus and minus turn into right and left, which have no case below. The method then returns
    // with the changed Key still set, so the caller can act on it.
    if (KeyChar == QLatin1Char('+'))
        Key = vkRight;
    else if (KeyChar == QLatin1Char('-'))
        Key = vkLeft;
    switch (Key) {
    case vkReturn:
        Choose();
        break;
    case vkEscape:
        CloseList();
        break;
    case vkPrior:
    case vkNext:
    case vkEnd:
    case vkHome:
    case vkUp:
    case vkDown: {
        QChar none;
        // The list gets copies, so whatever it does to them does not reach the caller; the key is
        // marked as used below.
        int k = Key;
        FListBoxInternal->KeyDown(k, none, Shift);
        break;
    }
    default:
        return;
    }
    // A zero Key and an empty character tell the caller that the key was used up here.
    Key = 0;
    KeyChar = QChar();
}

void TWariantPopup::SetVisible(bool Value) {
    if (Value) {
        Popup();
        return;
    }
    // While locked, a request to hide is dropped without notice. The lock counts only with a
    // context frame; Choose and Escape get past it, the first by clearing it and the second
    // through CloseList.
    if (FVisibleLock && FOsobaContextFrame) return;
    CloseList();
}

void TWariantPopup::CloseList() {
    // The flag is up only while ClosePopup runs, so a PopupFormClose reached from that call passes
    // the lock, and later closes from outside are held again.
    FOwnClose = true;
    ClosePopup();
    FOwnClose = false;
}

void TWariantPopup::PopupFormClose(QObject* Sender, uiplatform::TCloseAction& Action) {
    // The platform's close on a press outside (on "Wybierz") waits while the lock holds.
    if (FVisibleLock && FOsobaContextFrame && !FOwnClose) {
        Action = uiplatform::TCloseAction::caNone;
        return;
    }
    TPopupInternal::PopupFormClose(Sender, Action);
}
