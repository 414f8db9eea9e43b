/*
 * Shows popup menus made of framed groups of row buttons and reports the chosen row to the
 * caller's handler. ShowMenu finds or builds a window for a parent and a list of frame classes,
 * sets the ticks, places it under the calling widget and shows it; showEvent then unrolls it from
 * zero height. Each concrete frame only supplies data: AddBlock must create the rows before
 * SetMenuItems pairs them with menu items by screen position. A click is put off by a short timer,
 * after which the window closes and the handler runs. Closed windows stay registered in FormList
 * and are reused.
 */
#include "assistant/ui/asystent_group_menu.h"
#include "base/child_of.h"

#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_tree.h"
#include "ui/controls/animated_float.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/popups.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace asystent_group_menu_cpp {

// Pixel sizes shared by the layout code below. An empty frame is 370 x 37 (33 for the caption
// strip plus 4), and a block inside it is 370 - 8 = 362 wide.
constexpr int cRowHeight = 22;
constexpr int cRowMargin = 2;
constexpr int cHeadingWidth = 22;
constexpr int cFrameWidth = 370;
constexpr int cTopHeight = 33;
constexpr int cMainTopMargin = 4;

// The static list is created on first use. Its entries are QPointers, so one whose window is
// destroyed reads as null; readers have to skip such entries.
std::vector<QPointer<TMenuForm>>& FormList() {
    static std::vector<QPointer<TMenuForm>> l;
    return l;
}

// A side heading written bottom to top.
class TVerticalLabel : public QWidget {
public:
    TVerticalLabel(const QStringList& Lines, QWidget* Parent) : QWidget(Parent), FLines(Lines) {
        // The label only decorates, so mouse events pass through to the widget beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = font();
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(QColor(0xFF808080));
        // With the origin moved to the bottom left corner and the axes turned by -90 degrees, x
        // runs up the widget and y runs to the right. That is why the text rectangles below use
        // height() as their width.
        p.translate(0, height());
        p.rotate(-90);
        // Lines share the widget's width: two lines in a 22 pixel heading get 11 each. The max
        // keeps an empty list from dividing by zero.
        const int lineHeight = height() > 0 ? width() / std::max<int>(1, int(FLines.size())) : 0;
        for (int i = 0; i < FLines.size(); ++i)
            p.drawText(QRect(0, i * lineHeight, height(), lineHeight), Qt::AlignCenter, FLines[i]);
    }

private:
    QStringList FLines;
};

// The search starts at the parent, so W itself is not returned even when it is a window. A null W,
// or a chain without a window, gives null.
QWidget* FirstFormAmongParents(QWidget* W) {
    for (QWidget* p = W ? W->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->isWindow()) return p;
    return nullptr;
}

} // namespace asystent_group_menu_cpp

// ---------------------------------------------------------------- "+"

