/*
 * Draws speech bubbles as plain widgets and lays out the text and buttons inside them. The
 * platform's callout shape holds the geometry and colours, and painting rebuilds the outline from
 * it each time. For the text bubbles a new text, margin or tip side ends in CaptionResize, which
 * first lets the virtual UpdateSize fit the shape to the measured text and then places the
 * children. The brochure variant overrides both steps to make room for its button. The size grip
 * works the other way round: it sets the bubble's size from the pointer, polled by a timer.
 */
#include "ui/controls/callouts.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"

#include "app/rozliczenie_core.h"
#include "app/utils/controls_host.h"
#include "app/utils/string_list_core.h"
#include "import/year/help_file_module.h"
#include "ui/controls/browser_windows.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

using uiplatform::TCalloutPosition;

// The third of the point size is slack, so that the label does not cut the last letter. With a
// left bearing of 1, a width of 60 and a 12 point font the result is 2 + 60 + 4 = 66.
QSizeF CalculateTextSize(const QFont& Font, const QString& Text, bool OverrideBold) {
    QFont f = Font;
    if (OverrideBold) f.setBold(true);
    const QFontMetricsF m(f);
    // The huge rectangle keeps the measure from being limited by available space, and
    // TextSingleLine treats line breaks as spaces.
    const QRectF r = m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, Text);
    return QSizeF(std::round(2 * r.left() + r.width() + f.pointSizeF() / 3), std::round(r.height()));
}

// ----- bubble -----

TFlatCallout::TFlatCallout(QWidget* Owner) : QWidget(Owner), FShape(new uiplatform::TCalloutRectangle(this)) {
    // The widget is a rectangle but the bubble is not: what lies outside the outline must stay
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    FShape->SetRadius(5, 5);
    ColorManager().SetObjectColor(FShape->Fill());
    ColorManager().SetObjectColor(FShape->Stroke());
    // Room for a tip at the top. The base SetCalloutPosition leaves this padding alone; the text
    // bubble's override moves it to the new side.
    FShape->SetPadding(QMarginsF(0, FShape->CalloutLength(), 0, 0));
    FShadowEffect = new QGraphicsDropShadowEffect(this);
    FShadowEffect->setBlurRadius(6);
    FShadowEffect->setOffset(0, 1);
    FShadowEffect->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(FShadowEffect);
    // Accent changes repaint the bubble.
    ColorManager().OnChangeList().Add([this](void*) { update(); }, this);
}

// The change handler captures this, so it has to leave the manager's list before the bubble is
// gone. The two brushes are taken off the manager while the shape still exists.
TFlatCallout::~TFlatCallout() {
    ColorManager().OnChangeList().Remove(this);
    ColorManager().UnregisterObject(FShape->Fill());
    ColorManager().UnregisterObject(FShape->Stroke());
}

void TFlatCallout::SetCalloutPosition(TCalloutPosition Value) {
    FShape->SetCalloutPosition(Value);
    update();
}

TCalloutPosition TFlatCallout::GetCalloutPosition() const {
    return FShape->CalloutPosition();
}

void TFlatCallout::SetCorners(uint8_t Value) {
    FCorners = Value;
    update();
}

// The shape keeps the fractions and the widget is rounded up, so the outline is never wider than
// its widget: 80.2 gives a widget of 81.
void TFlatCallout::SetSizeF(double Width, double Height) {
    FShape->SetSize(Width, Height);
    resize(int(std::ceil(Width)), int(std::ceil(Height)));
    update();
}

