// The round of a PIT-37 with one PIT-11 added through "Dodaj nowy formularz": amounts typed into the
// PIT-11, a rejected entry, undo and redo through the menu; the return follows, and every undo gives back
// the settlement as it was.
#include "window_steps.h"

#include "ui/controls/ucomponents.h"
#include "ui/formview/sub_field_panel.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QStandardPaths>

using uMainForm::TMainForm;

namespace test_undo_round {
using namespace window_steps;

struct UndoRoundTest : MainFormTest, TWindowSteps {
    // A new settlement of the kind with one form, shown in the window with that form's view active.
    template <class Kind> void OpenWithForm(Kind K, TRyco_2022 Form, TPITFormul*& Shown) {
        StartCore();
        w = NewWindow();
        TRozliczenieCore* c = w->RozliczenieCore();
        c->SetRozliczenie(std::make_unique<TRozliczenie_2022>(c, K));
        Shown = r()->FormulCollections()
                    .GetCollectionBySymbol(cFormulSymbols()[size_t(Form)].Symbol)
                    ->AddExternal(kogo_podatnika);
        ASSERT_TRUE(Shown);
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(c->WidokStronFormularzyActiveByFormul(Shown));
        ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == Shown);
    }
};

TEST_F(UndoRoundTest, APIT37WithAPIT11AddedLaterKeepsItsAmountsThroughARejectedEntryAndUndo) {
    StartCore();
    w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    AddThroughTheTree(QStringLiteral("PIT-37"));
    ASSERT_SOON_LONG(w->ActivePageView());
    TPITFormul* pit37 = w->ActivePageView()->GetFormul();
    AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)"));
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() != pit37);
    TPITFormul* pit11 = w->ActivePageView()->GetFormul();
    ASSERT_TRUE(dynamic_cast<uRozliczenie::TPIT11*>(pit11));

    // The form added later feeds the return at once.
    TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QStringLiteral("85000"));
    TypeInto(Control(QStringLiteral("30a"), QStringLiteral("30")), QStringLiteral("3000"));
    TypeInto(Control(QStringLiteral("33")), QStringLiteral("7000"));
    EXPECT_EQ(Value(pit11, QStringLiteral("29a")), QStringLiteral("85000"));
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("85000"));
    const QString tax = Value(pit37, QStringLiteral("130"));
    const QString before = Plain(r()->GetXML());

    // A rejected entry and its undo.
    TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QStringLiteral("abc"));
    bool rejected = false;
    for (int i = 0, n = Box(pit11, QStringLiteral("29a"))->ErrorCount(); i < n; ++i)
        rejected = rejected || Box(pit11, QStringLiteral("29a"))
                                   ->GetError(i)
                                   ->GetText()
                                   .contains(QStringLiteral("Niepoprawny format danych."));
    EXPECT_TRUE(rejected);
    // The rejected sub-box, left by Enter, shows what was typed, to be mended.
    EXPECT_FALSE(EditorOf(Control(QStringLiteral("29a"), QStringLiteral("29")))->hasFocus());
    EXPECT_EQ(Control(QStringLiteral("29a"), QStringLiteral("29"))->ControlInterface()->GetText(),
              QStringLiteral("abc"));
    Menu("miCofnij");
    pit37 = r()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    pit11 = r()->FormulByClassFirst<uRozliczenie::TPIT11>(0);
    EXPECT_EQ(Value(pit11, QStringLiteral("29a")), QStringLiteral("85000"));
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("85000"));
    EXPECT_EQ(Value(pit37, QStringLiteral("130")), tax);
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), before.toStdString());

    // A changed amount, undone and done again.
    TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QStringLiteral("90000"));
    const QString changed = Plain(r()->GetXML());
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("90000"));
    Menu("miCofnij");
    pit37 = r()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("85000"));
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), before.toStdString());
    Menu("miPrzywroc");
    pit37 = r()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("90000"));
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), changed.toStdString());
    QTest::qWait(50);
    w->grab().save(OutDir() + QStringLiteral("/undo_round.png"));
}

