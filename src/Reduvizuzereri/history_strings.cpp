#include "Reduvizuzereri/history_strings.h"

#include "Reduvizuzereri/sorted_list.h"

#include <QRegularExpression>

namespace RycoPrep {

void SortedListDuplicateError() {
    throw EPrepError(QStringLiteral("Powtórzony element listy."));
}
void SortedListNoCompareError() {
    throw EPrepError(QStringLiteral("Nie zdefiniowano CompareProc"));
}
void SortedListIndexError(int index, int count) {
    throw EPrepError(
        QStringLiteral("Indeks listy poza zakresem (%1), liczba elementów: %2.").arg(index).arg(count));
}

static QStringList historyTextLines(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void THistoryStrings::Add(const QString& caption, const QStringList* strings, bool noDup) {
    if (!strings) return;
    FStrings = *strings;
    if (noDup && FCurrentIndex > 0 && FCurrentIndex < Count() &&
        FList[FCurrentIndex].snapshot.join(QStringLiteral("\r\n")) == FStrings.join(QStringLiteral("\r\n")))
        return;
    if (FCurrentIndex + 1 < Count()) FList.resize(FCurrentIndex + 1);
    FList.append(Entry{caption, FStrings});
    FCurrentIndex = Count() - 1;
}

void THistoryStrings::Add(const QString& caption, const QString& text, bool noDup) {
    const QStringList lines = historyTextLines(text);
    Add(caption, &lines, noDup);
}

void THistoryStrings::Clear() {
    FList.clear();
}

bool THistoryStrings::Undo() {
    if (FCurrentIndex < 1) return false;
    --FCurrentIndex;
    return true;
}

bool THistoryStrings::Redo() {
    if (FCurrentIndex >= Count() - 1) return false;
    ++FCurrentIndex;
    return true;
}

QStringList THistoryStrings::Strings() {
    FStrings.clear();
    if (FCurrentIndex >= 0 && FCurrentIndex < Count()) FStrings = FList[FCurrentIndex].snapshot;
    return FStrings;
}

QString THistoryStrings::Current() {
    QString t = Strings().join(QStringLiteral("\r\n"));
    while (!t.isEmpty() &&
           (t.endsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char('\r')) || t.endsWith(QLatin1Char('\n'))))
        t.chop(1);
    return t;
}

} // namespace RycoPrep
