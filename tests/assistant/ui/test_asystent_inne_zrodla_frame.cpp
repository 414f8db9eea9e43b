// The other-sources topic in the harness: four collections per person and side, opened from the person
// menus; the domestic road with the internship amount and the PIT-36-only switch; the foreign item's blocks
// by its method and its amounts on the PIT/ZG; the caption of the income, which follows the person's own
// foreign items only.
#include "asystent_topic_fixture.h"

#include "assistant/income/income_common.h"
#include "assistant/ui/asystent_inne_zrodla_frame.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

namespace test_asystent_inne_zrodla_frame {

using namespace assistant_fixture;
using namespace uAsystentInneZrodlaFrame;

// Fixture for the other-sources tests. Its helpers cover both ends of a check: they find a
// person's collection and open its frame for input, then reach the computed return in the engine
// and read amounts from its boxes.
struct InneZrodlaTest : TopicFixture {
    TAsystentInneZrodlaCollection* Inne(TKogoDane Kogo, bool Polska) const {
        // The side picks the list, the cast picks the topic and the person decides between the two
        // collections left. Null means that there is none.
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TAsystentInneZrodlaCollection*>(c); t && t->Kogo() == Kogo) return t;
        return nullptr;
    }
    // The frame comes from the collection of the given person and side, so one test can open both
    // roads by changing the flag.
    TAsystentInneZrodlaFrame* Frame(TKogoDane Kogo, bool Polska) {
        return OpenFrame<TAsystentInneZrodlaFrame>(Inne(Kogo, Polska));
    }
    // Goes from the engine's root through its holder to the person's scale return. A missing link
    // on the way gives null instead of a crash, so callers have to check the result before they
    // read boxes from it.
    TPITSkala* Skala(TKogoDane Kogo = kdPod) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder()
                         ? root->Holder()->FHolder(THolderClass::THPITSkala, Kogo, false, 0, rp_Default)
                         : nullptr;
        return h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
    }
    // Lets tests pass a form's box without casting it themselves. The base function must be named
    // with its class, since this one hides it and a bare call would find this function again.
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    // Asks whether the widget would show inside the frame, leaving aside whether the window itself
    // is on screen. A null widget counts as not shown, so a positive check also proves that the
    // control exists.
    static bool Shown(QWidget* Frame, QWidget* W) { return W && W->isVisibleTo(Frame); }
};

