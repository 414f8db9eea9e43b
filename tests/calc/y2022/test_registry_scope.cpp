// A suite's registrations end with the suite: the next suite of the process finds the registries as before.

#include "calc/framework/form_registry.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

namespace registry_scope_test {

// A type of the test's own, so that dynamic_cast shows which registration built a form.
class TZgloszenieZakresu : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};

// Looks at the direct children of the set only.
bool MaGenerator(TZestawFormularzy* z) {
    for (int i = 0; i < z->ChildCount(); ++i)
        if (z->GetChilds(i)->ClassName() == QLatin1String("TMiniGenerator")) return true;
    return false;
}

TEST(RegistryScope, RegistrationsInsideAScopeAreGivenBackWhenItEnds) {
    // The outer scope holds the year's registrations, which the inner scope must bring back
    // unchanged.
    TRejestrSuity zewnetrzny;
    RejestrujKlasyRokuDoTestow();
    const QStringList przed = TFormRegistry::ClassNames();
    {
        TRejestrSuity rejestr;
        RegisterFormClass<TZgloszenieZakresu>(QStringLiteral("TZgloszenieZakresu"));
        // Takes over a name already in use; the inner scope has to restore the earlier class, not
        // just remove this one.
        RegisterFormClass<TZgloszenieZakresu>(QStringLiteral("TPITSkala"));
        TFormRegistry::Unregister(QStringLiteral("TPIT28"));
        // A maker that returns null leaves the set without this node.
        RejestrujWezelZestawu(QStringLiteral("TMiniGenerator"),
                              [](TFormNode*) -> TFormNode* { return nullptr; });
        TZestawFormularzy* z = TZestawFormularzy::Create(rroPodatnika);
        EXPECT_FALSE(MaGenerator(z));
        EXPECT_NE(dynamic_cast<TZgloszenieZakresu*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod)), nullptr);
        z->Free();
    }
    EXPECT_EQ(TFormRegistry::ClassNames(), przed);
    // A new set is needed, since the registrations take effect while a set is being made.
    TZestawFormularzy* z = TZestawFormularzy::Create(rroPodatnika);
    EXPECT_TRUE(MaGenerator(z));
    EXPECT_NE(dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod)), nullptr);
    z->Free();
}

} // namespace registry_scope_test
