// The comparison block in a real main window: rows filling from the workers while the window stays
// usable, the cache tied to the settlement's state, stopping on a post, the best kind and ticking a row.

#include "../ui/main/main_form_fixture.h"
#include "summary_comparison_fixture.h"
#include "summary_fixture.h"

#include "summary/summary_comparison.h"
#include "summary/summary_controls.h"
#include "summary/summary_page.h"
#include "summary/summary_report_form.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"

#include "ui/controls/message_box.h"

#include <QCheckBox>
#include <QClipboard>

using uMainForm::TMainForm;

namespace {

struct Comparison : MainFormTest {
    TMainForm* W = nullptr;
    TPodsumowanieFrame* Page = nullptr;
    QPointer<TPodsumowanieRowContainer> Block;

    static void SetUpTestSuite() {
        MainFormTest::SetUpTestSuite();
        summary_comparison_fixture::RegisterYear();
    }
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
        W = NewWindow();
    }
    void TearDown() override {
        delete Block.data();
        MainFormTest::TearDown();
    }
    // The joint settlement shown in the window's summary, with the block on a page of its own.
    void Open(bool Expanded = false, TDataTransfer_RodzajRozliczenia Kind = rrMalzonkowRazem) {
        auto r = summary_comparison_fixture::JointSettlement(W->RozliczenieCore());
        if (Kind != rrMalzonkowRazem) r->ConvertRodzajRozliczenia(Kind);
        OpenWith(std::move(r), Expanded);
    }
    void OpenWith(std::unique_ptr<TRozliczenie_2022> R, bool Expanded) {
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(std::move(R));
        ASSERT_TRUE(W->SetRozliczenieVisible(true));
        W->SetPodsumowanieVisible(true);
        Page = new TPodsumowanieFrame(W->PodsumowaniePage());
        Page->setGeometry(0, 0, 1000, 400);
        Page->show();
        Block = new TPodsumowanieRowContainer(Page, W);
        Block->setGeometry(10, 0, 980, 45);
        Block->show();
        if (Expanded)
            Block->SetIsRowsExpanded(true);
        else
            Block->Update();
    }
    TRozliczenie* R() const { return W->RozliczenieCore()->Rozliczenie(); }
    bool Loading() const {
        for (TPodsumowanieRow* r : Block->PodsumowanieRowList())
            if (r->IsLoading()) return true;
        return false;
    }
    bool Done() const { return !Block->PodsumowanieConverterThread() && !Loading(); }
    void Click(QWidget* Widget) { QTest::mouseClick(Widget, Qt::LeftButton, {}, Widget->rect().center()); }
    static QString Shot(QWidget* Widget, const QString& Name) {
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/summary");
        QDir().mkpath(out);
        Widget->grab().save(out + u'/' + Name);
        return out;
    }
};

// The block as the summary page of the year holds it.
struct ComparisonOnThePage : SummaryTest {
    static void SetUpTestSuite() {
        SummaryTest::SetUpTestSuite();
        summary_comparison_fixture::RegisterYear();
    }
    // The joint settlement in a new window's summary; the year's page (none when it was not made).
    TPodsumowanieFrame_2022* OpenJointPage(TMainForm*& W) {
        W = NewWindow();
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(summary_comparison_fixture::JointSettlement(core));
        if (!W->SetRozliczenieVisible(true)) return nullptr;
        ShowPodsumowanie(W);
        return dynamic_cast<TPodsumowanieFrame_2022*>(W->PodsumowanieFrame());
    }
};

bool Done(TPodsumowanieRowContainer* Block) {
    if (Block->PodsumowanieConverterThread()) return false;
    for (TPodsumowanieRow* r : Block->PodsumowanieRowList())
        if (r->IsLoading()) return false;
    return true;
}

} // namespace

