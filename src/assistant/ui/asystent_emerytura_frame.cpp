/*
 * Builds the assistant's pension page: an item that exposes the engine's fields, a collection that
 * names and identifies the list, and a frame that edits one item. BuildForm creates the controls
 * of both variants at once, and the other methods find them again by object name, so the names are
 * shared state. UpdateFrame binds the current item's fields, lets SetVariant show the domestic or
 * the foreign blocks, then recomputes the foreign layout and the total height, in that order. The
 * foreign amounts have no Qt layout: UpdateZagranicaLayout places them by hand and runs again
 * whenever their block is resized. The two advance buttons differ, as the foreign one offers a
 * fixed set of rows and the domestic one a set derived from the filled fields.
 */
#include "assistant/ui/asystent_emerytura_frame.h"
#include "base/child_of.h"

#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace uAsystentEmeryturaFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;

namespace {

// The same identifier also stands inside two help texts in AfterConstruction, so a change here has
// to be made there as well.
const char* const kArt55 = "{030C5EF4-746D-43c2-8491-0F354BB8A7EE}";

// A block whose children stand where the frame puts them, placed again at every new width.
class TPlacedWidget : public QWidget {
public:
    using QWidget::QWidget;
    // May stay empty; resizeEvent tests it before the call.
    std::function<void()> OnResize;

protected:
    // The base handler runs first, and the callback then sees the new size through width() and
    // height().
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        if (OnResize) OnResize();
    }
};

// The foreign block's designed sizes: one amount, or two amounts and the tax.
struct TZagranicaShape {
    // Vertical positions inside Layout2, in pixels. In both shapes the buttons start 30 below the
    // amounts: a 22-pixel box and a gap of 8.
    int KwotaTop;
    int ButtonsTop;
    int Layout2Height;
    int Height;
};
// The numbers depend on each other. Layout2Height is ButtonsTop plus the 30-pixel button row (63 +
// 30 = 93), and Height adds the 59 pixels of Layout1 (59 + 93 = 152). Changing one of them means
// changing the sums too.
constexpr TZagranicaShape kJednaKwota{33, 63, 93, 152};
// The same sums with everything 32 pixels lower: 95 + 30 = 125 and 59 + 125 = 184. The extra room
// holds the second line of captions and their links above the amounts.
constexpr TZagranicaShape kProporcja{65, 95, 125, 184};
constexpr int kLayout1Height = 59;

// The foreign block's buttons stand in a 30-pixel row: their two lines take a smaller font.
void Compact(QWidget* Rectangle) {
    // A rectangle that holds no speed button is left as it was.
    auto* b = ChildOf<TSpeedButton>(Rectangle);
    if (!b) return;
    QFont f = b->font();
    f.setPixelSize(11);
    b->setFont(f);
    const QFontMetrics m(f);
    int w = 0;
    // Width is measured per line, because a caption such as "Składki\nZUS / KRUS" is as wide as
    // its longest line, not as the whole string. The minimum then adds 16 pixels around that line.
    for (const QString& line : b->text().split(u'\n'))
        w = std::max(w, m.horizontalAdvance(line));
    b->setMinimumSize(w + 16, 28);
    b->setMaximumHeight(28);
    Rectangle->setFixedHeight(30);
}

} // namespace

// ---------------------------------------------------------------- item and collection

void TAsystentEmeryturaItem::CreateFields() {
    // All six pointers are cleared before the base call, so that whatever CreateZagranicaFields
    // assigns in the course of it is not wiped afterwards, and no pointer from an earlier run
    // survives.
    FNieubruttowionaZagranica = FUbruttowionaZagranica = nullptr;
    FPrzychod = FNieubruttowionaPolska = FUbruttowionaPolska = FZaliczka = nullptr;
    TAsystentPrzychodyItem::CreateFields();
    // A foreign item, or one without a topic, ends here with its four domestic pointers null. Code
    // that reads them has to allow for that, as the filled test in ZaliczkiKrajTypes does.
    if (!FTopic || Zagranica()) return;
    TIntfPtr<IEmeryturaPolska> p = AsystentQuery<IEmeryturaPolska>(FTopic.Get());
    if (!p) return;
    FPrzychod = AddField(p->GetPrzychod());
    FNieubruttowionaPolska = AddField(p->GetNieubruttowiona());
    FUbruttowionaPolska = AddField(p->GetUbruttowiona());
    FZaliczka = AddField(p->GetZaliczka());
}

