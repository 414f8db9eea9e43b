// The employment topic in the harness: four collections per person and side, the domestic road from the
// typed amounts to the income the return computed, the foreign item's accept check with its pulsing
// method switches, its tree caption and the caption of the income, which follows the person's own foreign
// employment only.
#include "asystent_topic_fixture.h"

#include "koszty_pracy_guide_driver.h"

#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <QLabel>
#include <QLocale>
#include <QScopeGuard>

namespace test_asystent_stosunek_pracy_frame {

using namespace assistant_fixture;
using namespace uAsystentStosunekPracyFrame;

// Binds the fixture's generic helpers to the employment types, so a test names just the person and
// the side: Polska true picks the domestic collection, false the foreign one.
struct StosunekPracyTest : TopicFixture {
    TAsystentStosunekPracyCollection* Praca(TKogoDane Kogo, bool Polska) const {
        return Przychody<TAsystentStosunekPracyCollection>(Kogo, Polska);
    }
    // Opens the frame through the collection, not through an item. The tests then read Item(0) of
    // the same collection, so they rely on the open frame being backed by an item at that place.
    TAsystentStosunekPracyFrame* Frame(TKogoDane Kogo, bool Polska) {
        return OpenFrame<TAsystentStosunekPracyFrame>(Praca(Kogo, Polska));
    }
    // The person's employment row of the scale return (none without the return).
    TDochodyStosunekPracy* Wiersz(TKogoDane Kogo) const {
        // Each step can end in null: the engine may be of another class, the holder may be absent,
        // or the form held for this person may not be a scale return. Any miss makes the whole
        // lookup null, so a caller asserts the row before it reads the amounts.
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder()
                         ? root->Holder()->FHolder(THolderClass::THPITSkala, Kogo, false, 0, rp_Default)
                         : nullptr;
        auto* p = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
        return p && p->DochodyStosunekPracy ? p->DochodyStosunekPracy->DochodyOsoby(Kogo) : nullptr;
    }
    // A null animation counts as stopped, the same as one that has finished.
    static bool Running(QVariantAnimation* A) { return A && A->state() == QAbstractAnimation::Running; }
};

TEST_F(StosunekPracyTest, EachPersonHasADomesticAndAForeignCollection) {
    // The kind of revenue goes with the side and not with the person: both domestic collections
    // carry przych_SP and both foreign ones przych_zagr_SP.
    ExpectPrzychodyCollections<TAsystentStosunekPracyCollection>(
        {
            {kdPod, true, "DF7DC7D5A4D94DE1A7594D99A1FD310A", przych_SP},
            {kdMal, true, "3D2FA67665214F98ADB8731E3330F73E", przych_SP},
            {kdPod, false, "1B9688AC2C1F479AA334C046CB11179F", przych_zagr_SP},
            {kdMal, false, "57C878460F974393AA32A12BDB17B6B4", przych_zagr_SP},
        },
        Q("\"Stosunek pracy\""), Q("Stosunek pracy podatnika"), Q("Stosunek pracy małżonka"));
    // A foreign node goes to the foreign collection only.
    TAsystentItem* z = Praca(kdPod, false)->AddItem();
    ASSERT_TRUE(z);
    EXPECT_EQ(Praca(kdPod, true)->Count(), 0);
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(z);
    ASSERT_TRUE(item && item->FKraj);
    // The foreign block leads the fields; the engine starts the item with one employment, no commuting and
    // no separation allowance.
    EXPECT_EQ(item->AsystentFields()[0], item->FKraj);
    // Index 5 for the revenue means that five fields stand before it, out of 20 in the list.
    // Adding, dropping or moving a field of the item changes these numbers.
    EXPECT_EQ(item->AsystentFields()[5], item->FPrzychod);
    EXPECT_EQ(item->AsystentFields().size(), 20u);
    EXPECT_TRUE(item->FIloscSPJeden->AsVariant().toBool());
    EXPECT_TRUE(item->FInfoDojazdBezDojazdu->AsVariant().toBool());
    EXPECT_TRUE(item->FDodatekZaRozlakeNieByl->AsVariant().toBool());
    // Without a country the caption is the bare word; once one is given, it follows on a second
    // line, as the foreign accept test below shows with Niemcy.
    EXPECT_EQ(item->TreeItemCaption(), Q("Przychód"));
}

TEST_F(StosunekPracyTest, TheDomesticAmountsGiveTheIncomeTheReturnComputed) {
    TAsystentStosunekPracyFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_FALSE(f->IsZagranica());
    // isVisibleTo(f) asks whether the control would show whenever the frame does, so these lines
    // read the frame's own choice between its domestic and foreign layout and not the state of the
    // windows above it.
    EXPECT_TRUE(f->Control(Q("LPolska2"))->isVisibleTo(f));
    EXPECT_FALSE(f->Control(Q("lZagranica"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("bPrzewodnik"))->isVisibleTo(f));
    EXPECT_FALSE(f->TopText()->font().bold());
    EXPECT_EQ(f->Label10()->text(), Q("Dochód obliczony z Polski"));
    EXPECT_EQ(ControlTag(f->Edit(Q("Przychod"))), 6);
    EXPECT_EQ(ControlTag(f->Edit(Q("Zaliczka"))), 20);
    EXPECT_EQ(f->Edit(Q("Przychod"))->FormulRequire(), uAsystentControls::afrSkalaPodatnik);

    // The taxpayer's scale return is there already: nothing is asked.
    Type(f->Edit(Q("Przychod")), Q("50000"));
    // Revenue of 50000 less costs of 3000 gives the income of 47000 awaited below. The advance of
    // 4000 is passed on to the return but does not lower the income.
    Type(f->Edit(Q("Koszty")), Q("3000"));
    Type(f->Edit(Q("Zaliczka")), Q("4000"));
    EXPECT_TRUE(boxTexts.isEmpty());
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(Praca(kdPod, true)->Item(0));
    EXPECT_EQ(item->FPrzychod->AsFormatText(), Q("50000,00 zł"));
    // The income comes back from the return, so it is awaited and not read straight after the last
    // key.
    ASSERT_SOON(item->FDochod->AsFormatText() == Q("47000,00 zł"));
    IncomePicture(f, Q("stosunek-pracy-polska"));
    // The pointer turns null when the frame is destroyed, which is how the test sees that
    // accepting closed it. From then on f must not be touched, while the item belongs to the
    // collection and can still be read.
    QPointer<TAsystentStosunekPracyFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    // The advance is shown in whole zlotys, unlike the revenue above with its two decimal places.
    EXPECT_EQ(item->FZaliczka->AsFormatText(), Q("4000 zł"));
    // The same amounts are read again from the return's own row. This covers the way from the item
    // into the return, which the texts in the frame alone would not prove.
    TDochodyStosunekPracy* w = Wiersz(kdPod);
    ASSERT_TRUE(w && w->PIT36PIT37_PrzychSP);
    EXPECT_EQ(Kw(w->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj), 50000.0);
    EXPECT_EQ(Kw(w->PIT36PIT37_ZalSP), 4000.0);
    EXPECT_EQ(Kw(w->PIT36PIT37_DochodSP), 47000.0);
}

TEST_F(StosunekPracyTest, AForeignItemIsAcceptedOnlyWithACountryOtherThanPolandAndAMethod) {
    TAsystentStosunekPracyFrame* f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->IsZagranica());
    EXPECT_TRUE(f->TopText()->font().bold() && f->TopText()->font().underline());
    EXPECT_FALSE(f->Control(Q("LPolska2"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("LZaliczkiButton"))->isVisibleTo(f));
    // Neither list offers Poland, so the refused country further down can come only from typing it
    // by hand.
    EXPECT_EQ(f->Edit(Q("Kraj"))->ListType(), ltKrajWydaniaISOMfWithoutPolska);
    EXPECT_EQ(f->Edit(Q("KodKraju"))->ListType(), ltKodKrajuWydaniaISOMfWithoutPolska);
    EXPECT_FALSE(f->Edit(Q("Podatek"))->isVisibleTo(f));
    // The height while the tax field is still hidden, kept as the base for the growth expected
    // after the proportional deduction is ticked.
    const int h = f->height();
    IncomePicture(f, Q("stosunek-pracy-zagranica"));

    // "Zaliczki" opens the person's scale advances with the employment's rows: the employment section and,
    // with no source of self-paid advances, the sum of advances; the window closes with Escape.
    using namespace uAsystentZaliczkiSkalaFrame;
    // The handler is set up before the click because the click opens a modal window and does not
    // return until that window closes. The flag then proves that the handler really ran.
    bool seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        // A failed ASSERT returns from the handler early. The guard still sends Escape on that way
        // out; without it the modal window would stay open and hold up the test.
        auto close = qScopeGuard([m] { QTest::keyClick(m, Qt::Key_Escape); });
        TAsystentZaliczkiSkalaFrame* z = nullptr;
        // The first widget of the wanted type ends the search. If there is none, z is left null
        // and the assertion below stops the handler before z is used.
        for (QWidget* w : m->findChildren<QWidget*>())
            if ((z = dynamic_cast<TAsystentZaliczkiSkalaFrame*>(w))) break;
        ASSERT_TRUE(z);
        EXPECT_EQ(m->windowTitle(), Q("Asystent - Zaliczki"));
        EXPECT_EQ(z->ItemKogo(), kdPod);
        std::vector<uAsystentControls::TAsystentExpander*> shown;
        for (uAsystentControls::TAsystentExpander* e : z->Sections())
            if (e->isVisibleTo(z)) shown.push_back(e);
        // The vectors are compared whole and in order, so a third visible section fails here, and
        // so do the right two in the wrong order.
        EXPECT_EQ(shown, (std::vector{z->FStosunekPracyExpander, z->FSumaWplaconychZaliczek}));
    });
    QTest::mouseClick(f->Control(Q("SpeedButton4")), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f->isVisible());

