// The main window's commands of settlement kind and persons: new settlements of each kind from the start
// area through the settlement edit window, the marriage questions, the kind change and its no-spouse
// question, swapping, splitting into two windows and joining from the clipboard, and the sent-form guard's
// copy window.
#include "file_commands_fixture.h"
#include "kind_commands_fixture.h"
#include "kit/window_kit.h"
#include "transfer/year/person_view.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/messages_panel.h"
#include "ui/main/formul_to_print_form.h"
#include "ui/main/zakonczenie_table.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

// Walks a table of ways into the edit window. Open clicks through the start area, the modal
// handler creates the settlement inside the edit window, and the checks after it look at the main
// window. Kind is compared twice: with what the edit window opens on and with the settlement left
// behind. Ticking questions 2 and 5 must give 3, ticking 3 alone must give 4.
TEST_F(KindCommands, EveryKindIsMadeFromTheStartAreaInTheEditWindow) {
    struct Case {
        const char* Name;
        // The lambdas capture nothing, so the fixture is handed in for its helpers, such as
        // KindsPopupButton and OpenMarriageQuestions.
        std::function<void(KindCommands*, TMainForm*)> Open;
        int Kind;
    } cases[] = {
        {"Nowe", [](KindCommands*, TMainForm* W) { Click(W->CornerButton(1)); }, 1},
        {"kinds popup: single parent",
         [](KindCommands* T, TMainForm* W) {
             Click(W->CornerButton(2));
             // Fails here when the corner button did not bring the popup up. An ASSERT inside a
             // lambda leaves just the lambda, so the test itself then stops at the wait for done.
             ASSERT_TRUE(T->KindsPopupButton(W, "SpeedButton5")->isVisible());
             Click(T->KindsPopupButton(W, "SpeedButton5"));
         },
         2},
        {"questions: all year, joint property",
         [](KindCommands* T, TMainForm* W) {
             T->OpenMarriageQuestions(W);
             Tick(W->NewRozliczenieSettingCheckBox(2));
             Tick(W->NewRozliczenieSettingCheckBox(5));
             Click(W->CornerButton(4));
         },
         3},
        {"questions: part of the year",
         [](KindCommands* T, TMainForm* W) {
             T->OpenMarriageQuestions(W);
             Tick(W->NewRozliczenieSettingCheckBox(3));
             Click(W->CornerButton(4));
         },
         4},
    };
    // The core is started once and a new window is made for each case, so popups and check boxes
    // left by one case do not reach the next.
    StartCore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindow();
        // No kind is -1, so a handler that did not get as far as reading the kind cannot pass for
        // one that did.
        int openedKind = -1;
        bool yearPage = false, done = false;
        QString caption, title;
        // Set up before c.Open, because the edit window is modal and has to be worked from inside
        // while it is up. If another window came instead, ASSERT_TRUE leaves the lambda with done
        // still false and the wait below fails.
        OnNextModal([&](QWidget* M) {
            auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
            ASSERT_TRUE(d);
            title = d->windowTitle();
            openedKind = d->CreateRozliczenieFrame()->RodzajRozliczenia();
            yearPage = d->CreateRozliczenieFrame()->StartYearFrameVisible();
            // One picture is enough, so it is taken in the first case alone.
            if (c.Kind == 1) {
                // The window with the edit window over it.
                QImage shot = w->grab().toImage();
                // grab() renders the main window without the separate top-level edit window, which
                // is therefore painted over the picture by hand.
                QPainter p(&shot);
                // The edit window's offset inside the main window, from both global positions. An
                // edit window starting further left or higher gives a negative offset: 250 - 300 =
                // -50 is drawn at 40 instead, so that its edge stays in the picture.
                const QPoint at = d->mapToGlobal(QPoint()) - w->mapToGlobal(QPoint());
                p.drawPixmap(at.x() < 0 ? 40 : at.x(), at.y() < 0 ? 40 : at.y(), d->grab());
                // Painting has to be finished before the image is written to disk.
                p.end();
                shot.save(dialog_test_helpers::OutDir() + QStringLiteral("/main_new_settlement_frame.png"));
            }
            // The title, the kind and the year page are read above this call, because it adds the
            // PIT-37 and the year page is expected while the settlement holds no form.
            CreateWithPIT37(d, c.Kind);
            caption = d->CreateRozliczenieFrame()->CreateRozliczenieButton()->Text();
            done = true;
        });
        c.Open(this, w);
        // Both halves matter: done tells that the handler ran to its end, and the absence of a
        // modal window tells that the edit window has closed and control is back in the main
        // window.
        ASSERT_SOON(done && !QApplication::activeModalWidget());
        EXPECT_EQ(title, QStringLiteral("Edytuj rozliczenie"));
        EXPECT_EQ(openedKind, c.Kind);
        EXPECT_TRUE(yearPage); // the new settlement holds no form yet
        TRozliczenie* r = Settlement(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(int(r->RodzajRozliczenia()), c.Kind);
        // Spouses settling apart (4) have a PIT-37 each. The other kinds in the table, the joint
        // one included, have a single PIT-37.
        EXPECT_EQ(r->FormulByClassCount<uRozliczenie::TPIT37>(), c.Kind == 4 ? 2 : 1);
        EXPECT_TRUE(w->RozliczenieVisible());
        EXPECT_GT(w->FormulTree()->GetCount(nullptr), 0);
        // The PIT-37 pages are there to type into.
        ASSERT_SOON(w->ActivePageView());
        EXPECT_TRUE(dynamic_cast<uRozliczenie::TPIT37*>(w->ActivePageView()->GetFormul()));
        // What making a settlement must leave behind: the kind preset is 1 again even after a case
        // that chose 3 or 4, the add-form list is not locked and both start-area popups are
        // closed.
        EXPECT_EQ(w->NewRodzajRozliczenia(), 1);
        EXPECT_FALSE(w->FLockOpenAddFormulList);
        EXPECT_FALSE(w->NewRozliczenieSettingPopup()->isVisible());
        EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("NewRozliczenieCornerButtonPopup"))->isVisible());
        delete w;
    }
}

