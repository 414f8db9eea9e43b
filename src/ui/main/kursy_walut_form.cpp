/*
 * Shows the exchange rates of a currency for a range of dates and, in selection mode, returns the
 * code of the chosen currency. The first show starts a table update on a worker thread. After
 * that, changes of currency go through CurrencyChanged to RefreshRates, which either fills the
 * grid at once or fetches the missing rates first. Fetch locks the inputs, runs the work off the
 * window's thread and finishes back on it, so widgets are touched on that thread alone. FRows
 * mirrors the grid row for row and feeds the copy menu.
 */
#include "ui/main/kursy_walut_form.h"

#include "ui/main/kraj_waluta_form.h"
#include "ui/main/main_form_windows.h"

#include "app/core.h"
#include "calc/framework/clock.h"
#include "services/kursy_walut.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/grid.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/popups.h"
#include "ui/controls/ucomponents.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include <exception>

namespace kursy_walut_form {

const char* const cFetching = "Pobieranie kursów walut...";

// Combo entries carry the currency as an untyped pointer. The result is null for no selection and
// also for an entry added with a code for which the module gave no currency.
TKursWalutCurrency* CurrencyOf(const QComboBox* List, int Index) {
    return Index < 0 ? nullptr : static_cast<TKursWalutCurrency*>(List->itemData(Index).value<void*>());
}

QLabel* SmallLabel(const QString& Text, QWidget* Parent) {
    auto* l = new QLabel(Text, Parent);
    return l;
}

} // namespace kursy_walut_form

// Gives null when there is no Core, and the window copes with that. The raw pointer passes no
// ownership to the caller.
TKursWalutModule* TKursyWalutForm::KursWalutModule() {
    return Core ? static_cast<TKursWalutModule*>(Core->Module(TCoreModuleKind::cmKursyWalut).get()) : nullptr;
}

void TKursyWalutForm::RegisterWindow() {
    // The window opened this way is for viewing only, and the call returns after it has been
    // closed.
    RegisterMainFormWindow(uMainFormWindows::cKursyWalutForm, [](QWidget* Owner, const QString&) {
        ShowFormModal(Owner);
        return 1;
    });
}

void TKursyWalutForm::ShowFormModal(QObject* AOwner) {
    TKursyWalutForm window(AOwner, false, KursWalutModule());
    window.exec();
}

// CurrencyCode is cleared first, so it stays empty when the result is false.
bool TKursyWalutForm::ShowFormModal(QObject* AOwner, QString& CurrencyCode) {
    CurrencyCode.clear();
    TKursyWalutForm window(AOwner, true, KursWalutModule());
    window.exec();
    if (!window.Chosen() || window.CurrencyList()->currentIndex() < 0) return false;
    // Entries read "code - country", so the first three characters are the code: "USD - ..." gives
    // USD.
    CurrencyCode = window.CurrencyList()->currentText().left(3);
    return true;
}

