// The program loads the real assistant library and the conversion command's returns come back in a new
// main window.
#include "plugin_fixture.h"

#include "settlement/formul.h"
#include "transfer/year/person_view.h"
#include "transfer/year/year_forms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <functional>

namespace test_plugin_round {

// The form's box whose analytic path ends so.
TIntfPtr<IDataTransferItem> ItemEnding(TPITFormul* F, const QString& End) {
    // A null form, or one without a transfer form, counts as having no boxes, so the caller gets
    // an empty pointer and not a crash.
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    // The first match in item order wins, so End must be long enough to fit one box:
    // "PIT28_pp1PrzychDG85Polska.Kwota" finds its box whatever prefix stands before it.
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> it = form->GetItem(i); it && it->GetAnalytic().endsWith(End))
            return it;
    return {};
}

// A PIT-28 whose only typed amount is a relief of 760 in its annex goes through the conversion.
// The test checks the steps around it: the ticked box, the information page, the new window, and
// the taxpayer's PIT-36 and surname in it.
TEST_F(TPluginRoundTest, ConversionOfAPit28HandsAPit36ToANewMainWindow) {
    StartCore();
    auto* w = NewWindow();
    TPITFormul* pit28 = NewPit28OfEwaZielinska(w);
    ASSERT_TRUE(pit28);
    // The annex is added for the same person as the return that owns it.
    TPITFormul* pito =
        pit28->FormulCollections().GetCollectionBySymbol(QStringLiteral("PO_27"))->AddExternal(pit28->Kogo());
    ASSERT_TRUE(pito);
    Put(pito, QStringLiteral("PITO.Podatnik.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota"),
        QStringLiteral("760"));
    // Calculated first, so the command starts from a settlement whose computed boxes already take
    // in the 760.
    w->RozliczenieCore()->Rozliczenie()->Calculate();

    w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
    ASSERT_TRUE(Core->RycoPrepModule()->HasIntfs());
    QWidget* choice = nullptr;
    // The assignment is part of the awaited condition, so choice holds the window as soon as the
    // wait succeeds.
    ASSERT_SOON((choice = TopLevel(QStringLiteral("Wybór formularzy"))));
    auto* conv = Child<QCheckBox>(choice, QStringLiteral("PIT-28 →36"));
    ASSERT_TRUE(conv);
    EXPECT_TRUE(conv->isChecked()) << "the conversion mode ticks the PIT-28 conversion";
    Shot(choice, QStringLiteral("choice-conversion"));

    // The information page first, then the hand-over.
    QString info;
    // Set before the click that brings up the page, because a modal page holds that click until
    // somebody answers it. The title is kept in info and checked after the click, outside the
    // handler.
    WhenModal([&info](QWidget* m) {
        info = m->windowTitle();
        QTest::mouseClick(Child<QPushButton>(m, QStringLiteral("OK")), Qt::LeftButton);
    });
    // The count is taken before the click. One more window afterwards means the hand-over
    // happened, and the new window is then expected at the end of the list.
    const auto before = Core->MainFormList().size();
    QTest::mouseClick(Child<QPushButton>(choice, QStringLiteral("Twórz rozliczenie")), Qt::LeftButton);
    EXPECT_EQ(info, QStringLiteral("Informacje"));
    ASSERT_SOON(Core->MainFormList().size() == before + 1);
    auto* got = dynamic_cast<uMainForm::TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(got);
    TRozliczenie* r = got->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    // The collection is found by the symbol that the table holds for PIT36, and the check below
    // tests it for null before asking for the taxpayer's instance.
    TFormulCollection* c36 =
        r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(TRyco_2022::PIT36)].Symbol);
    ASSERT_TRUE(c36 && c36->GetInstanceOfKogo(0, kogo_podatnika)) << "a PIT-36 came back";
    EXPECT_EQ(r->CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetNazwisko()->GetAsString(),
              u"Zielińska");
    // Read through the pointer found earlier, so the window has to be hidden here and not yet
    // deleted.
    EXPECT_FALSE(choice->isVisible()) << "the conversion's choice closes after creating";
    QTest::qWait(50);
    Shot(dynamic_cast<QWidget*>(got), QStringLiteral("receiving-window"));
}

