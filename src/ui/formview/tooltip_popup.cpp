/*
 * Builds a short-lived bar of tool buttons next to a form box and runs the handler behind the
 * button pressed. Show drops the old bar, makes a button for each handler that is set, lays the
 * bar out and prepares a one-shot timer. A click only notes its button and starts that timer,
 * whose tick looks the handler up in FEventList and calls it. The bar and the timer are children
 * of the page widget and are held by guarded pointers, while the button pointers are raw and valid
 * only as long as the bar, so Hide clears them together with it.
 */
#include "ui/formview/tooltip_popup.h"

#include "app/utils/utils.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/callouts.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ui_helpers.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_callout_panel.h"
#include "ui/formview/strona_formularza.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <exception>

using uiplatform::TCalloutPosition;

namespace tooltip_popup {

// The bar: a callout whose fill is the default background gradient's colour, opacity painted by itself.
class TToolBarCallout : public TFlatCallout {
public:
    // Fill and stroke leave the color manager before they get colours here. The gradient call
    // comes after the plain white, so whatever fill it sets is the one that stays.
    explicit TToolBarCallout(QWidget* Page) : TFlatCallout(Page) {
        ColorManager().UnregisterObject(Shape()->Fill());
        ColorManager().UnregisterObject(Shape()->Stroke());
        Shape()->SetRadius(0, 0);
        Shape()->Fill()->SetColor(0xFFFFFFFF);
        Shape()->Stroke()->SetColor(0xFFA9A9A9);
        SetDefaultBackgroundGradient(Shape());
    }
    // From 0 to 1, used when the bar's own outline and fill are painted; the buttons are child
    // widgets and paint without it.
    float Opacity = 1;
    std::function<void()> OnLeave;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setOpacity(Opacity);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(Shape()->Stroke()->Color()), 1));
        p.setBrush(QColor::fromRgba(Shape()->Fill()->Color()));
        p.drawPath(Outline());
    }
    void leaveEvent(QEvent* Event) override {
        TFlatCallout::leaveEvent(Event);
        if (OnLeave) OnLeave();
    }
    // A press on the bar stays here: on the page it would end the box's editing.
    void mousePressEvent(QMouseEvent* Event) override { Event->accept(); }
};

// Remembers where the information button was pressed.
class TPressPointFilter : public QObject {
public:
    // The target is not owned and has to stay alive as long as presses can arrive; the filter
    // itself belongs to its parent.
    TPressPointFilter(QObject* Parent, QPoint* Target) : QObject(Parent), FTarget(Target) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress)
            *FTarget = static_cast<QMouseEvent*>(Event)->position().toPoint();
        // False lets the press travel on, so the button still gets its click. The point noted is
        // in the button's own coordinates.
        return false;
    }

private:
    QPoint* FTarget;
};

QWidget* EditorWidget(TFormulControl* Control) {
    IControlInterface* e = Control ? Control->ControlInterface() : nullptr;
    return e ? e->GetControl() : nullptr;
}

} // namespace tooltip_popup

using namespace tooltip_popup;

// Has to be called from inside a catch block: the bare throw raises the exception being handled
// once more so that its type picks the text, and with none in flight it would end the program.
void ReportToolFailure(QObject* Owner, const char* What) {
    QString text;
    try {
        throw;
    } catch (const ERycoError& e) {
        text = e.Message();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Nieznany błąd.");
    }
    qWarning().noquote() << What << text;
    TMessageBoxForm::Show(Owner, ApplicationTitle(), text, KitIcons().Error,
                          {TMessageBoxButton::Create(QStringLiteral("OK"), true, true, true)});
}

TTooltipPopup::TTooltipPopup(TFormulControl* FormulControl) : FFormulControl(FormulControl) {}

TTooltipPopup::~TTooltipPopup() {
    Hide();
}

// Changes nothing on screen when no bar is up; Show and the destructor rely on that and call it
// without asking.
void TTooltipPopup::Hide() {
    if (FEventTimer) FEventTimer->stop();
    delete FEventTimer.data();
    FInfoButton = FNoteButton = FSumatorButton = FLockButton = FSpecialFunctionButton = FCalendarButton =
        FListButton = FPluginButton = nullptr;
    // The bar may be hidden from one of its own buttons' tools: it goes once that event is over.
    if (FCalloutPanel) {
        // Deletion waits for the event loop, so the bar is hidden now, and clearing the pointer
        // makes Visible() false at once.
        FCalloutPanel->hide();
        FCalloutPanel->deleteLater();
        FCalloutPanel = nullptr;
    }
    FEventList.clear();
    FClickedObject = nullptr;
}

std::vector<uFormulComponents::TRectangle*> TTooltipPopup::Buttons() const {
    std::vector<uFormulComponents::TRectangle*> r;
    // The order here is the order from left to right that Layout gives the buttons.
    for (auto* b : {FInfoButton, FNoteButton, FSumatorButton, FLockButton, FSpecialFunctionButton,
                    FCalendarButton, FListButton, FPluginButton})
        if (b) r.push_back(b);
    return r;
}

