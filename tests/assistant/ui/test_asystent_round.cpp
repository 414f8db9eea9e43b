// One walk through the assistant's page of a real window as a user makes it, with keys and the mouse: the
// relief topic's frame of the assistant's own controls on the base frame, the main messages panel and
// the summary line, the callouts, the slider, the keyboard order, leaving a changed topic, the entry
// points by identifier and the deletion of the spouse's data. Pictures of the steps go to the test output.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "assistant/engine/engine_nodes.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_base_frame.h"
#include "assistant/ui/asystent_callouts.h"
#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "settlement/formul.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <deque>

namespace test_asystent_round {

using namespace assistant_fixture;
using namespace uAsystentControls;

// The relief topic's frame as a topic frame builds it: the tick, the scale amount, the slider and the
// flat-rate amount, each bound to its answer, the amounts asking for the return they need.
class TRoundFrame : public TAsystentBaseFrame {
public:
    explicit TRoundFrame(QWidget* Host) : TAsystentBaseFrame(Host) {
        auto* l = new QVBoxLayout(ClientArea());
        Tick = new TCheckBox(ClientArea());
        Tick->SetCaption(QStringLiteral("Korzystał w poprzednim roku"));
        Tick->setObjectName(QStringLiteral("Tick"));
        l->addWidget(Tick);
        auto* row = new QHBoxLayout;
        row->addSpacing(110);
        Skala = new TEdit(ClientArea());
        Skala->setObjectName(QStringLiteral("Skala"));
        Skala->setFixedSize(150, 30);
        Slider = new TTrackBar(ClientArea());
        Slider->setFixedSize(120, 24);
        Slider->setRange(0, 100);
        Ryczalt = new TEdit(ClientArea());
        Ryczalt->setObjectName(QStringLiteral("Ryczalt"));
        Ryczalt->setFixedSize(150, 30);
        row->addWidget(Skala);
        row->addWidget(Slider);
        row->addWidget(Ryczalt);
        row->addStretch();
        l->addLayout(row);
        SetControlTag(Tick, 1);
        SetControlTag(Skala, 2);
        SetControlTag(Ryczalt, 3);
    }
    void SetAsystentItem(TAsystentItem* Value) override {
        auto* i = dynamic_cast<TTestInternetItem*>(Value);
        const bool spouse = i && dynamic_cast<TAsystentCollection*>(i->Owner()) &&
                            static_cast<TAsystentCollection*>(i->Owner())->MenuKogo() == kdMal;
        Skala->SetFormulRequire(spouse ? afrSkalaMalzonek : afrSkalaPodatnik);
        Tick->SetAsystentField(i ? i->KorzystalRokPoprzedni() : nullptr);
        Skala->SetAsystentField(i ? i->Skala() : nullptr);
        Ryczalt->SetAsystentField(i ? i->Ryczalt() : nullptr);
        TAsystentBaseFrame::SetAsystentItem(Value);
    }
    void UpdateFrame() override {
        TAsystentBaseFrame::UpdateFrame();
        if (Slider) Slider->Update(Skala, Ryczalt);
    }

    TCheckBox* Tick = nullptr;
    TEdit *Skala = nullptr, *Ryczalt = nullptr;
    TTrackBar* Slider = nullptr;
};

// Answers the boxes as they come, in order, each with its button; a box nobody expected is noted and
// closed.
class TAnswers {
public:
    TAnswers() {
        FPoll.setInterval(10);
        QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
        FPoll.start();
    }
    void Expect(std::initializer_list<const char*> Buttons) {
        for (const char* b : Buttons)
            FButtons.push_back(QString::fromUtf8(b));
    }
    bool Done() const { return FButtons.empty(); }
    QStringList Texts, Titles, Unexpected;
    // While paused a test answers the box itself.
    bool Paused = false;

private:
    void Poll() {
        QWidget* m = QApplication::activeModalWidget();
        // A box takes its buttons once it is up and active.
        if (Paused || !m || !m->isVisible() || (!m->isActiveWindow() && ++FTries < 300)) return;
        FTries = 0;
        QString text;
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m))
            text = box->LabelText()->text();
        else
            text = m->metaObject()->className();
        if (FButtons.empty()) {
            // The program's boxes take no close from the title bar: the last button answers.
            Unexpected << text;
            if (auto* box = dynamic_cast<TMessageBoxForm*>(m); box && !box->Buttons().empty())
                box->Buttons().back()->click();
            else
                m->close();
            return;
        }
        const QString button = FButtons.front();
        QPushButton* b = nullptr;
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
            for (QPushButton* p : box->Buttons())
                if (p->text() == button) b = p;
        } else if (auto* q = dynamic_cast<TAsystentQuestionForm*>(m)) {
            b = q->ButtonByText(button);
        }
        if (!b) return;
        FButtons.pop_front();
        Texts << text;
        Titles << m->windowTitle();
        b->click();
    }
    QTimer FPoll;
    std::deque<QString> FButtons;
    int FTries = 0;
};

