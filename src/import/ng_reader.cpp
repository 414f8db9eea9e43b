#include "import/ng_reader.h"

#include "import/f3i_file.h"

#include "base/xml_attr.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace ng_reader {

// One INI text as the old program's memory INI file reads it: lines trimmed, blanks around "=" dropped,
// the first of repeated sections wins.
class TIniText {
public:
    explicit TIniText(const QStringList& lines) {
        QStringList* current = nullptr;
        for (const QString& raw : lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u';')) continue;
            if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
                FSections.append({line.mid(1, line.size() - 2).trimmed(), QStringList()});
                current = &FSections.last().second;
                continue;
            }
            if (!current) continue;
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0)
                current->append(line.left(eq).trimmed() + u'=' + line.mid(eq + 1).trimmed());
            else
                current->append(line);
        }
    }

    const QStringList* Section(const QString& name) const {
        for (const auto& section : FSections)
            if (section.first.compare(name, Qt::CaseInsensitive) == 0) return &section.second;
        return nullptr;
    }

    QString ReadString(const QString& section, const QString& key) const {
        if (const QStringList* lines = Section(section))
            for (const QString& line : *lines) {
                const qsizetype eq = line.indexOf(u'=');
                if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
            }
        return QString();
    }

private:
    QList<QPair<QString, QStringList>> FSections;
};

