/*
 * Shows one topic item as three copies of the same block, one per return, and ties the block
 * controls to the item's fields. CreateFields first turns each topic value into a field and keeps
 * the pointer; UpdateFrame later reads those pointers and binds them row by row, so the fields
 * have to exist by then. Texts, focus order and help links don't depend on the item and are set in
 * AfterConstruction. The hover look of Label2 runs separately, through the event filter installed
 * in the constructor.
 */
#include "assistant/ui/asystent_ulga_abolicyjna_frame.h"

#include "assistant/ui/asystent_ulga_abolicyjna_internal_frame.h"

#include "ui_asystent_ulga_abolicyjna_frame.h"

#include <QEvent>

namespace uAsystentUlgaAbolicyjnaFrame {

using namespace uAsystentTopicFamily;

void TUlgaAbolicyjnaAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic a fresh item keeps the null pointers from its declaration, and UpdateFrame
    // then passes nulls to Bind.
    if (!FTopic) return;
    IUlgaAbolicyjna* t = FTopic.Get();
    FSposobSkalaPrzezProgram = AddField(t->GetSposobSkalaPrzezProgram());
    FSposobSkalaSamodzielnie = AddField(t->GetSposobSkalaSamodzielnie());
    FSkladkSpolecznDotUlgArt27gSkala = AddField(t->GetSkladkSpolecznDotUlgArt27gSkala());
    FSkalaOsiagnalTylkoDochody = AddField(t->GetSkalaOsiagnalTylkoDochody());
    FSkalaOsiagnalNIETylkoDochody = AddField(t->GetSkalaOsiagnalNIETylkoDochody());
    FSkalaNieOsiagnal = AddField(t->GetSkalaNieOsiagnal());
    // The amounts are the fields with the bare names FSkala, FLiniowka and FRyczalt; UpdateFrame
    // puts each into its block's Kwota control.
    FSkala = AddField(t->GetKwotaSkala());

    FLiniowka = AddField(t->GetKwotaLiniowka());
    FSkladkSpolecznDotUlgArt27gLiniowka = AddField(t->GetSkladkSpolecznDotUlgArt27gLiniowka());
    FSposobLiniowkaPrzezProgram = AddField(t->GetSposobLiniowkaPrzezProgram());
    FSposobLiniowkaSamodzielnie = AddField(t->GetSposobLiniowkaSamodzielnie());

    FRyczalt = AddField(t->GetKwotaRyczalt());
    FSkladkSpolecznDotUlgArt27gRyczalt = AddField(t->GetSkladkSpolecznDotUlgArt27gRyczalt());
    FSposobRyczaltPrzezProgram = AddField(t->GetSposobRyczaltPrzezProgram());
    FSposobRyczaltSamodzielnie = AddField(t->GetSposobRyczaltSamodzielnie());

    // With these three, each return has a matching value for the limit row. The scale one stays
    // out of the flag loop at the end, as do the other seven scale fields; the remaining 16 of the
    // 24 get the flag.
    FSkala_pp1UlgaArt27gPrzedLimitem = AddField(t->GetSkala_pp1UlgaArt27gPrzedLimitem());
    FRyczalt_pp1UlgaArt27gPrzedLimitem = AddField(t->GetRyczalt_pp1UlgaArt27gPrzedLimitem());
    FLiniowka_pp1UlgaArt27gPrzedLimitem = AddField(t->GetLiniowka_pp1UlgaArt27gPrzedLimitem());

    FRyczaltOsiagnalTylkoDochody = AddField(t->GetRyczaltOsiagnalTylkoDochody());
    FRyczaltOsiagnalNIETylkoDochody = AddField(t->GetRyczaltOsiagnalNIETylkoDochody());
    FRyczaltNieOsiagnal = AddField(t->GetRyczaltNieOsiagnal());
    FLiniowkaOsiagnalTylkoDochody = AddField(t->GetLiniowkaOsiagnalTylkoDochody());
    FLiniowkaOsiagnalNIETylkoDochody = AddField(t->GetLiniowkaOsiagnalNIETylkoDochody());
    FLiniowkaNieOsiagnal = AddField(t->GetLiniowkaNieOsiagnal());

    // Whatever goes onto a separate linear or lump-sum return.
    for (TAsystentField* f :
         {FLiniowka, FSkladkSpolecznDotUlgArt27gLiniowka, FSposobLiniowkaPrzezProgram,
          FSposobLiniowkaSamodzielnie, FRyczalt, FSkladkSpolecznDotUlgArt27gRyczalt,
          FSposobRyczaltPrzezProgram, FSposobRyczaltSamodzielnie, FRyczalt_pp1UlgaArt27gPrzedLimitem,
          FLiniowka_pp1UlgaArt27gPrzedLimitem, FRyczaltOsiagnalTylkoDochody, FRyczaltOsiagnalNIETylkoDochody,
          FRyczaltNieOsiagnal, FLiniowkaOsiagnalTylkoDochody, FLiniowkaOsiagnalNIETylkoDochody,
          FLiniowkaNieOsiagnal})
        if (f) f->Pole0005927c = true;
}

