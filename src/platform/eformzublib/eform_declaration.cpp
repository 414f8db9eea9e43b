/*
 * Turns two ini-like texts, the program's form data and the sending definitions, into structures,
 * builds the declaration XML from them and checks that XML against the definition. Definition rows
 * tie a box symbol to an element path and a format; BuildDeclaration joins them with the form's
 * box values by symbol. Building does not judge the values, so CheckDeclaration has to run on the
 * result to find missing, malformed or unknown elements. Faults are appended to a Failures list
 * that the caller owns. The signer functions at the end work on the XML text alone and need no
 * definition.
 */
#include "platform/eformzublib/eform_declaration.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <pugixml.hpp>
#include <sstream>

namespace eform_declaration_cpp {

using namespace eformzublib;

// Only CRLF pairs become LF, so a CR standing alone stays in its line. An empty text gives one
// empty line, not an empty list; both parsers skip it.
QStringList Lines(const QString& pText) {
    QString t = pText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(u'\n');
}

std::string U8(const QString& s) {
    return s.toStdString();
}
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// pugixml keeps a prefixed name such as "podp:NIP" as one plain string and knows nothing of
// namespaces, so the prefix is cut here before names are compared: "podp:NIP" gives "NIP".
QString LocalName(const char* pName) {
    const QString n = Q(pName);
    const qsizetype colon = n.indexOf(u':');
    return colon < 0 ? n : n.mid(colon + 1);
}

// Weighs the leading digits and compares the result with the digit that follows them. The text
// must be at least one character longer than the list of weights, as the indexing does not check
// this; both calls match a digit pattern first and rely on && to stop there.
bool DigitsChecksum(const QString& pDigits, const QList<int>& pWeights, int pModulo, bool pPesel) {
    int sum = 0;
    for (int i = 0; i < pWeights.size(); ++i)
        sum += pDigits[i].digitValue() * pWeights[i];
    const int last = pDigits[pWeights.size()].digitValue();
    // The outer % 10 turns a complement of 10 into 0: a sum of 101 asks for 10 - 1 = 9, a sum of
    // 110 asks for 0. pModulo plays no part on this path.
    if (pPesel) return (10 - sum % 10) % 10 == last;
    // With the NIP weights 1234563218 sums to 118, and 118 % 11 = 8, its last digit. A remainder
    // of 10 equals no single digit, so such a number is rejected.
    return sum % pModulo == last;
}

// The fault of a value in its XML form, or empty when it is right.
QString FormatFault(const QString& pFormat, const QString& pValue) {
    static const QRegularExpression amount(QStringLiteral("^-?\\d{1,16}\\.\\d{2}$"));
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,16}$"));
    // A format is a kind with an optional argument after the first colon, as in "tekst:40". The
    // kind is read without regard to case, while the argument keeps its case and any further
    // colons.
    const QString kind = pFormat.section(u':', 0, 0).toLower();
    const QString arg = pFormat.section(u':', 1);
    if (kind == QLatin1String("gr"))
        return amount.match(pValue).hasMatch() ? QString() : QStringLiteral("kwota z groszami oczekiwana");
    if (kind == QLatin1String("zl") || kind == QLatin1String("liczba"))
        return whole.match(pValue).hasMatch() ? QString() : QStringLiteral("liczba całkowita oczekiwana");
    // Parsing instead of matching a pattern also refuses days the calendar lacks, such as 30
    // February.
    if (kind == QLatin1String("data"))
        return QDate::fromString(pValue, QStringLiteral("yyyy-MM-dd")).isValid()
                   ? QString()
                   : QStringLiteral("nieprawidłowa data");
    // The length is counted in UTF-16 units. An argument that is not a number reads as 0 and then
    // lets only an empty text through.
    if (kind == QLatin1String("tekst"))
        return pValue.size() <= arg.toInt() ? QString()
                                            : QStringLiteral("tekst dłuższy niż %1 znaków").arg(arg);
    // The argument lists the permitted values between '|' signs and the match is exact:
    // "opcja:A|B" takes "A" but not "a".
    if (kind == QLatin1String("opcja"))
        return arg.split(u'|').contains(pValue) ? QString() : QStringLiteral("niedozwolona wartość");
    if (kind == QLatin1String("nip")) {
        static const QRegularExpression ten(QStringLiteral("^\\d{10}$"));
        return ten.match(pValue).hasMatch() && DigitsChecksum(pValue, {6, 5, 7, 2, 3, 4, 5, 6, 7}, 11, false)
                   ? QString()
                   : QStringLiteral("nieprawidłowy NIP");
    }
    if (kind == QLatin1String("pesel")) {
        static const QRegularExpression eleven(QStringLiteral("^\\d{11}$"));
        return eleven.match(pValue).hasMatch() &&
                       DigitsChecksum(pValue, {1, 3, 7, 9, 1, 3, 7, 9, 1, 3}, 10, true)
                   ? QString()
                   : QStringLiteral("nieprawidłowy PESEL");
    }
    if (kind == QLatin1String("cel"))
        return pValue == u"1" || pValue == u"2" ? QString() : QStringLiteral("niedozwolona wartość");
    // An office and a country go out as their codes of the ministry's lists, never as their names.
    if (kind == QLatin1String("kodus")) {
        static const QRegularExpression code(QStringLiteral("^\\d{4}$"));
        return code.match(pValue).hasMatch() ? QString()
                                             : QStringLiteral("to nie jest kod urzędu skarbowego");
    }
    if (kind == QLatin1String("kodkraju")) {
        static const QRegularExpression code(QStringLiteral("^[A-Z]{2}$"));
        return code.match(pValue).hasMatch() ? QString() : QStringLiteral("to nie jest kod kraju");
    }
    // An unknown kind is a fault in itself, so a mistyped format in a definition shows up in the
    // check instead of letting values pass. "nippesel" would end here too, which is why CheckPart
    // sends such rows to IdentifierFault.
    return QStringLiteral("nieznany format %1").arg(pFormat);
}

