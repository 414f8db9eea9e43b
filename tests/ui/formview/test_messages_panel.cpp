/*
 * Drives TMessagesPanel in both its forms, the small field panel and the all-messages panel of a
 * window, and reads the result from its line labels. THarness supplies a controller with a 2022
 * settlement, TBoxControl and TFakeView take the places of form boxes and page views, and Msg
 * builds single findings. Messages go in through AddMessage, become labels in UpdatePanel, and a
 * click comes back through a timer to the handler set on the panel. The last test lets the
 * settlement's own calculation fill the panel and follows a click to the focused box.
 */
#include "../controls/ui_test_app.h"
#include "ui/formview/messages_panel.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "base/exception.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"

#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test_messages_panel {

using uFormulComponents::TMessageLabel;
using uFormulComponents::TMessagesPanel;

// A box of the form as the controller lists it; focusing it is recorded.
class TBoxControl : public IFormulControl {
public:
    // Registers itself with the controller as a raw pointer, so the controller must outlive the
    // box; the destructor undoes the registration.
    TBoxControl(TRozliczenieCore* Core, TPITFormul* Formul, TIntfPtr<IDataTransferItem> Item)
        : FCore(Core), FFormul(Formul), FItem(std::move(Item)) {
        FCore->ControlList().push_back(this);
    }
    ~TBoxControl() override {
        // The list holds interface pointers, so the value to erase must be cast to that type. The
        // focus is dropped as well, or the controller would keep a pointer to a dead box.
        std::erase(FCore->ControlList(), static_cast<IFormulControl*>(this));
        if (FCore->FocusedControl() == this) FCore->SetFocusedControl(nullptr);
    }
    void UpdateControl() override {}
    IDataTransferItem* DataTransferItem() const override { return FItem.Get(); }
    TPITFormul* PITFormul() const override { return FFormul; }
    bool IsFocused() const override { return FCore->FocusedControl() == this; }
    // Focus lives in the controller alone, not in Qt, so the tests read it back from
    // FocusedControl().
    void SetFocus() override { FCore->SetFocusedControl(this); }

    TRozliczenieCore* FCore;
    TPITFormul* FFormul;
    TIntfPtr<IDataTransferItem> FItem;
};

// A page view cut down to its form and an active flag. It does not register itself: a test puts
// its address in the controller's view list, which does not own it.
class TFakeView : public IWidokStronFormularzy {
public:
    explicit TFakeView(TPITFormul* Formul) : FFormul(Formul) {}
    bool Active() const override { return FActive; }
    void SetActive(bool Value) override { FActive = Value; }
    TPITFormul* GetFormul() const override { return FFormul; }
    bool FActive = false;
    TPITFormul* FFormul;
};

// A window with a controller, a settlement of one taxpayer and the all-messages panel.
class THarness : public TMainFormInternal {
public:
    // The controller comes first because the settlement is built on it. The panel's second
    // argument, true, makes it the all-messages panel; FieldPanel passes false.
    explicit THarness(TCalcModulesNG* Modules) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(RozliczenieCore(), rrPodatnika));
        Panel = new TMessagesPanel(this, true);
        Panel->setGeometry(0, 0, 640, 260);
        resize(640, 260);
    }
    ~THarness() override {
        // The panel and the boxes go while the controller is still there, since each box takes
        // itself out of the controller's list. The view list is emptied because its pointers
        // belong to the tests, and the settlement goes last, after all that points to its forms.
        delete Panel;
        Panel = nullptr;
        Boxes.clear();
        RozliczenieCore()->WidokStronFormularzyList().clear();
        RozliczenieCore()->FreeAndNilRozliczenie();
    }
    TMessagePanel* MessagePanel() override { return Panel; }
    bool TabItemRozliczenieChecked() const override { return TabChecked; }

    // Gives null when the settlement has no PIT-37 collection, so callers assert the result before
    // using it.
    TPITFormul* AddPIT37() {
        TRozliczenie* r = RozliczenieCore()->Rozliczenie();
        TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37)].Symbol);
        return c ? c->AddExternal(kogo_podatnika) : nullptr;
    }
    // A control for every box of the form.
    void AddBoxes(TPITFormul* Formul) {
        IDataTransferForm* f = Formul->DataTransferForm();
        for (int i = 0; i < f->ItemCount(); ++i)
            Boxes.push_back(std::make_unique<TBoxControl>(RozliczenieCore(), Formul, f->GetItem(i)));
    }
    // Finds the first box with the symbol, or null. Boxes exist only after AddBoxes has run for
    // the form.
    TBoxControl* Box(const QString& Symbol) {
        for (auto& b : Boxes)
            if (b->FItem->GetSymbol() == Symbol) return b.get();
        return nullptr;
    }
    // The calculation comes first so that the controls, and with them the messages, are refreshed
    // from its new results.
    void Recalculate() {
        RozliczenieCore()->Rozliczenie()->Calculate();
        RozliczenieCore()->UpdateControls();
    }

    TMessagesPanel* Panel = nullptr;
    std::vector<std::unique_ptr<TBoxControl>> Boxes;
    // Answers TabItemRozliczenieChecked. Setting it to false is enough to make a message about the
    // shown form lead somewhere.
    bool TabChecked = true;
};

