#include "settlement/settlement_xml.h"

#include "settlement/calc_module_intf.h"

#include "base/exception.h"
#include "base/text_file.h"
#include "base/xml_attr.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <mutex>

const char* const cXMLBufferStringPrefix = "XMLBufferStringPtr_";

namespace settlement_xml {

const QString kNotFound = QStringLiteral("Nie odnaleziono pliku.");
// The refusals of a file name it, as the size refusal does; a text handed over in memory has no name.
QString BadStructureText(const QString& Name) {
    return Name.isEmpty()
               ? QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa.")
               : QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku \"%1\" jest nieprawidłowa.")
                     .arg(Name);
}
// A document of another kind is no settlement at all: its checksum is not asked about.
QString NoSettlementText(const QString& Name) {
    return Name.isEmpty()
               ? QStringLiteral("Błąd podczas odczytu danych.\r\nDane nie są rozliczeniem programu.")
               : QStringLiteral("Błąd podczas odczytu danych.\r\nPlik \"%1\" nie jest plikiem rozliczenia "
                                "programu.")
                     .arg(Name);
}
QString BadCRCText(const QString& Name) {
    return QStringLiteral("Błąd podczas odczytu danych.\r\nSuma kontrolna pliku%1 nie zgadza się – plik "
                          "mógł zostać uszkodzony lub zmodyfikowany ręcznie.")
        .arg(Name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(Name));
}
const QString kAskCRC =
    QStringLiteral("Uwaga: suma kontrolna pliku nie zgadza się.\r\nPlik mógł zostać uszkodzony "
                   "lub modyfikowany ręcznie.\r\n\r\nCzy kontynuować?");
QString BadEncodingText(const QString& Name) {
    return QStringLiteral("Nieobsługiwane kodowanie pliku \"%1\".").arg(Name);
}
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");

struct TBufferRegistry {
    std::mutex Lock;
    std::map<int, QString> Texts;
    int Last = 0;
};

TBufferRegistry& Buffers() {
    static TBufferRegistry r;
    return r;
}

bool TakeBuffer(int number, QString& text) {
    auto& r = Buffers();
    std::lock_guard g(r.Lock);
    auto it = r.Texts.find(number);
    if (it == r.Texts.end()) return false;
    text = it->second;
    return true;
}

inline char16_t CodeUnit(char c) {
    return char16_t(uchar(c));
}
inline char16_t CodeUnit(QChar c) {
    return c.unicode();
}

