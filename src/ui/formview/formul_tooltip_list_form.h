#pragma once
// The choice-list popup: one dictionary as a searchable list, flat or grouped, returning the chosen
// entry's index in the dictionary list.

#include "ui/controls/base_windows.h"

#include "settlement/formul.h" // TListType

#include <utility>
#include <vector>

#include <QString>

class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TDMObjectList;
class TDictionaryModule;

// After a choice from ltUS: the office's name (true) or its address (false) was chosen.
extern bool WybranoNazweUrzedu;

class TFormulTooltipListForm : public TFormInternal {
public:
    static bool ShowTooltipListForm(QObject* AOwner, const QString& UserSymbol, const QString& InputValue,
                                    TListType ListType, TPITFormul* Formul, int& Index);
    static bool ShowTooltipListForm(QObject* AOwner, const QString& UserSymbol, const QString& InputValue,
                                    TListType ListType, int& Index);
    // The dictionaries used (tests and benchmarks); none: the shared module.
    static void UseDictionaryModule(TDictionaryModule* Module);
    // The dictionaries the list shows (the one given for tests, else the shared module).
    static TDictionaryModule* DictionaryModule();
    static TFormulTooltipListForm* Current();
    // What choosing row Index of a Kind list puts in the control (Value), in the address controls next
    // to it (Linked: 0 country, 1 province, 2 district; for the tax office 0 name and 1 account) and
    // in the controls after it (After).
    static void ChosenEntry(TListType Kind, int Index, QString& Value,
                            std::vector<std::pair<int, QString>>& Linked, std::vector<QString>& After);

    TFormulTooltipListForm(QObject* AOwner, const QString& UserSymbol, TListType ListType);
    ~TFormulTooltipListForm() override;

    void FillList();
    void Wybierz();
    QTreeWidget* List() const { return FList; }
    QLineEdit* SearchEdit() const { return FSearch; }
    QPushButton* WybierzButton() const { return FWybierz; }
    QPushButton* ZamknijButton() const { return FZamknij; }
    QTimer* SearchTimer() const { return FSearchTimer; }
    TDMObjectList* DMList() const { return FDMList; }
    bool PostClose() const { return FPostClose; }
    // Listed rows that can be chosen (all levels).
    int EntryCount() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void FillDSPR(const QString& Search);
    void SelectSoleEntry(const QString& Search);
    TListType FListType;
    TPITFormul* FFormul = nullptr;
    bool FSelect = false;
    // The last fill found the entry of the text it was opened with.
    bool FValueFound = false;
    bool FPostClose = false;
    TDMObjectList* FDMList = nullptr;
    QTreeWidget* FList;
    QLineEdit* FSearch;
    QPushButton* FWybierz;
    QPushButton* FZamknij;
    QTimer* FSearchTimer;
    QTimer* FScrollTimer;
    friend struct TListFiller;
};
