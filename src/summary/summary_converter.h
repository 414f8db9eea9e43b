#pragma once
// The comparison of settlement kinds off the UI thread: each kind is computed on a private copy of the
// settlement, rebuilt from the window's XML with a core of its own, converted and asked for its summary
// report (the current kind's copy, which needs no conversion, then goes on to one kind that does). The
// workers are long-lived, so the per-thread lists of the model are built once per thread.

#include "settlement/calc_module_intf.h"
#include "settlement/rozliczenie.h"

#include "base/currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

// One cached result of a kind, with the hash of the settlement XML it was computed from.
struct TConvertCacheRecord {
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia = rrUndefined;
    QString RozliczenieXML;
    QString RaportXML;
    QString RaportMessage;
    QByteArray Hash;
    bool IsEmpty() const;
};
using TConvertCacheArray = std::vector<TConvertCacheRecord>;

// The hash that ties a comparison and its cache records to one state of the settlement: for a text as the
// settlement writes it, the checksum its root carries (of the rest of the text); else a SHA-1 of the text.
QByteArray RozliczenieXMLHash(const QString& XML);
// The report's total (SUMA of its root) in the program's fixed format; false when the text is blank, the
// root has no SUMA or it does not read as an amount.
bool ReadRaportSuma(const QString& RaportXML, Currency& Suma);
// An amount as the summary shows it, in the program's fixed format on any locale: "1234,50 zł".
QString PodsumowanieCurrencyText(Currency Value);

// What a private copy asks of its window, taken once on the UI thread: the module, the settings, the
// hidden messages, the default organisation and today. Questions get their default answer, no window.
class TPodsumowanieConverterCore : public IRozliczenieCore {
public:
    explicit TPodsumowanieConverterCore(IRozliczenieCore& Window);
    ICalcModuleNG* ActiveCalcModule() const override { return FModule; }
    TMessageAnswer MessageBox(const QString&, bool Question) override {
        return Question ? TMessageAnswer::Nie : TMessageAnswer::Zamknij;
    }
    void MessageWarning(const QString&) override {}
    int UndoRedoLimit() const override { return FUndoRedoLimit; }
    bool UpperCaseTexts() const override { return FUpperCaseTexts; }
    bool CheckHiddenMessages() const override { return FCheckHiddenMessages; }
    bool KomunikatyPodsumowanie() const override { return FKomunikatyPodsumowanie; }
    bool CheckAllErrors() const override { return true; }
    bool KeepsModifiedReference() const override { return false; }
    bool GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) override;
    QString FormFontFamilly() const override { return FFormFontFamilly; }
    QString FormFontStyles() const override { return FFormFontStyles; }
    int FormFontColor() const override { return FFormFontColor; }
    QStringList& ProgramHiddenMessages() override { return FHiddenMessages; }
    void SaveProgramHiddenMessages(const QString&) override {}
    void RefreshWindows(bool) override {}
    QString ApplicationName() const override { return FApplicationName; }
    const QDate& Today() const { return FToday; }

private:
    ICalcModuleNG* FModule;
    int FUndoRedoLimit;
    bool FUpperCaseTexts, FCheckHiddenMessages, FKomunikatyPodsumowanie;
    bool FHasOPP = false;
    QString FOPPKrs, FOPPNazwa, FOPPCel;
    QString FFormFontFamilly, FFormFontStyles;
    int FFormFontColor;
    QStringList FHiddenMessages;
    QString FApplicationName;
    QDate FToday;
};

// A settlement of the year rebuilt from its XML (the window's settlement class).
using TPodsumowanieRozliczenieClass =
    std::function<std::unique_ptr<TRozliczenie>(IRozliczenieCore*, const QString&)>;

// Everything a comparison takes from the window, on the UI thread, before any worker starts.
struct TPodsumowanieConvertInput {
    TPodsumowanieRozliczenieClass RozliczenieClass;
    std::shared_ptr<TPodsumowanieConverterCore> Core;
    QString CurrentXML;
    QByteArray Hash;
    TDataTransfer_RodzajRozliczenia CurrentRodzajRozliczenia = rrUndefined;
};

