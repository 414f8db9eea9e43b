// The donations topic in the harness: one collection without a person and without a limit, the donees'
// frames with their fields in the keyboard order, the check of the donee's data, and the amounts of
// "Darowizna nr 1" and "nr 2" in their blocks of the PIT/O.
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_darowizna_frame.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"
#include "ui/controls/message_box.h"

#include <QLabel>

namespace test_asystent_darowizna_frame {

using namespace assistant_fixture;
using namespace uAsystentDarowiznaFrame;
using uAsystentControls::TEdit;

// Checks the donations topic through its real window controls, from the collection down to the
// amounts that land in the PIT/O. The tests take the single collection, add items to it and have
// an item build its frame, then type into the edits, accept, and read back the result. Message
// boxes are answered by queueing the reply before the action that raises them, and the fixture
// gathers their texts in boxTexts, so the number of boxes is part of what is checked. An item has
// to be added before its frame can be asked for by index, and both lookups by index or type are
// asserted before use.
struct DarowiznaTest : TopicFixture {
    TDarowiznaAsystentCollection* Darowizny() const { return Col<TDarowiznaAsystentCollection>(kdUndef); }
    TAsystentDarowiznaFrame* Frame(int Index) {
        TAsystentItem* item = Darowizny()->Item(Index);
        item->CreateFrame(nullptr);
        return dynamic_cast<TAsystentDarowiznaFrame*>(item->AsystentFrame());
    }
    static TPITO_InformacjaOObdarowanymIDarowiznie* Blok(TPITO* P, int I) {
        return dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
            P->PITO_InformacjaOObdarowanymIDarowiznie[I]);
    }
};

TEST_F(DarowiznaTest, OneCollectionWithoutALimitNumbersItsDonees) {
    TDarowiznaAsystentCollection* c = Darowizny();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ClassName(), Q("TDarowiznaAsystentCollection"));
    // The dynamic_cast gives null for other classes, so this counts the donations collections in
    // the whole deductions list: one shared by both persons, not one for each.
    EXPECT_EQ(
        std::count_if(A->Odliczenia.begin(), A->Odliczenia.end(),
                      [](TAsystentCollection* x) { return dynamic_cast<TDarowiznaAsystentCollection*>(x); }),
        1);
    // With -1 as the limit the three AddItem calls below must all succeed.
    EXPECT_EQ(c->MaxCount(), -1);
    EXPECT_EQ(c->MenuID(), odlicz_darowizny);
    EXPECT_EQ(c->MenuKogo(), kdUndef);
    EXPECT_EQ(c->GUID(), Q("C2A554431D0A447489136AEBC31C146F"));
    // No spouse question even when the taxpayer had no spouse.
    Engine()->GetDaneIdentyfikacyjne()->Add(kdPod)->GetPodatnikBezMalzonek()->SetValue(true);
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(c->AddItem());
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(c->Item(0)->Caption(), Q("Darowizna nr 1"));
    EXPECT_EQ(c->Item(1)->Caption(), Q("Darowizna nr 2"));
    EXPECT_EQ(c->Item(1)->TreeItemCaption(), Q("Darowizna nr 2"));

    auto* item = dynamic_cast<TDarowiznaAsystentItem*>(c->Item(0));
    const auto& f = item->AsystentFields();
    // The layout is 31 taxpayer amounts (0-30), 31 spouse amounts (31-61), then the donee's name
    // (62) and country (63). An ASSERT is needed because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(f.size(), 64u);
    EXPECT_EQ(f[0], item->Kwota(Q("PodatnikSkalaOpp")));
    EXPECT_EQ(f[30], item->Kwota(Q("PodatnikRyczaltInneUstawy")));
    EXPECT_EQ(f[31], item->Kwota(Q("MalzonekSkalaOpp")));
    EXPECT_EQ(f[62], item->FNazwaObdarowanego);
    EXPECT_EQ(f[63], item->FKrajObdarowanego);
    // The seven amounts of a separate return per person; the spouse's amounts carry the spouse.
    int marked = 0;
    // Each flag adds 0 or 1, so seven flagged amounts for each of two persons make the 14 expected
    // below.
    for (TAsystentField* x : f)
        marked += x->Pole0005927c;
    EXPECT_EQ(marked, 14);
    EXPECT_TRUE(item->Kwota(Q("MalzonekLiniowkaKsztalcenie"))->Pole0005927c);
    EXPECT_FALSE(
        item->Kwota(Q("PodatnikRyczaltDarowiznaLimitowanaTabletLaptopProc150KwPrzek"))->Pole0005927c);
    // Only the spouse's block carries a person; the taxpayer's amounts, like the donee's name and
    // country, stay at kdUndef.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(f[size_t(i)]->Kogo(), i >= 31 && i < 62 ? kdMal : kdUndef) << i;
}

