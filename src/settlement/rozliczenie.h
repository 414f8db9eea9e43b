#pragma once
// The settlement document: one settlement as the user edits it in one window. This year-independent
// base keeps the kind, the data-transfer set, the undo and redo states, the modified state, the
// loading count and the authorisation amounts; the settlement of the tax year fills in the rest.
// Flow: a file is read (ReadRozliczenieXMLFile: encoding, checksum) and handed to SetXML, which gives each
// FORMULCOLLECTION of ROZLICZENIEDATA to its collection (formul.h); each FORMUL puts its FIELDs' VALUE into
// the item of their ANALYTIC (SetItemValueFromText, value_text.h). An edit saves an undo state (the same XML,
// no checksum) and calls Calculate. Saving is GetXML (every form's AddToXMLNode, then the checksum) written
// by WriteRozliczenieXMLFile (settlement_xml.h).

#include "settlement/kwoty_autoryzacyjne.h"
#include "settlement/undo_redo.h"

#include "base/intf_ptr.h"
#include "calc/framework/module_exports.h"
#include "calc/framework/notify_event_list.h"
#include "transfer/year/data_transfer_set.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class IRozliczenieCore;
class ICalcModuleNG;
class TFormulCollections;
class TFormulCollection;
class TPITFormul;
class TXMLRozliczenie;
namespace pugi {
class xml_node;
}

// A moment kept as Unix seconds of the local wall-clock time, and the attribute that stores it.
class TTimeStamp {
public:
    explicit TTimeStamp(QString XMLTag) : FXMLTag(std::move(XMLTag)) {}
    bool IsEmpty() const { return FTimeStamp == 0; }
    qint64 AsInt() const { return FTimeStamp; }
    void SetAsInt(qint64 Value) { FTimeStamp = Value; }
    QDateTime AsDateTime() const;
    void SetTimeStamp();
    void SetEmpty() { FTimeStamp = 0; }
    const QString& XMLTag() const { return FXMLTag; }
    // Attribute text: empty for an empty stamp; reading anything but a 64-bit integer empties it.
    QString SaveText() const { return IsEmpty() ? QString() : QString::number(FTimeStamp); }
    void LoadText(const QString& Text, bool Present);

private:
    qint64 FTimeStamp = 0;
    QString FXMLTag;
};

// Whose settlement it is: a person's, or an enterprise in probate's.
enum TDataTransfer_RozliczCzyje { rc_RozliczOsobaFizyczna, rc_RozliczPrzedsiebiorstwoWSpadku };

// The form-name tables of the tax years, registered by each year's registration function.
void RegisterFormulSymbols(int Year, const TFormulNameArray* Symbols);
const TFormulNameArray* FindFormulSymbols(int Year);
// The year 2022: its form-name table.
void RejestrujRozliczenie2022();

class TRozliczenie {
public:
    using TNotifyEvent = std::function<void(TRozliczenie*)>;

