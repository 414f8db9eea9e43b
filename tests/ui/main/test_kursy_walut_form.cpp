// The exchange-rate windows on the services' HTTPS test server: the menu opens "Kursy walut NBP", currencies
// are added through "Waluta - kraj", rates shown for a range of days and copied.
#include "main_form_fixture.h"

#include "dialog_test_helpers.h"

#include "kit/rate_server.h"

#include "calc/framework/clock.h"
#include "services/kursy_walut.h"
#include "services/services_settings.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/grid.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/shell_handlers.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/kraj_waluta_form.h"
#include "ui/main/kursy_walut_form.h"
#include "ui/main/main_form_windows.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using uMainForm::TMainForm;

namespace test_kursy_walut_form {

QString PicturesDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/print");
    QDir().mkpath(out);
    return out;
}

// The country table as the resource would give it: Germany twice, the zloty, two countries of the euro.
QString CountryTable() {
    return QString(QChar(0xFEFF)) +
           "Niemcy,\"Republika Federalna Niemiec\",DE,Berlin,Niemiec,niemiecki,euro,EUR,cent\n"
           "Niemcy,\"Republika Federalna Niemiec\",DE,Berlin,Niemka,niemiecki,euro,EUR,cent\n"
           "Francja,\"Republika Francuska\",FR,Paryż,Francuz,francuski,euro,EUR,cent\n"
           "Polska,\"Rzeczpospolita Polska\",PL,Warszawa,Polak,polski,złoty,PLN,grosz\n"
           "USA,\"Stany Zjednoczone Ameryki\",US,Waszyngton,Amerykanin,amerykański,\"dolar "
           "amerykański\",USD,cent\n";
}

struct KursyWalutTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        server = StartRateServer(
            {"[{\"table\":\"A\",\"effectiveDate\":\"2023-01-02\",\"rates\":["
             "{\"currency\":\"dolar amerykański\",\"code\":\"USD\",\"mid\":4.3811},"
             "{\"currency\":\"euro\",\"code\":\"EUR\",\"mid\":4.6808}]}]",
             "[{\"table\":\"B\",\"effectiveDate\":\"2022-12-28\",\"rates\":[]}]",
             "[{\"table\":\"C\",\"effectiveDate\":\"2023-01-02\",\"rates\":["
             "{\"currency\":\"dolar amerykański\",\"code\":\"USD\",\"bid\":4.3,\"ask\":4.4}]}]",
             "{\"table\":\"A\",\"code\":\"USD\",\"rates\":["
             "{\"effectiveDate\":\"2022-12-23\",\"mid\":4.41},"
             "{\"effectiveDate\":\"2023-01-02\",\"mid\":4.38},"
             "{\"effectiveDate\":\"2023-01-03\",\"mid\":4.4}]}"});
        settings.FOwn.ExchangeRateServiceUrl = server->BaseUrl() + "/";
        settings.FInternetSettings = QString();
        CoreFactories().Modules[TCoreModuleKind::cmKursyWalut] = [this](TCore&) -> std::shared_ptr<void> {
            auto m = std::make_shared<TKursWalutModule>(&settings);
            // The built-in table is the resource the build makes; without a table the loader gives none.
            if (!builtInTable)
                m->SetKrajWalutaTableLoader(withTable ? &CountryTable : [] { return QString(); });
            return m;
        };
        SetRycoToday(QDate(2023, 1, 3));
        TKursyWalutForm::RegisterWindow();
    }
    void TearDown() override {
        RegisterMainFormWindow(uMainFormWindows::cKursyWalutForm, nullptr);
        CoreFactories().Modules.erase(TCoreModuleKind::cmKursyWalut);
        SetRycoToday(QDate());
        MainFormTest::TearDown();
    }
    std::unique_ptr<TLocalServer> server;
    TPlainServicesSettings settings;
    bool withTable = true;
    bool builtInTable = false;
};

// The window with its fetch done.
TKursyWalutForm* WaitReady(QWidget* M) {
    auto* w = dynamic_cast<TKursyWalutForm*>(M);
    EXPECT_TRUE(w);
    if (w) {
        EXPECT_TRUE(QTest::qWaitFor([w] { return !w->Fetching(); }, 10000));
    }
    return w;
}