TEST_F(InneZrodlaTest, EachPersonHasADomesticAndAForeignCollection) {
    const struct {
        TKogoDane Kogo;
        bool Polska;
        const char* Guid;
        TMenuID Menu;
    } cases[] = {
        {kdPod, true, "10EED515DA28484DB03D68B4E9B3FB6C", przych_inne},
        {kdMal, true, "F874FD1A72184FFD803075EC7D6C334C", przych_inne},
        {kdPod, false, "8D4CC7D34BD9404A9FDDBD3DD5D78D7D", przych_zagr_inne},
        {kdMal, false, "28273661BE2F4C558D26AEF355BBB60E", przych_zagr_inne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guid);
        TAsystentInneZrodlaCollection* col = Inne(c.Kogo, c.Polska);
        ASSERT_TRUE(col);
        EXPECT_EQ(col->GUID(), Q(c.Guid));
        EXPECT_EQ(col->MenuID(), c.Menu);
        EXPECT_EQ(col->MenuKogo(), c.Kogo);
        // The sides differ here: the domestic collection expects a limit of 1 and the foreign one
        // -1.
        EXPECT_EQ(col->MaxCount(), c.Polska ? 1 : -1);
        EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
        EXPECT_EQ(col->MenuPath(), Q("\"Inne źródła\""));
        // The caption depends on the person alone, so the domestic and the foreign collection of
        // one person carry the same text. The GUID and the menu row tell them apart.
        const QString caption = c.Kogo == kdPod ? Q("Inne źródła podatnika") : Q("Inne źródła małżonka");
        EXPECT_EQ(col->Caption(), caption);
        EXPECT_EQ(col->GetTreeCaption(), caption);
        EXPECT_EQ(col->ItemCaption(), caption);
    }
    // Each side's node goes to its own collection, the answers in the designed order: a foreign item has no
    // income, loss or PIT-36 switch, but it has the internship amount.
    auto* z = dynamic_cast<TAsystentInneZrodlaItem*>(Inne(kdPod, false)->AddItem());
    ASSERT_TRUE(z);
    // Together with the foreign count checked after the domestic item is added, this shows that
    // neither addition lands in the other side's collection.
    EXPECT_EQ(Inne(kdPod, true)->Count(), 0);
    // Comparing whole vectors fixes the order and the number of answers: nine abroad here, seven
    // at home below. A new field fails the test until it is given its place.
    EXPECT_EQ(z->AsystentFields(), (std::vector<TAsystentField*>{
                                       z->FKraj, z->FKodKraju, z->FProporcja, z->FProgresja, z->FPodatek,
                                       z->FPrzychod, z->FKoszty, z->FZaliczka, z->FNaleznosciAbsolwent}));
    // These three fields are null on a foreign item, so code that serves both sides must test them
    // before use.
    EXPECT_FALSE(z->FDochod || z->FStrata || z->FKwotyTylkoNa36);
    EXPECT_EQ(z->TreeItemCaption(), Q("Przychód"));
    auto* p = dynamic_cast<TAsystentInneZrodlaItem*>(Inne(kdPod, true)->AddItem());
    ASSERT_TRUE(p);
    EXPECT_EQ(Inne(kdPod, false)->Count(), 1);
    EXPECT_EQ(p->AsystentFields(),
              (std::vector<TAsystentField*>{p->FPrzychod, p->FKoszty, p->FZaliczka, p->FKwotyTylkoNa36,
                                            p->FDochod, p->FStrata, p->FNaleznosciAbsolwent}));
    // The domestic item shows the person's caption in the tree, while the foreign one starts with
    // a general word, to which the country is added once it is known.
    EXPECT_EQ(p->TreeItemCaption(), Q("Inne źródła podatnika"));
}

