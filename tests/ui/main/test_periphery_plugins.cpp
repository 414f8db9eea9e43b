// Extension libraries (the test extension beside the tests) and the host of the data-assistant plug-in
// (three test plug-ins: one that records, one that refuses to start, one without the export).

#include "main_form_fixture.h"
#include "test_ext_fixture.h"

#include "app/ext_json.h"
#include "app/plugins_module.h"
#include "app/rycoprep_module.h"
#include "ui/main/plugin_menu.h"

#include <QLibrary>

#include <thread>

namespace {

const QString kIncome =
    QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota");
const QString kTax = QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota");
const QString kCosts = QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw."
                                      "PIT36PIT37_ppKosztySPKwKraj.Kwota");
const QString kIndividual =
    QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");

struct PluginsTest : WithTestExtension<MainFormTest> {
    void TearDown() override {
        WithTestExtension<MainFormTest>::TearDown();
        TRycoPrepModule::SetLibraryFileName(QString());
    }
    static uComponents::TMenuItem* PluginItem(uMainForm::TMainForm* W, const QString& Caption) {
        for (uComponents::TMenuItem* i : W->MenuItem(QStringLiteral("miPlugins"))->Items())
            if (i->Text() == Caption) return i;
        return nullptr;
    }
};

TEST_F(PluginsTest, JSONKeepsOrderAndWritesCompactASCII) {
    TExtJSONDocument<TFieldsJSON> doc;
    TFieldJSON f = doc.Object().AddField();
    f.SetAnalytic(QStringLiteral("A.B"));
    f.SetInputValue(QStringLiteral("zł \"1/2\"\n"));
    f.SetOutputValue(QString());
    f.SetIsResultField(false);
    TSumatorItemJSON row = f.AddSumatorItem();
    row.SetDescription(QStringLiteral("x"));
    row.SetValue(QStringLiteral("1,00"));
    row.SetCalculated(true);
    EXPECT_EQ(
        doc.AsJSON(),
        QStringLiteral(R"({"Fields":[{"Analytic":"A.B","InputValue":"z\u0142 \"1\/2\"\n","OutputValue":"",)"
                       R"("Sumator":[{"Description":"x","Value":"1,00","Calculated":true}]}]})"));
    TExtJSONDocument<TFormulJSON> read;
    ASSERT_TRUE(read.Load(doc.AsJSON()));
    EXPECT_EQ(read.Object().GetField(0).InputValue(), u"zł \"1/2\"\n");
    EXPECT_TRUE(read.Object().GetField(0).GetSumatorItem(0).Calculated());
    EXPECT_EQ(read.Object().GetField(0).GetSumatorItem(1).Value(), nullptr);
    EXPECT_FALSE(read.Object().GetField(0).IsResultField());
    EXPECT_TRUE(read.Object().Symbol().isEmpty());
    EXPECT_FALSE(read.Load(QStringLiteral("[1,2]")));
    EXPECT_FALSE(read.Load(QStringLiteral("{nie json")));
}

