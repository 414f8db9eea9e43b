#pragma once
// Text routines shared by the plug-in's units: dates typed as text, caption tags, paths, identifiers, the
// command-line switches.

#include "Reduvizuzereri/types_and_consts.h"

namespace RycoPrep {

// Checks a date text against the short date format of the settings and, when it passes, rewrites it.
bool CheckDateText(QString& text, QString& errText, const TFormatSettings& settings);
bool ConvertDateText(const QString& text, const TFormatSettings& fromSettings,
                     const TFormatSettings& toSettings, QString& result);
QString DateFormatCaption(const TFormatSettings& settings);
QString DateFormatCaptionLong(const TFormatSettings& settings);

QString ReplaceCaptionTags(const QString& text, TKogoData kogo, int num);
QString SpouseWord(const QString& word);

void NormalizePathText(QString& path);
QString NormalizePathTextDP(const QString& path);

// The visible text of an HTML fragment.
QString HtmlToPlainText(const QString& html);

// The plug-in's own copies of the identifier checks.
bool CheckPESEL(const QString& text);
bool CheckNIP(const QString& text);
int RecognizeIdentifierKind(const QString& text); // 0 empty, 1 other, 2 NIP form, 3 PESEL form

// Whether the host process's command line holds the switch: Name, -Name or /Name, alone or as the name of
// a NAME=VALUE parameter, in any letter case.
bool CmdLineSwitchExists(const QString& Name);
// The parameters the test reads: the process's arguments, taken on first use; tests put their own in.
QStringList& CmdLineParams();

} // namespace RycoPrep