// A "nippesel" row names the element that holds the person's identifier; the number goes into its "NIP"
// or "PESEL" child, by what it is. Separators a user may type in a NIP are dropped.
QString IdentifierDigits(const QString& pValue) {
    QString s = pValue;
    s.remove(u'-');
    s.remove(u' ');
    return s;
}
// Decides by length alone: ten characters mean NIP, any other length goes to PESEL, wrong lengths
// included. IdentifierFault refuses those later.
QString IdentifierElement(const QString& pDigits) {
    return pDigits.size() == 10 ? QStringLiteral("NIP") : QStringLiteral("PESEL");
}
QString IdentifierFault(const QString& pElement, const QString& pValue) {
    static const QRegularExpression digits(QStringLiteral("^\\d{10,11}$"));
    // The second test compares two truths: the NIP element must go with ten digits and PESEL with
    // eleven. Eleven digits under NIP give true != false, hence a fault.
    if (!digits.match(pValue).hasMatch() || (pElement == u"NIP") != (pValue.size() == 10))
        return QStringLiteral("nieprawidłowy NIP lub PESEL");
    // The lower-cased element name doubles as the format kind, so the checksum rules are kept in
    // FormatFault alone.
    return FormatFault(pElement.toLower(), pValue);
}

QString FormatKind(const QString& pFormat) {
    return pFormat.section(u':', 0, 0).toLower();
}

