/*
 * Draws a row of chevron steps that share the control's width and lets the user pick one. The
 * control keeps the items in a list that each item joins in its constructor and leaves in its
 * destructor. Showing, hiding or resizing makes the control divide its width again and every shown
 * item lay itself out: height mode, outline, title font, then button. Pointer, enabled and
 * selection changes go through UpdateLook, which picks one look and repaints. A click selects the
 * item, deselects its siblings and then calls OnClick.
 */
#include "ui/controls/path_tab_control.h"
#include "base/child_of.h"

#include "ui/controls/icons_module.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace path_tab_control {

// How far each item after the first reaches left under its predecessor, which is also the depth of
// the pointed end, so a point exactly fills the shared strip.
constexpr double Overlap = 15;
constexpr TAlphaColor BorderGrey = 0xFFD3D3D3;

// The width of a label's text as its own layout lays it out (its lines at its width when it wraps).
double LabelTextWidth(const uComponents::TLabel* Label) {
    QTextLayout layout(Label->Text(), Label->font());
    QTextOption option;
    option.setWrapMode(Label->WordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double w = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(Label->WordWrap() ? std::max(1, Label->width()) : 1e6);
        w = std::max(w, line.naturalTextWidth());
    }
    layout.endLayout();
    return w;
}

} // namespace path_tab_control

TPathTabControl::TPathTabControl(QWidget* AOwner) : QWidget(AOwner) {}

TPathTabControl::~TPathTabControl() {
    // The items go first; each leaves the list as it goes.
    while (!FTabItems.empty())
        delete FTabItems.back();
}

TPathTabItem* TPathTabControl::Add() {
    auto* item = new TPathTabItem(this);
    // The constructor has already put the item into the list, so the count includes it and the
    // first item is labelled "1".
    item->SetLabel1Text(QString::number(FTabItems.size()));
    // The first item lies on top of the second, and so on.
    for (auto it = FTabItems.rbegin(); it != FTabItems.rend(); ++it)
        (*it)->raise();
    item->show();
    LayoutWidths();
    return item;
}

void TPathTabControl::LayoutWidths() {
    std::vector<TPathTabItem*> shown;
    // Tests the item's own hidden flag rather than its visibility, so the widths are also right
    // while the control or its window is not yet on screen.
    for (TPathTabItem* i : FTabItems)
        if (!i->isHidden()) shown.push_back(i);
    // Nothing shown: nothing to divide.
    if (shown.empty()) return;
    const double b = double(width()) / double(shown.size());
    // With a width of 300 and three shown items the share is 100: the items take 0 to 100, 85 to
    // 200 and 185 to 300. The right edge is rounded as a position and the width taken from the
    // difference, so rounding errors do not add up along the row.
    for (size_t k = 0; k < shown.size(); ++k) {
        const double left = k == 0 ? 0 : double(k) * b - path_tab_control::Overlap;
        const double w = k == 0 ? b : b + path_tab_control::Overlap;
        const int x = int(std::lround(left));
        shown[k]->setGeometry(x, 0, int(std::lround(left + w)) - x, height());
    }
    // A hidden control gets its resize events only when shown, and the former last item changed its shape.
    for (TPathTabItem* i : shown)
        i->Relayout();
}

void TPathTabControl::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutWidths();
}