// The position of the '>' that ends a start tag, looked for from pFrom on outside quoted values; -1 without.
// The same for the text and for its UTF-8 bytes: quotes and '>' are single units in both.
template <class Text> qsizetype StartTagEnd(const Text& pText, qsizetype pFrom) {
    char16_t quote = 0;
    for (qsizetype i = pFrom; i < pText.size(); ++i) {
        const char16_t c = CodeUnit(pText[i]);
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

// The root's start tag in the text or in its UTF-8 bytes (pUnsure given): in bytes, a character after the
// root's name that is not ASCII leaves it to the text, which alone can tell whether it is a space.
template <class Text, class Name>
bool RootStartTagIn(const Text& pText, Name pName, qsizetype& pStart, qsizetype& pTagEnd, bool* pUnsure) {
    const qsizetype nameSize = pName.size();
    pStart = pText.indexOf(pName);
    while (pStart >= 0) {
        const qsizetype after = pStart + nameSize;
        if (after < pText.size()) {
            const char16_t c = CodeUnit(pText[after]);
            if (pUnsure && c >= 0x80) {
                *pUnsure = true;
                return false;
            }
            if (QChar::isSpace(c) || c == u'>' || c == u'/') break;
        }
        pStart = pText.indexOf(pName, after);
    }
    if (pStart < 0) return false;
    pTagEnd = StartTagEnd(pText, pStart + nameSize);
    return pTagEnd >= 0;
}
// Where the checksum goes: the last attribute of the root's start tag (before the "/" of an empty element).
template <class Text> qsizetype CrcAttributeAt(const Text& pText, qsizetype pTagEnd) {
    return (pTagEnd > 0 && CodeUnit(pText[pTagEnd - 1]) == u'/') ? pTagEnd - 1 : pTagEnd;
}

// The root's attributes that the readers ask for, from one parse of a document.
struct TRootAttributes {
    QString Text; // held, so that its characters cannot change while the answers are kept
    bool Root = false, Year = false;
    bool WellFormed = false; // the whole text parsed, as loading parses it, into a document with an element
    QString Version, Rok, Rodzaj;
    // The document as loading parses it, kept for the load that follows the questions (taken by it).
    std::unique_ptr<pugi::xml_document> Doc;
};

void ReadRoot(const pugi::xml_node& root, TRootAttributes& r) {
    r.Root = bool(root);
    r.Year = bool(root.attribute("ROKROZLICZENIA"));
    r.Version = XmlAttr(root, "VERSION");
    r.Rok = XmlAttr(root, "ROKROZLICZENIA");
    r.Rodzaj = XmlAttr(root, "RODZAJROZLICZENIA");
}

// The answers as a minimal parse gives them (attribute values unprocessed), from the root's start tag
// alone once the whole UTF-8 text parsed as loading parses it: a text well formed for that parse is well
// formed for the minimal one, which differs only in what it makes of values. False when the root's start
// tag is not where the document says (then the whole text is parsed again).
bool RootFromStartTag(const QByteArray& utf8, const pugi::xml_node& root, TRootAttributes& r) {
    if (!root) {
        ReadRoot(root, r);
        return true;
    }
    const qsizetype name = qsizetype(root.offset_debug());
    constexpr qsizetype kNameSize = 11; // "ROZLICZENIE"
    if (name < 1 || name + kNameSize > utf8.size() || utf8[name - 1] != '<' ||
        QByteArrayView(utf8).sliced(name, kNameSize) != QByteArrayView("ROZLICZENIE"))
        return false;
    const qsizetype end = StartTagEnd(utf8, name + kNameSize);
    if (end < 0) return false;
    QByteArray tag = utf8.mid(name - 1, end - name + 1);
    if (!tag.endsWith('/')) tag += '/';
    tag += '>';
    pugi::xml_document doc;
    if (!doc.load_buffer(tag.constData(), size_t(tag.size()), pugi::parse_minimal, pugi::encoding_utf8))
        return false;
    ReadRoot(doc.child("ROZLICZENIE"), r);
    return r.Root;
}

// Loading a settlement asks for its kind and then its version of the same text, and then parses it: the
// whole document was parsed for each. The last text's answers are kept per thread, with its document
// until the load takes it (a text is the same when it shares the kept one's block and characters).
TRootAttributes& LastRootAttributes() {
    thread_local TRootAttributes last;
    return last;
}

bool IsLastText(const QString& xml) {
    const TRootAttributes& last = LastRootAttributes();
    return last.Text.data_ptr().isSharedWith(xml.data_ptr()) && last.Text.constData() == xml.constData() &&
           last.Text.size() == xml.size();
}

TRootAttributes& RootAttributesOf(const QString& xml) {
    TRootAttributes& last = LastRootAttributes();
    if (IsLastText(xml)) return last;
    TRootAttributes r;
    const QByteArray utf8 = xml.toUtf8();
    auto loaded = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed = loaded->load_buffer(utf8.constData(), size_t(utf8.size()));
    const bool wellFormed = parsed && loaded->document_element();
    if (parsed && parsed.encoding == pugi::encoding_utf8 &&
        RootFromStartTag(utf8, loaded->child("ROZLICZENIE"), r)) {
        r.Doc = std::move(loaded);
    } else {
        r = TRootAttributes();
        pugi::xml_document doc;
        if (doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_minimal, pugi::encoding_utf8))
            ReadRoot(doc.child("ROZLICZENIE"), r);
    }
    r.WellFormed = wellFormed;
    // Raw texts (no block of their own) never match: their owner may change them.
    r.Text = xml;
    last = std::move(r);
    return last;
}

bool IsValidUtf8(const QByteArray& bytes, QString& out) {
    QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    out = dec.decode(bytes);
    return !dec.hasError();
}

// Code page 1250 line by line, lines joined and ended by CR LF.
QString Decode1250Lines(const QByteArray& bytes) {
    QStringDecoder dec("windows-1250");
    const QString all = dec.decode(bytes);
    QString out;
    out.reserve(all.size() + 16);
    qsizetype pos = 0;
    while (pos < all.size()) {
        qsizetype nl = pos;
        while (nl < all.size() && all[nl] != u'\r' && all[nl] != u'\n')
            ++nl;
        out += QStringView(all).mid(pos, nl - pos);
        out += QLatin1String("\r\n");
        if (nl < all.size() && all[nl] == u'\r' && nl + 1 < all.size() && all[nl + 1] == u'\n') ++nl;
        pos = nl + 1;
    }
    return out;
}

// Decodes the file's bytes (step 5 of the reading rules); false with a message on an unsupported encoding.
bool DecodeFileBytes(QByteArray bytes, const QString& name, QString& text, QString& error) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QByteArray head = bytes.left(100).toUpper();
    if (head.contains("ENCODING")) {
        static const QRegularExpression rx(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"),
                                           QRegularExpression::CaseInsensitiveOption);
        const auto m = rx.match(QString::fromLatin1(bytes.left(50)));
        const QString enc = m.hasMatch() ? m.captured(1).trimmed().toUpper() : QString();
        if (enc.isEmpty() || enc == QLatin1String("UTF-8")) {
            text = QString::fromUtf8(bytes);
            return true;
        }
        // The system's ANSI code page is 1250; the XML layer knows it under these names.
        if (enc == QLatin1String("WINDOWS-1250") || enc == QLatin1String("CP1250") ||
            enc == QLatin1String("ANSI")) {
            text = QStringDecoder("windows-1250").decode(bytes);
            return true;
        }
        error = BadEncodingText(name);
        return false;
    }
    if (!IsValidUtf8(bytes, text) || text.isEmpty()) text = Decode1250Lines(bytes);
    return true;
}

} // namespace settlement_xml

