// The rehabilitation topic and the activation-contract contributions in the harness: their frames open,
// bind their answers in the designed order and take typed amounts into the PIT/O boxes of the right
// return and position; the rehabilitation texts follow the person and the frame's height its text.
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_internet_frame.h"
#include "assistant/ui/asystent_rehabilitacja_frame.h"
#include "assistant/ui/asystent_skladki_spol_gosp_frame.h"
#include "calc/y2022/pito/pito_rehab.h"

#include <QLabel>
#include <QTabWidget>

namespace test_asystent_rehabilitacja_frame {

using namespace assistant_fixture;
using namespace uAsystentRehabilitacjaFrame;
using namespace uAsystentSkladkiSpolGospFrame;
using uAsystentControls::TEdit;

// Drives the rehabilitation and activation-contract frames through a real fixture: a collection is
// looked up per person, its frame is opened, values are typed or read, and the resulting return
// data is checked. The helpers fetch the collection, open its frame, reach the deduction group at
// a given position of a PIT/O, and read a label's extra text. The tests that type amounts queue
// the answer to the question box before the first amount, because the box appears during typing.
// Frames are closed through acceptance and watched with a QPointer, so a raw frame pointer must
// not be used once the wait for its disappearance has ended.
struct RehabilitacjaTest : TopicFixture {
    TRehabilitacjaAsystentCollection* Rehab(TKogoDane Kogo) const {
        return Col<TRehabilitacjaAsystentCollection>(Kogo);
    }
    TAsystentRehabilitacjaFrame* Frame(TKogoDane Kogo) {
        return OpenFrame<TAsystentRehabilitacjaFrame>(Rehab(Kogo));
    }
    // Returns null when the object at that position is absent or of another type, so callers check
    // the group before reading amounts from it. Pozycja selects whose deductions are read: in a
    // joint settlement the spouse's are at 2 of the taxpayer's PIT/O.
    static Ex2022::PITOClasses::TPITO_pp1Rehabilitacyjne* Grupa(TPITO* P, int Pozycja) {
        auto* r = dynamic_cast<Ex2022::PITOClasses::TPITO_Rehabilitacyjne*>(
            P->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(Pozycja)->PITO_Rehabilitacyjne);
        return r ? r->PITO_pp1Rehabilitacyjne : nullptr;
    }
    // A name that matches no widget, or a widget that is not a TLabel, gives an empty string:
    // findChild returns null and dynamic_cast passes null through. A renamed label therefore shows
    // up as a failed text check, not as a crash.
    static QString Info(QWidget* Frame, const char* Name) {
        auto* l = dynamic_cast<uAsystentControls::TLabel*>(Frame->findChild<QWidget*>(QLatin1String(Name)));
        return l ? l->AdditionalInfoLink() : QString();
    }
};

TEST_F(RehabilitacjaTest, TheCollectionsAndTheItemsFieldsAreThoseOfTheTopic) {
    TRehabilitacjaAsystentCollection* pod = Rehab(kdPod);
    ASSERT_TRUE(pod && Rehab(kdMal));
    EXPECT_EQ(pod->Caption(), Q("Rehabilitacje podatnika"));
    EXPECT_EQ(Rehab(kdMal)->GetTreeCaption(), Q("Rehabilitacja małżonka"));
    EXPECT_EQ(pod->GUID(), Q("2D2C1DD6A28646ACADA14762E0DC6DCB"));
    EXPECT_EQ(Rehab(kdMal)->GUID(), Q("7EF15BC5CDD94414B615D792C84D5F01"));
    EXPECT_EQ(pod->MenuID(), odlicz_rehabilitacja);
    EXPECT_EQ(pod->MenuPath(), Q("Rehabilitacja"));
    EXPECT_EQ(pod->MaxCount(), 1);
    // The deductions keep the order of the creation table: rehabilitation before the internet relief.
    const auto at = [&](TAsystentCollection* c) {
        // The search compares pointers, so the iterator marks the place of this very collection
        // object in the list, and two results can be ordered with a plain less-than.
        return std::find(A->Odliczenia.begin(), A->Odliczenia.end(), c);
    };
    EXPECT_LT(at(pod), at(Col<uAsystentInternetFrame::TInternetAsystentCollection>(kdPod)));

    auto* item = dynamic_cast<TRehabilitacjaAsystentItem*>(pod->AddItem());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Caption(), Q("Rehabilitacja podatnika"));
    const auto& f = item->AsystentFields();
    // The size is asserted before indexing, since f[59] below is the last valid element. The
    // fields run in blocks by kind, not by month: twelve scale expenses fill 0 to 11, so January's
    // amount to deduct comes at 12.
    ASSERT_EQ(f.size(), 60u);
    EXPECT_EQ(f[0], item->FSkalaLeki[0]);
    EXPECT_EQ(f[12], item->FSkalaLekiDoOdliczenia[0]);
    EXPECT_EQ(f[48], item->FSkalaRehabNieObliczajAutomatem);
    EXPECT_EQ(f[59], item->FPieluchomajtkiRyczalt);
    // The lump-sum amounts are marked as a separate return's; the switch and the scale amounts are not.
    EXPECT_TRUE(item->FRyczaltLekiDoOdliczenia[11]->Pole0005927c);
    EXPECT_TRUE(item->FPieluchomajtkiRyczalt->Pole0005927c);
    EXPECT_FALSE(item->FRyczaltRehabNieObliczajAutomatem->Pole0005927c);
    EXPECT_FALSE(item->FPiesSkala->Pole0005927c);
}