// "Waluta - kraj" answered by a search and the row of a currency code (none: the window is closed).
void ChooseOnNextCountryWindow(const QString& Search, const QString& Code, QStringList* Shown = nullptr) {
    kit::OnNextModal([Search, Code, Shown](QWidget* m) {
        auto* k = dynamic_cast<TKrajWalutaForm*>(m);
        if (!k) {
            m->close();
            return;
        }
        if (!Search.isEmpty()) {
            QTest::keyClicks(k->SearchEdit()->Edit(), Search);
            EXPECT_TRUE(QTest::qWaitFor([k] { return !k->SearchEdit()->SearchTimer()->isActive(); }, 3000));
        }
        if (Shown)
            for (int r = 0; r < k->Grid()->RowCount(); ++r)
                *Shown << k->Grid()->item(r, 0)->text() + u' ' + k->Grid()->item(r, 1)->text();
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < k->Grid()->RowCount(); ++r)
                if (k->Grid()->item(r, 0)->text() == Code) {
                    k->Grid()->SetSelected(r);
                    EXPECT_TRUE(k->ChooseButton()->isEnabled());
                    QTest::mouseClick(k->ChooseButton(), Qt::LeftButton);
                    return;
                }
            // Not among the found ones: searched by its code.
            k->SearchEdit()->Edit()->clear();
            QTest::keyClicks(k->SearchEdit()->Edit(), Code);
            EXPECT_TRUE(QTest::qWaitFor([k] { return !k->SearchEdit()->SearchTimer()->isActive(); }, 3000));
        }
        QTest::keyClick(k->Grid(), Qt::Key_Escape);
    });
}

TEST_F(KursyWalutTest, TheMenuShowsRatesOfChosenCurrenciesAndCopiesOne) {
    StartCore();
    TMainForm* w = NewWindow();
    uComponents::TMenuItem* item = w->MenuItem(QStringLiteral("miKursyWalut"));
    ASSERT_TRUE(item && item->isEnabled());
    bool ran = false;
    kit::OnNextModal([&](QWidget* m) {
        TKursyWalutForm* k = WaitReady(m);
        if (!k) return;
        ran = true;
        // The settlement's year is over: its last week, not this one.
        EXPECT_EQ(k->DateEdit1()->date(), QDate(2022, 12, 24));
        EXPECT_EQ(k->DateEdit2()->date(), QDate(2022, 12, 31));
        k->DateEdit1()->setDate(QDate(2022, 12, 27));
        k->DateEdit2()->setDate(QDate(2023, 1, 3));
        EXPECT_TRUE(k->NoDataLabel()->isVisible());
        EXPECT_FALSE(k->RemoveButton()->isEnabled());

        // Searching "euro" lists each country of the euro once; the dollar is chosen.
        QStringList shown;
        ChooseOnNextCountryWindow(QStringLiteral("EuRo"), QStringLiteral("USD"), &shown);
        // A click on the empty list adds a currency.
        QTest::mouseClick(k->CurrencyList(), Qt::LeftButton);
        EXPECT_EQ(shown.join(u'|'),
                  QStringLiteral("EUR Republika Federalna Niemiec|EUR Republika Francuska"));
        ASSERT_TRUE(
            QTest::qWaitFor([k] { return !k->Fetching() && k->CurrencyList()->count() == 1; }, 10000));
        EXPECT_EQ(k->CurrencyList()->currentText(), QStringLiteral("USD - Stany Zjednoczone Ameryki"));
        // The range and the last rate before it are not wanted here: the rows are the range's days.
        ASSERT_EQ(k->Rows(),
                  (QList<QStringList>{{"02-01-2023", "4,38", "4,3", "4,4"}, {"03-01-2023", "4,4", "", ""}}));
        EXPECT_FALSE(k->NoDataLabel()->isVisible());
        EXPECT_TRUE(k->RemoveButton()->isEnabled());
        k->Grid()->SetSelected(0);
        k->CopyItem(0)->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4,38"));
        k->CopyItem(3)->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("02-01-2023"));
        k->grab().save(PicturesDir() + QStringLiteral("/rates.png"));

        // The same country again selects its entry.
        ChooseOnNextCountryWindow(QString(), QStringLiteral("USD"));
        QTest::mouseClick(k->AddButton(), Qt::LeftButton);
        EXPECT_EQ(k->CurrencyList()->count(), 1);

        // A range without rates shows the last one before it.
        const qsizetype requests = server->Requests.size();
        k->DateEdit1()->setDate(QDate(2022, 12, 24));
        k->DateEdit2()->setDate(QDate(2022, 12, 26));
        ASSERT_TRUE(QTest::qWaitFor([k] { return !k->Fetching(); }, 10000));
        EXPECT_EQ(k->Rows(), (QList<QStringList>{{"23-12-2022", "4,41", "", ""}}));
        // "to" before "from": the red frame and no rows; a "from" before 1950: no request.
        k->DateEdit1()->setDate(QDate(2022, 12, 28));
        EXPECT_TRUE(k->Rows().isEmpty());
        EXPECT_TRUE(k->DateErrorBorder()->isVisible());
        EXPECT_EQ(k->NoDataLabel()->text(),
                  QStringLiteral("Brak danych - Data \"Od\" późniejsza od daty \"Do\"."));
        k->DateEdit1()->setDate(QDate(1949, 12, 1));
        EXPECT_FALSE(k->DateErrorBorder()->isVisible());
        EXPECT_TRUE(k->Rows().isEmpty());
        EXPECT_FALSE(k->Fetching());
        EXPECT_LE(server->Requests.size(), requests + 3);

        // The zloty has its own message.
        ChooseOnNextCountryWindow(QStringLiteral("polska"), QStringLiteral("PLN"));
        QTest::mouseClick(k->AddButton(), Qt::LeftButton);
        EXPECT_EQ(k->CurrencyList()->count(), 2);
        EXPECT_EQ(k->NoDataLabel()->text(),
                  QStringLiteral("Przelicznik PLN na PLN wynosi 1! Wybierz walutę innego państwa."));
        k->grab().save(PicturesDir() + QStringLiteral("/rates-zloty.png"));
        QTest::keyClick(k, Qt::Key_Escape);
    });
    item->trigger();
    EXPECT_TRUE(ran);
}

