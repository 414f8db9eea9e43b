/*
 * Shows and edits the revenue and costs of a person's sale of things, at home or abroad, in a form
 * built in code. The item wraps the engine topic's two amounts, the collection supplies captions
 * and GUIDs by person and place, and the frame binds its edits to the item's wrappers on refresh.
 * BuildForm runs in the constructor and gives the controls object names; later methods find them
 * by those names, so a name changed there must change in the lookups too. UpdateLayout then
 * derives the minimum width from the blocks that are not hidden and refreshes the height.
 */
#include "assistant/ui/asystent_odplatne_zbycie_rzeczy_frame.h"

#include "ui/controls/flat_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentOdplatneZbycieRzeczyFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentOdplatneZbycieRzeczyItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // Without an engine topic there is nothing to wrap, and the two amount pointers keep their
    // initial nullptr.
    if (!FTopic) return;
    FPrzychod = AddField(FTopic->GetPrzychod());
    FKoszty = AddField(FTopic->GetKoszty());
}

TAsystentFrameClass TAsystentOdplatneZbycieRzeczyItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentOdplatneZbycieRzeczyFrame>();
}

// The wording depends on the person alone and is the same at home and abroad; the item and tree
// captions in the header build on it.
QString TAsystentOdplatneZbycieRzeczyCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Odpłatne zbycie rzeczy podatnika"),
                   QStringLiteral("Odpłatne zbycie rzeczy małżonka"));
}

QString TAsystentOdplatneZbycieRzeczyCollection::GUID() {
    // Two choices give four GUIDs: FPolska picks the pair, then PerKogo picks the person's value
    // within it. MenuID in the header splits on FPolska in the same way.
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("4DFB5DF658774C36AD751D1902F13E30"),
                       QStringLiteral("D3CE7FEC246F4528B1B99FE99279BD42"));
    return PerKogo(FKogo, QStringLiteral("A33D5B1F05B94737A6219DA1966F6B48"),
                   QStringLiteral("F6B9C7B8E40A472CB2494847BD05FE45"));
}

// ---------------------------------------------------------------- frame

TAsystentOdplatneZbycieRzeczyFrame::TAsystentOdplatneZbycieRzeczyFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

void TAsystentOdplatneZbycieRzeczyFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Makes a named widget with a vertical layout already installed, so callers can add to it
    // through layout(). That returns a plain QLayout, hence the casts to QVBoxLayout below
    // wherever spacing or a stretch is added.
    const auto column = [](QWidget* Parent, const char* Name) {
        auto* w = new QWidget(Parent);
        w->setObjectName(QLatin1String(Name));
        auto* c = new QVBoxLayout(w);
        c->setContentsMargins(0, 0, 0, 0);
        c->setSpacing(1);
        return w;
    };

    // The heading with its legal basis.
    QWidget* layout2 = NewBlock(main, "Layout2");
    {
        QHBoxLayout* r = NewRow(layout2);
        QLabel* l = NewLabel(layout2, QStringLiteral("Odpłatne zbycie rzeczy określonych w"), "Label3");
        l->setWordWrap(false);
        r->addWidget(l);
        r->addWidget(NewLink(layout2, "Label4", QStringLiteral("art. 10 ust. 1 pkt 8 lit. d ustawy")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(layout2, "HelpButton"), 0, Qt::AlignTop);
    }
    NewZagranicaBlock(main, 0, 2);
    // Revenue and costs, the tax paid abroad beside them, and the contributions.
    QWidget* ogolne = NewBlock(main, "LOgolne");
    {
        QHBoxLayout* r = NewRow(ogolne);
        r->setSpacing(10);
        QWidget* layout1 = column(ogolne, "Layout1");
        layout1->layout()->addWidget(NewLabel(layout1, QStringLiteral("Przychód"), "Label19"));
        layout1->layout()->addWidget(NewEdit(layout1, "Przychod", 4));
        static_cast<QVBoxLayout*>(layout1->layout())->addSpacing(4);
        layout1->layout()->addWidget(
            NewLabel(layout1, QStringLiteral("Koszty uzyskania przychodu"), "Label1"));
        layout1->layout()->addWidget(NewEdit(layout1, "Koszty", 5));
        static_cast<QVBoxLayout*>(layout1->layout())->addStretch(1);
        // The fixed widths here and on lPodatek are what UpdateLayout reads back through width()
        // when it adds up the row.
        layout1->setFixedWidth(180);
        r->addWidget(layout1, 0, Qt::AlignLeft | Qt::AlignTop);
        QWidget* podatek = column(ogolne, "lPodatek");
        podatek->layout()->addWidget(
            NewLabel(podatek, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"),
                     "Label22"));
        podatek->layout()->addWidget(
            NewLink(podatek, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
        podatek->layout()->addWidget(NewEdit(podatek, "Podatek", 6));
        static_cast<QVBoxLayout*>(podatek->layout())->addStretch(1);
        podatek->setFixedWidth(200);
        r->addWidget(podatek, 0, Qt::AlignLeft | Qt::AlignTop);
        r->addStretch(1);
        // This topic has no advances of its own: the block stays hidden.
        QWidget* zaliczki = column(ogolne, "LZaliczki");
        zaliczki->layout()->addWidget(
            NewRectangleButton(zaliczki, "RectangleZaliczki", "SpeedButton4", QStringLiteral("Zaliczki"), 8));
        zaliczki->hide();
        r->addWidget(zaliczki, 0, Qt::AlignRight | Qt::AlignTop);
        QWidget* skladki = column(ogolne, "LSkladki");
        skladki->layout()->addWidget(NewSkladkiButton(skladki, "RectangleSkladki", "SpeedButton1", 9));
        r->addWidget(skladki, 0, Qt::AlignRight | Qt::AlignTop);
    }
    main->addStretch(1);
    // The contributions window opens on the scale, the same rate under which UpdateFrame binds
    // both amounts.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(TSkladkiZUSFocusType::Skala); });
}

// The blocks stacked in the main layout, from top to bottom.
std::vector<QWidget*> TAsystentOdplatneZbycieRzeczyFrame::HeightBlocks() const {
    return {Control(QStringLiteral("Layout2")), Control(QStringLiteral("lZagranica")),
            Control(QStringLiteral("LOgolne"))};
}

std::vector<QWidget*> TAsystentOdplatneZbycieRzeczyFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleZaliczki")), Control(QStringLiteral("RectangleSkladki"))};
}

void TAsystentOdplatneZbycieRzeczyFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("Label4")),
                      QStringLiteral("{29F208A3-3586-42C8-BC51-76A91153816B}"));
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    // Comes after the base step because UpdateLayout returns at once while FAfterCreate is still
    // false.
    UpdateLayout();
}

