/*
 * The topic is split in three: the collection names it for each person, the item holds one entry's
 * fields, and the frame shows them. The item's CreateFields has to run before the frame's
 * UpdateFrame, which reads the field pointers directly.
 */
#pragma once
// The payments of a person into the individual retirement security account (IKZE): the amount to deduct
// per return and, per return, whether the person runs a non-agricultural business.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TAsystentIKZEFrame;
}
class QLabel;

namespace uAsystentIKZEFrame {

class TIKZEAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IIKZE> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Null until CreateFields runs with a topic. The first three are the amounts, the Kwadrat ones
    // the switches, one of each per tax column.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FLiniowka = nullptr;
    TAsystentField* FSkalaKwadrat = nullptr;
    TAsystentField* FRyczaltKwadrat = nullptr;
    TAsystentField* FLiniowkaKwadrat = nullptr;
};

class TIKZEAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TIKZEAsystentItem, IIKZE, IIKZECol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentIKZEFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentIKZEFrame(QWidget* AOwner);
    ~TAsystentIKZEFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    // The controls belong to the form, so callers must not delete them; they exist from the
    // constructor on.
    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TEdit* Liniowka() const;
    uAsystentControls::TCheckBox* SkalaKwadrat() const;
    uAsystentControls::TCheckBox* RyczaltKwadrat() const;
    uAsystentControls::TCheckBox* LiniowkaKwadrat() const;
    QLabel* Label4() const;
    uAsystentControls::TSpeedButton* HelpButton1() const;

private:
    std::unique_ptr<Ui::TAsystentIKZEFrame> FUi;
};

void RegisterIKZETopic();

} // namespace uAsystentIKZEFrame
