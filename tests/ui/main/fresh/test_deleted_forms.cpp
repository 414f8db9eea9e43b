// A form deleted through its row of the forms tree takes its amounts out of the return at once: the return
// shows what it showed before the form was added, and the settlement saved then is the one shown.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_deleted_forms {

struct DeletedForms : FreshWindowTest {
    // Fills a PIT-11 of the active view through its boxes.
    void FillPIT11(const char* Income, const char* Advance) {
        ASSERT_NO_FATAL_FAILURE(
            TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QLatin1String(Income)));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("33")), QLatin1String(Advance)));
    }
    // Sets boxes of a form as the view hands a typed value on, and lets the window follow.
    void Set(TPITFormul* F, std::initializer_list<std::pair<const char*, const char*>> Values) {
        for (const auto& [box, value] : Values) {
            ASSERT_TRUE(Box(F, QLatin1String(box))) << box;
            ASSERT_TRUE(SetItemValueFromText(Box(F, QLatin1String(box)), QLatin1String(value))) << box;
        }
        r()->Calculate();
        core()->UpdateControls();
    }
    // Deletes a form by the delete button of its row, confirming the question when one comes.
    void DeleteThroughRow(TPITFormul* F) {
        TFormulTreeViewItem* row = w->FormulTree()->GetTreeViewItemByFormul(F);
        ASSERT_TRUE(row);
        if (!F->IsNew()) AnswerNextBox(QStringLiteral("Tak"));
        const size_t before = r()->AllPITFormulList().size();
        // The tree takes no command while it lays its rows out.
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        kit::Click(row->DeleteButton()->Button());
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() < before && !w->GetLockInterface())
            << boxTexts.join(u'|').toStdString() << Diagnose() << " new " << F->IsNew() << " lock "
            << w->GetLockInterface() << " " << r()->AllPITFormulList().size();
    }
};

// A PIT-11 of two, a PIT/O and a PIT/B: each deleted through its row, the return is as it was without it.
TEST_F(DeletedForms, TheReturnLosesADeletedFormsAmountsAtOnceAndSavesWhatItShows) {
    struct TCase {
        const char* Name;
        TRyco_2022 Return;
        const char* Row; // the row of the tree's add menu, empty: an annex of the return
        TRyco_2022 Annex;
        std::initializer_list<std::pair<const char*, const char*>> Values;
    };
    const TCase cases[] = {
        {"PIT-11",
         PIT37,
         "PIT-11(29) (przychody z Polski) kolejny",
         PIT11_29,
         {{"29a", "40000"}, {"33", "3000"}}},
        {"PIT/O", PIT37, "", PITO, {{"31b", "760"}}},
        {"PIT/B", PIT36, "", PITB, {{"7a", "100000"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, c.Return));
        TPITFormul* ret = r()->AllPITFormulList().front();
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
        ASSERT_SOON_LONG(Shown() && Shown() != ret);
        ASSERT_NO_FATAL_FAILURE(FillPIT11("85000", "7000"));
        const QStringList without = FormBoxes(ret);
        TPITFormul* added = nullptr;
        if (*c.Row) {
            ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QLatin1String(c.Row)));
            added = r()->AllPITFormulList().back();
        } else {
            added = ret->AddSubFormul(cFormulSymbols()[size_t(c.Annex)].Symbol, kogo_podatnika);
            w->FormulTreeUpdate();
        }
        ASSERT_TRUE(added);
        ASSERT_NO_FATAL_FAILURE(Set(added, c.Values));
        ASSERT_NE(FormBoxes(ret), without) << "the form feeds nothing";
        ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(added));
        EXPECT_EQ(FormBoxes(ret).join(u'\n').toStdString(), without.join(u'\n').toStdString());
        EXPECT_EQ(Difference(core()).toStdString(), "");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_deleted_forms
