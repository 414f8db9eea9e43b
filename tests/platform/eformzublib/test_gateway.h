#pragma once
// The answers of the tests' gateway of the e-form library, shared by the window tests and the small
// gateway program of tools/test-gateway: every document is taken with status 301 and the references
// REF1, REF2, ...; a receipt request answers 302 until the receipt is there, then 200 with the receipt of
// the reference asked for. The modes refuse, stay silent or answer garbage.

#include "kit/local_server.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace eform_test {

inline QByteArray GatewayAnswer(const char* Op, const QByteArray& Ref, int Status,
                                const QByteArray& Upo = {}) {
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><" + QByteArray(Op) +
           "Response>" + (Ref.isEmpty() ? QByteArray() : "<refId>" + Ref + "</refId>") + "<status>" +
           QByteArray::number(Status) + "</status><statusOpis>opis " + QByteArray::number(Status) +
           "</statusOpis>" + (Upo.isEmpty() ? QByteArray() : "<upo>" + Upo + "</upo>") + "</" + Op +
           "Response></e:Body></e:Envelope>";
}

enum class TGatewayMode { Normal, Refuse, Silent, Garbage, ServerError, Fault, TooLong };

struct TGatewayScript {
    QStringList Sent;           // the documents taken, authorisation included
    bool Received = false;      // the receipts are there
    int ReceiptAfterPolls = -1; // >= 0: they come by themselves after so many receipt requests
    int Polls = 0;
    TGatewayMode SendMode = TGatewayMode::Normal, PollMode = TGatewayMode::Normal;
    int DelayMs = 0; // > 0: every answer comes slowly, in pieces this far apart

    TTestResponse Handle(const TTestRequest& r) {
        const bool send = r.headers.contains("sendUnsignDocument");
        TTestResponse a;
        switch (send ? SendMode : PollMode) {
        case TGatewayMode::Refuse:
            a.body =
                send ? GatewayAnswer("sendUnsignDocument", {}, 409) : GatewayAnswer("requestUPO", {}, 404);
            return a;
        case TGatewayMode::Silent:
            a.body = QByteArray(8192, ' ');
            a.chunkDelayMs = 3600 * 1000;
            return a;
        case TGatewayMode::Garbage:
            a.body = "<html>nie ta usługa</html";
            return a;
        case TGatewayMode::ServerError:
            a.status = 500;
            a.reason = "Internal Server Error";
            return a;
        case TGatewayMode::Fault:
            a.status = 500;
            a.reason = "Internal Server Error";
            a.body =
                "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault>"
                "<faultcode>e:Server</faultcode><faultstring>Błąd bramki</faultstring></e:Fault></e:Body>"
                "</e:Envelope>";
            return a;
        case TGatewayMode::TooLong:
            a.body = QByteArray(64 << 10, 'x');
            return a;
        case TGatewayMode::Normal:
            break;
        }
        a.chunkDelayMs = DelayMs;
        if (send) {
            const qsizetype at = r.body.indexOf("<ns:document>") + 13;
            Sent << QString::fromUtf8(
                QByteArray::fromBase64(r.body.mid(at, r.body.indexOf("</ns:document>") - at)));
            a.body = GatewayAnswer("sendUnsignDocument", "REF" + QByteArray::number(Sent.size()), 301);
        } else {
            ++Polls;
            if (ReceiptAfterPolls >= 0 && Polls > ReceiptAfterPolls) Received = true;
            const qsizetype at = r.body.indexOf("<ns:refId>") + 10;
            const QByteArray ref = r.body.mid(at, r.body.indexOf("</ns:refId>") - at);
            a.body = Received ? GatewayAnswer("requestUPO", {}, 200,
                                              "&lt;Potwierdzenie&gt;&lt;NumerReferencyjny&gt;" + ref +
                                                  "&lt;/NumerReferencyjny&gt;&lt;/Potwierdzenie&gt;")
                              : GatewayAnswer("requestUPO", {}, 302);
        }
        if (DelayMs > 0) a.body += QByteArray(12000, ' ');
        return a;
    }
};

} // namespace eform_test
