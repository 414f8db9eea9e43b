// The personally performed activity in a real window: four collections with their texts and menu rows; the
// domestic frame's blocks, its info texts ending once with the line on Poland and abroad, its empty accept,
// its advances button and its answers; the foreign frame's method, whose proportional
// deduction alone brings the tax paid abroad and the exempt revenue; one domestic item, any foreign ones.
#include "asystent_topic_fixture.h"

#include "assistant/income/income_common.h"
#include "assistant/ui/asystent_dzialalnosc_osobista_frame.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/window_kit.h"

#include <QApplication>

namespace test_asystent_dzialalnosc_osobista_frame {

using namespace assistant_fixture;
using namespace uAsystentDzialalnoscOsobistaFrame;
using uAsystentControls::TLabel;

// The helpers pair a person with a side, domestic or foreign, because this topic has a separate
// collection for each combination.
struct DzialalnoscOsobistaTest : TopicFixture {
    // Frames that a test left open are destroyed through their items before the base fixture takes
    // the rest down.
    void TearDown() override {
        // The loop runs over a copy of the list, because destroying a frame may take it out of the
        // original and would then break the iteration.
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
    }
    // The side picks the list to search and is then checked on the collection itself, so a
    // collection filed in the wrong group is not found.
    TAsystentDzialalnoscOsobistaCollection* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TAsystentDzialalnoscOsobistaCollection*>(c);
                t && t->Kogo() == Kogo && t->Polska() == Polska)
                return t;
        return nullptr;
    }
    // An ASSERT cannot be used in a function that returns a value, so the wait of up to five
    // seconds only records a failure. A null frame is passed on, and each caller asserts it.
    TAsystentDzialalnoscOsobistaFrame* Otworz(bool Polska) {
        auto* f = OpenFrame<TAsystentDzialalnoscOsobistaFrame>(Kolekcja(kdPod, Polska));
        if (f) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return f->isVisible(); }, 5000));
        }
        return f;
    }
    // A control that does not exist counts as not shown, so a true answer proves both that it is
    // there and that it is visible.
    static bool Shown(QWidget* Frame, QWidget* W) { return W && W->isVisibleTo(Frame); }
    // An absent label gives an empty text, which then fails the checks on its ending.
    static QString Info(TAsystentDzialalnoscOsobistaFrame* F, const char* Name) {
        auto* l = F->Control<TLabel>(Q(Name));
        return l ? l->AdditionalInfoLink() : QString();
    }
};

TEST_F(DzialalnoscOsobistaTest, EachPersonHasADomesticAndAForeignCollection) {
    MakeJoint();
    struct TCase {
        TKogoDane Kogo;
        bool Polska;
        const char* Guid;
        TMenuID Menu;
    };
    // Each entry names its type because the element type of a braced list in a range loop is
    // deduced from the entries themselves.
    for (const TCase& c : {TCase{kdPod, true, "8D3A9B2143E04A0A98D09EF91C5F8F9C", przych_DzialOsob},
                           TCase{kdMal, true, "483BA51E5EA3470486703C2240406068", przych_DzialOsob},
                           TCase{kdPod, false, "8D38873761AE46AB9E89BD9CEF080DCB", przych_zagr_DzialOsob},
                           TCase{kdMal, false, "AB5A0C620B0D451E80F93927128DC058", przych_zagr_DzialOsob}}) {
        SCOPED_TRACE(c.Guid);
        TAsystentDzialalnoscOsobistaCollection* col = Kolekcja(c.Kogo, c.Polska);
        ASSERT_TRUE(col);
        // The caption follows the person alone, so the domestic and foreign collections of one
        // person read the same. Only the GUID, the menu row, the group and the limit tell them
        // apart.
        const QString caption =
            c.Kogo == kdMal ? Q("Działalność osobista małżonka") : Q("Działalność osobista podatnika");
        EXPECT_EQ(col->Caption(), caption);
        EXPECT_EQ(col->GetTreeCaption(), caption);
        // Only the beginning is compared, which leaves room for anything the item caption adds
        // after the collection's caption.
        EXPECT_TRUE(col->ItemCaption().startsWith(caption));
        EXPECT_EQ(col->GUID(), QLatin1String(c.Guid));
        EXPECT_EQ(col->MenuID(), c.Menu);
        EXPECT_EQ(col->MenuPath(), Q("\"Działalność osobista\""));
        EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
        EXPECT_EQ(col->MaxCount(), c.Polska ? 1 : -1);
    }
    // One domestic item; foreign ones as many as the person has.
    TAsystentDzialalnoscOsobistaCollection* pod = Kolekcja(kdPod, true);
    ASSERT_TRUE(pod->AddItem());
    EXPECT_EQ(pod->Count(), 1);
    TAsystentDzialalnoscOsobistaCollection* zagr = Kolekcja(kdPod, false);
    ASSERT_TRUE(zagr->AddItem());
    ASSERT_TRUE(zagr->AddItem());
    // The domestic limit of 1 and the foreign -1 are tried out here: two foreign items stand next
    // to the single domestic one.
    EXPECT_EQ(zagr->Count(), 2);
}