// Two parts. The first ticks boxes in one window and watches how they clear and enable one
// another. The second takes sets of ticks through the confirm button in new windows and follows
// the outcome: a refusal with the questions open again, a question with an answer, or the edit
// window at once.
TEST_F(KindCommands, TheMarriageQuestionsRefuseAskOrPickTheKind) {
    TMainForm* w = Start();
    OpenMarriageQuestions(w);
    // The check-box rules and the year in the texts.
    EXPECT_EQ(w->findChild<uComponents::TLabel*>(QStringLiteral("Label72"))->Text(),
              QStringLiteral("Czy podatnik w 2022 roku był w prawomocnym związku małżeńskim:"));
    QCheckBox* c1 = w->NewRozliczenieSettingCheckBox(1);
    QCheckBox* c2 = w->NewRozliczenieSettingCheckBox(2);
    EXPECT_TRUE(w->NewRozliczenieSettingCheckBox(4)->text().contains(QStringLiteral("upływie 2022 r.")));
    EXPECT_TRUE(
        w->NewRozliczenieSettingHelpButton(18)->toolTip().contains(QStringLiteral("przed 2022 rokiem")));
    EXPECT_FALSE(w->NewRozliczenieSettingLayout32()->isEnabled());
    // Box 1 is ticked first so that box 2 has something to clear. Ticking 2 also enables the
    // layout that was disabled a moment ago.
    Tick(c1);
    Tick(c2);
    EXPECT_FALSE(c1->isChecked());
    EXPECT_TRUE(w->NewRozliczenieSettingLayout32()->isEnabled());
    // Boxes 5 and 8 exclude each other and the later tick wins: after 5 and then 8, box 5 is
    // empty.
    Tick(w->NewRozliczenieSettingCheckBox(5));
    Tick(w->NewRozliczenieSettingCheckBox(8));
    EXPECT_FALSE(w->NewRozliczenieSettingCheckBox(5)->isChecked());
    // Box 3 takes the place of box 2, and with 2 gone its dependent layout is disabled again.
    Tick(w->NewRozliczenieSettingCheckBox(3));
    EXPECT_FALSE(c2->isChecked());
    EXPECT_FALSE(w->NewRozliczenieSettingLayout32()->isEnabled());
    // Gives the pending repaints a moment, so that the picture shows the final state of the boxes.
    QTest::qWait(30);
    w->grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/main_marriage_questions.png"));
    delete w;

    struct Case {
        const char* Name;
        // Ticked in the order given. The order counts, because ticking one box can clear another.
        std::vector<int> Ticks;
        QString Message;    // the "Ok" message, or the question
        const char* Answer; // the question's button, nullptr: closed
        // Read together with Message. An empty Message leads straight to the edit window of this
        // kind. A Message with a kind other than 0 is a box followed by the edit window. A Message
        // with 0 ends back at the questions with no settlement made.
        int Kind;           // 0: the questions open again
    } cases[] = {
        {"deceased without all year",
         {1, 4},
         QStringLiteral("Popraw zaznaczenia - jeśli współmałżonek zmarł w trakcie lub po upływie 2022 r. "
                        "przed złożeniem "
                        "zeznania podatkowego a małżeństwo trwało przynajmniej od początku 2022 r. to "
                        "zaznacz \"cały rok\"."),
         "Ok",
         0},
        {"all year without property",
         {2},
         QStringLiteral(
             "Popraw zaznaczenia - wybrano \"cały rok\" a nie podano informacji dotyczącej wspólności "
             "majątkowej przez cały 2022 r."),
         "Ok",
         0},
        {"nothing", {}, QStringLiteral("Nie dokonano wyboru(-ów)."), "Ok", 0},
        {"single parent, no joint property",
         {2, 7, 8},
         QStringLiteral("Utwórz dwa oddzielne rozliczenia dla współmałżonków. Program zaproponuje "
                        "rozliczenie jako osoba "
                        "samotnie wychowująca dziecko dla jednego ze współmałżonków."),
         "Ok",
         2},
        {"single parent, joint property, closed",
         {2, 7, 5},
         QStringLiteral("Program zaproponuje"),
         nullptr,
         0},
        {"single parent, joint property, Twórz",
         {2, 7, 5},
         QStringLiteral("Program zaproponuje"),
         "Twórz",
         2},
        {"single parent", {7}, QString(), nullptr, 2},
        {"all year, no joint property", {2, 8}, QString(), nullptr, 4},
        {"not at all", {1}, QString(), nullptr, 1},
    };
    // A new window for each set of ticks, since the ticks of an earlier case would change which
    // boxes get cleared here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* win = NewWindow();
        OpenMarriageQuestions(win);
        for (int n : c.Ticks)
            Tick(win->NewRozliczenieSettingCheckBox(n));
        QString message;
        int editKind = 0;
        bool edit = false;
        // Shared by both routes to the edit window. It notes the kind, with -1 for a window of
        // another type, and leaves by Escape. Escape closes the window but does not take the
        // settlement away, which is why the checks below still find it.
        const auto editWindow = [&](QWidget* M) {
            auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
            editKind = d ? d->CreateRozliczenieFrame()->RodzajRozliczenia() : -1;
            edit = true;
            QTest::keyClick(M, Qt::Key_Escape);
        };
        // The first modal window to come is either a message box or the edit window, so the
        // matching handler is prepared before the confirm button is clicked.
        if (!c.Message.isEmpty()) {
            OnNextModal([&](QWidget* M) {
                auto* box = dynamic_cast<TMessageBoxForm*>(M);
                message = box ? box->LabelText()->text() : QStringLiteral("?");
                // The handler for the edit window is set before the answer is pressed, because
                // that press is what brings the edit window up. With Kind 0 none is set, as no
                // second window is expected.
                if (c.Kind) OnNextModal(editWindow);
                if (box && c.Answer) kit::Press(box, QString::fromUtf8(c.Answer));
                // Covers the case with no Answer: nothing was pressed, the box is still up, and
                // closing it must count as a refusal. After a button that closed the box this does
                // nothing.
                if (M->isVisible()) M->close();
            });
        } else {
            OnNextModal(editWindow);
        }
        Click(win->CornerButton(4));
        if (c.Kind) {
            // Waits until the edit window has been seen and has gone, so that the settlement is
            // checked with no modal window in the way.
            ASSERT_SOON(edit && !QApplication::activeModalWidget());
            EXPECT_EQ(editKind, c.Kind);
            ASSERT_TRUE(Settlement(win));
            EXPECT_EQ(int(Settlement(win)->RodzajRozliczenia()), c.Kind);
            EXPECT_FALSE(win->NewRozliczenieSettingPopup()->isVisible());
        } else {
            // After a refusal the popup with the questions has to come back by itself, and no
            // settlement may have been made on the way.
            ASSERT_SOON(!message.isEmpty() && !QApplication::activeModalWidget());
            ASSERT_SOON(win->NewRozliczenieSettingPopup()->isVisible());
            EXPECT_EQ(Settlement(win), nullptr);
        }
        if (!c.Message.isEmpty()) {
            // Compared by its beginning, since the two cases with joint property give just the
            // first words of a longer question.
            EXPECT_TRUE(message.startsWith(c.Message)) << message.toStdString();
        }
        delete win;
    }
}