// The conversion's choice opens over the window it was asked from, named without a trailing blank.
TEST_F(TPluginRoundTest, TheConversionsChoiceOpensOverItsWindowWithItsName) {
    StartCore();
    auto* w = NewWindow();
    ASSERT_TRUE(NewPit28OfEwaZielinska(w));
    w->setGeometry(560, 300, 1000, 680);
    // A window system may apply a new geometry late, so the test waits for it. Otherwise the
    // choice could be centred over the old place and the comparison below would use the new one.
    ASSERT_SOON(w->geometry() == QRect(560, 300, 1000, 680));
    w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
    QWidget* choice = nullptr;
    ASSERT_SOON((choice = TopLevel(QStringLiteral("Wybór formularzy"))));
    EXPECT_EQ(choice->windowTitle(), QStringLiteral("Wybór formularzy"));
    const QRect area = choice->screen()->availableGeometry();
    // A window wider than the free screen area could never lie inside it, so the test stops here
    // with the plainer message.
    ASSERT_LE(choice->frameGeometry().width(), area.width());
    EXPECT_TRUE(area.contains(choice->frameGeometry())) << choice->frameGeometry().x();
    // The distance is |x| + |y| between the two frame centres. Up to 4 pixels are allowed for
    // rounding: an offset of (2, -1) gives 3 and passes, (3, 2) gives 5 and fails.
    const QPoint off = choice->frameGeometry().center() - w->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
    Shot(choice, QStringLiteral("choice-placed"));
    choice->close();
}

// A saved PIT-28 with its revenue in 27a: the conversion lists it, ticks "PIT-28 →36" and makes a PIT-36
// whose PIT/B carries the revenue, with the year in box 5; the new settlement is unsaved and closing it asks.
TEST_F(TPluginRoundTest, ASavedPit28WithRevenueBecomesAPit36WithPitB) {
    StartCore();
    auto* w = NewWindow();
    TPITFormul* pit28 = NewPit28OfEwaZielinska(w);
    ASSERT_TRUE(pit28);
    TIntfPtr<IDataTransferItem> revenue =
        ItemEnding(pit28, QStringLiteral("PIT28_pp1PrzychDG85Polska.Kwota"));
    ASSERT_TRUE(revenue);
    revenue->SetAsString(QStringLiteral("60000"));
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    // The name is set before saving, so the file goes to the test's temporary folder. The
    // unmodified state checked next shows that the save worked, and that a modified state found
    // later belongs to the converted settlement.
    w->SetCurrentFileName(dir.filePath(QStringLiteral("pit28.Ryco2022Kvo")));
    w->Zapisz();
    ASSERT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());

    w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
    QWidget* choice = nullptr;
    ASSERT_SOON((choice = TopLevel(QStringLiteral("Wybór formularzy"))));
    Shot(choice, QStringLiteral("choice-pit28-revenue"));
    auto* tree = choice->findChild<QTreeView*>(QStringLiteral("TreeView_pod"));
    ASSERT_TRUE(tree && tree->model());
    EXPECT_GT(tree->model()->rowCount(), 0) << "the taxpayer's list holds the return";
    auto* conv = Child<QCheckBox>(choice, QStringLiteral("PIT-28 →36"));
    ASSERT_TRUE(conv);
    EXPECT_TRUE(conv->isChecked());
    QPushButton* create = Child<QPushButton>(choice, QStringLiteral("Twórz rozliczenie"));
    // A disabled button would ignore the click, and the test would fail only later, at the wait
    // for the new window.
    ASSERT_TRUE(create && create->isEnabled());

    WhenModal(
        [](QWidget* m) { QTest::mouseClick(Child<QPushButton>(m, QStringLiteral("OK")), Qt::LeftButton); });
    const auto before = Core->MainFormList().size();
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_SOON(Core->MainFormList().size() == before + 1);
    auto* got = dynamic_cast<uMainForm::TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(got);
    TRozliczenie* r = got->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    TFormulCollection* c36 =
        r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(TRyco_2022::PIT36)].Symbol);
    TPITFormul* pit36 = c36 ? c36->GetInstanceOfKogo(0, kogo_podatnika) : nullptr;
    ASSERT_TRUE(pit36) << "a PIT-36 came back";
    // This box is looked up by its number on the form, not by its analytic path.
    TIntfPtr<IDataTransferItem> year = pit36->DataTransferForm()->FindItem(5);
    ASSERT_TRUE(year);
    EXPECT_EQ(year->GetAsString(), QStringLiteral("2022")) << "box 5 of the PIT-36";
    // Stays empty if no PIT/B with that box is found, and the comparison below then fails. The
    // forms are searched by symbol or caption, and the last one that has the box gives the value.
    QString pitbRevenue;
    for (TPITFormul* f : r->AllPITFormulList())
        if (f->FormulName().Symbol.startsWith(QStringLiteral("PB_")) ||
            f->FormulName().Caption.contains(QStringLiteral("PIT/B")))
            if (TIntfPtr<IDataTransferItem> i = ItemEnding(f, QStringLiteral("PITB_ppKrajPrzychDG.Kwota")))
                pitbRevenue = i->GetAsString();
    // Only the whole amount counts, not its formatting: "60 000,00" loses its blank, is cut at the
    // comma and leaves "60000".
    EXPECT_EQ(pitbRevenue.remove(u' ').section(u',', 0, 0), QStringLiteral("60000")) << "PIT/B 7a";
    ASSERT_SOON(got->RozliczenieVisible());
    EXPECT_TRUE(r->Modified()) << "a converted settlement is not saved yet";
    QTest::qWait(100);
    Shot(dynamic_cast<QWidget*>(got), QStringLiteral("pit28-converted"));
    // Closing its settlement asks; Anuluj keeps it.
    AnswerNextBox(QStringLiteral("Anuluj"));
    EXPECT_FALSE(got->SetRozliczenieVisible(false));
    // An assertion and not an expectation, because the next line reads the first text and needs it
    // to exist.
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], QStringLiteral("Czy zapisać aktualne rozliczenie?"));
    EXPECT_TRUE(got->RozliczenieVisible());
}