// The value element of the data text in the XML form of the box's format (unchanged when it does not
// convert: the check then names the fault).
QString ToXmlValue(const QString& pFormat, const QString& pValue) {
    const QString kind = pFormat.section(u':', 0, 0).toLower();
    if (kind == QLatin1String("gr") || kind == QLatin1String("zl")) {
        // Accepts a dot and up to four decimals. A decimal comma or a fifth decimal does not
        // match, and the value goes on as it was typed.
        static const QRegularExpression number(QStringLiteral("^(-?)(\\d+)(?:\\.(\\d{1,4}))?$"));
        const QRegularExpressionMatch m = number.match(pValue);
        if (!m.hasMatch()) return pValue;
        QString decimals = m.captured(3);
        // Decimals are dropped only when they are all zeros: "12.00" gives "12", and "12" passes
        // because both counts are 0. "12.50" is returned as it is, so the check reports it and no
        // amount is rounded silently.
        if (kind == QLatin1String("zl"))
            return decimals.count(u'0') == decimals.size() ? m.captured(1) + m.captured(2) : pValue;
        // Pads to two decimals but keeps longer ones whole for the next test: "12.5" becomes "500"
        // cut to "50", hence "12.50", and "12" becomes "12.00".
        decimals = (decimals + QStringLiteral("00")).left(std::max<qsizetype>(2, decimals.size()));
        // The third and fourth decimals may go only if they are zeros: "12.3400" gives "12.34",
        // while "12.345" stays unchanged for the check to refuse.
        if (decimals.size() > 2 && decimals.mid(2).count(u'0') != decimals.size() - 2) return pValue;
        return m.captured(1) + m.captured(2) + u'.' + decimals.left(2);
    }
    // Only day-first text converts. A value that is already year-first does not parse here, goes
    // on unchanged and is then accepted by FormatFault.
    if (kind == QLatin1String("data")) {
        const QDate d = QDate::fromString(pValue, QStringLiteral("dd-MM-yyyy"));
        return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : pValue;
    }
    return pValue;
}

// Walks the path down from pParent, reusing the first child of each name and appending the ones
// that are absent. With pNewLast the final step is created even if that name exists already. New
// elements go to the end of their parent, so the order of calls sets the order in the document.
pugi::xml_node Ensure(pugi::xml_node pParent, const QStringList& pPath, bool pNewLast) {
    pugi::xml_node n = pParent;
    for (qsizetype i = 0; i < pPath.size(); ++i) {
        const std::string name = U8(pPath[i]);
        pugi::xml_node child = (pNewLast && i + 1 == pPath.size()) ? pugi::xml_node() : n.child(name.c_str());
        n = child ? child : n.append_child(name.c_str());
    }
    return n;
}

// The header; the purpose of filing ("cel" rows) follows the variant: 1 a return, 2 its correction.
void WriteHeader(pugi::xml_node pNode, const TDigxPart& pPart, const TDataForm& pForm) {
    // The header has to be written before the rows of the same node, so that Naglowek comes first.
    // The form code and the variant are appended without looking for existing ones; a second call
    // on one node would double them.
    pugi::xml_node header = Ensure(pNode, {QStringLiteral("Naglowek")}, false);
    pugi::xml_node code = header.append_child("KodFormularza");
    code.append_attribute("kodSystemowy") = U8(pPart.KodSystemowy).c_str();
    code.append_attribute("wersjaSchemy") = U8(pPart.WersjaSchemy).c_str();
    code.text() = U8(pPart.KodFormularza).c_str();
    header.append_child("WariantFormularza").text() = U8(pPart.Wariant).c_str();
    // A "cel" row takes its value from Korekta and not from a box, which is why WriteRows passes
    // over such rows.
    for (const TDigxRow& row : pPart.Rows)
        if (FormatKind(row.Format) == QLatin1String("cel"))
            Ensure(pNode, row.Path.split(u'/'), false).text() = pForm.Korekta ? "2" : "1";
}

// Goes through the definition's rows, not the form's items, so the elements follow the order of
// the definition. A value that did not convert is written all the same, which lets the later check
// name its fault.
void WriteRows(pugi::xml_node pNode, const TDigxPart& pPart, const TDataForm& pForm, const QString& pFormName,
               QStringList& pFailures) {
    // Symbols are upper-cased on both sides, so "10a" meets "10A". If a form repeats a symbol, the
    // last item wins.
    QMap<QString, QString> values;
    for (const auto& [symbol, value] : pForm.Items)
        values.insert(symbol.toUpper(), value);
    for (const TDigxRow& row : pPart.Rows) {
        const QString value = values.value(row.Symbol.toUpper());
        const QString kind = FormatKind(row.Format);
        // An empty box writes no element at all. Whether that is a fault is decided in CheckPart
        // by the row's Required flag.
        if (value.isEmpty() || kind == QLatin1String("cel")) continue;
        QStringList path = row.Path.split(u'/');
        QString xml = ToXmlValue(row.Format, value);
        if (kind == QLatin1String("nippesel")) {
            xml = IdentifierDigits(value);
            path << IdentifierElement(xml);
        }
        Ensure(pNode, path, false).text() = U8(xml).c_str();
    }
}

