/*
 * Shows one flat-rate business item as a form with seven folding rate sections and binds its edits
 * to the item's field wrappers. The item's CreateFields wraps the node's answers; the frame's
 * constructor builds the fixed controls and bare sections, AfterConstruction fills the sections,
 * and UpdateFrame joins wrappers and edits by position. The two form-of-activity check boxes drive
 * UpdateRateSections, which enables or folds the sections, and each fold reports back through
 * FOnExpanded so that the frame's height is worked out again. A section must have run
 * CreateControls before its body, label or bar is used.
 */
#include "assistant/ui/asystent_dg_ryczalt_frame.h"

#include "assistant/ui/asystent_zaliczki_pit28_frame.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/ucomponents.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace uAsystentDGRyczaltFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TMemo;
using uAsystentControls::TSpeedButton;
using OwnLabel = uAsystentControls::TLabel;
using uiplatform::SetWidgetAlign;
using uiplatform::TWidgetAlign;

namespace {

// Height of the fold bar and also of the whole section while it is folded.
constexpr int kBarHeight = 25;
constexpr uint32_t kStroke = 0xFF808080;

// Indexed like kSekcje, FSections and the item's Stawki(): index 1 is 5,5% in all four. A rate
// added or moved in one must be added or moved in the others, or amounts land under the wrong
// heading.
const char* const kNaglowki[] = {
    "Przychody opodatkowane wg stawki 3%",    "Przychody opodatkowane wg stawki 5,5%",
    "Przychody opodatkowane wg stawki 8,5%",  "Przychody opodatkowane wg stawki 10%",
    "Przychody opodatkowane wg stawki 12,5%", "Przychody opodatkowane wg stawki 15%",
    "Przychody opodatkowane wg stawki 17%",
};
const char* const kSekcje[] = {"stawka3",   "stawka55", "stawka85", "stawka10",
                               "stawka125", "stawka15", "stawka17"};

void NoFill(TShapeWidget* W) {
    W->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
}

} // namespace

// ---------------------------------------------------------------- rate object, item and collection

void TDGRyczaltStawkaAsystentItem::CreateFields(IRyczaltStawka* RyczaltSpolka,
                                                IRyczaltStawka* RyczaltStawka) {
    // Starting from null means that a missing node leaves its three refs null instead of pointing
    // at wrappers of an earlier call. The nodes themselves are not kept, only the wrappers made
    // from their answers.
    Clear();
    if (RyczaltSpolka) {
        SpolkaPolskaNieobjety = OwnerItem->AddStawkaField(RyczaltSpolka->GetBezZwolnienia().Get());
        SpolkaPolskaObjety = OwnerItem->AddStawkaField(RyczaltSpolka->GetZeZwolnieniem().Get());
        SpolkaPolskaArt17 = OwnerItem->AddStawkaField(RyczaltSpolka->GetArt17().Get());
    }
    // This parameter is the person's node, in spite of its general name. Its answers go to the
    // Podatnik refs, independently of whether the partnership's node exists.
    if (RyczaltStawka) {
        PodatnikPolskaNieobjety = OwnerItem->AddStawkaField(RyczaltStawka->GetBezZwolnienia().Get());
        PodatnikPolskaObjety = OwnerItem->AddStawkaField(RyczaltStawka->GetZeZwolnieniem().Get());
        PodatnikPolskaArt17 = OwnerItem->AddStawkaField(RyczaltStawka->GetArt17().Get());
    }
}

// Forgets the twelve pointers without deleting anything, since the item's field list owns the
// wrappers.
void TDGRyczaltStawkaAsystentItem::Clear() {
    SpolkaPolskaNieobjety = SpolkaPolskaObjety = SpolkaPolskaArt17 = nullptr;
    SpolkaZagranicaNieobjety = SpolkaZagranicaObjety = SpolkaZagranicaArt17 = nullptr;
    PodatnikPolskaNieobjety = PodatnikPolskaObjety = PodatnikPolskaArt17 = nullptr;
    PodatnikZagranicaNieobjety = PodatnikZagranicaObjety = PodatnikZagranicaArt17 = nullptr;
}

TDGRyczaltAsystentItem::TDGRyczaltAsystentItem(TAsystentBaseClass* AOwner, IDzialGospRyczalt* ADGRyczalt)
    : TAsystentPolskaNodeItem(AOwner, ADGRyczalt) {}

// Drops every wrapper pointer the item holds: those of the seven rates through Clear, then its own
// five.
void TDGRyczaltAsystentItem::ClearFieldRefs() {
    for (TDGRyczaltStawkaAsystentItem* s : Stawki())
        s->Clear();
    DzialalnoscJednoosobowa = DzialalnoscSpolka = NazwaSpolki = Udzial = IdentyfikatorPodatkowy = nullptr;
}

