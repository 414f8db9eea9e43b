/*
 * Edits the tax a person paid abroad, one row per country kept by the engine. The item turns the
 * engine node's rows into row objects in ReloadKwoty, and the frame builds one row frame for each
 * of them, once, then hands the current row objects to those frames again on later refreshes. The
 * item owns the row objects while the row frames get raw pointers to them, so the order of
 * reloading and refreshing matters. The frame computes its own fixed height from its parts. The
 * same item can also be shown modally, with the focus placed on a given country.
 */
#include "assistant/ui/asystent_podatek_zaplacony_za_granica_frame.h"

#include "assistant/engine/country_names.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace asystent_podatek_zaplacony_za_granica_frame_cpp {

// The space above each of the frame's three parts.
constexpr int TopMargin = 4;

// Shared by the collection's captions and by the caption of an item shown modally. Any value other
// than kdMal gets the taxpayer's wording.
QString OsobaCaption(TKogoDane Kogo) {
    return Kogo == kdMal ? QStringLiteral("Podatek zapłacony za granicą - małżonka")
                         : QStringLiteral("Podatek zapłacony za granicą - podatnika");
}

} // namespace asystent_podatek_zaplacony_za_granica_frame_cpp

namespace uAsystentPodatekZaplaconyZaGranicaFrame {

using namespace uAsystentTopicFamily;
using asystent_podatek_zaplacony_za_granica_frame_cpp::OsobaCaption;

// ---------------------------------------------------------------- item

TAsystentPodatekZaplaconyZaGranicaItem::TAsystentPodatekZaplaconyZaGranicaItem(
    TAsystentBaseClass* AOwner, IPodatekZaplaconyZaGranica* APodatekZaplaconyZaGranica)
    : TAsystentNodeItem(AOwner, APodatekZaplaconyZaGranica) {}

// The rows were constructed with this item as their owner, so they are released while the item is
// still whole.
TAsystentPodatekZaplaconyZaGranicaItem::~TAsystentPodatekZaplaconyZaGranicaItem() {
    FreeKwoty();
}

TAsystentFrameClass TAsystentPodatekZaplaconyZaGranicaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentPodatekZaplaconyZaGranicaFrame>();
}

QString TAsystentPodatekZaplaconyZaGranicaItem::Caption() {
    if (dynamic_cast<TAsystentCollection*>(Owner())) return TAsystentNodeItem::Caption();
    return OsobaCaption(NodeKogo());
}

// Destroys the rows one at a time from the last to the first, the reverse of the order in which
// ReloadKwoty made them.
void TAsystentPodatekZaplaconyZaGranicaItem::FreeKwoty() {
    while (!FPodatekZaplaconyZaGranicaItems.empty())
        FPodatekZaplaconyZaGranicaItems.pop_back();
}

void TAsystentPodatekZaplaconyZaGranicaItem::AssignIntf(IAsyNode* AAsyNode) {
    // The rows of the old node go with its wrappers; the next refresh without a frame makes them again.
    FreeKwoty();
    TAsystentNodeItem::AssignIntf(AAsyNode);
}

void TAsystentPodatekZaplaconyZaGranicaItem::RemoveIntf() {
    // The rows were made from the node's own items, so they go before the base lets the node go.
    FreeKwoty();
    TAsystentNodeItem::RemoveIntf();
}

void TAsystentPodatekZaplaconyZaGranicaItem::UpdateControls() {
    // With a frame open the rows are left alone, because its row frames hold raw pointers to them.
    if (!AsystentFrame()) ReloadKwoty();
    TAsystentNodeItem::UpdateControls();
}

void TAsystentPodatekZaplaconyZaGranicaItem::ReloadKwoty() {
    // Held until the method returns, so it covers both the teardown and the rebuilding of the
    // rows.
    uAsystent::TAsystent::TLockUpdateControls lock(Asystent());
    // Old wrappers and rows are cleared before anything is added, so a repeated reload does not
    // list a country twice.
    DestroyFields();
    FreeKwoty();
    // Without a node the list stays empty. The loop index is passed on as the row's position even
    // after a skip: of items 0, 1 and 2, with 1 of another kind, two rows remain, holding
    // positions 0 and 2.
    if (IPodatekZaplaconyZaGranica* node = Topic())
        for (int i = 0; i < node->GetItemCount(); ++i)
            // Another kind of item gets no row; the rows keep the engine's positions.
            if (TIntfPtr<IPodatekZaplaconyZaGranicaItem> row =
                    AsystentQuery<IPodatekZaplaconyZaGranicaItem>(node->GetItem(i).Get()))
                FPodatekZaplaconyZaGranicaItems.push_back(
                    std::make_unique<TAsystentPodatekZaplaconyZaGranicaKwoty>(i, this, row.Get()));
    // A modal view keeps its messages out of the window's main list.
    for (TAsystentField* f : AsystentFields())
        f->IsMessageVisibleInMainList = !ShowModalForm;
}