TCornerButton::TCornerButton(QWidget* AOwner) : QToolButton(AOwner) {
    setText(QStringLiteral("+"));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

TCornerButton::~TCornerButton() {
    FreeHint();
}

// The label was created inside the popup's content, so its pointer is dropped together with the
// popup. Nulling all three makes a repeated call harmless and tells SetHint to build them again.
void TCornerButton::FreeHint() {
    delete FHintTimer;
    FHintTimer = nullptr;
    delete FHintPopup;
    FHintPopup = nullptr;
    FHintLabel = nullptr;
}

// A blank text removes the hint altogether. The popup, label and timer are built on the first real
// text; later calls only replace the label's text.
void TCornerButton::SetHint(const QString& Value) {
    FHint = Value;
    if (Value.trimmed().isEmpty()) {
        FreeHint();
        return;
    }
    if (!FHintPopup) {
        FHintPopup = new uiplatform::TPopup(this);
        FHintPopup->SetPlacement(uiplatform::TPlacement::BottomCenter);
        FHintPopup->SetPlacementTarget(this);
        auto* callout = new TShapeWidget(FHintPopup->Content());
        callout->Shape()->Stroke()->SetColor(0xFFA9A9A9);
        SetDefaultBackgroundGradient(callout->Shape());
        uiplatform::SetWidgetAlign(callout, uiplatform::TWidgetAlign::Client, QMarginsF(1, 1, 1, 1));
        FHintLabel = new QLabel(callout);
        FHintLabel->setAlignment(Qt::AlignCenter);
        // The 11 pixels at the top are counted again in HintTimerTick, which has to change along
        // with them.
        FHintLabel->setContentsMargins(0, 11, 0, 0);
        uiplatform::SetWidgetAlign(FHintLabel, uiplatform::TWidgetAlign::Client);
        FHintTimer = new uTimerInternal::TTimer(this);
        // The pointer must rest on the button for half a second before the hint opens; leaveEvent
        // stops the timer earlier.
        FHintTimer->setInterval(500);
        QObject::connect(FHintTimer, &QTimer::timeout, this, [this] { HintTimerTick(); });
    }
    FHintLabel->setText(QLatin1Char(' ') + Value + QLatin1Char(' '));
}

bool TCornerButton::HintOpen() const {
    return FHintPopup && FHintPopup->IsOpen();
}

void TCornerButton::enterEvent(QEnterEvent* Event) {
    QToolButton::enterEvent(Event);
    if (FHintTimer) FHintTimer->start();
}

void TCornerButton::leaveEvent(QEvent* Event) {
    QToolButton::leaveEvent(Event);
    if (FHintTimer) FHintTimer->stop();
    if (FHintPopup && FHintPopup->IsOpen()) FHintPopup->ClosePopup();
}

// Opens the hint once per hover: the timer is stopped first, and the popup is sized to the current
// text just before it is shown.
void TCornerButton::HintTimerTick() {
    FHintTimer->stop();
    if (!FHintPopup) return;
    // A temporary label with the same font and text, but no wrapping, gives the size of the text
    // on one line without the real label's margins.
    QLabel measure;
    measure.setWordWrap(false);
    measure.setFont(FHintLabel->font());
    measure.setText(FHintLabel->text());
    const QSize text = measure.sizeHint();
    // The extra 2 pixels of width are the callout's 1 pixel margin on both sides; the extra 13 of
    // height are those 2 plus the label's top margin of 11. A text of 80 x 16 gives a popup of 82
    // x 29.
    FHintPopup->SetSize(QSize(text.width() + 2, text.height() + 13));
    uiplatform::AlignChildWidgets(FHintPopup->Content());
    FHintPopup->Popup();
}

// ---------------------------------------------------------------- row button

TMenuRowButton::TMenuRowButton(QWidget* AOwner) : QPushButton(AOwner) {
    // Checkable buttons toggle themselves on each click, which is not wanted here; MenuButtonClick
    // puts the stored state back.
    setCheckable(true);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // The checked rule stands last, so a ticked row keeps its own background while the pointer is
    // over it.
    setStyleSheet(QStringLiteral("QPushButton{text-align:left;padding-left:6px;border:none;}"
                                 "QPushButton:hover{background:#FAFAD2;}"
                                 "QPushButton:checked{background:#DDE7F5;font-weight:bold;}"));
}

// Creates the button once and returns the same one afterwards. It is a square as high as the row
// at its right end: a row of 336 x 22 puts it at x = 314. The row should have its size by now,
// though resizeEvent corrects the place later.
TCornerButton* TMenuRowButton::AddCornerButton() {
    if (!FCornerButton) FCornerButton = new TCornerButton(this);
    FCornerButton->setGeometry(width() - height(), 0, height(), height());
    return FCornerButton;
}

void TMenuRowButton::resizeEvent(QResizeEvent* Event) {
    QPushButton::resizeEvent(Event);
    if (FCornerButton) FCornerButton->setGeometry(width() - height(), 0, height(), height());
}

// ---------------------------------------------------------------- group frame

TCustomMenuFrame::TCustomMenuFrame(QWidget* AOwner)
    : QWidget(AOwner), FMenuButtonClickTimer(new uTimerInternal::TTimer(this)),
      FAddButtonClickTimer(new uTimerInternal::TTimer(this)) {
    using namespace asystent_group_menu_cpp;
    // The child widgets do not exist yet, while resizeEvent uses them unchecked. That works
    // because Qt holds back the resize event of a hidden widget until it is shown.
    resize(cFrameWidth, cTopHeight + cMainTopMargin);
    FrBackground = new TShapeWidget(this);
    FrBackground->setObjectName(QStringLiteral("rBackground"));
    FrBackground->Shape()->Fill()->SetColor(0xFFFFFFFF);
    FrBackground->Shape()->Stroke()->SetColor(0xFF808080);
    FTopLayout = new QWidget(FrBackground);
    FTopLayout->setObjectName(QStringLiteral("TopLayout"));
    FImage1 = new uComponents::TImage(FTopLayout);
    FImage1->setObjectName(QStringLiteral("Image1"));
    FlCaption = new QLabel(FTopLayout);
    FlCaption->setObjectName(QStringLiteral("lCaption"));
    FlMultiCaption = new QLabel(QStringLiteral("Kogo"), FTopLayout);
    FlMultiCaption->setObjectName(QStringLiteral("lMultiCaption"));
    for (QLabel* l : {FlCaption, FlMultiCaption}) {
        QFont f = l->font();
        f.setPixelSize(15);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0xFF014F01));
        l->setPalette(p);
    }
    FlMultiCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This caption replaces the person word of the main caption when frames stand side by side;
    // SetMultiFrame switches it on.
    FlMultiCaption->hide();
    FMainLayout = new QWidget(FrBackground);
    FMainLayout->setObjectName(QStringLiteral("MainLayout"));
    // Both timers fire once, 1 ms after the click. The delay lets the button finish its own click
    // handling before the window that contains it is closed.
    for (uTimerInternal::TTimer* t : {FMenuButtonClickTimer, FAddButtonClickTimer}) {
        t->setInterval(1);
        t->setSingleShot(true);
    }
    QObject::connect(FMenuButtonClickTimer, &QTimer::timeout, this, [this] { ClickTimerTick(false); });
    QObject::connect(FAddButtonClickTimer, &QTimer::timeout, this, [this] { ClickTimerTick(true); });
}

TCustomMenuFrame::~TCustomMenuFrame() = default;

