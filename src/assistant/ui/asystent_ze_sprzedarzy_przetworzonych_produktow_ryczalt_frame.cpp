/*
 * Turns a topic node's two revenue amounts into fields and shows them in a form whose widgets are
 * created in code and found again by object name. The item's CreateFields wraps the amounts, the
 * frame's constructor builds the widgets, AfterConstruction adds help and a first limit text, and
 * UpdateFrame binds the fields once an item is there. Accept lets the form through only when one
 * of the two amounts has been typed in. The names given in BuildForm are the contract between all
 * these steps: a renamed widget has to be renamed in each lookup too.
 */
#include "assistant/ui/asystent_ze_sprzedarzy_przetworzonych_produktow_ryczalt_frame.h"

#include "assistant/ui/asystent_zaliczki_pit28_frame.h"

#include "app/core.h"
#include "app/main_form_base.h"
#include "app/rozliczenie_core.h"
#include "ui/controls/flat_progress.h"
#include "ui/main/main_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem::CreateFields() {
    TAsystentPrzychodyNodeItem::CreateFields();
    // Cleared before the topic check, so that an item without a topic ends up with null fields
    // instead of pointers from an earlier call.
    Przychod = PrzychodArt17 = nullptr;
    if (!FTopic) return;
    Przychod = AddField(FTopic->GetPrzychod());
    PrzychodArt17 = AddField(FTopic->GetPrzychodArt17());
}

TAsystentFrameClass TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame>();
}

QString TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Sprzedaż przetworzonych produktów ryczałt podatnika"),
                   QStringLiteral("Sprzedaż przetworzonych produktów ryczałt małżonka"));
}

// FPolska picks the pair and PerKogo the entry in it, the taxpayer's first. A spouse's foreign
// collection therefore gets the last of the four identifiers.
QString TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("831F5175C0474AB993DF4EE9613CC8DE"),
                       QStringLiteral("2B68EEF8F357489B9F0D43417DBE9111"));
    return PerKogo(FKogo, QStringLiteral("A3C6DC3A206D41E8958AFA620FB70253"),
                   QStringLiteral("39B635424AEF420A91677363DB812A37"));
}

// ---------------------------------------------------------------- frame

TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::
    TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
    // Has to run right after BuildForm, while the label still holds the limit tag. SetLimitText
    // expands this copy each time.
    FLabel5Text = Label5()->text();
}

