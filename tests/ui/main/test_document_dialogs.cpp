// The document dialogs of the main window on real settlements: the question before a filed form is edited,
// the correction dialog, the form properties and the new-or-modify question.

#include "../formview/page_view_harness.h"
#include "dialog_test_helpers.h"

#include "ui/main/dialog_0006646.h"
#include "ui/main/formul_property_form.h"
#include "ui/main/tworz_korekte_form.h"

#include "ui/controls/message_box.h"

#include "app/rozliczenie_core.h"
#include "kit/window_kit.h"
#include "settlement/value_text.h"
#include "transfer/data_transfer_intf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace test_document_dialogs {

using namespace dialog_test_helpers;
using kit::OnNextModal;
using page_view_harness::TPageViewFixture;

namespace test_document_dialogs {

// Gives the tests a settlement whose PIT-37 carries an e-filing reference and so counts as sent.
struct Dialog0006646Test : TPageViewFixture {
    void SetUp() override {
        // Comes first, because the window used on the next line is set up by the base fixture.
        TPageViewFixture::SetUp();
        pit37 = window->PIT37();
        ASSERT_TRUE(pit37);
        pit37->SeteDekNrRef(QStringLiteral("ref-37"));
    }
    // Borrowed from the window's settlement; the fixture never deletes it.
    TPITFormul* pit37 = nullptr;
};

using kit::Click;

// Both dialogs are built and read without being shown. A null form selects the heading that speaks
// of all forms.
TEST_F(Dialog0006646Test, TheHeadingNamesTheFormOrSpeaksOfAllForms) {
    TDialog0006646 one(window.get(), pit37);
    EXPECT_EQ(one.Heading()->text(), QStringLiteral("Formularz ") + pit37->FormulName().Caption +
                                         QStringLiteral(" był już wysłany elektronicznie do urzędu."));
    EXPECT_TRUE(one.Heading()->text().contains(QStringLiteral("PIT-37")));
    TDialog0006646 all(window.get(), nullptr);
    EXPECT_EQ(all.Heading()->text(), QStringLiteral("Formularze były już wysłane elektronicznie do urzędu."));
    EXPECT_FALSE(one.windowTitle().isEmpty());
    // The result reads as a cancel before anything is pressed, so a dialog left without an answer
    // needs no case of its own.
    EXPECT_EQ(one.Result().Edit, r6646Cancel);
    EXPECT_FALSE(one.Result().DeleteEdekData);
}

TEST_F(Dialog0006646Test, AnIncompleteAnswerIsRefusedWithBothMarkersUntilChosen) {
    QString message;
    bool stillOpen = false, markersShown = false, markersHidden = false;
    TDialog0006646Result result;
    // Two handlers are nested here. The outer one drives the dialog; the inner one is set just
    // before the click that raises the message box, because that click does not return until the
    // box is closed.
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TDialog0006646*>(W);
        ASSERT_TRUE(d);
        OnNextModal([&](QWidget* Box) {
            auto* box = dynamic_cast<TMessageBoxForm*>(Box);
            ASSERT_TRUE(box);
            // Copied out, since the box is gone by the time the text is compared.
            message = box->LabelText()->text();
            // An ASSERT rather than an EXPECT, because the lines below index the first button.
            ASSERT_EQ(box->Buttons().size(), 1u);
            EXPECT_EQ(box->Buttons()[0]->text(), QStringLiteral("Ok"));
            Click(box->Buttons()[0]);
        });
        // Pressed with neither group answered, so the refusal has to come.
        Click(d->EditButton());
        // Read after the inner handler has closed the box: the refusal must leave the dialog
        // itself open.
        stillOpen = d->isVisible();
        markersShown = d->EditMarker()->isVisible() && d->DeleteMarker()->isVisible();
        d->grab().save(OutDir() + QStringLiteral("/dialog_0006646_markers.png"));
        // One group answered: its marker goes, the other stays and refuses again.
        Click(d->EditCurrent());
        // Answering one group takes away just its own marker.
        EXPECT_FALSE(d->EditMarker()->isVisible());
        EXPECT_TRUE(d->DeleteMarker()->isVisible());
        // The pair behaves as one group: the checked one stays checked on a second click.
        Click(d->EditCopy());
        Click(d->EditCopy());
        // The first click moved the choice from EditCurrent to EditCopy, and the second on the
        // same button must not turn it off, or the group would be left without an answer.
        EXPECT_TRUE(d->EditCopy()->isChecked());
        EXPECT_FALSE(d->EditCurrent()->isChecked());
        // The second group is answered now, so the last marker goes and the same button is able to
        // close the dialog.
        Click(d->DeleteYes());
        markersHidden = !d->EditMarker()->isVisible() && !d->DeleteMarker()->isVisible();
        d->grab().save(OutDir() + QStringLiteral("/dialog_0006646.png"));
        Click(d->EditButton());
    });
    // Blocks until the handler above has finished, so the flags are filled when the checks below
    // read them.
    result = TDialog0006646::ShowDialog(window.get(), pit37);
    EXPECT_EQ(
        message,
        QStringLiteral(
            "Należy zaznaczyć rodzaj edycji oraz przełącznik dotyczący usunięcia danych e-deklaracji."));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(markersShown);
    EXPECT_TRUE(markersHidden);
    // The last choice counts: EditCurrent was ticked first and replaced by EditCopy.
    EXPECT_EQ(result.Edit, r6646EditCopy);
    EXPECT_TRUE(result.DeleteEdekData);
}

