// The contributions topic in the harness: one item for both persons opened from the person's menu, its
// social and health amounts in the scale, linear and lump-sum returns with the engine's income and tax
// beside them, the joint pair of spouses settling together, the split links, the delete control, and the
// modal view the income frames open with one block focused.
#include "asystent_topic_fixture.h"

#include "kit/window_kit.h"

#include "assistant/income/flat_common.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_skladki_zus_frame.h"
#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "summary/podzial_kwot_form_2022.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/main/main_form_windows.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

namespace test_asystent_skladki_zus_frame {

using namespace assistant_fixture;
using namespace uAsystentSkladkiZUSFrame;
using uAsystentControls::TEdit;

struct SkladkiZUSTest : TopicFixture {
    void SetUp() override {
        // The year's split dialog, as the summary registers it in the program.
        TPodzialKwotForm_2022::RegisterWindow();
        TopicFixture::SetUp();
    }
    void TearDown() override {
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
        RegisterMainFormWindow(QStringLiteral("TPodzialKwotForm_2022"), nullptr);
        RegisterPodzialKwotFormClass(QStringLiteral("TPodzialKwotForm_2022"), nullptr);
    }
    TAsystentSkladkiZUSCollection* Col() const {
        return A->SkladkiZUS.empty() ? nullptr
                                     : dynamic_cast<TAsystentSkladkiZUSCollection*>(A->SkladkiZUS.front());
    }
    static TAsystentSkladkiZUSFrame* FrameIn(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TAsystentSkladkiZUSFrame*>(w)) return f;
        return nullptr;
    }
    static void SetAmount(const IAsyCurrencyPtr& Field, int Zl) {
        Field->SetAsVariant(QVariant::fromValue(Currency::FromInt(Zl)));
    }
    // The person's employment and, unless spouses settle jointly, a linear and a flat-rate business, made
    // through the engine.
    void AddIncome(TKogoDane Kogo, bool Business = true) {
        TIntfPtr<IStosunekPracy> sp = Engine()->GetStosunekPracy()->AddPolska(Kogo);
        ASSERT_TRUE(sp);
        SetAmount(sp->GetPrzychod(), 60000);
        if (!Business) {
            A->UpdateControls();
            return;
        }
        TIntfPtr<IDzialGospZasadyOgolne> dg = Engine()->GetDGZasadyOgolne()->Add(Kogo, true);
        ASSERT_TRUE(dg);
        dg->GetFormaOpodatLiniowka()->SetValue(true);
        dg->GetDzialalnoscJednoosobowa()->SetValue(true);
        SetAmount(dg->GetPrzychod(), 200000);
        TIntfPtr<IDzialGospRyczalt> r = Engine()->GetDGRyczalt()->Add(Kogo, true);
        ASSERT_TRUE(r);
        r->GetDzialalnoscJednoosobowa()->SetValue(true);
        SetAmount(r->GetStawka3Podatnik()->GetBezZwolnienia(), 30000);
        A->UpdateControls();
    }
    THolder* Holder(THolderClass Class, TKogoDane Kogo) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        return root ? root->Holder()->FHolder(Class, Kogo, false, 0, rp_Default) : nullptr;
    }
    TPoleFormularza* SkalaSpoleczne(TKogoDane Kogo) const {
        auto* s = dynamic_cast<TPITSkala*>(Holder(THolderClass::THPITSkala, kdPod)
                                               ? Holder(THolderClass::THPITSkala, kdPod)->Form()
                                               : nullptr);
        auto* o = s && s->OdliczeniaOdDochoduStratMalzonkow
                      ? s->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(Kogo)
                      : nullptr;
        return o && o->PIT36PIT37_SkladkaZUS ? o->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS : nullptr;
    }
    Ex2022::uPIT36L::TPIT36L* PIT36L(TKogoDane Kogo) const {
        THolder* h = Holder(THolderClass::THPIT36L, Kogo);
        return h ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(h->Form()) : nullptr;
    }
    Ex2022::uPIT28::TPIT28* PIT28(TKogoDane Kogo) const {
        return PIT28Of(Holder(THolderClass::THPIT28, Kogo));
    }
    // Opens the topic from the row of the person's menu.
    TAsystentSkladkiZUSFrame* OpenFromMenu() {
        IAsystentFrame* f = TopicFixture::OpenFromMenu(
            MainFrame->AsystentTree()->Menu()->AsystentMenuFrame1()->btnZaliczki(), skladki_ZUS_KRUS);
        return f ? dynamic_cast<TAsystentSkladkiZUSFrame*>(f->FrameWidget()) : nullptr;
    }
    static void TypeIn(TEdit* Edit, const QString& Text) { kit::TypeOver(Edit, Text, Qt::Key_Tab); }
};