// Builds the widgets, sets the starting dates and leaves the grid empty. Fetching waits for
// showEvent, so creating the window starts no thread.
TKursyWalutForm::TKursyWalutForm(QObject* AOwner, bool SelectionMode, TKursWalutModule* Module)
    : TFormInternal(AOwner), FModule(Module), FSelectionMode(SelectionMode) {
    using namespace kursy_walut_form;
    setWindowTitle(QStringLiteral("Kursy walut NBP"));
    SetEscapeCloses(true);
    resize(400, 401);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* body = new QWidget(this);
    auto* b = new QVBoxLayout(body);
    b->setContentsMargins(10, 8, 10, 8);
    b->setSpacing(4);
    b->addWidget(SmallLabel(QStringLiteral("Waluta / Kraj"), body));
    auto* currencyRow = new QHBoxLayout;
    currencyRow->setSpacing(2);
    FCurrencyList = new QComboBox(body);
    FCurrencyList->setMinimumHeight(26);
    FCurrencyList->installEventFilter(this);
    currencyRow->addWidget(FCurrencyList, 1);
    // A missing icon is replaced by an empty image, so the button is created either way.
    FAddButton = TFlatButtonMenu::CreateBitmap(body, KitIcons().Add ? *KitIcons().Add : QImage());
    FAddButton->setToolTip(QStringLiteral("Wybierz i dodaj walutę / kraj"));
    FRemoveButton = TFlatButtonMenu::CreateBitmap(body, KitIcons().Delete ? *KitIcons().Delete : QImage());
    FRemoveButton->setToolTip(QStringLiteral("Usuń walutę / kraj"));
    FRemoveButton->setEnabled(false);
    for (TFlatButtonMenu* button : {FAddButton, FRemoveButton}) {
        button->setFixedSize(26, 26);
        currencyRow->addWidget(button);
    }
    b->addLayout(currencyRow);
    b->addWidget(SmallLabel(QStringLiteral("Kursy z dni:"), body));
    auto* dates = new QHBoxLayout;
    FDateEdit1 = new QDateEdit(body);
    FDateEdit2 = new QDateEdit(body);
    for (QDateEdit* e : {FDateEdit1, FDateEdit2}) {
        e->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        e->setCalendarPopup(true);
        e->setMinimumDate(QDate(1900, 1, 1));
        dates->addWidget(e, 1);
    }
    b->addLayout(dates);
    // The red frame lies over the "to" edit without taking its events.
    FDateErrorBorder = new QWidget(FDateEdit2);
    FDateErrorBorder->setObjectName(QStringLiteral("rDateErrorBorder"));
    FDateErrorBorder->setAttribute(Qt::WA_StyledBackground);
    FDateErrorBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    FDateErrorBorder->setStyleSheet(
        QStringLiteral("#rDateErrorBorder{border:2px solid #E74C3C;background:transparent;}"));
    FDateErrorBorder->setVisible(false);
    FDateEdit2->installEventFilter(this);
    FErrorLabel = new QLabel(body);
    FErrorLabel->setObjectName(QStringLiteral("lUpdateError"));
    FErrorLabel->setWordWrap(true);
    FErrorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FErrorLabel->setStyleSheet(QStringLiteral("color:#C0392B;"));
    FErrorLabel->setVisible(false);
    b->addWidget(FErrorLabel);
    b->addWidget(SmallLabel(QStringLiteral("Kursy:"), body));
    FGrid = TKrajWalutaForm::CreateGrid(body,
                                        {QStringLiteral("data"), QStringLiteral("średni"),
                                         QStringLiteral("zakupu"), QStringLiteral("sprzedaży")},
                                        {100, 90, 90, 90});
    // Mouse events of an item view arrive at its viewport, so the right click is watched there,
    // while the grid itself is watched for its resizes.
    FGrid->viewport()->installEventFilter(this);
    FGrid->installEventFilter(this);
    b->addWidget(FGrid, 1);
    FNoDataLabel = TKrajWalutaForm::CreateNoDataLabel(FGrid);
    root->addWidget(body, 1);

    QHBoxLayout* footer = nullptr;
    QWidget* footerBand = TKrajWalutaForm::CreateFooterBand(this, footer);
    if (FSelectionMode) {
        FChooseButton = new TFlatButton(footerBand);
        FChooseButton->SetText(QStringLiteral("Wybierz"));
        QFont bold = FChooseButton->font();
        bold.setBold(true);
        FChooseButton->setFont(bold);
        if (KitIcons().Checked) FChooseButton->AssignBitmap(KitIcons().Checked);
        FChooseButton->setEnabled(false);
        FChooseButton->OnClick = [this](QObject*) {
            FChosen = true;
            accept();
        };
    }
    FCloseButton = new TFlatButton(footerBand);
    FCloseButton->SetText(QStringLiteral("Zamknij"));
    // The choose button exists in selection mode only, hence the null check here and in
    // UpdateButtons.
    for (TFlatButton* button : {FChooseButton, FCloseButton}) {
        if (!button) continue;
        button->setMinimumHeight(28);
        button->setMinimumWidth(int(button->CalculateWidth()) + 24);
        footer->addWidget(button);
    }
    root->addWidget(footerBand);

    FGridMenu = new TPopupMenuInternal(this);
    const char* captions[] = {"Kopiuj kurs średni", "Kopiuj kurs zakupu", "Kopiuj kurs sprzedaży",
                              "Kopiuj datę"};
    // Grid column for each caption: the date is column 0 but comes last in the menu. The array in
    // OnCanPopup must keep the same order, or the wrong item would be enabled.
    const int columns[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) {
        FCopyItems[i] = new uComponents::TMenuItem(FGridMenu->Menu());
        FCopyItems[i]->SetText(QString::fromUtf8(captions[i]));
        FGridMenu->Menu()->addAction(FCopyItems[i]);
        const int column = columns[i];
        connect(FCopyItems[i], &QAction::triggered, this, [this, column] { CopyColumn(column); });
    }
    // The menu opens only on a selected row that has data behind it. Items whose cell is blank are
    // disabled, for example when a rate has no buy or sell price.
    FGridMenu->OnCanPopup = [this](QObject*, bool& CanPopup) {
        const int row = FGrid->Selected();
        CanPopup = row >= 0 && row < FRows.size();
        if (!CanPopup) return;
        const QStringList& cells = FRows[row];
        const int columns[] = {1, 2, 3, 0};
        for (int i = 0; i < 4; ++i)
            FCopyItems[i]->SetEnabled(!cells.value(columns[i]).trimmed().isEmpty());
    };

    connect(FCurrencyList, &QComboBox::currentIndexChanged, this, [this] { CurrencyChanged(); });
    FAddButton->OnClick = [this](QObject*) { AddCurrency(); };
    FRemoveButton->OnClick = [this](QObject*) { RemoveCurrency(); };
    FCloseButton->OnClick = [this](QObject*) { reject(); };

    // The rates a person looks up are those of the settlement's year: its last week once the year is over.
    const QDate last = std::min(RycoToday(), QDate(2022, 12, 31));
    // The dates are set before their change signals are connected, so these first values trigger
    // no refresh. The range starts seven days before its last day.
    FDateEdit1->setDate(last.addDays(-7));
    FDateEdit2->setDate(last);
    connect(FDateEdit1, &QDateEdit::dateChanged, this, [this] { DateEdit1Change(); });
    connect(FDateEdit2, &QDateEdit::dateChanged, this, [this] { DateEdit2Change(); });
    // With no currency this only clears the grid and shows the note, without starting a fetch.
    RefreshRates(nullptr);
}

