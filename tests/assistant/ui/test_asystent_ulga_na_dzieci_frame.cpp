// The child relief: the relief's item with its children and its extra refund, the count buttons, the
// children's frames and the joint accept and cancel of the relief and its children.
#include "asystent_topic_fixture.h"

#include "app/core.h"
#include "app/field_history.h"
#include "assistant/ui/asystent_base_collection_frame.h"
#include "assistant/ui/asystent_dane_identyfikacyjne_frame.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_ulga_na_dzieci_frame.h"
#include "calc/y2022/pito/pito_children.h"
#include "kit/window_kit.h"

#include <QLabel>

namespace test_asystent_ulga_na_dzieci_frame {

using namespace assistant_fixture;
using namespace uAsystentUlgaNaDzieciFrame;
using uAsystentUlgaNaDzieciDodatkowyZwrotFrame::TAsystentUlgaNaDzieciDodatkowyZwrotFrame;
using uAsystentUlgaNaDzieciDzieckoFrame::TAsystentUlgaNaDzieciDzieckoFrame;
using uAsystentUlgaNaDzieciDzieckoFrame::TUlgaNaDzieciDzieckoAsystentItem;

// The helpers look objects up afresh on each call, because a cancel, an accept or an undo can
// remove or replace the relief and its frames. Prefer calling them again to keeping a pointer
// across such a step.
struct UlgaNaDzieciTest : TopicFixture {
    TUlgaNaDzieciAsystentCollection* Ulgi() const { return Col<TUlgaNaDzieciAsystentCollection>(); }
    // Yields null while the collection is missing or empty, or when its first item has another
    // type. Looking at position 0 is enough because the collection holds at most one relief
    // (MaxCount is 1).
    TUlgaNaDzieciAsystentItem* Ulga() const {
        return Ulgi() && Ulgi()->Count() > 0 ? dynamic_cast<TUlgaNaDzieciAsystentItem*>(Ulgi()->Item(0))
                                             : nullptr;
    }
    TAsystentUlgaNaDzieciFrame* Frame() { return OpenFrame<TAsystentUlgaNaDzieciFrame>(Ulgi()); }
    // Null means that there is no relief, that Index is past the last child, or that the child has
    // no frame at the moment. The upper bound alone is checked, so Index must not be negative:
    // with three children 0 to 2 are usable and 3 gives null.
    TAsystentUlgaNaDzieciDzieckoFrame* ChildFrame(int Index) const {
        TUlgaNaDzieciDzieckoAsystentCollection* c = Ulga() ? Ulga()->Dzieci() : nullptr;
        return c && Index < c->Count()
                   ? dynamic_cast<TAsystentUlgaNaDzieciDzieckoFrame*>(c->Item(Index)->AsystentFrame())
                   : nullptr;
    }
    // Counts the children in the relief's engine node, not in the window's collection, so
    // comparing it with Dzieci()->Count() tells whether both sides agree. The value -1 means no
    // relief or no node, which keeps that case apart from a relief with 0 children.
    int EngineChildren() const {
        TUlgaNaDzieciAsystentItem* u = Ulga();
        return u && u->UlgaNaDzieci() ? u->UlgaNaDzieci()->GetDzieci()->GetItemCount() : -1;
    }
    // A relief of Count children given their first names, accepted; its frame is gone afterwards.
    void AcceptedRelief(const QStringList& Names) {
        // Names must hold at least one name, since the accept goes through the first child's bar.
        // The ASSERT macros return from the function they stand in, so a failure here ends this
        // helper and is recorded, while the calling test runs on.
        TAsystentUlgaNaDzieciFrame* f = Frame();
        ASSERT_TRUE(f);
        f->AddChildren(int(Names.size()));
        for (int i = 0; i < Names.size(); ++i)
            Type(ChildFrame(i)->Edit(Q("Imie")), Names[i]);
        // QPointer turns null when the frame is destroyed. The frame may outlive the click for a
        // while, so its end is waited for; a test that goes on earlier could still find the old
        // frame attached.
        QPointer<TAsystentUlgaNaDzieciFrame> alive = f;
        QTest::mouseClick(ChildFrame(0)->AcceptButton(), Qt::LeftButton);
        ASSERT_SOON(!alive);
        ASSERT_FALSE(Ulga()->IsNew);
    }
    // Reads the answers in collection order and needs an existing relief. Tests compare the whole
    // list, so a lost child, a changed name and a changed order all show up.
    QStringList ChildNames() const {
        QStringList names;
        TUlgaNaDzieciDzieckoAsystentCollection* c = Ulga()->Dzieci();
        for (int i = 0; i < c->Count(); ++i)
            names << c->Child(i)->FImie->AsText();
        return names;
    }
    // A null frame counts as a hidden bar. An EXPECT_FALSE on this therefore also passes when the
    // frame is missing, so a test should make sure that the frame exists first.
    static bool BarShown(IAsystentFrame* F) { return F && F->AcceptCancelContentVisible(); }
};

TEST_F(UlgaNaDzieciTest, TheReliefIsOneCaseFirstInTheDeductionsWithItsChildrenAndItsExtraRefund) {
    TUlgaNaDzieciAsystentCollection* c = Ulgi();
    ASSERT_TRUE(c);
    EXPECT_EQ(A->Odliczenia.front(), c);
    EXPECT_EQ(c->ClassName(), Q("TUlgaNaDzieciAsystentCollection"));
    EXPECT_EQ(c->Caption(), Q("Ulgi na dzieci"));
    EXPECT_EQ(c->MaxCount(), 1);
    EXPECT_EQ(c->MenuID(), odlicz_ulgaNaDzieci);
    EXPECT_EQ(c->MenuKogo(), kdUndef);
    EXPECT_TRUE(c->MenuPath().isEmpty());
    EXPECT_EQ(c->GUID(), Q("9506DD7EEE2F4D66841BDAC797BBDDCF"));
    EXPECT_EQ(c->CollectionType(), actOdliczenia);

    ASSERT_TRUE(c->AddItem());
    TUlgaNaDzieciAsystentItem* u = Ulga();
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->IsNew);
    EXPECT_EQ(u->Caption(), Q("Ulga na dzieci"));
    EXPECT_EQ(u->TreeItemCaption(), Q("Ulga na dzieci"));
    // The thirteen answers in their order; only the spouse's six carry the spouse.
    ASSERT_EQ(u->AsystentFields().size(), 13u);
    EXPECT_EQ(u->AsystentFields()[0], u->FKwotaDzielonaMiedzyMalzonkow);
    EXPECT_EQ(u->AsystentFields()[12], u->FMalzonekDochodOsNiePozostajacejWZwiazku);
    // The spouse's answers sit at 4 to 6 and 10 to 12, three and three, which gives the six. For
    // example, index 3 expects kdUndef, 4 expects kdMal and 7 expects kdUndef again.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(u->AsystentFields()[size_t(i)]->Kogo(), (i >= 4 && i <= 6) || i >= 10 ? kdMal : kdUndef)
            << i;

