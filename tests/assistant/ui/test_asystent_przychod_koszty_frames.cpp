// The unregistered activity and the scale-taxed sale of processed farm products in the harness: four
// collections per topic, the domestic road of revenue and costs to the PIT-36, the foreign frame whose tax
// paid abroad stands beside the amounts only under the proportional method, the minimum width made of the
// blocks shown, and the processing frame's person note and the year's exempt limit.
#include "asystent_topic_fixture.h"

#include "assistant/income/nierejestrowana.h"
#include "assistant/ui/asystent_dzialalnosc_nierejestrowana_frame.h"
#include "assistant/ui/asystent_przetworstwo_roslin_i_zwierzat_frame.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_przychod_koszty_frames {

using namespace assistant_fixture;
using uAsystentDzialalnoscNierejestrowanaFrame::TAsystentDzialalnoscNierejestrowanaCollection;
using uAsystentDzialalnoscNierejestrowanaFrame::TAsystentDzialalnoscNierejestrowanaFrame;
using uAsystentDzialalnoscNierejestrowanaFrame::TAsystentPrzychodKosztyFrame;
using uAsystentPrzetworstwoRoslinIZwierzatFrame::TAsystentPrzetworstwoRoslinIZwierzatCollection;
using uAsystentPrzetworstwoRoslinIZwierzatFrame::TAsystentPrzetworstwoRoslinIZwierzatFrame;

// The helpers let one test body serve both topics: a flag picks the topic, the collections come
// back as their base type and the return's boxes as one pair, whatever section they stand in.
struct PrzychodKosztyTest : TopicFixture {
    template <class T> T* Kolekcja(TKogoDane Kogo, bool Polska) const {
        // The side is decided by which list is searched, and the collection itself is asked only
        // for its type and its person.
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo) return t;
        return nullptr;
    }
    TAsystentCollection* Kolekcja(bool Przetworstwo, TKogoDane Kogo, bool Polska) const {
        if (Przetworstwo) return Kolekcja<TAsystentPrzetworstwoRoslinIZwierzatCollection>(Kogo, Polska);
        return Kolekcja<TAsystentDzialalnoscNierejestrowanaCollection>(Kogo, Polska);
    }
    // The taxpayer's revenue and costs boxes of the topic in the PIT-36 (none without the return).
    TPrzychKosztyBoxy Boxy(bool Przetworstwo) const {
        // The path runs from the engine to its root holder, the scale return, the topic's section,
        // the person's part and the domestic box. Each step is tested, so a missing one leaves the
        // pair empty and the caller's ASSERT fails instead of the test crashing.
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder()
                         ? root->Holder()->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default)
                         : nullptr;
        auto* s = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
        TPrzychKosztyBoxy r;
        if (!s) return r;
        if (Przetworstwo) {
            auto* o = s->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow
                          ? s->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(kdPod)
                          : nullptr;
            // Revenue and costs are looked up separately, so either can be found while the other
            // stays null.
            if (o && o->PIT36_PrzychSprzPrzetProdRoslZwierz)
                r.Przychod =
                    o->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz;
            if (o && o->PIT36_KosztySprzPrzetProdRoslZwierz)
                r.Koszty = o->PIT36_KosztySprzPrzetProdRoslZwierz->PIT36_ppKrajKosztySprzPrzetProdRoslZwierz;
        } else {
            auto* o = s->DzialNierejestrArt20Ust1baPakietMalzonkow
                          ? s->DzialNierejestrArt20Ust1baPakietMalzonkow->DochodyOsoby(kdPod)
                          : nullptr;
            if (o && o->PIT36_PrzychDzialNierejestrArt20Ust1ba)
                r.Przychod = o->PIT36_PrzychDzialNierejestrArt20Ust1ba->Kraj;
            if (o && o->PIT36_KosztyDzialNierejestrArt20Ust1ba)
                r.Koszty = o->PIT36_KosztyDzialNierejestrArt20Ust1ba->Kraj;
        }
        return r;
    }
    // This overload takes the base node type that the pair holds. The qualified call is needed
    // because the name declared here hides the fixture's, and an unqualified call would look here
    // first.
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
};

