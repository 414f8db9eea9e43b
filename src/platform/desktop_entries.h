#pragma once
// The program's entries on the user's desktop and in the application menu (freedesktop ".desktop" files).

#include <QString>

namespace platform {

// The user's desktop folder and application-menu folder; an empty override gives the standard one.
void SetShortcutFolders(const QString& Desktop, const QString& StartMenu);
QString DesktopFolder();
QString StartMenuFolder();

// The program's own folder of the application menu.
inline const QString cShortcutMenuFolder = QStringLiteral("Norvia PIT");

// Writes "<Name>.desktop" starting TargetPath (in its folder, mode 0755) on the desktop and in the menu
// folder "Norvia PIT" (made first); failures are not reported.
void CreateShortcuts(const QString& TargetPath, const QString& Name, const QString& Description,
                     bool OnDesktop, bool InStartMenu);
// Whether the entries exist; the menu folder is made when it is missing.
void ShortcutsExist(const QString& Name, bool& OnDesktop, bool& InStartMenu);
// Deletes "<Name>.desktop" from the desktop and, from the menu, "<Name>.desktop" and the folders "<Name>" and
// "Norvia PIT" with their "<Name>.desktop" (a folder only when that leaves it empty). Only a regular file of
// the user whose Exec line starts ProgramFile (by file name) is deleted, so a foreign entry of the same name
// stays. Returns how many entries were deleted.
int DeleteShortcuts(const QString& Name, bool Desktop, bool StartMenu, const QString& ProgramFile);

} // namespace platform