    TRozliczenie(IRozliczenieCore* RozliczenieCore, TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    virtual ~TRozliczenie();
    TRozliczenie(const TRozliczenie&) = delete;
    TRozliczenie& operator=(const TRozliczenie&) = delete;

    IRozliczenieCore* RozliczenieCore() const { return FRozliczenieCore; }
    ICalcModuleNG* CalcModuleNG() const { return FCalcModuleNG; }
    const QString& Rok() const { return FRok; }
    const QString& Version() const { return FVersion; }
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia() const { return FRodzajRozliczenia; }
    IDataTransferSet* CustomDataTransferSet() const { return FCustomDataTransferSet.Get(); }
    TNotifyEventList& OnDestroy() { return FOnDestroy; }
    // Told with each form (TPITFormul*) just before it is freed, its annexes first: whatever shows the form
    // lets it go here. Not told while the settlement itself goes.
    TNotifyEventList& OnFormulDeleting() { return FOnFormulDeleting; }
    void FormulDeleting(TPITFormul* Formul);

    // The top-level collections and every instance of the settlement in creation order.
    TFormulCollections& FormulCollections() { return *FFormulCollections; }
    std::vector<TPITFormul*>& AllPITFormulList() { return FALLPITFormulList; }
    TPITFormul* GetFormulByInternalID(const QString& Value) const;
    // Whether F is still one of the settlement's forms: what a timer, a table row or a plug-in's call kept
    // is asked first, as the form may have gone in between.
    bool HoldsFormul(const TPITFormul* F) const;
    void DeleteFormul(TPITFormul* PITFormul);
    virtual bool IsFormularzWejsciowy(int Kind) const { return false; }
    virtual void Calculate() {}
    // The summary report ("RAPORT" XML) and the change of kind with its recalculation: the tax year's.
    virtual QString GetPodsumowanieRaport() { return {}; }
    virtual void ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia) {}
    // While set, instances are made for forms already in the set (no form is created).
    bool InitializingValues() const { return FInitializingValues; }
    void SetInitializingValues(bool Value) { FInitializingValues = Value; }
    bool CreatingXMLStructure() const { return FCreatingXMLStructure; }

    // XML of the settlement (the tax year's operations).
    virtual QString GetXML() { return {}; }
    virtual void SetXML(const QString&) {}
    QString XML() { return GetXML(); }
    void SetXMLOnlyValues(const QString& Value, bool Clear);
    bool SetXMLOnlyValuesMode() const { return FSetXMLOnlyValues; }
    bool SetXMLOnlyValuesClearMode() const { return FSetXMLOnlyValuesClear; }
    // One instance takes a form's whole XML, whoever's it was, as a values-only load takes it.
    void SetFormulXMLOnlyValues(TPITFormul* Formul, const QString& Value, bool Clear);
    // The persons' values (the summary data) of a settlement's XML; a blank text empties them.
    void SetXMLPodsumowanieData(const QString& Value);
    virtual void SetXMLPodsumowanieData(const pugi::xml_node& RozliczenieXMLNode) {}

    // Modified state: a comparison of XML texts; never raises.
    bool Modified();
    void ResetModified();
    const QString& ModifiedXML() const { return FModifiedXML; }
    void SetModifiedXML(const QString& Value) { FModifiedXML = Value; }
    // Made by a conversion, an import or a merge and kept nowhere yet: changed until it is saved.
    void MarkUnsaved() { FModifiedXML.clear(); }
    bool MarkedUnsaved() const { return FModifiedXML.isEmpty(); }

    // Loading count: the set is told on the step from 0 to 1 and back to 0.
    virtual bool GetLoadingData() { return false; }
    bool LoadingData() { return GetLoadingData(); }
    void SetLoadingData(bool Value);
    int LoadingDataRef() const { return FLoadingDataRef; }
    bool LoadingFromCalc() const { return FLoadingFromCalc; }
    void SetLoadingFromCalc(bool Value) { FLoadingFromCalc = Value; }

    // Undo and redo.
    void SaveUndoRedoState(bool Recreate, const QString& StateXML);
    // The settlement as it stands becomes the only state: an answer of a filing is no step to take back.
    // Calculated false: the first state is the settlement as it stands, uncalculated (a copy made with a
    // change the calculation has not seen yet).
    void RestartUndoRedo(bool Calculated = true);
    virtual bool Undo(const TNotifyEvent& OnNeedRecreate) { return false; }
    virtual bool Redo(const TNotifyEvent& OnNeedRecreate) { return false; }
    // The values of a settlement text read back into the same forms: a change taken back before it became
    // a step leaves nothing it gave behind. False, and nothing read, where the kind or the forms differ.
    bool ReadBackValues(const QString& Text);
    bool CanUndo() const { return FUndoRedoIndex > 0; }
    bool CanRedo() const { return FUndoRedoIndex < FUndoRedoStates.Count() - 1; }
    int UndoRedoIndex() const { return FUndoRedoIndex; }
    const TUndoRedoList& UndoRedoStates() const { return FUndoRedoStates; }
    bool UndoRedoSaveEnabled() const { return FUndoRedoSaveEnabled; }
    void SetUndoRedoSaveEnabled(bool Value) { FUndoRedoSaveEnabled = Value; }
    bool InUndoRedoState() const { return FInUndoRedoState; }
    bool InUndoRedoSavingState() const { return FInUndoRedoSavingState; }
    // Whether a form of the kind is one joint form of spouses settling jointly.
    virtual bool IsFormulJoint(int Kind) const { return false; }
    void SetOnUndoRedoSave(TNotifyEvent Value) { FOnUndoRedoSave = std::move(Value); }
    void SaveModifiedAndRedoUndo();
    void LoadModifiedAndRedoUndo();