// The typed readers, the file round trip and the field checks of the JSON objects.
TEST_F(PluginsTest, JSONObjectsReadFilesAndCheckTheirFields) {
    TExtJSONDocument<TFieldsJSON> doc;
    TFieldJSON f = doc.Object().AddField();
    f.SetAnalytic(QStringLiteral("A.B"));
    f.SetIsResultField(true);
    TSumatorItemJSON row = f.AddSumatorItem();
    row.SetValue(QStringLiteral("12"));
    const QString file = dir.filePath(QStringLiteral("pola.json"));
    ASSERT_TRUE(doc.Object().SaveToFile(file));

    TExtJSONDocument<TFieldsJSON> read;
    ASSERT_TRUE(read.Object().LoadFromFile(file));
    EXPECT_EQ(read.AsJSON(), doc.AsJSON());
    TFieldJSON g = read.Object().GetField(0);
    EXPECT_EQ(g.ReadString(QStringLiteral("Analytic")), u"A.B");
    EXPECT_TRUE(g.ReadBoolean(QStringLiteral("IsResult"), false));
    EXPECT_TRUE(g.ReadBoolean(QStringLiteral("Brak"), true));
    EXPECT_EQ(g.ReadInt(QStringLiteral("Analytic"), 7), 7) << "a text is no number";

    // One field, one record, a list, and a list that names what is missing.
    EXPECT_TRUE(g.Validate(QStringLiteral("Analytic"), TJSONType::TString));
    EXPECT_FALSE(g.Validate(QStringLiteral("IsResult"), TJSONType::TArray));
    EXPECT_TRUE(g.Validate(TJSONValidateRecord(QStringLiteral("Sumator"), TJSONType::TArray)));
    EXPECT_TRUE(read.Object().Validate({{QStringLiteral("Fields"), TJSONType::TArray}}));
    QStringList missing;
    EXPECT_FALSE(g.Validate({{QStringLiteral("Analytic"), TJSONType::TString},
                             {QStringLiteral("InputValue"), TJSONType::TString},
                             {QStringLiteral("IsResult"), TJSONType::TInteger}},
                            [&](const QString& Name) { missing << Name; }));
    EXPECT_EQ(missing, QStringList({QStringLiteral("InputValue"), QStringLiteral("IsResult")}));
    EXPECT_TRUE(g.GetSumatorItem(0).Validate(QStringLiteral("Value"), TJSONType::TString));
    EXPECT_FALSE(g.GetSumatorItem(3).Validate(QStringLiteral("Value"), TJSONType::TString))
        << "no element there";

    // A missing file or one without an object changes nothing.
    EXPECT_FALSE(read.Object().LoadFromFile(dir.filePath(QStringLiteral("brak.json"))));
    QFile bad(dir.filePath(QStringLiteral("tablica.json")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[1]");
    bad.close();
    EXPECT_FALSE(read.Object().LoadFromFile(bad.fileName()));
    EXPECT_EQ(read.AsJSON(), doc.AsJSON());
}

TEST_F(PluginsTest, MenuCommandFillsAPrivatePIT37AndGetsTheTaxBack) {
    StartCore();
    auto* m = static_cast<TPluginsModule*>(Core->Module(TCoreModuleKind::cmPlugins).get());
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Plugins().size(), 1u);
    EXPECT_EQ(m->Plugins()[0]->FileName(), u"TestExt.RycoZubExt.so");
    // The box extension serves its box only.
    QString caption;
    IRycoZubExt* field = m->FindFieldExt(QStringLiteral("P37_29"), kIncome, &caption);
    ASSERT_TRUE(field);
    EXPECT_EQ(caption, u"Przelicz przychód");
    field->_Release();
    EXPECT_EQ(m->FindFieldExt(QStringLiteral("P37_29"), kTax), nullptr);

    auto* w = NewWindow();
    uComponents::TMenuItem* plugins = w->MenuItem(QStringLiteral("miPlugins"));
    ASSERT_TRUE(plugins);
    EXPECT_TRUE(plugins->isVisible());
    EXPECT_EQ(plugins->Text(), u"Dodatkowe funkcje");
    // Kind 3 only: the box extension adds no item.
    ASSERT_EQ(plugins->Items().size(), 2u);
    EXPECT_EQ(plugins->Items()[0]->Text(), u"Policz PIT-37");

    Request(
        QStringLiteral(
            R"({"Symbol":"P37_29","Fields":[{"Analytic":"%1","InputValue":"100000"},{"Analytic":"NIE.MA.TAKIEGO"},{"Analytic":"%2","InputValue":"1"},{"Analytic":"%3","InputValue":"3000"},{"Analytic":"%4"}]})")
            .arg(kIncome, kIndividual, kCosts, kTax));
    ASSERT_TRUE(w->MenuBarClickByItemID(plugins->Items()[0]->ID()) || (plugins->Items()[0]->trigger(), true));
    ASSERT_SOON(SoonEqual(Results(), 1));
    TExtJSONDocument<TFieldsJSON> answer;
    ASSERT_TRUE(answer.Load(LastResult())) << LastResult().toStdString();
    EXPECT_FALSE(LastResult().contains(QStringLiteral("Symbol")));
    ASSERT_EQ(answer.Object().FieldCount(), 4) << "the unknown box is left out";
    EXPECT_EQ(answer.Object().GetField(0).Analytic(), kIncome.toUpper());
    EXPECT_EQ(answer.Object().GetField(0).InputValue(), u"100000");
    EXPECT_EQ(answer.Object().GetField(3).Analytic(), kTax.toUpper());
    EXPECT_TRUE(answer.Object().GetField(3).IsResultField());
    EXPECT_FALSE(answer.Object().GetField(0).IsResultField());
    // The boxes' values come back as the form shows them.
    EXPECT_EQ(answer.Object().GetField(0).OutputValue(), u"100 000,00") << LastResult().toStdString();
    EXPECT_EQ(answer.Object().GetField(2).OutputValue(), u"3 000,00") << LastResult().toStdString();
    // The tax of the private PIT-37: 12 % of 97 000 less the reducing amount of 3 600.
    EXPECT_EQ(answer.Object().GetField(3).OutputValue(), u"8 040") << LastResult().toStdString();
    // The window's own settlement is untouched.
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie());

    // A second callback of the same run reuses the form; no fields still calculates and answers {}.
    Request(QStringLiteral(R"({"Symbol":"P37_29"})"));
    Export<void()>(ext, "TestExtNotifyAgain")();
    ASSERT_SOON(SoonEqual(Results(), 2));
    EXPECT_EQ(LastResult(), u"{}");
    // A sumator takes the rows and ignores the input text.
    Request(
        QStringLiteral(
            R"({"Symbol":"P37_29","Fields":[{"Analytic":"%1","InputValue":"5","Sumator":[{"Description":"a","Value":"30000"},{"Description":"b","Value":"20000"}]}]})")
            .arg(kIncome));
    Export<void()>(ext, "TestExtNotifyAgain")();
    ASSERT_SOON(SoonEqual(Results(), 3));
    ASSERT_TRUE(answer.Load(LastResult()));
    EXPECT_EQ(answer.Object().GetField(0).SumatorCount(), 2);
    EXPECT_EQ(answer.Object().GetField(0).GetSumatorItem(1).Value(), u"20000");
    // From another thread the call waits for the window's thread and is answered there.
    Request(QStringLiteral(R"({"Symbol":"P37_29","Fields":[{"Analytic":"%1"}]})").arg(kTax));
    std::atomic<bool> done{false};
    std::thread t([&] {
        Export<void()>(ext, "TestExtNotifyAgain")();
        done = true;
    });
    ASSERT_SOON(done.load());
    t.join();
    EXPECT_EQ(Results(), 4);
    // Asked alone, the tax comes back from the rows above: 12 % of 47 000 less 3 600.
    ASSERT_TRUE(answer.Load(LastResult()));
    EXPECT_EQ(answer.Object().GetField(0).OutputValue(), u"2 040") << LastResult().toStdString();
    // Unknown or empty symbols and text that is no object get no answer.
    for (const QString& bad : {QStringLiteral(R"({"Symbol":"  "})"), QStringLiteral(R"({"Symbol":"XYZ"})"),
                               QStringLiteral("[]"), QStringLiteral("nie json")}) {
        Request(bad);
        Export<void()>(ext, "TestExtNotifyAgain")();
    }
    (void)QTest::qWaitFor([&] { return Results() >= 4; });
    EXPECT_EQ(Results(), 4);

    // An extension that throws is shown like a failing command.
    AnswerNextBox(QStringLiteral("Zamknij"));
    plugins->Items()[1]->trigger();
    ASSERT_SOON(!boxTexts.isEmpty());
    EXPECT_EQ(boxTexts.last(), u"awaria rozszerzenia");

    // After the window closed, a callback does nothing.
    delete w;
    Request(QStringLiteral(R"({"Symbol":"P37_29"})"));
    Export<void()>(ext, "TestExtNotifyAgain")();
    EXPECT_EQ(Results(), 4);
}

