// Boxes of the returns and their annexes as the window shows them: the identifier an annex takes from its
// return, and the housing deduction a PIT/D takes over from what was typed into the return.
#include "file_commands_fixture.h"

#include "settlement/value_text.h"
#include "ui/formview/messages_panel.h"

namespace test_annex_boxes {

using namespace file_commands_fixture;
using uMainForm::TMainForm;

constexpr int kWait = 10000;

// The findings the messages panel lists for the shown form.
QStringList PanelTexts(TMainForm* W) {
    QStringList out;
    for (int i = 0; i < W->MessagesPanel()->MessageCount(); ++i)
        out << W->MessagesPanel()->GetMessage(i)->Text;
    return out;
}

struct AnnexBoxes : MainFormTest {
    // A window over a taxpayer's settlement holding a form of the kind, not shown yet.
    TPITFormul* WithForm(TRyco_2022 Kind) {
        StartCore();
        w = NewWindow();
        core = w->RozliczenieCore();
        core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
        return AddForm(w, Kind);
    }
    TMainForm* w = nullptr;
    TRozliczenieCore* core = nullptr;
};

// The PESEL typed into a PIT-36 is the identifier its NIP-only annexes take over: they accept it as the
// return does, and a wrong one is named as a wrong PESEL.
TEST_F(AnnexBoxes, AnAnnexTakesTheReturnsPESELWithoutAFinding) {
    TPITFormul* pit36 = WithForm(PIT36);
    ASSERT_TRUE(pit36);
    const TRyco_2022 kinds[] = {PITB, PITZ, PITDS, PITMIT, PITNZI, PITPM, PITIP, PITSE};
    std::vector<TPITFormul*> annexes;
    for (TRyco_2022 k : kinds) {
        annexes.push_back(AddAnnex(pit36, k));
        ASSERT_TRUE(annexes.back()) << int(k);
    }
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(pit36));
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("1"), QStringLiteral("85010112345")));
    for (const auto& [pesel, finding] :
         {std::pair{QStringLiteral("85010112345"), QString()},
          std::pair{QStringLiteral("85010112346"), QStringLiteral("Wpisano błędny numer PESEL.")}}) {
        if (pesel != QStringLiteral("85010112345")) {
            ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(pit36));
            ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("1"), QString()));
            ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("1"), pesel));
        }
        for (TPITFormul* a : annexes) {
            SCOPED_TRACE(qPrintable(a->FormulName().Caption + u' ' + pesel));
            ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(a));
            core->Rozliczenie()->Calculate();
            core->UpdateControls();
            EXPECT_EQ(GetItemValueText(a->DataTransferForm()->FindItem(1).Get()), pesel);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w->ActivePageView() && w->ActivePageView()->GetFormul() == a; }, kWait));
            const QString texts = PanelTexts(w).join(u'\n');
            EXPECT_FALSE(texts.contains(QStringLiteral("Wpisano błędny NIP."))) << qPrintable(texts);
            // The shown form's own findings name the box without the form.
            EXPECT_EQ(texts.contains(QStringLiteral("(poz. 1) Wpisano")), !finding.isEmpty())
                << qPrintable(texts);
            if (!finding.isEmpty()) {
                EXPECT_TRUE(texts.contains(QStringLiteral("(poz. 1) ") + finding)) << qPrintable(texts);
            }
        }
    }
    core->Rozliczenie()->ResetModified();
}

// With a PIT/D in the set the return's housing interest comes from the annex, a typed amount included: the
// box says so, so a typed amount that goes does not go without a word; without a PIT/D it stays.
TEST_F(AnnexBoxes, AHousingDeductionTypedOverAPITDAmountIsToldWhereItComesFrom) {
    TPITFormul* pit37 = WithForm(PIT37);
    ASSERT_TRUE(pit37);
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(pit37));
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("52"), QStringLiteral("60000")));
    const auto box126 = [&] { return GetItemValueText(pit37->DataTransferForm()->FindItem(126).Get()); };
    const QString told =
        QStringLiteral("(poz. 126) Przeniesiono kwotę z załącznika PIT/D do poz. 126. Proszę "
                       "wypełnić odpowiednie pozycje w załączniku PIT/D.");
    const auto shown = [&] {
        core->UpdateControls();
        return PanelTexts(w).join(u'\n');
    };

    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("126"), QStringLiteral("5000")));
    EXPECT_EQ(box126(), QStringLiteral("5000"));
    EXPECT_FALSE(shown().contains(QStringLiteral("załącznika PIT/D do poz."))) << qPrintable(shown());

    // The annex added, the typed amount goes and the box tells where its amount comes from.
    TPITFormul* pitd = AddAnnex(pit37, PITD);
    ASSERT_TRUE(pitd);
    w->FormulTreeUpdate();
    ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(pit37));
    core->Rozliczenie()->Calculate();
    EXPECT_EQ(box126(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains(told); }, kWait)) << qPrintable(shown());

    // Typed again, the box keeps one word on the annex (the warning of a typed amount standing); the
    // annex's interest then arrives with the information.
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("126"), QStringLiteral("5000")));
    const auto onAnnex = [&] {
        int n = 0;
        for (const QString& t : shown().split(u'\n'))
            n += t.startsWith(QStringLiteral("(poz. 126) ")) && t.contains(QStringLiteral("załącznik"));
        return n;
    };
    EXPECT_EQ(onAnnex(), 1) << qPrintable(shown());
    ASSERT_TRUE(SetItemValueFromText(pitd->DataTransferForm()->FindItem(12).Get(), QStringLiteral("3000")));
    core->Rozliczenie()->Calculate();
    EXPECT_EQ(box126(), QStringLiteral("3000"));
    EXPECT_TRUE(shown().contains(told)) << qPrintable(shown());
    EXPECT_EQ(onAnnex(), 1) << qPrintable(shown());
    core->Rozliczenie()->ResetModified();
}

} // namespace test_annex_boxes
