#pragma once
// The year-independent part of the import manager: its switches, the filter of importable boxes per
// form (the "_FI" resources) and the collecting of authorisation amounts while a document is imported.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

class IRozliczenieCore;
class TPITFormul;
class TRozliczenie;

enum TImportType { itNone = 0, itPrieviousYear = 1 };
enum TImportFileExists { ifeUndef, ifeFalse, ifeTrue };
// What the caller of the text import hands it: the name of a file, or the text itself (the clipboard's).
enum class TImportTextSource { File, Text };

// The boxes of one current form that a previous-year import may take over.
class TImportManager;

class TImportOldFileCache {
public:
    // Manager: the manager whose import type counts (nullptr: the controller's).
    TImportOldFileCache(IRozliczenieCore* RozliczenieCore, const QString& FormulSymbol,
                        TImportManager* Manager = nullptr);
    const QString& FormulSymbol() const { return FFormulSymbol; }
    TImportFileExists ImportFileExists() const { return FImportFileExists; }
    bool CanImport(const QString& Analytic);

private:
    IRozliczenieCore* FRozliczenieCore;
    TImportManager* FManager;
    QString FFormulSymbol;
    TImportFileExists FImportFileExists = ifeUndef;
    std::unique_ptr<QStringList> FAnalytics;
};

class TImportManager {
public:
    // RokKwotyAutoryzujacej: the year whose amounts authorise e-filing; below 0: the year before the
    // active module's.
    explicit TImportManager(IRozliczenieCore* RozliczenieCore, int RokKwotyAutoryzujacej = -2);
    virtual ~TImportManager();
    TImportManager(const TImportManager&) = delete;
    TImportManager& operator=(const TImportManager&) = delete;

    IRozliczenieCore* RozliczenieCore() const { return FRozliczenieCore; }

    bool GetOnlyKwotyAutoryzacyjne() const { return FGetOnlyKwotyAutoryzacyjne; }
    void SetGetOnlyKwotyAutoryzacyjne(bool Value) { FGetOnlyKwotyAutoryzacyjne = Value; }
    int RokKwotyAutoryzujacej() const { return FRokKwotyAutoryzujacej; }
    bool ImportWithKwotyAutoryzacyjne() const { return FImportWithKwotyAutoryzacyjne; }
    void SetImportWithKwotyAutoryzacyjne(bool Value) { FImportWithKwotyAutoryzacyjne = Value; }
    bool ImportAnalyticFilter() const { return FImportAnalyticFilter; }
    void SetImportAnalyticFilter(bool Value) { FImportAnalyticFilter = Value; }
    TImportType ImportType() const { return FImportType; }
    void SetImportType(TImportType Value) { FImportType = Value; }
    int ImportingYear() const { return FImportingYear; }
    void SetImportingYear(int Value) { FImportingYear = Value; }

    // --- the import operations; the base answers each with nil and a message ---
    TRozliczenie* Rozliczenie() const;
    // Settings of an import source (none for this tax year).
    const QStringList& GetSettings(const QString& XML);
    virtual void LoadImportSettings(const QString& XML, QStringList& List) {}
    virtual void LoadFormulMapSymbols(QStringList& List) {}
    virtual std::unique_ptr<TRozliczenie> ImportFromXML(const QString& XML, int Year, QString& Msg,
                                                        int RodzajRozliczenia);
    virtual std::unique_ptr<TRozliczenie> ImportPrieviousYear(TRozliczenie* CurrentRozliczenie,
                                                              const QString& pXML, QString& Msg,
                                                              TRozliczenie* ExistingRozliczenie);
    virtual std::unique_ptr<TRozliczenie> ImportOldRyco(const QString& FileName, QString& Msg);
    // The text import: a file read and decoded (its byte-order mark, else its letters, decide between UTF-8
    // and code page 1250), or a text as it is; either over the size limit is refused.
    virtual std::unique_ptr<TRozliczenie> ImportIniText(const QString& Source, TImportTextSource Kind,
                                                        QString& Msg);
    virtual std::unique_ptr<TRozliczenie> ImportXlsFile(const QString& FileName, int SheetNumber,
                                                        QString& Msg);
    // The current form symbol of a symbol of an earlier form version; empty when none.
    QString GetCurrentFormulSymbol(const QString& OldRycoSymbol);
    // The current analytic path of a box of an earlier form version; empty when none.
    QString GetConvertSymbolToAnalytic(const QString& FormulSymbol, const QString& FieldSymbol);
    // ".RYCO2019NG" gives "2019".
    static QString GetRokFromExtOldRycoFile(const QString& FileName);
    // Whether the file (or in-memory buffer name) holds a block container; an unreadable file throws.
    static bool IsOldRycoFile(const QString& FileName);
    QStringList& FormulMapSymbols() { return FFormulMapSymbols; }

    // Takes the amount of an imported field into the settlement's candidate of the same box.
    void ImportKwotaAutoryzacyjna(TPITFormul* PITFormul, const pugi::xml_node& FieldNode);
    // Whether the box of the form may be imported (the filter of the previous-year import).
    bool CanImportAnalytic(const QString& FormulSymbol, const QString& Analytic);

protected:
    // The base's message for an operation that this tax year does not define.
    QString NotDefined(const QString& Operation, bool TwoBlanks = false) const;

private:
    IRozliczenieCore* FRozliczenieCore;
    std::vector<std::unique_ptr<TImportOldFileCache>> FImportOldFileCacheList;
    std::vector<std::unique_ptr<QStringList>> FMapSymbolsList;
    QStringList FFormulMapSymbols;
    QStringList FFormulMapSymbolsSort;
    QStringList FSettings;
    bool FGetOnlyKwotyAutoryzacyjne = false;
    int FRokKwotyAutoryzujacej = -1;
    bool FImportWithKwotyAutoryzacyjne = false;
    bool FImportAnalyticFilter = true;
    TImportType FImportType = itNone;
    int FImportingYear = -1;
};