// Builds the body and the tip as two paths and unites them. The body is the shape's rectangle less
// the tip's length on the tip's side: 100 x 40 with a length of 8 at the top leaves a body from y
// 8 to 40.
QPainterPath CalloutOutline(const uiplatform::TCalloutRectangle& Shape, uint8_t Corners) {
    const double w = Shape.Width(), h = Shape.Height(), len = Shape.CalloutLength();
    QRectF body(0, 0, w, h);
    const TCalloutPosition pos = Shape.CalloutPosition();
    switch (pos) {
    case TCalloutPosition::Top:
        body.setTop(len);
        break;
    case TCalloutPosition::Bottom:
        body.setBottom(h - len);
        break;
    case TCalloutPosition::Left:
        body.setLeft(len);
        break;
    case TCalloutPosition::Right:
        body.setRight(w - len);
        break;
    }
    // Half a unit inwards on each side, so that a border one unit wide, centred on the path, stays
    // inside the widget and falls on whole pixels.
    body.adjust(0.5, 0.5, -0.5, -0.5);
    const double rx = Shape.XRadius(), ry = Shape.YRadius();
    QPainterPath path;
    const auto corner = [&](uint8_t c) { return (Corners & c) != 0; };
    // The path runs clockwise from the top left. A rounded corner stops one radius short and
    // curves with the corner point as control point; a square one runs right into the corner.
    path.moveTo(body.left() + (corner(TFlatCallout::crTopLeft) ? rx : 0), body.top());
    path.lineTo(body.right() - (corner(TFlatCallout::crTopRight) ? rx : 0), body.top());
    if (corner(TFlatCallout::crTopRight))
        path.quadTo(body.topRight(), QPointF(body.right(), body.top() + ry));
    path.lineTo(body.right(), body.bottom() - (corner(TFlatCallout::crBottomRight) ? ry : 0));
    if (corner(TFlatCallout::crBottomRight))
        path.quadTo(body.bottomRight(), QPointF(body.right() - rx, body.bottom()));
    path.lineTo(body.left() + (corner(TFlatCallout::crBottomLeft) ? rx : 0), body.bottom());
    if (corner(TFlatCallout::crBottomLeft))
        path.quadTo(body.bottomLeft(), QPointF(body.left(), body.bottom() - ry));
    path.lineTo(body.left(), body.top() + (corner(TFlatCallout::crTopLeft) ? ry : 0));
    if (corner(TFlatCallout::crTopLeft)) path.quadTo(body.topLeft(), QPointF(body.left() + rx, body.top()));
    path.closeSubpath();
    // The tip: centred on its side at offset 0, else from the side's start (negative: from its end).
    const bool vertical = pos == TCalloutPosition::Left || pos == TCalloutPosition::Right;
    const double side = vertical ? body.height() : body.width();
    const double tw = Shape.CalloutWidth(), off = Shape.CalloutOffset();
    // On a side of 99 with a tip 10 wide, offset 0 starts the tip at 44.5, offset 5 at 5 and
    // offset -5 at 99 - 10 - 5 = 84. The body's own start is added afterwards.
    const double start = (off == 0  ? (side - tw) / 2
                          : off > 0 ? off
                                    : side - tw + off) +
                         (vertical ? body.top() : body.left());
    QPolygonF tip;
    switch (pos) {
    case TCalloutPosition::Top:
        // The base of the tip lies one unit inside the body. The two paths then overlap, and
        // uniting them leaves no border line between tip and body; the other sides do the same.
        tip << QPointF(start, body.top() + 1) << QPointF(start + tw / 2, 0.5)
            << QPointF(start + tw, body.top() + 1);
        break;
    case TCalloutPosition::Bottom:
        tip << QPointF(start, body.bottom() - 1) << QPointF(start + tw / 2, h - 0.5)
            << QPointF(start + tw, body.bottom() - 1);
        break;
    case TCalloutPosition::Left:
        tip << QPointF(body.left() + 1, start) << QPointF(0.5, start + tw / 2)
            << QPointF(body.left() + 1, start + tw);
        break;
    case TCalloutPosition::Right:
        tip << QPointF(body.right() - 1, start) << QPointF(w - 0.5, start + tw / 2)
            << QPointF(body.right() - 1, start + tw);
        break;
    }
    QPainterPath t;
    t.addPolygon(tip);
    t.closeSubpath();
    return path.united(t);
}

QPainterPath TFlatCallout::Outline() const {
    return CalloutOutline(*FShape, FCorners);
}

// Nothing of the outline is cached, so after a change of the shape a call of update() is enough.
void TFlatCallout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(FShape->Stroke()->Color()), FShape->Stroke()->Thickness()));
    p.setBrush(QColor::fromRgba(FShape->Fill()->Color()));
    p.drawPath(Outline());
}

// ----- text bubble -----

