// The pensions topic in the harness: four collections per person and side, the rows of the scale advances
// each "Zaliczki" button offers together with the two shapes of the foreign block, and the road of a
// domestic pension into the scale return and of a foreign one into its PIT/ZG.
#include "asystent_topic_fixture.h"
#include "base/child_of.h"

#include "kit/window_kit.h"

#include "assistant/income/income_common.h"
#include "assistant/ui/asystent_emerytura_frame.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_prawa_autorskie_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "ui/controls/browser_windows.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>

namespace test_asystent_emerytura_frame {

using namespace assistant_fixture;
using namespace uAsystentEmeryturaFrame;
using namespace uAsystentPrzychodyTopic;
using T = TZaliczkiSkalaShowModalType;

// The fixture narrows the shared lookups to the pension types, so that a person and a side are
// enough to name a collection or open its frame.
struct EmeryturaTest : TopicFixture {
    TAsystentEmeryturaCollection* Emerytura(TKogoDane Kogo, bool Polska) const {
        return Przychody<TAsystentEmeryturaCollection>(Kogo, Polska);
    }
    TAsystentEmeryturaFrame* Frame(TKogoDane Kogo, bool Polska) {
        return OpenFrame<TAsystentEmeryturaFrame>(Emerytura(Kogo, Polska));
    }
    // Passes null through at each step, so an annex without this section looks the same to the
    // caller as no annex at all.
    static TPITZG_InneZrodlaIEmer* Inne(TPITZG* Zg) {
        return Zg && Zg->PIT36 ? Zg->PIT36->InneZrodla : nullptr;
    }
    // The scale advances' rows the button asked for, and the person they were asked for.
    TZaliczkiSkalaShowModalTypes Zaliczki(QWidget* Button, TKogoDane* Kogo = nullptr) {
        // Each call really clicks the button, so the window opens every time. The checks are
        // EXPECTs because the function has to return the rows.
        const TZaliczkiModal m = ClickZaliczki(Button);
        EXPECT_TRUE(m.Shown);
        EXPECT_EQ(m.Caption, Q("Asystent - Zaliczki"));
        // The person is an optional result; a caller that needs only the rows leaves the pointer
        // out.
        if (Kogo) *Kogo = m.Kogo;
        return m.Types;
    }
};

TEST_F(EmeryturaTest, EachPersonHasADomesticAndAForeignCollection) {
    // The captions are given once per person because both sides share them; GUID and menu row
    // differ from entry to entry.
    ExpectPrzychodyCollections<TAsystentEmeryturaCollection>(
        {
            {kdPod, true, "A0F3799B25E04E9287F094759E71DDFC", przych_Emer},
            {kdMal, true, "B7B8E83657004AB89D612258069A58D8", przych_Emer},
            {kdPod, false, "7E69C4D395044481AAE8F090AAD7AC6B", przych_zagr_Emer},
            {kdMal, false, "4CDF44D1267741FD8F5C57BA0F63DD84", przych_zagr_Emer},
        },
        Q("\"Emerytura\""), Q("Emerytura podatnika"), Q("Emerytura małżonka"));
    // The foreign answers run country, code, the two methods, the two amounts and the tax; the domestic
    // item has its own four.
    auto* z = dynamic_cast<TAsystentEmeryturaItem*>(Emerytura(kdPod, false)->AddItem());
    ASSERT_TRUE(z);
    // The item added on the foreign side must not show up in the domestic collection of the same
    // person.
    EXPECT_EQ(Emerytura(kdPod, true)->Count(), 0);
    // The vectors are compared element by element, so the order of the answers is fixed along with
    // the set; a field moved in the item has to be moved here too.
    const std::vector<TAsystentField*> zagranica{z->FKraj,
                                                 z->FKodKraju,
                                                 z->FProporcja,
                                                 z->FProgresja,
                                                 z->FNieubruttowionaZagranica,
                                                 z->FUbruttowionaZagranica,
                                                 z->FPodatek};
    EXPECT_EQ(z->AsystentFields(), zagranica);
    // An item builds only the fields of its own side and leaves the others null, so code that
    // handles both kinds has to check a field before using it.
    EXPECT_FALSE(z->FPrzychod || z->FZaliczka);
    // Without a country the tree shows the one word. Once "Niemcy" is entered in a later test, the
    // caption gains a second line.
    EXPECT_EQ(z->TreeItemCaption(), Q("Przychód"));
    auto* p = dynamic_cast<TAsystentEmeryturaItem*>(Emerytura(kdPod, true)->AddItem());
    ASSERT_TRUE(p);
    const std::vector<TAsystentField*> polska{p->FPrzychod, p->FNieubruttowionaPolska, p->FUbruttowionaPolska,
                                              p->FZaliczka};
    EXPECT_EQ(p->AsystentFields(), polska);
    EXPECT_FALSE(p->FKraj || p->FNieubruttowionaZagranica);
}

// The rows each "Zaliczki" button offers; the foreign block's shape follows the method.
TEST_F(EmeryturaTest, TheAdvancesRowsFollowTheAnswersAndTheForeignBlockTheMethod) {
    // Domestic amounts steer the rows: revenue alone leaves out InneZrodla, the advance or
    // UbruttowionaPolska alone leaves out EmeryturaKraj, and no amount, or revenue together with
    // NieubruttowionaPolska, offers both. ZaliczkiArt44ust1a stands in all the cases, and both
    // foreign methods give the same rows.
    const struct {
        const char* Name;
        bool Polska;
        std::vector<const char*> Filled; // domestic amounts typed, or the foreign method ticked
        TZaliczkiSkalaShowModalTypes Rows;
        // Proporcja puts everything 32 pixels further than Progresja: 33 becomes 65, 63 becomes
        // 95, 93 becomes 125 and 152 becomes 184. A change to the extra row therefore touches all
        // four numbers.
        int KwotaTop = 0, ButtonsTop = 0, Layout2 = 0, Zagranica = 0; // the foreign cases only
    } cases[] = {
        {"nic", true, {}, {T::EmeryturaKraj, T::InneZrodla, T::ZaliczkiArt44ust1a}},
        {"przychod", true, {"Przychod"}, {T::EmeryturaKraj, T::ZaliczkiArt44ust1a}},
        {"zaliczka", true, {"Zaliczka"}, {T::InneZrodla, T::ZaliczkiArt44ust1a}},
        {"przychod-nieubruttowiona",
         true,
         {"Przychod", "NieubruttowionaPolska"},
         {T::EmeryturaKraj, T::InneZrodla, T::ZaliczkiArt44ust1a}},
        {"ubruttowiona", true, {"UbruttowionaPolska"}, {T::InneZrodla, T::ZaliczkiArt44ust1a}},
        {"progresja", false, {"Progresja"}, {T::InneZrodla, T::ZaliczkiArt44ust1a}, 33, 63, 93, 152},
        {"proporcja", false, {"Proporcja"}, {T::InneZrodla, T::ZaliczkiArt44ust1a}, 65, 95, 125, 184},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One domestic item emptied again, a new foreign item per case.
        TAsystentEmeryturaCollection* col = Emerytura(kdPod, c.Polska);
        auto* item =
            dynamic_cast<TAsystentEmeryturaItem*>(c.Polska && col->Count() ? col->Item(0) : col->AddItem());
        ASSERT_TRUE(item);
        // The domestic item is used again from case to case, so its old amounts have to be
        // cleared, or they would change the rows offered next. Foreign items are new and need no
        // clearing.
        for (TAsystentField* field : item->AsystentFields())
            if (c.Polska) field->SetAsVariant(QVariant());
        // The frame is created from the item itself, so the case surely works on the item prepared
        // above and not on another one of the collection.
        item->CreateFrame(nullptr);
        auto* f = dynamic_cast<TAsystentEmeryturaFrame*>(item->AsystentFrame());
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        EXPECT_EQ(f->Control(Q("lPolska"))->isVisibleTo(f), c.Polska);
        EXPECT_EQ(f->Control(Q("LayoutTopText"))->isVisibleTo(f), c.Polska);
        EXPECT_EQ(f->Control(Q("lZagranica"))->isVisibleTo(f), !c.Polska);
        for (const char* name : c.Filled)
            if (c.Polska)
                Type(f->Edit(QLatin1String(name)), Q("1000"));
            else
                QTest::mouseClick(f->CheckBox(QLatin1String(name)), Qt::LeftButton);
        // Starts as undefined, so the later comparison with the taxpayer proves that the window
        // was really asked for a person.
        TKogoDane kogo = kdUndef;
        EXPECT_EQ(Zaliczki(f->Control(c.Polska ? Q("SpeedButton5") : Q("SpeedButton4")), &kogo), c.Rows);
        EXPECT_EQ(kogo, kdPod);
        if (!c.Polska) {
            // The table has no flag for the method; the top of 65 occurs only in the proportional
            // case and serves as the mark.
            const bool proporcja = c.KwotaTop == 65;
            EXPECT_EQ(f->Edit(Q("nieubruttowionaZagranica"))->y(), c.KwotaTop);
            EXPECT_EQ(f->Control(Q("RectangleSkladki2"))->y(), c.ButtonsTop);
            EXPECT_EQ(f->Control(Q("RectangleZaliczki"))->y(), c.ButtonsTop);
            // The two heights are polled because the layout may settle after the click, and the
            // height of the whole frame is awaited below for the same reason.
            ASSERT_SOON(f->Control(Q("Layout2"))->height() == c.Layout2);
            ASSERT_SOON(f->Control(Q("lZagranica"))->height() == c.Zagranica);
            for (const char* name : {"UbruttowionaZagranica", "Podatek", "LInfo3", "HelpButton5",
                                     "HelpButton6", "LInfo4", "LInfo8", "Rectangle1"})
                EXPECT_EQ(f->Control(QLatin1String(name))->isVisibleTo(f), proporcja) << name;
            EXPECT_TRUE(f->Edit(Q("nieubruttowionaZagranica"))->isVisibleTo(f));
            // The frame is as high as its bars and the foreign block.
            const int bars = f->TopBar()->height() + f->AcceptCancelContent()->height() + 4;
            // The sum is the top bar, the accept bar, 4 pixels and the foreign block, which is 152
            // high with one amount and 184 with two amounts and the tax.
            ASSERT_SOON(f->height() == bars + c.Zagranica);
            IncomePicture(f, Q("emerytura-zagranica-") + QLatin1String(c.Name));
        } else if (c.Filled.size() == 2) {
            // Only one domestic case fills two amounts, so the domestic picture is taken once.
            IncomePicture(f, Q("emerytura-polska"));
        }
        // The frame is cancelled and its deferred deletion delivered at once, so the next case
        // does not start beside the old frame.
        f->Cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Unticking the proportional deduction by the other method gives the one-amount shape back at once.
    TAsystentEmeryturaFrame* f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(f->Control(Q("lZagranica"))->height() == 184);
    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    // The other tick must be gone as soon as the click returns, while the height is given time to
    // follow from 184 back to 152.
    EXPECT_FALSE(f->CheckBox(Q("Proporcja"))->isChecked());
    ASSERT_SOON(f->Control(Q("lZagranica"))->height() == 152);
    EXPECT_FALSE(f->Edit(Q("Podatek"))->isVisibleTo(f));
}

// The steps build on each other: the domestic pension is accepted first so that the foreign one
// can be shown to leave it alone, and the undo at the end takes back the latest accept.
TEST_F(EmeryturaTest, ADomesticPensionReachesTheScaleReturnAndAForeignOneItsAnnex) {
    TAsystentEmeryturaFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    // The keyboard runs the answers top to bottom.
    QTest::mouseClick(f->Edit(Q("Przychod")), Qt::LeftButton);
    ASSERT_SOON(f->Edit(Q("Przychod"))->hasFocus());
    // Focus is awaited after every Tab, since the next press starts from whichever edit holds it.
    // The names in the list are therefore the expected order.
    for (const char* next : {"NieubruttowionaPolska", "UbruttowionaPolska", "Zaliczka"}) {
        QTest::keyClick(W, Qt::Key_Tab);
        ASSERT_SOON(f->Edit(QLatin1String(next))->hasFocus()) << next;
    }
    Type(f->Edit(Q("Przychod")), Q("30000"));
    Type(f->Edit(Q("Zaliczka")), Q("2500"));
    // Typing the amounts must not have raised any message box.
    EXPECT_TRUE(boxTexts.isEmpty());
    QPointer<TAsystentEmeryturaFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    TPITSkala* s = PITSkala(kdPod);
    TPIT36PIT37_Emer* e = s && s->DochodyEmerytura ? s->DochodyEmerytura->DochodyOsoby(kdPod) : nullptr;
    ASSERT_TRUE(e);
    EXPECT_EQ(Kw(e->PIT36PIT37_PrzychEmer), 30000.0);
    EXPECT_EQ(Kw(e->PIT36PIT37_ZalEmer), 2500.0);

    // Abroad: refused without a country, then the proportional deduction's amount and tax go to the annex.
    f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    Type(f->Edit(Q("nieubruttowionaZagranica")), Q("12000"));
    Type(f->Edit(Q("Podatek")), Q("1800"));
    // Earlier messages are dropped so that the count of one below can only mean the refusal.
    boxTexts.clear();
    // The answer is arranged before the accept, because a message box may hold up the call until
    // somebody closes it.
    AnswerNextBox(Q("OK"));
    f->Accept();
    ASSERT_SOON(boxTexts.size() == 1);
    EXPECT_EQ(boxTexts[0], Q("Pole \"Kraj\" nie może być puste."));
    // The refused frame stays open with its amounts, so the same pointer is still good for typing
    // the country.
    EXPECT_FALSE(f->Accepted());
    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    auto* item = dynamic_cast<TAsystentEmeryturaItem*>(Emerytura(kdPod, false)->Item(0));
    // Both sides are in capitals, so the letter case in which the country name is kept does not
    // matter.
    EXPECT_EQ(item->TreeItemCaption().toUpper(), Q("PRZYCHÓD\r\nNIEMCY"));
    IncomePicture(f, Q("emerytura-zagranica-niemcy"));
    // The guard was emptied by the first accept and has to point to the new frame before the
    // second one; otherwise the wait would pass immediately.
    alive = f;
    f->Accept();
    ASSERT_SOON(!alive);
    // The return is asked for again after the accept, as the pointer from before may no longer be
    // the current one.
    s = PITSkala(kdPod);
    ASSERT_TRUE(s);
    // One accepted foreign pension gives exactly one annex; neither the domestic pension nor the
    // refused attempt may add another.
    const QList<TPITZG*> zg = ZalacznikiZG(s, kdPod);
    ASSERT_EQ(zg.size(), 1);
    EXPECT_EQ(zg[0]->Panstwo->GetValue().toUpper(), Q("NIEMCY"));
    TPITZG_InneZrodlaIEmer* inne = Inne(zg[0]);
    ASSERT_TRUE(inne && inne->PITZG_BDochodInneZrodlaIEmer && inne->PITZG_PodatekInneZrodlaIEmer);
    EXPECT_EQ(Kw(inne->PITZG_BDochodInneZrodlaIEmer->PITZG_pp1BPrzychEmer), 12000.0);
    EXPECT_EQ(Kw(inne->PITZG_PodatekInneZrodlaIEmer->PITZG_pp1PodatekEmerytury), 1800.0);
    // The domestic pension stays where it was.
    e = s->DochodyEmerytura ? s->DochodyEmerytura->DochodyOsoby(kdPod) : nullptr;
    ASSERT_TRUE(e);
    // The 12000 from abroad must not be added to the domestic box, which would then read 42000.
    EXPECT_EQ(Kw(e->PIT36PIT37_PrzychEmer), 30000.0);

    // Ctrl+Z takes the foreign pension back, Ctrl+Shift+Z brings it again.
    const auto annexAmount = [this]() -> std::optional<double> {
        // Everything is looked up on each call, since undo and redo may remove or rebuild the
        // annex while the test polls. No return, no annex and no section all come out as an empty
        // value.
        TPITSkala* skala = PITSkala(kdPod);
        const QList<TPITZG*> annexes = skala ? ZalacznikiZG(skala, kdPod) : QList<TPITZG*>();
        TPITZG_InneZrodlaIEmer* i = annexes.isEmpty() ? nullptr : Inne(annexes[0]);
        return i && i->PITZG_BDochodInneZrodlaIEmer
                   ? Kw(i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp1BPrzychEmer)
                   : std::nullopt;
    };
    // The keys are sent only after the interface lock is gone and the window is active, so that
    // the shortcuts are not lost.
    ASSERT_SOON(!W->GetLockInterface());
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
    // One undo has to be enough to take the foreign amount away, and one redo has to bring back
    // the same 12000.
    ASSERT_SOON(annexAmount() == std::nullopt);
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_SOON(annexAmount() == 12000.0);
}

// A text help button shows its own text; the link beside the domestic heading explains its article.
TEST_F(EmeryturaTest, TheTextHelpButtonsShowTheirTexts) {
    TAsystentEmeryturaFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* b = f->Control<uAsystentControls::TSpeedButton>(Q("HelpButton1"));
    // The type and the help role are checked before the click, because a control of another kind
    // would give null here.
    ASSERT_TRUE(b && b->IsHelpButton());
    EXPECT_EQ(b->toolTip(), Q("Pomoc merytoryczna"));
    QTest::mouseClick(b, Qt::LeftButton);
    TFormulTooltipWebBrowserForm* shown = nullptr;
    // The assignment sits inside the polled condition, so the search is repeated until the help
    // window exists and the pointer is then ready for use.
    ASSERT_SOON((shown = ChildOf<TFormulTooltipWebBrowserForm>(W)) != nullptr);
    // The page shown is a local file, so its text is read from the disk and the test need not wait
    // for the browser to render it.
    QFile page(shown->FOnShowURL.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(Q("których nie wykazuje się na PIT/ZG")));
    // The help window is deleted by hand so that it does not stay open after the test.
    delete shown;
}

// Each contributions button opens the contributions' modal view.
TEST_F(EmeryturaTest, TheContributionsButtonsOfBothTopicsOpenTheContributionsView) {
    using uAsystentPrawaAutorskieFrame::TAsystentPrawaAutorskieCollection;
    using uAsystentPrawaAutorskieFrame::TAsystentPrawaAutorskieFrame;
    // Stays null if the topic has no collection for the taxpayer, and the assertion in the loop
    // then reports it.
    TAsystentCollection* prawa = nullptr;
    for (TAsystentCollection* c : A->PrzychodyPolska)
        if (auto* t = dynamic_cast<TAsystentPrawaAutorskieCollection*>(c); t && t->Kogo() == kdPod) prawa = t;
    const struct {
        TAsystentCollection* Col;
        const char* Button;
    } cases[] = {
        {Emerytura(kdPod, true), "SpeedButton1"},
        {Emerytura(kdPod, false), "SpeedButton2"},
        {prawa, "SpeedButton1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        ASSERT_TRUE(c.Col);
        auto* f = OpenFrame<TAsystentPrzychodyFrame>(c.Col);
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        W->activateWindow();
        // The button is searched by name and type together; a wrong name or a control that is no
        // button gives null and fails the assertion.
        auto* b = f->findChild<QAbstractButton*>(QLatin1String(c.Button));
        ASSERT_TRUE(b && b->isVisible());
        QString title;
        WhenModal([&](QWidget* m) {
            title = m->windowTitle();
            m->close();
        });
        QTest::mouseClick(b, Qt::LeftButton);
        // Two things are awaited: the title shows that the window opened, and the absence of an
        // active modal window shows that it has closed, so the cancel below is not blocked by it.
        ASSERT_SOON(!title.isEmpty() && !QApplication::activeModalWidget());
        EXPECT_EQ(title, Q("Asystent - Składki ZUS / KRUS"));
        f->Cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace test_asystent_emerytura_frame
