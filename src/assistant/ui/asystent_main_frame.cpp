/*
 * Arranges the assistant page: the tree panel on the left, the scrolled content, the message strip
 * above it, the accept and cancel bar below, and an overview of links for when no topic frame is
 * open. Resizes end in LayoutFrame, which places everything from the panel's width and zoom;
 * UpdateContentSize and UpdateLeftLayoutScale measure whether the content has room. The mouse
 * widens or narrows the panel through two animations that show pictures in place of the live
 * widgets. FResizeLock keeps the sizing code from running during construction or inside itself,
 * and Lock counts the interface locks taken.
 */
#include "assistant/ui/asystent_main_frame.h"
#include "base/child_of.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_collection_frame.h"
#include "assistant/ui/asystent_base_frame.h"
#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/formview/messages_panel.h"
#include "ui/main/main_form.h"

#include <QEasingCurve>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <map>

namespace asystent_main_frame_cpp {

constexpr int cSplitterWidth = 3;
// Limits of the panel's full width in pixels, before the zoom is applied; the zoomed panel may be
// narrower than 250.
constexpr int cLeftMin = 250, cLeftMax = 500;
constexpr int cMessagesHeight = 50;
constexpr int cAcceptCancelHeight = 34;
constexpr int cRootLayoutWidth = 420;

// Maps a window to its assistant frame, so that Of can find the frame from the window alone. The
// constructor adds the entry and the destructor removes it.
std::map<const QWidget*, TAsystentMainFrame*>& Frames() {
    static std::map<const QWidget*, TAsystentMainFrame*> m;
    return m;
}

// The splitter beside the left panel: dragging it changes the panel's width.
class TLeftSplitter : public QWidget {
public:
    TLeftSplitter(QWidget* Parent, std::function<void(int)> Moved)
        : QWidget(Parent), FMoved(std::move(Moved)) {
        setObjectName(QStringLiteral("LeftSplitter"));
        setCursor(Qt::SplitHCursor);
    }

protected:
    // Global coordinates are used because the splitter moves under the mouse while it is dragged,
    // so a position local to it would shift with every step.
    void mousePressEvent(QMouseEvent* E) override { FStart = E->globalPosition().toPoint().x(); }
    void mouseMoveEvent(QMouseEvent* E) override {
        if (!(E->buttons() & Qt::LeftButton) || !isEnabled()) return;
        const int x = E->globalPosition().toPoint().x();
        // Passes on the movement since the last event, not since the press: pressed at 400, then
        // moved to 410 and 415, it sends 10 and then 5.
        FMoved(x - FStart);
        FStart = x;
    }

private:
    std::function<void(int)> FMoved;
    int FStart = 0;
};

TAsystentBaseFrame* TopicFrame(QObject* O) {
    return dynamic_cast<TAsystentBaseFrame*>(O);
}
bool IsCollectionFrame(QObject* O) {
    return dynamic_cast<TAsystentBaseCollectionFrame*>(O) != nullptr;
}

// A widget that has not been measured yet has no such property and counts as full size, 1.0.
double FrameScale(const QWidget* W) {
    const QVariant v = W->property("Scale");
    return v.isValid() ? v.toDouble() : 1.0;
}

// The tree's top-level items in order.
std::vector<TListBoxItemInternal*> TopItems(TAsystentTree* Tree) {
    if (!Tree || !Tree->ListBoxInternal()) return {};
    return Tree->ListBoxInternal()->Items();
}

bool IsFormulItem(const TListBoxItemInternal* I) {
    auto* l = dynamic_cast<const TAsystentListViewItemInternal*>(I);
    return l && l->FormulItem();
}

} // namespace asystent_main_frame_cpp

// ---------------------------------------------------------------- construction

TAsystentMainFrame::TAsystentMainFrame(QWidget* AOwner, uMainForm::TMainForm* MainForm)
    : uFrameInternal::TFrame(AOwner), FMainForm(MainForm) {
    using namespace asystent_main_frame_cpp;
    setObjectName(QStringLiteral("AsystentMainFrame"));
    // -1.0 means that no zoom is imposed, so UpdateLeftLayoutScale works one out from the room
    // available. Another value is taken as it stands; the animations set one for each step.
    FScale = -1.0;
    FMouseInLeftLayout = false;
    FScaling = true;
    FHideStopValue = 1.0;
    // Held until CreateControls has made the widgets, because the sizing code reads the scroll
    // box, the pictures and the timers without testing them for null.
    FResizeLock = true;

    FLeftLayout = new QWidget(this);
    FLeftLayout->setObjectName(QStringLiteral("LeftLayout"));
    FLeftLayoutInternal = new QWidget(FLeftLayout);
    FLeftLayoutInternal->setObjectName(QStringLiteral("LeftLayoutInternal"));
    // The new width is clamped before the layout uses it, so a drag cannot take the panel out of
    // its limits even for one step.
    FLeftSplitter = new TLeftSplitter(this, [this](int Delta) {
        FLeftWidth += Delta;
        LeftLayoutResize();
        LayoutFrame();
    });
    FLeftAnimationShow = new QVariantAnimation(this);
    FLeftAnimationShow->setObjectName(QStringLiteral("LeftAnimationShow"));
    FLeftAnimationHide = new QVariantAnimation(this);
    FLeftAnimationHide->setObjectName(QStringLiteral("LeftAnimationHide"));
    for (QVariantAnimation* a : {FLeftAnimationShow, FLeftAnimationHide}) {
        a->setDuration(200);
        a->setEasingCurve(QEasingCurve::InOutSine);
        QObject::connect(a, &QVariantAnimation::valueChanged, this, [this, a](const QVariant& v) {
            // Setting the start or end value of a Qt animation can emit valueChanged too. Without
            // the state test, merely preparing an animation could already move the panel.
            if (a->state() == QAbstractAnimation::Running) LeftAnimationProcess(v.toDouble());
        });
        QObject::connect(a, &QVariantAnimation::finished, this, [this] { LeftAnimationFinish(); });
    }
    // Of these four values only the end of the show animation, 1.0, stays in force.
    // ShowLeftAnimation replaces its start, and HideLeftAnimation replaces both of its own values
    // before starting.
    FLeftAnimationShow->setStartValue(0.2);
    FLeftAnimationShow->setEndValue(1.0);
    FLeftAnimationHide->setStartValue(0.0);
    FLeftAnimationHide->setEndValue(0.0);

    FMainContentLayout = new QWidget(this);
    FMainContentLayout->setObjectName(QStringLiteral("MainContentLayout"));
    FMessagesContainer2 = new TShapeWidget(FMainContentLayout);
    FMessagesContainer2->setObjectName(QStringLiteral("MessagesContainer2"));
    FMessagesContainer2->Shape()->Fill()->SetColor(0xFFFFFFFF);
    FMessagesContainer2->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FMessagesContainer = new QScrollArea(FMessagesContainer2);
    FMessagesContainer->setObjectName(QStringLiteral("MessagesContainer"));
    FMessagesContainer->setFrameShape(QFrame::NoFrame);
    FMessagesContainer->setWidgetResizable(true);
    FMessagesContainer->setFocusPolicy(Qt::NoFocus);
    auto* messagesHost = new QWidget;
    auto* messagesLayout = new QVBoxLayout(messagesHost);
    messagesLayout->setContentsMargins(0, 0, 0, 0);
    messagesLayout->setSpacing(0);
    FMessagesContainer->setWidget(messagesHost);
    FMessagesSplitter = new QWidget(FMainContentLayout);
    FMessagesSplitter->setObjectName(QStringLiteral("MessagesSplitter"));
    FMessagesSplitter->hide();
    FRootLayout = new QWidget(this);
    FRootLayout->setObjectName(QStringLiteral("RootLayout"));
    FRootLayoutGrid = new QWidget(FRootLayout);
    FRootLayoutGrid->setObjectName(QStringLiteral("RootLayoutGrid"));
    auto* grid = new QVBoxLayout(FRootLayoutGrid);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->setSpacing(0);
    auto* rootLayout = new QVBoxLayout(FRootLayout);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->addWidget(FRootLayoutGrid);
    FRootLayout->setFixedWidth(cRootLayoutWidth);
    CreateControls();
    // Registered after the controls exist, so Of does not return a frame whose tree and panels are
    // still null. A frame without a window is not registered and cannot be found through Of.
    if (FMainForm) Frames()[FMainForm] = this;
    LayoutFrame();
}

