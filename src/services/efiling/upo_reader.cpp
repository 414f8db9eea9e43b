/*
 * Turns an official receipt and the document it confirms into numbered "n=value" lines, and
 * supplies the tax office code lists. FillUPOFields prefers an external library from the program's
 * folder and falls back to ReadUPOFields, which picks values out of the XML by text search rather
 * than with a parser. The code lists follow the same pattern: library first, then built-in
 * resources. The library state and the lists sit in one process-wide TUPOLib under its Lock. The
 * library is checked once, until SetUPOLibFolder resets everything.
 */
#include "services/efiling/upo_reader.h"

#include "app/utils/ansi.h"
#include "calc/framework/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QRegularExpression>
#include <memory>

namespace upo_reader_cpp {

const QString cCRLF = QStringLiteral("\r\n");
// A line over 150 characters may run on by up to 10 more to reach a place to break; see
// WrapReceiptText.
constexpr int cLineWidth = 150;
constexpr int cLookAhead = 10;

using TSymbolUPOA = int (*)(char16_t* Symbol, int SymbolSize);
// The field text goes into the buffer; Length gets the whole text's length (a second call with room).
using TWypelnijUPO = bool (*)(char16_t* Fields, int FieldsSize, int* Length, const char16_t* DocumentXML,
                              const char16_t* UPOXML, const char16_t* CodeList, const char16_t* LineBreak,
                              bool ConvertName);
using TDajKody = int (*)(char16_t* Text, int TextSize);

// The library and what was taken from it. Checked with Accepted false records a failed attempt, so
// it is not repeated. The fields are to be used with Lock held.
struct TUPOLib {
    QMutex Lock;
    QString Folder;
    std::unique_ptr<QLibrary> Lib;
    bool Checked = false, Accepted = false;
    TWypelnijUPO Wypelnij = nullptr;
    TDajKody KodyV3 = nullptr, KodyV4 = nullptr;
    std::unique_ptr<QStringList> ListV3, ListV4;
};

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
TUPOLib& UPOLib() {
    static TUPOLib lib;
    return lib;
}

// Two calls: the first, without a buffer, asks for the length, the second fills the buffer. A
// length of 5 gets 6 units, the extra one for the closing zero. Zero or a negative length gives an
// empty text.
QString CallText(TDajKody pProc) {
    const int n = pProc(nullptr, 0);
    if (n <= 0) return QString();
    std::vector<char16_t> buffer(size_t(n) + 1, 0);
    pProc(buffer.data(), n + 1);
    return QString::fromUtf16(buffer.data(), n);
}

// Loads and checks the library once; binds an entry only from an accepted one.
template <class F> bool BindUPOLibProc(F& pEntry, const char* pName) {
    // The caller must hold Lock, which is not taken here. pEntry is one of the fields of TUPOLib,
    // so a bound entry is returned at once on later calls.
    TUPOLib& u = UPOLib();
    if (u.Checked && !u.Accepted) return false;
    if (pEntry) return true;
    if (!u.Checked) {
        // Set before the attempt, so that each early return below counts as a lasting refusal
        // until SetUPOLibFolder is called.
        u.Checked = true;
        const QString folder = u.Folder.isEmpty() ? QCoreApplication::applicationDirPath() : u.Folder;
        // Only the program's folder, by full path: never a search of the library path.
        auto lib = std::make_unique<QLibrary>(QDir(folder).absoluteFilePath(QStringLiteral("UPOlib.so")));
        if (!QFileInfo(lib->fileName()).isFile() || !lib->load()) return false;
        // The version is asked for before any other entry is bound; a library that lacks this
        // entry or reports an unaccepted version is not used.
        auto symbol = reinterpret_cast<TSymbolUPOA>(lib->resolve("SymbolUPOA"));
        if (!symbol) return false;
        u.Accepted = upo_reader::UPOLibVersionAccepted(CallText(symbol));
        if (!u.Accepted) return false;
        u.Lib = std::move(lib);
    }
    // An accepted library may still lack one entry. That gives false for this entry only, and its
    // caller falls back while others remain usable.
    pEntry = reinterpret_cast<F>(u.Lib->resolve(pName));
    return pEntry != nullptr;
}

// Splits at CRLF or LF and drops one empty line at the end, so "a\r\nb\r\n" gives two lines and an
// empty text gives none.
QStringList LinesOf(const QString& pText) {
    QString t = pText;
    t.replace(cCRLF, QStringLiteral("\n"));
    QStringList lines = t.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

std::unique_ptr<QStringList> LoadKodyUSResource(const QString& pName) {
    QByteArray bytes;
    CopyResourceToStream(pName, bytes); // raises the resource error when the list is not carried
    return std::make_unique<QStringList>(LinesOf(FromAnsi(bytes)));
}

// Returns one of the two lists, loading it on first use. The reference points into the shared
// state and ends with SetUPOLibFolder. If loading raises an error, nothing is cached and the next
// call tries again.
const QStringList& Kody(bool pV4) {
    TUPOLib& u = UPOLib();
    // Held during the whole load, as BindUPOLibProc requires; a second thread waits and then finds
    // the list ready.
    QMutexLocker lock(&u.Lock);
    std::unique_ptr<QStringList>& list = pV4 ? u.ListV4 : u.ListV3;
    if (!list) {
        TDajKody& proc = pV4 ? u.KodyV4 : u.KodyV3;
        if (BindUPOLibProc(proc, pV4 ? "DajKodyUrzedowSkarbowych_v4_0" : "DajKodyUrzedowSkarbowych_v3_0"))
            list = std::make_unique<QStringList>(LinesOf(CallText(proc)));
        else
            list = LoadKodyUSResource(pV4 ? QStringLiteral("KodyUrzedowSkarbowych_v4_0E_xsd")
                                          : QStringLiteral("KodyUrzedowSkarbowych_v3_0E_xsd"));
    }
    return *list;
}

// Letters outside A to Z, such as "ł", do not count, so WrapReceiptText may break a line after
// one.
bool IsAsciiAlnum(QChar c) {
    const char16_t u = c.toUpper().unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z');
}

// The text of the first element of this local name, with or without a prefix and attributes.
QString FirstElementText(const QString& Xml, const QString& Name) {
    // The name must be followed by white space or ">", so a longer name starting the same way does
    // not match. The text runs to the next "<": for an element with children that is only what
    // stands before the first child. Case matters here, unlike in ReceiptValue.
    const QRegularExpression re(QStringLiteral("<(?:[\\w.-]+:)?") + QRegularExpression::escape(Name) +
                                QStringLiteral("(?:\\s[^>]*)?>([^<]*)<"));
    const QRegularExpressionMatch m = re.match(Xml);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The receipt's form code; a receipt without one names the document's.
QString FormCode(const QString& Receipt, const QString& DocumentXML) {
    const QString code = FirstElementText(Receipt, QStringLiteral("KodFormularza"));
    return code.isEmpty() ? FirstElementText(DocumentXML, QStringLiteral("KodFormularza")) : code;
}

} // namespace upo_reader_cpp

namespace upo_reader {

// Finds a tag without attributes, ignoring case. In "<NIP1>123</NIP1>" the tag opens at 0, the
// value starts at 0 + 4 + 2 = 6 and the end tag is at 9, which gives "123". A missing start or end
// tag gives an empty string, as does an empty element.
QString ReceiptValue(const QString& Receipt, const QString& Tag) {
    const qsizetype open = Receipt.indexOf(u'<' + Tag + u'>', 0, Qt::CaseInsensitive);
    if (open < 0) return QString();
    const qsizetype start = open + Tag.size() + 2;
    const qsizetype close = Receipt.indexOf(QStringLiteral("</") + Tag + u'>', start, Qt::CaseInsensitive);
    return close < 0 ? QString() : Receipt.mid(start, close - start);
}

// Returns the inner markup of the first matching element, untrimmed. With Words, each must occur
// in its attributes; if one does not, the result is empty and no later element is tried.
QString ElementContent(const QString& Xml, const QString& Tag, const QStringList& Words) {
    QString name = Tag;
    qsizetype open = Xml.indexOf(u'<' + Tag, 0, Qt::CaseInsensitive);
    const qsizetype colon = Tag.indexOf(u':');
    // The tag is not there as written, so other prefixes are tried. "tns:Nazwisko" then also
    // matches "Nazwisko" or "x:Nazwisko". A tag without a prefix now needs one, followed directly
    // by ">" or, when Words are given, by a space.
    if (open < 0) {
        const QString local = colon >= 0 ? Tag.mid(colon + 1) : Tag;
        const QString after = colon >= 0
                                  ? QStringLiteral("(?=[\\s>/])")
                                  : (Words.isEmpty() ? QStringLiteral("(?=>)") : QStringLiteral("(?= )"));
        const QString prefix = colon >= 0 ? QStringLiteral("(?:[\\w.-]+:)?") : QStringLiteral("[\\w.-]+:");
        const QRegularExpression re(u'<' + QStringLiteral("(") + prefix + QRegularExpression::escape(local) +
                                        u')' + after,
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(Xml);
        if (!m.hasMatch()) return QString();
        open = m.capturedStart(0);
        // The name as it stands in the text, prefix included, is needed for cutting out the
        // attributes and finding the end tag.
        name = m.captured(1);
    }
    const qsizetype end = Xml.indexOf(u'>', open);
    if (end < 0) return QString();
    // For <a:B c="1">xy</a:B> the name has 3 characters and ">" is at 10, so the attributes are
    // the 6 characters from 4. The end tag is at 13, which leaves 13 - 10 - 1 = 2 characters of
    // content.
    const QString attributes = Xml.mid(open + 1 + name.size(), end - open - 1 - name.size());
    for (const QString& w : Words)
        if (!attributes.contains(w, Qt::CaseInsensitive)) return QString();
    const qsizetype close = Xml.indexOf(QStringLiteral("</") + name, end + 1, Qt::CaseInsensitive);
    return close < 0 ? QString() : Xml.mid(end + 1, close - end - 1);
}

// Mends UTF-8 text that was read as ANSI. The text goes back to bytes, and one complete multi-byte
// sequence is enough to decode the whole as UTF-8; without one it is decoded as ANSI again. Bytes
// C5 BC, for example, become "ż".
QString RepairEncoding(const QString& Value) {
    const QByteArray b = ToAnsi(Value);
    bool utf8 = false;
    for (qsizetype i = 0; i < b.size() && !utf8; ++i) {
        const uchar c = uchar(b[i]);
        // The number of continuation bytes that the lead byte announces; 0 means that this byte
        // starts no sequence.
        const int follow = c >= 0xC0 && c <= 0xDF   ? 1
                           : c >= 0xE0 && c <= 0xEF ? 2
                           : c >= 0xF0 && c <= 0xF7 ? 3
                           : c >= 0xF8 && c <= 0xFB ? 4
                                                    : 0;
        // A sequence cut off by the end of the text is no evidence of UTF-8.
        if (!follow || i + follow >= b.size()) continue;
        bool all = true;
        // Continuation bytes have the form 10xxxxxx, so the top two bits are compared with 0x80.
        for (int k = 1; all && k <= follow; ++k)
            all = (uchar(b[i + k]) & 0xC0) == 0x80;
        utf8 = all;
    }
    return utf8 ? QString::fromUtf8(b) : FromAnsi(b);
}

// Unescapes the receipt so that tags which arrived as entities can be found by ReceiptValue.
QString DecodeReceiptEntities(QString Receipt) {
    Receipt.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // Replaced before the quote and angle bracket entities, so text escaped twice is undone in one
    // go: "&amp;lt;" becomes "&lt;" here and "<" two steps later.
    Receipt.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    Receipt.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    Receipt.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    Receipt.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    static const QRegularExpression hex(QStringLiteral("&#x([0-9A-Fa-f]{2});"));
    QString out;
    qsizetype last = 0;
    // Exactly two hex digits are accepted: "&#x41;" becomes "A". The output is built separately,
    // so a decoded character is not scanned again as part of another entity.
    for (auto it = hex.globalMatch(Receipt); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += Receipt.mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    return out + Receipt.mid(last);
}

// Looks for the taxpayer as a natural person first, then as an organisation, with the tns names,
// then the etd ones, then plain ones. The result is empty when none of them gives a name.
QString TaxpayerName(const QString& DocumentXML) {
    // The element with a role attribute is preferred; the second search accepts one without it.
    QString p = ElementContent(DocumentXML, QStringLiteral("Podmiot1"), {QStringLiteral("rola=")});
    if (p.isEmpty()) p = ElementContent(DocumentXML, QStringLiteral("Podmiot1"));
    auto e = [](const QString& x, const char* t) { return ElementContent(x, QString::fromLatin1(t)); };
    QString name;
    if (const QString o = e(p, "tns:OsobaFizyczna"); !o.isEmpty()) {
        // Trimming matters: with both parts missing, the joining space alone would count as a name
        // and stop the search for the etd spelling.
        name = (e(o, "tns:ImiePierwsze") + u' ' + e(o, "tns:Nazwisko")).trimmed();
        if (name.isEmpty()) name = e(o, "etd:ImiePierwsze") + u' ' + e(o, "etd:Nazwisko");
    } else if (const QString n = e(p, "tns:OsobaNiefizyczna"); !n.isEmpty()) {
        name = e(n, "tns:PelnaNazwa");
        if (name.trimmed().isEmpty()) name = e(n, "etd:PelnaNazwa");
    }
    if (name.isEmpty()) {
        if (const QString o = e(p, "etd:OsobaFizyczna"); !o.isEmpty())
            name = (e(o, "etd:ImiePierwsze") + u' ' + e(o, "etd:Nazwisko")).trimmed();
        else
            name = e(e(p, "etd:OsobaNiefizyczna"), "etd:PelnaNazwa");
    }
    if (name.isEmpty()) {
        if (const QString o = e(p, "OsobaFizyczna"); !o.isEmpty())
            name = (e(o, "ImiePierwsze") + u' ' + e(o, "Nazwisko")).trimmed();
        else
            name = e(e(p, "OsobaNiefizyczna"), "PelnaNazwa");
    }
    return name;
}

// The year alone for a yearly form, or year and month or quarter: 2022 with month 12 gives
// "2022-12". The quarter is read only when there is no month.
QString Period(const QString& DocumentXML) {
    const QString header = ElementContent(DocumentXML, QStringLiteral("Naglowek"));
    QString year = ElementContent(header, QStringLiteral("Rok"));
    // The statement PIT-OP has its year in its box 4, not in the header.
    using upo_reader_cpp::FirstElementText;
    if (year.isEmpty() && FirstElementText(header, QStringLiteral("KodFormularza")) == u"PIT-OP")
        year = FirstElementText(ElementContent(DocumentXML, QStringLiteral("PozycjeSzczegolowe")),
                                QStringLiteral("P_4"));
    QString part = ElementContent(header, QStringLiteral("Miesiac"));
    if (part.isEmpty()) part = ElementContent(header, QStringLiteral("Kwartal"));
    return part.isEmpty() ? year : year + u'-' + part;
}

// Finds the office's name in the schema text of the code list, as the first documentation element
// after the value. Whatever is missing, the code itself is returned, so the field still shows
// something.
QString TaxOfficeName(const QString& CodeList, const QString& Code) {
    // The closing quote is part of the search, so a short code does not match the start of a
    // longer one.
    const qsizetype at = CodeList.indexOf(QStringLiteral("VALUE=\"") + Code + u'"', 0, Qt::CaseInsensitive);
    if (Code.isEmpty() || at < 0) return Code;
    const QString open = QStringLiteral("<XSD:DOCUMENTATION>"),
                  close = QStringLiteral("</XSD:DOCUMENTATION>");
    const qsizetype from = CodeList.indexOf(open, at, Qt::CaseInsensitive);
    if (from < 0) return Code;
    const qsizetype to = CodeList.indexOf(close, from + open.size(), Qt::CaseInsensitive);
    if (to < 0) return Code;
    return RepairEncoding(CodeList.mid(from + open.size(), to - from - open.size()));
}

// Breaks long lines for display. Existing breaks, written as <br>, CRLF or LF, are kept, and every
// resulting line, the last included, ends with a break.
QString WrapReceiptText(const QString& Text, const QString& LineBreak) {
    QString t = Text;
    t.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
    t.replace(upo_reader_cpp::cCRLF, QStringLiteral("\n"));
    QStringList out;
    for (const QString& line : t.split(u'\n')) {
        // An empty line has to be added here, since the loop below produces nothing for it.
        if (line.isEmpty()) {
            out << QString();
            continue;
        }
        QString rest = line;
        while (!rest.isEmpty()) {
            qsizetype take = std::min<qsizetype>(rest.size(), upo_reader_cpp::cLineWidth);
            if (rest.size() > upo_reader_cpp::cLineWidth) {
                qsizetype stop = -1;
                // Looks at positions 150 to 159 for the first character that is not a letter or
                // digit, stopping at the end of the text. With a space at 153, a 200-character
                // line splits into 154 and 46.
                for (int k = 0;
                     k < upo_reader_cpp::cLookAhead && upo_reader_cpp::cLineWidth + k < rest.size(); ++k) {
                    stop = upo_reader_cpp::cLineWidth + k;
                    if (!upo_reader_cpp::IsAsciiAlnum(rest[stop])) break;
                }
                // The break character stays at the end of the line it closes. If ten letters or
                // digits in a row were seen, take stays at 150 and the word is cut.
                if (stop >= 0 && !upo_reader_cpp::IsAsciiAlnum(rest[stop])) take = stop + 1;
            }
            out << rest.left(take);
            rest = rest.mid(take);
        }
    }
    QString joined = out.join(upo_reader_cpp::cCRLF) + upo_reader_cpp::cCRLF;
    // The replacement lets the caller keep the whole text within one line of the field list. An
    // empty LineBreak leaves the CRLF pairs in place.
    if (!LineBreak.isEmpty()) joined.replace(upo_reader_cpp::cCRLF, LineBreak);
    return joined;
}

// "UPOA_4" and "UPOA_12" are accepted, "UPOA_3" is not. Nine digits at most keep the number within
// an int.
bool UPOLibVersionAccepted(const QString& Symbol) {
    static const QRegularExpression re(QStringLiteral("^UPOA_(\\d{1,9})$"));
    const QRegularExpressionMatch m = re.match(Symbol);
    return m.hasMatch() && m.captured(1).toInt() >= 4;
}

// Forgets everything learned from the previous folder, so the next use checks the library afresh.
// References returned earlier by the code list functions are no longer valid after this call.
void SetUPOLibFolder(const QString& Folder) {
    upo_reader_cpp::TUPOLib& u = upo_reader_cpp::UPOLib();
    QMutexLocker lock(&u.Lock);
    u.Folder = Folder;
    u.Lib.reset();
    u.Checked = u.Accepted = false;
    u.Wypelnij = nullptr;
    u.KodyV3 = u.KodyV4 = nullptr;
    u.ListV3.reset();
    u.ListV4.reset();
}

} // namespace upo_reader

// The built-in reader. It appends the fields to List in the order of the calls below, not by
// number, and values missing from the receipt mostly appear as empty fields. A null List returns
// true.
bool ReadUPOFields(QStringList* List, const QString& DocumentXML, const QString& UPOXML,
                   const QString& CodeList, const QString& LineBreak, bool ConvertName) {
    using namespace upo_reader;
    QString doc = DocumentXML;
    // Removed so that values taken from the document stay on one line.
    doc.remove(u'\r').remove(u'\n');
    const QString upo = DecodeReceiptEntities(UPOXML);
    doc.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    doc.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    doc.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    auto r = [&](const char* t) { return ReceiptValue(upo, QString::fromLatin1(t)); };
    QStringList f;
    auto add = [&](int n, const QString& v) { f << QString::number(n) + u'=' + v; };
    const QString receiver = RepairEncoding(r("NazwaPodmiotuPrzyjmujacego"));
    add(1, receiver);
    add(2, r("NumerReferencyjny"));
    add(3, r("DataWplyniecia"));
    add(4, r("SkrotDokumentu"));
    add(5, r("SkrotZlozonejStruktury"));
    add(6, r("NazwaStrukturyLogicznej"));
    // Party 1 fills fields 7 and 8, party 2 fields 9 and 10: the label at 5 + 2k, the number at 6
    // + 2k.
    for (int k : {1, 2}) {
        const QString nip = r(k == 1 ? "NIP1" : "NIP2"), pesel = r(k == 1 ? "PESEL1" : "PESEL2");
        // The presence of the tag decides, not its value, so an empty NIP element still gets its
        // label. NIP goes before PESEL, and with neither the two fields are left out.
        const bool hasNip = upo.contains(QStringLiteral("<NIP%1>").arg(k), Qt::CaseInsensitive);
        const bool hasPesel = upo.contains(QStringLiteral("<PESEL%1>").arg(k), Qt::CaseInsensitive);
        if (hasNip) {
            add(5 + 2 * k, QStringLiteral("Numer NIP"));
            add(6 + 2 * k, nip);
        } else if (hasPesel) {
            add(5 + 2 * k, QStringLiteral("Numer PESEL"));
            add(6 + 2 * k, pesel);
        }
    }
    add(11, TaxOfficeName(CodeList, r("KodUrzedu")));
    add(12, r("StempelCzasu"));
    // The signing time may stand under either of two prefixes; ReceiptValue needs the prefix as
    // written, so both are tried.
    QString signing = r("xades:SigningTime");
    if (signing.isEmpty()) signing = r("etsi:SigningTime");
    add(13, signing);
    add(24, upo_reader_cpp::FormCode(upo, doc));
    const QString name = TaxpayerName(doc);
    add(23, ConvertName ? RepairEncoding(name) : name);
    add(25, Period(doc));
    add(21, receiver);
    QString text = ElementContent(upo, QStringLiteral("ns:upo"));
    // Without that element the whole decoded receipt is shown as the text.
    if (text.isEmpty()) text = upo;
    add(22, WrapReceiptText(RepairEncoding(text), LineBreak));
    if (List) *List << f;
    return List ? !List->isEmpty() : true;
}

// Fills List from the library when it can be used, otherwise through ReadUPOFields with the same
// arguments.
bool FillUPOFields(QStringList* List, const QString& DocumentXML, const QString& UPOXML,
                   const QString& CodeList, const QString& LineBreak, bool ConvertName) {
    using namespace upo_reader_cpp;
    TWypelnijUPO proc = nullptr;
    {
        // The lock covers only the binding; the entry is copied and called without it, so a long
        // call does not hold up other threads. Its code stays loaded even if SetUPOLibFolder drops
        // the QLibrary, because destroying that object does not unload the library.
        QMutexLocker lock(&UPOLib().Lock);
        if (BindUPOLibProc(UPOLib().Wypelnij, "WypelnijUPO_p1")) proc = UPOLib().Wypelnij;
    }
    if (!proc) return ReadUPOFields(List, DocumentXML, UPOXML, CodeList, LineBreak, ConvertName);
    // The pointers belong to the caller's strings, which outlive both calls.
    auto w = [](const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); };
    int length = 0;
    std::vector<char16_t> buffer(4096, 0);
    bool ok = proc(buffer.data(), int(buffer.size()), &length, w(DocumentXML), w(UPOXML), w(CodeList),
                   w(LineBreak), ConvertName);
    // A length equal to the buffer size is too long as well, as the closing zero needs a place. A
    // text of 5000 units gets a second call with 5001.
    if (length >= int(buffer.size())) {
        buffer.assign(size_t(length) + 1, 0);
        ok = proc(buffer.data(), int(buffer.size()), &length, w(DocumentXML), w(UPOXML), w(CodeList),
                  w(LineBreak), ConvertName);
    }
    // The library's lines replace the list's contents, while ReadUPOFields adds to them. Clamping
    // keeps a negative or too large length within the buffer.
    if (List)
        *List = LinesOf(QString::fromUtf16(buffer.data(), std::clamp(length, 0, int(buffer.size()) - 1)));
    return ok;
}

const QStringList& GetKodyUrzedowSkarbowychV3() {
    return upo_reader_cpp::Kody(false);
}
const QStringList& GetKodyUrzedowSkarbowychV4() {
    return upo_reader_cpp::Kody(true);
}

// The V4 list comes first, and TaxOfficeName takes the first match, so a code present in both gets
// its V4 name.
QString KodyUrzedowSkarbowychText() {
    return GetKodyUrzedowSkarbowychV4().join(upo_reader_cpp::cCRLF) + upo_reader_cpp::cCRLF +
           GetKodyUrzedowSkarbowychV3().join(upo_reader_cpp::cCRLF);
}
