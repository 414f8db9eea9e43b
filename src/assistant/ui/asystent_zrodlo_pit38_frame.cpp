/*
 * Shows domestic and foreign capital income in one form that holds the blocks of both variants and
 * hides those that do not apply. The item wraps the node's amounts as fields, and the frame's
 * UpdateFrame binds them and then lets ShowZagranica choose the blocks and the caption. Since the
 * long caption and the information text wrap, the height depends on the width. It is therefore
 * worked out after each change of variant and again, through a short timer, whenever the caption
 * is resized.
 */
#include "assistant/ui/asystent_zrodlo_pit38_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace asystent_zrodlo_pit38_frame_cpp {

// The adjacent literals join into one string, so each break needs its own space at the end or
// start of a piece. Real line breaks come only from the "\r\n" sequences.
const QString kCaptionPolska = QStringLiteral(
    "Przychody z kapitałów pieniężnych uzyskane w Polsce:\r\na) z odpłatnego zbycia papierów wartościowych i "
    "realizacji praw z nich wynikających, co do których płatnik nie był w stanie określić czy podlegają "
    "opodatkowaniu, czy nie podlegają opodatkowaniu na podstawie art. 19 ustawy z dnia 12 listopada 2003 r. "
    "o "
    "zmianie ustawy o podatku dochodowym od osób fizycznych oraz niektórych innych ustaw (Dz. U. Nr 202, "
    "poz. "
    "1956, z późn. zm.), które ostatecznie PODLEGAJĄ opodatkowaniu,\r\nb) z odpłatnego zbycia papierów "
    "wartościowych, pożyczonych papierów wartościowych (sprzedaż krótka), pochodnych instrumentów "
    "finansowych "
    "oraz realizacji praw z nich wynikających, udziałów (akcji) w spółkach albo udziałów w spółdzielni oraz "
    "z "
    "tytułu objęcia udziałów (akcji) w spółkach albo wkładów w spółdzielniach w zamian za wkład niepieniężny "
    "w "
    "innej postaci niż przedsiębiorstwo lub jego zorganizowana część - otrzymane od podmiotu niebędącego "
    "płatnikiem podatku, który nie był zobowiązany do sporządzenia informacji PIT-8C");
const QString kCaptionZagranica = QStringLiteral(
    "Przychody z kapitałów pieniężnych uzyskane za granicą:\r\nz odpłatnego zbycia papierów wartościowych, "
    "pożyczonych papierów wartościowych (sprzedaż krótka), pochodnych instrumentów finansowych oraz "
    "realizacji "
    "praw z nich wynikających, udziałów (akcji) w spółkach albo udziałów w spółdzielni oraz z tytułu objęcia "
    "udziałów (akcji) w spółkach albo wkładów w spółdzielniach w zamian za wkład niepieniężny w innej "
    "postaci "
    "niż przedsiębiorstwo lub jego zorganizowana część (otrzymane od podmiotu niebędącego płatnikiem "
    "podatku, "
    "który nie był zobowiązany do sporządzenia informacji PIT-8C)");

} // namespace asystent_zrodlo_pit38_frame_cpp

namespace uAsystentZrodloPIT38Frame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using namespace uAsystentZrodlaKapitaloweTopic;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

void TAsystentZrodloPIT38Item::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // All four are cleared first, so fields that the node does not offer stay null.
    Przychod = Koszty = Przychod2 = Koszty2 = nullptr;
    if (!FTopic) return;
    Przychod = AddField(FTopic->GetPrzychod());
    Koszty = AddField(FTopic->GetKoszty());
    // The second pair lives on an optional interface. A node that does not answer the query simply
    // leaves Przychod2 and Koszty2 null.
    if (TIntfPtr<IZrodloPIT38_WierszPIT8C> w = AsystentQuery<IZrodloPIT38_WierszPIT8C>(FTopic.Get())) {
        Przychod2 = AddField(w->GetPrzychodPIT8C());
        Koszty2 = AddField(w->GetKosztyPIT8C());
    }
}

TAsystentFrameClass TAsystentZrodloPIT38Item::GetFrameClass() {
    return MakeTopicFrame<TAsystentZrodloPIT38Frame>();
}