// ---------------------------------------------------------------- collection

QString TAsystentPodatekZaplaconyZaGranicaCollection::Caption() {
    // Names no person, unlike the item and tree captions below.
    return QStringLiteral("Podatek zapłacony za granicą");
}

QString TAsystentPodatekZaplaconyZaGranicaCollection::ItemCaption() {
    return OsobaCaption(FKogo) + NameSuffix();
}

QString TAsystentPodatekZaplaconyZaGranicaCollection::GetTreeCaption() {
    return OsobaCaption(FKogo);
}

QString TAsystentPodatekZaplaconyZaGranicaCollection::MenuPath() {
    return QStringLiteral("\"Podatek zapłacony za granicą\"");
}

QString TAsystentPodatekZaplaconyZaGranicaCollection::GUID() {
    return FKogo == kdMal ? QStringLiteral("B45A20B1B8CB4A2D848021092FFC89F3")
                          : QStringLiteral("8178D0FE8926414994040C5D8DBD77B7");
}

// ---------------------------------------------------------------- frame

TAsystentPodatekZaplaconyZaGranicaFrame::TAsystentPodatekZaplaconyZaGranicaFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner) {
    using asystent_podatek_zaplacony_za_granica_frame_cpp::TopMargin;
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    // The side margins of 8 come back as 16 in UpdateFrameHeight and as 2 * 8 in the minimum width
    // and in sizeHint; change them together. The heading's spacing of 6 is likewise subtracted in
    // UpdateFrameHeight.
    main->setContentsMargins(8, 0, 8, TopMargin);
    main->setSpacing(0);
    // The heading with its help, the note, then the rows.
    main->addSpacing(TopMargin);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    FLabel1 = new QLabel(
        QStringLiteral("Podatek zapłacony za granicą z pozarolniczej działalności gospodarczej"), area);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    // Wrapping makes this label's height depend on its width, which UpdateFrameHeight has to work
    // out. The note below does not wrap, so its full width counts in sizeHint instead.
    FLabel1->setWordWrap(true);
    heading->addWidget(FLabel1, 1);
    FHelpButton = new uAsystentControls::TSpeedButton(area);
    FHelpButton->setObjectName(QStringLiteral("HelpButton"));
    FHelpButton->setText(QStringLiteral("H"));
    // The fixed size also sets the minimum size, which UpdateFrameHeight reads as the button's
    // width and height.
    FHelpButton->setFixedSize(22, 22);
    heading->addWidget(FHelpButton, 0, Qt::AlignTop);
    main->addLayout(heading);
    main->addSpacing(TopMargin);
    FLabel2 =
        new QLabel(QStringLiteral("(przed wprowadzeniem kwoty podatku należy utworzyć moduł zagranicznej "
                                  "pozarolniczej działalności gospodarczej dla danego kraju)"),
                   area);
    FLabel2->setObjectName(QStringLiteral("Label2"));
    FLabel2->setWordWrap(false);
    main->addWidget(FLabel2);
    main->addSpacing(TopMargin);
    FLayoutContent = new QWidget(area);
    FLayoutContent->setObjectName(QStringLiteral("LayoutContent"));
    auto* content = new QVBoxLayout(FLayoutContent);
    content->setContentsMargins(0, 0, 0, 0);
    FGridPanelLayout1 = new QWidget(FLayoutContent);
    FGridPanelLayout1->setObjectName(QStringLiteral("GridPanelLayout1"));
    FGrid = new QGridLayout(FGridPanelLayout1);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);
    content->addWidget(FGridPanelLayout1);
    // Takes no room until CreateKwotyFrames has built the rows and set their total height.
    FLayoutContent->setFixedHeight(0);
    main->addWidget(FLayoutContent);
    main->addStretch(1);
    // The rows are wider than a topic's design width.
    SetMinWidth(TAsystentPodatekZaplaconyZaGranicaKwotyFrame::DesignWidth + 2 * 8 + 2 +
                QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // A single shot that begins again when started while pending, so a burst of resizes and bar
    // changes ends in one height calculation.
    FHeightTimer = new uTimerInternal::TTimer(this);
    FHeightTimer->setInterval(1);
    FHeightTimer->setSingleShot(true);
    connect(FHeightTimer, &QTimer::timeout, this, [this] { UpdateFrameHeight(); });
}

TAsystentPodatekZaplaconyZaGranicaFrame::~TAsystentPodatekZaplaconyZaGranicaFrame() {
    // The row frames belong to the grid.
    FAsystentPodatekZaplaconyZaGranicaKwotyFrameList.clear();
}

