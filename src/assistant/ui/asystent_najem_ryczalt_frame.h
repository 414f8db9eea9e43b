#pragma once
// A person's private rental taxed at the flat rate on recorded revenue, at home or abroad: the revenue at
// 8,5 % and at 12,5 %, which go to the PIT-28, with the flat-rate advances and the contributions. The
// foreign variant asks the same and differs only by its help button.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income_flat.h"

namespace uAsystentNajemRyczaltFrame {

class TAsystentNajemRyczaltItem : public uAsystentTopicFamily::TAsystentNodeItem<INajemRyczalt> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    // Takes a rebuilt engine's node only of the collection's person and side.
    void AssignIntf(IAsyNode* AAsyNode) override;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    // Whether the item belongs to a domestic collection.
    bool Polska() const;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FPrzychod_125 = nullptr;
};

class TAsystentNajemRyczaltCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentNajemRyczaltItem, INajemRyczalt,
                                                                   INajemRyczaltCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    bool AsksDeceasedSpouse() const override { return true; }
    // One item of either side per person.
    int MaxCount() override { return 1; }
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Najem ryczałt\""); }
    TMenuID MenuID() override { return FPolska ? ryczalt_Najem : ryczalt_zagr_Najem; }
    QString GUID() override;
};

class TAsystentNajemRyczaltFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentNajemRyczaltFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    // Refused while both amounts are empty: both edits glow and the message says so.
    using TAsystentTopicFrame::Accept;
    void Accept(QObject* Sender) override;

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }

private:
    void BuildForm();
    void SpeedButton1Click();
    void SpeedButton4Click();
};

void RegisterNajemRyczaltTopic();

} // namespace uAsystentNajemRyczaltFrame
