// The child-relief page of the request window: the number of children chosen, children added after the
// selected one and removed, their colours, the same PESEL given twice, and the amounts typed by hand.
#include "wz_form_fixture.h"

#include <QMenu>
#include <QToolButton>

namespace test_wz_child_page {

using namespace wz_form_fixture;

namespace {

struct ChildPage : WZForm {
    // Button N - 1 stands for N children while the first ten numbers are shown, so N runs from 1
    // to 10. The default way is the joint one, which gives the children a spouse's row to fill.
    TWZ_Form* Children(int N, int WayNo = 2) {
        F = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("RR=") + QString::number(WayNo)}}}));
        Page(F, F->tUlgaNaDzieci);
        kit::ClickButton(F->bD[size_t(N - 1)]);
        return F;
    }
    // Reads the first names from the frames in their order on the page. A child not yet named
    // gives an empty string, although the model has a substitute name for it.
    QStringList Names() const {
        QStringList l;
        for (TUlgaNaDziecko_Frame* f : F->ListaDzieci())
            l << f->eImieDziecka->text();
        return l;
    }
    void Name(int N, const QString& Imie) {
        TUlgaNaDziecko_Frame* f = F->ListaDzieci()[size_t(N - 1)];
        Retype(f->eImieDziecka, Imie, F->eKwotaSkladek);
    }
    // The selector's number pressed, as a user does.
    void Select(int N) {
        // N must not be selected already: a click on the pressed number releases it and the value
        // becomes -1. The assertion would catch that, but it ends only this method, not the test
        // that called it.
        kit::ClickButton(F->tbNumerDziecka->Buttons()[size_t(N - 1)]);
        ASSERT_EQ(F->tbNumerDziecka->Value(), N);
    }
    TWZ_Form* F = nullptr;
};

TEST_F(ChildPage, TheNumberButtonsMakeThatManyColouredFramesAndMoveByTen) {
    TWZ_Form* f = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("RR=1")}}}));
    Page(f, f->tUlgaNaDzieci);
    EXPECT_FALSE(f->pWyborIlosciDzieci->isHidden());
    EXPECT_TRUE(f->pSterowanie->isHidden());
    kit::ClickButton(f->bWiecej);
    // The ten buttons stay in place and only their numbers shift, so bD[0] now stands for 11.
    // Going back is possible only above the first ten.
    EXPECT_EQ(f->bD[0]->text(), QStringLiteral("11"));
    EXPECT_EQ(f->bD[9]->text(), QStringLiteral("20"));
    EXPECT_TRUE(f->bMniej->isEnabled());
    kit::ClickButton(f->bMniej);
    EXPECT_EQ(f->bD[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->bD[9]->text(), QStringLiteral("10"));
    EXPECT_FALSE(f->bMniej->isEnabled());

    kit::ClickButton(f->bD[2]);
    ASSERT_EQ(f->IleDzieci(), 3);
    // Each frame has its entry in the model, so the two counts have to match after every change in
    // the number of children.
    EXPECT_EQ(f->WZZestaw()->UlgaNaDzieciCount(), 3);
    EXPECT_TRUE(f->pWyborIlosciDzieci->isHidden());
    EXPECT_FALSE(f->pSterowanie->isHidden());
    const uint32_t colours[] = {0xFFD3D3D3, 0xFFADD8E6, 0xFFF08080};
    for (int k = 0; k < 3; ++k) {
        TUlgaNaDziecko_Frame* c = f->ListaDzieci()[size_t(k)];
        EXPECT_EQ(c->BackgroundColor(), colours[k]);
        // The colour fills the whole frame.
        EXPECT_EQ(c->rBackground->geometry(), c->rect());
    }
    EXPECT_EQ(f->tbNumerDziecka->Buttons().size(), 3u);
    // Colours are counted from 0 and repeat, so index 12, the thirteenth child, has the first
    // colour again.
    EXPECT_EQ(TWZ_Form::ChildColor(12), colours[0]);
    SaveWZGrab(f, QStringLiteral("strona-4-troje-dzieci"));
    for (int k = 0; k < 3; ++k)
        SaveWZGrab(f->ListaDzieci()[size_t(k)], QStringLiteral("dziecko-%1").arg(k + 1));
}