TEST_F(RehabilitacjaTest, TheSpousesFrameNamesTheSpouseOnceAndBindsInTheDesignedOrder) {
    TAsystentRehabilitacjaFrame* f = Frame(kdMal);
    ASSERT_TRUE(f);
    auto* label25 = qobject_cast<QLabel*>(f->Label25());
    EXPECT_TRUE(label25->text().endsWith(Q("odliczane przez małżonka")));
    // Counting the word catches a text that was adapted to the spouse twice as well as one that
    // was not adapted at all.
    EXPECT_EQ(Info(f, "LInfo2").count(Q("małżonka")), 2);
    EXPECT_TRUE(Info(f, "LInfo4").startsWith(Q("Kwota małżonka wydana na:\r\n- adaptację")));
    // Fourteen line breaks make fifteen lines, which pins the whole list and not just its opening.
    EXPECT_EQ(Info(f, "LInfo4").count(Q("\r\n")), 14);
    const QString leki = Info(f, "Label31");
    EXPECT_TRUE(leki.contains(Q("dotyczy przypadków gdy małżonek odlicza wydatki na leki")));
    EXPECT_EQ(Info(f, "Label27"), leki);
    EXPECT_EQ(f->ButtonText(Q("OdliczeniaButton")).count(Q("\r\n")), 11);
    EXPECT_TRUE(
        f->ButtonText(Q("PiesButton")).startsWith(Q("Kwota małżonka wydana na utrzymanie przez osoby")));

    // The designed keyboard order and the spouse's returns.
    EXPECT_EQ(ControlTag(f->Edit(Q("StyczenSkala"))), 1);
    EXPECT_EQ(ControlTag(f->Edit(Q("StyczenSkalaOdliczenia"))), 2);
    EXPECT_EQ(ControlTag(f->Edit(Q("GrudzienSkalaOdliczenia"))), 24);
    EXPECT_EQ(ControlTag(f->Control<QWidget>(Q("RyczaltRehabNieObliczajAutomatem"))), 50);
    EXPECT_EQ(ControlTag(f->Edit(Q("StyczenRyczalt"))), 51);
    EXPECT_EQ(ControlTag(f->Edit(Q("PiesSkala"))), 100);
    EXPECT_EQ(ControlTag(f->Edit(Q("PieluchomajtkiRyczalt"))), 109);
    EXPECT_EQ(ControlTag(f->AcceptButton()), 110);
    // Amount boxes are bound to the return they feed, scale or lump-sum, and to the spouse's
    // variant of it. The switch checked last carries no amount and requires no return.
    EXPECT_EQ(f->Edit(Q("MajSkala"))->FormulRequire(), uAsystentControls::afrSkalaMalzonek);
    EXPECT_EQ(f->Edit(Q("MajRyczaltOdliczenia"))->FormulRequire(), uAsystentControls::afrRyczaltMalzonek);
    EXPECT_EQ(f->Edit(Q("PieluchomajtkiSkala"))->FormulRequire(), uAsystentControls::afrSkalaMalzonek);
    EXPECT_EQ(f->Edit(Q("PieluchomajtkiRyczalt"))->FormulRequire(), uAsystentControls::afrRyczaltMalzonek);
    EXPECT_EQ(f->Control<uAsystentControls::TCheckBox>(Q("SkalaRehabNieObliczajAutomatem"))->FormulRequire(),
              uAsystentControls::afrNone);
    auto* pies = f->Control<uAsystentControls::TTrackBar>(Q("PiesTrackBar"));
    EXPECT_EQ(pies->EditSkala(), f->Edit(Q("PiesSkala")));
    EXPECT_EQ(pies->EditRyczalt(), f->Edit(Q("PiesRyczalt")));

    // Another update keeps the texts and the height.
    label25->setText(label25->text() + Q("."));
    const int h = f->height();
    f->UpdateFrame();
    EXPECT_TRUE(label25->text().endsWith(Q("małżonka.")));
    EXPECT_EQ(f->height(), h);
    ASSERT_SOON(f->isVisible());
    auto* help = f->Control<uAsystentControls::TSpeedButton>(Q("HelpButton"));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->IsHelpButton());
    EXPECT_TRUE(help->isVisibleTo(f));
    // The picture given to the shown button fills it.
    ASSERT_TRUE(help->Image());
    // The picture sits two pixels inside each edge: a 24 by 24 button would hold a 20 by 20
    // picture at (2, 2).
    EXPECT_EQ(help->Image()->geometry(), help->rect().marginsRemoved(QMargins(2, 2, 2, 2)));
    FramePicture(f, Q("rehabilitacja-malzonka"));
    f->Control<QTabWidget>(Q("TabControl1"))->setCurrentIndex(1);
    FramePicture(f, Q("rehabilitacja-malzonka-ryczalt"));
}

