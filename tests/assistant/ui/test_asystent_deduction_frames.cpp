// The small deduction topics in a real window: each opens for its person, takes what is typed and puts it
// into the PIT/O; the abolition relief's three blocks with their person words, Tab order and the linear
// block's refusal text; the IKZE switches and person word; the other deductions' kinds and links; the
// rebind of every topic after a rebuilt engine.
#include "asystent_topic_fixture.h"
#include "base/child_of.h"

#include "../deductions/deductions_fixture.h"

#include "assistant/ui/asystent_ikze_frame.h"
#include "assistant/ui/asystent_inne_odliczenia_od_dochodu_frame.h"
#include "assistant/ui/asystent_inne_odliczenia_od_podatku_frame.h"
#include "assistant/ui/asystent_termomodernizacja_frame.h"
#include "assistant/ui/asystent_ulga_abolicyjna_frame.h"
#include "assistant/ui/asystent_ulga_abolicyjna_internal_frame.h"
#include "assistant/ui/asystent_wyszkolenie_uczniow_frame.h"
#include "assistant/ui/asystent_zwrot_swiadczen_frame.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_rows.h"
#include "ui/controls/browser_windows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

namespace test_asystent_deduction_frames {

using namespace assistant_fixture;
using namespace uAsystentControls;
using deductions_fixture::Dochod;
using deductions_fixture::Kw;
using deductions_fixture::Podatek;
using uAsystentUlgaAbolicyjnaInternalFrame::TAsystentUlgaAbolicyjnaInternalFrame;

namespace test_asystent_deduction_frames {
TPoleFormularza* Wpis(TKwota2Nieujemna* w) {
    auto* row = dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(w);
    return row ? row->Wpis : nullptr;
}
} // namespace test_asystent_deduction_frames
using namespace test_asystent_deduction_frames;

struct DeductionFramesTest : TopicFixture {
    // Frames left with typed answers would ask at closing whether to keep them.
    void TearDown() override {
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
    }
    // The PIT/O of the person's scale return as the engine's forms hold it now.
    TPITO* ScalePITO(TKogoDane Kogo = kdPod) {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h =
            root ? root->Holder()->FHolder(THolderClass::THPITSkala, Kogo, false, 0, rp_Default) : nullptr;
        THolder* o = h ? h->FHolder(THolderClass::THPITO, kdUndef, false, 0, rp_Default) : nullptr;
        return o ? dynamic_cast<TPITO*>(o->Form()) : nullptr;
    }
    // The frame's picture at the height its content asks for: the test host grows for it meanwhile.
    void Picture(QWidget* Frame, const QString& Name) {
        InGrownHost(Frame, [&] { FramePicture(Frame, Name); });
    }
    // Types into an edit of the assistant and leaves it with Enter; the message boxes that come up get the
    // answers given, in order.
    void Commit(TEdit* Edit, const QString& Text, const QStringList& Answers = {}) {
        Edit->window()->activateWindow();
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        for (const QString& a : Answers)
            AnswerNextBox(a);
        QTest::keyClick(Edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Ticks a check box with the mouse, answering the boxes that come up.
    void Tick(TCheckBox* Box, const QStringList& Answers = {}) {
        Box->window()->activateWindow();
        for (const QString& a : Answers)
            AnswerNextBox(a);
        QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
        QApplication::processEvents();
    }
    // A settlement of spouses filing separately, so that each has returns of their own.
    void MakeSeparate() {
        uAsystent::TAsystent::CloseAsystentPage(W);
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowOsobno));
        W->SetRozliczenieVisible(true);
        A = Open();
    }
};

// One topic of the table: its collection's texts, the edit of its scale amount and the PIT/O box it fills.
struct TTopicCase {
    const char* Name;
    std::function<TAsystentCollection*(DeductionFramesTest&, TKogoDane)> Col;
    const char* ClassName;
    const char* Podatnik;
    const char* Malzonek;
    const char* GuidPodatnik;
    const char* GuidMalzonek;
    TMenuID MenuID;
    const char* MenuPath;
    std::function<TEdit*(IAsystentFrame*)> Skala;
    std::function<TPoleFormularza*(TPITO*)> Box;
};

template <class T> std::function<TAsystentCollection*(DeductionFramesTest&, TKogoDane)> ColOf() {
    return [](DeductionFramesTest& t, TKogoDane k) -> TAsystentCollection* { return t.Col<T>(k); };
}
template <class TFrame> std::function<TEdit*(IAsystentFrame*)> SkalaOf(TEdit* (TFrame::*Get)() const) {
    return [Get](IAsystentFrame* f) -> TEdit* {
        auto* t = dynamic_cast<TFrame*>(f);
        return t ? (t->*Get)() : nullptr;
    };
}

const std::vector<TTopicCase>& Topics() {
    using namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame;
    using namespace uAsystentTermomodernizacjaFrame;
    using namespace uAsystentIKZEFrame;
    using namespace uAsystentWyszkolenieUczniowFrame;
    using namespace uAsystentUlgaAbolicyjnaFrame;
    using namespace uAsystentInneOdliczeniaOdDochoduFrame;
    using namespace uAsystentInneOdliczeniaOdPodatkuFrame;
    static const std::vector<TTopicCase> t = {
        {"returned benefits", ColOf<TZwrotNienalezniePobranychSwiadczenAsystentCollection>(),
         "TZwrotNienalezniePobranychSwiadczenAsystentCollection",
         "Zwrot nienależnie pobranych świadczeń podatnika", "Zwrot nienależnie pobranych świadczeń małżonka",
         "BF556869EFA04664B7C3F1B232B77B77", "97F2A2A28ECF4032BE9FA978D9F9A35F", odlicz_zwrotSwiadczen,
         "\"Zwrot nienależnie pobranych świadczeń\"",
         SkalaOf(&TAsystentZwrotNienalezniePobranychSwiadczenFrame::Skala),
         [](TPITO* p) { return Wpis(Dochod(p, 1)->PITO_ZwrotSwiadczen); }},
        {"thermo-modernisation", ColOf<TTermomodernizacjaAsystentCollection>(),
         "TTermomodernizacjaAsystentCollection", "Termomodernizacja podatnika", "Termomodernizacja małżonka",
         "2257D4F69AED4B7B8F213C4605C3F9FE", "BC12A168A93546A8B708E3E8729F4ADE", odlicz_Termomodernizacja,
         "\"Termomodernizacja\"", SkalaOf(&TTermomodernizacjaFrame::Skala),
         [](TPITO* p) { return Wpis(Dochod(p, 1)->PITO_Termomodernizacja); }},
        {"IKZE", ColOf<TIKZEAsystentCollection>(), "TIKZEAsystentCollection", "IKZE podatnika",
         "IKZE małżonka", "715EA63579EC4FC7BD5DBA88D9E4BB23", "9CD1B1E3DE7F45C898B9263220958A6C", odlicz_ikze,
         "IKZE", SkalaOf(&TAsystentIKZEFrame::Skala),
         [](TPITO* p) { return Wpis(Dochod(p, 1)->PITO_WplatyNaIKZE); }},
        {"pupil training", ColOf<TWyszkolenieUczniowAsystentCollection>(),
         "TWyszkolenieUczniowAsystentCollection", "Wyszkolenie uczniów podatnika",
         "Wyszkolenie uczniów małżonka", "A4904FAB4E964D8AA62C2CA5369D581C",
         "DC2547DD2795426D8FDDAAB1BFCB0DFC", odlicz_wyszkolenieUczniow, "\"Wyszkolenie uczniów\"",
         SkalaOf(&TAsystentWyszkolenieUczniowFrame::Skala),
         [](TPITO* p) { return Wpis(Podatek(p, 1)->PITO_UlgaZaWyszkolenieUczniow); }},
        {"abolition relief", ColOf<TUlgaAbolicyjnaAsystentCollection>(), "TUlgaAbolicyjnaAsystentCollection",
         "Ulga abolicyjna podatnika", "Ulga abolicyjna małżonka", "45332B7C726B4E9EB00B57A762D5F86E",
         "E07B81971260437E968A5314A1D01CFF", odlicz_ulgaAbolicyjna, "\"Ulga abolicyjna\"",
         [](IAsystentFrame* f) -> TEdit* {
             auto* t = dynamic_cast<TAsystentUlgaAbolicyjnaFrame*>(f);
             return t ? t->SkalaFrame()->Kwota() : nullptr;
         },
         [](TPITO* p) -> TPoleFormularza* {
             auto* u = dynamic_cast<TPITO_UlgaArt27g*>(Podatek(p, 1)->PITO_UlgaArt27g);
             return u ? u->PITO_pp1UlgaArt27g : nullptr;
         }},
        {"other deductions from income", ColOf<TInneOdliczeniaOdDochoduAsystentCollection>(),
         "TInneOdliczeniaOdDochoduAsystentCollection", "Inne odliczenia i tzw. ulga e-Toll podatnika",
         "Inne odliczenia i tzw. ulga e-Toll małżonka", "C1924B9D00664D7D8B6116BC971639AA",
         "9FF0CDB064B7433592A5797288E4AD71", odlicz_OdDochodu, "\"Inne odliczenia i tzw. ulga e-Toll\"",
         SkalaOf(&TAsystentInneOdliczeniaOdDochoduFrame::Skala),
         [](TPITO* p) { return Wpis(Dochod(p, 1)->PITO_InneUlgiOdDochodu); }},
        {"other deductions from tax", ColOf<TInneOdliczeniaOdPodatkuAsystentCollection>(),
         "TInneOdliczeniaOdPodatkuAsystentCollection", "Inne ulgi od podatku podatnika",
         "Inne ulgi od podatku małżonka", "2F8385A4FB0D4EB2AE37CBD166627B0C",
         "B87405BC848D4C24B707F90C36DCDE21", odlicz_OdPodatku, "\"Inne ulgi od podatku\"",
         SkalaOf(&TAsystentInneOdliczeniaOdPodatkuFrame::Skala),
         [](TPITO* p) { return Wpis(Podatek(p, 1)->PITO_InneUlgiOdPodatku); }},
    };
    return t;
}

// Every topic stands for both persons in the deductions with its texts, opens its frame for the taxpayer,
// and what is typed into the scale amount lands in the PIT/O of the scale return the first answer made.
TEST_F(DeductionFramesTest, EveryTopicOpensTakesItsAmountAndFillsItsBox) {
    bool first = true;
    for (const TTopicCase& c : Topics()) {
        SCOPED_TRACE(c.Name);
        TAsystentCollection* pod = c.Col(*this, kdPod);
        TAsystentCollection* mal = c.Col(*this, kdMal);
        ASSERT_TRUE(pod && mal);
        EXPECT_EQ(pod->ClassName(), Q(c.ClassName));
        EXPECT_EQ(pod->Caption(), Q(c.Podatnik));
        EXPECT_EQ(pod->GetTreeCaption(), Q(c.Podatnik));
        EXPECT_EQ(mal->Caption(), Q(c.Malzonek));
        EXPECT_EQ(mal->ItemCaption(), Q(c.Malzonek) + A->ImieNazwisko0005710(kdMal, -1));
        EXPECT_EQ(pod->GUID(), Q(c.GuidPodatnik));
        EXPECT_EQ(mal->GUID(), Q(c.GuidMalzonek));
        EXPECT_EQ(pod->MenuID(), c.MenuID);
        EXPECT_EQ(mal->MenuKogo(), kdMal);
        EXPECT_EQ(pod->MenuPath(), Q(c.MenuPath));
        EXPECT_EQ(pod->MaxCount(), 1);
        EXPECT_EQ(pod->CollectionType(), actOdliczenia);

        IAsystentFrame* frame = OpenFrame<TAsystentBaseFrame>(pod);
        ASSERT_TRUE(frame);
        EXPECT_EQ(dynamic_cast<TAsystentBaseFrame*>(frame)->ItemCaption()->text(), pod->ItemCaption());
        // The form fits the design width of the topic frames.
        QApplication::processEvents();
        EXPECT_LE(frame->FrameWidget()->minimumSizeHint().width(), TAsystentBaseFrame::DesignWidth);
        TEdit* skala = c.Skala(frame);
        ASSERT_TRUE(skala);
        EXPECT_EQ(skala->FormulRequire(), afrSkalaPodatnik);
        // The first amount makes the scale return; the others find it.
        Commit(skala, QStringLiteral("120"), first ? QStringList{QStringLiteral("Tak")} : QStringList{});
        first = false;
        EXPECT_EQ(skala->AsystentField()->AsFormatText(), QStringLiteral("120,00 zł"));
        TPITO* p = ScalePITO();
        ASSERT_TRUE(p);
        EXPECT_EQ(Kw(c.Box(p)), 120.0);
        Picture(frame->FrameWidget(), QString::fromLatin1(c.Name).replace(u' ', u'-'));
        pod->Item(0)->DestroyFrame();
    }
    EXPECT_EQ(boxTexts.size(), 1);
}

// ---------------------------------------------------------------- abolition relief

struct AbolitionFrameTest : DeductionFramesTest {
    uAsystentUlgaAbolicyjnaFrame::TAsystentUlgaAbolicyjnaFrame* Frame(TKogoDane Kogo) {
        return OpenFrame<uAsystentUlgaAbolicyjnaFrame::TAsystentUlgaAbolicyjnaFrame>(
            Col<uAsystentUlgaAbolicyjnaFrame::TUlgaAbolicyjnaAsystentCollection>(Kogo));
    }
    static std::vector<TAsystentUlgaAbolicyjnaInternalFrame*>
    Blocks(uAsystentUlgaAbolicyjnaFrame::TAsystentUlgaAbolicyjnaFrame* F) {
        return {F->SkalaFrame(), F->LiniowkaFrame(), F->RyczaltFrame()};
    }
};

// The spouse's blocks name the spouse in the case each label needs, once: a second update finds nothing
// left to replace. Each block has its title, and every bound control needs the spouse's return of its block.
TEST_F(AbolitionFrameTest, TheSpousesBlocksNameTheSpouseAndNeedTheSpousesReturns) {
    MakeJoint();
    auto* f = Frame(kdMal);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ItemCaption()->text(), Q("Ulga abolicyjna małżonka"));
    const char* titles[] = {"Ulga abolicyjna odliczana od podatku wg skali",
                            "Ulga abolicyjna odliczana od podatku liniowego",
                            "Ulga abolicyjna odliczana od ryczałtu"};
    const TAsystentFormulRequire requires_[] = {afrSkalaMalzonek, afrLiniowkaMalzonek, afrRyczaltMalzonek};
    for (int run = 0; run < 2; ++run) {
        for (int b = 0; b < 3; ++b) {
            TAsystentUlgaAbolicyjnaInternalFrame* block = Blocks(f)[size_t(b)];
            SCOPED_TRACE(b);
            EXPECT_EQ(block->LabelTitle()->text(), Q(titles[b]));
            EXPECT_EQ(block->Label1()->text(), Q("Ulga małżonka, o której mowa w"));
            EXPECT_EQ(block->Label13()->text(),
                      Q("na PIT-36: na załączniku(-ach) PIT/ZG małżonka (załączonych do PIT-36)"));
            EXPECT_EQ(block->Label18()->text(), Q(", małżonek:"));
            for (TAsystentBoundControl* c : std::initializer_list<TAsystentBoundControl*>{
                     block->SposobPrzezProgram(), block->SposobSamodzielnie(),
                     block->SkladkSpolecznDotUlgArt27g(), block->pp1UlgaArt27gPrzedLimitem(),
                     block->OsiagnalTylkoDochody(), block->OsiagnalNIETylkoDochody(), block->NieOsiagnal(),
                     block->Kwota()}) {
                EXPECT_EQ(c->FormulRequire(), requires_[b]);
                EXPECT_TRUE(c->AsystentField());
            }
            // The links show their designed texts and carry their legal basis.
            EXPECT_EQ(block->Label8()->Text(), Q("art. 27g ust. 2 ustawy"));
            ASSERT_TRUE(block->Label8()->HelpControllerList());
            EXPECT_EQ(block->Label8()->HelpControllerList()->front()->Analytic,
                      Q("{CB290643-CCB9-4475-B31A-7FAA291B7EE5}"));
        }
        f->UpdateFrame();
    }
    ASSERT_TRUE(f->HelpButton()->IsHelpButton());
    ASSERT_TRUE(f->Label2()->HelpControllerList());
    // The header's link underlines while the mouse is over it.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(f->Label2(), &enter);
    QApplication::processEvents();
    EXPECT_TRUE(f->Label2()->font().underline());
    QApplication::sendEvent(f->Label2(), &leave);
    QApplication::processEvents();
    EXPECT_FALSE(f->Label2()->font().underline());
    Picture(f, Q("abolition-relief-spouse"));
}