// Runs the same conflict twice, a taxpayer marked as having no spouse and a joint kind chosen.
// "Nie" must leave both the kind and the mark alone, while "Tak" must change the kind to 3 and
// clear the mark. The way back to one taxpayer must then pass without a question.
TEST_F(KindCommands, TheNoSpouseSwitchAsksBeforeAJointKindAndNieKeepsTheKind) {
    TMainForm* w = Start();
    Open(w, rrPodatnika);
    TRozliczenie* r = Settlement(w);
    // The question depends on this mark, so the next line makes sure it took hold before the menu
    // is used.
    r->SetPodatnikBezMalzonka(true);
    ASSERT_TRUE(r->PodatnikBezMalzonka());
    // The answer is arranged before the menu item is triggered, because the question is a modal
    // box that comes up during the trigger.
    AnswerNextBox(QStringLiteral("Nie"));
    w->MenuItem(QStringLiteral("miRozliczenieMalzonkowRazem"))->trigger();
    ASSERT_EQ(boxTexts.size(), 1);
    // Compared as std::string so that a failure prints the Polish text readably. The whole text is
    // checked, line breaks included.
    EXPECT_EQ(
        boxTexts[0].toStdString(),
        QString(
            QStringLiteral(
                "Zaznaczono \"przez cały 2022 rok podatnik nie miał małżonka ...\" i jednocześnie próbowano "
                "wybrać rozliczenie z małżonkiem.\r\nCzy kontynuować?\r\n\r\nUwaga: jeśli wybierzesz "
                "\"Tak\", przełącznik \"przez cały 2022 rok podatnik nie miał małżonka ...\" zostanie "
                "odznaczony (bez możliwości ponownego zaznaczenia na rozliczeniu małżonków)."))
            .toStdString());
    // The settlement is fetched through the window again instead of through r, since a change of
    // kind can put another settlement object in its place.
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 1);
    EXPECT_TRUE(Settlement(w)->PodatnikBezMalzonka());

    AnswerNextBox(QStringLiteral("Tak"));
    // Another menu item for the same joint kind, so the question is shown to guard both of them.
    w->MenuItem(QStringLiteral("miRazem"))->trigger();
    ASSERT_SOON(int(Settlement(w)->RodzajRozliczenia()) == 3);
    EXPECT_FALSE(Settlement(w)->PodatnikBezMalzonka());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))->isEnabled());
    // Back to one taxpayer: no question.
    const qsizetype asked = boxTexts.size();
    // The number of boxes seen so far was noted just before, so a question asked on the way back
    // would raise it and fail the comparison below.
    w->MenuItem(QStringLiteral("miRozliczenieIndywidualne"))->trigger();
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 1);
    EXPECT_EQ(boxTexts.size(), asked);
}

// Follows one PIT-38 through the commands. Both spouses have a PIT-37, so those cannot tell who is
// who. The PIT-38 belongs to the spouse alone and shows by its owner whether persons were swapped,
// split off or joined.
TEST_F(KindCommands, SwapSplitIntoTwoWindowsAndJoinFromTheClipboard) {
    TMainForm* w = Start();
    Open(w, rrMalzonkowOsobno);
    // The starting point of the trace: the spouse holds the one PIT-38. After the first swap the
    // counts are 1 for the taxpayer and 0 for the spouse, and the second swap must restore the
    // start.
    ASSERT_EQ(Count38(Settlement(w), kogo_malzonka), 1);
    w->MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))->trigger();
    EXPECT_EQ(Count38(Settlement(w), kogo_podatnika), 1);
    EXPECT_EQ(Count38(Settlement(w), kogo_malzonka), 0);
    w->MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))->trigger();
    ASSERT_EQ(Count38(Settlement(w), kogo_malzonka), 1);

    // Splitting turns one settlement of kind 4 into two of kind 1. This window keeps the taxpayer,
    // so its PIT-38 count falls to 0.
    w->MenuItem(QStringLiteral("miRozlaczRozliczenieMalzonkow"))->trigger();
    ASSERT_SOON(Core->MainFormList().size() == 2u);
    // The window made by the split is taken from the end of the list. The comparison with w below
    // guards against picking up the first window.
    auto* other = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(other && other != w);
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 1);
    EXPECT_EQ(Settlement(w)->FormulByClassCount<uRozliczenie::TPIT38>(), 0);
    ASSERT_TRUE(Settlement(other));
    EXPECT_TRUE(other->RozliczenieVisible());
    EXPECT_EQ(int(Settlement(other)->RodzajRozliczenia()), 1);
    // In her own settlement the spouse is the taxpayer, so her PIT-38 is now counted under
    // kogo_podatnika.
    EXPECT_EQ(Count38(Settlement(other), kogo_podatnika), 1);

    // The spouse's settlement, copied as the copy command would, joins the first window again.
    QGuiApplication::clipboard()->setText(Settlement(other)->GetXML());
    // The reverse of the split: the taxpayer of the settlement in the clipboard becomes the spouse
    // here. Kind 1 becomes 4, the PIT-38 is hers again, and one PIT-37 from each side makes 2.
    w->MenuItem(QStringLiteral("miDolaczRozliczenieMalzonka"))->trigger();
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 4);
    EXPECT_EQ(Count38(Settlement(w), kogo_malzonka), 1);
    EXPECT_EQ(Settlement(w)->FormulByClassCount<uRozliczenie::TPIT37>(), 2);
}

