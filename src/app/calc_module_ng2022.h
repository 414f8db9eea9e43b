/*
 * Gives tax year 2022 its version of the calculation module. The pointers are null until
 * BindExports fills them and again after UnbindExports, and IsBound tells the two states apart.
 * Methods that need the calculation forward to their pointer, while the two box queries go through
 * IsAttrib to an object obtained from the calculation. Two provider functions, set from outside
 * the class, supply the date format and the OPP module at binding.
 */
#pragma once
// The calculation module of tax year 2022: its entry points are the program's own exports.

#include "app/calc_module_ng.h"
#include "calc/framework/module_exports.h"
#include "calc/y2022/formset/year_exports.h"
#include "transfer/year/transfer_exports.h"

// Box attributes of the form view (tab stop 0, silver 1).
class IFieldsExtAttributes {
public:
    virtual ~IFieldsExtAttributes() = default;
    // Analytic names the box, and Attrib picks the question asked of it; the numbers must match
    // those passed by TCalcModuleNG2022 below.
    virtual bool IsAttrib(int Attrib, const QString& Analytic) = 0;
};
using TGetFieldsExtAttriutesProc = void(IFieldsExtAttributes**);

// An object may be bound, unbound and bound again. Most pointer types come from the export
// declarations by decltype, so a changed signature breaks the callers at compile time instead of
// corrupting a call.
class TCalcModuleNG2022 : public TCalcModuleNG {
public:
    TCalcModuleNG2022();
    ~TCalcModuleNG2022() override;
    static std::unique_ptr<TCalcModuleNG> CanCreate();
    static QString ClassDLLFileName() { return {}; }

    QString GetDLLFileName() override { return ClassDLLFileName(); }
    void BindExports() override;
    // One pointer stands for the whole set, as BindExports fills and UnbindExports clears them
    // together. If that single export could not be bound, the module counts as unbound even with
    // others in place.
    bool IsBound() override { return FCreateDataTransferSet != nullptr; }
    void UnbindExports() override;

    int GetRokPodatkowy() override;
    QString ModuleName() const override { return ClassDLLFileName(); }
    bool IsFormulInDevelopment(TXMLFormul* XMLFormul) override;
    void SetClassTypes(TImportManagerClass& ImportManagerClass, TRozliczenieClass& RozliczenieClass,
                       TPodsumowanieFrameClass& PodsumowanieFrameClass,
                       TPodzialKwotFormClass& PodzialKwotFormClass) override;
    void SetDateFormatSettings(QChar DateSeparator, const QString& ShortDateFormat) override;
    double LimitPodatkowy(const QString& pLimit, int pRok) override;
    QString LimitPodatkowyAsText(const QString& pLimit, int pRok) override;
    // Unlike LimitPodatkowy, this keeps the full long double and passes a NaN through; 0 is the
    // answer with no export bound.
    long double LimitPodatkowyEx(uint8_t pKind, int pRok) override {
        return FLimitPodatkowyEx ? FLimitPodatkowyEx(pKind, pRok) : 0;
    }
    QString ExtractCurrentUPO(const QString& UPOData) override;
    QString ConvertErrorText(IDataTransferSet* zestaw, const QString& ErrorText,
                             bool AppendFormCaption) override;
    QString ConvertAnalyticToFieldNumber(const QString& Analytic) override;
    TIntfPtr<ISendToEDeklaracje> GetSendToEDeklaracjeInt();
    TIntfPtr<ISendToEDeklaracjeEx> GetSendToEDeklaracjeIntEx();
    TIntfPtr<ICustomSendToEDeklaracjeEx> GetSendToEDeklaracje(IDataTransferSet* Set) override;
    TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t ARodzajRozliczenia) override;
    bool CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t RodzajRozliczenia,
                                       QString& Message) override;
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet* Set,
                                                                  uint8_t RodzajRozliczenia) override;
    bool IsFieldDisableTabstop(const QString& Analytic) override { return IsAttrib(0, Analytic); }
    bool IsFieldSilver(const QString& Analytic) override { return IsAttrib(1, Analytic); }

private:
    bool IsAttrib(int Attrib, const QString& Analytic);

    decltype(::GetRokPodatkowy)* FGetRokPodatkowy = nullptr;
    decltype(::SetDateFormatSettings)* FSetDateFormatSettings = nullptr;
    decltype(::LimitPodatkowy)* FLimitPodatkowy = nullptr;
    decltype(::LimitPodatkowyAsText)* FLimitPodatkowyAsText = nullptr;
    decltype(::ExtractCurrentUPO)* FExtractCurrentUPO = nullptr;
    decltype(::ConvertErrorText)* FConvertErrorText = nullptr;
    decltype(::ConvertAnalyticToFieldNumber)* FConvertAnalyticToFieldNumber = nullptr;
    decltype(::CreateDataTransferSet)* FCreateDataTransferSet = nullptr;
    decltype(::CheckConvertRodzajRozliczenia)* FCheckConvertRodzajRozliczenia = nullptr;
    decltype(::TransformZestawToRodzajRozliczenia)* FTransformZestawToRodzajRozliczenia = nullptr;
    decltype(::LimitPodatkowyEx)* FLimitPodatkowyEx = nullptr;
    TCreateAsystentProc* FCreateAsystent2022 = nullptr;
    decltype(::GetSendToEDeklaracjeEx)* FGetSendToEDeklaracje = nullptr;
    decltype(::GetSendToEDeklaracjeIntEx)* FGetSendToEDeklaracjeInt = nullptr;
    // Takes the shared pointer by value, so the receiving side gets a share of its own in the
    // module's lifetime.
    void (*FSetOPPModule)(std::shared_ptr<IOPPModule>) = nullptr;
    TGetFieldsExtAttriutesProc* FGetFieldsExtAttriutes = nullptr;
    // Borrowed, and filled by the first IsAttrib call; null means not fetched yet.
    IFieldsExtAttributes* FFieldsExtAttributes = nullptr;
};

// The application's organisation module handed to the calculation (nullptr when it has none).
using TOPPModuleProvider = std::shared_ptr<IOPPModule> (*)();
void SetOPPModuleProvider(TOPPModuleProvider Provider);
// The date format of the form display settings.
using TDateFormatProvider = void (*)(QChar& DateSeparator, QString& ShortDateFormat);
// The function gets the defaults in both arguments and may leave either as it is.
void SetDateFormatProvider(TDateFormatProvider Provider);