TEST_F(RehabilitacjaTest, ANarrowerFrameGrowsByTheLinesTheTextWrapsTo) {
    TAsystentRehabilitacjaFrame* f = Frame(kdPod);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* label25 = qobject_cast<QLabel*>(f->Label25());
    // Both the text height and the frame height are taken before the label is narrowed, as the
    // later check compares differences, not absolute sizes.
    const int lines = label25->heightForWidth(label25->width());
    const int h = f->height();
    // Half the width: the text takes more lines and the frame grows by them.
    label25->setFixedWidth(label25->width() / 3);
    const int grown = label25->heightForWidth(label25->width()) - lines;
    // Without real growth the comparison below would hold at once with 0 == 0 and prove nothing.
    // With text going from 30 to 90, the frame must gain exactly 60.
    ASSERT_GT(grown, 0);
    ASSERT_SOON(f->height() - h == grown);
}

TEST_F(RehabilitacjaTest, TheSpousesAmountsOfAJointSettlementLandInThePositionTwoOfTheTaxpayersPITO) {
    MakeJoint();
    ASSERT_TRUE(A);
    TAsystentRehabilitacjaFrame* f = Frame(kdMal);
    ASSERT_TRUE(f);
    // The first amount asks for the scale return; the joint one counts for the spouse.
    AnswerNextBox(Q("Tak"));
    Type(f->Edit(Q("PiesSkala")), Q("900"));
    Type(f->Edit(Q("MarzecSkala")), Q("250"));
    // Two amounts may raise at most one box: once the return has been agreed to, the second amount
    // must not ask again.
    ASSERT_LE(boxTexts.size(), 1);
    TPITO* p = PITO(THolderClass::THPITSkala, kdPod);
    ASSERT_TRUE(p);
    ASSERT_TRUE(Grupa(p, 2));
    EXPECT_EQ(Kw(Grupa(p, 2)->PITO_PiesAsystujacy), 900.0);
    // The months are counted from zero, so March is element 2.
    EXPECT_EQ(Kw(Grupa(p, 2)->PITO_ppLeki[2]), 250.0);
    // The taxpayer's own position must stay unset, which is nullopt and not an amount of 0.
    EXPECT_EQ(Kw(Grupa(p, 1)->PITO_PiesAsystujacy), std::nullopt);
    // The month's amount to deduct follows from the expense.
    EXPECT_FALSE(f->Edit(Q("MarzecSkalaOdliczenia"))->text().isEmpty());
    // QPointer turns null when the frame is destroyed, so the wait below ends on deletion and not
    // merely on hiding.
    QPointer<TAsystentRehabilitacjaFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
}