// The joint return split into the spouses' own: each of the two PIT-37 names its person on its tab, in the
// print choice and on the closing page's row (the name typed, or who the person is while it is not).
TEST_F(KindCommands, AfterASplitEachSpousesReturnNamesItsPerson) {
    TMainForm* w = Start();
    TRozliczenieCore* core = w->RozliczenieCore();
    // Built by hand as a joint settlement with a single PIT-37, so that the second PIT-37 found
    // later can have come only from the split.
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowRazem));
    Settlement(w)
        ->FormulCollections()
        .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37)].Symbol)
        ->AddExternal(kogo_podatnika);
    IDataTransferSet* set = Settlement(w)->CustomDataTransferSet();
    // Just the taxpayer gets a name. That way one split shows both ways of naming a person:
    // "PIT-37 (Jan Nowak)" from the typed name and "PIT-37 (małżonek)" for the spouse without one.
    set->GetPodatnik(kogo_podatnika)->GetImie()->SetAsString(QStringLiteral("Jan"));
    set->GetPodatnik(kogo_podatnika)->GetNazwisko()->SetAsString(QStringLiteral("Nowak"));
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->MenuItem(QStringLiteral("miRozliczenieMalzonkowOsobno"))->trigger();
    ASSERT_EQ(int(Settlement(w)->RodzajRozliczenia()), 4);
    TPITFormul* his = Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>(int(kogo_podatnika));
    TPITFormul* hers = Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>(int(kogo_malzonka));
    ASSERT_TRUE(his && hers);
    const QString mine = QStringLiteral("PIT-37 (Jan Nowak)"), theirs = QStringLiteral("PIT-37 (małżonek)");

    // Brings the tabs in line with the forms after the split, before their texts are read.
    w->FormulTreeUpdate();
    QStringList tabs;
    TFormulTabControlHeader* row = w->FormulTabControl()->MainHeader();
    for (int i = 0; i < row->Count(); ++i)
        tabs << row->GetItem(i)->BaseText();
    EXPECT_TRUE(tabs.contains(mine) && tabs.contains(theirs)) << tabs.join(u'|').toStdString();

    Settlement(w)->SetAllFormulToPrint();
    QStringList printed;
    {
        // The print window is not run: its rows are there as soon as it is constructed. The block
        // destroys it before the test goes on to the closing page.
        TFormulToPrintForm d(w);
        for (auto* r : d.PrintFormulListBox()->Rows())
            printed << r->CheckBox()->text();
    }
    EXPECT_TRUE(printed.contains(mine) && printed.contains(theirs)) << printed.join(u'|').toStdString();

    QTest::mouseClick(w->TabItem(3), Qt::LeftButton);
    ASSERT_TRUE(w->CoDalejVisible());
    QStringList closing;
    // The rows of the closing page are waited for, and those that stand for no form are passed
    // over, since they name no person.
    ASSERT_SOON(!w->ZakonczenieTable()->Rows().empty());
    for (TZakonczenieTableRow* r : w->ZakonczenieTable()->Rows())
        if (r->Formul()) closing << r->NameLabel()->text();
    EXPECT_TRUE(closing.contains(mine) && closing.contains(theirs)) << closing.join(u'|').toStdString();
    Settlement(w)->ResetModified();
}

// The window a split opens for the spouse gives her forms the room the first window's forms have, not half of
// it.
TEST_F(KindCommands, TheSplitsNewWindowGivesTheFormsTheirRoom) {
    TMainForm* w = Start();
    // A known size for the first window, so that the layout being split does not depend on the
    // default size.
    w->resize(1000, 800);
    Open(w, rrMalzonkowOsobno);
    // Handling the waiting events and rendering the window once bring its layout up to date.
    // Without that the height could still be the one from before the forms were shown.
    const auto formsHeight = [](TMainForm* W) {
        QApplication::processEvents();
        (void)W->grab();
        return W->FormulTabControlContent()->height();
    };
    w->FormulTreeUpdate();
    // The first window must have a form open before the split, since the room its forms have is
    // what the new window is expected to give as well.
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(
        Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>(int(kogo_podatnika))));
    w->MenuItem(QStringLiteral("miRozlaczRozliczenieMalzonkow"))->trigger();
    ASSERT_SOON(Core->MainFormList().size() == 2u);
    auto* other = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(other && Settlement(other));
    other->show();
    // The height means something only once the new window is really on screen, so its exposure is
    // waited for before a form is opened in it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other));
    other->FormulTreeUpdate();
    ASSERT_TRUE(other->RozliczenieCore()->WidokStronFormularzyActiveByFormul(
        Settlement(other)->FormulByClassFirst<uRozliczenie::TPIT37>()));
    other->RozliczenieCore()->UpdateControls();
    QTest::qWait(50);
    // More than half of the window must go to the forms: in a window 800 high, 400 would still
    // fail and 401 would pass.
    EXPECT_GT(formsHeight(other), other->height() / 2) << formsHeight(other) << " of " << other->height();
    other->grab().save(OutDir() + QStringLiteral("/split_new_window.png"));
    Settlement(w)->ResetModified();
    Settlement(other)->ResetModified();
}

// Goes through commands that must be turned down. For each case the box text is compared in full,
// and then the settlement's XML and the number of windows are compared with what they were before
// the command.
TEST_F(KindCommands, RefusedJoinsAndSplitsShowTheirTextsAndChangeNothing) {
    TMainForm* w = Start();
    const QString again =
        QStringLiteral("Otwórz rozliczenie małżonka w innym oknie (Rozliczenie / Nowe okno), skopiuj do "
                       "schowka (Edycja / Kopiuj rozliczenie) i ponów dołączenie.");
    QString otherYear;
    {
        // A real settlement of 2022 with just its year attribute rewritten to 2021, so that the
        // refusal comes from the year and not from unreadable data. The temporary settlement is
        // gone at the end of the block and its text stays.
        auto old = std::make_unique<TRozliczenie_2022>(w->RozliczenieCore(), rrPodatnika);
        otherYear = old->GetXML();
        otherYear.replace(QStringLiteral("ROKROZLICZENIA=\"2022\""),
                          QStringLiteral("ROKROZLICZENIA=\"2021\""));
    }
    // QString::replace does nothing when the text is not found, so this makes sure that the year
    // was really changed.
    ASSERT_TRUE(otherYear.contains(QStringLiteral("ROKROZLICZENIA=\"2021\"")));
    struct Case {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        const char* Item;
        QString Clipboard;
        // The caption and the message of the box in one string with a bar between them, the form
        // in which ReadSystemBox delivers them.
        QString Text;
    } cases[] = {
        {"empty clipboard", rrPodatnika, "miDolaczRozliczenieMalzonka", QStringLiteral("  "),
         QStringLiteral("Dołączanie rozliczenia małżonka|Schowek Windows jest pusty. ") + again},
        {"not a settlement", rrPodatnika, "miDolaczRozliczenieMalzonka", QStringLiteral("zwykły tekst"),
         QStringLiteral("Dołączanie rozliczenia małżonka|Dane w schowku nie zawierają danych rozliczenia "
                        "małżonka.\r\n\r\n") +
             again},
        {"another year", rrPodatnika, "miDolaczRozliczenieMalzonka", otherYear,
         QStringLiteral(
             "Dołączanie rozliczenia małżonka|Dane w schowku zawierają rozliczenie z 2021 roku.Najpierw "
             "importuj rozliczenie małżonka do roku 2022, skopiuj do schowka i ponów dołączenie.")},
        {"split of kind 3", rrMalzonkowRazem, "miRozlaczRozliczenieMalzonkow", QString(),
         QStringLiteral("Rozłącz rozliczenie|Rozłączyć można tylko rozliczenie małżonków osobno. Przekształć "
                        "rozliczenie razem na osobno i ponów rozłączenie.")},
        {"split of kind 1", rrPodatnika, "miRozlaczRozliczenieMalzonkow", QString(),
         QStringLiteral("Rozłącz rozliczenie|Rozłączyć można tylko rozliczenie małżonków.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(w, c.Kind);
        // Taken after Open and before the command, as the state that the refused command has to
        // leave untouched.
        const QString before = Settlement(w)->GetXML();
        // Set for the split cases too, where it is empty, so that a text from an earlier case does
        // not linger in the clipboard.
        QGuiApplication::clipboard()->setText(c.Clipboard);
        QString shown;
        ReadSystemBox(shown);
        w->MenuItem(QLatin1String(c.Item))->trigger();
        ASSERT_SOON(!shown.isEmpty());
        EXPECT_EQ(shown, c.Text);
        EXPECT_EQ(Settlement(w)->GetXML(), before);
        EXPECT_EQ(Core->MainFormList().size(), 1u);
        // All cases share one window, so its settlement is marked as unmodified and then closed.
        // The next case can open its own kind only in a window that holds none.
        Settlement(w)->ResetModified();
        ASSERT_TRUE(w->SetRozliczenieVisible(false));
        ASSERT_EQ(Settlement(w), nullptr);
    }
}

TEST_F(KindCommands, TheGuardsCopyWindowTakesTheSwapAndTheSourceStaysAsItWas) {
    TMainForm* w = Start();
    Open(w, rrMalzonkowOsobno);
    // The reference number makes the return count as sent, and that is what brings up the guard's
    // question when the persons are swapped.
    Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>(0)->SeteDekNrRef(QStringLiteral("ref-37"));
    // Taken with the reference already set, so that the later comparison is about the swap alone.
    const QString before = Settlement(w)->GetXML();
    bool asked = false;
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TDialog0006646*>(M);
        ASSERT_TRUE(d);
        asked = true;
        // The three clicks choose to edit a copy, keep the data and go on. The flag set before
        // them shows that the guard really asked.
        Click(d->EditCopy());
        Click(d->DeleteNo());
        Click(d->EditButton());
    });
    w->MenuItem(QStringLiteral("miZmianaOsobNaRozliczeniu"))->trigger();
    ASSERT_TRUE(asked);
    ASSERT_EQ(Core->MainFormList().size(), 2u);
    auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(copy && Settlement(copy));
    // The new window must know that it is the guard's copy, and the swap must be carried out
    // there.
    EXPECT_TRUE(copy->FIsDialog0006646_Copy);
    // The swap waits for the copy's next turn.
    ASSERT_SOON(Count38(Settlement(copy), kogo_podatnika) == 1);
    EXPECT_EQ(Count38(Settlement(copy), kogo_malzonka), 0);
    EXPECT_EQ(Settlement(w)->GetXML(), before);
    // The PIT-38 is still the spouse's in the source while the copy shows it with the taxpayer, so
    // the two windows share no settlement.
    EXPECT_EQ(Count38(Settlement(w), kogo_malzonka), 1);
}

