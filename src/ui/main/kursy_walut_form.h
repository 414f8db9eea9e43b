#pragma once
// "Kursy walut NBP": the central bank's rates of chosen currencies for a range of days, a rate copied to
// the clipboard. The tables and the series are fetched on a worker while the window waits.

#include "ui/controls/base_windows.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QThread;
class TFlatButton;
class TFlatButtonMenu;
class TGridInternal;
class TKursWalutCurrency;
class TKursWalutModule;
class TPopupMenuInternal;
namespace uComponents {
class TMenuItem;
}

class TKursyWalutForm : public TFormInternal {
public:
    static void ShowFormModal(QObject* AOwner);
    // Selection mode: true and the chosen entry's currency code after "Wybierz".
    static bool ShowFormModal(QObject* AOwner, QString& CurrencyCode);
    // The core's exchange-rate module; none without it.
    static TKursWalutModule* KursWalutModule();
    // Registers the window with the main window's registry (the menu "Kursy walut NBP").
    static void RegisterWindow();

    TKursyWalutForm(QObject* AOwner, bool SelectionMode, TKursWalutModule* Module);
    ~TKursyWalutForm() override;

    QComboBox* CurrencyList() const { return FCurrencyList; }
    TFlatButtonMenu* AddButton() const { return FAddButton; }
    TFlatButtonMenu* RemoveButton() const { return FRemoveButton; }
    QDateEdit* DateEdit1() const { return FDateEdit1; }
    QDateEdit* DateEdit2() const { return FDateEdit2; }
    QWidget* DateErrorBorder() const { return FDateErrorBorder; }
    TGridInternal* Grid() const { return FGrid; }
    QLabel* NoDataLabel() const { return FNoDataLabel; }
    // The failed fetch of the tables, shown in the window.
    QLabel* ErrorLabel() const { return FErrorLabel; }
    TFlatButton* CloseButton() const { return FCloseButton; }
    TFlatButton* ChooseButton() const { return FChooseButton; }
    TPopupMenuInternal* GridMenu() const { return FGridMenu; }
    uComponents::TMenuItem* CopyItem(int Index) const { return FCopyItems[Index]; }
    // Per row: date, average, buying and selling rate.
    const QList<QStringList>& Rows() const { return FRows; }
    bool Chosen() const { return FChosen; }
    // While the tables or a series are fetched.
    bool Fetching() const { return FWorker != nullptr; }
    // The fetch of the tables failed: its text (the window then closes).
    QString UpdateError() const { return FUpdateError; }

    void AddCurrency();
    void RemoveCurrency();
    void CurrencyChanged();
    void RefreshRates(TKursWalutCurrency* Currency);
    void ShowDateState();
    void UpdateButtons();
    void DateEdit1Change() { CurrencyChanged(); }
    void DateEdit2Change() { CurrencyChanged(); }
    // Copies the selected row's column (1 average, 2 buying, 3 selling, 0 date).
    void CopyColumn(int Column);
    // Waits for a fetch on its way, then closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Runs Work on a worker with the edits disabled and "Pobieranie kursów walut..." shown; Done follows on
    // this thread.
    void Fetch(std::function<void()> Work, std::function<void(const QString& Error)> Done);
    void FillRows(TKursWalutCurrency* Currency);
    void SetBusy(bool Value);

    TKursWalutModule* FModule;
    bool FSelectionMode;
    bool FChosen = false;
    bool FStarted = false;
    QList<QStringList> FRows;
    bool FRefreshPending = false;
    QString FUpdateError;
    QComboBox* FCurrencyList;
    TFlatButtonMenu* FAddButton;
    TFlatButtonMenu* FRemoveButton;
    QDateEdit* FDateEdit1;
    QDateEdit* FDateEdit2;
    QWidget* FDateErrorBorder;
    TGridInternal* FGrid;
    QLabel* FNoDataLabel;
    QLabel* FErrorLabel;
    TFlatButton* FCloseButton;
    TFlatButton* FChooseButton = nullptr;
    TPopupMenuInternal* FGridMenu;
    uComponents::TMenuItem* FCopyItems[4] = {};
    QThread* FWorker = nullptr;
};