// The frame named here has to be the one that knows this item: its UpdateFrame casts the item back
// to this class and binds nothing if the cast fails.
TAsystentFrameClass TUlgaAbolicyjnaAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentUlgaAbolicyjnaFrame>();
}

// The data is built on the first call and lives until the program ends, so the returned reference
// stays valid. Values are matched by position, the taxpayer's title before the spouse's; swapping
// two texts would still compile.
const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TUlgaAbolicyjnaAsystentCollection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Ulga abolicyjna podatnika"),
        QStringLiteral("Ulga abolicyjna małżonka"),
        QStringLiteral("45332B7C726B4E9EB00B57A762D5F86E"),
        QStringLiteral("E07B81971260437E968A5314A1D01CFF"),
        odlicz_ulgaAbolicyjna,
        QStringLiteral("\"Ulga abolicyjna\"")};
    return info;
}

TAsystentUlgaAbolicyjnaFrame::TAsystentUlgaAbolicyjnaFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentUlgaAbolicyjnaFrame>()) {
    // The designed widgets go into the client area of the base frame, not onto the frame itself.
    // Nothing may touch a widget through FUi before this call creates it, which is why the filter
    // is installed after it.
    FUi->setupUi(ClientArea());
    FUi->Label2->installEventFilter(this);
}

// Defined here because deleting FUi needs the complete generated Ui class, which the header only
// forward-declares.
TAsystentUlgaAbolicyjnaFrame::~TAsystentUlgaAbolicyjnaFrame() = default;

TAsystentUlgaAbolicyjnaInternalFrame* TAsystentUlgaAbolicyjnaFrame::SkalaFrame() const {
    return FUi->SkalaFrame;
}
TAsystentUlgaAbolicyjnaInternalFrame* TAsystentUlgaAbolicyjnaFrame::LiniowkaFrame() const {
    return FUi->LiniowkaFrame;
}
TAsystentUlgaAbolicyjnaInternalFrame* TAsystentUlgaAbolicyjnaFrame::RyczaltFrame() const {
    return FUi->RyczaltFrame;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaFrame::Label2() const {
    return FUi->Label2;
}
uAsystentControls::TSpeedButton* TAsystentUlgaAbolicyjnaFrame::HelpButton() const {
    return FUi->HelpButton;
}

void TAsystentUlgaAbolicyjnaFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    FUi->SkalaFrame->LabelTitle()->setText(QStringLiteral("Ulga abolicyjna odliczana od podatku wg skali"));
    FUi->LiniowkaFrame->LabelTitle()->setText(
        QStringLiteral("Ulga abolicyjna odliczana od podatku liniowego"));
    FUi->RyczaltFrame->LabelTitle()->setText(QStringLiteral("Ulga abolicyjna odliczana od ryczałtu"));
    // The focus runs through the scale block, then the linear one, then the lump-sum one.
    FUi->SkalaFrame->UpdateOrder(1);
    FUi->LiniowkaFrame->UpdateOrder(2);
    FUi->RyczaltFrame->UpdateOrder(3);
    // Each block's own AfterConstruction runs last, so it already finds its title and order number
    // in place.
    for (TAsystentUlgaAbolicyjnaInternalFrame* f : {FUi->SkalaFrame, FUi->LiniowkaFrame, FUi->RyczaltFrame})
        f->AfterConstruction();
    AddPodstawaPrawna(FUi->Label2, QStringLiteral("{DF8589D2-8555-4F7E-A70F-A8D853235BED}"));
    AddHelp(FUi->HelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("{1EBFB2A7-0BC4-4778-BE38-71FF3CCD6B86}"));
}

void TAsystentUlgaAbolicyjnaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    // With this attribute set, Qt would pass the mouse through the label and the hover handling in
    // eventFilter would get no Enter or Leave. It is cleared before the item check, so it holds
    // without a matching item too.
    FUi->Label2->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* item = dynamic_cast<TUlgaAbolicyjnaAsystentItem*>(AsystentItem());
    // A missing item and one of another class both end here, leaving labels and bindings as they
    // were.
    if (!item) return;
    // Reduces the owner to two cases: kdMal stays, and whatever else ItemKogo returns counts as
    // kdPod.
    const TKogoDane kogo = ItemKogo() == kdMal ? kdMal : kdPod;
    for (TAsystentUlgaAbolicyjnaInternalFrame* f : {FUi->SkalaFrame, FUi->LiniowkaFrame, FUi->RyczaltFrame})
        f->UpdateLabels(kogo);

    // One row per block. All eight fields share one pointer type, so the compiler won't notice two
    // swapped entries; the rows below must follow this exact order.
    struct TBlok {
        TAsystentUlgaAbolicyjnaInternalFrame* Frame;
        TStawka Stawka;
        TAsystentField *PrzezProgram, *Samodzielnie, *Skladki, *PrzedLimitem, *Tylko, *NieTylko, *Nie, *Kwota;
    };
    const TBlok bloki[] = {
        {FUi->SkalaFrame, TStawka::Skala, item->FSposobSkalaPrzezProgram, item->FSposobSkalaSamodzielnie,
         item->FSkladkSpolecznDotUlgArt27gSkala, item->FSkala_pp1UlgaArt27gPrzedLimitem,
         item->FSkalaOsiagnalTylkoDochody, item->FSkalaOsiagnalNIETylkoDochody, item->FSkalaNieOsiagnal,
         item->FSkala},
        {FUi->LiniowkaFrame, TStawka::Liniowka, item->FSposobLiniowkaPrzezProgram,
         item->FSposobLiniowkaSamodzielnie, item->FSkladkSpolecznDotUlgArt27gLiniowka,
         item->FLiniowka_pp1UlgaArt27gPrzedLimitem, item->FLiniowkaOsiagnalTylkoDochody,
         item->FLiniowkaOsiagnalNIETylkoDochody, item->FLiniowkaNieOsiagnal, item->FLiniowka},
        {FUi->RyczaltFrame, TStawka::Ryczalt, item->FSposobRyczaltPrzezProgram,
         item->FSposobRyczaltSamodzielnie, item->FSkladkSpolecznDotUlgArt27gRyczalt,
         item->FRyczalt_pp1UlgaArt27gPrzedLimitem, item->FRyczaltOsiagnalTylkoDochody,
         item->FRyczaltOsiagnalNIETylkoDochody, item->FRyczaltNieOsiagnal, item->FRyczalt},
    };
    // Three rows of eight bindings cover all 24 fields of the item. In the linear row, for
    // example, FLiniowka stands last, becomes b.Kwota and lands in the Kwota control of
    // LiniowkaFrame.
    for (const TBlok& b : bloki) {
        TAsystentUlgaAbolicyjnaInternalFrame* f = b.Frame;
        Bind(f->SposobPrzezProgram(), b.PrzezProgram);
        Bind(f->SposobSamodzielnie(), b.Samodzielnie);
        Bind(f->SkladkSpolecznDotUlgArt27g(), b.Skladki);
        Bind(f->pp1UlgaArt27gPrzedLimitem(), b.PrzedLimitem);
        Bind(f->OsiagnalTylkoDochody(), b.Tylko);
        Bind(f->OsiagnalNIETylkoDochody(), b.NieTylko);
        Bind(f->NieOsiagnal(), b.Nie);
        Bind(f->Kwota(), b.Kwota);
        // One requirement serves the whole block, chosen by rate and person: for a spouse's item
        // the lump-sum block asks for TStawka::Ryczalt with kdMal.
        const uAsystentControls::TAsystentFormulRequire require = FormulRequireOf(b.Stawka, kogo);
        // The list type is spelled out so that each control converts to the common base pointer; a
        // bare braced list can't be deduced from pointers of different classes.
        for (uAsystentControls::TAsystentBoundControl* c :
             std::initializer_list<uAsystentControls::TAsystentBoundControl*>{
                 f->SposobPrzezProgram(), f->SposobSamodzielnie(), f->SkladkSpolecznDotUlgArt27g(),
                 f->pp1UlgaArt27gPrzedLimitem(), f->OsiagnalTylkoDochody(), f->OsiagnalNIETylkoDochody(),
                 f->NieOsiagnal(), f->Kwota()})
            c->SetFormulRequire(require);
    }
    const QString liniowka =
        QStringLiteral("Wybrano \"Nie\". Dane zostały utracone – odliczenie od podatku liniowego "
                       "nie może istnieć bez zeznania głównego.");
    // Only the two method choices and the amount of the linear block get this text; the other five
    // controls there, and the other two blocks, are left alone.
    FUi->LiniowkaFrame->SposobSamodzielnie()->SetFormulWillBeDeletedMessage(liniowka);
    FUi->LiniowkaFrame->SposobPrzezProgram()->SetFormulWillBeDeletedMessage(liniowka);
    FUi->LiniowkaFrame->Kwota()->SetFormulWillBeDeletedMessage(liniowka);
}

bool TAsystentUlgaAbolicyjnaFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FUi->Label2 && (Event->type() == QEvent::Enter || Event->type() == QEvent::Leave)) {
        // After the label's own handling, which keeps the underline for links of another kind.
        const bool over = Event->type() == QEvent::Enter;
        // The change is queued, so it runs after the current event is finished. By then Event is
        // gone, hence the copied flag. A quick Enter and Leave are applied in that order and end
        // without the underline. With the frame as context, Qt drops the call if the frame is
        // destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, over] {
                FUi->Label2->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
                // Starts from the label's current font, so size and weight survive and only the
                // underline changes.
                QFont f = FUi->Label2->font();
                f.setUnderline(over);
                FUi->Label2->setFont(f);
            },
            Qt::QueuedConnection);
    }
    // Reached for hover events as well: the filter just watches and leaves the decision to swallow
    // an event to the base.
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

// Registration happens when this function is called, not through a static object, so the topic is
// unknown to the registry until then.
void RegisterUlgaAbolicyjnaTopic() {
    RegisterTopicCollection<TUlgaAbolicyjnaAsystentCollection, IUlgaAbolicyjnaCol>(
        QStringLiteral("TUlgaAbolicyjnaAsystentCollection"));
}

} // namespace uAsystentUlgaAbolicyjnaFrame
