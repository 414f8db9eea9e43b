#pragma once
// The year's transfer tables: box numbers and symbols of the main program's forms mapped to analytic paths,
// the year's form symbols, the families the tables serve and the required forms of the settlement structure.

#include "Reduvizuzereri/types_and_consts.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
}

namespace RycoPrep {

class ENoExistsFormSymbol : public EPrepError {
public:
    using EPrepError::EPrepError;
};

// No tables (resources) for the asked year.
class ENoResForYear : public EPrepError {
public:
    using EPrepError::EPrepError;
};

struct TNumAndAnal {
    TAnalytic Analytic;
    QStringList Num;
};

// Reads a text resource of the plug-in as lines (UTF-8 with or without a byte-order mark); raises
// ENoResForYear when it is missing.
QStringList ReadPluginResourceLines(const QString& name);

class TRycoZubForm {
public:
    TRycoZubForm(const QString& resName, const QString& filter, const TRycoZubFormConst& formConst);

    TAnalytic GetAnalByNum(const QString& num);
    QStringList GetNumbyAnal(const TAnalytic& anal);
    bool FindFirstShorter(const TAnalytic& analToFind, TAnalytic& findedAnal, bool noSameAnalType);
    TNumAndAnal GetItem(int index) const;
    int GetCount() const { return int(FSortByAnal.size()); }
    bool Loaded() const { return FLoaded; }
    const TRycoZubFormConst& FormConst() const { return FFormConst; }
    const QString& ResName() const { return FResName; }
    const QString& Filter() const { return FFilter; }
    bool HoldsAnal(const TAnalytic& anal);

    // Adds the lines of a table (used by the loader; tests feed texts directly).
    void LoadLines(const QStringList& lines);

private:
    void load();
    void addKey(const QString& key, const TAnalytic& anal);

    bool FLoaded = false;
    QMap<QString, TAnalytic> FSortByNum;        // ordinal keys; a later line replaces an earlier one
    std::map<QString, QStringList> FSortByAnal; // ordinal order of the paths (as TAnalytic::Compare)
    std::map<QString, TAnalytic> FAnalByText;
    TRycoZubFormConst FFormConst;
    QString FResName;
    QString FFilter;
};

class TRycoZubTransferAnaliza {
public:
    explicit TRycoZubTransferAnaliza(quint16 year);
    ~TRycoZubTransferAnaliza();

    quint16 Year() const { return FYear; }
    TRycoZubForm* GetRycoZubFormByName(const QString& formName) const;
    TRycoZubForm* FindRycoZubFormByName(const QString& formName) const; // nullptr for an unknown name
    TRycoZubForm* GetRycoZubFormBySymbol(const QString& formSymbol) const;
    int GetCount() const { return int(FByName.size()); }
    TRycoZubForm* GetRycoZubForm(int index) const;

    bool FindAnal(const QString& formName, const TFieldNumOrSymbol& fieldSymbol, TAnalytic& analytic) const;
    bool FindAnal(const QString& formName, const QString& fieldSymbol, TAnalytic& analytic) const {
        return FindAnal(formName, TFieldNumOrSymbol::FromString(fieldSymbol), analytic);
    }
    bool FindField(const TAnalytic& analytic, QString& formName, QStringList& fieldSymbol) const;
    bool FindRequiredForm(const QString& parentFormName, const QString& childFormName,
                          TRycoZubForm*& requiredForm);
    bool FindRequiredForm(TRycoZubForm* parentForm, TRycoZubForm* childForm, TRycoZubForm*& requiredForm);
    bool FindFirstShorter(const TAnalytic& analToFind, TAnalytic& findedAnal, bool noSameAnalType) const;

    // The caption of a family (empty when unknown), for the schema's captions.
    QString FamilyCaption(const QString& family) const;

    // The symbol table of the year: the rows of the constant table, in order.
    static std::vector<TRycoZubFormConst> ParseFormConsts(const QStringList& lines);

private:
    bool findRequiredForm(TRycoZubForm* parentForm, TRycoZubForm* childForm, TRycoZubForm*& requiredForm);

    quint16 FYear;
    std::map<QString, TRycoZubForm*> FRequired; // answers of the structure by "parent|child" symbols
    std::vector<std::unique_ptr<TRycoZubForm>> FForms;
    std::map<QString, TRycoZubForm*> FByName;   // lower-case family
    std::map<QString, TRycoZubForm*> FBySymbol; // lower-case symbol
    std::unique_ptr<pugi::xml_document> FStructureXML;
};

// The year's tables, opened on first request and kept for the life of the plug-in (years 2021..2100); the
// year is taken as a 32-bit number so no wrapped value reaches a table of another year.
TRycoZubTransferAnaliza* TransferAnalizaForYear(qint64 year);
void ClearTransferAnalizaCache();

// Lookups the schema uses for captions of form families.
TFormFamilyCaptionLookup TransferFamilyCaptionLookup();

} // namespace RycoPrep
