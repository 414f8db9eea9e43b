/*
 * Builds the folding sections used by the advance topics, opens a person's advances in a modal
 * view, and implements the frame with twelve monthly edits. Each section is an expander inside a
 * holder widget, and the holder is what the frame's box layout places. Width passes from the
 * layout through the holder to the expander, while height passes back from the expander to the
 * holder. After folding, UpdateFrameHeight measures the contents again, activates the layout and
 * scrolls if needed. The section functions are free functions, so other frames can build on them.
 */
#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"

#include "ui_asystent_zaliczki_art44ust1b_frame.h"

#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_navigation.h"
#include "assistant/ui/asystent_tree.h"
#include "ui/controls/kit_shapes.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScopeGuard>
#include <QScrollBar>

namespace asystent_zaliczki_art44ust1b_frame_cpp {

using uAsystentControls::TAsystentExpander;

// Holds a section in the frame's layout: the expander sets its own height, which the holder takes.
class TSectionHolder : public QWidget {
public:
    explicit TSectionHolder(QWidget* Parent) : QWidget(Parent) {}
    // Has to be called once the expander has its starting size: the holder copies that height at
    // once and later follows it through the event filter.
    void SetExpander(QWidget* Expander, QWidget* Content) {
        FExpander = Expander;
        FContent = Content;
        FExpander->installEventFilter(this);
        setFixedHeight(FExpander->height());
    }

    // Measures the content again for the width it has now, then lets the expander and the holder
    // follow, in that order, since each height depends on the one before.
    void UpdateContentHeight() {
        auto* expander = dynamic_cast<TAsystentExpander*>(FExpander);
        if (!expander || !FContent) return;
        QLayout* l = FContent->layout();
        // Before the first layout the width may still be 0; the width hint stands in, so wrapped
        // text is not measured against nothing.
        const int w = FContent->width() > 0 ? FContent->width() : FContent->sizeHint().width();
        // Drops the layout's cached sizes, which may date from an earlier text or width.
        if (l) l->invalidate();
        // Wrapped text gets taller as it gets narrower, so a layout that supports it is asked for
        // the height at exactly this width; otherwise the plain size hint decides.
        const int h = l && l->hasHeightForWidth() ? l->totalHeightForWidth(w) : FContent->sizeHint().height();
        if (h != FContent->height()) FContent->setFixedHeight(h);
        expander->UpdateSize(false);
        // A frame not shown yet (a modal view being sized) gets no resize events: the height is taken here.
        if (height() != FExpander->height()) setFixedHeight(FExpander->height());
    }
    // As wide as the section's content asks for, so that a modal host takes that width.
    QSize sizeHint() const override { return QSize(FContent ? FContent->sizeHint().width() : 0, height()); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // Only a real change of height is passed on. The resize that setGeometry causes below
        // keeps the height, so the two handlers do not feed each other endlessly. The event itself
        // still goes on to the expander.
        if (Watched == FExpander && Event->type() == QEvent::Resize && height() != FExpander->height())
            setFixedHeight(FExpander->height());
        return QWidget::eventFilter(Watched, Event);
    }
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        if (FExpander) FExpander->setGeometry(0, 0, width(), FExpander->height());
    }

private:
    QWidget* FExpander = nullptr;
    QWidget* FContent = nullptr;
};

} // namespace asystent_zaliczki_art44ust1b_frame_cpp

namespace uAsystentZaliczkiArt44ust1bFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TAsystentExpander;

