#pragma once
// Help pages of the year module: a form's instruction written to files and opened at a box's anchor,
// zipped help folders unpacked safely, legal-basis and help texts of a box; the online encyclopedia
// address instead when the module offers one.

#include <QString>

#include <functional>
#include <vector>

class TCalcModuleNG;

struct THTMLPage {
    QString Name, HTML, CurrentFilePath;
    static THTMLPage Create(const QString& Name, const QString& HTML) { return {Name, HTML, QString()}; }
};

// What the module needs of the windows and the shell; the UI fills them in.
struct THelpFileHooks {
    // The year module of the window that owns AOwner (default: the core's highest module).
    std::function<TCalcModuleNG*(void* AOwner)> CalcModuleOf;
    // Analytic symbols of a page replaced by the window's settlement core.
    std::function<QString(void* AOwner, const QString& Text)> ReplaceAnalitycSymbols;
    // The browser window with a page file or with an HTML text.
    std::function<void(void* AOwner, const QString& Title, const QString& FileName)> ShowFile;
    std::function<void(void* AOwner, const QString& Title, const QString& Html)> ShowHtml;
    // The shell opening a web address.
    std::function<void(const QString& Address, const QString& Title)> OpenAddress;
};

class THelpFileModule {
public:
    THelpFileModule();
    ~THelpFileModule();
    THelpFileModule(const THelpFileModule&) = delete;
    THelpFileModule& operator=(const THelpFileModule&) = delete;

    static bool IsFormulResourceExists(const QString& FormulSymbol, TCalcModuleNG* CalcModuleNG);
    static QString GetMapField(const QString& FormulSymbol, TCalcModuleNG* CalcModuleNG,
                               const QString& FieldNr);
    void LoadFromResources(const QString& FormulSymbol, TCalcModuleNG* CalcModuleNG);
    // The index page of the form's instruction; empty when the box has no anchor or the pages are missing.
    QString CreateHelpFiles(const QString& FormulName, const QString& FormulSymbol,
                            TCalcModuleNG* CalcModuleNG, const QString& NrPola);
    QString CreateHelpFiles(TCalcModuleNG* CalcModule, const QString& ResourceName);
    void SavePagesToFiles(TCalcModuleNG* CalcModule, const QString& PathFile);
    void DeleteHelpFiles();
    static QString GetFileNameFromResourceName(const QString& ResourceName);
    // The unpacked folder; empty on any failure or an unsafe archive (nothing written then).
    QString ExtractToTemp(TCalcModuleNG* CalcModule, const QString& ResourceName);
    // The window's sentence for a help text that is not carried.
    void ShowNotShipped(void* AOwner, const QString& WindowTitle);
    // The page of an unpacked help archive; a missing archive shows the window's sentence, or nothing for
    // callers whose archives are not shipped (NoteWhenMissing false).
    void ShowHelpMenuHtml(void* AOwner, const QString& WindowTitle, const QString& ResourceName,
                          const QString& HTMLIndexFileName, bool NoteWhenMissing = true);
    void ShowHelpMenuPodstawaPrawna(void* AOwner, const QString& WindowTitle, const QString& Analytic);
    static QString ReplaceProgramName(const QString& Text) { return Text; }

    const std::vector<THTMLPage>& HTMLPages() const { return FHTMLPages; }
    THelpFileHooks& Hooks() { return FHooks; }

    // Limits of an archive.
    static constexpr int MaxZipEntries = 10000;
    static constexpr qint64 MaxZipInflatedSize = qint64(512) * 1024 * 1024;

private:
    TCalcModuleNG* CalcModuleOf(void* AOwner) const;
    // The online encyclopedia's page of the topic, when the module offers one.
    bool OpenedInEncyclopedia(TCalcModuleNG* Module, const QString& WindowTitle, const QString& Topic);
    std::vector<THTMLPage> FHTMLPages;
    THelpFileHooks FHooks;
};
