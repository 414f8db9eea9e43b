/*
 * Builds the suggestion rows, keeps at most one of them selected and sizes the list to fit them.
 * Rows enter the panel's list when constructed and leave it when destroyed, so the list follows
 * the order of creation. Fitting a row's text starts a short timer, and its tick adds up the row
 * heights for the panel. A click goes from the row to the bound control, which does the accepting.
 */
#include "assistant/ui/asystent_help_autocomplete.h"

#include "assistant/ui/asystent_controls.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/kit_shapes.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace uAsystentControls {

namespace asystent_help_autocomplete {
constexpr int CaptionMargin = 5;
}

// ----- suggestion row -----

TAutoCompletePanelItem::TAutoCompletePanelItem(TAutoCompletePanel* ComboBoxList)
    : uFormulComponents::TRectangle(ComboBoxList), FComboBoxList(ComboBoxList) {
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(0xFF808080);
    Shape()->SetSides(0);
    uiplatform::SetWidgetAlign(this, uiplatform::TWidgetAlign::Top);
    FCaption = new QLabel(this);
    FCaption->setTextFormat(Qt::PlainText);
    FCaption->setWordWrap(true);
    // The label lets the mouse through, so hovering and clicking reach the row beneath it.
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCaption->setStyleSheet(QStringLiteral("background: transparent;"));
    QFont f = FCaption->font();
    // The list shows a tenth larger than the rows' font size 13.
    f.setPixelSize(int(std::lround(13 * TAutoCompletePanel::ListScale)));
    FCaption->setFont(f);
    if (FComboBoxList) FComboBoxList->FItemList.push_back(this);
}

TAutoCompletePanelItem::~TAutoCompletePanelItem() {
    // The panel's delete loops rely on this: they take the last row until the list is empty, and a
    // row that stayed listed would be deleted twice.
    if (FComboBoxList) std::erase(FComboBoxList->FItemList, this);
}

QString TAutoCompletePanelItem::Text() const {
    return FCaption->text();
}

void TAutoCompletePanelItem::SetText(const QString& Value) {
    FCaption->setText(Value);
    FitToCaption();
}

// Wraps the text to the row's width and derives the height from it. A row 200 wide leaves 190 for
// the text; text 18 high gives a row of 5 + 18 + 5 = 28.
void TAutoCompletePanelItem::FitToCaption() {
    const int m = asystent_help_autocomplete::CaptionMargin;
    const int w = std::max(1, width() - 2 * m);
    const int h = FCaption->hasHeightForWidth() ? FCaption->heightForWidth(w) : FCaption->sizeHint().height();
    FCaption->setGeometry(m, m, w, std::max(0, h));
    const int rowHeight = m + std::max(0, h) + m;
    // The resize comes back here through resizeEvent; the second pass finds the height already
    // right, which ends the recursion.
    if (height() != rowHeight) resize(width(), rowHeight);
    if (FComboBoxList) FComboBoxList->ResizeTimer()->start();
}

void TAutoCompletePanelItem::resizeEvent(QResizeEvent* Event) {
    uFormulComponents::TRectangle::resizeEvent(Event);
    FitToCaption();
}

void TAutoCompletePanelItem::SetSelected(bool Value) {
    if (Value == FSelected) return;
    FSelected = Value;
    // FSelected is already set here, and the panel clears the other rows with SetSelected(false),
    // which does not call ItemSelected again.
    if (Value && FComboBoxList) FComboBoxList->ItemSelected(this);
    SetSuggestionRowLook(Shape(), Value, FComboBoxList ? FComboBoxList->IndexOf(this) : 0,
                         FComboBoxList ? FComboBoxList->Count() : 1);
    update();
}

void TAutoCompletePanelItem::enterEvent(QEnterEvent* Event) {
    uFormulComponents::TRectangle::enterEvent(Event);
    SetSelected(true);
}

void TAutoCompletePanelItem::leaveEvent(QEvent* Event) {
    uFormulComponents::TRectangle::leaveEvent(Event);
    // Once the pointer has left, no row is selected and ItemIndex gives -1 until another is
    // chosen.
    SetSelected(false);
}

void TAutoCompletePanelItem::Click() {
    uFormulComponents::TRectangle::Click();
    // A click can come without the pointer entering first; the row must be marked before the
    // control accepts.
    if (!FSelected) SetSelected(true);
    // Accepted without closing: the list is only hidden.
    if (TAsystentControl* c = FComboBoxList ? FComboBoxList->AsystentControl() : nullptr)
        c->AutoCompleteAccept(false);
}

