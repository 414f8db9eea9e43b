/*
 * Exercises the kit's menu items and widgets without their application: identifiers and JSON of a
 * menu bar, joined change notices, shortcuts, image colouring, automatic sizes, hints, effects and
 * lookup of children by class. A small menu tree serves the menu tests. Hint tests swap the global
 * popup factory for one that counts, and put the kit's own back when they end, since the factory
 * is shared by the whole process. A fake host, alive for one block, stands in where a setting or
 * the icons come from the application.
 */
#include "base/child_of.h"
#include "controls_host_fake.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui_test_app.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The kit's own hint popups, put back after a test used fakes.
static const TTextHintPopupFactory& KitHintPopups() {
    // Taken at the first call and kept from then on, so that call must come before any test
    // installs fakes; otherwise the fake factory would be remembered as the kit's.
    static const TTextHintPopupFactory kit = TextHintPopupFactory();
    return kit;
}
// Makes that first call while the program's static objects are set up, before any test runs; the
// value itself is not used.
[[maybe_unused]] static const bool kKitHintPopupsKept = (KitHintPopups(), true);

namespace test_ucomponents {

using namespace uComponents;

namespace {

// The form expected of an ID: MD5 of the UTF-8 path as upper-case hex digits.
QString Md5(const QString& Path) {
    return QString::fromLatin1(
        QCryptographicHash::hash(Path.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// The bar holds File; File holds New and Exit; New holds Deep. That gives one item on the third
// level, where the ID is made from a path, and two siblings for the JSON order.
struct TMenuFixture {
    TMenuBar Bar;
    TMenuItem *File, *New, *Deep, *Exit;
    TMenuFixture() {
        File = new TMenuItem(nullptr, "miPlik");
        File->SetText("Plik");
        Bar.AddItem(File);
        New = new TMenuItem(nullptr, "miNowy");
        New->SetText("Nowy");
        New->SetShortCut(scCtrl | 'N');
        File->AddItem(New);
        Deep = new TMenuItem(nullptr, "miSzablon");
        Deep->SetText("Z szablonu");
        New->AddItem(Deep);
        Exit = new TMenuItem(nullptr, "miZakoncz");
        // The quotes and the Polish letter are there for the JSON test, which must escape the one
        // and keep the other.
        Exit->SetText("Zakończ \"teraz\"");
        File->AddItem(Exit);
    }
};

// Records what the hint helper asks of its popups.
struct TFakeHintPopup : ITextHintPopup {
    // The counters are static because each popup is handed over to whoever asked for it; the
    // counts can be read without a popup at hand.
    static inline int Made = 0, Shown = 0;
    bool Open = false;
    void Show() override { ++Shown; }
    bool IsOpen() const override { return Open; }
    void SetIsOpen(bool Value) override { Open = Value; }
};

void InstallFakePopups() {
    // Counts are set back on installing, so no test sees the popups of an earlier one.
    TFakeHintPopup::Made = TFakeHintPopup::Shown = 0;
    SetTextHintPopupFactory([](const TTextHintPopupParams&) {
        ++TFakeHintPopup::Made;
        return std::make_unique<TFakeHintPopup>();
    });
}

} // namespace

TEST(MenuItems, IdentifiersFromTheNamePathStayAfterRenaming) {
    EnsureTestApp();
    TMenuFixture m;
    // The outermost item decides the path of a third-level item; a second-level one keeps its own name.
    EXPECT_EQ(m.File->ID(), Md5("miPlik"));
    EXPECT_EQ(m.New->ID(), Md5("miNowy"));
    EXPECT_EQ(m.Deep->ID(), Md5("miPlik_miSzablon"));
    // Read before the renaming, so this shows that an ID once given is kept and not worked out
    // again from the new name.
    const QString id = m.Exit->ID();
    m.Exit->setObjectName("renamed");
    EXPECT_EQ(m.Exit->ID(), id);

    // Names are unique within the bar, so every ID names one item.
    auto* twin = new TMenuItem(nullptr, "miNowy");
    // On a clash the newcomer is renamed, and the item already in the bar keeps its name.
    m.File->AddItem(twin);
    EXPECT_NE(twin->objectName(), QStringLiteral("miNowy"));
    auto* unnamed = new TMenuItem;
    m.Bar.AddItem(unnamed);
    EXPECT_FALSE(unnamed->objectName().isEmpty());
    // Items added together are unique among themselves too.
    const std::vector<TMenuItem*> together{new TMenuItem(nullptr, "miPlik"), new TMenuItem(nullptr, "miNew"),
                                           new TMenuItem(nullptr, "miNew")};
    // miPlik is taken by the outermost item, so the first is renamed. The first miNew is free and
    // stays; the second clashes with its neighbour in the same call.
    m.Exit->AddItems(together);
    EXPECT_NE(together[0]->objectName(), QStringLiteral("miPlik"));
    EXPECT_EQ(together[1]->objectName(), QStringLiteral("miNew"));
    EXPECT_NE(together[2]->objectName(), QStringLiteral("miNew"));
    EXPECT_NE(together[0]->objectName(), together[2]->objectName());
    EXPECT_EQ(m.Exit->Items().size(), 3u);

    int clicks = 0;
    QObject::connect(m.Deep, &QAction::triggered, [&] { ++clicks; });
    // The search goes down to the third level and triggers the item; an ID that no item has
    // returns false and clicks nothing.
    EXPECT_TRUE(m.Bar.DoClickByItemID(m.Deep->ID()));
    EXPECT_FALSE(m.Bar.DoClickByItemID("00"));
    EXPECT_EQ(clicks, 1);
}

TEST(MenuItems, JSONOfTheBar) {
    EnsureTestApp();
    TMenuFixture m;
    QImage pic(16, 16, QImage::Format_ARGB32);
    pic.fill(Qt::red);
    m.Exit->SetBitmap(pic);
    m.Exit->SetEnabled(false);
    const QString json = m.Bar.AsJSON();
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    ASSERT_TRUE(doc.isArray()) << json.toStdString();
    // The bar's array holds File alone, whose ITEMS are New at 0 and Exit at 1; Deep is the first
    // item inside New.
    const QJsonObject file = doc.array()[0].toObject();
    const QJsonArray items = file["ITEMS"].toArray();
    ASSERT_EQ(items.size(), 2);
    const QJsonObject deep = items[0].toObject()["ITEMS"].toArray()[0].toObject();
    // A plain item: exactly six pairs, in order, flags as strings.
    EXPECT_EQ(deep.size(), 6);
    // Compared as text, because a parsed QJsonObject does not keep the order in which the pairs
    // were written.
    const QString deepText = m.Deep->AsJSON();
    EXPECT_EQ(deepText, QStringLiteral("{\"ID\":\"%1\",\"CAPTION\":\"Z szablonu\",\"CHECKED\":\"false\","
                                       "\"ENABLED\":\"true\",\"VISIBLE\":\"true\",\"SHORTCUT\":0}")
                            .arg(Md5("miPlik_miSzablon")));
    EXPECT_EQ(items[0].toObject()["SHORTCUT"].toInt(), scCtrl | 'N');
    const QJsonObject exit = items[1].toObject();
    EXPECT_EQ(exit["CAPTION"].toString(), QStringLiteral("Zakończ \"teraz\""));
    EXPECT_EQ(exit["ENABLED"].toString(), QStringLiteral("false"));
    const QString bitmap = exit["BITMAP"].toString();
    // Base64 is cut into lines of 76 characters with CRLF. The last piece is left out because it
    // may be shorter.
    for (const QString& line : bitmap.split("\r\n").mid(0, bitmap.split("\r\n").size() - 1))
        EXPECT_EQ(line.size(), 76);
    QImage back;
    // QByteArray::fromBase64 skips characters outside the alphabet, so the line breaks need not be
    // removed first.
    ASSERT_TRUE(back.loadFromData(QByteArray::fromBase64(bitmap.toLatin1()), "PNG"));
    EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::red));
}

TEST(MenuItems, ChangesOfOnePassGiveOneNotification) {
    EnsureTestApp();
    TMenuFixture m;
    // Adding the fixture's items has already started the timer. Unless it runs out first, its
    // notice would land in senders and spoil the counts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.Bar.OnChangeTimer(); }, 1000)); // the additions' own notice
    ASSERT_FALSE(m.Bar.OnChangeTimer());
    std::vector<void*> senders;
    m.Bar.OnChange().Add([&](void* Sender) { senders.push_back(Sender); });
    m.New->SetText("Nowy"); // the same caption: nothing
    // Time for a delayed notice to arrive, so the empty list means none was sent.
    QTest::qWait(20);
    EXPECT_TRUE(senders.empty());
    // Nine captions and one check mark make ten changes in one pass. They give one notice, sent
    // later from the event loop, with the item changed last as its sender.
    for (int i = 0; i < 9; ++i)
        m.New->SetText(QStringLiteral("Nowy %1").arg(i));
    m.Exit->SetIsChecked(true);
    EXPECT_TRUE(senders.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !senders.empty(); }, 1000));
    QTest::qWait(20);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], m.Exit);

    // With the timer off the notice comes within the call itself: nothing runs the event loop
    // between the change and the check.
    m.Bar.SetOnChangeTimerMode(false);
    m.Deep->SetVisible(false);
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[1], m.Deep);
}

