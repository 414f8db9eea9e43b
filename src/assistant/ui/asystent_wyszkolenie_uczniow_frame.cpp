/*
 * Puts the pupil training relief into the assistant for the taxpayer and the spouse. The item
 * draws two answers, Skala and Ryczalt, from its engine topic and names the frame class that shows
 * them; the collection supplies the captions and identifiers for both persons. On each update the
 * frame looks up its item and binds two edits to the item's fields, so CreateFields has to run
 * before there is anything to bind.
 */
#include "assistant/ui/asystent_wyszkolenie_uczniow_frame.h"

#include "ui_asystent_wyszkolenie_uczniow_frame.h"

namespace uAsystentWyszkolenieUczniowFrame {

using namespace uAsystentTopicFamily;

void TWyszkolenieUczniowAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic no field is added, and the pointers of a fresh item stay null.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetSkala());
    FRyczalt = AddField(FTopic->GetRyczalt());
    // The flag is set on this field alone, and only when AddField returned one.
    if (FRyczalt) FRyczalt->Pole0005927c = true;
}

TAsystentFrameClass TWyszkolenieUczniowAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentWyszkolenieUczniowFrame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TWyszkolenieUczniowAsystentCollection::Info() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Wyszkolenie uczniów podatnika"),
        QStringLiteral("Wyszkolenie uczniów małżonka"),
        QStringLiteral("A4904FAB4E964D8AA62C2CA5369D581C"),
        QStringLiteral("DC2547DD2795426D8FDDAAB1BFCB0DFC"),
        odlicz_wyszkolenieUczniow,
        QStringLiteral("\"Wyszkolenie uczniów\"")};
    return info;
}

TAsystentWyszkolenieUczniowFrame::TAsystentWyszkolenieUczniowFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentWyszkolenieUczniowFrame>()) {
    FUi->setupUi(ClientArea());
}

TAsystentWyszkolenieUczniowFrame::~TAsystentWyszkolenieUczniowFrame() = default;

uAsystentControls::TEdit* TAsystentWyszkolenieUczniowFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentWyszkolenieUczniowFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TTrackBar* TAsystentWyszkolenieUczniowFrame::TrackBar() const {
    return FUi->TrackBar;
}
uAsystentControls::TSpeedButton* TAsystentWyszkolenieUczniowFrame::HelpButton() const {
    return FUi->HelpButton;
}

void TAsystentWyszkolenieUczniowFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    AddHelp(
        FUi->HelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
        QStringLiteral("PITO.Podatnik.PITO_UlgaZaWyszkolenieUczniow.PITO_pp1UlgaZaWyszkolenieUczniow.Kwota"));
}

void TAsystentWyszkolenieUczniowFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    // With no item, or one of another class, the update ends here and neither edit is bound.
    auto* item = dynamic_cast<TWyszkolenieUczniowAsystentItem*>(AsystentItem());
    if (!item) return;
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    // Comes last, so that the track bar gets edits already bound to the current item's fields.
    FUi->TrackBar->Update(FUi->Skala, FUi->Ryczalt);
}

void RegisterWyszkolenieUczniowTopic() {
    RegisterTopicCollection<TWyszkolenieUczniowAsystentCollection, IWyszkolUczniowCol>(
        QStringLiteral("TWyszkolenieUczniowAsystentCollection"));
}

} // namespace uAsystentWyszkolenieUczniowFrame
