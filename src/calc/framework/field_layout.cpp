/*
 * Reads and writes a layout record as one line of key=value items. Reading starts in splitItems
 * and writing ends in joinItems, which quotes whatever splitItems would cut apart, so the two must
 * change together. Keys are passed with their trailing "=", compared case-sensitively as prefixes,
 * and the first matching item wins; the "=" is what keeps "Link=" from matching "LinkID=...".
 * TCIFRecord maps its fields to these keys, and a number or flag that does not convert raises
 * ERycoError.
 */
#include "calc/framework/field_layout.h"

#include "base/exception.h"

#include <QStringList>

namespace field_layout_impl {

// Items separated by commas; quoted items may hold commas, spaces and doubled quotes;
// an unquoted space also ends an item.
QStringList splitItems(const QString& text) {
    QStringList items;
    QString cur;
    // hadItem tells a quoted empty item from a gap between separators: a, b gives two items,
    // because the blank after the comma closes nothing, while a,"",b gives three.
    bool inQuotes = false, hadItem = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cur += c;
            }
            continue;
        }
        if (c == u'"') {
            // A quote may also open in the middle of an item: Symbol="A B" gives the single item
            // Symbol=A B.
            inQuotes = true;
            hadItem = true;
        } else if (c == u',' || c == u' ') {
            if (!cur.isEmpty() || hadItem) items << cur;
            cur.clear();
            hadItem = false;
        } else {
            cur += c;
            hadItem = true;
        }
    }
    // The last item has no separator after it; an unclosed quote simply runs to the end of the
    // text.
    if (!cur.isEmpty() || hadItem) items << cur;
    return items;
}

QString quoteItem(const QString& item) {
    // The whole item is quoted, key included: Link=a b becomes "Link=a b", which splitItems reads
    // back unchanged.
    if (!item.contains(u' ') && !item.contains(u',') && !item.contains(u'"')) return item;
    QString q = item;
    q.replace(u"\""_qs, u"\"\""_qs);
    return u'"' + q + u'"';
}

QString joinItems(const QStringList& items) {
    QStringList out;
    out.reserve(items.size());
    for (const auto& i : items)
        out << quoteItem(i);
    return out.join(u',');
}

[[noreturn]] void conversionError(const QString& value, const char* kind) {
    throw ERycoError(u"'%1' nie jest poprawną wartością %2"_qs.arg(value, QString::fromLatin1(kind)));
}

// Blanks around the number are ignored, but empty text fails, so a missing key raises here too.
int toInt(const QString& v) {
    bool ok = false;
    const int r = v.trimmed().toInt(&ok);
    if (!ok) conversionError(v, "całkowitą");
    return r;
}

float toFloat(const QString& v) {
    bool ok = false;
    const float r = v.trimmed().toFloat(&ok); // C locale: "." as decimal separator
    if (!ok) conversionError(v, "liczbową");
    return r;
}