// Without the country table the fetched currencies stand in; in selection mode "Wybierz" is off once the
// only entry was removed, and takes the entry left when one of two was.
TEST_F(KursyWalutTest, ChoiceWithoutTheTableAndSelectionMode) {
    withTable = false;
    StartCore();
    TMainForm* w = NewWindow();
    QStringList shown;
    bool chosenAfterAdd = false;
    kit::OnNextModal([&](QWidget* m) {
        TKursyWalutForm* k = WaitReady(m);
        if (!k) return;
        ASSERT_TRUE(k->ChooseButton());
        EXPECT_FALSE(k->ChooseButton()->isEnabled());
        kit::OnNextModal([&](QWidget* c) {
            auto* country = dynamic_cast<TKrajWalutaForm*>(c);
            ASSERT_TRUE(country);
            for (int r = 0; r < country->Grid()->RowCount(); ++r)
                shown << country->Grid()->item(r, 0)->text() + u' ' + country->Grid()->item(r, 1)->text();
            country->Grid()->SetSelected(1);
            country->Grid()->grab().size();
            QTest::keyClick(country->Grid(), Qt::Key_Return);
        });
        QTest::mouseClick(k->AddButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([k] { return !k->Fetching(); }, 10000));
        chosenAfterAdd = k->ChooseButton()->isEnabled();
        QTest::mouseClick(k->RemoveButton(), Qt::LeftButton);
        EXPECT_EQ(k->CurrencyList()->currentIndex(), -1);
        EXPECT_FALSE(k->ChooseButton()->isEnabled());
        // Of two entries one is removed: the other stays chosen and "Wybierz" takes it.
        for (int row : {1, 0}) {
            kit::OnNextModal([row](QWidget* c) {
                auto* country = dynamic_cast<TKrajWalutaForm*>(c);
                ASSERT_TRUE(country);
                country->Grid()->SetSelected(row);
                QTest::keyClick(country->Grid(), Qt::Key_Return);
            });
            QTest::mouseClick(k->AddButton(), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([k] { return !k->Fetching(); }, 10000));
        }
        ASSERT_EQ(k->CurrencyList()->count(), 2);
        QTest::mouseClick(k->RemoveButton(), Qt::LeftButton);
        ASSERT_EQ(k->CurrencyList()->count(), 1);
        EXPECT_EQ(k->CurrencyList()->currentIndex(), 0);
        EXPECT_TRUE(k->RemoveButton()->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([k] { return !k->Fetching(); }, 10000));
        ASSERT_TRUE(k->ChooseButton()->isEnabled());
        QTest::mouseClick(k->ChooseButton(), Qt::LeftButton);
    });
    QString code = QStringLiteral("x");
    EXPECT_TRUE(TKursyWalutForm::ShowFormModal(w, code));
    EXPECT_EQ(code, QStringLiteral("EUR"));
    EXPECT_EQ(shown.join(u'|'), QStringLiteral("USD dolar amerykański|EUR euro"));
    EXPECT_TRUE(chosenAfterAdd);
}