// The person menu's two income popups open the topic's two frames.
TEST_F(InneZrodlaTest, ThePersonMenusRowsOpenTheDomesticAndTheForeignFrame) {
    for (bool polska : {true, false}) {
        SCOPED_TRACE(polska ? "domestic" : "foreign");
        // The cast gives null if the row opened another topic's frame, so the assertion after it
        // covers both a missing and a wrong frame.
        auto* f = dynamic_cast<TAsystentInneZrodlaFrame*>(
            OpenFromMenu(polska, polska ? przych_inne : przych_zagr_inne));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Polska(), polska);
        EXPECT_EQ(f->AsystentItem()->Owner(), Inne(kdPod, polska));
        ASSERT_SOON(f->isVisible());
        f->Cancel();
        // The cancelled frame is destroyed before the other side's menu is opened, so the second
        // round does not meet the first one's frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Follows a domestic item from the keyboard to the form: typed answers, the income computed by the
// engine and sent back to the frame, the switch to PIT-36, and finally the boxes of the return
// after the frame is accepted.
TEST_F(InneZrodlaTest, ADomesticItemTakesTheInternshipAndTheIncomeTheReturnComputed) {
    TAsystentInneZrodlaFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    // Always the exempt revenue and the PIT-36 switch, never the advances button or the foreign blocks.
    for (const char* name :
         {"LPolskaProporcja", "LPolskaBottom", "Layout1", "Zaliczka", "NaleznosciAbsolwent"})
        EXPECT_TRUE(Shown(f, f->Control(Q(name)))) << name;
    for (const char* name : {"LZaliczki", "SpeedButton4", "lZagranica", "LZagranica1", "HelpButton"})
        EXPECT_FALSE(Shown(f, f->Control(Q(name)))) << name;
    EXPECT_TRUE(
        f->Label3()->text().endsWith(Q("z wyjątkiem wyżej wymienionych (podlegające opodatkowaniu)")));
    EXPECT_EQ(f->Label7()->text(), Q("Dochód obliczony z Polski"));
    // The short caption is expected at height 17. The longer one, which also names abroad, is
    // expected at 41 in the last test.
    EXPECT_EQ(f->Label7()->height(), 17);
    EXPECT_EQ(f->Edit(Q("Przychod"))->FormulRequire(), uAsystentControls::afrSkalaPodatnik);
    // The contributions' rectangle counts with its size hint and not its present width, so the
    // least width does not depend on how far the frame is stretched now.
    EXPECT_EQ(f->MinWidth(),
              f->Control(Q("Layout1"))->width() + f->Control(Q("RectangleSkladki"))->sizeHint().width() + 10);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("Przychod")));

    // The keyboard runs through the answers as they stand (the computed income and loss are passed over),
    // then the switch and the contributions.
    std::vector<QWidget*> order;
    // The focused widget is noted before Tab is pressed, so six rounds give the starting edit and
    // the five stops after it. The internship amount comes before the advance here, although it is
    // the last of the item's fields.
    for (int i = 0; i < 6; ++i) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order,
              (std::vector<QWidget*>{f->Edit(Q("Przychod")), f->Edit(Q("Koszty")),
                                     f->Edit(Q("NaleznosciAbsolwent")), f->Edit(Q("Zaliczka")),
                                     f->CheckBox(Q("KwotyTylkoNa36")), f->Control(Q("SpeedButton1"))}));

    Type(f->Edit(Q("Przychod")), Q("10000"));
    Type(f->Edit(Q("Koszty")), Q("2000"));
    Type(f->Edit(Q("Zaliczka")), Q("500"));
    Type(f->Edit(Q("NaleznosciAbsolwent")), Q("3000"));
    auto* item = dynamic_cast<TAsystentInneZrodlaItem*>(Inne(kdPod, true)->Item(0));
    // The return counts the internship into the income.
    ASSERT_SOON(item->FDochod->AsFormatText() == Q("11000,00 zł"));
    // Revenue of 10000 less 2000 of costs gives 8000, and the 3000 of internship raises it to
    // 11000. The advance of 500 takes no part. The edit must show the same text as the field
    // behind it.
    EXPECT_EQ(f->Edit(Q("Dochod"))->text(), Q("11000,00 zł"));
    // This check belongs before the click: it shows that the amounts alone do not make a PIT-36,
    // so the form found afterwards comes from the switch.
    EXPECT_FALSE(Engine()->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_PIT36));
    // Amounts the PIT-37 has no place for make the return a PIT-36.
    QTest::mouseClick(f->CheckBox(Q("KwotyTylkoNa36")), Qt::LeftButton);
    ASSERT_SOON(item->FKwotyTylkoNa36->AsVariant().toBool());
    ASSERT_SOON(Engine()->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_PIT36));
    IncomePicture(f, Q("inne-zrodla-polska"));
    // The guarded pointer turns null when the frame is destroyed, which is how the test learns
    // that accepting closed it. The raw pointer must not be used after that.
    QPointer<TAsystentInneZrodlaFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);

    // The return is looked up only after the frame has gone, so the amounts read are those kept by
    // the engine. The assertions check each section for null before its boxes are read.
    TPITSkala* s = Skala();
    ASSERT_TRUE(s && s->DochodyInneZrodla && s->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow);
    TPIT36PIT37_InneZrodla* w = s->DochodyInneZrodla->DochodyOsoby(kdPod);
    ASSERT_TRUE(w && w->PIT36PIT37_PrzychInneZrodla);
    // The revenue box keeps the typed 10000 without the internship, which has its own section
    // below. Only the income box holds the two together.
    EXPECT_EQ(Kw(w->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla), 10000.0);
    EXPECT_EQ(Kw(w->PIT36PIT37_DochodInneZrodla), 11000.0);
    EXPECT_EQ(Kw(w->PIT36PIT37_ZalInneZrodla), 500.0);
    auto* staz = s->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kdPod);
    ASSERT_TRUE(staz && staz->PIT36PIT37_PrzychPrakAbsStazUczn);
    EXPECT_EQ(Kw(staz->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn), 3000.0);
}

