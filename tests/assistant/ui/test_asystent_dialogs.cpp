// The engine's questions and the controller's own questions about the spouse, answered in the program's
// message box of a real window.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "assistant/ui/asystent_dialogs_impl.h"

namespace test_asystent_dialogs {

using namespace assistant_fixture;

// What the box showed: its title, text and buttons (left to right) with their states.
struct TSeen {
    QString Title, Text;
    // Disabled and Focused hold captions taken from Buttons. Focused takes a button that is the
    // default or has the focus, and lists it once if it is both.
    QStringList Buttons, Disabled, Focused;
};

// Press only queues the reaction, so each test calls it before the question it is meant to answer.
// What the boxes showed gathers in seen, in the order they appeared.
struct TAsystentDialogsTest : AssistantFixture {
    // Presses Button in the next box (or closes it with Escape when Button is empty).
    void Press(const QString& Button) {
        // Button is captured by copy because the handler runs later, when the caller's temporary
        // string is gone.
        WhenModal([this, Button](QWidget* m) {
            auto* box = dynamic_cast<TMessageBoxForm*>(m);
            // Another kind of modal window is closed without being recorded, so the size of seen
            // counts message boxes alone.
            if (!box) {
                m->close();
                return;
            }
            seen.push_back({});
            // The box is recorded before it is answered, since the answer closes it. The reference
            // holds until the next push_back.
            TSeen& s = seen.back();
            s.Title = box->windowTitle();
            s.Text = box->LabelText()->text();
            const auto& buttons = box->Buttons();
            // Buttons() runs from right to left, so it is walked backwards: a list of "Anuluj",
            // "Ok" is stored as "Ok", "Anuluj".
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
                s.Buttons << (*it)->text();
                if (!(*it)->isEnabled()) s.Disabled << (*it)->text();
                if ((*it)->isDefault() || (*it)->hasFocus()) s.Focused << (*it)->text();
            }
            if (Button.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QPushButton* b : buttons)
                if (b->text() == Button) {
                    // Button has to be the caption of an enabled button: click() does nothing on a
                    // disabled one, and without a match the box stays unanswered. The return
                    // leaves the loop at once, as the box may be finished by then.
                    b->click();
                    return;
                }
        });
    }
    TAsystentDialogsImpl* D() const { return A->AsystentDialogsImpl(); }
    std::vector<TSeen> seen;
};

// Answers are compared as plain ints because the engine works with the ordinals. For
// ShowAcceptKraj, which gives a yes or no, 1 is "Tak" and 0 is Escape.
TEST_F(TAsystentDialogsTest, TheEnginesQuestionsGiveTheEnginesOrdinals) {
    using namespace uAsystentDialogsIntf;
    struct TCase {
        const char* Name;
        const char* Button; // empty: Escape
        std::function<int(TAsystentDialogsImpl*)> Ask;
        int Expected;
    } cases[] = {
        {"kraj tak", "Tak",
         [](TAsystentDialogsImpl* d) { return int(d->ShowAcceptKraj(QStringLiteral("Kraj?"))); }, 1},
        {"kraj escape", "",
         [](TAsystentDialogsImpl* d) { return int(d->ShowAcceptKraj(QStringLiteral("Kraj?"))); }, 0},
        {"5234 przenieść", "Przenieść",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0005234(QStringLiteral("?"))); },
         wdrPrzeniesc},
        {"5234 usunąć", "Usunąć",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0005234(QStringLiteral("?"))); },
         wdrUsunac},
        {"5234 escape", "",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0005234(QStringLiteral("?"))); },
         wdrAnuluj},
        {"5928 podatnika", "Podatnika",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0005928(true)); }, Podatnika5928},
        {"5928 osobno", "Osobno",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0005928(true)); }, MalzonkowOsobno5928},
        {"5928 escape", "", [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0005928(true)); },
         Cancel5928},
        {"6357 pit-op", "PIT-OP",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0006357(QStringLiteral("?"))); },
         PITOP_6357},
        {"6357 pit-37", "PIT-37",
         [](TAsystentDialogsImpl* d) { return int(d->ShowDialogMantis0006357(QStringLiteral("?"))); },
         PIT37_6357},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to come before Ask, which does not return until the box is answered. An empty Button
        // turns into Escape here.
        Press(Q(c.Button));
        EXPECT_EQ(c.Ask(D()), c.Expected);
    }
    // Every box carries the application's name.
    for (const TSeen& s : seen)
        EXPECT_EQ(s.Title, Core->SettingsModule()->ApplicationName());
}

