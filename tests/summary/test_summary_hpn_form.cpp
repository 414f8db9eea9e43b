// The HPN calculator: which panels show for which returns, the amounts computed with the request box on,
// and the settlement left exactly as it was.
#include "summary_fixture.h"

#include "summary/summary_controls.h"
#include "summary/summary_hpn_form.h"
#include "summary/summary_page.h"

#include "ui/controls/browser_windows.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form_windows.h"

#include <QLabel>

using uMainForm::TMainForm;

namespace test_summary_hpn_form {

const QString kTak = QStringLiteral("PIT36PIT37_CzyProgrObliczHPN.Tak.Logiczny");
const QString kNie = QStringLiteral("PIT36PIT37_CzyProgrObliczHPN.Nie.Logiczny");
const QString kKwota = QStringLiteral("PIT36PIT37_WynikHPNKwota.Kwota");

struct HPNFormTest : SummaryTest {
    // A return of the person with its revenue from employment (in the relief's band the calculator answers
    // with an amount).
    static TPITFormul* AddReturn(TMainForm* W, TRyco_2022 Kind, TKogoDanePIT Kogo, int Revenue) {
        TPITFormul* f = AddForm(W, Kind, Kogo);
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        IDataTransferItem* revenue =
            FindItem(f, QStringLiteral("PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"));
        EXPECT_TRUE(revenue);
        if (revenue) revenue->SetAsCurr(Currency::FromInt(Revenue));
        f->Rozliczenie()->Calculate();
        return f;
    }
    // The page window of the window's help texts (by its class: the windows have no meta-objects of their
    // own).
    static TFormulTooltipWebBrowserForm* Page(QWidget* Owner) {
        for (QWidget* c : Owner->findChildren<QWidget*>())
            if (auto* p = dynamic_cast<TFormulTooltipWebBrowserForm*>(c)) return p;
        return nullptr;
    }
    static bool Bool(TPITFormul* F, const QString& End) {
        IDataTransferItem* i = FindItem(F, End);
        return i && i->GetAsBool();
    }
};

// One return whose request was Nie: the amount computed with Tak, Nie again at once, and after the dialog the
// settlement's XML as before, not modified, the results gone again.
TEST_F(HPNFormTest, ShowsTheAmountComputedWithTheRequestAndLeavesTheSettlementAsItWas) {
    TMainForm* w = NewWindow();
    TRozliczenie* r = OpenNew(w, rrPodatnika);
    TPITFormul* pit37 = AddReturn(w, PIT37, kogo_podatnika, 80000);
    ASSERT_TRUE(pit37);
    FindItem(pit37, kNie)->SetAsBool(true);
    r->Calculate();
    r->ResetModified();
    const QString before = r->GetXML();
    ASSERT_TRUE(FindItem(pit37, kKwota)->GetIsEmpty());
    {
        TKalkulatorHPNForm form(w);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Rozliczenie indywidualne"));
        const TKalkulatorRecord& p = form.Pola(kogo_podatnika);
        ASSERT_TRUE(p.Result);
        EXPECT_FALSE(form.Pola(kogo_malzonka).Result);
        EXPECT_FALSE(p.Edit->text().isEmpty());
        EXPECT_FALSE(p.Memo->toPlainText().isEmpty());
        EXPECT_TRUE(p.Edit->isReadOnly() && p.Memo->isReadOnly());
        EXPECT_TRUE(Bool(pit37, kNie));
        EXPECT_FALSE(Bool(pit37, kTak));
        EXPECT_TRUE(form.Rectangle2()->isHidden());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Grab(&form, QStringLiteral("hpn_form"));
    }
    EXPECT_EQ(r->GetXML(), before);
    EXPECT_FALSE(r->Modified());
    EXPECT_TRUE(FindItem(pit37, kKwota)->GetIsEmpty());
}

// Which panels show: spouses jointly have one return, the taxpayer's, so one panel wide and titled
// "Kalkulator HPN"; without a scale return both panels stay, empty, at the designed width.
TEST_F(HPNFormTest, TheJointReturnShowsOnePanelAndASettlementWithoutAScaleReturnBothEmpty) {
    TMainForm* w = NewWindow();
    OpenNew(w, rrMalzonkowRazem);
    ASSERT_TRUE(AddReturn(w, PIT37, kogo_podatnika, 80000));
    int onePanel = 0;
    {
        TKalkulatorHPNForm form(w);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Rozliczenie małżonków razem"));
        EXPECT_EQ(form.Label1()->text(), QStringLiteral("Kalkulator HPN"));
        EXPECT_TRUE(form.Pola(kogo_podatnika).Result);
        EXPECT_FALSE(form.Pola(kogo_malzonka).Result);
        EXPECT_FALSE(form.Rectangle1()->isHidden());
        EXPECT_TRUE(form.Rectangle2()->isHidden());
        EXPECT_EQ(form.width(), form.Rectangle1()->width());
        onePanel = form.width();
    }
    OpenNew(w, rrPodatnika);
    ASSERT_TRUE(AddForm(w, PIT28));
    TKalkulatorHPNForm form(w);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Rozliczenie indywidualne"));
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("Kalkulator HPN podatnika"));
    for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka}) {
        EXPECT_FALSE(form.Pola(k).Result);
        EXPECT_TRUE(form.Pola(k).Edit->text().isEmpty());
    }
    EXPECT_FALSE(form.Rectangle1()->isHidden());
    EXPECT_FALSE(form.Rectangle2()->isHidden());
    EXPECT_EQ(form.width(), 2 * onePanel);
}

