/*
 * Gives a label and a button a list of help entries that a click runs. Both go through the same
 * two helpers: AddEntry stores an entry and gives it a menu row, and RunEntries runs a single
 * entry directly or opens the menu for several. The label also changes its look when it gains
 * something to open, and keeps presses on links inside its text apart from clicks on itself. The
 * button can put the help off to a short timer, so it runs after the click handler has returned.
 * The entry list has to outlive the menu, whose rows point into it.
 */
#include "assistant/ui/asystent_controls_buttons.h"

#include "assistant/ui/asystent_menu.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

namespace uAsystentControls {

namespace asystent_controls_buttons {

// An identifier in braces: the link opens the legal basis of that identifier.
const QRegularExpression& LegalBasisLink() {
    // Compiled on the first call and then reused. The pattern has no anchors, so the identifier
    // may sit anywhere in the address: x{01234567-89ab-cdef-0123-456789abcdef} matches, while the
    // same identifier without braces does not.
    static const QRegularExpression re(
        QStringLiteral("\\{[a-zA-Z0-9]{8}-([a-zA-Z0-9]{4}-){3}[a-zA-Z0-9]{12}\\}"));
    return re;
}

using THelpList = std::vector<std::unique_ptr<THelpController>>;

// Adds the entry to the list (made on first use) and a menu row that runs it (the menu made on first use).
void AddEntry(QWidget* Owner, TAsystentMenu*& Menu, std::unique_ptr<THelpList>& List,
              THelpController* Entry) {
    // A null entry leaves before the menu and the list are made, so the control does not turn into
    // a help control by accident.
    if (!Entry) return;
    if (!Menu) {
        Menu = new TAsystentMenu(Owner);
        Menu->SetPlacementTarget(Owner);
    }
    if (!List) List = std::make_unique<THelpList>();
    // The list takes ownership here. The row below keeps the bare pointer, which stays valid as
    // the vector grows because only the unique_ptr moves, not the entry.
    List->emplace_back(Entry);
    TAsystentMenuItem* row = Menu->Add(Entry->Caption);
    row->OnClick = [Entry](QObject* Sender) { Entry->Event(Sender); };
}

// One entry runs at once; several are offered in the menu.
void RunEntries(QObject* Sender, TAsystentMenu* Menu, const THelpList& List) {
    // An empty list does nothing. With several entries and no menu, nothing happens either.
    if (List.size() == 1)
        List.front()->Event(Sender);
    else if (List.size() > 1 && Menu)
        Menu->SetIsOpen(true);
}

} // namespace asystent_controls_buttons

using namespace asystent_controls_buttons;

// ----- label -----

TLabel::TLabel(QWidget* AOwner) : uComponents::TLabel(AOwner) {
    SetHTMLEnabled(true);
    UpdateLinkLook();
}

// The menu goes first because its rows hold bare pointers to entries. The list is a member, so it
// is destroyed after this body has run.
TLabel::~TLabel() {
    delete FAsystentMenu;
    FAsystentMenu = nullptr;
}

void TLabel::SetAdditionalInfoLink(const QString& Value) {
    FAdditionalInfoLink = Value;
    UpdateLinkLook();
}

// The label counts as a link when the info link is more than blanks or when an entry list exists.
// Otherwise it is transparent to the mouse, so clicks reach the widget beneath it. Call this after
// each change to either source, as the look is not worked out anywhere else.
void TLabel::UpdateLinkLook() {
    SetStyledFontSize(false);
    const bool link = !FAdditionalInfoLink.trimmed().isEmpty() || FHelpControllerList;
    SetIsLink(link);
    setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_TransparentForMouseEvents, !link);
    SetFontColor(link ? 0xFF0000FF : 0xFF000000);
    SetBold(link);
}

void TLabel::AddHelpMenu(THelpController* HelpController) {
    AddEntry(this, FAsystentMenu, FHelpControllerList, HelpController);
    UpdateLinkLook();
}

void TLabel::AddHelpMenu(THelpType HelpType, const QString& Caption, const QString& Analytic) {
    auto* entry = new THelpController(this, HelpType);
    entry->Caption = Caption;
    entry->Analytic = Analytic;
    AddHelpMenu(entry);
}

// The resource name travels in the entry's Analytic member, the same one the shorter overload
// fills with its analytic text; the index file goes to HTMLIndex.
void TLabel::AddHelpMenu(THelpType HelpType, const QString& Caption, const QString& ResourceName,
                         const QString& HTMLIndexFileName) {
    auto* entry = new THelpController(this, HelpType);
    entry->Caption = Caption;
    entry->Analytic = ResourceName;
    entry->HTMLIndex = HTMLIndexFileName;
    AddHelpMenu(entry);
}

// An entry list takes precedence: once one exists, the info link is no longer opened from here.
void TLabel::Click() {
    if (!FHelpControllerList) {
        ShowHTMLTextInBrowserForm(this, QString(), FAdditionalInfoLink);
        return;
    }
    RunEntries(this, FAsystentMenu, *FHelpControllerList);
}

void TLabel::DoLinkClick(THTMLLink* Link) {
    // Set before anything else, so that the release that follows does not also count as a click on
    // the whole label.
    FLinkPressed = true;
    if (Link && LegalBasisLink().match(Link->Href()).hasMatch()) {
        // This entry is local and lives for one call; it joins neither the list nor the menu. The
        // whole address, not just the matched part, is passed on.
        THelpController entry(this, htPodstawaPrawna);
        entry.Caption = QStringLiteral("Podstawa prawna");
        entry.Analytic = Link->Href();
        entry.Event(this);
        return;
    }
    uComponents::TLabel::DoLinkClick(Link);
}

void TLabel::mousePressEvent(QMouseEvent* Event) {
    // Cleared before the base class sees the press, because the base class may report a link
    // through DoLinkClick while handling it. Clearing afterwards would lose that.
    FLinkPressed = false;
    uComponents::TLabel::mousePressEvent(Event);
    // The release comes back to a label that took the press.
    if (IsLink() || FLinkPressed) Event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* Event) {
    uComponents::TLabel::mouseReleaseEvent(Event);
    // A press on a link inside the text was the link's.
    const bool link = FLinkPressed;
    // Reset before Click runs, so the next press starts clean whatever the click opens.
    FLinkPressed = false;
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && !link) Click();
}

void TLabel::enterEvent(QEnterEvent* Event) {
    uComponents::TLabel::enterEvent(Event);
    QFont f = font();
    f.setUnderline(IsLink() && FHelpControllerList && !FAdditionalInfoLink.isEmpty());
    setFont(f);
}

void TLabel::leaveEvent(QEvent* Event) {
    uComponents::TLabel::leaveEvent(Event);
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
}

// ----- speed button -----

TSpeedButton::TSpeedButton(QWidget* AOwner) : uComponents::TSpeedButton(AOwner) {}

void TSpeedButton::SetShowFocusBorder(bool Value) {
    FShowFocusBorder = Value;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent* Event) {
    uComponents::TSpeedButton::paintEvent(Event);
    if (!FShowFocusBorder || !hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgba(0xFF808080), 1, Qt::DashLine));
    // A one-pixel pen draws one pixel past the rectangle's width and height. On a button 100 wide
    // the rectangle is 99 wide, which keeps the right edge on the last column, 99.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TSpeedButton::~TSpeedButton() {
    // Raised before the menu is deleted, so a Click or RunHelp that arrives during the deletion
    // returns without touching the entries.
    FDestroyed = true;
    delete FAsystentMenu;
    FAsystentMenu = nullptr;
}

void TSpeedButton::AddHelpMenu(THelpController* HelpController) {
    AddEntry(this, FAsystentMenu, FHelpControllerList, HelpController);
}

void TSpeedButton::AddHelpMenu(THelpType HelpType, const QString& Caption, const QString& Analytic) {
    auto* entry = new THelpController(this, HelpType);
    entry->Caption = Caption;
    entry->Analytic = Analytic;
    AddHelpMenu(entry);
}

void TSpeedButton::Click() {
    // The ordinary click handling comes first, and help follows only if the button has at least
    // one entry.
    uComponents::TSpeedButton::Click();
    if (FDestroyed || !IsHelpButton()) return;
    if (!FEventInTimer) {
        RunHelp();
        return;
    }
    if (!FEventTimer) {
        // The timer is made once and fires once per start. A second click before it fires restarts
        // it, so the two clicks give a single run.
        FEventTimer = new uTimerInternal::TTimer(this);
        FEventTimer->setInterval(1);
        FEventTimer->setSingleShot(true);
        QObject::connect(FEventTimer, &QTimer::timeout, this, [this] { RunHelp(); });
    }
    FEventTimer->start();
}

void TSpeedButton::RunHelp() {
    // Stopping here also cancels a pending run when help is started directly, so it does not run a
    // second time.
    if (FEventTimer) FEventTimer->stop();
    if (FDestroyed || !FHelpControllerList) return;
    if (FHelpControllerList->size() > 1) FMenuOpenedByTimer = false;
    RunEntries(this, FAsystentMenu, *FHelpControllerList);
}

void TSpeedButton::leaveEvent(QEvent* Event) {
    uComponents::TSpeedButton::leaveEvent(Event);
    if (!FMenuOpenedByTimer || !FAsystentMenu) return;
    if (!FCloseMenuTimer) {
        FCloseMenuTimer = new uTimerInternal::TTimer(this);
        FCloseMenuTimer->setInterval(500);
        QObject::connect(FCloseMenuTimer, &QTimer::timeout, this, [this] { CloseMenuTimerTick(); });
    }
    FCloseMenuTimer->start();
}

void TSpeedButton::CloseMenuTimerTick() {
    uiplatform::TPopupForm* form = FAsystentMenu ? FAsystentMenu->PopupForm() : nullptr;
    if (form && form->frameGeometry().contains(QCursor::pos())) return;
    FCloseMenuTimer->stop();
    if (FAsystentMenu) FAsystentMenu->SetIsOpen(false);
    FMenuOpenedByTimer = false;
}

} // namespace uAsystentControls
