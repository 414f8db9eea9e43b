/*
 * Provides the PIT-28 advances topic: twelve monthly lump-sum amounts, a yes/no pair of check
 * boxes and the sum paid, shown in two folding sections. The same frame serves the normal view and
 * a modal one, and the item's ShowModalForm flag decides between them. UpdateFrame rebinds the
 * controls on every run but settles the sections only on the first, from the engine's data and the
 * filled edits or, in the modal view, from the types passed to ShowModal. Sections, modal handling
 * and height updates come from the art. 44 ust. 1b frame code.
 */
#include "assistant/ui/asystent_zaliczki_pit28_frame.h"

#include "ui_asystent_zaliczki_pit28_frame.h"

#include "assistant/ui/asystent_menu.h"

namespace asystent_zaliczki_pit28_frame_cpp {

// Whether the engine's collection holds a node of the interface TNode for the person.
template <class TNode, class TCol> bool HasNodeOf(const TIntfPtr<TCol>& Col, TKogoDane Kogo) {
    if (!Col) return false;
    // A node that does not offer TNode gives a null query result and is passed over, so a
    // collection may hold mixed node types. The first match ends the search.
    for (int i = 0; i < Col->GetItemCount(); ++i)
        if (TIntfPtr<TNode> n = AsystentQuery<TNode>(Col->GetItem(i).Get()); n && n->GetKogo() == Kogo)
            return true;
    return false;
}

} // namespace asystent_zaliczki_pit28_frame_cpp

namespace uAsystentZaliczkiPIT28Frame {

using namespace uAsystentTopicFamily;
using namespace uAsystentZaliczkiArt44ust1bFrame;

void TAsystentZaliczkiPIT28Item::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // All pointers are cleared before the topic check, so that an item without a topic is left
    // with nulls and not with pointers from an earlier run.
    Ryczalt.fill(nullptr);
    ZaliczkiWplacone_DodatkDzialan_Tak = ZaliczkiWplacone_DodatkDzialan_Nie = ZaliczkiWplacone = nullptr;
    if (!FTopic) return;
    // The month is the index, so slot 0 stays null: January is in slot 1 and December in slot 12.
    for (int m = 1; m <= 12; ++m)
        Ryczalt[size_t(m)] = AddField(FTopic->GetRyczalt(TMiesiac(m)));
    ZaliczkiWplacone_DodatkDzialan_Tak = AddField(FTopic->GetZaliczkiWplacone_DodatkDzialan_Tak());
    ZaliczkiWplacone_DodatkDzialan_Nie = AddField(FTopic->GetZaliczkiWplacone_DodatkDzialan_Nie());
    ZaliczkiWplacone = AddField(FTopic->GetZaliczkiWplacone());
}

TAsystentFrameClass TAsystentZaliczkiPIT28Item::GetFrameClass() {
    return MakeTopicFrame<TAsystentZaliczkiPIT28Frame>();
}

QString TAsystentZaliczkiPIT28Item::Caption() {
    return ShowModalForm ? QStringLiteral("Zaliczki") : TAsystentNodeItem::Caption();
}

// Supplies ShowModalItem with the two parts that depend on this topic: how to recognise its
// collection and how to make the temporary item. Types is captured by reference, which holds
// because the lambda is called before ShowModalItem returns.
void TAsystentZaliczkiPIT28Item::ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                                           const TZaliczkiPIT28ShowModalTypes& Types) {
    ShowModalItem(
        AsystentItem, Kogo,
        [](TAsystentCollection* c) { return dynamic_cast<TAsystentZaliczkiPIT28Collection*>(c) != nullptr; },
        [&Types](TAsystentItem* Owner, TAsystentItem* Own) -> TAsystentItem* {
            auto* own = dynamic_cast<TAsystentZaliczkiPIT28Item*>(Own);
            // A null result makes ShowModalItem stop before any frame is created; the tree's lock
            // is still released.
            if (!own || !own->Topic()) return nullptr;
            // The temporary item is built on the same topic as the person's own item, so both
            // views deal with one engine node.
            auto* temporary = NewAsystentObject<TAsystentZaliczkiPIT28Item>(Owner, own->Topic());
            // Stored before the frame exists, since the frame's first UpdateFrame reads these
            // types to choose its sections.
            temporary->FZaliczkiPIT28ShowModalTypes = Types;
            return temporary;
        });
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TAsystentZaliczkiPIT28Collection::Info() const {
    // One shared record for all collections of this class, created on the first call; the
    // person-specific texts come in pairs, taxpayer first.
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zaliczki - PIT-28 podatnika"),
        QStringLiteral("Zaliczki - PIT-28 małżonka"),
        QStringLiteral("0BFF6E33F27147C4BEB7889E5D7C8259"),
        QStringLiteral("BDB8D290AF4F424F9362568F571D941D"),
        zaliczki_PIT28,
        QStringLiteral("\"Zaliczki PIT-28\"")};
    return info;
}

TAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Frame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentZaliczkiPIT28Frame>()) {
    FUi->setupUi(ClientArea());
}

TAsystentZaliczkiPIT28Frame::~TAsystentZaliczkiPIT28Frame() = default;

uAsystentControls::TEdit* TAsystentZaliczkiPIT28Frame::RyczaltEdit(int Miesiac) const {
    uAsystentControls::TEdit* const edits[] = {
        FUi->RyczaltI,   FUi->RyczaltII,   FUi->RyczaltIII, FUi->RyczaltIV, FUi->RyczaltV,  FUi->RyczaltVI,
        FUi->RyczaltVII, FUi->RyczaltVIII, FUi->RyczaltIX,  FUi->RyczaltX,  FUi->RyczaltXI, FUi->RyczaltXII};
    // Month 1 maps to index 0 and month 12 to index 11; 0 or 13 gives null instead of reading past
    // the array.
    return Miesiac >= 1 && Miesiac <= 12 ? edits[Miesiac - 1] : nullptr;
}
uAsystentControls::TEdit* TAsystentZaliczkiPIT28Frame::SumaWplaconychZaliczek() const {
    return FUi->SumaWplaconychZaliczek;
}
uAsystentControls::TCheckBox* TAsystentZaliczkiPIT28Frame::DodatkDzialanTak() const {
    return FUi->ZaliczkiWplacone_DodatkDzialan_Tak;
}
uAsystentControls::TCheckBox* TAsystentZaliczkiPIT28Frame::DodatkDzialanNie() const {
    return FUi->ZaliczkiWplacone_DodatkDzialan_Nie;
}
uAsystentControls::TLabel* TAsystentZaliczkiPIT28Frame::LInfo1() const {
    return FUi->LInfo1;
}
uAsystentControls::TLabel* TAsystentZaliczkiPIT28Frame::Label7() const {
    return FUi->Label7;
}
uAsystentControls::TLabel* TAsystentZaliczkiPIT28Frame::Label119() const {
    return FUi->Label119;
}
QLabel* TAsystentZaliczkiPIT28Frame::Label5() const {
    return FUi->Label5;
}
QLabel* TAsystentZaliczkiPIT28Frame::Label6() const {
    return FUi->Label6;
}
QWidget* TAsystentZaliczkiPIT28Frame::LRyczalt() const {
    return FUi->LRyczalt;
}

void TAsystentZaliczkiPIT28Frame::AfterConstruction() {
    // Arms both one-time steps of UpdateFrame; the modal step has its own flag because it runs in
    // addition to the first.
    FFirstUpdate = FFirstUpdateModal = true;
    FShowModalActive = false;
    // Both sections are made open (Fold is false) and in this order, which is also their order in
    // the frame. The first UpdateFrame decides whether they stay so.
    FRyczaltExpander = CreateSectionExpander(this, QStringLiteral("Ryczałt obliczony i wykazany ..."),
                                             FUi->LRyczalt, 40, false);
    FSumaWplaconychZaliczek = CreateSectionExpander(
        this,
        QStringLiteral("Wpłacony ryczałt za miesiące od stycznia do listopada roku") + QChar::LineSeparator +
            QStringLiteral("podatkowego albo za I, II i III kwartał roku podatkowego"),
        FUi->LSumaZaliczek, 40, false);
    // The sum's header has two lines.
    for (auto [e, h] : {std::pair{FRyczaltExpander, 25}, std::pair{FSumaWplaconychZaliczek, 40}}) {
        // The first header shrinks here from the 40 it was made with to 25, the second keeps 40.
        // UpdateSize has to follow, as the section's total height includes the header.
        e->TopBar()->resize(e->TopBar()->width(), h);
        e->UpdateSize(true);
    }
    AddPodstawaPrawna(FUi->LInfo1, QStringLiteral("{EB7BF233-7849-4BBA-A0F0-F962BA091BDA}"));
    const QString zwolnienie = QStringLiteral(
        "Jeżeli podatnik korzystał ze zwolnienia w roku podatkowym (którego dotyczy rozliczenie) od "
        "całości przychodów, nie wypełnia tej części.<br>Jeżeli podatnik korzystał ze zwolnienia w "
        "roku podatkowym (którego dotyczy rozliczenie) od części przychodów, nie wykazuje tu ryczałtu "
        "w części przypadającej na przychody z pozarolniczej działalności gospodarczej, dla których "
        "wybrano zwolnienie, o którym mowa w <a href=\"art. 21 ust. 6-13 ustawy\">"
        "{E734A737-8FBC-46FB-9E8A-EC6F9F8191FC}</a>.");
    FUi->Label7->SetAdditionalInfoLink(zwolnienie);
    FUi->Label119->SetAdditionalInfoLink(zwolnienie);
    TAsystentTopicFrame::AfterConstruction();
}

