#pragma once
// The settlement of the tax year 2022: its set comes from the year's calculation module, its
// top-level collections follow the year's form-name table, and it writes and reads the settlement XML.

#include "settlement/database_record.h"
#include "settlement/rozliczenie.h"
#include "settlement/settlement_send_2022.h"

#include <memory>

class TFormulCollection;

class TRozliczenie_2022 : public TRozliczenie, public IRozliczenieDataBaseRecord {
public:
    TRozliczenie_2022(IRozliczenieCore* RozliczenieCore, TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    ~TRozliczenie_2022() override;

    // Over an existing set (the forms are the set's): the assistant hands its data back this way.
    TRozliczenie_2022(IRozliczenieCore* RozliczenieCore, IDataTransferSet* Set);
    // A settlement read from its XML; nothing half-built survives an error.
    static std::unique_ptr<TRozliczenie_2022> Recreate(IRozliczenieCore* RozliczenieCore, const QString& XML);
    // A settlement around an existing set, with its first undo state.
    static std::unique_ptr<TRozliczenie_2022> Recreate(IRozliczenieCore* RozliczenieCore,
                                                       IDataTransferSet* Set);

    QString GetXML() override;
    void SetXML(const QString& Value) override;
    using TRozliczenie::SetXMLPodsumowanieData;
    void SetXMLPodsumowanieData(const pugi::xml_node& RozliczenieXMLNode) override;
    bool GetLoadingData() override;
    void SetKomunikatyPodsumowanie(bool Value) override;
    bool GetKomunikatyPodsumowanie() override;
    void SetOPP_DefaultKRS(const QString& Value) override;
    void SetOPP_DefaultName(const QString& Value) override;
    void SetOPP_DefaultCel(const QString& Value) override;
    bool Undo(const TNotifyEvent& OnNeedRecreate) override { return StepUndoRedo(-1, OnNeedRecreate); }
    bool Redo(const TNotifyEvent& OnNeedRecreate) override { return StepUndoRedo(+1, OnNeedRecreate); }
    void Calculate() override;
    bool IsFormularzWejsciowy(int Kind) const override;
    bool IsFormulJoint(int Kind) const override;
    void LoadFromCalc() override;
    // The summary report ("RAPORT" XML) of the settlement's set.
    QString GetPodsumowanieRaport() override;

    // Kind conversion: the old set and instances come back when the new set cannot be built or loaded.
    void ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia Kind) override;
    bool CanDeleteFormul(TFormulCollection* FormulCollection, TPITFormul* PITFormul,
                         QString& CanDeleteMessage);
    // The year-independent class ("TPIT11", "TPITR", "TPIT40A11A", "TPIT8C") whose help page this is.
    static QString FormulClassByGUID(const QString& GUID);
    static QString GetFormulCaptionBySymbol(const QString& Symbol);

    // The instance class of a top-level kind: "T" + the kind's name + "_2022".
    static QString FormulClassName(int Kind);
    static bool IsTopLevelKind(int Kind);
    // Forms the user copies from a payer's document (PIT-11, PIT-8C, PIT-40A/11A, PIT-R).
    static bool IsInputFormKind(int Kind);

    // --- structure, adding, persons and the older program's documents ---
    // A new settlement with the instances a structure entry prescribes.
    static std::unique_ptr<TRozliczenie_2022> CreateStructure(IRozliczenieCore* RozliczenieCore,
                                                              TXMLRozliczenie* XMLRozliczenie,
                                                              TFormulEvent OnCreateFormul = {});
    // The PIT-40A/11A collection asks which of the two it is; forms with an N and an S variant ask
    // the variant unless the settlement already decides it.
    TPITFormul* CanAdd(TFormulCollection* FormulCollection, TKogoDanePIT Kogo) override;
    // A PIT-8C, PIT-40A/11A or PIT-R for the person whose help page this is.
    TPITFormul* AddFormulByGUID(const QString& GUID) override;
    static QString FormulClassByGUID(const QString& GUID, TKogoDanePIT Kogo);
    TDataTransfer_RozliczCzyje GetRozliczCzyje() override;
    bool GetMalzonekZmarl(TKogoDanePIT Kogo) override;
    void SetMalzonekZmarl(TKogoDanePIT Kogo, bool Value) override;
    void ClearPodsumowanie(TKogoDanePIT Kogo) override;
    // Empties the tax office and the ten address values of the person.
    void ClearOsobaUrzadIAdres(TKogoDanePIT Kogo);
    bool OldRycoSymbolMatches(const QString& OldSymbol, const QString& Symbol) const override;
    void SortOldRycoForms(pugi::xml_node& Node) override;
    // The sequence value of an older program's "FORM" (its box "4"); -1 without one.
    static int OldRycoFormSequence(const pugi::xml_node& Form);
    void BeforeImportOldRycoXML(pugi::xml_node& Node) override;
    void AfterImportOldRycoXML(pugi::xml_node& Node) override;
    TKogoDanePIT GetOldRycoFormKogo(const pugi::xml_node& FormNode) override;

    // --- the persons and the settlement database ---
    // The identification and address of a person as the database record keeps them.
    TDaneOsobyRecord GetDaneOsobyRecord(TKogoDanePIT Kogo);
    void AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo) override;
    // NAME=VALUE lines (CR LF) of the person's identification and address; empty values left out.
    QString GetOsobaDataToDataBaseRecord(TKogoDanePIT Kogo);
    // Reads such lines back: a value given is written, a missing or empty one empties its item.
    void SetOsobaDataFromDataBaseRecord(const QString& DaneOsoby, TKogoDanePIT Kogo);

    // --- e-filing from the settlement ---
    // Sends every marked main form with its annexes through the year's adapter; true when results were
    // stored.
    bool SendToEdek(intptr_t Handle, const TNotifyEvent& OnSendSaveEvent,
                    const TOnSendErrorEvent& OnSendErrorEvent, const TOnSendUPOPrintEvent& OnSendUPOPrint);
    // Stores the adapter's status, reference number and result text in the sent instances.
    bool SaveEdekStatus(ICustomSendToEDeklaracje* SendToEDeklaracje,
                        const std::vector<TPITFormul*>& FormulList, const TNotifyEvent& OnSaveSendEvent);

protected:
    void DoSetLoadingData(bool Value) override;
    void MakeDataTransferSet() override;
    void InitDataTransferSet() override;
    void CreateFormulCollections() override;
    void DeepEmpty() override;
    void RecreateDataTransferSet(TDataTransfer_RodzajRozliczenia Kind) override;
};

// The names of the person values of the blocks "PODZIALKWOTPODATNIK" and "PODZIALKWOTMALZONEK".
const QStringList& PodzialKwotNames();
