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
#include "ui/controls/history_field_frame.h"
#include "ui/controls/path_tab_control.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/import_form.h"
#include "ui/main/import_preview.h"
#include "ui/main/kwoty_autoryzacyjne_form.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using uComponents::TMenuItem;
using uMainForm::TMainForm;

namespace test_import_form {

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

namespace {

TXMLRozliczenieTreeViewItem* FormItem(TImportForm* D, const QString& Symbol) {
    for (TXMLRozliczenieTreeViewItem* i : D->XMLRozliczenieTreeView()->FormItems())
        if (i->PITFormul() && i->PITFormul()->FormulName().Symbol == Symbol) return i;
    return nullptr;
}

TFormulDataTreeViewItem* Row(TImportForm* D, const QString& Number) {
    for (TFormulDataTreeViewItem* r : D->FormulDataTreeView()->Rows())
        if (r->CheckBox()->text() == QStringLiteral("poz. ") + Number + u'=') return r;
    return nullptr;
}

void ClickBox(QCheckBox* B) { QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(6, B->height() / 2)); }

} // namespace

// A settlement file with a PIT-37, its PIT/D and PIT/2K: the preview lists the forms and the filled boxes; the
// ticks decide what arrives. (A file of the year before arrives through the carry-over, which keeps no PIT-37
// amounts, so the file is of this year.)
struct ImportPreviewTest : ImportFormTest {
    QString WriteSettlementFile(TMainForm* W) {
        Set(pit37, cBox52, QStringLiteral("100"));
        Set(pit37, cImie, QStringLiteral("Jan"));
        pit37->AddSubFormul(cFormulSymbols()[PITD].Symbol, kogo_podatnika);
        pit37->AddSubFormul(cFormulSymbols()[PIT2K].Symbol, kogo_podatnika);
        W->FormulTreeUpdate();
        QString error;
        const QString file = Path(QStringLiteral("kowalski") + cExt);
        EXPECT_TRUE(WriteRozliczenieXMLFile(file, W->RozliczenieCore()->Rozliczenie()->GetXML(), false, error))
            << qPrintable(error);
        // Kept for walking the import by hand.
        QDir().mkpath(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import"));
        QFile::remove(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/kowalski.RycoZub"));
        QFile::copy(file, QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/kowalski.RycoZub"));
        return file;
    }
    static void OpenPreview(TImportForm* D) {
        QTest::mouseClick(D->TabRaport(), Qt::LeftButton);
        QTest::qWaitFor([D] { return !D->Loading() && D->PreviewBuilds() > 0; }, 20000);
    }
};

TEST_F(ImportPreviewTest, AnUntickedBoxArrivesEmptyInTheCurrentSetAfterTheSaveQuestion) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString file = WriteSettlementFile(w);
    // The window's own box is empty, and the change is unsaved.
    Item(pit37, cBox52)->SetIsEmpty(true);
    Item(pit37, cImie)->SetIsEmpty(true);

    QString pitdState, rows52, rowImie, kindLabel;
    int buildsAfterReturn = 0;
    bool dependentsOff = false, ticksKept = false, emptyForm = false;
    WhenImportForm([&](TImportForm* d) {
        QTest::qWaitFor([d] { return !d->Loading(); }, 20000);
        ClickBox(d->TworzAnalogicznyZestaw());
        EXPECT_FALSE(d->TworzAnalogicznyZestaw()->isChecked());
        OpenPreview(d);
        EXPECT_EQ(d->CurrentPage()->objectName(), QStringLiteral("LayoutPodglad"));
        kindLabel = d->LabelRodzajRozliczenia()->text();
        TXMLRozliczenieTreeViewItem* f37 = FormItem(d, cFormulSymbols()[PIT37].Symbol);
        TXMLRozliczenieTreeViewItem* fd = FormItem(d, cFormulSymbols()[PITD].Symbol);
        TXMLRozliczenieTreeViewItem* f2k = FormItem(d, cFormulSymbols()[PIT2K].Symbol);
        ASSERT_TRUE(f37 && fd && f2k);
        EXPECT_TRUE(f37->CheckBox()->isChecked() && fd->CheckBox()->isChecked() && f2k->isEnabled());
        EXPECT_EQ(d->XMLRozliczenieTreeView()->Selected(), f37);
        EXPECT_EQ(d->LabelFormulData()->text(), QStringLiteral("Dane z formularza \"") + f37->PITFormul()->FormulName().Caption + u'"');
        TFormulDataTreeViewItem* r52 = Row(d, QStringLiteral("52"));
        if (!r52) {
            ADD_FAILURE() << "no row of box 52";
            d->close();
            return;
        }
        rows52 = r52->Text();
        for (TFormulDataTreeViewItem* r : d->FormulDataTreeView()->Rows())
            if (r->Text() == QStringLiteral("Jan")) rowImie = r->CheckBox()->text();
        QTest::qWait(100); // the lists lay out their rows on a timer
        Picture(d, QStringLiteral("preview"));

        // Only Space ticks: three Downs move and leave every tick.
        d->FormulDataTreeView()->SetSelected(r52);
        d->FormulDataTreeView()->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(d->FormulDataTreeView(), Qt::Key_Down);
        ticksKept = true;
        for (TFormulDataTreeViewItem* r : d->FormulDataTreeView()->Rows()) ticksKept = ticksKept && r->CheckBox()->isChecked();
        ClickBox(r52->CheckBox());
        EXPECT_EQ(f37->FieldToDelete(), QStringList{cBox52});

        // The PIT/D unticked takes its PIT/2K with it; ticked again, both come back.
        ClickBox(fd->CheckBox());
        dependentsOff = !f2k->isEnabled();
        d->XMLRozliczenieTreeView()->SetSelected(f2k);
        emptyForm = d->FormulDataTreeView()->NoDataLabel()->isVisible() || !d->FormulDataTreeView()->Rows().front()->isEnabled();
        ClickBox(fd->CheckBox());
        pitdState = f2k->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        d->XMLRozliczenieTreeView()->SetSelected(f37);

        // Back to the settings and to the preview: nothing is built again, the ticks stay.
        QTest::mouseClick(d->TabUstawienia(), Qt::LeftButton);
        OpenPreview(d);
        buildsAfterReturn = d->PreviewBuilds();
        EXPECT_FALSE(Row(d, QStringLiteral("52"))->CheckBox()->isChecked());
        AnswerNextBox(QStringLiteral("Nie zapisuj"));
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(w->ShowImportFormModalOpen(file));
    EXPECT_EQ(kindLabel, QStringLiteral("Rozliczenie indywidualne"));
    EXPECT_EQ(rows52, QStringLiteral("100,00"));
    EXPECT_TRUE(rowImie.startsWith(QStringLiteral("poz. "))) << qPrintable(rowImie);
    EXPECT_TRUE(ticksKept);
    EXPECT_TRUE(dependentsOff);
    EXPECT_TRUE(emptyForm);
    EXPECT_EQ(pitdState, QStringLiteral("on"));
    EXPECT_EQ(buildsAfterReturn, 1);
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Czy zapisać aktualne rozliczenie?")});
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QString());
    EXPECT_EQ(Value(FirstPIT37(w), cImie), QStringLiteral("Jan"));
}

TEST_F(ImportPreviewTest, AnUntickedFormIsDroppedWithItsDependentAnnexInTheNewWindow) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString file = WriteSettlementFile(w);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
    WhenImportForm([&](TImportForm* d) {
        QTest::qWaitFor([d] { return !d->Loading(); }, 20000);
        OpenPreview(d);
        TXMLRozliczenieTreeViewItem* fd = FormItem(d, cFormulSymbols()[PITD].Symbol);
        ASSERT_TRUE(fd);
        ClickBox(fd->CheckBox());
        // "Odznacz wszystkie" on the PIT-37 empties its boxes, the hidden ones too.
        d->XMLRozliczenieTreeView()->SetSelected(FormItem(d, cFormulSymbols()[PIT37].Symbol));
        QTest::mouseClick(d->UncheckAllButton(), Qt::LeftButton);
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    const size_t windows = Core->MainFormList().size();
    EXPECT_TRUE(w->ShowImportFormModalOpen(file));
    ASSERT_EQ(Core->MainFormList().size(), windows + 1);
    auto* fresh = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(fresh && FirstPIT37(fresh));
    TRozliczenie* r = fresh->RozliczenieCore()->Rozliczenie();
    EXPECT_TRUE(r->FormulListByClass<uRozliczenie::TPITD>().empty());
    EXPECT_TRUE(r->FormulListByClass<uRozliczenie::TPIT2K>().empty());
    EXPECT_EQ(Value(FirstPIT37(fresh), cBox52), QString());
    EXPECT_EQ(Value(FirstPIT37(fresh), cImie), QString());
}

TEST_F(ImportFormTest, ClearingTheSpouseOfAJointSettlementKeepsTheTaxpayerAndTheTouchedAnswer) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowRazem));
    TPITFormul* f = AddForm(w, PIT37);
    ASSERT_TRUE(f);
    Set(f, cImie, QStringLiteral("Jan"));
    Set(f, cImieM, QStringLiteral("Anna"));
    // The answer the clearing flips and back, as it was.
    TIntfPtr<IDataTransferItem> answer;
    for (TPITFormul* x : core->Rozliczenie()->AllPITFormulList())
        for (int i = 0; !answer && i < x->DataTransferForm()->ItemCount(); ++i) {
            TIntfPtr<IDataTransferItem> it = x->DataTransferForm()->GetItem(i);
            if (it && !it->IsResultField() && Supports<IDataTransferBool>(it.Get())) answer = it;
        }
    ASSERT_TRUE(answer);
    const bool value = answer->GetAsBool();
    const QString input = answer->GetInputValue();
    const auto state = answer->GetValueState();
    TImportForm::ClearOsobaData(core->Rozliczenie(), kogo_malzonka);
    EXPECT_EQ(Value(f, cImie), QStringLiteral("Jan"));
    EXPECT_EQ(Value(f, cImieM), QString());
    EXPECT_EQ(answer->GetAsBool(), value);
    EXPECT_EQ(answer->GetInputValue(), input);
    EXPECT_EQ(answer->GetValueState(), state);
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
    const auto write = [this](const QString& Name, const QByteArray& Bytes) {
        QFile f(Path(Name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return Path(Name);
    };
    TImportForm d(w);
    const struct {
        QString Name;
        QString Message;
    } cases[] = {
        {Path(QStringLiteral("missing") + cExt), QStringLiteral("Nie odnaleziono pliku.")},
        {QStringLiteral("relative") + cExt, QStringLiteral("Nie odnaleziono pliku.")},
        // The module's typing: a year it reads may refuse the source.
        {write(QStringLiteral("stary.RYCO2016NG"), "[BEGINDATA]\r\nRYCO2016\r\n"),
         QStringLiteral("Program nie umożliwia importowania rozliczeń za rok wcześniejszy od 2017r.")},
        {write(QStringLiteral("notatka.txt"), "zakupy"),
         QStringLiteral("Nieznany / nieobsługiwany format pliku dla rozliczenie na rok 2022")},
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
    // A spreadsheet of this year is recognised; its reader's answer is the report, and no base comes.
    AnswerNextBox(QStringLiteral("Ok"));
    d.FileEdit()->setText(write(QStringLiteral("dane.xls"), "arkusz"));
    EXPECT_EQ(d.ImportFromType(), iftXlsFile);
    QTest::qWaitFor([&d] { return !d.Loading(); }, 20000);
    QTest::qWaitFor([this] { return !boxTexts.isEmpty(); }, 5000);
    EXPECT_EQ(d.FileMessageLabel()->text(), QStringLiteral("Błąd podczas wczytywania lub niepoprawny format pliku."));
    EXPECT_EQ(boxTexts.size(), 1);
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

// The history editor lists the dictionaries of the same resource: both readers must see the same blocks.
TEST(ImportOldSlownikiTest, TheMapAndTheHistoryEditorReadTheShippedDictionariesAlike) {
    TMapFile shipped;
    std::unique_ptr<QIODevice> stream = GetResourceStream(QStringLiteral("SLOWNIKI_SLOWNIKI"), ProgramResourceModule());
    ASSERT_TRUE(stream);
    shipped.LoadFromStream(*stream);
    QStringList names = shipped.NewSymbols();
    std::sort(names.begin(), names.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names.size(), 42);
    EXPECT_EQ(names, THistoryFieldFrame::SlownikiNames());
    EXPECT_TRUE(shipped.NewSymbols().contains(QStringLiteral("Urzędy skarbowe")));

    TMapFile m;
    m.LoadFromText(QStringLiteral("// header\r\n@Nazwiska\r\n// nazwiska z PIT-37\r\n  nazwisko \r\n  @Imiona\r\nimie\r\n"));
    QString symbol;
    EXPECT_FALSE(m.FindSlownikSymbol(QStringLiteral("// nazwiska z PIT-37"), symbol));
    EXPECT_TRUE(m.FindSlownikSymbol(QStringLiteral("NAZWISKO"), symbol));
    EXPECT_EQ(symbol, QStringLiteral("Nazwiska"));
    EXPECT_TRUE(m.FindSlownikSymbol(QStringLiteral("imie"), symbol));
    EXPECT_EQ(symbol, QStringLiteral("Imiona"));
    EXPECT_EQ(m.NewSymbols(), (QStringList{QStringLiteral("Nazwiska"), QStringLiteral("Imiona")}));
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

} // namespace test_import_form
