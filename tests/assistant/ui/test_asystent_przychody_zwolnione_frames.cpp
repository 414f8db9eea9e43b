// Exempt revenue, flat-rate sales of processed products and the flat-rate exemption in the harness: the
// employment frame's exempt-revenue buttons open the modal window whose amounts reach the scale return's
// art. 21 ust. 1 pkt 148 boxes, the node afterwards standing once under the side the engine gives it; the
// processed sales reach the PIT-28's 2 % rows with the year's limit in the note and refuse two empty
// amounts; the flat-rate exemption sets the PIT-28's choice and the engine keeps it while a flat-rate
// module exists.
#include "asystent_topic_fixture.h"

#include "kit/window_kit.h"

#include "assistant/ui/asystent_przychody_zwolnione_od_podatku_frame.h"
#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_ze_sprzedarzy_przetworzonych_produktow_ryczalt_frame.h"
#include "assistant/ui/asystent_zwolnienie_ryczalt_frame.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

namespace test_asystent_przychody_zwolnione_frames {

using namespace assistant_fixture;
using namespace uAsystentPrzychodyZwolnioneOdPodatkuFrame;
using namespace uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame;
using namespace uAsystentZwolnienieRyczaltFrame;
using uAsystentStosunekPracyFrame::TAsystentStosunekPracyCollection;
using uAsystentStosunekPracyFrame::TAsystentStosunekPracyFrame;

// Collections can be found in two ways, by the list they are filed in or by the side they report
// themselves, and the two do not agree for all topics. The other helpers go from the engine to the
// returns and from the tree to its entries.
struct ZwolnioneTest : TopicFixture {
    template <class T> T* Kolekcja(const TAsystentCollections& Group, TKogoDane Kogo) const {
        for (TAsystentCollection* c : Group)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo) return t;
        return nullptr;
    }
    // Both lists are searched and the collection is asked for its side, because the list does not
    // prove it: the foreign flat-rate sales stand among the domestic revenue. Searching only the
    // list of the wanted side would miss them.
    template <class T> T* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : A->PrzychodyPolska)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo && t->Polska() == Polska) return t;
        for (TAsystentCollection* c : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<T*>(c); t && t->Kogo() == Kogo && t->Polska() == Polska) return t;
        return nullptr;
    }
    // Here the list decides the side, which suits this topic: its foreign collection is filed with
    // the foreign revenue.
    TAsystentPrzychodyZwolnioneOdPodatkuCollection* Zwolnione(bool Polska, TKogoDane Kogo = kdPod) const {
        return Kolekcja<TAsystentPrzychodyZwolnioneOdPodatkuCollection>(
            Polska ? A->PrzychodyPolska : A->PrzychodyZagranica, Kogo);
    }
    // The first descendant of the wanted class is returned, or null if there is none. The host
    // itself is not examined.
    template <class TFrame> static TFrame* FrameIn(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TFrame*>(w)) return f;
        return nullptr;
    }
    THolder* Holder(THolderClass Class, TKogoDane Kogo = kdPod) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        // The holder is looked up under the engine's root and is null when the engine is of
        // another type or has no root holder.
        return root && root->Holder() ? root->Holder()->FHolder(Class, Kogo, false, 0, rp_Default) : nullptr;
    }
    // The taxpayer's exempt employment revenue box of the scale return and its art. 21 ust. 1 pkt 148 part.
    std::pair<TPoleFormularza*, TPoleFormularza*> ZwolnioneBoxy() const {
        THolder* h = Holder(THolderClass::THPITSkala);
        auto* s = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
        TDodatkoweInformacjePodatnika* d =
            s && s->DodatkoweInformacje ? s->DodatkoweInformacje->GetDodatkoweInformacje(kdPod) : nullptr;
        auto* t = d ? dynamic_cast<TTbPrzychodZwolniony*>(d->PIT36PIT37_PrzychZwolnOdPodatStosPrac) : nullptr;
        // Both halves are null when any step before them was missing, so a caller can test the two
        // together.
        return {t, t ? t->Pkt148Kraj : nullptr};
    }
    Ex2022::uPIT28::TPIT28* PIT28(TKogoDane Kogo = kdPod) const {
        THolder* h = Holder(THolderClass::THPIT28, Kogo);
        return h ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(h->Form()) : nullptr;
    }
    // The tree's entries whose text begins with the text.
    int TreeEntries(const QString& Text) const {
        // The match is by prefix, so an entry that goes on after the given text still counts.
        // Without a tree the count is 0.
        int n = 0;
        if (A->AsystentTree && A->AsystentTree->ListBoxInternal())
            for (TListBoxItemInternal* i : A->AsystentTree->ListBoxInternal()->GlobalItems())
                if (i->Text().startsWith(Text)) ++n;
        return n;
    }
};

