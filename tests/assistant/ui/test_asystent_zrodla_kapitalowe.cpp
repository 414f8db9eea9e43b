// Money capital, property sale and virtual currencies in a real window: four collections per topic with
// their texts and menu rows; the domestic and the foreign frame of each with their blocks, first focus and
// keyboard order, the amounts reaching the PIT-38, the PIT-39 and the PIT/ZG; the foreign country checked
// alone on accept; the money-capital caption's height following the width; a deceased spouse refused.
#include "asystent_topic_fixture.h"

#include "assistant/income/dg_zasady_ogolne.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_waluty_wirtualne_frame.h"
#include "assistant/ui/asystent_zrodlo_pit38_frame.h"
#include "assistant/ui/asystent_zrodlo_pit39_frame.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_zrodla_kapitalowe {

using namespace assistant_fixture;
using uAsystentControls::TEdit;
using uAsystentWalutyWirtualneFrame::TAsystentWalutyWirtualneCollection;
using uAsystentWalutyWirtualneFrame::TAsystentWalutyWirtualneFrame;
using uAsystentZrodlaKapitaloweTopic::TAsystentZrodloKapitaloweFrame;
using uAsystentZrodloPIT38Frame::TAsystentZrodloPIT38Collection;
using uAsystentZrodloPIT38Frame::TAsystentZrodloPIT38Frame;
using uAsystentZrodloPIT39Frame::TAsystentZrodloPIT39Collection;
using uAsystentZrodloPIT39Frame::TAsystentZrodloPIT39Frame;

