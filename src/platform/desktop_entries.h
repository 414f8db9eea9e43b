#pragma once
// The program's entries on the user's desktop and in the application menu (freedesktop ".desktop" files).

#include <QString>

namespace platform {

// The user's desktop folder and application-menu folder; an empty override gives the standard one.
void SetShortcutFolders(const QString& Desktop, const QString& StartMenu);
QString DesktopFolder();
QString StartMenuFolder();

// Deletes "<Name>.desktop" from the desktop and, from the menu, "<Name>.desktop" and the folder "<Name>" with
// its "<Name>.desktop" (the folder only when that leaves it empty). Only a regular file of the user whose
// Exec line starts ProgramFile (by file name) is deleted, so a foreign entry of the same name stays.
// Returns how many entries were deleted.
int DeleteShortcuts(const QString& Name, bool Desktop, bool StartMenu, const QString& ProgramFile);

} // namespace platform