// Rebuilds the wrappers from the node. The refs are cleared before the node is tested, so an item
// without a node ends with null refs, and UpdateFrame passes those nulls on to the controls.
void TDGRyczaltAsystentItem::CreateFields() {
    TAsystentPolskaNodeItem::CreateFields();
    ClearFieldRefs();
    IDzialGospRyczalt* n = FTopic.Get();
    if (!n) return;
    DzialalnoscJednoosobowa = AddField(n->GetDzialalnoscJednoosobowa());
    DzialalnoscSpolka = AddField(n->GetDzialalnoscSpolka());
    NazwaSpolki = AddField(n->GetNazwaSpolki());
    IdentyfikatorPodatkowy = AddField(n->GetNipSpolki());
    Udzial = AddField(n->GetUdzialPodatnika());
    // Each rate: the partnership's node first, the person's second.
    Stawka3.CreateFields(n->GetStawka3Spolka().Get(), n->GetStawka3Podatnik().Get());
    // The node's names drop the half here and in the next line: its Stawka5 is the 5,5% rate and
    // its Stawka8 the 8,5% one, while Stawka125 keeps it.
    Stawka55.CreateFields(n->GetStawka5Spolka().Get(), n->GetStawka5Podatnik().Get());
    Stawka85.CreateFields(n->GetStawka8Spolka().Get(), n->GetStawka8Podatnik().Get());
    Stawka10.CreateFields(n->GetStawka10Spolka().Get(), n->GetStawka10Podatnik().Get());
    Stawka125.CreateFields(n->GetStawka125Spolka().Get(), n->GetStawka125Podatnik().Get());
    Stawka15.CreateFields(n->GetStawka15Spolka().Get(), n->GetStawka15Podatnik().Get());
    Stawka17.CreateFields(n->GetStawka17Spolka().Get(), n->GetStawka17Podatnik().Get());
}

TAsystentFrameClass TDGRyczaltAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDGRyczaltFrame>();
}

QString TDGRyczaltAsystentCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Działalność gospodarcza ryczałt podatnika"),
                   QStringLiteral("Działalność gospodarcza ryczałt małżonka"));
}

// Four identifiers in two pairs: FPolska picks the pair and FKogo the member of it, so home and
// foreign collections of either person stay distinct.
QString TDGRyczaltAsystentCollection::GUID() {
    if (FPolska)
        return PerKogo(FKogo, QStringLiteral("DCAD78F0907C4D02A2022E91EC4FFEBB"),
                       QStringLiteral("2EE4BF93C0A246B79E2F4605DB2130D5"));
    return PerKogo(FKogo, QStringLiteral("C961A57967F949A8A94ADB3C8854B47D"),
                   QStringLiteral("1E16C5E9FABA4E489E2DD0331DB0F860"));
}

// ---------------------------------------------------------------- a section's body

TLayout::TLayout(QWidget* AOwner) : QWidget(AOwner) {}

