/*
 * Keeps a bounded list of settlement snapshots and an index to the current one. SaveUndoRedo
 * appends; Undo and Redo move the index and hand it to RestoreSnapshot, which throws the wrapper
 * collections away and builds new ones over a new engine. UndoInternal steps back too, but keeps
 * the wrappers and gives them the nodes of the new engine. Undo and Redo raise FLockSaveRedoUndo
 * meanwhile, so that a restore does not record itself as a new change.
 */
#include "assistant/ui/asystent.h"

// The controller's undo and redo: the whole settlement as XML snapshots, restored by building a new engine
// root over a settlement made from the snapshot. The settlement document's own history is not used while
// the page is open: there is no document then.

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent_tree.h"
#include "settlement/rozliczenie_2022.h"
#include "ui/main/main_form.h"

#include <QScopeGuard>

namespace asystent_undo_cpp {

const QString kSelectedItemMarker = QStringLiteral("@SELECTEDITEM@");

TFormulSettings* Settings() {
    return Core ? Core->FormulSettings() : nullptr;
}

// The window's all-errors mode is the user's, not the snapshot's.
bool AllErrorsNow(IAsystent* Engine, TRozliczenieCore* RozliczenieCore) {
    // The set's own mode wins; the settlement core is asked only when there is no engine or the
    // engine holds no set. It has to be read before the old engine gives up its set.
    TIntfPtr<IDataTransferSet> set = Engine ? Engine->GetZestaw() : nullptr;
    return set ? set->GetCheckAllErrors() : RozliczenieCore->CheckAllErrors();
}

// A new engine root over the set of a settlement made from a snapshot, the set driven by the assistant.
TIntfPtr<IAsystent> NewEngineOver(TRozliczenieCore* RozliczenieCore, IDataTransferSet* Set, bool AllErrors,
                                  IAsystentDialogs* Dialogs) {
    // Gives an empty pointer when there is no active calculation module or it makes no engine, and
    // callers test for that. The error mode is put on the set before the engine receives it, so
    // the engine starts in the user's mode.
    TIntfPtr<IAsystent> engine;
    if (RozliczenieCore->ActiveCalcModuleNG())
        engine = TIntfPtr<IAsystent>::Adopt(
            static_cast<IAsystent*>(RozliczenieCore->ActiveCalcModuleNG()->CreateAsystent()));
    // Nothing has been done to Set at this point, so a failed creation leaves its error mode and
    // active flag as they were.
    if (!engine) return engine;
    if (Dialogs) engine->SetAsystentDialogs(Dialogs);
    if (Set) Set->SetCheckAllErrors(AllErrors);
    engine->SetZestaw(Set);
    if (Set) Set->SetAsystentAktywny(true);
    return engine;
}

} // namespace asystent_undo_cpp