// A date that cannot be read stays in the box as typed, with its finding, and holds no date: nothing shows
// the zero date. A readable one is taken.
TEST_F(UndoRoundTest, AnImpossibleDateStaysAsTypedWithItsFinding) {
    StartCore();
    w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    AddThroughTheTree(QStringLiteral("PIT-37"));
    ASSERT_SOON_LONG(w->ActivePageView());
    TPITFormul* pit37 = w->ActivePageView()->GetFormul();
    const struct {
        const char* Typed;
        const char* Value; // empty: not a date
    } cases[] = {{"31-02-2022", ""}, {"00-01-2022", ""},           {"29-02-2023", ""},
                 {"1-1-22", ""},     {"15-03-1980", "15-03-1980"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TFormulControl* c14 = Control(QStringLiteral("14"));
        TypeInto(c14, QLatin1String(c.Typed));
        IDataTransferItem* item = Box(pit37, QStringLiteral("14"));
        EXPECT_EQ(GetItemValueText(item), QLatin1String(c.Value));
        bool finding = false;
        for (int i = 0, n = item->ErrorCount(); i < n; ++i)
            finding = finding || item->GetError(i)->GetText() == QStringLiteral("Niepoprawny format danych.");
        const bool bad = QLatin1String(c.Typed) != QLatin1String(c.Value);
        EXPECT_EQ(finding, bad);
        // Shown as typed once the box is left.
        EXPECT_EQ(c14->ControlInterface()->GetText(), QLatin1String(c.Typed));
        EXPECT_FALSE(r()->GetXML().contains(QStringLiteral("30-12-1899")));
    }
}

// "Pole:" choosing a sub-box leaves the focus in its editor: what is typed next lands there; Escape closes
// the sub-box panel.
TEST_F(UndoRoundTest, TextTypedAfterPoleJumpsToASubBoxLandsThereAndEscapeClosesItsPanel) {
    TPITFormul* pit11 = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWithForm(rrPodatnika, PIT11_29, pit11));
    for (const auto& [sub, owner] : {std::pair{"29a", "29"}, std::pair{"30a", "30"}}) {
        SCOPED_TRACE(sub);
        uComponents::TComboBox* combo = w->ComboFieldNumber();
        const int at = combo->findText(QLatin1String(sub));
        ASSERT_GE(at, 0);
        combo->setFocus();
        combo->showPopup();
        // The offscreen platform activates the list's window late and gives nothing back when it closes: the
        // main window takes the activation back, as the list's closing gives it on a desktop.
        ASSERT_SOON_LONG(combo->view()->isVisible() &&
                         QGuiApplication::focusWindow() == combo->view()->window()->windowHandle());
        combo->view()->setCurrentIndex(combo->view()->model()->index(at, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        ASSERT_SOON_LONG(!combo->view()->isVisible());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::qWait(50);
        // What is typed next goes where the focus is: into the sub-box.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClicks(focused, QStringLiteral("1234"));
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(Value(pit11, QLatin1String(sub)), QStringLiteral("1234"))
            << focused->metaObject()->className();
        TFormulControl* box = Control(QLatin1String(owner));
        TFormulControl* subBox = Control(QLatin1String(sub), QLatin1String(owner));
        ASSERT_TRUE(box && subBox);
        FocusBox(subBox);
        ASSERT_TRUE(box->SubFieldPanel() && box->SubFieldPanel()->isVisible());
        QTest::keyClick(EditorOf(subBox), Qt::Key_Escape);
        EXPECT_FALSE(box->SubFieldPanel()->isVisible());
    }
}

// Amounts in the editors use the decimal comma, shown and pasted.
TEST_F(UndoRoundTest, AnAmountEditorShowsAndTakesTheDecimalComma) {
    TPITFormul* pit11 = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWithForm(rrPodatnika, PIT11_29, pit11));
    TFormulControl* c33 = Control(QStringLiteral("33"));
    TypeInto(c33, QStringLiteral("7000,5"));
    FocusBox(c33);
    EXPECT_FALSE(c33->ControlInterface()->GetText().contains(u'.'))
        << c33->ControlInterface()->GetText().toStdString();
    for (const char* pasted : {"7 000,00", "7000.00"}) {
        SCOPED_TRACE(pasted);
        FocusBox(c33);
        QApplication::clipboard()->setText(QLatin1String(pasted));
        QTest::keyClick(EditorOf(c33), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(EditorOf(c33), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(EditorOf(c33), Qt::Key_Return);
        EXPECT_EQ(Value(pit11, QStringLiteral("33")), QStringLiteral("7000"));
    }
}

// "Zapisz jako" opens in the documents folder, and later in the folder last used.
TEST_F(UndoRoundTest, TheSaveDialogOpensInTheDocumentsThenInTheLastFolder) {
    StartCore();
    w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    AddThroughTheTree(QStringLiteral("PIT-37"));
    ASSERT_SOON_LONG(w->ActivePageView());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    const QString chosen = dir.filePath(QStringLiteral("zapisane"));
    QDir().mkpath(chosen);
    QStringList opened;
    for (const bool save : {true, false}) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, &opened, save, chosen] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            opened << QFileInfo(d->directory().absolutePath()).canonicalFilePath();
            if (save) {
                d->selectFile(chosen + QStringLiteral("/plik"));
                static_cast<QDialog*>(d)->accept();
            } else
                d->reject();
        });
        poll->start();
        w->MenuItem(QStringLiteral("miZapiszJako"))->trigger();
        QTest::qWait(50);
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QFileInfo(documents).canonicalFilePath());
    EXPECT_EQ(opened[1], QFileInfo(chosen).canonicalFilePath());
}

