// Fuzz harness of the version list: the bytes as the update server's answer (deflated when the first byte is
// odd, as it comes, or as the plain list), read, filtered from a running version and sorted both ways.
#include "base/exception.h"
#include "base/zlib_stream.h"
#include "services/ver_list.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    QByteArray raw(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 1) {
        QByteArray inflated;
        if (ZlibInflate(raw, inflated, 16 * 1024 * 1024) != TZlibResult::Ok) return 0;
        raw = inflated;
    }
    const QString text = QString::fromUtf8(raw);
    for (const TSortType sort : {TSortType::stVersion, TSortType::stDate}) {
        TListVersions::SetSortType(sort);
        TListVersions list;
        list.SetasString(text);
        list.Filtr().FromVersion = QStringLiteral("22.1.0.0");
        if (data[0] & 2) list.Filtr().ToDate = QStringLiteral("2023-06-30");
        try {
            list.Filtruj();
            for (int i = 0; i < list.Count(); ++i)
                (void)CompareVersions(list.item(i).wersja, QStringLiteral("22.5.1.0"));
        } catch (const ERycoError&) {
        }
    }
    const QString first = text.left(text.indexOf(u'\n'));
    (void)ParseVersionText(first, true);
    (void)ParseVersionLine(first);
    return 0;
}
