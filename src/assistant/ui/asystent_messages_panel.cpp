/*
 * Shows the assistant's messages as a vertical stack of labels and turns a click on one into a
 * jump to what the message is about. Update rebuilds the stack from the sorted messages; the panel
 * for all errors fills a label only once it scrolls into view, the other kind fills them at once.
 * Filling a label can change its height, which travels through LabelResized to Realign, and the
 * flags FLayingOut and FRealigning stop that circle from re-entering itself. A click locks the
 * interface first, and a short timer then runs the action that unlocks it.
 */
#include "assistant/ui/asystent_messages_panel.h"

#include "app/utils/utils.h"
#include "assistant/ui/asystent_base_collection_frame.h"
#include "assistant/ui/asystent_base_frame.h"
#include "assistant/ui/asystent_field.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/flat_progress.h"
#include "ui/main/main_form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace uAsystentControls {

namespace {

// Holds pointers without owning them: a panel adds itself in its constructor and takes itself out
// in its destructor. The static is built on the first call, so it exists before the first panel
// needs it.
std::vector<TMessagesPanel*>& PanelList() {
    static std::vector<TMessagesPanel*> list;
    return list;
}

// The nearest item wrapper above the wrapper (the wrapper itself not counted) and the topmost one below
// the root.
void ItemsAbove(TAsystentBaseClass* Owner, TAsystentItem*& Item, TAsystentItem*& Top) {
    // For a field inside item B, which is inside item A, Item becomes B and Top becomes A. With a
    // single wrapper above both are the same pointer, and with none both stay null.
    Item = nullptr;
    Top = nullptr;
    for (TAsystentBaseClass* o = Owner ? Owner->Owner() : nullptr; o; o = o->Owner())
        if (auto* i = dynamic_cast<TAsystentItem*>(o)) {
            if (!Item) Item = i;
            Top = i;
        }
}

// Having a frame pointer is not enough; the frame must also be in the assistant's list of frames.
// A null item counts as not open.
bool FrameOpen(uAsystent::TAsystent* A, TAsystentItem* Item) {
    if (!Item || !Item->AsystentFrame()) return false;
    return std::find(A->AsystentFrameList.begin(), A->AsystentFrameList.end(), Item->AsystentFrame()) !=
           A->AsystentFrameList.end();
}

// Does nothing when the field, its control wrapper or the widget is missing, so callers can pass a
// null field.
void FocusField(TAsystentField* Field) {
    if (Field && Field->AsystentControl() && Field->AsystentControl()->Control())
        Field->AsystentControl()->Control()->setFocus(Qt::OtherFocusReason);
}

bool FieldFocused(TAsystentField* Field) {
    return Field && Field->AsystentControl() && Field->AsystentControl()->Control() &&
           Field->AsystentControl()->Control()->hasFocus();
}

} // namespace

const std::vector<TMessagesPanel*>& MessagesPanels() {
    return PanelList();
}

// The type number comes first, so lower numbers sort ahead whatever the text: type 1 with "Z"
// gives "1Z", which precedes "2A". The keys are compared as strings, so this numeric order holds
// only while the numbers have one digit.
QString MessageSortKey(const TAsystentMessage* Message) {
    return QString::number(int(Message->MessageTypeEnum())) + Message->Text();
}

// ---------------------------------------------------------------- TMessageLabel