TEST_F(ChildPage, AChildIsAddedAfterTheSelectedOneAndRemovedWithItsEntry) {
    Children(3);
    for (int n = 1; n <= 3; ++n)
        Name(n, QStringLiteral("D%1").arg(n));
    // Selected child 2: the new child comes third and is selected.
    Select(2);
    // The list goes from D1, D2, D3 to D1, D2, an unnamed child and D3. The model must insert at
    // the same place, or frame and entry would no longer belong to the same child.
    kit::ClickButton(F->bDodajDziecko);
    EXPECT_EQ(Names(),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QString(), QStringLiteral("D3")}));
    EXPECT_EQ(F->tbNumerDziecka->Value(), 3);
    EXPECT_EQ(F->WZZestaw()->GetUlgaNaDziecko(4)->Imie(), QStringLiteral("D3"));
    // The new child has no name on its frame, so the model calls it by its place, 3.
    EXPECT_EQ(F->WZZestaw()->GetUlgaNaDziecko(3)->Imie(), QStringLiteral("3"));
    EXPECT_TRUE(F->bUsunDziecko->isEnabled());
    // Nothing selected: appended.
    F->tbNumerDziecka->SetValue(-1);
    kit::ClickButton(F->bDodajDziecko);
    EXPECT_EQ(F->IleDzieci(), 5);
    EXPECT_EQ(F->tbNumerDziecka->Value(), 5);

    // Removing child 2: the later ones move up, with their colours.
    Select(2);
    // The action is triggered directly here, without opening the menu. D2 leaves the list D1, D2,
    // unnamed, D3, unnamed, so D3 moves from fourth to third place.
    F->mUsunDziecko->trigger();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("D1"), QString(), QStringLiteral("D3"), QString()}));
    EXPECT_EQ(F->WZZestaw()->UlgaNaDzieciCount(), 4);
    EXPECT_EQ(F->WZZestaw()->GetUlgaNaDziecko(3)->Imie(), QStringLiteral("D3"));
    // The colour belongs to the place and not to the child, so D3 takes the one of index 2 when it
    // moves up.
    EXPECT_EQ(F->ListaDzieci()[2]->BackgroundColor(), TWZ_Form::ChildColor(2));
    // The menu of the remove button offers it.
    auto* menuCloser = new QTimer(F);
    // The timer has to run before the button is clicked: a menu with its own event loop would hold
    // the click until something closes it. It looks every 20 ms and stops once it has closed the
    // menu.
    menuCloser->setInterval(20);
    QObject::connect(menuCloser, &QTimer::timeout, [this, menuCloser] {
        if (F->PopupMenu1->isVisible()) {
            EXPECT_EQ(F->PopupMenu1->actions().front()->text(), QStringLiteral("Usuń edytowaną pozycję"));
            F->PopupMenu1->close();
            menuCloser->stop();
        }
    });
    menuCloser->start();
    kit::ClickButton(F->bUsunDziecko);
    // The menu was closed without choosing its entry, so no child is removed.
    EXPECT_EQ(F->IleDzieci(), 4);
}