TEST_F(Dialog0006646Test, ClosingOrCancellingReturnsCancelWhateverWasTicked) {
    for (const bool byCancel : {true, false}) {
        OnNextModal([&](QWidget* W) {
            auto* d = dynamic_cast<TDialog0006646*>(W);
            ASSERT_TRUE(d);
            // Both groups are answered, so the answer would be complete if it were accepted; only
            // the way out turns it into a cancel.
            Click(d->EditCurrent());
            Click(d->DeleteYes());
            if (byCancel)
                Click(d->CancelButton());
            else
                d->close();
        });
        const TDialog0006646Result r = TDialog0006646::ShowDialog(window.get(), nullptr);
        EXPECT_EQ(r.Edit, r6646Cancel) << byCancel;
        // The ticked "delete" must not leak out with the cancel, or a caller reading this flag
        // alone would remove filing data.
        EXPECT_FALSE(r.DeleteEdekData) << byCancel;
    }
}

TEST_F(Dialog0006646Test, TheGuardAsksThroughTheDialogAndKeepsTheAnswer) {
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TDialog0006646*>(W);
        ASSERT_TRUE(d);
        Click(d->EditCurrent());
        Click(d->DeleteNo());
        // Presses the button from the keyboard, with no mouse involved.
        QTest::keyClick(d->EditButton(), Qt::Key_Space);
    });
    // An output of the guard. It stays null here, because editing the current form needs no new
    // window.
    TMainFormBase* created = nullptr;
    // The guard gets the dialog as a function and calls it only when it has to ask; 1 is its
    // answer for going on with the edit.
    EXPECT_EQ(CanEditSentFormul(window.get(), pit37, nullptr, created, QStringLiteral("M"),
                                &TDialog0006646::ShowDialog),
              1);
    EXPECT_EQ(created, nullptr);
    // The accepted answer leaves a time stamp on the form. No handler is installed for the second
    // call below, so that one has to return 1 without a dialog to drive.
    EXPECT_FALSE(pit37->EditAfterSendTimeStamp().IsEmpty());
    // DeleteNo was chosen, so the reference number survives the permission to edit.
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-37"));
    // Confirmed: no window comes up the next time.
    EXPECT_EQ(CanEditSentFormul(window.get(), pit37, nullptr, created, QStringLiteral("M"),
                                &TDialog0006646::ShowDialog),
              1);
}

// Needs no fixture: the parent is null and no modal handler is installed, so the answer has to
// come without a window. Filled and empty names both give N.
TEST(PITSDialogTest, AlwaysTheOrdinaryVariant) {
    for (const auto& [n, s] :
         {std::pair{QStringLiteral("PIT-36"), QStringLiteral("PIT-36S")}, std::pair{QString(), QString()}})
        EXPECT_EQ(TPITSDialog::ShowDialog(nullptr, n, s), TPITSDialogResult::N);
}

// A filing result holding one receipt, as the e-filing bridge stores it.
QString ResultWithReceipt(const QString& Receipt) {
    // The receipt is written as the hex of its UTF-8 bytes, so a line break or "=" inside it
    // cannot upset the lines of keys and values. "<P" becomes "3c50".
    return QStringLiteral("Type=1\r\nStates=200\r\nzip=0\r\nData=") +
           QString::fromLatin1(Receipt.toUtf8().toHex()) + QStringLiteral("\r\n");
}