// Takes true or false in any letter case, or a whole number where anything but 0 is true; the "-1"
// written by boolText therefore reads back as true.
bool toBool(const QString& v) {
    const QString t = v.trimmed();
    if (t.compare(u"true"_qs, Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"false"_qs, Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const long long r = t.toLongLong(&ok);
    if (!ok) conversionError(v, "logiczną");
    return r != 0;
}

QString boolText(bool b) {
    return b ? u"-1"_qs : u"0"_qs;
}
QString floatText(float f) {
    // Nine significant digits are enough to restore any float exactly when the text is read again.
    return QString::number(static_cast<double>(f), 'g', 9);
}

// Tells a missing key from one with an empty value; GetCIFValue answers both with empty text.
bool hasKey(const QStringList& items, const QString& key) {
    for (const auto& i : items)
        if (i.startsWith(key)) return true;
    return false;
}

} // namespace field_layout_impl

using namespace field_layout_impl;

QString GetCIFValue(const QString& text, const QString& key) {
    for (const auto& item : splitItems(text))
        if (item.startsWith(key)) return item.mid(key.size());
    return {};
}

// Replaces the first item with the key, or appends one. The line is joined again with commas, so
// setting Symbol= to B in 1 Symbol=A gives 1,Symbol=B.
QString SetCIFValue(const QString& text, const QString& key, const QString& value) {
    QStringList items = splitItems(text);
    bool done = false;
    for (auto& item : items)
        if (item.startsWith(key)) {
            item = key + value;
            done = true;
            break;
        }
    if (!done) items << key + value;
    return joinItems(items);
}

TCIFRecord::TCIFRecord(const QString& asString) {
    SetAsString(asString);
}

QString TCIFRecord::GetAsString() const {
    QString t;
    // The text starts empty and no key repeats, so each call appends and the order of these lines
    // is the order of the items written.
    t = SetCIFValue(t, u"PageNr="_qs, QString::number(PageNR));
    t = SetCIFValue(t, u"Symbol="_qs, Symbol);
    t = SetCIFValue(t, u"PosX="_qs, floatText(PosX));
    t = SetCIFValue(t, u"PosY="_qs, floatText(PosY));
    t = SetCIFValue(t, u"Width="_qs, floatText(Width));
    t = SetCIFValue(t, u"Height="_qs, floatText(Height));
    t = SetCIFValue(t, u"UnderLine="_qs, boolText(UnderLine));
    t = SetCIFValue(t, u"Enabled="_qs, boolText(Enabled));
    t = SetCIFValue(t, u"LowOpacity="_qs, boolText(LowOpacity));
    t = SetCIFValue(t, u"MaxLines="_qs, QString::number(MaxLines));
    t = SetCIFValue(t, u"MaxLength="_qs, QString::number(MaxLength));
    t = SetCIFValue(t, u"Zaznaczenie="_qs, boolText(Zaznaczenie));
    t = SetCIFValue(t, u"symbol1="_qs, Symbol1);
    t = SetCIFValue(t, u"Rectangle="_qs, boolText(Rectangle));
    t = SetCIFValue(t, u"Link="_qs, Link);
    t = SetCIFValue(t, u"LinkID="_qs, LinkID);
    t = SetCIFValue(t, u"DIGDescription="_qs, DIGDescription);
    t = SetCIFValue(t, u"Stopka="_qs, boolText(Stopka));
    t = SetCIFValue(t, u"DIGUpdate="_qs, boolText(DIGUpdate));
    return t;
}

void TCIFRecord::SetAsString(const QString& text) {
    const QStringList items = splitItems(text);
    auto get = [&](const char16_t* key) { return GetCIFValue(text, QString::fromUtf16(key)); };
    PageNR = toInt(get(u"PageNr="));
    Symbol = get(u"Symbol=");
    PosX = toFloat(get(u"PosX="));
    PosY = toFloat(get(u"PosY="));
    Width = toFloat(get(u"Width="));
    Height = toFloat(get(u"Height="));
    UnderLine = toBool(get(u"UnderLine="));
    Enabled = toBool(get(u"Enabled="));
    LowOpacity = toBool(get(u"LowOpacity="));
    MaxLines = toInt(get(u"MaxLines="));
    MaxLength = toInt(get(u"MaxLength="));
    Zaznaczenie = toBool(get(u"Zaznaczenie="));
    Symbol1 = get(u"symbol1=");
    // Rectangle, Stopka and DIGUpdate may be absent and then take their defaults (DIGUpdate is
    // true); when present with an empty value they still raise.
    Rectangle = hasKey(items, u"Rectangle="_qs) ? toBool(get(u"Rectangle=")) : false;
    Link = get(u"Link=").trimmed();
    LinkID = get(u"LinkID=").trimmed();
    DIGDescription = get(u"DIGDescription=").trimmed();
    Stopka = hasKey(items, u"Stopka="_qs) ? toBool(get(u"Stopka=")) : false;
    DIGUpdate = hasKey(items, u"DIGUpdate="_qs) ? toBool(get(u"DIGUpdate=")) : true;
}

bool TCIFRecord::IsStopka(const QString& text) {
    const QString v = GetCIFValue(text, u"Stopka="_qs);
    // Unlike SetAsString, an empty or unreadable value here means false and nothing is raised.
    if (v.isEmpty()) return false;
    try {
        return toBool(v);
    } catch (const ERycoError&) {
        return false;
    }
}

int TCIFRecord::GetPageNr(const QString& text) {
    return toInt(GetCIFValue(text, u"PageNr="_qs));
}

QString TCIFRecord::GetSymbol(const QString& text) {
    return GetCIFValue(text, u"Symbol="_qs);
}

// A header line is one whose first item is a whole number: 3,abc is a header, PageNr=3 is not.
bool TCIFRecord::IsHeader(const QString& text) {
    const QStringList items = splitItems(text);
    if (items.isEmpty()) return false;
    bool ok = false;
    items.first().trimmed().toLongLong(&ok);
    return ok;
}
