/*
 * Registers the year classes and the assistant's exports, then checks that both export names
 * resolve before the module is loaded, because the binding looks them up in that table. A root
 * created through the module starts without a set, so its JSON holds only the Undefined settlement
 * kind.
 */
#include "app/calc_module_ng2022.h"
#include "assistant/engine/asystent.h"
#include "assistant/engine/asystent_exports.h"
#include "platform/export_table.h"
#include "transfer/year/year_registration.h"

#include <gtest/gtest.h>

// The year module binds the engine root's entry point from the program's own export table.
TEST(AsystentExports, TheYearModuleBindsCreateAsystent) {
    RejestrujKlasyRoku2022();
    RejestrujEksportyAsystenta();
    ASSERT_NE(platform::FindExport(QStringLiteral("CreateAsystent")), nullptr);
    EXPECT_NE(platform::FindExport(QStringLiteral("CalculateAsystentJSON")), nullptr);
    TCalcModuleNG2022 m;
    m.LoadLibrary();
    ASSERT_TRUE(m.IsLoaded());
    auto* a = static_cast<IAsystent*>(m.CreateAsystent());
    ASSERT_NE(a, nullptr);
    TIntfPtr<IAsystent> root = TIntfPtr<IAsystent>::Adopt(a);
    EXPECT_FALSE(root->GetZestaw());
    EXPECT_EQ(root->GetAsJSON(), QStringLiteral("{\"RodzajRozliczenia\":\"Undefined\"}"));
}