TEST_F(DarowiznaTest, TheFramesKeyboardOrderIsTheFieldOrderAndTheComputedAmountsTakeNoInput) {
    ASSERT_TRUE(Darowizny()->AddItem());
    TAsystentDarowiznaFrame* f = Frame(0);
    ASSERT_TRUE(f);
    // Every amount edit is bound to its field with the return of its name.
    for (const char* osoba : {"Podatnik", "Malzonek"})
        for (const QString& name : KwotaEditNames(QLatin1String(osoba))) {
            TEdit* e = f->Edit(name);
            ASSERT_TRUE(e && e->AsystentField()) << name.toStdString();
        }
    EXPECT_EQ(f->Edit(Q("MalzonekLiniaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoO"))->FormulRequire(),
              uAsystentControls::afrLiniowkaMalzonek);
    EXPECT_EQ(f->Edit(Q("PodatnikRyczaltOPP"))->FormulRequire(), uAsystentControls::afrRyczaltPodatnik);
    EXPECT_EQ(f->Nazwa()->FormulRequire(), uAsystentControls::afrNone);
    // A control's tag equals its field's index in AsystentFields, so adding or moving a field
    // shifts the tags after it. The accept button takes 64, the first number after the last field.
    EXPECT_EQ(ControlTag(f->Edit(Q("PodatnikSkalaOPP"))), 0);
    EXPECT_EQ(ControlTag(f->Nazwa()), 62);
    EXPECT_EQ(ControlTag(f->Kraj()), 63);
    EXPECT_EQ(ControlTag(f->AcceptButton()), 64);
    auto* bar = f->Control<uAsystentControls::TTrackBar>(Q("PodatnikOPPTrackBar"));
    EXPECT_EQ(bar->EditSkala(), f->Edit(Q("PodatnikSkalaOPP")));
    EXPECT_EQ(bar->EditRyczalt(), f->Edit(Q("PodatnikRyczaltOPP")));
    EXPECT_EQ(f->Kraj()->ListType(), ltKraj);
    EXPECT_EQ(f->Kraj()->DictionarySymbol(), Q("kraj"));
    EXPECT_TRUE(f->Edit(Q("PodatnikSkalaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz"))
                    ->AsystentField()
                    ->IsResultField());
    EXPECT_EQ(f->Control<QLabel>(Q("Label18"))->text(), Q("Kwoty darowizn małżonka na cele:"));

    // The first focus and Tab follow the fields.
    f->SetFocusFirstControl();
    // The order runs across the columns before it goes down: scale, lump sum, then the scale edit
    // of the next purpose. The slider tied to the first two edits is not a stop between them here.
    EXPECT_EQ(W->focusWidget(), f->Edit(Q("PodatnikSkalaOPP")));
    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_EQ(W->focusWidget(), f->Edit(Q("PodatnikRyczaltOPP")));
    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_EQ(W->focusWidget(), f->Edit(Q("PodatnikSkalaKult")));
    ASSERT_SOON(f->isVisible());
    FramePicture(f, Q("darowizna"));
}

