#pragma once
// A person's sale of real estate and property rights of the PIT-39 at home or abroad: revenue, costs and
// the depreciation written off, abroad also the country, its code and the tax paid abroad.

#include "assistant/ui/asystent_zrodla_kapitalowe_topic.h"

namespace uAsystentZrodloPIT39Frame {

class TAsystentZrodloPIT39Item
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IZrodloPIT39, IZrodloPIT39Zagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* Przychod = nullptr;
    TAsystentField* Koszty = nullptr;
    TAsystentField* SumaOdpisowAmortyzacyjnych = nullptr;
};

class TAsystentZrodloPIT39Collection
    : public uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweCollection<
          TAsystentZrodloPIT39Item, IZrodloPIT39, IZrodloPIT39Col> {
public:
    using TAsystentZrodloKapitaloweCollection::TAsystentZrodloKapitaloweCollection;
    const uAsystentZrodlaKapitaloweTopic::TZrodloKapitaloweInfo& Info() const override;
};

class TAsystentZrodloPIT39Frame : public uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweFrame {
public:
    explicit TAsystentZrodloPIT39Frame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void ShowZagranica(bool Polska);

protected:
    std::vector<QWidget*> HeightBlocks() const override;
};

void RegisterZrodloPIT39Topic();

} // namespace uAsystentZrodloPIT39Frame