// Each case puts a PIT-36 with or without something a PIT-37 cannot hold into a new window and
// asks the form tree to switch it. Expected is a question that names the loss, or a switch without
// any box when nothing would be lost.
TEST_F(KindCommands, SwitchingAPIT36ToPIT37AsksWhatWouldBeLost) {
    struct Case {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        bool Annex;         // a PIT/B, which only PIT-36 takes
        bool SpouseHousing; // a spouse's housing relief typed
        // Empty when no box may appear. Otherwise it is the beginning of the expected question,
        // and Answer names the button to press.
        QString Question;
        const char* Answer;
        bool Switched;
    } cases[] = {
        {"annex, Anuluj", rrPodatnika, true, false,
         QStringLiteral("Zamiana formularza spowoduje usunięcie części załączników, których nie może być na "
                        "PIT-37.\r\n\r\nCzy kontynuować?"),
         "Anuluj", false},
        {"annex, Tak", rrPodatnika, true, false,
         QStringLiteral("Zamiana formularza spowoduje usunięcie części załączników"), "Tak", true},
        {"spouse housing apart, Anuluj", rrMalzonkowOsobno, false, true,
         QStringLiteral("Zamiana formularza spowoduje usunięcie części danych (z poz. "), "Anuluj", false},
        // What the question says goes is gone: the PIT-36 the return is swapped back to shows it no more.
        {"spouse housing apart, Tak", rrMalzonkowOsobno, false, true,
         QStringLiteral("Zamiana formularza spowoduje usunięcie części danych (z poz. "), "Tak", true},
        // A joint return's swap moves her amount into the one box a joint PIT-37 reads.
        {"spouse housing on a joint return", rrMalzonkowRazem, false, true, QString(), nullptr, true},
        {"nothing to lose", rrPodatnika, false, false, QString(), nullptr, true},
    };
    StartCore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindow();
        TRozliczenieCore* core = w->RozliczenieCore();
        core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, c.Kind));
        TRozliczenie* r = core->Rozliczenie();
        // The PIT-36 is always the taxpayer's, also in the cases with spouses. The spouse's
        // housing amount is typed into the spouse's part of this same form.
        TPITFormul* pit36 = r->FormulCollections()
                                .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT36)].Symbol)
                                ->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit36);
        if (c.Annex) {
            ASSERT_TRUE(pit36->AddSubFormul(cFormulSymbols()[size_t(PITB)].Symbol, kogo_podatnika));
        }
        if (c.SpouseHousing) {
            auto item = pit36->DataTransferForm()->FindItemByAnalytic(
                QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota"));
            ASSERT_TRUE(item);
            item->SetAsString(QStringLiteral("1000"));
            // Makes sure the amount is really on the form. With an empty box there would be
            // nothing to lose, and the case would not test what it is named for.
            ASSERT_FALSE(item->GetIsEmpty());
        }
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        // The fixture collects box texts for the whole test, so the ones from the previous case
        // are dropped before they are counted here.
        boxTexts.clear();
        if (c.Answer) AnswerNextBox(QString::fromUtf8(c.Answer));
        w->FormulTree()->ChangeSkala(pit36);
        // The two outcomes end differently. A switch shows by the PIT-37 appearing, while a
        // refusal leaves the forms alone and can be recognised only by the question having come
        // and gone.
        if (c.Switched)
            ASSERT_SOON(r->FormulByClassCount<uRozliczenie::TPIT37>() == 1);
        else
            ASSERT_SOON(!boxTexts.isEmpty() && !QApplication::activeModalWidget());
        // Lets late events run, so that a box or a change that comes after the awaited one is seen
        // by the checks below.
        QTest::qWait(20);
        EXPECT_EQ(r->FormulByClassCount<uRozliczenie::TPIT36>(), c.Switched ? 0 : 1);
        if (c.Question.isEmpty()) {
            EXPECT_TRUE(boxTexts.isEmpty());
        } else {
            ASSERT_EQ(boxTexts.size(), 1);
            // The beginning and the end are checked apart, because the box numbers stand between
            // them: "(z poz. " opens the list and " na PIT-36)" closes it.
            EXPECT_TRUE(boxTexts[0].startsWith(c.Question)) << boxTexts[0].toStdString();
            if (c.SpouseHousing) {
                EXPECT_TRUE(boxTexts[0].endsWith(QStringLiteral(" na PIT-36). Czy kontynuować?")));
            }
        }
        // Of the cases in the table just "spouse housing apart, Tak" gets here: the Anuluj case is
        // not switched and the joint one has no question. The form is then switched back to see
        // whether the 1000 typed earlier returns.
        if (c.SpouseHousing && c.Switched && !c.Question.isEmpty()) {
            TPITFormul* pit37 = r->FormulByClassFirst<uRozliczenie::TPIT37>();
            ASSERT_TRUE(pit37);
            w->FormulTree()->ChangeSkala(pit37);
            ASSERT_SOON(r->FormulByClassCount<uRozliczenie::TPIT36>() == 1);
            TPITFormul* back = r->FormulByClassFirst<uRozliczenie::TPIT36>();
            auto item = back->DataTransferForm()->FindItemByAnalytic(
                QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota"));
            ASSERT_TRUE(item);
            EXPECT_TRUE(item->GetIsEmpty()) << item->GetAsString().toStdString();
        }
        // The settlement was changed by the case, so its modified mark is cleared before the
        // window is deleted.
        r->ResetModified();
        delete w;
    }
}