// Destroying a QThread that still runs aborts the program, so the worker is waited for first. This
// also covers closing by accept, which does not pass through reject.
TKursyWalutForm::~TKursyWalutForm() {
    if (FWorker) {
        FWorker->wait();
        delete FWorker;
    }
}

void TKursyWalutForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // A window can be shown more than once, but the update starts only on the first show.
    if (FStarted) return;
    FStarted = true;
    // The first opening in a run fetches the tables; a failure is shown in the window, which stays so that
    // the text can be read (and the rates known from before still looked at).
    TKursWalutModule* module = FModule;
    // The work captures the module pointer and not the window, so the worker thread touches no
    // widget. Without a module it does nothing and ends with no error.
    Fetch(
        [module] {
            if (module) module->Update(false);
        },
        [this](const QString& Error) {
            FUpdateError = Error;
            FErrorLabel->setText(
                Error.isEmpty() ? QString()
                                : QStringLiteral("Serwis kursów walut NBP jest nieosiągalny, nie pobrano "
                                                 "tabel kursów. ") +
                                      Error);
            FErrorLabel->setVisible(!Error.isEmpty());
            RefreshRates(nullptr);
        });
}

// Locks the inputs during a fetch and puts the progress note over an emptied grid.
void TKursyWalutForm::SetBusy(bool Value) {
    for (QWidget* w : std::initializer_list<QWidget*>{FCurrencyList, FAddButton, FDateEdit1, FDateEdit2})
        w->setEnabled(!Value);
    if (Value) {
        FRemoveButton->setEnabled(false);
        FGrid->SetRowCount(0);
        FNoDataLabel->setText(QString::fromUtf8(kursy_walut_form::cFetching));
        FNoDataLabel->setVisible(true);
    } else {
        // The remove button is left to UpdateButtons, since it may be enabled only if an entry is
        // selected.
        UpdateButtons();
    }
}

