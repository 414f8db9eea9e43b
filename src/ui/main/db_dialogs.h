#pragma once
// Naming a stored settlement: the save dialog of a new database record with its details tab, the rename
// dialog with its confirmation, and the read-only frame of a record's details.

#include "app/database_module.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/flow_layout.h"

#include <QScrollArea>
#include <QString>

#include <functional>
#include <vector>

class IDaneOsobyF;
class IRycoZubRecord;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDBRecordInfoFrame;

// One row: an optional picture, a title and a read-only bold value.
class TDBRecordInfoSectionTitle : public QWidget {
public:
    // HideWhenEmpty: a blank value hides the row when the frame hides empty values (the rows of a person
    // and the dates); a section heading keeps its title and lets its section decide.
    TDBRecordInfoSectionTitle(QWidget* Parent, TDBRecordInfoFrame* Frame, const QString& Title,
                              const QImage* Picture, bool HideWhenEmpty);
    static constexpr int RowHeight = 20;

    QString Title() const;
    void SetTitle(const QString& Value);
    QString Value() const;
    void SetValue(const QString& Value);
    QLabel* TitleLabel() const { return FTitle; }
    QLineEdit* ValueBox() const { return FValue; }
    QLabel* Picture() const { return FPicture; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TDBRecordInfoFrame* FFrame;
    bool FHideWhenEmpty;
    QLabel* FPicture = nullptr;
    QLabel* FTitle;
    QLineEdit* FValue;
};

// The fourteen rows of a person's data, one under another; as high as its visible rows.
class TDBRekordInfoDaneOsoby : public TFlowLayout {
public:
    TDBRekordInfoDaneOsoby(QWidget* Parent, TDBRecordInfoFrame* Frame);

    // A comma text of the person keys (NIP, PESEL, IMIE ...), or the database's person.
    void SetDaneOsoby(const QString& Text);
    void SetDaneOsoby(IDaneOsobyF* DaneOsoby);
    bool HideEmptyRecords() const { return FHideEmptyRecords; }
    void SetHideEmptyRecords(bool Value);
    const std::vector<TDBRecordInfoSectionTitle*>& Rows() const { return FRows; }
    // The sum of the heights of the visible rows.
    int ContentHeight() const { return FContentHeight; }
    void UpdateHeight();
    void Realign() override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SetValues(const QString& First, bool IsNip, const QStringList& Others);

    std::vector<TDBRecordInfoSectionTitle*> FRows;
    bool FHideEmptyRecords = false;
    int FContentHeight = 0;
    int FLastWidth = -1;
};

// A record's details, read-only: year, name, description, the two persons, the dates.
class TDBRecordInfoFrame : public QScrollArea {
public:
    explicit TDBRecordInfoFrame(QWidget* Parent);

    // The comma text of the database's record details (DATAUTWORZENIA ... MALZONEK), or the record.
    void SetRycoZubRecord(const QString& Text);
    void SetRycoZubRecord(IRycoZubRecord* Record);
    QString Nazwa() const { return FNazwa; }
    void SetNazwa(const QString& Value);
    QString Opis() const { return FOpis; }
    void SetOpis(const QString& Value);
    bool HideEmptyRecords() const { return FHideEmptyRecords; }
    void SetHideEmptyRecords(bool Value);
    bool HideEmptyValues() const { return FHideEmptyValues; }
    void UpdateHideEmptyRecords();

