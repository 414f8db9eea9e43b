/*
 * Declares the item, collection and frame that together form the pupil training topic. The item
 * carries the answers and the frame the widgets; they meet in UpdateFrame, which reads the item's
 * public field pointers.
 */
#pragma once
// The relief of a person for training pupils or employing workers for vocational preparation: the amount
// to deduct from the scale and from the lump sum.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TAsystentWyszkolenieUczniowFrame;
}

namespace uAsystentWyszkolenieUczniowFrame {

class TWyszkolenieUczniowAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IWyszkolUczniow> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Null until CreateFields has run, and still null afterwards if the item has no topic.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
};

class TWyszkolenieUczniowAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TWyszkolenieUczniowAsystentItem,
                                                                     IWyszkolUczniow, IWyszkolUczniowCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentWyszkolenieUczniowFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentWyszkolenieUczniowFrame(QWidget* AOwner);
    // Defined in the .cpp, where the Ui class is complete: the unique_ptr cannot delete a type
    // that is only forward-declared here.
    ~TAsystentWyszkolenieUczniowFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TTrackBar* TrackBar() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

private:
    std::unique_ptr<Ui::TAsystentWyszkolenieUczniowFrame> FUi;
};

void RegisterWyszkolenieUczniowTopic();

} // namespace uAsystentWyszkolenieUczniowFrame
