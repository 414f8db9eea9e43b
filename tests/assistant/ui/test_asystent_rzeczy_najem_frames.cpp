// The sale of things, rental on the scale and rental at the flat rate in the harness: four collections per
// topic, opened from the person menus; revenue and costs to the PIT-36 or the PIT/ZG with the tax paid abroad
// only under the proportional method; the flat-rate amounts to the PIT-28, refused while both are empty, with
// the flat-rate advances and contributions; a deceased spouse's sale or flat-rate rental refused first.
#include "asystent_topic_fixture.h"

#include "assistant/income/income_common.h"
#include "assistant/ui/asystent_inne_zrodla_frame.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_najem_ryczalt_frame.h"
#include "assistant/ui/asystent_najem_skala_frame.h"
#include "assistant/ui/asystent_odplatne_zbycie_rzeczy_frame.h"
#include "assistant/ui/asystent_skladki_zus_frame.h"
#include "assistant/ui/asystent_zaliczki_pit28_frame.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

namespace test_asystent_rzeczy_najem_frames {

using namespace assistant_fixture;
using uAsystentNajemRyczaltFrame::TAsystentNajemRyczaltCollection;
using uAsystentNajemRyczaltFrame::TAsystentNajemRyczaltFrame;
using uAsystentNajemRyczaltFrame::TAsystentNajemRyczaltItem;
using uAsystentNajemSkalaFrame::TAsystentNajemItem;
using uAsystentNajemSkalaFrame::TAsystentNajemSkalaCollection;
using uAsystentNajemSkalaFrame::TAsystentNajemSkalaFrame;
using uAsystentOdplatneZbycieRzeczyFrame::TAsystentOdplatneZbycieRzeczyCollection;
using uAsystentOdplatneZbycieRzeczyFrame::TAsystentOdplatneZbycieRzeczyFrame;
using uAsystentOdplatneZbycieRzeczyFrame::TAsystentOdplatneZbycieRzeczyItem;
using uAsystentPrzychodyTopic::TZaliczkiSkalaShowModalType;
using uAsystentPrzychodyTopic::TZaliczkiSkalaShowModalTypes;

// Names a topic at run time, so the case tables can pair it with a person and a side; Kolekcja
// turns the value into the collection class it stands for.
enum class TTemat { Rzeczy, NajemSkala, NajemRyczalt };

// None of the helpers keeps a pointer between calls: each looks its object up again through A or
// the engine. A result read after a frame was accepted, or after MakeJoint, therefore shows the
// state at that moment. Null results are passed on, so callers check them before going deeper.
struct RzeczyNajemTest : TopicFixture {
    // The class alone doesn't identify a collection, because a topic uses the same class at home
    // and abroad. The flag picks the list to search, then the dynamic type and the person pick the
    // entry. The first match is returned, and nullptr when the list holds none.
    template <class T> T* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo) return t;
        return nullptr;
    }
    // Maps the run-time topic to the template above. The explicit template argument in each case
    // selects that overload, so the call doesn't come back here.
    TAsystentCollection* Kolekcja(TTemat Temat, TKogoDane Kogo, bool Polska) const {
        switch (Temat) {
        case TTemat::Rzeczy:
            return Kolekcja<TAsystentOdplatneZbycieRzeczyCollection>(Kogo, Polska);
        case TTemat::NajemSkala:
            return Kolekcja<TAsystentNajemSkalaCollection>(Kogo, Polska);
        case TTemat::NajemRyczalt:
            return Kolekcja<TAsystentNajemRyczaltCollection>(Kogo, Polska);
        }
        return nullptr;
    }
    // Goes past the engine's interface to the concrete TAsystent, which owns the holders. The
    // result is nullptr when the engine is of another class or has no holder, so callers test it
    // before asking for Form().
    THolder* Holder(THolderClass Class, TKogoDane Kogo = kdPod) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        return root && root->Holder() ? root->Holder()->FHolder(Class, Kogo, false, 0, rp_Default) : nullptr;
    }
    TPITSkala* Skala() const {
        THolder* h = Holder(THolderClass::THPITSkala);
        return h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
    }
    // The taxpayer's return only, by the default person of Holder. The spouse's test asks Holder
    // for kdMal itself and uses this one to show that the taxpayer's side stayed empty.
    Ex2022::uPIT28::TPIT28* PIT28() const {
        THolder* h = Holder(THolderClass::THPIT28);
        return h ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(h->Form()) : nullptr;
    }
    // The form sections hand out their boxes as TFormNode, so the box is cast before the fixture
    // reads it. The qualified call matters: this function hides the base one of the same name, and
    // a plain Kw would find itself again. The optional keeps an empty box apart from one holding
    // 0.
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    // isVisibleTo asks whether the control would show once Frame is shown, so the answer doesn't
    // depend on the window's own state. A null control counts as not shown, which means a false
    // result covers both a hidden control and one the frame doesn't have.
    static bool Shown(QWidget* Frame, QWidget* W) { return W && W->isVisibleTo(Frame); }
    // The rows the scale advances are opened with by a click on the button (none when nothing opens).
    static std::optional<TZaliczkiSkalaShowModalTypes> ZaliczkiRows(QWidget* Button,
                                                                    TKogoDane* Kogo = nullptr) {
        // When nothing opens, Kogo is left as the caller set it and the result is empty. An empty
        // optional equals no set of rows, so a single comparison in a test checks both that the
        // advances opened and which rows they got.
        const TZaliczkiModal m = ClickZaliczki(Button);
        if (!m.Shown) return std::nullopt;
        if (Kogo) *Kogo = m.Kogo;
        return m.Types;
    }
    // The QPointer turns null when the frame is destroyed, and that is the sign that the accept
    // went through; a refused accept leaves the frame alive and the wait fails. After this call
    // the caller's own frame pointer dangles, so a test that goes on must open a new frame first.
    template <class TFrame> void AcceptAndWait(TFrame* F) {
        QPointer<TFrame> alive = F;
        QTest::mouseClick(F->AcceptButton(), Qt::LeftButton);
        ASSERT_SOON(!alive);
    }
};