// The fixture adds the path these tests share: find a collection by type, person and side, open
// its frame, type and accept, then read the taxpayer's return from the engine. The lookups give
// null when something is missing, so callers check the pointer with ASSERT_TRUE before using it.
struct ZrodlaKapitaloweTest : TopicFixture {
    void TearDown() override {
        // The loop walks a copy of AsystentFrameList, so a frame that leaves the list while being
        // destroyed can't invalidate the iteration. A frame without an item is passed over, and
        // with no A there is nothing to walk.
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        // The base clean-up comes last because the loop above still works on A and its frames.
        TopicFixture::TearDown();
    }
    // Polska picks the list to search, then the first collection of type T whose own person and
    // side agree is returned. No match gives null.
    template <class T> T* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo && t->Polska() == Polska) return t;
        return nullptr;
    }
    // Opens the collection's frame and waits up to five seconds until it is visible, since the
    // callers go on to check focus, positions and heights. A frame that stays hidden is recorded
    // as a failure but still returned; null comes back when OpenFrame gives none.
    template <class TFrame> TFrame* Otworz(TAsystentCollection* C) {
        auto* f = OpenFrame<TFrame>(C);
        if (f) {
            // EXPECT_ and not ASSERT_: the fatal macros of GoogleTest can't be used in a function
            // that returns a value.
            EXPECT_TRUE(QTest::qWaitFor([&] { return f->isVisible(); }, 5000));
        }
        return f;
    }
    // isVisibleTo asks whether W would show if Frame did, so the answer doesn't depend on the
    // window around it. A null W counts as not shown.
    static bool Shown(QWidget* Frame, QWidget* W) { return W && W->isVisibleTo(Frame); }
    // Goes from the engine through its root holder to the return of the given class. The person is
    // fixed to kdPod, so the amounts read this way are the taxpayer's and never the spouse's. An
    // engine of another type or without a holder gives null.
    THolder* Zeznanie(THolderClass Class) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        return root && root->Holder() ? root->Holder()->FHolder(Class, kdPod, false, 0, rp_Default) : nullptr;
    }
    // Null means either that the return has no holder or that its form is not the 2022 PIT-38; the
    // cast covers both a missing form and one of another type.
    Ex2022::UPIT38::TPIT38* PIT38() const {
        THolder* h = Zeznanie(THolderClass::THPIT38);
        return h ? dynamic_cast<Ex2022::UPIT38::TPIT38*>(h->Form()) : nullptr;
    }
    Ex2022::UPIT39::TPIT39* PIT39() const {
        THolder* h = Zeznanie(THolderClass::THPIT39);
        return h ? dynamic_cast<Ex2022::UPIT39::TPIT39*>(h->Form()) : nullptr;
    }
    // The taxpayer's PIT/ZG of the country attached to the return (none when missing).
    TPITZG* ZG(THolderClass Return, const QString& Kraj) const {
        // A missing return becomes an empty list in the loop below, so the search ends in null and
        // not in a call on a null holder.
        THolder* h = Zeznanie(Return);
        // An annex counts when its form is a TPITZG with a Panstwo box whose value KrajeRowne
        // accepts as Kraj. With several countries attached, the first match wins.
        for (THolder* a : h ? AnnexHolders(h, THolderClass::THPITZG, kdPod) : QList<THolder*>())
            if (auto* zg = dynamic_cast<TPITZG*>(a->Form());
                zg && zg->Panstwo && KrajeRowne(zg->Panstwo->GetValue(), Kraj))
                return zg;
        return nullptr;
    }
    // Inside this struct the name hides the base class's Kw, hence the qualified call. The result
    // is an optional: an empty one is unequal to any number, so a comparison such as Kw(box) ==
    // 500.0 fails for a box without an amount and doesn't read it as zero.
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    // Types the amounts, one edit after the other, and accepts with the mouse.
    void Wpisz(TAsystentBaseFrame* F, const std::vector<std::pair<QString, QString>>& Kwoty) {
        // The amounts are typed in the order of the vector, and each edit is found by its object
        // name. A failing ASSERT_ here leaves this helper alone; the calling test goes on to its
        // own checks.
        for (const auto& [name, text] : Kwoty) {
            auto* e = F->findChild<TEdit*>(name);
            ASSERT_TRUE(e) << name.toStdString();
            Type(e, text);
        }
        // The click needs the accept button on screen, so the content holding the accept and
        // cancel controls is awaited first.
        ASSERT_SOON(F->AcceptCancelContent()->isVisible());
        // Accepting may delete the frame. The QPointer then turns null, and both a deleted and a
        // hidden frame count as closed. Callers must not use their frame pointer after this.
        QPointer<TAsystentBaseFrame> alive = F;
        QTest::mouseClick(F->AcceptButton(), Qt::LeftButton);
        ASSERT_SOON(!alive || !alive->isVisible());
    }
};

