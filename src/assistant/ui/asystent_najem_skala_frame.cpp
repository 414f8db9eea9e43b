#include "assistant/ui/asystent_najem_skala_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentNajemSkalaFrame {

namespace {
// The width of the captions beside the amounts.
constexpr int kCaptionWidth = 190;
} // namespace

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentNajemItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    if (!FTopic) return;
    if (INajemSkalaZagranica* z = Zagranica()) {
        FPrzychodZagranica = AddField(FTopic->GetPrzychod());
        FKosztyZagranica = AddField(z->GetKoszty());
    } else if (TIntfPtr<INajemSkalaPolska> p = AsystentQuery<INajemSkalaPolska>(FTopic.Get())) {
        // The domestic advance is the advances topic's answer, not this frame's.
        FPrzychodPolska = AddField(FTopic->GetPrzychod());
        FKosztyPolska = AddField(p->GetKoszty());
    }
}

TAsystentFrameClass TAsystentNajemItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentNajemSkalaFrame>();
}

QString TAsystentNajemSkalaCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Najem skala podatkowa podatnika"),
                   QStringLiteral("Najem skala podatkowa małżonka"));
}

QString TAsystentNajemSkalaCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("04CC2DF825A54F0BA31F6547F6AFB783"),
                       QStringLiteral("F396D1DD4A35484C80F43EDF13347AA7"));
    return PerKogo(FKogo, QStringLiteral("7D5A87B7DEAC4DC39D9EBB614B711712"),
                   QStringLiteral("6028E568BA7F4DE6BA00F3AA17843E4E"));
}

// ---------------------------------------------------------------- frame

TAsystentNajemSkalaFrame::TAsystentNajemSkalaFrame(QWidget* AOwner) : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

void TAsystentNajemSkalaFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Revenue and costs on the left, the advances and the two contributions buttons on the right.
    const auto amounts = [this](QWidget* Block, const char* Przychod, const char* Koszty, int Tag,
                                std::array<const char*, 6> Buttons, int ButtonTag) {
        QHBoxLayout* r = NewRow(Block);
        r->setSpacing(10);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        g->addWidget(NewLabel(Block, QStringLiteral("Przychód")), 0, 0);
        g->addWidget(NewEdit(Block, Przychod, Tag), 0, 1);
        g->addWidget(NewLabel(Block, QStringLiteral("Koszty uzyskania przychodu")), 1, 0);
        g->addWidget(NewEdit(Block, Koszty, Tag + 1), 1, 1);
        g->setColumnMinimumWidth(0, kCaptionWidth);
        r->addLayout(g);
        r->addStretch(1);
        // The second contributions button names the health contributions the same view holds.
        const QString captions[] = {QStringLiteral("Zaliczki"), QString(),
                                    QStringLiteral("Składki\nzdrowotne")};
        for (int i = 0; i < 3; ++i) {
            const char* rect = Buttons[size_t(2 * i)];
            const char* name = Buttons[size_t(2 * i + 1)];
            QWidget* b = i == 1 ? NewSkladkiButton(Block, rect, name, ButtonTag + i)
                                : NewRectangleButton(Block, rect, name, captions[i], ButtonTag + i);
            r->addWidget(b, 0, Qt::AlignTop);
            auto* button = Control<QAbstractButton>(QLatin1String(name));
            if (i == 0)
                connect(button, &QAbstractButton::clicked, this, [this] {
                    ShowZaliczki(
                        {TZaliczkiSkalaShowModalType::Najem, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1});
                });
            else
                connect(button, &QAbstractButton::clicked, this,
                        [this] { ShowSkladki(TSkladkiZUSFocusType::Skala); });
        }
    };

    QWidget* top = NewBlock(main, "LayoutTopText");
    {
        QHBoxLayout* r = NewRow(top);
        QLabel* l = NewLabel(top, QStringLiteral("Najem lub dzierżawa"), "Label10");
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        r->addWidget(l, 1);
        r->addWidget(NewHelpButton(top, "HelpButton"), 0, Qt::AlignTop);
    }
    QWidget* polska = NewBlock(main, "lPolska");
    amounts(polska, "PrzychodPolska", "KosztyPolska", 7,
            {"RectangleZaliczki", "SpeedButton4", "RectangleSkladki", "SpeedButton1", "Rectangle1",
             "SpeedButton6"},
            13);
    QWidget* zagr = NewZagranicaBlock(main, 0, 2);
    amounts(zagr, "PrzychodZagranica", "KosztyZagranica", 4,
            {"Rectangle2", "SpeedButton3", "RectangleSkladki2", "SpeedButton2", "Rectangle3", "SpeedButton5"},
            10);
    // The tax paid abroad under the amounts, its edit in their column.
    auto* layout10 = new QWidget(zagr);
    layout10->setObjectName(QStringLiteral("Layout10"));
    {
        auto* g = new QGridLayout(layout10);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(0);
        g->setColumnMinimumWidth(0, kCaptionWidth);
        g->setColumnStretch(2, 1);
        g->addWidget(
            NewLabel(layout10, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w")),
            0, 0, 1, 3);
        g->addWidget(NewLink(layout10, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")), 1, 0);
        g->addWidget(NewEdit(layout10, "Podatek", 6), 1, 1);
    }
    zagr->layout()->addWidget(layout10);
    main->addStretch(1);
}

std::vector<QWidget*> TAsystentNajemSkalaFrame::HeightBlocks() const {
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("lPolska")),
            Control(QStringLiteral("lZagranica"))};
}

std::vector<QWidget*> TAsystentNajemSkalaFrame::ButtonRectangles() const {
    std::vector<QWidget*> list;
    for (const char* name : {"RectangleZaliczki", "RectangleSkladki", "RectangleSkladki2", "Rectangle1",
                             "Rectangle2", "Rectangle3"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

void TAsystentNajemSkalaFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    UpdateHeight();
}

void TAsystentNajemSkalaFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    for (const char* name :
         {"SpeedButton4", "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton5", "SpeedButton6"})
        if (QWidget* b = Control(QLatin1String(name)); b && b->isVisibleTo(this)) ControlList().push_back(b);
}

void TAsystentNajemSkalaFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    if (auto* item = dynamic_cast<TAsystentNajemItem*>(AsystentItem())) {
        const bool polska = item->Polska();
        if (!polska) {
            BindZagranica(*item);
            Bind(Edit(QStringLiteral("KosztyZagranica")), item->FKosztyZagranica, TStawka::Skala);
            Bind(Edit(QStringLiteral("PrzychodZagranica")), item->FPrzychodZagranica, TStawka::Skala);
        }
        // A foreign item has no domestic wrappers: its hidden edits stay unbound.
        Bind(Edit(QStringLiteral("PrzychodPolska")), item->FPrzychodPolska, TStawka::Skala);
        Bind(Edit(QStringLiteral("KosztyPolska")), item->FKosztyPolska, TStawka::Skala);
        Control(QStringLiteral("lZagranica"))->setVisible(!polska);
        Control(QStringLiteral("HelpButton"))->setVisible(!polska);
        Control(QStringLiteral("lPolska"))->setVisible(polska);
        UpdateHeight();
    }
    // The tax paid abroad only under the proportional deduction.
    Control(QStringLiteral("Layout10"))->setVisible(CheckBox(QStringLiteral("Proporcja"))->isChecked());
}

void RegisterNajemSkalaTopic() {
    RegisterPrzychodyCollection<TAsystentNajemSkalaCollection, INajemSkalaCol>(
        QStringLiteral("TAsystentNajemSkalaCollection"));
}

} // namespace uAsystentNajemSkalaFrame
