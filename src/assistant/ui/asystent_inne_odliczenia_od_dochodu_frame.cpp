/*
 * Connects the other deductions from income and the e-Toll relief to one form. For each of three
 * tax columns there is an amount, its description and an e-Toll amount, which the item turns into
 * nine fields. UpdateFrame binds these to the edits by column, while AfterConstruction attaches
 * the help button and the explanatory texts once. The collection and its registration make the
 * topic known for both persons.
 */
#include "assistant/ui/asystent_inne_odliczenia_od_dochodu_frame.h"

#include "ui_asystent_inne_odliczenia_od_dochodu_frame.h"

namespace uAsystentInneOdliczeniaOdDochoduFrame {

using namespace uAsystentTopicFamily;

void TInneOdliczeniaOdDochoduAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // A missing topic leaves all nine pointers untouched, null by default; the frame then has no
    // field to bind.
    if (!FTopic) return;
    FSkala = AddField(FTopic->GetKwotaSkala());
    FRyczalt = AddField(FTopic->GetKwotaRyczalt());
    FOpisSkala = AddField(FTopic->GetOpisSkala());
    FOpisRyczalt = AddField(FTopic->GetOpisRyczalt());
    FLiniowka = AddField(FTopic->GetKwotaLiniowka());
    FOpisLiniowka = AddField(FTopic->GetOpisLiniowka());
    FSkalaEToll = AddField(FTopic->GetSkalaEToll());
    FRyczaltEToll = AddField(FTopic->GetRyczaltEToll());
    FLiniowkaEToll = AddField(FTopic->GetLiniowkaEToll());
    // Just the three Ryczalt fields are marked here. The Liniowka ones are not, unlike in the IKZE
    // item, so the two lists cannot be swapped for each other.
    for (TAsystentField* f : {FRyczalt, FOpisRyczalt, FRyczaltEToll})
        if (f) f->Pole0005927c = true;
}

TAsystentFrameClass TInneOdliczeniaOdDochoduAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentInneOdliczeniaOdDochoduFrame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo&
TInneOdliczeniaOdDochoduAsystentCollection::Info() const {
    // One shared instance, made on the first call, so the reference outlives the caller. The
    // initializer goes by position, so the order must follow the struct. The quotation marks in
    // the last text are part of its value.
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Inne odliczenia i tzw. ulga e-Toll podatnika"),
        QStringLiteral("Inne odliczenia i tzw. ulga e-Toll małżonka"),
        QStringLiteral("C1924B9D00664D7D8B6116BC971639AA"),
        QStringLiteral("9FF0CDB064B7433592A5797288E4AD71"),
        odlicz_OdDochodu,
        QStringLiteral("\"Inne odliczenia i tzw. ulga e-Toll\"")};
    return info;
}

TAsystentInneOdliczeniaOdDochoduFrame::TAsystentInneOdliczeniaOdDochoduFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentInneOdliczeniaOdDochoduFrame>()) {
    // The controls are created inside the client area, and every getter below relies on this
    // having run.
    FUi->setupUi(ClientArea());
}

// Has to stay in this file, where the generated Ui class is complete and unique_ptr can delete it.
TAsystentInneOdliczeniaOdDochoduFrame::~TAsystentInneOdliczeniaOdDochoduFrame() = default;

