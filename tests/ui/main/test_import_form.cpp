// The import dialog on files the program wrote: the database's exchange file through "Otwórz", an earlier
// year's file into a window with a PIT-37, the filter and extension check; and the authorisation amount
// chooser.
#include "../../import/import_samples.h"
#include "file_commands_fixture.h"
#include "window_steps.h"

#include "app/calc_module_ng2022.h"
#include "app/db_module_road.h"
#include "app/field_history.h"
#include "app/process_message_receiver.h"
#include "app/process_messanger.h"
#include "base/size_limit.h"
#include "calc/framework/resources.h"
#include "import/f3i_file.h"
#include "import/map_file.h"
#include "import/ng_reader.h"
#include "kit/window_kit.h"
#include "platform/process_transport.h"
#include "platform/settings_store.h"
#include "settlement/kwoty_autoryzacyjne.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/person_view.h"
#include "ui/controls/history_field_frame.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/path_tab_control.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/formul_property_form.h"
#include "ui/main/import_form.h"
#include "ui/main/import_old_slowniki.h"
#include "ui/main/import_preview.h"
#include "ui/main/kwoty_autoryzacyjne_form.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <unistd.h>

using uComponents::TMenuItem;
using uMainForm::TMainForm;

namespace test_import_form {

using namespace file_commands_fixture;

namespace {

void Picture(QWidget* W, const QString& Name) {
    kit::Picture(W, QStringLiteral("import"), Name);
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

// The application takes the window's activation a little after the platform.
void Activate(QWidget* W) {
    W->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([W] { return W->isActiveWindow(); }, 5000));
}

// The clipboard chosen in the dialog with the mouse once it is offered; false when it is not.
bool ChooseClipboard(TImportForm* d) {
    Activate(d);
    QRadioButton* radio = d->ImportFromClipboardRadio();
    if (!QTest::qWaitFor([radio] { return radio->isEnabled(); }, 5000)) return false;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    return true;
}

// Reads and closes every message box, whenever it comes: the import goes on to its end.
struct TBoxReader {
    QString Text;
    QTimer Timer;
    TBoxReader() {
        Timer.setInterval(20);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto* b = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
                Text = b->LabelText()->text();
                b->close();
            }
        });
        Timer.start();
    }
};

} // namespace

struct ImportFormTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        saved = UseEmbeddedDataBase(*this, Path(QStringLiteral("r.sdb")), Path(QStringLiteral("wymiana")));
        // A settlement of an earlier year carries no form into this one: the report that says so, shown as
        // the file loads and again as it is imported, is read and closed.
        reportWatch = std::make_unique<QTimer>();
        reportWatch->setInterval(10);
        QObject::connect(reportWatch.get(), &QTimer::timeout, [this] {
            auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->LabelText()->text().startsWith(cNothingCarried)) return;
            reports << box->LabelText()->text();
            kit::PressOrClose(box, QStringLiteral("Ok"));
        });
        reportWatch->start();
    }
    void TearDown() override {
        reportWatch.reset();
        MainFormTest::TearDown();
        CoreFactories().DataBase = saved;
    }
    static inline const QString cNothingCarried = QStringLiteral("Z importowanego rozliczenia za ");
    std::unique_ptr<QTimer> reportWatch;
    QStringList reports;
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
        // The word that it was saved, and where, is read and closed.
        WhenModal([](QWidget* n) { n->close(); });
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    const QStringList files =
        QDir(Path(QStringLiteral("wymiana"))).entryList({QStringLiteral("*.RycoZub")}, QDir::Files);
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
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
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
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, WithYear(xml, QStringLiteral("2021")), false, error))
        << qPrintable(error);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();

    TImportFromType type = iftUndef;
    int rok = 0;
    bool kindsEnabled = false;
    WhenImportForm([&](TImportForm* d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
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

void ClickBox(QCheckBox* B) {
    QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(6, B->height() / 2));
}

} // namespace

// A settlement file with a PIT-37, its PIT/D and PIT/2K: the preview lists the forms and the filled boxes;
// the ticks decide what arrives. (A file of the year before arrives through the carry-over, which keeps no
// PIT-37 amounts, so the file is of this year.)
struct ImportPreviewTest : ImportFormTest {
    QString WriteSettlementFile(TMainForm* W) {
        Set(pit37, cBox52, QStringLiteral("100"));
        Set(pit37, cImie, QStringLiteral("Jan"));
        pit37->AddSubFormul(cFormulSymbols()[PITD].Symbol, kogo_podatnika);
        pit37->AddSubFormul(cFormulSymbols()[PIT2K].Symbol, kogo_podatnika);
        W->FormulTreeUpdate();
        QString error;
        const QString file = Path(QStringLiteral("kowalski") + cExt);
        EXPECT_TRUE(
            WriteRozliczenieXMLFile(file, W->RozliczenieCore()->Rozliczenie()->GetXML(), false, error))
            << qPrintable(error);
        // Kept for walking the import by hand.
        QDir().mkpath(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import"));
        QFile::remove(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/kowalski.RycoZub"));
        QFile::copy(file, QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/kowalski.RycoZub"));
        return file;
    }
    static void OpenPreview(TImportForm* D) {
        QTest::mouseClick(D->TabRaport(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([D] { return !D->Loading() && D->PreviewBuilds() > 0; }, 20000));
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
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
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
        EXPECT_EQ(d->LabelFormulData()->text(),
                  QStringLiteral("Dane z formularza \"") + f37->PITFormul()->FormulName().Caption + u'"');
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
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(d->FormulDataTreeView(), Qt::Key_Down);
        ticksKept = true;
        for (TFormulDataTreeViewItem* r : d->FormulDataTreeView()->Rows())
            ticksKept = ticksKept && r->CheckBox()->isChecked();
        ClickBox(r52->CheckBox());
        EXPECT_EQ(f37->FieldToDelete(), QStringList{cBox52});

        // The PIT/D unticked takes its PIT/2K with it; ticked again, both come back.
        ClickBox(fd->CheckBox());
        dependentsOff = !f2k->isEnabled();
        d->XMLRozliczenieTreeView()->SetSelected(f2k);
        emptyForm = d->FormulDataTreeView()->NoDataLabel()->isVisible() ||
                    !d->FormulDataTreeView()->Rows().front()->isEnabled();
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
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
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
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Loading(); }, 20000));
    EXPECT_FALSE(d.FileMessageLabel()->text().isEmpty());
    EXPECT_FALSE(d.PostButton()->isEnabled());
    // No spreadsheet is read: the source is refused at once, with no load and no box.
    d.FileEdit()->setText(write(QStringLiteral("dane.xls"), "arkusz"));
    EXPECT_FALSE(d.Loading());
    EXPECT_EQ(d.FileMessageLabel()->text(), QStringLiteral("Nie obsługiwany format pliku."));
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_FALSE(d.PostButton()->isEnabled());
    EXPECT_FALSE(d.TabUstawienia()->isEnabled());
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
    TSettingsStore::WriteValue(
        TRegistryRoot::CurrentUser, k21 + QStringLiteral("\\Dict"), QStringLiteral("1"),
        QStringLiteral(
            "[OLD_A],Kowalski,abc,[_INNE],Nowakowski,[OLD_C],Warszawa,warszawa,[NIEZNANY],Gdańsk"));
    TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, k19 + QStringLiteral("\\Dict"),
                               QStringLiteral("1"), QStringLiteral("[OLD_A],Zieliński"));
    const TResourceModule module{dir.filePath(QStringLiteral("module"))};
    TFieldHistoryModule history(nullptr);
    EXPECT_EQ(ImportOldSlowniki(2022, &module, &history), 2);
    const TSymbolItems* a = history.GetFieldSymbol(QStringLiteral("NEW.A"))->Items();
    ASSERT_EQ(a->Count(), 1);
    EXPECT_EQ(a->GetItem(0)->Value(), QStringLiteral("Kowalski"));
    EXPECT_EQ(history.GetFieldSymbol(QStringLiteral("NEW.B"))->Items()->Count(), 1);
    EXPECT_FALSE(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, k21 + QStringLiteral("\\RycoKvo"),
                                           QStringLiteral("DictOK"))
                     .value_or(QString())
                     .isEmpty());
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
    std::unique_ptr<QIODevice> stream =
        GetResourceStream(QStringLiteral("SLOWNIKI_SLOWNIKI"), ProgramResourceModule());
    ASSERT_TRUE(stream);
    shipped.LoadFromStream(*stream);
    QStringList names = shipped.NewSymbols();
    std::sort(names.begin(), names.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names.size(), 42);
    EXPECT_EQ(names, THistoryFieldFrame::SlownikiNames());
    EXPECT_TRUE(shipped.NewSymbols().contains(QStringLiteral("Urzędy skarbowe")));

    TMapFile m;
    m.LoadFromText(QStringLiteral(
        "// header\r\n@Nazwiska\r\n// nazwiska z PIT-37\r\n  nazwisko \r\n  @Imiona\r\nimie\r\n"));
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
        "<FIELD ANALYTIC=\"PIT37.Malzonek.Kwota\" VALUE=\"2\"/><FIELD ANALYTIC=\"PIT37.Podatnik.Tylko\" "
        "VALUE=\"3\"/>"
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
        "<FIELD ANALYTIC=\"PIT37.Podatnik.Kwota\" VALUE=\"1\"/><FIELD "
        "ANALYTIC=\"PIT37.Malzonek.Kwota\"/></FORMUL>"
        "<FORMUL NAME=\"PITO\" KOGO=\"0\"/></ROZLICZENIEDATA></ROZLICZENIE>");
    const QString moved = TImportForm::PrepareImportXML(single, 1, true, false);
    EXPECT_TRUE(moved.contains(QStringLiteral("RODZAJROZLICZENIA=\"4\"")));
    EXPECT_EQ(moved.count(QStringLiteral("KOGO=\"1\"")), 2);
    EXPECT_FALSE(moved.contains(QStringLiteral("KOGO=\"0\"")));
    EXPECT_TRUE(moved.contains(QStringLiteral("ANALYTIC=\"PIT37.Podatnik.Kwota\" VALUE=\"1\"")));
    // Options that do not fit the kind change nothing.
    EXPECT_EQ(TImportForm::PrepareImportXML(single, 1, false, true), single);
}