TEST(MenuItems, OverrideShortcutsClickTheItem) {
    EnsureTestApp();
    TMenuItem item;
    int clicks = 0;
    QObject::connect(&item, &QAction::triggered, [&] { ++clicks; });
    item.AddOverrideShortCut(0x70, Qt::NoModifier);
    // The same key and modifiers a second time are not added, so one press gives one click and one
    // removal empties the list.
    item.AddOverrideShortCut(0x70, Qt::NoModifier);
    EXPECT_EQ(item.OverrideShortCutCount(), 1);
    int key = 0x70;
    // The key is passed by reference, and 0 afterwards means it was used. Modifiers must match
    // exactly: with Shift the key comes back unchanged and nothing is clicked.
    item.DialogKey(key, Qt::ShiftModifier);
    EXPECT_EQ(key, 0x70);
    item.DialogKey(key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(clicks, 1);
    item.RemoveOverrideShortCut(0x70, Qt::NoModifier);
    EXPECT_EQ(item.OverrideShortCutCount(), 0);
}

TEST(Interposers, ImageFramesAndIcons) {
    EnsureTestApp();
    TImage none;
    none.SetGifResName("NoSuchPicture%s_PNG");
    EXPECT_EQ(none.GifFrameCount(), 0);
    EXPECT_TRUE(none.GifResName().isEmpty()); // the pattern is not kept
    none.SetGifTime(500);
    // Starting without frames is allowed and the timer counts as running, so a step must cope with
    // a count of 0.
    none.GifStart();
    EXPECT_TRUE(none.IsGifRunning());
    none.GifFrameStep(10000); // nothing to show
    EXPECT_TRUE(none.Bitmap().isNull());

    TImage gif;
    gif.SetGifResName("Converting%s_GIF");
    ASSERT_EQ(gif.GifFrameCount(), 30);
    EXPECT_EQ(gif.GifAssignedFrameIndex(), 0);
    EXPECT_FALSE(gif.IsGifRunning());
    gif.SetGifTime(300); // 30 frames: one each 300 / 30 + 1 = 11 ms
    gif.GifStart();
    gif.GifStop();
    // From frame 15 the pass is 150 ms on: frame 150 / 11, a little later at most one more.
    gif.SetGifCurrentFrameIndex(15);
    // In whole numbers 150 / 11 is 13, so the index may fall below the 15 just set.
    EXPECT_GE(gif.GifAssignedFrameIndex(), 13);
    EXPECT_LE(gif.GifAssignedFrameIndex(), 14);
    EXPECT_FALSE(gif.IsGifRunning()); // the stopped timer stays stopped

    TImage icon;
    icon.SetFABitmap(KitIcons().FaInfo);
    icon.SetFAColor(0xFFE74C3C);
    ASSERT_FALSE(icon.Bitmap().isNull());
    bool someRed = false;
    // One pixel of exactly that colour is enough: blended edge pixels of the icon need not match
    // it.
    for (int y = 0; y < icon.Bitmap().height(); ++y)
        for (int x = 0; x < icon.Bitmap().width(); ++x)
            if (icon.Bitmap().pixel(x, y) == 0xFFE74C3Cu) someRed = true;
    EXPECT_TRUE(someRed);
    ColorManager().SetObjectColor(&icon);
    EXPECT_EQ(icon.FAColor(), ColorManager().Color());
}

// Only a mask takes a colour: one nobody colours shows its own dark drawing, and a plain picture keeps its
// own colours whatever colour it is given (it never turns into a blank white square).
TEST(Interposers, ImageColoursMasksOnlyAndKeepsPlainPictures) {
    EnsureTestApp();
    // Gives the grey value of the darkest pixel that is more than half opaque. Transparent pixels
    // are passed over, as their colour is not seen, and 255 comes back when nothing qualifies, so
    // an empty or white picture fails the check below 60.
    const auto darkest = [](const QImage& B) {
        int d = 255;
        for (int y = 0; y < B.height(); ++y)
            for (int x = 0; x < B.width(); ++x)
                if (qAlpha(B.pixel(x, y)) > 128) d = std::min(d, qGray(B.pixel(x, y)));
        return d;
    };
    TImage mask;
    mask.SetFABitmap(KitIcons().FaFolder);
    ASSERT_FALSE(mask.Bitmap().isNull());
    EXPECT_LT(darkest(mask.Bitmap()), 60);

    const QImage& picture = *KitIcons().Add;
    // Two ways of giving a colour: directly on the image, and through the colour manager with its
    // own or a stated colour.
    const struct {
        const char* Name;
        std::function<void(TImage&)> Colour;
    } ways[] = {
        {"white", [](TImage& I) { I.SetFAColor(0xFFFFFFFF); }},
        {"accent", [](TImage& I) { ColorManager().SetObjectColor(&I); }},
        {"grey", [](TImage& I) { ColorManager().SetObjectColor(&I, 0xFF808080); }},
    };
    for (const auto& w : ways) {
        TImage plain;
        plain.SetBitmap(picture);
        w.Colour(plain);
        EXPECT_EQ(plain.Bitmap(), picture) << w.Name;
        // Taken out of the colour manager before the image dies at the end of this pass.
        ColorManager().UnregisterObject(&plain);
    }
}

TEST(Interposers, CheckBoxSizesAndReportsOneChange) {
    EnsureTestApp();
    TCheckBox box;
    box.setMinimumWidth(12);
    box.SetAutoSize(true);
    EXPECT_EQ(box.width(), 17); // empty text: minimum width + 5
    box.SetText("Zgoda");
    // The text's width rounded up to whole pixels, plus 25.
    EXPECT_EQ(box.width(), int(std::ceil(QFontMetricsF(box.font()).horizontalAdvance("Zgoda"))) + 25);
    int changes = 0;
    box.OnChange = [&](QObject*) { ++changes; };
    // A known size, so that the click at (5, 12) below falls inside the box.
    box.resize(120, 24);
    box.show();
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(changes, 1);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &release); // a release without a press does nothing
    EXPECT_TRUE(box.IsChecked());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 12));
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(changes, 2);
}

