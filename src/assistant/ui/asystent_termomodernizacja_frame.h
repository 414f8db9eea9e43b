/*
 * Plugs thermo-modernisation expenses into the shared topic classes. The item holds one field
 * wrapper per form of taxation, the collection supplies its topic's description through Info(),
 * and the frame offers an edit per amount. The item leads to its frame through GetFrameClass.
 */
#pragma once
// The expenses of a person on a thermo-modernisation project: the amount to deduct from the scale, the
// lump sum and the linear tax.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TTermomodernizacjaFrame;
}

namespace uAsystentTermomodernizacjaFrame {

class TTermomodernizacjaAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<ITermomodernizacja> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // AssignIntf destroys the wrappers and runs CreateFields again when the engine offers another
    // node, so a pointer copied from here must not be kept across that call.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FLiniowka = nullptr;
};

class TTermomodernizacjaAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<
          TTermomodernizacjaAsystentItem, ITermomodernizacja, ITermomodernizacjaCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TTermomodernizacjaFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TTermomodernizacjaFrame(QWidget* AOwner);
    // Defined in the source file because the form class is just forward-declared here, and
    // unique_ptr needs the complete type to delete it.
    ~TTermomodernizacjaFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TEdit* Liniowka() const;
    uAsystentControls::TSpeedButton* HelpButton1() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

private:
    std::unique_ptr<Ui::TTermomodernizacjaFrame> FUi;
};

void RegisterTermomodernizacjaTopic();

} // namespace uAsystentTermomodernizacjaFrame
