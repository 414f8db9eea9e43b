// The PIT-36L advances in the harness: the person's business on general rules opens the business, advances
// and sum sections of a new frame, amounts typed and accepted land in the PIT-36L's boxes, the modal view the
// linear business opens shows only its sections, and a deceased spouse gets no advances.
#include "asystent_topic_fixture.h"

#include "kit/window_kit.h"

#include "assistant/ui/asystent_dg_zasady_ogolne_frame.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_zaliczki_pit36l_frame.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>

namespace test_asystent_zaliczki_pit36l_frame {

using namespace assistant_fixture;
using namespace uAsystentZaliczkiPIT36LFrame;
using uAsystentControls::TAsystentExpander;
using uAsystentControls::TEdit;

struct ZaliczkiPIT36LTest : TopicFixture {
    void TearDown() override {
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
    }
    TAsystentZaliczkiPIT36LCollection* Col(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->Zaliczki)
            if (auto* t = dynamic_cast<TAsystentZaliczkiPIT36LCollection*>(c); t && t->MenuKogo() == Kogo)
                return t;
        return nullptr;
    }
    static TAsystentZaliczkiPIT36LFrame* FrameIn(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TAsystentZaliczkiPIT36LFrame*>(w)) return f;
        return nullptr;
    }
    // The person's linear business activity, made through the engine.
    TIntfPtr<IDzialGospZasadyOgolne> AddLinearBusiness(TKogoDane Kogo) {
        TIntfPtr<IDzialGospZasadyOgolne> dg = Engine()->GetDGZasadyOgolne()->Add(Kogo, true);
        if (!dg) return dg;
        dg->GetFormaOpodatLiniowka()->SetValue(true);
        dg->GetDzialalnoscJednoosobowa()->SetValue(true);
        dg->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromInt(90000)));
        A->UpdateControls();
        return dg;
    }
    Ex2022::uPIT36L::TPIT36L* PIT36L(TKogoDane Kogo) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h =
            root ? root->Holder()->FHolder(THolderClass::THPIT36L, Kogo, false, 0, rp_Default) : nullptr;
        return h ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(h->Form()) : nullptr;
    }
    static void TypeIn(TEdit* Edit, const QString& Text) { kit::TypeOver(Edit, Text, Qt::Key_Tab); }
    void Picture(QWidget* Frame, const QString& Name) {
        InGrownHost(Frame, [&] { AdvancesPicture(Frame, Name, WholeHeight); });
    }
};

