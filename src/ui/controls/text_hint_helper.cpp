/*
 * Shows a hint text in a callout popup that is built only when it is first needed, and builds a
 * link-like button that uses such a hint. The helper keeps the settings, and CreatePopup hands
 * them to a replaceable factory, whose default wraps the kit's own popup. Closing travels back
 * through OnClose: from the kit's popup to the wrapper and on to the helper, which then lets the
 * popup go. Whoever destroys a popup clears OnClose first, so that no callback reaches an object
 * on its way out.
 */
#include "ui/controls/text_hint_helper.h"

#include "ui/controls/callouts.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/popups.h"

#include <QLabel>

#include <QCoreApplication>
#include <QMouseEvent>

namespace {
// The callout a hint asks for by its class name; any other name is the plain text callout.
TTextFlatCalloutPopup::TCalloutFactory CalloutClass(const QString& Name) {
    if (Name == QLatin1String("TTextFlatCalloutCreateRozliczenieItem"))
        return [](QWidget* Parent) -> TTextFlatCallout* {
            return new TTextFlatCalloutCreateRozliczenieItem(Parent);
        };
    return {};
}

// The kit's callout popup behind the helper's small interface.
class TKitTextHintPopup : public ITextHintPopup {
public:
    explicit TKitTextHintPopup(const TTextHintPopupParams& P)
        : FPopup(new TTextHintPopup(P.PlacementTarget, CalloutClass(P.HintClass))) {
        FPopup->SetPlacementTarget(P.PlacementTarget);
        FPopup->SetCalloutPosition(P.Position);
        FPopup->SetIgnoreSelfMouseOver(P.IgnoreSelfMouseOver);
        // Only the horizontal part of the asked alignment is used; vertically the text is centred.
        if (QLabel* l = FPopup->TextSettings())
            l->setAlignment((P.TextAlign & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        FPopup->SetText(P.Text);
        // The brochure callout carries a button: it takes the pointer, unlike a plain text hint.
        if (auto* c = dynamic_cast<TTextFlatCalloutCreateRozliczenieItem*>(FPopup->TextFlatCallout()))
            c->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // The wrapper's OnClose is read at the moment of closing, so the helper can set it after
        // construction and clear it at any time.
        FPopup->OnClose = [this](QObject*) {
            if (OnClose) OnClose();
        };
    }
    ~TKitTextHintPopup() override {
        // FPopup is null here when the placement target was destroyed first and took the popup
        // with it.
        if (FPopup) {
            FPopup->OnClose = nullptr;
            FPopup->SetIsOpen(false);
            delete FPopup.data();
        }
    }
    void Show() override {
        if (FPopup) FPopup->Show();
    }
    bool IsOpen() const override { return FPopup && FPopup->GetIsOpen(); }
    void SetIsOpen(bool Value) override {
        if (FPopup) FPopup->SetIsOpen(Value);
    }

private:
    QPointer<TTextHintPopup> FPopup; // owned by the target as well: gone with it
};

// One factory for the whole program, returned by reference so that SetTextHintPopupFactory can
// replace it. A popup that a helper already holds is not affected.
TTextHintPopupFactory& Factory() {
    static TTextHintPopupFactory f = [](const TTextHintPopupParams& P) -> std::unique_ptr<ITextHintPopup> {
        if (!P.PlacementTarget) return nullptr;
        return std::make_unique<TKitTextHintPopup>(P);
    };
    return f;
}
} // namespace

void SetTextHintPopupFactory(TTextHintPopupFactory Value) {
    Factory() = std::move(Value);
}
const TTextHintPopupFactory& TextHintPopupFactory() {
    return Factory();
}

TTextHintHelper::TTextHintHelper(QWidget* PlacementTarget, uiplatform::TCalloutPosition Position,
                                 Qt::Alignment TextAlgin, const QString& Text)
    : QObject(PlacementTarget), FHintPlacementTarget(PlacementTarget), FPosition(Position), FText(Text),
      FTextAlgin(TextAlgin) {}

TTextHintHelper::~TTextHintHelper() {
    if (FHintPopup) FHintPopup->OnClose = nullptr;
}

bool TTextHintHelper::CreatePopup() {
    // An existing popup is used as it is: text, position and alignment set on the helper
    // afterwards count only for the next popup.
    if (FHintPopup) return true;
    if (FText.trimmed().isEmpty() || !Factory()) return false;
    TTextHintPopupParams p;
    p.PlacementTarget = FHintPlacementTarget;
    p.HintClass = FHintClass;
    p.TextAlign = FTextAlgin;
    p.Text = FText;
    p.IgnoreSelfMouseOver = FIgnoreSelfMouseOver;
    p.Position = FPosition;
    FHintPopup = Factory()(p);
    if (!FHintPopup) return false;
    FHintPopup->OnClose = [this] {
        // Released after the popup's own close handling has returned.
        if (!FHintPopup) return;
        FHintPopup->OnClose = nullptr;
        // release() empties FHintPopup at once, so IsOpen answers false and CreatePopup can build
        // a new popup while the old one waits in the event queue. The queued call holds the last
        // reference and frees it.
        std::shared_ptr<ITextHintPopup> gone(FHintPopup.release());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [gone] {}, Qt::QueuedConnection);
    };
    return true;
}

void TTextHintHelper::Show() {
    if (CreatePopup()) FHintPopup->Show();
}

bool TTextHintHelper::IsOpen() const {
    return FHintPopup && FHintPopup->IsOpen();
}

void TTextHintHelper::SetIsOpen(bool Value) {
    if (Value == IsOpen()) return;
    if (!Value) {
        // Without this the close callback could try to release the popup that reset() is already
        // destroying.
        if (FHintPopup) FHintPopup->OnClose = nullptr;
        FHintPopup.reset();
        return;
    }
    if (CreatePopup()) FHintPopup->SetIsOpen(true);
}

// Default organisation button

TDefaultOPPButton::TDefaultOPPButton(QWidget* AOwner) : QWidget(AOwner) {
    FDefaultLabel = new uComponents::TLabel(this);
    uiplatform::SetWidgetAlign(FDefaultLabel, uiplatform::TWidgetAlign::MostRight);
    FDefaultLabel->SetStyledFontSize(false);
    FDefaultLabel->SetFontSize(10);
    FDefaultLabel->SetVertTextAlign(Qt::AlignVCenter);
    FInfoIcon = new uComponents::TImage(this);
    uiplatform::SetWidgetAlign(FInfoIcon, uiplatform::TWidgetAlign::Right, QMarginsF(0, 0, 5, 0));
    // The pointer passes through the icon, so that a click on it reaches the button.
    FInfoIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const QImage* info = KitIcons().Info) FInfoIcon->SetBitmap(info->copy());
    UpdateLook();
    FDefaultKRSHint = new TTextHintHelper(this, uiplatform::TCalloutPosition::Top, Qt::AlignLeading,
                                          OPPDefaultKRSMessage());
}

