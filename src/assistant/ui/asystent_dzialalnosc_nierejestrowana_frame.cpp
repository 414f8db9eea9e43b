/*
 * Lets the user enter the revenue and costs of an unregistered activity, and for a foreign item
 * also the country, the method of avoiding double taxation and the tax paid abroad. The
 * constructor builds controls under fixed names, and the later methods find them again by those
 * names, so a renamed control must be renamed in both places. UpdateFrame asks the derived frame
 * for the item's fields and its side through Pola and NodePolska, binds the edits, and then
 * settles visibility, height and minimum width in that order. One flag given at construction
 * selects the texts and notes of the sale of processed products instead.
 */
#include "assistant/ui/asystent_dzialalnosc_nierejestrowana_frame.h"

#include "ui/controls/flat_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentDzialalnoscNierejestrowanaFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentDzialalnoscNierejestrowanaItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // Without a topic the two pointers keep their initial null, and Pola hands them on to Bind as
    // they are.
    if (!FTopic) return;
    FPrzychod = AddField(FTopic->GetPrzychod());
    FKoszty = AddField(FTopic->GetKoszty());
}

TAsystentFrameClass TAsystentDzialalnoscNierejestrowanaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDzialalnoscNierejestrowanaFrame>();
}

QString TAsystentDzialalnoscNierejestrowanaCollection::Caption() {
    // The header builds the item and tree captions from this text, so a change here shows in them
    // too.
    return PerKogo(FKogo, QStringLiteral("Działalność nierejestrowana podatnika"),
                   QStringLiteral("Działalność nierejestrowana małżonka"));
}

// ---------------------------------------------------------------- shared frame

TAsystentPrzychodKosztyFrame::TAsystentPrzychodKosztyFrame(QWidget* AOwner, bool Przetworstwo)
    : TAsystentPrzychodyFrame(AOwner) {
    // The form is built during construction, when the derived part does not exist yet. BuildForm
    // must therefore not reach Pola or NodePolska, which are pure virtual at this point.
    BuildForm(Przetworstwo);
}

