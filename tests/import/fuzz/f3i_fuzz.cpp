// Fuzz harness of the block container: opening, reading every block both ways, and rewriting.
#include "import/f3i_file.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

// Both halves read one QBuffer over a deep copy of the input. An ERycoError ends only the half
// that threw it, so the rewrite is tried even after a refused read; another exception type is not
// caught and stops the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TF3IFile::SetMaxBlockSize(8 * 1024 * 1024);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    try {
        TF3IFile file(&input, false);
        // A data bound some inputs go beyond: the refusal is reached as well as the reading.
        if (size % 2) file.SetDataLimit(qint64(size) * 4);
        for (int round = 0; round < 2; ++round) {
            file.First();
            // The guard ends a pass after 100000 blocks, so a LoadBlock that did not advance could
            // not loop here forever.
            for (int guard = 0; !file.Eof() && guard < 100000; ++guard) {
                if (round == 0) {
                    QStringList lines;
                    file.LoadBlock(lines);
                } else {
                    QByteArray payload;
                    QBuffer out(&payload);
                    out.open(QIODevice::WriteOnly);
                    file.LoadBlock(&out);
                }
            }
        }
    } catch (const ERycoError&) {
    }
    try {
        TF3IFile file(&input, false);
        int calls = 0;
        // The counter picks the action for a block with an id: calls 1, 4, 7 replace it, calls 2,
        // 5, 8 delete it, and calls 3, 6, 9 leave action as it came.
        file.SetOnGetBlock([&](TF3IFile*, const QString& id, QIODevice* stream, QStringList& strings, bool&,
                               TF3IAction& action) {
            ++calls;
            if (id.isEmpty()) {
                // Strings are added only up to call 49, which bounds what is appended.
                if (calls < 50) strings.append(QStringLiteral("dopisany"));
                return;
            }
            if (calls % 3 == 1)
                action = a3i_Update, stream->write("nowe dane");
            else if (calls % 3 == 2)
                action = a3i_Delete;
        });
        file.Update(QString(), calls % 2 == 0, dm_Text);
        file.First();
        while (!file.Eof()) {
            QStringList lines;
            file.LoadBlock(lines);
        }
    } catch (const ERycoError&) {
    }
    return 0;
}
