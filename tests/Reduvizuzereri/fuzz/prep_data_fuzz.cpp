// Fuzz harness of the plug-in's data file: the bytes read as a data file (plain or packed JSON), and what
// reads written back both ways.
#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/value.h"

#include <cstddef>
#include <cstdint>

using namespace RycoPrep;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TLoadedDataType loaded = ldt_RycoPrep;
    try {
        if (std::unique_ptr<TRycoData> d = TRycoData::CreateFromBytes(bytes, loaded)) {
            (void)d->AsJSONString();
            const QByteArray again = d->SaveBytes();
            (void)TRycoData::CreateFromBytes(again, loaded);
        }
    } catch (const EPrepError&) {
    }
    try {
        // The text route, where a settlement's XML goes to the settlement reader first.
        (void)TRycoData::CreateFromString(QString::fromUtf8(bytes), loaded);
    } catch (const EPrepError&) {
    }
    return 0;
}
