/*
 * Sends a settlement's marked forms through an adapter supplied by the active calculation module,
 * then stores the answers back in the forms. SendToEdek copies form data out, registers each main
 * form with its attached ones, hands over three callback objects and starts the sending. The
 * answers go through SaveEdekStatus, either from the save callback during the sending or in a last
 * pass after it. Guard objects keep the loading, sending and undo flags in step, so their order of
 * construction matters. Cleanup runs after a normal end and after an exception alike.
 */
#include "settlement/settlement_send_2022.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"

namespace settlement_send_2022_cpp {

// The top bit is set, so the cast gives a negative int, which COM-style callers read as failure.
constexpr int cNoInterface = static_cast<int>(0x80004002u);

int NoInterface(void** Obj) {
    // Clears the caller's pointer, so a refused query leaves no stale interface behind; a null Obj
    // is accepted.
    if (Obj) *Obj = nullptr;
    return cNoInterface;
}

// Sets a flag for a scope and puts it back, also on an exception.
struct TScopedSending {
    TRozliczenie_2022& R;
    explicit TScopedSending(TRozliczenie_2022& r) : R(r) {
        // Loading goes on first and off last, so the sending flag is never set without it. The
        // destructor writes false rather than earlier values, so these guards must not be nested.
        R.SetLoadingData(true);
        R.SetSendingToEdek(true);
    }
    ~TScopedSending() {
        R.SetSendingToEdek(false);
        R.SetLoadingData(false);
    }
};

// While the wizard reads the forms the settlement is held as loading; storing an answer, attaching the
// receipt and saving need it whole, or its calculation would read boxes not brought up to date (findings of a
// half-built state, a file written with them). No undo state is taken meanwhile.
struct TScopedWhole {
    TRozliczenie_2022& R;
    bool Undo;
    explicit TScopedWhole(TRozliczenie_2022& r) : R(r), Undo(r.UndoRedoSaveEnabled()) {
        // Undo is switched off before loading ends, and the destructor reverses that order, so
        // there is no moment with both loading off and undo saving on. Loading always returns to
        // true, so this guard belongs only inside a TScopedSending.
        R.SetUndoRedoSaveEnabled(false);
        R.SetLoadingData(false);
    }
    ~TScopedWhole() {
        R.SetLoadingData(true);
        R.SetUndoRedoSaveEnabled(Undo);
    }
};

// Once the sending is over, a settlement it changed (a reference, an answer, a receipt attached) starts its
// undo history again there, also when the sending ended with an exception.
struct TAnswersKept {
    TRozliczenie_2022& R;
    const QString Before;
    explicit TAnswersKept(TRozliczenie_2022& r) : R(r), Before(r.GetXML()) {}
    ~TAnswersKept() {
        // A destructor that lets an exception out ends the program, so a failure while comparing
        // or restarting is swallowed here.
        try {
            if (R.GetXML() != Before) R.RestartUndoRedo();
        } catch (...) {
        }
    }
};

} // namespace settlement_send_2022_cpp

// Only the pointer to the list is kept: the list may be filled after construction, but must
// outlive this object.
TSendToEdeklaracje_OnSaveData::TSendToEdeklaracje_OnSaveData(
    const std::vector<TPITFormul*>* FormulList, std::function<void(TRozliczenie*)> OnSaveSendEvent,
    TSendSaveEdekEvent OnSendSaveEdekEvent)
    : FFormulList(FormulList), FOnSaveSendEvent(std::move(OnSaveSendEvent)),
      FOnSendSaveEdekEvent(std::move(OnSendSaveEdekEvent)) {}

int TSendToEdeklaracje_OnSaveData::QueryInterface(const QUuid&, void** Obj) {
    return settlement_send_2022_cpp::NoInterface(Obj);
}

int TSendToEdeklaracje_OnSaveData::_Release() {
    // The count is copied to a local because the object may be gone after the delete, when
    // FRefCount can no longer be read.
    const int count = --FRefCount;
    if (count == 0 && FAutoFree) delete this;
    return count;
}

void TSendToEdeklaracje_OnSaveData::SaveSendResult(ICustomSendToEDeklaracje* Sender, IDataTransferForm*,
                                                   const QString&) {
    // False means either that no handler or list was set, or that the handler found nothing new.
    // SendToEdek answers both with its own pass.
    FSavedData = FOnSendSaveEdekEvent && FFormulList
                     ? FOnSendSaveEdekEvent(Sender, *FFormulList, FOnSaveSendEvent)
                     : false;
}