// Tab runs through the scale block, then the linear one, then the lump-sum one, each in its designed order.
TEST_F(AbolitionFrameTest, TabRunsThroughTheThreeBlocksInTurn) {
    auto* f = Frame(kdPod);
    ASSERT_TRUE(f);
    W->activateWindow();
    QApplication::processEvents();
    std::vector<QWidget*> expected;
    for (TAsystentUlgaAbolicyjnaInternalFrame* b : Blocks(f))
        for (QWidget* c : std::initializer_list<QWidget*>{
                 b->SposobPrzezProgram(), b->SposobSamodzielnie(), b->SkladkSpolecznDotUlgArt27g(),
                 b->pp1UlgaArt27gPrzedLimitem(), b->OsiagnalTylkoDochody(), b->OsiagnalNIETylkoDochody(),
                 b->NieOsiagnal(), b->Kwota()})
            expected.push_back(c);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == expected.front());
    for (size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected[i])
            << i << " "
            << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QString());
    }
    // Shift+Tab goes back from the lump-sum block into the linear one.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), expected[15]);
}

// Refusing the linear return when ticking a method of the linear block keeps the tick out and tells why
// with the block's own text; the scale block of the spouse asks for the spouse's scale return.
TEST_F(AbolitionFrameTest, RefusingTheReturnKeepsTheTickOutWithTheBlocksText) {
    auto* f = Frame(kdPod);
    ASSERT_TRUE(f);
    Tick(f->LiniowkaFrame()->SposobPrzezProgram(), {Q("Nie"), Q("Ok")});
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_TRUE(
        boxTexts[0].startsWith(Q("Odliczenie od podatku liniowego wymaga utworzenia zeznania PIT-36L.")));
    EXPECT_EQ(boxTexts[1],
              Q("Wybrano \"Nie\". Dane zostały utracone – odliczenie od podatku liniowego nie może "
                "istnieć bez zeznania głównego."));
    EXPECT_FALSE(f->LiniowkaFrame()->SposobPrzezProgram()->isChecked());
    auto* item = dynamic_cast<uAsystentUlgaAbolicyjnaFrame::TUlgaAbolicyjnaAsystentItem*>(f->AsystentItem());
    EXPECT_TRUE(item->FSposobLiniowkaPrzezProgram->IsEmpty() ||
                item->FSposobLiniowkaPrzezProgram->AsText() == u"0");
    EXPECT_FALSE(Engine()->GetZestaw()->GetPIT36L(kogo_podatnika, false));

    // The lump-sum block keeps the default text.
    boxTexts.clear();
    Tick(f->RyczaltFrame()->SposobSamodzielnie(), {Q("Nie"), Q("Ok")});
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_EQ(
        boxTexts[1],
        Q("Wybrano \"Nie\". Dane zostały utracone – załącznik nie może istnieć bez zeznania głównego."));
}

