/*
 * Builds the controls shared by income topics with a domestic and a foreign side, and runs the
 * frame that shows them. The free functions create widgets under fixed object names, and the frame
 * later finds its edits and check boxes by those names, so a name changed here breaks binding and
 * checking. AfterConstruction adds the glows and starts watching the blocks whose heights make up
 * the frame's height. Accepting passes through the foreign check first, and the inherited accept
 * runs only when that check finds nothing missing.
 */
#include "assistant/ui/asystent_przychody_topic.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentPrzychodyTopic {

using namespace uAsystentControls;

void SetDochodLabel(QLabel* Label, bool Zagranica) {
    if (!Label) return;
    Label->setText(Zagranica ? QStringLiteral("Dochód obliczony z Polski i zagranicy")
                             : QStringLiteral("Dochód obliczony z Polski"));
    Label->setFixedHeight(Zagranica ? 41 : 17);
}

// KrajTag 10 gives the country edit Tag 10 and the code edit Tag 11. The edits' names are fixed
// because KrajEdit and BindZagranica look them up; only the name of the code's caption can be
// chosen by the caller.
QHBoxLayout* NewKrajRow(QWidget* Block, int KrajTag, const char* KodKrajuLabel) {
    QHBoxLayout* kraje = NewRow(Block);
    kraje->setSpacing(12);
    for (auto [caption, captionName, name, tag] :
         {std::tuple{"Kraj", "Label14", "Kraj", KrajTag},
          std::tuple{"Kod kraju", KodKrajuLabel, "KodKraju", KrajTag + 1}}) {
        auto* c = new QVBoxLayout;
        c->setSpacing(1);
        c->addWidget(NewLabel(Block, QString::fromUtf8(caption), captionName));
        c->addWidget(NewEdit(Block, name, tag));
        kraje->addLayout(c);
    }
    kraje->addStretch(1);
    return kraje;
}

QWidget* NewZagranicaBlock(QVBoxLayout* Column, int KrajTag, int MetodaTag) {
    QWidget* zagr = NewBlock(Column, "lZagranica");
    // The cast is unchecked: it relies on NewBlock giving the block a vertical layout.
    auto* v = static_cast<QVBoxLayout*>(zagr->layout());
    NewKrajRow(zagr, KrajTag);
    auto* layout5 = new QWidget(zagr);
    layout5->setObjectName(QStringLiteral("Layout5"));
    auto* l5 = new QHBoxLayout(layout5);
    l5->setContentsMargins(0, 0, 0, 0);
    QLabel* metoda =
        NewLabel(layout5, QStringLiteral("Metoda unikania podwójnego opodatkowania "), "Label15");
    metoda->setWordWrap(false);
    QFont bold = metoda->font();
    bold.setBold(true);
    metoda->setFont(bold);
    l5->addWidget(metoda);
    l5->addStretch(1);
    l5->addWidget(NewLink(layout5, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
    l5->addWidget(NewHelpButton(layout5, "HelpButton1"));
    v->addWidget(layout5);
    auto* metody = new QHBoxLayout;
    metody->addWidget(
        NewCheckBox(zagr, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), MetodaTag));
    metody->addWidget(
        NewCheckBox(zagr, "Progresja", QStringLiteral("Wyłączenia z progresją"), MetodaTag + 1));
    metody->addStretch(1);
    v->addLayout(metody);
    return zagr;
}

QWidget* NewSkladkiButton(QWidget* Parent, const char* Rect, const char* Name, int Tag) {
    auto* rect = new TShapeWidget(Parent);
    rect->setObjectName(QLatin1String(Rect));
    auto* rl = new QHBoxLayout(rect);
    rl->setContentsMargins(1, 1, 1, 1);
    auto* b = new TSpeedButton(rect);
    b->setObjectName(QLatin1String(Name));
    b->setProperty("Tag", Tag);
    b->setAccessibleName(QStringLiteral("Składki ZUS / KRUS"));
    auto* bl = new QVBoxLayout(b);
    bl->setContentsMargins(4, 4, 4, 4);
    bl->setSpacing(0);
    QFont f = b->font();
    f.setBold(true);
    for (auto [text, name, green] :
         {std::tuple{"Składki", "LabelSkladki", false}, std::tuple{"ZUS / KRUS", "LabelZUSKRUS", true}}) {
        QLabel* l = NewLabel(b, QString::fromUtf8(text), name);
        l->setWordWrap(false);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (green) l->setStyleSheet(QStringLiteral("color: #008000;"));
        bl->addWidget(l);
    }
    const QFontMetrics m(f);
    const QSize size(m.horizontalAdvance(QStringLiteral("ZUS / KRUS")) + 16, 2 * m.height() + 10);
    b->setFixedSize(size);
    rl->addWidget(b);
    rect->setFixedSize(size + QSize(2, 2));
    return rect;
}

// While FAfterCreate is false UpdateHeight returns at once. Resizes can arrive during
// construction, when the derived class that implements HeightBlocks is not complete yet.
TAsystentPrzychodyFrame::TAsystentPrzychodyFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    FAfterCreate = false;
}

