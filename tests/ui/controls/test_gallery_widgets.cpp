// The widgets of the kit in the gallery: the flat combo box, the path tabs, the simple tree, the footer,
// the import panel and the accordion, driven by keys and the pointer; each state is left as a picture in
// <build>/test-output/controls/.
#include "ui/controls/accordion_tab_control.h"
#include "ui/controls/animated_footer.h"
#include "ui/controls/flat_combo_box.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/path_tab_control.h"
#include "ui/controls/simple_tree.h"
#include "ui/controls/work_import_frame.h"
#include "ui_test_app.h"

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace test_gallery_widgets {

QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls");
    QDir().mkpath(out);
    return out;
}

void Save(QWidget* W, const char* Name) {
    EXPECT_TRUE(W->grab().save(OutDir() + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral(".png")))
        << Name;
}

void Show(QWidget& W) {
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
}

// The animation's clock: tests move it by hand.
struct TClock {
    qint64 Now = 0;
    void Bind(TAnimatedFloat* A) {
        A->Elapsed = [this] { return Now; };
    }
};

// A main window of the test with the "Zmień rozliczenie" commands.
struct TKindWindow : TMainFormInternal {
    TKindWindow() {
        auto* zmien = new uComponents::TMenuItem(this, QStringLiteral("miZmienRozliczenie"));
        for (auto [name, text] : {std::pair{"miIndywidualne", "Rozliczenie indywidualne"},
                                  std::pair{"miRazem", "Rozliczenie małżonków razem"}}) {
            auto* i = new uComponents::TMenuItem(nullptr, QLatin1String(name));
            i->SetText(QString::fromUtf8(text));
            zmien->AddItem(i);
            QObject::connect(i, &QAction::triggered, i, [this, i] { Clicked = i->objectName(); });
        }
        zmien->Items()[0]->SetIsChecked(true);
        zmien->Items()[1]->SetEnabled(false);
    }
    QString Clicked;
};

TEST(GalleryWidgets, FlatComboBoxChoosesByKeysWheelAndRowsAndKeepsItsChoiceThroughRemovals) {
    EnsureTestApp();
    QWidget window;
    window.resize(360, 320);
    auto* combo = new TFlatComboBox(&window);
    combo->setGeometry(10, 10, 200, 26);
    combo->SetTitle(QStringLiteral("Rok: "));
    combo->SetTitleIfEmpty(QStringLiteral("Wybierz rok"));
    combo->AssignStrings({"2020", "2021", "2022"});
    int changes = 0, drops = 0;
    combo->OnChange = [&](QObject* S) {
        EXPECT_EQ(S, combo);
        ++changes;
    };
    combo->OnDropDown = [&](QObject*) { ++drops; };
    Show(window);
    combo->setFocus();
    // Up on nothing chosen does nothing; Down chooses the first row.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->ItemIndex(), -1);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), QStringLiteral("Rok: 2020"));
    EXPECT_TRUE(combo->Items()[0]->IsChecked());
    // The wheel towards the user goes on, away goes back; beyond the last row nothing changes.
    QWheelEvent down(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(combo, &down);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(changes, 3);
    // Enter opens the list below the box; three rows make it 75 high.
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_TRUE(combo->DropDown());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(combo->Popup()->Size().height(), 75);
    EXPECT_GE(combo->Popup()->Size().width(), combo->width());
    EXPECT_EQ(combo->Popup()->PopupForm()->geometry().top(),
              combo->mapToGlobal(QPoint(0, combo->height())).y());
    Save(combo->Popup()->PopupForm(), "flat_combo_open");
    // A click on a row chooses it and closes the list.
    QTest::mouseClick(combo->Items()[1], Qt::LeftButton);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_FALSE(combo->DropDown());
    EXPECT_EQ(drops, 2);
    EXPECT_FALSE(combo->Items()[2]->IsChecked());
    EXPECT_EQ(combo->Icon()->FABitmap(), KitIcons().FaDropDown);
    // Choosing the chosen row fires nothing; -1 shows the empty title, unchecks and fires.
    const int before = changes;
    combo->SetItemIndex(1);
    EXPECT_EQ(changes, before);
    combo->SetItemIndex(-1);
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Wybierz rok"));
    EXPECT_FALSE(combo->Items()[1]->IsChecked());
    // Writes outside the rows are ignored.
    combo->SetItemIndex(7);
    combo->SetItemIndex(-2);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // A row removed before the chosen one: the index follows the chosen row, caption and OnChange as they
    // were.
    combo->SelectByText(QStringLiteral("2022"));
    ASSERT_EQ(combo->ItemIndex(), 2);
    const int changed = changes;
    combo->RemoveAndFreeItem(0);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->SelectedItem()->Text(), QStringLiteral("2022"));
    EXPECT_EQ(combo->Text(), QStringLiteral("Rok: 2022"));
    EXPECT_EQ(changes, changed);
    // Removing the chosen row clears the choice with its caption and OnChange.
    combo->RemoveAndFreeItem(1);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Wybierz rok"));
    EXPECT_EQ(changes, changed + 1);
    // Escape closes the list and leaves the box (a list just closed opens again only after 100 ms).
    QTest::qWait(150);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_TRUE(combo->DropDown());
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_FALSE(combo->DropDown());
    EXPECT_FALSE(combo->hasFocus());
    Save(&window, "flat_combo_closed");
}

