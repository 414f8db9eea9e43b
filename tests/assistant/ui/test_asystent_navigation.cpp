// The controller's navigation in a real window: Tab and Shift+Tab over the topic frames, leaving a changed
// topic, opening a topic and an input form by identifier, the name text of the captions and the spouse's
// data deletion without spouse data.
#include "asystent_test_frame.h"
#include "test_kit.h"

#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "settlement/formul.h"
#include "ui/controls/message_box.h"

#include <QLabel>

namespace test_asystent_navigation {

using namespace assistant_fixture;

struct NavigationTest : AssistantFixture {
    TUseTestBaseFrame use;
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    }
    TTestBaseFrame* Open(TTestInternetItem* Item) {
        Item->CreateFrame(nullptr);
        TTestBaseFrame* f = BaseFrameOf(Item);
        if (f) {
            EXPECT_TRUE(
                QTest::qWaitFor([f] { return f->ControlOf(2) && f->ControlOf(2)->isVisible(); }, 2000));
        }
        return f;
    }
    static QString Focused() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("-");
    }
};

TEST_F(NavigationTest, TabAndShiftTabWrapAroundAndPassOverReadOnlyAnswers) {
    TTestBaseFrame* f = Open(InternetItem(kdPod));
    ASSERT_TRUE(f);
    f->ControlOf(0)->setFocus();
    QStringList forward, backward;
    for (int i = 0; i < 6; ++i) {
        A->FocusNextControl(-1);
        forward << Focused();
    }
    // The bar's buttons are hidden with the bar: after the last answer Tab wraps to the first.
    EXPECT_EQ(forward, QStringList({Q("Pole1"), Q("Pole2"), Q("Pole0"), Q("Pole1"), Q("Pole2"), Q("Pole0")}));
    for (int i = 0; i < 3; ++i) {
        A->FocusPrevControl();
        backward << Focused();
    }
    EXPECT_EQ(backward, QStringList({Q("Pole2"), Q("Pole1"), Q("Pole0")}));
    // A number given: the nearest above it.
    A->FocusNextControl(1);
    EXPECT_EQ(Focused(), Q("Pole1"));
    EXPECT_FALSE(A->FocusingControl);

    // A read-only answer is passed over both ways.
    auto* skala = static_cast<QLineEdit*>(f->ControlOf(1));
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_TRUE(A->IsResultFieldOrReadOnly(skala) ==
                (item->Skala()->ReadOnly() || item->Skala()->IsResultField()));
    item->Skala()->AsyField()->SetLocked(false);
    // The engine decides which answers are read-only; make one through its own switch when it has none.
    if (!A->IsResultFieldOrReadOnly(skala)) {
        auto* node = dynamic_cast<TAsyField*>(item->Skala()->AsyField());
        ASSERT_TRUE(node);
        node->SetReadOnly(true);
    }
    ASSERT_TRUE(A->IsResultFieldOrReadOnly(skala));
    f->ControlOf(0)->setFocus();
    A->FocusNextControl(-1);
    EXPECT_EQ(Focused(), Q("Pole2"));
    A->FocusPrevControl();
    EXPECT_EQ(Focused(), Q("Pole0"));
}

TEST_F(NavigationTest, AListOfOnlyReadOnlyAnswersDoesNotLoop) {
    TTestBaseFrame* f = Open(InternetItem(kdPod));
    ASSERT_TRUE(f);
    TTestInternetItem* item = InternetItem(kdPod);
    for (TAsystentField* field : {item->Skala(), item->Ryczalt()})
        if (auto* node = dynamic_cast<TAsyField*>(field->AsyField())) node->SetReadOnly(true);
    // Only the two read-only edits remain as candidates.
    f->ControlOf(0)->hide();
    f->ControlOf(1)->setFocus();
    A->FocusNextControl(-1);
    A->FocusPrevControl();
    // It returns, with the focus on one of the two.
    EXPECT_TRUE(Focused() == Q("Pole1") || Focused() == Q("Pole2")) << Focused().toStdString();
}

TEST_F(NavigationTest, LeavingAChangedTopicAsksAndBackCancelAndAcceptDoWhatTheySay) {
    TTestInternetItem* item = InternetItem(kdPod);
    TTestBaseFrame* f = Open(item);
    ASSERT_TRUE(f);
    const auto answer = [](const QString& Button) {
        WhenModal([Button](QWidget* m) {
            if (auto* q = dynamic_cast<TAsystentQuestionForm*>(m))
                q->ButtonByText(Button)->click();
            else
                m->close();
        });
    };
    // Unchanged: nothing is asked.
    EXPECT_TRUE(A->CheckDialog());

    item->Skala()->SetAsText(Q("760"));
    answer(Q("Wróć do edycji"));
    EXPECT_FALSE(A->CheckDialog());
    EXPECT_EQ(A->LastCheckErrorDialogResult, aiacdBack);
    EXPECT_EQ(item->AsystentFrame(), f);
    EXPECT_EQ(item->Skala()->AsText(), Q("760"));

    answer(Q("Anuluj"));
    EXPECT_TRUE(A->CheckDialog());
    EXPECT_EQ(item->Skala()->AsText(), QString());
    EXPECT_FALSE(item->IsModified());
    // The cancelled topic's frame goes.
    ASSERT_SOON(item->AsystentFrame() == nullptr);

    // An accept the topic refuses: the warning, false, the topic stays.
    f = Open(item);
    ASSERT_TRUE(f);
    f->RequireSkala = true;
    item->Ryczalt()->SetAsText(Q("10"));
    QString warning;
    WhenModal([&warning](QWidget* m) {
        dynamic_cast<TAsystentQuestionForm*>(m)->ButtonByText(Q("Akceptuj"))->click();
        WhenModal([&warning](QWidget* box) {
            if (auto* b = dynamic_cast<TMessageBoxForm*>(box)) warning = b->LabelText()->text();
            box->close();
        });
    });
    EXPECT_FALSE(A->CheckDialog());
    EXPECT_EQ(warning, Q("Nie jest możliwe zaakceptowanie modułu - uzupełnij brakujące dane."));
    EXPECT_EQ(item->AsystentFrame(), f);
    EXPECT_FALSE(f->Accepted());

    // Accepted: the answers stay and the frame goes.
    f->RequireSkala = false;
    answer(Q("Akceptuj"));
    EXPECT_TRUE(A->CheckDialog());
    EXPECT_TRUE(f->Accepted());
    EXPECT_EQ(item->Ryczalt()->AsText(), Q("10"));
    EXPECT_FALSE(item->IsModified());
}