// Three top-level forms are made to look filed, each with its own reference, and one annex hangs
// on the PIT-37. The dialog's first mode is expected to list only the PIT-37 and the PIT-38.
struct TworzKorekteTest : TPageViewFixture {
    void SetUp() override {
        TPageViewFixture::SetUp();
        pit37 = window->PIT37();
        pit38 = window->Formul(TRyco_2022::PIT38);
        pit11 = window->Formul(TRyco_2022::PIT11_29);
        ASSERT_TRUE(pit37 && pit38 && pit11);
        // An annex of the return: it is corrected with it and gets no row.
        TFormulCollections& own = pit37->FormulCollections();
        // Stops at the first matching collection: once annex is set the condition ends the loop,
        // so just one annex is added.
        for (int i = 0; i < own.Count() && !annex; ++i)
            if (own.Items(i)->FormulName().Index == int(TRyco_2022::PITO))
                annex = own.Items(i)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(annex);
        // The symbol makes each reference different, so a test can see which form lost its own and
        // which kept it.
        for (TPITFormul* f : {pit37, pit38, pit11})
            f->SeteDekNrRef(QStringLiteral("ref-") + f->FormulName().Symbol);
        // This form gets a result in the full layout, from which a receipt can be extracted; the
        // plain text on the PIT-38 only has to stay unchanged.
        pit37->SetUPOData(ResultWithReceipt(QStringLiteral("<Potwierdzenie>37</Potwierdzenie>")));
        pit38->SetUPOData(QStringLiteral("upo-38"));
    }
    // The dialog's rows once it is up.
    static std::vector<TKorektaFormulListBoxItem*> Rows(TTworzKorekteForm* D) {
        // The cast drops list entries that are not form rows. The pointers belong to the list, so
        // they are good only while the dialog is up.
        std::vector<TKorektaFormulListBoxItem*> rows;
        for (TListBoxItemInternal* i : D->ListBox()->GlobalItems())
            if (auto* r = dynamic_cast<TKorektaFormulListBoxItem*>(i)) rows.push_back(r);
        return rows;
    }
    static void ClickCheck(TKorektaFormulListBoxItem* Row) {
        // Aims 8 pixels from the left edge at half height, where the tick is. The middle of a wide
        // box may lie beside both tick and caption. The event goes straight to the check box.
        QCheckBox* c = Row->CheckBox();
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    }
    // annex has to start as null, because the loop in SetUp runs while it is null.
    TPITFormul *pit37 = nullptr, *pit38 = nullptr, *pit11 = nullptr, *annex = nullptr;
    // Stays 0 when no message box came up, which one of the tests checks.
    int boxes = 0;
    QString boxText;
    // Counts and closes the message boxes the dialog shows.
    void AnswerBoxes() {
        // Has to be called before the click that may raise a box. Presses the first button,
        // whatever its caption.
        OnNextModal([this](QWidget* W) {
            if (auto* box = dynamic_cast<TMessageBoxForm*>(W)) {
                ++boxes;
                boxText = box->LabelText()->text();
                Click(box->Buttons()[0]);
            }
        });
    }
};

TEST_F(TworzKorekteTest, SecondModeWithoutChangedFiledFormsShowsNothing) {
    // Takes the present state of each form as its saved one, so none of them counts as changed for
    // the second mode.
    for (TPITFormul* f : window->RozliczenieCore()->Rozliczenie()->AllPITFormulList())
        f->SaveModified();
    bool shown = false;
    // Expected never to fire. If a window does come up, closing it lets the test fail on the flag
    // instead of hanging in the modal call.
    QTimer* watcher = OnNextModal([&](QWidget* W) {
        shown = true;
        W->close();
    });
    // With nothing to list the answer is true, so the caller goes on just as after a confirmed
    // dialog.
    EXPECT_TRUE(TTworzKorekteForm::ShowFormModal(window.get(), true));
    // A changed form whose reference number is blanks only counts as not filed.
    pit38->SeteDekNrRef(QStringLiteral("   "));
    // Makes the form differ from its saved state, so that the blank reference is the one thing
    // keeping it off the list.
    pit38->SetUPOData(QStringLiteral("changed"));
    EXPECT_TRUE(TTworzKorekteForm::ShowFormModal(window.get(), true));
    // Runs the event loop a little longer, so a window that comes up late is caught too.
    QTest::qWait(30);
    EXPECT_FALSE(shown);
    // It did not fire and still holds a reference to the local flag, so it must not outlive this
    // test.
    delete watcher;
}