TEST(GalleryWidgets, FlatComboBoxSizesItsListTheOptionsModeAndTheRequiredMark) {
    EnsureTestApp();
    QWidget window;
    window.resize(360, 200);
    auto* combo = new TFlatComboBox(&window);
    combo->setGeometry(10, 10, 150, 26);
    int drops = 0;
    combo->OnDropDown = [&](QObject*) { ++drops; };
    Show(window);
    // An empty box opens nothing and says nothing; closing always tells.
    combo->SetDropDownState(true);
    EXPECT_FALSE(combo->DropDown());
    EXPECT_EQ(drops, 0);
    combo->SetDropDownState(false);
    EXPECT_EQ(drops, 1);
    // No rows: width 0.
    combo->SetMaxWidth();
    EXPECT_EQ(combo->width(), 0);
    combo->resize(150, 26);
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("Pozycja numer %1").arg(i);
    combo->AssignStrings(twelve);
    EXPECT_EQ(combo->Popup()->Size().height(), 250);
    combo->SetMaxWidth();
    EXPECT_GT(combo->width(), 0);
    combo->SetItemIndex(11);
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(combo->DropDown());
    // The list scrolls to the chosen last row.
    QScrollBar* bar = combo->PopupScrollBox()->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GE(combo->Popup()->Size().width(), combo->width());
    Save(combo->Popup()->PopupForm(), "flat_combo_twelve");
    combo->SetDropDownState(false);

    // Options mode: a click toggles only that row's mark and closes the list; the index stays.
    auto* options = new TFlatComboBox(&window);
    options->setGeometry(10, 60, 200, 26);
    options->SetIsOptionsComboBox(true);
    options->SetTitleIfEmpty(QStringLiteral("Opcje"));
    options->AssignStrings({"Podatnik", "Małżonek"});
    options->show();
    QTest::mouseClick(options, Qt::LeftButton);
    ASSERT_TRUE(options->DropDown());
    QTest::mouseClick(options->Items()[1], Qt::LeftButton);
    EXPECT_TRUE(options->Items()[1]->IsChecked());
    EXPECT_FALSE(options->Items()[0]->IsChecked());
    EXPECT_EQ(options->ItemIndex(), -1);
    EXPECT_FALSE(options->DropDown());
    options->SetItemIndex(1);
    EXPECT_FALSE(options->Items()[1]->IsChecked());
    options->SetItemIndex(-1);
    EXPECT_EQ(options->ItemIndex(), -1);

    // Required: the red border in every look until a later check or a Require write.
    auto* req = new TFlatComboBox(&window);
    req->setGeometry(10, 110, 200, 26);
    req->AssignStrings({"Tak", "Nie"});
    req->SetRequire(true);
    req->show();
    EXPECT_FALSE(req->CheckRequire());
    EXPECT_EQ(req->LastLook(), TFlatButtonLook::Normal);
    EXPECT_EQ(req->Content()->Stroke()->Color(), 0xFFE74C3Cu);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(req, &enter);
    EXPECT_EQ(req->LastLook(), TFlatButtonLook::MouseOver);
    EXPECT_EQ(req->Content()->Stroke()->Color(), 0xFFE74C3Cu);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(req, &leave);
    req->setDown(true);
    req->UpdateStyle();
    EXPECT_EQ(req->LastLook(), TFlatButtonLook::Pressed);
    EXPECT_EQ(req->Content()->Stroke()->Color(), 0xFFE74C3Cu);
    req->setDown(false);
    req->setFocus();
    EXPECT_EQ(req->LastLook(), TFlatButtonLook::Focused);
    EXPECT_EQ(req->Content()->Stroke()->Color(), 0xFFE74C3Cu);
    Save(&window, "flat_combo_required");
    req->SetItemIndex(0);
    req->clearFocus();
    EXPECT_TRUE(req->RequireChecked());
    EXPECT_EQ(req->Content()->Stroke()->Color(), 0xFFE74C3Cu);
    EXPECT_TRUE(req->CheckRequire());
    EXPECT_FALSE(req->RequireChecked());
    EXPECT_EQ(req->Content()->Stroke()->Color(), 0xFFD3D3D3u);
}

