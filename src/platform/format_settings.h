#pragma once
// Number and date formats of one text convention (the counterpart of a locale's format record).

#include <QChar>
#include <QString>

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator; // null: none
    QChar DateSeparator = QLatin1Char('-');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    QString LongDateFormat;
    QString ShortTimeFormat = QStringLiteral("hh:mm:ss");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
    QString CurrencyString;
    int CurrencyFormat = 0;
    int CurrencyDecimals = 2;
};
