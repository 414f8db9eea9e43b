// The split of amounts between the returns: the boxes the year's dialog lists for the messages panel, the
// ways in (a message, the forms tree, the main window), live posting, the cancel paths that put the opening
// values back through the boxes, the Tab order and the links.
#include "../test_kit.h"
#include "summary_fixture.h"

#include "summary/podzial_kwot_form_2022.h"
#include "summary/summary_controls.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "settlement/value_text.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"

#include <QLabel>

#include <tuple>

using uMainForm::TMainForm;
using uPodsumowanieBaseFrame_2022::TCheckBox;
using uPodsumowanieBaseFrame_2022::TEdit;

namespace test_podzial_kwot_form {

const QString kShare28 = QStringLiteral("KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28");

struct PodzialKwotFormTest : SummaryTest {
    void TearDown() override {
        TPodzialKwotForm_2022::OnBeforeShow() = nullptr;
        // A question that never came must not answer a later test's window.
        for (const QPointer<QTimer>& p : polls)
            delete p.data();
        SummaryTest::TearDown();
    }
    // Spouses jointly: the joint PIT-37 and a PIT-11 of the taxpayer; the spouse's PIT-40A/11A and a PIT-28
    // with its PIT/O (where the spouse's refunds can be deducted).
    TRozliczenie* OpenJoint() {
        if (!W) W = NewWindow();
        // The tabs of an earlier settlement go first, as when the window opens another one.
        W->ClearFormulTab();
        W->FormulTreeClear();
        TRozliczenie* r = OpenNew(W, rrMalzonkowRazem);
        EXPECT_TRUE(AddForm(W, PIT37, kogo_podatnika));
        EXPECT_TRUE(AddForm(W, PIT11_29, kogo_podatnika));
        EXPECT_TRUE(AddForm(W, PIT40A11A_21, kogo_malzonka));
        TPITFormul* pit28 = AddForm(W, PIT28, kogo_malzonka);
        EXPECT_TRUE(pit28 && AddAnnex(pit28, PITO));
        W->FormulTreeUpdate();
        return r;
    }
    TIntfPtr<IPodatnik> Osoba(TKogoDanePIT Kogo) const { return Podatnik(W, Kogo); }
    // What the spouse's PIT/O of the PIT-28 deducts as refunded benefits: the calculation's use of the share.
    TPITFormul* PIT28PITO() const {
        for (TPITFormul* f : W->RozliczenieCore()->Rozliczenie()->AllPITFormulList())
            if (f->Kogo() == kogo_malzonka && FindItem(f, QStringLiteral("PITO_pp1ZwrotSwiadczen.Kwota")))
                return f;
        return nullptr;
    }
    QString Total(TRozliczenie*) const {
        TPITFormul* pito = PIT28PITO();
        IDataTransferItem* i =
            pito ? FindItem(pito, QStringLiteral("PITO_pp1ZwrotSwiadczen.Kwota")) : nullptr;
        return i ? GetItemValueText(i) : QStringLiteral("(none)");
    }
    // Runs Action once this very dialog is the active modal window (the one of an earlier step may still be
    // closing), and cancels it after 20 s so that a failed step cannot leave the test waiting.
    static void WhenUp(TPodzialKwotForm_2022* Dialog, std::function<void(TPodzialKwotForm_2022*)> Action) {
        QPointer<TPodzialKwotForm_2022> d(Dialog);
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, d, Action, tries] {
            if (!d) {
                poll->stop();
                poll->deleteLater();
                return;
            }
            if (d->isVisible() && QApplication::activeModalWidget() == d &&
                (d->isActiveWindow() || ++*tries > 300)) {
                poll->stop();
                poll->deleteLater();
                Action(d);
            }
        });
        poll->start();
        QTimer::singleShot(20000, Dialog, [d] {
            if (d) d->CancelButtonClick();
        });
    }
    // The next dialog shown runs Action once it is up.
    static void OnNextDialog(std::function<void(TPodzialKwotForm_2022*)> Action) {
        TPodzialKwotForm_2022::OnBeforeShow() = [Action](TPodzialKwotForm_2022* d) { WhenUp(d, Action); };
    }
    // Answers the next question box with the button of that caption (the dialog under it is left alone).
    void AnswerBox(const QString& Button) {
        auto* poll = new QTimer;
        polls.emplace_back(poll);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [this, poll, Button] {
            auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            boxTexts << box->LabelText()->text();
            for (QPushButton* b : box->Buttons())
                if (b->text() == Button) {
                    b->click();
                    return;
                }
        });
        poll->start();
    }
    // The dialog's control (edit, switch or button) that has the focus, by name; empty when none has it.
    static QString FocusedControl(TPodzialKwotForm_2022* D) {
        QWidget* f = QApplication::focusWidget();
        const bool control =
            f && D->isAncestorOf(f) &&
            (uPodsumowanieBaseFrame_2022::AsPodsumowanieControl(f) || dynamic_cast<TFlatButton*>(f));
        return control ? f->objectName() : QString();
    }
    // Types the text into the edit and leaves it with Tab (the edit posts on the focus loss).
    static void Type(TEdit* E, const QString& Text) {
        FocusWidget(E);
        E->selectAll();
        QTest::keyClicks(E, Text);
        QTest::keyClick(E, Qt::Key_Tab);
    }
    TMainForm* W = nullptr;
    std::vector<QPointer<QTimer>> polls;
};

