// The special branches of agricultural production in the harness: with books, the blocks follow the forms
// ticked, the individual revenue is the partnership share, the accept wants a form of taxation and one of
// activity, and the amounts reach the PIT/DS section of the form of taxation; without books, the revenue
// reaches the scale return's revenue box and the spouse's label names the spouse.
#include "asystent_topic_fixture.h"

#include "kit/window_kit.h"

#include "assistant/ui/asystent_dspr_bez_ksiag_frame.h"
#include "assistant/ui/asystent_dspr_frame.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_ze_sprzedarzy_przetworzonych_produktow_ryczalt_frame.h"
#include "assistant/ui/asystent_zwolnienie_ryczalt_frame.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_dspr_frames {

using namespace assistant_fixture;
using namespace uAsystentDzialySpecjalneProdukcjiRolnejFrame;
using namespace uAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame;

// The lookups walk the collections or ask the engine anew on each call and keep nothing, so a
// result belongs to the moment it was asked for. Each returns null or false when nothing fits, and
// the tests assert a pointer before they use it.
struct DzialySpecjalneTest : TopicFixture {
    // The type and the person must both match, and the first match in the domestic list wins. The
    // foreign list is not searched, so null means only that the domestic one holds no such
    // collection.
    template <class T> T* Kolekcja(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->PrzychodyPolska)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo) return t;
        return nullptr;
    }
    // The person is not looked at here: a collection of the type for either of them makes the
    // answer true, so one false covers taxpayer and spouse.
    template <class T> bool InForeignGroup() const {
        for (TAsystentCollection* c : A->PrzychodyZagranica)
            if (dynamic_cast<T*>(c)) return true;
        return false;
    }
    // Gives null when the engine is not a TAsystent or has no root holder yet, so a test fails on
    // its assertion and not on a null pointer. Without a second argument the taxpayer is meant.
    THolder* Holder(THolderClass Class, TKogoDane Kogo = kdPod) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        return root && root->Holder() ? root->Holder()->FHolder(Class, Kogo, false, 0, rp_Default) : nullptr;
    }
    // The taxpayer's first PIT/DS annex of the return of the class.
    TPITDS* DS(THolderClass Return) const {
        // The annex is looked up beneath the return's own holder, not from the root, so the same
        // annex class under another return is not mistaken for this one. Null at either step, or a
        // form of another type, comes out as null, which the test with books also reads as "no
        // annex there".
        THolder* h = Holder(Return);
        THolder* a = h ? h->FHolder(THolderClass::THPITDS, kdPod, false, 0, rp_Default) : nullptr;
        return a ? dynamic_cast<TPITDS*>(a->Form()) : nullptr;
    }
    // An animation that was never created counts as not running, so the glow checks fail cleanly
    // instead of reading through null.
    static bool Running(QVariantAnimation* A) { return A && A->state() == QAbstractAnimation::Running; }
};