int TSendToEdeklaracje_OnGetKwota::QueryInterface(const QUuid&, void** Obj) {
    return settlement_send_2022_cpp::NoInterface(Obj);
}

bool TSendToEdeklaracje_OnGetKwota::GetKwota(intptr_t ParentWindowHandle, int64_t& Kwota) {
    Currency amount;
    // On failure Kwota is left untouched, so callers must check the result before using it.
    if (!FRozliczenieCore || !FRozliczenieCore->GetKwotaAutoryzacyjna(ParentWindowHandle, amount))
        return false;
    Kwota = amount.Raw;
    return true;
}

int TSendToEdeklaracje_UPOPrint::QueryInterface(const QUuid&, void** Obj) {
    return settlement_send_2022_cpp::NoInterface(Obj);
}

void TSendToEdeklaracje_UPOPrint::Exec(intptr_t, const QString& Status, const QString& XML,
                                       const QString& UPO) {
    if (FSendUPOPrintEvent) FSendUPOPrintEvent(FRozliczenieCore, Status, XML, UPO);
}

// Returns true only if at least one form changed. With two forms, one answering "200" with a
// reference that SetFiled accepts as new and one with an empty status, the second is skipped and
// OnSaveSendEvent still fires once.
bool TRozliczenie_2022::SaveEdekStatus(ICustomSendToEDeklaracje* SendToEDeklaracje,
                                       const std::vector<TPITFormul*>& FormulList,
                                       const TNotifyEvent& OnSaveSendEvent) {
    if (!SendToEDeklaracje) return false;
    bool changed = false;
    for (TPITFormul* formul : FormulList) {
        IDataTransferForm* form = formul ? formul->DataTransferForm() : nullptr;
        if (!form) continue;
        const QString status = SendToEDeklaracje->eDekStatus(form);
        // An empty status is no answer: what was stored from an earlier sending stays.
        if (status.isEmpty()) continue;
        if (status.compare(QLatin1String("200"), Qt::CaseInsensitive) == 0) {
            if (formul->SetFiled(SendToEDeklaracje->eDekNrRef(form))) changed = true;
        }
        // Runs for every non-empty status, not just "200", and writes only on a difference, so a
        // repeated pass over the same answers reports no change.
        const QString data = SendToEDeklaracje->eDekUPOData(form);
        if (data != formul->UPOData()) {
            formul->SetUPOData(data);
            changed = true;
        }
    }
    // Comes before the event so that the handler sees calculated values. It needs loading switched
    // off, which is why both callers hold a TScopedWhole.
    Calculate();
    if (changed && OnSaveSendEvent) OnSaveSendEvent(this);
    return changed;
}