// Fills the areas made by the constructor and then lifts FResizeLock. The tree comes first because
// the menu is built on it and takes its place in the tree's menu row.
void TAsystentMainFrame::CreateControls() {
    using namespace asystent_main_frame_cpp;
    FAsystentTree = new TAsystentTree(FLeftLayoutInternal, FMainForm);
    auto* leftLayout = new QVBoxLayout(FLeftLayoutInternal);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(FAsystentTree);
    auto* menu = new TAsystentMenuContainerFrame(FAsystentTree, FMainForm);
    FAsystentTree->SetMenu(menu, menu);
    menu->SetGridCellItem(FAsystentTree->MenuRow());
    FMessagesPanel = new uAsystentControls::TMessagesPanel(FMessagesContainer->widget(), FMainForm, true);
    FMessagesContainer->widget()->layout()->addWidget(FMessagesPanel);
    // Two conditions show the strip: the panel has lines, and the user has not switched the
    // messages off.
    FMessagesPanel->OnSetMessagesVisible = [this](bool HasLines) {
        SetMessagesVisible(HasLines && AsystentMessagesVisibleByUser);
    };
    FScrollResizeTimer = new uTimerInternal::TTimer(this);
    // One millisecond, single shot: the work is put off until the event loop runs again, so a
    // burst of resizes ends in one final measurement.
    FScrollResizeTimer->setInterval(1);
    FScrollResizeTimer->setSingleShot(true);
    QObject::connect(FScrollResizeTimer, &QTimer::timeout, this, [this] { OnScrollResizeTimer(); });
    FAsystentScrollBox = new uAsystentControls::TAsystentScrollBox(FMainContentLayout);
    FAsystentScrollBox->setObjectName(QStringLiteral("AsystentScrollBox"));
    FAsystentScrollBox->setFrameShape(QFrame::NoFrame);
    FAsystentScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FAsystentScrollBox->setWidgetResizable(true);
    // A click on the content must not take the focus from the answer controls.
    FAsystentScrollBox->setFocusPolicy(Qt::NoFocus);
    FAsystentScrollContent = new QWidget;
    FAsystentScrollContent->setObjectName(QStringLiteral("AsystentScrollContent"));
    auto* content = new QVBoxLayout(FAsystentScrollContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    FAsystentScrollBox->setWidget(FAsystentScrollContent);
    // The content, the scroll box and its viewport are all watched, because eventFilter needs the
    // resizes of the box and the viewport and the clicks on the content and the viewport.
    FAsystentScrollContent->installEventFilter(this);
    FAsystentScrollBox->installEventFilter(this);
    FAsystentScrollBox->viewport()->installEventFilter(this);
    // Lies over the scroll box while the panel is animated and carries a picture of the content.
    // The picture is stretched to the label, whose proportions LayoutFrame preserves.
    FScalingImageLayout = new QWidget(FMainContentLayout);
    FScalingImageLayout->setObjectName(QStringLiteral("ScalingImageLayout"));
    FScalingImageLayout->hide();
    FScalingImage = new QLabel(FScalingImageLayout);
    FScalingImage->setObjectName(QStringLiteral("ScalingImage"));
    FScalingImage->setScaledContents(true);
    FScalingImage->hide();
    FScalingLeftLayout = new QLabel(FLeftLayout);
    FScalingLeftLayout->setObjectName(QStringLiteral("ScalingLeftLayout"));
    FScalingLeftLayout->setScaledContents(true);
    FScalingLeftLayout->hide();

    FAcceptCancelContent = new TShapeWidget(FMainContentLayout);
    FAcceptCancelContent->setObjectName(QStringLiteral("AcceptCancelContent"));
    FAcceptCancelContent->Shape()->Fill()->SetColor(0xFFFAFAD2);
    FAcceptCancelContent->Shape()->Stroke()->SetColor(0xFF808080);
    FAcceptCancelContent->Shape()->SetSides(uiplatform::sdTop);
    // Builds one button of the bar. The speed button is created last and so lies above the picture
    // and the label and receives the clicks on both. The plate is 34 - 6 = 28 high, which leaves
    // the 3 pixels above and below that LayoutFrame counts on when it moves the plate to y = 3.
    const auto barButton = [this](TShapeWidget*& Rect, QLabel*& Label, uComponents::TSpeedButton*& Button,
                                  const QString& Text, const QImage* Icon, int IconWidth,
                                  const QString& Name) {
        Rect = new TShapeWidget(FAcceptCancelContent);
        Rect->setObjectName(Name + QStringLiteral("Rectangle"));
        Rect->Shape()->Stroke()->SetColor(0xFFD3D3D3);
        SetDefaultBackgroundGradient(Rect->Shape());
        auto* image = new uComponents::TImage(Rect);
        if (Icon) image->SetBitmap(*Icon);
        image->setGeometry(5, 2, IconWidth, 34 - 2 * 3 - 2 - 4);
        Label = new QLabel(Text, Rect);
        Label->setObjectName(Name + QStringLiteral("Label"));
        Label->setAlignment(Qt::AlignCenter);
        Button = new uComponents::TSpeedButton(Rect);
        Button->setObjectName(Name + QStringLiteral("Button"));
        Button->setCursor(Qt::PointingHandCursor);
        Rect->resize(129, 34 - 6);
        Label->setGeometry(0, 0, 129, 28);
        Button->setGeometry(0, 0, 129, 28);
    };
    barButton(FAcceptRectangle, FAcceptLabel, FAcceptButton, QStringLiteral("Akceptuj"), KitIcons().Checked,
              20, QStringLiteral("Accept"));
    barButton(FCancelRectangle, FCancelLabel, FCancelButton, QStringLiteral("Anuluj"), KitIcons().No, 22,
              QStringLiteral("Cancel"));
    FAcceptButton->OnClick = [this](QObject* S) { OnAcceptClick(S); };
    FCancelButton->OnClick = [this](QObject* S) { OnCancelClick(S); };
    FAcceptCancelContent->hide();

    FRootLayout->hide();
    FRootLayoutClickTimer = new uTimerInternal::TTimer(this);
    FRootLayoutClickTimer->setInterval(1);
    FRootLayoutClickTimer->setSingleShot(true);
    QObject::connect(FRootLayoutClickTimer, &QTimer::timeout, this, [this] { OnRootLayoutClickTimer(); });

    // Sizing is allowed from here on, since the widgets and timers it reads now exist. The
    // SetMessagesVisible call that follows makes the first full layout.
    FResizeLock = false;
    SetMessagesVisible(false);
    FIsFormulVisible = false;
    FLeftLayout->show();
    FLeftSplitter->show();
    FMainContentLayout->show();
    FRootLayoutShowAll = false;
    FHideLeftAnimationLock = false;
    FFocusedField = nullptr;
}

TAsystentMainFrame::~TAsystentMainFrame() {
    using namespace asystent_main_frame_cpp;
    auto it = Frames().find(FMainForm);
    // The entry is erased only if it still points to this frame, so a frame registered later for
    // the same window keeps its place.
    if (it != Frames().end() && it->second == this) Frames().erase(it);
    // The frame goes with its window, whose lock layer goes too: nothing is released here.
    FLeftAnimationShow->stop();
    FLeftAnimationHide->stop();
    // The timers are children and would go with the base class anyway, but only after this class's
    // members are gone. Deleting them here means no timeout can reach the frame while it is being
    // taken apart.
    delete FScrollResizeTimer;
    delete FRootLayoutClickTimer;
}

TAsystentMainFrame* TAsystentMainFrame::Of(const QWidget* MainForm) {
    using namespace asystent_main_frame_cpp;
    const auto it = Frames().find(MainForm);
    return it == Frames().end() ? nullptr : it->second;
}

// Gives a window at most one frame: a second call returns the frame already registered and ignores
// Page. A null window or page gives null. A layout already on the page is reused, because a Qt
// widget accepts only one.
TAsystentMainFrame* CreateAsystentMainFrame(uMainForm::TMainForm* MainForm, QWidget* Page) {
    if (!MainForm || !Page) return nullptr;
    if (TAsystentMainFrame* f = TAsystentMainFrame::Of(MainForm)) return f;
    auto* f = new TAsystentMainFrame(Page, MainForm);
    auto* l = Page->layout() ? Page->layout() : new QVBoxLayout(Page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(f);
    f->show();
    return f;
}

uAsystent::TAsystent* TAsystentMainFrame::OpenAsystentPage() {
    // Opening twice is harmless to the page: an assistant already open is returned without
    // rebuilding the overview or moving the menu.
    if (uAsystent::TAsystent* a = Asystent()) return a;
    uAsystent::TAsystent* a = uAsystent::TAsystent::OpenAsystentPage(FMainForm, FAsystentScrollContent,
                                                                     FAsystentTree, FMessagesPanel);
    if (!a) return nullptr;
    ShowAllRootLayoutInternal();
    const TDataTransfer_RodzajRozliczenia kind = a->RodzajRozliczenia;
    // For these two kinds of settlement the menu is opened on the taxpayer at once; for the others
    // it stays as it is.
    if (FAsystentTree && FAsystentTree->Menu() &&
        (kind == rrPodatnika || kind == rrOsobySamotnieWychowujacejDziecko))
        FAsystentTree->Menu()->OpenPodatnik(false);
    return a;
}

bool TAsystentMainFrame::CloseAsystentPage() {
    return uAsystent::TAsystent::CloseAsystentPage(FMainForm);
}

uAsystent::TAsystent* TAsystentMainFrame::Asystent() const {
    return uAsystent::TAsystent::Of(FMainForm);
}

// Counts the locks this frame has passed to the window and forwards a release only while one is
// outstanding. Starting from zero, two locks and three releases reach the window as two and two,
// so a surplus release does not undo a lock taken by other code.
void TAsystentMainFrame::Lock(bool Value) {
    if (Value) {
        ++FLocks;
        if (FMainForm) FMainForm->SetLockInterface(true);
    } else if (FLocks > 0) {
        --FLocks;
        if (FMainForm) FMainForm->SetLockInterface(false);
    }
}

// ---------------------------------------------------------------- layout

void TAsystentMainFrame::resizeEvent(QResizeEvent* Event) {
    // The areas are placed for the new size first, because FrameResize then decides on the zoom
    // and, if it changes, lays everything out again.
    uFrameInternal::TFrame::resizeEvent(Event);
    LayoutFrame();
    FrameResize();
}

void TAsystentMainFrame::SetLeftScale(double Value) {
    FLeftScale = std::clamp(Value, 0.0, 1.0);
    LayoutFrame();
}

// Places everything by hand from FLeftWidth, FLeftScale and which parts are visible, so it must be
// called after a change to one of these. With a width of 300 and a zoom of 0.5 the panel takes 150
// pixels, the splitter 150 to 153, and the content starts at 153.
void TAsystentMainFrame::LayoutFrame() {
    using namespace asystent_main_frame_cpp;
    const int h = height();
    // The panel keeps its full width inside; what shows is that width times the zoom.
    const int shown = std::max(1, int(std::lround(FLeftWidth * FLeftScale)));
    FLeftLayout->setGeometry(0, 0, shown, h);
    FLeftLayoutInternal->setGeometry(0, 0, shown, h);
    // The picture's height follows its width so that it shrinks evenly: a 300 by 600 picture has
    // the proportion 0.5 and becomes 150 by 300 at half zoom. The floor of 0.01 keeps the division
    // away from zero.
    if (FScalingLeftLayout->isVisible())
        FScalingLeftLayout->setGeometry(
            0, 0, shown, int(std::lround(shown / std::max(0.01, FScalingLeftLayoutProportion))));
    FLeftSplitter->setGeometry(shown, 0, cSplitterWidth, h);
    const int x = shown + cSplitterWidth;
    FMainContentLayout->setGeometry(x, 0, std::max(0, width() - x), h);
    const int w = FMainContentLayout->width();
    int y = 0;
    if (FMessagesContainer2->isVisible()) {
        // The strip follows the panel it shows. The form's panel gets its size hint plus 2, within
        // 30 to 160; the assistant's own gets its label height plus 4, within 50 to 160. Labels 20
        // high therefore give 50, 100 give 104 and 300 give 160; beyond that the strip scrolls.
        int mh = cMessagesHeight;
        if (FIsFormulVisible && FFormulMessagesPanel)
            mh = std::clamp(FFormulMessagesPanel->sizeHint().height() + 2, 30, 160);
        else if (FMessagesPanel)
            mh = std::clamp(FMessagesPanel->LabelsHeight() + 4, cMessagesHeight, 160);
        FMessagesContainer2->setGeometry(0, 0, w, mh);
        // Inset by one pixel on each side so that the border drawn by the outer shape stays
        // visible.
        FMessagesContainer->setGeometry(1, 1, w - 2, mh - 2);
        y = mh;
        if (FMessagesSplitter->isVisible()) {
            FMessagesSplitter->setGeometry(0, y, w, 3);
            y += 3;
        }
    }
    int bottom = h;
    if (FAcceptCancelContent->isVisible()) {
        bottom -= cAcceptCancelHeight;
        FAcceptCancelContent->setGeometry(0, bottom, w, cAcceptCancelHeight);
        FAcceptRectangle->move(3, 3);
        FCancelRectangle->move(w - 3 - FCancelRectangle->width(), 3);
    }
    // The content gets what the strip above and the bar below leave, and never a negative height
    // in a very low window.
    FAsystentScrollBox->setGeometry(0, y, w, std::max(0, bottom - y));
    FScalingImageLayout->setGeometry(FAsystentScrollBox->geometry());
    if (FScalingImage->isVisible())
        FScalingImage->setGeometry(
            0, 0, FScalingImageLayout->width(),
            int(std::lround(FScalingImageLayout->width() / std::max(0.01, FScalingImageProportion))));
}

void TAsystentMainFrame::FrameResize() {
    UpdateLeftLayoutScale(true);
    CenterRootLayout();
}

void TAsystentMainFrame::LeftLayoutResize() {
    using namespace asystent_main_frame_cpp;
    FLeftWidth = std::clamp(FLeftWidth, cLeftMin, cLeftMax);
}

// Only observes: the event goes on to the base class and its normal handling. A resize of the box
// measures the content again and refits an open form view, and a mouse press on the content or the
// viewport drops the focus of the current answer.
bool TAsystentMainFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if ((Watched == FAsystentScrollBox || Watched == FAsystentScrollBox->viewport()) &&
        Event->type() == QEvent::Resize) {
        OnScrollBoxResize();
        if (FIsFormulVisible) FitFormulView();
    }
    if ((Watched == FAsystentScrollContent || Watched == FAsystentScrollBox->viewport()) &&
        Event->type() == QEvent::MouseButtonPress)
        OnScrollBoxClick();
    return uFrameInternal::TFrame::eventFilter(Watched, Event);
}

// Holds one interface lock for a whole burst of resizes. The first resize locks and starts the
// timer, later ones only restart it, and OnScrollResizeTimer releases. Between calls a running
// timer therefore means a held lock, which DisableTimers relies on as well.
void TAsystentMainFrame::OnScrollBoxResize() {
    if (FResizeLock) return;
    const bool active = FMainForm && FMainForm->AsystentVisible();
    if (active && !FScrollResizeTimer->isActive()) Lock(true);
    const bool wasRunning = FScrollResizeTimer->isActive();
    FScrollResizeTimer->stop();
    // The page was hidden while the timer was pending. The timer is not started again in that
    // case, so its lock has to be given back here.
    if (wasRunning && !active) Lock(false);
    UpdateContentSize();
    if (active) FScrollResizeTimer->start();
}

void TAsystentMainFrame::OnScrollResizeTimer() {
    // Measures once more now that the resizing has settled, and only then lets the interface go.
    FScrollResizeTimer->stop();
    UpdateContentSize();
    Lock(false);
}

// ---------------------------------------------------------------- content sizing

void TAsystentMainFrame::UpdateContentSize() {
    using namespace asystent_main_frame_cpp;
    // While the picture is shown the scroll box is hidden, and its width would say nothing about
    // the room the live content will have.
    if (FResizeLock || FScalingImage->isVisible()) return;
    FResizeLock = true;
    auto unlock = qScopeGuard([this] { FResizeLock = false; });
    const int contentWidth = FAsystentScrollBox->viewport()->width();
    // Records on each topic frame how far it falls short of its wanted width: a minimum of 800 in
    // a viewport of 600 gives 0.75, while a frame that fits, or has no minimum, gives 1.0.
    // Collection frames take the value of the last topic frame that was too wide, or 1.0.
    // IsContentScaledDown reads the result to decide whether narrowing the panel is worthwhile.
    double s = 1.0;
    const QObjectList children = FAsystentScrollContent->children();
    for (QObject* o : children) {
        TAsystentBaseFrame* f = TopicFrame(o);
        if (!f) continue;
        if (f->MinWidth() <= 0 || contentWidth >= f->MinWidth()) {
            f->setProperty("Scale", 1.0);
        } else {
            s = double(contentWidth) / f->MinWidth();
            f->setProperty("Scale", s);
        }
    }
    for (QObject* o : children)
        if (IsCollectionFrame(o)) o->setProperty("Scale", s);
    // The scale is kept, not drawn: the platform's widgets cannot be painted smaller, so a frame narrower
    // than it wants is laid out at the content width (the content never scrolls sideways).
}

// ---------------------------------------------------------------- left panel scale

void TAsystentMainFrame::UpdateLeftLayoutScale(bool Scale) {
    using namespace asystent_main_frame_cpp;
    // Finds the zoom at which the panel leaves the topic frames their minimum width. With Scale
    // false it only updates FHideStopValue and the splitter and moves nothing. It does not measure
    // while the panel's picture is up, because the animation drives the zoom then.
    if (!FResizeLock && !FScalingLeftLayout->isVisible()) {
        std::vector<TAsystentBaseFrame*> frames;
        for (QObject* o : FAsystentScrollContent->children())
            if (TAsystentBaseFrame* f = TopicFrame(o)) frames.push_back(f);
        bool hasControls = false;
        for (QObject* o : FAsystentScrollContent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) hasControls = true;
        // With nothing shown there is nothing to make room for, so the panel takes the imposed
        // zoom, or full width if none is set. Shown widgets that are not topic frames leave the
        // zoom unchanged.
        if (!hasControls) {
            const double v = FScale != -1.0 ? FScale : 1.0;
            FHideStopValue = v;
            if (Scale) SetLeftScale(v);
        } else {
            for (TAsystentBaseFrame* f : frames) {
                const double need = FLeftWidth + f->MinWidth() + cSplitterWidth;
                if (need <= width()) {
                    if (Scale) SetLeftScale(1.0);
                    continue;
                }
                // For a panel of 300, a frame that wants 800 and a window of 1000, the need is 300
                // + 800 + 3 = 1103. That is 103 too much, so 197 remains and the zoom is 197 /
                // 300, about 0.66. The floor of 0.2 keeps a strip in view for the mouse even when
                // the result would be negative.
                const double available = FLeftWidth - (need - width());
                double v = FScale;
                if (FScale == -1.0) v = std::max(0.2, available / FLeftWidth);
                if (FLeftScale == v) continue;
                // Remembered even if the zoom is not applied now, because HideLeftAnimation
                // narrows the panel to this value once the mouse has left.
                if (FScale == -1.0) FHideStopValue = v;
                // Under the mouse the panel may grow but not shrink; otherwise it would slip away
                // from the item being pointed at.
                if (FMouseInLeftLayout) {
                    if (Scale && FLeftScale < v) SetLeftScale(v);
                } else if (Scale) {
                    SetLeftScale(v);
                }
            }
        }
    }
    // Dragging adds mouse pixels straight to the unzoomed width, which matches what is seen only
    // at full zoom.
    FLeftSplitter->setEnabled(FLeftScale == 1.0);
}

void TAsystentMainFrame::ScaleLeftLayout(double Scale) {
    // The value stays imposed for later measurements too, until LeftAnimationFinish sets -1.0
    // again.
    FScale = Scale;
    UpdateLeftLayoutScale(true);
    RefreshLeftLayout();
}

void TAsystentMainFrame::RefreshLeftLayout() {
    if (FResizeLock) return;
    LayoutFrame();
}

// ---------------------------------------------------------------- mouse and animations

void TAsystentMainFrame::SetMousePosition(const QPointF& Mouse) {
    // The position is ignored while the menu is open, so the panel does not narrow under it, and
    // (-1, -1) stands for no position.
    if (!FScaling || (FAsystentTree && FAsystentTree->IsMenuOpen()) || Mouse == QPointF(-1, -1)) return;
    const QPoint origin = FLeftLayout->mapTo(window(), QPoint(0, 0));
    // Mouse is in window coordinates, hence the mapped origin. The area runs from the window's
    // left edge to the far side of the splitter: origin 10, width 300, zoom 0.4 and splitter 3
    // give a right edge at 133. The visible width is used, so a narrowed panel reacts only where
    // it can be seen.
    const double right = origin.x() + FLeftWidth * FLeftScale + FLeftSplitter->width();
    const QRectF area(0, origin.y(), right, height());
    FMouseInLeftLayout = area.contains(Mouse);
    if (FMouseInLeftLayout)
        ShowLeftAnimation();
    else
        HideLeftAnimation();
}

void TAsystentMainFrame::ShowLeftAnimation() {
    FLeftAnimationHide->stop();
    if (FLeftAnimationShow->state() == QAbstractAnimation::Running) return;
    if (FLeftScale == FLeftAnimationShow->endValue().toDouble()) return;
    Lock(true);
    // Must come before the snapshots: they hide the scroll box, and a hidden control loses the
    // focus that is to be restored at the end.
    RememberFocusedField();
    // Starts from the present zoom, so a panel caught halfway goes on from there without a jump.
    FLeftAnimationShow->setStartValue(FLeftScale);
    TakeScalingSnapshots();
    FLeftAnimationShow->start();
}

// The first widget in the content that is not hidden decides alone. If it is neither a topic frame
// nor a collection frame, such as the overview, the answer is false, as it is for empty content.
bool TAsystentMainFrame::IsContentScaledDown() const {
    using namespace asystent_main_frame_cpp;
    for (QObject* o : FAsystentScrollContent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden()) continue;
        return (TopicFrame(o) || IsCollectionFrame(o)) && FrameScale(w) < 1;
    }
    return false;
}

