/*
 * Puts one employment revenue item, domestic or foreign, on a form and keeps the two in step. The
 * item wraps the values of its topic in fields, and the frame builds a single form that holds the
 * controls of both variants, found later by object name. Each update binds the item's fields to
 * the edits and check boxes, then shows the blocks of the variant and hides the others. The form
 * has to be built before help is attached or fields are bound, because both look controls up by
 * name. The costs guide writes its results back to the same item.
 */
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
using uAsystentFormRows::NewCaption;
using uAsystentFormRows::NewGrid;
using uAsystentFormRows::TFormRow;
using uAsystentFormRows::TFormRowBuilder;
using uAsystentFormRows::TRowLook;

namespace {

// Text of both exempt revenue buttons, the domestic SpeedButton6 and the foreign SpeedButton7.
const char* const kZwolnione = "Przychody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy";
// Heading of the domestic variant. The Polish letters are UTF-8 in a narrow literal, so both
// headings go through QString::fromUtf8 before they reach the label.
const char* const kTopPolska =
    "Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek pracy";
const char* const kTopZagranica = "Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek "
                                  "pracy - z wyjątkiem przychodów "
                                  "zwolnionych od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy";

// A null field and a value that does not convert both read as a default Currency, so the caller
// gets an amount to compare in either case.
Currency AmountOf(TAsystentField* Field) {
    return Field ? TPFKwotowe::VariantToCurrency(Field->AsVariant()).value_or(Currency()) : Currency();
}

// The tables of the frame's rows, with the row kinds' names at hand.
namespace rows {

using enum uAsystentFormRows::TRowKind;

// Only opens the heading block; BuildForm fills it by hand, as the label in it changes with the
// variant.
const TFormRow kTop[] = {{.Kind = Block, .Key = "TopTextLayout"}};

// A Block entry opens a block and the entries after it fill that block until the next one.
// Domestic blocks (Layout1234, Layout22121) and foreign ones (lZagranica, lZagranica2,
// LZagranica3) stand side by side here, and SetVariant decides which are seen. The keys become the
// names that Control looks up, so a renamed key has to be changed in the lookups too. The
// initializers of an entry must keep the order in which TFormRow declares its members.
const TFormRow kZwolnioneIZagranica[] = {
    {.Kind = Block, .Key = "Layout1234"},
    {.Kind = Line,
     .Text = "Przychody zwolnione od podatku na podstawie",
     .Link = "HelpLabel",
     .LinkText = "art. 21 ust. 1 pkt 148 ustawy",
     .Help = "SpeedButton5"},
    {.Kind = Buttons, .Text = kZwolnione, .Key = "SpeedButton6", .Tag = 0, .Link = "Rectangle1"},
    {.Kind = Text,
     .Text =
         "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy"},
    {.Kind = Block, .Key = "Layout22121"},
    {.Kind = Text,
     .Text =
         "Przychody, koszty uzyskania przychodów, dochody lub straty, a także kwoty należnych zaliczek, w "
         "tym również zaliczek pobranych przez płatników - z wyjątkiem wyżej wymienionych (podlegające "
         "opodatkowaniu)",
     .Key = "Label31"},
    {.Kind = Block, .Key = "lZagranica"},
    {.Kind = Line,
     .Text = "Metoda unikania podwójnego opodatkowania ",
     .More = "LabelUnikaniePomoc",
     .MoreText = "Pomoc w wyborze >",
     .Help = "HelpButton1"},
    {.Kind = Checks,
     .Text = "Odliczenia proporcjonalnego",
     .Key = "Proporcja",
     .Tag = 3,
     .Key2 = "Progresja",
     .Tag2 = 4,
     .Text2 = "Wyłączenia z progresją"},
    {.Kind = Block, .Key = "lZagranica2"},
    {.Kind = Line,
     .Text = "Przychody zwolnione od podatku na podstawie",
     .Link = "Label33",
     .LinkText = "art. 21 ust. 1 pkt 148 ustawy",
     .Help = "SpeedButton3"},
    {.Kind = Buttons, .Text = kZwolnione, .Key = "SpeedButton7", .Tag = 0, .Link = "Rectangle2"},
    {.Kind = Block, .Key = "LZagranica3"},
    {.Kind = Amount, .Text = "Kraj", .Key = "Kraj", .Tag = 1},
    {.Kind = Amount, .Text = "Kod kraju", .Key = "KodKraju", .Tag = 2},
    {.Kind = Amount,
     .Text = "Podatek zapłacony za granicą od dochodów, o których mowa w",
     .Key = "Podatek",
     .Tag = 5,
     .Link = "lInfo7",
     .LinkText = "art. 27 ust. 9 i 9a ustawy",
     .Key2 = "Label12"},
};

// Rows 1 and 3 get their captions from the frame.
const TFormRow kPolska[] = {
    {.Kind = Block, .Key = "lPolska"},
    {.Kind = Amount, .Text = "Przychód", .Key = "Przychod", .Tag = 6, .More = "Label35"},
    {.Kind = Amount, .Key = "Przychod50Proc", .Tag = 16},
    {.Kind = Amount,
     .Text = "Koszty uzyskania przychodu (ustawowe)",
     .Key = "Koszty",
     .Tag = 7,
     .More = "Label25"},
    {.Kind = Amount, .Key = "Koszty50Proc", .Tag = 17},
    {.Kind = Choice,
     .Text = "jeden",
     .Key = "IloscSPJeden",
     .Tag = 8,
     .Key2 = "IloscSPWiele",
     .Tag2 = 9,
     .Text2 = "wiele",
     .Caption = "Ilość stosunków pracy:"},
    {.Kind = Choice,
     .Text = "z dojazdem",
     .Key = "InfoDojazdZDojazdem",
     .Tag = 10,
     .Key2 = "InfoDojazdBezDojazdu",
     .Tag2 = 11,
     .Text2 = "bez dojazdu",
     .Caption = "Dojazd z innej miejscowości:"},
    {.Kind = Choice,
     .Text = "był wypłacany",
     .Key = "DodatekZaRozlakeByl",
     .Tag = 12,
     .Key2 = "DodatekZaRozlakeNieByl",
     .Tag2 = 13,
     .Text2 = "nie był wypłacany",
     .Caption = "Dodatek za rozłąkę:"},
    {.Kind = GridMore, .More = "LInfo4"},
    {.Kind = Amount,
     .Text = "Koszty imiennych biletów okresowych",
     .Key = "KosztyBilety",
     .Tag = 14,
     .More = "LInfo2",
     .After = "Label26"},
    {.Kind = Amount,
     .Text = "Faktycznie poniesione koszty uzyskania przychodów",
     .Key = "KosztyFaktyczne",
     .Tag = 15,
     .More = "LInfo5",
     .MoreText = "art. 22 ust. 9 pkt 3 ustawy",
     .After = "Label27"},
};

// Opens the block of the domestic results without rows; BuildForm lays out its grid, where one
// button spans three rows.
const TFormRow kWyniki[] = {{.Kind = Block, .Key = "LPolska2"}};

// The buttons of the foreign variant. The domestic one has its own contributions button,
// SpeedButton1, inside LPolska2, which is hidden when this block is shown.
const TFormRow kPrzyciski[] = {
    {.Kind = Block, .Key = "LZaliczkiButton"},
    {.Kind = Buttons,
     .Text = "Zaliczki",
     .Key = "SpeedButton4",
     .Tag = 22,
     .Link = "RectangleZaliczki",
     .More = "RectangleSkladki2",
     .Key2 = "SpeedButton2",
     .Tag2 = 23,
     .Text2 = "Składki\nZUS / KRUS"},
};

} // namespace rows

} // namespace