// Twelve rows: three topics, two persons, two sides. The second half adds items and compares their
// field lists as ordered vectors, so moving a field is noticed as well as losing one.
TEST_F(RzeczyNajemTest, EachTopicHasADomesticAndAForeignCollectionPerPerson) {
    const struct {
        TTemat Temat;
        TKogoDane Kogo;
        bool Polska;
        const char* Guid;
        TMenuID Menu;
        const char* Caption;
        const char* Path;
    } cases[] = {
        {TTemat::Rzeczy, kdPod, true, "4DFB5DF658774C36AD751D1902F13E30", przych_rzeczy,
         "Odpłatne zbycie rzeczy podatnika", "\"Odpłatne zbycie rzeczy\""},
        {TTemat::Rzeczy, kdMal, true, "D3CE7FEC246F4528B1B99FE99279BD42", przych_rzeczy,
         "Odpłatne zbycie rzeczy małżonka", "\"Odpłatne zbycie rzeczy\""},
        {TTemat::Rzeczy, kdPod, false, "A33D5B1F05B94737A6219DA1966F6B48", przych_zagr_rzeczy,
         "Odpłatne zbycie rzeczy podatnika", "\"Odpłatne zbycie rzeczy\""},
        {TTemat::Rzeczy, kdMal, false, "F6B9C7B8E40A472CB2494847BD05FE45", przych_zagr_rzeczy,
         "Odpłatne zbycie rzeczy małżonka", "\"Odpłatne zbycie rzeczy\""},
        {TTemat::NajemSkala, kdPod, true, "04CC2DF825A54F0BA31F6547F6AFB783", przych_Najem,
         "Najem skala podatkowa podatnika", "\"Najem skala podatkowa\""},
        {TTemat::NajemSkala, kdMal, true, "F396D1DD4A35484C80F43EDF13347AA7", przych_Najem,
         "Najem skala podatkowa małżonka", "\"Najem skala podatkowa\""},
        {TTemat::NajemSkala, kdPod, false, "7D5A87B7DEAC4DC39D9EBB614B711712", przych_zagr_Najem,
         "Najem skala podatkowa podatnika", "\"Najem skala podatkowa\""},
        {TTemat::NajemSkala, kdMal, false, "6028E568BA7F4DE6BA00F3AA17843E4E", przych_zagr_Najem,
         "Najem skala podatkowa małżonka", "\"Najem skala podatkowa\""},
        {TTemat::NajemRyczalt, kdPod, true, "42396C2D80674DE6803EA3F797D3E62E", ryczalt_Najem,
         "Najem ryczałt podatnika", "\"Najem ryczałt\""},
        {TTemat::NajemRyczalt, kdMal, true, "9E57D6F552BA4669AF01EC23205C97B0", ryczalt_Najem,
         "Najem ryczałt małżonka", "\"Najem ryczałt\""},
        {TTemat::NajemRyczalt, kdPod, false, "A1ABEFB7BF5E4A1EA6686E056B2BEF0C", ryczalt_zagr_Najem,
         "Najem ryczałt podatnika", "\"Najem ryczałt\""},
        {TTemat::NajemRyczalt, kdMal, false, "BC2226AC8D0D4609842ED0172DBB5884", ryczalt_zagr_Najem,
         "Najem ryczałt małżonka", "\"Najem ryczałt\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guid);
        TAsystentCollection* col = Kolekcja(c.Temat, c.Kogo, c.Polska);
        ASSERT_TRUE(col);
        // Looks the same topic and person up on the other side. A collection registered in both
        // lists would satisfy the remaining checks of one row, but not this one.
        EXPECT_NE(Kolekcja(c.Temat, c.Kogo, !c.Polska), col);
        EXPECT_EQ(col->GUID(), Q(c.Guid));
        // The menu identifier differs between the sides but is shared by the two persons:
        // przych_rzeczy stands in both the kdPod and the kdMal row. Only together with MenuKogo
        // does it point to one collection of the topic.
        EXPECT_EQ(col->MenuID(), c.Menu);
        EXPECT_EQ(col->MenuKogo(), c.Kogo);
        // The flat-rate rental has one item per variant and person.
        EXPECT_EQ(col->MaxCount(), c.Polska || c.Temat == TTemat::NajemRyczalt ? 1 : -1);
        EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
        // The captions name the person but not the side, so the domestic and the foreign row of
        // one person expect the same text. The menu path names neither, and its quotation marks
        // are part of the expected string.
        EXPECT_EQ(col->Caption(), Q(c.Caption));
        EXPECT_EQ(col->GetTreeCaption(), Q(c.Caption));
        EXPECT_EQ(col->ItemCaption(), Q(c.Caption));
        EXPECT_EQ(col->MenuPath(), Q(c.Path));
    }
    // Each node to its side's collection only, the foreign block first; the foreign flat-rate rental is named
    // as the domestic one in the tree.
    auto* rzeczy =
        dynamic_cast<TAsystentOdplatneZbycieRzeczyItem*>(Kolekcja(TTemat::Rzeczy, kdPod, false)->AddItem());
    ASSERT_TRUE(rzeczy);
    // The foreign item was added just above; the domestic collection of the same class and person
    // has to stay empty.
    EXPECT_EQ(Kolekcja(TTemat::Rzeczy, kdPod, true)->Count(), 0);
    EXPECT_EQ(rzeczy->AsystentFields(),
              (std::vector<TAsystentField*>{rzeczy->FKraj, rzeczy->FKodKraju, rzeczy->FProporcja,
                                            rzeczy->FProgresja, rzeczy->FPodatek, rzeczy->FPrzychod,
                                            rzeczy->FKoszty}));
    EXPECT_EQ(rzeczy->TreeItemCaption(), Q("Przychód"));
    auto* najem = dynamic_cast<TAsystentNajemItem*>(Kolekcja(TTemat::NajemSkala, kdPod, false)->AddItem());
    ASSERT_TRUE(najem);
    EXPECT_EQ(
        najem->AsystentFields(),
        (std::vector<TAsystentField*>{najem->FKraj, najem->FKodKraju, najem->FProporcja, najem->FProgresja,
                                      najem->FPodatek, najem->FPrzychodZagranica, najem->FKosztyZagranica}));
    // A scale rental item has separate fields for the two sides and creates only those of its own.
    // Code that handles both variants must expect null pointers here.
    EXPECT_FALSE(najem->FPrzychodPolska || najem->FKosztyPolska);
    auto* krajowy = dynamic_cast<TAsystentNajemItem*>(Kolekcja(TTemat::NajemSkala, kdPod, true)->AddItem());
    ASSERT_TRUE(krajowy);
    EXPECT_EQ(krajowy->AsystentFields(),
              (std::vector<TAsystentField*>{krajowy->FPrzychodPolska, krajowy->FKosztyPolska}));
    // Abroad this item has just the two revenue fields, with no country, method, tax or costs,
    // unlike the foreign items of the other two topics.
    auto* ryczalt =
        dynamic_cast<TAsystentNajemRyczaltItem*>(Kolekcja(TTemat::NajemRyczalt, kdPod, false)->AddItem());
    ASSERT_TRUE(ryczalt);
    EXPECT_EQ(Kolekcja(TTemat::NajemRyczalt, kdPod, true)->Count(), 0);
    EXPECT_EQ(ryczalt->AsystentFields(),
              (std::vector<TAsystentField*>{ryczalt->FPrzychod, ryczalt->FPrzychod_125}));
    EXPECT_EQ(ryczalt->TreeItemCaption(), Q("Najem ryczałt podatnika"));
}

TEST_F(RzeczyNajemTest, ThePersonMenusRowsOpenTheTopicsFrames) {
    const struct {
        TMenuID Menu;
        TTemat Temat;
        bool Polska;
    } cases[] = {
        {przych_rzeczy, TTemat::Rzeczy, true},       {przych_zagr_rzeczy, TTemat::Rzeczy, false},
        {przych_Najem, TTemat::NajemSkala, true},    {przych_zagr_Najem, TTemat::NajemSkala, false},
        {ryczalt_Najem, TTemat::NajemRyczalt, true}, {ryczalt_zagr_Najem, TTemat::NajemRyczalt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Menu));
        IAsystentFrame* f = OpenFromMenu(c.Polska, c.Menu);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->AsystentItem());
        // Comparing the owner proves that the menu row reached the right side, which the frame's
        // class can't show, as both sides share it.
        EXPECT_EQ(f->AsystentItem()->Owner(), Kolekcja(c.Temat, kdPod, c.Polska));
        f->Cancel();
        // Runs the deletions queued with deleteLater now instead of in some later event loop, so a
        // cancelled frame isn't still around when the next row opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RzeczyNajemTest, TheSaleOfThingsHasNoAdvancesAndTakesTheTaxAbroadOnlyUnderTheProportionalMethod) {
    auto* f = OpenFrame<TAsystentOdplatneZbycieRzeczyFrame>(Kolekcja(TTemat::Rzeczy, kdPod, true));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    for (const char* name : {"lZagranica", "HelpButton", "LZaliczki", "SpeedButton4", "lPodatek"})
        EXPECT_FALSE(Shown(f, f->Control(Q(name)))) << name;
    EXPECT_GE(f->MinWidth(), 680);
    // An amount typed here needs the taxpayer's scale return. The flat-rate rental's edit, by
    // contrast, is expected to ask for afrNone.
    EXPECT_EQ(f->Edit(Q("Przychod"))->FormulRequire(), uAsystentControls::afrSkalaPodatnik);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("Przychod")));
    Type(f->Edit(Q("Przychod")), Q("4000"));
    Type(f->Edit(Q("Koszty")), Q("3500"));
    IncomePicture(f, Q("odplatne-zbycie-rzeczy-polska"));
    AcceptAndWait(f);
    TPITSkala* s = Skala();
    TPIT36_OdplatZbycInnychRzeczy* w = s && s->DochodyOdplatZbycInnychRzeczy
                                           ? s->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(kdPod)
                                           : nullptr;
    // Each link of the chain from the return to the boxes may be null, so all are checked before
    // the amounts are read. Revenue and costs must arrive separately, as 4000 and 3500, and not as
    // their difference of 500.
    ASSERT_TRUE(w && w->PIT36_PrzychOdplatZbycInnychRzeczy && w->PIT36_KosztyOdplatZbycInnychRzeczy);
    EXPECT_EQ(Kw(w->PIT36_PrzychOdplatZbycInnychRzeczy->Kraj), 4000.0);
    EXPECT_EQ(Kw(w->PIT36_KosztyOdplatZbycInnychRzeczy->Kraj), 3500.0);

    // The first frame was destroyed by the accept, so the variable is given a new one. The return
    // still holds the domestic sale, and the foreign amounts are added beside it.
    f = OpenFrame<TAsystentOdplatneZbycieRzeczyFrame>(Kolekcja(TTemat::Rzeczy, kdPod, false));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    for (const char* name : {"lZagranica", "HelpButton", "SpeedButton1"})
        EXPECT_TRUE(Shown(f, f->Control(Q(name)))) << name;
    EXPECT_FALSE(Shown(f, f->Control(Q("LZaliczki"))));
    EXPECT_EQ(f->Edit(Q("Kraj"))->ListType(), ltKrajWydaniaISOMfWithoutPolska);
    // The progressive method goes first to show that choosing a method isn't enough to bring up
    // the tax: the label stays hidden here and appears only after the click on "Proporcja".
    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Progresja"))->isChecked());
    EXPECT_FALSE(Shown(f, f->Control(Q("lPodatek"))));
    // The width measured under the progressive method, which may be more than the 680 in its name.
    // The proportional method adds the tax, and the frame must not demand less room than before.
    const int w680 = f->MinWidth();
    EXPECT_GE(w680, 680);
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(Shown(f, f->Control(Q("lPodatek"))));
    EXPECT_GE(f->MinWidth(), w680);
    Type(f->Edit(Q("Kraj")), Q("Czechy"));
    Type(f->Edit(Q("Przychod")), Q("2500"));
    Type(f->Edit(Q("Koszty")), Q("1000"));
    Type(f->Edit(Q("Podatek")), Q("150"));
    IncomePicture(f, Q("odplatne-zbycie-rzeczy-zagranica-proporcja"));
    AcceptAndWait(f);
    const QList<TPITZG*> zg = ZalacznikiZG(Skala(), kdPod);
    // One attachment although the return now holds two sales: the domestic one makes no PIT/ZG.
    // The foreign sale is found in the section for other sources, where revenue, costs and tax
    // each have a box of their own.
    ASSERT_EQ(zg.size(), 1);
    TPITZG_InneZrodlaIEmer* b = zg[0]->PIT36 ? zg[0]->PIT36->InneZrodla : nullptr;
    ASSERT_TRUE(b && b->PITZG_BDochodInneZrodlaIEmer && b->PITZG_PodatekInneZrodlaIEmer);
    EXPECT_EQ(Kw(b->PITZG_BDochodInneZrodlaIEmer->PITZG_pp5BInneZrodla), 2500.0);
    EXPECT_EQ(Kw(b->PITZG_BDochodInneZrodlaIEmer->PITZG_pp6BInneZrodla), 1000.0);
    EXPECT_EQ(Kw(b->PITZG_PodatekInneZrodlaIEmer->PITZG_pp2PodatekOdplatneZbycie), 150.0);
}