// The function-local static is built at the first call and lives on, so the returned reference
// stays valid. The values are matched by position to the struct's members: swapping two
// identifiers, or the domestic and foreign menu rows, would still compile.
const TZrodloKapitaloweInfo& TAsystentZrodloPIT38Collection::Info() const {
    static const TZrodloKapitaloweInfo info{QStringLiteral("Kapitały pieniężne podatnika"),
                                            QStringLiteral("Kapitały pieniężne małżonka"),
                                            QStringLiteral("CC1579E62FEB4AC1B1EFDB3BB4BA204B"),
                                            QStringLiteral("701C459B02D54573BEB0D2EC45A5E5B4"),
                                            QStringLiteral("DED81A9CCB8F4972915DA1B304842E97"),
                                            QStringLiteral("0FDDC0F7DCC34F849B661E17AA9E11A9"),
                                            przych_kapitaly,
                                            przych_zagr_kapitaly,
                                            QStringLiteral("\"Kapitały pieniężne\"")};
    return info;
}

// Builds both variants at once and leaves the caption empty; which blocks are seen is settled
// later by ShowZagranica. The edit numbers run on through the blocks: 1 and 2 in Layout1, from 3
// in the foreign block, 6 and 7 in lPolska.
TAsystentZrodloPIT38Frame::TAsystentZrodloPIT38Frame(QWidget* AOwner)
    : TAsystentZrodloKapitaloweFrame(AOwner) {
    // A single shot after 1 ms gathers a burst of caption resizes into one height calculation. The
    // timer is created before the event filter that uses it is installed.
    FResizeTimer = new uTimerInternal::TTimer(this);
    FResizeTimer->setInterval(1);
    FResizeTimer->setSingleShot(true);
    connect(FResizeTimer, &QTimer::timeout, this, [this] { ResizeTimerTimer(); });

    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The information of art. 30b ust. 2 (domestic).
    QWidget* layout1 = NewBlock(main, "Layout1");
    {
        auto* label7 = NewLink(layout1, "Label7", QString());
        label7->SetHTMLEnabled(true);
        label7->SetWordWrap(true);
        label7->SetText(
            QStringLiteral("Przychody wykazane w części \"Informacja o wysokości dochodów, o których "
                           "mowa w <a href=\"{68B5BD3E-2F70-4608-9ECD-B12BF9FE469D}\">art. 30b ust. 2 "
                           "ustawy</a>\""));
        static_cast<QVBoxLayout*>(layout1->layout())->addWidget(label7);
        QHBoxLayout* r = NewRow(layout1);
        AddCaptionedEdit(layout1, r, QStringLiteral("Przychód"), "Label5", "PrzychodPolska2", 1);
        AddCaptionedEdit(layout1, r, QStringLiteral("Koszty uzyskania przychodu"), "Label6", "KosztyPolska2",
                         2);
        // Each edit column has stretch 1 and the blank part 2, so of 800 pixels, spacing aside,
        // each column gets about 200 and 400 stay empty.
        r->addStretch(2);
    }
    // The variant's caption with the help.
    QWidget* caption = NewBlock(main, "LayoutCaption");
    {
        QHBoxLayout* r = NewRow(caption);
        FCaptionLabel = NewLabel(caption, QString(), "CaptionLabel");
        QFont bold = FCaptionLabel->font();
        bold.setBold(true);
        FCaptionLabel->setFont(bold);
        // Lets eventFilter see the caption's resize events, which are what starts the timer.
        FCaptionLabel->installEventFilter(this);
        r->addWidget(FCaptionLabel, 1);
        r->addWidget(NewHelpButton(caption, "HelpButton"), 0, Qt::AlignTop);
    }
    // Starts at 3, so the tax edit becomes 5 and the next block continues with 6.
    NewZagranicaBlock(main, 3, "Label1", "Label2", QStringLiteral("art. 30b ust. 5a i 5b ustawy"));
    // ShowZagranica never hides this block: foreign nodes enter their revenue and costs in the
    // same two edits.
    QWidget* polska = NewBlock(main, "lPolska");
    {
        QHBoxLayout* r = NewRow(polska);
        AddCaptionedEdit(polska, r, QStringLiteral("Przychód"), "Label3", "PrzychodPolska", 6);
        AddCaptionedEdit(polska, r, QStringLiteral("Koszty uzyskania przychodu"), "Label4", "KosztyPolska",
                         7);
        r->addStretch(2);
    }
    main->addStretch(1);
}

// The timer goes first and its pointer is cleared, because eventFilter tests that pointer.
// Deleting a child also takes it off its parent's list, so QObject does not delete it a second
// time.
TAsystentZrodloPIT38Frame::~TAsystentZrodloPIT38Frame() {
    delete FResizeTimer;
    FResizeTimer = nullptr;
}