// The assistant window through its command: data typed for both persons, the returns made and handed to a
// new main window, and the last main window's close asking to save the changed assistant data.
TEST_F(TPluginRoundTest, TheAssistantHandsTypedDataToAMainWindowAndTheLastCloseAsksToSave) {
    StartCore();
    auto* w = NewWindow();
    AnswerPrepBox(QStringLiteral("OK"));
    w->RycoPrepOpen();
    // Only the first 20 characters are compared, which is why the expected text breaks off inside
    // a word. If no box came, value(0) gives an empty string and the check fails without reading
    // past the end.
    ASSERT_EQ(prepBoxes.value(0).left(20), QStringLiteral("To jest PROTOTYP asy"));
    EXPECT_NE(w->RycoPrepID().FormID, 0);
    QWidget* prep = TopLevel(QStringLiteral("Ryco Zub - asystent danych 2022"));
    ASSERT_TRUE(prep);
    auto* taxpayerTree = prep->findChild<QTreeWidget*>(QStringLiteral("TreeView_pod"));
    ASSERT_TRUE(taxpayerTree);

    // "+", the accelerators typed into the menu's filter, "Wybierz", then typing into the editing window
    auto add = [&](bool Spouse, const QString& Keys, std::function<QLineEdit*(QWidget*)> Box,
                   const QString& Text) {
        // The handlers are nested in the order the windows open: the one for the editing window is
        // set before "Wybierz" is clicked, since that click opens it. Keys, Box and Text are
        // captured by value, so each handler has its own copies.
        WhenModal([Spouse, Keys, Box, Text](QWidget* menu) {
            EXPECT_EQ(menu->windowTitle(), Spouse ? QStringLiteral("Dodaj dane wejściowe małżonka")
                                                  : QStringLiteral("Dodaj dane wejściowe podatnika"));
            QTest::keyClicks(menu->findChild<QLineEdit*>(QStringLiteral("eFilter")), Keys);
            // Gives the menu's filter time to act on the typed keys before an entry is taken.
            QTest::qWait(600);
            WhenModal([Box, Text](QWidget* edit) {
                QLineEdit* box = Box(edit);
                ASSERT_TRUE(box);
                QTest::mouseClick(box, Qt::LeftButton);
                TypeText(box, Text);
                QTest::mouseClick(Child<QPushButton>(edit, QStringLiteral("Akceptuj")), Qt::LeftButton);
            });
            QTest::mouseClick(Child<QPushButton>(menu, QStringLiteral("Wybierz")), Qt::LeftButton);
        });
        QTest::mouseClick(
            prep->findChild<QPushButton*>(Spouse ? QStringLiteral("bAdd_mal") : QStringLiteral("bAdd_pod")),
            Qt::LeftButton);
    };
    auto surname = [](QWidget* edit) {
        // Many inputs share the object name "edit", so the surname's own group is found first and
        // the input is searched for inside it.
        QWidget* name =
            edit->findChild<QWidget*>(QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej_Nazwisko"));
        return name ? name->findChild<QLineEdit*>(QStringLiteral("edit")) : nullptr;
    };
    // an income of the PIT-36: identification data alone makes no return
    auto firstAmount = [](QWidget* edit) {
        // Hidden and read-only inputs are passed over, because typing into them would change
        // nothing.
        for (QLineEdit* e : edit->findChildren<QLineEdit*>(QStringLiteral("edit")))
            if (e->isVisible() && !e->isReadOnly()) return e;
        // The cast gives both returns the same type; with a bare nullptr the lambda's return type
        // could not be deduced.
        return static_cast<QLineEdit*>(nullptr);
    };
    add(false, QStringLiteral("11"), surname, QStringLiteral("Wiśniewska"));
    add(false, QStringLiteral("32"), firstAmount, QStringLiteral("5000"));
    add(true, QStringLiteral("11"), surname, QStringLiteral("Wiśniewski"));
    add(true, QStringLiteral("32"), firstAmount, QStringLiteral("3000"));
    ASSERT_SOON(taxpayerTree->topLevelItemCount() > 0);
    auto* spouseTree = prep->findChild<QTreeWidget*>(QStringLiteral("TreeView_mal"));
    ASSERT_TRUE(spouseTree);
    ASSERT_SOON(spouseTree->topLevelItemCount() > 0);
    Shot(prep, QStringLiteral("assistant-in-program"));

    // the returns go to a new main window, which asks no checksum question
    QTest::mouseClick(prep->findChild<QPushButton*>(QStringLiteral("bGenForms")), Qt::LeftButton);
    QWidget* choice = nullptr;
    ASSERT_SOON((choice = TopLevel(QStringLiteral("Wybór formularzy"))));
    TickFirstItem(choice->findChild<QTreeView*>(QStringLiteral("TreeView_pod")));
    TickFirstItem(choice->findChild<QTreeView*>(QStringLiteral("TreeView_mal")));
    // Cleared here so that the later check for no boxes covers just the hand-over.
    boxTexts.clear();
    QTest::mouseClick(Child<QPushButton>(choice, QStringLiteral("Twórz rozliczenie")), Qt::LeftButton);
    // the program's empty window takes the settlement, or a new one opens
    auto settled = []() -> uMainForm::TMainForm* {
        // A window counts once it holds a settlement, so the search works whether an old window
        // was filled or a new one opened.
        for (auto* f : Core->MainFormList())
            if (auto* m = dynamic_cast<uMainForm::TMainForm*>(f); m && m->RozliczenieCore()->Rozliczenie())
                return m;
        return nullptr;
    };
    uMainForm::TMainForm* got = nullptr;
    ASSERT_SOON((got = settled()));
    auto* persons = got->RozliczenieCore()->Rozliczenie()->CustomDataTransferSet();
    EXPECT_EQ(persons->GetPodatnik(kogo_podatnika)->GetNazwisko()->GetAsString(), u"Wiśniewska");
    EXPECT_EQ(persons->GetPodatnik(kogo_malzonka)->GetNazwisko()->GetAsString(), u"Wiśniewski");
    // Leaves a late question time to appear before the list is checked for being empty.
    QTest::qWait(50);
    EXPECT_TRUE(boxTexts.isEmpty()) << boxTexts.join(QLatin1Char('|')).toStdString();
    Shot(dynamic_cast<QWidget*>(got), QStringLiteral("typed-data-in-program"));
    choice->close();

    // the last main window asks the assistant: Cancel keeps it open, No lets it close
    got->RozliczenieCore()->Rozliczenie()->ResetModified();
    // Goes through a copy, because closing a window can change the list during the loop.
    for (auto* f : std::vector(Core->MainFormList()))
        if (f != got) {
            EXPECT_TRUE(dynamic_cast<QWidget*>(f)->close());
        }
    QTest::qWait(20);
    // Drops the text of the opening box, so value(0) below is the question asked on closing.
    prepBoxes.clear();
    AnswerPrepBox(QStringLiteral("Anuluj"));
    // close() returns false when the window refuses to close, so the same call can be repeated
    // with the other answer.
    EXPECT_FALSE(got->close());
    EXPECT_EQ(prepBoxes.value(0), QStringLiteral("Dane były edytowane. Czy zapisać?"));
    AnswerPrepBox(QStringLiteral("Nie"));
    EXPECT_TRUE(got->close());
}

} // namespace test_plugin_round