// The outcome of one kind: computed, failed (no amount, the error for the warning) or cancelled.
struct TConvertKindResult {
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia = rrUndefined;
    QString ConvertedXML;
    QString RaportXML;
    QString RaportMessage;
    bool Computed = false;
    bool Failed = false;
    bool Cancelled = false;
    QString Error;
};

// The warning given instead of an amount when a kind could not be computed.
QString PodsumowanieFailedKindMessage(const QString& Error);

// Computes one kind on a private copy; safe on any thread. Stop is looked at between the copy, the
// conversion, the report and the warning; a stop gives a cancelled result.
TConvertKindResult PodsumowanieConvertKind(const TPodsumowanieConvertInput& Input,
                                           TDataTransfer_RodzajRozliczenia Kind,
                                           const std::atomic<bool>& Stop);

// The long-lived worker threads of the comparison. Made and freed on the UI thread; freeing stops and
// joins them (work not yet begun is dropped), so nothing runs once the modules are freed.
class TPodsumowanieWorkers {
public:
    // Count 0: by the machine, from 2 to 4.
    explicit TPodsumowanieWorkers(int Count = 0);
    ~TPodsumowanieWorkers();
    TPodsumowanieWorkers(const TPodsumowanieWorkers&) = delete;
    TPodsumowanieWorkers& operator=(const TPodsumowanieWorkers&) = delete;

    int Count() const { return int(FThreads.size()); }
    bool Stopping() const { return FStopping.load(); }
    // Work runs on a free worker, in the order posted.
    void Post(std::function<void()> Work);
    // Runs on the thread that made the workers, from its event loop (queued).
    void PostToOwner(std::function<void()> Deliver);

private:
    friend class TPodsumowanieWorkersReceiver;
    void Run();
    // Runs the deliveries waiting for the owner.
    void DeliverOutbox();
    std::mutex FLock;
    std::condition_variable FWake;
    std::deque<std::function<void()>> FQueue;
    std::deque<std::function<void()>> FOutbox;
    std::vector<std::thread> FThreads;
    std::atomic<bool> FStopping{false};
    QObject* FReceiver;
};

// One comparison of the window's settlement: the kinds to compute, each on a worker, and the steps that
// report them on the UI thread. It keeps itself alive until its last kind is reported.
class TPodsumowanieConverterThread : public std::enable_shared_from_this<TPodsumowanieConverterThread> {
public:
    struct TKind {
        TDataTransfer_RodzajRozliczenia RodzajRozliczenia = rrUndefined;
        int Index = -1;      // the row's position when the comparison was made
        bool Enabled = true; // a disabled row's kind is listed but not computed
    };
    // Both run on the UI thread: one step per kind (in the order the kinds are done), then the end.
    using TOnKind =
        std::function<void(TPodsumowanieConverterThread&, const TConvertKindResult&, const TKind&)>;
    using TOnEnd = std::function<void(TPodsumowanieConverterThread&)>;

    static std::shared_ptr<TPodsumowanieConverterThread>
    Create(TPodsumowanieConvertInput Input, std::vector<TKind> Kinds, TOnKind OnKind, TOnEnd OnEnd);
    // Hands every kind to the workers; with no kinds the end comes at once (queued).
    void Start(TPodsumowanieWorkers& Workers);
    // Stops the kinds not yet done; their steps still come, marked cancelled, and then the end.
    void Cancel() { FStop.store(true); }
    bool Cancelled() const { return FStop.load(); }
    const TPodsumowanieConvertInput& Input() const { return FInput; }
    const std::vector<TKind>& Kinds() const { return FKinds; }
    int Reported() const { return FReported; }

private:
    TPodsumowanieConverterThread(TPodsumowanieConvertInput Input, std::vector<TKind> Kinds, TOnKind OnKind,
                                 TOnEnd OnEnd);
    void Deliver(const TConvertKindResult& Result, size_t Position);

    TPodsumowanieConvertInput FInput;
    std::vector<TKind> FKinds;
    TOnKind FOnKind;
    TOnEnd FOnEnd;
    std::atomic<bool> FStop{false};
    int FReported = 0; // UI thread only
    TPodsumowanieWorkers* FWorkers = nullptr;
};