// Places everything by fixed coordinates. The person's column is the partnership's moved right by
// 456: the edits at 8, 160 and 312 reappear at 464, 616 and 768, so a shift in one column needs
// the same in the other. Call it once, after the Tag property is set, because each call makes a
// new set of children.
void TLayout::CreateControls() {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Returns QWidget because the two branches make unrelated label classes: one with a help menu
    // when Help is given, a plain QLabel otherwise. Both share the font and geometry code below.
    const auto label = [this](const char* Text, int Left, int Top, int Width, int Height, bool Bold = false,
                              const char* Help = nullptr) -> QWidget* {
        QWidget* l;
        if (Help) {
            auto* o = new OwnLabel(this);
            o->SetText(QString::fromUtf8(Text));
            o->AddHelpMenu(uAsystentControls::htPodstawaPrawna, QStringLiteral("Podstawa prawna"),
                           QLatin1String(Help));
            l = o;
        } else {
            l = new QLabel(QString::fromUtf8(Text), this);
        }
        QFont f = l->font();
        f.setPixelSize(13);
        f.setBold(Bold);
        // Must come before the geometry, as sizeHint measures the text in the current font, bold
        // included.
        l->setFont(f);
        // The designed width, or the text's where this font needs more.
        l->setGeometry(Left, Top, std::max(Width, l->sizeHint().width()), Height);
        return l;
    };
    const char* const art21 = "{E734A737-8FBC-46FB-9E8A-EC6F9F8191FC}";
    const char* const art17 = "{541647C7-8DCF-4810-98C1-546C8B8AB1A5}";
    // Index 0 is the column's heading. Indexes 3 and 4 are not in left-to-right order, which does
    // no harm because SetSpolka treats the whole array alike.
    FSpolkaLabel[0] = label("Spółka", 8, 0, 185, 17, true);
    FDGLabel[0] = label("Podatnik", 464, 0, 185, 17, true);
    FSpolkaLabel[1] = label("Nieobjęty zwolnieniem", 8, 18, 161, 17);
    FSpolkaLabel[2] = label("Objęty zwolnieniem", 160, 18, 161, 17);
    FSpolkaLabel[4] = label("na podst. art. 21 ust. 6-13 ustawy", 60, 33, 200, 17, false, art21);
    FSpolkaLabel[3] = label("art. 17 ustawy", 312, 24, 137, 17, false, art17);
    FDGLabel[1] = label("Nieobjęty zwolnieniem", 464, 18, 161, 17);
    FDGLabel[2] = label("Objęty zwolnieniem", 616, 18, 161, 17);
    FDGLabel[4] = label("na podst. art. 21 ust. 6-13 ustawy", 516, 33, 200, 17, false, art21);
    FDGLabel[3] = label("art. 17 ustawy", 768, 24, 137, 17, false, art17);
    // The pairs carry the addresses of the members, so the loop fills the members themselves. Each
    // shape draws only its bottom side, at 7 + 10 = 17, right under the heading, and runs from 8
    // to 449, the right edge of the third edit (312 + 137).
    for (auto [r, left] : {std::pair{&FSpolkaRectangle, 8}, std::pair{&FDGRectangle, 464}}) {
        *r = new TShapeWidget(this);
        NoFill(*r);
        (*r)->Shape()->SetSides(uiplatform::sdBottom);
        (*r)->Shape()->Stroke()->SetColor(kStroke);
        (*r)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*r)->setGeometry(left, 7, 441, 10);
        (*r)->lower();
    }
    // Makes a help button that offers the same path under two menu entries, the legal basis and
    // the additional information.
    const auto help = [this](int Left, const char* Path) {
        auto* b = new TSpeedButton(this);
        b->setGeometry(Left, -8, 25, 25);
        b->AddHelpMenu(uAsystentControls::htPodstawaPrawna, QStringLiteral("Podstawa prawna"),
                       QLatin1String(Path));
        b->AddHelpMenu(uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
                       QLatin1String(Path));
        b->AssignBitmap(KitIcons().Info);
        b->setToolTip(QStringLiteral("Pomoc merytoryczna"));
        return b;
    };
    FSpolkaHelp1 =
        help(272, "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[1].PIT28B_Przych30.Kwota");
    FSpolkaHelp2 = help(424, "PIT28A.PIT28A_Przych30art17.Kwota");
    FDGHelp1 = help(728, "PIT28A.PIT28A_PrzychDG30.Kwota");
    FDGHelp2 = help(880, "PIT28A.PIT28A_Przych30art17.Kwota");
    // The section's Tag is the base for its edits: 10 gives 11 to 16, and 70 gives 71 to 76.
    // Without the property the base would be 0 and the edits would get 1 to 6, colliding with the
    // 2 of the partnership's name.
    const int tag = property("Tag").toInt();
    int n = 1;
    for (auto [e, left] : {std::pair{&SpolkaPolskaNieobjety, 8}, std::pair{&SpolkaPolskaObjety, 160},
                           std::pair{&SpolkaPolskaArt17, 312}, std::pair{&PodatnikPolskaNieobjety, 464},
                           std::pair{&PodatnikPolskaObjety, 616}, std::pair{&PodatnikPolskaArt17, 768}}) {
        *e = new TEdit(this);
        (*e)->setGeometry(left, 52, 137, 25);
        (*e)->setProperty("Tag", tag + n++);
    }
    const char* const names[] = {"SpolkaPolskaNieobjety",   "SpolkaPolskaObjety",   "SpolkaPolskaArt17",
                                 "PodatnikPolskaNieobjety", "PodatnikPolskaObjety", "PodatnikPolskaArt17"};
    // The same six names occur in each of the seven sections, so a name alone does not identify an
    // edit within the frame; go through the section's Edits() instead.
    for (int i = 0; i < 6; ++i)
        Edits()[i]->setObjectName(QLatin1String(names[i]));
    // Height of the opened section, not of this body alone: 52 + 25 + 35 = 112. The 35 covers the
    // 25-pixel fold bar and the 7-pixel margin above the body, with 3 pixels left over.
    FHeightInternal = PodatnikPolskaArt17->y() + PodatnikPolskaArt17->height() + 35;
}