TEST_F(NavigationTest, TopicsAndInputFormsOpenByTheirIdentifiers) {
    EXPECT_FALSE(A->CreateFrameByGUID(Q("{00000000-0000-0000-0000-000000000000}")));
    ASSERT_EQ(Internet(kdPod)->Count(), 0);
    // The topic's identifier in any letter case: its first item is added and opened.
    EXPECT_TRUE(A->CreateFrameByGUID(kInternetGUID.toLower()));
    ASSERT_EQ(Internet(kdPod)->Count(), 1);
    EXPECT_TRUE(BaseFrameOf(Internet(kdPod)->Item(0)));
    EXPECT_EQ(Internet(kdMal)->Count(), 0);

    // The help identifier of the PIT-11 adds a PIT-11 of the taxpayer.
    const QString pit11 = FindFormClassHelpGUID(Q("TPIT11_2022"));
    ASSERT_FALSE(pit11.isEmpty());
    TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
    EXPECT_FALSE(set->GetPIT11_29(kogo_podatnika, 0, false));
    EXPECT_TRUE(W->AsystentCreateFormulByGUID(pit11));
    EXPECT_TRUE(set->GetPIT11_29(kogo_podatnika, 0, false));
    EXPECT_FALSE(A->CreateFormulByGUID(W, Q("{00000000-0000-0000-0000-000000000000}")));
}

TEST_F(NavigationTest, PensionFormAddedThroughTheAssistantAsksAndMarksTheAnswer) {
    TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
    WhenModal(
        [](QWidget* m) { dynamic_cast<TAsystentQuestionForm*>(m)->ButtonByText(Q("Anuluj"))->click(); });
    EXPECT_FALSE(A->AddFormularzWejsciowy(przych_PIT11A40A, kogo_podatnika, true));
    EXPECT_FALSE(set->GetPIT40A11A(kogo_podatnika, 0, false));
    WhenModal(
        [](QWidget* m) { dynamic_cast<TAsystentQuestionForm*>(m)->ButtonByText(Q("PIT-11A"))->click(); });
    EXPECT_TRUE(A->AddFormularzWejsciowy(przych_PIT11A40A, kogo_podatnika, true));
    TIntfPtr<IDataTransferPIT40A11A> f = set->GetPIT40A11A(kogo_podatnika, 0, false);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->FindItemByAnalytic(Q("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny"))
                    ->GetAsBool());
    EXPECT_FALSE(f->FindItemByAnalytic(Q("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT11A.Logiczny"))
                     ->GetAsBool());
}

TEST_F(NavigationTest, NameTextOfTheCaptions) {
    struct TCase {
        const char* Imie;
        const char* Nazwisko;
        int MaxLength;
        const char* Expected;
    } cases[] = {
        {"Jan", "", 2, " (Ja...)"},
        {"Jan", "", -1, " (Jan)"},
        {"", "", -1, ""},
        {"  Jan ", " Kowalski ", -1, " (Jan Kowalski)"},
        {"", "Kowalski", 20, " (Kowalski)"},
        {"Jan", "Kowalski", 12, " (Jan Kowalski)"},
        {"Jan", "Kowalski", 5, " (Jan K...)"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatImieNazwisko0005710({Q(c.Imie), Q(c.Nazwisko)}, c.MaxLength), Q(c.Expected))
            << c.Imie << "|" << c.Nazwisko << "|" << c.MaxLength;
    // Without an identification topic the names are empty.
    EXPECT_EQ(A->ImieNazwisko0005710(kdPod, -1), QString());
}

TEST_F(NavigationTest, DeletingTheSpousesDataWithoutAnyAsksNothing) {
    InternetItem(kdPod)->Skala()->SetAsText(Q("100"));
    // A question would be closed by this guard (and noted) rather than wait for an answer.
    bool asked = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&asked] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            asked = true;
            m->close();
        }
    });
    guard.start(300);
    EXPECT_EQ(A->DeleteMalzonekData(), dmdNoData);
    EXPECT_FALSE(asked);
    EXPECT_EQ(InternetItem(kdPod)->Skala()->AsText(), Q("100"));
}

} // namespace test_asystent_navigation
