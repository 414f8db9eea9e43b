/*
 * Turns lists of texts into one comma text and back with a single forward scan. Splitting has a
 * strict form, where a comma ends an item, and a loose one, where blanks do too. Joining quotes
 * what either form would misread, so its output splits back to the same items in both.
 */
#include "calc/framework/comma_text.h"

namespace comma_text_cpp {
// Code 0 is no blank here, so the loose form keeps it inside an item.
bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }
} // namespace comma_text_cpp

// The text a b,"c, d" gives a, b and c, d in the loose form, but a b and c, d in the strict one.
QStringList CommaTextSplit(const QString& pText, bool pStrictDelimiter) {
    using comma_text_cpp::IsBlank;
    QStringList items;
    const int n = pText.size();
    int p = 0;
    if (!pStrictDelimiter)
        while (p < n && IsBlank(pText[p]))
            ++p;
    while (p < n) {
        QString item;
        if (pText[p] == u'"') {
            ++p;
            while (p < n) {
                if (pText[p] == u'"') {
                    if (p + 1 < n && pText[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += pText[p++];
            }
            // Text after the closing quote up to the delimiter belongs to nothing (skipped).
            while (p < n && pText[p] != u',' && (pStrictDelimiter || !IsBlank(pText[p])))
                ++p;
        } else {
            const int start = p;
            while (p < n && pText[p] != u',' && (pStrictDelimiter || !IsBlank(pText[p])))
                ++p;
            item = pText.mid(start, p - start);
        }
        items << item;
        if (!pStrictDelimiter)
            while (p < n && IsBlank(pText[p]))
                ++p;
        if (p < n && pText[p] == u',') {
            // The loop ends at the last comma, so the empty item after it is added here: "a,"
            // gives two items.
            if (p + 1 == n)
                items << QString();
            ++p;
            if (!pStrictDelimiter)
                while (p < n && IsBlank(pText[p]))
                    ++p;
        }
    }
    return items;
}

QString CommaTextJoin(const QStringList& pItems) {
    // Without the quotes this list would become an empty text, which splits to no items.
    if (pItems.size() == 1 && pItems[0].isEmpty())
        return QStringLiteral("\"\"");
    QStringList out;
    for (const QString& item : pItems) {
        bool quote = false;
        for (QChar c : item)
            if (c.unicode() <= 32 || c == u'"' || c == u',') {
                quote = true;
                break;
            }
        if (quote) {
            QString q = item;
            q.replace(u'"', QStringLiteral("\"\""));
            out << u'"' + q + u'"';
        } else {
            out << item;
        }
    }
    return out.join(u',');
}
