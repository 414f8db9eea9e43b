/*
 * Shows one topic frame in a modal window and guards the way out of it. The frame is placed in the
 * content widget that ScrollBox returns, and the first activation runs the handler given to
 * SetOnActivate. Closing by button, by Escape or by the frame's own accept and cancel ends in
 * closeEvent, which may ask the user and may refuse. The item can be freed while the form lives,
 * so its alive token is tested before the pointer is used.
 */
#include "assistant/ui/asystent_base_form.h"

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_collection_frame.h"
#include "assistant/ui/asystent_dialog_forms.h"

#include "ui/controls/ucomponents.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

// A null item leaves an empty token, which counts as expired, so one test of the token covers both
// a missing and a freed item.
TAsystentBaseForm::TAsystentBaseForm(QWidget* AOwner, TAsystentItem* AsystentItem)
    : TFormInternal(AOwner), FAsystentItem(AsystentItem),
      FAsystentItemAlive(AsystentItem ? AsystentItem->AliveToken() : std::weak_ptr<int>()) {
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new uComponents::TVertScrollBox(this);
    scroll->setObjectName(QStringLiteral("AsystentScrollBox"));
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(QStringLiteral("AsystentScrollBoxContent"));
    scroll->setWidget(inner);
    l->addWidget(scroll);
    FAsystentScrollBox = scroll;
}

TAsystentBaseForm::~TAsystentBaseForm() = default;

QWidget* TAsystentBaseForm::ScrollBox() {
    return static_cast<QScrollArea*>(FAsystentScrollBox)->widget();
}

bool TAsystentBaseForm::event(QEvent* Event) {
    const bool r = TFormInternal::event(Event);
    if (Event->type() == QEvent::WindowActivate) {
        if (FFirstRun) {
            FFirstRun = false;
            // A form higher than the screen starts at its top, 40 short of its bottom.
            if (QScreen* s = screen(); s && s->availableGeometry().height() < height()) {
                move(x(), s->availableGeometry().top());
                resize(width(), s->availableGeometry().height() - 40);
                FLockResize = true;
            }
        }
        if (FOnActivateInternal) {
            // The handler is taken out before it runs, so it runs once even when it causes another
            // activation.
            const auto handler = std::exchange(FOnActivateInternal, nullptr);
            handler();
        }
    }
    return r;
}

void TAsystentBaseForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    if (QScreen* s = screen()) {
        const QRect a = s->availableGeometry();
        // The height limit is 40 less than the available height: with 1040 available, 1200 becomes
        // 1000. The resize sends a nested event that finds 1000 within the limit and stops there.
        if (height() > a.height() - 40) resize(width(), a.height() - 40);
        if (y() < a.top()) move(x(), a.top());
    }
}

void TAsystentBaseForm::closeEvent(QCloseEvent* Event) {
    // A close requested while the question is open, or while the focus is being taken away, goes
    // straight to the base class instead of asking twice.
    if (FCloseQueryLock) return TFormInternal::closeEvent(Event);
    FCloseQueryLock = true;
    struct TUnlock {
        bool& Lock;
        ~TUnlock() { Lock = false; }
    } unlock{FCloseQueryLock};
    TAsystentItem* item = FAsystentItemAlive.expired() ? nullptr : FAsystentItem;
    IAsystentFrame* frame = item ? item->AsystentFrame() : nullptr;
    auto* base = dynamic_cast<TAsystentBaseFrame*>(frame);
    // A frame that is cancelling has loaded its saved text back before it closes the form, so
    // there is nothing to ask about.
    if (frame && !(base && base->Canceling())) {
        // The focus goes before IsModified is read, so that leaving the field comes before the
        // comparison.
        if (uAsystent::TAsystent* a = item->Asystent()) a->KillFocusControl();
        if (item->IsModified()) {
            switch (ShowAsystentItemAcceptCancelDialog(this)) {
            case aiacdAccept:
                break;
            case aiacdCancel:
                // Cancelling restores the text of the last SaveAsText, accepting keeps the item as
                // it is, and going back ignores the event, so the form stays open.
                item->LoadAsText();
                break;
            case aiacdBack:
                Event->ignore();
                return;
            }
        }
    }
    TFormInternal::closeEvent(Event);
}

void TAsystentBaseForm::keyPressEvent(QKeyEvent* Event) {
    // Escape takes the route of close(), so the question about changes is asked here as well.
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

bool TAsystentBaseForm::focusNextPrevChild(bool Next) {
    uAsystent::TAsystent* a = FAsystentItemAlive.expired() ? nullptr : FAsystentItem->Asystent();
    if (!a) return TFormInternal::focusNextPrevChild(Next);
    if (Next)
        a->FocusNextControl(-1);
    else
        a->FocusPrevControl();
    return true;
}

void RegisterAsystentBaseFrames() {
    SetAsystentBaseFormClass([](QWidget* MainForm, TAsystentItem* Item) -> IAsystentBaseForm* {
        return new TAsystentBaseForm(MainForm, Item);
    });
    SetAsystentCollectionFrameClass(
        [](QWidget* Host) -> IAsystentCollectionFrame* { return new TAsystentBaseCollectionFrame(Host); });
}
