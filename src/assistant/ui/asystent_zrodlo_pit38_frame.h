#pragma once
// A person's money capital of the PIT-38 at home or abroad: revenue and costs; at home also the revenue
// and costs of the information on the income of art. 30b ust. 2, abroad the country, its code and the tax
// paid abroad. The long caption names the variant's sources and wraps with the frame's width.

#include "assistant/ui/asystent_zrodla_kapitalowe_topic.h"

class QLabel;

namespace uAsystentZrodloPIT38Frame {

class TAsystentZrodloPIT38Item
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IZrodloPIT38, IZrodloPIT38Zagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* Przychod = nullptr;
    TAsystentField* Koszty = nullptr;
    // The information of art. 30b ust. 2 (a domestic node only).
    TAsystentField* Przychod2 = nullptr;
    TAsystentField* Koszty2 = nullptr;
};

class TAsystentZrodloPIT38Collection
    : public uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweCollection<
          TAsystentZrodloPIT38Item, IZrodloPIT38, IZrodloPIT38Col> {
public:
    using TAsystentZrodloKapitaloweCollection::TAsystentZrodloKapitaloweCollection;
    const uAsystentZrodlaKapitaloweTopic::TZrodloKapitaloweInfo& Info() const override;
};

class TAsystentZrodloPIT38Frame : public uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweFrame {
public:
    explicit TAsystentZrodloPIT38Frame(QWidget* AOwner);
    ~TAsystentZrodloPIT38Frame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    void ShowZagranica(bool Polska);

    QLabel* CaptionLabel() const { return FCaptionLabel; }
    uTimerInternal::TTimer* FResizeTimer = nullptr;

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ResizeTimerTimer();
    void FitInformacja();
    QLabel* FCaptionLabel = nullptr;
};

void RegisterZrodloPIT38Topic();

} // namespace uAsystentZrodloPIT38Frame
