// The settlement edit window on the window's settlement: its answer, the form preview, the deceased-spouse
// flag it writes, and the copy window the sent-form question can make.
#include "kind_commands_fixture.h"

#include "ui/controls/start_year_frame.h"

#include "ui/formview/formul_preview.h"

#include <QGraphicsBlurEffect>
#include <QRadioButton>
#include <QWheelEvent>

namespace test_edit_rozliczenie_form {

// Searches the frame's tree again on each call, so a caller that has just switched the kind gets
// the row of the tree as it now stands, not a kept pointer.
TOsobaListBoxItemLayout* PIT37Row(TEditRozliczenieForm* D) {
    return EntryRow(D->CreateRozliczenieFrame()->NewFormulTreePodatnik(), QStringLiteral("P37_"),
                    kogo_podatnika);
}

using EditRozliczenieForm = KindCommands;

// Upper bound for a single line of text: a font height of 16 gives 18, so a label that needs two
// lines, 32 or more, comes out above it.
int line_height_of_one(TMainForm* W) {
    return W->MessageScopeLabel()->fontMetrics().height() + 2;
}

// On the first "Nowe" the line of what the count covers under the kinds page is read whole: it has the height
// of its wrapped lines and lies inside the window.
TEST_F(EditRozliczenieForm, TheFirstNoweLeavesTheCountLineWhole) {
    TMainForm* w = Start();
    // The wrapping depends on the width, so the size is fixed before anything is measured.
    w->resize(1000, 800);
    bool seen = false;
    int height = 0, needed = 0, bottom = 0;
    // Set up before the click on the corner button, because that click is what brings up the modal
    // window the handler works in.
    OnNextModal([&](QWidget* M) {
        // Pending events and a throwaway grab let the layout settle; the sizes read below would
        // otherwise be those from before the wrapping.
        QApplication::processEvents();
        (void)w->grab();
        uComponents::TLabel* line = w->MessageScopeLabel();
        seen = line->isVisible();
        height = line->height();
        // The height the wrapped text asks for at the label's present width; a smaller real height
        // means a cut line.
        needed = line->heightForWidth(line->width());
        // The lower edge in window coordinates: a label at y 780 with height 30 ends at 810 and
        // would fail against a window 800 high.
        bottom = line->mapTo(w, QPoint(0, line->height())).y();
        w->grab().save(OutDir() + QStringLiteral("/first_nowe.png"));
        QTest::keyClick(M, Qt::Key_Escape);
    });
    Click(w->CornerButton(1));
    // Ends on a measurement or on there being no modal window; the next assertion tells the two
    // apart.
    ASSERT_SOON(seen || !QApplication::activeModalWidget());
    ASSERT_TRUE(seen);
    EXPECT_GE(height, needed) << "a line cut";
    // Keeps the test meaningful: if the text fitted on one line in this width, the height check
    // would say nothing about wrapping.
    EXPECT_GT(needed, line_height_of_one(w)) << "two lines expected in this width";
    EXPECT_LE(bottom, w->height());
}

// A joint PIT-36 made in the edit window: its page leaves out both persons' identification data (the line
// under it says so), the summary asks for them.
TEST_F(EditRozliczenieForm, ANewJointPIT36sPageCountsNeitherPersonsIdentification) {
    TMainForm* w = Start();
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        // A fatal assertion inside the handler returns from the handler alone, so the test body
        // goes on and has to check the outcome itself.
        ASSERT_TRUE(d);
        TCreateRozliczenieFrame* f = d->CreateRozliczenieFrame();
        // The tab's number is the kind's value, read back from the settlement below as 3. The kind
        // is chosen before the form's row is looked up and ticked.
        QTest::mouseClick(f->KindTab(3)->Background(), Qt::LeftButton);
        Tick(EntryRow(f->NewFormulTreePodatnik(), QStringLiteral("P36_"), kogo_podatnika)->CheckBox());
        Click(f->CreateRozliczenieButton());
    });
    Click(w->CornerButton(1));
    // Waits for the settlement as well as for the closed window, since the next lines dereference
    // it.
    ASSERT_SOON(!QApplication::activeModalWidget() && Settlement(w));
    ASSERT_EQ(int(Settlement(w)->RodzajRozliczenia()), 3);
    TPITFormul* pit36 = Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT36>();
    ASSERT_TRUE(pit36);
    // A click toggles the box, so it is made only when the box is off. It is aimed 6 pixels from
    // the left edge, at the tick itself and not at the middle of the widget.
    if (!w->AllErrorsCheckBox()->isChecked())
        QTest::mouseClick(w->AllErrorsCheckBox(), Qt::LeftButton, {},
                          QPoint(6, w->AllErrorsCheckBox()->height() / 2));
    // The PIT-36 is made the active form first, then the controls are refreshed, so that the
    // messages read next belong to its page.
    w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit36);
    w->RozliczenieCore()->UpdateControls();
    QTest::qWait(50);
    // Reads the panel anew on each call; the same lambda serves the form's page and, after the tab
    // click, the summary.
    const auto texts = [w] {
        QStringList out;
        for (int i = 0; i < w->MessagesPanel()->MessageCount(); ++i)
            out << w->MessagesPanel()->GetMessage(i)->Text;
        return out;
    };
    for (const QString& t : texts())
        for (const char* box : {"\"Nazwisko\"", "\"Pierwsze imię\"", "\"Data urodzenia\"", "PESEL małżonka"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(box))) << t.toStdString();
    // The summary checks them, the spouse's as the taxpayer's.
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    // Polls with fresh texts until a surname message turns up. One person's message is enough to
    // end the wait, so both are checked by position afterwards.
    ASSERT_SOON(texts().join(u'\n').contains(QStringLiteral("nazwiska")));
    const QString all = texts().join(u'\n');
    // Two positions, 12 and 24, tell the two persons' messages apart, as their wording is the
    // same.
    EXPECT_TRUE(all.contains(QStringLiteral("poz. 12) Nie podano nazwiska."))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("poz. 24) Nie podano nazwiska."))) << all.toStdString();
    Settlement(w)->ResetModified();
}

