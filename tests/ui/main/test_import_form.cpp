// The import dialog on files the program wrote: the database's exchange file through "Otwórz", an earlier
// year's file into a window with a PIT-37, the filter and extension check; and the authorisation amount chooser.
#include "file_commands_fixture.h"

#include "app/db_module_road.h"
#include "app/field_history.h"
#include "calc/framework/resources.h"
#include "import/map_file.h"
#include "platform/settings_store.h"
#include "ui/main/import_old_slowniki.h"
#include "settlement/kwoty_autoryzacyjne.h"
#include "ui/controls/path_tab_control.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/import_form.h"
#include "ui/main/kwoty_autoryzacyjne_form.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using uComponents::TMenuItem;
using uMainForm::TMainForm;

using namespace file_commands_fixture;

namespace {

void Picture(QWidget* W, const QString& Name) {
    const QString dir = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import");
    QDir().mkpath(dir);
    W->grab().save(dir + u'/' + Name + QStringLiteral(".png"));
}

// Runs Action on the next import dialog once it is shown.
void WhenImportForm(std::function<void(TImportForm*)> Action) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, Action] {
        auto* d = dynamic_cast<TImportForm*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        Action(d);
    });
    poll->start();
}

} // namespace

struct ImportFormTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        saved = UseEmbeddedDataBase(*this, Path(QStringLiteral("r.sdb")), Path(QStringLiteral("wymiana")));
    }
    void TearDown() override {
        MainFormTest::TearDown();
        CoreFactories().DataBase = saved;
    }
    TMainForm* ShownWithPIT37() {
        TMainForm* w = NewWindow();
        EXPECT_TRUE(w->SetRozliczenieVisible(true));
        pit37 = AddForm(w, PIT37);
        w->FormulTreeUpdate();
        w->RozliczenieCore()->Rozliczenie()->ResetModified();
        return w;
    }
    QString Path(const QString& Name) const { return dir.filePath(Name); }
    std::function<std::shared_ptr<IDataBaseModule>(TCore&)> saved;
    TPITFormul* pit37 = nullptr;
};

TEST_F(ImportFormTest, TheExchangeFileReopensThroughOpenWithEveryValueAndAsksForANameOnSave) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("4321"));
    WhenModal([](QWidget* m) {
        auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
        if (!d) {
            m->close();
            return;
        }
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("Kowalscy"));
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    const QStringList files = QDir(Path(QStringLiteral("wymiana"))).entryList({QStringLiteral("*.RycoZub")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString exchange = QDir(Path(QStringLiteral("wymiana"))).filePath(files.front());
    ASSERT_TRUE(w->SetRozliczenieVisible(false));

    bool seen = false, painted = false;
    QString year, page;
    WhenImportForm([&](TImportForm* d) {
        seen = true;
        // The worker loads while the dialog keeps painting behind its loading layer.
        if (d->Loading()) {
            painted = d->LoadingLayer()->isVisible();
            Picture(d, QStringLiteral("loading"));
        }
        QTest::qWaitFor([d] { return !d->Loading(); }, 20000);
        year = d->RokRozliczeniaLabel()->text();
        page = d->CurrentPage()->objectName();
        Picture(d, QStringLiteral("settings"));
        EXPECT_EQ(d->ImportFromType(), iftSelf);
        EXPECT_TRUE(d->RodzajRadio(1)->isChecked());
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    ChooseInNextFileDialog(exchange);
    w->Otworz();
    ASSERT_TRUE(seen);
    Q_UNUSED(painted);
    EXPECT_EQ(year, QStringLiteral("2022"));
    EXPECT_EQ(page, QStringLiteral("LayoutImportSettings"));
    ASSERT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("4321"));
    EXPECT_TRUE(w->FOverrideSaveAsQuery);
}

TEST_F(ImportFormTest, AnEarlierYearsFileIntoAWindowWithAPIT37OffersTheKindsAndMergesIntoTheCurrentSet) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("100"));
    const QString xml = w->RozliczenieCore()->Rozliczenie()->GetXML();
    QString error;
    const QString file = Path(QStringLiteral("r2021.Ryco2021Kvo"));
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, WithYear(xml, QStringLiteral("2021")), false, error)) << qPrintable(error);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();

    TImportFromType type = iftUndef;
    int rok = 0;
    bool kindsEnabled = false;
    WhenImportForm([&](TImportForm* d) {
        QTest::qWaitFor([d] { return !d->Loading(); }, 20000);
        type = d->ImportFromType();
        rok = d->Rok();
        kindsEnabled = d->RodzajRadio(1)->isEnabled() && d->RodzajRadio(1)->isChecked();
        // Into the current forms: the imported values merge into the window's own settlement.
        d->TworzAnalogicznyZestaw()->setChecked(false);
        d->ImportClick();
    });
    const size_t windows = Core->MainFormList().size();
    EXPECT_TRUE(w->ShowImportFormModalOpen(file));
    EXPECT_EQ(type, iftSelfPrevousYear);
    EXPECT_EQ(rok, 2021);
    EXPECT_TRUE(kindsEnabled);
    EXPECT_EQ(Core->MainFormList().size(), windows);
}

