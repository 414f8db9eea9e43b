// The advance topics in a real window: each stands for both persons in the advances group with its texts,
// opens with its section open and the months in calendar order, and what is typed and accepted lands in
// the return's monthly boxes; a folded section stays folded until the item is shown again; a deceased
// spouse gets no advances of their own.
#include "asystent_topic_fixture.h"

#include "../deductions/deductions_fixture.h"

#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_zaliczki_pit38_frame.h"
#include "assistant/ui/asystent_zaliczki_pit39_frame.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"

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
        const QSize before = Host->size();
        Host->resize(before.width(), std::max(before.height(), Frame->sizeHint().height() + 10));
        QApplication::processEvents();
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/assistant-advances");
        QDir().mkpath(out);
        Frame->grab().save(out + u'/' + Name + QStringLiteral(".png"));
        Host->resize(before);
        QApplication::processEvents();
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
TEST_F(AdvancesTest, ADeceasedSpouseGetsNoFlatTaxAdvances) {
    MakeJoint();
    TIntfPtr<IDaneIdentyfikacyjneCol> ident = Engine()->GetDaneIdentyfikacyjne();
    ASSERT_TRUE(ident);
    TIntfPtr<IDaneIdentyfikacyjne> mal = ident->Add(kdMal);
    ASSERT_TRUE(mal);
    mal->GetMalzonekZmarl()->SetValue(true);
    auto* col = Zal<uAsystentZaliczkiPIT39Frame::TAsystentZaliczkiPIT39Collection>(kdMal);
    ASSERT_TRUE(col);
    AnswerNextBox(QStringLiteral("Ok"));
    EXPECT_EQ(col->AddItem(), nullptr);
    EXPECT_EQ(col->Count(), 0);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains(Q("utworzyć moduł \"") + col->ItemCaption() + u'"'));
    EXPECT_TRUE(col->ItemCaption().startsWith(Q("Zaliczki - PIT-39 małżonka")));

    auto* pod = Zal<uAsystentZaliczkiPIT39Frame::TAsystentZaliczkiPIT39Collection>(kdPod);
    ASSERT_TRUE(pod);
    EXPECT_NE(pod->AddItem(), nullptr);
    EXPECT_EQ(boxTexts.size(), 1);
}

} // namespace test_asystent_advances