// The ID is added so that two annexes of one kind can be told apart in the fault lines. A form
// without a name goes by its form code.
QString PartName(const TDigxPart& pPart, const TDataForm& pForm) {
    return (pForm.Name.isEmpty() ? pPart.KodFormularza : pForm.Name) + QStringLiteral(" (") + pForm.ID + u')';
}

// Does two jobs in one pass over the rows: it checks the values found under pNode and gathers in
// pKnown the paths the part allows. pPrefix is the part's own path with a closing slash, or empty
// for the main part, because CollectUnknown compares paths counted from the root.
void CheckPart(pugi::xml_node pNode, const TDigxPart& pPart, const QString& pFormName, QStringList& pFailures,
               QSet<QString>& pKnown, const QString& pPrefix) {
    // These elements come from WriteHeader and not from rows, so they have to be made known by
    // hand.
    pKnown.insert(pPrefix + QStringLiteral("Naglowek"));
    pKnown.insert(pPrefix + QStringLiteral("Naglowek/KodFormularza"));
    pKnown.insert(pPrefix + QStringLiteral("Naglowek/WariantFormularza"));
    for (const TDigxRow& row : pPart.Rows) {
        QStringList parts = row.Path.split(u'/');
        // The leading pieces are made known as well: a row "A/B/C" adds "A", "A/B" and "A/B/C".
        // Without them CollectUnknown would report the container "A".
        for (qsizetype i = 1; i <= parts.size(); ++i)
            pKnown.insert(pPrefix + parts.mid(0, i).join(u'/'));
        // A step that is not found leaves n a null node, which reads as an empty value below. An
        // element that is present but empty therefore counts as missing too.
        pugi::xml_node n = pNode;
        for (const QString& p : parts)
            n = n ? n.child(U8(p).c_str()) : n;
        const bool identifier = FormatKind(row.Format) == QLatin1String("nippesel");
        QString element;
        if (identifier) {
            pKnown.insert(pPrefix + row.Path + QStringLiteral("/NIP"));
            pKnown.insert(pPrefix + row.Path + QStringLiteral("/PESEL"));
            // NIP is taken when that child exists, otherwise PESEL. The chosen name travels with
            // the value so that IdentifierFault can hold the two against each other.
            const pugi::xml_node nip = n ? n.child("NIP") : n;
            element = nip ? QStringLiteral("NIP") : QStringLiteral("PESEL");
            n = nip ? nip : (n ? n.child("PESEL") : n);
        }
        const QString value = n ? Q(n.text().get()) : QString();
        // An optional box without a value stops here, since FormatFault would refuse an empty
        // amount or date.
        if (value.isEmpty()) {
            if (row.Required)
                pFailures << pFormName + QStringLiteral(", poz. ") + row.Symbol +
                                 QStringLiteral(": brak wymaganej wartości");
            continue;
        }
        if (const QString fault =
                identifier ? IdentifierFault(element, value) : FormatFault(row.Format, value);
            !fault.isEmpty())
            pFailures << pFormName + QStringLiteral(", poz. ") + row.Symbol + QStringLiteral(": ") + fault;
    }
}

// Descends with the path from the root, passing over text and comments. It does not go below an
// unknown element, so a foreign subtree gives one fault line and not one for each element in it.
void CollectUnknown(pugi::xml_node pNode, const QString& pPath, const QSet<QString>& pKnown,
                    const QString& pFormName, QStringList& pFailures) {
    for (pugi::xml_node c = pNode.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const QString path = pPath.isEmpty() ? LocalName(c.name()) : pPath + u'/' + LocalName(c.name());
        if (!pKnown.contains(path)) {
            pFailures << pFormName + QStringLiteral(": nieznany element ") + path;
            continue;
        }
        CollectUnknown(c, path, pKnown, pFormName, pFailures);
    }
}