// Text and BaseText start out equal here. In messages from the controller Text carries a prefix
// before BaseText, as the PIT-37 test checks.
std::unique_ptr<TFormulMessage> Msg(TMessageTypeEnum Type, const QString& Text, const QString& TextEx = {},
                                    bool Hidden = false) {
    auto m = std::make_unique<TFormulMessage>();
    m->MessageType = Type;
    m->BaseText = m->Text = Text;
    m->TextEx = TextEx;
    m->Hidden = Hidden;
    return m;
}

// Reads the labels and not the messages, so hidden messages without a line are missing and the
// text is the one after the panel's clean-up.
QStringList LineTexts(const TMessagesPanel& P) {
    QStringList r;
    for (TMessageLabel* l : P.MessageLabels())
        r << l->Label()->Text();
    return r;
}

// The error count line the main window shows above the panel.
QString CountsText(const TMessagesPanel& P) {
    // A message of kind mteNull counts as neither an error nor an information.
    int errors = 0, infos = 0;
    for (int i = 0; i < P.MessageCount(); ++i) {
        const TMessageTypeEnum t = P.GetMessage(i)->MessageType;
        if (t == mteInfo)
            ++infos;
        else if (t != mteNull)
            ++errors;
    }
    return QStringLiteral("Błędy: %1, informacje: %2").arg(errors).arg(infos);
}

QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/messages");
    QDir().mkpath(out);
    return out;
}

struct MessagesPanelTest : ::testing::Test {
    // The registrations are global to the program and must come before the first THarness, which
    // builds a TRozliczenie_2022.
    static void SetUpTestSuite() {
        EnsureTestApp();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
    // The settings root moves into a temporary folder before the modules and the window are made,
    // so nothing is read from or written to the user's own settings.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        modules = std::make_unique<TCalcModulesNG>();
        window = std::make_unique<THarness>(modules.get());
        window->show();
    }
    void TearDown() override {
        // The window goes before the modules, because its controller uses a module that they own.
        window.reset();
        modules.reset();
        platform::TSettingsStore::SetRootFolder(QString());
    }
    // A field panel of the window.
    TMessagesPanel* FieldPanel() {
        // The window is the parent, but the tests that call this delete the panel themselves at
        // their end.
        auto* p = new TMessagesPanel(window.get(), false);
        p->setGeometry(0, 0, 400, 300);
        p->show();
        return p;
    }
    QTemporaryDir dir;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<THarness> window;
};

TEST_F(MessagesPanelTest, EmptyPanelAndClearEvents) {
    TMessagesPanel& p = *window->Panel;
    int updates = 0;
    p.OnUpdatePanel = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &p);
        ++updates;
    };
    // A null message is ignored: it adds nothing to the count and nothing fails.
    p.AddMessage(nullptr);
    EXPECT_EQ(p.HighestMessageType(), mteNull);
    EXPECT_EQ(p.MessageCount(), 0);
    for (TMessageVisible v : {mv_all, mv_Hidden, mv_NotHidden})
        EXPECT_EQ(p.GetCount(v), 0);
    EXPECT_FALSE(p.IsMessagesWidthoutInfoExists(nullptr));
    EXPECT_EQ(p.GetMessage(0), nullptr);

    p.AddMessage(Msg(mteLow, "a"));
    p.AddMessage(Msg(mteInfo, "b"));
    // Lines are made here and not in AddMessage, and the event comes once for the update, not once
    // for each of the two messages.
    p.UpdatePanel();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(p.MessageLabels().size(), 2u);
    // The argument decides about the event: Clear(true) empties the panel silently, Clear(false)
    // reports the update.
    p.Clear(true);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(p.MessageLabels().empty());
    EXPECT_EQ(p.MessageCount(), 0);
    p.Clear(false);
    EXPECT_EQ(updates, 2);
}

TEST_F(MessagesPanelTest, FieldPanelSortsPaintsAllLinesAndLinksOnlyRealExplanations) {
    TMessagesPanel* p = FieldPanel();
    // The line break and the runs of spaces must each come out as a single space in the line.
    p->AddMessage(Msg(mteNote, "Notatka\r\nz  dwiema   spacjami"));
    p->AddMessage(Msg(mteInfo, "Informacja", "   "));
    // Two of one kind, given against the expected order. The sort puts "Kwota za wysoka" first,
    // which a comparison of the texts that ignores case would not do, as n comes before w.
    p->AddMessage(Msg(mteMid, "kwota za niska"));
    p->AddMessage(Msg(mteMid, "Kwota za wysoka", "<p>Szczegóły</p>"));
    p->AddMessage(Msg(mteHigh, "Ukryty błąd", {}, true));
    p->UpdatePanel();

    // The hidden one has no line (hidden messages not shown) but counts.
    EXPECT_EQ(LineTexts(*p),
              (QStringList{"Kwota za wysoka", "kwota za niska", "Informacja", "Notatka z dwiema spacjami"}));
    EXPECT_EQ(p->GetCount(mv_all), 5);
    EXPECT_EQ(p->GetCount(mv_Hidden), 1);
    EXPECT_EQ(p->GetCount(mv_NotHidden), 4);
    // The only mteHigh message is the hidden one, so hidden messages still decide the highest
    // kind.
    EXPECT_EQ(p->HighestMessageType(), mteHigh);
    EXPECT_TRUE(p->IsMessagesWidthoutInfoExists(nullptr));

    const auto& lines = p->MessageLabels();
    // Runs down the panel: each line must start exactly where the heights of the lines above it
    // end, and the final sum must be LinesHeight().
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        TMessageLabel* l = lines[i];
        EXPECT_TRUE(l->Painted()) << i;
        EXPECT_FALSE(l->HitTest()) << i; // field panel lines take no clicks
        EXPECT_EQ(l->y(), y) << i;
        EXPECT_EQ(l->height(), l->Label()->height()) << i;
        EXPECT_EQ(l->width(), p->viewport()->width()) << i;
        EXPECT_EQ(l->Separator(), i + 1 < lines.size()) << i;
        TMessageTypeRec rec;
        ASSERT_TRUE(GetMessageTypeRec(l->Message()->MessageType, rec));
        EXPECT_EQ(l->BackgroundColor(), rec.BackGroundColor) << i;
        EXPECT_EQ(l->Label()->FontColor(), rec.TextColor) << i;
        EXPECT_EQ(l->Label()->font().italic(), bool(rec.FontStyles & fsItalic)) << i;
        y += l->height();
    }
    EXPECT_EQ(p->LinesHeight(), y);
    // Only a non-blank explanation gives the link, 70 wide at the right edge.
    ASSERT_TRUE(lines[0]->WiecejLabel());
    EXPECT_EQ(lines[0]->WiecejLabel()->Text(), "[Wiecej>]");
    EXPECT_EQ(lines[0]->WiecejLabel()->geometry(), QRect(lines[0]->width() - 70, 0, 70, lines[0]->height()));
    EXPECT_LE(lines[0]->Label()->geometry().right(), lines[0]->width() - 70);
    EXPECT_FALSE(lines[1]->WiecejLabel());
    EXPECT_FALSE(lines[2]->WiecejLabel());

    EXPECT_TRUE(p->grab().save(QDir(OutDir()).filePath("field_panel.png")));

    // A narrower panel wraps the text: the lines grow and stay stacked.
    p->SetAutoHeight(true);
    EXPECT_EQ(p->height(), p->LinesHeight() + 2 * p->frameWidth());
    const int before = p->LinesHeight();
    // The link keeps its 70, so at a width of 90 barely 20 is left for the first line's text,
    // which has to wrap.
    p->setFixedWidth(90);
    EXPECT_GT(p->LinesHeight(), before);
    EXPECT_EQ(lines[3]->y(), lines[0]->height() + lines[1]->height() + lines[2]->height());
    EXPECT_EQ(p->height(), p->LinesHeight() + 2 * p->frameWidth());

    // The explanation opens in the browser window captioned "Opis".
    QTest::mouseClick(lines[0]->WiecejLabel(), Qt::LeftButton);
    // The click hands back no pointer to the window it opens, so it is looked for among the
    // top-level widgets by type and caption. The test then has to delete it.
    TFormulTooltipWebBrowserForm* opis = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFormulTooltipWebBrowserForm*>(w); f && f->windowTitle() == "Opis")
            opis = f;
    ASSERT_TRUE(opis);
    delete opis;
    delete p;
}