// "więcej >" beside the calculator's and the result's captions opens its text in "Dodatkowe informacje", the
// act's article as the link to its page.
TEST_F(HPNFormTest, TheMoreLinksOpenTheirTextsWithTheArticleLinked) {
    TMainForm* w = NewWindow();
    OpenNew(w, rrPodatnika);
    ASSERT_TRUE(AddReturn(w, PIT37, kogo_podatnika, 80000));
    TKalkulatorHPNForm form(w);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::pair<int, const char*> cases[] = {
        {9, "KALKULATOR HPN i KALKULATOR KWOTY ZWROTU"},
        {7, "Wynik opisowy dotyczący kwoty zwrotu, o której mowa w"}};
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        uComponents::TLabel* link = form.LinkLabel(number);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->Text(), QStringLiteral("więcej >"));
        ClickByPlace(link);
        TFormulTooltipWebBrowserForm* page = nullptr;
        ASSERT_SOON((page = Page(w)) && page->isVisible());
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Dodatkowe informacje"));
        ASSERT_TRUE(page->WebBrowser());
        EXPECT_TRUE(page->WebBrowser()->toPlainText().contains(QString::fromUtf8(text)));
        const QString html = page->WebBrowser()->toHtml();
        EXPECT_TRUE(html.contains(QStringLiteral("{5703A796-00A7-4093-B4AF-E7A0A12E4D34}")));
        EXPECT_TRUE(page->WebBrowser()->toPlainText().contains(QStringLiteral("art. 26 ustawy")));
        EXPECT_FALSE(page->WebBrowser()->toPlainText().contains(QStringLiteral("{5703A796")));
        delete page;
    }
}

// The summary page's "Kalkulator HPN" opens the dialog over the window; "Zamknij" closes it.
TEST_F(HPNFormTest, TheSummaryPagesButtonOpensTheDialog) {
    TMainForm* w = NewWindow();
    OpenNew(w, rrPodatnika);
    ASSERT_TRUE(AddReturn(w, PIT37, kogo_podatnika, 80000));
    ShowPodsumowanie(w);
    auto* page = dynamic_cast<TPodsumowanieFrame_2022*>(w->PodsumowanieFrame());
    ASSERT_TRUE(page && page->KalkulatorHPNButton());
    QString title, amount;
    auto* poll = new QTimer(w);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* form = dynamic_cast<TKalkulatorHPNForm*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible()) return;
        poll->stop();
        title = form->windowTitle();
        amount = form->Pola(kogo_podatnika).Edit->text();
        Grab(form, QStringLiteral("hpn_form_from_page"));
        ClickByPlace(form->CloseButton());
    });
    poll->start();
    ClickByPlace(page->KalkulatorHPNButton());
    ASSERT_SOON(!title.isEmpty() && !QApplication::activeModalWidget());
    delete poll;
    EXPECT_EQ(title, QStringLiteral("Rozliczenie indywidualne"));
    EXPECT_FALSE(amount.isEmpty());
}

} // namespace test_summary_hpn_form
