#include "assistant/ui/asystent_stosunek_pracy_frame.h"

#include "assistant/ui/asystent_koszty_pracy_guide.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "calc/framework/amount_boxes.h"
#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace uAsystentStosunekPracyFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

namespace {

const char* const kZwolnione = "Przychody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy";
const char* const kTopPolska =
    "Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek pracy";
const char* const kTopZagranica = "Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek "
                                  "pracy - z wyjątkiem przychodów "
                                  "zwolnionych od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy";

Currency AmountOf(TAsystentField* Field) {
    return Field ? TPFKwotowe::VariantToCurrency(Field->AsVariant()).value_or(Currency()) : Currency();
}

} // namespace

// ---------------------------------------------------------------- item and collection

void TAsystentStosunekPracyItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    if (!FTopic) return;
    FPrzychod = AddField(FTopic->GetPrzychod());
    FKoszty = AddField(FTopic->GetKoszty());
    FIloscSPJeden = AddField(FTopic->GetIloscSPJeden());
    FIloscSPWiele = AddField(FTopic->GetIloscSPWiele());
    FInfoDojazdZDojazdem = AddField(FTopic->GetInfoDojazdZDojazdem());
    FInfoDojazdBezDojazdu = AddField(FTopic->GetInfoDojazdBezDojazdu());
    FDodatekZaRozlakeByl = AddField(FTopic->GetDodatekZaRozlakeByl());
    FDodatekZaRozlakeNieByl = AddField(FTopic->GetDodatekZaRozlakeNieByl());
    FKosztyBilety = AddField(FTopic->GetKosztyBilety());
    FKosztyFaktyczne = AddField(FTopic->GetKosztyFaktyczne());
    FPrzychod50Proc = AddField(FTopic->GetPrzychod50Proc());
    FKoszty50Proc = AddField(FTopic->GetKoszty50Proc());
    FDochod = AddField(FTopic->GetDochod());
    FStrata = AddField(FTopic->GetStrata());
    FZaliczka = AddField(FTopic->GetZaliczka());
}

TAsystentFrameClass TAsystentStosunekPracyItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentStosunekPracyFrame>();
}

QString TAsystentStosunekPracyCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Stosunek pracy podatnika"),
                   QStringLiteral("Stosunek pracy małżonka"));
}

QString TAsystentStosunekPracyCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("DF7DC7D5A4D94DE1A7594D99A1FD310A"),
                       QStringLiteral("3D2FA67665214F98ADB8731E3330F73E"));
    return PerKogo(FKogo, QStringLiteral("1B9688AC2C1F479AA334C046CB11179F"),
                   QStringLiteral("57C878460F974393AA32A12BDB17B6B4"));
}

// ---------------------------------------------------------------- frame

TAsystentStosunekPracyFrame::TAsystentStosunekPracyFrame(QWidget* AOwner) : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

void TAsystentStosunekPracyFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const QString zwolnione = QString::fromUtf8(kZwolnione);

    // The heading and the foreign help.
    QWidget* top = NewBlock(main, "TopTextLayout");
    {
        QHBoxLayout* r = NewRow(top);
        FTopText = NewLabel(top, QString::fromUtf8(kTopPolska), "TopText");
        r->addWidget(FTopText, 1);
        auto* layout3 = new QWidget(top);
        layout3->setObjectName(QStringLiteral("Layout3"));
        auto* l3 = new QHBoxLayout(layout3);
        l3->setContentsMargins(0, 0, 0, 0);
        l3->addWidget(NewHelpButton(layout3, "HelpButton"));
        r->addWidget(layout3, 0, Qt::AlignTop);
    }
    // The exempt revenue at home.
    QWidget* l1234 = NewBlock(main, "Layout1234");
    {
        QHBoxLayout* r = NewRow(l1234);
        r->addWidget(NewLabel(l1234, QStringLiteral("Przychody zwolnione od podatku na podstawie")));
        r->addWidget(NewLink(l1234, "HelpLabel", QStringLiteral("art. 21 ust. 1 pkt 148 ustawy")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(l1234, "SpeedButton5"));
        QHBoxLayout* r2 = NewRow(l1234);
        r2->addStretch(1);
        r2->addWidget(NewRectangleButton(l1234, "Rectangle1", "SpeedButton6", zwolnione, 0));
        l1234->layout()->addWidget(
            NewLabel(l1234, QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, "
                                           "pracy nakładczej, spółdzielczego stosunku pracy")));
    }
    QWidget* l22121 = NewBlock(main, "Layout22121");
    l22121->layout()->addWidget(NewLabel(
        l22121,
        QStringLiteral("Przychody, koszty uzyskania przychodów, dochody lub straty, a także kwoty należnych "
                       "zaliczek, w tym również zaliczek pobranych przez płatników - z wyjątkiem wyżej "
                       "wymienionych (podlegające opodatkowaniu)"),
        "Label31"));
    // The method of avoiding double taxation.
    QWidget* zagr = NewBlock(main, "lZagranica");
    {
        QHBoxLayout* r = NewRow(zagr);
        r->addWidget(NewLabel(zagr, QStringLiteral("Metoda unikania podwójnego opodatkowania ")));
        r->addStretch(1);
        r->addWidget(NewLink(zagr, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        r->addWidget(NewHelpButton(zagr, "HelpButton1"));
        QHBoxLayout* r2 = NewRow(zagr);
        r2->addWidget(NewCheckBox(zagr, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 3));
        r2->addWidget(NewCheckBox(zagr, "Progresja", QStringLiteral("Wyłączenia z progresją"), 4));
        r2->addStretch(1);
    }
    QWidget* zagr2 = NewBlock(main, "lZagranica2");
    {
        QHBoxLayout* r = NewRow(zagr2);
        r->addWidget(NewLabel(zagr2, QStringLiteral("Przychody zwolnione od podatku na podstawie")));
        r->addWidget(NewLink(zagr2, "Label33", QStringLiteral("art. 21 ust. 1 pkt 148 ustawy")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(zagr2, "SpeedButton3"));
        QHBoxLayout* r2 = NewRow(zagr2);
        r2->addStretch(1);
        r2->addWidget(NewRectangleButton(zagr2, "Rectangle2", "SpeedButton7", zwolnione, 0));
    }
    QWidget* zagr3 = NewBlock(main, "LZagranica3");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        static_cast<QVBoxLayout*>(zagr3->layout())->addLayout(g);
        g->addWidget(NewLabel(zagr3, QStringLiteral("Kraj")), 0, 0);
        g->addWidget(NewEdit(zagr3, "Kraj", 1), 0, 1);
        g->addWidget(NewLabel(zagr3, QStringLiteral("Kod kraju")), 1, 0);
        g->addWidget(NewEdit(zagr3, "KodKraju", 2), 1, 1);
        auto* podatek = new QHBoxLayout;
        podatek->addWidget(NewLabel(
            zagr3, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"), "Label12"));
        podatek->addWidget(NewLink(zagr3, "lInfo7", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
        g->addLayout(podatek, 2, 0);
        g->addWidget(NewEdit(zagr3, "Podatek", 5), 2, 1);
        g->setColumnStretch(0, 1);
    }
    // Revenue and costs, both variants.
    QWidget* polska = NewBlock(main, "lPolska");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        static_cast<QVBoxLayout*>(polska->layout())->addLayout(g);
        int at = 0;
        const auto amount = [&](QWidget* Caption, QWidget* More, QWidget* Edit, QWidget* After = nullptr) {
            auto* c = new QHBoxLayout;
            c->addWidget(Caption, 1);
            if (More) c->addWidget(More);
            g->addLayout(c, at, 0);
            g->addWidget(Edit, at, 1);
            if (After) g->addWidget(After, at, 2);
            ++at;
        };
        amount(NewLabel(polska, QStringLiteral("Przychód")),
               NewLink(polska, "Label35", QStringLiteral("więcej >")), NewEdit(polska, "Przychod", 6));
        {
            auto* c = new QWidget(polska);
            auto* v = new QVBoxLayout(c);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(0);
            v->addWidget(
                NewLabel(c, QStringLiteral("Przychód, do którego stosuje się 50% koszty uzyskania")));
            auto* l = new QHBoxLayout;
            QLabel* podstawie = NewLabel(c, QStringLiteral("przychodów na podstawie"));
            podstawie->setWordWrap(false);
            l->addWidget(podstawie);
            l->addWidget(NewLink(c, "LInfo3", QStringLiteral("art. 22 ust. 9 pkt 3 ustawy")));
            l->addStretch(1);
            v->addLayout(l);
            v->addWidget(NewLabel(c, QStringLiteral("z tytułu korzystania przez twórców z praw autorskich")));
            amount(c, nullptr, NewEdit(polska, "Przychod50Proc", 16));
        }
        auto* przewodnik = new TSpeedButton(polska);
        przewodnik->setObjectName(QStringLiteral("bPrzewodnik"));
        przewodnik->setText(QStringLiteral("Przewodnik"));
        przewodnik->setMinimumSize(przewodnik->fontMetrics().horizontalAdvance(przewodnik->text()) + 16, 22);
        amount(NewLabel(polska, QStringLiteral("Koszty uzyskania przychodu (ustawowe)")),
               NewLink(polska, "Label25", QStringLiteral("więcej >")), NewEdit(polska, "Koszty", 7),
               przewodnik);
        {
            auto* c = new QWidget(polska);
            auto* v = new QVBoxLayout(c);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(0);
            v->addWidget(NewLabel(c, QStringLiteral("Koszty uzyskania przychodu odliczane na podstawie")));
            auto* l = new QHBoxLayout;
            l->addWidget(NewLink(c, "Label4", QStringLiteral("(art. 22 ust. 9 pkt 3 ustawy)")));
            l->addStretch(1);
            v->addLayout(l);
            amount(c, nullptr, NewEdit(polska, "Koszty50Proc", 17));
        }
        const auto pair = [&](const QString& Caption, QWidget* A, QWidget* B) {
            auto* c = new QHBoxLayout;
            QLabel* l = NewLabel(polska, Caption);
            l->setWordWrap(false);
            l->setMinimumWidth(190);
            c->addWidget(l);
            c->addWidget(A);
            c->addWidget(B);
            c->addStretch(1);
            g->addLayout(c, at++, 0, 1, 3);
        };
        pair(QStringLiteral("Ilość stosunków pracy:"),
             NewCheckBox(polska, "IloscSPJeden", QStringLiteral("jeden"), 8),
             NewCheckBox(polska, "IloscSPWiele", QStringLiteral("wiele"), 9));
        pair(QStringLiteral("Dojazd z innej miejscowości:"),
             NewCheckBox(polska, "InfoDojazdZDojazdem", QStringLiteral("z dojazdem"), 10),
             NewCheckBox(polska, "InfoDojazdBezDojazdu", QStringLiteral("bez dojazdu"), 11));
        pair(QStringLiteral("Dodatek za rozłąkę:"),
             NewCheckBox(polska, "DodatekZaRozlakeByl", QStringLiteral("był wypłacany"), 12),
             NewCheckBox(polska, "DodatekZaRozlakeNieByl", QStringLiteral("nie był wypłacany"), 13));
        {
            auto* c = new QHBoxLayout;
            c->addStretch(1);
            c->addWidget(NewLink(polska, "LInfo4", QStringLiteral("więcej >")));
            g->addLayout(c, at++, 0, 1, 3);
        }
        amount(NewLabel(polska, QStringLiteral("Koszty imiennych biletów okresowych")),
               NewLink(polska, "LInfo2", QStringLiteral("więcej >")), NewEdit(polska, "KosztyBilety", 14),
               NewLink(polska, "Label26", QStringLiteral("więcej >")));
        amount(NewLabel(polska, QStringLiteral("Faktycznie poniesione koszty uzyskania przychodów")),
               NewLink(polska, "LInfo5", QStringLiteral("art. 22 ust. 9 pkt 3 ustawy")),
               NewEdit(polska, "KosztyFaktyczne", 15),
               NewLink(polska, "Label27", QStringLiteral("więcej >")));
        g->setColumnStretch(0, 1);
    }
    // The domestic results and the contributions.
    QWidget* polska2 = NewBlock(main, "LPolska2");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        static_cast<QVBoxLayout*>(polska2->layout())->addLayout(g);
        auto* rect3 = new QWidget(polska2);
        rect3->setObjectName(QStringLiteral("Rectangle3"));
        auto* r3 = new QHBoxLayout(rect3);
        r3->setContentsMargins(0, 0, 0, 0);
        FLabel10 = NewLabel(rect3, QStringLiteral("Dochód obliczony z Polski"), "Label10");
        r3->addWidget(FLabel10, 1, Qt::AlignBottom);
        g->addWidget(rect3, 0, 0);
        g->addWidget(NewEdit(polska2, "Dochod", 18), 0, 1, Qt::AlignBottom);
        g->addWidget(NewLabel(polska2, QStringLiteral("Strata")), 1, 0);
        g->addWidget(NewEdit(polska2, "Strata", 19), 1, 1);
        g->addWidget(
            NewLabel(polska2, QStringLiteral("Należna zaliczka,\r\nw tym zaliczka pobrana przez płatnika")),
            2, 0);
        g->addWidget(NewEdit(polska2, "Zaliczka", 20), 2, 1);
        g->addWidget(NewRectangleButton(polska2, "RectangleSkladki", "SpeedButton1",
                                        QStringLiteral("Składki\nZUS / KRUS"), 21),
                     0, 2, 3, 1, Qt::AlignTop);
        g->setColumnStretch(0, 1);
    }
    QWidget* zaliczki = NewBlock(main, "LZaliczkiButton");
    {
        QHBoxLayout* r = NewRow(zaliczki);
        r->addStretch(1);
        r->addWidget(NewRectangleButton(zaliczki, "RectangleZaliczki", "SpeedButton4",
                                        QStringLiteral("Zaliczki"), 22));
        r->addWidget(NewRectangleButton(zaliczki, "RectangleSkladki2", "SpeedButton2",
                                        QStringLiteral("Składki\nZUS / KRUS"), 23));
    }
    main->addStretch(1);

    connect(Control<QAbstractButton>(QStringLiteral("bPrzewodnik")), &QAbstractButton::clicked, this,
            [this] { bPrzewodnikClick(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton2")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] {
                ShowZaliczki({TZaliczkiSkalaShowModalType::StosunekPracy,
                              TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
            });
    for (const char* name : {"SpeedButton6", "SpeedButton7"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this, [this] {
            TAsystentItem* item = AsystentItem();
            if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
                a->ShowPrzychodZwolnionyOdPodatku(item, ItemKogo());
        });
}

std::vector<QWidget*> TAsystentStosunekPracyFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name : {"TopTextLayout", "Layout1234", "Layout22121", "lZagranica", "lZagranica2",
                             "LZagranica3", "lPolska", "LPolska2", "LZaliczkiButton"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

std::vector<QWidget*> TAsystentStosunekPracyFrame::ButtonRectangles() const {
    std::vector<QWidget*> list;
    for (const char* name :
         {"RectangleZaliczki", "RectangleSkladki", "RectangleSkladki2", "Rectangle1", "Rectangle2"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

void TAsystentStosunekPracyFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    const auto info = [this](const char* Name, const QString& Text) {
        if (auto* l = Control<OwnLabel>(QLatin1String(Name))) l->SetAdditionalInfoLink(Text);
    };
    info("LInfo2",
         QStringLiteral("Wydatki (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do "
                        "zakładu lub zakładów pracy środkami transportu autobusowego, kolejowego, "
                        "promowego lub komunikacji miejskiej"));
    const QString koszty = QStringLiteral(
        "Informacje dotyczące kosztów uzyskania przychodów łącznie z:\r\n- Polski\r\n- zagranicy, "
        "których nie dotyczy żadna metoda unikania podwójnego opodatkowania\r\n- zagranicy, których "
        "dotyczy <a href=\"art. 27 ust. 9 i 9a ustawy\">{7332CB54-977A-429C-AA01-CE33B9E84448}</a>");
    for (const char* name : {"Label25", "Label26", "Label27"})
        info(name, koszty);
    info("Label35", QStringLiteral("Przychód (pomniejszony o ewentualne <a "
                                   "href=\"diety\">{30B17F95-BE41-442D-88D5-6E74358A9045}</a>)"));
    for (const char* name : {"LInfo3", "Label4", "LInfo5"})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)),
                          QStringLiteral("{3FC2C828-0929-48D7-B5F3-1563CBF02A78}"));
    for (const char* name : {"HelpLabel", "Label33"})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)),
                          QStringLiteral("{9A90973F-FA2E-4CF3-BA9D-230886862A23}"));
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("lInfo7")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    for (const char* name : {"SpeedButton3", "SpeedButton5"}) {
        auto* b = Control<TSpeedButton>(QLatin1String(name));
        AddHelp(b, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
        if (b) b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    UpdateHeight();
}

void TAsystentStosunekPracyFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // The buttons after the answers and the bar's buttons, as the designed order has them.
    for (const char* name : {"SpeedButton1", "SpeedButton4", "SpeedButton2"})
        if (QWidget* b = Control(QLatin1String(name)); b && !b->isHidden()) ControlList().push_back(b);
}

void TAsystentStosunekPracyFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(AsystentItem());
    if (item) {
        const bool polska = item->Polska();
        if (!polska) {
            BindZagranica(*item);
            for (const char* name : {"Label25", "Label26", "Label27"})
                Control(QLatin1String(name))->hide();
        }
        Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Przychod50Proc")), item->FPrzychod50Proc, TStawka::Skala);
        Bind(Edit(QStringLiteral("Koszty")), item->FKoszty, TStawka::Skala);
        Control(QStringLiteral("bPrzewodnik"))->show();
        Bind(Edit(QStringLiteral("Koszty50Proc")), item->FKoszty50Proc, TStawka::Skala);
        Bind(CheckBox(QStringLiteral("IloscSPJeden")), item->FIloscSPJeden);
        Bind(CheckBox(QStringLiteral("IloscSPWiele")), item->FIloscSPWiele);
        Bind(CheckBox(QStringLiteral("InfoDojazdZDojazdem")), item->FInfoDojazdZDojazdem);
        Bind(CheckBox(QStringLiteral("InfoDojazdBezDojazdu")), item->FInfoDojazdBezDojazdu);
        Bind(CheckBox(QStringLiteral("DodatekZaRozlakeByl")), item->FDodatekZaRozlakeByl);
        Bind(CheckBox(QStringLiteral("DodatekZaRozlakeNieByl")), item->FDodatekZaRozlakeNieByl);
        Bind(Edit(QStringLiteral("KosztyBilety")), item->FKosztyBilety, TStawka::Skala);
        Bind(Edit(QStringLiteral("KosztyFaktyczne")), item->FKosztyFaktyczne, TStawka::Skala);
        if (polska) {
            Bind(Edit(QStringLiteral("Dochod")), item->FDochod, TStawka::Skala);
            Bind(Edit(QStringLiteral("Strata")), item->FStrata, TStawka::Skala);
            Bind(Edit(QStringLiteral("Zaliczka")), item->FZaliczka, TStawka::Skala);
        }
        SetVariant(polska);
    }
    // The tax paid abroad and the foreign exempt revenue only with the proportional deduction.
    const bool proporcja = CheckBox(QStringLiteral("Proporcja"))->isChecked();
    for (const char* name : {"Podatek", "lInfo7", "Label12", "Label35", "lZagranica2"})
        Control(QLatin1String(name))->setVisible(proporcja);
    SetIncomeLabel();
    UpdateHeight();
}

void TAsystentStosunekPracyFrame::SetVariant(bool Polska) {
    FIsZagranica = !Polska;
    for (const char* name : {"Layout1234", "Layout22121", "LPolska2"})
        Control(QLatin1String(name))->setVisible(Polska);
    for (const char* name : {"lZagranica", "lZagranica2", "LZagranica3", "Label12", "lInfo7", "Podatek",
                             "LZaliczkiButton", "Layout3", "Label35"})
        Control(QLatin1String(name))->setVisible(!Polska);
    Control(QStringLiteral("TopTextLayout"))->layout()->setContentsMargins(8, 3, Polska ? 10 : 35, 3);
    if (!LInfo4AddedHelpMenu) {
        LInfo4AddedHelpMenu = true;
        const QString app =
            Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString();
        if (auto* l = Control<OwnLabel>(QStringLiteral("LInfo4")))
            l->AddHelpMenu(uAsystentControls::htResourceHTML2, app, QStringLiteral("HelpHTML1_ZIP"),
                           QStringLiteral("HelpHTML1.html"));
    }
    FTopText->setText(QString::fromUtf8(Polska ? kTopPolska : kTopZagranica));
    QFont f = FTopText->font();
    f.setBold(!Polska);
    f.setUnderline(!Polska);
    FTopText->setFont(f);
}

void TAsystentStosunekPracyFrame::SetIncomeLabel() {
    // With the person's own foreign item the income the return shows includes the revenue from abroad.
    SetDochodLabel<TAsystentStosunekPracyCollection>(FLabel10, AsystentItem());
}

void TAsystentStosunekPracyFrame::bPrzewodnikClick() {
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(AsystentItem());
    uAsystent::TAsystent* a = item ? item->Asystent() : nullptr;
    if (!item || !a) return;
    a->KillFocusControl();
    {
        uAsystent::TAsystent::TLockUpdateControls lock(a);
        const TKogoDane kogo = item->NodeKogo();
        const Currency def = AmountOf(item->FKosztyBilety);
        const uAsystentKosztyPracyGuide::TKosztyPracyGuideResult r =
            uAsystentKosztyPracyGuide::RunKosztyPracyGuide(this, FIsZagranica,
                                                           kogo == kdPod   ? 0
                                                           : kogo == kdMal ? 1
                                                                           : -1,
                                                           def);
        if (r.Accepted) {
            // The exact amount, not a formatted text that the field would have to read back.
            if (r.KwotaBiletow.Raw != def.Raw && item->FKosztyBilety) {
                item->FKosztyBilety->SetSumator(QString());
                item->FKosztyBilety->SetAsVariant(QVariant::fromValue(r.KwotaBiletow));
            }
            if (r.ObliczonoKoszty) {
                if (item->FKoszty)
                    item->FKoszty->SetAsVariant(QVariant::fromValue(r.PrzyslugujacaKwotaKosztow));
                const auto set = [this](const char* Name, bool Value) {
                    CheckBox(QLatin1String(Name))->setChecked(Value);
                };
                if (r.JestDojazd) {
                    set("InfoDojazdZDojazdem", true);
                    set("InfoDojazdBezDojazdu", false);
                } else {
                    set("InfoDojazdZDojazdem", false);
                    set("InfoDojazdBezDojazdu", true);
                    set("DodatekZaRozlakeNieByl", true);
                    set("DodatekZaRozlakeByl", false);
                }
                set(r.JestWieleEtatow ? "IloscSPWiele" : "IloscSPJeden", true);
                set(r.JestWieleEtatow ? "IloscSPJeden" : "IloscSPWiele", false);
            }
        }
    }
    a->UpdateControls();
}

void RegisterStosunekPracyTopic() {
    RegisterPrzychodyCollection<TAsystentStosunekPracyCollection, IStosunekPracyCol>(
        QStringLiteral("TAsystentStosunekPracyCollection"));
}

} // namespace uAsystentStosunekPracyFrame