void TAsystentPrzychodKosztyFrame::BuildForm(bool Przetworstwo) {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Sets the name and returns the widget, so creating and naming fit in one expression.
    // UpdateMinWidth and UpdateFrameHeight look up Layout1 and lPodatek by these names.
    const auto named = [](QWidget* W, const char* Name) {
        W->setObjectName(QLatin1String(Name));
        return W;
    };
    // A caption over its edit.
    const auto over = [&](QWidget* Parent, QBoxLayout* Into, QWidget* Caption, QWidget* Edit) {
        Into->addWidget(Caption);
        Into->addWidget(Edit);
        (void)Parent;
    };

    // The heading.
    QWidget* top = NewBlock(main, "LayoutTopText");
    {
        auto* r = new QHBoxLayout;
        r->setSpacing(6);
        // The cast is unchecked and relies on NewBlock giving the block a vertical layout.
        static_cast<QVBoxLayout*>(top->layout())->addLayout(r);
        QLabel* l10 = NewLabel(
            top,
            Przetworstwo ? QStringLiteral("Sprzedaż przetworzonych produktów roślinnych i zwierzęcych")
                         : QStringLiteral("Działalność nierejestrowana, określona w"),
            "Label10");
        // Without wrapping the heading stays on one line and the link after it reads as the end of
        // the sentence.
        l10->setWordWrap(false);
        r->addWidget(l10);
        r->addWidget(
            NewLink(top, "LInfo9",
                    Przetworstwo ? QStringLiteral("więcej >") : QStringLiteral("art. 20 ust. 1ba ustawy")));
        r->addStretch(1);
        // The processing variant has no HelpButton, which is why ShowZagranica tests the lookup
        // for null before using it.
        if (!Przetworstwo) r->addWidget(NewHelpButton(top, "HelpButton"), 0, Qt::AlignTop);
    }
    // This call has to leave a block named lZagranica and a check box named Proporcja in the form.
    // ShowZagranica and UpdateFrameHeight use them without a null check.
    NewZagranicaBlock(main, 0, 2);
    // Revenue and costs, the tax paid abroad beside them, and the contributions.
    QWidget* ogolne = NewBlock(main, "LOgolne");
    {
        auto* v = static_cast<QVBoxLayout*>(ogolne->layout());
        auto* layout4 = new QHBoxLayout;
        layout4->setObjectName(QStringLiteral("Layout4"));
        layout4->setSpacing(10);
        QWidget* layout1 = named(new QWidget(ogolne), "Layout1");
        {
            auto* c = new QVBoxLayout(layout1);
            c->setContentsMargins(0, 0, 0, 0);
            c->setSpacing(1);
            over(layout1, c, NewLabel(layout1, QStringLiteral("Przychód"), "Label19"),
                 NewEdit(layout1, "Przychod", 4));
            c->addSpacing(4);
            over(layout1, c, NewLabel(layout1, QStringLiteral("Koszty uzyskania przychodu"), "Label1"),
                 NewEdit(layout1, "Koszty", 5));
            c->addStretch(1);
        }
        // UpdateMinWidth reads this width back, so the column counts as 180 in the frame's
        // minimum.
        layout1->setFixedWidth(180);
        layout4->addWidget(layout1, 0, Qt::AlignLeft | Qt::AlignTop);
        // The tax column is a widget of its own so that its caption, link and edit can be hidden
        // together when the proportional method is not chosen.
        QWidget* podatek = named(new QWidget(ogolne), "lPodatek");
        {
            auto* c = new QVBoxLayout(podatek);
            c->setContentsMargins(0, 0, 0, 0);
            c->setSpacing(1);
            c->addWidget(NewLabel(
                podatek, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"),
                "Label22"));
            c->addWidget(NewLink(podatek, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
            c->addWidget(NewEdit(podatek, "Podatek", 6));
            c->addStretch(1);
        }
        podatek->setFixedWidth(200);
        layout4->addWidget(podatek, 0, Qt::AlignLeft | Qt::AlignTop);
        // The stretch takes the spare width and pushes the contributions button to the right edge.
        layout4->addStretch(1);
        QWidget* layout2 = named(new QWidget(ogolne), "Layout2");
        {
            auto* c = new QHBoxLayout(layout2);
            c->setContentsMargins(0, 0, 0, 0);
            QWidget* rect = NewSkladkiButton(layout2, "RectangleSkladki", "SpeedButton1", 9);
            c->addWidget(rect);
            // The helper returns the surrounding rectangle, not the button, so the button is
            // fetched by the name passed in just above. A mismatch between the two names would
            // give null and leave the click unconnected.
            auto* b = rect->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"));
            connect(b, &QAbstractButton::clicked, this, [this] { ShowSkladki(TSkladkiZUSFocusType::Skala); });
        }
        layout4->addWidget(layout2, 0, Qt::AlignRight | Qt::AlignTop);
        v->addLayout(layout4);
        if (Przetworstwo) {
            QWidget* layout6 = named(new QWidget(ogolne), "Layout6");
            auto* c = new QVBoxLayout(layout6);
            c->setContentsMargins(0, 4, 0, 0);
            QLabel* l3 = NewLabel(layout6, QString(), "Label3");
            // With the format fixed, a text set on this empty label is read as markup and not
            // judged by its content.
            l3->setTextFormat(Qt::RichText);
            c->addWidget(l3);
            v->addWidget(layout6);
            v->addWidget(
                NewLabel(ogolne,
                         QStringLiteral("Uwaga: wolne od podatku dochodowego są ww. przychody do kwoty "
                                        "<limit>LimitPrzychSprzedProdRosliZwierz</limit> zł rocznie."),
                         "Label5"));
        }
    }
    // Spare height goes below the last block, so the blocks keep together at the top.
    main->addStretch(1);
}

// Lists the blocks that BuildForm stacks, from top to bottom. lZagranica stays in the list even
// while ShowZagranica has it hidden.
std::vector<QWidget*> TAsystentPrzychodKosztyFrame::HeightBlocks() const {
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("lZagranica")),
            Control(QStringLiteral("LOgolne"))};
}

std::vector<QWidget*> TAsystentPrzychodKosztyFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleSkladki"))};
}

void TAsystentPrzychodKosztyFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // The button follows whatever the base class has listed. isHidden looks at the button's own
    // state, so a frame that is not on screen yet does not by itself exclude it.
    if (QWidget* b = Control(QStringLiteral("SpeedButton1")); b && !b->isHidden()) ControlList().push_back(b);
}

void TAsystentPrzychodKosztyFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    if (AsystentItem()) {
        const TPola p = Pola();
        Bind(Edit(QStringLiteral("Przychod")), p.Przychod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Koszty")), p.Koszty, TStawka::Skala);
        const bool polska = NodePolska();
        // A domestic item has null foreign fields, so the foreign controls are bound for a foreign
        // item alone.
        if (!polska) BindZagranica(p.Kraj, p.KodKraju, p.Proporcja, p.Progresja, p.Podatek);
        // This comes after the binding because it ends in UpdateFrameHeight, which reads the
        // Proporcja box. Called earlier, it would size the frame by the state left from before.
        ShowZagranica(polska);
    }
    // Runs last, with or without an item, because the sum depends on which columns the steps above
    // have left shown.
    UpdateMinWidth();
}

void TAsystentPrzychodKosztyFrame::ShowZagranica(bool Polska) {
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
    if (QWidget* h = Control(QStringLiteral("HelpButton"))) h->setVisible(!Polska);
    UpdateFrameHeight();
}

void TAsystentPrzychodKosztyFrame::UpdateFrameHeight() {
    // Resize events can arrive while the frame is still being set up, and until the flag is set
    // they change nothing here.
    if (!FAfterCreate) return;
    // The tax paid abroad is asked only under the proportional deduction; a domestic item's box is unbound.
    Control(QStringLiteral("lPodatek"))->setVisible(CheckBox(QStringLiteral("Proporcja"))->isChecked());
    // The height is taken after the tax column has been shown or hidden, since that can change how
    // tall LOgolne is.
    UpdateHeight();
}

// Adds up the parts that are not hidden. With a contributions rectangle 100 wide, both columns
// give 180 + 200 + 110 = 490, and without the tax column the result is 290.
void TAsystentPrzychodKosztyFrame::UpdateMinWidth() {
    int w = 0;
    if (QWidget* l = Control(QStringLiteral("Layout1")); !l->isHidden()) w += l->width();
    if (QWidget* l = Control(QStringLiteral("lPodatek")); !l->isHidden()) w += l->width();
    if (QWidget* r = Control(QStringLiteral("RectangleSkladki")); !r->isHidden()) w += r->width() + 10;
    SetMinWidth(w);
}

void TAsystentPrzychodKosztyFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentPrzychodyFrame::resizeEvent(Event);
    // A new width can change how many lines the wrapping texts take, so the height is worked out
    // again.
    UpdateFrameHeight();
}

// ---------------------------------------------------------------- unregistered activity's frame

TAsystentDzialalnoscNierejestrowanaFrame::TAsystentDzialalnoscNierejestrowanaFrame(QWidget* AOwner)
    : TAsystentPrzychodKosztyFrame(AOwner, false) {}

void TAsystentDzialalnoscNierejestrowanaFrame::AfterConstruction() {
    TAsystentPrzychodKosztyFrame::AfterConstruction();
    // HelpButton exists here because this frame passes false to the shared constructor.
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("LInfo9")),
                      QStringLiteral("{9BA27802-3713-4978-9C1D-3EDA89B47284}"));
    UpdateFrameHeight();
}

TAsystentPrzychodKosztyFrame::TPola TAsystentDzialalnoscNierejestrowanaFrame::Pola() const {
    auto* i = dynamic_cast<TAsystentDzialalnoscNierejestrowanaItem*>(AsystentItem());
    // The cast gives null both for no item and for an item of another type. In either case all the
    // fields come back null.
    if (!i) return {};
    // The values must follow the order in which TPola declares its members. They all have the same
    // pointer type, so the compiler would accept two swapped ones and the edits would show each
    // other's amounts.
    return {i->FKraj, i->FKodKraju, i->FProporcja, i->FProgresja, i->FPodatek, i->FPrzychod, i->FKoszty};
}

bool TAsystentDzialalnoscNierejestrowanaFrame::NodePolska() const {
    auto* i = dynamic_cast<TAsystentDzialalnoscNierejestrowanaItem*>(AsystentItem());
    // With no item or no topic the answer is domestic, which keeps the foreign block hidden.
    return !i || !i->Topic() || i->Topic()->GetPolska();
}

void RegisterDzialalnoscNierejestrowanaTopic() {
    // The class name is repeated as text, so renaming the class does not change the registered
    // name.
    RegisterPrzychodyCollection<TAsystentDzialalnoscNierejestrowanaCollection,
                                IDzialalnoscNierejestrowanaCol>(
        QStringLiteral("TAsystentDzialalnoscNierejestrowanaCollection"));
}

} // namespace uAsystentDzialalnoscNierejestrowanaFrame
