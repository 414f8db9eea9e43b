/*
 * Downloads exchange rates as JSON over HTTPS, cuts the text apart with small splitters and keeps
 * the result as a tree: the module owns currencies, and a currency owns its dated values. Children
 * add themselves to the parent's list when constructed and take themselves out when destroyed, so
 * the raw pointers in the lists are the ownership. Pointers handed out to callers die with Clear,
 * which also runs at the start of each real module Update. The country-currency table is a
 * separate path, from a resource or a loader to parsed records.
 */
#include "services/kursy_walut.h"

#include "services/https_client.h"
#include "services/services_settings.h"

#include "calc/framework/resources.h"

#include <QBuffer>
#include <QDebug>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <optional>

// ---- splitters ----

namespace kursy_walut {
// Removes whole runs of either character at both ends, not one matching pair: with square
// brackets, "[[1]" becomes "1".
QString StripEnds(QString text, QChar a, QChar b) {
    qsizetype from = 0, to = text.size();
    while (from < to && (text[from] == a || text[from] == b))
        ++from;
    while (to > from && (text[to - 1] == a || text[to - 1] == b))
        --to;
    return text.mid(from, to - from);
}

// Elements separated by commas outside the given pair of brackets; the first empty element ends the split.
QStringList SplitTopLevel(const QString& text, QChar open, QChar close) {
    QStringList out;
    QString rest = text;
    while (!rest.isEmpty()) {
        int depth = 0;
        qsizetype cut = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest[i];
            // Only the given kind of bracket is counted, so the caller picks the kind that
            // encloses the commas to be kept. With braces, "{a,b},{c}" gives "{a,b}" and "{c}".
            if (c == open)
                ++depth;
            else if (c == close)
                --depth;
            else if (c == u',' && depth == 0) {
                cut = i;
                break;
            }
        }
        const QString element = (cut < 0 ? rest : rest.left(cut)).trimmed();
        rest = cut < 0 ? QString() : rest.mid(cut + 1);
        if (element.isEmpty()) break;
        out << element;
    }
    return out;
}

QString StripQuotes(const QString& text) {
    return StripEnds(text, u'"', u'"');
}

// A decimal text read as ten-thousandths, rounded half away from zero; empty when it is not such a number.
std::optional<qint64> ParseFourDecimals(const QString& text) {
    // Either side of the point may be missing, so "5." and ".5" pass; a comma or an exponent does
    // not.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString whole = m.captured(2), frac = m.captured(3);
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    // Fourteen digits times 10000 stay below 10^18, which fits in qint64; longer numbers are
    // refused before they could overflow.
    if (whole.size() > 14) return std::nullopt;
    qint64 value = whole.isEmpty() ? 0 : whole.toLongLong();
    value *= 10000;
    // Missing decimals count as zero: "4.1" gives 40000 + 1000 = 41000.
    for (int i = 0; i < 4; ++i)
        value += (i < frac.size() ? frac[i].unicode() - '0' : 0) * (i == 0   ? 1000
                                                                    : i == 1 ? 100
                                                                    : i == 2 ? 10
                                                                             : 1);
    // Only the fifth decimal decides the rounding: "4.12345" gives 41235. The sign is applied
    // afterwards, which makes negative numbers round away from zero too.
    if (frac.size() > 4 && frac[4] >= u'5') ++value;
    return m.captured(1) == u"-" ? -value : value;
}
} // namespace kursy_walut

void SplitJSONArray(const QString& text, QStringList& list) {
    list = kursy_walut::SplitTopLevel(kursy_walut::StripEnds(text.trimmed(), u'[', u']'), u'{', u'}');
}

