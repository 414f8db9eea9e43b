/*
 * Gives the rest of the program two ways into one settlement: the abstract IDataTransferSet for
 * interface callers, and the concrete TDataTransferSet, which IDataTransferSet_RycoEx leads back
 * to. The typed getters differ mainly in how a form is keyed: by person alone, by person and
 * index, or by index alone. Each keying has its own kind of store, and the private helpers
 * GetSingle and GetListed take such a store together with a factory and a map name. The wrappers
 * sit in those stores as bare pointers beside the form set, so detaching wrappers has to come
 * before freeing the form set.
 */
#pragma once
// TDataTransferSet: the data-transfer view of one 2022 settlement. It owns the settlement's form set, hands
// out one wrapper per form by person and index (making the model form and its wrapper on request), and has
// the form set calculated so that the wrappers learn which boxes changed.
// Flow: a form asked for by person and index is added to the form set (AddForm) and wrapped; its field map
// (RunFieldMap, field_map_family.h) then registers one data-transfer item per map line, bound to the model
// box its analytic names. The settlement reads and writes only those items; Calculate runs each wrapper's
// form and routes the changes the calculation made on to the items that show them.

#include "transfer/data_transfer_params.h"
#include "transfer/data_transfer_set_base.h"
#include "transfer/year/year_wrappers.h"

#include <memory>

// Names are enough for these types because the header only passes pointers to them or names them
// in return types. TPodatnik is the one to watch: it also sits in a unique_ptr member, so code
// that destroys a set needs its full definition.
class TZestawFormularzy;
class TPFTekst;
class TDataTransferSet;
class TPodatnik;
class IPodatnik;
class IVarFieldTree;

// The values run from 0 (rrUndefined) to 4 (rrMalzonkowOsobno) and take one byte. Add new kinds at
// the end: one placed before rrMalzonkowRazem would move that from 3 to 4 and change the meaning
// of any number already kept. With a fixed underlying type a cast can also yield a value outside
// the list, so a switch over it should not assume only these five.
enum TDataTransfer_RodzajRozliczenia : uint8_t {
    rrUndefined,
    rrPodatnika,
    rrOsobySamotnieWychowujacejDziecko,
    rrMalzonkowRazem,
    rrMalzonkowOsobno
};
// Within this header only GetPITSkala takes this choice. As with the enum above, the enumerators
// are unscoped and land in the surrounding namespace, so the prefix keeps them from clashing with
// other names.
enum TRodzajPowiazan : uint8_t { rp_Default, rp_PIT36, rp_PIT37, rp_PIT36S };

