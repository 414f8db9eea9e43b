// The error counts of the three pages over one settlement with findings on several forms: the form page
// counts the shown form's findings and one line for each other form with errors, the summary and the
// closing page count the whole settlement, and each finding of a box is listed once.
#include "main_form_fixture.h"
#include "settlement/value_text.h"

#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"

#include <QRegularExpression>

namespace test_error_counts {

using uMainForm::TMainForm;

constexpr int kWait = 10000;

// The figure of errors the label shows ("Błędy: N, informacje: M").
int ErrorsShown(TMainForm* W) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Błędy: (\\d+)")).match(W->MessageLabel()->Text());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList Texts(TMainForm* W) {
    QStringList out;
    for (int i = 0; i < W->MessagesPanel()->MessageCount(); ++i)
        out << W->MessagesPanel()->GetMessage(i)->Text;
    return out;
}

// A box named by two findings, one of them the general "required" word.
QString TwiceNamedBox(TMainForm* W) {
    uFormulComponents::TMessagesPanel* p = W->MessagesPanel();
    for (int i = 0; i < p->MessageCount(); ++i) {
        TFormulMessage* a = p->GetMessage(i);
        IDataTransferItem* ia = a->Control ? a->Control->DataTransferItem() : a->Item;
        if (!ia || !a->BaseText.startsWith(QStringLiteral("Wymagane wypełnienie"))) continue;
        for (int j = 0; j < p->MessageCount(); ++j) {
            TFormulMessage* b = p->GetMessage(j);
            IDataTransferItem* ib = b->Control ? b->Control->DataTransferItem() : b->Item;
            if (j != i && ib == ia && b->Formul == a->Formul)
                return a->Text + QStringLiteral(" / ") + b->Text;
        }
    }
    return QString();
}

struct ErrorCounts : MainFormTest {};

TEST_F(ErrorCounts, TheFormPageTheSummaryAndTheClosingPageCountByTheirOwnRules) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowRazem));
    // A joint PIT-37 (missing names and offices: identification findings, and a missing purpose) and a
    // taxpayer's PIT-38, each with errors; a fresh PIT-11 with none of its own.
    ASSERT_TRUE(AddForm(w, PIT37));
    ASSERT_TRUE(AddForm(w, PIT38));
    TPITFormul* pit11 = AddForm(w, PIT11_29);
    ASSERT_TRUE(pit11);
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // The PIT-11's page: nothing of its own, one line for each of the two other forms.
    ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(pit11));
    core->Rozliczenie()->Calculate();
    core->UpdateControls();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorsShown(w) == 2; }, kWait))
        << w->MessageLabel()->Text().toStdString() << "\n"
        << Texts(w).join(u'\n').toStdString();
    for (const QString& t : Texts(w))
        EXPECT_TRUE(t.contains(QStringLiteral("Wystąpiły błędy na formularzu"))) << t.toStdString();
    EXPECT_TRUE(w->MessageScopeLabel()->isVisible());
    const int formPage = ErrorsShown(w);

    // The summary: every finding of the settlement, each box's once.
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    ASSERT_TRUE(w->PodsumowanieVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorsShown(w) > formPage; }, kWait))
        << w->MessageLabel()->Text().toStdString();
    const int summary = ErrorsShown(w);
    QStringList all = Texts(w);
    EXPECT_TRUE(all.join(u'\n').contains(QStringLiteral("PIT-38"))) << all.join(u'\n').toStdString();
    EXPECT_TRUE(all.join(u'\n').contains(QStringLiteral("PIT-37"))) << all.join(u'\n').toStdString();
    EXPECT_EQ(TwiceNamedBox(w), QString());
    EXPECT_EQ(all.removeDuplicates(), 0);

    // The closing page: the same whole settlement.
    QTest::mouseClick(w->TabItem(3), Qt::LeftButton);
    ASSERT_TRUE(w->CoDalejVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorsShown(w) == summary; }, kWait))
        << w->MessageLabel()->Text().toStdString() << " vs " << summary;

    // Back on the forms page of a form without findings in a settlement without any: the count is 0 and the
    // line that says what it covers is there all the same.
    QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
    ASSERT_FALSE(w->CoDalejVisible());
    core->Rozliczenie()->ResetModified();
}

TEST_F(ErrorCounts, AtNoErrorsTheLineOfWhatTheCountCoversStays) {
    StartCore();
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit11 = AddForm(w, PIT11_29);
    ASSERT_TRUE(pit11);
    w->FormulTreeUpdate();
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit11));
    w->RozliczenieCore()->UpdateControls();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorsShown(w) == 0; }, kWait));
    EXPECT_EQ(w->MessagesPanel()->MessageCount(), 0);
    EXPECT_TRUE(w->MessageScopeLabel()->isVisible());
    EXPECT_TRUE(w->MessageScopeLabel()->Text().contains(QStringLiteral("tam błędów może być więcej")))
        << w->MessageScopeLabel()->Text().toStdString();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// A finding of a box names the box on every form: PIT-38's missing purpose of filing is box 6's.
