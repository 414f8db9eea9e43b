/*
 * Shows the assistant's topic menu and turns a click on a row into an opened or selected topic.
 * One menu frame is a collapsible list of five rows for one person; the container stacks two of
 * them or shows a single combined list, where the place of the click picks the person and the call
 * is forwarded to that person's hidden menu frame. Four of the rows open a popup through
 * ShowGroup, and the choice comes back to MenuItemClick; the identification row goes straight to
 * its item. Menu frames animate their own height and report it through callbacks, from which the
 * container sets its own.
 */
#include "assistant/ui/asystent_topic_menu.h"

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_tree.h"
#include "ui/controls/animated_float.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace asystent_topic_menu_cpp {

constexpr int cHeaderHeight = 25;
constexpr int cRowHeight = 22;
constexpr int cRowTopMargin = 2;
constexpr int cRowCount = 5;

// The order is shared by position with the buttons and names arrays in the menu frame's
// constructor, and the container's textOf picks from it by index. Moving a text means changing
// those as well.
const QString kRowTexts[cRowCount] = {
    QStringLiteral("Przychody w Polsce"), QStringLiteral("Przychody zagraniczne"),
    QStringLiteral("Odliczenia i ulgi"), QStringLiteral("Zaliczki i składki"),
    QStringLiteral("Dane identyfikacyjne i adres")};

uAsystent::TAsystent* Controller(uMainForm::TMainForm* M) {
    return uAsystent::TAsystent::Of(M);
}

TAsystentTree* Tree(uMainForm::TMainForm* M) {
    TAsystentMainFrame* f = TAsystentMainFrame::Of(M);
    return f ? f->AsystentTree() : nullptr;
}

TShapeWidget* MakeRow(QWidget* Parent) {
    auto* r = new TShapeWidget(Parent);
    r->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    SetDefaultBackgroundGradient(r->Shape());
    return r;
}

} // namespace asystent_topic_menu_cpp

// ---------------------------------------------------------------- row button

TAsystentMenuRowButton::TAsystentMenuRowButton(QWidget* AOwner) : QPushButton(AOwner) {
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton{text-align:left;padding-left:6px;border:none;font-weight:bold;"
                                 "background:transparent;}QPushButton:hover{color:#014F01;}"));
}

void TAsystentMenuRowButton::mousePressEvent(QMouseEvent* Event) {
    // The hook runs on the press, before the button handles it, while clicked is emitted on
    // release. The container relies on this: CombinedPress has stored the person by the time
    // CombinedClick reads it.
    if (OnMousePress) OnMousePress(Event);
    QPushButton::mousePressEvent(Event);
}

void TAsystentMenuRowButton::enterEvent(QEnterEvent* Event) {
    QPushButton::enterEvent(Event);
    if (OnMouseEnter) OnMouseEnter();
}

void TAsystentMenuRowButton::leaveEvent(QEvent* Event) {
    QPushButton::leaveEvent(Event);
    if (OnMouseLeave) OnMouseLeave();
}

// ---------------------------------------------------------------- one person's menu

