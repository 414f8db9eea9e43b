// The e-form library: builds each queued declaration from the program's data text and its definition,
// checks it, takes the authorisation amount, sends it to the gateway and waits for the receipt. The
// authorisation data goes into the request only: it is never logged, shown or stored.

#include "platform/eformzublib/eform_declaration.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "platform/eformzublib/html_browser_intf.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstring>

namespace eformzublib_cpp {

using namespace eformzublib;

QMutex gWizardLock;
IEFormZubLibWizard* gWizard = nullptr;

IEFormZubLibWizard* Wizard() {
    QMutexLocker lock(&gWizardLock);
    return gWizard;
}

QString Entry(const TGatewayAnswer& a, const QString& pRef, const QString& pXml) {
    QStringList pairs{QStringLiteral("idRef=") + (a.RefId.isEmpty() ? pRef : a.RefId),
                      QStringLiteral("StatusNo=") + QString::number(a.Status),
                      QStringLiteral("StatusTx=") + a.StatusTx};
    if (!a.Upo.isEmpty()) pairs << QStringLiteral("UPO=") + a.Upo;
    if (!pXml.isEmpty()) pairs << QStringLiteral("XML=") + pXml;
    return JoinCommaList(pairs);
}

QString LastOf(const QString& pResult, const char* pName) {
    QString t = ResultTextDecoded(pResult);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList list = SplitCommaList(LineValue(t.split(u'\n'), QString::fromLatin1(pName)));
    return list.isEmpty() ? QString() : list.last();
}

// Waits without blocking the events of the modal wizard.
void Pause(int pMs) {
    QEventLoop loop;
    QTimer::singleShot(pMs, &loop, &QEventLoop::quit);
    loop.exec();
}

class TEFormZubLib : public IEFormZubLibMainExIntf {
public:
    int QueryInterface(const QUuid& IID, void** Obj) override {
        if (!Obj) return int(0x80004003u);
        if (IID == IEFormZubLibMainIntf::IID)
            *Obj = static_cast<IEFormZubLibMainIntf*>(this);
        else if (IID == IEFormZubLibMainExIntf::IID)
            *Obj = static_cast<IEFormZubLibMainExIntf*>(this);
        else {
            *Obj = nullptr;
            return int(0x80004002u);
        }
        _AddRef();
        return 0;
    }
    int _AddRef() override { return ++FRefs; }
    int _Release() override {
        const int n = --FRefs;
        if (n == 0) delete this;
        return n;
    }
    void Reserved1() override {}
    void AddData(const QString& Text) override { FData = Text; }
    void AddDIGX(const QString& DIGXName, const QString& DIGXText) override {
        FDigx.insert(DIGXName.toUpper(), DIGXText);
    }
    void Reserved4() override {}
    int16_t SendForm(const QString& FormSymbol, intptr_t ParentWindow) override {
        return Run(ParentWindow, FormSymbol, nullptr) ? 1 : 0;
    }
    int16_t ShowWizard(intptr_t ParentWindow, int, int, int) override {
        IEFormZubLibWizard* wizard = Wizard();
        // Without the e-filing window nothing is sent.
        return wizard && Run(ParentWindow, QString(), wizard) ? 1 : 0;
    }
    void Reserved7() override {}
    int16_t GetFormData(const QString& ID, QString& Text, int) override {
        if (!FResults.contains(ID)) return 0;
        Text = FResults.value(ID);
        return 1;
    }
    void Reserved9() override {}
    void SetUPOPrintIntf(IEFormZubLibUPOPrint* Value) override { Set(FPrint, Value); }
    void SetGetKwotaPopIntf(IEFormZubLibGetKwotaPop* Value) override { Set(FKwota, Value); }
    void SetOnSaveDataIntf(IEFormZubLibOnSaveData* Value) override { Set(FOnSave, Value); }
    virtual ~TEFormZubLib() {
        Set(FPrint, static_cast<IEFormZubLibUPOPrint*>(nullptr));
        Set(FKwota, static_cast<IEFormZubLibGetKwotaPop*>(nullptr));
        Set(FOnSave, static_cast<IEFormZubLibOnSaveData*>(nullptr));
    }

private:
    template <class T> static void Set(T*& pField, T* pValue) {
        if (pValue) pValue->_AddRef();
        if (T* old = std::exchange(pField, pValue)) old->_Release();
    }

    void Store(const TDataForm& pForm, const QString& pEntry, QStringList& pStatuses) {
        FResults[pForm.ID] = AppendResultEntry(FResults.value(pForm.ID), pEntry);
        if (FOnSave) FOnSave->SaveFormData(pForm.ID, QString());
    }

