// Amounts typed into the boxes a PIT/D gives their amounts: the annex's amount replaces them at once, as a
// fresh calculation gives it.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"

namespace test_fresh_housing {

using namespace window_steps;
using namespace fresh_check;

struct HousingTargetFaults : FreshWindowTest {
    void Show(TPITFormul* F) {
        ASSERT_TRUE(core()->WidokStronFormularzyActiveByFormul(F));
        ASSERT_SOON_LONG(Shown() == F);
    }
};

// The number a form shows for the box of a person (a part of the analytic name) and class, or empty.
QString SymbolOf(TPITFormul* F, const QString& Person, const QString& Class) {
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i);
            item && item->GetAnalytic().contains(Person) &&
            item->GetAnalytic().endsWith(Class + QStringLiteral(".Kwota")))
            return item->GetUserSymbol();
    return {};
}

// With a PIT/D in the set the annex gives the PIT-36/37 interest and acquired-rights boxes their amounts,
// typed or not, in every column it fills; the PIT-28 boxes keep what is typed.
TEST_F(HousingTargetFaults, AnAmountTypedIntoABoxThePITDGivesIsWhatAFreshCalculationMakesOfIt) {
    struct TCase {
        TDataTransfer_RodzajRozliczenia Kind;
        TRyco_2022 Return;
        const char* Row;
        bool Income;        // the PIT-37's employment income given first
        const char* Person; // the target's person in its analytic name
        const char* Class;
        const char* Owner; // the box whose panel holds the target, or empty
        const char* Kept;  // the target's value after the typing; none: anything but the typed amount
    };
    const char* interest = "PIT36PIT37_OdsetkiOdKredytu";
    const char* rights = "PIT36PIT37_OdliczeniaMieszkanioweOdDochodu";
    for (const TCase& c : {
             TCase{rrPodatnika, PIT37, "PIT-37", false, ".Podatnik.", interest, "", "0"},
             TCase{rrPodatnika, PIT37, "PIT-37", true, ".Podatnik.", interest, "", "1200"},
             TCase{rrPodatnika, PIT37, "PIT-37", true, ".Podatnik.", rights, "128", ""},
             TCase{rrMalzonkowRazem, PIT36, "PIT-36", false, ".Podatnik.", interest, "", nullptr},
             TCase{rrMalzonkowRazem, PIT36, "PIT-36", false, ".Malzonek.", interest, "", nullptr},
             TCase{rrMalzonkowRazem, PIT36, "PIT-36", false, ".Podatnik.", rights, "", nullptr},
             TCase{rrMalzonkowRazem, PIT36, "PIT-36", false, ".Malzonek.", rights, "", nullptr},
             TCase{rrPodatnika, PIT28, "PIT-28", false, "", "PIT28_UlgaOdsetkowa", "", "500"},
         }) {
        SCOPED_TRACE(std::string(c.Row) + c.Person + c.Class);
        ASSERT_NO_FATAL_FAILURE(Open(c.Kind, c.Return));
        TPITFormul* ret = r()->AllPITFormulList().front();
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QLatin1String(c.Row), QStringLiteral("PIT/D")));
        for (const auto& [box, value] :
             {std::pair{"10a", "2010"}, std::pair{"10b", "100000"}, std::pair{"10c", "1200"}})
            ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(box)), QLatin1String(value)));
        ASSERT_NO_FATAL_FAILURE(Show(ret));
        if (c.Income) {
            ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("52")), QStringLiteral("85000")));
        }
        ExpectFresh("annex filled");
        const QString target = SymbolOf(ret, QLatin1String(c.Person), QLatin1String(c.Class));
        ASSERT_FALSE(target.isEmpty());
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(target, QLatin1String(c.Owner)), QStringLiteral("500")));
        if (c.Kept) {
            EXPECT_EQ(Value(ret, target).toStdString(), c.Kept);
        } else {
            EXPECT_NE(Value(ret, target).toStdString(), "500");
        }
        // The box says where its amount comes from, as on a fresh opening; a typed PIT-28 box keeps its own.
        const QStringList lines = FormBoxes(ret).filter(QStringLiteral("poz. ") + target + u' ');
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].contains(QStringLiteral("Przeniesiono kwotę z załącznika PIT/D")),
                  c.Return != PIT28)
            << lines[0].toStdString();
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_housing