QString ToText(const pugi::xml_document& pDoc) {
    std::ostringstream out;
    // pugixml's own declaration is suppressed because the one put in front names the encoding.
    // Text loaded with the default parse flags loses its declaration, so AddAuthorisation does not
    // end up with two. The raw format adds no indents or line breaks.
    pDoc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + QString::fromStdString(out.str());
}

} // namespace eform_declaration_cpp

namespace eformzublib {

// An element that starts with a quote runs to its closing quote, commas included, and a doubled
// quote inside stands for one: "a,b",c gives two elements, a,b and c. An empty text gives no
// elements, while a text ending in a comma gives an empty last one.
QStringList SplitCommaList(const QString& Text) {
    QStringList out;
    if (Text.isEmpty()) return out;
    QString cur;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < Text.size() && Text[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u'"' && cur.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            out << cur;
            cur.clear();
            wasQuoted = false;
        } else {
            // A quote that does not open an element lands here as an ordinary character, so a"b is
            // kept as it stands.
            cur += c;
        }
    }
    // The last element has no comma after it and is added here. A quote left open simply ends with
    // the text.
    out << cur;
    return out;
}

// Quotes only the elements that need it: a"b,c becomes "a""b,c". An element may itself be a joined
// list; its quotes are then doubled once more, and each split takes off one level. One single
// empty element joins to an empty text, which splits back to no elements.
QString JoinCommaList(const QStringList& Items) {
    QStringList q;
    for (const QString& s : Items)
        q << ((s.contains(u',') || s.contains(u'"'))
                  ? QStringLiteral("\"") + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                        u'"'
                  : s);
    return q.join(u',');
}

