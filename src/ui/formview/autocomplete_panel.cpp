/*
 * Rebuilds a stack of text rows below a box and hands the clicked one to the box's TFormulControl.
 * Update deletes the old rows, makes new ones and calls FitHeight, which sets widths before
 * heights because captions wrap. Rows and panel point at each other: a row reports its selection
 * and its destruction, and the panel deselects the other rows or drops the pointer. A row that is
 * resized starts a 10 ms timer that ends in FitHeight, so the panel's height follows later
 * changes.
 */
#include "ui/formview/autocomplete_panel.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/field_dialogs.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace autocomplete_panel {
// In pixels. RowHeight and resizeEvent must subtract the same amounts: a row 200 wide leaves 200 -
// 2 * 5 - 20 = 170 for the caption, and the last 20 belong to the button.
constexpr int CaptionMarginV = 2, CaptionMarginH = 5, EditWidth = 20;
}

// ----- row -----

TAutoCompletePanelItem::TAutoCompletePanelItem(TAutoCompletePanel* ComboBoxList, const QString& Text)
    : uFormulComponents::TRectangle(ComboBoxList), FComboBoxList(ComboBoxList) {
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(0xFF808080);
    Shape()->SetSides(0);
    FCaption = new QLabel(Text, this);
    FCaption->setObjectName(QStringLiteral("Caption"));
    FCaption->setTextFormat(Qt::PlainText);
    FCaption->setWordWrap(true);
    // Mouse events fall through to the row, so a release on the text counts as a release on the
    // row.
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCaption->setStyleSheet(QStringLiteral("background: transparent;"));
    FEditButton = new uFormulComponents::TRectangle(this);
    FEditButton->setObjectName(QStringLiteral("EditButton"));
    FEditButton->SetComponentType(ctButton);
    if (const QImage* notes = KitIcons().Notes) FEditButton->SetButtonBitmap(*notes);
    if (FEditButton->ButtonImage())
        uiplatform::SetWidgetAlign(FEditButton->ButtonImage(), uiplatform::TWidgetAlign::Client,
                                   QMarginsF(3, 3, 3, 3));
    FEditButton->setToolTip(QStringLiteral("Edytuj"));
    FEditButton->OnClick = [this](QObject*) { EditClick(); };
    // A press on the button must leave the box its focus (losing it ends the editing and frees this row
    // first) and reach the button itself, not its face.
    FEditButton->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : FEditButton->findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setCursor(Qt::PointingHandCursor);
}

// Taking itself off the panel's list is what makes the panel's delete loops end, and it leaves no
// dangling pointer behind.
TAutoCompletePanelItem::~TAutoCompletePanelItem() {
    if (FComboBoxList) FComboBoxList->ItemRemoved(this);
}

QString TAutoCompletePanelItem::Text() const {
    return FCaption->text();
}

void TAutoCompletePanelItem::SetFontSize(double Size) {
    QFont f = FCaption->font();
    f.setPixelSize(std::max(1, int(std::lround(Size))));
    FCaption->setFont(f);
}

// Measures the wrapped caption at the row's current width, so the row must have its final width
// first. If heightForWidth gives nothing positive, the size hint is used instead.
int TAutoCompletePanelItem::RowHeight() const {
    using namespace autocomplete_panel;
    const int w = std::max(10, width() - 2 * CaptionMarginH - EditWidth);
    return FCaption->heightForWidth(w) > 0 ? FCaption->heightForWidth(w) + 2 * CaptionMarginV
                                           : FCaption->sizeHint().height() + 2 * CaptionMarginV;
}

