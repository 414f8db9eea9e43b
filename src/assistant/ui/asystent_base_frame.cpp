/*
 * Frames one topic item: a top bar with caption and menu, a client area for the answers, and an
 * accept and cancel bar that appears once something has changed. SetAsystentItem binds the item,
 * saves its text as the state to return to and registers the controls for keyboard order. Accept
 * saves the text anew, Cancel loads the old one, and both queue the frame's deletion. Work that
 * could free or resize widgets in the middle of an event is put off by one-shot timers. Item and
 * controller may go before the frame, hence the alive tokens.
 */
#include "assistant/ui/asystent_base_frame.h"

#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_tree.h"

#include "app/rozliczenie_core.h"
#include "app/tematy_module.h"
#include "assistant/ui/asystent_base_collection_frame.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/help_search_form.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace asystent_base_frame_cpp {

constexpr uint32_t cLightGrey = 0xFFD3D3D3, cGrey = 0xFF808080, cGlowColor = 0xFF1A5F2D;

// The fill is switched off, so just the stroke on the given sides shows; a caller that wants a
// background sets it afterwards.
TShapeWidget* Rectangle(QWidget* Parent, const char* Name, uint32_t Stroke, uiplatform::TSides Sides) {
    auto* r = new TShapeWidget(Parent);
    r->setObjectName(QLatin1String(Name));
    r->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    r->Shape()->Stroke()->SetColor(Stroke);
    r->Shape()->SetSides(Sides);
    return r;
}

// The image ignores the mouse, so a click on it reaches the widget beneath. A null image leaves
// the icon empty, to be filled later as the questions icon is.
uComponents::TImage* Icon(QWidget* Parent, const QImage* Image, int Size) {
    auto* i = new uComponents::TImage(Parent);
    i->setFixedSize(Size, Size);
    if (Image) i->SetBitmap(*Image);
    i->setAttribute(Qt::WA_TransparentForMouseEvents);
    return i;
}

// A 129 x 28 rectangle of the accept and cancel bar with its icon, caption and the button over it all.
TShapeWidget* BarRectangle(QWidget* Parent, const char* Name, const QImage* Image, const QString& Caption,
                           bool Bold, uAsystentBaseFrame::TSpeedButton*& Button) {
    TShapeWidget* r = Rectangle(Parent, Name, cGrey, uiplatform::sdAll);
    r->setFixedSize(129, 28);
    SetDefaultBackgroundGradient(r->Shape());
    Button = new uAsystentBaseFrame::TSpeedButton(r);
    // The name must end in "Rectangle": cutting its 9 letters turns AcceptRectangle into Accept,
    // and the button becomes AcceptButton.
    Button->setObjectName(QLatin1String(Name).chopped(9) + QStringLiteral("Button"));
    Button->setText(Caption);
    if (Image) Button->setIcon(QPixmap::fromImage(*Image));
    Button->setIconSize(QSize(22, 22));
    // TSpeedButton refuses the focus by default; these two need it to be reached by keyboard and
    // to show the glow.
    Button->setFocusPolicy(Qt::StrongFocus);
    QFont f = Button->font();
    f.setBold(Bold);
    Button->setFont(f);
    auto* l = new QHBoxLayout(r);
    l->setContentsMargins(1, 1, 1, 1);
    l->addWidget(Button);
    return r;
}

// The frames above a widget up to its window: whether any is a topic frame's base form.
TAsystentBaseForm* BaseFormOf(const QWidget* W) {
    // Just the top-level window is tested, so a frame lying in the main window's page gives null.
    // Callers use this to tell the modal case from the page.
    return W ? dynamic_cast<TAsystentBaseForm*>(W->window()) : nullptr;
}