// The domestic frame: its blocks, the info texts ending with the line on Poland and abroad once, an empty
// item accepted, the advances with the topic's rows, and the amounts and counts of relations accepted.
TEST_F(DzialalnoscOsobistaTest, TheDomesticFrameShowsItsBlocksAndFillsTheScaleReturn) {
    TAsystentDzialalnoscOsobistaFrame* f = Otworz(true);
    ASSERT_TRUE(f);
    for (const char* name : {"LayoutTopText", "Layout22121", "lPolska", "LPolska2", "lPolska3", "Dochod",
                             "Strata", "SpeedButton1", "SpeedButton3", "SpeedButton7"})
        EXPECT_TRUE(Shown(f, f->Control(Q(name)))) << name;
    for (const char* name : {"lZagranica", "lZagranica2", "lZagranica3", "lZagranica4", "HelpButton",
                             "RectangleZaliczki", "RectangleSkladki"})
        EXPECT_FALSE(Shown(f, f->Control(Q(name)))) << name;
    // The ending alone would also be right if the line stood there twice, so the occurrences are
    // counted too.
    for (const char* name : {"LInfo5", "LInfo6", "LInfo7"}) {
        EXPECT_TRUE(Info(f, name).endsWith(f->TextCz2())) << name;
        EXPECT_EQ(Info(f, name).count(f->TextCz2()), 1) << name;
    }
    // A second update must not append the line again; if it did, the count would go from 1 to 2.
    f->UpdateFrame();
    EXPECT_EQ(Info(f, "LInfo5").count(f->TextCz2()), 1);
    EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("Przychod")));

    // The click returns what the advances window was asked for: whether it showed, for which
    // person and with which rows.
    const TZaliczkiModal zaliczki = ClickZaliczki(f->Control(Q("SpeedButton1")));
    EXPECT_TRUE(zaliczki.Shown);
    EXPECT_EQ(zaliczki.Kogo, kdPod);
    using uAsystentPrzychodyTopic::TZaliczkiSkalaShowModalType;
    // The whole set is compared, so an extra row fails the test just as a lacking one does.
    EXPECT_EQ(zaliczki.Types,
              (uAsystentPrzychodyTopic::TZaliczkiSkalaShowModalTypes{
                  TZaliczkiSkalaShowModalType::DzialOsob, TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a}));

    Type(f->Edit(Q("Przychod")), Q("12000"));
    Type(f->Edit(Q("KosztyArt2")), Q("1000"));
    Type(f->Edit(Q("KosztyArt7")), Q("500"));
    // One relation is the engine's first answer; "kilka" takes its place.
    for (const char* name :
         {"KosztyArt5IloscStosunkowJeden", "KosztyArt7IloscStosunkowJeden", "KosztyArt9IloscStosunkowJeden"})
        EXPECT_TRUE(f->CheckBox(Q(name))->isChecked()) << name;
    uAsystentControls::TCheckBox* kilka = f->CheckBox(Q("KosztyArt7IloscStosunkowWiele"));
    // The click lands 6 pixels from the left edge at half the height, not in the middle of the
    // widget, where a test click goes by default.
    QTest::mouseClick(kilka, Qt::LeftButton, {}, QPoint(6, kilka->height() / 2));
    ASSERT_SOON(kilka->isChecked());
    // One relation and several exclude each other, so the answer that was ticked from the start
    // has to clear itself; both states are polled.
    ASSERT_SOON(!f->CheckBox(Q("KosztyArt7IloscStosunkowJeden"))->isChecked());
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    QApplication::processEvents();
    BusinessPicture(f, Q("dzialalnosc-osobista-polska"));
    // The item is fetched before the accept and read after it: the frame goes away, while the item
    // keeps the answers.
    auto* item = dynamic_cast<TAsystentDzialalnoscOsobistaItem*>(Kolekcja(kdPod, true)->Item(0));
    ASSERT_TRUE(item);
    QPointer<TAsystentDzialalnoscOsobistaFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    // The null test comes first, so a frame already deleted is never asked for its visibility. A
    // frame merely hidden counts as closed too.
    ASSERT_SOON(!alive || !alive->isVisible());
    EXPECT_EQ(item->Przychod->AsText(), Q("12000"));
    EXPECT_EQ(item->KosztyArt7->AsText(), Q("500"));
    // A ticked answer reads as "-1" and an unticked one as an empty text. The Art5 answer was
    // never touched and keeps its initial tick.
    EXPECT_EQ(item->KosztyArt7IloscStosunkowWiele->AsText(), Q("-1"));
    EXPECT_EQ(item->KosztyArt7IloscStosunkowJeden->AsText(), QString());
    EXPECT_EQ(item->KosztyArt5IloscStosunkowJeden->AsText(), Q("-1"));
}