// Ticking a method of the spouse's scale block while the spouse has no scale return offers to make it, as
// every control of the block does; "Tak" makes the return and keeps the tick.
TEST_F(AbolitionFrameTest, TheSpousesScaleBlockOffersTheSpousesScaleReturn) {
    MakeSeparate();
    auto* f = Frame(kdMal);
    ASSERT_TRUE(f);
    ASSERT_FALSE(Engine()->GetZestaw()->GetPITSkala(kogo_malzonka, false, rp_PIT37));
    Tick(f->SkalaFrame()->SposobSamodzielnie(), {Q("Tak")});
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(
        boxTexts[0].startsWith(Q("Odliczenie od skali podatkowej wymaga utworzenia zeznania PIT-36/37.")));
    auto* item = dynamic_cast<uAsystentUlgaAbolicyjnaFrame::TUlgaAbolicyjnaAsystentItem*>(f->AsystentItem());
    EXPECT_EQ(item->FSposobSkalaSamodzielnie->AsText(), QStringLiteral("-1"));
    EXPECT_TRUE(Engine()->GetZestaw()->GetPITSkala(kogo_malzonka, false, rp_PIT37) ||
                Engine()->GetZestaw()->GetPITSkala(kogo_malzonka, false, rp_PIT36));
}

// The frame is as tall as its blocks and grows by the accept bar when that shows.
TEST_F(AbolitionFrameTest, TheFrameEndsBelowTheLumpSumBlockAndGrowsByTheBar) {
    auto* f = Frame(kdPod);
    ASSERT_TRUE(f);
    QApplication::processEvents();
    const int h = f->sizeHint().height();
    const int below = f->ClientArea()->height() - (f->RyczaltFrame()->geometry().bottom() + 1);
    EXPECT_GE(below, 0);
    EXPECT_LE(below, 8);
    f->SetAcceptCancelContentVisible(true);
    EXPECT_EQ(f->sizeHint().height(), h + f->AcceptCancelContent()->height());
}

