#pragma once
// The sumator popup: the rows behind one amount (a box's or a free one) edited in a grid, totalled,
// undone and redone, and handed back as a sumator text; and the printout of sumators and notes.

#include "ui/controls/base_windows.h"
#include "ui/formview/sumator_text.h"

#include <QString>

#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;
class TFormulControl;
class TPITFormul;
class IDataTransferItem;

enum THTMLPrintMode { hpm_none, hpm_field, hpm_formul, hpm_allforms };

class TFormulTooltipSumatorForm : public TFormInternal {
public:
    static constexpr int RowCount = 100;
    // False without a window when a sumator popup is open already; Sumator is then unchanged.
    static bool ShowFormModal(QObject* AOwner, TFormulControl* FormulControl, const QString& OutputFormat,
                              QString& Sumator);
    // A box's whole round: its stored rows edited, stored back, recalculated with an undo state, and
    // the window's controls refreshed. False when the user discarded or the box takes no sumator.
    static bool EditControlSumator(TFormulControl* Control);
    // The popup open now (tests drive it); none outside ShowFormModal.
    static TFormulTooltipSumatorForm* Current();

    TFormulTooltipSumatorForm(QObject* AOwner, TFormulControl* FormulControl);
    ~TFormulTooltipSumatorForm() override;

    QString GetAsCommaText(bool ToClip) const;
    void SetAsCommaText(bool ToClip, const QString& Value);
    bool CheckAndSum(bool ShowError);

    // Printing.
    static QString MakeHTML(const QString& Sumator, const QString& FieldSymbol);
    QString BuildPrintHTML(bool Sumatory, bool Notatki);
    void PrintHTML(const QString& html);
    void Print(THTMLPrintMode Mode);

    void Cofnij();
    void Przywroc();
    void UsunSumator();

    QTableWidget* Grid() const { return FGrid; }
    QLabel* TotalLabel() const { return FTotal; }
    QAction* CofnijAction() const { return FCofnij; }
    QAction* PrzywrocAction() const { return FPrzywroc; }
    QAction* UsunAction() const { return FUsun; }
    QAction* PrintFieldAction() const { return FPrintField; }
    QAction* PrintFormulAction() const { return FPrintFormul; }
    QAction* PrintAllAction() const { return FPrintAll; }
    QPushButton* ZapiszButton() const { return FZapisz; }
    QPushButton* ZamknijButton() const { return FZamknij; }
    const TUndoRedo& UndoRedo() const { return FUndoRedo; }
    bool PostClose() const { return FPostClose; }
    THTMLPrintMode HTMLPrintMode() const { return FHTMLPrintMode; }
    void SetHTMLPrintMode(THTMLPrintMode Value) { FHTMLPrintMode = Value; }
    bool IsRowDisabled(int Row) const {
        return Row >= 0 && Row < int(FDisabledRows.size()) && FDisabledRows[size_t(Row)];
    }
    // The grid's editable cell after (or before) one; the same cell at the grid's ends.
    void NextEditableCell(int& Row, int& Col, bool Back) const;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TSumatorGrid;
    void FitColumns();
    void RefreshUsun();
    void RefreshUndoActions();
    void ApplyState(const QString& Text, int Row, int Col);
    void CellChanged();
    void CellLeft(int PrevRow, int PrevCol);
    void Accept();
    QString BoxPart(TPITFormul* Formul, IDataTransferItem* Item, bool Sumatory, bool Notatki);
    QString FormulPart(TPITFormul* Formul, bool Sumatory, bool Notatki);

    TFormulControl* FFormulControl;
    QString FUserSymbol;
    QString FOutputFormat;
    QString FSavedValue;
    std::vector<bool> FDisabledRows;
    bool FPostClose = false;
    bool FShowDialog = true;
    THTMLPrintMode FHTMLPrintMode = hpm_none;
    TUndoRedo FUndoRedo;
    bool FIsEditorModifiedForUndoRedo = false;
    bool FLoading = false;
    bool FColumnsFitted = false;
    QTableWidget* FGrid;
    QLabel* FTotal;
    QPushButton* FZapisz;
    QPushButton* FZamknij;
    QAction* FCofnij;
    QAction* FPrzywroc;
    QAction* FUsun;
    QAction* FPrintField;
    QAction* FPrintFormul;
    QAction* FPrintAll;
};