TEST(Interposers, SpeedButtonShortcutDefaultAndHint) {
    EnsureTestApp();
    InstallFakePopups();
    QWidget window;
    auto* button = new TSpeedButton(&window);
    int clicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    button->SetShortcut(scCtrl | 'P');
    window.show();
    int key = 'P';
    // Called directly first: the key turns to 0 when the button uses it. The same shortcut then
    // goes through the window and must click once more, not twice.
    button->DialogKey(key, Qt::ControlModifier);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier); // through the window's key handling
    EXPECT_EQ(clicks, 2);
    // The same shortcut on the button's action: the key stays with the platform.
    button->ActionShortCuts = {TShortCut(scCtrl | 'P')};
    key = 'P';
    button->DialogKey(key, Qt::ControlModifier);
    EXPECT_EQ(key, 'P');
    EXPECT_EQ(clicks, 2);

    // Being the default button shows as bold text and makes Return in the window click it.
    button->SetDefault(true);
    EXPECT_TRUE(button->font().bold());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(clicks, 3);

    // Without a click handler a click opens the hint; a blank hint is never made.
    button->OnClick = nullptr;
    button->click();
    EXPECT_EQ(TFakeHintPopup::Made, 0);
    button->Hint()->SetText("Drukuj formularz");
    button->click();
    EXPECT_EQ(TFakeHintPopup::Made, 1);
    EXPECT_TRUE(button->Hint()->IsOpen());
    // Until this is set to false, a click on the button is not meant to close the open hint.
    button->Hint()->SetDontCloseOnClick(false);
    button->click(); // toggles
    EXPECT_FALSE(button->Hint()->IsOpen());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(button, &enter);
    // Opening by click goes through SetIsOpen, which the fake does not count, so the single Show
    // comes from the pointer entering.
    EXPECT_EQ(TFakeHintPopup::Shown, 1);
    SetTextHintPopupFactory(KitHintPopups());
}