// Cuts at the first '=', so the value may hold more of them, and passes over a line that begins
// with '='. A missing name and an empty value both come back as empty text. Any list of name=value
// strings will do, such as the split pairs of a result entry.
QString LineValue(const QStringList& Lines, const QString& Name) {
    for (const QString& l : Lines) {
        const qsizetype eq = l.indexOf(u'=');
        if (eq > 0 && l.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return l.mid(eq + 1);
    }
    return QString();
}

// One pass over the lines with the current section as its state. A "Form_" heading opens a form,
// "Formularze" is read over, and any other named section is collected as a result text under its
// name. Lines before the first heading are dropped.
TDataText ParseDataText(const QString& Text) {
    TDataText out;
    QString section;
    QStringList result;
    // Has to run before section changes, as it stores the gathered lines under the old name; the
    // call after the loop saves the last section. Stored lines end in CRLF whatever the input
    // used, and a repeated section name replaces the earlier text.
    auto flushResult = [&] {
        if (!section.isEmpty() && !section.startsWith(QLatin1String("Form_"), Qt::CaseInsensitive) &&
            section.compare(QLatin1String("Formularze"), Qt::CaseInsensitive) != 0)
            out.Results.insert(section, result.isEmpty()
                                            ? QString()
                                            : result.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        result.clear();
    };
    for (const QString& line : eform_declaration_cpp::Lines(Text)) {
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            flushResult();
            section = line.mid(1, line.size() - 2);
            // The following lines fill the form that is last in the list. The heading's own name
            // is not kept; the form's ID comes from its "ID" line.
            if (section.startsWith(QLatin1String("Form_"), Qt::CaseInsensitive))
                out.Forms.append(TDataForm());
            continue;
        }
        if (section.startsWith(QLatin1String("Form_"), Qt::CaseInsensitive) && !out.Forms.isEmpty()) {
            TDataForm& f = out.Forms.last();
            const qsizetype eq = line.indexOf(u'=');
            if (eq <= 0) continue;
            const QString name = line.left(eq), value = line.mid(eq + 1);
            // A box line starts with a small "p" and the rest of the name is the symbol: "p10=5"
            // gives box "10" the value "5". This test stands before the named fields, so a new
            // field beginning with that letter would be taken for a box.
            if (name.startsWith(u'p') && name.size() > 1 && name != QLatin1String("symbol")) {
                const QStringList e = SplitCommaList(value);
                // Only the first element of the comma list is the box's value; one starting with
                // "VV=" leaves the box empty.
                const QString v = e.isEmpty() || e[0].startsWith(QLatin1String("VV=")) ? QString() : e[0];
                // The character U+0163 stands for a line break inside a value, which has to fit on
                // one line of the data text.
                f.Items.append({name.mid(1), QString(v).replace(QChar(0x0163), QStringLiteral("\n"))});
            } else if (name.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0)
                f.Symbol = value;
            else if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                f.ID = value;
            else if (name.compare(QLatin1String("Alias"), Qt::CaseInsensitive) == 0)
                f.Alias = value;
            else if (name.compare(QLatin1String("DigXName"), Qt::CaseInsensitive) == 0)
                f.DigXName = value;
            else if (name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                f.Name = value;
            else if (name.compare(QLatin1String("MDID"), Qt::CaseInsensitive) == 0)
                f.MDID = value;
            else if (name.compare(QLatin1String("Korekta"), Qt::CaseInsensitive) == 0)
                f.Korekta = value == u"1";
        } else if (!section.isEmpty()) {
            if (!line.isEmpty()) result << line;
        }
    }
    flushResult();
    return out;
}

// The headings "DIGX" and "Pozycje" belong to the main part, and a heading with a colon to the
// annex named after it. Under any other heading part is null and the lines are ignored. A heading
// that starts with "Pozycje" makes its lines rows, otherwise they are header fields.
TDigx ParseDigx(const QString& Text) {
    TDigx d;
    TDigxPart* part = nullptr;
    bool rows = false;
    // Finds the annex or adds it, so that its header section and its row section fill the same
    // part in either order. The pointer leads into the list, and a later append may move the
    // elements, so it holds only until the next call; the loop takes a new one at each annex
    // heading.
    auto annex = [&](const QString& symbol) -> TDigxPart* {
        for (TDigxPart& a : d.Annexes)
            if (a.Symbol.compare(symbol, Qt::CaseInsensitive) == 0) return &a;
        d.Annexes.append(TDigxPart());
        d.Annexes.last().Symbol = symbol;
        return &d.Annexes.last();
    };
    for (QString line : eform_declaration_cpp::Lines(Text)) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString s = line.mid(1, line.size() - 2);
            rows = s.startsWith(QLatin1String("Pozycje"), Qt::CaseInsensitive);
            if (s.compare(QLatin1String("DIGX"), Qt::CaseInsensitive) == 0 ||
                s.compare(QLatin1String("Pozycje"), Qt::CaseInsensitive) == 0)
                part = &d.Main;
            else if (s.contains(u':'))
                part = annex(s.section(u':', 1));
            else
                part = nullptr;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!part || eq <= 0) continue;
        const QString name = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (rows) {
            // A row reads "symbol=path;format" with an optional "R" for required:
            // "10=Dane/P_10;gr;R" is box 10, a required amount with two decimals. A row without a
            // path or without a format field is skipped.
            const QStringList f = value.split(u';');
            if (f.size() < 2 || f[0].isEmpty()) continue;
            part->Rows.append(
                {name, f[0], f[1],
                 f.size() > 2 && f[2].trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0});
        } else if (name == QLatin1String("KodFormularza"))
            part->KodFormularza = value;
        else if (name == QLatin1String("KodSystemowy"))
            part->KodSystemowy = value;
        else if (name == QLatin1String("WersjaSchemy"))
            part->WersjaSchemy = value;
        else if (name == QLatin1String("Wariant"))
            part->Wariant = value;
        else if (name == QLatin1String("Namespace"))
            part->Namespace = value;
        else if (name == QLatin1String("Element"))
            part->Element = value;
    }
    d.Valid = !d.Main.KodFormularza.isEmpty() && !d.Main.Namespace.isEmpty() && !d.Main.Rows.isEmpty();
    return d;
}

