/*
 * Lets the user split a repayment of undue benefits between the tax scale and the lump sum. The
 * item wraps the two amounts of the topic as fields, and the frame binds them to two edits and
 * passes both edits to a track bar. The widgets come from a generated form, which is reached
 * through FUi and not by name lookup. Binding comes before the track bar's update, which works on
 * the edits.
 */
#include "assistant/ui/asystent_zwrot_swiadczen_frame.h"

#include "ui_asystent_zwrot_swiadczen_frame.h"

namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame {

using namespace uAsystentTopicFamily;

void TZwrotNienalezniePobranychSwiadczenAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic there are no values to wrap, so no field is added.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetSkala());
    FRyczalt = AddField(FTopic->GetRyczalt());
    // The flag is set on the lump-sum field only; the scale field keeps its default. The check
    // covers a null result of AddField.
    if (FRyczalt) FRyczalt->Pole0005927c = true;
}

TAsystentFrameClass TZwrotNienalezniePobranychSwiadczenAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentZwrotNienalezniePobranychSwiadczenFrame>();
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Members are filled by position, the taxpayer's text before the spouse's.
const uAsystentOdliczenieTopic::TOdliczenieTopicInfo&
TZwrotNienalezniePobranychSwiadczenAsystentCollection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zwrot nienależnie pobranych świadczeń podatnika"),
        QStringLiteral("Zwrot nienależnie pobranych świadczeń małżonka"),
        QStringLiteral("BF556869EFA04664B7C3F1B232B77B77"),
        QStringLiteral("97F2A2A28ECF4032BE9FA978D9F9A35F"),
        odlicz_zwrotSwiadczen,
        QStringLiteral("\"Zwrot nienależnie pobranych świadczeń\"")};
    return info;
}

TAsystentZwrotNienalezniePobranychSwiadczenFrame::TAsystentZwrotNienalezniePobranychSwiadczenFrame(
    QWidget* AOwner)
    : TAsystentTopicFrame(AOwner),
      FUi(std::make_unique<Ui::TAsystentZwrotNienalezniePobranychSwiadczenFrame>()) {
    // The form is laid out inside the client area, so its widgets are children of that area and Qt
    // deletes them; FUi owns only the structure of pointers to them.
    FUi->setupUi(ClientArea());
}

// Defaulted here and not in the header, because unique_ptr needs the complete form class to delete
// it, and only this file includes its definition.
TAsystentZwrotNienalezniePobranychSwiadczenFrame::~TAsystentZwrotNienalezniePobranychSwiadczenFrame() =
    default;

uAsystentControls::TEdit* TAsystentZwrotNienalezniePobranychSwiadczenFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentZwrotNienalezniePobranychSwiadczenFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TTrackBar* TAsystentZwrotNienalezniePobranychSwiadczenFrame::TrackBar() const {
    return FUi->TrackBar;
}
uAsystentControls::TSpeedButton* TAsystentZwrotNienalezniePobranychSwiadczenFrame::HelpButton() const {
    return FUi->HelpButton;
}

void TAsystentZwrotNienalezniePobranychSwiadczenFrame::AfterConstruction() {
    // The base class finishes its own setup before the help topic is attached to the button.
    TAsystentTopicFrame::AfterConstruction();
    AddHelp(FUi->HelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("PITO.Podatnik.PITO_ZwrotSwiadczen.PITO_pp1ZwrotSwiadczen.Kwota"));
}

void TAsystentZwrotNienalezniePobranychSwiadczenFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TZwrotNienalezniePobranychSwiadczenAsystentItem*>(AsystentItem());
    // An item of another type leaves the edits and the track bar as they were.
    if (!item) return;
    // A node without a person keeps the requirements as they are.
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    // Each edit is bound with the rate it stands for, so the scale and lump-sum arguments must not
    // be crossed.
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    // Comes last, because the track bar takes both edits and they should already show the current
    // item.
    FUi->TrackBar->Update(FUi->Skala, FUi->Ryczalt);
}

// Joins the collection class to its engine interface under the class name given as text.
void RegisterZwrotNienalezniePobranychSwiadczenTopic() {
    RegisterTopicCollection<TZwrotNienalezniePobranychSwiadczenAsystentCollection,
                            IZwrotNienalezniePobranychSwiadczenCol>(
        QStringLiteral("TZwrotNienalezniePobranychSwiadczenAsystentCollection"));
}

} // namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame
