/*
 * Checks how modules find their entry points and how downloaded ones get onto the disk. A load
 * first tries the program's own export table, then a library in the program folder, then a copy
 * unpacked from a resource into a cache folder; the tests drive each route and its failures with a
 * small module class. Year modules are bound to the program's real exports, with single entries
 * swapped or removed for a test and put back later. Downloads and the module list run on threads
 * against fake services, so no network is used. Folders, exports and services are process-wide, so
 * they are set before a load and reset afterwards.
 */
#include "app/calc_module_ng.h"
#include "app/calc_module_ng2022.h"
#include "app/core_settings.h"
#include "app/utils/dll_base_module.h"
#include "base/exception.h"
#include "platform/export_table.h"
#include "platform/shell_services.h"
#include "settlement/rozliczenie.h"
#include "test_fixture.h"
#include "transfer/year/year_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace test_loader_modules {
// Differs from the 42 given by the test library, so the answer shows which source was bound.
int OwnAnswer() {
    return 5;
}
// QCoreApplication keeps references to argc and argv, so they are static and outlive this call.
// The object is created once and left alive for later tests.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// The smallest module: one export, whose name the test chooses, bound to one pointer that also
// tells whether the module is bound.
class TTestModule : public TDLLBaseModule {
public:
    explicit TTestModule(QString Name, QString Export = QStringLiteral("TestAnswer"))
        : FName(std::move(Name)), FExport(std::move(Export)) {}
    // Freed here and not left to the base class, because virtual calls made during the base
    // destructor would no longer reach UnbindExports of this class.
    ~TTestModule() override { FreeLibrary(); }
    QString GetDLLFileName() override {
        ++NameCalls;
        return FName;
    }
    void BindExports() override { BindExport(FExport, FAnswer); }
    bool IsBound() override { return FAnswer != nullptr; }
    void UnbindExports() override { FAnswer = nullptr; }
    QString FName, FExport;
    int (*FAnswer)() = nullptr;
    int NameCalls = 0;
};