void TAsystentMainFrame::HideLeftAnimation() {
    // Keeps the method from entering itself again while it stops and starts animations; the guard
    // clears the flag on every return.
    if (FHideLeftAnimationLock) return;
    FHideLeftAnimationLock = true;
    auto unlock = qScopeGuard([this] { FHideLeftAnimationLock = false; });
    // The panel stays wide while the mouse is over it, and also when the content has its full
    // width beside it, since narrowing would gain nothing.
    if (FLeftAnimationHide->state() == QAbstractAnimation::Running || FMouseInLeftLayout ||
        !IsContentScaledDown())
        return;
    FLeftAnimationShow->stop();
    FLeftAnimationHide->setStartValue(FLeftScale);
    FLeftAnimationHide->setEndValue(FHideStopValue);
    if (FLeftScale == FHideStopValue) return;
    Lock(true);
    RememberFocusedField();
    TakeScalingSnapshots();
    FLeftAnimationHide->start();
}

void TAsystentMainFrame::RememberFocusedField() {
    FFocusedField = nullptr;
    FFocusedFieldAlive.reset();
    try {
        if (uAsystent::TAsystent* a = Asystent())
            if (TAsystentField* f = a->FocusedField()) {
                FFocusedField = f;
                // The field may be destroyed while the animation runs. The token tells this later
                // without touching the pointer; an exception during the lookup just means that no
                // focus will be restored.
                FFocusedFieldAlive = f->AliveToken();
            }
    } catch (...) {
        FFocusedField = nullptr;
    }
}