TEST_F(PrzychodKosztyTest, EachTopicHasADomesticAndAForeignCollectionPerPerson) {
    // Four of the eight combinations are written out, so that each topic appears once per person
    // and once per side. The other four are the opposite sides, which the loop checks for
    // existence and for being separate collections.
    const struct {
        bool Przetworstwo;
        TKogoDane Kogo;
        bool Polska;
        TMenuID Menu;
        const char* Caption;
        const char* ItemCaption;
        const char* Path;
    } cases[] = {
        {false, kdPod, true, przych_DN, "Działalność nierejestrowana podatnika",
         "Działalność nierejestrowana podatnika", "\"Działalność nierejestrowana\""},
        {false, kdMal, false, przych_zagr_DN, "Działalność nierejestrowana małżonka",
         "Działalność nierejestrowana małżonka", "\"Działalność nierejestrowana\""},
        {true, kdPod, false, przych_zagr_PRiZ, "Sprzedaż przetworzonych produktów skala podat. podatnika",
         "Sprzedaż przetworzonych produktów rolnych podatnika",
         "\"Sprzedaż przetworzonych produktów rolnych\""},
        {true, kdMal, true, przych_PRiZ, "Sprzedaż przetworzonych produktów skala podat. małżonka",
         "Sprzedaż przetworzonych produktów rolnych małżonka",
         "\"Sprzedaż przetworzonych produktów rolnych\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        TAsystentCollection* col = Kolekcja(c.Przetworstwo, c.Kogo, c.Polska);
        ASSERT_TRUE(col);
        // The other side of the same person is its own collection.
        ASSERT_TRUE(Kolekcja(c.Przetworstwo, c.Kogo, !c.Polska));
        EXPECT_NE(Kolekcja(c.Przetworstwo, c.Kogo, !c.Polska), col);
        EXPECT_EQ(col->MenuID(), c.Menu);
        EXPECT_EQ(col->MenuKogo(), c.Kogo);
        // A domestic collection holds one item at most, while a foreign one reports -1 in place of
        // a count.
        EXPECT_EQ(col->MaxCount(), c.Polska ? 1 : -1);
        EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
        EXPECT_TRUE(col->GUID().isEmpty());
        EXPECT_EQ(col->Caption(), Q(c.Caption));
        EXPECT_EQ(col->GetTreeCaption(), Q(c.Caption));
        // For the processed products the item's caption differs from the collection's: the
        // collection names the scale, the item does not. The unregistered activity uses one text
        // for both.
        EXPECT_EQ(col->ItemCaption(), Q(c.ItemCaption));
        EXPECT_EQ(col->MenuPath(), Q(c.Path));
    }
    // A foreign node goes to the foreign collection only, its wrappers in the designed order.
    TAsystentItem* z = Kolekcja(false, kdPod, false)->AddItem();
    ASSERT_TRUE(z);
    // The foreign AddItem must leave the domestic collection of the same person empty, because
    // both belong to one topic and could otherwise show the same node twice.
    EXPECT_EQ(Kolekcja(false, kdPod, true)->Count(), 0);
    auto* item =
        dynamic_cast<uAsystentDzialalnoscNierejestrowanaFrame::TAsystentDzialalnoscNierejestrowanaItem*>(z);
    ASSERT_TRUE(item);
    // The foreign fields come first here and the amounts last. For a domestic item the country and
    // the methods are hidden, but the amounts keep their place relative to each other.
    const std::vector<TAsystentField*> order{item->FKraj,      item->FKodKraju, item->FProporcja,
                                             item->FProgresja, item->FPodatek,  item->FPrzychod,
                                             item->FKoszty};
    EXPECT_EQ(item->AsystentFields(), order);
    // No country has been entered, so the caption is this single word. Once a country is known it
    // becomes a second line, as the proportional test shows.
    EXPECT_EQ(item->TreeItemCaption(), Q("Przychód"));
}

// Both topics go through the same steps by way of their common frame class, so a change to that
// class is tested for each of them.
TEST_F(PrzychodKosztyTest, ADomesticItemAsksRevenueAndCostsOnlyAndReachesThePit36) {
    for (bool przetworstwo : {false, true}) {
        SCOPED_TRACE(przetworstwo ? "processing" : "unregistered");
        TAsystentCollection* col = Kolekcja(przetworstwo, kdPod, true);
        auto* f = OpenFrame<TAsystentPrzychodKosztyFrame>(col);
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        EXPECT_FALSE(f->Control(Q("lZagranica"))->isVisibleTo(f));
        EXPECT_FALSE(f->Control(Q("lPodatek"))->isVisibleTo(f));
        // The processing frame has no second help button at all.
        QWidget* help = f->Control(Q("HelpButton"));
        // The comparison covers both cases at once: the unregistered frame must have the button,
        // the processing frame must not. Where it exists, it is hidden on the domestic side.
        EXPECT_EQ(help == nullptr, przetworstwo);
        if (help) {
            EXPECT_FALSE(help->isVisibleTo(f));
        }
        EXPECT_EQ(ControlTag(f->Edit(Q("Przychod"))), 4);
        EXPECT_EQ(ControlTag(f->Control(Q("SpeedButton1"))), 9);
        EXPECT_EQ(f->Edit(Q("Przychod"))->FormulRequire(), uAsystentControls::afrSkalaPodatnik);
        f->SetFocusFirstControl();
        // With the country block hidden the first focus falls on the revenue, whereas the foreign
        // frame starts at the country.
        ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("Przychod")));
        // Without the foreign blocks the frame is the top bar, the heading and the amounts.
        ASSERT_SOON(f->height() < 330);

        Type(f->Edit(Q("Przychod")), Q("12000"));
        Type(f->Edit(Q("Koszty")), Q("2500"));
        BusinessPicture(f, przetworstwo ? Q("przetworstwo-polska") : Q("nierejestrowana-polska"));
        QPointer<TAsystentPrzychodKosztyFrame> alive = f;
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        ASSERT_SOON(!alive);
        // The boxes are read after the frame is gone, so the amounts must have reached the return
        // and not just the edits.
        const TPrzychKosztyBoxy b = Boxy(przetworstwo);
        ASSERT_TRUE(b.Przychod && b.Koszty);
        EXPECT_EQ(Kw(b.Przychod), 12000.0);
        EXPECT_EQ(Kw(b.Koszty), 2500.0);
    }
}