// Gives an empty array when the library can't be read, which the caller has to check.
QByteArray LibBytes() {
    QFile f(QStringLiteral(RYCO_TEST_LIB));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Points the program, cache and resource folders into the test's temporary folder. They are static
// settings of the base class, so TearDown has to put them back for the tests that follow.
class LoaderTest : public AppTempTest {
protected:
    void SetUp() override {
        AppTempTest::SetUp();
        QDir().mkpath(Path("prog"));
        TDLLBaseModule::SetProgramFolder(Path("prog"));
        TDLLBaseModule::SetTempLibraryFolder(Path("cache/libs"));
        TDLLBaseModule::SetResourcePrefix(Path("res") + u'/');
        // Keeps the retries short; TearDown returns to 500.
        TDLLBaseModule::SetCopyRetryDelay(1);
        // Message boxes are collected as "caption|text" instead of being shown, so a test can
        // check both the wording and the silence.
        platform::ShellServices().MessageBox = [this](const QString& Text, const QString& Caption, int) {
            boxes << Caption + u'|' + Text;
            return 0;
        };
    }
    void TearDown() override {
        TDLLBaseModule::SetProgramFolder(QString());
        TDLLBaseModule::SetTempLibraryFolder(QString());
        TDLLBaseModule::SetResourcePrefix(QStringLiteral(":/rc/"));
        TDLLBaseModule::SetCopyRetryDelay(500);
        // Runs before the base TearDown, while the temporary folder is still in place.
        TDLLBaseModule::DeletePendingCopies();
        AppTempTest::TearDown();
    }
    QStringList boxes;
};

TEST_F(LoaderTest, OwnExportsBindSilentlyWithoutTouchingFiles) {
    platform::RegisterExportFunction(QStringLiteral("TestOwnAnswer"), &OwnAnswer);
    // No such library exists, so a successful load proves that the export table is asked before
    // any file.
    TTestModule m(QStringLiteral("libNope.so"), QStringLiteral("TestOwnAnswer"));
    m.LoadLibrary();
    EXPECT_EQ(m.DLLHandle(), TDLLBaseModule::THandleKind::OwnModule);
    ASSERT_NE(m.FAnswer, nullptr);
    EXPECT_EQ(m.FAnswer(), 5);
    EXPECT_TRUE(boxes.isEmpty());
    // Not even the cache folder is created when the program's own export is enough.
    EXPECT_FALSE(QFileInfo::exists(Path("cache")));
    platform::UnregisterExport(QStringLiteral("TestOwnAnswer"));

    // Nothing exported and no file name: unbound, no message, no exception.
    TTestModule none{QString(), QStringLiteral("TestOwnAnswer")};
    EXPECT_NO_THROW(none.LoadLibrary());
    EXPECT_EQ(none.DLLHandle(), TDLLBaseModule::THandleKind::None);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(LoaderTest, LibraryFromTheProgramFolderAndItsFailures) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(RYCO_TEST_LIB), Path("prog/libTestLib.so")));
    TTestModule m(QStringLiteral("/somewhere/else/libTestLib.so"));
    m.LoadLibrary();
    ASSERT_EQ(m.DLLHandle(), TDLLBaseModule::THandleKind::Library);
    EXPECT_EQ(m.FAnswer(), 42);
    EXPECT_EQ(m.DLLFileName(), Path("prog/libTestLib.so")); // only the program's folder is used
    EXPECT_TRUE(boxes.isEmpty());

    // The library itself loads, but the entry is not in it: that gives one message naming the
    // entry and the full path, and no exception.
    TTestModule missing(QStringLiteral("libTestLib.so"), QStringLiteral("NoSuchEntry"));
    missing.LoadLibrary();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], u"Brak funkcji eksportowej|Brak funkcji eksportowej: NoSuchEntry\r\nModuł: "_qs +
                            Path("prog/libTestLib.so"));

    // A file that exists but can't be loaded is reported in a message box and leaves the module
    // unbound. A library found nowhere, as below, throws instead.
    QFile junk(Path("prog/libJunk.so"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    TTestModule bad(QStringLiteral("libJunk.so"));
    EXPECT_NO_THROW(bad.LoadLibrary());
    EXPECT_EQ(bad.DLLHandle(), TDLLBaseModule::THandleKind::None);
    EXPECT_EQ(boxes.last(),
              u"Błąd biblioteki|Błąd podczas ładowania biblioteki "_qs + Path("prog/libJunk.so"));

    TTestModule absent(QStringLiteral("libAbsent.so"));
    try {
        absent.LoadLibrary();
        // Reached when nothing was thrown.
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), u"Brak biblioteki libAbsent.so"_qs);
    }
}

TEST_F(LoaderTest, CarriedCopyIsReusedOnlyWithTheSameDigest) {
    const QByteArray lib = LibBytes();
    ASSERT_FALSE(lib.isEmpty());
    QDir().mkpath(Path("res"));
    // The resource name is the file name in capitals with the dot turned into an underscore:
    // libTestLib.so becomes LIBTESTLIB_SO.
    QFile res(Path("res/LIBTESTLIB_SO"));
    ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    res.write(lib);
    res.close();
    const QString copy = Path("cache/libs/libTestLib.so");
    {
        TTestModule m(QStringLiteral("libTestLib.so"));
        m.LoadLibrary();
        ASSERT_EQ(m.DLLHandle(), TDLLBaseModule::THandleKind::Library);
        EXPECT_EQ(m.FAnswer(), 42);
        // True when this object wrote the copy itself; such a copy is deleted again by
        // FreeLibrary.
        EXPECT_TRUE(m.IsDLLCopy());
        EXPECT_EQ(m.TempDLLFilePath(), copy);
        // Masks out the read rights of group and others, which must both be off in the cache
        // folder.
        EXPECT_EQ(QFile::permissions(Path("cache/libs")) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                  QFileDevice::Permissions());
        m.FreeLibrary();
        EXPECT_FALSE(QFileInfo::exists(copy)); // freed and deleted
    }
    // An equal copy left by an earlier run is used as it is.
    ASSERT_TRUE(QFile::copy(Path("res/LIBTESTLIB_SO"), copy));
    const QDateTime before = QFileInfo(copy).lastModified();
    // Without the pause a rewritten copy could carry the same time, and the comparison below would
    // prove nothing.
    QThread::msleep(20);
    {
        TTestModule m(QStringLiteral("libTestLib.so"));
        m.LoadLibrary();
        EXPECT_EQ(m.FAnswer(), 42);
        // The copy was found and not written, so this object doesn't count it as its own and
        // leaves it on disk.
        EXPECT_FALSE(m.IsDLLCopy());
        EXPECT_EQ(QFileInfo(copy).lastModified(), before);
    }
    // A copy of the same size but other content is written again.
    QByteArray other = lib;
    // XOR with a value other than zero always changes the byte. The size stays the same, so a
    // check by size alone would accept this file.
    other[other.size() - 1] = char(other.back() ^ 0x5A);
    QFile::remove(copy);
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(other);
    f.close();
    {
        TTestModule m(QStringLiteral("libTestLib.so"));
        m.LoadLibrary();
        EXPECT_TRUE(m.IsDLLCopy());
        // Read while the module is still loaded, since leaving the block frees it and removes its
        // copy.
        QFile back(copy);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), lib);
    }
}