namespace {

// A module standing in for another tax year.
class TYearModule : public TCalcModuleNG2022 {
public:
    explicit TYearModule(int Year) : FYear(Year) {}
    int GetRokPodatkowy() override { return FYear; }

private:
    int FYear;
};

void Reactivate(QWidget* Other, QWidget* D) {
    Activate(Other);
    Activate(D);
}

QString FileText(const QString& Path) {
    QFile f(Path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

} // namespace

// A text file is read in the encoding its bytes show: a code-page 1250 file whose "ÓŁ" pairs as UTF-8 arrives
// with its letters, and a UTF-8 file with a stray byte is refused with the line it stands in, nothing made.
TEST_F(ImportFormTest, ATextFileArrivesInItsEncodingOrIsRefusedWithTheLineOfItsStrayByte) {
    StartCore();
    const auto text = [](const QString& Name) {
        return QStringLiteral("[Rozliczenie]\r\nNazwa=tekst\r\n[FORM:pit-37,a]\r\n") + cImie +
               QStringLiteral("=Jan\r\n") + cNazwisko + u'=' + Name + QStringLiteral("\r\n");
    };
    TBoxReader boxes;
    QString& box = boxes.Text;
    const QString file1250 = Path(QStringLiteral("spolka.txt")), stray = Path(QStringLiteral("zbledem.txt"));
    const struct {
        QString File;
        QByteArray Bytes;
        QString Nazwisko; // what arrives, else the refusal's beginning
        QString Refusal;
    } cases[] = {
        {file1250, F3IEncode1250(text(QStringLiteral("WSPÓŁKA"))), QStringLiteral("WSPÓŁKA"), {}},
        {stray,
         text(QStringLiteral("Łukasz")).toUtf8().replace("\xC5\x81ukasz", "\xC5\x81uk\xB3sz"),
         {},
         QStringLiteral(
             "Wiersz 5 pliku \"%1\" zawiera bajt 0xB3, który nie jest częścią znaku UTF-8, a polskie "
             "litery pliku są zapisane w UTF-8:\n%2=Łuk\uFFFDsz")
             .arg(stray, cNazwisko)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        {
            QFile f(c.File);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Bytes);
        }
        box.clear();
        TMainForm* w = NewWindow();
        const size_t windows = Core->MainFormList().size();
        QString label;
        WhenImportForm([&label](TImportForm* d) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            label = d->FileMessageLabel()->text();
            if (!d->PostButton()->isEnabled()) {
                d->close();
                return;
            }
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
        });
        w->ShowImportFormModalOpen(c.File);
        if (c.Refusal.isEmpty()) {
            EXPECT_EQ(box, QString());
            auto* last = dynamic_cast<TMainForm*>(Core->MainFormList().back());
            ASSERT_TRUE(last && last->RozliczenieVisible());
            TPITFormul* pit = FirstPIT37(last);
            ASSERT_TRUE(pit);
            EXPECT_EQ(Value(pit, cNazwisko).toUpper(), c.Nazwisko);
        } else {
            EXPECT_EQ(box, c.Refusal);
            EXPECT_EQ(label, QStringLiteral("Błąd podczas wczytywania lub niepoprawny format pliku."));
            EXPECT_EQ(Core->MainFormList().size(), windows);
        }
    }
}

// The clipboard's text over the settlement's limit, of the text import or of the earlier years' data, is
// offered by what it begins with and refused with the limit's message once chosen, before any reader reads
// it.
TEST_F(ImportFormTest, TheClipboardsTextOverTheSizeLimitIsRefusedWithTheLimitsMessage) {
    StartCore();
    const QString pad(RozliczenieSizeLimit, u' ');
    const QString texts[] = {
        QStringLiteral("[Rozliczenie]\r\nNazwa=tekst\r\n") + pad,
        QStringLiteral("[BEGINDATA]\r\nRYCO2021\r\n[Files]\r\nProjectSymbol=PIT37\r\n") + pad +
            QStringLiteral("\r\n[ENDDATA]"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(12).toStdString());
        QGuiApplication::clipboard()->setText(text);
        TMainForm* w = NewWindow();
        bool offered = false, loaded = true;
        QString label;
        WhenImportForm([&](TImportForm* d) {
            Activate(d);
            QRadioButton* radio = d->ImportFromClipboardRadio();
            offered = QTest::qWaitFor([radio] { return radio->isEnabled(); }, 5000);
            if (offered) {
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
                loaded = d->Loading() || d->PostButton()->isEnabled();
                label = d->FileMessageLabel()->text();
            }
            d->close();
        });
        w->ShowImportFormModalOpen(QString());
        EXPECT_TRUE(offered);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(label, DataTooLargeText());
    }
    QGuiApplication::clipboard()->clear();
}

// The text import format, from a file named in the dialog and from the clipboard, arrives in the window with
// its boxes: the file is read, not its name.
TEST_F(ImportFormTest, TheTextImportArrivesFromAFileAndFromTheClipboard) {
    StartCore();
    const auto text = [](const QString& Name, int Amount) {
        return QStringLiteral(
                   "[Rozliczenie]\r\nNazwa=tekst\r\n[FORM:pit-37,a]\r\n*DecSep=,\r\n*ThSep=.\r\n") +
               cImie + QStringLiteral("=Jan\r\n") + cNazwisko + u'=' + Name + QStringLiteral("\r\n") +
               cBox52 + QStringLiteral("=%1,00\r\n").arg(QLocale(QLocale::German).toString(Amount));
    };
    const QString file = Path(QStringLiteral("pit37.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text(QStringLiteral("Łukasz"), 1234).toUtf8());
    }
    struct TSeen {
        TImportFromType Type = iftUndef;
        QString Message;
        bool Clipboard = false;
    };
    const auto post = [](TSeen& Seen, bool Clipboard) {
        WhenImportForm([&Seen, Clipboard](TImportForm* d) {
            if (Clipboard) {
                if (!ChooseClipboard(d)) {
                    d->close();
                    return;
                }
                Seen.Clipboard = true;
            }
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            Seen.Type = d->ImportFromType();
            Seen.Message = d->FileMessageLabel()->text();
            if (!d->PostButton()->isEnabled()) {
                d->close();
                return;
            }
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
        });
    };
    // A refusal's box is read and closed, whenever it comes: the import goes on to its end.
    TBoxReader boxes;
    QString& box = boxes.Text;
    TMainForm* w = NewWindow();
    TSeen fromFile;
    post(fromFile, false);
    w->ShowImportFormModalOpen(file);
    EXPECT_EQ(fromFile.Type, iftIniTxt);
    EXPECT_EQ(fromFile.Message, QString());
    EXPECT_EQ(box, QString());
    auto* first = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(first && first->RozliczenieVisible());
    TPITFormul* pit = FirstPIT37(first);
    ASSERT_TRUE(pit);
    EXPECT_EQ(Value(pit, cImie).toUpper(), QStringLiteral("JAN"));
    EXPECT_EQ(Value(pit, cNazwisko).toUpper(), QStringLiteral("ŁUKASZ"));
    EXPECT_EQ(Item(pit, cBox52)->GetAsCurr(), Currency::FromInt(1234));

    QGuiApplication::clipboard()->setText(text(QStringLiteral("Nowak"), 5678));
    TMainForm* second = NewWindow();
    TSeen fromClipboard;
    post(fromClipboard, true);
    second->ShowImportFormModalOpen(QString());
    EXPECT_TRUE(fromClipboard.Clipboard);
    EXPECT_EQ(fromClipboard.Type, iftIniTxt);
    EXPECT_EQ(box, QString());
    auto* last = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(last && last->RozliczenieVisible());
    pit = FirstPIT37(last);
    ASSERT_TRUE(pit);
    EXPECT_EQ(Value(pit, cNazwisko).toUpper(), QStringLiteral("NOWAK"));
    EXPECT_EQ(Item(pit, cBox52)->GetAsCurr(), Currency::FromInt(5678));
    QGuiApplication::clipboard()->clear();
}

// A PIT-37 filed (its reference in box 600, as a sending leaves it) in the window the import goes into: the
// question comes before anything arrives, from a text file, a settlement file and the clipboard alike, and
// each answer does what it says.
TEST_F(ImportFormTest, AnImportIntoAFiledReturnAsksFirstAndEachAnswerDoesWhatItSays) {
    StartCore();
    enum TAnswer { Cancel, Keep, Delete, Copy, CopyDelete };
    enum TSource { TextFile, SettlementFile, Clipboard, FiledFile };
    const QString textFile = Path(QStringLiteral("pit37.txt")),
                  xmlFile = Path(QStringLiteral("nowak") + cExt),
                  filedFile = Path(QStringLiteral("wyslany") + cExt);
    const QString text = QStringLiteral("[Rozliczenie]\r\nNazwa=tekst\r\n[FORM:pit-37,a]\r\n*DecSep=,\r\n") +
                         cNazwisko + QStringLiteral("=Nowak\r\n") + cBox52 + QStringLiteral("=1234,00\r\n");
    {
        QFile f(textFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    {
        TMainForm* s = ShownWithPIT37();
        Set(pit37, cNazwisko, QStringLiteral("NOWAK"));
        Set(pit37, cBox52, QStringLiteral("1234"));
        s->RozliczenieCore()->Rozliczenie()->Calculate();
        QString error;
        ASSERT_TRUE(
            WriteRozliczenieXMLFile(xmlFile, s->RozliczenieCore()->Rozliczenie()->GetXML(), false, error))
            << qPrintable(error);
        // The same file filed, its edit confirmed: its filing is its own, and goes into no return.
        pit37->SetFiled(QStringLiteral("REFSRC"));
        pit37->EditAfterSendTimeStamp().SetTimeStamp();
        ASSERT_TRUE(
            WriteRozliczenieXMLFile(filedFile, s->RozliczenieCore()->Rozliczenie()->GetXML(), false, error))
            << qPrintable(error);
        s->RozliczenieCore()->Rozliczenie()->ResetModified();
        delete s;
    }
    struct TCase {
        TAnswer Answer;
        TSource Source;
        bool Confirmed = false; // "Edytować istniejące" answered before
        bool NeverFiled = false;
    };
    const TCase cases[] = {{Cancel, TextFile},      {Keep, SettlementFile},        {Delete, Clipboard},
                           {Copy, TextFile},        {CopyDelete, SettlementFile},  {Keep, TextFile, true},
                           {Keep, FiledFile, true}, {Keep, FiledFile, false, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "answer " << int(c.Answer) << ", source " << int(c.Source)
                     << (c.Confirmed ? ", confirmed before" : "") << (c.NeverFiled ? ", never filed" : ""));
        TMainForm* w = ShownWithPIT37();
        Set(pit37, cNazwisko, QStringLiteral("KOWALSKI"));
        Set(pit37, cBox52, QStringLiteral("100"));
        if (!c.NeverFiled) pit37->SetFiled(QStringLiteral("REF37"));
        if (c.Confirmed) pit37->EditAfterSendTimeStamp().SetTimeStamp();
        TRozliczenie* own = w->RozliczenieCore()->Rozliczenie();
        own->Calculate();
        own->ResetModified();
        const QString before = own->GetXML();
        if (&c == cases) {
            // Kept for walking the import by hand.
            const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/");
            QDir().mkpath(out);
            QString error;
            EXPECT_TRUE(
                WriteRozliczenieXMLFile(out + QStringLiteral("wyslany") + cExt, before, false, error));
            QFile::remove(out + QStringLiteral("pit37.txt"));
            QFile::copy(textFile, out + QStringLiteral("pit37.txt"));
        }
        if (c.Source == Clipboard) QGuiApplication::clipboard()->setText(text);
        const size_t windows = Core->MainFormList().size();

        int asked = 0;
        QString heading;
        bool stayedOpen = false;
        WhenImportForm([&](TImportForm* d) {
            if (c.Source == Clipboard && !ChooseClipboard(d)) {
                ADD_FAILURE() << "the clipboard is not offered";
                d->close();
                return;
            }
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            // Into the current forms.
            if (d->TworzAnalogicznyZestaw()->isChecked()) ClickBox(d->TworzAnalogicznyZestaw());
            EXPECT_FALSE(d->TworzAnalogicznyZestaw()->isChecked());
            QPointer<QTimer> watch = kit::OnNextModal([&](QWidget* m) {
                auto* q = dynamic_cast<TDialog0006646*>(m);
                if (!q) {
                    m->close();
                    return;
                }
                ++asked;
                heading = q->Heading()->text();
                if (c.Answer == Cancel) {
                    kit::Click(q->CancelButton());
                    return;
                }
                kit::Click(c.Answer == Copy || c.Answer == CopyDelete ? q->EditCopy() : q->EditCurrent());
                kit::Click(c.Answer == Delete || c.Answer == CopyDelete ? q->DeleteYes() : q->DeleteNo());
                kit::Click(q->EditButton());
            });
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
            if (watch) delete watch;
            stayedOpen = d->isVisible();
            if (stayedOpen) d->close();
        });
        const bool posted = w->ShowImportFormModalOpen(c.Source == Clipboard   ? QString()
                                                       : c.Source == TextFile  ? textFile
                                                       : c.Source == FiledFile ? filedFile
                                                                               : xmlFile);
        const bool asks = !c.Confirmed && !c.NeverFiled;
        EXPECT_EQ(asked, asks ? 1 : 0);
        if (asks)
            EXPECT_EQ(heading, QStringLiteral("Formularz ") + pit37->FormulName().Caption +
                                   QStringLiteral(" był już wysłany elektronicznie do urzędu."));
        TPITFormul* mine = FirstPIT37(w);
        ASSERT_EQ(mine, pit37);
        const bool copy = c.Answer == Copy || c.Answer == CopyDelete;
        if (c.Answer == Cancel || copy) {
            // The filed return got nothing.
            EXPECT_TRUE(own->GetXML() == before);
            EXPECT_FALSE(own->Modified());
            EXPECT_EQ(mine->GeteDekNrRef(), QStringLiteral("REF37"));
            EXPECT_TRUE(mine->EditAfterSendTimeStamp().IsEmpty());
        }
        if (c.Answer == Cancel) {
            EXPECT_FALSE(posted);
            EXPECT_TRUE(stayedOpen) << "a cancelled question keeps the dialog open";
            EXPECT_EQ(Core->MainFormList().size(), windows);
        } else if (copy) {
            EXPECT_TRUE(posted);
            ASSERT_EQ(Core->MainFormList().size(), windows + 1);
            auto* made = dynamic_cast<TMainForm*>(Core->MainFormList().back());
            ASSERT_TRUE(made && made != w && FirstPIT37(made));
            EXPECT_TRUE(made->FIsDialog0006646_Copy);
            TPITFormul* theirs = FirstPIT37(made);
            EXPECT_EQ(Item(theirs, cBox52)->GetAsCurr(), Currency::FromInt(1234));
            EXPECT_EQ(Value(theirs, cNazwisko).toUpper(), QStringLiteral("NOWAK"));
            EXPECT_EQ(theirs->GeteDekNrRef(), c.Answer == CopyDelete ? QString() : QStringLiteral("REF37"));
            if (c.Answer == Copy) EXPECT_FALSE(theirs->EditAfterSendTimeStamp().IsEmpty());
            delete made;
        } else {
            EXPECT_TRUE(posted);
            EXPECT_EQ(Core->MainFormList().size(), windows);
            EXPECT_EQ(Item(mine, cBox52)->GetAsCurr(), Currency::FromInt(1234));
            EXPECT_EQ(Value(mine, cNazwisko).toUpper(), QStringLiteral("NOWAK"));
            EXPECT_EQ(mine->GeteDekNrRef(),
                      c.Answer == Delete || c.NeverFiled ? QString() : QStringLiteral("REF37"));
            // The confirmation stays the return's own: the next change asks nothing.
            EXPECT_EQ(mine->EditAfterSendTimeStamp().IsEmpty(), c.Answer == Delete || c.NeverFiled);
        }
        QGuiApplication::clipboard()->clear();
        delete w;
    }
}

// A filed PIT-37 whose boxes the import leaves at their values but not as they stood: a box's value state or
// its typed text is changed by the file of this year (from the menu, into the current forms), by a text
// import and by the clipboard; a file of the year before, which carries the persons' data over, changes the
// surname. The question comes first on each road; cancelled, the filed
// return is as it was; answered "Edytować istniejące" with the filing kept, the change arrives and the return
// keeps its reference, now confirmed.
TEST_F(ImportFormTest, AnImportThatChangesOnlyHowAFiledBoxStandsAsksFirstOnEveryRoad) {
    StartCore();
    enum TRoad { MenuFile, EarlierYearFile, TextFile, Clipboard };
    enum TChange { State, Typed, Surname };
    const QString textFile = Path(QStringLiteral("kwota.txt"));
    const QString text = QStringLiteral("[Rozliczenie]\r\nNazwa=tekst\r\n[FORM:pit-37,a]\r\n*DecSep=,\r\n") +
                         cBox52 + QStringLiteral("=6543,00\r\n");
    {
        QFile f(textFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // The field of box 52 in a settlement text, with Attribute set to Value.
    const auto withBox52 = [](QString XML, const char* Attribute, const QString& Value) {
        const qsizetype at = XML.indexOf(QStringLiteral("ANALYTIC=\"") + cBox52 + u'"');
        const qsizetype start = XML.lastIndexOf(QStringLiteral("<FIELD"), at), end = XML.indexOf(u'>', at);
        if (at < 0 || start < 0 || end < 0) return QString();
        QString field = XML.mid(start, end - start);
        const QRegularExpression attribute(QStringLiteral(" %1=\"[^\"]*\"").arg(QLatin1String(Attribute)));
        const QString written = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(Attribute), Value);
        if (field.contains(attribute))
            field.replace(attribute, written);
        else
            field += written;
        return XML.replace(start, end - start, field);
    };
    struct TCase {
        TRoad Road;
        TChange Change;
        bool Cancel;
    };
    const TCase cases[] = {{MenuFile, State, true},           {MenuFile, Typed, false},
                           {EarlierYearFile, Surname, false}, {EarlierYearFile, Surname, true},
                           {TextFile, Typed, true},           {TextFile, Typed, false},
                           {Clipboard, Typed, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "road " << int(c.Road) << ", change " << int(c.Change)
                                        << (c.Cancel ? ", cancelled" : ", edited"));
        TMainForm* w = ShownWithPIT37();
        TRozliczenie* own = w->RozliczenieCore()->Rozliczenie();
        Set(pit37, cNazwisko, QStringLiteral("KOWALSKI"));
        TIntfPtr<IDataTransferItem> box = Item(pit37, cBox52);
        ASSERT_TRUE(box);
        ASSERT_TRUE(SetItemTypedText(box.Get(), QStringLiteral("6543"), QStringLiteral("6543")));
        own->Calculate();
        // The file: the window's settlement with box 52 standing otherwise.
        QString xml = own->GetXML();
        xml = c.Change == State   ? withBox52(xml, "VALUESTATE", QStringLiteral("2"))
              : c.Change == Typed ? withBox52(xml, "INPUTVALUE", QStringLiteral("6 543,00"))
                                  : xml.replace(QStringLiteral("KOWALSKI"), QStringLiteral("NOWAK"));
        ASSERT_FALSE(xml.isEmpty());
        QString digested, crc;
        ASSERT_TRUE(StripRozliczenieCRC(xml, digested, crc));
        xml = AddRozliczenieCRC(digested);
        const bool earlier = c.Road == EarlierYearFile;
        const QString file = Path(earlier ? QStringLiteral("r2021.Ryco2021Kvo") : QStringLiteral("r") + cExt);
        QString error;
        ASSERT_TRUE(WriteRozliczenieXMLFile(file, earlier ? WithYear(xml, QStringLiteral("2021")) : xml,
                                            false, error))
            << qPrintable(error);
        pit37->SetFiled(QStringLiteral("REF37"));
        own->Calculate();
        own->ResetModified();
        const QString before = own->GetXML();
        if (&c == cases) {
            // Kept for walking the import by hand: the filed return and the file that changes a box's state.
            const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/");
            QDir().mkpath(out);
            EXPECT_TRUE(
                WriteRozliczenieXMLFile(out + QStringLiteral("wyslany_stan") + cExt, before, false, error));
            QFile::remove(out + QStringLiteral("stan") + cExt);
            QFile::copy(file, out + QStringLiteral("stan") + cExt);
        }
        const QString typedBefore = box->GetInputValue();
        const int stateBefore = int(box->GetValueState());
        if (c.Road == Clipboard) QGuiApplication::clipboard()->setText(text);

        int asked = 0;
        WhenImportForm([&](TImportForm* d) {
            if (c.Road == Clipboard) {
                Activate(d);
                QRadioButton* radio = d->ImportFromClipboardRadio();
                if (!QTest::qWaitFor([radio] { return radio->isEnabled(); }, 5000)) {
                    ADD_FAILURE() << "the clipboard is not offered";
                    d->close();
                    return;
                }
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            }
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            if (d->TworzAnalogicznyZestaw()->isChecked()) ClickBox(d->TworzAnalogicznyZestaw());
            // The question, waited for past the report of an earlier year's file shown again on import.
            QPointer<QTimer> watch = new QTimer;
            watch->setInterval(10);
            QObject::connect(watch, &QTimer::timeout, [&, watch] {
                auto* q = dynamic_cast<TDialog0006646*>(QApplication::activeModalWidget());
                if (!q || !q->isVisible()) return;
                watch->stop();
                watch->deleteLater();
                ++asked;
                if (c.Cancel) {
                    kit::Click(q->CancelButton());
                    return;
                }
                kit::Click(q->EditCurrent());
                kit::Click(q->DeleteNo());
                kit::Click(q->EditButton());
            });
            watch->start();
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
            if (watch) delete watch;
            if (d->isVisible()) d->close();
        });
        if (c.Road == MenuFile) {
            // "Import → Z poprzednich lat", the file, "Modyfikuj bieżące rozliczenie".
            WhenModalMatching([](QWidget* m) { return dynamic_cast<TNewOrModifyDialog*>(m) != nullptr; },
                              [](QWidget* m) {
                                  auto* d = dynamic_cast<TNewOrModifyDialog*>(m);
                                  QCheckBox* modify = d->ModyfikujRozliczenie();
                                  if (!modify->isChecked())
                                      QTest::mouseClick(modify, Qt::LeftButton, {},
                                                        QPoint(6, modify->height() / 2));
                                  QTest::mouseClick(d->AcceptButton(), Qt::LeftButton);
                              });
            ChooseInNextFileDialog(file);
            w->MenuItem(QStringLiteral("miImportZPoprzednichLat"))->trigger();
        } else {
            w->ShowImportFormModalOpen(c.Road == TextFile    ? textFile
                                       : c.Road == Clipboard ? QString()
                                                             : file);
        }
        EXPECT_EQ(asked, 1);
        // The year before's PIT-37 is not carried over, and the report says so.
        if (earlier)
            EXPECT_EQ(reports.value(0),
                      QStringLiteral("Z importowanego rozliczenia za 2021 r. nie przeniesiono "
                                     "żadnego formularza: jego formularzy (P37_29) nie można "
                                     "przenieść do rozliczenia za 2022 r."));
        reports.clear();
        TPITFormul* mine = FirstPIT37(w);
        ASSERT_EQ(mine, pit37);
        EXPECT_EQ(mine->GeteDekNrRef(), QStringLiteral("REF37"));
        if (c.Cancel) {
            EXPECT_TRUE(own->GetXML() == before);
            EXPECT_EQ(box->GetInputValue(), typedBefore);
            EXPECT_EQ(int(box->GetValueState()), stateBefore);
            EXPECT_TRUE(mine->EditAfterSendTimeStamp().IsEmpty());
        } else {
            EXPECT_EQ(box->GetAsCurr(), Currency::FromInt(6543));
            EXPECT_EQ(Value(mine, cNazwisko).toUpper(),
                      c.Change == Surname ? QStringLiteral("NOWAK") : QStringLiteral("KOWALSKI"));
            EXPECT_FALSE(mine->EditAfterSendTimeStamp().IsEmpty());
        }
        QGuiApplication::clipboard()->clear();
        delete w;
    }
}

// Only a filed return the values change is asked about: an import that leaves the filed PIT-38 as it was
// asks nothing; one that changes it and the filed PIT-37 asks once about the settlement, and the answer
// covers both.
TEST_F(ImportFormTest, AnImportAsksOnlyAboutTheFiledReturnsItChangesAndOnceForSeveral) {
    StartCore();
    const QString costs =
        QStringLiteral("PIT38.PIT38_InnePrzychody_Przych.PIT38_ppInnePrzychody_Przych.Kwota");
    TMainForm* w = ShownWithPIT37();
    TPITFormul* pit38 = AddForm(w, PIT38);
    ASSERT_TRUE(pit38);
    TRozliczenie* own = w->RozliczenieCore()->Rozliczenie();
    Set(pit37, cBox52, QStringLiteral("100"));
    Set(pit38, costs, QStringLiteral("10"));
    own->Calculate();
    // The files: the window's settlement with other amounts.
    const auto write = [&](const QString& Name, const QString& Box52, const QString& Costs) {
        Set(pit37, cBox52, Box52);
        Set(pit38, costs, Costs);
        own->Calculate();
        QString error;
        EXPECT_TRUE(WriteRozliczenieXMLFile(Path(Name), own->GetXML(), false, error)) << qPrintable(error);
        return Path(Name);
    };
    const QString only37 = write(QStringLiteral("a") + cExt, QStringLiteral("200"), QStringLiteral("10"));
    const QString both = write(QStringLiteral("b") + cExt, QStringLiteral("300"), QStringLiteral("30"));
    Set(pit37, cBox52, QStringLiteral("100"));
    Set(pit38, costs, QStringLiteral("10"));
    pit38->SetFiled(QStringLiteral("REF38"));
    own->Calculate();
    w->FormulTreeUpdate();
    own->ResetModified();

    QStringList headings;
    const auto import = [&](const QString& File) {
        WhenImportForm([&](TImportForm* d) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            if (d->TworzAnalogicznyZestaw()->isChecked()) ClickBox(d->TworzAnalogicznyZestaw());
            QPointer<QTimer> watch = kit::OnNextModal([&](QWidget* m) {
                auto* q = dynamic_cast<TDialog0006646*>(m);
                if (!q) {
                    m->close();
                    return;
                }
                headings << q->Heading()->text();
                kit::Click(q->EditCurrent());
                kit::Click(q->DeleteNo());
                kit::Click(q->EditButton());
            });
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
            if (watch) delete watch;
            if (d->isVisible()) d->close();
        });
        EXPECT_TRUE(w->ShowImportFormModalOpen(File));
    };
    import(only37);
    EXPECT_EQ(headings, QStringList());
    EXPECT_EQ(Item(pit37, cBox52)->GetAsCurr(), Currency::FromInt(200));
    EXPECT_EQ(Item(pit38, costs)->GetAsCurr(), Currency::FromInt(10));
    EXPECT_TRUE(pit38->EditAfterSendTimeStamp().IsEmpty());

    pit37->SetFiled(QStringLiteral("REF37"));
    own->ResetModified();
    import(both);
    EXPECT_EQ(headings, QStringList{QStringLiteral("Formularze były już wysłane elektronicznie do urzędu.")});
    EXPECT_EQ(Item(pit37, cBox52)->GetAsCurr(), Currency::FromInt(300));
    EXPECT_EQ(Item(pit38, costs)->GetAsCurr(), Currency::FromInt(30));
    for (TPITFormul* f : {pit37, pit38})
        EXPECT_FALSE(f->EditAfterSendTimeStamp().IsEmpty()) << qPrintable(f->FormulName().Caption);
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("REF37"));
    EXPECT_EQ(pit38->GeteDekNrRef(), QStringLiteral("REF38"));
}

// Opened for a file, as the program opens it, the dialog still offers the clipboard above its settings: the
// source row stays on screen once the file is loaded, and the clipboard's settlement replaces the file's.
TEST_F(ImportFormTest, OpenedForAFileTheDialogStillOffersTheClipboardAboveItsSettings) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("777"));
    QString error;
    const QString file = Path(QStringLiteral("plik") + cExt);
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, w->RozliczenieCore()->Rozliczenie()->GetXML(), false, error));
    Set(pit37, cBox52, QStringLiteral("778"));
    QGuiApplication::clipboard()->setText(w->RozliczenieCore()->Rozliczenie()->GetXML());

    auto d = std::make_unique<TImportForm>(w);
    d->FileEdit()->setText(file);
    d->show();
    Activate(d.get());
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d->Loading(); }, 20000));
    ASSERT_TRUE(d->RozliczenieBase());
    QRadioButton* radio = d->ImportFromClipboardRadio();
    EXPECT_TRUE(d->FileEdit()->isVisible());
    ASSERT_TRUE(radio->isVisible());
    // The activation came while the file loaded: the clipboard is looked at when the loading ends.
    ASSERT_SOON(radio->isEnabled());
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    ASSERT_TRUE(radio->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d->Loading(); }, 20000));
    ASSERT_TRUE(d->RozliczenieBase());
    const auto forms = d->RozliczenieBase()->FormulListByClass<uRozliczenie::TPIT37>();
    ASSERT_FALSE(forms.empty());
    EXPECT_EQ(Item(forms.front(), cBox52)->GetAsCurr(), Currency::FromInt(778));
    EXPECT_TRUE(radio->isVisible());
    Picture(d.get(), QStringLiteral("clipboard_after_file"));
}

