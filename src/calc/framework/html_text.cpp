/*
 * Cleans and rewrites HTML fragments by plain text search, without building a tree of the markup.
 * The routines take their text by const reference, leave it unchanged and keep nothing between
 * calls. CleanHTMLText chains the small entity steps; ProcessHTMLTables runs that chain first,
 * then cuts tables, rows and cells by position and lets StripHTMLTags reduce each cell to its
 * text. Searches for tags ignore letter case, searches for entities do not.
 */
#include "calc/framework/html_text.h"

// A const at namespace scope would be private to this file; the extern declaration in the header
// is what lets other files link to it.
const QString HTMLHeader = QStringLiteral(
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head>");

namespace html_text {

// Repeats because one replacement can form a new match: with BR TR to be cut to TR, the text BR BR
// TR needs two rounds. From must not be empty and must not occur in To, in any letter case, or the
// loop would not end.
QString ReplaceUntilGone(QString Text, const QString& From, const QString& To) {
    // Each round shortens the text, so the loop ends.
    while (Text.contains(From, Qt::CaseInsensitive))
        Text.replace(From, To, Qt::CaseInsensitive);
    return Text;
}

} // namespace html_text

QString StripHTMLTags(const QString& Text) {
    QString out;
    out.reserve(Text.size());
    qsizetype i = 0;
    while (i < Text.size()) {
        if (Text[i] == u'<') {
            const qsizetype close = Text.indexOf(u'>', i);
            if (close < 0) break; // an unclosed tag runs to the end
            i = close + 1;
            continue;
        }
        out += Text[i++];
    }
    return out;
}

QString ExtractHTMLBody(const QString& Text) {
    // Matches the bare tag only, six characters long; a body tag with attributes is not found and
    // the whole text comes back.
    const qsizetype body = Text.indexOf(QLatin1String("<BODY>"), 0, Qt::CaseInsensitive);
    if (body < 0) return Text;
    QString out = Text.mid(body + 6);
    const qsizetype end = out.indexOf(QLatin1String("</BODY>"), 0, Qt::CaseInsensitive);
    if (end >= 0) out.truncate(end);
    return out;
}

QString RemoveQuotEntities(const QString& Text) {
    return QString(Text).remove(QStringLiteral("&quot;"));
}
QString DecodeAmpEntities(const QString& Text) {
    return QString(Text).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}
QString DecodeNbspEntities(const QString& Text) {
    return QString(Text).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
}
QString DecodeLtGtEntities(const QString& Text) {
    return QString(Text)
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
}

// The order shows in text escaped twice: the ampersand is decoded before lt and gt, so a doubly
// escaped lt ends as a plain less-than sign, while a doubly escaped quot is left as an entity
// because its removal has already run.
QString CleanHTMLText(const QString& Text) {
    return DecodeLtGtEntities(DecodeNbspEntities(DecodeAmpEntities(RemoveQuotEntities(Text))));
}

QString NormalizeHTMLBreaks(const QString& Text) {
    QString t = Text;
    // Brings these tags to capitals and leaves the rest of each tag, attributes included, as it
    // was.
    for (const char* tag : {"<BR>", "<TR", "</TR>", "<TD", "</TD>"})
        t.replace(QLatin1String(tag), QLatin1String(tag), Qt::CaseInsensitive);
    // Order matters. A line end beside a BR is dropped before the remaining line ends become BR,
    // so a BR followed by a line end gives one break, not two. Breaks touching row and cell tags
    // go last, since the third step may just have made them.
    const struct {
        const char *from, *to;
    } steps[] = {{"\r\n<BR>", "<BR>"},   {"<BR>\r\n", "<BR>"},   {"\r\n", "<BR>"},
                 {"<BR><TR", "<TR"},     {"<BR><TD", "<TD"},     {"<BR></TR>", "</TR>"},
                 {"<BR></TD>", "</TD>"}, {"</TR><BR>", "</TR>"}, {"</TD><BR>", "</TD>"}};
    for (const auto& s : steps)
        t = html_text::ReplaceUntilGone(t, QLatin1String(s.from), QLatin1String(s.to));
    return t;
}

// Works in two stages: it collects the distinct addresses from the unchanged text, then replaces
// them in a copy, so the positions found in the first stage stay valid.
QString LinkifyURLs(const QString& Text) {
    QStringList addresses;
    for (const char* prefix : {"HTTPS://", "HTTP://", "WWW."}) {
        const QLatin1String p(prefix);
        for (qsizetype at = Text.indexOf(p, 0, Qt::CaseInsensitive); at >= 0;
             at = Text.indexOf(p, at + 1, Qt::CaseInsensitive)) {
            qsizetype start = at;
            for (qsizetype k = at - 1; k >= 0 && k >= at - 20; --k)
                if (Text[k] == u' ' || Text[k] == u'=' || Text[k] == u'>') {
                    start = k + 1;
                    break;
                }
            qsizetype end = start;
            // a line break ends an address too (it would otherwise be taken into the link)
            while (end < Text.size() && !QStringLiteral(" (),<\r\n\t").contains(Text[end]))
                ++end;
            const QString address = Text.mid(start, end - start);
            if (address.isEmpty() || addresses.contains(address)) continue;
            // The eight characters are the opening of a link up to its equals sign. The walk back
            // stops at that sign, so a quoted target is recognised too.
            if (start >= 8 &&
                Text.mid(start - 8, 8).compare(QLatin1String("<a href="), Qt::CaseInsensitive) == 0)
                continue;
            // an address that is already a link's caption stays as it is
            if (Text.mid(end, 4).compare(QLatin1String("</a>"), Qt::CaseInsensitive) == 0) continue;
            addresses << address;
        }
    }
    QString out = Text;
    for (const QString& address : addresses) {
        // Without a scheme a browser would take the target as a path relative to the page.
        const QString target = address.startsWith(QLatin1String("WWW."), Qt::CaseInsensitive)
                                   ? QStringLiteral("HTTP://") + address
                                   : address;
        out.replace(address, QStringLiteral("<a href=") + target + u'>' + address + QStringLiteral("</a>"));
    }
    return out;
}

QString ReplaceTaggedSpans(const QString& Text, const QString& StartMarker, const QString& EndMarker,
                           const TTaggedSpanHandler& Handler, void* Core) {
    QString t = Text;
    // An empty marker is found at every position, so the loop below might never move on.
    if (StartMarker.isEmpty() || EndMarker.isEmpty()) return t;
    // Nothing before the first start marker can start a span, so the search goes on after the inserted
    // text (an answer that holds a marker again cannot loop).
    qsizetype from = 0;
    for (;;) {
        const qsizetype s = t.indexOf(StartMarker, from);
        if (s < 0) break;
        const qsizetype e = t.indexOf(EndMarker, s + StartMarker.size());
        if (e < 0) break;
        const QString inner = t.mid(s + StartMarker.size(), e - s - StartMarker.size());
        // Without a handler the span is removed, markers and all.
        const QString answer = Handler ? Handler(Core, inner) : QString();
        // With one-character markers, a span at 1 closing at 3 loses 3 characters; a two-character
        // answer then sets the next search to 3.
        t.replace(s, e + EndMarker.size() - s, answer);
        from = s + answer.size();
    }
    return t;
}

void ProcessHTMLTables(const QString& Text, THTMLTables& Tables) {
    const QString t = CleanHTMLText(Text);
    // Finds a tag only before the limit, so a row missing its end cannot borrow one from a later
    // table, nor a cell from a later row.
    const auto find = [&](const char* what, qsizetype from, qsizetype limit) {
        const qsizetype i = t.indexOf(QLatin1String(what), from, Qt::CaseInsensitive);
        return (i < 0 || i >= limit) ? qsizetype(-1) : i;
    };
    qsizetype pos = 0;
    for (;;) {
        const qsizetype ts = find("<TABLE", pos, t.size());
        if (ts < 0) break;
        const qsizetype te = find("</TABLE>", ts, t.size());
        if (te < 0) break;
        THTMLTable table;
        qsizetype rp = ts;
        for (;;) {
            const qsizetype rs = find("<TR", rp, te);
            if (rs < 0) break;
            const qsizetype re = find("</TR>", rs, te);
            if (re < 0) break;
            THTMLRow row;
            qsizetype cp = rs;
            for (;;) {
                const qsizetype cs = find("<TD", cp, re);
                if (cs < 0) break;
                const qsizetype ce = find("</TD>", cs, re);
                if (ce < 0) break;
                // The piece still begins with its own TD tag, which StripHTMLTags removes together
                // with its attributes.
                row << StripHTMLTags(t.mid(cs, ce - cs));
                cp = ce;
            }
            table.push_back(row);
            rp = re;
        }
        Tables.push_back(table);
        // The search can resume at the closing tag itself, as its slash keeps it from matching the
        // opening one.
        pos = te;
    }
}