// Needs FZagranica to be set. A field appends itself to its item's list when it is constructed, so
// the order of these calls is the order of the fields: country, method, the two amounts, tax.
void TAsystentEmeryturaItem::CreateZagranicaFields() {
    FKraj = AddField(FZagranica->GetKraj());
    FKodKraju = AddField(FZagranica->GetKodKraju());
    FProporcja = AddField(FZagranica->GetProporcja());
    FProgresja = AddField(FZagranica->GetProgresja());
    FNieubruttowionaZagranica = AddField(FZagranica->GetNieubruttowiona());
    FUbruttowionaZagranica = AddField(FZagranica->GetUbruttowiona());
    FPodatek = AddField(FZagranica->GetPodatek());
}

TAsystentFrameClass TAsystentEmeryturaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentEmeryturaFrame>();
}

QString TAsystentEmeryturaCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Emerytura podatnika"), QStringLiteral("Emerytura małżonka"));
}

// Four constants, one for each pairing of home or abroad with taxpayer or spouse. They have to
// stay distinct, or two of the collections could not be told apart by GUID.
QString TAsystentEmeryturaCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("A0F3799B25E04E9287F094759E71DDFC"),
                       QStringLiteral("B7B8E83657004AB89D612258069A58D8"));
    return PerKogo(FKogo, QStringLiteral("7E69C4D395044481AAE8F090AAD7AC6B"),
                   QStringLiteral("4CDF44D1267741FD8F5C57BA0F63DD84"));
}

// ---------------------------------------------------------------- frame

TAsystentEmeryturaFrame::TAsystentEmeryturaFrame(QWidget* AOwner) : TAsystentPrzychodyFrame(AOwner) {
    BuildForm();
}

