#pragma once
// Base of the modules whose functions are bound at run time: from the program's own export table, from a
// shared object in the program's folder, or from a copy that the program carries as a resource.

#include "platform/export_table.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

class QLibrary;

namespace dll_base_module_private {
// Creates the folder when missing; false when it is a link, another user's, or cannot be closed to others.
bool PrivateFolder(const QString& Folder);
} // namespace dll_base_module_private

// The silent abort after a carried copy could not be written (the box has been shown).
class EDLLAbort : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

class TDLLBaseModule {
public:
    TDLLBaseModule();
    virtual ~TDLLBaseModule();
    TDLLBaseModule(const TDLLBaseModule&) = delete;
    TDLLBaseModule& operator=(const TDLLBaseModule&) = delete;

    // The handle: nothing, the program itself, or a loaded library.
    enum class THandleKind { None, OwnModule, Library };

    virtual QString GetDLLFileName() = 0;
    virtual void BindExports() {}
    virtual bool IsBound() { return false; }
    virtual void UnbindExports() {}
    virtual void LoadLibrary();
    virtual void FreeLibrary();

    QString DLLFileName() const { return FDLLFileName; }
    THandleKind DLLHandle() const { return FHandleKind; }
    bool SilentLoadDLL() const { return FSilentLoadDLL; }
    void SetSilentLoadDLL(bool Value) { FSilentLoadDLL = Value; }
    int FreeLoop() const { return FFreeLoop; }
    void SetFreeLoop(int Value) { FFreeLoop = Value; }
    QString TempDLLFilePath() const { return FTempDLLFilePath; }
    bool IsDLLCopy() const { return FIsDLLCopy; }

    // Looks Name up in the bound module; false (with the box unless silent) when missing.
    template <class F> bool BindExport(const QString& Name, F*& Proc) {
        Proc = reinterpret_cast<F*>(LookupExport(Name));
        return Proc != nullptr;
    }

    // Moves the module to the end of the registered list; the shut-down frees them last first.
    void AddToModuleList();
    static void FreeRegisteredModules();

    // The folder libraries are loaded from (the program's folder); tests point it elsewhere.
    static QString ProgramFolder();
    static void SetProgramFolder(const QString& Folder);
    // The private folder of the carried copies (0700); tests point it elsewhere.
    static QString TempLibraryFolder();
    static void SetTempLibraryFolder(const QString& Folder);
    // Where carried copies come from: the resource prefix, ":/rc/" by default.
    static void SetResourcePrefix(const QString& Prefix);
    // Copies still to delete at shut-down.
    static QStringList PendingCopies();
    static void DeletePendingCopies();

    // Tests: the pause between write attempts of a carried copy (500 ms).
    static void SetCopyRetryDelay(int Milliseconds);

protected:
    // Constructors of descendants call this when they want the load right after construction.
    void AfterConstruction() { LoadLibrary(); }
    platform::TExportProc LookupExport(const QString& Name);

private:
    bool WriteCarriedCopy(const QByteArray& Data, const QString& FileName, QString& Path);
    bool LoadFile(const QString& Path);

    THandleKind FHandleKind = THandleKind::None;
    std::unique_ptr<QLibrary> FLibrary;
    bool FSilentLoadDLL = false;
    QString FTempDLLFilePath;
    int FFreeLoop = 1;
    bool FIsDLLCopy = false;
    QString FDLLFileName;
};