// Each topic stands for both persons and both sides with its texts, help GUIDs and menu rows.
TEST_F(ZrodlaKapitaloweTest, EachTopicHasADomesticAndAForeignCollectionPerPerson) {
    // The loops below ask for the spouse's collections as well, so the joint return is made before
    // the first lookup.
    MakeJoint();
    struct TCase {
        // The function hides the three collection types behind the common base pointer. The
        // fixture is passed in, so the lambdas in the table need no capture.
        std::function<TAsystentCollection*(ZrodlaKapitaloweTest&, TKogoDane, bool)> Col;
        const char* Podatnik;
        const char* Malzonek;
        std::array<const char*, 4> Guid; // domestic taxpayer, spouse; foreign taxpayer, spouse
        TMenuID Polska, Zagranica;
        const char* MenuPath;
    };
    const TCase cases[] = {
        {[](ZrodlaKapitaloweTest& t, TKogoDane k, bool p) -> TAsystentCollection* {
             return t.Kolekcja<TAsystentZrodloPIT38Collection>(k, p);
         },
         "Kapitały pieniężne podatnika",
         "Kapitały pieniężne małżonka",
         {"CC1579E62FEB4AC1B1EFDB3BB4BA204B", "701C459B02D54573BEB0D2EC45A5E5B4",
          "DED81A9CCB8F4972915DA1B304842E97", "0FDDC0F7DCC34F849B661E17AA9E11A9"},
         przych_kapitaly,
         przych_zagr_kapitaly,
         "\"Kapitały pieniężne\""},
        {[](ZrodlaKapitaloweTest& t, TKogoDane k, bool p) -> TAsystentCollection* {
             return t.Kolekcja<TAsystentZrodloPIT39Collection>(k, p);
         },
         "Odpłatne zbycie nieruchomości i praw majątkowych podatnika",
         "Odpłatne zbycie nieruchomości i praw majątkowych małżonka",
         {"F5FFA7EA0D8844AEB3B3D7CFE1569521", "54768C01251F44C4984CF49C003CB979",
          "DF76297DF8F641D1A809617E7681918C", "A630F76FCD96400EAF60DB260239A09A"},
         przych_nieruchomosciIprawa,
         przych_zagr_nieruchomosciIprawa,
         "\"Odpłatne zbycie nieruchomości i praw majątkowych\""},
        {[](ZrodlaKapitaloweTest& t, TKogoDane k, bool p) -> TAsystentCollection* {
             return t.Kolekcja<TAsystentWalutyWirtualneCollection>(k, p);
         },
         "Waluty wirtualne podatnika",
         "Waluty wirtualne małżonka",
         {"", "", "", ""},
         przych_walutyWirtualne,
         przych_zagr_walutyWirtualne,
         "\"Waluty wirtualne\""},
    };
    for (const TCase& c : cases) {
        // Two persons by two sides give four checks per topic, twelve in all.
        for (TKogoDane kogo : {kdPod, kdMal})
            for (bool polska : {true, false}) {
                SCOPED_TRACE(std::string(c.Podatnik) + (kogo == kdMal ? " / spouse" : "") +
                             (polska ? " / domestic" : " / foreign"));
                TAsystentCollection* col = c.Col(*this, kogo, polska);
                ASSERT_TRUE(col);
                // The caption depends on the person alone; the domestic and the foreign collection
                // of one person carry the same text.
                const QString caption = Q(kogo == kdMal ? c.Malzonek : c.Podatnik);
                EXPECT_EQ(col->Caption(), caption);
                EXPECT_EQ(col->GetTreeCaption(), caption);
                EXPECT_TRUE(col->ItemCaption().startsWith(caption));
                // The index adds 0 or 2 for the side and 0 or 1 for the person: the foreign
                // collection of the spouse reads 2 + 1 = 3, the last entry.
                EXPECT_EQ(col->GUID(),
                          QLatin1String(c.Guid[size_t((polska ? 0 : 2) + (kogo == kdMal ? 1 : 0))]));
                EXPECT_EQ(col->MenuID(), polska ? c.Polska : c.Zagranica);
                EXPECT_EQ(col->MenuKogo(), kogo);
                EXPECT_EQ(col->MenuPath(), Q(c.MenuPath));
                EXPECT_EQ(col->CollectionType(), polska ? actPrzychodyPolska : actPrzychodyZagranica);
                // The limit follows the side and not the person: 1 at home, -1 abroad.
                EXPECT_EQ(col->MaxCount(), polska ? 1 : -1);
            }
    }
}

