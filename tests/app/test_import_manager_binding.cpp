// The year's import manager reaches the readers of the import formats through the module's bound exports.

#include "app/calc_module_ng2022.h"
#include "platform/export_table.h"
#include "settlement/import_manager_2022.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/rules_2022.h"
#include "test_fixture.h"
#include "transfer/year/year_registration.h"

#include <gtest/gtest.h>

namespace test_import_manager_binding {

// Exports are plain function pointers and carry no state, so the fakes talk to the test through
// these globals: gXML and gMessages are set before an import, gText and gFreed are looked at after
// it.
QString gText, gXML, gMessages;
int gFreed = 0;

// Returns a null-terminated buffer from new[], one unit longer than the text ("dane" takes 5), to
// be released with delete[] as FakeFreeNGText does.
char16_t* Copy(const QString& s) {
    auto* out = new char16_t[size_t(s.size()) + 1];
    std::copy_n(reinterpret_cast<const char16_t*>(s.utf16()), s.size(), out);
    out[s.size()] = 0;
    return out;
}

// Hands out three separate buffers, for Name, XML and Messages, and leaves freeing them to the
// caller. The result is true even when gMessages holds text, so that text alone can turn an import
// into a failure.
bool FakeReadTextData(const char16_t* Text, char16_t** Name, char16_t** XML, uint8_t* Kind,
                      char16_t** Messages) {
    gText = QString::fromUtf16(Text);
    *Name = Copy(QStringLiteral("dane"));
    *XML = Copy(gXML);
    *Kind = 1;
    *Messages = Copy(gMessages);
    return true;
}

void FakeFreeNGText(char16_t* Text) {
    ++gFreed;
    delete[] Text;
}

class TBindingCore : public IRozliczenieCore {
public:
    // Not owned: the module has to outlive the core, which the order of declarations in the test
    // ensures.
    ICalcModuleNG* Module = nullptr;
    QStringList Program;
    ICalcModuleNG* ActiveCalcModule() const override { return Module; }
    TMessageAnswer MessageBox(const QString&, bool) override { return TMessageAnswer::Zamknij; }
    QStringList& ProgramHiddenMessages() override { return Program; }
    void SaveProgramHiddenMessages(const QString&) override {}
    void RefreshWindows(bool) override {}
};

class ImportManagerBindingTest : public AppTempTest {
protected:
    static void SetUpTestSuite() {
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        RejestrujKlasyRozliczenia2022();
    }
};

TEST_F(ImportManagerBindingTest, TheYearGivesItsOwnManagerAndItReadsTextThroughTheExport) {
    const platform::TExportProc readOriginal = platform::FindExport(QStringLiteral("ReadTextData"));
    const platform::TExportProc freeOriginal = platform::FindExport(QStringLiteral("FreeNGText"));
    // The fakes go in before LoadLibrary, because the module takes its function pointers when it
    // loads.
    platform::RegisterExportFunction(QStringLiteral("ReadTextData"), &FakeReadTextData);
    platform::RegisterExportFunction(QStringLiteral("FreeNGText"), &FakeFreeNGText);
    {
        TCalcModuleNG2022 m;
        m.LoadLibrary();
        TImportManagerClass managerClass;
        TRozliczenieClass rozliczenieClass;
        TPodsumowanieFrameClass frame;
        TPodzialKwotFormClass podzial;
        m.SetClassTypes(managerClass, rozliczenieClass, frame, podzial);
        ASSERT_TRUE(managerClass);
        EXPECT_TRUE(dynamic_cast<TImportManager_2022*>(managerClass(nullptr).get()));

        TBindingCore core;
        core.Module = &m;
        // A fresh settlement supplies XML that the manager can read back, and its kind,
        // rrPodatnika, is what the import must return.
        gXML = TRozliczenie_2022(&core, rrPodatnika).GetXML();
        gFreed = 0;
        TImportManager_2022 manager(&core);
        QString msg;
        auto r = manager.ImportIniText(QStringLiteral("[Dane]\nrodzaj=1"), TImportTextSource::Text, msg);
        ASSERT_TRUE(r) << msg.toStdString();
        EXPECT_EQ(r->RodzajRozliczenia(), rrPodatnika);
        EXPECT_EQ(gText, QStringLiteral("[Dane]\nrodzaj=1"));
        // One release for each of the three buffers the fake allocated; a lower count would mean a
        // leak.
        EXPECT_EQ(gFreed, 3);

        gMessages = QStringLiteral("Brak danych do importu.");
        EXPECT_FALSE(manager.ImportIniText(QStringLiteral("x"), TImportTextSource::Text, msg));
        EXPECT_EQ(msg, gMessages);
        gMessages.clear();
    }
    platform::RegisterExport(QStringLiteral("ReadTextData"), readOriginal);
    platform::RegisterExport(QStringLiteral("FreeNGText"), freeOriginal);
    // A null saved pointer means the name was not registered before, so it is taken out of the
    // table again.
    if (!readOriginal) platform::UnregisterExport(QStringLiteral("ReadTextData"));
    if (!freeOriginal) platform::UnregisterExport(QStringLiteral("FreeNGText"));
}

} // namespace test_import_manager_binding