// Builds one block of rows. Each flag in a segment's Plus makes one row, and true gives that row a
// "+" button. One segment of six rows ends at 2 + 6 * 24 + 4 = 150, which becomes the block's
// height.
QWidget* TCustomMenuFrame::AddBlock(const std::vector<TSegment>& Segments) {
    using namespace asystent_group_menu_cpp;
    auto* block = new QWidget(FMainLayout);
    const int width = cFrameWidth - 8;
    int y = cRowMargin;
    for (const TSegment& s : Segments) {
        const int top = y;
        for (bool plus : s.Plus) {
            auto* b = new TMenuRowButton(block);
            b->setGeometry(cHeadingWidth + 2, y, width - cHeadingWidth - 4, cRowHeight);
            if (plus) b->AddCornerButton();
            y += cRowHeight + cRowMargin;
        }
        // A segment without a heading still keeps the empty space on the left, so its rows line up
        // with the others.
        if (!s.Heading.isEmpty()) {
            auto* heading = new TVerticalLabel(s.Heading, block);
            // The heading spans its segment's rows without the margin after the last one: four
            // rows give 4 * 24 - 2 = 94 pixels.
            heading->setGeometry(0, top, cHeadingWidth, y - top - cRowMargin);
        }
        y += 4;
    }
    block->resize(width, y);
    FBlocks.push_back(block);
    LayoutBlocks();
    return block;
}

// Stacks the blocks in the order they were added, 6 pixels apart. In wide mode the blocks whose
// indexes are in FWideRight go to a second column starting at x = 362 + 8 = 370, and each column
// counts its own height.
void TCustomMenuFrame::LayoutBlocks() {
    using namespace asystent_group_menu_cpp;
    int yLeft = 0, yRight = 0;
    const int column = cFrameWidth - 8;
    for (size_t i = 0; i < FBlocks.size(); ++i) {
        const bool right =
            FWideMode && std::find(FWideRight.begin(), FWideRight.end(), i) != FWideRight.end();
        int& y = right ? yRight : yLeft;
        FBlocks[i]->move(right ? column + 8 : 0, y);
        y += FBlocks[i]->height() + 6;
    }
    const int mainHeight = std::max(yLeft, yRight);
    const int w = FWideMode ? width() : cFrameWidth;
    // Only the narrow frame takes its height from its content. In wide mode SetWideMode has
    // already set the size, and it must not be overwritten here.
    if (!FWideMode) resize(w, cTopHeight + cMainTopMargin + mainHeight + 4);
    // Uses height() after the resize above, so the area for the blocks matches the new size even
    // while the frame is hidden and its resize event is still waiting.
    FMainLayout->setGeometry(4, cTopHeight + cMainTopMargin, w - 8,
                             height() - cTopHeight - cMainTopMargin - 4);
}

void TCustomMenuFrame::resizeEvent(QResizeEvent* Event) {
    using namespace asystent_group_menu_cpp;
    QWidget::resizeEvent(Event);
    FrBackground->setGeometry(rect());
    FTopLayout->setGeometry(1, 1, width() - 2, cTopHeight);
    FImage1->setGeometry(4, 8, 16, 16);
    FlCaption->setGeometry(26, 0, FTopLayout->width() - 50, cTopHeight);
    FlMultiCaption->setGeometry(0, 0, FTopLayout->width() - 19, cTopHeight);
    // Only frames that called AddInfoIcon have this image.
    if (FInfoImage) FInfoImage->setGeometry(FTopLayout->width() - 18, 8, 16, 16);
    // The same rectangle is computed in LayoutBlocks; the two must change together.
    FMainLayout->setGeometry(4, cTopHeight + cMainTopMargin, width() - 8,
                             height() - cTopHeight - cMainTopMargin - 4);
}

// Gives the icon no position of its own: resizeEvent places it, so the call belongs before the
// frame is first shown.
void TCustomMenuFrame::AddInfoIcon(const QString& HintText) {
    auto* info = new uComponents::TImage(FTopLayout);
    info->setObjectName(QStringLiteral("InfoImage"));
    if (KitIcons().Info) info->SetBitmap(*KitIcons().Info);
    FInfoImage = info;
    new TTextHintHelper(info, uiplatform::TCalloutPosition::Right, Qt::AlignLeading, HintText);
}

// Pairs items with buttons by order alone: the first item goes to the topmost row, and so on.
// Surplus items or rows stay unpaired without notice, so the list must follow the flags given to
// AddBlock. Clicks are connected on every call, which is why each frame calls this once, from its
// constructor.
void TCustomMenuFrame::SetMenuItems(const std::vector<TMenuItemInternal>& Items) {
    FMenuItems.clear();
    const QList<TMenuRowButton*> found = ChildrenOf<TMenuRowButton>(this);
    std::vector<TMenuRowButton*> buttons(found.begin(), found.end());
    // Screen order: the button's own place plus its block's.
    const auto y = [](const QWidget* b) { return b->y() + (b->parentWidget() ? b->parentWidget()->y() : 0); };
    // Ordering by height works only while the blocks are stacked in one column, so the items have
    // to be set before any switch to wide mode.
    std::stable_sort(buttons.begin(), buttons.end(), [&](QWidget* a, QWidget* b) { return y(a) < y(b); });
    for (size_t i = 0; i < Items.size() && i < buttons.size(); ++i) {
        TMenuItemInternal item = Items[i];
        TMenuRowButton* b = buttons[i];
        item.btn = b;
        item.checked = false;
        b->setText(item.c);
        b->setProperty("Tag", int(item.id));
        QObject::connect(b, &QPushButton::clicked, this, [this, b] { MenuButtonClick(b); });
        // A max of -1 enables the "+" button, but not every such row has one: in the RYCZAŁT
        // segments only the first row does. Hence the check for null.
        if (item.max == -1)
            if (TCornerButton* plus = b->CornerButton()) {
                QObject::connect(plus, &QToolButton::clicked, this, [this, plus] { AddButtonClick(plus); });
                plus->SetHint(QStringLiteral("Dodaj"));
            }
        FMenuItems.push_back(item);
    }
    UpdateButtons();
}