TEST_F(ImportFormTest, TheClipboardTextIsKeptUnderANumberAndAPathOnItNamesTheFile) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("777"));
    QString error;
    const QString file = Path(QStringLiteral("schowek") + cExt);
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, w->RozliczenieCore()->Rozliczenie()->GetXML(), false, error));
    Set(pit37, cBox52, QStringLiteral("778"));
    const QString other = Path(QStringLiteral("schowek2") + cExt);
    ASSERT_TRUE(WriteRozliczenieXMLFile(other, w->RozliczenieCore()->Rozliczenie()->GetXML(), false, error));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(FileText(file));

    auto d = std::make_unique<TImportForm>(w);
    d->show();
    Activate(d.get());
    ASSERT_TRUE(d->ImportFromClipboardRadio()->isEnabled());
    const QString first = d->ClipboardSourceName();
    EXPECT_TRUE(first.startsWith(QStringLiteral("XMLBufferStringPtr_")) &&
                first.endsWith(QStringLiteral(".RYCOZUB")))
        << qPrintable(first);
    QTest::mouseClick(d->ImportFromClipboardRadio(), Qt::LeftButton, {},
                      QPoint(8, d->ImportFromClipboardRadio()->height() / 2));
    ASSERT_TRUE(d->ImportFromClipboardRadio()->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d->Loading(); }, 20000));
    EXPECT_EQ(d->ImportFromType(), iftSelf);
    EXPECT_EQ(d->RokRozliczeniaLabel()->text(), QStringLiteral("2022"));
    ASSERT_TRUE(d->RozliczenieBase());

    // Another text on the next activation: a new number, the old one gone, the base read again.
    clipboard->setText(FileText(other));
    Reactivate(w, d.get());
    EXPECT_NE(d->ClipboardSourceName(), first);
    QString xml;
    EXPECT_FALSE(ReadRozliczenieXMLFile(nullptr, first, xml, error));
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d->Loading(); }, 20000));
    ASSERT_TRUE(d->RozliczenieBase());
    const auto baseForms = d->RozliczenieBase()->FormulListByClass<uRozliczenie::TPIT37>();
    ASSERT_FALSE(baseForms.empty());
    EXPECT_EQ(Item(baseForms.front(), cBox52)->GetAsCurr(), Currency::FromInt(778));

    // A path on the clipboard names its file.
    clipboard->setText(file);
    Reactivate(w, d.get());
    EXPECT_TRUE(d->ImportFromFileRadio()->isChecked());
    EXPECT_EQ(d->FileEdit()->text(), file);
    EXPECT_TRUE(d->ClipboardSourceName().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d->Loading(); }, 20000));

    // NG text of 2019 or later is offered, of 2018 not; other text is dropped.
    const struct {
        QString Text;
        bool Offered;
    } cases[] = {
        {QStringLiteral("[BEGINDATA]\r\nRYCO2018\r\n[ENDDATA]\r\n"), false},
        {QStringLiteral("[BEGINDATA]\r\nRYCO2019\r\n[ENDDATA]\r\n"), true},
        {QStringLiteral("zakupy"), false},
        {QStringLiteral("[BEGINDATA]\r\nRYCO2020\r\n[ENDDATA]\r\n"), true},
    };
    for (const auto& c : cases) {
        clipboard->setText(c.Text);
        Reactivate(w, d.get());
        EXPECT_EQ(d->ImportFromClipboardRadio()->isEnabled(), c.Offered) << qPrintable(c.Text);
        EXPECT_EQ(d->ClipboardSourceName().startsWith(QStringLiteral("RycoNGBufferStringPtr_")), c.Offered);
    }
    const QString ng = d->ClipboardSourceName();
    EXPECT_TRUE(ng.endsWith(QStringLiteral(".RYCO2020NG"))) << qPrintable(ng);

    // A kept-text name this dialog did not give is no source, typed bare or as a path.
    const int foreign = RegisterXMLBufferString(FileText(file));
    for (const QString& name : {XMLBufferStringFileName(foreign), Path(XMLBufferStringFileName(foreign))}) {
        d->FileEdit()->setText(name);
        EXPECT_EQ(d->FileMessageLabel()->text(), QStringLiteral("Nie odnaleziono pliku."))
            << qPrintable(name);
    }
    UnregisterXMLBufferString(foreign);

    // Closing drops the kept text.
    const quint64 number = ng.mid(NGBufferStrings::PseudoNamePrefix.size()).section(u'.', 0, 0).toULongLong();
    QString text;
    EXPECT_TRUE(NGBufferStrings::Find(number, text));
    d.reset();
    EXPECT_FALSE(NGBufferStrings::Find(number, text));
    clipboard->clear();
}