// Returns null for a missing check box, so callers must allow for topics without one. The widget
// owns the effect and the frame owns the animation. The glow starts fully transparent, and the
// animated value is used directly as its opacity: 0.5 gives a half visible glow.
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
    // The effect is the connection's context, so the handler is dropped with the effect and never
    // touches a deleted one.
    connect(a, &QVariantAnimation::valueChanged, e, [e](const QVariant& V) {
        QColor col = e->color();
        col.setAlphaF(std::clamp(V.toDouble(), 0.0, 1.0));
        e->setColor(col);
    });
    connect(a, &QVariantAnimation::finished, this, [this, a] { GlowAnimationFinish(a); });
    return a;
}

// The check boxes and blocks come from virtual methods and name lookups, so this has to run after
// the derived constructor has built the form.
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

// The end value tells which half of the pulse has just finished. Running 0 to 1 ends at 1.0, so
// the range is turned to 1 to 0 and started; that run ends at 0.0, so the range is reset and
// starts again only in loop mode. The exact comparison works because the end values are set only
// to the literals 0.0 and 1.0.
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

// An owner that is not an income collection also counts as domestic, which makes AcceptZagranica
// pass without checking anything.
bool TAsystentPrzychodyFrame::ItemPolska() const {
    auto* c = AsystentItem() ? dynamic_cast<TPrzychodyCollectionBase*>(AsystentItem()->Owner()) : nullptr;
    return !c || c->Polska();
}

// Resetting the range makes every pulse begin with the fade-in. A null animation is accepted, so
// callers can pass both glows without testing them.
void TAsystentPrzychodyFrame::StartGlow(QVariantAnimation* Animation) {
    if (!Animation || Animation->state() == QAbstractAnimation::Running) return;
    Animation->setStartValue(0.0);
    Animation->setEndValue(1.0);
    Animation->start();
}

void TAsystentPrzychodyFrame::Accept(QObject* Sender) {
    if (AcceptZagranica()) TAsystentTopicFrame::Accept(Sender);
}

// Both faults are gathered before returning, so one attempt marks the country and the method
// together. The country fails when it is blank or names Poland in any letter case: " polska " is
// trimmed and raised to "POLSKA".
bool TAsystentPrzychodyFrame::AcceptZagranica() {
    TEdit* kraj = KrajEdit();
    if (ItemPolska() || !kraj) return true;
    const QString text = kraj->text().trimmed();
    const bool krajFault = text.isEmpty() || text.toUpper() == u"POLSKA";
    if (krajFault) {
        kraj->SetLoopGlowAnimation(true);
        kraj->StartGlowAnimation();
    }
    bool metodaFault = false;
    TCheckBox* progresja = ProgresjaCheckBox();
    TCheckBox* proporcja = ProporcjaCheckBox();
    // A topic whose foreign block has no method is checked for its country alone.
    if ((progresja || proporcja) && !(progresja && progresja->isChecked()) &&
        !(proporcja && proporcja->isChecked())) {
        for (QVariantAnimation* a : {FProgresjaGlowFloatAnimation, FProporcjaGlowFloatAnimation})
            StartGlow(a);
        metodaFault = true;
    }
    if (!krajFault && !metodaFault) return true;
    // The message is left out while the accept animation loops, but the country's glow, set to
    // loop above, is stopped in either case.
    if (krajFault) {
        if (!LoopAcceptedAnimation()) ShowKrajEmptyMessage(this, kraj->text());
        kraj->StopGlowAnimation();
    }
    return false;
}