TEST(GalleryWidgets, PathTabsLayOutChevronsShrinkALongTitleAndOfferTheKindCommands) {
    EnsureTestApp();
    TKindWindow window;
    window.resize(620, 140);
    auto* tabs = new TPathTabControl(&window);
    tabs->setGeometry(10, 10, 600, 50);
    TPathTabItem* a = tabs->Add();
    TPathTabItem* b = tabs->Add();
    EXPECT_EQ(b->Outline().size(), 5); // the last one a rectangle
    TPathTabItem* c = tabs->Add();
    for (auto [item, title] :
         {std::pair{a, "Rozliczenie"}, std::pair{b, "Podsumowanie"}, std::pair{c, "Zakończenie"}})
        item->SetLabel2Text(QString::fromUtf8(title));
    a->Icon()->SetFABitmap(KitIcons().FaOneCircle32);
    b->Icon()->SetFABitmap(KitIcons().FaTwoCircle32);
    c->Icon()->SetFABitmap(KitIcons().FaThreeCircle32);
    Show(window);
    EXPECT_EQ(c->Label1Text(), QStringLiteral("3"));
    // Widths: 200, then 215 each from 185 and 385; the former last one became a chevron.
    EXPECT_EQ(a->geometry(), QRect(0, 0, 200, 50));
    EXPECT_EQ(b->geometry(), QRect(185, 0, 215, 50));
    EXPECT_EQ(c->geometry(), QRect(385, 0, 215, 50));
    EXPECT_EQ(b->Outline().size(), 6);
    EXPECT_EQ(b->Outline()[2], QPointF(215, 25));
    EXPECT_TRUE(a->Label1()->isVisible());
    EXPECT_FALSE(a->ShadowPath());
    EXPECT_TRUE(b->ShadowPath());
    // A click beside the first item's point reaches the second.
    const QPoint beside = tabs->mapTo(&window, QPoint(198, 3));
    QWidget* hit = window.childAt(beside);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == b || b->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, beside));
    EXPECT_TRUE(b->IsSelected());
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(a->LastLook(), TPathTabLook::Selected);
    EXPECT_EQ(a->BackgroundPath()->Opacity(), 0.1f);
    // Hovering an unselected item shows the selected look; a disabled one is grey even when selected.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(c, &enter);
    EXPECT_EQ(c->LastLook(), TPathTabLook::MouseOver);
    EXPECT_EQ(c->ContentPath()->Stroke()->Color(), ColorManager().Color());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(c, &leave);
    EXPECT_EQ(c->LastLook(), TPathTabLook::Normal);
    EXPECT_EQ(c->ContentPath()->Stroke()->Color(), 0xFFD3D3D3u);
    a->setEnabled(false);
    EXPECT_EQ(a->LastLook(), TPathTabLook::Disabled);
    EXPECT_EQ(a->BackgroundPath()->Fill()->Color(), 0xFFECF0F1u);
    EXPECT_EQ(a->Label1()->FontColor(), 0xFF808080u);
    Save(&window, "path_tabs");
    a->setEnabled(true);

    // A long title starts at 15 and shrinks by 0.5 to 10 at least; one that still does not fit goes down.
    b->SetLabel2Text(
        QStringLiteral("Podsumowanie rozliczenia wszystkich formularzy podatnika i małżonka razem"));
    EXPECT_LT(b->Label2()->FontSize(), 15);
    EXPECT_GE(b->Label2()->FontSize(), 10);
    EXPECT_EQ(std::fmod(b->Label2()->FontSize() * 2, 1.0), 0.0);
    Save(&window, "path_tabs_long_title");
    b->SetLabel2Text(QStringLiteral("Podsumowanie"));
    EXPECT_EQ(b->Label2()->FontSize(), 15);

    // A hidden item gives its share to the others.
    c->hide();
    EXPECT_EQ(a->width(), 300);
    EXPECT_EQ(b->geometry(), QRect(285, 0, 315, 50));
    c->show();

    // Compact at 35: only the title, centred, with the small icon; 36 shows both texts.
    tabs->resize(600, 36);
    EXPECT_TRUE(a->Label1()->isVisible());
    tabs->resize(600, 35);
    EXPECT_FALSE(a->Label1()->isVisible());
    EXPECT_EQ(a->Icon()->width(), 20);
    EXPECT_EQ(a->Label2()->VertTextAlign(), Qt::AlignVCenter);

    // The kind drop-down copies the window's commands: text, enabled, checked, click.
    a->SetRodzajRozliczeniaButton(true);
    ASSERT_TRUE(a->RodzajRozliczeniaButtonControl());
    EXPECT_EQ(a->RodzajRozliczeniaButtonControl()->size(), QSize(16, 16));
    Save(&window, "path_tabs_compact");
    QString checked;
    auto texts = std::make_shared<QStringList>();
    QTimer::singleShot(100, [texts, &checked] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* x : m->actions()) {
                texts->append(x->text() + (x->isEnabled() ? QString() : QStringLiteral(" (wyłączone)")));
                if (x->isChecked()) checked = x->text();
            }
            m->actions().front()->trigger();
            m->close();
        }
    });
    QTest::mouseClick(a->RodzajRozliczeniaButtonControl(), Qt::LeftButton);
    EXPECT_EQ(*texts, QStringList({"Rozliczenie indywidualne", "Rozliczenie małżonków razem (wyłączone)"}));
    EXPECT_EQ(checked, QStringLiteral("Rozliczenie indywidualne"));
    EXPECT_EQ(window.Clicked, QStringLiteral("miIndywidualne"));
    a->SetRodzajRozliczeniaButton(false);
    EXPECT_FALSE(a->RodzajRozliczeniaButtonControl());

    // Outside a main window the menu pops up empty.
    QWidget plain;
    auto* lone = new TPathTabControl(&plain);
    lone->setGeometry(0, 0, 200, 50);
    TPathTabItem* only = lone->Add();
    only->SetRodzajRozliczeniaButton(true);
    Show(plain);
    auto none = std::make_shared<int>(-1);
    QTimer::singleShot(100, [none] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            *none = int(m->actions().size());
            m->close();
        }
    });
    only->ShowRodzajRozliczeniaMenu();
    EXPECT_EQ(*none, 0);
}