// The cases share one window and run in order: the first three must leave the settlement as it
// was, and the one that adds a PIT-38 comes last because it turns Edited() on.
TEST_F(EditRozliczenieForm, EscapeAndAnUnchangedChoiceAnswerFalseAChangeTrue) {
    TMainForm* w = Start();
    Open(w, rrPodatnika);
    struct Case {
        const char* Name;
        // Has to close the window it is given, since the loop waits until no modal window is left.
        std::function<void(TEditRozliczenieForm*)> Act;
        bool Result;
        int PIT38;
    } cases[] = {
        {"escape", [](TEditRozliczenieForm* D) { QTest::keyClick(D, Qt::Key_Escape); }, false, 0},
        // A person's key goes to the focused button first: with its list closed it leaves the window too.
        {"escape on the focused button",
         [](TEditRozliczenieForm* D) { QTest::keyClick(D->focusWidget(), Qt::Key_Escape); }, false, 0},
        {"confirmed unchanged", [](TEditRozliczenieForm* D) { QTest::keyClick(D, Qt::Key_Return); }, false,
         0},
        {"a PIT-38 ticked",
         [](TEditRozliczenieForm* D) {
             Tick(EntryRow(D->CreateRozliczenieFrame()->NewFormulTreePodatnik(), QStringLiteral("P38_"),
                           kogo_podatnika)
                      ->CheckBox());
             Click(D->CreateRozliczenieFrame()->CreateRozliczenieButton());
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        OnNextModal([&](QWidget* M) {
            auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
            ASSERT_TRUE(d);
            TCreateRozliczenieFrame* f = d->CreateRozliczenieFrame();
            EXPECT_EQ(f->RodzajRozliczenia(), 1);
            EXPECT_FALSE(f->StartYearFrameVisible());
            EXPECT_TRUE(PIT37Row(d)->CheckBox()->isChecked());
            EXPECT_EQ(f->CreateRozliczenieButton()->Text(), QStringLiteral("Zmień rozliczenie"));
            // The second case sends its Escape to the focused widget; this pins down which widget
            // that is.
            EXPECT_EQ(d->focusWidget(), f->CreateRozliczenieButton());
            EXPECT_GE(d->width(), 700);
            EXPECT_GE(d->height(), 500);
            // Set after the fatal assertion and before the action, so a handler that stopped early
            // shows up as a wait that fails.
            seen = true;
            c.Act(d);
        });
        w->MenuItem(QStringLiteral("miModyfikujZestaw"))->trigger();
        ASSERT_SOON(seen && !QApplication::activeModalWidget());
        EXPECT_EQ(w->Edited(), c.Result);
        // True in all four cases, also where Edited() is false, so this field does not tell
        // whether the choice changed anything.
        EXPECT_TRUE(w->FRozliczenieEdited);
        EXPECT_EQ(Settlement(w)->FormulByClassCount<uRozliczenie::TPIT38>(), c.PIT38);
        EXPECT_EQ(Settlement(w)->FormulByClassCount<uRozliczenie::TPIT37>(), 1);
    }
}

TEST_F(EditRozliczenieForm, ThePIT37PreviewGrowsOverTheBlurredWindowPagesAndEscapeClosesItFirst) {
    TMainForm* w = Start();
    Open(w, rrPodatnika);
    // Built and shown directly instead of through the menu, so the test can drive it step by step
    // without a modal handler.
    TEditRozliczenieForm d(w, Settlement(w), QStringLiteral("Zmień rozliczenie"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Snapshot of the ticked forms, compared after the preview has closed to show that looking at
    // a form does not alter the choice.
    const QString chosen = d.CreateRozliczenieFrame()->XMLRozliczenie()->GetTreeValues();
    TOsobaListBoxItemLayout* row = PIT37Row(&d);
    ASSERT_TRUE(row && row->PreviewButton());
    TFlatButtonMenu* magnifier = row->PreviewButton();
    // The magnifier appears when the pointer enters its row, so an enter event is sent by hand to
    // the button's parent before the button is clicked.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(magnifier->parentWidget(), &enter);
    ASSERT_TRUE(magnifier->isVisible());
    Click(magnifier);
    ASSERT_TRUE(d.FormulPreview());
    TFormulPreview2* preview = d.FormulPreview();
    // It grows out of the button; the window is blurred once it has grown, in 500 ms.
    EXPECT_EQ(preview->SourceRect().topLeft(),
              QPointF(d.mapFromGlobal(magnifier->mapToGlobal(QPoint(0, 0)))));
    EXPECT_FALSE(d.CreateRozliczenieFrame()->graphicsEffect());
    // 120 of the 500 ms: far enough for a picture of the growth, early enough for the preview to
    // be still narrower than the window.
    QTest::qWait(120);
    EXPECT_LT(preview->width(), d.width());
    d.grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/edit_rozliczenie_preview_growing.png"));
    ASSERT_SOON(preview->Grown());
    // The effect sits on the frame and not on the whole window, so the preview lying over it is
    // not blurred with it.
    EXPECT_TRUE(dynamic_cast<QGraphicsBlurEffect*>(d.CreateRozliczenieFrame()->graphicsEffect()));
    EXPECT_EQ(preview->geometry(), d.rect());
    EXPECT_EQ(preview->TitleLabel()->Text(), QStringLiteral("PIT-37"));
    EXPECT_EQ(preview->FormulVersionLabel()->Text(), QStringLiteral("(29)"));
    // The title's position is relative to the info area, so that area's x is added before
    // comparing with the page picture.
    EXPECT_LT(preview->TitleLabel()->geometry().left() + preview->InfoLayout()->x(), preview->Preview()->x());
    // Reaching full size is not enough for the picture below: the page must also have become sharp
    // and the resize timer must have run out.
    ASSERT_SOON(preview->PageShown() == TFormulPreview2::TPageShown::Sharp &&
                !preview->ResizeTimer()->isActive());
    d.grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/edit_rozliczenie_preview.png"));
    // The next button and the wheel page through; the buttons hide at the ends.
    EXPECT_FALSE(preview->PrevButton()->isVisible());
    QTest::mouseClick(preview->NextButton(), Qt::LeftButton);
    EXPECT_EQ(preview->Page(), 2);
    // A delta of -120 is one wheel notch towards the user, which turns one page forward.
    QWheelEvent wheel(QPointF(5, 5), preview->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    // Sends more notches than there are pages left: with 4 pages, 4 notches from page 2 would lead
    // to 6, so ending on 4 shows that the paging stops at the last page.
    for (int i = 0; i < preview->PageCount(); ++i)
        QApplication::sendEvent(preview, &wheel);
    EXPECT_EQ(preview->Page(), preview->PageCount());
    EXPECT_FALSE(preview->NextButton()->isVisible());
    // Esc closes the preview and the blur; the window stays with nothing chosen changed.
    QTest::keyClick(preview, Qt::Key_Escape);
    // The pointer goes back to null when the preview is gone, which may take a moment after the
    // key.
    ASSERT_SOON(!d.FormulPreview());
    EXPECT_FALSE(d.CreateRozliczenieFrame()->graphicsEffect());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.CreateRozliczenieFrame()->XMLRozliczenie()->GetTreeValues(), chosen);
    // A second round closes by a click on the dark area.
    Click(magnifier);
    ASSERT_TRUE(d.FormulPreview());
    // The click below goes to the window's far corner, which the preview covers only once it is
    // fully grown.
    ASSERT_SOON(d.FormulPreview()->Grown());
    QTest::mouseClick(d.FormulPreview(), Qt::LeftButton, {}, QPoint(d.width() - 5, d.height() - 5));
    ASSERT_SOON(!d.FormulPreview());
    EXPECT_FALSE(d.CreateRozliczenieFrame()->graphicsEffect());
    // With no preview open, the same key now closes the window itself, and its answer is false.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Result());
}

TEST_F(EditRozliczenieForm, TheWidowLinkMarksTheSpouseDeceasedAndTheNextEditShowsIt) {
    TMainForm* w = Start();
    bool done = false;
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        ASSERT_TRUE(d);
        // This one click both picks the joint kind 3 and presets the deceased tick; the test never
        // ticks that box itself and only finds it checked below.
        QTest::mouseClick(d->CreateRozliczenieFrame()->StartYearFrame()->RazemZeZmarlymLabel, Qt::LeftButton);
        ASSERT_EQ(d->CreateRozliczenieFrame()->RodzajRozliczenia(), 3);
        Tick(PIT37Row(d)->CheckBox());
        ASSERT_TRUE(PIT37Row(d)->CheckBoxZmarly() && PIT37Row(d)->CheckBoxZmarly()->isChecked());
        EXPECT_TRUE(d->CreateRozliczenieFrame()->ZeZmarlymMalzonkiem());
        Click(d->CreateRozliczenieFrame()->CreateRozliczenieButton());
        done = true;
    });
    Click(w->CornerButton(1));
    ASSERT_SOON(done && !QApplication::activeModalWidget());
    ASSERT_TRUE(Settlement(w));
    EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), 3);
    // The flag is kept per person, so the taxpayer's side is checked to have stayed off.
    EXPECT_TRUE(Settlement(w)->GetMalzonekZmarl(kogo_malzonka));
    EXPECT_FALSE(Settlement(w)->GetMalzonekZmarl(kogo_podatnika));
    // The flag is a value of the settlement file.
    EXPECT_TRUE(TRozliczenie_2022::Recreate(w->RozliczenieCore(), Settlement(w)->GetXML())
                    ->GetMalzonekZmarl(kogo_malzonka));

    // Starts as false, so a handler that stops before reading the box fails the last check.
    bool shown = false;
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        ASSERT_TRUE(d && PIT37Row(d)->CheckBoxZmarly());
        shown = PIT37Row(d)->CheckBoxZmarly()->isChecked();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    w->MenuItem(QStringLiteral("miModyfikujZestaw"))->trigger();
    ASSERT_SOON(!QApplication::activeModalWidget());
    EXPECT_TRUE(shown);
}