void TAsystentMainFrame::ForgetFocusedField() {
    FFocusedField = nullptr;
    FFocusedFieldAlive.reset();
}

void TAsystentMainFrame::LeftAnimationProcess(double Value) {
    // The animation drives the zoom; the content is laid out for each step.
    SetLeftScale(Value);
    // With the picture up, UpdateLeftLayoutScale skips its measuring, so SetLeftScale does the
    // actual moving. This call imposes the step as FScale and keeps the splitter disabled below
    // full zoom.
    ScaleLeftLayout(Value);
}

void TAsystentMainFrame::LeftAnimationFinish() {
    // Released by a guard, so the lock taken at the start of the animation is given back on every
    // way out.
    auto release = qScopeGuard([this] { Lock(false); });
    // The pictures have to go first, because measuring is skipped while the panel's picture is
    // visible. The final zoom is then applied as an imposed one, and only after that does -1.0
    // hand the choice back to measurement.
    ShowLiveContent();
    ScaleLeftLayout(FLeftScale);
    FScale = -1.0;
    try {
        // The token is tested before the field is touched, since the pointer alone cannot show
        // that the field is gone.
        if (FFocusedField && !FFocusedFieldAlive.expired() && FFocusedField->AsystentControl())
            if (QWidget* c = FFocusedField->AsystentControl()->Control()) c->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        ForgetFocusedField();
    }
}