// ---------------------------------------------------------------- activation-contract contributions

using SkladkiSpolGospTest = TopicFixture;

TEST_F(SkladkiSpolGospTest, TheSpousesFrameBindsTheSpousesReturnsAndAcceptsEvenEmpty) {
    auto* mal = Col<TSkladkiSpolGospAsystentCollection>(kdMal);
    ASSERT_TRUE(mal && Col<TSkladkiSpolGospAsystentCollection>(kdPod));
    EXPECT_EQ(mal->GetTreeCaption(), Q("Składki dot. umowy aktywizacyjnej małżonka "));
    EXPECT_EQ(mal->MenuPath(), Q("\"Składki dot. umowy aktywizacyjnej\""));
    EXPECT_EQ(mal->MenuID(), odlicz_umowaAktywizacyjna);
    EXPECT_EQ(mal->GUID(), Q("6C9A13EA1C9947809D5C149BAB5FDCB0"));
    auto* f = OpenFrame<TAsystentSkladkiSpolGospFrame>(mal);
    ASSERT_TRUE(f);
    // The frame's caption has no trailing blank.
    EXPECT_EQ(f->ItemCaption()->text(), Q("Składki dot. umowy aktywizacyjnej małżonka"));
    EXPECT_EQ(f->Skala()->FormulRequire(), uAsystentControls::afrSkalaMalzonek);
    EXPECT_EQ(f->Ryczalt()->FormulRequire(), uAsystentControls::afrRyczaltMalzonek);
    EXPECT_EQ(f->TrackBar()->EditSkala(), f->Skala());
    EXPECT_TRUE(f->HelpButton()->IsHelpButton());
    // The test adds no item itself; item 0 is read after the frame has been opened on the
    // collection.
    auto* item = dynamic_cast<TSkladkiSpolGospAsystentItem*>(mal->Item(0));
    EXPECT_TRUE(item->FRyczalt->Pole0005927c);
    EXPECT_EQ(item->FSkala->Kogo(), kdMal);
    ASSERT_SOON(f->isVisible());
    FramePicture(f, Q("skladki-umowa-aktywizacyjna"));

    QPointer<TAsystentSkladkiSpolGospFrame> alive = f;
    f->Accept();
    // Read straight after Accept, before events are processed again, while the frame still exists.
    // No glow means the empty amount was not marked as missing.
    EXPECT_FALSE(f->Skala()->GlowAnimation());
    ASSERT_SOON(!alive);
}

TEST_F(SkladkiSpolGospTest, TheTaxpayersAmountReachesTheTaxpayersPITO) {
    auto* f = OpenFrame<TAsystentSkladkiSpolGospFrame>(Col<TSkladkiSpolGospAsystentCollection>(kdPod));
    ASSERT_TRUE(f);
    EXPECT_EQ(ControlTag(f->Skala()), 1);
    EXPECT_EQ(ControlTag(f->Ryczalt()), 2);
    AnswerNextBox(Q("Tak"));
    Type(f->Skala(), Q("120"));
    auto* item =
        dynamic_cast<TSkladkiSpolGospAsystentItem*>(Col<TSkladkiSpolGospAsystentCollection>(kdPod)->Item(0));
    // The typed 120 is read back from the item with two decimals and the currency, which shows
    // that the value left the edit box.
    EXPECT_EQ(item->FSkala->AsFormatText(), Q("120,00 zł"));
    EXPECT_TRUE(PITO(THolderClass::THPITSkala, kdPod));
}

} // namespace test_asystent_rehabilitacja_frame