TMessageLabel::TMessageLabel(TMessagesPanel* MessagesPanel, TAsystentMessage* AsystentMessage)
    : QWidget(MessagesPanel->Content()), FMessagesPanel(MessagesPanel), FAsystentMessage(AsystentMessage) {
    setObjectName(QStringLiteral("formullabelmessage"));
    FLabel = new uComponents::TLabel(this);
    FLabel->SetHTMLEnabled(true);
    FLabel->SetWordWrap(true);
    FLabel->SetAutoSize(true);
    FLabel->SetStyledFontSize(false);
    // Mouse events pass through the inner label to this widget, which does the click and hover
    // handling.
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // LayoutLabel resizes the inner label itself; without the flag its own change would call it
    // again from here.
    FLabel->OnResize = [this](uComponents::TLabel*) {
        if (!FLayingOut) LayoutLabel();
    };
    // The action runs from the event loop after the mouse handler has returned, because it may
    // open frames or dialogs and should not do so inside that handler.
    FClickTimer = new uTimerInternal::TTimer(this);
    FClickTimer->setSingleShot(true);
    FClickTimer->setInterval(10);
    QObject::connect(FClickTimer, &QTimer::timeout, this, [this] { ClickAction(); });
    if (FAsystentMessage)
        FAsystentMessage->OnDestroy().Add(
            [this](void*) {
                // Cleared before the delete so that the destructor does not try to unsubscribe
                // from the event that is just being raised. The label dies with its message, so a
                // label pointer must not be kept past that point.
                FAsystentMessage = nullptr;
                delete this;
            },
            this);
    setCursor(FMessagesPanel->AllErrors() && FAsystentMessage && FAsystentMessage->Owner()
                  ? Qt::PointingHandCursor
                  : Qt::ArrowCursor);
    setMouseTracking(true);
}

TMessageLabel::~TMessageLabel() {
    if (FAsystentMessage) FAsystentMessage->OnDestroy().Remove(this);
    // The panel is called from here, so it must outlive its labels.
    FMessagesPanel->LabelFreed(this);
}

TMessageTypeEnum TMessageLabel::MessageType() const {
    return FAsystentMessage ? FAsystentMessage->MessageTypeEnum() : mteNull;
}

void TMessageLabel::SetUnderLine(bool Value) {
    if (FUnderLine == Value) return;
    FUnderLine = Value;
    LayoutLabel();
    update();
}

void TMessageLabel::RepaintLabel() {
    if (!FAsystentMessage) {
        FLabel->SetText(QString());
        FUnderLine = false;
        FPainted = true;
        LayoutLabel();
        update();
        return;
    }
    TMessageTypeRec rec;
    // A type without a record returns before FPainted is set, so a line not yet painted stays so
    // and is tried again at the next scroll.
    if (!GetMessageTypeRec(FAsystentMessage->MessageTypeEnum(), rec)) return;
    FLabel->SetText(FAsystentMessage->Text());
    QFont f = FLabel->font();
    // Rounds to the nearest whole pixel, 12.5 to 13 and 12.4 to 12. The lower bound of 1 is there
    // because Qt does not accept a pixel size of zero or less.
    f.setPixelSize(std::max(1, int(rec.FontSize + 0.5f)));
    f.setBold(rec.FontStyles & fsBold);
    f.setItalic(rec.FontStyles & fsItalic);
    f.setUnderline(rec.FontStyles & fsUnderline);
    f.setStrikeOut(rec.FontStyles & fsStrikeOut);
    FLabel->setFont(f);
    FLabel->SetFontColor(rec.TextColor);
    FBackgroundColor = rec.BackGroundColor;
    FPainted = true;
    LayoutLabel();
    update();
}

void TMessageLabel::LayoutLabel() {
    FLayingOut = true;
    // The width has to be set before UpdateAutoSize, since the wrapped text's height depends on
    // it. The 8 is the margin of 4 on both sides.
    FLabel->setGeometry(4, 2, std::max(1, width() - 8), FLabel->height());
    FLabel->UpdateAutoSize();
    FLayingOut = false;
    // The text's height and the underline of 2 below it; an unpainted line stands for one line of text.
    const int h = FPainted ? FLabel->height() + 4 + (FUnderLine ? 2 : 0) : 20;
    // A text 16 high gives 20, or 22 with the underline. Resizing leads through resizeEvent to the
    // panel, which moves the lines below.
    if (h != height()) resize(width(), h);
}

