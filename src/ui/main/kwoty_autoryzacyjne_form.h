/*
 * Declares two windows that work one after the other to bring back a single amount. The first is
 * never shown: its static entry lets the user choose a file, reads it with a separate controller
 * and passes the settlement to the second. The second lists the amounts under a heading for each
 * person and stores the confirmed one. Both entries return a record that stays empty after a
 * failure or a cancel.
 */
#pragma once
// The authorisation amount of an e-filing: a settlement file of the authorisation year is chosen, its amounts
// are listed in "Kwota autoryzacji", and the picked one goes back to the e-form library.

#include "ui/controls/base_windows.h"
#include "ui/controls/list_box_internal.h"

#include "settlement/formul.h"
#include "settlement/kwoty_autoryzacyjne.h"

#include <memory>

class QLabel;
class QPushButton;
class TRozliczenie;

class TDocumentListKwotyAutoryzacyjneForm : public TFormInternal {
public:
    // Empty unless the user confirmed an amount.
    static TCurrencyRecord ShowFormModal(QObject* AOwner, intptr_t ParentWindowHandle);

    explicit TDocumentListKwotyAutoryzacyjneForm(QObject* AOwner);
    ~TDocumentListKwotyAutoryzacyjneForm() override;

private:
    void ImportFile(const QString& FileName);

    // Found from the owner and not owned; null when no main window stands above it.
    TMainFormInternal* FMainForm;
    TCurrencyRecord FResult;
    QStringList FFileExtentions;
};

class TKwotyAytoryzacyjneForm;

class TKwotaAytoryzacyjnaListBoxItem : public TListBoxItemInternal {
public:
    TKwotaAytoryzacyjnaListBoxItem(TListBoxInternal* ListBox, TImportKwotaAytoryzacyjna* Kwota);
    TImportKwotaAytoryzacyjna* Kwota() const { return FKwota; }
    QLabel* LeftLabel() const { return FLeft; }
    QLabel* CurrencyLabel() const { return FCurrency; }
    QLabel* RightLabel() const { return FRight; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    // Points into the chooser's FList, which must outlive the use of the row.
    TImportKwotaAytoryzacyjna* FKwota;
    QLabel *FLeft, *FCurrency, *FRight;
};

class TKwotyAytoryzacyjneForm : public TFormInternal {
public:
    static TCurrencyRecord ShowFormModal(QObject* AOwner, TRozliczenie* Rozliczenie,
                                         intptr_t ParentWindowHandle);

    TKwotyAytoryzacyjneForm(QObject* AOwner, TRozliczenie* Rozliczenie);

    TListBoxInternal* ListBox() const { return FListBox; }
    QPushButton* PostButton() const { return FPostButton; }
    const TCurrencyRecord& Result() const { return FResult; }
    void PostClick();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BuildItems();
    void SelectionChange();

    // Borrowed from the caller, who keeps it alive until the modal window has closed.
    TRozliczenie* FRozliczenie;
    TCurrencyRecord FResult;
    TImportKwotaAytoryzacyjnaList FList;
    TListBoxInternal* FListBox;
    QPushButton *FPostButton, *FCancelButton;
};