TEST(Interposers, HintHelperGoesWithItsTarget) {
    EnsureTestApp();
    InstallFakePopups();
    auto* target = new QWidget;
    // Spaces and a line break count as blank: neither showing nor opening makes a popup.
    auto* blank = new TTextHintHelper(target, uiplatform::TCalloutPosition::Top, Qt::AlignLeft, "  \r\n ");
    blank->Show();
    blank->SetIsOpen(true);
    EXPECT_FALSE(blank->IsOpen());
    EXPECT_EQ(TFakeHintPopup::Made, 0);
    // A QPointer turns null when its object is destroyed, so it can be asked after the helper has
    // gone along with its target.
    QPointer<TTextHintHelper> guard(blank);
    delete target;
    EXPECT_TRUE(guard.isNull());
    SetTextHintPopupFactory(KitHintPopups());
}

TEST(Interposers, CalloutPaddingFollowsTheTip) {
    TCalloutRectangleInternal c;
    EXPECT_EQ(c.Fill()->Color(), 0xFFFFFFFFu);
    c.SetCalloutLength(15);
    EXPECT_EQ(c.Padding(), QMarginsF()); // without AutoPadding the padding stays
    c.SetAutoPadding(true);
    // Margins run left, top, right, bottom. The tip's 15 pixels are added on the side it points
    // from, and moving it to the right clears the top again.
    EXPECT_EQ(c.Padding(), QMarginsF(0, 15, 0, 0));
    c.SetCalloutPosition(uiplatform::TCalloutPosition::Right);
    EXPECT_EQ(c.Padding(), QMarginsF(0, 0, 15, 0));
    c.SetMainColorStroke(true);
    EXPECT_TRUE(ColorManager().IsRegistered(c.Stroke()));
    c.SetShadow(true);
    ASSERT_TRUE(c.ShadowEffect());
    EXPECT_EQ(c.ShadowEffect()->color().rgba(), 0xFFD3D3D3u);
    c.SetMainColorShadow(true);
    EXPECT_EQ(c.ShadowEffect()->color().rgba(), ColorManager().Color());
    // Switching the shadow off removes the effect object, so a pointer to it must not be kept.
    c.SetShadow(false);
    EXPECT_FALSE(c.ShadowEffect());
}

