/*
 * Implements a list of strings, each with an optional attached object, kept together in FItems.
 * Basic changes check their arguments, call Changing, alter FItems and call Changed, so a refused
 * call leaves items and events untouched. Bulk operations wrap these steps in BeginUpdate and
 * EndUpdate to end in one event. While the list is sorted, AddObject finds the place by binary
 * search, and InsertObject and SetStrings refuse to work. Name and value access, text, delimited
 * text and files are built on top of these.
 */
#include "app/utils/string_list_core.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "base/safe_file.h"

#include <QFile>
#include <algorithm>

QString CommaTextOf(const QStringList& items, QChar delimiter, QChar quote, bool strict) {
    return DelimitedTextJoin(items, delimiter, quote, strict);
}

QStringList ParseCommaText(const QString& text, QChar delimiter, QChar quote, bool strict) {
    return DelimitedTextSplit(text, delimiter, quote, strict);
}

// Frees owned objects without firing any event.
TStringListCore::~TStringListCore() {
    if (OwnsObjects)
        for (auto& it : FItems)
            delete it.Obj;
}

void TStringListCore::EndUpdate() {
    // The count isn't taken below zero, so a surplus call does nothing and fires nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TStringListCore::Changing() {
    if (FUpdateCount == 0 && OnChanging) OnChanging();
}

void TStringListCore::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange();
}

void TStringListCore::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
}

int TStringListCore::CompareStrings(const QString& a, const QString& b) const {
    return QString::compare(a, b, CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int TStringListCore::AddObject(const QString& s, QObject* obj) {
    int index = Count();
    if (FSorted) {
        // Find sets index even on a miss: adding b to a sorted a, c gives 1. With dupAccept an
        // equal string goes in front of those already there.
        if (Find(s, index)) {
            if (Duplicates == TDuplicates::dupIgnore) return index;
            if (Duplicates == TDuplicates::dupError)
                throw ERycoError(QStringLiteral("Lista nie dopuszcza duplikatów"));
        }
    }
    Changing();
    FItems.insert(index, TItem{s, obj});
    Changed();
    return index;
}

void TStringListCore::AddStrings(const TStringListCore& other) {
    BeginUpdate();
    for (const auto& it : other.FItems)
        AddObject(it.S, it.Obj);
    EndUpdate();
}

void TStringListCore::AddStrings(const QStringList& other) {
    BeginUpdate();
    for (const auto& s : other)
        Add(s);
    EndUpdate();
}

void TStringListCore::Assign(const QStringList& other) {
    BeginUpdate();
    Clear();
    AddStrings(other);
    EndUpdate();
}

void TStringListCore::Clear() {
    // An already empty list fires no events of its own.
    if (FItems.isEmpty()) return;
    Changing();
    if (OwnsObjects)
        for (auto& it : FItems)
            delete it.Obj;
    FItems.clear();
    Changed();
}

void TStringListCore::Delete(int index) {
    CheckIndex(index);
    Changing();
    // The pointer is taken before the item goes and freed after, so the list doesn't hold a
    // deleted object.
    QObject* obj = FItems[index].Obj;
    FItems.removeAt(index);
    if (OwnsObjects) delete obj;
    Changed();
}

void TStringListCore::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    FItems.swapItemsAt(index1, index2);
    Changed();
}

// With dupAccept a match doesn't stop the search, which goes on to the left for the first equal
// item. In a, b, b, c, looking for b matches at 1, sets hi to 0, passes a and ends with index 1.
bool TStringListCore::Find(const QString& s, int& index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStrings(FItems[mid].S, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without accepted duplicates one match is enough: lo becomes greater than hi,
                // which ends the loop with index on the match.
                if (Duplicates != TDuplicates::dupAccept) lo = mid;
            }
        }
    }
    // On a miss lo is the position of the first greater item, or Count() when there is none.
    index = lo;
    return found;
}

int TStringListCore::IndexOf(const QString& s) const {
    // The binary search is valid only in sorted mode; otherwise the first equal item is found by a
    // linear scan.
    if (FSorted) {
        int i;
        return Find(s, i) ? i : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[i].S, s) == 0) return i;
    return -1;
}

int TStringListCore::IndexOfName(const QString& name) const {
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FItems[i].S;
        const qsizetype p = s.indexOf(NameValueSeparator);
        // A line without a separator matches no name, even when its whole text equals it.
        if (p >= 0 && CompareStrings(s.left(p), name) == 0) return i;
    }
    return -1;
}

int TStringListCore::IndexOfObject(const QObject* obj) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].Obj == obj) return i;
    return -1;
}

void TStringListCore::InsertObject(int index, const QString& s, QObject* obj) {
    if (FSorted) throw ERycoError(QStringLiteral("Operacja niedozwolona na posortowanej liście"));
    // Count() itself is allowed here, unlike in CheckIndex, so that an item can be put at the end.
    if (index < 0 || index > Count())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
    Changing();
    FItems.insert(index, TItem{s, obj});
    Changed();
}

void TStringListCore::Move(int curIndex, int newIndex) {
    // Equal indexes return before the range checks and fire no event.
    if (curIndex == newIndex) return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    Changing();
    FItems.move(curIndex, newIndex);
    Changed();
}

