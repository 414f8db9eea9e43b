/*
 * Grows a dark overlay with a picture from a control's place to the full size of its parent, then
 * keeps it at that size. StartGrowing records the source and target rectangles and starts the
 * animation, whose steps all go through AnimationStep; the last step sets FGrown, takes the focus
 * and raises OnShow. Buttons and wheel end in the NextPage and PrevPage of the derived class. Esc
 * and a click on the dark area end in Release, and the destructor raises OnClose.
 */
#include "ui/formview/growing_overlay.h"
#include "base/child_of.h"

#include "ui/controls/icons_module.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace growing_overlay {

// A button inside the picture: no chrome, its icon 32 wide at the picture's outer edge, half opaque until
// the pointer is over it.
uComponents::TSpeedButton* PageButton(QWidget* Picture, TFABitmap* Icon, uiplatform::TWidgetAlign Side) {
    auto* b = new uComponents::TSpeedButton(Picture);
    b->SetStyleLookup(QStringLiteral("SpeedButtonNoVisible"));
    b->setFocusPolicy(Qt::NoFocus);
    auto* opacity = new QGraphicsOpacityEffect(b);
    opacity->setOpacity(0.5);
    b->setGraphicsEffect(opacity);
    auto* image = new uComponents::TImage(b);
    // The icon lets the mouse through, so the click and the hover reach the button beneath it.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->SetFABitmap(Icon);
    ColorManager().SetObjectColor(image);
    image->resize(32, 32);
    uiplatform::SetWidgetAlign(image, Side);
    struct THover : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* W, QEvent* E) override {
            // The filter is created as a child of the effect, so its parent is the effect to
            // change and it cannot outlive it.
            auto* effect = static_cast<QGraphicsOpacityEffect*>(parent());
            if (E->type() == QEvent::Enter)
                effect->setOpacity(1);
            else if (E->type() == QEvent::Leave)
                effect->setOpacity(0.5);
            else if (E->type() == QEvent::Resize)
                uiplatform::AlignChildWidgets(static_cast<QWidget*>(W));
            // The event is only observed; the button still handles it.
            return false;
        }
    };
    b->installEventFilter(new THover(opacity));
    return b;
}

} // namespace growing_overlay

TGrowingOverlay::TGrowingOverlay(QWidget* AOwner)
    : QWidget(AOwner), FAnimatedFloat(new TAnimatedFloat(this)), FBackground(new TShapeWidget(this)),
      FPreview(new TOverlayPicture(this)) {
    // Clicks on the dark shape fall through to the overlay, whose mouse handlers close it. The
    // shape is created before the picture and so lies below it.
    FBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    FBackground->Shape()->Fill()->SetColor(0xFF000000);
    FBackground->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FBackground->Shape()->SetOpacity(0.7f);
    FBackground->hide();
    FPreview->hide();
    FPrev = growing_overlay::PageButton(FPreview, KitIcons().FaPrevious32, uiplatform::TWidgetAlign::Left);
    FNext = growing_overlay::PageButton(FPreview, KitIcons().FaNext32, uiplatform::TWidgetAlign::Right);
    FPrev->OnClick = [this](QObject*) { PrevPage(); };
    FNext->OnClick = [this](QObject*) { NextPage(); };
    FAnimatedFloat->AnimatedFloatType = aftTangensH;
    FAnimatedFloat->Time = 500;
    FAnimatedFloat->StartValue = 0;
    FAnimatedFloat->StopValue = 100;
    FAnimatedFloat->AnimatedFloatEvent = [this](QObject*, double, double Procent, double) {
        AnimationStep(Procent);
    };
    setFocusPolicy(Qt::NoFocus);
}

TGrowingOverlay::~TGrowingOverlay() {
    // Stopped first, so that no step can call into an overlay that is being destroyed. The derived
    // part is already gone when OnClose runs, so its handler may use the sender only as a
    // TGrowingOverlay.
    FAnimatedFloat->Stop();
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    if (OnClose) OnClose(this);
}

void TGrowingOverlay::Release() {
    if (FReleased) return;
    // Deferred deletion lets the mouse or key handler that called this finish on a live object.
    FReleased = true;
    deleteLater();
}