// Replaces the panel and the content with pictures, so that each animation step stretches two
// labels instead of laying out all the live controls. Each live part is shown before it is grabbed
// and hidden only afterwards. A picture without height gets the proportion 1, which avoids a
// division by zero.
void TAsystentMainFrame::TakeScalingSnapshots() {
    FAsystentScrollBox->show();
    FScalingImage->hide();
    const QPixmap content = FAsystentScrollBox->grab();
    FScalingImage->setPixmap(content);
    FScalingImageProportion = content.height() > 0 ? double(content.width()) / content.height() : 1;
    FScalingImage->show();
    FScalingImageLayout->show();
    FScalingImageLayout->raise();
    FAsystentScrollBox->hide();
    FLeftLayoutInternal->show();
    FScalingLeftLayout->hide();
    const QPixmap left = FLeftLayoutInternal->grab();
    FScalingLeftLayout->setPixmap(left);
    FScalingLeftLayoutProportion = left.height() > 0 ? double(left.width()) / left.height() : 1;
    FScalingLeftLayout->show();
    FScalingLeftLayout->raise();
    FLeftLayoutInternal->hide();
    // Comes last because LayoutFrame gives the pictures their geometry only once they are visible.
    LayoutFrame();
}

void TAsystentMainFrame::ShowLiveContent() {
    FAsystentScrollBox->show();
    FLeftLayoutInternal->show();
    FScalingImage->hide();
    FScalingImageLayout->hide();
    FScalingLeftLayout->hide();
    // The live widgets have to be laid out again for the zoom reached while the pictures stood in
    // for them.
    LayoutFrame();
}