void TStringListCore::Sort() {
    Changing();
    // The stable sort keeps strings that compare equal, such as A and a when case is ignored, in
    // their former order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TItem& a, const TItem& b) { return CompareStrings(a.S, b.S) < 0; });
    Changed();
}

void TStringListCore::SetSorted(bool value) {
    if (FSorted == value) return;
    // The items must be in order before the flag is set, because from then on AddObject and
    // IndexOf search by halves.
    if (value) Sort();
    FSorted = value;
}

QString TStringListCore::GetStrings(int index) const {
    CheckIndex(index);
    return FItems[index].S;
}

void TStringListCore::SetStrings(int index, const QString& s) {
    if (FSorted) throw ERycoError(QStringLiteral("Operacja niedozwolona na posortowanej liście"));
    CheckIndex(index);
    Changing();
    FItems[index].S = s;
    Changed();
}

QObject* TStringListCore::GetObjects(int index) const {
    CheckIndex(index);
    return FItems[index].Obj;
}

void TStringListCore::SetObjects(int index, QObject* obj) {
    CheckIndex(index);
    Changing();
    FItems[index].Obj = obj;
    Changed();
}

QString TStringListCore::GetName(int index) const {
    const QString s = GetStrings(index);
    // The first separator splits the line: with = as the separator, a=b=c has the name a and the
    // value b=c.
    const qsizetype p = s.indexOf(NameValueSeparator);
    return p >= 0 ? s.left(p) : QString();
}

QString TStringListCore::GetValue(const QString& name) const {
    const int i = IndexOfName(name);
    return i >= 0 ? GetValueFromIndex(i) : QString();
}

void TStringListCore::SetValue(const QString& name, const QString& value) {
    const int i = IndexOfName(name);
    // The whole line is rebuilt from the name as passed in, so with case ignored, setting A to 2
    // turns a=1 into A=2.
    if (!value.isEmpty()) {
        if (i < 0)
            Add(name + NameValueSeparator + value);
        else
            SetStrings(i, name + NameValueSeparator + value);
    } else if (i >= 0) {
        Delete(i);
    }
}

QString TStringListCore::GetValueFromIndex(int index) const {
    const QString s = GetStrings(index);
    const qsizetype p = s.indexOf(NameValueSeparator);
    return p >= 0 ? s.mid(p + 1) : QString();
}

void TStringListCore::SetValueFromIndex(int index, const QString& value) {
    if (!value.isEmpty()) {
        // A negative index adds an empty line first; its name is empty, so the line ends up as the
        // separator and the value.
        if (index < 0) index = Add(QString());
        SetStrings(index, GetName(index) + NameValueSeparator + value);
    } else if (index >= 0) {
        Delete(index);
    }
}

// The last line gets its line end too, and SetText reads the result back as the same items as long
// as no string contains a line break itself.
QString TStringListCore::GetText() const {
    QString r;
    for (const auto& it : FItems)
        r += it.S + QStringLiteral("\r\n");
    return r;
}

// Takes CR, LF and CRLF as line ends, also mixed. From a, CRLF, LF, b it makes three items: a, an
// empty one, and b.
void TStringListCore::SetText(const QString& text) {
    BeginUpdate();
    Clear();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            Add(text.mid(start, i - start));
            // Skips the LF of a CRLF pair, which would otherwise add an empty item.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // Text that ends in a line break adds no empty item at the end.
    if (start < n) Add(text.mid(start));
    EndUpdate();
}

QString TStringListCore::GetCommaText() const {
    QStringList items = ToStringArray();
    return CommaTextOf(items, QLatin1Char(','), QLatin1Char('"'), false);
}

void TStringListCore::SetCommaText(const QString& text) {
    BeginUpdate();
    Clear();
    AddStrings(ParseCommaText(text, QLatin1Char(','), QLatin1Char('"'), false));
    EndUpdate();
}

QString TStringListCore::GetDelimitedText() const {
    return CommaTextOf(ToStringArray(), Delimiter, QuoteChar, StrictDelimiter);
}

void TStringListCore::SetDelimitedText(const QString& text) {
    BeginUpdate();
    Clear();
    AddStrings(ParseCommaText(text, Delimiter, QuoteChar, StrictDelimiter));
    EndUpdate();
}

void TStringListCore::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw ERycoError(QStringLiteral("Nie można otworzyć pliku \"%1\".").arg(fileName));
    const QByteArray bytes = f.readAll();
    int bom = 0;
    // The present Encoding goes in and the detected one replaces it, so a later SaveToFile writes
    // in the encoding the file was read with. The bom bytes are cut off before decoding.
    Encoding = DetectTextEncoding(bytes, &bom, Encoding);
    SetText(DecodeText(bytes.mid(bom), Encoding));
}

void TStringListCore::SaveToFile(const QString& fileName) const {
    QString error;
    if (!SafeWriteFile(fileName, EncodeText(GetText(), Encoding, Encoding != TTextEncoding::Ansi), &error))
        throw ERycoError(error);
}

QStringList TStringListCore::ToStringArray() const {
    QStringList r;
    r.reserve(FItems.size());
    for (const auto& it : FItems)
        r << it.S;
    return r;
}

// Null entries stay in, so positions match those of ToStringArray. The pointers still belong to
// whoever owned them before.
QList<QObject*> TStringListCore::ToObjectArray() const {
    QList<QObject*> r;
    for (const auto& it : FItems)
        r << it.Obj;
    return r;
}
