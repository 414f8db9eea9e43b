/*
 * Shows a popup's content in a frameless window of its own, which closes on a press elsewhere or
 * when the application is left. Opening creates the window and lends it the content; closing takes
 * the content back and lets the window be deleted, so the same content serves the next opening. A
 * close passes through the window's close event, where the OnClose handler may refuse it with
 * caNone, and ends in DoClosePopup. The later classes hook into these steps to add a re-open lock,
 * a callout tip and the hover rules. The menu classes stand apart and block while the menu is
 * open.
 */
#include "ui/controls/popups.h"

#include "ui/controls/callouts.h"
#include "ui/controls/ui_helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace popups {

// The area excludes task bars and the like. A point on no screen, such as a gap between monitors,
// falls back to the primary one, and without any screen a fixed rectangle keeps the placement
// arithmetic working.
QRect ScreenOf(const QPoint& P) {
    QScreen* s = QGuiApplication::screenAt(P);
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
}

qint64 MonotonicMs() {
    // Started by the first call, so a reading means something only as a difference from another
    // one.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Whether the window stands above Owner through its owners: a sub-menu of a popup, say.
bool StandsOn(const QWidget* Window, const QWidget* Owner) {
    const QWindow* own = Owner->windowHandle();
    // The walk begins at Window itself, so a window stands on itself too. If either has no native
    // window yet, the answer is false.
    for (const QWindow* w = Window->windowHandle(); w && own; w = w->transientParent())
        if (w == own) return true;
    return false;
}

} // namespace popups

