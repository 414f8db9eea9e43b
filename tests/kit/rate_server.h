#pragma once
// The exchange-rate service on 127.0.0.1 over HTTPS, answering with the rates a test gives.

#include "kit/local_server.h"

#include <memory>

// The service's answers in its JSON: the current tables A, B and C and the USD series of table A. Any
// other path gets the service's 404.
struct TRateData {
    QByteArray tableA, tableB, tableC, seriesUsdA;
};

// The server with its certificate trusted and the environment's and system's proxies out of the way; the
// service's address for the settings is BaseUrl() + "/".
std::unique_ptr<TLocalServer> StartRateServer(const TRateData& data);
