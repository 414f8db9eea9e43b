#include "assistant/ui/asystent_najem_ryczalt_frame.h"

#include "assistant/ui/asystent_zaliczki_pit28_frame.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentNajemRyczaltFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;

// ---------------------------------------------------------------- item and collection

bool TAsystentNajemRyczaltItem::Polska() const {
    auto* c = dynamic_cast<TPrzychodyCollectionBase*>(Owner());
    return !c || c->Polska();
}

void TAsystentNajemRyczaltItem::AssignIntf(IAsyNode* AAsyNode) {
    TIntfPtr<INajemRyczalt> node = AsystentQuery<INajemRyczalt>(AAsyNode);
    if (!node || node->GetPolska() != Polska()) return;
    TAsystentNodeItem::AssignIntf(AAsyNode);
}

void TAsystentNajemRyczaltItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    if (!FTopic) return;
    FPrzychod = AddField(FTopic->GetPrzychod());
    FPrzychod_125 = AddField(FTopic->GetPrzychod_125());
}

TAsystentFrameClass TAsystentNajemRyczaltItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentNajemRyczaltFrame>();
}

QString TAsystentNajemRyczaltCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Najem ryczałt podatnika"),
                   QStringLiteral("Najem ryczałt małżonka"));
}

QString TAsystentNajemRyczaltCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("42396C2D80674DE6803EA3F797D3E62E"),
                       QStringLiteral("9E57D6F552BA4669AF01EC23205C97B0"));
    return PerKogo(FKogo, QStringLiteral("A1ABEFB7BF5E4A1EA6686E056B2BEF0C"),
                   QStringLiteral("BC2226AC8D0D4609842ED0172DBB5884"));
}

// ---------------------------------------------------------------- frame

TAsystentNajemRyczaltFrame::TAsystentNajemRyczaltFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    BuildForm();
}

void TAsystentNajemRyczaltFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    QWidget* block = NewBlock(main, "Layout1");
    QHBoxLayout* top = NewRow(block);
    QLabel* heading =
        NewLabel(block,
                 QStringLiteral("Przychody ewidencjonowane z najmu, podnajmu, dzierżawy, poddzierżawy "
                                "lub innych umów o podobnym charakterze (tzw. najem prywatny)"),
                 "Label10");
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    top->addWidget(heading, 1);
    top->addWidget(NewHelpButton(block, "HelpButton"), 0, Qt::AlignTop);
    QHBoxLayout* r = NewRow(block);
    r->setSpacing(10);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    int at = 0;
    for (auto [caption, name] : {std::pair{"Przychód opodatkowany wg stawki 8,5%", "Przychod"},
                                 std::pair{"Przychód opodatkowany wg stawki 12,5%", "Przychod_125"}}) {
        QLabel* l = NewLabel(block, QString::fromUtf8(caption));
        l->setWordWrap(false);
        g->addWidget(l, at, 0);
        g->addWidget(NewEdit(block, name, at), at, 1);
        ++at;
    }
    r->addLayout(g);
    r->addStretch(1);
    auto* layout2 = new QWidget(block);
    layout2->setObjectName(QStringLiteral("Layout2"));
    auto* l2 = new QHBoxLayout(layout2);
    l2->setContentsMargins(0, 0, 0, 0);
    l2->setSpacing(10);
    l2->addWidget(
        NewRectangleButton(layout2, "RectangleZaliczki", "SpeedButton4", QStringLiteral("Kwoty ryczałtu"), 2),
        0, Qt::AlignTop);
    l2->addWidget(NewSkladkiButton(layout2, "RectangleSkladki", "SpeedButton1", 3), 0, Qt::AlignTop);
    r->addWidget(layout2, 0, Qt::AlignTop);
    main->addStretch(1);
    connect(FormControl<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { SpeedButton1Click(); });
    connect(FormControl<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { SpeedButton4Click(); });
}

void TAsystentNajemRyczaltFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    if (auto* b = Control<TSpeedButton>(QStringLiteral("HelpButton"))) {
        AddHelp(b, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    for (const char* name : {"RectangleZaliczki", "RectangleSkladki"})
        if (auto* s = Control<TShapeWidget>(QLatin1String(name))) SetDefaultBackgroundGradient(s->Shape());
}

void TAsystentNajemRyczaltFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    for (const char* name : {"SpeedButton4", "SpeedButton1"})
        if (QWidget* b = Control(QLatin1String(name)); b && b->isVisibleTo(this)) ControlList().push_back(b);
}

void TAsystentNajemRyczaltFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentNajemRyczaltItem*>(AsystentItem());
    if (!item) return;
    // No return is required beforehand: the engine makes the PIT-28 the revenue goes to.
    Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod);
    Bind(Edit(QStringLiteral("Przychod_125")), item->FPrzychod_125);
    Control(QStringLiteral("HelpButton"))->setVisible(!item->Polska());
    Control(QStringLiteral("Layout2"))->show();
}

void TAsystentNajemRyczaltFrame::Accept(QObject* Sender) {
    TEdit* przychod = Edit(QStringLiteral("Przychod"));
    TEdit* przychod125 = Edit(QStringLiteral("Przychod_125"));
    // 0,00 typed into either edit is an answer: only two empty edits are refused.
    if (!przychod->text().trimmed().isEmpty() || !przychod125->text().trimmed().isEmpty()) {
        TAsystentTopicFrame::Accept(Sender);
        return;
    }
    for (TEdit* e : {przychod, przychod125}) {
        e->SetLoopGlowAnimation(true);
        e->StartGlowAnimation();
    }
    if (!LoopAcceptedAnimation()) ShowNoIncomeAmountMessage(this);
    for (TEdit* e : {przychod, przychod125}) {
        e->SetLoopGlowAnimation(false);
        e->StopGlowAnimation();
    }
}

void TAsystentNajemRyczaltFrame::SpeedButton1Click() {
    // The topic's amounts go to the PIT-28: its contributions are the flat rate's.
    TAsystentItem* item = AsystentItem();
    if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
        a->ShowSkladkiZUS(item, TSkladkiZUSFocusType::Ryczalt);
}

void TAsystentNajemRyczaltFrame::SpeedButton4Click() {
    if (auto* item = dynamic_cast<TAsystentNajemRyczaltItem*>(AsystentItem()))
        uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Item::ShowModal(
            item, item->NodeKogo(), {uAsystentZaliczkiPIT28Frame::Ryczalt});
}

void RegisterNajemRyczaltTopic() {
    RegisterPrzychodyCollection<TAsystentNajemRyczaltCollection, INajemRyczaltCol>(
        QStringLiteral("TAsystentNajemRyczaltCollection"));
}

} // namespace uAsystentNajemRyczaltFrame