// The internet relief written into the taxpayer's PIT/O of the scale return; 0 without it.
Currency InternetInPITO(IDataTransferSet* Set) {
    TIntfPtr<IDataTransferPITSkala> skala = Set->GetPITSkala(kogo_podatnika, false, rp_PIT37);
    TIntfPtr<IDataTransferPITO> pito = skala ? skala->GetDataTransferPITO(0, false) : nullptr;
    auto* form = pito ? dynamic_cast<IDataTransferForm*>(pito.Get()) : nullptr;
    Currency sum;
    for (int i = 0; form && i < form->ItemCount(); ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i);
            item && item->GetAnalytic().contains(QStringLiteral("UlgaInternetowa")) &&
            item->DataType() == dtt_Currency && !item->GetIsEmpty())
            sum = sum + item->GetAsCurr();
    return sum;
}

struct AsystentRoundTest : AssistantFixture {
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
        Core->SettingsModule()->SetShowCalloutMessagesWithFormulControl(true);
        Core->SettingsModule()->Save();
        TTestInternetItem::FrameClass() = [](QWidget* Host) -> IAsystentFrame* {
            return new TRoundFrame(Host);
        };
        Panel = new TMessagesPanel(W, W, true);
        Panel->setGeometry(650, 130, 290, 200);
        Panel->show();
        A->MessagesPanel = Panel;
        W->SetAsystentMessagesVisible(true);
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    }
    void TearDown() override {
        delete Panel;
        AssistantFixture::TearDown();
    }
    TRoundFrame* Open(TAsystentItem* Item) {
        Item->CreateFrame(nullptr);
        auto* f = dynamic_cast<TRoundFrame*>(Item->AsystentFrame());
        if (f) {
            EXPECT_TRUE(QTest::qWaitFor([f] { return f->Ryczalt->isVisible(); }, 2000));
        }
        return f;
    }
    // Clicks into the edit, selects what it holds and types over it.
    void Type(TEdit* E, const QString& Text) {
        E->window()->activateWindow();
        QTest::mouseClick(E, Qt::LeftButton, {}, QPoint(E->width() / 2, E->height() / 2));
        ASSERT_SOON(E->hasFocus());
        QTest::keyClick(E, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(E, Text);
    }
    // A key to the focused control (a closed box may have left the window inactive).
    void Key(Qt::Key K, Qt::KeyboardModifiers M = {}) {
        if (!W->isActiveWindow()) {
            W->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(W));
        }
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        QTest::keyClick(f, K, M);
    }
    static QString Focused() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("-");
    }
    TIntfPtr<IDataTransferSet> Set() const { return Engine()->GetZestaw(); }
    bool HasScaleReturn(TKogoDanePIT Kogo) const {
        return Set()->GetPITSkala(Kogo, false, rp_PIT37) || Set()->GetPITSkala(Kogo, false, rp_PIT36);
    }
    TShapeWidget* Summary() const { return dynamic_cast<TShapeWidget*>(W->AsystentMessageBackground()); }

    TMessagesPanel* Panel = nullptr;
};