TEST_F(ImportFormTest, AnEarlierYearOffersTheLaterYearsAndOpensUnchangedInTheModuleOfItsYear) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("100"));
    const QString xml = w->RozliczenieCore()->Rozliczenie()->GetXML();
    QString error;
    const QString f2019 = Path(QStringLiteral("r2019.Ryco2019Kvo")),
                  f2021 = Path(QStringLiteral("r2021.Ryco2021Kvo"));
    ASSERT_TRUE(WriteRozliczenieXMLFile(f2019, WithYear(xml, QStringLiteral("2019")), false, error));
    ASSERT_TRUE(WriteRozliczenieXMLFile(f2021, WithYear(xml, QStringLiteral("2021")), false, error));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
    const auto years = [](QComboBox* C) {
        QStringList l;
        for (int i = 0; i < C->count(); ++i)
            l << C->itemText(i);
        return l;
    };
    {
        // Only this year's module: the choice stays hidden, its texts are ready.
        TImportForm d(w);
        d.FileEdit()->setText(f2019);
        EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Loading(); }, 20000));
        EXPECT_EQ(years(d.ImportToYears()), (QStringList{u"2020"_qs, u"2021"_qs, u"2022"_qs}));
        EXPECT_EQ(d.ImportToYears()->currentText(), u"2022"_qs);
        EXPECT_EQ(d.ImportRadio()->text(), QStringLiteral("Importuj rozliczenie z 2019 roku do roku: "));
        EXPECT_TRUE(d.OpenOrImportLayout()->isHidden());
        d.FileEdit()->setText(f2021);
        EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Loading(); }, 20000));
        EXPECT_TRUE(d.ImportToYears()->isHidden());
        EXPECT_EQ(d.ImportRadio()->text(),
                  QStringLiteral("Importuj rozliczenie z 2021 roku do bieżącego (2022)."));
        EXPECT_EQ(d.OpenRadio()->text(), QStringLiteral("Otwórz rozliczenie w module za rok 2021."));
        EXPECT_TRUE(d.OpenOrImportLayout()->isHidden());
    }
    Core->CalcModulesNG()->AddModule(std::make_unique<TYearModule>(2019));
    Core->CalcModulesNG()->AddModule(std::make_unique<TYearModule>(2021));
    {
        // A later target year reads the base again for the module of that year.
        TImportForm d(w);
        d.FileEdit()->setText(f2019);
        EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Loading(); }, 20000));
        EXPECT_FALSE(d.OpenOrImportLayout()->isHidden());
        d.ImportToYears()->setCurrentIndex(1);
        EXPECT_TRUE(d.Loading());
        EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Loading(); }, 20000));
        EXPECT_EQ(d.TargetYear(), 2021);
        EXPECT_TRUE(d.RozliczenieBase());
    }
    bool shown = false, settingsOff = false;
    WhenImportForm([&](TImportForm* d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
        shown = d->OpenOrImportLayout()->isVisible();
        QTest::mouseClick(d->OpenRadio(), Qt::LeftButton, {}, QPoint(8, d->OpenRadio()->height() / 2));
        settingsOff = !d->TabUstawienia()->isEnabled() || !d->CurrentPage()->isEnabled();
        Picture(d, QStringLiteral("open_or_import"));
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    const size_t windows = Core->MainFormList().size();
    EXPECT_TRUE(w->ShowImportFormModalOpen(f2021));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(settingsOff);
    ASSERT_EQ(Core->MainFormList().size(), windows + 1);
    auto* fresh = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(fresh && FirstPIT37(fresh));
    EXPECT_EQ(fresh->RozliczenieCore()->ActiveCalcModuleNG()->GetRokPodatkowy(), 2021);
    EXPECT_EQ(Item(FirstPIT37(fresh), cBox52)->GetAsCurr(), Currency::FromInt(100));
}

namespace {

// A settlement file of that kind and year with a PIT-37 whose taxpayer is "Jan", written by a controller
// without a window.
QString WriteKindFile(const QString& Name, int Kind, int Year) {
    TRozliczenieCore core(nullptr);
    core.SetActiveCalcModule(Core->CalcModulesNG()->HighestModule());
    core.SetRozliczenie(std::make_unique<TRozliczenie_2022>(&core, TDataTransfer_RodzajRozliczenia(Kind)));
    TRozliczenie* r = core.Rozliczenie();
    TPITFormul* f = r->FormulCollections()
                        .GetCollectionBySymbol(cFormulSymbols()[PIT37].Symbol)
                        ->AddExternal(kogo_podatnika);
    Set(f, cImie, QStringLiteral("Jan"));
    Set(f, cBox52, QStringLiteral("4321"));
    QString error;
    const QString xml = Year == 2022 ? r->GetXML() : WithYear(r->GetXML(), QString::number(Year));
    EXPECT_TRUE(WriteRozliczenieXMLFile(Name, xml, false, error)) << qPrintable(error);
    return Name;
}

} // namespace

// Kinds 1 to 4 of this year and the year before: the kind's radio and person options, and the kind arrives; a
// taxpayer's settlement moved to the spouse arrives as separate settlements with every form the spouse's.
TEST_F(ImportFormTest, EachKindOfBothYearsArrivesWithItsOptions) {
    StartCore();
    const struct {
        int Year, Kind;
        bool MoveToSpouse;
        int Arrives;
    } cases[] = {{2022, 1, false, 1}, {2022, 2, false, 2}, {2022, 3, false, 3}, {2022, 4, false, 4},
                 {2021, 1, false, 1}, {2021, 2, false, 2}, {2021, 3, false, 3}, {2021, 4, false, 4},
                 {2022, 1, true, 4},  {2021, 2, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 kind %2%3")
                         .arg(c.Year)
                         .arg(c.Kind)
                         .arg(c.MoveToSpouse ? " to spouse" : "")
                         .toStdString());
        const QString file =
            WriteKindFile(Path(QStringLiteral("k%1_%2.Ryco%1Kvo").arg(c.Year).arg(c.Kind)), c.Kind, c.Year);
        TMainForm* w = NewWindow();
        bool radio = false, single = false, spouses = false;
        WhenImportForm([&](TImportForm* d) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            radio = d->RodzajRadio(c.Kind)->isChecked() && d->RodzajRadio(c.Kind)->isEnabled();
            single = d->ImportPodatnikSamotnie()->isEnabled();
            spouses = d->PobierzPodatnika()->isEnabled() && d->PobierzPodatnika()->isChecked() &&
                      d->PobierzMalzonka()->isEnabled() && d->PobierzMalzonka()->isChecked();
            if (c.MoveToSpouse) ClickBox(d->ImportPodatnikSamotnie());
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(w->ShowImportFormModalOpen(file));
        EXPECT_TRUE(radio);
        EXPECT_EQ(single, c.Kind <= 2);
        EXPECT_EQ(spouses, c.Kind >= 3);
        TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
        ASSERT_TRUE(r);
        EXPECT_EQ(int(r->RodzajRozliczenia()), c.Arrives);
        if (c.MoveToSpouse) {
            for (TPITFormul* f : r->AllPITFormulList())
                EXPECT_EQ(f->Kogo(), kogo_malzonka);
        }
        // This year's file arrives whole (the carry-over of the year before keeps no PIT-37).
        if (c.Year == 2022) {
            ASSERT_FALSE(r->AllPITFormulList().empty());
            TPITFormul* f = r->AllPITFormulList().front();
            EXPECT_EQ(Item(f, cBox52)->GetAsCurr(), Currency::FromInt(4321));
        }
        delete w;
    }
}

// The report of an earlier year's file comes over a dialog that already shows the file's kind and persons.
TEST_F(ImportFormTest, TheReportOfALoadedFileComesOverTheDialogWithTheFilesOptions) {
    StartCore();
    reportWatch->stop();
    const QString file = WriteKindFile(Path(QStringLiteral("raport.Ryco2021Kvo")), 3, 2021);
    TMainForm* w = NewWindow();
    int reported = 0;
    bool radio = false, spouses = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->LabelText()->text().startsWith(cNothingCarried)) return;
        // The first report is the one shown as the file loads.
        if (reported++ == 0)
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<TImportForm*>(t); d && d->isVisible()) {
                    radio = d->RodzajRadio(3)->isChecked() && d->RodzajRadio(3)->isEnabled();
                    spouses = d->PobierzPodatnika()->isEnabled() && d->PobierzMalzonka()->isEnabled();
                }
        kit::PressOrClose(box, QStringLiteral("Ok"));
    });
    watch.start();
    WhenImportForm([](TImportForm* d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(w->ShowImportFormModalOpen(file));
    EXPECT_GE(reported, 1);
    EXPECT_TRUE(radio);
    EXPECT_TRUE(spouses);
    delete w;
}

// Another program asks for an import by the program's messages: the dialog opens on the window it names; a
// file the program does not know opens nothing.
TEST_F(ImportFormTest, AnImportRequestByMessageOpensTheDialogOnTheNamedWindow) {
    StartCore();
    TMainForm* w = NewWindow();
    const QString file = WriteKindFile(Path(QStringLiteral("wiadomosc") + cExt), 1, 2022);
    TRycoProcessMessanger requester(dir.filePath(QStringLiteral("run")), 9001);
    const qint64 receiverId = Core->RycoProcessMessageReceiver()->RycoProcessMessanger()->Handle();
    // One test process: the credentials name the requester's instance.
    Core->RycoProcessMessageReceiver()->RycoProcessMessanger()->Transport()->SetPeerInfoOverride(
        [](const platform::TPeerInfo& p) {
            platform::TPeerInfo r = p;
            r.Pid = 9001;
            r.Uid = getuid();
            return r;
        });
    requester.Transport()->SetPeerInfoOverride([receiverId](const platform::TPeerInfo& p) {
        platform::TPeerInfo r = p;
        r.Pid = receiverId;
        return r;
    });
    TRycoWindow remote(&requester, w->WindowsHandle(), receiverId);
    QString named;
    int dialogs = 0;
    WhenImportForm([&](TImportForm* d) {
        ++dialogs;
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
        named = d->FileEdit()->text();
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(remote.ShowImportForm(file));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(named, file);
    ASSERT_TRUE(FirstPIT37(w));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("4321"));

    QFile note(Path(QStringLiteral("notatka.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("zakupy");
    note.close();
    QTimer guard;
    guard.setInterval(10);
    QObject::connect(&guard, &QTimer::timeout, [&dialogs] {
        if (auto* d = dynamic_cast<TImportForm*>(QApplication::activeModalWidget())) {
            ++dialogs;
            d->close();
        }
    });
    guard.start();
    EXPECT_FALSE(remote.ShowImportForm(note.fileName()));
    (void)QTest::qWaitFor([&] { return dialogs >= 1; });
    EXPECT_EQ(dialogs, 1);
}

// An NG container of the year before: an earlier program's file, read by the import manager.
TEST_F(ImportFormTest, AnNGContainerOfTheYearBeforeIsReadAsAnEarlierProgramsFile) {
    StartCore();
    TMainForm* w = NewWindow();
    const QString file = Path(QStringLiteral("stary.RYCO2021NG"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(import_samples::YearBeforePIT37Container());
    }
    TImportForm d(w);
    d.FileEdit()->setText(file);
    EXPECT_EQ(d.ImportFromType(), iftOldRyco);
    EXPECT_EQ(d.Rok(), 2021);
    EXPECT_TRUE(d.Loading());
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Loading(); }, 20000));
    // Read without a complaint (the carry-over of the year before keeps no PIT-37).
    EXPECT_TRUE(d.RozliczenieBase());
    EXPECT_TRUE(d.FileMessageLabel()->text().isEmpty()) << qPrintable(d.FileMessageLabel()->text());
    EXPECT_TRUE(d.PostButton()->isEnabled());
}

// The amount of an e-filing from a file of the year before: read on a worker, listed, picked;
// a file of another year names the year; a cancelled chooser gives none.
TEST_F(ImportFormTest, TheAuthorisationAmountComesFromAFileOfTheYearBefore) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString f2021 = WriteKindFile(Path(QStringLiteral("r2021.Ryco2021Kvo")), 1, 2021);
    const QString f2020 = WriteKindFile(Path(QStringLiteral("r2020.Ryco2021Kvo")), 1, 2020);

    // The boxes and the amount window as they come up (the loading window between them is left alone).
    QString rows;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m); box && box->isVisible()) {
            boxTexts << box->LabelText()->text();
            kit::Press(box, QStringLiteral("Zamknij"));
        } else if (auto* k = dynamic_cast<TKwotyAytoryzacyjneForm*>(m); k && k->isVisible()) {
            for (int i = 0; i < k->ListBox()->GlobalCount(); ++i)
                rows += k->ListBox()->ItemByGlobalIndex(i)->Text() + u'|';
            Picture(k, QStringLiteral("kwota_autoryzacji_z_pliku"));
            QTest::keyClick(k, Qt::Key_Return);
        }
    });
    driver.start();

    CancelNextFileDialog();
    EXPECT_TRUE(TDocumentListKwotyAutoryzacyjneForm::ShowFormModal(w, 0).Empty());
    EXPECT_TRUE(boxTexts.isEmpty());

    ChooseInNextFileDialog(f2020);
    EXPECT_TRUE(TDocumentListKwotyAutoryzacyjneForm::ShowFormModal(w, 0).Empty());
    EXPECT_EQ(boxTexts,
              QStringList{QStringLiteral(
                  "Nie poprawny rok rozliczenia.\r\nKwoty można pobrać z rozliczenia z 2021 roku.")});

    ChooseInNextFileDialog(f2021);
    const TCurrencyRecord r = TDocumentListKwotyAutoryzacyjneForm::ShowFormModal(w, 0);
    EXPECT_FALSE(r.Empty()) << qPrintable(rows);
    EXPECT_EQ(r.Value.Raw, int64_t(43210000)) << qPrintable(rows);
    EXPECT_EQ(boxTexts.size(), 1) << qPrintable(boxTexts.join(u'|'));
    EXPECT_FALSE(w->RozliczenieCore()->ImportManager()->GetOnlyKwotyAutoryzacyjne());
}

} // namespace test_import_form

