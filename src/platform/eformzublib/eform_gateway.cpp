/*
 * Exchanges SOAP messages with the e-Deklaracje gateway and keeps the result texts that record its
 * answers. Both requests go through Call, which runs one HTTPS exchange in a local event loop and
 * returns when it is over; ReadGatewayAnswer then interprets the body without touching the
 * network. An answer also tells whether the document may have reached the gateway, which matters
 * before it is sent again. The functions after that handle stored results: ResultEntries reads the
 * packing that AppendResultEntry writes, so the two have to change together.
 */
#include "platform/eformzublib/eform_gateway.h"

#include "platform/eformzublib/eform_declaration.h"
#include "platform/settings_store.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <pugixml.hpp>
#include <zlib.h>

namespace eform_gateway_cpp {

using namespace eformzublib;

const QByteArray cNs = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

// Only a positive whole number counts. A missing entry, other text, zero or a negative number
// gives the default, so a bad entry cannot turn a timeout or a size limit into 0.
int SettingInt(const QString& pName, int pDefault) {
    bool ok = false;
    const int v =
        platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, cEFormSettingsKey, pName)
            .value_or(QString())
            .toInt(&ok);
    return ok && v > 0 ? v : pDefault;
}

// pInner is put in as ready XML, so the callers have to escape or encode their values first. The
// "ns" prefix they use is declared here.
QByteArray Envelope(const QByteArray& pInner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns=\"" +
           cNs + "\"><soapenv:Body>" + pInner + "</soapenv:Body></soapenv:Envelope>";
}

// The ampersand has to go first, otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
// Quotes are left alone, so the result suits element content but not attributes.
QString Escape(QString s) {
    return s.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

// Prefixes are ignored because the sender of a SOAP answer chooses its own. Only elements below
// pNode are searched, and a null node, which tests as false, means there was none.
pugi::xml_node FindLocal(pugi::xml_node pNode, const char* pLocal) {
    for (const pugi::xpath_node& x : pNode.select_nodes(".//*")) {
        const char* n = x.node().name();
        const char* colon = std::strchr(n, ':');
        if (std::strcmp(colon ? colon + 1 : n, pLocal) == 0) return x.node();
    }
    return {};
}

QNetworkProxy EnvironmentProxy() {
    // The lower-case name has precedence. A variable that is empty or yields no host passes the
    // turn to the next one.
    for (const char* v : {"https_proxy", "HTTPS_PROXY"}) {
        const QString text = qEnvironmentVariable(v);
        if (text.isEmpty()) continue;
        // Reading it as user input also accepts a plain "host:port" without a scheme. A missing
        // port becomes 8080.
        const QUrl url = QUrl::fromUserInput(text);
        if (url.isValid() && !url.host().isEmpty())
            return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), quint16(url.port(8080)),
                                 url.userName(), url.password());
    }
    // Naming NoProxy outright makes the manager connect directly instead of using a proxy set for
    // the whole application.
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

QByteArray Deflate(const QByteArray& pData) {
    // compressBound gives the largest size the output can take; compress2 then puts the real
    // length into len and the array is cut to it. A failure returns an empty array.
    uLongf len = compressBound(uLong(pData.size()));
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &len,
                  reinterpret_cast<const Bytef*>(pData.constData()), uLong(pData.size()), 9) != Z_OK)
        return {};
    out.resize(qsizetype(len));
    return out;
}

// Output is appended to pOut block by block, so a failed call can leave part of the data there,
// and the caller must discard it. Only a stream that reached its proper end counts as success.
bool Inflate(const QByteArray& pData, QByteArray& pOut) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pData.constData()));
    z.avail_in = uInt(pData.size());
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        // With a truncated stream inflate runs out of input and returns Z_BUF_ERROR, which ends
        // the loop and makes the result false.
        rc = inflate(&z, Z_NO_FLUSH);
        pOut.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        // Stops data that unpacks to more than 64 MiB (64 << 20 = 67108864 bytes), so a small
        // stored text cannot fill the memory. This is tested after each block, hence the limit is
        // passed by 16 KiB at most.
        if (pOut.size() > (64 << 20)) rc = Z_DATA_ERROR;
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

QString FromAnsi(const QByteArray& b) {
    // Whether a decoder for this name exists depends on the Qt build. Latin-1 as the fallback
    // keeps names, digits and separators intact, but some letters may come out different.
    QStringDecoder d("windows-1250");
    return d.isValid() ? QString(d(b)) : QString::fromLatin1(b);
}