TEST(GalleryWidgets, PathTabsWithNothingVisibleLayNothingOut) {
    EnsureTestApp();
    TPathTabControl tabs;
    tabs.resize(300, 50);
    TPathTabItem* a = tabs.Add();
    const QRect before = a->geometry();
    a->hide();
    tabs.resize(400, 50);
    EXPECT_EQ(a->geometry(), before);
}

TEST(GalleryWidgets, SimpleTreeActivatesWithinGroupsAndSizesItsSubTreeAndLine) {
    EnsureTestApp();
    QWidget window;
    window.resize(300, 260);
    auto* tree = new TTreeInternal(&window);
    tree->setGeometry(10, 10, 280, 240);
    tree->SetLineAutoSize(true);
    std::vector<QObject*> activated;
    tree->OnActiveChange = [&](QObject* S) { activated.push_back(S); };
    auto* a = new TTreeInternalItem(tree);
    a->SetText(QStringLiteral("Rozliczenia"));
    a->SetGroupID(1);
    auto* b = new TTreeInternalItem(tree);
    b->SetText(QStringLiteral("Deklaracje"));
    b->SetGroupID(1);
    b->SetCheckedIcon(true);
    auto* c = new TTreeInternalItem(tree);
    c->SetText(QStringLiteral("Ustawienia"));
    c->SetGroupID(2);
    auto* withTree = new TTreeInternalItemWithTree(tree);
    withTree->SetText(QStringLiteral("Import"));
    std::vector<QObject*> subActivated;
    withTree->InternalTree()->OnActiveChange = [&](QObject* S) { subActivated.push_back(S); };
    std::vector<TTreeInternalItem*> sub;
    for (const char* t : {"z pliku", "z bazy", "z poprzednich lat"}) {
        auto* r = new TTreeInternalItem(withTree->InternalTree());
        r->SetText(QString::fromUtf8(t));
        r->SetGroupID(1);
        sub.push_back(r);
    }
    auto* disabled = new TTreeInternalItem(tree);
    disabled->SetText(QStringLiteral("Niedostępne"));
    disabled->SetActiveEnabled(false);
    Show(window);
    // Three visible rows below it: 80 high; the rows after it move down.
    EXPECT_EQ(withTree->height(), 80);
    EXPECT_EQ(disabled->y(), 60 + 80);
    // The line ends at the middle of the last row: it starts at 140, so 150.
    EXPECT_EQ(tree->Line()->height(), 150);

    QTest::mouseClick(a->TextLabel(), Qt::LeftButton);
    EXPECT_TRUE(a->Active());
    EXPECT_TRUE(a->TextLabel()->font().bold());
    QTest::mouseClick(c->TextLabel(), Qt::LeftButton);
    QTest::mouseClick(b->TextLabel(), Qt::LeftButton);
    EXPECT_FALSE(a->Active());
    EXPECT_TRUE(b->Active());
    EXPECT_TRUE(c->Active()); // another group
    ASSERT_TRUE(b->Icon());
    EXPECT_TRUE(b->Icon()->isVisible());
    EXPECT_EQ(b->Icon()->FABitmap(), KitIcons().FaChecked);
    // The sub-tree shares the groups: its row takes group 1 from the main tree's row; the sub-tree tells.
    const size_t mainCount = activated.size();
    QTest::mouseClick(sub[1]->TextLabel(), Qt::LeftButton);
    EXPECT_EQ(activated.size(), mainCount);
    ASSERT_EQ(subActivated.size(), 1u);
    EXPECT_EQ(subActivated.back(), sub[1]);
    EXPECT_TRUE(sub[1]->Active());
    EXPECT_FALSE(b->Active());
    EXPECT_FALSE(b->Icon()->isVisible());
    // An active row clicked again says nothing; a row that cannot be active takes no click.
    const size_t n = activated.size();
    QTest::mouseClick(sub[1]->TextLabel(), Qt::LeftButton);
    QTest::mouseClick(disabled, Qt::LeftButton, {},
                      disabled->TextLabel()->geometry().center() + QPoint(15, 0));
    EXPECT_EQ(activated.size(), n);
    EXPECT_EQ(subActivated.size(), 1u);
    EXPECT_FALSE(disabled->Active());
    EXPECT_EQ(activated.back(), b);
    Save(&window, "simple_tree");
    // The tree's widest row: the sub-tree counts.
    EXPECT_GE(tree->MaxWidth(), withTree->GetItemWidth() + 30);

    // Hidden sub-rows: the row is 0 high.
    for (TTreeInternalItem* r : sub)
        r->hide();
    EXPECT_EQ(withTree->height(), 0);
    EXPECT_EQ(disabled->y(), 60);
    EXPECT_EQ(tree->Line()->height(), 70);
    Save(&window, "simple_tree_sub_hidden");
    // No visible row: a line of height 0.
    for (TTreeInternalItem* r : {a, b, c, static_cast<TTreeInternalItem*>(withTree), disabled})
        r->hide();
    EXPECT_EQ(tree->Line()->height(), 0);
    tree->UpdateHeight();
    EXPECT_EQ(tree->height(), 0);
}