QString BuildDeclaration(const TDigx& Digx, const TDataForm& Main, const QList<const TDataForm*>& Annexes,
                         QStringList& Failures) {
    using namespace eform_declaration_cpp;
    const QString mainName = PartName(Digx.Main, Main);
    if (!Digx.Valid) {
        Failures << mainName + QStringLiteral(": brak prawidłowej definicji wysyłki");
        return QString();
    }
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Deklaracja");
    // To pugixml xmlns is an ordinary attribute. The unprefixed children need none of their own,
    // as XML lets them inherit this default namespace.
    root.append_attribute("xmlns") = U8(Digx.Main.Namespace).c_str();
    WriteHeader(root, Digx.Main, Main);
    WriteRows(root, Digx.Main, Main, mainName, Failures);
    for (const TDataForm* a : Annexes) {
        const TDigxPart* part = nullptr;
        // ParseDigx keeps one part for each symbol without regard to case, so at most one part
        // matches here.
        for (const TDigxPart& p : Digx.Annexes)
            if (p.Symbol.compare(a->Symbol, Qt::CaseInsensitive) == 0) part = &p;
        // An annex the definition cannot place is reported and left out, and the rest is still
        // written. The returned text can thus be incomplete without being empty, so the caller has
        // to look at Failures.
        if (!part || part->Element.isEmpty()) {
            Failures << a->Name + QStringLiteral(" (") + a->ID +
                            QStringLiteral("): załącznik nieznany definicji ") + Digx.Main.KodFormularza;
            continue;
        }
        // The last step of the path is created anew for each form, so two forms of one annex kind
        // stand side by side under a shared parent.
        pugi::xml_node node = Ensure(root, part->Element.split(u'/'), true);
        if (!part->Namespace.isEmpty()) node.append_attribute("xmlns") = U8(part->Namespace).c_str();
        WriteHeader(node, *part, *a);
        WriteRows(node, *part, *a, PartName(*part, *a), Failures);
    }
    return ToText(doc);
}

bool CheckDeclaration(const TDigx& Digx, const QString& Xml, const QString& FormName, QStringList& Failures) {
    using namespace eform_declaration_cpp;
    // The caller's list may already hold faults from building. The result depends only on whether
    // this check adds any.
    const qsizetype before = Failures.size();
    pugi::xml_document doc;
    const std::string text = U8(Xml);
    if (!Digx.Valid || !doc.load_buffer(text.data(), text.size()) ||
        LocalName(doc.document_element().name()) != QLatin1String("Deklaracja")) {
        Failures << FormName + QStringLiteral(": dokument niezgodny z definicją wysyłki");
        return false;
    }
    pugi::xml_node root = doc.document_element();
    QSet<QString> known;
    CheckPart(root, Digx.Main, FormName, Failures, known, QString());
    for (const TDigxPart& part : Digx.Annexes) {
        if (part.Element.isEmpty()) continue;
        const QStringList path = part.Element.split(u'/');
        // The annex's own path is made known even when the document has no such element; leaving
        // an annex out is not a fault here.
        for (qsizetype i = 1; i <= path.size(); ++i)
            known.insert(path.mid(0, i).join(u'/'));
        pugi::xml_node parent = root;
        for (qsizetype i = 0; i + 1 < path.size() && parent; ++i)
            parent = parent.child(U8(path[i]).c_str());
        if (!parent) continue;
        // The annex may repeat, so each sibling of that name is checked as a part of its own.
        for (pugi::xml_node n = parent.child(U8(path.last()).c_str()); n;
             n = n.next_sibling(U8(path.last()).c_str()))
            CheckPart(n, part,
                      FormName + QStringLiteral(", ") +
                          (part.KodFormularza.isEmpty() ? part.Symbol : part.KodFormularza),
                      Failures, known, part.Element + u'/');
    }
    // Must come last: known is complete only after the main part and the annexes have added their
    // paths.
    CollectUnknown(root, QString(), known, FormName, Failures);
    return Failures.size() == before;
}

} // namespace eformzublib

