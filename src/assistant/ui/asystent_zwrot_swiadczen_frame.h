#pragma once
// The repayment of benefits received without entitlement that had raised the person's taxable income: the
// amount to deduct from the scale and from the lump sum.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TAsystentZwrotNienalezniePobranychSwiadczenFrame;
}

namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame {

class TZwrotNienalezniePobranychSwiadczenAsystentItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IZwrotNienalezniePobranychSwiadczen> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
};

class TZwrotNienalezniePobranychSwiadczenAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TZwrotNienalezniePobranychSwiadczenAsystentItem,
                                                            IZwrotNienalezniePobranychSwiadczen,
                                                            IZwrotNienalezniePobranychSwiadczenCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override { return QStringLiteral("\"Zwrot nienależnie pobranych świadczeń\""); }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_zwrotSwiadczen; }
    QString GUID() override;
};

class TAsystentZwrotNienalezniePobranychSwiadczenFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZwrotNienalezniePobranychSwiadczenFrame(QWidget* AOwner);
    ~TAsystentZwrotNienalezniePobranychSwiadczenFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TTrackBar* TrackBar() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

private:
    std::unique_ptr<Ui::TAsystentZwrotNienalezniePobranychSwiadczenFrame> FUi;
};

void RegisterZwrotNienalezniePobranychSwiadczenTopic();

} // namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame
