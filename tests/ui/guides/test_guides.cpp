/*
 * Drives the labour-cost guide through real mouse and key events and compares the amounts, texts
 * and pages it ends up with. A fixture opens the guide on its first page before each guide test
 * and gathers its warnings in a list instead of leaving them to the default handling. From there a
 * test either works on the ticket page or steps forward to the page of jobs and months, where the
 * computed amount and its limit are read back through a small result struct. Placeholder
 * inflection is tested alone, without a window.
 */
#include "../formview/page_view_harness.h"
#include "guide_steps.h"
#include "kit/window_kit.h"
#include "test_kit.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/guides/koszty_pracy_limits.h"
#include "ui/guides/obliczenie_kosztow_pracy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace test_guides {
using namespace page_view_harness;

// The guide is a raw pointer that each test gets anew: SetUp creates it after the base has made
// the window, and TearDown deletes it before the base cleans up.
struct GuidesTest : TPageViewFixture {
    void SetUp() override {
        TPageViewFixture::SetUp();
        // The sink is shared by the whole class and captures this fixture, so TearDown must reset
        // it; otherwise it would point at a destroyed fixture in the next test.
        TPrzewodnikCustomFrame::WarningSink() = [this](const QString& T) { Warnings << T; };
        guide = new TObliczenieKosztowPracySP_Form(window.get());
        guide->CreateFirstFrame();
        guide->SetZrodlo(zrodlo_PIT11_Polska);
        guide->SetKogoPrzewodnik(pr_malzonka);
        guide->show();
    }
    void TearDown() override {
        delete guide;
        TPrzewodnikCustomFrame::WarningSink() = nullptr;
        TPageViewFixture::TearDown();
    }
    // Null when another page is current, so callers assert the result before using it.
    TObliczenieKosztowPracySP_Bilety* Bilety() {
        return dynamic_cast<TObliczenieKosztowPracySP_Bilety*>(guide->CurrentFrame());
    }
    // Forward, waiting for the slide.
    void Dalej() { GuideForward(guide); }
    // Steps forward on each call, so a test calls it once, from the first page, and keeps the
    // pointer. The result is null if the step was refused or led elsewhere.
    TObliczenieKosztowPracySP_IleNaEtacie* Etaty() {
        Dalej();
        return dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(guide->CurrentFrame());
    }
    // Presses months From to To, both included and counted from 1. A month already pressed is left
    // alone, because a second click would release it. The commuting button has no such check and
    // is clicked whatever its state.
    static void Months(TMiesiacePracyButtons* Row, int From, int To, bool Dojazd = false) {
        for (int m = From; m <= To; ++m) {
            if (!Row->mies(m)->isChecked()) QTest::mouseClick(Row->mies(m), Qt::LeftButton);
            if (Dojazd) QTest::mouseClick(Row->dojazd(m), Qt::LeftButton);
        }
    }
    TObliczenieKosztowPracySP_Form* guide = nullptr;
    QStringList Warnings;
};

struct TResult {
    QString tx;
    Currency kwota, limit;
    bool wiele = false, dojazd = false;
};
// Obliczenia returns everything through reference arguments; this gathers them so that a test can
// compute again after each change. kwota is the plain sum and may exceed limit.
TResult Compute(TObliczenieKosztowPracySP_IleNaEtacie* P) {
    TResult r;
    P->Obliczenia(false, r.tx, r.kwota, r.limit, r.wiele, r.dojazd);
    return r;
}