// Copies the stored ticks to the widgets. The "+" is visible only on a ticked row whose max is -1,
// so an unticked topic offers just the row itself.
void TCustomMenuFrame::UpdateButtons() {
    for (const TMenuItemInternal& i : FMenuItems) {
        auto* b = static_cast<TMenuRowButton*>(i.btn);
        if (!b) continue;
        b->setChecked(i.checked);
        if (i.max == -1 && b->CornerButton()) b->CornerButton()->setVisible(i.checked);
    }
}

// Any value other than kdMal gives the taxpayer's word.
QString TCustomMenuFrame::PersonWord() const {
    return FKogo == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
}

void TCustomMenuFrame::SetKogo(TKogoDane Value) {
    FKogo = Value;
    FlMultiCaption->setText(Value == kdMal ? QStringLiteral("Małżonka") : QStringLiteral("Podatnika"));
    UpdateCaption();
}

void TCustomMenuFrame::SetBaseText(const QString& Value) {
    FBaseText = Value;
    UpdateCaption();
}

// A single frame names the person in its caption, as in "Odliczenia i ulgi podatnika". In a
// multiple frame the person stands in FlMultiCaption, so the main caption holds the base text
// only.
void TCustomMenuFrame::UpdateCaption() {
    FlCaption->setText(FMultiFrame ? FBaseText : FBaseText + QLatin1Char(' ') + PersonWord());
}

// Has to run before SetMultiIndex, which then decides anew whether the main caption and the image
// are visible in this frame.
void TCustomMenuFrame::SetMultiFrame(bool Value) {
    if (FMultiFrame == Value) return;
    FMultiFrame = Value;
    FlCaption->setVisible(!Value);
    FlMultiCaption->setVisible(Value);
    FImage1->setVisible(Value); // the opacity of the design: 1 shown, 0 not
    UpdateCaption();
}

// Of the frames standing side by side, only the one with index 0 shows the common title and image;
// the others keep just the person caption.
void TCustomMenuFrame::SetMultiIndex(int Value) {
    if (FMultiIndex == Value) return;
    FMultiIndex = Value;
    FlCaption->setVisible(Value == 0);
    FImage1->setVisible(Value == 0);
}

// Entering wide mode saves the narrow size, so that leaving it can restore it. A repeated call
// with the same value returns early; otherwise the wide size would be saved as the original one.
void TCustomMenuFrame::SetWideMode(bool Value) {
    if (FWideMode == Value) return;
    if (Value) {
        FOrgWidth = width();
        FOrgHeight = height();
        FWideMode = true;
        // The width doubles to hold two columns. This must come before LayoutBlocks, which reads
        // width() in wide mode.
        resize(2 * FOrgWidth, int(std::lround(WideModeHeight())));
    } else {
        FWideMode = false;
        resize(FOrgWidth, FOrgHeight);
    }
    LayoutBlocks();
}

TMenuItemIDDynArray TCustomMenuFrame::CheckedItems() const {
    TMenuItemIDDynArray r;
    for (const TMenuItemInternal& i : FMenuItems)
        if (i.checked) r.push_back(i.id);
    return r;
}

// Changes only the stored flags; ids that match no row are ignored. The rows look the same until
// UpdateButtons is called.
void TCustomMenuFrame::SetCheckedItems(const TMenuItemIDDynArray& Ids) {
    for (TMenuItemInternal& i : FMenuItems)
        i.checked = std::find(Ids.begin(), Ids.end(), i.id) != Ids.end();
}

// Returns null when no row was paired with this id.
TMenuRowButton* TCustomMenuFrame::ButtonOf(TMenuID Id) const {
    for (const TMenuItemInternal& i : FMenuItems)
        if (i.id == Id) return static_cast<TMenuRowButton*>(i.btn);
    return nullptr;
}

void TCustomMenuFrame::MenuButtonClick(QObject* Sender) {
    // The row's look follows the person's topics, not the click.
    if (auto* b = qobject_cast<QPushButton*>(Sender))
        for (const TMenuItemInternal& i : FMenuItems)
            if (i.btn == b) b->setChecked(i.checked);
    // Only the sender is remembered here; ClickTimerTick does the work. Both click methods share
    // this field, so the latest click is the one that counts.
    FClickedSender = Sender;
    FMenuButtonClickTimer->start();
}

void TCustomMenuFrame::AddButtonClick(QObject* Sender) {
    FClickedSender = Sender;
    FAddButtonClickTimer->start();
}

// Finishes a click after the delay. For an add click the sender is the "+" button, whose parent is
// the row; otherwise the sender is the row itself. The row is then looked up among the menu items.
void TCustomMenuFrame::ClickTimerTick(bool Add) {
    (Add ? FAddButtonClickTimer : FMenuButtonClickTimer)->stop();
    QObject* sender = FClickedSender;
    if (!sender) return;
    QObject* button = Add ? sender->parent() : sender;
    for (TMenuItemInternal& i : FMenuItems) {
        if (i.btn != button) continue;
        // The topic is ticked before the copy is taken, so the handler also receives it as
        // checked.
        i.checked = true;
        const TMenuItemInternal item = i;
        // A local copy, because the handler may show a menu again, and ShowMenu assigns a new
        // OnClickMenu to a reused frame while this call is still running.
        const TMenuItemClickEvent handler = OnClickMenu;
        const QPointer<TCustomMenuFrame> self(this);
        // The window closes first, so closeEvent has already told the tree that the menu is no
        // longer open when the handler starts.
        if (QWidget* form = asystent_group_menu_cpp::FirstFormAmongParents(this)) form->close();
        if (handler) handler(self.data(), FKogo, item, Add ? mi_AddNew : mi_OpenOrNew);
        return;
    }
}