namespace test_import_form {

namespace {

// Every widget of the dialog in the order of its children, with what the user sees of it, and the focus
// chain.
QString ControlList(QWidget* Dialog) {
    QStringList out;
    for (QWidget* c : Dialog->findChildren<QWidget*>()) {
        if (!c->objectName().isEmpty() && c->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString line = QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName();
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            text = b->text();
            if (b->isCheckable())
                line += b->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            text = l->text();
        }
        if (!text.isEmpty()) line += QStringLiteral(" \"") + text + u'"';
        if (!c->toolTip().isEmpty()) line += QStringLiteral(" tip \"") + c->toolTip() + u'"';
        if (!c->isEnabled()) line += QStringLiteral(" off");
        if (c->isVisibleTo(Dialog)) {
            const QPoint at = c->mapTo(Dialog, QPoint());
            line +=
                QStringLiteral(" at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(c->width()).arg(c->height());
        } else {
            line += QStringLiteral(" hidden");
        }
        out << line;
    }
    QStringList chain;
    for (QWidget* f = Dialog->nextInFocusChain(); f && f != Dialog; f = f->nextInFocusChain())
        if (f->focusPolicy() & Qt::TabFocus) {
            auto* b = qobject_cast<QAbstractButton*>(f);
            chain << (!f->objectName().isEmpty() ? f->objectName()
                      : b                        ? u'"' + b->text() + u'"'
                                                 : QString::fromLatin1(f->metaObject()->className()));
        }
    return out.join(u'\n') + QStringLiteral("\nfocus: ") + chain.join(QStringLiteral(", "));
}

} // namespace

namespace {

const QString cPITDKredyt = QStringLiteral("PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaKredytu.Kwota");
const QString cPITDOdsetki =
    QStringLiteral("PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaZaplaconychOdsetek.Kwota");
const QString cPIT2KWydatki = QStringLiteral("PIT2K.PIT2K_PoniesioneWydatki.Kwota");
const QString cPIT2KRok = QStringLiteral("PIT2K.PIT2K_RokRozpoczeciaBudowy.Rok");
const QString cPIT2KBudowa = QStringLiteral("PIT2K.PIT2K_RodzajInwestycji.BudowaBudynkuMieszkaln.Logiczny");

struct TOsoba {
    QString Pesel, Nazwisko, Imie, Miejscowosc, Ulica, Kod, Urzad;
    bool WykazTenUrzad, BrakWspolnMajatkow, PodzialAuto;
    QString SkladkiNa37;
};

void FillOsoba(IDataTransferSet* Set, TKogoDanePIT Kogo, const TOsoba& O) {
    TIntfPtr<IPodatnik> p = Set->GetPodatnik(Kogo);
    ASSERT_TRUE(p);
    p->GetNrIdent()->SetAsString(O.Pesel);
    p->GetNazwisko()->SetAsString(O.Nazwisko);
    p->GetImie()->SetAsString(O.Imie);
    p->GetKraj()->SetAsString(QStringLiteral("POLSKA"));
    p->GetMiescowosc()->SetAsString(O.Miejscowosc);
    p->GetUlica()->SetAsString(O.Ulica);
    p->GetKodPocztowy()->SetAsString(O.Kod);
    p->GetUrzadSkarbowy()->SetAsString(O.Urzad);
    SetItemValueFromText(p->GetWykazTenUrzad().Get(),
                         O.WykazTenUrzad ? QStringLiteral("-1") : QStringLiteral("0"));
    SetItemValueFromText(p->GetBrakWspolnMajatkow().Get(),
                         O.BrakWspolnMajatkow ? QStringLiteral("-1") : QStringLiteral("0"));
    SetItemValueFromText(p->GetPodzialKwSkladekZUSPITWejscObliczAuto().Get(),
                         O.PodzialAuto ? QStringLiteral("-1") : QStringLiteral("0"));
    SetItemValueFromText(p->GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37().Get(), O.SkladkiNa37);
}

// A one-person file's taxpayer and a joint settlement's couple.
const TOsoba cPiotr{"02070803628", "NOWAK", "PIOTR", "KIELCE", "", "25-001", "2612", false, false, true, ""};
const TOsoba cJan{"44051401359", "KOWALSKI", "JAN", "RADOM", "LIPOWA", "26-600",
                  "1471",        true,       true,  false,   "1234,56"};
const TOsoba cAnna{"92071314764", "KOWALSKA", "ANNA", "RADOM", "DĘBOWA", "26-601",
                   "1472",        false,      false,  false,   "789,10"};

// The window lets go of the settlement it shows, as the program does (saved: no question), and shows a new
// one of the kind with a PIT-37.
TPITFormul* ShowNewWithPIT37(TMainForm* W, TDataTransfer_RodzajRozliczenia Kind) {
    TRozliczenieCore* core = W->RozliczenieCore();
    if (core->Rozliczenie()) core->Rozliczenie()->ResetModified();
    W->ClearFormulTab();
    W->FormulTreeClear();
    W->SetRozliczenieVisible(false);
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, Kind));
    EXPECT_TRUE(W->SetRozliczenieVisible(true));
    TPITFormul* f = MainFormTest::AddForm(W, PIT37);
    EXPECT_TRUE(f);
    return f;
}

// One person's values and their states in the settlement's XML (the block without its name).
QString OsobaBlock(TRozliczenie* R, const char* Block) {
    const QString xml = R->GetXML(), name = QString::fromLatin1(Block);
    const qsizetype from = xml.indexOf(u'<' + name);
    const qsizetype to = xml.indexOf(QStringLiteral("</") + name + u'>', from);
    return from < 0 || to < 0 ? QString() : xml.mid(from + name.size() + 1, to - from - name.size() - 1);
}

// A form's values beside the persons' identification (and its footer), which follow the settlement's
// persons.
QStringList AnnexValues(TPITFormul* F) {
    QStringList out;
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0; form && i < form->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = form->GetItem(i);
        if (!item) continue;
        const QString analytic = item->GetAnalytic();
        if (analytic.contains(QStringLiteral("DaneIdentyfikacyjne")) ||
            analytic.contains(QStringLiteral("IdDane")))
            continue;
        const QString text = GetItemValueText(item.Get());
        if (!text.isEmpty()) out << analytic + u'=' + text;
    }
    return out;
}

} // namespace

