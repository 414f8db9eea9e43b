/*
 * Wraps one form for data transfer: it registers the form's boxes as items and finds, reads and
 * writes them by symbol, analytic or node identifier. The Add and AddEx overloads that make items
 * end in RegisterItem, which checks the refusing keys and then fills FItems and the three lookup
 * lists. A transfer table, when given, must be added before the registrations that rely on it,
 * since it replaces symbols and labels. Forms make a tree under a set, and lookups and calculation
 * travel along it. The lists point to items that FItems keeps counted until ClearItems.
 */
#include "transfer/data_transfer_form.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/number_boxes.h"
#include "transfer/data_transfer_set_base.h"
#include "transfer/global_analytic_list.h"
#include "transfer/typed_items.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>

namespace data_transfer_form_cpp {
// The choice the data-transfer view adds to the model for a free yes/no group: it belongs to the view,
// so the node XML neither writes nor expects it.
class TDataTransferChoice : public TPFEnum {
public:
    TDataTransferChoice(TFormNode* AParent, const QString& AGroup)
        : TPFEnum(AParent, QString(), true), FGroup(AGroup) {
        SetOutsideNodeXml(true);
    }
    // FreeGroupChoice compares this text to find the choice made earlier for the same group.
    const QString& Group() const { return FGroup; }

private:
    QString FGroup;
};

// Joins a class and an identifier into one key: class TAbc with identifier 12 gives "TAbc_id12".
// The class part keeps equal identifiers of different classes apart.
QString IdKey(const QString& pClass, const QString& pId) {
    return pClass + QStringLiteral("_id") + pId;
}

// Compares only the member that matches the item's own type, so the caller must first make sure
// the value has that type. Floats are compared exactly, without a tolerance. A type outside the
// list counts as the same, which leads to no lock in SetFormValues.
bool SameValue(TDataTransferItem* pItem, const TRFormValue& pValue) {
    switch (pItem->DataType()) {
    case dtt_Text:
        return pItem->GetAsString() == pValue.AsString;
    case dtt_Integer:
        return pItem->GetAsInt() == pValue.AsInt;
    case dtt_Float:
        return pItem->GetAsFloat() == pValue.AsFloat;
    case dtt_Currency:
        return pItem->GetAsCurr() == pValue.AsCurr;
    case dtt_DateTime:
        return pItem->GetAsDate() == pValue.AsDate;
    case dtt_Bits:
        return pItem->GetAsBits() == pValue.AsBits;
    case dtt_Bool:
        return pItem->GetAsBool() == pValue.AsBool;
    }
    return true;
}

// The item's type, not the value's, picks the member to write. SetFormValues therefore skips
// values of another type before calling this; otherwise a member nobody filled would be written.
void WriteValue(TDataTransferItem* pItem, const TRFormValue& pValue) {
    switch (pItem->DataType()) {
    case dtt_Text:
        pItem->SetAsString(pValue.AsString);
        break;
    case dtt_Integer:
        pItem->SetAsInt(pValue.AsInt);
        break;
    case dtt_Float:
        pItem->SetAsFloat(pValue.AsFloat);
        break;
    case dtt_Currency:
        pItem->SetAsCurr(pValue.AsCurr);
        break;
    case dtt_DateTime:
        pItem->SetAsDate(pValue.AsDate);
        break;
    case dtt_Bits:
        pItem->SetAsBits(pValue.AsBits);
        break;
    case dtt_Bool:
        pItem->SetAsBool(pValue.AsBool);
        break;
    }
}

// Fills one value member, the one for the item's type, and leaves the others as the record made
// them. The value is read even from an empty item, so readers must look at IsEmpty first.
TRFormValue ReadValue(TDataTransferItem* pItem) {
    TRFormValue v;
    v.analitics = pItem->GetAnalytic();
    v.nrPola = pItem->GetnrPola();
    v.IsEmpty = pItem->GetIsEmpty();
    v.DataType = pItem->DataType();
    switch (v.DataType) {
    case dtt_Text:
        v.AsString = pItem->GetAsString();
        break;
    case dtt_Integer:
        v.AsInt = pItem->GetAsInt();
        break;
    case dtt_Float:
        v.AsFloat = pItem->GetAsFloat();
        break;
    case dtt_Currency:
        v.AsCurr = pItem->GetAsCurr();
        break;
    case dtt_DateTime:
        v.AsDate = pItem->GetAsDate();
        break;
    case dtt_Bits:
        v.AsBits = pItem->GetAsBits();
        break;
    case dtt_Bool:
        v.AsBool = pItem->GetAsBool();
        break;
    }
    return v;
}
// The key tables of each form kind, made by the kind's first registered form on any thread.
struct TKindTables {
    // Both pointers are null in the record returned for a kind that is not published yet;
    // BeginKindKeys tests for that.
    std::shared_ptr<const TKeyTable> Symbols;
    std::shared_ptr<const TKeyTable> Analytics;
};

// The lock is a local static, so it exists from the first call on, whichever thread makes it.
std::mutex& KindTablesLock() {
    static std::mutex lock;
    return lock;
}

// Hand out the map only while KindTablesLock is held: a reference is returned, and another thread
// may insert into it or clear it.
QHash<QString, TKindTables>& KindTables() {
    static QHash<QString, TKindTables> tables;
    return tables;
}
} // namespace data_transfer_form_cpp

// The keys noted while the first form of a kind registers. Both key lists write into these vectors
// through plain pointers, so the pointers must be taken back before the recording goes.
struct TDataTransferForm::TKindRecording {
    std::vector<QString> Symbols;
    std::vector<QString> Analytics;
};

// ---------------------------------------------------------------- form parts

TFormPartRec::TFormPartRec(const QString& ACaptionShort, const QString& ACaptionLong)
    : FCaptionShort(ACaptionShort), FCaptionLong(ACaptionLong) {
    FAutoFree = false; // the form frees its parts
}