TEST(GalleryWidgets, FooterSlidesInStaysWhileHoveredAndSlidesOut) {
    EnsureTestApp();
    QWidget window;
    window.resize(400, 200);
    auto* footer = new TAnimatedFooter(&window);
    auto* note = new uComponents::TLabel(footer->Footer());
    note->SetText(QStringLiteral("Zapisano rozliczenie"));
    note->SetFontColor(0xFFFFFFFF);
    note->setGeometry(10, 8, 300, 20);
    TClock clock;
    clock.Bind(footer->AnimatedFloat());
    Show(window);
    EXPECT_EQ(footer->geometry(), window.rect());
    EXPECT_EQ(footer->FooterBottomMargin(), -200);
    // Twice in a row: one movement.
    footer->SetIsExpanded(true);
    footer->SetIsExpanded(true);
    EXPECT_TRUE(footer->ExpandTimer()->isActive());
    footer->ExpandTimerTick();
    EXPECT_TRUE(footer->AnimatedFloat()->IsRunning());
    EXPECT_FALSE(footer->ExpandTimer()->isActive());
    EXPECT_EQ(footer->FooterBottomMargin(), -200);
    clock.Now = 250;
    footer->AnimatedFloat()->Step();
    EXPECT_GT(footer->FooterBottomMargin(), -35);
    EXPECT_LT(footer->FooterBottomMargin(), 0);
    Save(&window, "footer_sliding");
    clock.Now = 500;
    footer->AnimatedFloat()->Step();
    EXPECT_EQ(footer->FooterBottomMargin(), 0);
    EXPECT_EQ(footer->Footer()->geometry(), QRect(0, 165, 400, 35));
    // Open: closes 5 s after it finished opening.
    EXPECT_TRUE(footer->CloseTimer()->isActive());
    EXPECT_EQ(footer->CloseTimer()->interval(), 5000);
    Save(&window, "footer_open");
    // The pointer on the bar holds it; leaving gives it 1 s.
    QCursor::setPos(footer->Footer()->mapToGlobal(QPoint(20, 10)));
    footer->OnMouseEnterInternal(footer->Footer());
    if (footer->PointerOverFooter()) {
        EXPECT_FALSE(footer->CloseTimer()->isActive());
        EXPECT_EQ(footer->CloseTimer()->interval(), 1000);
        QCursor::setPos(window.mapToGlobal(QPoint(20, 20)));
        footer->OnMouseLeaveInternal(footer->Footer());
        EXPECT_TRUE(footer->CloseTimer()->isActive());
        EXPECT_EQ(footer->CloseTimer()->interval(), 1000);
    }
    // The close timer's tick slides it away.
    QMetaObject::invokeMethod(footer->CloseTimer(), "timeout");
    EXPECT_FALSE(footer->IsExpanded());
    footer->ExpandTimerTick();
    clock.Now = 1000;
    footer->AnimatedFloat()->Step();
    EXPECT_EQ(footer->FooterBottomMargin(), -35);
    Save(&window, "footer_closed");
    // The next opening waits AutoCloseTime again.
    clock.Now = 0;
    footer->SetIsExpanded(true);
    footer->ExpandTimerTick();
    clock.Now = 500;
    footer->AnimatedFloat()->Step();
    EXPECT_EQ(footer->CloseTimer()->interval(), 5000);
    // An additional margin: the open bar ends at -m; a closed one lies at -(height) - m.
    footer->SetAdditionalMargin(10);
    EXPECT_EQ(footer->FooterBottomMargin(), -210);
    clock.Now = 0;
    footer->ExpandTimerTick();
    clock.Now = 500;
    footer->AnimatedFloat()->Step();
    EXPECT_EQ(footer->FooterBottomMargin(), -10);
}