TPathTabItem::TPathTabItem(TPathTabControl* Control)
    : QWidget(Control), FPathTabControl(Control), FRoot(new uiplatform::TPath(this)) {
    // Joins the list before anything else is built, because the shadow test below and the number
    // given by Add count this item too.
    FPathTabControl->FTabItems.push_back(this);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    FRoot->Fill()->SetColor(0xFFFFFFFF);
    FRoot->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FBackgroundPath = new uiplatform::TPath(FRoot);
    FBackgroundPath->SetAlign(uiplatform::TAlignLayout::Contents);
    FBackgroundPath->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FBackgroundPath->SetHitTest(false);
    FContentPath = new uiplatform::TPath(FRoot);
    FContentPath->SetAlign(uiplatform::TAlignLayout::Contents);
    FContentPath->Fill()->SetKind(uiplatform::TBrushKind::None);
    FContentPath->SetHitTest(false);
    // True from the second item on. The first has no predecessor pointing into it, so it gets no
    // white edge or shadow, and FShadowPath stays null; UpdateHeightMode uses that to tell whether
    // to leave room on the left.
    if (FPathTabControl->FTabItems.size() > 1) {
        FShadowPath = new uiplatform::TPath(FContentPath);
        FShadowPath->SetAlign(uiplatform::TAlignLayout::Left);
        FShadowPath->SetSize(path_tab_control::Overlap, 50);
        FShadowPath->Fill()->SetKind(uiplatform::TBrushKind::None);
        FShadowPath->Stroke()->SetColor(0xFFFFFFFF);
        FShadowPath->SetData(QPolygonF({QPointF(0, 0), QPointF(15, 25), QPointF(0, 50)}));
        FShadowEffect = new uComponents::TShadowEffect(this);
    }
    FImage = new uComponents::TImage(this);
    FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColorManager().SetObjectColor(FImage);
    FLayout = new QWidget(this);
    FLayout->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel1 = new uComponents::TLabel(FLayout);
    FLabel1->SetStyledFontSize(false);
    FLabel1->SetFontSize(13);
    FLabel1->SetTextAlign(Qt::AlignLeft);
    FLabel1->SetVertTextAlign(Qt::AlignBottom);
    ColorManager().SetObjectColor(FLabel1);
    FLabel2 = new uComponents::TLabel(FLayout);
    FLabel2->SetStyledFontSize(false);
    FLabel2->SetFontSize(15);
    FLabel2->SetBold(true);
    FLabel2->SetTextAlign(Qt::AlignLeft);
    FLabel2->SetWordWrap(true);
    FLabel2->OnTextChange = [this](QObject*) {
        FitTitleFont();
        PlaceButton();
    };
    UpdateLook();
}

TPathTabItem::~TPathTabItem() {
    // Leaves the list first, so a later layout of the siblings cannot reach a half-destroyed item.
    // The colour manager must also drop the four objects that may be registered with it before
    // they are destroyed.
    std::erase(FPathTabControl->FTabItems, this);
    TColorManager& m = ColorManager();
    m.UnregisterObject(FContentPath->Stroke());
    m.UnregisterObject(FBackgroundPath->Fill());
    m.UnregisterObject(FLabel1);
    m.UnregisterObject(FImage);
}

void TPathTabItem::setVisible(bool Visible) {
    QWidget::setVisible(Visible);
    // A hidden item gives its share to the others.
    FPathTabControl->LayoutWidths();
}

void TPathTabItem::SetIsSelected(bool Value) {
    if (Value == FIsSelected) return;
    FIsSelected = Value;
    // Only selecting touches the siblings; their calls pass false and so do not loop again.
    // Deselecting the selected item leaves the row with none selected. OnClick is not called from
    // here.
    if (Value)
        for (TPathTabItem* i : FPathTabControl->TabItems())
            if (i != this) i->SetIsSelected(false);
    UpdateLook();
}

void TPathTabItem::SetLabel1Text(const QString& Value) {
    FLabel1->SetText(Value);
    PlaceButton();
}

void TPathTabItem::SetLabel2Text(const QString& Value) {
    FLabel2->SetText(Value);
    FitTitleFont();
    PlaceButton();
}