// The boxes listed for the messages panel: per person with a payer form, codes 1-12 (the spouse 17-28), each
// the person's own box.
TEST_F(PodzialKwotFormTest, ThePersonsWithPayerFormsGiveTheirBoxesWithTheirCodes) {
    W = NewWindow();
    OpenNew(W, rrMalzonkowRazem);
    AddForm(W, PIT37, kogo_podatnika);
    const auto codes = [&] {
        std::vector<int> c;
        for (const TPodzialKwotItem& i : TPodzialKwotForm_2022::GetPodzialKwotItems(W))
            c.push_back(i.OthersErrors);
        return c;
    };
    EXPECT_TRUE(codes().empty());
    std::vector<int> podatnik(12), malzonek(12);
    for (int i = 0; i < 12; ++i)
        podatnik[size_t(i)] = i + 1, malzonek[size_t(i)] = i + 17;
    // Any of the four payer forms counts.
    for (TRyco_2022 kind : {PIT11_29, PITR_21, PIT40A11A_21, PIT8C_11}) {
        OpenNew(W, rrMalzonkowRazem);
        AddForm(W, kind, kogo_malzonka);
        EXPECT_EQ(codes(), malzonek) << int(kind);
    }
    AddForm(W, PIT11_29, kogo_podatnika);
    std::vector<int> both = podatnik;
    both.insert(both.end(), malzonek.begin(), malzonek.end());
    EXPECT_EQ(codes(), both);
    const TPodzialKwotItemArray items = TPodzialKwotForm_2022::GetPodzialKwotItems(W);
    EXPECT_EQ(items[11].DataTransferItem.Get(),
              static_cast<IDataTransferItem*>(
                  Osoba(kogo_podatnika)->GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28().Get()));
    EXPECT_EQ(items[12 + 8].DataTransferItem.Get(),
              static_cast<IDataTransferItem*>(
                  Osoba(kogo_malzonka)->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get()));
}

// A finding on the spouse's PIT-28 share of the refunds (code 25) reaches the messages panel; its click opens
// the spouse's dialog with that box focused, and Escape without a change closes it without a question.
TEST_F(PodzialKwotFormTest, TheSpousesPIT28ShareMessageOpensTheSpousesDialogOnThatBox) {
    TRozliczenie* r = OpenJoint();
    TIntfPtr<IPodatnik> m = Osoba(kogo_malzonka);
    m->GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto()->SetAsBool(false);
    r->Calculate();
    ASSERT_TRUE(SetItemValueFromText(m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get(),
                                     QStringLiteral("100")));
    W->RozliczenieCore()->SetCheckAllErrors(true);
    r->CustomDataTransferSet()->SetCheckAllErrors(true);
    r->Calculate();
    W->RozliczenieCore()->UpdateControls();
    W->RozliczenieCore()->RefreshMessagePanel();
    uFormulComponents::TMessagesPanel* panel = W->MessagesPanel();
    int index = -1;
    for (int i = 0; i < panel->MessageCount(); ++i)
        if (panel->GetMessage(i)->Code == 25) index = i;
    ASSERT_GE(index, 0);

    QString title, heading, focused;
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        title = d->windowTitle();
        heading = d->KogoLabel(0)->text();
        focused = FocusedControl(d);
        Grab(d, QStringLiteral("podzial_kwot_form"));
        AnswerBox(QStringLiteral("Nie"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    W->MessageClick(nullptr, panel->GetMessage(index));
    ASSERT_SOON(!title.isEmpty() && !QApplication::activeModalWidget());
    EXPECT_EQ(title, QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika dla małżonka"));
    EXPECT_EQ(heading, QStringLiteral("Dane małżonka z PIT-ów od płatnika do odliczenia w zeznaniu rocznym"));
    EXPECT_EQ(focused, kShare28);
    QTest::qWait(50);
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
    EXPECT_EQ(GetItemValueText(m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get()),
              QStringLiteral("100"));
}

// The ways out of the dialog after the share was typed (or not): what is asked, what the call answers, and
// whether the settlement keeps the share or is exactly as before (the share and everything computed from it).
TEST_F(PodzialKwotFormTest, CancellingPutsTheOpeningShareBackAndTheSettlementAsItWasAcceptingKeepsIt) {
    enum class TWay { Escape, CancelButton, AcceptButton };
    struct TCase {
        const char* Name;
        bool Type;
        TWay Way;
        const char* Answer; // to the question; none: no question expected
        bool Kept;
    };
    const TCase cases[] = {
        {"Escape, Nie", true, TWay::Escape, "Nie", false},
        {"Anuluj", true, TWay::CancelButton, nullptr, false},
        {"Escape, nothing changed", false, TWay::Escape, nullptr, false},
        {"Escape, Tak", true, TWay::Escape, "Tak", true},
        {"Escape, Anuluj keeps the dialog, then Akceptuj", true, TWay::Escape, "Anuluj", true},
        {"Akceptuj", true, TWay::AcceptButton, nullptr, true},
    };
    const QString question = QStringLiteral("Czy zapisać wprowadzone zmiany?");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRozliczenie* r = OpenJoint();
        TIntfPtr<IPodatnik> m = Osoba(kogo_malzonka);
        IDataTransferItem* share = m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get();
        m->GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto()->SetAsBool(false);
        ASSERT_TRUE(SetItemValueFromText(share, QStringLiteral("100")));
        r->Calculate();
        const QString before = r->GetXML();
        const QString totalBefore = Total(r);
        boxTexts.clear();
        QString live, liveTotal;
        bool stayed = false;
        OnNextDialog([&](TPodzialKwotForm_2022* d) {
            if (c.Type) {
                Type(d->Edit(kShare28), QStringLiteral("250"));
                live = GetItemValueText(share);
                liveTotal = Total(r);
            }
            if (c.Answer) AnswerBox(QLatin1String(c.Answer));
            switch (c.Way) {
            case TWay::Escape:
                KeyToFocus(d, Qt::Key_Escape);
                break;
            case TWay::CancelButton:
                ClickByPlace(d->CancelButton());
                break;
            case TWay::AcceptButton:
                ClickByPlace(d->AcceptButton());
                break;
            }
            if (d && d->isVisible()) {
                stayed = true;
                ClickByPlace(d->AcceptButton());
            }
        });
        const int result = W->ShowPodzialKwotForm(1, 25);
        EXPECT_EQ(boxTexts, c.Answer ? QStringList{question} : QStringList{});
        EXPECT_EQ(stayed, c.Answer && QLatin1String(c.Answer) == QLatin1String("Anuluj"));
        EXPECT_EQ(result, int(c.Kept ? fsfrPost : fsfrCancel));
        if (c.Type) {
            // Every post recalculates: the settlement followed the dialog while it was open.
            EXPECT_EQ(live, QStringLiteral("250"));
            EXPECT_EQ(totalBefore, QStringLiteral("100"));
            EXPECT_EQ(liveTotal, QStringLiteral("250"));
        }
        if (c.Kept) {
            EXPECT_EQ(GetItemValueText(share), QStringLiteral("250"));
            EXPECT_EQ(Total(r), liveTotal);
        } else {
            EXPECT_EQ(GetItemValueText(share), QStringLiteral("100"));
            EXPECT_EQ(Total(r), totalBefore);
            EXPECT_EQ(r->GetXML(), before);
        }
    }
}

// Tab walks the dialog's edits, switches and buttons from top to bottom, passing over the boxes the
// calculation fills, and wraps round both ways.
TEST_F(PodzialKwotFormTest, TabStepsByPlaceOverTheComputedBoxesAndWrapsRound) {
    TRozliczenie* r = OpenJoint();
    // The deductions' shares typed by hand: their edits take part, the totals above them stay computed.
    Osoba(kogo_malzonka)->GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto()->SetAsBool(false);
    r->Calculate();
    std::vector<QString> expected, visited;
    QString start, back;
    int computed = 0;
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        std::vector<QWidget*> controls;
        for (QWidget* w : d->findChildren<QWidget*>())
            if (uPodsumowanieBaseFrame_2022::AsPodsumowanieControl(w) || dynamic_cast<TFlatButton*>(w))
                controls.push_back(w);
        // The scrolled content from its top, then the buttons' panel under it.
        const auto place = [d](QWidget* w) {
            const bool content = d->Content()->isAncestorOf(w);
            const QPoint p = w->mapTo(content ? d->Content() : static_cast<QWidget*>(d), QPoint(0, 0));
            return std::tuple(content ? 0 : 1, p.y(), p.x());
        };
        std::stable_sort(controls.begin(), controls.end(),
                         [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
        for (QWidget* w : controls) {
            auto* c = uPodsumowanieBaseFrame_2022::AsPodsumowanieControl(w);
            if (c && c->DataTransferItem() && c->DataTransferItem()->IsResultField()) ++computed;
            // (the spouse has no PIT-36/PIT-37 here: its shares' edits are off)
            else if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
                expected.push_back(w->objectName());
        }
        start = FocusedControl(d);
        for (size_t i = 0; i <= expected.size(); ++i) {
            KeyToFocus(d, Qt::Key_Tab);
            visited.push_back(FocusedControl(d));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        back = FocusedControl(d);
        d->CancelButtonClick();
    });
    W->ShowPodzialKwotForm(1, 17);
    ASSERT_FALSE(expected.empty());
    // The code's box is focused though the calculation fills it; Tab goes on from it to the next one by
    // place.
    EXPECT_EQ(start, QStringLiteral("LacznaKwSkladekZUS"));
    EXPECT_EQ(expected.front(), QStringLiteral("KwSkladekZUSZdrowotnychDoOdliczObliczAuto"));
    EXPECT_EQ(expected.back(), QStringLiteral("CancelButton"));
    EXPECT_GT(computed, 0);
    std::vector<QString> round = expected;
    round.push_back(expected.front());
    EXPECT_EQ(visited, round);
    EXPECT_EQ(back, expected.back());
}

// The codes of boxes without a control this year (13-16, 29-32) and the forms tree's button (no code) open
// the dialog with no control focused; a Tab from there goes to the first one. Codes with a control focus it.
TEST_F(PodzialKwotFormTest, CodesWithoutAControlAndTheTreesButtonFocusNothingTheOthersTheirControl) {
    OpenJoint();
    const std::pair<int, const char*> cases[] = {
        {1, "LacznaKwSkladekZUS"},
        {3, "KwSkladekZUSZdrowotnychDoOdliczObliczAuto"},
        {12, "KwSkladekZUSPITWejscZTegoOdliczNaPIT28"},
        {13, ""},
        {16, ""},
        {19, "KwSkladekZUSZdrowotnychDoOdliczObliczAuto"},
        {29, ""},
        {32, ""},
    };
    for (const auto& [code, name] : cases) {
        SCOPED_TRACE(code);
        QString focused = QStringLiteral("?"), afterTab, title;
        OnNextDialog([&](TPodzialKwotForm_2022* d) {
            title = d->windowTitle();
            focused = FocusedControl(d);
            KeyToFocus(d, Qt::Key_Tab);
            afterTab = FocusedControl(d);
            d->CancelButtonClick();
        });
        W->ShowPodzialKwotForm(code > 16 ? 1 : 0, code);
        EXPECT_EQ(focused, QString::fromLatin1(name));
        EXPECT_EQ(title.endsWith(code > 16 ? QStringLiteral("małżonka") : QStringLiteral("podatnika")), true);
        // The two global amounts above it are computed while their switch is on: Tab passes over them.
        if (!*name) {
            EXPECT_EQ(afterTab, QStringLiteral("KwSkladekZUSZdrowotnychDoOdliczObliczAuto"));
        }
    }

    // The "Podział kwot" button sits on the person's first PIT-11 only; its click opens that person's dialog.
    AddForm(W, PIT11_29, kogo_podatnika);
    W->FormulTreeUpdate();
    std::vector<TFormulTreeViewItem*> pit11;
    for (TFormulTreeViewItem* i : W->FormulTree()->TreeViewItems())
        if (dynamic_cast<uRozliczenie::TPIT11*>(i->PITFormul()) && i->PITFormul()->Kogo() == kogo_podatnika)
            pit11.push_back(i);
    ASSERT_EQ(pit11.size(), 2u);
    for (TFormulTreeViewItem* i : pit11)
        i->UpdateInputFormulsButton();
    ClickByPlace(pit11[0]);
    ASSERT_SOON(!pit11[0]->InputFormulsButton()->isHidden());
    EXPECT_TRUE(pit11[1]->InputFormulsButton()->isHidden());
    QString title, focused = QStringLiteral("?");
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        title = d->windowTitle();
        focused = FocusedControl(d);
        d->CancelButtonClick();
    });
    ClickByPlace(pit11[0]->InputFormulsButton()->Button());
    ASSERT_SOON(!title.isEmpty() && !QApplication::activeModalWidget());
    EXPECT_EQ(title, QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika dla podatnika"));
    EXPECT_EQ(focused, QString());
}

// "więcej >" and the warning open their texts in the program's page window titled with the program's name,
// the act's article shown as the link to its page.
TEST_F(PodzialKwotFormTest, TheMoreAndTheWarningLinksOpenTheirTextsWithTheArticleLinked) {
    OpenJoint();
    struct TShown {
        QString Link = {}, Title = {}, Text = {}, Html = {};
        bool Closed = false;
    };
    std::vector<TShown> shown;
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        for (uComponents::TLabel* link : {d->WiecejLink(), d->UwagaLink()}) {
            ClickByPlace(link);
            QPointer<TFormulTooltipWebBrowserForm> page;
            const auto find = [d]() -> TFormulTooltipWebBrowserForm* {
                for (QWidget* c : d->findChildren<QWidget*>())
                    if (auto* p = dynamic_cast<TFormulTooltipWebBrowserForm*>(c)) return p;
                return nullptr;
            };
            for (int i = 0; i < 200 && !(page = find()); ++i)
                QTest::qWait(10);
            TShown s{link->Text()};
            if (page && page->WebBrowser()) {
                s.Title = page->windowTitle();
                s.Text = page->WebBrowser()->toPlainText();
                s.Html = page->WebBrowser()->toHtml();
                // Over the modal dialog the page still takes the keys: Escape closes it.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
                QTest::keyClick(page->windowHandle(), Qt::Key_Escape);
                for (int i = 0; i < 100 && page; ++i)
                    QTest::qWait(10);
                s.Closed = !page;
            }
            delete page.data();
            shown.push_back(s);
        }
        d->CancelButtonClick();
    });
    W->ShowPodzialKwotForm(0, 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Link, QStringLiteral("więcej >"));
    EXPECT_TRUE(shown[0].Text.startsWith(
        QStringLiteral("Globalna kwota składek na ubezpieczenia społeczne jest obliczana")))
        << qPrintable(shown[0].Text);
    EXPECT_TRUE(shown[1].Link.startsWith(QStringLiteral("UWAGA: przypadki")));
    EXPECT_TRUE(
        shown[1].Text.startsWith(QStringLiteral("W sytuacji, gdy os. fizyczna korzysta ze zwolnienia")))
        << qPrintable(shown[1].Text);
    for (const TShown& s : shown) {
        EXPECT_TRUE(s.Closed);
        EXPECT_EQ(s.Title, Core->SettingsModule()->ApplicationName());
        EXPECT_TRUE(s.Text.contains(QStringLiteral("art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy")));
        EXPECT_FALSE(s.Text.contains(QStringLiteral("{C50BBED5")));
        EXPECT_TRUE(s.Html.contains(QStringLiteral("{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}")));
    }
}

