/*
 * Runs a button that opens a popup list of rows and keeps the caption, the check marks and the
 * chosen index in step. A click or Enter goes through SetDropDown(), which sizes and shows the
 * popup; a click on a row goes through ItemClicked() to SetItemIndex() and then closes the list.
 * The popup reports its closing through OnClose, and Closed() puts the arrow and the looks back.
 * FItems holds the rows in the same order as the layout, so an index means the same row in both.
 * The style setters ask GetDropDown() first, because an open list forces the pressed look. The
 * classes at the end restyle the rows and the two menu variants.
 */
#include "ui/controls/flat_combo_box.h"
#include "base/child_of.h"

#include "ui/controls/icons_module.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace flat_combo_box {

constexpr int RowHeight = 25;
constexpr TAlphaColor RequireColor = 0xFFE74C3C;

} // namespace flat_combo_box

// The first positive measurement is kept for the rest of the run, so a later change of style does
// not alter it. While the measurement gives 0, the next call tries again.
float GetVertScrollBarWidth() {
    static float width = 0;
    if (width <= 0) {
        // Measured once on a scratch scroll box; 16 until a bar could be measured.
        uComponents::TVertScrollBox box;
        box.resize(100, 50);
        auto* inner = new QWidget;
        inner->setMinimumSize(10, 500);
        box.setWidget(inner);
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int w = box.verticalScrollBar()->sizeHint().width();
        if (w > 0) width = float(w);
    }
    return width > 0 ? width : 16;
}

// The popup parts come first, since the style setters ask GetDropDown(), which reads FPopup. The
// icon is aligned right and the caption fills the space that is left. UpdateStyle() reaches only
// this class's setters here, so derived constructors call it again.
TFlatComboBox::TFlatComboBox(QWidget* AOwner) : TFlatButton(AOwner) {
    CreateComboContent();
    CreateIcon();
    Icon()->SetFABitmap(KitIcons().FaDropDown);
    CreateCaption();
    uiplatform::SetWidgetAlign(Icon(), uiplatform::TWidgetAlign::Right, QMarginsF(0, 0, 0, 0));
    uiplatform::SetWidgetAlign(Caption(), uiplatform::TWidgetAlign::Client, QMarginsF(5, 0, 0, 0));
    Caption()->SetTextAlign(Qt::AlignLeft);
    uiplatform::AlignChildWidgets(this);
    UpdateStyle();
}

TFlatComboBox::~TFlatComboBox() {
    // Clear() goes through EndUpdate() and UpdatePopupHeight(), so it has to run while the popup
    // is still usable. The handler captures this and is dropped afterwards, so that a popup
    // closing during the rest of the teardown does not call Closed() on a half-destroyed object.
    Clear();
    if (FPopup) FPopup->OnClose = nullptr;
}