TEST(GalleryWidgets, ImportPanelDimsItsAreaAndShowsTheFileAndAMovingBar) {
    EnsureTestApp();
    QWidget window;
    window.resize(600, 300);
    auto* under = new QPushButton(QStringLiteral("Pod spodem"), &window);
    under->setGeometry(10, 10, 120, 30);
    bool clicked = false;
    QObject::connect(under, &QPushButton::clicked, [&] { clicked = true; });
    auto* panel = new TWorkImportFrame(&window);
    panel->ProgressBar()->SetMax(10);
    Show(window);
    EXPECT_EQ(panel->geometry(), window.rect());
    EXPECT_EQ(panel->Box()->size(), QSize(400, 100));
    EXPECT_EQ(panel->Box()->geometry().center(), window.rect().center());
    // The import fills it from elsewhere by queued calls.
    QMetaObject::invokeMethod(
        panel,
        [panel] {
            panel->FileTitle()->SetText(QStringLiteral("Rozliczenie_2021.RYCO2021NG"));
            panel->ProgressBar()->SetValue(3);
        },
        Qt::QueuedConnection);
    (void)QTest::qWaitFor(
        [&] { return panel->FileTitle()->Text() == QStringLiteral("Rozliczenie_2021.RYCO2021NG"); });
    EXPECT_EQ(panel->FileTitle()->Text(), QStringLiteral("Rozliczenie_2021.RYCO2021NG"));
    EXPECT_EQ(panel->ProgressBar()->Progress()->Width(),
              std::min(panel->ProgressBar()->width(), 380) * 3 / 10.0);
    Save(&window, "import_panel_30");
    panel->ProgressBar()->SetValue(8);
    EXPECT_GT(panel->ProgressBar()->Progress()->Width(), panel->ProgressBar()->width() * 0.7);
    Save(&window, "import_panel_80");
    // The dimmed area holds the pointer off what lies below.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(clicked);
    window.resize(700, 400);
    EXPECT_EQ(panel->geometry(), window.rect());
    panel->hide();
    QTest::mouseClick(under, Qt::LeftButton);
    EXPECT_TRUE(clicked);
}