// The person menu's income popups open each topic's domestic and foreign frame.
TEST_F(ZrodlaKapitaloweTest, ThePersonMenusRowsOpenTheDomesticAndTheForeignFrames) {
    TAsystentMenuContainerFrame* menu = MainFrame->AsystentTree()->Menu();
    struct TCase {
        TMenuID Polska, Zagranica;
        // Tells the concrete frame class, so a row that opens another topic's frame fails the wait
        // below.
        std::function<bool(IAsystentFrame*)> Is;
    };
    const TCase cases[] = {
        {przych_kapitaly, przych_zagr_kapitaly,
         [](IAsystentFrame* f) { return dynamic_cast<TAsystentZrodloPIT38Frame*>(f) != nullptr; }},
        {przych_nieruchomosciIprawa, przych_zagr_nieruchomosciIprawa,
         [](IAsystentFrame* f) { return dynamic_cast<TAsystentZrodloPIT39Frame*>(f) != nullptr; }},
        {przych_walutyWirtualne, przych_zagr_walutyWirtualne,
         [](IAsystentFrame* f) { return dynamic_cast<TAsystentWalutyWirtualneFrame*>(f) != nullptr; }},
    };
    for (const TCase& c : cases)
        for (bool polska : {true, false}) {
            SCOPED_TRACE(std::to_string(int(polska ? c.Polska : c.Zagranica)));
            TAsystentMenuRowButton* row = polska ? menu->AsystentMenuFrame1()->btnPrzychodyWPolsce()
                                                 : menu->AsystentMenuFrame1()->btnPrzychodyZagraniczne();
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
            // Reset on each pass, so a popup found for the previous row can't be taken for this
            // one.
            TMenuForm* popup = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // A popup is taken once it is visible and its height equals OrgHeight cut to
                    // whole pixels. One still at another height is left for a later poll, so the
                    // click below meets rows in their final places.
                    for (TMenuForm* f : TMenuForm::MenuForms())
                        if (f->isVisible() && f->height() == int(f->OrgHeight())) popup = f;
                    return popup != nullptr;
                },
                3000));
            QPushButton* b = popup->MenuFrameList()[0]->ButtonOf(polska ? c.Polska : c.Zagranica);
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, b->height() / 2));
            // The empty check must come first, as back() on an empty list is undefined. The frame
            // just opened is expected at the end of the list.
            ASSERT_SOON(!A->AsystentFrameList.empty() && c.Is(A->AsystentFrameList.back()));
            // The three frame classes share this base, which tells the side of the item without
            // knowing the topic.
            auto* f = dynamic_cast<TAsystentZrodloKapitaloweFrame*>(A->AsystentFrameList.back());
            ASSERT_TRUE(f);
            EXPECT_EQ(f->ItemPolska(), polska);
            ASSERT_SOON(f->isVisible());
            f->Cancel();
            // Objects handed to deleteLater are deleted here at once, without waiting for the
            // event loop, so the next pass doesn't start with leftovers of the cancelled frame.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// The domestic money capital: the information of art. 30b ust. 2 above the domestic caption, no foreign
// block or help button, the first focus on its revenue (tag 1); the four amounts reach the PIT-38.
TEST_F(ZrodlaKapitaloweTest, ADomesticMoneyCapitalItemFillsThePit38) {
    auto* f = Otworz<TAsystentZrodloPIT38Frame>(Kolekcja<TAsystentZrodloPIT38Collection>(kdPod, true));
    ASSERT_TRUE(f);
    EXPECT_TRUE(Shown(f, f->Control(Q("Layout1"))));
    EXPECT_FALSE(Shown(f, f->Control(Q("lZagranica"))));
    EXPECT_FALSE(Shown(f, f->Control(Q("HelpButton"))));
    EXPECT_TRUE(f->TopBar()->isVisible());
    EXPECT_TRUE(f->CaptionLabel()->text().startsWith(
        Q("Przychody z kapitałów pieniężnych uzyskane w Polsce:\r\na) ")));
    // y grows downwards, so the smaller value is the block standing higher.
    EXPECT_LT(f->Control(Q("Layout1"))->y(), f->Control(Q("LayoutCaption"))->y());
    EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("PrzychodPolska2")));
    // The caption's height is settled through this timer. Measuring while it still runs could read
    // the old height, so the test waits for it and then lets pending layout events through.
    ASSERT_SOON(!f->FResizeTimer->isActive());
    QApplication::processEvents();
    // The whole caption is in the frame.
    EXPECT_GE(f->CaptionLabel()->height(), f->CaptionLabel()->heightForWidth(f->CaptionLabel()->width()));
    BusinessPicture(f, Q("kapitaly-polska"));
    // The four amounts differ, so a swapped binding would show: 500 and 50 from the edits ending
    // in 2 belong in the PIT8C boxes, 2000 and 300 in the ppInnePrzychody boxes.
    Wpisz(f, {{Q("PrzychodPolska2"), Q("500")},
              {Q("KosztyPolska2"), Q("50")},
              {Q("PrzychodPolska"), Q("2000")},
              {Q("KosztyPolska"), Q("300")}});
    Ex2022::UPIT38::TPIT38* p = PIT38();
    ASSERT_TRUE(p);
    EXPECT_EQ(Kw(p->PrzychPIT8C), 500.0);
    EXPECT_EQ(Kw(p->KosztyPIT8C), 50.0);
    EXPECT_EQ(Kw(p->ppInnePrzychody_Przych), 2000.0);
    EXPECT_EQ(Kw(p->ppInnePrzychody_Koszty), 300.0);
}

