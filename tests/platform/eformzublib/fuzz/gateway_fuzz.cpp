// Fuzz harness of the e-filing gateway's answers: the input's parts (see fuzz_parts.h) are the gateway's
// answer body and the result text kept in the form; the answer is read (its HTTP status from the first byte),
// kept as a state entry of the result text the way a send keeps it, and the result text read back entry by
// entry.
#include "kit/fuzz/fuzz_parts.h"
#include "platform/eformzublib/eform_declaration.h"
#include "platform/eformzublib/eform_gateway.h"

#include <cstddef>
#include <cstdint>

using namespace eformzublib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const int statuses[] = {200, 200, 500, 0};
    const int http = statuses[data[0] % 4];
    const QList<QByteArray> parts =
        FuzzParts(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), 2);
    const TGatewayAnswer answer =
        ReadGatewayAnswer(parts[0], http, http == 0, data[0] & 4, QStringLiteral("x"));
    const QString kept = QString::fromUtf8(parts[1]);
    // As a send keeps it: the values quoted where they hold a comma or a quote.
    const QString entry =
        JoinCommaList({QStringLiteral("idRef=") + answer.RefId,
                       QStringLiteral("StatusNo=") + QString::number(answer.Status),
                       QStringLiteral("StatusTx=") + answer.StatusTx, QStringLiteral("UPO=") + answer.Upo});
    const QString result = AppendResultEntry(kept, entry);
    (void)ResultTextDecoded(kept);
    for (const QStringList& entries : {ResultEntries(kept), ResultEntries(result)})
        for (const QString& e : entries)
            (void)EntryValue(e, QStringLiteral("UPO"));
    return 0;
}