void TAsystentPrzychodyFrame::UpdateHeight() {
    if (!FAfterCreate) return;
    // A modal view shows no top bar.
    int h = TopBar()->isHidden() ? 0 : TopBar()->height();
    // isHidden is true only for blocks hidden explicitly, so the others count even before the
    // frame itself is on screen. With a top bar of 40, blocks of 120 and 60 and an accept bar of
    // 30, the height is 254.
    for (QWidget* b : HeightBlocks()) {
        if (!b || b->isHidden()) continue;
        QLayout* l = b->layout();
        // A block not laid out yet has no usable width, so the client area's width stands in for
        // computing wrapped text.
        const int w = b->width() > 1 ? b->width() : ClientArea()->width();
        h += l && l->hasHeightForWidth() ? l->totalHeightForWidth(w) : b->sizeHint().height();
    }
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->height();
    // The frame's outline and the client area's margins.
    h += 4;
    // Setting the height triggers resizeEvent, which calls this method again; the comparison ends
    // that recursion once the height matches.
    if (height() != h) setFixedHeight(h);
}

void TAsystentPrzychodyFrame::SetAcceptCancelContentVisible(bool Value) {
    // The inherited call comes first so that the sum below sees the accept bar's new state.
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    UpdateHeight();
}

void TAsystentPrzychodyFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentTopicFrame::resizeEvent(Event);
    UpdateHeight();
}

// The event is always passed on to the inherited filter, so the block still handles its own
// resize.
bool TAsystentPrzychodyFrame::eventFilter(QObject* Watched, QEvent* Event) {
    // A block that wraps its text to another height changes the frame's.
    if (Event->type() == QEvent::Resize) {
        const std::vector<QWidget*> blocks = HeightBlocks();
        if (std::find(blocks.begin(), blocks.end(), Watched) != blocks.end()) UpdateHeight();
    }
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

// Each edit is looked up by name and skipped if the form lacks it. The country lists leave out
// Poland, in line with AcceptZagranica, which refuses it. The tax edit is sought in the whole
// form, since NewZagranicaBlock does not create it.
void TAsystentPrzychodyFrame::BindZagranica(TAsystentField* Kraj, TAsystentField* KodKraju,
                                            TAsystentField* Proporcja, TAsystentField* Progresja,
                                            TAsystentField* Podatek) {
    if (TEdit* e = KrajEdit()) {
        Bind(e, Kraj);
        e->SetListType(ltKrajWydaniaISOMfWithoutPolska);
    }
    if (auto* e = FormControl<TEdit>(QStringLiteral("KodKraju"))) {
        Bind(e, KodKraju);
        e->SetListType(ltKodKrajuWydaniaISOMfWithoutPolska);
    }
    Bind(ProporcjaCheckBox(), Proporcja);
    Bind(ProgresjaCheckBox(), Progresja);
    Bind(FormControl<TEdit>(QStringLiteral("Podatek")), Podatek, uAsystentTopicFamily::TStawka::Skala);
}

// Either button and the UnikaniePomoc label may be null when a topic's form has no such control.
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

// Does nothing without an item or when the item has no assistant.
void TAsystentPrzychodyFrame::ShowSkladki(TSkladkiZUSFocusType Focus) {
    TAsystentItem* item = AsystentItem();
    if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr) a->ShowSkladkiZUS(item, Focus);
}

// The window needs the person of the item's node, which only a topic item supplies, so for other
// items nothing opens.
void TAsystentPrzychodyFrame::ShowZaliczki(const TZaliczkiSkalaShowModalTypes& Types) {
    auto* item = dynamic_cast<uAsystentTopicFamily::TAsystentTopicItem*>(AsystentItem());
    if (!item) return;
    uAsystentZaliczkiSkalaFrame::TAsystentZaliczkiSkalaItem::ShowModal(item, item->NodeKogo(), Types);
}

} // namespace uAsystentPrzychodyTopic