TEST_F(ZwolnioneTest, TheTopicsStandPerPersonWithTheirTexts) {
    const struct {
        TAsystentCollection* Col;
        const char* Caption;
        const char* Guid;
        TMenuID Menu;
        TAsystentCollectionType Type;
        const char* Path;
    } cases[] = {
        {Zwolnione(true), "Przychody zwolnione od podatku podatnika", "", item_Unknown, actPrzychodyPolska,
         "\"Przychody zwolnione od podatku\""},
        {Zwolnione(false, kdMal), "Przychody zwolnione od podatku małżonka", "", item_Unknown,
         actPrzychodyZagranica, "\"Przychody zwolnione od podatku\""},
        {Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdPod, true),
         "Sprzedaż przetworzonych produktów ryczałt podatnika", "831F5175C0474AB993DF4EE9613CC8DE",
         ryczalt_DSPRbezKS, actPrzychodyPolska, "\"Sprzedaż przetworzonych produktów ryczałt\""},
        {Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdMal, true),
         "Sprzedaż przetworzonych produktów ryczałt małżonka", "2B68EEF8F357489B9F0D43417DBE9111",
         ryczalt_DSPRbezKS, actPrzychodyPolska, "\"Sprzedaż przetworzonych produktów ryczałt\""},
        {Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdPod, false),
         "Sprzedaż przetworzonych produktów ryczałt podatnika", "A3C6DC3A206D41E8958AFA620FB70253",
         ryczalt_zagr_DSPRbezKS, actPrzychodyZagranica, "\"Sprzedaż przetworzonych produktów ryczałt\""},
        {Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdMal, false),
         "Sprzedaż przetworzonych produktów ryczałt małżonka", "39B635424AEF420A91677363DB812A37",
         ryczalt_zagr_DSPRbezKS, actPrzychodyZagranica, "\"Sprzedaż przetworzonych produktów ryczałt\""},
        {Kolekcja<TAsystentZwolnienieRyczaltCollection>(A->FZwolnieniaRyczalt, kdPod),
         "Dodatkowe informacje ryczałt podatnika", "7C3534E6369A4240979CB98825C55056", ryczalt_Zwolnienie,
         actZaliczki, "\"Dodatkowe informacje ryczałt\""},
        {Kolekcja<TAsystentZwolnienieRyczaltCollection>(A->FZwolnieniaRyczalt, kdMal),
         "Dodatkowe informacje ryczałt małżonka", "99CEBC225E2B481CA97ACAEE2816733C", ryczalt_Zwolnienie,
         actZaliczki, "\"Dodatkowe informacje ryczałt\""},
    };
    // Unlike the scale-taxed processed sales, these collections use one text for the collection,
    // the tree and the item, and hold one item at most even on the foreign side.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guid);
        ASSERT_TRUE(c.Col) << c.Caption;
        EXPECT_EQ(c.Col->Caption(), Q(c.Caption));
        EXPECT_EQ(c.Col->GetTreeCaption(), Q(c.Caption));
        EXPECT_EQ(c.Col->ItemCaption(), Q(c.Caption));
        EXPECT_EQ(c.Col->GUID(), Q(c.Guid));
        EXPECT_EQ(c.Col->MenuID(), c.Menu);
        EXPECT_EQ(c.Col->CollectionType(), c.Type);
        EXPECT_EQ(c.Col->MaxCount(), 1);
        EXPECT_EQ(c.Col->MenuPath(), Q(c.Path));
    }
    // The foreign processed sales are filed with the domestic revenue.
    for (TAsystentCollection* c : A->PrzychodyZagranica)
        EXPECT_FALSE(dynamic_cast<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection*>(c));
}