// isHidden tells of the button's own state, so buttons count even while the bar is not yet on
// screen: three of them make 3 * 22 = 66.
int TTooltipPopup::ButtonsWidth() const {
    int w = 0;
    for (auto* b : Buttons())
        if (!b->isHidden()) w += b->width();
    return w;
}

bool TTooltipPopup::IsMouseOver() const {
    return FCalloutPanel && FFormulControl && IsMouseOverControl(FCalloutPanel);
}

void TTooltipPopup::Show() {
    Hide();
    // Only whether a handler is set matters here. With none set, or without a page, the old bar is
    // gone and no new one appears.
    const TUiNotifyEvent* events[] = {&OnClickInfoButtonVisible,
                                      &OnClickNoteButtonVisible,
                                      &OnClickSumatorButtonVisible,
                                      &OnClickLockButtonVisible,
                                      &OnClickSpecialFunctionButtonVisible,
                                      &OnClickCalendarButtonVisible,
                                      &OnClickListButtonVisible,
                                      &OnClickPluginButtonVisible};
    bool any = false;
    for (const TUiNotifyEvent* e : events)
        any = any || bool(*e);
    QWidget* page = FFormulControl ? FFormulControl->StronaFormularza() : nullptr;
    if (!any || !page) return;
    auto* bar = new TToolBarCallout(page);
    bar->setObjectName(QStringLiteral("TooltipPopup"));
    bar->Opacity = FAnimation ? 0 : 1;
    bar->Shape()->SetCalloutWidth(BarHeight);
    bar->Shape()->SetCalloutLength(TipLength);
    bar->SetCalloutPosition(TCalloutPosition::Right);
    bar->SetPadding(QMarginsF(1, 1, TipLength, 1));
    bar->SetSizeF(TipLength, BarHeight);
    if (FAnimation) {
        TFormulControl* control = FFormulControl;
        // The control is captured rather than the popup, since the bar lives on after Hide until
        // its deferred deletion.
        bar->OnLeave = [control] { control->StartMouseOverTimer(); };
    }
    // AddButton makes its buttons on this panel and returns null without it, so it is set before
    // the first call.
    FCalloutPanel = bar;
    const TIconsModule& ic = KitIcons();
    FInfoButton = AddButton(OnClickInfoButtonVisible, ic.Info, "InfoButton");
    if (FInfoButton)
        FInfoButton->installEventFilter(new TPressPointFilter(FInfoButton, &FOnInfoMouseDownPoint));
    FNoteButton = AddButton(OnClickNoteButtonVisible, ic.Notes, "NoteButton");
    FSumatorButton = AddButton(OnClickSumatorButtonVisible, ic.Sum, "SumatorButton");
    FLockButton = AddButton(OnClickLockButtonVisible, ic.Lock, "LockButton");
    FSpecialFunctionButton = AddButton(OnClickSpecialFunctionButtonVisible, nullptr, "SpecialFunctionButton");
    FCalendarButton = AddButton(OnClickCalendarButtonVisible, ic.Calendar, "CalendarButton");
    FListButton = AddButton(OnClickListButtonVisible, ic.ListDown, "ListButton");
    FPluginButton = AddButton(OnClickPluginButtonVisible, ic.Exclamation16, "PluginButton");
    // Each button is known only once made: the bar is laid out again with all of them.
    Layout();
    FEventTimer = new uTimerInternal::TTimer(page);
    FEventTimer->setInterval(1);
    FEventTimer->setSingleShot(true);
    QObject::connect(FEventTimer, &QTimer::timeout, page, [this] { FireEvent(); });
    // A press on a tool must not take the focus from the box: the box would be left and its bar hidden.
    bar->setFocusPolicy(Qt::NoFocus);
    // Runs after the last button is made, because findChildren sees only widgets that exist by
    // then, at any depth.
    for (QWidget* w : bar->findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
        // The press goes to the button's rectangle, never to its inner parts (whose hint would open).
        if (!dynamic_cast<uFormulComponents::TRectangle*>(w))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bar->show();
    bar->raise();
    if (FAnimation) {
        // The fade ends at 0.7, so an animated bar stays slightly see-through, while one without
        // animation is painted at 1 from the start. The animation is a child of the bar and goes
        // with it.
        auto* fade = new QVariantAnimation(bar);
        fade->setStartValue(0.0);
        fade->setEndValue(0.7);
        fade->setDuration(500);
        QObject::connect(fade, &QVariantAnimation::valueChanged, bar, [bar](const QVariant& V) {
            bar->Opacity = float(V.toDouble());
            bar->update();
        });
        FFadeAnimation = fade;
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// A handler that is not set gives no button. The handler is copied into FEventList, so a handler
// replaced on the popup takes effect with the next Show.
uFormulComponents::TRectangle* TTooltipPopup::AddButton(const TUiNotifyEvent& Event, const QImage* Bitmap,
                                                        const char* Name) {
    if (!Event || !FCalloutPanel) return nullptr;
    auto* b = new uFormulComponents::TRectangle(FCalloutPanel);
    b->setObjectName(QString::fromLatin1(Name));
    b->SetComponentType(ctButton);
    if (Bitmap) b->SetButtonBitmap(*Bitmap);
    if (b->ButtonImage())
        uiplatform::SetWidgetAlign(b->ButtonImage(), uiplatform::TWidgetAlign::Client, QMarginsF(2, 2, 2, 2));
    b->setCursor(Qt::ArrowCursor);
    // Leaves one pixel free above and below the button: 23 - 2 = 21.
    b->resize(ButtonWidth, BarHeight - 2);
    // The handler does not run inside the click. The timer is restarted each time, so of several
    // quick clicks the last button counts.
    b->OnClick = [this](QObject* Sender) {
        if (FEventTimer) FEventTimer->stop();
        FClickedObject = Sender;
        if (FEventTimer) FEventTimer->start();
    };
    if (FAnimation) {
        TFormulControl* control = FFormulControl;
        b->OnMouseLeave = [control](QObject*) { control->StartMouseOverTimer(); };
    }
    // A new widget counts as hidden until show is called, and Layout skips hidden buttons.
    b->show();
    FEventList.push_back(TEventRecord::Create(b, Event));
    Layout();
    return b;
}

void TTooltipPopup::UpdatePosition() {
    Layout();
}

// Prefers the left side of the box. Two buttons need 44 + 8 = 52: with the box at x 100 the bar
// starts at 48, with the box at 40 it would start at -12, so it goes below or above instead. Both
// positions are compared directly, which needs the box and the bar to have the same parent.
void TTooltipPopup::Layout() {
    auto* bar = static_cast<TToolBarCallout*>(FCalloutPanel.data());
    QWidget* box = EditorWidget(FFormulControl);
    if (!bar || !box) return;
    const int buttons = ButtonsWidth();
    const QRect f = box->geometry();
    bar->SetCalloutPosition(TCalloutPosition::Right);
    bar->Shape()->SetCalloutOffset(0);
    bar->SetPadding(QMarginsF(1, 1, TipLength, 1));
    bar->SetSizeF(buttons + TipLength, BarHeight);
    int x = f.x() - bar->width();
    int y = bar->y();
    // Centres the bar on the box: a box at y 100 and 20 high puts a bar 23 high at 98.5, which
    // rounds to 99.
    if (f.height() != 0 && bar->height() != 0)
        y = int(std::lround(f.y() + f.height() / 2.0 - bar->height() / 2.0));
    int top = 1;
    if (x < 0) {
        bar->SetSizeF(buttons, TipLength + BarHeight);
        // A message callout with its tip on top hangs below the box, so that place is taken and
        // the bar goes above.
        TMessagesCalloutPanel* messages = FFormulControl->MessagesCallout();
        const bool messagesBelow =
            messages && messages->isVisible() && messages->GetCalloutPosition() == TCalloutPosition::Top;
        if (!messagesBelow) {
            bar->SetPadding(QMarginsF(0, TipLength, 0, 1));
            bar->SetCalloutPosition(TCalloutPosition::Top);
            y = f.y() + f.height();
            top = TipLength;
        } else {
            bar->SetPadding(QMarginsF(0, 1, 0, TipLength));
            bar->SetCalloutPosition(TCalloutPosition::Bottom);
            y = f.y() - bar->height();
        }
        bar->Shape()->SetCalloutOffset(-float(buttons) / 2);
        x = f.x();
    }
    bar->move(x, y);
    // The left padding is 1 beside the box and 0 above or below it, where the bar is exactly as
    // wide as its buttons.
    int left = int(bar->Padding().left());
    for (auto* b : Buttons()) {
        if (b->isHidden()) continue;
        b->move(left, top);
        left += b->width();
    }
    bar->raise();
}

void TTooltipPopup::FireEvent() {
    if (FEventTimer) FEventTimer->stop();
    // The guarded pointer is null when the button has been deleted since the click, and then
    // nothing runs.
    QObject* clicked = FClickedObject;
    if (!clicked) return;
    // A copy: the tool may rebuild the bar.
    const std::vector<TEventRecord> events = FEventList;
    for (const TEventRecord& r : events)
        if (r.pObject == clicked) {
            // The timer's tick calls this from Qt's event loop, which an exception must not enter;
            // it ends here as a message.
            try {
                r.NotifyEvent(clicked);
            } catch (...) {
                ReportToolFailure(FFormulControl ? FFormulControl->StronaFormularza() : nullptr,
                                  "Narzędzie pola:");
            }
            return;
        }
}