// Assembles a section from the outside in: holder, expander, header, then the content moved out of
// the form. Qt parents own all of them, so the returned pointer lives no longer than the frame's
// client area.
TAsystentExpander* CreateSectionExpander(TAsystentBaseFrame* Frame, const QString& Text, QWidget* Layout,
                                         int TopBarHeight, bool Fold) {
    using asystent_zaliczki_art44ust1b_frame_cpp::TSectionHolder;
    auto* holder = new TSectionHolder(Frame->ClientArea());
    auto* expander = new TAsystentExpander(holder, Frame->MainForm());
    expander->resize(Frame->ClientArea()->width(), expander->height());
    expander->AddRectangle()->hide();
    expander->TopBar()->resize(expander->TopBar()->width(), TopBarHeight);
    uiplatform::AlignChildWidgets(expander->TopBar());
    expander->TextLabel()->SetHTMLEnabled(true);
    expander->SetText(Text);
    // Captures raw pointers to the frame and the expander; the callback is stored in the expander,
    // which is itself a descendant of the frame.
    expander->OnExpand = [Frame, expander](QObject*) { UpdateFrameHeight(Frame, expander); };
    // Clicks on the section's background reach the frame; its header still folds it.
    expander->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Changing the parent hides a widget in Qt, which is why it is made visible again below.
    Layout->setParent(expander->Container());
    uiplatform::SetWidgetAlign(Layout, uiplatform::TWidgetAlign::Top);
    Layout->setFixedHeight(Layout->sizeHint().height());
    Layout->setVisible(true);
    expander->UpdateSize(true);
    if (Fold) expander->SetIsExpanded(false);
    // Done after sizing and folding, so the holder starts with the height of the folded or open
    // state and not with an interim one.
    holder->SetExpander(expander, Layout);
    // Without a box layout in the client area the holder is still a child of it but gets no place
    // from a layout.
    if (auto* box = qobject_cast<QBoxLayout*>(Frame->ClientArea()->layout())) box->addWidget(holder);
    return expander;
}

void ShowModalSection(TAsystentExpander* Expander) {
    Expander->SetIsExpanded(true);
    // The button no longer receives mouse clicks, so the section stays in the open state set just
    // before.
    Expander->TriggerButton()->setAttribute(Qt::WA_TransparentForMouseEvents);
    Expander->ListIcon()->hide();
}

void ShowModalItem(TAsystentItem* AsystentItem, TKogoDane Kogo,
                   const std::function<bool(TAsystentCollection*)>& IsCollection,
                   const std::function<TAsystentItem*(TAsystentItem* Owner, TAsystentItem* Own)>& MakeItem) {
    if (!AsystentItem) return;
    uAsystent::TAsystent* a = AsystentItem->Asystent();
    if (!a) return;
    // A value being typed is committed first.
    a->KillFocusControl();
    TAsystentCollection* col = nullptr;
    // The first collection that matches both the person and the caller's test wins; later ones are
    // not looked at.
    for (TAsystentCollection* c : a->Zaliczki)
        if (c->MenuKogo() == Kogo && IsCollection(c)) {
            col = c;
            break;
        }
    if (!col) return;
    // An existing first item is preferred. With Count 0 and MaxCount 1 an item is added; with both
    // at 0 there is no item and the call ends. AddItem may also come back empty, which the next
    // check catches.
    TAsystentItem* own = col->Count() > 0                 ? col->Item(0)
                         : col->Count() < col->MaxCount() ? col->AddItem()
                                                          : nullptr;
    if (!own) return;
    TAsystentTree* tree = a->AsystentTree;
    if (tree) tree->SetLockUpdate(true);
    // Declared before the release guard, so it runs after it: the temporary item is freed while
    // the tree is still locked. It also unlocks the tree when MakeItem returns null.
    auto unlock = qScopeGuard([tree] {
        if (tree) tree->SetLockUpdate(false);
    });
    TAsystentItem* temporary = MakeItem(AsystentItem, own);
    if (!temporary) return;
    auto release = qScopeGuard([temporary] { temporary->Free(); });
    // Set before the frame is created, because the frames read this flag in UpdateFrame to choose
    // their modal layout.
    temporary->ShowModalForm = true;
    temporary->CreateFrame(nullptr);
}

void SetSectionVisible(TAsystentExpander* Expander, bool Visible) {
    // Acts on the holder, not the expander: the holder has a fixed height and would leave an empty
    // gap if only the expander were hidden.
    if (QWidget* holder = Expander->parentWidget()) holder->setVisible(Visible);
}

// Works in three steps: resize the section contents, pass the new sizes up to the frame, then
// scroll. A null Expander asks for the first two only.
void UpdateFrameHeight(TAsystentBaseFrame* Frame, TAsystentExpander* Expander) {
    using asystent_zaliczki_art44ust1b_frame_cpp::TSectionHolder;
    // The sections' contents take the heights their texts now need at the width they have.
    // The holder has no meta-object of its own: the search goes by the C++ type.
    for (QWidget* w : Frame->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* holder = dynamic_cast<TSectionHolder*>(w)) holder->UpdateContentHeight();
    if (QLayout* l = Frame->ClientArea()->layout()) l->activate();
    // The widgets up to the frame report their new sizes now: a frame not shown yet (a modal view being
    // sized) would otherwise keep the size it was made with.
    for (QWidget* w = Frame->ClientArea(); w; w = w == Frame ? nullptr : w->parentWidget())
        w->updateGeometry();
    if (!Expander || !Expander->IsExpanded()) return;
    QPointF offset;
    uAsystentControls::TAsystentScrollBox* box = uAsystentControls::GetScrollBoxOffset(Expander, offset);
    // A maximum of 0 means everything fits in the box, so there is nothing to scroll.
    if (!box || box->verticalScrollBar()->maximum() <= 0) return;
    QScrollBar* bar = box->verticalScrollBar();
    const int bottom = int(std::lround(offset.y())) + Expander->height();
    // Example: offset 500 and height 200 give a bottom of 700. With the bar at 100 and a viewport
    // of 400, only what lies above 500 is visible, so the bar moves to 700 - 400 = 300. A section
    // already visible down to its bottom edge causes no scrolling.
    if (bottom > bar->value() + box->viewport()->height()) bar->setValue(bottom - box->viewport()->height());
}

TAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentZaliczkiArt44ust1bFrame>()) {
    FUi->setupUi(ClientArea());
}

TAsystentZaliczkiArt44ust1bFrame::~TAsystentZaliczkiArt44ust1bFrame() = default;

uAsystentControls::TEdit* TAsystentZaliczkiArt44ust1bFrame::PodatekArt44ust1b(int Miesiac) const {
    uAsystentControls::TEdit* const edits[] = {
        FUi->PodatekArt44ust1bI,   FUi->PodatekArt44ust1bII,   FUi->PodatekArt44ust1bIII,
        FUi->PodatekArt44ust1bIV,  FUi->PodatekArt44ust1bV,    FUi->PodatekArt44ust1bVI,
        FUi->PodatekArt44ust1bVII, FUi->PodatekArt44ust1bVIII, FUi->PodatekArt44ust1bIX,
        FUi->PodatekArt44ust1bX,   FUi->PodatekArt44ust1bXI,   FUi->PodatekArt44ust1bXII};
    // Months count from 1 and the array from 0, so month 3 reads index 2. Any month outside 1 to
    // 12 gives null.
    return Miesiac >= 1 && Miesiac <= 12 ? edits[Miesiac - 1] : nullptr;
}

uAsystentControls::TLabel* TAsystentZaliczkiArt44ust1bFrame::LInfo6() const {
    return FUi->LInfo6;
}

QWidget* TAsystentZaliczkiArt44ust1bFrame::LPodatekArt44ust1b() const {
    return FUi->LPodatekArt44ust1b;
}

void TAsystentZaliczkiArt44ust1bFrame::AfterConstruction() {
    FFirstUpdate = true;
    // The section starts folded by the default argument; the first UpdateFrame with a matching
    // item opens it.
    FPodatekArt44ust1bExpander =
        CreateSectionExpander(this, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w ..."),
                              FUi->LPodatekArt44ust1b);
    AddPodstawaPrawna(FUi->LInfo6, QStringLiteral("{4907F8C8-B3F9-4882-BBC1-186EC9AE61AB}"));
    TAsystentTopicFrame::AfterConstruction();
}

void TAsystentZaliczkiArt44ust1bFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    TAsystentItem* item = AsystentItem();
    // A cast across to the plain struct that the item template also inherits. It lets this one
    // frame serve items of different engine node types.
    auto* fields = dynamic_cast<TZaliczkiArt44ust1bFields*>(item);
    if (!fields) return;
    TopBar()->setVisible(!item->ShowModalForm);
    for (int m = 1; m <= 12; ++m)
        Bind(PodatekArt44ust1b(m), fields->PodatekArt44ust1b[size_t(m)]);
    // A section the user folded stays folded for the life of the frame.
    if (FFirstUpdate && FPodatekArt44ust1bExpander) {
        // Lowered only after a matching item was found, so an earlier update without one does not
        // use up the automatic opening.
        FFirstUpdate = false;
        FPodatekArt44ust1bExpander->SetIsExpanded(true);
        UpdateFrameHeight(this, nullptr);
    }
}

// The base class fills the list first; each control's tag then becomes its position in it, from 0,
// so the third control gets 2.
void TAsystentZaliczkiArt44ust1bFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    // The months in calendar order although they lie in two columns, then the buttons.
    for (size_t i = 0; i < ControlList().size(); ++i)
        SetControlTag(ControlList()[i], int(i));
}

} // namespace uAsystentZaliczkiArt44ust1bFrame
