// The advance topics in a real window: each stands for both persons in the advances group with its texts,
// opens with its section open and the months in calendar order, and what is typed and accepted lands in
// the return's monthly boxes; a folded section stays folded until the item is shown again; a deceased
// spouse gets no advances of their own.
#include "asystent_topic_fixture.h"

#include "../deductions/deductions_fixture.h"

#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_zaliczki_pit28_frame.h"
#include "assistant/ui/asystent_zaliczki_pit38_frame.h"
#include "assistant/ui/asystent_zaliczki_pit39_frame.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/pit28/pit28.h"
#include "kit/window_kit.h"

#include <QApplication>

namespace test_asystent_advances {

using namespace assistant_fixture;
using namespace uAsystentControls;
using deductions_fixture::Kw;
using uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bFrame;

struct AdvancesTest : TopicFixture {
    void TearDown() override {
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
    }
    // The person's collection of the class in the advances group.
    template <class T> T* Zal(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->Zaliczki)
            if (auto* t = dynamic_cast<T*>(c); t && t->MenuKogo() == Kogo) return t;
        return nullptr;
    }
    // The person's return of the class as the engine's forms hold it now.
    TFormularz* Return(THolderClass Class, TKogoDane Kogo = kdPod) {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root ? root->Holder()->FHolder(Class, Kogo, false, 0, rp_Default) : nullptr;
        return h ? h->Form() : nullptr;
    }
    void Picture(QWidget* Frame, const QString& Name) {
        InGrownHost(Frame, [&] { AdvancesPicture(Frame, Name); });
    }
};

// One twin of the flat-tax advances: its collection's texts and the monthly box of its return.
struct TArt44ust1bCase {
    const char* Name;
    std::function<TAsystentCollection*(AdvancesTest&, TKogoDane)> Col;
    const char* ClassName;
    const char* Podatnik;
    const char* Malzonek;
    const char* GuidPodatnik;
    const char* GuidMalzonek;
    TMenuID MenuID;
    const char* MenuPath;
    std::function<TPoleFormularza*(AdvancesTest&, int)> Box;
};

const std::vector<TArt44ust1bCase>& Art44ust1bTopics() {
    using namespace uAsystentZaliczkiPIT38Frame;
    using namespace uAsystentZaliczkiPIT39Frame;
    static const std::vector<TArt44ust1bCase> t = {
        {"pit-38",
         [](AdvancesTest& t, TKogoDane k) -> TAsystentCollection* {
             return t.Zal<TAsystentZaliczkiPIT38Collection>(k);
         },
         "TAsystentZaliczkiPIT38Collection", "Zaliczki - PIT-38 podatnika", "Zaliczki - PIT-38 małżonka",
         "202CD49647C548C1A732C0FA51945EC5", "D02A0D8CABFE492B830A9C69B6C3AB5D", zaliczki_pit38,
         "\"Zaliczki PIT-38\"",
         [](AdvancesTest& t, int m) -> TPoleFormularza* {
             auto* f = dynamic_cast<Ex2022::UPIT38::TPIT38*>(t.Return(THolderClass::THPIT38));
             return f && f->ZryczPodDochodArt44ust1b ? f->ZryczPodDochodArt44ust1b->GetKwotyWMiesiacach(m)
                                                     : nullptr;
         }},
        {"pit-39",
         [](AdvancesTest& t, TKogoDane k) -> TAsystentCollection* {
             return t.Zal<TAsystentZaliczkiPIT39Collection>(k);
         },
         "TAsystentZaliczkiPIT39Collection", "Zaliczki - PIT-39 podatnika", "Zaliczki - PIT-39 małżonka",
         "3249584BC0034639A385E52BF38DAFE6", "610422FA881846838E17EC98AFFA07DD", zaliczki_PIT39,
         "\"Zaliczki PIT-39\"",
         [](AdvancesTest& t, int m) -> TPoleFormularza* {
             auto* f = dynamic_cast<Ex2022::UPIT39::TPIT39*>(t.Return(THolderClass::THPIT39));
             return f && f->ZryczPodDochArt44Ust1b ? f->ZryczPodDochArt44Ust1b->GetKwotyWMiesiacach(m)
                                                   : nullptr;
         }},
    };
    return t;
}