TEST_F(RzeczyNajemTest, TheScaleRentalAtHomeAsksRevenueAndCostsAndOpensItsAdvances) {
    auto* f = OpenFrame<TAsystentNajemSkalaFrame>(Kolekcja(TTemat::NajemSkala, kdPod, true));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(Shown(f, f->Control(Q("lPolska"))));
    for (const char* name : {"lZagranica", "HelpButton", "Kraj", "Podatek"})
        EXPECT_FALSE(Shown(f, f->Control(Q(name)))) << name;
    // Starts as kdUndef so that the later comparison with kdPod can pass only if the opened
    // advances really reported a person.
    TKogoDane kogo = kdUndef;
    EXPECT_EQ(ZaliczkiRows(f->Control(Q("SpeedButton4")), &kogo),
              (TZaliczkiSkalaShowModalTypes{TZaliczkiSkalaShowModalType::Najem,
                                            TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1}));
    EXPECT_EQ(kogo, kdPod);
    // The answers, then the advances and both contributions buttons.
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("PrzychodPolska")));
    // The focused control is noted before each Tab, so the list begins with the first edit and
    // holds five entries. The fifth Tab moves the focus once more, but its target isn't recorded.
    std::vector<QWidget*> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{f->Edit(Q("PrzychodPolska")), f->Edit(Q("KosztyPolska")),
                                            f->Control(Q("SpeedButton4")), f->Control(Q("SpeedButton1")),
                                            f->Control(Q("SpeedButton6"))}));
    Type(f->Edit(Q("PrzychodPolska")), Q("24000"));
    Type(f->Edit(Q("KosztyPolska")), Q("2000"));
    IncomePicture(f, Q("najem-skala-polska"));
    AcceptAndWait(f);
    TPITSkala* s = Skala();
    TPIT36_Najem* w = s && s->DochodyNajem ? s->DochodyNajem->DochodyOsoby(kdPod) : nullptr;
    ASSERT_TRUE(w && w->PIT36_PrzychNajem && w->PIT36_KosztyNajem);
    EXPECT_EQ(Kw(w->PIT36_PrzychNajem->PIT36_ppPrzychNajem), 24000.0);
    EXPECT_EQ(Kw(w->PIT36_KosztyNajem->PIT36_ppKosztyNajem), 2000.0);
    // Rental is not on the PIT-37.
    EXPECT_TRUE(Engine()->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_PIT36));
}

