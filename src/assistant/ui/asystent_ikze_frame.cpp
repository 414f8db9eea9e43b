/*
 * Connects the six values of the IKZE topic to the edits and check boxes of its form. The item
 * creates its fields from the topic, and UpdateFrame later binds them to the controls, tying each
 * to the return of its tax column. The collection supplies the texts for the taxpayer and the
 * spouse, and registration ties it to its engine interface.
 */
#include "assistant/ui/asystent_ikze_frame.h"

#include "ui_asystent_ikze_frame.h"

namespace uAsystentIKZEFrame {

using namespace uAsystentTopicFamily;

void TIKZEAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic the field pointers are left alone, null by default, and UpdateFrame passes
    // them on as they are.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetSkala());
    FRyczalt = AddField(FTopic->GetRyczalt());
    FLiniowka = AddField(FTopic->GetLiniowka());
    FSkalaKwadrat = AddField(FTopic->GetSkalaKwadrat());
    FRyczaltKwadrat = AddField(FTopic->GetRyczaltKwadrat());
    FLiniowkaKwadrat = AddField(FTopic->GetLiniowkaKwadrat());
    // Both Skala fields are left out of this marking on purpose of the list; a field that is null
    // is skipped.
    for (TAsystentField* f : {FRyczalt, FLiniowka, FRyczaltKwadrat, FLiniowkaKwadrat})
        if (f) f->Pole0005927c = true;
}

TAsystentFrameClass TIKZEAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentIKZEFrame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TIKZEAsystentCollection::Info() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The values go by position, the taxpayer's title before the spouse's.
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("IKZE podatnika"),
        QStringLiteral("IKZE małżonka"),
        QStringLiteral("715EA63579EC4FC7BD5DBA88D9E4BB23"),
        QStringLiteral("9CD1B1E3DE7F45C898B9263220958A6C"),
        odlicz_ikze,
        QStringLiteral("IKZE")};
    return info;
}

TAsystentIKZEFrame::TAsystentIKZEFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentIKZEFrame>()) {
    FUi->setupUi(ClientArea());
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TAsystentIKZEFrame::~TAsystentIKZEFrame() = default;

uAsystentControls::TEdit* TAsystentIKZEFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentIKZEFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TEdit* TAsystentIKZEFrame::Liniowka() const {
    return FUi->Liniowka;
}
uAsystentControls::TCheckBox* TAsystentIKZEFrame::SkalaKwadrat() const {
    return FUi->SkalaKwadrat;
}
uAsystentControls::TCheckBox* TAsystentIKZEFrame::RyczaltKwadrat() const {
    return FUi->RyczaltKwadrat;
}
uAsystentControls::TCheckBox* TAsystentIKZEFrame::LiniowkaKwadrat() const {
    return FUi->LiniowkaKwadrat;
}
QLabel* TAsystentIKZEFrame::Label4() const {
    return FUi->Label4;
}
uAsystentControls::TSpeedButton* TAsystentIKZEFrame::HelpButton1() const {
    return FUi->HelpButton1;
}

void TAsystentIKZEFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    AddHelp(FUi->HelpButton1, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("PITO.Podatnik.PITO_WplatyNaIKZE.PITO_ppWplatyNaIKZE.Kwota"));
    FUi->HelpButton1->setToolTip(QStringLiteral("Pomoc merytoryczna"));
}

void TAsystentIKZEFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    // With no item, or one of another topic, the controls stay as the base update left them.
    auto* item = dynamic_cast<TIKZEAsystentItem*>(AsystentItem());
    if (!item) return;
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    Bind(FUi->Liniowka, item->FLiniowka, TStawka::Liniowka);
    // The switches are bound without a column, so their requirement is set separately below.
    Bind(FUi->SkalaKwadrat, item->FSkalaKwadrat);
    Bind(FUi->RyczaltKwadrat, item->FRyczaltKwadrat);
    Bind(FUi->LiniowkaKwadrat, item->FLiniowkaKwadrat);
    // A switch needs the return of its column, as the amount above it.
    const TKogoDane kogo = ItemKogo() == kdMal ? kdMal : kdPod;
    // kogo is kdMal for the spouse and kdPod for everything else, so an undefined person counts as
    // the taxpayer.
    FUi->SkalaKwadrat->SetFormulRequire(FormulRequireOf(TStawka::Skala, kogo));
    FUi->RyczaltKwadrat->SetFormulRequire(FormulRequireOf(TStawka::Ryczalt, kogo));
    FUi->LiniowkaKwadrat->SetFormulRequire(FormulRequireOf(TStawka::Liniowka, kogo));
    // The first update replaces the placeholder; later ones find none and set the same text again.
    QString t = FUi->Label4->text();
    t.replace(QStringLiteral("%kogo%"), OsobaText(kogo), Qt::CaseInsensitive);
    FUi->Label4->setText(t);
}

void RegisterIKZETopic() {
    RegisterTopicCollection<TIKZEAsystentCollection, IIKZECol>(QStringLiteral("TIKZEAsystentCollection"));
}

} // namespace uAsystentIKZEFrame
