#pragma once
// The map from box symbols of earlier program years to this year's symbols, as a module ships it: a line
// "@<current symbol>" followed by the old symbols that map to it; "//" lines are comments.

#include <QHash>
#include <QString>
#include <QStringList>

class QIODevice;

class TMapFile {
public:
    void LoadFromStream(QIODevice& Stream);
    void LoadFromText(const QString& Text);
    // True with the current symbol when OldSymbol is mapped (letter case ignored); a symbol listed twice
    // keeps its first mapping.
    bool FindSlownikSymbol(const QString& OldSymbol, QString& NewSymbol) const;
    const QStringList& NewSymbols() const { return FNewSymbols; }

private:
    QStringList FNewSymbols;
    QHash<QString, int> FSort; // upper-cased old symbol -> index into FNewSymbols
};