// Takes a foreign item through its states in order: no method chosen, then progression, then
// proportion. The amounts are typed in the last state, the only one of the three that shows the
// tax, and are looked for on the annex afterwards.
TEST_F(InneZrodlaTest, AForeignItemShowsTheBlocksOfItsMethodAndReachesThePitZg) {
    TAsystentInneZrodlaFrame* f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    for (const char* name : {"lZagranica", "LZagranica1", "LZaliczki", "SpeedButton4", "HelpButton",
                             "NaleznosciAbsolwent", "Przychod", "Koszty"})
        EXPECT_TRUE(Shown(f, f->Control(Q(name)))) << name;
    // No income, loss or advance, no PIT-36 switch; without a method neither the tax nor the exempt revenue.
    for (const char* name :
         {"Layout1", "Dochod", "Strata", "Zaliczka", "LPolskaBottom", "lPodatek", "LPolskaProporcja"})
        EXPECT_FALSE(Shown(f, f->Control(Q(name)))) << name;
    EXPECT_TRUE(f->Label3()->text().endsWith(Q("art. 21 ust. 1 pkt 148 ustawy")));
    EXPECT_EQ(f->Edit(Q("Kraj"))->ListType(), ltKrajWydaniaISOMfWithoutPolska);
    EXPECT_EQ(f->Edit(Q("KodKraju"))->ListType(), ltKodKrajuWydaniaISOMfWithoutPolska);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("Kraj")));

    // The advances open for the item's person with the topic's rows.
    using namespace uAsystentPrzychodyTopic;
    const TZaliczkiModal zaliczki = ClickZaliczki(f->Control(Q("SpeedButton4")));
    EXPECT_TRUE(zaliczki.Shown);
    EXPECT_EQ(zaliczki.Kogo, kdPod);
    EXPECT_EQ(zaliczki.Types,
              (TZaliczkiSkalaShowModalTypes{TZaliczkiSkalaShowModalType::InneZrodla,
                                            TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a}));

    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Progresja"))->isChecked());
    // A check that something stays hidden would pass at once, before a late change could show it.
    // The short wait gives such a change time to appear.
    QTest::qWait(50);
    EXPECT_FALSE(Shown(f, f->Control(Q("lPodatek"))));
    EXPECT_FALSE(Shown(f, f->Control(Q("LPolskaProporcja"))));
    // The height under progression is kept as the measure for the proportional method, whose
    // additional blocks must make the frame taller.
    const int h = f->height();
    IncomePicture(f, Q("inne-zrodla-zagranica-progresja"));
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(Shown(f, f->Control(Q("lPodatek"))));
    EXPECT_TRUE(Shown(f, f->Control(Q("LPolskaProporcja"))));
    // Choosing the second method clears the first, so the two boxes are never left checked
    // together by these clicks.
    EXPECT_FALSE(f->CheckBox(Q("Progresja"))->isChecked());
    ASSERT_SOON(f->height() > h);

    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    Type(f->Edit(Q("Przychod")), Q("7000"));
    Type(f->Edit(Q("Koszty")), Q("1000"));
    Type(f->Edit(Q("NaleznosciAbsolwent")), Q("1200"));
    Type(f->Edit(Q("Podatek")), Q("300"));
    auto* item = dynamic_cast<TAsystentInneZrodlaItem*>(Inne(kdPod, false)->Item(0));
    // The caption is compared in capitals because the letter case of the country's name does not
    // matter here. The country stands on a second line, after a carriage return and a line feed.
    EXPECT_EQ(item->TreeItemCaption().toUpper(), Q("PRZYCHÓD\r\nNIEMCY"));
    IncomePicture(f, Q("inne-zrodla-zagranica-proporcja"));
    QPointer<TAsystentInneZrodlaFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);

    // The proportional deduction's part of the annex, internships included.
    const QList<TPITZG*> zg = ZalacznikiZG(Skala(), kdPod);
    // One foreign item with one country must give exactly one annex. The size is asserted before
    // the first element is read.
    ASSERT_EQ(zg.size(), 1);
    TPITZG_InneZrodlaIEmer* b = zg[0]->PIT36 ? zg[0]->PIT36->InneZrodla : nullptr;
    ASSERT_TRUE(b && b->PITZG_BDochodInneZrodlaIEmer && b->PITZG_PodatekInneZrodlaIEmer);
    // The four typed amounts arrive in separate boxes: 7000 of revenue, 1000 of costs, 1200 of
    // internship and 300 of tax. The internship is not added to the revenue, so that box stays at
    // 7000.
    EXPECT_EQ(Kw(b->PITZG_BDochodInneZrodlaIEmer->PITZG_pp7BInneZrodla), 7000.0);
    EXPECT_EQ(Kw(b->PITZG_BDochodInneZrodlaIEmer->PITZG_pp8BInneZrodla), 1000.0);
    EXPECT_EQ(Kw(b->PITZG_BDochodInneZrodlaIEmer->PITZG_ppBInneZrodlaPrakAbsStazUczn), 1200.0);
    EXPECT_EQ(Kw(b->PITZG_PodatekInneZrodlaIEmer->PITZG_pp3PodatekInneZrodla), 300.0);
}