// A joint PIT-37 filled through the window, with the spouse at the taxpayer's address and then at an
// address of their own: "Sprawdź błędy" finds nothing either way; ticking the option and taking it back
// keeps the spouse's address as typed.
TEST_F(UndoRoundTest, AJointPIT37ReachesNoFindingsWithTheSpousesAddressOptionTickedAndNot) {
    TPITFormul* pit37 = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenWithForm(rrMalzonkowRazem, PIT37, pit37));
    const std::vector<std::pair<const char*, const char*>> taxpayer = {
        {"1", "44051401458"}, {"2", "02070803628"}, {"12", "KOWALSKI"},    {"13", "JAN"},
        {"14", "14-05-1944"}, {"15", "POLSKA"},     {"16", "MAZOWIECKIE"}, {"17", "WARSZAWA"},
        {"18", "WARSZAWA"},   {"19", "POLNA"},      {"20", "1"},           {"22", "WARSZAWA"},
        {"23", "00-001"},     {"24", "KOWALSKA"},   {"25", "ANNA"},        {"26", "08-07-1902"}};
    for (const auto& [box, value] : taxpayer) {
        SCOPED_TRACE(box);
        TypeInto(Control(QLatin1String(box)), QLatin1String(value));
    }
    // The office and the purpose are chosen from lists: set on their items.
    ASSERT_TRUE(SetItemValueFromText(Box(pit37, QStringLiteral("9")), QStringLiteral("1471")));
    ASSERT_TRUE(SetItemValueFromText(Box(pit37, QStringLiteral("10")), QStringLiteral("1")));
    r()->Calculate();
    const auto findings = [&] {
        QStringList out;
        AnswerNextBox(QStringLiteral("Ok"));
        boxTexts.clear();
        w->SprawdzBledy();
        QTest::qWait(50);
        for (int i = 0; i < w->MessagesPanel()->MessageCount(); ++i)
            if (w->MessagesPanel()->GetMessage(i)->MessageType != mteInfo)
                out << w->MessagesPanel()->GetMessage(i)->Text;
        return out;
    };
    // The spouse's own address, then the option ticked: nothing is missing either way.
    const std::vector<std::pair<const char*, const char*>> spouse = {
        {"27", "POLSKA"}, {"28", "MAZOWIECKIE"}, {"29", "WARSZAWA"}, {"30", "WARSZAWA"},
        {"31", "LESNA"},  {"32", "2"},           {"34", "WARSZAWA"}, {"35", "00-002"}};
    for (const auto& [box, value] : spouse) {
        SCOPED_TRACE(box);
        TypeInto(Control(QLatin1String(box)), QLatin1String(value));
    }
    QStringList left = findings();
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
    EXPECT_TRUE(boxTexts.contains(QStringLiteral("Brak błędów."))) << boxTexts.join(u'\n').toStdString();
    w->grab().save(OutDir() + QStringLiteral("/joint_own_address.png"));

    // The spouse's same-address tick stands on the page itself, after box 27.
    TFormulControl* same = Control(QStringLiteral("27a"));
    ASSERT_TRUE(same);
    EXPECT_FALSE(same->IsSubFieldControl());
    FocusBox(same);
    EXPECT_TRUE(EditorOf(same)->isVisible());
    EXPECT_TRUE(EditorOf(same)->isEnabled());
    QTest::keyClick(EditorOf(same), Qt::Key_Space);
    QTest::keyClick(EditorOf(same), Qt::Key_Tab);
    EXPECT_TRUE(Box(pit37, QStringLiteral("27a"))->GetAsBool());
    left = findings();
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
    EXPECT_TRUE(boxTexts.contains(QStringLiteral("Brak błędów."))) << boxTexts.join(u'\n').toStdString();
    w->grab().save(OutDir() + QStringLiteral("/joint_same_address.png"));

    // Taken back, the option gives the typed address back.
    FocusBox(same);
    QTest::keyClick(EditorOf(same), Qt::Key_Space);
    QTest::keyClick(EditorOf(same), Qt::Key_Tab);
    EXPECT_FALSE(Box(pit37, QStringLiteral("27a"))->GetAsBool());
    EXPECT_EQ(Value(pit37, QStringLiteral("31")), QStringLiteral("LESNA"));
    left = findings();
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
}

} // namespace test_undo_round
