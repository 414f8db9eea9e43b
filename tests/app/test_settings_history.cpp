/*
 * Checks that settings, field history, activity tracking and typed-input conversion keep their
 * values and rules, often by writing through one object and reading back through a second. Setters
 * fill a pending record, and Save moves it to the registry-style store or to an ini file, a choice
 * made when the module is built. The field history is turned into text and travels inside one of
 * those settings. Braced scopes end the first object before the next one starts, so what the
 * second sees comes from storage, and the tracking file is examined only once its listener is
 * gone.
 */
#include "app/field_history.h"
#include "app/secret_store.h"
#include "app/settings_module.h"
#include "app/utils/compression.h"
#include "app/utils/ini_files.h"
#include "app/utils/sys_utils.h"
#include "base/exception.h"
#include "full_disk.h"
#include "test_fixture.h"

#include <QDir>
#include <QFile>

namespace {
// Reads the raw stored value past the module. An absent value gives nullopt, which differs from a
// value that is present but empty.
std::optional<QString> Stored(const char* name) {
    return platform::TSettingsStore::ReadValue(HKEY_CURRENT_USER, kKey, name);
}
} // namespace

class SettingsTest : public AppTempTest {};

TEST_F(SettingsTest, RegistryModeFirstStartWritesDefaults) {
    // Building the module on an empty store is enough to write the defaults; no Save is called
    // here.
    TSettingsModule s;
    EXPECT_EQ(s.Mode(), uSettingsModule::smmRegistry);
    EXPECT_EQ(s.GetWidth(), 950);
    EXPECT_EQ(s.GetWindowPosX(), -1);
    EXPECT_TRUE(s.GetShowImportPanelOnMainForm());
    EXPECT_EQ(s.GetFormulTextQuality(), 3);
    // Two settings are left out of the check, so the test does not require them to be stored after
    // a first start.
    for (const auto& c : s.Configs())
        if (c->VarName != "ShowImportPanelOnMainForm" && c->VarName != "HelpFilesFromWerdalia") {
            EXPECT_TRUE(Stored(c->VarName.toLatin1().constData()).has_value()) << c->VarName.toStdString();
        }
    EXPECT_EQ(Stored("X"), QString("-1"));
    // These are the exact names used in the store. Values already saved are found by them, so a
    // changed spelling fails here.
    EXPECT_TRUE(Stored("HistroyFields").has_value());
    EXPECT_TRUE(Stored("0011265").has_value());
}

TEST_F(SettingsTest, TemporaryRecordSaveAndCancel) {
    int saves = 0;
    {
        TSettingsModule s;
        s.OnSave().Add([&](void*) { ++saves; });
        s.SetWidth(1200);
        // The getter still returns the saved value; 1200 sits in the pending record until Save.
        EXPECT_EQ(s.GetWidth(), 950);
        // Cancel drops the pending 1200, so the Save after it has only 950 to keep.
        s.Cancel();
        s.Save();
        EXPECT_EQ(s.GetWidth(), 950);
        s.SetWidth(1200);
        s.SetDownloadNewVersionViaBrowser(true);
        s.SetAutoDownloadNewVersion(true);
        // Both download options are asked for, the browser one last. After the save the automatic
        // one is off, so the two do not stay on together.
        s.SetDownloadNewVersionViaBrowser(true);
        s.Save();
        EXPECT_EQ(s.GetWidth(), 1200);
        EXPECT_FALSE(s.GetAutoDownloadNewVersion());
        s.SetNoSave(true);
        s.SetWidth(10);
        s.Save();
    }
    // Three calls to Save give two notifications, and the width 10 set under SetNoSave never
    // reaches the store, as the new module shows.
    EXPECT_EQ(saves, 2);
    TSettingsModule again;
    EXPECT_EQ(again.GetWidth(), 1200);
}

