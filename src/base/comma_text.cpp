/*
 * Joins string lists into delimited text and splits such text back into items. The comma versions
 * only fix the delimiter and the quote of the general ones. In the loose form characters up to
 * code 32 also separate items, so joining quotes any item that holds one; in the strict form they
 * are ordinary text.
 */
#include "base/comma_text.h"

QString DelimitedTextJoin(const QStringList& items, QChar delimiter, QChar quote, bool strict) {
    // A single empty item is written as a pair of quotes, since plain empty text is read back as
    // an empty list.
    if (items.size() == 1 && items[0].isEmpty()) return QString(quote) + quote;
    QString r;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& s = items[i];
        bool needQuote = false;
        for (QChar c : s) {
            if (c == QChar(0)) break;
            if (c == quote || c == delimiter || (!strict && c.unicode() <= 32)) {
                needQuote = true;
                break;
            }
        }
        if (needQuote) {
            QString q = s;
            // With a comma as delimiter, the item d"e becomes "d""e": inner quotes are doubled,
            // then the whole is wrapped.
            q.replace(quote, QString(quote) + quote);
            r += quote + q + quote;
        } else {
            r += s;
        }
        if (i + 1 < items.size()) r += delimiter;
    }
    return r;
}

QStringList DelimitedTextSplit(const QString& text, QChar delimiter, QChar quote, bool strict) {
    QStringList out;
    const qsizetype n = text.size();
    qsizetype p = 0;
    auto isBlank = [&](qsizetype i) { return i < n && text[i].unicode() >= 1 && text[i].unicode() <= 32; };
    // A null character ends the text just as its real end does.
    auto atEnd = [&](qsizetype i) { return i >= n || text[i] == QChar(0); };
    if (!strict)
        while (isBlank(p))
            ++p;
    while (!atEnd(p)) {
        QString s;
        if (text[p] == quote) {
            ++p;
            while (!atEnd(p)) {
                if (text[p] == quote) {
                    // Two quotes in a row inside a quoted item stand for one; a single quote
                    // closes the item. If no closing quote comes, the item runs to the end.
                    if (p + 1 < n && text[p + 1] == quote) {
                        s += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            const qsizetype start = p;
            while (!atEnd(p) && text[p] != delimiter && (strict || text[p].unicode() > 32))
                ++p;
            s = text.mid(start, p - start);
        }
        out << s;
        if (!strict)
            while (isBlank(p))
                ++p;
        if (!atEnd(p) && text[p] == delimiter) {
            // A delimiter at the very end announces one more, empty item: a, gives two items, the
            // second empty.
            if (atEnd(p + 1)) out << QString();
            do {
                ++p;
            } while (!strict && isBlank(p));
        }
    }
    return out;
}

QStringList CommaTextSplit(const QString& pText, bool pStrictDelimiter) {
    return DelimitedTextSplit(pText, u',', u'"', pStrictDelimiter);
}

QString CommaTextJoin(const QStringList& pItems) {
    return DelimitedTextJoin(pItems, u',', u'"', false);
}