// Runs Work on a new thread and then calls Done on the window's thread, with an empty text for
// success. FWorker holds a single thread, so a second call must not come before the first has been
// finished and cleared.
void TKursyWalutForm::Fetch(std::function<void()> Work, std::function<void(const QString& Error)> Done) {
    SetBusy(true);
    // Shared by both threads through the captured pointer. The worker writes it and the window
    // reads it only after waiting for the thread, so no lock is needed.
    auto error = std::make_shared<QString>();
    FWorker = QThread::create([Work, error] {
        // An exception must not leave the thread function, as that would end the program. It is
        // turned into text here.
        try {
            Work();
        } catch (const std::exception& e) {
            *error = QString::fromUtf8(e.what());
            // An empty text means success to Done, so an exception without a message gets a
            // general one.
            if (error->isEmpty()) *error = QStringLiteral("Nie udało się pobrać kursów walut.");
        } catch (...) {
            *error = QStringLiteral("Nie udało się pobrać kursów walut.");
        }
    });
    connect(
        FWorker, &QThread::finished, this,
        [this, Done, error] {
            // The finished signal is sent from the thread while it is still ending, so it is
            // waited for before being deleted.
            FWorker->wait();
            delete FWorker;
            // Cleared before Done and the pending refresh, because either may start another fetch.
            // Clearing it afterwards would lose the new worker.
            FWorker = nullptr;
            SetBusy(false);
            Done(*error);
            // Makes up for a refresh that was refused during the fetch. It reads the current entry
            // and dates, so several refused changes end in one refresh with the latest values.
            if (FRefreshPending && !Fetching()) {
                FRefreshPending = false;
                CurrencyChanged();
            }
        },
        Qt::QueuedConnection);
    FWorker->start();
}

// Opens the country list and selects the picked entry, adding it only if the same text, ignoring
// case, is not there yet.
void TKursyWalutForm::AddCurrency() {
    if (Fetching()) return;
    TKrajWalutaFormResult r;
    if (TKrajWalutaForm::ShowFormModal(this, r) && !r.IsEmpty()) {
        const QString entry = r.KodWaluty + QStringLiteral(" - ") + r.PanstwoNazwaPelna;
        int at = -1;
        for (int i = 0; i < FCurrencyList->count() && at < 0; ++i)
            if (FCurrencyList->itemText(i).toUpper() == entry.toUpper()) at = i;
        if (at < 0) {
            // The pointer may be null, for example without a module. The entry is still added and
            // can be chosen, but has no rates to show.
            TKursWalutCurrency* c = FModule ? FModule->GetCurrencyByCode(r.KodWaluty) : nullptr;
            // Adding the first item to an empty combo box selects it and would emit a change.
            // Blocking that leaves the refresh to the code below, so it runs once.
            const QSignalBlocker block(FCurrencyList);
            FCurrencyList->addItem(entry, QVariant::fromValue<void*>(c));
            at = FCurrencyList->count() - 1;
        }
        // Setting the index it already has emits nothing, so the refresh is called by hand. In an
        // empty list the new entry gets index 0 and is already current; with two entries and the
        // first selected, the new one gets index 2 and the signal does the work.
        if (FCurrencyList->currentIndex() == at)
            CurrencyChanged();
        else
            FCurrencyList->setCurrentIndex(at);
    }
    UpdateButtons();
}