// The window's PIT-37 is filed: the menu command's boxes go into its own private return and the plug-in's
// returns handed over open in a window of their own, so the filed return is neither asked about nor changed.
TEST_F(PluginsTest, TheMenuCommandAndTheHandOverLeaveAFiledReturnOfTheWindowAsItWas) {
    StartCore();
    auto* w = NewWindow();
    TRozliczenie* own = OpenNew(w);
    TPITFormul* filed = AddForm(w, TRyco_2022::PIT37);
    ASSERT_TRUE(filed);
    const QString surname =
        QStringLiteral("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
    filed->DataTransferForm()->FindItemByAnalytic(kIncome)->SetAsString(QStringLiteral("100"));
    filed->DataTransferForm()->FindItemByAnalytic(surname)->SetAsString(QStringLiteral("KOWALSKI"));
    filed->SetFiled(QStringLiteral("REF37"));
    own->Calculate();
    w->FormulTreeUpdate();
    own->ResetModified();
    const QString before = own->GetXML();
    bool asked = false;
    QPointer<QTimer> watch = kit::OnNextModal([&asked](QWidget* M) {
        asked = asked || M->metaObject()->className() == QByteArray("TDialog0006646");
        M->close();
    });

    Request(QStringLiteral(R"({"Symbol":"P37_29","Fields":[{"Analytic":"%1","InputValue":"5000"},)"
                           R"({"Analytic":"%2","InputValue":"Nowak"},{"Analytic":"%3"}]})")
                .arg(kIncome, surname, kTax));
    PluginItem(w, QStringLiteral("Policz PIT-37"))->trigger();
    ASSERT_SOON(SoonEqual(Results(), 1));
    EXPECT_TRUE(LastResult().contains(QStringLiteral("NOWAK"), Qt::CaseInsensitive))
        << LastResult().toStdString();

    // The plug-in's returns handed over: a window of their own, the filed one stays.
    const size_t windows = Core->MainFormList().size();
    qint64 handle = 0;
    QString error;
    EXPECT_TRUE(Core->NewRozliczenieFromXML(before, handle, error)) << qPrintable(error);
    EXPECT_EQ(Core->MainFormList().size(), windows + 1);
    QTest::qWait(20);
    if (watch) delete watch;
    EXPECT_FALSE(asked);
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie(), own);
    EXPECT_EQ(own->GetXML(), before);
    EXPECT_FALSE(own->Modified());
    EXPECT_EQ(filed->GeteDekNrRef(), QStringLiteral("REF37"));
}