// Finds out whether the person has a node in either of two engine collections, business or rental
// lump-sum income. The answer goes into FRyczaltExists, which starts as false, so it stays false
// if the item, its assistant or the engine root is missing.
void TAsystentZaliczkiPIT28Frame::CheckSourceModules() {
    using asystent_zaliczki_pit28_frame_cpp::HasNodeOf;
    FRyczaltExists = false;
    IAsystent* root =
        AsystentItem() && AsystentItem()->Asystent() ? AsystentItem()->Asystent()->AsystentIntf() : nullptr;
    if (!root) return;
    const TKogoDane kogo = ItemKogo();
    FRyczaltExists = HasNodeOf<IDzialGospRyczalt>(root->GetDGRyczalt(), kogo) ||
                     HasNodeOf<INajemRyczalt>(root->GetNajemRyczalt(), kogo);
}

// Binding comes before the section logic because AnyControlFilled looks at the edits, which must
// already show this item's values.
void TAsystentZaliczkiPIT28Frame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentZaliczkiPIT28Item*>(AsystentItem());
    if (!item) return;
    TopBar()->setVisible(!item->ShowModalForm);
    for (int m = 1; m <= 12; ++m)
        Bind(RyczaltEdit(m), item->Ryczalt[size_t(m)]);
    Bind(FUi->ZaliczkiWplacone_DodatkDzialan_Tak, item->ZaliczkiWplacone_DodatkDzialan_Tak);
    Bind(FUi->ZaliczkiWplacone_DodatkDzialan_Nie, item->ZaliczkiWplacone_DodatkDzialan_Nie);
    Bind(FUi->SumaWplaconychZaliczek, item->ZaliczkiWplacone);
    bool height = false;
    // The sections are decided once per frame; later runs only rebind.
    if (FFirstUpdate) {
        FFirstUpdate = false;
        // Has to run before FRyczaltExists is used further down in this block.
        CheckSourceModules();
        const QString osoba = ItemKogo() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
        // The labels come from the form with a placeholder for the person. After the replacement
        // it is gone, so the text is fixed for the life of the frame.
        for (QLabel* l : {FUi->Label5, FUi->Label6})
            l->setText(l->text().replace(QStringLiteral("%s"), osoba));
        if (item->ShowModalForm) {
            for (TAsystentField* f : item->AsystentFields())
                f->IsMessageVisibleInMainList = false;
        } else {
            std::vector<QWidget*> months;
            for (int m = 1; m <= 12; ++m)
                months.push_back(RyczaltEdit(m));
            // Open if the engine has source data or any month is filled. The sum follows the first
            // section or its own edit: with no source data, empty months and a filled sum, only
            // the sum opens; with just March filled, both open.
            FRyczaltExpander->SetIsExpanded(FRyczaltExists || uAsystentControls::AnyControlFilled(months));
            FSumaWplaconychZaliczek->SetIsExpanded(
                FRyczaltExpander->IsExpanded() ||
                uAsystentControls::AnyControlFilled({FUi->SumaWplaconychZaliczek}));
            height = true;
        }
    }
    if (item->ShowModalForm && FFirstUpdateModal) {
        FFirstUpdateModal = false;
        // The requested types decide both sections: with Ryczalt among them both are opened and
        // locked, without it both are hidden, because the sum depends on FShowModalActive, which
        // is set only here.
        if (item->FZaliczkiPIT28ShowModalTypes.contains(Ryczalt)) {
            FShowModalActive = true;
            ShowModalSection(FRyczaltExpander);
        } else {
            SetSectionVisible(FRyczaltExpander, false);
        }
        if (FShowModalActive)
            ShowModalSection(FSumaWplaconychZaliczek);
        else
            SetSectionVisible(FSumaWplaconychZaliczek, false);
        height = true;
    }
    // Runs only when a section was settled in this call, so plain rebinding leaves the layout
    // alone. Null means no section is scrolled into view.
    if (height) UpdateFrameHeight(this, nullptr);
}

// Links the collection class to its engine interface under the class name given as text.
void RegisterZaliczkiPIT28Topic() {
    RegisterTopicCollection<TAsystentZaliczkiPIT28Collection, IZaliczkiPIT28Col>(
        QStringLiteral("TAsystentZaliczkiPIT28Collection"));
}

} // namespace uAsystentZaliczkiPIT28Frame
