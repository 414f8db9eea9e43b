// The business at the flat rate in the harness: four collections, the seven rate sections folded and
// disabled until a form of activity is chosen (a press on one makes the two check boxes glow), the section
// that holds an amount opening by itself when the item is shown, the columns of the partnership and of the
// person, the accept rule with its no-revenue message, the road to the PIT-28 and the PIT-28/B, the
// deceased spouse and the modal PIT-28 advances.
#include "asystent_topic_fixture.h"

#include "assistant/income/flat_common.h"
#include "assistant/ui/asystent_dg_ryczalt_frame.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_skladki_zus_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28b.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_dg_ryczalt_frame {

using namespace assistant_fixture;
using uAsystentDGRyczaltFrame::TAsystentDGRyczaltFrame;
using uAsystentDGRyczaltFrame::TDGRyczaltAsystentCollection;
using uAsystentDGRyczaltFrame::TDGRyczaltAsystentItem;
using uAsystentDGRyczaltFrame::TRectangle;

struct DGRyczaltTest : TopicFixture {
    // The rate sections are wider than the window the harness opens with.
    void SetUp() override {
        TopicFixture::SetUp();
        W->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    TDGRyczaltAsystentCollection* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TDGRyczaltAsystentCollection*>(c); t && t->Kogo() == Kogo) return t;
        return nullptr;
    }
    static void Picture(QWidget* Frame, const QString& Name) {
        QTest::qWait(50);
        BusinessPicture(Frame, Name);
    }
    TAsystentDGRyczaltFrame* Open(TAsystentItem* Item) {
        Item->CreateFrame(nullptr);
        auto* f = dynamic_cast<TAsystentDGRyczaltFrame*>(Item->AsystentFrame());
        if (f) {
            EXPECT_TRUE(QTest::qWaitFor([f] { return f->isVisible(); }, 5000));
        }
        return f;
    }
    Ex2022::uPIT28::TPIT28* PIT28() const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        return root && root->Holder()
                   ? PIT28Of(root->Holder()->FHolder(THolderClass::THPIT28, kdPod, false, 0, rp_Default))
                   : nullptr;
    }
    Ex2022::uPIT28B::TPIT28B* PIT28B() const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder()
                         ? root->Holder()->FHolder(THolderClass::THPIT28, kdPod, false, 0, rp_Default)
                         : nullptr;
        THolder* b = h ? h->FHolder(THolderClass::THPIT28B, kdPod, false, 0, rp_Default) : nullptr;
        return b ? dynamic_cast<Ex2022::uPIT28B::TPIT28B*>(b->Form()) : nullptr;
    }
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    static bool Pulsing(QVariantAnimation* A) { return A && A->state() == QAbstractAnimation::Running; }
    static void AcceptFrame(TAsystentDGRyczaltFrame* F) {
        QPointer<TAsystentDGRyczaltFrame> alive = F;
        F->Accept();
        ASSERT_SOON(!alive);
    }
    static TRectangle* Section(TAsystentDGRyczaltFrame* F, int Index) { return F->Sections()[size_t(Index)]; }
};