TEST_F(RzeczyNajemTest, TheScaleRentalAbroadShowsTheTaxOnlyUnderTheProportionalMethod) {
    auto* f = OpenFrame<TAsystentNajemSkalaFrame>(Kolekcja(TTemat::NajemSkala, kdPod, false));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_FALSE(Shown(f, f->Control(Q("lPolska"))));
    for (const char* name : {"lZagranica", "HelpButton", "PrzychodZagranica", "KosztyZagranica",
                             "SpeedButton3", "SpeedButton2", "SpeedButton5"})
        EXPECT_TRUE(Shown(f, f->Control(Q(name)))) << name;
    // The hidden domestic edits stay unbound.
    EXPECT_FALSE(f->Edit(Q("PrzychodPolska"))->AsystentField());
    // The foreign part has its own advances button, yet it must open the same two rows as
    // SpeedButton4 does at home.
    EXPECT_EQ(ZaliczkiRows(f->Control(Q("SpeedButton3"))),
              (TZaliczkiSkalaShowModalTypes{TZaliczkiSkalaShowModalType::Najem,
                                            TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1}));
    EXPECT_FALSE(Shown(f, f->Control(Q("Layout10"))));
    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Progresja"))->isChecked());
    // The row is already hidden, so waiting for that condition would succeed at once and prove
    // nothing. The fixed pause gives a late layout change time to show the row before the check.
    QTest::qWait(50);
    EXPECT_FALSE(Shown(f, f->Control(Q("Layout10"))));
    // Taken after the pause, when the progressive layout has settled. It is the base for the later
    // check that the frame grows to make room for the tax row.
    const int h = f->height();
    IncomePicture(f, Q("najem-skala-zagranica-progresja"));
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(Shown(f, f->Control(Q("Layout10"))));
    ASSERT_SOON(f->height() > h);
    Type(f->Edit(Q("Kraj")), Q("Hiszpania"));
    Type(f->Edit(Q("PrzychodZagranica")), Q("18000"));
    Type(f->Edit(Q("KosztyZagranica")), Q("3000"));
    Type(f->Edit(Q("Podatek")), Q("900"));
    IncomePicture(f, Q("najem-skala-zagranica-proporcja"));
    AcceptAndWait(f);
    const QList<TPITZG*> zg = ZalacznikiZG(Skala(), kdPod);
    ASSERT_EQ(zg.size(), 1);
    TPITZG_Najem* n = zg[0]->PIT36 ? zg[0]->PIT36->Najem : nullptr;
    ASSERT_TRUE(n && n->PITZG_BDochodNajem);
    EXPECT_EQ(Kw(n->PITZG_BDochodNajem->PITZG_ppBPrzychNajem), 18000.0);
    EXPECT_EQ(Kw(n->PITZG_BDochodNajem->PITZG_ppBKosztyNajem), 3000.0);
    // The tax box hangs directly on the rental section, while revenue and costs sit one level
    // deeper in PITZG_BDochodNajem.
    EXPECT_EQ(Kw(n->PITZG_BPodatekNajem), 900.0);
}