namespace uiplatform {

// ----- window -----

// Out of the window manager's hands: one would frame the window (its title over the pressed target), place
// it where it likes and move the focus as it maps.
TPopupForm::TPopupForm(QObject* Owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      FDeactivateTimer(new QTimer(this)) {
    // Not a child of the owner's window (which would free it behind the popup's back): stacked above it only.
    if (auto* w = qobject_cast<QWidget*>(Owner); w && w->window()->windowHandle()) {
        // Asking for the id forces the native window into being; before that windowHandle() is
        // null and could not be given a transient parent.
        winId();
        windowHandle()->setTransientParent(w->window()->windowHandle());
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    FDeactivateTimer->setInterval(100);
    QObject::connect(FDeactivateTimer, &QTimer::timeout, this, [this] { CheckActivation(); });
    FDeactivateTimer->start();
    // The filter sits on the application, because presses outside the popup go to other widgets
    // and would not reach this window.
    qApp->installEventFilter(this);
}

TPopupForm::~TPopupForm() {
    // The application object may already be gone when a popup is destroyed at shutdown.
    if (qApp) qApp->removeEventFilter(this);
}

void TPopupForm::CheckActivation() {
    const bool active = ApplicationActive ? ApplicationActive()
                                          : QGuiApplication::applicationState() == Qt::ApplicationActive;
    // A popup opened while the application is inactive stays until activity has been seen once;
    // only a later loss closes it. If OnClose refuses, the next tick asks again.
    if (active) FWasActive = true;
    // A window manager whose focus follows the pointer takes it from the program's window as the pointer
    // goes onto the popup, which never takes it: that is no leaving of the program.
    else if (FWasActive && !PointerOver())
        close();
}

bool TPopupForm::PointerOver() const {
    const QPoint at = QCursor::pos();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w == this || popups::StandsOn(w, this)) && w->frameGeometry().contains(at))
            return true;
    return false;
}

void TPopupForm::closeEvent(QCloseEvent* Event) {
    TCloseAction action = TCloseAction::caFree;
    // Lets TPopup::ClosePopup, when called from the handler, see that a close is already running
    // and finish it without calling close() again.
    FInCloseEvent = true;
    // The action starts as caFree, so a handler that leaves it alone agrees to the close.
    if (OnClose) OnClose(this, action);
    FInCloseEvent = false;
    if (action == TCloseAction::caNone) {
        Event->ignore();
        return;
    }
    Event->accept();
}

bool TPopupForm::eventFilter(QObject* Watched, QEvent* Event) {
    // A press in a popup opened from this one (a sub-menu) belongs to it: closing here would take the
    // sub-menu along before its row sees the release.
    if (Event->type() == QEvent::MouseButtonPress && isVisible())
        if (auto* w = qobject_cast<QWidget*>(Watched);
            w && w->window() != this && !popups::StandsOn(w->window(), this))
            close();
    // The press is not consumed: the widget under the pointer still gets it, even when it has just
    // closed the popup.
    return QWidget::eventFilter(Watched, Event);
}

// ----- popup -----

TPopup::TPopup(QObject* Owner) : QObject(Owner), FContent(new QWidget) {
    FContent->setAttribute(Qt::WA_TranslucentBackground);
    FContent->resize(FSize);
}

// The content is taken out first, since deleting the window would delete its children, and is then
// freed on its own. OnClose is dropped so that the window cannot call into a popup being
// destroyed.
TPopup::~TPopup() {
    if (FPopupForm) {
        if (FContent) FContent->setParent(nullptr);
        FPopupForm->OnClose = nullptr;
        delete FPopupForm.data();
    }
    delete FContent.data();
}

void TPopup::SetSize(const QSize& Value) {
    FSize = Value;
    if (FContent) FContent->resize(Value);
    // An open window is placed anew, not just resized, because centred, upper and left placements
    // depend on the popup's size.
    if (FPopupForm) FPopupForm->setGeometry(PlaceRect());
}

QRect TPopup::PlaceRect() const {
    const int w = FSize.width(), h = FSize.height();
    QWidget* t = FPlacementTarget;
    // Without a target, an empty rectangle at the pointer stands in, and both switches below then
    // treat the placement as Mouse.
    const QRect tr = t ? QRect(t->mapToGlobal(QPoint(0, 0)), t->size()) : QRect(QCursor::pos(), QSize(0, 0));
    const QRect screen = popups::ScreenOf(tr.center());
    const int cx = tr.left() + (tr.width() - w) / 2, cy = tr.top() + (tr.height() - h) / 2;
    // For a target at y 100, 30 high, and a popup 40 high, below is 130 and above is 60.
    const int below = tr.top() + tr.height(), above = tr.top() - h;
    const int right = tr.left() + tr.width(), left = tr.left() - w;
    QPoint p;
    switch (t ? FPlacement : TPlacement::Mouse) {
    case TPlacement::Bottom:
        p = {tr.left(), below};
        break;
    case TPlacement::Top:
        p = {tr.left(), above};
        break;
    case TPlacement::Left:
        p = {left, tr.top()};
        break;
    case TPlacement::Right:
        p = {right, tr.top()};
        break;
    case TPlacement::Center:
        p = {cx, cy};
        break;
    case TPlacement::BottomCenter:
        p = {cx, below};
        break;
    case TPlacement::TopCenter:
        p = {cx, above};
        break;
    case TPlacement::LeftCenter:
        p = {left, cy};
        break;
    case TPlacement::RightCenter:
        p = {right, cy};
        break;
    case TPlacement::Mouse:
        p = QCursor::pos();
        break;
    }
    // The other side of the target when the preferred one runs off the screen.
    switch (t ? FPlacement : TPlacement::Mouse) {
    case TPlacement::Bottom:
    case TPlacement::BottomCenter:
        // QRect::bottom() is the last row inside, hence the + 1. On a screen with rows 0 to 1079,
        // a popup 40 high at 1070 would end at 1110, past 1080; with above at 1000 it moves there.
        // If the other side has no room either, the place stays and the clamp below shifts it.
        if (p.y() + h > screen.bottom() + 1 && above >= screen.top()) p.setY(above);
        break;
    case TPlacement::Top:
    case TPlacement::TopCenter:
        if (p.y() < screen.top() && below + h <= screen.bottom() + 1) p.setY(below);
        break;
    case TPlacement::Left:
    case TPlacement::LeftCenter:
        if (p.x() < screen.left() && right + w <= screen.right() + 1) p.setX(right);
        break;
    case TPlacement::Right:
    case TPlacement::RightCenter:
        if (p.x() + w > screen.right() + 1 && left >= screen.left()) p.setX(left);
        break;
    default:
        break;
    }
    // With a screen 1920 wide from 0 and a popup 300 wide, x 1700 becomes 1620. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow; a
    // popup wider than the screen starts at its left edge.
    p.setX(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - w)));
    p.setY(std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - h)));
    return QRect(p, FSize);
}