// The collections themselves are in the income topics' table.
TEST_F(DGRyczaltTest, TheItemAsksFiveAnswersThenSixPerRate) {
    // The answers: five of the item, then per rate the partnership's three and the person's three.
    auto* item = dynamic_cast<TDGRyczaltAsystentItem*>(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(item);
    const std::vector<TAsystentField*>& f = item->AsystentFields();
    ASSERT_EQ(f.size(), 5u + 7u * 6u);
    EXPECT_EQ(f[3], item->IdentyfikatorPodatkowy);
    EXPECT_EQ(f[4], item->Udzial);
    EXPECT_EQ(f[5 + 2 * 6], item->Stawka85.SpolkaPolskaNieobjety);
    EXPECT_EQ(f[5 + 2 * 6 + 3], item->Stawka85.PodatnikPolskaNieobjety);
    EXPECT_FALSE(item->Stawka85.SpolkaZagranicaNieobjety);
    EXPECT_EQ(item->TreeItemCaption(), Q("Przychód nr 1"));
}

TEST_F(DGRyczaltTest, TheSectionsStayFoldedAndDisabledUntilAFormOfActivityIsChosen) {
    TAsystentDGRyczaltFrame* f = Open(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(f);
    const char* const naglowki[] = {"3%", "5,5%", "8,5%", "10%", "12,5%", "15%", "17%"};
    for (int i = 0; i < 7; ++i) {
        TRectangle* s = Section(f, i);
        EXPECT_EQ(s->ExpandLabel->text(), Q("Przychody opodatkowane wg stawki ") + Q(naglowki[i]));
        EXPECT_FALSE(s->Expanded());
        EXPECT_FALSE(s->EnabledInternal());
        EXPECT_FALSE(s->ExpandButton->isEnabled());
        EXPECT_EQ(s->height(), 25);
        EXPECT_EQ(ControlTag(s->DGStawkaLayout->PodatnikPolskaArt17), 10 * (i + 1) + 6);
    }
    EXPECT_FALSE(f->Control(Q("SpolkaLayout"))->isVisibleTo(f));
    EXPECT_FALSE(f->Control(Q("HelpButton"))->isVisibleTo(f));
    // A press on a disabled section (its bar lets the mouse through): one glow of both check boxes,
    // nothing opens.
    EXPECT_TRUE(Section(f, 2)->ExpandButton->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(Section(f, 2), Qt::LeftButton, {}, QPoint(300, 12));
    EXPECT_TRUE(Pulsing(f->DJCheckBoxGlowAnimation()));
    EXPECT_TRUE(Pulsing(f->SpolkaCheckBoxGlowAnimation()));
    EXPECT_FALSE(Section(f, 2)->Expanded());
    (void)QTest::qWaitFor([&] { return !Pulsing(f->DJCheckBoxGlowAnimation()); });
    EXPECT_FALSE(Pulsing(f->DJCheckBoxGlowAnimation()));
    Picture(f, Q("dg-ryczalt-bez-formy"));

    // Either form enables them, still folded; the fold bar opens one to its designed height.
    kit::ClickLeft(f->Control(Q("DGCheckbox")));
    ASSERT_SOON(Section(f, 0)->EnabledInternal());
    for (TRectangle* s : f->Sections())
        EXPECT_FALSE(s->Expanded());
    const int h = f->height();
    QTest::mouseClick(Section(f, 1)->ExpandButton, Qt::LeftButton);
    ASSERT_TRUE(Section(f, 1)->Expanded());
    EXPECT_EQ(Section(f, 1)->height(), 112);
    ASSERT_SOON(f->height() == h + 112 - 25);
    // The person's column is the one in use, the partnership's is not.
    auto* body = Section(f, 1)->DGStawkaLayout;
    EXPECT_FALSE(body->FSpolkaLabel[0]->isEnabled());
    EXPECT_TRUE(body->FDGLabel[0]->isEnabled());
    EXPECT_FALSE(body->FDGHelp1->isVisibleTo(f));
    // Unticking the form folds and disables every section again.
    kit::ClickLeft(f->Control(Q("DGCheckbox")));
    ASSERT_SOON(!Section(f, 1)->EnabledInternal());
    EXPECT_FALSE(Section(f, 1)->Expanded());
}

TEST_F(DGRyczaltTest, AnAmountAtEightAndAHalfPerCentOpensItsSectionAndReachesThePIT28AndThePIT28B) {
    auto* item = dynamic_cast<TDGRyczaltAsystentItem*>(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(item);
    item->DzialalnoscSpolka->SetAsVariant(true);
    item->NazwaSpolki->SetAsText(Q("Alfa"));
    item->Stawka85.SpolkaPolskaNieobjety->SetAsText(Q("2000"));
    TAsystentDGRyczaltFrame* f = Open(item);
    ASSERT_TRUE(f);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Section(f, i)->Expanded(), i == 2) << i;
    EXPECT_TRUE(f->Control(Q("SpolkaLayout"))->isVisibleTo(f));
    // The partnership's column is in use.
    auto* body = Section(f, 2)->DGStawkaLayout;
    EXPECT_TRUE(body->FSpolkaLabel[0]->isEnabled());
    EXPECT_FALSE(body->FDGLabel[0]->isEnabled());
    // Typing into a folded section later does not open it.
    Section(f, 3)->DGStawkaLayout->PodatnikPolskaNieobjety->setText(Q("1"));
    EXPECT_FALSE(Section(f, 3)->Expanded());
    Section(f, 3)->DGStawkaLayout->PodatnikPolskaNieobjety->clear();

    Picture(f, Q("dg-ryczalt-8-5"));
    AcceptFrame(f);
    Ex2022::uPIT28B::TPIT28B* b = PIT28B();
    ASSERT_TRUE(b);
    auto* s = b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[0];
    EXPECT_EQ(s->PIT28B_NazwaSpolki->GetValue(), Q("Alfa"));
    EXPECT_EQ(Kw(s->PIT28B_Przych85->GetChilds(0)), 2000.0);
    ASSERT_TRUE(PIT28());

    // The own activity at the same rate goes to the PIT-28's own rows.
    auto* own = dynamic_cast<TDGRyczaltAsystentItem*>(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(own);
    f = Open(own);
    ASSERT_TRUE(f);
    kit::ClickLeft(f->Control(Q("DGCheckbox")));
    ASSERT_SOON(Section(f, 2)->EnabledInternal());
    QTest::mouseClick(Section(f, 2)->ExpandButton, Qt::LeftButton);
    Type(Section(f, 2)->DGStawkaLayout->PodatnikPolskaNieobjety, Q("3000"));
    // The contributions open on the lump sum's block.
    W->activateWindow();
    bool ryczalt = false, seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        auto close = qScopeGuard([m] { m->close(); });
        for (QWidget* w : m->findChildren<QWidget*>())
            if (auto* s = dynamic_cast<uAsystentSkladkiZUSFrame::TAsystentSkladkiZUSFrame*>(w))
                ryczalt = QTest::qWaitFor(
                    [&] {
                        return QApplication::focusWidget() ==
                               s->Edit(uAsystentSkladkiZUSFrame::RyczaltSpolecznePolskaPodatnik);
                    },
                    2000);
    });
    QTest::mouseClick(f->Control<QAbstractButton>(Q("SpeedButton1")), Qt::LeftButton);
    ASSERT_SOON(seen && !QApplication::activeModalWidget());
    EXPECT_TRUE(ryczalt);
    AcceptFrame(f);
    ASSERT_TRUE(PIT28());
    EXPECT_EQ(Kw(PIT28()->PIT28_pp1PrzychDG85Polska), 3000.0);
}

TEST_F(DGRyczaltTest, APartnershipWithoutAnyRevenueIsNotAccepted) {
    TAsystentDGRyczaltFrame* f = Open(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(f);
    kit::ClickLeft(f->Control(Q("SpolkaCheckbox")));
    ASSERT_SOON(f->Control(Q("SpolkaLayout"))->isVisibleTo(f));
    EXPECT_EQ(f->Control<QLineEdit>(Q("SpolkaIdentyfikatorPodatkowy"))->maxLength(), 10);
    auto* nazwa = f->Control<QPlainTextEdit>(Q("SpolkaNazwa"));
    nazwa->setFocus();
    QTest::keyClicks(nazwa, Q("Beta"));
    f->Control(Q("SpolkaUdział"))->setFocus();
    ASSERT_SOON(f->AsystentItem() &&
                dynamic_cast<TDGRyczaltAsystentItem*>(f->AsystentItem())->NazwaSpolki->AsText() == Q("Beta"));
    boxTexts.clear();
    AnswerNextBox(Q("OK"));
    f->Accept();
    ASSERT_SOON(boxTexts.size() == 1);
    EXPECT_EQ(boxTexts[0],
              Q("Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu."));
    EXPECT_FALSE(f->Accepted());
    EXPECT_EQ(nazwa->toPlainText(), Q("Beta"));
    Picture(f, Q("dg-ryczalt-spolka"));

    // With nothing filled at all accept passes.
    TAsystentDGRyczaltFrame* pusta = Open(Kolekcja(kdPod, false)->AddItem());
    ASSERT_TRUE(pusta);
    EXPECT_TRUE(pusta->Control(Q("HelpButton"))->isVisibleTo(pusta));
    Picture(pusta, Q("dg-ryczalt-zagranica"));
    AcceptFrame(pusta);
}

TEST_F(DGRyczaltTest, ADeceasedSpouseGetsNoFlatRateBusinessAndTheAmountsButtonOpensThePIT28Advances) {
    MakeJoint();
    ASSERT_TRUE(A);
    TIntfPtr<IDaneIdentyfikacyjneCol> ident = Engine()->GetDaneIdentyfikacyjne();
    ASSERT_TRUE(ident);
    TIntfPtr<IDaneIdentyfikacyjne> mal = ident->Add(kdMal);
    ASSERT_TRUE(mal);
    mal->GetMalzonekZmarl()->SetValue(true);
    TAsystentCollection* col = Kolekcja(kdMal, true);
    ASSERT_TRUE(col);
    boxTexts.clear();
    AnswerNextBox(Q("Ok"));
    EXPECT_EQ(col->AddItem(), nullptr);
    EXPECT_EQ(col->Count(), 0);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains(Q("utworzyć moduł \"") + col->ItemCaption() + u'"'));

    TAsystentDGRyczaltFrame* f = Open(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(f);
    QString title;
    WhenModal([&](QWidget* m) {
        title = m->windowTitle();
        QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::mouseClick(f->Control<QAbstractButton>(Q("SpeedButton4")), Qt::LeftButton);
    ASSERT_SOON(!title.isEmpty());
    EXPECT_EQ(title, Q("Asystent - Zaliczki"));
}

} // namespace test_asystent_dg_ryczalt_frame