// ---------------------------------------------------------------- item and collection

void TAsystentStosunekPracyItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // Without a topic the pointers below stay null, which is why the guide's handler tests the
    // cost fields before it writes to them.
    if (!FTopic) return;
    // The order of these calls matches the Tag numbers on the form: FPrzychod has 6,
    // FKosztyFaktyczne 15 and FZaliczka 20. The two 50% fields therefore come after the actual
    // costs, with 16 and 17, although the form shows them in the second and fourth grid row.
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

// Pairs the item with the frame whose UpdateFrame casts back to this item type.
TAsystentFrameClass TAsystentStosunekPracyItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentStosunekPracyFrame>();
}

// The caption tells the taxpayer from the spouse but not the domestic collection from the foreign
// one; GUID and MenuID make that difference.
QString TAsystentStosunekPracyCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Stosunek pracy podatnika"),
                   QStringLiteral("Stosunek pracy małżonka"));
}

// Gives four distinct identifiers: FPolska picks the pair and PerKogo picks the person's one
// within it. A foreign collection of the spouse, for example, gets the last of the four.
QString TAsystentStosunekPracyCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("DF7DC7D5A4D94DE1A7594D99A1FD310A"),
                       QStringLiteral("3D2FA67665214F98ADB8731E3330F73E"));
    return PerKogo(FKogo, QStringLiteral("1B9688AC2C1F479AA334C046CB11179F"),
                   QStringLiteral("57C878460F974393AA32A12BDB17B6B4"));
}