TAsystentMenuFrame::TAsystentMenuFrame(QWidget* AOwner, uMainForm::TMainForm* MainForm)
    : QWidget(AOwner), FMainForm(MainForm), FExpandAnimation(new TAnimatedFloat(this)) {
    using namespace asystent_topic_menu_cpp;
    setObjectName(QStringLiteral("AsystentMenuFrame"));
    // Set directly instead of through SetExpanded, which would start an animation on rows that do
    // not exist yet.
    FExpanded = true;
    FExpandAnimation->Time = 500;
    FExpandAnimation->AnimatedFloatType = aftTangensH;
    FRectangle1 = new TShapeWidget(this);
    FRectangle1->setObjectName(QStringLiteral("Rectangle1"));
    FRectangle1->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    FRectangle1->Shape()->Stroke()->SetColor(0xFFA9A9A9);
    FRectangle1->Shape()->SetSides(uiplatform::sdBottom);
    FImage1 = new uComponents::TImage(FRectangle1);
    FImage1->setObjectName(QStringLiteral("Image1"));
    if (KitIcons().ListUp) FImage1->SetBitmap(*KitIcons().ListUp);
    FLabel1 = new QLabel(FRectangle1);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    QFont f = FLabel1->font();
    f.setPixelSize(13);
    f.setBold(true);
    FLabel1->setFont(f);
    FSpeedButton1 = new QPushButton(FRectangle1);
    FSpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    FSpeedButton1->setFlat(true);
    FSpeedButton1->setFocusPolicy(Qt::NoFocus);
    FSpeedButton1->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    QObject::connect(FSpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    FRectangle2 = new QWidget(this);
    FRectangle2->setObjectName(QStringLiteral("Rectangle2"));
    // Addresses of the members, so that the loop below fills the members themselves. Position i
    // must mean the same row here, in names and in kRowTexts.
    TAsystentMenuRowButton** buttons[cRowCount] = {&FbtnPrzychodyWPolsce, &FbtnPrzychodyZagraniczne,
                                                   &FbtnUlgiOdliczenia, &FbtnZaliczki,
                                                   &FbtnDaneIdentyfikacyjne};
    const char* names[cRowCount] = {"btnPrzychodyWPolsce", "btnPrzychodyZagraniczne", "btnUlgiOdliczenia",
                                    "btnZaliczki", "btnDaneIdentyfikacyjne"};
    for (int i = 0; i < cRowCount; ++i) {
        TShapeWidget* row = MakeRow(FRectangle2);
        auto* b = new TAsystentMenuRowButton(row);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setText(kRowTexts[i]);
        *buttons[i] = b;
        // Kept from top to bottom; resizeEvent stacks the rows in this order and AnimationStep
        // derives each row's threshold from its position.
        FRows.push_back(row);
    }
    QObject::connect(FbtnPrzychodyWPolsce, &QPushButton::clicked, this,
                     [this] { SpeedButton2Click(FbtnPrzychodyWPolsce); });
    QObject::connect(FbtnPrzychodyZagraniczne, &QPushButton::clicked, this,
                     [this] { SpeedButton3Click(FbtnPrzychodyZagraniczne); });
    QObject::connect(FbtnUlgiOdliczenia, &QPushButton::clicked, this,
                     [this] { SpeedButton4Click(FbtnUlgiOdliczenia); });
    QObject::connect(FbtnZaliczki, &QPushButton::clicked, this, [this] { SpeedButton5Click(FbtnZaliczki); });
    QObject::connect(FbtnDaneIdentyfikacyjne, &QPushButton::clicked, this,
                     [this] { btnDaneIdentyfikacyjneClick(); });
    FAnimationEnabled = true;
    FKogo = kdUndef;
    // The starting height has to agree with FExpanded being true.
    resize(250, int(FullHeight()));
}

TAsystentMenuFrame::~TAsystentMenuFrame() {
    // The animation is a child object and is deleted only in the base destructor, after this body.
    // Stopping it here keeps its callback, which holds this, from running on a partly destroyed
    // frame.
    FExpandAnimation->Stop();
}

double TAsystentMenuFrame::HeaderHeight() const {
    return asystent_topic_menu_cpp::cHeaderHeight;
}

double TAsystentMenuFrame::FullHeight() const {
    using namespace asystent_topic_menu_cpp;
    // 25 for the header, 5 * (22 + 2) for the rows and 2 at the bottom make 147 pixels.
    return HeaderHeight() + cRowCount * (cRowHeight + cRowTopMargin) + 2;
}

std::vector<QWidget*> TAsystentMenuFrame::Rows() const {
    return FRows;
}

bool TAsystentMenuFrame::AnimationRunning() const {
    return FExpandAnimation->IsRunning();
}

void TAsystentMenuFrame::resizeEvent(QResizeEvent* Event) {
    using namespace asystent_topic_menu_cpp;
    QWidget::resizeEvent(Event);
    FRectangle1->setGeometry(0, 0, width(), cHeaderHeight);
    FImage1->setGeometry(4, 4, 16, 16);
    FLabel1->setGeometry(24, 0, width() - 28, cHeaderHeight);
    FSpeedButton1->setGeometry(0, 0, width(), cHeaderHeight);
    // The rows sit inside this widget, which shrinks with the frame and clips them. At full height
    // it is 147 - 25 = 122 pixels high, at header height 0; the max keeps it from going negative
    // below that.
    FRectangle2->setGeometry(0, cHeaderHeight, width(), std::max(0, height() - cHeaderHeight));
    int y = 0;
    for (QWidget* r : FRows) {
        // Positions are relative to Rectangle2: the first row starts at 2, the second at 26 and
        // the fifth at 98, ending at 120.
        y += cRowTopMargin;
        r->setGeometry(0, y, width(), cRowHeight);
        if (auto* b = r->findChild<QPushButton*>()) b->setGeometry(0, 0, width(), cRowHeight);
        y += cRowHeight;
    }
}

void TAsystentMenuFrame::SpeedButton1Click() {
    SetExpanded(!FExpanded);
}

void TAsystentMenuFrame::SetExpanded(bool Value) {
    FExpandAnimation->Stop();
    // The duration is fixed at the moment of the call, so a caller may switch animation off, call
    // this, and switch it on again straight away, as the container does.
    FExpandAnimation->Time = FAnimationEnabled ? 500 : 0;
    if (Value == FExpanded) return;
    // The state changes before the callbacks run, because FrameExpand reads Expanded() of both
    // menu frames and expects the sender to count as expanded already.
    FExpanded = Value;
    const double full = FullHeight(), header = HeaderHeight();
    if (Value) {
        if (KitIcons().ListUp) FImage1->SetBitmap(*KitIcons().ListUp);
        FExpandAnimation->StartValue = header;
        FExpandAnimation->StopValue = full;
        // Called before the animation starts, while the frame still has its old height;
        // FrameExpand uses that height in its sum. It also lets the container make room before the
        // frame grows.
        if (OnExpand) OnExpand(this, full);
    } else {
        // Tells the container that its height has to follow; the container acts on this only when
        // the animation has ended.
        if (OnCollapse) OnCollapse(this);
        if (KitIcons().ListDown) FImage1->SetBitmap(*KitIcons().ListDown);
        FExpandAnimation->StartValue = full;
        FExpandAnimation->StopValue = header;
    }
    const double target = FExpandAnimation->StopValue;
    // Direction and target are captured by value, so every step of this run works with its own
    // pair. The next change of state replaces the callback.
    FExpandAnimation->AnimatedFloatEvent = [this, Value, target](QObject*, double, double, double v) {
        AnimationStep(v, Value, target);
    };
    FExpandAnimation->Start();
}

void TAsystentMenuFrame::AnimationStep(double Value, bool Growing, double Target) {
    using namespace asystent_topic_menu_cpp;
    resize(width(), int(std::lround(Value)));
    const double header = HeaderHeight();
    // The thresholds below count row heights without the margins. With 22 pixel rows, growing
    // shows row 1 above 25 + 22 - 10 = 37 and row 5 above 125; shrinking hides row 5 below 135 and
    // row 1 below 47. So all rows are visible at the full 147 and hidden at the header's 25.
    const double rowHeight = FRows.empty() ? cRowHeight : FRows.front()->height();
    for (int k = 1; k <= int(FRows.size()); ++k) {
        QWidget* r = FRows[size_t(k - 1)];
        if (Growing) {
            if (Value > header + k * rowHeight - 10) r->show();
        } else if (Value < header + k * rowHeight) {
            r->hide();
        }
    }
    if (OnAnimation) OnAnimation(this);
    // Within one pixel of the target the run is over: a value of 146.2 on the way to 147 stops the
    // animation and sets exactly 147. The exact size must be in place before OnEndAnimation, since
    // the container adds up the frames' heights there.
    if (std::abs(Value - Target) <= 1) {
        FExpandAnimation->Stop();
        resize(width(), int(std::lround(Target)));
        if (OnEndAnimation) OnEndAnimation(this);
    }
}

// Gathers the menu ids the person already has, from two sources: collections that hold at least
// one item, including those without a person, and input forms found in the tree. Ids are not made
// unique, so two PIT-11 entries in the tree add przych_PIT11_29 twice.
TMenuItemIDDynArray TAsystentMenuFrame::CheckedIds(TKogoDane Kogo) const {
    TMenuItemIDDynArray ids;
    uAsystent::TAsystent* a = asystent_topic_menu_cpp::Controller(FMainForm);
    if (!a) return ids;
    for (TAsystentCollection* c : a->AsystentCollections())
        if ((c->MenuKogo() == Kogo || c->MenuKogo() == kdUndef) && c->Count() > 0) ids.push_back(c->MenuID());
    TAsystentTree* tree = asystent_topic_menu_cpp::Tree(FMainForm);
    // Without a tree the ids from the collections are still returned.
    if (!tree || !tree->ListBoxInternal()) return ids;
    for (TListBoxItemInternal* i : tree->ListBoxInternal()->GlobalItems()) {
        auto* l = dynamic_cast<TAsystentListViewItemInternal*>(i);
        if (!l || !l->FormulItem()) continue;
        // The tree uses a different person type; whatever is not the spouse there counts as the
        // taxpayer.
        const TKogoDane k = l->Kogo() == kogo_malzonka ? kdMal : kdPod;
        if (k != Kogo) continue;
        switch (l->FormularzWejsciowyType()) {
        case uAsystentClasses::fwtPIT11_29:
            ids.push_back(przych_PIT11_29);
            break;
        case uAsystentClasses::fwtPITR: {
            // A PIT-R attached to a PIT-11 does not stand for the row "PIT-R (bez PIT-11)".
            auto* parent = dynamic_cast<TAsystentListViewItemInternal*>(l->ParentItem());
            if (!(parent && parent->FormulItem())) ids.push_back(przych_PITR);
            break;
        }
        case uAsystentClasses::fwtPIT40:
            ids.push_back(przych_PIT11A40A);
            break;
        case uAsystentClasses::fwtPIT8C:
            ids.push_back(przych_PIT8C);
            break;
        default:
            break;
        }
    }
    return ids;
}

// Builds the popup's content: a married couple, settling jointly or separately, gets a record for
// each person whichever frame was clicked, while other kinds get one record for this frame's
// person. Each record carries the ids from CheckedIds, read afresh on every opening.
void TAsystentMenuFrame::ShowGroup(QWidget* Sender, TCustomMenuFrameClass Pod, TCustomMenuFrameClass Mal) {
    uAsystent::TAsystent* a = asystent_topic_menu_cpp::Controller(FMainForm);
    IAsystent* engine = a ? a->AsystentIntf() : nullptr;
    TIntfPtr<IDataTransferSet> set = engine ? engine->GetZestaw() : nullptr;
    // A missing controller, engine or data set ends as rrUndefined, which is handled like a single
    // person.
    const TDataTransfer_RodzajRozliczenia kind = set ? set->GetRodzajRozliczenia() : rrUndefined;
    std::vector<TFrameDataRecord> records;
    if (kind == rrMalzonkowRazem || kind == rrMalzonkowOsobno) {
        records.push_back({Pod, CheckedIds(kdPod)});
        records.push_back({Mal, CheckedIds(kdMal)});
    } else {
        // A frame whose person is still kdUndef shows the taxpayer's menu.
        const bool spouse = FKogo == kdMal;
        records.push_back({spouse ? Mal : Pod, CheckedIds(spouse ? kdMal : kdPod)});
    }
    TMenuForm::ShowMenu(Sender ? Sender : this, FMainForm, records,
                        [this](QObject* S, TKogoDane K, const TMenuItemInternal& I, TMenuItemAction Act) {
                            // The callback holds a bare this, so the menu frame has to exist for
                            // as long as the popup can report a choice.
                            MenuItemClick(S, K, I, Act);
                        });
}

// The container passes the button of its combined row as Sender, because this frame and its own
// buttons are hidden then; the popup is given that widget instead.
void TAsystentMenuFrame::SpeedButton2Click(QWidget* Sender) {
    ShowGroup(Sender ? Sender : FbtnPrzychodyWPolsce, &TPrzychodyMenuFrame_Pod::Create,
              &TPrzychodyMenuFrame_Mal::Create);
}
void TAsystentMenuFrame::SpeedButton3Click(QWidget* Sender) {
    ShowGroup(Sender ? Sender : FbtnPrzychodyZagraniczne, &TPrzychodyZagranicaMenuFrame_Pod::Create,
              &TPrzychodyZagranicaMenuFrame_Mal::Create);
}
void TAsystentMenuFrame::SpeedButton4Click(QWidget* Sender) {
    ShowGroup(Sender ? Sender : FbtnUlgiOdliczenia, &TOdliczeniaMenuFrame_Pod::Create,
              &TOdliczeniaMenuFrame_Mal::Create);
}
void TAsystentMenuFrame::SpeedButton5Click(QWidget* Sender) {
    ShowGroup(Sender ? Sender : FbtnZaliczki, &TZaliczkiMenuFrame_Pod::Create,
              &TZaliczkiMenuFrame_Mal::Create);
}

void TAsystentMenuFrame::MenuItemClick(QObject*, TKogoDane Kogo, const TMenuItemInternal& MenuItem,
                                       TMenuItemAction menuAction) {
    uAsystent::TAsystent* a = asystent_topic_menu_cpp::Controller(FMainForm);
    if (!a) return;
    const TKogoDanePIT person = Kogo == kdMal ? kogo_malzonka : kogo_podatnika;
    switch (MenuItem.id) {
    case przych_PIT11_29:
    case przych_PITR:
    case przych_PIT11A40A:
    case przych_PIT8C:
        // These four ids are input forms rather than topic collections, so they leave here before
        // the collection search. The last argument is true only for mi_OpenOrNew.
        a->AddFormularzWejsciowy(MenuItem.id, person, menuAction == mi_OpenOrNew);
        return;
    default:
        break;
    }
    try {
        TAsystentCollection* col = nullptr;
        // Finds the first collection with this id that fits the person; one without a person fits
        // both. Its count and maximum decide what happens next.
        for (TAsystentCollection* c : a->AsystentCollections())
            if (c->MenuID() == MenuItem.id && (c->MenuKogo() == Kogo || c->MenuKogo() == kdUndef)) {
                col = c;
                break;
            }
        if (!col) return;
        // A request to open something that has no item yet is treated as a request to add one.
        if (menuAction == mi_AddNew || col->Count() == 0) {
            if (col->Count() != col->MaxCount()) {
                // Asked before any frame is destroyed, so a refusal leaves the open frames as they
                // are.
                if (!a->CheckDialog()) return;
                // Works on a copy, so that a change DestroyFrame makes to the controller's list
                // cannot invalidate the iterators. The frames are closed from the last to the
                // first.
                const std::vector<IAsystentFrame*> frames = a->AsystentFrameList;
                for (auto it = frames.rbegin(); it != frames.rend(); ++it)
                    if (TAsystentItem* i = (*it)->AsystentItem()) i->DestroyFrame();
                // Again a copy, as adding items may change the controller's list. Unlike the
                // search above, this loop does not stop at the first match: every fitting
                // collection with this id gets an item and a frame, unless AddItem returns none.
                const std::vector<TAsystentCollection*> collections = a->AsystentCollections();
                for (TAsystentCollection* c : collections)
                    if (c->MenuID() == MenuItem.id && (c->MenuKogo() == Kogo || c->MenuKogo() == kdUndef))
                        if (TAsystentItem* item = c->AddItem()) item->CreateFrame(nullptr);
            } else if (MenuItem.id == odlicz_ulgaNaDzieci && menuAction == mi_AddNew && col->Count() > 0) {
                // The children's relief accepts a further entry even when its own collection is at
                // MaxCount: the new child goes into the first collection nested in its first item.
                TAsystentItem* first = col->Item(0);
                if (!first->AsystentCollections().empty())
                    if (TAsystentItem* child = first->AsystentCollections().front()->AddItem())
                        child->CreateFrame(nullptr);
            }
        } else if (TAsystentTree* tree = asystent_topic_menu_cpp::Tree(FMainForm)) {
            // A topic kept once stands in the tree by its only item, not by its collection.
            TAsystentBaseClass* node = col;
            if (!tree->FindTreeItem(col) && col->Count() > 0) node = col->Item(0);
            tree->Select(node, true);
        }
    } catch (...) {
        // A topic that fails to open leaves the menu as it was.
    }
}

void TAsystentMenuFrame::btnDaneIdentyfikacyjneClick() {
    uAsystent::TAsystent* a = asystent_topic_menu_cpp::Controller(FMainForm);
    if (!a || !a->CheckDialog()) return;
    for (TAsystentCollection* c : a->DaneIdentyfikacyjne) {
        // The person must match exactly here; a collection without a person is not accepted,
        // unlike in MenuItemClick.
        if (c->MenuKogo() != FKogo) continue;
        if (c->Count() > 0) {
            if (TAsystentTree* tree = asystent_topic_menu_cpp::Tree(FMainForm))
                tree->Select(c->Item(0), true);
        } else if (TAsystentItem* item = c->AddItem()) {
            item->CreateFrame(nullptr);
        }
        // Only the first matching collection is served. Leaving at once also means the loop does
        // not go on over a list that AddItem may have changed.
        return;
    }
}

// ---------------------------------------------------------------- container

TAsystentMenuContainerFrame::TAsystentMenuContainerFrame(QWidget* AOwner, uMainForm::TMainForm* MainForm)
    : QWidget(AOwner), FMainForm(MainForm) {
    using namespace asystent_topic_menu_cpp;
    setObjectName(QStringLiteral("AsystentMenuContainerFrame"));
    FResizeLock = false;
    FGridCellItem = nullptr;
    FRodzajRozliczenia = rrUndefined;
    FKogo = kdPod;
    // Both menu frames and the combined layout are needed by resizeEvent, so they are created
    // before anything here sets the container's size.
    FAsystentMenuFrame1 = new TAsystentMenuFrame(this, MainForm);
    FAsystentMenuFrame1->setObjectName(QStringLiteral("AsystentMenuFrame1"));
    FAsystentMenuFrame2 = new TAsystentMenuFrame(this, MainForm);
    FAsystentMenuFrame2->setObjectName(QStringLiteral("AsystentMenuFrame2"));
    FLayoutPodatnikMalzonek = new QWidget(this);
    FLayoutPodatnikMalzonek->setObjectName(QStringLiteral("LayoutPodatnikMalzonek"));
    FLabel1 = new QLabel(QStringLiteral("Podatnik"), FLayoutPodatnikMalzonek);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FLabel2 = new QLabel(QStringLiteral("Małżonek"), FLayoutPodatnikMalzonek);
    FLabel2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {FLabel1, FLabel2}) {
        QFont f = l->font();
        f.setPixelSize(13);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0xFF808080));
        l->setPalette(p);
    }
    const char* rowNames[cRowCount] = {"rDaneIdentyfikacyjne", "rPrzychodyWPolsce", "rPrzychodyZagraniczne",
                                       "rUlgiOdliczenia", "rZaliczki"};
    const char* buttonNames[cRowCount] = {"btnDaneIdentyfikacyjne", "btnPrzychodyWPolsce",
                                          "btnPrzychodyZagraniczne", "btnUlgiOdliczenia", "btnZaliczki"};
    // The rows' texts are those of the menu frames' rows, identification data first.
    const int textOf[cRowCount] = {4, 0, 1, 2, 3};
    for (int i = 0; i < cRowCount; ++i) {
        TShapeWidget* row = MakeRow(FLayoutPodatnikMalzonek);
        row->setObjectName(QString::fromLatin1(rowNames[i]));
        auto* b = new TAsystentMenuRowButton(row);
        b->setObjectName(QString::fromLatin1(buttonNames[i]));
        b->setText(kRowTexts[textOf[i]]);
        // Appended after the button's own sheet, so these two properties override the left
        // alignment and padding while the rest of the style stays.
        b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton{text-align:center;padding-left:0;}"));
        b->OnMousePress = [this, b](QMouseEvent* E) { CombinedPress(b, E); };
        b->OnMouseEnter = [this, i] { CombinedEnter(i); };
        b->OnMouseLeave = [this, i] { CombinedLeave(i); };
        QObject::connect(b, &QPushButton::clicked, this, [this, i] { CombinedClick(i); });
        FCombinedRows.push_back(row);
        FCombined.push_back(b);
    }
    FLayoutPodatnikMalzonek->hide();
    FAsystentMenuFrame1->show();
    FAsystentMenuFrame2->show();
    FAsystentMenuFrame1->SetKogo(kdPod);
    FAsystentMenuFrame1->Label1()->setText(QStringLiteral("Podatnik"));
    FAsystentMenuFrame2->SetKogo(kdMal);
    FAsystentMenuFrame2->Label1()->setText(QStringLiteral("Małżonek"));
    for (TAsystentMenuFrame* f : {FAsystentMenuFrame1, FAsystentMenuFrame2}) {
        // Connected before the second frame is collapsed below, so that collapse already passes
        // through OnCollapse.
        f->OnExpand = [this](TAsystentMenuFrame* S, double H) { FrameExpand(S, H); };
        f->OnCollapse = [this](TAsystentMenuFrame*) { FSetHightAnimation = true; };
        f->OnEndAnimation = [this](TAsystentMenuFrame*) { FrameEndAnimation(); };
    }
    // The second frame starts collapsed; animation is off just for this call, so that the menu
    // does not open with a visible movement.
    FAsystentMenuFrame2->SetAnimationEnabled(false);
    FAsystentMenuFrame2->SetExpanded(false);
    FAsystentMenuFrame2->SetAnimationEnabled(true);
    // The collapse above has set this flag through OnCollapse; it is cleared so that the container
    // starts with no height change pending.
    FSetHightAnimation = false;
    SetContainerHeight(FAsystentMenuFrame1->height() + FAsystentMenuFrame2->height());
}

