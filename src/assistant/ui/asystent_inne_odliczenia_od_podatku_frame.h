#pragma once
// The deductions from tax of a person that have no topic of their own: per return an amount and its kind.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TAsystentInneOdliczeniaOdPodatkuFrame;
}

namespace uAsystentInneOdliczeniaOdPodatkuFrame {

class TInneOdliczeniaOdPodatkuAsystentItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IInneOdliczeniaOdPodatku> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FLiniowka = nullptr;
    TAsystentField* FOpisSkala = nullptr;
    TAsystentField* FOpisRyczalt = nullptr;
    TAsystentField* FOpisLiniowka = nullptr;
};

class TInneOdliczeniaOdPodatkuAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TInneOdliczeniaOdPodatkuAsystentItem,
                                                            IInneOdliczeniaOdPodatku, IInneOdliczeniaOdPodatkuCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override { return QStringLiteral("\"Inne ulgi od podatku\""); }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_OdPodatku; }
    QString GUID() override;
};

class TAsystentInneOdliczeniaOdPodatkuFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentInneOdliczeniaOdPodatkuFrame(QWidget* AOwner);
    ~TAsystentInneOdliczeniaOdPodatkuFrame() override;
    void UpdateFrame() override;

    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TEdit* Liniowka() const;
    uAsystentControls::TEdit* OpisSkala() const;
    uAsystentControls::TEdit* OpisRyczalt() const;
    uAsystentControls::TEdit* OpisLiniowka() const;

private:
    std::unique_ptr<Ui::TAsystentInneOdliczeniaOdPodatkuFrame> FUi;
};

void RegisterInneOdliczeniaOdPodatkuTopic();

} // namespace uAsystentInneOdliczeniaOdPodatkuFrame