// ---------------------------------------------------------------- frame

TAsystentStosunekPracyFrame::TAsystentStosunekPracyFrame(QWidget* AOwner) : TAsystentPrzychodyFrame(AOwner) {
    // Creates all the controls at once, so AfterConstruction and UpdateFrame can find them by
    // name.
    BuildForm();
}

// Stacks the blocks from top to bottom in one column, partly from the row tables and partly by
// hand. A table is built first, then Current() gives the block it opened last, and the code adds
// what the table can't express. Signals are connected at the end, when the buttons they look up
// exist.
void TAsystentStosunekPracyFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The local builder and the namespace share the name rows. That works because a name in front
    // of :: is looked up among namespaces and types only, so rows::kTop still means the table.
    TFormRowBuilder rows([main](const char* Name) { return NewBlock(main, Name); }, {});

    // The heading and the foreign help.
    rows.Build(rows::kTop);
    {
        QWidget* top = rows.Current();
        QHBoxLayout* r = NewRow(top);
        // Starts with the domestic heading; SetVariant replaces the text and the font when an item
        // is shown.
        FTopText = NewLabel(top, QString::fromUtf8(kTopPolska), "TopText");
        r->addWidget(FTopText, 1);
        // The help button sits in a widget of its own so that SetVariant can hide it for the
        // domestic variant by the name Layout3.
        auto* layout3 = new QWidget(top);
        layout3->setObjectName(QStringLiteral("Layout3"));
        auto* l3 = new QHBoxLayout(layout3);
        l3->setContentsMargins(0, 0, 0, 0);
        l3->addWidget(NewHelpButton(layout3, "HelpButton"));
        r->addWidget(layout3, 0, Qt::AlignTop);
    }
    // The exempt revenue, the method of avoiding double taxation and the foreign amounts.
    rows.Build(rows::kZwolnioneIZagranica);

    // Revenue and costs, both variants: the captions with a link inside go into the grid's rows.
    TRowLook polska;
    // This look applies to the revenue and costs only, hence a second builder. It adds its blocks
    // to the same main layout, so they still land between those of the first builder.
    polska.ChoiceCaptionWidth = 190;
    TFormRowBuilder koszty([main](const char* Name) { return NewBlock(main, Name); }, polska);
    koszty.Build(rows::kPolska);
    {
        QWidget* block = koszty.Current();
        QGridLayout* g = koszty.Grid();
        // Puts a hand-made caption in column 0 of a grid row whose table entry has no text. Rows
        // count from 0 after the Block entry: Przychod is 0, Przychod50Proc 1, Koszty 2 and
        // Koszty50Proc 3. A row inserted above them in kPolska shifts the numbers used here.
        const auto caption = [g](QWidget* Caption, int Row) {
            auto* c = new QHBoxLayout;
            c->addWidget(Caption, 1);
            g->addLayout(c, Row, 0);
        };
        // Three lines stacked without gaps read as one caption. The middle line is split into
        // plain text and a link, and the stretch after them keeps both at the left.
        auto* c = new QWidget(block);
        auto* v = new QVBoxLayout(c);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(NewLabel(c, QStringLiteral("Przychód, do którego stosuje się 50% koszty uzyskania")));
        auto* l = new QHBoxLayout;
        l->addWidget(NewCaption(c, QStringLiteral("przychodów na podstawie")));
        l->addWidget(NewLink(c, "LInfo3", QStringLiteral("art. 22 ust. 9 pkt 3 ustawy")));
        l->addStretch(1);
        v->addLayout(l);
        v->addWidget(NewLabel(c, QStringLiteral("z tytułu korzystania przez twórców z praw autorskich")));
        caption(c, 1);
        auto* przewodnik = new TSpeedButton(block);
        przewodnik->setObjectName(QStringLiteral("bPrzewodnik"));
        przewodnik->setText(QStringLiteral("Przewodnik"));
        // The minimum width follows the font: a text 60 pixels wide gives at least 76.
        przewodnik->setMinimumSize(przewodnik->fontMetrics().horizontalAdvance(przewodnik->text()) + 16, 22);
        // Row 2 is the one of the statutory costs, the amount that the guide calculates.
        g->addWidget(przewodnik, 2, 2);
        // The same two variables now serve the caption of row 3, which has its link on a line of
        // its own.
        c = new QWidget(block);
        v = new QVBoxLayout(c);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(NewLabel(c, QStringLiteral("Koszty uzyskania przychodu odliczane na podstawie")));
        l = new QHBoxLayout;
        l->addWidget(NewLink(c, "Label4", QStringLiteral("(art. 22 ust. 9 pkt 3 ustawy)")));
        l->addStretch(1);
        v->addLayout(l);
        caption(c, 3);
    }
    // The domestic results and the contributions.
    rows.Build(rows::kWyniki);
    {
        QWidget* polska2 = rows.Current();
        auto* g = NewGrid(polska2, 8, 3);
        // Rectangle3 only wraps the income label and holds no button, so ButtonRectangles leaves
        // it out.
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
        // Starts in row 0 of column 2 and spans three rows, so the button stands beside income,
        // loss and advance together.
        g->addWidget(NewRectangleButton(polska2, "RectangleSkladki", "SpeedButton1",
                                        QStringLiteral("Składki\nZUS / KRUS"), 21),
                     0, 2, 3, 1, Qt::AlignTop);
        // Spare width goes to the captions, not to the edits or the button.
        g->setColumnStretch(0, 1);
    }
    rows.Build(rows::kPrzyciski);
    // Takes up the free height below the last block, so the blocks stay together at the top.
    main->addStretch(1);

    // Passing the frame as context ends the connection when the frame is destroyed, so the
    // captured pointer isn't used after that.
    connect(Control<QAbstractButton>(QStringLiteral("bPrzewodnik")), &QAbstractButton::clicked, this,
            [this] { bPrzewodnikClick(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    // Opens the same contributions as SpeedButton1; this button belongs to the foreign block and
    // the other to the domestic one.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton2")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] {
                ShowZaliczki({TZaliczkiSkalaShowModalType::StosunekPracy,
                              TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
            });
    for (const char* name : {"SpeedButton6", "SpeedButton7"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this, [this] {
            // The item is asked for at the click, not when the form is built, so the handler works
            // on the item the frame has at that moment. Without an item or its assistant the click
            // does nothing.
            TAsystentItem* item = AsystentItem();
            if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
                a->ShowPrzychodZwolnionyOdPodatku(item, ItemKogo());
        });
}

// Names the nine Block keys of the tables in the order they appear on the form. The spelling
// follows the tables exactly, including the mixed first letter of lZagranica2 and LZagranica3.
std::vector<QWidget*> TAsystentStosunekPracyFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name : {"TopTextLayout", "Layout1234", "Layout22121", "lZagranica", "lZagranica2",
                             "LZagranica3", "lPolska", "LPolska2", "LZaliczkiButton"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

// Covers the rectangles around buttons from both sources: four come from the row tables, and
// RectangleSkladki is made by hand in the results grid.
std::vector<QWidget*> TAsystentStosunekPracyFrame::ButtonRectangles() const {
    std::vector<QWidget*> list;
    for (const char* name :
         {"RectangleZaliczki", "RectangleSkladki", "RectangleSkladki2", "Rectangle1", "Rectangle2"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

// Attaches explanations, legal bases and help to controls that already exist. Everything here is
// set once for both variants, except the menu of LInfo4, which SetVariant adds on its first run.
void TAsystentStosunekPracyFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    // Skips a name that gives no label, so a missing one doesn't stop the rest of the setup.
    const auto info = [this](const char* Name, const QString& Text) {
        if (auto* l = Control<OwnLabel>(QLatin1String(Name))) l->SetAdditionalInfoLink(Text);
    };
    info("LInfo2",
         QStringLiteral("Wydatki (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do "
                        "zakładu lub zakładów pracy środkami transportu autobusowego, kolejowego, "
                        "promowego lub komunikacji miejskiej"));
    // One text serves the labels beside the statutory costs, the season tickets and the actual
    // costs. It explains how domestic and foreign costs add up, and UpdateFrame hides these labels
    // for a foreign item.
    const QString koszty = QStringLiteral(
        "Informacje dotyczące kosztów uzyskania przychodów łącznie z:\r\n- Polski\r\n- zagranicy, "
        "których nie dotyczy żadna metoda unikania podwójnego opodatkowania\r\n- zagranicy, których "
        "dotyczy <a href=\"art. 27 ust. 9 i 9a ustawy\">{7332CB54-977A-429C-AA01-CE33B9E84448}</a>");
    for (const char* name : {"Label25", "Label26", "Label27"})
        info(name, koszty);
    info("Label35", QStringLiteral("Przychód (pomniejszony o ewentualne <a "
                                   "href=\"diety\">{30B17F95-BE41-442D-88D5-6E74358A9045}</a>)"));
    // These three links cite the same provision on the 50% costs, so they share one legal basis.
    for (const char* name : {"LInfo3", "Label4", "LInfo5"})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)),
                          QStringLiteral("{3FC2C828-0929-48D7-B5F3-1563CBF02A78}"));
    // The domestic and the foreign link to the exemption, again with one shared legal basis.
    for (const char* name : {"HelpLabel", "Label33"})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)),
                          QStringLiteral("{9A90973F-FA2E-4CF3-BA9D-230886862A23}"));
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("lInfo7")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    // SpeedButton5 stands in the domestic exempt revenue line and SpeedButton3 in the foreign one;
    // both lead to the same help entry.
    for (const char* name : {"SpeedButton3", "SpeedButton5"}) {
        auto* b = Control<TSpeedButton>(QLatin1String(name));
        AddHelp(b, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
        if (b) b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    UpdateHeight();
}

// The three buttons go in by their Tag order, 21, 22 and 23, which is why SpeedButton4 comes
// before SpeedButton2.
void TAsystentStosunekPracyFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // The buttons after the answers and the bar's buttons, as the designed order has them.
    for (const char* name : {"SpeedButton1", "SpeedButton4", "SpeedButton2"})
        if (QWidget* b = Control(QLatin1String(name)); b && !b->isHidden()) ControlList().push_back(b);
}

// Binds first, then sets visibility, then the height. The proportional deduction box is read only
// after the foreign fields are bound, and the height is computed last because the steps before it
// show and hide whole blocks.
void TAsystentStosunekPracyFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(AsystentItem());
    if (item) {
        const bool polska = item->Polska();
        // Country, method and foreign tax exist only for a foreign item, and the base class binds
        // them.
        if (!polska) {
            BindZagranica(*item);
            for (const char* name : {"Label25", "Label26", "Label27"})
                Control(QLatin1String(name))->hide();
        }
        // The rows from here to the actual costs are common to both variants, so they are bound
        // whatever the item is.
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
        // Income, loss and advance stand in LPolska2, which a foreign item doesn't show, so its
        // edits are bound for a domestic item only.
        if (polska) {
            Bind(Edit(QStringLiteral("Dochod")), item->FDochod, TStawka::Skala);
            Bind(Edit(QStringLiteral("Strata")), item->FStrata, TStawka::Skala);
            Bind(Edit(QStringLiteral("Zaliczka")), item->FZaliczka, TStawka::Skala);
        }
        // Has to run before the visibility loop below. For a foreign item it shows all five of the
        // controls listed there, and the loop then hides them again unless the proportional
        // deduction is checked. With the exemption with progression chosen, for example,
        // lZagranica2 is shown here and hidden a moment later.
        SetVariant(polska);
    }
    // The tax paid abroad and the foreign exempt revenue only with the proportional deduction.
    const bool proporcja = CheckBox(QStringLiteral("Proporcja"))->isChecked();
    for (const char* name : {"Podatek", "lInfo7", "Label12", "Label35", "lZagranica2"})
        Control(QLatin1String(name))->setVisible(proporcja);
    SetIncomeLabel();
    UpdateHeight();
}