// A failed fetch of the tables is shown in the window, which stays until the person closes it (Escape).
TEST_F(KursyWalutTest, AFailedFetchIsShownInTheWindowWhichStays) {
    settings.FOwn.ExchangeRateServiceUrl = QStringLiteral("https://127.0.0.1:1/");
    StartCore();
    TMainForm* w = NewWindow();
    bool boxShown = false, stayed = false, shownInWindow = false, closedByEscape = false;
    QString error;
    kit::OnNextModal([&](QWidget* m) {
        if (dynamic_cast<TMessageBoxForm*>(m)) {
            boxShown = true;
            m->close();
            return;
        }
        TKursyWalutForm* k = WaitReady(m);
        if (!k) return;
        QTest::qWait(100);
        stayed = k->isVisible();
        error = k->ErrorLabel()->text();
        shownInWindow = k->ErrorLabel()->isVisible() && !k->UpdateError().isEmpty();
        k->grab().save(PicturesDir() + "/kursy_walut_error.png");
        QTest::keyClick(k, Qt::Key_Escape);
        closedByEscape = QTest::qWaitFor([k] { return !k->isVisible(); }, 2000);
    });
    TKursyWalutForm::ShowFormModal(w);
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(shownInWindow) << error.toStdString();
    // In the program's words: the bank's service cannot be reached, and why.
    EXPECT_EQ(error,
              QStringLiteral("Serwis kursów walut NBP jest nieosiągalny, nie pobrano tabel kursów. Nie "
                             "można połączyć się z serwerem 127.0.0.1: odmówił połączenia. Spróbuj "
                             "ponownie później."));
    EXPECT_TRUE(closedByEscape);
}

