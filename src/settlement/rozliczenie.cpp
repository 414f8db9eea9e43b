/*
 * Runs one settlement as a whole: its tree of forms, the data set that calculates them, its XML
 * text, the undo history and the import of older documents. The XML text is the common currency:
 * Modified compares it with a stored reference, and each undo state is a full copy of it. Going
 * back to a state means reading that copy again, into the present forms if they have the same
 * shape, else into a data set made anew. Member flags tell the nested calls which mode they run
 * in, so each must be reset on failure too. SetLoadingData brackets bulk changes, and
 * SaveUndoRedoState records nothing while it is on.
 */
#include "settlement/rozliczenie.h"
#include "settlement/rules_2022.h"

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/settlement_xml.h"
#include "settlement/spouses_xml.h"

#include "base/exception.h"
#include "base/xml_attr.h"
#include "calc/framework/settlement_structure.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_forms.h"

#include <pugixml.hpp>

#include <QRegularExpression>

#include <algorithm>
#include <mutex>

namespace rozliczenie {

// One saved copy of the modified reference and the history, carried across a replaced settlement.
struct TSavedUndoRedo {
    QString ModifiedXML;
    // -1 stands for an empty history, as in FUndoRedoIndex.
    int Index = -1;
    TUndoRedoList States;
};

// One slot shared by the whole process and without a lock: a second save before the load replaces
// the first.
TSavedUndoRedo& Saved() {
    static TSavedUndoRedo s;
    return s;
}

// Sets a flag for the length of a scope and puts the former value back, on a throw as well. As it
// restores the old value and not false, scopes can be nested.
struct TRestoreFlag {
    bool& Flag;
    bool Old;
    TRestoreFlag(bool& f, bool v) : Flag(f), Old(f) { Flag = v; }
    ~TRestoreFlag() { Flag = Old; }
};

struct TSymbolsRegister {
    std::mutex Lock;
    // The name arrays are not owned, so whatever is registered must live as long as the register.
    std::vector<std::pair<int, const TFormulNameArray*>> Items;
};

TSymbolsRegister& Symbols() {
    static TSymbolsRegister r;
    return r;
}

// Beginnings of old symbols and what stands for them now, used by OldRycoSymbolMatches: "PIT37" is
// also tried as "P37".
const char* const kRenames[][2] = {{"PIT", "P"}, {"ZAP", "Z"}, {"SPROF", "SPRMT"}};

// The forms a state holds, nested as they are, without their contents: two states with the same forms
// load into the same form objects.
QString FormsOf(const QString& XML) {
    // The lookahead demands a blank, slash or closing bracket after the name, so longer element
    // names that merely begin with FORMUL are not taken for forms.
    static const QRegularExpression tag(QStringLiteral("<(/?)(FORMULCOLLECTION|FORMUL)(?=[\\s/>])([^>]*)>"));
    static const QRegularExpression attr(QStringLiteral("\\b(NAME|KOGO)=\"([^\"]*)\""));
    QString out;
    for (auto it = tag.globalMatch(XML); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.capturedView(1).isEmpty()) {
            out += u')';
            continue;
        }
        // Six is the length of FORMUL, so F marks a form and C a collection. A form with NAME A
        // and KOGO 0 that holds one self-closed collection named B gives "FA;0;(CB;))". The
        // attributes come out in written order, so the same forms with NAME and KOGO swapped count
        // as different.
        out += m.capturedView(2).size() == 6 ? u'F' : u'C';
        for (auto a = attr.globalMatch(m.capturedView(3)); a.hasNext();)
            out += a.next().captured(2) + u';';
        out += m.capturedView(3).endsWith(u'/') ? u')' : u'(';
    }
    return out;
}

} // namespace rozliczenie

QDateTime TTimeStamp::AsDateTime() const {
    // The stored seconds are the local clock reading taken as if it were UTC.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(FTimeStamp, Qt::UTC);
    return QDateTime(utc.date(), utc.time());
}