void TFlatComboBox::CreateComboContent() {
    FItemIndex = -1;
    FPopup = new TPopupInternal(this);
    FPopup->SetPlacementTarget(this);
    FPopup->SetPlacement(uiplatform::TPlacement::Bottom);
    // SetDropDown(false) only asks an open popup to close; the arrow and the looks are restored
    // from this handler.
    FPopup->OnClose = [this](QObject*) { Closed(); };
    FPopupBackground = new TShapeWidget(FPopup->Content());
    FPopupBackground->Shape()->Fill()->SetColor(0xFFFFFFFF);
    FPopupBackground->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FShadowEffect = new uComponents::TShadowEffect(FPopupBackground);
    FPopupBackground->setGraphicsEffect(FShadowEffect);
    uiplatform::SetWidgetAlign(FPopupBackground, uiplatform::TWidgetAlign::Client);
    FPopupScrollBox = new uComponents::TVertScrollBox(FPopupBackground);
    FPopupScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uiplatform::SetWidgetAlign(FPopupScrollBox, uiplatform::TWidgetAlign::Client, QMarginsF(1, 1, 1, 1));
    FRows = new QWidget;
    auto* rows = new QVBoxLayout(FRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addStretch(1);
    FPopupScrollBox->setWidget(FRows);
    // The popup's content follows the size the popup is given.
    struct TFollow : QObject {
        using QObject::QObject;
        // The first call sizes the background to the content, the second sizes the scroll box
        // inside that background, so their order matters. The cast holds because the filter is
        // installed on the popup's content widget only. Returning false lets the resize go on to
        // the widget.
        bool eventFilter(QObject* W, QEvent* E) override {
            if (E->type() == QEvent::Resize) {
                auto* content = static_cast<QWidget*>(W);
                uiplatform::AlignChildWidgets(content);
                if (auto* bg = ChildOf<TShapeWidget>(content, QString(), Qt::FindDirectChildrenOnly))
                    uiplatform::AlignChildWidgets(bg);
            }
            return false;
        }
    };
    FPopup->Content()->installEventFilter(new TFollow(FPopup));
    UpdatePopupHeight();
}

// Appends a row and returns it; the combo box keeps the pointer in FItems and deletes the row in
// Clear() or RemoveAndFreeItem(). The selection stays as it was, and equal texts are allowed.
TFlatButtonMenu* TFlatComboBox::AddItem(const QString& Text) {
    auto* item = new TFlatButtonComboBoxItem(FRows);
    uiplatform::SetWidgetAlign(item, uiplatform::TWidgetAlign::None);
    item->setFixedHeight(flat_combo_box::RowHeight);
    item->CreateIcon();
    item->CreateCaption();
    item->Caption()->SetTextAlign(Qt::AlignLeft);
    item->SetText(Text);
    // A new row is unchecked and DoSetIsChecked() has not run for it, so the check icon is hidden
    // by hand before the caption is aligned.
    item->Icon()->hide();
    uiplatform::AlignChildWidgets(item);
    item->OnClick = [this, item](QObject*) { ItemClicked(item); };
    // The mode is read when the row is added. ScrollToItem() tests it again, so rows added before
    // a switch to options mode do not scroll either.
    if (!FIsOptionsComboBox) item->OnChecked = [this, item](QObject*) { ScrollToItem(item); };
    auto* rows = static_cast<QVBoxLayout*>(FRows->layout());
    // The layout's last entry is the stretch that pushes the rows up, so a row goes in just before
    // it: with two rows the count is 3 and the new one lands at index 2.
    rows->insertWidget(rows->count() - 1, item);
    FItems.push_back(item);
    UpdatePopupHeight();
    return item;
}

// Appends after the rows already there. The update bracket makes the popup height be worked out
// once instead of once per string.
void TFlatComboBox::AssignStrings(const QStringList& Strings) {
    BeginUpdate();
    for (const QString& s : Strings)
        AddItem(s);
    EndUpdate();
}

// Brackets may nest; only the outermost one recalculates the height.
void TFlatComboBox::EndUpdate() {
    if (--FUpdating == 0) UpdatePopupHeight();
}

void TFlatComboBox::Clear() {
    BeginUpdate();
    // The field only: neither the caption nor OnChange.
    FItemIndex = -1;
    for (TFlatButtonMenu* i : FItems)
        delete i;
    FItems.clear();
    EndUpdate();
}

// An index outside the rows is ignored. Removing the chosen row first deselects it, while it is
// still in the list, which unchecks it, resets the caption and calls OnChange. Removing an earlier
// row only shifts the index: with row 4 chosen, removing row 1 makes it 3, still the same row, and
// OnChange stays silent.
void TFlatComboBox::RemoveAndFreeItem(int Index) {
    if (Index < 0 || Index >= int(FItems.size())) return;
    if (Index == FItemIndex)
        SetItemIndex(-1);
    else if (Index < FItemIndex)
        --FItemIndex; // the index follows the chosen row
    TFlatButtonMenu* item = FItems[size_t(Index)];
    FItems.erase(FItems.begin() + Index);
    delete item;
    UpdatePopupHeight();
}

TFlatButtonMenu* TFlatComboBox::SelectedItem() const {
    return FItemIndex >= 0 && FItemIndex < int(FItems.size()) ? FItems[size_t(FItemIndex)] : nullptr;
}

// In options mode each call flips the row's check and leaves FItemIndex and OnChange alone. In
// single mode the old row is unchecked before the index moves, because SelectedItem() reads that
// index. OnChange comes last, so a handler sees the index, caption and check mark already settled.
// A value of -1 clears the choice.
void TFlatComboBox::SetItemIndex(int Value) {
    // Outside the rows (or no row in options mode): nothing.
    if (Value < -1 || Value >= int(FItems.size())) return;
    if (FIsOptionsComboBox) {
        if (Value < 0) return;
        TFlatButtonMenu* row = FItems[size_t(Value)];
        row->SetIsChecked(!row->IsChecked());
        return;
    }
    if (Value == FItemIndex) return;
    if (TFlatButtonMenu* old = SelectedItem()) old->SetIsChecked(false);
    FItemIndex = Value;
    UpdateCaption();
    if (TFlatButtonMenu* row = SelectedItem()) row->SetIsChecked(true);
    if (OnChange) OnChange(this);
}

// Title and row text are joined without a separator, so any space belongs to the title: "Size: "
// and "10" give "Size: 10".
void TFlatComboBox::UpdateCaption() {
    if (TFlatButtonMenu* row = SelectedItem())
        SetText(FTitle + row->Text());
    else
        SetText(FTitleIfEmpty);
}

// Only the shown text is trimmed, FTitle keeps its spaces. With no row chosen and no empty-title,
// "Size: " shows as "Size:" and still joins properly once a row is picked.
void TFlatComboBox::SetTitle(const QString& Value) {
    if (Value == FTitle) return;
    FTitle = Value;
    if (TFlatButtonMenu* row = SelectedItem())
        SetText((FTitle + row->Text()).trimmed());
    else if (!FTitleIfEmpty.isEmpty())
        SetText(FTitleIfEmpty.trimmed());
    else
        SetText(FTitle.trimmed());
}

// Ignores case and takes the first match; without a match the choice stays. In options mode the
// match is toggled, as SetItemIndex() does there.
void TFlatComboBox::SelectByText(const QString& Text) {
    const QString key = Text.toUpper();
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Text().toUpper() == key) {
            SetItemIndex(int(i));
            return;
        }
}

