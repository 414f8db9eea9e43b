/*
 * Wraps an expander in a frame that follows its height. Width flows down and height flows up:
 * resizeEvent gives the expander the frame's width, the expander sizes itself to its content, and
 * TakeExpanderHeight fixes the frame at the result. The expander's own resizes come back through
 * the event filter, so a change of its height reaches the frame without a call to Update.
 */
#include "assistant/ui/asystent_base_collection_frame.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_menu.h"

#include "ui/controls/kit_shapes.h"

#include <QEvent>

TAsystentBaseCollectionFrame::TAsystentBaseCollectionFrame(QWidget* AOwner) : uFrameInternal::TFrame(AOwner) {
    setObjectName(QStringLiteral("AsystentBaseCollectionFrame"));
    FAsystentExpander = new uAsystentControls::TAsystentExpander(this, MainForm());
    FAsystentExpander->setObjectName(QStringLiteral("AsystentExpander"));
    uiplatform::SetWidgetAlign(FAsystentExpander, uiplatform::TWidgetAlign::Top);
    FAsystentExpander->installEventFilter(this);
    TakeExpanderHeight();
    Update();
}

TAsystentBaseCollectionFrame::~TAsystentBaseCollectionFrame() {
    // The expander is a child, deleted after this body has run, so the filter comes off while the
    // frame is still whole.
    FAsystentExpander->removeEventFilter(this);
    if (OnFrameDestroy) OnFrameDestroy(this);
}

QWidget* TAsystentBaseCollectionFrame::Container() {
    return FAsystentExpander->Container();
}

void TAsystentBaseCollectionFrame::SetAsystentCollection(TAsystentCollection* Value) {
    FAsystentCollection = Value;
    FAsystentExpander->SetAsystentCollection(FAsystentCollection);
    if (FAsystentCollection) FAsystentExpander->SetText(FAsystentCollection->Caption());
}

void TAsystentBaseCollectionFrame::Update() {
    FAsystentExpander->UpdateSize(true);
    TakeExpanderHeight();
}

void TAsystentBaseCollectionFrame::UpdateSize() {
    FAsystentExpander->UpdateSize(false);
    TakeExpanderHeight();
}

void TAsystentBaseCollectionFrame::SetScreenToControl() {
    uAsystentControls::ScrollIntoView(this);
}

void TAsystentBaseCollectionFrame::TakeExpanderHeight() {
    // Setting nothing when nothing differs ends the circle of frame resize, expander setGeometry
    // and expander resize. The minimum is compared too, because a frame that merely happens to
    // have the right height is not fixed to it yet.
    if (height() != FAsystentExpander->height() || minimumHeight() != FAsystentExpander->height())
        setFixedHeight(FAsystentExpander->height());
}

bool TAsystentBaseCollectionFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FAsystentExpander && Event->type() == QEvent::Resize) TakeExpanderHeight();
    return uFrameInternal::TFrame::eventFilter(Watched, Event);
}

void TAsystentBaseCollectionFrame::resizeEvent(QResizeEvent* Event) {
    uFrameInternal::TFrame::resizeEvent(Event);
    // The expander spans the frame's width; its height is its own.
    FAsystentExpander->setGeometry(0, 0, width(), FAsystentExpander->height());
}