// Appends the contributions button after the controls the base has listed, so it comes last.
// isVisibleTo asks whether the button would show if the frame did: it works before the frame is on
// screen, and it leaves the button out when its block is hidden.
void TAsystentOdplatneZbycieRzeczyFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    if (QWidget* b = Control(QStringLiteral("SpeedButton1")); b && b->isVisibleTo(this))
        ControlList().push_back(b);
}

void TAsystentOdplatneZbycieRzeczyFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentOdplatneZbycieRzeczyItem*>(AsystentItem());
    // An item of another type gets the base refresh and nothing more.
    if (!item) return;
    Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod, TStawka::Skala);
    Bind(Edit(QStringLiteral("Koszty")), item->FKoszty, TStawka::Skala);
    const bool polska = item->Polska();
    // A domestic item has its foreign block hidden and left unbound, together with the heading's
    // help button.
    if (!polska) BindZagranica(*item);
    Control(QStringLiteral("lZagranica"))->setVisible(!polska);
    Control(QStringLiteral("HelpButton"))->setVisible(!polska);
    Control(QStringLiteral("LZaliczki"))->hide();
    // Must follow the binding: it reads the Proporcja box and the visibility of the blocks set
    // above.
    UpdateLayout();
}

void TAsystentOdplatneZbycieRzeczyFrame::UpdateLayout() {
    // Resize events can arrive while the frame is still being constructed; they are ignored until
    // FAfterCreate is set.
    if (!FAfterCreate) return;
    // The tax paid abroad is asked only under the proportional deduction; a domestic item's box is unbound.
    Control(QStringLiteral("lPodatek"))->setVisible(CheckBox(QStringLiteral("Proporcja"))->isChecked());
    // Summed after the visibility of lPodatek is set, since a hidden block adds nothing. isHidden
    // looks at the block's own state, so the sum also works while the frame is not on screen.
    int w = Control(QStringLiteral("Layout1"))->width();
    for (const char* name : {"lPodatek", "LZaliczki"})
        if (QWidget* b = Control(QLatin1String(name)); !b->isHidden()) w += b->width();
    if (!Control(QStringLiteral("LSkladki"))->isHidden())
        w += Control(QStringLiteral("SpeedButton1"))->width() + 20;
    // With lPodatek shown the sum is 180 + 200 = 380, plus the contributions button's width and
    // 20. The floor of 680 therefore holds until that button is wider than 280.
    SetMinWidth(std::max(w, 680));
    UpdateHeight();
}

void TAsystentOdplatneZbycieRzeczyFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentPrzychodyFrame::resizeEvent(Event);
    UpdateLayout();
}

// One collection class serves both home and abroad; it is registered under its class name together
// with the engine's collection interface.
void RegisterOdplatneZbycieRzeczyTopic() {
    RegisterPrzychodyCollection<TAsystentOdplatneZbycieRzeczyCollection, IOdplatneZbycieRzeczyArt10Col>(
        QStringLiteral("TAsystentOdplatneZbycieRzeczyCollection"));
}

} // namespace uAsystentOdplatneZbycieRzeczyFrame
