#pragma once
// TDataTransferForm: the data-transfer view of one model form. It registers the items of the form's boxes
// (in a fixed order: items are numbered, listed and exported in it), finds them by field number, symbol,
// alias, analytic and item identifier, and offers the whole-form operations: change test and undo,
// locking, value snapshots, the boxes a calculation changed, form parts and the JSON image.
// Registration is all or nothing: every key of a new item is checked before any list changes.

#include "calc/framework/node_handle.h"
#include "transfer/calc_symbol_list.h"
#include "transfer/data_transfer_item.h"
#include "transfer/sorted_key_list.h"

#include <memory>
#include <typeinfo>
#include <vector>

class TFormularz;
class TPFEnum;
class TPFLogiczne;
class TCustomDataTransferSet;

// One row of a field map's registration table.
struct TNrPola_Analytic_Record {
    int nrPola = 0; // 0 when the row's symbol is not a number
    QString Symbol;
    QString UserSymbol;
    QString AnalyticID;
};

// A registration table with its index by analytic (case-blind). Immutable once made, so the forms of one
// kind share the one their map registers.
struct TTransferTable {
    std::vector<TNrPola_Analytic_Record> Records;
    TKeyIndex<int> Index{TKeyDuplicates::Error};
    // Per record: the index gives this record for its analytic (a repeated analytic keeps its first record).
    std::vector<bool> Indexed;
};

// One value of a form snapshot.
struct TRFormValue {
    QString analitics;
    int nrPola = 0;
    QString AsString;
    int32_t AsInt = 0;
    Currency AsCurr;
    long double AsFloat = 0;
    TDataTransferDateTime AsDate = 0;
    TSetOfByte AsBits;
    bool AsBool = false;
    bool IsEmpty = true;
    TDataTransferType DataType = dtt_Text;
};
using TFormValues = std::vector<TRFormValue>;

class TFormPartRec : public UDataTransferImpl::TMainInterfacedObject, public virtual IFormPart {
public:
    TFormPartRec(const QString& ACaptionShort, const QString& ACaptionLong);
    int QueryInterface(const QUuid& IID, void** Obj) override;
    QString GetCaptionShort() override { return FCaptionShort; }
    QString GetCaptionLong() override { return FCaptionLong; }
    int AnalyticsIDCount() override { return static_cast<int>(FAnalytics.size()); }
    QString GetAnalyticsID(int Index) override;
    void Add(const QString& Analytic) { FAnalytics.append(Analytic); }

private:
    QString FCaptionShort;
    QString FCaptionLong;
    QStringList FAnalytics;
};