// The boxes of this test stay in seen, so the indexes run on: 0 and 1 are the plain conversion, 2
// is the first one with targets.
TEST_F(TAsystentDialogsTest, TheKindQuestionOffersWhatThePossibleTargetsAllow) {
    using namespace uAsystentDialogsIntf;
    // Neither target: "Ok" converts to an individual settlement.
    Press(QStringLiteral("Ok"));
    EXPECT_EQ(D()->ShowConvertRozliczenieDialog(QStringLiteral("Konwersja"), false, false), crdOk);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Title, QStringLiteral("Rodzaj rozliczenia"));
    EXPECT_EQ(seen[0].Buttons, QStringList({QStringLiteral("Ok"), QStringLiteral("Anuluj")}));
    // Agreeing has a side effect besides the result: the change of kind is noted in this flag.
    EXPECT_TRUE(A->RodzajRozliczeniaChanged);

    // Cleared because the "Ok" above has set it; otherwise the check after "Anuluj" would prove
    // nothing.
    A->RodzajRozliczeniaChanged = false;
    Press(QStringLiteral("Anuluj"));
    EXPECT_EQ(D()->ShowConvertRozliczenieDialog(QStringLiteral("Konwersja"), false, false), crdAnuluj);
    EXPECT_FALSE(A->RodzajRozliczeniaChanged);

    // Only the separate settlement possible: the joint one is offered disabled.
    Press(QStringLiteral("Anuluj"));
    EXPECT_EQ(D()->ShowConvertRozliczenieDialog(QStringLiteral("Konwersja"), true, false), crdAnuluj);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].Buttons,
              QStringList({Q("Wspólne"), QStringLiteral("Osobne"), QStringLiteral("Anuluj")}));
    // The impossible target stays visible and is listed in both Buttons and Disabled.
    EXPECT_EQ(seen[2].Disabled, QStringList({Q("Wspólne")}));
    Press(QStringLiteral("Osobne"));
    EXPECT_EQ(D()->ShowConvertRozliczenieDialog(QStringLiteral("Konwersja"), true, false), crdOsobne);
}

TEST_F(TAsystentDialogsTest, TheForeignTaxQuestionOpensItsTopicLaterOrIsRefusedWhileLocked) {
    // No Press is queued here: a locked question shows no box, and the waiting handler would catch
    // the box of a later question.
    D()->FLocked = true;
    EXPECT_FALSE(D()->ShowDialogMantis0005063(QStringLiteral("Przenieść?"), kdMal));
    EXPECT_TRUE(seen.empty());
    D()->FLocked = false;
    Press(QStringLiteral("Ok"));
    // Accepting does not open the topic within the call; it stores whose topic it is and starts a
    // timer that opens it later.
    EXPECT_TRUE(D()->ShowDialogMantis0005063(QStringLiteral("Przenieść?"), kdMal));
    EXPECT_EQ(A->FOpenPodatekZaplaconyZaGranicaTimerKogo, kdMal);
    EXPECT_TRUE(A->FOpenPodatekZaplaconyZaGranicaTimer->isActive());
    // Another question meanwhile holds the opening and lets it go on afterwards.
    Press(QStringLiteral("Nie"));
    EXPECT_FALSE(D()->ShowAcceptKraj(QStringLiteral("Kraj?")));
    // The opening accepted earlier is still pending, so answering "Nie" to an unrelated question
    // has not cancelled it.
    EXPECT_TRUE(A->FOpenPodatekZaplaconyZaGranicaTimer->isActive());
    Press(QStringLiteral("Anuluj"));
    EXPECT_FALSE(D()->ShowDialogMantis0005063(QStringLiteral("Przenieść?"), kdPod));
    // The timer was running before this question, so a refusal must leave no earlier opening
    // pending either.
    EXPECT_FALSE(A->FOpenPodatekZaplaconyZaGranicaTimer->isActive());
}