void TAsystentZrodloPIT38Frame::AfterConstruction() {
    TAsystentZrodloKapitaloweFrame::AfterConstruction();
    // The link of the information's label opens its legal basis.
    Control<OwnLabel>(QStringLiteral("Label7"))->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The constructor creates this button for both variants, so it is used without a null check.
    auto* help = Control<TSpeedButton>(QStringLiteral("HelpButton"));
    AddHelp(help, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
    help->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("LInfo8")),
                      QStringLiteral("{4724FDE0-8DE4-4A1F-86BC-0C97034A8161}"));
}

void TAsystentZrodloPIT38Frame::UpdateFrame() {
    TAsystentZrodloKapitaloweFrame::UpdateFrame();
    auto* i = dynamic_cast<TAsystentZrodloPIT38Item*>(AsystentItem());
    if (!i) return;
    const bool polska = ItemPolska();
    // The foreign edits are bound only for a foreign node; for a domestic one their block is
    // hidden below.
    if (!polska) BindZagranica(i->FKraj, i->FKodKraju, i->FPodatek);
    Bind(Edit(QStringLiteral("PrzychodPolska")), i->Przychod);
    Bind(Edit(QStringLiteral("KosztyPolska")), i->Koszty);
    Bind(Edit(QStringLiteral("PrzychodPolska2")), i->Przychod2);
    Bind(Edit(QStringLiteral("KosztyPolska2")), i->Koszty2);
    // Follows the bindings and ends by updating the height, so no separate UpdateHeight call is
    // needed here.
    ShowZagranica(polska);
}

// The argument tells whether the node is domestic: true hides the foreign block and the help and
// shows Layout1. Visibility and caption are set before the measuring, because both influence the
// height.
void TAsystentZrodloPIT38Frame::ShowZagranica(bool Polska) {
    using namespace asystent_zrodlo_pit38_frame_cpp;
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
    Control(QStringLiteral("HelpButton"))->setVisible(!Polska);
    Control(QStringLiteral("Layout1"))->setVisible(Polska);
    FCaptionLabel->setText(Polska ? kCaptionPolska : kCaptionZagranica);
    FitInformacja();
    UpdateHeight();
}

// Lists the blocks of both variants from top to bottom, including those that ShowZagranica has
// hidden.
std::vector<QWidget*> TAsystentZrodloPIT38Frame::HeightBlocks() const {
    return {Control(QStringLiteral("Layout1")), Control(QStringLiteral("LayoutCaption")),
            Control(QStringLiteral("lZagranica")), Control(QStringLiteral("lPolska"))};
}

bool TAsystentZrodloPIT38Frame::eventFilter(QObject* Watched, QEvent* Event) {
    // The caption wraps its long text to the frame's width: the height follows once the layout settled.
    if (Watched == FCaptionLabel && Event->type() == QEvent::Resize && FResizeTimer) {
        // Stopping and starting again moves the deadline, so the work runs 1 ms after the last
        // resize of a burst. The event itself still goes on to the base filter.
        FResizeTimer->stop();
        FResizeTimer->start();
    }
    return TAsystentZrodloKapitaloweFrame::eventFilter(Watched, Event);
}

void TAsystentZrodloPIT38Frame::ResizeTimerTimer() {
    FResizeTimer->stop();
    // The block's minimum height has to be renewed before the frame's height is updated, or the
    // latter would work with the value for the old width.
    FitInformacja();
    UpdateHeight();
}

void TAsystentZrodloPIT38Frame::FitInformacja() {
    // The information's wrapping link label does not make its block grow by itself: the block keeps the
    // height its lines need at its width.
    QWidget* b = Control(QStringLiteral("Layout1"));
    // Before the first layout pass the block may have no useful width. A block of width 0 in a
    // client area of 640 is then measured at 640.
    const int w = b->width() > 1 ? b->width() : ClientArea()->width();
    // The minimum is overwritten at each call and not only raised, so a wider frame that needs
    // fewer lines gets a smaller block again.
    b->setMinimumHeight(b->layout()->totalHeightForWidth(w));
}

// Registers the collection for its node interface under its class name, and only when this
// function is called.
void RegisterZrodloPIT38Topic() {
    RegisterPrzychodyCollection<TAsystentZrodloPIT38Collection, IZrodloPIT38Col>(
        QStringLiteral("TAsystentZrodloPIT38Collection"));
}

} // namespace uAsystentZrodloPIT38Frame