// ---------------------------------------------------------------- the four group frames

TPrzychodyMenuFrame::TPrzychodyMenuFrame(QWidget* AOwner) : TCustomMenuFrame(AOwner) {
    // The flags make 3 + 4 + 7 + 3 + 6 = 23 rows, one for each of the 23 items below. A new topic
    // needs both a flag and an item, at the same position.
    AddBlock({{{QStringLiteral("o d   p ł a t n i k a")}, {false, false, false}},
              {{QStringLiteral("z formularzy PIT")}, {true, true, true, true}}});
    AddBlock({{{QStringLiteral("własna działalność")}, {true, false, false, false, true, false, false}},
              {{QStringLiteral("RYCZAŁT")}, {true, false, false}}});
    AddBlock({{{QStringLiteral("i n n e")}, {false, false, false, false, false, false}}});
    // In wide mode the second block, with own business and RYCZAŁT, moves to the right column;
    // blocks 0 and 2 stay on the left.
    FWideRight = {1};
    SetBaseText(QStringLiteral("Przychody w Polsce"));
    SetMenuItems({
        {przych_SP, QStringLiteral("Stosunek pracy"), 1},
        {przych_Emer, QStringLiteral("Emerytura, renta"), 1},
        {przych_prawa, QStringLiteral("Prawa autorskie"), 1},
        {przych_PIT11_29, QStringLiteral("PIT-11 (sam lub z PIT-R)"), -1},
        {przych_PITR, QStringLiteral("PIT-R (bez PIT-11)"), -1},
        {przych_PIT11A40A, QStringLiteral("PIT-40A/11A"), -1},
        {przych_PIT8C, QStringLiteral("PIT-8C"), -1},
        {przych_DG, QStringLiteral("Pozarolnicza działalność gospodarcza"), -1},
        {przych_DzialOsob, QStringLiteral("Działalność osobista"), 1},
        {przych_Najem, QStringLiteral("Najem, dzierżawa"), 1},
        {przych_dsprBezKS, QStringLiteral("Działy specjalne produkcji rolnej - bez ksiąg"), 1},
        {przych_DSPRzKS, QStringLiteral("Działy specjalne produkcji rolnej - z księgami"), -1},
        {przych_DN, QStringLiteral("Działalność nierejestrowana"), 1},
        {przych_PRiZ, QStringLiteral("Sprzedaż przetworzonych produktów rolnych"), 1},
        {ryczalt_DG, QStringLiteral("Pozarolnicza działalność gospodarcza"), -1},
        {ryczalt_Najem, QStringLiteral("Najem, dzierżawa"), -1},
        {ryczalt_DSPRbezKS, QStringLiteral("Sprzedaż przetworzonych produktów rolnych"), -1},
        {przych_rzeczy, QStringLiteral("Odpłatne zbycie rzeczy"), 1},
        {przych_nieruchomosciIprawa, QStringLiteral("Odpłatne zbycie nieruchomości i praw majątkowych"), 1},
        {przych_kapitaly, QStringLiteral("Kapitały pieniężne"), 1},
        {przych_walutyWirtualne, QStringLiteral("Waluty wirtualne"), 1},
        {przych_inne, QStringLiteral("Inne źródła"), 1},
        {przych_DochodyDzieci, QStringLiteral("Dochody małoletnich dzieci"), 1},
    });
    AddInfoIcon(
        QStringLiteral("Przychód uzyskany w Polsce lub za granicą, do rozliczenia którego\r\nnie ma "
                       "zastosowania żadna metoda unikania podwójnego opodatkowania\r\n(tzn. zgodnie z umową "
                       "źródło przychodu podlega opodatkowaniu TYLKO w Polsce)"));
}

// Counts the blocks of the left column only: 33 + 4 + 178 + 150 + 60 = 425. The right column's
// block is 250 high and fits as well. A change to the rows or to FWideRight calls for another look
// at this sum.
double TPrzychodyMenuFrame::WideModeHeight() const {
    using namespace asystent_group_menu_cpp;
    return cTopHeight + cMainTopMargin + FBlocks[0]->height() + FBlocks[2]->height() + 60;
}