// The foreign money capital: no information block, the foreign caption, the help button, the first focus
// on the country (tag 3), the information's edits bound to nothing; an empty country is told and keeps the
// frame open, "Polska" only glows; with a country the amounts and the tax reach its PIT/ZG.
TEST_F(ZrodlaKapitaloweTest, AForeignMoneyCapitalItemChecksItsCountryAndFillsThePitZg) {
    // The collection is kept in a variable because its count and tree caption are checked after
    // the frame has closed.
    TAsystentZrodloPIT38Collection* col = Kolekcja<TAsystentZrodloPIT38Collection>(kdPod, false);
    auto* f = Otworz<TAsystentZrodloPIT38Frame>(col);
    ASSERT_TRUE(f);
    EXPECT_FALSE(Shown(f, f->Control(Q("Layout1"))));
    EXPECT_TRUE(Shown(f, f->Control(Q("lZagranica"))));
    EXPECT_TRUE(Shown(f, f->Control(Q("HelpButton"))));
    EXPECT_TRUE(f->CaptionLabel()->text().startsWith(
        Q("Przychody z kapitałów pieniężnych uzyskane za granicą:\r\n")));
    EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("Kraj")));
    EXPECT_EQ(f->Edit(Q("PrzychodPolska2"))->AsystentField(), nullptr);
    EXPECT_EQ(f->Edit(Q("KosztyPolska2"))->AsystentField(), nullptr);
    // No method of avoiding double taxation: the country alone decides.
    EXPECT_EQ(f->findChild<QWidget*>(Q("Proporcja")), nullptr);
    // This amount is typed once and stays through both refused accepts; it is the 1000 expected in
    // the PIT/ZG at the end.
    Type(f->Edit(Q("PrzychodPolska")), Q("1000"));
    boxTexts.clear();
    // The answer is arranged before Accept, because the message box waits for one. Accept is
    // called directly, as Wpisz would demand that the frame closes.
    AnswerNextBox(Q("Ok"));
    f->Accept();
    ASSERT_SOON(boxTexts.size() == 1);
    EXPECT_EQ(boxTexts[0], Q("Pole \"Kraj\" nie może być puste."));
    EXPECT_FALSE(f->Accepted());
    Type(f->Edit(Q("Kraj")), Q("Polska"));
    f->Accept();
    QApplication::processEvents();
    EXPECT_FALSE(f->Accepted());
    // Still the one box from the empty country: "Polska" is refused without a second message.
    EXPECT_EQ(boxTexts.size(), 1);
    BusinessPicture(f, Q("kapitaly-zagranica"));
    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    Wpisz(f, {{Q("KosztyPolska"), Q("100")}, {Q("Podatek"), Q("19")}});
    TPITZG* zg = ZG(THolderClass::THPIT38, Q("Niemcy"));
    // Each level is tested before the next is reached, so a PIT/ZG without its PIT-38 part fails
    // here and doesn't crash in the lines below.
    ASSERT_TRUE(zg && zg->PIT38 && zg->PIT38->PITZG_DochodPapiery);
    EXPECT_EQ(Kw(zg->PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery), 1000.0);
    EXPECT_EQ(Kw(zg->PIT38->PITZG_DochodPapiery->PITZG_ppBKosztyPapiery), 100.0);
    EXPECT_EQ(Kw(zg->PIT38->PITZG_PodatekPapiery), 19.0);
    ASSERT_EQ(col->Count(), 1);
    // The engine reads the country back from the box, in capitals.
    EXPECT_EQ(col->Item(0)->TreeItemCaption().compare(Q("Przychód\r\nNiemcy"), Qt::CaseInsensitive), 0);
}