    // Asks for the receipt until it comes, a refusal comes, or the time is up (the form keeps its 30x).
    void Poll(const TDataForm& pForm, const QString& pRef, TGatewayClient& pClient,
              const TGatewaySettings& pSettings, IEFormZubLibWizard* pWizard, intptr_t pParent,
              QStringList& pStatuses) {
        QElapsedTimer clock;
        clock.start();
        int last = LastOf(FResults.value(pForm.ID), "States").toInt();
        while (true) {
            if (pWizard && pWizard->Cancelled()) return;
            const TGatewayAnswer a = pClient.RequestUPO(pRef);
            if (!a.Ok) {
                pStatuses << pForm.Name + QStringLiteral(": ") + a.Error;
                return;
            }
            if (a.Status != last) {
                Store(pForm, Entry(a, pRef, QString()), pStatuses);
                last = a.Status;
            }
            if (a.Status == 200) {
                pStatuses << pForm.Name + QStringLiteral(": ") + QString::number(a.Status) + u' ' +
                                 a.StatusTx;
                if (FPrint && !a.Upo.isEmpty()) {
                    const QStringList entries = ResultEntries(FResults.value(pForm.ID));
                    const QString xml =
                        entries.isEmpty() ? QString() : EntryValue(entries.last(), QStringLiteral("XML"));
                    FPrint->Exec(pParent, QString::number(a.Status), xml, a.Upo);
                }
                return;
            }
            if (a.Status < 300 || a.Status >= 400 ||
                clock.elapsed() + pSettings.PollIntervalMs > pSettings.PollTimeoutMs) {
                pStatuses << pForm.Name + QStringLiteral(": ") + QString::number(a.Status) + u' ' +
                                 a.StatusTx;
                return;
            }
            Pause(pSettings.PollIntervalMs);
        }
    }

    bool Run(intptr_t pParent, const QString& pOnlySymbol, IEFormZubLibWizard* pWizard) {
        const TDataText text = ParseDataText(FData);
        for (auto it = text.Results.constBegin(); it != text.Results.constEnd(); ++it)
            if (!FResults.contains(it.key())) FResults.insert(it.key(), it.value());
        const TGatewaySettings settings = ReadGatewaySettings();
        if (settings.Url.isEmpty()) {
            if (pWizard)
                pWizard->ShowStatuses(pParent,
                                      {QStringLiteral("Nie ustawiono adresu bramki e-Deklaracji. Podaj go w "
                                                      "ustawieniu „GatewayURL” w sekcji ") +
                                       cEFormSettingsKey + QStringLiteral(".")});
            return false;
        }
        struct TPlan {
            const TDataForm* Form;
            QString Xml, StoredRef;
            bool Send = false, Receipt = false;
        };
        QList<TPlan> plans;
        QStringList actions, failures, statuses;
        for (const TDataForm& f : text.Forms) {
            if (!f.MDID.isEmpty()) continue;
            if (!pOnlySymbol.isEmpty() && f.Symbol.compare(pOnlySymbol, Qt::CaseInsensitive) != 0) continue;
            const QString name = f.Name.isEmpty() ? f.Symbol : f.Name;
            const int stored = LastOf(FResults.value(f.ID), "States").toInt();
            TPlan plan{&f, QString(), LastOf(FResults.value(f.ID), "IdRefs")};
            if (stored >= 200 && stored < 300) {
                actions << name + QStringLiteral(": już złożony, nie zostanie wysłany ponownie");
                continue;
            }
            if (stored > 300 && stored < 400 && !plan.StoredRef.isEmpty()) {
                plan.Receipt = true;
                actions << name + QStringLiteral(": pobranie UPO");
                plans << plan;
                continue;
            }
            QList<const TDataForm*> annexes;
            for (const TDataForm& a : text.Forms)
                if (a.MDID == f.ID) annexes << &a;
            const TDigx digx = ParseDigx(FDigx.value(f.DigXName.toUpper()));
            QStringList faults;
            plan.Xml = BuildDeclaration(digx, f, annexes, faults);
            if (faults.isEmpty()) CheckDeclaration(digx, plan.Xml, name, faults);
            if (!faults.isEmpty()) {
                failures << faults;
                actions << name + QStringLiteral(": nie zostanie wysłany (błędy)");
                continue;
            }
            plan.Send = true;
            actions << name + QStringLiteral(": wysłanie");
            plans << plan;
        }
        if (pWizard && !pWizard->ConfirmPlan(pParent, actions)) return false;
        if (pWizard && !failures.isEmpty()) pWizard->ShowCheckFailures(pParent, failures);
        int64_t kwota = 0;
        bool anySend = false;
        for (const TPlan& p : plans)
            anySend |= p.Send;
        if (anySend) {
            // The program's amount first; when it gives none the wizard asks.
            const bool given =
                (FKwota && FKwota->GetKwota(pParent, kwota)) || (pWizard && pWizard->AskKwota(pParent, kwota));
            if (!given) return false; // cancelled before anything left: the stored texts stay
        }
        TGatewayClient client(settings);
        int done = 0;
        for (const TPlan& p : plans) {
            const TDataForm& f = *p.Form;
            const QString name = f.Name.isEmpty() ? f.Symbol : f.Name;
            if (pWizard) {
                if (pWizard->Cancelled()) break;
                pWizard->Progress(name, done, int(plans.size()));
            }
            QString ref = p.StoredRef;
            if (p.Send) {
                const QString request = AddAuthorisation(p.Xml, kwota);
                const TGatewayAnswer a = client.SendUnsignDocument(request.toUtf8());
                if (!a.Ok) {
                    statuses << name + QStringLiteral(": ") + a.Error;
                    ++done;
                    continue;
                }
                ref = a.RefId;
                Store(f, Entry(a, ref, p.Xml), statuses);
                if (a.Status >= 400 || ref.isEmpty()) {
                    statuses << name + QStringLiteral(": ") + QString::number(a.Status) + u' ' + a.StatusTx;
                    ++done;
                    continue;
                }
            }
            Poll(f, ref, client, settings, pWizard, pParent, statuses);
            ++done;
        }
        if (pWizard) {
            pWizard->Progress(QString(), done, int(plans.size()));
            pWizard->ShowStatuses(pParent, statuses);
        }
        return true;
    }

