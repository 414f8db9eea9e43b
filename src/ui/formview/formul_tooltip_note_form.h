#pragma once
// The note popup: the notes of one form (the form's own and its boxes') in collapsible panels, or one
// note text given by the caller.

#include "ui/controls/base_windows.h"

#include <QString>

#include <vector>

class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TExpanderFlatButton;
class TFormulTooltipNoteForm;
class TPITFormul;
class IDataTransferForm;
class IDataTransferItem;

class TNoteExpander : public QWidget {
public:
    TNoteExpander(TFormulTooltipNoteForm* Form, const QString& Caption, const QString& Text);
    bool IsExpanded() const { return FIsExpanded; }
    void SetIsExpanded(bool Value);
    bool IsModified() const;
    QString Label;
    IDataTransferForm* FDataTransferForm = nullptr;
    IDataTransferItem* FDataTransferItem = nullptr;
    TExpanderFlatButton* ExpandButton() const { return FExpandButton; }
    QPlainTextEdit* Memo() const { return FMemo; }
    void MarkSaved();

private:
    TFormulTooltipNoteForm* FForm;
    TExpanderFlatButton* FExpandButton;
    QWidget* FContent;
    QPlainTextEdit* FMemo;
    QString FSavedContent;
    bool FIsExpanded = true;
};

class TFormulTooltipNoteForm : public TFormInternal {
public:
    static void ShowFormModal(QObject* MainForm, TPITFormul* PITFormul, const QString& UserSymbol);
    // False without a window when a single-text popup is open already.
    static bool ShowNoteTooltip(QObject* MainForm, QObject* Unused, QString& Note);
    // The main window's entry: the focused box's form and box, else the active view's form; the
    // controls are refreshed after and the box gets the focus back. False without a form.
    static bool ShowForMainForm(TMainFormInternal* MainForm);
    static QString MakeHTML(const QString& Note, const QString& UserSymbol);
    // The popup open now (tests); none outside a call.
    static TFormulTooltipNoteForm* Current();

    explicit TFormulTooltipNoteForm(QObject* AOwner);
    ~TFormulTooltipNoteForm() override;

    void BuildPanels();
    void ExpandPanel(TNoteExpander* Panel);
    void Zapisz();
    const std::vector<TNoteExpander*>& ExpanderList() const { return FExpanderList; }
    QPlainTextEdit* SingleMemo() const { return FMemo; }
    QPushButton* ZapiszButton() const { return FZapisz; }
    QPushButton* AnulujButton() const { return FAnuluj; }
    bool PostClose() const { return FPostClose; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void WriteAll();
    TPITFormul* FPITFormul = nullptr;
    QString FUserSymbol;
    std::vector<TNoteExpander*> FExpanderList;
    bool FPostClose = false;
    QScrollArea* FScroll;
    QWidget* FBox;
    QVBoxLayout* FBoxLayout;
    QPlainTextEdit* FMemo;
    QPushButton* FZapisz;
    QPushButton* FAnuluj;
};