TEST_F(AsystentRoundTest, AUserWalksTheReliefTopicThroughThePage) {
    TAnswers answers;
    TTestInternetItem* item = InternetItem(kdPod);
    ASSERT_TRUE(item);
    TRoundFrame* f = Open(item);
    ASSERT_TRUE(f);
    Picture(Q("round-01-open"));

    // "Nie" to the scale return: the warning, nothing written, no return made.
    answers.Expect({"Nie", "Ok"});
    Type(f->Skala, Q("500"));
    Key(Qt::Key_Return);
    ASSERT_SOON(answers.Done());
    ASSERT_EQ(answers.Texts.size(), 2);
    EXPECT_TRUE(answers.Texts[0].startsWith(
        Q("Odliczenie od skali podatkowej wymaga utworzenia zeznania PIT-36/37.")));
    EXPECT_TRUE(answers.Texts[0].endsWith(Q("Czy utworzyć?")));
    EXPECT_EQ(
        answers.Texts[1],
        Q("Wybrano \"Nie\". Dane zostały utracone – załącznik nie może istnieć bez zeznania głównego."));
    EXPECT_EQ(item->Skala()->AsText(), QString());
    EXPECT_FALSE(HasScaleReturn(kogo_podatnika));

    // "760" and Enter, "Tak": the PIT-37 with its PIT/O holding 760,00; the bar comes.
    answers.Texts.clear();
    answers.Expect({"Tak"});
    Type(f->Skala, Q("760"));
    Key(Qt::Key_Return);
    ASSERT_SOON(answers.Done());
    EXPECT_TRUE(Set()->GetPITSkala(kogo_podatnika, false, rp_PIT37));
    EXPECT_TRUE(Set()->GetPITSkala(kogo_podatnika, false, rp_PIT37)->GetDataTransferPITO(0, false));
    EXPECT_EQ(InternetInPITO(Set().Get()), Zl(760));
    Key(Qt::Key_Tab);
    EXPECT_EQ(f->Skala->text(), Q("760,00 zł"));
    ASSERT_SOON(f->AcceptCancelContentVisible());
    Picture(Q("round-02-760"));

    // "Anuluj" empties the answer and the box; the frame goes.
    QPointer<TRoundFrame> gone = f;
    QTest::mouseClick(f->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(item->Skala()->AsText(), QString());
    EXPECT_EQ(InternetInPITO(Set().Get()), Zl(0));
    ASSERT_SOON(!gone);

    // The previous year ticked without an amount: the amount's edit takes the finding's colour, the panel
    // lists it and the summary line counts it on the finding's colour.
    f = Open(item);
    ASSERT_TRUE(f);
    QTest::mouseClick(f->Tick, Qt::LeftButton, {}, QPoint(8, f->Tick->height() / 2));
    EXPECT_EQ(item->KorzystalRokPoprzedni()->AsText(), Q("-1"));
    ASSERT_EQ(Panel->Count(), 1);
    EXPECT_EQ(Panel->MessageLabels()[0]->Message()->Text(),
              Q("Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu."));
    EXPECT_EQ(f->Skala->Color(), 0xFFFFB7A7u);
    EXPECT_EQ(W->AsystentMessageLabel()->Text(), Q("Błędy: 1, informacje: 0"));
    EXPECT_EQ(Summary()->Shape()->Fill()->Color(), 0xFFFFE3C7u);

    // The pointer resting on the edit brings its callout half a second later.
    QElapsedTimer t;
    t.start();
    QTest::mouseMove(W, f->Skala->mapTo(W, QPoint(3, 3)));
    QTest::mouseMove(f->Skala, QPoint(f->Skala->width() / 2, f->Skala->height() / 2));
    ASSERT_SOON(f->Skala->AsystentControl()->MessagesCalloutPanel() &&
                f->Skala->AsystentControl()->MessagesCalloutPanel()->isVisible());
    EXPECT_GE(t.elapsed(), 450);
    QTest::qWait(600);
    Picture(Q("round-03-finding"));
    // The frame resized and moved: the callout follows the edit.
    QPointer<TMessagesCalloutPanel> callout = f->Skala->AsystentControl()->MessagesCalloutPanel();
    const int calloutX = callout->x();
    const int editX = f->Skala->mapTo(W, QPoint(0, 0)).x();
    Host->layout()->setContentsMargins(40, 0, 0, 0);
    ASSERT_SOON(f->Skala->mapTo(W, QPoint(0, 0)).x() == editX + 40);
    ASSERT_TRUE(callout);
    EXPECT_EQ(callout->x(), calloutX + 40);
    Host->layout()->setContentsMargins(0, 0, 0, 0);

    // A click on the finding's line focuses the edit.
    QTest::mouseMove(W, QPoint(W->width() - 5, W->height() - 5));
    TMessageLabel* line = Panel->MessageLabels()[0];
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(10, line->height() / 2));
    ASSERT_SOON(f->Skala->hasFocus());

    // "2+3" gives 5,00 zł (asking for the return again: the cancel let it go).
    if (!HasScaleReturn(kogo_podatnika)) answers.Expect({"Tak"});
    Type(f->Skala, Q("2+3"));
    Key(Qt::Key_Tab);
    ASSERT_SOON(answers.Done());
    EXPECT_EQ(f->Skala->text(), Q("5,00 zł"));
    EXPECT_EQ(item->Skala()->AsFormatText(), Q("5,00 zł"));
    EXPECT_EQ(Panel->Count(), 0);
    EXPECT_EQ(W->AsystentMessageLabel()->Text(), Q("Błędy: 0, informacje: 0"));

    // The slider moves 37 % of 1234,56 zł to the flat rate: 460,00 zł, and 774,56 zł stay on the scale.
    Type(f->Skala, Q("1234,56"));
    Key(Qt::Key_Tab);
    ASSERT_EQ(item->Skala()->AsFormatText(), Q("1234,56 zł"));
    f->Slider->Update(f->Skala, f->Ryczalt);
    ASSERT_TRUE(f->Slider->isEnabled());
    QStyleOptionSlider o;
    o.initFrom(f->Slider);
    o.orientation = f->Slider->orientation();
    o.minimum = f->Slider->minimum();
    o.maximum = f->Slider->maximum();
    o.sliderPosition = o.sliderValue = f->Slider->value();
    const QRect handle =
        f->Slider->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, f->Slider);
    const QRect groove =
        f->Slider->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, f->Slider);
    const int span = groove.width() - handle.width();
    const int at37 =
        groove.x() + handle.width() / 2 + QStyle::sliderPositionFromValue(o.minimum, o.maximum, 37, span);
    QTest::mousePress(f->Slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(f->Slider, QPoint(at37, handle.center().y()));
    QTest::mouseRelease(f->Slider, Qt::LeftButton, {}, QPoint(at37, handle.center().y()));
    ASSERT_EQ(f->Slider->value(), 37);
    ASSERT_SOON(item->Ryczalt()->AsFormatText() == Q("460,00 zł"));
    EXPECT_EQ(item->Skala()->AsFormatText(), Q("774,56 zł"));
    EXPECT_EQ(f->Skala->text(), Q("774,56 zł"));
    EXPECT_EQ(f->Ryczalt->text(), Q("460,00 zł"));
    Picture(Q("round-04-slider"));

    // Tab and Shift+Tab go round the answers and the bar's buttons and pass over a read-only answer.
    ASSERT_SOON(f->AcceptCancelContentVisible());
    f->AcceptButton()->setObjectName(Q("Akceptuj"));
    f->CancelButton()->setObjectName(Q("Anuluj"));
    f->Tick->setFocus();
    ASSERT_SOON(f->Tick->hasFocus());
    QStringList forward;
    for (int i = 0; i < 5; ++i) {
        Key(Qt::Key_Tab);
        forward << Focused();
    }
    EXPECT_EQ(forward, QStringList({Q("Skala"), Q("Ryczalt"), Q("Akceptuj"), Q("Anuluj"), Q("Tick")}));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Q("Anuluj"));
    auto* ryczaltNode = dynamic_cast<TAsyField*>(item->Ryczalt()->AsyField());
    ASSERT_TRUE(ryczaltNode);
    ryczaltNode->SetReadOnly(true);
    f->Skala->setFocus();
    ASSERT_SOON(f->Skala->hasFocus());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Q("Akceptuj"));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Q("Skala"));
    ryczaltNode->SetReadOnly(false);

    // A question first writes the amount being typed.
    Type(f->Skala, Q("900"));
    QString seen;
    WhenModal([&](QWidget* m) {
        seen = item->Skala()->AsText();
        dynamic_cast<TAsystentQuestionForm*>(m)->ButtonByText(Q("Wróć do edycji"))->click();
    });
    answers.Paused = true;
    EXPECT_EQ(ShowAsystentItemAcceptCancelDialog(f), aiacdBack);
    answers.Paused = false;
    EXPECT_EQ(seen, Q("900"));

    // Leaving the changed topic asks: back keeps it, accept keeps the answers and lets it go.
    answers.Expect({"Wróć do edycji"});
    EXPECT_FALSE(A->CheckDialog());
    ASSERT_SOON(answers.Done());
    EXPECT_EQ(item->AsystentFrame(), f);
    answers.Expect({"Akceptuj"});
    gone = f;
    EXPECT_TRUE(A->CheckDialog());
    ASSERT_SOON(answers.Done());
    EXPECT_FALSE(item->IsModified());
    EXPECT_EQ(item->Skala()->AsFormatText(), Q("900,00 zł"));

    // The identifiers of the help: "OpenAsystent" opens the topic's frame, "OpenFormul" adds a PIT-11.
    ASSERT_SOON(!gone);
    EXPECT_TRUE(Core->OpenItemFromId(W, Q("OpenAsystent") + kInternetGUID));
    ASSERT_TRUE(dynamic_cast<TRoundFrame*>(item->AsystentFrame()));
    const QString pit11 = FindFormClassHelpGUID(Q("TPIT11_2022"));
    ASSERT_FALSE(pit11.isEmpty());
    EXPECT_FALSE(Set()->GetPIT11_29(kogo_podatnika, 0, false));
    EXPECT_TRUE(Core->OpenItemFromId(W, Q("OpenFormul") + pit11));
    EXPECT_TRUE(Set()->GetPIT11_29(kogo_podatnika, 0, false));
    EXPECT_TRUE(answers.Unexpected.isEmpty()) << answers.Unexpected.join(u'|').toStdString();

    // A spouse's amount asks for the spouse's scale return and the kind of settlement; "Wspólne" makes
    // it joint.
    // The new PIT-11 shows in the page in place of the topic's frame; it goes back into the set.
    EXPECT_TRUE(A->FormulVisible);
    EXPECT_EQ(item->AsystentFrame(), nullptr);
    MainFrame->AsystentTree()->HideFormularz(true);
    TTestInternetItem* spouse = InternetItem(kdMal);
    ASSERT_TRUE(spouse);
    TRoundFrame* sf = Open(spouse);
    ASSERT_TRUE(sf);
    answers.Texts.clear();
    answers.Titles.clear();
    answers.Expect({"Tak", "Wspólne"});
    Type(sf->Skala, Q("100"));
    Key(Qt::Key_Return);
    ASSERT_SOON(answers.Done());
    ASSERT_EQ(answers.Titles.size(), 2);
    EXPECT_TRUE(answers.Texts[0].startsWith(Q("Odliczenie od skali podatkowej")));
    EXPECT_EQ(answers.Titles[1], Q("Rodzaj rozliczenia"));
    EXPECT_EQ(Kind(), rrMalzonkowRazem);
    EXPECT_EQ(spouse->Skala()->AsFormatText(), Q("100,00 zł"));
    EXPECT_TRUE(answers.Unexpected.isEmpty()) << answers.Unexpected.join(u'|').toStdString();
    Key(Qt::Key_Tab);
    Picture(Q("round-05-spouse"));
    sf->Accept();

    // The spouse's data deleted: asked, then the spouse's PIT-11 and amounts go.
    ASSERT_TRUE(A->AddFormularzWejsciowy(przych_PIT11_29, kogo_malzonka, false));
    ASSERT_TRUE(Set()->GetPIT11_29(kogo_malzonka, 0, false));
    A->UpdateControls();
    answers.Texts.clear();
    answers.Expect({"Tak"});
    EXPECT_EQ(A->DeleteMalzonekData(), dmdDeleted);
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_TRUE(answers.Texts[0].startsWith(Q("Utworzono moduł(-y) / podano kwoty małżonka")));
    EXPECT_FALSE(Set()->GetPIT11_29(kogo_malzonka, 0, false));
    EXPECT_EQ(Internet(kdMal)->Count(), 0);
    EXPECT_TRUE(Set()->GetPIT11_29(kogo_podatnika, 0, false));
    EXPECT_EQ(item->Skala()->AsFormatText(), Q("900,00 zł"));
    Picture(Q("round-06-end"));
    EXPECT_TRUE(answers.Unexpected.isEmpty()) << answers.Unexpected.join(u'|').toStdString();
}

} // namespace test_asystent_round