bool TMessageLabel::LeadsSomewhere() const {
    if (!FMessagesPanel->AllErrors() || !FAsystentMessage) return false;
    if (!FAsystentMessage->Owner() && !FAsystentMessage->AsystentMessagesOtherFormul()) return false;
    // A message owned by the assistant itself has no place to jump to. The cast of a null owner
    // gives null, so a message without an owner that carries messages of another formul still
    // counts as a link.
    return !dynamic_cast<uAsystent::TAsystent*>(FAsystentMessage->Owner());
}

void TMessageLabel::SetFontUnderline(bool Value) {
    QFont f = FLabel->font();
    f.setUnderline(Value);
    FLabel->setFont(f);
}

void TMessageLabel::Click() {
    if (TMainFormBase* m = FMessagesPanel->MainForm()) m->LockInterface();
    // Stopping the timers of all labels, this one included, leaves at most one action waiting: the
    // one for the latest click. ClickAction releases the lock taken above.
    for (TMessageLabel* l : FMessagesPanel->MessageLabels())
        l->ClickTimer()->stop();
    FClickTimer->start();
}

void TMessageLabel::ClickAction() {
    FClickTimer->stop();
    TMainFormBase* main = FMessagesPanel->MainForm();
    uAsystent::TAsystent* A = FMessagesPanel->Asystent();
    // Each way out of the method has to call this, or the interface stays locked. It keeps main by
    // value, so the last call reads no member of the label, which matters if the jump caused the
    // labels to be rebuilt.
    auto unlock = [main] {
        if (main) main->UnlockInterface();
    };
    if (!A || !FAsystentMessage) {
        unlock();
        return;
    }
    // Created only after the check dialog, so the busy cursor does not cover it. The pointer lives
    // outside the try block so that the delete at the end is reached after an exception too.
    TBusyCursorScope* busy = nullptr;
    try {
        // Read before the dialog, which can move the focus, so that the user can be put back in
        // this field.
        TAsystentField* focused = A->FocusedField();
        TAsystentMessage* message = FAsystentMessage;
        TAsystentBaseClass* owner = message->Owner();
        TAsystentItem *item = nullptr, *top = nullptr;
        ItemsAbove(owner, item, top);
        const bool topOpen = FrameOpen(A, top);
        // The check is needed only when the jump leads to a topmost item whose frame is not open
        // yet. If it returns false, the click is dropped, and with aiacdBack the focus returns to
        // the earlier field.
        if (top && !topOpen && !A->CheckDialog()) {
            if (A->LastCheckErrorDialogResult == aiacdBack) FocusField(focused);
            unlock();
            return;
        }
        if (A->LastCheckErrorDialogResult == aiacdBack || topOpen) FocusField(focused);
        busy = new TBusyCursorScope;
        if (FMessagesPanel->AllErrors() && (owner || message->AsystentMessagesOtherFormul())) {
            const bool oldUpdate = A->LockUpdateControls, oldFocus = A->LockSetFocusFirstControl;
            A->LockUpdateControls = true;
            A->LockSetFocusFirstControl = true;
            bool refresh = false;
            // The order of the cases matters. Messages of another formul win over the owner, then
            // comes a field inside an item, modal or not, and only after that is the owner itself
            // tried as an item or a collection.
            auto* field = dynamic_cast<TAsystentField*>(owner);
            if (TAsystentMessagesOtherFormul* other = message->AsystentMessagesOtherFormul()) {
                A->LockUpdateControls = false;
                other->ShowError(main ? dynamic_cast<QWidget*>(main) : nullptr);
                A->LockUpdateControls = true;
            } else if (field && item && item->ShowModalForm) {
                // Both locks come off while the modal form is opened and go back on afterwards,
                // unlike the next branch, which opens its frame with them on.
                A->LockUpdateControls = false;
                A->LockSetFocusFirstControl = false;
                // When the modal item sits deeper, the topmost item's frame is opened first, so
                // the form appears above the right screen. For B inside A, that means A's frame
                // and then B's form.
                if (item != top && top && !topOpen) top->CreateFrame(nullptr);
                item->CreateFrame(field);
                A->LockUpdateControls = true;
                A->LockSetFocusFirstControl = true;
            } else if (field && item) {
                // Nothing happens if the field already has the focus in an existing frame.
                // Otherwise the control is looked up after CreateFrame, and OnFocusedFieldClicked
                // runs before the focus moves.
                if (!(item->AsystentFrame() && FieldFocused(field))) {
                    item->CreateFrame(field);
                    if (field->AsystentControl() && field->AsystentControl()->Control()) {
                        if (FMessagesPanel->OnFocusedFieldClicked)
                            FMessagesPanel->OnFocusedFieldClicked(field);
                        FocusField(field);
                    }
                    refresh = true;
                }
            } else if (auto* i = dynamic_cast<TAsystentItem*>(owner)) {
                i->CreateFrame(nullptr);
                if (auto* f = dynamic_cast<TAsystentBaseFrame*>(i->AsystentFrame())) f->SetScreenToControl();
                refresh = true;
            } else if (auto* c = dynamic_cast<TAsystentCollection*>(owner)) {
                c->CreateCollectionFrame();
                if (auto* f = dynamic_cast<TAsystentBaseCollectionFrame*>(c->AsystentBaseCollectionFrame()))
                    f->SetScreenToControl();
                refresh = true;
            }
            // The saved values go back instead of plain false, so a lock set by outer code stays
            // set. UpdateControls comes after that, once for the whole jump.
            A->LockUpdateControls = oldUpdate;
            A->LockSetFocusFirstControl = oldFocus;
            if (refresh) A->UpdateControls();
        }
    } catch (...) {
        // Swallowed: the click leaves the screen as it is.
    }
    delete busy;
    unlock();
}

void TMessageLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background colour is known only after RepaintLabel has read the type's record, so a line
    // not yet painted gets no fill.
    if (FPainted && FAsystentMessage) p.fillRect(rect(), QColor::fromRgba(FBackgroundColor));
    if (FUnderLine) {
        QPen pen(QColor::fromRgba(0xFF000000));
        pen.setWidth(2);
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
}

void TMessageLabel::mousePressEvent(QMouseEvent* Event) {
    if (!FMessagesPanel->AllErrors()) {
        Event->ignore();
        return;
    }
    // Accepting the press makes Qt deliver the matching release to this label. In the other kind
    // of panel the event is ignored and so goes on to the parent.
    Event->accept();
}

void TMessageLabel::mouseReleaseEvent(QMouseEvent* Event) {
    if (!FMessagesPanel->AllErrors()) {
        Event->ignore();
        return;
    }
    // Letting go outside the line cancels the click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
    Event->accept();
}

void TMessageLabel::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    if (LeadsSomewhere()) {
        setCursor(Qt::PointingHandCursor);
        SetFontUnderline(true);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void TMessageLabel::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    if (LeadsSomewhere()) {
        unsetCursor();
        SetFontUnderline(false);
    }
}

void TMessageLabel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // A new width wraps the text differently, so the height is worked out again. LayoutLabel
    // changes only the height, so its own resize takes just the second branch and does not come
    // back here.
    if (Event->oldSize().width() != width()) LayoutLabel();
    if (Event->oldSize().height() != height()) FMessagesPanel->LabelResized(this);
}

// ---------------------------------------------------------------- TMessagesPanel