TEST_F(DzialySpecjalneTest, BothTopicsStandPerPersonWithTheDomesticRevenue) {
    const struct {
        TAsystentCollection* Col;
        // Both captions of the topic without books end in a space, while their tree captions do
        // not. The comparison is exact, so trimming either literal would fail the test.
        const char* Caption;
        const char* Tree;
        const char* Guid;
        TMenuID Menu;
        // The topic with books expects -1 and does take two items further down; the one without
        // books is held to 1.
        int Max;
        const char* Path;
    } cases[] = {
        {Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejCollection>(kdPod),
         "Działy specjalne produkcji rolnej z księgami podatnika", "Przychód",
         "8E64E6BE8F5D44C6B350487A55B485AC", przych_DSPRzKS, -1,
         "\"Działy specjalne produkcji rolnej z księgami \""},
        {Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejCollection>(kdMal),
         "Działy specjalne produkcji rolnej z księgami małżonka", "Przychód",
         "D4035403DED540519A8CA439C4D1C426", przych_DSPRzKS, -1,
         "\"Działy specjalne produkcji rolnej z księgami \""},
        {Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>(kdPod),
         "Działy specjalne produkcji rolnej bez ksiąg skala podatkowa podatnika ",
         "Działy specjalne produkcji rolnej bez ksiąg skala podatkowa podatnika",
         "DDC42F798CA246D7AB477A7B1D2ECBD3", przych_dsprBezKS, 1,
         "\"Działy specjalne produkcji rolnej bez ksiąg skala podatkowa \""},
        {Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>(kdMal),
         "Działy specjalne produkcji rolnej bez ksiąg skala podatkowa małżonka ",
         "Działy specjalne produkcji rolnej bez ksiąg skala podatkowa małżonka",
         "6A5E58BC7D7040698064A460C2C78E22", przych_dsprBezKS, 1,
         "\"Działy specjalne produkcji rolnej bez ksiąg skala podatkowa \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guid);
        // The table was filled without checking the lookups, so a null collection has to stop the
        // test here, before its first use.
        ASSERT_TRUE(c.Col);
        EXPECT_EQ(c.Col->Caption(), Q(c.Caption));
        EXPECT_EQ(c.Col->GetTreeCaption(), Q(c.Tree));
        EXPECT_EQ(c.Col->GUID(), Q(c.Guid));
        EXPECT_EQ(c.Col->MenuID(), c.Menu);
        EXPECT_EQ(c.Col->MaxCount(), c.Max);
        EXPECT_EQ(c.Col->CollectionType(), actPrzychodyPolska);
        EXPECT_EQ(c.Col->MenuPath(), Q(c.Path));
    }
    EXPECT_EQ(Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>(kdPod)->ItemCaption(),
              Q("Działy specjalne produkcji rolnej bez ksiąg skala podatkowa podatnika"));
    // The topics belong to the domestic side alone, so neither type may turn up in the foreign
    // group for anyone.
    EXPECT_FALSE(InForeignGroup<TAsystentDzialySpecjalneProdukcjiRolnejCollection>());
    EXPECT_FALSE(InForeignGroup<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>());
    // Two branches of the taxpayer are numbered in the tree.
    auto* z = Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejCollection>(kdPod);
    // The second item is added only if the first one succeeded, and both are needed: the numbers
    // below are read from a collection holding two.
    ASSERT_TRUE(z->AddItem() && z->AddItem());
    EXPECT_EQ(z->Item(0)->TreeItemCaption(), Q("Przychód nr 1"));
    // Numbers start at one, so index 1 reads "nr 2". The tree shows the short "Przychód" with the
    // number, while the item's own caption repeats the collection's caption before it.
    EXPECT_EQ(z->Item(1)->TreeItemCaption(), Q("Przychód nr 2"));
    EXPECT_EQ(z->Item(1)->Caption(), Q("Działy specjalne produkcji rolnej z księgami podatnika nr 2"));
}

// The blocks follow the forms ticked; the accept wants both forms, glowing the missing pair; the amounts go
// to the PIT/DS section of the form of taxation.
TEST_F(DzialySpecjalneTest, TheBranchWithBooksShowsTheBlocksOfTheFormsAndReachesThePitDs) {
    auto* f = OpenFrame<TAsystentDzialySpecjalneProdukcjiRolnejFrame>(
        Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejCollection>(kdPod));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    // Visibility is asked relative to the frame, so the answer depends on what is hidden inside it
    // and not on the windows around it. The control is used without a null check, so each name
    // passed in must exist.
    const auto shown = [f](const char* Name) { return f->Control(QLatin1String(Name))->isVisibleTo(f); };
    for (const char* name :
         {"Layout2", "DGLayout", "SpolkaLayout", "RectangleZaliczkiSkala", "RectangleZaliczkiLiniowka"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(f->Edit(Q("Numer"))->ListType(), ltNumerWyboruDSPR);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->CheckBox(Q("SkalaCheckBox")));
    // The height before anything is ticked is the measure for the later check that the frame grew
    // with its blocks.
    const int folded = f->height();

    // Nothing ticked: both pairs glow, nothing is accepted.
    f->SetAcceptCancelContentVisible(true);
    // Nothing has been typed at this point, so the accept bar was switched on by hand just above;
    // the mouse needs a visible button to press.
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    EXPECT_TRUE(Running(f->SkalaCheckBoxGlowAnimation()) && Running(f->LiniowkaCheckBoxGlowFloatAnimation()));
    EXPECT_TRUE(Running(f->DGCheckboxGlowFloatAnimation()) && Running(f->SpolkaCheckboxGlowFloatAnimation()));
    // The glow alone would not prove a refusal, so the accepted state is checked as well.
    EXPECT_FALSE(f->Accepted());

    // A form of activity alone shows its amounts, not the branch's data.
    kit::Click(f->CheckBox(Q("DGCheckbox")));
    ASSERT_SOON(shown("DGLayout"));
    // The branch's own data waits for a form of taxation, which is ticked next. The share stays
    // hidden as long as the activity is individual.
    EXPECT_FALSE(shown("Layout2"));
    EXPECT_FALSE(shown("Udzial"));
    kit::Click(f->CheckBox(Q("SkalaCheckBox")));
    ASSERT_SOON(shown("Layout2"));
    EXPECT_TRUE(shown("RectangleZaliczkiSkala"));
    EXPECT_FALSE(shown("RectangleZaliczkiLiniowka"));
    // The height is polled because it may settle later than the blocks' visibility.
    ASSERT_SOON(f->height() > folded);

    // An amount is entered before the switch to the partnership so that the two edits compared
    // below hold a real value; two empty edits would be equal without proving anything.
    Type(f->Edit(Q("DGPrzychod")), Q("40000"));

    // The partnership shows the person's share through the same answer; the engine unticks the individual
    // form.
    kit::Click(f->CheckBox(Q("SpolkaCheckbox")));
    ASSERT_SOON(shown("SpolkaLayout"));
    EXPECT_FALSE(f->CheckBox(Q("DGCheckbox"))->isChecked());
    EXPECT_FALSE(shown("DGLayout"));
    EXPECT_TRUE(shown("Udzial"));
    auto* item = dynamic_cast<TAsystentDzialySpecjalneProdukcjiRolnejItem*>(f->AsystentItem());
    ASSERT_TRUE(item);
    // Both answers must stand on the very same underlying field. Equal texts alone could also come
    // from a copy, which might drift apart after a later edit.
    EXPECT_EQ(item->PrzychodSpolkiPodatnik->AsyField(), item->Przychod->AsyField());
    EXPECT_EQ(f->Edit(Q("SpolkaPrzychodPodanik"))->text(), f->Edit(Q("DGPrzychod"))->text());
    IncomePicture(f, Q("dzialy-specjalne-spolka"));
    // Going back to the individual form has to undo the partnership's block as well, so the two
    // forms exclude each other in both directions.
    kit::Click(f->CheckBox(Q("DGCheckbox")));
    ASSERT_SOON(shown("DGLayout"));
    EXPECT_FALSE(shown("SpolkaLayout"));

    // The linear tax swaps the advances button.
    kit::Click(f->CheckBox(Q("LiniowkaCheckBox")));
    ASSERT_SOON(shown("RectangleZaliczkiLiniowka"));
    // The forms of taxation exclude each other like the forms of activity: ticking the linear one
    // must clear the scale, and with it the scale's advances button.
    EXPECT_FALSE(f->CheckBox(Q("SkalaCheckBox"))->isChecked());
    EXPECT_FALSE(shown("RectangleZaliczkiSkala"));
    // Its button opens the linear advances' modal window.
    QString title;
    // The handler is set before the click, since a modal window can keep the click from returning
    // until it is closed. It reads the title first and then presses Escape, and the local it
    // writes to lives until the end of the test.
    WhenModal([&](QWidget* m) {
        title = m->windowTitle();
        QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::mouseClick(f->Control(Q("SpeedButton2")), Qt::LeftButton);
    // A title that is no longer empty is the sign that the window opened and the handler ran.
    ASSERT_SOON(!title.isEmpty());
    EXPECT_TRUE(title.startsWith(Q("Asystent - "))) << title.toStdString();
    // The scale is chosen again because the accept below expects the amounts in the scale return's
    // annex.
    kit::Click(f->CheckBox(Q("SkalaCheckBox")));
    ASSERT_SOON(shown("RectangleZaliczkiSkala"));

    Type(f->Edit(Q("MiejsceProwadzenia")), Q("Lipowa 1, Kozy"));
    Type(f->Edit(Q("Numer")), Q("3"));
    // The revenue is typed once more after the forms were switched to and fro, so the final figure
    // does not hang on what the switching left in the edit.
    Type(f->Edit(Q("DGPrzychod")), Q("40000"));
    Type(f->Edit(Q("DGKoszty")), Q("15000"));
    IncomePicture(f, Q("dzialy-specjalne-indywidualna"));

    // Accepting destroys the frame, after which the plain pointer dangles. The guarded pointer
    // turns null at that moment, and the wait on it also keeps the return from being read too
    // early.
    QPointer<TAsystentDzialySpecjalneProdukcjiRolnejFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    TPITDS* ds = DS(THolderClass::THPITSkala);
    ASSERT_TRUE(ds && ds->PITDS_DaneDotyczaceDSPRIndywid_1);
    EXPECT_EQ(Kw(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid), 40000.0);
    EXPECT_EQ(Kw(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_KosztyDSPRIndywid), 15000.0);
    // The linear tax was ticked for a while on the way, yet the final choice was the scale, so no
    // PIT/DS may be left under the linear return.
    EXPECT_FALSE(DS(THolderClass::THPIT36L));
}

// Without books: the revenue reaches the scale return; the spouse's label names the spouse; an empty
// amount is accepted.
TEST_F(DzialySpecjalneTest, TheBranchWithoutBooksReachesTheScaleReturnsRevenueBox) {
    auto* f = OpenFrame<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame>(
        Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>(kdPod));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    // The label depends on the person; the spouse's wording is checked on the second frame below.
    EXPECT_EQ(f->Label2()->text(), Q("Przychód podatnika nieprowadzącego ksiąg"));
    Type(f->Edit(Q("Przychod")), Q("25000"));
    IncomePicture(f, Q("dzialy-specjalne-bez-ksiag"));
    // "Zaliczki" opens the scale advances with the special branches' section.
    QString title;
    // Starts false and is set only when the section is found and visible in the window, so an
    // absent section fails the check just as a hidden one does.
    bool dspr = false;
    WhenModal([&](QWidget* m) {
        title = m->windowTitle();
        if (QWidget* s = m->findChild<QWidget*>(Q("LDSPR"))) dspr = s->isVisibleTo(m);
        QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::mouseClick(f->Control(Q("SpeedButton2")), Qt::LeftButton);
    ASSERT_SOON(!title.isEmpty());
    EXPECT_EQ(title, Q("Asystent - Zaliczki"));
    EXPECT_TRUE(dspr);
    QPointer<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    THolder* h = Holder(THolderClass::THPITSkala);
    auto* s = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
    // Return, section and person's row are followed one after another, and a gap anywhere ends in
    // the single assertion below.
    auto* o = s && s->DochodyDSPR ? s->DochodyDSPR->DochodyOsoby(kdPod) : nullptr;
    ASSERT_TRUE(o && o->PIT36_PrzychDSPR);
    EXPECT_EQ(Kw(o->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR), 25000.0);

    // The spouse's collection is looked up only after the switch to a joint return, and the frame
    // pointer is taken anew, so nothing from before the switch is used after it.
    MakeJoint();
    ASSERT_TRUE(A);
    f = OpenFrame<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame>(
        Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>(kdMal));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_EQ(f->Label2()->text(), Q("Przychód małżonka nieprowadzącego ksiąg"));
    // No amount is typed for the spouse, so the accept bar is shown by hand; for the taxpayer no
    // such call was needed once the revenue had been typed.
    f->SetAcceptCancelContentVisible(true);
    // The guard went null with the first frame. Unless it is set again before the click, the wait
    // below would end at once and prove nothing.
    alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
}

// The menus' rows of these topics and of the flat-rate processed sales and exemption open their frames.
TEST_F(DzialySpecjalneTest, TheMenuRowsOpenTheirFrames) {
    using uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame::
        TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection;
    using uAsystentZwolnienieRyczaltFrame::TAsystentZwolnienieRyczaltCollection;
    // Both variants are searched in the domestic list, even the foreign one, and only Polska()
    // tells them apart. Kolekcja would not do here, as it compares type and person alone and would
    // return the same collection for both rows.
    const auto sprzedaz = [this](bool Polska) -> TAsystentCollection* {
        for (TAsystentCollection* c : A->PrzychodyPolska)
            if (auto* t = dynamic_cast<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection*>(c);
                t && t->Kogo() == kdPod && t->Polska() == Polska)
                return t;
        return nullptr;
    };
    TAsystentMenuFrame* menu = MainFrame->AsystentTree()->Menu()->AsystentMenuFrame1();
    // The exemption has no collection in the table because it lives in a list of its own; the loop
    // looks it up when it meets the null.
    const struct {
        TMenuID Id;
        QPushButton* Row;
        TAsystentCollection* Col;
    } cases[] = {
        {przych_DSPRzKS, menu->btnPrzychodyWPolsce(),
         Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejCollection>(kdPod)},
        {przych_dsprBezKS, menu->btnPrzychodyWPolsce(),
         Kolekcja<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection>(kdPod)},
        {ryczalt_DSPRbezKS, menu->btnPrzychodyWPolsce(), sprzedaz(true)},
        {ryczalt_zagr_DSPRbezKS, menu->btnPrzychodyZagraniczne(), sprzedaz(false)},
        {ryczalt_Zwolnienie, menu->btnZaliczki(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Id));
        TAsystentCollection* col = c.Col;
        if (!col)
            for (TAsystentCollection* z : A->FZwolnieniaRyczalt)
                if (dynamic_cast<TAsystentZwolnienieRyczaltCollection*>(z) && z->MenuKogo() == kdPod) col = z;
        ASSERT_TRUE(col);
        // The row's popup and the topic's button, as a person clicks them.
        IAsystentFrame* f = OpenFromMenu(c.Row, c.Id);
        ASSERT_TRUE(f);
        // Exactly one item shows that the menu row created it. This works because each row has its
        // own collection, untouched by the rows before it.
        ASSERT_EQ(col->Count(), 1);
        // The frame handed back must be the one of that new item, not some other frame that
        // happened to be open.
        EXPECT_EQ(f, col->Item(0)->AsystentFrame());
        f->Cancel();
        // Deferred deletions are delivered by hand, since an ordinary pass over the events may
        // leave them queued. The next row starts only once the list of open frames is empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_SOON(A->AsystentFrameList.empty());
    }
}

} // namespace test_asystent_dspr_frames