    // No country and no method: everything glows, the only message is the empty country's.
    Type(f->Edit(Q("Przychod")), Q("20000"));
    boxTexts.clear();
    // The answer is queued before Accept, so that it is ready when the message opens.
    AnswerNextBox(Q("OK"));
    f->Accept();
    ASSERT_SOON(boxTexts.size() == 1);
    EXPECT_EQ(boxTexts[0], Q("Pole \"Kraj\" nie może być puste."));
    EXPECT_TRUE(f->Edit(Q("Kraj"))->GlowAnimation());
    EXPECT_TRUE(Running(f->ProporcjaGlowFloatAnimation()) ||
                f->ProporcjaGlowFloatAnimation()->endValue() == 0.0);
    EXPECT_FALSE(f->Accepted());
    // One pulse in and out.
    ASSERT_SOON(!Running(f->ProgresjaGlowFloatAnimation()));
    // The end value still reads 1.0 after the animation has stopped, so the end of the pulse has
    // to be taken from the animation's state.
    EXPECT_EQ(f->ProgresjaGlowFloatAnimation()->endValue().toDouble(), 1.0);

    // " polska " is refused without a message.
    Type(f->Edit(Q("Kraj")), Q(" polska "));
    // The blanks and the small letters typed above show that the check looks past both. With a
    // method ticked as well, the refusal rests on the country and the method switches have no
    // reason to glow.
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    boxTexts.clear();
    f->Accept();
    // A message that must not appear cannot be waited for, so the test leaves a fixed time in
    // which a late one would show up.
    QTest::qWait(100);
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_FALSE(f->Accepted());
    EXPECT_FALSE(Running(f->ProporcjaGlowFloatAnimation()));