QString UnreadableAnswer() {
    return QStringLiteral("Bramka e-Deklaracji odpowiedziała, ale jej odpowiedzi nie można odczytać.");
}

} // namespace eform_gateway_cpp

namespace eformzublib {

TGatewaySettings ReadGatewaySettings() {
    using namespace eform_gateway_cpp;
    TGatewaySettings s;
    s.Url = platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, cEFormSettingsKey,
                                                QStringLiteral("GatewayURL"))
                .value_or(QString())
                .trimmed();
    s.CAFile = platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, cEFormSettingsKey,
                                                   QStringLiteral("CACertificatesFile"))
                   .value_or(QString());
    // Each field's present value is handed over as the default, so the defaults stay with
    // TGatewaySettings.
    s.PollIntervalMs = SettingInt(QStringLiteral("PollIntervalMs"), s.PollIntervalMs);
    s.PollTimeoutMs = SettingInt(QStringLiteral("PollTimeoutMs"), s.PollTimeoutMs);
    s.InactivityMs = SettingInt(QStringLiteral("InactivityTimeoutMs"), s.InactivityMs);
    s.BodyCap = SettingInt(QStringLiteral("BodyCapBytes"), int(s.BodyCap));
    return s;
}

TGatewayAnswer TGatewayClient::SendUnsignDocument(const QByteArray& Document) {
    using namespace eform_gateway_cpp;
    // Base64 uses no character that XML would need escaped, so the document goes in without
    // Escape.
    return Call("sendUnsignDocument",
                Envelope("<ns:sendUnsignDocument><ns:document>" + Document.toBase64() +
                         "</ns:document><ns:language>pl</ns:language><ns:signatureType>PIT</ns:signatureType>"
                         "</ns:sendUnsignDocument>"));
}

TGatewayAnswer TGatewayClient::RequestUPO(const QString& RefId) {
    using namespace eform_gateway_cpp;
    return Call("requestUPO", Envelope("<ns:requestUPO><ns:refId>" + Escape(RefId).toUtf8() +
                                       "</ns:refId><ns:language>pl</ns:language></ns:requestUPO>"));
}

