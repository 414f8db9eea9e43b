#include "import/map_file.h"

#include <QIODevice>

void TMapFile::LoadFromStream(QIODevice& Stream) {
    LoadFromText(QString::fromUtf8(Stream.readAll()));
}

void TMapFile::LoadFromText(const QString& Text) {
    FNewSymbols.clear();
    FSort.clear();
    int current = -1;
    for (const QString& raw : Text.split(u'\n')) {
        // The same file names the dictionaries for the history editor, which reads it trimmed and with "//"
        // comment lines between the blocks.
        const QString line = raw.trimmed();
        if (line.startsWith(u'@')) {
            FNewSymbols << line.mid(1).trimmed();
            current = int(FNewSymbols.size()) - 1;
            continue;
        }
        const QString& old = line;
        if (current < 0 || old.isEmpty() || old.startsWith(QLatin1String("//"))) continue;
        const QString key = old.toUpper();
        if (!FSort.contains(key)) FSort.insert(key, current);
    }
}

bool TMapFile::FindSlownikSymbol(const QString& OldSymbol, QString& NewSymbol) const {
    const auto it = FSort.constFind(OldSymbol.toUpper());
    if (it == FSort.constEnd()) {
        NewSymbol.clear();
        return false;
    }
    NewSymbol = FNewSymbols.at(it.value());
    return true;
}