void TAutoCompletePanelItem::resizeEvent(QResizeEvent* Event) {
    using namespace autocomplete_panel;
    uFormulComponents::TRectangle::resizeEvent(Event);
    FCaption->setGeometry(CaptionMarginH, CaptionMarginV,
                          std::max(0, width() - 2 * CaptionMarginH - EditWidth),
                          std::max(0, height() - 2 * CaptionMarginV));
    FEditButton->setGeometry(width() - EditWidth, 0, EditWidth, height());
    // Each start restarts the interval, so a burst of row resizes ends in a single FitHeight.
    if (FComboBoxList && FComboBoxList->ResizeTimer()) FComboBoxList->ResizeTimer()->start();
}

// Selecting makes the panel deselect the other rows through this same method; with false it does
// not call the panel's ItemSelected, so there is no recursion.
void TAutoCompletePanelItem::SetSelected(bool Value) {
    FSelected = Value;
    if (Value && FComboBoxList) FComboBoxList->ItemSelected(this);
    SetSuggestionRowLook(Shape(), Value, FComboBoxList ? FComboBoxList->ItemIndexOf(this) : 0,
                         FComboBoxList ? FComboBoxList->Count() : 1);
    update();
}

void TAutoCompletePanelItem::enterEvent(QEnterEvent* Event) {
    uFormulComponents::TRectangle::enterEvent(Event);
    SetSelected(true);
}

void TAutoCompletePanelItem::leaveEvent(QEvent* Event) {
    uFormulComponents::TRectangle::leaveEvent(Event);
    // Clears this row only: one chosen meanwhile through SetItemIndex stays selected.
    SetSelected(false);
}

void TAutoCompletePanelItem::mouseReleaseEvent(QMouseEvent* Event) {
    // Another button, or a release after dragging off the row, chooses nothing.
    if (Event->button() != Qt::LeftButton || !rect().contains(Event->position().toPoint())) return;
    // The row has to be selected before accepting, so that the panel's ItemIndex points at it.
    if (!FSelected) SetSelected(true);
    if (TFormulControl* fc = FComboBoxList ? FComboBoxList->FormulControl() : nullptr)
        fc->AcceptAutoComplete(false);
}

void TAutoCompletePanelItem::EditClick() {
    TFormulControl* fc = FComboBoxList ? FComboBoxList->FormulControl() : nullptr;
    if (!fc) return;
    TFieldSymbol* symbol = fc->GetHistoryFieldSymbol();
    const QString text = Text();
    // Held while the modal dialog has the focus, and released on the normal path as well as when
    // an exception leaves the dialog.
    fc->FExitControlLock = true;
    try {
        THistoryFieldForm::ShowFormModal(fc->StronaFormularza(), symbol ? fc->CIFRecord().Symbol1 : QString(),
                                         text);
    } catch (...) {
        fc->FExitControlLock = false;
        throw;
    }
    fc->FExitControlLock = false;
    // This row goes with the panel: nothing of it is touched after.
    fc->CloseAutoCompletePanel();
    fc->SetFocus();
    fc->UpdateAutoComplete();
}

// ----- list -----

TAutoCompletePanel::TAutoCompletePanel(TFormulControl* FormulControl)
    : uFormulComponents::TRectangle(FormulControl ? FormulControl->StronaFormularza() : nullptr),
      FFormulControl(FormulControl), FResizeTimer(new uTimerInternal::TTimer(this)) {
    setObjectName(QStringLiteral("AutoCompletePanel"));
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(0xFF808080);
    FResizeTimer->setInterval(10);
    FResizeTimer->setSingleShot(true);
    QObject::connect(FResizeTimer, &QTimer::timeout, this, [this] { FitHeight(); });
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
}

TAutoCompletePanel::~TAutoCompletePanel() {
    FResizeTimer->stop();
    // Rows go first, while the list they leave is still there.
    while (!FItemList.empty())
        delete FItemList.back();
}

// Multiplies RowFontSize: at a zoom of 1.25 a page box gives 1.25 * 1.6 = 2, so 24 pixel text, and
// a sub-field gives 1.25, so 15. Without an editor the zoom counts as 1.
double TAutoCompletePanel::PanelScale() const {
    IControlInterface* e = FFormulControl ? FFormulControl->ControlInterface() : nullptr;
    const double zoom = e ? e->GetControlScale() : 1;
    return zoom * (FFormulControl && FFormulControl->SubField() ? 1.0 : 1.6);
}

