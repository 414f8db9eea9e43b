// Sequences of commands after which the window's settlement differed from the same one opened anew: each
// now ends as a fresh calculation does.
#include "fresh_check.h"

#include <map>

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_faults {

struct FreshFaults : FreshWindowTest {
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
};

TEST_F(FreshFaults, AnAmountTypedAndUndoneLeavesTheCalculatedChoicesAsAFreshCalculation) {
    ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
    ExpectFresh("opened");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("112")), QStringLiteral("85000")));
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ExpectFresh("undone");
}

// The person's address typed into the return, then a form added: the person's record keeps the parts as the
// person's, as the file opened again has them.
TEST_F(FreshFaults, AFormAddedLeavesTheAddressTypedIntoTheReturnAsThePersons) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(r()->AllPITFormulList().front()));
    ASSERT_SOON_LONG(Shown());
    for (const auto& [box, value] : {std::pair{"16", "MAZOWIECKIE"}, std::pair{"17", "WARSZAWA"}})
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(box)), QLatin1String(value)));
    ExpectFresh("typed");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ExpectFresh("added");
}

// A form added and the addition undone: the views of the forms the undo takes away go while their forms
// still are, and no view is left on a form other than the one it was made for.
struct ViewsOutliveNoForm : FreshFaults {
    struct TMade {
        TPITFormul* Form;
        TPITFormul* Owner;
    };
    std::map<TWidokStronFormularzy*, std::vector<TMade>> made;
    QStringList faults;
    // A form is still the one a view was made for when the settlement holds it under the same owner.
    QString Gone(const std::vector<TMade>& Forms) const {
        const auto& all = r()->AllPITFormulList();
        for (const TMade& m : Forms)
            if (std::find(all.begin(), all.end(), m.Form) == all.end() || m.Form->OwnerFormul() != m.Owner)
                return QStringLiteral("a view holds a form freed under it");
        return {};
    }
    void Watch() {
        for (IWidokStronFormularzy* i : core()->WidokStronFormularzyList()) {
            auto* v = dynamic_cast<TWidokStronFormularzy*>(i);
            if (!v || made.count(v)) continue;
            for (uFormulComponents::TFormularz* f : v->Formularze())
                made[v].push_back({f->PITFormul(), f->PITFormul()->OwnerFormul()});
            v->OnDestroy().Add(
                [this, v](void*) {
                    if (QString g = Gone(made[v]); !g.isEmpty()) faults << g + QStringLiteral(" (destroyed)");
                    made.erase(v);
                },
                this);
        }
    }
    void ExpectViewsOnTheirForms(const char* After) {
        for (const auto& [v, forms] : made)
            if (QString g = Gone(forms); !g.isEmpty()) faults << g + QStringLiteral(" (kept)");
        EXPECT_EQ(faults.join(u'|').toStdString(), "") << After;
    }
};

TEST_F(ViewsOutliveNoForm, AFormAddedThenUndoneAndRedoneLeavesEveryViewOnALiveForm) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_SOON_LONG(w->ActivePageView() && !w->GetLockInterface());
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ASSERT_SOON_LONG(r()->AllPITFormulList().size() == 2 && !w->GetLockInterface());
    Watch();
    ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
    ASSERT_EQ(r()->AllPITFormulList().size(), 1u);
    ExpectViewsOnTheirForms("undone");
    ExpectFresh("undone");
    Watch();
    ASSERT_NO_FATAL_FAILURE(Menu("miPrzywroc"));
    ASSERT_EQ(r()->AllPITFormulList().size(), 2u);
    ExpectViewsOnTheirForms("redone");
    ExpectFresh("redone");
}

} // namespace test_fresh_faults
