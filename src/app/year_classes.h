#pragma once
// The classes a tax year gives a window: its settlement, import manager, split-of-amounts dialog and
// summary frame. The windows and the import register theirs by class name; until they do, the year gets
// the settlement's base import manager and no dialog or frame.

#include "base/intf_ptr.h"
#include "settlement/import_manager.h"
#include "settlement/rozliczenie.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TRozliczenieCore;
class TMainFormBase;

using TImportManagerClass = std::function<std::unique_ptr<TImportManager>(TRozliczenieCore*)>;
// A settlement of the year rebuilt from its XML (Recreate); throws on a document it cannot read.
using TRozliczenieClass = std::function<std::unique_ptr<TRozliczenie>(IRozliczenieCore*, const QString& XML)>;
// The windows of the year are opaque here; the UI gives them.
using TPodsumowanieFrameClass = QString;
using TPodzialKwotFormClass = QString;

// Import managers by class name ("TImportManager_2022" ...), filled by the import's registration.
void RegisterImportManagerClass(const QString& Name, TImportManagerClass Factory);
TImportManagerClass FindImportManagerClass(const QString& Name);
// Window classes by name, filled by the UI's registration; true when known.
void RegisterYearWindowClass(const QString& Name);
bool IsYearWindowClassRegistered(const QString& Name);

// The boxes of the split of amounts between the spouses that a split dialog class lists for a window,
// each with the code of its split amount (the dialog's focus code).
struct TPodzialKwotItem {
    TIntfPtr<IDataTransferItem> DataTransferItem;
    int OthersErrors = 0;
};
using TPodzialKwotItemArray = std::vector<TPodzialKwotItem>;
using TPodzialKwotItemsFunc = std::function<TPodzialKwotItemArray(TMainFormBase*)>;
// Registers the dialog class by name together with its item list (the class is then known, as above).
void RegisterPodzialKwotFormClass(const QString& Name, TPodzialKwotItemsFunc Items);
// The items of a registered class; empty for an unknown or empty name.
TPodzialKwotItemArray GetPodzialKwotItems(const QString& Name, TMainFormBase* MainForm);