// Stacks three named blocks and a stretch in the client area. It leaves Label2 empty and Label5
// with an unresolved tag, because the person and the settlement are known only later.
void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Blocks appear from top to bottom in the order of these calls, since each one is appended to
    // the main column.
    const auto block = [&](const char* Name) {
        auto* w = new QWidget(area);
        w->setObjectName(QLatin1String(Name));
        main->addWidget(w);
        return w;
    };
    QWidget* top = block("LayoutTopText");
    {
        auto* r = new QHBoxLayout(top);
        r->setContentsMargins(8, 4, 8, 2);
        QLabel* l10 =
            NewLabel(top,
                     QStringLiteral("Przychody ewidencjonowane ze sprzedaży przetworzonych produktów "
                                    "roślinnych i zwierzęcych"),
                     "Label10");
        // The font is copied, changed and set back, so the label keeps its family and size and
        // only gains the weight.
        QFont f = l10->font();
        f.setBold(true);
        l10->setFont(f);
        r->addWidget(l10, 1);
        r->addWidget(NewHelpButton(top, "HelpButton"), 0, Qt::AlignTop);
    }
    QWidget* kwoty = block("Layout1");
    {
        auto* r = new QHBoxLayout(kwoty);
        r->setContentsMargins(8, 2, 8, 2);
        r->setSpacing(10);
        auto* v = new QVBoxLayout;
        v->setSpacing(2);
        v->addWidget(NewLabel(kwoty, QStringLiteral("Przychód według stawki 2%"), "Label19"));
        // The closing numbers run from 1 to 4 through the two edits, the flat-rate button and the
        // contributions button. FillControlList appends the two buttons in the same order.
        v->addWidget(NewEdit(kwoty, "Przychod", 1));
        v->addSpacing(4);
        auto* art17 = new QHBoxLayout;
        art17->setSpacing(3);
        QLabel* l1 = NewLabel(kwoty, QStringLiteral("Przychody określone przez organ podatkowy na podstawie"),
                              "Label1");
        art17->addWidget(l1, 1);
        art17->addWidget(NewLink(kwoty, "LInfo1", QStringLiteral("art. 17 ustawy")), 0, Qt::AlignBottom);
        v->addLayout(art17);
        v->addWidget(NewLabel(kwoty, QStringLiteral("według stawki 2%"), "Label3"));
        v->addWidget(NewEdit(kwoty, "PrzychodArt17", 2));
        // Only this column has a stretch factor, so extra width goes to the amounts while both
        // buttons keep their own width at the top.
        r->addLayout(v, 1);
        r->addWidget(NewRectangleButton(kwoty, "RectangleZaliczki", "SpeedButton4",
                                        QStringLiteral("Kwoty ryczałtu"), 3),
                     0, Qt::AlignTop);
        r->addWidget(NewSkladkiButton(kwoty, "RectangleSkladki", "SpeedButton1", 4), 0, Qt::AlignTop);
    }
    QWidget* uwagi = block("Layout2");
    {
        auto* v = new QVBoxLayout(uwagi);
        v->setContentsMargins(8, 4, 8, 6);
        v->setSpacing(6);
        // The empty text is also a signal: UpdateFrame writes the note only while this label is
        // blank.
        QLabel* l2 = NewLabel(uwagi, QString(), "Label2");
        l2->setTextFormat(Qt::RichText);
        v->addWidget(l2);
        // This text is a template, and the limit tag in it must survive until the constructor has
        // copied it.
        v->addWidget(NewLabel(uwagi,
                              QStringLiteral("Uwaga: wolne od podatku dochodowego są ww. przychody do kwoty "
                                             "<limit>LimitPrzychSprzedProdRosliZwierz</limit> zł rocznie."),
                              "Label5"));
    }
    // Takes the spare height, so that the blocks stay together at the top.
    main->addStretch(1);
    // The buttons are looked up by name, so the connections can be made only after the blocks
    // above exist.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { SpeedButton1Click(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { SpeedButton4Click(); });
}

std::vector<QWidget*> TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::HeightBlocks() const {
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("Layout1")),
            Control(QStringLiteral("Layout2"))};
}

// These are the outer rectangles around the buttons, not the SpeedButton controls that send the
// clicks.
std::vector<QWidget*> TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleZaliczki")), Control(QStringLiteral("RectangleSkladki"))};
}