// Creates the controls of both variants; which of them show is decided later by SetVariant. The
// object names given here are the keys used by Control(), Edit() and CheckBox() in the rest of the
// class, so renaming a control means changing its lookups too. The numbers passed with the edits,
// check boxes and rectangle buttons run from 1 to 15 over the whole form, with no number used
// twice.
void TAsystentEmeryturaFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const QString art55 = QStringLiteral("art. 55 ust. 6 ustawy");
    // Captions made here do not wrap, so each keeps to one line; texts that need to wrap call
    // NewLabel directly.
    const auto caption = [](QWidget* Parent, const QString& Text, const char* Name = nullptr) {
        QLabel* l = NewLabel(Parent, Text, Name);
        l->setWordWrap(false);
        return l;
    };

    // The heading of the domestic item.
    QWidget* top = NewBlock(main, "LayoutTopText");
    {
        QHBoxLayout* r = NewRow(top);
        r->addWidget(
            caption(top, QStringLiteral("Emerytury – renty oraz inne krajowe świadczenia, o których mowa w"),
                    "Label9"));
        r->addWidget(NewLink(top, "LInfo9", QStringLiteral("art. 34 ust. 7 ustawy")));
        r->addStretch(1);
    }

    // The foreign block: the country and the method, then the amounts placed by the method.
    QWidget* zagr = NewBlock(main, "lZagranica");
    // The block's own margins and spacing are removed because its fixed height is exactly Layout1
    // plus Layout2; even a few pixels of margin would squeeze the two parts.
    zagr->layout()->setContentsMargins(0, 0, 0, 0);
    zagr->layout()->setSpacing(0);
    {
        auto* layout1 = new QWidget(zagr);
        layout1->setObjectName(QStringLiteral("Layout1"));
        layout1->setFixedHeight(kLayout1Height);
        auto* g = new QGridLayout(layout1);
        g->setContentsMargins(8, 4, 8, 5);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
        g->addWidget(caption(layout1, QStringLiteral("Kraj"), "Label14"), 0, 0);
        g->addWidget(NewEdit(layout1, "Kraj", 1), 0, 1);
        g->addWidget(caption(layout1, QStringLiteral("Kod kraju"), "Label2"), 1, 0);
        g->addWidget(NewEdit(layout1, "KodKraju", 2), 1, 1);
        auto* metoda = new QHBoxLayout;
        QLabel* m = caption(layout1, QStringLiteral("Metoda unikania podwójnego opodatkowania "), "Label15");
        QFont bold = m->font();
        bold.setBold(true);
        m->setFont(bold);
        metoda->addWidget(m);
        metoda->addStretch(1);
        metoda->addWidget(NewLink(layout1, "LabelUnikaniePomoc", QStringLiteral("Pomoc w wyborze >")));
        metoda->addWidget(NewHelpButton(layout1, "HelpButton2"));
        g->addLayout(metoda, 0, 2);
        auto* metody = new QHBoxLayout;
        metody->addWidget(
            NewCheckBox(layout1, "Proporcja", QStringLiteral("Odliczenia proporcjonalnego"), 3));
        metody->addWidget(NewCheckBox(layout1, "Progresja", QStringLiteral("Wyłączenia z progresją"), 4));
        metody->addStretch(1);
        g->addLayout(metody, 1, 2);
        g->setColumnMinimumWidth(1, 130);
        g->setColumnStretch(2, 1);
        // An empty fourth column, 16 pixels wide, keeps the method's controls off the right edge.
        g->addItem(new QSpacerItem(16, 0), 0, 3);
        zagr->layout()->addWidget(layout1);

        // Layout2 gets no Qt layout. Its children are placed by UpdateZagranicaLayout, since their
        // positions and visibility change with the chosen method.
        auto* layout2 = new TPlacedWidget(zagr);
        layout2->setObjectName(QStringLiteral("Layout2"));
        // Starts in the one-amount shape, which is the one that belongs to an unchecked Proporcja
        // box.
        layout2->setFixedHeight(kJednaKwota.Layout2Height);
        caption(layout2, QStringLiteral("Przychód z emerytur - rent zagranicznych"), "Label5");
        caption(layout2, QStringLiteral("nieubruttowione stosownie do"), "Label6");
        NewLink(layout2, "LInfo3", art55);
        NewHelpButton(layout2, "HelpButton5");
        NewEdit(layout2, "nieubruttowionaZagranica", 5);
        caption(layout2, QStringLiteral("do których nie stosuje się"), "Label7");
        NewLink(layout2, "LInfo4", art55);
        NewHelpButton(layout2, "HelpButton6");
        NewEdit(layout2, "UbruttowionaZagranica", 6);
        // The tax caption and its link share a small container, so that the caption can wrap to
        // two lines and push the link down. UpdateZagranicaLayout then places the container as one
        // piece.
        auto* rect1 = new QWidget(layout2);
        rect1->setObjectName(QStringLiteral("Rectangle1"));
        auto* r1 = new QVBoxLayout(rect1);
        r1->setContentsMargins(0, 0, 0, 0);
        r1->setSpacing(0);
        r1->addWidget(NewLabel(
            rect1, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"), "Label8"));
        r1->addWidget(NewLink(rect1, "LInfo8", QStringLiteral("art. 27 ust. 9 i 9a ustawy")));
        r1->addStretch(1);
        NewEdit(layout2, "Podatek", 7);
        Compact(
            NewRectangleButton(layout2, "RectangleZaliczki", "SpeedButton4", QStringLiteral("Zaliczki"), 12));
        Compact(NewRectangleButton(layout2, "RectangleSkladki2", "SpeedButton2",
                                   QStringLiteral("Składki\nZUS / KRUS"), 14));
        NewHelpButton(layout2, "SpeedButton3");
        // Assigned only after the children exist, because UpdateZagranicaLayout looks them up by
        // name and uses them directly.
        layout2->OnResize = [this] { UpdateZagranicaLayout(); };
        zagr->layout()->addWidget(layout2);
    }

    // The domestic pensions, the foreign ones taxed only in Poland and the advance.
    QWidget* polska = NewBlock(main, "lPolska");
    {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        // The cast is unchecked and relies on NewBlock giving the block a QVBoxLayout.
        static_cast<QVBoxLayout*>(polska->layout())->addLayout(g);
        g->addWidget(caption(polska, QStringLiteral("Przychód"), "Label1"), 0, 0);
        g->addWidget(NewEdit(polska, "Przychod", 8), 0, 1);
        auto* naglowek = new QHBoxLayout;
        QLabel* n = NewLabel(
            polska, QStringLiteral("Emerytury - renty zagraniczne podlegające opodatkowaniu TYLKO w Polsce"),
            "Label3");
        QFont bold = n->font();
        bold.setBold(true);
        n->setFont(bold);
        naglowek->addWidget(n, 1);
        naglowek->addWidget(NewHelpButton(polska, "HelpButton1"), 0, Qt::AlignTop);
        g->addLayout(naglowek, 1, 0, 1, 2);
        // Builds one row with a caption, the art. 55 link and a help button on the left and the
        // amount on the right. Captions arrive as plain char strings with Polish letters, hence
        // fromUtf8.
        const auto amount = [&](int Row, const char* Caption, const char* CaptionName, const char* Link,
                                const char* Help, const char* Edit, int Tag) {
            auto* c = new QHBoxLayout;
            c->setSpacing(4);
            c->addWidget(caption(polska, QString::fromUtf8(Caption), CaptionName));
            c->addWidget(NewLink(polska, Link, art55));
            c->addWidget(NewHelpButton(polska, Help));
            c->addStretch(1);
            g->addLayout(c, Row, 0);
            g->addWidget(NewEdit(polska, Edit, Tag), Row, 1);
        };
        amount(2, "nieubruttowione stosownie do", "Label4", "LInfo1", "HelpButton3", "NieubruttowionaPolska",
               9);
        amount(3, "do których nie stosuje się", "Label10", "LInfo2", "HelpButton4", "UbruttowionaPolska", 10);
        g->addWidget(NewLabel(polska,
                              QStringLiteral("Należna zaliczka, w tym\r\nzaliczka pobrana przez płatnika"),
                              "Label11"),
                     4, 0);
        g->addWidget(NewEdit(polska, "Zaliczka", 11), 4, 1);
        auto* przyciski = new QHBoxLayout;
        przyciski->setSpacing(8);
        przyciski->addStretch(1);
        przyciski->addWidget(
            NewRectangleButton(polska, "Rectangle3", "SpeedButton5", QStringLiteral("Zaliczki"), 15));
        przyciski->addWidget(NewRectangleButton(polska, "RectangleSkladki", "SpeedButton1",
                                                QStringLiteral("Składki\nZUS / KRUS"), 13));
        g->addLayout(przyciski, 5, 0, 1, 2);
        g->setColumnStretch(0, 1);
    }
    main->addStretch(1);

    // Each variant has its own contributions button, and both open the same window. The advance
    // buttons below are connected separately because they offer different rows.
    for (const char* name : {"SpeedButton1", "SpeedButton2"})
        connect(Control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this] { ShowSkladki(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { SpeedButton4Click(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton5")), &QAbstractButton::clicked, this,
            [this] { SpeedButton5Click(); });
}

// Lists the blocks of both variants, including those that SetVariant has hidden.
std::vector<QWidget*> TAsystentEmeryturaFrame::HeightBlocks() const {
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("lZagranica")),
            Control(QStringLiteral("lPolska"))};
}

std::vector<QWidget*> TAsystentEmeryturaFrame::ButtonRectangles() const {
    std::vector<QWidget*> list;
    for (const char* name : {"RectangleZaliczki", "RectangleSkladki", "RectangleSkladki2", "Rectangle3"})
        list.push_back(Control(QLatin1String(name)));
    return list;
}

// Attaches the help texts and legal bases to controls made in BuildForm, so it depends on the
// names given there. The two art. 55 texts each serve a domestic and a foreign button: t2 for
// HelpButton3 and HelpButton5, t3 for HelpButton4 and HelpButton6.
void TAsystentEmeryturaFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    const QString t1 = QStringLiteral(
        "Emerytury - renty zagraniczne podlegające opodatkowaniu TYLKO w Polsce, których nie wykazuje się na "
        "PIT/ZG\r\n(tj. emerytury - renty zagraniczne, do których nie ma zastosowania żadna metoda unikania "
        "podwójnego opodatkowania, bo zgodnie z umową podlega ona opodatkowaniu tylko w Polsce)");
    const QString t2 = QStringLiteral(
        "Emerytury - renty zagraniczne nieubruttowione stosownie do <a href=\"art. 55 ust. 6 "
        "ustawy\">{030C5EF4-746D-43c2-8491-0F354BB8A7EE}</a> (prawo do emer. - renty i obowiązek podatkowy "
        "istniały w dniu 1 stycznia 1992 r. lub po tym dniu)");
    const QString t3 = QStringLiteral(
        "Emerytury - renty zagraniczne, do których nie stosuje się <a href=\"art. 55 ust. 6 "
        "ustawy\">{030C5EF4-746D-43c2-8491-0F354BB8A7EE}</a> (prawo do emer. - renty i obowiązek podatkowy "
        "istniały przed dniem 1 stycznia 1992 r.)");
    for (const char* name : {"LInfo1", "LInfo2", "LInfo3", "LInfo4"})
        AddPodstawaPrawna(Control<OwnLabel>(QLatin1String(name)), QLatin1String(kArt55));
    AddPodstawaPrawna(Control<OwnLabel>(QStringLiteral("LInfo9")),
                      QStringLiteral("{77033E85-769B-4DB5-941E-CC0DD0322296}"));
    // The pairs hold pointers to the texts, which avoids copying the strings into the list; the
    // texts outlive the loop as locals of this method.
    for (auto [name, text] :
         {std::pair{"HelpButton1", &t1}, std::pair{"HelpButton3", &t2}, std::pair{"HelpButton4", &t3},
          std::pair{"HelpButton5", &t2}, std::pair{"HelpButton6", &t3}}) {
        auto* b = Control<TSpeedButton>(QLatin1String(name));
        AddTextHelp(b, *text);
        b->AssignBitmap(KitIcons().Info);
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    }
    // The method's help, the choice help, the tax's legal basis and the foreign help.
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton2")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")),
                   Control<TSpeedButton>(QStringLiteral("SpeedButton3")));
    // The layout goes first because it fixes the height of lZagranica, one of the blocks reported
    // by HeightBlocks.
    UpdateZagranicaLayout();
    UpdateHeight();
}

void TAsystentEmeryturaFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // The buttons follow the controls collected by the base. isHidden() reflects the button's own
    // hidden flag, not whether its window is on screen, so the list can be filled before the frame
    // is shown.
    for (const char* name : {"SpeedButton4", "SpeedButton1", "SpeedButton2", "SpeedButton5"})
        if (QWidget* b = Control(QLatin1String(name)); b && !b->isHidden()) ControlList().push_back(b);
}

// Binds only the controls of the current variant, as the fields of the other one are null in the
// item. With no pension item nothing is bound and the visible variant stays, but layout and height
// are still brought up to date.
void TAsystentEmeryturaFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    if (auto* item = dynamic_cast<TAsystentEmeryturaItem*>(AsystentItem())) {
        const bool polska = item->Polska();
        if (polska) {
            Bind(Edit(QStringLiteral("Przychod")), item->FPrzychod, TStawka::Skala);
            Bind(Edit(QStringLiteral("NieubruttowionaPolska")), item->FNieubruttowionaPolska, TStawka::Skala);
            Bind(Edit(QStringLiteral("UbruttowionaPolska")), item->FUbruttowionaPolska, TStawka::Skala);
            Bind(Edit(QStringLiteral("Zaliczka")), item->FZaliczka, TStawka::Skala);
        } else {
            // The base binds the foreign controls it knows of; the two pension amounts belong to
            // this item alone and are bound here.
            BindZagranica(*item);
            Bind(Edit(QStringLiteral("UbruttowionaZagranica")), item->FUbruttowionaZagranica, TStawka::Skala);
            Bind(Edit(QStringLiteral("nieubruttowionaZagranica")), item->FNieubruttowionaZagranica,
                 TStawka::Skala);
        }
        SetVariant(polska);
    }
    // Runs after the binding because the shape follows the state of the Proporcja box.
    UpdateZagranicaLayout();
    UpdateHeight();
}