TEST(GuideInflection, PlaceholdersBecomeThePersonsWords) {
    const struct {
        const char* text;
        int kogo;
        const char* expected;
    } cases[] = {
        {"Czy %podatnik ma", pr_malzonka, "Czy małżonek ma"},
        {"Czy %podatnik ma", pr_malzonkow, "Czy małżonkowie ma"},
        {"koszty %PODATNIKA.", pr_malzonkow, "koszty małżonków."},
        {"dla %podatnikowi", pr_malzonka, "dla małżonkowi"},
        {"to %podatnik", pr_podatnika, "to podatnik"},
        {"%podatnik i %podatnika", pr_podatnika, "podatnik i podatnika"},
        {"%podatnik", 7, "?"},
    };
    // The longer placeholder must win over its own beginning: replacing only %podatnik inside
    // %podatnikowi would leave "małżonekowi". An unknown person (7) gives a question mark, as does
    // the unknown placeholder below.
    for (const auto& c : cases)
        EXPECT_EQ(InflectText(QString::fromUtf8(c.text), c.kogo), QString::fromUtf8(c.expected)) << c.text;
    EXPECT_EQ(InflectPlaceholder(QStringLiteral("%inny"), pr_podatnika), QStringLiteral("?"));
}

TEST_F(GuidesTest, OneJobAllYearGivesThreeThousandAndTheSummaryCapsTwoJobs) {
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Przewodnik - koszty pracy"));
    EXPECT_EQ(guide->l_TITLE()->text(), QStringLiteral("Obliczenie przysługujących kosztów pracy małżonka"));
    EXPECT_FALSE(guide->l_TITLE2()->isVisible());
    EXPECT_FALSE(guide->bPrev()->isVisible());
    EXPECT_FALSE(guide->bCancel()->isVisible());
    EXPECT_EQ(guide->bNext()->text(), QStringLiteral("Dalej"));
    TObliczenieKosztowPracySP_IleNaEtacie* e = Etaty();
    ASSERT_TRUE(e);
    EXPECT_TRUE(guide->bPrev()->isVisible());
    // Twelve months without commuting at 250 each make 3000, which is also the limit for one job.
    QTest::mouseClick(e->MiesiacePracy()[0]->miesAll(), Qt::LeftButton);
    TResult r = Compute(e);
    EXPECT_EQ(r.kwota, Zl(3000));
    EXPECT_EQ(r.limit, Zl(3000));
    EXPECT_FALSE(r.wiele);
    EXPECT_FALSE(r.dojazd);
    EXPECT_EQ(r.tx, QStringLiteral("12 * 250,00 zł + 0 * 300,00 zł = 3\u00A0000,00 zł"));
    EXPECT_FALSE(e->l_max()->isVisible());
    guide->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools/przewodnik-etaty.png"));

    TMiesiacePracyButtons* second = e->AddPraca();
    EXPECT_EQ(second->objectName(), QStringLiteral("mp2"));
    QTest::mouseClick(second->miesAll(), Qt::LeftButton);
    r = Compute(e);
    // Two jobs of twelve months are 24 * 250 = 6000, above the limit of 4500. Compute reports both
    // numbers; the summary page and GetObliczenia below give the capped 4500.
    EXPECT_EQ(r.kwota, Zl(6000));
    EXPECT_EQ(r.limit, Zl(4500));
    EXPECT_TRUE(r.wiele);
    EXPECT_EQ(e->l_max()->text(), QStringLiteral("max. 4500"));
    EXPECT_TRUE(e->l_max()->isVisibleTo(e));

    Dalej();
    auto* s = dynamic_cast<TObliczenieKosztowPracySP_podsumowanie*>(guide->CurrentFrame());
    ASSERT_TRUE(s);
    EXPECT_EQ(guide->bNext()->text(), QStringLiteral("Zastosuj"));
    EXPECT_TRUE(guide->bCancel()->isVisible());
    EXPECT_EQ(s->l_kwotaKosztow_value()->text(), QStringLiteral("4\u00A0500,00 zł"));
    EXPECT_EQ(s->l_WieleEtatow_value()->text(), QStringLiteral("tak"));
    EXPECT_EQ(s->l_Dojazdy_value()->text(), QStringLiteral("nie"));
    guide->grab().save(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/fieldtools/przewodnik-podsumowanie.png"));
    Currency bilety, koszty;
    // The flags start opposite to the expected values, so the checks pass only if the call really
    // writes them.
    bool obliczono = false, dojazd = true, wiele = false;
    guide->GetObliczenia(bilety, obliczono, koszty, dojazd, wiele);
    EXPECT_TRUE(obliczono);
    EXPECT_EQ(koszty, Zl(4500));
    EXPECT_TRUE(wiele);
    EXPECT_FALSE(dojazd);
    bool pw = false, zw = false;
    int pm = -1, zm = -1;
    guide->GetObliczenia2(pw, pm, zw, zm);
    // Months are counted per job: 12 + 12 without commuting, none with it. The -1 start values
    // show that the zero was written too.
    EXPECT_EQ(pm, 24);
    EXPECT_TRUE(pw);
    EXPECT_EQ(zm, 0);
    // A plain click, since this button now closes the guide with result 1 and there is no next
    // page to slide to.
    QTest::mouseClick(guide->bNext(), Qt::LeftButton);
    EXPECT_EQ(guide->result(), 1);
}

TEST_F(GuidesTest, CommutingMonthsRaiseTheLimitAndTheMonthButtonsFollowTheirRules) {
    TObliczenieKosztowPracySP_IleNaEtacie* e = Etaty();
    ASSERT_TRUE(e);
    TMiesiacePracyButtons* a = e->MiesiacePracy()[0];
    // A commuting click on a month not worked marks both.
    QTest::mouseClick(a->dojazd(3), Qt::LeftButton);
    EXPECT_TRUE(a->GetMiesiace(3).jest);
    EXPECT_TRUE(a->GetMiesiace(3).dojazd);
    // With one worked month the commuting tick always goes off.
    QTest::mouseClick(a->dojazdAll(), Qt::LeftButton);
    EXPECT_FALSE(a->GetMiesiace(3).dojazd);
    // Five months pressed: the tick presses all twelve; six: releases all.
    Months(a, 1, 5);
    // March is still pressed from the clicks above and Months skips it, so exactly five are down
    // here. Clicking it again would leave four.
    QTest::mouseClick(a->miesAll(), Qt::LeftButton);
    EXPECT_TRUE(a->GetMiesiace(12).jest);
    QTest::mouseClick(a->miesAll(), Qt::LeftButton);
    EXPECT_FALSE(a->GetMiesiace(1).jest);

    Months(a, 1, 12, true);
    TResult r = Compute(e);
    // Commuting months count 300 each: 12 * 300 = 3600.
    EXPECT_EQ(r.kwota, Zl(3600));
    EXPECT_EQ(r.limit, Zl(3600));
    EXPECT_TRUE(r.dojazd);
    EXPECT_FALSE(r.wiele);
    // A second job in January: several jobs with commuting.
    TMiesiacePracyButtons* b = e->AddPraca();
    Months(b, 1, 1);
    r = Compute(e);
    EXPECT_EQ(r.limit, Zl(5400));
    EXPECT_TRUE(r.wiele && r.dojazd);
    bool pw = false, zw = false;
    int pm = -1, zm = -1;
    e->Obliczenia2(false, pw, pm, zw, zm);
    // The second job's January has no commuting mark, yet it is counted with the commuting months
    // because the first job commutes that month: 12 + 1 = 13, leaving 0 on the other side.
    EXPECT_EQ(zm, 13);
    EXPECT_TRUE(zw);
    EXPECT_EQ(pm, 0);

    // January with two jobs without commuting, February one commuting: 4500.
    QTest::mouseClick(a->miesAll(), Qt::LeftButton); // releases all of the first
    Months(a, 1, 1);
    Months(a, 2, 2, true);
    r = Compute(e);
    // Both flags are set as in the 5400 case, but here the month with two jobs is not the
    // commuting one, so the limit stays at 4500.
    EXPECT_EQ(r.limit, Zl(4500));
    EXPECT_TRUE(r.wiele && r.dojazd);

    // Rows are named after the highest number; deleting all leaves 0 and blocks leaving the page.
    TMiesiacePracyButtons* c = e->AddPraca();
    EXPECT_EQ(c->objectName(), QStringLiteral("mp3"));
    QTest::mouseClick(b->bDelete(), Qt::LeftButton);
    // Two rows are left after the deletion, so naming by count would give mp3 a second time.
    EXPECT_EQ(e->AddPraca()->objectName(), QStringLiteral("mp4"));
    // Each click takes a row out of the list, so the front row is fetched again every time instead
    // of iterating over it.
    while (!e->MiesiacePracy().empty())
        QTest::mouseClick(e->MiesiacePracy().front()->bDelete(), Qt::LeftButton);
    EXPECT_EQ(Compute(e).kwota, Zl(0));
    Dalej();
    EXPECT_EQ(guide->CurrentFrame(), e);
    // Comparing the whole list also proves that nothing earlier in this test raised a warning.
    EXPECT_EQ(Warnings, QStringList{QStringLiteral("Nie zaznaczono żadnego miesiąca!")});
}

TEST_F(GuidesTest, TicketsAboveTheHighestCostsMayEndTheGuideAndTheSumatorFillsTheAmount) {
    TObliczenieKosztowPracySP_Bilety* b = Bilety();
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->c_MaBilety()->IsChecked());
    // Presetting an amount ticks the box as well as filling the edit.
    guide->SetKwotaBiletow_Def(Zl(1200));
    EXPECT_TRUE(b->c_MaBilety()->IsChecked());
    EXPECT_EQ(b->eKwotaBiletow()->text(), QStringLiteral("1200,00"));
    b->eKwotaBiletow()->clear();
    // The blank, the minus and the letter are dropped while typing, leaving 6000,5.
    QTest::keyClicks(b->eKwotaBiletow(), QStringLiteral("6 000-x,5"));
    EXPECT_EQ(b->eKwotaBiletow()->text(), QStringLiteral("6000,5"));
    EXPECT_TRUE(b->l_CzyLiczyc()->isVisible());
    EXPECT_EQ(guide->bNext()->text(), QStringLiteral("Zastosuj"));
    QTest::mouseClick(b->cDalej(), Qt::LeftButton);
    EXPECT_EQ(guide->bNext()->text(), QStringLiteral("Dalej"));
    // The second click switches the choice back to ending here, so obliczono comes out false and
    // only the ticket amount is given.
    QTest::mouseClick(b->cDalej(), Qt::LeftButton);
    Currency bilety, koszty;
    bool obliczono = true, dojazd = false, wiele = false;
    guide->GetObliczenia(bilety, obliczono, koszty, dojazd, wiele);
    EXPECT_EQ(bilety, Currency::FromDouble(6000.5));
    EXPECT_FALSE(obliczono);

    // The sumator's total goes into the edit; typing afterwards forgets the rows.
    b->eKwotaBiletow()->setFocus();
    ASSERT_SOON(b->SumatorButton()->isVisible());
    // The handler must be in place before the click below, because the form is modal and has to be
    // filled and closed from inside it. The rows give 100+20 and 30, together 150.
    WhenModal([&](QWidget*) {
        TFormulTooltipSumatorForm* f = TFormulTooltipSumatorForm::Current();
        f->Grid()->item(0, 2)->setText(QStringLiteral("100+20"));
        f->Grid()->item(1, 2)->setText(QStringLiteral("30"));
        QTest::mouseClick(f->ZapiszButton(), Qt::LeftButton);
    });
    QTest::mouseClick(b->SumatorButton(), Qt::LeftButton);
    EXPECT_EQ(b->eKwotaBiletow()->text(), QStringLiteral("150,00"));
    EXPECT_FALSE(b->Sumator().isEmpty());
    QTest::keyClicks(b->eKwotaBiletow(), QStringLiteral("1"));
    EXPECT_TRUE(b->Sumator().isEmpty());

    // A negative total is refused; an empty amount blocks leaving the page.
    WhenModal([&](QWidget*) {
        TFormulTooltipSumatorForm* f = TFormulTooltipSumatorForm::Current();
        f->Grid()->item(0, 2)->setText(QStringLiteral("-5"));
        QTest::mouseClick(f->ZapiszButton(), Qt::LeftButton);
    });
    b->OpenSumator();
    // value() yields an empty string when the list is too short, so a missing warning fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(Warnings.value(0), QStringLiteral("Kwota za bilety nie może być ujemna."));
    b->eKwotaBiletow()->clear();
    Dalej();
    EXPECT_EQ(Warnings.value(1), QStringLiteral("Proszę wpisać kwotę za bilety!"));
    EXPECT_EQ(guide->CurrentFrame(), b);
}

