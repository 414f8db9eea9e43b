#pragma once
// The printout of sumators and notes: pieces laid out three to a row under form headings.

#include <QString>

class THTMLTableMaker {
public:
    THTMLTableMaker() { Clear(); }
    void Clear();
    void AddToTable(const QString& Value);
    void AddFormulHeader(const QString& Value);
    QString HTML() const;

private:
    QString FHTML;
    int FCounter = 0;
};