// ---------------------------------------------------------------- returned benefits, thermo, IKZE, pupils

// The spouse's IKZE frame names the spouse where the form has "%kogo%", once; each switch needs the return
// of its column; the taxpayer's frame names the taxpayer.
TEST_F(DeductionFramesTest, IKZENamesThePersonAndItsSwitchesNeedTheirReturns) {
    using namespace uAsystentIKZEFrame;
    MakeJoint();
    auto* mal = OpenFrame<TAsystentIKZEFrame>(Col<TIKZEAsystentCollection>(kdMal));
    ASSERT_TRUE(mal);
    const QString rest =
        Q(" jest osobą prowadzącą pozarolniczą działalność, w rozumieniu art. 8 ust. 6 ustawy z "
          "dnia 13 października 1998 r. o systemie ubezpieczeń społecznych");
    EXPECT_EQ(mal->Label4()->text(), Q("Małżonek") + rest);
    mal->UpdateFrame();
    EXPECT_EQ(mal->Label4()->text(), Q("Małżonek") + rest);
    EXPECT_EQ(mal->SkalaKwadrat()->FormulRequire(), afrSkalaMalzonek);
    EXPECT_EQ(mal->RyczaltKwadrat()->FormulRequire(), afrRyczaltMalzonek);
    EXPECT_EQ(mal->LiniowkaKwadrat()->FormulRequire(), afrLiniowkaMalzonek);
    EXPECT_EQ(mal->Liniowka()->FormulRequire(), afrLiniowkaMalzonek);
    EXPECT_EQ(mal->HelpButton1()->toolTip(), Q("Pomoc merytoryczna"));
    auto* item = dynamic_cast<TIKZEAsystentItem*>(mal->AsystentItem());
    EXPECT_TRUE(item->FLiniowkaKwadrat->Pole0005927c);
    EXPECT_FALSE(item->FSkalaKwadrat->Pole0005927c);
    Picture(mal, Q("ikze-spouse"));
    auto* pod = OpenFrame<TAsystentIKZEFrame>(Col<TIKZEAsystentCollection>(kdPod));
    ASSERT_TRUE(pod);
    EXPECT_EQ(pod->Label4()->text(), Q("Podatnik") + rest);
}

