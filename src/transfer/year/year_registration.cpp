/*
 * Makes the 2022 tax year usable in the running process. It registers the form classes of the
 * returns and annexes, then points the models' label lookup at the year's symbol registry, and
 * last puts the year's entry points into a table under their names. Since the block runs in this
 * order, the classes are known before another module can find an entry point such as
 * CreateDataTransferSet by its name.
 */
#include "transfer/year/year_registration.h"

#include "calc/framework/field_label_hook.h"
#include "calc/framework/module_exports.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/year_exports.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"
#include "platform/export_table.h"
#include "transfer/year/symbol_registry.h"
#include "transfer/year/transfer_exports.h"

#include <mutex>

void RejestrujKlasyRoku2022() {
    static std::once_flag once;
    // A thread that arrives while the block runs waits for its end. If the block throws, the flag
    // stays unset and the next call runs the block again from the start.
    std::call_once(once, [] {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPodatnikow();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyInfoPIT36L();
        RejestrujKlasyPIT28();
        SetAnalyticToFieldNumberHook(&RegistryAnalyticToLabel);
        // The year's entry points, for the module that binds them from the running program.
        using platform::RegisterExportFunction;
        // The text is the key under which a caller finds the function. The compiler does not tie
        // the two together, so a renamed function needs its string kept or changed on purpose.
        RegisterExportFunction(QStringLiteral("SetApplicationType"), &SetApplicationType);
        RegisterExportFunction(QStringLiteral("SetApplicationTestMode"), &SetApplicationTestMode);
        RegisterExportFunction(QStringLiteral("SetOPPModule"), &SetOPPModule);
        RegisterExportFunction(QStringLiteral("GetRokPodatkowy"), &GetRokPodatkowy);
        RegisterExportFunction(QStringLiteral("GetOkresRozliczen"), &GetOkresRozliczen);
        RegisterExportFunction(QStringLiteral("LimitPodatkowy"), &LimitPodatkowy);
        RegisterExportFunction(QStringLiteral("LimitPodatkowyEx"), &LimitPodatkowyEx);
        RegisterExportFunction(QStringLiteral("LimitPodatkowyAsText"), &LimitPodatkowyAsText);
        RegisterExportFunction(QStringLiteral("CreateDataTransferSet"), &CreateDataTransferSet);
        RegisterExportFunction(QStringLiteral("CheckConvertRodzajRozliczenia"),
                               &CheckConvertRodzajRozliczenia);
        RegisterExportFunction(QStringLiteral("TransformZestawToRodzajRozliczenia"),
                               &TransformZestawToRodzajRozliczenia);
        RegisterExportFunction(QStringLiteral("ExtractCurrentUPO"), &ExtractCurrentUPO);
        RegisterExportFunction(QStringLiteral("GetSendToEDeklaracjeEx"), &GetSendToEDeklaracjeEx);
        RegisterExportFunction(QStringLiteral("GetSendToEDeklaracjeIntEx"), &GetSendToEDeklaracjeIntEx);
        RegisterExportFunction(QStringLiteral("GetRycoAnalytics"), &GetRycoAnalytics);
        // The cast names one signature, which picks that overload of ConvertAnalyticToFieldNumber
        // for the table.
        RegisterExportFunction(
            QStringLiteral("ConvertAnalyticToFieldNumber"),
            static_cast<int (*)(char16_t*, int, const char16_t*)>(&ConvertAnalyticToFieldNumber));
        RegisterExportFunction(QStringLiteral("ConvertErrorText"), &ConvertErrorText);
        RegisterExportFunction(QStringLiteral("SetDateFormatSettings"), &SetDateFormatSettings);
    });
}