// Each twin stands for both persons, opens with its section open and the first focus on January, numbers
// the months 0 to 11 in calendar order over its two columns, and an amount typed, left with Tab and
// accepted with the mouse lands in the month's box of its return.
TEST_F(AdvancesTest, FlatTaxAdvancesOpenInMonthOrderAndFillTheMonthlyBoxes) {
    W->activateWindow();
    for (const TArt44ust1bCase& c : Art44ust1bTopics()) {
        SCOPED_TRACE(c.Name);
        TAsystentCollection* pod = c.Col(*this, kdPod);
        TAsystentCollection* mal = c.Col(*this, kdMal);
        ASSERT_TRUE(pod && mal);
        EXPECT_EQ(pod->ClassName(), Q(c.ClassName));
        EXPECT_EQ(pod->Caption(), Q(c.Podatnik));
        EXPECT_EQ(pod->GetTreeCaption(), Q(c.Podatnik));
        EXPECT_EQ(pod->ItemCaption(), Q(c.Podatnik) + A->ImieNazwisko0005710(kdPod, -1));
        EXPECT_EQ(mal->Caption(), Q(c.Malzonek));
        EXPECT_EQ(pod->GUID(), Q(c.GuidPodatnik));
        EXPECT_EQ(mal->GUID(), Q(c.GuidMalzonek));
        EXPECT_EQ(pod->MenuID(), c.MenuID);
        EXPECT_EQ(pod->MenuPath(), Q(c.MenuPath));
        EXPECT_EQ(pod->MaxCount(), 1);
        EXPECT_EQ(pod->CollectionType(), actZaliczki);

        auto* f = OpenFrame<TAsystentZaliczkiArt44ust1bFrame>(pod);
        ASSERT_TRUE(f);
        QApplication::processEvents();
        EXPECT_EQ(f->ItemCaption()->text(), pod->ItemCaption());
        EXPECT_TRUE(f->TopBar()->isVisible());
        ASSERT_TRUE(f->PodatekArt44ust1bExpander());
        EXPECT_TRUE(f->PodatekArt44ust1bExpander()->IsExpanded());
        EXPECT_TRUE(f->PodatekArt44ust1b(12)->isVisible());
        EXPECT_LE(f->minimumSizeHint().width(), TAsystentBaseFrame::DesignWidth);
        EXPECT_EQ(f->LInfo6()->Text(), Q("art. 44 ust. 1b ustawy"));
        ASSERT_TRUE(f->LInfo6()->HelpControllerList());
        EXPECT_EQ(f->LInfo6()->HelpControllerList()->front()->Analytic,
                  Q("{4907F8C8-B3F9-4882-BBC1-186EC9AE61AB}"));
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(ControlTag(f->PodatekArt44ust1b(m)), m - 1) << m;
            EXPECT_EQ(
                f->PodatekArt44ust1b(m)->AsystentField(),
                dynamic_cast<uAsystentZaliczkiArt44ust1bFrame::TZaliczkiArt44ust1bFields*>(f->AsystentItem())
                    ->PodatekArt44ust1b[size_t(m)]);
        }
        EXPECT_EQ(ControlTag(f->AcceptButton()), 12);
        EXPECT_EQ(ControlTag(f->CancelButton()), 13);

        f->SetFocusFirstControl();
        ASSERT_SOON(QApplication::focusWidget() == f->PodatekArt44ust1b(1));
        // Tab runs down the first column and on into the second.
        for (int m = 2; m <= 8; ++m) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), f->PodatekArt44ust1b(m)) << m;
        }
        TEdit* march = f->PodatekArt44ust1b(3);
        march->setFocus();
        march->selectAll();
        QTest::keyClicks(march, QStringLiteral("100,00"));
        QTest::keyClick(march, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_SOON(f->AcceptCancelContent()->isVisible());
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Kw(c.Box(*this, 3)), 100.0);
        EXPECT_EQ(Kw(c.Box(*this, 4)), std::nullopt);
        // The engine keeps these amounts in whole złoty, as the returns' boxes.
        EXPECT_EQ(march->text(), march->AsystentField()->AsFormatText());
        EXPECT_TRUE(f->Accepted());
        Picture(f, QString::fromLatin1(c.Name));
        pod->Item(0)->DestroyFrame();
    }
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'\n'));
}