// An amount of the spouse's linear tax while the spouse has no PIT-36L: the edit offers the return, and
// "Nie" tells that the data are lost and keeps the amount out.
TEST_F(DeductionFramesTest, ThermoModernisationAsksForTheSpousesLinearReturn) {
    using namespace uAsystentTermomodernizacjaFrame;
    MakeSeparate();
    auto* f = OpenFrame<TTermomodernizacjaFrame>(Col<TTermomodernizacjaAsystentCollection>(kdMal));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->HelpButton()->IsHelpButton());
    EXPECT_TRUE(f->HelpButton1()->IsHelpButton());
    Commit(f->Liniowka(), QStringLiteral("300"), {Q("Nie"), Q("Ok")});
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_TRUE(
        boxTexts[0].startsWith(Q("Odliczenie od podatku liniowego wymaga utworzenia zeznania PIT-36L.")));
    EXPECT_EQ(
        boxTexts[1],
        Q("Wybrano \"Nie\". Dane zostały utracone – załącznik nie może istnieć bez zeznania głównego."));
    auto* item = dynamic_cast<TTermomodernizacjaAsystentItem*>(f->AsystentItem());
    EXPECT_TRUE(item->FLiniowka->IsEmpty());
    EXPECT_FALSE(Engine()->GetZestaw()->GetPIT36L(kogo_malzonka, false));
}

