// Fuzz harness of the legal pages: the bytes as the legal-texts resource, loaded, then asked for the legal
// basis and the help texts of a box (its path taken from the resource's first line).
#include "base/resource_module.h"
#include "import/year/legal_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static TResourceModule module{dir.path()};
    if (!dir.isValid()) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("PODSTAWAPRAWNA")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    uDataWrap::Reset();
    uDataWrap::StartLoading(&module);
    const QString first = QString::fromUtf8(bytes.left(bytes.indexOf('\n'))).trimmed();
    const QString elems[] = {first, QStringLiteral("rPIT36.PIT36.PIT36PIT37.Sekcja.KwotaX"),
                             QStringLiteral("NumerID")};
    for (const QString& elem : elems) {
        (void)uPodstawaPrawnaImpl::PodstawaPrawnaHtml(elem, first, nullptr);
        (void)uPodstawaPrawnaImpl::PlikiPomocyHtml(elem, first, nullptr);
        (void)uPodstawaPrawnaImpl::BoxKey(elem);
    }
    uDataWrap::Reset();
    return 0;
}