// One person-less item from the menu's row; the taxpayer's social and health amounts typed into each block
// and accepted with the mouse land in the PIT-37 (social only), PIT-36L and PIT-28 boxes, and the engine's
// income and tax stand beside them in disabled edits; the item's fields follow the form's tags and persons.
TEST_F(SkladkiZUSTest, TheAmountsOfEachBlockReachTheirReturnBesideTheEnginesIncomeAndTax) {
    TAsystentSkladkiZUSCollection* col = Col();
    ASSERT_TRUE(col);
    EXPECT_EQ(A->SkladkiZUS.size(), 1u);
    EXPECT_EQ(col->ClassName(), Q("TAsystentSkladkiZUSCollection"));
    EXPECT_EQ(col->MenuKogo(), kdUndef);
    for (const QString& c : {col->Caption(), col->ItemCaption(), col->GetTreeCaption()})
        EXPECT_EQ(c, Q("Składki ZUS / KRUS"));
    EXPECT_EQ(col->GUID(), Q("8D529EEE87524D759D1B7F5EC8C442BB"));
    EXPECT_EQ(col->CollectionType(), actZaliczki);
    EXPECT_EQ(col->MaxCount(), 1);
    EXPECT_EQ(col->MenuID(), skladki_ZUS_KRUS);
    EXPECT_EQ(col->MenuPath(), Q("\"Składki ZUS / KRUS\""));
    AddIncome(kdPod);
    W->activateWindow();

    TAsystentSkladkiZUSFrame* f = OpenFromMenu();
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* item = dynamic_cast<TAsystentSkladkiZUSItem*>(col->Item(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Caption(), Q("Składki ZUS / KRUS"));
    EXPECT_EQ(f->ItemCaption()->text(), Q("Składki ZUS / KRUS"));
    EXPECT_TRUE(f->TopBar()->isVisible());
    ASSERT_EQ(item->AsystentFields().size(), size_t(SkladkiZUSPoleCount));
    for (int i = 0; i < SkladkiZUSPoleCount; ++i) {
        const auto p = TSkladkiZUSPole(i);
        const QString name = SkladkiZUSPoleName(p);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(item->AsystentFields()[size_t(i)], item->Pole(p));
        EXPECT_EQ(f->Edit(p)->objectName(), name);
        EXPECT_EQ(f->Edit(p)->AsystentField(), item->Pole(p));
        EXPECT_EQ(item->Pole(p)->Kogo(), name.endsWith(u"Malzonek") ? kdMal : kdUndef);
        EXPECT_EQ(item->Pole(p)->Pole0005927c, name.endsWith(u"Malzonek") && !name.startsWith(u"Skala"));
        const bool result = name.contains(u"Dochod") || name.contains(u"Podatek");
        if (result) {
            EXPECT_FALSE(f->Edit(p)->isEnabled());
        }
    }
    EXPECT_EQ(ControlTag(f->Edit(SkalaSpolecznePolskaPodatnik)), 1);
    EXPECT_EQ(ControlTag(f->Edit(LiniowkaSpolecznePolskaPodatnik)), 13);
    EXPECT_EQ(ControlTag(f->Edit(RyczaltPodatekMalzonek)), 36);
    EXPECT_TRUE(f->TopText()->text().startsWith(Q("Uwaga: \r\nW przypadku posiadania PIT-11")));
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(f->HelpButton(b)->Hint()->Text(),
                  Q("Kwota składki na ubezpieczenie zdrowotne, o którą zmniejsza się podatek, \r\nnie może "
                    "przekroczyć 7,75% podstawy wymiaru tej składki."));
        EXPECT_FALSE(f->HelpButton(b)->IsHelpButton());
        EXPECT_EQ(f->PodatnikHeader(b)->text(), Q("Podatnika") + A->ImieNazwisko0005710(kdPod, 12));
        EXPECT_EQ(f->MalzonekHeader(b)->text(), Q("Małżonka") + A->ImieNazwisko0005710(kdMal, 12));
    }
    // One person alone: an income and a tax edit per person.
    EXPECT_TRUE(f->Edit(SkalaDochodPodatnik)->isVisible());
    EXPECT_FALSE(f->Edit(SkalaDochodRazem)->isVisible());
    EXPECT_FALSE(f->Edit(SkalaPodatekRazem)->isVisible());
    // The first focus is the taxpayer's social contribution of the scale (the window is active again once
    // the menu's popup has gone).
    W->activateWindow();
    ASSERT_SOON(W->isActiveWindow());
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(SkalaSpolecznePolskaPodatnik));

    TypeIn(f->Edit(SkalaSpolecznePolskaPodatnik), Q("5000"));
    TypeIn(f->Edit(LiniowkaSpolecznePolskaPodatnik), Q("1000"));
    TypeIn(f->Edit(LiniowkaZdrowotnePolskaPodatnik), Q("4000"));
    TypeIn(f->Edit(RyczaltSpolecznePolskaPodatnik), Q("300"));
    TypeIn(f->Edit(RyczaltZdrowotnePolskaPodatnik), Q("700"));
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    EXPECT_FALSE(f->DeleteButton()->parentWidget()->isVisible());
    AdvancesPicture(f, Q("skladki-zus"), WholeHeight);
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Kw(SkalaSpoleczne(kdPod)), 5000.0);
    ASSERT_TRUE(PIT36L(kdPod) && PIT28(kdPod));
    EXPECT_EQ(Kw(PIT36L(kdPod)->PIT36L_pp1SkladkiZUS), 1000.0);
    EXPECT_EQ(Kw(PIT36L(kdPod)->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2), 4000.0);
    EXPECT_EQ(Kw(PIT28(kdPod)->PIT28_ppSkladkiZUS), 300.0);
    EXPECT_EQ(Kw(PIT28(kdPod)->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a), 700.0);
    // The engine's income after the deduction and its tax, as the returns computed them.
    for (TSkladkiZUSPole p :
         {SkalaDochodPodatnik, SkalaPodatekPodatnik, LiniowkaDochodPodatnik, LiniowkaPodatekPodatnik}) {
        SCOPED_TRACE(SkladkiZUSPoleName(p).toStdString());
        EXPECT_FALSE(item->Pole(p)->AsText().isEmpty());
        EXPECT_EQ(f->Edit(p)->text(), item->Pole(p)->AsFormatText());
    }
    EXPECT_EQ(item->Pole(SkalaDochodPodatnik)->AsFormatText(), Q("55000,00 zł"));
}