void TPopup::Popup(bool AShowModal) {
    Q_UNUSED(AShowModal);
    // The content can have been destroyed together with a window that held it; then there is
    // nothing to show.
    if (!FContent) return;
    if (!FPopupForm) {
        QObject* anchor = FPlacementTarget ? static_cast<QObject*>(FPlacementTarget.data()) : parent();
        FPopupForm = new TPopupForm(TFormInternal::FindFormByOwner(anchor));
        FContent->setParent(FPopupForm);
        FContent->move(0, 0);
        // Changing the parent hides a widget, so the content has to be shown explicitly.
        FContent->show();
        FPopupForm->OnClose = [this](QObject*, TCloseAction& Action) {
            if (Action != TCloseAction::caNone) ClosePopup();
        };
    }
    // Runs for an already open popup too, which makes a second call move it to the target's
    // present place.
    FContent->resize(FSize);
    FPopupForm->setGeometry(PlaceRect());
    FPopupForm->show();
}

void TPopup::ClosePopup() {
    // close() below comes back here through the window's OnClose; FClosing turns that inner call
    // away, so the window is dropped once, after close() returns.
    if (!FPopupForm || FClosing) return;
    // Asked from the window's own close event: the window goes without a second close.
    if (FPopupForm->InCloseEvent()) {
        DoClosePopup();
        return;
    }
    FClosing = true;
    // False when the handler answered caNone: the popup then stays open and keeps its window.
    const bool closed = FPopupForm->close();
    FClosing = false;
    if (closed) DoClosePopup();
}

void TPopup::DoClosePopup() {
    if (!FPopupForm) return;
    TPopupForm* form = FPopupForm;
    // Cleared before anything else happens, so IsOpen() is already false and a nested call returns
    // at once.
    FPopupForm = nullptr;
    form->OnClose = nullptr;
    form->hide();
    if (FContent) {
        FContent->hide();
        // Taken out of the window before that is deleted, or the content would go with it.
        FContent->setParent(nullptr);
    }
    // Deferred because this may run inside the window's own close event, which still uses the
    // object after returning from here.
    form->deleteLater();
}

// ----- menu -----

TPopupMenu::TPopupMenu(QObject* Owner) : QObject(Owner), FMenu(new QMenu) {}

TPopupMenu::~TPopupMenu() {
    // The menu was created without a parent, so nothing else frees it.
    delete FMenu;
}

void TPopupMenu::Popup(double X, double Y) {
    // exec runs its own event loop and returns after the menu has closed. Coordinates go to the
    // nearest pixel: 10.6 becomes 11.
    FMenu->exec(QPoint(int(std::lround(X)), int(std::lround(Y))));
}

} // namespace uiplatform

using uiplatform::TCalloutPosition;
using uiplatform::TCloseAction;
using uiplatform::TPlacement;

// ----- self-closing popup with the re-open lock -----

TPopupInternal::TPopupInternal(QObject* Owner)
    : TPopup(Owner), FPopupLockTimer(new uTimerInternal::TTimer(this)) {
    FPopupLockTimer->setInterval(100);
    // Stopping itself on the first tick makes the timer a single 100 ms lock.
    QObject::connect(FPopupLockTimer, &QTimer::timeout, FPopupLockTimer, &QTimer::stop);
}

void TPopupInternal::SetTimeShow(uint32_t Value) {
    if (Value == FTimeShow) return;
    FTimeShow = Value;
    // The timer is created but not started here; Popup starts it. A change from one non-zero value
    // to another is just stored until then.
    if (Value != 0 && !FTimeShowTimer) {
        FTimeShowTimer = new uTimerInternal::TTimer(this);
        FTimeShowTimer->setInterval(int(Value));
        QObject::connect(FTimeShowTimer, &QTimer::timeout, this, [this] {
            FTimeShowTimer->stop();
            ClosePopup();
        });
    } else if (Value == 0) {
        delete std::exchange(FTimeShowTimer, nullptr);
    }
}

void TPopupInternal::Popup(bool AShowModal) {
    // The press that closes a popup can also be the click on the button that opens it. Refusing
    // for 100 ms after a close keeps that click from opening it again.
    if (FPopupLockTimer->isActive()) return;
    if (FTimeShowTimer) FTimeShowTimer->stop();
    TPopup::Popup(AShowModal);
    DoAfterPopup();
    if (FTimeShowTimer) {
        // A changed TimeShow applies from this showing on.
        FTimeShowTimer->setInterval(int(FTimeShow));
        FTimeShowTimer->start();
    }
    // Replaces the handler set by TPopup::Popup, so that a close goes through the virtual
    // PopupFormClose, where derived classes can refuse it.
    if (PopupForm())
        PopupForm()->OnClose = [this](QObject* Sender, TCloseAction& Action) {
            PopupFormClose(Sender, Action);
        };
}

void TPopupInternal::DoClosePopup() {
    FPopupLockTimer->stop();
    TPopup::DoClosePopup();
    // The lock counts from the moment the window is gone.
    FPopupLockTimer->start();
}

