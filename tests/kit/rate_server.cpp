/*
 * Starts the local HTTPS server with a handler that picks a ready body by exact path and query, or
 * by prefix for the USD series, so whatever follows that prefix gets the same answer.
 */
#include "kit/rate_server.h"

#include "services/https_client.h"

std::unique_ptr<TLocalServer> StartRateServer(const TRateData& data) {
    ClearProxyEnvironment();
    SetSystemProxyReader([] { return THTTPAddress(); });
    const TTestCert cert = MakeTestCert("IP:127.0.0.1");
    TrustTestCert(cert.certPem);
    // The handler holds its own copy of data, so the caller's may go away while the server runs.
    return std::make_unique<TLocalServer>(
        [data](const TTestRequest& r) {
            const QByteArray t = r.target;
            if (t == "/api/exchangerates/tables/a?format=json") return TTestResponse{200, "OK", data.tableA};
            if (t == "/api/exchangerates/tables/b?format=json") return TTestResponse{200, "OK", data.tableB};
            if (t == "/api/exchangerates/tables/c?format=json") return TTestResponse{200, "OK", data.tableC};
            if (t.startsWith("/api/exchangerates/rates/a/USD/"))
                return TTestResponse{200, "OK", data.seriesUsdA};
            return TTestResponse{404, "Not Found", "404 NotFound - Not Found - Brak danych"};
        },
        cert.certPem, cert.keyPem);
}
