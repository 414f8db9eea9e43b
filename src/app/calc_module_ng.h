#pragma once
// Calculation modules of the tax years, their registry, the list of module files on the update server,
// and the address-dictionary module.

#include "app/utils/dll_base_module.h"
#include "app/utils/module_download.h"
#include "app/year_classes.h"
#include "calc/framework/opp.h"
#include "settlement/calc_module_intf.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

#include <cstdint>
#include <memory>
#include <vector>

class IAdrDictIntf;
class IRycoAnalytics;
class TXMLFormul;

enum class TWerdaliaType { ttUndef, ttDodatkoweInformacje, ttBroszura };

struct TMorvaliaMapRecord {
    QString Source;
    QString WebAddress;
    TWerdaliaType WerdaliaType = TWerdaliaType::ttUndef;
};

// One line per module file: name;version;Unix time.
class TWebsiteModuleList : public QStringList {
public:
    using QStringList::QStringList;
    static TWebsiteModuleList FromText(const QString& Text);
    TWebsiteModuleRecord GetModule(const QString& ModuleName) const;
};

// Fetches a module file of the list and its signature, checks the signature and only then puts the file
// into the module folder. Runs on its own thread; the dialog listens to Progress and Finished.
class TDLLModuleDownloadThread : public QThread {
    Q_OBJECT
public:
    // ListAddress: the module list's address; the file is fetched from its server root.
    TDLLModuleDownloadThread(const TWebsiteModuleRecord& Record, const QString& ListAddress,
                             const QString& TempFolder);
    void Abort() { FAbortDownloadFile = true; }
    bool Succeeded() const { return FSucceeded; }
    bool UserAbort() const { return FUserAbort; }
    QString ExceptionMessage() const { return FExceptionMessage; }
    // The text of the error box of a failed download.
    static QString ErrorText(const QString& Message) {
        return QStringLiteral("Wystąpił błąd z pobieraniem modułu.\r\n\r\n") + Message;
    }
    // The plain file name of a server's module name; empty when it is none.
    static QString PlainFileName(const QString& Name);
Q_SIGNALS:
    void Progress(qint64 Total, qint64 Received);

protected:
    void run() override;

private:
    TWebsiteModuleRecord FRecord;
    QString FListAddress, FTempFolder;
    std::atomic<bool> FAbortDownloadFile{false};
    bool FUserAbort = false, FSucceeded = false;
    QString FExceptionMessage;
};

// Entry points the base binds.
using TSetApplicationTypeProc = void(uint8_t);
using THelpTextProc = void(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, void* Object);
using TCreateAsystentProc = void(void** Asystent);
using TReadNGFileProc = bool(const char16_t*, uint8_t*, char16_t**, char16_t**);
using TRecognizeImportDataTypeProc = uint8_t(const char16_t*, uint16_t*);
// Text, out name, out settlement XML, out kind, out messages (texts freed with FreeNGText).
using TReadTextDataProc = bool(const char16_t*, char16_t**, char16_t**, uint8_t*, char16_t**);
using TGetRycoAnalyticsProc = void(IRycoAnalytics**);

class TCalcModuleNG : public TDLLBaseModule, public ICalcModuleNG {
public:
    TCalcModuleNG();
    ~TCalcModuleNG() override;

    void BindExports() override;
    void UnbindExports() override;
    void LoadLibrary() override;

    virtual int GetRokPodatkowy() = 0;
    int RokPodatkowy() const override { return const_cast<TCalcModuleNG*>(this)->GetRokPodatkowy(); }
    // The module's name for messages.
    virtual QString ModuleName() const = 0;
    virtual bool IsFormulInDevelopment(TXMLFormul* XMLFormul) { return false; }
    virtual void SetClassTypes(TImportManagerClass& ImportManagerClass, TRozliczenieClass& RozliczenieClass,
                               TPodsumowanieFrameClass& PodsumowanieFrameClass,
                               TPodzialKwotFormClass& PodzialKwotFormClass) = 0;
    virtual void SetDateFormatSettings(QChar DateSeparator, const QString& ShortDateFormat) {}
    virtual double LimitPodatkowy(const QString& pLimit, int pRok) { return 0; }
    virtual QString LimitPodatkowyAsText(const QString& pLimit, int pRok) { return {}; }
    // The statutory limit of a kind of the limit table; 0 without one.
    virtual long double LimitPodatkowyEx(uint8_t pKind, int pRok) { return 0; }
    QString ExtractCurrentUPO(const QString& UPOData) override { return {}; }
    virtual QString ConvertErrorText(IDataTransferSet* zestaw, const QString& ErrorText,
                                     bool AppendFormCaption) {
        return {};
    }
    QString ConvertAnalyticToFieldNumber(const QString& Analytic) override { return {}; }
    bool ReadNGFileData(const QString& FileName, uint8_t& RodzajRozliczenia, QString& XML,
                        QString& Error) override;
    bool ReadTextDataText(const QString& Text, QString& Name, QString& XML, uint8_t& RodzajRozliczenia,
                          QString& Messages) override;
    virtual bool IsFieldDisableTabstop(const QString& Analytic) { return false; }
    virtual bool IsFieldSilver(const QString& Analytic) { return false; }
    TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t RodzajRozliczenia) override { return {}; }
    bool CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t RodzajRozliczenia,
                                       QString& Message) override {
        return false;
    }
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet* Set,
                                                                  uint8_t RodzajRozliczenia) override {
        return {};
    }
    const TResourceModule* GetResourceHandle() const override;

    bool GetPodstawaPrawna(const QString& pElemId, const QString& pPodstawaId, QString& Html, void* pObject);
    bool GetPlikiPomocy(const QString& pElemId, const QString& pPodstawaId, QString& Html, void* pObject);
    // The help identifier as the entry points want it: no braces, "_BIS" up to the next dot cut out.
    static QString NormalizeHelpElemId(const QString& pElemId);

    TIntfPtr<IRycoAnalytics> RycoAnalytics();
    void* CreateAsystent();
    bool OldDLL() const { return FOldDLL; }
    bool IsLoaded() const { return FIsLoaded; }
    TReadNGFileProc* ReadNGFile() const { return FReadNGFile; }
    TReadTextDataProc* ReadTextData() const { return FReadTextData; }
    TRecognizeImportDataTypeProc* RecognizeImportDataType() const { return FRecognizeImportDataType; }
    TBazaKRS* BazaKRS() const { return FBazaKRS.get(); }

    void AddToMorvaliaMapArray(TWerdaliaType WerdaliaType, const QString& Source, const QString& WebAddress);
    const std::vector<TMorvaliaMapRecord>& MorvaliaMapArray() const { return FMorvaliaMapArray; }
    bool MorvaliaAddress(TWerdaliaType WerdaliaType, bool CheckInternetConnection, QString& WebAddress,
                         const QString& Source);

    bool CanLoad(void* AOwner);