// Uses a single block of four segments, 3 + 5 + 3 + 5 = 16 rows for 16 items. The heading given as
// two strings is drawn as two lines next to each other.
TPrzychodyZagranicaMenuFrame::TPrzychodyZagranicaMenuFrame(QWidget* AOwner) : TCustomMenuFrame(AOwner) {
    AddBlock(
        {{{QStringLiteral(" od płatnika ")}, {true, true, true}},
         {{QStringLiteral("___działalność"), QStringLiteral("własna___")}, {true, true, true, true, true}},
         {{QStringLiteral("RYCZAŁT")}, {true, false, false}},
         {{QStringLiteral("i n n e")}, {true, true, true, true, true}}});
    SetBaseText(QStringLiteral("Przychody zagraniczne"));
    SetMenuItems({
        {przych_zagr_SP, QStringLiteral("Stosunek pracy"), -1},
        {przych_zagr_Emer, QStringLiteral("Emerytura, renta"), -1},
        {przych_zagr_prawa, QStringLiteral("Prawa autorskie"), -1},
        {przych_zagr_DG, QStringLiteral("Pozarolnicza działalność gospodarcza"), -1},
        {przych_zagr_DzialOsob, QStringLiteral("Działalność osobista"), -1},
        {przych_zagr_Najem, QStringLiteral("Najem, dzierżawa"), -1},
        {przych_zagr_DN, QStringLiteral("Działalność nierejestrowana"), -1},
        {przych_zagr_PRiZ, QStringLiteral("Sprzedaż przetworzonych produktów rolnych"), -1},
        {ryczalt_zagr_DG, QStringLiteral("Pozarolnicza działalność gospodarcza"), -1},
        {ryczalt_zagr_Najem, QStringLiteral("Najem, dzierżawa"), -1},
        {ryczalt_zagr_DSPRbezKS, QStringLiteral("Sprzedaż przetworzonych produktów rolnych"), -1},
        {przych_zagr_rzeczy, QStringLiteral("Odpłatne zbycie rzeczy"), -1},
        {przych_zagr_nieruchomosciIprawa, QStringLiteral("Odpłatne zbycie nieruchomości i praw majątkowych"),
         -1},
        {przych_zagr_kapitaly, QStringLiteral("Kapitały pieniężne"), -1},
        {przych_zagr_walutyWirtualne, QStringLiteral("Waluty wirtualne"), -1},
        {przych_zagr_inne, QStringLiteral("Inne źródła"), -1},
    });
    AddInfoIcon(
        QStringLiteral("Przychód uzyskany za granicą, do rozliczenia którego ma\r\nzastosowanie metoda "
                       "unikania podwójnego opodatkowania"));
}

// Twelve rows for twelve items. The two rows with a "+", the first of each segment, are also the
// two items with a max of -1.
TOdliczeniaMenuFrame::TOdliczeniaMenuFrame(QWidget* AOwner) : TCustomMenuFrame(AOwner) {
    AddBlock({{{QStringLiteral("o d   d o c h o d u")}, {true, false, false, false, false, false, false}},
              {{QStringLiteral("o d   p o d a t k u")}, {true, false, false, false, false}}});
    SetBaseText(QStringLiteral("Odliczenia i ulgi"));
    SetMenuItems({
        {odlicz_darowizny, QStringLiteral("Odliczenie darowizn i krwiodawstwa"), -1},
        {odlicz_rehabilitacja, QStringLiteral("Odliczenie rehabilitacji"), 1},
        {odlicz_internet, QStringLiteral("Odliczenie internetu"), 1},
        {odlicz_ikze, QStringLiteral("Odliczenie wpłat IKZE"), 1},
        {odlicz_zwrotSwiadczen, QStringLiteral("Zwrot nienależnie pobranych świadczeń"), 1},
        {odlicz_Termomodernizacja, QStringLiteral("Odliczenie wydatków na termomodernizację"), 1},
        {odlicz_OdDochodu, QStringLiteral("Inne odliczenia i tzw. ulga e-Toll"), 1},
        {odlicz_ulgaNaDzieci, QStringLiteral("Ulga na dzieci"), -1},
        {odlicz_ulgaAbolicyjna, QStringLiteral("Ulga abolicyjna"), 1},
        {odlicz_wyszkolenieUczniow, QStringLiteral("Ulga za wyszkolenie uczniów"), 1},
        {odlicz_umowaAktywizacyjna, QStringLiteral("Ulga z tytułu umowy aktywizacyjnej"), 1},
        {odlicz_OdPodatku, QStringLiteral("Inne ulgi"), 1},
    });
}

// Seven rows for seven items, none with a "+". The last segment has an empty heading, so its
// single row stands apart without a label.
TZaliczkiMenuFrame::TZaliczkiMenuFrame(QWidget* AOwner) : TCustomMenuFrame(AOwner) {
    AddBlock({{{QStringLiteral("z a l i c z k i"), QStringLiteral("n a   p o d a t e k")},
               {false, false, false, false, false}},
              {{QStringLiteral("składki"), QStringLiteral("n a   u b e z p i e c z e n i a")}, {false}},
              {{}, {false}}});
    SetBaseText(QStringLiteral("Zaliczki i składki"));
    SetMenuItems({
        {zaliczki_skala, QStringLiteral("wg skali (PIT-36/PIT-37)"), 1},
        {zaliczki_pit36L, QStringLiteral("liniowy (PIT-36L)"), 1},
        {zaliczki_pit38, QStringLiteral("od papierów, udziałów, akcji (PIT-38)"), 1},
        {zaliczki_PIT39, QStringLiteral("od zbycia nieruchomości i praw majątkowych (PIT-39)"), 1},
        {zaliczki_PIT28, QStringLiteral("od ryczałtu (PIT-28)"), 1},
        {skladki_ZUS_KRUS, QStringLiteral("ZUS / KRUS"), 1},
        {ryczalt_Zwolnienie, QStringLiteral("Dodatkowe informacje ryczałt"), 1},
    });
}

// This and the seven classes below fix the person for a shared frame. FFrameClass keeps the
// class's own creating function, which ShowMenu compares with the requested one to recognise a
// window it can reuse; a wrong function here would make it miss or confuse windows.
TPrzychodyMenuFrame_Pod::TPrzychodyMenuFrame_Pod(QWidget* AOwner) : TPrzychodyMenuFrame(AOwner) {
    FFrameClass = &TPrzychodyMenuFrame_Pod::Create;
    SetKogo(kdPod);
}