// ---------------------------------------------------------------- timers

void TAsystentMainFrame::DisableTimers() {
    // A pending resize timer holds a lock that only its timeout would release. The test has to
    // come before the stop, after which the timer no longer tells.
    if (FScrollResizeTimer->isActive()) Lock(false);
    FScrollResizeTimer->stop();
    FRootLayoutClickTimer->stop();
    if (FAsystentTree) FAsystentTree->StopUpdateTimer();
    for (uAsystentControls::TMessagesPanel* p : uAsystentControls::MessagesPanels())
        p->StopAllTimers();
}

void TAsystentMainFrame::SelectFormul() {
    if (FAsystentTree) FAsystentTree->SelectFormul();
}

// ---------------------------------------------------------------- overview

void TAsystentMainFrame::SetRootLayoutListBoxItem(TListBoxItemInternal* Value) {
    FRootLayoutListBoxItem = Value;
    auto* content = static_cast<QVBoxLayout*>(FAsystentScrollContent->layout());
    if (Value) {
        if (FRootLayout->parentWidget() != FAsystentScrollContent) {
            FRootLayout->setParent(FAsystentScrollContent);
            content->insertWidget(0, FRootLayout, 0, Qt::AlignTop | Qt::AlignHCenter);
        }
        // Needed after the move because Qt hides a widget when its parent changes.
        FRootLayout->show();
    } else {
        content->removeWidget(FRootLayout);
        FRootLayout->setParent(this);
        FRootLayout->hide();
    }
    BuildRootLayout();
    CenterRootLayout();
}

void TAsystentMainFrame::ShowAllRootLayoutInternal() {
    using namespace asystent_main_frame_cpp;
    uAsystent::TAsystent* a = Asystent();
    // A frame already hidden is on its way out (accepted, released on the next turn).
    bool open = false;
    for (IAsystentFrame* f : a ? a->AsystentFrameList : std::vector<IAsystentFrame*>())
        if (f->FrameWidget() && !f->FrameWidget()->isHidden()) open = true;
    // The overview appears only with an open assistant, no visible topic frame and at least one
    // entry in the tree. Otherwise it is taken out of the content and its item is forgotten, which
    // also turns off RootLayoutUpdateFromTree.
    const bool visible = a && !open && !TopItems(FAsystentTree).empty();
    if (!visible) {
        if (FRootLayout->parentWidget() == FAsystentScrollContent) {
            FAsystentScrollContent->layout()->removeWidget(FRootLayout);
            FRootLayout->setParent(this);
        }
        FRootLayout->hide();
        FRootLayoutListBoxItem = nullptr;
        return;
    }
    // The flag holds only for the build started below; the guard clears it on return.
    FRootLayoutShowAll = true;
    auto clear = qScopeGuard([this] { FRootLayoutShowAll = false; });
    // Any item stands for "all": the overview follows the tree on its next rebuild.
    SetRootLayoutListBoxItem(TopItems(FAsystentTree).front());
}

void TAsystentMainFrame::RootLayoutUpdateFromTree() {
    using namespace asystent_main_frame_cpp;
    // The stored item is only compared with null here and not dereferenced, since the tree may
    // have replaced its items. The new one is found by caption; the first match wins, and without
    // a match the overview is hidden.
    if (!FRootLayoutListBoxItem) return;
    TListBoxItemInternal* found = nullptr;
    for (TListBoxItemInternal* i : TopItems(FAsystentTree))
        if (i->Text() == FRootLayoutTreeViewItemText) {
            found = i;
            break;
        }
    SetRootLayoutListBoxItem(found);
}

std::vector<uComponents::TSpeedButton*> TAsystentMainFrame::RootLayoutLinks() const {
    std::vector<uComponents::TSpeedButton*> r;
    for (const auto& [b, item] : FRootLayoutLinks)
        if (b) r.push_back(b);
    return r;
}

void TAsystentMainFrame::AddRootLayoutRow(QWidget* Row, int Height) {
    Row->setFixedHeight(Height);
    FRootLayoutGrid->layout()->addWidget(Row);
    // The sum of the rows becomes the fixed height of the overview, so a row added without this
    // method would be cut off.
    FRootLayoutHeight += Height;
}

void TAsystentMainFrame::BuildRootLayout() {
    using namespace asystent_main_frame_cpp;
    // Emptied before the buttons go, so that a click still waiting for its timer finds no entry
    // and does nothing.
    FRootLayoutLinks.clear();
    QLayout* grid = FRootLayoutGrid->layout();
    while (QLayoutItem* i = grid->takeAt(0)) {
        if (QWidget* w = i->widget()) {
            // deleteLater works only when control returns to the event loop, so the old rows are
            // hidden at once to keep them from showing among the new ones. Taking an item from the
            // layout passes its ownership here, hence the delete below.
            w->hide();
            w->deleteLater();
        }
        delete i;
    }
    // Counting starts with the grid's top margin of 10. A section with one link then gives 10 + 44
    // + 24, and the closing row adds at least 40, so 118 or more.
    FRootLayoutHeight = grid->contentsMargins().top();
    if (!FRootLayoutListBoxItem) return;
    if (FRootLayoutShowAll) {
        for (TListBoxItemInternal* i : TopItems(FAsystentTree))
            AddRootLayoutSection(i);
    } else {
        AddRootLayoutSection(FRootLayoutListBoxItem);
    }
    // The closing row: where further topics are added.
    auto* closing = new QWidget(FRootLayoutGrid);
    auto* label = new QLabel(
        QStringLiteral("Kolejne moduły możesz utworzyć wybierając je po lewej stronie pod \"Dodaj:\"."),
        closing);
    QFont f = label->font();
    f.setPixelSize(13);
    label->setFont(f);
    label->setWordWrap(true);
    auto* picture = new QLabel(closing);
    int h = 40;
    int pictureWidth = 0;
    if (FAsystentTree && FAsystentTree->AddLayout()) {
        // The header's picture and its word; the rest of its row is empty.
        QWidget* add = FAsystentTree->AddLayout();
        pictureWidth = std::min(add->width(), 100);
        const QPixmap grabbed = add->grab(QRect(0, 0, pictureWidth, add->height()));
        picture->setPixmap(grabbed);
        h = std::max(40, add->height());
    }
    // The text gets what the picture leaves: with a picture 100 wide, 420 - 100 - 8 = 312. The
    // row's height is then the largest of 40, the picture's height and the height of the text
    // wrapped to that width.
    const int labelWidth = cRootLayoutWidth - pictureWidth - 8;
    h = std::max(h, label->heightForWidth(labelWidth));
    label->setGeometry(0, 0, labelWidth, h);
    picture->setGeometry(cRootLayoutWidth - pictureWidth, 0, pictureWidth, h);
    AddRootLayoutRow(closing, h);
    FRootLayout->setFixedHeight(FRootLayoutHeight);
    // Gives the content the overview's full height, so that the scroll box scrolls when it does
    // not fit.
    if (FRootLayout->isVisible()) FAsystentScrollContent->setMinimumHeight(FRootLayoutHeight);
    CenterRootLayout();
}