// Adds or removes the drop-down button; asking for the state already in place does nothing.
// Removal makes the layout transparent to the pointer again, so the item itself takes every press
// there.
void TPathTabItem::SetRodzajRozliczeniaButton(bool Value) {
    if (Value == RodzajRozliczeniaButton()) return;
    if (Value) {
        FRodzajRozliczenia = new TFlatButtonMenu(FLayout, KitIcons().FaDropDown32);
        uiplatform::SetWidgetAlign(FRodzajRozliczenia, uiplatform::TWidgetAlign::None);
        FRodzajRozliczenia->resize(16, 16);
        FRodzajRozliczenia->OnClick = [this](QObject*) { ShowRodzajRozliczeniaMenu(); };
        // The layout lets the pointer through; the button takes it.
        FLayout->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // The labels must stay transparent now that the layout is not, so that a press on the text
        // goes on to the item and still counts as a click on the step.
        for (QWidget* l : {static_cast<QWidget*>(FLabel1), static_cast<QWidget*>(FLabel2)})
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        FRodzajRozliczenia->show();
    } else {
        delete std::exchange(FRodzajRozliczenia, nullptr);
        FLayout->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    PlaceLabels();
}

// Rebuilds the menu at each opening, so the texts, enabled states and check marks match the main
// window's commands at that moment. Without a main window or its command the menu has no entries.
void TPathTabItem::ShowRodzajRozliczeniaMenu() {
    if (!FRodzajRozliczenia) return;
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(this);
    if (!FPopupMenu) FPopupMenu = new uiplatform::TPopupMenu(FRodzajRozliczenia);
    QMenu* menu = FPopupMenu->Menu();
    for (QAction* a : menu->actions())
        delete a;
    menu->clear();
    auto* source =
        main ? ChildOf<uComponents::TMenuItem>(main, QStringLiteral("miZmienRozliczenie")) : nullptr;
    if (source)
        for (uComponents::TMenuItem* s : source->Items()) {
            auto* copy = new uComponents::TMenuItem(menu);
            copy->SetText(s->Text());
            copy->SetEnabled(s->isEnabled());
            copy->SetIsChecked(s->IsChecked());
            // The copy only forwards the click to the original command. The guarded pointer turns
            // null if that command is destroyed first, and the click then does nothing.
            QPointer<uComponents::TMenuItem> target = s;
            QObject::connect(copy, &QAction::triggered, copy, [target] {
                if (target) target->Click();
            });
            menu->addAction(copy);
        }
    const QPoint at = FRodzajRozliczenia->mapToGlobal(QPoint(0, FRodzajRozliczenia->height()));
    FPopupMenu->Popup(at.x(), at.y());
}

void TPathTabItem::Click() {
    // Taking the focus for a moment commits the editor that had it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::MouseFocusReason);
    setFocusPolicy(Qt::NoFocus);
    // Selected before OnClick runs, so the handler already finds this item as the selected one.
    // Clicking the selected step again changes no selection but still calls OnClick.
    SetIsSelected(true);
    if (OnClick) OnClick(this);
}

// The order of the tests is the priority: disabled wins over selected, and selected over the
// pointer. A disabled item keeps its selected flag and shows it again once enabled.
void TPathTabItem::UpdateLook() {
    if (!isEnabled()) {
        FLastLook = TPathTabLook::Disabled;
        SetDisabledStyle();
    } else if (FIsSelected) {
        FLastLook = TPathTabLook::Selected;
        SetSelectedStyle();
    } else if (FMouseOver) {
        FLastLook = TPathTabLook::MouseOver;
        SetMouseOverStyle();
    } else {
        FLastLook = TPathTabLook::Normal;
        SetNormalStyle();
    }
    update();
}

// For each part the accent flag decides: when true the colour manager colours the object and the
// colour argument is ignored, which is why callers pass 0 there; when false the given colour is
// applied.
void TPathTabItem::ApplyLook(float BackgroundOpacity, TAlphaColor Background, bool BackgroundAccent,
                             TAlphaColor Border, bool BorderAccent, TAlphaColor Parts, bool PartsAccent) {
    TColorManager& m = ColorManager();
    const auto set = [&m](QObject* O, TAlphaColor C, bool Accent) {
        if (Accent)
            m.SetObjectColor(O);
        else {
            // The object may still be registered from an earlier accent look, so it is taken out
            // of the manager before it gets its fixed colour.
            m.UnregisterObject(O);
            TColorManager::ApplyObjectColor(O, C);
        }
    };
    FBackgroundPath->SetOpacity(BackgroundOpacity);
    set(FBackgroundPath->Fill(), Background, BackgroundAccent);
    set(FContentPath->Stroke(), Border, BorderAccent);
    set(FImage, Parts, PartsAccent);
    set(FLabel1, Parts, PartsAccent);
    FImage->update();
    FLabel1->update();
}

void TPathTabItem::SetNormalStyle() {
    ApplyLook(1, 0xFFFFFFFF, false, path_tab_control::BorderGrey, false, 0, true);
}

void TPathTabItem::SetMouseOverStyle() {
    SetSelectedStyle();
}

void TPathTabItem::SetSelectedStyle() {
    // The accent colour at a tenth of its strength over the white root gives a light tint, while
    // border, icon and upper label take it in full.
    ApplyLook(0.1f, 0, true, 0, true, 0, true);
}

void TPathTabItem::SetDisabledStyle() {
    ApplyLook(1, 0xFFECF0F1, false, path_tab_control::BorderGrey, false, 0xFF808080, false);
}

// The last item in the list is a plain rectangle, the others end in a point. At 115 by 50 the
// point runs from (100, 0) over (115, 25) to (100, 50). The three paths and the mask must share
// this outline, or painting and pointer area would differ.
void TPathTabItem::BuildOutline() {
    const double w = width(), h = height();
    QPolygonF outline;
    const bool last = !FPathTabControl->TabItems().empty() && FPathTabControl->TabItems().back() == this;
    if (last)
        outline << QPointF(0, 0) << QPointF(w, 0) << QPointF(w, h) << QPointF(0, h) << QPointF(0, 0);
    else
        outline << QPointF(0, 0) << QPointF(w - path_tab_control::Overlap, 0) << QPointF(w, h / 2)
                << QPointF(w - path_tab_control::Overlap, h) << QPointF(0, h) << QPointF(0, 0);
    FRoot->SetData(outline);
    FContentPath->SetData(outline);
    FBackgroundPath->SetData(outline);
    // The pointer reaches the next item beside the point.
    setMask(QRegion(outline.toPolygon()));
}

// Up to a height of 35 the item is compact: no upper label, a smaller icon and the title over the
// full height. It sets the layout's size and the title's right margin, which the title measuring
// reads, so it must run before FitTitleFont.
void TPathTabItem::UpdateHeightMode() {
    FCompact = height() <= 35;
    FLabel1->setVisible(!FCompact);
    const double lead = FShadowPath ? path_tab_control::Overlap : 0;
    if (!FCompact) {
        FImage->setGeometry(int(lead + 15), 0, 32, height());
        FTitleAlign = TTitleAlign::Top;
        FLabel2->SetVertTextAlign(Qt::AlignTop);
        FTitleRightMargin = 0;
    } else {
        FImage->setGeometry(int(lead + 5), 3, 20, std::max(0, height() - 6));
        FTitleAlign = TTitleAlign::Client;
        FLabel2->SetVertTextAlign(Qt::AlignVCenter);
        FTitleRightMargin = FRodzajRozliczenia ? 20 : 0;
    }
    // QRect's right() is the last column inside, hence the 1. In a tall second item the icon
    // starts at 15 + 15 = 30 and is 32 wide, so the layout starts at 62 + 10 = 72.
    const int left = FImage->geometry().right() + 1 + (FCompact ? 5 : 10);
    FLayout->setGeometry(left, 0, std::max(0, width() - left - 10), height());
}

double TPathTabItem::TitleTextHeight() const {
    const double w = std::max(1.0, FLayout->width() - FTitleRightMargin);
    const QFontMetricsF fm(FLabel2->font());
    return std::ceil(fm.boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, FLabel2->Text()).height());
}