TEST_F(SettingsTest, QualityIsClampedOnLoad) {
    // The allowed range is 1 to 5: 9 comes down to 5, 0 and -3 go up to 1, and 4 passes unchanged.
    for (auto [stored, loaded] : {std::pair{9, 5}, {0, 1}, {-3, 1}, {4, 4}}) {
        // Written directly to the store before the module is built, so the value meets the limit
        // on loading and not in the setter.
        RegWriteInteger(HKEY_CURRENT_USER, kKey, "FormulTextQuality", stored);
        TSettingsModule s;
        EXPECT_EQ(s.GetFormulTextQuality(), loaded) << stored;
    }
    TSettingsModule s;
    // 0x85 is 133, far above the range; it has to read back as 5 in the same module, without a
    // reload.
    s.SetFormulTextQuality(0x85);
    s.Save();
    EXPECT_EQ(s.GetFormulTextQuality(), 5);
}

TEST_F(SettingsTest, DialogPathSavesOnlyOnNewFolder) {
    TSettingsModule s;
    int saves = 0;
    s.OnSave().Add([&](void*) { ++saves; });
    // Takes a full file path, keeps the folder with its trailing slash, and saves at once without
    // a call to Save.
    s.SetLastImportDialogPath("/home/u/dane/a.xml");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(s.GetLastImportDialogPath(), "/home/u/dane/");
    s.SetWidth(1000);
    // Another file in the same folder changes nothing, so no save happens and the width of 1000
    // stays pending.
    s.SetLastImportDialogPath("/home/u/dane/b.xml");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(s.GetWidth(), 950);
    s.SetLastImportDialogPath("/home/u/inne/c.xml");
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(s.GetWidth(), 1000); // every pending change went with it
}

TEST_F(SettingsTest, SecretsAreStoredEncrypted) {
    const QString secret = "Server=db;User=jan;Password=Tajne!123";
    {
        TSettingsModule s;
        s.SetDBSettings(secret);
        s.SetInternetSettings("proxyuser:proxyhaslo");
        s.SetTabControlOptions("tabs");
        s.Save();
        // The module that holds the secret gives it back in plain form; encryption concerns only
        // what is written out.
        EXPECT_EQ(s.GetDBSettings(), secret);
    }
    QFile f(platform::TSettingsStore::FileName(HKEY_CURRENT_USER));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the settings file, since reading through the module would decrypt
    // them and prove nothing.
    const QByteArray raw = f.readAll();
    EXPECT_FALSE(raw.contains("Tajne"));
    EXPECT_FALSE(raw.contains("proxyhaslo"));
    TSettingsModule s;
    EXPECT_EQ(s.GetDBSettings(), secret);
    EXPECT_EQ(s.GetInternetSettings(), "proxyuser:proxyhaslo");
    EXPECT_EQ(s.GetTabControlOptions(), "tabs");
}

namespace {
// The desktop's secret service as the tests see it: answering or not.
struct TFakeSecretStore : ISecretStore {
    // Not owned. The map belongs to the test, so its content survives when one fake store is
    // replaced by another.
    std::map<QString, QString>* Kept;
    bool Answers;
    TFakeSecretStore(std::map<QString, QString>* K, bool A) : Kept(K), Answers(A) {}
    // The two empty results mean different things: nullopt says the service did not answer, while
    // an empty string says it answered and holds nothing under that name.
    std::optional<QString> Read(const QString& Name) override {
        if (!Answers) return std::nullopt;
        return Kept->count(Name) ? (*Kept)[Name] : QString();
    }
    // False tells the caller that nothing was kept, so the secret still needs its place in the
    // file.
    bool Write(const QString& Name, const QString& Secret) override {
        if (!Answers) return false;
        // An empty secret removes the entry, so clearing a password leaves no name behind in the
        // map.
        if (Secret.isEmpty())
            Kept->erase(Name);
        else
            (*Kept)[Name] = Secret;
        return true;
    }
};
} // namespace

