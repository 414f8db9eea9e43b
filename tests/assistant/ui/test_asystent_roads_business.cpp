// Names typed in the identification data of a joint settlement, followed into the column headers of the
// contributions, where a name longer than twelve characters is cut and ends with "...".
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_dane_identyfikacyjne_frame.h"
#include "assistant/ui/asystent_skladki_zus_frame.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_roads_business {

using namespace assistant_fixture;
using uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneCollection;
using uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneFrame;
using uAsystentSkladkiZUSFrame::TAsystentSkladkiZUSCollection;
using uAsystentSkladkiZUSFrame::TAsystentSkladkiZUSFrame;

struct RoadsBusinessTest : TopicFixture {
    TAsystentDaneIdentyfikacyjneCollection* Dane(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->DaneIdentyfikacyjne)
            if (auto* t = dynamic_cast<TAsystentDaneIdentyfikacyjneCollection*>(c);
                t && t->MenuKogo() == Kogo)
                return t;
        return nullptr;
    }
    // Types the person's names into the identification frame and accepts them with the mouse.
    void Nazwij(TKogoDane Kogo, const QString& Imie, const QString& Nazwisko) {
        auto* f = OpenFrame<TAsystentDaneIdentyfikacyjneFrame>(Dane(Kogo));
        ASSERT_TRUE(f);
        ASSERT_SOON(f->isVisible());
        Type(f->Edit("Imie"), Imie);
        Type(f->Edit("Nazwisko"), Nazwisko);
        QPointer<TAsystentDaneIdentyfikacyjneFrame> alive = f;
        QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
        ASSERT_SOON(!alive || !alive->isVisible());
    }
    TAsystentSkladkiZUSFrame* Skladki() {
        auto* col = A->SkladkiZUS.empty()
                        ? nullptr
                        : dynamic_cast<TAsystentSkladkiZUSCollection*>(A->SkladkiZUS.front());
        auto* f = OpenFrame<TAsystentSkladkiZUSFrame>(col);
        if (f) {
            EXPECT_TRUE(QTest::qWaitFor([f] { return f->isVisible(); }, 5000));
        }
        return f;
    }
};

TEST_F(RoadsBusinessTest,
       NamesFromTheIdentificationDataAreCutAfterTwelveCharactersInTheContributionsHeaders) {
    MakeJoint();
    // Twelve characters stand whole; thirteen and more are cut.
    Nazwij(kdPod, Q("Jan"), Q("Kowalski"));
    Nazwij(kdMal, Q("Katarzyna"), Q("Nowak"));
    TAsystentSkladkiZUSFrame* f = Skladki();
    ASSERT_TRUE(f);
    for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(f->PodatnikHeader(b)->text(), Q("Podatnika (Jan Kowalski)"));
        EXPECT_EQ(f->MalzonekHeader(b)->text(), Q("Małżonka (Katarzyna No...)"));
    }
    BusinessPicture(f, Q("road-skladki-zus-imiona"), WholeHeight);

    // A name changed afterwards is what the headers show the next time.
    Nazwij(kdPod, Q("Jan"), Q("Kowalskiewicz"));
    f = Skladki();
    ASSERT_TRUE(f);
    for (int b = 1; b <= 3; ++b)
        EXPECT_EQ(f->PodatnikHeader(b)->text(), Q("Podatnika (Jan Kowalski...)"));
    // The road ran in the harness; the main window's "Asystent" tab stays hidden all the same.
    EXPECT_FALSE(W->TabItemAsystent()->isVisibleTo(W));
}

} // namespace test_asystent_roads_business
