/*
 * Declares one assistant topic as three cooperating classes: an item that exposes an engine node's
 * answers as fields, a collection that supplies the topic's texts through Info, and a frame that
 * shows the fields in the edits of a generated form. The item names its frame through
 * GetFrameClass. Item fields and frame accessors follow the same pattern: Skala, Ryczalt and
 * Liniowka each have an amount, a kind and an e-Toll amount.
 */
#pragma once
// The deductions from income of a person that have no topic of their own, per return an amount and its
// kind, and the so-called e-Toll relief, per return an amount.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
// A forward declaration is enough here because the frame holds the form only through a pointer, so
// users of this header do not pull in the generated form header.
class TAsystentInneOdliczeniaOdDochoduFrame;
}

namespace uAsystentInneOdliczeniaOdDochoduFrame {

class TInneOdliczeniaOdDochoduAsystentItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IInneOdliczeniaOdDochodu> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // These pointers are null from construction on, and CreateFields is the place that can fill
    // them, so code reading them earlier must expect null.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FOpisSkala = nullptr;
    TAsystentField* FOpisRyczalt = nullptr;
    TAsystentField* FLiniowka = nullptr;
    TAsystentField* FOpisLiniowka = nullptr;
    TAsystentField* FSkalaEToll = nullptr;
    TAsystentField* FRyczaltEToll = nullptr;
    TAsystentField* FLiniowkaEToll = nullptr;
};

class TInneOdliczeniaOdDochoduAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<
          TInneOdliczeniaOdDochoduAsystentItem, IInneOdliczeniaOdDochodu, IInneOdliczeniaOdDochoduCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentInneOdliczeniaOdDochoduFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentInneOdliczeniaOdDochoduFrame(QWidget* AOwner);
    // Must be defined where the Ui class is complete: unique_ptr deletes the form in this
    // destructor, and an inline default would not compile against the forward declaration.
    ~TAsystentInneOdliczeniaOdDochoduFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TEdit* Liniowka() const;
    uAsystentControls::TEdit* OpisSkala() const;
    uAsystentControls::TEdit* OpisRyczalt() const;
    uAsystentControls::TEdit* OpisLiniowka() const;
    uAsystentControls::TEdit* SkalaEToll() const;
    uAsystentControls::TEdit* RyczaltEToll() const;
    uAsystentControls::TEdit* LiniowkaEToll() const;
    // The links beside the amounts of the other reliefs and of the e-Toll relief, per return.
    uAsystentControls::TLabel* Label10() const;
    uAsystentControls::TLabel* Label11() const;
    uAsystentControls::TLabel* Label18() const;
    uAsystentControls::TLabel* LInfo9() const;
    uAsystentControls::TLabel* Label12() const;
    uAsystentControls::TLabel* Label17() const;
    uAsystentControls::TSpeedButton* HelpButton1() const;

private:
    std::unique_ptr<Ui::TAsystentInneOdliczeniaOdDochoduFrame> FUi;
};

void RegisterInneOdliczeniaOdDochoduTopic();

} // namespace uAsystentInneOdliczeniaOdDochoduFrame