// With a secret service the passwords live there and the settings file keeps empty values; without one they
// stay encrypted in the file, and move to the service when it answers at the next save. The file and its
// folder are the user's only.
TEST_F(SettingsTest, PasswordsGoToTheSecretServiceWhereOneAnswers) {
    const QString db = "Server=db;User=jan;Password=Tajne!123";
    const QString proxy = "proxyuser:proxyhaslo";
    std::map<QString, QString> kept;
    const QString file = platform::TSettingsStore::FileName(HKEY_CURRENT_USER);
    // Opens the file anew at each call, so it shows the latest save; a file that cannot be opened
    // reads as empty.
    auto fileText = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // No service: encrypted in the file, as before.
    SetSecretStore(std::make_unique<TFakeSecretStore>(&kept, false));
    {
        TSettingsModule s;
        s.SetDBSettings(db);
        s.SetInternetSettings(proxy);
        s.Save();
    }
    EXPECT_TRUE(kept.empty());
    EXPECT_FALSE(Stored("DBSettings").value_or(QString()).isEmpty());
    EXPECT_EQ(PosixMode(file), 0600);
    EXPECT_EQ(PosixMode(QFileInfo(file).absolutePath()), 0700);
    // A service answers: the next save moves both there.
    SetSecretStore(std::make_unique<TFakeSecretStore>(&kept, true));
    {
        TSettingsModule s;
        // The service answers but holds nothing yet, so the password must still come from the
        // encrypted copy in the file. Taking the empty answer as final would lose it.
        EXPECT_EQ(s.GetDBSettings(), db);
        // No setter was called: a plain Save is enough to move both secrets.
        s.Save();
    }
    // The name in the service is the registry key followed directly by the value name.
    EXPECT_EQ(kept[QString::fromLatin1(TSettingsModule::RegistryKey) + "DBSettings"], db);
    EXPECT_EQ(kept[QString::fromLatin1(TSettingsModule::RegistryKey) + "InternetSettings"], proxy);
    // The value must still exist and be empty; a deleted one would give nullopt and fail the
    // comparison.
    EXPECT_EQ(Stored("DBSettings"), QString());
    EXPECT_EQ(Stored("InternetSettings"), QString());
    EXPECT_FALSE(fileText().contains("Tajne"));
    {
        TSettingsModule s;
        EXPECT_EQ(s.GetDBSettings(), db);
        EXPECT_EQ(s.GetInternetSettings(), proxy);
        // Clearing the setting must also clear the service, not only the file.
        s.SetDBSettings(QString());
        s.Save();
    }
    EXPECT_EQ(kept.count(QString::fromLatin1(TSettingsModule::RegistryKey) + "DBSettings"), 0u);
    // The installed store points to the local map, so it has to go before this test returns;
    // otherwise later tests would reach a dead map.
    SetSecretStore(nullptr);
}

TEST_F(SettingsTest, IniModeKeepsRegistryUntouched) {
    const QString ini = Path("moje.ini");
    // Must come before the module is built, because the mode is already settled when the
    // constructor returns.
    SetCommandLineParams({"/INI=" + ini});
    {
        TSettingsModule s;
        EXPECT_EQ(s.Mode(), uSettingsModule::smmIniFile);
        EXPECT_EQ(s.IniFileName(), ini);
        EXPECT_EQ(s.GetHeight(), 780);
        s.SetHeight(600);
        s.SettingsFont().FFamilly = "Arial";
        s.Save();
    }
    // Not even the defaults may reach the registry-style store in this mode; its file must not be
    // created.
    EXPECT_FALSE(QFile::exists(platform::TSettingsStore::FileName(HKEY_CURRENT_USER)));
    {
        TFastMemIniFile file(ini);
        EXPECT_EQ(file.ReadInteger("Window", "Height", 0), 600);
        // This setting was never touched. Reading 1 where the fallback is 0 shows that defaults
        // are written to the ini file too.
        EXPECT_EQ(file.ReadInteger("Print", "PagesInRow", 0), 1);
        // Only the part of the font that was set appears in the text; colour and style are left
        // out.
        EXPECT_EQ(file.ReadString("Window", "SettingFont"), "FAMILY=Arial");
    }
    TSettingsModule s;
    EXPECT_EQ(s.GetHeight(), 600);
    EXPECT_EQ(s.SettingsFont().Familly(), "Arial");
    EXPECT_EQ(s.SettingsFont().FStyles, 0);
    // The colour was not stored, so the accessor supplies its default, blue.
    EXPECT_EQ(s.SettingsFont().FontColor(), ffcBlue);
    // Creates a key for Remove to delete, as ini mode left none. Remove clears the registry side
    // and leaves the user's ini file in place.
    RegWriteInteger(HKEY_CURRENT_USER, kKey, "Width", 1);
    TSettingsModule::Remove();
    EXPECT_FALSE(platform::TSettingsStore::KeyExists(HKEY_CURRENT_USER, kKey));
    EXPECT_TRUE(QFile::exists(ini));
}

