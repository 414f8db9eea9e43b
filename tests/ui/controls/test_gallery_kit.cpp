// The gallery of the control kit: each scene is driven like a user would and left as a picture in
// <build>/test-output/controls/ for a person to look at.
#include "ui/controls/icons_module.h"
#include "ui/controls/list_box_internal.h"
#include "ui/controls/search_edit.h"
#include "ui_test_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// RYCO_TEST_OUTPUT_DIR has to be a string literal, because the compiler joins it to "/controls".
// mkpath makes missing parents too and accepts a directory that exists, so Save can call this for
// each picture.
QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls");
    QDir().mkpath(out);
    return out;
}

// Name comes without the extension, and a second picture under the same name replaces the first.
// Nothing compares the pixels: the test fails only when the file cannot be written, and even then
// it runs on.
void Save(QWidget* W, const char* Name) {
    EXPECT_TRUE(W->grab().save(OutDir() + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".png")))
        << Name;
}

// Runs the event loop in steps of 10 ms until the box stops its timers, for 200 steps or about 2 s
// at most. Running out of steps is not reported to the caller.
void Settle(TListBoxInternal& Box) {
    for (int i = 0; i < 200 && Box.IsTimersEnabled(); ++i)
        QTest::qWait(10);
}

} // namespace

TEST(GalleryKit, TreeListBoxWalkedByKeys) {
    EnsureTestApp();
    QWidget window;
    window.setWindowTitle("Galeria: lista drzewiasta");
    window.resize(320, 260);
    auto* box = new TListBoxInternal(&window);
    box->setGeometry(0, 0, 320, 260);
    box->SetBackgroundItemsEnabled(true);
    const QStringList years = {"Rozliczenie 2022", "Rozliczenie 2021", "Rozliczenie 2020"};
    std::vector<TListBoxItemInternal*> tops;
    // Each year holds two forms with two annexes each: 1 + 2 * (1 + 2) = 7 rows, so 21 in all.
    for (const QString& y : years) {
        auto* top = new TListBoxItemInternal(box);
        top->SetText(y);
        box->AddObject(top);
        tops.push_back(top);
        for (const QString& f : {QStringLiteral("PIT-37"), QStringLiteral("PIT-36")}) {
            auto* form = new TListBoxItemInternal(box);
            form->SetText(f);
            top->AddObject(form);
            for (const QString& a : {QStringLiteral("PIT/O"), QStringLiteral("PIT/D")}) {
                auto* annex = new TListBoxItemInternal(box);
                annex->SetText(a + QStringLiteral(" do ") + f);
                form->AddObject(annex);
            }
        }
    }
    // The key presses below count on this start: with everything folded, Home and Right lead from
    // the first year to its first form.
    box->CollapseAll();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle(*box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right); // expands 2022 and goes to its PIT-37
    EXPECT_EQ(box->Selected()->Text(), QStringLiteral("PIT-37"));
    QTest::keyClick(box, Qt::Key_Right); // expands PIT-37, to its PIT/O
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->Selected()->Text(), QStringLiteral("PIT/D do PIT-37"));
    Settle(*box);
    Save(&window, "tree_expanded");
    QTest::keyClick(box, Qt::Key_Left); // a leaf: its form collapses and is selected
    EXPECT_EQ(box->Selected()->Text(), QStringLiteral("PIT-37"));
    EXPECT_FALSE(box->Selected()->IsExpanded());
    // Only the state after both presses is checked, not which of the two folds the year.
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left); // 2022 collapses
    EXPECT_FALSE(tops[0]->IsExpanded());
    // A hidden annex of 2020 is selected: its ancestry opens and it is scrolled to.
    TListBoxItemInternal* hidden = tops[2]->Items()[1]->Items()[1];
    // This is "PIT/D do PIT-36" of 2020; the walk above opened rows of 2022 only.
    EXPECT_FALSE(hidden->Visible());
    box->SetSelected(hidden);
    // Checked before Settle, so the ancestors must be open by the time SetSelected returns; only
    // the picture waits for the timers.
    EXPECT_TRUE(hidden->Visible());
    EXPECT_TRUE(tops[2]->IsExpanded());
    Settle(*box);
    Save(&window, "tree_hidden_selected");
}