    // Authorisation amounts.
    const QString& KwotyAutoryzacyjne() const { return FKwotyAutoryzacyjne; }
    void SetKwotyAutoryzacyjne(const QString& Value) { FKwotyAutoryzacyjne = Value; }
    bool IsKwotaAutoryzacyjnaExists() const { return !FKwotyAutoryzacyjne.trimmed().isEmpty(); }
    void FillKwotyAutoryzacyjne(TImportKwotaAytoryzacyjnaList& Value);
    TImportKwotaAytoryzacyjnaList* EnsureKwotaAutoryzacyjnaList();
    TImportKwotaAytoryzacyjnaList* KwotaAutoryzacyjnaList() const { return FKwotaAutoryzacyjnaList.get(); }
    void StoreKwotyAutoryzacyjne();
    void FreeKwotaAutoryzacyjnaList() { FKwotaAutoryzacyjnaList.reset(); }
    virtual void FillDefaultKwotyAutoryzacyjne(TImportKwotaAytoryzacyjnaList& List);

    // Makes the engine recalculate: one integer box (else one yes/no box) is changed and put back as found.
    void ForceCalculate();
    // The calculation lock of every box of every form (annexes included); kept as the last value set.
    void CalcLock(bool Value);
    bool GetCalcLock() const { return FCalcLock; }

    virtual bool OldRycoSymbolMatches(const QString& OldSymbol, const QString& Symbol) const;

    bool KorektaMode() const { return FKorektaMode; }
    void SetKorektaMode(bool Value) { FKorektaMode = Value; }
    const QString& Opis() const { return FOpis; }
    void SetOpis(const QString& Value) { FOpis = Value; }
    bool LoadOPPLock() const { return FLoadOPPLock; }
    void SetLoadOPPLock(bool Value) { FLoadOPPLock = Value; }
    // Import modes the import manager sets before it loads values; a new set resets them.
    bool ImportDontPodsumowanie() const { return FImportDontPodsumowanie; }
    void SetImportDontPodsumowanie(bool Value) { FImportDontPodsumowanie = Value; }
    bool ImportDontClearValueOnPodsumowanie() const { return FImportDontClearValueOnPodsumowanie; }
    void SetImportDontClearValueOnPodsumowanie(bool Value) { FImportDontClearValueOnPodsumowanie = Value; }
    // Messages of the identification data and of the summary page (the year's set carries them).
    virtual void SetKomunikatyPodsumowanie(bool Value) {}
    virtual bool GetKomunikatyPodsumowanie() { return false; }
    // The defaults of the organisation list's default organisation, through the setters.
    void UpdateOPP_DefaultKRS();
    void UpdateOPP_DefaultName();
    void UpdateOPP_DefaultCel();
    virtual void SetOPP_DefaultKRS(const QString& Value) {}
    virtual void SetOPP_DefaultName(const QString& Value) {}
    virtual void SetOPP_DefaultCel(const QString& Value) {}

