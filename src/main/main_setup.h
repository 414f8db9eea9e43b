#pragma once
// What the main routine prepares before the application object is made: the libraries' registrations
// (which fill the export table) and the factory table of the modules above the core.

#include "app/startup_recovery.h"
#include "services/app/param_str.h"

#include <QString>

// Registers the libraries and fills the factory table. DataBase: whether the database module is made.
void PrepareCoreFactories();
class TMainFormBase;
// After the start-up gate let the program go on: the database connected to the active item of its list (the
// SQLite file by default) and the first main window made (its start timer runs once it is shown); an open
// request of the command line goes to that window. Null without a window.
TMainFormBase* OpenFirstWindow();
// The line printed when the first main window is up.
QString StartedLine();
// The start-up gate of the program: the defaults with the program's own warning box.
TStartupGateEnv ProgramStartupGateEnv();
// The recovery after a failed start: the system's question and error boxes, and the program started anew.
TStartupRecoveryEnv ProgramStartupRecoveryEnv();
