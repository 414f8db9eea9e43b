/*
 * Shows messages as a column of coloured lines in a scroll box. AddMessage only stores a message;
 * UpdatePanel makes lines for those that have none, and Realign stacks them. A line starts as a
 * placeholder and gets its look from RepaintLabel: at once in a field's panel, but in the
 * all-messages panel only when ViewportPositionChange finds it in view. A painted line may change
 * height, which goes through MessageLabelResized back to Realign, so the two classes call each
 * other and rely on FRealigning and FLayingOut to stop the recursion. Lines hold plain pointers to
 * messages the panel owns.
 */
#include "ui/formview/messages_panel.h"

#include "app/rozliczenie_core.h"
#include "base/exception.h"
#include "settlement/hidden_messages.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace messages_panel {

// The search starts with Owner itself and climbs the parents. A null Owner, or a chain without a
// main form, gives null, which the users of MainForm() have to expect.
TMainFormBase* FindMainForm(QObject* Owner) {
    for (QObject* o = Owner; o; o = o->parent())
        if (auto* m = dynamic_cast<TMainFormBase*>(o)) return m;
    return nullptr;
}

QString NoteOnOneLine(QString Text) {
    Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // One pass turns each pair of spaces into one, so a run of four needs two passes: four, two,
    // one. A lone line feed is left as it is.
    while (Text.contains(QStringLiteral("  ")))
        Text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return Text;
}

// Kind number and text form one string that is compared character by character: kind 2 with the
// text "abc" gives "2abc".
QString OrderKey(const TFormulMessage& M) {
    return QString::number(int(M.MessageType)) + M.Text;
}

} // namespace messages_panel