// The progression method is ticked first to get a baseline without the tax block. Its height and
// minimum width are then compared with those after the switch to the proportional method, where
// the height must stay the same and the width must grow by exactly the block.
TEST_F(PrzychodKosztyTest, TheTaxPaidAbroadStandsBesideTheAmountsOnlyUnderTheProportionalMethod) {
    auto* f = OpenFrame<TAsystentDzialalnoscNierejestrowanaFrame>(Kolekcja(false, kdPod, false));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->Control(Q("lZagranica"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("HelpButton"))->isVisibleTo(f));
    EXPECT_EQ(f->Edit(Q("Kraj"))->ListType(), ltKrajWydaniaISOMfWithoutPolska);
    EXPECT_EQ(f->Edit(Q("KodKraju"))->ListType(), ltKodKrajuWydaniaISOMfWithoutPolska);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("Kraj")));

    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Progresja"))->isChecked());
    EXPECT_FALSE(f->Control(Q("lPodatek"))->isVisibleTo(f));
    // The layout settles after the click has been handled, and a height read too early would spoil
    // the comparison below.
    QTest::qWait(50);
    const int h = f->height();
    const int w = f->MinWidth();
    // The minimum width adds up the blocks shown, plus 10 for the contributions rectangle. With a
    // layout of 600 and a rectangle of 300 it is 910.
    EXPECT_EQ(w, f->Control(Q("Layout1"))->width() + f->Control(Q("RectangleSkladki"))->width() + 10);
    BusinessPicture(f, Q("nierejestrowana-zagranica-progresja"));

    // The engine clears the other method; the block comes in beside the amounts, not under them.
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(f->Control(Q("lPodatek"))->isVisibleTo(f));
    EXPECT_FALSE(f->CheckBox(Q("Progresja"))->isChecked());
    QTest::qWait(50);
    EXPECT_EQ(f->height(), h);
    // Continuing the example, a tax block of 200 raises the minimum from 910 to 1110. Were the
    // block placed under the amounts, the height would change instead.
    EXPECT_EQ(f->MinWidth(), w + f->Control(Q("lPodatek"))->width());

    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    Type(f->Edit(Q("Przychod")), Q("9000"));
    Type(f->Edit(Q("Podatek")), Q("700"));
    auto* item =
        dynamic_cast<uAsystentDzialalnoscNierejestrowanaFrame::TAsystentDzialalnoscNierejestrowanaItem*>(
            f->AsystentItem());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->FPodatek->AsFormatText(), Q("700,00 zł"));
    // The caption is compared in upper case, so the test does not depend on how the country's name
    // is capitalised. The country stands on a second line after a CR LF.
    EXPECT_EQ(item->TreeItemCaption().toUpper(), Q("PRZYCHÓD\r\nNIEMCY"));
    BusinessPicture(f, Q("nierejestrowana-zagranica-proporcja"));

    // Without the contributions rectangle the width has no margin for it.
    f->Control(Q("RectangleSkladki"))->hide();
    // The rectangle was hidden directly, behind the frame's back, so the width has to be
    // recomputed by an explicit call. It loses both the rectangle and its 10: in the example 600 +
    // 200 = 800.
    f->UpdateMinWidth();
    EXPECT_EQ(f->MinWidth(), f->Control(Q("Layout1"))->width() + f->Control(Q("lPodatek"))->width());
    f->Control(Q("RectangleSkladki"))->show();

    QPointer<TAsystentDzialalnoscNierejestrowanaFrame> alive = f;
    f->Accept();
    ASSERT_SOON(!alive);
}

