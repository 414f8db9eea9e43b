/*
 * Shows two contribution amounts of one person, one for the scale and one for the lump sum. The
 * item wraps the engine node's amounts in fields and names the frame class. The frame then binds
 * those fields to its two edits and hands both edits to the track bar. The collection picks its
 * texts and its GUID by the person in FKogo, and one registration call makes it known to the
 * assistant.
 */
#include "assistant/ui/asystent_skladki_spol_gosp_frame.h"

#include "ui_asystent_skladki_spol_gosp_frame.h"

namespace uAsystentSkladkiSpolGospFrame {

using namespace uAsystentTopicFamily;

void TSkladkiSpolGospAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic both pointers stay as they were, null on a new item, and UpdateFrame hands
    // them to Bind like that.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetSkala());
    FRyczalt = AddField(FTopic->GetRyczalt());
    // AddField's result is tested before use. The flag is set on the lump-sum field only.
    if (FRyczalt) FRyczalt->Pole0005927c = true;
}

TAsystentFrameClass TSkladkiSpolGospAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentSkladkiSpolGospFrame>();
}

// The tree and the menus show the caption with its trailing blank; the item caption has none.
QString TSkladkiSpolGospAsystentCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Składki dot. umowy aktywizacyjnej podatnika "),
                   QStringLiteral("Składki dot. umowy aktywizacyjnej małżonka "));
}

QString TSkladkiSpolGospAsystentCollection::ItemCaption() {
    // An undefined person gets an empty caption, without the name suffix.
    if (FKogo == kdUndef) return {};
    return PerKogo(FKogo, QStringLiteral("Składki dot. umowy aktywizacyjnej podatnika"),
                   QStringLiteral("Składki dot. umowy aktywizacyjnej małżonka")) +
           NameSuffix();
}

// The first literal is the taxpayer's and the second the spouse's, so the two collections never
// share an identifier.
QString TSkladkiSpolGospAsystentCollection::GUID() {
    return PerKogo(FKogo, QStringLiteral("C06F7866AA874671B73E7D4167456CBF"),
                   QStringLiteral("6C9A13EA1C9947809D5C149BAB5FDCB0"));
}

TAsystentSkladkiSpolGospFrame::TAsystentSkladkiSpolGospFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentSkladkiSpolGospFrame>()) {
    FUi->setupUi(ClientArea());
}

// Defined here because the unique_ptr can delete the form class only where that class is complete,
// that is after the ui_ header.
TAsystentSkladkiSpolGospFrame::~TAsystentSkladkiSpolGospFrame() = default;

uAsystentControls::TEdit* TAsystentSkladkiSpolGospFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentSkladkiSpolGospFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TTrackBar* TAsystentSkladkiSpolGospFrame::TrackBar() const {
    return FUi->TrackBar;
}
uAsystentControls::TSpeedButton* TAsystentSkladkiSpolGospFrame::HelpButton() const {
    return FUi->HelpButton;
}

void TAsystentSkladkiSpolGospFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    AddHelp(FUi->HelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("PITO.Podatnik.PITO_SkladkiZUSAktywiz.PITO_pp1SkladkiZUSAktywiz.Kwota"));
}

void TAsystentSkladkiSpolGospFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TSkladkiSpolGospAsystentItem*>(AsystentItem());
    // An item of another class leaves the edits and the track bar as they are.
    if (!item) return;
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    // Comes after both Bind calls, so the bar works on edits that already belong to this item.
    FUi->TrackBar->Update(FUi->Skala, FUi->Ryczalt);
}

void RegisterSkladkiSpolGospTopic() {
    RegisterTopicCollection<TSkladkiSpolGospAsystentCollection, ISkladkiSpolGospCol>(
        QStringLiteral("TSkladkiSpolGospAsystentCollection"));
}

} // namespace uAsystentSkladkiSpolGospFrame
