#include "assistant/ui/asystent_przychody_topic.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLayout>

namespace uAsystentPrzychodyTopic {

using namespace uAsystentControls;

TAsystentPrzychodyFrame::TAsystentPrzychodyFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    FAfterCreate = false;
}

QVariantAnimation* TAsystentPrzychodyFrame::MakeGlow(QWidget* CheckBox) {
    if (!CheckBox) return nullptr;
    auto* e = new QGraphicsDropShadowEffect(CheckBox);
    e->setOffset(0, 0);
    e->setBlurRadius(12);
    QColor c(0xFF, 0xD7, 0x00);
    c.setAlphaF(0);
    e->setColor(c);
    CheckBox->setGraphicsEffect(e);
    auto* a = new QVariantAnimation(this);
    a->setDuration(500);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    connect(a, &QVariantAnimation::valueChanged, e, [e](const QVariant& V) {
        QColor col = e->color();
        col.setAlphaF(std::clamp(V.toDouble(), 0.0, 1.0));
        e->setColor(col);
    });
    connect(a, &QVariantAnimation::finished, this, [this, a] { GlowAnimationFinish(a); });
    return a;
}

void TAsystentPrzychodyFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    FAfterCreate = true;
    FProporcjaGlowFloatAnimation = MakeGlow(ProporcjaCheckBox());
    FProgresjaGlowFloatAnimation = MakeGlow(ProgresjaCheckBox());
    if (FProporcjaGlowFloatAnimation)
        FProporcjaGlowFloatAnimation->setObjectName(QStringLiteral("ProporcjaGlowFloatAnimation"));
    if (FProgresjaGlowFloatAnimation)
        FProgresjaGlowFloatAnimation->setObjectName(QStringLiteral("ProgresjaGlowFloatAnimation"));
    for (QWidget* r : ButtonRectangles())
        if (auto* s = dynamic_cast<TShapeWidget*>(r)) SetDefaultBackgroundGradient(s->Shape());
    for (QWidget* b : HeightBlocks())
        if (b) b->installEventFilter(this);
}

void TAsystentPrzychodyFrame::GlowAnimationFinish(QVariantAnimation* Sender) {
    if (!Sender) return;
    if (Sender->endValue().toDouble() != 1.0) {
        // A fade-out ended: the next pulse comes in again, and only while the accept animation loops.
        Sender->setStartValue(0.0);
        Sender->setEndValue(1.0);
        if (LoopAcceptedAnimation()) Sender->start();
        return;
    }
    // A fade-in ended: one fade-out always follows.
    Sender->setStartValue(1.0);
    Sender->setEndValue(0.0);
    Sender->start();
}

bool TAsystentPrzychodyFrame::ItemPolska() const {
    auto* c = AsystentItem() ? dynamic_cast<TPrzychodyCollectionBase*>(AsystentItem()->Owner()) : nullptr;
    return !c || c->Polska();
}

void TAsystentPrzychodyFrame::Accept(QObject* Sender) {
    TEdit* kraj = KrajEdit();
    if (ItemPolska() || !kraj) {
        TAsystentTopicFrame::Accept(Sender);
        return;
    }
    const QString text = kraj->text().trimmed();
    const bool krajFault = text.isEmpty() || text.toUpper() == u"POLSKA";
    if (krajFault) {
        kraj->SetLoopGlowAnimation(true);
        kraj->StartGlowAnimation();
    }
    bool metodaFault = false;
    TCheckBox* progresja = ProgresjaCheckBox();
    TCheckBox* proporcja = ProporcjaCheckBox();
    if (!(progresja && progresja->isChecked()) && !(proporcja && proporcja->isChecked())) {
        for (QVariantAnimation* a : {FProgresjaGlowFloatAnimation, FProporcjaGlowFloatAnimation})
            if (a && a->state() != QAbstractAnimation::Running) {
                a->setStartValue(0.0);
                a->setEndValue(1.0);
                a->start();
            }
        metodaFault = true;
    }
    if (!krajFault && !metodaFault) {
        TAsystentTopicFrame::Accept(Sender);
        return;
    }
    if (krajFault) {
        if (!LoopAcceptedAnimation()) ShowKrajEmptyMessage(this, kraj->text());
        kraj->StopGlowAnimation();
    }
}

void TAsystentPrzychodyFrame::UpdateHeight() {
    if (!FAfterCreate) return;
    int h = TopBar()->height();
    for (QWidget* b : HeightBlocks()) {
        if (!b || b->isHidden()) continue;
        QLayout* l = b->layout();
        const int w = b->width() > 1 ? b->width() : ClientArea()->width();
        h += l && l->hasHeightForWidth() ? l->totalHeightForWidth(w) : b->sizeHint().height();
    }
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->height();
    // The frame's outline and the client area's margins.
    h += 4;
    if (height() != h) setFixedHeight(h);
}

void TAsystentPrzychodyFrame::SetAcceptCancelContentVisible(bool Value) {
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    UpdateHeight();
}

void TAsystentPrzychodyFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentTopicFrame::resizeEvent(Event);
    UpdateHeight();
}

bool TAsystentPrzychodyFrame::eventFilter(QObject* Watched, QEvent* Event) {
    // A block that wraps its text to another height changes the frame's.
    if (Event->type() == QEvent::Resize) {
        const std::vector<QWidget*> blocks = HeightBlocks();
        if (std::find(blocks.begin(), blocks.end(), Watched) != blocks.end()) UpdateHeight();
    }
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

void TAsystentPrzychodyFrame::AddForeignHelp(TSpeedButton* MethodHelp,
                                             uAsystentControls::TLabel* UnikaniePomoc,
                                             uAsystentControls::TLabel* PodatekLink,
                                             TSpeedButton* ForeignHelp) {
    const QString info = QStringLiteral("Dodatkowe informacje");
    for (auto [button, key] : {std::pair{MethodHelp, "{5C9D92AB-BCD9-419f-B411-E7FC3C598C6A}"},
                               std::pair{ForeignHelp, "{A93E147E-A7CA-434e-B237-4442851CBFB2}"}}) {
        if (!button) continue;
        AddHelp(button, htPlikiPomocy, info, QLatin1String(key));
        button->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    if (UnikaniePomoc)
        UnikaniePomoc->AddHelpMenu(htResourceHTML2, QStringLiteral("O unikaniu podwójnego opodatkowania"),
                                   QStringLiteral("UmowyOUnikaniu_ZIP"), QStringLiteral("IndexUPO.html"));
    AddPodstawaPrawna(PodatekLink, QStringLiteral("{7332CB54-977A-429C-AA01-CE33B9E84448}"));
}

void TAsystentPrzychodyFrame::ShowSkladki(TSkladkiZUSFocusType Focus) {
    TAsystentItem* item = AsystentItem();
    if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr) a->ShowSkladkiZUS(item, Focus);
}

void TAsystentPrzychodyFrame::ShowZaliczki(const TZaliczkiSkalaShowModalTypes& Types) {
    auto* item = dynamic_cast<uAsystentTopicFamily::TAsystentTopicItem*>(AsystentItem());
    if (!item) return;
    uAsystentZaliczkiSkalaFrame::TAsystentZaliczkiSkalaItem::ShowModal(item, item->NodeKogo(), Types);
}

} // namespace uAsystentPrzychodyTopic