// Both passes work on the same engine, and the PIT-28 is read only after the loop. This shows that
// the foreign item, accepted second, leaves the domestic amounts in place.
TEST_F(RzeczyNajemTest, TheFlatRateRentalRefusesBothAmountsEmptyAndTakesEitherIntoThePit28) {
    for (bool polska : {true, false}) {
        SCOPED_TRACE(polska ? "domestic" : "foreign");
        auto* f = OpenFrame<TAsystentNajemRyczaltFrame>(Kolekcja(TTemat::NajemRyczalt, kdPod, polska));
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        // No country abroad: only the help button tells the variants apart.
        EXPECT_FALSE(f->Control(Q("Kraj")));
        EXPECT_EQ(Shown(f, f->Control(Q("HelpButton"))), !polska);
        EXPECT_TRUE(Shown(f, f->Control(Q("Layout2"))));
        EXPECT_EQ(f->Edit(Q("Przychod"))->FormulRequire(), uAsystentControls::afrNone);
        IncomePicture(f, polska ? Q("najem-ryczalt-polska") : Q("najem-ryczalt-zagranica"));

        boxTexts.clear();
        // The answer has to be arranged before Accept, because the message box is modal and
        // nothing after the call runs until it is closed.
        AnswerNextBox(Q("Ok"));
        f->Accept();
        ASSERT_SOON(boxTexts.size() == 1);
        EXPECT_EQ(boxTexts[0],
                  Q("Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu."));
        // A refused accept leaves the frame open and usable, which the rest of this pass depends
        // on: it types into the same frame and accepts again.
        EXPECT_FALSE(f->Accepted());
        // One amount would be enough, but the refusal can't know which of the two was meant, so
        // both edits are expected to glow.
        for (const char* name : {"Przychod", "Przychod_125"}) {
            EXPECT_TRUE(f->Edit(Q(name))->GlowAnimation()) << name;
            // One pulse: the loop is over once the message is answered.
            EXPECT_FALSE(f->Edit(Q(name))->LoopGlowAnimation()) << name;
        }
        // Blanks are no amount.
        Type(f->Edit(Q("Przychod")), Q("   "));
        boxTexts.clear();
        AnswerNextBox(Q("Ok"));
        f->Accept();
        ASSERT_SOON(boxTexts.size() == 1);
        EXPECT_FALSE(f->Accepted());

        // The passes cover different ways to satisfy the rule: at home both amounts are filled in,
        // abroad only the 12,5 % one, while the other edit keeps the blanks typed above.
        if (polska) {
            // The engine makes the PIT-28 the revenue goes to: nothing is asked.
            boxTexts.clear();
            Type(f->Edit(Q("Przychod")), Q("20000"));
            Type(f->Edit(Q("Przychod_125")), Q("5000"));
        } else {
            // 12,5 % alone, even 0,00, is an answer.
            Type(f->Edit(Q("Przychod_125")), Q("0"));
        }
        // Drops the refusal text of the second attempt, so that whatever is in the list after the
        // accept was asked by the accept itself.
        boxTexts.clear();
        AcceptAndWait(f);
        EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'\n'));
    }
    Ex2022::uPIT28::TPIT28* p = PIT28();
    ASSERT_TRUE(p);
    EXPECT_EQ(Kw(p->PIT28_pp1PrzychNajem85Polska), 20000.0);
    EXPECT_EQ(Kw(p->PIT28_pp1PrzychNajem125Polska), 5000.0);
    // The typed "0" arrives as a real 0.0, whereas the 8,5 % box below, which got only blanks, has
    // no value at all. The two states must stay distinct, since zero is a valid answer and blank
    // is not.
    EXPECT_EQ(Kw(p->PIT28_pp1PrzychNajem125Zagranica), 0.0);
    EXPECT_FALSE(Kw(p->PIT28_pp1PrzychNajem85Zagranica));
}

