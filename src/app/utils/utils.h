#pragma once
// Small shared routines: paths, numbers, masks and flags, message boxes, busy cursors, the shell,
// the command line and the registry (the settings store of the platform layer).

#include "platform/settings_store.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

class QObject;

// Paths, names and numbers
QString AddPathDelimiter(const QString& Path);
QString SanitizeFileName(const QString& Name);
// The integer parser of the stored texts: optional blanks and sign, decimal or hexadecimal
// with "$", "0x" or "x"; the whole rest must convert and fit 32 bits.
bool PlatformTryStrToInt(const QString& Text, int& Value);
bool TryStrToIntHex(const QString& Text, int& Value);
QString ReplaceSubText(const QString& Text, const QString& Pattern, const QString& Replacement);

// Masks, flags and string arrays
bool IsTextOfMask(const QString& Text, const QString& Mask, const QString& CharSet);
bool IsGUIDFormatText(const QString& Text);
QString FlagsToCommaText(uint8_t Flags);
uint8_t CommaTextToFlags(const QString& Text);
void AddString(QStringList& Array, const QString& Text);
void AddStringUnique(QStringList& Array, const QString& Text);

// Message boxes (through the installed platform service; without one nothing is shown and 0 comes back)
QString ApplicationTitle();
void SetApplicationTitle(const QString& Title);
int ShowAppMessageBox(const QString& Text, const QString& Caption, int Flags);
// The same box from any thread: on the main thread at once; from another it is queued to the main thread,
// which shows it when its events next run, and the caller goes on without waiting for the answer.
void ShowAppMessageBoxFromAnyThread(const QString& Text, const QString& Caption, int Flags);
void ShowInfoMessage(const QString& Text);
// The icon flags of the box, as the platform numbers them.
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;

// Busy cursors
constexpr int crHourGlass = -11;
constexpr int crDefault = 0;
void BeginBusyCursor();
void EndBusyCursor();
void PushBusyCursor();
void PopBusyCursor();
int BusyCursorCount();
int PushedBusyCursorCount();
// The busy cursor for a scope, given back also when the scope is left by an exception.
struct TBusyCursorScope {
    TBusyCursorScope() { PushBusyCursor(); }
    ~TBusyCursorScope() { PopBusyCursor(); }
    TBusyCursorScope(const TBusyCursorScope&) = delete;
    TBusyCursorScope& operator=(const TBusyCursorScope&) = delete;
};
void SetPlatformCursor(int Cursor);
int GetPlatformCursor();
// Gives freed heap memory back to the system (large page bitmaps come and go).
void TrimProcessWorkingSet();

// Shell, keyboard and clipboard. Only http, https and mailto addresses and existing local files
// are opened; nothing is run.
bool ShellOpenFile(const QString& FileName, const QString& Parameters);
bool ShellOpen(const QString& FileName);
int ShellExecuteOpen(const QString& FileName, const QString& Parameters);
int OpenMailTo(QObject* Form, const QString& Address);
bool OpenFolderAndSelectFile(const QString& Path);
bool IsKeyDown(int VirtualKey);
bool SetClipboardText(const QString& Text);
QString GetClipboardText();

// Command line (parameters 1 to the last); tests may set their own.
void SetCommandLineParams(const QStringList& Params);
QStringList CommandLineParams();
int FindParam(const QString& Name);
bool ParamExists(const QString& Name);
QString ParamValue(const QString& Name);

// The program file (its path stands for the Windows executable's name); tests may set their own.
void SetProgramFilePath(const QString& Path);
QString ProgramFilePath();

// Registry (the settings store stands in for it)
using HKEY = platform::TRegistryRoot;
constexpr HKEY HKEY_CURRENT_USER = platform::TRegistryRoot::CurrentUser;
constexpr HKEY HKEY_LOCAL_MACHINE = platform::TRegistryRoot::LocalMachine;
void RegWriteBool(HKEY Root, const QString& Key, const QString& Name, bool Value);
void RegWriteString(HKEY Root, const QString& Key, const QString& Name, const QString& Value);
void RegWriteInteger(HKEY Root, const QString& Key, const QString& Name, int Value);
void RegWriteDateTime(HKEY Root, const QString& Key, const QString& Name, const QDateTime& Value);
bool RegReadBoolDef(HKEY Root, const QString& Key, const QString& Name, bool Default);
QString RegReadStringDef(HKEY Root, const QString& Key, const QString& Name, const QString& Default);
int RegReadIntegerDef(HKEY Root, const QString& Key, const QString& Name, int Default);
QDateTime RegReadDateTimeDef(HKEY Root, const QString& Key, const QString& Name, const QDateTime& Default);