void TAutoCompletePanel::Update(const QStringList& Texts) {
    // Each deleted row removes itself through ItemRemoved, so back() is a different row every time
    // round.
    while (!FItemList.empty())
        delete FItemList.back();
    raise();
    // Sets the panel's width from the box, which FitHeight below needs for wrapping the captions.
    UpdatePosition();
    // Made from the last text to the first, then turned round: row i shows text i, top to bottom.
    std::vector<TAutoCompletePanelItem*> rows;
    for (qsizetype i = Texts.size() - 1; i >= 0; --i) {
        auto* row = new TAutoCompletePanelItem(this, Texts[i]);
        // The list is drawn at the panel's scale (the box's, enlarged by 1.6 on a page): so is its text.
        row->SetFontSize(RowFontSize * PanelScale());
        rows.push_back(row);
    }
    std::reverse(rows.begin(), rows.end());
    FItemList = rows;
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    for (TAutoCompletePanelItem* r : FItemList)
        r->show();
    FitHeight();
}

void TAutoCompletePanel::UpdatePosition() {
    IControlInterface* e = FFormulControl ? FFormulControl->ControlInterface() : nullptr;
    QWidget* box = e ? e->GetControl() : nullptr;
    if (!box) return;
    // The box's coordinates are used unconverted, which requires the box and the panel to have the
    // same parent.
    move(box->x(), box->y() + box->height());
    resize(box->width(), height());
    raise();
}

// Stacks the rows inside a one pixel border: rows of 20 and 34 pixels start at 1 and 21, and the
// panel becomes 56 high. An empty list leaves a height of 2.
void TAutoCompletePanel::FitHeight() {
    FResizeTimer->stop();
    int y = 1;
    for (TAutoCompletePanelItem* r : FItemList) {
        // The row's width first: its caption wraps by it.
        r->resize(std::max(0, width() - 2), r->height());
        r->setGeometry(1, y, std::max(0, width() - 2), r->RowHeight());
        y += r->height();
    }
    resize(width(), y + 1);
    update();
    // Resizing visible rows runs their resizeEvent at once, which starts the timer again; without
    // this stop FitHeight would keep rescheduling itself.
    FResizeTimer->stop();
}

// ItemSelected leaves at most one row selected, so the first match is the answer; -1 means none.
int TAutoCompletePanel::ItemIndex() const {
    for (size_t i = 0; i < FItemList.size(); ++i)
        if (FItemList[i]->Selected()) return int(i);
    return -1;
}

int TAutoCompletePanel::ItemIndexOf(const TAutoCompletePanelItem* Item) const {
    const auto it = std::find(FItemList.begin(), FItemList.end(), Item);
    return it == FItemList.end() ? -1 : int(it - FItemList.begin());
}

// A value out of range is ignored, so -1 does not clear the selection.
void TAutoCompletePanel::SetItemIndex(int Value) {
    if (Value < 0 || Value >= Count()) return;
    FItemList[size_t(Value)]->SetSelected(true);
}

QString TAutoCompletePanel::GetValue(int Index) const {
    return Index >= 0 && Index < Count() ? FItemList[size_t(Index)]->Text() : QString();
}

void TAutoCompletePanel::ItemSelected(TAutoCompletePanelItem* Item) {
    for (TAutoCompletePanelItem* r : FItemList)
        if (r != Item && r->Selected()) r->SetSelected(false);
}

// Called from the row's destructor, so only the pointer is compared. A row that is not on the list
// yet is simply not found.
void TAutoCompletePanel::ItemRemoved(TAutoCompletePanelItem* Item) {
    std::erase(FItemList, Item);
}

void TAutoCompletePanel::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
}