TPrzychodyMenuFrame_Mal::TPrzychodyMenuFrame_Mal(QWidget* AOwner) : TPrzychodyMenuFrame(AOwner) {
    FFrameClass = &TPrzychodyMenuFrame_Mal::Create;
    SetKogo(kdMal);
}

TPrzychodyZagranicaMenuFrame_Pod::TPrzychodyZagranicaMenuFrame_Pod(QWidget* AOwner)
    : TPrzychodyZagranicaMenuFrame(AOwner) {
    FFrameClass = &TPrzychodyZagranicaMenuFrame_Pod::Create;
    SetKogo(kdPod);
}

TPrzychodyZagranicaMenuFrame_Mal::TPrzychodyZagranicaMenuFrame_Mal(QWidget* AOwner)
    : TPrzychodyZagranicaMenuFrame(AOwner) {
    FFrameClass = &TPrzychodyZagranicaMenuFrame_Mal::Create;
    SetKogo(kdMal);
}

TOdliczeniaMenuFrame_Pod::TOdliczeniaMenuFrame_Pod(QWidget* AOwner) : TOdliczeniaMenuFrame(AOwner) {
    FFrameClass = &TOdliczeniaMenuFrame_Pod::Create;
    SetKogo(kdPod);
}

TOdliczeniaMenuFrame_Mal::TOdliczeniaMenuFrame_Mal(QWidget* AOwner) : TOdliczeniaMenuFrame(AOwner) {
    FFrameClass = &TOdliczeniaMenuFrame_Mal::Create;
    SetKogo(kdMal);
}

TZaliczkiMenuFrame_Pod::TZaliczkiMenuFrame_Pod(QWidget* AOwner) : TZaliczkiMenuFrame(AOwner) {
    FFrameClass = &TZaliczkiMenuFrame_Pod::Create;
    SetKogo(kdPod);
}

TZaliczkiMenuFrame_Mal::TZaliczkiMenuFrame_Mal(QWidget* AOwner) : TZaliczkiMenuFrame(AOwner) {
    FFrameClass = &TZaliczkiMenuFrame_Mal::Create;
    SetKogo(kdMal);
}

// ---------------------------------------------------------------- the popup window

TMenuForm::TMenuForm(QWidget* MainForm)
    : QWidget(MainForm, Qt::Tool | Qt::FramelessWindowHint), FMainForm(MainForm),
      FAnimatedFloat(new TAnimatedFloat(this)) {
    setObjectName(QStringLiteral("MenuForm"));
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    FAnimatedFloat->Time = 500;
    FAnimatedFloat->AnimatedFloatType = aftTangensH;
    // Each step sets the window's height in whole pixels. The target is compared after rounding
    // too, so a step of 636.6 ends the unrolling of a menu 637 high, at its exact height.
    FAnimatedFloat->AnimatedFloatEvent = [this](QObject*, double, double, double Value) {
        const int h = int(std::lround(Value));
        resize(width(), h);
        if (h == int(std::lround(FOrgHeight))) FAnimatedFloat->Stop();
    };
    FrLine = new TShapeWidget(this);
    FrLine->setObjectName(QStringLiteral("rLine"));
    static_cast<TShapeWidget*>(FrLine)->Shape()->Fill()->SetColor(0xFFFFFFFF);
    static_cast<TShapeWidget*>(FrLine)->Shape()->Stroke()->SetColor(0xFF808080);
    asystent_group_menu_cpp::FormList().emplace_back(this);
    SetMenuOpen(true);
}

// Removes this window's entry and any that have become null. The event filter is removed here too,
// because a window destroyed while open gets no close event.
TMenuForm::~TMenuForm() {
    auto& l = asystent_group_menu_cpp::FormList();
    l.erase(
        std::remove_if(l.begin(), l.end(), [this](const QPointer<TMenuForm>& p) { return !p || p == this; }),
        l.end());
    qApp->removeEventFilter(this);
}

// Returns a snapshot of plain pointers, so that callers can loop over it while the list itself
// changes. The pointers hold only as long as the windows exist.
std::vector<TMenuForm*> TMenuForm::MenuForms() {
    std::vector<TMenuForm*> r;
    for (const QPointer<TMenuForm>& p : asystent_group_menu_cpp::FormList())
        if (p) r.push_back(p);
    return r;
}

// A value above zero replaces the measured bottom of the screen in ShowMenu; zero means the real
// screen is used.
int& TMenuForm::ScreenHeightOverride() {
    static int h = 0;
    return h;
}

// Does nothing when the main form has no assistant frame, or that frame has no tree.
void TMenuForm::SetMenuOpen(bool Value) {
    if (TAsystentMainFrame* f = TAsystentMainFrame::Of(FMainForm))
        if (f->AsystentTree()) f->AsystentTree()->SetIsMenuOpen(Value);
}