// Each text of the dialog is as high as its lines at the width it got: no row leaves a gap under its text.
TEST_F(PodzialKwotFormTest, TheDialogsTextsAreAsHighAsTheirLines) {
    OpenJoint();
    QStringList tooHigh;
    int texts = 0;
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        for (QWidget* w : d->Content()->findChildren<QWidget*>()) {
            auto* l = dynamic_cast<uComponents::TLabel*>(w);
            if (!l || !l->isVisible() || !l->WordWrap()) continue;
            ++texts;
            const int lines = QFontMetrics(l->font())
                                  .boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->Text())
                                  .height();
            if (l->height() > lines + QFontMetrics(l->font()).height() / 2)
                tooHigh << QStringLiteral("%1: %2 > %3").arg(l->Text().left(30)).arg(l->height()).arg(lines);
        }
        Grab(d, QStringLiteral("podzial_kwot_form_layout"));
        d->CancelButtonClick();
    });
    W->ShowPodzialKwotForm(1, 0);
    EXPECT_GE(texts, 4);
    EXPECT_TRUE(tooHigh.isEmpty()) << qPrintable(tooHigh.join(u'\n'));
}

// The assistant's side: a window showing the assistant binds the dialog to the assistant's form set, names
// the person in the caption, and has the assistant updated before, on every post and at the end, with the
// assistant's or the settlement's controls refreshed as its page needs.
struct TFakeAsystent : IPodsumowanieAsystent {
    IDataTransferSet* Set = nullptr;
    bool FormulVisible = false;
    QStringList Log;
    IDataTransferSet* Zestaw() override { return Set; }
    void Update() override { Log << QStringLiteral("Update"); }
    bool IsFormulVisible() override { return FormulVisible; }
    void UpdateControls() override { Log << QStringLiteral("UpdateControls"); }
    QString ImieNazwisko(TKogoDanePIT Kogo, int) override {
        return Kogo == kogo_malzonka ? QStringLiteral(" (Anna Nowak)") : QStringLiteral(" (Jan Nowak)");
    }
};