// The two-amount topics couple their slider to the scale and lump-sum edits.
TEST_F(DeductionFramesTest, TheSlidersSplitBetweenTheScaleAndLumpSumEdits) {
    using namespace uAsystentZwrotNienalezniePobranychSwiadczenFrame;
    using namespace uAsystentWyszkolenieUczniowFrame;
    auto* zwrot = OpenFrame<TAsystentZwrotNienalezniePobranychSwiadczenFrame>(
        Col<TZwrotNienalezniePobranychSwiadczenAsystentCollection>(kdPod));
    auto* uczniowie =
        OpenFrame<TAsystentWyszkolenieUczniowFrame>(Col<TWyszkolenieUczniowAsystentCollection>(kdPod));
    ASSERT_TRUE(zwrot && uczniowie);
    EXPECT_EQ(zwrot->TrackBar()->EditSkala(), zwrot->Skala());
    EXPECT_EQ(zwrot->TrackBar()->EditRyczalt(), zwrot->Ryczalt());
    EXPECT_EQ(uczniowie->TrackBar()->EditSkala(), uczniowie->Skala());
    EXPECT_EQ(uczniowie->Ryczalt()->FormulRequire(), afrRyczaltPodatnik);
    EXPECT_FALSE(zwrot->TrackBar()->isEnabled());
    EXPECT_EQ(ControlTag(zwrot->Skala()), 0);
    EXPECT_EQ(ControlTag(zwrot->Ryczalt()), 1);
}

