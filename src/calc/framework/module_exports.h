#pragma once
// What the calculation module gives the application core: the application-type exports, the form-name
// record, the link to the public-benefit organisation module, and interface queries by GUID text.

#include "calc/framework/application_type.h"

#include <QString>
#include <QUuid>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
// Store the program-wide switch; an unknown value is ignored and nothing escapes the border.
void SetApplicationType(uint8_t pType);
void SetApplicationTestMode(uint8_t pMode);
}

// The organisation module: the user's own organisations by KRS number.
class IOPPModule {
public:
    static const QUuid IID; // {57BCCCB8-9F50-444E-895C-2A9F7B6A2E7B}
    virtual ~IOPPModule() = default;
    // KRS: ten digits, zero-padded. True when known, with the name and the specific purpose.
    virtual bool FindOPP(const QString& pKRS, QString& pNazwa, QString& pCel) = 0;
    virtual int Count() = 0;
};

// Kept only when the module runs as a loaded library; in the main program the call does nothing.
void SetOPPModule(std::shared_ptr<IOPPModule> OPPModule);
std::shared_ptr<IOPPModule> GetOPPModule();
// Whether this module runs as a loaded library (set by the library's entry code).
void SetRunningAsLibrary(bool v);
bool RunningAsLibrary();

struct TFormulNameRecord {
    int Index = 0;
    QString Symbol;
    QString Caption;
    QString Family;
    QString FStdSymbol; // one or more standard symbols separated by "|"

    QString GetStdSymbol() const;
    int StdSymbolCount() const;
    // index below StdSymbolCount.
    QString GetStdSymbolByIndex(int index) const;
};
using TFormulNameArray = std::vector<TFormulNameRecord>;
using PFormulNameRecord = TFormulNameRecord*;
using PFormulNameArray = TFormulNameArray*;

class TMainInterfacedObject;
// Interface query with the identifier in its text form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}; an
// ill-formed text throws ERycoError.
bool SupportsStr(TMainInterfacedObject* pInstance, const QString& pGuid);
bool SupportsStr(TMainInterfacedObject* pInstance, const QString& pGuid, void*& pIntf);
