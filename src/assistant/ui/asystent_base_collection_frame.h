#pragma once
// The frame of a collection nested in an item: an expander with the collection's caption whose content
// holds the frames of the collection's items.

#include "assistant/ui/asystent_wrappers.h"

#include "ui/controls/base_windows.h"

namespace uAsystentControls {
class TAsystentExpander;
}

class TAsystentBaseCollectionFrame : public uFrameInternal::TFrame, public IAsystentCollectionFrame {
public:
    explicit TAsystentBaseCollectionFrame(QWidget* AOwner);
    ~TAsystentBaseCollectionFrame() override;

    QWidget* FrameWidget() override { return this; }
    // The expander's content, where the items' frames go.
    QWidget* Container() override;
    void SetAsystentCollection(TAsystentCollection* Value) override;
    // After the item frames changed: the expander sizes itself to them (and opens when it holds any).
    void Update() override;
    // After a resize: the expander keeps its state, the frame takes its height.
    void UpdateSize();
    void SetScreenToControl();
    TAsystentCollection* AsystentCollection() const { return FAsystentCollection; }
    uAsystentControls::TAsystentExpander* AsystentExpander() const { return FAsystentExpander; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void TakeExpanderHeight();

    TAsystentCollection* FAsystentCollection = nullptr;
    uAsystentControls::TAsystentExpander* FAsystentExpander = nullptr;
};