// A section the user folded stays folded while the frame updates; the item shown again opens it again.
TEST_F(AdvancesTest, AFoldedSectionStaysFoldedUntilTheItemIsShownAgain) {
    auto* pod = Zal<uAsystentZaliczkiPIT38Frame::TAsystentZaliczkiPIT38Collection>(kdPod);
    auto* f = OpenFrame<TAsystentZaliczkiArt44ust1bFrame>(pod);
    ASSERT_TRUE(f);
    QApplication::processEvents();
    const int open = f->sizeHint().height();
    QTest::mouseClick(f->PodatekArt44ust1bExpander()->TriggerButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(f->PodatekArt44ust1bExpander()->IsExpanded());
    EXPECT_LT(f->sizeHint().height(), open);
    f->UpdateFrame();
    QApplication::processEvents();
    EXPECT_FALSE(f->PodatekArt44ust1bExpander()->IsExpanded());
    Picture(f, QStringLiteral("pit-38-folded"));

    // Shown again at once, while the earlier frame is still going away.
    pod->Item(0)->DestroyFrame();
    pod->Item(0)->CreateFrame(nullptr);
    f = dynamic_cast<TAsystentZaliczkiArt44ust1bFrame*>(pod->Item(0)->AsystentFrame());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->PodatekArt44ust1bExpander()->IsExpanded());
}

// The spouse's advances are refused for a spouse who died, with the item caption as the module's name,
// before the question about the spouse; the taxpayer's are not asked about.
TEST_F(AdvancesTest, ADeceasedSpouseGetsNoAdvancesOfTheirOwn) {
    MakeJoint();
    TIntfPtr<IDaneIdentyfikacyjneCol> ident = Engine()->GetDaneIdentyfikacyjne();
    ASSERT_TRUE(ident);
    TIntfPtr<IDaneIdentyfikacyjne> mal = ident->Add(kdMal);
    ASSERT_TRUE(mal);
    mal->GetMalzonekZmarl()->SetValue(true);
    struct TCase {
        const char* Caption;
        TAsystentCollection* Mal;
        TAsystentCollection* Pod;
    } cases[] = {
        {"Zaliczki - PIT-39 małżonka",
         Zal<uAsystentZaliczkiPIT39Frame::TAsystentZaliczkiPIT39Collection>(kdMal),
         Zal<uAsystentZaliczkiPIT39Frame::TAsystentZaliczkiPIT39Collection>(kdPod)},
        {"Zaliczki - PIT-28 małżonka",
         Zal<uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Collection>(kdMal),
         Zal<uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Collection>(kdPod)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        ASSERT_TRUE(c.Mal && c.Pod);
        boxTexts.clear();
        AnswerNextBox(QStringLiteral("Ok"));
        EXPECT_EQ(c.Mal->AddItem(), nullptr);
        EXPECT_EQ(c.Mal->Count(), 0);
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_TRUE(c.Mal->ItemCaption().startsWith(Q(c.Caption)));
        EXPECT_TRUE(boxTexts[0].contains(Q("utworzyć moduł \"") + c.Mal->ItemCaption() + u'"'));
        EXPECT_NE(c.Pod->AddItem(), nullptr);
        EXPECT_EQ(boxTexts.size(), 1);
    }
}

// ---------------------------------------------------------------- PIT-28

struct PIT28AdvancesTest : AdvancesTest {
    using TCol = uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Collection;
    using TFrame = uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Frame;
    // The frame in a modal host (the frame class has no meta-object of its own).
    static TFrame* FrameIn(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TFrame*>(w)) return f;
        return nullptr;
    }
    TPoleFormularza* Box(int Miesiac) {
        auto* f = dynamic_cast<Ex2022::uPIT28::TPIT28*>(Return(THolderClass::THPIT28));
        if (!f) return nullptr;
        TPFKwotowe* z[12] = {f->PIT28_Zaliczka01, f->PIT28_Zaliczka02, f->PIT28_Zaliczka03,
                             f->PIT28_Zaliczka04, f->PIT28_Zaliczka05, f->PIT28_Zaliczka06,
                             f->PIT28_Zaliczka07, f->PIT28_Zaliczka08, f->PIT28_Zaliczka09,
                             f->PIT28_Zaliczka10, f->PIT28_Zaliczka11, f->PIT28_Zaliczka12};
        return z[Miesiac - 1];
    }
};

