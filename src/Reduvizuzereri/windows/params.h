#pragma once
// The plug-in's own settings, apart from the program's: the list of recently used data files, kept under
// the key SOFTWARE\ZubSoft\InRycoZub of the current user.

#include <QString>
#include <QStringList>
#include <memory>

namespace RycoPrep {

class THistoryFiles {
public:
    THistoryFiles(); // reads the stored list
    int Count() const { return int(Flist.size()); }
    QString GetFileName(int Index) const {
        return Index >= 0 && Index < Flist.size() ? Flist[Index] : QString();
    }
    QString AsString() const { return Flist.join(QLatin1Char('\n')); }
    void SetAsString(const QString& Text);
    // Puts the file at the top (an equal name, after cleaning the path, is moved) and stores the list.
    void AddFile(const QString& FileName);

private:
    QStringList Flist;
};

class TParams {
public:
    QString ReadString(const QString& Name) const;
    void WriteString(const QString& Name, const QString& Value);
    THistoryFiles& HistoryFiles();

private:
    std::unique_ptr<THistoryFiles> FHistoryFiles;
};

TParams& ParamsInstance();
// Forgets the settings object (the next request reads the store again); for tests and unloading.
void FreeParamsInstance();

// Comma text: items separated by commas, an item holding a space, a comma or a double quote in double
// quotes with inner quotes doubled.
QString CommaText(const QStringList& Items);
QStringList FromCommaText(const QString& Text);

} // namespace RycoPrep