class YearModuleTest : public AppTempTest {
protected:
    static void SetUpTestSuite() {
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
};

// Follows the usual buffer protocol: at most TextSize - 1 units are copied, a terminator is added,
// and the full length is returned even if the text was cut. For "A" and a TextSize of 3 it would
// store "45" and return 4. An unknown symbol gives an empty text and 0.
int FakeFieldNumber(char16_t* Text, int TextSize, const char16_t* Analytic) {
    const QString a = QString::fromUtf16(Analytic);
    const QString r = a == u"A" ? QStringLiteral("45_1") : a == u"B" ? QStringLiteral("12") : QString();
    const int n = std::min<int>(int(r.size()), TextSize - 1);
    std::copy_n(reinterpret_cast<const char16_t*>(r.utf16()), n, Text);
    Text[n] = 0;
    return int(r.size());
}

TEST_F(YearModuleTest, BindsTheProgramsOwnEntryPoints) {
    TCalcModulesNG modules;
    TCalcModuleNG* m = modules.HighestModule();
    ASSERT_NE(m, nullptr);
    // The year 2022 and the highest module are the same object, while a year without a module
    // gives null.
    EXPECT_EQ(modules.GetCalcModuleNG(2022), m);
    EXPECT_EQ(modules.GetCalcModuleNG(2019), nullptr);
    EXPECT_FALSE(modules.CanUpdateModuleList());
    // Building the list doesn't load its modules; the caller has to do that before using the entry
    // points.
    EXPECT_FALSE(m->IsLoaded());
    m->LoadLibrary();
    EXPECT_TRUE(m->IsLoaded());
    EXPECT_EQ(m->DLLHandle(), TDLLBaseModule::THandleKind::OwnModule);
    EXPECT_EQ(m->RokPodatkowy(), 2022);
    EXPECT_TRUE(m->CreateDataTransferSet(1));
    EXPECT_NE(m->BazaKRS(), nullptr);
    EXPECT_TRUE(m->OldDLL()); // no help entry points in this program
}

TEST_F(YearModuleTest, FieldNumberIsCutBeforeTheUnderscore) {
    const platform::TExportProc original =
        platform::FindExport(QStringLiteral("ConvertAnalyticToFieldNumber"));
    // Replaced before the load, because the module binds the function at that moment.
    platform::RegisterExportFunction(QStringLiteral("ConvertAnalyticToFieldNumber"), &FakeFieldNumber);
    {
        TCalcModuleNG2022 m;
        m.LoadLibrary();
        // The fake returns "45_1" and the module keeps what stands before the underscore. "12" has
        // none and passes unchanged, and an empty answer stays empty.
        EXPECT_EQ(m.ConvertAnalyticToFieldNumber(QStringLiteral("A")), u"45"_qs);
        EXPECT_EQ(m.ConvertAnalyticToFieldNumber(QStringLiteral("B")), u"12"_qs);
        EXPECT_EQ(m.ConvertAnalyticToFieldNumber(QStringLiteral("C")), QString());
    }
    // Put back after the block has destroyed the module that was bound to the fake.
    platform::RegisterExport(QStringLiteral("ConvertAnalyticToFieldNumber"), original);
}

TEST_F(YearModuleTest, WithoutCreateDataTransferSetTheModuleStaysUnbound) {
    const platform::TExportProc original = platform::FindExport(QStringLiteral("CreateDataTransferSet"));
    platform::UnregisterExport(QStringLiteral("CreateDataTransferSet"));
    {
        TCalcModuleNG2022 m;
        m.LoadLibrary();
        // One absent required entry leaves the whole module unbound, not just that function.
        EXPECT_EQ(m.DLLHandle(), TDLLBaseModule::THandleKind::None);
        // The tax year comes from the class and needs no bound library, whereas the call below has
        // nothing to call and returns false.
        EXPECT_EQ(m.RokPodatkowy(), 2022);
        EXPECT_FALSE(m.CreateDataTransferSet(1));
    }
    platform::RegisterExport(QStringLiteral("CreateDataTransferSet"), original);
}

TEST_F(YearModuleTest, EncyclopediaMapHelpIdsAndModuleList) {
    TCalcModuleNG2022 m;
    const auto& map = m.MorvaliaMapArray();
    ASSERT_EQ(map.size(), 33u);
    EXPECT_EQ(map[10].WerdaliaType, TWerdaliaType::ttBroszura);
    EXPECT_EQ(map[10].Source, u"P36_30"_qs);
    EXPECT_EQ(map[32].Source, u"PO_27"_qs);
    // One entry can hold several identifiers, separated by CR LF.
    EXPECT_TRUE(map[0].Source.contains(u"{060528FF-2629-4470-A50B-00880F18E13A}\r\n{A09465FA"_qs));
    QString address;
    EXPECT_FALSE(m.MorvaliaAddress(TWerdaliaType::ttBroszura, false, address, QStringLiteral("p36_30")));
    EXPECT_TRUE(address.isEmpty()); // off unless the setting and the base address say otherwise

    // Pairs of input and expected result. Braces are stripped, and the part from "_BIS" up to the
    // next dot is dropped regardless of case, so A_BIS_B.C.D becomes A.C.D and abc_bis becomes
    // abc.
    const std::pair<const char*, const char*> ids[] = {
        {"{ABC_BIS.x}", "ABC.x"}, {"abc_bis", "abc"}, {"{7FE5}", "7FE5"}, {"A_BIS_B.C.D", "A.C.D"}};
    for (const auto& [in, out] : ids)
        EXPECT_EQ(TCalcModuleNG::NormalizeHelpElemId(QString::fromLatin1(in)), QString::fromLatin1(out))
            << in;

    // Each line holds name;version;time, and lines may end in CR LF or LF alone. Names are looked
    // up without regard to case, and a line with a bad field counts as empty.
    const TWebsiteModuleList list = TWebsiteModuleList::FromText(
        QStringLiteral("Ryco2021Kvo.so;1.2;1650000000\r\nryco2020kvo.so;1.0;jutro\nRyco2019Kvo.so;;5"));
    EXPECT_EQ(list.GetModule(QStringLiteral("RYCO2021KVO.SO")).DateTime, 1650000000);
    EXPECT_FALSE(list.GetModule(QStringLiteral("Ryco2021Kvo.so")).IsEmpty());
    EXPECT_TRUE(list.GetModule(QStringLiteral("Ryco2020Kvo.so")).IsEmpty()); // time not a number
    EXPECT_TRUE(list.GetModule(QStringLiteral("Ryco2019Kvo.so")).IsEmpty()); // no version
    EXPECT_TRUE(list.GetModule(QStringLiteral("Ryco2018Kvo.so")).Name.isEmpty());
}

TEST_F(YearModuleTest, AddressDictionaryModuleBindsFromTheProgram) {
    TDLLBaseModule::SetProgramFolder(Path("prog"));
    QDir().mkpath(Path("prog"));
    // The temporary QFile creates an empty file and closes it at the end of the statement. That is
    // enough, as the test asks just for the file name and loads nothing.
    QFile(Path("prog/TabAdr2021.so")).open(QIODevice::WriteOnly);
    {
        TTabAdrModule t(2022);
        // Asked for 2022, the module settles on the 2021 file, the one present in the folder.
        EXPECT_EQ(t.GetDLLFileName(), Path("prog/TabAdr2021.so"));
    }
    TDLLBaseModule::SetProgramFolder(QString());
}

// Serves files from a map and signs what it is told to.
class TFakeDownloads : public IModuleDownloadServices {
public:
    bool FetchText(const QString&, QString&) override { return false; }
    bool ShowUpdateDialog(bool, const TWebsiteModuleRecord&) override { return false; }
    bool DownloadFile(const QString& Address, const QString& FileName,
                      const std::function<void(qint64, qint64, bool&)>& Progress, QString& Error) override {
        Asked << Address;
        bool cancel = false;
        // The callback can set cancel, and the download then stops before a file is created.
        Progress(10, 5, cancel);
        if (cancel) return false;
        QFile f(FileName);
        if (!f.open(QIODevice::WriteOnly)) return false;
        // The content depends on the address ending, so the module and its signature can be told
        // apart.
        f.write(Address.endsWith(u".sig") ? QByteArray("sig") : QByteArray("module"));
        return true;
    }
    // The verdict comes from SignatureOk; the file itself is not examined.
    bool VerifySignature(const QString& FileName, QString& Error) override {
        Verified << QFileInfo(FileName).fileName();
        Error = SignatureOk ? QString() : QStringLiteral("zły podpis");
        return SignatureOk;
    }
    QStringList Asked, Verified;
    bool SignatureOk = true;
};

TEST_F(LoaderTest, DownloadedModulesLandOnlyWithAValidSignature) {
    TFakeDownloads services;
    // The services are held by pointer, so they are unset at the end, before the local object goes
    // away.
    SetModuleDownloadServices(&services);
    SetModuleFolder(Path("modules"));
    QDir().mkpath(Path("tmp"));
    // The name climbs out of its folder on purpose, to show that a path sent by the server has no
    // effect on where the file lands.
    TWebsiteModuleRecord rec{QStringLiteral("../../Ryco2021Kvo.so"), QStringLiteral("1.0"), 1650000000};
    {
        TDLLModuleDownloadThread t(rec, QStringLiteral("https://moduly.example/lista/list.txt"), Path("tmp"));
        t.start();
        // The results are read after wait, when the thread can no longer change them.
        t.wait();
        EXPECT_TRUE(t.Succeeded()) << t.ExceptionMessage().toStdString();
        // The server's name is reduced to a plain file name, fetched from the server root.
        EXPECT_EQ(services.Asked, (QStringList{u"https://moduly.example/Ryco2021Kvo.so"_qs,
                                               u"https://moduly.example/Ryco2021Kvo.so.sig"_qs}));
        EXPECT_TRUE(QFileInfo::exists(Path("modules/Ryco2021Kvo.so")));
        // The file takes its time from the list record, not from the moment of download.
        EXPECT_EQ(QFileInfo(Path("modules/Ryco2021Kvo.so")).lastModified().toSecsSinceEpoch(), 1650000000);
        // The file is fetched into the temporary folder and reaches the module folder after its
        // signature has passed.
        EXPECT_FALSE(QFileInfo::exists(Path("tmp/Ryco2021Kvo.so")));
    }
    services.SignatureOk = false;
    // A new name, so that the file left by the successful download can't hide a wrong result.
    rec.Name = QStringLiteral("Ryco2020Kvo.so");
    {
        TDLLModuleDownloadThread t(rec, QStringLiteral("https://moduly.example/list.txt"), Path("tmp"));
        t.start();
        t.wait();
        EXPECT_FALSE(t.Succeeded());
        EXPECT_TRUE(t.ExceptionMessage().contains(u"Podpis"));
        EXPECT_FALSE(QFileInfo::exists(Path("modules/Ryco2020Kvo.so")));
    }
    {
        TDLLModuleDownloadThread t(rec, QStringLiteral("http://moduly.example/list.txt"), Path("tmp"));
        t.start();
        t.wait();
        EXPECT_FALSE(t.Succeeded()); // never over plain HTTP
    }
    {
        TDLLModuleDownloadThread t(rec, QStringLiteral("https://moduly.example/list.txt"), Path("tmp"));
        // An abort requested before the start is remembered, and the run ends with the user's
        // message.
        t.Abort();
        t.start();
        t.wait();
        EXPECT_TRUE(t.UserAbort());
        EXPECT_EQ(t.ExceptionMessage(), u"Pobieranie aktualizacji zostało przerwane przez uzytkownika."_qs);
    }
    // A fetched module whose signature no longer holds is not loaded.
    TTestModule m(QStringLiteral("Ryco2021Kvo.so"));
    // Ryco2021Kvo.so is still in the module folder from the first download, but SignatureOk is now
    // false, so the load falls through to the other places and finds nothing.
    EXPECT_THROW(m.LoadLibrary(), ERycoError); // skipped: no program file, no resource
    EXPECT_EQ(m.DLLHandle(), TDLLBaseModule::THandleKind::None);
    SetModuleDownloadServices(nullptr);
    SetModuleFolder(QString());
}

// Adds a one-line module list to the fake, and records the address so that a fetch can be noticed.
class TListServer : public TFakeDownloads {
public:
    bool FetchText(const QString& Address, QString& Text) override {
        Asked << Address;
        Text = QStringLiteral("Ryco2021Kvo.so;1.2;1650000000");
        return true;
    }
};

TEST_F(YearModuleTest, ModuleListIsFetchedOnItsOwnThreadOnlyWhenAnAddressIsSet) {
    // The fetched list is delivered while events are processed, which needs an application object.
    test_loader_modules::EnsureApp();
    TListServer services;
    SetModuleDownloadServices(&services);
    {
        // With no address set, creating the modules starts neither a thread nor a fetch.
        TCalcModulesNG off;
        EXPECT_FALSE(off.IsUpdatingModuleList());
        EXPECT_TRUE(services.Asked.isEmpty());
    }
    // A setting that names a plain http address is refused before any fetch, and the refusal is logged
    // under the modules' category, as their other messages are.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& Context, const QString& Text) {
            // Other messages logged meanwhile are ignored, so the exact comparison below stays
            // stable.
            if (Text.startsWith(u"Nieprawidłowy adres"))
                logged << QString::fromLatin1(Context.category) + u'|' + Text;
        });
    for (const char* address : {"http://moduly.example/list.txt", "ftp://moduly.example/list.txt"}) {
        SetCoreSetting(core_settings::cModuleListAddress, QString::fromLatin1(address));
        TCalcModulesNG plain;
        EXPECT_FALSE(plain.IsUpdatingModuleList()) << address;
        EXPECT_EQ(plain.WebsiteModuleList(), nullptr) << address;
        EXPECT_TRUE(services.Asked.isEmpty()) << address;
    }
    // The earlier handler is back in place before the check, so later messages take their normal
    // way.
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged,
              (QStringList{u"ryco.app.modules|Nieprawidłowy adres: http://moduly.example/list.txt"_qs,
                           u"ryco.app.modules|Nieprawidłowy adres: ftp://moduly.example/list.txt"_qs}));
    SetCoreSetting(core_settings::cModuleListAddress, QStringLiteral("https://moduly.example/list.txt"));
    TCalcModulesNG on;
    EXPECT_TRUE(on.CanUpdateModuleList());
    // Waits at most 500 times 10 ms, about 5 seconds. Events have to be processed here, or the end
    // of the thread would go unnoticed and the loop would run to its limit.
    for (int i = 0; i < 500 && on.IsUpdatingModuleList(); ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    ASSERT_NE(on.WebsiteModuleList(), nullptr)
        << on.IsUpdatingModuleList() << " asked " << services.Asked.join(u',').toStdString();
    EXPECT_EQ(on.WebsiteModuleList()->GetModule(QStringLiteral("ryco2021kvo.so")).Version, u"1.2"_qs);
    SetModuleDownloadServices(nullptr);
}

} // namespace test_loader_modules