namespace uFormulComponents {

// ----- TMessageLabel -----

TMessageLabel* TMessageLabel::CanCreate(TMessagesPanel* MessagePanel, TFormulMessage* Message) {
    if (!Message) return nullptr;
    if (Message->Hidden) {
        // A hidden message needs the whole chain of main form, core and module; a missing link
        // counts as "not shown". UpdatePanel tries such a message again on its next run, since it
        // still has no line.
        TRozliczenieCore* core = MessagePanel->RozliczenieCore();
        THiddenMessagesModule* hidden = core ? core->HiddenMessagesModule() : nullptr;
        // The controller counts the hidden messages it hands to the all-messages panel.
        if (!hidden || !hidden->VisibleHiddenMessages()) return nullptr;
    }
    return new TMessageLabel(MessagePanel, Message);
}

TMessageLabel::TMessageLabel(TMessagesPanel* MessagePanel, TFormulMessage* Message)
    : QWidget(MessagePanel->Content()), FMessagePanel(MessagePanel), FMessage(Message) {
    FLabel = new uComponents::TLabel(this);
    FLabel->SetHTMLEnabled(true);
    FLabel->SetWordWrap(true);
    FLabel->SetAutoSize(true);
    // The text label can change its height by itself after painting, and the line then follows it.
    // During LayoutParts the flag keeps this quiet, because that method sets the final height once
    // at its end.
    FLabel->OnResize = [this](uComponents::TLabel*) {
        if (!FLayingOut && Painted() && FLabel->height() != height()) resize(width(), FLabel->height());
    };
    FClickTimer = new uTimerInternal::TTimer(this);
    FClickTimer->setSingleShot(true);
    FClickTimer->setInterval(1);
    // The handler runs from the timer's tick, after the mouse event has been dealt with, and not
    // from inside mouseReleaseEvent.
    QObject::connect(FClickTimer, &QTimer::timeout, this, [this] {
        FClickTimer->stop();
        if (FOnClickFormulMessage) FOnClickFormulMessage(this, FMessage);
    });
    setMouseTracking(true);
}

TMessageLabel::~TMessageLabel() = default;

void TMessageLabel::SetOnClickFormulMessage(const TOnClickFormulMessage& Value) {
    FOnClickFormulMessage = Value;
    // The cursor is chosen when the handler is set, while enterEvent asks LeadsSomewhere again
    // each time the mouse comes in.
    setCursor(LeadsSomewhere() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TMessageLabel::LeadsSomewhere() const {
    if (!FOnClickFormulMessage || !FMessage) return false;
    if (FMessage->Control || FMessage->Item || FMessage->Code != 0) return true;
    TMainFormBase* main = FMessagePanel->MainForm();
    TRozliczenieCore* core = FMessagePanel->RozliczenieCore();
    IWidokStronFormularzy* view = core ? core->ActiveWidokStronFormularzy() : nullptr;
    // Without an active view the comparison is with null, so a message that has a form leads
    // somewhere and one without a form goes on to the tab check below.
    if (FMessage->Formul != (view ? view->GetFormul() : nullptr)) return true;
    return main && !main->TabItemRozliczenieChecked();
}

void TMessageLabel::SetSeparator(bool Value) {
    FSeparator = Value;
    update();
}

// Slanted letters lean past their box, so italic text keeps 5 pixels free on the right.
int TMessageLabel::RightMargin() const {
    return FMessageTypeRec.FontStyles & fsItalic ? 5 : 0;
}

void TMessageLabel::RepaintLabel() {
    if (Painted() || !FMessage) return;
    TMessageTypeRec rec;
    // The kind is looked up before anything is changed: a throw here leaves the line unpainted and
    // its updates still enabled.
    if (!GetMessageTypeRec(FMessage->MessageType, rec))
        throw ERycoError(QStringLiteral("Nie zdefiniowany typ bledu"));
    setUpdatesEnabled(false);
    SetMessageText(FMessage->Text);
    QFont f = FLabel->font();
    // The size is rounded to whole pixels, 12.5 becoming 13, and kept at 1 or more because Qt
    // refuses a pixel size of zero.
    f.setPixelSize(std::max(1, int(rec.FontSize + 0.5f)));
    f.setBold(rec.FontStyles & fsBold);
    f.setItalic(rec.FontStyles & fsItalic);
    f.setUnderline(rec.FontStyles & fsUnderline);
    f.setStrikeOut(rec.FontStyles & fsStrikeOut);
    FLabel->setFont(f);
    FLabel->SetFontColor(rec.TextColor);
    FBackgroundColor =
        FMessage->Hidden ? ChangeColorBrightness(rec.BackGroundColor, -20) : rec.BackGroundColor;
    // This assignment makes Painted() true. It has to come before LayoutParts, which otherwise
    // would keep the placeholder height and the old margin, and after SetMessageText, so that the
    // label's resizing is ignored until the look is complete.
    FMessageTypeRec = rec;
    UpdateWiecejLabel();
    LayoutParts();
    setUpdatesEnabled(true);
    update();
}

void TMessageLabel::SetMessageText(const QString& Text) {
    FLabel->SetText(FMessage && FMessage->MessageType == mteNote ? messages_panel::NoteOnOneLine(Text)
                                                                 : Text);
}

// Brings the link in step with TextEx: made when there is more than blanks to show, deleted when
// there is not. Calling it again without a change does nothing.
void TMessageLabel::UpdateWiecejLabel() {
    const bool wanted = FMessage && !FMessage->TextEx.trimmed().isEmpty();
    if (wanted && !FWiecejLabel) {
        FWiecejLabel = new uComponents::TLabel(this);
        FWiecejLabel->SetIsLink(true);
        FWiecejLabel->SetFontColor(0xFF000000);
        FWiecejLabel->SetTextAlign(Qt::AlignRight);
        FWiecejLabel->SetText(QStringLiteral("[Wiecej>]"));
        // The clicks on the link are taken in eventFilter, so they do not count as clicks on the
        // line.
        FWiecejLabel->installEventFilter(this);
        // A child added to a widget that is already visible stays hidden until it is shown
        // explicitly.
        FWiecejLabel->show();
    } else if (!wanted && FWiecejLabel) {
        delete FWiecejLabel;
        FWiecejLabel = nullptr;
    }
}

void TMessageLabel::LayoutParts() {
    // The text wraps short of the link; the line takes the text's height.
    FLayingOut = true;
    const int link = FWiecejLabel ? WiecejWidth : 0;
    // With a width of 300, a link and an italic font the text gets 300 - 5 - 70 = 225 pixels. The
    // link below then stands from 230 to 300; in an upright font the text gets 230 and the link
    // stays in the same place.
    FLabel->setGeometry(0, 0, std::max(1, width() - RightMargin() - link), FLabel->height());
    FLabel->UpdateAutoSize();
    FLayingOut = false;
    // Until painted a line stands for about one line of text.
    const int h = Painted() ? std::max(1, FLabel->height()) : UnpaintedHeight;
    if (FWiecejLabel) {
        // With an italic font the link reaches 5 into the margin.
        const int right = width() - RightMargin() + (RightMargin() ? 5 : 0);
        FWiecejLabel->setGeometry(right - WiecejWidth, 0, WiecejWidth, h);
    }
    // The width stays the same, so the resizeEvent caused here does not lay out again; it only
    // reports the new height to the panel.
    if (h != height()) resize(width(), h);
}

void TMessageLabel::SetUnderline(bool Value) {
    QFont f = FLabel->font();
    // A kind that is underlined by itself keeps its underline when the mouse leaves.
    f.setUnderline(Value || (FMessageTypeRec.FontStyles & fsUnderline));
    FLabel->setFont(f);
}

// Restarting the timer merges clicks that come before its tick into one call of the handler.
void TMessageLabel::Click() {
    FClickTimer->stop();
    FClickTimer->start();
}

void TMessageLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Painted()) p.fillRect(rect(), QColor::fromRgba(FBackgroundColor));
    if (FSeparator) {
        QPen pen(QColor::fromRgba(0xFF000000));
        pen.setWidth(1);
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        // The dashed line takes the last pixel row inside the widget, so it needs no extra height.
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
}

void TMessageLabel::mousePressEvent(QMouseEvent* Event) {
    // Ignored events travel on to the parent widget, so a line without hit testing lets the mouse
    // through to what lies under it.
    if (!FHitTest) {
        Event->ignore();
        return;
    }
    Event->accept();
}

void TMessageLabel::mouseReleaseEvent(QMouseEvent* Event) {
    if (!FHitTest) {
        Event->ignore();
        return;
    }
    // A button released outside the line cancels the click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
    Event->accept();
}

void TMessageLabel::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    if (FHitTest && LeadsSomewhere()) SetUnderline(true);
}

void TMessageLabel::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    if (FHitTest) SetUnderline(false);
}