TEST_F(MessagesPanelTest, AKindWithoutALookStaysUnpaintedAndTheRestIsPainted) {
    TMessagesPanel* p = FieldPanel();
    p->AddMessage(Msg(mteNull, "bez wyglądu"));
    p->AddMessage(Msg(mteLow, "z wyglądem"));
    p->UpdatePanel();
    ASSERT_EQ(p->MessageLabels().size(), 2u);
    // The message without a look was added first but is sorted last, so the painted line stands at
    // index 0.
    EXPECT_TRUE(p->MessageLabels()[0]->Painted());
    TMessageLabel* bad = p->MessageLabels()[1];
    EXPECT_FALSE(bad->Painted());
    // RepaintLabel called directly throws for this kind, while UpdatePanel above let nothing
    // through and still painted the other line.
    try {
        bad->RepaintLabel();
        ADD_FAILURE() << "no exception";
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), "Nie zdefiniowany typ bledu");
    }
    delete p;
}

TEST_F(MessagesPanelTest, AllMessagesPanelPaintsLinesAsTheyComeIntoView) {
    TMessagesPanel& p = *window->Panel;
    // Kinds alternate, so a sort by weight, as the field panel does, would gather the mteMid
    // messages and break the order checked below.
    for (int i = 0; i < 120; ++i)
        p.AddMessage(Msg(i % 2 ? mteMid : mteInfo, QStringLiteral("Komunikat numer %1").arg(i)));
    p.UpdatePanel();
    // Gives the event loop a turn, so that what the panel leaves for later has run before the
    // painted lines are counted.
    QTest::qWait(5);
    const auto& lines = p.MessageLabels();
    ASSERT_EQ(lines.size(), 120u);
    // Kept in the order given; the top painted, the bottom not yet.
    EXPECT_EQ(lines[1]->Message()->Text, "Komunikat numer 1");
    EXPECT_TRUE(lines.front()->Painted());
    EXPECT_TRUE(lines.front()->HitTest());
    EXPECT_FALSE(lines.back()->Painted());
    const auto painted =
        std::count_if(lines.begin(), lines.end(), [](TMessageLabel* l) { return l->Painted(); });
    EXPECT_LT(painted, 30);
    for (TMessageLabel* l : lines)
        if (l->Painted()) {
            EXPECT_LE(l->y(), p.viewport()->height()) << l->Message()->Text.toStdString();
        }
    EXPECT_EQ(p.Content()->height(), p.LinesHeight());
    ASSERT_TRUE(p.verticalScrollBar()->isVisible());
    EXPECT_EQ(lines.front()->width(), p.viewport()->width());
    // The visible scroll bar takes part of the width, so lines follow the viewport and not the
    // panel.
    EXPECT_LT(lines.front()->width(), p.width());

    p.verticalScrollBar()->setValue(p.verticalScrollBar()->maximum());
    ASSERT_SOON(lines.back()->Painted());
    EXPECT_FALSE(lines[60]->Painted());
    // The panel still ends at its last line.
    ASSERT_SOON((p.verticalScrollBar()->maximum()) == (p.LinesHeight() - p.viewport()->height()));
}

