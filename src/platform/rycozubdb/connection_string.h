/*
 * Turns a list of name and value pairs into one connection text and back, and looks up a value by
 * its name. JoinConnectionString quotes through QuoteConnectionValue and ParseConnectionString
 * undoes that quoting, so a value holding a separator survives the round trip. Pairs keep their
 * order, and repeated names stay in the list.
 */
#pragma once
// Connection texts "NAME=VALUE;NAME=VALUE". A value holding ";", "=", a double quote or outer blanks is
// written in double quotes with inner quotes doubled; unquoted texts read as they always did.
// Keys are found without regard to case.

#include <QList>
#include <QPair>
#include <QString>

namespace rycozubdb {

using TConnectionPairs = QList<QPair<QString, QString>>;

// The value a;b"c is written as "a;b""c"; a plain or empty value comes back unchanged.
inline QString QuoteConnectionValue(const QString& Value) {
    const bool needs = Value.contains(QLatin1Char(';')) || Value.contains(QLatin1Char('=')) ||
                       Value.contains(QLatin1Char('"')) || (Value != Value.trimmed());
    if (!needs) return Value;
    QString v = Value;
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

inline QString JoinConnectionString(const TConnectionPairs& Pairs) {
    QString out;
    for (const auto& p : Pairs) {
        if (!out.isEmpty()) out += QLatin1Char(';');
        out += p.first + QLatin1Char('=') + QuoteConnectionValue(p.second);
    }
    return out;
}

inline TConnectionPairs ParseConnectionString(const QString& Text) {
    TConnectionPairs pairs;
    int i = 0;
    const int n = Text.size();
    while (i < n) {
        int eq = i;
        // Stopping at ";" as well makes a part without "=" a name with an empty value: "A;B=1"
        // gives A empty and B as 1.
        while (eq < n && Text[eq] != QLatin1Char('=') && Text[eq] != QLatin1Char(';'))
            ++eq;
        const QString name = Text.mid(i, eq - i).trimmed();
        QString value;
        i = eq;
        if (i < n && Text[i] == QLatin1Char('=')) {
            ++i;
            int s = i;
            while (s < n && Text[s] == QLatin1Char(' '))
                ++s;
            if (s < n && Text[s] == QLatin1Char('"')) {
                i = s + 1;
                while (i < n) {
                    if (Text[i] == QLatin1Char('"')) {
                        // A quote that is not doubled ends the value; without one the value runs
                        // to the end of the text.
                        if (i + 1 < n && Text[i + 1] == QLatin1Char('"')) {
                            value += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    value += Text[i++];
                }
                while (i < n && Text[i] != QLatin1Char(';'))
                    ++i;
            } else {
                int e = i;
                while (e < n && Text[e] != QLatin1Char(';'))
                    ++e;
                value = Text.mid(i, e - i);
                i = e;
            }
        }
        if (i < n && Text[i] == QLatin1Char(';')) ++i;
        // Empty parts, as in "A=1;;B=2", leave no pair.
        if (!name.isEmpty()) pairs.append({name, value});
    }
    return pairs;
}

// The first match wins when a name is repeated; a missing name gives a null string.
inline QString ConnectionValue(const TConnectionPairs& Pairs, const QString& Name) {
    for (const auto& p : Pairs)
        if (p.first.compare(Name, Qt::CaseInsensitive) == 0) return p.second;
    return {};
}

} // namespace rycozubdb
