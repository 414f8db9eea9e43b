#pragma once
// A person's rental or lease taxed on the scale, at home or abroad: revenue and costs with the advances
// and the contributions; abroad also the country, the method of avoiding double taxation and, under the
// proportional method, the tax paid abroad.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income_flat.h"

namespace uAsystentNajemSkalaFrame {

class TAsystentNajemItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<INajem, INajemSkalaZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // The answers of a foreign item.
    TAsystentField* FPrzychodZagranica = nullptr;
    TAsystentField* FKosztyZagranica = nullptr;
    // The answers of a domestic item.
    TAsystentField* FPrzychodPolska = nullptr;
    TAsystentField* FKosztyPolska = nullptr;
};

class TAsystentNajemSkalaCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentNajemItem, INajem,
                                                                   INajemSkalaCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Najem skala podatkowa\""); }
    TMenuID MenuID() override { return FPolska ? przych_Najem : przych_zagr_Najem; }
    QString GUID() override;
};

class TAsystentNajemSkalaFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentNajemSkalaFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    void BuildForm();
};

void RegisterNajemSkalaTopic();

} // namespace uAsystentNajemSkalaFrame
