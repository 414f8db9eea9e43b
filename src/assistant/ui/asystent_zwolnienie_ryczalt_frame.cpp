/*
 * Shows three check boxes that tell whether a flat-rate taxpayer uses an exemption: for all
 * revenue, for part of it, or not at all. The item wraps the three topic values as fields, and the
 * frame binds each to the check box of the same name. That name links the constructor to
 * UpdateFrame, so both must agree. The frame also keeps its own fixed height, measured again after
 * construction, after each update and whenever the accept and cancel area is switched.
 */
#include "assistant/ui/asystent_zwolnienie_ryczalt_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentZwolnienieRyczaltFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TCheckBox;
using OwnLabel = uAsystentControls::TLabel;

void TAsystentZwolnienieRyczaltItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Reset before the topic is checked, so that an item without a topic holds null pointers and
    // not old wrappers.
    TakOdCalosciPrzychodow = TakOdCzesciPrzychodow = Nie = nullptr;
    if (!FTopic) return;
    TakOdCalosciPrzychodow = AddField(FTopic->GetTakOdCalosciPrzychodow());
    TakOdCzesciPrzychodow = AddField(FTopic->GetTakOdCzesciPrzychodow());
    Nie = AddField(FTopic->GetNie());
}

TAsystentFrameClass TAsystentZwolnienieRyczaltItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentZwolnienieRyczaltFrame>();
}

// PerKogo chooses by FKogo between the taxpayer's text and the spouse's; GUID uses the same
// choice, so caption and identifier belong to the same person.
QString TAsystentZwolnienieRyczaltCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Dodatkowe informacje ryczałt podatnika"),
                   QStringLiteral("Dodatkowe informacje ryczałt małżonka"));
}

QString TAsystentZwolnienieRyczaltCollection::GUID() {
    return PerKogo(FKogo, QStringLiteral("7C3534E6369A4240979CB98825C55056"),
                   QStringLiteral("99CEBC225E2B481CA97ACAEE2816733C"));
}

TAsystentZwolnienieRyczaltFrame::TAsystentZwolnienieRyczaltFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner) {
    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    // Kept as a member because UpdateFrameHeight measures this panel alone, without the stretch
    // that follows it in the main column.
    FLayout = new QWidget(ClientArea());
    FLayout->setObjectName(QStringLiteral("Layout1"));
    main->addWidget(FLayout);
    main->addStretch(1);
    auto* v = new QVBoxLayout(FLayout);
    v->setContentsMargins(8, 6, 8, 8);
    v->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    for (auto [name, text] : {std::pair{"Label19", "Podatnik korzysta ze zwolnienia, o którym mowa w "},
                              std::pair{"LInfo1", ""}, std::pair{"Label1", ", w roku podatkowym:"}}) {
        if (!*text) {
            // The link is an OwnLabel, unlike the plain QLabel captions around it, because
            // AfterConstruction looks up LInfo1 by that type.
            auto* l = new OwnLabel(FLayout);
            l->setObjectName(QLatin1String(name));
            l->SetText(QStringLiteral("art. 21 ust. 6-13 ustawy"));
            line->addWidget(l);
            continue;
        }
        auto* l = new QLabel(QString::fromUtf8(text), FLayout);
        l->setObjectName(QLatin1String(name));
        line->addWidget(l);
    }
    line->addStretch(1);
    v->addLayout(line);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(24);
    int tag = 1;
    for (auto [name, text] :
         {std::pair{"TakOdCalosciPrzychodow", "tak, od całości przychodów"},
          std::pair{"TakOdCzesciPrzychodow", "tak, od części przychodów"}, std::pair{"Nie", "nie"}}) {
        auto* c = new TCheckBox(FLayout);
        c->setObjectName(QLatin1String(name));
        c->SetCaption(QString::fromUtf8(text));
        // Tags follow the list order: 1 for all revenue, 2 for part of it, 3 for no. Reordering
        // the list would renumber them.
        c->setProperty("Tag", tag++);
        boxes->addWidget(c);
    }
    boxes->addStretch(1);
    v->addLayout(boxes);
}

void TAsystentZwolnienieRyczaltFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("LInfo1")),
                      QStringLiteral("{E734A737-8FBC-46FB-9E8A-EC6F9F8191FC}"));
    UpdateFrameHeight();
}

void TAsystentZwolnienieRyczaltFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    if (auto* item = dynamic_cast<TAsystentZwolnienieRyczaltItem*>(AsystentItem())) {
        Bind(CheckBox(QStringLiteral("TakOdCalosciPrzychodow")), item->TakOdCalosciPrzychodow);
        Bind(CheckBox(QStringLiteral("TakOdCzesciPrzychodow")), item->TakOdCzesciPrzychodow);
        Bind(CheckBox(QStringLiteral("Nie")), item->Nie);
    }
    // Runs even when the item is of another type, so the height is right whether or not anything
    // was bound.
    UpdateFrameHeight();
}

void TAsystentZwolnienieRyczaltFrame::SetAcceptCancelContentVisible(bool Value) {
    // The base class goes first, because UpdateFrameHeight asks whether the area is visible and
    // needs the new state.
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    UpdateFrameHeight();
}

// Adds up the panel and the bars in use. With a panel hint of 60, a top bar of 24 and no accept
// area the result is 60 + 4 + 24 = 88.
void TAsystentZwolnienieRyczaltFrame::UpdateFrameHeight() {
    int h = FLayout->sizeHint().height() + 4;
    // isHidden tells only whether the bar itself was hidden; isVisible would also be false while
    // the window is not yet on screen, and the bar would be left out.
    if (!TopBar()->isHidden()) h += TopBar()->height();
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->height();
    // Sets the height only when it differs, which spares a layout pass on repeated updates.
    if (height() != h) setFixedHeight(h);
}

void RegisterZwolnienieRyczaltTopic() {
    RegisterTopicCollection<TAsystentZwolnienieRyczaltCollection, IOsobaKorzystaZeZwolnieniaArt21RyczaltCol>(
        QStringLiteral("TAsystentZwolnienieRyczaltCollection"));
}

} // namespace uAsystentZwolnienieRyczaltFrame