TEST(Interposers, LabelLinksAndTextChanges) {
    EnsureTestApp();
    TLabel label;
    int changes = 0;
    label.OnTextChange = [&](QObject*) { ++changes; };
    label.SetText("a");
    // Setting the text it already has is no change, so the handler has run once.
    label.SetText("a");
    EXPECT_EQ(changes, 1);
    // Being a link also makes the label take mouse events, without which neither the hand cursor
    // nor the underline would come.
    label.SetIsLink(true);
    EXPECT_EQ(label.FontColor(), 0xFF0000FFu);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.font().underline());
    label.SetIsLink(false);
    EXPECT_EQ(label.FontColor(), 0xFF000000u);
}

TEST(Interposers, ComboBoxAndButtonSizeToTheirText) {
    EnsureTestApp();
    TComboBox combo;
    combo.addItems({"PIT-37", "PIT-36 z załącznikami"});
    // With nothing selected the default text is shown and sets the width; choosing an item hides
    // it and the item's text takes over.
    combo.setCurrentIndex(-1);
    combo.SetAutoSize(true);
    TLabel* label = combo.DefaultTextLabel();
    label->SetText("Wybierz formularz");
    EXPECT_TRUE(label->isVisibleTo(&combo));
    EXPECT_EQ(combo.width(), label->width() + 30);
    combo.setCurrentIndex(0);
    EXPECT_FALSE(label->isVisibleTo(&combo));
    EXPECT_EQ(combo.width(), int(CalculateTextSize(nullptr, "PIT-37").x() + 30));
    // Sizes to the widest entry, although the shorter one remains selected.
    combo.UpdateToMaxWidthItem();
    EXPECT_EQ(combo.width(), int(CalculateTextSize(nullptr, "PIT-36 z załącznikami").x() + 30));

    TButton button;
    button.SetAutoSize(true);
    button.SetAutoSizeMinWidth(100);
    button.SetText("OK");
    // The text alone would be narrower, so the minimum of 100 decides.
    EXPECT_EQ(button.width(), 100);
    const QString wide = "Zapisz i wyślij deklarację do urzędu skarbowego";
    const QFont f = button.font();
    button.BeginUpdate();
    button.SetText(wide);
    EXPECT_EQ(button.width(), 100); // inside an update nothing is sized
    // The size put off during the update is worked out here: the text's width plus a margin on
    // both sides, rounded up.
    button.EndUpdate();
    EXPECT_EQ(button.width(), int(std::ceil(CalculateTextSize(&f, wide).x() + 2 * TButton::TextMargins)));
}