TEST_F(ImportFormTest, RefusedSourcesShowTheirMessageAndKeepImportOff) {
    StartCore();
    TMainForm* w = NewWindow();
    const QString broken = Path(QStringLiteral("broken") + cExt);
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<ROZLICZENIE");
    }
    TImportForm d(w);
    const struct {
        QString Name;
        QString Message;
    } cases[] = {
        {Path(QStringLiteral("missing") + cExt), QStringLiteral("Nie odnaleziono pliku.")},
        {QStringLiteral("relative") + cExt, QStringLiteral("Nie odnaleziono pliku.")},
    };
    for (const auto& c : cases) {
        d.FileEdit()->setText(c.Name);
        EXPECT_EQ(d.FileMessageLabel()->text(), c.Message) << qPrintable(c.Name);
        EXPECT_FALSE(d.PostButton()->isEnabled());
        EXPECT_FALSE(d.TabUstawienia()->isEnabled());
    }
    d.FileEdit()->setText(broken);
    QTest::qWaitFor([&d] { return !d.Loading(); }, 20000);
    EXPECT_FALSE(d.FileMessageLabel()->text().isEmpty());
    EXPECT_FALSE(d.PostButton()->isEnabled());
}

TEST(ImportFormExtensions, TheFilterListsTheYearsAndTheCheckIgnoresCase) {
    QStringList ext;
    TImportForm::UpdateFilterOnOpenDialog(nullptr, &ext, 2021, nullptr);
    EXPECT_EQ(ext, QStringList({QStringLiteral(".Ryco2021Kvo"), QStringLiteral(".RYCO2021NG")}));
    QString error;
    EXPECT_TRUE(TImportForm::CheckFileExtention(ext, QStringLiteral("/a/b.ryco2021kvo"), error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(TImportForm::CheckFileExtention(ext, QStringLiteral("/a/b.Ryco2022Kvo"), error));
    EXPECT_EQ(error, QStringLiteral("Nie obsługiwany format pliku."));
    TImportForm::UpdateFilterOnOpenDialog(nullptr, &ext, 0, nullptr);
    EXPECT_TRUE(ext.contains(QStringLiteral(".RycoZub")));
    EXPECT_TRUE(ext.contains(QStringLiteral(".RYCO2016NG")));
}

TEST_F(ImportFormTest, TheAmountChooserGroupsByPersonAndConfirmsOnlyAnAmount) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    TImportKwotaAytoryzacyjnaList list;
    const auto add = [&list](TKogoDanePIT Kogo, const QString& Text, const QString& Amount) {
        auto k = std::make_unique<TImportKwotaAytoryzacyjna>(Kogo, QStringLiteral("x{A}"));
        k->SetText(Text);
        k->SetCurrency(Amount);
        list.Add(std::move(k));
    };
    add(kogo_malzonka, QStringLiteral("PIT-37 poz. %s, przychód"), QStringLiteral("1 234,56"));
    add(kogo_malzonka, QStringLiteral("Bez miejsca na kwotę"), QStringLiteral("abc"));
    r->SetKwotyAutoryzacyjne(list.AsString());

    TKwotyAytoryzacyjneForm form(w, r);
    TListBoxInternal* box = form.ListBox();
    ASSERT_EQ(box->GlobalCount(), 3);
    EXPECT_EQ(box->ItemByGlobalIndex(0)->Text(), QStringLiteral("Kwoty małżonka z:"));
    auto* first = dynamic_cast<TKwotaAytoryzacyjnaListBoxItem*>(box->Selected());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LeftLabel()->text(), QStringLiteral("PIT-37 poz. "));
    EXPECT_EQ(first->CurrencyLabel()->text(), QStringLiteral("1 234,56"));
    // The character after the placeholder goes.
    EXPECT_EQ(first->RightLabel()->text(), QStringLiteral(" przychód"));
    EXPECT_TRUE(form.PostButton()->isEnabled());
    auto* whole = dynamic_cast<TKwotaAytoryzacyjnaListBoxItem*>(box->ItemByGlobalIndex(2));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->LeftLabel()->text(), QStringLiteral("Bez miejsca na kwotę"));
    EXPECT_TRUE(whole->RightLabel()->text().isEmpty());

    // A group row cannot be confirmed; an amount that does not parse keeps the window without a result.
    box->SetSelected(box->ItemByGlobalIndex(0));
    EXPECT_FALSE(form.PostButton()->isEnabled());
    form.PostClick();
    EXPECT_TRUE(form.Result().Empty());
    box->SetSelected(whole);
    form.PostClick();
    EXPECT_TRUE(form.Result().Empty());
    box->SetSelected(first);
    form.show();
    Picture(&form, QStringLiteral("kwota_autoryzacji"));
    QTest::keyClick(&form, Qt::Key_Return);
    ASSERT_FALSE(form.Result().Empty());
    EXPECT_EQ(form.Result().Value.Raw, int64_t(12345600));
}