// ----- suggestion list -----

TAutoCompletePanel::TAutoCompletePanel(TAsystentControl* AsystentControl)
    : uFormulComponents::TRectangle(AsystentControl && AsystentControl->Control()
                                        ? AsystentControl->Control()->parentWidget()
                                        : nullptr),
      FAsystentControl(AsystentControl), FResizeTimer(new uTimerInternal::TTimer(this)) {
    setVisible(false);
    // Taking no focus leaves the keyboard with the edit while the list is shown.
    setFocusPolicy(Qt::NoFocus);
    Shape()->SetPadding(QMarginsF(1, 1, 1, 1));
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(0xFF808080);
    FResizeTimer->setInterval(10);
    QObject::connect(FResizeTimer, &QTimer::timeout, this, [this] { ResizeTimerTick(); });
}

TAutoCompletePanel::~TAutoCompletePanel() {
    FResizeTimer->stop();
    // Rows must go while FItemList still exists. Left to the QWidget destructor as children, they
    // would be destroyed after the members and erase themselves from a dead vector.
    while (!FItemList.empty())
        delete FItemList.back();
}

void TAutoCompletePanel::Update(const QStringList& StringList) {
    while (!FItemList.empty())
        delete FItemList.back();
    raise();
    // The panel takes the control's width first, because the rows below derive theirs from it.
    UpdatePosition();
    // Row i holds text i, the first at the top.
    for (const QString& text : StringList) {
        auto* row = new TAutoCompletePanelItem(this);
        // Two pixels are the left and right padding of 1. The width is set before the text so that
        // wrapping is measured correctly: a panel of 200 gives a row of 198.
        row->resize(std::max(0, width() - 2), row->height());
        row->SetText(text);
        row->show();
    }
    uiplatform::AlignChildWidgets(this, Shape()->Padding());
}

// The control's coordinates can be used as they are because the panel has the same parent. The
// height is kept, as ResizeTimerTick sets it.
void TAutoCompletePanel::UpdatePosition() {
    QWidget* control = FAsystentControl ? FAsystentControl->Control() : nullptr;
    if (!control) return;
    // Right under the control and exactly as wide.
    move(control->x(), control->y() + control->height());
    resize(control->width(), height());
}

void TAutoCompletePanel::ResizeTimerTick() {
    // Stopping first makes each start good for one tick, so a burst of row changes ends in one
    // layout. Three rows of 28 give 84, plus 2 of padding, so 86.
    FResizeTimer->stop();
    int h = 0;
    for (TAutoCompletePanelItem* r : FItemList)
        h += r->height();
    const QMarginsF p = Shape()->Padding();
    resize(width(), h + int(p.top() + p.bottom()));
    uiplatform::AlignChildWidgets(this, p);
    update();
}

int TAutoCompletePanel::ItemIndex() const {
    for (size_t i = 0; i < FItemList.size(); ++i)
        if (FItemList[i]->Selected()) return int(i);
    return -1;
}

void TAutoCompletePanel::SetItemIndex(int Value) {
    // An index out of range is ignored and leaves the selection as it was, so -1 does not clear
    // it.
    if (Value < 0 || Value >= Count()) return;
    FItemList[size_t(Value)]->SetSelected(true);
}

// Gives an empty string for an index out of range, so the -1 of ItemIndex can be passed straight
// in.
QString TAutoCompletePanel::GetValue(int Index) const {
    return Index >= 0 && Index < Count() ? FItemList[size_t(Index)]->Text() : QString();
}

int TAutoCompletePanel::IndexOf(const TAutoCompletePanelItem* Item) const {
    const auto it = std::find(FItemList.begin(), FItemList.end(), Item);
    return it == FItemList.end() ? -1 : int(it - FItemList.begin());
}

void TAutoCompletePanel::ItemSelected(TAutoCompletePanelItem* Item) {
    for (TAutoCompletePanelItem* r : FItemList)
        if (r != Item && r->Selected()) r->SetSelected(false);
}

void TAutoCompletePanel::mousePressEvent(QMouseEvent* Event) {
    // The control keeps its focus and its editing.
    Event->accept();
}

} // namespace uAsystentControls
