/*
 * Edits the one internet relief item of a taxpayer or spouse in an assistant page. The collection
 * supplies the captions and identifier for the person, the item opens the three answers of its
 * topic as fields, and the frame binds those fields to the controls of its generated form.
 * CreateFields has to run before UpdateFrame, which reads the field pointers.
 */
#include "assistant/ui/asystent_internet_frame.h"

#include "ui_asystent_internet_frame.h"

namespace uAsystentInternetFrame {

using namespace uAsystentTopicFamily;

void TInternetAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic the three pointers stay null, and UpdateFrame passes them to Bind as they
    // are.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetSkala());
    FRyczalt = AddField(FTopic->GetRyczalt());
    FKorzystalRokPoprzedni = AddField(FTopic->GetKorzystalRokPoprzedni());
    if (FRyczalt) FRyczalt->Pole0005927c = true;
}

TAsystentFrameClass TInternetAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentInternetFrame>();
}

QString TInternetAsystentCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Internet podatnika"), QStringLiteral("Internet małżonka"));
}

QString TInternetAsystentCollection::ItemCaption() {
    return FKogo == kdUndef ? QString() : Caption() + NameSuffix();
}

QString TInternetAsystentCollection::GetTreeCaption() {
    return Caption();
}

QString TInternetAsystentCollection::GUID() {
    return PerKogo(FKogo, QStringLiteral("960AA55F84F64BA292B8B3C3B5CBFE51"),
                   QStringLiteral("77F19F8086DA4A67B1D41DC0148C3AF4"));
}

TAsystentInternetFrame::TAsystentInternetFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentInternetFrame>()) {
    FUi->setupUi(ClientArea());
}

// Defaulted here, not in the header, because unique_ptr needs the complete form class, which the
// header only declares.
TAsystentInternetFrame::~TAsystentInternetFrame() = default;

uAsystentControls::TEdit* TAsystentInternetFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentInternetFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TCheckBox* TAsystentInternetFrame::KorzystalRokPoprzedni() const {
    return FUi->KorzystalRokPoprzedni;
}
uAsystentControls::TTrackBar* TAsystentInternetFrame::TrackBar() const {
    return FUi->TrackBar;
}
uAsystentControls::TSpeedButton* TAsystentInternetFrame::HelpButton() const {
    return FUi->HelpButton;
}

void TAsystentInternetFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    AddHelp(FUi->HelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("PITO.Podatnik.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota"));
}

void TAsystentInternetFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TInternetAsystentItem*>(AsystentItem());
    if (!item) return;
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    Bind(FUi->KorzystalRokPoprzedni, item->FKorzystalRokPoprzedni);
    // Comes after both edits are bound, since the bar is updated from the pair of them.
    FUi->TrackBar->Update(FUi->Skala, FUi->Ryczalt);
}

// One filled edit is enough, and only blankness is tested, not the value: an empty scale with
// "120" in the lump sum passes, and so does a lone "0", while two edits holding just spaces are
// refused.
void TAsystentInternetFrame::Accept(QObject* Sender) {
    // A blank counts as no amount: an accepted item must hold one.
    if (!FUi->Skala->text().trimmed().isEmpty() || !FUi->Ryczalt->text().trimmed().isEmpty()) {
        TAsystentTopicFrame::Accept(Sender);
        return;
    }
    FUi->Skala->StartGlowAnimation();
    FUi->Ryczalt->StartGlowAnimation();
}

void RegisterInternetTopic() {
    RegisterTopicCollection<TInternetAsystentCollection, IInternetCol>(
        QStringLiteral("TInternetAsystentCollection"));
}

} // namespace uAsystentInternetFrame