void TMessageLabel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    const bool hadLink = FWiecejLabel;
    // An unpainted line gets no link yet; RepaintLabel adds it.
    if (Painted()) UpdateWiecejLabel();
    // A change of height alone needs no new layout. This ends the chain in which LayoutParts
    // resizes the line and comes back here.
    if (Event->oldSize().width() != width() || hadLink != bool(FWiecejLabel)) LayoutParts();
    if (Event->oldSize().height() != height()) FMessagePanel->MessageLabelResized(this);
}

bool TMessageLabel::eventFilter(QObject* Watched, QEvent* Event) {
    // The link opens the long text whatever FHitTest says, so it also works in a field's panel,
    // where the lines themselves take no clicks.
    if (Watched == FWiecejLabel && Event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(Event);
        if (e->button() == Qt::LeftButton && FMessage)
            ShowHTMLTextInBrowserForm(this, QStringLiteral("Opis"), FMessage->TextEx);
        return true;
    }
    if (Watched == FWiecejLabel && Event->type() == QEvent::MouseButtonPress) return true;
    return QWidget::eventFilter(Watched, Event);
}

// ----- TMessagesPanel -----

TMessagesPanel::TMessagesPanel(QWidget* AOwner, bool AllErrors)
    : TVertScrollBox(AOwner), FMainForm(messages_panel::FindMainForm(AOwner)), FAllErrors(AllErrors) {
    // Realign sets the size of the content widget itself, so the scroll area must not stretch it.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FContent = new QWidget;
    setWidget(FContent);
    FResizeTimer = new uTimerInternal::TTimer(this);
    FResizeTimer->setSingleShot(true);
    FResizeTimer->setInterval(1);
    QObject::connect(FResizeTimer, &QTimer::timeout, this, [this] { ResizeTimerFire(); });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { ViewportPositionChange(); });
}

TMessagesPanel::~TMessagesPanel() {
    // Without the event: the owner's handler may already be half gone.
    StopTimers();
    Clear(true);
}

TRozliczenieCore* TMessagesPanel::RozliczenieCore() const {
    return FMainForm ? FMainForm->RozliczenieCore() : nullptr;
}

void TMessagesPanel::AddMessage(std::unique_ptr<TFormulMessage> Message) {
    if (Message) FMessages.push_back(std::move(Message));
}

