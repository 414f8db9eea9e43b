#pragma once
// The closing page's table of the forms that can be e-filed: per form its reference number, status,
// whether its receipt (UPO) is attached, and the action to take (send, send again, check the status).

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class TFlatButton;
class TFlatMenu;
class TFormulCollection;
class TPITFormul;
class TRozliczenie;
namespace uComponents {
class TSpeedButton;
}
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}

enum class TZakonczenieButtonAction { Send, Resend, CheckStatus, Done };

class TZakonczenieTable;

class TZakonczenieTableRow : public QWidget {
public:
    TZakonczenieTableRow(QWidget* AOwner, TZakonczenieTable* ZakonczenieTable);
    ~TZakonczenieTableRow() override;

    // Binds the row to a form (nullptr: the header row) and builds its columns.
    void SetFormul(TPITFormul* Value);
    TPITFormul* Formul() const { return FFormul; }
    TFormulCollection* UPOCollection() const { return FUPOCollection; }
    const QString& IdRef() const { return FIdRef; }
    const QString& StatusNo() const { return FStatusNo; }
    const QString& StatusTx() const { return FStatusTx; }
    TZakonczenieButtonAction ButtonAction() const { return FButtonAction; }

    // The action a status number asks for; a number outside the table keeps Previous.
    static TZakonczenieButtonAction ActionOfStatus(const QString& StatusNo,
                                                   TZakonczenieButtonAction Previous);
    // The status column's text: "302 - text"; a state without a gateway's code (a sending that got no
    // answer stores 0) shows its text alone.
    static QString StatusShown(const QString& StatusNo, const QString& StatusTx);
    // The stored e-filing state of the form: reference number, status number and text.
    void ReadEdekState();
    void ChooseAction();
    void UpdateLabels();
    // Sets the receipt check box from the collection without running its handler.
    void UpdateUPO();
    // Reads the stored state again and shows it (after a sending); a row whose form went does nothing.
    void RefreshEdekState();

    // The commands of the row.
    void ActionClick();
    void Send();
    void CheckStatus();
    void CopyNrRef();
    // Runs a command of the row as a click does: a failure is shown in a message box, not raised.
    void RunCommand(void (TZakonczenieTableRow::*Command)());

    bool LastRow() const { return FLastRow; }
    void SetLastRow(bool Value);
    void SetFill(quint32 Value);

    QLabel* NameLabel() const { return FNameLabel; }
    QLabel* RefLabel() const { return FRefLabel; }
    QLabel* StatusLabel() const { return FStatusLabel; }
    QCheckBox* UPOCheckBox() const { return FUPOCheckBox; }
    TFlatButton* ActionButton() const { return FActionButton; }
    uComponents::TSpeedButton* ArrowButton() const { return FArrowButton; }
    uComponents::TSpeedButton* InfoButton() const { return FInfoButton; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // Whether the bound form still belongs to the window's settlement (a stale row does nothing).
    bool FormulAlive() const;
    TRozliczenie* Rozliczenie() const;
    void UPOCheckChange();
    void FitHeight();
    QLabel* AddLabel(int Column, const QString& Text);

    TZakonczenieTable* FZakonczenieTable;
    TPITFormul* FFormul = nullptr;
    TFormulCollection* FUPOCollection = nullptr;
    QString FIdRef, FStatusNo, FStatusTx;
    // The form's e-filing text when the sending under way began (unset while none is under way).
    std::optional<QString> FSendingFrom;
    TZakonczenieButtonAction FButtonAction = TZakonczenieButtonAction::Send;
    QGridLayout* FGrid;
    QLabel* FNameLabel = nullptr;
    QLabel* FRefLabel = nullptr;
    QLabel* FStatusLabel = nullptr;
    QCheckBox* FUPOCheckBox = nullptr;
    TFlatButton* FActionButton = nullptr;
    uComponents::TSpeedButton* FArrowButton = nullptr;
    uComponents::TSpeedButton* FInfoButton = nullptr;
    uTimerInternal::TTimer* FResizeTimer;
    quint32 FFill = 0xFFFFFFFF;
    bool FLastRow = false;
    bool FUpdatingUPO = false;
};

class TZakonczenieTable : public QWidget {
public:
    TZakonczenieTable(QWidget* AOwner, uMainForm::TMainForm* MainForm);
    ~TZakonczenieTable() override;

    // The form's annex collection of receipts; nullptr for a form that cannot be e-filed.
    static TFormulCollection* UPOCollectionOf(TPITFormul* Formul);

    void FreeRows();
    void GenerateTable();
    void UpdateUPOs();
    // Sums the row heights and gives the height to the table and the page's layout holding it.
    void UpdateHeight();

    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    const std::vector<TZakonczenieTableRow*>& Rows() const { return FRows; }
    // "Sprawdź status" and "Kopiuj numer referencyjny" for one row.
    TFlatMenu* PopupMenu() const { return FPopupMenu; }
    TZakonczenieTableRow* PopupRow() const { return FPopupRow; }
    void ShowPopupMenu(TZakonczenieTableRow* Row);
    // A rebuild on the next turn of the loop; one asked while a row's command runs waits until the
    // command has ended.
    void RequestGenerate();
    void BeginRowCommand() { ++FRowCommands; }
    void EndRowCommand();
    bool RegeneratePending() const { return FRegeneratePending; }
    // Every row reads its stored e-filing state again.
    void RefreshEdekStates();
    // While a status check waits for the gateway: the rows are locked and the busy overlay covers them.
    void SetBusy(bool Value);
    QWidget* BusyOverlay() const { return FBusyOverlay; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    uMainForm::TMainForm* FMainForm;
    QGridLayout* FGrid;
    std::vector<TZakonczenieTableRow*> FRows;
    std::vector<TZakonczenieTableRow*> FDetachedRows;
    TFlatMenu* FPopupMenu;
    TZakonczenieTableRow* FPopupRow = nullptr;
    uTimerInternal::TTimer* FRegenerateTimer;
    int FRowCommands = 0;
    bool FRegeneratePending = false;
    QWidget* FBusyOverlay = nullptr;
};