// The heading and the domestic block go together, and the foreign block is their exact opposite,
// so the two variants never show at once.
void TAsystentEmeryturaFrame::SetVariant(bool Polska) {
    Control(QStringLiteral("lPolska"))->setVisible(Polska);
    Control(QStringLiteral("LayoutTopText"))->setVisible(Polska);
    Control(QStringLiteral("lZagranica"))->setVisible(!Polska);
}

// Chooses the shape from the Proporcja box, hides or shows what depends on it, places the children
// in three columns and fixes the heights. It can be called at any time and as often as needed,
// since it works only from the current width and the box.
void TAsystentEmeryturaFrame::UpdateZagranicaLayout() {
    QWidget* layout2 = Control(QStringLiteral("Layout2"));
    QWidget* zagr = Control(QStringLiteral("lZagranica"));
    TCheckBox* proporcjaBox = CheckBox(QStringLiteral("Proporcja"));
    // A resize may come while the form is still being built; without these three controls there is
    // nothing to lay out.
    if (!layout2 || !zagr || !proporcjaBox) return;
    const bool proporcja = proporcjaBox->isChecked();
    // With one amount the box stands at 33 and so takes the place of the caption at 24 and the
    // link at 41, which is why those are hidden along with the second amount. With two amounts the
    // boxes move down to 65, below the help buttons that end at 60.
    const TZagranicaShape& shape = proporcja ? kProporcja : kJednaKwota;
    // The second amount and the tax paid abroad are asked only under the proportional deduction, each with
    // its captions.
    for (const char* name : {"UbruttowionaZagranica", "Podatek", "Label6", "LInfo3", "HelpButton5",
                             "HelpButton6", "Label7", "LInfo4", "Label8", "LInfo8", "Rectangle1"})
        Control(QLatin1String(name))->setVisible(proporcja);

    // The columns are at least 200 pixels wide, so the width counts as 616 or more. For a block
    // 700 wide, column is (700 - 16) / 3 = 228 and the columns start at 8, 236 and 464; the tax
    // caption then gets 700 - 464 - 36 = 200 pixels.
    const int w = std::max(layout2->width(), 3 * 200 + 16);
    const int column = std::max(200, (w - 16) / 3);
    const int x1 = 8, x2 = x1 + column, x3 = x2 + column;
    // A width or height left at -1 is taken from the control's size hint.
    const auto place = [this](const char* Name, int X, int Y, int W = -1, int H = -1) {
        QWidget* c = Control(QLatin1String(Name));
        const QSize hint = c->sizeHint();
        c->setGeometry(X, Y, W >= 0 ? W : hint.width(), H >= 0 ? H : hint.height());
    };
    // The heading spans the first two columns, less a gap of 8.
    place("Label5", x1, 4, 2 * column - 8);
    place("Label6", x1, 24, column - 8);
    place("LInfo3", x1, 41);
    // The help button ends 12 pixels before the next column: with columns of 200 it covers 174 to
    // 196 and the second column starts at 208.
    place("HelpButton5", x1 + column - 34, 38, 22, 22);
    place("nieubruttowionaZagranica", x1, shape.KwotaTop, 130, 22);
    place("Label7", x2, 24, column - 8);
    place("LInfo4", x2, 41);
    place("HelpButton6", x2 + column - 34, 38, 22, 22);
    place("UbruttowionaZagranica", x2, shape.KwotaTop, 130, 22);
    place("Rectangle1", x3, 4, w - x3 - 36, 58);
    place("Podatek", x3, shape.KwotaTop, 130, 22);
    // The help button and the two buttons below use the block's real width, not the widened w, so
    // they keep to its actual right edge even when it is narrower than 616.
    place("SpeedButton3", layout2->width() - 30, 4, 22, 22);
    QWidget* skladki = Control(QStringLiteral("RectangleSkladki2"));
    QWidget* zaliczki = Control(QStringLiteral("RectangleZaliczki"));
    const QSize sk = skladki->sizeHint(), za = zaliczki->sizeHint();
    const int right = layout2->width() - 8;
    // The buttons are set from right to left, 8 pixels apart. In a block 700 wide with hints of 90
    // and 70, contributions start at 692 - 90 = 602 and advances at 602 - 8 - 70 = 524.
    skladki->setGeometry(right - sk.width(), shape.ButtonsTop, sk.width(), sk.height());
    zaliczki->setGeometry(right - sk.width() - 8 - za.width(), shape.ButtonsTop, za.width(), za.height());
    // A new height resizes Layout2, which calls this method again through OnResize. The test makes
    // that second pass leave the height alone.
    if (layout2->height() != shape.Layout2Height) layout2->setFixedHeight(shape.Layout2Height);
    // The minimum is tested as well, because the block may happen to have the right height without
    // being fixed to it, and a later layout pass could then change it.
    if (zagr->height() != shape.Height || zagr->minimumHeight() != shape.Height)
        zagr->setFixedHeight(shape.Height);
}

void TAsystentEmeryturaFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentPrzychodyFrame::resizeEvent(Event);
    // Widths that Layout2 receives later from its parent layout are caught by its own OnResize.
    UpdateZagranicaLayout();
}

// Chooses the rows from what is filled in. Only Przychod gives EmeryturaKraj and
// ZaliczkiArt44ust1a; only NieubruttowionaPolska gives InneZrodla and ZaliczkiArt44ust1a; Przychod
// together with either foreign amount gives all three. An empty item also gives all three, as
// nothing narrows the choice yet.
TZaliczkiSkalaShowModalTypes TAsystentEmeryturaFrame::ZaliczkiKrajTypes() const {
    using T = TZaliczkiSkalaShowModalType;
    auto* item = dynamic_cast<TAsystentEmeryturaItem*>(AsystentItem());
    if (!item) return {};
    // A null field counts as not filled.
    const auto filled = [](TAsystentField* Field) { return Field && !Field->IsEmpty(); };
    const bool przychod = filled(item->FPrzychod);
    const bool nieubruttowiona = filled(item->FNieubruttowionaPolska);
    const bool ubruttowiona = filled(item->FUbruttowionaPolska);
    // The advance is tested too: with only Zaliczka filled the item is not empty, and the rules
    // below give InneZrodla and ZaliczkiArt44ust1a without EmeryturaKraj.
    if (!przychod && !nieubruttowiona && !ubruttowiona && !filled(item->FZaliczka))
        return {T::EmeryturaKraj, T::InneZrodla, T::ZaliczkiArt44ust1a};
    TZaliczkiSkalaShowModalTypes types{T::ZaliczkiArt44ust1a};
    // The foreign pensions taxed only in Poland are advances of other sources.
    if (!(przychod && !nieubruttowiona && !ubruttowiona)) types.insert(T::InneZrodla);
    if (przychod) types.insert(T::EmeryturaKraj);
    return types;
}

// The foreign set is fixed and does not depend on the answers.
void TAsystentEmeryturaFrame::SpeedButton4Click() {
    ShowZaliczki({TZaliczkiSkalaShowModalType::InneZrodla, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a});
}

void TAsystentEmeryturaFrame::SpeedButton5Click() {
    // Without an item ZaliczkiKrajTypes returns an empty set, and the window would be asked for no
    // rows at all.
    if (!AsystentItem()) return;
    ShowZaliczki(ZaliczkiKrajTypes());
}

void RegisterEmeryturaTopic() {
    RegisterPrzychodyCollection<TAsystentEmeryturaCollection, IEmeryturaCol>(
        QStringLiteral("TAsystentEmeryturaCollection"));
}

} // namespace uAsystentEmeryturaFrame