// Pairs wrappers with edits by index, so the array here must keep the order of Edits(). A null
// item leaves the present bindings untouched, while a null wrapper is handed on to its edit.
void TLayout::ConnectControls(TDGRyczaltStawkaAsystentItem* Item) {
    if (!Item) return;
    const std::array<TAsystentField*, 6> f = {Item->SpolkaPolskaNieobjety, Item->SpolkaPolskaObjety,
                                              Item->SpolkaPolskaArt17,     Item->PodatnikPolskaNieobjety,
                                              Item->PodatnikPolskaObjety,  Item->PodatnikPolskaArt17};
    for (int i = 0; i < 6; ++i)
        if (Edits()[i]) Edits()[i]->SetAsystentField(f[i]);
}

// Looks at the text in the edits, not at the item's answers. Spaces alone count as empty, but a
// typed "0" counts as an amount.
bool TLayout::IsEmpty() const {
    for (TEdit* e : Edits())
        if (e && !e->text().trimmed().isEmpty()) return false;
    return true;
}

// Enables the captions of one column and disables those of the other; the edits are not touched.
// CreateControls must have run, since the buttons and shapes are used without a null test.
void TLayout::SetSpolka(bool Spolka) {
    for (QWidget* l : FSpolkaLabel)
        if (l) l->setEnabled(Spolka);
    for (QWidget* l : FDGLabel)
        if (l) l->setEnabled(!Spolka);
    FSpolkaHelp1->setEnabled(Spolka);
    FSpolkaHelp2->setEnabled(Spolka);
    FSpolkaRectangle->setEnabled(Spolka);
    FDGHelp1->setEnabled(!Spolka);
    FDGHelp2->setEnabled(!Spolka);
    FDGRectangle->setEnabled(!Spolka);
    // The four buttons end up hidden for either form. The labels naming the articles carry help
    // menus of their own.
    for (QWidget* b : {FSpolkaHelp1, FSpolkaHelp2, FDGHelp1, FDGHelp2})
        b->hide();
}

// ---------------------------------------------------------------- a section

TRectangle::TRectangle(QWidget* AOwner) : TShapeWidget(AOwner) {}

// A fresh rectangle is a plain shape. FExpander turns true only in CreateControls, which tells a
// section from its own fold bar, as both are of this class.
void TRectangle::AfterConstruction() {
    FExpander = false;
    FEnabledInternal = true;
}

// Turns the bare shape into a section: a bar with image, caption and button, then the body, all
// left folded. The section's Tag must already be set.
void TRectangle::CreateControls() {
    FExpander = true;
    Shape()->Stroke()->SetColor(kStroke);
    NoFill(this);
    // The bar is another TRectangle on which CreateControls is never called, so the nesting stops
    // here and SetExpanded on the bar returns at once.
    ExpandRectangle = new TRectangle(this);
    ExpandRectangle->AfterConstruction();
    NoFill(ExpandRectangle);
    ExpandRectangle->Shape()->SetSides(0);
    ExpandRectangle->Shape()->Stroke()->SetColor(kStroke);
    ExpandRectangle->setFixedHeight(kBarHeight);
    SetWidgetAlign(ExpandRectangle, TWidgetAlign::Top);
    ExpandImage = new uComponents::TImage(ExpandRectangle);
    ExpandImage->setFixedWidth(25);
    if (KitIcons().ListDown) ExpandImage->SetBitmap(*KitIcons().ListDown);
    SetWidgetAlign(ExpandImage, TWidgetAlign::Left);
    ExpandLabel = new QLabel(ExpandRectangle);
    SetWidgetAlign(ExpandLabel, TWidgetAlign::Client);
    ExpandButton = new QPushButton(ExpandRectangle);
    ExpandButton->setFlat(true);
    ExpandButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    SetWidgetAlign(ExpandButton, TWidgetAlign::Contents);
    // The transparent button lies over the image and the caption, so a click anywhere on the bar
    // folds or unfolds the section.
    ExpandButton->raise();
    QObject::connect(ExpandButton, &QPushButton::clicked, ExpandButton, [this] { ExpandButtonClick(); });
    DGStawkaLayout = new TLayout(this);
    SetWidgetAlign(DGStawkaLayout, TWidgetAlign::Client, QMarginsF(0, 7, 0, 0));
    // Copied before CreateControls, which reads it to number the edits.
    DGStawkaLayout->setProperty("Tag", property("Tag"));
    DGStawkaLayout->CreateControls();
    // textChanged is also emitted when text is set by code, so an amount arriving while the item
    // is being bound opens its section. The connections are kept so that DisctonnectEvents can end
    // this.
    for (TEdit* e : DGStawkaLayout->Edits())
        FEditConnections.push_back(
            QObject::connect(e, &QLineEdit::textChanged, e, [this, e] { SectionEditChange(e); }));
    FExpanded = true;
    SetExpanded(false);
}