TMessagesPanel::TMessagesPanel(QWidget* AOwner, uMainForm::TMainForm* MainForm, bool AllErrors)
    : TVertScrollBox(AOwner), FMainForm(MainForm), FAllErrors(AllErrors) {
    setObjectName(AllErrors ? QStringLiteral("AsystentMessagesPanel")
                            : QStringLiteral("FormulVertscrollboxmessage"));
    // Realign sizes the content widget, so the scroll area must not do it.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on a line must leave the focus where it was: the click action goes back to that field.
    setFocusPolicy(Qt::NoFocus);
    // Made without a parent because setWidget hands it over to the scroll area, which deletes it.
    FContent = new QWidget;
    setWidget(FContent);
    FResizeTimer = new uTimerInternal::TTimer(this);
    FResizeTimer->setSingleShot(true);
    FResizeTimer->setInterval(1);
    // The resize timer exists in both kinds of panel, so other methods use it without a null
    // check, but its tick is connected only here. The update timer is made only here, and its
    // users test it for null.
    if (FAllErrors) {
        QObject::connect(FResizeTimer, &QTimer::timeout, this, [this] { ResizeTimerTick(); });
        FUpdateLabels = new uTimerInternal::TTimer(this);
        FUpdateLabels->setSingleShot(true);
        FUpdateLabels->setInterval(100);
        QObject::connect(FUpdateLabels, &QTimer::timeout, this, [this] {
            FUpdateLabels->stop();
            Update(FAsystentBaseClass);
        });
        QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
                         [this] { ViewportPositionChange(); });
        QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
                         [this] { ViewportPositionChange(); });
    }
    PanelList().push_back(this);
}

TMessagesPanel::~TMessagesPanel() {
    StopAllTimers();
    auto& list = PanelList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Another panel may have taken this place in the assistant since, so the pointer is cleared
    // only if it still names this one.
    if (FAllErrors)
        if (uAsystent::TAsystent* a = Asystent(); a && a->MessagesPanel == this) a->MessagesPanel = nullptr;
    // Labels call LabelFreed while they are destroyed. Left to Qt's own clean-up of child widgets,
    // that call would reach a panel whose members are already gone.
    FreeLabels();
}

uAsystent::TAsystent* TMessagesPanel::Asystent() const {
    return FMainForm ? uAsystent::TAsystent::Of(FMainForm) : nullptr;
}

void TMessagesPanel::FreeLabels() {
    // A waiting tick is held back while the rows disappear and started again afterwards, with its
    // full interval.
    const bool resizeActive = FResizeTimer->isActive();
    FResizeTimer->stop();
    // The loop ends only because each label's destructor removes it from the list through
    // LabelFreed.
    while (!FMessageLabels.empty())
        delete FMessageLabels.back(); // a freed label leaves the list
    if (resizeActive) FResizeTimer->start();
}

void TMessagesPanel::LabelFreed(TMessageLabel* Label) {
    const auto it = std::find(FMessageLabels.begin(), FMessageLabels.end(), Label);
    if (it == FMessageLabels.end()) return;
    FMessageLabels.erase(it);
    if (!FRealigning) Realign();
}

void TMessagesPanel::Update(TAsystentBaseClass* AsystentBaseClass) {
    // A call made while the lock is held is dropped, not queued.
    if (FUpdateLock > 0) return;
    const bool resizeActive = FResizeTimer->isActive();
    FResizeTimer->stop();
    FContent->setUpdatesEnabled(false);
    try {
        FreeLabels();
        uAsystent::TAsystent* a = Asystent();
        if (a) {
            // Null stands for the whole assistant and gathers messages from all levels; otherwise
            // only the given object's messages are shown.
            std::vector<TAsystentMessage*> messages =
                AsystentBaseClass ? AsystentBaseClass->UserMessages() : a->UserMessagesDeep();
            // Exchange sort on the weight's number and the text, ordinal.
            for (size_t i = 0; i < messages.size(); ++i)
                for (size_t j = i + 1; j < messages.size(); ++j)
                    if (MessageSortKey(messages[j]) < MessageSortKey(messages[i]))
                        std::swap(messages[i], messages[j]);
            for (TAsystentMessage* m : messages) {
                // A field can keep its messages out of the full list, but they still appear when
                // that list is narrowed to one object.
                if (!AsystentBaseClass)
                    if (auto* f = dynamic_cast<TAsystentField*>(m->Owner());
                        f && !f->IsMessageVisibleInMainList)
                        continue;
                auto* l = new TMessageLabel(this, m);
                // 20 is also the height LayoutLabel gives a line not yet painted, so the stack has
                // a usable length before any text is set.
                l->resize(std::max(1, viewport()->width()), 20);
                l->show();
                FMessageLabels.push_back(l);
            }
            // Separates neighbours only: of three labels the first two get a line, and a single
            // label gets none.
            for (size_t i = 0; i < FMessageLabels.size(); ++i)
                FMessageLabels[i]->SetUnderLine(i + 1 < FMessageLabels.size());
            Realign();
            if (FMessageLabels.empty()) {
                // With no messages, the panel beside a frame shrinks to nothing, while the one for
                // all errors keeps its height.
                if (!FAllErrors) setFixedHeight(0);
            } else if (a->FormulVisible) {
                // Lines of 22, 22 and 20 inside a frame 1 wide give 64 + 2 = 66, so no scrolling
                // is needed.
                setFixedHeight(LabelsHeight() + 2 * frameWidth());
            }
        }
        UpdateMessagePanelOnMainForm();
    } catch (...) {
        // The exception goes on to the caller, so updates have to be switched on here as well, or
        // the content would stay frozen.
        FContent->setUpdatesEnabled(true);
        if (resizeActive) FResizeTimer->start();
        throw;
    }
    FContent->setUpdatesEnabled(true);
    // Filling comes after Realign because ViewportPositionChange picks the lines by their
    // position.
    if (!FAllErrors)
        for (TMessageLabel* l : FMessageLabels)
            l->RepaintLabel();
    else
        ViewportPositionChange();
    if (resizeActive) FResizeTimer->start();
}