    // The sections in their order: year, name, description, taxpayer, spouse, sending data, dates.
    enum TSection {
        sRok,
        sNazwa,
        sOpis,
        sPodatnik,
        sMalzonek,
        sDaneWysylki,
        sDataUtworzenia,
        sDataModyfikacji
    };
    QWidget* Section(TSection Index) const { return FSections[size_t(Index)]; }
    TDBRecordInfoSectionTitle* Row(TSection Index) const { return FRows[size_t(Index)]; }
    TDBRekordInfoDaneOsoby* Podatnik() const { return FPodatnik; }
    TDBRekordInfoDaneOsoby* Malzonek() const { return FMalzonek; }
    QPlainTextEdit* OpisBox() const { return FOpisBox; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SetRok(const QString& Value);
    // A person's section: filled, or the placeholder.
    void ShowPerson(TSection Index, TDBRekordInfoDaneOsoby* Block, bool Filled);
    void SizePersonSection(TSection Index, TDBRekordInfoDaneOsoby* Block);
    void LayoutSections();

    QWidget* FContent;
    std::vector<QWidget*> FSections;
    std::vector<TDBRecordInfoSectionTitle*> FRows;
    TDBRekordInfoDaneOsoby* FPodatnik;
    TDBRekordInfoDaneOsoby* FMalzonek;
    QPlainTextEdit* FOpisBox;
    QString FRok, FNazwa, FOpis;
    bool FHideEmptyRecords = false;
    bool FHideEmptyValues = true;
};

// "Zapisz rozliczenie": the name and description of a new database record.
class TDBSaveDialogForm : public TFormInternal {
public:
    // True when confirmed: the record then has the typed name (as typed) and description, and
    // SaveToExchangeFolder says whether a copy goes to the exchange folder (false while that box is hidden).
    // A cancelled dialog touches neither. HolderOf, when given, answers the other records that already hold
    // a name; such a name is used only when one record holds it and the user, told which record that is
    // and whether it was e-filed, chooses to replace it: its identifier then comes back in Replaced.
    using THolderOf = std::function<std::vector<TNamedRecord>(const QString& Name)>;
    static bool ShowFormModal(QObject* AOwner, IRycoZubRecord* RycoZubRecord, bool& SaveToExchangeFolder,
                              const THolderOf& HolderOf = {}, QString* Replaced = nullptr);

    TDBSaveDialogForm(QObject* AOwner, IRycoZubRecord* RycoZubRecord, const THolderOf& HolderOf = {});
    ~TDBSaveDialogForm() override;

    bool Result() const { return FResult; }
    QTabWidget* Tabs() const { return FTabs; }
    QLineEdit* NameBox() const { return FNameBox; }
    QPlainTextEdit* DescriptionBox() const { return FDescriptionBox; }
    QLabel* NameLabel() const { return FNameLabel; }
    QCheckBox* HideEmptyRecordsBox() const { return FHideEmptyRecordsBox; }
    QCheckBox* ExchangeFolderBox() const { return FExchangeFolderBox; }
    QToolButton* ExchangeFolderInfo() const { return FExchangeFolderInfo; }
    TDBRecordInfoFrame* InfoFrame() const { return FInfoFrame; }
    QPushButton* SaveButton() const { return FSaveButton; }
    QPushButton* CancelButton() const { return FCancelButton; }
    bool NameErrorShown() const { return FNameError; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void SaveClick();
    void SetNameError(bool Value);
    void TabChanged();

    IRycoZubRecord* FRecord;
    THolderOf FHolderOf;
    QString FReplaced;
    bool FResult = false;
    bool FNameError = false;
    QTabWidget* FTabs;
    QLabel* FNameLabel;
    QLineEdit* FNameBox;
    QPlainTextEdit* FDescriptionBox;
    QCheckBox* FHideEmptyRecordsBox;
    QCheckBox* FExchangeFolderBox;
    QToolButton* FExchangeFolderInfo;
    TDBRecordInfoFrame* FInfoFrame;
    QPushButton* FSaveButton;
    QPushButton* FCancelButton;
};

// "Zmień nazwę": a new name (and, where shown, description) for a stored settlement.
class TDBRenameRecordForm : public TFormInternal {
public:
    // True when confirmed; Name and Notes then hold the typed texts.
    static bool ShowFormModal(QObject* Owner, QString& Name, QString& Notes);
    // True at once for equal names, else the answer "Tak" to the question.
    static bool ShowQuestionDialog(QObject* Owner, const QString& OldName, const QString& NewName);

    TDBRenameRecordForm(QObject* Owner, const QString& Name, const QString& Notes);

    bool Post() const { return FPost; }
    QLabel* OldNameLabel() const { return FOldNameLabel; }
    QLineEdit* NameBox() const { return FNameBox; }
    QLabel* DescriptionLabel() const { return FDescriptionLabel; }
    QPlainTextEdit* DescriptionBox() const { return FDescriptionBox; }
    QPushButton* PostButton() const { return FPostButton; }
    QPushButton* CancelButton() const { return FCancelButton; }
    // The confirm button follows every change of the texts.
    bool CanPost() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void PostClick();
    void FitHeight();

    QString FOldName;
    QString FOldNotes;
    bool FPost = false;
    QLabel* FOldNameLabel;
    QLineEdit* FNameBox;
    QLabel* FDescriptionLabel;
    QPlainTextEdit* FDescriptionBox;
    QPushButton* FPostButton;
    QPushButton* FCancelButton;
};