// A joint settlement imported into the window's joint settlement: the persons' values arrive whole (names,
// identifiers, addresses, offices, the switches and the split of contributions), and the source's PIT/D and
// PIT/2K arrive in the window's first ones, also when the persons were swapped on the way and the PIT/D came
// to be the spouse's.
TEST_F(ImportFormTest, AJointSettlementMergedIntoTheCurrentOneBringsItsPersonsAndItsPITDAndPIT2K) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    const auto joint = [&](const TOsoba& P, const TOsoba& M) {
        TPITFormul* f = ShowNewWithPIT37(w, rrMalzonkowRazem);
        TPITFormul* d = f ? f->AddSubFormul(cFormulSymbols()[PITD].Symbol, kogo_podatnika) : nullptr;
        TPITFormul* k = f ? f->AddSubFormul(cFormulSymbols()[PIT2K].Symbol, kogo_podatnika) : nullptr;
        EXPECT_TRUE(d && k);
        TRozliczenie* r = core->Rozliczenie();
        FillOsoba(r->CustomDataTransferSet(), kogo_podatnika, P);
        FillOsoba(r->CustomDataTransferSet(), kogo_malzonka, M);
        r->Calculate();
        w->FormulTreeUpdate();
        return std::make_tuple(f, d, k);
    };
    const TOsoba jan{"44051401359", "KOWALSKI", "JAN", "RADOM", "LIPOWA", "26-600",
                     "1471",        true,       true,  false,   "1234,56"};
    const TOsoba anna{"02070803628", "KOWALSKA", "ANNA", "KIELCE", "DĘBOWA", "25-001",
                      "2612",        false,      false,  false,    "789,10"};
    // The window's persons split nothing by hand: a "no" of the file is written empty, and an empty value of
    // a merged file leaves the window's.
    const TOsoba other{"", "NOWAK", "PIOTR", "", "", "", "", false, false, false, ""};

    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "persons swapped" : "as they are");
        // The source, written to a file.
        auto [f37, pitd, pit2k] = joint(jan, anna);
        Set(pitd, cPITDKredyt, QStringLiteral("200000"));
        Set(pitd, cPITDOdsetki, QStringLiteral("4321"));
        Set(pit2k, cPIT2KWydatki, QStringLiteral("150000"));
        SetItemValueFromText(Item(pit2k, cPIT2KRok).Get(), QStringLiteral("2021"));
        SetItemValueFromText(Item(pit2k, cPIT2KBudowa).Get(), QStringLiteral("-1"));
        TRozliczenie* source = core->Rozliczenie();
        source->Calculate();
        // The persons as the file gives them to a window that opens it.
        const std::unique_ptr<TRozliczenie> opened = TRozliczenie_2022::Recreate(core, source->GetXML());
        const QString pod = OsobaBlock(opened.get(), "PODZIALKWOTPODATNIK");
        const QString mal = OsobaBlock(opened.get(), "PODZIALKWOTMALZONEK");
        const QStringList dValues = AnnexValues(pitd), kValues = AnnexValues(pit2k);
        ASSERT_TRUE(dValues.contains(cPITDOdsetki + QStringLiteral("=4321")))
            << qPrintable(dValues.join(u'\n'));
        ASSERT_TRUE(pod.contains(QStringLiteral("KOWALSKI")) && mal.contains(QStringLiteral("02070803628")));
        QString error;
        const QString file = Path(QStringLiteral("kowalscy") + cExt);
        ASSERT_TRUE(WriteRozliczenieXMLFile(file, source->GetXML(), false, error)) << qPrintable(error);

        // The window: other persons, empty annexes.
        auto [t37, tpitd, tpit2k] = joint(other, other);
        core->Rozliczenie()->ResetModified();
        if (!swap) {
            // Both kept for walking the import by hand.
            const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/import/");
            QDir().mkpath(out);
            QFile::remove(out + QStringLiteral("kowalscy") + cExt);
            QFile::copy(file, out + QStringLiteral("kowalscy") + cExt);
            EXPECT_TRUE(WriteRozliczenieXMLFile(out + QStringLiteral("nowak") + cExt,
                                                core->Rozliczenie()->GetXML(), false, error));
        }

        bool swapOffered = false;
        WhenImportForm([&](TImportForm* d) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            // Into the current forms.
            ClickBox(d->TworzAnalogicznyZestaw());
            swapOffered = d->ImportWspolnyOsobnyZamienOsoby()->isEnabled();
            if (swap) ClickBox(d->ImportWspolnyOsobnyZamienOsoby());
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(w->ShowImportFormModalOpen(file));
        EXPECT_TRUE(swapOffered);
        TRozliczenie* r = core->Rozliczenie();
        ASSERT_EQ(r->RodzajRozliczenia(), rrMalzonkowRazem);
        // The persons, each as the file had them (swapped, the other way round).
        EXPECT_EQ(OsobaBlock(r, "PODZIALKWOTPODATNIK").toStdString(), (swap ? mal : pod).toStdString());
        EXPECT_EQ(OsobaBlock(r, "PODZIALKWOTMALZONEK").toStdString(), (swap ? pod : mal).toStdString());
        // The window's first PIT/D and PIT/2K hold the source's.
        ASSERT_EQ(r->FormulByClassCount<uRozliczenie::TPITD>(), 1);
        ASSERT_EQ(r->FormulByClassCount<uRozliczenie::TPIT2K>(), 1);
        EXPECT_EQ(AnnexValues(r->FormulByClassFirst<uRozliczenie::TPITD>()).join(u'\n').toStdString(),
                  dValues.join(u'\n').toStdString());
        EXPECT_EQ(AnnexValues(r->FormulByClassFirst<uRozliczenie::TPIT2K>()).join(u'\n').toStdString(),
                  kValues.join(u'\n').toStdString());
        (void)f37;
        (void)t37;
        (void)tpitd;
        (void)tpit2k;
    }
}