TEST_F(TworzKorekteTest, FirstModeListsTopLevelFormsAndEnterWithNothingCheckedChangesNothing) {
    std::vector<QString> captions;
    bool enabledAll = false, disabledNone = true;
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TTworzKorekteForm*>(W);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Tworzenie korekty rozliczenia"));
        EXPECT_EQ(d->Heading()->text(), QStringLiteral("Wybierz formularze, które będą korygowane."));
        EXPECT_EQ(d->PostButton()->text(), QStringLiteral("Utwórz korektę"));
        EXPECT_FALSE(d->WarningImage()->isVisible());
        const auto rows = Rows(d);
        // Each row starts ticked, and the captions are collected in the order of the list to be
        // compared after the dialog.
        for (auto* r : rows) {
            EXPECT_TRUE(r->CheckBox()->isChecked());
            captions.push_back(r->CheckBox()->text());
        }
        // Waits until the last row is laid out and visible; clicks by position would miss before
        // that.
        ASSERT_SOON(rows.size() == 2 && rows.back()->CheckBox()->isVisible());
        enabledAll = d->PostButton()->isEnabled();
        d->grab().save(OutDir() + QStringLiteral("/tworz_korekte.png"));
        // Unticks each row in turn, which leaves nothing to correct and must switch the button
        // off.
        for (auto* r : rows)
            ClickCheck(r);
        disabledNone = !d->PostButton()->isEnabled();
        // This list holds the ticked forms, so it has to be empty after the clicks.
        EXPECT_TRUE(d->ListBox()->KorektaFormulList.empty());
        // The button is off, yet Enter still ends the dialog; the call returns true and corrects
        // nothing.
        QTest::keyClick(d, Qt::Key_Return);
    });
    // The whole settlement as text, taken before the dialog, so that a change in any form would
    // show in the comparison.
    const QString before = window->RozliczenieCore()->Rozliczenie()->XML();
    EXPECT_TRUE(TTworzKorekteForm::ShowFormModal(window.get(), false));
    // The input form has a reference as well and still gets no row, and neither does the annex;
    // the PIT-37 comes before the PIT-38.
    EXPECT_EQ(captions, (std::vector<QString>{pit37->FormulName().Caption, pit38->FormulName().Caption}));
    EXPECT_TRUE(enabledAll);
    EXPECT_TRUE(disabledNone);
    EXPECT_EQ(window->RozliczenieCore()->Rozliczenie()->XML(), before);
    // Every form is marked for printing on opening, an input form never.
    EXPECT_TRUE(pit38->PrintFormul());
    // The difference is in the kind of form: this one was filed like the others and is still left
    // out of printing.
    EXPECT_FALSE(pit11->PrintFormul());
}

TEST_F(TworzKorekteTest, SomeFormsChosenWarnOnceAndBecomeCorrectionsKeepingTheReceipt) {
    // Copied before the dialog, because making the correction empties this field on the form.
    const QString result = pit37->UPOData();
    ICalcModuleNG* module = window->RozliczenieCore()->ActiveCalcModule();
    // Checks the fixture's own data first: the module has to find the receipt in the hex, or the
    // check of the kept annex would mean little.
    ASSERT_EQ(module->ExtractCurrentUPO(result), QStringLiteral("<Potwierdzenie>37</Potwierdzenie>"));
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TTworzKorekteForm*>(W);
        ASSERT_TRUE(d);
        const auto rows = Rows(d);
        ASSERT_EQ(rows.size(), 2u);
        ASSERT_SOON(rows.back()->CheckBox()->isVisible());
        // Unticks the PIT-38 and leaves the PIT-37. It is this partial choice, one of two, that
        // calls for the warning.
        ClickCheck(rows.back());
        EXPECT_TRUE(d->PostButton()->isEnabled());
        // Installed before the click, since the warning is modal and holds the click until it is
        // answered.
        AnswerBoxes();
        Click(d->PostButton());
    });
    // Shows that the mark checked after the dialog was set by the dialog.
    EXPECT_FALSE(pit37->GetIsKorekta());
    EXPECT_TRUE(TTworzKorekteForm::ShowFormModal(window.get(), false));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxText,
              QStringLiteral("Uwaga! Zmiana na jednym zeznaniu może wpłynąć na pozostałe zeznania."));
    EXPECT_TRUE(pit37->GetIsKorekta());
    // The correction is a new document not yet sent, so the reference and the receipt of the first
    // filing leave the form.
    EXPECT_EQ(pit37->GeteDekNrRef(), QString());
    EXPECT_EQ(pit37->UPOData(), QString());
    EXPECT_FALSE(pit37->EditAfterSendTimeStamp().IsEmpty());
    // The receipt of the first filing stays in a receipt annex of the form.
    TPITFormul* kept = nullptr;
    TFormulCollections& own = pit37->FormulCollections();
    // Count() is tested before Get(0) is used, so a receipt collection without a form in it is
    // passed over.
    for (int i = 0; i < own.Count(); ++i)
        if (own.Items(i)->FormulName().Index == int(TRyco_2022::UPO) && own.Items(i)->Count())
            kept = own.Items(i)->Get(0);
    ASSERT_TRUE(kept);
    // The annex keeps the whole filing result, with its Type, States and Data lines, and not only
    // the extracted receipt.
    EXPECT_EQ(kept->DataTransferForm()->FindItemByAnalytic(QStringLiteral("UPOA.UpoData"))->GetAsString(),
              result);
    // The other return is untouched.
    EXPECT_FALSE(pit38->GetIsKorekta());
    EXPECT_EQ(pit38->GeteDekNrRef(), QStringLiteral("ref-") + pit38->FormulName().Symbol);
    EXPECT_EQ(pit38->UPOData(), QStringLiteral("upo-38"));
    // An unticked form gets no time stamp either, so it does not read as released for editing.
    EXPECT_TRUE(pit38->EditAfterSendTimeStamp().IsEmpty());
}

