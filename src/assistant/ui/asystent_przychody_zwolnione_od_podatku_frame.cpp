/*
 * Lets the user view and edit three exempt-revenue amounts of one person: the item turns the
 * engine node's values into fields, the collection adds the node, and the frame binds the fields
 * to edits. The frame builds its controls in the constructor and gives them object names, and
 * later code finds the edits and buttons by those names, so both spellings must agree. Its height
 * is computed by hand: nothing happens until AfterConstruction sets FAfterCreate, then it is
 * recomputed on updates, on resizes and when the accept/cancel strip is switched. The registration
 * function at the end opens two routes to the same item class, through the collection and through
 * a modal window.
 */
#include "assistant/ui/asystent_przychody_zwolnione_od_podatku_frame.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentPrzychodyZwolnioneOdPodatkuFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentPrzychodyZwolnioneOdPodatkuItem::CreateFields() {
    TAsystentPrzychodyNodeItem::CreateFields();
    // Cleared before the topic check, so that without a topic all three are null and not left over
    // from an earlier call.
    FPIT36PIT37_PrzychZwolnOdPodatStosPrac = FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 =
        FPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn = nullptr;
    if (!FTopic) return;
    FPIT36PIT37_PrzychZwolnOdPodatStosPrac = AddField(FTopic->GetPIT36PIT37_PrzychZwolnOdPodatStosPrac());
    FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 =
        AddField(FTopic->GetPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8());
    FPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn =
        AddField(FTopic->GetPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn());
    // Only these two amounts get the flag here; the employment amount keeps what AddField gave it.
    for (TAsystentField* f :
         {FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8, FPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn})
        if (f) f->Pole0005927c = true;
}

TAsystentFrameClass TAsystentPrzychodyZwolnioneOdPodatkuItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentPrzychodyZwolnioneOdPodatkuFrame>();
}

QString TAsystentPrzychodyZwolnioneOdPodatkuItem::Caption() {
    // An item inside a collection takes the base caption. Outside one, kdMal gives the spouse's
    // text and every other value gives the taxpayer's.
    if (dynamic_cast<TAsystentCollection*>(Owner())) return TAsystentPrzychodyNodeItem::Caption();
    return NodeKogo() == kdMal ? QStringLiteral("Przychody zwolnione od podatku małżonka")
                               : QStringLiteral("Przychody zwolnione od podatku podatnika");
}

QString TAsystentPrzychodyZwolnioneOdPodatkuCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Przychody zwolnione od podatku podatnika"),
                   QStringLiteral("Przychody zwolnione od podatku małżonka"));
}

// Returns an empty pointer when there is no topic collection or when it already holds a node of
// this side's person. The other person's node does not count: with only a kdMal node present, a
// collection for another FKogo finds no match and goes on to Add.
TIntfPtr<IPrzychodyZwolnioneOdPodatku> TAsystentPrzychodyZwolnioneOdPodatkuCollection::AddNode() {
    if (!FTopicCol) return {};
    // The engine hands back the node the person has; it belongs to the collection of its own side.
    for (int n = 0; n < FTopicCol->GetItemCount(); ++n)
        if (auto node = AsystentQuery<IPrzychodyZwolnioneOdPodatku>(FTopicCol->GetItem(n).Get());
            node && node->GetKogo() == FKogo)
            return {};
    return FTopicCol->Add(FKogo);
}

// ---------------------------------------------------------------- frame