// A one-person file merged into the window's joint settlement: an empty value of the file leaves the
// window's as it is, so the spouse, of whom the file knows nothing, keeps her name, identifier, address and
// office, and the taxpayer his street the file does not give; the window keeps its default organisation.
TEST_F(ImportFormTest, AOnePersonFileMergedIntoAJointSettlementLeavesTheSpouseAsSheIs) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    const auto shown = [&](TDataTransfer_RodzajRozliczenia Kind) {
        ShowNewWithPIT37(w, Kind);
        w->FormulTreeUpdate();
        return core->Rozliczenie();
    };

    TRozliczenie* source = shown(rrPodatnika);
    FillOsoba(source->CustomDataTransferSet(), kogo_podatnika, cPiotr);
    source->CustomDataTransferSet()->SetOPP_DefaultKRS(QStringLiteral("0000222222"));
    source->Calculate();
    QString error;
    const QString file = Path(QStringLiteral("nowak") + cExt);
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, source->GetXML(), false, error)) << qPrintable(error);

    TRozliczenie* own = shown(rrMalzonkowRazem);
    IDataTransferSet* set = own->CustomDataTransferSet();
    FillOsoba(set, kogo_podatnika, cJan);
    FillOsoba(set, kogo_malzonka, cAnna);
    set->SetOPP_DefaultKRS(QStringLiteral("0000111111"));
    own->Calculate();
    own->ResetModified();

    WhenImportForm([&](TImportForm* d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
        // Into the current forms.
        ClickBox(d->TworzAnalogicznyZestaw());
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(w->ShowImportFormModalOpen(file));
    TRozliczenie* r = core->Rozliczenie();
    ASSERT_EQ(r->RodzajRozliczenia(), rrMalzonkowRazem);
    const auto osoba = [&](TKogoDanePIT Kogo) {
        TIntfPtr<IPodatnik> p = r->CustomDataTransferSet()->GetPodatnik(Kogo);
        return QStringList{p->GetNrIdent()->GetAsString(),      p->GetNazwisko()->GetAsString(),
                           p->GetImie()->GetAsString(),         p->GetMiescowosc()->GetAsString(),
                           p->GetUlica()->GetAsString(),        p->GetKodPocztowy()->GetAsString(),
                           p->GetUrzadSkarbowy()->GetAsString()}
            .join(u'|')
            .toStdString();
    };
    EXPECT_EQ(osoba(kogo_malzonka), "92071314764|KOWALSKA|ANNA|RADOM|DĘBOWA|26-601|1472");
    EXPECT_EQ(osoba(kogo_podatnika), "02070803628|NOWAK|PIOTR|KIELCE|LIPOWA|25-001|2612");
    EXPECT_EQ(r->CustomDataTransferSet()->GetOPP_DefaultKRS(), QStringLiteral("0000111111"));
}

// "Import → Z poprzednich lat" with a file of this year while a joint settlement is open: the question
// "Nowe rozliczenie (zamknij bieżące)" / "Modyfikuj bieżące rozliczenie" comes first; modifying keeps the
// open settlement, whose current forms make "Przenieś dane z bieżącego rozliczenia" available, and the merge
// brings the one person's data in with the spouse left as she is. Declining the question changes nothing;
// "Nowe rozliczenie" closes the open one before the dialog, which then offers no merge.
TEST_F(ImportFormTest, AFileOfTheYearImportedFromTheMenuAsksFirstAndMergesIntoTheOpenJointSettlement) {
    StartCore();
    TMainForm* w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    ShowNewWithPIT37(w, rrPodatnika);
    TRozliczenie* source = core->Rozliczenie();
    FillOsoba(source->CustomDataTransferSet(), kogo_podatnika, cPiotr);
    source->Calculate();
    QString error;
    const QString file = Path(QStringLiteral("nowak") + cExt);
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, source->GetXML(), false, error)) << qPrintable(error);

    const auto openJoint = [&] {
        ShowNewWithPIT37(w, rrMalzonkowRazem);
        w->FormulTreeUpdate();
        TRozliczenie* own = core->Rozliczenie();
        FillOsoba(own->CustomDataTransferSet(), kogo_podatnika, cJan);
        FillOsoba(own->CustomDataTransferSet(), kogo_malzonka, cAnna);
        own->Calculate();
        own->ResetModified();
        return own;
    };
    // The question answered with Index (0 new, 1 modify, 2 cancel); whether it came.
    const auto answerQuestion = [](int Index, bool& Asked) {
        WhenModalMatching([](QWidget* m) { return dynamic_cast<TNewOrModifyDialog*>(m) != nullptr; },
                          [Index, &Asked](QWidget* m) {
                              auto* d = dynamic_cast<TNewOrModifyDialog*>(m);
                              Asked = true;
                              if (Index == 2) {
                                  QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
                                  return;
                              }
                              // "Nowe rozliczenie" comes checked.
                              QCheckBox* box = Index == 0 ? d->NoweRozliczenie() : d->ModyfikujRozliczenie();
                              if (!box->isChecked())
                                  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                              QTest::mouseClick(d->AcceptButton(), Qt::LeftButton);
                          });
    };
    const auto osoba = [&](TKogoDanePIT Kogo) {
        TIntfPtr<IPodatnik> p = core->Rozliczenie()->CustomDataTransferSet()->GetPodatnik(Kogo);
        return QStringList{p->GetNrIdent()->GetAsString(),
                           p->GetNazwisko()->GetAsString(),
                           p->GetImie()->GetAsString(),
                           p->GetUlica()->GetAsString(),
                           GetItemValueText(p->GetWykazTenUrzad().Get()),
                           GetItemValueText(p->GetBrakWspolnMajatkow().Get())}
            .join(u'|')
            .toStdString();
    };

    // Declined: the open settlement stays, and no import dialog opens (nothing would close it).
    TRozliczenie* own = openJoint();
    bool asked = false;
    answerQuestion(2, asked);
    ChooseInNextFileDialog(file);
    w->MenuItem(QStringLiteral("miImportZPoprzednichLat"))->trigger();
    EXPECT_TRUE(asked);
    ASSERT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(core->Rozliczenie(), own);

    // Modified: the merge is offered and done.
    asked = false;
    bool mergeOffered = false;
    answerQuestion(1, asked);
    ChooseInNextFileDialog(file);
    WhenImportForm([&mergeOffered](TImportForm* d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
        mergeOffered =
            d->TworzAnalogicznyZestaw()->isChecked() && d->PrzeniesDaneZBiezacegoRozliczenia()->isEnabled();
        if (!d->PrzeniesDaneZBiezacegoRozliczenia()->isChecked())
            ClickBox(d->PrzeniesDaneZBiezacegoRozliczenia());
        QTest::mouseClick(d->PostButton(), Qt::LeftButton);
    });
    const size_t windows = Core->MainFormList().size();
    w->MenuItem(QStringLiteral("miImportZPoprzednichLat"))->trigger();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(mergeOffered);
    ASSERT_EQ(Core->MainFormList().size(), windows + 1);
    auto* merged = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(merged && merged->RozliczenieCore()->Rozliczenie());
    core = merged->RozliczenieCore();
    EXPECT_EQ(core->Rozliczenie()->RodzajRozliczenia(), rrMalzonkowRazem);
    // A "Nie" is kept as an empty box: hers stay empty; his, left empty by the one-person file, keep the
    // open settlement's "Tak" (the merge keeps what the import leaves blank).
    EXPECT_EQ(osoba(kogo_malzonka), "92071314764|KOWALSKA|ANNA|DĘBOWA||");
    EXPECT_EQ(osoba(kogo_podatnika), "02070803628|NOWAK|PIOTR|LIPOWA|-1|-1");
    // The window the import started from keeps its settlement.
    EXPECT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie(), own);

    // A new settlement (in a window of its own): the open one closes first, and without current forms there
    // is nothing to merge.
    w = NewWindow();
    core = w->RozliczenieCore();
    own = openJoint();
    asked = false;
    bool mergeDisabled = false;
    answerQuestion(0, asked);
    ChooseInNextFileDialog(file);
    WhenImportForm([&mergeDisabled](TImportForm* d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
        mergeDisabled = !d->PrzeniesDaneZBiezacegoRozliczenia()->isEnabled() &&
                        !d->PrzeniesDaneZBiezacegoRozliczenia()->isChecked();
        d->close();
    });
    w->MenuItem(QStringLiteral("miImportZPoprzednichLat"))->trigger();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(mergeDisabled);
    EXPECT_FALSE(w->RozliczenieVisible());
}

// As it opens and with its settings page up: the same controls, texts, places and focus order as written
// down in data/import_form_controls.txt.
TEST_F(ImportFormTest, TheDialogShowsItsControlsInTheirPlacesAndOrder) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    auto d = std::make_unique<TImportForm>(w);
    d->show();
    Activate(d.get());
    QString seen = ControlList(d.get());
    auto* pages = d->findChild<QStackedWidget*>();
    ASSERT_TRUE(pages);
    pages->setCurrentWidget(d->findChild<QWidget*>(QStringLiteral("LayoutImportSettings")));
    QCoreApplication::processEvents();
    seen += QStringLiteral("\n\nsettings page\n") + ControlList(d.get());
    QFile expected(QStringLiteral(RYCO_UI_MAIN_DATA_DIR "/import_form_controls.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(seen.trimmed().toStdString(), QString::fromUtf8(expected.readAll()).trimmed().toStdString());
    if (HasFailure()) {
        QFile out(OutDir() + QStringLiteral("/import_form_controls.txt"));
        if (out.open(QIODevice::WriteOnly)) out.write(seen.toUtf8() + '\n');
    }
}

// Each step of the dialog shows its drawing in the step's colour, whether it is chosen, open or not open yet:
// the settings step the import's own icon.
TEST_F(ImportFormTest, EveryStepShowsItsIconInEachLook) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    auto d = std::make_unique<TImportForm>(w);
    d->show();
    Activate(d.get());
    EXPECT_EQ(d->TabUstawienia()->Icon()->FABitmap(), KitIcons().FaImportFile32);
    // Dark strokes on the step, not a blank square.
    const auto drawn = [](TPathTabItem* Step) { return kit::ShowsDrawing(Step->Icon()); };
    for (TPathTabItem* step : {d->TabWybierzPlik(), d->TabUstawienia(), d->TabRaport()})
        EXPECT_TRUE(drawn(step)) << step->Label1Text().toStdString() << " " << int(step->LastLook());
    // Opened, the settings step keeps its drawing.
    d->TabUstawienia()->setEnabled(true);
    d->TabUstawienia()->SetIsSelected(true);
    d->TabWybierzPlik()->SetIsSelected(false);
    EXPECT_TRUE(drawn(d->TabUstawienia()));
    EXPECT_TRUE(drawn(d->TabWybierzPlik()));
    Picture(d.get(), QStringLiteral("steps"));
}

} // namespace test_import_form