// From no choice (-1) this goes to row 0, and it stops at the last row without wrapping. An empty
// list gives -1 < -1, so nothing happens.
void TFlatComboBox::SelectNext() {
    if (FItemIndex < int(FItems.size()) - 1) SetItemIndex(FItemIndex + 1);
}

// Stops at row 0 and does not step back to no choice.
void TFlatComboBox::SelectPrev() {
    if (FItemIndex > 0) SetItemIndex(FItemIndex - 1);
}

// Fits the button to its longest possible caption, so that changing the choice does not call for
// another width. A left margin of 5, a text of 80.2 and an icon of 20 make 105.2, rounded up to
// 106. Add the rows first, since an empty list asks for width 0.
void TFlatComboBox::SetMaxWidth() {
    double w = 0;
    for (TFlatButtonMenu* row : FItems) {
        const QFont f = row->Caption()->font();
        w = std::max(w, uiplatform::WidgetMargins(Caption()).left() +
                            CalculateTextSize(&f, FTitle + row->Text()).x() + Icon()->width());
    }
    resize(int(std::ceil(w)), height());
}

// Drops any earlier failed check, so the border is marked only after the next CheckRequire().
void TFlatComboBox::SetRequire(bool Value) {
    FReguire = Value;
    FReguireChecked = false;
    UpdateStyle();
}