void TPathTabItem::FitTitleFont() {
    const TTitleAlign remembered = FCompact ? TTitleAlign::Client : TTitleAlign::Top;
    const double rows = FCompact ? 1 : 2;
    const double h = height();
    FLabel2->SetFontSize(15);
    for (;;) {
        const double before = FLabel2->FontSize();
        if (!(h / rows < TitleTextHeight() && before > 10)) break;
        FLabel2->SetFontSize(before - 0.5);
        // Ends the loop if the label did not take the smaller size, which would otherwise repeat
        // forever.
        if (FLabel2->FontSize() == before) break;
    }
    // A title too tall even at the smallest size is aligned to the bottom, so its last line stays
    // in view and the excess runs upward.
    FTitleAlign = h / rows >= TitleTextHeight() ? remembered : TTitleAlign::Bottom;
    PlaceLabels();
}

void TPathTabItem::PlaceLabels() {
    const int lw = FLayout->width(), lh = FLayout->height();
    if (!FCompact) FLabel1->setGeometry(0, 0, lw, lh / 2);
    const int w = std::max(0, int(lw - FTitleRightMargin));
    const int th = int(TitleTextHeight());
    switch (FTitleAlign) {
    case TTitleAlign::Top:
        FLabel2->setGeometry(0, FCompact ? 0 : lh / 2, w, th);
        break;
    case TTitleAlign::Client:
        FLabel2->setGeometry(0, 0, w, lh);
        break;
    case TTitleAlign::Bottom:
        FLabel2->setGeometry(0, lh - th, w, th);
        break;
    }
    PlaceButton();
}

