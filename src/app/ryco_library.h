#pragma once
// The program run by an outside host that loads it as a library: the host takes the interface from the
// export "GetRycoLibraryInterface" and calls ShowMainForm, which runs the whole program in its thread.

#include <QString>

#include <atomic>
#include <functional>

class IRycoLibrary {
public:
    virtual int _AddRef() = 0;
    virtual int _Release() = 0;
    virtual void ShowMainForm() = 0;

protected:
    virtual ~IRycoLibrary() = default;
};

// What the program gives the host road: the start-up gate (false: end at once) and the main window with
// its data modules and the message loop (false when the program has no main window to show).
struct TRycoLibraryHooks {
    std::function<bool()> StartupGate;
    std::function<bool()> RunMainForm;
};
TRycoLibraryHooks& RycoLibraryHooks();

class TRycoLibrary : public IRycoLibrary {
public:
    int _AddRef() override { return FRefCount.fetch_add(1) + 1; }
    int _Release() override;
    // Makes the core (its set-up included), runs the gate and, when it allows, the main window; the core
    // is freed and cleared whatever happens. No start form, tracking, /REMOVE or recovery on this road.
    void ShowMainForm() override;

private:
    std::atomic<int> FRefCount{0};
};

// The export: a new interface with one reference counted for the caller.
void GetRycoLibraryInterface(IRycoLibrary** Result);
// Puts the export into the program's export table.
void RejestrujEksportyAplikacji();