TEST(GalleryWidgets, AccordionOpensOneTabAtATimeGrowingTheOpeningOne) {
    EnsureTestApp();
    QWidget window;
    window.resize(300, 420);
    auto* acc = new TAnimatedTabControl(&window);
    acc->setGeometry(10, 10, 280, 400);
    TClock clock;
    clock.Bind(acc->AnimatedFloat());
    std::vector<TAnimatedTabItem*> tabs;
    for (const char* t : {"Rozliczenia", "Kwoty autoryzacji", "Pomoc"}) {
        TAnimatedTabItem* tab = acc->AddTab();
        tab->HeaderLabel()->SetText(QString::fromUtf8(t));
        tab->HeaderIcon()->SetFABitmap(KitIcons().FaDocuments);
        auto* label = new QLabel(QStringLiteral("Zawartość: ") + QString::fromUtf8(t), tab->Content());
        label->move(10, 10);
        tabs.push_back(tab);
    }
    int changes = 0, ends = 0, afters = 0;
    std::vector<float> steps;
    acc->OnAnimatedTabControlChangeList().push_back(
        [&](QObject*, TAnimatedTabItem*, TAnimatedTabItem*) { ++changes; });
    acc->OnAnimatedTabControlEndChangeList().push_back(
        [&](QObject*, TAnimatedTabItem*, TAnimatedTabItem*) { ++ends; });
    acc->OnAnimatedTabControlAfterChangeList().Add([&](void*) { ++afters; }, &afters);
    acc->OnAnimatedTabControlChanging = [&](QObject*, TAnimatedTabItem*, TAnimatedTabItem*, float P) {
        steps.push_back(P);
    };
    Show(window);
    EXPECT_FALSE(acc->ExpandedItem());
    // Without animation: handlers, final layout and end handlers before it returns.
    tabs[0]->ExpandNoAnimation();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(afters, 1);
    EXPECT_EQ(tabs[0]->height(), 332);
    EXPECT_EQ(tabs[1]->geometry(), QRect(0, 332, 280, 34));
    EXPECT_EQ(tabs[2]->geometry(), QRect(0, 366, 280, 34));
    EXPECT_TRUE(tabs[0]->Content()->isVisible());
    Save(&window, "accordion_first");
    // The open header clicked: nothing.
    QTest::mouseClick(tabs[0]->Header(), Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    // Another header: it grows over 500 ms while the open one shrinks showing its picture.
    clock.Now = 0;
    QTest::mouseClick(tabs[2]->Header(), Qt::LeftButton);
    EXPECT_TRUE(tabs[2]->IsExpanded());
    EXPECT_FALSE(tabs[0]->IsExpanded());
    EXPECT_TRUE(acc->AnimatedFloat()->IsRunning());
    EXPECT_EQ(acc->CollapsingItem(), tabs[0]);
    EXPECT_TRUE(tabs[0]->ContentImage()->isVisible());
    EXPECT_FALSE(tabs[0]->Content()->isVisible());
    EXPECT_FALSE(tabs[0]->ContentImage()->Bitmap().isNull());
    clock.Now = 100;
    acc->AnimatedFloat()->Step();
    EXPECT_GT(tabs[2]->height(), 34);
    EXPECT_LT(tabs[2]->height(), 332);
    EXPECT_EQ(tabs[0]->height() + tabs[1]->height() + tabs[2]->height(), 400);
    Save(&window, "accordion_moving");
    // A click during the movement ends it at once, then starts the new one.
    QTest::mouseClick(tabs[1]->Header(), Qt::LeftButton);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(tabs[1]->IsExpanded());
    EXPECT_FALSE(tabs[2]->IsExpanded());
    clock.Now = 600;
    acc->AnimatedFloat()->Step();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(tabs[1]->geometry(), QRect(0, 34, 280, 332));
    EXPECT_EQ(tabs[0]->geometry(), QRect(0, 0, 280, 34));
    EXPECT_EQ(tabs[2]->geometry(), QRect(0, 366, 280, 34));
    EXPECT_TRUE(tabs[1]->Content()->isVisible());
    EXPECT_EQ(steps.back(), 100.0f);
    Save(&window, "accordion_middle");
    // Hiding the open middle tab opens the first at once; hiding the open first opens the next shown.
    tabs[1]->hide();
    EXPECT_TRUE(tabs[0]->IsExpanded());
    EXPECT_EQ(tabs[0]->height(), 366);
    tabs[1]->show();
    tabs[0]->hide();
    EXPECT_TRUE(tabs[1]->IsExpanded());
}

} // namespace test_gallery_widgets