void TGrowingOverlay::StartGrowing(QWidget* Control) {
    FAnimatedFloat->Stop();
    QWidget* parent = parentWidget();
    // The control may sit at any depth, so its corner goes through screen coordinates into the
    // parent's. Without a control the overlay starts as an empty rectangle at the parent's corner.
    const QPoint at =
        Control && parent ? parent->mapFromGlobal(Control->mapToGlobal(QPoint(0, 0))) : QPoint(0, 0);
    const QSize size = Control ? Control->size() : QSize(0, 0);
    setGeometry(QRect(at, size));
    FSourceRect = QRectF(QPointF(at), QSizeF(size));
    FDestRect = parent ? QRectF(QPointF(0, 0), QSizeF(parent->size())) : QRectF();
    show();
    raise();
    FAnimatedFloat->StartValue = 0;
    FAnimatedFloat->StopValue = 100;
    FAnimatedFloat->Start();
}

void TGrowingOverlay::AnimationStep(double Procent) {
    const double dw = FDestRect.width(), dh = FDestRect.height();
    // The size grows from zero to the target while the corner slides from the source to 0. With a
    // target 800 wide and a source left of 200, 25 percent gives a width of 200 and a left of 150.
    // The checks for zero avoid dividing by an empty target.
    const double w = Procent * dw / 100, h = Procent * dh / 100;
    const double left = dw > 0 ? FSourceRect.left() * (1 - w / dw) : 0;
    const double top = dh > 0 ? FSourceRect.top() * (1 - h / dh) : 0;
    setGeometry(QRectF(left, top, w, h).toRect());
    FBackground->show();
    FPreview->show();
    // Less than one pixel short in both directions counts as grown, so rounding cannot keep the
    // end from being reached.
    if (dw - w < 1 && dh - h < 1) {
        // Grown: the overlay follows its parent from now on.
        if (QWidget* p = parentWidget()) {
            setGeometry(p->rect());
            p->installEventFilter(this);
        }
        FAnimatedFloat->Stop();
        FGrown = true;
        DoGrown();
        // Focus is accepted only from here on, so Esc closes the overlay once it has grown.
        setFocusPolicy(Qt::StrongFocus);
        setFocus(Qt::OtherFocusReason);
        if (OnShow) OnShow(this);
    }
}

void TGrowingOverlay::mousePressEvent(QMouseEvent* Event) {
    FPressed = Event->button() == Qt::LeftButton;
    Event->accept();
}

void TGrowingOverlay::mouseReleaseEvent(QMouseEvent* Event) {
    // The press must have begun on the overlay too; a release alone does not close it.
    const bool click = FPressed && Event->button() == Qt::LeftButton;
    FPressed = false;
    Event->accept();
    // A click on the dark area, outside the overlay's controls.
    if (click) Release();
}

void TGrowingOverlay::wheelEvent(QWheelEvent* Event) {
    if (Event->angleDelta().y() <= 0)
        NextPage();
    else
        PrevPage();
    Event->accept();
}

void TGrowingOverlay::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        Release();
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TGrowingOverlay::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // Only the dark shape is fitted here; this class sets no geometry for the picture.
    FBackground->setGeometry(rect());
}

bool TGrowingOverlay::eventFilter(QObject* Watched, QEvent* Event) {
    // While the overlay is still growing, AnimationStep alone decides its geometry.
    if (Watched == parentWidget() && Event->type() == QEvent::Resize && FGrown)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(Watched, Event);
}

TOverlayPicture::TOverlayPicture(QWidget* Parent) : QWidget(Parent) {}

void TOverlayPicture::SetBitmap(const QImage& Value) {
    FBitmap = Value;
    update();
}

void TOverlayPicture::paintEvent(QPaintEvent*) {
    if (FBitmap.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched to the widget, so its proportions hold only if the widget has them.
    p.drawImage(QRectF(rect()).adjusted(1, 1, -1, -1), FBitmap);
}

void TOverlayPicture::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // Each button half as wide as the picture.
    const int half = width() / 2;
    for (QObject* o : children())
        if (auto* b = dynamic_cast<uComponents::TSpeedButton*>(o)) {
            // The side is read from the alignment PageButton gave the icon. At a width of 101 each
            // half is 50 and the right button starts at 51.
            const bool right =
                uiplatform::WidgetAlign(ChildOf<uComponents::TImage>(b)) == uiplatform::TWidgetAlign::Right;
            b->setGeometry(right ? width() - half : 0, 0, half, height());
        }
}

// A click on the picture is the picture's: the overlay does not close.
void TOverlayPicture::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
}

void TOverlayPicture::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
}