TEST(Interposers, EffectsFollowTheShadowSetting) {
    EnsureTestApp();
    TShadowEffect shadow;
    TGlowEffect glow;
    EXPECT_TRUE(shadow.Enabled()); // no core: the display default, shadows on
    shadow.SetEnabled(false);
    EXPECT_FALSE(shadow.Enabled());
    glow.SetEnabled(true);
    EXPECT_TRUE(glow.Enabled());
    EXPECT_EQ(glow.offset(), QPointF(0, 0));
    {
        // The fake host is in force while it lives, so its setting ends with this block.
        TFakeControlsHost host;
        host.Shadows = false; // the application's display setting switches them off
        TShadowEffect off;
        EXPECT_FALSE(off.Enabled());
        off.SetEnabled(true);
        EXPECT_FALSE(off.Enabled());
        // While shadows are switched off by the setting, SetEnabled changes nothing in either
        // direction: this glow stays enabled from before.
        glow.SetEnabled(false);
        EXPECT_TRUE(glow.Enabled());
    }
}

TEST(Interposers, IconsAreTheApplicationsWhileItIsThere) {
    EnsureTestApp();
    EXPECT_EQ(IconsModule(), nullptr);
    // Its address is kept to show that the kit returns to the same module, not a new one, once the
    // host is gone.
    TIconsModule* own = &KitIcons(); // the kit's own before the application made one
    {
        TFakeControlsHost host;
        EXPECT_EQ(IconsModule(), nullptr); // the factory table left the icons out
        EXPECT_EQ(&KitIcons(), own);
        // From here the host's icons take the place of the kit's own, for as long as the host
        // lives.
        host.Icons = std::make_shared<TIconsModule>();
        EXPECT_EQ(IconsModule(), host.Icons.get());
        EXPECT_EQ(&KitIcons(), host.Icons.get());
    }
    EXPECT_EQ(&KitIcons(), own);
}

TEST(Interposers, HintHelperOpensTheKitsCalloutPopup) {
    EnsureTestApp();
    // Set again here so the test does not depend on which tests ran before it.
    SetTextHintPopupFactory(KitHintPopups());
    QWidget target;
    target.setGeometry(100, 100, 80, 24);
    target.show();
    // Declared after its target, so it is destroyed first; the other way round the target would
    // delete it, as the test above shows.
    TTextHintHelper hint(&target, uiplatform::TCalloutPosition::Bottom, Qt::AlignLeft,
                         "Domyślna organizacja");
    hint.SetIsOpen(true);
    ASSERT_TRUE(hint.IsOpen());
    auto* popup = dynamic_cast<ITextHintPopup*>(hint.HintPopup());
    ASSERT_NE(popup, nullptr);
    hint.SetIsOpen(false);
    EXPECT_FALSE(hint.IsOpen());
    // Closing drops the popup, so a pointer got from HintPopup is good just while the hint is
    // open.
    EXPECT_EQ(hint.HintPopup(), nullptr);
}

// Our widget classes declare no meta-object of their own: found by class, a speed button is the speed button,
// not the first button of another class before it (what findChild hands back cast to it), nor a label.
TEST(ChildrenByClass, FindOnlyObjectsOfTheClass) {
    EnsureTestApp();
    // The order matters: a plain button and a label come before the speed button, which sits one
    // level deeper, so a search that took the first button would return the wrong one.
    QWidget owner;
    auto* plain = new QPushButton(&owner);
    auto* label = new TLabel(&owner);
    auto* inner = new QWidget(&owner);
    auto* speed = new TSpeedButton(inner);
    speed->setObjectName(QStringLiteral("speed"));
    EXPECT_EQ(ChildOf<TSpeedButton>(&owner), speed);
    EXPECT_EQ(ChildOf<TSpeedButton>(&owner, QStringLiteral("speed")), speed);
    EXPECT_EQ(ChildOf<TSpeedButton>(&owner, QStringLiteral("other")), nullptr);
    // The speed button is a grandchild, so a search limited to direct children finds nothing.
    EXPECT_EQ(ChildOf<TSpeedButton>(&owner, QString(), Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_EQ(ChildOf<TLabel>(&owner), label);
    EXPECT_EQ(ChildrenOf<TSpeedButton>(&owner), QList<TSpeedButton*>{speed});
    // Asking for the common base class finds both buttons, at either depth, and leaves out the
    // label.
    EXPECT_EQ(ChildrenOf<QAbstractButton>(&owner).size(), 2);
    EXPECT_EQ(ChildOf<QPushButton>(&owner), plain);
}

} // namespace test_ucomponents