void SplitJSONObject(const QString& text, QHash<QString, QString>& pairs) {
    pairs.clear();
    const QString body =
        kursy_walut::StripEnds(kursy_walut::StripEnds(text.trimmed(), u'[', u']'), u'{', u'}');
    // Counting square brackets keeps a nested array such as "rates" in one member, although it is
    // full of commas.
    for (const QString& member : kursy_walut::SplitTopLevel(body, u'[', u']')) {
        // The first quote followed by a colon ends the name, so later colons stay in the value.
        // For "code":"USD" it is found at 5; the first 6 characters are the quoted name and the
        // value starts at 7.
        const qsizetype at = member.indexOf(QStringLiteral("\":"));
        QString name, value;
        if (at >= 0) {
            name = kursy_walut::StripQuotes(member.left(at + 1));
            value = kursy_walut::StripQuotes(member.mid(at + 2));
        } else {
            value = member;
        }
        // An empty value is not stored and drops an earlier one of the same name; lookups then
        // return an empty string, as for an absent name.
        if (value.isEmpty())
            pairs.remove(name);
        else
            pairs.insert(name, value);
    }
}

QString FormatRateText(const QString& text, QChar decimalSeparator) {
    const auto v = kursy_walut::ParseFourDecimals(text);
    if (!v) return text;
    const qint64 absValue = *v < 0 ? -*v : *v;
    QString out = QString::number(absValue / 10000);
    // Padding to four digits keeps the zeros after the separator: 0.05 is 500 ten-thousandths,
    // becomes "0500" and then "05". Without it the result would read 0,5.
    QString frac = QStringLiteral("%1").arg(absValue % 10000, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(u'0'))
        frac.chop(1);
    if (!frac.isEmpty()) out += decimalSeparator + frac;
    return *v < 0 ? u'-' + out : out;
}

QString FormatRateDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// ---- values ----

TKursWalutValue::TKursWalutValue(TKursWalutCurrency* currency, const QString& date)
    : FKursWalutCurrency(currency), FDate(date) {
    // The currency owns the value from here on, so values must be created with new; Clear deletes
    // them.
    currency->FKursWalutValueList.push_back(this);
}