TEST_F(PrzychodKosztyTest, AForeignItemWithoutACountryIsNotAccepted) {
    auto* f = OpenFrame<TAsystentPrzetworstwoRoslinIZwierzatFrame>(Kolekcja(true, kdPod, false));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(f->Control(Q("lPodatek"))->isVisibleTo(f));
    boxTexts.clear();
    // The answer is arranged before Accept, because the message box is modal and the call does not
    // return until someone closes it.
    AnswerNextBox(Q("OK"));
    f->Accept();
    ASSERT_SOON(boxTexts.size() == 1);
    EXPECT_EQ(boxTexts[0], Q("Pole \"Kraj\" nie może być puste."));
    // A refused frame stays open and usable, and the same frame is accepted below once the country
    // is typed. No amounts or tax are entered in between, so the country alone was holding it
    // back.
    EXPECT_FALSE(f->Accepted());
    Type(f->Edit(Q("Kraj")), Q("Czechy"));
    QPointer<TAsystentPrzetworstwoRoslinIZwierzatFrame> alive = f;
    f->Accept();
    ASSERT_SOON(!alive);
}

TEST_F(PrzychodKosztyTest, TheProcessingFrameNamesItsPersonOnceAndTheYearsLimit) {
    // The joint settlement is set up before any collection is fetched, and the assistant is
    // checked again afterwards because the collections are read from it.
    MakeJoint();
    ASSERT_TRUE(A);
    auto* f = OpenFrame<TAsystentPrzetworstwoRoslinIZwierzatFrame>(Kolekcja(true, kdMal, true));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    const QString note = f->Label3()->text();
    EXPECT_EQ(note, Q("Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych małżonka "
                      "opodatkowane wg RYCZAŁTU wykaż na formatce \"Sprzedaż przetworzonych produktów "
                      "roślinnych i zwierzęcych małżonka\" (w \"RYCZAŁT\")."));
    EXPECT_EQ(f->Label3()->textFormat(), Qt::RichText);
    // The added space is a marker. If UpdateFrame wrote the note again, the space would vanish,
    // and if it filled in the person again, the text would change. An unchanged text shows that
    // the note is filled in once.
    f->Label3()->setText(f->Label3()->text() + Q(" "));
    f->UpdateFrame();
    EXPECT_EQ(f->Label3()->text(), note + Q(" "));

    // The limit of the open settlement's year stands in place of its tag, with one "zł".
    const QString limit = f->Label5()->text();
    EXPECT_FALSE(limit.contains(Q("<limit>"))) << limit.toStdString();
    EXPECT_FALSE(limit.contains(Q("LimitPrzychSprzedProdRosliZwierz"))) << limit.toStdString();
    // The sentence has its own currency after the amount, so an amount that brought another one
    // would read "zł zł".
    EXPECT_FALSE(limit.contains(Q("zł zł"))) << limit.toStdString();
    EXPECT_TRUE(limit.startsWith(Q("Uwaga: wolne od podatku dochodowego są ww. przychody do kwoty ")));
    EXPECT_TRUE(limit.endsWith(Q(" zł rocznie."))) << limit.toStdString();
    // The expected text goes through the settlement's own substitution, so the test follows the
    // year that is open instead of fixing an amount. The checks above are still needed, since this
    // one alone would also pass if neither side replaced the tag.
    EXPECT_EQ(limit, W->RozliczenieCore()->ReplaceAnalitycSymbols(
                         Q("Uwaga: wolne od podatku dochodowego są ww. przychody do kwoty "
                           "<limit>LimitPrzychSprzedProdRosliZwierz</limit> zł rocznie.")));
    EXPECT_FALSE(f->Control(Q("lZagranica"))->isVisibleTo(f));
    BusinessPicture(f, Q("przetworstwo-polska-malzonek"));
}

} // namespace test_asystent_przychod_koszty_frames