TEST_F(PluginsTest, FolderWithoutExtensionsLeavesTheMenuHidden) {
    CoreFactories().Modules[TCoreModuleKind::cmPlugins] = [this](TCore&) -> std::shared_ptr<void> {
        // A file of the right name that is no library, and a folder of that name, are skipped.
        QFile bad(dir.filePath(QStringLiteral("Zly.RycoZubExt.SO")));
        bad.open(QIODevice::WriteOnly);
        bad.write("nie biblioteka");
        bad.close();
        QDir().mkpath(dir.filePath(QStringLiteral("Folder.RycoZubExt.so")));
        return std::make_shared<TPluginsModule>(dir.path());
    };
    StartCore();
    auto* m = static_cast<TPluginsModule*>(Core->Module(TCoreModuleKind::cmPlugins).get());
    EXPECT_TRUE(m->Plugins().empty());
    auto* w = NewWindow();
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miPlugins"))->isVisible());
}

struct PrepTest : PluginsTest {
    void UsePlugin(const char* Kind) {
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_TEST_PREP_DIR "/") + QLatin1String(Kind));
        prep.setFileName(QStringLiteral(RYCO_TEST_PREP_DIR "/") + QLatin1String(Kind) +
                         QStringLiteral("/libRycoZubPrep.so"));
        ASSERT_TRUE(prep.load());
    }
    void TearDown() override {
        if (Core) FreeWindows();
        TCore::Finalize();
        prep.unload();
        PluginsTest::TearDown();
    }
    QLibrary prep;
};