// Switches the one form between its variants by block visibility, heading and margin. It runs at
// every update with an item, so apart from the help menu each step sets a full state and can be
// repeated.
void TAsystentStosunekPracyFrame::SetVariant(bool Polska) {
    // Kept for the guide, which is told whether the costs concern foreign work.
    FIsZagranica = !Polska;
    for (const char* name : {"Layout1234", "Layout22121", "LPolska2"})
        Control(QLatin1String(name))->setVisible(Polska);
    for (const char* name : {"lZagranica", "lZagranica2", "LZagranica3", "Label12", "lInfo7", "Podatek",
                             "LZaliczkiButton", "Layout3", "Label35"})
        Control(QLatin1String(name))->setVisible(!Polska);
    // Only the right margin varies, 10 for the domestic heading and 35 for the foreign one; left
    // stays 8, top and bottom 3.
    Control(QStringLiteral("TopTextLayout"))->layout()->setContentsMargins(8, 3, Polska ? 10 : 35, 3);
    // The flag lets the menu be added once per frame; without it each update would call
    // AddHelpMenu again.
    if (!LInfo4AddedHelpMenu) {
        LInfo4AddedHelpMenu = true;
        // The application name is empty when the core or its settings module isn't there.
        const QString app =
            Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString();
        if (auto* l = Control<OwnLabel>(QStringLiteral("LInfo4")))
            l->AddHelpMenu(uAsystentControls::htResourceHTML2, app, QStringLiteral("HelpHTML1_ZIP"),
                           QStringLiteral("HelpHTML1.html"));
    }
    FTopText->setText(QString::fromUtf8(Polska ? kTopPolska : kTopZagranica));
    // font() returns a copy, so the changes take effect only with setFont. Both attributes are set
    // in either variant, which also clears them when the frame goes back to a domestic item.
    QFont f = FTopText->font();
    f.setBold(!Polska);
    f.setUnderline(!Polska);
    FTopText->setFont(f);
}

