#include "import/pfr_reader.h"

#include <QStringView>
#include <atomic>
#include <cstring>
#include <new>
#include <pugixml.hpp>

namespace pfr_reader_cpp {

std::atomic<TPFRWindow> gWindow{nullptr};

int Hex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

} // namespace pfr_reader_cpp

QString PFRDecodeText(const QString& Text) {
    static const struct {
        const char16_t* Entity;
        char16_t Char;
    } cEntities[] = {
        {u"&nbsp;", u' '}, {u"&amp;", u'&'}, {u"&quot;", u'"'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}};
    QString out;
    out.reserve(Text.size());
    const QStringView t(Text);
    for (qsizetype i = 0; i < t.size();) {
        if (t[i] != u'&') {
            out += t[i++];
            continue;
        }
        bool done = false;
        for (const auto& e : cEntities) {
            const QStringView entity(e.Entity);
            if (t.mid(i, entity.size()) == entity) {
                out += QChar(e.Char);
                i += entity.size();
                done = true;
                break;
            }
        }
        if (!done && t.mid(i, 3) == u"&#x" && i + 5 < t.size() && t[i + 5] == u';') {
            const int hi = pfr_reader_cpp::Hex(t[i + 3]), lo = pfr_reader_cpp::Hex(t[i + 4]);
            if (hi >= 0 && lo >= 0) {
                out += QChar(char16_t(hi * 16 + lo));
                i += 6;
                done = true;
            }
        }
        if (!done) out += t[i++];
    }
    return out;
}

bool PFRExtractDeclaration(const QString& Html, QString& Xml) {
    const qsizetype open = Html.indexOf(QLatin1String("&lt;Deklaracja "));
    if (open < 0) return false;
    const QString closeTag = QStringLiteral("&lt;/Deklaracja&gt;");
    const qsizetype close = Html.indexOf(closeTag, open);
    if (close < 0) return false;
    const QString xml = PFRDecodeText(Html.mid(open, close + closeTag.size() - open));
    // Only a declaration that reads as XML is taken: a damaged page gives nothing.
    pugi::xml_document doc;
    const QByteArray bytes = xml.toUtf8();
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()))) return false;
    const QString root = QString::fromUtf8(doc.document_element().name());
    if (root.section(u':', -1) != QLatin1String("Deklaracja")) return false;
    Xml = xml;
    return true;
}

void SetPFRWindow(TPFRWindow Window) {
    pfr_reader_cpp::gWindow.store(Window);
}

extern "C" bool OpenFormAndReadXML(intptr_t ParentHandle, const char16_t* URL, char16_t** HTMLXML) {
    if (!HTMLXML) return false;
    *HTMLXML = nullptr;
    try {
        const TPFRWindow window = pfr_reader_cpp::gWindow.load();
        QString xml;
        if (!window || !window(ParentHandle, URL ? QString::fromUtf16(URL) : QString(), xml) || xml.isEmpty())
            return false;
        char16_t* copy = new (std::nothrow) char16_t[size_t(xml.size()) + 1];
        if (!copy) return false;
        std::memcpy(copy, xml.utf16(), size_t(xml.size()) * sizeof(char16_t));
        copy[xml.size()] = 0;
        *HTMLXML = copy;
        return true;
    } catch (...) {
        return false;
    }
}