// An empty domestic item is accepted; a foreign one with a country and the progression method too, its tax
// paid abroad and exempt revenue hidden until the proportional deduction is ticked.
TEST_F(DzialalnoscOsobistaTest, TheForeignFramesMethodDecidesTheTaxPaidAbroad) {
    {
        TAsystentDzialalnoscOsobistaFrame* f = Otworz(true);
        ASSERT_TRUE(f);
        QPointer<TAsystentDzialalnoscOsobistaFrame> alive = f;
        // Nothing was typed, so the accept is called directly and does not depend on a visible
        // button.
        f->Accept();
        ASSERT_SOON(!alive || !alive->isVisible());
    }
    TAsystentDzialalnoscOsobistaFrame* f = Otworz(false);
    ASSERT_TRUE(f);
    for (const char* name :
         {"lZagranica", "lZagranica3", "lZagranica4", "HelpButton", "RectangleZaliczki", "RectangleSkladki"})
        EXPECT_TRUE(Shown(f, f->Control(Q(name)))) << name;
    // With no method chosen yet, the tax paid abroad and the exempt revenue are hidden, and so are
    // the blocks of the domestic side.
    for (const char* name : {"Layout22121", "LPolska2", "lPolska3", "lZagranica2", "Podatek", "LInfo8"})
        EXPECT_FALSE(Shown(f, f->Control(Q(name)))) << name;
    // The line on Poland and abroad belongs to the domestic texts; on the foreign frame the same
    // label must end without it.
    EXPECT_FALSE(Info(f, "LInfo5").endsWith(f->TextCz2()));
    EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("Kraj")));
    Type(f->Edit(Q("Kraj")), Q("Austria"));
    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Progresja"))->isChecked());
    // The controls are hidden already, so there is no change to poll for. The short pause gives a
    // wrong appearance time to happen before the two checks.
    QTest::qWait(50);
    EXPECT_FALSE(Shown(f, f->Control(Q("lZagranica2"))));
    EXPECT_FALSE(Shown(f, f->Control(Q("Podatek"))));
    // Measured with the progression method ticked, so the growth checked below comes from the
    // proportional deduction alone.
    const int h = f->height();
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(Shown(f, f->Control(Q("Podatek"))));
    EXPECT_TRUE(Shown(f, f->Control(Q("lZagranica2"))));
    ASSERT_SOON(f->height() > h);
    // The exempt revenue stands right under the method.
    EXPECT_EQ(f->Control(Q("lZagranica2"))->y(),
              f->Control(Q("lZagranica"))->y() + f->Control(Q("lZagranica"))->height());
    // The tax can be typed only now, because its edit was hidden until the proportional deduction
    // was ticked.
    Type(f->Edit(Q("Podatek")), Q("150"));
    QApplication::processEvents();
    BusinessPicture(f, Q("dzialalnosc-osobista-zagranica"));
    QPointer<TAsystentDzialalnoscOsobistaFrame> alive = f;
    f->Accept();
    ASSERT_SOON(!alive || !alive->isVisible());
    TAsystentDzialalnoscOsobistaCollection* zagr = Kolekcja(kdPod, false);
    ASSERT_EQ(zagr->Count(), 1);
    // The tree caption puts the country on a second line, after a carriage return and a line feed.
    // Letter case is ignored, so "Austria" and "AUSTRIA" both pass.
    EXPECT_EQ(zagr->Item(0)->TreeItemCaption().compare(Q("Przychód\r\nAustria"), Qt::CaseInsensitive), 0);
}

// Typed at home and accepted with the mouse, revenue and costs reach the person's row of the scale return,
// whose income the frame then shows.
TEST_F(DzialalnoscOsobistaTest, TheDomesticAmountsReachTheScaleReturn) {
    TAsystentDzialalnoscOsobistaFrame* f = Otworz(true);
    ASSERT_TRUE(f);
    Type(f->Edit(Q("Przychod")), Q("9000"));
    Type(f->Edit(Q("KosztyArt2")), Q("1800"));
    // This revenue has a row of its own in the return and is not added to the 9000, but it does
    // count towards the income.
    Type(f->Edit(Q("PrzychDzialOsobUmZlecArt13Pkt8")), Q("500"));
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
    THolder* h = root && root->Holder()
                     ? root->Holder()->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default)
                     : nullptr;
    auto* s = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
    // A missing return or section stops the test here; the person's row gets its own assertion, as
    // every box below is reached through it.
    ASSERT_TRUE(s && s->DochodyDzialOsob);
    TPIT36PIT37_DzialOsob* o = s->DochodyDzialOsob->DochodyOsoby(kdPod);
    ASSERT_TRUE(o);
    // The boxes are declared as general form nodes here, so each is cast to a form field before
    // its value is read.
    const auto kw = [](TFormNode* Box) { return Kw(dynamic_cast<TPoleFormularza*>(Box)); };
    EXPECT_EQ(kw(o->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob), 9000.0);
    EXPECT_EQ(kw(o->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
                     ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj),
              1800.0);
    EXPECT_EQ(
        kw(o->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->PIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8),
        500.0);
    // The income joins both revenues and takes off the costs: 9000 + 500 - 1800 = 7700.
    EXPECT_EQ(kw(o->PIT36PIT37_DochodDzialOsob), 7700.0);
}

} // namespace test_asystent_dzialalnosc_osobista_frame