// The built-in table lists the countries under their full names; the zloty is found and chosen with the
// keyboard, and the rate window then says that its rate is 1.
TEST_F(KursyWalutTest, TheBuiltInTableListsTheCountriesAndTheZlotyIsChosen) {
    builtInTable = true;
    StartCore();
    TMainForm* w = NewWindow();
    int rows = 0;
    QStringList shown, found;
    QString entry, note;
    bool noteReadable = false, emptySaid = false;
    kit::OnNextModal([&](QWidget* m) {
        TKursyWalutForm* k = WaitReady(m);
        if (!k) return;
        kit::OnNextModal([&](QWidget* c) {
            auto* country = dynamic_cast<TKrajWalutaForm*>(c);
            if (!country) {
                c->close();
                return;
            }
            rows = country->Grid()->RowCount();
            for (int r = 0; r < rows; ++r)
                shown << country->Grid()->item(r, 0)->text() + u' ' + country->Grid()->item(r, 1)->text();
            country->grab().save(PicturesDir() + "/kraj_waluta_table.png");
            // A search that finds nothing says so over the whole list.
            QTest::keyClicks(country->SearchEdit()->Edit(), QStringLiteral("qqq"));
            EXPECT_TRUE(QTest::qWaitFor(
                [country] { return !country->SearchEdit()->SearchTimer()->isActive(); }, 3000));
            emptySaid = country->NoDataLabel()->isVisible() &&
                        country->NoDataLabel()->geometry() == country->Grid()->rect();
            country->SearchEdit()->Edit()->selectAll();
            QTest::keyClicks(country->SearchEdit()->Edit(), QStringLiteral("rzeczpospolita"));
            EXPECT_TRUE(QTest::qWaitFor(
                [country] { return !country->SearchEdit()->SearchTimer()->isActive(); }, 3000));
            for (int r = 0; r < country->Grid()->RowCount(); ++r)
                found << country->Grid()->item(r, 0)->text() + u' ' + country->Grid()->item(r, 1)->text();
            // The search box hands the arrows and Enter to the list.
            QTest::keyClick(country->SearchEdit()->Edit(), Qt::Key_Down);
            QTest::keyClick(country->SearchEdit()->Edit(), Qt::Key_Return);
            if (country->isVisible()) country->reject();
        });
        QTest::mouseClick(k->AddButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([k] { return !k->Fetching(); }, 10000));
        entry = k->CurrencyList()->currentText();
        // The note lies over the grid's empty area, where it can be read.
        const QRect over = k->NoDataLabel()->geometry();
        noteReadable =
            over.width() > k->Grid()->width() / 2 && over.height() > 40 && k->Grid()->rect().contains(over);
        note = k->NoDataLabel()->isVisible() ? k->NoDataLabel()->text() : QString();
        k->grab().save(PicturesDir() + "/kursy_walut_pln.png");
        QTest::keyClick(k, Qt::Key_Escape);
    });
    TKursyWalutForm::ShowFormModal(w);
    EXPECT_GT(rows, 240);
    EXPECT_TRUE(shown.contains(u"PLN Rzeczpospolita Polska"_qs));
    EXPECT_TRUE(shown.contains(u"EUR Republika Federalna Niemiec"_qs));
    EXPECT_TRUE(shown.contains(u"GBP Zjednoczone Królestwo Wielkiej Brytanii i Irlandii Północnej"_qs));
    EXPECT_EQ(found, QStringList{u"PLN Rzeczpospolita Polska"_qs});
    EXPECT_EQ(entry, u"PLN - Rzeczpospolita Polska"_qs);
    EXPECT_EQ(note, u"Przelicznik PLN na PLN wynosi 1! Wybierz walutę innego państwa."_qs);
    EXPECT_TRUE(noteReadable);
    EXPECT_TRUE(emptySaid);
}

// A service whose certificate is refused: the plain message box says so (Enter closes it), and the window
// shows that the tables were not fetched.
TEST_F(KursyWalutTest, ARefusedCertificateIsShownInTheMessageBox) {
    const TTestCert untrusted = MakeTestCert(QStringLiteral("IP:127.0.0.1"));
    int served = 0;
    TLocalServer refused(
        [&served](const TTestRequest&) {
            ++served;
            return TTestResponse{200, "OK", "[]"};
        },
        untrusted.certPem, untrusted.keyPem);
    settings.FOwn.ExchangeRateServiceUrl = refused.BaseUrl() + "/";
    platform::ShellServices().MessageBox = ShowAppMessageBoxForm;
    // The box's picture comes from the icons module, as in the program.
    CoreFactories().Modules[TCoreModuleKind::cmIcons] = [](TCore&) -> std::shared_ptr<void> {
        return std::make_shared<TIconsModule>();
    };
    StartCore();
    TMainForm* w = NewWindow();
    QString caption, text, error;
    bool errorPicture = false, closedByEnter = false;
    WhenModalMatching([](QWidget* m) { return dynamic_cast<TMessageBoxForm*>(m) != nullptr; },
                      [&](QWidget* m) {
                          auto* box = dynamic_cast<TMessageBoxForm*>(m);
                          caption = box->windowTitle();
                          text = box->LabelText()->text();
                          errorPicture = box->Image() && !box->Image()->pixmap().isNull();
                          box->grab().save(PicturesDir() + "/certificate_box.png");
                          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                                          Qt::Key_Return);
                          closedByEnter = QTest::qWaitFor([box] { return !box->isVisible(); }, 2000);
                      });
    kit::OnNextModal([&](QWidget* m) {
        TKursyWalutForm* k = WaitReady(m);
        if (!k) return;
        EXPECT_TRUE(QTest::qWaitFor([&] { return closedByEnter; }, 5000));
        error = k->ErrorLabel()->text();
        QTest::keyClick(k, Qt::Key_Escape);
    });
    TKursyWalutForm::ShowFormModal(w);
    CoreFactories().Modules.erase(TCoreModuleKind::cmIcons);
    EXPECT_EQ(caption, u"Uwaga!"_qs);
    EXPECT_EQ(text, u"Wystąpił problem \"Unknown CA\" z certyfikatem strony 127.0.0.1."_qs);
    EXPECT_TRUE(errorPicture);
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(served, 0);
    EXPECT_TRUE(error.startsWith(
        u"Serwis kursów walut NBP jest nieosiągalny, nie pobrano tabel kursów. Wystąpił problem"_qs))
        << error.toStdString();
}