// The exempt-revenue button, at home always and abroad under the proportional method, opens the person's
// exempt revenue.
TEST_F(InneZrodlaTest, TheExemptRevenueButtonOpensThePersonsExemptRevenue) {
    for (bool polska : {true, false}) {
        SCOPED_TRACE(polska ? "domestic" : "foreign");
        TAsystentInneZrodlaFrame* f = Frame(kdPod, polska);
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        // At home the button is there from the start. Abroad its block stays hidden until the
        // proportional method is chosen, so the box is clicked first.
        if (!polska) {
            QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
            ASSERT_SOON(f->CheckBox(Q("Proporcja"))->isChecked());
        }
        QWidget* button = f->Control(Q("SpeedButton6"));
        ASSERT_SOON(button->isVisible());
        W->activateWindow();
        QString title;
        // The handler is set before the click, since a modal window can keep the click from
        // returning until it is closed. The title is copied inside the handler, while the window
        // surely exists.
        WhenModal([&](QWidget* m) {
            title = m->windowTitle();
            QTest::keyClick(m, Qt::Key_Escape);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // A title that is not empty proves that the window opened, and the absence of a modal
        // widget proves that Escape closed it. The first condition alone would already hold with
        // the window still open.
        ASSERT_SOON(!title.isEmpty() && !QApplication::activeModalWidget());
        EXPECT_EQ(title, Q("Asystent - Przychody zwolnione od podatku podatnika"));
        f->Cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Changes one thing at a time on the same domestic frame: first only the spouse has a foreign
// item, then the taxpayer has one too. Only the second may change the caption.
TEST_F(InneZrodlaTest, TheIncomeIsCaptionedWithAbroadOnlyForThePersonsOwnForeignItem) {
    MakeJoint();
    ASSERT_TRUE(A);
    ASSERT_TRUE(Inne(kdMal, false)->AddItem());
    // With the joint return made beforehand, adding the spouse's item must not raise a message
    // box.
    EXPECT_TRUE(boxTexts.isEmpty());
    TAsystentInneZrodlaFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    // The spouse's foreign item is not in the taxpayer's row of the return.
    EXPECT_EQ(f->Label7()->text(), Q("Dochód obliczony z Polski"));
    EXPECT_EQ(f->Label7()->height(), 17);
    ASSERT_TRUE(Inne(kdPod, false)->AddItem());
    // The item was added behind the open frame, so the test refreshes the frame itself before it
    // reads the caption again.
    f->UpdateFrame();
    EXPECT_EQ(f->Label7()->text(), Q("Dochód obliczony z Polski i zagranicy"));
    EXPECT_EQ(f->Label7()->height(), 41);
    // The label stands on the income's edit.
    ASSERT_SOON(f->isVisible());
    QTest::qWait(50);
    // Both bottom edges are converted to the frame's coordinates, as the label and the rectangle
    // may have different parents. The wait before this lets the layout settle after the label has
    // grown from 17 to 41.
    const QPoint labelBottom = f->Label7()->mapTo(f, QPoint(0, f->Label7()->height()));
    const QPoint rectBottom =
        f->Control(Q("Rectangle2"))->mapTo(f, QPoint(0, f->Control(Q("Rectangle2"))->height()));
    EXPECT_EQ(labelBottom.y(), rectBottom.y());
    IncomePicture(f, Q("inne-zrodla-polska-z-zagranica"));
}

} // namespace test_asystent_inne_zrodla_frame
