/*
 * Puts one TStringListCore behind an abstract interface held by shared_ptr, so callers on both
 * sides of a library border share the same list, which goes with its last holder. The wrapper's
 * methods mostly pass straight to the core, whose rules on sorting, duplicates, object ownership
 * and events therefore hold here. Some settings are plain fields of the core and others have
 * setters there; the wrapper gives both the same Get and Set form. Assigning a plain field fires
 * no event and leaves the items as they are.
 */
#pragma once
// A string list handed across library borders as a counted interface.

#include "app/utils/string_list_core.h"

#include <QUuid>
#include <memory>

// The core has its own enum with the same three choices; GetDuplicates and SetDuplicates translate
// by name, so the numeric values of the two needn't match.
enum TDuplicates_ { dupIgnore_, dupAccept_, dupError_ };

class IStringList;
using IStringListPtr = std::shared_ptr<IStringList>;

// Adding, removing or reordering virtual methods changes the table that compiled callers rely on,
// so libraries on both sides must be rebuilt together.
class IStringList {
public:
    static inline const QUuid IID{"{10D53F5C-85A6-4467-BC40-9C3583812870}"};
    virtual ~IStringList() = default;

    virtual void BeginUpdate() = 0;
    // Calls nest: OnChange fires once, when the count drops back to zero. A batch left without its
    // EndUpdate keeps the events silent.
    virtual void EndUpdate() = 0;
    virtual int Add(const QString& S) = 0;
    // In a sorted list the result is the place found by order. With duplicates ignored and an
    // equal string present, it is the index of the old item, and AObject isn't stored, so it stays
    // with the caller.
    virtual int AddObject(const QString& S, QObject* AObject) = 0;
    virtual void AddStrings(const IStringListPtr& Strings) = 0;
    virtual void Clear() = 0;
    virtual int Count() const = 0;
    virtual void Delete(int Index) = 0;
    virtual void Exchange(int Index1, int Index2) = 0;
    // A binary search, so it can be relied on only when the items are in order under the current
    // case rule. On a miss Index is where the string would go.
    virtual bool Find(const QString& S, int& Index) const = 0;
    virtual bool GetCaseSensitive() const = 0;
    // Uses a comma and a double quote whatever the delimiter and quote settings say;
    // GetDelimitedText follows those settings.
    virtual QString GetCommaText() const = 0;
    virtual QString GetDelimitedText() const = 0;
    virtual QChar GetDelimiter() const = 0;
    virtual TDuplicates_ GetDuplicates() const = 0;
    // Empty when the line has no separator.
    virtual QString GetName(int Index) const = 0;
    virtual QChar GetNameValueSeparator() const = 0;
    virtual QObject* GetObjects(int Index) const = 0;
    virtual QChar GetQuoteChar() const = 0;
    virtual bool GetSorted() const = 0;
    virtual QString GetStrings(int Index) const = 0;
    virtual QString GetText() const = 0;
    // An empty result doesn't tell a missing name from a line with nothing after the separator.
    virtual QString GetValue(const QString& Name) const = 0;
    virtual QString GetValueFromIndex(int Index) const = 0;
    virtual int IndexOf(const QString& S) const = 0;
    virtual int IndexOfName(const QString& Name) const = 0;
    virtual int IndexOfObject(const QObject* AObject) const = 0;
    virtual void Insert(int Index, const QString& S) = 0;
    // Raises an error on a sorted list. Index may equal Count(), which appends.
    virtual void InsertObject(int Index, const QString& S, QObject* AObject) = 0;
    virtual void LoadFromFile(const QString& FileName) = 0;
    virtual void Move(int CurIndex, int NewIndex) = 0;
    virtual int RemoveObject(const QObject* AObject) = 0;
    virtual void SaveToFile(const QString& FileName) const = 0;
    // Affects later comparisons only; a sorted list isn't put in order again, so call Sort() after
    // a change before trusting Find.
    virtual void SetCaseSensitive(bool Value) = 0;
    virtual void SetCommaText(const QString& Value) = 0;
    virtual void SetDelimitedText(const QString& Value) = 0;
    virtual void SetDelimiter(QChar Value) = 0;
    // The rule is consulted only while the list is sorted; an unsorted one takes equal strings
    // under any setting.
    virtual void SetDuplicates(int Value) = 0;
    virtual void SetNameValueSeparator(QChar Value) = 0;
    // The object replaced isn't freed, even with OwnsObjects on, so the caller must deal with it.
    virtual void SetObjects(int Index, QObject* Value) = 0;
    virtual void SetQuoteChar(QChar Value) = 0;
    // Switching on sorts the items first; switching off leaves them in their order.
    virtual void SetSorted(bool Value) = 0;
    virtual void SetStrings(int Index, const QString& Value) = 0;
    virtual void SetText(const QString& Value) = 0;
    // An empty Value removes the line instead of storing an empty one.
    virtual void SetValue(const QString& Name, const QString& Value) = 0;
    virtual void SetValueFromIndex(int Index, const QString& Value) = 0;
    // Sorts once without turning the sorted mode on, so later additions to an unsorted list still
    // go to the end.
    virtual void Sort() = 0;
    virtual bool GetStrictDelimiter() const = 0;
    virtual void SetStrictDelimiter(bool Value) = 0;
    // OnChange runs after a change and OnChanging before it, while the old items can still be
    // read.
    virtual std::function<void()> GetOnChange() const = 0;
    virtual std::function<void()> GetOnChanging() const = 0;
    virtual bool GetOwnsObjects() const = 0;
    virtual void SetOnChange(std::function<void()> Value) = 0;
    virtual void SetOnChanging(std::function<void()> Value) = 0;
    // When on, Delete, Clear and the list's destruction delete the attached objects, so each
    // object may be attached only once and must not be freed elsewhere.
    virtual void SetOwnsObjects(bool Value) = 0;
    virtual QStringList ToStringArray() const = 0;
    virtual QList<QObject*> ToObjectArray() const = 0;
};