    // --- structure binding, settlement-wide switches, annex moves and the old-file import ---
    using TFormulEvent = std::function<void(TPITFormul*)>;
    // The structure entry of the current kind, made anew when the kind changed; nullptr without one.
    TXMLRozliczenie* XMLRozliczenie();
    // Binds the settlement to a structure: surplus main forms go first, then every form is built.
    void SetXMLRozliczenie(TXMLRozliczenie* Value);
    bool CreatingXMLStructureDeleteOnlyMainFormul() const {
        return FCreatingXMLStructureDeleteOnlyMainFormul;
    }
    const TFormulEvent& OnCreateFormul() const { return FOnCreateFormul; }
    void SetOnCreateFormul(TFormulEvent Value) { FOnCreateFormul = std::move(Value); }
    bool InGettingModified() const { return FInGettingModified; }
    void SetInGettingModified(bool Value) { FInGettingModified = Value; }
    bool SendingToEdek() const { return FSendingToEdek; }
    void SetSendingToEdek(bool Value) { FSendingToEdek = Value; }

    // Adds an instance; the year asks the user first for some forms. Nullptr when nothing was added.
    virtual TPITFormul* CanAdd(TFormulCollection* FormulCollection, TKogoDanePIT Kogo);
    virtual TPITFormul* AddFormulByGUID(const QString& GUID) { return nullptr; }
    // The first top-level collection of the symbol adds an instance.
    TPITFormul* AddFormul(const QString& CollectionSymbol, TKogoDanePIT Kogo);

    // Makes the engine recalculate without changing a value (one lock flag flipped twice).
    void ToCalculate();
    void AddEditAfterSendTimeStamp();
    bool IsEditAfterSendTimeStampEmpty();
    bool PodatnikBezMalzonka();
    void SetPodatnikBezMalzonka(bool Value);
    // The deceased-spouse flag of a person (the new settlement marks the spouse's); the year keeps it in the
    // person's record.
    virtual bool GetMalzonekZmarl(TKogoDanePIT Kogo) { return false; }
    virtual void SetMalzonekZmarl(TKogoDanePIT Kogo, bool Value) {}
    void SetAllFormulToPrint();
    void SetIsNotNewFormuls();
    void SetNType();
    virtual TDataTransfer_RozliczCzyje GetRozliczCzyje() { return rc_RozliczOsobaFizyczna; }
    TDataTransfer_RozliczCzyje RozliczCzyje() { return GetRozliczCzyje(); }
    virtual void ClearPodsumowanie(TKogoDanePIT Kogo) {}

    // Copies an annex under Dest (same kind, same person); NewFormul is the copy.
    bool CopySubFormul(TPITFormul* SubFormul, TPITFormul* Dest, TPITFormul** NewFormul = nullptr);
    // Moves the person's annexes of the class from Source to Dest; nothing is deleted unless all copied.
    template <class T> bool MoveSubFormuls(TKogoDanePIT Kogo, TPITFormul* Source, TPITFormul* Dest);
    template <class T> std::vector<T*> FormulListByClass(int Kogo = -1);
    template <class T> T* FormulByClassFirst(int Kogo = -1) {
        const auto l = FormulListByClass<T>(Kogo);
        return l.empty() ? nullptr : l.front();
    }
    template <class T> int FormulByClassCount(int Kogo = -1) {
        return int(FormulListByClass<T>(Kogo).size());
    }