TEST_F(TworzKorekteTest, SecondModeListsChangedFiledFormsAndClearsWithoutTheCorrectionMark) {
    // Both forms lose their "changed" state here. The PIT-37 keeps the changes made in SetUp and
    // is the only one left to list.
    pit38->SaveModified();
    pit11->SaveModified();
    // Escape cancels and changes nothing.
    OnNextModal([&](QWidget* W) { QTest::keyClick(W, Qt::Key_Escape); });
    // Escape gives false, unlike the case with nothing to list, so a caller can tell a refusal
    // from "nothing to do".
    EXPECT_FALSE(TTworzKorekteForm::ShowFormModal(window.get(), true));
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-") + pit37->FormulName().Symbol);

    // Filled from the rows while the dialog is up and compared after it has closed; the forms
    // outlive the dialog.
    std::vector<TPITFormul*> listed;
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TTworzKorekteForm*>(W);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->Heading()->text().startsWith(QStringLiteral(
            "Uwaga! Oprócz formularza korygowanego zmieniły się też dane na poniższych formularzach.")));
        EXPECT_TRUE(d->Heading()->text().endsWith(QStringLiteral("Czy usunąć dane e-wysyłki?")));
        EXPECT_TRUE(d->WarningImage()->isVisible());
        EXPECT_EQ(d->PostButton()->text(), QStringLiteral("Usuń dane e-wysyłki"));
        listed = d->ListBox()->RowFormuls();
        // Installed although no warning is expected: should one come, it is counted and closed,
        // and the test fails on the count instead of hanging.
        AnswerBoxes();
        ASSERT_SOON(d->PostButton()->isVisible());
        d->grab().save(OutDir() + QStringLiteral("/tworz_korekte_modified.png"));
        Click(d->PostButton());
    });
    EXPECT_TRUE(TTworzKorekteForm::ShowFormModal(window.get(), true));
    EXPECT_EQ(listed, (std::vector<TPITFormul*>{pit37}));
    EXPECT_EQ(boxes, 0);
    // The second mode clears the same filing data as a correction would and sets the time stamp,
    // but leaves the form an ordinary one.
    EXPECT_FALSE(pit37->GetIsKorekta());
    EXPECT_EQ(pit37->GeteDekNrRef(), QString());
    EXPECT_EQ(pit37->UPOData(), QString());
    EXPECT_FALSE(pit37->EditAfterSendTimeStamp().IsEmpty());
    EXPECT_EQ(pit38->GeteDekNrRef(), QStringLiteral("ref-") + pit38->FormulName().Symbol);
}

// The PIT-37 gets a look that differs from the default in each value set here, while the PIT-38
// keeps the default one. This lets a test see whether a change reached the second form.
struct FormulPropertyTest : TPageViewFixture {
    void SetUp() override {
        TPageViewFixture::SetUp();
        pit37 = window->PIT37();
        pit38 = window->Formul(TRyco_2022::PIT38);
        ASSERT_TRUE(pit37 && pit38);
        TFormulVisualProperty::TValues v;
        v.DefaultFont = false;
        // A family that is not expected to be installed, so the font list has no entry for it.
        v.FontFamilly = QStringLiteral("Brak Takiej Czcionki");
        // A list with fixed places: bold in the first, italic in the second. With italic added it
        // begins with "b,i".
        v.FontStyles = QStringLiteral("b,,,");
        v.FontColor = ffcBlue;
        pit37->FormulVisualProperty().SetValues(v);
        pit37->SetUpperCaseTexts(true);
    }
    // Runs Act on the dialog and answers the question, if one comes, with Answer.
    void Run(std::function<void(TFormulPropertyForm*)> Act, const QString& Answer = QString()) {
        // The outer handler waits for the properties dialog. When that is up it installs the
        // second one for the question, and only then runs Act, whose click on the accept button
        // may raise it. Act and Answer are captured by value.
        OnNextModal([this, Act, Answer](QWidget* W) {
            auto* d = dynamic_cast<TFormulPropertyForm*>(W);
            ASSERT_TRUE(d);
            OnNextModal([this, Answer](QWidget* B) {
                auto* box = dynamic_cast<TMessageBoxForm*>(B);
                // Other windows are left alone, so question stays as it was when no message box
                // came up.
                if (!box) return;
                question = box->LabelText()->text();
                kit::Press(box, Answer);
            });
            Act(d);
        });
        TFormulPropertyForm::ShowFormModal(window.get(), pit37);
    }
    TPITFormul *pit37 = nullptr, *pit38 = nullptr;
    // Text of the last question; empty means that none was asked. A test that runs several rounds
    // clears it itself.
    QString question;
};

