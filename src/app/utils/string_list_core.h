/*
 * Declares a list in which a string and an object pointer share one item, plus two free functions
 * that turn a plain list into comma text and back. The public settings steer case, duplicates,
 * quoting and separators, and callers set them directly, except for sorting, which goes through
 * SetSorted. Changes can be grouped between BeginUpdate and EndUpdate, with OnChanging and
 * OnChange as the hooks for observers.
 */
#pragma once
// An ordered list of strings with an attached object each, name=value access, sorting and comma
// or delimited text, following the rules of the program's older stored texts.

#include "app/utils/ansi.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringListCore {
public:
    TStringListCore() = default;
    // Copying is disabled, so two lists cannot come to hold the same raw object pointers through
    // an accidental copy, which would matter once OwnsObjects is set.
    TStringListCore(const TStringListCore&) = delete;
    TStringListCore& operator=(const TStringListCore&) = delete;
    ~TStringListCore();

    // Raises a depth counter, so groups may nest; pair it with EndUpdate, or the depth stays above
    // zero.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // A string added without an object gets a null pointer, so readers of GetObjects must expect
    // null.
    int Add(const QString& s) { return AddObject(s, nullptr); }
    int AddObject(const QString& s, QObject* obj);
    void AddStrings(const TStringListCore& other); // strings with their objects
    void AddStrings(const QStringList& other);
    void Assign(const QStringList& other);
    void Clear();
    int Count() const { return int(FItems.size()); }
    void Delete(int index);
    void Exchange(int index1, int index2);
    bool Find(const QString& s, int& index) const;
    int IndexOf(const QString& s) const;
    int IndexOfName(const QString& name) const;
    int IndexOfObject(const QObject* obj) const;
    void Insert(int index, const QString& s) { InsertObject(index, s, nullptr); }
    void InsertObject(int index, const QString& s, QObject* obj);
    void Move(int curIndex, int newIndex);
    void Sort();

    QString GetStrings(int index) const;
    void SetStrings(int index, const QString& s);
    QObject* GetObjects(int index) const;
    void SetObjects(int index, QObject* obj);
    QString GetName(int index) const;
    QString GetValue(const QString& name) const;
    void SetValue(const QString& name, const QString& value);
    QString GetValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const QString& value);

    QString GetText() const;
    void SetText(const QString& text);
    QString GetCommaText() const;
    void SetCommaText(const QString& text);
    QString GetDelimitedText() const;
    void SetDelimitedText(const QString& text);

    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;

    QStringList ToStringArray() const;
    QList<QObject*> ToObjectArray() const;

    bool CaseSensitive = false;
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TDuplicates Duplicates = TDuplicates::dupIgnore;
    QChar Delimiter = QLatin1Char(',');
    QChar QuoteChar = QLatin1Char('"');
    QChar NameValueSeparator = QLatin1Char('=');
    bool StrictDelimiter = false;
    bool OwnsObjects = false;
    TTextEncoding Encoding = TTextEncoding::Ansi;
    std::function<void()> OnChange;
    std::function<void()> OnChanging;

    int CompareStrings(const QString& a, const QString& b) const;

private:
    // Text and pointer sit in one record, so moving or swapping an item keeps the pair together
    // and no second list has to be kept in step.
    struct TItem {
        QString S;
        QObject* Obj = nullptr;
    };
    void CheckIndex(int index) const;
    void Changing();
    void Changed();
    QList<TItem> FItems;
    bool FSorted = false;
    int FUpdateCount = 0;
};

// Comma text of a plain list by the same rules (items holding blanks, controls, quotes or the
// delimiter are quoted, inner quotes doubled).
QString CommaTextOf(const QStringList& items, QChar delimiter = QLatin1Char(','),
                    QChar quote = QLatin1Char('"'), bool strict = false);
// Reads back what CommaTextOf wrote, so pass both functions the same delimiter, quote and strict
// flag; their defaults already agree.
QStringList ParseCommaText(const QString& text, QChar delimiter = QLatin1Char(','),
                           QChar quote = QLatin1Char('"'), bool strict = false);