// The switch takes away the annexes a PIT-37 cannot have: the one shown goes with its view, whose boxes still
// name it, and the window then shows what stays.
TEST_F(KindCommands, SwitchingToPIT37WhileItsAnnexIsShownLeavesNoViewOnAGoneForm) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
    TRozliczenie* r = core->Rozliczenie();
    TPITFormul* pit36 = r->FormulCollections()
                            .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT36)].Symbol)
                            ->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit36);
    TPITFormul* pitb = pit36->AddSubFormul(cFormulSymbols()[size_t(PITB)].Symbol, kogo_podatnika);
    ASSERT_TRUE(pitb);
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    // The annex itself has to be the page on view, not its PIT-36, since it is the form the switch
    // is about to remove. The next line waits until it is.
    core->WidokStronFormularzyActiveByFormul(pitb);
    ASSERT_SOON(w->ActivePageView() && w->ActivePageView()->GetFormul() == pitb);
    // The annex makes the switch ask, and without "Tak" it would not go ahead.
    AnswerNextBox(QStringLiteral("Tak"));
    w->FormulTree()->ChangeSkala(pit36);
    ASSERT_SOON(r->FormulByClassCount<uRozliczenie::TPIT37>() == 1);
    QTest::qWait(20);
    EXPECT_EQ(r->FormulByClassCount<uRozliczenie::TPIT36>(), 0);
    // Checks the views that are not in front as well, by looking their form up among those the
    // settlement still holds.
    for (TWidokStronFormularzy* v : w->PageViews())
        EXPECT_TRUE(r->HoldsFormul(v->GetFormul()));
    // The loop above would also pass with no views at all, so the presence of a view in front is
    // checked on its own.
    ASSERT_TRUE(w->ActivePageView());
    EXPECT_TRUE(r->HoldsFormul(w->ActivePageView()->GetFormul()));
    r->ResetModified();
    delete w;
}

// The new-settlement command with a settlement already open has three ways out, told apart by two
// facts: whether the edit window follows, and whether the settlement's XML is still the same
// afterwards.
TEST_F(KindCommands, NoweRozliczenieOverAShownSettlementAsksNewModifyOrCancel) {
    struct Case {
        const char* Name;
        int Choice; // 0 new, 1 modify, 2 cancel
        bool EditWindow, SameSettlement;
    } cases[] = {{"cancel", 2, false, true}, {"modify", 1, true, true}, {"new", 0, true, false}};
    StartCore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindow();
        Open(w, rrPodatnika);
        // With no unsaved change pending, the first box to come should be the choice between new
        // and modify. The handler below accepts no other window.
        Settlement(w)->ResetModified();
        const QString before = Settlement(w)->GetXML();
        bool edit = false, yearPage = false;
        OnNextModal([&](QWidget* M) {
            auto* q = dynamic_cast<TNewOrModifyDialog*>(M);
            ASSERT_TRUE(q);
            // Modifying has to be picked. For a new settlement nothing is clicked, so that case
            // relies on "new" being the choice already made when the window opens.
            if (c.Choice == 1) Click(q->ModyfikujRozliczenie());
            // Prepared before the accept button is clicked further down, since that click leads to
            // the edit window. On cancel it is left out, because no second window may come.
            if (c.EditWindow)
                OnNextModal([&](QWidget* E) {
                    auto* d = dynamic_cast<TEditRozliczenieForm*>(E);
                    edit = d != nullptr;
                    yearPage = d && d->CreateRozliczenieFrame()->StartYearFrameVisible();
                    QTest::keyClick(E, Qt::Key_Escape);
                });
            Click(c.Choice == 2 ? q->CancelButton() : q->AcceptButton());
        });
        w->MenuItem(QStringLiteral("miNoweRozliczenie"))->trigger();
        ASSERT_SOON(!QApplication::activeModalWidget());
        EXPECT_EQ(edit, c.EditWindow);
        ASSERT_TRUE(Settlement(w));
        // One comparison for both directions: cancelling and modifying must leave the XML equal,
        // and a new settlement must make it differ.
        EXPECT_EQ(Settlement(w)->GetXML() == before, c.SameSettlement);
        // A new settlement starts empty, on the year page.
        EXPECT_EQ(yearPage, c.Choice == 0);
        if (c.Choice == 0) {
            EXPECT_TRUE(Settlement(w)->AllPITFormulList().empty());
        }
        Settlement(w)->ResetModified();
        delete w;
    }
}