// A missing choice fails the check and marks the border. Choosing a row does not remove the mark
// by itself; the next call that passes does.
bool TFlatComboBox::CheckRequire() {
    if (FReguire && FItemIndex == -1) {
        FReguireChecked = true;
        UpdateStyle();
        return false;
    }
    if (FReguireChecked) {
        FReguireChecked = false;
        UpdateStyle();
    }
    return true;
}

// OnClick runs before the list state is read, so a handler can still fill the rows that are about
// to be shown.
void TFlatComboBox::Click() {
    if (OnClick) OnClick(this);
    SetDropDown(!GetDropDown());
}

bool TFlatComboBox::GetDropDown() const {
    return FPopup && FPopup->IsOpen() && !FClosingList;
}

// Opening an empty list does nothing, not even OnDropDown. The popup takes the widest row with its
// icon, plus a scroll bar when rows exceed FMaxVisibleItems, but is never narrower than the
// button: a row of 90, an icon of 20 and a bar of 16 make 126, and a button of 150 wins with 150.
// A request to close a list that is not open still resets the looks and calls OnDropDown.
void TFlatComboBox::SetDropDown(bool Value) {
    if (Value && FItems.empty()) return;
    if (Value) {
        const bool bar = int(FItems.size()) > FMaxVisibleItems;
        double w = 0;
        for (TFlatButtonMenu* row : FItems) {
            const double iw =
                row->Icon() ? row->Icon()->width() + uiplatform::WidgetMargins(row->Icon()).left() : 0;
            w = std::max(w, row->CalculateWidth() + iw + (bar ? GetVertScrollBarWidth() : 0));
        }
        w = std::max(w, double(width()));
        FPopup->SetSize(QSize(int(std::ceil(w)), FPopup->Size().height()));
        BeforeDropDown();
        // Cleared before the popup shows, so that ScrollToChecked() works for this opening unless
        // a scroll has already happened by then.
        FAniCalculationChanged = false;
        FPopup->Popup();
        if (FPopup->IsOpen()) {
            Icon()->SetFABitmap(KitIcons().FaDropUp);
            ScrollToChecked();
        }
        UpdateStyle();
    } else if (FPopup->IsOpen()) {
        FPopup->ClosePopup();
    } else {
        Closed();
    }
    if (OnDropDown) OnDropDown(this);
}

void TFlatComboBox::Closed() {
    // The window is still there while it closes: the looks see the list closed.
    FClosingList = true;
    Icon()->SetFABitmap(KitIcons().FaDropDown);
    UpdateStyle();
    // No row keeps its hover look.
    for (TFlatButtonMenu* row : FItems) {
        // The rows vanish with the popup, so a leave event is delivered to each by hand.
        // sendEvent() finishes before it returns, which is why the event can live on the stack.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row, &leave);
    }
    FClosingList = false;
}

// Three rows give 75 pixels, twelve rows with the default limit of ten give 250. The width is only
// ever raised here, to at least the button's own.
void TFlatComboBox::UpdatePopupHeight() {
    if (FUpdating > 0 || !FPopup) return;
    const int h = flat_combo_box::RowHeight * std::min(int(FItems.size()), FMaxVisibleItems);
    FPopup->SetSize(QSize(std::max(FPopup->Size().width(), width()), h));
}

// The index is looked up at the time of the click, because removals shift it. The list closes
// after the click in options mode too.
void TFlatComboBox::ItemClicked(TFlatButtonMenu* Item) {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it != FItems.end()) SetItemIndex(int(it - FItems.begin()));
    SetDropDown(false);
}