// Without a business both persons' frames start folded; the taxpayer's business on general rules opens the
// business, advances and sum sections of a new frame even empty; "%s" is put in once; every control is
// numbered in list order; the March advance and the December flat tax typed and accepted with the mouse land
// in the PIT-36L's month boxes.
TEST_F(ZaliczkiPIT36LTest, ABusinessOpensItsSectionsAndTypedMonthsFillThePIT36L) {
    TAsystentZaliczkiPIT36LCollection* pod = Col(kdPod);
    TAsystentZaliczkiPIT36LCollection* mal = Col(kdMal);
    ASSERT_TRUE(pod && mal);
    EXPECT_EQ(pod->ClassName(), Q("TAsystentZaliczkiPIT36LCollection"));
    EXPECT_EQ(pod->Caption(), Q("Zaliczki - PIT-36L podatnika"));
    EXPECT_EQ(mal->Caption(), Q("Zaliczki - PIT-36L małżonka"));
    EXPECT_EQ(pod->GetTreeCaption(), pod->Caption());
    EXPECT_EQ(pod->ItemCaption(), Q("Zaliczki - PIT-36L podatnika") + A->ImieNazwisko0005710(kdPod, -1));
    EXPECT_EQ(pod->GUID(), Q("38AEF2C9838744F880DEC4760F86B8E2"));
    EXPECT_EQ(mal->GUID(), Q("5BA1A8EFD59B4AA5B04155EAC372CA31"));
    EXPECT_EQ(pod->MenuID(), zaliczki_pit36L);
    EXPECT_EQ(pod->MenuPath(), Q("\"Zaliczki PIT-36L\""));
    EXPECT_EQ(pod->CollectionType(), actZaliczki);
    EXPECT_EQ(pod->MaxCount(), 1);

    // The row of the person's menu opens it.
    IAsystentFrame* opened =
        OpenFromMenu(MainFrame->AsystentTree()->Menu()->AsystentMenuFrame1()->btnZaliczki(), zaliczki_pit36L);
    ASSERT_TRUE(opened);
    auto* f = dynamic_cast<TAsystentZaliczkiPIT36LFrame*>(opened->FrameWidget());
    ASSERT_TRUE(f);
    ASSERT_EQ(pod->Count(), 1);
    EXPECT_EQ(f->AsystentItem(), pod->Item(0));
    QApplication::processEvents();
    EXPECT_FALSE(f->DzialalnoscGospodarczaExists());
    for (TAsystentExpander* e : {f->DzialalnoscGospodarczaExpander(), f->DSPRExpander(),
                                 f->ZaliczkiArt44ust1Expander(), f->SumaWplaconychZaliczekExpander(),
                                 f->PodatekArt44ust1bExpander(), f->OdsetkiArt22eUst1Expander()})
        EXPECT_FALSE(e->IsExpanded()) << e->Text().toStdString();
    Picture(f, Q("pit-36l-folded"));
    pod->Item(0)->DestroyFrame();

    ASSERT_TRUE(AddLinearBusiness(kdPod));
    W->activateWindow();
    f = OpenFrame<TAsystentZaliczkiPIT36LFrame>(pod);
    ASSERT_TRUE(f);
    QApplication::processEvents();
    EXPECT_TRUE(f->DzialalnoscGospodarczaExists());
    EXPECT_FALSE(f->DSPRExists());
    EXPECT_TRUE(f->DzialalnoscGospodarczaExpander()->IsExpanded());
    EXPECT_TRUE(f->ZaliczkiArt44ust1Expander()->IsExpanded());
    EXPECT_TRUE(f->SumaWplaconychZaliczekExpander()->IsExpanded());
    EXPECT_FALSE(f->DSPRExpander()->IsExpanded());
    EXPECT_FALSE(f->PodatekArt44ust1bExpander()->IsExpanded());
    EXPECT_FALSE(f->OdsetkiArt22eUst1Expander()->IsExpanded());
    EXPECT_EQ(f->SumaWplaconychZaliczekExpander()->Text(), Q("  Suma wpłat dokonanych przez podatnika  "));
    EXPECT_EQ(f->PlainLabel(Q("Label110"))->text(), Q("Suma wpłat dokonanych przez podatnika"));
    f->UpdateFrame();
    EXPECT_EQ(f->PlainLabel(Q("Label110"))->text(), Q("Suma wpłat dokonanych przez podatnika"));
    EXPECT_TRUE(f->TopBar()->isVisible());
    EXPECT_LE(f->minimumSizeHint().width(), TAsystentBaseFrame::DesignWidth);
    EXPECT_EQ(f->Label(Q("LInfo8"))->Text(), Q("art. 44 ust. 1 pkt 1 ustawy"));
    ASSERT_TRUE(f->Label(Q("LInfo12"))->HelpControllerList());
    EXPECT_EQ(f->Label(Q("LInfo12"))->HelpControllerList()->front()->Analytic,
              Q("{8D933DE5-4206-43EE-9CDD-DD368ED876A4}"));
    EXPECT_TRUE(f->Label(Q("Label10"))->AdditionalInfoLink().contains(Q("art. 44 ust. 14 ustawy")));

    auto* item = dynamic_cast<TAsystentZaliczkiPIT36LItem*>(pod->Item(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->AsystentFields().front(), item->DzialGosp->Przychod);
    EXPECT_EQ(f->Edit(Q("DGPrzychod"))->AsystentField(), item->DzialGosp->Przychod);
    EXPECT_EQ(f->Edit(Q("ZaliczkaNaleznaDG"))->AsystentField(), item->DzialGosp->ZaliczkaNaleznaDG);
    EXPECT_EQ(f->Edit(Q("DSPRZaliczka"))->AsystentField(), item->DSPR->Zaliczka);
    EXPECT_EQ(f->Edit(Q("ZaliczkiArt44ust1III"))->AsystentField(), item->ZaliczkiArt44ust1[3]);
    EXPECT_EQ(f->Edit(Q("ZaplaconZalArt44Ust1M05"))->AsystentField(), item->ZaplaconZalArt44Ust1Pkt1M[5]);
    EXPECT_EQ(f->Edit(Q("SumaWplaconychZaliczek"))->AsystentField(), item->ZaliczkiWplacone);
    EXPECT_EQ(f->CheckBox(Q("ZaplaconZalArt44Ust1CzyRowneNie"))->AsystentField(),
              item->ZaplaconZalArt44Ust1CzyRowneNie);
    // Numbered in the list's order: the fields' order, then the bar's buttons.
    for (size_t i = 0; i < f->ControlList().size(); ++i)
        EXPECT_EQ(ControlTag(f->ControlList()[i]), int(i)) << i;
    EXPECT_EQ(f->ControlList().front(), f->Edit(Q("DGPrzychod")));
    EXPECT_EQ(f->ControlList().back(), f->CancelButton());

    TypeIn(f->Edit(Q("ZaliczkiArt44ust1III")), Q("300"));
    QTest::mouseClick(f->PodatekArt44ust1bExpander()->TriggerButton(), Qt::LeftButton);
    ASSERT_SOON(f->Edit(Q("PodatekArt44ust1bXII"))->isVisible());
    TypeIn(f->Edit(Q("PodatekArt44ust1bXII")), Q("20"));
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    Picture(f, Q("pit-36l"));
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    Ex2022::uPIT36L::TPIT36L* l = PIT36L(kdPod);
    ASSERT_TRUE(l);
    EXPECT_EQ(Kw(l->PIT36L_NaleznZalArt44Ust1Pkt1M[3]), 300.0);
    EXPECT_EQ(Kw(l->PIT36L_NaleznZalArt44Ust1Pkt1M[4]), std::nullopt);
    EXPECT_EQ(Kw(l->PIT36L_ZryczPodDochArt44Ust1b->Month[12]), 20.0);
}

// The linear business's "Zaliczki" button opens the modal view "Asystent - Zaliczki" without the top bar
// with the business, advances and sum sections open and not foldable and the others hidden, its messages
// out of the main list, on the shared node; without a caller nothing opens.
TEST_F(ZaliczkiPIT36LTest, TheLinearBusinessOpensTheModalViewOfItsSections) {
    ASSERT_TRUE(AddLinearBusiness(kdPod));
    TAsystentCollection* dgCol = nullptr;
    for (TAsystentCollection* c : A->PrzychodyPolska)
        if (auto* t = dynamic_cast<uAsystentDGZasadyOgolneFrame::TDGZasadyOgolneAsystentCollection*>(c);
            t && t->MenuKogo() == kdPod)
            dgCol = t;
    ASSERT_TRUE(dgCol);
    // The wrapper takes the business the engine was given.
    dgCol->Load();
    ASSERT_EQ(dgCol->Count(), 1);
    auto* dg = OpenFrame<uAsystentDGZasadyOgolneFrame::TAsystentDGZasadyOgolneFrame>(dgCol);
    ASSERT_TRUE(dg);
    ASSERT_SOON(dg->isVisible());
    W->activateWindow();
    QWidget* button = dg->findChild<QWidget*>(Q("SpeedButton4"));
    ASSERT_TRUE(button && button->isVisible());
    TAsystentZaliczkiPIT36LCollection* pod = Col(kdPod);
    bool seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        auto done = qScopeGuard([m] { m->close(); });
        TAsystentZaliczkiPIT36LFrame* f = FrameIn(m);
        ASSERT_TRUE(f);
        EXPECT_EQ(m->windowTitle(), Q("Asystent - Zaliczki"));
        // The window takes the height of the sections it opened, as far as the screen allows.
        EXPECT_GE(m->height(),
                  std::min(f->sizeHint().height(), m->screen()->availableGeometry().height() - 60));
        EXPECT_FALSE(f->TopBar()->isVisible());
        for (TAsystentExpander* e : {f->DzialalnoscGospodarczaExpander(), f->ZaliczkiArt44ust1Expander(),
                                     f->SumaWplaconychZaliczekExpander()}) {
            EXPECT_TRUE(e->IsExpanded()) << e->Text().toStdString();
            EXPECT_TRUE(e->isVisible()) << e->Text().toStdString();
            EXPECT_TRUE(e->TriggerButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        for (TAsystentExpander* e :
             {f->DSPRExpander(), f->PodatekArt44ust1bExpander(), f->OdsetkiArt22eUst1Expander()})
            EXPECT_FALSE(e->isVisible()) << e->Text().toStdString();
        for (TAsystentField* field : f->AsystentItem()->AsystentFields())
            EXPECT_FALSE(field->IsMessageVisibleInMainList);
        EXPECT_NE(f->AsystentItem(), pod->Item(0));
        EXPECT_EQ(f->AsystentItem()->AsyNode(), pod->Item(0)->AsyNode());
        Picture(m, Q("pit-36l-modal"));
        TypeIn(f->Edit(Q("ZaplaconZalArt44Ust1M05")), Q("250"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->AcceptCancelContent()->isVisible(); }, 5000));
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        QApplication::processEvents();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_SOON(seen && !QApplication::activeModalWidget());
    ASSERT_TRUE(PIT36L(kdPod));
    EXPECT_EQ(Kw(PIT36L(kdPod)->PIT36L_ZaplaconZalArt44Ust1Pkt1M[5]), 250.0);
    EXPECT_EQ(pod->Count(), 1);
    EXPECT_FALSE(A->AsystentTree->LockUpdate());
    TAsystentZaliczkiPIT36LItem::ShowModal(nullptr, kdPod, {DzialGosp});
}

// The spouse's PIT-36L advances are refused for a spouse recorded as deceased, with the item caption as the
// module's name; nothing is added.
TEST_F(ZaliczkiPIT36LTest, ADeceasedSpouseGetsNoPIT36LAdvances) {
    MakeJoint();
    TIntfPtr<IDaneIdentyfikacyjneCol> ident = Engine()->GetDaneIdentyfikacyjne();
    ASSERT_TRUE(ident);
    TIntfPtr<IDaneIdentyfikacyjne> mal = ident->Add(kdMal);
    ASSERT_TRUE(mal);
    mal->GetMalzonekZmarl()->SetValue(true);
    TAsystentZaliczkiPIT36LCollection* col = Col(kdMal);
    ASSERT_TRUE(col);
    boxTexts.clear();
    AnswerNextBox(QStringLiteral("Ok"));
    EXPECT_EQ(col->AddItem(), nullptr);
    EXPECT_EQ(col->Count(), 0);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(col->ItemCaption().startsWith(Q("Zaliczki - PIT-36L małżonka")));
    EXPECT_TRUE(boxTexts[0].contains(Q("utworzyć moduł \"") + col->ItemCaption() + u'"'));
}

} // namespace test_asystent_zaliczki_pit36l_frame
