#pragma once
// The import manager of the tax year 2022: documents of earlier program years, the text import format
// and the carry-over of a settlement of the previous tax year.

#include "settlement/import_manager.h"

#include <QDate>

namespace pugi {
class xml_node;
}

class TImportManager_2022 : public TImportManager {
public:
    explicit TImportManager_2022(IRozliczenieCore* RozliczenieCore, int RokKwotyAutoryzujacej = -2);

    void LoadFormulMapSymbols(QStringList& List) override;
    std::unique_ptr<TRozliczenie> ImportFromXML(const QString& XML, int Year, QString& Msg,
                                                int RodzajRozliczenia) override;
    std::unique_ptr<TRozliczenie> ImportPrieviousYear(TRozliczenie* CurrentRozliczenie, const QString& pXML,
                                                      QString& Msg,
                                                      TRozliczenie* ExistingRozliczenie) override;
    std::unique_ptr<TRozliczenie> ImportOldRyco(const QString& FileName, QString& Msg) override;
    std::unique_ptr<TRozliczenie> ImportIniText(const QString& Source, TImportTextSource Kind,
                                                QString& Msg) override;

    // The renaming of boxes between the years, applied to a settlement document of an earlier year.
    void RewritePrieviousYear(pugi::xml_node Root, int Year);

private:
    void ConvertFormLevel(const pugi::xml_node& Source, pugi::xml_node Target, int Kind, bool SpouseAbove);
    void CompletePersons(TRozliczenie* Rozliczenie);
};

namespace carry_over {
// The report of a source with forms of which the year keeps none.
void AppendNothingCarried(QString& Msg, const QStringList& Forms, int ImportingYear, int TaxYear);
} // namespace carry_over

// ".Data" day numbers of earlier program years count from 1899-12-30.
QDate OldRycoDayToDate(double Day);