// With twelve rows of 25 in a view of 250, the last row gives 25 + 275 - 250 = 50, the end of the
// range. The third gives -175, which the scroll bar clamps to 0.
void TFlatComboBox::ScrollToItem(TFlatButtonMenu* Item) {
    if (FIsOptionsComboBox || !FPopup->IsOpen()) return;
    // The layout is brought up to date now; otherwise the row's position and the bar's range could
    // still be those from before the last rows were added.
    FRows->layout()->activate();
    QApplication::sendPostedEvents(FRows, QEvent::LayoutRequest);
    QScrollBar* bar = FPopupScrollBox->verticalScrollBar();
    if (bar->maximum() == 0) return;
    // The row's bottom edge at the bottom of the view.
    bar->setValue(Item->height() + Item->y() - FPopupScrollBox->viewport()->height());
    FAniCalculationChanged = true;
}

void TFlatComboBox::ScrollToChecked() {
    if (FAniCalculationChanged) return;
    for (TFlatButtonMenu* row : FItems)
        if (row->IsChecked()) {
            ScrollToItem(row);
            return;
        }
}

void TFlatComboBox::UpdateAutoSizeWidth() {
    if (!Caption() || !Icon()) return;
    resize(int(std::ceil(uiplatform::WidgetMargins(Caption()).left() + Caption()->width() + Icon()->width())),
           height());
}

// Called at the end of the style setters, so that the look applied before it does not cover the
// mark.
void TFlatComboBox::MarkRequire() {
    if (FReguireChecked) ColorManager().SetObjectColor(Content()->Stroke(), flat_combo_box::RequireColor);
}

// While the list is open the pressed look replaces this one. The call is virtual, so a derived
// class brings in its own pressed look.
void TFlatComboBox::SetNormalStyle() {
    if (GetDropDown())
        SetPressedStyle();
    else
        TFlatButton::SetNormalStyle();
    MarkRequire();
}

void TFlatComboBox::SetMouseOverStyle() {
    if (GetDropDown())
        SetPressedStyle();
    else
        TFlatButton::SetMouseOverStyle();
    MarkRequire();
}

void TFlatComboBox::SetFocusedStyle() {
    if (GetDropDown())
        SetPressedStyle();
    else
        TFlatButton::SetFocusedStyle();
    MarkRequire();
}

void TFlatComboBox::SetPressedStyle() {
    TFlatButton::SetPressedStyle();
    MarkRequire();
}

// Up and Down move the choice even with the list closed. Handled keys are accepted so they do not
// travel on to the parent widget.
void TFlatComboBox::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetDropDown(!GetDropDown());
        break;
    case Qt::Key_Escape:
        SetDropDown(false);
        clearFocus();
        break;
    case Qt::Key_Up:
        SelectPrev();
        break;
    case Qt::Key_Down:
        SelectNext();
        break;
    default:
        TFlatButton::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

// Moves one row per event, whatever the size of the angle. Accepting it keeps a surrounding scroll
// area from scrolling as well.
void TFlatComboBox::wheelEvent(QWheelEvent* Event) {
    if (Event->angleDelta().y() < 0)
        SelectNext();
    else
        SelectPrev();
    Event->accept();
}

void TFlatComboBox::resizeEvent(QResizeEvent* Event) {
    TFlatButton::resizeEvent(Event);
    // An open popup is widened along with the button but not narrowed.
    if (GetDropDown() && width() > FPopup->Size().width())
        FPopup->SetSize(QSize(width(), FPopup->Size().height()));
}

// Rows

TFlatButtonComboBoxItem::TFlatButtonComboBoxItem(QWidget* AOwner) : TFlatButtonMenu(AOwner) {
    Background()->SetMargins(QMarginsF(0, 0, 0, 0));
    UpdateStyle();
}

// The icon takes up space only while the row is checked; the final alignment gives that space to
// the caption or takes it back. A row whose icon is not created yet only stores the state.
void TFlatButtonComboBoxItem::DoSetIsChecked(bool Value) {
    TFlatButtonMenu::DoSetIsChecked(Value);
    if (!Icon()) return;
    if (Value) {
        Icon()->SetFABitmap(KitIcons().FaChecked);
        Icon()->show();
    } else {
        Icon()->SetFABitmap(nullptr);
        Icon()->SetBitmap(QImage());
        Icon()->hide();
    }
    uiplatform::AlignChildWidgets(this);
}