double TAsystentMenuContainerFrame::CombinedHeight() const {
    using namespace asystent_topic_menu_cpp;
    // 25 + 5 * 24 + 2 = 147, the same as one expanded menu frame.
    return cHeaderHeight + cRowCount * (cRowHeight + cRowTopMargin) + 2;
}

void TAsystentMenuContainerFrame::SetGridCellItem(QWidget* Value) {
    FGridCellItem = Value;
    // Applies the current height again so that the new cell gets its size at once.
    SetContainerHeight(height());
}

void TAsystentMenuContainerFrame::SetContainerHeight(double Value) {
    const int h = int(std::lround(Value));
    resize(width(), h);
    // The equal limits pin the height against the surrounding layout. They also complete the
    // change, since resize alone is still held by the previous limits: going from 172 to 147 it
    // stays at 172 until the maximum drops.
    setMinimumHeight(h);
    setMaximumHeight(h);
    if (FGridCellItem) FGridCellItem->setFixedHeight(h + 1);
}

void TAsystentMenuContainerFrame::LayoutCombined() {
    using namespace asystent_topic_menu_cpp;
    FLayoutPodatnikMalzonek->setGeometry(0, 0, width(), int(CombinedHeight()));
    const int half = width() / 2;
    FLabel1->setGeometry(0, 0, half, cHeaderHeight);
    // The second label takes the remainder, so an odd width leaves no gap: 401 is split into 200
    // and 201.
    FLabel2->setGeometry(half, 0, width() - half, cHeaderHeight);
    int y = cHeaderHeight;
    for (size_t i = 0; i < FCombinedRows.size(); ++i) {
        y += cRowTopMargin;
        FCombinedRows[i]->setGeometry(0, y, width(), cRowHeight);
        FCombined[i]->setGeometry(0, 0, width(), cRowHeight);
        y += cRowHeight;
    }
}