TTextFlatCallout::TTextFlatCallout(QWidget* Owner) : TFlatCallout(Owner), FCaption(new QLabel(this)) {
    FCaption->setAlignment(Qt::AlignCenter);
    FCaption->setWordWrap(false);
    // Plain text shows any markup literally, which matches the way CalculateTextSize measures the
    // string.
    FCaption->setTextFormat(Qt::PlainText);
    FCaption->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    // Clicks and moves over the text go to the bubble itself, as if the label were not there.
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TTextFlatCallout::SetCaptionMargins(const QMarginsF& Value) {
    FCaptionMargins = Value;
    CaptionResize();
}

// The padding is rebuilt from zero, so the side the tip has left gives its space back. The layout
// is then repeated because the tip's length now counts towards the other dimension or the
// caption's position.
void TTextFlatCallout::SetCalloutPosition(TCalloutPosition Value) {
    TFlatCallout::SetCalloutPosition(Value);
    const double len = Shape()->CalloutLength();
    QMarginsF p;
    switch (Value) {
    case TCalloutPosition::Top:
        p.setTop(len);
        break;
    case TCalloutPosition::Left:
        p.setLeft(len);
        break;
    case TCalloutPosition::Bottom:
        p.setBottom(len);
        break;
    case TCalloutPosition::Right:
        p.setRight(len);
        break;
    }
    SetPadding(p);
    if (FCaption) CaptionResize();
}

// The measured size must be stored before CaptionResize runs, since UpdateSize computes the bubble
// from it and not from the label.
void TTextFlatCallout::SetText(const QString& Text) {
    FCaption->setText(Text);
    FCaptionSize = CalculateTextSize(FCaption->font(), Text, false);
    FCaption->resize(int(std::ceil(FCaptionSize.width())), int(std::ceil(FCaptionSize.height())));
    CaptionResize();
}

// The tip's length adds to the width for a side tip and to the height otherwise. A caption of 66 x
// 16 with the default margins and a length of 8 gives 94 x 20 with the tip at the left and 86 x 28
// with it at the top.
void TTextFlatCallout::UpdateSize() {
    const QMarginsF m = FCaptionMargins;
    const double len = Shape()->CalloutLength();
    const TCalloutPosition pos = GetCalloutPosition();
    if (pos == TCalloutPosition::Left || pos == TCalloutPosition::Right)
        SetSizeF(FCaptionSize.width() + len + m.left() + m.right(),
                 m.top() + FCaptionSize.height() + m.bottom());
    else
        SetSizeF(m.left() + FCaptionSize.width() + m.right(),
                 FCaptionSize.height() + len + m.top() + m.bottom());
}

// The size comes first: an overriding UpdateSize may change the caption margins that the move
// below reads.
void TTextFlatCallout::CaptionResize() {
    UpdateSize();
    const QMarginsF p = Padding();
    FCaption->move(int(std::lround(FCaptionMargins.left() + p.left())),
                   int(std::lround(FCaptionMargins.top() + p.top())));
    // A bubble too low for rounded corners beside its tip becomes a tag: the tip spans the side.
    const TCalloutPosition pos = GetCalloutPosition();
    uiplatform::TCalloutRectangle* s = Shape();
    // With radii of 5 and 5, a tip 14 wide and a height of 20, the difference of 6 is below 10, so
    // the bubble becomes a tag.
    if ((pos == TCalloutPosition::Left || pos == TCalloutPosition::Right) &&
        s->XRadius() + s->YRadius() > std::abs(s->CalloutWidth() - CalloutHeightF())) {
        // Only the two corners away from the tip stay round; the tip's slopes start at the other
        // two.
        SetCorners(pos == TCalloutPosition::Left ? crTopRight | crBottomRight : crTopLeft | crBottomLeft);
        s->SetCalloutWidth(float(CalloutHeightF() - 1.5));
        // Not 0, which would mean a centred tip. With a height of 20 the tip is 18.5 wide and
        // starts at 0.1, inside the body's side of 19.
        s->SetCalloutOffset(0.1f);
    }
    update();
}

// ----- form description with its brochure -----

std::function<bool(QWidget*, const QString&)>& TTextFlatCalloutCreateRozliczenieItem::BrochureExists() {
    // Returns a reference to the one shared function, so assigning to the result replaces the
    // check for all callouts. The default looks the window and its module up at each call and
    // answers false when any link of the chain is absent.
    static std::function<bool(QWidget*, const QString&)> f = [](QWidget* Callout, const QString& Symbol) {
        TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(Callout);
        TCalcModuleNG* module =
            main && main->RozliczenieCore() ? main->RozliczenieCore()->ActiveCalcModuleNG() : nullptr;
        return module && ControlsHost() && ControlsHost()->Module(TCoreModuleKind::cmHelpFile) &&
               THelpFileModule::IsFormulResourceExists(Symbol, module);
    };
    return f;
}

TTextFlatCalloutCreateRozliczenieItem::TTextFlatCalloutCreateRozliczenieItem(QWidget* Owner)
    : TTextFlatCallout(Owner), FContainer(new QWidget(this)) {
    FMoreButton = new QPushButton(QStringLiteral("Broszura informacyjna"), FContainer);
    FMoreButton->setFlat(true);
    FMoreButton->setStyleSheet(QStringLiteral("QPushButton { color: #FFFFFF; border: none; } "
                                              "QPushButton:hover { text-decoration: underline; }"));
    // The icon is optional: without the icons module or the image the button shows its text alone.
    if (TIconsModule* icons = IconsModule(); icons && icons->FaInfo)
        if (const QImage* i = icons->FaInfo->GetBitmap(0xFFFFFFFF))
            FMoreButton->setIcon(QIcon(QPixmap::fromImage(*i)));
    FMoreButton->setCursor(Qt::PointingHandCursor);
    connect(FMoreButton, &QPushButton::clicked, this, [this] { BrochureClick(); });
}

void TTextFlatCalloutCreateRozliczenieItem::BrochureClick() {
    ShowBrochureForField(this, FFormulName, FFormulSymbol, QString());
    // The pointer left for the window: the button drops its hover look.
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once, before returning, so an event on the stack is enough here.
    QCoreApplication::sendEvent(FMoreButton, &leave);
}

// "a,b,c" gives caption a, symbol b and name c; further items are ignored. The visibility of the
// button has to be settled before the base SetText, because the layout started there asks whether
// the button is hidden.
void TTextFlatCalloutCreateRozliczenieItem::SetText(const QString& Text) {
    const QStringList items = ParseCommaText(Text);
    // Fewer than three items: the whole text is the caption and there is no button.
    if (items.size() < 3) {
        FFormulSymbol.clear();
        FFormulName.clear();
        FMoreButton->setVisible(false);
        FContainer->setVisible(false);
        TTextFlatCallout::SetText(Text);
        return;
    }
    FFormulSymbol = items[1];
    FFormulName = items[2];
    // An emptied function counts as "no brochure"; calling it would throw.
    const bool has = BrochureExists() && BrochureExists()(this, FFormulSymbol);
    FMoreButton->setVisible(has);
    FContainer->setVisible(has);
    TTextFlatCallout::SetText(items[0]);
}

// Chooses between two layouts and records the choice in FContainerAtTop for CaptionResize. The
// vertical caption margins are reset first, since an earlier pass may have changed them for the
// other layout.
void TTextFlatCalloutCreateRozliczenieItem::UpdateSize() {
    const QMarginsF cm = FContainerMargins;
    FCaptionMargins.setTop(cm.top());
    FCaptionMargins.setBottom(cm.bottom());
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // bubble is not yet shown, and the button would get no room.
    if (FMoreButton->isHidden()) {
        TTextFlatCallout::UpdateSize();
        return;
    }
    const double len = Shape()->CalloutLength();
    const TCalloutPosition pos = GetCalloutPosition();
    const bool sideTip = pos == TCalloutPosition::Left || pos == TCalloutPosition::Right;
    const double buttonWidth = FMoreButton->sizeHint().width();
    FMoreButton->resize(int(buttonWidth), int(FContainerHeight));
    // A caption of 66 x 16 and a button 130 wide go side by side: the width is 66 + 20 + 130 + 10
    // = 226, where 10 is the gap, and the height 2 + 22 + 2 = 26, each before the tip. The
    // caption's top margin becomes (22 - 16) / 2 + 2 = 5, which centres it on the button.
    if (FCaptionSize.width() < 4 * buttonWidth) {
        // Beside the text.
        FContainerAtTop = true;
        FCaptionMargins.setTop((FContainerHeight - FCaptionSize.height()) / 2 + cm.top());
        FCaptionMargins.setBottom(cm.bottom());
        SetSizeF(FCaptionSize.width() + cm.left() + cm.right() + buttonWidth + 10 + (sideTip ? len : 0),
                 cm.top() + FContainerHeight + cm.bottom() + (sideTip ? 0 : len));
    } else {
        // On its own line under the text.
        FContainerAtTop = false;
        FCaptionMargins.setTop(cm.top());
        // Holds the container's 22 and its bottom margin of 2, leaving 11 between text and button.
        FCaptionMargins.setBottom(35);
        SetSizeF(
            FCaptionSize.width() + FCaptionMargins.left() + FCaptionMargins.right() + (sideTip ? len : 0),
            FCaptionMargins.top() + FCaptionSize.height() + FCaptionMargins.bottom() + (sideTip ? 0 : len));
    }
}

// The base call runs the overridden UpdateSize, so the bubble's size and FContainerAtTop are
// current when the container is placed.
void TTextFlatCalloutCreateRozliczenieItem::CaptionResize() {
    TTextFlatCallout::CaptionResize();
    if (FMoreButton->isHidden()) return;
    // The container spans the body inside its margins, at the top or the bottom; the button sits rightmost.
    const QMarginsF p = Padding(), cm = FContainerMargins;
    const double left = p.left() + cm.left(),
                 w = CalloutWidthF() - p.left() - p.right() - cm.left() - cm.right();
    const double top =
        FContainerAtTop ? p.top() + cm.top() : CalloutHeightF() - p.bottom() - cm.bottom() - FContainerHeight;
    FContainer->setGeometry(int(std::lround(left)), int(std::lround(top)), int(std::lround(w)),
                            int(FContainerHeight));
    FMoreButton->move(FContainer->width() - FMoreButton->width(), 0);
}

// ----- the size grip -----

TCalloutSizeGrip::TCalloutSizeGrip(TFlatCallout* Callout)
    : QWidget(Callout), FCallout(Callout), FResizeTimer(new uTimerInternal::TTimer(this)) {
    setObjectName(QStringLiteral("formulsizegrip"));
    resize(GripSize, GripSize);
    setCursor(Qt::SizeFDiagCursor);
    // The drag is polled about every millisecond instead of following mouse move events.
    FResizeTimer->setInterval(1);
    QObject::connect(FResizeTimer, &QTimer::timeout, this,
                     [this] { ResizeStep(QCursor::pos(), QApplication::mouseButtons() & Qt::LeftButton); });
}

// In a callout 100 high with a tip length of 8 the grip's top is at 100 - 15 = 85 for a tip at the
// top and at 77 for the other sides. raise() keeps it above its siblings.
void TCalloutSizeGrip::UpdatePosition() {
    raise();
    TFlatCallout* c = FCallout;
    const int y = c->GetCalloutPosition() == uiplatform::TCalloutPosition::Top
                      ? c->height() - height()
                      : c->height() - int(c->Shape()->CalloutLength()) - height();
    move(c->width() - width(), y);
}

void TCalloutSizeGrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const QColor c = QColor::fromRgba(0xFFA9A9A9);
    // Six dots of 2 x 2 form a triangle in the corner; at a width of 15 they start at 5, 8 and 11.
    for (const QPoint& at : {QPoint(w - 4, w - 4), QPoint(w - 4, w - 7), QPoint(w - 4, w - 10),
                             QPoint(w - 7, w - 4), QPoint(w - 10, w - 4), QPoint(w - 7, w - 7)})
        p.fillRect(QRect(at, QSize(2, 2)), c);
}

// Remembers the pointer's screen position and the grip's place as the fixed base of the whole
// drag. Other buttons get the default handling.
void TCalloutSizeGrip::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return QWidget::mousePressEvent(Event);
    FMousePos = Event->globalPosition().toPoint();
    FStartX = x();
    FStartY = y();
    FStartMessagesCalloutPanelWidth = FCallout->width();
    FResizeTimer->start();
    Event->accept();
}

void TCalloutSizeGrip::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) FResizeTimer->stop();
    QWidget::mouseReleaseEvent(Event);
}

void TCalloutSizeGrip::ResizeStep(const QPoint& MousePos, bool LeftDown) {
    // A release outside the window never reaches the grip: the button state ends the drag.
    if (!LeftDown) {
        FResizeTimer->stop();
        return;
    }
    // Measured from the press and not from the last tick, so steps do not add up errors and a
    // skipped tick loses nothing.
    const QPoint d = MousePos - FMousePos;
    move(FStartX + d.x(), FStartY + d.y());
    // The callout's far corner follows the grip's: a grip 15 wide moved from x 185 to 205 makes
    // the callout 220 wide. The derived grip is told only after the new size is set.
    FCallout->SetSizeF(x() + width(), y() + height());
    CalloutResized();
}