// The employment frame's exempt-revenue buttons, without and then with a PIT/ZG annex: the modal window
// without the top bar, its first focus and order, the amount in the scale return, and the node standing
// once, in the collection of the side the engine gives it (the annex moves it to the foreign side).
TEST_F(ZwolnioneTest, TheEmploymentFramesButtonOpensTheModalWindowAndTheNodeStandsOnce) {
    // The two passes share one settlement and their order matters. The first leaves a domestic
    // node with 5000, and the second adds the annex and must find that same node on the foreign
    // side.
    for (bool zg : {false, true}) {
        SCOPED_TRACE(zg ? "with a PIT/ZG annex" : "without an annex");
        TAsystentStosunekPracyFrame* f = nullptr;
        if (zg) {
            // A foreign employment with the proportional method brings the PIT/ZG.
            f = OpenFrame<TAsystentStosunekPracyFrame>(
                Kolekcja<TAsystentStosunekPracyCollection>(kdPod, false));
            ASSERT_TRUE(f);
            ASSERT_SOON(f->isVisible());
            Type(f->Edit(Q("Kraj")), Q("Niemcy"));
            QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
            ASSERT_SOON(f->CheckBox(Q("Proporcja"))->isChecked());
            Type(f->Edit(Q("Przychod")), Q("20000"));
            Type(f->Edit(Q("Podatek")), Q("1000"));
            QPointer<TAsystentStosunekPracyFrame> alive = f;
            QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
            ASSERT_SOON(!alive);
            THolder* skala = Holder(THolderClass::THPITSkala);
            // The annex is held under the scale return and not under the root, and is asked for
            // without a person. The second pass makes no sense without it, hence the ASSERT.
            ASSERT_TRUE(skala && skala->FHolder(THolderClass::THPITZG, kdUndef, false, 0, rp_Default));
            f = OpenFrame<TAsystentStosunekPracyFrame>(
                Kolekcja<TAsystentStosunekPracyCollection>(kdPod, false));
        } else {
            f = OpenFrame<TAsystentStosunekPracyFrame>(
                Kolekcja<TAsystentStosunekPracyCollection>(kdPod, true));
        }
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        // Each side of the employment frame has its own button to the same window, and the foreign
        // frame has to be opened anew because accepting destroyed the earlier one.
        QWidget* button = f->Control(zg ? Q("SpeedButton7") : Q("SpeedButton6"));
        ASSERT_SOON(button->isVisible());
        bool seen = false;
        // The handler is set before the click, because the modal window runs its own event loop
        // and the click does not return until that window closes. All checks on the window
        // therefore happen inside the handler.
        WhenModal([&](QWidget* m) {
            seen = true;
            // A failed ASSERT leaves the handler early. The guard then still closes the window,
            // without which the modal loop would keep the test waiting.
            auto close = qScopeGuard([m] { m->close(); });
            auto* z = FrameIn<TAsystentPrzychodyZwolnioneOdPodatkuFrame>(m);
            ASSERT_TRUE(z);
            EXPECT_EQ(m->windowTitle(), Q("Asystent - Przychody zwolnione od podatku podatnika"));
            EXPECT_FALSE(z->TopBar()->isVisible());
            const char* const order[] = {"FPIT36PIT37_PrzychZwolnOdPodatStosPrac",
                                         "FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8",
                                         "PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn", "SpeedButton1"};
            // The tags follow the array's index from 0, so the contributions button, the fourth
            // entry, has tag 3.
            for (int t = 0; t < 4; ++t)
                EXPECT_EQ(ControlTag(z->Control(QLatin1String(order[t]))), t);
            ASSERT_SOON(QApplication::focusWidget() == z->Edit(QLatin1String(order[0])));
            for (TAsystentField* field : z->AsystentItem()->AsystentFields())
                EXPECT_FALSE(field->IsMessageVisibleInMainList);
            // The second road finds the node of the first, moved to the foreign side by the annex.
            QTest::keyClick(z->Edit(QLatin1String(order[0])), Qt::Key_A, Qt::ControlModifier);
            // The whole text was selected just before, so the typing replaces it. In the second
            // pass the edit already holds 5000, and without the selection the new digits would be
            // added to it.
            QTest::keyClicks(z->Edit(QLatin1String(order[0])), zg ? Q("7000") : Q("5000"));
            QTest::keyClick(z->Edit(QLatin1String(order[0])), Qt::Key_Tab);
            ASSERT_SOON(QApplication::focusWidget() == z->Edit(QLatin1String(order[1])));
            if (!zg) IncomePicture(m, Q("przychody-zwolnione-modal"));
            // The accept bar comes up once something has changed, and its button cannot be clicked
            // until then.
            ASSERT_SOON(z->AcceptCancelContent()->isVisible());
            QTest::mouseClick(z->AcceptButton(), Qt::LeftButton);
            QApplication::processEvents();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_SOON(seen);
        const auto [razem, pkt148] = ZwolnioneBoxy();
        ASSERT_TRUE(razem && pkt148);
        // One amount is filled, so the total and its pkt 148 part are equal. The second pass
        // expects 7000 and not 12000: the amount replaced the earlier one on the same node, and no
        // second node was added.
        EXPECT_EQ(Kw(razem), zg ? 7000.0 : 5000.0);
        EXPECT_EQ(Kw(pkt148), zg ? 7000.0 : 5000.0);
        // One item of the person's, in the collection of the engine's side, and one tree entry.
        EXPECT_EQ(Zwolnione(!zg)->Count(), 1);
        // In the first pass the item is in the domestic collection and the foreign one is empty;
        // in the second it is the reverse. An item left behind on the old side would make the node
        // appear twice.
        EXPECT_EQ(Zwolnione(zg)->Count(), 0);
        auto* item = dynamic_cast<TAsystentPrzychodyZwolnioneOdPodatkuItem*>(Zwolnione(!zg)->Item(0));
        ASSERT_TRUE(item && item->PrzychodyZwolnioneOdPodatku());
        // The node's own side is checked as well, so the collection it stands in cannot differ
        // from what the engine says.
        EXPECT_EQ(item->PrzychodyZwolnioneOdPodatku()->GetPolska(), !zg);
        EXPECT_EQ(item->Caption(), Q("Przychody zwolnione od podatku podatnika"));
        ASSERT_SOON(TreeEntries(Q("Przychody zwolnione od podatku podatnika")) == 1);
        // Opened again, the window shows the same node.
        seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            auto* z = FrameIn<TAsystentPrzychodyZwolnioneOdPodatkuFrame>(m);
            // The first digit is enough to tell 5000 from 7000 and leaves the number's formatting
            // open.
            EXPECT_TRUE(z && z->Edit(Q("FPIT36PIT37_PrzychZwolnOdPodatStosPrac"))
                                 ->text()
                                 .startsWith(zg ? Q("7") : Q("5")));
            // Escape leaves the window without accepting, so this second visit must not change the
            // counts checked below.
            QTest::keyClick(m, Qt::Key_Escape);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_SOON(seen);
        EXPECT_EQ(Zwolnione(!zg)->Count(), 1);
        EXPECT_EQ(Zwolnione(zg)->Count(), 0);
        ASSERT_SOON(TreeEntries(Q("Przychody zwolnione od podatku podatnika")) == 1);
        if (!zg) {
            // The employment frame goes before the next road.
            QPointer<TAsystentStosunekPracyFrame> alive = f;
            // Cancelling may leave the frame's deletion posted for later, and the test body does
            // not return to an event loop between the passes. Sending the deferred deletions here
            // clears the frame away before the next one opens.
            f->Cancel();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The foreign collection, searched first, adds nothing for a person whose node is domestic; the window's
// contributions button opens their window over it.
TEST_F(ZwolnioneTest, AnExistingDomesticNodeIsShownFromTheDomesticCollection) {
    // The node is made directly in the engine, not through a collection, so the assistant has to
    // be told by UpdateControls before the domestic collection shows it.
    ASSERT_TRUE(Engine()->GetPrzychodyZwolnioneOdPodatku()->Add(kdPod));
    A->UpdateControls();
    ASSERT_EQ(Zwolnione(true)->Count(), 1);
    // The foreign collection is empty and still refuses, because the person's node already exists
    // on the other side. Null here is what lets the search go on to the domestic collection.
    EXPECT_FALSE(Zwolnione(false)->AddItem());
    TAsystentItem* caller = Kolekcja<TAsystentStosunekPracyCollection>(kdPod, true)->AddItem();
    ASSERT_TRUE(caller);
    bool seen = false;
    QString skladki;
    WhenModal([&](QWidget* m) {
        seen = true;
        auto* z = FrameIn<TAsystentPrzychodyZwolnioneOdPodatkuFrame>(m);
        // The nodes are compared by identity, so a new node with the same content would not pass.
        EXPECT_TRUE(z && z->AsystentItem()->AsyNode() == Zwolnione(true)->Item(0)->AsyNode());
        EXPECT_EQ(Zwolnione(false)->Count(), 0);
        // The contributions button opens their window over this one.
        WhenModalMatching([m](QWidget* w) { return w != m; },
                          [&](QWidget* w) {
                              // The title is kept in a variable and compared after both windows
                              // are closed, which keeps the handler short and lets Escape close
                              // the inner window at once.
                              skladki = w->windowTitle();
                              QTest::keyClick(w, Qt::Key_Escape);
                          });
        // The outer window is still up while the inner one opens, so the watcher set above accepts
        // any modal window except the outer one. It has to be in place before this click, which
        // blocks until the inner window closes.
        if (z) QTest::mouseClick(z->Control(Q("SpeedButton1")), Qt::LeftButton);
        QTest::keyClick(m, Qt::Key_Escape);
    });
    A->ShowPrzychodZwolnionyOdPodatku(caller, kdPod);
    // No waiting is needed: the call returns after its modal window has closed, so the handler has
    // run by now if it was going to.
    EXPECT_TRUE(seen);
    EXPECT_EQ(skladki, Q("Asystent - Składki ZUS / KRUS"));
    EXPECT_EQ(Zwolnione(true)->Count(), 1);
    EXPECT_EQ(Zwolnione(false)->Count(), 0);
    // No caller, no window.
    A->ShowPrzychodZwolnionyOdPodatku(nullptr, kdPod);
}

// A spouse without a node while the identification says no spouse all year: the question is put once, and
// "Nie" shows nothing and adds nothing.
TEST_F(ZwolnioneTest, TheSpouseQuestionAnsweredNoShowsNothing) {
    TIntfPtr<IDaneIdentyfikacyjne> pod = Engine()->GetDaneIdentyfikacyjne()->Add(kdPod);
    TIntfPtr<IAsyBoolean> bez = pod ? pod->GetPodatnikBezMalzonek() : nullptr;
    ASSERT_TRUE(bez);
    // The flag is set on the taxpayer's identification, while the window is asked for the spouse
    // below. This contradiction is what brings up the question.
    bez->SetValue(true);
    TAsystentItem* caller = Kolekcja<TAsystentStosunekPracyCollection>(kdPod, true)->AddItem();
    ASSERT_TRUE(caller);
    // Every question is answered "Nie" and counted, while the test runs.
    int questions = 0;
    // A repeating timer is used instead of a handler for a single window, so that a second
    // question would be answered and counted too, and not block the test.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        for (QAbstractButton* b : m->findChildren<QAbstractButton*>())
            if (b->text() == Q("Nie")) {
                // Returning right after the click counts one box once per tick, however many
                // buttons it has.
                ++questions;
                b->click();
                return;
            }
    });
    poll.start();
    A->ShowPrzychodZwolnionyOdPodatku(caller, kdMal);
    // The timer goes on running during this pause, so a question put late would still raise the
    // count above 1.
    QTest::qWait(200);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Zwolnione(true, kdMal)->Count() + Zwolnione(false, kdMal)->Count(), 0);
    // Empty collections alone would not rule out a node that they fail to show, so the engine is
    // asked too: nothing for the spouse, and no item for anyone.
    EXPECT_FALSE(Engine()->GetPrzychodyZwolnioneOdPodatku()->HasData(kdMal));
    EXPECT_EQ(Engine()->GetPrzychodyZwolnioneOdPodatku()->GetItemCount(), 0);
}

TEST_F(ZwolnioneTest, ProcessedSalesFillThePit28RowsAndShowTheYearsLimit) {
    auto* f = OpenFrame<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame>(
        Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdPod, true));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_FALSE(f->Label5()->text().contains(Q("<limit>")));
    EXPECT_TRUE(f->Label5()->text().contains(Q("zł rocznie")));
    // The amount is checked only for being there, a digit right after "kwoty", so the test holds
    // whatever the limit of the open year is.
    EXPECT_TRUE(f->Label5()->text().contains(QRegularExpression(Q("kwoty \\d"))));
    EXPECT_TRUE(f->Label2()->text().contains(Q("zwierzęcych podatnika opodatkowane wg SKALI")));
    EXPECT_FALSE(f->Control(Q("HelpButton"))->isVisibleTo(f));
    // The revenue edit has no requirement here, while its counterpart in the scale-taxed frame
    // carries the taxpayer's scale one.
    EXPECT_EQ(f->Edit(Q("Przychod"))->FormulRequire(), uAsystentControls::afrNone);
    const char* const order[] = {"Przychod", "PrzychodArt17", "SpeedButton4", "SpeedButton1"};
    // The tags start at 1 in this frame, so the entry at index 0 has tag 1 and the last one tag 4.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(ControlTag(f->Control(QLatin1String(order[t]))), t + 1);
    f->SetFocusFirstControl();
    ASSERT_SOON(QApplication::focusWidget() == f->Edit(Q("Przychod")));

    // Both amounts empty: the message, and the frame stays.
    f->SetAcceptCancelContentVisible(true);
    bool seen = false;
    WhenModal([&](QWidget* m) {
        seen = true;
        EXPECT_TRUE(m->findChild<QLabel*>() != nullptr);
        // The box may hold several labels, so the message is looked for among all of them and it
        // is enough that one begins with it.
        bool text = false;
        for (QLabel* l : m->findChildren<QLabel*>())
            text =
                text || l->text().startsWith(Q("Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz "
                                               "0,00 w odpowiednim polu."));
        EXPECT_TRUE(text);
        QTest::keyClick(m, Qt::Key_Return);
    });
    QPointer<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame> alive = f;
    // Nothing has been typed yet, so the accept bar would not be up by itself. It was switched on
    // by hand above to make this click possible.
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(seen);
    QApplication::processEvents();
    // Pending events are processed first, so a frame that had been told to close would be gone by
    // now. That it is still there shows the refusal kept it open.
    ASSERT_TRUE(alive);

    Type(f->Edit(Q("Przychod")), Q("12000"));
    Type(f->Edit(Q("PrzychodArt17")), Q("800"));
    // "Kwoty ryczałtu" opens the flat-rate amounts paid in their modal window.
    QString title;
    WhenModal([&](QWidget* m) {
        title = m->windowTitle();
        QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::mouseClick(f->Control(Q("SpeedButton4")), Qt::LeftButton);
    // The title is filled in inside the handler, so a text that is no longer empty also proves
    // that the window opened.
    ASSERT_SOON(!title.isEmpty());
    EXPECT_EQ(title, Q("Asystent - Zaliczki"));
    IncomePicture(f, Q("sprzedaz-przetworzonych-ryczalt-polska"));
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    Ex2022::uPIT28::TPIT28* p = PIT28();
    ASSERT_TRUE(p);
    // The two amounts go to separate boxes of the PIT-28 and are not added together: 12000 in one,
    // 800 in the other.
    EXPECT_EQ(Kw(p->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska), 12000.0);
    EXPECT_EQ(Kw(p->PIT28_pp1Przych20art17Polska), 800.0);

    // The foreign item shows its help button; 0,00 alone is an amount.
    f = OpenFrame<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame>(
        Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdPod, false));
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->Control(Q("HelpButton"))->isVisibleTo(f));
    IncomePicture(f, Q("sprzedaz-przetworzonych-ryczalt-zagranica"));
    // Zero is an entered amount, unlike an empty field. The other revenue stays empty, so one
    // filled field is enough for the frame to be accepted.
    Type(f->Edit(Q("PrzychodArt17")), Q("0"));
    alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
}

TEST_F(ZwolnioneTest, TheSpousesProcessedSalesNameTheSpouseOnce) {
    MakeJoint();
    ASSERT_TRUE(A);
    auto* col = Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdMal, true);
    ASSERT_TRUE(col);
    auto* f = OpenFrame<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame>(col);
    ASSERT_TRUE(f);
    const QString text = f->Label2()->text();
    // The text names the person in two places, so the count of 2 means that each place was filled
    // once.
    EXPECT_EQ(text.count(Q("małżonka")), 2);
    EXPECT_FALSE(text.contains(Q("%s")));
    f->UpdateFrame();
    // A second update finds no placeholder left and must leave the text as it is, otherwise the
    // person would be named again each time the frame refreshes.
    EXPECT_EQ(f->Label2()->text(), text);
}