namespace eform_declaration_cpp {

using eformzublib::TSigner;

// The first element of Podmiot1's subtree with the local name, or empty.
QString PersonValue(pugi::xml_node Person, const char* Local) {
    // A declaration without Podmiot1 arrives here as a null node. The fields then come out empty
    // and no error is raised.
    if (!Person) return QString();
    for (const pugi::xpath_node& x : Person.select_nodes(".//*"))
        if (LocalName(x.node().name()) == QLatin1String(Local)) return Q(x.node().text().get());
    return QString();
}

// Only direct children of the root are looked at, so an element of the same name deeper down, for
// instance in an annex, is not taken for the signer.
pugi::xml_node PersonOf(pugi::xml_node Root) {
    for (pugi::xml_node c = Root.first_child(); c; c = c.next_sibling())
        if (LocalName(c.name()) == QLatin1String("Podmiot1")) return c;
    return {};
}

// Serves both DeclarationSigner and AddAuthorisation, so the person returned to the caller and the
// one written into the authorisation are read in the same way.
TSigner SignerOfRoot(pugi::xml_node Root) {
    const pugi::xml_node person = PersonOf(Root);
    TSigner s;
    s.Nip = PersonValue(person, "NIP");
    s.Pesel = PersonValue(person, "PESEL");
    s.FirstName = PersonValue(person, "ImiePierwsze");
    s.LastName = PersonValue(person, "Nazwisko");
    s.BirthDate = PersonValue(person, "DataUrodzenia");
    return s;
}

} // namespace eform_declaration_cpp

namespace eformzublib {

// Text that does not parse gives a signer with empty fields, just like a document without a
// person.
TSigner DeclarationSigner(const QString& Xml) {
    using namespace eform_declaration_cpp;
    pugi::xml_document doc;
    const std::string text = U8(Xml);
    if (!doc.load_buffer(text.data(), text.size())) return {};
    return SignerOfRoot(doc.document_element());
}

QString TSigner::Text() const {
    const QString id = Id();
    return (FirstName + u' ' + LastName).trimmed() + QStringLiteral(" (…") + id.right(4) + u')';
}

// Run CheckDeclaration before this, not after: the added element would be reported as unknown
// unless the definition lists it. Text that does not parse gives an empty string.
QString AddAuthorisation(const QString& Xml, int64_t Kwota) {
    using namespace eform_declaration_cpp;
    pugi::xml_document doc;
    const std::string text = U8(Xml);
    if (!doc.load_buffer(text.data(), text.size())) return QString();
    pugi::xml_node root = doc.document_element();
    const TSigner signer = SignerOfRoot(root);
    pugi::xml_node a = root.append_child("podp:DaneAutoryzujace");
    // pugixml does not bind prefixes, so the prefix declared here and the one typed into each
    // element name must be kept equal by hand.
    a.append_attribute("xmlns:podp") = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";
    // Exactly one identifier is written, NIP before PESEL, the same preference as in TSigner::Id.
    if (!signer.Nip.isEmpty())
        a.append_child("podp:NIP").text() = U8(signer.Nip).c_str();
    else
        a.append_child("podp:PESEL").text() = U8(signer.Pesel).c_str();
    a.append_child("podp:ImiePierwsze").text() = U8(signer.FirstName).c_str();
    a.append_child("podp:Nazwisko").text() = U8(signer.LastName).c_str();
    a.append_child("podp:DataUrodzenia").text() = U8(signer.BirthDate).c_str();
    // Kwota counts ten-thousandths, so this gives hundredths and cuts the rest off towards zero:
    // 12345678 becomes 123456, written as "1234.56".
    const int64_t grosze = Kwota / 100;
    // The sign is written on its own because the whole part of a small negative amount is 0 and
    // would lose it: -5 hundredths give "-0.05". The zero fill keeps 5 from reading as ".5".
    a.append_child("podp:Kwota").text() = U8(QStringLiteral("%1%2.%3")
                                                 .arg(grosze < 0 ? QStringLiteral("-") : QString())
                                                 .arg(std::abs(grosze) / 100)
                                                 .arg(std::abs(grosze) % 100, 2, 10, QLatin1Char('0')))
                                              .c_str();
    return ToText(doc);
}

} // namespace eformzublib
