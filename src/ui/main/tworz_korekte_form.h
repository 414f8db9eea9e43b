#pragma once
// "Tworzenie korekty rozliczenia": which filed forms become corrections (or, before a corrected settlement is
// saved to the database, which changed filed forms lose their e-filing data).

#include "ui/controls/base_windows.h"
#include "ui/controls/list_box_internal.h"

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class TFormulCollection;
class TFormulCollections;
class TKorektaFormulListBox;
class TPITFormul;
class TRozliczenie;
class TTworzKorekteForm;

class TKorektaFormulListBoxItem : public TListBoxItemInternal {
public:
    explicit TKorektaFormulListBoxItem(TKorektaFormulListBox* ListBox);
    QCheckBox* CheckBox() const { return FCheckBox; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    // The row's form: checked, and in the list of chosen forms.
    void SetPITFormul(TPITFormul* Value);

    static void CreateFormulCollectionsByObject(TKorektaFormulListBox* ListBox,
                                                TFormulCollections& Collections,
                                                TKorektaFormulListBoxItem* Parent);
    static void CreateFormulCollectionByObject(TKorektaFormulListBox* ListBox, TFormulCollection* Collection,
                                               TKorektaFormulListBoxItem* Parent);
    static void CreateFormulByObject(TKorektaFormulListBox* ListBox, TPITFormul* Formul,
                                     TKorektaFormulListBoxItem* Parent);
    static TKorektaFormulListBoxItem* CreateItemByObject(TKorektaFormulListBox* ListBox, TPITFormul* Formul,
                                                         TKorektaFormulListBoxItem* Parent);

private:
    void CheckChange();

    TKorektaFormulListBox* FListBox;
    QCheckBox* FCheckBox;
    TPITFormul* FPITFormul = nullptr;
};

class TKorektaFormulListBox : public TListBoxInternal {
public:
    TKorektaFormulListBox(QWidget* Parent, TTworzKorekteForm* OwnerForm);
    TTworzKorekteForm* OwnerForm() const { return FOwnerForm; }
    // Chosen forms in row order, not owned.
    std::vector<TPITFormul*> KorektaFormulList;
    void GenerateTree(TRozliczenie* Rozliczenie);
    // The forms of the rows, in row order.
    std::vector<TPITFormul*> RowFormuls() const;

private:
    TTworzKorekteForm* FOwnerForm;
};

class TTworzKorekteForm : public TFormInternal {
public:
    // CheckModified: the database-save mode, which lists only filed forms changed since (and returns true at
    // once when there are none). True unless the user cancelled.
    static bool ShowFormModal(QObject* AOwner, bool CheckModified);
    // Rule of the database-save mode: a filed, changed form nobody confirmed editing yet.
    static bool IsModifiedSentFormul(TPITFormul* Formul, bool TrimRef);
    // A filed form becomes a correction to send: the first filing's receipt goes into a receipt annex of its
    // own, the reference number and the stored e-filing results leave the form; Mark: its purpose box says
    // "Korekta" too.
    // Whether receipt forms were taken out (the tree and the page views are to drop them).
    static bool MakeKorekta(TPITFormul* Formul, bool Mark);

    TTworzKorekteForm(QObject* AOwner, bool CheckModified);
    bool CheckModified() const { return FCheckModified; }
    bool Post() const { return FPost; }
    TKorektaFormulListBox* ListBox() const { return FListBox; }
    QPushButton* PostButton() const { return FPostButton; }
    QPushButton* CancelButton() const { return FCancelButton; }
    QLabel* Heading() const { return FHeading; }
    QLabel* WarningImage() const { return FWarningImage; }
    // The confirm button is enabled exactly when a row is checked.
    void UpdatePostButton();
    bool FLockUpdatePostButton = false;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void PostClick();

    TMainFormInternal* FMainForm = nullptr;
    bool FCheckModified;
    bool FPost = false;
    QLabel* FHeading;
    QLabel* FWarningImage;
    QWidget* FHeadingBand;
    TKorektaFormulListBox* FListBox;
    QPushButton* FPostButton;
    QPushButton* FCancelButton;
};
