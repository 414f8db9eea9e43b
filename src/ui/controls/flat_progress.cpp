/*
 * Kit shapes are hosted in Qt widgets here and fitted to a value or to content. The base widget
 * stretches its root shape over itself on each resize, then aligns inner shapes and child widgets.
 * The progress bar turns value and maximum into the width of an inner shape, while the icon
 * caption works the other way and sizes the widget from its label and icons.
 */
#include "ui/controls/flat_progress.h"

#include <QPainter>

TShapeWidget::TShapeWidget(QWidget* AOwner)
    : QWidget(AOwner), FShape(new uiplatform::TSidesRectangle(this)) {}

void TShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    uiplatform::PaintShapeTree(p, FShape);
}

void TShapeWidget::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FShape->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
    FShape->Realign();
    uiplatform::AlignChildWidgets(this, FShape->Padding());
}

TFlatProgressBar::TFlatProgressBar(QWidget* AOwner) : TShapeWidget(AOwner) {
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FProgress = new uiplatform::TRectangle(Shape());
    FProgress->SetAlign(uiplatform::TAlignLayout::Left);
    FProgress->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FProgress->SetSize(0, 0);
    ColorManager().SetObjectColor(FProgress->Fill());
}

TFlatProgressBar::~TFlatProgressBar() {
    // The destructor body runs before the base class goes, so the fill can still be reached to
    // take it off the colour manager.
    ColorManager().UnregisterObject(FProgress->Fill());
}

void TFlatProgressBar::SetMax(float Value) {
    FMax = Value;
    UpdateBar();
}

void TFlatProgressBar::SetValue(float Value) {
    FValue = Value;
    UpdateBar();
}

void TFlatProgressBar::UpdateBar() {
    double w = 0;
    // A zero maximum or value gives an empty bar and avoids the division. At width 200 and maximum
    // 50, value 10 gives 40 pixels, and value 80 is capped at 200.
    if (FMax != 0 && FValue != 0) w = std::min(double(width()), double(width()) * FValue / FMax);
    FProgress->SetSize(w, FProgress->Height());
    Shape()->Realign();
    update();
}

TLabelIcon::TLabelIcon(QWidget* AOwner) : TShapeWidget(AOwner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FLabel = new uComponents::TLabel(this);
    uiplatform::SetWidgetAlign(FLabel, uiplatform::TWidgetAlign::Left, QMarginsF(5, 0, 0, 0));
    FLabel->SetStyledFontSize(false);
    FLabel->SetWordWrap(false);
    FLabel->SetVertTextAlign(Qt::AlignVCenter);
    FLabel->SetAutoSize(true);
    FLabel->OnResize = [this](uComponents::TLabel*) { UpdateWidth(); };
}

uComponents::TImage* TLabelIcon::AddIcon() {
    auto* icon = new uComponents::TImage(this);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->resize(16, height());
    uiplatform::SetWidgetAlign(icon, uiplatform::TWidgetAlign::MostLeft);
    // Takes the colour last given to FaColorImages, so icons added later match the earlier ones.
    icon->SetFAColor(FFaColor);
    icon->show();
    FIconList.push_back(icon);
    return icon;
}

void TLabelIcon::FaColorImages(TAlphaColor Color) {
    FFaColor = Color;
    for (uComponents::TImage* i : FIconList)
        ColorManager().SetObjectColor(i, Color);
}

void TLabelIcon::SetSymetric(bool Value) {
    if (Value == FSymetric) return;
    FSymetric = Value;
    UpdateWidth();
}

// The label's left margin is counted twice to leave the same gap on its right. A symmetric caption
// also counts the icons twice, which keeps the text centred: a 60-pixel label with two 16-pixel
// icons and no padding gives 60 + 10 + 64 = 134, or 102 when not symmetric.
void TLabelIcon::UpdateWidth() {
    double icons = 0;
    for (uComponents::TImage* i : FIconList)
        icons += i->width();
    const QMarginsF pad = Shape()->Padding();
    const double w = FLabel->width() + 2 * uiplatform::WidgetMargins(FLabel).left() +
                     (FSymetric ? 2 : 1) * icons + pad.left() + pad.right();
    resize(int(std::ceil(w)), height());
    uiplatform::AlignChildWidgets(this, pad);
}

void TLabelIcon::resizeEvent(QResizeEvent* Event) {
    TShapeWidget::resizeEvent(Event);
}