// Splits a delimited text the way the old string lists did: double quotes group (with "" for a quote),
// and unless strict, blanks separate items as commas do.
QStringList SplitDelimited(const QString& text, bool strict) {
    QStringList items;
    const qsizetype n = text.indexOf(QChar(0)) >= 0 ? text.indexOf(QChar(0)) : text.size();
    auto isBlank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; };
    qsizetype p = 0;
    if (!strict)
        while (p < n && isBlank(text[p]))
            ++p;
    while (p < n) {
        QString item;
        if (text[p] == u'"') {
            ++p;
            while (p < n) {
                if (text[p] == u'"') {
                    if (p + 1 < n && text[p + 1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const qsizetype begin = p;
            while (p < n && text[p] != u',' && (strict || text[p].unicode() > 32))
                ++p;
            item = text.mid(begin, p - begin);
        }
        items.append(item);
        if (!strict)
            while (p < n && isBlank(text[p]))
                ++p;
        if (p < n && text[p] == u',') {
            if (p + 1 >= n) items.append(QString());
            do
                ++p;
            while (!strict && p < n && isBlank(text[p]));
        }
    }
    return items;
}

// Comma text of items, quoting those that hold blanks, quotes or commas.
QString JoinComma(const QStringList& items) {
    if (items.size() == 1 && items[0].isEmpty()) return QStringLiteral("\"\"");
    QStringList parts;
    for (const QString& item : items) {
        bool quote = false;
        for (QChar c : item)
            if (c.unicode() <= 32 || c == u'"' || c == u',') {
                quote = true;
                break;
            }
        if (quote)
            parts.append(u'"' + QString(item).replace(u'"', QStringLiteral("\"\"")) + u'"');
        else
            parts.append(item);
    }
    return parts.join(u',');
}

// Sumator rows "text=amount" become rows of amount, text and "0".
QString TransformSum(const QString& value) {
    QStringList rows;
    for (const QString& item : SplitDelimited(value, false)) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0) continue;
        rows.append(JoinComma({item.mid(eq + 1), item.left(eq), QStringLiteral("0")}));
    }
    return JoinComma(rows);
}

// Value of the key among the items after the first one; false when the key does not occur.
bool ItemValue(const QStringList& items, const char* key, QString& value) {
    const QString name = QString::fromLatin1(key);
    for (qsizetype i = 1; i < items.size(); ++i) {
        const qsizetype eq = items[i].indexOf(u'=');
        if (eq >= 0 && items[i].left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            value = items[i].mid(eq + 1);
            return true;
        }
    }
    return false;
}

std::string U8(const QString& text) {
    return text.toStdString();
}

struct TReadState {
    pugi::xml_document Doc;
    pugi::xml_node Root;
    std::vector<pugi::xml_node> Forms; // in the order they were made
    QString FileName;
    quint8* Rodzaj = nullptr;
    QString* ErrText = nullptr;

    TReadState() { Root = Doc.append_child("ROOT"); }

    QString Text() const {
        std::ostringstream out;
        Doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        return QString::fromStdString(out.str());
    }
};

void AddSetting(TReadState& state, const QString& value) {
    const std::string v = U8(value);
    for (pugi::xml_node s = state.Root.child("SETTING"); s; s = s.next_sibling("SETTING"))
        if (XmlAttrIs(s, "ATTRIBUTE", v)) return;
    pugi::xml_node setting = state.Root.append_child("SETTING");
    setting.append_attribute("ATTRIBUTE").set_value(v.c_str());
}

pugi::xml_node FindOrAddForm(TReadState& state, int pass, const QString& mdid1) {
    pugi::xml_node form;
    if (pass == 1) {
        form = state.Root.append_child("FORM");
    } else {
        const std::string parentId = U8(mdid1);
        pugi::xml_node parent;
        for (const pugi::xml_node& candidate : state.Forms)
            if (XmlAttrIs(candidate, "ID", parentId)) {
                parent = candidate;
                break;
            }
        if (!parent) return pugi::xml_node();
        pugi::xml_node children = parent.child("CHILD_FORMS");
        if (!children) children = parent.append_child("CHILD_FORMS");
        form = children.append_child("FORM");
    }
    state.Forms.push_back(form);
    return form;
}

pugi::xml_node SetField(pugi::xml_node form, const QString& symbol, const QString& value) {
    pugi::xml_node fields = form.child("DATA_FIELDS");
    if (!fields) fields = form.append_child("DATA_FIELDS");
    const std::string s = U8(symbol);
    pugi::xml_node field;
    for (pugi::xml_node f = fields.child("FIELD"); f; f = f.next_sibling("FIELD"))
        if (XmlAttrIs(f, "SYMBOL", s)) {
            field = f;
            break;
        }
    if (!field) field = fields.append_child("FIELD");
    XmlReplaceAttr(field, "SYMBOL", symbol);
    XmlReplaceAttr(field, "VALUE", value);
    return field;
}

void ReadKind(TReadState& state, const QString& value) {
    const QString text = value.trimmed();
    if (text.isEmpty()) return; // an empty box sets nothing
    bool ok = false;
    const qlonglong kind = text.toLongLong(&ok);
    if (!ok || kind < 0) {
        *state.ErrText = QStringLiteral("Nieprawidłowy rodzaj rozliczenia (\"") + value +
                         QStringLiteral("\") w pliku PIT-ów: ") + state.FileName + QStringLiteral("!");
        return;
    }
    if (kind == 5) {
        *state.Rodzaj = 3;
        AddSetting(state, QStringLiteral("Separacja"));
    } else if (kind == 6) {
        *state.Rodzaj = 3;
        AddSetting(state, QStringLiteral("MalzonekZmarl"));
    } else if (kind < 5) {
        *state.Rodzaj = quint8(kind);
    } else {
        *state.Rodzaj = 3;
    }
}

void ReadNGBlock(TReadState& state, const QStringList& lines, int pass) {
    const TIniText ini(lines);
    const QString mdid1 = ini.ReadString(QStringLiteral("PARAM"), QStringLiteral("MDID1")).toUpper();
    if ((pass == 1) != mdid1.isEmpty()) return;
    const QString id = ini.ReadString(QStringLiteral("PARAM"), QStringLiteral("ID")).toUpper();
    QString alias = ini.ReadString(QStringLiteral("PARAM"), QStringLiteral("alias")).toUpper();
    const QString symbol = ini.ReadString(QStringLiteral("Files"), QStringLiteral("ProjectSymbol")).toUpper();
    if (alias.isEmpty()) alias = symbol;
    if (symbol.isEmpty()) {
        *state.ErrText = QStringLiteral("Nieprawidłowy plik PIT-ów: ") + state.FileName + QStringLiteral("!");
        return;
    }
    pugi::xml_node form = FindOrAddForm(state, pass, mdid1);
    if (!form) {
        *state.ErrText =
            QStringLiteral("Nie znaleziono formularza nadrzędnego ID = ") + mdid1 + QStringLiteral("!");
        return;
    }
    XmlReplaceAttr(form, "ID", id);
    XmlReplaceAttr(form, "SYMBOL", symbol);
    XmlReplaceAttr(form, "ALIAS", alias);
    XmlReplaceAttr(form, "DESCRIPTION", ini.ReadString(QStringLiteral("PARAM"), QStringLiteral("USC")));
    XmlReplaceAttr(form, "UPPERCASE", ini.ReadString(QStringLiteral("PARAM"), QStringLiteral("UPPERCASE")));

    const QStringList* data = ini.Section(QStringLiteral("FormulData"));
    if (!data) return;
    for (const QString& line : *data) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (!name[0].isDigit() || name[0].unicode() > '9') {
            SetField(form, name, value);
            continue;
        }
        const QStringList items = SplitDelimited(value, true);
        QString boxValue = items.value(0);
        if (boxValue == QStringLiteral("v=")) boxValue.clear();
        if (name == QStringLiteral("65535")) {
            ReadKind(state, boxValue);
            continue;
        }
        QString note;
        const bool hasNote = ItemValue(items, "no", note);
        note.replace(QChar(0x02D9), QStringLiteral("\r\n"));
        if (boxValue.isEmpty() && note.isEmpty()) continue;
        pugi::xml_node field = SetField(form, name, boxValue);
        QString text;
        if (ItemValue(items, "f", text)) XmlReplaceAttr(field, "INPUTTEXT", text);
        if (ItemValue(items, "vv", text)) XmlReplaceAttr(field, "OUTPUTTEXT", text);
        if (hasNote) XmlReplaceAttr(field, "NOTE", note);
        if (ItemValue(items, "as", text)) XmlReplaceAttr(field, "SUM", TransformSum(text));
        if (ItemValue(items, "nc", text)) XmlReplaceAttr(field, "LOCK", text);
    }
}