void TAsystentMainFrame::AddRootLayoutSection(TListBoxItemInternal* Item) {
    using namespace asystent_main_frame_cpp;
    FRootLayoutTreeViewItemText = Item->Text();
    auto* heading = new QWidget(FRootLayoutGrid);
    auto* text = new QLabel(Item->Text(), heading);
    QFont f = text->font();
    f.setPixelSize(14);
    f.setBold(true);
    text->setFont(f);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(0, 0, cRootLayoutWidth, 44 - 5 - 1);
    auto* line = new TShapeWidget(heading);
    line->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    line->Shape()->Stroke()->SetColor(0xFF1A5F2D);
    line->Shape()->SetSides(uiplatform::sdBottom);
    line->setGeometry(0, 44 - 1, cRootLayoutWidth, 1);
    AddRootLayoutRow(heading, 44);
    // This section gets a single link to the top item itself; its children are not listed.
    if (Item->Text() == u"Składki ZUS / KRUS") {
        AddRootLayoutLink(Item, 0);
        return;
    }
    for (TListBoxItemInternal* a : Item->Items()) {
        bool formChildren = false;
        for (TListBoxItemInternal* c : a->Items())
            formChildren = formChildren || IsFormulItem(c);
        // An entry without form items directly under it becomes one plain link, and whatever lies
        // under it is not shown.
        if (!formChildren) {
            AddRootLayoutLink(a, 0);
            continue;
        }
        int indent = 0;
        // An entry that is itself a form gets a link, its forms are indented by 40 and their
        // children by 80. Another entry becomes an underlined caption that cannot be clicked, with
        // its forms at 0 and their children at 40. Children that are not forms are left out.
        if (IsFormulItem(a)) {
            AddRootLayoutLink(a, 0);
            indent = 40;
        } else {
            auto* row = new QLabel(a->Text(), FRootLayoutGrid);
            QFont rf = row->font();
            rf.setPixelSize(13);
            rf.setUnderline(true);
            row->setFont(rf);
            row->setAlignment(Qt::AlignCenter);
            AddRootLayoutRow(row, 24);
        }
        for (TListBoxItemInternal* b : a->Items()) {
            if (!IsFormulItem(b)) continue;
            AddRootLayoutLink(b, indent);
            for (TListBoxItemInternal* c : b->Items())
                AddRootLayoutLink(c, indent + 40);
        }
    }
}

void TAsystentMainFrame::AddRootLayoutLink(TListBoxItemInternal* Item, int Indent) {
    using namespace asystent_main_frame_cpp;
    auto* row = new QWidget(FRootLayoutGrid);
    auto* rect = new TShapeWidget(row);
    rect->Shape()->Stroke()->SetColor(0xFF808080);
    SetDefaultBackgroundGradient(rect->Shape());
    // The indent is taken from the width, so the right edges stay aligned: an indent of 40 leaves
    // 380 of the 420 pixels.
    rect->setGeometry(Indent, 1, cRootLayoutWidth - Indent, 22);
    auto* button = new uComponents::TSpeedButton(rect);
    button->SetStyleLookup(QStringLiteral("formulspeedbuttonstyle"));
    QString text = Item->Text();
    // A row has room for one line, so line breaks in the tree's caption become spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    button->SetText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(0, 0, rect->width(), 22);
    button->OnClick = [this, button](QObject*) { OnRootLayoutLinkClick(button); };
    FRootLayoutLinks.emplace_back(button, Item);
    AddRootLayoutRow(row, 24);
}

// Only notes the button. The item is clicked when the timer fires, after the button's own handler
// has returned, so a rebuild of the overview cannot remove the button in the middle of its click.
void TAsystentMainFrame::OnRootLayoutLinkClick(uComponents::TSpeedButton* Button) {
    FRootLayoutClickedButton = Button;
    FRootLayoutClickTimer->start();
}

void TAsystentMainFrame::OnRootLayoutClickTimer() {
    FRootLayoutClickTimer->stop();
    for (const auto& [b, item] : FRootLayoutLinks)
        if (b && b == FRootLayoutClickedButton) {
            // Copied before the click and followed by a return, because DoClick may lead to a
            // rebuild that empties FRootLayoutLinks and leaves the loop's references dangling.
            TListBoxItemInternal* i = item;
            i->DoClick();
            return;
        }
}

void TAsystentMainFrame::CenterRootLayout() {
    if (!FRootLayout->isVisible()) return;
    // The content layout centres the overview across the viewport's width.
    FAsystentScrollContent->setMinimumHeight(FRootLayoutHeight);
}

// ---------------------------------------------------------------- input form

void TAsystentMainFrame::OnAcceptClick(QObject*) {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (core && core->FocusedControl()) core->FocusedControl()->ResetFocus();
    // The tree can refuse to close the form. Apart from the reset focus nothing has changed by
    // then, and the form stays open.
    if (FAsystentTree && !FAsystentTree->CanHideFormularz()) return;
    uAsystent::TAsystent* a = Asystent();
    if (!a) return;
    a->LockAsystentControlUpdate = true;
    // The history of the page survives the rebuild; the accepted form becomes one more step of it.
    const QStringList history = a->FRedoUndoXMLList;
    const int index = a->FRedoUndoIndex;
    // The guard lifts the update lock first and refreshes the controls afterwards, once the new
    // collections are in place.
    auto finish = qScopeGuard([a] {
        a->LockAsystentControlUpdate = false;
        a->UpdateControls();
    });
    if (FAsystentTree) FAsystentTree->HideFormularz(true);
    // The order matters: the collections are dropped before the assistant's data is freed, and
    // created again only after the refresh and the update, so that they are built on the new
    // state.
    a->DestroyCollections2();
    a->FreeAsystent();
    a->Refresh(false);
    if (core && core->Rozliczenie()) core->FreeAndNilRozliczenie();
    if (a->AsystentIntf()) a->AsystentIntf()->Update();
    a->CreateCollections2();
    // Put back only after the rebuild and before SaveUndoRedo, which then adds the accepted state
    // to the old history instead of starting from what the rebuild left.
    a->FRedoUndoXMLList = history;
    a->FRedoUndoIndex = index;
    a->SaveUndoRedo();
}

