#pragma once
// The internet relief of a person: the amounts spent on the internet to deduct from the scale and from the
// lump sum, and whether the person had the relief the year before.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TAsystentInternetFrame;
}

namespace uAsystentInternetFrame {

class TInternetAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IInternet> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FKorzystalRokPoprzedni = nullptr;
};

class TInternetAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TInternetAsystentItem, IInternet, IInternetCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override { return QStringLiteral("Internet"); }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_internet; }
    QString GUID() override;
};

class TAsystentInternetFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentInternetFrame(QWidget* AOwner);
    ~TAsystentInternetFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    using TAsystentTopicFrame::Accept;
    // An empty answer is refused: both amount edits glow and the frame stays.
    void Accept(QObject* Sender) override;

    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TCheckBox* KorzystalRokPoprzedni() const;
    uAsystentControls::TTrackBar* TrackBar() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

private:
    std::unique_ptr<Ui::TAsystentInternetFrame> FUi;
};

void RegisterInternetTopic();

} // namespace uAsystentInternetFrame