    // The children: the item's only collection, reached through the relief.
    ASSERT_EQ(u->AsystentCollections().size(), 1u);
    TUlgaNaDzieciDzieckoAsystentCollection* d = u->Dzieci();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), Q("Dzieci"));
    EXPECT_EQ(d->ItemCaption(), Q("Dziecko"));
    // The -1 stands in contrast to the relief's own limit of 1: this collection has no such limit,
    // and another test puts eleven children into it.
    EXPECT_EQ(d->MaxCount(), -1);
    EXPECT_EQ(d->MenuID(), item_Unknown);
    EXPECT_TRUE(d->GUID().isEmpty());
    EXPECT_EQ(d->ClassName(), Q("TUlgaNaDzieciDzieckoAsystentCollection"));
    TAsystentItem* child = d->AddItem();
    ASSERT_TRUE(child);
    auto* dz = dynamic_cast<TUlgaNaDzieciDzieckoAsystentItem*>(child);
    // A child made directly with AddItem starts as new. Children made with the relief's count
    // buttons do not, so the way a child is made matters to tests that look at IsNew.
    EXPECT_TRUE(dz->IsNew());
    ASSERT_EQ(child->AsystentFields().size(), 34u);
    EXPECT_EQ(child->AsystentFields()[0], dz->FPesel);
    EXPECT_EQ(child->AsystentFields()[19], dz->FOdliczenieCalyRok[1]);
    // Answers 19 to 33, fifteen of them, belong to the spouse. In the paired arrays index 1 is the
    // spouse, so FOdliczenieCalyRok[1] is the first of that block, and index 0 is the taxpayer.
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(child->AsystentFields()[size_t(i)]->Kogo(), i >= 19 ? kdMal : kdUndef) << i;

    // The extra refund: the relief's own item on the same node, shown modally.
    TUlgaNaDzieciAsystentDodatkowyZwrotItem* z = u->UlgaNaDzieciAsystentDodatkowyZwrotItem;
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->ShowModalForm);
    // Both items must point at the same engine node. The extra refund edits the relief's own data,
    // so a pointer left on another node would show or change values that the relief no longer has.
    EXPECT_EQ(z->UlgaNaDzieci(), u->UlgaNaDzieci());
    EXPECT_EQ(z->Caption(), Q("Dodatkowy zwrot z tytułu ulgi na dzieci"));
    ASSERT_EQ(z->AsystentFields().size(), 16u);
    EXPECT_EQ(z->AsystentFields()[0], z->FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgram);
    EXPECT_EQ(z->AsystentFields()[7], z->FMalzonekPIT36PIT37_PrzyslugKwRoznicy);
    EXPECT_EQ(z->FMalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->Kogo(), kdMal);
    EXPECT_EQ(z->FPodatnikPIT36PIT37_PrzyslugKwRoznicy->Kogo(), kdUndef);
    EXPECT_EQ(z->FSkladkiRazem[1]->Kogo(), kdMal);
}

TEST_F(UlgaNaDzieciTest, ThreeMakesThreeChildrenWhoseDataReachThePITOChildBlocks) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    // A new relief shows only the count buttons.
    EXPECT_TRUE(f->Layout(Q("UlgaIloscDzieciLayout"))->isVisible());
    for (const char* name : {"UlgaTopLayout", "UlgaMiddleLayout", "UlgaButtonLayout"})
        EXPECT_FALSE(f->Layout(QLatin1String(name))->isVisible()) << name;
    // Button numbers start at 1 and equal the number of children made. The eleventh is captioned
    // as "more children" but still makes a fixed batch of eleven.
    for (int n = 1; n <= 11; ++n)
        ASSERT_TRUE(f->CountButton(n) && f->CountButton(n)->isVisible()) << n;
    EXPECT_EQ(f->CountButton(11)->text(), Q("więcej dzieci >"));
    BusinessPicture(f, Q("ulga-na-dzieci-nowa"), WholeHeight);

    QTest::mouseClick(f->CountButton(3), Qt::LeftButton);
    TUlgaNaDzieciDzieckoAsystentCollection* d = Ulga()->Dzieci();
    ASSERT_EQ(d->Count(), 3);
    EXPECT_EQ(EngineChildren(), 3);
    ASSERT_TRUE(d->AsystentBaseCollectionFrame());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ChildFrame(i)) << i;
        // The children are no longer new right after the button made them, although nothing has
        // been accepted yet. Whether they survive a cancel is thus not decided by this flag alone:
        // a new relief still takes them along when it is cancelled.
        EXPECT_FALSE(d->Child(i)->IsNew());
        // The children's frames lie inside the frame of their collection, at whatever depth, which
        // is why an ancestor check is used and not a comparison with the direct parent.
        EXPECT_TRUE(d->AsystentBaseCollectionFrame()->FrameWidget()->isAncestorOf(ChildFrame(i)));
    }
    ASSERT_SOON(ChildFrame(2)->isVisible());
    EXPECT_FALSE(f->Layout(Q("UlgaIloscDzieciLayout"))->isVisible());
    for (const char* name : {"UlgaTopLayout", "UlgaMiddleLayout", "UlgaButtonLayout"})
        EXPECT_TRUE(f->Layout(QLatin1String(name))->isVisible()) << name;
    // The children made are changes of the relief, offered to accept or cancel on its bar.
    EXPECT_TRUE(BarShown(f));
    BusinessPicture(f, Q("ulga-na-dzieci"), WholeHeight);

    const QStringList pesele = {Q("15210112348"), Q("17250212349"), Q("19270312340")};
    const QStringList imiona = {Q("Anna"), Q("Jan"), Q("Ola")};
    // The three children take different paths through the deduction: child 0 ticks the whole year,
    // child 1 ticks month 5 and child 2 month 6 (i + 4). The check of the return further down
    // reads the same month numbers back.
    for (int i = 0; i < 3; ++i) {
        TAsystentUlgaNaDzieciDzieckoFrame* c = ChildFrame(i);
        Type(c->Edit(Q("Pesel")), pesele[i]);
        Type(c->Edit(Q("Imie")), imiona[i]);
        Type(c->Edit(Q("Nazwisko")), Q("Nowak"));
        QTest::mouseClick(
            c->CheckBox(i == 0 ? Q("PodatnikOdliczenieCalyRok") : Q("PodatnikMiesiac%1").arg(i + 4)),
            Qt::LeftButton);
    }
    // The bar is on the child typed into last, the relief's hides.
    EXPECT_TRUE(BarShown(ChildFrame(2)));
    EXPECT_FALSE(BarShown(f));
    EXPECT_FALSE(BarShown(ChildFrame(0)));
    EXPECT_EQ(d->Child(1)->Caption(), pesele[1]);
    BusinessPicture(MainFrame, Q("ulga-na-dzieci-troje"), WholeHeight);

    QPointer<TAsystentUlgaNaDzieciFrame> alive = f;
    // Any one bar of the group accepts the whole group. Clicking it on the last child must close
    // the relief's frame and clear the relief's IsNew as well.
    QTest::mouseClick(ChildFrame(2)->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    EXPECT_FALSE(Ulga()->IsNew);
    // The accept sets the saved count to the children present, here 3. It is the mark that a later
    // cancel goes back to.
    EXPECT_EQ(Ulga()->SavedChildsCount(), 3);
    TPITO* o = PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_TRUE(o);
    // The return's blocks are in the same order as the children, so one index serves both. The
    // block pointer is asserted before use because the lines after it dereference it.
    for (int i = 0; i < 3; ++i) {
        TPITO_DaneIdentyfikacyjneDziecka* b = o->PITO_DaneIdentyfikacyjneDziecka[i];
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(b->PITO_PESELDziecka->GetAsVariant().toString(), pesele[i]);
        EXPECT_EQ(b->PITO_ImieDziecka->GetAsVariant().toString(), imiona[i]);
        EXPECT_EQ(b->PITO_NazwiskoDziecka->GetAsVariant().toString(), Q("Nowak"));
        TPITO_OdliczeniePITOsobaFizyczna* pod = b->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdPod);
        // True is expected for child 0 alone. For the others this makes sure that choosing single
        // months did not also set the whole-year deduction in the return.
        EXPECT_EQ(pod->PITO_OdliczenieCalyRok->GetValue(), i == 0);
        if (i > 0) {
            EXPECT_TRUE(pod->PITO_OdliczenieMiesiacami->GetMiesiac(i + 4)->GetValue());
        }
    }
}