TEST_F(SettingsTest, IniModeByProgramFile) {
    // An ini file in the program's folder, named after the program, switches the mode without any
    // command-line parameter.
    QDir().mkpath(Path("bin"));
    QFile f(Path("bin/Ryco2022Kvo.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Window]\r\nWidth=700\r\n");
    f.close();
    TSettingsModule s;
    EXPECT_EQ(s.Mode(), uSettingsModule::smmIniFile);
    EXPECT_EQ(s.GetWidth(), 700);
}

TEST(SettingsFontTest, TextForm) {
    TSettingsFont font;
    // An untouched font has an empty text form, though the accessor answers Tahoma: the field
    // holds what was set, the accessor adds the default.
    EXPECT_EQ(font.GetAsString(), "");
    EXPECT_EQ(font.Familly(), "Tahoma");
    font.FFamilly = "Times New Roman";
    // Styles are bit flags, so bold and underline share one number and must both return from the
    // text.
    font.FStyles = fsBold | fsUnderline;
    font.FFontColor = ffcBlack;
    TSettingsFont back;
    back.SetAsString(font.GetAsString());
    EXPECT_EQ(back.FFamilly, "Times New Roman");
    EXPECT_EQ(back.FStyles, fsBold | fsUnderline);
    EXPECT_EQ(back.FontColor(), ffcBlack);
    // An unreadable colour falls back to ffcDefault instead of keeping the black set before.
    back.SetAsString("FAMILY=Arial,FCOLOR=x");
    EXPECT_EQ(back.FFontColor, ffcDefault);
}

TEST_F(SettingsTest, PrintSettingsAndCounters) {
    TSettingsModule s;
    s.OldPrintSettings().SetSetting("PIT37", 2, "abc");
    EXPECT_EQ(s.OldPrintSettings().GetSetting("PIT37", 2), "abc");
    // The entry name joins the form name and the number with an underscore: PIT37 and 2 give
    // PIT37_2. The change is visible in the pending record before any save.
    EXPECT_TRUE(s.TempRecord().OldPrintSetting.startsWith("\"PIT37_2\"=abc"));
    s.OldPrintSettings().DeleteSetting("PIT37", 2);
    // A deleted entry reads as an empty string, not as an error.
    EXPECT_EQ(s.OldPrintSettings().GetSetting("PIT37", 2), "");
    s.SetListUsedCounterByName("a", "1");
    // A second counter must be added beside the first and not replace it.
    s.SetListUsedCounterByName("b", "2");
    s.Save();
    EXPECT_EQ(s.GetListUsedCounterByName("a"), "1");
    EXPECT_EQ(s.GetListUsedCounterByName("b"), "2");
    s.SetFilesExchangeFolder("/srv/wymiana");
    s.Save();
    // The trailing slash is added to a folder given without one.
    EXPECT_EQ(s.GetFilesExchangeFolder(), "/srv/wymiana/");
}

class HistoryTest : public AppTempTest {};

TEST_F(HistoryTest, AliasesAndComposites) {
    // With null settings the module works in memory alone, which suffices for symbol rules.
    TFieldHistoryModule h(nullptr);
    TFieldSymbol* pesel = h.GetFieldSymbol("PESEL");
    EXPECT_EQ(pesel->Symbol(), "nridentyfikacyjny");
    // PESEL and nip are aliases of one symbol, whatever the letter case, so both requests return
    // the same object and the count stays 1.
    EXPECT_EQ(h.GetFieldSymbol("nip"), pesel);
    EXPECT_EQ(h.Count(), 1);
    // An empty name gives null and creates nothing.
    EXPECT_EQ(h.GetFieldSymbol(""), nullptr);

    TFieldHistoryModule h2(nullptr);
    TFieldSymbol* both = h2.GetFieldSymbol("imie_i_naz");
    // A composite brings its parts with it: itself, imie and nazwisko make 3. It is read-only, and
    // asking for it again adds nothing.
    ASSERT_EQ(h2.Count(), 3);
    EXPECT_TRUE(both->ReadOnly());
    ASSERT_EQ(both->FieldSymbols().size(), 2u);
    EXPECT_EQ(both->FieldSymbols()[0]->Symbol(), "imie");
    EXPECT_EQ(both->FieldSymbols()[1]->Symbol(), "nazwisko");
    EXPECT_EQ(h2.GetFieldSymbol("imie_i_naz"), both);
    EXPECT_EQ(h2.Count(), 3);
    // Valid indexes are 0 to 2; one past the end throws.
    EXPECT_THROW(h2.GetFieldSymbolByIndex(3), ERycoError);
}

TEST_F(HistoryTest, ItemsIgnoreCase) {
    TFieldHistoryModule h(nullptr);
    TSymbolItems* items = h.GetFieldSymbol("nazwisko")->Items();
    items->Add(QStringLiteral("Żółkiewski"));
    // Equal apart from case, Polish letters included, so the first spelling is kept and the second
    // adds no item. The empty value after it is ignored too.
    items->Add(QStringLiteral("ŻÓŁKIEWSKI"));
    items->Add("");
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->GetItem(0)->Value(), QStringLiteral("Żółkiewski"));
    items->Remove(QStringLiteral("żółkiewski"));
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(HistoryTest, SaveAndLoadThroughSettings) {
    {
        TSettingsModule s;
        TFieldHistoryModule h(&s);
        h.GetFieldSymbol("nazwisko")->Items()->Add("Kowalski");
        h.GetFieldSymbol("nazwisko")->Items()->Add("Nowak, \"junior\"");
        // In the text form each field takes one line, so a line break inside a value is written as
        // the marker $\n$ and restored on loading.
        h.GetFieldSymbol("adres")->Items()->Add("ul. Długa 1\r\n00-001 Warszawa");
        TFieldSymbol* off = h.GetFieldSymbol("miasto");
        off->Items()->Add(QStringLiteral("Łódź"));
        // Only the disabled state is written. A field without an Enabled part loads as enabled,
        // which keeps the text of ordinary fields short.
        off->SetEnabled(false);
        // A field without values and a composite are both left out of the text.
        h.GetFieldSymbol("pusty");
        h.GetFieldSymbol("imie_i_naz");
        const QString text = h.GetAsText();
        EXPECT_TRUE(text.contains("$\\n$"));
        EXPECT_FALSE(text.contains("pusty"));
        EXPECT_FALSE(text.contains("imie_i_naz"));
        EXPECT_TRUE(text.contains("miasto=Enabled=0,"));
        EXPECT_FALSE(text.contains("nazwisko=Enabled"));
        h.Save();
    }
    TSettingsModule s;
    TFieldHistoryModule h(&s);
    // Loading is a separate step after construction.
    h.Load();
    TSymbolItems* names = h.GetFieldSymbol("nazwisko")->Items();
    ASSERT_EQ(names->Count(), 2);
    EXPECT_EQ(names->GetItem(1)->Value(), "Nowak, \"junior\"");
    ASSERT_EQ(h.GetFieldSymbol("adres")->Items()->Count(), 1);
    EXPECT_EQ(h.GetFieldSymbol("adres")->Items()->GetItem(0)->Value(), "ul. Długa 1\r\n00-001 Warszawa");
    EXPECT_FALSE(h.GetFieldSymbol("miasto")->Enabled());
    EXPECT_EQ(h.GetFieldSymbol("miasto")->Items()->GetItem(0)->Value(), QStringLiteral("Łódź"));
    EXPECT_TRUE(h.GetFieldSymbol("nazwisko")->Enabled());
}

// A value outside code page 1250 survives saving; a history stored by an older version (ANSI) still reads.
TEST_F(HistoryTest, CharactersOutsideTheAnsiCodePageSurviveAndOldValuesRead) {
    // The Cyrillic word and the check mark do not exist in code page 1250, so an ANSI-only text
    // form would lose them.
    const QString text = QStringLiteral("Zażółć gęślą jaźń ŐŰ € Жук ✓");
    {
        TSettingsModule s;
        TFieldHistoryModule h(&s);
        h.GetFieldSymbol("nazwisko")->Items()->Add(text);
        h.Save();
    }
    {
        TSettingsModule s;
        TFieldHistoryModule h(&s);
        h.Load();
        ASSERT_EQ(h.GetFieldSymbol("nazwisko")->Items()->Count(), 1);
        EXPECT_EQ(h.GetFieldSymbol("nazwisko")->Items()->GetItem(0)->Value(), text);
    }
    TSettingsModule s;
    TFieldHistoryModule older(nullptr);
    older.GetFieldSymbol("nazwisko")->Items()->Add(QStringLiteral("Łódź"));
    // Puts the older form straight into the setting, bypassing the history's own Save, so Load has
    // to recognise both forms.
    s.SetHistoryFields(EncodeBase64Text(older.GetAsText()));
    s.Save();
    TFieldHistoryModule h(&s);
    h.Load();
    ASSERT_EQ(h.GetFieldSymbol("nazwisko")->Items()->Count(), 1);
    EXPECT_EQ(h.GetFieldSymbol("nazwisko")->Items()->GetItem(0)->Value(), QStringLiteral("Łódź"));
}

TEST_F(HistoryTest, StoredLinesLandInAliasesAndAreTrimmed) {
    TFieldHistoryModule h(nullptr);
    // The quoted part unfolds to three values: " 123 ", blanks, and 456. The first is trimmed, the
    // blank one dropped. Lines without an equals sign or without a name before it are skipped, so
    // one symbol remains.
    h.SetAsText("pesel=\"Values=\"\" 123 \"\",\"\"   \"\",456\"\r\nbez_rownosci\r\n=x\r\n");
    ASSERT_EQ(h.Count(), 1);
    TFieldSymbol* s = h.GetFieldSymbol("nip");
    EXPECT_EQ(s->Symbol(), "nridentyfikacyjny");
    ASSERT_EQ(s->Items()->Count(), 2);
    EXPECT_EQ(s->Items()->GetItem(0)->Value(), "123");
    EXPECT_EQ(s->Items()->GetItem(1)->Value(), "456");
}

TEST_F(HistoryTest, DamagedSettingStartsEmpty) {
    const char* damaged[] = {"@@@ not base64 @@@", nullptr};
    // This one decodes correctly, but its Enabled is not a number. The whole history is then
    // dropped, Kowalski included, so no half-loaded state remains.
    QString badEnabled = EncodeBase64Text("nazwisko=\"Enabled=tak\",\"Values=Kowalski\"\r\n");
    for (const QString& stored : {QString(damaged[0]), badEnabled}) {
        TSettingsModule s;
        s.SetHistoryFields(stored);
        s.Save();
        TFieldHistoryModule h(&s);
        EXPECT_NO_THROW(h.Load());
        EXPECT_EQ(h.Count(), 0);
        EXPECT_EQ(h.GetAsText(), "");
    }
}

class TrackingTest : public AppTempTest {};

TEST_F(TrackingTest, FileOnlyAfterException) {
    const QDateTime start(QDate(2023, 3, 1), QTime(9, 8, 7));
    QString name;
    {
        TApplicationActivityListener l;
        // A listener makes itself the global one while it lives; its destruction sets the pointer
        // back to null.
        EXPECT_EQ(TApplicationActivityListener::Global(), &l);
        l.NotifyStartup(start);
        l.NotifyExit(start);
        name = l.GetFileName();
    }
    EXPECT_TRUE(name.endsWith("/Ryco2022Kvo.2023-03-01 090807.Tracking.txt")) << name.toStdString();
    // Without an exception the session leaves no file and shows nothing to the user.
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(shown.isEmpty());
    {
        TApplicationActivityListener l;
        l.NotifyStartup(start);
        QObject sender;
        sender.setObjectName("EditNazwisko");
        l.NotifyControlFocused(start, &sender);
        l.NotifyEvent(start, nullptr, &sender);
        // The exception is what makes the file appear, yet the earlier notifications are in it
        // too, so they must be kept until then.
        l.NotifyException(start, ERycoError("Błąd obliczeń"));
        EXPECT_TRUE(TApplicationActivityListener::ExceptionTracked());
    }
    EXPECT_EQ(TApplicationActivityListener::Global(), nullptr);
    EXPECT_FALSE(TApplicationActivityListener::ExceptionTracked());
    // The name comes from the first listener. It fits the second one as well, because the name is
    // built from the start time and both used the same one.
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    EXPECT_EQ(lines[0], "AppStart: 01-03-2023 09:08:07");
    // A plain object is no component: its class without its name.
    EXPECT_EQ(lines[1], "ControlFocused: 01-03-2023 09:08:07; Sender: QObject");
    EXPECT_EQ(lines[2], "Event: 01-03-2023 09:08:07; Sender: nil; Context: QObject");
    EXPECT_EQ(lines[3],
              QStringLiteral("Exception: 01-03-2023 09:08:07; E: ERycoError; Message: Błąd obliczeń"));
    EXPECT_EQ(shown, QStringList{QFileInfo(name).absoluteFilePath()});
    f.remove();
}

TEST_F(TrackingTest, ServiceFile) {
    EXPECT_FALSE(ServiceFileAsksForTracking());
    // The file lies in the program's folder under the program's name; before it exists the answer
    // is false.
    QDir().mkpath(Path("bin"));
    QFile f(Path("bin/Ryco2022Kvo.service.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Params]\r\nTracking=1\r\n");
    f.close();
    EXPECT_TRUE(ServiceFileAsksForTracking());
}

TEST(InputTextTest, Conversions) {
    TFormatSettings pl;
    pl.DecimalSeparator = ',';
    pl.ThousandSeparator = ' ';
    pl.DateSeparator = '-';
    pl.ShortDateFormat = "dd-MM-yyyy";
    TFormatSettings en;
    en.DecimalSeparator = '.';
    en.ThousandSeparator = ',';
    en.DateSeparator = '.';
    en.ShortDateFormat = "d.M.yyyy";

    // The second argument describes how the text was typed, and ConvertInputText takes the format
    // wanted. So "1 234,5" typed the Polish way becomes "1,234.5".
    auto f = TInputTextUtils::Create(en, pl, it_Float);
    f.SetInputText("1 234,5");
    EXPECT_EQ(f.ConvertInputText(en), "1,234.5");
    // After the || mark come a type character and the two separators, decimal first. QChar(2 + 47)
    // is code 49, the digit 1.
    EXPECT_EQ(f.EncodedInputText(), QString("1 234,5||") + QChar(2 + 47) + ", ");

    auto d = TInputTextUtils::Create(pl, en, it_Date);
    d.SetInputText("5.3.2022");
    // Only the separator changes here: day and month are not padded, although the target format is
    // dd-MM-yyyy.
    EXPECT_EQ(d.ConvertInputText(pl), "5-3-2022");
    EXPECT_EQ(d.EncodedInputText(), QString("5.3.2022||") + QChar(4 + 47) + "." + QChar(2 + 47));
    d.SetInputText("5.2022");
    try {
        d.ConvertInputText(pl);
        // Reached only when nothing was thrown, so a silently accepted date fails the test.
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Niezgodny format wpisanej daty z formatem daty."));
    }
    auto y = TInputTextUtils::Create(pl, en, it_rok);
    y.SetInputText("5.3.2022");
    // The year type keeps just the year out of a full date.
    EXPECT_EQ(y.ConvertInputText(pl), "2022");

    auto t = TInputTextUtils::Create(pl, pl, it_text);
    try {
        // The || mark separates the text from its format in the encoded form, so typed text may
        // not contain it. The reported position counts from 1, hence 3 for "ab||c".
        t.SetInputText("ab||c");
        FAIL();
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Na pozycji 3 tekstu wystąpiły niedozwolone znaki ||"));
    }
    TFormatSettings odd = en;
    odd.ShortDateFormat = "qq.ww";
    auto u = TInputTextUtils::Create(pl, odd, it_Date);
    // An unknown date format is refused as soon as text is set, and the reason also stays in
    // ErrText after the throw.
    EXPECT_THROW(u.SetInputText("1.2"), ERycoError);
    EXPECT_EQ(u.ErrText, QStringLiteral("Nieznany format daty."));
    // A format starting with the year gives 1 and one starting with the day gives 2.
    EXPECT_EQ(TInputTextUtils::DateOrderPosition("yyyy-MM-dd"), 1);
    EXPECT_EQ(TInputTextUtils::DateOrderPosition("dd-MM-yyyy"), 2);
}