int TFormPartRec::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IFormPart::IID) return Answer(static_cast<IFormPart*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

QString TFormPartRec::GetAnalyticsID(int Index) {
    return Index >= 0 && Index < FAnalytics.size() ? FAnalytics[Index] : QString();
}

// ---------------------------------------------------------------- life

TDataTransferForm::TDataTransferForm(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                                     TFormularz* AFormularz)
    : FIndex(AIndex), FParent(AParent) {
    // The parent may be another form or the set itself. A parent form puts the child on its own
    // list and also passes it to the set when it stands directly under one.
    if (auto* parentForm = dynamic_cast<TDataTransferForm*>(AParent))
        parentForm->AddChildForm(this);
    else if (auto* set = dynamic_cast<TCustomDataTransferSet*>(AParent))
        set->AddChildForm(this);
    if (AFormularz) FForm = AFormularz->WeakHandle();
}

// Teardown goes from the outside in: the events sink hears first, then the children and the parent
// drop their links, and the items go last. FParent must stay set until the links are cut, because
// RemoveChildForm uses it to reach the set.
TDataTransferForm::~TDataTransferForm() {
    NotifyDestroyed();
    // RemoveChildForm takes the form off the list, so the loop ends. The children are unlinked
    // here, not freed.
    while (!FChildForms.empty())
        RemoveChildForm(FChildForms.back());
    if (auto* parentForm = dynamic_cast<TDataTransferForm*>(FParent)) {
        parentForm->RemoveChildForm(this);
    } else if (auto* set = dynamic_cast<TCustomDataTransferSet*>(FParent)) {
        set->RemoveChildForm(this);
        // Destroying a top-level wrapper removes its form from the settlement.
        if (!set->GetNoRemoveForms())
            if (TFormulDataList* list = set->GetFormulDataList())
                if (TFormularz* form = Form())
                    if (const int index = list->ItemIndex(form); index >= 0) list->RemoveItem(index);
    }
    FParent = nullptr;
    ClearItems();
}

int TDataTransferForm::QueryInterface(const QUuid& IID, void** Obj) {
    // The second version of the interface is answered only when the object really is of the V2
    // class; for others the request goes on to the base and is treated like any other identifier.
    if (Obj && IID == IDataTransferForm::IID) return Answer(static_cast<IDataTransferForm*>(this), this, Obj);
    if (Obj && IID == IDataTransferFormV2::IID && dynamic_cast<TDataTransferFormV2*>(this))
        return Answer(static_cast<IDataTransferFormV2*>(this), this, Obj);
    return TDataTransfer::QueryInterface(IID, Obj);
}

void TDataTransferForm::ClearItems() {
    // The items are moved to a local list first, so that nothing called from LeaveForm or _Release
    // can find them through the form any more.
    std::vector<TDataTransferItem*> items;
    items.swap(FItems);
    FItemsSort.Clear();
    FItemsSortByAnalytic.Clear();
    FItemsSortByItemID.Clear();
    // The remembered ancestor stands for a key that has just been cleared. If it stayed, the next
    // registration would end its walk too early and leave ancestors without keys.
    FKnownAncestorType = nullptr;
    // An item a caller still holds outlives the form: it keeps no pointer to the form or to other items.
    for (TDataTransferItem* item : items)
        item->LeaveForm();
    // Gives back the count RegisterItem took. This is a second pass because a release may free an
    // item, while the first pass still needs all of them alive to cut their links.
    for (TDataTransferItem* item : items)
        item->_Release();
}

// Can be null, as a wrapper may be built without a form; the methods below each test for it.
TFormularz* TDataTransferForm::Form() const {
    return FForm.As<TFormularz>();
}

// Finds the set at the top of the tree. The two casts are made once for each parent and kept, so
// they are repeated only after FParent changes. A parent form is asked in turn, and the result is
// null when the chain ends without a set.
TCustomDataTransferSet* TDataTransferForm::Zestaw() const {
    if (FParent != FRodzicZnany) {
        FRodzicZnany = FParent;
        FRodzicZestaw = dynamic_cast<TCustomDataTransferSet*>(FParent);
        FRodzicForma = FRodzicZestaw ? nullptr : dynamic_cast<TDataTransferForm*>(FParent);
    }
    if (FRodzicZestaw) return FRodzicZestaw;
    return FRodzicForma ? FRodzicForma->Zestaw() : nullptr;
}

bool TDataTransferForm::GetNoRemoveForms() const {
    TCustomDataTransferSet* set = Zestaw();
    return set && set->GetNoRemoveForms();
}

// ---------------------------------------------------------------- kind key tables

void TDataTransferForm::BeginKindKeys(const QString& pKind) {
    using namespace data_transfer_form_cpp;
    // Calls may nest, as when a derived form's registration runs inside its base's; only the
    // outermost call chooses the tables. Every call still needs its EndKindKeys, or the depth
    // never returns to zero.
    if (FKindDepth++ > 0) return;
    FKind.clear();
    // Only a form that has no keys yet takes or makes the tables.
    if (!FItems.empty() || !FItemsSort.IsEmpty() || !FItemsSortByAnalytic.IsEmpty()) return;
    FKind = pKind;
    // The shared pointers are copied under the lock and used after it, so registration itself does
    // not hold up other threads.
    TKindTables tables;
    {
        std::lock_guard<std::mutex> guard(KindTablesLock());
        tables = KindTables().value(pKind);
    }
    if (tables.Symbols && tables.Analytics) {
        FItemsSort.UseTable(tables.Symbols);
        FItemsSortByAnalytic.UseTable(tables.Analytics);
        FItemsSortByItemID.Reserve(tables.Symbols->Keys.size());
        return;
    }
    // No tables for this kind yet: the form registers without them and notes its keys in order, so
    // that EndKindKeys can make the tables for later forms.
    FItemsSort.UseTable(nullptr);
    FItemsSortByAnalytic.UseTable(nullptr);
    FKindRecording = std::make_unique<TKindRecording>();
    FItemsSort.Record(&FKindRecording->Symbols);
    FItemsSortByAnalytic.Record(&FKindRecording->Analytics);
}

void TDataTransferForm::EndKindKeys(bool pPublish) {
    using namespace data_transfer_form_cpp;
    // An end without a begin is ignored, and an inner end only lowers the depth. With depth 2, the
    // first call leaves 1 and returns, and the second reaches 0 and does the work.
    if (FKindDepth == 0 || --FKindDepth > 0) return;
    if (!FKindRecording) return;
    // Recording stops before the vectors are moved out and destroyed; the lists would otherwise
    // keep writing through dead pointers.
    FItemsSort.Record(nullptr);
    FItemsSortByAnalytic.Record(nullptr);
    std::unique_ptr<TKindRecording> recording = std::move(FKindRecording);
    // A registration that did not finish should pass false: its keys are dropped and the next form
    // of the kind records again.
    if (!pPublish || FKind.isEmpty()) return;
    // The tables are built before the lock is taken, which keeps the locked part short. Two
    // threads may both build them for one kind, hence the check under the lock.
    TKindTables tables{TKeyTable::Make(recording->Symbols), TKeyTable::Make(recording->Analytics)};
    std::lock_guard<std::mutex> guard(KindTablesLock());
    if (!KindTables().contains(FKind)) // the first one published stays
        KindTables().insert(FKind, tables);
}

// After this the next form of any kind finds no tables and records its keys anew.
void TDataTransferForm::ForgetKindTables() {
    std::lock_guard<std::mutex> guard(data_transfer_form_cpp::KindTablesLock());
    data_transfer_form_cpp::KindTables().clear();
}

// ---------------------------------------------------------------- tables

std::shared_ptr<const TTransferTable>
TDataTransferForm::MakeTransferTable(const TNrPola_Analytic_Record* Table, int HighIndex) {
    // HighIndex is the last valid index, not a count: 4 reads five rows, and -1 makes an empty
    // table. Each analytic is indexed under its row's position, so Records and Index must be
    // filled in step.
    auto table = std::make_shared<TTransferTable>();
    table->Records.reserve(size_t(HighIndex + 1));
    for (int i = 0; i <= HighIndex; ++i) {
        table->Index.Add(Table[i].AnalyticID, i);
        table->Records.push_back(Table[i]);
    }
    table->Indexed.assign(table->Records.size(), true);
    return table;
}

void TDataTransferForm::AddTransferTable(const std::shared_ptr<const TTransferTable>& Table) {
    if (!Table) return;
    if (!FTransferTable) {
        FTransferTable = Table;
        return;
    }
    // A further table: its analytics already known are ignored (the first record keeps them).
    auto merged = std::make_shared<TTransferTable>(*FTransferTable);
    // The merge works on a copy because the first table is shared and constant; other forms may be
    // using it.
    merged->Index.SetDuplicates(TKeyDuplicates::Ignore);
    for (const TNrPola_Analytic_Record& r : Table->Records) {
        // The index given is the position the row is about to take: with five records present, the
        // first new row gets 5. A row with a known analytic is still stored, but marked false in
        // Indexed, so that the positions of both vectors stay equal.
        merged->Indexed.push_back(merged->Index.Add(r.AnalyticID, static_cast<int>(merged->Records.size())));
        merged->Records.push_back(r);
    }
    FTransferTable = std::move(merged);
}

void TDataTransferForm::AddTransferArray(const TNrPola_Analytic_Record* Table, int HighIndex) {
    // All or nothing: a first table refused for a repeated analytic adds no row.
    if (!FTransferTable) {
        FTransferTable = MakeTransferTable(Table, HighIndex);
        return;
    }
    auto added = std::make_shared<TTransferTable>();
    // The rows go in without an index, since AddTransferTable reads only Records and builds the
    // index while merging.
    added->Records.assign(Table, Table + HighIndex + 1);
    AddTransferTable(added);
}

const TNrPola_Analytic_Record* TDataTransferForm::FindTransferRec(const QString& Analytic) const {
    if (!FTransferTable) return nullptr;
    // A map registers in about the table's order: the record after the last one found is tried first.
    // The record found last is tried too: a box's registration may ask for it twice.
    const std::vector<TNrPola_Analytic_Record>& records = FTransferTable->Records;
    // A row left out of the index must not match here either, or this short way would return a
    // later duplicate where Find gives the first record.
    const auto at = [&](size_t i) {
        return i < FTransferTable->Indexed.size() && FTransferTable->Indexed[i] &&
               SameKeyText(records[i].AnalyticID, Analytic);
    };
    size_t index = FTransferNext;
    // After a hit at 4, FTransferNext is 5: row 5 is tried, then row 4, and only then the index.
    // The decrement inside the condition is meant to stay, because the row it lands on is the one
    // returned.
    if (!at(index) && !(index > 0 && at(--index))) {
        const int* found = FTransferTable->Index.Find(Analytic);
        if (!found) return nullptr;
        index = size_t(*found);
    }
    FTransferNext = index + 1;
    // The pointer reaches into the current table, so use it before another table is added: merging
    // replaces the table and may free this one.
    return &records[index];
}

// ---------------------------------------------------------------- registration core

void TDataTransferForm::AddGlobalAnalytic(const QString& Analytic, const QString& Symbol,
                                          const QString& FormClassName) {
    // Looks up the slot for callers that do not have it; RegisterItem knows its slot already and
    // calls AddGlobalAnalyticAt directly.
    AddGlobalAnalyticAt(FItemsSortByAnalytic.SlotOf(Analytic), Analytic, Symbol, FormClassName);
}

void TDataTransferForm::AddGlobalAnalyticAt(int pSlot, const QString& Analytic, const QString& Symbol,
                                            const QString& FormClassName) {
    GlobalAnalyticAndSymbols().AddInSlot(FItemsSortByAnalytic.Table(), pSlot, Analytic, Symbol,
                                         FormClassName);
}

const QString& TDataTransferForm::FormClassName() const {
    // The type is asked each time: a form registering from a base's constructor is of that base meanwhile.
    const std::type_info* type = &typeid(*this);
    if (type != FClassNameType) {
        FClassName = ClassName();
        FClassNameType = type;
    }
    return FClassName;
}

// Enters an item under all its keys and takes one count on it. Symbol and UserSymbol are taken by
// value because a transfer row may replace them. The refusing keys are checked before the first
// change, so a duplicate raises and leaves the form as it was. Returns the slot of the plain
// analytic, also for a sub-item.
int TDataTransferForm::RegisterItem(QString Symbol, QString UserSymbol, bool ADuplikat,
                                    const QString& Analytic, const QString& ItemID, TDataTransferItem* Item,
                                    TDataTransferItem* AParentItem) {
    using namespace data_transfer_form_cpp;
    TPoleFormularza* box = Item->PFBox();
    const bool bound = Item->BoundToBox();
    if (const TNrPola_Analytic_Record* row = FindTransferRec(Analytic)) {
        // The row's symbol wins only for an item without a box or a box without a parent; the
        // label is replaced in every case. A row with number 12 and no symbol gives the symbol
        // "12".
        if (!bound || (box && !box->Parent()))
            Symbol = row->Symbol.isEmpty() ? TransferNumberText(row->nrPola) : row->Symbol;
        UserSymbol = row->UserSymbol.isEmpty() ? row->Symbol : row->UserSymbol;
    }
    // An item named as its own parent is treated as having none.
    TDataTransferItem* parent = AParentItem && AParentItem != Item ? AParentItem : nullptr;
    // A sub-item's key: the kind's table holds its text when the form registers in the table's order.
    QString parentKey;
    int parentSlot = -1;
    if (parent) {
        // A sub-item's key is its parent's analytic, a slash and its own: "A" and "B" give "A/B".
        // A slot found near the parent's spares building that text; a negative slot means it has
        // to be built and looked up.
        parentSlot = FItemsSortByAnalytic.SlotNear(parent->FAnatytic, u'/', Analytic);
        if (parentSlot >= 0) {
            parentKey = FItemsSortByAnalytic.KeyOf(parentSlot);
        } else {
            parentKey.reserve(parent->FAnatytic.size() + 1 + Analytic.size());
            parentKey.append(parent->FAnatytic).append(u'/').append(Analytic);
            parentSlot = FItemsSortByAnalytic.SlotOf(parentKey);
        }
    }
    const QString& className = FormClassName();
    // The identifier keys: a given identifier's by text, the box's own by its class and number.
    const bool byBox = bound && box && ItemID.isEmpty();
    const QString boxClass = byBox ? box->ClassName() : QString();
    const int boxId = byBox ? box->ID() : 0;
    QString idKey, bareKey;
    if (bound && box) {
        if (!byBox) {
            idKey = IdKey(className, ItemID);
            if (!ADuplikat) bareKey = ItemID;
        }
    } else if (!ADuplikat && !ItemID.isEmpty()) {
        // An item without a box gets only the key with the form's class; the bare identifier is
        // left free.
        idKey = IdKey(className, ItemID);
    }
    // The bare number is what FindItemByNodeIDObj searches by; an item added as a duplicate does
    // not claim it.
    const bool bareByBox = byBox && !ADuplikat;

    // Every refusing key first: nothing changes unless all of them are free.
    const int symbolSlot = FItemsSort.SlotOf(Symbol);
    if (FItemsSort.FindAt(symbolSlot, Symbol)) DuplicateKeyError(Symbol);
    if (parent && FItemsSortByAnalytic.FindAt(parentSlot, parentKey)) DuplicateKeyError(parentKey);
    if (!bareKey.isEmpty() && FItemsSortByItemID.Contains(bareKey)) DuplicateKeyError(bareKey);
    if (bareByBox && FItemsSortByItemID.FindBare(boxId)) DuplicateKeyError(QString::number(boxId));

    int number = 0;
    TransferTextToInt(Symbol, number);
    Item->FSymbol = Symbol;
    Item->FUserSymbol = UserSymbol;
    Item->FNrPola = number;
    Item->FForm = this;
    Item->FAnatytic = Analytic;
    if (parent) Item->FParent = parent;
    FItems.push_back(Item);
    // This is the form's own count; ClearItems gives it back. It keeps the item alive after the
    // caller's temporary hold ends.
    Item->_AddRef();
    FItemsSort.AddAt(symbolSlot, Symbol, Item);
    const int analyticSlot = FItemsSortByAnalytic.SlotOf(Analytic);
    if (!FItemsSortByAnalytic.FindAt(analyticSlot, Analytic)) // the first item keeps the analytic
        FItemsSortByAnalytic.AddAt(analyticSlot, Analytic, Item);
    if (parent) FItemsSortByAnalytic.AddAt(parentSlot, parentKey, Item);
    // A sub-item goes to the global list under its joined key, a plain item under its analytic,
    // each with the slot that matches that text.
    AddGlobalAnalyticAt(parent ? parentSlot : analyticSlot, parent ? parentKey : Analytic, Symbol, className);

    if (!ADuplikat) {
        if (byBox) {
            if (TDataTransferItem* const* present = FItemsSortByItemID.FindId(boxClass, boxId)) {
                // A taken identifier is no error here: the present item keeps it unless the new
                // one answers that the present one is its subfield, and then the new item takes
                // over the key.
                if (Item->IsSubfield(*present, true)) FItemsSortByItemID.SetId(boxClass, boxId, Item);
            } else {
                FItemsSortByItemID.AddId(boxClass, boxId, Item);
            }
        } else if (!idKey.isEmpty()) {
            if (TDataTransferItem* const* present = FItemsSortByItemID.Find(idKey)) {
                if (Item->IsSubfield(*present, true)) FItemsSortByItemID.Set(idKey, Item);
            } else {
                FItemsSortByItemID.Add(idKey, Item);
            }
        }
    }
    // A node's key is only ever added with its ancestors' keys (and none is taken out alone), so the walk
    // ends at the first ancestor already registered by an earlier box.
    // The key of a class and number, once present, stays until the items are cleared: the last ancestor
    // found present (by its type, which gives its class name) ends the walk without asking again.
    if (byBox)
        for (TFormNode* a = box->Parent(); a; a = a->Parent()) {
            const std::type_info* type = &typeid(*a);
            if (type == FKnownAncestorType && a->ID() == FKnownAncestorId) break;
            const QString cls = a->ClassName();
            if (FItemsSortByItemID.FindId(cls, a->ID())) {
                FKnownAncestorType = type;
                FKnownAncestorId = a->ID();
                break;
            }
            FItemsSortByItemID.AddId(cls, a->ID(), Item);
        }
    // Both bare keys were found free before the first change, so no second check is made here.
    if (bareByBox)
        FItemsSortByItemID.AddBare(boxId, Item);
    else if (!bareKey.isEmpty())
        FItemsSortByItemID.Add(bareKey, Item);
    return analyticSlot;
}

TDataTransferItem* TDataTransferForm::AddItemPF(const QString& Symbol, const QString& UserSymbol,
                                                TPoleFormularza* Box, const QString& ItemID,
                                                const QString& Analytic) {
    TDataTransferItem* item = CreateDataTransferItem(Box);
    if (!item) return nullptr;
    TIntfPtr<TDataTransferItem> hold(item); // a refused item is freed here
    // The counts explain the hold: it brings a new item to 1 and registration to 2, and leaving
    // the method drops it to 1, the form's own. If registration raises before its count, the
    // hold's release brings it to 0.
    RegisterItem(Symbol, UserSymbol, false, Analytic, ItemID, item);
    // The pointer carries no count for the caller; it is good while the form keeps the item.
    return item;
}

TDataTransferItem* TDataTransferForm::AddItemWithoutPF(const QString& Symbol, TDataTransferType DataType,
                                                       const QString& Analytic) {
    TDataTransferItem* item = CreateDataTransferItemWithoutPF(DataType);
    if (!item) return nullptr;
    TIntfPtr<TDataTransferItem> hold(item);
    RegisterItem(Symbol, QString(), false, Analytic, QString(), item);
    return item;
}

// ---------------------------------------------------------------- registration operations

TDataTransferItem* TDataTransferForm::AddEx(const QString& Symbol, TPoleFormularza* PoleFormularza,
                                            const QString& Analytic) {
    return AddEx(Symbol, QString(), Analytic, PoleFormularza);
}

// The symbol is tried as a number first, and then any box will do. A text symbol needs a choice or
// a yes/no box, and another box raises before anything is registered. So "45" works with every box
// type, while "P_1" does not.
TDataTransferItem* TDataTransferForm::AddEx(const QString& Symbol, const QString& UserSymbol,
                                            const QString& Analytic, TPoleFormularza* PoleFormularza) {
    TDataTransferItem* item = nullptr;
    int number = 0;
    if (TransferTextToInt(Symbol, number))
        item = Add(number, UserSymbol, Analytic, PoleFormularza);
    else if (auto* choice = NodeCast<TPFEnum>(PoleFormularza))
        item = Add(Symbol, UserSymbol, Analytic, choice);
    else if (auto* flag = NodeCast<TPFLogiczne>(PoleFormularza))
        item = Add(Symbol, UserSymbol, Analytic, flag);
    else
        throw ERycoError(QStringLiteral("TPFEnum or TPFLogiczne type required."));
    // The box value is set up only after registration, when the item already has its form, symbol
    // and number.
    if (item) item->InitializeBoxValue(PoleFormularza);
    return item;
}

TDataTransferItem* TDataTransferForm::Add(int nrPola, const QString& UserSymbol, const QString& AnalyticID,
                                          TPoleFormularza* apf) {
    TDataTransferItem* item = AddItemPF(TransferNumberText(nrPola), UserSymbol, apf, QString(), AnalyticID);
    // The number is set again because RegisterItem reads it from the symbol, which a transfer row
    // may have replaced; the number given by the caller wins.
    if (item) item->FNrPola = nrPola;
    return item;
}

TDataTransferItem* TDataTransferForm::Add(int nrPola, TPoleFormularza* apf, const QString& AnalyticID) {
    return Add(nrPola, TransferNumberText(nrPola), AnalyticID, apf);
}

TDataTransferItem* TDataTransferForm::Add(const QString& Symbol, TPFEnum* apf, const QString& AnalyticID) {
    return Add(Symbol, Symbol, AnalyticID, apf);
}

TDataTransferItem* TDataTransferForm::Add(const QString& Symbol, const QString& UserSymbol,
                                          const QString& AnalyticID, TPFEnum* apf) {
    // A choice may already be registered, for example by one of its yes/no boxes. The present item
    // is then returned as it is, and the symbol, label and analytic passed here are not used.
    if (TDataTransferItem* present = FindItemByPF(apf)) return present;
    return AddItemPF(Symbol, UserSymbol, apf, QString(), AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(const QString& Symbol, TPFLogiczne* apf,
                                          const QString& AnalyticID) {
    return Add(Symbol, Symbol, AnalyticID, apf);
}

// Finds the choice that stands for a group of yes/no boxes without a choice of their own, or adds
// one beside the box. Boxes "P_1" and "P_2" under one parent both ask for group "P" and share one
// choice. pMade tells the caller whether it was created now and so has to be freed if registration
// fails.
TPFEnum* TDataTransferForm::FreeGroupChoice(TPFLogiczne* pBox, const QString& pGroup, bool& pMade) {
    using data_transfer_form_cpp::TDataTransferChoice;
    pMade = false;
    TFormNode* parent = pBox->Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* choice = NodeCast<TDataTransferChoice>(parent->GetChilds(i));
            choice && choice->Group() == pGroup)
            return choice;
    pMade = true;
    return TFormNode::CreateObj<TDataTransferChoice>(parent, pGroup);
}

// Registers a yes/no box. A symbol with an underscore makes the box one flag of a group: the
// group's item is found or made first, then the flag is added to it, registered and linked back. A
// symbol without an underscore gives an ordinary item.
TDataTransferItem* TDataTransferForm::Add(const QString& Symbol, const QString& UserSymbol,
                                          const QString& AnalyticID, TPFLogiczne* apf) {
    QString symbol = Symbol;
    QString label = UserSymbol;
    // The row is applied here as well as in RegisterItem, because the final symbol must be known
    // before it is split into group and flag.
    if (const TNrPola_Analytic_Record* row = FindTransferRec(AnalyticID)) {
        if (!apf->Parent()) symbol = row->Symbol.isEmpty() ? TransferNumberText(row->nrPola) : row->Symbol;
        label = row->UserSymbol.isEmpty() ? row->Symbol : row->UserSymbol;
    }
    TDataTransferItem* item = nullptr;
    const qsizetype underscore = symbol.indexOf(u'_');
    if (underscore < 0) {
        item = AddItemPF(symbol, label, apf, QString(), AnalyticID);
    } else {
        // The text before the first underscore names the group: "10_2" belongs to "10", and
        // "A_1_2" to "A".
        const QString p = symbol.left(underscore);
        TDataTransferBits* bits = dynamic_cast<TDataTransferBits*>(FindItemObj(p));
        if (!bits)
            bits = dynamic_cast<TDataTransferBits*>(
                FindItemByAnalyticObj(AnalyticID + QStringLiteral(".parent")));
        // The keys of both registrations are checked before either is made.
        if (FItemsSort.Contains(symbol)) DuplicateKeyError(symbol);
        // The group's own keys matter only when the group is still to be made; a group already
        // found holds them rightly.
        if (!bits && FItemsSort.Contains(p)) DuplicateKeyError(p);
        if (FItemsSortByItemID.FindBare(apf->ID())) DuplicateKeyError(QString::number(apf->ID()));
        // A box standing inside a choice uses that choice as its group; a free box needs one added
        // by the view.
        if (auto* choice = NodeCast<TPFEnum>(apf->Parent())) {
            if (!bits && FItemsSortByItemID.FindBare(choice->ID()))
                DuplicateKeyError(QString::number(choice->ID()));
            if (!bits)
                bits = static_cast<TDataTransferBits*>(
                    AddItemPF(p, p, choice, QString(), AnalyticID + QStringLiteral("_parent")));
            bits->AddSubfield(symbol, label, AnalyticID, apf);
            // The first item under an analytic keeps it, so when the group already has this one
            // the flag takes another: for "X" the flag becomes "X_bit" and can still be found by
            // its own key.
            const QString analytic =
                bits->GetAnalytic() == AnalyticID ? AnalyticID + QStringLiteral("_bit") : AnalyticID;
            item = AddItemPF(symbol, label, apf, QString(), analytic);
        } else {
            if (!bits) {
                bool made = false;
                // The group gets an explicit identifier, such as "57_parent" for node 57.
                // RegisterItem then uses that text for the group's keys and not the node's plain
                // number.
                TPFEnum* group = FreeGroupChoice(apf, p, made);
                try {
                    bits = static_cast<TDataTransferBits*>(
                        AddItemPF(p, p, group, QString::number(group->ID()) + QStringLiteral("_parent"),
                                  AnalyticID + QStringLiteral("_parent")));
                } catch (...) {
                    // Only a choice made by this call is taken back out of the model; one found
                    // there serves boxes registered earlier.
                    if (made) group->Free();
                    throw;
                }
            }
            bits->AddSubfield(symbol, label, AnalyticID, apf);
            item = AddItemPF(symbol, label, apf, QString(), AnalyticID);
        }
        // The link to the group is what SetCalcLockAllFields and AddCalcItem look at to tell a
        // group's flag from a separate yes/no field.
        if (auto* flag = dynamic_cast<TDataTransferBool*>(item)) {
            flag->SetBitSet(bits);
            flag->FParent = bits;
        }
    }
    // The form part notes the analytic as the caller gave it, even if the flag was registered with
    // "_bit" added.
    if (FCurrentFormPart) FCurrentFormPart->Add(AnalyticID);
    return item;
}

TDataTransferItem* TDataTransferForm::Add(TPoleFormularza* apf, const QString& AnalyticID) {
    TDataTransferItem* item = Add(0, QString(), AnalyticID, apf);
    // The overload called here stores 0 as the number, so it is read again from the symbol
    // actually registered. If a transfer row changed "0" into "12", the item ends with number 12.
    if (item) TransferTextToInt(item->FSymbol, item->FNrPola);
    return item;
}

TDataTransferItem* TDataTransferForm::Add(const QString& Symbol, TDataTransferType DataType,
                                          const QString& AnalyticID) {
    return AddItemWithoutPF(Symbol, DataType, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(int nrPola, TDataTransferType DataType, const QString& AnalyticID) {
    return Add(TransferNumberText(nrPola), DataType, AnalyticID);
}

TDataTransferItem* TDataTransferForm::Add(TDataTransferType DataType, const QString& AnalyticID) {
    TDataTransferItem* item = Add(0, DataType, AnalyticID);
    // Same as for a box: the 0 passed in is only a placeholder until the row's symbol is known.
    if (item) TransferTextToInt(item->FSymbol, item->FNrPola);
    return item;
}

TDataTransferItem* TDataTransferForm::AA(const QString& Alias, TDataTransferItem* Item) {
    return AddAliasSymbolField(Alias, Item);
}

TDataTransferItem* TDataTransferForm::AA(const QString& Alias, IDataTransferItem* Item) {
    // An item of some other implementation of the interface casts to null, and the call then
    // returns null without adding an alias.
    return AddAliasSymbolField(Alias, dynamic_cast<TDataTransferItem*>(Item));
}

TDataTransferItem* TDataTransferForm::AddAliasSymbolField(const QString& Alias, TDataTransferItem* Item) {
    if (!Item) return nullptr;
    // Aliases share the list of symbols, so FindItemObj finds the item under either. The list is
    // changed first; if it refuses the alias, the item does not record it.
    FItemsSort.Add(Alias, Item);
    Item->AddAlias(Alias);
    return Item;
}

// ---------------------------------------------------------------- lookups

TDataTransferItem* TDataTransferForm::Item(int Index) const {
    return Index >= 0 && Index < static_cast<int>(FItems.size()) ? FItems[size_t(Index)] : nullptr;
}

TIntfPtr<IDataTransferItem> TDataTransferForm::GetItem(int Index) {
    TDataTransferItem* item = Item(Index);
    return item ? static_cast<IDataTransferItem*>(item) : nullptr;
}

TDataTransferItem* TDataTransferForm::FindItemObj(const QString& Symbol) const {
    TDataTransferItem* const* item = FItemsSort.Find(Symbol);
    return item ? *item : nullptr;
}

// Falls back to the symbol when no analytic matches, so a caller such as SetFormValues may pass
// either. An analytic wins over an equal symbol of another item.
TDataTransferItem* TDataTransferForm::FindItemByAnalyticObj(const QString& Analytic) const {
    if (TDataTransferItem* const* item = FItemsSortByAnalytic.Find(Analytic)) return *item;
    return FindItemObj(Analytic);
}

// Searches this form first and then the child forms in order, each with its own children, and
// returns the first match. Unlike the symbol and analytic lookups, this one goes down the tree.
TDataTransferItem* TDataTransferForm::FindItemByItemIDObj(const QString& ID) const {
    if (TDataTransferItem* const* item = FItemsSortByItemID.Find(ID)) return *item;
    for (TDataTransferForm* child : FChildForms)
        if (TDataTransferItem* item = child->FindItemByItemIDObj(ID)) return item;
    return nullptr;
}

TDataTransferItem* TDataTransferForm::FindItemByNodeIDObj(int pId) const {
    if (TDataTransferItem* const* item = FItemsSortByItemID.FindBare(pId)) return *item;
    for (TDataTransferForm* child : FChildForms)
        if (TDataTransferItem* item = child->FindItemByNodeIDObj(pId)) return item;
    return nullptr;
}

// Goes from the newest item to the oldest, so if a box has several items, the one registered last
// is returned.
TDataTransferItem* TDataTransferForm::FindItemByPF(const TPoleFormularza* pBox) const {
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if (dynamic_cast<TDataTransferItemWithPF*>(*it) && (*it)->PFBox() == pBox) return *it;
    return nullptr;
}

TIntfPtr<IDataTransferItem> TDataTransferForm::FindItem(int nrPola) {
    // Numbers have no list of their own: 12 is looked up as its symbol text, so an alias with that
    // text is found too.
    TDataTransferItem* item = FindItemObj(TransferNumberText(nrPola));
    return item ? static_cast<IDataTransferItem*>(item) : nullptr;
}

TIntfPtr<IDataTransferItem> TDataTransferForm::FindItem(const QString& Symbol) {
    TDataTransferItem* item = FindItemObj(Symbol);
    return item ? static_cast<IDataTransferItem*>(item) : nullptr;
}

TIntfPtr<IDataTransferItem> TDataTransferForm::FindItemByAnalytic(const QString& Analytic) {
    TDataTransferItem* item = FindItemByAnalyticObj(Analytic);
    return item ? static_cast<IDataTransferItem*>(item) : nullptr;
}

TIntfPtr<IDataTransferItem> TDataTransferForm::FindItemByItemID(const QString& ID) {
    TDataTransferItem* item = FindItemByItemIDObj(ID);
    return item ? static_cast<IDataTransferItem*>(item) : nullptr;
}

TIntfPtr<IDataTransferItem> TDataTransferForm::FindItemByItemIDInSet(const QString& ID) {
    // The search widens step by step: this form with its children, then the parent with all of its
    // own, and at last the set. The nearest match therefore wins over an equal identifier
    // elsewhere in the set.
    if (TIntfPtr<IDataTransferItem> item = FindItemByItemID(ID)) return item;
    if (auto* parentForm = dynamic_cast<TDataTransferForm*>(FParent))
        return parentForm->FindItemByItemIDInSet(ID);
    if (auto* set = dynamic_cast<TCustomDataTransferSet*>(FParent)) return set->FindItemByItemID(ID);
    return {};
}

// ---------------------------------------------------------------- tree of forms

void TDataTransferForm::AddChildForm(TDataTransferForm* Child) {
    FChildForms.push_back(Child);
    // The set lists the children of its direct forms as well as the forms themselves.
    // RemoveChildForm must mirror this, or the set would keep a pointer to a form that has gone.
    if (auto* set = dynamic_cast<TCustomDataTransferSet*>(FParent)) set->AddChildForm(Child);
}

void TDataTransferForm::RemoveChildForm(TDataTransferForm* Child) {
    if (auto* set = dynamic_cast<TCustomDataTransferSet*>(FParent)) set->RemoveChildForm(Child);
    // Removing a form that is not on the list changes nothing, so it may be called again for the
    // same child.
    FChildForms.erase(std::remove(FChildForms.begin(), FChildForms.end(), Child), FChildForms.end());
}

// Unlinks the child forms without freeing them; DeleteChildForm is the call that may free one.
void TDataTransferForm::Clear() {
    while (!FChildForms.empty())
        RemoveChildForm(FChildForms.back());
}

TDataTransferForm* TDataTransferForm::ChildForm(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(FChildForms.size()))
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    return FChildForms[size_t(Index)];
}

TIntfPtr<IDataTransferForm> TDataTransferForm::GetChildForm(int Index) {
    return static_cast<IDataTransferForm*>(ChildForm(Index));
}

void TDataTransferForm::SetChildForm(int Index, TDataTransferForm* Child) {
    // Called only for its range check: a bad index raises before the slot is written.
    ChildForm(Index);
    FChildForms[size_t(Index)] = Child;
}

// Takes a form off the given list and off this form's own, and frees it if nobody holds a count.
// Forms need not be FChildForms itself, which is why both removals are made.
void TDataTransferForm::DeleteChildForm(std::vector<TDataTransferForm*>& Forms, int Index) {
    if (Index < 0 || Index >= static_cast<int>(Forms.size()))
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    TDataTransferForm* child = Forms[size_t(Index)];
    Forms.erase(Forms.begin() + Index);
    RemoveChildForm(child);
    // The parent is cleared before the free: the destructor then has no parent to unlink from and
    // does not take the form out of the settlement.
    child->SetParent(nullptr);
    // A form still held by someone stays alive, now without a parent, until its last release.
    if (!child->IsDestroyed() && child->_RefCount() == 0) child->Free();
}

// Calculation belongs to the set, so the call climbs through the parent forms to reach it; outside
// a set it does nothing.
void TDataTransferForm::Calculate() {
    if (auto* set = dynamic_cast<TCustomDataTransferSet*>(FParent))
        set->Calculate();
    else if (auto* parentForm = dynamic_cast<TDataTransferForm*>(FParent))
        parentForm->Calculate();
}

// ---------------------------------------------------------------- form data

int TDataTransferForm::ErrorCount() {
    TFormularz* form = Form();
    return form ? form->ErrorCount() : 0;
}

TIntfPtr<IDataTransferError> TDataTransferForm::GetError(int Index) {
    TFormularz* form = Form();
    // A missing form and a bad index both give an empty result here, while the child form and form
    // part getters raise for a bad index.
    if (!form || Index < 0 || Index >= form->ErrorCount()) return {};
    return CreateDataTransferError(Zestaw(), false, false, form->GetErrors()->GetError(Index));
}

// Translates the form's kind to the transfer one; a missing form and every other kind give
// kdtUndef.
TKogoDane_transfer TDataTransferForm::KogoForm() {
    TFormularz* form = Form();
    if (!form) return kdtUndef;
    switch (form->GetKogoForm()) {
    case kdPod:
        return kdtPod;
    case kdMal:
        return kdtMal;
    default:
        return kdtUndef;
    }
}

bool TDataTransferForm::IsKorekta() {
    TFormularz* form = Form();
    return form && form->IsKorekta();
}

bool TDataTransferForm::GetSTypeFormul() {
    TFormularz* form = Form();
    return form && form->GetSTypeFormul();
}

QString TDataTransferForm::GetUPOData() {
    TFormularz* form = Form();
    return form ? form->UPOData() : QString();
}

void TDataTransferForm::SetUPOData(const QString& Value) {
    TFormularz* form = Form();
    // Without a form, clearing is accepted because there is nothing to clear, but real data raises
    // an error so that it is not lost silently.
    if (form)
        form->SetUPOData(Value);
    else if (!Value.isEmpty())
        throw ERycoError(QStringLiteral("Brak formularza do zapisu UPO."));
}

bool TDataTransferForm::GetCalcEnabled() {
    TFormularz* form = Form();
    return form && form->GetCalcEnabled();
}

// Switching off only drops the numbers collected so far and leaves the set as it is. Switching on
// sends the set off and then on, even if it was on already, and only when the set is the direct
// parent.
void TDataTransferForm::SetCalcEnabled(bool Value) {
    if (!Value) {
        FCalcSymbolList.Clear();
        return;
    }
    if (auto* set = dynamic_cast<TCustomDataTransferSet*>(FParent)) {
        set->SetCalcEnabled(false);
        set->SetCalcEnabled(true);
    }
}

// ---------------------------------------------------------------- whole-form operations

bool TDataTransferForm::Modified() {
    for (TDataTransferItem* item : FItems)
        if (item->GetModified()) return true;
    return false;
}

void TDataTransferForm::ClearModified() {
    std::function<void(TDataTransferItem*)> clear = [&](TDataTransferItem* pItem) {
        pItem->ClearModified();
        // SubFields may contain the item itself; without this test the recursion would not end.
        for (TDataTransferItem* sub : pItem->SubFields())
            if (sub != pItem) clear(sub);
    };
    for (TDataTransferItem* item : FItems)
        clear(item);
}

// Returns how many items were restored. Unmodified ones are neither touched nor counted.
int TDataTransferForm::RestoreValuesFromBuffer() {
    int count = 0;
    for (TDataTransferItem* item : FItems)
        if (item->GetModified()) {
            item->RestoreValueFromBuffer();
            ++count;
        }
    return count;
}

int TDataTransferForm::SetCalcLockAllFields(bool ALock, bool OnlyModifiedValue, bool OnlyResultField) {
    int count = 0;
    for (TDataTransferItem* item : FItems) {
        // A flag of a group is left out and not counted, as the group's item is on the list
        // itself: a group with three flags counts as one.
        if (auto* flag = dynamic_cast<TDataTransferBool*>(item); flag && flag->BitSet()) continue;
        if (OnlyResultField && !item->IsResultField()) continue;
        if (OnlyModifiedValue && !item->GetModified()) continue;
        item->SetCalcLock(ALock);
        ++count;
    }
    return count;
}

// Lists the values with subfields ahead of their item. SetFormValues writes in list order, so an
// item's own value is written after those of its parts. An item reached both as a subfield and
// through FItems appears twice.
TFormValues TDataTransferForm::GetFormValues() {
    TFormValues values;
    std::function<void(TDataTransferItem*)> take = [&](TDataTransferItem* pItem) {
        for (TDataTransferItem* sub : pItem->SubFields())
            if (sub != pItem) take(sub);
        values.push_back(data_transfer_form_cpp::ReadValue(pItem));
    };
    for (TDataTransferItem* item : FItems)
        take(item);
    return values;
}

// Writes values back to the items found by analytic; unknown analytics are passed over. With
// OnlyNoEmpty, empty values leave their items alone instead of emptying them. With
// CalcLockByDifferent, an item whose value really changes is locked.
void TDataTransferForm::SetFormValues(const TFormValues& Values, bool OnlyNoEmpty, bool CalcLockByDifferent) {
    for (const TRFormValue& value : Values) {
        if (OnlyNoEmpty && value.IsEmpty) continue;
        TDataTransferItem* item = FindItemByAnalyticObj(value.analitics);
        if (!item) continue;
        bool changed = false;
        if (value.IsEmpty) {
            // The difference is taken before the write, since afterwards item and value would
            // agree and nothing would be locked.
            changed = CalcLockByDifferent && !item->GetIsEmpty();
            item->SetIsEmpty(true);
        } else {
            // The type matters only for a value that is not empty: emptying an item works whatever
            // type the record has.
            if (item->DataType() != value.DataType) continue;
            changed = CalcLockByDifferent && !data_transfer_form_cpp::SameValue(item, value);
            data_transfer_form_cpp::WriteValue(item, value);
        }
        if (changed) item->SetCalcLock(true);
    }
}

// Collects the field numbers of an item and of its subfields. A flag without a number stands for
// its group: if "P_1" has number 0 and its group has 45, then 45 is added. Items still at zero are
// left out.
void TDataTransferForm::AddCalcItem(TDataTransferItem* Item) {
    for (TDataTransferItem* sub : Item->SubFields())
        if (sub != Item) AddCalcItem(sub);
    int number = Item->GetnrPola();
    if (number == 0)
        if (auto* flag = dynamic_cast<TDataTransferBool*>(Item); flag && flag->BitSet())
            number = flag->BitSet()->GetnrPola();
    if (number > 0) FCalcSymbolList.AddNumber(number);
}

std::vector<int> TDataTransferForm::GetCalcNrPolList() {
    Calculate();
    // The numbers are copied before the list is cleared, so each call returns only what was
    // collected since the last clearing.
    std::vector<int> numbers = FCalcSymbolList.Numbers();
    FCalcSymbolList.Clear();
    return numbers;
}

void TDataTransferForm::FormPartBegin(const QString& CaptionShort, const QString& CaptionLong) {
    FHasFormParts = true;
    // Parts are held by pointer, so FCurrentFormPart stays valid when the vector grows and moves
    // its elements.
    FFormParts.push_back(std::make_unique<TFormPartRec>(CaptionShort, CaptionLong));
    FCurrentFormPart = FFormParts.back().get();
}

int TDataTransferForm::FormPartCount() {
    return static_cast<int>(FFormParts.size());
}

TIntfPtr<IFormPart> TDataTransferForm::GetFormParts(int Index) {
    // A form that never began a part answers null for any index; once there are parts, an index
    // outside them raises.
    if (!FHasFormParts) return {};
    if (Index < 0 || Index >= FormPartCount())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    return static_cast<IFormPart*>(FFormParts[size_t(Index)].get());
}

// Writes the items as one JSON object keyed by symbol, with child forms as arrays under their
// short captions. Yes/no items are always written, while the other types are left out when empty.
// Inserting an existing name replaces its value.
QString TDataTransferForm::GetAsJSON() {
    QJsonObject object;
    for (TDataTransferItem* item : FItems) {
        const QString name = item->GetSymbol();
        // The group itself is left out; its flags are items of their own and carry the same
        // content.
        if (dynamic_cast<TDataTransferBits*>(item)) continue;
        if (dynamic_cast<TDataTransferBool*>(item)) {
            object.insert(name, item->GetAsBool());
            continue;
        }
        const bool typed = dynamic_cast<TDataTransferCurr*>(item) || dynamic_cast<TDataTransferInt*>(item) ||
                           dynamic_cast<TDataTransferFloat*>(item) ||
                           dynamic_cast<TDataTransferDate*>(item) || dynamic_cast<TDataTransferString*>(item);
        if (!typed || item->GetIsEmpty()) continue;
        if (dynamic_cast<TDataTransferCurr*>(item))
            object.insert(name, item->GetAsCurr().ToDouble());
        else if (dynamic_cast<TDataTransferInt*>(item))
            object.insert(name, item->GetAsInt());
        else if (dynamic_cast<TDataTransferFloat*>(item))
            object.insert(name, static_cast<double>(item->GetAsFloat()));
        else if (dynamic_cast<TDataTransferDate*>(item))
            object.insert(name, DateToStr(TPFData::DaysToDate(item->GetAsDate()), CalcFormatSettings()));
        else
            object.insert(name, item->GetAsString());
    }
    for (TDataTransferForm* child : FChildForms) {
        // Only a child whose parent is this form is written, so a form merely present on the list
        // does not show up here.
        if (child->Parent() != this) continue;
        const QString name = child->GetShortCaption();
        // Children with one caption gather in one array: two forms called "A" give "A" with two
        // objects. A plain value already stored under that name is replaced by the array.
        QJsonArray array = object.value(name).isArray() ? object.value(name).toArray() : QJsonArray();
        // The child's text is parsed back into an object; inserted as text it would become a
        // quoted string.
        array.append(QJsonDocument::fromJson(child->GetAsJSON().toUtf8()).object());
        object.insert(name, array);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