TEST_F(ComparisonOnThePage, ThePageHoldsTheBlockAtItsTopAndPassesPostsKindChangesAndMessagesToIt) {
    TMainForm* w = nullptr;
    TPodsumowanieFrame_2022* page = OpenJointPage(w);
    ASSERT_TRUE(page);
    TRozliczenieCore* core = w->RozliczenieCore();
    TPodsumowanieRowContainer* block = page->PodsumowanieRowContainer();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->parentWidget(), page);
    const QRect g = block->geometry();
    EXPECT_EQ(g.top(), 0);
    EXPECT_EQ(g.left(), 10);
    EXPECT_EQ(page->width() - g.right() - 1, 10);
    EXPECT_LE(g.bottom(), page->ScrollBoxPodzialKwot()->geometry().top());
    ASSERT_SOON_WITHIN(Done(block) && block->RowOfKind(rrMalzonkowRazem) &&
                           block->RowOfKind(rrMalzonkowRazem)->HasAmount(),
                       20000);

    // The main window's path of a posted summary box stops the kinds being computed.
    block->SetIsRowsExpanded(true);
    ASSERT_TRUE(block->PodsumowanieConverterThread());
    w->UpdatePodsumowanieTablesKwotyNewDilayFrame();
    EXPECT_FALSE(block->PodsumowanieConverterThread());
    EXPECT_TRUE(block->IsRecalculateLayoutVisible());
    QTest::mouseClick(block->RecalculateButton(), Qt::LeftButton, {},
                      block->RecalculateButton()->rect().center());
    ASSERT_SOON_WITHIN(Done(block), 20000);
    const size_t cached = block->ConvertCacheArray().size();
    ASSERT_EQ(cached, 2u);

    // A kind change: the rows are made again, expanded, from the cache.
    page->UpdateCheckboxes();
    EXPECT_TRUE(block->IsRowsExpanded());
    ASSERT_SOON_WITHIN(Done(block), 20000);
    EXPECT_EQ(block->ConvertCacheArray().size(), cached);
    EXPECT_TRUE(block->RowOfKind(rrMalzonkowRazem)->HasAmount());
    EXPECT_TRUE(block->RowOfKind(rrMalzonkowOsobno)->HasAmount());

    // The identification section's box for no joint property reaches the rows' messages.
    core->Rozliczenie()
        ->CustomDataTransferSet()
        ->GetPodatnik(kogo_malzonka)
        ->GetBrakWspolnMajatkow()
        ->SetAsBool(true);
    page->UpdateRowsMessages();
    TPodsumowanieRow* joint = block->RowOfKind(rrMalzonkowRazem);
    EXPECT_FALSE(joint->isEnabled());
    EXPECT_EQ(joint->Messages().size(), 1);
    // The row grows by its message, and the rows under it and the page's scroll box move down at once.
    EXPECT_LT(joint->geometry().bottom(), block->RowOfKind(rrMalzonkowOsobno)->y());
    EXPECT_LE(block->geometry().bottom(), page->ScrollBoxPodzialKwot()->geometry().top());
    Grab(page, QStringLiteral("comparison-on-the-page"));
}

// Starting a comparison leaves the own window's summary boxes usable: the focused check box keeps the keys.
TEST_F(ComparisonOnThePage, AComparisonStartedLeavesTheFocusedSummaryCheckBoxFocusedAndEnabled) {
    TMainForm* w = nullptr;
    TPodsumowanieFrame_2022* page = OpenJointPage(w);
    ASSERT_TRUE(page);
    TPodsumowanieRowContainer* block = page->PodsumowanieRowContainer();
    ASSERT_TRUE(block);
    ASSERT_SOON_WITHIN(Done(block), 20000);
    uPodsumowanieBaseFrame_2022::TCheckBox* box = nullptr;
    for (auto* c : page->findChildren<uPodsumowanieBaseFrame_2022::TCheckBox*>())
        if (!box && c->isEnabled() && c->isVisibleTo(w) && c->focusPolicy() != Qt::NoFocus) box = c;
    ASSERT_TRUE(box);
    FocusWidget(box);
    ASSERT_EQ(QApplication::focusWidget(), box);
    block->ClearCache();
    block->Update();
    ASSERT_TRUE(block->PodsumowanieConverterThread());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box);
    ASSERT_SOON_WITHIN(Done(block), 20000);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// A change of the kind from the window's menu: the block's row is the new kind's at once (not the old kind's
