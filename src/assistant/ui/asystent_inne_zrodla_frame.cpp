/*
 * Implements the topic for income from other sources, where one item class and one frame serve
 * both the domestic and the foreign case. The item decides by the node's Polska answer which
 * fields exist. The frame builds the controls for both cases in its constructor, gives them object
 * names and later finds them by those names. UpdateFrame binds the current item, and SetVariant
 * then shows the blocks that belong to its case. UpdateLayout refines this by the state of the
 * Proporcja box and has no effect until FAfterCreate is set.
 */
#include "assistant/ui/asystent_inne_zrodla_frame.h"

#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentInneZrodlaFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

namespace {

const char* const kNaleznosci = "Należności z tytułu praktyk absolwenckich lub staży uczniowskich";
// The heading of the taxable part comes in two wordings, and UpdateFrame picks one by the item's
// case. They are UTF-8 literals, so they have to go through QString::fromUtf8 before display.
const char* const kLabel3Polska =
    "Przychody i kwoty należnych zaliczek, w tym zaliczek pobranych przez płatników - z wyjątkiem wyżej "
    "wymienionych (podlegające opodatkowaniu)";
const char* const kLabel3Zagranica =
    "Przychody i kwoty należnych zaliczek, w tym zaliczek pobranych przez płatników - z wyjątkiem "
    "przychodów zwolnionych od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy";

// The width of the captions beside the amounts.
constexpr int kCaptionWidth = 222;

} // namespace

// ---------------------------------------------------------------- item and collection

void TAsystentInneZrodlaItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // With no node the fields added below stay unset, and Polska could not be asked.
    if (!FTopic) return;
    const bool polska = FTopic->GetPolska();
    FPrzychod = AddField(FTopic->GetPrzychod());
    FKoszty = AddField(FTopic->GetKoszty());
    // A foreign item's advance is an answer the engine keeps out of its text form.
    FZaliczka = AddField(FTopic->GetZaliczka());
    // These three exist only for a domestic item. For a foreign one they are explicitly null,
    // which is why UpdateFrame binds them in its domestic branch alone.
    FKwotyTylkoNa36 = polska ? AddField(FTopic->GetKwotyTylkoNa36()) : nullptr;
    FDochod = polska ? AddField(FTopic->GetDochod()) : nullptr;
    FStrata = polska ? AddField(FTopic->GetStrata()) : nullptr;
    FNaleznosciAbsolwent = AddField(FTopic->GetNaleznosciAbsolwent());
}

TAsystentFrameClass TAsystentInneZrodlaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentInneZrodlaFrame>();
}

// Depends on the person only: the domestic and the foreign collection of one person carry the same
// caption, and GUID is what tells them apart.
QString TAsystentInneZrodlaCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Inne źródła podatnika"), QStringLiteral("Inne źródła małżonka"));
}

// Two choices, domestic or foreign and taxpayer or spouse, give four distinct identifiers. For
// example, the spouse's foreign collection takes the second string of the last call.
QString TAsystentInneZrodlaCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("10EED515DA28484DB03D68B4E9B3FB6C"),
                       QStringLiteral("F874FD1A72184FFD803075EC7D6C334C"));
    return PerKogo(FKogo, QStringLiteral("8D4CC7D34BD9404A9FDDBD3DD5D78D7D"),
                   QStringLiteral("28273661BE2F4C558D26AEF355BBB60E"));
}

// ---------------------------------------------------------------- frame

TAsystentInneZrodlaFrame::TAsystentInneZrodlaFrame(QWidget* AOwner) : TAsystentPrzychodyFrame(AOwner) {
    // The controls are created here so that the later steps, AfterConstruction and UpdateFrame,
    // can look them up by name.
    BuildForm();
}