TEST_F(PrepTest, ConversionWithoutASettlementSaysSoAndTheLastWindowAsksThePlugin) {
    UsePlugin("record");
    StartCore();
    auto* w = NewWindow();
    EXPECT_FALSE(Core->RycoPrepModuleIsLoaded());
    AnswerNextBox(QStringLiteral("Ok"));
    w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
    ASSERT_SOON(!boxTexts.isEmpty());
    EXPECT_EQ(boxTexts.last(), u"Brak rozliczenia.");
    EXPECT_TRUE(Core->RycoPrepModuleIsLoaded()) << "the library is loaded all the same";
    EXPECT_EQ(Export<int()>(prep, "TestPrepTransfers")(), 0);

    // With a settlement its XML goes to the plug-in; a refusal with a text is shown under the plug-in's name.
    OpenNew(w);
    w->RycoPrepTransfer();
    EXPECT_EQ(Export<int()>(prep, "TestPrepTransfers")(), 1);
    const QString data = QString::fromUtf16(Export<const char16_t*()>(prep, "TestPrepLastData")());
    EXPECT_TRUE(data.contains(QStringLiteral("<ROZLICZENIE"))) << data.left(80).toStdString();
    Export<void(const char16_t*)>(prep, "TestPrepSetTransferError")(u"Nie rozpoznano zeznania");
    AnswerNextBox(QStringLiteral("Ok"));
    w->RycoPrepTransfer();
    ASSERT_SOON(SoonEqual(boxTexts.last(), QStringLiteral("Nie rozpoznano zeznania")));
    EXPECT_EQ(Export<int()>(prep, "TestPrepStarts")(), 1) << "the interface is obtained once";

    // A second window shares the module; the last window's close asks the plug-in with its empty id.
    auto* second = dynamic_cast<uMainForm::TMainForm*>(w->NoweOkno());
    ASSERT_TRUE(second);
    QTest::qWait(80);
    second->close();
    QTest::qWait(20);
    EXPECT_EQ(Export<int()>(prep, "TestPrepCanCloseCalls")(), 0) << "not the last window";
    Export<void(bool)>(prep, "TestPrepSetCanClose")(false);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
    EXPECT_FALSE(w->close());
    EXPECT_EQ(Export<int()>(prep, "TestPrepCanCloseCalls")(), 1);
    EXPECT_EQ(Export<int64_t()>(prep, "TestPrepLastCanCloseID")(), 0);
    Export<void(bool)>(prep, "TestPrepSetCanClose")(true);
    EXPECT_TRUE(w->close());
}

TEST_F(PrepTest, RefusedStartAndMissingExportAreFailingCommands) {
    struct TCase {
        const char* Kind;
        QString Text;
    } cases[] = {
        {"refuse",
         QStringLiteral("Błąd inicjalizacji interfejsu GetRycoPrepIntfs: asystent nie jest gotowy")},
        {"noexport", QStringLiteral("Nie znaleziono metody: GetRycoPrepIntfs")},
    };
    for (const TCase& c : cases) {
        UsePlugin(c.Kind);
        StartCore();
        // The base module's own box about the missing export comes first.
        platform::ShellServices().MessageBox = [](const QString&, const QString&, int) { return 1; };
        auto* w = NewWindow();
        OpenNew(w);
        boxTexts.clear();
        AnswerNextBox(QStringLiteral("Zamknij"));
        w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
        ASSERT_SOON(!boxTexts.isEmpty());
        EXPECT_EQ(boxTexts.last(), c.Text) << c.Kind;
        EXPECT_FALSE(Core->RycoPrepModule()->HasIntfs());
        // The window still closes: without the interface the plug-in is not asked.
        w->RozliczenieCore()->Rozliczenie()->ResetModified();
        EXPECT_TRUE(w->close());
        FreeWindows();
        TCore::Finalize();
        prep.unload();
    }
}

} // namespace