class TStringList_ : public IStringList {
public:
    TStringList_() = default;
    // The result is typed as the interface, so the two extra AddStrings overloads and List() can't
    // be reached through it.
    static IStringListPtr Create() { return std::make_shared<TStringList_>(); }

    void BeginUpdate() override { FStringList.BeginUpdate(); }
    void EndUpdate() override { FStringList.EndUpdate(); }
    int Add(const QString& S) override { return FStringList.Add(S); }
    int AddObject(const QString& S, QObject* AObject) override { return FStringList.AddObject(S, AObject); }
    void AddStrings(const IStringListPtr& Strings) override;
    // Both overloads copy object pointers, not objects: with OwnsObjects on in source and target,
    // the same object would be deleted twice.
    void AddStrings(const TStringList_* Strings);
    void AddStrings(const TStringListCore* Strings);
    void Clear() override { FStringList.Clear(); }
    int Count() const override { return FStringList.Count(); }
    void Delete(int Index) override { FStringList.Delete(Index); }
    void Exchange(int Index1, int Index2) override { FStringList.Exchange(Index1, Index2); }
    bool Find(const QString& S, int& Index) const override { return FStringList.Find(S, Index); }
    bool GetCaseSensitive() const override { return FStringList.CaseSensitive; }
    QString GetCommaText() const override { return FStringList.GetCommaText(); }
    QString GetDelimitedText() const override { return FStringList.GetDelimitedText(); }
    QChar GetDelimiter() const override { return FStringList.Delimiter; }
    TDuplicates_ GetDuplicates() const override;
    QString GetName(int Index) const override { return FStringList.GetName(Index); }
    QChar GetNameValueSeparator() const override { return FStringList.NameValueSeparator; }
    QObject* GetObjects(int Index) const override { return FStringList.GetObjects(Index); }
    QChar GetQuoteChar() const override { return FStringList.QuoteChar; }
    bool GetSorted() const override { return FStringList.Sorted(); }
    QString GetStrings(int Index) const override { return FStringList.GetStrings(Index); }
    QString GetText() const override { return FStringList.GetText(); }
    QString GetValue(const QString& Name) const override { return FStringList.GetValue(Name); }
    QString GetValueFromIndex(int Index) const override { return FStringList.GetValueFromIndex(Index); }
    int IndexOf(const QString& S) const override { return FStringList.IndexOf(S); }
    int IndexOfName(const QString& Name) const override { return FStringList.IndexOfName(Name); }
    int IndexOfObject(const QObject* AObject) const override { return FStringList.IndexOfObject(AObject); }
    void Insert(int Index, const QString& S) override { FStringList.Insert(Index, S); }
    void InsertObject(int Index, const QString& S, QObject* AObject) override {
        FStringList.InsertObject(Index, S, AObject);
    }
    void LoadFromFile(const QString& FileName) override { FStringList.LoadFromFile(FileName); }
    void Move(int CurIndex, int NewIndex) override { FStringList.Move(CurIndex, NewIndex); }
    int RemoveObject(const QObject* AObject) override;
    void SaveToFile(const QString& FileName) const override { FStringList.SaveToFile(FileName); }
    void SetCaseSensitive(bool Value) override { FStringList.CaseSensitive = Value; }
    void SetCommaText(const QString& Value) override { FStringList.SetCommaText(Value); }
    void SetDelimitedText(const QString& Value) override { FStringList.SetDelimitedText(Value); }
    void SetDelimiter(QChar Value) override { FStringList.Delimiter = Value; }
    void SetDuplicates(int Value) override;
    void SetNameValueSeparator(QChar Value) override { FStringList.NameValueSeparator = Value; }
    void SetObjects(int Index, QObject* Value) override { FStringList.SetObjects(Index, Value); }
    void SetQuoteChar(QChar Value) override { FStringList.QuoteChar = Value; }
    void SetSorted(bool Value) override { FStringList.SetSorted(Value); }
    void SetStrings(int Index, const QString& Value) override { FStringList.SetStrings(Index, Value); }
    void SetText(const QString& Value) override { FStringList.SetText(Value); }
    void SetValue(const QString& Name, const QString& Value) override { FStringList.SetValue(Name, Value); }
    void SetValueFromIndex(int Index, const QString& Value) override {
        FStringList.SetValueFromIndex(Index, Value);
    }
    void Sort() override { FStringList.Sort(); }
    bool GetStrictDelimiter() const override { return FStringList.StrictDelimiter; }
    void SetStrictDelimiter(bool Value) override { FStringList.StrictDelimiter = Value; }
    std::function<void()> GetOnChange() const override { return FStringList.OnChange; }
    std::function<void()> GetOnChanging() const override { return FStringList.OnChanging; }
    bool GetOwnsObjects() const override { return FStringList.OwnsObjects; }
    void SetOnChange(std::function<void()> Value) override { FStringList.OnChange = std::move(Value); }
    void SetOnChanging(std::function<void()> Value) override { FStringList.OnChanging = std::move(Value); }
    void SetOwnsObjects(bool Value) override { FStringList.OwnsObjects = Value; }
    QStringList ToStringArray() const override { return FStringList.ToStringArray(); }
    QList<QObject*> ToObjectArray() const override { return FStringList.ToObjectArray(); }

    // Gives direct access to the core; the reference is good only while this wrapper lives.
    TStringListCore& List() { return FStringList; }

private:
    TStringListCore FStringList;
};