// This getter and those after it lend out controls that the form keeps; each is the widget of the
// same name.
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::Skala() const {
    return FUi->Skala;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::Ryczalt() const {
    return FUi->Ryczalt;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::Liniowka() const {
    return FUi->Liniowka;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::OpisSkala() const {
    return FUi->OpisSkala;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::OpisRyczalt() const {
    return FUi->OpisRyczalt;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::OpisLiniowka() const {
    return FUi->OpisLiniowka;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::SkalaEToll() const {
    return FUi->SkalaEToll;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::RyczaltEToll() const {
    return FUi->RyczaltEToll;
}
uAsystentControls::TEdit* TAsystentInneOdliczeniaOdDochoduFrame::LiniowkaEToll() const {
    return FUi->LiniowkaEToll;
}
// Label10, Label11 and Label18 carry the text on other reliefs; LInfo9, Label12 and Label17 carry
// the e-Toll text.
uAsystentControls::TLabel* TAsystentInneOdliczeniaOdDochoduFrame::Label10() const {
    return FUi->Label10;
}
uAsystentControls::TLabel* TAsystentInneOdliczeniaOdDochoduFrame::Label11() const {
    return FUi->Label11;
}
uAsystentControls::TLabel* TAsystentInneOdliczeniaOdDochoduFrame::Label18() const {
    return FUi->Label18;
}
uAsystentControls::TLabel* TAsystentInneOdliczeniaOdDochoduFrame::LInfo9() const {
    return FUi->LInfo9;
}
uAsystentControls::TLabel* TAsystentInneOdliczeniaOdDochoduFrame::Label12() const {
    return FUi->Label12;
}
uAsystentControls::TLabel* TAsystentInneOdliczeniaOdDochoduFrame::Label17() const {
    return FUi->Label17;
}
uAsystentControls::TSpeedButton* TAsystentInneOdliczeniaOdDochoduFrame::HelpButton1() const {
    return FUi->HelpButton1;
}

void TAsystentInneOdliczeniaOdDochoduFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    // This topic is looked up by an identifier in braces, where the IKZE frame gives a dotted
    // path. A help entry of this kind tries its key as a path first and as an identifier when that
    // yields blank HTML.
    AddHelp(FUi->HelpButton1, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("{DC0E7E57-741D-4906-AF0F-0FE2A8EE253A}"));
    FUi->HelpButton1->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    const QString inne = QStringLiteral("Inne ulgi (niemieszkaniowe) odliczane od dochodu (przychodu)");
    // The same text goes to all three labels, so a change of wording is made once, in the variable
    // above.
    for (uAsystentControls::TLabel* l : {FUi->Label10, FUi->Label11, FUi->Label18})
        l->SetAdditionalInfoLink(inne);
    // The two anchors name legal-basis pages that the text window opens.
    const QString eToll = QStringLiteral(
        "Odliczenia wydatków dotyczących zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego "
        "(tzw. ulga "
        "e-Toll) odliczane w zeznaniu PIT. Odliczenie z tytułu tzw. ulgi e-Toll nie może przekroczyć kwoty "
        "przychodu, o którym mowa w <a href=\"{8BCABADA-5100-4874-845C-F940BA0A5E34}\">art. 57aa ustawy</a> "
        "o "
        "ryczałcie lub kwoty dochodu, o którym mowa w <a "
        "href=\"{2257B69C-809F-451C-B215-29B9C3CE9647}\">art. 52ja "
        "ustawy</a>.");
    for (uAsystentControls::TLabel* l : {FUi->LInfo9, FUi->Label12, FUi->Label17})
        l->SetAdditionalInfoLink(eToll);
}

void TAsystentInneOdliczeniaOdDochoduFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    // The cast fails for a missing item or one of another topic, and the edits then keep what the
    // base update gave them.
    auto* item = dynamic_cast<TInneOdliczeniaOdDochoduAsystentItem*>(AsystentItem());
    if (!item) return;
    // A kind needs the return of the amount beside it.
    Bind(FUi->Skala, item->FSkala, TStawka::Skala);
    // The column passed here must match the field's own. Ryczalt, OpisRyczalt and RyczaltEToll all
    // go with TStawka::Ryczalt, so the three follow the same return. Since every call names its
    // column, no separate requirement is set as for the IKZE switches.
    Bind(FUi->Ryczalt, item->FRyczalt, TStawka::Ryczalt);
    Bind(FUi->OpisSkala, item->FOpisSkala, TStawka::Skala);
    Bind(FUi->OpisRyczalt, item->FOpisRyczalt, TStawka::Ryczalt);
    Bind(FUi->Liniowka, item->FLiniowka, TStawka::Liniowka);
    Bind(FUi->OpisLiniowka, item->FOpisLiniowka, TStawka::Liniowka);
    // The e-Toll amounts follow the same three columns, though they are fields of their own beside
    // the other deductions.
    Bind(FUi->SkalaEToll, item->FSkalaEToll, TStawka::Skala);
    Bind(FUi->RyczaltEToll, item->FRyczaltEToll, TStawka::Ryczalt);
    Bind(FUi->LiniowkaEToll, item->FLiniowkaEToll, TStawka::Liniowka);
}

// Ties the collection class to its engine interface under the class name given as text; a renamed
// class needs the string checked too.
void RegisterInneOdliczeniaOdDochoduTopic() {
    RegisterTopicCollection<TInneOdliczeniaOdDochoduAsystentCollection, IInneOdliczeniaOdDochoduCol>(
        QStringLiteral("TInneOdliczeniaOdDochoduAsystentCollection"));
}

} // namespace uAsystentInneOdliczeniaOdDochoduFrame
