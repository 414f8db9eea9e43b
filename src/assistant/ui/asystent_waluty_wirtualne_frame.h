#pragma once
// A person's sale of virtual currencies of the PIT-38 at home or abroad: revenue, the costs of the tax
// year and the costs of earlier years not deducted before, abroad also the country, its code and the tax
// paid abroad.

#include "assistant/ui/asystent_zrodla_kapitalowe_topic.h"

namespace uAsystentWalutyWirtualneFrame {

class TAsystentWalutyWirtualneItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IWalutyWirtualne, IWalutyWirtualneZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* Przychod = nullptr;
    TAsystentField* KosztyWRokuPodatkowym = nullptr;
    TAsystentField* KosztyWlatachUbieglych = nullptr;
};

class TAsystentWalutyWirtualneCollection
    : public uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweCollection<
          TAsystentWalutyWirtualneItem, IWalutyWirtualne, IWalutyWirtualneCol> {
public:
    using TAsystentZrodloKapitaloweCollection::TAsystentZrodloKapitaloweCollection;
    const uAsystentZrodlaKapitaloweTopic::TZrodloKapitaloweInfo& Info() const override;
};

class TAsystentWalutyWirtualneFrame : public uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweFrame {
public:
    explicit TAsystentWalutyWirtualneFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void ShowZagranica(bool Polska);

protected:
    std::vector<QWidget*> HeightBlocks() const override;
};

void RegisterWalutyWirtualneTopic();

} // namespace uAsystentWalutyWirtualneFrame