void TAsystentMenuContainerFrame::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // Only place and width are set; the height belongs to the menu frame and its animation.
    FAsystentMenuFrame1->setGeometry(0, 0, width(), FAsystentMenuFrame1->height());
    FAsystentMenuFrame2->setGeometry(0, FAsystentMenuFrame1->height(), width(),
                                     FAsystentMenuFrame2->height());
    LayoutCombined();
    // Reacts to the width alone. SetContainerHeight changes the height and brings a new resize
    // event, which must not choose the layout again.
    if (Event->size().width() != Event->oldSize().width()) FrameResize();
}

void TAsystentMenuContainerFrame::FrameResize() {
    // Showing, hiding and resizing below can lead back here through resize events; the lock makes
    // such a nested call return at once.
    if (FResizeLock) return;
    FResizeLock = true;
    const bool spouses = FRodzajRozliczenia == rrMalzonkowRazem || FRodzajRozliczenia == rrMalzonkowOsobno;
    // Above 400 pixels the combined list is used for a single person too. A couple keeps it at any
    // width, so the narrow branch leaves them out. isHidden() reports the explicit hide, whereas
    // isVisible() would also be false while the container itself is not yet shown.
    if (width() > 400 && FLayoutPodatnikMalzonek->isHidden()) {
        FLayoutPodatnikMalzonek->show();
        FAsystentMenuFrame1->hide();
        FAsystentMenuFrame2->hide();
        SetContainerHeight(CombinedHeight());
    } else if (width() <= 400 && !spouses) {
        FLayoutPodatnikMalzonek->hide();
        FAsystentMenuFrame1->show();
        FAsystentMenuFrame2->show();
        SetContainerHeight(FAsystentMenuFrame1->height() + FAsystentMenuFrame2->height());
    }
    FResizeLock = false;
}

