/*
 * Declares the item, collection and frame of one assistant topic, built on the shared deduction
 * templates. The item holds an amount field and a kind field for each of Skala, Ryczalt and
 * Liniowka, and the frame offers one edit accessor for each of them. The collection adds only
 * Info, which returns the data particular to this topic; its other behaviour comes from the base
 * template.
 */
#pragma once
// The deductions from tax of a person that have no topic of their own: per return an amount and its kind.

#include "assistant/ui/asystent_odliczenie_topic.h"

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

    // Null until CreateFields has run with an engine node present; UpdateFrame reads these six to
    // bind the edits of the same names.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FLiniowka = nullptr;
    TAsystentField* FOpisSkala = nullptr;
    TAsystentField* FOpisRyczalt = nullptr;
    TAsystentField* FOpisLiniowka = nullptr;
};

class TInneOdliczeniaOdPodatkuAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<
          TInneOdliczeniaOdPodatkuAsystentItem, IInneOdliczeniaOdPodatku, IInneOdliczeniaOdPodatkuCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentInneOdliczeniaOdPodatkuFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentInneOdliczeniaOdPodatkuFrame(QWidget* AOwner);
    // Defined in the source file, where the generated form class is complete; unique_ptr could not
    // delete the forward-declared type from an inline destructor.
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