// Each call restarts the wait of 100 ms, so a burst of calls ends in one Update with the last
// argument. Without the update timer the argument is stored and nothing else happens.
void TMessagesPanel::UpdateLater(TAsystentBaseClass* AsystentBaseClass) {
    FAsystentBaseClass = AsystentBaseClass;
    if (FUpdateLabels) {
        FUpdateLabels->stop();
        FUpdateLabels->start();
    }
}

TMessageTypeEnum TMessagesPanel::HighestMessageType() const {
    // A smaller number ranks higher. Starting from mteNull, which is also what a label without a
    // message returns, such labels cannot change the result.
    int r = mteNull;
    for (TMessageLabel* l : FMessageLabels)
        r = std::min(r, int(l->MessageType()));
    return TMessageTypeEnum(r);
}

int TMessagesPanel::LabelsHeight() const {
    int h = 0;
    for (TMessageLabel* l : FMessageLabels)
        h += l->height();
    return h;
}

void TMessagesPanel::UpdateMessagePanelOnMainForm() {
    if (!FAllErrors || !FMainForm) return;
    uAsystent::TAsystent* a = Asystent();
    // The summary is for the time when the formul is not visible; while it is, the main form's
    // label keeps its last text.
    if (!a || a->FormulVisible) return;
    int errors = 0, infos = 0;
    for (TMessageLabel* l : FMessageLabels) {
        if (!l->Message()) continue;
        // Whatever is not mteInfo counts as an error. Two errors and one info give "Błędy: 2,
        // informacje: 1".
        if (l->MessageType() == mteInfo)
            ++infos;
        else
            ++errors;
    }
    uComponents::TLabel* label = FMainForm->AsystentMessageLabel();
    const QString text = QStringLiteral("Błędy: %1, informacje: %2").arg(errors).arg(infos);
    if (label && label->Text() != text) label->SetText(text);
    if (auto* bg = dynamic_cast<TShapeWidget*>(FMainForm->AsystentMessageBackground())) {
        bg->setUpdatesEnabled(false);
        TMessageTypeRec rec;
        // The record is filled only if GetMessageTypeRec succeeds, so this branch does not read it
        // and resets the look, clearing colours left by earlier messages.
        if (FMessageLabels.empty() || !GetMessageTypeRec(HighestMessageType(), rec)) {
            bg->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
            bg->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
            if (label) {
                label->SetFontColor(0xFF000000);
                label->SetFontSize(12);
                label->SetBold(false);
            }
        } else {
            bg->Shape()->Fill()->SetKind(uiplatform::TBrushKind::Solid);
            bg->Shape()->Fill()->SetColor(rec.BackGroundColor);
            bg->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::Solid);
            bg->Shape()->Stroke()->SetColor(0xFFD3D3D3);
            if (label) {
                label->SetFontColor(rec.TextColor);
                label->SetFontSize(rec.FontSize);
                label->SetBold(rec.FontStyles & fsBold);
            }
        }
        bg->setUpdatesEnabled(true);
        bg->update();
    }
    if (OnSetMessagesVisible) OnSetMessagesVisible(!FMessageLabels.empty());
}