void TAsystentMenuContainerFrame::UpdateMenuToRodzajRozliczenia(
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia) {
    // A repeated call with the same kind leaves the layout as it is. The stored kind is also what
    // FrameResize uses to tell a couple.
    if (RodzajRozliczenia == FRodzajRozliczenia) return;
    FRodzajRozliczenia = RodzajRozliczenia;
    const bool spouses = RodzajRozliczenia == rrMalzonkowRazem || RodzajRozliczenia == rrMalzonkowOsobno;
    FLayoutPodatnikMalzonek->setVisible(spouses);
    FAsystentMenuFrame1->setVisible(!spouses);
    FAsystentMenuFrame2->setVisible(!spouses);
    if (spouses)
        SetContainerHeight(CombinedHeight());
    else
        SetContainerHeight(FAsystentMenuFrame1->height() + FAsystentMenuFrame2->height());
    // Needed when the height set above equals the present one, because then no resize event comes
    // to place the rows.
    LayoutCombined();
}

void TAsystentMenuContainerFrame::FrameExpand(TAsystentMenuFrame* Sender, double NewHeight) {
    TAsystentMenuFrame* other = Sender == FAsystentMenuFrame1 ? FAsystentMenuFrame2 : FAsystentMenuFrame1;
    // Must be worked out before the other frame is told to collapse. The sender already counts as
    // expanded, so true means the other one was closed and the container has to grow from 50 to
    // 172. If both are open, one shrinks while the other grows and the total ends at 172 again.
    const bool c = !(FAsystentMenuFrame1->Expanded() && FAsystentMenuFrame2->Expanded());
    other->SetExpanded(false);
    // Set after the call above, because collapsing the other frame sets this flag to true through
    // OnCollapse.
    FSetHightAnimation = c;
    if (c) {
        // The sender has not begun to grow and is still as high as its header, which equals the
        // height of the other, collapsed frame: 147 + 25 = 172.
        SetContainerHeight(NewHeight + Sender->height());
        // Lets the new height take effect before the animation starts. User input is held back so
        // that another click cannot arrive in the middle of the change.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TAsystentMenuContainerFrame::FrameEndAnimation() {
    update();
    // The first frame resizes itself during the animation, which sends the container no resize
    // event, so the second has to be moved under it here.
    FAsystentMenuFrame2->move(0, FAsystentMenuFrame1->height());
    if (FSetHightAnimation) SetContainerHeight(FAsystentMenuFrame1->height() + FAsystentMenuFrame2->height());
}

void TAsystentMenuContainerFrame::OpenPodatnik(bool Animation) {
    // While the combined list is shown there is no separate taxpayer's menu to open.
    if (!FLayoutPodatnikMalzonek->isHidden()) return;
    FAsystentMenuFrame1->SetAnimationEnabled(Animation);
    FAsystentMenuFrame1->SetExpanded(true);
    FAsystentMenuFrame1->SetAnimationEnabled(true);
}

void TAsystentMenuContainerFrame::CombinedPress(TAsystentMenuRowButton* Button, QMouseEvent* Event) {
    const double x = Event->position().x();
    const double middle = Button->width() / 2.0;
    // A band of 20 pixels on each side of the middle belongs to neither person. On a 400 pixel
    // button x below 180 means the taxpayer, above 220 the spouse, and 180 to 220 gives kdUndef.
    if (x < middle - 20)
        FKogo = kdPod;
    else if (x > middle + 20)
        FKogo = kdMal;
    else
        FKogo = kdUndef;
}

void TAsystentMenuContainerFrame::CombinedClick(int Row) {
    // With no person picked the first frame serves the click. For a couple this makes no
    // difference to the popup, because ShowGroup then lists both persons.
    TAsystentMenuFrame* frame = FKogo == kdMal ? FAsystentMenuFrame2 : FAsystentMenuFrame1;
    QWidget* at = FCombined[size_t(Row)];
    switch (Row) {
    case 0:
        // Identification data belongs to one person, so a click in the middle band does nothing on
        // this row.
        if (FKogo == kdUndef) return;
        frame->btnDaneIdentyfikacyjneClick();
        return;
    case 1:
        frame->SpeedButton2Click(at);
        return;
    case 2:
        frame->SpeedButton3Click(at);
        return;
    case 3:
        frame->SpeedButton4Click(at);
        return;
    default:
        frame->SpeedButton5Click(at);
        return;
    }
}

void TAsystentMenuContainerFrame::CombinedEnter(int Row) {
    // The identification row leaves the person labels grey; the other rows darken both while the
    // mouse is over them.
    if (Row == 0) return;
    for (QLabel* l : {FLabel1, FLabel2}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0xFF000000));
        l->setPalette(p);
    }
}

void TAsystentMenuContainerFrame::CombinedLeave(int Row) {
    for (QLabel* l : {FLabel1, FLabel2}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0xFF808080));
        l->setPalette(p);
    }
    // Gives the row the same default gradient it received in MakeRow.
    SetDefaultBackgroundGradient(FCombinedRows[size_t(Row)]->Shape());
    FCombinedRows[size_t(Row)]->update();
}
