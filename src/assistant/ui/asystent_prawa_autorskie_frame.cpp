#include "assistant/ui/asystent_prawa_autorskie_frame.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentPrawaAutorskieFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentPrawaAutorskieItem::CreateWspolneFields() {
    FPrzychod = AddField(FTopic->GetPrzychod());
    FPrzychod50Proc = AddField(FTopic->GetPrzychod50Proc());
    FKoszty = AddField(FTopic->GetKoszty());
    FKoszty50Proc = AddField(FTopic->GetKoszty50Proc());
}

void TAsystentPrawaAutorskieItem::CreateFields() {
    FPrzychod = FPrzychod50Proc = FKoszty = FKoszty50Proc = nullptr;
    FDochod = FStrata = FZaliczka = FKwotyTylkoNa36 = nullptr;
    FUlgaAbolObliczanie = FUlgaAbolPrzychod = FUlgaAbolPrzychod50Proc = nullptr;
    FUlgaAbolKoszty = FUlgaAbolKoszty50Proc = FUlgaAbolPodatek = nullptr;
    TAsystentPrzychodyItem::CreateFields();
    if (!FTopic || Zagranica()) return;
    CreateWspolneFields();
    if (TIntfPtr<IPrawaAutorskiePolska> p = AsystentQuery<IPrawaAutorskiePolska>(FTopic.Get())) {
        FDochod = AddField(p->GetDochod());
        FStrata = AddField(p->GetStrata());
        FZaliczka = AddField(p->GetZaliczka());
        FKwotyTylkoNa36 = AddField(p->GetKwotyTylkoNa36());
    }
}

void TAsystentPrawaAutorskieItem::CreateZagranicaFields() {
    CreateWspolneFields();
    TAsystentPrzychodyItem::CreateZagranicaFields();
    FUlgaAbolObliczanie = AddField(FZagranica->GetUlgaAbolObliczanie());
    FUlgaAbolPrzychod = AddField(FZagranica->GetUlgaAbolPrzychod());
    FUlgaAbolPrzychod50Proc = AddField(FZagranica->GetUlgaAbolPrzychod50Proc());
    FUlgaAbolKoszty = AddField(FZagranica->GetUlgaAbolKoszty());
    FUlgaAbolKoszty50Proc = AddField(FZagranica->GetUlgaAbolKoszty50Proc());
    FUlgaAbolPodatek = AddField(FZagranica->GetUlgaAbolPodatek());
}

TAsystentFrameClass TAsystentPrawaAutorskieItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentPrawaAutorskieFrame>();
}

QString TAsystentPrawaAutorskieCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Prawa autorskie podatnika"),
                   QStringLiteral("Prawa autorskie małżonka"));
}

QString TAsystentPrawaAutorskieCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("4E565DC7676B478AB5FDB78D8FA44BAA"),
                       QStringLiteral("35CCF7D928554140AA05BD633DD417A0"));
    return PerKogo(FKogo, QStringLiteral("C871B52DAE154F90B4CF8BCE33495989"),
                   QStringLiteral("CCAB0C1A97864284A25E1E11093CC7BF"));
}

// ---------------------------------------------------------------- frame

TAsystentPrawaAutorskieFrame::TAsystentPrawaAutorskieFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

void TAsystentPrawaAutorskieFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const QString przychod = QStringLiteral("Przychód");
    const QString koszty = QStringLiteral("Koszty uzyskania przychodów");
    const QString art18 = QStringLiteral("art. 18 ustawy");
    const QString art22 = QStringLiteral("art. 22 ust. 9 pkt 1-3 ustawy");
    const QString art27g = QStringLiteral("art. 27g ustawy");
    const auto caption = [](QWidget* Parent, const QString& Text, const char* Name = nullptr) {
        QLabel* l = NewLabel(Parent, Text, Name);
        l->setWordWrap(false);
        return l;
    };
    // A nested block of a block, with no margins of its own.
    const auto inner = [](QWidget* Parent, const char* Name) {
        auto* w = new QWidget(Parent);
        w->setObjectName(QLatin1String(Name));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(3);
        Parent->layout()->addWidget(w);
        return w;
    };
    // Two amounts under one heading: the revenue and the costs, each with its caption.
    const auto pair = [&](QGridLayout* G, int Column, QWidget* Parent, const char* Przychod, int PrzychodTag,
                          const char* Koszty, int KosztyTag) {
        G->addWidget(caption(Parent, przychod), 1, Column);
        G->addWidget(NewEdit(Parent, Przychod, PrzychodTag), 2, Column);
        G->addWidget(caption(Parent, koszty), 3, Column);
        G->addWidget(NewEdit(Parent, Koszty, KosztyTag), 4, Column);
    };
    // A heading that wraps, followed by its link label.
    const auto heading = [](QWidget* Parent, const QString& Text, const char* Name, const char* Link,
                            const QString& LinkText) {
        auto* w = new QWidget(Parent);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(NewLabel(w, Text, Name));
        auto* r = new QHBoxLayout;
        r->addWidget(NewLink(w, Link, LinkText));
        r->addStretch(1);
        l->addLayout(r);
        return w;
    };

    // The country and the method.
    QWidget* zagr = NewBlock(main, "lZagranica");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
        static_cast<QVBoxLayout*>(zagr->layout())->addLayout(g);
        g->addWidget(caption(zagr, QStringLiteral("Kraj"), "Label14"), 0, 0);
        g->addWidget(NewEdit(zagr, "Kraj", 1), 0, 1);
        g->addWidget(caption(zagr, QStringLiteral("Kod kraju"), "Label15"), 1, 0);
        g->addWidget(NewEdit(zagr, "KodKraju", 2), 1, 1);
        auto* metoda = new QHBoxLayout;
        QLabel* m = caption(zagr, QStringLiteral("Metoda unikania podwójnego opodatkowania "), "Label16");
        QFont bold = m->font();
        bold.setBold(true);
        m->setFont(bold);
        metoda->addWidget(m);
        metoda->addStretch(1);
        metoda->addWidget(NewLink(zagr, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        metoda->addWidget(NewHelpButton(zagr, "HelpButton1"));
        g->addLayout(metoda, 0, 2);
        auto* metody = new QHBoxLayout;
        metody->addWidget(NewCheckBox(zagr, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 3));
        metody->addWidget(NewCheckBox(zagr, "Progresja", QStringLiteral("Wyłączenia z progresją"), 4));
        metody->addStretch(1);
        g->addLayout(metody, 1, 2);
        g->setColumnStretch(2, 1);
    }

    // The amounts of both sides and, abroad under the proportional deduction, the tax paid there.
    QWidget* ogolne = NewBlock(main, "lOgolne");
    {
        QWidget* internal = inner(ogolne, "lOgolneInternal");
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(16);
        g->setVerticalSpacing(1);
        static_cast<QVBoxLayout*>(internal->layout())->addLayout(g);
        g->addWidget(heading(internal, QStringLiteral("Prawa autorskie i inne prawa, o których mowa w"),
                             "Label3", "lInfo1", art18),
                     0, 0, Qt::AlignTop);
        g->addWidget(
            heading(internal,
                    QStringLiteral("Prawa autorskie i inne prawa, do których osoba stosuje 50% koszty "
                                   "uzyskania przychodów na podstawie"),
                    "Label4", "lInfo2", art22),
            0, 1, Qt::AlignTop);
        g->addWidget(NewHelpButton(internal, "SpeedButton3"), 0, 2, Qt::AlignTop | Qt::AlignRight);
        pair(g, 0, internal, "Przychod", 5, "Koszty", 6);
        pair(g, 1, internal, "Przychod50Proc", 7, "Koszty50Proc", 8);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 1);
        auto* wiecej = new QHBoxLayout;
        wiecej->addStretch(1);
        wiecej->addWidget(NewLink(internal, "Label2", QStringLiteral("więcej >")));
        static_cast<QVBoxLayout*>(internal->layout())->addLayout(wiecej);

        QWidget* podatek = inner(ogolne, "lOgolneJakisPodatek");
        podatek->layout()->setContentsMargins(0, 6, 0, 0);
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        r->addWidget(caption(podatek,
                             QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"),
                             "Label12"));
        r->addWidget(NewLink(podatek, "lInfo7", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
        r->addStretch(1);
        r->addWidget(NewEdit(podatek, "Podatek", 9));
        static_cast<QVBoxLayout*>(podatek->layout())->addLayout(r);
    }

    // The abolition relief: the switch, and without it the amounts the relief is computed from.
    QWidget* zagr2 = NewBlock(main, "lZagranica2");
    {
        QWidget* caly = inner(zagr2, "lCalyDochod");
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        r->addWidget(
            NewCheckBox(caly, "UlgaAbolObliczanie",
                        QStringLiteral("Cały dochód i podatek zapłacony za granicą z tego tytułu umożliwia "
                                       "obliczenie\nulgi, o której mowa w"),
                        10));
        r->addWidget(NewLink(caly, "lInfo3", art27g), 0, Qt::AlignBottom);
        r->addStretch(1);
        static_cast<QVBoxLayout*>(caly->layout())->addLayout(r);

        QWidget* ulga = inner(zagr2, "lZagranicaUlgaAbol");
        ulga->layout()->setContentsMargins(0, 4, 0, 0);
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        QLabel* kwoty =
            caption(ulga, QStringLiteral("Kwoty umożliwiające obliczenie ulgi, o której mowa w"), "Label5");
        QFont bold = kwoty->font();
        bold.setBold(true);
        kwoty->setFont(bold);
        h->addWidget(kwoty);
        h->addWidget(NewLink(ulga, "lInfo4", art27g));
        h->addStretch(1);
        static_cast<QVBoxLayout*>(ulga->layout())->addLayout(h);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(16);
        g->setVerticalSpacing(1);
        static_cast<QVBoxLayout*>(ulga->layout())->addLayout(g);
        g->addWidget(heading(ulga, QStringLiteral("- dot. praw autorskich i innych praw, o których mowa w"),
                             "Label6", "lInfo5", art18),
                     0, 0, Qt::AlignTop);
        g->addWidget(
            heading(ulga,
                    QStringLiteral("- dot. praw autorskich i innych praw, do których osoba stosuje 50% "
                                   "koszty uzyskania przychodów na podstawie"),
                    "Label7", "lInfo6", art22),
            0, 1, Qt::AlignTop);
        pair(g, 0, ulga, "UlgaAbolPrzychod", 11, "UlgaAbolKoszty", 12);
        pair(g, 1, ulga, "UlgaAbolPrzychod50Proc", 13, "UlgaAbolKoszty50Proc", 14);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 1);
        auto* p = new QHBoxLayout;
        p->setSpacing(4);
        p->addWidget(caption(
            ulga, QStringLiteral("Kwota podatku od dochodu umożliwiającego obliczenie ulgi, o której mowa w"),
            "Label8"));
        p->addWidget(NewLink(ulga, "lInfo8", art27g));
        p->addStretch(1);
        p->addWidget(NewEdit(ulga, "UlgaAbolPodatek", 15));
        static_cast<QVBoxLayout*>(ulga->layout())->addLayout(p);
    }

    // The domestic results.
    QWidget* polska = NewBlock(main, "lPolska");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        static_cast<QVBoxLayout*>(polska->layout())->addLayout(g);
        g->addWidget(caption(polska, QStringLiteral("Dochód"), "Label9"), 0, 0);
        g->addWidget(NewEdit(polska, "Dochod", 16), 0, 1);
        g->addWidget(caption(polska, QStringLiteral("Strata"), "Label10"), 1, 0);
        g->addWidget(NewEdit(polska, "Strata", 17), 1, 1);
        g->addWidget(NewLabel(polska,
                              QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika\r\nlub "
                                             "przekazana płatnikowi (spółce nieruchomościowej)"),
                              "Label11"),
                     2, 0);
        g->addWidget(NewEdit(polska, "Zaliczka", 18), 2, 1, Qt::AlignBottom);
        g->setColumnStretch(0, 1);
    }

    // The contributions and the advances.
    QWidget* guziki = NewBlock(main, "lOgolneGuzicz");
    {
        QHBoxLayout* r = NewRow(guziki);
        r->setSpacing(8);
        r->addStretch(1);
        r->addWidget(
            NewRectangleButton(guziki, "RectangleZaliczki", "SpeedButton4", QStringLiteral("Zaliczki"), 20));
        r->addWidget(NewRectangleButton(guziki, "RectangleSkladki", "SpeedButton1",
                                        QStringLiteral("Składki\nZUS / KRUS"), 19));
    }

    // Advances handed to the payer, which go to PIT-36 only.
    QWidget* bottom = NewBlock(main, "LPolskaBottom");
    bottom->layout()->addWidget(
        NewCheckBox(bottom, "KwotyTylkoNa36",
                    QStringLiteral("W polu \"Należna zaliczka ...\" podano także kwoty "
                                   "trafiające TYLKO na PIT-36,\ntj. zaliczki przekazane "
                                   "płatnikowi (spółce nieruchomościowej)"),
                    21));
    main->addStretch(1);

    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { SpeedButton4Click(); });
}