void TAsystentMainFrame::OnCancelClick(QObject*) {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (core && core->FocusedControl()) core->FocusedControl()->ResetFocus();
    uAsystent::TAsystent* a = Asystent();
    if (FAsystentTree) FAsystentTree->RevertFormulXML();
    // Read and cleared before the form is hidden. The local copy still controls the undo below,
    // while a later cancel does not see the old mark.
    const bool added = a && a->UpdateAfterAddPIT;
    if (a) a->UpdateAfterAddPIT = false;
    if (FAsystentTree) FAsystentTree->HideFormularz(true);
    // Only a form the add command made and showed goes with the undo; an edited one is handed back
    // as it was shown.
    if (a && added) {
        a->UndoInternal();
        a->UpdateControls();
    }
}

// ---------------------------------------------------------------- messages area

void TAsystentMainFrame::SetMessagesVisible(bool Value) {
    const bool old = FMessagesVisible;
    FMessagesVisible = Value;
    FMessagesContainer2->setVisible(Value);
    FMessagesContainer->setVisible(Value);
    FMessagesSplitter->hide();
    // Both message panels share one container; the assistant's own is shown only while the form's
    // panel is not in it.
    if (FMessagesPanel) FMessagesPanel->setVisible(Value && !FFormulMessagesPanel);
    if (!old && Value && FMessagesPanel) FMessagesPanel->ResetResizeTimer(true);
    if (Value)
        if (uAsystent::TAsystent* a = Asystent(); a && a->FormulVisible && FMessagesPanel)
            FMessagesPanel->hide();
    LayoutFrame();
}

void TAsystentMainFrame::FitFormulView() {
    // The form view scrolls its own pages: it fills the content's viewport instead of growing the content.
    const QSize viewport = FAsystentScrollBox->viewport()->size();
    for (auto* v :
         ChildrenOf<TWidokStronFormularzy>(FAsystentScrollContent, QString(), Qt::FindDirectChildrenOnly)) {
        // Taken out of the layout so that the geometry set below is not overwritten by the next
        // layout pass.
        if (FAsystentScrollContent->layout()->indexOf(v) >= 0)
            FAsystentScrollContent->layout()->removeWidget(v);
        v->setMinimumHeight(0);
        // An unchanged size ends here, which saves refreshing the pages on the repeated resize
        // events.
        if (v->geometry() == QRect(QPoint(0, 0), viewport)) continue;
        v->setGeometry(QRect(QPoint(0, 0), viewport));
        // The pages follow the new width (the window's own resize handling may be off for the page).
        if (v->Active()) v->RefreshAllComponents(false);
    }
}

// Borrows the main window's message panel for the strip while a form is open;
// HideFormulMessagePanel gives it back.
void TAsystentMainFrame::ShowFormulMessagePanel(bool RefreshGlobalMessages) {
    FIsFormulVisible = true;
    FitFormulView();
    if (FMessagesPanel) FMessagesPanel->hide();
    uFormulComponents::TMessagesPanel* panel = FMainForm ? FMainForm->MessagesPanel() : nullptr;
    // A repeated call while the panel is already here must not save the strip as its home, or the
    // original parent, place and visibility would be lost.
    if (panel && panel != FFormulMessagesPanel) {
        FFormulMessagesPanel = panel;
        FFormulMessagesPanelParent = panel->parentWidget();
        FFormulMessagesPanelGeometry = panel->geometry();
        // isHidden tells the panel's own state. isVisible would also be false when merely a parent
        // is hidden, and the panel would then come back hidden.
        FFormulMessagesPanelWasVisible = !panel->isHidden();
        panel->setParent(FMessagesContainer->widget());
        FMessagesContainer->widget()->layout()->addWidget(panel);
        panel->SetAutoHeight(true);
        panel->SetOnClickFormulMessage(
            [this](uFormulComponents::TMessageLabel* L, TFormulMessage* M) { OnFormulMessageClick(L, M); });
        uMainForm::TMainForm* m = FMainForm;
        // The window's own handler still runs, and the layout follows because the height of the
        // strip depends on the panel's size.
        panel->OnUpdatePanel = [this, m](QObject*) {
            m->OnUpdateMessagePanel();
            LayoutFrame();
        };
        panel->show();
    }
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (RefreshGlobalMessages && core) core->RefreshMessagePanel();
    SetMessagesVisible(AsystentMessagesVisibleByUser && FFormulMessagesPanel &&
                       FFormulMessagesPanel->GetCount(mv_all) > 0);
}

void TAsystentMainFrame::HideFormulMessagePanel() {
    if (FMessagesPanel) FMessagesPanel->show();
    if (uFormulComponents::TMessagesPanel* panel = FFormulMessagesPanel) {
        panel->SetAutoHeight(false);
        FMessagesContainer->widget()->layout()->removeWidget(panel);
        panel->setParent(FFormulMessagesPanelParent);
        panel->setGeometry(FFormulMessagesPanelGeometry);
        panel->SetOnClickFormulMessage({});
        uMainForm::TMainForm* m = FMainForm;
        // Restores the window's handler without a reference to this frame, so the returned panel
        // does not call back into it.
        panel->OnUpdatePanel = [m](QObject*) { m->OnUpdateMessagePanel(); };
        panel->setVisible(FFormulMessagesPanelWasVisible);
        if (FMainForm) FMainForm->SetMessagesPanelParent(FMainForm->MessagesPanelPlace());
        FFormulMessagesPanel = nullptr;
    }
    // Has to precede clearing the flag, which it tests: the main form is updated only if a form
    // was really shown.
    if (FIsFormulVisible && FMessagesPanel) FMessagesPanel->UpdateMessagePanelOnMainForm();
    FIsFormulVisible = false;
    LayoutFrame();
}

void TAsystentMainFrame::OnFormulMessageClick(uFormulComponents::TMessageLabel*, TFormulMessage* Message) {
    if (!Message) return;
    // A message tied to a control leads to that control, and its code is not looked at.
    if (Message->Control) {
        Message->Control->SetFocus();
        return;
    }
    const int code = Message->Code;
    // The spouse's codes are the taxpayer's plus 16: 4 and 8 to 16 become 20 and 24 to 32. Code 30
    // opens the dialog for person 1 and code 10 for person 0, each with the code unchanged; 18
    // does nothing.
    const bool podatnik = code == 4 || (code >= 8 && code <= 16);
    const bool malzonek = code == 20 || (code >= 24 && code <= 32);
    if ((podatnik || malzonek) && FMainForm) FMainForm->ShowPodzialKwotForm(malzonek ? 1 : 0, code);
}

void TAsystentMainFrame::SetAcceptCancelContentVisible(bool Value) {
    FAcceptCancelContent->setVisible(Value);
    // The bar takes its 34 pixels from the content, so the layout has to follow each change.
    LayoutFrame();
}

void TAsystentMainFrame::OnScrollBoxClick() {
    if (uAsystent::TAsystent* a = Asystent()) a->KillFocusControl();
}
