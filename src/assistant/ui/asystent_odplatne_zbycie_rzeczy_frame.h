#pragma once
// A person's paid sale of things (art. 10 ust. 1 pkt 8 lit. d of the act) at home or abroad: revenue and
// costs, and abroad the country, the method of avoiding double taxation and, under the proportional method,
// the tax paid abroad beside the amounts.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

namespace uAsystentOdplatneZbycieRzeczyFrame {

class TAsystentOdplatneZbycieRzeczyItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IOdplatneZbycieRzeczyArt10,
                                                             IOdplatneZbycieRzeczyArt10Zagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FKoszty = nullptr;
};

class TAsystentOdplatneZbycieRzeczyCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<
          TAsystentOdplatneZbycieRzeczyItem, IOdplatneZbycieRzeczyArt10, IOdplatneZbycieRzeczyArt10Col> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    bool AsksDeceasedSpouse() const override { return true; }
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Odpłatne zbycie rzeczy\""); }
    TMenuID MenuID() override { return FPolska ? przych_rzeczy : przych_zagr_rzeczy; }
    QString GUID() override;
};

class TAsystentOdplatneZbycieRzeczyFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentOdplatneZbycieRzeczyFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildForm();
    // The tax paid abroad under the proportional method, the minimum width and the height.
    void UpdateLayout();
};

void RegisterOdplatneZbycieRzeczyTopic();

} // namespace uAsystentOdplatneZbycieRzeczyFrame