// After a rebuilt engine each topic's items are bound again to the nodes of their own person, with new
// field wrappers, and an open frame binds its edits to them at its next update.
TEST_F(DeductionFramesTest, ARebuiltEngineRebindsEveryTopicToItsPersonsNode) {
    MakeSeparate();
    struct TBound {
        TAsystentItem* Item;
        TKogoDane Kogo;
        // The old wrapper's life: a new one may be made at the same address.
        std::weak_ptr<int> Old;
    };
    std::vector<TBound> bound;
    for (const TTopicCase& c : Topics())
        for (TKogoDane k : {kdPod, kdMal}) {
            TAsystentCollection* col = c.Col(*this, k);
            ASSERT_TRUE(col) << c.Name;
            ASSERT_TRUE(col->AddItem()) << c.Name;
            bound.push_back({col->Item(0), k, col->Item(0)->AsystentFields().front()->AliveToken()});
        }
    auto* termo = OpenFrame<uAsystentTermomodernizacjaFrame::TTermomodernizacjaFrame>(
        Col<uAsystentTermomodernizacjaFrame::TTermomodernizacjaAsystentCollection>(kdMal));
    ASSERT_TRUE(termo);
    Commit(termo->Skala(), QStringLiteral("200"), {Q("Tak")});
    TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
    A->RemoveIntf();
    TIntfPtr<IAsystent> root = TIntfPtr<IAsystent>::Adopt(
        static_cast<IAsystent*>(W->RozliczenieCore()->ActiveCalcModuleNG()->CreateAsystent()));
    root->SetZestaw(set.Get());
    root->Update();
    A->AssignIntfAddMode = true;
    A->AssignIntf(root.Get());
    A->AssignIntfAddMode = false;
    A->UpdateControls();
    for (const TBound& b : bound) {
        auto* item = dynamic_cast<uAsystentTopicFamily::TAsystentTopicItem*>(b.Item);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->AsyNode());
        EXPECT_EQ(item->NodeKogo(), b.Kogo);
        ASSERT_FALSE(item->AsystentFields().empty());
        EXPECT_TRUE(b.Old.expired());
    }
    auto* termoItem =
        dynamic_cast<uAsystentTermomodernizacjaFrame::TTermomodernizacjaAsystentItem*>(termo->AsystentItem());
    EXPECT_EQ(termo->Skala()->AsystentField(), termoItem->FSkala);
    EXPECT_EQ(termoItem->FSkala->AsFormatText(), QStringLiteral("200,00 zł"));
}

// ---------------------------------------------------------------- other deductions