    // A document of the older program line: its "FORM" elements fill new instances.
    void ImportOldRycoXML(const QString& Value);
    virtual void SortOldRycoForms(pugi::xml_node& Node) {}
    virtual void BeforeImportOldRycoXML(pugi::xml_node& Node) {}
    virtual void AfterImportOldRycoXML(pugi::xml_node& Node) {}
    virtual TKogoDanePIT GetOldRycoFormKogo(const pugi::xml_node& FormNode) { return kogo_podatnika; }
    // The document with the persons swapped (kinds 3 and 4); false for the other kinds.
    bool ZamianaOsobNaRozliczeniu(QString& AXML);
    // Offers the "FORM" children of Node to the collections, in document order.
    void ImportOldRycoXMLNode(TFormulCollections& Collections, pugi::xml_node& Node);

protected:
    // Common initialisation: the kind, the set (made when none is given), the collections.
    void Initialize(TDataTransfer_RodzajRozliczenia Kind, IDataTransferSet* Set);
    virtual void DoSetLoadingData(bool Value) {}
    virtual void MakeDataTransferSet() {}
    virtual void InitDataTransferSet();
    virtual void CreateFormulCollections() {}
    virtual void LoadFromCalc() {}
    virtual void DeepEmpty() {}
    // A new set of the given kind from the year's module, made the settlement's own with the settings of the
    // set it replaces.
    virtual void RecreateDataTransferSet(TDataTransfer_RodzajRozliczenia Kind) {}

    // One step of undo (-1) or redo (+1) as the settlement of the tax year takes it.
    bool StepUndoRedo(int Direction, const TNotifyEvent& OnNeedRecreate);
    void ReadStateValues(const QString& Text);

    void SetDataTransferSet(IDataTransferSet* Set) { FCustomDataTransferSet = Set; }
    void SetRodzaj(TDataTransfer_RodzajRozliczenia Value) { FRodzajRozliczenia = Value; }
    void SetRok(const QString& Value) { FRok = Value; }
    void SetVersion(const QString& Value) { FVersion = Value; }

    IRozliczenieCore* FRozliczenieCore;
    ICalcModuleNG* FCalcModuleNG;
    bool FLoadingFromCalc = false;
    bool FUndoRedoSaveEnabled = true;
    bool FInUndoRedoSavingState = false;
    bool FInGettingModified = false;
    int FLoadingDataRef = 0;
    bool FImportDontPodsumowanie = false;
    bool FInUndoRedoState = false;
    bool FSetXMLOnlyValues = false, FSetXMLOnlyValuesClear = false;
    bool FCreateOnlyFormylStructure = false;
    bool FLoadOPPLock = false;
    bool FImportDontClearValueOnPodsumowanie = false;
    bool FInitializingValues = false;
    bool FCreatingXMLStructure = false;
    bool FCalcLock = false;
    std::vector<TPITFormul*> FALLPITFormulList;
    std::unique_ptr<TFormulCollections> FFormulCollections;

private:
    // The settlement as it stands (or StateXML) as the newest undo state, the oldest dropped past the limit.
    void AddUndoRedoState(bool Recreate, const QString& StateXML);
    TNotifyEvent FOnUndoRedoSave;
    QString FOpis;
    QString FRok = QStringLiteral("0");
    QString FVersion = QStringLiteral("0.4");
    TDataTransfer_RodzajRozliczenia FRodzajRozliczenia = rrUndefined;
    TIntfPtr<IDataTransferSet> FCustomDataTransferSet;
    QString FModifiedXML;
    TUndoRedoList FUndoRedoStates;
    int FUndoRedoIndex = -1;
    std::unique_ptr<TImportKwotaAytoryzacyjnaList> FKwotaAutoryzacyjnaList;
    QString FKwotyAutoryzacyjne;
    TNotifyEventList FOnDestroy;
    TNotifyEventList FOnFormulDeleting;
    bool FKorektaMode = false;
    std::unique_ptr<TXMLRozliczenie> FXMLRozliczenie;
    int FXMLRozliczenieKind = -1;
    bool FCreatingXMLStructureDeleteOnlyMainFormul = false;
    bool FSendingToEdek = false;
    TFormulEvent FOnCreateFormul;
};

// Where a form stands in its settlement: its id after those of its owners. An id alone is the form's place in
// its collection, which a PIT/ZG under the PIT-36 shares with the one under the PIT-38.
QStringList FormulPath(TPITFormul* Formul);
// The form at that place in a settlement (a copy made from the same text); nullptr where none stands there.
TPITFormul* FormulAtPath(TRozliczenie* Rozliczenie, const QStringList& Path);