TEST_F(UlgaNaDzieciTest, MoreChildrenMakesElevenInOneBatch) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    QTest::mouseClick(f->CountButton(11), Qt::LeftButton);
    EXPECT_EQ(Ulga()->Dzieci()->Count(), 11);
    EXPECT_EQ(EngineChildren(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(ChildFrame(i)) << i;
    // The window's locks are back and the relief's frame has the keyboard.
    EXPECT_FALSE(A->LockUpdateControls);
    EXPECT_FALSE(A->LockSetFocusFirstControl);
    EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(UlgaNaDzieciTest, AChildIsCaptionedByItsPeselOrElseItsNames) {
    // The item is made without opening a frame, so the captions are tested on the data alone.
    ASSERT_TRUE(Ulgi()->AddItem());
    TUlgaNaDzieciDzieckoAsystentCollection* d = Ulga()->Dzieci();
    auto* c = dynamic_cast<TUlgaNaDzieciDzieckoAsystentItem*>(d->AddItem());
    ASSERT_TRUE(c);
    // The engine names a new child itself until the user does.
    EXPECT_EQ(c->Caption(), c->FImie->AsText().trimmed());
    struct Case {
        const char* Pesel;
        const char* Imie;
        const char* Nazwisko;
        const char* Caption;
    };
    // A PESEL of blanks counts as none, so the names are used. They are trimmed and joined by one
    // space: " Anna " and "Nowak" give "Anna Nowak", while an empty surname leaves "Anna" with no
    // space after it. A filled PESEL wins over both names.
    for (const Case& k : {Case{"   ", "Anna", "", "Anna"}, Case{"   ", " Anna ", "Nowak", "Anna Nowak"},
                          Case{"15210112348", "Anna", "Nowak", "15210112348"}}) {
        c->FPesel->SetAsText(QString::fromUtf8(k.Pesel));
        c->FImie->SetAsText(QString::fromUtf8(k.Imie));
        c->FNazwisko->SetAsText(QString::fromUtf8(k.Nazwisko));
        EXPECT_EQ(c->Caption(), QString::fromUtf8(k.Caption)) << k.Caption;
        EXPECT_EQ(c->TreeItemCaption(), c->Caption());
    }
}

TEST_F(UlgaNaDzieciTest, ABrandNewReliefCancelledGoesWithItsChildren) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(2);
    ASSERT_EQ(EngineChildren(), 2);
    // The engine's collection is held from before the cancel, because afterwards there is no
    // relief to reach it through. EngineChildren() would then give -1, which could not show that
    // the engine's list is really down to 0.
    TIntfPtr<IUlgaNaDzieciCol> engine = Engine()->GetUlgaNaDzieci();
    ASSERT_EQ(engine->GetItemCount(), 1);
    // The cancel is pressed on a child's bar, not on the relief's. As the relief has never been
    // accepted, there is no earlier state to return to, and the joint cancel removes it from the
    // window and from the engine.
    QTest::mouseClick(ChildFrame(1)->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(Ulgi()->Count(), 0);
    EXPECT_EQ(engine->GetItemCount(), 0);
}

TEST_F(UlgaNaDzieciTest, ACancelDeletesTheChildrenAddedSinceTheAcceptAndKeepsTheOthersValues) {
    AcceptedRelief({Q("Anna"), Q("Jan")});
    TUlgaNaDzieciAsystentItem* u = Ulga();
    // The accept destroyed the old frame, so the saved relief is opened again. The children's
    // frames come with it, which the assertion on ChildFrame(1) confirms before they are typed
    // into.
    u->CreateFrame(nullptr);
    auto* f = dynamic_cast<TAsystentUlgaNaDzieciFrame*>(u->AsystentFrame());
    ASSERT_TRUE(f && ChildFrame(1));
    Type(ChildFrame(0)->Edit(Q("Imie")), Q("Zosia"));
    // Two kinds of change are now pending: a new name on a saved child and a third child. The
    // cancel must undo both, so the engine goes from 3 back to 2 and "Zosia" becomes "Anna" again.
    f->AddChildren(1);
    ASSERT_EQ(EngineChildren(), 3);
    QTest::mouseClick(f->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(EngineChildren(), 2);
    EXPECT_EQ(ChildNames(), (QStringList{Q("Anna"), Q("Jan")}));
    EXPECT_EQ(u->SavedChildsCount(), 2);
}

// Children added one by one to an accepted relief and accepted from a child's bar are saved children: a
// later cancel keeps all of them.
TEST_F(UlgaNaDzieciTest, ChildrenAcceptedTogetherFromAChildsBarStayAfterALaterCancel) {
    AcceptedRelief({Q("Anna"), Q("Jan")});
    TUlgaNaDzieciAsystentItem* u = Ulga();
    u->CreateFrame(nullptr);
    ASSERT_TRUE(u->AsystentFrame());
    TUlgaNaDzieciDzieckoAsystentCollection* d = u->Dzieci();
    // Here AddItem is called directly, without the relief's batch, so each child needs its own
    // CreateFrame before it can be typed into. The newest child is the last one: index 2 for "Ola"
    // and 3 for "Piotr".
    for (const QString& name : {Q("Ola"), Q("Piotr")}) {
        TAsystentItem* child = d->AddItem();
        ASSERT_TRUE(child);
        child->CreateFrame(nullptr);
        Type(ChildFrame(d->Count() - 1)->Edit(Q("Imie")), name);
    }
    // QPointer can follow a QObject, so the widget behind the frame interface is watched and not
    // the interface pointer itself.
    QPointer<QWidget> alive = u->AsystentFrame()->FrameWidget();
    QTest::mouseClick(ChildFrame(3)->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    // One click on the last child's bar has to clear the flag on all four, including child 2,
    // which was added after the first accept and whose own bar was not the one pressed.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(d->Child(i)->IsNew()) << i;

    u->CreateFrame(nullptr);
    auto* f = dynamic_cast<TAsystentUlgaNaDzieciFrame*>(u->AsystentFrame());
    ASSERT_TRUE(f && ChildFrame(3));
    // The edit gives the cancel something to take back: "Zosia" must return to "Jan". The count of
    // 4 then shows that the two later children were taken as saved, since a cancel drops children
    // added after the last accept.
    Type(ChildFrame(1)->Edit(Q("Imie")), Q("Zosia"));
    QTest::mouseClick(ChildFrame(1)->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(EngineChildren(), 4);
    EXPECT_EQ(ChildNames(), (QStringList{Q("Anna"), Q("Jan"), Q("Ola"), Q("Piotr")}));
}

TEST_F(UlgaNaDzieciTest, OnlyOneBarOfTheReliefAndItsChildrenShows) {
    AcceptedRelief({Q("Anna"), Q("Jan")});
    Ulga()->CreateFrame(nullptr);
    auto* f = dynamic_cast<TAsystentUlgaNaDzieciFrame*>(Ulga()->AsystentFrame());
    ASSERT_TRUE(f && ChildFrame(1));
    ASSERT_SOON(ChildFrame(1)->isVisible());
    // Opening an accepted relief is no change in itself, so no bar may show yet. The steps that
    // follow rest on this: a change raises a bar, and moving the focus merely carries a bar that
    // is already up.
    EXPECT_FALSE(BarShown(f) || BarShown(ChildFrame(0)) || BarShown(ChildFrame(1)));
    // Entering an unchanged child shows nothing.
    ChildFrame(0)->Edit(Q("Nazwisko"))->setFocus();
    EXPECT_FALSE(BarShown(ChildFrame(0)));
    Type(ChildFrame(1)->Edit(Q("Nazwisko")), Q("Kowalski"));
    EXPECT_TRUE(BarShown(ChildFrame(1)));
    // A change of the relief's answer takes the bar to the relief.
    QTest::mouseClick(f->CheckBox(Q("PodatnikSposobObliczaniaPrzezProgram")), Qt::LeftButton);
    EXPECT_TRUE(BarShown(f));
    EXPECT_FALSE(BarShown(ChildFrame(1)));
    // Entering a child's edit while a bar shows moves the bar to that child.
    ChildFrame(0)->Edit(Q("Pesel"))->setFocus();
    EXPECT_TRUE(BarShown(ChildFrame(0)));
    EXPECT_FALSE(BarShown(f));
    // Entering the relief's check box again brings the bar back to the relief.
    f->CheckBox(Q("PodatnikSposobObliczaniaSamodzielnie"))->setFocus();
    EXPECT_TRUE(BarShown(f));
    EXPECT_FALSE(BarShown(ChildFrame(0)));
}

TEST_F(UlgaNaDzieciTest, TheExtraRefundOpensModallyAndItsCancelLeavesTheReliefAsItWas) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(1);
    Type(ChildFrame(0)->Edit(Q("Imie")), Q("Anna"));
    TUlgaNaDzieciAsystentDodatkowyZwrotItem* z = Ulga()->UlgaNaDzieciAsystentDodatkowyZwrotItem;
    // The text forms of the extra refund and of the child are taken before the dialog, so that a
    // single comparison afterwards covers their answers together.
    const QString before = z->AsText();
    const QString childBefore = Ulga()->Dzieci()->Item(0)->AsText();
    bool seen = false;
    // The handler has to be set up before the button is clicked, because the click does not return
    // until the modal window has closed. The seen flag catches the case where no window came up
    // and the checks inside never ran.
    WhenModal([&](QWidget* m) {
        seen = true;
        // A failed ASSERT returns from the lambda with the modal window still open, and the click
        // outside would then wait for good. The guard closes the window on such an early return;
        // it is dismissed at the end, where the Cancel button does the closing.
        auto done = qScopeGuard([m] { m->close(); });
        TAsystentUlgaNaDzieciDodatkowyZwrotFrame* zf = nullptr;
        for (QWidget* w : m->findChildren<QWidget*>())
            if ((zf = dynamic_cast<TAsystentUlgaNaDzieciDodatkowyZwrotFrame*>(w))) break;
        ASSERT_TRUE(zf);
        EXPECT_EQ(m->windowTitle(), Q("Asystent - Dodatkowy zwrot z tytułu ulgi na dzieci"));
        EXPECT_FALSE(zf->TopBar()->isVisible());
        // The method pair and the contributions that cap the refund are bound to their answers.
        EXPECT_EQ(zf->CheckBox(Q("FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgr"))
                      ->AsystentField(),
                  z->FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgram);
        EXPECT_EQ(zf->Edit(Q("MalzonekPIT36PIT37_PrzyslugKwRoznicy"))->AsystentField(),
                  z->FMalzonekPIT36PIT37_PrzyslugKwRoznicy);
        EXPECT_EQ(zf->Edit(Q("PodatnikPIT36PIT37_SkladNaUbezpSpoleczIZdrow"))->AsystentField(),
                  z->FSkladkiRazem[0]);
        EXPECT_EQ(zf->Edit(Q("MalzonekPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154"))
                      ->AsystentField(),
                  z->FSkladkiArt21[1]);
        EXPECT_TRUE(zf->Link(Q("LPodstawaSkladki"))->IsLink());
        EXPECT_TRUE(zf->HelpText().contains(Q("{A1920FF4-5FCF-4A79-A3BA-50BB602405DE}")));
        BusinessPicture(zf, Q("ulga-na-dzieci-dodatkowy-zwrot"), WholeHeight);
        QTest::mouseClick(zf->CheckBox(Q("FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzieln")),
                          Qt::LeftButton);
        // Proves that the click really changed the data. Without it the comparison with the
        // earlier text after the cancel would also pass if nothing had ever been changed.
        EXPECT_NE(z->AsText(), before);
        ASSERT_TRUE(zf->CancelButton()->isVisible());
        QTest::mouseClick(zf->CancelButton(), Qt::LeftButton);
        done.dismiss();
    });
    QTest::mouseClick(f->DodatkowyZwrotButton(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(z->AsText(), before);
    // The relief's frame and its child are as they were.
    EXPECT_EQ(Ulga()->AsystentFrame(), static_cast<IAsystentFrame*>(f));
    EXPECT_EQ(Ulga()->Dzieci()->Item(0)->AsText(), childBefore);
    EXPECT_TRUE(ChildFrame(0));
}

TEST_F(UlgaNaDzieciTest, TheChildsFrameHasItsTextsHistoryKeysAndKeyboardOrder) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(2);
    TAsystentUlgaNaDzieciDzieckoFrame* c = ChildFrame(1);
    ASSERT_TRUE(c);
    // The list with commas is used as one whole key, and the lookup in the value history below
    // passes the same string.
    EXPECT_EQ(c->Edit(Q("Pesel"))->DictionarySymbol(), Q("nip,pesel,nip_pesel"));
    EXPECT_EQ(c->Edit(Q("Imie"))->DictionarySymbol(), Q("imie1"));
    EXPECT_EQ(c->Edit(Q("Nazwisko"))->DictionarySymbol(), Q("nazwisko"));
    EXPECT_EQ(c->Edit(Q("DataUrodzenia"))->DictionarySymbol(), Q("data_ur"));
    EXPECT_EQ(c->Edit(Q("Pesel"))->DrawMaxLength(), 11);
    EXPECT_TRUE(c->Edit(Q("Pesel"))->Pesel());
    // The PESEL's dashes are dropped.
    Type(c->Edit(Q("Pesel")), Q("152101-12348"));
    EXPECT_EQ(Ulga()->Dzieci()->Child(1)->FPesel->AsText(), Q("15210112348"));
    // What is typed goes into the value history under the box's key.
    Type(c->Edit(Q("Nazwisko")), Q("Brzozowska"));
    // Searches the history kept under one key for an exact match. An unknown key or a key without
    // a list gives false, so the check fails cleanly and does not dereference null.
    const auto remembered = [](const QString& Symbol, const QString& Value) {
        TFieldSymbol* s = Core->FieldHistoryModule()->GetFieldSymbol(Symbol);
        for (int i = 0; s && s->Items() && i < s->Items()->Count(); ++i)
            if (s->Items()->GetItem(i)->Value() == Value) return true;
        return false;
    };
    EXPECT_TRUE(remembered(Q("nazwisko"), Q("Brzozowska")));
    // Either form is accepted, with the dash as typed or without it as stored. The test fixes that
    // the value is remembered, not which spelling is.
    EXPECT_TRUE(remembered(Q("nip,pesel,nip_pesel"), Q("152101-12348")) ||
                remembered(Q("nip,pesel,nip_pesel"), Q("15210112348")));
    EXPECT_EQ(c->PersonLabel(kdPod)->text(), Q("Podatnik"));
    EXPECT_EQ(c->PersonLabel(kdMal)->text(), Q("Małżonek"));
    EXPECT_EQ(c->CheckBox(Q("MalzonekMiesiac12"))->text(), Q("XII"));
    // Tab runs from the relief's last control through the first child into the second.
    ChildFrame(0)->Edit(Q("Pesel"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ChildFrame(0)->Edit(Q("Imie")));
    ChildFrame(0)->Edit(Q("PodatnikppPrzyslugujacaKwota"))->setFocus();
    // The number of Tab stops between the two boxes is left open, but after each step the focus
    // must lie in one of the two children's frames. The limit of 20 ends the loop if the second
    // child is never reached, and the check after it then fails.
    for (int i = 0; i < 20 && QApplication::focusWidget() != c->Edit(Q("Pesel")); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(ChildFrame(0)->isAncestorOf(QApplication::focusWidget()) ||
                    c->isAncestorOf(QApplication::focusWidget()))
            << QApplication::focusWidget()->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), c->Edit(Q("Pesel")));
    BusinessPicture(c, Q("ulga-na-dzieci-dziecko"), WholeHeight);
}

} // namespace test_asystent_ulga_na_dzieci_frame

namespace test_asystent_ulga_na_dzieci_frame {

// The frame checks no PESEL: the return's message reaches the child's box and the message list, and the
// child is accepted as typed.
TEST_F(UlgaNaDzieciTest, AWrongPeselIsTheReturnsMessageNotTheFrames) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(1);
    TAsystentUlgaNaDzieciDzieckoFrame* c = ChildFrame(0);
    // Eleven digits with a wrong last one: weighting the first ten by 1, 3, 7, 9 in turn gives 52,
    // so the check digit would have to be 8 and not 9. The length is right, so the message comes
    // from the checksum.
    Type(c->Edit(Q("Pesel")), Q("90010112319"));
    TUlgaNaDzieciDzieckoAsystentItem* d = Ulga()->Dzieci()->Child(0);
    EXPECT_EQ(d->FPesel->AsText(), Q("90010112319"));
    // Compares the beginning of the text, so the message may go on with details without breaking
    // the test.
    const auto holds = [](const std::vector<TAsystentMessage*>& List) {
        for (TAsystentMessage* m : List)
            if (m->Text().startsWith(Q("Wpisano błędny numer PESEL"))) return true;
        return false;
    };
    EXPECT_TRUE(holds(d->FPesel->UserMessages()));
    bool listed = false;
    ASSERT_TRUE(MainFrame->MessagesPanel());
    // A label may have no message, so that is tested before its text is read. The result is
    // gathered over the labels, since the place of the message in the list does not matter here.
    for (uAsystentControls::TMessageLabel* l : MainFrame->MessagesPanel()->MessageLabels())
        listed = listed || (l->Message() && l->Message()->Text().startsWith(Q("Wpisano błędny numer PESEL")));
    EXPECT_TRUE(listed);
    QPointer<TAsystentUlgaNaDzieciFrame> alive = f;
    QTest::mouseClick(c->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    EXPECT_EQ(PITO(THolderClass::THPITSkala, kdPod)
                  ->PITO_DaneIdentyfikacyjneDziecka[0]
                  ->PITO_PESELDziecka->GetAsVariant()
                  .toString(),
              Q("90010112319"));
}

// A birth date that does not exist is never written: the box keeps what was typed and says why, the
// answer and the return keep their value.
TEST_F(UlgaNaDzieciTest, AnImpossibleBirthDateIsNotWritten) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(1);
    TAsystentUlgaNaDzieciDzieckoFrame* c = ChildFrame(0);
    TUlgaNaDzieciDzieckoAsystentItem* d = Ulga()->Dzieci()->Child(0);
    Type(c->Edit(Q("DataUrodzenia")), Q("15-03-2020"));
    EXPECT_EQ(d->FDataUrodzenia->AsText(), Q("15-03-2020"));
    // The return's box, found again after each write (the annex may be made anew).
    const auto data = [&] {
        return PITO(THolderClass::THPITSkala, kdPod)
            ->PITO_DaneIdentyfikacyjneDziecka[0]
            ->PITO_DataUrDziecka->GetAsVariant();
    };
    // The valid date is asserted as the starting point. The loop below expects exactly this value
    // to survive, which would mean nothing if it had not reached the return.
    ASSERT_EQ(data().toDate(), QDate(2020, 3, 15));
    const QString text = d->AsText();
    // Three kinds of refusal: a day that February does not have, written with dashes; the same
    // sort of date written without separators, 30 February 2021; and a word that is no date at
    // all.
    for (const QString& typed : {Q("31-02-2022"), Q("30022021"), Q("jutro")}) {
        Type(c->Edit(Q("DataUrodzenia")), typed);
        EXPECT_EQ(d->FDataUrodzenia->AsText(), Q("15-03-2020")) << typed.toStdString();
        EXPECT_EQ(data().toDate(), QDate(2020, 3, 15));
        // From here on the box and the answer differ on purpose: the box shows the refused text,
        // while the answer keeps 15-03-2020. Code that copies one to the other would lose one of
        // the two.
        EXPECT_EQ(c->Edit(Q("DataUrodzenia"))->text(), typed);
        bool said = false;
        for (TAsystentMessage* m : d->FDataUrodzenia->UserMessages())
            said = said || m->Text() == QString::fromUtf8(kAsystentBlednaData);
        EXPECT_TRUE(said);
        // The child's whole text form must stay the same too, so the refused entry may not slip
        // into it by way of another field.
        EXPECT_EQ(d->AsText(), text);
    }
    // A real date written after it is written, and the message goes.
    Type(c->Edit(Q("DataUrodzenia")), Q("16-03-2020"));
    EXPECT_EQ(d->FDataUrodzenia->AsText(), Q("16-03-2020"));
    EXPECT_EQ(data().toDate(), QDate(2020, 3, 16));
    // An accepted date has to clear the refused text as well as replace the value; otherwise the
    // earlier entry would still be held beside a valid answer.
    EXPECT_TRUE(d->FDataUrodzenia->RejectedText().isEmpty());
    for (TAsystentMessage* m : d->FDataUrodzenia->UserMessages())
        EXPECT_NE(m->Text(), QString::fromUtf8(kAsystentBlednaData));
}

} // namespace test_asystent_ulga_na_dzieci_frame

namespace test_asystent_ulga_na_dzieci_frame {

// The persons' labels carry their names from the identification data, cut to 38 characters in the
// relief's frame and to 28 in a child's.
TEST_F(UlgaNaDzieciTest, ThePersonsLabelsCutTheirNames) {
    MakeJoint();
    ASSERT_TRUE(A);
    const QString imie = Q("Aleksandra"), nazwisko = Q("Wysocka-Konstantynopolitańczykiewicz");
    // Picks the taxpayer's identification data by the person it is for, not by its position. An
    // item that already exists is reused, and one is added if the collection is empty.
    for (TAsystentCollection* c : A->DaneIdentyfikacyjne)
        if (c->MenuKogo() == kdPod) {
            TAsystentItem* i = c->Count() > 0 ? c->Item(0) : c->AddItem();
            ASSERT_TRUE(i);
            ASSERT_GE(i->AsystentFields().size(), 2u);
            auto* d = dynamic_cast<uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneItem*>(i);
            ASSERT_TRUE(d);
            d->FImie->SetAsText(imie);
            d->FNazwisko->SetAsText(nazwisko);
        }
    const QString name = imie + u' ' + nazwisko;
    // The name has 10 + 1 + 36 = 47 characters, so both limits cut it. A name that fitted into 38
    // would leave the relief's label uncut and the test without its point.
    ASSERT_GT(name.size(), 38);
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(1);
    EXPECT_EQ(f->PersonLabel(kdPod)->text(), Q("Podatnik (") + name.left(38) + Q("...)"));
    // The first 28 characters give "Podatnik (Aleksandra Wysocka-Konstanty...)". The cut counts
    // characters of the joined name, and the dots are added on top of the 28.
    EXPECT_EQ(ChildFrame(0)->PersonLabel(kdPod)->text(), Q("Podatnik (") + name.left(28) + Q("...)"));
    // No name was set for the spouse, so the label stays the bare word without brackets.
    EXPECT_EQ(f->PersonLabel(kdMal)->text(), Q("Małżonek"));
    BusinessPicture(MainFrame, Q("ulga-na-dzieci-wspolne"), WholeHeight);
}

// The tree lists the children directly under the relief, captioned by their data.
TEST_F(UlgaNaDzieciTest, TheTreeListsTheChildrenUnderTheRelief) {
    AcceptedRelief({Q("Anna"), Q("Jan")});
    QCoreApplication::processEvents();
    ASSERT_TRUE(A->AsystentTree);
    A->AsystentTree->UpdateTree();
    TAsystentListViewItemInternal* relief = A->AsystentTree->FindTreeItem(Ulga());
    ASSERT_TRUE(relief);
    EXPECT_EQ(relief->Text(), Q("Ulga na dzieci"));
    for (int i = 0; i < 2; ++i) {
        TAsystentListViewItemInternal* child = A->AsystentTree->FindTreeItem(Ulga()->Dzieci()->Item(i));
        ASSERT_TRUE(child) << i;
        EXPECT_EQ(child->ParentItem(), relief);
        EXPECT_EQ(child->Text(), i == 0 ? Q("Anna") : Q("Jan"));
    }
    // The collection has no row of its own. This is what makes the relief, and not a "Dzieci"
    // level between them, the parent of the children's rows.
    EXPECT_FALSE(A->AsystentTree->FindTreeItem(Ulga()->Dzieci()));
}

// After an undo the extra refund follows the relief's restored node and shows its values.
TEST_F(UlgaNaDzieciTest, TheExtraRefundShowsTheRestoredValuesAfterAnUndo) {
    AcceptedRelief({Q("Anna")});
    // Static storage lets the lambda with the empty capture list below use the name without
    // capturing it.
    static const char* const samodzielnie = "FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzieln";
    // Opens the extra refund and runs Action on its frame. The relief is looked up on each call,
    // so it also works after the undo has replaced the item. If the window holds no such frame it
    // is closed, since CreateFrame returns only when the modal window is gone.
    const auto open = [&](const std::function<void(TAsystentUlgaNaDzieciDodatkowyZwrotFrame*)>& Action) {
        bool seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            for (QWidget* w : m->findChildren<QWidget*>())
                if (auto* zf = dynamic_cast<TAsystentUlgaNaDzieciDodatkowyZwrotFrame*>(w)) {
                    Action(zf);
                    return;
                }
            m->close();
        });
        Ulga()->UlgaNaDzieciAsystentDodatkowyZwrotItem->CreateFrame(nullptr);
        EXPECT_TRUE(seen);
    };
    open([](TAsystentUlgaNaDzieciDodatkowyZwrotFrame* zf) {
        QTest::mouseClick(zf->CheckBox(QLatin1String(samodzielnie)), Qt::LeftButton);
        QTest::mouseClick(zf->AcceptButton(), Qt::LeftButton);
    });
    TUlgaNaDzieciAsystentDodatkowyZwrotItem* z = Ulga()->UlgaNaDzieciAsystentDodatkowyZwrotItem;
    ASSERT_TRUE(z->FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->AsVariant().toBool());
    // Objects released with deleteLater are destroyed now, so that frames left over from the
    // closed dialog do not live on into the undo.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(A->Undo(true));
    ASSERT_TRUE(Ulga());
    // The pointer is fetched again because the undo may have rebuilt the relief; the earlier z
    // must not be used past this point.
    z = Ulga()->UlgaNaDzieciAsystentDodatkowyZwrotItem;
    ASSERT_TRUE(z && z->UlgaNaDzieci());
    EXPECT_EQ(z->UlgaNaDzieci(), Ulga()->UlgaNaDzieci());
    EXPECT_FALSE(z->FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->AsVariant().toBool());
    // Starts as true, the value that fails, so the test cannot pass if the action is never run.
    bool checked = true;
    open([&](TAsystentUlgaNaDzieciDodatkowyZwrotFrame* zf) {
        checked = zf->CheckBox(QLatin1String(samodzielnie))->isChecked();
        QTest::mouseClick(zf->CancelButton(), Qt::LeftButton);
        // Closes the window only if it is still the active modal one after the cancel, so the call
        // that opened it can return in either case.
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    EXPECT_FALSE(checked);
    // The undo takes back the extra refund's change alone; the relief accepted before it keeps its
    // child.
    EXPECT_EQ(ChildNames(), QStringList{Q("Anna")});
}

} // namespace test_asystent_ulga_na_dzieci_frame

namespace test_asystent_ulga_na_dzieci_frame {

// The deductions menu's "Ulga na dzieci" opens the relief's frame with its count buttons; asked again while
// the relief is open it keeps the relief and its children.
TEST_F(UlgaNaDzieciTest, TheDeductionsMenuOpensTheRelief) {
    TAsystentTree* tree = MainFrame->AsystentTree();
    ASSERT_TRUE(tree && tree->Menu());
    // Gives the menu row of the relief, or null if the menu does not open in time, and leaves the
    // failure to the caller. It is called again for the second request, because the menu has to be
    // opened anew.
    const auto row = [&]() -> QPushButton* {
        QPushButton* b = tree->Menu()->AsystentMenuFrame1()->btnUlgiOdliczenia();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, b->height() / 2));
        TMenuForm* menu = nullptr;
        const auto open = [&] {
            // A menu form counts as open only when it is visible and has reached its full height.
            // A click sent earlier could land on a row that is not yet in its final place.
            for (TMenuForm* m : TMenuForm::MenuForms())
                if (m->isVisible() && m->height() == int(m->OrgHeight())) menu = m;
            return menu != nullptr;
        };
        if (!QTest::qWaitFor(open, 3000)) return nullptr;
        return menu->MenuFrameList()[0]->ButtonOf(odlicz_ulgaNaDzieci);
    };
    QPushButton* ulga = row();
    ASSERT_TRUE(ulga);
    QTest::mouseClick(ulga, Qt::LeftButton, {}, QPoint(20, ulga->height() / 2));
    TAsystentUlgaNaDzieciFrame* f = nullptr;
    // The condition also assigns f. It is tried repeatedly until the first open frame is the
    // relief's, and the empty check comes first so that front() is not called on an empty list.
    ASSERT_SOON(!A->AsystentFrameList.empty() &&
                (f = dynamic_cast<TAsystentUlgaNaDzieciFrame*>(A->AsystentFrameList.front())));
    EXPECT_TRUE(Ulga()->IsNew);
    ASSERT_SOON(f->CountButton(3)->isVisible());
    QTest::mouseClick(f->CountButton(3), Qt::LeftButton);
    ASSERT_EQ(EngineChildren(), 3);

    ulga = row();
    ASSERT_TRUE(ulga);
    QTest::mouseClick(ulga, Qt::LeftButton, {}, QPoint(20, ulga->height() / 2));
    // The second request is expected to change nothing, so there is no condition to wait for. A
    // short run of the event loop gives an unwanted second frame or a reset the chance to appear.
    QTest::qWait(50);
    EXPECT_EQ(Ulgi()->Count(), 1);
    EXPECT_EQ(Ulga()->AsystentFrame(), static_cast<IAsystentFrame*>(f));
    EXPECT_EQ(EngineChildren(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ChildFrame(i)) << i;
}

} // namespace test_asystent_ulga_na_dzieci_frame

namespace test_asystent_ulga_na_dzieci_frame {

// The contributions typed in the extra refund cap the unused relief that is refunded.
TEST_F(UlgaNaDzieciTest, TheContributionsCapTheExtraRefund) {
    TAsystentCollection* praca = nullptr;
    // Looks for the taxpayer's employment among the Polish income collections. Those of other
    // types fail the cast and are skipped before Kogo() is called.
    for (TAsystentCollection* c : A->PrzychodyPolska)
        if (auto* s = dynamic_cast<uAsystentStosunekPracyFrame::TAsystentStosunekPracyCollection*>(c);
            s && s->Kogo() == kdPod)
            praca = s;
    ASSERT_TRUE(praca);
    auto* p = dynamic_cast<uAsystentStosunekPracyFrame::TAsystentStosunekPracyItem*>(praca->AddItem());
    ASSERT_TRUE(p);
    p->FPrzychod->SetAsText(Q("36000"));
    p->FKoszty->SetAsText(Q("3000"));
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(3);
    for (int i = 0; i < 3; ++i) {
        TUlgaNaDzieciDzieckoAsystentItem* d = Ulga()->Dzieci()->Child(i);
        d->FImie->SetAsText(Q("Dziecko%1").arg(QChar(u'A' + i)));
        d->FNazwisko->SetAsText(Q("Nowak"));
        d->FDataUrodzenia->SetAsText(Q("01-01-201%1").arg(i));
        d->FOdliczenieCalyRok[0]->SetAsVariant(true);
    }
    TUlgaNaDzieciAsystentDodatkowyZwrotItem* z = Ulga()->UlgaNaDzieciAsystentDodatkowyZwrotItem;
    // The tax leaves 3864,12 zł of the relief unused; without contributions nothing is refunded.
    ASSERT_EQ(z->FPodatnikPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->AsText(), Q("3864,12"));
    EXPECT_EQ(z->FPodatnikPIT36PIT37_PrzyslugKwRoznicy->AsText(), Q("0"));
    struct Case {
        const char* Spoleczne;
        const char* Zdrowotne;
        const char* Razem;
        const char* Zwrot;
    };
    // The refund is the smaller of the contributions and the unused relief. 500 + 300 = 800 is
    // below 3864,12 and is refunded whole; 4000 + 1000 = 5000 is above it, so 3864,12 is the
    // limit. The second case types over the values accepted in the first.
    for (const Case& k :
         {Case{"500", "300", "800,00 zł", "800,00 zł"}, Case{"4000", "1000", "5000,00 zł", "3864,12 zł"}}) {
        SCOPED_TRACE(k.Spoleczne);
        bool seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            TAsystentUlgaNaDzieciDodatkowyZwrotFrame* zf = nullptr;
            for (QWidget* w : m->findChildren<QWidget*>())
                if ((zf = dynamic_cast<TAsystentUlgaNaDzieciDodatkowyZwrotFrame*>(w))) break;
            // The window is closed before returning, as the click that opened it would otherwise
            // not come back. The two checks on the boxes are skipped then, and the comparison
            // after the dialog reports the failure.
            if (!zf) {
                m->close();
                return;
            }
            Type(zf->Edit(Q("PodatnikPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a")),
                 QString::fromUtf8(k.Spoleczne));
            Type(zf->Edit(Q("PodatnikPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow")),
                 QString::fromUtf8(k.Zdrowotne));
            // Both results are read from the boxes before the accept, so they must be recalculated
            // as the contributions are typed, not when the dialog is confirmed.
            EXPECT_EQ(zf->Edit(Q("PodatnikPIT36PIT37_SkladNaUbezpSpoleczIZdrow"))->text(),
                      QString::fromUtf8(k.Razem));
            EXPECT_EQ(zf->Edit(Q("PodatnikPIT36PIT37_PrzyslugKwRoznicy"))->text(),
                      QString::fromUtf8(k.Zwrot));
            QTest::mouseClick(zf->AcceptButton(), Qt::LeftButton);
        });
        QTest::mouseClick(f->DodatkowyZwrotButton(), Qt::LeftButton);
        EXPECT_TRUE(seen);
        // The formatted text is compared here because the expected value carries the currency; the
        // plain AsText used earlier has none.
        EXPECT_EQ(z->FPodatnikPIT36PIT37_PrzyslugKwRoznicy->AsFormatText(), QString::fromUtf8(k.Zwrot));
    }
}

} // namespace test_asystent_ulga_na_dzieci_frame

