/*
 * Connects the program to the tax year 2022 calculation through a set of function pointers.
 * BindExports fills them and hands over the date format and the OPP module; UnbindExports
 * withdraws that module and clears the pointers, and the destructor runs it if the module is still
 * attached. Calls that depend on a pointer answer with a neutral value while it is null. Text goes
 * out as zero-terminated UTF-16 and comes back through buffers. The constructor separately
 * registers which page belongs to which identifier or form symbol.
 */
#include "app/calc_module_ng2022.h"
#include "settlement/import_manager_2022.h"

#include "app/rozliczenie_core.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"

#include <cmath>

namespace calc_module_ng2022 {
// Shared by all instances and read in BindExports, so both providers have to be set before
// binding; one set later has no effect until the next bind.
TOPPModuleProvider gOPPProvider = nullptr;
TDateFormatProvider gDateFormatProvider = nullptr;
constexpr int cTextBuffer = 4096;

// The pointer leads into the string's own zero-terminated storage. It holds only while that string
// lives unchanged, so pass it straight into a call, as done here, and do not keep it.
const char16_t* W(const QString& s) {
    return reinterpret_cast<const char16_t*>(s.utf16());
}

// Calls a buffer function twice when the first buffer was too small.
template <class F> QString BufferText(F&& Call) {
    std::vector<char16_t> buf(cTextBuffer, 0);
    // The size passed counts the terminating zero as well, while the result is taken as the text
    // length without it. A negative result means failure and gives an empty string.
    int n = Call(buf.data(), int(buf.size()));
    if (n < 0) return {};
    // A length equal to the size is already too much, as the zero needs a place. With 4096 units a
    // text of 4095 fits; one of 5000 makes the buffer 5001 long and repeats the call, so exports
    // used here must bear being asked twice.
    if (n >= int(buf.size())) {
        buf.assign(size_t(n) + 1, 0);
        n = Call(buf.data(), int(buf.size()));
        if (n < 0) return {};
    }
    // The second answer may differ from the first, so the count is capped at the buffer less its
    // zero: with 5001 units, an answer of 6000 still takes 5000 characters.
    return QString::fromUtf16(buf.data(), std::min<qsizetype>(n, qsizetype(buf.size()) - 1));
}

// The first record of the family in the 2022 table wins. The fallback covers two cases: no table
// for the year, or no record of that family in it.
QString SymbolOf(const QString& Family, const QString& Fallback) {
    if (const TFormulNameArray* a = FindFormulSymbols(2022))
        for (const TFormulNameRecord& r : *a)
            if (r.Family == Family) return r.Symbol;
    return Fallback;
}

QString Joined(std::initializer_list<const char*> Ids) {
    QStringList l;
    for (const char* id : Ids)
        l.append(QString::fromLatin1(id));
    return l.join(QStringLiteral("\r\n"));
}

// Both prefixes end with a slash, and the parts added to them start without one. They are built
// during static initialisation, so no static object in another source file may create this module:
// it could find them still empty.
const QString cBroszuryMin =
    QStringLiteral("/rozliczenia-roczne-broszury-informacyjne/broszury-ministerialne/");
const QString cBroszuryDod = QStringLiteral("/rozliczenia-roczne-broszury-informacyjne/broszury-dodatkowe/");
} // namespace calc_module_ng2022

void SetOPPModuleProvider(TOPPModuleProvider Provider) {
    calc_module_ng2022::gOPPProvider = Provider;
}
void SetDateFormatProvider(TDateFormatProvider Provider) {
    calc_module_ng2022::gDateFormatProvider = Provider;
}

