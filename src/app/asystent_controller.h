#pragma once
// What the application core and the main window ask of the assistant controller of a window while its
// assistant page is open. The controller lives in the assistant's screen library; the settlement
// controller only keeps a pointer to it (none while the page is closed).

#include <QString>

class TMainFormBase;

class IAsystentController {
public:
    virtual ~IAsystentController() = default;
    // Opens the topic of that help GUID; false when no topic has it.
    virtual bool CreateFrameByGUID(const QString& GUID) = 0;
    // Adds (or shows) the input form of that help GUID; false when none matches or the user refused.
    virtual bool CreateFormulByGUID(TMainFormBase* MainForm, const QString& GUID) = 0;
    // Tab (-1: from the focused control) and Shift+Tab over the topic frames.
    virtual void FocusNextControl(int Tag) = 0;
    virtual void FocusPrevControl() = 0;
    // The window's note and sumator buttons act on the focused assistant control.
    virtual void OpenNoteOnFocusedControl() = 0;
    virtual void OpenSumatorOnFocusedControl() = 0;
    // The window's undo and redo commands while the page is shown (its own history, not the document's).
    virtual bool Undo(bool OpenFrame) = 0;
    virtual void Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // Leaves the page as a tab change does (the data go back to a settlement document); false when the
    // user stays with an open topic.
    virtual bool LeavePage() = 0;
    // The window's "Pokaż wszystkie" check box.
    virtual void SetAllErrors(bool Value) = 0;
    // The window goes while the page is open: the controller lets go of the core and frees itself,
    // handing nothing back to the settlement.
    virtual void WindowDestroying() = 0;
};