TEST_F(FormulPropertyTest, OpensFromTheFormAndAcceptingNoChangeAsksNothing) {
    Run([](TFormulPropertyForm* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Właściwości dokumentu"));
        EXPECT_FALSE(d->DefaultFont()->isChecked());
        // The family is not installed: no entry is chosen.
        EXPECT_EQ(d->FontList()->currentIndex(), -1);
        // Having no chosen entry must not switch the list off; that depends on the "default font"
        // box alone.
        EXPECT_TRUE(d->FontList()->isEnabled());
        EXPECT_TRUE(d->Bold()->isChecked());
        EXPECT_FALSE(d->Italic()->isChecked());
        EXPECT_TRUE(d->ColorBlue()->isChecked());
        EXPECT_TRUE(d->UpperCase()->isChecked());
        EXPECT_FALSE(d->Przekreslanie()->isVisible());
        // Alpha, red, green, blue: FF is opaque and 8B of blue alone gives a dark blue.
        EXPECT_EQ(d->SampleColor(), 0xFF00008Bu);
        d->grab().save(OutDir() + QStringLiteral("/formul_property.png"));
        // "Domyślna" switches the own font off and on again.
        Click(d->DefaultFont());
        EXPECT_FALSE(d->FontList()->isEnabled());
        EXPECT_FALSE(d->Bold()->isEnabled());
        Click(d->DefaultFont());
        EXPECT_TRUE(d->Italic()->isEnabled());
        // The default box was clicked twice and is back where it was, so accepting finds no
        // difference and asks nothing.
        Click(d->AcceptButton());
    });
    EXPECT_TRUE(question.isEmpty());
    const TFormulVisualProperty::TValues& v = pit37->FormulVisualProperty().Values();
    // The family survives an accept although the list could not show it; taking the name from the
    // missing entry would have emptied it.
    EXPECT_EQ(v.FontFamilly, QStringLiteral("Brak Takiej Czcionki"));
    EXPECT_FALSE(v.DefaultFont);
    EXPECT_EQ(v.FontColor, int(ffcBlue));
    EXPECT_EQ(pit38->FormulVisualProperty().Values(), TFormulVisualProperty::TValues());
}

TEST_F(FormulPropertyTest, AChangeIsOfferedToTheOtherFormsAndTakenOnlyOnTak) {
    // "Nie" has to run first: it expects the PIT-38 to be still in its default state, which the
    // "Tak" round changes.
    for (const QString& answer : {QStringLiteral("Nie"), QStringLiteral("Tak")}) {
        question.clear();
        Run(
            [&](TFormulPropertyForm* d) {
                Click(d->ColorBlack());
                EXPECT_EQ(d->SampleColor(), 0xFF000000u);
                // Turns italic on, from "b,,," to "b,i"; this holds only while each round starts
                // without italic.
                Click(d->Italic());
                // Only the second round picks a font, so a changed family is copied too. The count
                // is tested because a machine without fonts has an empty list.
                if (answer == QLatin1String("Tak") && d->FontList()->count()) {
                    d->FontList()->setFocus();
                    QTest::keyClick(d->FontList(), Qt::Key_Home);
                }
                QTest::keyClick(d->AcceptButton(), Qt::Key_Space);
            },
            answer);
        EXPECT_EQ(question, QStringLiteral("Czy zastosować w pozostałych otwartych formularzach?"))
            << answer.toStdString();
        const TFormulVisualProperty::TValues& v = pit37->FormulVisualProperty().Values();
        EXPECT_EQ(v.FontColor, int(ffcBlack));
        // Only the first two places are compared; what follows them is left open.
        EXPECT_TRUE(v.FontStyles.startsWith(QStringLiteral("b,i"))) << v.FontStyles.toStdString();
        if (answer == QLatin1String("Nie")) {
            EXPECT_EQ(pit38->FormulVisualProperty().Values(), TFormulVisualProperty::TValues());
            // The PIT-37 has upper case on from SetUp, so this shows that "Nie" holds back this
            // setting as well as the font.
            EXPECT_FALSE(pit38->UpperCaseTexts());
            // Back to the first colour, so the second round changes something again.
            pit37->FormulVisualProperty().SetFontColor(ffcBlue);
            // The style is put back through a copy of all values. Without this the second click on
            // italic would turn it off again, and "b,i" would not be found.
            TFormulVisualProperty::TValues back = pit37->FormulVisualProperty().Values();
            back.FontStyles = QStringLiteral("b,,,");
            pit37->FormulVisualProperty().SetValues(back);
        } else {
            EXPECT_EQ(pit38->FormulVisualProperty().Values(), v);
            // Upper case was not touched in this round and still reaches the PIT-38: "Tak" passes
            // on the state of the form and not only the differences.
            EXPECT_TRUE(pit38->UpperCaseTexts());
        }
    }
}

