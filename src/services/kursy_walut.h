#pragma once
// Exchange rates of the zloty from the central bank's public service: tables a, b and c and the series of
// one currency, kept in memory as currencies with dated values; and the built-in country-currency table.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class IServicesSettings;
class TKursWalutCurrency;
class TKursWalutModule;

class TKursWalutValue {
public:
    TKursWalutValue(TKursWalutCurrency* currency, const QString& date);
    ~TKursWalutValue();
    TKursWalutValue(const TKursWalutValue&) = delete;
    TKursWalutValue& operator=(const TKursWalutValue&) = delete;

    const QString& Date() const { return FDate; }
    QDate AsDate() const; // invalid when the text is not a date
    const QString& Ask() const { return FAsk; }
    const QString& Bid() const { return FBid; }
    const QString& Mid() const { return FMid; }
    bool IsDate(const QDate& start, const QDate& end) const;

private:
    friend class TKursWalutCurrency;
    TKursWalutCurrency* FKursWalutCurrency;
    QString FDate, FAsk, FBid, FMid;
};

class TKursWalutCurrency {
public:
    TKursWalutCurrency(TKursWalutModule* module, const QString& code); // the module owns it
    ~TKursWalutCurrency();
    TKursWalutCurrency(const TKursWalutCurrency&) = delete;
    TKursWalutCurrency& operator=(const TKursWalutCurrency&) = delete;

    TKursWalutValue* GetValueByDate(const QString& date) const;
    const std::vector<TKursWalutValue*>& KursWalutValueList() const { return FKursWalutValueList; }
    const QString& Currency() const { return FCurrency; }
    void SetCurrency(const QString& v) { FCurrency = v; }
    const QString& Code() const { return FCode; }
    const QString& Ask() const { return FAsk; }
    const QString& Bid() const { return FBid; }
    const QString& Mid() const { return FMid; }
    QDate RequestedStartDate() const { return FRequestedStartDate; }
    QDate RequestedEndDate() const { return FRequestedEndDate; }

    // Fetches this currency's series for the range unless the remembered range covers it.
    void Update(const QDate& start, const QDate& end);
    bool NeedsRequest(const QDate& start, const QDate& end) const;
    void Clear();
    void AddValue(const QString& date, const QString& ask, const QString& bid, const QString& mid);

private:
    friend class TKursWalutValue;
    void FetchRateSeries(class TMainElHTTPSClient& client, const QString& table, const QDate& start,
                         const QDate& end);
    TKursWalutModule* FKursWalutModule;
    std::vector<TKursWalutValue*> FKursWalutValueList;
    QDate FRequestedStartDate, FRequestedEndDate;
    QString FCurrency, FCode, FAsk, FBid, FMid;
};

// One line of the country-currency table.
struct TKrajWalutaRecord {
    QString PanstwoNazwaSkrocona, PanstwoNazwaPelna, KodKraju, Stolica, Mieszkancy, Przymiotnik, NazwaWaluty,
        KodWaluty, PodJednostka;
};

class TKursWalutModule {
public:
    explicit TKursWalutModule(const IServicesSettings* settings);
    ~TKursWalutModule();
    TKursWalutModule(const TKursWalutModule&) = delete;
    TKursWalutModule& operator=(const TKursWalutModule&) = delete;

    // Fetches the three tables once, or again when forced; network errors pass to the caller.
    void Update(bool force);
    bool Updated() const { return FUpdated; }
    void Clear();
    TKursWalutCurrency* GetCurrencyByCode(const QString& code) const;
    const std::vector<TKursWalutCurrency*>& KursWalutCurrencyList() const { return FKursWalutCurrencyList; }

    // The text of the country-currency table resource, and its parsed lines.
    QString GetKrajWalutaTable() const;
    void SetKrajWalutaTableLoader(std::function<QString()> loader) { FTableLoader = std::move(loader); }
    static std::vector<TKrajWalutaRecord> ParseKrajWalutaTable(const QString& text);

    // Decimal separator of the program's number format, used for the rate texts.
    QChar DecimalSeparator = u',';

    QString ServiceUrl() const;
    QString InternetSettings() const;

private:
    friend class TKursWalutCurrency;
    void FetchRateTable(TMainElHTTPSClient& client, const QString& path);
    const IServicesSettings* FSettings;
    bool FUpdated = false;
    std::vector<TKursWalutCurrency*> FKursWalutCurrencyList;
    std::function<QString()> FTableLoader;
};

// The module's own small splitters of the service's JSON.
void SplitJSONArray(const QString& text, QStringList& list);
void SplitJSONObject(const QString& text, QHash<QString, QString>& pairs);
// A rate text as four decimals at most, trailing zeros dropped, with the given separator; other text as is.
QString FormatRateText(const QString& text, QChar decimalSeparator);
QString FormatRateDate(const QDate& date);