class TDataTransferForm : public TDataTransfer, public virtual IDataTransferFormV2 {
public:
    // AParent: a TCustomDataTransferSet, a TDataTransferForm or none.
    TDataTransferForm(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    ~TDataTransferForm() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;

    // --- registration ---
    void AddTransferArray(const TNrPola_Analytic_Record* Table, int HighIndex);
    // The table made once (a repeated analytic raises ERycoError), for forms that share it.
    static std::shared_ptr<const TTransferTable> MakeTransferTable(const TNrPola_Analytic_Record* Table,
                                                                   int HighIndex);
    void AddTransferTable(const std::shared_ptr<const TTransferTable>& Table);
    TDataTransferItem* AddEx(const QString& Symbol, TPoleFormularza* PoleFormularza, const QString& Analytic);
    TDataTransferItem* AddEx(const QString& Symbol, const QString& UserSymbol, const QString& Analytic,
                             TPoleFormularza* PoleFormularza);
    TDataTransferItem* Add(int nrPola, const QString& UserSymbol, const QString& AnalyticID,
                           TPoleFormularza* apf);
    TDataTransferItem* Add(int nrPola, TPoleFormularza* apf, const QString& AnalyticID);
    TDataTransferItem* Add(const QString& Symbol, TPFEnum* apf, const QString& AnalyticID);
    TDataTransferItem* Add(const QString& Symbol, const QString& UserSymbol, const QString& AnalyticID,
                           TPFEnum* apf);
    TDataTransferItem* Add(const QString& Symbol, TPFLogiczne* apf, const QString& AnalyticID);
    TDataTransferItem* Add(const QString& Symbol, const QString& UserSymbol, const QString& AnalyticID,
                           TPFLogiczne* apf);
    TDataTransferItem* Add(TPoleFormularza* apf, const QString& AnalyticID);
    TDataTransferItem* Add(const QString& Symbol, TDataTransferType DataType, const QString& AnalyticID);
    TDataTransferItem* Add(int nrPola, TDataTransferType DataType, const QString& AnalyticID);
    TDataTransferItem* Add(TDataTransferType DataType, const QString& AnalyticID);
    TDataTransferItem* AA(const QString& Alias, TDataTransferItem* Item);
    TDataTransferItem* AA(const QString& Alias, IDataTransferItem* Item);
    TDataTransferItem* AddAliasSymbolField(const QString& Alias, TDataTransferItem* Item);

    // The core of every registration: checks every key of the item, then sets its registration data
    // (symbol, label, number, form, analytic, parent) and enters it in the lists; a refused key leaves
    // the form, the item and the global list as they were. Answers the slot of Analytic in the form's
    // analytic list (-1: none).
    int RegisterItem(QString Symbol, QString UserSymbol, bool ADuplikat, const QString& Analytic,
                     const QString& ItemID, TDataTransferItem* Item,
                     TDataTransferItem* AParentItem = nullptr);
    // The registration table's row of an analytic (nullptr for none); valid while the form keeps its table.
    const TNrPola_Analytic_Record* FindTransferRec(const QString& Analytic) const;
    // Enters the analytic of an item of this form in the thread's global list.
    void AddGlobalAnalytic(const QString& Analytic, const QString& Symbol, const QString& FormClassName);
    // The same for an analytic whose slot in the form's analytic list is pSlot.
    void AddGlobalAnalyticAt(int pSlot, const QString& Analytic, const QString& Symbol,
                             const QString& FormClassName);
    // ClassName, kept while the form's type stays.
    const QString& FormClassName() const;

    // The key tables of the form's kind (pKind: what decides which keys its field map adds, in which order)
    // while a field map registers the form: those the kind's first form made, else this form records its
    // keys and, when the registration ends with pPublish, makes them for the forms that follow. Nested
    // calls count.
    void BeginKindKeys(const QString& pKind);
    void EndKindKeys(bool pPublish);
    // Drops the kind key tables made so far: the next form of each kind makes them again (for the tests).
    static void ForgetKindTables();

    // --- lookups ---
    TIntfPtr<IDataTransferItem> GetItem(int Index) override;
    int ItemCount() override { return static_cast<int>(FItems.size()); }
    TIntfPtr<IDataTransferItem> FindItem(int nrPola) override;
    TIntfPtr<IDataTransferItem> FindItem(const QString& Symbol) override;
    TIntfPtr<IDataTransferItem> FindItemByAnalytic(const QString& Analytic) override;
    TIntfPtr<IDataTransferItem> FindItemByItemID(const QString& ID);
    TIntfPtr<IDataTransferItem> FindItemByItemIDInSet(const QString& ID);
    TDataTransferItem* Item(int Index) const;
    TDataTransferItem* FindItemObj(const QString& Symbol) const;
    TDataTransferItem* FindItemByAnalyticObj(const QString& Analytic) const;
    TDataTransferItem* FindItemByItemIDObj(const QString& ID) const;
    // FindItemByItemIDObj of the number pId, without writing it out.
    TDataTransferItem* FindItemByNodeIDObj(int pId) const;
    TDataTransferItem* FindItemByPF(const TPoleFormularza* pBox) const;
    bool ItemsSortContains(const QString& Key) const { return FItemsSort.Contains(Key); }
    // A further key of an item in the symbol list (refused when present).
    void AddAliasKey(const QString& Key, TDataTransferItem* Item) { FItemsSort.Add(Key, Item); }

    // --- tree of forms ---
    TFormularz* Form() const;
    UDataTransferImpl::TMainInterfacedObject* Parent() const { return FParent; }
    void SetParent(UDataTransferImpl::TMainInterfacedObject* v) { FParent = v; }
    TCustomDataTransferSet* Zestaw() const;
    bool GetNoRemoveForms() const;
    virtual void Calculate();
    virtual void DeleteChildForm(std::vector<TDataTransferForm*>& Forms, int Index);
    virtual int ROK_Transfer() { AbstractCallError(); }
    virtual void AddChildForm(TDataTransferForm* Child);
    virtual void RemoveChildForm(TDataTransferForm* Child);
    virtual void AddSectionCountInfo() { AbstractCallError(); }
    virtual TFormularz* Formularz() { AbstractCallError(); }
    void Clear();
    TDataTransferForm* ChildForm(int Index) const;
    void SetChildForm(int Index, TDataTransferForm* Child);

    // --- IDataTransfer ---
    int ErrorCount() override;
    TIntfPtr<IDataTransferError> GetError(int Index) override;

    // --- IDataTransferForm ---
    bool Modified() override;
    void ClearModified() override;
    bool GetToInitValues() override { return FToInitValues; }
    void SetToInitValues(bool Value) override { FToInitValues = Value; }
    bool GetCalcEnabled() override;
    void SetCalcEnabled(bool Value) override;
    std::vector<int> GetCalcNrPolList() override;
    void SetAlias(const QString& Value) override { FAlias = Value; }
    QString GetAlias() override { return FAlias; }
    TKogoDane_transfer KogoForm() override;
    void SetUserCaption(const QString& Value) override { FUserCaption = Value; }
    QString GetUserCaption() override { return FUserCaption; }
    // The wrappers give their own.
    QString GetShortCaption() override { return FFormSymbol; }
    QString GetFormSymbol() override { return FFormSymbol; }
    void SetFormSymbol(const QString& Value) override { FFormSymbol = Value; }
    int ChildFormCount() override { return static_cast<int>(FChildForms.size()); }
    TIntfPtr<IDataTransferForm> GetChildForm(int Index) override;
    int GetFormIndex() override { return FIndex; }
    QString GetUPOData() override;
    void SetUPOData(const QString& Value) override;
    bool IsKorekta() override;
    bool GetSTypeFormul() override;
    QString GetAsJSON() override;
    void SetNote(const QString& Value) override { FNote = Value; }
    QString GetNote() override { return FNote; }
    int FormPartCount() override;
    TIntfPtr<IFormPart> GetFormParts(int Index) override;

    // --- whole-form operations ---
    int RestoreValuesFromBuffer();
    int SetCalcLockAllFields(bool ALock, bool OnlyModifiedValue, bool OnlyResultField);
    TFormValues GetFormValues();
    void SetFormValues(const TFormValues& Values, bool OnlyNoEmpty, bool CalcLockByDifferent);
    void AddCalcItem(TDataTransferItem* Item);
    void FormPartBegin(const QString& CaptionShort, const QString& CaptionLong);
    void FormPartEnd() { FCurrentFormPart = nullptr; }
    TCalcSymbolList& CalcSymbolList() { return FCalcSymbolList; }

protected:
    // Releases every item and empties the item lists.
    void ClearItems();
    TDataTransferItem* AddItemPF(const QString& Symbol, const QString& UserSymbol, TPoleFormularza* Box,
                                 const QString& ItemID, const QString& Analytic);
    TDataTransferItem* AddItemWithoutPF(const QString& Symbol, TDataTransferType DataType,
                                        const QString& Analytic);
    // The facade's choice node of a free yes/no group: made once per group under the boxes' parent.
    TPFEnum* FreeGroupChoice(TPFLogiczne* pBox, const QString& pGroup, bool& pMade);

    std::vector<TDataTransferItem*> FItems;
    bool FToInitValues = false;
    TSlotKeyIndex<TDataTransferItem*> FItemsSort;
    TSlotKeyIndex<TDataTransferItem*> FItemsSortByAnalytic;
    TIdKeyIndex<TDataTransferItem*> FItemsSortByItemID;
    // A node key of FItemsSortByItemID known present (by the node's type and number), or none.
    const std::type_info* FKnownAncestorType = nullptr;
    int FKnownAncestorId = 0;
    TFormNodeHandle FForm;
    TCalcSymbolList FCalcSymbolList;
    std::vector<TDataTransferForm*> FChildForms;
    QString FUserCaption;
    QString FFormSymbol;
    QString FAlias;
    int FIndex = 0;
    std::vector<std::unique_ptr<TFormPartRec>> FFormParts;
    bool FHasFormParts = false;
    TFormPartRec* FCurrentFormPart = nullptr;
    std::shared_ptr<const TTransferTable> FTransferTable;
    mutable size_t FTransferNext = 0; // the record after the last one found
    QString FNote;
    int FKindDepth = 0;
    QString FKind;
    struct TKindRecording;
    std::unique_ptr<TKindRecording> FKindRecording;
    UDataTransferImpl::TMainInterfacedObject* FParent = nullptr;
    // What FParent is, learned once per parent: the set, a parent form or neither (Zestaw runs per box).
    mutable const UDataTransferImpl::TMainInterfacedObject* FRodzicZnany = nullptr;
    mutable TCustomDataTransferSet* FRodzicZestaw = nullptr;
    mutable TDataTransferForm* FRodzicForma = nullptr;
    mutable const std::type_info* FClassNameType = nullptr;
    mutable QString FClassName;
};

class TDataTransferFormV2 : public TDataTransferForm {
public:
    using TDataTransferForm::TDataTransferForm;
};
