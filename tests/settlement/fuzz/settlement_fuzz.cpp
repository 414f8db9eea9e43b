// Fuzz harness of the settlement file reader: the bytes as a settlement file (plain or compressed, any text
// encoding), the wrong or missing checksum's question answered "yes" as a user may, and what reads as a
// document opened as a settlement of the year.
#include "../year_fakes.h"

#include "settlement/settlement_xml.h"

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

namespace {

struct TReader {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    TReader() {
        RegisterTestFormClasses();
        Core.Module = &Module;
        Core.Answer = TMessageAnswer::Tak;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TReader reader;
    QTemporaryFile file;
    if (!file.open()) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    QString xml, error;
    reader.Core.Asked.clear();
    if (!ReadRozliczenieXMLFile(&reader.Core, file.fileName(), xml, error)) return 0;
    try {
        std::unique_ptr<TRozliczenie_2022> r = TRozliczenie_2022::Recreate(&reader.Core, xml);
        if (r) (void)r->GetXML();
    } catch (const ERycoError&) {
    } catch (const std::exception&) {
    }
    return 0;
}
