// The tests' gateway as a small program, for trying a sending by hand without the real gateway: it listens
// on 127.0.0.1, points the current user's e-form library settings at itself and puts back what was there
// when it stops (Ctrl+C or a termination signal).
//   --refuse     documents are refused (409), receipt requests too (404)
//   --silent     the answers never come
//   --garbage    the answers are not the gateway's
//   --receipt-after N   the receipt comes after N receipt requests (default 1)
//   --delay MS   the answers come slowly, in pieces this far apart

#include "../test_gateway.h"

#include "platform/eformzublib/eform_gateway.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

const char* const cUsage =
    "Użycie: eform_test_gateway [opcje]\n"
    "Bramka testowa e-Deklaracji na 127.0.0.1; do jej zatrzymania ustawienia biblioteki e-formularzy\n"
    "bieżącego użytkownika wskazują na nią (Ctrl+C kończy i przywraca ustawienia).\n"
    "Opcje:\n"
    "  --refuse            dokumenty są odrzucane (409), zapytania o UPO też (404)\n"
    "  --silent            odpowiedzi nigdy nie przychodzą\n"
    "  --garbage           odpowiedzi nie są odpowiedziami bramki\n"
    "  --receipt-after N   UPO przychodzi po N zapytaniach (domyślnie 1)\n"
    "  --delay MS          odpowiedzi przychodzą powoli, w częściach co MS milisekund\n"
    "  --help              ten opis\n";

const QStringList cNames{QStringLiteral("GatewayURL"), QStringLiteral("CACertificatesFile")};

void Put(const QString& Name, const std::optional<QString>& Value) {
    using platform::TSettingsStore;
    if (Value)
        TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, eformzublib::cEFormSettingsKey, Name,
                                   *Value);
    else
        TSettingsStore::DeleteValue(platform::TRegistryRoot::CurrentUser, eformzublib::cEFormSettingsKey,
                                    Name);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    eform_test::TGatewayScript script;
    script.ReceiptAfterPolls = 1;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--refuse"))
            script.SendMode = script.PollMode = eform_test::TGatewayMode::Refuse;
        else if (a == QLatin1String("--silent"))
            script.SendMode = script.PollMode = eform_test::TGatewayMode::Silent;
        else if (a == QLatin1String("--garbage"))
            script.SendMode = script.PollMode = eform_test::TGatewayMode::Garbage;
        else if (a == QLatin1String("--receipt-after") && i + 1 < args.size())
            script.ReceiptAfterPolls = args[++i].toInt();
        else if (a == QLatin1String("--delay") && i + 1 < args.size())
            script.DelayMs = args[++i].toInt();
        else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(cUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "Nieznana opcja: %s\n%s", qPrintable(a), cUsage);
            return 2;
        }
    }
    ClearProxyEnvironment();
    const TTestCert cert = MakeTestCert(QStringLiteral("IP:127.0.0.1"));
    if (cert.certPem.isEmpty()) {
        std::fprintf(stderr, "Nie udało się utworzyć certyfikatu (openssl).\n");
        return 1;
    }
    QTemporaryDir dir;
    QFile ca(dir.filePath(QStringLiteral("ca.pem")));
    if (!ca.open(QIODevice::WriteOnly) || ca.write(cert.certPem) != cert.certPem.size()) return 1;
    ca.close();
    TLocalServer server(
        [&](const TTestRequest& r) {
            const TTestResponse a = script.Handle(r);
            // The document holds the authorisation data: only the operation and the answer are printed.
            const qsizetype at = a.body.indexOf("<status>");
            std::printf("%s -> %s\n",
                        r.headers.contains("sendUnsignDocument") ? "sendUnsignDocument" : "requestUPO",
                        at < 0 ? "(bez statusu)"
                               : a.body.mid(at + 8, a.body.indexOf('<', at + 8) - at - 8).constData());
            std::fflush(stdout);
            return a;
        },
        cert.certPem, cert.keyPem);
    std::optional<QString> before[2];
    for (int i = 0; i < 2; ++i)
        before[i] = platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser,
                                                        eformzublib::cEFormSettingsKey, cNames[i]);
    Put(cNames[0], server.BaseUrl());
    Put(cNames[1], ca.fileName());
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("Bramka testowa e-Deklaracji: %s (ustawienia w %s). Ctrl+C kończy.\n",
                qPrintable(server.BaseUrl()),
                qPrintable(platform::TSettingsStore::FileName(platform::TRegistryRoot::CurrentUser)));
    std::fflush(stdout);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (gStop) app.quit();
    });
    watch.start(100);
    app.exec();
    for (int i = 0; i < 2; ++i)
        Put(cNames[i], before[i]);
    std::printf("Ustawienia przywrócone.\n");
    return 0;
}