TAsystentPrzychodyZwolnioneOdPodatkuFrame::TAsystentPrzychodyZwolnioneOdPodatkuFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner) {
    BuildForm();
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    FLayout1 = new QWidget(area);
    FLayout1->setObjectName(QStringLiteral("Layout1"));
    auto* v = new QVBoxLayout(FLayout1);
    v->setContentsMargins(8, 4, 8, 6);
    v->setSpacing(4);
    main->addWidget(FLayout1);
    // The stretch takes the spare height, so Layout1 stays at the top.
    main->addStretch(1);
    // The heading line.
    auto* layout4 = new QWidget(FLayout1);
    layout4->setObjectName(QStringLiteral("Layout4"));
    {
        auto* r = new QHBoxLayout(layout4);
        r->setContentsMargins(0, 0, 0, 0);
        QLabel* l29 =
            NewLabel(layout4, QStringLiteral("Przychody zwolnione od podatku na podstawie"), "Label29");
        l29->setWordWrap(false);
        QFont f = l29->font();
        f.setBold(true);
        f.setUnderline(true);
        l29->setFont(f);
        r->addWidget(l29);
        r->addWidget(NewLink(layout4, "HelpLabel", QStringLiteral("art. 21 ust. 1 pkt 148 ustawy")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(layout4, "SpeedButton5"));
    }
    v->addWidget(layout4);

    // The three amounts, each a caption on the left and its edit on the right.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    g->addWidget(
        NewLabel(FLayout1,
                 QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                                "spółdzielczego stosunku pracy"),
                 "Label30"),
        0, 0);
    g->addWidget(NewEdit(FLayout1, "FPIT36PIT37_PrzychZwolnOdPodatStosPrac", 0), 0, 1, Qt::AlignTop);
    {
        auto* c = new QVBoxLayout;
        c->setSpacing(0);
        c->addWidget(
            NewLabel(FLayout1, QStringLiteral("Przychody z umów zlecenia, o których mowa w"), "Label27"));
        c->addWidget(NewLink(FLayout1, "Label28", QStringLiteral("art. 13 pkt 8 ustawy")), 0, Qt::AlignLeft);
        g->addLayout(c, 1, 0);
    }
    g->addWidget(NewEdit(FLayout1, "FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8", 1), 1, 1, Qt::AlignTop);
    g->addWidget(NewLabel(FLayout1, QStringLiteral("Przychody z praktyk absolwenckich i staży uczniowskich"),
                          "Label1"),
                 2, 0);
    // This edit's name has no leading F, unlike the two above. UpdateFrame looks it up in exactly
    // this spelling, so the two places have to change together.
    g->addWidget(NewEdit(FLayout1, "PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn", 2), 2, 1, Qt::AlignTop);
    g->setColumnStretch(0, 1);
    v->addLayout(g);

    // The contributions under the edits.
    {
        auto* r = new QHBoxLayout;
        r->addStretch(1);
        QWidget* rect = NewSkladkiButton(FLayout1, "RectangleSkladki", "SpeedButton1", 3);
        r->addWidget(rect);
        v->addLayout(r);
        // NewSkladkiButton returns the rectangle, so the button is fetched by the name passed in
        // above; this has to follow that call.
        connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
                [this] { SpeedButton1Click(); });
    }
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    // Set after the base call, so a height request made during it returns at once. The call at the
    // end of this method then sets the first height.
    FAfterCreate = true;
    if (auto* b = Control<TSpeedButton>(QStringLiteral("SpeedButton5"))) {
        AddHelp(b, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    if (auto* r = Control<TShapeWidget>(QStringLiteral("RectangleSkladki")))
        SetDefaultBackgroundGradient(r->Shape());
    // Each link label is paired with the key of its own legal-basis help; a name that finds no
    // label is skipped.
    for (auto [name, key] : {std::pair{"Label28", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"},
                             std::pair{"HelpLabel", "{9A90973F-FA2E-4CF3-BA9D-230886862A23}"}})
        if (auto* l = Control<OwnLabel>(QLatin1String(name)))
            l->AddHelpMenu(uAsystentControls::htPodstawaPrawna, QStringLiteral("Dodatkowe informacje"),
                           QLatin1String(key));
    UpdateFrameHeight();
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    if (auto* item = dynamic_cast<TAsystentPrzychodyZwolnioneOdPodatkuItem*>(AsystentItem())) {
        // Has to come before the UpdateFrameHeight call below, which counts the bar only when it
        // is not hidden.
        TopBar()->setVisible(!item->ShowModalForm);
        Bind(Edit(QStringLiteral("FPIT36PIT37_PrzychZwolnOdPodatStosPrac")),
             item->FPIT36PIT37_PrzychZwolnOdPodatStosPrac);
        Bind(Edit(QStringLiteral("FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8")),
             item->FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8);
        Bind(Edit(QStringLiteral("PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn")),
             item->FPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn);
        // The modal window's messages stay with it, out of the window's main list.
        if (item->ShowModalForm)
            for (TAsystentField* f : item->AsystentFields())
                f->IsMessageVisibleInMainList = false;
    }
    UpdateFrameHeight();
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::UpdateFrameHeight() {
    if (!FAfterCreate) return;
    QLayout* l = FLayout1->layout();
    // A width of 1 or less is taken to mean that Layout1 has not been laid out yet, and the client
    // area's width is used.
    const int w = FLayout1->width() > 1 ? FLayout1->width() : ClientArea()->width();
    // Wrapped captions need more height in a narrow frame, so the layout is asked for its height
    // at this width; the size hint serves only when height does not depend on width.
    int h = l->hasHeightForWidth() ? l->totalHeightForWidth(w) : FLayout1->sizeHint().height();
    // isHidden is used because isVisible is also false while a parent is not shown yet, which
    // would drop the bar from the sum. With content 200, bar 24 and strip 40 the result is 200 +
    // 24 + 40 + 4 = 268, or 244 when the bar is hidden.
    if (!TopBar()->isHidden()) h += TopBar()->height();
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->height();
    // The frame's outline and the client area's margins.
    h += 4;
    // Changing the height raises a resize event, and resizeEvent calls this method again; the
    // comparison ends that cycle once the height fits.
    if (height() != h) setFixedHeight(h);
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::SetAcceptCancelContentVisible(bool Value) {
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    // Follows the base call because the height depends on the new visibility of the strip.
    UpdateFrameHeight();
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentTopicFrame::resizeEvent(Event);
    // A new width can rewrap the captions and so change the height needed.
    UpdateFrameHeight();
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    ControlList().push_back(Control(QStringLiteral("SpeedButton1")));
}

void TAsystentPrzychodyZwolnioneOdPodatkuFrame::SpeedButton1Click() {
    TAsystentItem* item = AsystentItem();
    // Without an item, or with an item that has no assistant, the click does nothing.
    if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
        a->ShowSkladkiZUS(item, TSkladkiZUSFocusType::Skala);
}

void RegisterPrzychodyZwolnioneOdPodatkuTopic() {
    RegisterPrzychodyCollection<TAsystentPrzychodyZwolnioneOdPodatkuCollection,
                                IPrzychodyZwolnioneOdPodatkuCol>(
        QStringLiteral("TAsystentPrzychodyZwolnioneOdPodatkuCollection"));
    // The modal route builds an item straight from a node. The factory asks the node for the
    // expected interface and returns null when it is not there; the property map is ignored. The
    // local pointer holds the node while the item is being built.
    RegisterAsystentModalItemClass(
        QStringLiteral("TAsystentPrzychodyZwolnioneOdPodatkuItem"),
        [](TAsystentItem* Owner, IAsyNode* Node, const QVariantMap&) -> TAsystentItem* {
            TIntfPtr<IPrzychodyZwolnioneOdPodatku> node = AsystentQuery<IPrzychodyZwolnioneOdPodatku>(Node);
            return node ? NewAsystentObject<TAsystentPrzychodyZwolnioneOdPodatkuItem>(Owner, node.Get())
                        : nullptr;
        });
}

} // namespace uAsystentPrzychodyZwolnioneOdPodatkuFrame