// The message box of the topics' checks: "Asystent", the warning picture and "Ok".
void ShowCheckMessage(QObject* Owner, const QString& Text) {
    TMessageBoxForm::Show(Owner, QStringLiteral("Asystent"), Text, KitIcons().Warning,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
}

// The dashed light-grey line under the top bar.
class TDashedLine : public QWidget {
public:
    explicit TDashedLine(QWidget* Parent) : QWidget(Parent) {
        setFixedHeight(1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(QColor::fromRgba(cLightGrey));
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(0, 0, width(), 0);
    }
};

} // namespace asystent_base_frame_cpp

namespace uAsystentBaseFrame {

// Without a focus policy a click on the button leaves the focus in the field being edited.
TSpeedButton::TSpeedButton(QWidget* AOwner) : QPushButton(AOwner) {
    setObjectName(QStringLiteral("formulspeedbuttonstyle"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace uAsystentBaseFrame

void ShowKrajEmptyMessage(QObject* Owner, const QString& Text) {
    // Text made of blanks counts as empty, and any other text shows nothing, so a caller can pass
    // the field's text without testing it first.
    if (Text.trimmed().isEmpty())
        asystent_base_frame_cpp::ShowCheckMessage(Owner, QStringLiteral("Pole \"Kraj\" nie może być puste."));
}

void ShowNoIncomeAmountMessage(QObject* Owner) {
    asystent_base_frame_cpp::ShowCheckMessage(
        Owner, QStringLiteral(
                   "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu."));
}

// Builds the frame from top to bottom with no item yet: the caption is empty, and the questions
// button and the accept bar are hidden. The client area has the layout's one stretch, so it takes
// the height the bars leave.
TAsystentBaseFrame::TAsystentBaseFrame(QWidget* AOwner) : uFrameInternal::TFrame(AOwner) {
    using namespace asystent_base_frame_cpp;
    using uAsystentBaseFrame::TSpeedButton;
    setObjectName(QStringLiteral("AsystentBaseFrame"));
    // The width of a vertical scroll bar is added to the design width, so the fields keep their
    // room when the bar appears.
    FMinWidth = DesignWidth + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each timer belongs to the frame and has it as the connection's context, so no tick can
    // arrive after the frame is gone. An interval of 1 lets the current event handler return
    // first.
    const auto timer = [this](int Interval, std::function<void()> Tick) {
        auto* t = new uTimerInternal::TTimer(this);
        t->setInterval(Interval);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, std::move(Tick));
        return t;
    };
    FCloseTimer = timer(1, [this] { CloseTimerTick(); });
    FResizeTimer = timer(1, [this] { ResizeTimerTick(); });
    FControlModifiedTimer = timer(250, [this] {
        FControlModifiedTimer->stop();
        // Either sign is enough: the item already differs from its saved text, or a control holds
        // typing that may not have reached the item yet.
        SetAcceptCancelContentVisible(FAsystentItem && (FAsystentItem->IsModified() || IsControlModified()));
    });
    FFaqClickTimer = timer(1, [this] { FaqClick(); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    FContent = Rectangle(this, "Content", cLightGrey, uiplatform::sdAll);
    outer->addWidget(FContent);
    auto* content = new QVBoxLayout(FContent);
    content->setContentsMargins(1, 1, 1, 1);
    content->setSpacing(0);

    FTopBar = Rectangle(FContent, "TopBar", cLightGrey, 0);
    FTopBar->setFixedHeight(20);
    auto* top = new QHBoxLayout(FTopBar);
    top->setContentsMargins(0, 0, 1, 0);
    top->setSpacing(0);
    FItemCaption = new QLabel(FTopBar);
    FItemCaption->setObjectName(QStringLiteral("ItemCaption"));
    FItemCaption->setContentsMargins(2, 1, 2, 1);
    FItemCaption->setWordWrap(false);
    QFont cf = FItemCaption->font();
    cf.setPixelSize(13);
    cf.setBold(true);
    FItemCaption->setFont(cf);
    top->addWidget(FItemCaption, 1);
    FFaqButton2 = new QWidget(FTopBar);
    FFaqButton2->setObjectName(QStringLiteral("FaqButton2"));
    auto* faq = new QHBoxLayout(FFaqButton2);
    faq->setContentsMargins(40, 0, 0, 0);
    FFaqInfoImage = Icon(FFaqButton2, nullptr, 16);
    FFaqLabel = new QLabel(QStringLiteral("Pytania użytkowników"), FFaqButton2);
    FFaqLabel->setObjectName(QStringLiteral("FaqLabel"));
    FFaqLabel->setStyleSheet(QStringLiteral("color: white; text-decoration: underline;"));
    faq->addWidget(FFaqInfoImage);
    faq->addWidget(FFaqLabel);
    FFaqButton2->setCursor(Qt::PointingHandCursor);
    FFaqButton2->installEventFilter(this);
    FFaqButton2->hide();
    top->addWidget(FFaqButton2);
    FDeleteRectangle = new QWidget(FTopBar);
    FDeleteRectangle->setObjectName(QStringLiteral("DeleteRectangle"));
    FDeleteRectangle->setFixedSize(18, 18);
    FDeleteImage = Icon(FDeleteRectangle, KitIcons().Delete, 18);
    FDeleteButton = new TSpeedButton(FDeleteRectangle);
    FDeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    FDeleteButton->setGeometry(0, 0, 18, 18);
    FDeleteButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    top->addWidget(FDeleteRectangle, 0, Qt::AlignVCenter);
    content->addWidget(FTopBar);
    content->addWidget(new TDashedLine(FContent));

    FClientArea = new QWidget(FContent);
    FClientArea->setObjectName(QStringLiteral("ClientArea"));
    content->addWidget(FClientArea, 1);

    FAcceptCancelContent = Rectangle(FContent, "AcceptCancelContent", cLightGrey, uiplatform::sdTop);
    FAcceptCancelContent->Shape()->Fill()->SetKind(uiplatform::TBrushKind::Solid);
    FAcceptCancelContent->Shape()->Fill()->SetColor(0xFFFAFAD2); // light goldenrod yellow
    FAcceptCancelContent->setFixedHeight(35);
    auto* bar = new QHBoxLayout(FAcceptCancelContent);
    bar->setContentsMargins(3, 4, 3, 3);
    FAcceptRectangle = BarRectangle(FAcceptCancelContent, "AcceptRectangle", KitIcons().Checked,
                                    QStringLiteral("Akceptuj"), true, FAcceptButton);
    FCancelRectangle = BarRectangle(FAcceptCancelContent, "CancelRectangle", KitIcons().No,
                                    QStringLiteral("Anuluj"), false, FCancelButton);
    bar->addWidget(FAcceptRectangle);
    bar->addStretch(1);
    bar->addWidget(FCancelRectangle);
    FAcceptGlow = new uComponents::TGlowEffect(FAcceptRectangle);
    FCancelGlow = new uComponents::TGlowEffect(FCancelRectangle);
    for (uComponents::TGlowEffect* g : {FAcceptGlow, FCancelGlow}) {
        g->setColor(QColor::fromRgba(cGlowColor));
        g->setBlurRadius(7);
        g->setOffset(0);
        g->SetEnabled(false);
    }
    FAcceptRectangle->setGraphicsEffect(FAcceptGlow);
    FCancelRectangle->setGraphicsEffect(FCancelGlow);
    FAcceptCancelContent->hide();
    content->addWidget(FAcceptCancelContent);
    connect(FAcceptButton, &QPushButton::clicked, this, [this] { Accept(FAcceptButton); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { Cancel(FCancelButton); });
    FAcceptButton->installEventFilter(this);
    FCancelButton->installEventFilter(this);

    // The close menu left of the delete button.
    FPopup = new QFrame(this, Qt::Popup);
    FPopup->setObjectName(QStringLiteral("Popup"));
    FPopup->setFixedSize(110, 44);
    auto* menu = new QVBoxLayout(FPopup);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setSpacing(0);
    TShapeWidget* rCloseMenu = Rectangle(FPopup, "rCloseMenu", cGrey, uiplatform::sdAll);
    SetDefaultBackgroundGradient(rCloseMenu->Shape());
    menu->addWidget(rCloseMenu);
    auto* items = new QVBoxLayout(rCloseMenu);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(0);
    FsbDelete = new TSpeedButton(rCloseMenu);
    FsbDelete->setObjectName(QStringLiteral("sbDelete"));
    FsbDelete->setText(QStringLiteral("Usuń"));
    FsbClose = new TSpeedButton(rCloseMenu);
    FsbClose->setObjectName(QStringLiteral("sbClose"));
    FsbClose->setText(QStringLiteral("Zamknij"));
    for (TSpeedButton* b : {FsbDelete, FsbClose}) {
        b->setFixedHeight(22);
        items->addWidget(b);
    }
    connect(FDeleteButton, &QPushButton::clicked, this, [this] {
        // The menu opens with its right edge at the button's left edge and its top at the button's
        // bottom: a button at 800, 200 that is 18 high puts the 110 wide menu at 690, 218.
        const QPoint at = FDeleteButton->mapToGlobal(QPoint(0, FDeleteButton->height()));
        FPopup->move(at.x() - FPopup->width(), at.y());
        FPopup->show();
    });
    connect(FsbClose, &QPushButton::clicked, this, [this] {
        FPopup->hide();
        // The choice is only noted here; CloseTimerTick acts on it after the click has been
        // handled, because closing or deleting can destroy the button that sent the click.
        FCloseAction = caClose;
        FCloseTimer->start();
    });
    connect(FsbDelete, &QPushButton::clicked, this, [this] {
        FPopup->hide();
        FCloseAction = caDelete;
        if (ShowAsystentItemDeleteDialog(this) == aiddAccept) FCloseTimer->start();
    });
}

TAsystentBaseFrame::~TAsystentBaseFrame() {
    // From here on SetFocusLook returns at once, so a button losing the focus during the teardown
    // does not touch the rectangles and glows.
    FInDestroy = true;
    // A frame freed between a resize and its timer tick still holds the window's lock. It is given
    // back here, since the tick that would have done so no longer comes.
    if (FResizeLockHeld)
        if (TMainFormBase* m = LockTarget()) m->UnlockInterface();
    FResizeLockHeld = false;
    // A frame in the page leaves no selected node behind in the tree.
    if (UnselectOnFree && FAsystentItem && !FAsystentItemAlive.expired() && Controller() &&
        Controller()->AsystentTree && !BaseForm() && Controller()->AsystentTree->IsSelected(FAsystentItem))
        Controller()->AsystentTree->Unselect();
    UnregisterControls();
    if (Controller()) std::erase(Controller()->AsystentFrameList, static_cast<IAsystentFrame*>(this));
    if (OnFrameDestroy) OnFrameDestroy(this);
    if (FAsystentItem && !FAsystentItemAlive.expired()) FAsystentItem->OnUpdateList().Remove(this);
    // The main frame lays out its content again without this frame.
    TAsystentMainFrame* mainFrame = Controller() ? TAsystentMainFrame::Of(Controller()->MainForm()) : nullptr;
    if (!mainFrame || BaseForm()) return;
    // This frame is still among the children while its destructor runs, so it is left out of the
    // search for another widget that is shown.
    bool holds = false;
    for (QObject* o : mainFrame->AsystentScrollContent()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != this && !w->isHidden()) holds = true;
    // With another widget still shown, or with the assistant page not visible, the layout is
    // recomputed at once. Otherwise this was the last frame, and a left part scaled below 1 is
    // brought back by the animation.
    if (holds || !mainFrame->MainForm()->AsystentVisible()) {
        mainFrame->UpdateLeftLayoutScale(true);
        mainFrame->UpdateContentSize();
        mainFrame->RefreshLeftLayout();
    } else if (mainFrame->LeftScale() < 1) {
        mainFrame->ShowLeftAnimation();
    } else {
        mainFrame->UpdateContentSize();
    }
}

// LockInterface and UnlockInterface both get their window here: the controller's when there is
// one, else the frame's own.
TMainFormBase* TAsystentBaseFrame::LockTarget() {
    if (Controller() && Controller()->MainForm()) return Controller()->MainForm();
    return MainForm();
}

QWidget* TAsystentBaseFrame::BaseForm() const {
    return asystent_base_frame_cpp::BaseFormOf(this);
}

// Binds the frame to an item, or lets go of it with null. The old item's update list is left
// first, and null also takes the controls out of the controller's lists. FAsystent is kept on
// null, because the frame still needs the controller to leave AsystentFrameList and, later, for
// its destructor.
void TAsystentBaseFrame::SetAsystentItem(TAsystentItem* Value) {
    if (FAsystentItem && !FAsystentItemAlive.expired()) FAsystentItem->OnUpdateList().Remove(this);
    if (!Value) UnregisterControls();
    FAsystentItem = Value;
    FAsystentItemAlive = Value ? Value->AliveToken() : std::weak_ptr<int>();
    if (Value) {
        FAsystent = Value->Asystent();
        FAsystentAlive = FAsystent ? FAsystent->AliveToken() : std::weak_ptr<int>();
        // The frame itself is the key of the entry, which is how Remove finds it when the item
        // changes or the frame dies.
        Value->OnUpdateList().Add([this](void*) { UpdateFrame(); }, this);
        if (Controller() &&
            std::find(Controller()->AsystentFrameList.begin(), Controller()->AsystentFrameList.end(),
                      static_cast<IAsystentFrame*>(this)) == Controller()->AsystentFrameList.end())
            Controller()->AsystentFrameList.push_back(this);
    } else if (Controller()) {
        std::erase(Controller()->AsystentFrameList, static_cast<IAsystentFrame*>(this));
    }
    UpdateFrame();
    if (!Value) return;
    // Takes the text that Cancel loads back, so it has to run before the user can change an
    // answer.
    Value->SaveAsText();
    ResetControlList();
    // The users' questions of this topic, when the help topics have them.
    const auto* c = dynamic_cast<TAsystentCollection*>(Value->Owner());
    const QString guid = c ? const_cast<TAsystentCollection*>(c)->GUID() : QString();
    TRozliczenieCore* core =
        Controller() && Controller()->MainForm() ? Controller()->MainForm()->RozliczenieCore() : nullptr;
    if (!guid.isEmpty() && core && core->TematyModule() &&
        core->TematyModule()->GetIsGUIDExists(QStringLiteral("OpenAsystent") + guid)) {
        FFaqInfoImage->SetBitmap(KitIcons().Info ? *KitIcons().Info : QImage());
        FFaqButton2->show();
        // The caption gives up its stretch, and an empty stretch goes in at position 2, between
        // the questions button and the delete button. The questions then follow the caption while
        // the delete button stays at the right edge.
        static_cast<QHBoxLayout*>(FTopBar->layout())->setStretchFactor(FItemCaption, 0);
        static_cast<QHBoxLayout*>(FTopBar->layout())->insertStretch(2, 1);
    }
}

void TAsystentBaseFrame::FaqClick() {
    FFaqClickTimer->stop();
    const auto* c = FAsystentItem ? dynamic_cast<TAsystentCollection*>(FAsystentItem->Owner()) : nullptr;
    const QString guid = c ? const_cast<TAsystentCollection*>(c)->GUID() : QString();
    // The search key is built as in SetAsystentItem, which showed the button after finding that
    // key among the topics.
    if (guid.isEmpty()) return;
    if (TMainFormInternal* m = MainForm())
        THelpSearchForm::ShowHelpSearch(m, QStringLiteral("OpenAsystent") + guid);
}

// Runs at binding and again whenever the item's update list fires, so a caption that depends on
// the answers stays current.
void TAsystentBaseFrame::UpdateFrame() {
    if (!FAsystentItem) {
        FItemCaption->clear();
        return;
    }
    SetRectangleGradient(FContent->Shape(), 0xFFE6F2FF, 0xFFFFFFFF, 0, 0.5f);
    SetRectangleGradient(FTopBar->Shape(), 0xFF1A5F2D, 0xFF519664, 0, 1);
    FContent->update();
    FTopBar->update();
    QPalette p = FItemCaption->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    FItemCaption->setPalette(p);
    FItemCaption->setText(FAsystentItem->Caption());
}

bool TAsystentBaseFrame::GetAcceptCancelContentVisible() const {
    // Asks for the bar's own hidden flag, not isVisible, which would also be false while the frame
    // around the bar is not on screen.
    return !FAcceptCancelContent->isHidden();
}

void TAsystentBaseFrame::SetAcceptCancelContentVisible(bool Value) {
    // Putting the fields back while cancelling must not show the bar again.
    if (FCanceling || GetAcceptCancelContentVisible() == Value) return;
    FAcceptCancelContent->setVisible(Value);
}

void TAsystentBaseFrame::CheckIsModifiedPanel() {
    // Starting a running timer begins its 250 ms again, so a burst of changes costs one check:
    // calls at 0, 100 and 200 ms lead to a single tick at about 450.
    FControlModifiedTimer->start();
}

// Looks at line edits and plain text edits, whose modified flag tells of typing. Other controls,
// and fields without a control, count as unmodified here.
bool TAsystentBaseFrame::IsControlModified() {
    if (!FAsystentItem) return false;
    for (TAsystentField* f : FAsystentItem->AsystentFields()) {
        QWidget* c = f->AsystentControl() ? f->AsystentControl()->Control() : nullptr;
        if (auto* e = qobject_cast<QLineEdit*>(c); e && e->isModified()) return true;
        if (auto* m = qobject_cast<QPlainTextEdit*>(c); m && m->document()->isModified()) return true;
    }
    return false;
}

// Accepts the answers and retires the frame. The focus goes first, so that the field being edited
// is left before the undo snapshot and the new saved text are taken. SaveAsText has to precede the
// closing of the form, whose closeEvent asks its question while the item still counts as modified.
void TAsystentBaseFrame::Accept(QObject*) {
    FAccepted = true;
    uAsystent::TAsystent* a = Controller();
    if (a) a->KillFocusControl();
    // From now on a resize of the page frame returns early, so a frame on its way out does not
    // lock the window again.
    FLockReleaseResize = true;
    if (a) a->ReloadZaliczki();
    // The deletion is only queued, so the lines below still work on a whole frame.
    deleteLater();
    if (a) a->SaveUndoRedo();
    if (FAsystentItem && !FAsystentItemAlive.expired()) FAsystentItem->SaveAsText();
    if (QWidget* form = BaseForm()) {
        form->close();
    } else if (TAsystentMainFrame* f = a ? TAsystentMainFrame::Of(a->MainForm()) : nullptr) {
        // The accepted frame goes on the next turn; the overview takes its place at once.
        hide();
        f->ShowAllRootLayoutInternal();
    }
}

void TAsystentBaseFrame::Cancel(QObject*) {
    // Set before anything else: loading the old text changes the fields, and this flag keeps the
    // bar from reappearing and the base form from asking about those changes.
    FCanceling = true;
    uAsystent::TAsystent* a = Controller();
    if (a) a->KillFocusControl();
    FLockReleaseResize = true;
    if (FAsystentItem && !FAsystentItemAlive.expired()) {
        // The former value is put back when the block is left, not simply false, so a lock set by
        // a caller outlasts this one.
        const bool was = a ? a->LockAsystentControlUpdate : false;
        if (a) a->LockAsystentControlUpdate = true;
        auto restore = qScopeGuard([&] {
            if (a) a->LockAsystentControlUpdate = was;
        });
        FAsystentItem->LoadAsText();
    }
    deleteLater();
    // A change of the settlement's kind reaches beyond this item's text, so it is taken back by an
    // undo step after the item has been restored.
    if (a && a->RodzajRozliczeniaChanged) {
        a->UndoInternal();
        a->RodzajRozliczeniaChanged = false;
    }
    if (QWidget* form = BaseForm()) form->close();
}

void TAsystentBaseFrame::CloseTimerTick() {
    FCloseTimer->stop();
    if (FCloseAction == caDelete) {
        TAsystentItem* item = FAsystentItemAlive.expired() ? nullptr : FAsystentItem;
        if (!item) return;
        // One undo step brings the deleted item back, as the tree's delete does.
        if (Controller()) Controller()->SaveUndoRedo();
        item->Delete();
        // The frame lets go before Free, while the item still exists, so that its entry can be
        // taken off the item's update list.
        SetAsystentItem(nullptr);
        item->Free();
        return;
    }
    // CheckDialog can refuse, and then the frame stays. If the frame has been accepted by the time
    // it returns, Cancel is not clicked, as it would load a text back into a frame already waiting
    // for deletion.
    if (Controller() && Controller()->CheckDialog() && !FAccepted) FCancelButton->click();
}

// ---------------------------------------------------------------- keyboard order

void TAsystentBaseFrame::FillControlList() {
    if (FAsystentItem)
        for (TAsystentField* f : FAsystentItem->AsystentFields())
            if (f->AsystentControl() && f->AsystentControl()->Control())
                FControlList.push_back(f->AsystentControl()->Control());
    // The two buttons come after the fields, and RegisterControls gives them the highest tags to
    // match. The list is only appended to here, so it has to be emptied beforehand.
    FControlList.push_back(FAcceptButton);
    FControlList.push_back(FCancelButton);
}

void TAsystentBaseFrame::ResetControlList() {
    // Must come before the clear, since UnregisterControls finds this frame's entries through
    // FControlList.
    UnregisterControls();
    FControlList.clear();
    FillControlList();
    RegisterControls();
}

// Gives the controls tags that put the frames of one collection one after another. Accept and
// cancel follow the highest field tag: fields up to 12 give 13 and 14. The item's position then
// picks the block: the third item of a top-level collection starts at 2000, so accept becomes
// 2013, while items of a nested collection start at 500, 1000 and so on.
void TAsystentBaseFrame::RegisterControls() {
    int highest = -1;
    for (QWidget* c : FControlList)
        if (c != FAcceptButton && c != FCancelButton) highest = std::max(highest, ControlTag(c));
    SetControlTag(FAcceptButton, highest + 1);
    SetControlTag(FCancelButton, highest + 2);
    int base = 0;
    if (auto* c = FAsystentItem ? dynamic_cast<TAsystentCollection*>(FAsystentItem->Owner()) : nullptr) {
        const auto& items = c->AsystentItems();
        const int position = int(std::find(items.begin(), items.end(), FAsystentItem) - items.begin());
        base = dynamic_cast<TAsystentItem*>(c->Owner()) ? 500 * position + 500 : 1000 * position;
    }
    if (!Controller()) return;
    // The window the frame lies in decides the list, so the frame has to be in its final parent by
    // now; a frame in a modal form must not join the page's order.
    auto& list =
        window() == Controller()->MainForm() ? Controller()->MainControlList : Controller()->ModalControlList;
    for (QWidget* c : FControlList) {
        const int tag = ControlTag(c);
        // The remainder takes off the block of an earlier registration, so repeating it does not
        // add up: with base 2000, tag 5 becomes 2005, and 2005 gives 2005 again. This needs the
        // frame's own tags to stay below 500.
        SetControlTag(c, base != 0 && tag != 0 ? base + tag % 500 : base + tag);
        list.emplace_back(c);
    }
}

// Cleans both lists, whichever one the frame was entered in, and drops entries whose control has
// been deleted, including those of other frames.
void TAsystentBaseFrame::UnregisterControls() {
    if (!Controller()) return;
    for (auto* list : {&Controller()->MainControlList, &Controller()->ModalControlList})
        std::erase_if(*list, [this](const QPointer<QWidget>& c) {
            return c.isNull() ||
                   std::find(FControlList.begin(), FControlList.end(), c.data()) != FControlList.end();
        });
}

// Focuses the control with the lowest tag from MinTag up, and of equal tags the first in the list.
// Hidden, disabled, read-only and result fields are passed over, as are tags from 9999999 on. With
// 2003 read-only and 2005 and 2004 free, 2004 wins. False means that nothing was focused.
bool TAsystentBaseFrame::TryFocusFirst(int MinTag) {
    if (!Controller() || Controller()->LockSetFocusFirstControl) return false;
    QWidget* best = nullptr;
    for (QWidget* c : FControlList) {
        const int tag = ControlTag(c);
        if (tag < MinTag || tag >= 9999999) continue;
        if (!Controller()->IsControlVisible(c) || !Controller()->IsControlEnabled(c) ||
            Controller()->IsResultFieldOrReadOnly(c))
            continue;
        if (!best || tag < ControlTag(best)) best = c;
    }
    if (!best) return false;
    best->setFocus(Qt::OtherFocusReason);
    return true;
}

void TAsystentBaseFrame::SetFocusFirstControl() {
    if (TryFocusFirst(FFirstControlFocusTag)) return;
    // When the wished start finds nothing, the search begins again from 0. It is skipped for a
    // start of 0, where it would just repeat the failed one.
    if (FFirstControlFocusTag != 0) TryFocusFirst(0);
}

void TAsystentBaseFrame::ScaleByUserFontSize() {
    const double f = UserFontSize();
    // Factors that are not positive or lie within 0.001 of 1 change nothing. Others multiply the
    // present font, so a second call scales again: at 1.2, 10 points become 12 and then 14.4.
    if (f <= 0 || std::abs(f - 1) < 0.001) return;
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * f);
    setFont(font);
    move(x(), -1);
}

void TAsystentBaseFrame::SetScreenToControl() {
    const auto* c = FAsystentItem ? dynamic_cast<TAsystentCollection*>(FAsystentItem->Owner()) : nullptr;
    // The nested collection's frame is shown first, since scrolling to a frame inside a hidden
    // parent would show nothing.
    if (c && c->AsystentBaseCollectionFrame())
        if (QWidget* e = c->AsystentBaseCollectionFrame()->FrameWidget()) e->show();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(w)) {
            // The nearest scroll area does the scrolling and the search ends there; 50 pixels are
            // kept free above and below.
            s->ensureWidgetVisible(this, 0, 50);
            break;
        }
}

// Climbs the owners to the nearest collection and takes its node's tag. The result is empty
// without an item, without a collection above it, or when that collection has no node.
QString TAsystentBaseFrame::JSONTag() const {
    for (TAsystentBaseClass* o = FAsystentItem ? FAsystentItem->Owner() : nullptr; o; o = o->Owner())
        if (auto* c = dynamic_cast<TAsystentCollection*>(o)) {
            return c->AsyNode() ? c->AsyNode()->GetJSONTag() : QString();
        }
    return {};
}

// ---------------------------------------------------------------- events

void TAsystentBaseFrame::mousePressEvent(QMouseEvent* Event) {
    uFrameInternal::TFrame::mousePressEvent(Event);
    // A click on the frame's background takes the focus off the answer being typed.
    if (FAsystentItem && Controller())
        if (TAsystentField* f = Controller()->FocusedField();
            f && f->AsystentControl() && f->AsystentControl()->Control())
            f->AsystentControl()->Control()->clearFocus();
}

void TAsystentBaseFrame::resizeEvent(QResizeEvent* Event) {
    uFrameInternal::TFrame::resizeEvent(Event);
    // The callouts of the frame's controls follow them.
    uAsystentControls::UpdateAllMessagesCallouts();
    if (!parentWidget()) return;
    if (auto* form = asystent_base_frame_cpp::BaseFormOf(this)) {
        // In a modal form there is no page to lay out and no lock to take; just the bar's right
        // margin changes, from 3 to 20 when the form was cut to the screen.
        static_cast<QHBoxLayout*>(FAcceptCancelContent->layout())
            ->setContentsMargins(3, 4, form->LockResize() ? 20 : 3, 3);
        return;
    }
    // Three cases end here: a resize caused by the layout calls below, one of a frame already
    // accepted or cancelled, and one that comes during the timer's tick.
    if (FLockResize || FLockReleaseResize || FLockResizeTimer) return;
    FLockResize = true;
    auto unlock = qScopeGuard([this] { FLockResize = false; });
    // The layout settles once more after the resize; the window takes no input meanwhile.
    if (!FResizeTimer->isActive() && !FResizeLockHeld)
        if (TMainFormBase* m = LockTarget()) {
            // The flag pairs one lock with one unlock: further resizes before the tick restart the
            // timer but do not lock again.
            m->LockInterface();
            FResizeLockHeld = true;
        }
    TAsystentMainFrame* mainFrame = Controller() ? TAsystentMainFrame::Of(Controller()->MainForm()) : nullptr;
    if (mainFrame && FFirstResize) mainFrame->UpdateLeftLayoutScale(false);
    if (mainFrame) mainFrame->UpdateContentSize();
    FResizeTimer->start();
    if (FFirstResize && mainFrame) {
        // Cleared before the animation starts, so that the resizes it brings do not start it
        // again.
        FFirstResize = false;
        mainFrame->HideLeftAnimation();
    }
    FFirstResize = false;
    if (const auto* c = FAsystentItem ? dynamic_cast<TAsystentCollection*>(FAsystentItem->Owner()) : nullptr)
        if (auto* cf = dynamic_cast<TAsystentBaseCollectionFrame*>(c->AsystentBaseCollectionFrame())) {
            // The collection frame around this one takes the new height first; the main frame then
            // measures its content again, as the first measure was made with the old height.
            cf->UpdateSize();
            if (mainFrame) mainFrame->UpdateContentSize();
        }
}

void TAsystentBaseFrame::ResizeTimerTick() {
    FLockResizeTimer = true;
    FResizeTimer->stop();
    // Runs after updateGeometry however the tick ends, so the window gets its input back and later
    // resizes are handled again.
    auto release = qScopeGuard([this] {
        FLockResizeTimer = false;
        if (FResizeLockHeld)
            if (TMainFormBase* m = LockTarget()) m->UnlockInterface();
        FResizeLockHeld = false;
    });
    updateGeometry();
}

void TAsystentBaseFrame::SetFocusLook(uAsystentBaseFrame::TSpeedButton* Button, bool Focused) {
    if (FInDestroy) return;
    TShapeWidget* r = Button == FAcceptButton ? FAcceptRectangle : FCancelRectangle;
    uComponents::TGlowEffect* g = Button == FAcceptButton ? FAcceptGlow : FCancelGlow;
    g->SetEnabled(Focused);
    r->Shape()->Stroke()->SetColor(Focused ? asystent_base_frame_cpp::cGlowColor
                                           : asystent_base_frame_cpp::cGrey);
    r->update();
}

bool TAsystentBaseFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FAcceptButton || Watched == FCancelButton) {
        if (Event->type() == QEvent::FocusIn)
            SetFocusLook(static_cast<uAsystentBaseFrame::TSpeedButton*>(Watched), true);
        if (Event->type() == QEvent::FocusOut)
            SetFocusLook(static_cast<uAsystentBaseFrame::TSpeedButton*>(Watched), false);
    } else if (Watched == FFaqButton2 && Event->type() == QEvent::MouseButtonRelease) {
        // Opening the help waits for the timer, so the mouse event is finished before another
        // window appears. The release is consumed, while the focus events above are passed on to
        // the buttons.
        FFaqClickTimer->start();
        return true;
    }
    return uFrameInternal::TFrame::eventFilter(Watched, Event);
}