// Narrower, the money-capital caption wraps to more lines and one timer tick later the frame is higher.
TEST_F(ZrodlaKapitaloweTest, TheMoneyCapitalCaptionsHeightFollowsTheWidth) {
    auto* f = Otworz<TAsystentZrodloPIT38Frame>(Kolekcja<TAsystentZrodloPIT38Collection>(kdPod, true));
    ASSERT_TRUE(f);
    // Pending layout events are handled first, so the height taken as the baseline is not one from
    // before the first layout.
    QApplication::processEvents();
    const int before = f->height();
    // Only the width shrinks, by 250 pixels; the page keeps its height, so a higher frame comes
    // from the wrapped caption.
    Page->resize(Page->width() - 250, Page->height());
    ASSERT_SOON(f->height() > before);
    // The timer must also come to rest: a height change that kept starting it again would fail
    // here.
    ASSERT_SOON(!f->FResizeTimer->isActive());
}

// Property sale and virtual currencies: the domestic frame's keyboard order and first focus, the foreign
// block only abroad, and the amounts in the PIT-39, the PIT-38 and the PIT/ZG.
TEST_F(ZrodlaKapitaloweTest, PropertySaleAndVirtualCurrenciesReachTheirReturns) {
    {
        // The four blocks run in one document, one after the other, so later ones meet the items
        // accepted earlier. The braces end each trace and keep the frame pointer from being used
        // past its block.
        SCOPED_TRACE("virtual currencies, domestic");
        auto* f =
            Otworz<TAsystentWalutyWirtualneFrame>(Kolekcja<TAsystentWalutyWirtualneCollection>(kdPod, true));
        ASSERT_TRUE(f);
        EXPECT_FALSE(Shown(f, f->Control(Q("lZagranica"))));
        const std::vector<QWidget*> expected = {f->Edit(Q("Przychod")), f->Edit(Q("KosztyWRokuPodatkowym")),
                                                f->Edit(Q("KosztyWlatachUbieglych")), f->AcceptButton(),
                                                f->CancelButton()};
        // The lists are compared widget by widget, so both the order and the absence of further
        // controls are checked: three edits, then accept, then cancel.
        EXPECT_EQ(f->ControlList(), expected);
        EXPECT_EQ(ControlTag(f->Edit(Q("Przychod"))), 3);
        EXPECT_EQ(ControlTag(f->Edit(Q("KosztyWRokuPodatkowym"))), 4);
        EXPECT_EQ(ControlTag(f->Edit(Q("KosztyWlatachUbieglych"))), 5);
        EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("Przychod")));
        BusinessPicture(f, Q("waluty-polska"));
        Wpisz(f, {{Q("Przychod"), Q("300")},
                  {Q("KosztyWRokuPodatkowym"), Q("40")},
                  {Q("KosztyWlatachUbieglych"), Q("20")}});
        // Virtual currencies have no return of their own here; their amounts are read from the
        // PIT-38.
        Ex2022::UPIT38::TPIT38* p = PIT38();
        ASSERT_TRUE(p);
        EXPECT_EQ(Kw(p->pp1PrzychWalutWirtual), 300.0);
        EXPECT_EQ(Kw(p->pp1KosztPoniesWRokPodatWalutWirtual), 40.0);
        EXPECT_EQ(Kw(p->pp1KosztNiepotrWLatUbiegWalutWirtual), 20.0);
    }
    {
        SCOPED_TRACE("property sale, domestic");
        auto* f = Otworz<TAsystentZrodloPIT39Frame>(Kolekcja<TAsystentZrodloPIT39Collection>(kdPod, true));
        ASSERT_TRUE(f);
        EXPECT_FALSE(Shown(f, f->Control(Q("lZagranica"))));
        EXPECT_FALSE(Shown(f, f->Control(Q("HelpButton"))));
        EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("PrzychodPolska")));
        BusinessPicture(f, Q("nieruchomosci-polska"));
        Wpisz(f, {{Q("PrzychodPolska"), Q("400000")},
                  {Q("KosztyPolska"), Q("250000")},
                  {Q("SumaOdpisowAmortyzacyjnych"), Q("10000")}});
        Ex2022::UPIT39::TPIT39* p = PIT39();
        ASSERT_TRUE(p);
        EXPECT_EQ(Kw(p->ppPrzychod), 400000.0);
        EXPECT_EQ(Kw(p->ppKoszty), 250000.0);
        EXPECT_EQ(Kw(p->ppSumaOdpisowAmortyzacyjnych), 10000.0);
    }
    {
        SCOPED_TRACE("property sale, foreign");
        auto* f = Otworz<TAsystentZrodloPIT39Frame>(Kolekcja<TAsystentZrodloPIT39Collection>(kdPod, false));
        ASSERT_TRUE(f);
        EXPECT_TRUE(Shown(f, f->Control(Q("lZagranica"))));
        EXPECT_TRUE(Shown(f, f->Control(Q("HelpButton"))));
        EXPECT_EQ(QApplication::focusWidget(), f->Edit(Q("Kraj")));
        BusinessPicture(f, Q("nieruchomosci-zagranica"));
        Wpisz(f, {{Q("Kraj"), Q("Czechy")}, {Q("Podatek"), Q("700")}, {Q("PrzychodPolska"), Q("90000")}});
        // The search starts from the PIT-39, so a PIT/ZG attached to the PIT-38 would not satisfy
        // it.
        TPITZG* zg = ZG(THolderClass::THPIT39, Q("Czechy"));
        ASSERT_TRUE(zg && zg->PIT39);
        EXPECT_EQ(Kw(zg->PIT39->PITZG_PodatekNieruchomosci), 700.0);
    }
    {
        SCOPED_TRACE("virtual currencies, foreign");
        auto* f =
            Otworz<TAsystentWalutyWirtualneFrame>(Kolekcja<TAsystentWalutyWirtualneCollection>(kdPod, false));
        ASSERT_TRUE(f);
        EXPECT_TRUE(Shown(f, f->Control(Q("lZagranica"))));
        // The tags 0 and 2 lie below the 3 to 5 of the amounts, which puts the country and the tax
        // before the revenue.
        EXPECT_EQ(ControlTag(f->Edit(Q("Kraj"))), 0);
        EXPECT_EQ(ControlTag(f->Edit(Q("Podatek"))), 2);
        // This frame is not accepted and stays open; TearDown destroys it through its item.
        BusinessPicture(f, Q("waluty-zagranica"));
    }
}