// computed for the new settlement), and it fills with the new kind's amount.
TEST_F(ComparisonOnThePage, AKindChangedFromTheWindowsMenuTurnsTheRowToTheNewKindAtOnce) {
    TMainForm* w = nullptr;
    TPodsumowanieFrame_2022* page = OpenJointPage(w);
    ASSERT_TRUE(page);
    TRozliczenieCore* core = w->RozliczenieCore();
    QPointer<TPodsumowanieRowContainer> block = page->PodsumowanieRowContainer();
    ASSERT_TRUE(block);
    ASSERT_SOON_WITHIN(Done(block), 20000);
    ASSERT_EQ(block->PodsumowanieRowList().size(), 1u);
    ASSERT_EQ(block->PodsumowanieRowList()[0]->RodzajRozliczenia(), rrMalzonkowRazem);

    w->ZmienRodzajRozliczenia(rrMalzonkowOsobno);
    ASSERT_EQ(core->Rozliczenie()->RodzajRozliczenia(), rrMalzonkowOsobno);
    ASSERT_EQ(page, w->PodsumowanieFrame());
    ASSERT_TRUE(block);
    ASSERT_EQ(block->PodsumowanieRowList().size(), 1u);
    TPodsumowanieRow* row = block->PodsumowanieRowList()[0];
    EXPECT_EQ(row->RodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_TRUE(row->CheckBox()->isChecked());
    ASSERT_SOON_WITHIN(Done(block) && block->PodsumowanieRowList()[0]->HasAmount(), 20000);
}

TEST_F(Comparison, CollapsedTheCurrentKindFillsFromTheWorkerWhileTheWindowStaysUsable) {
    Open();
    const QString before = R()->GetXML();
    const int undo = R()->UndoRedoStates().Count();
    ASSERT_EQ(Block->PodsumowanieRowList().size(), 1u);
    TPodsumowanieRow* row = Block->PodsumowanieRowList()[0];
    EXPECT_EQ(row->RodzajRozliczenia(), rrMalzonkowRazem);
    EXPECT_EQ(row->CheckBox()->text(), QStringLiteral("Rozliczenie małżonków razem"));
    // Update returns at once: the row shows its loading state and the summary boxes are not locked.
    EXPECT_TRUE(row->IsLoading());
    EXPECT_TRUE(row->LoadingLabel()->isVisibleTo(Block));
    EXPECT_EQ(row->LoadingLabel()->Text(), QStringLiteral("Trwa obliczanie kwot"));
    EXPECT_FALSE(W->RozliczenieCore()->PodsumowanieControlsLock());
    EXPECT_FALSE(row->CurrencyLabel()->isVisibleTo(Block));

    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_TRUE(row->HasAmount());
    EXPECT_TRUE(row->CurrencyLabel()->isVisibleTo(Block));
    EXPECT_EQ(row->CurrencyLabel()->Text(), PodsumowanieCurrencyText(row->RaportSuma()));
    EXPECT_TRUE(row->CurrencyLabel()->Text().endsWith(QStringLiteral(" zł")));
    EXPECT_TRUE(row->DetailsButton()->isVisibleTo(Block));
    EXPECT_EQ(Block->ConvertCacheArray().size(), 1u);
    // The current kind is reported on a copy, never converted: the window's settlement is as it was.
    EXPECT_EQ(R()->GetXML(), before);
    EXPECT_EQ(R()->UndoRedoStates().Count(), undo);
    Shot(Page, QStringLiteral("comparison-collapsed.png"));
}

TEST_F(Comparison, ExpandedFourRowsFillAndTheBestKindIsMarked) {
    // Spouses settling separately, where settling jointly gives more.
    Open(true, rrMalzonkowOsobno);
    const auto& rows = Block->PodsumowanieRowList();
    ASSERT_EQ(rows.size(), 4u);
    QStringList captions;
    for (TPodsumowanieRow* r : rows)
        captions << r->CheckBox()->text();
    EXPECT_EQ(captions,
              (QStringList{"Rozliczenie indywidualne", "Rozliczenie osoby samotnie wychowującej dziecko",
                           "Rozliczenie małżonków razem", "Rozliczenie małżonków osobno"}));
    EXPECT_TRUE(Block->ToggleExpanded()->isVisibleTo(Block));
    EXPECT_FALSE(Block->ToggleCollapsed()->isVisibleTo(Block));
    ASSERT_SOON_WITHIN(Done(), 20000);
    for (TPodsumowanieRow* r : rows)
        if (r->isEnabled())
            EXPECT_TRUE(r->HasAmount()) << r->CheckBox()->text().toStdString();
        else
            EXPECT_TRUE(r->DisableLabel() && r->DisableLabel()->isVisibleTo(Block));

    const std::vector<TPodsumowanieRow*> best = Block->GetBestRows();
    ASSERT_FALSE(best.empty());
    for (TPodsumowanieRow* r : rows)
        if (r->isEnabled()) {
            EXPECT_LE(r->RaportSuma(), best.front()->RaportSuma());
        }
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best.front()->RodzajRozliczenia(), rrMalzonkowRazem);
    EXPECT_TRUE(Block->BetterExists());
    {
        ASSERT_SOON_WITHIN(Block->BestCurrencyLabel()->isVisibleTo(Block), 3000);
        EXPECT_NEAR(Block->ContainerRightMargin(), 250, 2);
        for (TPodsumowanieRow* r : rows) {
            const bool isBest = std::find(best.begin(), best.end(), r) != best.end();
            EXPECT_EQ(r->Elipse()->isVisibleTo(Block), isBest);
            EXPECT_EQ(r->ArrowImage()->isVisibleTo(Block), isBest);
        }
    }
    Shot(Page, QStringLiteral("comparison-expanded.png"));

    // Collapsing and expanding again computes nothing: the cached kinds are shown at once.
    Click(Block->ToggleExpanded());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(Loading());
    Click(Block->ToggleCollapsed());
    ASSERT_EQ(rows.size(), 4u);
    for (TPodsumowanieRow* r : rows)
        if (r->isEnabled()) {
            EXPECT_TRUE(!r->IsLoading() && r->HasAmount()) << r->CheckBox()->text().toStdString();
        }
    // Only a disabled row's kind, never cached, is listed again (and not computed).
    if (TPodsumowanieConverterThread* t = Block->PodsumowanieConverterThread()) {
        for (const auto& k : t->Kinds())
            EXPECT_FALSE(k.Enabled);
    }
    ASSERT_SOON_WITHIN(Done(), 5000);
}