void TKursyWalutForm::RemoveCurrency() {
    const int i = FCurrencyList->currentIndex();
    if (i < 0 || Fetching()) return;
    {
        // Removing an item and choosing another could each emit a change. Both are silenced, and
        // one refresh follows.
        const QSignalBlocker block(FCurrencyList);
        FCurrencyList->removeItem(i);
        // The entry next to the removed one stays chosen, so "Wybierz" and the rates go on with it.
        FCurrencyList->setCurrentIndex(std::min(i, FCurrencyList->count() - 1));
    }
    CurrencyChanged();
}

void TKursyWalutForm::CurrencyChanged() {
    const int i = FCurrencyList->currentIndex();
    if (i < 0) {
        RefreshRates(nullptr);
    } else {
        TKursWalutCurrency* c = kursy_walut_form::CurrencyOf(FCurrencyList, i);
        const bool zloty = !c && FCurrencyList->itemText(i).toUpper().startsWith(QLatin1String("PLN"));
        RefreshRates(c);
        // Must follow RefreshRates, because filling the rows resets the text of the note. During a
        // fetch the progress note is left in place.
        if (zloty && !Fetching())
            FNoDataLabel->setText(
                QStringLiteral("Przelicznik PLN na PLN wynosi 1! Wybierz walutę innego państwa."));
    }
    UpdateButtons();
}

// Fills the grid at once if the module needs no request for the range, and otherwise after a
// fetch. A null currency, a start before 1950 or an end before the start shows no rows and sends
// no request.
void TKursyWalutForm::RefreshRates(TKursWalutCurrency* Currency) {
    // One fetch at a time: a change meanwhile is shown once it has ended.
    if (Fetching()) {
        FRefreshPending = true;
        return;
    }
    FGrid->SetRowCount(0);
    FRows.clear();
    const QDate from = FDateEdit1->date(), to = FDateEdit2->date();
    // The check and the update must cover the same range, or a needed request could be missed or
    // one sent for nothing.
    if (Currency && from.year() >= 1950 && to >= from && Currency->NeedsRequest(from.addMonths(-1), to)) {
        // The month before the range gives the last rate before it.
        Fetch([Currency, from, to] { Currency->Update(from.addMonths(-1), to); },
              [this, Currency](const QString&) {
                  // Series errors are the module's: what is known shows.
                  const int i = FCurrencyList->currentIndex();
                  // The rows are filled only if the entry is still the one the rates were fetched
                  // for.
                  if (i >= 0 && kursy_walut_form::CurrencyOf(FCurrencyList, i) == Currency)
                      FillRows(Currency);
              });
        return;
    }
    FillRows(Currency && from.year() >= 1950 && to >= from ? Currency : nullptr);
}

// Walks the values from the end and puts each row in front, so the grid keeps the order of the
// list. The early stop relies on the values being sorted by rising date.
void TKursyWalutForm::FillRows(TKursWalutCurrency* Currency) {
    FRows.clear();
    const QDate from = FDateEdit1->date(), to = FDateEdit2->date();
    if (Currency) {
        const auto& values = Currency->KursWalutValueList();
        for (auto it = values.rbegin(); it != values.rend(); ++it) {
            const TKursWalutValue* v = *it;
            const QDate d = v->AsDate();
            if (!d.isValid()) continue;
            const QStringList row{d.toString(QStringLiteral("dd-MM-yyyy")), v->Mid(), v->Bid(), v->Ask()};
            // Values later than the range match neither branch and are skipped.
            if (v->IsDate(from, to)) {
                FRows.prepend(row);
            } else if (d < from) {
                // A rate from before the range is used only when the range itself gave none. For
                // days 24 to 31, values on 22, 27 and 28 show 27 and 28, while values on 20 and 22
                // show just 22. Anything older cannot matter, so the loop ends.
                if (FRows.isEmpty()) FRows.prepend(row);
                break;
            }
        }
    }
    FGrid->SetRowCount(int(FRows.size()));
    for (int r = 0; r < FRows.size(); ++r) {
        for (int c = 0; c < 4; ++c)
            FGrid->setItem(r, c, new QTableWidgetItem(FRows[r].value(c)));
    }
    // No row starts out selected, so copying needs a row to be picked first.
    FGrid->SetSelected(-1);
    FNoDataLabel->setVisible(FRows.isEmpty());
    ShowDateState();
}