bool SameLine(const QString& line, const QString& marker) {
    return line.trimmed().compare(marker, Qt::CaseInsensitive) == 0;
}

QMutex BufferMutex;
QHash<quint64, QString> Buffers;
quint64 BufferCounter = 0;

} // namespace ng_reader

namespace uRycoNGReader {

bool ReadNGContainer(TF3IFile& file, const QString& name, quint8& rodzajRozliczenia, QString& xml,
                     QString& errText, qint64 limit) {
    file.SetDataLimit(limit);
    ng_reader::TReadState state;
    state.FileName = name;
    state.Rodzaj = &rodzajRozliczenia;
    state.ErrText = &errText;
    try {
        for (int pass = 1; pass <= 2; ++pass) {
            file.First();
            while (!file.Eof()) {
                QStringList lines;
                file.LoadBlock(lines);
                // A damaged block is delivered but must not be taken silently.
                if (file.Err() != 0) errText = TF3IFile::ErrorMessage(file.Err(), name);
                ng_reader::ReadNGBlock(state, lines, pass);
            }
        }
    } catch (...) {
        xml = state.Text();
        throw;
    }
    xml = state.Text();
    return true;
}

bool ReadNGFile(const QString& fileName, quint8& rodzajRozliczenia, QString& xml, QString& errText,
                qint64 limit) {
    xml.clear();
    errText.clear();
    rodzajRozliczenia = 1;
    const QString baseName = QFileInfo(fileName).fileName();
    if (baseName.startsWith(NGBufferStrings::PseudoNamePrefix)) {
        quint64 number = 0;
        bool any = false;
        for (qsizetype i = NGBufferStrings::PseudoNamePrefix.size(); i < baseName.size(); ++i) {
            const char16_t c = baseName[i].unicode();
            if (c < u'0' || c > u'9') break;
            if (number > (~quint64(0) - 9) / 10) {
                any = false; // too long to be one of ours
                break;
            }
            number = number * 10 + (c - u'0');
            any = true;
        }
        QString text;
        if (any && number != 0 && NGBufferStrings::Find(number, text))
            return ReadNGBufferString(text, rodzajRozliczenia, xml, errText, limit);
    }
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        errText = QStringLiteral("Nie znaleziono pliku: ") + fileName + QStringLiteral("!");
        return false;
    }
    // Packed blocks of the limit's data with an info line each for every form stay well within twice it.
    if (info.size() > 2 * limit) throw EF3IError(TF3IFile::ErrTooLarge, FileTooLargeText(fileName, limit));
    TF3IFile file(fileName, false);
    return ReadNGContainer(file, fileName, rodzajRozliczenia, xml, errText, limit);
}

