#pragma once
// The data-transfer functions of the 2022 module, exported by name. Nothing throws across this border: a
// failure comes back as a nil result, false with the error text, or an empty text. Texts go out through a
// caller's buffer as in year_exports.h (at most TextSize - 1 characters and a zero; the result is the length
// of the whole text). Interfaces go out through the first parameter with one reference counted for the caller
// (a previous reference there is released).

#include "calc/y2022/formset/year_exports.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/send_edek_intf.h"
#include "transfer/year/symbol_registry.h"
#include "transfer/year/var_fields_tree.h"

// The year's e-filing adapters: the bridge's operations, no own ones.
class ISendToEDeklaracje : public virtual ICustomSendToEDeklaracje {
public:
    static inline const QUuid IID = QUuid::fromString(u"{28D83616-1904-4E71-95BC-03B3E7D92260}");

protected:
    ~ISendToEDeklaracje() = default;
};
class ISendToEDeklaracjeEx : public virtual ICustomSendToEDeklaracjeEx {
public:
    static inline const QUuid IID = QUuid::fromString(u"{A98089C6-EAA0-44B7-A664-0D9F0597063C}");

protected:
    ~ISendToEDeklaracjeEx() = default;
};

// The change of kind between one taxpayer or a single parent and spouses apart keeps the person's own return,
// with its filing; every other change makes a new return, never sent.
inline bool ZmianaZachowujeZwrotOsoby(TDataTransfer_RodzajRozliczenia pZ,
                                      TDataTransfer_RodzajRozliczenia pNa) {
    const bool jeden = pZ == rrPodatnika || pZ == rrOsobySamotnieWychowujacejDziecko;
    const bool naJeden = pNa == rrPodatnika || pNa == rrOsobySamotnieWychowujacejDziecko;
    return (jeden && pNa == rrMalzonkowOsobno) || (pZ == rrMalzonkowOsobno && naJeden);
}

// What the settlement-kind converter gives the exports; installed by the converter at start-up.
class IKonwerterZestawu {
public:
    virtual ~IKonwerterZestawu() = default;
    // The text listing what blocks the conversion; empty when nothing does.
    virtual QString CheckConversionTo(TDataTransfer_RodzajRozliczenia Kind, bool Absolute) = 0;
    // A new set of the kind holding the converted data (nil when it cannot be made).
    virtual TIntfPtr<IDataTransferSet> KonwertujDo(TDataTransfer_RodzajRozliczenia Kind) = 0;
};
using TKonwerterZestawuFactory = std::unique_ptr<IKonwerterZestawu> (*)(TDataTransferSet* Source);
void SetKonwerterZestawuFactory(TKonwerterZestawuFactory Factory);

// The e-filing bridge's pieces the facade uses; installed by the bridge at start-up.
struct TEFilingHooks {
    // An adapter bound to the set (nil set: bound to none, empty data); the interface IID asked for.
    TIntfPtr<IInterface> (*CreateAdapter)(TDataTransferSet* Set, const QUuid& IID) = nullptr;
    // Numbered receipt fields (lines "number=value") from the receipt's XML and text; true when any.
    bool (*FillUPOFields)(QStringList& Lines, const QString& Xml, const QString& Upo,
                          const QString& CodeLists) = nullptr;
    // The cached tax-office code lists, schema versions 4 and 3.
    QString (*KodyUrzedowSkarbowych)() = nullptr;
};
void SetEFilingHooks(const TEFilingHooks& Hooks);

// The current receipt text of the sending data (empty when none was accepted or anything is damaged).
QString ExtractCurrentUPOText(const QString& pUPOData);
// Hexadecimal to bytes: whole digit pairs only (false for an odd length or a non-digit).
bool HexToBytes(const QByteArray& pHex, QByteArray& pBytes);
// Inflates a zlib stream; false when damaged or above the cap.
bool InflateCapped(const QByteArray& pData, QByteArray& pOut, qsizetype pCap);
constexpr qsizetype cUPOInflateCap = 16 * 1024 * 1024;

extern "C" {
RYCO_EXPORT void CreateDataTransferSet(IDataTransferSet** Set, uint8_t RodzajRozliczenia);
RYCO_EXPORT bool CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t RodzajRozliczenia,
                                               char16_t* Message, int MessageSize);
RYCO_EXPORT void TransformZestawToRodzajRozliczenia(IDataTransferSet** NewSet, IDataTransferSet* Set,
                                                    uint8_t RodzajRozliczenia);
RYCO_EXPORT void CreateVarFieldsTree(IVarFieldTree** Tree, ICustomDataTransferSet* Set);
RYCO_EXPORT int ExtractCurrentUPO(char16_t* UPO, int UPOSize, const char16_t* UPOData);
RYCO_EXPORT void GetSendToEDeklaracje(ISendToEDeklaracje** Adapter, IInterface* Set);
RYCO_EXPORT void GetSendToEDeklaracjeInt(ISendToEDeklaracje** Adapter);
RYCO_EXPORT void GetSendToEDeklaracjeEx(ISendToEDeklaracjeEx** Adapter, IInterface* Set);
RYCO_EXPORT void GetSendToEDeklaracjeIntEx(ISendToEDeklaracjeEx** Adapter);
RYCO_EXPORT void GetRycoAnalytics(IRycoAnalytics** Analytics);
RYCO_EXPORT int ConvertAnalyticToFieldNumber(char16_t* Text, int TextSize, const char16_t* Analytic);
RYCO_EXPORT bool FindIntegerValue(const char16_t* Name, int32_t* Value);
RYCO_EXPORT int ConvertErrorText(char16_t* Text, int TextSize, ICustomDataTransferSet* Set,
                                 const char16_t* Message, void* Reserved);
RYCO_EXPORT void SetDateFormatSettings(char16_t DateSeparator, const char16_t* ShortDateFormat);
}
