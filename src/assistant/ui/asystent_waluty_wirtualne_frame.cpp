/*
 * Connects the virtual currency answers of a topic to their controls. The item wraps the engine's
 * values as fields, the collection supplies captions and menu entries for both persons, and the
 * frame builds named controls in its constructor and binds them to the item's fields in
 * UpdateFrame. Those object names are the only link between building and binding, so a rename has
 * to be made in both places.
 */
#include "assistant/ui/asystent_waluty_wirtualne_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentWalutyWirtualneFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using namespace uAsystentZrodlaKapitaloweTopic;
using OwnLabel = uAsystentControls::TLabel;

void TAsystentWalutyWirtualneItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // Cleared before the topic is tested, so that an item without a topic shows null fields rather
    // than pointers from an earlier call.
    Przychod = KosztyWRokuPodatkowym = KosztyWlatachUbieglych = nullptr;
    if (!FTopic) return;
    // The order of the AddField calls is part of the saved text form: TAsystentItem stores and
    // reads its fields by position, so swapping two lines here would swap their answers when the
    // text is put back.
    Przychod = AddField(FTopic->GetPrzychod());
    KosztyWRokuPodatkowym = AddField(FTopic->GetKosztyWRokuPodatkowym());
    KosztyWlatachUbieglych = AddField(FTopic->GetKosztyWlatachUbieglych());
}

TAsystentFrameClass TAsystentWalutyWirtualneItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentWalutyWirtualneFrame>();
}

const TZrodloKapitaloweInfo& TAsystentWalutyWirtualneCollection::Info() const {
    // No help topics of users' questions: no GUIDs.
    static const TZrodloKapitaloweInfo info{QStringLiteral("Waluty wirtualne podatnika"),
                                            QStringLiteral("Waluty wirtualne małżonka"),
                                            {},
                                            {},
                                            {},
                                            {},
                                            przych_walutyWirtualne,
                                            przych_zagr_walutyWirtualne,
                                            QStringLiteral("\"Waluty wirtualne\"")};
    return info;
}

TAsystentWalutyWirtualneFrame::TAsystentWalutyWirtualneFrame(QWidget* AOwner)
    : TAsystentZrodloKapitaloweFrame(AOwner) {
    // Blocks are stacked without gaps in the order they are made here: title, foreign block, then
    // the amounts.
    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    QWidget* layout1 = NewBlock(main, "Layout1");
    static_cast<QVBoxLayout*>(layout1->layout())
        ->addWidget(NewLabel(layout1, QStringLiteral("Odpłatne zbycie walut wirtualnych"), "Label5"));
    NewZagranicaBlock(main, 0, "Label1", "Label2", QStringLiteral("art. 30b ust. 5e i 5f ustawy"));
    QWidget* layout2 = NewBlock(main, "Layout2");
    {
        QHBoxLayout* r = NewRow(layout2);
        AddCaptionedEdit(layout2, r, QStringLiteral("Przychód"), "Label7", "Przychod", 3);
        AddCaptionedEdit(layout2, r,
                         QStringLiteral("Koszty uzyskania przychodów poniesione w roku podatkowym"), "Label8",
                         "KosztyWRokuPodatkowym", 4);
        AddCaptionedEdit(layout2, r,
                         QStringLiteral("Koszty uzyskania przychodów poniesione w latach ubiegłych i "
                                        "niepotrącone w poprzednim roku podatkowym"),
                         "Label3", "KosztyWlatachUbieglych", 5);
    }
    // Takes up the spare height below the blocks, so that they stay together at the top.
    main->addStretch(1);
}

void TAsystentWalutyWirtualneFrame::AfterConstruction() {
    TAsystentZrodloKapitaloweFrame::AfterConstruction();
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("LInfo8")),
                      QStringLiteral("{216FE643-F11F-4FF3-B915-5181541D0CAF}"));
}

void TAsystentWalutyWirtualneFrame::UpdateFrame() {
    TAsystentZrodloKapitaloweFrame::UpdateFrame();
    // The frame may be updated while no item of this kind is attached; the controls then keep
    // their present bindings.
    auto* i = dynamic_cast<TAsystentWalutyWirtualneItem*>(AsystentItem());
    if (!i) return;
    const bool polska = ItemPolska();
    // The country, its code and the foreign tax are bound for a foreign item only; for a home item
    // ShowZagranica hides their block.
    if (!polska) BindZagranica(i->FKraj, i->FKodKraju, i->FPodatek);
    Bind(Edit(QStringLiteral("Przychod")), i->Przychod);
    Bind(Edit(QStringLiteral("KosztyWRokuPodatkowym")), i->KosztyWRokuPodatkowym);
    Bind(Edit(QStringLiteral("KosztyWlatachUbieglych")), i->KosztyWlatachUbieglych);
    ShowZagranica(polska);
}

void TAsystentWalutyWirtualneFrame::ShowZagranica(bool Polska) {
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
    // Has to follow the change of visibility, so that the height is worked out for the blocks now
    // shown.
    UpdateHeight();
}

// Names the blocks from top to bottom. The foreign one is listed even when hidden, so a new block
// of the form belongs here too.
std::vector<QWidget*> TAsystentWalutyWirtualneFrame::HeightBlocks() const {
    return {Control(QStringLiteral("Layout1")), Control(QStringLiteral("lZagranica")),
            Control(QStringLiteral("Layout2"))};
}

void RegisterWalutyWirtualneTopic() {
    RegisterPrzychodyCollection<TAsystentWalutyWirtualneCollection, IWalutyWirtualneCol>(
        QStringLiteral("TAsystentWalutyWirtualneCollection"));
}

} // namespace uAsystentWalutyWirtualneFrame
