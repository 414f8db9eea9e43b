/*
 * Reads version details from a text block embedded in a program file between two markers, and
 * embeds such a block in this program. Reading happens once, on construction or when the file name
 * changes; the getters then search the stored copy of the block. Numeric versions travel as two
 * 32-bit halves, and language and character set come from the single Translation entry.
 * GetVersionInfo is the entry point and falls back to the running executable when no name is
 * given.
 */
#include "services/ver_info.h"

#include "services/ver_list.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifndef RYCO_FILE_VERSION
// Applies only when the build does not define the version itself.
#define RYCO_FILE_VERSION "22.1.0.0"
#endif

namespace ver_info {
// The running program's own block. The markers are spelled whole only here, so a search finds this copy.
__attribute__((used)) const char kOwnBlock[] = "\x01RYCO-VERSIONINFO{"
                                               "Translation=041504E2\n"
                                               "CompanyName=Kvo software\n"
                                               "FileDescription=Ryco 2022 Asystent\n"
                                               "FileVersion=" RYCO_FILE_VERSION "\n"
                                               "FixedFileVersion=" RYCO_FILE_VERSION "\n"
                                               "ProductName=Ryco 2022 Asystent\n"
                                               "ProductVersion=" RYCO_FILE_VERSION "\n"
                                               "FixedProductVersion=" RYCO_FILE_VERSION "\n"
                                               "InternalName=Ryco2022Kvo\n"
                                               "OriginalFilename=Ryco2022Kvo\n"
                                               "}RYCO-VERSIONINFO\x01";

// Joined at run time from two pieces, so the search text itself does not lie in the binary as a
// second marker.
QByteArray BeginMarker() {
    return QByteArray("\x01RYCO-VERSION") + QByteArray("INFO{");
}
QByteArray EndMarker() {
    return QByteArray("}RYCO-VERSION") + QByteArray("INFO\x01");
}
constexpr qsizetype kMaxBlock = 64 * 1024;

std::optional<quint64> FixedVersion(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return ParseVersionText(text, false);
}

// Each half holds two 16-bit numbers, the higher first: 22.1 is 22 * 65536 + 1 = 1441793, and is
// split back into 22 and 1.
QString FormatLong(quint32 ms, quint32 ls) {
    return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
}
} // namespace ver_info

TVersionInfo::TVersionInfo(const QString& fileName) : FFileName(fileName) {
    ReadVersionInfo();
}

void TVersionInfo::SetFileName(const QString& name) {
    FBlock.clear();
    FFileName = name;
    ReadVersionInfo();
}

void TVersionInfo::ReadVersionInfo() {
    // State is reset before anything can fail, so every early return leaves an invalid object with
    // an empty block.
    FValid = false;
    FSize = 0;
    FBlock.clear();
    QFile f(FFileName);
    if (!f.open(QIODevice::ReadOnly)) return;
    const qint64 size = f.size();
    if (size <= 0) return;
    const uchar* data = f.map(0, size);
    // Used when the file cannot be mapped. It is declared out here because the view points into it
    // until the block has been copied.
    QByteArray copy;
    QByteArrayView view;
    if (data) {
        view = QByteArrayView(reinterpret_cast<const char*>(data), size);
    } else {
        copy = f.readAll();
        view = copy;
    }
    const QByteArray begin = ver_info::BeginMarker(), end = ver_info::EndMarker();
    const qsizetype at = view.indexOf(begin);
    if (at < 0) return;
    const qsizetype bodyStart = at + begin.size();
    // The end marker must lie completely within this window, which starts after the begin marker
    // and is cut at the end of the file so that the slice stays in range.
    const QByteArrayView window =
        view.sliced(bodyStart, qMin<qsizetype>(ver_info::kMaxBlock, view.size() - bodyStart));
    const qsizetype stop = window.indexOf(end);
    if (stop < 0) return;
    // A real copy is needed, since the mapping ends when the local file object is destroyed.
    FBlock = window.first(stop).toByteArray();
    FSize = FBlock.size();
    // Markers with nothing between them count as no version information.
    FValid = FSize > 0;
}

// Writes the form that ReadVersionInfo finds and RawValue searches: one key=value line per pair,
// in the given order. Nothing is escaped, so keys and values must not contain line breaks.
QByteArray TVersionInfo::MakeBlock(const QList<QPair<QString, QString>>& values) {
    QByteArray out = ver_info::BeginMarker();
    for (const auto& [k, v] : values)
        out += (k + u'=' + v + u'\n').toUtf8();
    out += ver_info::EndMarker();
    return out;
}