// The tickets' amount as typed: the edit keeps digits and the decimal comma (a dot becomes it), so a
// blank between thousands goes and "2+3" is 23: sums are made in the sumator.
TEST_F(GuidesTest, TypedTicketAmountKeepsDigitsAndTheDecimalComma) {
    TObliczenieKosztowPracySP_Bilety* b = Bilety();
    ASSERT_TRUE(b);
    QTest::mouseClick(b->c_MaBilety(), Qt::LeftButton);
    ASSERT_TRUE(b->c_MaBilety()->IsChecked());
    const struct {
        const char* Typed;
        const char* Shown;
        double Value;
    } cases[] = {{"1 234,50", "1234,50", 1234.5}, {"2+3", "23", 23}, {"12.5", "12,5", 12.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        b->eKwotaBiletow()->setFocus();
        b->eKwotaBiletow()->clear();
        QTest::keyClicks(b->eKwotaBiletow(), QString::fromUtf8(c.Typed));
        EXPECT_EQ(b->eKwotaBiletow()->text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(b->KwotaBiletow(), Currency::FromDouble(c.Value));
    }
    // Two separators are no amount.
    QTest::keyClicks(b->eKwotaBiletow(), QStringLiteral(",1"));
    // An unreadable amount reads as zero, so only ValidateOK and its warning tell it from a real
    // zero.
    EXPECT_EQ(b->KwotaBiletow(), Currency());
    EXPECT_FALSE(b->ValidateOK());
    EXPECT_EQ(Warnings.value(0), QStringLiteral("Nie mogę rozpoznać kwoty za bilety!"));
}

TEST_F(GuidesTest, BackThenForwardMakesANewPageAndAFastSecondClickMovesOnce) {
    guide->SetZrodlo(zrodlo_Zagranica);
    EXPECT_TRUE(guide->l_TITLE2()->isVisible());
    // Plain clicks instead of Dalej, which would wait for the slide to finish and so never click
    // during it.
    QTest::mouseClick(guide->bNext(), Qt::LeftButton);
    QTest::mouseClick(guide->bNext(), Qt::LeftButton); // during the slide
    (void)QTest::qWaitFor([&] { return !guide->Animating(); });
    auto* e = dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(guide->CurrentFrame());
    ASSERT_TRUE(e);
    // The first page and one new one; a third would mean that the second click also moved.
    EXPECT_EQ(guide->FrameQueue().size(), 2u);
    QTest::mouseClick(guide->bPrev(), Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return !guide->Animating(); });
    EXPECT_EQ(guide->CurrentFrame(), guide->FrameQueue().front());
    EXPECT_EQ(guide->FrameQueue().size(), 2u); // the later page stays until a new step forward
    Dalej();
    // Still two: the new page takes the place of the later one. The pointer e belongs to the
    // replaced page and is not used from here on.
    EXPECT_EQ(guide->FrameQueue().size(), 2u);
    EXPECT_NE(guide->CurrentFrame(), nullptr);
    EXPECT_EQ(guide->FindFrameByClass(&TObliczenieKosztowPracySP_IleNaEtacie::ClassRec),
              guide->CurrentFrame());
    // A larger page makes the window taller.
    EXPECT_GE(guide->Image1()->height(), guide->CurrentFrame()->minimumHeight());
}

} // namespace test_guides
