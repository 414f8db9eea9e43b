/*
 * Exercises the settings a calculation module shares with its host, together with symbol splitting
 * and interface lookup by identifier text. Application type, test mode, library flag and
 * organisation module outlive a single test, so each test that changes them puts them back before
 * it ends. The symbol and interface tests work on objects of their own.
 */
#include "base/exception.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/module_exports.h"

#include <gtest/gtest.h>

TEST(ModuleExports, ApplicationTypeAndTestMode) {
    EXPECT_EQ(GetApplicationType(), atPIT); // before the core binds the module
    TCustomZestawFormularzy* set = TFormNode::CreateObj<TCustomZestawFormularzy>();
    // The set holds no copy taken at creation: the same object reports atAsystent once the global
    // type changes.
    EXPECT_EQ(set->ApplicationType(), atPIT);
    SetApplicationType(atAsystent);
    EXPECT_EQ(set->ApplicationType(), atAsystent);
    SetApplicationType(7); // an unknown type is ignored
    EXPECT_EQ(GetApplicationType(), atAsystent);
    SetApplicationType(atPIT);
    set->Free();

    EXPECT_EQ(GetApplicationTestMode(), atmRelease);
    SetApplicationTestMode(atmDebug);
    EXPECT_EQ(GetApplicationTestMode(), atmDebug);
    SetApplicationTestMode(atmRelease);
}

TEST(ModuleExports, StandardSymbols) {
    const struct {
        const char* Std;
        int Count;
        const char* First;
    } cases[] = {{"PIT-36|PIT-36S", 2, "PIT-36"}, {"PIT-37", 1, "PIT-37"}, {"", 0, ""}};
    for (const auto& c : cases) {
        TFormulNameRecord r;
        r.FStdSymbol = QString::fromUtf8(c.Std);
        EXPECT_EQ(r.StdSymbolCount(), c.Count);
        EXPECT_EQ(r.GetStdSymbol(), QString::fromUtf8(c.First));
        // Count is one past the last valid index. For the empty text even index 0 throws, although
        // GetStdSymbol returns an empty string there.
        EXPECT_THROW(r.GetStdSymbolByIndex(c.Count), ERycoError);
    }
    TFormulNameRecord r;
    r.FStdSymbol = QStringLiteral("PIT-36|PIT-36S");
    EXPECT_EQ(r.GetStdSymbolByIndex(1), QStringLiteral("PIT-36S"));
}

namespace {
class TFakeOPP : public IOPPModule {
public:
    bool FindOPP(const QString& pKRS, QString& pNazwa, QString& pCel) override {
        pNazwa = QStringLiteral("Fundacja");
        pCel = QString();
        return pKRS == QStringLiteral("0000012345");
    }
    int Count() override { return 1; }
};
} // namespace

TEST(ModuleExports, OrganisationModuleOnlyInALibrary) {
    SetOPPModule(std::make_shared<TFakeOPP>());
    EXPECT_EQ(GetOPPModule(), nullptr); // the main program ignores it
    SetRunningAsLibrary(true);
    SetOPPModule(std::make_shared<TFakeOPP>());
    ASSERT_NE(GetOPPModule(), nullptr);
    QString name, purpose;
    EXPECT_TRUE(GetOPPModule()->FindOPP(QStringLiteral("0000012345"), name, purpose));
    // The module is cleared while the library flag is still on, because the setter has no effect
    // in the main program.
    SetOPPModule(nullptr);
    SetRunningAsLibrary(false);
}

TEST(ModuleExports, InterfaceQueryByText) {
    TCustomZestawFormularzy* set = TFormNode::CreateObj<TCustomZestawFormularzy>();
    auto* group = TFormNode::CreateObj<TFormulKogoData>(set, kdPod, true);
    void* intf = nullptr;
    EXPECT_TRUE(SupportsStr(group, QStringLiteral("{DADCE826-0DAE-4DDD-8F8C-22B477D31783}"), intf));
    // The cast from void* holds only because SupportsStr stores the IKogoDane pointer itself, not
    // the node's address.
    EXPECT_EQ(static_cast<IKogoDane*>(intf)->GetKogoDane(), kdPod);
    EXPECT_FALSE(SupportsStr(set, QStringLiteral("{DADCE826-0DAE-4DDD-8F8C-22B477D31783}")));
    // Text without braces is an error, unlike a well-formed identifier the node lacks, which gives
    // false.
    EXPECT_THROW(SupportsStr(set, QStringLiteral("DADCE826")), ERycoError);
    set->Free();
}