// A kind typed into the spouse's lump-sum column asks for the spouse's PIT-28 as the amount does; the links
// beside the amounts carry their explanations, the e-Toll one with its two legal-basis links.
TEST_F(DeductionFramesTest, OtherDeductionsFromIncomeKindsNeedTheirReturnAndLinksExplain) {
    using namespace uAsystentInneOdliczeniaOdDochoduFrame;
    MakeSeparate();
    auto* f = OpenFrame<TAsystentInneOdliczeniaOdDochoduFrame>(
        Col<TInneOdliczeniaOdDochoduAsystentCollection>(kdMal));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->OpisRyczalt()->FormulRequire(), afrRyczaltMalzonek);
    EXPECT_EQ(f->OpisLiniowka()->FormulRequire(), afrLiniowkaMalzonek);
    EXPECT_EQ(f->SkalaEToll()->FormulRequire(), afrSkalaMalzonek);
    Commit(f->OpisRyczalt(), QStringLiteral("ulga"), {Q("Nie"), Q("Ok")});
    ASSERT_FALSE(boxTexts.isEmpty());
    EXPECT_TRUE(boxTexts[0].startsWith(Q("Odliczenie od ryczałtu wymaga utworzenia zeznania PIT-28.")));
    auto* item = dynamic_cast<TInneOdliczeniaOdDochoduAsystentItem*>(f->AsystentItem());
    EXPECT_TRUE(item->FOpisRyczalt->IsEmpty());
    EXPECT_TRUE(item->FOpisRyczalt->Pole0005927c);

    EXPECT_EQ(f->Label11()->AdditionalInfoLink(),
              Q("Inne ulgi (niemieszkaniowe) odliczane od dochodu (przychodu)"));
    EXPECT_TRUE(f->Label12()->IsLink());
    EXPECT_EQ(f->Label12()->AdditionalInfoLink(), f->LInfo9()->AdditionalInfoLink());
    EXPECT_TRUE(f->Label12()->AdditionalInfoLink().contains(
        Q("<a href=\"{8BCABADA-5100-4874-845C-F940BA0A5E34}\">art. 57aa ustawy</a>")));
    EXPECT_TRUE(f->Label12()->AdditionalInfoLink().contains(
        Q("<a href=\"{2257B69C-809F-451C-B215-29B9C3CE9647}\">art. 52ja ustawy</a>")));
    f->Label12()->Click();
    QString shown;
    for (auto* b : ChildrenOf<TFormulTooltipWebBrowserForm>(W)) {
        QFile page(b->FOnShowURL.toLocalFile());
        page.open(QIODevice::ReadOnly);
        shown += QString::fromUtf8(page.readAll());
        delete b;
    }
    EXPECT_TRUE(shown.contains(Q("tzw. ulgi e-Toll nie może przekroczyć kwoty"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(Q("8BCABADA-5100-4874-845C-F940BA0A5E34"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(Q("2257B69C-809F-451C-B215-29B9C3CE9647"))) << qPrintable(shown);
    EXPECT_EQ(f->HelpButton1()->toolTip(), Q("Pomoc merytoryczna"));
    Picture(f, Q("other-deductions-from-income-spouse"));
}

// The frame of deductions from tax has no help button, and its kinds need the return of their column.
TEST_F(DeductionFramesTest, OtherDeductionsFromTaxHaveNoHelpAndTheirKindsNeedTheirReturn) {
    using namespace uAsystentInneOdliczeniaOdPodatkuFrame;
    auto* f = OpenFrame<TAsystentInneOdliczeniaOdPodatkuFrame>(
        Col<TInneOdliczeniaOdPodatkuAsystentCollection>(kdPod));
    ASSERT_TRUE(f);
    // (The edits' callouts have buttons of their own, none a help button.)
    for (QWidget* w : f->ClientArea()->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<uAsystentControls::TSpeedButton*>(w)) {
            EXPECT_FALSE(b->IsHelpButton());
        }
    EXPECT_EQ(f->ItemCaption()->text(),
              Q("Inne ulgi od podatku podatnika") + A->ImieNazwisko0005710(kdPod, -1));
    EXPECT_EQ(f->OpisRyczalt()->FormulRequire(), afrRyczaltPodatnik);
    EXPECT_EQ(f->OpisLiniowka()->FormulRequire(), afrLiniowkaPodatnik);
    const int tags[] = {0, 1, 2, 3, 4, 5};
    TEdit* edits[] = {f->Skala(),       f->OpisSkala(), f->Ryczalt(),
                      f->OpisRyczalt(), f->Liniowka(),  f->OpisLiniowka()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ControlTag(edits[i]), tags[i]) << i;
    Commit(f->OpisSkala(), QStringLiteral("ulga specjalna"), {Q("Tak")});
    TPITO* p = ScalePITO();
    ASSERT_TRUE(p);
    EXPECT_EQ(dynamic_cast<uAsystentInneOdliczeniaOdPodatkuFrame::TInneOdliczeniaOdPodatkuAsystentItem*>(
                  f->AsystentItem())
                  ->FOpisSkala->AsText(),
              QStringLiteral("ulga specjalna"));
}

} // namespace test_asystent_deduction_frames
