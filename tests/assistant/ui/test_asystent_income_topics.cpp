// What the income topics share, one table for all of them: the collections of both business topics per
// person and side, and the menu rows that open each topic's frame on its side.
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_dg_ryczalt_frame.h"
#include "assistant/ui/asystent_dg_zasady_ogolne_frame.h"
#include "assistant/ui/asystent_emerytura_frame.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_prawa_autorskie_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"

#include <QPushButton>

#include <functional>

namespace test_asystent_income_topics {

using namespace assistant_fixture;
using uAsystentDGRyczaltFrame::TAsystentDGRyczaltFrame;
using uAsystentDGRyczaltFrame::TDGRyczaltAsystentCollection;
using uAsystentDGZasadyOgolneFrame::TAsystentDGZasadyOgolneFrame;
using uAsystentDGZasadyOgolneFrame::TDGZasadyOgolneAsystentCollection;
using uAsystentEmeryturaFrame::TAsystentEmeryturaCollection;
using uAsystentEmeryturaFrame::TAsystentEmeryturaFrame;
using uAsystentPrawaAutorskieFrame::TAsystentPrawaAutorskieCollection;
using uAsystentPrawaAutorskieFrame::TAsystentPrawaAutorskieFrame;

// Fixture for tests that run several topics through one table. It finds a collection by its class,
// person and side in the assistant's two income lists and wraps that search in a std::function, so
// rows about different collection classes can share one column type.
struct IncomeTopicsTest : TopicFixture {
    // The flat rate's sections are wider than the window the harness opens with.
    void SetUp() override {
        // The base set-up has to come first, because the window resized next is used as already
        // made. The events are then processed so that the new size is handled before a test body
        // starts to click.
        TopicFixture::SetUp();
        W->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    // The topic's collection of the person (its own, not the menu's) and the side.
    template <class TCol> TAsystentCollection* Kolekcja(TKogoDane Kogo, bool Polska) const {
        // Both lists mix the collections of several topics. The cast gives null for another
        // topic's class, so the person is compared only on a collection of the wanted one, and the
        // first match wins.
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TCol*>(c); t && t->Kogo() == Kogo) return t;
        // No match gives null, which the tests check before they use the result.
        return nullptr;
    }
    // A topic's collections, found by person and side.
    using TTopic = std::function<TAsystentCollection*(TKogoDane, bool)>;
    // The returned function keeps a pointer to the fixture, so it must not be used after the test
    // that made it.
    template <class TCol> TTopic Own() const {
        return [this](TKogoDane Kogo, bool Polska) { return Kolekcja<TCol>(Kogo, Polska); };
    }
    // Being static, one instance per frame class has the plain type bool (*)(IAsystentFrame*) and
    // fits a table column. A null frame gives false, as a cast of null is null.
    template <class TFrame> static bool Is(IAsystentFrame* F) { return dynamic_cast<TFrame*>(F) != nullptr; }
};

// Two topics, two persons and two sides make the eight rows. A new topic with the same rules needs
// only rows of its own, not new checks.
TEST_F(IncomeTopicsTest, EachPersonHasADomesticAndAForeignBusinessCollection) {
    const TTopic ryczalt = Own<TDGRyczaltAsystentCollection>();
    const TTopic zasady = Own<TDGZasadyOgolneAsystentCollection>();
    const QString ryczaltPath = Q("\"Działalność gospodarcza ryczałt\"");
    const QString zasadyPath = Q("\"Pozarolnicza działalność gospodarcza\"");
    const struct {
        TTopic Topic;
        TKogoDane Kogo;
        bool Polska;
        TMenuID Menu;
        const char* GUID;
        const char* Caption;
        // A reference member: it binds to the path strings declared above the table, which
        // therefore have to outlive it.
        const QString& Path;
    } cases[] = {
        {ryczalt, kdPod, true, ryczalt_DG, "DCAD78F0907C4D02A2022E91EC4FFEBB",
         "Działalność gospodarcza ryczałt podatnika", ryczaltPath},
        {ryczalt, kdMal, true, ryczalt_DG, "2EE4BF93C0A246B79E2F4605DB2130D5",
         "Działalność gospodarcza ryczałt małżonka", ryczaltPath},
        {ryczalt, kdPod, false, ryczalt_zagr_DG, "C961A57967F949A8A94ADB3C8854B47D",
         "Działalność gospodarcza ryczałt podatnika", ryczaltPath},
        {ryczalt, kdMal, false, ryczalt_zagr_DG, "1E16C5E9FABA4E489E2DD0331DB0F860",
         "Działalność gospodarcza ryczałt małżonka", ryczaltPath},
        {zasady, kdPod, true, przych_DG, "6CCB0D32255A4C419C5C5318CC600948",
         "Pozarolnicza działalność gospodarcza podatnika", zasadyPath},
        {zasady, kdMal, true, przych_DG, "51996E8C59EF40C9819BADAAF6CB2C38",
         "Pozarolnicza działalność gospodarcza małżonka", zasadyPath},
        {zasady, kdPod, false, przych_zagr_DG, "4E8AA30C32E14636BA236DFDA7F4F504",
         "Pozarolnicza działalność gospodarcza podatnika", zasadyPath},
        {zasady, kdMal, false, przych_zagr_DG, "55B84C0B15024E76A039DCE0BCC7EA9D",
         "Pozarolnicza działalność gospodarcza małżonka", zasadyPath},
    };
    for (const auto& c : cases) {
        // The rows share the same checks, so the GUID in the failure message is what tells which
        // row failed.
        SCOPED_TRACE(c.GUID);
        TAsystentCollection* col = c.Topic(c.Kogo, c.Polska);
        ASSERT_TRUE(col);
        // The same person's lookup on the other side must give another object. For example, kdPod
        // at home and kdPod abroad may not share one collection, even though their captions are
        // equal.
        EXPECT_NE(c.Topic(c.Kogo, !c.Polska), col);
        EXPECT_EQ(col->MenuID(), c.Menu);
        EXPECT_EQ(col->MenuKogo(), c.Kogo);
        EXPECT_EQ(col->MaxCount(), -1);
        EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
        EXPECT_EQ(col->GUID(), Q(c.GUID));
        EXPECT_EQ(col->Caption(), Q(c.Caption));
        EXPECT_EQ(col->ItemCaption(), Q(c.Caption));
        // The tree caption is the same in all eight rows and names neither topic nor person.
        EXPECT_EQ(col->GetTreeCaption(), Q("Przychód"));
        EXPECT_EQ(col->MenuPath(), c.Path);
    }
}

// The taxpayer's menu rows of the business, pension and authors' rights topics open a new item's frame
// on their side.
TEST_F(IncomeTopicsTest, TheMenuRowsOpenEachTopicsFrameOnItsSide) {
    // The pension's collections are the menu's person's.
    const TTopic emerytura = [this](TKogoDane Kogo, bool Polska) -> TAsystentCollection* {
        return Przychody<TAsystentEmeryturaCollection>(Kogo, Polska);
    };
    const TTopic ryczalt = Own<TDGRyczaltAsystentCollection>();
    const TTopic zasady = Own<TDGZasadyOgolneAsystentCollection>();
    const TTopic prawa = Own<TAsystentPrawaAutorskieCollection>();
    TAsystentMenuFrame* menu = MainFrame->AsystentTree()->Menu()->AsystentMenuFrame1();
    const struct {
        TMenuID Id;
        bool Polska;
        TTopic Topic;
        // A plain function pointer is enough here because the check needs no fixture state, while
        // the topic's lookup does.
        bool (*IsFrame)(IAsystentFrame*);
    } cases[] = {
        {przych_DG, true, zasady, &Is<TAsystentDGZasadyOgolneFrame>},
        {przych_zagr_DG, false, zasady, &Is<TAsystentDGZasadyOgolneFrame>},
        {ryczalt_DG, true, ryczalt, &Is<TAsystentDGRyczaltFrame>},
        {ryczalt_zagr_DG, false, ryczalt, &Is<TAsystentDGRyczaltFrame>},
        {przych_Emer, true, emerytura, &Is<TAsystentEmeryturaFrame>},
        {przych_zagr_Emer, false, emerytura, &Is<TAsystentEmeryturaFrame>},
        {przych_prawa, true, prawa, &Is<TAsystentPrawaAutorskieFrame>},
        {przych_zagr_prawa, false, prawa, &Is<TAsystentPrawaAutorskieFrame>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Id));
        QPushButton* row = c.Polska ? menu->btnPrzychodyWPolsce() : menu->btnPrzychodyZagraniczne();
        // Only the taxpayer's collections are looked up. Each row has a topic and side of its own,
        // so the count of one below does not depend on what an earlier row left behind.
        TAsystentCollection* col = c.Topic(kdPod, c.Polska);
        // The row's popup and the topic's button, as a person clicks them.
        IAsystentFrame* f = OpenFromMenu(row, c.Id);
        ASSERT_TRUE(f);
        ASSERT_EQ(col->Count(), 1);
        // The frame that the click returned must be the one the new item holds, not merely a frame
        // of the right class.
        EXPECT_EQ(f, col->Item(0)->AsystentFrame());
        EXPECT_TRUE(c.IsFrame(f));
        f->Cancel();
        // Objects released with deleteLater are not destroyed by ordinary event processing inside
        // the test body, so their deletion events are sent explicitly, for all receivers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next row starts only when no frame is left open, so it cannot pick up this one.
        ASSERT_SOON(A->AsystentFrameList.empty());
    }
}

} // namespace test_asystent_income_topics