TEST(GalleryKit, FlatButtonsShowTheirLooks) {
    EnsureTestApp();
    QWidget window;
    window.resize(420, 150);
    window.setStyleSheet(QString());
    // Returns the button as TFlatButton*, so del is handled through the base type although it is a
    // TFlatButtonDelete.
    auto place = [&](TFlatButton* B, int X, int Y) {
        B->setGeometry(X, Y, 120, 30);
        return B;
    };
    auto* normal = place(new TFlatButton(&window), 10, 10);
    normal->SetText("Zapisz");
    auto* withIcon = place(new TFlatButton(&window), 140, 10);
    withIcon->CreateIcon();
    withIcon->Icon()->SetFABitmap(KitIcons().FaPrinter);
    withIcon->Icon()->SetFAColor(ColorManager().Color());
    withIcon->SetText("Drukuj");
    auto* del = place(new TFlatButtonDelete(&window), 270, 10);
    del->CreateIcon();
    del->Icon()->SetFABitmap(KitIcons().FaTrash);
    del->SetText("Usuń");
    del->UpdateStyle();
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 50, 420, 50);
    auto* inPanel = place(new TFlatButton(panel), 10, 10);
    inPanel->SetText("Wyłączony");
    // The panel is disabled, not the button: Qt hands the state down to children, and the button
    // must take the Disabled look from it.
    panel->setEnabled(false);
    auto* menu = new TFlatButtonMenu(&window);
    menu->setGeometry(140, 110, 120, 30);
    menu->SetText("Pozycja menu");
    menu->SetIsChecked(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(inPanel->LastLook(), TFlatButtonLook::Disabled);
    // Still true, as the button was never disabled itself; this shows that the look above came
    // from the parent.
    EXPECT_TRUE(inPanel->isEnabledTo(panel));
    Save(&window, "flat_buttons");
}

TEST(GalleryKit, SearchEditAndProgress) {
    EnsureTestApp();
    QWidget window;
    window.resize(300, 110);
    auto* search = new TFlatSearchEdit(&window);
    search->setGeometry(10, 10, 280, 26);
    auto* bar = new TFlatProgressBar(&window);
    bar->setGeometry(10, 50, 280, 12);
    bar->SetMax(100);
    bar->SetValue(40);
    auto* label = new TLabelIcon(&window);
    label->move(10, 75);
    label->resize(label->width(), 24);
    label->AddIcon()->SetFABitmap(KitIcons().FaChecked);
    label->FaColorImages(ColorManager().Color());
    label->Caption()->SetText("Wysłano do urzędu");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Save(&window, "search_empty");
    int searches = 0;
    search->OnSearch = [&](QObject*) { ++searches; };
    // Five keys in a row must end in one search, not five.
    QTest::keyClicks(search->Edit(), "Kowal");
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    QTest::qWait(200);
    // On a busy machine the 200 ms wait can last much longer and the search may rightly have run
    // by then, so zero is expected only while under 450 ms have passed.
    if (sinceLastKey.elapsed() < 450) {
        EXPECT_EQ(searches, 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches > 0; }, 2000));
    // Leaves time for a surplus second search to show up before the count is compared with 1.
    QTest::qWait(100);
    EXPECT_EQ(searches, 1);
    Save(&window, "search_typed");
}

TEST(GalleryKit, MenuBarGivesItsJSONAndRunsAnItemByID) {
    EnsureTestApp();
    QWidget window;
    window.resize(300, 40);
    auto* bar = new uComponents::TMenuBar(&window);
    auto* doc = new uComponents::TMenuItem(nullptr, "miDokument");
    doc->SetText("Dokument");
    bar->AddItem(doc);
    auto* print = new uComponents::TMenuItem(nullptr, "miDrukuj");
    print->SetText("Drukuj...");
    print->SetShortCut(scCtrl | 'P');
    doc->AddItem(print);
    bar->adjustSize();
    window.show();
    int printed = 0;
    QObject::connect(print, &QAction::triggered, [&] { ++printed; });
    // Text that does not parse gives an empty array, so the size check stops the test before
    // menu[0] is read.
    const QJsonArray menu = QJsonDocument::fromJson(bar->AsJSON().toUtf8()).array();
    ASSERT_EQ(menu.size(), 1);
    // The path is first top-level item, its ITEMS, first entry, ID: the click below uses the id as
    // a reader of the JSON would get it.
    const QString id = menu[0].toObject()["ITEMS"].toArray()[0].toObject()["ID"].toString();
    EXPECT_TRUE(bar->DoClickByItemID(id));
    // No event loop runs in between, so DoClickByItemID has to trigger the action before it
    // returns.
    EXPECT_EQ(printed, 1);
    Save(&window, "menu_bar");
}