TKursWalutValue::~TKursWalutValue() {
    // Clear loops until this list is empty and depends on this removal to come to an end.
    auto& list = FKursWalutCurrency->FKursWalutValueList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

QDate TKursWalutValue::AsDate() const {
    return QDate::fromString(FDate, QStringLiteral("yyyy-MM-dd"));
}

bool TKursWalutValue::IsDate(const QDate& start, const QDate& end) const {
    const QDate d = AsDate();
    // Both ends of the range belong to it.
    return d.isValid() && d >= start && d <= end;
}

// ---- currencies ----

TKursWalutCurrency::TKursWalutCurrency(TKursWalutModule* module, const QString& code)
    : FKursWalutModule(module), FCode(code.toUpper()) {
    module->FKursWalutCurrencyList.push_back(this);
}

TKursWalutCurrency::~TKursWalutCurrency() {
    // The values must go while the currency's list still exists, because their destructors edit
    // it.
    Clear();
    auto& list = FKursWalutModule->FKursWalutCurrencyList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TKursWalutCurrency::Clear() {
    // Each delete shrinks the list through the value's destructor, so a loop with iterators would
    // be left with invalid ones.
    while (!FKursWalutValueList.empty())
        delete FKursWalutValueList.back();
}

TKursWalutValue* TKursWalutCurrency::GetValueByDate(const QString& date) const {
    for (TKursWalutValue* v : FKursWalutValueList)
        if (v->FDate == date) return v;
    return nullptr;
}

// Merges into the value already held for the date, so mid from one table and ask and bid from
// another end up in one object. Blank arguments leave the stored texts untouched.
void TKursWalutCurrency::AddValue(const QString& date, const QString& ask, const QString& bid,
                                  const QString& mid) {
    TKursWalutValue* value = GetValueByDate(date);
    if (!value) value = new TKursWalutValue(this, date);
    // The separator becomes part of the stored text; changing it later does not alter rates
    // already held.
    const QChar sep = FKursWalutModule->DecimalSeparator;
    if (!ask.trimmed().isEmpty()) value->FAsk = FormatRateText(ask, sep);
    if (!bid.trimmed().isEmpty()) value->FBid = FormatRateText(bid, sep);
    if (!mid.trimmed().isEmpty()) value->FMid = FormatRateText(mid, sep);
}

// One continuous range is remembered. With 1 to 31 March held, 10 to 20 March needs no request,
// while 25 March to 5 April does, and is then fetched whole.
bool TKursWalutCurrency::NeedsRequest(const QDate& start, const QDate& end) const {
    if (!FRequestedStartDate.isValid() || !FRequestedEndDate.isValid()) return true;
    return start < FRequestedStartDate || end > FRequestedEndDate;
}

void TKursWalutCurrency::Update(const QDate& start, const QDate& end) {
    if (!start.isValid() || !end.isValid() || start > end) return;
    if (!NeedsRequest(start, end)) return;
    // Stands outside the try block below, so an exception from the address check reaches the
    // caller instead of being swallowed per table.
    RequireHttpsAddress(FKursWalutModule->ServiceUrl());
    auto client = CreateHTTPSClient(FKursWalutModule->InternetSettings(), true);
    client->MaxBodySize = 8 * 1024 * 1024;
    // All three tables are asked, even after one has answered, and their results merge by date. If
    // none gets through, the remembered range stays as it was and the next call asks again.
    for (const char* table : {"a", "b", "c"}) {
        try {
            FetchRateSeries(*client, QString::fromLatin1(table), start, end);
        } catch (const std::exception&) {
            // A table that fails is skipped; the next one may list the currency.
        }
    }
}

void TKursWalutCurrency::FetchRateSeries(TMainElHTTPSClient& client, const QString& table, const QDate& start,
                                         const QDate& end) {
    // The four texts are filled in by a single arg call, so percent signs in the encoded code are
    // not mistaken for placeholders.
    const QString path = QStringLiteral("/api/exchangerates/rates/%1/%2/%3/%4?format=json")
                             .arg(table, QString::fromLatin1(QUrl::toPercentEncoding(FCode)),
                                  FormatRateDate(start), FormatRateDate(end));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    client.Get(FKursWalutModule->ServiceUrl() + path, &buffer);
    QStringList elements;
    // The reply is handled as an array even when it is a bare object: its commas lie inside
    // braces, so it comes out as one element.
    SplitJSONArray(QString::fromUtf8(buffer.data()), elements);
    if (elements.isEmpty()) return;
    QHash<QString, QString> first;
    SplitJSONObject(elements.first(), first);
    QStringList rates;
    SplitJSONArray(first.value(QStringLiteral("rates")), rates);
    for (const QString& rate : rates) {
        QHash<QString, QString> r;
        SplitJSONObject(rate, r);
        AddValue(r.value(QStringLiteral("effectiveDate")), r.value(QStringLiteral("ask")),
                 r.value(QStringLiteral("bid")), r.value(QStringLiteral("mid")));
    }
    // Dates are compared as text, which gives calendar order because yyyy-MM-dd puts the year
    // first and pads with zeros.
    std::stable_sort(
        FKursWalutValueList.begin(), FKursWalutValueList.end(),
        [](const TKursWalutValue* a, const TKursWalutValue* b) { return a->Date() < b->Date(); });
    // Set only after the values are stored, so a failed request is not remembered as done. The new
    // range replaces the old one and is not joined to it.
    FRequestedStartDate = start;
    FRequestedEndDate = end;
}

// ---- module ----

TKursWalutModule::TKursWalutModule(const IServicesSettings* settings) : FSettings(settings) {}

TKursWalutModule::~TKursWalutModule() {
    Clear();
}

QString TKursWalutModule::ServiceUrl() const {
    QString url = FSettings ? FSettings->ExchangeRateServiceUrl()
                            : QString::fromLatin1(TServicesSettingsRecord::kDefaultExchangeRateServiceUrl);
    // The request paths begin with a slash, so those at the end of the address are dropped to
    // avoid doubling them.
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

QString TKursWalutModule::InternetSettings() const {
    return FSettings ? FSettings->InternetSettings() : QString();
}

void TKursWalutModule::Clear() {
    while (!FKursWalutCurrencyList.empty())
        delete FKursWalutCurrencyList.back();
}

TKursWalutCurrency* TKursWalutModule::GetCurrencyByCode(const QString& code) const {
    // Codes are stored in upper case by the constructor, so the search ignores the case of the
    // argument.
    const QString upper = code.toUpper();
    for (TKursWalutCurrency* c : FKursWalutCurrencyList)
        if (c->Code() == upper) return c;
    return nullptr;
}

void TKursWalutModule::Update(bool force) {
    if (!force && FUpdated) return;
    Clear();
    // Sets the flag on every way out, exceptions included. After a failure an unforced Update
    // therefore does nothing, and only a forced one tries again.
    struct Done {
        bool& flag;
        ~Done() { flag = true; }
    } done{FUpdated};
    RequireHttpsAddress(ServiceUrl());
    auto client = CreateHTTPSClient(InternetSettings(), true);
    client->MaxBodySize = 8 * 1024 * 1024;
    // Unlike the update of a single currency, an exception here ends the whole loop: if b fails,
    // the rates of a stay in memory and c is not requested.
    for (const char* table : {"a", "b", "c"})
        FetchRateTable(*client,
                       QStringLiteral("/api/exchangerates/tables/%1?format=json").arg(QLatin1String(table)));
}

void TKursWalutModule::FetchRateTable(TMainElHTTPSClient& client, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    client.Get(ServiceUrl() + path, &buffer);
    QStringList elements;
    SplitJSONArray(QString::fromUtf8(buffer.data()), elements);
    if (elements.isEmpty()) return;
    QHash<QString, QString> table;
    SplitJSONObject(elements.first(), table);
    const QString effectiveDate = table.value(QStringLiteral("effectiveDate"));
    QStringList rates;
    SplitJSONArray(table.value(QStringLiteral("rates")), rates);
    for (const QString& rate : rates) {
        QHash<QString, QString> r;
        SplitJSONObject(rate, r);
        const QString code = r.value(QStringLiteral("code"));
        // A code listed in several tables stays one currency. A new one enters the module's list
        // in its constructor, so the pointer needs no further storing.
        TKursWalutCurrency* currency = GetCurrencyByCode(code);
        if (!currency) currency = new TKursWalutCurrency(this, code);
        currency->SetCurrency(r.value(QStringLiteral("currency")));
        currency->AddValue(effectiveDate, r.value(QStringLiteral("ask")), r.value(QStringLiteral("bid")),
                           r.value(QStringLiteral("mid")));
    }
}

// An installed loader takes precedence and its exceptions pass to the caller. For the resource,
// both absence and a read error give empty text, which parses to no records.
QString TKursWalutModule::GetKrajWalutaTable() const {
    if (FTableLoader) return FTableLoader();
    const QString name = QStringLiteral("WalutaKrajTable_RTXT");
    try {
        return ResourceExists(name) ? LoadResourceText(name) : QString();
    } catch (const std::exception& e) {
        qWarning().noquote() << name << e.what();
        return {};
    }
}

std::vector<TKrajWalutaRecord> TKursWalutModule::ParseKrajWalutaTable(const QString& text) {
    std::vector<TKrajWalutaRecord> out;
    QString body = text;
    // A byte order mark left in place would become part of the first field.
    if (body.startsWith(QChar(0xFEFF))) body.remove(0, 1);
    // Lines are cut before quotes are looked at, so a quoted field cannot contain a line break.
    for (QString line : body.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        // Fields with commas or spaces are quoted; a doubled quotation mark stands for one.
        QStringList f;
        QString cur;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted) {
                // The second mark of a pair is skipped so that it does not close the field: "a
                // ""b""",c gives the fields a "b" and c.
                if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    cur += c;
                }
            } else if (c == u'"') {
                quoted = true;
            } else if (c == u',') {
                f << cur;
                cur.clear();
            } else {
                cur += c;
            }
        }
        // No comma follows the last field, so it is added here.
        f << cur;
        // Shorter lines are skipped; fields after the ninth are ignored.
        if (f.size() < 9) continue;
        out.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
    }
    return out;
}
