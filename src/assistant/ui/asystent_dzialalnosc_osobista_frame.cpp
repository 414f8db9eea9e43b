/*
 * Edits the revenue, costs, income and loss of activity performed personally, for a domestic or a
 * foreign item. One form holds the controls of both variants: the constructor creates them under
 * fixed names and connects the buttons, AfterConstruction attaches help and info texts, and
 * UpdateFrame binds the item's fields before SetVariant shows the blocks that fit. The same names
 * recur as text in all these steps, so renaming a control means changing each list that mentions
 * it. Income and loss exist for domestic items alone, while the revenue and cost fields are bound
 * for both sides.
 */
#include "assistant/ui/asystent_dzialalnosc_osobista_frame.h"

#include "ui/controls/flat_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace asystent_dzialalnosc_osobista_frame_cpp {

// The width of the captions beside the amounts.
constexpr int kCaptionWidth = 260;

// The info text of a "więcej >" link on the count of legal relations of a group of sources.
QString IloscStosunkowText(const char* Art, const char* Key) {
    // Art goes into the href and Key becomes the body of the link, the same arrangement as in
    // FTextCz2. Both are read as Latin-1, so a Polish letter in either would come out wrong, while
    // the surrounding literals may contain them.
    return QStringLiteral(
               "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
               "wymienionych w <a href=\"") +
           QLatin1String(Art) + QStringLiteral("\">") + QLatin1String(Key) +
           QStringLiteral(
               "</a>:\r\na) z JEDNEGO stosunku prawnego,\r\nb) od więcej niż jednego podmiotu albo od "
               "tego samego podmiotu, ale z tytułu KILKU stosunków prawnych");
}

} // namespace asystent_dzialalnosc_osobista_frame_cpp

namespace uAsystentDzialalnoscOsobistaFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using namespace asystent_dzialalnosc_osobista_frame_cpp;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentDzialalnoscOsobistaItem::CreateFields() {
    // The foreign block first: its wrappers lead the text form and the keyboard order.
    TAsystentPrzychodyItem::CreateFields();
    // These two are filled on one path alone, for a domestic topic that offers the interface.
    // Clearing them first means a repeated call cannot leave pointers from an earlier run.
    Dochod = Strata = nullptr;
    if (!FTopic) return;
    // A domestic node's advance is not asked here: the scale advances hold it.
    if (!Zagranica())
        if (TIntfPtr<IDzialalnoscOsobistaPolska> p =
                AsystentQuery<IDzialalnoscOsobistaPolska>(FTopic.Get())) {
            // Reached when the query returned a pointer. Otherwise income and loss stay null and
            // the remaining fields are still created.
            Dochod = AddField(p->GetDochod());
            Strata = AddField(p->GetStrata());
        }
    Przychod = AddField(FTopic->GetPrzychod());
    KosztyArt2 = AddField(FTopic->GetKosztyArt2());
    KosztyArt5 = AddField(FTopic->GetKosztyArt5());
    KosztyArt5IloscStosunkowJeden = AddField(FTopic->GetKosztyArt5IloscStosunkowJeden());
    KosztyArt5IloscStosunkowWiele = AddField(FTopic->GetKosztyArt5IloscStosunkowWiele());
    KosztyArt7IloscStosunkowJeden = AddField(FTopic->GetKosztyArt7IloscStosunkowJeden());
    KosztyArt7IloscStosunkowWiele = AddField(FTopic->GetKosztyArt7IloscStosunkowWiele());
    KosztyArt9IloscStosunkowJeden = AddField(FTopic->GetKosztyArt9IloscStosunkowJeden());
    KosztyArt9IloscStosunkowWiele = AddField(FTopic->GetKosztyArt9IloscStosunkowWiele());
    // The costs of points 7 and 9 are added after all the counts, although on the form each stands
    // above its own pair of boxes. Moving these calls would change the order of the wrappers.
    KosztyArt7 = AddField(FTopic->GetKosztyArt7());
    KosztyArt9 = AddField(FTopic->GetKosztyArt9());
    PrzychDzialOsobUmZlecArt13Pkt8 = AddField(FTopic->GetPrzychDzialOsobUmZlecArt13Pkt8());
    KosztyDzialOsobUmZlecArt13Pkt8 = AddField(FTopic->GetKosztyDzialOsobUmZlecArt13Pkt8());
}