// Applies the state even if it is unchanged, so a repeated call lays the section out again. It
// does nothing on a rectangle that is not a section.
void TRectangle::SetExpanded(bool Value) {
    if (!FExpander) return;
    FExpanded = Value;
    if (Value) {
        SetWidgetAlign(DGStawkaLayout, TWidgetAlign::Client, QMarginsF(0, 7, 0, 0));
        SetWidgetAlign(ExpandRectangle, TWidgetAlign::Top);
        // With the normal font the height is 112. Otherwise it is multiplied by the user's font
        // size and cut to whole pixels: a factor of 1.25 gives 140.
        double h = DGStawkaLayout->HeightInternal();
        if (!UserFontSizeIsNormal()) h *= UserFontSize();
        setFixedHeight(int(h));
        if (KitIcons().ListDown) ExpandImage->SetBitmap(*KitIcons().ListDown);
    } else {
        // Both children give up their alignment while folded, as the body has no room in 25
        // pixels. The bar is then placed by hand over the whole section.
        SetWidgetAlign(DGStawkaLayout, TWidgetAlign::None);
        SetWidgetAlign(ExpandRectangle, TWidgetAlign::None);
        ExpandRectangle->setGeometry(0, 0, width(), kBarHeight);
        setFixedHeight(kBarHeight);
        if (KitIcons().ListUp) ExpandImage->SetBitmap(*KitIcons().ListUp);
    }
    DGStawkaLayout->setVisible(Value);
    uiplatform::AlignChildWidgets(this, Shape()->Padding());
    updateGeometry();
    // Called last, when the new height is set, because the frame reacts by adding up the heights
    // of its sections.
    if (FOnExpanded) FOnExpanded();
}

// Disabling folds the section, which puts its edits out of reach but keeps their text; enabling
// does not open it again. The section widget itself stays enabled, because Qt does not deliver
// presses to the handler of a disabled widget and OnMouseDown would never run.
void TRectangle::SetEnabledInternal(bool Value) {
    if (Value == FEnabledInternal) return;
    FEnabledInternal = Value;
    if (!Value) SetExpanded(false);
    // A press on a disabled bar reaches the section itself.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ExpandRectangle, ExpandImage, ExpandLabel, ExpandButton})
        if (w) {
            w->setEnabled(Value);
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !Value);
        }
}

void TRectangle::ExpandButtonClick() {
    SetExpanded(!FExpanded);
}

// Only ever opens: clearing an edit does not fold the section, and a blank text arriving in a
// folded one leaves it folded.
void TRectangle::SectionEditChange(QObject* Sender) {
    auto* e = qobject_cast<QLineEdit*>(Sender);
    if (!FExpanded && e && !e->text().isEmpty()) SetExpanded(true);
}

// Ends the opening by amount for good, since the connections are made only in CreateControls. The
// emptied list makes further calls harmless.
void TRectangle::DisctonnectEvents() {
    for (const QMetaObject::Connection& c : FEditConnections)
        QObject::disconnect(c);
    FEditConnections.clear();
}

// The width is the right edge of the last edit plus the left margin: 768 + 137 + 8 = 913. The
// height is the current one, so the layout follows the folding.
QSize TRectangle::sizeHint() const {
    return QSize(913, height());
}

// While a handler is set, it consumes the press; otherwise the press goes the shape's usual way.
void TRectangle::mousePressEvent(QMouseEvent* Event) {
    if (OnMouseDown) {
        OnMouseDown();
        Event->accept();
        return;
    }
    TShapeWidget::mousePressEvent(Event);
}

// ---------------------------------------------------------------- frame

TAsystentDGRyczaltFrame::TAsystentDGRyczaltFrame(QWidget* AOwner) : TAsystentPrzychodyFrame(AOwner) {
    // Builds only the fixed part of the form. The contents of the sections wait for
    // AfterConstruction.
    BuildForm();
}