TEST_F(EditRozliczenieForm, AFiledSettlementChangesInACopyWindowOrInPlace) {
    struct Case {
        const char* Name;
        bool Copy;
    } cases[] = {{"work on a copy", true}, {"edit the current one", false}};
    // The core starts once, but each case gets its own window and deletes it at the end. The exact
    // window counts, 2 with a copy and 1 in place, depend on that.
    StartCore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindow();
        Open(w, rrMalzonkowRazem);
        // A reference number on the PIT-37 makes the settlement count as filed, which is what
        // brings up the question on confirming.
        Settlement(w)->FormulByClassFirst<uRozliczenie::TPIT37>()->SeteDekNrRef(QStringLiteral("ref-37"));
        // Ticking the deceased box below is a real change only if the flag is off at the start.
        ASSERT_FALSE(Settlement(w)->GetMalzonekZmarl(kogo_malzonka));
        // Taken after the reference number is set, so the comparison in the copy case covers that
        // number too.
        const QString before = Settlement(w)->GetXML();
        bool asked = false;
        OnNextModal([&](QWidget* M) {
            auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
            ASSERT_TRUE(d && PIT37Row(d)->CheckBoxZmarly());
            Tick(PIT37Row(d)->CheckBoxZmarly());
            Tick(EntryRow(d->CreateRozliczenieFrame()->NewFormulTreePodatnik(), QStringLiteral("P38_"),
                          kogo_podatnika)
                     ->CheckBox());
            // The question opens from the confirm button while the edit window is still up, so its
            // handler is set inside the first one, right before that click.
            OnNextModal([&](QWidget* G) {
                auto* guard = dynamic_cast<TDialog0006646*>(G);
                ASSERT_TRUE(guard);
                asked = true;
                Click(c.Copy ? guard->EditCopy() : guard->EditCurrent());
                Click(guard->DeleteNo());
                Click(guard->EditButton());
            });
            Click(d->CreateRozliczenieFrame()->CreateRozliczenieButton());
        });
        w->MenuItem(QStringLiteral("miModyfikujZestaw"))->trigger();
        ASSERT_SOON(asked && !QApplication::activeModalWidget());
        if (c.Copy) {
            ASSERT_EQ(Core->MainFormList().size(), 2u);
            // The new window stands last in the list, after the one it was made from.
            auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList().back());
            ASSERT_TRUE(copy && Settlement(copy));
            EXPECT_TRUE(copy->FIsDialog0006646_Copy);
            EXPECT_EQ(Settlement(copy)->FormulByClassCount<uRozliczenie::TPIT38>(), 1);
            // The copy takes over the added PIT-38 but not the deceased tick, while the edit in
            // place below takes both.
            EXPECT_FALSE(Settlement(copy)->GetMalzonekZmarl(kogo_malzonka));
            EXPECT_GT(copy->FormulTree()->GetCount(nullptr), 0);
            EXPECT_EQ(Settlement(w)->GetXML(), before);
            // The copy took the change: it is the edited window, the original is not.
            EXPECT_TRUE(copy->Edited());
            EXPECT_FALSE(w->Edited());
            // Removes the second window before the next case counts the list again.
            delete copy;
        } else {
            EXPECT_TRUE(w->Edited());
            EXPECT_EQ(Core->MainFormList().size(), 1u);
            EXPECT_EQ(Settlement(w)->FormulByClassCount<uRozliczenie::TPIT38>(), 1);
            EXPECT_TRUE(Settlement(w)->GetMalzonekZmarl(kogo_malzonka));
        }
        delete w;
    }
}