void TFlatButtonComboBoxItem::SetNormalStyle() {
    TFlatButtonMenu::SetNormalStyle();
    // Set after the inherited look in each of these setters, so rows stay without side lines
    // whatever that look chose.
    Content()->SetSides(0);
}

void TFlatButtonComboBoxItem::SetDisabledStyle() {
    TFlatButtonMenu::SetDisabledStyle();
    Content()->SetSides(0);
}

void TFlatButtonComboBoxItem::SetMouseOverStyle() {
    // Goes to TFlatButton directly, passing over TFlatButtonMenu, unlike the other setters here.
    TFlatButton::SetMouseOverStyle();
    Content()->SetSides(0);
}

void TFlatButtonComboBoxItem::SetPressedStyle() {
    TFlatButtonMenu::SetPressedStyle();
    Content()->SetSides(0);
}

void TFlatButtonComboBoxItem::SetFocusedStyle() {
    TFlatButtonMenu::SetFocusedStyle();
    Content()->SetSides(0);
}

// The menu look

TFlatComboBoxMenu::TFlatComboBoxMenu(QWidget* AOwner) : TFlatComboBox(AOwner) {
    Content()->SetSides(0);
    Content()->Fill()->SetKind(uiplatform::TBrushKind::None);
    // The base constructor's call ran before this class's setters took part, so the style is
    // applied again.
    UpdateStyle();
}

void TFlatComboBoxMenu::SetNormalStyle() {
    Content()->SetSides(0);
    TFlatComboBox::SetNormalStyle();
    // An open list keeps the pressed look; otherwise the background is made fully transparent,
    // after the base look has been applied.
    if (GetDropDown())
        SetPressedStyle();
    else
        Background()->SetOpacity(0);
}

void TFlatComboBoxMenu::SetDisabledStyle() {
    Content()->SetSides(0);
    TFlatComboBox::SetDisabledStyle();
    Background()->SetOpacity(0);
    ColorManager().SetObjectColor(Background()->Fill(), 0xFFFFFFFF);
}

void TFlatComboBoxMenu::SetPressedStyle() {
    Content()->SetSides(uiplatform::sdAll);
    TFlatComboBox::SetPressedStyle();
}

void TFlatComboBoxMenu::SetFocusedStyle() {
    Content()->SetSides(uiplatform::sdAll);
    TFlatComboBox::SetFocusedStyle();
}

// The errors look

TFlatComboBoxMenuErrors::TFlatComboBoxMenuErrors(QWidget* AOwner) : TFlatComboBoxMenu(AOwner) {
    UpdateStyle();
}

void TFlatComboBoxMenuErrors::SetDefaultFontColor(TAlphaColor Value) {
    FDefaultFontColor = Value;
    UpdateStyle();
}

void TFlatComboBoxMenuErrors::SetDefaultIconColorEnabled(bool Value) {
    if (Value == FDefaultIconColorEnabled) return;
    FDefaultIconColorEnabled = Value;
    UpdateStyle();
}

// Runs after the inherited setter, to put its own colours over the ones chosen there. The caption
// colour is applied every time, the icon colour only when enabled.
void TFlatComboBoxMenuErrors::ErrorsLook() {
    if (FDefaultIconColorEnabled && Icon()) ColorManager().SetObjectColor(Icon(), FDefaultIconColor);
    if (Caption()) Caption()->SetFontColor(FDefaultFontColor);
}

void TFlatComboBoxMenuErrors::SetNormalStyle() {
    TFlatComboBoxMenu::SetNormalStyle();
    ErrorsLook();
}

void TFlatComboBoxMenuErrors::SetFocusedStyle() {
    TFlatComboBoxMenu::SetFocusedStyle();
    ErrorsLook();
}