TGatewayAnswer TGatewayClient::Call(const QByteArray& Action, const QByteArray& Body) {
    using namespace eform_gateway_cpp;
    TGatewayAnswer answer;
    const QUrl url(FSettings.Url);
    // Checked before a connection is opened: the declaration holds personal data and must not
    // travel over plain http.
    if (FSettings.Url.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https")) {
        answer.Error = QStringLiteral("Adres bramki e-Deklaracji musi być adresem https://.");
        return answer;
    }
    QNetworkAccessManager manager;
    manager.setProxy(EnvironmentProxy());
    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!FSettings.CAFile.isEmpty()) {
        QFile ca(FSettings.CAFile);
        // The certificates from the file are added to the default ones and do not replace them. A
        // file that cannot be opened adds nothing.
        if (ca.open(QIODevice::ReadOnly)) ssl.addCaCertificates(QSslCertificate::fromData(ca.readAll()));
    }
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", "\"" + cNs + "/" + Action + "\"");
    // Redirects are not followed, so the document goes only to the configured address. A 3xx
    // answer ends up among the statuses other than 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.post(request, Body);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    bool timedOut = false, tooBig = false, aborted = false, uploaded = false;
    QTimer abortCheck;
    if (FAbort) {
        // FAbort is a flag that sends no signal, so it is polled every 50 ms. The handlers use
        // local variables by reference; having loop as their context disconnects them when the
        // function returns.
        QObject::connect(&abortCheck, &QTimer::timeout, &loop, [&] {
            if (!FAbort->load()) return;
            aborted = true;
            reply->abort();
        });
        abortCheck.start(50);
    }
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // Each sign of progress restarts the single-shot timer, so InactivityMs limits the silence and
    // not the whole exchange; a slow but steady transfer goes on.
    auto activity = [&] {
        idle.start(FSettings.InactivityMs);
        if (FActivity) FActivity->store(QDateTime::currentMSecsSinceEpoch());
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 sent, qint64) {
        activity();
        // Stays true once any byte has been sent. ReadGatewayAnswer needs it for a connection that
        // broke off without an HTTP status.
        uploaded = uploaded || sent > 0;
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        activity();
        if (received > FSettings.BodyCap) {
            tooBig = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Starts the timer before the first progress signal, so that the connecting phase is limited
    // too.
    activity();
    // If the reply has finished already, its signal is past and nothing would end the loop.
    if (!reply->isFinished()) loop.exec();
    const QByteArray data = reply->readAll();
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    // The handlers end the reply with abort(), which leaves a network error of its own. The flags
    // are therefore tested before that error is looked at, so that the message names the real
    // cause.
    if (aborted) {
        answer.Error = QStringLiteral("Przerwano.");
        return answer;
    }
    if (timedOut) {
        answer.Error = QStringLiteral("Bramka e-Deklaracji nie odpowiada.");
        answer.MayHaveArrived = true;
        return answer;
    }
    // The size test also catches a body over the limit that no progress signal had reported.
    if (tooBig || data.size() > FSettings.BodyCap) {
        answer.Error =
            QStringLiteral("Bramka e-Deklaracji odpowiedziała, ale jej odpowiedź jest za duża, by ją "
                           "odczytać.");
        answer.MayHaveArrived = answer.Answered = true;
        return answer;
    }
    return ReadGatewayAnswer(data, http, error != QNetworkReply::NoError, uploaded, errorText);
}

TGatewayAnswer ReadGatewayAnswer(const QByteArray& Data, int Http, bool Failed, bool Uploaded,
                                 const QString& ErrorText) {
    using namespace eform_gateway_cpp;
    TGatewayAnswer answer;
    pugi::xml_document doc;
    const bool parsed = !Data.isEmpty() && doc.load_buffer(Data.constData(), size_t(Data.size()));
    if (parsed) {
        // A fault is looked for before the HTTP status, because SOAP 1.1 sends faults with status
        // 500 and their text says more than the number.
        if (pugi::xml_node fault = FindLocal(doc, "Fault")) {
            pugi::xml_node text = FindLocal(fault, "faultstring");
            answer.Error = QStringLiteral("Bramka e-Deklaracji zgłosiła błąd: ") +
                           QString::fromUtf8(text ? text.text().get() : fault.child_value());
            return answer;
        }
    }
    if (Failed || Http != 200 || !parsed) {
        // An HTTP error is the gateway's refusal; an unreadable success or a connection lost after the
        // upload leaves it open whether the document was taken.
        answer.MayHaveArrived = Http == 200 || (Http == 0 && Uploaded);
        // A complete 200 with an unreadable body sets both flags. Status 0 after an upload sets
        // only MayHaveArrived, and a 500 sets neither.
        answer.Answered = Http == 200 && !Failed;
        answer.Error = answer.Answered ? UnreadableAnswer()
                       : Http > 0
                           ? QStringLiteral("Bramka e-Deklaracji odpowiedziała błędem HTTP %1.").arg(Http)
                           : QStringLiteral("Błąd połączenia z bramką e-Deklaracji: ") + ErrorText;
        return answer;
    }
    pugi::xml_node status = FindLocal(doc, "status");
    bool ok = false;
    // ok stays false when the element is missing or holds no whole number, which tells a real
    // status 0 from no status.
    answer.Status = status ? QString::fromUtf8(status.text().get()).trimmed().toInt(&ok) : 0;
    if (!ok) {
        answer.MayHaveArrived = answer.Answered = true;
        answer.Error = UnreadableAnswer();
        return answer;
    }
    answer.Ok = true;
    // The reference, the description and the UPO are optional; whichever is absent leaves its
    // field untouched.
    if (pugi::xml_node n = FindLocal(doc, "refId"))
        answer.RefId = QString::fromUtf8(n.text().get()).trimmed();
    if (pugi::xml_node n = FindLocal(doc, "statusOpis")) answer.StatusTx = QString::fromUtf8(n.text().get());
    if (pugi::xml_node n = FindLocal(doc, "upo")) answer.Upo = QString::fromUtf8(n.text().get());
    return answer;
}

QString MayHaveArrivedCaution() {
    return QStringLiteral(
        "Dokument mógł dotrzeć do bramki, ale bez numeru referencyjnego program nie sprawdzi "
        "jego statusu. Zanim wyślesz go ponownie, sprawdź w urzędzie skarbowym, czy został "
        "złożony.");
}

QString ResultTextDecoded(const QString& Text) {
    // Plain text is recognised by its first line, so AppendResultEntry has to write "Type=" first.
    // Anything else is read as the hex digits of ANSI bytes, where "54797065" stands for "Type",
    // and ends at the first zero byte.
    if (Text.startsWith(QLatin1String("Type="))) return Text;
    QByteArray bytes = QByteArray::fromHex(Text.toLatin1());
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes.truncate(zero);
    return eform_gateway_cpp::FromAnsi(bytes);
}

// Missing, empty or damaged data gives an empty list, which the caller cannot tell from a result
// without entries.
QStringList ResultEntries(const QString& Text) {
    QString t = ResultTextDecoded(Text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = t.split(u'\n');
    const QByteArray data = QByteArray::fromHex(LineValue(lines, QStringLiteral("Data")).toLatin1());
    if (data.isEmpty()) return {};
    QString entries;
    if (LineValue(lines, QStringLiteral("zip")) == QLatin1String("1")) {
        QByteArray inflated;
        if (!eform_gateway_cpp::Inflate(data, inflated)) return {};
        // The byte order mark marks UTF-8 text and is cut off; unpacked data without it is read as
        // ANSI.
        entries = inflated.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(inflated.mid(3))
                                                      : eform_gateway_cpp::FromAnsi(inflated);
    } else {
        const qsizetype zero = data.indexOf('\0');
        entries = eform_gateway_cpp::FromAnsi(zero < 0 ? data : data.left(zero));
    }
    return SplitCommaList(entries);
}

// An entry is itself a comma list of name=value pairs, so LineValue can search it like lines.
QString EntryValue(const QString& Entry, const QString& Name) {
    return LineValue(SplitCommaList(Entry), Name);
}

QString AppendResultEntry(const QString& Result, const QString& Entry) {
    // The text is built anew from the type, the states, the references and the entries; other
    // lines of the old result are not carried over.
    QString t = ResultTextDecoded(Result);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = t.isEmpty() ? QStringList() : t.split(u'\n');
    QStringList states = SplitCommaList(LineValue(lines, QStringLiteral("States")));
    QStringList refs = SplitCommaList(LineValue(lines, QStringLiteral("IdRefs")));
    QStringList entries = ResultEntries(Result);
    // A state and its entry share one index. With two states and unreadable data two empty entries
    // are filled in, so the new one comes third in both lists.
    while (entries.size() < states.size())
        entries << QString();
    QStringList pairs = SplitCommaList(Entry);
    const QString ref = LineValue(pairs, QStringLiteral("idRef"));
    // An entry that brings no XML takes it over from the latest earlier entry with the same idRef,
    // so the document stays available in the newest entry.
    if (LineValue(pairs, QStringLiteral("XML")).isEmpty())
        for (qsizetype i = entries.size() - 1; i >= 0; --i)
            if (EntryValue(entries[i], QStringLiteral("idRef")) == ref) {
                if (const QString xml = EntryValue(entries[i], QStringLiteral("XML")); !xml.isEmpty()) {
                    // LineValue returns the first match, so an empty "XML=" left in place would
                    // hide the one added after it.
                    pairs.removeIf([](const QString& p) {
                        return p.startsWith(QLatin1String("XML="), Qt::CaseInsensitive);
                    });
                    pairs << QStringLiteral("XML=") + xml;
                    break;
                }
            }
    states << LineValue(pairs, QStringLiteral("StatusNo"));
    // A reference is added only when it differs from the last one, so repeated status answers for
    // one document leave a single item.
    if (!ref.isEmpty() && (refs.isEmpty() || refs.last() != ref)) refs << ref;
    entries << JoinCommaList(pairs);
    // The entries are joined lists joined once more, which SplitCommaList undoes level by level.
    // The byte order mark makes ResultEntries read the text as UTF-8.
    const QByteArray packed =
        eform_gateway_cpp::Deflate(QByteArray("\xEF\xBB\xBF") + JoinCommaList(entries).toUtf8());
    QString type = LineValue(lines, QStringLiteral("Type"));
    if (type.isEmpty()) type = QStringLiteral("1");
    return QStringLiteral("Type=") + type + QStringLiteral("\r\nStates=") + JoinCommaList(states) +
           QStringLiteral("\r\nIdRefs=") + JoinCommaList(refs) + QStringLiteral("\r\nData=") +
           QString::fromLatin1(packed.toHex().toUpper()) + QStringLiteral("\r\nzip=1\r\n");
}

} // namespace eformzublib