bool TRozliczenie_2022::SendToEdek(intptr_t Handle, const TNotifyEvent& OnSendSaveEvent,
                                   const TOnSendErrorEvent& OnSendErrorEvent,
                                   const TOnSendUPOPrintEvent& OnSendUPOPrint) {
    IRozliczenieCore* core = RozliczenieCore();
    // Declared ahead of the adapter and callbacks, so it is destroyed after them and keeps the
    // libraries loaded while they are in use.
    const std::shared_ptr<void> libraries = core ? core->LoadSendToEdekLibraries() : nullptr;
    // Must precede the guards: a nested call that built its own TScopedSending would clear the
    // outer call's flags on leaving.
    if (SendingToEdek()) return false;
    // Built before the sending guard, hence destroyed after it: the comparison and undo restart
    // happen once both flags are off.
    settlement_send_2022_cpp::TAnswersKept kept(*this);
    settlement_send_2022_cpp::TScopedSending sending(*this);
    if (AllPITFormulList().empty()) return false;
    ICalcModuleNG* module = core ? core->ActiveCalcModule() : nullptr;
    TIntfPtr<ICustomSendToEDeklaracjeEx> adapter = module
                                                       ? module->GetSendToEDeklaracje(CustomDataTransferSet())
                                                       : TIntfPtr<ICustomSendToEDeklaracjeEx>();
    if (!adapter) return false;

    std::vector<TPITFormul*> sendList;
    using settlement_send_2022_cpp::TScopedWhole;
    TSendToEdeklaracje_OnSaveData onSave(
        &sendList, OnSendSaveEvent,
        [this](ICustomSendToEDeklaracje* s, const std::vector<TPITFormul*>& l, const TNotifyEvent& e) {
            TScopedWhole whole(*this);
            return SaveEdekStatus(s, l, e);
        });
    // The object lives on the stack, so a last _Release must not delete it.
    onSave.SetAutoFree(false);
    TSendToEdeklaracje_OnGetKwota onKwota(core);
    // An empty handler is passed on as empty, because a wrapper around it would pass the test in
    // Exec and then call nothing.
    TSendToEdeklaracje_UPOPrint onPrint(
        core, OnSendUPOPrint
                  ? TOnSendUPOPrintEvent([this, OnSendUPOPrint](IRozliczenieCore* c, const QString& Status,
                                                                const QString& XML, const QString& UPO) {
                        TScopedWhole whole(*this);
                        return OnSendUPOPrint(c, Status, XML, UPO);
                    })
                  : TOnSendUPOPrintEvent());
    // Taken once, so that SaveDataToSend and LoadDataFromSend go over the same forms even if a
    // mark changes during the sending.
    const std::vector<TPITFormul*> marked = [&] {
        std::vector<TPITFormul*> m;
        for (TPITFormul* f : AllPITFormulList())
            if (f && f->SendFormul()) m.push_back(f);
        return m;
    }();

    bool result = false;
    auto cleanUp = [&] {
        adapter->Clear();
        // The callbacks are locals of this function, so the adapter must let go of them before
        // they are destroyed.
        adapter->SetGetKwotaPop(nullptr);
        adapter->SetOnSaveData(nullptr);
        adapter->SetUPOPrint(nullptr);
        adapter.Reset();
        sendList.clear();
        // Also reached when SaveDataToSend threw halfway, so LoadDataFromSend may run on forms not
        // yet saved.
        for (TPITFormul* f : marked)
            f->LoadDataFromSend();
    };
    try {
        for (TPITFormul* f : marked)
            f->SaveDataToSend();
        bool stopped = false;
        for (TPITFormul* f : marked) {
            // A form with an owner is not sent on its own; attached forms are registered below,
            // under their main form.
            if (f->OwnerFormul()) continue;
            const TFormulSendNameRecord name = f->GetFormulSendNameRecord();
            if (name.IsEmpty()) continue;
            // Added before AddForm is tried, so a refused form is still asked for its status
            // later.
            sendList.push_back(f);
            if (adapter->AddForm(f->DataTransferForm(), name.Symbol, name.Alias, name.Caption, f->UPOData(),
                                 f->GetDIGXName())) {
                auto addChild = [&](TPITFormul* child) {
                    // Listed even without a send name, though only a named child is passed to the
                    // adapter.
                    sendList.push_back(child);
                    const TFormulSendNameRecord n = child->GetFormulSendNameRecord();
                    if (!n.IsEmpty())
                        adapter->AddChildForm(f->DataTransferForm(), child->DataTransferForm(), n.Symbol,
                                              n.Alias, n.Caption);
                };
                TFormulCollections& collections = f->FormulCollections();
                for (int c = 0; c < collections.Count(); ++c)
                    for (int i = 0; i < collections.Items(c)->Count(); ++i) {
                        TPITFormul* annex = collections.Items(c)->Get(i);
                        addChild(annex);
                        // Forms inside a TSSER annex are attached to f, not to the annex. If f has
                        // one such annex holding two forms, all named, sendList grows by four and
                        // AddChildForm is called three times with f as parent.
                        if (dynamic_cast<uRozliczenie::TSSER*>(annex) && annex->HasFormulCollections()) {
                            TFormulCollections& inner = annex->FormulCollections();
                            for (int k = 0; k < inner.Count(); ++k)
                                for (int j = 0; j < inner.Items(k)->Count(); ++j)
                                    addChild(inner.Items(k)->Get(j));
                        }
                    }
            } else {
                int id = 0;
                QString text;
                // Sending stops only if the adapter reports an error and the handler returns
                // false; with no handler, or on true, the loop goes on to the next form.
                if (adapter->GetLastError(id, text) && OnSendErrorEvent &&
                    !OnSendErrorEvent(this, id, text)) {
                    stopped = true;
                    break;
                }
            }
        }
        if (!stopped && !sendList.empty()) {
            adapter->SetOnSaveData(&onSave);
            adapter->SetGetKwotaPop(&onKwota);
            adapter->SetUPOPrint(&onPrint);
            adapter->SendToEDeklaracje(Handle);
            if (onSave.SavedData()) {
                result = true;
            } else {
                // Limited to this block so that loading is on again before cleanUp puts the form
                // data back.
                TScopedWhole whole(*this);
                result = SaveEdekStatus(adapter.Get(), sendList, OnSendSaveEvent);
            }
        }
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    return result;
}