// Spouses settling jointly: the scale block shows one income and one tax for both; the split link of a
// person is enabled only with that person's payer's form (a PIT-8C alone is enough), and each opens the
// split dialog for its person, which Escape closes.
TEST_F(SkladkiZUSTest, JointSpousesShareOneScalePairAndEachSplitLinkOpensItsPersonsDialog) {
    MakeJoint();
    TAsystentSkladkiZUSCollection* col = Col();
    ASSERT_TRUE(col);
    AddIncome(kdPod, false);
    TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
    ASSERT_TRUE(set && set->GetPIT8C(kogo_podatnika, 0, true));
    A->UpdateControls();
    auto* f = OpenFrame<TAsystentSkladkiZUSFrame>(col);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->Edit(SkalaDochodRazem)->isVisible());
    EXPECT_TRUE(f->Edit(SkalaPodatekRazem)->isVisible());
    for (TSkladkiZUSPole p :
         {SkalaDochodPodatnik, SkalaDochodMalzonek, SkalaPodatekPodatnik, SkalaPodatekMalzonek})
        EXPECT_FALSE(f->Edit(p)->isVisible()) << SkladkiZUSPoleName(p).toStdString();
    EXPECT_FALSE(f->Edit(SkalaDochodRazem)->isEnabled());
    EXPECT_FALSE(f->Edit(SkalaDochodRazem)->text().isEmpty());
    EXPECT_TRUE(f->lPodzialKwotPodatnik()->isEnabled());
    EXPECT_FALSE(f->lPodzialKwotMalzonek()->isEnabled());
    AdvancesPicture(f, Q("skladki-zus-razem"), WholeHeight);

    ASSERT_TRUE(set->GetPIT11_29(kogo_malzonka, 0, true));
    A->UpdateControls();
    ASSERT_EQ(col->Item(0)->AsystentFrame(), f);
    EXPECT_TRUE(f->lPodzialKwotMalzonek()->isEnabled());

    for (auto [button, kogo] :
         {std::pair{f->SpeedButton1(), kogo_podatnika}, std::pair{f->SpeedButton2(), kogo_malzonka}}) {
        SCOPED_TRACE(int(kogo));
        std::optional<TKogoDanePIT> shown;
        TPodzialKwotForm_2022::OnBeforeShow() = [&](TPodzialKwotForm_2022* d) { shown = d->Kogo(); };
        auto unhook = qScopeGuard([] { TPodzialKwotForm_2022::OnBeforeShow() = nullptr; });
        bool closed = false;
        WhenModal([&](QWidget* m) {
            closed = dynamic_cast<TPodzialKwotForm_2022*>(m) != nullptr;
            KeyToFocus(m, Qt::Key_Escape);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_SOON(closed && !QApplication::activeModalWidget());
        EXPECT_EQ(shown, kogo);
    }
}

// The delete control of the frame and the tree's delete button at once show only while every field is
// blank: the engine's income filled in after an income source hides them, although nothing was typed.
TEST_F(SkladkiZUSTest, TheDeleteControlShowsOnlyWhileEveryFieldIsBlank) {
    TAsystentSkladkiZUSCollection* col = Col();
    ASSERT_TRUE(col && col->AddItem());
    // The tree offers the empty item's delete at once, before anything is selected.
    const auto treeDelete = [&] {
        A->AsystentTree->UpdateTree();
        TAsystentListViewItemInternal* n = A->AsystentTree->FindTreeItem(col->Item(0));
        return n && !n->DeleteRectangle()->isHidden();
    };
    EXPECT_TRUE(treeDelete());
    auto* f = OpenFrame<TAsystentSkladkiZUSFrame>(col);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->DeleteButton()->parentWidget()->isVisible());
    EXPECT_FALSE(f->lPodzialKwotPodatnik()->isEnabled());
    col->Item(0)->DestroyFrame();
    AddIncome(kdPod);
    EXPECT_FALSE(treeDelete());
    f = OpenFrame<TAsystentSkladkiZUSFrame>(col);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* item = dynamic_cast<TAsystentSkladkiZUSItem*>(col->Item(0));
    ASSERT_TRUE(item && item->Pole(SkalaSpolecznePolskaPodatnik)->AsText().isEmpty());
    ASSERT_FALSE(item->Pole(SkalaDochodPodatnik)->AsText().isEmpty());
    EXPECT_FALSE(f->DeleteButton()->parentWidget()->isVisible());
}

