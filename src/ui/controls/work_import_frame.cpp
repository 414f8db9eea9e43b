/*
 * Draws a faint veil over its owner and keeps a fixed 400 by 100 box centred on it. The
 * constructor builds the box and starts watching the owner; an owner resize reaches eventFilter,
 * which changes this widget's geometry, and the resulting resizeEvent centres the box and aligns
 * its children again.
 */
#include "ui/controls/work_import_frame.h"

#include <QEvent>
#include <QPainter>

TWorkImportFrame::TWorkImportFrame(QWidget* AOwner) : QWidget(AOwner), FBox(new TShapeWidget(this)) {
    FBox->resize(400, 100);
    FBox->Shape()->Fill()->SetColor(0xFFFFFFFF);
    FBox->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FBox->setGraphicsEffect(new uComponents::TShadowEffect(FBox));
    FTitle = new uComponents::TLabel(FBox);
    FTitle->SetStyledFontSize(false);
    QFont italic = FTitle->font();
    italic.setItalic(true);
    FTitle->setFont(italic);
    FTitle->SetAutoSize(true);
    FTitle->SetText(QStringLiteral("Import danych"));
    uiplatform::SetWidgetAlign(FTitle, uiplatform::TWidgetAlign::Top, QMarginsF(10, 10, 10, 10));
    FFileTitle = new uComponents::TLabel(FBox);
    FFileTitle->SetAutoSize(true);
    // The label sizes itself to its text, so a new height means the children of the box have to be
    // aligned again.
    FFileTitle->OnResize = [this](uComponents::TLabel*) { uiplatform::AlignChildWidgets(FBox); };
    uiplatform::SetWidgetAlign(FFileTitle, uiplatform::TWidgetAlign::Top, QMarginsF(10, 10, 10, 0));
    FProgressBar = new TFlatProgressBar(FBox);
    FProgressBar->resize(FProgressBar->width(), 5);
    uiplatform::SetWidgetAlign(FProgressBar, uiplatform::TWidgetAlign::Bottom, QMarginsF(10, 0, 10, 20));
    uiplatform::AlignChildWidgets(FBox);
    // Qt does not resize a child along with its parent, hence the event filter. Without an owner
    // the size is left to the caller.
    if (AOwner) {
        AOwner->installEventFilter(this);
        setGeometry(AOwner->rect());
    }
}

void TWorkImportFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(0.1);
    p.fillRect(rect(), Qt::black);
}

void TWorkImportFrame::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FBox->move((width() - FBox->width()) / 2, (height() - FBox->height()) / 2);
    uiplatform::AlignChildWidgets(FBox);
}

bool TWorkImportFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parent() && Event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(Watched, Event);
}