// The object names given here are the keys by which the other methods find the controls through
// Control(), so renaming one means changing its lookups too.
void TAsystentDGRyczaltFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The forms of activity, the buttons and the partnership's data.
    QWidget* layout1 = NewBlock(main, "Layout1");
    {
        auto* layout2 = new QWidget(layout1);
        layout2->setObjectName(QStringLiteral("Layout2"));
        auto* l2 = new QHBoxLayout(layout2);
        l2->setContentsMargins(0, 0, 0, 0);
        auto* formy = new QVBoxLayout;
        QLabel* l3 = NewLabel(layout2, QStringLiteral("Forma działalności gospodarczej"), "Label3");
        QFont bold = l3->font();
        bold.setBold(true);
        l3->setFont(bold);
        formy->addWidget(l3);
        auto* checks = new QHBoxLayout;
        checks->addWidget(NewCheckBox(layout2, "DGCheckbox", QStringLiteral("Działalność jednoosobowa"), 0));
        checks->addSpacing(16);
        checks->addWidget(NewCheckBox(layout2, "SpolkaCheckbox", QStringLiteral("Spółka"), 1));
        checks->addStretch(1);
        formy->addLayout(checks);
        l2->addLayout(formy, 1);
        l2->addWidget(NewRectangleButton(layout2, "RectangleZaliczkiRyczalt", "SpeedButton4",
                                         QStringLiteral("Kwoty ryczałtu"), 80),
                      0, Qt::AlignTop);
        l2->addWidget(NewSkladkiButton(layout2, "RectangleSkladki", "SpeedButton1", 81), 0, Qt::AlignTop);
        layout1->layout()->addWidget(layout2);
        auto* spolka = new QWidget(layout1);
        spolka->setObjectName(QStringLiteral("SpolkaLayout"));
        auto* sl = new QVBoxLayout(spolka);
        sl->setContentsMargins(0, 4, 0, 0);
        sl->setSpacing(1);
        sl->addWidget(NewLabel(spolka, QStringLiteral("Nazwa pełna spółki"), "Label1"));
        auto* nazwa = new TMemo(spolka);
        nazwa->setObjectName(QStringLiteral("SpolkaNazwa"));
        nazwa->setProperty("Tag", 2);
        nazwa->setFixedHeight(44);
        sl->addWidget(nazwa);
        auto* dane = new QHBoxLayout;
        dane->setSpacing(12);
        auto* udzialCol = new QVBoxLayout;
        udzialCol->setSpacing(1);
        udzialCol->addWidget(
            NewLabel(spolka, QStringLiteral("Udział podatnika w przychodach spółki"), "Label2"));
        auto* udzial = new QHBoxLayout;
        TEdit* u = NewEdit(spolka, "SpolkaUdział", 3);
        // The name contains a letter outside ASCII, so it is set again from a UTF-16 literal, the
        // same one UpdateFrame uses to find the edit.
        u->setObjectName(QStringLiteral("SpolkaUdział"));
        udzial->addWidget(u);
        udzial->addWidget(NewLabel(spolka, QStringLiteral("%"), "Label4"));
        udzial->addStretch(1);
        udzialCol->addLayout(udzial);
        dane->addLayout(udzialCol);
        auto* nipCol = new QVBoxLayout;
        nipCol->setSpacing(1);
        nipCol->addWidget(NewLabel(spolka, QStringLiteral("Identyfikator podatkowy NIP spółki"), "Label5"));
        nipCol->addWidget(NewEdit(spolka, "SpolkaIdentyfikatorPodatkowy", 4));
        dane->addLayout(nipCol);
        dane->addStretch(1);
        sl->addLayout(dane);
        layout1->layout()->addWidget(spolka);
    }
    QWidget* layout4 = NewBlock(main, "Layout4");
    {
        QHBoxLayout* r = NewRow(layout4);
        QLabel* l10 =
            NewLabel(layout4,
                     QStringLiteral("Przychody ewidencjonowane z działalności prowadzonej na własne "
                                    "nazwisko i z działalności prowadzonej w formie spółki(-ek)"),
                     "Label10");
        QFont bold = l10->font();
        bold.setBold(true);
        l10->setFont(bold);
        r->addWidget(l10, 1);
        r->addWidget(NewHelpButton(layout4, "HelpButton"), 0, Qt::AlignTop);
    }
    auto* sekcje = new QVBoxLayout;
    // The sections lie one on another: the frame's height is the sum of theirs.
    sekcje->setContentsMargins(0, 0, 0, 0);
    sekcje->setSpacing(0);
    main->addLayout(sekcje);
    for (int i = 0; i < 7; ++i) {
        auto* s = new TRectangle(area);
        s->AfterConstruction();
        s->setObjectName(QLatin1String(kSekcje[i]));
        // Steps of ten, 10 to 70, leave room for the six edits that are numbered from each
        // section's Tag.
        s->setProperty("Tag", 10 * (i + 1));
        s->setMinimumWidth(913);
        sekcje->addWidget(s);
        FSections[i] = s;
    }
    main->addStretch(1);
    // The buttons are found by the names passed when they were made, so these connections must
    // follow the building of the first block.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton4")), &QAbstractButton::clicked, this,
            [this] { SpeedButton4Click(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { SpeedButton1Click(); });
}