TEST_F(ImportFormTest, ASettlementWithoutAmountsGivesNoAmount) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    QString text;
    WhenModal([&text](QWidget* m) {
        if (auto* b = dynamic_cast<TMessageBoxForm*>(m)) text = b->LabelText()->text();
        m->close();
    });
    EXPECT_TRUE(TKwotyAytoryzacyjneForm::ShowFormModal(w, w->RozliczenieCore()->Rozliczenie(), 0).Empty());
    EXPECT_EQ(text, QStringLiteral("Brak kwot autoryzujących w tym rozliczeniu."));
}

TEST(ImportOldSlownikiTest, TheNewestEarlierKeyIsCarriedOnceThroughTheMap) {
    using platform::TRegistryRoot;
    using platform::TSettingsStore;
    QTemporaryDir dir;
    const QString savedRoot = TSettingsStore::RootFolder();
    TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("store")));
    QDir().mkpath(dir.filePath(QStringLiteral("module")));
    {
        QFile map(dir.filePath(QStringLiteral("module/SLOWNIKI_SLOWNIKI")));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write("ignored\n@NEW.A\nOLD_A\nOLD_B\n@NEW.B\nold_b\nOLD_C\n");
    }
    TMapFile m;
    {
        QFile map(dir.filePath(QStringLiteral("module/SLOWNIKI_SLOWNIKI")));
        ASSERT_TRUE(map.open(QIODevice::ReadOnly));
        m.LoadFromStream(map);
    }
    QString symbol;
    EXPECT_TRUE(m.FindSlownikSymbol(QStringLiteral("old_b"), symbol));
    EXPECT_EQ(symbol, QStringLiteral("NEW.A"));
    EXPECT_FALSE(m.FindSlownikSymbol(QStringLiteral("ignored"), symbol));
    EXPECT_TRUE(symbol.isEmpty());

    const QString k21 = QStringLiteral("Software\\ZubSoft\\Ryco2021NG");
    const QString k19 = QStringLiteral("Software\\ZubSoft\\Ryco2019NG");
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, k21 + QStringLiteral("\\Dict"), QStringLiteral("1"),
                               QStringLiteral("[OLD_A],Kowalski,abc,[_INNE],Nowakowski,[OLD_C],Warszawa,warszawa,[NIEZNANY],Gdańsk"));
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, k19 + QStringLiteral("\\Dict"), QStringLiteral("1"),
                               QStringLiteral("[OLD_A],Zieliński"));
    const TResourceModule module{dir.filePath(QStringLiteral("module"))};
    TFieldHistoryModule history(nullptr);
    EXPECT_EQ(ImportOldSlowniki(2022, &module, &history), 2);
    const TSymbolItems* a = history.GetFieldSymbol(QStringLiteral("NEW.A"))->Items();
    ASSERT_EQ(a->Count(), 1);
    EXPECT_EQ(a->GetItem(0)->Value(), QStringLiteral("Kowalski"));
    EXPECT_EQ(history.GetFieldSymbol(QStringLiteral("NEW.B"))->Items()->Count(), 1);
    EXPECT_FALSE(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, k21 + QStringLiteral("\\RycoKvo"),
                                           QStringLiteral("DictOK")).value_or(QString()).isEmpty());
    EXPECT_FALSE(TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, k19 + QStringLiteral("\\RycoKvo")));
    // A second switch finds the mark.
    EXPECT_EQ(ImportOldSlowniki(2022, &module, &history), 0);
    // No map in the module: nothing at all.
    const TResourceModule empty{dir.filePath(QStringLiteral("none"))};
    EXPECT_EQ(ImportOldSlowniki(2022, &empty, &history), 0);
    TSettingsStore::SetRootFolder(savedRoot);
}