TEST_F(Comparison, APostWhileKindsAreComputedStopsThemAndOffersAnUpdate) {
    Open(true);
    ASSERT_TRUE(Block->PodsumowanieConverterThread());
    Block->UpdateDilay();
    EXPECT_FALSE(Block->PodsumowanieConverterThread());
    EXPECT_TRUE(Block->IsRecalculateLayoutVisible());
    // The whole caption sits inside the button's box.
    QWidget* box = Block->RecalculateButton()->parentWidget();
    uComponents::TLabel* caption = nullptr;
    for (QObject* o : box->children())
        if (auto* l = dynamic_cast<uComponents::TLabel*>(o)) caption = l;
    ASSERT_TRUE(caption);
    EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->Text()), box->width());
    EXPECT_TRUE(Block->RecalculateButton()->geometry().contains(caption->geometry()));
    // Rows not yet reported leave the loading state without an amount; late results are dropped.
    EXPECT_FALSE(Loading());
    QTest::qWait(1500);
    for (TPodsumowanieRow* r : Block->PodsumowanieRowList())
        EXPECT_FALSE(r->HasAmount());
    EXPECT_TRUE(Block->ConvertCacheArray().empty());
    EXPECT_FALSE(W->RozliczenieCore()->PodsumowanieControlsLock());
    Shot(Page, QStringLiteral("comparison-update.png"));

    Click(Block->RecalculateButton());
    EXPECT_FALSE(Block->IsRecalculateLayoutVisible());
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_TRUE(Block->RowOfKind(rrMalzonkowOsobno)->HasAmount());
}

TEST_F(Comparison, ACachedKindCountsOnlyForTheStateItWasComputedFrom) {
    Open();
    ASSERT_SOON_WITHIN(Done(), 20000);
    TPodsumowanieRow* row = Block->PodsumowanieRowList()[0];
    const Currency first = row->RaportSuma();
    ASSERT_EQ(Block->ConvertCacheArray().size(), 1u);

    // A changed settlement: the cached amount is not shown, the kind is computed again.
    TPITFormul* pit11 = summary_comparison_fixture::Collection(*R(), PIT11_29)->Get(0);
    ASSERT_TRUE(summary_comparison_fixture::SetBox(
        pit11, QStringLiteral("PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota"), QStringLiteral("150000")));
    R()->Calculate();
    Block->Update();
    EXPECT_TRUE(row->IsLoading());
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_NE(row->RaportSuma(), first);

    // Back to the first state: its record no longer exists (the kind's record was replaced), so it is
    // computed again and gives the first amount.
    ASSERT_TRUE(summary_comparison_fixture::SetBox(
        pit11, QStringLiteral("PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota"), QStringLiteral("90000")));
    R()->Calculate();
    Block->Update();
    EXPECT_TRUE(row->IsLoading());
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_EQ(row->RaportSuma(), first);
    // The same state again: shown at once from the cache.
    Block->Update();
    EXPECT_FALSE(row->IsLoading());
    EXPECT_EQ(row->RaportSuma(), first);
}

