/*
 * Implements the topic for other deductions from tax, from engine node to bound edits. The item
 * wraps six answers of its node in fields, and the collection supplies the captions, identifiers
 * and deduction kind that set this topic apart. The frame builds the generated form once in its
 * constructor, and UpdateFrame then ties each edit to the matching field of the current item.
 * Registration pairs the collection class with its engine interface.
 */
#include "assistant/ui/asystent_inne_odliczenia_od_podatku_frame.h"

#include "ui_asystent_inne_odliczenia_od_podatku_frame.h"

namespace uAsystentInneOdliczeniaOdPodatkuFrame {

using namespace uAsystentTopicFamily;

void TInneOdliczeniaOdPodatkuAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without an engine node there is nothing to wrap: the six pointers keep their null defaults,
    // and UpdateFrame passes them on to Bind as they are.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetKwotaSkala());
    FRyczalt = AddField(FTopic->GetKwotaRyczalt());
    FLiniowka = AddField(FTopic->GetKwotaLiniowka());
    FOpisSkala = AddField(FTopic->GetOpisSkala());
    FOpisRyczalt = AddField(FTopic->GetOpisRyczalt());
    FOpisLiniowka = AddField(FTopic->GetOpisLiniowka());
    // Only the two Ryczalt fields get this flag; the Skala and Liniowka fields keep its default.
    // The loop tests each pointer because it does not rely on AddField having returned a field.
    for (TAsystentField* f : {FRyczalt, FOpisRyczalt})
        if (f) f->Pole0005927c = true;
}

TAsystentFrameClass TInneOdliczeniaOdPodatkuAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentInneOdliczeniaOdPodatkuFrame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo&
TInneOdliczeniaOdPodatkuAsystentCollection::Info() const {
    // Static because the method returns a reference: the record is built on the first call and
    // outlives it, and every collection of this class shares it. Texts that depend on the instance
    // therefore cannot go in here.
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Inne ulgi od podatku podatnika"),
        QStringLiteral("Inne ulgi od podatku małżonka"),
        QStringLiteral("2F8385A4FB0D4EB2AE37CBD166627B0C"),
        QStringLiteral("B87405BC848D4C24B707F90C36DCDE21"),
        odlicz_OdPodatku,
        QStringLiteral("\"Inne ulgi od podatku\"")};
    return info;
}

TAsystentInneOdliczeniaOdPodatkuFrame::TAsystentInneOdliczeniaOdPodatkuFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentInneOdliczeniaOdPodatkuFrame>()) {
    // The form is built into the client area rather than the frame itself. The accessors below
    // return pointers that setupUi assigns, so they are usable once this constructor has run.
    FUi->setupUi(ClientArea());
}

TAsystentInneOdliczeniaOdPodatkuFrame::~TAsystentInneOdliczeniaOdPodatkuFrame() = default;

uAsystentControls::TEdit* TAsystentInneOdliczeniaOdPodatkuFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdPodatkuFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdPodatkuFrame::Liniowka() const {
    return FUi->Liniowka;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdPodatkuFrame::OpisSkala() const {
    return FUi->OpisSkala;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdPodatkuFrame::OpisRyczalt() const {
    return FUi->OpisRyczalt;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdPodatkuFrame::OpisLiniowka() const {
    return FUi->OpisLiniowka;
}

void TAsystentInneOdliczeniaOdPodatkuFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    // The cast gives null both when no item is set and when the item is of another class; either
    // way the method stops after the base update and binds nothing.
    auto* item = dynamic_cast<TInneOdliczeniaOdPodatkuAsystentItem*>(AsystentItem());
    if (!item) return;
    // A kind needs the return of the amount above it.
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    Bind(FUi->Liniowka, item->FLiniowka, TStawka::Liniowka);
    Bind(FUi->OpisSkala, item->FOpisSkala, TStawka::Skala);
    Bind(FUi->OpisRyczalt, item->FOpisRyczalt, TStawka::Ryczalt);
    Bind(FUi->OpisLiniowka, item->FOpisLiniowka, TStawka::Liniowka);
}

void RegisterInneOdliczeniaOdPodatkuTopic() {
    RegisterTopicCollection<TInneOdliczeniaOdPodatkuAsystentCollection, IInneOdliczeniaOdPodatkuCol>(
        QStringLiteral("TInneOdliczeniaOdPodatkuAsystentCollection"));
}

} // namespace uAsystentInneOdliczeniaOdPodatkuFrame