// A window is reused when it has the same parent and the same frame classes in the same order;
// otherwise a new one is built. Ticks and handler are set anew each time it opens, as they may
// differ between calls.
void TMenuForm::ShowMenu(QWidget* Sender, QWidget* ParentForm,
                         const std::vector<TFrameDataRecord>& FrameDataRecord,
                         const TMenuItemClickEvent& MenuItemClickEvent) {
    if (!Sender || !ParentForm || FrameDataRecord.empty()) return;
    TMenuForm* form = nullptr;
    for (TMenuForm* f : MenuForms()) {
        if (f->FMainForm != ParentForm || f->FMenuFrameList.size() != FrameDataRecord.size()) continue;
        bool same = true;
        for (size_t i = 0; i < FrameDataRecord.size(); ++i)
            same = same && f->FMenuFrameList[i]->FrameClass() == FrameDataRecord[i].CustomMenuFrameClass;
        if (same) {
            form = f;
            break;
        }
    }
    if (!form) {
        form = new TMenuForm(ParentForm);
        for (size_t i = 0; i < FrameDataRecord.size(); ++i) {
            TCustomMenuFrame* frame = FrameDataRecord[i].CustomMenuFrameClass(form);
            if (FrameDataRecord.size() > 1) {
                frame->SetMultiFrame(true);
                frame->SetMultiIndex(int(i));
            }
            // Frames side by side drop the edges where they meet: of two, the first has no right
            // side and the second no left one. A single frame keeps all four.
            uiplatform::TSides sides = uiplatform::sdAll;
            if (i > 0) sides &= ~uiplatform::sdLeft;
            if (i + 1 < FrameDataRecord.size()) sides &= ~uiplatform::sdRight;
            frame->rBackground()->Shape()->SetSides(sides);
            form->FMenuFrameList.push_back(frame);
        }
    }
    // A menu that is already open is left as it is, without new ticks, a new handler or a
    // restarted animation.
    if (form->isVisible()) return;
    // The line was created before the frames, which would otherwise cover it.
    form->FrLine->raise();
    for (size_t i = 0; i < form->FMenuFrameList.size(); ++i) {
        TCustomMenuFrame* frame = form->FMenuFrameList[i];
        // The last opening may have left the frame wide. The narrow height is needed first, to
        // decide below whether it fits this time.
        frame->SetWideMode(false);
        frame->OnClickMenu = MenuItemClickEvent;
        frame->SetCheckedItems(FrameDataRecord[i].CheckedItems);
        frame->UpdateButtons();
    }
    QPoint pos = Sender->mapToGlobal(QPoint(0, Sender->height()));
    QScreen* screen = Sender->screen() ? Sender->screen() : QGuiApplication::primaryScreen();
    // bottom() of a QRect is its last row, so 1 is added to get the edge.
    const int screenHeight = ScreenHeightOverride() > 0
                                 ? ScreenHeightOverride()
                                 : (screen ? screen->availableGeometry().bottom() + 1 : 1000);
    // Only a lone frame can go wide, and only if it would come closer than 40 pixels to the
    // bottom. With a bottom at 768 and a start at 200, a frame 637 high would end at 837, beyond
    // 728; the wide one of 425 ends at 625.
    if (form->FMenuFrameList.size() == 1 && form->FMenuFrameList[0]->CanWideMode() &&
        pos.y() + form->FMenuFrameList[0]->height() > screenHeight - 40)
        form->FMenuFrameList[0]->SetWideMode(true);
    int x = 0, h = 0;
    for (TCustomMenuFrame* f : form->FMenuFrameList) {
        f->move(x, 0);
        x += f->width();
        // The last frame's height becomes the window's, so frames shown together are expected to
        // be equally high, as the _Pod and _Mal variants of one menu are.
        h = f->height();
    }
    form->FOrgHeight = h;
    // If the menu still does not fit, it moves up until it ends 40 pixels above the bottom: a
    // height of 637 and a bottom at 768 give y = 91.
    if (pos.y() + h > screenHeight - 40) pos.setY(screenHeight - h - 40);
    form->setFixedWidth(x);
    form->setMinimumHeight(0);
    form->setMaximumHeight(QWIDGETSIZE_MAX);
    form->move(pos);
    form->FrLine->setGeometry(0, h - 1, x, 1);
    // Starts at zero height so the full menu does not flash before the animation. FOrgHeight must
    // be set by now, because showEvent reads it as the target.
    form->resize(x, 0);
    form->show();
}

void TMenuForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // The constructor reports this too, but a reused window passes only through here.
    SetMenuOpen(true);
    // The filter is set on the whole application because presses outside the menu go to other
    // widgets. It stays only while the menu is open.
    qApp->installEventFilter(this);
    FAnimatedFloat->StartValue = 0;
    FAnimatedFloat->StopValue = FOrgHeight;
    FAnimatedFloat->Start();
}

// Undoes what showEvent set up. Closing only hides the window, and the stopped animation can no
// longer resize it before ShowMenu opens it again.
void TMenuForm::closeEvent(QCloseEvent* Event) {
    FAnimatedFloat->Stop();
    qApp->removeEventFilter(this);
    SetMenuOpen(false);
    QWidget::closeEvent(Event);
}

bool TMenuForm::eventFilter(QObject* Watched, QEvent* Event) {
    // A press outside the menu, or Esc, closes it like the platform's popups.
    if (Event->type() == QEvent::MouseButtonPress) {
        // Objects that are not widgets see the same press too; the cast turns them into null and
        // they are skipped. The press is not swallowed, so it still reaches the widget under the
        // pointer.
        auto* w = qobject_cast<QWidget*>(Watched);
        if (w && w->window() != this && isVisible()) close();
    } else if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape &&
               isVisible()) {
        close();
        // Esc is used up here, so it does not also act on the window behind the menu.
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}
