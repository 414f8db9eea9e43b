#include "app/history_open_files_module.h"
#include "app/settings_module.h"
#include "test_fixture.h"

#include <QLoggingCategory>

namespace test_history_open_files {
std::optional<QString> StoredHistory() {
    return platform::TSettingsStore::ReadValue(HKEY_CURRENT_USER, kKey, QStringLiteral("HistoryFiles"));
}
QStringList Items(const THistoryOpenFilesModule& M) {
    QStringList r;
    for (int i = 0; i < M.GetCount(); ++i)
        r << M.GetItem(i);
    return r;
}

// A module on its own settings, counting saves and change notices.
class HistoryFilesTest : public AppTempTest {
protected:
    void SetUp() override {
        AppTempTest::SetUp();
        Start();
    }
    void Start() {
        history.reset();
        settings = std::make_unique<TSettingsModule>();
        settings->OnSave().Add([this](void*) { ++saves; });
        history = std::make_unique<THistoryOpenFilesModule>(settings.get());
        history->AfterConstruction();
        history->OnChange().Add([this](void* Sender) {
            EXPECT_EQ(Sender, history.get());
            ++changes;
        });
        saves = changes = 0;
    }
    std::unique_ptr<TSettingsModule> settings;
    std::unique_ptr<THistoryOpenFilesModule> history;
    int saves = 0, changes = 0;
};

TEST_F(HistoryFilesTest, AddKeepsTenNewestFirstAndOneEntryPerFile) {
    EXPECT_EQ(history->GetCount(), 0);
    for (int i = 1; i <= 11; ++i)
        history->Add(QStringLiteral("/d/plik%1.ryco").arg(i));
    EXPECT_EQ(history->GetCount(), 10);
    EXPECT_EQ(history->GetItem(0), "/d/plik11.ryco");
    EXPECT_EQ(history->GetItem(9), "/d/plik2.ryco");
    EXPECT_EQ(saves, 11);
    EXPECT_EQ(changes, 11);

    // The same file written three ways comes to the top once; names differing in case are other files.
    history->Add("/d/plik5.ryco");
    history->Add("/d//plik5.ryco");
    history->Add("/d/./plik5.ryco");
    history->Add("/d/PLIK5.ryco");
    history->Add("/d/plik5.Ryco");
    const QStringList items = Items(*history);
    EXPECT_EQ(items.size(), 10);
    EXPECT_EQ(items.mid(0, 3), (QStringList{"/d/plik5.Ryco", "/d/PLIK5.ryco", "/d/./plik5.ryco"}));
    EXPECT_EQ(items.filter("plik5", Qt::CaseInsensitive).size(), 3);
    EXPECT_FALSE(items.contains("/d/plik3.ryco")); // pushed out by the two new names

    // Kept across a restart.
    Start();
    EXPECT_EQ(Items(*history), items);
    EXPECT_EQ(history->GetItem(-1), QString());
    EXPECT_EQ(history->GetItem(10), QString());
}

TEST_F(HistoryFilesTest, RenameReplacesTheExactNameInPlaceOnly) {
    for (const char* n : {"/d/c.ryco", "/d/b.ryco", "/d/Żółw ą.ryco"})
        history->Add(QString::fromUtf8(n));
    saves = changes = 0;
    const std::optional<QString> before = StoredHistory();
    // Not in the list (other case, Polish letters included): nothing changes, saves or notifies.
    for (const char* n : {"/d/B.ryco", "/d/żółw Ą.ryco", "/d/none.ryco"})
        history->Rename(QString::fromUtf8(n), "/d/new.ryco");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(StoredHistory(), before);

    history->Rename("/d//b.ryco", "/d/renamed.ryco");
    EXPECT_EQ(Items(*history),
              (QStringList{QString::fromUtf8("/d/Żółw ą.ryco"), "/d/renamed.ryco", "/d/c.ryco"}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(changes, 1);
    // Renamed onto a file already listed (saved over it): the file shows once, where the renamed one was.
    history->Rename(QString::fromUtf8("/d/Żółw ą.ryco"), "/d/c.ryco");
    EXPECT_EQ(Items(*history), (QStringList{"/d/c.ryco", "/d/renamed.ryco"}));
    Start();
    EXPECT_EQ(Items(*history), (QStringList{"/d/c.ryco", "/d/renamed.ryco"}));
}

TEST_F(HistoryFilesTest, DeleteAndClearSaveAndTheNextStartShowsThat) {
    for (const char* n : {"/a.ryco", "/b.ryco", "/c.ryco"})
        history->Add(n);
    saves = changes = 0;
    history->Delete(3);
    history->Delete(-1);
    EXPECT_EQ(saves + changes, 0);
    history->Delete(1);
    EXPECT_EQ(Items(*history), (QStringList{"/c.ryco", "/a.ryco"}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(changes, 1);
    Start();
    EXPECT_EQ(Items(*history), (QStringList{"/c.ryco", "/a.ryco"}));

    history->Clear();
    EXPECT_EQ(history->GetCount(), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(StoredHistory(), QString());
    Start();
    EXPECT_EQ(history->GetCount(), 0);
}

TEST_F(HistoryFilesTest, NamesWithBlanksCommasQuotesAndAnyLettersSurviveAsOneStoredLine) {
    const QStringList names{QString::fromUtf8("/home/jan/Rozliczenia 2022/PIT, żona \"Ala\".ryco"),
                            QStringLiteral("/tmp/a b/c,d.ryco"),
                            QString::fromUtf8("/home/алексей/pit.ryco"), // outside the ANSI code page
                            QStringLiteral("/d/%1.ryco").arg(QString(150, u'x')),
                            QStringLiteral("/plain.ryco")};
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        history->Add(names[i]);
    EXPECT_EQ(Items(*history), names);
    const QString stored = StoredHistory().value_or(QString());
    EXPECT_GT(stored.size(), 200);
    EXPECT_FALSE(stored.contains(u'\n') || stored.contains(u'\r') || stored.contains(u' '));
    Start();
    EXPECT_EQ(Items(*history), names);

    // A list the code page holds is stored as its ANSI comma text, as the field history stores its own.
    EXPECT_EQ(THistoryOpenFilesModule::DecodeHistoryFiles(QStringLiteral("Ii9hIGIucnljbyIsL2Mucnljbw==")),
              (QStringList{"/a b.ryco", "/c.ryco"}));
    EXPECT_EQ(THistoryOpenFilesModule::EncodeHistoryFiles({"/a b.ryco", "/c.ryco"}),
              QStringLiteral("Ii9hIGIucnljbyIsL2Mucnljbw=="));
}

TEST_F(HistoryFilesTest, ADamagedSettingGivesAnEmptyListAndStaysUntilTheNextChange) {
    const QString damaged = QStringLiteral("to nie jest Base64!");
    settings->SetHistoryFiles(damaged);
    settings->Save();
    settings.reset();
    QLoggingCategory::setFilterRules(QStringLiteral("ryco.app.historyfiles.warning=false"));
    ASSERT_NO_THROW(Start());
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(history->GetCount(), 0);
    EXPECT_EQ(StoredHistory(), damaged);
    Start();
    EXPECT_EQ(StoredHistory(), damaged);
    history->Add("/d/x.ryco");
    Start();
    EXPECT_EQ(Items(*history), QStringList{"/d/x.ryco"});

    // More entries than the list keeps (a value written by hand): the first ten.
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QStringLiteral("/f%1").arg(i);
    settings->SetHistoryFiles(THistoryOpenFilesModule::EncodeHistoryFiles(many));
    settings->Save();
    settings.reset();
    Start();
    EXPECT_EQ(Items(*history), many.mid(0, 10));
}

} // namespace test_history_open_files