void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("LInfo1")),
                      QStringLiteral("{541647C7-8DCF-4810-98C1-546C8B8AB1A5}"));
    if (auto* b = Control<TSpeedButton>(QStringLiteral("HelpButton"))) {
        AddHelp(b, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    // A provisional limit from the current main form, as no item is used yet. If Core or the form
    // is null, SetLimitText leaves the note untouched, and UpdateFrame later puts in the value of
    // the item's own settlement.
    TMainFormBase* m = Core ? Core->CurrentMainForm() : nullptr;
    SetLimitText(m ? m->RozliczenieCore() : nullptr);
    UpdateHeight();
}

// Starts from the saved template and not from the label's current text, so a second call with
// another settlement still finds the tag to replace. A null controller changes nothing.
void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::SetLimitText(TRozliczenieCore* ACore) {
    if (ACore) Label5()->setText(ACore->ReplaceAnalitycSymbols(FLabel5Text));
}

void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    // The cast gives null both for no item and for an item of another type; in either case the
    // texts and bindings below stay as they were.
    auto* item = dynamic_cast<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem*>(AsystentItem());
    if (!item) return;
    Bind(Edit(QStringLiteral("Przychod")), item->Przychod);
    Bind(Edit(QStringLiteral("PrzychodArt17")), item->PrzychodArt17);
    // The limit is the year of the settlement the item belongs to.
    if (!FLimitOfItem) {
        // Each link of this chain may be null. The flag is set only after a controller was found,
        // so a failed attempt is repeated at the next UpdateFrame and a successful one is not.
        uAsystent::TAsystent* a = item->Asystent();
        if (TRozliczenieCore* c = a && a->MainForm() ? a->MainForm()->RozliczenieCore() : nullptr) {
            SetLimitText(c);
            FLimitOfItem = true;
        }
    }
    // Filled once: the person of an item never changes.
    if (Label2()->text().trimmed().isEmpty()) {
        const QString osoba = ItemKogo() == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
        // QString::replace changes every occurrence, so one call fills both placeholders: for
        // kdPod each "%s" becomes "podatnika". The label is no longer blank afterwards, which
        // closes this branch for later updates.
        Label2()->setText(
            QStringLiteral("Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych %s "
                           "opodatkowane wg SKALI PODATKOWEJ wykaż na formatce \"Sprzedaż przetworzonych "
                           "produktów roślinnych i zwierzęcych %s\" (w \"własna działalność\").")
                .replace(QStringLiteral("%s"), osoba));
    }
    // Help is offered for a foreign topic only; an item without a topic hides the button as well.
    Control(QStringLiteral("HelpButton"))->setVisible(item->Topic() && !item->Topic()->GetPolska());
    // Comes last because the note texts set above can change the height that the blocks need.
    UpdateHeight();
}

// One filled edit is enough to go on to the shared acceptance. The test looks at the text and not
// at a value, so "0" passes while blanks alone do not. With both edits blank the base method is
// not called and nothing is accepted here.
void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::Accept(QObject* Sender) {
    TEdit* przychod = Edit(QStringLiteral("Przychod"));
    TEdit* art17 = Edit(QStringLiteral("PrzychodArt17"));
    if (!przychod->text().trimmed().isEmpty() || !art17->text().trimmed().isEmpty()) {
        TAsystentPrzychodyFrame::Accept(Sender);
        return;
    }
    // Both edits glow because an amount in either would do. Looping is switched on before the
    // start, so the glow does not end after one pass.
    for (TEdit* e : {przychod, art17}) {
        e->SetLoopGlowAnimation(true);
        e->StartGlowAnimation();
    }
    if (!LoopAcceptedAnimation()) ShowNoIncomeAmountMessage(this);
    // Looping is switched off again before the glow is stopped, which leaves both edits in their
    // normal state for the next attempt.
    for (TEdit* e : {przychod, art17}) {
        e->SetLoopGlowAnimation(false);
        e->StopGlowAnimation();
    }
}

// The base list is filled first, so these two buttons follow whatever it contains.
void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    for (const char* name : {"SpeedButton4", "SpeedButton1"})
        ControlList().push_back(Control(QLatin1String(name)));
}

void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::SpeedButton1Click() {
    ShowSkladki(TSkladkiZUSFocusType::Ryczalt);
}

// The item is needed both as the first argument and for its person, hence the early return without
// one. The list holds the single entry Ryczalt.
void TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame::SpeedButton4Click() {
    auto* item = dynamic_cast<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem*>(AsystentItem());
    if (!item) return;
    uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Item::ShowModal(
        item, item->NodeKogo(), {uAsystentZaliczkiPIT28Frame::Ryczalt});
}

// Ties the collection type to its node interface under a textual class name. It takes effect only
// when called, as no static object does it.
void RegisterZeSprzedarzyPrzetworzonychProduktowRyczaltTopic() {
    RegisterPrzychodyCollection<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection,
                                ISprzPrzetProdRosZwierzRyczaltCol>(
        QStringLiteral("TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection"));
}

} // namespace uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame
