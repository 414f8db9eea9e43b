/*
 * Turns the comma-separated text of a sumator into rows and back, adds up the rows' amounts and
 * keeps an undo list of such texts. The format is nested: one pass of the item reader splits the
 * text into rows, a second pass over each row splits it into fields, so rows and totals share one
 * parser. The undo part holds whole texts with a cursor and does not look inside them.
 */
#include "ui/formview/sumator_text.h"

#include "base/comma_text.h"
#include "calc/framework/box_sums.h"

namespace sumator_text_cpp {
// NUL (0) is not a blank, and neither is anything above the space, such as a no-break space.
bool IsBlank(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// "-1" and "7" give true and "0" gives false; an empty field does not parse as a number, so it
// gives true as well.
bool ReadFlag(const QString& Text) {
    const QString t = Text.trimmed();
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    return !ok || n != 0;
}
} // namespace sumator_text_cpp

QStringList SumatorTextItems(const QString& Text) {
    using namespace sumator_text_cpp;
    QStringList out;
    const qsizetype n = Text.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        while (p < n && IsBlank(Text[p]))
            ++p;
    };
    skipBlanks();
    if (p >= n) return out;
    for (;;) {
        QString item;
        if (p < n && Text[p] == u'"') {
            ++p;
            while (p < n) {
                if (Text[p] == u'"') {
                    if (p + 1 < n && Text[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += Text[p++];
            }
            // Anything between the closing quote and the next comma belongs to no item.
            while (p < n && Text[p] != u',')
                ++p;
        } else {
            const qsizetype start = p;
            while (p < n && Text[p] != u',')
                ++p;
            item = Text.mid(start, p - start);
            // Leading blanks went with skipBlanks, so only the tail is trimmed here; blanks inside
            // quotes are kept by the other branch.
            while (!item.isEmpty() && IsBlank(item.back()))
                item.chop(1);
        }
        out << item;
        if (p >= n) break;
        ++p; // the comma; one at the very end adds an empty item
        skipBlanks();
    }
    return out;
}

std::vector<TSumatorTextRow> SumatorTextRows(const QString& Text) {
    std::vector<TSumatorTextRow> rows;
    for (const QString& row : SumatorTextItems(Text)) {
        // For the text "x,5,0",y the outer pass gives x,5,0 and y; this one gives x, 5 and 0 for
        // the first row and y alone for the second.
        const QStringList f = SumatorTextItems(row);
        TSumatorTextRow r;
        if (f.size() > 0) r.Description = f[0];
        if (f.size() > 1) r.Amount = f[1];
        r.Calculated = f.size() >= 3 && sumator_text_cpp::ReadFlag(f[2]);
        rows.push_back(std::move(r));
    }
    return rows;
}

QString SumatorTextFromRows(const std::vector<TSumatorTextRow>& Rows) {
    QStringList rows;
    for (const TSumatorTextRow& r : Rows)
        rows << CommaTextJoin(
            {r.Description, r.Amount, r.Calculated ? QStringLiteral("-1") : QStringLiteral("0")});
    return rows.isEmpty() ? QString() : CommaTextJoin(rows);
}

// Value keeps its old content when false is returned.
bool SumatorAmount(const QString& Text, Currency& Value) {
    if (Text.trimmed().isEmpty()) return false;
    const std::optional<Currency> a = TSumator::ReadAmount(Text);
    if (!a) return false;
    Value = *a;
    return true;
}

Currency KwotaFromSumatorTextEx(const QString& Text, uint8_t Rows) {
    Currency total;
    for (const TSumatorTextRow& r : SumatorTextRows(Text)) {
        if ((Rows == 1 && r.Calculated) || (Rows == 2 && !r.Calculated)) continue;
        Currency a;
        // An amount that is blank or does not read adds nothing, and the sum goes on with the next
        // row.
        if (SumatorAmount(r.Amount, a)) total += a;
    }
    return total;
}

Currency KwotaFromSumatorText(const QString& Text) {
    return KwotaFromSumatorTextEx(Text, 0);
}

void TUndoRedo::Save(const QString& text, int Selected, int columnIndex) {
    if (text.isEmpty()) return;
    // Saving after an undo drops the states ahead of the cursor: with a, b, c and the cursor on a,
    // saving d leaves a, d.
    if (Fposition + 1 < int(Flist.size())) Flist.erase(Flist.begin() + (Fposition + 1), Flist.end());
    if (Flist.empty() || Flist.back().text != text) Flist.push_back({text, Selected, columnIndex});
    Fposition = int(Flist.size()) - 1;
}

// The record at the cursor stands for the present state, so the one before it is handed out; the
// first record cannot be undone.
bool TUndoRedo::Undo(QString& text, int& Selected, int& columnIndex) {
    if (Fposition <= 0) return false;
    const TUndoRedoRec& r = Flist[size_t(--Fposition)];
    text = r.text, Selected = r.Selected, columnIndex = r.columnIndex;
    return true;
}

bool TUndoRedo::Redo(QString& text, int& Selected, int& columnIndex) {
    if (!CanRedo()) return false;
    const TUndoRedoRec& r = Flist[size_t(++Fposition)];
    text = r.text, Selected = r.Selected, columnIndex = r.columnIndex;
    return true;
}