TEST_F(DarowiznaTest, ADoneeWithoutNameAndCountryIsRefusedWithAMessage) {
    ASSERT_TRUE(Darowizny()->AddItem());
    TAsystentDarowiznaFrame* f = Frame(0);
    ASSERT_TRUE(f);
    // QPointer turns null when the frame is destroyed, which lets the test tell a refused accept
    // from one that closes the frame.
    QPointer<TAsystentDarowiznaFrame> alive = f;
    // Spaces alone must count as an empty name.
    f->Nazwa()->setText(Q("   "));
    AnswerNextBox(Q("Ok"));
    f->Accept();
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], Q("Dane identyfikacyjne nie mogą pozostać puste."));
    EXPECT_TRUE(f->Nazwa()->GlowAnimation());
    EXPECT_FALSE(f->Nazwa()->LoopGlowAnimation());
    // Runs any deletion already posted with deleteLater. Without it the frame could still look
    // alive after an accept that had in fact closed it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(f->Accepted());
    // The country is given once the donee's data are open: a country alone is enough.
    AnswerNextBox(Q("Tak"));
    // The amount comes first because the donee's fields stay disabled until there is one; it also
    // raises the question answered with "Tak".
    Type(f->Edit(Q("PodatnikSkalaKult")), Q("50"));
    Type(f->Kraj(), Q("Niemcy"));
    f->Accept();
    // One box from the refusal and one from typing the amount, so the second accept raised none.
    EXPECT_EQ(boxTexts.size(), 2);
    ASSERT_SOON(!alive);
}

TEST_F(DarowiznaTest, TheAmountsOfTheFirstAndSecondDoneeReachTheirBlocks) {
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(Darowizny()->AddItem());
        TAsystentDarowiznaFrame* f = Frame(n - 1);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ItemCaption()->text(), Q("Darowizna nr %1").arg(n));
        // The donee's data open once the donation has an amount.
        EXPECT_FALSE(f->Nazwa()->isEnabled());
        // Only the first donation raises the question. An answer queued for the second would have
        // no box to meet.
        if (n == 1) AnswerNextBox(Q("Tak"));
        // The donees get 100 and 200, so swapped or merged blocks would show in the final
        // comparison.
        Type(f->Edit(Q("PodatnikSkalaOPP")), QString::number(100 * n));
        ASSERT_TRUE(f->Nazwa()->isEnabled());
        Type(f->Nazwa(), Q("Fundacja %1").arg(n));
        QPointer<TAsystentDarowiznaFrame> alive = f;
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        // Waits until this frame is gone before the next donee is added.
        ASSERT_SOON(!alive);
    }
    TPITO* p = PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_TRUE(p);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // Donees are numbered from 1 but the blocks from 0, so "Darowizna nr 2" is read from index
        // 1.
        TPITO_InformacjaOObdarowanymIDarowiznie* b = Blok(p, n - 1);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->PITO_NazwaObdarowanego->GetValue(), Q("Fundacja %1").arg(n));
        EXPECT_EQ(Kw(b->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)->PITO_KwotaDarowizny->Czesci[0]),
                  100.0 * n);
    }
}

} // namespace test_asystent_darowizna_frame

namespace test_asystent_darowizna_frame {

// Every frame of these topics fits the design width of the topic frames.
TEST_F(DarowiznaTest, TheFramesFitTheDesignWidth) {
    ASSERT_TRUE(Darowizny()->AddItem());
    // Put in by hand because its MenuKogo is kdUndef, which the kdPod filter below would pass
    // over.
    std::vector<TAsystentCollection*> cols = {Darowizny()};
    for (TAsystentCollection* c : A->Odliczenia)
        if (c->MenuKogo() == kdPod && (c->ClassName() == u"TRehabilitacjaAsystentCollection" ||
                                       c->ClassName() == u"TInternetAsystentCollection" ||
                                       c->ClassName() == u"TSkladkiSpolGospAsystentCollection"))
            cols.push_back(c);
    // Donations plus one taxpayer collection for each of the three class names. The names are
    // compared as text, so a renamed class would drop out unnoticed without this count.
    ASSERT_EQ(cols.size(), 4u);
    for (TAsystentCollection* c : cols) {
        SCOPED_TRACE(c->ClassName().toStdString());
        auto* f = OpenFrame<TAsystentBaseFrame>(c);
        ASSERT_TRUE(f);
        // Lets pending layout work finish, so that the width hint is read from the settled frame.
        QApplication::processEvents();
        EXPECT_LE(f->minimumSizeHint().width(), TAsystentBaseFrame::DesignWidth);
    }
}

} // namespace test_asystent_darowizna_frame