// An engine rebuild by undo: the foreign money-capital and virtual-currency items stand on the new nodes of
// their person and side with their answers.
TEST_F(ZrodlaKapitaloweTest, AnUndoKeepsTheForeignItemsOnTheNewNodes) {
    TAsystentZrodloPIT38Collection* kapitaly = Kolekcja<TAsystentZrodloPIT38Collection>(kdPod, false);
    TAsystentWalutyWirtualneCollection* waluty = Kolekcja<TAsystentWalutyWirtualneCollection>(kdPod, false);
    ASSERT_TRUE(kapitaly && waluty);
    // The items are added without opening a frame, and the answers go straight into their fields,
    // so the undo is tested on the engine's data alone.
    auto* k = dynamic_cast<uAsystentZrodloPIT38Frame::TAsystentZrodloPIT38Item*>(kapitaly->AddItem());
    auto* w = dynamic_cast<uAsystentWalutyWirtualneFrame::TAsystentWalutyWirtualneItem*>(waluty->AddItem());
    ASSERT_TRUE(k && w);
    k->FKraj->SetAsText(Q("Niemcy"));
    k->Przychod->SetAsText(Q("1000"));
    w->FKraj->SetAsText(Q("Czechy"));
    w->Przychod->SetAsText(Q("200"));
    // Two states are saved: the first with a virtual-currency revenue of 200, the second with 300.
    // One undo returns to the first, so 200 is expected below.
    A->SaveUndoRedo();
    w->Przychod->SetAsText(Q("300"));
    A->SaveUndoRedo();
    // From here the old collection and item pointers may be stale and must not be used until they
    // are assigned again.
    ASSERT_TRUE(A->Undo(true));
    // The wrappers may be made again: they are looked up anew.
    kapitaly = Kolekcja<TAsystentZrodloPIT38Collection>(kdPod, false);
    waluty = Kolekcja<TAsystentWalutyWirtualneCollection>(kdPod, false);
    ASSERT_TRUE(kapitaly && waluty);
    // One item each: the rebuild neither loses an item nor makes a second one. The check also
    // guards the Item(0) calls.
    ASSERT_EQ(kapitaly->Count(), 1);
    ASSERT_EQ(waluty->Count(), 1);
    k = dynamic_cast<uAsystentZrodloPIT38Frame::TAsystentZrodloPIT38Item*>(kapitaly->Item(0));
    w = dynamic_cast<uAsystentWalutyWirtualneFrame::TAsystentWalutyWirtualneItem*>(waluty->Item(0));
    ASSERT_TRUE(k && w && k->AsyNode() && w->AsyNode());
    ASSERT_TRUE(k->FKraj && w->FKraj);
    EXPECT_EQ(k->FKraj->AsText().compare(Q("Niemcy"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(k->Przychod->AsText(), Q("1000"));
    EXPECT_EQ(w->FKraj->AsText().compare(Q("Czechy"), Qt::CaseInsensitive), 0);
    // 200 and not 300 shows that the undo took effect, while the other answers, unchanged between
    // the two states, had to survive it.
    EXPECT_EQ(w->Przychod->AsText(), Q("200"));
    // A foreign item has no second revenue field, so null here shows that the item was rebuilt for
    // its own side.
    EXPECT_EQ(k->Przychod2, nullptr);
    EXPECT_FALSE(k->Polska());
}

// A spouse who died gets no property-sale or virtual-currency module: the notice names the item caption.
TEST_F(ZrodlaKapitaloweTest, ADeceasedSpouseGetsNoModuleOfTheseSources) {
    MakeJoint();
    TIntfPtr<IDaneIdentyfikacyjne> mal = Engine()->GetDaneIdentyfikacyjne()->Add(kdMal);
    ASSERT_TRUE(mal);
    // The flag is set before AddItem is called, since the refusal depends on it.
    mal->GetMalzonekZmarl()->SetValue(true);
    // The casts give the braced list one element type. One collection is domestic and the other
    // foreign, so the refusal is seen on both sides.
    for (TAsystentCollection* c :
         {static_cast<TAsystentCollection*>(Kolekcja<TAsystentZrodloPIT39Collection>(kdMal, true)),
          static_cast<TAsystentCollection*>(Kolekcja<TAsystentWalutyWirtualneCollection>(kdMal, false))}) {
        ASSERT_TRUE(c);
        SCOPED_TRACE(c->ItemCaption().toStdString());
        // Cleared for each collection, so the count of one below belongs to this AddItem alone.
        boxTexts.clear();
        AnswerNextBox(Q("Ok"));
        // The refusal shows in three ways: no item is returned, the count stays 0, and one notice
        // appears with the item caption in quotes.
        EXPECT_EQ(c->AddItem(), nullptr);
        EXPECT_EQ(c->Count(), 0);
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_TRUE(boxTexts[0].contains(Q("utworzyć moduł \"") + c->ItemCaption() + u'"'));
    }
}

} // namespace test_asystent_zrodla_kapitalowe