// Clicks that reach the window as a pointer would, found by their place: the tick of a form takes them.
TEST_F(EditRozliczenieForm, APointerClickOnAFormsTickTicksIt) {
    TMainForm* w = Start();
    bool ticked = false;
    QString hit;
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        ASSERT_TRUE(d);
        TCreateRozliczenieFrame* f = d->CreateRozliczenieFrame();
        QTest::mouseClick(f->KindTab(1)->Background(), Qt::LeftButton);
        QCheckBox* box = PIT37Row(d)->CheckBox();
        // The box has to be laid out and shown before its position can be mapped into the window.
        ASSERT_SOON(box->isVisible());
        const QPoint at = box->mapTo(d, QPoint(6, box->height() / 2));
        // Names the topmost child at that point. It is used only in the failure message, to tell
        // what lay over the tick.
        QWidget* under = d->childAt(at);
        hit = under ? QString::fromLatin1(typeid(*under).name()) : QStringLiteral("nothing");
        // The click goes to the native window handle instead of the box, so Qt finds the target by
        // position and a widget covering the box would take it.
        QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, at);
        // Leaves time for the click to be delivered before the state is read.
        QTest::qWait(50);
        ticked = box->isChecked();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Click(w->CornerButton(1));
    ASSERT_SOON(!QApplication::activeModalWidget());
    EXPECT_TRUE(ticked) << qPrintable(hit);
}

