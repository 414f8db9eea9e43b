#pragma once
// The sumator text a box stores and the popups exchange: rows of (description, amount, calculated), one
// reader for every user of it, its totals without a window, and the undo list of the sumator popup.

#include "base/currency.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TSumatorTextRow {
    QString Description;
    QString Amount;
    bool Calculated = false;
};

// Items joined by commas: blanks around an item are skipped, a quoted item runs to its closing quote
// (a doubled quote stands for one), an unquoted one ends only at a comma. Never throws.
QStringList SumatorTextItems(const QString& Text);
// Rows of one or two fields are typed rows; a flag that is neither "true"/"false" nor a number counts
// as calculated.
std::vector<TSumatorTextRow> SumatorTextRows(const QString& Text);
// Three fields per row, the flag written as -1 or 0; items with a blank, a comma or a quote are quoted.
QString SumatorTextFromRows(const std::vector<TSumatorTextRow>& Rows);
// The amount as the box reads it (expressions evaluated); none when it does not read.
bool SumatorAmount(const QString& Text, Currency& Value);

// Rows: 0 every row, 1 the typed rows, 2 the calculated rows.
Currency KwotaFromSumatorTextEx(const QString& Text, uint8_t Rows);
Currency KwotaFromSumatorText(const QString& Text);

class TUndoRedo {
public:
    struct TUndoRedoRec {
        QString text;
        int Selected = -1;
        int columnIndex = -1;
    };
    void Save(const QString& text, int Selected, int columnIndex);
    bool Undo(QString& text, int& Selected, int& columnIndex);
    bool Redo(QString& text, int& Selected, int& columnIndex);
    bool CanUndo() const { return Fposition > 0; }
    bool CanRedo() const { return Fposition < int(Flist.size()) - 1; }
    int Count() const { return int(Flist.size()); }

private:
    std::vector<TUndoRedoRec> Flist;
    int Fposition = -1;
};