std::vector<QWidget*> TAsystentPrawaAutorskieFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name :
         {"lZagranica", "lOgolne", "lZagranica2", "lPolska", "lOgolneGuzicz", "LPolskaBottom"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

std::vector<QWidget*> TAsystentPrawaAutorskieFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleSkladki")), Control(QStringLiteral("RectangleZaliczki"))};
}

void TAsystentPrawaAutorskieFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    for (auto [name, key] : {std::pair{"lInfo1", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}"},
                             std::pair{"lInfo5", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}"},
                             std::pair{"lInfo2", "{6711504D-8D2E-4F02-925F-8DC0B152F740}"},
                             std::pair{"lInfo6", "{6711504D-8D2E-4F02-925F-8DC0B152F740}"},
                             std::pair{"lInfo3", "{DF8589D2-8555-4F7E-A70F-A8D853235BED}"},
                             std::pair{"lInfo4", "{DF8589D2-8555-4F7E-A70F-A8D853235BED}"},
                             std::pair{"lInfo8", "{DF8589D2-8555-4F7E-A70F-A8D853235BED}"}})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)), QLatin1String(key));
    // The method's help, the choice help, the tax's legal basis and the foreign help.
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("lInfo7")),
                   Control<TSpeedButton>(QStringLiteral("SpeedButton3")));
    const QString app =
        Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString();
    if (auto* l = Control<OwnLabel>(QStringLiteral("Label2")))
        l->AddHelpMenu(uAsystentControls::htResourceHTML2, app, QStringLiteral("HelpHTML2_ZIP"),
                       QStringLiteral("HelpHTML1.html"));
    UpdateLayout();
}

void TAsystentPrawaAutorskieFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    for (const char* name : {"SpeedButton1", "SpeedButton4"})
        if (QWidget* b = Control(QLatin1String(name)); b && !b->isHidden()) ControlList().push_back(b);
}

void TAsystentPrawaAutorskieFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentPrawaAutorskieItem*>(AsystentItem());
    if (!item) return;
    Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod, TStawka::Skala);
    Bind(Edit(QStringLiteral("Przychod50Proc")), item->FPrzychod50Proc, TStawka::Skala);
    Bind(Edit(QStringLiteral("Koszty")), item->FKoszty, TStawka::Skala);
    Bind(Edit(QStringLiteral("Koszty50Proc")), item->FKoszty50Proc, TStawka::Skala);
    const bool polska = item->Polska();
    if (polska) {
        Bind(Edit(QStringLiteral("Dochod")), item->FDochod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Strata")), item->FStrata, TStawka::Skala);
        Bind(Edit(QStringLiteral("Zaliczka")), item->FZaliczka, TStawka::Skala);
        Bind(CheckBox(QStringLiteral("KwotyTylkoNa36")), item->FKwotyTylkoNa36);
    } else {
        BindZagranica(*item);
        Bind(CheckBox(QStringLiteral("UlgaAbolObliczanie")), item->FUlgaAbolObliczanie);
        for (auto [name, field] : {std::pair{"UlgaAbolPrzychod", item->FUlgaAbolPrzychod},
                                   std::pair{"UlgaAbolPrzychod50Proc", item->FUlgaAbolPrzychod50Proc},
                                   std::pair{"UlgaAbolKoszty", item->FUlgaAbolKoszty},
                                   std::pair{"UlgaAbolKoszty50Proc", item->FUlgaAbolKoszty50Proc},
                                   std::pair{"UlgaAbolPodatek", item->FUlgaAbolPodatek}})
            Bind(Edit(QLatin1String(name)), field, TStawka::Skala);
    }
    SetVariant(polska);
}

void TAsystentPrawaAutorskieFrame::SetVariant(bool Polska) {
    Control(QStringLiteral("lPolska"))->setVisible(Polska);
    Control(QStringLiteral("LPolskaBottom"))->setVisible(Polska);
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
    Control(QStringLiteral("SpeedButton3"))->setVisible(!Polska);
    Control(QStringLiteral("lZagranica2"))
        ->setVisible(!Polska && CheckBox(QStringLiteral("Proporcja"))->isChecked());
    UpdateLayout();
}

void TAsystentPrawaAutorskieFrame::UpdateLayout() {
    if (!FAfterCreate) return;
    const bool proporcja = CheckBox(QStringLiteral("Proporcja"))->isChecked();
    const bool zagr2 = !Control(QStringLiteral("lZagranica2"))->isHidden();
    Control(QStringLiteral("lZagranicaUlgaAbol"))
        ->setVisible(zagr2 && proporcja && !CheckBox(QStringLiteral("UlgaAbolObliczanie"))->isChecked());
    Control(QStringLiteral("lOgolneJakisPodatek"))
        ->setVisible(!Control(QStringLiteral("lZagranica"))->isHidden() && proporcja);
    // The blocks' own heights follow their shown parts through their layouts.
    UpdateHeight();
}

void TAsystentPrawaAutorskieFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentPrzychodyFrame::resizeEvent(Event);
    UpdateLayout();
}

void TAsystentPrawaAutorskieFrame::SpeedButton4Click() {
    ShowZaliczki({TZaliczkiSkalaShowModalType::PrawaAutor, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
}

void RegisterPrawaAutorskieTopic() {
    RegisterPrzychodyCollection<TAsystentPrawaAutorskieCollection, IPrawaAutorskieCol>(
        QStringLiteral("TAsystentPrawaAutorskieCollection"));
}

} // namespace uAsystentPrawaAutorskieFrame