void TPopupInternal::PopupFormClose(QObject* Sender, TCloseAction& Action) {
    Q_UNUSED(Sender);
    if (Action == TCloseAction::caNone) return;
    ClosePopup();
    // When ClosePopup began the close, its nested call above returns at once and OnClose runs with
    // IsOpen() still true. When the window began it, the window has already been dropped by now.
    if (OnClose) OnClose(this);
}

// ----- callout popup -----

TTextFlatCalloutPopup::TTextFlatCalloutPopup(QObject* Owner, const TCalloutFactory& CalloutClass)
    : TPopupInternal(Owner) {
    SetPlacement(TPlacement::BottomCenter);
    FTextFlatCallout = CalloutClass ? CalloutClass(Content()) : new TTextFlatCallout(Content());
    FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Top);
    FTextFlatCallout->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A callout that changes its own size takes the popup's size along through eventFilter.
    FTextFlatCallout->installEventFilter(this);
    SetSize(FTextFlatCallout->size());
}

bool TTextFlatCalloutPopup::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FTextFlatCallout && Event->type() == QEvent::Resize) SetSize(FTextFlatCallout->size());
    return TPopupInternal::eventFilter(Watched, Event);
}

QLabel* TTextFlatCalloutPopup::TextSettings() const {
    return FTextFlatCallout->Caption();
}

void TTextFlatCalloutPopup::SetText(const QString& Value) {
    FText = Value;
    FTextFlatCallout->SetText(Value);
    // A hidden widget gets its resize event no earlier than when it is shown, so the size is taken
    // over here directly.
    SetSize(FTextFlatCallout->size());
}

void TTextFlatCalloutPopup::SetCalloutPosition(TCalloutPosition Value) {
    // The initial value, Bottom, matches the placement and tip that the constructor sets.
    if (Value == FCalloutPosition) return;
    FCalloutPosition = Value;
    // The value names the popup's side of the target, so the tip goes on the opposite edge: a
    // popup above its target has the tip at its bottom.
    switch (Value) {
    case TCalloutPosition::Top:
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Bottom);
        SetPlacement(TPlacement::TopCenter);
        break;
    case TCalloutPosition::Left:
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Right);
        SetPlacement(TPlacement::LeftCenter);
        break;
    case TCalloutPosition::Bottom:
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Top);
        SetPlacement(TPlacement::BottomCenter);
        break;
    case TCalloutPosition::Right:
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Left);
        SetPlacement(TPlacement::RightCenter);
        break;
    }
    SetSize(FTextFlatCallout->size());
}

void TTextFlatCalloutPopup::Popup(bool AShowModal) {
    QWidget* target = PlacementTarget();
    QPoint t;
    if (target) t = target->mapToGlobal(QPoint(0, 0));
    if (target && (Placement() == TPlacement::TopCenter || Placement() == TPlacement::BottomCenter)) {
        // The screen pushes a centred popup back inside: the tip moves so that it still points at the target.
        const QRect screen = popups::ScreenOf(t);
        const double tx = t.x() - screen.left(), pw = Size().width(), tw = target->width();
        const double tip = FTextFlatCallout->Shape()->CalloutWidth(), sw = screen.width();
        // How far a centred popup sticks out on each side of the target: 80 for a popup of 200
        // over a target of 40.
        const double over = std::abs(pw - tw) / 2;
        double offset = 0;
        // With that overhang and a tip of 10, a target 20 from the left edge gives 20 + 15 = 35,
        // which puts the tip's middle at 40, the target's centre. On a screen 1000 wide, a target
        // at 940 leaves 20 on the right and gives 200 - 20 - 25 = 155; the popup starts at 800 and
        // the tip's middle is at 960, again the centre.
        if (over > tx)
            offset = tx + std::abs(tw - tip) / 2;
        else if (std::abs(sw - (tx + tw)) < over)
            offset = pw - std::abs(sw - (tx + tw)) - (tw + tip) / 2;
        FTextFlatCallout->Shape()->SetCalloutOffset(float(offset));
        FTextFlatCallout->update();
    }
    TPopupInternal::Popup(AShowModal);
    // The re-open lock may have refused the showing, leaving no window to compare with.
    if (!PopupForm() || !target) return;
    // Opened on the other side of the target: the tip turns towards it.
    const QRect g = PopupForm()->geometry();
    if (FCalloutPosition == TCalloutPosition::Top && g.top() > t.y())
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Top);
    else if (FCalloutPosition == TCalloutPosition::Left && g.left() > t.x())
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Left);
    else if (FCalloutPosition == TCalloutPosition::Bottom && g.top() < t.y())
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Bottom);
    else if (FCalloutPosition == TCalloutPosition::Right && g.left() < t.x())
        FTextFlatCallout->SetCalloutPosition(TCalloutPosition::Right);
}