void TAsystentStosunekPracyFrame::SetIncomeLabel() {
    // With the person's own foreign item the income the return shows includes the revenue from abroad.
    SetDochodLabel<TAsystentStosunekPracyCollection>(FLabel10, AsystentItem());
}

// Runs the guide with the season ticket amount as its starting value and copies an accepted result
// to the item. Amounts go straight to the fields, while the yes or no answers go through the check
// boxes.
void TAsystentStosunekPracyFrame::bPrzewodnikClick() {
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(AsystentItem());
    uAsystent::TAsystent* a = item ? item->Asystent() : nullptr;
    if (!item || !a) return;
    // Comes before the ticket amount is read and before the lock is taken.
    a->KillFocusControl();
    {
        // The lock spans the guide and all the writes. The inner braces release it before
        // UpdateControls at the end, so the controls are refreshed once, with the complete result.
        uAsystent::TAsystent::TLockUpdateControls lock(a);
        const TKogoDane kogo = item->NodeKogo();
        // Serves twice: as the guide's initial amount and as the value the result is compared
        // with.
        const Currency def = AmountOf(item->FKosztyBilety);
        const uAsystentKosztyPracyGuide::TKosztyPracyGuideResult r =
            uAsystentKosztyPracyGuide::RunKosztyPracyGuide(this, FIsZagranica,
                                                           kogo == kdPod   ? 0
                                                           : kogo == kdMal ? 1
                                                                           : -1,
                                                           def);
        // A guide that wasn't accepted changes no field and no box; the controls are still
        // refreshed below.
        if (r.Accepted) {
            // The exact amount, not a formatted text that the field would have to read back.
            if (r.KwotaBiletow.Raw != def.Raw && item->FKosztyBilety) {
                // The sumator is cleared only when the amount differs. If the guide started with
                // 100 and returns 100, the field is left alone; if it returns 120, the sumator is
                // emptied and 120 stored.
                item->FKosztyBilety->SetSumator(QString());
                item->FKosztyBilety->SetAsVariant(QVariant::fromValue(r.KwotaBiletow));
            }
            // The ticket amount above is taken over even when no costs were calculated; in that
            // case the costs and the check boxes keep their values.
            if (r.ObliczonoKoszty) {
                if (item->FKoszty)
                    item->FKoszty->SetAsVariant(QVariant::fromValue(r.PrzyslugujacaKwotaKosztow));
                const auto set = [this](const char* Name, bool Value) {
                    CheckBox(QLatin1String(Name))->setChecked(Value);
                };
                // With commuting, the answer on the separation allowance is left as it was.
                // Without it, the allowance is marked as not paid. No commuting and several
                // employments, for example, end with InfoDojazdBezDojazdu, DodatekZaRozlakeNieByl
                // and IloscSPWiele checked and their counterparts cleared.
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
    // Reached on acceptance and refusal alike, after the lock has gone out of scope.
    a->UpdateControls();
}

// Ties the collection class to the IStosunekPracyCol interface under the name of the class.
void RegisterStosunekPracyTopic() {
    RegisterPrzychodyCollection<TAsystentStosunekPracyCollection, IStosunekPracyCol>(
        QStringLiteral("TAsystentStosunekPracyCollection"));
}

} // namespace uAsystentStosunekPracyFrame
