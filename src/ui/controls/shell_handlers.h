#pragma once
// The desktop services of the user interface: the core's message boxes become the program's message box,
// addresses open through the desktop, and cursor, clipboard and key state come from Qt Gui.

#include <QString>

// Windows message-box flags as the core passes them, read into buttons and a picture.
struct TAppMessageBoxSpec {
    QStringList Buttons; // left to right
    QList<int> Results;  // the answer of each button
    int Focused = 0;     // index of the focused button
    int Picture = 0;     // 0 none, 0x10 error, 0x20 question, 0x30 warning, 0x40 information
    bool EscEnabled = true;
    int ClosedResult = 0; // the answer when the box closes without a button
};
TAppMessageBoxSpec AppMessageBoxSpec(int Flags);
// The core's message box, shown as the program's message box.
int ShowAppMessageBoxForm(const QString& Text, const QString& Caption, int Flags);

// Installs the handlers of platform::ShellServices() and, through the factory table, the browser-window
// hooks of the help-file module. Called by the main routine after the factories are filled.
void InstallControlKitHandlers();
// The clipboard's text through Qt Gui (one of the handlers above; windows tested without the rest use it).
void InstallClipboardHandlers();

class TDataBaseModule;
// The database module's import report, progress frame and message-loop hooks.
void InstallDataBaseImportHooks(TDataBaseModule& Module);