// ----- hover hint -----

TTextHintPopup::TTextHintPopup(QObject* Owner, const TCalloutFactory& CalloutClass)
    : TTextFlatCalloutPopup(Owner, CalloutClass), Now(popups::MonotonicMs),
      FTimer(new uTimerInternal::TTimer(this)) {
    FTimer->setInterval(100);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { Poll(); });
}

void TTextHintPopup::Show() {
    FTimer->stop();
    // The half second counts anew from each call.
    FTimeStamp = Now();
    FTimer->start();
}

void TTextHintPopup::SetIsOpen(bool Value) {
    if (Value != IsOpen()) {
        if (Value) {
            // Show comes first, so the pointer is watched even if the re-open lock refuses this
            // showing, and Poll can try again later.
            Show();
            Popup(false);
        } else if (PopupForm()) {
            // Marks a close ordered by the program, which PopupFormClose lets through even with
            // the pointer over the hint.
            FClose = true;
            PopupForm()->close();
            FClose = false;
        }
    }
    // Also applies to a hint that was not open: once the pointer has stayed away for over half a
    // second, polling ends until the next Show.
    if (!Value) FTimer->stop();
}

bool TTextHintPopup::PointerOver() const {
    if (PlacementTarget() && IsMouseOverControl(PlacementTarget())) return true;
    // Counting the hint itself lets the pointer move onto it without closing it.
    return !FIgnoreSelfMouseOver && PopupForm() && PopupForm()->geometry().contains(QCursor::pos());
}

void TTextHintPopup::Poll() {
    const bool over = PointerOver();
    const qint64 now = Now();
    // Each entering or leaving restarts the wait. A change seen at 1000 does nothing at 1500, as
    // the difference must exceed 500, and takes effect at the tick of 1600.
    if (over != FIsMouseOverInternal) {
        FTimeStamp = now;
        FIsMouseOverInternal = over;
    }
    if (now - FTimeStamp > 500) SetIsOpen(FIsMouseOverInternal);
}

void TTextHintPopup::DoAfterPopup() {
    // The hint closes by its own rules, not by the window's.
    if (!PopupForm()) return;
    // The window's sole direct timer child is its deactivation timer. Another one created before
    // it would be stopped in its place.
    const auto timers = PopupForm()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    if (!timers.isEmpty()) timers.first()->stop();
}

void TTextHintPopup::PopupFormClose(QObject* Sender, TCloseAction& Action) {
    // A press on the target also asks the window to close; with the pointer there the request is
    // refused and the hint stays.
    if (!FClose && PointerOver())
        Action = TCloseAction::caNone;
    else
        FTimer->stop();
    TTextFlatCalloutPopup::PopupFormClose(Sender, Action);
}

// ----- popup menu -----

TPopupMenuInternal::TPopupMenuInternal(QObject* Owner) : TPopupMenu(Owner) {}

void TPopupMenuInternal::SetDilayPopup(bool Value) {
    FDilayPopup = Value;
    // Deleting the timer also ends a lock still running.
    if (!Value) delete std::exchange(FDilayTimer, nullptr);
}

void TPopupMenuInternal::Popup(double X, double Y) {
    if (FDilayTimer && FDilayTimer->isActive()) return;
    bool canPopup = true;
    if (OnCanPopup) OnCanPopup(this, canPopup);
    if (!canPopup) return;
    FIsOpen = true;
    // Shared by the normal and the exceptional way out, so FIsOpen cannot stay true after a throw.
    // OnClose sees IsOpen() false and runs before the lock starts.
    const auto after = [this] {
        FIsOpen = false;
        if (OnClose) OnClose(this);
        if (FDilayPopup) {
            if (!FDilayTimer) {
                FDilayTimer = new uTimerInternal::TTimer(this);
                FDilayTimer->setInterval(100);
                QObject::connect(FDilayTimer, &QTimer::timeout, FDilayTimer, &QTimer::stop);
            }
            FDilayTimer->stop();
            FDilayTimer->start();
        }
    };
    try {
        TPopupMenu::Popup(X, Y);
    } catch (...) {
        after();
        throw;
    }
    after();
}
