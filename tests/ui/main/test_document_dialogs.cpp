// The document dialogs of the main window on real settlements: the question before a filed form is edited.

#include "dialog_test_helpers.h"
#include "../formview/page_view_harness.h"

#include "ui/main/dialog_0006646.h"

#include "ui/controls/message_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace dialog_test_helpers;
using page_view_harness::TPageViewFixture;

namespace test_document_dialogs {

struct Dialog0006646Test : TPageViewFixture {
    void SetUp() override {
        TPageViewFixture::SetUp();
        pit37 = window->PIT37();
        ASSERT_TRUE(pit37);
        pit37->SeteDekNrRef(QStringLiteral("ref-37"));
    }
    TPITFormul* pit37 = nullptr;
};

void Click(QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, {}, Centre(W)); }

} // namespace test_document_dialogs
using namespace test_document_dialogs;

TEST_F(Dialog0006646Test, TheHeadingNamesTheFormOrSpeaksOfAllForms) {
    TDialog0006646 one(window.get(), pit37);
    EXPECT_EQ(one.Heading()->text(), QStringLiteral("Formularz ") + pit37->FormulName().Caption +
                                         QStringLiteral(" był już wysłany elektronicznie do urzędu."));
    EXPECT_TRUE(one.Heading()->text().contains(QStringLiteral("PIT-37")));
    TDialog0006646 all(window.get(), nullptr);
    EXPECT_EQ(all.Heading()->text(), QStringLiteral("Formularze były już wysłane elektronicznie do urzędu."));
    EXPECT_FALSE(one.windowTitle().isEmpty());
    EXPECT_EQ(one.Result().Edit, r6646Cancel);
    EXPECT_FALSE(one.Result().DeleteEdekData);
}

TEST_F(Dialog0006646Test, AnIncompleteAnswerIsRefusedWithBothMarkersUntilChosen) {
    QString message;
    bool stillOpen = false, markersShown = false, markersHidden = false;
    TDialog0006646Result result;
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TDialog0006646*>(W);
        ASSERT_TRUE(d);
        OnNextModal([&](QWidget* Box) {
            auto* box = dynamic_cast<TMessageBoxForm*>(Box);
            ASSERT_TRUE(box);
            message = box->LabelText()->text();
            ASSERT_EQ(box->Buttons().size(), 1u);
            EXPECT_EQ(box->Buttons()[0]->text(), QStringLiteral("Ok"));
            Click(box->Buttons()[0]);
        });
        Click(d->EditButton());
        stillOpen = d->isVisible();
        markersShown = d->EditMarker()->isVisible() && d->DeleteMarker()->isVisible();
        d->grab().save(OutDir() + QStringLiteral("/dialog_0006646_markers.png"));
        // One group answered: its marker goes, the other stays and refuses again.
        Click(d->EditCurrent());
        EXPECT_FALSE(d->EditMarker()->isVisible());
        EXPECT_TRUE(d->DeleteMarker()->isVisible());
        // The pair behaves as one group: the checked one stays checked on a second click.
        Click(d->EditCopy());
        Click(d->EditCopy());
        EXPECT_TRUE(d->EditCopy()->isChecked());
        EXPECT_FALSE(d->EditCurrent()->isChecked());
        Click(d->DeleteYes());
        markersHidden = !d->EditMarker()->isVisible() && !d->DeleteMarker()->isVisible();
        d->grab().save(OutDir() + QStringLiteral("/dialog_0006646.png"));
        Click(d->EditButton());
    });
    result = TDialog0006646::ShowDialog(window.get(), pit37);
    EXPECT_EQ(message,
              QStringLiteral("Należy zaznaczyć rodzaj edycji oraz przełącznik dotyczący usunięcia danych e-deklaracji."));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(markersShown);
    EXPECT_TRUE(markersHidden);
    EXPECT_EQ(result.Edit, r6646EditCopy);
    EXPECT_TRUE(result.DeleteEdekData);
}

TEST_F(Dialog0006646Test, ClosingOrCancellingReturnsCancelWhateverWasTicked) {
    for (const bool byCancel : {true, false}) {
        OnNextModal([&](QWidget* W) {
            auto* d = dynamic_cast<TDialog0006646*>(W);
            ASSERT_TRUE(d);
            Click(d->EditCurrent());
            Click(d->DeleteYes());
            if (byCancel)
                Click(d->CancelButton());
            else
                d->close();
        });
        const TDialog0006646Result r = TDialog0006646::ShowDialog(window.get(), nullptr);
        EXPECT_EQ(r.Edit, r6646Cancel) << byCancel;
        EXPECT_FALSE(r.DeleteEdekData) << byCancel;
    }
}

TEST_F(Dialog0006646Test, TheGuardAsksThroughTheDialogAndKeepsTheAnswer) {
    OnNextModal([&](QWidget* W) {
        auto* d = dynamic_cast<TDialog0006646*>(W);
        ASSERT_TRUE(d);
        Click(d->EditCurrent());
        Click(d->DeleteNo());
        QTest::keyClick(d->EditButton(), Qt::Key_Space);
    });
    TMainFormBase* created = nullptr;
    EXPECT_EQ(CanEditSentFormul(window.get(), pit37, nullptr, created, QStringLiteral("M"),
                                &TDialog0006646::ShowDialog),
              1);
    EXPECT_EQ(created, nullptr);
    EXPECT_FALSE(pit37->EditAfterSendTimeStamp().IsEmpty());
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-37"));
    // Confirmed: no window comes up the next time.
    EXPECT_EQ(CanEditSentFormul(window.get(), pit37, nullptr, created, QStringLiteral("M"),
                                &TDialog0006646::ShowDialog),
              1);
}

TEST(PITSDialogTest, AlwaysTheOrdinaryVariant) {
    for (const auto& [n, s] : {std::pair{QStringLiteral("PIT-36"), QStringLiteral("PIT-36S")},
                               std::pair{QString(), QString()}})
        EXPECT_EQ(TPITSDialog::ShowDialog(nullptr, n, s), TPITSDialogResult::N);
}
