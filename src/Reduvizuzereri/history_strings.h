#pragma once
// Undo/redo history of texts (snapshots of the entered data).

#include <QString>
#include <QStringList>
#include <QVector>

namespace RycoPrep {

class THistoryStrings {
public:
    THistoryStrings() = default;

    void Add(const QString& caption, const QStringList* strings, bool noDup);
    void Add(const QString& caption, const QString& text, bool noDup);
    void Clear();
    bool Undo();
    bool Redo();

    int Count() const { return int(FList.size()); }
    QStringList Strings();
    QString Current();
    int CurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(int i) { FCurrentIndex = i; }
    QString Caption(int i) const { return i >= 0 && i < Count() ? FList[i].caption : QString(); }

private:
    struct Entry {
        QString caption;
        QStringList snapshot;
    };
    int FCurrentIndex = 0;
    QVector<Entry> FList;
    QStringList FStrings;
};

// The plug-in's undo history.
using THistory = THistoryStrings;

} // namespace RycoPrep