// Stacks seven blocks in the main layout and connects the three buttons at the end. The object
// names given here are the keys for every later Control, Edit and CheckBox lookup, so a renamed
// control must be renamed in those strings too; the compiler will not notice a mismatch.
void TAsystentInneZrodlaFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Captions in a column as wide as the income's, the edits beside them.
    const auto grid = [](QWidget* Block) {
        // Column 0 holds the caption and column 1 the edit. Column 2 stays empty and takes the
        // spare width, so the edits keep close to their captions when the frame grows.
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        g->setColumnMinimumWidth(0, kCaptionWidth);
        g->setColumnStretch(2, 1);
        // The cast is unchecked and relies on NewBlock giving its widget a vertical box layout.
        // Adding the grid there also hands its ownership to that layout.
        static_cast<QVBoxLayout*>(Block->layout())->addLayout(g);
        return g;
    };
    // Keeps a heading on one line next to the link that follows it. Like bold below, it returns
    // its label, so the calls can be nested around NewLabel.
    const auto oneLine = [](QLabel* L) {
        L->setWordWrap(false);
        return L;
    };
    const auto bold = [](QLabel* L) {
        // QWidget::font returns a constant reference, so the font is copied, changed and set
        // again.
        QFont f = L->font();
        f.setBold(true);
        L->setFont(f);
        return L;
    };
    const QString naleznosci = QString::fromUtf8(kNaleznosci);

    // The country, its code and the tax paid abroad.
    QWidget* zagr = NewBlock(main, "lZagranica");
    {
        QGridLayout* g = grid(zagr);
        g->addWidget(NewLabel(zagr, QStringLiteral("Kraj")), 0, 0);
        g->addWidget(NewEdit(zagr, "Kraj", 0), 0, 1);
        g->addWidget(NewLabel(zagr, QStringLiteral("Kod kraju")), 1, 0);
        g->addWidget(NewEdit(zagr, "KodKraju", 1), 1, 1);
        // The caption, link and edit of the foreign tax share one widget so that UpdateLayout can
        // hide them together.
        auto* podatek = new QWidget(zagr);
        podatek->setObjectName(QStringLiteral("lPodatek"));
        auto* p = new QGridLayout(podatek);
        p->setContentsMargins(0, 0, 0, 0);
        p->setHorizontalSpacing(8);
        p->setVerticalSpacing(0);
        // A nested grid does not share column widths with the grid around it, so the caption width
        // is repeated here to line this edit up with those above.
        p->setColumnMinimumWidth(0, kCaptionWidth);
        p->setColumnStretch(2, 1);
        p->addWidget(
            NewLabel(podatek, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w")),
            0, 0, 1, 3);
        p->addWidget(NewLink(podatek, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")), 1, 0);
        p->addWidget(NewEdit(podatek, "Podatek", 2), 1, 1);
        // Spans all three columns, since the nested widget brings its own caption and edit
        // columns.
        g->addWidget(podatek, 2, 0, 1, 3);
    }
    // The method of avoiding double taxation.
    QWidget* metoda = NewBlock(main, "LZagranica1");
    {
        QHBoxLayout* r = NewRow(metoda);
        r->addWidget(
            oneLine(bold(NewLabel(metoda, QStringLiteral("Metoda unikania podwójnego opodatkowania ")))));
        r->addStretch(1);
        r->addWidget(NewLink(metoda, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        r->addWidget(NewHelpButton(metoda, "HelpButton1"));
        QHBoxLayout* r2 = NewRow(metoda);
        r2->addWidget(NewCheckBox(metoda, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 3));
        r2->addWidget(NewCheckBox(metoda, "Progresja", QStringLiteral("Wyłączenia z progresją"), 4));
        r2->addStretch(1);
    }
    // The exempt revenue.
    QWidget* zwolnione = NewBlock(main, "LPolskaProporcja");
    {
        QHBoxLayout* r = NewRow(zwolnione);
        r->addWidget(
            oneLine(NewLabel(zwolnione, QStringLiteral("Przychody zwolnione od podatku na podstawie"))));
        r->addWidget(NewLink(zwolnione, "HelpLabel", QStringLiteral("art. 21 ust. 1 pkt 148 ustawy")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(zwolnione, "SpeedButton5"));
        zwolnione->layout()->addWidget(NewLabel(zwolnione, naleznosci));
        QHBoxLayout* r2 = NewRow(zwolnione);
        r2->addStretch(1);
        r2->addWidget(NewRectangleButton(
            zwolnione, "Rectangle1", "SpeedButton6",
            QStringLiteral("Przychody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy"), 0));
    }
    // The heading of the taxable part.
    QWidget* naglowek = NewBlock(main, "Label3Layout");
    // The domestic wording is only a starting value; UpdateFrame replaces it when it shows a
    // foreign item. The label is kept in a member for that purpose.
    FLabel3 = bold(NewLabel(naglowek, QString::fromUtf8(kLabel3Polska), "Label3"));
    naglowek->layout()->addWidget(FLabel3);
    // Revenue, costs and the internships.
    QWidget* layout6 = NewBlock(main, "Layout6");
    {
        QHBoxLayout* r = NewRow(layout6);
        r->addWidget(oneLine(bold(NewLabel(layout6, QStringLiteral("Inne źródła")))));
        r->addWidget(NewLink(layout6, "LInfo9", QStringLiteral("więcej >")));
        r->addStretch(1);
        r->addWidget(NewHelpButton(layout6, "HelpButton"), 0, Qt::AlignTop);
        QGridLayout* g = grid(layout6);
        g->addWidget(NewLabel(layout6, QStringLiteral("Przychód")), 0, 0);
        g->addWidget(NewEdit(layout6, "Przychod", 5), 0, 1);
        g->addWidget(NewLabel(layout6, QStringLiteral("Koszty uzyskania przychodu")), 1, 0);
        g->addWidget(NewEdit(layout6, "Koszty", 6), 1, 1);
        auto* n = new QHBoxLayout;
        n->addWidget(oneLine(bold(NewLabel(layout6, naleznosci))));
        n->addWidget(NewLink(layout6, "Label5", QStringLiteral("więcej >")));
        n->addStretch(1);
        // The heading with its link crosses all three columns, so its long text does not widen the
        // caption column.
        g->addLayout(n, 2, 0, 1, 3);
        g->addWidget(NewLabel(layout6, QStringLiteral("Przychód")), 3, 0);
        g->addWidget(NewEdit(layout6, "NaleznosciAbsolwent", 7), 3, 1);
    }
    // Income, loss and advance at home; the advances and the contributions.
    QWidget* layout4 = NewBlock(main, "Layout4");
    {
        QHBoxLayout* r = NewRow(layout4);
        r->setSpacing(10);
        auto* layout1 = new QWidget(layout4);
        layout1->setObjectName(QStringLiteral("Layout1"));
        // 222 for the captions plus 8 for the horizontal spacing plus 130 for the edits makes 360.
        // The 8 must match the spacing set below, and UpdateMinWidth counts this fixed width as
        // part of the frame's minimum.
        layout1->setFixedWidth(kCaptionWidth + 8 + 130);
        auto* g = new QGridLayout(layout1);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        auto* rect2 = new QWidget(layout1);
        rect2->setObjectName(QStringLiteral("Rectangle2"));
        auto* r2 = new QHBoxLayout(rect2);
        r2->setContentsMargins(0, 0, 0, 0);
        FLabel7 = NewLabel(rect2, QStringLiteral("Dochód obliczony z Polski"), "Label7");
        // Bottom alignment keeps the last line of this caption level with the edit beside it when
        // the text takes more than one line.
        FLabel7->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        r2->addWidget(FLabel7, 1, Qt::AlignBottom);
        g->addWidget(rect2, 0, 0);
        g->addWidget(NewEdit(layout1, "Dochod", 8), 0, 1, Qt::AlignBottom);
        g->addWidget(NewLabel(layout1, QStringLiteral("Strata")), 1, 0);
        g->addWidget(NewEdit(layout1, "Strata", 9), 1, 1);
        g->addWidget(
            NewLabel(layout1, QStringLiteral("Należna zaliczka, w tym\r\nzaliczka pobrana przez płatnika")),
            2, 0);
        g->addWidget(NewEdit(layout1, "Zaliczka", 10), 2, 1);
        g->setColumnMinimumWidth(0, kCaptionWidth);
        r->addWidget(layout1, 0, Qt::AlignTop);
        r->addStretch(1);
        // The button sits in its own widget so that SetVariant can remove it from the row for a
        // domestic item and UpdateMinWidth can measure it separately.
        auto* zaliczki = new QWidget(layout4);
        zaliczki->setObjectName(QStringLiteral("LZaliczki"));
        auto* z = new QHBoxLayout(zaliczki);
        z->setContentsMargins(0, 0, 0, 0);
        z->addWidget(NewRectangleButton(zaliczki, "RectangleZaliczki", "SpeedButton4",
                                        QStringLiteral("Zaliczki"), 12));
        r->addWidget(zaliczki, 0, Qt::AlignBottom);
        auto* layout2 = new QWidget(layout4);
        layout2->setObjectName(QStringLiteral("Layout2"));
        auto* s = new QHBoxLayout(layout2);
        s->setContentsMargins(0, 0, 0, 0);
        s->addWidget(NewSkladkiButton(layout2, "RectangleSkladki", "SpeedButton1", 13));
        r->addWidget(layout2, 0, Qt::AlignBottom);
    }
    // The switch for amounts that only the PIT-36 has.
    QWidget* bottom = NewBlock(main, "LPolskaBottom");
    {
        QHBoxLayout* r = NewRow(bottom);
        r->addWidget(
            NewCheckBox(bottom, "KwotyTylkoNa36",
                        QStringLiteral("Podano także kwoty trafiające TYLKO na PIT-36, tj. których nie "
                                       "wykazuje się na PIT-37"),
                        11));
        r->addWidget(NewLink(bottom, "LInfo10", QStringLiteral("więcej >")));
        r->addStretch(1);
    }
    // Takes up leftover height at the bottom, so the blocks stay together at the top.
    main->addStretch(1);

    // The lookups need the buttons to exist already, so the connections come after all blocks.
    // Passing this as the context object ends each connection when the frame is destroyed.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] {
                ShowZaliczki({TZaliczkiSkalaShowModalType::InneZrodla,
                              TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
            });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton6")), &QAbstractButton::clicked, this,
            [this] {
                // The item is read at the moment of the click, not when the form is built, so the
                // handler follows whatever item the frame shows then. With no item or no assistant
                // the click does nothing.
                TAsystentItem* item = AsystentItem();
                if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
                    a->ShowPrzychodZwolnionyOdPodatku(item, ItemKogo());
            });
}

// Names the seven blocks that BuildForm puts into the main layout, in the same order, whether or
// not they are hidden at the moment. A block added there needs its name here as well.
std::vector<QWidget*> TAsystentInneZrodlaFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name : {"lZagranica", "LZagranica1", "LPolskaProporcja", "Label3Layout", "Layout6",
                             "Layout4", "LPolskaBottom"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

// Returns the three rectangles that were created together with their buttons in BuildForm.
std::vector<QWidget*> TAsystentInneZrodlaFrame::ButtonRectangles() const {
    std::vector<QWidget*> list;
    for (const char* name : {"RectangleZaliczki", "RectangleSkladki", "Rectangle1"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

void TAsystentInneZrodlaFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    // The lookup may give null, so the help and the tooltip are attached only to a button that was
    // found.
    if (auto* b = Control<TSpeedButton>(QStringLiteral("SpeedButton5"))) {
        AddHelp(b, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("HelpLabel")),
                      QStringLiteral("{9A90973F-FA2E-4CF3-BA9D-230886862A23}"));

    // Starts the bullet lines with a no-break space, because rich text would collapse an ordinary
    // leading space.
    const QString item = QStringLiteral("\u00a0- ");
    // One entry is one line of the help text. The bullets belong to point 1, and points 2 to 5
    // stand alone; the order here is the order shown, as the entries are simply joined below.
    const QStringList lines{
        QStringLiteral("Inne źródła"),
        QStringLiteral("Wypełniają podatnicy, którzy:"),
        QStringLiteral("1) uzyskali przychody m.in. w postaci:"),
        item +
            QStringLiteral("należności z tytułu członkostwa w rolniczej spółdzielni produkcyjnej lub innej "
                           "spółdzielni zajmującej się produkcją rolną,"),
        item +
            QStringLiteral("zasiłków pieniężnych z ubezpieczenia społecznego, w tym wypłaconych przez zakład "
                           "pracy,"),
        item + QStringLiteral("należności za pracę przypadających tymczasowo aresztowanym oraz skazanym,"),
        item + QStringLiteral("świadczeń wypłaconych z Funduszów: Pracy oraz Gwarantowanych Świadczeń "
                              "Pracowniczych,"),
        item + QStringLiteral("stypendiów,"),
        item + QStringLiteral("świadczeń integracyjnych i motywacyjnej premii integracyjnej, przyznanych na "
                              "podstawie ustawy o zatrudnieniu socjalnym,"),
        item + QStringLiteral("należności wynikającej z umowy aktywizacyjnej,"),
        QStringLiteral(
            "2) są obowiązani wykazać kwoty uprzednio odliczone od dochodu z tytułu wydatków poniesionych na "
            "własne cele mieszkaniowe lub budownictwo wielorodzinne na wynajem, do których utracili prawo, "
            "np. "
            "w związku z otrzymaniem zwrotu uprzednio odliczonych wydatków lub zaistnienia zdarzeń "
            "dotyczących "
            "utraty prawa do ulgi z tytułu budownictwa wielorodzinnego na wynajem, o których mowa w art. 7 "
            "ust. "
            "14 ustawy z dnia 9 listopada 2000 r. o zmianie ustawy o podatku dochodowym od osób fizycznych "
            "oraz "
            "o zmianie niektórych innych ustaw (Dz. U. poz. 1104, z późn. zm.),"),
        QStringLiteral(
            "3) są obowiązani doliczyć do dochodu kwoty poprzednio odliczone od dochodu albo podstawy "
            "opodatkowania w związku z otrzymaniem w roku podatkowym zwrotu (w całości lub w części) "
            "odliczonych kwot (np. darowizny, składki na ubezpieczenia społeczne),"),
        QStringLiteral("4) uzyskali przychody ze źródeł, od których płatnik i podatnik nie miał obowiązku "
                       "odprowadzania zaliczek na podatek w ciągu roku,"),
        QStringLiteral(
            "5) opodatkowują przy zastosowaniu skali podatkowej przychody wymienione w <a href=\"art. "
            "29 ust. 1 ustawy\">{DA70A303-CCAE-4CA9-89C7-4D685EF171BF}</a>, a nie zostały one "
            "zakwalifikowane do źródeł wymienionych w innych modułach."),
    };
    // Attaches a help text to the link label of the given name. A name that matches no such label
    // is skipped silently, so a misspelling shows up only as a link without its text.
    const auto info = [this](const char* Name, const QString& Text) {
        if (auto* l = Control<OwnLabel>(QLatin1String(Name))) l->SetAdditionalInfoLink(Text);
    };
    info("LInfo9", lines.join(QStringLiteral("\r\n")));
    info("Label5",
         QStringLiteral(
             "Wypełniają podatnicy, którzy uzyskali przychody w postaci świadczeń pieniężnych "
             "wypłacanych z tytułu odbywania praktyk absolwenckich, o których mowa w ustawie z dnia 17 "
             "lipca 2009 r. o praktykach absolwenckich lub odbywania stażu uczniowskiego, o którym mowa "
             "w art. 121a ustawy z dnia 14 grudnia 2016 r. - Prawo oświatowe."));
    info("LInfo10",
         QStringLiteral("Podano także kwoty trafiające TYLKO na PIT-36, tj. których nie wykazuje się "
                        "na PIT-37, np. przychody ze źródeł, od których płatnik i podatnik nie miał "
                        "obowiązku odprowadzania zaliczek na podatek w ciągu roku."));
    CheckBox(QStringLiteral("KwotyTylkoNa36"))->SetAutoSize(true);
    // Calls made before FAfterCreate was set returned at once, so the visibility and height of the
    // blocks are worked out here, after the help and the check box size are in place.
    UpdateLayout();
}

void TAsystentInneZrodlaFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // Appended after the base entries, SpeedButton4 first. isVisibleTo asks whether the button
    // would show if the frame did, so the result is right even before the frame is on screen. For
    // a domestic item SetVariant has hidden LZaliczki, and SpeedButton4 is then left out.
    for (const char* name : {"SpeedButton4", "SpeedButton1"})
        if (QWidget* b = Control(QLatin1String(name)); b && b->isVisibleTo(this)) ControlList().push_back(b);
}

void TAsystentInneZrodlaFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    if (auto* item = dynamic_cast<TAsystentInneZrodlaItem*>(AsystentItem())) {
        // These four are bound in both cases. Zaliczka is included although SetVariant hides its
        // edit for a foreign item, since that item has the field too.
        Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Koszty")), item->FKoszty, TStawka::Skala);
        Bind(Edit(QStringLiteral("Zaliczka")), item->FZaliczka, TStawka::Skala);
        Bind(Edit(QStringLiteral("NaleznosciAbsolwent")), item->FNaleznosciAbsolwent, TStawka::Skala);
        const bool polska = item->Polska();
        if (polska) {
            // The item created these three fields only for the domestic case. For a foreign item
            // their controls are not bound here, and SetVariant hides the blocks that hold them.
            Bind(CheckBox(QStringLiteral("KwotyTylkoNa36")), item->FKwotyTylkoNa36);
            Bind(Edit(QStringLiteral("Dochod")), item->FDochod, TStawka::Skala);
            Bind(Edit(QStringLiteral("Strata")), item->FStrata, TStawka::Skala);
            FLabel3->setText(QString::fromUtf8(kLabel3Polska));
        } else {
            BindZagranica(*item);
            FLabel3->setText(QString::fromUtf8(kLabel3Zagranica));
        }
        // Comes after the binding because it ends in UpdateLayout, which reads the state of the
        // Proporcja box.
        SetVariant(polska);
    }
    // Has to follow SetVariant, since it counts only the parts that are not hidden. This and the
    // label below are also updated when the cast gave no item of this class.
    UpdateMinWidth();
    SetIncomeLabel();
}

// Sets the visibility that depends on the case alone. Polska is stored first because UpdateLayout,
// called at the end, decides by the member and not by the argument.
void TAsystentInneZrodlaFrame::SetVariant(bool Polska) {
    FPolska = Polska;
    for (const char* name : {"LZagranica1", "lZagranica", "LZaliczki", "RectangleZaliczki", "HelpButton"})
        Control(QLatin1String(name))->setVisible(!Polska);
    for (const char* name : {"Layout1", "Zaliczka", "LPolskaBottom"})
        Control(QLatin1String(name))->setVisible(Polska);
    UpdateLayout();
}

void TAsystentInneZrodlaFrame::UpdateLayout() {
    // Resize events also lead here and can arrive while the frame is still being set up; they are
    // ignored until that is finished.
    if (!FAfterCreate) return;
    // The tax paid abroad is asked only under the proportional deduction; a domestic item always states its
    // exempt revenue.
    const bool proporcja = CheckBox(QStringLiteral("Proporcja"))->isChecked();
    // A foreign item with Proporcja unchecked hides both this part and the exempt revenue;
    // checked, it shows both. A domestic item shows the exempt revenue regardless, and lPodatek
    // stays out of sight there because the lZagranica block around it is hidden.
    Control(QStringLiteral("lPodatek"))->setVisible(proporcja);
    Control(QStringLiteral("LPolskaProporcja"))->setVisible(proporcja || FPolska);
    // Must come after the visibility changes, so that the height reflects the blocks now shown.
    UpdateHeight();
}

// Adds up the parts of the Layout4 row that are in use. A domestic item counts Layout1 with its
// 360 and the contributions button plus 10: if that button asked for 100, the result would be 470.
// A foreign item counts the LZaliczki hint in place of the 360.
void TAsystentInneZrodlaFrame::UpdateMinWidth() {
    int w = 0;
    // isHidden looks at the widget's own flag and not at its parents, so the sum also works before
    // the frame is shown. Layout1 has a fixed width, while the buttons are measured by their size
    // hints.
    if (QWidget* l = Control(QStringLiteral("Layout1")); !l->isHidden()) w += l->width();
    if (QWidget* l = Control(QStringLiteral("LZaliczki")); !l->isHidden()) w += l->sizeHint().width();
    if (QWidget* r = Control(QStringLiteral("RectangleSkladki")); !r->isHidden())
        w += r->sizeHint().width() + 10;
    SetMinWidth(w);
}

void TAsystentInneZrodlaFrame::SetIncomeLabel() {
    // With the person's own foreign item the income the return shows includes the revenue from abroad.
    SetDochodLabel<TAsystentInneZrodlaCollection>(FLabel7, AsystentItem());
}

void TAsystentInneZrodlaFrame::resizeEvent(QResizeEvent* Event) {
    // The layout is worked out again after the base handler because a new width can change how the
    // captions wrap and so how high the blocks are.
    TAsystentPrzychodyFrame::resizeEvent(Event);
    UpdateLayout();
}

// A single registration serves domestic and foreign collections of both persons, since the class
// tells them apart by FPolska and FKogo.
void RegisterInneZrodlaTopic() {
    RegisterPrzychodyCollection<TAsystentInneZrodlaCollection, IInneZrodlaCol>(
        QStringLiteral("TAsystentInneZrodlaCollection"));
}

} // namespace uAsystentInneZrodlaFrame
