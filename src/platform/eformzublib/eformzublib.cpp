// The e-form library: builds each queued declaration from the program's data text and its definition,
// checks it, takes the authorisation amount, sends it to the gateway and waits for the receipt. The
// authorisation data goes into the request only: it is never logged, shown or stored.

#include "platform/eformzublib/eform_declaration.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "platform/eformzublib/html_browser_intf.h"
#include "platform/settings_store.h"

#include <QDateTime>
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

// The program's own words for the gateway's status codes; a code it does not know keeps the gateway's text.
QString StatusText(int pCode, const QString& pGatewayText) {
    static const QMap<int, QString> texts{
        {100, QStringLiteral("rozpoczęto przetwarzanie dokumentu")},
        {101, QStringLiteral("trwa weryfikacja dokumentu")},
        {200, QStringLiteral("dokument przyjęty, UPO wydane")},
        {300, QStringLiteral("bramka nie ma dokumentu o tym numerze referencyjnym")},
        {301, QStringLiteral("dokument w trakcie przetwarzania")},
        {302, QStringLiteral("dokument wstępnie przetworzony")},
        {303, QStringLiteral("dokument w trakcie weryfikacji")},
        {400, QStringLiteral("przetwarzanie dokumentu zakończone błędem")},
        {401, QStringLiteral("dokument niezgodny ze schematem")},
        {402, QStringLiteral("brak pełnomocnictwa do podpisania deklaracji")},
        {403, QStringLiteral("dokument z niepoprawnym podpisem")},
        {408, QStringLiteral("dokument zawiera błędy uniemożliwiające jego przetworzenie")},
        {409, QStringLiteral("dokument zawiera niewłaściwą liczbę lub rodzaj elementów")},
        {410, QStringLiteral("przesłany plik nie jest dokumentem XML")},
        {411, QStringLiteral("taki dokument został już złożony")},
        {412,
         QStringLiteral("dane autoryzujące (kwota przychodu, identyfikator, imię, nazwisko, data urodzenia) "
                        "niezgodne z danymi urzędu")},
        {413, QStringLiteral("dokument nie zawiera wymaganych danych autoryzujących")},
        {414, QStringLiteral("błąd w danych autoryzujących")},
    };
    if (const auto it = texts.constFind(pCode); it != texts.constEnd()) return *it;
    return pGatewayText.trimmed().isEmpty() ? QStringLiteral("status nieznany programowi")
                                            : pGatewayText.trimmed();
}

// The gateway's refusals of the authorisation data (the amount among them).
bool RefusesAuthorisation(int pCode) {
    return pCode >= 412 && pCode <= 414;
}

// What the person does after a refusal: the document was not filed, except for 411.
QString AfterRefusal(int pCode) {
    if (pCode == 411)
        return QStringLiteral("Nie wysyłaj go ponownie; aby zmienić złożone zeznanie, złóż jego korektę.");
    const QString notFiled = QStringLiteral("Dokument nie został złożony. ");
    if (RefusesAuthorisation(pCode))
        return notFiled +
               QStringLiteral("Sprawdź kwotę przychodu z zeznania za 2021 r. oraz identyfikator, imię, "
                              "nazwisko i datę urodzenia podatnika, popraw je i wyślij ponownie.");
    if (pCode == 402)
        return notFiled + QStringLiteral("Podpisujący musi mieć pełnomocnictwo złożone w urzędzie (UPL-1); "
                                         "złóż je albo podpisz zeznanie jako podatnik i wyślij ponownie.");
    if (pCode == 408 || pCode == 409)
        return notFiled +
               QStringLiteral("Sprawdź zeznanie i jego załączniki (czy są dołączone wszystkie i czy "
                              "ich liczba w zeznaniu się zgadza), popraw je i wyślij ponownie.");
    return notFiled + QStringLiteral("Sprawdź zeznanie, popraw je i wyślij ponownie.");
}

// "409 – dokument zawiera …": the code with the program's text.
QString StatusLine(int pCode, const QString& pGatewayText) {
    return QString::number(pCode) + QStringLiteral(" – ") + StatusText(pCode, pGatewayText);
}