QString TDefaultOPPButton::OPPDefaultKRSMessage() {
    return QStringLiteral("Ten KRS będzie podstawiany domyślnie do wszystkich formularzy.\r\n"
                          "Tylko jeden KRS może być ustawiony jako domyślny.");
}

void TDefaultOPPButton::SetIsDefault(bool Value) {
    if (Value == FIsDefault) return;
    FIsDefault = Value;
    UpdateLook();
}

void TDefaultOPPButton::UpdateLook() {
    QFont f = FDefaultLabel->font();
    f.setBold(FIsDefault);
    f.setItalic(FIsDefault);
    // Needed when the button becomes the default one under the pointer: leaveEvent leaves a
    // default button's font alone, so the underline would stay.
    f.setUnderline(false);
    FDefaultLabel->setFont(f);
    FDefaultLabel->SetText(FIsDefault ? QStringLiteral("Domyślny KRS!") : QStringLiteral("Ustaw domyślny"));
    if (FIsDefault) {
        if (parentWidget())
            setCursor(parentWidget()->cursor());
        else
            unsetCursor();
    } else {
        setCursor(Qt::PointingHandCursor);
    }
    // Measured with the font just set, as bold text is wider. The icon is as wide as the text is
    // high: a text of 100 x 16 gives a label of 100, an icon of 16 and a button of 100 + 16 + 5 =
    // 121, the 5 being the icon's right margin. The height can grow but does not shrink.
    const QPointF size = CalculateTextSize(&f, FDefaultLabel->Text());
    FDefaultLabel->resize(int(size.x()), height());
    FInfoIcon->resize(int(size.y()), height());
    resize(int(size.y() + size.x() + 5), std::max(height(), int(size.y())));
    uiplatform::AlignChildWidgets(this);
}

void TDefaultOPPButton::Click() {
    if (!OnClick) return;
    // A second click before the timer fires replaces the first, so the two give one OnClick. The
    // handler runs from the event loop, after the mouse event has returned.
    delete FTimerClick;
    FTimerClick = new uTimerInternal::TTimer(this);
    FTimerClick->setSingleShot(true);
    FTimerClick->setInterval(1);
    QObject::connect(FTimerClick, &QTimer::timeout, this, [this] {
        // The timer is still sending its signal here, so it is freed later. The pointer is cleared
        // before OnClick, so that a Click made by the handler starts a new timer.
        FTimerClick->deleteLater();
        FTimerClick = nullptr;
        if (OnClick) OnClick(this);
    });
    FTimerClick->start();
}

void TDefaultOPPButton::mouseReleaseEvent(QMouseEvent* Event) {
    QWidget::mouseReleaseEvent(Event);
    // Releasing outside the button cancels the click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
}

void TDefaultOPPButton::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    if (!FIsDefault) {
        QFont f = FDefaultLabel->font();
        f.setUnderline(true);
        FDefaultLabel->setFont(f);
    }
    FDefaultKRSHint->Show();
}

void TDefaultOPPButton::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    if (!FIsDefault) {
        QFont f = FDefaultLabel->font();
        f.setUnderline(false);
        FDefaultLabel->setFont(f);
    }
}

void TDefaultOPPButton::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    uiplatform::AlignChildWidgets(this);
}