bool ReadNGBufferString(const QString& buffer, quint8& rodzajRozliczenia, QString& xml, QString& errText,
                        qint64 limit) {
    xml.clear();
    errText.clear();
    rodzajRozliczenia = 1;
    if (buffer.size() > limit) {
        errText = DataTooLargeText(limit);
        return false;
    }
    const bool result = !buffer.trimmed().isEmpty();
    const QStringList lines = F3ISplitLines(buffer);
    QString startMarker;
    for (const QString& line : lines)
        if (ng_reader::SameLine(line, QStringLiteral("[Files]")) ||
            ng_reader::SameLine(line, QStringLiteral("[FileInfo]"))) {
            startMarker = line.trimmed();
            break;
        }
    auto isMarker = [&](const QString& line) {
        return ng_reader::SameLine(line, QStringLiteral("[ENDDATA]")) ||
               ng_reader::SameLine(line, QStringLiteral("[BEGINDATA]")) ||
               ng_reader::SameLine(line, startMarker);
    };
    ng_reader::TReadState state;
    state.Rodzaj = &rodzajRozliczenia;
    state.ErrText = &errText;
    if (!startMarker.isEmpty()) {
        const qsizetype last = lines.size() - 1; // the last line ends a block and is never part of one
        for (int pass = 1; pass <= 2; ++pass) {
            qsizetype i = 0;
            while (i < last) {
                if (!ng_reader::SameLine(lines[i], startMarker)) {
                    ++i;
                    continue;
                }
                QStringList block{lines[i]};
                ++i;
                while (i < last && !isMarker(lines[i]))
                    block.append(lines[i++]);
                ng_reader::ReadNGBlock(state, block, pass);
            }
        }
    }
    xml = state.Text();
    return result;
}

} // namespace uRycoNGReader

namespace NGBufferStrings {

const QString PseudoNamePrefix = QStringLiteral("RycoNGBufferStringPtr_");

quint64 Add(const QString& text) {
    QMutexLocker lock(&ng_reader::BufferMutex);
    const quint64 number = ++ng_reader::BufferCounter;
    ng_reader::Buffers.insert(number, text);
    return number;
}

void Remove(quint64 number) {
    QMutexLocker lock(&ng_reader::BufferMutex);
    ng_reader::Buffers.remove(number);
}

bool Find(quint64 number, QString& text) {
    QMutexLocker lock(&ng_reader::BufferMutex);
    const auto it = ng_reader::Buffers.constFind(number);
    if (it == ng_reader::Buffers.constEnd()) return false;
    text = it.value();
    return true;
}

QString PseudoFileName(quint64 number, int year) {
    return PseudoNamePrefix + QString::number(number) + QStringLiteral(".RYCO") + QString::number(year) +
           QStringLiteral("NG");
}

} // namespace NGBufferStrings