// Equal dates are a valid range of one day. Besides the frame, this puts the normal text back
// after the progress note of a fetch.
void TKursyWalutForm::ShowDateState() {
    const bool wrong = FDateEdit2->date() < FDateEdit1->date();
    FDateErrorBorder->setVisible(wrong);
    FNoDataLabel->setText(wrong ? QStringLiteral("Brak danych - Data \"Od\" późniejsza od daty \"Do\".")
                                : QStringLiteral("Brak danych"));
}

void TKursyWalutForm::UpdateButtons() {
    // Leaves the buttons as SetBusy set them until the fetch has ended.
    if (Fetching()) return;
    FRemoveButton->setEnabled(FCurrencyList->currentIndex() >= 0);
    if (FChooseButton) FChooseButton->setEnabled(FCurrencyList->count() > 0);
}

// Column counts as in the grid, from 0 for the date to 3. An empty cell leaves the clipboard as it
// was.
void TKursyWalutForm::CopyColumn(int Column) {
    const int row = FGrid->Selected();
    if (row < 0 || row >= FRows.size()) return;
    const QString text = FRows[row].value(Column).trimmed();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TKursyWalutForm::reject() {
    // A fetch on its way finishes first; the window then closes.
    if (FWorker) FWorker->wait();
    TFormInternal::reject();
}

void TKursyWalutForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    // Leaves 10 pixels free at the sides and bottom and 30 at the top: a 380 by 200 grid gives a
    // note of 360 by 160. The event filter uses the same margins, so change both together.
    FNoDataLabel->setGeometry(FGrid->rect().adjusted(10, 30, -10, -10));
}

bool TKursyWalutForm::eventFilter(QObject* Watched, QEvent* Event) {
    // The grid gets its size from the layout after the window's own resize: the note follows the grid.
    if (Watched == FGrid && Event->type() == QEvent::Resize) {
        FNoDataLabel->setGeometry(FGrid->rect().adjusted(10, 30, -10, -10));
    } else if (Watched == FDateEdit2 && Event->type() == QEvent::Resize) {
        // The frame is in no layout, so it has to follow the size of the date edit by hand.
        FDateErrorBorder->setGeometry(FDateEdit2->rect());
    } else if (Watched == FCurrencyList && Event->type() == QEvent::MouseButtonPress &&
               FCurrencyList->count() == 0 && FCurrencyList->isEnabled()) {
        // A click on the empty list adds a currency.
        AddCurrency();
        // Consuming the press keeps the combo box from opening its empty list as well.
        return true;
    } else if (Watched == FGrid->viewport() && Event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const int row = FGrid->rowAt(at.y());
        // The row under the pointer is selected before the menu opens, because the menu and
        // CopyColumn work on the selected row. Below the last row rowAt gives -1 and the selection
        // stays as it was.
        if (row >= 0) FGrid->SetSelected(row);
        // The position is relative to the viewport, so the viewport must do the mapping; the
        // grid's own origin can differ by the header.
        const QPoint global = FGrid->viewport()->mapToGlobal(at);
        FGridMenu->Popup(global.x(), global.y());
        return true;
    }
    return TFormInternal::eventFilter(Watched, Event);
}