// Virtual inheritance lets the implementing class share one ICustomDataTransferSet part among the
// bases that inherit it virtually. The price is that a static_cast from that base down to this
// interface does not compile; go through QueryInterface instead.
class IDataTransferSet : public virtual ICustomDataTransferSet {
public:
    // The text is parsed at run time, and QUuid::fromString gives a null id for text it cannot
    // parse. A mistyped digit therefore still compiles and shows up only when an interface lookup
    // fails.
    static inline const QUuid IID = QUuid::fromString(u"{E89CFFDE-7995-4D7E-AFEE-02E6092152B6}");
    // The operations of the custom set that its base interface does not carry.
    virtual bool GetCheckAllErrors() = 0;
    virtual void SetCheckAllErrors(bool Value) = 0;
    virtual void RemoveForm(IDataTransferForm* Form, bool OnlyTransfer) = 0;
    virtual int ErrorCount() = 0;
    virtual TIntfPtr<IDataTransferError> GetError(int Index) = 0;
    virtual void RemoveFormWithoutDataTransfer() = 0;
    virtual void RemoveShortLocks() = 0;
    virtual void SetSavingDataToSend(bool Value) = 0;
    virtual bool GetSavingDataToSend() = 0;
    virtual QString GetAsJSON() = 0;
    // The set's own operations.
    virtual QString GetOPP_DefaultKRS() = 0;
    virtual void SetOPP_DefaultKRS(const QString& Value) = 0;
    virtual QString GetOPP_DefaultName() = 0;
    virtual void SetOPP_DefaultName(const QString& Value) = 0;
    virtual QString GetOPP_DefaultCel() = 0;
    virtual void SetOPP_DefaultCel(const QString& Value) = 0;
    virtual void SetSynchronizationEnabled(bool Value) = 0;
    virtual bool GetSynchronizationEnabled() = 0;
    virtual void SetAutoClearShortLock(bool Value) = 0;
    virtual bool GetAutoClearShortLock() = 0;
    virtual void SetLoadingData(bool Value) = 0;
    virtual bool GetLoadingData() = 0;
    virtual TDataTransfer_RodzajRozliczenia GetRodzajRozliczenia() = 0;
    virtual void SetRodzajRozliczenia(TDataTransfer_RodzajRozliczenia Value) = 0;
    // This getter has no partner for a second form type: PIT-36 and PIT-37 share one slot per
    // person, whereas PIT-36L and PIT-36LS, or PIT-28 and PIT-28S, have separate ones. CreateNew
    // set to true lets the call add a form to the settlement, so code that only wants to look
    // should pass false.
    virtual TIntfPtr<IDataTransferPITSkala> GetPITSkala(TKogoDanePIT Kogo, bool CreateNew,
                                                        TRodzajPowiazan RodzajPowiazan) = 0;
    virtual TIntfPtr<IDataTransferPIT36L> GetPIT36L(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT36L> GetPIT36LS(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT38> GetPIT38(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT39> GetPIT39(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT28> GetPIT28(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT28> GetPIT28S(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT16A> GetPIT16A(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferDSF1> GetDSF1(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferAPAP> GetAPAP(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITCFC> GetPITCFC(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferZAP3> GetZAP3(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferNIP7> GetNIP7(TKogoDanePIT Kogo, bool CreateNew) = 0;
    // No person is passed here, nor to GetPITOPBIS: these forms belong to the settlement as a
    // whole and are told apart by index alone.
    virtual TIntfPtr<IDataTransferUPOA> GetUPOA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITCSR> GetPITCSR(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITRB> GetPITRB(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITDZ> GetPITDZ(TKogoDanePIT Kogo, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITOP> GetPITOP(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    // GetPIT11_28 and GetPIT11_29 return the same interface type but keep separate lists, so index
    // 0 in one is a different form from index 0 in the other, and the returned type does not show
    // which list it came from.
    virtual TIntfPtr<IDataTransferPIT11> GetPIT11_28(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT11> GetPIT11_29(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITR> GetPITR_21(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT40A11A> GetPIT40A11A(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT8C> GetPIT8C(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITOPBIS> GetPITOPBIS(int Index, bool CreateNew) = 0;
    virtual bool GetBuforDanychIdentyfikacyjnychAktywny() = 0;
    virtual void SetBuforDanychIdentyfikacyjnychAktywny(bool Value) = 0;
    virtual bool GetKomunikatyDanychIdentyfikacyjnychAktywne() = 0;
    virtual void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) = 0;
    virtual bool GetKomunikatyNaZakladcePodsumowaniaAktywne() = 0;
    virtual void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) = 0;
    virtual bool GetAsystentAktywny() = 0;
    virtual void SetAsystentAktywny(bool Value) = 0;
    virtual bool GetRozliczPrzedsiebiorstwoWSpadku() = 0;
    virtual TIntfPtr<IPodatnik> GetPodatnik(TKogoDanePIT Kogo) = 0;
    virtual TIntfPtr<IVarFieldTree> GetVarFieldTree() = 0;
    virtual void Calculate() = 0;
    virtual void DeepEmpty() = 0;
    virtual void SetKalkulatorHPN(bool Value) = 0;
    virtual bool GetKalkulatorHPN() = 0;
    // The untyped way in, for callers that hold the form kind as a value. It returns the common
    // form interface, so form-specific members need a further interface query. Person and index
    // are part of every call, even for kinds whose own getter takes no index.
    virtual TIntfPtr<IDataTransferForm> GetPIT(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                               bool CreateNew) = 0;

protected:
    // Being protected, the destructor stops callers from deleting a set through the interface;
    // they let go of it by releasing their TIntfPtr reference.
    ~IDataTransferSet() = default;
};

// The marker of this program's year set; through it the exports reach the set behind an interface.
class IDataTransferSet_RycoEx : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9FD3D956-F29F-42D7-8F53-E7A3029FF96E}");
    // Returns a bare pointer that holds no reference. Keep the interface pointer it was asked
    // through for as long as the result is in use.
    virtual TDataTransferSet* RycoSet() = 0;

protected:
    ~IDataTransferSet_RycoEx() = default;
};

// One override can serve both the base class and the interface when the signatures match. A pure
// virtual added to either interface has to be overridden here too, or the class becomes abstract
// and can no longer be created.
class TDataTransferSet : public TCustomDataTransferSet,
                         public virtual IDataTransferSet,
                         public virtual IDataTransferSet_RycoEx {
public:
    explicit TDataTransferSet(TDataTransfer_RodzajRozliczenia ARodzajRozliczenia);
    // Has to be defined in the source file, where TPodatnik is complete; a destructor defaulted
    // here would make the unique_ptr members fail to compile in files that see only the forward
    // declaration.
    ~TDataTransferSet() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    TDataTransferSet* RycoSet() override { return this; }

    // Null until a form set has been created. The pointer is not owned by the caller and dangles
    // once FreeZestaw has run, so fetch it again rather than keep it.
    TZestawFormularzy* Zestaw() const { return FZestaw; }
    TIntfPtr<IDataTransferParams> Params() const { return FParams; }
    // The same object as Params(), but as the class and without a reference: valid only while the
    // set keeps it in FParams.
    TCustomDataTransferParams* ParamsObj() const { return FParams.Get(); }

    // --- class operations of the base ---
    bool GetCalcEnabled() override;
    void SetCalcEnabled(bool Value) override;
    void RemoveChildForm(TDataTransferForm* Form) override;
    TFormulDataList* GetFormulDataList() override;
    TCustomZestawFormularzy* GetZestawCustom() override;

    // --- ICustomDataTransferSet and the custom operations ---
    void Clear() override;
    bool GetCheckAllErrors() override;
    void SetCheckAllErrors(bool Value) override;
    void RemoveForm(IDataTransferForm* Form, bool OnlyTransfer) override;
    int ErrorCount() override;
    TIntfPtr<IDataTransferError> GetError(int Index) override;
    void RemoveFormWithoutDataTransfer() override;
    void RemoveShortLocks() override;
    void SetSavingDataToSend(bool Value) override;
    bool GetSavingDataToSend() override;
    QString GetAsJSON() override;

    // --- IDataTransferSet ---
    QString GetOPP_DefaultKRS() override;
    void SetOPP_DefaultKRS(const QString& Value) override;
    QString GetOPP_DefaultName() override;
    void SetOPP_DefaultName(const QString& Value) override;
    QString GetOPP_DefaultCel() override;
    void SetOPP_DefaultCel(const QString& Value) override;
    void SetSynchronizationEnabled(bool Value) override;
    bool GetSynchronizationEnabled() override;
    void SetAutoClearShortLock(bool Value) override;
    bool GetAutoClearShortLock() override;
    void SetLoadingData(bool Value) override;
    bool GetLoadingData() override;
    TDataTransfer_RodzajRozliczenia GetRodzajRozliczenia() override;
    void SetRodzajRozliczenia(TDataTransfer_RodzajRozliczenia Value) override;
    TIntfPtr<IDataTransferPITSkala> GetPITSkala(TKogoDanePIT Kogo, bool CreateNew,
                                                TRodzajPowiazan RodzajPowiazan) override;
    TIntfPtr<IDataTransferPIT36L> GetPIT36L(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT36L> GetPIT36LS(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT38> GetPIT38(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT39> GetPIT39(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT28> GetPIT28(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT28> GetPIT28S(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT16A> GetPIT16A(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferDSF1> GetDSF1(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferAPAP> GetAPAP(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITCFC> GetPITCFC(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferZAP3> GetZAP3(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferNIP7> GetNIP7(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferUPOA> GetUPOA(int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITCSR> GetPITCSR(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPITRB> GetPITRB(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPITDZ> GetPITDZ(TKogoDanePIT Kogo, bool CreateNew) override;
    TIntfPtr<IDataTransferPITOP> GetPITOP(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT11> GetPIT11_28(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT11> GetPIT11_29(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITR> GetPITR_21(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT40A11A> GetPIT40A11A(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT8C> GetPIT8C(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITOPBIS> GetPITOPBIS(int Index, bool CreateNew) override;
    bool GetBuforDanychIdentyfikacyjnychAktywny() override;
    void SetBuforDanychIdentyfikacyjnychAktywny(bool Value) override;
    bool GetKomunikatyDanychIdentyfikacyjnychAktywne() override;
    void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool Value) override;
    bool GetKomunikatyNaZakladcePodsumowaniaAktywne() override;
    void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool Value) override;
    bool GetAsystentAktywny() override;
    void SetAsystentAktywny(bool Value) override;
    bool GetRozliczPrzedsiebiorstwoWSpadku() override;
    TIntfPtr<IPodatnik> GetPodatnik(TKogoDanePIT Kogo) override;
    TIntfPtr<IVarFieldTree> GetVarFieldTree() override;
    void Calculate() override;
    // Every box of the set is reckoned at the next calculation, from nothing kept of earlier runs, as in a
    // settlement read anew.
    void CalculateAllNext();
    void DeepEmpty() override;
    void SetKalkulatorHPN(bool Value) override;
    bool GetKalkulatorHPN() override;
    TIntfPtr<IDataTransferForm> GetPIT(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                       bool CreateNew) override;

    // The PIT-36/37 wrapper of the person (none when there is none).
    TDataTransferPITSkala* PITSkala(TKogoDanePIT Kogo) const;
    // The PIT-28 wrapper of the person (not the PIT-28S one; none when there is none).
    TDataTransferPIT28* PIT28Form(TKogoDanePIT Kogo) const;

private:
    // One wrapper per person, or a list per person, of one getter.
    struct TSingle {
        // Slot 0 and slot 1 stand for the two persons, and null means no wrapper has been made for
        // that one.
        TDataTransferForm_* Items[2] = {nullptr, nullptr};
    };
    using TList = std::vector<TDataTransferForm_*>;
    using TMaker = std::function<TDataTransferForm_*(TDataTransferSet*, int, TFormularz*)>;

    void CreateZestaw(TDataTransfer_RodzajRozliczenia pKind);
    // Frees the form set (after the wrappers were detached).
    void FreeZestaw();
    // The store comes by reference so that a newly made wrapper can be put in its slot. Both hooks
    // receive the model form, which gives a getter a chance to adjust it without a helper of its
    // own. An empty std::function throws std::bad_function_call when called, so any hook must be
    // tested before use.
    TDataTransferForm_* GetSingle(TSingle& pStore, TKogoDanePIT pKogo, bool pCreateNew, const QString& pClass,
                                  const TMaker& pMake, const std::function<void(TFormularz*)>& pBeforeInit,
                                  const std::function<void(TFormularz*)>& pBeforeMap, const QString& pMap);
    // Takes the list of one person, already picked, and has no hooks; the form kind and version
    // are passed as plain values instead.
    TDataTransferForm_* GetListed(TList& pList, TKogoDanePIT pKogo, int pIndex, bool pCreateNew,
                                  const QString& pClass, const TMaker& pMake, TRyco_2022 pKind, bool pSetKind,
                                  const QString& pVersion, const QString& pMap);
    // Only kogo_malzonka selects element 1; every other value, not just the taxpayer's, falls to
    // element 0. The argument must be an array of two lists, so FUPOA and FPITOPBIS, which are
    // single lists, must not be passed here.
    TList& PersonList(TList pLists[2], TKogoDanePIT pKogo) { return pLists[pKogo == kogo_malzonka ? 1 : 0]; }
    // Takes the wrapper out of the set and releases the set's reference.
    void DropWrapper(TDataTransferForm* pForm);
    void RemoveFormInternal(TDataTransferForm_* pForm, bool pOnlyTransfer);
    // Removes, children first and last first, every annex and wrapper nobody but its owner holds.
    void SweepUnheld(TDataTransferForm_* pForm);
    void RoutePendingChanges();
    void RouteFormChanges(TFormularz* pModel, TDataTransferForm* pForm);
    TDataTransferForm* WrapperOfModel(TFormNode* pModel) const;
    void SetOPPBox(TPFTekst* pBox, const QString& pValue);
    // Singles and Lists build a fresh vector on each call, but its entries point at the members
    // themselves, so a change made through them changes the set. They must not outlive it.
    std::vector<TSingle*> Singles();
    std::vector<TList*> Lists();

    // A bare pointer that no member destructor frees; FreeZestaw has to do it.
    TZestawFormularzy* FZestaw = nullptr;
    // Thirteen stores of two slots each, so at most 26 wrappers are held this way. The slots are
    // plain pointers: overwriting one does not release the wrapper's reference, which is what
    // DropWrapper is for.
    TSingle FPITSkala, FPIT36L, FPIT36LS, FPIT38, FPIT39, FPIT28, FPIT28S, FPIT16A, FPITCSR, FPITRB, FZAP3,
        FNIP7, FPITDZ;
    // Element 0 and element 1 are chosen by PersonList. With the two undivided lists below, the
    // set has 9 × 2 + 2 = 20 lists in all. Destroying or clearing a vector drops only the
    // pointers, not the references behind them.
    TList FPITCFC[2], FPIT11_28[2], FPIT11_29[2], FPITR_21[2], FPIT8C_10[2], FPIT40A11A[2], FPITOP[2],
        FDSF1[2], FAPAP[2];
    TList FUPOA, FPITOPBIS;
    // Owned here alone, so both persons are destroyed with the set. Members go in reverse order of
    // declaration: FParams first, then FMalzonek, then FPodatnik.
    std::unique_ptr<TPodatnik> FPodatnik, FMalzonek;
    // Held as the class rather than the interface, so ParamsObj can hand it out without a cast
    // while Params converts it to the interface.
    TIntfPtr<TCustomDataTransferParams> FParams;
    bool FCalculateLock = false;
};
