/*
 * Finds named resources under a module's root and hands them out as bytes, streams, decoded text
 * or files. Requests go through pathOf(), which refuses names with separators and upper-cases the
 * rest. The ways in differ in how they treat dots in the name, whether they unpack compressed
 * content, and whether a missing resource gives false or raises ERycoError. Decoded texts are kept
 * in a cache shared by all modules and guarded by cacheMutex.
 */
#include "calc/framework/resources.h"

#include "base/exception.h"
#include "base/safe_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QStringDecoder>

namespace resources_impl {

const TResourceModule& programModule() {
    static const TResourceModule m{QStringLiteral(":/rc")};
    return m;
}

// With the default module, "wykaz_opp" becomes ":/rc/WYKAZ_OPP". A refused name gives an empty
// path, which callers must test before opening anything.
QString pathOf(const QString& name, const TResourceModule* module) {
    const TResourceModule* m = module ? module : &programModule();
    // Names never carry folders: a separator in a name would escape the resource root.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) return {};
    return m->Root + u'/' + name.toUpper();
}

// An empty resource still counts as read; LoadResourceToStream rejects it itself.
bool readRaw(const QString& name, const TResourceModule* module, QByteArray& out) {
    const QString path = pathOf(name, module);
    if (path.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll();
    return true;
}

// Byte loading changes the first dot only: "a.b.c" becomes "a_b.c". Text loading uses the next
// function, which gives "a__b__c", so the two look for differently stored names.
QString firstDotToUnderscore(QString name) {
    const qsizetype i = name.indexOf(u'.');
    if (i >= 0) name.replace(i, 1, u"_"_qs);
    return name;
}

QString dotsToDoubleUnderscore(QString name) {
    return name.replace(u'.', u"__"_qs);
}

struct TCacheRecord {
    QString Name; // the module's root and the resource's name
    QString Value;
};

QMutex cacheMutex;
QList<TCacheRecord> cache;

// A null text means not found. The value is returned as a copy made under the lock, so clearing
// the cache later does not affect it.
QString cachedText(const QString& name) {
    QMutexLocker lock(&cacheMutex);
    for (const auto& r : cache)
        if (r.Name == name) return r.Value;
    return {};
}

void addToCache(const QString& name, const QString& value) {
    QMutexLocker lock(&cacheMutex);
    cache.append({name, value});
}

// The last line gets a break even if the source had none: "a\nb" becomes "a\r\nb\r\n". An empty
// text stays empty.
QString joinLines(const QString& text) {
    // Read as lines and join again with CR LF after every line.
    QString result;
    result.reserve(text.size() + 16);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && text[j] != u'\r' && text[j] != u'\n')
            ++j;
        result += QStringView(text).mid(i, j - i);
        result += u"\r\n";
        // CR LF is one break; counted as two it would add a blank line after every line.
        if (j < n && text[j] == u'\r' && j + 1 < n && text[j + 1] == u'\n') ++j;
        i = j + 1;
    }
    return result;
}

// Plain content comes back unchanged with ok true; ok is false only when the zlib stream after the
// four-byte mark cannot be inflated.
QByteArray unpackIfCompressed(const QByteArray& raw, bool& ok) {
    ok = true;
    if (raw.size() >= 4 && raw.startsWith("ziP") && raw[3] == '\x01') {
        QByteArray out;
        ok = ZlibInflate(raw.constData() + 4, raw.size() - 4, out) == TZlibResult::Ok;
        return out;
    }
    return raw;
}

} // namespace resources_impl

using namespace resources_impl;

const TResourceModule* ProgramResourceModule() {
    return &programModule();
}

bool LoadResourceToStream(const QString& name, QByteArray& target, const TResourceModule* module) {
    QByteArray raw;
    if (!readRaw(firstDotToUnderscore(name), module, raw) || raw.isEmpty()) return false;
    if (raw.size() >= 4 && raw.startsWith("ziP") && raw[3] == '\x01')
        return ZlibInflate(raw.constData() + 4, raw.size() - 4, target) == TZlibResult::Ok;
    target.append(raw);
    return true;
}

// The name is used as given, with no change to its dots, so pass it in the form in which it is
// stored.
bool ResourceExists(const QString& name, const TResourceModule* module) {
    const QString path = pathOf(name, module);
    return !path.isEmpty() && QFile::exists(path);
}

// The caller owns the returned stream, which is already open for reading. A refused name and a
// failed open raise the same error as a missing resource. The content is not unpacked.
std::unique_ptr<QIODevice> GetResourceStream(const QString& name, const TResourceModule* module) {
    const QString path = pathOf(name, module);
    auto f = std::make_unique<QFile>(path);
    if (path.isEmpty() || !f->open(QIODevice::ReadOnly))
        throw ERycoError(u"Nie odnaleziono zasobów: "_qs + name);
    return f;
}

namespace resources_impl {
QString loadText(const QString& name, const TResourceModule* module, QStringDecoder& decoder) {
    // Two modules may each carry a resource of one name: the text is kept per module.
    const QString key = (module ? module->Root : programModule().Root) + u'\n' + name;
    const QString cached = cachedText(key);
    // An empty text is not taken as a hit, so an empty resource is read again on each request.
    if (!cached.isEmpty()) return cached;
    auto stream = GetResourceStream(dotsToDoubleUnderscore(name), module);
    bool ok = true;
    const QByteArray content = unpackIfCompressed(stream->readAll(), ok);
    QString text = joinLines(decoder.decode(content));
    if (!text.isEmpty() && text[0] == QChar(0xFEFF)) text.remove(0, 1);
    addToCache(key, text);
    return text;
}
} // namespace resources_impl

QString LoadResourceText(const QString& name, QStringConverter::Encoding encoding,
                         const TResourceModule* module) {
    QStringDecoder decoder(encoding);
    return loadText(name, module, decoder);
}

QString LoadResourceTextByCodec(const QString& name, const char* codecName, const TResourceModule* module) {
    QStringDecoder decoder(codecName);
    // Checked before the cache is consulted, so an unknown encoding name raises the error even for
    // a text already loaded.
    if (!decoder.isValid())
        throw ERycoError(u"Nieznane kodowanie tekstu: "_qs + QString::fromLatin1(codecName));
    return loadText(name, module, decoder);
}

// Appends the stored bytes without inflating them: a compressed resource arrives with its mark.
// LoadResourceToStream is the one that unpacks.
void CopyResourceToStream(const QString& name, QByteArray& target, const TResourceModule* module) {
    auto stream = GetResourceStream(dotsToDoubleUnderscore(name), module);
    target.append(stream->readAll());
}

// Writes the bytes as stored, still compressed if they were, and looks the name up without
// changing its dots. A missing resource gives false rather than an exception.
bool SaveResourceToFile(const QString& name, const QString& fileName, const TResourceModule* module) {
    QByteArray raw;
    if (!readRaw(name, module, raw)) return false;
    return SafeWriteFile(fileName, raw);
}

// The next request for any text reads its resource again.
void ClearResourceCache() {
    QMutexLocker lock(&cacheMutex);
    cache.clear();
}