TEST(ImportFormTransformations, PersonsChangeSidesOnlyWhereTheCounterpartExists) {
    const QString joint = QStringLiteral(
        "<ROZLICZENIE RODZAJROZLICZENIA=\"3\" CRC=\"1\"><ROZLICZENIEDATA>"
        "<FORMUL NAME=\"PIT37\" KOGO=\"0\"><FIELD ANALYTIC=\"PIT37.Podatnik.Kwota\" VALUE=\"1\"/>"
        "<FIELD ANALYTIC=\"PIT37.Malzonek.Kwota\" VALUE=\"2\"/><FIELD ANALYTIC=\"PIT37.Podatnik.Tylko\" VALUE=\"3\"/>"
        "<NOTE TEXT=\"KOGO=&quot;0&quot; PODATNIK\"/></FORMUL></ROZLICZENIEDATA>"
        "<PODZIALKWOTPODATNIK A=\"p\"/><PODZIALKWOTMALZONEK A=\"m\"/></ROZLICZENIE>");
    const QString swapped = TImportForm::SwapPersonsXML(joint, false);
    EXPECT_TRUE(swapped.contains(QStringLiteral("KOGO=\"1\"")));
    EXPECT_TRUE(swapped.contains(QStringLiteral("ANALYTIC=\"PIT37.Malzonek.Kwota\" VALUE=\"1\"")));
    EXPECT_TRUE(swapped.contains(QStringLiteral("ANALYTIC=\"PIT37.Podatnik.Kwota\" VALUE=\"2\"")));
    // No counterpart: the path stays.
    EXPECT_TRUE(swapped.contains(QStringLiteral("ANALYTIC=\"PIT37.Podatnik.Tylko\"")));
    EXPECT_TRUE(swapped.contains(QStringLiteral("<PODZIALKWOTMALZONEK A=\"p\"")));
    EXPECT_TRUE(swapped.contains(QStringLiteral("<PODZIALKWOTPODATNIK A=\"m\"")));
    // A note's text is no code.
    EXPECT_TRUE(swapped.contains(QStringLiteral("KOGO=&quot;0&quot; PODATNIK")));
    EXPECT_FALSE(swapped.contains(QStringLiteral("CRC=")));

    // A kind-1 settlement moved to the spouse: kind 4, its forms the spouse's, its paths kept.
    const QString single = QStringLiteral(
        "<ROZLICZENIE RODZAJROZLICZENIA=\"1\"><ROZLICZENIEDATA><FORMUL NAME=\"PIT37\" KOGO=\"0\">"
        "<FIELD ANALYTIC=\"PIT37.Podatnik.Kwota\" VALUE=\"1\"/><FIELD ANALYTIC=\"PIT37.Malzonek.Kwota\"/></FORMUL>"
        "<FORMUL NAME=\"PITO\" KOGO=\"0\"/></ROZLICZENIEDATA></ROZLICZENIE>");
    const QString moved = TImportForm::PrepareImportXML(single, 1, true, false);
    EXPECT_TRUE(moved.contains(QStringLiteral("RODZAJROZLICZENIA=\"4\"")));
    EXPECT_EQ(moved.count(QStringLiteral("KOGO=\"1\"")), 2);
    EXPECT_FALSE(moved.contains(QStringLiteral("KOGO=\"0\"")));
    EXPECT_TRUE(moved.contains(QStringLiteral("ANALYTIC=\"PIT37.Podatnik.Kwota\" VALUE=\"1\"")));
    // Options that do not fit the kind change nothing.
    EXPECT_EQ(TImportForm::PrepareImportXML(single, 1, false, true), single);
}
