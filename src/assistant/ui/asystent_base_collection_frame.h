#pragma once
// The frame of a collection nested in an item: its caption over the frames of the collection's items.

#include "assistant/ui/asystent_wrappers.h"

#include "ui/controls/base_windows.h"

// The items of a collection with more than one item, under an expander with the collection's caption.
class TAsystentBaseCollectionFrame : public uFrameInternal::TFrame, public IAsystentCollectionFrame {
public:
    explicit TAsystentBaseCollectionFrame(QWidget* AOwner);
    ~TAsystentBaseCollectionFrame() override;

    QWidget* FrameWidget() override { return this; }
    QWidget* Container() override;
    void SetAsystentCollection(TAsystentCollection* Value) override;
    void Update() override;
    void UpdateSize();
    void SetScreenToControl();
    TAsystentCollection* AsystentCollection() const { return FAsystentCollection; }
    QWidget* AsystentExpander() const { return FAsystentExpander; }

private:
    TAsystentCollection* FAsystentCollection = nullptr;
    QWidget* FAsystentExpander = nullptr;
};