    std::atomic<int> FRefs{0};
    QString FData;
    QMap<QString, QString> FDigx, FResults;
    IEFormZubLibUPOPrint* FPrint = nullptr;
    IEFormZubLibGetKwotaPop* FKwota = nullptr;
    IEFormZubLibOnSaveData* FOnSave = nullptr;
};

int PutText(char16_t* pBuffer, int pSize, const QString& pText) {
    if (pBuffer && pSize > 0) {
        const int n = std::min<int>(int(pText.size()), pSize - 1);
        if (n > 0) std::memcpy(pBuffer, pText.utf16(), size_t(n) * sizeof(char16_t));
        pBuffer[n] = 0;
    }
    return int(pText.size());
}

std::atomic<THTMLBrowserWindowFunc> gHTMLBrowserWindow{nullptr};

class THTMLBrowser final : public IHTMLBrowserIntf {
public:
    void Show(intptr_t Handle, const char16_t* HTML, const char16_t* Caption, const char16_t* Options) override {
        if (THTMLBrowserWindowFunc f = gHTMLBrowserWindow.load()) f(Handle, HTML, Caption, Options, FEvent);
    }
    void SetEvent(IHTMLBrowserEvent* Event) override { FEvent = Event; }
    void Release() override { delete this; }

private:
    IHTMLBrowserEvent* FEvent = nullptr;
};

} // namespace eformzublib_cpp

extern "C" {

__attribute__((visibility("default"))) void GetHTMLBrowserIntf(void** Intf) {
    if (!Intf) return;
    *Intf = eformzublib_cpp::gHTMLBrowserWindow.load()
                ? static_cast<IHTMLBrowserIntf*>(new eformzublib_cpp::THTMLBrowser())
                : nullptr;
}

__attribute__((visibility("default"))) void SetEFormZubLibHTMLBrowser(THTMLBrowserWindowFunc Func) {
    eformzublib_cpp::gHTMLBrowserWindow.store(Func);
}

__attribute__((visibility("default"))) void GetEFormZubLibMainExIntf(IEFormZubLibMainIntf** Intf) {
    if (!Intf) return;
    try {
        auto* lib = new eformzublib_cpp::TEFormZubLib();
        lib->_AddRef();
        *Intf = lib;
    } catch (...) {
        *Intf = nullptr;
    }
}

__attribute__((visibility("default"))) void SetEFormZubLibWizard(IEFormZubLibWizard* Wizard) {
    QMutexLocker lock(&eformzublib_cpp::gWizardLock);
    eformzublib_cpp::gWizard = Wizard;
}

__attribute__((visibility("default"))) int16_t ReadStatus(intptr_t, const char16_t* RefId, char16_t* OutText,
                                                          int OutTextSize, int32_t* StatusNo,
                                                          char16_t* StatusTx, int StatusTxSize, int, int) {
    try {
        const QString ref = RefId ? QString::fromUtf16(RefId) : QString();
        if (ref.trimmed().isEmpty()) return 0;
        eformzublib::TGatewayClient client(eformzublib::ReadGatewaySettings());
        const eformzublib::TGatewayAnswer a = client.RequestUPO(ref);
        if (!a.Ok) return 0;
        eformzublib_cpp::PutText(OutText, OutTextSize, eformzublib_cpp::Entry(a, ref, QString()));
        if (StatusNo) *StatusNo = a.Status;
        eformzublib_cpp::PutText(StatusTx, StatusTxSize, a.StatusTx);
        return 1;
    } catch (...) {
        return 0;
    }
}
}