namespace uAsystent {

// An empty string means that there is nothing to record: no main form, no engine or no set.
// Otherwise a temporary settlement is made from the live set, and its XML outlives it as a plain
// string.
QString TAsystent::CurrentXML() {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    TIntfPtr<IDataTransferSet> set = FAsystent ? FAsystent->GetZestaw() : nullptr;
    if (!core || !set) return {};
    std::unique_ptr<TRozliczenie> r = TRozliczenie_2022::Recreate(core, set.Get());
    return r->GetXML();
}

// Makes the new snapshot the current one. With a limit of 20 and 20 entries held, the 21st pushes
// out the oldest and the index ends at 19. The limit is at least 1, so the trimming never removes
// the entry just added.
void TAsystent::AppendSnapshot(const QString& XML) {
    FRedoUndoXMLList.append(XML);
    TFormulSettings* settings = asystent_undo_cpp::Settings();
    const int most = std::max(1, settings ? settings->UndoRedoHistoryCount() : 20);
    while (FRedoUndoXMLList.size() > most)
        FRedoUndoXMLList.removeFirst();
    FRedoUndoIndex = int(FRedoUndoXMLList.size()) - 1;
}

void TAsystent::SaveUndoRedo() {
    TBusyCursorScope busy;
    TFormulSettings* settings = asystent_undo_cpp::Settings();
    // Without settings the snapshots are still taken; only an explicit AsystentSaveUndoRedo of
    // false turns them off. The lock is a counter, so nested holders each release their own share.
    if (!FAsystent || (settings && !settings->AsystentSaveUndoRedo) || FLockSaveRedoUndo > 0) return;
    // Tells the next Undo that it is the first one since a change and has to look at the present
    // state before stepping back.
    FFirstUndo = true;
    const QString xml = CurrentXML();
    if (xml.isEmpty()) return;
    AppendSnapshot(xml);
    UpdateUndoRedoCommands();
}

void TAsystent::SaveRedoUndoTimer() {}

// An index out of range leaves the page untouched. The order inside matters: the wrappers hold
// nodes of the old engine, so they go before it does, and the old engine gives up its dialogs and
// set before its last reference here is dropped.
void TAsystent::RestoreSnapshot(int Index, bool IsUndo) {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (!core || Index < 0 || Index >= FRedoUndoXMLList.size()) return;
    {
        TLockUpdateControls lock(this);
        // Has to stay alive until the new engine has received its set below; only then is it
        // reset.
        std::unique_ptr<TRozliczenie> temporary = TRozliczenie_2022::Recreate(core, FRedoUndoXMLList[Index]);
        if (IsUndo && AsystentTree) AsystentTree->HideFormularz(false);
        // Read while the old engine still has its set, because ReleseZestaw below takes that
        // source away.
        const bool allErrors = asystent_undo_cpp::AllErrorsNow(FAsystent.Get(), core);
        DestroyCollections();
        FAsyNode.Reset();
        if (FAsystent) {
            FAsystent->SetAsystentDialogs(nullptr);
            FAsystent->ReleseZestaw();
        }
        FAsystent.Reset();
        FAsystent = asystent_undo_cpp::NewEngineOver(core, temporary->CustomDataTransferSet(), allErrors,
                                                     FAsystentDialogs.Get());
        temporary.reset();
        if (FAsystent) {
            FAsystent->Update();
            FAsyNode = FAsystent.Get();
            CreateCollections();
        }
    }
    // Stands outside the block on purpose: the update lock has ended there, and the page is
    // refreshed once for the whole rebuild.
    UpdateControls();
}

void TAsystent::AfterUndoRedo() {
    UpdateUndoRedoCommands();
    if (!FMainForm) return;
    TIntfPtr<IDataTransferSet> set = FAsystent ? FAsystent->GetZestaw() : nullptr;
    FMainForm->UpdateTabItems();
    // The main form's choice of settlement kind follows the restored set; without a set it stays
    // as it was.
    if (set) FMainForm->SetCheckBoxRodzajRozliczenia(int(set->GetRodzajRozliczenia()));
}

bool TAsystent::Undo(bool OpenFrame) {
    (void)OpenFrame;
    // The keyboard reaches here whatever the command shows: nothing below the first snapshot.
    if (LockUndo || !CanUndo()) return false;
    TBusyCursorScope busy;
    // With snapshots A, B, C and index 2, a present state P that differs from C is appended at
    // index 3, and the two decrements lead to 1, so B is restored and both C and P can be redone.
    // If P equals C, nothing is added and the single decrement gives B as well.
    if (FFirstUndo) {
        FFirstUndo = false;
        // What is shown now, unaccepted answers included, can be redone; a copy of the newest is not kept.
        const QString present = CurrentXML();
        if (!present.isEmpty() && (FRedoUndoXMLList.isEmpty() || present != FRedoUndoXMLList.last())) {
            AppendSnapshot(present);
            --FRedoUndoIndex;
        }
    }
    --FRedoUndoIndex;
    {
        ++FLockSaveRedoUndo;
        // The guard lowers the counter even when the restore throws; otherwise no snapshot would
        // be recorded any more.
        auto unlock = qScopeGuard([this] { --FLockSaveRedoUndo; });
        if (FRedoUndoIndex >= 0) RestoreSnapshot(FRedoUndoIndex, true);
    }
    AfterUndoRedo();
    return true;
}

void TAsystent::Redo() {
    if (!CanRedo()) return;
    TBusyCursorScope busy;
    {
        ++FLockSaveRedoUndo;
        auto unlock = qScopeGuard([this] { --FLockSaveRedoUndo; });
        ++FRedoUndoIndex;
        RestoreSnapshot(FRedoUndoIndex, false);
    }
    AfterUndoRedo();
}

// Takes back the last step without rebuilding the wrappers: they drop their nodes, a new engine is
// made from the previous snapshot, and AssignIntf gives them nodes again.
void TAsystent::UndoInternal() {
    FUndoTimer->stop();
    if (LockUndo) return;
    TBusyCursorScope busy;
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    --FRedoUndoIndex;
    if (core && FRedoUndoIndex >= 0 && FRedoUndoIndex < FRedoUndoXMLList.size()) {
        {
            TLockUpdateControls lock(this);
            std::unique_ptr<TRozliczenie> temporary =
                TRozliczenie_2022::Recreate(core, FRedoUndoXMLList[FRedoUndoIndex]);
            if (AsystentTree) AsystentTree->HideFormularz(false);
            const bool allErrors = asystent_undo_cpp::AllErrorsNow(FAsystent.Get(), core);
            // The wrappers release their old nodes first, so that AssignIntf finds them free to
            // take the new ones.
            RemoveIntf();
            TIntfPtr<IAsystent> engine = asystent_undo_cpp::NewEngineOver(
                core, temporary->CustomDataTransferSet(), allErrors, nullptr);
            if (engine) {
                temporary.reset();
                engine->Update();
                // In this mode a collection adds an engine node for a wrapper that found none
                // instead of freeing the wrapper. The guard ends the mode even if the assignment
                // throws.
                AssignIntfAddMode = true;
                auto clear = qScopeGuard([this] { AssignIntfAddMode = false; });
                AssignIntf(engine.Get());
            }
        }
        UpdateControls();
    }
    AfterUndoRedo();
}

void TAsystent::UndoTimer() {
    FUndoTimer->start();
}

void TAsystent::UpdateUndoRedoCommands() {
    if (FMainForm) FMainForm->UpdateUndoRedoItems();
}

// Splits the current snapshot into the text between its first two markers (returned) and what
// follows the last marker (XML). "@SELECTEDITEM@abc@SELECTEDITEM@<x/>" gives "abc" and "<x/>".
// Without a marker the whole snapshot comes back in both, and an index out of range gives two
// empty strings.
QString TAsystent::GetSelectedItem(QString& XML) {
    using asystent_undo_cpp::kSelectedItemMarker;
    const QString snapshot = FRedoUndoIndex >= 0 && FRedoUndoIndex < FRedoUndoXMLList.size()
                                 ? FRedoUndoXMLList[FRedoUndoIndex]
                                 : QString();
    QString result = snapshot;
    XML = snapshot;
    const int m = int(kSelectedItemMarker.size());
    if (result.size() > m && result.startsWith(kSelectedItemMarker)) {
        result.remove(0, m);
        if (const qsizetype second = result.indexOf(kSelectedItemMarker); second >= 0)
            result.truncate(second);
    }
    // Each round cuts through the end of the first marker left, so the string gets shorter every
    // time and the loop ends.
    for (qsizetype at = XML.indexOf(kSelectedItemMarker); at >= 0; at = XML.indexOf(kSelectedItemMarker))
        XML.remove(0, at + m);
    return result;
}

} // namespace uAsystent