// The kinds popup's help button: hovering it shows which kind changes keep the data.
TEST_F(KindCommands, TheKindsPopupsHelpButtonTellsWhichKindChangesKeepTheData) {
    TMainForm* w = Start();
    Click(w->CornerButton(2));
    uComponents::TSpeedButton* help = KindsPopupButton(w, "SpeedButton22");
    ASSERT_TRUE(help);
    ASSERT_SOON(help->isVisible());
    // The button found by its name inside the popup and the one the window hands out as its help
    // button must be the same widget.
    EXPECT_EQ(help, w->KindsHelpButton());
    const QPoint at = help->rect().center();
    QTest::mouseMove(help, at);
    // The tooltip event is sent directly, with the local and the global position, so the test does
    // not depend on the delay Qt waits before showing a tooltip.
    QHelpEvent hover(QEvent::ToolTip, at, help->mapToGlobal(at));
    QApplication::sendEvent(help, &hover);
    ASSERT_SOON(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    // The text is long, so three pieces of it are checked: its beginning, the advice to spouses in
    // the middle and its closing line.
    EXPECT_TRUE(
        tip.startsWith(QStringLiteral("Zmianę sposobu rozliczenia można wykonać w dowolnym momencie na "
                                      "każdy inny, ale bez utraty danych tylko:\n\n- z rozliczenia "
                                      "podatnika na rozliczenie osoby samotnie wychowującej dziecko")))
        << tip.toStdString();
    EXPECT_TRUE(
        tip.contains(QStringLiteral("Małżonkom zalecamy wykorzystanie możliwości rozliczenia razem lub "
                                    "osobno.")));
    EXPECT_TRUE(
        tip.endsWith(QStringLiteral("- po spełnieniu warunków do wyboru danego rodzaju rozliczenia.")));
    w->grab().save(OutDir() + QStringLiteral("/kinds_popup_help.png"));
    // The tooltip belongs to the application and not to the window, so it is taken down before the
    // window goes.
    QToolTip::hideText();
    delete w;
}

// The hint arrows under the tabs stay hidden in this edition's window; a window offering the assistant
// shows them under their tabs with their texts.
TEST_F(KindCommands, TheHintArrowsShowOnlyWhileTheWindowOffersTheAssistant) {
    TMainForm* w = Start();
    Open(w, rrPodatnika);
    // Lets pending layout and visibility changes happen first, since the next checks are about
    // things that must stay hidden.
    QApplication::processEvents();
    EXPECT_FALSE(w->ArrowsVisible());
    EXPECT_FALSE(w->ArrowsLayer()->isVisible());
    EXPECT_FALSE(w->TabItemAsystent()->isVisible());
    w->SetAsystentControlsEnabled(true);
    EXPECT_TRUE(w->ArrowsVisible());
    ASSERT_SOON(w->ArrowsLayer()->isVisible() && w->TabItemAsystent()->isVisible());
    const auto* text2 = w->findChild<uComponents::TLabel*>(QStringLiteral("ArrowText2"));
    ASSERT_TRUE(text2);
    EXPECT_EQ(text2->Text(),
              QStringLiteral("● Podatek do zapłacenia można podejrzeć w dowolnym momencie.\r\n● Po "
                             "wysłaniu PIT-ów warto dołączyć \"UPO\"."));
    EXPECT_EQ(
        w->findChild<uComponents::TLabel*>(QStringLiteral("ArrowText1"))->Text(),
        QStringLiteral("Możliwość wypełniania zeznań poprzez\r\nasystenta i na formularzach\r\n- w dowolnym "
                       "momencie"));
    // In the order of the tabs: the loop below pairs arrow i with TabItem(i), so moving a name
    // would compare it with the wrong tab.
    const char* arrows[] = {"ArrowAsystentLayout", "ArrowRozliczenieLayout", "ArrowPodsumowanieLayout",
                            "ArrowCoDalejLayout"};
    // The layer has just become visible, and its arrows need a turn of the event loop to get their
    // places.
    QTest::qWait(20);
    for (int i = 0; i < 4; ++i) {
        QWidget* a = w->findChild<QWidget*>(QLatin1String(arrows[i]));
        ASSERT_TRUE(a) << arrows[i];
        QWidget* tab = w->TabItem(i);
        // Both positions are mapped to the main window, because arrow and tab have different
        // parents. For a tab starting at 100 and 80 wide, the middle of its arrow must lie from
        // 100 to 180.
        const int middle = a->mapTo(w, a->rect().center()).x();
        const int left = tab->mapTo(w, QPoint(0, 0)).x();
        EXPECT_TRUE(a->isVisible()) << arrows[i];
        EXPECT_GE(middle, left) << arrows[i];
        EXPECT_LE(middle, left + tab->width()) << arrows[i];
    }
    w->grab().save(OutDir() + QStringLiteral("/hint_arrows.png"));
    // The arrows can be put away while the assistant is still offered. Its tab goes with the
    // second switch, two lines further on.
    w->SetArrowsVisible(false);
    EXPECT_FALSE(w->ArrowsLayer()->isVisible());
    w->SetAsystentControlsEnabled(false);
    EXPECT_FALSE(w->TabItemAsystent()->isVisible());
    delete w;
}

namespace test_kind_commands {

// Rozliczenie → Otwórz in the window, with the mouse on the menu; the chosen file is typed into the dialog.
void OpenThroughTheMenu(TMainForm* W, const QString& File) {
    // The keyboard shortcut goes to the active window, so this one is activated first. The ASSERTs
    // here leave just this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    // The choice of file is prepared before the menu is touched, because the file dialog appears
    // as a result of the final click.
    file_commands_fixture::ChooseInNextFileDialog(File);
    QTest::keyClick(W, Qt::Key_R, Qt::AltModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 2000));
    QAction* open = W->MenuItem(QStringLiteral("miOtworz"));
    // Confirms that the popup found is the menu holding this command. In another menu the action
    // would have no place to click on.
    ASSERT_TRUE(open && menu->actions().contains(open));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
}

} // namespace test_kind_commands