// Without a flat-rate income topic both sections start folded, the person word is put in once, and what is
// typed into a month and accepted lands in the PIT-28's advance of that month.
TEST_F(PIT28AdvancesTest, WithoutAFlatRateTopicTheSectionsStartFoldedAndAMonthFillsItsBox) {
    TCol* pod = Zal<TCol>(kdPod);
    TCol* mal = Zal<TCol>(kdMal);
    ASSERT_TRUE(pod && mal);
    EXPECT_EQ(pod->Caption(), Q("Zaliczki - PIT-28 podatnika"));
    EXPECT_EQ(mal->Caption(), Q("Zaliczki - PIT-28 małżonka"));
    EXPECT_EQ(pod->GUID(), Q("0BFF6E33F27147C4BEB7889E5D7C8259"));
    EXPECT_EQ(mal->GUID(), Q("BDB8D290AF4F424F9362568F571D941D"));
    EXPECT_EQ(pod->MenuID(), zaliczki_PIT28);
    EXPECT_EQ(pod->MenuPath(), Q("\"Zaliczki PIT-28\""));
    EXPECT_EQ(pod->CollectionType(), actZaliczki);
    EXPECT_EQ(pod->MaxCount(), 1);

    auto* f = OpenFrame<TFrame>(pod);
    ASSERT_TRUE(f);
    QApplication::processEvents();
    EXPECT_FALSE(f->RyczaltExists());
    EXPECT_FALSE(f->RyczaltExpander()->IsExpanded());
    EXPECT_FALSE(f->SumaWplaconychZaliczekExpander()->IsExpanded());
    EXPECT_TRUE(f->TopBar()->isVisible());
    EXPECT_LE(f->minimumSizeHint().width(), TAsystentBaseFrame::DesignWidth);
    EXPECT_EQ(
        f->Label5()->text(),
        Q("Ryczałt obliczony i wykazany przez podatnika w ewidencji przychodów w poszczególnych miesiącach"));
    const QString label6 = f->Label6()->text();
    EXPECT_EQ(label6, Q("(kwartałach), a także obliczony przez podatnika, o którym mowa w"));
    f->UpdateFrame();
    EXPECT_EQ(f->Label6()->text(), label6);
    EXPECT_EQ(f->LInfo1()->Text(), Q("art. 15 ust. 3 ustawy"));
    ASSERT_TRUE(f->LInfo1()->HelpControllerList());
    EXPECT_EQ(f->LInfo1()->HelpControllerList()->front()->Analytic,
              Q("{EB7BF233-7849-4BBA-A0F0-F962BA091BDA}"));
    EXPECT_TRUE(f->Label7()->AdditionalInfoLink().contains(
        Q("<a href=\"art. 21 ust. 6-13 ustawy\">{E734A737-8FBC-46FB-9E8A-EC6F9F8191FC}</a>.")));
    EXPECT_EQ(f->Label119()->AdditionalInfoLink(), f->Label7()->AdditionalInfoLink());
    Picture(f, QStringLiteral("pit-28-folded"));

    QTest::mouseClick(f->RyczaltExpander()->TriggerButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(f->RyczaltExpander()->IsExpanded());
    W->activateWindow();
    TEdit* luty = f->RyczaltEdit(2);
    luty->setFocus();
    QTest::keyClicks(luty, QStringLiteral("70"));
    QTest::keyClick(luty, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->RyczaltEdit(3));
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Kw(Box(2)), 70.0);
    EXPECT_EQ(Kw(Box(1)), std::nullopt);
    Picture(f, QStringLiteral("pit-28"));
}