protected:
    bool CallHelp(THelpTextProc* Proc, const QString& pElemId, const QString& pPodstawaId, QString& Html,
                  void* pObject);

    TSetApplicationTypeProc* FSetApplicationType = nullptr;
    TSetApplicationTypeProc* FSetApplicationTestMode = nullptr;
    THelpTextProc* FGetPodstawaPrawna = nullptr;
    THelpTextProc* FGetPlikiPomocy = nullptr;
    TCreateAsystentProc* FCreateAsystent = nullptr;
    bool FOldDLL = false;
    bool FIsLoaded = false;
    TReadNGFileProc* FReadNGFile = nullptr;
    TRecognizeImportDataTypeProc* FRecognizeImportDataType = nullptr;
    TReadTextDataProc* FReadTextData = nullptr;
    void (*FFreeNGText)(char16_t*) = nullptr;
    TGetRycoAnalyticsProc* FGetRycoAnalytics = nullptr;
    std::vector<TMorvaliaMapRecord> FMorvaliaMapArray;
    std::unique_ptr<TBazaKRS> FBazaKRS;
};

// Fetches the module list on its own thread; the registry takes the list on the main thread.
class TWebSiteListUpdater : public QThread {
    Q_OBJECT
public:
    explicit TWebSiteListUpdater(const QString& Address) : FAddress(Address) {}
    bool Fetched() const { return FFetched; }
    QString Text() const { return FText; }

protected:
    void run() override;

private:
    QString FAddress, FText;
    bool FFetched = false;
};

class TCalcModulesNG {
public:
    TCalcModulesNG();
    ~TCalcModulesNG();
    TCalcModulesNG(const TCalcModulesNG&) = delete;
    TCalcModulesNG& operator=(const TCalcModulesNG&) = delete;

    void Refresh();
    void UpdateWebsiteModuleList();
    bool CanUpdateModuleList() const;
    TCalcModuleNG* GetCalcModuleNG(int Year) const;
    TCalcModuleNG* HighestModule() const;
    const std::vector<std::unique_ptr<TCalcModuleNG>>& CalcModuleList() const { return FCalcModulesNGList; }
    const TWebsiteModuleList* WebsiteModuleList() const { return FWebsiteModuleList.get(); }
    void SetWebsiteModuleList(std::unique_ptr<TWebsiteModuleList> List) {
        FWebsiteModuleList = std::move(List);
    }
    bool IsUpdatingModuleList() const { return FWebSiteListUpdater != nullptr; }
    // A module beside the registered ones (tests stand modules of other years in).
    void AddModule(std::unique_ptr<TCalcModuleNG> Module) { FCalcModulesNGList.push_back(std::move(Module)); }

private:
    void RegisterModules();
    void FreeModules();
    std::vector<std::unique_ptr<TCalcModuleNG>> FCalcModulesNGList;
    std::unique_ptr<TWebsiteModuleList> FWebsiteModuleList;
    TWebSiteListUpdater* FWebSiteListUpdater = nullptr; // frees itself when done
};

using TGetDictionaryIntfProc = void(IAdrDictIntf**);

class TTabAdrModule : public TDLLBaseModule {
public:
    // HighestYear: the highest tax year of the registered yearly modules.
    explicit TTabAdrModule(int HighestYear);
    ~TTabAdrModule() override;
    QString GetDLLFileName() override;
    void BindExports() override;
    bool IsBound() override { return FAdrDictIntf != nullptr; }
    void UnbindExports() override;
    IAdrDictIntf* AdrDistionary() const { return FAdrDictIntf; }
    TGetDictionaryIntfProc* GetDictionaryIntf() const { return FGetDictionaryIntf; }

private:
    int FHighestYear;
    IAdrDictIntf* FAdrDictIntf = nullptr;
    TGetDictionaryIntfProc* FGetDictionaryIntf = nullptr;
};