// A settlement made from another (a kind changed in the sent-form guard's copy, the spouse's half of a split)
// is kept nowhere until it is saved: opening another file over it asks first, and "Anuluj" keeps it.
TEST_F(KindCommands, ASettlementMadeByAKindChangeOrASplitAsksBeforeAnotherFileOpensOverIt) {
    TMainForm* w = Start();
    const QString other = dir.filePath(QStringLiteral("inny.Ryco2022Kvo"));
    {
        // Borrows the window to write a valid settlement file that can be opened later, then
        // closes that settlement so the window is free for the real cases.
        Open(w, rrPodatnika);
        QString error;
        ASSERT_TRUE(WriteRozliczenieXMLFile(other, Settlement(w)->GetXML(), false, error))
            << qPrintable(error);
        ASSERT_TRUE(w->SetRozliczenieVisible(false));
    }
    const QString question = QStringLiteral("Czy zapisać aktualne rozliczenie?");
    // Tries to open the file over the settlement in the window Made, answers "Anuluj" and checks
    // that the settlement, its kind and its lack of a file name survived. It is used for the
    // guard's copy with kind 4 and for the split's window with kind 1.
    const auto asksOverIt = [&](TMainForm* Made, int Kind) {
        ASSERT_TRUE(Made->RozliczenieVisible());
        boxTexts.clear();
        // Waits for a message box in particular, so that a modal window of another type, such as a
        // file dialog, is not answered by mistake.
        WhenModalMatching([](QWidget* M) { return dynamic_cast<TMessageBoxForm*>(M) != nullptr; },
                          [this](QWidget* M) {
                              auto* box = dynamic_cast<TMessageBoxForm*>(M);
                              boxTexts << box->LabelText()->text();
                              kit::PressOrClose(box, QStringLiteral("Anuluj"));
                          });
        ASSERT_NO_FATAL_FAILURE(test_kind_commands::OpenThroughTheMenu(Made, other));
        ASSERT_SOON(!boxTexts.isEmpty());
        EXPECT_EQ(boxTexts, QStringList{question});
        ASSERT_TRUE(Settlement(Made));
        EXPECT_TRUE(Made->RozliczenieVisible());
        EXPECT_EQ(int(Settlement(Made)->RodzajRozliczenia()), Kind);
        // An empty name shows both that the settlement was in no file yet and that the refused
        // opening did not set one.
        EXPECT_TRUE(Made->CurrentFileName().isEmpty());
    };

    // A sent joint return changed to separate in the copy the guard opens.
    Open(w, rrMalzonkowRazem);
    Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>(0)->SeteDekNrRef(QStringLiteral("ref-37"));
    // The source counts as unmodified from here on, so the question asked later cannot come from
    // the change made by setting the reference.
    Settlement(w)->ResetModified();
    OnNextModal([](QWidget* M) {
        auto* d = dynamic_cast<TDialog0006646*>(M);
        ASSERT_TRUE(d);
        Click(d->EditCopy());
        Click(d->DeleteNo());
        Click(d->EditButton());
    });
    w->MenuItem(QStringLiteral("miRozliczenieMalzonkowOsobno"))->trigger();
    ASSERT_EQ(Core->MainFormList().size(), 2u);
    auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(copy && Settlement(copy));
    // The change of kind belongs to the copy: the source is still the joint settlement (3), and
    // the copy is checked for 4 by the lambda.
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 3);
    ASSERT_NO_FATAL_FAILURE(asksOverIt(copy, 4));
    // Saved, it opens the other file at once.
    const QString saved = dir.filePath(QStringLiteral("kopia.Ryco2022Kvo"));
    // With a file name set beforehand, Zapisz writes straight to that file, and the next line
    // confirms that it is there.
    copy->SetCurrentFileName(saved);
    copy->Zapisz();
    ASSERT_TRUE(QFileInfo::exists(saved));
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(test_kind_commands::OpenThroughTheMenu(copy, other));
    // The counterpart of the refusal above: the name of the other file shows that it was opened,
    // and the empty list of texts shows that no question was asked.
    ASSERT_SOON(copy->CurrentFileName() == other);
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
    // The copy must go before the split, which is recognised below by there being exactly two
    // windows.
    delete copy;

    // The spouse's settlement of a split, in its own window.
    Settlement(w)->ResetModified();
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    Open(w, rrMalzonkowOsobno);
    w->MenuItem(QStringLiteral("miRozlaczRozliczenieMalzonkow"))->trigger();
    ASSERT_SOON(Core->MainFormList().size() == 2u);
    auto* spouse = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(spouse && spouse != w && Settlement(spouse));
    // The spouse's half is a settlement of one person, so 1 is expected where the guard's copy had
    // 4.
    ASSERT_NO_FATAL_FAILURE(asksOverIt(spouse, 1));
    Settlement(spouse)->ResetModified();
    Settlement(w)->ResetModified();
}

// The spouse's own return after a split: the office typed for her is carried into its box 9, and with none
// typed her summary names the empty box as the taxpayer's does.
TEST_F(KindCommands, TheSpousesSplitReturnCarriesHerOfficeOrSaysThatNoneWasGiven) {
    // Looks a box up by its printed number and gives an empty pointer when the form has none. The
    // callers test the result on her return before they use it.
    const auto box9 = [](TPITFormul* F) -> TIntfPtr<IDataTransferItem> {
        IDataTransferForm* form = F->DataTransferForm();
        for (int i = 0; i < form->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> it = form->GetItem(i); it && it->GetUserSymbol() == u"9")
                return it;
        return {};
    };
    const QString office = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");
    // Two rounds of the same split, with the office typed and without it. The message about the
    // empty box 9 must be there in the second round and absent in the first.
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "none");
        // "Pokaż wszystkie" is off by default and ticked in the window that splits.
        StoreSettings([](TSettingsModule& S) { S.SetCheckAllErrors(false); });
        TMainForm* w = Start();
        Open(w, rrMalzonkowOsobno);
        ASSERT_FALSE(w->AllErrorsCheckBox()->isChecked());
        // Ticked by a click in this window, after the stored setting was off. The new window can
        // therefore have the tick only by taking it over at the split.
        kit::ClickButton(w->AllErrorsCheckBox());
        ASSERT_TRUE(w->AllErrorsCheckBox()->isChecked());
        TPITFormul* hers = nullptr;
        for (TPITFormul* f : Settlement(w)->FormulListByClass<uRozliczenie::TPIT37>())
            if (f->Kogo() == kogo_malzonka) hers = f;
        ASSERT_TRUE(hers && box9(hers));
        if (typed) {
            ASSERT_TRUE(SetItemValueFromText(box9(hers).Get(), office));
        }
        // Calculated before the split, so that the spouse's half is made from a settlement that
        // has taken in the typed office.
        Settlement(w)->Calculate();
        w->MenuItem(QStringLiteral("miRozlaczRozliczenieMalzonkow"))->trigger();
        ASSERT_SOON(Core->MainFormList().size() == 2u);
        auto* other = dynamic_cast<TMainForm*>(Core->MainFormList().back());
        ASSERT_TRUE(other && Settlement(other));
        const auto own = Settlement(other)->FormulListByClass<uRozliczenie::TPIT37>();
        // The new window must hold her return alone, so that front() below is surely hers.
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(GetItemValueText(box9(own.front()).Get()), typed ? office : QString());
        EXPECT_TRUE(other->AllErrorsCheckBox()->isChecked());
        // Opens the summary, whose messages are then gathered and searched for the one about box
        // 9.
        QTest::mouseClick(other->TabItem(2), Qt::LeftButton);
        QStringList texts;
        for (int i = 0; i < other->MessagesPanel()->MessageCount(); ++i)
            texts << other->MessagesPanel()->GetMessage(i)->Text;
        // Compares presence with !typed, so one line covers both rounds: a message despite a typed
        // office fails just as silence without one does.
        EXPECT_EQ(texts.contains(QStringLiteral(
                      "(PIT-37 poz. 9) Nie podano urzędu, do którego jest adresowane zeznanie.")),
                  !typed)
            << qPrintable(texts.join(u'\n'));
        Settlement(w)->ResetModified();
        Settlement(other)->ResetModified();
        // Taken down inside the loop, because the next round calls Start() again and has to begin
        // with a new core and the setting stored anew. The marks are cleared and the windows freed
        // before the core is finalized.
        FreeWindows();
        TCore::Finalize();
    }
}