// In a joint settlement the spouse's flat-rate rental goes to the spouse's own PIT-28.
TEST_F(RzeczyNajemTest, TheSpousesFlatRateRentalGoesToTheSpousesPit28) {
    MakeJoint();
    ASSERT_TRUE(A);
    auto* f = OpenFrame<TAsystentNajemRyczaltFrame>(Kolekcja(TTemat::NajemRyczalt, kdMal, true));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_EQ(f->ItemKogo(), kdMal);
    boxTexts.clear();
    Type(f->Edit(Q("Przychod_125")), Q("6000"));
    AcceptAndWait(f);
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'\n'));
    THolder* h = Holder(THolderClass::THPIT28, kdMal);
    auto* p = h ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(h->Form()) : nullptr;
    ASSERT_TRUE(p);
    EXPECT_EQ(Kw(p->PIT28_pp1PrzychNajem125Polska), 6000.0);
    // Passes when the taxpayer has no PIT-28 and also when there is one with this box empty. The
    // optional is tested for holding a value, so even 0.0 written to the taxpayer's return would
    // fail.
    EXPECT_FALSE(PIT28() && Kw(PIT28()->PIT28_pp1PrzychNajem125Polska));
}

// "Kwoty ryczałtu" opens the PIT-28 advances of the item's person with their flat-rate section.
TEST_F(RzeczyNajemTest, TheFlatRateRentalsAmountsButtonOpensThePit28Advances) {
    auto* f = OpenFrame<TAsystentNajemRyczaltFrame>(Kolekcja(TTemat::NajemRyczalt, kdPod, true));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    bool seen = false;
    // Registered before the click, because the click doesn't return while the dialog is open.
    WhenModal([&](QWidget* m) {
        seen = true;
        // Closes the dialog on every way out of the handler. A failed ASSERT_TRUE returns early
        // from it, and without the guard the dialog would stay open and the click below would keep
        // waiting.
        auto done = qScopeGuard([m] { m->close(); });
        EXPECT_EQ(m->windowTitle(), Q("Asystent - Zaliczki"));
        uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Frame* z = nullptr;
        for (QWidget* w : m->findChildren<QWidget*>())
            if (auto* t = dynamic_cast<uAsystentZaliczkiPIT28Frame::TAsystentZaliczkiPIT28Frame*>(w)) z = t;
        ASSERT_TRUE(z);
        EXPECT_TRUE(z->RyczaltExpander()->isVisible());
        EXPECT_EQ(z->ItemKogo(), kdPod);
        IncomePicture(m, Q("najem-ryczalt-kwoty-ryczaltu"));
    });
    QTest::mouseClick(f->Control(Q("SpeedButton4")), Qt::LeftButton);
    EXPECT_TRUE(seen);
}

