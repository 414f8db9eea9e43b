#include "assistant/ui/asystent_dzialalnosc_osobista_frame.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/ucomponents.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentDzialalnoscOsobistaFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

namespace {

// The exempt revenue button's caption, in two lines.
const char* const kZwolnione = "Przychody zwolnione od podatku na podstawie\nart. 21 ust. 1 pkt 148 ustawy";
const char* const kAkt13Pkt8 = "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}";

// The number of relationships of one source, linked to its article.
QString IloscPodmiotow(const QString& Art, const QString& Key) {
    return QStringLiteral(
               "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
               "wymienionych w <a href=\"") +
           Art + QStringLiteral("\">") + Key +
           QStringLiteral(
               "</a>:\r\na) z JEDNEGO stosunku prawnego,\r\nb) od więcej niż jednego podmiotu albo od "
               "tego samego podmiotu, ale z tytułu KILKU stosunków prawnych");
}

QLabel* OneLine(QLabel* L) {
    L->setWordWrap(false);
    return L;
}

} // namespace

// ---------------------------------------------------------------- item and collection

void TAsystentDzialalnoscOsobistaItem::CreateFields() {
    // A foreign node's five answers first (the shared item), a domestic one's income and loss.
    TAsystentPrzychodyItem::CreateFields();
    FDochod = FStrata = nullptr;
    if (!FTopic) return;
    if (!Zagranica())
        if (TIntfPtr<IDzialalnoscOsobistaPolska> p =
                AsystentQuery<IDzialalnoscOsobistaPolska>(FTopic.Get())) {
            FDochod = AddField(p->GetDochod());
            FStrata = AddField(p->GetStrata());
        }
    FPrzychod = AddField(FTopic->GetPrzychod());
    FKosztyArt2 = AddField(FTopic->GetKosztyArt2());
    FKosztyArt5 = AddField(FTopic->GetKosztyArt5());
    FKosztyArt5IloscStosunkowJeden = AddField(FTopic->GetKosztyArt5IloscStosunkowJeden());
    FKosztyArt5IloscStosunkowWiele = AddField(FTopic->GetKosztyArt5IloscStosunkowWiele());
    FKosztyArt7IloscStosunkowJeden = AddField(FTopic->GetKosztyArt7IloscStosunkowJeden());
    FKosztyArt7IloscStosunkowWiele = AddField(FTopic->GetKosztyArt7IloscStosunkowWiele());
    FKosztyArt9IloscStosunkowJeden = AddField(FTopic->GetKosztyArt9IloscStosunkowJeden());
    FKosztyArt9IloscStosunkowWiele = AddField(FTopic->GetKosztyArt9IloscStosunkowWiele());
    FKosztyArt7 = AddField(FTopic->GetKosztyArt7());
    FKosztyArt9 = AddField(FTopic->GetKosztyArt9());
    FPrzychDzialOsobUmZlecArt13Pkt8 = AddField(FTopic->GetPrzychDzialOsobUmZlecArt13Pkt8());
    FKosztyDzialOsobUmZlecArt13Pkt8 = AddField(FTopic->GetKosztyDzialOsobUmZlecArt13Pkt8());
}

TAsystentFrameClass TAsystentDzialalnoscOsobistaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDzialalnoscOsobistaFrame>();
}

QString TAsystentDzialalnoscOsobistaCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Działalność osobista podatnika"),
                   QStringLiteral("Działalność osobista małżonka"));
}

QString TAsystentDzialalnoscOsobistaCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("8D3A9B2143E04A0A98D09EF91C5F8F9C"),
                       QStringLiteral("483BA51E5EA3470486703C2240406068"));
    return PerKogo(FKogo, QStringLiteral("8D38873761AE46AB9E89BD9CEF080DCB"),
                   QStringLiteral("AB5A0C620B0D451E80F93927128DC058"));
}

// ---------------------------------------------------------------- frame

TAsystentDzialalnoscOsobistaFrame::TAsystentDzialalnoscOsobistaFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

void TAsystentDzialalnoscOsobistaFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const auto grid = [](QWidget* Block) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        g->setColumnStretch(0, 1);
        static_cast<QVBoxLayout*>(Block->layout())->addLayout(g);
        return g;
    };
    const auto caption = [](QWidget* Parent, const QString& Text, OwnLabel* Link) {
        auto* r = new QHBoxLayout;
        r->addWidget(OneLine(NewLabel(Parent, Text)));
        if (Link) r->addWidget(Link);
        r->addStretch(1);
        return r;
    };
    const QString zwolnione = QString::fromUtf8(kZwolnione);

    QWidget* top = NewBlock(main, "LayoutTopText");
    {
        QHBoxLayout* r = NewRow(top);
        r->addWidget(NewLabel(
            top,
            QStringLiteral("Działalność wykonywana osobiście z wyjątkiem umów zlecenia, o których mowa w")));
        r->addWidget(NewLink(top, "LInfo9", QStringLiteral("art. 13 pkt 8 ustawy")), 0, Qt::AlignBottom);
        r->addStretch(1);
        r->addWidget(NewHelpButton(top, "HelpButton"), 0, Qt::AlignTop);
    }
    // The exempt revenue at home, or abroad under the proportional deduction.
    const auto exempt = [&](const char* Block, const char* Link, const char* Help, const char* Link2,
                            const char* Rect, const char* Button) {
        QWidget* b = NewBlock(main, Block);
        QHBoxLayout* r = NewRow(b);
        r->addWidget(OneLine(NewLabel(b, QStringLiteral("Przychody zwolnione od podatku na podstawie"))));
        r->addWidget(NewLink(b, Link, QStringLiteral("art. 21 ust. 1 pkt 148 ustawy")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(b, Help));
        QHBoxLayout* r2 = NewRow(b);
        r2->addWidget(OneLine(NewLabel(b, QStringLiteral("Przychody z umów zlecenia, o których"))));
        r2->addWidget(OneLine(NewLabel(b, QStringLiteral("mowa w"))));
        r2->addWidget(NewLink(b, Link2, QStringLiteral("art. 13 pkt 8 ustawy")));
        r2->addStretch(1);
        QHBoxLayout* r3 = NewRow(b);
        r3->addStretch(1);
        r3->addWidget(NewRectangleButton(b, Rect, Button, zwolnione, 0));
        return b;
    };
    exempt("lPolska3", "Label26", "SpeedButton5", "Label28", "Rectangle2", "SpeedButton7");
    QWidget* l22121 = NewBlock(main, "Layout22121");
    l22121->layout()->addWidget(NewLabel(
        l22121,
        QStringLiteral("Przychody, koszty uzyskania przychodów, dochody lub straty, a także kwoty należnych "
                       "zaliczek, w tym również zaliczek pobranych przez płatników - z wyjątkiem wyżej "
                       "wymienionych (podlegające opodatkowaniu)"),
        "Label31"));
    QWidget* zagr = NewBlock(main, "lZagranica");
    {
        QHBoxLayout* r = NewRow(zagr);
        r->addWidget(OneLine(NewLabel(zagr, QStringLiteral("Metoda unikania podwójnego opodatkowania "))));
        r->addStretch(1);
        r->addWidget(NewLink(zagr, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        r->addWidget(NewHelpButton(zagr, "HelpButton1"));
        QHBoxLayout* r2 = NewRow(zagr);
        r2->addWidget(NewCheckBox(zagr, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 1));
        r2->addWidget(NewCheckBox(zagr, "Progresja", QStringLiteral("Wyłączenia z progresją"), 2));
        r2->addStretch(1);
    }
    exempt("lZagranica2", "Label39", "SpeedButton6", "Label35", "Rectangle9", "SpeedButton8");
    QWidget* zagr3 = NewBlock(main, "lZagranica3");
    {
        QGridLayout* g = grid(zagr3);
        g->addWidget(NewLabel(zagr3, QStringLiteral("Kraj")), 0, 0);
        g->addWidget(NewEdit(zagr3, "Kraj", 4), 0, 1);
        g->addWidget(NewLabel(zagr3, QStringLiteral("Kod kraju")), 1, 0);
        g->addWidget(NewEdit(zagr3, "KodKraju", 5), 1, 1);
        auto* podatek = new QHBoxLayout;
        podatek->addWidget(NewLabel(
            zagr3, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"), "Label22"));
        podatek->addWidget(NewLink(zagr3, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
        g->addLayout(podatek, 2, 0);
        g->addWidget(NewEdit(zagr3, "Podatek", 6), 2, 1);
    }
    QWidget* zagr4 = NewBlock(main, "lZagranica4");
    zagr4->layout()->addItem(caption(zagr4,
                                     QStringLiteral("Działalność wykonywana osobiście, o której mowa w"),
                                     NewLink(zagr4, "Label44", QStringLiteral("art. 13 ustawy"))));
    // The sources' revenue and costs, the relationships, the contracts of mandate.
    QWidget* polska = NewBlock(main, "lPolska");
    {
        QGridLayout* g = grid(polska);
        int at = 0;
        g->addLayout(caption(polska, QStringLiteral("Źródła przychodów wymienione"), nullptr), at++, 0, 1, 2);
        g->addWidget(NewLabel(polska, QStringLiteral("Przychód")), at, 0);
        g->addWidget(NewEdit(polska, "Przychod", 7), at++, 1);
        g->addWidget(NewLabel(polska, QStringLiteral("Koszty uzyskania przychodu")), at++, 0, 1, 2);
        struct TZrodlo {
            const char* Link;
            const char* Text;
            const char* Koszty;
            const char* Opis;
            const char* Jeden;
            const char* Wiele;
            const char* Wiecej;
        };
        const TZrodlo zrodla[] = {
            {"LInfo1", "w art. 13 pkt 2, 4, 6 i 8 ustawy", "KosztyArt2", nullptr, nullptr, nullptr, nullptr},
            {"LInfo2", "w art. 13 pkt 5 ustawy", "KosztyArt5",
             "(z obowiązków społecznych i obywatelskich...)", "KosztyArt5IloscStosunkowJeden",
             "KosztyArt5IloscStosunkowWiele", "LInfo5"},
            {"LInfo3", "w art. 13 pkt 7 ustawy", "KosztyArt7", "(z zarządów, rad nadzorczych, komisji...)",
             "KosztyArt7IloscStosunkowJeden", "KosztyArt7IloscStosunkowWiele", "LInfo6"},
            {"LInfo4", "w art. 13 pkt 9 ustawy", "KosztyArt9", "(z zarządzania, kontraktów menadżerskich...)",
             "KosztyArt9IloscStosunkowJeden", "KosztyArt9IloscStosunkowWiele", "LInfo7"},
        };
        int tag = 8;
        for (const TZrodlo& z : zrodla) {
            auto* c = new QHBoxLayout;
            c->addSpacing(12);
            c->addWidget(NewLink(polska, z.Link, QString::fromUtf8(z.Text)));
            if (z.Opis) c->addWidget(OneLine(NewLabel(polska, QString::fromUtf8(z.Opis))));
            c->addStretch(1);
            g->addLayout(c, at, 0);
            g->addWidget(NewEdit(polska, z.Koszty, tag++), at++, 1);
            if (!z.Jeden) continue;
            auto* r = new QHBoxLayout;
            r->addSpacing(24);
            r->addWidget(OneLine(NewLabel(polska, QStringLiteral("Ilość stosunków prawnych"))));
            r->addWidget(NewCheckBox(polska, z.Jeden, QStringLiteral("jeden"), tag++));
            r->addWidget(NewCheckBox(polska, z.Wiele, QStringLiteral("kilka"), tag++));
            r->addWidget(NewLink(polska, z.Wiecej, QStringLiteral("więcej >")));
            r->addStretch(1);
            g->addLayout(r, at++, 0, 1, 2);
        }
        g->addLayout(caption(polska, QStringLiteral("Umowy zlecenia, o których mowa w"),
                             NewLink(polska, "Label32", QStringLiteral("art. 13 pkt 8 ustawy"))),
                     at++, 0, 1, 2);
        g->addWidget(NewLabel(polska, QStringLiteral("Przychód")), at, 0);
        g->addWidget(NewEdit(polska, "PrzychDzialOsobUmZlecArt13Pkt8", tag++), at++, 1);
        g->addWidget(NewLabel(polska, QStringLiteral("Koszty uzyskania przychodów")), at, 0);
        g->addWidget(NewEdit(polska, "KosztyDzialOsobUmZlecArt13Pkt8", tag++), at++, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(NewRectangleButton(polska, "RectangleZaliczki", "SpeedButton4",
                                              QStringLiteral("Zaliczki"), tag++));
        buttons->addWidget(NewSkladkiButton(polska, "RectangleSkladki", "SpeedButton2", tag++));
        g->addLayout(buttons, at++, 0, 1, 2);
    }
    // The domestic income and loss with their buttons.
    QWidget* polska2 = NewBlock(main, "LPolska2");
    {
        QGridLayout* g = grid(polska2);
        g->addWidget(NewLabel(polska2, QStringLiteral("Dochód")), 0, 0);
        g->addWidget(NewEdit(polska2, "Dochod", 22), 0, 1);
        g->addWidget(NewLabel(polska2, QStringLiteral("Strata")), 1, 0);
        g->addWidget(NewEdit(polska2, "Strata", 23), 1, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(
            NewRectangleButton(polska2, "Rectangle5", "SpeedButton1", QStringLiteral("Zaliczki"), 24));
        buttons->addWidget(NewSkladkiButton(polska2, "RectangleSkladki2", "SpeedButton3", 25));
        g->addLayout(buttons, 2, 0, 1, 2);
    }
    main->addStretch(1);

    for (const char* name : {"SpeedButton2", "SpeedButton3"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this] { ShowSkladki(); });
    for (const char* name : {"SpeedButton4", "SpeedButton1"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this, [this] {
            if (!AsystentItem()) return;
            ShowZaliczki(
                {TZaliczkiSkalaShowModalType::DzialOsob, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
        });
    for (const char* name : {"SpeedButton7", "SpeedButton8"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this] { ShowZwolnione(); });
    // The method decides what is asked abroad.
    connect(CheckBox(QStringLiteral("Proporcja")), &QCheckBox::toggled, this,
            [this] { SetVariant(ItemPolska()); });
}

void TAsystentDzialalnoscOsobistaFrame::ShowZwolnione() {
    TAsystentItem* item = AsystentItem();
    if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
        a->ShowPrzychodZwolnionyOdPodatku(item, ItemKogo());
}

std::vector<QWidget*> TAsystentDzialalnoscOsobistaFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name : {"LayoutTopText", "lPolska3", "Layout22121", "lZagranica", "lZagranica2",
                             "lZagranica3", "lZagranica4", "lPolska", "LPolska2"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

std::vector<QWidget*> TAsystentDzialalnoscOsobistaFrame::ButtonRectangles() const {
    std::vector<QWidget*> list;
    for (const char* name : {"RectangleZaliczki", "Rectangle5", "RectangleSkladki", "RectangleSkladki2",
                             "Rectangle2", "Rectangle9"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

void TAsystentDzialalnoscOsobistaFrame::AfterConstruction() {
    FFirstRun = true;
    TAsystentPrzychodyFrame::AfterConstruction();
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    const QString prawna = QStringLiteral("Podstawa prawna");
    const QString info = QStringLiteral("Dodatkowe informacje");
    const auto link = [this](const char* Name, const QString& Caption, const char* Key) {
        if (auto* l = Control<OwnLabel>(QLatin1String(Name)))
            l->AddHelpMenu(uAsystentControls::htPodstawaPrawna, Caption, QLatin1String(Key));
    };
    link("LInfo1", prawna, "{D1035268-B079-4584-A89C-A309A1D58D4E}");
    link("LInfo2", prawna, "{2FF7B736-7736-4553-A83D-0C682D1618AA}");
    link("LInfo3", prawna, "{07394959-4F9A-436C-BBD3-3EDF4923E555}");
    link("LInfo4", prawna, "{F7202CB5-3013-42AD-B84A-D7A86F313F4C}");
    link("LInfo9", prawna, kAkt13Pkt8);
    link("Label26", info, "{9A90973F-FA2E-4CF3-BA9D-230886862A23}");
    link("Label39", info, "{9A90973F-FA2E-4CF3-BA9D-230886862A23}");
    link("Label32", info, kAkt13Pkt8);
    link("Label28", prawna, kAkt13Pkt8);
    link("Label35", prawna, kAkt13Pkt8);
    link("Label44", prawna, "{54EB5327-E00C-4191-8CE6-035D8464DC37}");
    for (const char* name : {"SpeedButton5", "SpeedButton6"})
        if (auto* b = Control<TSpeedButton>(QLatin1String(name))) {
            AddHelp(b, uAsystentControls::htPlikiPomocy, info,
                    QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
            b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
        }
    for (const char* name : {"HelpButton1", "HelpButton"})
        if (auto* b = Control<TSpeedButton>(QLatin1String(name)))
            b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    FTextCz2 = QStringLiteral("\r\nz Polski oraz zagranicy, których dotyczy <a href=\"art. 27 ust. 9 i 9a "
                              "ustawy\">{7332CB54-977A-429C-AA01-CE33B9E84448}</a>");
    const struct {
        const char* Name;
        const char* Art;
        const char* Key;
    } wiecej[] = {{"LInfo5", "art. 13 pkt 5 ustawy", "{2FF7B736-7736-4553-A83D-0C682D1618AA}"},
                  {"LInfo6", "art. 13 pkt 7 ustawy", "{07394959-4F9A-436C-BBD3-3EDF4923E555}"},
                  {"LInfo7", "art. 13 pkt 9 ustawy", "{F7202CB5-3013-42AD-B84A-D7A86F313F4C}"}};
    for (const auto& w : wiecej)
        if (auto* l = Control<OwnLabel>(QLatin1String(w.Name)))
            l->SetAdditionalInfoLink(IloscPodmiotow(QLatin1String(w.Art), QLatin1String(w.Key)));
    for (QWidget* r : ButtonRectangles())
        if (auto* s = dynamic_cast<TShapeWidget*>(r)) SetDefaultBackgroundGradient(s->Shape());
    UpdateHeight();
}

void TAsystentDzialalnoscOsobistaFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    for (const char* name : {"SpeedButton4", "SpeedButton1", "SpeedButton3", "SpeedButton2"})
        if (QWidget* b = Control(QLatin1String(name)); b && b->isVisibleTo(this)) ControlList().push_back(b);
}

void TAsystentDzialalnoscOsobistaFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentDzialalnoscOsobistaItem*>(AsystentItem());
    if (!item) return;
    const bool polska = !item->Zagranica();
    if (polska) {
        Bind(Edit(QStringLiteral("Dochod")), item->FDochod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Strata")), item->FStrata, TStawka::Skala);
    } else {
        BindZagranica(*item);
    }
    const struct {
        const char* Name;
        TAsystentField* Field;
    } amounts[] = {{"Przychod", item->FPrzychod},
                   {"KosztyArt2", item->FKosztyArt2},
                   {"KosztyArt5", item->FKosztyArt5},
                   {"KosztyArt7", item->FKosztyArt7},
                   {"KosztyArt9", item->FKosztyArt9},
                   {"PrzychDzialOsobUmZlecArt13Pkt8", item->FPrzychDzialOsobUmZlecArt13Pkt8},
                   {"KosztyDzialOsobUmZlecArt13Pkt8", item->FKosztyDzialOsobUmZlecArt13Pkt8}},
      checks[] = {{"KosztyArt5IloscStosunkowJeden", item->FKosztyArt5IloscStosunkowJeden},
                  {"KosztyArt5IloscStosunkowWiele", item->FKosztyArt5IloscStosunkowWiele},
                  {"KosztyArt7IloscStosunkowJeden", item->FKosztyArt7IloscStosunkowJeden},
                  {"KosztyArt7IloscStosunkowWiele", item->FKosztyArt7IloscStosunkowWiele},
                  {"KosztyArt9IloscStosunkowJeden", item->FKosztyArt9IloscStosunkowJeden},
                  {"KosztyArt9IloscStosunkowWiele", item->FKosztyArt9IloscStosunkowWiele}};
    for (const auto& a : amounts)
        Bind(Edit(QLatin1String(a.Name)), a.Field, TStawka::Skala);
    for (const auto& c : checks)
        Bind(CheckBox(QLatin1String(c.Name)), c.Field);
    // Once per frame: a domestic frame's relationships also count the income from abroad.
    if (FFirstRun) {
        FFirstRun = false;
        if (polska)
            for (const char* name : {"LInfo5", "LInfo6", "LInfo7"})
                if (auto* l = Control<OwnLabel>(QLatin1String(name)))
                    l->SetAdditionalInfoLink(l->AdditionalInfoLink() + FTextCz2);
    }
    SetVariant(polska);
}

void TAsystentDzialalnoscOsobistaFrame::SetVariant(bool Polska) {
    for (const char* name : {"Layout22121", "LPolska2", "lPolska3"})
        Control(QLatin1String(name))->setVisible(Polska);
    for (const char* name :
         {"lZagranica", "lZagranica3", "lZagranica4", "HelpButton", "RectangleZaliczki", "RectangleSkladki"})
        Control(QLatin1String(name))->setVisible(!Polska);
    const bool proporcja = !Polska && CheckBox(QStringLiteral("Proporcja"))->isChecked();
    Control(QStringLiteral("lZagranica2"))->setVisible(proporcja);
    for (const char* name : {"Label22", "LInfo8", "Podatek"})
        Control(QLatin1String(name))->setVisible(proporcja);
    UpdateHeight();
}

void RegisterDzialalnoscOsobistaTopic() {
    RegisterPrzychodyCollection<TAsystentDzialalnoscOsobistaCollection, IDzialalnoscOsobistaCol>(
        QStringLiteral("TAsystentDzialalnoscOsobistaCollection"));
}

} // namespace uAsystentDzialalnoscOsobistaFrame