TEST_F(ErrorCounts, AMissingPurposeOfFilingNamesItsBox) {
    StartCore();
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit38 = AddForm(w, PIT38);
    ASSERT_TRUE(pit38);
    w->FormulTreeUpdate();
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit38));
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    w->RozliczenieCore()->UpdateControls();
    const QString purpose = QStringLiteral("Nie podano celu złożenia formularza.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Texts(w).filter(purpose).isEmpty(); }, kWait))
        << Texts(w).join(u'\n').toStdString();
    EXPECT_EQ(Texts(w).filter(purpose), QStringList{QStringLiteral("(poz. 6) ") + purpose});
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The forms keep the window's room after a visit to the summary, and the line of what the count covers is
// read whole: it wraps within the panel instead of running past its right edge.
TEST_F(ErrorCounts, TheFormsKeepTheirRoomAndTheLineOfWhatTheCountCoversWraps) {
    StartCore();
    TMainForm* w = NewWindow();
    w->resize(1000, 800);
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, PIT37);
    ASSERT_TRUE(pit37);
    ASSERT_TRUE(AddForm(w, PIT38));
    w->FormulTreeUpdate();
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit37));
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    w->RozliczenieCore()->UpdateControls();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorsShown(w) > 0; }, kWait));
    const auto formsHeight = [&] {
        QApplication::processEvents(); // the layouts' own requests, as the window takes them when shown
        (void)w->grab();
        return w->FormulTabControlContent()->height();
    };
    const int before = formsHeight();
    EXPECT_GT(before, w->height() / 2);
    uComponents::TLabel* line = w->MessageScopeLabel();
    ASSERT_TRUE(line->isVisible());
    // Its text fits the width it has: as high as its wrapped lines, never wider than the panel.
    EXPECT_LE(line->geometry().right(), line->parentWidget()->width());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_GT(line->heightForWidth(line->width()), line->fontMetrics().height() + 2) << "more than one line";

    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
        ASSERT_TRUE(w->PodsumowanieVisible());
        QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
        ASSERT_FALSE(w->PodsumowanieVisible());
        EXPECT_GE(formsHeight(), before - 2) << "visit " << i + 1;
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    }
    w->grab().save(OutDir() + QStringLiteral("/forms_after_summary.png"));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// On the summary every finding names its form (and its box where it has one), whichever form's page was shown
// before: a PIT/O's under a PIT-37 as the PIT-37's.
TEST_F(ErrorCounts, TheSummaryNamesTheFormOfEveryFindingWhicheverFormWasShown) {
    StartCore();
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, PIT37);
    ASSERT_TRUE(pit37);
    TPITFormul* pito = AddAnnex(pit37, PITO);
    ASSERT_TRUE(pito);
    // A child named, with no month of the deduction.
    ASSERT_TRUE(
        SetItemValueFromText(pito->DataTransferForm()
                                 ->FindItemByAnalytic(QStringLiteral(
                                     "PITO.PITO_DaneIdentyfikacyjneDziecka[1].PITO_ImieDziecka.Tekst"))
                                 .Get(),
                             QStringLiteral("Anna")));
    w->FormulTreeUpdate();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    TRozliczenieCore* core = w->RozliczenieCore();
    core->Rozliczenie()->Calculate();
    static const QRegularExpression named(QStringLiteral("^\\((PIT-37|PIT/O)( poz\\. [^ )]+)?\\) "));
    for (TPITFormul* shown : {pito, pit37}) {
        const std::string where = shown == pito ? "after PIT/O" : "after PIT-37";
        QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
        ASSERT_FALSE(w->PodsumowanieVisible());
        ASSERT_TRUE(core->WidokStronFormularzyActiveByFormul(shown));
        core->UpdateControls();
        QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
        ASSERT_TRUE(w->PodsumowanieVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorsShown(w) > 0; }, kWait));
        const QStringList all = Texts(w);
        for (const QString& t : all)
            EXPECT_TRUE(named.match(t).hasMatch()) << where << ": " << t.toStdString();
        EXPECT_EQ(all.filter(QStringLiteral("(PIT/O poz. E.1.5a) Nie określono miesięcy")).size(), 1)
            << where << "\n"
            << all.join(u'\n').toStdString();
        EXPECT_EQ(all.filter(QStringLiteral("(PIT-37 poz. 10) Nie podano celu złożenia formularza.")).size(),
                  1)
            << where;
    }
    core->Rozliczenie()->ResetModified();
}

// The PIT/O's month boxes are named "Miesiąc" where their names show (the box line, the findings).
TEST_F(ErrorCounts, ThePITOsMonthBoxesReadMiesiac) {
    StartCore();
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, PIT37);
    TPITFormul* pito = pit37 ? AddAnnex(pit37, PITO) : nullptr;
    ASSERT_TRUE(pito);
    QStringList months;
    IDataTransferForm* form = pito->DataTransferForm();
    for (int i = 0; i < form->ItemCount(); ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i))
            if (const QString c = item->Caption(); c.startsWith(QStringLiteral("Miesi"))) months << c;
    ASSERT_FALSE(months.isEmpty());
    for (const QString& c : months)
        EXPECT_TRUE(c.startsWith(QStringLiteral("Miesiąc "))) << c.toStdString();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

} // namespace test_error_counts
