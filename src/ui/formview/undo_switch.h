#pragma once
// The settlement's undo switch held off for a scope: restored however the scope ends.

#include "settlement/rozliczenie.h"

#include <QString>

// Takes no undo state until it goes, then gives the switch back as it was (a change of kind that fails
// half-way, a form added before the filed-return question lets it stay).
class TUndoSwitch {
public:
    explicit TUndoSwitch(TRozliczenie* R) : FR(R), FOld(R->UndoRedoSaveEnabled()) {
        R->SetUndoRedoSaveEnabled(false);
    }
    ~TUndoSwitch() {
        if (FR) FR->SetUndoRedoSaveEnabled(FOld);
    }
    // Switched on for the one state of the change.
    void SaveState(bool Changed) {
        FR->SetUndoRedoSaveEnabled(true);
        if (Changed) FR->SaveUndoRedoState(true, QString());
        FR = nullptr;
    }
    TUndoSwitch(const TUndoSwitch&) = delete;
    TUndoSwitch& operator=(const TUndoSwitch&) = delete;

private:
    TRozliczenie* FR;
    bool FOld;
};