// Labels the local clock reading as UTC, the reverse of AsDateTime: 14:30 on the wall is stored as
// the seconds of 14:30 UTC and reads back as 14:30 in whatever time zone the reader is.
void TTimeStamp::SetTimeStamp() {
    const QDateTime local = QDateTime::currentDateTime();
    FTimeStamp = QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

void TTimeStamp::LoadText(const QString& Text, bool Present) {
    bool ok = false;
    const qint64 v = Text.toLongLong(&ok);
    // An absent or non-numeric text gives 0, so a stamp from an earlier load does not survive.
    FTimeStamp = Present && ok ? v : 0;
}

// The core may be null; later uses of it and of the calculation module in this code check for
// that.
TRozliczenie::TRozliczenie(IRozliczenieCore* RozliczenieCore,
                           TDataTransfer_RodzajRozliczenia RodzajRozliczenia)
    : FRozliczenieCore(RozliczenieCore),
      FCalcModuleNG(RozliczenieCore ? RozliczenieCore->ActiveCalcModule() : nullptr),
      FFormulCollections(std::make_unique<TFormulCollections>()), FRodzajRozliczenia(RodzajRozliczenia) {}

// Tells the listeners about a whole branch, innermost forms first, so a listener hears of a form
// while its owner has not yet been announced. Without listeners the walk is skipped.
void TRozliczenie::FormulDeleting(TPITFormul* Formul) {
    if (!Formul || FOnFormulDeleting.Count() == 0) return;
    if (Formul->HasFormulCollections()) {
        TFormulCollections& subs = Formul->FormulCollections();
        for (int k = 0; k < subs.Count(); ++k)
            for (int i = 0; i < subs.Items(k)->Count(); ++i)
                FormulDeleting(subs.Items(k)->Get(i));
    }
    FOnFormulDeleting.BroadCast(Formul);
}

TRozliczenie::~TRozliczenie() {
    // Goes out first, while forms and data set still exist for the listeners to look at. The
    // deletion listeners are then cleared, so the forms torn down below are not announced one by
    // one.
    FOnDestroy.BroadCast(this);
    FOnFormulDeleting.Clear();
    FUndoRedoSaveEnabled = false;
    // Instances go with the settlement; their forms stay in the set, which is released last.
    FFormulCollections.reset();
    FCustomDataTransferSet = nullptr;
    FXMLRozliczenie.reset();
}

TPITFormul* TRozliczenie::GetFormulByInternalID(const QString& Value) const {
    if (Value.isEmpty()) return nullptr;
    for (TPITFormul* f : FALLPITFormulList)
        if (f->InternalID() == Value) return f;
    return nullptr;
}

// The ids from the outermost owner down to the form itself, the shape FormulAtPath expects. A null
// form gives an empty path.
QStringList FormulPath(TPITFormul* Formul) {
    QStringList out;
    for (TPITFormul* f = Formul; f; f = f->OwnerFormul())
        out.prepend(f->InternalID());
    return out;
}

TPITFormul* FormulAtPath(TRozliczenie* Rozliczenie, const QStringList& Path) {
    if (!Rozliczenie || Path.isEmpty()) return nullptr;
    // The cheap comparison of the last id comes first; the full path then tells apart forms with
    // the same id under different owners.
    for (TPITFormul* f : Rozliczenie->AllPITFormulList())
        if (f->InternalID() == Path.last() && FormulPath(f) == Path) return f;
    return nullptr;
}

// Compares addresses only and never reads the form, so it can be asked about a pointer whose form
// may already be gone.
bool TRozliczenie::HoldsFormul(const TPITFormul* F) const {
    return F && std::find(FALLPITFormulList.begin(), FALLPITFormulList.end(), F) != FALLPITFormulList.end();
}

// Deletion goes through the owning collection; a form that has none is left as it is.
void TRozliczenie::DeleteFormul(TPITFormul* PITFormul) {
    if (!PITFormul) return;
    if (TFormulCollection* c = PITFormul->OwnerFormulCollection()) c->Delete(PITFormul);
}

// The order matters: the data set must be there before the collections are created, and
// LoadFromCalc needs both. A set passed in brings its own forms, which are read from it; without
// one a new set is made. ResetModified comes last, so a settlement just initialised compares as
// unchanged.
void TRozliczenie::Initialize(TDataTransfer_RodzajRozliczenia Kind, IDataTransferSet* Set) {
    FUndoRedoStates.Clear();
    FUndoRedoIndex = -1;
    FInUndoRedoState = FInUndoRedoSavingState = false;
    FUndoRedoSaveEnabled = true;
    FKwotyAutoryzacyjne.clear();
    FKorektaMode = false;
    FOpis.clear();
    FLoadingFromCalc = false;
    FVersion = QStringLiteral("0.4");
    FRodzajRozliczenia = Kind;
    FCustomDataTransferSet = Set;
    if (!Set) MakeDataTransferSet();
    InitDataTransferSet();
    CreateFormulCollections();
    if (Set) LoadFromCalc();
    ResetModified();
}

void TRozliczenie::InitDataTransferSet() {
    // The nesting count is zeroed directly, without the DoSetLoadingData call that SetLoadingData
    // makes when it falls to 0.
    FLoadingDataRef = 0;
    FSetXMLOnlyValues = FSetXMLOnlyValuesClear = FCreateOnlyFormylStructure = false;
    FLoadOPPLock = FImportDontClearValueOnPodsumowanie = FImportDontPodsumowanie = false;
}

// Without a core or a default record the current value stays; the same holds for the name and the
// purpose below.
void TRozliczenie::UpdateOPP_DefaultKRS() {
    QString krs, nazwa, cel;
    if (FRozliczenieCore && FRozliczenieCore->GetDefaultOPPRecord(krs, nazwa, cel)) SetOPP_DefaultKRS(krs);
}

void TRozliczenie::UpdateOPP_DefaultName() {
    QString krs, nazwa, cel;
    if (FRozliczenieCore && FRozliczenieCore->GetDefaultOPPRecord(krs, nazwa, cel)) SetOPP_DefaultName(nazwa);
}

void TRozliczenie::UpdateOPP_DefaultCel() {
    QString krs, nazwa, cel;
    if (FRozliczenieCore && FRozliczenieCore->GetDefaultOPPRecord(krs, nazwa, cel)) SetOPP_DefaultCel(cel);
}

// Hands SetXML its mode through two members, so both are put back on a throw as well, or the next
// ordinary read would still run in this mode.
void TRozliczenie::SetXMLOnlyValues(const QString& Value, bool Clear) {
    const bool oldClear = FSetXMLOnlyValuesClear;
    FSetXMLOnlyValues = true;
    FSetXMLOnlyValuesClear = Clear;
    try {
        SetXML(Value);
    } catch (...) {
        FSetXMLOnlyValuesClear = oldClear;
        FSetXMLOnlyValues = false;
        throw;
    }
    FSetXMLOnlyValuesClear = oldClear;
    FSetXMLOnlyValues = false;
    // The boxes the values reached were reckoned while they went in, where no box may change whose value it
    // is: the next calculation reckons them all again, as the settlement read anew does, and says it.
    if (auto* set = dynamic_cast<TDataTransferSet*>(CustomDataTransferSet())) set->CalculateAllNext();
}

// The one-form counterpart of SetXMLOnlyValues. Both flags return to their former values, so it
// can run inside another values-only read, and the loading state keeps undo states from being
// recorded meanwhile.
void TRozliczenie::SetFormulXMLOnlyValues(TPITFormul* Formul, const QString& Value, bool Clear) {
    if (!Formul) return;
    const bool oldOnly = FSetXMLOnlyValues, oldClear = FSetXMLOnlyValuesClear;
    FSetXMLOnlyValues = true;
    FSetXMLOnlyValuesClear = Clear;
    SetLoadingData(true);
    const auto restore = [&] {
        SetLoadingData(false);
        FSetXMLOnlyValues = oldOnly;
        FSetXMLOnlyValuesClear = oldClear;
    };
    try {
        Formul->SetXMLDirect(Value);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TRozliczenie::SetXMLPodsumowanieData(const QString& Value) {
    // Blank text is passed on as an empty node and is no error; text that cannot be parsed throws.
    // A parsed document without a ROZLICZENIE element gives an empty node too.
    if (Value.trimmed().isEmpty()) return SetXMLPodsumowanieData(pugi::xml_node());
    const std::unique_ptr<pugi::xml_document> doc = TakeParsedRozliczenieXML(Value);
    if (!doc)
        throw ERycoError(
            QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa."));
    SetXMLPodsumowanieData(doc->child("ROZLICZENIE"));
}

// If the text cannot be produced the answer is true, so the caller is told of changes rather than
// of none. The flag is set here and in ResetModified alike, so both texts are made in the same
// mode.
bool TRozliczenie::Modified() {
    rozliczenie::TRestoreFlag g(FInGettingModified, true);
    try {
        return GetXML() != FModifiedXML;
    } catch (...) {
        return true;
    }
}

void TRozliczenie::ResetModified() {
    // When the core keeps no reference, FModifiedXML stays as it was and the cost of building the
    // text is spared.
    if (FRozliczenieCore && !FRozliczenieCore->KeepsModifiedReference()) return;
    rozliczenie::TRestoreFlag g(FInGettingModified, true);
    FModifiedXML = GetXML();
}

// Counts nested brackets and passes on only the outermost: on, on, off, off calls
// DoSetLoadingData(true) at the first and DoSetLoadingData(false) at the fourth. A surplus off
// cannot push the count below 0.
void TRozliczenie::SetLoadingData(bool Value) {
    if (Value) {
        if (++FLoadingDataRef == 1) DoSetLoadingData(true);
        return;
    }
    if (FLoadingDataRef > 0) --FLoadingDataRef;
    if (FLoadingDataRef == 0) DoSetLoadingData(false);
}

void TRozliczenie::SaveUndoRedoState(bool Recreate, const QString& StateXML) {
    if (LoadingData() || FLoadingFromCalc || !FUndoRedoSaveEnabled) return;
    // A new edit after undo discards the states that could be redone: with four states and index
    // 1, states 3 and 2 go and the new one becomes number 2. Removing from the end keeps the
    // remaining indexes valid.
    if (FUndoRedoIndex != -1)
        for (int i = FUndoRedoStates.Count() - 1; i > FUndoRedoIndex; --i)
            FUndoRedoStates.RemoveAndFreeIndex(i);
    // The state is the settlement as calculated: a state taken before the calculation lacks what the edit
    // moves elsewhere (the synchronised boxes), which going back to it could not make again.
    Calculate();
    AddUndoRedoState(Recreate, StateXML);
}

void TRozliczenie::AddUndoRedoState(bool Recreate, const QString& StateXML) {
    {
        rozliczenie::TRestoreFlag g(FInUndoRedoSavingState, true);
        // A text passed in is stored as it is; only an empty one makes the settlement write its
        // own.
        FUndoRedoStates.Add(
            std::make_unique<TUndoRedoObject>(StateXML.isEmpty() ? GetXML() : StateXML, Recreate));
    }
    const int limit = FRozliczenieCore ? FRozliczenieCore->UndoRedoLimit() : 20;
    // The oldest states go first, so with the limit of 20 a twenty-first pushes out number 0. With
    // a limit of 0 even the new state goes and the index becomes -1; the second condition ends the
    // loop if the limit is negative.
    while (FUndoRedoStates.Count() > limit && FUndoRedoStates.Count() > 0)
        FUndoRedoStates.RemoveAndFreeIndex(0);
    FUndoRedoIndex = FUndoRedoStates.Count() - 1;
    if (FOnUndoRedoSave) FOnUndoRedoSave(this);
}

void TRozliczenie::RestartUndoRedo(bool Calculated) {
    // The states before hold the returns as they were before the filing: going back to one gave a filed
    // return without its reference and receipt, and the next save wrote that over the filed file.
    FUndoRedoStates.Clear();
    FUndoRedoIndex = -1;
    // The two ways differ in more than the calculation: SaveUndoRedoState may decline while
    // loading or with saving switched off, which leaves the history empty, while AddUndoRedoState
    // records at once.
    if (Calculated)
        SaveUndoRedoState(false, QString());
    else
        AddUndoRedoState(false, QString());
}

// Direction is -1 for undo and 1 for redo. Undo needs an index of at least 1, since state 0 is the
// starting point; redo needs a state after the current one. False means that nothing was touched.
bool TRozliczenie::StepUndoRedo(int Direction, const TNotifyEvent& OnNeedRecreate) {
    const int target = FUndoRedoIndex + Direction;
    if (Direction < 0 ? FUndoRedoIndex < 1 : target > FUndoRedoStates.Count() - 1) return false;
    // Undo leaves the current state, redo enters the next one: the mark of that step decides.
    const bool recreate = Direction < 0 ? FUndoRedoStates.Items(FUndoRedoIndex)->Recreate()
                                        : FUndoRedoStates.Items(target)->Recreate();
    // Fetched before the index moves, as its forms are compared with those of the target further
    // down.
    const QString current = FUndoRedoIndex >= 0 ? FUndoRedoStates.Items(FUndoRedoIndex)->XML() : QString();
    FUndoRedoIndex = target;
    rozliczenie::TRestoreFlag inState(FInUndoRedoState, true);
    const QString text = FUndoRedoStates.Items(target)->XML();
    const auto kind = TDataTransfer_RodzajRozliczenia(GetRodzajRozliczeniaFromXML(text));
    // A step that adds, moves or takes away forms is read into a set made anew, as the file is opened: read
    // into the forms left by the step undone, a return an annex went back from kept what the calculation had
    // found with it there.
    const bool reshaped = rozliczenie::FormsOf(current) != rozliczenie::FormsOf(text);
    if (kind != FRodzajRozliczenia || recreate || reshaped) {
        if (OnNeedRecreate) OnNeedRecreate(this);
        // The old set lives until the new one holds the forms.
        TIntfPtr<IDataTransferSet> keep(FCustomDataTransferSet.Get());
        RecreateDataTransferSet(kind);
        // Loading the forms into the new set must not record states, which would cut the history
        // being walked through.
        rozliczenie::TRestoreFlag save(FUndoRedoSaveEnabled, false);
        LoadFromCalc();
    }
    ReadStateValues(text);
    return true;
}

void TRozliczenie::ReadStateValues(const QString& Text) {
    // Emptied before reading, so a box the state's text does not mention cannot keep a later
    // value.
    DeepEmpty();
    // The receipt a receipt annex keeps as its own is no box of the calculation: a state without it gives
    // the annex none.
    for (TPITFormul* f : FALLPITFormulList)
        if (f) f->ForgetKeptReceipt();
    // A state's file lists only the notes it has: the others go first, or an undone note would stay.
    for (TPITFormul* f : FALLPITFormulList)
        if (IDataTransferForm* form = f ? f->DataTransferForm() : nullptr) {
            form->SetNote(QString());
            for (int i = 0; i < form->ItemCount(); ++i)
                if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && !item->GetNote().isEmpty())
                    item->SetNote(QString());
        }
    SetXML(Text);
}

// Reads a text back only if its kind and its forms match the present settlement. Otherwise it
// returns false before changing anything, and the caller has to take another way. Neither the data
// set nor the position in the history is touched.
bool TRozliczenie::ReadBackValues(const QString& Text) {
    if (Text.isEmpty() || GetRodzajRozliczeniaFromXML(Text) != int(FRodzajRozliczenia) ||
        rozliczenie::FormsOf(GetXML()) != rozliczenie::FormsOf(Text))
        return false;
    rozliczenie::TRestoreFlag inState(FInUndoRedoState, true);
    ReadStateValues(Text);
    return true;
}

void TRozliczenie::SaveModifiedAndRedoUndo() {
    auto& s = rozliczenie::Saved();
    s.ModifiedXML = FModifiedXML;
    s.Index = FUndoRedoIndex;
    s.States.CopyFrom(FUndoRedoStates);
}

// Copies from the slot without emptying it, so it can be called again. Before any save it yields
// an empty reference and an empty history.
void TRozliczenie::LoadModifiedAndRedoUndo() {
    const auto& s = rozliczenie::Saved();
    FModifiedXML = s.ModifiedXML;
    FUndoRedoIndex = s.Index;
    FUndoRedoStates.CopyFrom(s.States);
}

void TRozliczenie::FillKwotyAutoryzacyjne(TImportKwotaAytoryzacyjnaList& Value) {
    FKwotyAutoryzacyjne = FKwotyAutoryzacyjne.trimmed();
    if (!FKwotyAutoryzacyjne.isEmpty()) Value.SetAsString(FKwotyAutoryzacyjne);
}

// Made on first use, for the kind of settlement valid at that moment, and then kept; the pointer
// stays owned by the settlement.
TImportKwotaAytoryzacyjnaList* TRozliczenie::EnsureKwotaAutoryzacyjnaList() {
    if (!FKwotaAutoryzacyjnaList) {
        FKwotaAutoryzacyjnaList = std::make_unique<TImportKwotaAytoryzacyjnaList>();
        FillDefaultKwotyAutoryzacyjne(*FKwotaAutoryzacyjnaList);
    }
    return FKwotaAutoryzacyjnaList.get();
}

void TRozliczenie::StoreKwotyAutoryzacyjne() {
    if (!FKwotaAutoryzacyjnaList) return;
    // Works on the live list, so candidates without an amount are gone from what
    // EnsureKwotaAutoryzacyjnaList returns afterwards too. If that list was never made, the stored
    // text stays untouched.
    FKwotaAutoryzacyjnaList->RemoveEmptyCurrency();
    FKwotyAutoryzacyjne = FKwotaAutoryzacyjnaList->AsString();
}

void TRozliczenie::FillDefaultKwotyAutoryzacyjne(TImportKwotaAytoryzacyjnaList& List) {
    FillDefaultKwotyAutoryzacyjneList(List, FRodzajRozliczenia);
}

// Accepts an old symbol that begins the new one, or one that does so after its beginning is
// renamed. After a renaming the prefix may run either way, so "PIT37X", tried as "P37X", also
// matches "P37". Case plays no part.
bool TRozliczenie::OldRycoSymbolMatches(const QString& OldSymbol, const QString& Symbol) const {
    if (Symbol.startsWith(OldSymbol, Qt::CaseInsensitive)) return true;
    for (const auto& rule : rozliczenie::kRenames) {
        const QString a = QString::fromLatin1(rule[0]);
        if (!OldSymbol.startsWith(a, Qt::CaseInsensitive)) continue;
        QString s = OldSymbol;
        s.replace(s.indexOf(a, 0, Qt::CaseInsensitive), a.size(), QString::fromLatin1(rule[1]));
        if (Symbol.startsWith(s, Qt::CaseInsensitive) || s.startsWith(Symbol, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Keeps the pointer, not a copy; registering a year again replaces its array. FindFormulSymbols
// returns null for a year never registered.
void RegisterFormulSymbols(int Year, const TFormulNameArray* Symbols) {
    auto& r = rozliczenie::Symbols();
    std::lock_guard g(r.Lock);
    for (auto& i : r.Items)
        if (i.first == Year) {
            i.second = Symbols;
            return;
        }
    r.Items.emplace_back(Year, Symbols);
}

const TFormulNameArray* FindFormulSymbols(int Year) {
    auto& r = rozliczenie::Symbols();
    std::lock_guard g(r.Lock);
    for (const auto& i : r.Items)
        if (i.first == Year) return i.second;
    return nullptr;
}

void RejestrujRozliczenie2022() {
    RegisterFormulSymbols(ROK_Transfer, &cFormulSymbols());
    RejestrujKlasyRozliczenia2022();
}

void TRozliczenie::CalcLock(bool Value) {
    FCalcLock = Value;
    for (int i = 0; i < FFormulCollections->Count(); ++i)
        FFormulCollections->Items(i)->CalcLock(Value);
}

// Moves one box to another value and back, so that the calculation that follows has a change to
// act on, with no lasting effect on the data. An integer box is preferred, a yes/no box is used if
// there is none, and without either only Calculate runs.
void TRozliczenie::ForceCalculate() {
    const auto firstOf = [this](TDataTransferType type) -> TIntfPtr<IDataTransferItem> {
        for (TPITFormul* f : FALLPITFormulList)
            if (IDataTransferForm* form = f->DataTransferForm())
                for (int i = 0, n = form->ItemCount(); i < n; ++i) {
                    auto item = form->GetItem(i);
                    if (item && item->DataType() == type) return item;
                }
        return nullptr;
    };
    if (auto item = firstOf(dtt_Integer)) {
        const bool empty = item->GetIsEmpty();
        const int32_t v = item->GetAsInt();
        const auto state = item->GetValueState();
        const auto restore = [&] {
            // The value goes first: writing it may alter the emptiness and the state, so these two
            // are put back after it, in that order.
            item->SetAsInt(v);
            if (empty) item->SetIsEmpty(true);
            item->SetValueState(state);
        };
        try {
            item->SetAsInt(v + 1);
        } catch (...) {
            restore();
            throw;
        }
        restore();
    } else if (auto flag = firstOf(dtt_Bool)) {
        const bool empty = flag->GetIsEmpty();
        const bool v = flag->GetAsBool();
        const auto state = flag->GetValueState();
        flag->SetAsBool(!v);
        flag->SetAsBool(v);
        if (empty) flag->SetIsEmpty(true);
        flag->SetValueState(state);
    }
    Calculate();
}

// Caches the structure for the present kind. The kind is remembered even when CanCreate gives
// null, so a failed creation is not tried again until the kind changes. A change of kind destroys
// the old entry, so do not hold the pointer across one.
TXMLRozliczenie* TRozliczenie::XMLRozliczenie() {
    const int kind = int(FRodzajRozliczenia);
    if (FXMLRozliczenieKind != kind || (FXMLRozliczenie && FXMLRozliczenie->RodzajRozliczenia() != kind)) {
        // The old entry goes first: its destruction tells the collections to drop what they cached.
        FXMLRozliczenie.reset();
        FXMLRozliczenieKind = kind;
        FXMLRozliczenie =
            TXMLRozliczenie::CanCreate(FCalcModuleNG ? FCalcModuleNG->GetResourceHandle() : nullptr, kind);
    }
    return FXMLRozliczenie.get();
}

// Applies the structure in two passes over all collections, with
// FCreatingXMLStructureDeleteOnlyMainFormul set in the first and cleared in the second. Undo
// saving is off meanwhile, so the whole change becomes a single state marked for recreation. A
// null Value changes no forms but still records that state.
void TRozliczenie::SetXMLRozliczenie(TXMLRozliczenie* Value) {
    FUndoRedoSaveEnabled = false;
    FCreatingXMLStructure = true;
    FCreatingXMLStructureDeleteOnlyMainFormul = true;
    const auto pass = [&] {
        if (!Value) return;
        for (TXMLNode* child : Value->ChildNodes())
            if (auto* entry = dynamic_cast<TXMLFormul*>(child))
                for (int i = 0; i < FFormulCollections->Count(); ++i)
                    FFormulCollections->Items(i)->CreateStructure(entry);
    };
    try {
        try {
            pass();
        } catch (...) {
            FCreatingXMLStructureDeleteOnlyMainFormul = false;
            throw;
        }
        FCreatingXMLStructureDeleteOnlyMainFormul = false;
        pass();
    } catch (...) {
        FCreatingXMLStructure = false;
        // Must come before the save, which returns at once while this flag is off. The state is
        // recorded on failure too, since part of the structure may already have changed.
        FUndoRedoSaveEnabled = true;
        SaveUndoRedoState(true, QString());
        throw;
    }
    FCreatingXMLStructure = false;
    FUndoRedoSaveEnabled = true;
    SaveUndoRedoState(true, QString());
}

// Really adds the form and returns it; it is no mere question. Null means no collection or that
// nothing was added.
TPITFormul* TRozliczenie::CanAdd(TFormulCollection* FormulCollection, TKogoDanePIT Kogo) {
    return FormulCollection ? FormulCollection->AddExternal(Kogo) : nullptr;
}

TPITFormul* TRozliczenie::AddFormul(const QString& CollectionSymbol, TKogoDanePIT Kogo) {
    TFormulCollection* c = FFormulCollections->GetCollectionBySymbol(CollectionSymbol);
    return c ? c->AddExternal(Kogo) : nullptr;
}

void TRozliczenie::ToCalculate() {
    IDataTransferSet* set = CustomDataTransferSet();
    if (!set) return;
    for (int i = 0, n = set->FormCount(); i < n; ++i) {
        TIntfPtr<IDataTransferForm> form = set->GetForms(i);
        if (!form || form->ItemCount() == 0) continue;
        TIntfPtr<IDataTransferItem> item = form->GetItem(0);
        if (!item) continue;
        // Flipped twice, the lock ends as it was, and only what the setter itself sets off
        // remains. The first box of the first form that has one is enough.
        item->SetCalcLockByUser(!item->GetCalcLockByUser());
        item->SetCalcLockByUser(!item->GetCalcLockByUser());
        return;
    }
}

void TRozliczenie::AddEditAfterSendTimeStamp() {
    for (TPITFormul* f : FALLPITFormulList)
        if (IDataTransferForm* form = f->DataTransferForm(); form && form->FindItem(600))
            f->EditAfterSendTimeStamp().SetTimeStamp();
}

// One form without a stamp is enough for true; a settlement without forms gives false.
bool TRozliczenie::IsEditAfterSendTimeStampEmpty() {
    for (TPITFormul* f : FALLPITFormulList)
        if (f->EditAfterSendTimeStamp().IsEmpty()) return true;
    return false;
}

bool TRozliczenie::PodatnikBezMalzonka() {
    // Walks a copy of the list, so the loop stays valid if a call adds or removes forms in the
    // original. SetPodatnikBezMalzonka and SetNType do the same.
    for (TPITFormul* f : std::vector<TPITFormul*>(FALLPITFormulList))
        if (f->PodatnikBezMalzonka()) return true;
    return false;
}

void TRozliczenie::SetPodatnikBezMalzonka(bool Value) {
    for (TPITFormul* f : std::vector<TPITFormul*>(FALLPITFormulList))
        f->SetPodatnikBezMalzonka(Value);
}

void TRozliczenie::SetAllFormulToPrint() {
    // An input form is never printed, nor a receipt kept under a return it is not of.
    for (TPITFormul* f : FALLPITFormulList)
        f->SetPrintFormul(!f->IsFormularzWejsciowy() && !f->ReceiptOfAnotherReturn());
}

void TRozliczenie::SetIsNotNewFormuls() {
    for (TPITFormul* f : FALLPITFormulList)
        f->SetIsNew(false);
}

void TRozliczenie::SetNType() {
    for (TPITFormul* f : std::vector<TPITFormul*>(FALLPITFormulList))
        f->SetNType();
}

// Adds an empty form of the same sort and person under Dest, then fills it from the source's XML.
// The source stays where it is. NewFormul is nulled first, so every false return leaves it null.
bool TRozliczenie::CopySubFormul(TPITFormul* SubFormul, TPITFormul* Dest, TPITFormul** NewFormul) {
    if (NewFormul) *NewFormul = nullptr;
    if (!SubFormul || !Dest) return false;
    TPITFormul* added = Dest->AddSubFormul(SubFormul, SubFormul->Kogo());
    if (!added) return false;
    added->SetXMLDirect(SubFormul->GetXML());
    if (NewFormul) *NewFormul = added;
    return true;
}

// Gives each FORM element to the first collection whose symbol matches and then stops looking,
// even if nothing could be added there. Other elements are passed over, as are forms no collection
// matches.
void TRozliczenie::ImportOldRycoXMLNode(TFormulCollections& Collections, pugi::xml_node& Node) {
    if (!Node) return;
    SortOldRycoForms(Node);
    for (pugi::xml_node form : Node.children()) {
        if (QString::fromUtf8(form.name()).compare(QLatin1String("FORM"), Qt::CaseInsensitive) != 0) continue;
        const QString symbol = XmlAttr(form, "SYMBOL");
        for (int i = 0; i < Collections.Count(); ++i) {
            TFormulCollection* c = Collections.Items(i);
            if (!OldRycoSymbolMatches(symbol, c->FormulName().Symbol)) continue;
            const TKogoDanePIT kogo = GetOldRycoFormKogo(form);
            TPITFormul* owner = c->OwnerFormul();
            // A collection under the other person's TSSER form is skipped and the search goes on,
            // so each child form lands with its own person.
            if (owner && dynamic_cast<uRozliczenie::TSSER*>(owner) && owner->Kogo() != kogo) continue;
            if (TPITFormul* f = c->AddExternal(kogo)) {
                f->SetImportOldRycoXMLNode(form);
                if (dynamic_cast<uRozliczenie::TSSER*>(f) && f->HasFormulCollections()) {
                    // CHILD_FORMS is a sibling of the form, not its child, so the TSSER forms of
                    // both persons read the same list; the check of the person above divides it
                    // between them.
                    pugi::xml_node children = form.parent().child("CHILD_FORMS");
                    ImportOldRycoXMLNode(f->FormulCollections(), children);
                }
            }
            break;
        }
    }
}

// The nodes handed to the forms point into the local document and are valid only until this method
// returns. FinishImportOldRycoXML therefore runs on every form on both the normal and the failing
// path. It comes before Calculate, and AfterImportOldRycoXML follows the calculation.
void TRozliczenie::ImportOldRycoXML(const QString& Value) {
    pugi::xml_document doc;
    const QByteArray u = Value.toUtf8();
    SetLoadingData(true);
    try {
        if (!doc.load_buffer(u.constData(), size_t(u.size())))
            throw ERycoError(
                QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa."));
        pugi::xml_node root = doc.document_element();
        BeforeImportOldRycoXML(root);
        ImportOldRycoXMLNode(*FFormulCollections, root);
        for (TPITFormul* f : std::vector<TPITFormul*>(FALLPITFormulList))
            f->FinishImportOldRycoXML();
        Calculate();
        AfterImportOldRycoXML(root);
    } catch (...) {
        for (TPITFormul* f : FALLPITFormulList)
            f->FinishImportOldRycoXML();
        SetLoadingData(false);
        ResetModified();
        throw;
    }
    // The reference is taken once the set has left its loading state.
    SetLoadingData(false);
    ResetModified();
}

// Writes the text with the persons exchanged into AXML and leaves this settlement as it is; the
// caller reads the text in if it wants the exchange. The structure is passed only for a joint
// return. The leading colons pick the free function, as the bare name would find this method.
bool TRozliczenie::ZamianaOsobNaRozliczeniu(QString& AXML) {
    return ::ZamianaOsobNaRozliczeniu(GetXML(), AXML,
                                      RodzajRozliczenia() == rrMalzonkowRazem ? XMLRozliczenie() : nullptr);
}