// A search that leaves one country has chosen it: its row is selected, "Wybierz" is on and Return in the
// search takes it, also when pressed before the search's delay has run. A search leaving several rows
// chooses none.
TEST_F(KursyWalutTest, ASearchLeavingOneCountryHasChosenItAndReturnTakesIt) {
    builtInTable = true;
    StartCore();
    TMainForm* w = NewWindow();
    uComponents::TMenuItem* item = w->MenuItem(QStringLiteral("miKursyWalut"));
    ASSERT_TRUE(item && item->isEnabled());
    struct TCase {
        QString Search;
        bool WaitForSearch, OneRowChosen, TakenByReturn;
    };
    const std::vector<TCase> cases{{QStringLiteral("Aruba"), true, true, true},
                                   {QStringLiteral("aruba"), false, true, true},
                                   {QStringLiteral("Republika"), true, false, false}};
    QStringList seen;
    kit::OnNextModal([&](QWidget* m) {
        TKursyWalutForm* k = WaitReady(m);
        if (!k) return;
        for (const TCase& c : cases) {
            kit::OnNextModal([&](QWidget* d) {
                auto* country = dynamic_cast<TKrajWalutaForm*>(d);
                if (!country) {
                    d->close();
                    return;
                }
                QTest::keyClicks(country->SearchEdit()->Edit(), c.Search);
                if (c.WaitForSearch) {
                    EXPECT_TRUE(QTest::qWaitFor(
                        [country] { return !country->SearchEdit()->SearchTimer()->isActive(); }, 3000));
                    const bool one = country->Grid()->RowCount() == 1;
                    EXPECT_EQ(one && country->Grid()->Selected() == 0, c.OneRowChosen)
                        << c.Search.toStdString();
                    EXPECT_EQ(country->ChooseButton()->isEnabled(), c.OneRowChosen) << c.Search.toStdString();
                    if (one) country->grab().save(PicturesDir() + "/kraj_waluta_one_row.png");
                }
                // Down at the last row moves nowhere and leaves the row chosen.
                if (c.OneRowChosen) QTest::keyClick(country->SearchEdit()->Edit(), Qt::Key_Down);
                QTest::keyClick(country->SearchEdit()->Edit(), Qt::Key_Return);
                EXPECT_EQ(!country->isVisible(), c.TakenByReturn) << c.Search.toStdString();
                if (country->isVisible()) country->reject();
            });
            QTest::mouseClick(k->AddButton(), Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([k] { return !k->Fetching(); }, 10000));
            seen << QString::number(k->CurrencyList()->count()) + u' ' + k->CurrencyList()->currentText();
        }
        QTest::keyClick(k, Qt::Key_Escape);
    });
    item->trigger();
    EXPECT_EQ(seen, (QStringList{u"1 AWG - Aruba"_qs, u"1 AWG - Aruba"_qs, u"1 AWG - Aruba"_qs}));
}

} // namespace test_kursy_walut_form