// A kind tab of the spouses in the edit window asks the no-spouse question of the open settlement: "Nie"
// keeps the kind, "Tak" converts it and the switch goes off.
TEST_F(EditRozliczenieForm, ASpousesKindTabAsksTheNoSpouseQuestionOfTheOpenSettlement) {
    StartCore();
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        // The texts are counted per kind below, so those of the previous round must go first.
        boxTexts.clear();
        TMainForm* w = NewWindow();
        Open(w, rrPodatnika);
        Settlement(w)->SetPodatnikBezMalzonka(true);
        ASSERT_TRUE(Settlement(w)->PodatnikBezMalzonka());
        bool done = false;
        // -1 is no kind, so a handler that stops early cannot pass for the expected 1.
        int afterNie = -1;
        bool switchAfterNie = false;
        OnNextModal([&](QWidget* M) {
            auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
            ASSERT_TRUE(d);
            TCreateRozliczenieFrame* f = d->CreateRozliczenieFrame();
            // The answer is queued before the click, because the question comes up while the click
            // is being handled.
            AnswerNextBox(QStringLiteral("Nie"));
            QTest::mouseClick(f->KindTab(kind)->Background(), Qt::LeftButton);
            afterNie = f->RodzajRozliczenia();
            switchAfterNie = Settlement(w)->PodatnikBezMalzonka();
            AnswerNextBox(QStringLiteral("Tak"));
            // After "Nie" the same tab asks again, which makes two questions per round.
            QTest::mouseClick(f->KindTab(kind)->Background(), Qt::LeftButton);
            ASSERT_EQ(f->RodzajRozliczenia(), kind);
            // Kind 4 has a separate tree for the spouse, whose PIT-37 is ticked on its own. That
            // gives two PIT-37 forms, against the single joint one of kind 3.
            if (kind == 4)
                Tick(EntryRow(f->NewFormulTreeMalzonek(), QStringLiteral("P37_"), kogo_malzonka)->CheckBox());
            Click(f->CreateRozliczenieButton());
            done = true;
        });
        w->MenuItem(QStringLiteral("miModyfikujZestaw"))->trigger();
        ASSERT_SOON(done && !QApplication::activeModalWidget());
        EXPECT_EQ(afterNie, 1);
        // Read between the two answers: refusing must leave the switch on, while the check after
        // confirming expects it off.
        EXPECT_TRUE(switchAfterNie);
        ASSERT_EQ(boxTexts.size(), 2);
        for (const QString& t : boxTexts)
            EXPECT_TRUE(t.contains(QStringLiteral("rok podatnik nie miał małżonka"))) << t.toStdString();
        ASSERT_TRUE(Settlement(w));
        EXPECT_EQ(int(Settlement(w)->RodzajRozliczenia()), kind);
        EXPECT_FALSE(Settlement(w)->PodatnikBezMalzonka());
        EXPECT_EQ(Settlement(w)->FormulByClassCount<uRozliczenie::TPIT37>(), kind == 4 ? 2 : 1);
        delete w;
    }
}

} // namespace test_edit_rozliczenie_form
