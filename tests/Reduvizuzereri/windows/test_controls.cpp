// The data-entry controls a schema form becomes, driven with keys and the mouse.
#include "windows_fixture.h"

#include "Reduvizuzereri/windows/complex_controls.h"
#include "Reduvizuzereri/windows/data_form_controls.h"
#include "Reduvizuzereri/windows/prep_ui.h"
#include "Reduvizuzereri/windows/selection_controls.h"

#include <QLabel>

namespace test_controls {

using namespace RycoPrep;

namespace {

TEST_F(TPrepWindowsTest, TheFormBecomesControlsByTheSchemaRules) {
    Build();
    // a title followed by a title shows only the second; a title at the end is not shown
    EXPECT_FALSE(Named(QStringLiteral("t1")));
    EXPECT_TRUE(qobject_cast<TTitleElement*>(Named(QStringLiteral("t2"))));
    EXPECT_FALSE(Named(QStringLiteral("t3")));
    // a formula without output boxes shows whatever the type; boxes only with a direction prefix do not
    EXPECT_TRUE(qobject_cast<TKwotaEdit*>(Named(QStringLiteral("wynik"))));
    EXPECT_FALSE(Named(QStringLiteral("eksport")));
    // one item: a check box with the item, a line break and the caption; more: a group of buttons
    auto* one = qobject_cast<TSingleSelection*>(Named(QStringLiteral("jeden")));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->CheckBox()->text(), QStringLiteral("tak\nZgoda"));
    EXPECT_TRUE(qobject_cast<TChoiceElementsGrop*>(Named(QStringLiteral("stan"))));
    EXPECT_TRUE(qobject_cast<TSelectionElementsGroup*>(Named(QStringLiteral("ulgi"))));
    // a group of labels only is not made; the amounts of a group share a row with the text field
    bool labelsGroup = false;
    for (auto* g : Content()->findChildren<TGroupBoxControl*>())
        labelsGroup = labelsGroup || g->ItemCaption(1) == QStringLiteral("Same etykiety");
    EXPECT_FALSE(labelsGroup);
    auto* kw1 = Named(QStringLiteral("kw1"));
    auto* opis = Named(QStringLiteral("opis"));
    ASSERT_TRUE(kw1 && opis);
    EXPECT_TRUE(qobject_cast<TRowControl*>(kw1->parentWidget()));
    EXPECT_EQ(kw1->parentWidget(), opis->parentWidget());
    Shot(host.get(), QStringLiteral("controls"));
}

TEST_F(TPrepWindowsTest, AnEditCommitsOnLeavingAndShowsTheRawTextWhileEdited) {
    Build();
    auto* kw1 = qobject_cast<TKwotaEdit*>(Named(QStringLiteral("kw1")));
    auto* kw2 = qobject_cast<TKwotaEdit*>(Named(QStringLiteral("kw2")));
    auto* wynik = qobject_cast<TKwotaEdit*>(Named(QStringLiteral("wynik")));
    ASSERT_TRUE(kw1 && kw2 && wynik);
    QTest::mouseClick(kw1->Edit(), Qt::LeftButton);
    ASSERT_TRUE(kw1->Edit()->hasFocus());
    QTest::keyClicks(kw1->Edit(), QStringLiteral("1234,5"));
    QTest::keyClick(kw1->Edit(), Qt::Key_Tab);
    TValueData* v = data->GetValueData(Path(QStringLiteral("kw1")), false);
    ASSERT_TRUE(v);
    EXPECT_EQ(kw1->Edit()->text(), v->OutputText()) << "the formatted value is shown";
    EXPECT_NE(v->OutputText(), QStringLiteral("1234,5"));
    // the formula's control hears its own change, the other amount does not
    ASSERT_SOON(wynik->DataChangedCalls > 0);
    EXPECT_EQ(kw2->DataChangedCalls, 0);
    EXPECT_EQ(wynik->Edit()->text(), data->GetValueData(Path(QStringLiteral("wynik")), false)->OutputText());
    // a cleared box stores the empty marker, and entering shows it empty
    QTest::mouseClick(kw1->Edit(), Qt::LeftButton);
    EXPECT_EQ(kw1->Edit()->text(), QStringLiteral("1234,5")) << "the typed text while edited";
    kw1->Edit()->selectAll();
    QTest::keyClick(kw1->Edit(), Qt::Key_Delete);
    QTest::keyClick(kw1->Edit(), Qt::Key_Tab);
    EXPECT_EQ(data->GetValueData(Path(QStringLiteral("kw1")), false)->InputText(), QStringLiteral("!empty"));
    QTest::mouseClick(kw1->Edit(), Qt::LeftButton);
    EXPECT_TRUE(kw1->Edit()->text().isEmpty());
    // letters do not go into an amount
    QTest::keyClicks(kw1->Edit(), QStringLiteral("a1b"));
    EXPECT_EQ(kw1->Edit()->text(), QStringLiteral("1"));
}

TEST_F(TPrepWindowsTest, ChoicesWriteAtOnceAndAChosenRadioIsClearedByClickingIt) {
    Build();
    auto* stan = qobject_cast<TChoiceElementsGrop*>(Named(QStringLiteral("stan")));
    auto* ulgi = qobject_cast<TSelectionElementsGroup*>(Named(QStringLiteral("ulgi")));
    ASSERT_TRUE(stan && ulgi);
    // the default item is pre-selected on an empty value, which still counts as empty and unchanged
    EXPECT_TRUE(stan->CheckControls()[0]->isChecked());
    EXPECT_TRUE(stan->IsDataEmpty());
    EXPECT_FALSE(stan->IsDataModified());
    QTest::mouseClick(stan->CheckControls()[1], Qt::LeftButton);
    EXPECT_EQ(data->GetValueData(Path(QStringLiteral("stan")), false)->InputText(), QStringLiteral("2"));
    EXPECT_FALSE(stan->IsDataEmpty());
    QTest::mouseClick(stan->CheckControls()[1], Qt::LeftButton);
    ASSERT_SOON((data->GetValueData(Path(QStringLiteral("stan")), false)->InputText()) == (QString()));
    for (auto* b : stan->CheckControls())
        EXPECT_FALSE(b->isChecked());
    // Space on the chosen button clears it too
    QTest::mouseClick(stan->CheckControls()[2], Qt::LeftButton);
    stan->CheckControls()[2]->setFocus();
    QTest::keyClick(stan->CheckControls()[2], Qt::Key_Space);
    ASSERT_SOON(!stan->CheckControls()[2]->isChecked());
    // a comma list checks its items and reads back in order
    ulgi->SetCheckedAsText(QStringLiteral("3,1"));
    EXPECT_TRUE(ulgi->CheckControls()[0]->isChecked());
    EXPECT_FALSE(ulgi->CheckControls()[1]->isChecked());
    EXPECT_EQ(ulgi->GetCheckedAsText(), QStringLiteral("1,3"));
    QTest::mouseClick(ulgi->CheckControls()[1], Qt::LeftButton);
    EXPECT_EQ(data->GetValueData(Path(QStringLiteral("ulgi")), false)->InputText(), QStringLiteral("1,2,3"));
}

TEST_F(TPrepWindowsTest, RepeatedItemsShowTheEnteredOnesAndAddAndDeleteThroughTheTitleBar) {
    data = std::make_unique<TRycoData>(2031, 0);
    def = GetRycoDataDef(2031, 0);
    form = def->Forms().front().get();
    for (int n : {1, 2, 4})
        data->SetStringValue(Path(QStringLiteral("imie"), n), QStringLiteral("Dziecko %1").arg(n),
                             QStringLiteral("Dziecko %1").arg(n));
    Build();
    auto* items = Content()->findChild<TItems*>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->ItemCount(), 3) << "items 1 and 2 open, then the add item; item 4 is not shown";
    EXPECT_TRUE(items->Item(0)->Expanded());
    EXPECT_FALSE(items->Item(2)->Expanded());
    EXPECT_EQ(items->Item(2)->Title()->ButtonType(), bt_AddItem);
    EXPECT_EQ(items->Item(0)->Title()->Text(), QStringLiteral("Dziecko 1"));
    // adding: the add item opens with its controls and a new closed one follows
    QTest::mouseClick(items->Item(2)->Title()->Button(), Qt::LeftButton);
    ASSERT_EQ(items->ItemCount(), 4);
    EXPECT_TRUE(items->Item(2)->Content()->isVisible());
    EXPECT_EQ(items->Item(2)->Title()->ButtonType(), bt_DelItem);
    // deleting item 1 asks "Usuń"; the others move up, in the titles and in the data
    ChooseMenuItem(QStringLiteral("Usuń"));
    QTest::mouseClick(items->Item(0)->Title()->Button(), Qt::LeftButton);
    ASSERT_SOON(items->ItemCount() == 3);
    EXPECT_EQ(items->Item(0)->Title()->Text(), QStringLiteral("Dziecko 1"));
    ASSERT_TRUE(data->GetValueData(Path(QStringLiteral("imie"), 1), false));
    EXPECT_EQ(data->GetValueData(Path(QStringLiteral("imie"), 1), false)->ValueAsJSONString(),
              QStringLiteral("Dziecko 2"));
    auto* first = items->Item(0)->Content()->findChild<TTekstEdit*>(QStringLiteral("imie"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Edit()->text(), QStringLiteral("Dziecko 2"));
    EXPECT_TRUE(manager->IsDataModified());
}

TEST_F(TPrepWindowsTest, ASectionWithDataAsksBeforeClosingAndDeletesIt) {
    data = std::make_unique<TRycoData>(2031, 0);
    def = GetRycoDataDef(2031, 0);
    form = def->Forms().front().get();
    data->SetStringValue(Path(QStringLiteral("dod")), QStringLiteral("5"), QStringLiteral("5"));
    Build();
    auto* section = Content()->findChild<TExpander*>();
    ASSERT_TRUE(section);
    ASSERT_TRUE(section->Item(0)->Expanded()) << "a section with data opens";
    ChooseMenuItem(QStringLiteral("Usuń"));
    QTest::mouseClick(section->Item(0)->Title()->Button(), Qt::LeftButton);
    ASSERT_SOON(!section->Item(0)->Content()->isVisible());
    TTreeDataNode* n = nullptr;
    EXPECT_FALSE(data->FindNode(Path(QStringLiteral("dod")), n));
    // an empty section opens and closes at once, without the menu
    QTest::mouseClick(section->Item(0)->Title(), Qt::LeftButton);
    EXPECT_TRUE(section->Item(0)->Content()->isVisible());
    QTest::mouseClick(section->Item(0)->Title()->Button(), Qt::LeftButton);
    EXPECT_FALSE(section->Item(0)->Content()->isVisible());
}

TEST_F(TPrepWindowsTest, FocusWaitsForAClosedItemAndClosingCommitsAPendingEdit) {
    data = std::make_unique<TRycoData>(2031, 0);
    def = GetRycoDataDef(2031, 0);
    form = def->Forms().front().get();
    Build();
    auto* items = Content()->findChild<TItems*>();
    ASSERT_TRUE(items);
    EXPECT_TRUE(manager->FocusToControlByPath(Path(QStringLiteral("imie"), 1)) == false)
        << "the closed add item holds no controls yet";
    QTest::mouseClick(items->Item(0)->Title()->Button(), Qt::LeftButton);
    items->Item(0)->Content()->hide();
    EXPECT_TRUE(manager->FocusToControlByPath(Path(QStringLiteral("imie"), 1)));
    QTest::qWait(40);
    auto* imie = items->Item(0)->Content()->findChild<TTekstEdit*>(QStringLiteral("imie"));
    ASSERT_TRUE(imie);
    EXPECT_FALSE(imie->Edit()->hasFocus());
    items->Item(0)->Content()->show();
    ASSERT_SOON(imie->Edit()->hasFocus());
    EXPECT_FALSE(manager->FocusToControlByPath(QStringLiteral("\\nie\\ma")));
    // an unchanged focused edit lets the window close at once; a changed one is committed first
    EXPECT_TRUE(manager->CanClose());
    QTest::keyClicks(imie->Edit(), QStringLiteral("Ola"));
    EXPECT_TRUE(manager->CanClose());
    ASSERT_TRUE(data->GetValueData(Path(QStringLiteral("imie"), 1), false));
    EXPECT_EQ(data->GetValueData(Path(QStringLiteral("imie"), 1), false)->ValueAsJSONString(),
              QStringLiteral("Ola"));
}

TEST_F(TPrepWindowsTest, TheValuesPanelListsTheTypesAndStaysInsideTheHost) {
    data = std::make_unique<TRycoData>(2031, 0);
    def = GetRycoDataDef(2031, 0);
    form = def->Forms().front().get();
    const QString other = Element(form, QStringLiteral("kw3"))->GetDataPath(0, kd_podatnika, PIT_Liniowy);
    data->SetStringValue(other, QStringLiteral("10"), QStringLiteral("10"));
    Build();
    auto* kw3 = qobject_cast<TKwotaEdit*>(Named(QStringLiteral("kw3")));
    auto* kw2 = qobject_cast<TKwotaEdit*>(Named(QStringLiteral("kw2")));
    ASSERT_TRUE(kw3 && kw2);
    QTest::mouseClick(kw3->Edit(), Qt::LeftButton);
    auto* panel = static_cast<TControlsManager*>(manager.get())->ValuesPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("( RAZEM )"))) << panel->Text().toStdString();
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("( liniowy )")));
    EXPECT_LE(panel->geometry().right(), Content()->width() - 5 + 1);
    // a value in one type only shows no panel
    QTest::mouseClick(kw2->Edit(), Qt::LeftButton);
    EXPECT_TRUE(!static_cast<TControlsManager*>(manager.get())->ValuesPanel());
}

} // namespace

} // namespace test_controls