// Completes what the constructor began: animations, check box reactions, the insides of the
// sections and their captions. The closing UpdateRateSections puts the form into the state that
// fits the check boxes.
void TAsystentDGRyczaltFrame::AfterConstruction() {
    TAsystentPrzychodyFrame::AfterConstruction();
    FDJCheckBoxGlowAnimation = MakeGlow(Control(QStringLiteral("DGCheckbox")));
    FDJCheckBoxGlowAnimation->setObjectName(QStringLiteral("DJCheckBoxGlowAnimation"));
    FSpolkaCheckBoxGlowAnimation = MakeGlow(Control(QStringLiteral("SpolkaCheckbox")));
    FSpolkaCheckBoxGlowAnimation->setObjectName(QStringLiteral("SpolkaCheckBoxGlowAnimation"));
    for (const char* name : {"DGCheckbox", "SpolkaCheckbox"})
        connect(Control<TCheckBox>(QLatin1String(name)), &QCheckBox::toggled, this,
                [this] { UpdateRateSections(); });
    for (int i = 0; i < 7; ++i) {
        TRectangle* s = FSections[i];
        // Must precede the next line, as it creates ExpandLabel.
        s->CreateControls();
        s->ExpandLabel->setText(QString::fromUtf8(kNaglowki[i]));
        // Set only after CreateControls, so the folding done there does not make the frame work
        // out its height seven times.
        s->FOnExpanded = [this] { UpdateFrameHeight(); };
    }
    AddHelp(Control<TSpeedButton>(QStringLiteral("HelpButton")), uAsystentControls::htPlikiPomocy,
            QStringLiteral("Dodatkowe informacje"), QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
    Control(QStringLiteral("HelpButton"))->setToolTip(QStringLiteral("Pomoc merytoryczna"));
    auto* nip = Control<TEdit>(QStringLiteral("SpolkaIdentyfikatorPodatkowy"));
    // A NIP has ten digits.
    nip->setMaxLength(10);
    nip->SetPesel(true);
    SetMinWidth(921);
    UpdateRateSections();
}

// Null when the frame has no item or one of another class, so callers test the result before using
// it.
TDGRyczaltAsystentItem* TAsystentDGRyczaltFrame::Item() const {
    return dynamic_cast<TDGRyczaltAsystentItem*>(AsystentItem());
}

// Shows the current item. The base runs first; without an item of this class the controls then
// keep their bindings.
void TAsystentDGRyczaltFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    TDGRyczaltAsystentItem* i = Item();
    if (!i) return;
    // The check boxes are bound before the isChecked below, so that the captions follow this item
    // and not the one shown before.
    Bind(Control<TCheckBox>(QStringLiteral("DGCheckbox")), i->DzialalnoscJednoosobowa);
    Bind(Control<TCheckBox>(QStringLiteral("SpolkaCheckbox")), i->DzialalnoscSpolka);
    Control<TMemo>(QStringLiteral("SpolkaNazwa"))->SetAsystentField(i->NazwaSpolki);
    Bind(Control<TEdit>(QStringLiteral("SpolkaUdział")), i->Udzial);
    Bind(Control<TEdit>(QStringLiteral("SpolkaIdentyfikatorPodatkowy")), i->IdentyfikatorPodatkowy);
    const bool spolka = Control<TCheckBox>(QStringLiteral("SpolkaCheckbox"))->isChecked();
    const std::array<TDGRyczaltStawkaAsystentItem*, 7> stawki = i->Stawki();
    const TKogoDane kogo = ItemKogo();
    for (int k = 0; k < 7; ++k) {
        TLayout* body = FSections[k]->DGStawkaLayout;
        // Must run while the edits' connections still exist: an amount set here is what opens its
        // section. Cutting them earlier would leave filled sections folded.
        body->ConnectControls(stawki[k]);
        // The formula requirement depends on whose item it is; for any other value of kogo the
        // edits keep what they had.
        if (kogo == kdPod || kogo == kdMal)
            for (TEdit* e : body->Edits())
                e->SetFormulRequire(FormulRequireOf(TStawka::Ryczalt, kogo));
        body->SetSpolka(spolka);
        uiplatform::AlignChildWidgets(FSections[k], FSections[k]->Shape()->Padding());
        // Later typing does not open sections: only the fold bar does.
        FSections[k]->DisctonnectEvents();
    }
    // Hidden only for an item whose node is marked as Polish; a foreign one shows it.
    Control(QStringLiteral("HelpButton"))->setVisible(!(i->Topic() && i->Topic()->GetPolska()));
    // Needed although the check boxes call it too: toggled is emitted only on a change, so an item
    // with the same boxes ticked as the last one would bring no call.
    UpdateRateSections();
}