// Puts the button 4 behind the text of the upper label, level with its bottom, or behind the title
// at mid-height when that label is hidden. A 16 high button beside a 25 high upper label gets top
// 9.
void TPathTabItem::PlaceButton() {
    if (!FRodzajRozliczenia) return;
    const int bh = FRodzajRozliczenia->height();
    const bool one = !FLabel1->isHidden();
    uComponents::TLabel* ref = one ? FLabel1 : FLabel2;
    const int top = one ? FLabel1->y() + FLabel1->height() - bh : FLabel2->y() + (FLabel2->height() - bh) / 2;
    const int left = int(std::lround(path_tab_control::LabelTextWidth(ref) + 4));
    FRodzajRozliczenia->move(left, top);
    FRodzajRozliczenia->raise();
}

void TPathTabItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    uiplatform::PaintShapeTree(p, FRoot);
    if (FShadowPath && FShadowEffect && FShadowEffect->Enabled()) {
        // The white edge casts its shadow onto this item.
        const QPainterPath edge =
            FShadowPath->PathIn(QRectF(FShadowPath->Position(), FShadowPath->BoundsRect().size()));
        // Three one-pixel lines, each one further right, with opacities 40, 20 and 13 imitate a
        // soft shadow.
        for (int i = 1; i <= 3; ++i) {
            p.setPen(QPen(QColor(0, 0, 0, 40 / i), 1));
            p.drawPath(edge.translated(i, 0));
        }
    }
}

void TPathTabItem::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Relayout();
}

// Order matters: the height mode sizes the layout and picks the rows, and only then can the title
// be measured and the button placed behind the text.
void TPathTabItem::Relayout() {
    FRoot->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
    FRoot->Realign();
    UpdateHeightMode();
    BuildOutline();
    FitTitleFont();
    PlaceButton();
}

void TPathTabItem::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    FMouseOver = true;
    UpdateLook();
}

void TPathTabItem::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    FMouseOver = false;
    UpdateLook();
}

void TPathTabItem::mousePressEvent(QMouseEvent* Event) {
    // Pressing another button while the left one is held clears the flag, so the later left
    // release is no click.
    FPressed = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TPathTabItem::mouseReleaseEvent(QMouseEvent* Event) {
    // A click needs press and release of the left button on this item; dragging out before letting
    // go cancels it. The flag is cleared before Click, so a handler that starts further events
    // finds no press pending.
    const bool click =
        FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    Event->accept();
    if (click) Click();
}

void TPathTabItem::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) UpdateLook();
}