// The crossing-out group stays hidden in this edition's dialog; shown, "Przekreślaj tylko na wydruku" keeps
// the cross off the screen's empty boxes while the printout crosses them.
TEST_F(FormulPropertyTest, CrossingOutOnlyOnThePrintoutLeavesTheScreensEmptyBoxesClear) {
    TWidokStronFormularzy* view = ShownView(pit37);
    ASSERT_TRUE(view);
    // an empty text or amount box of the first page
    TFormulControl* box = nullptr;
    // Walks the controls of the first page and keeps the first that fits; !box stops later ones
    // from replacing it.
    for (TFormulControl* c : page_view_harness::Pages(view).front()->ControlList()) {
        IDataTransferItem* item = c->DataTransferItem();
        // The mask drops the top bit of the type, so 0x83 counts as 3. A control without data gets
        // -1, which matches neither accepted type.
        const int type = item ? int(item->DataType()) & 0x7F : -1;
        // Static, so the pattern is compiled once and not for each control.
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        if (!box && item && (type == 0 || type == 3) && number.match(c->CIFRecord().Symbol).hasMatch() &&
            GetItemFormattedText(item).isEmpty() && page_view_harness::EditorOf(c) &&
            page_view_harness::EditorOf(c)->isVisible())
            box = c;
    }
    ASSERT_TRUE(box);
    QWidget* editor = page_view_harness::EditorOf(box);
    // Repaints the box and lets pending events run before the picture is taken, so a change of
    // settings has reached the screen.
    const auto drawn = [&] {
        editor->update();
        QApplication::processEvents();
        return editor->grab().toImage();
    };
    // The empty box before any crossing, against which both later pictures are compared.
    const QImage clear = drawn();
    // Runs the dialog once, with crossing out switched on, the cross as its form and the "only on
    // the printout" box set as asked. "Nie" keeps the change on this one form.
    const auto choose = [&](bool OnlyPrintout) {
        Run(
            [&](TFormulPropertyForm* d) {
                EXPECT_FALSE(d->Przekreslanie()->isVisible());
                d->Przekreslanie()->show(); // reached only here: the dialog keeps the group hidden
                d->adjustSize();
                // Waits for the group to appear after show(), because the clicks below need
                // widgets that are laid out.
                ASSERT_TRUE(QTest::qWaitFor([d] { return d->PrzekreslaniePustychPol()->isVisible(); }));
                QApplication::processEvents();
                EXPECT_EQ(d->PrzekreslanieTylkoNaWydruku()->text(),
                          QStringLiteral("Przekreślaj tylko na wydruku"));
                // Clicks only when the box is off. On the second run it is already ticked, and a
                // plain click would switch crossing out off.
                if (!d->PrzekreslaniePustychPol()->isChecked()) kit::ClickLeft(d->PrzekreslaniePustychPol());
                if (d->PrzekreslanieTylkoNaWydruku()->isChecked() != OnlyPrintout)
                    kit::ClickLeft(d->PrzekreslanieTylkoNaWydruku());
                kit::ClickLeft(d->PrzekreslanieKrzyzykiem());
                // Reads the states again after the last click, since choosing the cross must not
                // disturb the two boxes.
                EXPECT_TRUE(d->PrzekreslaniePustychPol()->isChecked());
                EXPECT_EQ(d->PrzekreslanieTylkoNaWydruku()->isChecked(), OnlyPrintout);
                d->grab().save(OutDir() + QStringLiteral("/formul_property_crossing.png"));
                Click(d->AcceptButton());
            },
            QStringLiteral("Nie"));
    };
    choose(true);
    // A reference and not a copy: the check after choose(false) reads the new state through it.
    const TFormulVisualProperty& v = pit37->FormulVisualProperty();
    EXPECT_TRUE(v.PrzekreslaniePustychPol());
    // True goes with the "only on the printout" box ticked and false with it unticked, as the
    // check after choose(false) shows. So true here means that the screen is left clear.
    EXPECT_TRUE(v.PrzekreslaniePustychPolNaEkranie());
    EXPECT_EQ(v.PrzekreslaniePustychPolEnum(), fvefvCross);
    EXPECT_EQ(drawn(), clear);
    // the printout crosses the same box: both diagonals through its middle
    const TCIFRecord& r52 = box->CIFRecord();
    // White to begin with, so a pixel of another colour was drawn by the form. The box's position
    // is used below directly as pixels of this image.
    QImage page(1500, 2121, QImage::Format_ARGB32);
    page.fill(Qt::white);
    pit37->RenderData(page, r52.PageNR, 0xFF00008B, false);
    // Both diagonals meet in the middle of the box, so one pixel is enough. A box at 100 with a
    // width of 40 is tested at 120.
    EXPECT_NE(page.pixel(int(r52.PosX + r52.Width / 2), int(r52.PosY + r52.Height / 2)), 0xFFFFFFFFu);
    // The same box with the restriction lifted: now the screen has to show the cross as well.
    choose(false);
    EXPECT_FALSE(v.PrzekreslaniePustychPolNaEkranie());
    EXPECT_NE(drawn(), clear);
}