using namespace settlement_xml;

bool FindRootStartTag(const QString& text, qsizetype& start, qsizetype& tagEnd) {
    return RootStartTagIn(text, QLatin1String("<ROZLICZENIE"), start, tagEnd, nullptr);
}

QString RozliczenieXMLDigest(const QString& ElementText) {
    return QString::fromLatin1(
        QCryptographicHash::hash(ElementText.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString AddRozliczenieCRC(const QString& ElementText) {
    qsizetype start = 0, tagEnd = 0;
    if (!FindRootStartTag(ElementText, start, tagEnd))
        throw ERycoError(QStringLiteral("Nieprawidłowy dokument rozliczenia."));
    QString out = ElementText;
    out.insert(CrcAttributeAt(out, tagEnd),
               QStringLiteral(" CRC=\"%1\"").arg(RozliczenieXMLDigest(ElementText)));
    return out;
}

QString AddRozliczenieCRCToUtf8(QByteArray ElementUtf8) {
    // The bytes are the text's own when they are valid UTF-8, and the tag's structure is found the same in
    // both while the root's name is followed by an ASCII character; otherwise the text decides.
    if (!QByteArrayView(ElementUtf8).isValidUtf8()) return AddRozliczenieCRC(QString::fromUtf8(ElementUtf8));
    qsizetype start = 0, tagEnd = 0;
    bool unsure = false;
    if (!RootStartTagIn(ElementUtf8, QByteArrayView("<ROZLICZENIE"), start, tagEnd, &unsure)) {
        if (unsure) return AddRozliczenieCRC(QString::fromUtf8(ElementUtf8));
        throw ERycoError(QStringLiteral("Nieprawidłowy dokument rozliczenia."));
    }
    const QByteArray digest =
        QCryptographicHash::hash(ElementUtf8, QCryptographicHash::Md5).toHex().toUpper();
    ElementUtf8.insert(CrcAttributeAt(ElementUtf8, tagEnd), QByteArrayLiteral(" CRC=\"") + digest + '"');
    return QString::fromUtf8(ElementUtf8);
}

bool StripRozliczenieCRC(const QString& Text, QString& Digested, QString& Crc) {
    Digested.clear();
    Crc.clear();
    qsizetype start = 0, tagEnd = 0;
    if (!FindRootStartTag(Text, start, tagEnd)) return false;
    const QString tag = Text.mid(start, tagEnd - start + 1);
    static const QRegularExpression rx(QStringLiteral(" CRC=\"([^\"]*)\""));
    const auto m = rx.match(tag);
    if (!m.hasMatch()) return false;
    Crc = m.captured(1);
    qsizetype end = Text.size();
    while (end > tagEnd && Text[end - 1].isSpace())
        --end;
    Digested = Text.mid(start, end - start);
    Digested.remove(m.capturedStart(0), m.capturedLength(0));
    return true;
}

namespace settlement_xml {

// The checksum of Text, whose root's presence and version are known.
TRozliczenieCRCCheck CheckCRCOf(const QString& Text, bool Root, QString version) {
    if (!Root) return TRozliczenieCRCCheck::Missing;
    if (version.isEmpty()) version = QStringLiteral("0");
    if (version == QLatin1String("0") || version == QLatin1String("0.1") || version == QLatin1String("0.2"))
        return TRozliczenieCRCCheck::NotChecked;
    QString digested, crc;
    if (!StripRozliczenieCRC(Text, digested, crc)) return TRozliczenieCRCCheck::Missing;
    // The digest is written in upper case; any other spelling is a changed file.
    return RozliczenieXMLDigest(digested) == crc ? TRozliczenieCRCCheck::Ok : TRozliczenieCRCCheck::Mismatch;
}

} // namespace settlement_xml

TRozliczenieCRCCheck CheckRozliczenieCRC(const QString& Text) {
    const TRootAttributes& attributes = RootAttributesOf(Text);
    return CheckCRCOf(Text, attributes.Root, attributes.Version);
}

QString RozliczenieTooLargeText() {
    return DataTooLargeText();
}

bool ReadRozliczenieXMLFile(IRozliczenieCore* Owner, const QString& FileName, QString& XML, QString& Error) {
    XML.clear();
    Error.clear();
    QString text;
    const QString base = QFileInfo(FileName).fileName();
    bool fromBuffer = false;
    if (base.startsWith(QLatin1String(cXMLBufferStringPrefix))) {
        qsizetype i = qsizetype(strlen(cXMLBufferStringPrefix));
        qsizetype j = i;
        while (j < base.size() && base[j].isDigit() && base[j].unicode() < 128)
            ++j;
        bool ok = false;
        const int number = base.mid(i, j - i).toInt(&ok);
        if (ok && TakeBuffer(number, text)) fromBuffer = true;
    }
    if (!fromBuffer) {
        if (!QFileInfo(FileName).isFile()) {
            Error = kNotFound;
            return false;
        }
        QByteArray bytes;
        try {
            LoadTextFile(FileName, bytes, RozliczenieSizeLimit);
        } catch (const ETextFileDamaged&) {
            // A packed file cut short or damaged is a file of no sound structure.
            Error = BadStructureText(FileName);
            return false;
        } catch (const ERycoError& e) {
            Error = e.Message();
            return false;
        }
        if (!DecodeFileBytes(bytes, FileName, text, Error)) return false;
    }
    // The checksum covers the text as stored, before line breaks are restored.
    const QString stored = text;
    static const QRegularExpression lineBreak(QStringLiteral("&#xA;"),
                                              QRegularExpression::CaseInsensitiveOption);
    text.replace(lineBreak, QStringLiteral("\r\n"));
    if (text.size() > RozliczenieSizeLimit) {
        Error = RozliczenieTooLargeText();
        return false;
    }
    // The one parse of the document, kept through the question for the load that follows.
    const TRootAttributes& parsed = RootAttributesOf(text);
    if (!parsed.WellFormed) {
        ReleaseParsedRozliczenieXML(text);
        Error = BadStructureText(fromBuffer ? QString() : FileName);
        return false;
    }
    if (!parsed.Root) {
        ReleaseParsedRozliczenieXML(text);
        Error = NoSettlementText(fromBuffer ? QString() : FileName);
        return false;
    }
    const auto check = CheckCRCOf(stored, parsed.Root, parsed.Version);
    if (check == TRozliczenieCRCCheck::Missing || check == TRozliczenieCRCCheck::Mismatch) {
        if (!Owner || Owner->MessageBox(kAskCRC, true) != TMessageAnswer::Tak) {
            ReleaseParsedRozliczenieXML(text);
            Error = BadCRCText(fromBuffer ? QString() : FileName);
            return false;
        }
    }
    XML = text;
    return true;
}

void ReleaseParsedRozliczenieXML(const QString& XML) {
    if (IsLastText(XML)) LastRootAttributes() = TRootAttributes();
}

bool WriteRozliczenieXMLFile(const QString& FileName, const QString& XML, bool Compress, QString& Error) {
    Error.clear();
    QString text = XML;
    if (!text.left(100).contains(QLatin1String("ENCODING"), Qt::CaseInsensitive)) text.prepend(kDeclaration);
    try {
        return SaveTextFile(text, FileName, Compress);
    } catch (const ERycoError& e) {
        Error = e.Message();
        return false;
    }
}

QString GetVersionFromXML(const QString& XML) {
    const TRootAttributes& r = RootAttributesOf(XML);
    return r.Root && r.Year ? r.Version : QString();
}

QString GetRokRozliczeniaFromXML(const QString& XML) {
    return RootAttributesOf(XML).Rok;
}

int GetRodzajRozliczeniaFromXML(const QString& XML) {
    return RootAttributesOf(XML).Rodzaj.toInt();
}

std::unique_ptr<pugi::xml_document> TakeParsedRozliczenieXML(const QString& XML) {
    if (TRootAttributes& r = RootAttributesOf(XML); r.Doc) return std::move(r.Doc);
    auto doc = std::make_unique<pugi::xml_document>();
    const QByteArray utf8 = XML.toUtf8();
    if (!doc->load_buffer(utf8.constData(), size_t(utf8.size()))) return nullptr;
    return doc;
}

QString FixRozliczenieXMLVersion(const QString& XML) {
    if (GetVersionFromXML(XML) != QLatin1String("0.3")) return XML;
    QString out = XML;
    out.replace(QLatin1String("POP_1"), QLatin1String("POPBIS_1"), Qt::CaseSensitive);
    return out;
}

int RegisterXMLBufferString(const QString& Text) {
    auto& r = Buffers();
    std::lock_guard g(r.Lock);
    const int n = ++r.Last;
    r.Texts[n] = Text;
    return n;
}

void UnregisterXMLBufferString(int Number) {
    auto& r = Buffers();
    std::lock_guard g(r.Lock);
    r.Texts.erase(Number);
}

QString XMLBufferStringFileName(int Number) {
    return QString::fromLatin1(cXMLBufferStringPrefix) + QString::number(Number) + QStringLiteral(".xml");
}
