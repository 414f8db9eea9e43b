#pragma once
// The report after documents of earlier program years were imported into the database: the imported
// ones, the ones a similar document already holds (ticked ones may be overwritten) and the failed ones
// with their reason.

#include "ui/controls/base_windows.h"
#include "ui/controls/list_box_internal.h"

#include "app/utils/import_record_result.h"

#include <QStringList>

class TFlatButton;
class TImportOldRycoRaportForm;

enum TImportRaportListType { irlt_Ok, irlt_Warining, irlt_Error };

class TImportRaportListBox : public TListBoxInternal {
public:
    TImportRaportListBox(QWidget* AOwner, TImportOldRycoRaportForm* Form);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    [[maybe_unused]] TImportOldRycoRaportForm* FImportOldRycoRaportForm;
};

class TImportRaportHeaderListBoxItem : public TListBoxItemInternal {
public:
    TImportRaportHeaderListBoxItem(TListBoxInternal* ListBox, TImportRaportListType ListType);

    TImportRaportListType ImportRaportListType() const { return FImportRaportListType; }
    uComponents::TImage* Image() const { return FImage; }
    uComponents::TLabel* Label1() const { return FLabel1; }
    uComponents::TLabel* Label2() const { return FLabel2; }
    // The group's document rows (the select-all row not counted).
    int DocumentCount() const;
    void UpdateTexts();

    void SetIsExpanded(bool Value) override;
    void DoSelected() override;
    void DoUnselected() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LayoutLabels();

    TImportRaportListType FImportRaportListType;
    uComponents::TImage* FImage;
    uComponents::TLabel* FLabel1;
    uComponents::TLabel* FLabel2;
};

class TImportRaportListBoxItem : public TListBoxItemInternal {
public:
    TImportRaportListBoxItem(TListBoxInternal* ListBox, TImportOldRycoRaportForm* Form,
                             const TImportRecordResult& ImportRecordResult, bool SelectAllMode);

    const TImportRecordResult& ImportRecordResult() const { return FImportRecordResult; }
    bool SelectAllMode() const { return FSelectAllMode; }
    uComponents::TCheckBox* CheckBox() const { return FCheckBox; }
    QLabel* FileNameLabel() const { return FFileNameLabel; }
    QLabel* ErrorLabel() const { return FErrorLabel; }
    // Its place under its header, counting from 0.
    int Position() const;

    void SetParentItem(TListBoxItemInternal* Item) override;
    void DoSelected() override;
    void DoUnselected() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TImportOldRycoRaportForm* FForm;
    TImportRecordResult FImportRecordResult;
    QLabel* FFileNameLabel;
    QLabel* FErrorLabel;
    uComponents::TCheckBox* FCheckBox = nullptr;
    bool FSelectAllMode;
};

class TImportOldRycoRaportForm : public TFormInternal {
public:
    // False at once for no results; true when the user chose to overwrite (OverrideList then holds the
    // ticked documents' texts in list order).
    static bool ShowFormModal(QObject* AOwner, const TImportRecordResultArray& Results,
                              QStringList& OverrideList);

    TImportOldRycoRaportForm(QObject* AOwner, QStringList& OverrideList,
                             const TImportRecordResultArray& Results);

    // The group a result is shown in; false for results no group shows.
    static bool GroupOf(TImportResult Result, TImportRaportListType& ListType);
    static QString ResultText(TImportResult Result);

    TImportRaportListBox* RaportListBox() const { return FRaportListBox; }
    TFlatButton* PostButton() const { return FPostButton; }
    TFlatButton* CancelButton() const { return FCancelButton; }
    TImportRaportHeaderListBoxItem* Header(TImportRaportListType ListType) const;
    bool Post() const { return FPost; }

    // A box of the similar group changed (by the user).
    void CheckBoxChange(TImportRaportListBoxItem* Item);
    void PostClick();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FillList(const TImportRecordResultArray& Results);
    std::vector<TImportRaportListBoxItem*> DocumentRows() const;
    void UpdatePostButton();

    TImportRaportListBox* FRaportListBox;
    TFlatButton* FPostButton;
    TFlatButton* FCancelButton;
    QStringList& FOverrideFileList;
    bool FPost = false;
    bool FUpdatingBoxes = false;
    TImportRaportHeaderListBoxItem* FListOk = nullptr;
    TImportRaportHeaderListBoxItem* FListWarning = nullptr;
    TImportRaportHeaderListBoxItem* FListError = nullptr;
};