TEST_F(Comparison, TickingAKindConvertsTheSettlementAndTheTickedKindCannotBeUnticked) {
    Open(true);
    ASSERT_SOON_WITHIN(Done(), 20000);
    TPodsumowanieRow* joint = Block->RowOfKind(rrMalzonkowRazem);
    TPodsumowanieRow* separate = Block->RowOfKind(rrMalzonkowOsobno);
    ASSERT_TRUE(separate->isEnabled());
    const QString converted = separate->ConvertedXML();
    ASSERT_FALSE(converted.isEmpty());

    // Unticking the ticked row ticks it again; the cache goes nevertheless.
    QTest::mouseClick(joint->CheckBox(), Qt::LeftButton, {}, QPoint(6, joint->CheckBox()->height() / 2));
    EXPECT_TRUE(joint->CheckBox()->isChecked());
    EXPECT_TRUE(Block->ConvertCacheArray().empty());
    EXPECT_EQ(R()->RodzajRozliczenia(), rrMalzonkowRazem);

    QTest::mouseClick(separate->CheckBox(), Qt::LeftButton, {},
                      QPoint(6, separate->CheckBox()->height() / 2));
    EXPECT_EQ(R()->RodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_EQ(summary_comparison_fixture::Collection(*R(), PIT37)->GetCountKogoDanePIT(kogo_malzonka), 1);
    if (Block) {
        EXPECT_TRUE(separate->CheckBox()->isChecked());
        EXPECT_FALSE(joint->CheckBox()->isChecked());
    }
}

TEST_F(Comparison, NoJointPropertyDisablesTheJointRowAndAFailedKindShowsItsWarningInsteadOfAnAmount) {
    TRozliczenieCore* core = W->RozliczenieCore();
    auto r = summary_comparison_fixture::JointSettlement(core);
    r->ConvertRodzajRozliczenia(rrMalzonkowOsobno);
    r->CustomDataTransferSet()->GetPodatnik(kogo_malzonka)->GetBrakWspolnMajatkow()->SetAsBool(true);
    core->SetRozliczenie(std::move(r));
    ASSERT_TRUE(W->SetRozliczenieVisible(true));
    W->SetPodsumowanieVisible(true);
    Page = new TPodsumowanieFrame(W->PodsumowaniePage());
    Page->resize(1000, 400);
    Block = new TPodsumowanieRowContainer(Page, W);
    Block->resize(980, 45);
    Block->SetIsRowsExpanded(true);
    TPodsumowanieRow* joint = Block->RowOfKind(rrMalzonkowRazem);
    EXPECT_FALSE(joint->isEnabled());
    ASSERT_EQ(joint->Messages().size(), 1);
    EXPECT_TRUE(joint->Messages()[0].startsWith(
        QStringLiteral("Zaznaczono \"Między małżonkami NIE było wspólności")));
    ASSERT_SOON_WITHIN(Done(), 20000);
    // Listed, reported without an amount, never cached.
    EXPECT_FALSE(joint->HasAmount());
    for (const TConvertCacheRecord& c : Block->ConvertCacheArray())
        EXPECT_NE(c.RodzajRozliczenia, rrMalzonkowRazem);

    // A kind without a readable total: a warning, no amount, and the best kind is not marked.
    TPodsumowanieRow* single = Block->RowOfKind(rrPodatnika);
    single->SetRaportXML(QStringLiteral("<RAPORT SUMA=\"abc\"/>"));
    single->SetWarning(
        PodsumowanieFailedKindMessage(QStringLiteral("Zestawienie nie zawiera łącznej kwoty.")));
    single->EndLoading();
    EXPECT_FALSE(single->HasAmount());
    EXPECT_FALSE(single->CurrencyLabel()->isVisibleTo(Block));
    EXPECT_TRUE(single->CurrencyHintMessage()->isVisibleTo(Block));
    EXPECT_TRUE(single->CurrencyHintMessage()->Hint()->Text().startsWith(
        QStringLiteral("Nie udało się obliczyć kwoty dla tego sposobu rozliczenia.")));
    EXPECT_TRUE(Block->WarningShown());
    for (TPodsumowanieRow* b : Block->GetBestRows())
        EXPECT_NE(b, single);
}

TEST_F(Comparison, ClosingTheWindowWhileKindsAreComputedNeitherWaitsNorCrashes) {
    Open(true);
    ASSERT_TRUE(Block->PodsumowanieConverterThread());
    QElapsedTimer t;
    t.start();
    delete W;
    W = nullptr;
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_FALSE(Block);
    QTest::qWait(1500);
}

TEST_F(Comparison, TheWorkersAreTheCoresAndStopWithItWhileKindsAreComputed) {
    FreeWindows();
    TCore::Finalize();
    auto& table = CoreFactories().Modules;
    ASSERT_TRUE(table.count(TCoreModuleKind::cmPodsumowanie)); // the library's own entry
    const auto saved = table[TCoreModuleKind::cmPodsumowanie];
    table[TCoreModuleKind::cmPodsumowanie] = [](TCore&) -> std::shared_ptr<void> {
        return std::make_shared<TPodsumowanieWorkers>(2);
    };
    StartCore();
    W = NewWindow();
    EXPECT_EQ(&PodsumowanieWorkers(), Core->Module(TCoreModuleKind::cmPodsumowanie).get());
    EXPECT_EQ(PodsumowanieWorkers().Count(), 2);
    Open(true);
    ASSERT_TRUE(Block->PodsumowanieConverterThread());
    FreeWindows();
    TCore::Finalize();
    EXPECT_FALSE(Core);
    table[TCoreModuleKind::cmPodsumowanie] = saved;
    QTest::qWait(300);
}

TEST_F(Comparison, AnAmountOfTheReportOpenedFromARowIsCopiedByAClick) {
    Open(false, rrPodatnika);
    ASSERT_SOON_WITHIN(Done(), 20000);
    TPodsumowanieRow* row = Block->RowOfKind(rrPodatnika);
    ASSERT_TRUE(row && row->DetailsButton()->isVisibleTo(Block));
    QApplication::clipboard()->setText(QStringLiteral("przed"));
    QString amount, copied, box;
    WhenModal([&](QWidget* m) {
        auto* report = dynamic_cast<TPodsumowanieRaportForm*>(m);
        if (!report) {
            m->close();
            return;
        }
        for (TRecordLabel* r : report->RecordLabelList())
            if (r->CurrencyLabel() && r->CurrencyLabel()->isVisible() && amount.isEmpty() &&
                TPodsumowanieRaportForm::CopyText(r->CurrencyLabel()->Text()) != QLatin1String("0,00")) {
                uComponents::TLabel* l = r->CurrencyLabel();
                amount = l->Text();
                WhenModal([&](QWidget* b) {
                    if (auto* mb = dynamic_cast<TMessageBoxForm*>(b)) box = mb->LabelText()->text();
                    b->close();
                });
                // The click goes where the window's own hit test sends it, as a real one does.
                const QPoint at = l->mapTo(report, l->rect().center());
                QWidget* hit = report->childAt(at);
                QTest::mouseClick(hit ? hit : report, Qt::LeftButton, {},
                                  hit ? hit->mapFrom(report, at) : at);
                copied = QApplication::clipboard()->text();
            }
        report->close();
    });
    Click(row->DetailsButton());
    ASSERT_FALSE(amount.isEmpty());
    EXPECT_EQ(copied, TPodsumowanieRaportForm::CopyText(amount));
    EXPECT_EQ(box,
              u'"' + TPodsumowanieRaportForm::CopyText(amount) + QStringLiteral("\" skopiowano do schowka."));
}

// A single parent's kind is offered only with a child named, the spouses' not to a taxpayer without a
// spouse; the rest is "Niemożliwe w aktualnym zestawie zeznań", without an amount and never best.
TEST_F(Comparison, AKindWithoutThePersonItNeedsIsNotOfferedNorMarkedBest) {
    using namespace summary_comparison_fixture;
    const auto offered = [this] {
        QList<int> kinds;
        for (TPodsumowanieRow* r : Block->PodsumowanieRowList()) {
            EXPECT_EQ(r->isEnabled(), r->HasAmount()) << r->CheckBox()->text().toStdString();
            EXPECT_EQ(!r->isEnabled(), r->DisableLabel() && r->DisableLabel()->isVisibleTo(Block));
            if (r->isEnabled()) kinds << int(r->RodzajRozliczenia());
        }
        for (TPodsumowanieRow* b : Block->GetBestRows())
            EXPECT_TRUE(b->isEnabled());
        return kinds;
    };
    const auto child = [](TRozliczenie& R) {
        TPITFormul* pit37 = Collection(R, PIT37)->Get(0);
        TPITFormul* pito = pit37->FormulCollections().Items(0)->Count() > 0
                               ? pit37->FormulCollections().Items(0)->Get(0)
                               : pit37->FormulCollections().Items(0)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(SetBox(pito, QStringLiteral("PITO_DaneIdentyfikacyjneDziecka[1].PITO_ImieDziecka.Tekst"),
                           QStringLiteral("Ola")));
        R.Calculate();
    };

    // Spouses with a joint PIT-37 (the spouse's name on it) and no child: no single parent's row.
    const auto couple = [&](bool Child) {
        auto r = std::make_unique<TRozliczenie_2022>(W->RozliczenieCore(), rrMalzonkowRazem);
        TPITFormul* pit37 = Collection(*r, PIT37)->AddExternal(kogo_podatnika);
        pit37->FormulCollections().Items(0)->AddExternal(kogo_podatnika);
        r->CustomDataTransferSet()
            ->GetPodatnik(kogo_malzonka)
            ->GetNazwisko()
            ->SetAsString(QStringLiteral("Nowak"));
        AddPIT11(*r, kogo_podatnika, 90000, 9000);
        if (Child) child(*r);
        r->Calculate();
        OpenWith(std::move(r), true);
    };
    couple(false);
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_EQ(offered(), (QList<int>{rrPodatnika, rrMalzonkowRazem, rrMalzonkowOsobno}));
    TPodsumowanieRow* single = Block->RowOfKind(rrOsobySamotnieWychowujacejDziecko);
    ASSERT_TRUE(single->DisableLabel());
    EXPECT_EQ(single->DisableLabel()->Text(), QStringLiteral("Niemożliwe w aktualnym zestawie zeznań"));
    delete Block.data();
    W = NewWindow(); // each settlement in a window of its own

    // With a child named in the PIT/O it is offered.
    couple(true);
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_EQ(offered(), (QList<int>{rrPodatnika, rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem,
                                     rrMalzonkowOsobno}));
    delete Block.data();
    W = NewWindow(); // each settlement in a window of its own

    // One person alone, no child, no spouse all year: only the individual kind.
    {
        auto r = std::make_unique<TRozliczenie_2022>(W->RozliczenieCore(), rrPodatnika);
        Collection(*r, PIT37)->AddExternal(kogo_podatnika);
        AddPIT11(*r, kogo_podatnika, 60000, 5000);
        r->SetPodatnikBezMalzonka(true);
        OpenWith(std::move(r), true);
    }
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_EQ(offered(), QList<int>{rrPodatnika});
    EXPECT_FALSE(Block->BetterExists());
    delete Block.data();
    W = NewWindow(); // each settlement in a window of its own

    // A single parent with a child and no spouse all year: the spouses' kinds are not offered.
    {
        auto r =
            std::make_unique<TRozliczenie_2022>(W->RozliczenieCore(), rrOsobySamotnieWychowujacejDziecko);
        TPITFormul* pit37 = Collection(*r, PIT37)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit37);
        AddPIT11(*r, kogo_podatnika, 60000, 5000);
        child(*r);
        r->SetPodatnikBezMalzonka(true);
        OpenWith(std::move(r), true);
    }
    ASSERT_SOON_WITHIN(Done(), 20000);
    EXPECT_EQ(offered(), (QList<int>{rrPodatnika, rrOsobySamotnieWychowujacejDziecko}));
}