TEST_F(FormulPropertyTest, EscapeAndAnulujApplyNothing) {
    const TFormulVisualProperty::TValues before = pit37->FormulVisualProperty().Values();
    // The two ways out run one after the other on the same form, and the values are compared once
    // after both.
    for (const bool escape : {true, false})
        Run([&](TFormulPropertyForm* d) {
            // Changes a value of the look and the upper case setting. The latter is kept outside
            // Values(), which is why it has its own check below.
            Click(d->ColorBlack());
            Click(d->UpperCase());
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                Click(d->CancelButton());
        });
    EXPECT_EQ(pit37->FormulVisualProperty().Values(), before);
    EXPECT_TRUE(pit37->UpperCaseTexts());
    // Leaving without accepting must not offer the change to the other forms either.
    EXPECT_TRUE(question.isEmpty());
}

TEST_F(Dialog0006646Test, NewOrModifyAnswersNewModifyOrCancel) {
    // The expected numbers are the dialog's answers: 0 for a new settlement, 1 for modifying, 2
    // for cancelling or closing the window.
    const struct {
        const char* Name;
        std::function<void(TNewOrModifyDialog*)> Act;
        int Expected;
    } cases[] = {
        {"new", [](TNewOrModifyDialog* d) { Click(d->AcceptButton()); }, 0},
        {"modify",
         [](TNewOrModifyDialog* d) {
             Click(d->ModyfikujRozliczenie());
             // The two choices exclude each other: ticking one has to untick the other.
             EXPECT_FALSE(d->NoweRozliczenie()->isChecked());
             d->grab().save(OutDir() + QStringLiteral("/new_or_modify.png"));
             Click(d->AcceptButton());
         },
         1},
        {"modify then new",
         [](TNewOrModifyDialog* d) {
             Click(d->ModyfikujRozliczenie());
             Click(d->NoweRozliczenie());
             // Going back to the first choice has to work as well, so the answer follows the last
             // click.
             EXPECT_FALSE(d->ModyfikujRozliczenie()->isChecked());
             Click(d->AcceptButton());
         },
         0},
        {"cancel", [](TNewOrModifyDialog* d) { Click(d->CancelButton()); }, 2},
        {"closed", [](TNewOrModifyDialog* d) { d->close(); }, 2},
    };
    for (const auto& c : cases) {
        OnNextModal([&](QWidget* W) {
            auto* d = dynamic_cast<TNewOrModifyDialog*>(W);
            ASSERT_TRUE(d);
            // "New" is preselected and the button is on from the start, so the first case gets 0
            // by accepting at once.
            EXPECT_TRUE(d->NoweRozliczenie()->isChecked());
            EXPECT_FALSE(d->ModyfikujRozliczenie()->isChecked());
            EXPECT_TRUE(d->AcceptButton()->isEnabled());
            c.Act(d);
        });
        EXPECT_EQ(TNewOrModifyDialog::ShowDialog(window.get()), c.Expected) << c.Name;
    }
}

// A click that reaches the window as a pointer would, found by its place, unticks a row.
TEST_F(TworzKorekteTest, APointerClickOnARowsTickUnticksIt) {
    bool unticked = false;
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TTworzKorekteForm*>(W);
        ASSERT_TRUE(d);
        const auto rows = Rows(d);
        ASSERT_FALSE(rows.empty());
        QCheckBox* c = rows.front()->CheckBox();
        // The position is worked out from the layout, so the row has to be on screen first.
        ASSERT_SOON(c->isVisible());
        // Sent to the window and not to the check box, so the window itself has to find the widget
        // under the point. Anything lying over the tick would take the click, which ClickCheck
        // would not notice. mapTo turns the point in the box into one in the dialog.
        QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, c->mapTo(d, QPoint(8, c->height() / 2)));
        // Gives the event loop time to deliver the click before the tick is read.
        QTest::qWait(20);
        unticked = !c->isChecked();
        // Leaves without creating a correction; only the state of the tick matters here.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    TTworzKorekteForm::ShowFormModal(window.get(), false);
    EXPECT_TRUE(unticked);
}

} // namespace test_document_dialogs

} // namespace test_document_dialogs