void TAsystentPodatekZaplaconyZaGranicaFrame::AfterConstruction() {
    // Set before the base step, so that a refresh during it already builds the grid.
    FFirstCreate = true;
    TAsystentTopicFrame::AfterConstruction();
    AddHelp(FHelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("{A93E147E-A7CA-434e-B237-4442851CBFB2}"));
    FHelpButton->setToolTip(QStringLiteral("Pomoc merytoryczna"));
}

void TAsystentPodatekZaplaconyZaGranicaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(AsystentItem());
    if (!item) return;
    // The top bar is switched before the height is computed, because UpdateFrameHeight counts it
    // unless it is hidden. The rows come before it too, as they set the content height it starts
    // from.
    TopBar()->setVisible(!item->ShowModalForm);
    CreateKwotyFrames();
    UpdateFrameHeight();
}

void TAsystentPodatekZaplaconyZaGranicaFrame::CreateKwotyFrames() {
    auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(AsystentItem());
    if (!item) return;
    const auto& rows = item->PodatekZaplaconyZaGranicaItems();
    // The grid is built once per frame: the item's rows do not change while a frame shows it.
    if (FFirstCreate) {
        FFirstCreate = false;
        // Direct children suffice, since deleting a widget deletes what is inside it. The search
        // returns a separate list, so deleting while walking it is fine; the pointers in the
        // frame's own list are then stale and are cleared next.
        const QList<QWidget*> old = FGridPanelLayout1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto it = old.rbegin(); it != old.rend(); ++it)
            delete *it;
        FAsystentPodatekZaplaconyZaGranicaKwotyFrameList.clear();
        int height = 0, position = 0;
        for (const auto& row : rows) {
            auto* f = new TAsystentPodatekZaplaconyZaGranicaKwotyFrame(FGridPanelLayout1);
            f->SetAsystentPodatekZaplaconyZaGranicaKwoty(row.get());
            // Several row frames live in one frame.
            f->setObjectName(QString());
            FAsystentPodatekZaplaconyZaGranicaKwotyFrameList.push_back(f);
            FGrid->addWidget(f, position++, 0);
            // A widget added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            f->show();
            height += f->minimumHeight();
        }
        // The total of the rows' minimum heights, so three rows of 30 give 90 and no rows give 0.
        // Both containers get it as a fixed height, and UpdateFrameHeight reads it back as the
        // content's minimum height.
        FGridPanelLayout1->setFixedHeight(height);
        FLayoutContent->setFixedHeight(height);
    }
    // Runs on later refreshes as well: after ReloadKwoty the item holds new row objects, and the
    // existing row frames must be pointed at them. The smaller count keeps the index inside both
    // lists.
    const size_t n = std::min(rows.size(), FAsystentPodatekZaplaconyZaGranicaKwotyFrameList.size());
    for (size_t i = 0; i < n; ++i)
        FAsystentPodatekZaplaconyZaGranicaKwotyFrameList[i]->SetAsystentPodatekZaplaconyZaGranicaKwoty(
            rows[i].get());
}

void TAsystentPodatekZaplaconyZaGranicaFrame::UpdateFrameHeight() {
    using asystent_podatek_zaplacony_za_granica_frame_cpp::TopMargin;
    // Before the first layout the client area has no width yet: the rows' width stands for it.
    const int area =
        std::max(ClientArea()->width(), TAsystentPodatekZaplaconyZaGranicaKwotyFrame::DesignWidth + 16);
    // What is left for the heading label after the margins, the help button and the gap: an area
    // of 700 gives 700 - 16 - 22 - 6 = 656.
    const int width = area - 16 - FHelpButton->minimumWidth() - 6;
    const int label1 =
        FLabel1->hasHeightForWidth() ? FLabel1->heightForWidth(width) : FLabel1->sizeHint().height();
    // Fixed heights: a part not laid out yet has no height of its own.
    int h = FLayoutContent->minimumHeight() + TopMargin + std::max(label1, FHelpButton->minimumHeight()) +
            TopMargin + FLabel2->sizeHint().height() + TopMargin + TopMargin;
    // For example, rows of 90, a heading of 22 and a note of 15 make 143 with the four margins of
    // 4. With both bars hidden the frame ends up 146 high.
    if (!TopBar()->isHidden()) h += TopBar()->minimumHeight();
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->minimumHeight();
    // The frame's outline, the line under the top bar and the space under the rows.
    h += 3;
    // Changing the height causes a resize event, which starts the timer and leads back here; an
    // unchanged height ends that circle.
    if (height() != h) setFixedHeight(h);
    updateGeometry();
}

