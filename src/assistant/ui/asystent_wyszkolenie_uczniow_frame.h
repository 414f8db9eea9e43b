#pragma once
// The relief of a person for training pupils or employing workers for vocational preparation: the amount
// to deduct from the scale and from the lump sum.

#include "assistant/ui/asystent_topic_family.h"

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

    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
};

class TWyszkolenieUczniowAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TWyszkolenieUczniowAsystentItem, IWyszkolUczniow,
                                                            IWyszkolUczniowCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override { return QStringLiteral("\"Wyszkolenie uczniów\""); }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_wyszkolenieUczniow; }
    QString GUID() override;
};

class TAsystentWyszkolenieUczniowFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentWyszkolenieUczniowFrame(QWidget* AOwner);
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
