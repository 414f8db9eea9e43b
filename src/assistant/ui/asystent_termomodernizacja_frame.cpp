/*
 * Shows the thermal modernisation deduction of a taxpayer or spouse as three amounts: tax scale,
 * lump sum and linear tax. The item wraps the topic's values in fields, and the frame binds them
 * to the edits of a form set up by its Ui class. The collection supplies the captions, identifiers
 * and menu place, and registration ties it to the topic's interface.
 */
#include "assistant/ui/asystent_termomodernizacja_frame.h"

#include "ui_asystent_termomodernizacja_frame.h"

namespace uAsystentTermomodernizacjaFrame {

using namespace uAsystentTopicFamily;

void TTermomodernizacjaAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic the three field pointers are not assigned here.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetSkala());
    FRyczalt = AddField(FTopic->GetRyczalt());
    FLiniowka = AddField(FTopic->GetLiniowka());
    // The flag is set on the lump sum and linear fields but not on the scale one; a null field is
    // skipped.
    for (TAsystentField* f : {FRyczalt, FLiniowka})
        if (f) f->Pole0005927c = true;
}

TAsystentFrameClass TTermomodernizacjaAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TTermomodernizacjaFrame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TTermomodernizacjaAsystentCollection::Info() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Termomodernizacja podatnika"),
        QStringLiteral("Termomodernizacja małżonka"),
        QStringLiteral("2257D4F69AED4B7B8F213C4605C3F9FE"),
        QStringLiteral("BC12A168A93546A8B708E3E8729F4ADE"),
        odlicz_Termomodernizacja,
        QStringLiteral("\"Termomodernizacja\"")};
    return info;
}

TTermomodernizacjaFrame::TTermomodernizacjaFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TTermomodernizacjaFrame>()) {
    FUi->setupUi(ClientArea());
}

// Defined here, where the Ui class is complete, as unique_ptr needs that to delete it.
TTermomodernizacjaFrame::~TTermomodernizacjaFrame() = default;

uAsystentControls::TEdit* TTermomodernizacjaFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TTermomodernizacjaFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TEdit* TTermomodernizacjaFrame::Liniowka() const {
    return FUi->Liniowka;
}
uAsystentControls::TSpeedButton* TTermomodernizacjaFrame::HelpButton1() const {
    return FUi->HelpButton1;
}
uAsystentControls::TSpeedButton* TTermomodernizacjaFrame::HelpButton() const {
    return FUi->HelpButton;
}

void TTermomodernizacjaFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    // The form's second help button stays without an entry.
    AddHelp(FUi->HelpButton1, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("{5FFF4767-8E37-4362-A24E-56F92ADDDD59}"));
    FUi->HelpButton1->setToolTip(QStringLiteral("Pomoc merytoryczna"));
}

// Each edit is bound with the rate of its own form of taxation, so field and TStawka value must be
// changed together. An item of another type gets only the base update.
void TTermomodernizacjaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TTermomodernizacjaAsystentItem*>(AsystentItem());
    if (!item) return;
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    Bind(FUi->Liniowka, item->FLiniowka, TStawka::Liniowka);
}

void RegisterTermomodernizacjaTopic() {
    RegisterTopicCollection<TTermomodernizacjaAsystentCollection, ITermomodernizacjaCol>(
        QStringLiteral("TTermomodernizacjaAsystentCollection"));
}

} // namespace uAsystentTermomodernizacjaFrame