TEST_F(MessagesPanelTest, ALineLeadsSomewhereByBoxFormCodeOrTab) {
    TPITFormul* pit37 = window->AddPIT37();
    ASSERT_TRUE(pit37);
    TFakeView view(pit37);
    view.FActive = true;
    window->RozliczenieCore()->WidokStronFormularzyList().push_back(&view);
    TMessagesPanel& p = *window->Panel;
    std::vector<TFormulMessage*> clicked;
    p.SetOnClickFormulMessage([&](TMessageLabel* Sender, TFormulMessage* M) {
        EXPECT_EQ(Sender->Message(), M);
        clicked.push_back(M);
    });
    window->AddBoxes(pit37);
    // Its form is already on view and it names no box, so a click would have nowhere to go.
    auto onShown = Msg(mteMid, "Formularza pokazanego");
    onShown->Formul = pit37;
    auto split = Msg(mteMid, "Podziału kwot");
    // A code alone, with neither form nor box, is enough to make the line lead somewhere.
    split->Code = 20;
    auto box = Msg(mteMid, "Pola");
    box->Formul = pit37;
    box->Control = window->Boxes.front().get();
    auto otherForm = Msg(mteMid, "Zestawu"); // no form while a form is shown
    // Each message is moved into the panel, so the four locals are empty afterwards; the lines are
    // reached through the labels, in the order of this list.
    for (auto* m : {&onShown, &split, &box, &otherForm})
        p.AddMessage(std::move(*m));
    p.UpdatePanel();
    const auto& l = p.MessageLabels();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_FALSE(l[0]->LeadsSomewhere());
    EXPECT_EQ(l[0]->cursor().shape(), Qt::ArrowCursor);
    for (int i : {1, 2, 3}) {
        EXPECT_TRUE(l[i]->LeadsSomewhere()) << i;
        EXPECT_EQ(l[i]->cursor().shape(), Qt::PointingHandCursor) << i;
    }
    // No UpdatePanel follows, so LeadsSomewhere() must work out its answer anew at each call.
    window->TabChecked = false;
    EXPECT_TRUE(l[0]->LeadsSomewhere());

    // A click calls the handler once, after the event (a double press restarts the timer).
    QTest::mouseClick(l[1], Qt::LeftButton);
    QTest::mouseClick(l[1], Qt::LeftButton);
    EXPECT_TRUE(clicked.empty());
    ASSERT_SOON((clicked.size()) == (1u));
    // Leaves time for a second call to arrive, which would show that the double press had started
    // two timers.
    QTest::qWait(5);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0]->Code, 20);
    // Stopped timers call nothing.
    QTest::mouseClick(l[2], Qt::LeftButton);
    // Called before the event loop runs again, so the click on l[2] is still waiting and must be
    // dropped.
    p.StopTimers();
    QTest::qWait(5);
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(MessagesPanelTest, PIT37FindingsFillThePanelAndAClickFocusesTheBox) {
    TPITFormul* pit37 = window->AddPIT37();
    ASSERT_TRUE(pit37);
    TFakeView view(pit37);
    view.FActive = true;
    TRozliczenieCore* core = window->RozliczenieCore();
    core->WidokStronFormularzyList().push_back(&view);
    window->AddBoxes(pit37);
    TMessagesPanel& p = *window->Panel;
    QStringList counts;
    // Takes the counts at the moment of each update, so the last entry must agree with the panel
    // as it stands afterwards.
    p.OnUpdatePanel = [&](QObject*) { counts << CountsText(p); };
    // What the main window does on a click: show the form's view, focus the box.
    std::vector<TFormulMessage*> clicked;
    p.SetOnClickFormulMessage([&](TMessageLabel*, TFormulMessage* M) {
        clicked.push_back(M);
        // The view of the form comes to the front before its box takes the focus; a message
        // without a form or box skips that step.
        if (M->Formul) core->WidokStronFormularzyActiveByFormul(M->Formul);
        if (M->Control) M->Control->SetFocus();
    });
    // As with "all errors" checked in the window.
    core->Rozliczenie()->CustomDataTransferSet()->SetCheckAllErrors(true);
    window->Box("52")->FItem->SetAsText("60000");
    window->Recalculate();

    ASSERT_GT(p.MessageCount(), 0);
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last(), CountsText(p));
    EXPECT_TRUE(counts.last().startsWith("Błędy: ")) << counts.last().toStdString();
    // As the controller hands them over: by weight, each with its form and box in the text.
    int last = mteHigh;
    TMessageLabel* boxLine = nullptr;
    for (TMessageLabel* l : p.MessageLabels()) {
        const TFormulMessage* m = l->Message();
        if (m->MessageType != mteNote) {
            EXPECT_GE(int(m->MessageType), last) << m->Text.toStdString();
            last = m->MessageType;
        }
        EXPECT_TRUE(m->Text.endsWith(m->BaseText)) << m->Text.toStdString();
        if (m->Control && !boxLine) boxLine = l;
    }
    ASSERT_TRUE(boxLine) << "a finding of a box";
    EXPECT_TRUE(boxLine->Message()->Text.startsWith("(poz. ")) << boxLine->Message()->Text.toStdString();
    EXPECT_EQ(p.HighestMessageType(), p.MessageLabels().front()->Message()->MessageType);

    QTest::qWait(5);
    EXPECT_TRUE(window->grab().save(QDir(OutDir()).filePath("pit37_messages.png")));

    // A click on the finding of a box focuses the box through the controller.
    p.ensureWidgetVisible(boxLine);
    IFormulControl* target = boxLine->Message()->Control;
    // The point near the left edge keeps the press on the line itself, away from the link that
    // stands at the right edge.
    QTest::mouseClick(boxLine, Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_SOON((clicked.size()) == (1u));
    EXPECT_EQ(core->FocusedControl(), target);
    EXPECT_TRUE(view.FActive);

    // Hidden by the user: no line, still counted; shown again with a darker background.
    const QString text = boxLine->Message()->BaseText;
    const int all = p.MessageCount();
    // The message is hidden by its text, so other findings with the same BaseText may go with it;
    // hence at least one and not exactly one.
    core->HiddenMessagesModule()->Add(text, hmm_ThisSession);
    EXPECT_EQ(p.MessageCount(), all);
    EXPECT_GE(p.GetCount(mv_Hidden), 1);
    EXPECT_EQ(int(p.MessageLabels().size()), all - p.GetCount(mv_Hidden));
    EXPECT_TRUE(core->HiddenMessagesModule()->IsExistsHiddenMessages());
    // The module's calls reach the panel by themselves: no UpdatePanel is needed before the lines
    // are counted.
    core->HiddenMessagesModule()->SetVisibleHiddenMessages(true);
    ASSERT_EQ(int(p.MessageLabels().size()), all);
    for (TMessageLabel* l : p.MessageLabels())
        if (l->Message()->Hidden) {
            l->RepaintLabel();
            TMessageTypeRec rec;
            GetMessageTypeRec(l->Message()->MessageType, rec);
            EXPECT_EQ(l->BackgroundColor(), ChangeColorBrightness(rec.BackGroundColor, -20));
        }
    // The view is a local of this test, so its address has to leave the controller's list before
    // the test ends.
    core->WidokStronFormularzyList().clear();
}

} // namespace test_messages_panel