    // The proportional deduction shows the tax paid abroad and the foreign exempt revenue.
    EXPECT_TRUE(f->Edit(Q("Podatek"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("lZagranica2"))->isVisibleTo(f));
    ASSERT_SOON(f->height() > h);
    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    Type(f->Edit(Q("Podatek")), Q("1500"));
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(Praca(kdPod, false)->Item(0));
    // Both sides are compared in capitals, so the test fixes the two lines and the CRLF between
    // them but not the case of the letters.
    EXPECT_EQ(item->TreeItemCaption().toUpper(), Q("PRZYCHÓD\r\nNIEMCY"));
    IncomePicture(f, Q("stosunek-pracy-zagranica-proporcja"));
    QPointer<TAsystentStosunekPracyFrame> alive = f;
    f->Accept();
    ASSERT_SOON(!alive);
}

TEST_F(StosunekPracyTest, TheIncomeIsCaptionedWithAbroadOnlyForThePersonsOwnForeignItem) {
    // The settlement is made joint first, so adding an item for the spouse raises no question; the
    // empty list of boxes confirms it.
    MakeJoint();
    ASSERT_TRUE(A);
    ASSERT_TRUE(Praca(kdMal, false)->AddItem());
    EXPECT_TRUE(boxTexts.isEmpty());
    TAsystentStosunekPracyFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    // The spouse's foreign item is not in the taxpayer's row of the return.
    EXPECT_EQ(f->Label10()->text(), Q("Dochód obliczony z Polski"));
    EXPECT_EQ(f->Label10()->height(), 17);
    ASSERT_TRUE(Praca(kdPod, false)->AddItem());
    // The foreign item is added behind the open domestic frame, so the frame is refreshed by hand
    // before its caption is read again.
    f->UpdateFrame();
    EXPECT_EQ(f->Label10()->text(), Q("Dochód obliczony z Polski i zagranicy"));
    // The longer caption takes more room: the label goes from a height of 17 to 41.
    EXPECT_EQ(f->Label10()->height(), 41);
}

TEST_F(StosunekPracyTest, TheGuideWithCommutingAllYearSetsTheCostsAndTheSwitches) {
    TAsystentStosunekPracyFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(Praca(kdPod, true)->Item(0));
    // Both switches are remembered before the guide runs, so the later comparison does not depend
    // on what a new item starts with.
    const QVariant rozlakaByl = item->FDodatekZaRozlakeByl->AsVariant();
    const QVariant rozlakaNieByl = item->FDodatekZaRozlakeNieByl->AsVariant();

    // Closed without a result, the guide changes nothing.
    bool shown = false;
    // The driver is armed before the click that opens the guide. The assertion on shown matters
    // most for the cancelled run, where the checks after it would also pass if no guide had opened
    // at all.
    koszty_pracy_guide_driver::CancelGuideWhenShown(&shown);
    QTest::mouseClick(f->Control(Q("bPrzewodnik")), Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(item->FKoszty->IsEmpty());
    // The guide must not leave the updates of the page locked behind it, whether it was cancelled,
    // as here, or finished, as below.
    EXPECT_FALSE(A->LockUpdateControls);

    shown = false;
    // Starts as a question mark, so finding it empty later proves that the driver wrote to it and
    // that the guide had no ticket amount filled in.
    QString def = Q("?");
    koszty_pracy_guide_driver::FinishGuideWhenShown(QString(), true, &shown, &def);
    QTest::mouseClick(f->Control(Q("bPrzewodnik")), Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(def.isEmpty());
    EXPECT_FALSE(A->LockUpdateControls);
    EXPECT_EQ(item->FKoszty->AsFormatText(), Q("3600,00 zł"));
    // The result has to reach both the item and the edit in the open frame; one of them holding
    // 3600,00 would not be enough.
    EXPECT_EQ(f->Edit(Q("Koszty"))->text(), Q("3600,00 zł"));
    EXPECT_TRUE(f->CheckBox(Q("InfoDojazdZDojazdem"))->isChecked());
    EXPECT_TRUE(item->FInfoDojazdZDojazdem->AsVariant().toBool());
    // The two commuting answers are separate fields, so ticking one has to clear the other. Both
    // are read, as are the two fields for the number of employments.
    EXPECT_FALSE(item->FInfoDojazdBezDojazdu->AsVariant().toBool());
    EXPECT_TRUE(item->FIloscSPJeden->AsVariant().toBool());
    EXPECT_FALSE(item->FIloscSPWiele->AsVariant().toBool());
    // The separation allowance stays as it was; the empty ticket amount was left alone.
    EXPECT_EQ(item->FDodatekZaRozlakeByl->AsVariant().toBool(), rozlakaByl.toBool());
    EXPECT_EQ(item->FDodatekZaRozlakeNieByl->AsVariant().toBool(), rozlakaNieByl.toBool());
    EXPECT_TRUE(item->FKosztyBilety->IsEmpty());
    // The summing list is checked apart from the value, since an entry left there would be a
    // change that the empty field does not show.
    EXPECT_TRUE(item->FKosztyBilety->Sumator().isEmpty());
}

TEST_F(StosunekPracyTest, TheGuidesTicketAmountIsTakenExactlyWhateverTheDefaultLocale) {
    const QLocale old;
    // In the US locale the comma groups thousands and the dot marks decimals, so reading 1234,56
    // by the default locale would give another amount or none.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The default locale is shared by the whole process. The guard puts it back even when an
    // assertion leaves the test early, so later tests are not affected.
    auto restore = qScopeGuard([&] { QLocale::setDefault(old); });
    TAsystentStosunekPracyFrame* f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(Praca(kdPod, false)->Item(0));
    bool shown = false;
    koszty_pracy_guide_driver::FinishGuideWhenShown(Q("1234,56"), false, &shown);
    QTest::mouseClick(f->Control(Q("bPrzewodnik")), Qt::LeftButton);
    ASSERT_TRUE(shown);
    // Comparing the raw amounts leaves no room for rounding. A value that cannot be converted
    // falls back to a default Currency, which differs from 1234.56 and fails the test.
    EXPECT_EQ(TPFKwotowe::VariantToCurrency(item->FKosztyBilety->AsVariant()).value_or(Currency()).Raw,
              Currency::FromDouble(1234.56).Raw);
    // Without commuting: no commuting and no separation allowance.
    EXPECT_TRUE(item->FInfoDojazdBezDojazdu->AsVariant().toBool());
    EXPECT_TRUE(item->FDodatekZaRozlakeNieByl->AsVariant().toBool());
    EXPECT_FALSE(item->FDodatekZaRozlakeByl->AsVariant().toBool());
}

} // namespace test_asystent_stosunek_pracy_frame
