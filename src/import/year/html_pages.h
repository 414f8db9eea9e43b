#pragma once
// HTML pages of the program: legal-basis links turned into links to temporary pages, help links for the
// web service, fragments saved as pages in the per-user temporary folder and deleted again.

#include <QString>
#include <QStringList>

class TCalcModuleNG;

// True while the help-file module writes its pages (links then open at the top frame).
extern bool LinksTargetTop;

// The folder of temporary pages: the core's per-user folder (0700), with a trailing separator.
QString HTMLTempFolder();
// Without a core: the folder used instead of the default one (tests); empty gives the default back.
void SetHTMLTempFolderWithoutCore(const QString& Folder);
// While pages are made for the web service they go through PrepareHTMLForWeb first.
void SetGenerateForWebService(bool Value);
bool GenerateForWebService();
// The page SaveHTMLPageToTemp made last.
QString FirstCreatedHTMLHelpFile();

// Writes a page whole as UTF-8 (a head naming code page 1250 is corrected); raises ERycoError on failure.
void WriteHTMLFile(const QString& FileName, const QString& Text);

QString ReplaceTaxYearTag(TCalcModuleNG* CalcModule, const QString& Text);
QString ConvertLegalBasisLink(TCalcModuleNG* CalcModule, const QString& LinkText, int Mode);
QString ConvertHTMLLinks(TCalcModuleNG* CalcModule, const QString& Text, int Mode);
QString ConvertHelpFileLinks(const QString& Text);
QString PrepareHTMLForWeb(const QString& Text);
QString NewTempHTMLFileName();
QString SaveHTMLPageToTemp(TCalcModuleNG* CalcModule, const QString& Text);
void DeleteTempHTMLFiles();
// The pages remembered for deletion.
QStringList TempHTMLFiles();