TCalcModuleNG2022::TCalcModuleNG2022() {
    using namespace calc_module_ng2022;
    using T = TWerdaliaType;
    AddToMorvaliaMapArray(
        T::ttUndef,
        Joined({"{7FE5C7B3-5C14-4098-845E-D4DC8F759DFD}", "{060528FF-2629-4470-A50B-00880F18E13A}",
                "{A09465FA-A482-4734-9C82-58A374F82C06}", "{6C3AA83A-00E8-4e52-BCDA-D964CCE2E383}",
                "{B1D7FB57-520A-4d1f-8D74-5EA983272104}", "{4F681274-AD21-411e-B13C-C185376CEF76}"}),
        QStringLiteral("/rozliczenia-roczne-ogolnie/jaki-formularz-wybrac/"));
    AddToMorvaliaMapArray(T::ttUndef, QStringLiteral("{1127F509-03AA-46e7-8104-9A8DB1591ED4}"),
                          cBroszuryDod + QStringLiteral("laczne-opodatkowanie-dochodow-malzonkow/"));
    AddToMorvaliaMapArray(T::ttUndef, QStringLiteral("{EF8C8D50-A9DA-41dd-84F1-98295E01EE76}"),
                          cBroszuryDod +
                              QStringLiteral("opodatkowanie-dochodow-osob-samotnie-wychowujacych-dzieci/"));
    AddToMorvaliaMapArray(
        T::ttUndef,
        Joined({"{FE6108D2-1029-448c-A074-E0D10DAD1939}", "{09C897F7-7D86-44af-97C7-263889CC1AE6}",
                "{6B49F830-4B0B-4998-9EFB-8277CCB5DD36}", "{B40808F2-56B3-435d-AF0C-7E1CBEAE39A9}",
                "{F3B6757B-BA0D-4694-AE1A-621E8F6C3316}", "{6583044D-2563-4f5d-BC42-6D1D768390D0}",
                "{5F230748-5158-4c6b-8BC3-0CC80E75114E}", "{45A50DF8-4F85-4dc8-B814-2E55BA16D53F}",
                "{FE536FAC-C9F7-44f4-83E4-64116AE4378D}", "{A6355A9D-505A-4292-B05E-E5BC8995CE05}",
                "{0A23C792-13AB-4375-8364-B46A2F866A0B}", "{F1B0815B-88D6-4bc4-9A72-2FF771F54788}",
                "{008E1D48-B3C4-4787-9DA9-DAE19F80744F}", "{68CFDA58-3AAD-4ee8-9822-368E4BB1FD9C}",
                "{4B3F6119-8CDD-444b-8B32-7CCFCB6DA307}", "{83F19D33-BD9F-4d94-81A7-389331CF9323}",
                "{60134AAE-7550-4c8d-A936-0342DF9398F5}", "{6EAE0DD3-5114-449e-8A7D-5017CC5CCEB9}",
                "{CB1BB921-21AC-4a75-B5F3-216659A81732}", "{38975DB8-CA55-40d5-B889-6BB94D5D22A1}",
                "{A3255691-4C07-4654-9D05-C68AD7359D72}", "{3DBF5ABD-EC18-46f5-8476-D50DBA039292}",
                "{8F7072C5-CD04-4e31-A03F-E8510A483DAE}", "{9FDBBC32-3B5B-4554-BCCE-A03CCB40CCDC}",
                "{C1E30F90-0886-4b2d-8DC9-3495F577E9A6}", "{7B5AC936-EEE9-4cb4-980A-D78F0B63B013}"}),
        QStringLiteral("/limity-wskazniki-itd/limity-obowiazujace-w-danym-roku-podatkowym/"));
    AddToMorvaliaMapArray(T::ttUndef, QStringLiteral("{70218C22-C6E3-4c92-A96E-FB62E1D23CFF}"),
                          cBroszuryDod +
                              QStringLiteral("o-rozliczeniu-dochodow-uzyskanych-za-granica-ze-stos-pracy/"));
    AddToMorvaliaMapArray(
        T::ttUndef, QStringLiteral("{2F250610-9A89-431d-AF22-657619806B62}"),
        cBroszuryDod +
            QStringLiteral("pit-b-a-przychody-zwolnione-na-podstawie-art-21-ust-1-pkt-152-154-ustawy/"));
    AddToMorvaliaMapArray(
        T::ttUndef, QStringLiteral("PDoF_ZIP"),
        QStringLiteral("/akty-prawne/przepisy-prawne/ustawa-o-podatku-dochodowym-od-osob-fizycznych/"));
    AddToMorvaliaMapArray(
        T::ttUndef, QStringLiteral("ZPDoF_ZIP"),
        QStringLiteral("/akty-prawne/przepisy-prawne/ustawa-o-zryczaltowanym-podatku-dochodowym/"));
    AddToMorvaliaMapArray(
        T::ttUndef, QStringLiteral("UmowyOUnikaniu_ZIP"),
        QStringLiteral("/akty-prawne/tabele-umow-miedzynarodowych/wykaz-umow-konwencji-o-unikaniu-"
                       "podwojnego-opodatkowania-i-innych-aktow-prawnych/"));
    AddToMorvaliaMapArray(
        T::ttUndef, QStringLiteral("UmowyOWymianie_ZIP"),
        QStringLiteral(
            "/akty-prawne/tabele-umow-miedzynarodowych/o-wymianie-informacji-w-sprawach-podatkowych/"));
    struct TRow {
        T Type;
        const char* Family;
        const char* Fallback;
        QString Path;
    };
    // The same family may appear under two types: PITO leads to its brochure as ttBroszura and to
    // the page on deductions as ttDodatkoweInformacje. Type and symbol together tell such entries
    // apart, so neither row is a duplicate.
    const TRow rows[] = {
        {T::ttBroszura, "PIT36", "P36_30", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-36/")},
        {T::ttBroszura, "PIT36S", "P36S_30", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-36s/")},
        {T::ttBroszura, "PIT36L", "P36L_19", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-36l/")},
        {T::ttBroszura, "PIT36LS", "P36LS_19",
         cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-36ls/")},
        {T::ttBroszura, "PIT37", "P37_29", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-37/")},
        {T::ttBroszura, "PIT38", "P38_16", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-38/")},
        {T::ttBroszura, "PIT39", "P39_12", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-39/")},
        {T::ttBroszura, "PITO", "PO_27", cBroszuryMin + QStringLiteral("broszura-do-zeznania-pit-o/")},
        {T::ttBroszura, "PITD", "PD_30A", cBroszuryMin + QStringLiteral("broszura-do-zalacznika-pit-d/")},
        {T::ttBroszura, "SSER", "SER_5B",
         cBroszuryMin + QStringLiteral("informacja-o-rozliczeniu-podatku-dochodowego-z-tytulu-prowadzenia-"
                                       "dzialalnosci-gospodarczej-na-terenie-sse/")},
        {T::ttDodatkoweInformacje, "PIT16A", "P16A_13",
         cBroszuryDod + QStringLiteral("broszura-do-pit-16a/")},
        {T::ttDodatkoweInformacje, "PIT28", "P28_25", cBroszuryDod + QStringLiteral("broszura-do-pit-28/")},
        {T::ttDodatkoweInformacje, "PIT28S", "P28S_25",
         cBroszuryDod + QStringLiteral("broszura-do-pit-28s/")},
        {T::ttDodatkoweInformacje, "PIT28B", "P28B_19",
         cBroszuryDod + QStringLiteral("broszura-do-pit-28-b/")},
        {T::ttDodatkoweInformacje, "PITZG", "PZG_7C", cBroszuryDod + QStringLiteral("broszura-do-pit-zg/")},
        {T::ttDodatkoweInformacje, "PITB", "PB_20", cBroszuryDod + QStringLiteral("broszura-do-pit-b/")},
        {T::ttDodatkoweInformacje, "PITZ", "PZ_11", cBroszuryDod + QStringLiteral("broszura-do-pit-z/")},
        {T::ttDodatkoweInformacje, "PITDS", "PDS_6", cBroszuryDod + QStringLiteral("broszura-do-pit-ds/")},
        {T::ttDodatkoweInformacje, "PITM", "PM_9", cBroszuryDod + QStringLiteral("broszura-do-pit-m/")},
        {T::ttDodatkoweInformacje, "PIT2K", "P2K_9", cBroszuryDod + QStringLiteral("broszura-do-pit-2k/")},
        {T::ttDodatkoweInformacje, "ZAP3", "Z3_6", cBroszuryDod + QStringLiteral("informacje-o-zap-3/")},
        {T::ttDodatkoweInformacje, "NIP7", "N7_6", cBroszuryDod + QStringLiteral("informacje-o-nip-7/")},
        {T::ttDodatkoweInformacje, "PITO", "PO_27", QStringLiteral("/odliczenia-i-ulgi/")},
    };
    // For PIT37 the key is the symbol the 2022 table lists, or P37_29 without one, so a new form
    // number in the table needs no change here.
    for (const TRow& r : rows)
        AddToMorvaliaMapArray(
            r.Type, SymbolOf(QString::fromLatin1(r.Family), QString::fromLatin1(r.Fallback)), r.Path);
}

// Has to unbind here, as the pointers are members of this class and no longer exist when the base
// destructor runs. The qualified name spells out that a destructor does not reach overrides in
// derived classes.
TCalcModuleNG2022::~TCalcModuleNG2022() {
    if (DLLHandle() != THandleKind::None) TCalcModuleNG2022::UnbindExports();
}

std::unique_ptr<TCalcModuleNG> TCalcModuleNG2022::CanCreate() {
    return std::make_unique<TCalcModuleNG2022>();
}

// The base class binds first, then the pointers are filled by export name. Settings follow right
// after the pointer they need, so date format and OPP module are in place before a caller can use
// this object.
void TCalcModuleNG2022::BindExports() {
    TCalcModuleNG::BindExports();
    BindExport(QStringLiteral("GetRokPodatkowy"), FGetRokPodatkowy);
    BindExport(QStringLiteral("SetDateFormatSettings"), FSetDateFormatSettings);
    BindExport(QStringLiteral("LimitPodatkowy"), FLimitPodatkowy);
    BindExport(QStringLiteral("LimitPodatkowyAsText"), FLimitPodatkowyAsText);
    BindExport(QStringLiteral("ExtractCurrentUPO"), FExtractCurrentUPO);
    BindExport(QStringLiteral("ConvertErrorText"), FConvertErrorText);
    BindExport(QStringLiteral("ConvertAnalyticToFieldNumber"), FConvertAnalyticToFieldNumber);
    BindExport(QStringLiteral("CreateDataTransferSet"), FCreateDataTransferSet);
    BindExport(QStringLiteral("CheckConvertRodzajRozliczenia"), FCheckConvertRodzajRozliczenia);
    BindExport(QStringLiteral("TransformZestawToRodzajRozliczenia"), FTransformZestawToRodzajRozliczenia);
    BindExport(QStringLiteral("LimitPodatkowyEx"), FLimitPodatkowyEx);
    BindExport(QStringLiteral("CreateAsystent"), FCreateAsystent2022);
    BindExport(QStringLiteral("GetSendToEDeklaracjeEx"), FGetSendToEDeklaracje);
    BindExport(QStringLiteral("GetSendToEDeklaracjeIntEx"), FGetSendToEDeklaracjeInt);
    // Dash and dd-MM-yyyy are the defaults. The provider gets both by reference, so it may replace
    // one, both or neither, and the format sent is whatever stands there afterwards.
    if (FSetDateFormatSettings) {
        QChar sep = u'-';
        QString fmt = QStringLiteral("dd-MM-yyyy");
        if (calc_module_ng2022::gDateFormatProvider) calc_module_ng2022::gDateFormatProvider(sep, fmt);
        FSetDateFormatSettings(sep.unicode(), calc_module_ng2022::W(fmt));
    }
    if (BindExport(QStringLiteral("SetOPPModule"), FSetOPPModule))
        FSetOPPModule(calc_module_ng2022::gOPPProvider ? calc_module_ng2022::gOPPProvider() : nullptr);
    // The object comes from the binding just replaced, so the cached pointer is dropped and
    // IsAttrib fetches a new one when first asked.
    FFieldsExtAttributes = nullptr;
    BindExport(QStringLiteral("GetFieldsExtAttriutes"), FGetFieldsExtAttriutes);
}

// Reverses BindExports. FSetOPPModule gets a last call with null before its own pointer is
// cleared, as afterwards the calculation could not be told to let go of the module. The base class
// comes last, mirroring its first place when binding. A second run finds these pointers null and
// makes no such call.
void TCalcModuleNG2022::UnbindExports() {
    FFieldsExtAttributes = nullptr;
    FGetFieldsExtAttriutes = nullptr;
    if (FSetOPPModule) FSetOPPModule(nullptr);
    FSetOPPModule = nullptr;
    FGetRokPodatkowy = nullptr;
    FSetDateFormatSettings = nullptr;
    FLimitPodatkowy = nullptr;
    FLimitPodatkowyAsText = nullptr;
    FExtractCurrentUPO = nullptr;
    FConvertErrorText = nullptr;
    FConvertAnalyticToFieldNumber = nullptr;
    FCreateDataTransferSet = nullptr;
    FCheckConvertRodzajRozliczenia = nullptr;
    FTransformZestawToRodzajRozliczenia = nullptr;
    FLimitPodatkowyEx = nullptr;
    FCreateAsystent2022 = nullptr;
    FGetSendToEDeklaracje = nullptr;
    FGetSendToEDeklaracjeInt = nullptr;
    TCalcModuleNG::UnbindExports();
}

int TCalcModuleNG2022::GetRokPodatkowy() {
    // The year stays known while nothing is bound.
    return FGetRokPodatkowy ? FGetRokPodatkowy() : 2022;
}

// The outermost form decides: the loop climbs until there is no parent, so an attachment shares
// the answer of the form it hangs on. A child of P11_28 gives true whatever its own type, and null
// gives false.
bool TCalcModuleNG2022::IsFormulInDevelopment(TXMLFormul* XMLFormul) {
    if (!XMLFormul) return false;
    TXMLFormul* top = XMLFormul;
    while (TXMLFormul* parent = top->GetParentFormul())
        top = parent;
    return top->FType.compare(QStringLiteral("P11_28"), Qt::CaseInsensitive) == 0;
}

void TCalcModuleNG2022::SetClassTypes(TImportManagerClass& ImportManagerClass,
                                      TRozliczenieClass& RozliczenieClass,
                                      TPodsumowanieFrameClass& PodsumowanieFrameClass,
                                      TPodzialKwotFormClass& PodzialKwotFormClass) {
    ImportManagerClass = FindImportManagerClass(QStringLiteral("TImportManager_2022"));
    if (!ImportManagerClass)
        ImportManagerClass = [](TRozliczenieCore* c) -> std::unique_ptr<TImportManager> {
            return std::make_unique<TImportManager_2022>(c);
        };
    RozliczenieClass = [](IRozliczenieCore* Core, const QString& XML) -> std::unique_ptr<TRozliczenie> {
        return TRozliczenie_2022::Recreate(Core, XML);
    };
    // An empty name means that the window is not registered, so the caller has to check it.
    // Registration must come before this call, as the answer is settled here.
    PodsumowanieFrameClass = IsYearWindowClassRegistered(QStringLiteral("TPodsumowanieFrame_2022"))
                                 ? QStringLiteral("TPodsumowanieFrame_2022")
                                 : QString();
    PodzialKwotFormClass = IsYearWindowClassRegistered(QStringLiteral("TPodzialKwotForm_2022"))
                               ? QStringLiteral("TPodzialKwotForm_2022")
                               : QString();
}

void TCalcModuleNG2022::SetDateFormatSettings(QChar DateSeparator, const QString& ShortDateFormat) {
    if (FSetDateFormatSettings)
        FSetDateFormatSettings(DateSeparator.unicode(), calc_module_ng2022::W(ShortDateFormat));
}

double TCalcModuleNG2022::LimitPodatkowy(const QString& pLimit, int pRok) {
    if (!FLimitPodatkowy) return 0;
    const long double v = FLimitPodatkowy(calc_module_ng2022::W(pLimit), pRok);
    // A NaN would spread through the callers' sums, so it becomes 0, the same answer as with no
    // export bound.
    return std::isnan(double(v)) ? 0 : double(v);
}

QString TCalcModuleNG2022::LimitPodatkowyAsText(const QString& pLimit, int pRok) {
    if (!FLimitPodatkowyAsText) return {};
    return calc_module_ng2022::BufferText(
        [&](char16_t* b, int n) { return FLimitPodatkowyAsText(b, n, calc_module_ng2022::W(pLimit), pRok); });
}

QString TCalcModuleNG2022::ExtractCurrentUPO(const QString& UPOData) {
    if (!FExtractCurrentUPO) return {};
    return calc_module_ng2022::BufferText(
        [&](char16_t* b, int n) { return FExtractCurrentUPO(b, n, calc_module_ng2022::W(UPOData)); });
}

// The caption choice travels as 1 or 0 inside a pointer-sized argument; it is a number, not an
// address, and must not be dereferenced.
QString TCalcModuleNG2022::ConvertErrorText(IDataTransferSet* zestaw, const QString& ErrorText,
                                            bool AppendFormCaption) {
    if (!FConvertErrorText) return {};
    return calc_module_ng2022::BufferText([&](char16_t* b, int n) {
        return FConvertErrorText(b, n, zestaw, calc_module_ng2022::W(ErrorText),
                                 reinterpret_cast<void*>(intptr_t(AppendFormCaption ? 1 : 0)));
    });
}

QString TCalcModuleNG2022::ConvertAnalyticToFieldNumber(const QString& Analytic) {
    if (!FConvertAnalyticToFieldNumber) return {};
    QString nr = calc_module_ng2022::BufferText([&](char16_t* b, int n) {
        return FConvertAnalyticToFieldNumber(b, n, calc_module_ng2022::W(Analytic));
    });
    // Keeps what stands before the first underscore: 45_2 becomes 45, while 45 stays as it is and
    // _2 gives an empty text.
    const qsizetype u = nr.indexOf(u'_');
    if (u >= 0) nr.truncate(u);
    return nr;
}

// The dynamic_cast gives an empty result when the object lacks this interface or none came back.
// The temporary pointer lives until the return expression ends, so the object is still there while
// the new holder is built.
TIntfPtr<ISendToEDeklaracje> TCalcModuleNG2022::GetSendToEDeklaracjeInt() {
    return TIntfPtr<ISendToEDeklaracje>(dynamic_cast<ISendToEDeklaracje*>(GetSendToEDeklaracjeIntEx().Get()));
}

TIntfPtr<ICustomSendToEDeklaracjeEx> TCalcModuleNG2022::GetSendToEDeklaracje(IDataTransferSet* Set) {
    if (!FGetSendToEDeklaracje || !Set) return {};
    // Starts as null so that an export filling in nothing gives an empty result; the same pattern
    // is used for the other out pointers below.
    ISendToEDeklaracjeEx* a = nullptr;
    FGetSendToEDeklaracje(&a, Set);
    return TIntfPtr<ICustomSendToEDeklaracjeEx>(TIntfPtr<ISendToEDeklaracjeEx>::Adopt(a).Get());
}

TIntfPtr<ISendToEDeklaracjeEx> TCalcModuleNG2022::GetSendToEDeklaracjeIntEx() {
    if (!FGetSendToEDeklaracjeInt) return {};
    ISendToEDeklaracjeEx* a = nullptr;
    FGetSendToEDeklaracjeInt(&a);
    return TIntfPtr<ISendToEDeklaracjeEx>::Adopt(a);
}

TIntfPtr<IDataTransferSet> TCalcModuleNG2022::CreateDataTransferSet(uint8_t ARodzajRozliczenia) {
    if (!FCreateDataTransferSet) return {};
    IDataTransferSet* set = nullptr;
    FCreateDataTransferSet(&set, ARodzajRozliczenia);
    return TIntfPtr<IDataTransferSet>::Adopt(set);
}

bool TCalcModuleNG2022::CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t RodzajRozliczenia,
                                                      QString& Message) {
    Message.clear();
    if (!FCheckConvertRodzajRozliczenia) return false;
    std::vector<char16_t> buf(calc_module_ng2022::cTextBuffer, 0);
    const bool ok = FCheckConvertRodzajRozliczenia(Set, RodzajRozliczenia, buf.data(), int(buf.size()));
    // No length comes back, so the terminating zero marks the end; the buffer starts zeroed, so an
    // untouched one gives an empty message. It is read for both outcomes, so text may accompany
    // true as well.
    Message = QString::fromUtf16(buf.data());
    return ok;
}

TIntfPtr<IDataTransferSet> TCalcModuleNG2022::TransformZestawToRodzajRozliczenia(IDataTransferSet* Set,
                                                                                 uint8_t RodzajRozliczenia) {
    if (!FTransformZestawToRodzajRozliczenia) return {};
    IDataTransferSet* out = nullptr;
    FTransformZestawToRodzajRozliczenia(&out, Set, RodzajRozliczenia);
    return TIntfPtr<IDataTransferSet>::Adopt(out);
}

// Fetches the object on first need and keeps it, so a form full of boxes costs one request. While
// the export yields null, the next call asks again. Nothing here deletes the object; binding and
// unbinding just forget the pointer.
bool TCalcModuleNG2022::IsAttrib(int Attrib, const QString& Analytic) {
    if (!FFieldsExtAttributes && FGetFieldsExtAttriutes) FGetFieldsExtAttriutes(&FFieldsExtAttributes);
    return FFieldsExtAttributes && FFieldsExtAttributes->IsAttrib(Attrib, Analytic);
}
