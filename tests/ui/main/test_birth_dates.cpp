// A date of birth the program holds is put where a form asks for it: an annex's or a return's date box takes
// the person's date as the return shows it.
#include "main_form_fixture.h"
#include "window_steps.h"

#include "settlement/value_text.h"

namespace test_birth_dates {

using namespace window_steps;

struct BirthDates : MainFormTest, TWindowSteps {
    // A window on a new settlement of the taxpayer with a return of the kind, shown.
    void Open(TRyco_2022 Kind) {
        StartCore();
        w = NewWindow();
        OpenNew(w);
        TPITFormul* f = AddForm(w, Kind);
        ASSERT_TRUE(f);
        ASSERT_NO_FATAL_FAILURE(ShowFormView(w, f));
    }
};

// A PESEL typed into the return: the date it codes goes where a form asks for the date, on the forms that
// take a NIP only too (PIT/B box 6 under a PIT-36, PIT-36L box 10), as on PIT/ZG.
TEST_F(BirthDates, TheDateOfBirthOfThePersonsPESELFillsEveryFormsDateBox) {
    struct TCase {
        TRyco_2022 Return;
        std::vector<std::pair<TRyco_2022, const char*>>
            Dates; // a form (the return itself: its kind), its box
    };
    const TCase cases[] = {
        {PIT36, {{PIT36, "14"}, {PITB, "6"}, {PITZG, "5"}}},
        {PIT36L, {{PIT36L, "10"}, {PITB, "6"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(cFormulSymbols()[size_t(c.Return)].Symbol.toStdString());
        ASSERT_NO_FATAL_FAILURE(Open(c.Return));
        TPITFormul* ret = r()->AllPITFormulList().front();
        std::vector<std::pair<TPITFormul*, const char*>> boxes;
        for (const auto& [kind, box] : c.Dates) {
            TPITFormul* f = kind == c.Return ? ret : AddAnnex(ret, kind);
            ASSERT_TRUE(f) << box;
            boxes.emplace_back(f, box);
        }
        w->FormulTreeUpdate();
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("1")), QStringLiteral("85052312341")));
        for (const auto& [f, box] : boxes)
            EXPECT_EQ(Value(f, QLatin1String(box)).toStdString(), "23-05-1985")
                << f->FormulName().Caption.toStdString() << " poz. " << box;
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_birth_dates