void TMessagesPanel::UpdatePanel() {
    // Only a field's panel is sorted; the all-messages panel keeps the order in which messages
    // were added.
    if (!FAllErrors) {
        // Exchange sort on the kind's ordinal and the text, in UTF-16 code units.
        for (size_t i = 0; i < FMessages.size(); ++i)
            for (size_t j = i + 1; j < FMessages.size(); ++j)
                if (messages_panel::OrderKey(*FMessages[i]) > messages_panel::OrderKey(*FMessages[j]))
                    std::swap(FMessages[i], FMessages[j]);
    }
    FContent->setUpdatesEnabled(false);
    for (const auto& m : FMessages) {
        // Lines are matched to messages by address, so repeated calls add lines only for new
        // messages and leave the existing ones in place.
        const bool known = std::any_of(FMessageLabels.begin(), FMessageLabels.end(),
                                       [&](TMessageLabel* l) { return l->Message() == m.get(); });
        if (known) continue;
        TMessageLabel* line = TMessageLabel::CanCreate(this, m.get());
        if (!line) continue;
        // The line takes the handler as it is now. One set on the panel later does not reach lines
        // already built.
        line->SetOnClickFormulMessage(FOnClickFormulMessage);
        line->SetHitTest(FAllErrors);
        line->resize(std::max(1, FContent->width()), TMessageLabel::UnpaintedHeight);
        line->show();
        FMessageLabels.push_back(line);
    }
    // Set anew for all lines, because a line that was last may have got a successor: of three
    // lines the first two carry a separator.
    for (size_t i = 0; i < FMessageLabels.size(); ++i)
        FMessageLabels[i]->SetSeparator(i + 1 < FMessageLabels.size());
    // Positions must be settled before painting, since the test for lines in view reads them.
    Realign();
    FContent->setUpdatesEnabled(true);
    if (!FAllErrors)
        for (TMessageLabel* l : FMessageLabels)
            PaintLabel(l);
    else
        ViewportPositionChange();
    if (OnUpdatePanel) OnUpdatePanel(this);
}

void TMessagesPanel::Clear(bool WithoutEvent) {
    FContent->setUpdatesEnabled(false);
    // A line leaves the list before it is deleted, so MessageLabelResized no longer knows it. All
    // lines go before FMessages, whose objects they point to.
    while (!FMessageLabels.empty()) {
        TMessageLabel* l = FMessageLabels.back();
        FMessageLabels.pop_back();
        try {
            delete l;
        } catch (...) {
        }
    }
    FMessages.clear();
    FContent->setUpdatesEnabled(true);
    Realign();
    if (!WithoutEvent && OnUpdatePanel) OnUpdatePanel(this);
}

int TMessagesPanel::GetCount(TMessageVisible MessageVisible) const {
    return int(std::count_if(FMessages.begin(), FMessages.end(), [&](const auto& m) {
        // For mv_NotHidden the inner comparison is false, so the messages whose Hidden is false
        // are counted; for mv_Hidden it is the other way round.
        return MessageVisible == mv_all || (MessageVisible == mv_Hidden) == m->Hidden;
    }));
}

TFormulMessage* TMessagesPanel::GetMessage(int Index) const {
    // The index follows FMessages, not the lines: hidden messages without a line count too, and
    // sorting in UpdatePanel can move a message to another index.
    return Index >= 0 && Index < int(FMessages.size()) ? FMessages[size_t(Index)].get() : nullptr;
}

TMessageTypeEnum TMessagesPanel::HighestMessageType() const {
    int r = mteNull;
    // A lower ordinal is more severe, so the minimum is sought, starting from mteNull.
    for (const auto& m : FMessages)
        r = std::min(r, int(m->MessageType));
    return TMessageTypeEnum(r);
}

bool TMessagesPanel::IsMessagesWidthoutInfoExists(TPITFormul* PITFormul) const {
    return std::any_of(FMessages.begin(), FMessages.end(), [&](const auto& m) {
        return m->MessageType != mteInfo && (!PITFormul || m->Formul == PITFormul);
    });
}

// A click still waiting for its tick is dropped as well.
void TMessagesPanel::StopTimers() {
    FResizeTimer->stop();
    for (TMessageLabel* l : FMessageLabels)
        l->ClickTimer()->stop();
}

void TMessagesPanel::SetAutoHeight(bool Value, bool ToAThird) {
    FAutoHeight = Value;
    FAutoHeightToAThird = Value && ToAThird;
    // Realign may have fixed the height, so both limits have to be released by hand.
    if (!Value) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    Realign();
}

int TMessagesPanel::LinesHeight() const {
    int h = 0;
    for (TMessageLabel* l : FMessageLabels)
        h += l->height();
    return h;
}

void TMessagesPanel::PaintLabel(TMessageLabel* Label) {
    // A kind without a look costs only its own line; the caller goes on with the others. Other
    // exceptions pass through.
    try {
        Label->RepaintLabel();
    } catch (const ERycoError& e) {
        // The line stays unpainted.
        qWarning().noquote() << e.Message();
    }
}

void TMessagesPanel::Realign() {
    // Resizing lines and setting the panel's height both lead back here; the nested call leaves
    // the work to the outer one.
    if (FRealigning) return;
    FRealigning = true;
    const int w = std::max(1, viewport()->width());
    int y = 0;
    for (TMessageLabel* l : FMessageLabels) {
        l->setGeometry(0, y, w, l->height());
        // The height is read after setGeometry, since a new width can wrap the text differently
        // and change it.
        y += l->height();
    }
    FContent->resize(w, y);
    const int lines = y + 2 * frameWidth();
    if (FAutoHeight && !FAutoHeightToAThird) setFixedHeight(lines);
    // As high as its lines up to a third of the window, then it scrolls: the page under it takes the rest.
    if (FAutoHeight && FAutoHeightToAThird) {
        // In a window 900 high, lines of 500 give a minimum of 300 and a maximum of 500, while
        // lines of 100 give 100 for both. The third never counts as less than 60.
        setMinimumHeight(std::min(lines, std::max(60, window()->height() / 3)));
        setMaximumHeight(lines);
    }
    FRealigning = false;
}

// Called from a line's resizeEvent, often while a loop over FMessageLabels is running. A handler
// of OnMessageLabelResizeEvent therefore must not add or remove lines. A line that is not in the
// list yet, as during its first sizing in UpdatePanel, is ignored.
void TMessagesPanel::MessageLabelResized(TMessageLabel* Label) {
    if (std::find(FMessageLabels.begin(), FMessageLabels.end(), Label) == FMessageLabels.end()) return;
    Realign();
    if (OnMessageLabelResizeEvent) OnMessageLabelResizeEvent(this);
    if (FAllErrors && !FRealigning) FResizeTimer->start();
}

void TMessagesPanel::resizeEvent(QResizeEvent* Event) {
    TVertScrollBox::resizeEvent(Event);
    Realign();
    if (FAllErrors) ViewportPositionChange();
}

// The viewport narrows when the scroll bar comes up: the lines follow its width.
bool TMessagesPanel::viewportEvent(QEvent* Event) {
    const bool r = TVertScrollBox::viewportEvent(Event);
    if (Event->type() == QEvent::Resize) {
        Realign();
        if (FAllErrors) ViewportPositionChange();
    }
    return r;
}

void TMessagesPanel::ViewportPositionChange() {
    if (FAllErrors) {
        const int top = verticalScrollBar()->value();
        const int bottom = top + viewport()->height();
        for (TMessageLabel* l : FMessageLabels) {
            const int lt = l->y(), lb = l->y() + l->height();
            // Takes lines that begin inside the view and those that begin above it and reach into
            // it. Painting may move the following lines, so each position is read afresh;
            // RepaintLabel returns at once for a painted line.
            if ((lt >= top && lt <= bottom) || (lt < top && lb > top)) PaintLabel(l);
        }
    }
    FResizeTimer->start();
}

void TMessagesPanel::ResizeTimerFire() {
    FResizeTimer->stop();
    // Painting changed heights: lay out again and paint what came into view.
    if (FContent->height() != LinesHeight()) Realign();
    if (FAllErrors) {
        const int top = verticalScrollBar()->value();
        const int bottom = top + viewport()->height();
        bool more = false;
        // Lines that shrank when painted can pull others into view, and these need a further
        // round.
        for (TMessageLabel* l : FMessageLabels)
            if (!l->Painted() && l->y() <= bottom && l->y() + l->height() > top) more = true;
        if (more) ViewportPositionChange();
    }
}

} // namespace uFormulComponents