// In these calls true means that the work may go on and false that it is refused. The steps build
// on each other: no items, items without switches, then one switch at a time.
TEST_F(TAsystentDialogsTest, SpouseQuestionsAskOnlyWhenTheIdentificationSaysSo) {
    // No identification item: nothing is asked.
    EXPECT_TRUE(A->ShowDialogMantis0005674());
    EXPECT_TRUE(A->ShowDialogMantis0005927a(QStringLiteral("Ulga internetowa")));
    EXPECT_TRUE(seen.empty());

    TIntfPtr<IDaneIdentyfikacyjneCol> col = Engine()->GetDaneIdentyfikacyjne();
    ASSERT_TRUE(col);
    // One item stands for the taxpayer and one for the spouse; the two switches tested below sit
    // on different items.
    TIntfPtr<IDaneIdentyfikacyjne> pod = col->Add(kdPod), mal = col->Add(kdMal);
    ASSERT_TRUE(pod && mal);
    // Items without the switches set ask nothing either.
    EXPECT_TRUE(A->ShowDialogMantis0005674());
    EXPECT_TRUE(A->ShowDialogMantis0005927c(QStringLiteral("Ulga internetowa")));
    EXPECT_TRUE(seen.empty());

    // "The taxpayer had no spouse": "Nie" refuses and keeps the switch, "Tak" goes on and clears it.
    pod->GetPodatnikBezMalzonek()->SetValue(true);
    Press(QStringLiteral("Nie"));
    EXPECT_FALSE(A->ShowDialogMantis0005674());
    // After a refusal the switch must survive, or the next call would go through without asking.
    EXPECT_TRUE(pod->GetPodatnikBezMalzonek()->GetValue());
    Press(QStringLiteral("Tak"));
    EXPECT_TRUE(A->ShowDialogMantis0005674());
    // With the switch cleared the same question has no reason to come up again, and it does not
    // disturb the checks on the deceased spouse.
    EXPECT_FALSE(pod->GetPodatnikBezMalzonek()->GetValue());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].Text.startsWith(Q("Zaznaczono \"przez cały 2022 rok podatnik nie miał małżonka")));
    EXPECT_EQ(seen[0].Buttons, QStringList({QStringLiteral("Tak"), QStringLiteral("Nie")}));

    // A deceased spouse: each variant names the module and the tax year and refuses.
    mal->GetMalzonekZmarl()->SetValue(true);
    // Emptied so that the two boxes of this part are found at indexes 0 and 1.
    seen.clear();
    Press(QStringLiteral("Ok"));
    // "Ok" is the sole button here, so the box only informs and the result is a refusal even
    // though it was accepted.
    EXPECT_FALSE(A->ShowDialogMantis0005927a(QStringLiteral("Ulga internetowa")));
    Press(QStringLiteral("Ok"));
    EXPECT_FALSE(A->ShowDialogMantis0005927b(QStringLiteral("Działalność gospodarcza")));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Buttons, QStringList({QStringLiteral("Ok")}));
    EXPECT_TRUE(
        seen[0].Text.startsWith(Q("Określono, że małżonek zmarł w trakcie 2022 r. lub po upływie 2022 r.")));
    // The adjacent literals join into one string. The module name passed in has to appear inside
    // this closing sentence.
    EXPECT_TRUE(seen[0].Text.endsWith(Q("utworzyć moduł \"Ulga internetowa\" - za osobę zmarłą nie składa "
                                        "się do urzędu skarbowego jej odrębnych "
                                        "zeznań. Moduł nie zostanie utworzony.")));
    // This variant words its sentence differently around the module name, so it is checked by its
    // own fragment.
    EXPECT_TRUE(seen[1].Text.contains(Q("na module \"Działalność gospodarcza\"")));
}

} // namespace test_asystent_dialogs
