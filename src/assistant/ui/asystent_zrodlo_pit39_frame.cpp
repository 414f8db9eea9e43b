/*
 * Builds and drives the page for the sale of real estate and property rights. The item wraps the
 * engine topic's values in fields, the collection supplies fixed captions and identifiers, and the
 * frame shows the fields in named widgets. The constructor gives the widgets their object names,
 * and the later methods find them again by those same strings, so a name must be changed in both
 * places. AfterConstruction attaches legal references and help, while UpdateFrame binds the
 * current item and then shows or hides the foreign part.
 */
#include "assistant/ui/asystent_zrodlo_pit39_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentZrodloPIT39Frame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using namespace uAsystentZrodlaKapitaloweTopic;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

void TAsystentZrodloPIT39Item::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // Cleared first, so that a call made without a topic leaves null pointers and not wrappers
    // from an earlier call.
    Przychod = Koszty = SumaOdpisowAmortyzacyjnych = nullptr;
    if (!FTopic) return;
    // The order of these calls follows the order of the edits in the domestic block: revenue,
    // costs, depreciation.
    Przychod = AddField(FTopic->GetPrzychod());
    Koszty = AddField(FTopic->GetKoszty());
    SumaOdpisowAmortyzacyjnych = AddField(FTopic->GetSumaOdpisowAmortyzacyjnych());
}

TAsystentFrameClass TAsystentZrodloPIT39Item::GetFrameClass() {
    return MakeTopicFrame<TAsystentZrodloPIT39Frame>();
}

// The record is built once, on the first call, and stays alive until the program ends, so callers
// may keep the reference. Its members are filled by position: taxpayer and spouse texts stand side
// by side, and swapping two of them would still compile.
const TZrodloKapitaloweInfo& TAsystentZrodloPIT39Collection::Info() const {
    static const TZrodloKapitaloweInfo info{
        QStringLiteral("Odpłatne zbycie nieruchomości i praw majątkowych podatnika"),
        QStringLiteral("Odpłatne zbycie nieruchomości i praw majątkowych małżonka"),
        QStringLiteral("F5FFA7EA0D8844AEB3B3D7CFE1569521"),
        QStringLiteral("54768C01251F44C4984CF49C003CB979"),
        QStringLiteral("DF76297DF8F641D1A809617E7681918C"),
        QStringLiteral("A630F76FCD96400EAF60DB260239A09A"),
        przych_nieruchomosciIprawa,
        przych_zagr_nieruchomosciIprawa,
        QStringLiteral("\"Odpłatne zbycie nieruchomości i praw majątkowych\"")};
    return info;
}

// Stacks the heading, the foreign block and the domestic block in one column without gaps; the
// closing stretch takes up spare height.
TAsystentZrodloPIT39Frame::TAsystentZrodloPIT39Frame(QWidget* AOwner)
    : TAsystentZrodloKapitaloweFrame(AOwner) {
    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The heading: the revenue of art. 10 taxed under art. 30e, with the help.
    QWidget* layout2 = NewBlock(main, "Layout2");
    {
        QHBoxLayout* top = NewRow(layout2);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        // Each tuple makes one line of the heading: the row's name, the caption's name and text,
        // then the link's name and text. LInfo9 and LInfo10 must keep their names, because
        // AfterConstruction looks them up to attach the legal basis.
        for (auto [layout, label, text, link, basis] :
             {std::tuple{"Layout1", "Label6",
                         "Przychody z odpłatnego zbycia nieruchomości i praw majątkowych, o których mowa w  ",
                         "LInfo10", "art. 10 ust. 1 pkt 8 lit. a-c ustawy"},
              std::tuple{"Layout3", "Label8", "opodatkowanych na zasadach określonych w ", "LInfo9",
                         "art. 30e ustawy"}}) {
            auto* w = new QWidget(layout2);
            w->setObjectName(QLatin1String(layout));
            auto* r = new QHBoxLayout(w);
            r->setContentsMargins(0, 0, 0, 0);
            r->setSpacing(0);
            // The caption wraps before its link is cut.
            r->addWidget(NewLabel(w, QString::fromUtf8(text), label), 1);
            OwnLabel* info = NewLink(w, link, QString::fromUtf8(basis));
            // The link keeps its whole text beside the caption.
            info->setMinimumWidth(info->sizeHint().width() + 4);
            // The caption takes the spare width and the link none. When the caption wraps to
            // several lines, bottom alignment keeps the link beside the last one.
            r->addWidget(info, 0, Qt::AlignBottom);
            lines->addWidget(w);
        }
        top->addLayout(lines, 1);
        top->addWidget(NewHelpButton(layout2, "HelpButton"), 0, Qt::AlignTop);
    }
    NewZagranicaBlock(main, 0, "Label2", "Label22", QStringLiteral("art. 30e ust. 8 i 9 ustawy"));
    QWidget* polska = NewBlock(main, "lPolska");
    {
        QHBoxLayout* r = NewRow(polska);
        AddCaptionedEdit(polska, r, QStringLiteral("Przychód"), "Label3", "PrzychodPolska", 3);
        AddCaptionedEdit(polska, r, QStringLiteral("Koszty uzyskania przychodu"), "Label4", "KosztyPolska",
                         4);
        AddCaptionedEdit(polska, r, QStringLiteral("Suma odpisów amortyzacyjnych"), "Label1",
                         "SumaOdpisowAmortyzacyjnych", 5);
        r->addStretch(1);
    }
    main->addStretch(1);
}