// The employment frame's contributions button opens the modal view: captioned "Asystent - Składki ZUS /
// KRUS", no top bar, messages out of the main list, the scale's first amount focused; what is accepted is
// on the shared node, a cancel keeps nothing, and the lump-sum focus lands on the taxpayer's flat-rate social
// contribution. The tree is locked meanwhile and only the topic's own item is left.
TEST_F(SkladkiZUSTest, TheModalViewFromAnIncomeFrameFocusesItsBlockAndWritesOnTheSharedNode) {
    AddIncome(kdPod);
    using uAsystentStosunekPracyFrame::TAsystentStosunekPracyFrame;
    TAsystentCollection* praca = nullptr;
    for (TAsystentCollection* c : A->PrzychodyPolska)
        if (auto* t = dynamic_cast<uAsystentStosunekPracyFrame::TAsystentStosunekPracyCollection*>(c);
            t && t->Kogo() == kdPod)
            praca = t;
    auto* pf = OpenFrame<TAsystentStosunekPracyFrame>(praca);
    ASSERT_TRUE(pf);
    ASSERT_SOON(pf->isVisible());
    W->activateWindow();
    auto* skladki = dynamic_cast<QAbstractButton*>(pf->Control(Q("SpeedButton1")));
    ASSERT_TRUE(skladki && skladki->isVisible());
    TAsystentSkladkiZUSCollection* col = Col();
    bool seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        auto done = qScopeGuard([m] { m->close(); });
        TAsystentSkladkiZUSFrame* f = FrameIn(m);
        ASSERT_TRUE(f);
        EXPECT_EQ(m->windowTitle(), Q("Asystent - Składki ZUS / KRUS"));
        EXPECT_FALSE(f->TopBar()->isVisible());
        EXPECT_TRUE(A->AsystentTree->LockUpdate());
        EXPECT_EQ(f->Rectangle(4)->y(), 0);
        for (TAsystentField* field : f->AsystentItem()->AsystentFields())
            EXPECT_FALSE(field->IsMessageVisibleInMainList);
        EXPECT_NE(f->AsystentItem(), col->Item(0));
        EXPECT_EQ(f->AsystentItem()->AsyNode(), col->Item(0)->AsyNode());
        ASSERT_SOON(QApplication::focusWidget() == f->Edit(SkalaSpolecznePolskaPodatnik));
        AdvancesPicture(m, Q("skladki-zus-modal"), WholeHeight);
        TypeIn(f->Edit(SkalaSpolecznePolskaPodatnik), Q("2500"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->AcceptCancelContent()->isVisible(); }, 5000));
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        QApplication::processEvents();
    });
    QTest::mouseClick(skladki, Qt::LeftButton);
    ASSERT_SOON(seen && !QApplication::activeModalWidget());
    EXPECT_EQ(Kw(SkalaSpoleczne(kdPod)), 2500.0);
    EXPECT_FALSE(A->AsystentTree->LockUpdate());
    ASSERT_EQ(col->Count(), 1);
    EXPECT_TRUE(pf->AsystentItem()->AsystentCollections().empty());

    // The lump sum focused; typed and cancelled, nothing is kept.
    seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        TAsystentSkladkiZUSFrame* f = FrameIn(m);
        ASSERT_TRUE(f);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == f->Edit(RyczaltSpolecznePolskaPodatnik); }, 3000));
        TypeIn(f->Edit(RyczaltSpolecznePolskaPodatnik), Q("999"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->CancelButton()->isVisible(); }, 5000));
        QTest::mouseClick(f->CancelButton(), Qt::LeftButton);
        QApplication::processEvents();
        if (QApplication::activeModalWidget() == m) m->close();
    });
    A->ShowSkladkiZUS(pf->AsystentItem(), TSkladkiZUSFocusType::Ryczalt);
    EXPECT_TRUE(seen);
    EXPECT_NE(Kw(PIT28(kdPod)->PIT28_ppSkladkiZUS), 999.0);
    EXPECT_EQ(Kw(SkalaSpoleczne(kdPod)), 2500.0);
    // No caller, no window.
    A->ShowSkladkiZUS(nullptr, TSkladkiZUSFocusType::Skala);
}

} // namespace test_asystent_skladki_zus_frame