QSize TAsystentPodatekZaplaconyZaGranicaFrame::sizeHint() const {
    // The modal host takes this before the frame is shown, when the layouts do not count its parts yet.
    const int width =
        std::max({TAsystentTopicFrame::sizeHint().width(),
                  TAsystentPodatekZaplaconyZaGranicaKwotyFrame::DesignWidth, FLabel2->sizeHint().width()}) +
        2 * 8 + 2;
    // The height is the one UpdateFrameHeight last fixed, so the hint is as current as that call.
    return {width, minimumHeight()};
}

void TAsystentPodatekZaplaconyZaGranicaFrame::SetAcceptCancelContentVisible(bool Value) {
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    // The height is recomputed from the timer, after the base has switched the bar, and not inside
    // this call.
    FHeightTimer->start();
}

void TAsystentPodatekZaplaconyZaGranicaFrame::resizeEvent(QResizeEvent* Event) {
    TAsystentTopicFrame::resizeEvent(Event);
    FHeightTimer->start();
}

void TAsystentPodatekZaplaconyZaGranicaFrame::Accept(QObject* Sender) {
    // The amount being typed is committed before the rows' wrappers are made again, or it would be lost.
    if (AsystentItem())
        if (uAsystent::TAsystent* a = AsystentItem()->Asystent()) a->KillFocusControl();
    if (auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(AsystentItem()))
        item->ReloadKwoty();
    // The base accepts last, when the item's rows have been read from the engine again.
    TAsystentTopicFrame::Accept(Sender);
}

void TAsystentPodatekZaplaconyZaGranicaFrame::SetFocusFirstControl() {
    // Cleared first so that a tag from an earlier call does not linger; it stays 0 when the view
    // is not modal or no country matches.
    FFirstControlFocusTag = 0;
    auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(AsystentItem());
    if (item && item->ShowModalForm) {
        // The country edits are collected so that a match is looked for in them alone, and not in
        // an amount edit.
        std::vector<QWidget*> kraje;
        for (TAsystentPodatekZaplaconyZaGranicaKwotyFrame* f :
             FAsystentPodatekZaplaconyZaGranicaKwotyFrameList)
            kraje.push_back(f->Kraj());
        const std::vector<QWidget*>& list = ControlList();
        // The row is found as the engine matches a business module with its row.
        for (size_t i = 0; i < list.size(); ++i) {
            auto* e = dynamic_cast<uAsystentControls::TEdit*>(list[i]);
            if (!e || std::find(kraje.begin(), kraje.end(), e) == kraje.end() ||
                !KrajeRowne(e->text(), item->FocusedKraj))
                continue;
            // The linear tax is two places after the country in the focus list, and the bound also
            // keeps that place short of the last entry. In a list of 8, a country at 3 leads to 5,
            // while one at 5 would need 7, fails 7 < 7 and keeps the focus on the country itself.
            // The first matching row ends the search.
            const bool liniowka = item->FocusedLiniowka && int(i) + 2 < int(list.size()) - 1;
            FFirstControlFocusTag = ControlTag(liniowka ? list[i + 2] : e);
            break;
        }
    }
    TAsystentTopicFrame::SetFocusFirstControl();
}

// ---------------------------------------------------------------- registration

void RegisterPodatekZaplaconyZaGranicaTopic() {
    // Registers the topic twice: as a collection for the engine's collection interface, and as an
    // item class that can be shown modally without a collection.
    RegisterTopicCollection<TAsystentPodatekZaplaconyZaGranicaCollection, IPodatekZaplaconyZaGranicaCol>(
        QStringLiteral("TAsystentPodatekZaplaconyZaGranicaCollection"));
    RegisterAsystentModalItemClass(
        QStringLiteral("TAsystentPodatekZaplaconyZaGranicaItem"),
        [](TAsystentItem* Owner, IAsyNode* Node, const QVariantMap& Params) -> TAsystentItem* {
            TIntfPtr<IPodatekZaplaconyZaGranica> node = AsystentQuery<IPodatekZaplaconyZaGranica>(Node);
            // A node that does not offer this topic's interface produces no item.
            if (!node) return nullptr;
            // Set before the construction ends: its refresh makes the rows, whose messages stay in the view.
            auto* item = new TAsystentPodatekZaplaconyZaGranicaItem(Owner, node.Get());
            // A parameter missing from the map reads as an empty country and as false.
            item->FocusedKraj = Params.value(QStringLiteral("FocusedKraj")).toString();
            item->FocusedLiniowka = Params.value(QStringLiteral("FocusedLiniowka")).toBool();
            item->ShowModalForm = true;
            item->AfterConstruction();
            return item;
        });
}

} // namespace uAsystentPodatekZaplaconyZaGranicaFrame
