// Fuzz harness of the PIT-OP and PIT-WZ files: the statement text kept in the file (the first byte chooses
// the wizard) read into that wizard's window and written back, twice, as opening and saving do; the second
// save must write what the first wrote.
#include "base/exception.h"
#include "wizard-opwz/op_form.h"
#include "wizard-opwz/opwz_data_module.h"
#include "wizard-opwz/wz_efiling_text.h"
#include "wizard-opwz/wz_form.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct TWindows {
    int Argc = 1;
    char Name[8] = "fuzz";
    char* Argv[2] = {Name, nullptr};
    QApplication App{(qputenv("QT_QPA_PLATFORM", "offscreen"), Argc), Argv};
    bool Made = (TOPWZ_DataModule::Create(), true);
    uOP_Form::TOP_Form OP{nullptr};
    uWZ_Form::TWZ_Form WZ{nullptr};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TWindows* windows = new TWindows;
    if (size == 0) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // A statement the window cannot read is refused with the framework's error, shown by the opener.
    try {
        QString once, twice;
        if (data[0] % 2 == 0) {
            windows->OP.SetData(text);
            once = windows->OP.GetData();
            windows->OP.SetData(once);
            twice = windows->OP.GetData();
        } else {
            (void)uWZ_Form::PITWZEFilingText(text, 2022);
            windows->WZ.SetData(text);
            once = windows->WZ.GetData();
            windows->WZ.SetData(once);
            twice = windows->WZ.GetData();
        }
        if (twice != once) {
            std::fprintf(stderr, "after one save:\n%s\nafter two:\n%s\n", qPrintable(once),
                         qPrintable(twice));
            std::abort();
        }
    } catch (const ERycoError&) {
    }
    return 0;
}