struct TMainFormWithAsystent : TMainForm {
    bool GetAsystentVisible() const override { return true; }
};

TEST_F(PodzialKwotFormTest, InTheAssistantTheDialogWorksOnTheAssistantsSetAndKeepsTheAssistantUpToDate) {
    if (!Core) StartCore();
    W = new TMainFormWithAsystent;
    W->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W));
    TRozliczenie* r = OpenJoint();
    TFakeAsystent fake;
    fake.Set = r->CustomDataTransferSet();
    struct TProviderBack {
        std::function<IPodsumowanieAsystent*(TMainFormBase*)> Saved = PodsumowanieAsystentProvider();
        ~TProviderBack() { PodsumowanieAsystentProvider() = Saved; }
    } back;
    PodsumowanieAsystentProvider() = [&fake](TMainFormBase*) -> IPodsumowanieAsystent* { return &fake; };
    TIntfPtr<IPodatnik> m = Osoba(kogo_malzonka);
    IDataTransferItem* share = m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28().Get();
    m->GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto()->SetAsBool(false);
    ASSERT_TRUE(SetItemValueFromText(share, QStringLiteral("100")));
    r->Calculate();

    // Accepted on a page of topics: the assistant refreshes its own controls.
    QString title;
    QStringList atOpen, afterPost;
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        title = d->windowTitle();
        atOpen = fake.Log;
        Type(d->Edit(kShare28), QStringLiteral("250"));
        afterPost = fake.Log.mid(atOpen.size());
        ClickByPlace(d->AcceptButton());
    });
    EXPECT_EQ(W->ShowPodzialKwotForm(1, 25), int(fsfrPost));
    EXPECT_EQ(title, QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika dla małżonka (Anna Nowak)"));
    EXPECT_EQ(atOpen, QStringList{QStringLiteral("Update")});
    EXPECT_EQ(afterPost, (QStringList{QStringLiteral("Update"), QStringLiteral("UpdateControls")}));
    EXPECT_EQ(
        fake.Log.mid(atOpen.size() + afterPost.size()),
        (QStringList{QStringLiteral("Update"), QStringLiteral("Update"), QStringLiteral("UpdateControls")}));
    EXPECT_EQ(GetItemValueText(share), QStringLiteral("250"));

    // Cancelled on the assistant's form view: the share goes back and the settlement's controls are
    // refreshed.
    fake.FormulVisible = true;
    fake.Log.clear();
    OnNextDialog([&](TPodzialKwotForm_2022* d) {
        Type(d->Edit(kShare28), QStringLiteral("300"));
        ClickByPlace(d->CancelButton());
    });
    EXPECT_EQ(W->ShowPodzialKwotForm(1, 25), int(fsfrCancel));
    EXPECT_EQ(GetItemValueText(share), QStringLiteral("250"));
    EXPECT_FALSE(fake.Log.contains(QStringLiteral("UpdateControls"))) << qPrintable(fake.Log.join(u' '));
    EXPECT_EQ(fake.Log.back(), QStringLiteral("Update"));
}

} // namespace test_podzial_kwot_form
