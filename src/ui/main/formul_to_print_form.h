#pragma once
// "Formularze do wydruku / utworzenia PDF": the form instances of a settlement ticked for printing, before
// the print window; skipped when the settings say so.

#include "ui/controls/base_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/list_box_internal.h"

#include <functional>

class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class TFormulToPrintForm;
class TPITFormul;
class TPrintFormulListBox;
class TRozliczenie;
namespace uMainForm {
class TMainForm;
}

// A button with an optional drop-down part offering "Wydruk prosty" and "Wydruk zaawansowany"; the entry of
// the current print mode carries the check mark.
class TFlatButtonPrint : public TFlatButton {
public:
    explicit TFlatButtonPrint(QWidget* AOwner = nullptr);
    TFlatButton* DropDownButton() const { return FDropDownButton; }
    QMenu* DropDownMenu() const { return FMenu; }
    QAction* SimplePrintButton() const { return FSimplePrintButton; }
    QAction* OldPrintButton() const { return FOldPrintButton; }
    void SetDropDownVisible(bool Value);
    // Marks the entry of the print mode (1 simple, 2 advanced) before the menu opens.
    void UpdateMenuChecks();
    std::function<void()> FOnSimplePrint;
    std::function<void()> FOnOldPrint;

private:
    TFlatButton* FDropDownButton;
    QMenu* FMenu;
    QAction* FSimplePrintButton;
    QAction* FOldPrintButton;
};

class TPrintFormulListBoxItem : public TListBoxItemInternal {
public:
    TPrintFormulListBoxItem(TPrintFormulListBox* ListBox, TPITFormul* Formul);
    TPITFormul* PITFormul() const { return FPITFormul; }
    QCheckBox* CheckBox() const { return FCheckBox; }

private:
    TPrintFormulListBox* FListBox;
    TPITFormul* FPITFormul;
    QCheckBox* FCheckBox;
};

class TPrintFormulListBox : public TListBoxInternal {
public:
    TPrintFormulListBox(QWidget* Parent, TFormulToPrintForm* FormulToPrintForm);
    TFormulToPrintForm* FormulToPrintForm() const { return FFormulToPrintForm; }
    void GenerateTree(TRozliczenie* Rozliczenie);
    std::vector<TPrintFormulListBoxItem*> Rows() const;

private:
    void AddFormul(TPITFormul* Formul, TPrintFormulListBoxItem* Parent);
    TFormulToPrintForm* FFormulToPrintForm;
};

class TFormulToPrintForm : public TFormInternal {
public:
    // The print entry for the main window holding AOwner, on its settlement or on the one given (which the
    // window never shows). True when an output completed.
    static bool ShowFormModal(QObject* AOwner, TRozliczenie* Rozliczenie = nullptr);

    TFormulToPrintForm(QObject* AOwner, TRozliczenie* Rozliczenie = nullptr);

    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    TRozliczenie* Rozliczenie() const { return FRozliczenie; }
    TPrintFormulListBox* PrintFormulListBox() const { return FPrintFormulListBox; }
    QLabel* Header() const { return FHeader; }
    QCheckBox* DontShowCheckBox() const { return FDontShowCheckBox; }
    TFlatButton* CancelButton() const { return FCancelButton; }
    TFlatButton* SelectAllButton() const { return FSelectAllButton; }
    TFlatButtonPrint* PrintButton() const { return FPrintButton; }
    bool Printed() const { return FPrinted; }

    // "Dalej>" enabled exactly when a row is ticked.
    void UpdatePrintButton();
    void SelectAll();
    void Next();
    bool FUpdatePRintButtonLock = false;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    uMainForm::TMainForm* FMainForm;
    TRozliczenie* FRozliczenie;
    QLabel* FHeader;
    TPrintFormulListBox* FPrintFormulListBox;
    QCheckBox* FDontShowCheckBox;
    TFlatButton* FCancelButton;
    TFlatButton* FSelectAllButton;
    TFlatButtonPrint* FPrintButton;
    bool FPrinted = false;
};