// Either form of activity is enough to enable all the sections. The partnership's data follow
// their own check box alone.
void TAsystentDGRyczaltFrame::UpdateRateSections() {
    const bool dg = Control<TCheckBox>(QStringLiteral("DGCheckbox"))->isChecked();
    const bool spolka = Control<TCheckBox>(QStringLiteral("SpolkaCheckbox"))->isChecked();
    Control(QStringLiteral("SpolkaLayout"))->setVisible(spolka);
    for (TRectangle* s : FSections) {
        if (dg || spolka) {
            s->SetEnabledInternal(true);
            s->OnMouseDown = nullptr;
        } else {
            s->SetEnabledInternal(false);
            // With no form chosen, a press on a section makes both check boxes glow to show what
            // has to be picked first.
            s->OnMouseDown = [this] { GlowFormCheckBoxes(); };
        }
    }
    // Needed beyond the calls from folding: ticking the partnership when the other box is already
    // ticked shows its data without folding or unfolding any section.
    UpdateFrameHeight();
}

void TAsystentDGRyczaltFrame::GlowFormCheckBoxes() {
    StartGlow(FDJCheckBoxGlowAnimation);
    StartGlow(FSpolkaCheckBoxGlowAnimation);
}

void TAsystentDGRyczaltFrame::UpdateFrameHeight() {
    UpdateHeight();
}

// The blocks whose heights make up the frame, from top to bottom. A new block added to the form
// belongs here as well, or its height is not counted.
std::vector<QWidget*> TAsystentDGRyczaltFrame::HeightBlocks() const {
    std::vector<QWidget*> r{Control(QStringLiteral("Layout1")), Control(QStringLiteral("Layout4"))};
    for (TRectangle* s : FSections)
        r.push_back(s);
    return r;
}

std::vector<QWidget*> TAsystentDGRyczaltFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleZaliczkiRyczalt")), Control(QStringLiteral("RectangleSkladki"))};
}

void TAsystentDGRyczaltFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    ControlList().push_back(Control(QStringLiteral("SpeedButton4")));
    ControlList().push_back(Control(QStringLiteral("SpeedButton1")));
}

void TAsystentDGRyczaltFrame::Accept(QObject* Sender) {
    const auto pusty = [this](const char* Name) {
        QWidget* w = Control(QLatin1String(Name));
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText().trimmed().isEmpty();
        auto* e = qobject_cast<QLineEdit*>(w);
        return !e || e->text().trimmed().isEmpty();
    };
    bool ok = pusty("SpolkaNazwa") && pusty("SpolkaIdentyfikatorPodatkowy") && pusty("SpolkaUdział");
    // One amount in any section is enough. So a partnership's name with all sections blank is held
    // back, while a form with nothing typed passes.
    for (TRectangle* s : FSections)
        if (!ok && !s->DGStawkaLayout->IsEmpty()) ok = true;
    if (ok) {
        TAsystentPrzychodyFrame::Accept(Sender);
        return;
    }
    // The base Accept is not called on this path, whichever way the test goes. The message appears
    // only if LoopAcceptedAnimation returns false.
    if (!LoopAcceptedAnimation()) ShowNoIncomeAmountMessage(this);
}

// Opens the advances window for the person of this item, with the flat rate as the only kind
// passed.
void TAsystentDGRyczaltFrame::SpeedButton4Click() {
    TDGRyczaltAsystentItem* i = Item();
    if (!i) return;
    uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Item::ShowModal(
        i, i->NodeKogo(), {uAsystentZaliczkiPIT28Frame::Ryczalt});
}

void TAsystentDGRyczaltFrame::SpeedButton1Click() {
    if (Item()) ShowSkladki(TSkladkiZUSFocusType::Ryczalt);
}

// Ties the collection class to its node collection interface under the class's name as text.
void RegisterDGRyczaltTopic() {
    RegisterPrzychodyCollection<TDGRyczaltAsystentCollection, IDzialGospRyczaltCol>(
        QStringLiteral("TDGRyczaltAsystentCollection"));
}

} // namespace uAsystentDGRyczaltFrame