// Every contributions button of these frames and of the other sources opens the contributions view for the
// return the topic's amounts go to: the flat-rate rental's for the lump sum, the others' for the scale.
TEST_F(RzeczyNajemTest, EveryContributionsButtonOpensTheContributionsOfTheTopicsReturn) {
    // The other sources have no TTemat value, so their collection is searched for here in the same
    // way as in Kolekcja, for the taxpayer only.
    const auto inne = [this](bool Polska) -> TAsystentCollection* {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<uAsystentInneZrodlaFrame::TAsystentInneZrodlaCollection*>(c);
                t && t->Kogo() == kdPod)
                return t;
        return nullptr;
    };
    // The scale rental appears with two buttons on each side, 1 and 6 at home, 2 and 5 abroad; the
    // other topics have one button per side. The focus expected depends on the topic alone, not on
    // the side.
    const struct {
        TAsystentCollection* Col;
        const char* Button;
        TSkladkiZUSFocusType Focus;
    } cases[] = {
        {inne(true), "SpeedButton1", TSkladkiZUSFocusType::Skala},
        {inne(false), "SpeedButton1", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::Rzeczy, kdPod, true), "SpeedButton1", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::Rzeczy, kdPod, false), "SpeedButton1", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::NajemSkala, kdPod, true), "SpeedButton1", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::NajemSkala, kdPod, true), "SpeedButton6", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::NajemSkala, kdPod, false), "SpeedButton2", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::NajemSkala, kdPod, false), "SpeedButton5", TSkladkiZUSFocusType::Skala},
        {Kolekcja(TTemat::NajemRyczalt, kdPod, true), "SpeedButton1", TSkladkiZUSFocusType::Ryczalt},
        {Kolekcja(TTemat::NajemRyczalt, kdPod, false), "SpeedButton1", TSkladkiZUSFocusType::Ryczalt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.Col->ItemCaption() + u' ' + QLatin1String(c.Button)));
        ASSERT_TRUE(c.Col);
        // The scale rental's collections come up in two rows each, and a domestic collection takes
        // at most one item, so an item left from an earlier row is used again instead of adding
        // another.
        if (c.Col->Count() == 0) {
            ASSERT_TRUE(c.Col->AddItem());
        }
        c.Col->Item(0)->CreateFrame(nullptr);
        IAsystentFrame* frame = c.Col->Item(0)->AsystentFrame();
        auto* w = dynamic_cast<QWidget*>(frame);
        ASSERT_TRUE(w);
        ASSERT_SOON(w->isVisible());
        auto* button = w->findChild<QAbstractButton*>(QLatin1String(c.Button));
        ASSERT_TRUE(button && button->isVisible());
        W->activateWindow();
        // Stays empty until the handler finds the contributions frame and its item inside the
        // dialog. A dialog of another kind, or none, therefore fails the wait below instead of
        // passing with a default value.
        std::optional<TSkladkiZUSFocusType> focus;
        WhenModal([&](QWidget* m) {
            auto done = qScopeGuard([m] { m->close(); });
            for (QWidget* x : m->findChildren<QWidget*>())
                if (auto* f = dynamic_cast<uAsystentSkladkiZUSFrame::TAsystentSkladkiZUSFrame*>(x))
                    if (auto* i = dynamic_cast<uAsystentSkladkiZUSFrame::TAsystentSkladkiZUSItem*>(
                            f->AsystentItem()))
                        focus = i->SkladkiZUSFocusType;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // Also waits until no modal window is active, so that the frame is cancelled, and the next
        // row started, only after the dialog has gone.
        ASSERT_SOON(focus && !QApplication::activeModalWidget());
        EXPECT_EQ(*focus, c.Focus);
        frame->Cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RzeczyNajemTest, ADeceasedSpousesSaleOfThingsOrFlatRateRentalIsRefusedFirst) {
    MakeJoint();
    ASSERT_TRUE(A);
    TIntfPtr<IDaneIdentyfikacyjneCol> ident = Engine()->GetDaneIdentyfikacyjne();
    ASSERT_TRUE(ident);
    TIntfPtr<IDaneIdentyfikacyjne> mal = ident->Add(kdMal);
    ASSERT_TRUE(mal);
    // The refusal hangs on this mark in the spouse's identification data, so it is set before the
    // first item is added.
    mal->GetMalzonekZmarl()->SetValue(true);
    for (TTemat temat : {TTemat::Rzeczy, TTemat::NajemRyczalt})
        for (bool polska : {true, false}) {
            // The trace number encodes both loop variables: with Rzeczy as 0 and NajemRyczalt as
            // 2, the sale gives 1 at home and 0 abroad, the flat-rate rental 5 and 4.
            SCOPED_TRACE(int(temat) * 2 + polska);
            TAsystentCollection* c = Kolekcja(temat, kdMal, polska);
            ASSERT_TRUE(c);
            boxTexts.clear();
            AnswerNextBox(Q("Ok"));
            EXPECT_EQ(c->AddItem(), nullptr);
            // The refusal must leave no half-made item behind in the collection, besides returning
            // nullptr.
            EXPECT_EQ(c->Count(), 0);
            ASSERT_EQ(boxTexts.size(), 1);
            EXPECT_TRUE(boxTexts[0].contains(Q("utworzyć moduł \"") + c->ItemCaption() + u'"'));
            // The taxpayer's are not asked about.
            EXPECT_NE(Kolekcja(temat, kdPod, polska)->AddItem(), nullptr);
            // Still the one text from the spouse's refusal: adding the taxpayer's item brought up
            // no second box.
            EXPECT_EQ(boxTexts.size(), 1);
        }
    // The scale rental asks nothing about a deceased spouse.
    boxTexts.clear();
    // The counterpart to the loop: with the same mark set, the spouse's scale rental item is
    // created and no box appears, so the refusal belongs to the topics and not to the spouse's
    // collections in general.
    EXPECT_NE(Kolekcja(TTemat::NajemSkala, kdMal, true)->AddItem(), nullptr);
    EXPECT_TRUE(boxTexts.isEmpty());
}

} // namespace test_asystent_rzeczy_najem_frames
