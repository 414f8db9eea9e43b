/*
 * Keeps registers in step with object lifetimes: timers enter the lists of the controls host or of
 * their main window's core, popups enter the list of the window above them, and destructors take
 * them out again. The window is found by climbing the QObject parents from the owner. A click,
 * Escape or lost activation hides a popup through SetVisible, so the change handler is called from
 * one place.
 */
#include "ui/controls/base_windows.h"

#include "app/rozliczenie_core.h"
#include "app/utils/controls_host.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace base_windows {

void Remove(std::vector<QTimer*>& List, QTimer* Timer) {
    std::erase(List, Timer);
}

} // namespace base_windows

namespace uTimerInternal {

TTimer::TTimer(QObject* AOwner) : QTimer(AOwner) {
    FMainForm = TMainFormInternal::FindMainFormByOwner(AOwner);
    // The choice is made once: a timer made before its main window has a core goes to the
    // non-windowed list and stays there.
    if (FMainForm && FMainForm->RozliczenieCore())
        FMainForm->RozliczenieCore()->TimerList().push_back(this);
    else if (ControlsHost())
        ControlsHost()->NonWindowedTimerList().push_back(this);
    if (ControlsHost()) ControlsHost()->AllTimerList().push_back(this);
}

TTimer::~TTimer() {
    if (ControlsHost()) {
        base_windows::Remove(ControlsHost()->AllTimerList(), this);
        // Erasing an absent timer does nothing, so it need not be known whether this list ever
        // held it.
        base_windows::Remove(ControlsHost()->NonWindowedTimerList(), this);
    }
    if (FMainForm && FMainForm->RozliczenieCore())
        base_windows::Remove(FMainForm->RozliczenieCore()->TimerList(), this);
}

} // namespace uTimerInternal

TFormInternal::TFormInternal(QObject* AOwner) : QDialog(nullptr) {
    // The flags are passed along because QWidget::setParent without them would turn the dialog
    // into an embedded child.
    if (auto* w = qobject_cast<QWidget*>(AOwner); w && ParentToOwner())
        setParent(w, windowFlags());
    else if (AOwner)
        QObject::setParent(AOwner);
}

// Otherwise a popup's destructor would erase itself from a vector that is gone; popups that are
// children of this window are deleted only later, by the base destructor.
TFormInternal::~TFormInternal() {
    // Popups still registered forget this window.
    for (TInternalPopupForm* p : FInternalPopupFormList)
        p->FParentForm = nullptr;
}

QRect TFormInternal::WindowRect() const {
    return QRect(pos(), size());
}

QScreen* TFormInternal::Display() const {
    QScreen* s = QGuiApplication::screenAt(WindowRect().center());
    return s ? s : QGuiApplication::primaryScreen();
}

QWidget* TFormInternal::FindFormByOwner(QObject* Component) {
    for (QObject* o = Component; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return w;
    return nullptr;
}

void TFormInternal::mousePressEvent(QMouseEvent* Event) {
    QDialog::mousePressEvent(Event);
    // A copy is walked because hiding runs OnVisibleChanged, whose handler may change the list.
    const auto popups = FInternalPopupFormList;
    for (TInternalPopupForm* p : popups)
        if (p->GetAutoHide()) p->SetVisible(false);
}

void TFormInternal::keyPressEvent(QKeyEvent* Event) {
    // QDialog would reject the window on Escape, so that key is settled here and not passed on to
    // it.
    if (Event->key() == Qt::Key_Escape) {
        if (FEscapeCloses) {
            Event->accept();
            reject();
        } else {
            Event->ignore();
        }
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool TMainFormInternal::AsystentCreateFrameByGUID(const QString& GUID) {
    return ::AsystentCreateFrameByGUID(*this, GUID);
}

bool TMainFormInternal::AsystentCreateFormulByGUID(const QString& GUID) {
    return ::AsystentCreateFormulByGUID(*this, GUID);
}

void TMainFormInternal::CreateRozliczenieCore() {
    ::CreateRozliczenieCore(*this);
}

TMainFormInternal* TMainFormInternal::FindMainFormByOwner(QObject* AOwner) {
    for (QObject* o = AOwner; o; o = o->parent())
        if (auto* m = dynamic_cast<TMainFormInternal*>(o)) return m;
    return nullptr;
}

TInternalPopupForm::TInternalPopupForm(QObject* AOwner) : TFormInternal(nullptr) {
    if (AOwner) QObject::setParent(AOwner);
    // The two results can differ: the nearest window need not be a TFormInternal, and FParentForm
    // is then found further up or stays null.
    for (QObject* o = AOwner; o; o = o->parent()) {
        if (!FParentForm) FParentForm = dynamic_cast<TFormInternal*>(o);
        if (!FCustomForm)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) FCustomForm = w;
    }
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(8, 8, 8, 8);
    if (FParentForm) FParentForm->FInternalPopupFormList.push_back(this);
}

TInternalPopupForm::~TInternalPopupForm() {
    if (FParentForm) std::erase(FParentForm->FInternalPopupFormList, this);
}

void TInternalPopupForm::SetVisible(bool Value) {
    // Without a target there is no place to show at, so a request to show hides instead. A target
    // at (200, 100) that is 24 high puts the popup at (200, 124).
    const bool effective = Value && FPlacementTarget;
    if (effective) {
        const QPoint p = FPlacementTarget->mapToGlobal(QPoint(0, 0));
        move(p.x(), p.y() + FPlacementTarget->height());
    }
    // Compared before the change, so that DoVisibleChanged runs only when the visibility really
    // turns.
    const bool changed = effective != isVisible();
    QDialog::setVisible(effective);
    if (changed) DoVisibleChanged();
}

void TInternalPopupForm::DoVisibleChanged() {
    if (!isVisible() && FCustomForm) FCustomForm->activateWindow();
    if (OnVisibleChanged) OnVisibleChanged(this);
}

void TInternalPopupForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        SetVisible(false);
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

void TInternalPopupForm::changeEvent(QEvent* Event) {
    TFormInternal::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && GetAutoHide())
        SetVisible(false);
}

namespace uFrameInternal {

// Once found, the window is kept even if the frame is moved to another one later.
TMainFormInternal* TFrame::MainForm() {
    if (!FMainForm) FMainForm = TMainFormInternal::FindMainFormByOwner(this);
    return FMainForm;
}

QWidget* TFrame::ParentForm() {
    if (FParentForm) return FParentForm;
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return FParentForm = w;
    return nullptr;
}

} // namespace uFrameInternal

// Done in the destructor body, while the list still exists, since frames remove themselves from it
// as they are deleted.
TPodsumowanieFrame::~TPodsumowanieFrame() {
    FreePodsumowanieFrames();
}

void TPodsumowanieFrame::FreePodsumowanieFrames() {
    // Taken out before it goes: a frame leaves the list itself, and a frame may free later ones it owns.
    while (!FPodsumowanieFrames.empty()) {
        QObject* f = FPodsumowanieFrames.back();
        FPodsumowanieFrames.pop_back();
        delete f;
    }
}