TAsystentFrameClass TAsystentDzialalnoscOsobistaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDzialalnoscOsobistaFrame>();
}

QString TAsystentDzialalnoscOsobistaCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Działalność osobista podatnika"),
                   QStringLiteral("Działalność osobista małżonka"));
}

QString TAsystentDzialalnoscOsobistaCollection::GUID() {
    // There are four keys, one for each pairing of side and person. Caption depends on the person
    // alone, so the home and foreign collections of one person share a caption but not a key.
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("8D3A9B2143E04A0A98D09EF91C5F8F9C"),
                       QStringLiteral("483BA51E5EA3470486703C2240406068"));
    return PerKogo(FKogo, QStringLiteral("8D38873761AE46AB9E89BD9CEF080DCB"),
                   QStringLiteral("AB5A0C620B0D451E80F93927128DC058"));
}

// ---------------------------------------------------------------- frame

TAsystentDzialalnoscOsobistaFrame::TAsystentDzialalnoscOsobistaFrame(QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    // All the controls must exist before AfterConstruction and UpdateFrame look them up by name.
    BuildForm();
}

// Creates the blocks of both variants from top to bottom and leaves the choice between them to
// SetVariant. The buttons are connected at the end, once all of them can be found.
void TAsystentDzialalnoscOsobistaFrame::BuildForm() {
    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Like bold below, it returns the label it was given, so the calls can be nested around
    // NewLabel.
    const auto oneLine = [](QLabel* L) {
        L->setWordWrap(false);
        return L;
    };
    const auto bold = [](QLabel* L) {
        // A label's font can be read but not changed in place, so a copy is altered and set back.
        QFont f = L->font();
        f.setBold(true);
        L->setFont(f);
        return L;
    };
    // A caption with its legal-basis link on one line.
    const auto linked = [&](QWidget* Block, const QString& Text, const char* Link, const QString& Basis) {
        // The row has no parent yet. The caller has to add it to a layout, whereas the label and
        // link are created as part of the block straight away.
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        r->addWidget(oneLine(NewLabel(Block, Text)));
        r->addWidget(NewLink(Block, Link, Basis));
        r->addStretch(1);
        return r;
    };
    const auto grid = [](QWidget* Block) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        // Both amount grids use the same minimum, so the edits of the two blocks line up as long
        // as no caption needs more room.
        g->setColumnMinimumWidth(0, kCaptionWidth);
        // Column 3 takes the spare width. Captions and edits stay at the left, and buttons placed
        // in this column can sit at the right edge.
        g->setColumnStretch(3, 1);
        static_cast<QVBoxLayout*>(Block->layout())->addLayout(g);
        return g;
    };
    // The exempt revenue of art. 21 ust. 1 pkt 148, at home and abroad.
    const auto zwolnione = [&](const char* Block, const char* Link, const char* Help, const char* Link2,
                               const char* Rect, const char* Button, int Tag) {
        // The block is built twice, once for each side, and both copies live in the same form.
        // Each copy therefore needs its own set of names, or a lookup could not tell them apart.
        QWidget* b = NewBlock(main, Block);
        QHBoxLayout* r = linked(b, QStringLiteral("Przychody zwolnione od podatku na podstawie"), Link,
                                QStringLiteral("art. 21 ust. 1 pkt 148 ustawy"));
        r->addWidget(NewHelpButton(b, Help));
        static_cast<QVBoxLayout*>(b->layout())->addLayout(r);
        static_cast<QVBoxLayout*>(b->layout())
            ->addLayout(linked(b, QStringLiteral("Przychody z umów zlecenia, o których mowa w"), Link2,
                               QStringLiteral("art. 13 pkt 8 ustawy")));
        QHBoxLayout* r2 = NewRow(b);
        r2->addStretch(1);
        r2->addWidget(NewRectangleButton(
            b, Rect, Button,
            QStringLiteral("Przychody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 148 ustawy"),
            Tag));
    };

    QWidget* top = NewBlock(main, "LayoutTopText");
    {
        QHBoxLayout* r = NewRow(top);
        r->addWidget(oneLine(bold(NewLabel(
            top, QStringLiteral(
                     "Działalność wykonywana osobiście z wyjątkiem umów zlecenia, o których mowa w")))));
        r->addWidget(NewLink(top, "LInfo9", QStringLiteral("art. 13 pkt 8 ustawy")));
        r->addStretch(1);
        // SetVariant shows this help button for a foreign item and hides it for a domestic one.
        r->addWidget(NewHelpButton(top, "HelpButton"), 0, Qt::AlignTop);
    }
    QWidget* layout22121 = NewBlock(main, "Layout22121");
    layout22121->layout()->addWidget(NewLabel(
        layout22121,
        QStringLiteral("Przychody, koszty uzyskania przychodów, dochody lub straty, a także kwoty należnych "
                       "zaliczek, w tym również zaliczek pobranych przez płatników - z wyjątkiem wyżej "
                       "wymienionych (podlegające opodatkowaniu)"),
        "Label31"));
    // Foreign counterpart of the domestic description in Layout22121; SetVariant shows one or the
    // other.
    QWidget* zagr4 = NewBlock(main, "lZagranica4");
    static_cast<QVBoxLayout*>(zagr4->layout())
        ->addLayout(linked(zagr4, QStringLiteral("Działalność wykonywana osobiście, o której mowa w"),
                           "Label44", QStringLiteral("art. 13 ustawy")));
    QWidget* zagr3 = NewBlock(main, "lZagranica3");
    {
        NewKrajRow(zagr3, 0);
        static_cast<QVBoxLayout*>(zagr3->layout())
            ->addWidget(NewLabel(zagr3,
                                 QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"),
                                 "Label22"));
        // The caption, this link and the edit sit directly in the block with the country. The
        // country is needed for any foreign item but the tax is not, so SetVariant hides these
        // three one by one and leaves the block shown.
        zagr3->layout()->addWidget(NewLink(zagr3, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
        zagr3->layout()->addWidget(NewEdit(zagr3, "Podatek", 4));
    }
    QWidget* zagr = NewBlock(main, "lZagranica");
    {
        QHBoxLayout* r = NewRow(zagr);
        r->addWidget(
            oneLine(bold(NewLabel(zagr, QStringLiteral("Metoda unikania podwójnego opodatkowania ")))));
        r->addStretch(1);
        r->addWidget(NewLink(zagr, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        r->addWidget(NewHelpButton(zagr, "HelpButton1"));
        QHBoxLayout* r2 = NewRow(zagr);
        // The numbers 2 and 3 are lower than the 4 of the tax edit, although that edit stands in
        // the block above, so numbering and layout order differ here.
        r2->addWidget(NewCheckBox(zagr, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 2));
        r2->addWidget(NewCheckBox(zagr, "Progresja", QStringLiteral("Wyłączenia z progresją"), 3));
        r2->addStretch(1);
    }
    // The foreign copy, which SetVariant shows under the proportional deduction. Its domestic twin
    // is lPolska3 at the end of the form.
    zwolnione("lZagranica2", "Label39", "SpeedButton6", "Label35", "Rectangle9", "SpeedButton8", 25);
    // Despite its name, this block is not switched by SetVariant. It holds the revenue and costs
    // that UpdateFrame binds for domestic and foreign items alike, and just its two button
    // rectangles depend on the side.
    QWidget* polska = NewBlock(main, "lPolska");
    {
        static_cast<QVBoxLayout*>(polska->layout())
            ->addWidget(bold(NewLabel(polska, QStringLiteral("Źródła przychodów wymienione"))));
        QGridLayout* g = grid(polska);
        // The counter moves on with the last cell of each row, so a caption and its edit share a
        // number. Revenue takes row 0 and the costs heading row 1, the first source row 2, and the
        // other three sources two rows each, 3 to 8. The contracts under point 8 then use rows 9
        // to 11.
        int row = 0;
        g->addWidget(NewLabel(polska, QStringLiteral("Przychód")), row, 0);
        g->addWidget(NewEdit(polska, "Przychod", 5), row++, 1);
        g->addWidget(NewLabel(polska, QStringLiteral("Koszty uzyskania przychodu")), row++, 0, 1, 4);
        // One source of revenue. A null Note leaves out the second caption line, and a null Jeden
        // leaves out the whole row of counts, so Wiele and Wiecej must be set whenever Jeden is.
        // Tag numbers the costs edit, and the two boxes take the next two numbers.
        struct TZrodlo {
            const char* Link;
            const char* Basis;
            const char* Note;
            const char* Koszty;
            int Tag;
            const char *Jeden, *Wiele, *Wiecej;
        };
        // Sources with counts need steps of three between their tags: 7 covers 7 to 9, 10 covers
        // 10 to 12 and 13 covers 13 to 15, after which the next edit takes 16. A source added in
        // between means renumbering those that follow.
        const TZrodlo zrodla[] = {
            {"LInfo1", "w art. 13 pkt 2, 4, 6 i 8 ustawy", nullptr, "KosztyArt2", 6, nullptr, nullptr,
             nullptr},
            {"LInfo2", "w art. 13 pkt 5 ustawy", "(z obowiązków społecznych i obywatelskich...)",
             "KosztyArt5", 7, "KosztyArt5IloscStosunkowJeden", "KosztyArt5IloscStosunkowWiele", "LInfo5"},
            {"LInfo3", "w art. 13 pkt 7 ustawy", "(z zarządów, rad nadzorczych, komisji...)", "KosztyArt7",
             10, "KosztyArt7IloscStosunkowJeden", "KosztyArt7IloscStosunkowWiele", "LInfo6"},
            {"LInfo4", "w art. 13 pkt 9 ustawy", "(z zarządzania, kontraktów menadżerskich...)", "KosztyArt9",
             13, "KosztyArt9IloscStosunkowJeden", "KosztyArt9IloscStosunkowWiele", "LInfo7"},
        };
        for (const TZrodlo& z : zrodla) {
            auto* c = new QVBoxLayout;
            c->setSpacing(0);
            // The captions and notes are plain char literals and some contain Polish letters, so
            // they are decoded as UTF-8. The control names are plain ASCII and need no such step.
            c->addWidget(NewLink(polska, z.Link, QString::fromUtf8(z.Basis)));
            if (z.Note) c->addWidget(oneLine(NewLabel(polska, QString::fromUtf8(z.Note))));
            g->addLayout(c, row, 0);
            // The caption cell can be two lines high, and aligning to the top keeps the edit level
            // with the link instead of centring it.
            g->addWidget(NewEdit(polska, z.Koszty, z.Tag), row++, 1, Qt::AlignTop);
            if (!z.Jeden) continue;
            auto* r = new QHBoxLayout;
            r->addWidget(oneLine(NewLabel(polska, QStringLiteral("Ilość stosunków prawnych"))));
            r->addWidget(NewCheckBox(polska, z.Jeden, QStringLiteral("jeden"), z.Tag + 1));
            r->addWidget(NewCheckBox(polska, z.Wiele, QStringLiteral("kilka"), z.Tag + 2));
            r->addWidget(NewLink(polska, z.Wiecej, QStringLiteral("więcej >")));
            r->addStretch(1);
            g->addLayout(r, row++, 0, 1, 4);
        }
        g->addLayout(linked(polska, QStringLiteral("Umowy zlecenia, o których mowa w"), "Label32",
                            QStringLiteral("art. 13 pkt 8 ustawy")),
                     row++, 0, 1, 4);
        g->addWidget(NewLabel(polska, QStringLiteral("Przychód")), row, 0);
        g->addWidget(NewEdit(polska, "PrzychDzialOsobUmZlecArt13Pkt8", 16), row++, 1);
        g->addWidget(NewLabel(polska, QStringLiteral("Koszty uzyskania przychodów")), row, 0);
        // The counter is not advanced here because the buttons below are placed in the same row,
        // in column 3.
        g->addWidget(NewEdit(polska, "KosztyDzialOsobUmZlecArt13Pkt8", 17), row, 1);
        // These two buttons serve the foreign variant. For a domestic item SetVariant hides their
        // rectangles, and the pair in LPolska2 takes their place.
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(
            NewRectangleButton(polska, "RectangleZaliczki", "SpeedButton4", QStringLiteral("Zaliczki"), 20),
            0, Qt::AlignBottom);
        buttons->addWidget(NewSkladkiButton(polska, "RectangleSkladki", "SpeedButton2", 21), 0,
                           Qt::AlignBottom);
        g->addLayout(buttons, row, 3, Qt::AlignRight | Qt::AlignBottom);
    }
    QWidget* polska2 = NewBlock(main, "LPolska2");
    {
        QGridLayout* g = grid(polska2);
        g->addWidget(NewLabel(polska2, QStringLiteral("Dochód")), 0, 0);
        g->addWidget(NewEdit(polska2, "Dochod", 18), 0, 1);
        g->addWidget(NewLabel(polska2, QStringLiteral("Strata")), 1, 0);
        g->addWidget(NewEdit(polska2, "Strata", 19), 1, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(
            NewRectangleButton(polska2, "Rectangle5", "SpeedButton1", QStringLiteral("Zaliczki"), 22), 0,
            Qt::AlignBottom);
        buttons->addWidget(NewSkladkiButton(polska2, "RectangleSkladki2", "SpeedButton3", 23), 0,
                           Qt::AlignBottom);
        // The buttons span both rows, so they stand beside income and loss together and do not add
        // height to either row.
        g->addLayout(buttons, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    }
    zwolnione("lPolska3", "Label26", "SpeedButton5", "Label28", "Rectangle2", "SpeedButton7", 24);
    main->addStretch(1);

    // Contributions can be opened from two buttons, one for each variant, and both lead to the
    // same call.
    for (const char* name : {"SpeedButton2", "SpeedButton3"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this] { ShowSkladki(TSkladkiZUSFocusType::Skala); });
    // The advances also have one button for each variant. Both offer the same two kinds, so the
    // side of the item makes no difference to the call.
    for (const char* name : {"SpeedButton4", "SpeedButton1"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this, [this] {
            ShowZaliczki(
                {TZaliczkiSkalaShowModalType::DzialOsob, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
        });
    for (const char* name : {"SpeedButton7", "SpeedButton8"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this, [this] {
            // The item is looked up at the moment of the click, not when the form is built,
            // because the frame has no item yet at that time. Without an item or its assistant the
            // click does nothing.
            TAsystentItem* item = AsystentItem();
            if (uAsystent::TAsystent* a = item ? item->Asystent() : nullptr)
                a->ShowPrzychodZwolnionyOdPodatku(item, ItemKogo());
        });
}

// Lists all nine blocks in their order on the form, including those hidden for the current item. A
// block added to BuildForm has to be entered here by hand.
std::vector<QWidget*> TAsystentDzialalnoscOsobistaFrame::HeightBlocks() const {
    std::vector<QWidget*> list;
    for (const char* name : {"LayoutTopText", "Layout22121", "lZagranica4", "lZagranica3", "lZagranica",
                             "lZagranica2", "lPolska", "LPolska2", "lPolska3"})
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
    // Arms the one-time addition that UpdateFrame makes to the info texts.
    FFirstRun = true;
    TAsystentPrzychodyFrame::AfterConstruction();
    const QString podstawa = QStringLiteral("Podstawa prawna");
    // LInfo9, Label28 and Label35 all cite point 8 of article 13 and so share one key. If that key
    // changes, all three have to change, and so does Label32 in the next list.
    for (auto [name, key] : {std::pair{"LInfo1", "{D1035268-B079-4584-A89C-A309A1D58D4E}"},
                             std::pair{"LInfo2", "{2FF7B736-7736-4553-A83D-0C682D1618AA}"},
                             std::pair{"LInfo3", "{07394959-4F9A-436C-BBD3-3EDF4923E555}"},
                             std::pair{"LInfo4", "{F7202CB5-3013-42AD-B84A-D7A86F313F4C}"},
                             std::pair{"LInfo9", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"},
                             std::pair{"Label28", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"},
                             std::pair{"Label35", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"},
                             std::pair{"Label44", "{54EB5327-E00C-4191-8CE6-035D8464DC37}"}})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)), QLatin1String(key));
    const QString info = QStringLiteral("Dodatkowe informacje");
    // Label26 and Label39 are the domestic and foreign copies of the same link and get the same
    // key. These labels receive a help menu entry with its own caption instead of going through
    // AddPodstawaPrawna.
    for (auto [name, key] : {std::pair{"Label26", "{9A90973F-FA2E-4CF3-BA9D-230886862A23}"},
                             std::pair{"Label39", "{9A90973F-FA2E-4CF3-BA9D-230886862A23}"},
                             std::pair{"Label32", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"}})
        if (auto* l = Control<OwnLabel>(QLatin1String(name)))
            l->AddHelpMenu(uAsystentControls::htPodstawaPrawna, info, QLatin1String(key));
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("HelpButton")));
    for (const char* name : {"SpeedButton5", "SpeedButton6"})
        if (auto* b = Control<TSpeedButton>(QLatin1String(name))) {
            AddHelp(b, uAsystentControls::htPlikiPomocy, info,
                    QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
            // Set after AddHelp, so this is the tooltip that remains.
            b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
        }
    // Kept for later, because the side of the item is not examined here. The text begins with a
    // line break, so it starts a new line when UpdateFrame appends it.
    FTextCz2 = QStringLiteral("\r\nz Polski oraz zagranicy, których dotyczy <a href=\"art. 27 ust. 9 i 9a "
                              "ustawy\">{7332CB54-977A-429C-AA01-CE33B9E84448}</a>");
    // The keys repeat those given above to LInfo2, LInfo3 and LInfo4, because each info text
    // concerns the same point of the article as its source's link. The texts must be in place
    // before UpdateFrame appends to them.
    for (auto [name, art, key] :
         {std::tuple{"LInfo5", "art. 13 pkt 5 ustawy", "{2FF7B736-7736-4553-A83D-0C682D1618AA}"},
          std::tuple{"LInfo6", "art. 13 pkt 7 ustawy", "{07394959-4F9A-436C-BBD3-3EDF4923E555}"},
          std::tuple{"LInfo7", "art. 13 pkt 9 ustawy", "{F7202CB5-3013-42AD-B84A-D7A86F313F4C}"}})
        Control<OwnLabel>(QLatin1String(name))->SetAdditionalInfoLink(IloscStosunkowText(art, key));
}

void TAsystentDzialalnoscOsobistaFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // isVisibleTo also takes hidden parents into account, which matters because SetVariant hides
    // blocks and rectangles, not the buttons themselves. Once it has run, a domestic item leaves
    // SpeedButton1 and SpeedButton3 in the list, and a foreign one SpeedButton4 and SpeedButton2.
    for (const char* name : {"SpeedButton4", "SpeedButton1", "SpeedButton3", "SpeedButton2"})
        if (QWidget* b = Control(QLatin1String(name)); b && b->isVisibleTo(this)) ControlList().push_back(b);
}

void TAsystentDzialalnoscOsobistaFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* i = dynamic_cast<TAsystentDzialalnoscOsobistaItem*>(AsystentItem());
    // With no item, or one of another type, the bindings and the visible blocks stay as they were.
    if (!i) return;
    // A missing topic counts as domestic, so the foreign blocks are hidden.
    const bool polska = !i->Topic() || i->Topic()->GetPolska();
    // Each side binds just the controls it has fields for: income and loss at home, the country,
    // method and tax abroad.
    if (polska) {
        Bind(Edit(QStringLiteral("Dochod")), i->Dochod, TStawka::Skala);
        Bind(Edit(QStringLiteral("Strata")), i->Strata, TStawka::Skala);
    } else {
        BindZagranica(*i);
    }
    // These amounts exist on both sides, so they are bound whatever the item's side is. Each pair
    // ties a control name to its field, and since the fields share one type, a wrong pairing would
    // compile.
    for (auto [name, field] :
         {std::pair{"Przychod", i->Przychod}, std::pair{"KosztyArt2", i->KosztyArt2},
          std::pair{"KosztyArt5", i->KosztyArt5}, std::pair{"KosztyArt7", i->KosztyArt7},
          std::pair{"KosztyArt9", i->KosztyArt9},
          std::pair{"PrzychDzialOsobUmZlecArt13Pkt8", i->PrzychDzialOsobUmZlecArt13Pkt8},
          std::pair{"KosztyDzialOsobUmZlecArt13Pkt8", i->KosztyDzialOsobUmZlecArt13Pkt8}})
        Bind(Edit(QLatin1String(name)), field, TStawka::Skala);
    for (auto [name, field] : {std::pair{"KosztyArt5IloscStosunkowJeden", i->KosztyArt5IloscStosunkowJeden},
                               std::pair{"KosztyArt5IloscStosunkowWiele", i->KosztyArt5IloscStosunkowWiele},
                               std::pair{"KosztyArt7IloscStosunkowJeden", i->KosztyArt7IloscStosunkowJeden},
                               std::pair{"KosztyArt7IloscStosunkowWiele", i->KosztyArt7IloscStosunkowWiele},
                               std::pair{"KosztyArt9IloscStosunkowJeden", i->KosztyArt9IloscStosunkowJeden},
                               std::pair{"KosztyArt9IloscStosunkowWiele", i->KosztyArt9IloscStosunkowWiele}})
        Bind(CheckBox(QLatin1String(name)), field);
    // The line on income from Poland and abroad, once per frame.
    if (FFirstRun) {
        // Cleared for a foreign item as well, so the first item shown decides whether the line is
        // added. Were the flag left set, each update of a domestic item would append the line
        // again to the text already there.
        FFirstRun = false;
        if (polska)
            for (const char* name : {"LInfo5", "LInfo6", "LInfo7"})
                if (auto* l = Control<OwnLabel>(QLatin1String(name)))
                    l->SetAdditionalInfoLink(l->AdditionalInfoLink() + FTextCz2);
    }
    // Comes after the binding because it reads the Proporcja box, which must already reflect this
    // item.
    SetVariant(polska);
}

void TAsystentDzialalnoscOsobistaFrame::SetVariant(bool Polska) {
    // The description, income and loss, and the domestic copy of the exempt revenue are shown for
    // a domestic item alone.
    for (const char* name : {"Layout22121", "LPolska2", "lPolska3"})
        Control(QLatin1String(name))->setVisible(Polska);
    // The two rectangles are listed one by one because they sit in lPolska, which stays shown for
    // both sides.
    for (const char* name :
         {"lZagranica", "lZagranica3", "lZagranica4", "HelpButton", "RectangleZaliczki", "RectangleSkladki"})
        Control(QLatin1String(name))->setVisible(!Polska);
    // The tax paid abroad and the exempt revenue belong to the proportional deduction.
    const bool proporcja = !Polska && CheckBox(QStringLiteral("Proporcja"))->isChecked();
    // For a foreign item under exemption with progression, the country and the choice of method
    // stay shown while these three controls disappear. A domestic item never gets here with true,
    // whatever the box holds.
    for (const char* name : {"Label22", "LInfo8", "Podatek"})
        Control(QLatin1String(name))->setVisible(proporcja);
    Control(QStringLiteral("lZagranica2"))->setVisible(proporcja);
    // The height is worked out last, once it is settled which blocks and controls are shown.
    UpdateHeight();
}

void RegisterDzialalnoscOsobistaTopic() {
    // The class name is given a second time as text and has to be kept in step by hand.
    RegisterPrzychodyCollection<TAsystentDzialalnoscOsobistaCollection, IDzialalnoscOsobistaCol>(
        QStringLiteral("TAsystentDzialalnoscOsobistaCollection"));
}

} // namespace uAsystentDzialalnoscOsobistaFrame