// A spouse who died gets no flat-rate processed sales: the notice names the module with the spouse's name.
TEST_F(ZwolnioneTest, ADeceasedSpouseGetsNoProcessedSalesOfTheirOwn) {
    MakeJoint();
    ASSERT_TRUE(A);
    // The spouse's identification through its collection, which gives the items their name suffix.
    TIntfPtr<IDaneIdentyfikacyjne> mal;
    for (TAsystentCollection* c : A->DaneIdentyfikacyjne)
        if (c->MenuKogo() == kdMal) {
            // An item is added only when the collection has none, and the count is tested again
            // because adding may yield nothing.
            if (c->Count() == 0) c->AddItem();
            if (c->Count() > 0) mal = AsystentQuery<IDaneIdentyfikacyjne>(c->Item(0)->AsyNode());
        }
    ASSERT_TRUE(mal);
    mal->GetImie()->SetAsVariant(Q("Anna"));
    mal->GetNazwisko()->SetAsVariant(Q("Nowak"));
    mal->GetMalzonekZmarl()->SetValue(true);
    // The names and the death were set on the engine's node, and the captions that carry the name
    // are checked after this refresh.
    A->UpdateControls();
    auto* col = Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdMal, true);
    ASSERT_TRUE(col);
    EXPECT_EQ(col->ItemCaption(), Q("Sprzedaż przetworzonych produktów ryczałt małżonka (Anna Nowak)"));
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    // AddItem blocks while its notice is shown, so the timer collects the texts and closes the
    // window from inside the modal loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        for (QLabel* l : m->findChildren<QLabel*>())
            if (!l->text().isEmpty()) texts << l->text();
        m->close();
    });
    poll.start();
    EXPECT_EQ(col->AddItem(), nullptr);
    EXPECT_EQ(col->Count(), 0);
    // A fragment is looked for in the joined texts, so the wording around it is free to change.
    // What counts is that the module is named together with the spouse's name.
    EXPECT_TRUE(texts.join(u'\n').contains(
        Q("utworzyć moduł \"Sprzedaż przetworzonych produktów ryczałt małżonka (Anna Nowak)\"")))
        << texts.join(u'\n').toStdString();
    // The same topic still gives the taxpayer an item, which shows that the refusal depends on the
    // person and not on the topic.
    EXPECT_NE(Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdPod, true)->AddItem(),
              nullptr);
}