// Runs after the constructor, since the labels and the help button must already exist to be found
// by name. Each pair joins one link label to the key of its legal text.
void TAsystentZrodloPIT39Frame::AfterConstruction() {
    TAsystentZrodloKapitaloweFrame::AfterConstruction();
    for (auto [name, key] : {std::pair{"LInfo8", "{DCF50AB7-9AFF-4E91-82CE-98F687107F50}"},
                             std::pair{"LInfo9", "{4D63B7A4-A448-4575-8B13-1C1E6B12A26A}"},
                             std::pair{"LInfo10", "{29F208A3-3586-42C8-BC51-76A91153816B}"}})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)), QLatin1String(key));
    auto* help = Control<TSpeedButton>(QStringLiteral("HelpButton"));
    AddHelp(help, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
    // Set after AddHelp, so this tooltip is the one that remains on the button.
    help->setToolTip(QStringLiteral("Pomoc merytoryczna"));
}

// The base class updates first. An item of another type ends the update before anything is bound
// or shown.
void TAsystentZrodloPIT39Frame::UpdateFrame() {
    TAsystentZrodloKapitaloweFrame::UpdateFrame();
    auto* i = dynamic_cast<TAsystentZrodloPIT39Item*>(AsystentItem());
    if (!i) return;
    const bool polska = ItemPolska();
    // The country, its code and the foreign tax are bound for a foreign item only; a domestic one
    // has that block hidden below.
    if (!polska) BindZagranica(i->FKraj, i->FKodKraju, i->FPodatek);
    // These three edits serve both kinds of item, although two of them have Polska in their names:
    // the lPolska block is not hidden for a foreign item.
    Bind(Edit(QStringLiteral("PrzychodPolska")), i->Przychod);
    Bind(Edit(QStringLiteral("KosztyPolska")), i->Koszty);
    Bind(Edit(QStringLiteral("SumaOdpisowAmortyzacyjnych")), i->SumaOdpisowAmortyzacyjnych);
    ShowZagranica(polska);
}

// The flag is inverted: true hides the foreign block and the help button, false shows both. The
// height is updated last, when the visibility is already settled.
void TAsystentZrodloPIT39Frame::ShowZagranica(bool Polska) {
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
    Control(QStringLiteral("HelpButton"))->setVisible(!Polska);
    UpdateHeight();
}

// The blocks stacked in the main column, from top to bottom. The closing stretch is not a widget
// and has no entry.
std::vector<QWidget*> TAsystentZrodloPIT39Frame::HeightBlocks() const {
    return {Control(QStringLiteral("Layout2")), Control(QStringLiteral("lZagranica")),
            Control(QStringLiteral("lPolska"))};
}

// Ties the collection class to its engine interface under the class name given as text.
void RegisterZrodloPIT39Topic() {
    RegisterPrzychodyCollection<TAsystentZrodloPIT39Collection, IZrodloPIT39Col>(
        QStringLiteral("TAsystentZrodloPIT39Collection"));
}

} // namespace uAsystentZrodloPIT39Frame