namespace test_asystent_ulga_na_dzieci_frame {

// Leaving the topics with the window's accept of all open frames makes an open relief an accepted one: a
// later cancel of its frame keeps it.
TEST_F(UlgaNaDzieciTest, TheWindowsAcceptOfAllOpenFramesKeepsTheRelief) {
    TAsystentUlgaNaDzieciFrame* f = Frame();
    ASSERT_TRUE(f);
    f->AddChildren(2);
    ASSERT_TRUE(Ulga()->IsNew);
    // The children made show the relief's bar: the window asks, and the answer accepts.
    WhenModal([](QWidget* m) {
        if (auto* q = dynamic_cast<TAsystentQuestionForm*>(m))
            q->ButtonByText(Q("Akceptuj"))->click();
        else
            m->close();
    });
    ASSERT_TRUE(A->CheckDialog());
    EXPECT_FALSE(Ulga()->IsNew);
    // The window goes on to another topic, and the relief is opened again later.
    Ulga()->DestroyFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ulga()->CreateFrame(nullptr);
    auto* again = dynamic_cast<TAsystentUlgaNaDzieciFrame*>(Ulga()->AsystentFrame());
    ASSERT_TRUE(again);
    // The same cancel on a relief that is still new would remove it with its children. That it
    // stays, with 2 children, shows that the window's accept did the full work of the accept on a
    // bar.
    again->Cancel();
    EXPECT_EQ(Ulgi()->Count(), 1);
    EXPECT_EQ(EngineChildren(), 2);
}

} // namespace test_asystent_ulga_na_dzieci_frame