// The exemption sets the PIT-28's choice; deleting it while the flat-rate sales exist is refused by the
// engine with its message, and the item stays.
TEST_F(ZwolnioneTest, TheFlatRateExemptionSetsThePit28ChoiceAndStaysWhileAFlatRateModuleExists) {
    // The sales item is made first because it plays the other flat-rate module, whose existence is
    // the reason the engine refuses the deletion at the end.
    auto* sprzedaz = Kolekcja<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection>(kdPod, true);
    TAsystentItem* s = sprzedaz->AddItem();
    ASSERT_TRUE(s);
    auto* si = dynamic_cast<TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem*>(s);
    // The amount is set on the item's field directly, without opening the sales frame, and it
    // needs a Currency value wrapped in a QVariant.
    si->Przychod->SetAsVariant(QVariant::fromValue(Currency::FromInt(9000)));
    A->UpdateControls();
    auto* col = Kolekcja<TAsystentZwolnienieRyczaltCollection>(A->FZwolnieniaRyczalt, kdPod);
    ASSERT_TRUE(col);
    auto* f = OpenFrame<TAsystentZwolnienieRyczaltFrame>(col);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_EQ(ControlTag(f->CheckBox(Q("TakOdCalosciPrzychodow"))), 1);
    EXPECT_EQ(ControlTag(f->CheckBox(Q("Nie"))), 3);
    QTest::mouseClick(f->CheckBox(Q("TakOdCzesciPrzychodow")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("TakOdCzesciPrzychodow"))->isChecked());
    IncomePicture(f, Q("zwolnienie-ryczalt"));
    QPointer<TAsystentZwolnienieRyczaltFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    Ex2022::uPIT28::TPIT28* p = PIT28();
    ASSERT_TRUE(p && p->PIT28_CzyZwolnienie);
    ASSERT_TRUE(p->PIT28_CzyZwolnienie->GetItems(1));
    // The choices are counted from 0, so the tick on "TakOdCzesciPrzychodow" is found at index 1,
    // and index 0 has to be off because one answer excludes the other.
    EXPECT_TRUE(p->PIT28_CzyZwolnienie->GetItems(1)->GetValue());
    EXPECT_FALSE(p->PIT28_CzyZwolnienie->GetItems(0)->GetValue());

    ASSERT_EQ(col->Count(), 1);
    QString message;
    // The handler is set before Delete, since the refusal comes as a modal box. It picks out the
    // message by its beginning and then confirms the box with Return.
    WhenModal([&](QWidget* m) {
        for (QLabel* l : m->findChildren<QLabel*>())
            if (l->text().startsWith(Q("Nie można usunąć"))) message = l->text();
        QTest::keyClick(m, Qt::Key_Return);
    });
    col->Item(0)->Delete();
    // The collections are brought in line with the engine before the count is read. Had the node
    // really been removed, the count below would now be 0.
    A->UpdateControls();
    // The variable stays empty when no box appears, so this comparison checks both that the
    // refusal was shown and how it was worded.
    EXPECT_EQ(message, Q("Nie można usunąć modułu \"Dodatkowe informacje ryczałt podatnika\" - podanie tych "
                         "danych jest wymagane jak istnieją inne moduły ryczałtowe."));
    EXPECT_EQ(col->Count(), 1);
}

} // namespace test_asystent_przychody_zwolnione_frames