QString Entry(const TGatewayAnswer& a, const QString& pRef, const QString& pXml) {
    QStringList pairs{QStringLiteral("idRef=") + (a.RefId.isEmpty() ? pRef : a.RefId),
                      QStringLiteral("StatusNo=") + QString::number(a.Status),
                      QStringLiteral("StatusTx=") + (a.Ok ? StatusText(a.Status, a.StatusTx) : a.Error)};
    if (!a.Upo.isEmpty()) pairs << QStringLiteral("UPO=") + a.Upo;
    if (!pXml.isEmpty()) pairs << QStringLiteral("XML=") + pXml;
    if (!a.Ok && a.MayHaveArrived) pairs << cMayHaveArrivedPair + QStringLiteral("=1");
    if (!a.Ok && a.MayHaveArrived && a.Answered) pairs << cAnsweredPair + QStringLiteral("=1");
    return JoinCommaList(pairs);
}

QString LastOf(const QString& pResult, const char* pName) {
    QString t = ResultTextDecoded(pResult);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList list = SplitCommaList(LineValue(t.split(u'\n'), QString::fromLatin1(pName)));
    return list.isEmpty() ? QString() : list.last();
}

// The library's worker: building, checking and every gateway request run on its thread while the calling
// thread turns a local event loop, so the wizard repaints and every callback stays on the calling thread.
class TLibWorker {
public:
    TLibWorker() {
        FThread.start();
        FContext.moveToThread(&FThread);
    }
    ~TLibWorker() {
        FThread.quit();
        FThread.wait();
    }
    // Runs Work there and waits; with a wizard, its Cancelled raises Abort while waiting.
    // Tick, when given, runs on the calling thread once a second while Work runs.
    template <class F>
    void Run(F&& Work, IEFormZubLibWizard* pWizard = nullptr, std::atomic<bool>* pAbort = nullptr,
             const std::function<void()>& Tick = {}) {
        QEventLoop loop;
        std::exception_ptr error;
        QMetaObject::invokeMethod(
            &FContext,
            [&] {
                try {
                    Work();
                } catch (...) {
                    error = std::current_exception();
                }
                QMetaObject::invokeMethod(
                    &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        QTimer watch;
        if (pWizard && pAbort) {
            QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
                if (pWizard->Cancelled()) pAbort->store(true);
            });
            watch.start(50);
        }
        QTimer ticker;
        if (Tick) {
            QObject::connect(&ticker, &QTimer::timeout, &loop, Tick);
            ticker.start(1000);
        }
        loop.exec();
        if (error) std::rethrow_exception(error);
    }

private:
    QThread FThread;
    QObject FContext;
};

// What the window says while a request waits for the gateway: how long it may still wait before giving up.
std::function<void()> WaitingLine(IEFormZubLibWizard* pWizard, const QString& pWhat,
                                  const TGatewaySettings& pSettings,
                                  const std::atomic<qint64>& pLastActivity) {
    return [=, &pLastActivity] {
        const qint64 idle = QDateTime::currentMSecsSinceEpoch() - pLastActivity.load();
        const qint64 left = std::max<qint64>(0, (pSettings.InactivityMs - idle + 999) / 1000);
        pWizard->Progress(
            pWhat +
                QStringLiteral("\nCzekam na odpowiedź bramki e-Deklaracji: jeszcze najwyżej %1 s.").arg(left),
            -1, -1);
    };
}

// Waits without blocking the events of the modal wizard; Przerwij ends the wait.
void Pause(int pMs, IEFormZubLibWizard* pWizard) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < pMs) {
        if (pWizard && pWizard->Cancelled()) return;
        QEventLoop loop;
        QTimer::singleShot(std::min<qint64>(50, pMs - clock.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// BeginRun now, EndRun on every way out.
struct TWizardRun {
    IEFormZubLibWizard* W;
    TWizardRun(IEFormZubLibWizard* pWizard, intptr_t pParent) : W(pWizard) { W->BeginRun(pParent); }
    ~TWizardRun() { W->EndRun(); }
};

// A sending without a usable answer has no reference number: its status cannot be asked for.
// Without an answer nothing is known of the document's fate: the line says only what is known.
QString Failed(const QString& pName, const TGatewayAnswer& a) {
    if (!a.MayHaveArrived) return pName + QStringLiteral(": nie wysłano. ") + a.Error;
    return pName + (a.Answered ? QStringLiteral(": ") : QStringLiteral(": brak odpowiedzi bramki. ")) +
           a.Error + u' ' + MayHaveArrivedCaution();
}

// The authorisation amounts given in this run of the program, by signer; in memory only.
QMap<QString, int64_t>& SessionKwoty() {
    static QMap<QString, int64_t> kwoty;
    return kwoty;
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
    // One form without the plan page, through the same window.
    int16_t SendForm(const QString& FormSymbol, intptr_t ParentWindow) override {
        IEFormZubLibWizard* wizard = Wizard();
        return wizard && !FormSymbol.trimmed().isEmpty() && Run(ParentWindow, FormSymbol, wizard) ? 1 : 0;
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

    // Asks for the receipt until it comes, a refusal comes, the time is up or the user stops the wait (the
    // form keeps its 30x and asks again at the next sending).
    void Poll(const TDataForm& pForm, const QString& pName, const QString& pRef, TLibWorker& pWorker,
              const TGatewaySettings& pSettings, IEFormZubLibWizard* pWizard, intptr_t pParent,
              QStringList& pStatuses) {
        QElapsedTimer clock;
        clock.start();
        int last = LastOf(FResults.value(pForm.ID), "States").toInt();
        const QString waiting = QStringLiteral(" UPO zostanie pobrane przy następnej wysyłce.");
        while (true) {
            if (pWizard->Cancelled()) {
                pStatuses << pName + QStringLiteral(": przerwano oczekiwanie na UPO (status ") +
                                 QString::number(last) + u')' + u'.' + waiting;
                return;
            }
            const QString what = QStringLiteral("Oczekiwanie na UPO: ") + pName;
            pWizard->Progress(what, -1, -1);
            std::atomic<bool> abort{false};
            std::atomic<qint64> lastActivity{QDateTime::currentMSecsSinceEpoch()};
            TGatewayAnswer a;
            pWorker.Run(
                [&] {
                    TGatewayClient client(pSettings);
                    client.SetAbortFlag(&abort);
                    client.SetActivityClock(&lastActivity);
                    a = client.RequestUPO(pRef);
                },
                pWizard, &abort, WaitingLine(pWizard, what, pSettings, lastActivity));
            if (!a.Ok) {
                pStatuses << (abort ? pName + QStringLiteral(": przerwano oczekiwanie na UPO (status ") +
                                          QString::number(last) + QStringLiteral(").") + waiting
                                    : pName + QStringLiteral(": ") + a.Error +
                                          (last > 300 && last < 400 ? waiting : QString()));
                return;
            }
            if (a.Status != last) {
                Store(pForm, Entry(a, pRef, QString()), pStatuses);
                last = a.Status;
            }
            if (a.Status == 200) {
                pStatuses << pName + QStringLiteral(": ") + StatusLine(a.Status, a.StatusTx) +
                                 QStringLiteral(", nr ref. ") + pRef;
                if (FPrint && !a.Upo.isEmpty()) {
                    const QStringList entries = ResultEntries(FResults.value(pForm.ID));
                    const QString xml =
                        entries.isEmpty() ? QString() : EntryValue(entries.last(), QStringLiteral("XML"));
                    FPrint->Exec(pParent, QString::number(a.Status), xml, a.Upo);
                }
                return;
            }
            const bool pending = a.Status > 300 && a.Status < 400;
            if (!pending || clock.elapsed() + pSettings.PollIntervalMs > pSettings.PollTimeoutMs) {
                pStatuses << pName + QStringLiteral(": ") + StatusLine(a.Status, a.StatusTx) +
                                 QStringLiteral(", nr ref. ") + pRef +
                                 (pending           ? waiting
                                  : a.Status >= 400 ? QStringLiteral(". ") + AfterRefusal(a.Status)
                                                    : QString());
                return;
            }
            Pause(pSettings.PollIntervalMs, pWizard);
        }
    }

    struct TPlan {
        const TDataForm* Form;
        QString Name, Xml, StoredRef;
        bool Send = false, Receipt = false;
    };

    // Builds and checks every form to send (on the worker): the plan, its action lines and the check faults.
    void MakePlans(const TDataText& pText, const QString& pOnlySymbol, QList<TPlan>& pPlans,
                   QStringList& pActions, QStringList& pFailures) const {
        for (const TDataForm& f : pText.Forms) {
            if (!f.MDID.isEmpty()) continue;
            if (!pOnlySymbol.isEmpty() && f.Symbol.compare(pOnlySymbol, Qt::CaseInsensitive) != 0) continue;
            const QString name = f.Name.isEmpty() ? f.Symbol : f.Name;
            const int stored = LastOf(FResults.value(f.ID), "States").toInt();
            TPlan plan{&f, name, QString(), LastOf(FResults.value(f.ID), "IdRefs")};
            if (stored >= 200 && stored < 300) {
                pActions << name + QStringLiteral(": już złożony, nie zostanie wysłany ponownie");
                continue;
            }
            if (stored > 300 && stored < 400 && !plan.StoredRef.isEmpty()) {
                plan.Receipt = true;
                pActions << name + QStringLiteral(": pobranie UPO");
                pPlans << plan;
                continue;
            }
            QList<const TDataForm*> annexes;
            for (const TDataForm& a : pText.Forms)
                if (a.MDID == f.ID) annexes << &a;
            const TDigx digx = ParseDigx(FDigx.value(f.DigXName.toUpper()));
            QStringList faults;
            plan.Xml = BuildDeclaration(digx, f, annexes, faults);
            if (faults.isEmpty()) CheckDeclaration(digx, plan.Xml, name, faults);
            if (!faults.isEmpty()) {
                pFailures << faults;
                pActions << name + QStringLiteral(": nie zostanie wysłany (błędy)");
                continue;
            }
            plan.Send = true;
            // The last attempt may have filed it already: said before it goes again.
            const QStringList entries = ResultEntries(FResults.value(f.ID));
            const QString last = entries.isEmpty() ? QString() : entries.last();
            pActions << name + QStringLiteral(": wysłanie") +
                            (EntryValue(last, cMayHaveArrivedPair) != u"1" ? QString()
                             : EntryValue(last, cAnsweredPair) == u"1"
                                 ? QStringLiteral(
                                       ". Bramka odpowiedziała na poprzednią wysyłkę nieczytelnie. ") +
                                       MayHaveArrivedCaution()
                                 : QStringLiteral(". Poprzednia wysyłka nie dostała odpowiedzi bramki. ") +
                                       MayHaveArrivedCaution());
            pPlans << plan;
        }
    }

    // With the plan page (the wizard) or without it (one form of SendForm): the window opens once and
    // always closes; nothing to send or fetch answers false.
    bool Run(intptr_t pParent, const QString& pOnlySymbol, IEFormZubLibWizard* pWizard) {
        const TDataText text = ParseDataText(FData);
        for (auto it = text.Results.constBegin(); it != text.Results.constEnd(); ++it)
            if (!FResults.contains(it.key())) FResults.insert(it.key(), it.value());
        const TWizardRun run(pWizard, pParent);
        const TGatewaySettings settings = ReadGatewaySettings();
        if (settings.Url.isEmpty()) {
            // No window of the program sets the address: the file and the line to add are named.
            pWizard->ShowStatuses(
                pParent,
                {QStringLiteral("Nie ustawiono adresu bramki e-Deklaracji, więc nic nie wysłano. Dopisz "
                                "adres w pliku ustawień programu %1, w sekcji [%2], wierszem "
                                "GatewayURL=https://… i wyślij ponownie.")
                     .arg(platform::TSettingsStore::FileName(platform::TRegistryRoot::CurrentUser),
                          cEFormSettingsKey)});
            return false;
        }
        TLibWorker worker;
        QList<TPlan> plans;
        QStringList actions, failures, statuses;
        pWizard->Progress(QStringLiteral("Sprawdzanie deklaracji"), -1, -1);
        worker.Run([&] { MakePlans(text, pOnlySymbol, plans, actions, failures); });
        if (pOnlySymbol.isEmpty()) {
            if (!pWizard->ConfirmPlan(pParent, actions, failures, !plans.isEmpty()) || plans.isEmpty())
                return false;
        } else if (plans.isEmpty()) {
            pWizard->ShowStatuses(pParent, actions + failures);
            return false;
        }
        // One amount per signer, asked once in a run of the program: the window says what it is and offers
        // the program's reading of last year's settlement file.
        QMap<QString, int64_t>& kwoty = SessionKwoty();
        for (const TPlan& p : plans) {
            if (!p.Send) continue;
            const TSigner signer = DeclarationSigner(p.Xml);
            if (kwoty.contains(signer.Id())) continue;
            int64_t kwota = 0;
            pWizard->Progress(QStringLiteral("Kwota autoryzacji: ") + signer.Text(), -1, -1);
            std::function<bool(int64_t&)> fromFile;
            if (FKwota) fromFile = [this, pParent](int64_t& k) { return FKwota->GetKwota(pParent, k); };
            if (!pWizard->AskKwota(pParent, signer.Text(), kwota, fromFile))
                return false; // cancelled before anything left: the stored texts stay
            kwoty.insert(signer.Id(), kwota);
        }
        const int total = int(plans.size());
        int done = 0;
        for (const TPlan& p : plans) {
            const TDataForm& f = *p.Form;
            if (pWizard->Cancelled()) {
                statuses << p.Name + QStringLiteral(": przerwano, nie wysłano");
                continue;
            }
            QString ref = p.StoredRef;
            if (p.Send) {
                const QString what =
                    QStringLiteral("Wysyłanie: %1 (%2/%3)").arg(p.Name).arg(done + 1).arg(total);
                pWizard->Progress(what, done, total);
                const QString request = AddAuthorisation(p.Xml, kwoty.value(DeclarationSigner(p.Xml).Id()));
                TGatewayAnswer a;
                std::atomic<qint64> lastActivity{QDateTime::currentMSecsSinceEpoch()};
                // A sending under way is never given up: its reference would be lost.
                worker.Run(
                    [&] {
                        TGatewayClient client(settings);
                        client.SetActivityClock(&lastActivity);
                        a = client.SendUnsignDocument(request.toUtf8());
                    },
                    nullptr, nullptr, WaitingLine(pWizard, what, settings, lastActivity));
                if (!a.Ok) {
                    // The form's state is this attempt's: no reference, nothing received for sure.
                    Store(f, Entry(a, QString(), p.Xml), statuses);
                    statuses << Failed(p.Name, a);
                    ++done;
                    continue;
                }
                ref = a.RefId;
                Store(f, Entry(a, ref, p.Xml), statuses);
                if (a.Status >= 400 || ref.isEmpty()) {
                    // Only a refusal of the authorisation data makes the next sending ask for the amount
                    // again.
                    if (RefusesAuthorisation(a.Status)) kwoty.remove(DeclarationSigner(p.Xml).Id());
                    statuses << p.Name + QStringLiteral(": odrzucony, ") + StatusLine(a.Status, a.StatusTx) +
                                    QStringLiteral(". ") + AfterRefusal(a.Status);
                    ++done;
                    continue;
                }
            }
            Poll(f, p.Name, ref, worker, settings, pWizard, pParent, statuses);
            ++done;
            pWizard->Progress(QString(), done, total);
        }
        pWizard->ShowStatuses(pParent, statuses);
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
    void Show(intptr_t Handle, const char16_t* HTML, const char16_t* Caption,
              const char16_t* Options) override {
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

// The authorisation amounts remembered in this run are forgotten (a test starting afresh, a user logging
// off).
__attribute__((visibility("default"))) void ForgetEFormZubLibKwoty() {
    eformzublib_cpp::SessionKwoty().clear();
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
        const eformzublib::TGatewaySettings settings = eformzublib::ReadGatewaySettings();
        eformzublib::TGatewayAnswer a;
        eformzublib_cpp::TLibWorker worker;
        worker.Run([&] { a = eformzublib::TGatewayClient(settings).RequestUPO(ref); });
        if (!a.Ok) {
            // The reason goes back in the status text, for the caller to show.
            eformzublib_cpp::PutText(StatusTx, StatusTxSize, a.Error);
            return 0;
        }
        eformzublib_cpp::PutText(OutText, OutTextSize, eformzublib_cpp::Entry(a, ref, QString()));
        if (StatusNo) *StatusNo = a.Status;
        eformzublib_cpp::PutText(StatusTx, StatusTxSize, eformzublib_cpp::StatusText(a.Status, a.StatusTx));
        return 1;
    } catch (...) {
        return 0;
    }
}
}