// The person's flat-rate business activity or rental opens both sections of a new frame, even empty;
// flat-rate sales of processed products alone do not, and another person's topics count for nothing.
TEST_F(PIT28AdvancesTest, AFlatRateBusinessOrRentalOpensBothSectionsProcessedProductsDoNot) {
    MakeJoint();
    const auto check = [this](TKogoDane Kogo, bool Open) {
        TAsystentCollection* col = Zal<TCol>(Kogo);
        if (col->Count() > 0) col->Item(0)->DestroyFrame();
        auto* f = OpenFrame<TFrame>(col);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->RyczaltExists(), Open);
        EXPECT_EQ(f->RyczaltExpander()->IsExpanded(), Open);
        EXPECT_EQ(f->SumaWplaconychZaliczekExpander()->IsExpanded(), Open);
    };
    ASSERT_TRUE(Engine()->GetSprzPrzetProdRosZwierzRyczal()->AddPolska(kdPod));
    {
        SCOPED_TRACE("processed products");
        check(kdPod, false);
    }
    ASSERT_TRUE(Engine()->GetNajemRyczalt()->AddPolska(kdMal));
    {
        SCOPED_TRACE("the spouse's rental");
        check(kdMal, true);
        check(kdPod, false);
    }
    ASSERT_TRUE(Engine()->GetDGRyczalt()->Add(kdPod, true));
    {
        SCOPED_TRACE("business");
        check(kdPod, true);
    }
}

// The modal view of the months shows both sections open and not foldable under the caption "Asystent -
// Zaliczki" without the top bar, keeps its messages out of the main list, and writes on the shared node;
// without the months it shows no section. The person's own item is the only one left afterwards.
TEST_F(PIT28AdvancesTest, TheModalViewShowsTheMonthsAndTheSumAndWritesOnTheSharedNode) {
    using uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Item;
    auto* caller = Zal<uAsystentZaliczkiPIT38Frame::TAsystentZaliczkiPIT38Collection>(kdPod)->AddItem();
    ASSERT_TRUE(caller);
    TCol* pod = Zal<TCol>(kdPod);
    bool seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        auto* f = FrameIn(m);
        auto done = qScopeGuard([m] { m->close(); });
        ASSERT_TRUE(f);
        EXPECT_EQ(m->windowTitle(), Q("Asystent - Zaliczki"));
        // The host takes the frame's width.
        EXPECT_GE(m->width(), f->LRyczalt()->sizeHint().width());
        EXPECT_FALSE(f->TopBar()->isVisible());
        for (TAsystentExpander* e : {f->RyczaltExpander(), f->SumaWplaconychZaliczekExpander()}) {
            EXPECT_TRUE(e->IsExpanded());
            EXPECT_TRUE(e->isVisible());
            EXPECT_TRUE(e->TriggerButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
            EXPECT_FALSE(e->ListIcon()->isVisible());
        }
        for (TAsystentField* field : f->AsystentItem()->AsystentFields())
            EXPECT_FALSE(field->IsMessageVisibleInMainList);
        Picture(m, QStringLiteral("pit-28-modal"));
        TEdit* marzec = f->RyczaltEdit(3);
        marzec->setFocus();
        QTest::keyClicks(marzec, QStringLiteral("40"));
        QTest::keyClick(marzec, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->AcceptCancelContent()->isVisible(); }, 5000));
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        QApplication::processEvents();
    });
    TAsystentZaliczkiPIT28Item::ShowModal(caller, kdPod, {uAsystentZaliczkiPIT28Frame::Ryczalt});
    EXPECT_TRUE(seen);
    EXPECT_EQ(Kw(Box(3)), 40.0);
    ASSERT_EQ(pod->Count(), 1);
    EXPECT_EQ(pod->Item(0)->Caption(), pod->ItemCaption());
    EXPECT_TRUE(caller->AsystentCollections().empty());

    seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        auto* f = FrameIn(m);
        EXPECT_TRUE(f && !f->RyczaltExpander()->isVisible() &&
                    !f->SumaWplaconychZaliczekExpander()->isVisible());
        QTest::keyClick(m, Qt::Key_Escape);
    });
    TAsystentZaliczkiPIT28Item::ShowModal(caller, kdPod, {});
    EXPECT_TRUE(seen);
    // No caller, no window.
    TAsystentZaliczkiPIT28Item::ShowModal(nullptr, kdPod, {uAsystentZaliczkiPIT28Frame::Ryczalt});
}

} // namespace test_asystent_advances
