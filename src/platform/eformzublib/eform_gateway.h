#pragma once
// The tax administration's gateway as the library reaches it: SOAP 1.1 over HTTPS, certificates always
// checked, the proxy from the environment, every wait bounded by the library's settings.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

namespace eformzublib {

// The library's section of the settings store.
inline const QString cEFormSettingsKey = QStringLiteral("Software\\Kvo_software\\R2022\\eFormZubLib");

struct TGatewaySettings {
    QString Url;                // "GatewayURL": empty until set; https only
    QString CAFile;             // "CACertificatesFile": further trusted roots (PEM)
    int PollIntervalMs = 5000;  // "PollIntervalMs"
    int PollTimeoutMs = 120000; // "PollTimeoutMs"
    int InactivityMs = 60000;   // "InactivityTimeoutMs"
    qint64 BodyCap = 8 << 20;   // "BodyCapBytes"
};
TGatewaySettings ReadGatewaySettings();

struct TGatewayAnswer {
    bool Ok = false; // the gateway answered with a status
    // No readable answer came after the request went out: the gateway may have taken the document.
    bool MayHaveArrived = false;
    bool Answered = false; // an answer came but could not be read
    QString Error;         // why not, in Polish
    QString RefId, StatusTx, Upo;
    int Status = 0;
};

class TGatewayClient {
public:
    explicit TGatewayClient(TGatewaySettings Settings) : FSettings(std::move(Settings)) {}
    TGatewayAnswer SendUnsignDocument(const QByteArray& Document);
    TGatewayAnswer RequestUPO(const QString& RefId);
    // Set from another thread, the request under way is given up (only for requests that change nothing).
    void SetAbortFlag(const std::atomic<bool>* Flag) { FAbort = Flag; }
    // Set on each sign of life of the request under way (milliseconds since the epoch), so another thread
    // can tell how long the wait may still last.
    void SetActivityClock(std::atomic<qint64>* Clock) { FActivity = Clock; }

private:
    TGatewayAnswer Call(const QByteArray& Action, const QByteArray& Body);
    TGatewaySettings FSettings;
    const std::atomic<bool>* FAbort = nullptr;
    std::atomic<qint64>* FActivity = nullptr;
};

// The gateway's answer to a finished request: its body, HTTP status (0: none), whether the connection failed,
// whether the request had gone out, and the connection's error text.
TGatewayAnswer ReadGatewayAnswer(const QByteArray& Data, int Http, bool Failed, bool Uploaded,
                                 const QString& ErrorText);

// The result text kept per form: states, references and one data entry per state.
QString ResultTextDecoded(const QString& Text);
QStringList ResultEntries(const QString& Text);
// Appends one state with its entry ("idRef=...,StatusNo=...,StatusTx=...,UPO=...,XML=..."); an entry
// without XML takes the XML of an earlier entry of the same reference.
QString AppendResultEntry(const QString& Result, const QString& Entry);
QString EntryValue(const QString& Entry, const QString& Name);
// An entry's pair telling that the attempt got no readable answer after the document went out.
inline const QString cMayHaveArrivedPair = QStringLiteral("MayHaveArrived");
// Beside it: an answer came but could not be read (without it: none came).
inline const QString cAnsweredPair = QStringLiteral("Answered");
// Said wherever such an attempt is shown or a new sending of its document is offered.
QString MayHaveArrivedCaution();

} // namespace eformzublib
