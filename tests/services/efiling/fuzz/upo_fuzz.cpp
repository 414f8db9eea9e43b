// Fuzz harness of the receipt (UPO) and the e-filing status texts: the input's parts (see fuzz_parts.h) are
// the filed document, the receipt, the tax office code list and the stored result text; the receipt is read
// into its printed fields both ways and the result text for its state and reference.
#include "kit/fuzz/fuzz_parts.h"
#include "services/efiling/edek_data_text.h"
#include "services/efiling/upo_reader.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir noLibrary; // the built-in reader serves
    static const bool set = (upo_reader::SetUPOLibFolder(noLibrary.path()), true);
    (void)set;
    if (size == 0) return 0;
    const bool convertName = data[0] & 1;
    const QList<QByteArray> parts =
        FuzzParts(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), 4);
    const QString document = QString::fromUtf8(parts[0]), receipt = QString::fromUtf8(parts[1]);
    const QString codes = QString::fromUtf8(parts[2]), result = QString::fromUtf8(parts[3]);
    QStringList fields;
    FillUPOFields(&fields, document, receipt, codes, QString(), convertName);
    fields.clear();
    ReadUPOFields(&fields, document, receipt, codes, QStringLiteral("<br/>"), convertName);
    (void)upo_reader::DecodeReceiptEntities(receipt);
    (void)upo_reader::RepairEncoding(receipt);
    (void)upo_reader::WrapReceiptText(receipt, QStringLiteral("\r\n"));
    (void)upo_reader::TaxpayerName(document);
    (void)upo_reader::Period(document);
    (void)upo_reader::TaxOfficeName(codes, upo_reader::ReceiptValue(receipt, QStringLiteral("KodUrzedu")));
    using namespace USendToEDeklaracje;
    (void)DecodeResultText(result);
    QString status, ref;
    ReadResultText(result, status, ref);
    const QStringList lines = EdekLines(result);
    (void)EdekValueOf(lines, QStringLiteral("States"));
    (void)EdekCommaSplit(result);
    return 0;
}