namespace test_import_form {

// A PIT-37 and a PIT-11 arrive by the text import, from a file with the boxes named by their analytic paths
// and from the clipboard with the PIT-11 named by its family and its boxes by number: the settlement
// computes as the same data typed (the social contributions of the PIT-11 reach 122a as "Dane z PIT-11",
// and the overpayment with them), and the window names no file until the settlement is saved.
TEST_F(ImportFormTest, AnImportedPIT11CountsItsContributionsAsTheSameDataTyped) {
    StartCore();
    const QString prefix = QStringLiteral("PIT11wer29.PIT11.");
    const std::pair<const char*, const char*> boxes[] = {{"NazwaOpisPlatnika.Tekst", "Firma"},
                                                         {"PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota", "50000"},
                                                         {"PIT11_SP.PIT11_KosztySP.Kwota", "3000"},
                                                         {"PIT11_SP.PIT11_ZaliczkaSP.Kwota", "3000"},
                                                         {"PIT11_pp1SkladkaZUS.Kwota", "6855"}};
    const char* const numbers[] = {"8", "29a", "30", "33", "95a"};
    const QString zus122a =
        QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS.Kwota");
    struct TFigures {
        QString Box122, Box122a, Rows122a, Box139;
    };
    const auto figures = [&](TPITFormul* P) {
        TIntfPtr<IDataTransferItem> a = Item(P, zus122a);
        return TFigures{Value(P, QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.Kwota")),
                        Value(P, zus122a), a ? a->GetSumatorObliczeniowki() : QString(),
                        GetItemValueText(P->DataTransferForm()->FindItem(139).Get())};
    };

    // Typed by hand.
    TMainForm* typed = NewWindow();
    OpenNew(typed);
    TPITFormul* own = AddForm(typed, PIT37);
    TPITFormul* pit11 = AddForm(typed, PIT11_29);
    ASSERT_TRUE(own && pit11);
    Set(own, cImie, QStringLiteral("Jan"));
    for (const auto& [analytic, value] : boxes)
        ASSERT_NO_FATAL_FAILURE(Set(pit11, prefix + QLatin1String(analytic), QLatin1String(value)));
    typed->RozliczenieCore()->Rozliczenie()->Calculate();
    const TFigures want = figures(own);
    ASSERT_EQ(want.Box122a, QStringLiteral("6855"));
    ASSERT_TRUE(want.Rows122a.contains(QStringLiteral("Dane z PIT-11"))) << qPrintable(want.Rows122a);
    typed->RozliczenieCore()->Rozliczenie()->ResetModified();

    const auto text = [&](bool ByNumber) {
        QString t =
            QStringLiteral("[Rozliczenie]\r\nNazwa=tekst\r\n[FORM:pit-37,a]\r\n") + cImie +
            QStringLiteral("=Jan\r\n") +
            (ByNumber ? QStringLiteral("[FORM:PIT-11,b]\r\n") : QStringLiteral("[FORM:P11_29,b]\r\n"));
        for (size_t i = 0; i < std::size(boxes); ++i)
            t += (ByNumber ? QLatin1String(numbers[i]) : prefix + QLatin1String(boxes[i].first)) + u'=' +
                 QLatin1String(boxes[i].second) + QStringLiteral("\r\n");
        return t;
    };
    TBoxReader reader;
    for (bool clipboard : {false, true}) {
        SCOPED_TRACE(clipboard ? "clipboard, boxes by number" : "file, analytic paths");
        const QString file = Path(QStringLiteral("pit11.txt"));
        if (clipboard) {
            QGuiApplication::clipboard()->setText(text(true));
        } else {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text(false).toUtf8());
        }
        bool posted = false;
        WhenImportForm([&posted, clipboard](TImportForm* d) {
            if (clipboard && !ChooseClipboard(d)) {
                d->close();
                return;
            }
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            if (!d->PostButton()->isEnabled()) {
                d->close();
                return;
            }
            posted = true;
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
        });
        TMainForm* w = NewWindow();
        w->ShowImportFormModalOpen(clipboard ? QString() : file);
        EXPECT_EQ(reader.Text, QString());
        ASSERT_TRUE(posted);
        auto* imported = dynamic_cast<TMainForm*>(Core->MainFormList().back());
        ASSERT_TRUE(imported && imported->RozliczenieVisible());
        TPITFormul* pit = FirstPIT37(imported);
        ASSERT_TRUE(pit);
        const TFigures got = figures(pit);
        EXPECT_EQ(got.Box122, want.Box122);
        EXPECT_EQ(got.Box122a, want.Box122a);
        EXPECT_EQ(got.Rows122a, want.Rows122a);
        EXPECT_EQ(got.Box139, want.Box139);
        // The settlement has no file yet: the text it came from is none.
        EXPECT_EQ(imported->CurrentFileName(), QString());
        EXPECT_FALSE(imported->windowTitle().contains(QStringLiteral("pit11.txt")))
            << qPrintable(imported->windowTitle());
        imported->RozliczenieCore()->Rozliczenie()->ResetModified();
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace test_import_form

namespace test_import_form {

struct ListBoxTest : ImportFormTest, window_steps::TWindowSteps {
    // The findings on a box of the form, joined.
    static QString Findings(TPITFormul* F, const char* Symbol) {
        QStringList texts;
        if (IDataTransferItem* box = window_steps::Box(F, QLatin1String(Symbol)))
            for (int i = 0; i < box->ErrorCount(); ++i)
                texts << box->GetError(i)->GetText();
        return texts.join(u'|');
    }
    // Types as TypeInto does; a letter beyond ASCII (the office's "Ą") as the key a Polish keyboard sends.
    void TypeText(TFormulControl* C, const QString& Text) {
        ASSERT_NO_FATAL_FAILURE(FocusBox(C));
        QWidget* editor = window_steps::EditorOf(C);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        for (const QChar ch : Text)
            if (ch.unicode() < 0x80)
                QTest::keyClick(editor, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

// An office and a country of residence no list knows (by code, name or full name) draw a finding on their
// box, whichever road wrote them: typed into the window, a text import into a new settlement and into the
// current forms; a name the list knows draws none.
TEST_F(ListBoxTest, AnOfficeOrACountryNoListKnowsDrawsAFindingOnEveryRoad) {
    StartCore();
    const QString office = QStringLiteral("Wpisany urząd skarbowy nie występuje na liście urzędów.");
    const QString country = QStringLiteral("Wpisany kraj nie występuje na liście krajów.");
    enum TRoad { Typed, TextNew, TextCurrent };
    struct TCase {
        TRoad Road;
        const char* Office;
        const char* Country;
        bool Refused;
    };
    const TCase cases[] = {{Typed, "URZĄD NIEISTNIEJĄCY", "ATLANTYDA", true},
                           {Typed, "URZĄD SKARBOWY WARSZAWA-MOKOTÓW", "POLSKA", false},
                           {TextNew, "URZĄD NIEISTNIEJĄCY", "ATLANTYDA", true},
                           {TextNew, "1433", "PL", false},
                           {TextCurrent, "URZĄD NIEISTNIEJĄCY", "ATLANTYDA", true},
                           {TextCurrent, "URZĄD SKARBOWY WARSZAWA-MOKOTÓW", "POLSKA", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "road " << int(c.Road) << ", " << c.Office << ", " << c.Country);
        TBoxReader boxes;
        TPITFormul* f = nullptr;
        if (c.Road == Typed) {
            w = ShownWithPIT37();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            ASSERT_TRUE(core()->WidokStronFormularzyActiveByFormul(pit37));
            ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == pit37);
            ASSERT_NO_FATAL_FAILURE(TypeText(Control(QStringLiteral("9")), QString::fromUtf8(c.Office)));
            ASSERT_NO_FATAL_FAILURE(TypeText(Control(QStringLiteral("15")), QString::fromUtf8(c.Country)));
            ASSERT_SOON_LONG(!w->GetLockInterface());
            f = pit37;
        } else {
            const QString file = Path(QStringLiteral("lista.txt"));
            {
                QFile t(file);
                ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
                t.write((QStringLiteral("[Rozliczenie]\r\nNazwa=tekst\r\n[FORM:pit-37,a]\r\n") + cImie +
                         QStringLiteral("=Jan\r\nPIT37.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst=") +
                         QString::fromUtf8(c.Office) +
                         QStringLiteral("\r\nPIT37.PIT36PIT37.Podatnik.AdresOsobyFizycznej.Kraj.Tekst=") +
                         QString::fromUtf8(c.Country) + QStringLiteral("\r\n"))
                            .toUtf8());
            }
            const bool current = c.Road == TextCurrent;
            bool posted = false;
            WhenImportForm([&posted, current](TImportForm* d) {
                EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
                if (current && d->TworzAnalogicznyZestaw()->isChecked())
                    ClickBox(d->TworzAnalogicznyZestaw());
                if (!d->PostButton()->isEnabled()) {
                    d->close();
                    return;
                }
                posted = true;
                QTest::mouseClick(d->PostButton(), Qt::LeftButton);
            });
            TMainForm* into = current ? ShownWithPIT37() : NewWindow();
            into->ShowImportFormModalOpen(file);
            EXPECT_EQ(boxes.Text, QString());
            ASSERT_TRUE(posted);
            w = current ? into : dynamic_cast<TMainForm*>(Core->MainFormList().back());
            ASSERT_TRUE(w && w->RozliczenieVisible());
            f = FirstPIT37(w);
            ASSERT_TRUE(f);
            if (current) EXPECT_EQ(f, pit37);
            EXPECT_EQ(window_steps::Value(f, QStringLiteral("9")), QString::fromUtf8(c.Office));
            EXPECT_EQ(window_steps::Value(f, QStringLiteral("15")), QString::fromUtf8(c.Country));
        }
        r()->Calculate();
        EXPECT_EQ(Findings(f, "9").contains(office), c.Refused) << qPrintable(Findings(f, "9"));
        EXPECT_EQ(Findings(f, "15").contains(country), c.Refused) << qPrintable(Findings(f, "15"));
        if (c.Road == Typed && c.Refused) Picture(w, QStringLiteral("urzad_spoza_listy"));
        r()->ResetModified();
    }
}

} // namespace test_import_form

namespace test_import_form {

// A text file merged into the current forms of a PIT-37 typed by hand: the typed box and the computed ones
// stand as they stood, with what was typed, and the imported boxes arrive typed as in a new settlement; so
// they stay through a change of the kind to spouses jointly and back.
TEST_F(ImportFormTest, ATextMergedIntoTheCurrentFormsKeepsWhatWasTypedAndArrivesTyped) {
    RejestrujKonwerterZestawu();
    const auto converter = qScopeGuard([] { SetKonwerterZestawuFactory(nullptr); });
    StartCore();
    const QString file = Path(QStringLiteral("adres.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Rozliczenie]\r\nNazwa=adres\r\n[FORM:pit-37]\r\n*DecSep=,\r\n19=Polna\r\n22=Opole\r\n"
                "56=1234,50\r\n");
    }
    struct TBox {
        const char* Symbol;
        TDataTransferValueState State;
        const char* Typed;
        const char* Value;
        bool Person; // shown from the person's data, which a change of kind puts back as a copy
    };
    const TBox expected[] = {
        {"52", vs_user, "6543", "6543", false},    // typed by hand
        {"54", vs_default, "", "6543", false},     // computed
        {"83", vs_default, "", "6543", false},     // computed
        {"19", vs_user, "Polna", "Polna", true},   // imported
        {"22", vs_user, "Opole", "Opole", true},   // imported
        {"56", vs_user, "1234,50", "1235", false}, // imported
    };
    // Imported straight away, and after the preview (which merges a copy and hands its whole text over).
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "after the preview" : "without the preview");
        TMainForm* w = ShownWithPIT37();
        TRozliczenie* own = w->RozliczenieCore()->Rozliczenie();
        ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit37));
        ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, QStringLiteral("52"), QStringLiteral("6543")));
        own->Calculate();
        own->ResetModified();
        const auto check = [&](const char* When, bool KindChanged) {
            SCOPED_TRACE(When);
            TPITFormul* pit = FirstPIT37(w);
            ASSERT_TRUE(pit);
            for (const TBox& b : expected) {
                IDataTransferItem* box = window_steps::Box(pit, QLatin1String(b.Symbol));
                ASSERT_TRUE(box) << b.Symbol;
                EXPECT_EQ(GetItemValueText(box), QLatin1String(b.Value)) << b.Symbol;
                // A change of kind makes the boxes of the persons' data copies of them, typed by hand or not.
                if (KindChanged && b.Person) continue;
                EXPECT_EQ(int(box->GetValueState()), int(b.State)) << b.Symbol;
                EXPECT_EQ(box->GetInputValue(), QLatin1String(b.Typed)) << b.Symbol;
            }
        };
        WhenImportForm([preview](TImportForm* d) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading(); }, 20000));
            if (d->TworzAnalogicznyZestaw()->isChecked()) ClickBox(d->TworzAnalogicznyZestaw());
            if (preview) {
                QTest::mouseClick(d->TabRaport(), Qt::LeftButton);
                EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Loading() && d->PreviewBuilds() > 0; }, 20000));
            }
            QTest::mouseClick(d->PostButton(), Qt::LeftButton);
            if (d->isVisible()) d->close();
        });
        w->ShowImportFormModalOpen(file);
        ASSERT_EQ(FirstPIT37(w), pit37);
        ASSERT_NO_FATAL_FAILURE(check("merged", false));
        TBoxReader boxes;
        w->MenuItem(QStringLiteral("miRozliczenieMalzonkowRazem"))->trigger();
        ASSERT_EQ(int(w->RozliczenieCore()->Rozliczenie()->RodzajRozliczenia()), int(rrMalzonkowRazem))
            << qPrintable(boxes.Text);
        ASSERT_NO_FATAL_FAILURE(check("joint", true));
        w->MenuItem(QStringLiteral("miRozliczenieIndywidualne"))->trigger();
        ASSERT_EQ(int(w->RozliczenieCore()->Rozliczenie()->RodzajRozliczenia()), int(rrPodatnika))
            << qPrintable(boxes.Text);
        ASSERT_NO_FATAL_FAILURE(check("one taxpayer again", true));
        w->RozliczenieCore()->Rozliczenie()->ResetModified();
        delete w;
    }
}

} // namespace test_import_form
