/*
 * Declares the item with its two amounts, the collection that describes the topic, and the frame
 * that edits it. The collection is built on the deduction family and supplies only its Info
 * record, while the item and the frame derive from the general topic classes. The item chooses the
 * frame class, and the frame reaches back for the item's fields on update.
 */
#pragma once
// The repayment of benefits received without entitlement that had raised the person's taxable income: the
// amount to deduct from the scale and from the lump sum.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
// Only a forward declaration, so files that include this header do not depend on the generated
// form header.
class TAsystentZwrotNienalezniePobranychSwiadczenFrame;
}

namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame {

class TZwrotNienalezniePobranychSwiadczenAsystentItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IZwrotNienalezniePobranychSwiadczen> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Both stay null until CreateFields runs on an item that has a topic.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
};

class TZwrotNienalezniePobranychSwiadczenAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<
          TZwrotNienalezniePobranychSwiadczenAsystentItem, IZwrotNienalezniePobranychSwiadczen,
          IZwrotNienalezniePobranychSwiadczenCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentZwrotNienalezniePobranychSwiadczenFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZwrotNienalezniePobranychSwiadczenFrame(QWidget* AOwner);
    // Declared here and defined in the source file, where the form class is complete; an implicit
    // destructor would fail to compile wherever only this header is seen.
    ~TAsystentZwrotNienalezniePobranychSwiadczenFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    // These hand out widgets of the form without passing ownership; the pointers must not be used
    // after the frame is destroyed.
    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TTrackBar* TrackBar() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

private:
    // Owns the form structure and is filled in the constructor before setupUi, so the accessors
    // above can rely on it.
    std::unique_ptr<Ui::TAsystentZwrotNienalezniePobranychSwiadczenFrame> FUi;
};

void RegisterZwrotNienalezniePobranychSwiadczenTopic();

} // namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame
