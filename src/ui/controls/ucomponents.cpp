/*
 * Implements the kit's basic controls on top of Qt: menus, callout shapes, pictures, labels,
 * buttons and combo boxes, with the key and text helpers they share. Shortcuts are kept as a
 * virtual key in the low byte plus modifier flags, and are converted to and from Qt keys where the
 * two meet. Menu items report changes up their parent chain to the bar, which tells its listeners
 * at once or after a short delay. Controls that size themselves measure their text again when
 * text, font or options change, and call back so that their owners can follow. The speed button
 * also listens to its window's keys to serve shortcuts and the default action.
 */
#include "ui/controls/ucomponents.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/resources_graph.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ui_helpers.h"

#include "app/utils/controls_host.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <cmath>

TIconsModule& KitIcons() {
    // Asked again on every call, so a module that appears later takes over from the local
    // fallback.
    if (TIconsModule* m = IconsModule()) return *m;
    static TIconsModule own;
    return own;
}

bool KitShadowsEnabled() {
    // Without a host, shadows are on.
    return !ControlsHost() || ControlsHost()->ShadowsEnabled();
}

namespace ucomponents {

struct TKeyPair {
    int Qt;
    int VK;
};
// Both directions search this table from the start, so order matters where a code appears twice:
// 13 maps back to Key_Return because that pair stands before Key_Enter. Letters, digits and
// function keys are computed instead and have no entry.
constexpr TKeyPair KeyPairs[] = {{Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Return, 13},
                                 {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
                                 {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
                                 {Qt::Key_Home, 36},     {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
                                 {Qt::Key_Right, 39},    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},
                                 {Qt::Key_Delete, 46},   {Qt::Key_Plus, 0xBB},   {Qt::Key_Minus, 0xBD}};

// Milliseconds since the first call. The 32-bit value wraps after about 49.7 days, so compare two
// readings only by unsigned subtraction.
uint32_t TickCount() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return uint32_t(t.elapsed());
}

QString JsonString(const QString& S) {
    QString r = QStringLiteral("\"");
    for (QChar c : S) {
        switch (c.unicode()) {
        case '"':
            r += QLatin1String("\\\"");
            break;
        case '\\':
            r += QLatin1String("\\\\");
            break;
        case '\b':
            r += QLatin1String("\\b");
            break;
        case '\f':
            r += QLatin1String("\\f");
            break;
        case '\n':
            r += QLatin1String("\\n");
            break;
        case '\r':
            r += QLatin1String("\\r");
            break;
        case '\t':
            r += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    return r + QLatin1Char('"');
}

QString Base64Lines(const QByteArray& Data) {
    const QByteArray b = Data.toBase64();
    QString r;
    // Lines hold 76 characters with a break between them and none at the end: 100 bytes encode to
    // 136 characters, giving lines of 76 and 60.
    for (qsizetype i = 0; i < b.size(); i += 76) {
        if (i) r += QLatin1String("\r\n");
        r += QString::fromLatin1(b.mid(i, 76));
    }
    return r;
}

double TextWidth(const QFont& Font, const QString& Text) {
    return std::ceil(QFontMetricsF(Font).horizontalAdvance(Text));
}

} // namespace ucomponents

// Returns 0 for a key without a virtual code. Letters and digits have the same value in both
// systems, and function keys lie in one run in both, so F1 gives 0x70 and F5 gives 0x74.
int QtKeyToVirtualKey(int Key) {
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9)) return Key;
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return 0x70 + (Key - Qt::Key_F1);
    for (const auto& p : ucomponents::KeyPairs)
        if (p.Qt == Key) return p.VK;
    return 0;
}

namespace ucomponents {
// The inverse of QtKeyToVirtualKey, except that two Qt keys sharing one code come back as the
// first of them; 0 again means no match.
int VirtualKeyToQtKey(int VK) {
    if ((VK >= 'A' && VK <= 'Z') || (VK >= '0' && VK <= '9')) return VK;
    if (VK >= 0x70 && VK <= 0x87) return Qt::Key_F1 + (VK - 0x70);
    for (const auto& p : KeyPairs)
        if (p.VK == VK) return p.Qt;
    return 0;
}
} // namespace ucomponents

Qt::KeyboardModifiers ShortCutShift(TShortCut ShortCut) {
    Qt::KeyboardModifiers m;
    if (ShortCut & scShift) m |= Qt::ShiftModifier;
    if (ShortCut & scCtrl) m |= Qt::ControlModifier;
    if (ShortCut & scAlt) m |= Qt::AltModifier;
    return m;
}

TShortCut KeySequenceToShortCut(const QKeySequence& Sequence) {
    if (Sequence.isEmpty()) return 0;
    // Only the first chord survives: "Ctrl+K, Ctrl+C" becomes Ctrl+K. Modifiers other than Shift,
    // Ctrl and Alt are dropped.
    const QKeyCombination k = Sequence[0];
    const int vk = QtKeyToVirtualKey(k.key());
    if (!vk) return 0;
    TShortCut r = TShortCut(vk);
    if (k.keyboardModifiers() & Qt::ShiftModifier) r |= scShift;
    if (k.keyboardModifiers() & Qt::ControlModifier) r |= scCtrl;
    if (k.keyboardModifiers() & Qt::AltModifier) r |= scAlt;
    return r;
}

QKeySequence ShortCutToKeySequence(TShortCut ShortCut) {
    // The low byte is the key; the flags above it are read by ShortCutShift.
    const int key = ucomponents::VirtualKeyToQtKey(ShortCut & 0xFF);
    if (!key) return {};
    return QKeySequence(QKeyCombination(ShortCutShift(ShortCut), Qt::Key(key)));
}

namespace uComponents {

// Effects

TShadowEffect::TShadowEffect(QObject* AOwner) : QGraphicsDropShadowEffect(AOwner) {
    setEnabled(KitShadowsEnabled());
}

void TShadowEffect::SetEnabled(bool Value) {
    // While shadows are switched off for the program, requests are ignored in both directions and
    // the effect stays as the constructor left it. Calling Qt's own setEnabled would go round this
    // rule.
    if (KitShadowsEnabled()) setEnabled(Value);
}

TGlowEffect::TGlowEffect(QObject* AOwner) : QGraphicsDropShadowEffect(AOwner) {
    // A drop shadow without an offset spreads evenly to all sides, which makes it a glow.
    setOffset(0, 0);
    setBlurRadius(12);
    setEnabled(KitShadowsEnabled());
}

void TGlowEffect::SetEnabled(bool Value) {
    if (KitShadowsEnabled()) setEnabled(Value);
}

// Menu items

TMenuItem::TMenuItem(QObject* AOwner, const QString& Name) : QAction(AOwner) {
    setObjectName(Name);
    // The hook runs after the name is set, so it can tell items by name; caption, shortcut and
    // parent menu come later.
    if (CreateHook()) CreateHook()(this);
}

// Returned by reference: the hook is installed by assigning to the result, and an empty function
// turns it off.
std::function<void(TMenuItem*)>& TMenuItem::CreateHook() {
    static std::function<void(TMenuItem*)> hook;
    return hook;
}

TMenuItem::~TMenuItem() = default;

QString TMenuItem::NamePath() const {
    QString path = objectName();
    QObject* p = parent() ? parent()->parent() : nullptr;
    while (auto* item = dynamic_cast<TMenuItem*>(p)) {
        path = item->objectName() + QLatin1Char('_') + objectName();
        p = item->parent();
    }
    return path;
}

// Computed on first use and then kept, so a later rename or move does not change it. Settle the
// name before asking for the ID.
QString TMenuItem::ID() {
    if (FID.isEmpty())
        FID = QString::fromLatin1(
            QCryptographicHash::hash(NamePath().toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
    return FID;
}

void TMenuItem::UpdateShownText() {
    // A caption's own "&" is shown as it is; only the access key's letter is marked.
    QString shown = FText;
    // Doubling comes before the access key is marked, or the marker itself would be doubled. "Save
    // & exit" with key E is shown as "Sav&e && exit": the first match counts, whatever its case.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (!FAccessKey.isNull())
        if (const qsizetype at = shown.indexOf(FAccessKey, 0, Qt::CaseInsensitive); at >= 0)
            shown.insert(at, QLatin1Char('&'));
    // Qt menus show what follows a tab in the shortcut column.
    setText(FOverrideShortcutText.isEmpty() ? shown : shown + QLatin1Char('\t') + FOverrideShortcutText);
}

void TMenuItem::SetAccessKey(QChar Value) {
    // The bar is not notified, as the marker is part of the shown text only; AsJSON writes FText.
    FAccessKey = Value;
    UpdateShownText();
}

void TMenuItem::SetText(const QString& Value) {
    if (Value == FText) return;
    FText = Value;
    UpdateShownText();
    NotifyChange();
}

void TMenuItem::SetOverrideShortcutText(const QString& Value) {
    FOverrideShortcutText = Value;
    UpdateShownText();
}

void TMenuItem::SetEnabled(bool Value) {
    if (Value == isEnabled()) return;
    setEnabled(Value);
    NotifyChange();
}

void TMenuItem::SetVisible(bool Value) {
    if (Value == isVisible()) return;
    setVisible(Value);
    NotifyChange();
}

void TMenuItem::SetIsChecked(bool Value) {
    if (Value == isChecked()) return;
    // Has to come first: QAction ignores setChecked on an action that is not checkable. An item
    // therefore becomes checkable when it is first checked and remains so.
    setCheckable(true);
    setChecked(Value);
    NotifyChange();
}

void TMenuItem::SetShortCut(TShortCut Value) {
    FShortCut = Value;
    ApplyShortcuts();
}

void TMenuItem::SetBitmap(const QImage& Value) {
    FBitmap = Value;
    setIcon(Value.isNull() ? QIcon() : QIcon(QPixmap::fromImage(Value)));
}

void TMenuItem::ApplyShortcuts() {
    // setShortcuts replaces the whole list, so it is built anew from both sources. The item's own
    // shortcut goes first, which makes it the primary one for Qt.
    QList<QKeySequence> keys;
    if (FShortCut) keys << ShortCutToKeySequence(FShortCut);
    if (FOverrideShortcutList)
        for (const auto& r : *FOverrideShortcutList)
            if (int k = ucomponents::VirtualKeyToQtKey(r.Key))
                keys << QKeySequence(QKeyCombination(r.Shift, Qt::Key(k)));
    setShortcuts(keys);
}

void TMenuItem::AddOverrideShortCut(int Key, Qt::KeyboardModifiers Shift) {
    if (!FOverrideShortcutList) FOverrideShortcutList = std::make_unique<std::vector<TShortcutRecord>>();
    // A pair already in the list is not added twice.
    for (const auto& r : *FOverrideShortcutList)
        if (r.Key == Key && r.Shift == Shift) return;
    FOverrideShortcutList->push_back({Key, Shift});
    ApplyShortcuts();
}

void TMenuItem::RemoveOverrideShortCut(int Key, Qt::KeyboardModifiers Shift) {
    if (!FOverrideShortcutList) return;
    std::erase_if(*FOverrideShortcutList,
                  [&](const TShortcutRecord& r) { return r.Key == Key && r.Shift == Shift; });
    ApplyShortcuts();
}

// Runs the item when key and modifiers match one of its override shortcuts exactly. Key is passed
// by reference: 0 on entry means there is nothing to do, and it is set to 0 to tell the caller
// that the key was used.
void TMenuItem::DialogKey(int& Key, Qt::KeyboardModifiers Shift) {
    if (!Key || !FOverrideShortcutList) return;
    for (const auto& r : *FOverrideShortcutList)
        if (r.Key == Key && r.Shift == Shift) {
            Key = 0;
            Click();
            // Leaves at once, since the click may have changed the list being walked.
            return;
        }
}

void TMenuItem::AddItem(TMenuItem* Item) {
    AddItems({Item});
}

void TMenuItem::AddItems(const std::vector<TMenuItem*>& Items) {
    if (Items.empty()) return;
    // The submenu is created with the first child. setMenu does not take ownership, so FSubMenu
    // keeps the menu alive and frees it.
    if (!FSubMenu) {
        FSubMenu = std::make_unique<QMenu>();
        FSubMenu->setTitle(FText);
        setMenu(FSubMenu.get());
    }
    for (TMenuItem* i : Items) {
        // The parent link is what MenuBar follows upwards; without it the new item could not
        // report its changes.
        i->setParent(this);
        FSubMenu->addAction(i);
    }
    // Collecting the bar's names walks the whole bar: once for a menu filled item by item.
    if (TMenuBar* bar = MenuBar()) bar->EnsureUniqueNames(Items);
    // Notified only after the names are unique, so listeners do not see a name that is about to
    // change.
    for (TMenuItem* i : Items)
        i->NotifyChange();
}

std::vector<TMenuItem*> TMenuItem::Items() const {
    std::vector<TMenuItem*> r;
    // Separators and other plain actions are left out.
    if (FSubMenu)
        for (QAction* a : FSubMenu->actions())
            if (auto* i = dynamic_cast<TMenuItem*>(a)) r.push_back(i);
    return r;
}

// Null for an item that is not yet attached to a bar. A submenu can be built in that state:
// TMenuBar::AddItem later checks the names of the whole branch.
TMenuBar* TMenuItem::MenuBar() const {
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* bar = dynamic_cast<TMenuBar*>(p)) return bar;
    return nullptr;
}

void TMenuItem::NotifyChange() {
    if (TMenuBar* bar = MenuBar()) bar->NotifyChange(this);
}

QString TMenuItem::AsJSON() {
    // The flags are written as the strings "true" and "false", not as JSON booleans.
    auto flag = [](bool b) { return b ? QStringLiteral("\"true\"") : QStringLiteral("\"false\""); };
    QString r = QStringLiteral("{\"ID\":") + ucomponents::JsonString(ID()) + QStringLiteral(",\"CAPTION\":") +
                ucomponents::JsonString(FText) + QStringLiteral(",\"CHECKED\":") + flag(isChecked()) +
                QStringLiteral(",\"ENABLED\":") + flag(isEnabled()) + QStringLiteral(",\"VISIBLE\":") +
                flag(isVisible()) + QStringLiteral(",\"SHORTCUT\":") + QString::number(FShortCut);
    if (!FBitmap.isNull()) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        FBitmap.save(&buf, "PNG");
        // The line breaks of the Base64 text end up as \r\n escapes inside the JSON string. BITMAP
        // and ITEMS are left out when there is nothing to write.
        r += QStringLiteral(",\"BITMAP\":") + ucomponents::JsonString(ucomponents::Base64Lines(png));
    }
    const auto items = Items();
    if (!items.empty()) {
        r += QStringLiteral(",\"ITEMS\":[");
        for (size_t i = 0; i < items.size(); ++i)
            r += (i ? QStringLiteral(",") : QString()) + items[i]->AsJSON();
        r += QLatin1Char(']');
    }
    return r + QLatin1Char('}');
}

// Menu bar

TMenuBar::TMenuBar(QWidget* AOwner) : QMenuBar(AOwner) {}

TMenuBar::~TMenuBar() = default;

TNotifyEventList& TMenuBar::OnChange() {
    if (!FOnChange) FOnChange = std::make_unique<TNotifyEventList>();
    return *FOnChange;
}

void TMenuBar::NotifyChange(TMenuItem* Sender) {
    if (!FOnChangeTimerMode) {
        // Tests the pointer and does not call OnChange(), which would create a list just to find
        // it empty.
        if (FOnChange) FOnChange->BroadCast(Sender);
        return;
    }
    if (!FOnChangeTimer) {
        FOnChangeTimer = new uTimerInternal::TTimer(this);
        FOnChangeTimer->setInterval(1);
        QObject::connect(FOnChangeTimer, &QTimer::timeout, this, [this] {
            FOnChangeTimer->stop();
            // The timer is in the middle of its own signal, so it is freed later. Clearing the
            // pointer before the broadcast lets a listener that changes an item start a new timer.
            FOnChangeTimer->deleteLater();
            FOnChangeTimer = nullptr;
            OnChange().BroadCast(FOnChangeTimerSender.data());
        });
    }
    // Each change restarts the wait, so a burst gives one broadcast and only the last sender is
    // passed: changes to three items in a row report the third.
    FOnChangeTimer->stop();
    FOnChangeTimerSender = Sender;
    FOnChangeTimer->start();
}

QString TMenuBar::AsJSON() {
    QString r = QStringLiteral("[");
    const auto items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        r += (i ? QStringLiteral(",") : QString()) + items[i]->AsJSON();
    return r + QLatin1Char(']');
}

namespace {
// Depth first, an item before its children. The comparison is case-sensitive and IDs are
// upper-case hex, so the caller must pass them in that form.
TMenuItem* FindByID(const std::vector<TMenuItem*>& Items, const QString& ID) {
    for (TMenuItem* i : Items) {
        if (i->ID() == ID) return i;
        if (TMenuItem* s = FindByID(i->Items(), ID)) return s;
    }
    return nullptr;
}

void CollectNames(const std::vector<TMenuItem*>& Items, const std::vector<TMenuItem*>& Skip,
                  QSet<QString>& Names) {
    for (TMenuItem* i : Items) {
        // Skipped items are left out with their whole branch; otherwise a new item would clash
        // with its own name.
        if (std::find(Skip.begin(), Skip.end(), i) != Skip.end()) continue;
        Names.insert(i->objectName());
        CollectNames(i->Items(), Skip, Names);
    }
}
} // namespace

bool TMenuBar::DoClickByItemID(const QString& ID) {
    TMenuItem* i = FindByID(Items(), ID);
    if (i) i->Click();
    // True means that the item was found; it does not say whether the click had any effect.
    return i != nullptr;
}

void TMenuBar::AddItem(TMenuItem* Item) {
    Item->setParent(this);
    addAction(Item);
    EnsureUniqueNames({Item});
    Item->NotifyChange();
}

std::vector<TMenuItem*> TMenuBar::Items() const {
    std::vector<TMenuItem*> r;
    for (QAction* a : actions())
        if (auto* i = dynamic_cast<TMenuItem*>(a)) r.push_back(i);
    return r;
}

void TMenuBar::EnsureUniqueNames(const std::vector<TMenuItem*>& Added) {
    QSet<QString> names;
    CollectNames(Items(), Added, names);
    // Gives an item a generated name if its own is empty or taken, then does the same for its
    // children. If "miOpen" is already on the bar, a second one becomes "miItem1", or the next
    // free number. Each settled name joins the set at once, so that new items are also checked
    // against each other.
    std::function<void(TMenuItem*)> fix = [&](TMenuItem* i) {
        if (i->objectName().isEmpty() || names.contains(i->objectName())) do
                i->setObjectName(QStringLiteral("miItem%1").arg(++FNameCounter));
            while (names.contains(i->objectName()));
        names.insert(i->objectName());
        for (TMenuItem* s : i->Items())
            fix(s);
    };
    for (TMenuItem* i : Added)
        fix(i);
}

// Callout

TCalloutRectangleInternal::TCalloutRectangleInternal(QObject* AOwner) : TCalloutRectangle(AOwner) {
    Fill()->SetColor(0xFFFFFFFF);
}

TCalloutRectangleInternal::~TCalloutRectangleInternal() {
    // Takes the stroke off the colour manager while it still exists; does nothing if it was not
    // coloured that way.
    SetMainColorStroke(false);
}

void TCalloutRectangleInternal::UpdatePadding() {
    // With automatic padding on, the side the callout points to gets its length as padding and the
    // others get 0, replacing any padding set by hand: length 10 on the left gives 10, 0, 0, 0.
    // Switching it off keeps the last values.
    if (!FAutoPadding) return;
    const float l = CalloutLength();
    switch (CalloutPosition()) {
    case uiplatform::TCalloutPosition::Top:
        SetPadding(QMarginsF(0, l, 0, 0));
        break;
    case uiplatform::TCalloutPosition::Left:
        SetPadding(QMarginsF(l, 0, 0, 0));
        break;
    case uiplatform::TCalloutPosition::Bottom:
        SetPadding(QMarginsF(0, 0, 0, l));
        break;
    case uiplatform::TCalloutPosition::Right:
        SetPadding(QMarginsF(0, 0, l, 0));
        break;
    }
}

void TCalloutRectangleInternal::SetAutoPadding(bool Value) {
    if (Value == FAutoPadding) return;
    FAutoPadding = Value;
    UpdatePadding();
}

void TCalloutRectangleInternal::SetCalloutLength(float Value) {
    if (Value == CalloutLength()) return;
    TCalloutRectangle::SetCalloutLength(Value);
    UpdatePadding();
}

void TCalloutRectangleInternal::SetCalloutPosition(uiplatform::TCalloutPosition Value) {
    if (Value == CalloutPosition()) return;
    TCalloutRectangle::SetCalloutPosition(Value);
    UpdatePadding();
}

void TCalloutRectangleInternal::SetMainColorStroke(bool Value) {
    if (Value == FMainColorStrike) return;
    FMainColorStrike = Value;
    if (Value)
        ColorManager().SetObjectColor(Stroke());
    else
        ColorManager().UnregisterObject(Stroke());
}

void TCalloutRectangleInternal::ColorShadow() {
    // Without a shadow only the flag is remembered; SetShadow calls this again once the effect
    // exists.
    if (!FShadowEffect) return;
    FShadowEffect->setColor(QColor::fromRgba(FMainColorShadow ? ColorManager().Color() : 0xFFD3D3D3));
}

void TCalloutRectangleInternal::SetShadow(bool Value) {
    if (Value == Shadow()) return;
    if (Value) {
        FShadowEffect = new TShadowEffect(this);
        ColorShadow();
    } else {
        delete FShadowEffect;
        FShadowEffect = nullptr;
    }
}

void TCalloutRectangleInternal::SetMainColorShadow(bool Value) {
    FMainColorShadow = Value;
    ColorShadow();
}

// Image

TImage::TImage(QWidget* AOwner) : QWidget(AOwner) {
    setAttribute(Qt::WA_TranslucentBackground);
}

TImage::~TImage() {
    // The manager must not be left with a pointer to a destroyed picture.
    ColorManager().UnregisterObject(this);
}

void TImage::SetBitmap(const QImage& Value) {
    // A plain picture takes the place of a mask: a later colour must not bring the mask back.
    FFABitmap = nullptr;
    ShowBitmap(Value);
}

// Shows a picture without touching the mask; UpdateFABitmap needs that, because SetBitmap would
// drop the mask it has just coloured.
void TImage::ShowBitmap(const QImage& Value) {
    FBitmap = Value;
    update();
}

void TImage::SetGifResName(const QString& Name) {
    // The old timer goes first, so that it cannot fire on the emptied list.
    delete FGifTimer;
    FGifTimer = nullptr;
    FGifFrameList.clear();
    FGifAssignedFrameIndex = -1;
    if (Name.isEmpty()) return;
    FGifCurrentFrameIndex = 0;
    FGifFrameList = LoadBitmapList(Name);
    // Created even if no frames were loaded. The other animation methods take a non-null timer as
    // the sign that a resource was named, and GifFrameStep copes with an empty list.
    FGifTimer = new uTimerInternal::TTimer(this);
    FGifTimer->setInterval(50);
    QObject::connect(FGifTimer, &QTimer::timeout, this, [this] { GifFrameStep(ucomponents::TickCount()); });
    if (!FGifFrameList.empty()) {
        SetBitmap(FGifFrameList.front());
        FGifAssignedFrameIndex = 0;
    }
}

// Sets the length of one full loop in milliseconds. Call it after SetGifResName, since it is
// ignored while there is no timer. With a length of 0 the frames do not advance.
void TImage::SetGifTime(uint32_t Value) {
    if (!FGifTimer) return;
    FGifTimer->setInterval(1);
    FGifTime = Value;
}

void TImage::GifStart() {
    if (!FGifTimer) return;
    FGifStartTime = ucomponents::TickCount();
    FGifTimer->start();
}

void TImage::GifStop() {
    if (FGifTimer) FGifTimer->stop();
}

bool TImage::IsGifRunning() const {
    return FGifTimer && FGifTimer->isActive();
}

void TImage::SetGifCurrentFrameIndex(int Value) {
    if (!FGifTimer) return;
    const bool running = FGifTimer->isActive();
    FGifTimer->stop();
    FGifCurrentFrameIndex = Value;
    // A failed step keeps the picture shown before, and a running animation still goes on below.
    try {
        GifFrameStep(ucomponents::TickCount());
    } catch (...) {
    }
    if (running) FGifTimer->start();
}

void TImage::GifFrameStep(uint32_t Now) {
    const int n = int(FGifFrameList.size());
    if (FGifTime == 0 || n == 0) return;
    const uint32_t offset =
        FGifCurrentFrameIndex <= 0 ? 0 : uint32_t(std::floor(double(FGifCurrentFrameIndex) / n * FGifTime));
    // Unsigned arithmetic gives the right distance even across a wrap of the counter: from
    // 0xFFFFFFF0 to 0x10 is 0x20, or 32 ms.
    uint32_t a = offset + Now - FGifStartTime;
    if (a > FGifTime) {
        FGifStartTime = Now;
        a = 0;
    }
    // The added 1 keeps the end of the loop inside the list: with 10 frames in 1000 ms, a = 1000
    // gives 1000 / 101, so frame 9, where 1000 / 100 would give 10.
    const int frame = int(std::floor(a / (double(FGifTime) / n + 1)));
    // A frame already on show is not set again, which saves a repaint on most ticks of a fast
    // timer.
    if (frame < n && frame != FGifAssignedFrameIndex) {
        SetBitmap(FGifFrameList[size_t(frame)]);
        FGifAssignedFrameIndex = frame;
    }
}

void TImage::SetFABitmap(TFABitmap* Value) {
    // A null mask only stops the recolouring; the picture last shown stays.
    FFABitmap = Value;
    UpdateFABitmap();
}

void TImage::SetFAColor(TAlphaColor Value) {
    FFAColor = Value;
    UpdateFABitmap();
}

void TImage::UpdateFABitmap() {
    // Only a mask takes the colour; a plain picture keeps its own colours.
    if (!FEnableUpdateFABitmap || !FFABitmap) return;
    if (const QImage* b = FFABitmap->GetBitmap(FFAColor)) ShowBitmap(*b);
}

void TImage::paintEvent(QPaintEvent*) {
    if (FBitmap.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF s = FBitmap.size();
    s.scale(size(), Qt::KeepAspectRatio);
    // Pictures are shrunk to fit but not enlarged: 200 x 100 in a widget of 100 x 100 is drawn as
    // 100 x 50 at (0, 25), while 16 x 16 keeps its size and is centred at (42, 42).
    if (s.width() > FBitmap.width() && s.height() > FBitmap.height()) s = FBitmap.size();
    const QRectF r(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.drawImage(r, FBitmap);
}

// Label

TLabel::TLabel(QWidget* AOwner) : THTMLLabel(AOwner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetWordWrap(false);
}

void TLabel::SetText(const QString& Value) {
    const QString before = Text();
    THTMLLabel::SetText(Value);
    UpdateAutoSize();
    update();
    // Called last, so the handler already finds the new size, and only when the text really
    // differs.
    if (Text() != before && OnTextChange) OnTextChange(this);
}

void TLabel::SetIsLink(bool Value) {
    if (Value == FIsLink) return;
    FIsLink = Value;
    setCursor(Value ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A link has to receive the pointer for its cursor, hover and clicks. When the link look is
    // turned off, the label still takes the pointer if its text contains links.
    setAttribute(Qt::WA_TransparentForMouseEvents, !Value && !FLinkHitTest);
    if (Value) FStyledFontSize = false;
    // Replaces whatever font colour was set before, in both directions; the styled font size is
    // not switched back on either.
    SetFontColor(Value ? 0xFF0000FF : 0xFF000000);
}

void TLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    UpdateAutoSize();
}

void TLabel::SetWordWrap(bool Value) {
    THTMLLabel::SetWordWrap(Value);
    UpdateAutoSize();
}

void TLabel::SetFontSize(double Value) {
    QFont f = font();
    f.setPointSizeF(Value);
    setFont(f);
    UpdateAutoSize();
}

void TLabel::SetBold(bool Value) {
    QFont f = font();
    f.setBold(Value);
    setFont(f);
    UpdateAutoSize();
}

QSize TLabel::sizeHint() const {
    if (WordWrap()) return THTMLLabel::sizeHint();
    // One line: as wide as the text.
    const QFontMetricsF fm(font());
    // Rounded up with 2 pixels to spare: an advance of 40.3 and a height of 15.2 give 43 x 18.
    return QSize(int(std::ceil(fm.horizontalAdvance(Text()))) + 2, int(std::ceil(fm.height())) + 2);
}

void TLabel::UpdateAutoSize() {
    if (!FAutoSize) return;
    const QSize s = sizeHint(), old = size();
    // A wrapping label keeps its width, given by its owner, and adapts only its height; a single
    // line takes both from the text.
    if (WordWrap() && width() > 0)
        resize(width(), s.height());
    else
        resize(s);
    // A widget not shown gets its resize event only when shown; the owners size themselves now.
    if (!isVisible() && size() != old && OnResize) OnResize(this);
}

void TLabel::paintEvent(QPaintEvent* Event) {
    // A shortcut to display takes precedence over HTML: such a label is drawn by
    // DrawTextWithShortcut even if HTML is enabled.
    const TShortCut sc = FKeyShortcut ? FKeyShortcut->GetShortcut() : 0;
    if (HTMLEnabled() && !sc) {
        THTMLLabel::paintEvent(Event);
        return;
    }
    QPainter p(this);
    p.setPen(QColor::fromRgba(FontColor()));
    p.setFont(font());
    if (sc) {
        DrawTextWithShortcut(p, rect(), ShortCutToKeySequence(sc), FTextAlign, FVertTextAlign, WordWrap(),
                             Text());
        return;
    }
    p.drawText(rect(), int(FTextAlign | FVertTextAlign) | (WordWrap() ? Qt::TextWordWrap : 0), Text());
}

void TLabel::enterEvent(QEnterEvent* Event) {
    THTMLLabel::enterEvent(Event);
    if (!FIsLink) return;
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void TLabel::leaveEvent(QEvent* Event) {
    THTMLLabel::leaveEvent(Event);
    if (!FIsLink) return;
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
}

void TLabel::TagsChanged() {
    // The links of the text take the pointer; a label without any lets it through to what lies under it.
    const bool links = HasLinks();
    if (links == FLinkHitTest) return;
    FLinkHitTest = links;
    // A label shown as a link already takes the pointer, so it is left as it is.
    if (!FIsLink) setAttribute(Qt::WA_TransparentForMouseEvents, !links);
}

void TLabel::mousePressEvent(QMouseEvent* Event) {
    THTMLLabel::mousePressEvent(Event);
    // A label shown as a link, without links of its own in the text, is clicked as a whole.
    if (FIsLink && !HasLinks() && Event->button() == Qt::LeftButton && OnLinkClick) {
        Event->accept();
        // The second argument is null because no single link of the text was hit; handlers have to
        // expect that.
        OnLinkClick(this, nullptr);
    }
}

void TLabel::resizeEvent(QResizeEvent* Event) {
    THTMLLabel::resizeEvent(Event);
    // A wrapping label that sizes itself takes the height of its text at the new width.
    if (FAutoSize && WordWrap() && Event->oldSize().width() != width()) {
        const int h = sizeHint().height();
        if (h != height()) {
            // Only the height changes here, so the event this causes does not enter this branch
            // again.
            resize(width(), h);
            return; // the resize event of the new height reports
        }
    }
    if (OnResize) OnResize(this);
}

// Check box and radio button

template <class TBase> TToggleInternal<TBase>::TToggleInternal(QWidget* AOwner) : TBase(AOwner) {
    QObject::connect(this, &QAbstractButton::toggled, this, [this] {
        // Silent while HoldChange runs, which reports by itself afterwards.
        if (!FHoldChange && OnChange) OnChange(this);
    });
}

template <class TBase> void TToggleInternal<TBase>::SetAutoSize(bool Value) {
    FAutoSize = Value;
    UpdateSize();
}

template <class TBase> void TToggleInternal<TBase>::SetText(const QString& Value) {
    this->setText(Value);
    UpdateSize();
}

template <class TBase> void TToggleInternal<TBase>::UpdateSize() {
    if (!FAutoSize) return;
    if (this->text().trimmed().isEmpty()) {
        // Without a caption the control is just a little wider than its minimum.
        this->resize(this->minimumWidth() + 5, this->height());
        return;
    }
    // A text 80 wide gives 105. In a check box a child aligned to the right adds its own width and
    // margins, so one of 16 with margins of 2 and 2 makes it 125. Radio buttons do not count
    // children, and the height is left alone.
    double w = ucomponents::TextWidth(this->font(), this->text()) + 25;
    if constexpr (std::is_same_v<TBase, QCheckBox>)
        for (QObject* o : this->children())
            if (auto* c = qobject_cast<QWidget*>(o)) {
                const auto a = uiplatform::WidgetAlign(c);
                if (a == uiplatform::TWidgetAlign::Right || a == uiplatform::TWidgetAlign::MostRight) {
                    const QMarginsF m = uiplatform::WidgetMargins(c);
                    w += c->width() + m.left() + m.right();
                }
            }
    this->resize(int(std::ceil(w)), this->height());
}

// The state change of one key press or release is reported once, after the platform handled it.
template <class TBase> template <class F> void TToggleInternal<TBase>::HoldChange(F Base) {
    // OnChange depends on the state before and after the whole handling: two toggles that cancel
    // out report nothing. Qt's clicked signal is sent from within Base, so its receivers run
    // before OnChange.
    const bool before = this->isChecked();
    FHoldChange = true;
    Base();
    FHoldChange = false;
    if (this->isChecked() != before && OnChange) OnChange(this);
}

template <class TBase> void TToggleInternal<TBase>::keyPressEvent(QKeyEvent* Event) {
    HoldChange([&] { TBase::keyPressEvent(Event); });
}

template <class TBase> void TToggleInternal<TBase>::keyReleaseEvent(QKeyEvent* Event) {
    HoldChange([&] { TBase::keyReleaseEvent(Event); });
}

template <class TBase> void TToggleInternal<TBase>::mouseReleaseEvent(QMouseEvent* Event) {
    if (!this->isDown()) return; // a release without a press
    HoldChange([&] { TBase::mouseReleaseEvent(Event); });
}

template <class TBase> void TToggleInternal<TBase>::changeEvent(QEvent* Event) {
    TBase::changeEvent(Event);
    // A new font or style changes the text's width, so the size is renewed before
    // OnApplyStyleLookup is called.
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
        UpdateSize();
        if (Event->type() == QEvent::StyleChange && OnApplyStyleLookup) OnApplyStyleLookup(this);
    }
}

// The member bodies live in this source file, so a toggle on another base class needs its own line
// here or it will not link.
template class TToggleInternal<QCheckBox>;
template class TToggleInternal<QRadioButton>;

// Speed button

TSpeedButton::TSpeedButton(QWidget* AOwner) : QAbstractButton(AOwner) {
    FStyleLookup = QStringLiteral("formulspeedbuttonstyle");
    // The hint starts without a text, and the helper makes no popup for a blank one, so Show has
    // no effect until a text is set.
    FHint = new TTextHintHelper(this, uiplatform::TCalloutPosition::Bottom, Qt::AlignHCenter, QString());
    setFocusPolicy(Qt::StrongFocus);
    // Mouse, keyboard and click() all go through this signal, so Click is the one place where the
    // action happens.
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

TSpeedButton::~TSpeedButton() {
    if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
}

void TSpeedButton::Click() {
    // A button without a handler serves to show its hint: a click opens it, and closes it again
    // only if DontCloseOnClick is off.
    if (!OnClick) {
        if (FHint->DontCloseOnClick())
            FHint->SetIsOpen(true);
        else
            FHint->SetIsOpen(!FHint->IsOpen());
        return;
    }
    OnClick(this);
}

void TSpeedButton::SetDefault(bool Value) {
    if (Value == FDefault) return;
    FDefault = Value;
    UpdateDefaultLook();
    // The button may not have a parent window yet; WatchWindowKeys then does nothing and showEvent
    // tries again.
    WatchWindowKeys();
}

void TSpeedButton::SetShortcut(TShortCut Value) {
    FShortcut = Value;
    WatchWindowKeys();
    update();
}

void TSpeedButton::UpdateDefaultLook() {
    QFont f = font();
    f.setBold(FDefault);
    setFont(f);
}

void TSpeedButton::AssignBitmap(const QImage* Bitmap) {
    // Null removes the picture. The caption cleared by an earlier picture does not come back.
    if (!Bitmap) {
        delete FImage;
        FImage = nullptr;
        return;
    }
    setText(QString());
    if (!FImage) {
        FImage = new TImage(this);
        // The picture covers nearly the whole button and would otherwise take its clicks.
        FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        uiplatform::SetWidgetAlign(FImage, uiplatform::TWidgetAlign::Client, QMarginsF(2, 2, 2, 2));
        // Shown first: the placing passes over hidden children, and a picture given to a shown button starts
        // hidden.
        FImage->show();
        uiplatform::AlignChildWidgets(this);
    }
    // A deep copy, so the caller may change or free its image.
    FImage->SetBitmap(Bitmap->copy());
}

// Clicks the button if key and modifiers equal its shortcut exactly, and sets Key to 0 to mark it
// as used. A disabled button leaves the key to others.
void TSpeedButton::DialogKey(int& Key, Qt::KeyboardModifiers Shift) {
    if (!Key || !isEnabled()) return;
    if (!FShortcut) return;
    for (TShortCut a : ActionShortCuts)
        if (a == FShortcut) return; // the platform's action handles it
    if ((FShortcut & 0xFF) == Key && ShortCutShift(FShortcut) == Shift) {
        click();
        Key = 0;
    }
}

void TSpeedButton::AfterDialogKey(int& Key, Qt::KeyboardModifiers) {
    // The default action comes after the shortcuts. Code 13 stands for both Return and the
    // keypad's Enter, and modifiers are not looked at.
    if (FDefault && Key == 13 && isEnabled()) {
        click();
        Key = 0;
    }
}

void TSpeedButton::WatchWindowKeys() {
    QWidget* w = window();
    // A button without a parent is its own window, so there is nothing to watch. After a move to
    // another window the filter moves along, so that the old window no longer triggers the button.
    if (w == this || w == FWatchedWindow) return;
    if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
    FWatchedWindow = w;
    w->installEventFilter(this);
}

bool TSpeedButton::eventFilter(QObject* Watched, QEvent* Event) {
    // The filter sits on the window, so it sees only keys that the focused control did not accept
    // and Qt passed up the parents. A hidden button does not react.
    if (Watched == FWatchedWindow && Event->type() == QEvent::KeyPress && isVisible()) {
        auto* k = static_cast<QKeyEvent*>(Event);
        int key = QtKeyToVirtualKey(k->key());
        // Drops the keypad flag, which Qt sets for the keypad's keys and which would spoil the
        // exact comparison in DialogKey.
        const Qt::KeyboardModifiers shift =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        DialogKey(key, shift);
        if (key) AfterDialogKey(key, shift);
        if (!key) return true;
    }
    return QAbstractButton::eventFilter(Watched, Event);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    // With this style the button paints nothing itself, but its child widgets are still drawn and
    // it can still be clicked.
    if (FStyleLookup == QLatin1String("SpeedButtonNoVisible")) return;
    QPainter p(this);
    if (isDown())
        p.fillRect(rect(), QColor::fromRgba(0x30000000));
    else if (underMouse() && isEnabled())
        p.fillRect(rect(), QColor::fromRgba(0x18000000));
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? Qt::black : Qt::gray);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    if (FShowFocusBorder && hasFocus()) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // One pixel smaller, because drawRect with a pen of 1 reaches one pixel past the given
        // width and height and would be cut off.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TSpeedButton::enterEvent(QEnterEvent* Event) {
    QAbstractButton::enterEvent(Event);
    FHint->Show();
}

void TSpeedButton::hideEvent(QHideEvent* Event) {
    QAbstractButton::hideEvent(Event);
    // The hint must not stay open beside a button that is no longer there.
    FHint->SetIsOpen(false);
}

void TSpeedButton::showEvent(QShowEvent* Event) {
    QAbstractButton::showEvent(Event);
    // By now the button has its final window, which may differ from the one known when the
    // shortcut was set.
    if (FShortcut || FDefault) WatchWindowKeys();
    uiplatform::AlignChildWidgets(this);
}

void TSpeedButton::resizeEvent(QResizeEvent* Event) {
    QAbstractButton::resizeEvent(Event);
    uiplatform::AlignChildWidgets(this); // pictures and captions placed in the button
}

void TSpeedButton::focusInEvent(QFocusEvent* Event) {
    QAbstractButton::focusInEvent(Event);
    // Repaints so that the focus border appears; focusOutEvent does the same to remove it.
    update();
}

void TSpeedButton::focusOutEvent(QFocusEvent* Event) {
    QAbstractButton::focusOutEvent(Event);
    update();
}

// Scroll box

TVertScrollBox::TVertScrollBox(QWidget* AOwner) : QScrollArea(AOwner) {
    // Lets Qt fit the content widget to the visible area.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

// Combo box

TComboBox::TComboBox(QWidget* AOwner) : QComboBox(AOwner) {
    // The prompt's visibility first, so that the width is the chosen text's, not the prompt's.
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        UpdateLabelVisibility();
        DoAutoSize();
    });
}

TLabel* TComboBox::DefaultTextLabel() {
    // The prompt label is created on first request. The other methods test the pointer, so a combo
    // box without a prompt does not get a label.
    if (!FDefaultTextLabel) {
        FDefaultTextLabel = new TLabel(this);
        FDefaultTextLabel->SetAutoSize(true);
        FDefaultTextLabel->SetVertTextAlign(Qt::AlignVCenter);
        FDefaultTextLabel->move(5, 0);
        // A prompt that changes its size changes the width of the combo box as well.
        FDefaultTextLabel->OnResize = [this](TLabel*) { DoAutoSize(); };
        UpdateLabelVisibility();
    }
    return FDefaultTextLabel;
}

void TComboBox::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    DoAutoSize();
}

void TComboBox::UpdateToMaxWidthItem() {
    // Fits the widest item whether or not automatic sizing is on. A widest text of 84.5 gives 114,
    // as the sum of 114.5 is cut to a whole number. Items added later do not widen the box by
    // themselves.
    double w = 0;
    for (int i = 0; i < count(); ++i)
        w = std::max(w, CalculateTextSize(nullptr, itemText(i)).x());
    resize(int(w + 30), height());
}

void TComboBox::DoAutoSize() {
    if (!FAutoSize) return;
    double w = 0;
    // isHidden looks at the label's own flag, so this also works before the window is shown, when
    // isVisible would still be false. With neither prompt nor selection the width is 30.
    if (FDefaultTextLabel && !FDefaultTextLabel->isHidden())
        w = FDefaultTextLabel->width();
    else if (currentIndex() >= 0)
        w = CalculateTextSize(nullptr, currentText()).x();
    resize(int(w + 30), height());
}

void TComboBox::UpdateLabelVisibility() {
    // The prompt stands in for a missing selection, so it is shown only at index -1.
    if (FDefaultTextLabel) FDefaultTextLabel->setVisible(currentIndex() == -1);
}

// Button

TButton::TButton(QWidget* AOwner) : QPushButton(AOwner) {}

void TButton::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    DoAutoSize();
}

void TButton::SetAutoSizeMinWidth(float Value) {
    if (Value == FAutoSizeMinWidth) return;
    FAutoSizeMinWidth = Value;
    DoAutoSize();
}

void TButton::SetText(const QString& Value) {
    setText(Value);
    DoAutoSize();
}

void TButton::EndUpdate() {
    // The counter does not drop below zero, so an extra call does no harm. In nested updates
    // DoAutoSize does nothing until the outermost one has ended.
    if (FUpdating > 0) --FUpdating;
    DoAutoSize();
}

void TButton::DoAutoSize() {
    if (!FAutoSize || FUpdating) return;
    const QFont f = font();
    double w = CalculateTextSize(&f, text()).x() + 2 * TextMargins;
    // A minimum of 0 means none. With a minimum of 80, a text that needs 60 including its margins
    // gives a button 80 wide, and one that needs 95 keeps its 95.
    if (FAutoSizeMinWidth != 0 && w < FAutoSizeMinWidth) w = FAutoSizeMinWidth;
    resize(int(std::ceil(w)), height());
}

} // namespace uComponents
