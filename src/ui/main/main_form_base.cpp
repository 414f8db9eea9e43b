#include "ui/main/main_form_base.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/main_form_windows.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "ui/formview/messages_panel.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace main_form_base_cpp {
// Catches the mouse over the whole window (presses do not reach the window behind either).
class TLockLayer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* Event) override { Event->accept(); }
    void mouseReleaseEvent(QMouseEvent* Event) override { Event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* Event) override { Event->accept(); }
    void wheelEvent(QWheelEvent* Event) override { Event->accept(); }
};
} // namespace main_form_base_cpp

namespace uMainFormBase {

TMainFormBase::TMainFormBase(QObject* AOwner) : TMainFormInternal(nullptr) {
    CreateRozliczenieCore();
    RozliczenieCore()->OnShowPITSDialog = [this](const QString& NName, const QString& SName) {
        return TPITSDialog::ShowDialog(this, NName, SName);
    };
    RozliczenieCore()->OnShowPIT40A11ADialog = [this] {
        const int answer = ShowMainFormWindow(uMainFormWindows::cPIT40A10ADialog, this);
        return answer == uPIT40A10ADialog_PIT40A || answer == uPIT40A10ADialog_PIT11A
                   ? TPIT40A10ADialogResult(answer)
                   : uPIT40A10ADialog_Cancel;
    };
    // Never a child of another window: each main window is a window of its own, freed when it closes.
    setWindowFlags(Qt::Window);
}

TMainFormBase::~TMainFormBase() {
    // The controller is freed by a base destroyed before the widget base: children go first, one at a
    // time, since a child going may free a sibling (a frame that still holds the lock frees its layer).
    while (!children().isEmpty())
        delete children().constFirst();
}

TMainFormBase* TMainFormBase::FindMainFormByOwner2(QObject* AOwner) {
    for (QObject* o = AOwner; o; o = o->parent())
        if (auto* m = dynamic_cast<TMainFormBase*>(o)) return m;
    return nullptr;
}

bool TMainFormBase::SetRozliczenieVisible(bool Value) {
    DoSetRozliczenieVisible(Value);
    return GetRozliczenieVisible() == Value;
}

void TMainFormBase::SetLockInterface(bool Value) {
    if (Value) {
        if (!FLockInterface) {
            auto* layer = new main_form_base_cpp::TLockLayer(this);
            layer->setObjectName(QStringLiteral("LockInterface"));
            layer->setAttribute(Qt::WA_NoSystemBackground);
            layer->setCursor(Qt::WaitCursor);
            layer->setGeometry(rect());
            layer->show();
            layer->raise();
            FLockInterface = layer;
        }
        ++FLockInterfaceRef;
        PushBusyCursor();
        return;
    }
    if (!FLockInterface) return;
    --FLockInterfaceRef;
    PopBusyCursor();
    if (FLockInterfaceRef > 0) return;
    FLockInterfaceRef = 0;
    FLockInterface->unsetCursor();
    delete FLockInterface.data();
}

TMessagePanel* TMainFormBase::MessagePanel() {
    return FMessagesPanel.data();
}

void TMainFormBase::resizeEvent(QResizeEvent* Event) {
    TMainFormInternal::resizeEvent(Event);
    if (FLockInterface) FLockInterface->setGeometry(rect());
}

} // namespace uMainFormBase