TEST_F(ChildPage, TheSamePeselTwiceMarksBothChildren) {
    Children(3);
    const QString a = QStringLiteral("15251012346"), b = QStringLiteral("16291012340");
    // The equal numbers stand at the first and third child with another between them, so the
    // comparison has to reach beyond neighbouring frames.
    const QString pesels[] = {a, b, a};
    for (int k = 0; k < 3; ++k)
        Retype(F->ListaDzieci()[size_t(k)]->ePESEL, pesels[k], F->eKwotaSkladek);
    const QString twice = QStringLiteral("PESEL powtarza się");
    EXPECT_EQ(F->ListaDzieci()[0]->ePESEL->ErrorText(), twice);
    EXPECT_TRUE(F->ListaDzieci()[1]->ePESEL->ErrorText().isEmpty());
    EXPECT_EQ(F->ListaDzieci()[2]->ePESEL->ErrorText(), twice);
    // The Dalej button's clearing brings the marks back.
    auto messages = CatchMessages();
    kit::ClickButton(F->bNext);
    ASSERT_SOON(!messages->isEmpty());
    EXPECT_EQ(F->ListaDzieci()[2]->ePESEL->ErrorText(), twice);
    Activate(F);
    // Changed, the mark goes; empty PESEL fields are never the same.
    Retype(F->ListaDzieci()[2]->ePESEL, QString(), F->eKwotaSkladek);
    // Children 2 and 3 now both have an empty PESEL. The loop below rules out only the text about
    // repetition, since other errors may stand there.
    Retype(F->ListaDzieci()[1]->ePESEL, QString(), F->eKwotaSkladek);
    for (TUlgaNaDziecko_Frame* c : F->ListaDzieci())
        EXPECT_TRUE(c->ePESEL->ErrorText() != twice);
}

TEST_F(ChildPage, AmountsTypedByHandReplaceTheComputedOnesWhichAreEmptied) {
    Children(2);
    // The children are identified by names and a birth date before the tax year, so the whole year
    // is open to both persons and each gets a computed amount.
    for (TUlgaNaDziecko_Frame* c : F->ListaDzieci()) {
        Retype(c->eNazwiskoDziecka, QStringLiteral("Nowak"), c->eImieDziecka);
        Retype(c->eImieDziecka, QStringLiteral("Ala"), c->eDataUrDziecka);
        Retype(c->eDataUrDziecka, QStringLiteral("01-01-2012"), F->eKwotaSkladek);
        kit::ClickButton(c->cCalyRok);
        kit::ClickButton(c->cCalyRok_mal);
    }
    TUlgaNaDziecko_Frame* first = F->ListaDzieci()[0];
    EXPECT_TRUE(first->eKwotaNaDziecko->isReadOnly());
    EXPECT_GT(first->eKwotaNaDziecko->Curr().Raw, 0);
    EXPECT_GT(first->eKwotaNaDziecko_mal->Curr().Raw, 0);
    // One switch on the page acts on all the frames at once and empties both persons' amounts, so
    // no computed figure can pass for a typed one.
    kit::ClickButton(F->cBezObliczen);
    for (TUlgaNaDziecko_Frame* c : F->ListaDzieci()) {
        EXPECT_TRUE(c->eKwotaNaDziecko->text().isEmpty());
        EXPECT_TRUE(c->eKwotaNaDziecko_mal->text().isEmpty());
        EXPECT_FALSE(c->eKwotaNaDziecko->isReadOnly());
        EXPECT_TRUE(c->eKwotaNaDziecko->isEnabled());
    }
    Retype(first->eKwotaNaDziecko, QStringLiteral("700"), F->eKwotaSkladek);
    // A month ticked keeps the typed amount.
    kit::ClickButton(first->cCalyRok);
    // The click before this one released the whole year, so March is now the only month. With
    // computing on, the amount would have changed; typed by hand it stays 700, shown with two
    // decimals.
    kit::ClickButton(first->Miesiac(0, 3));
    EXPECT_EQ(first->eKwotaNaDziecko->text(), QStringLiteral("700,00"));
    // Back to computed amounts: read-only again, from the model.
    kit::ClickButton(F->cBezObliczen);
    EXPECT_TRUE(first->eKwotaNaDziecko->isReadOnly());
    // The typed 700 is not kept once computing is back: the field shows the model's amount for the
    // one month ticked.
    EXPECT_EQ(first->eKwotaNaDziecko->Curr(), F->WZZestaw()->GetUlgaNaDziecko(1)->Kwota(false));
}

} // namespace
} // namespace test_wz_child_page
