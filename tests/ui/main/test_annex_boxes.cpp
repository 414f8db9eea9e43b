// Boxes of the returns' annexes as the window shows them: the identifier an annex takes from its return.
#include "file_commands_fixture.h"

#include "settlement/value_text.h"
#include "ui/formview/messages_panel.h"

namespace test_annex_boxes {

using namespace file_commands_fixture;
using uMainForm::TMainForm;

constexpr int kWait = 10000;

TPITFormul* AddAnnex(TPITFormul* Owner, TRyco_2022 Kind) {
    TFormulCollections& own = Owner->FormulCollections();
    for (int i = 0; i < own.Count(); ++i)
        if (own.Items(i)->FormulName().Index == int(Kind)) return own.Items(i)->AddExternal(kogo_podatnika);
    return nullptr;
}

// The findings the messages panel lists for the shown form.
QStringList PanelTexts(TMainForm* W) {
    QStringList out;
    for (int i = 0; i < W->MessagesPanel()->MessageCount(); ++i)
        out << W->MessagesPanel()->GetMessage(i)->Text;
    return out;
}

struct AnnexBoxes : MainFormTest {};

// The PESEL typed into a PIT-36 is the identifier its NIP-only annexes take over: they accept it as the
// return does, and a wrong one is named as a wrong PESEL.
TEST_F(AnnexBoxes, AnAnnexTakesTheReturnsPESELWithoutAFinding) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
    TPITFormul* pit36 = AddForm(w, PIT36);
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
            if (!finding.isEmpty())
                EXPECT_TRUE(texts.contains(QStringLiteral("(poz. 1) ") + finding)) << qPrintable(texts);
        }
    }
    core->Rozliczenie()->ResetModified();
}

} // namespace test_annex_boxes