void TMessagesPanel::ResetResizeTimer(bool UserRefresh) {
    // The last call before the tick decides: a scroll, which passes false, replaces a true that is
    // still waiting.
    FUserRefresh = UserRefresh;
    FResizeTimer->stop();
    FResizeTimer->start();
}

void TMessagesPanel::StopAllTimers() {
    FResizeTimer->stop();
    if (FUpdateLabels) FUpdateLabels->stop();
    for (TMessageLabel* l : FMessageLabels)
        l->ClickTimer()->stop();
}

void TMessagesPanel::LabelResized(TMessageLabel* Label) {
    // Update resizes and shows a label before adding it to the list. Ignoring it here means the
    // layout is done once, after all labels have been added.
    if (std::find(FMessageLabels.begin(), FMessageLabels.end(), Label) == FMessageLabels.end()) return;
    Realign();
    if (uAsystent::TAsystent* a = Asystent(); a && a->FormulVisible && !FMessageLabels.empty())
        setFixedHeight(LabelsHeight() + 2 * frameWidth());
    if (OnLabelsResized) OnLabelsResized();
}

void TMessagesPanel::Realign() {
    // Setting a label's width below can change its height, which comes back here through
    // LabelResized; the outer run already takes care of that.
    if (FRealigning) return;
    FRealigning = true;
    const int w = std::max(1, viewport()->width());
    int y = 0;
    for (TMessageLabel* l : FMessageLabels) {
        l->setGeometry(0, y, w, l->height());
        // The height is read again after setGeometry, because the new width may have wrapped the
        // text differently. Using the earlier value would make lines overlap or leave gaps.
        y += l->height();
    }
    FContent->resize(w, y);
    FRealigning = false;
}

void TMessagesPanel::ViewportPositionChange() {
    if (!FAllErrors) return;
    const int top = verticalScrollBar()->value();
    const int bottom = top + height();
    // Painting changes heights: paint from a copy of the list and lay out afterwards.
    const std::vector<TMessageLabel*> labels = FMessageLabels;
    for (TMessageLabel* l : labels) {
        // Positions are read anew for each label, since painting one above may have pushed this
        // one down. With top 100 and bottom 160, a line from 90 to 110 is painted by the second
        // condition, one starting at 150 by the first, and one starting at 170 waits.
        const int lt = l->y(), lb = l->y() + l->height();
        if (!l->Painted() && ((lt >= top && lt <= bottom) || (lt < top && lb >= top))) l->RepaintLabel();
    }
    ResetResizeTimer(false);
}

void TMessagesPanel::ResizeTimerTick() {
    const int s = LabelsHeight();
    FResizeTimer->stop();
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() > 0 && (FUserRefresh || bar->maximum() < s)) {
        Realign();
        bar->setValue(s - bar->maximum() + bar->value());
    }
    FUserRefresh = false;
}

void TMessagesPanel::resizeEvent(QResizeEvent* Event) {
    TVertScrollBox::resizeEvent(Event);
    Realign();
    ViewportPositionChange();
}

bool TMessagesPanel::viewportEvent(QEvent* Event) {
    const bool r = TVertScrollBox::viewportEvent(Event);
    // The viewport can change width on its own, for instance when the vertical scroll bar appears,
    // and the labels take their width from it. The base class goes first so that its own handling
    // is finished.
    if (Event->type() == QEvent::Resize) {
        Realign();
        ViewportPositionChange();
    }
    return r;
}

} // namespace uAsystentControls