QString TVersionInfo::RawValue(const QString& key) const {
    if (!FValid) return {};
    const QString text = QString::fromUtf8(FBlock);
    // With the equals sign and a match at the line start, "FileVersion" finds neither
    // "FixedFileVersion" nor a longer key. The first matching line wins, and a missing key looks
    // the same as an empty value.
    const QString prefix = key + u'=';
    for (QStringView line : QStringView(text).split(u'\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).toString();
    return {};
}

QString TVersionInfo::Values(const QString& name) const {
    // A name with an equals sign could match part of a value: "a=b" would fit the line "a=b=c".
    if (!FValid || name.isEmpty() || name.contains(u'=')) return {};
    return RawValue(name);
}

std::optional<TTranslation> TVersionInfo::Translation() const {
    const QString t = RawValue(QStringLiteral("Translation"));
    if (t.size() != 8) return std::nullopt;
    bool ok1 = false, ok2 = false;
    // Four hexadecimal digits each for language and character set: "041504E2" gives 1045 and 1250.
    const uint lang = QStringView(t).left(4).toUInt(&ok1, 16), cs = QStringView(t).mid(4).toUInt(&ok2, 16);
    if (!ok1 || !ok2) return std::nullopt;
    return TTranslation{static_cast<quint16>(lang), static_cast<quint16>(cs)};
}

QString TVersionInfo::GetTranslationText() const {
    const auto t = Translation();
    if (!t) return {};
    // Padding to four digits restores leading zeros, so 1045 and 1250 give "041504E2" again.
    return QStringLiteral("%1%2")
        .arg(t->Language, 4, 16, QLatin1Char('0'))
        .arg(t->CharSet, 4, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<TFixedFileInfo> TVersionInfo::FixedFileInfo() const {
    if (!FValid) return std::nullopt;
    TFixedFileInfo info;
    // The upper 32 bits go to MS, the lower to LS. An absent or unreadable entry leaves the fields
    // at their defaults, yet a valid block still returns a structure.
    if (const auto v = ver_info::FixedVersion(RawValue(QStringLiteral("FixedFileVersion")))) {
        info.dwFileVersionMS = static_cast<quint32>(*v >> 32);
        info.dwFileVersionLS = static_cast<quint32>(*v);
    }
    if (const auto v = ver_info::FixedVersion(RawValue(QStringLiteral("FixedProductVersion")))) {
        info.dwProductVersionMS = static_cast<quint32>(*v >> 32);
        info.dwProductVersionLS = static_cast<quint32>(*v);
    }
    return info;
}

TLongVersion TVersionInfo::FileLongVersion() const {
    TLongVersion v;
    if (const auto f = FixedFileInfo()) {
        v.All[0] = f->dwFileVersionMS;
        v.All[1] = f->dwFileVersionLS;
    }
    return v;
}

TLongVersion TVersionInfo::ProductLongVersion() const {
    TLongVersion v;
    if (const auto f = FixedFileInfo()) {
        v.All[0] = f->dwProductVersionMS;
        v.All[1] = f->dwProductVersionLS;
    }
    return v;
}

QString TVersionInfo::FileVersion() const {
    QString v = Values(QStringLiteral("FileVersion"));
    // The number replaces a missing text only for a valid block; without one the result stays
    // empty instead of showing a made-up version.
    if (v.isEmpty() && FValid) {
        const TLongVersion l = FileLongVersion();
        v = ver_info::FormatLong(l.All[0], l.All[1]);
    }
    return v;
}

QString TVersionInfo::ProductVersion() const {
    QString v = Values(QStringLiteral("ProductVersion"));
    if (v.isEmpty() && FValid) {
        const TLongVersion l = ProductLongVersion();
        v = ver_info::FormatLong(l.All[0], l.All[1]);
    }
    return v;
}

quint32 TVersionInfo::VersionNum() const {
    // Only the upper half, major and minor, is returned; versions that differ in the last two
    // numbers compare equal.
    return FValid ? FileLongVersion().All[0] : 0;
}

TVersionLanguage TVersionInfo::VersionLanguage() const {
    // Only identifiers listed here are cast to the enumeration, and others give vlUnknown, so a
    // new language must be added here as well.
    static const int kKnown[] = {1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036,
                                 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048,
                                 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 2052, 2055, 2057,
                                 2058, 2060, 2064, 2067, 2068, 2070, 2074, 3084, 4108};
    const auto t = Translation();
    if (t)
        for (int id : kKnown)
            if (id == t->Language) return static_cast<TVersionLanguage>(id);
    return TVersionLanguage::vlUnknown;
}

TVersionCharSet TVersionInfo::VersionCharSet() const {
    // Zero is a listed value of its own and differs from vcsUnknown, which stands for a missing or
    // unlisted character set.
    static const int kKnown[] = {0, 932, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256};
    const auto t = Translation();
    if (t)
        for (int cp : kKnown)
            if (cp == t->CharSet) return static_cast<TVersionCharSet>(cp);
    return TVersionCharSet::vcsUnknown;
}

QDateTime TVersionInfo::VerFileDate() const {
    // Taken from the file system, so it works for files without a version block too.
    const QFileInfo info(FFileName);
    return info.exists() ? info.lastModified() : QDateTime();
}

std::shared_ptr<IVersionInfo> GetVersionInfo(const QString& fileName) {
    QString name = fileName;
    if (name.isEmpty()) {
        // Keeps the own block linked into every program that asks for its version.
        volatile char keep = ver_info::kOwnBlock[0];
        (void)keep;
        // applicationFilePath needs an application object; before one exists, the Linux link to
        // the running executable is resolved instead.
        name = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    }
    // Null means that the file does not exist. An existing file without a block still gives an
    // object, whose texts are empty.
    if (!QFileInfo::exists(name)) return nullptr;
    return std::make_shared<TVersionInfo>(name);
}

QString OwnFileVersion() {
    const auto info = GetVersionInfo();
    return info ? info->FileVersion() : QString();
}
